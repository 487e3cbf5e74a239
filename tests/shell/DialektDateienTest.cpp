// The exchange dialects (ALK, EDBS, Katasteramt LFS, the free format)
// through the menu entries that read them, as a surveyor works them: the
// job open, the import, the conversions. Every file is written here by
// hand from the layouts, every expected message and value worked out from
// them: a damaged digit, a file wrapped by a mail program, a line broken in
// two refuse the file naming the line (a conversion names the line and
// does not write it); a whole file reads whole, also when its last line
// has no line end.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AuftragTestHilfe.h"
#include "shell/DialmuForm.h"
#include "shell/convert/Konverter.h"

using namespace auftragteste;

namespace {

namespace fs = std::filesystem;

std::string Leer(std::size_t n) { return std::string(n, ' '); }
// A text left- or right-aligned in n characters (a longer one whole).
std::string Links(const std::string& t, std::size_t n) {
  return t + Leer(n > t.size() ? n - t.size() : 0);
}
std::string Rechts(const std::string& t, std::size_t n) {
  return Leer(n > t.size() ? n - t.size() : 0) + t;
}

std::string Crlf(const std::vector<std::string>& zeilen) {
  std::string s;
  for (const std::string& z : zeilen) s += z + "\r\n";
  return s;
}

// An ALK line: Lagestatus 1-3, identifier 5-18 ("45590000" and the number
// in 6 digits), Vermarkungsart 20-22, Rechtswert 24-34, Hochwert 36-46,
// 15 blanks, Punktstatus 62, Lagegenauigkeit 64: 64 characters.
std::string Alk(const std::string& nummer6, const std::string& r, const std::string& h) {
  return "120 45590000" + nummer6 + " 007 " + r + " " + h + Leer(15) + "1 2";
}

// A Katasteramt line: Rechtswert 1-10, Hochwert 11-21, Höhe 22-30, 4
// blanks, "FFM " 35-38, the number right-aligned in 39-46, " 2 1   1".
std::string Lfs(const std::string& r, const std::string& h, const std::string& z,
                const std::string& pnr) {
  return r + h + z + Leer(4) + "FFM " + Rechts(pnr, 8) + " 2 1   1";
}

// An EDBS point record of 120 columns: district 45561212, Punktart 0, the
// number in 54-58, check digit, attributes, Rechtswert 92-101 and Hochwert
// 102-111 in millimetres, Lagegenauigkeit 112, Höhe 113-118 in millimetres.
std::string Edbs(const std::string& nr5, const std::string& pruef, const std::string& rmm,
                 const std::string& hmm, const std::string& hoehe) {
  return std::string("EDBS01080000BSPE") + "000001" + "  0000" + "TEMBORAX" + "00010001" +
         "45561212" + "0" + nr5 + pruef + "0" + "00" + "000" + "0000" + Leer(15) + "0001" + "000" +
         rmm + hmm + "2" + hoehe + "00";
}

// A KOR line as the conversions write it: 6 blanks, the number in 8, 3
// blanks, Rechtswert in 11, 3 blanks, Hochwert in 11, 1 blank, Höhe in 11,
// 2 blanks, code.
std::string KorZeile(const std::string& pnr, const std::string& r, const std::string& h,
                const std::string& z, const std::string& code) {
  return Leer(6) + Rechts(pnr, 8) + Leer(3) + Rechts(r, 11) + Leer(3) + Rechts(h, 11) + " " +
         Rechts(z, 11) + "  " + code;
}

// The bytes of lines wrapped at `breite` characters, as a mail or transfer
// program wraps them: a line end after every `breite` characters of a
// longer line.
std::string Umbrochen(const std::vector<std::string>& zeilen, std::size_t breite) {
  std::string s;
  for (const std::string& z : zeilen) {
    for (std::size_t i = 0; i < z.size(); i += breite) s += z.substr(i, breite) + "\r\n";
  }
  return s;
}

std::string Abgelehnt(long zeile, const std::string& datei, const std::string& grund) {
  return (zeile > 0 ? "Fehler in Zeile " + std::to_string(zeile) + " der Koordinatendatei\r"
                    : std::string("Fehler in der Koordinatendatei\r")) +
         datei + "\r" + grund + "\rDie Datei wurde nicht gelesen.";
}

class DialektDateien : public AuftragTest {
 protected:
  std::string Roh(const std::string& name, const std::string& bytes) const {
    testsupport::DateiBytesSchreiben(ordner / name, bytes);
    return Pfad(name);
  }
  // A point in the store before an import: a refused import leaves it
  // alone and adds nothing.
  void Marke() {
    Kor().KorAnzahlSetzen(0);
    Kor().PunktAnhaengen("MARKE", 1.0, 2.0, 3.0, "M", {});
  }
  // The last message shown ("" when none was).
  std::string Letzte() const {
    const std::vector<std::string> m = Meldungen();
    return m.empty() ? std::string() : m.back();
  }
  bool NurMarke() const { return Kor().KorAnzahl() == 1 && Kor().KorPnr(0) == "MARKE"; }
  bool KeinAuftrag() const {
    return Kor().KorDateiname.empty() && Kor().KorAnzahl() == 0 && h->caption() == "Quorvane";
  }
  // The free-format window answered with OK: it hands over the columns of
  // its last use, set here (point number 1-8, Rechtswert 10-20, Hochwert
  // 22-32, Höhe 34-42, code 44-60 unless given).
  void FreiformatOk(std::array<int, 10> spalten = {1, 8, 10, 20, 22, 32, 34, 42, 44, 60}) {
    for (std::size_t i = 0; i < 10; ++i)
      Freiformat().FreiformSpalten[i] = Wert(static_cast<double>(spalten[i]));
    b->expectModal<QxFreiformatForm>(
        [](QxFreiformatForm& f) { ui::user::click(f.Freiform_Start(0)); });
  }
  // The choice of the EDBS conversion: "Übernahme der Punktnummer mit km²".
  void EdbsArt2() {
    b->expectModal<QxDialmuForm>([](QxDialmuForm& f) {
      ui::user::click(f.DialmuOption(1));
      ui::user::click(f.DialmuWahlOk);
    });
  }
  // A conversion of the menu "Konverter": both names, then `nachher` (the
  // message answered), then the dialog cancelled.
  void Umwandeln(ui::MenuItem& eintrag, const std::string& ein, const std::string& aus,
                 const std::function<void()>& vorher, const std::string& meldung) {
    if (vorher) vorher();
    Namen(ein, aus);
    if (&eintrag == &h->MenüKonvertierenKat(0)) EdbsArt2();
    if (!meldung.empty()) b->answerMessage(kMeldungOK, meldung);
    NamenEnde();
    if (!ui::user::click(eintrag)) eintrag.fireClick();
  }
};

// A free-format line: number right-aligned in 1-8, Rechtswert in 10-20,
// Hochwert in 22-32, Höhe in 34-42 (each right-aligned with 3 decimals, as
// the writer puts them), code from 44.
std::string Frei(const std::string& pnr, const std::string& r, const std::string& h,
                 const std::string& z, const std::string& code) {
  return Rechts(pnr, 8) + " " + Rechts(r, 11) + " " + Rechts(h, 11) + " " + Rechts(z, 9) + " " +
         code;
}

}  // namespace

