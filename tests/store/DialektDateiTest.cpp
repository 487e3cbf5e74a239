// Every store dialect through the coordinate-file reader: a round trip of
// written points, and hostile lines between them (empty, short, overlong,
// binary, wrong record kind, non-numeric and "*" fields) with CR LF, LF and
// CR line ends. Never a crash, never a point at 0/0: the KOR, Katasteramt,
// ALK and free-format readers refuse a file with such a line, naming it,
// the store as it was; so does the EDBS reader for a line that is no
// record (it does not begin with "EDBS") and a point record with a field
// that is no number, and it passes over records of other kinds. The
// Elcovision and GeoMap readers refuse a line whose value holds a digit but
// is no number as a whole ("12O4.567") and skip the others, as the GEOGRAF
// reader skips them all.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/DialektEdbs.h"
#include "store/DialektFreiesFormat.h"
#include "store/DialektKatasteramt.h"
#include "store/DialektRegistrierung.h"
#include "store/DialektSonstige.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"

namespace {

struct Punkt {
  std::string pnr;
  double r, h, z;
  std::string code;
};

struct Dialekt {
  const char* name;
  int code;
  std::vector<Punkt> punkte;                                      // what the file holds
  std::vector<std::string> (*zeilen)(const std::vector<Punkt>&);  // the writer
  std::vector<std::string> falscheArt;  // wrong record kinds of this dialect
  std::string nichtNumerisch;           // a line with letters in a coordinate
  std::string sterne;                   // a line with "*" in a coordinate
};

const FreiSpalten kFrei = {1, 8, 10, 20, 22, 32, 34, 42, 44, 45};

std::vector<std::string> Kataster(const std::vector<Punkt>& p) {
  std::vector<std::string> z;
  for (const Punkt& x : p) {
    std::string k = "FFM", l;
    EXPECT_EQ(UtilKatasterZeileFormatieren(x.pnr, x.r, x.h, x.z, k, l), 0);
    z.push_back(l);
  }
  return z;
}
// Lines of the peer program (the writer's layout is another): number in
// 1-12, Rechtswert 20-27, Hochwert 35-42, Höhe 50-57.
std::vector<std::string> Elco(const std::vector<Punkt>& p) {
  std::vector<std::string> z;
  for (const Punkt& x : p) {
    char l[80];
    std::snprintf(l, sizeof l, "%-12s  123  %8.3f       %8.3f       %8.3f", x.pnr.c_str(), x.r, x.h,
                  x.z);
    z.push_back(l);
  }
  return z;
}
std::vector<std::string> Geomap(const std::vector<Punkt>& p) {
  std::vector<std::string> z = {"0000 Kopfsatz der GeoMap-Datei" + std::string(30, ' ')};
  for (const Punkt& x : p) {
    char l[80];
    std::snprintf(l, sizeof l, "0001%12s%10.2f%10.2f%9.3f%-2s", x.pnr.c_str(), x.r, x.h, x.z,
                  x.code.c_str());
    z.push_back(l);
  }
  z.push_back("9999" + std::string(60, ' '));
  return z;
}
std::vector<std::string> Frei(const std::vector<Punkt>& p) {
  std::vector<std::string> z;
  for (const Punkt& x : p) {
    std::string l;
    EXPECT_EQ(UtilFreiZeileFormatieren(kFrei, x.pnr, x.r, x.h, x.z, x.code, 3, l), 0);
    z.push_back(l);
  }
  return z;
}
std::vector<std::string> Geograf(const std::vector<Punkt>& p) {
  std::vector<std::string> z;
  for (const Punkt& x : p) {
    std::string l;
    EXPECT_EQ(UtilGeografZeileFormatieren(x.pnr, x.r, x.h, x.z, x.code, l), 0);
    z.push_back(l);
  }
  return z;
}
std::vector<std::string> Edbs(const std::vector<Punkt>& p) {
  std::vector<std::string> z = {"EDBS00000000AKND" + std::string(40, '0')};
  long nr = 1;
  for (const Punkt& x : p) {
    Punktattribute a;
    a.Punktart = static_cast<std::int16_t>(std::stoi(x.code));
    a.Vermarkungsart = 12;
    a.Lagestatus = "100";
    std::string l, f;
    EXPECT_EQ(UtilEdbsExportSatz(nr++, x.pnr, x.r, x.h, x.z, a, "TEMBORAX", l, &f), 0) << f;
    z.push_back(l);
  }
  z.push_back("EDBS00000000AEND" + std::string(40, '0'));
  return z;
}
std::vector<std::string> Alk(const std::vector<Punkt>& p) {
  std::vector<std::string> z = {"# ALK-Datei"};
  for (const Punkt& x : p) {
    Punktattribute a;
    a.Vermarkungsart = 7;
    a.Lagestatus = "120";
    a.Lagegenauigkeit = "2";
    a.Punktstatus = 1;
    std::string l;
    EXPECT_EQ(UtilAlkZeileFormatieren(x.pnr, x.r, x.h, a, l), 0);
    z.push_back(l);
  }
  return z;
}

std::vector<Dialekt> Dialekte() {
  const std::string edbsFremd =
      "EDBS01080000BSPE000009  0000ANDERS  00010001" + std::string(76, '0');
  std::string edbsBuchstaben;
  {
    Punktattribute a;
    UtilEdbsExportSatz(9, "1", 4512345.678, 5612345.678, 0, a, "TEMBORAX", edbsBuchstaben);
    edbsBuchstaben.replace(93, 4, "ABCD");
  }
  std::string edbsSterne = edbsBuchstaben;
  edbsSterne.replace(91, 10, "**********");
  std::string alkBuchstaben;
  {
    Punktattribute a;
    UtilAlkZeileFormatieren("9", 1, 2, a, alkBuchstaben);
    alkBuchstaben.replace(23, 11, "abc.def    ");
  }
  std::string alkSterne = alkBuchstaben;
  alkSterne.replace(23, 11, "*******.***");
  return {
      {"Katasteramt",
       1,
       {{"1", 477123.456, 5612345.678, 123.45, "025"}, {"1500", 477200.0, 5612400.5, 0, "035"}},
       Kataster,
       {"    ABCD       1 2 1   1" + std::string(20, ' ')},
       "abcdefghij5612345.678  123.450    FFM        7 2 1   1",
       "******.***5612345.678  123.450    FFM        7 2 1   1"},
      {"Elcovision",
       2,
       {{"17", 1234.567, 234.5, 12.25, "00"}, {"P2", -1.5, 2.5, 0, "00"}},
       Elco,
       {"Elcovision Kopfzeile ohne Koordinaten" + std::string(30, ' ')},
       "17            123  abcd.567        234.500          12.250",
       "17            123  ****.***        234.500          12.250"},
      {"GeoMap",
       3,
       {{"4711", 4512345.67, 5612345.67, 123.456, "12"}, {"X1", 1.5, 2.5, 0, "3"}},
       Geomap,
       {"9999" + std::string(50, '1'), "0000" + std::string(50, '1')},
       "0001        47114512O45.675612345.67  123.45612",
       "0001        4711**********5612345.67  123.45612"},
      {"Freies Format",
       5,
       {{"4711", 4512345.678, 5612345.678, 123.456, "12"}, {"5", 1.5, -2.5, 0, "AB"}},
       Frei,
       {"Kopfzeile einer fremden Datei"},
       "    4711 abcdefghijk 5612345.678   123.456 12",
       "    4711 *******.*** 5612345.678   123.456 12"},
      {"GEOGRAF",
       6,
       {{"12", 4512345.678, 5612345.678, 0, "K3"}, {"A-7", -1.5, 2.25, 300.1234, "-"}},
       Geograf,
       {"Kopf"},
       "      12      K3     abc     5612345.6780     0.0000",
       "      12      K3     *************     5612345.6780     0.0000"},
      {"EDBS",
       10,
       {{"121200012", 4512345.678, 5612345.678, 123.456, "1"},
        {"121200013", 4512999.999, 5612000.001, 0, "3"}},
       Edbs,
       {edbsFremd, "EDBS01080000FEIN000009  0000ANDERS  "},
       edbsBuchstaben,
       edbsSterne},
      {"ALK",
       11,
       {{"123", 4512345.678, 5612345.678, 0, "2"}, {"1234567", 4500000.001, 5600000.0, 0, "2"}},
       Alk,
       {"#" + std::string(80, '1')},
       alkBuchstaben,
       alkSterne},
  };
}

std::string Binaer() {
  std::string b;
  for (int i = 0; i < 256; ++i) b += static_cast<char>(i);
  for (int i = 255; i >= 0; --i) b += static_cast<char>(i);
  return b;
}
// The same without the NULs and without the end-of-data byte Ctrl-Z (a
// Ctrl-Z followed by more data refuses the file): a line of stray bytes in a
// text file.
std::string BinaerOhneNul() {
  std::string b = Binaer();
  std::erase(b, '\0');
  std::erase(b, '\x1a');
  return b;
}

class DialektDatei : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    EdbsSaetzeZuruecksetzen();
    DialekteRegistrieren();
    MeldungsProtokoll().clear();
    FreiformatDienstSetzen([](std::array<int, 10>& sp) {
      sp = kFrei;
      return 1;
    });
  }
  void TearDown() override { FreiformatDienstSetzen(nullptr); }

  // Compares the point store with the dialect's points.
  void Vergleichen(const Dialekt& d, const std::string& was) {
    Koordinatenspeicher& kor = Kor();
    ASSERT_EQ(kor.KorAnzahl(), static_cast<int>(d.punkte.size())) << d.name << " " << was;
    for (const Punkt& p : d.punkte) {
      int i = kor.SlotZuSchluessel(p.pnr);
      ASSERT_GE(i, 0) << d.name << " " << p.pnr << " " << was;
      EXPECT_NEAR(kor.KorRechts(i), p.r, 1e-9) << d.name << " " << p.pnr;
      EXPECT_NEAR(kor.KorHoch(i), p.h, 1e-9) << d.name << " " << p.pnr;
      EXPECT_NEAR(kor.KorHoehe(i), p.z, 1e-9) << d.name << " " << p.pnr;
      EXPECT_EQ(kor.KorSymbol(i), p.code) << d.name << " " << p.pnr;
    }
  }

  // Reads `inhalt` (raw bytes) as a file of the dialect and compares the store.
  void PruefeDatei(const Dialekt& d, const std::string& inhalt, const std::string& was) {
    auto ordner = testsupport::FrischerOrdner("dialekt");
    std::string name = (ordner / "datei.txt").string();
    {
      std::ofstream f(name, std::ios::binary);
      f << inhalt;
    }
    ASSERT_EQ(DateiKoordinatenLesen(name, 1, d.code), 0) << d.name << " " << was;
    Vergleichen(d, was);
  }
};

