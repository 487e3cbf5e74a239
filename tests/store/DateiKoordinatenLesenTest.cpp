// Reading coordinate files into the point store: modes, progress, Stop, the
// 20000-point limit, line ends, hostile files, the parser registry and its
// protocol, and the KOR round trip through the file writer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"

namespace fs = std::filesystem;

namespace {

std::string RohLesen(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// n KOR lines with the numbers erster ... erster + n - 1, CR LF.
std::string KorLinien(int n, int erster = 1) {
  std::string s;
  for (int i = 0; i < n; ++i) {
    int p = erster + i;
    s += std::to_string(p) + " " + std::to_string(1000 + p) + ".5 " + std::to_string(2000 + p) +
         ".25 0.000\r\n";
  }
  return s;
}

std::vector<std::string> Nummern() {
  std::vector<std::string> n;
  for (int k = 0; k < Kor().KorAnzahl(); ++k) n.push_back(Kor().KorPnr(k));
  return n;
}

std::vector<std::string> Meldungstexte() {
  std::vector<std::string> t;
  for (const auto& m : MeldungsProtokoll()) t.push_back(m.text);
  return t;
}

class Lesen : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    DienstZuruecksetzen();
    DateiDiensteZuruecksetzen();
    MeldungsProtokoll().clear();
    ordner = testsupport::FrischerOrdner(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    StatusKordanzDienstSetzen([this](const std::string& t) { status.push_back(t); });
  }
  void TearDown() override {
    for (int c : {5, 20, 21, 22}) DateiformatAbmelden(c);
    ZustandZuruecksetzen();
    DienstZuruecksetzen();
    DateiDiensteZuruecksetzen();
    MeldungsProtokoll().clear();
  }
  std::string Datei(const std::string& name, const std::string& bytes) {
    fs::path p = ordner / name;
    testsupport::DateiBytesSchreiben(p, bytes);
    return p.string();
  }
  fs::path ordner;
  std::vector<std::string> status;
};

TEST_F(Lesen, Neu250PunkteMitFortschritt) {
  std::vector<std::string> ablauf;
  LeseanzeigeDienste d;
  d.stopBildZeigen = [&](bool b) { ablauf.push_back(b ? "stop an" : "stop aus"); };
  d.menuesFreigeben = [&](bool b) { ablauf.push_back(b ? "menü frei" : "menü gesperrt"); };
  LeseanzeigeDiensteSetzen(d);
  Kor().PunktAnhaengen("999", 1, 1, 0, "", {});  // emptied by mode 1

  std::string name = Datei("a.kor", KorLinien(250));
  EXPECT_EQ(DateiKoordinatenLesen(name, 1, 0), 0);
  EXPECT_EQ(Kor().KorAnzahl(), 250);
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
  EXPECT_EQ(status, (std::vector<std::string>{" 100 Punkte von 250 Punkten   ",
                                              " 200 Punkte von 250 Punkten   ", " 250 Punkte"}));
  EXPECT_EQ(ablauf,
            (std::vector<std::string>{"stop an", "menü gesperrt", "stop aus", "menü frei"}));
  EXPECT_TRUE(MeldungsProtokoll().empty());
  // Values of one point, read from "17 1017.5 2017.25 0.000".
  EXPECT_EQ(Kor().KorPnr(16), "17");
  EXPECT_DOUBLE_EQ(Kor().KorRechts(16), 1017.5);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(16), 2017.25);
  EXPECT_EQ(Kor().KorHoehe(16), 0.0);
}