// A digit of a coordinate replaced by a foreign character, in a file of
// each dialect, read through each entry that reads it: the file is refused
// naming the line and the field, the job not opened, the store as it was;
// a conversion names the line and does not write it. Before, ALK
// "4X12345.678" gave the Rechtswert 4.000, Katasteramt "512345.6X8" gave
// 512345.600, free-format "X512345.678" and an EDBS record dropped the
// point without a word.
TEST_F(DialektDateien, BeschaedigteZifferWirdGenannt) {
  const std::string alk1 = Alk("004711", "4512345.678", "5612345.678");
  const std::string edbs12 = Edbs("00012", "1", "4512345678", "5612345678", "120500");
  const std::string lfs1 = Lfs("512345.678", "5612345.678", "  123.450", "4711");
  const std::string frei1 = Frei("4711", "4512345.678", "5612345.678", "123.456", "025");

  // ALK job: line 2 with "4X12345.678".
  const std::string alk =
      Datei("x.alk", {alk1, Alk("004712", "4X12345.678", "5612345.678")});
  b->answerFile({alk});
  b->answerMessage(kMeldungOK, "Fehler in Zeile 2");
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(2)));
  EXPECT_EQ(Letzte(),
            Abgelehnt(2, alk, "Der Rechtswert in den Spalten 24-34 ist keine Zahl: \"4X12345.678\"."));
  EXPECT_TRUE(KeinAuftrag());

  // EDBS job: the Hochwert's millimetres "56123O5678" (a letter O).
  const std::string eds =
      Datei("x.eds", {edbs12, Edbs("00013", "0", "4512355678", "56123O5678", "123456")});
  b->answerFile({eds});
  b->answerMessage(kMeldungOK, "Fehler in Zeile 2");
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(1)));
  EXPECT_EQ(Letzte(),
            Abgelehnt(2, eds, "Der Hochwert in den Spalten 102-111 ist keine Zahl: \"56123O5678\"."));
  EXPECT_TRUE(KeinAuftrag());

  // Katasteramt import: "512345.6X8".
  const std::string lfs =
      Datei("x.lfs", {lfs1, Lfs("512345.6X8", "5612345.678", "  123.450", "4712")});
  Marke();
  b->answerFile({lfs});
  b->answerMessage(kMeldungOK, "Fehler in Zeile 2");
  h->MenüDateiImportieren(0).fireClick();
  EXPECT_EQ(Letzte(),
            Abgelehnt(2, lfs, "Der Rechtswert in den Spalten 1-10 ist keine Zahl: \"512345.6X8\"."));
  EXPECT_TRUE(NurMarke());

  // Free-format import: "X512345.678".
  const std::string frei =
      Datei("x.txt", {frei1, Frei("4712", "X512345.678", "5612345.678", "123.456", "025")});
  Marke();
  b->answerFile({frei});
  FreiformatOk();
  b->answerMessage(kMeldungOK, "Fehler in Zeile 2");
  h->MenüDateiImportieren(5).fireClick();
  EXPECT_EQ(Letzte(),
            Abgelehnt(2, frei, "Der Rechtswert in den Spalten 10-20 ist keine Zahl: \"X512345.678\"."));
  EXPECT_TRUE(NurMarke());

  // frei -> KOR: the input refused as the import refuses it, no output.
  Umwandeln(h->MenüKonvertierenFreiKor, frei, Pfad("frei.kor"), [this] { FreiformatOk(); },
            "Fehler in Zeile 2");
  EXPECT_EQ(Letzte(),
            Abgelehnt(2, frei,
                      "Der Rechtswert in den Spalten 10-20 ist keine Zahl: \"X512345.678\".") +
                "\rEs wurde keine Ausgabedatei geschrieben.");
  EXPECT_FALSE(fs::exists(Pfad("frei.kor")));

  // LFS -> KOR: line 2 named, line 1 converted (class 711: "035"; VA the
  // blank of column 52, LG the "2" of column 48).
  Umwandeln(h->MenüKonvertierenKat(1), lfs, Pfad("lfs.kor"), {}, "wurden Zeilen übergangen");
  EXPECT_EQ(Letzte(), "In der Datei\r" + lfs +
                                    "\rwurden Zeilen übergangen:\rZeile 2: Der Rechtswert in den "
                                    "Spalten 1-10 ist keine Zahl: \"512345.6X8\".");
  EXPECT_EQ(testsupport::DateiBytes(Pfad("lfs.kor")),
            Crlf({KorZeile("4711", "512345.678", "5612345.678", "123.450", "035") + "  VA:  LG:2"}));

  // EDBS -> KOR: the record named, the first converted as 121200012
  // (district digits 1212, number 00012), code "0", VA "000", LG "2".
  Umwandeln(h->MenüKonvertierenKat(0), eds, Pfad("eds.kor"), {}, "wurden Zeilen übergangen");
  EXPECT_EQ(Letzte(), "In der Datei\r" + eds +
                                    "\rwurden Zeilen übergangen:\rZeile 2: Der Hochwert in den "
                                    "Spalten 102-111 ist keine Zahl: \"56123O5678\".");
  EXPECT_EQ(testsupport::DateiBytes(Pfad("eds.kor")),
            Crlf({KorZeile("121200012", "4512345.678", "5612345.678", "120.500", "0") +
                  "  VA:000 LG:2"}));
}

