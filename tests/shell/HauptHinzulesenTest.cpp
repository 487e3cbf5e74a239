// Adding points of other KOR files to the open job (Bearbeiten >
// "Koordinatendatei &hinzulesen ..."): all, only new numbers, a range, a
// selection; the range and selection windows scripted through their seams.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AuftragTestHilfe.h"

using namespace auftragteste;

namespace {

class HinzulesenTest : public AuftragTest {
 protected:
  void SetUp() override {
    AuftragTest::SetUp();
    job = Datei("job.kor", {"          1001      2345.678      1234.567      12.345  5",
                            "          1002      1999.000      1500.250       0.000  5"});
    Lesen(job);
    ASSERT_EQ(Kor().KorAnzahl(), 2);
    hist = Einstellungen().Historie[0].Dateiname;
  }
  // The job is untouched by adding: name, type, companion names, history.
  void AuftragUnveraendert() {
    EXPECT_EQ(Kor().KorDateiname, job);
    EXPECT_EQ(Kor().KorDateityp, 0);
    EXPECT_EQ(Protokoll().ProtokollDateiname, Pfad("job.dru"));
    EXPECT_EQ(Stapel().StapeldateinameVorgabe, Pfad("job.sta"));
    EXPECT_EQ(Einstellungen().Historie[0].Dateiname, hist);
    EXPECT_EQ(Einstellungen().Historie[1].Dateiname, "");
  }
  std::vector<std::string> Nummern() const {
    std::vector<std::string> n;
    for (int i = 0; i < Kor().KorAnzahl(); ++i) n.push_back(Kor().KorPnr(i));
    return n;
  }
  std::string job, hist;
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(HinzulesenTest, KomplettUndNurNeue) {
  const std::string weitere = Datei("weitere.kor", {"2001 10 20 0 7", "1001 11 21 0 7"});
  b->answerFile({weitere});
  b->answerMessage(kMeldungOK, "Achtung, doppelte Punkte vorhanden !");
  EXPECT_TRUE(ui::user::click(h->MenüDateiHinzuLesenKomplett));
  EXPECT_EQ(Nummern(), (V{"1001", "1001", "1002", "2001"}));
  EXPECT_TRUE(Kor().KoordinatenGeaendert);
  const auto& r = b->fileRequests().back();
  EXPECT_EQ(r.title, "Koordinatendatei zum Lesen auswählen");
  EXPECT_EQ(r.filter, "CADdy (*.kor)|*.kor|KAFKA (*.lt4)|*.lt4");
  EXPECT_EQ(r.fileName, "*.kor");
  AuftragUnveraendert();

  // Only new numbers: a file whose numbers all exist adds nothing. (The
  // reader warns of the double 1001 the store holds since the first file.)
  b->answerFile({weitere});
  b->answerMessage(kMeldungOK, "Achtung, doppelte Punkte vorhanden !");
  EXPECT_TRUE(ui::user::click(h->MenüDateiHinzuLesenNurNeue));
  EXPECT_EQ(Kor().KorAnzahl(), 4);
  const std::string neue = Datei("neue.kor", {"2001 1 2 0 7", "3001 1 2 0 7", "3001 5 5 0 7"});
  b->answerFile({neue});
  b->answerMessage(kMeldungOK, "Achtung, doppelte Punkte vorhanden !");
  EXPECT_TRUE(ui::user::click(h->MenüDateiHinzuLesenNurNeue));
  EXPECT_EQ(Nummern(), (V{"1001", "1001", "1002", "2001", "3001"}));
  EXPECT_DOUBLE_EQ(Kor().KorRechts(4), 1.0);  // the first of the two 3001
  AuftragUnveraendert();

  // A chooser cancelled: nothing.
  b->cancelFile();
  EXPECT_TRUE(ui::user::click(h->MenüDateiHinzuLesenKomplett));
  EXPECT_EQ(Kor().KorAnzahl(), 5);
}

TEST_F(HinzulesenTest, Punktbereich) {
  const std::string weitere =
      Datei("weitere.kor", {"2001 10 20 0 7", "2002 11 21 0 7", "2003 12 22 0 8"});
  // Cancelled (the window's headless default): nothing added.
  b->answerFile({weitere});
  EXPECT_TRUE(ui::user::click(h->MenüDateiHinzuLesenPunktbereich));
  EXPECT_EQ(Kor().KorAnzahl(), 2);

  struct Fall {
    const char* name;
    std::vector<std::string> felder;  // slots 0 ... 7, 12 as typed
    V erwartet;
  };
  const Fall faelle[] = {
      {"AlleLeer", {"", "", "", "", "", "", "", "", ""}, V{"2001", "2002", "2003"}},
      {"Nummern", {"2002", "2003", "", "", "", "", "", "", ""}, V{"2002", "2003"}},
      {"RechtsUndSymbol", {"", "", "10,5", "", "", "", "", "", "7"}, V{"2002"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    KorZuruecksetzen();
    Kor().KorDateiname = job;
    PunktbereichAufruf gesehen;
    Wert quelle;
    PunktbereichFensterDienstSetzen([&](const PunktbereichAufruf& a) {
      gesehen = a;
      quelle = Dialog().DialogWert;
      const int slots[9] = {0, 1, 2, 3, 4, 5, 6, 7, 12};
      for (int i = 0; i < 9; ++i) Dialog().DialogParameter[slots[i]] = Wert(f.felder[i]);
      Dialog().DialogErgebnis = Wert(0);
    });
    b->answerFile({weitere});
    EXPECT_TRUE(ui::user::click(h->MenüDateiHinzuLesenPunktbereich));
    EXPECT_EQ(gesehen.titel, "Quorvane Auswahl Punktbereich");
    EXPECT_EQ(gesehen.lesenAusText, "");
    EXPECT_EQ(quelle, Wert(weitere));
    EXPECT_EQ(Nummern(), f.erwartet);
  }
}

TEST_F(HinzulesenTest, PunktselektionMitLeererZeileUndVorhandenerNummer) {
  // A list with a line that is no KOR line is refused as the job open
  // refuses it: no selection is offered, the store is unchanged.
  const std::string fremd =
      Datei("fremd.kor", {"2001 10 20 0 7", "", "1001 11 21 5.5 9", "2002 12 22 0 7", "x"});
  b->answerFile({fremd});
  b->answerMessage(kMeldungOK, "Fehler in Zeile 5 der Koordinatendatei\r" + fremd +
                                   "\rDie Zeile ist keine Zeile einer Koordinatendatei: der "
                                   "Rechtswert fehlt.\rDie Datei wurde nicht gelesen.");
  EXPECT_TRUE(ui::user::click(h->MenüDateiHinzuLesenPunktselektion));
  EXPECT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_FALSE(Kor().KoordinatenGeaendert);

  const std::string liste =
      Datei("liste.kor", {"2001 10 20 0 7", "", "1001 11 21 5.5 9", "2002 12 22 0 7", "  "});
  // Cancelled (the window's headless default): the store is unchanged.
  b->answerFile({liste});
  EXPECT_TRUE(ui::user::click(h->MenüDateiHinzuLesenPunktselektion));
  EXPECT_EQ(Kor().KorAnzahl(), 2);
  Kor().KoordinatenGeaendert = false;

  std::vector<std::pair<std::string, int>> eintraege;
  Wert modus;
  PunktselektionFensterDienstSetzen([&] {
    modus = Dialog().DialogWert;
    for (int i = 0; i < PunktselektionAnzahl(); ++i) {
      std::string p;
      int flag = -1;
      PunktselektionEintrag(i, p, flag);
      eintraege.push_back({p, flag});
    }
    for (int i : {1, 2, 3}) PunktselektionAn(i);
    Dialog().DialogErgebnis = Wert(0);
  });
  b->answerFile({liste});
  b->answerMessage(kMeldungOK, "Achtung, doppelte Punkte vorhanden !");
  EXPECT_TRUE(ui::user::click(h->MenüDateiHinzuLesenPunktselektion));
  EXPECT_EQ(modus, Wert(3));
  // One entry per line, unmarked; blank lines have no number.
  const std::vector<std::pair<std::string, int>> erwartet = {
      {"2001", 0}, {"", 0}, {"1001", 0}, {"2002", 0}, {"", 0}};
  EXPECT_EQ(eintraege, erwartet);
  EXPECT_EQ(Nummern(), (V{"1001", "1001", "1002", "2002"}));
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(1), 5.5);
  EXPECT_EQ(Kor().KorSymbol(1), "9");
  EXPECT_EQ(Kor().KorAttribute(1), Punktattribute{});
  EXPECT_TRUE(Kor().KoordinatenGeaendert);
  EXPECT_EQ(h->StatusBar.panelText("StatusKordanz"), " 4 Punkte");
  AuftragUnveraendert();
  EXPECT_EQ(b->messages().back().message.symbol, MeldungsSymbol::Information);

  // Nothing marked, OK: only the flag, the sort and the status text.
  PunktselektionFensterDienstSetzen([] { Dialog().DialogErgebnis = Wert(0); });
  Kor().KoordinatenGeaendert = false;
  b->answerFile({liste});
  b->answerMessage(kMeldungOK, "Achtung, doppelte Punkte vorhanden !");
  EXPECT_TRUE(ui::user::click(h->MenüDateiHinzuLesenPunktselektion));
  EXPECT_EQ(Kor().KorAnzahl(), 4);
  EXPECT_TRUE(Kor().KoordinatenGeaendert);
}

TEST_F(HinzulesenTest, PunktselektionEndetAnDerGrenze) {
  for (int i = 0; Kor().KorAnzahl() < kKorMaxPunkte - 1; ++i)
    Kor().PunktAnhaengen(std::to_string(5000 + i), 1.0, 2.0, 0.0, "", {});
  const std::string liste = Datei("liste.kor", {"90001 1 2 0", "90002 1 2 0", "90003 1 2 0"});
  PunktselektionFensterDienstSetzen([] {
    for (int i = 0; i < 3; ++i) PunktselektionAn(i);
    Dialog().DialogErgebnis = Wert(0);
  });
  b->answerFile({liste});
  b->answerMessage(kMeldungOK, "Maximale Anzahl von \r\r20000\r\rPunkten überschritten !");
  EXPECT_TRUE(ui::user::click(h->MenüDateiHinzuLesenPunktselektion));
  EXPECT_EQ(Kor().KorAnzahl(), kKorMaxPunkte);
  EXPECT_EQ(Kor().KorPnr(kKorMaxPunkte - 1), "90001");
}

// The selection list itself.
TEST(Punktselektion, Liste) {
  PunktselektionLeeren();
  PunktselektionAnhaengen("7", 0);
  PunktselektionAnhaengen("", 1);
  std::string p = "vorher";
  int flag = 5;
  EXPECT_EQ(PunktselektionEintrag(2, p, flag), -1);
  EXPECT_EQ(PunktselektionEintrag(-1, p, flag), -1);
  EXPECT_EQ(p, "vorher");
  EXPECT_EQ(flag, 5);
  PunktselektionAn(0);
  PunktselektionAn(9);
  EXPECT_EQ(PunktselektionEintrag(0, p, flag), 0);
  EXPECT_EQ(p, "7");
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(PunktselektionAnzahl(), 2);
  PunktselektionLeeren();
  EXPECT_EQ(PunktselektionAnzahl(), 0);
}

// A file that is no text (a KOR file saved as UTF-16 with its mark; a KOR
// file zero-filled at its end) is refused as the job open refuses it, by
// every entry of the submenu, and the job stays as it was, every point
// whole. The range open on every side and the selection of every line would
// take every point the file's bytes give (Punktbereich added "\xFF\xFE1" at
// 0/0 without a word).
TEST_F(HinzulesenTest, KeineTextdateiWirdNichtHinzugelesen) {
  std::string utf16 = "\xff\xfe";
  for (char c : std::string("1 0 0 2\r\n")) {
    utf16 += c;
    utf16 += '\0';
  }
  const std::string utf16Datei = Pfad("utf16.kor");
  testsupport::DateiBytesSchreiben(utf16Datei, utf16);
  const std::string genulltDatei = Pfad("genullt.kor");
  testsupport::DateiBytesSchreiben(genulltDatei,
                                   "2001 10 20 0 7\r\n2002 11 2" + std::string(4096, '\0'));
  struct Punkt {
    std::string pnr;
    double r, h, z;
    std::string sym;
    bool operator==(const Punkt&) const = default;
  };
  auto punkte = [] {
    std::vector<Punkt> p;
    for (int i = 0; i < Kor().KorAnzahl(); ++i)
      p.push_back({Kor().KorPnr(i), Kor().KorRechts(i), Kor().KorHoch(i), Kor().KorHoehe(i),
                   Kor().KorSymbol(i)});
    return p;
  };
  const std::vector<Punkt> vorher = {{"1001", 2345.678, 1234.567, 12.345, "5"},
                                     {"1002", 1999.0, 1500.25, 0.0, "5"}};
  ASSERT_EQ(punkte(), vorher);
  struct Fall {
    const char* name;
    std::string datei;
    ui::MenuItem* eintrag;
  };
  const Fall faelle[] = {
      {"KomplettUtf16", utf16Datei, &h->MenüDateiHinzuLesenKomplett},
      {"KomplettGenullt", genulltDatei, &h->MenüDateiHinzuLesenKomplett},
      {"NurNeueUtf16", utf16Datei, &h->MenüDateiHinzuLesenNurNeue},
      {"PunktbereichUtf16", utf16Datei, &h->MenüDateiHinzuLesenPunktbereich},
      {"PunktbereichGenullt", genulltDatei, &h->MenüDateiHinzuLesenPunktbereich},
      {"PunktselektionUtf16", utf16Datei, &h->MenüDateiHinzuLesenPunktselektion},
      {"PunktselektionGenullt", genulltDatei, &h->MenüDateiHinzuLesenPunktselektion},
  };
  PunktbereichFensterDienstSetzen([](const PunktbereichAufruf&) {
    const int slots[9] = {0, 1, 2, 3, 4, 5, 6, 7, 12};
    for (int slot : slots) Dialog().DialogParameter[slot] = Wert("");
    Dialog().DialogErgebnis = Wert(0);
  });
  PunktselektionFensterDienstSetzen([] {
    for (int i = 0; i < PunktselektionAnzahl(); ++i) PunktselektionAn(i);
    Dialog().DialogErgebnis = Wert(0);
  });
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const size_t gezeigt = b->messages().size();
    b->answerFile({f.datei});
    b->answerMessage(kMeldungOK, "Koordinatendatei\r" + f.datei +
                                     "\rist keine Textdatei und wurde nicht gelesen !");
    EXPECT_TRUE(ui::user::click(*f.eintrag));
    EXPECT_TRUE(b->scriptDone());
    EXPECT_EQ(b->messages().size(), gezeigt + 1);  // no "doppelte Punkte"
    EXPECT_EQ(punkte(), vorher);
    EXPECT_FALSE(Kor().KoordinatenGeaendert);
    AuftragUnveraendert();
  }
}