TEST_F(DialektDatei, RundreiseUeberDenKoordinatenleser) {
  for (const Dialekt& d : Dialekte()) {
    auto ordner = testsupport::FrischerOrdner("rundreise");
    std::string name = (ordner / "datei.txt").string(), fehler;
    ASSERT_TRUE(TextdateiSchreiben(name, d.zeilen(d.punkte), fehler)) << fehler;
    ZustandZuruecksetzen();
    ASSERT_EQ(DateiKoordinatenLesen(name, 1, d.code), 0) << d.name;
    Vergleichen(d, "Rundreise");
  }
}

// A point whose Höhe holds no number is read with the Höhe 0 (no height)
// and lands in the point store; a Rechtswert with a unit after its number
// keeps the number.
TEST_F(DialektDatei, HoeheOhneZahlBehaeltDenPunkt) {
  struct Fall {
    int code;
    std::string zeile;
    std::string pnr;
    double r, h;
  };
  const Fall faelle[] = {
      {2, "4711          123  1234.567        234.500       n.v.    ", "4711", 1234.567, 234.5},
      {3, "0001        47114512345.675612345.67n.b.     12", "4711", 4512345.67, 5612345.67},
      {5, "    4711 4512345.6   5612345.678      n.b. 12", "4711", 4512345.6, 5612345.678},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    auto ordner = testsupport::FrischerOrdner("hoehe");
    std::string name = (ordner / "datei.txt").string(), fehler;
    ASSERT_TRUE(TextdateiSchreiben(name, {f.zeile}, fehler)) << fehler;
    ZustandZuruecksetzen();
    MeldungsProtokoll().clear();
    ASSERT_EQ(DateiKoordinatenLesen(name, 1, f.code), 0);
    Koordinatenspeicher& kor = Kor();
    ASSERT_EQ(kor.KorAnzahl(), 1);
    EXPECT_EQ(kor.KorPnr(0), f.pnr);
    EXPECT_DOUBLE_EQ(kor.KorRechts(0), f.r);
    EXPECT_DOUBLE_EQ(kor.KorHoch(0), f.h);
    EXPECT_EQ(kor.KorHoehe(0), 0.0);
    EXPECT_TRUE(MeldungsProtokoll().empty());
  }
}