// A free-format file of left-aligned values whose last line has no line
// end (a line appended by hand, without a height and a code) is imported
// whole; a copy of it broken off inside a number is refused naming the
// line: a number ending in its decimal point, a Hochwert with fewer
// decimals than the Rechtswert of its line, a line ending before its
// Hochwert. Before, the whole file was refused: its last line ends inside
// the Hochwert's columns.
TEST_F(DialektDateien, LinksbuendigeLetzteZeileOhneZeilenende) {
  // Point number 1-6, Rechtswert 8-20, Hochwert 22-34, Höhe 36-44, code
  // 46-50, every value left-aligned in its columns.
  const std::array<int, 10> spalten = {1, 6, 8, 20, 22, 34, 36, 44, 46, 50};
  auto zeile = [](const std::string& pnr, const std::string& r, const std::string& h,
                  const std::string& z, const std::string& code) {
    return Links(pnr, 6) + " " + Links(r, 13) + " " + Links(h, 13) + " " + Links(z, 9) + " " +
           code;
  };
  const std::string anfang =
      Crlf({zeile("1001", "4512345.678", "5612345.678", "123.45", "015"),
            zeile("1002", "4512400.5", "5612400.25", "n.b.", "A")});
  const std::string letzte = Links("1003", 6) + " " + Links("4512450.12", 13) + " 5612450.25";
  ASSERT_EQ(letzte.size(), 31u);  // ends in the Hochwert's columns 22-34
  const std::string ganz = Roh("ganz.txt", anfang + letzte);
  b->answerFile({ganz});
  FreiformatOk(spalten);
  h->MenüDateiImportieren(5).fireClick();
  EXPECT_TRUE(Meldungen().empty());
  ASSERT_EQ(Kor().KorAnzahl(), 3);
  struct Erwartet {
    const char* pnr;
    double r, h, z;
    const char* code;
  };
  const Erwartet punkte[] = {{"1001", 4512345.678, 5612345.678, 123.45, "015"},
                             {"1002", 4512400.5, 5612400.25, 0.0, "A"},
                             {"1003", 4512450.12, 5612450.25, 0.0, ""}};
  for (int i = 0; i < 3; ++i) {
    const Erwartet& e = punkte[i];
    EXPECT_EQ(Kor().KorPnr(i), e.pnr);
    EXPECT_DOUBLE_EQ(Kor().KorRechts(i), e.r);
    EXPECT_DOUBLE_EQ(Kor().KorHoch(i), e.h);
    EXPECT_DOUBLE_EQ(Kor().KorHoehe(i), e.z);
    EXPECT_EQ(Kor().KorSymbol(i), e.code);
  }

  const std::string abgeschnitten = ", ohne Zeilenende: die Datei ist vermutlich abgeschnitten.";
  const struct {
    std::size_t laenge;  // of the last line
    std::string grund;
  } kopien[] = {
      {29, "Die Zeile endet nach 29 Zeichen, vor dem Ende des Hochwerts in Spalte 34" +
               abgeschnitten},  // "5612450."
      {30, "Die Zeile endet nach 30 Zeichen, vor dem Ende des Hochwerts in Spalte 34" +
               abgeschnitten},  // "5612450.2": fewer decimals than "4512450.12"
      {11, "Die Zeile endet nach 11 Zeichen, vor dem Hochwert in Spalte 22."},  // "1003   4512"
  };
  for (const auto& k : kopien) {
    SCOPED_TRACE(k.laenge);
    const std::string datei = Roh("kopie.txt", anfang + letzte.substr(0, k.laenge));
    Marke();
    b->answerFile({datei});
    FreiformatOk(spalten);
    b->answerMessage(kMeldungOK, "Fehler in Zeile 3");
    h->MenüDateiImportieren(5).fireClick();
    EXPECT_EQ(Letzte(), Abgelehnt(3, datei, k.grund));
    EXPECT_TRUE(NurMarke());
  }
}

