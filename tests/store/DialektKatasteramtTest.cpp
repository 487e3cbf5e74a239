// Katasteramt LFS/ASC lines, the ALK variant and ALK lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/DialektKatasteramt.h"
#include "store/DialektSpalten.h"

namespace {

struct Punkt {
  std::string pnr;
  double r, h, z;
};

TEST(DialektKatasteramt, ZeileMitHoeheSpaltengenau) {
  std::string kuerzel = "ABCDE", zeile, fehler;
  ASSERT_EQ(
      UtilKatasterZeileFormatieren("1", 477123.456, 5612345.678, 123.45, kuerzel, zeile, &fehler),
      0);
  EXPECT_EQ(kuerzel, "ABCD");  // cut in the caller's variable
  // 1-10 R, 11-21 H, 22-30 Höhe, 31-34 blanks, 35-38 abbreviation, 39-46 number, trailer
  EXPECT_EQ(zeile,
            "477123.456"
            "5612345.678"
            "  123.450"
            "    "
            "ABCD"
            "       1"
            " 2 1   1");
  EXPECT_EQ(zeile.size(), 54u);
}

TEST(DialektKatasteramt, ZeileOhneHoeheUndKurzesKuerzel) {
  std::string kuerzel = "XY", zeile;
  ASSERT_EQ(UtilKatasterZeileFormatieren("17", 1.5, 2.25, 0.0, kuerzel, zeile), 0);
  EXPECT_EQ(zeile,
            "     1.500"
            "      2.250"
            "         "
            "    "
            "XY  "
            "      17"
            " 2     1");
  std::string pnr, code, f48, f50, f52;
  double r, h, z = -1;
  ASSERT_EQ(UtilKatasterZeileZerlegen(zeile, pnr, r, h, z, code, f48, f50, f52, false), 0);
  EXPECT_EQ(z, 0.0);
  EXPECT_EQ(f48, "2");
  EXPECT_EQ(f50, " ");
  EXPECT_EQ(f52, " ");
}

TEST(DialektKatasteramt, KlassennummerGibtCode) {
  struct Fall {
    std::string pnr;
    const char* ohneSchalter;
    const char* mitSchalter;
  };
  const Fall faelle[] = {{"1", "025", "015"},  {"1500", "035", "035"}, {"2000", "015", "015"},
                         {"12", "025", "025"}, {"9", "025", "015"},    {"499", "025", "025"}};
  for (const Fall& f : faelle) {
    std::string k = "", zeile;
    ASSERT_EQ(UtilKatasterZeileFormatieren(f.pnr, 10, 20, 0, k, zeile), 0);
    std::string pnr, code, a, b, c;
    double r, h, z;
    ASSERT_EQ(UtilKatasterZeileZerlegen(zeile, pnr, r, h, z, code, a, b, c, false), 0);
    EXPECT_EQ(code, f.ohneSchalter) << f.pnr;
    ASSERT_EQ(UtilKatasterZeileZerlegen(zeile, pnr, r, h, z, code, a, b, c, true), 0);
    EXPECT_EQ(code, f.mitSchalter) << f.pnr;
    EXPECT_EQ(pnr, f.pnr);
  }
}

TEST(DialektKatasteramt, VolleHochwerteUndHoehenUeber1000BleibenErhalten) {
  std::string k, zeile;
  ASSERT_EQ(UtilKatasterZeileFormatieren("5", 477123.456, 5612345.678, 1234.5, k, zeile), 0);
  std::string pnr, code, a, b, c;
  double r, h, z;
  ASSERT_EQ(UtilKatasterZeileZerlegen(zeile, pnr, r, h, z, code, a, b, c, false), 0);
  EXPECT_DOUBLE_EQ(h, 5612345.678);
  EXPECT_DOUBLE_EQ(z, 1234.5);
}

TEST(DialektKatasteramt, Laenge34Und35) {
  std::string pnr = "x", code, a, b, c;
  double r = 7, h = 7, z = 7;
  // 34 and 35 characters with a position: a point line cut before its
  // number (which stands in 39-46), refused; nothing is assigned. A line
  // too short for the layout is never passed over in silence.
  std::string zeile = "  1000.000   2000.000    10.000   ";  // 34 characters
  ASSERT_EQ(zeile.size(), 34u);
  EXPECT_EQ(UtilKatasterZeileZerlegen(zeile, pnr, r, h, z, code, a, b, c, false),
            kDialektAbgeschnitten);
  EXPECT_EQ(pnr, "x");
  EXPECT_EQ(r, 7);
  zeile += " ";
  EXPECT_EQ(UtilKatasterZeileZerlegen(zeile, pnr, r, h, z, code, a, b, c, false),
            kDialektAbgeschnitten);
  EXPECT_EQ(pnr, "x");
  EXPECT_EQ(r, 7);
  // With its number the line parses.
  zeile += "   " + std::string("   12345");
  ASSERT_EQ(UtilKatasterZeileZerlegen(zeile, pnr, r, h, z, code, a, b, c, false), 0);
  EXPECT_EQ(pnr, "12345");
  EXPECT_DOUBLE_EQ(r, 1000.0);
  EXPECT_DOUBLE_EQ(h, 2000.0);
  EXPECT_DOUBLE_EQ(z, 10.0);
}

TEST(DialektKatasteramt, WertDerNichtPasstStopptMitMeldung) {
  std::string k = "A", zeile = "alt", fehler;
  // A full Gauss-Krüger Rechtswert needs 7 integer positions, the line has 6.
  EXPECT_EQ(UtilKatasterZeileFormatieren("77", 4477123.456, 5612345.678, 0, k, zeile, &fehler), -1);
  EXPECT_EQ(zeile, "");
  EXPECT_NE(fehler.find("Punkt 77"), std::string::npos);
  EXPECT_NE(fehler.find("Rechtswert"), std::string::npos);
  EXPECT_EQ(UtilKatasterZeileFormatieren("123456789", 1, 2, 0, k, zeile, &fehler), -1);
  EXPECT_NE(fehler.find("Punktnummer"), std::string::npos);
  EXPECT_EQ(UtilKatasterZeileFormatieren("8", 1, 2, 123456.0, k, zeile, &fehler), -1);
  EXPECT_NE(fehler.find("Höhe"), std::string::npos);
}

TEST(DialektKatasteramt, RundreiseMehrererPunkte) {
  const std::vector<Punkt> punkte = {{"1", 477123.456, 5612345.678, 123.45},
                                     {"A12", 12.0, 5000000.001, 0.0},
                                     {"99999999", -12.5, 0.5, -3.25},
                                     {"Pkt1", 999999.999, 9999999.999, 99999.999},
                                     {"Pä1", 1.0, 2.0, 3.0}};
  for (const Punkt& p : punkte) {
    std::string k = "Fü", zeile;
    ASSERT_EQ(UtilKatasterZeileFormatieren(p.pnr, p.r, p.h, p.z, k, zeile), 0) << p.pnr;
    std::string pnr, code, a, b, c;
    double r, h, z;
    ASSERT_EQ(UtilKatasterZeileZerlegen(zeile, pnr, r, h, z, code, a, b, c, false), 0);
    EXPECT_EQ(pnr, p.pnr);
    EXPECT_DOUBLE_EQ(r, p.r);
    EXPECT_DOUBLE_EQ(h, p.h);
    EXPECT_DOUBLE_EQ(z, p.z);
  }
}

TEST(DialektKatasteramt, AlkVarianteSetztPunktnummerAusDreiTeilenZusammen) {
  // R field "4512345.67" (2-3 = "51"), H field "5612345.67" (13-14 = "61"),
  // class digit 1 in column 41, number 0123 in 43-46.
  std::string zeile =
      "4512345.67 5612345.67   12.345"
      "          "
      "1 0123 2 1 1";
  ASSERT_GE(zeile.size(), 35u);
  std::string pnr, code, f48, f50, f52;
  double r, h, z;
  ASSERT_EQ(UtilAlkKatasterZeileZerlegen(zeile, pnr, r, h, z, code, f48, f50, f52), 0);
  EXPECT_EQ(pnr, "51610123");
  EXPECT_EQ(code, "015");
  EXPECT_DOUBLE_EQ(r, 4512345.67);
  EXPECT_DOUBLE_EQ(h, 5612345.67);
  EXPECT_DOUBLE_EQ(z, 12.345);
  EXPECT_EQ(f48, "2");
  EXPECT_EQ(f50, "1");
  EXPECT_EQ(f52, "1");
}

TEST(DialektAlk, ZeileSpaltengenau) {
  Punktattribute a;
  a.Punktstatus = 1;
  a.Vermarkungsart = 12;
  a.Lagestatus = "100";
  a.Lagegenauigkeit = "3";
  std::string zeile;
  ASSERT_EQ(UtilAlkZeileFormatieren("123", 4512345.678, 5612345.678, a, zeile), 0);
  EXPECT_EQ(zeile,
            "100"
            " "
            "45590000000123"
            " "
            "012"
            " "
            "4512345.678"
            " "
            "5612345.678" +
                std::string(15, ' ') +
                "1"
                " "
                "3");
  ASSERT_EQ(UtilAlkZeileFormatieren("1234567", 1, 2, a, zeile), 0);
  EXPECT_EQ(zeile.substr(4, 14), "45590001234567");
}

TEST(DialektAlk, RundreiseBehaeltNummerUndAttribute) {
  struct Fall {
    std::string pnr;
    int status, va;
    std::string ls, lg;
  };
  const Fall faelle[] = {{"123", 1, 12, "100", "3"},
                         {"1234567", 0, 0, "", ""},
                         {"0", 9, 999, "7", "12"},
                         {"1234567890", 2, 5, "120", "1"}};
  for (const Fall& f : faelle) {
    Punktattribute a;
    a.Punktstatus = static_cast<std::int16_t>(f.status);
    a.Vermarkungsart = static_cast<std::int16_t>(f.va);
    a.Lagestatus = f.ls;
    a.Lagegenauigkeit = f.lg;
    std::string zeile;
    ASSERT_EQ(UtilAlkZeileFormatieren(f.pnr, 4512345.678, 5612345.001, a, zeile), 0) << f.pnr;
    std::string pnr, code;
    double r, h, z = 5;
    DateiAttributtexte t;
    ASSERT_EQ(UtilAlkZeileZerlegen(zeile, pnr, r, h, z, code, t), 0) << zeile;
    EXPECT_EQ(pnr, f.pnr);
    EXPECT_DOUBLE_EQ(r, 4512345.678);
    EXPECT_DOUBLE_EQ(h, 5612345.001);
    EXPECT_EQ(z, 0.0);
    EXPECT_EQ(code, "2");
    EXPECT_EQ(std::stoi(t.punktstatus), f.status);
    EXPECT_EQ(std::stoi(t.vermarkungsart), f.va);
    EXPECT_EQ(std::stoi(t.lagestatus), f.ls.empty() ? 0 : std::stoi(f.ls));
    EXPECT_EQ(t.lagegenauigkeit, f.lg);
  }
}

TEST(DialektAlk, LeseregelnUndVerweigerteWerte) {
  std::string pnr, code;
  double r, h, z;
  DateiAttributtexte t;
  EXPECT_EQ(UtilAlkZeileZerlegen("#" + std::string(100, ' '), pnr, r, h, z, code, t), -1);
  Punktattribute a;
  std::string zeile, fehler;
  ASSERT_EQ(UtilAlkZeileFormatieren("5", 1, 2, a, zeile), 0);
  // The Lagegenauigkeit of column 64 is free text an editor may trim when
  // it is empty: the line is whole up to its Punktstatus in column 62. One
  // that ends before is cut.
  ASSERT_EQ(UtilAlkZeileZerlegen(zeile.substr(0, 62), pnr, r, h, z, code, t), 0);
  EXPECT_EQ(pnr, "5");
  EXPECT_EQ(t.lagegenauigkeit, "");
  std::string grund;
  EXPECT_EQ(UtilAlkZeileZerlegen(zeile.substr(0, 61), pnr, r, h, z, code, t, &grund),
            kDialektAbgeschnitten);
  EXPECT_EQ(grund, "Die Zeile endet nach 61 Zeichen, vor dem Ende des Punktstatus in Spalte 62.");
  EXPECT_EQ(UtilAlkZeileFormatieren("12A", 1, 2, a, zeile, &fehler), -1);
  EXPECT_NE(fehler.find("Punkt 12A"), std::string::npos);
  EXPECT_EQ(UtilAlkZeileFormatieren("12345678901", 1, 2, a, zeile, &fehler), -1);
  a.Punktstatus = 10;
  EXPECT_EQ(UtilAlkZeileFormatieren("1", 1, 2, a, zeile, &fehler), -1);
  a.Punktstatus = 0;
  EXPECT_EQ(UtilAlkZeileFormatieren("1", 12345678.0, 2, a, zeile, &fehler), -1);
  EXPECT_EQ(zeile, "");
}

}  // namespace