// Katasteramt (LFS/ASC, code 1) and ALK (code 11) lines read into a job:
// every number field is a number as a whole, so a unit after a value, a
// digit replaced by a letter (an "O" for a zero) or a "*" refuses the file,
// naming the line and the field, the store as it was (never the number the
// field begins with, never the line skipped); a Höhe field without any
// digit is no height.
TEST_F(DialektDatei, KatasterUndAlkLesenJedesZahlfeldGanz) {
  // LFS: Rechtswert 1-10, Hochwert 11-21, Höhe 22-30, blanks, abbreviation
  // 35-38, point number 39-46 (its columns 44-46 the class number), trailer.
  auto lfs = [](const std::string& r, const std::string& h, const std::string& z,
                const std::string& pnr) {
    EXPECT_EQ((r + h + z + pnr).size(), 38u);
    return r + h + z + "    FFM " + pnr + " 2 1   1";
  };
  // ALK: Lagestatus 1-3, identifier 5-18, Vermarkungsart 20-22, Rechtswert
  // 24-34, Hochwert 36-46, Punktstatus 62, Lagegenauigkeit 64.
  auto alk = [](const std::string& r, const std::string& h) {
    EXPECT_EQ(r.size() + h.size(), 22u);
    return "120 45590000000123 007 " + r + " " + h + std::string(15, ' ') + "1 2";
  };
  struct Fall {
    const char* name;
    int code;
    std::vector<std::string> zeilen;
    std::vector<Punkt> punkte;  // read; none when refused
    long zeile;                 // the line named (0: read)
    std::string grund;
  };
  const std::string lfs1 = lfs("477123.456", "5612345.678", "  123.450", "       1");
  const Fall faelle[] = {
      {"Höhe ohne Ziffer",
       1,
       {lfs1, lfs("477200.000", "5612400.500", "   ---   ", "    1500")},
       {{"1", 477123.456, 5612345.678, 123.45, "025"}, {"1500", 477200.0, 5612400.5, 0.0, "035"}},
       0,
       ""},
      {"Höhe mit Einheit",
       1,
       {lfs1, lfs("477200.000", "5612400.500", "  124.00m", "    1500")},
       {},
       2,
       "Die Höhe in den Spalten 22-30 ist keine Zahl: \"124.00m\"."},
      {"Rechtswert mit Einheit",
       1,
       {lfs("512345.68m", "5612345.678", "         ", "      17"), lfs1},
       {},
       1,
       "Der Rechtswert in den Spalten 1-10 ist keine Zahl: \"512345.68m\"."},
      {"Rechtswert aus Sternen",
       1,
       {lfs1, lfs("**********", "5612345.678", "  123.450", "      18")},
       {},
       2,
       "Der Rechtswert in den Spalten 1-10 ist keine Zahl: \"**********\"."},
      {"Hochwert mit O statt Null",
       1,
       {lfs1, lfs("477200.000", "56124O0.500", "         ", "    1500")},
       {},
       2,
       "Der Hochwert in den Spalten 11-21 ist keine Zahl: \"56124O0.500\"."},
      {"ALK mit Einheit",
       11,
       {alk("4512345.68m", "5612345.678")},
       {},
       1,
       "Der Rechtswert in den Spalten 24-34 ist keine Zahl: \"4512345.68m\"."},
      {"ALK Hochwert mit zwei Punkten",
       11,
       {alk("4512345.678", "5612.345.67")},
       {},
       1,
       "Der Hochwert in den Spalten 36-46 ist keine Zahl: \"5612.345.67\"."},
      {"ALK ohne Zahl",
       11,
       {alk("abc        ", "5612345.678")},
       {},
       1,
       "Der Rechtswert in den Spalten 24-34 ist keine Zahl: \"abc\"."},
      // A whole line whose number columns are blank: the point would be
      // dropped without a word.
      {"ohne Punktnummer",
       1,
       {lfs1, lfs("477200.000", "5612400.500", "         ", "        ")},
       {},
       2,
       "Die Zeile hat keine Punktnummer (ihre Punktnummernspalten sind leer)."},
      // A Rechtswert typed centred, one blank after it: its digit there
      // would give 4 decimals beside the Hochwert's 3, so it is as typed.
      {"mittig von Hand",
       1,
       {lfs1, lfs("  -12.500 ", "5612400.500", "         ", "       7")},
       {{"1", 477123.456, 5612345.678, 123.45, "025"}, {"7", -12.5, 5612400.5, 0.0, "025"}},
       0,
       ""},
      // The rest of a line broken in two after its first blank: every
      // column one to the left, the Hochwert "612400.500 " beside the
      // Rechtswert "  -12.5005", which reaches its last column with 4
      // decimals.
      {"verschoben",
       1,
       {lfs1, std::string("   -12.500"
                          "5612400.500"
                          "         "
                          "    FFM "
                          "       7"
                          " 2     1")
                  .substr(1)},
       {},
       2,
       "Der Hochwert in den Spalten 11-21 reicht nicht bis Spalte 21: \"612400.500 \" (die "
       "letzte Ziffer fehlt: die Koordinaten der Zeile stehen rechtsbündig mit 4 "
       "Nachkommastellen)."},
      // A Hochwert that lost its last digit: not 5612400.5 for 5612400.500.
      {"Hochwert ohne letzte Ziffer",
       1,
       {lfs1, lfs("477200.000", "5612400.50 ", "         ", "    1500")},
       {},
       2,
       "Der Hochwert in den Spalten 11-21 reicht nicht bis Spalte 21: \"5612400.50 \" (die "
       "letzte Ziffer fehlt: die Koordinaten der Zeile stehen rechtsbündig mit 3 "
       "Nachkommastellen)."},
      // An "X" in the blanks before the point number: not point "X   1500".
      {"X vor der Punktnummer",
       1,
       {lfs1, lfs("477200.000", "5612400.500", "         ", "X   1500")},
       {},
       2,
       "Die Punktnummer in den Spalten 39-46 ist kein einzelnes Wort: \"X   1500\" "
       "(Punktnummern und Codes enthalten keine Leerzeichen)."},
      {"ALK Rechtswert ohne letzte Ziffer",
       11,
       {alk("4512345.678", "5612345.678"), alk("4512345.67 ", "5612345.678")},
       {},
       2,
       "Der Rechtswert in den Spalten 24-34 reicht nicht bis Spalte 34: \"4512345.67 \" (die "
       "letzte Ziffer fehlt: die Koordinaten der Zeile stehen rechtsbündig mit 3 "
       "Nachkommastellen)."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto ordner = testsupport::FrischerOrdner("kataster");
    std::string name = (ordner / "datei.txt").string(), fehler;
    ASSERT_TRUE(TextdateiSchreiben(name, f.zeilen, fehler)) << fehler;
    ZustandZuruecksetzen();
    Kor().PunktAnhaengen("alt", 1.0, 2.0, 3.0, "", Punktattribute{});
    MeldungsProtokoll().clear();
    std::string n = name;
    if (f.zeile == 0) {
      ASSERT_EQ(DateiKoordinatenLesen(n, 1, f.code), 0);
      Vergleichen(Dialekt{f.name, f.code, f.punkte, nullptr, {}, {}, {}}, "");
      EXPECT_TRUE(MeldungsProtokoll().empty());
      continue;
    }
    ASSERT_EQ(DateiKoordinatenLesen(n, 1, f.code), -1);
    ASSERT_EQ(Kor().KorAnzahl(), 1);
    EXPECT_EQ(Kor().KorPnr(0), "alt");
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_EQ(MeldungsProtokoll()[0].text, "Fehler in Zeile " + std::to_string(f.zeile) +
                                               " der Koordinatendatei\r" + name + "\r" +
                                               f.grund + "\rDie Datei wurde nicht gelesen.");
  }
}

// EDBS point records read into a job: the Höhe of columns 113-118 is a
// number of millimetres as the writers put it (blanks before it, a "-"
// before its digits, the digits up to column 118); a field without any
// digit (blanks, a writer's overflow "******") is no height and the point
// stays with its coordinates. A field that holds a digit but no such
// number (a unit, a decimal point, a blank after its digits) refuses the
// file, naming the line: never read column by column.
TEST_F(DialektDatei, EdbsHoeheAusIhrenSpalten) {
  // A TEMBORAX record put together by hand: district 33567890, Punktart 1,
  // number 00101, Rechtswert 3512345.678 and Hochwert 5678901.234 in mm.
  auto satz = [](const std::string& hoehe) {
    return std::string("EDBS01080000BSPE") + "000001" + "  0000" + "TEMBORAX" + "00010001" +
           "33567890" + "1" + "00101" + "7" + "0" + "01" + "000" + "0000" + "2001Vermessung " +
           "0001" + "120" + "3512345678" + "5678901234" + "2" + hoehe + "00";
  };
  struct Fall {
    std::string hoehe;  // columns 113-118
    double z;
    bool verweigert;
  };
  const Fall faelle[] = {
      {"123456", 123.456, false}, {"******", 0.0, false},  {" 12.3m", 0, true},
      {"  7   ", 0, true},        {"      ", 0.0, false},  {"   -50", -0.05, false},
      {"-12345", -12.345, false}, {"12.5  ", 0, true},     {"1 3456", 0, true},
      {"12X456", 0, true},        {"  -   ", 0.0, false},  {"000000", 0.0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE("Höhe \"" + f.hoehe + "\"");
    ASSERT_EQ(satz(f.hoehe).size(), 120u);
    auto ordner = testsupport::FrischerOrdner("edbs-hoehe");
    std::string name = (ordner / "datei.eds").string(), fehler;
    ASSERT_TRUE(TextdateiSchreiben(name, {satz(f.hoehe)}, fehler)) << fehler;
    ZustandZuruecksetzen();
    MeldungsProtokoll().clear();
    std::string n = name;
    Koordinatenspeicher& kor = Kor();
    if (f.verweigert) {
      ASSERT_EQ(DateiKoordinatenLesen(n, 1, 10), -1);
      EXPECT_EQ(kor.KorAnzahl(), 0);
      ASSERT_EQ(MeldungsProtokoll().size(), 1u);
      std::string feld = f.hoehe;
      while (!feld.empty() && feld.back() == ' ') feld.pop_back();
      while (!feld.empty() && feld.front() == ' ') feld.erase(0, 1);
      EXPECT_EQ(MeldungsProtokoll()[0].text,
                "Fehler in Zeile 1 der Koordinatendatei\r" + name +
                    "\rDie Höhe in den Spalten 113-118 ist keine Zahl: \"" + feld +
                    "\".\rDie Datei wurde nicht gelesen.");
      continue;
    }
    ASSERT_EQ(DateiKoordinatenLesen(n, 1, 10), 0);
    ASSERT_EQ(kor.KorAnzahl(), 1);
    EXPECT_EQ(kor.KorPnr(0), "789000101");  // columns 49-52 as a number, then 54-58
    EXPECT_DOUBLE_EQ(kor.KorRechts(0), 3512345.678);
    EXPECT_DOUBLE_EQ(kor.KorHoch(0), 5678901.234);
    EXPECT_NEAR(kor.KorHoehe(0), f.z, 1e-9);
    EXPECT_TRUE(MeldungsProtokoll().empty());
  }
}

// Elcovision (code 2) and GeoMap (code 3) files read into a job: a value
// that holds a digit but is no number as a whole refuses the file naming
// the line and the field, the store as it was (before, "1234.5m" was read
// as 1234.5 and "56123O5.67" as 56123.0).
TEST_F(DialektDatei, ElcoUndGeomapWerteAlsGanzeZahlen) {
  struct Fall {
    int code;
    std::vector<std::string> zeilen;
    std::string grund;
  };
  const Fall faelle[] = {
      {2,
       {"17            123  1234.567        234.500          12.250",
        "18            123  1234.5m         234.500          12.250"},
       "Der Rechtswert in den Spalten 20-27 ist keine Zahl: \"1234.5m\"."},
      {2,
       {"17            123  1234.567        234.500         12.250",
        "18            123  1234.567        234.500         12.2S0"},
       "Die Höhe in den Spalten 50-57 ist keine Zahl: \"12.2S0\"."},
      {3,
       {"0001        47114512345.675612345.67  123.45612",
        "0001        47124512345.6756123O5.67  123.45612"},
       "Der Hochwert in den Spalten 27-36 ist keine Zahl: \"56123O5.67\"."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.grund);
    auto ordner = testsupport::FrischerOrdner("peer");
    std::string name = (ordner / "datei.txt").string(), fehler;
    ASSERT_TRUE(TextdateiSchreiben(name, f.zeilen, fehler)) << fehler;
    ZustandZuruecksetzen();
    Kor().PunktAnhaengen("alt", 1.0, 2.0, 3.0, "", Punktattribute{});
    MeldungsProtokoll().clear();
    ASSERT_EQ(DateiKoordinatenLesen(name, 0, f.code), -1);
    ASSERT_EQ(Kor().KorAnzahl(), 1);
    EXPECT_EQ(Kor().KorPnr(0), "alt");
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_EQ(MeldungsProtokoll()[0].text, "Fehler in Zeile 2 der Koordinatendatei\r" + name +
                                               "\r" + f.grund + "\rDie Datei wurde nicht gelesen.");
  }
}

TEST_F(DialektDatei, FeindlicheZeilenWerdenUebersprungenOderVerweigert) {
  const std::string megabyte(1 << 20, 'x');
  // Refused with the file: `datei` with the lines read as a job, the store
  // holding one point before.
  auto verweigert = [](const std::string& inhalt, int code) {
    auto ordner = testsupport::FrischerOrdner("feindlich");
    const std::string datei = (ordner / "datei.txt").string();
    {
      std::ofstream f(datei, std::ios::binary);
      f << inhalt;
    }
    ZustandZuruecksetzen();
    MeldungsProtokoll().clear();
    Kor().PunktAnhaengen("alt", 1.0, 2.0, 3.0, "", Punktattribute{});
    std::string n = datei;
    const bool ja = DateiKoordinatenLesen(n, 1, code) == -1 && Kor().KorAnzahl() == 1 &&
                    Kor().KorPnr(0) == "alt" && MeldungsProtokoll().size() == 1;
    EdbsSaetzeZuruecksetzen();
    return ja;
  };
  for (const Dialekt& d : Dialekte()) {
    std::vector<std::string> gut = d.zeilen(d.punkte);
    // Lines that are no line of the layout at all, and lines of the layout
    // with a field that is no number.
    std::vector<std::string> fremd = {"12", megabyte, BinaerOhneNul()};
    // Lines of another kind: refused by the Katasteramt and free-format
    // readers, passed over as an ALK comment or an EDBS record of another
    // kind.
    const bool eigeneArt = d.code == 10 || d.code == 11;
    if (!eigeneArt)
      for (const std::string& f : d.falscheArt) fremd.push_back(f);
    const std::vector<std::string> kaputt = {d.nichtNumerisch, d.sterne};
    // The KOR, Katasteramt, ALK, EDBS and free-format readers take every
    // line that is not blank (nor an ALK comment, nor an EDBS record of
    // another kind) as a line of the layout: each such line on its own
    // refuses the file. The others skip every such line.
    const bool ganzOderGar =
        d.code == 0 || d.code == 1 || d.code == 5 || d.code == 10 || d.code == 11;
    // Elcovision and GeoMap: the line with a digit in a value that is no
    // number is refused, the others are passed over.
    const bool zahlGanz = d.code == 2 || d.code == 3;
    for (const auto& [ende, name] : testsupport::kZeilenenden) {
      SCOPED_TRACE(std::string(d.name) + ", " + name);
      // GEOGRAF: a line with a digit in its first token or where the
      // Rechtswert stands is a line of the layout, refused when it is no
      // whole one; a line without (a title) is passed over.
      const bool geograf = d.code == 6;
      if (zahlGanz) {
        std::vector<std::string> zeilen = gut;
        zeilen.insert(zeilen.begin() + static_cast<long>(zeilen.size() / 2), d.nichtNumerisch);
        EXPECT_TRUE(verweigert(testsupport::ZeilenVerbinden(zeilen, ende), d.code))
            << d.nichtNumerisch;
      }
      if (ganzOderGar || geograf) {
        std::vector<std::string> feindlich = kaputt;
        if (geograf)
          feindlich.push_back("12");
        else
          feindlich.insert(feindlich.end(), fremd.begin(), fremd.end());
        for (const std::string& f : feindlich) {
          std::vector<std::string> zeilen = gut;
          zeilen.insert(zeilen.begin() + static_cast<long>(zeilen.size() / 2), f);
          EXPECT_TRUE(verweigert(testsupport::ZeilenVerbinden(zeilen, ende), d.code))
              << f.substr(0, 80);
        }
      }
      // Lines the reader passes over: blank lines everywhere; ALK comments
      // and EDBS records of other kinds; GEOGRAF title lines; for the others
      // every hostile line.
      std::vector<std::string> uebergangen = {"", "   "};
      if (eigeneArt) uebergangen.insert(uebergangen.end(), d.falscheArt.begin(), d.falscheArt.end());
      if (geograf) {
        uebergangen.insert(uebergangen.end(), {megabyte, BinaerOhneNul()});
        uebergangen.insert(uebergangen.end(), d.falscheArt.begin(), d.falscheArt.end());
      } else if (!ganzOderGar) {
        uebergangen.insert(uebergangen.end(), fremd.begin(), fremd.end());
        uebergangen.push_back(d.sterne);
      }
      PruefeDatei(d,
                  testsupport::ZeilenVerbinden(testsupport::ZwischenFeindlichen(gut, uebergangen),
                                               ende),
                  name);
    }
    // An empty file holds no points; a file of binary bytes is no text file
    // and is refused (-1, the store untouched).
    for (const std::string& inhalt : {std::string(), Binaer() + Binaer()}) {
      auto ordner = testsupport::FrischerOrdner("leer");
      std::string name = (ordner / "datei.txt").string();
      {
        std::ofstream f(name, std::ios::binary);
        f << inhalt;
      }
      EXPECT_EQ(DateiKoordinatenLesen(name, 1, d.code), inhalt.empty() ? 0 : -1) << d.name;
      EXPECT_EQ(Kor().KorAnzahl(), 0) << d.name;
    }
  }
}

}  // namespace