// A file wrapped by a mail or transfer program, or one line broken in two:
// the ALK job is not opened (before, a file wrapped at 40 or 60 characters
// opened without a point and without a word, and a broken line lost its
// point), an EDBS job wrapped at 72 neither; the LFS conversion names the
// pieces and converts the whole lines, and writes nothing when no line is
// whole; a free-format file with a line broken in two is not imported. A
// file of which no line is one of its layout says so.
TEST_F(DialektDateien, UmbrocheneUndGeteilteZeilen) {
  const std::vector<std::string> alkZeilen = {Alk("004711", "4512345.678", "5612345.678"),
                                              Alk("004712", "4512355.678", "5612355.678")};
  ASSERT_EQ(alkZeilen[0].size(), 64u);
  const struct {
    const char* name;
    std::string bytes;
    long zeile;
    std::string grund;
  } alk[] = {
      {"40", Umbrochen(alkZeilen, 40), 1,
       "Die Zeile endet nach 40 Zeichen, vor dem Ende des Hochwerts in Spalte 46."},
      {"60", Umbrochen(alkZeilen, 60), 1,
       "Die Zeile endet nach 60 Zeichen, vor dem Ende des Punktstatus in Spalte 62."},
      {"geteilt", Crlf({alkZeilen[0], alkZeilen[1].substr(0, 30), alkZeilen[1].substr(30)}), 2,
       "Die Zeile endet nach 30 Zeichen, vor dem Ende des Rechtswerts in Spalte 34."},
      {"Kommentare", Crlf({"# ALK-Datei", "# ohne Punkte"}), 0,
       "Die Datei enthält keinen Punkt des Formats ALK: keine ihrer Zeilen ist eine Punktzeile."},
  };
  for (const auto& f : alk) {
    SCOPED_TRACE(f.name);
    const std::string datei = Roh(std::string(f.name) + ".alk", f.bytes);
    b->answerFile({datei});
    b->answerMessage(kMeldungOK, "Fehler in ");
    EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(2)));
    EXPECT_EQ(Letzte(), Abgelehnt(f.zeile, datei, f.grund));
    EXPECT_TRUE(KeinAuftrag());
  }

  const std::vector<std::string> eds = {
      Edbs("00012", "1", "4512345678", "5612345678", "120500"),
      Edbs("00013", "0", "4512355678", "5612355678", "123456")};
  const std::string eds72 = Roh("72.eds", Umbrochen(eds, 72));
  b->answerFile({eds72});
  b->answerMessage(kMeldungOK, "Fehler in Zeile 1");
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(1)));
  EXPECT_EQ(Letzte(),
            Abgelehnt(1, eds72,
                      "Die Zeile endet nach 72 Zeichen, vor dem Ende des Punktsatzes in Spalte "
                      "120."));
  EXPECT_TRUE(KeinAuftrag());

  // LFS -> KOR: line 2 of three broken after 20 characters (in the
  // Hochwert); its second half, the line after a line cut short, is named
  // as its rest. Lines 1 and 3 are converted.
  const std::string kRest =
      "Die Zeile folgt einer abgeschnittenen Zeile: sie ist vermutlich deren Rest (eine "
      "umbrochene oder geteilte Zeile) und wurde nicht umgewandelt.";
  const std::vector<std::string> lfs = {
      Lfs("512345.678", "5612345.678", "  123.450", "4711"),
      Lfs("512355.678", "5612355.678", "         ", "4712"),
      Lfs("512365.678", "5612365.678", "    0.500", "4713")};
  const std::string geteilt =
      Roh("geteilt.lfs", Crlf({lfs[0], lfs[1].substr(0, 20), lfs[1].substr(20), lfs[2]}));
  const std::string uebergangen =
      "In der Datei\r" + geteilt +
      "\rwurden abgeschnittene Zeilen übergangen:\rZeile 2: Die Zeile endet nach 20 Zeichen, vor "
      "dem Ende des Hochwerts in Spalte 21.\rZeile 3: " +
      kRest;
  Umwandeln(h->MenüKonvertierenKat(1), geteilt, Pfad("geteilt.kor"), {}, uebergangen);
  EXPECT_EQ(Letzte(), uebergangen);
  EXPECT_EQ(testsupport::DateiBytes(Pfad("geteilt.kor")),
            Crlf({KorZeile("4711", "512345.678", "5612345.678", "123.450", "035") + "  VA:  LG:2",
                  KorZeile("4713", "512365.678", "5612365.678", "0.500", "035") + "  VA:  LG:2"}));
  // Wrapped at 40, no line is whole: nothing is written.
  const std::string lfs40 = Roh("40.lfs", Umbrochen(lfs, 40));
  std::string liste;
  for (int i = 0; i < 3; ++i)
    liste += "\rZeile " + std::to_string(2 * i + 1) +
             ": Die Zeile endet nach 40 Zeichen, vor dem Ende der Punktnummer in Spalte 46.\rZeile " +
             std::to_string(2 * i + 2) + ": " + kRest;
  const std::string nichts = "Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei "
                             "geschrieben.\rKeine Zeile der Datei\r" +
                             lfs40 + "\rwurde umgewandelt; übergangen:" + liste;
  Umwandeln(h->MenüKonvertierenKat(1), lfs40, Pfad("40.kor"), {}, nichts);
  EXPECT_EQ(Letzte(), nichts);
  EXPECT_FALSE(fs::exists(Pfad("40.kor")));

  // The free format: a line broken after its Rechtswert (20 characters).
  const std::vector<std::string> frei = {
      Frei("4711", "4512345.678", "5612345.678", "123.456", "025"),
      Frei("4712", "4512355.678", "5612355.678", "0.000", "025")};
  const std::string freiGeteilt =
      Roh("geteilt.txt", Crlf({frei[0], frei[1].substr(0, 20), frei[1].substr(20)}));
  Marke();
  b->answerFile({freiGeteilt});
  FreiformatOk();
  b->answerMessage(kMeldungOK, "Fehler in Zeile 2");
  h->MenüDateiImportieren(5).fireClick();
  EXPECT_EQ(Letzte(),
            Abgelehnt(2, freiGeteilt, "Die Zeile endet nach 20 Zeichen, vor dem Hochwert in Spalte 22."));
  EXPECT_TRUE(NurMarke());
}

