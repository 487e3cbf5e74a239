// The KOR line and its companions: fixed columns of the writers, the token
// reader, the Höhenliste and value lines, decimals per coordinate and the
// listing line. Expected lines are laid out by hand from the column tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "store/Bibliotheksmodul.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"

namespace {

class KorZeile : public ::testing::Test {
 protected:
  void SetUp() override {
    OptionenZuruecksetzen();
    Opt().NachkommastellenSpeichern = 3;
    Opt().Nachkommastellen = 3;
  }
  void TearDown() override { OptionenZuruecksetzen(); }
};

// One case of a whole-file check: the lines, whether the last has no line
// end, and the line refused (0: the file passes) with the start of its reason.
struct DateiFall {
  const char* name;
  std::vector<std::string> zeilen;
  bool ohneEnde;
  long zeile;         // 0: passes
  std::string grund;  // the start of the reason
};

using Dateipruefung = long (*)(const std::vector<std::string>&, bool, std::string&);

void DateiFaellePruefen(Dateipruefung pruefen, const std::vector<DateiFall>& faelle) {
  for (const DateiFall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string grund;
    EXPECT_EQ(pruefen(f.zeilen, f.ohneEnde, grund), f.zeile);
    if (f.zeile > 0) {
      EXPECT_EQ(grund.rfind(f.grund, 0), 0u) << grund;
    }
  }
}

// Columns counted from 1, inclusive.
std::string Spalten(const std::string& z, int von, int bis) {
  return z.substr(static_cast<std::size_t>(von - 1), static_cast<std::size_t>(bis - von + 1));
}

TEST_F(KorZeile, Punkt12MitDreiNachkommastellenSpaltengenau) {
  std::string z;
  UtilKorZeileFormatieren(Wert("12"), 4512345.678, 5412345.678, 0.0, "5", z);
  EXPECT_EQ(z,
            "      "
            "      12"
            "   "
            "4512345.678"
            "   "
            "5412345.678"
            " "
            "      0.000"
            "  "
            "5");
  EXPECT_EQ(Spalten(z, 1, 12), std::string(12, ' '));
  EXPECT_EQ(Spalten(z, 13, 14), "12");
  EXPECT_EQ(Spalten(z, 18, 28), "4512345.678");
  EXPECT_EQ(Spalten(z, 32, 42), "5412345.678");
  EXPECT_EQ(Spalten(z, 44, 54), "      0.000");
  EXPECT_EQ(Spalten(z, 57, 57), "5");
  EXPECT_EQ(z.size(), 57u);

  // The export entry point writes the same layout.
  std::string e;
  UtilKorExportZeile(Wert("12"), 4512345.678, 5412345.678, 0.0, "5", e);
  EXPECT_EQ(e, z);
}

TEST_F(KorZeile, SonderfaelleDesSchreibers) {
  std::string z;
  // Too large for 7 integer positions: stars in the Rechtswert field.
  UtilKorZeileFormatieren(Wert("1"), 12345678.9, 1.0, 0.0, "", z);
  EXPECT_EQ(Spalten(z, 18, 28), "*******.***");
  // An empty code leaves the line ending in the two blanks.
  EXPECT_EQ(z.substr(z.size() - 2), "  ");
  EXPECT_EQ(z.size(), 56u);

  // d = 0: every coordinate field is 8 characters and holds no point.
  Opt().NachkommastellenSpeichern = 0;
  UtilKorZeileFormatieren(Wert("3"), 4512345.678, 5412345.4, 12.0, "K", z);
  EXPECT_EQ(z,
            "      "
            "       3"
            "   "
            " 4512346"
            "   "
            " 5412345"
            " "
            "      12"
            "  "
            "K");
  Opt().NachkommastellenSpeichern = 3;

  // A number of 9 characters is written unchanged and shifts the rest by one.
  UtilKorZeileFormatieren(Wert("123456789"), 1.0, 2.0, 3.0, "X", z);
  EXPECT_EQ(Spalten(z, 7, 15), "123456789");
  EXPECT_EQ(Spalten(z, 19, 29), "      1.000");
  EXPECT_EQ(z.back(), 'X');
  EXPECT_EQ(z.size(), 58u);
}

TEST_F(KorZeile, GepruefterSchreiberVerweigertUeberlauf) {
  struct Fall {
    double r, h, z;
    bool gut;
  };
  const Fall faelle[] = {
      {4512345.678, 5412345.678, 100.0, true},
      {9999999.0, 1.0, 0.0, true},
      {-999999.0, 1.0, 0.0, true},    // the sign takes one of the 7 positions
      {10000000.0, 1.0, 0.0, false},  // 8 integer digits
      {-1000000.0, 1.0, 0.0, false},
      {1.0, 32500000.0, 0.0, false},
      {1.0, 2.0, 1e300, false},
      {1.0, 2.0, std::numeric_limits<double>::quiet_NaN(), false},
  };
  for (const Fall& f : faelle) {
    std::string z = "unverändert", m;
    int e = UtilKorZeileGeprueft(Wert("77"), f.r, f.h, f.z, "", z, m);
    if (f.gut) {
      EXPECT_EQ(e, 0);
      EXPECT_EQ(z.find('*'), std::string::npos) << z;
    } else {
      EXPECT_EQ(e, -1) << f.r << " " << f.h << " " << f.z;
      EXPECT_EQ(z, "unverändert");
      EXPECT_NE(m.find("Punkt 77"), std::string::npos) << m;
    }
  }
  // Rounding to the file's decimals may carry a value into an eighth integer
  // digit; the field would then be one character wider and every column
  // after it would move.
  struct Rundung {
    int d;
    double r, h;
    bool gut;
  };
  const Rundung rundungen[] = {
      {3, 9999999.9994, 1.0, true},   // 9999999.999
      {3, 9999999.9996, 1.0, false},  // would be 10000000.000
      {3, 1.0, -999999.9996, false},  // would be -1000000.000
      {3, 1.0, -999999.9994, true},   // -999999.999
      {4, 9999999.9996, 1.0, true},   // 9999999.9996 fits with 4 decimals
      {0, 9999999.7, 1.0, false},     // would be 10000000
      {0, 9999999.3, 1.0, true},      // 9999999
  };
  for (const Rundung& f : rundungen) {
    Opt().NachkommastellenSpeichern = f.d;
    std::string z = "unverändert", m;
    int e = UtilKorZeileGeprueft(Wert("78"), f.r, f.h, 0.0, "", z, m);
    if (f.gut) {
      ASSERT_EQ(e, 0) << f.d << " " << f.r << " " << f.h;
      // The Hochwert still ends in its column 20 + 2n (n = 8 + d).
      const std::size_t n = static_cast<std::size_t>(8 + f.d);
      EXPECT_EQ(z.size(), 23 + 3 * n) << z;  // the code would begin in 24 + 3n
      EXPECT_NE(z[6 + 8 + 3 + n + 3 + n - 1], ' ') << z;
    } else {
      EXPECT_EQ(e, -1) << f.d << " " << f.r << " " << f.h;
      EXPECT_EQ(z, "unverändert");
      EXPECT_NE(m.find("Punkt 78"), std::string::npos) << m;
    }
  }
  Opt().NachkommastellenSpeichern = 3;

  std::string z, m;
  UtilKorZeileGeprueft(Wert("A1"), 12345678.9, 1.0, 0.0, "", z, m);
  EXPECT_NE(m.find("Rechtswert 12345678.9"), std::string::npos) << m;
}

// A number with a blank or tab inside would come back from the reader as
// two tokens, every value after it shifted: the file writers refuse it,
// naming the point; blanks around it do no harm. A symbol with one inside
// is refused where the job's symbol must come back as one token, and by the
// Höhenliste writer, whose code the Höhenliste conversion carries as one
// token ("A B" would come back as "A").
TEST_F(KorZeile, GepruefteSchreiberVerweigernTrennzeichen) {
  struct Fall {
    std::string pnr, code;
    const char* meldung;  // null: written
    bool symbol;          // the symbol check refuses it
  };
  const Fall faelle[] = {
      {"AP1", "3", nullptr, false},
      {"  AP1 ", " 3 ", nullptr, false},
      {"AP 1", "3", "Punkt AP 1: Die Punktnummer \"AP 1\" enthält ein Leer- oder Tabulatorzeichen",
       false},
      {"AP\t2", "3", "Punkt AP\t2: Die Punktnummer", false},
      // An empty number leaves its columns blank: the Rechtswert (the
      // height in a Höhenliste) would come back as the number.
      {"", "3", "Ein Punkt ohne Punktnummer kann nicht in die Datei geschrieben werden", false},
      {"  \t ", "3", "Ein Punkt ohne Punktnummer", false},
      {"7", "A B", nullptr, true},
      {"7", "A\tB", nullptr, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.pnr + "|" + f.code);
    std::string m;
    EXPECT_EQ(UtilKorSymbolGeprueft(Wert(f.pnr), f.code, m), !f.symbol);
    if (f.symbol) {
      EXPECT_EQ(m, "Punkt 7: Das Symbol \"" + f.code +
                       "\" enthält ein Leer- oder Tabulatorzeichen; die Koordinatendatei trennt "
                       "ihre Felder durch Leerzeichen.");
    }
    std::string z = "unverändert";
    m.clear();
    const int kor = UtilKorZeileGeprueft(Wert(f.pnr), 4512345.678, 5612345.5, 50.0, f.code, z, m);
    std::string hz = "unverändert", hm;
    const int hli = UtilHoehenZeileGeprueft(Wert(f.pnr), 50.0, f.code, hz, hm);
    if (!f.meldung) {
      ASSERT_EQ(kor, 0) << m;
      if (f.symbol) {
        EXPECT_EQ(hli, -1);
        EXPECT_EQ(hz, "unverändert");
        EXPECT_EQ(hm, "Punkt 7: Das Symbol \"" + f.code +
                          "\" enthält ein Leer- oder Tabulatorzeichen; die Koordinatendatei "
                          "trennt ihre Felder durch Leerzeichen.");
        continue;
      }
      ASSERT_EQ(hli, 0) << hm;
      std::string pnr, code;
      double r, h, hoehe;
      ASSERT_EQ(UtilKorZeileZerlegen(z, pnr, r, h, hoehe, code), 0);
      EXPECT_EQ(pnr, "AP1");
      EXPECT_EQ(r, 4512345.678);
      EXPECT_EQ(hoehe, 50.0);
      EXPECT_EQ(code, "3");
      continue;
    }
    EXPECT_EQ(kor, -1);
    EXPECT_EQ(z, "unverändert");
    EXPECT_EQ(m.rfind(f.meldung, 0), 0u) << m;
    EXPECT_EQ(hli, -1);
    EXPECT_EQ(hz, "unverändert");
    EXPECT_EQ(hm, m);
  }
}

TEST_F(KorZeile, LeserNimmtTokens) {
  struct Fall {
    std::string zeile;
    std::string pnr;
    double r, h, z;
    std::string code, rest;
  };
  const Fall faelle[] = {
      {"1 100,5 200,25", "1", 100.5, 200.25, 0.0, "", ""},
      {"      12   4512345.678   5412345.678       0.000  5", "12", 4512345.678, 5412345.678, 0.0,
       "5", ""},
      {"12\t4512345.678\t5412345.678\t0.000\t5", "12", 4512345.678, 5412345.678, 0.0, "5", ""},
      {"A7 1 2 3.5 K9 EDBS-Rest noch", "A7", 1.0, 2.0, 3.5, "K9", "EDBS-Rest"},
      // Without a height the code is read as height and the code is empty.
      {"7 10 20 5A", "7", 10.0, 20.0, 5.0, "", ""},
      {"7 10 20 X", "7", 10.0, 20.0, 0.0, "", ""},
      // A code word as the fourth of four tokens is read as it always was.
      {"8 1 2 inf", "8", 1.0, 2.0, 0.0, "", ""},
      // NUL separates like a blank.
      {std::string("5\0"
                   "6 7 8",
                   7),
       "5", 6.0, 7.0, 8.0, "", ""},
  };
  for (const Fall& f : faelle) {
    std::string pnr, code, rest;
    double r = -1, h = -1, z = -1;
    ASSERT_EQ(UtilKorZeileZerlegenKern(f.zeile, pnr, r, h, z, code, rest), 0) << f.zeile;
    EXPECT_EQ(pnr, f.pnr) << f.zeile;
    EXPECT_DOUBLE_EQ(r, f.r) << f.zeile;
    EXPECT_DOUBLE_EQ(h, f.h) << f.zeile;
    EXPECT_DOUBLE_EQ(z, f.z) << f.zeile;
    EXPECT_EQ(code, f.code) << f.zeile;
    EXPECT_EQ(rest, f.rest) << f.zeile;
  }
}

// A line holds a point when it has a number, a Rechtswert and a Hochwert,
// however short it is; without a number in the Rechtswert or the Hochwert
// it holds none (never a point at 0), and the out-parameters stay.
TEST_F(KorZeile, PunktNurMitRechtsUndHochwert) {
  struct Fall {
    std::string zeile;
    bool punkt;
    std::string pnr;
    double r, h;
  };
  const Fall faelle[] = {
      {"1 0 0", true, "1", 0.0, 0.0},  // a local system's origin
      {"2\t5\t9", true, "2", 5.0, 9.0},
      {"3 100 0", true, "3", 100.0, 0.0},
      {"ä 2 3", true, "ä", 2.0, 3.0},
      {"4 -.5 +7,25", true, "4", -0.5, 7.25},
      // A coordinate is a number as a whole, not the number a token begins
      // with (a GSI word's "81..00+..." is no Rechtswert 81).
      {"5 12m 7", false, "", 0, 0},
      {"5 12 7x", false, "", 0, 0},
      {"6 1e400 2", false, "", 0, 0},
      {"*110001+0000000000000101 81..00+0000000045123456 82..00+0000000056123456", false, "",
       0, 0},
      {"1 ***.*** 20", false, "", 0, 0},   // a writer's overflow text
      {"1 20 ***.***", false, "", 0, 0},
      {"1 abc 5", false, "", 0, 0},
      {"1 5 abc", false, "", 0, 0},
      {"1 - 5", false, "", 0, 0},
      {"1 5 +", false, "", 0, 0},
      {"1 --1 5", false, "", 0, 0},
      {"1 5 " + std::string(400, '9'), false, "", 0, 0},  // beyond every number
      {"1 5", false, "", 0, 0},
      {"100001", false, "", 0, 0},
      {"      ", false, "", 0, 0},
      {"", false, "", 0, 0},
      // A carriage return ends a token and is not skipped: the rest is empty.
      {"11 22\r33 44", false, "", 0, 0},
      // A height that is no number as a whole gives no point either: it is
      // followed by a code, holds a decimal point, or stands in the height's
      // field of the writer's columns.
      {"9 1 2 ***.*** K", false, "", 0, 0},
      {"9 1 2 1X3.456 025", false, "", 0, 0},
      {"9 1 2 12X.456", false, "", 0, 0},
      {"          4711   4512345.678   5612345.678     123X456  ", false, "", 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    std::string pnr = "alt", code = "alt";
    double r = 9, h = 9, z = 9;
    if (f.punkt) {
      ASSERT_EQ(UtilKorZeileZerlegen(f.zeile, pnr, r, h, z, code), 0);
      EXPECT_EQ(pnr, f.pnr);
      EXPECT_EQ(r, f.r);
      EXPECT_EQ(h, f.h);
      EXPECT_EQ(z, 0.0);
      EXPECT_EQ(code, "");
    } else {
      EXPECT_EQ(UtilKorZeileZerlegen(f.zeile, pnr, r, h, z, code), -1);
      EXPECT_EQ(pnr, "alt");
      EXPECT_EQ(r, 9);
      EXPECT_EQ(h, 9);
      EXPECT_EQ(z, 9);
    }
  }
}

// The DOS end-of-file byte Ctrl-Z ends a line's data, and a file's: the
// line that holds it keeps what stands before it, the lines after it go.
TEST_F(KorZeile, StrgZBeendetDieDaten) {
  const std::string strgZ(1, '\x1a');
  std::string pnr, code, rest;
  double r = 0, h = 0, z = 0;
  ASSERT_EQ(UtilKorZeileZerlegenKern("7 1 2 3 K5" + strgZ, pnr, r, h, z, code, rest), 0);
  EXPECT_EQ(code, "K5");
  ASSERT_EQ(UtilKorZeileZerlegenKern("7 1 2 3 K5 W" + strgZ + "x", pnr, r, h, z, code, rest), 0);
  EXPECT_EQ(rest, "W");
  ASSERT_EQ(UtilKorZeileZerlegenKern("7 1 2" + strgZ + " 3 K5", pnr, r, h, z, code, rest), 0);
  EXPECT_EQ(z, 0.0);
  EXPECT_EQ(code, "");
  EXPECT_EQ(UtilKorZeileZerlegen(std::string(20, '\x1a'), pnr, r, h, z, code), -1);
  EXPECT_EQ(UtilKorZeileZerlegen("7 1" + strgZ + " 2", pnr, r, h, z, code), -1);

}

// A file's data end at a Ctrl-Z followed only by further Ctrl-Z, blanks,
// tabs and line ends; a Ctrl-Z followed by more data (two files joined, a
// stray byte) ends nothing: the file is refused at its line and keeps all
// its lines.
TEST_F(KorZeile, StrgZBeendetDieDatenNurAmEnde) {
  const std::string z(1, '\x1a');
  using Z = std::vector<std::string>;
  struct Fall {
    const char* name;
    Z zeilen;
    bool gut;
    long zeile;  // the line refused (when not gut)
    Z danach;    // the lines afterwards
    bool gefunden;
  };
  const std::vector<Fall> faelle = {
      {"am Ende, dann Leerzeilen", {"1 1 1", "2 2 2 0 X" + z + z, "", z + "  \t"}, true, 0,
       {"1 1 1", "2 2 2 0 X"}, true},
      {"eigene letzte Zeile", {"1 1 1", z}, true, 0, {"1 1 1", ""}, true},
      {"keines", {"1 1 1", "2 2 2"}, true, 0, {"1 1 1", "2 2 2"}, false},
      {"danach eine Zeile", {"1 1 1", "2 2 2 0 X" + z + z, "3 3 3", z}, false, 2,
       {"1 1 1", "2 2 2 0 X" + z + z, "3 3 3", z}, false},
      {"zwei Dateien aneinander", {"1 1 1", z + "3 3 3", "4 4 4"}, false, 2,
       {"1 1 1", z + "3 3 3", "4 4 4"}, false},
      {"mitten in der Zeile", {"1 1" + z + " 2"}, false, 1, {"1 1" + z + " 2"}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Z zeilen = f.zeilen;
    long zeile = 0;
    bool gefunden = !f.gefunden;
    EXPECT_EQ(UtilDatenende(zeilen, &zeile, &gefunden), f.gut);
    EXPECT_EQ(zeilen, f.danach);
    if (f.gut) {
      EXPECT_EQ(gefunden, f.gefunden);
    } else {
      EXPECT_EQ(zeile, f.zeile);
    }
  }
}

// The KOR lines of the file checks, laid out by hand from the writer's
// columns (d = 3): 1-6 blanks, 7-14 the number, 15-17, 18-28 Rechtswert,
// 29-31, 32-42 Hochwert, 43, 44-54 Höhe, 55-56 blanks, 57- code.
const std::string kKorA = std::string(6, ' ') + "    1001" + "   " + "4512345.678" + "   " +
                          "5612345.678" + " " + "    123.456" + "  " + "HP";
const std::string kKorB = std::string(6, ' ') + "    0815" + "   " + "    -12.500" + "   " +
                          "      7.250" + " " + "      0.000" + "  ";
// The line with decimals per coordinate (2, 4, 1): three blanks before each
// number, the Höhe with 4 integer positions.
const std::string kKorC = std::string(6, ' ') + "       4" + "   " + "4512345.68" + "   " +
                          "5412345.1000" + "   " + " 123.4" + "  " + "C";

// A KOR file is read whole or refused at the first line that is no KOR
// line (a number field that is no number as a whole, a field missing),
// holds a second point (two lines run into one), or stands in the writer's
// columns with a number that does not fill its field (cut, wrapped); the
// last line without its line end is read like any other, except that the
// number it ends with may be cut: one ending in its decimal point is, and
// in the writer's columns a height with fewer decimals than the line's
// other numbers and without the blanks after it is. Lines of other
// layouts (typed by hand), a sixth token, and a whole last line without its
// end pass.
TEST_F(KorZeile, DateiWirdGanzGeprueft) {
  ASSERT_EQ(kKorA.substr(43, 11), "    123.456");
  ASSERT_EQ(kKorB.size(), 56u);
  const char* kKeine = "Die Zeile ist keine Zeile einer Koordinatendatei: ";
  const char* kZweiter = "Die Zeile enthält einen zweiten Punkt: das Zeilenende zwischen zwei ";
  const char* kLetzteSpalten =
      "Die letzte Zeile hat kein Zeilenende und steht in den Spalten der Koordinatendatei, aber ";
  const char* kSpalten = "Die Zeile steht in den Spalten der Koordinatendatei, aber ";
  const std::string kFeldFehlt = std::string(kLetzteSpalten) + "das Feld der Höhe fehlt: die "
                                 "Datei ist vermutlich abgeschnitten.";
  const std::string kPunkt = "Die letzte Zeile hat kein Zeilenende, und ihre letzte Zahl ";
  const std::string kLeerzeichen = std::string(kLetzteSpalten) +
                                   "ihr fehlen die zwei Leerzeichen, die der Schreiber hinter "
                                   "die Höhe setzt";
  // kKorA with the height 12.5 written with one decimal (right-aligned in the
  // 9 characters of its decimals), with and without a code.
  const std::string andereDezimalen = kKorA.substr(0, 43) + "     12.5";
  const std::string kNachkomma = kKorC.substr(0, kKorC.size() - 3);  // without "  C"
  const std::vector<DateiFall> faelle = {
      {"ganz", {"1 10.000 20.000 0.000 015", "", "2 30.000 40.000 1.500 K"}, false, 0, ""},
      {"ganz, ohne Zeilenende", {kKorA, kKorB}, true, 0, ""},
      {"ganz, ohne Zeilenende und ohne die Leerzeichen am Ende", {kKorA, kKorB.substr(0, 54)},
       true, 0, ""},
      {"von Hand angehängt, ohne Zeilenende", {kKorA, "4712 4512345.5 5612345.5 124.5"}, true,
       0, ""},
      {"von Hand, ohne Zeilenende", {"1 2 3 4", "9 10 11 12", "13 14 15 16"}, true, 0, ""},
      {"sechstes Token", {"1 10 20 0 015 7", "2 10 20 0 015 VA:3 LG:1"}, false, 0, ""},
      {"Titelzeile", {"Koordinaten Projekt 7", "1 10 20 0"}, false, 1, kKeine},
      {"ohne Hochwert", {"1 10 20 0", "2 30"}, false, 2, kKeine},
      {"zwei Punkte", {"1 10 20 0 015      2 30 40 0 016"}, false, 1, kZweiter},
      {"zwei Punkte ohne Code", {"1 10 20 0 2 30 40 0"}, false, 1, kZweiter},
      // The fourth token is the height: a number as a whole, or a code word
      // of a line of four tokens (no decimal point, not in the writer's
      // height field).
      {"Höhe keine Zahl", {"1 10 20 1X3.456 025"}, false, 1,
       "Die Zeile ist keine Zeile einer Koordinatendatei: \"1X3.456\" ist keine Höhe."},
      {"Höhe mit Punkt, vier Token", {"1 10 20 123.4X6"}, false, 1, kKeine},
      {"Höhe der Sterne eines Überlaufs", {"9 1 2 ***.*** K"}, false, 1, kKeine},
      {"Höhe ohne Punkt in den Spalten des Schreibers", {kKorA.substr(0, 43) + "    123X456  "},
       false, 1, kKeine},
      {"Codewort als viertes Token", {"7 10 20 5A", "7 10 20 X"}, false, 0, ""},
      // Cut inside the Hochwert: it fills the field of its own decimals, but
      // the height the writer always writes is missing.
      {"Hochwert abgeschnitten", {kKorA, kKorB.substr(0, 40)}, true, 2, kFeldFehlt},
      {"Höhe in den Nachkommastellen abgeschnitten", {kKorB, kKorA.substr(0, 52)}, true, 2,
       (std::string(kLetzteSpalten) + "das Feld der Höhe hat nicht die 3 Nachkommastellen der "
                                      "anderen Zahlen der Zeile: \"123.4\"")},
      // "123" ends where a height of the line with decimals per coordinate
      // would end, without the two blanks after it.
      {"Höhe vor dem Punkt abgeschnitten", {kKorB, kKorA.substr(0, 50)}, true, 2, kLeerzeichen},
      {"Höhe vor dem Punkt abgeschnitten, mit Zeilenende", {kKorB, kKorA.substr(0, 49)}, false, 2,
       (std::string(kSpalten) + "das Feld der Höhe passt nicht in seine Spalten: \"12\" endet "
                                "in Spalte 49 statt in Spalte 51")},
      {"Höhe am Punkt abgeschnitten", {kKorB, kKorA.substr(0, 51)}, true, 2,
       (kPunkt + "\"123.\" endet mit ihrem Dezimalpunkt")},
      {"von Hand am Punkt abgeschnitten", {"1 2 3 4."}, true, 1,
       (kPunkt + "\"4.\" endet mit ihrem Dezimalpunkt")},
      // A height of other decimals than the line's other numbers is whole
      // with its line end or with its code; as the last line without either
      // it may be cut.
      {"andere Nachkommastellen der Höhe", {andereDezimalen, andereDezimalen + "  7"}, false, 0,
       ""},
      {"andere Nachkommastellen der Höhe, mit Code, ohne Zeilenende",
       {andereDezimalen + "  7"}, true, 0, ""},
      {"andere Nachkommastellen der Höhe, ohne Zeilenende", {andereDezimalen}, true, 1,
       (std::string(kLetzteSpalten) + "das Feld der Höhe hat nicht die 3 Nachkommastellen")},
      // Decimals per coordinate: whole with the line end or the two blanks.
      {"Nachkommastellen je Koordinate", {kKorC, kKorC}, false, 0, ""},
      {"Nachkommastellen je Koordinate, ohne Zeilenende", {kKorC, kNachkomma + "  "}, true, 0,
       ""},
      {"Nachkommastellen je Koordinate, Leerzeichen fehlen", {kKorC, kNachkomma}, true, 2,
       kLeerzeichen},
      // A file wrapped at 40 characters: the first half ends in the
      // Hochwert, the height missing.
      {"umbrochen bei 40", {kKorA.substr(0, 40), kKorA.substr(40)}, false, 1,
       (std::string(kSpalten) + "das Feld der Höhe fehlt: die Zeile ist abgeschnitten, "
                                "umbrochen oder beschädigt.")},
      {"Rechtswert mit Komma: nicht die Spalten des Schreibers",
       {kKorA.substr(0, 17) + "4512345,678" + kKorA.substr(28, 15) + "    123"}, true, 0, ""},
  };
  DateiFaellePruefen(UtilKorZeilenPruefen, faelle);
}

// A GEOGRAF file likewise: a line whose Rechtswert token holds no digit
// (outside the writer's columns) is a title line and passed over; a file
// of nothing else could not be read. The writer's columns: 6 blanks, the
// number in 8, 6 blanks, the code, then Rechtswert, Hochwert and Höhe each
// after 5 blanks in 13 characters with 4 decimals.
TEST_F(KorZeile, GeografDateiWirdGanzGeprueft) {
  const std::string g1 = std::string(6, ' ') + "    1001" + std::string(6, ' ') + "015" +
                         std::string(5, ' ') + " 4512345.1234" + std::string(5, ' ') +
                         " 5612345.6789" + std::string(5, ' ') + "     123.4560";
  const std::string g2 = std::string(6, ' ') + "    1002" + std::string(6, ' ') + "-" +
                         std::string(5, ' ') + "     -12.5000" + std::string(5, ' ') +
                         "       7.2500" + std::string(5, ' ') + "       0.0000";
  ASSERT_EQ(g1.size(), 77u);
  const char* kKeine = "Die Zeile ist keine Zeile einer GEOGRAF-Datei: ";
  const char* kLetzteSpalten =
      "Die letzte Zeile hat kein Zeilenende und steht in den Spalten der GEOGRAF-Datei, aber ";
  const std::vector<DateiFall> faelle = {
      {"ganz, ohne Zeilenende", {g1, g2}, true, 0, ""},
      {"Titelzeile", {"GEOGRAF Punkte Projekt 7", g1}, false, 0, ""},
      {"von Hand, ohne Zeilenende", {"101 7 3456789.1234 5678901.2345 12.5", "102 7 1 2"}, true, 0,
       ""},
      {"Höhe keine Zahl", {"101 7 3456789.1234 5678901.2345 abc"}, false, 1,
       "Die Zeile ist keine Zeile einer GEOGRAF-Datei: \"abc\" ist keine Höhe."},
      {"Rechtswert beschädigt", {g1, "101 7 34X6789.1234 5678901.2345 1"}, false, 2,
       "Die Zeile ist keine Zeile einer GEOGRAF-Datei: \"34X6789.1234\" ist kein Rechtswert."},
      {"Einheit hinter dem Rechtswert", {"101 7 3456789.1234m 5678901.2345 1"}, false, 1, kKeine},
      {"ohne Hochwert", {"101 7 3456789.1234"}, false, 1, kKeine},
      {"zwei Punkte", {g1 + g2}, false, 1, "Die Zeile enthält einen zweiten Punkt"},
      // Wrapped at 72 characters: the height cut to whole metres, its rest
      // on a line of its own.
      {"umbrochen bei 72", {g1.substr(0, 72), g1.substr(72), g2}, false, 1,
       "Die Zeile steht in den Spalten der GEOGRAF-Datei, aber das Feld der Höhe passt nicht in "
       "seine Spalten: \"123\" endet in Spalte 72 statt in Spalte 73: die Zeile ist "
       "abgeschnitten, umbrochen oder beschädigt."},
      {"umbrochen bei 60", {g1.substr(0, 60), g1.substr(60)}, false, 1,
       "Die Zeile steht in den Spalten der GEOGRAF-Datei, aber das Feld der Höhe fehlt"},
      {"Höhe in den Nachkommastellen abgeschnitten", {g2, g1.substr(0, 75)}, true, 2,
       (std::string(kLetzteSpalten) + "das Feld der Höhe hat nicht die 4 Nachkommastellen der "
                                      "anderen Zahlen der Zeile: \"123.45\"")},
      {"Höhe am Punkt abgeschnitten", {g2, g1.substr(0, 73)}, true, 2,
       "Die letzte Zeile hat kein Zeilenende, und ihre letzte Zahl \"123.\" endet mit ihrem "
       "Dezimalpunkt"},
      {"Code geteilt", {g1.substr(0, 22), g1.substr(22)}, false, 1,
       "Die Zeile ist keine Zeile einer GEOGRAF-Datei: der Rechtswert fehlt."},
      {"nur Titel", {"GEOGRAF Punkte", "", "Projekt 7"}, false, 1,
       "Die Datei enthält keinen Punkt des Formats GEOGRAF"},
  };
  DateiFaellePruefen(UtilGeografZeilenPruefen, faelle);
}

// A file of geographic coordinates likewise: each part a number as a whole
// with its unit mark or none; a line without digits in its latitude and
// longitude degrees (outside the writer's columns) is a title line; a file
// of nothing else could not be read.
TEST_F(KorZeile, GeographischeDateiWirdGanzGeprueft) {
  // The lines as the writer lays them out: 6 blanks, the number in 8, then
  // latitude and longitude each as 3 blanks, degrees in 3, "° ", minutes in
  // 2, "' ", seconds in 7 with 4 decimals, "''".
  const std::string a = "          4711    52° 19' 38.7278''    10° 19' 13.1048''";
  const std::string b = "            12    50°  7'  3.2500''     8° 41' 45.6789''";
  const char* kKeine = "Die Zeile ist keine Zeile einer Datei geographischer Koordinaten: ";
  const char* kZweiter = "Die Zeile enthält einen zweiten Punkt: das Zeilenende zwischen zwei ";
  const std::string kLetzteSpalten =
      "Die letzte Zeile hat kein Zeilenende und steht in den Spalten der Datei geographischer "
      "Koordinaten, aber das Feld der Sekunden der Länge ";
  // b with its last seconds written with two decimals (right-aligned in the
  // 5 characters of its decimals).
  const std::string zweiDezimalen = b.substr(0, b.size() - 9) + "45.68''";
  const std::vector<DateiFall> faelle = {
      {"ganz, ohne Zeilenende", {a, b}, true, 0, ""},
      {"Titelzeile", {"Punkt  Breite  Länge", a, "", b}, false, 0, ""},
      {"von Hand", {"1 52 30 0 13 24 0", "2 52 30 0.5 13 24 0"}, true, 0, ""},
      {"von Hand mit Zeichen", {"1 52° 30' 0'' 13° 24' 0.5''", "2 52 30' 0 13° 24 0''"}, true, 0,
       ""},
      {"Zahlen anderer Form dahinter", {"1 52 30 0 13 24 0 123.4 N", a + " 7 50 1 2 13 1"}, false,
       0, ""},
      {"Buchstabe hinter den Sekunden", {"1 52 30 0N 13 24 0"}, false, 1,
       (std::string(kKeine) + "\"0N\" ist keine Sekundenzahl der Breite.")},
      {"Sekunden beschädigt", {"1 52° 19' 52.1X05'' 13° 24' 0''"}, false, 1,
       (std::string(kKeine) + "\"52.1X05''\" ist keine Sekundenzahl der Breite.")},
      {"Minutenzeichen bei den Sekunden", {"1 52 30 0 13 24 0'"}, false, 1, kKeine},
      {"zwei Punkte", {a + b}, false, 1, kZweiter},
      {"zwei Punkte von Hand", {"1 52 30 0 13 24 0 2 52 30 0 13 24 0"}, false, 1, kZweiter},
      {"Sekunden abgeschnitten", {a, b.substr(0, b.size() - 4)}, true, 2,
       (kLetzteSpalten + "hat nicht das Zeichen \"''\" des Schreibers: \"45.67\"")},
      {"Sekunden abgeschnitten, mit Zeilenende", {a, b.substr(0, b.size() - 4)}, false, 2,
       "Die Zeile steht in den Spalten der Datei geographischer Koordinaten, aber das Feld der "
       "Sekunden der Länge hat nicht das Zeichen"},
      {"Sekundenzeichen abgeschnitten", {a, b.substr(0, b.size() - 1)}, true, 2,
       (std::string(kKeine) + "\"45.6789'\" ist keine Sekundenzahl der Länge.")},
      {"Minuten fehlen", {a, b.substr(0, b.find("8°") + 3)}, true, 2,
       (std::string(kKeine) + "die Minuten der Länge fehlen.")},
      {"Länge fehlt", {a, b.substr(0, b.find("''") + 2)}, true, 2,
       (std::string(kKeine) + "die Grad der Länge fehlen.")},
      {"Sekunden mit anderen Nachkommastellen", {a, zweiDezimalen}, false, 0, ""},
      {"Sekunden mit anderen Nachkommastellen, ohne Zeilenende", {a, zweiDezimalen}, true, 2,
       (kLetzteSpalten + "hat nicht die 4 Nachkommastellen der anderen Zahlen der Zeile")},
      {"einzige Zeile von Hand", {"1 52 30 0 13 24 0"}, true, 0, ""},
      {"einzige Zeile, Sekunden abgeschnitten", {b.substr(0, b.size() - 4)}, true, 1,
       kLetzteSpalten},
      // A line of numbers without its longitude is no title.
      {"von Hand ohne Länge", {"5 50 7 3.25", a}, false, 1,
       (std::string(kKeine) + "die Grad der Länge fehlen.")},
      {"nur Titel", {"Punkt  Breite  Länge", "Bessel, Gauß-Krüger"}, false, 1,
       "Die Datei enthält keinen Punkt des Formats geographische Koordinaten"},
  };
  DateiFaellePruefen(UtilGeoZeilenPruefen, faelle);
}

// A Höhenliste likewise: every line with a number is a point whose height
// is a number as a whole (a line of fewer than 3 characters is passed
// over); a line holding a second point (a number followed by a height of
// the line's own form) refuses the file; in the writer's columns the height
// fills its field, and as the last line without its line end it is
// followed by the two blanks the writer puts after it.
TEST_F(KorZeile, HoehenlisteWirdGanzGeprueft) {
  // As the writer lays a line out: 6 blanks, the number in 8, a blank, the
  // height in 11 with 3 decimals, 2 blanks, the code.
  const std::string a = "          1001     123.456  HP";
  const std::string b = "          0815     -12.500  AB";
  const std::string c = "          4711       0.000  ";
  const char* kKeine = "Die Zeile ist keine Zeile einer Höhenliste: ";
  const char* kZweiter = "Die Zeile enthält einen zweiten Punkt: das Zeilenende zwischen zwei ";
  const char* kLetzteSpalten =
      "Die letzte Zeile hat kein Zeilenende und steht in den Spalten der Höhenliste, aber ";
  const std::vector<DateiFall> faelle = {
      {"ganz, ohne Zeilenende", {a, c, b}, true, 0, ""},
      {"ganz, ohne Zeilenende, ohne Code", {a, b, c}, true, 0, ""},
      {"von Hand", {"1 9.95", "2 0", "3 30.5", "4 124.5"}, true, 0, ""},
      {"Komma, kurze Zeilen",
       {"12", "", "   ", "      1001    12.345", "1002 100,5"},
       false,
       0,
       ""},
      {"Code und Jahreszahl", {"101 123.456 HP 2024", "106 -0,5 K1 Rest"}, false, 0, ""},
      // A point number alone is a point without height; where the writer
      // puts its number, it is the writer's line cut before its height.
      {"Nummer ohne Höhe", {"1 9.95", "1234", "  103"}, false, 0, ""},
      {"Nummer ohne Höhe in den Spalten des Schreibers",
       {"1 9.95", "          1234"},
       false,
       2,
       "Die Zeile steht in den Spalten der Höhenliste, aber das Feld der Höhe fehlt"},
      {"Höhe der Sterne eines Überlaufs",
       {"105 ***.*** Y"},
       false,
       1,
       "Die Zeile ist keine Zeile einer Höhenliste: \"***.***\" ist keine Höhe."},
      {"Höhe beschädigt", {a, "106 1X3.456 K"}, false, 2, kKeine},
      {"zwei Punkte", {a + b}, false, 1, kZweiter},
      {"zwei Punkte, ohne Code", {c + b}, false, 1, kZweiter},
      {"Höhe in den Nachkommastellen abgeschnitten",
       {a, b.substr(0, 24)},
       true,
       2,
       (std::string(kLetzteSpalten) + "ihr fehlen die zwei Leerzeichen, die der Schreiber hinter "
                                      "die Höhe setzt")},
      {"Leerzeichen am Ende entfernt", {a, "          4711       0.000"}, true, 2, kLetzteSpalten},
      {"Höhe vor dem Punkt abgeschnitten",
       {a, b.substr(0, 22)},
       true,
       2,
       (std::string(kLetzteSpalten) + "das Feld der Höhe passt nicht in seine Spalten: \"-12\" "
                                      "endet in Spalte 22 statt in Spalte 23")},
      {"Höhe am Punkt abgeschnitten",
       {a, b.substr(0, 23)},
       true,
       2,
       "Die letzte Zeile hat kein Zeilenende, und ihre letzte Zahl \"-12.\" endet mit ihrem "
       "Dezimalpunkt"},
      {"Nummer abgeschnitten",
       {a, b.substr(0, 12)},
       true,
       2,
       (std::string(kLetzteSpalten) + "das Feld der Höhe fehlt")},
      {"Nummer ganz, ohne Höhe",
       {a, b.substr(0, 14)},
       true,
       2,
       (std::string(kLetzteSpalten) + "das Feld der Höhe fehlt")},
      {"abgeschnitten, mit Zeilenende",
       {a, b.substr(0, 12)},
       false,
       2,
       "Die Zeile steht in den Spalten der Höhenliste, aber das Feld der Höhe fehlt"},
      {"umbrochen bei 20",
       {a.substr(0, 20), a.substr(20)},
       false,
       1,
       "Die Zeile steht in den Spalten der Höhenliste, aber das Feld der Höhe passt nicht in "
       "seine Spalten: \"1\" endet in Spalte 20 statt in Spalte 23"},
      // The code is free text at the line's end: cut inside it, the line is
      // one with a shorter code.
      {"Code abgeschnitten", {a, b.substr(0, b.size() - 1)}, true, 0, ""},
  };
  DateiFaellePruefen(UtilHoehenZeilenPruefen, faelle);
}

// One rule for the lines of the KOR, Höhenliste and GEOGRAF layouts tells
// a line typed by hand from the program's own line damaged: a line typed in
// other spacing, with other decimals, commas or tabs, or a number alone in
// a Höhenliste, is read by its tokens, with the values its tokens give (by
// hand below); the writer's line with a blank or tab put into or over a
// character of one of its fields, or a foreign character in its blanks (the
// writer's line again when that character is taken out, or a digit or a
// blank put in its place), is refused naming the column.
TEST_F(KorZeile, VonHandGelesenBeschaedigtVerweigert) {
  enum Layout { Kor, Hoehen, Geograf };
  struct Fall {
    const char* name;
    Layout layout;
    std::string zeile;
    // Read: the point; refused: the start of the reason.
    std::string pnr;
    double r, h, z;
    std::string code;
    std::string grund;
  };
  // The writer's lines laid out by hand: KOR with 3 decimals (number in
  // 7-14, Rechtswert 18-28, Hochwert 32-42, Höhe 44-54, code from 57), the
  // Höhenliste (number 7-14, height 16-26, code from 29), GEOGRAF (number
  // 7-14, code from 21, each number in 13 characters after 5 blanks).
  const std::string kor4712 = std::string(10, ' ') + "4712" + "   " + "4512355.678" + "   " +
                              "5612355.678" + " " + "    124.500" + "  " + "7";
  const std::string hli4711 = std::string(10, ' ') + "4711" + " " + "    100.250" + "  ";
  const std::string geo1001 = std::string(10, ' ') + "1001" + std::string(6, ' ') + "015" +
                              std::string(5, ' ') + " 4512345.1234" + std::string(5, ' ') +
                              " 5612345.6789" + std::string(5, ' ') + "     123.4560";
  const auto mit = [](std::string z, std::size_t spalte, const std::string& was) {
    z.insert(spalte - 1, was);  // `was` then stands in column `spalte`
    return z;
  };
  const auto statt = [](std::string z, std::size_t spalte, char c) {
    z[spalte - 1] = c;
    return z;
  };
  const std::string kKor = "Die Zeile ist eine beschädigte Zeile der Koordinatendatei: ";
  const std::string kHli = "Die Zeile ist eine beschädigte Zeile der Höhenliste: ";
  const std::string kGeo = "Die Zeile ist eine beschädigte Zeile der GEOGRAF-Datei: ";
  const std::vector<Fall> faelle = {
      // Typed by hand.
      {"KOR, Nummer in den Spalten, 4 Nachkommastellen, zwei Leerzeichen", Kor,
       "          1001   4512345.1234  5612345.5678       1.2345  ", "1001", 4512345.1234,
       5612345.5678, 1.2345, "", ""},
      {"KOR, ohne Nachkommastellen, eine Spalte vor dem Schreiber", Kor,
       "      1008   4512352   5612352     100", "1008", 4512352, 5612352, 100, "", ""},
      {"KOR, Tabulatoren", Kor, "1003\t4512347.5\t5612347.25\t100.125\tK2", "1003", 4512347.5,
       5612347.25, 100.125, "K2", ""},
      {"KOR, Kommas, 5 Nachkommastellen", Kor, "  1004  4512348,12345  5612348,1  12,5  K3", "1004",
       4512348.12345, 5612348.1, 12.5, "K3", ""},
      {"KOR, des Schreibers", Kor, kor4712, "4712", 4512355.678, 5612355.678, 124.5, "7", ""},
      {"Höhenliste, Nummer in den Spalten, Höhe weiter rechts", Hoehen,
       "          0815          12  ", "0815", 0, 0, 12, "", ""},
      {"Höhenliste, Komma", Hoehen, "            A7       -3,25  X", "A7", 0, 0, -3.25, "X", ""},
      {"Höhenliste, Tabulatoren", Hoehen, "4711\t100.25\tHP", "4711", 0, 0, 100.25, "HP", ""},
      {"Höhenliste, Nummer allein", Hoehen, "  103", "103", 0, 0, 0, "", ""},
      {"Höhenliste, Nummer allein, drei Zeichen", Hoehen, "7  ", "7", 0, 0, 0, "", ""},
      {"Höhenliste, des Schreibers", Hoehen, hli4711, "4711", 0, 0, 100.25, "", ""},
      {"GEOGRAF, jede Zahl eine Spalte links", Geograf,
       std::string(10, ' ') + "4711" + std::string(6, ' ') + "025" + std::string(5, ' ') +
           "4512345.1234" + std::string(6, ' ') + "5612345.6789" + std::string(10, ' ') +
           "123.4560",
       "4711", 4512345.1234, 5612345.6789, 123.456, "025", ""},
      {"GEOGRAF, Tabulatoren und Kommas", Geograf, "1002\tK\t4512001,5\t5612001,25\t12,125", "1002",
       4512001.5, 5612001.25, 12.125, "K", ""},
      {"GEOGRAF, des Schreibers", Geograf, geo1001, "1001", 4512345.1234, 5612345.6789, 123.456,
       "015", ""},
      // The writer's line damaged.
      {"KOR, Leerzeichen im Rechtswert", Kor, mit(kor4712, 22, " "), "", 0, 0, 0, "",
       kKor + "ein Leer- oder Tabulatorzeichen in Spalte 22 teilt oder verkürzt eines ihrer "
              "Felder (\"4512 355.678\")"},
      {"KOR, Leerzeichen in der Höhe", Kor, mit(kor4712, 53, " "), "", 0, 0, 0, "",
       kKor + "ein Leer- oder Tabulatorzeichen in Spalte 53 teilt oder verkürzt eines ihrer "
              "Felder (\"124.5 00\")"},
      {"KOR, Tabulator statt einer Ziffer des Hochwerts", Kor, statt(kor4712, 35, '\t'), "", 0, 0,
       0, "", kKor + "ein Leer- oder Tabulatorzeichen in Spalte 35"},
      // (A number moved out of its columns is named as moved.)
      {"KOR, Leerzeichen in der Nummer", Kor, mit(kor4712, 13, " "), "", 0, 0, 0, "",
       "Die Felder der Zeile stehen in den Spalten der Koordinatendatei, aber hinter \"47\""},
      {"KOR, Leerzeichen statt einer Ziffer der Nummer", Kor, statt(kor4712, 12, ' '), "", 0, 0, 0,
       "",
       kKor + "ein Leer- oder Tabulatorzeichen in Spalte 12 teilt oder verkürzt eines ihrer "
              "Felder (\"4 12\")"},
      {"KOR, Leerzeichen statt der letzten Ziffer des Hochwerts", Kor, statt(kor4712, 42, ' '), "",
       0, 0, 0, "", kKor + "ein Leer- oder Tabulatorzeichen in Spalte 42"},
      {"KOR, fremdes Zeichen vor der Nummer", Kor, statt(kor4712, 3, 'X'), "", 0, 0, 0, "",
       kKor + "das Zeichen \"X\" in Spalte 3 steht zwischen ihren Feldern"},
      {"Höhenliste, Leerzeichen in der Höhe", Hoehen, mit(hli4711, 25, " "), "", 0, 0, 0, "",
       kHli + "ein Leer- oder Tabulatorzeichen in Spalte 25 teilt oder verkürzt eines ihrer "
              "Felder (\"100.2 50\")"},
      {"Höhenliste, Tabulator statt einer Ziffer der Höhe", Hoehen, statt(hli4711, 21, '\t'), "", 0,
       0, 0, "", kHli + "ein Leer- oder Tabulatorzeichen in Spalte 21"},
      {"Höhenliste, fremdes Zeichen in den Leerzeichen vor der Höhe", Hoehen,
       statt(hli4711, 17, 'X'), "", 0, 0, 0, "",
       "Die Zeile ist keine Zeile einer Höhenliste: \"X\" ist keine Höhe."},
      {"GEOGRAF, Leerzeichen im Code", Geograf, mit(geo1001, 22, " "), "", 0, 0, 0, "",
       kGeo + "ein Leer- oder Tabulatorzeichen in Spalte 22 teilt oder verkürzt eines ihrer "
              "Felder (\"0 15\")"},
      {"GEOGRAF, fremdes Zeichen zwischen Nummer und Code", Geograf, statt(geo1001, 17, 'X'), "", 0,
       0, 0, "", kGeo + "das Zeichen \"X\" in Spalte 17 steht zwischen ihren Feldern"},
      {"GEOGRAF, Leerzeichen im Hochwert", Geograf, mit(geo1001, 52, " "), "", 0, 0, 0, "",
       kGeo + "ein Leer- oder Tabulatorzeichen in Spalte 52"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string grund;
    UtilKorZeilenwerte w;
    std::string_view pnr, code;
    double hoehe = 0.0;
    UtilZeileninhalt inhalt = UtilZeileninhalt::Keiner;
    switch (f.layout) {
      case Kor:
        inhalt = UtilKorZeileLesen(f.zeile, false, w, grund);
        pnr = w.pnr;
        code = w.code;
        hoehe = w.hoehe;
        break;
      case Hoehen: {
        UtilHoehenlistenleser leser;
        inhalt = leser.Zeile(f.zeile, false, pnr, hoehe, code, grund);
        break;
      }
      case Geograf:
        inhalt = UtilGeografZeileLesen(f.zeile, false, w, grund);
        pnr = w.pnr;
        code = w.code;
        hoehe = w.hoehe;
        break;
    }
    if (!f.grund.empty()) {
      EXPECT_EQ(inhalt, UtilZeileninhalt::Fehler);
      EXPECT_EQ(grund.rfind(f.grund, 0), 0u) << grund;
      continue;
    }
    ASSERT_EQ(inhalt, UtilZeileninhalt::Punkt) << grund;
    EXPECT_EQ(pnr, f.pnr);
    EXPECT_EQ(code, f.code);
    EXPECT_EQ(hoehe, f.z);
    if (f.layout != Hoehen) {
      EXPECT_EQ(w.rechts, f.r);
      EXPECT_EQ(w.hoch, f.h);
    }
  }
}

TEST_F(KorZeile, UeberlangeZeile) {
  std::string pnr = "alt", code = "alt";
  double r = 9, h = 9, z = 9;
  // An overlong line (1 MB) is read without trouble.
  std::string lang = "4 1 2 3 K " + std::string(1 << 20, 'x');
  EXPECT_EQ(UtilKorZeileZerlegen(lang, pnr, r, h, z, code), 0);
  EXPECT_EQ(code, "K");
  // So is one after the blanks of the writer's columns, of 200000 tokens
  // of one character: no point typed by hand is looked for in its text.
  std::string woerter(10, ' ');
  woerter += "1 2 3 4 K";
  for (int i = 0; i < 200000; ++i) woerter += " x";
  UtilKorZeilenwerte w;
  std::string grund;
  ASSERT_EQ(UtilKorZeileLesen(woerter, false, w, grund), UtilZeileninhalt::Punkt) << grund;
  EXPECT_EQ(w.pnr, "1");
  EXPECT_EQ(w.hoehe, 4.0);
}

TEST_F(KorZeile, ZahlenWieBibWertAusText) {
  // Every number token reads as BibWertAusText reads it (the reader takes a
  // short cut for plain tokens).
  const std::string tokens[] = {"0",
                                "-0.000",
                                "12",
                                "-12.5",
                                "4512345.678",
                                "00012.50",
                                "1.",
                                ".5",
                                "+5",
                                "1,5",
                                "12A",
                                "1e5",
                                "-",
                                "--1",
                                "1.2.3",
                                "99999999999999999999999",
                                "1" + std::string(400, '0'),
                                "0.1",
                                "-0.30000000000000004",
                                "1234567.891",
                                "999999999999999",
                                "9999999999999999",
                                "0.000000000000001",
                                "-4512345.6785",
                                "5498765.4325",
                                "0.3",
                                "2.675",
                                "100000000000000.5",
                                "00000000000000000001.5"};
  // Tokens that are not a number as a whole: no Rechtswert, Hochwert or
  // height (a code word aside).
  const std::string keineZahl[] = {"-",   "--1",   "1" + std::string(400, '0'),
                                   "12A", "1e5",   "1.2.3"};
  for (const std::string& t : tokens) {
    std::string pnr, code;
    double r = -7, h = -7, z = -7;
    const double erwartet = BibWertAusText(t);
    const bool ohneZahl = std::find(std::begin(keineZahl), std::end(keineZahl), t) !=
                          std::end(keineZahl);
    if (ohneZahl) {
      // As the fourth of four tokens a code word without a decimal point is
      // read as it always was; one with a point is a damaged height.
      if (t.find('.') == std::string::npos) {
        ASSERT_EQ(UtilKorZeileZerlegen("P 1 2 " + t, pnr, r, h, z, code), 0) << t;
        EXPECT_EQ(z, erwartet) << t;
      } else {
        EXPECT_EQ(UtilKorZeileZerlegen("P 1 2 " + t, pnr, r, h, z, code), -1) << t;
      }
      EXPECT_EQ(UtilKorZeileZerlegen("P 1 2 " + t + " K", pnr, r, h, z, code), -1) << t;
      EXPECT_EQ(UtilKorZeileZerlegen("P " + t + " " + t + " " + t, pnr, r, h, z, code), -1) << t;
      double w = -7;
      EXPECT_EQ(UtilWertZeileZerlegen("P " + t, pnr, r, h, w, code), -1) << t;
      continue;
    }
    ASSERT_EQ(UtilKorZeileZerlegen("P 1 2 " + t, pnr, r, h, z, code), 0) << t;
    EXPECT_EQ(z, erwartet) << t;
    ASSERT_EQ(UtilKorZeileZerlegen("P " + t + " " + t + " " + t, pnr, r, h, z, code), 0) << t;
    EXPECT_EQ(r, erwartet) << t;
    EXPECT_EQ(h, erwartet) << t;
    EXPECT_EQ(std::signbit(r), std::signbit(erwartet)) << t;
    EXPECT_EQ(z, erwartet) << t;
    double w = -7;
    ASSERT_EQ(UtilWertZeileZerlegen("P " + t, pnr, r, h, w, code), 0);
    EXPECT_EQ(w, erwartet) << t;
  }
}

TEST_F(KorZeile, GeschriebenUndGelesenGibtDieGerundetenWerte) {
  const double werte[][3] = {
      {4512345.6785, 5412345.0004, 312.0456}, {-999.9, 0.0, 0.0}, {0.0005, -0.0004, 9999.999}};
  const double erwartet[][3] = {
      {4512345.679, 5412345.000, 312.046}, {-999.9, 0.0, 0.0}, {0.001, -0.0, 9999.999}};
  for (int i = 0; i < 3; ++i) {
    std::string z;
    UtilKorZeileFormatieren(Wert("P" + std::to_string(i)), werte[i][0], werte[i][1], werte[i][2],
                            "S", z);
    std::string pnr, code;
    double r, h, hz;
    ASSERT_EQ(UtilKorZeileZerlegen(z, pnr, r, h, hz, code), 0);
    EXPECT_EQ(pnr, "P" + std::to_string(i));
    EXPECT_DOUBLE_EQ(r, erwartet[i][0]) << z;
    EXPECT_DOUBLE_EQ(h, erwartet[i][1]) << z;
    EXPECT_DOUBLE_EQ(hz, erwartet[i][2]) << z;
    EXPECT_EQ(code, "S");
  }
}

// The checked Höhenliste line: the height's field holds 7 integer places
// with the sign, also after rounding to the decimals.
TEST_F(KorZeile, HoehenlisteGeprueft) {
  struct Fall {
    double hoehe;
    const char* feld;  // null: refused
  };
  const Fall faelle[] = {{123.4567, "    123.457"},  {0.0, "      0.000"},
                         {-999999.5, "-999999.500"}, {9999999.9994, "9999999.999"},
                         {9999999.9996, nullptr},    {-1000000.0, nullptr},
                         {std::nan(""), nullptr},    {1e300, nullptr}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.hoehe);
    std::string z = "vorher", meldung;
    const int e = UtilHoehenZeileGeprueft(Wert("7"), f.hoehe, "K1", z, meldung);
    if (f.feld) {
      ASSERT_EQ(e, 0) << meldung;
      EXPECT_EQ(z, std::string("             7 ") + f.feld + "  K1");
    } else {
      EXPECT_EQ(e, -1);
      EXPECT_EQ(z, "vorher");
      EXPECT_EQ(meldung.rfind("Punkt 7: Höhe ", 0), 0u) << meldung;
    }
  }
}

TEST_F(KorZeile, HoehenlisteUndWertzeile) {
  std::string z;
  UtilHoehenZeileFormatieren(Wert("7"), 4512345.0, 5412345.0, 123.4567, "K1", z);
  EXPECT_EQ(z,
            "      "
            "       7"
            " "
            "    123.457"
            "  "
            "K1");
  EXPECT_EQ(Spalten(z, 16, 26), "    123.457");

  std::string pnr, code = "alt";
  double r = 5, h = 5, w = 0;
  ASSERT_EQ(UtilWertZeileZerlegen(z, pnr, r, h, w, code), 0);
  EXPECT_EQ(pnr, "7");
  EXPECT_DOUBLE_EQ(w, 123.457);
  EXPECT_EQ(r, 0.0);
  EXPECT_EQ(h, 0.0);
  EXPECT_EQ(code, "");  // the code of a Höhenliste line is not read back

  EXPECT_EQ(UtilWertZeileZerlegen("1 2,5", pnr, r, h, w, code), 0);
  EXPECT_DOUBLE_EQ(w, 2.5);
  pnr = "alt";
  EXPECT_EQ(UtilWertZeileZerlegen("12", pnr, r, h, w, code), -1);
  EXPECT_EQ(pnr, "alt");
}

TEST_F(KorZeile, NachkommaProKoordinate) {
  std::string z;
  UtilKorZeileNachkomma(Wert("4"), 4512345.6789, 2, 5412345.1, 4, 12345.6, 1, "C", z);
  EXPECT_EQ(z,
            "      "
            "       4"
            "   "
            "4512345.68"
            "   "
            "5412345.1000"
            "   "
            "****.*"
            "  "
            "C");
  UtilKorZeileNachkomma(Wert("4"), 1.0, 0, 2.0, 0, 9999.0, 2, "", z);
  EXPECT_EQ(z,
            "      "
            "       4"
            "   "
            "       1"
            "   "
            "       2"
            "   "
            "9999.00"
            "  ");
}

TEST_F(KorZeile, Listenzeile) {
  std::string z;
  UtilListenZeileFormatieren(Wert("5"), 1.5, 2.5, 3.25, "7", Wert(), Wert(), z);
  EXPECT_EQ(z,
            "      "
            "       5"
            " "
            "      1.500"
            " "
            "      2.500"
            "  "
            "   3.250"
            " "
            "      "
            " "
            "      "
            " "
            "7");

  struct Fall {
    Wert ds, dh;
    std::string ende;
  };
  const Fall faelle[] = {
      {Wert(0.0), Wert(0.0), "  0.000  0.000 7"},
      {Wert(0.004), Wert(-0.012), "  0.004 -0.012 7 ***"},
      {Wert(12.5), Wert(0.5), "  *.***  0.500 7 ***"},
      {Wert(), Wert(10.0), "         *.*** 7"},
  };
  for (const Fall& f : faelle) {
    UtilListenZeileFormatieren(Wert("5"), 1.5, 2.5, 3.25, "7", f.ds, f.dh, z);
    ASSERT_GE(z.size(), f.ende.size());
    EXPECT_EQ(z.substr(z.size() - f.ende.size()), f.ende) << z;
  }
  EXPECT_EQ(std::string(kListenUeberschrift),
            "      Punktnr.     Rechts        Hoch      Hoehe   ds     dH   Sy Bem.");

  // A negative decimal count (a hand-edited setting) must not break the
  // line: the absent ds and dH give no blanks then, and the code still ends it.
  Opt().Nachkommastellen = -5;
  ASSERT_NO_THROW(UtilListenZeileFormatieren(Wert("5"), 1.5, 2.5, 3.25, "7", Wert(), Wert(), z));
  EXPECT_EQ(z.back(), '7');
}

TEST_F(KorZeile, NachkommaGeprueftVerweigertWasNichtPasst) {
  struct Fall {
    double r, h, z;
    int dR, dH, dZ;
    const char* zeile;  // empty: refused
  };
  const Fall faelle[] = {
      // 6 blanks, number (8), 3 blanks, R (7 + d), 3 blanks, H (7 + d), 3 blanks, Höhe (4 + d).
      {3456789.123, 5678901.567, 12.4, 0, 0, 0,
       "             1    3456789    5678902      12  015"},
      {2000.0, 4000.5, 0.0, 3, 2, 1, "             1      2000.000      4000.50      0.0  015"},
      {9999999.4, 1, 1, 0, 0, 0, "             1    9999999          1       1  015"},
      {9999999.6, 1, 1, 0, 0, 0, ""},    // rounds to 8 places
      {34567891.23, 1, 1, 3, 3, 3, ""},  // a factor of 10
      {1, 1, 9999.9, 3, 3, 0, ""},       // Höhe: 4 places only
      {1, 1, -999.4, 3, 3, 0, "             1         1.000         1.000    -999  015"},
  };
  for (const Fall& f : faelle) {
    std::string z = "vorher", meldung;
    const int r = UtilKorZeileNachkommaGeprueft(Wert("1"), f.r, f.dR, f.h, f.dH, f.z, f.dZ, "015",
                                                z, meldung);
    if (std::string(f.zeile).empty()) {
      EXPECT_EQ(r, -1) << f.r << " " << f.z;
      EXPECT_EQ(z, "vorher");
      EXPECT_NE(meldung.find("Punkt 1"), std::string::npos);
      // The field's own limit: 4 places for the height, 7 for the coordinates.
      EXPECT_NE(meldung.find(f.z == 9999.9 ? "höchstens 4 Stellen" : "höchstens 7 Stellen"),
                std::string::npos)
          << meldung;
    } else {
      EXPECT_EQ(r, 0);
      EXPECT_EQ(z, f.zeile);
    }
  }
}

}  // namespace
