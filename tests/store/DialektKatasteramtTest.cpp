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