// "Frei definiertes Format -> KOR" of a point whose code holds a blank
// ("BAUM EICHE", which a KOR line would give back as the code "BAUM"): the
// conversion is refused naming the point, as the job's save refuses such a
// code, and nothing is written. Without it, the KOR file written opens as a
// job with every point (before, the job open refused the whole file).
TEST_F(DialektDateien, FreiNachKorNurCodesDieEineKorZeileTraegt) {
  const std::string ein =
      Datei("baum.txt", {Frei("1", "4512345.678", "5612345.678", "123.456", "025"),
                         Frei("2", "4512355.678", "5612355.678", "0.000", "BAUM EICHE")});
  const std::string aus = Pfad("baum.kor");
  const std::string meldung =
      "Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" + ein +
      "\rZeile 2, Punkt 2:\rPunkt 2: Das Symbol \"BAUM EICHE\"";
  Umwandeln(h->MenüKonvertierenFreiKor, ein, aus, [this] { FreiformatOk(); }, meldung);
  EXPECT_EQ(Letzte().rfind(meldung, 0), 0u) << Letzte();
  EXPECT_FALSE(fs::exists(aus));

  const std::string ein2 =
      Datei("baum2.txt", {Frei("1", "4512345.678", "5612345.678", "123.456", "025"),
                          Frei("2", "4512355.678", "5612355.678", "0.000", "BAUM")});
  Umwandeln(h->MenüKonvertierenFreiKor, ein2, aus, [this] { FreiformatOk(); }, "");
  EXPECT_EQ(testsupport::DateiBytes(aus),
            Crlf({KorZeile("1", "4512345.678", "5612345.678", "123.456", "025"),
                  KorZeile("2", "4512355.678", "5612355.678", "0.000", "BAUM")}));
  Lesen(aus);
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(Kor().KorDateiname, aus);
  EXPECT_EQ(Kor().KorSymbol(0), "025");
  EXPECT_EQ(Kor().KorSymbol(1), "BAUM");
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(0), 123.456);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(1), 5612355.678);
}