namespace {

// What a line reader of the three layouts made of a line: its result, the
// point and the reason of a refusal.
struct Gelesen {
  int ergebnis = 0;
  std::string pnr, code, grund;
  double r = 0, h = 0, z = 0;
  std::string lagestatus, vermarkungsart;
};

enum class Leser { Kataster, AlkVariante, Alk };

Gelesen Lesen(Leser leser, const std::string& zeile) {
  Gelesen g;
  std::string f48, f50, f52;
  DateiAttributtexte t;
  switch (leser) {
    case Leser::Kataster:
      g.ergebnis = UtilKatasterZeileZerlegen(zeile, g.pnr, g.r, g.h, g.z, g.code, f48, f50, f52,
                                             false, &g.grund);
      break;
    case Leser::AlkVariante:
      g.ergebnis = UtilAlkKatasterZeileZerlegen(zeile, g.pnr, g.r, g.h, g.z, g.code, f48, f50, f52,
                                                &g.grund);
      break;
    case Leser::Alk:
      g.ergebnis = UtilAlkZeileZerlegen(zeile, g.pnr, g.r, g.h, g.z, g.code, t, &g.grund);
      g.lagestatus = t.lagestatus;
      g.vermarkungsart = t.vermarkungsart;
      break;
  }
  return g;
}

// The reason of a number field whose last column is blank while it begins
// with its number.
std::string NichtBisZumEnde(const std::string& was, const std::string& spalten,
                            const std::string& bis, const std::string& feld) {
  return was + " in den Spalten " + spalten + " reicht nicht bis Spalte " + bis + ": \"" + feld +
         "\" (die Zahl steht rechtsbündig in ihren Spalten; ihr fehlt die letzte Ziffer, oder sie "
         "ist verschoben).";
}

}  // namespace