TEST_F(Lesen, AnhaengenUndNurNeueNummern) {
  std::string name = Datei("a.kor", KorLinien(3));
  ASSERT_EQ(DateiKoordinatenLesen(name, 1, 0), 0);

  EXPECT_EQ(DateiKoordinatenLesen(name, -1, 0), 0);
  EXPECT_EQ(Kor().KorAnzahl(), 3);
  EXPECT_TRUE(MeldungsProtokoll().empty());
  EXPECT_TRUE(Kor().KoordinatenGeaendert);

  EXPECT_EQ(DateiKoordinatenLesen(name, 0, 0), 0);
  EXPECT_EQ(Nummern(), (std::vector<std::string>{"1", "1", "2", "2", "3", "3"}));
  EXPECT_EQ(Meldungstexte(), (std::vector<std::string>{"Achtung, doppelte Punkte vorhanden !"}));
  EXPECT_EQ(MeldungsProtokoll()[0].symbol, MeldungsSymbol::Information);

  // The same number twice in one file, mode -1 into an empty store: the
  // first stays; the store's own numbers compare trimmed.
  ZustandZuruecksetzen();
  MeldungsProtokoll().clear();
  Kor().PunktAnhaengen(" 8 ", 0, 0, 0, "", {});
  std::string b = Datei("b.kor", "5 1 1 0 erster\r\n5 2 2 0 zweiter\r\n8 3 3 0\r\n");
  EXPECT_EQ(DateiKoordinatenLesen(b, -1, 0), 0);
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(Kor().KorPnr(0), "5");
  EXPECT_EQ(Kor().KorSymbol(0), "erster");
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

TEST_F(Lesen, FehlendeDateiOrdnerUndLeererName) {
  Kor().PunktAnhaengen("1", 1, 1, 0, "", {});
  std::string leer;
  EXPECT_EQ(DateiKoordinatenLesen(leer, 1, 0), -1);
  EXPECT_TRUE(MeldungsProtokoll().empty());

  for (std::string name : {(ordner / "fehlt.kor").string(), ordner.string(),
                           (ordner / "nichtda" / "a.kor").string()}) {
    MeldungsProtokoll().clear();
    const std::string original = name;
    EXPECT_EQ(DateiKoordinatenLesen(name, 1, 0), -1);
    EXPECT_EQ(name, "");
    EXPECT_EQ(Meldungstexte(),
              (std::vector<std::string>{"Koordinatendatei\r" + original + "\rnicht vorhanden !"}));
    EXPECT_EQ(Kor().KorAnzahl(), 1);  // store unchanged
  }
}

TEST_F(Lesen, NichtLesbareDatei) {
  // Root reads every file: the reading runs as a user without special
  // rights (nobody) in a child process.
  ordner = testsupport::OrdnerFuerAlle("NichtLesbareDatei");
  const std::string name = Datei("gesperrt.kor", KorLinien(2));
  fs::permissions(name, fs::perms::none);
  const std::vector<std::string> erwartet{"Koordinatendatei\r" + name +
                                          "\rkann nicht gelesen werden (keine Leseberechtigung) !"};
  const testsupport::OhneRechteErgebnis e = testsupport::OhneRechtePruefen(ordner, [&] {
    Kor().PunktAnhaengen("1", 1, 1, 0, "", {});
    std::string n = name;
    std::string antwort;
    if (const int r = DateiKoordinatenLesen(n, 1, 0); r != -1)
      antwort += "Ergebnis " + std::to_string(r) + "\n";
    if (Kor().KorAnzahl() != 1) antwort += std::to_string(Kor().KorAnzahl()) + " Punkte\n";
    if (Meldungstexte() != erwartet) {
      for (const std::string& m : Meldungstexte()) antwort += "Meldung: " + m + "\n";
    }
    return antwort;
  });
  fs::permissions(name, fs::perms::owner_all);
  if (!e.moeglich) GTEST_SKIP() << e.text;
  EXPECT_EQ(e.text, "");
}

TEST_F(Lesen, Punktgrenze) {
  struct Fall {
    int vorher, datei;
    int erwartet;
    bool meldung;
  };
  const Fall faelle[] = {
      {0, 20000, 20000, false},
      {0, 20001, 20000, true},
      {19990, 50, 20000, true},
  };
  for (const Fall& f : faelle) {
    ZustandZuruecksetzen();
    MeldungsProtokoll().clear();
    for (int i = 0; i < f.vorher; ++i)
      Kor().PunktAnhaengen("A" + std::to_string(i), 0, 0, 0, "", {});
    // Empty lines after the last point add nothing and say nothing.
    std::string name = Datei("g.kor", KorLinien(f.datei, 100000) + "\r\n   \r\n");
    EXPECT_EQ(DateiKoordinatenLesen(name, f.vorher ? 0 : 1, 0), 0);
    EXPECT_EQ(Kor().KorAnzahl(), f.erwartet);
    std::vector<std::string> erwartet;
    if (f.meldung) erwartet.push_back("Maximale Anzahl von \r\r20000\r\rPunkten überschritten !");
    EXPECT_EQ(Meldungstexte(), erwartet) << f.vorher << "+" << f.datei;
    // Sorted: the numbers read from the file come before the "A..." texts.
    EXPECT_EQ(Kor().KorPnr(0), "100000");
  }
}

TEST_F(Lesen, VollerSpeicherNurNeueNummern) {
  // A full store: mode -1 skips the known numbers without the limit message;
  // the first new number brings the message and ends the reading.
  std::string name = Datei("v.kor", KorLinien(20000));
  ASSERT_EQ(DateiKoordinatenLesen(name, 1, 0), 0);
  EXPECT_EQ(DateiKoordinatenLesen(name, -1, 0), 0);
  EXPECT_EQ(Kor().KorAnzahl(), 20000);
  EXPECT_TRUE(MeldungsProtokoll().empty());
  std::string neu = Datei("n.kor", KorLinien(3, 19999));  // 19999, 20000, 20001
  EXPECT_EQ(DateiKoordinatenLesen(neu, -1, 0), 0);
  EXPECT_EQ(Kor().KorAnzahl(), 20000);
  EXPECT_EQ(Meldungstexte(),
            (std::vector<std::string>{"Maximale Anzahl von \r\r20000\r\rPunkten überschritten !"}));
}

TEST_F(Lesen, Stop) {
  // The stop request arrives with the progress text of 200 points.
  StatusKordanzDienstSetzen([](const std::string& t) {
    if (t.rfind(" 200 Punkte", 0) == 0) Opt().StopAnforderung = "Stop";
  });
  std::string name = Datei("s.kor", KorLinien(250));
  Kor().KorDateiname = "alt.kor";
  EXPECT_EQ(DateiKoordinatenLesen(name, 1, 0), -1);
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  EXPECT_EQ(Kor().KorDateiname, "");
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
  EXPECT_EQ(Opt().StopAnforderung, "");

  for (int i = 0; i < 7; ++i) Kor().PunktAnhaengen("X" + std::to_string(i), 0, 0, 0, "", {});
  Kor().KorDateiname = "alt.kor";
  EXPECT_EQ(DateiKoordinatenLesen(name, 0, 0), 0);
  EXPECT_EQ(Kor().KorAnzahl(), 7);
  EXPECT_EQ(Kor().KorPnr(0), "X0");
  EXPECT_EQ(Kor().KorDateiname, "alt.kor");
  EXPECT_EQ(Opt().StopAnforderung, "");
}

TEST_F(Lesen, ZeilenendenBomUndSortierung) {
  std::string name = Datei("z.kor",
                           "\xEF\xBB\xBF"
                           "10 1 1 0\r\n9 2 2 0\n2 3 3 0\r100 4 4 0\n\r\n   \r\n\t\r\nA 5 5 0");
  EXPECT_EQ(DateiKoordinatenLesen(name, 1, 0), 0);
  EXPECT_EQ(Nummern(), (std::vector<std::string>{"2", "9", "10", "100", "A"}));
  // A file with LF alone throughout is read completely.
  std::string lf = Datei("lf.kor", "1 1 1 0\n2 2 2 0\n3 3 3 0\n");
  EXPECT_EQ(DateiKoordinatenLesen(lf, 1, 0), 0);
  EXPECT_EQ(Kor().KorAnzahl(), 3);
  // Windows-1252 in the file becomes UTF-8 in the store.
  std::string umlaut = Datei("u.kor", "1 1 1 0 Gr\xE4nze\r\n");
  EXPECT_EQ(DateiKoordinatenLesen(umlaut, 1, 0), 0);
  EXPECT_EQ(Kor().KorSymbol(0), "Gr\xC3\xA4nze");
  // A UTF-8 file (byte-order mark) keeps its umlauts; a character that a
  // coordinate file cannot hold, and a stray byte, become "?" as the next
  // writing would write them.
  std::string utf8 = Datei("utf8.kor",
                           "\xEF\xBB\xBF"
                           "1 1 1 0 \xC3\xA4\xCE\xA9\xFF\r\n");
  EXPECT_EQ(DateiKoordinatenLesen(utf8, 1, 0), 0);
  EXPECT_EQ(Kor().KorSymbol(0), "\xC3\xA4??");
  // The same without the mark (as an editor saves UTF-8 today): its
  // umlauts as in the file, not two characters each.
  std::string ohneMarke = Datei("utf8ohne.kor", "1 1 1 0 B\xC3\xA4ume \xCE\xA9\r\n");
  EXPECT_EQ(DateiKoordinatenLesen(ohneMarke, 1, 0), 0);
  EXPECT_EQ(Kor().KorSymbol(0), "B\xC3\xA4ume");
}

TEST_F(Lesen, FeindlicheDateien) {
  // Bytes of every value: a file with a NUL is no text file and is refused
  // whole, whatever the reading mode, the store as it was.
  std::string binaer;
  for (int i = 0; i < 4096; ++i) binaer += static_cast<char>((i * 7919) % 256);
  for (int modus : {1, 0, -1}) {
    SCOPED_TRACE(modus);
    ZustandZuruecksetzen();
    Kor().PunktAnhaengen("7", 1.0, 2.0, 3.0, "S", {});
    MeldungsProtokoll().clear();
    const std::string datei = Datei("b.kor", binaer);
    std::string name = datei;
    EXPECT_EQ(DateiKoordinatenLesen(name, modus, 0), -1);
    EXPECT_EQ(Meldungstexte(), std::vector<std::string>{"Koordinatendatei\r" + datei +
                                                        "\rist keine Textdatei und wurde nicht "
                                                        "gelesen !"});
    EXPECT_EQ(name, datei);
    ASSERT_EQ(Kor().KorAnzahl(), 1);
    EXPECT_EQ(Kor().KorPnr(0), "7");
    EXPECT_FALSE(Kor().KoordinatenGeaendert);
  }
  // The same bytes without the NULs are text, but no KOR file: refused at
  // its first line that is no KOR line, as a file whose Rechtswert is
  // "1e400" (no number as a whole) is; the store as it was. A long code and
  // an empty file are read.
  std::string ohneNul = binaer;
  std::erase(ohneNul, '\0');
  std::string lang = "1 1 1 0 " + std::string(1 << 20, 'x') + "\r\n2 2 2 0\r\n";
  struct Fall {
    std::string inhalt;
    int ergebnis;
    int punkte;       // afterwards (the one point before for a refusal)
    std::string grund;  // the start of the message's reason line
  };
  const Fall faelle[] = {
      {"", 0, 0, ""},
      {lang, 0, 2, ""},
      {ohneNul, -1, 1, "Fehler in Zeile "},
      {"1 1e400 nan 1e999\r\n2 inf -inf 5\r\n3 1e400 7 nan\r\n", -1, 1,
       "Fehler in Zeile 1 der Koordinatendatei\r"},
  };
  for (const Fall& f : faelle) {
    ZustandZuruecksetzen();
    Kor().PunktAnhaengen("7", 1.0, 2.0, 3.0, "S", {});
    MeldungsProtokoll().clear();
    std::string name = Datei("f.kor", f.inhalt);
    EXPECT_EQ(DateiKoordinatenLesen(name, 1, 0), f.ergebnis);
    EXPECT_EQ(Kor().KorAnzahl(), f.punkte);
    if (f.ergebnis < 0) {
      EXPECT_EQ(Kor().KorPnr(0), "7");
      ASSERT_EQ(Meldungstexte().size(), 1u);
      EXPECT_EQ(Meldungstexte()[0].rfind(f.grund, 0), 0u) << Meldungstexte()[0];
    }
  }
  EXPECT_EQ(Meldungstexte()[0], "Fehler in Zeile 1 der Koordinatendatei\r" +
                                    (ordner / "f.kor").string() +
                                    "\rDie Zeile ist keine Zeile einer Koordinatendatei: \"1e400\" "
                                    "ist kein Rechtswert.\rDie Datei wurde nicht gelesen.");
}

TEST_F(Lesen, UnbekannterFormatcode) {
  std::string name = Datei("a.kor", KorLinien(2));
  const std::string original = name;
  Kor().PunktAnhaengen("1", 1, 1, 0, "", {});
  EXPECT_FALSE(DateiformatRegistriert(21));
  EXPECT_EQ(DateiKoordinatenLesen(name, 1, 21), -1);
  EXPECT_EQ(Meldungstexte(),
            (std::vector<std::string>{"Das Dateiformat 21 kann nicht gelesen werden:\r" + name}));
  EXPECT_EQ(Kor().KorAnzahl(), 1);
  EXPECT_EQ(name, original);
}

// A parser that records the protocol and answers by the line's first word.
struct Protokollleser : DateiZeilenleser {
  std::vector<std::string>* spur;
  explicit Protokollleser(std::vector<std::string>* s) : spur(s) {}
  bool Beginnen(const DateiLeseKontext& k, std::string&) override {
    spur->push_back("beginnen " + std::to_string(k.zeilenanzahl) + " " +
                    std::to_string(k.freiformatSpalten[0]) + "-" +
                    std::to_string(k.freiformatSpalten[9]));
    return true;
  }
  DateiZeilenAntwort Zeile(std::string_view text, long nummer, DateiZeilenPunkt& p,
                           std::string& meldung) override {
    spur->push_back(std::to_string(nummer) + ":" + std::string(text));
    if (text == "kaputt") {
      meldung = "Satzart unbekannt";
      return DateiZeilenAntwort::Fehler;
    }
    if (text.empty() || text == "kopf") return DateiZeilenAntwort::Ueberspringen;
    p.pnr = std::string(text);
    p.rechts = 1.0;
    p.hoch = 2.0;
    if (text == "attr") {
      p.mitAttributen = true;
      p.attribute.punktart = "2,6";  // rounded to 3
      p.attribute.bemerkungVermarkung = "1,5";
      p.attribute.lagestatus = "120";
    }
    return DateiZeilenAntwort::Punkt;
  }
  bool Ende(std::string& meldung) override {
    spur->push_back("ende");
    meldung = "Endesatz fehlt";
    return !endeFehlt;
  }
  bool endeFehlt = false;
};

TEST_F(Lesen, RegistrierterLeserUndSeinProtokoll) {
  std::vector<std::string> spur;
  bool endeFehlt = false;
  DateiformatRegistrieren(20, [&]() {
    auto l = std::make_unique<Protokollleser>(&spur);
    l->endeFehlt = endeFehlt;
    return l;
  });
  EXPECT_TRUE(DateiformatRegistriert(20));
  std::string name = Datei("p.dat", "kopf\r\nattr\r\n\r\nohne\r\n");
  ASSERT_EQ(DateiKoordinatenLesen(name, 1, 20), 0);
  EXPECT_EQ(spur, (std::vector<std::string>{"beginnen 4 0-0", "1:kopf", "2:attr", "3:", "4:ohne",
                                            "ende"}));
  ASSERT_EQ(Nummern(), (std::vector<std::string>{"attr", "ohne"}));
  EXPECT_EQ(Kor().KorAttribute(0).Punktart, 3);
  EXPECT_DOUBLE_EQ(Kor().KorAttribute(0).BemerkungVermarkung, 1.5);
  EXPECT_EQ(Kor().KorAttribute(0).Lagestatus, "120");
  EXPECT_EQ(Kor().KorAttribute(1), Punktattribute{});

  // A KOR file read next into the same slots gives fresh records, not what
  // the EDBS-like points left there.
  std::string kor = Datei("k.kor", "1 1 1 0\r\n");
  ASSERT_EQ(DateiKoordinatenLesen(kor, 1, 0), 0);
  EXPECT_EQ(Kor().KorAttribute(0), Punktattribute{});

  // A failure in line 3 undoes the reading: mode 1 too leaves the store as
  // it was (the point of k.kor), a refused file changes nothing.
  spur.clear();
  MeldungsProtokoll().clear();
  std::string kaputt = Datei("q.dat", "a1\r\na2\r\nkaputt\r\na4\r\n");
  EXPECT_EQ(DateiKoordinatenLesen(kaputt, 1, 20), -1);
  ASSERT_EQ(Kor().KorAnzahl(), 1);
  EXPECT_EQ(Kor().KorPnr(0), "1");
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
  EXPECT_EQ(spur.back(), "3:kaputt");  // no further line, no end step
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text, "Fehler in Zeile 3 der Koordinatendatei\r" + kaputt +
                                             "\rSatzart unbekannt\rDie Datei wurde nicht gelesen.");

  // Modes 0 and -1 leave the store as it was, unsorted order and change
  // flag included.
  ASSERT_EQ(DateiKoordinatenLesen(kor, 1, 0), 0);
  Kor().PunktAnhaengen("0.5", 0, 0, 0, "", {});  // not in sorted order
  Kor().KoordinatenGeaendert = false;
  EXPECT_EQ(DateiKoordinatenLesen(kaputt, 0, 20), -1);
  EXPECT_EQ(Nummern(), (std::vector<std::string>{"1", "0.5"}));
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
  Kor().KorAnzahlSetzen(1);

  // A missing end record undoes it as well.
  endeFehlt = true;
  EXPECT_EQ(DateiKoordinatenLesen(name, -1, 20), -1);
  EXPECT_EQ(Nummern(), (std::vector<std::string>{"1"}));
  EXPECT_NE(MeldungsProtokoll().back().text.find("Endesatz fehlt"), std::string::npos);

  DateiformatAbmelden(20);
  EXPECT_FALSE(DateiformatRegistriert(20));
  // Code 0 is built in and stays.
  DateiformatAbmelden(0);
  EXPECT_TRUE(DateiformatRegistriert(0));
}