// "EDBS -> KOR" of a record whose Punktart (column 53, the point's code) is
// blank: the KOR line would give its "VA:" note back as the code, so the
// conversion stops naming the point and writes nothing, as for a value that
// does not fit.
TEST_F(DialektDateien, EdbsNachKorOhneCodeWirdVerweigert) {
  std::string satz = Edbs("00012", "1", "4512345678", "5612345678", "120500");
  satz[52] = ' ';
  const std::string ein = Datei("ohne.eds", {satz});
  const std::string meldung =
      "Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" + ein +
      "\rZeile 1, Punkt 121200012:\rPunkt 121200012: Der Punkt hat keinen Code; die KOR-Zeile "
      "gäbe \"VA:000\" als seinen Code zurück.";
  Umwandeln(h->MenüKonvertierenKat(0), ein, Pfad("ohne.kor"), {}, meldung);
  EXPECT_EQ(Letzte(), meldung);
  EXPECT_FALSE(fs::exists(Pfad("ohne.kor")));
}

// "ALK -> KOR- Datei" of two lines whose line end was lost: the line holds
// a second point after its flags; it is named and not converted (its first
// point alone would lose the second without a word), the other lines are.
TEST_F(DialektDateien, AlkVarianteMitZweiPunktenInEinerZeile) {
  // Rechtswert 1-10, Hochwert 12-21, Höhe 24-30, class digit 41, number
  // part 43-46, flags 48, 50, 52.
  auto zeile = [](const std::string& r, const std::string& h, const std::string& nr) {
    return r + " " + h + "  " + " 12.345" + Leer(10) + "1" + " " + nr + " 1 2 3";
  };
  const std::string a = zeile("4512345.67", "5612345.67", "0123");
  const std::string b = zeile("4512355.67", "5612355.67", "0124");
  const std::string c = zeile("4512365.67", "5612365.67", "0125");
  ASSERT_EQ(a.size(), 52u);
  const std::string ein = Datei("zwei.alk", {a + b, c});
  const std::string meldung =
      "In der Datei\r" + ein +
      "\rwurden Zeilen übergangen:\rZeile 1: Die Zeile enthält einen zweiten Punkt (das "
      "Zeilenende zwischen zwei Punkten fehlt) und wurde nicht umgewandelt.";
  Umwandeln(h->MenüKonvertierenKat(3), ein, Pfad("zwei.kor"), {}, meldung);
  EXPECT_EQ(Letzte(), meldung);
  // 51610125: columns 2-3 "51", 13-14 "61", 43-46 "0125"; code "015".
  EXPECT_EQ(testsupport::DateiBytes(Pfad("zwei.kor")),
            Crlf({KorZeile("51610125", "4512365.670", "5612365.670", "12.345", "015") +
                  "  VA:3 LG:1"}));
}