// The numbers and point numbers of the three cadastral-office layouts
// stand right-aligned in their columns, as the writers put them. Lines
// typed by hand or written by another program with fewer decimals (or
// none, or a decimal comma), right-aligned, read as they stand; so do a
// full Hochwert from column 11 and a height of 1000 m or more from column
// 22 in the ALK variant (its Hochwert and Höhe columns are those of the
// Katasteramt line). A field whose last column is blank has lost its last
// digit ("512345.67 " is 512345.678 without its 8), a point number with a
// blank inside holds a foreign character in its blanks ("X      1") or lost
// a digit: such a line is refused with the reason, nothing read from it.
TEST(DialektKatasteramt, RechtsbuendigeFelderGelesenVerschobeneVerweigert) {
  struct Fall {
    const char* name;
    Leser leser;
    std::string zeile;
    Gelesen erwartet;  // result 0: the point; else the reason
  };
  // Katasteramt: 1-10 R, 11-21 H, 22-30 Höhe, 31-34 blanks, 35-38 "FFM ",
  // 39-46 the number, " 2 1   1".
  auto lfs = [](const std::string& r, const std::string& h, const std::string& z,
                const std::string& pnr) {
    EXPECT_EQ(r.size() + h.size() + z.size() + pnr.size(), 38u);
    return r + h + z + "    FFM " + pnr + " 2 1   1";
  };
  // ALK: Lagestatus 1-3, identifier 5-18, Vermarkungsart 20-22, R 24-34,
  // H 36-46, 15 blanks, Punktstatus 62, Lagegenauigkeit 64.
  auto alk = [](const std::string& ls, const std::string& va, const std::string& r,
                const std::string& h) {
    EXPECT_EQ(ls.size() + va.size() + r.size() + h.size(), 28u);
    return ls + " 45590000004711 " + va + " " + r + " " + h + std::string(15, ' ') + "1 2";
  };
  const auto punkt = [](const char* pnr, double r, double h, double z, const char* code) {
    Gelesen g;
    g.pnr = pnr;
    g.r = r;
    g.h = h;
    g.z = z;
    g.code = code;
    return g;
  };
  const auto verweigert = [](const std::string& grund) {
    Gelesen g;
    g.ergebnis = kDialektUnlesbar;
    g.grund = grund;
    return g;
  };
  const Fall faelle[] = {
      // Read as they stand.
      {"LFS, zwei Nachkommastellen", Leser::Kataster,
       lfs(" 512345.67", " 5612345.67", "   123.45", "    4711"),
       punkt("4711", 512345.67, 5612345.67, 123.45, "035")},
      {"LFS, ohne Nachkommastellen", Leser::Kataster,
       lfs("    512345", "    5612345", "      123", "  100123"),
       punkt("100123", 512345.0, 5612345.0, 123.0, "025")},
      {"LFS, Dezimalkomma, ohne Höhe", Leser::Kataster,
       lfs("512345,678", "5612345,678", "         ", "    100A"),
       punkt("100A", 512345.678, 5612345.678, 0.0, "015")},
      {"ALK-Variante wie die Katasteramtzeile", Leser::AlkVariante,
       "512345.6785612345.678  123.450          1 0123 2 1 1",
       punkt("12120123", 512345.678, 5612345.678, 123.45, "015")},
      {"ALK-Variante, Höhe ab Spalte 22", Leser::AlkVariante,
       "4512355.67 5612355.67 1234.500          3 4711 2   1",
       punkt("51614711", 4512355.67, 5612355.67, 1234.5, "035")},
      {"ALK, weniger Nachkommastellen", Leser::Alk, alk("120", "  7", " 4512345.68", "  5612345.7"),
       punkt("4711", 4512345.68, 5612345.7, 0.0, "2")},
      // The last digit lost.
      {"LFS, Rechtswert ohne letzte Ziffer", Leser::Kataster,
       lfs("512345.67 ", "5612345.678", "  123.450", "    4711"),
       verweigert(NichtBisZumEnde("Der Rechtswert", "1-10", "10", "512345.67 "))},
      {"LFS, Hochwert ohne letzte Ziffer", Leser::Kataster,
       lfs("512345.678", "5612345.67 ", "  123.450", "    4711"),
       verweigert(NichtBisZumEnde("Der Hochwert", "11-21", "21", "5612345.67 "))},
      {"LFS, Höhe ohne letzte Ziffer", Leser::Kataster,
       lfs("512345.678", "5612345.678", " 1234.50 ", "    4711"),
       verweigert(NichtBisZumEnde("Die Höhe", "22-30", "30", " 1234.50 "))},
      {"ALK-Variante, Rechtswert ohne letzte Ziffer", Leser::AlkVariante,
       "4512355.6  5612355.67    12.05          3 4711 2   1",
       verweigert(NichtBisZumEnde("Der Rechtswert", "1-10", "10", "4512355.6 "))},
      {"ALK, Rechtswert ohne letzte Ziffer", Leser::Alk,
       alk("120", "007", "4512345.67 ", "5612345.678"),
       verweigert(NichtBisZumEnde("Der Rechtswert", "24-34", "34", "4512345.67 "))},
      {"ALK, Hochwert ohne letzte Ziffer", Leser::Alk,
       alk("120", "007", "4512345.678", "5612345.67 "),
       verweigert(NichtBisZumEnde("Der Hochwert", "36-46", "46", "5612345.67 "))},
      {"ALK, Vermarkungsart ohne letzte Ziffer", Leser::Alk,
       alk("120", "00 ", "4512345.678", "5612345.678"),
       verweigert(NichtBisZumEnde("Die Vermarkungsart", "20-22", "22", "00 "))},
      {"ALK, Lagestatus ohne letzte Ziffer", Leser::Alk,
       alk("12 ", "007", "4512345.678", "5612345.678"),
       verweigert("Der Lagestatus steht nicht als ein Wort rechtsbündig in den Spalten 1-3: "
                  "\"12 \".")},
      // The point number with a foreign character in its blanks, or a
      // digit lost.
      {"LFS, X in den Leerzeichen der Punktnummer", Leser::Kataster,
       lfs("512345.678", "5612345.678", "  123.450", "X      1"),
       verweigert("Die Punktnummer steht nicht als ein Wort rechtsbündig in den Spalten 39-46: "
                  "\"X      1\".")},
      {"LFS, Punktnummer ohne letzte Ziffer", Leser::Kataster,
       lfs("512345.678", "5612345.678", "  123.450", "1001234 "),
       verweigert("Die Punktnummer steht nicht als ein Wort rechtsbündig in den Spalten 39-46: "
                  "\"1001234 \".")},
      {"LFS, Leerzeichen in der Punktnummer", Leser::Kataster,
       lfs("512345.678", "5612345.678", "  123.450", "1001 345"),
       verweigert("Die Punktnummer steht nicht als ein Wort rechtsbündig in den Spalten 39-46: "
                  "\"1001 345\".")},
      {"ALK-Variante, Nummer ohne letzte Ziffer", Leser::AlkVariante,
       "4512355.67 5612355.67    12.05          3 471  2   1",
       verweigert("Die Punktnummer aus den Spalten 2-3, 13-14 und 43-46 ist keine Zahl aus 8 "
                  "Ziffern: \"5161471 \".")},
      {"ALK-Variante, X vor dem Hochwert", Leser::AlkVariante,
       "4512355.67X5612355.67    12.05          3 4711 2   1",
       verweigert("Der Hochwert in den Spalten 11-21 ist keine Zahl: \"X5612355.67\".")},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Gelesen g = Lesen(f.leser, f.zeile);
    ASSERT_EQ(g.ergebnis, f.erwartet.ergebnis) << g.grund;
    EXPECT_EQ(g.grund, f.erwartet.grund);
    if (g.ergebnis != 0) continue;
    EXPECT_EQ(g.pnr, f.erwartet.pnr);
    EXPECT_DOUBLE_EQ(g.r, f.erwartet.r);
    EXPECT_DOUBLE_EQ(g.h, f.erwartet.h);
    EXPECT_DOUBLE_EQ(g.z, f.erwartet.z);
    EXPECT_EQ(g.code, f.erwartet.code);
  }
}