TEST_F(Lesen, ZeilenfunktionUndUnendlicheWerte) {
  DateiformatZeilenfunktionRegistrieren(
      22, [](std::string_view text, long, DateiZeilenPunkt& p, std::string&) {
        p.pnr = std::string(text);
        p.rechts = text == "schlecht" ? std::numeric_limits<double>::infinity() : 5.0;
        return DateiZeilenAntwort::Punkt;
      });
  std::string name = Datei("f.dat", "gut\r\nschlecht\r\n   \r\n");
  EXPECT_EQ(DateiKoordinatenLesen(name, 1, 22), 0);
  EXPECT_EQ(Nummern(), (std::vector<std::string>{"gut"}));
}

TEST_F(Lesen, AusnahmeImZeilenleser) {
  // A parser that fails inside (here: throws) never leaves a half-filled
  // store, a locked menu or a visible Stop image behind.
  DateiformatZeilenfunktionRegistrieren(
      22, [](std::string_view text, long, DateiZeilenPunkt& p, std::string&) {
        if (text == "boom") throw std::length_error("basic_string::append");
        p.pnr = std::string(text);
        return DateiZeilenAntwort::Punkt;
      });
  std::vector<std::string> ablauf;
  LeseanzeigeDienste d;
  d.stopBildZeigen = [&](bool b) { ablauf.push_back(b ? "stop an" : "stop aus"); };
  d.menuesFreigeben = [&](bool b) { ablauf.push_back(b ? "menü frei" : "menü gesperrt"); };
  LeseanzeigeDiensteSetzen(d);
  Kor().PunktAnhaengen("alt", 0, 0, 0, "", {});
  std::string name = Datei("x.dat", "a\r\nb\r\nboom\r\nc\r\n");
  EXPECT_EQ(DateiKoordinatenLesen(name, 1, 22), -1);
  ASSERT_EQ(Kor().KorAnzahl(), 1);
  EXPECT_EQ(Kor().KorPnr(0), "alt");
  EXPECT_EQ(ablauf.back(), "menü frei");
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("Zeile 3"), std::string::npos);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("basic_string::append"), std::string::npos);
}

TEST_F(Lesen, FreiesFormatFenster) {
  std::vector<std::string> spur;
  DateiformatRegistrieren(5, [&]() { return std::make_unique<Protokollleser>(&spur); });
  std::string name = Datei("frei.txt", "p1\r\n");
  Kor().PunktAnhaengen("alt", 1, 1, 0, "", {});

  // Cancelled (the headless default): -1, nothing read or changed.
  EXPECT_EQ(DateiKoordinatenLesen(name, 1, 5), -1);
  EXPECT_TRUE(spur.empty());
  EXPECT_EQ(Nummern(), (std::vector<std::string>{"alt"}));

  FreiformatDienstSetzen([](std::array<int, 10>& s) {
    for (int i = 0; i < 10; ++i) s[static_cast<std::size_t>(i)] = i + 1;
    return 1;
  });
  EXPECT_EQ(DateiKoordinatenLesen(name, 1, 5), 0);
  EXPECT_EQ(spur.front(), "beginnen 1 1-10");
  EXPECT_EQ(Dialog().DialogErgebnisse[9], Wert(10));
  EXPECT_EQ(Nummern(), (std::vector<std::string>{"p1"}));
}

TEST_F(Lesen, RundreiseUeberDenDateischreiber) {
  Opt().NachkommastellenSpeichern = 3;
  struct P {
    const char* pnr;
    double r, h, z;
    const char* sym;
  };
  const P punkte[] = {{"2", 4512345.678, 5412345.001, 0.0, "5"},
                      {"10", -12.5, 0.25, 101.125, ""},
                      {"10a", 1.0, 2.0, 3.0, "Gr\xC3\xA4nze"},
                      {"123456789", 9999999.999, -999999.999, -5.5, "K"},
                      {"B7", 0.0, 0.0, 0.0, "X"}};
  for (const P& p : punkte) Kor().PunktAnhaengen(p.pnr, p.r, p.h, p.z, p.sym, {});
  KorSortieren();
  std::string name = (ordner / "rund.kor").string();
  ASSERT_EQ(DateiKoordinatenSchreiben(name), 0);
  const std::string erstes = RohLesen(name);
  // The first line byte for byte (Windows-1252 on disk, CR LF).
  EXPECT_EQ(erstes.substr(0, 59), "             2   4512345.678   5412345.001       0.000  5\r\n");
  EXPECT_NE(erstes.find("Gr\xE4nze\r\n"), std::string::npos);

  ZustandZuruecksetzen();
  ASSERT_EQ(DateiKoordinatenLesen(name, 1, 0), 0);
  ASSERT_EQ(Kor().KorAnzahl(), 5);
  for (const P& p : punkte) {
    int k = -1;
    for (int i = 0; i < Kor().KorAnzahl(); ++i) {
      if (Kor().KorPnr(i) == p.pnr) k = i;
    }
    ASSERT_GE(k, 0) << p.pnr;
    EXPECT_DOUBLE_EQ(Kor().KorRechts(k), p.r) << p.pnr;
    EXPECT_DOUBLE_EQ(Kor().KorHoch(k), p.h) << p.pnr;
    EXPECT_DOUBLE_EQ(Kor().KorHoehe(k), p.z) << p.pnr;
    EXPECT_EQ(Kor().KorSymbol(k), p.sym) << p.pnr;
  }
  ASSERT_EQ(DateiKoordinatenSchreiben(name), 0);
  EXPECT_EQ(RohLesen(name), erstes);
}

TEST_F(Lesen, UeberlaufBeimSchreibenLaesstDieDateiStehen) {
  std::string name = Datei("alt.kor", "alter Inhalt\r\n");
  Kor().PunktAnhaengen("1", 1.0, 2.0, 0.0, "", {});
  Kor().PunktAnhaengen("77", 32500000.123, 5400000.0, 0.0, "", {});
  EXPECT_EQ(DateiKoordinatenSchreiben(name), -1);
  EXPECT_EQ(RohLesen(name), "alter Inhalt\r\n");
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  const std::string& m = MeldungsProtokoll()[0].text;
  EXPECT_NE(m.find("Punkt 77"), std::string::npos) << m;
  EXPECT_NE(m.find("32500000.123"), std::string::npos) << m;
  // No temporary file is left beside it.
  int dateien = 0;
  for (const auto& e : fs::directory_iterator(ordner)) {
    (void)e;
    ++dateien;
  }
  EXPECT_EQ(dateien, 1);
  // A folder that does not exist: -1 with a message, nothing created.
  MeldungsProtokoll().clear();
  ZustandZuruecksetzen();
  Kor().PunktAnhaengen("1", 1.0, 2.0, 0.0, "", {});
  EXPECT_EQ(DateiKoordinatenSchreiben((ordner / "fehlt" / "a.kor").string()), -1);
  EXPECT_EQ(MeldungsProtokoll().size(), 1u);
}

}  // namespace
