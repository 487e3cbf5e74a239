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

// The reason of a number field that lost its last digit beside the
// line's coordinates, which stand right-aligned with `stellen`.
std::string OhneLetzteZiffer(const std::string& was, const std::string& spalten,
                             const std::string& bis, const std::string& feld,
                             const std::string& stellen) {
  return was + " in den Spalten " + spalten + " reicht nicht bis Spalte " + bis + ": \"" + feld +
         "\" (die letzte Ziffer fehlt: die Koordinaten der Zeile stehen rechtsbündig " + stellen +
         ").";
}

// The reason of a word field that lost its last character.
std::string OhneLetztesZeichen(const std::string& was, const std::string& spalten,
                               const std::string& bis, const std::string& feld,
                               const std::string& weil) {
  return was + " in den Spalten " + spalten + " reicht nicht bis Spalte " + bis + ": \"" + feld +
         "\" (das letzte Zeichen fehlt: " + weil + ").";
}

std::string KeinEinzelnesWort(const std::string& was, const std::string& spalten,
                              const std::string& feld) {
  return was + " in den Spalten " + spalten + " ist kein einzelnes Wort: \"" + feld +
         "\" (Punktnummern und Codes enthalten keine Leerzeichen).";
}

}  // namespace

// The numbers and point numbers of the three cadastral-office layouts are
// read as the layout reads them, wherever they stand in their columns:
// lines typed by hand or written by another program, left-aligned,
// centred, right-aligned, with 0 to 3 decimals, a decimal comma, one or
// more blanks after a number. A field is refused only when it is the
// writer's field with its last character lost: one blank after a number
// whose digit there would give the decimals of the line's coordinates,
// standing right-aligned (the writer gives them all the same decimals);
// one blank after a point number with blanks before it (the writer
// right-aligns it), or after one of 7 characters from column 39 in a line
// otherwise exactly the writer's; one blank after a code of the ALK line
// that has two characters. A point number or code with a blank inside is
// no word. Values worked out from the columns by hand; the class number
// is the leading number of columns 44-46 (below 1 "015", below 500 "025",
// else "035").
TEST(DialektKatasteramt, VonHandGelesenBeschaedigtVerweigert) {
  struct Fall {
    const char* name;
    Leser leser;
    std::string zeile;
    Gelesen erwartet;  // result 0: the point; else the reason
  };
  // Katasteramt: 1-10 R, 11-21 H, 22-30 Höhe, 31-34 blanks, 35-38 "FFM ",
  // 39-46 the number, then the writer's trailer (" 2 1   1" with a height,
  // " 2     1" without) or another.
  auto lfsMit = [](const std::string& r, const std::string& h, const std::string& z,
                   const std::string& pnr, const std::string& rest) {
    EXPECT_EQ(r.size(), 10u) << r;
    EXPECT_EQ(h.size(), 11u) << h;
    EXPECT_EQ(z.size(), 9u) << z;
    EXPECT_EQ(pnr.size(), 8u) << pnr;
    return r + h + z + "    FFM " + pnr + rest;
  };
  auto lfs = [&](const std::string& r, const std::string& h, const std::string& z,
                 const std::string& pnr) {
    return lfsMit(r, h, z, pnr, z == "         " ? " 2     1" : " 2 1   1");
  };
  // ALK variant: 1-10 R, 11-21 H, 22-30 Höhe, 31-40 blanks, 41 class
  // digit, 42 blank, 43-46 number, flags.
  auto variante = [](const std::string& r, const std::string& h, const std::string& z,
                     const std::string& nr4) {
    EXPECT_EQ((r + h + z + nr4).size(), 34u);
    return r + h + z + std::string(10, ' ') + "3 " + nr4 + " 2 1 1";
  };
  // ALK: Lagestatus 1-3, identifier 5-18, Vermarkungsart 20-22, R 24-34,
  // H 36-46, 15 blanks, Punktstatus 62, Lagegenauigkeit 64.
  auto alk = [](const std::string& ls, const std::string& va, const std::string& r,
                const std::string& h) {
    EXPECT_EQ(ls.size() + va.size() + r.size() + h.size(), 28u);
    return ls + " 45590000004711 " + va + " " + r + " " + h + std::string(15, ' ') + "1 2";
  };
  const auto punkt = [](const char* pnr, double r, double h, double z, const char* code,
                        const char* ls = "", const char* va = "") {
    Gelesen g;
    g.pnr = pnr;
    g.r = r;
    g.h = h;
    g.z = z;
    g.code = code;
    g.lagestatus = ls;
    g.vermarkungsart = va;
    return g;
  };
  const auto verweigert = [](const std::string& grund) {
    Gelesen g;
    g.ergebnis = kDialektUnlesbar;
    g.grund = grund;
    return g;
  };
  const std::string rechts = "die Nummer steht rechtsbündig in ihren Spalten";
  const std::string sonst =
      "die Zeile ist sonst so geschrieben, wie das Programm sie schreibt, mit der Nummer "
      "rechtsbündig";
  const Fall faelle[] = {
      // Read as they stand. The program's own line.
      {"LFS des Programms", Leser::Kataster,
       lfs("512345.678", "5612345.678", "  123.456", "    4711"),
       punkt("4711", 512345.678, 5612345.678, 123.456, "035")},
      {"LFS, zwei Nachkommastellen", Leser::Kataster,
       lfs(" 512345.67", " 5612345.67", "   123.45", "    4711"),
       punkt("4711", 512345.67, 5612345.67, 123.45, "035")},
      {"LFS, ohne Nachkommastellen", Leser::Kataster,
       lfs("    512345", "    5612345", "      123", "  100123"),
       punkt("100123", 512345.0, 5612345.0, 123.0, "025")},
      {"LFS, Dezimalkomma, ohne Höhe", Leser::Kataster,
       lfs("512345,678", "5612345,678", "         ", "    100A"),
       punkt("100A", 512345.678, 5612345.678, 0.0, "015")},
      // Typed left-aligned: 3, 2, 1 and 0 decimals. A number with one
      // blank after it whose coordinate beside it does not stand
      // right-aligned, or with one decimal more than it, is as typed; so
      // is a point number of 7 characters from column 39 in a line that is
      // not the writer's (its columns 44-46 "34 " give the class 34).
      {"LFS links, drei Nachkommastellen", Leser::Kataster,
       lfs("12345.678 ", "5612345.678", "123.456  ", "4711    "),
       punkt("4711", 12345.678, 5612345.678, 123.456, "015")},
      {"LFS links, zwei Nachkommastellen", Leser::Kataster,
       lfs("512345.67 ", "5612345.67 ", "123.45   ", "1001234 "),
       punkt("1001234", 512345.67, 5612345.67, 123.45, "025")},
      {"LFS links, eine Nachkommastelle", Leser::Kataster,
       lfs("512345.6  ", "5612345.6  ", "123.4    ", "47      "),
       punkt("47", 512345.6, 5612345.6, 123.4, "015")},
      {"LFS links, ohne Nachkommastellen", Leser::Kataster,
       lfs("512345    ", "5612345    ", "123      ", "A7      "),
       punkt("A7", 512345.0, 5612345.0, 123.0, "015")},
      // Centred, two blanks after each number; and one blank after a
      // number with other decimals than the right-aligned coordinate
      // beside it (a Höhe is compared with the coordinates, and never the
      // other way round).
      {"LFS mittig, zwei Leerzeichen danach", Leser::Kataster,
       lfs(" 12345.6  ", "  5612345  ", "  12.5   ", "  4711  "),
       punkt("4711", 12345.6, 5612345.0, 12.5, "025")},
      {"LFS mittig, ein Leerzeichen danach, andere Nachkommastellen", Leser::Kataster,
       lfs("  51234.5 ", "5612345.678", "    -2.5 ", "    4711"),
       punkt("4711", 51234.5, 5612345.678, -2.5, "035")},
      // A Rechtswert with one blank after it beside a Hochwert of 3
      // decimals that does not reach its last column (typed left-aligned,
      // a local Hochwert): not the writer's line.
      {"LFS, Hochwert daneben nicht rechtsbündig", Leser::Kataster,
       lfs("512345.67 ", "612345.678 ", "         ", "    4711"),
       punkt("4711", 512345.67, 612345.678, 0.0, "035")},
      {"LFS, Höhe mit anderen Nachkommastellen", Leser::Kataster,
       lfs("512345.678", "5612345.678", "   123.4 ", "    4711"),
       punkt("4711", 512345.678, 5612345.678, 123.4, "035")},
      // A point number of 7 characters from column 39 in a line that is
      // not the writer's: another program's flags or nothing after it, or
      // a height with other decimals.
      {"LFS, siebenstellige Nummer links, andere Kennzeichen", Leser::Kataster,
       lfsMit("512345.678", "5612345.678", "  123.456", "1001234 ", " 1 0 0 1"),
       punkt("1001234", 512345.678, 5612345.678, 123.456, "025")},
      {"LFS, siebenstellige Nummer links, Höhe mit zwei Nachkommastellen", Leser::Kataster,
       lfs("512345.678", "5612345.678", "   123.45", "1001234 "),
       punkt("1001234", 512345.678, 5612345.678, 123.45, "025")},
      {"LFS, siebenstellige Nummer links, Zeile endet dort", Leser::Kataster,
       lfsMit("512345.678", "5612345.678", "         ", "1001234 ", ""),
       punkt("1001234", 512345.678, 5612345.678, 0.0, "025")},
      {"ALK-Variante wie die Katasteramtzeile", Leser::AlkVariante,
       "512345.6785612345.678  123.450          1 0123 2 1 1",
       punkt("12120123", 512345.678, 5612345.678, 123.45, "015")},
      {"ALK-Variante, Höhe ab Spalte 22", Leser::AlkVariante,
       "4512355.67 5612355.67 1234.500          3 4711 2   1",
       punkt("51614711", 4512355.67, 5612355.67, 1234.5, "035")},
      {"ALK-Variante, Höhe links", Leser::AlkVariante,
       variante("4512355.67", " 5612355.67", "12.05    ", "4711"),
       punkt("51614711", 4512355.67, 5612355.67, 12.05, "035")},
      {"ALK des Programms", Leser::Alk, alk("120", "007", "4512345.678", "5612345.678"),
       punkt("4711", 4512345.678, 5612345.678, 0.0, "2", "120", "007")},
      {"ALK, weniger Nachkommastellen", Leser::Alk, alk("120", "  7", " 4512345.68", "  5612345.7"),
       punkt("4711", 4512345.68, 5612345.7, 0.0, "2", "120", "  7")},
      {"ALK links", Leser::Alk, alk("1  ", "7  ", "4512345.67 ", "5612345.67 "),
       punkt("4711", 4512345.67, 5612345.67, 0.0, "2", "1  ", "7  ")},
      // The writer's line with its last character lost.
      {"LFS, Rechtswert ohne letzte Ziffer", Leser::Kataster,
       lfs("512345.67 ", "5612345.678", "  123.456", "    4711"),
       verweigert(OhneLetzteZiffer("Der Rechtswert", "1-10", "10", "512345.67 ",
                                   "mit 3 Nachkommastellen"))},
      {"LFS, Hochwert ohne letzte Ziffer", Leser::Kataster,
       lfs("512345.678", "5612345.67 ", "  123.456", "    4711"),
       verweigert(OhneLetzteZiffer("Der Hochwert", "11-21", "21", "5612345.67 ",
                                   "mit 3 Nachkommastellen"))},
      {"LFS, Höhe ohne letzte Ziffer", Leser::Kataster,
       lfs("512345.678", "5612345.678", "  123.45 ", "    4711"),
       verweigert(OhneLetzteZiffer("Die Höhe", "22-30", "30", "  123.45 ",
                                   "mit 3 Nachkommastellen"))},
      {"LFS mit zwei Nachkommastellen, Rechtswert ohne letzte Ziffer", Leser::Kataster,
       lfsMit(" 512345.6 ", " 5612345.67", "   123.45", "    4711", " 1 2 3"),
       verweigert(OhneLetzteZiffer("Der Rechtswert", "1-10", "10", " 512345.6 ",
                                   "mit 2 Nachkommastellen"))},
      // Coordinates with 2 decimals beside a height with 3 (other
      // programs give heights other decimals): the Rechtswert is compared
      // with the Hochwert.
      {"LFS mit Millimeterhöhe, Rechtswert ohne letzte Ziffer", Leser::Kataster,
       lfsMit(" 512345.6 ", " 5612345.67", "  123.456", "    4711", " 1 2 3"),
       verweigert(OhneLetzteZiffer("Der Rechtswert", "1-10", "10", " 512345.6 ",
                                   "mit 2 Nachkommastellen"))},
      {"LFS ohne Nachkommastellen, Rechtswert ohne letzte Ziffer", Leser::Kataster,
       lfs("    51234 ", "    5612345", "         ", "    4711"),
       verweigert(OhneLetzteZiffer("Der Rechtswert", "1-10", "10", "    51234 ",
                                   "ohne Nachkommastellen"))},
      {"LFS, Punktnummer ohne letzte Ziffer", Leser::Kataster,
       lfs("512345.678", "5612345.678", "  123.456", "    471 "),
       verweigert(OhneLetztesZeichen("Die Punktnummer", "39-46", "46", "    471 ", rechts))},
      {"LFS, achtstellige Punktnummer ohne letzte Ziffer", Leser::Kataster,
       lfs("512345.678", "5612345.678", "  123.456", "1001234 "),
       verweigert(OhneLetztesZeichen("Die Punktnummer", "39-46", "46", "1001234 ", sonst))},
      {"LFS ohne Höhe, achtstellige Punktnummer ohne letzte Ziffer", Leser::Kataster,
       lfs("512345.678", "5612345.678", "         ", "1001234 "),
       verweigert(OhneLetztesZeichen("Die Punktnummer", "39-46", "46", "1001234 ", sonst))},
      // A foreign character in the blanks before a point number, a blank
      // in place of one of its characters.
      {"LFS, X in den Leerzeichen der Punktnummer", Leser::Kataster,
       lfs("512345.678", "5612345.678", "  123.456", "X      1"),
       verweigert(KeinEinzelnesWort("Die Punktnummer", "39-46", "X      1"))},
      {"LFS, Leerzeichen in der Punktnummer", Leser::Kataster,
       lfs("512345.678", "5612345.678", "  123.456", "1001 345"),
       verweigert(KeinEinzelnesWort("Die Punktnummer", "39-46", "1001 345"))},
      {"ALK-Variante, Rechtswert ohne letzte Ziffer", Leser::AlkVariante,
       "4512355.6  5612355.67    12.05          3 4711 2   1",
       verweigert(OhneLetzteZiffer("Der Rechtswert", "1-10", "10", "4512355.6 ",
                                   "mit 2 Nachkommastellen"))},
      {"ALK-Variante, Höhe ohne letzte Ziffer", Leser::AlkVariante,
       variante("4512355.67", " 5612355.67", "    12.0 ", "4711"),
       verweigert(OhneLetzteZiffer("Die Höhe", "22-30", "30", "    12.0 ",
                                   "mit 2 Nachkommastellen"))},
      {"ALK-Variante, Nummer ohne letzte Ziffer", Leser::AlkVariante,
       "4512355.67 5612355.67    12.05          3 471  2   1",
       verweigert("Die Punktnummer aus den Spalten 2-3, 13-14 und 43-46 ist keine Zahl aus 8 "
                  "Ziffern: \"5161471 \".")},
      {"ALK-Variante, X vor dem Hochwert", Leser::AlkVariante,
       "4512355.67X5612355.67    12.05          3 4711 2   1",
       verweigert("Der Hochwert in den Spalten 11-21 ist keine Zahl: \"X5612355.67\".")},
      {"ALK, Rechtswert ohne letzte Ziffer", Leser::Alk,
       alk("120", "007", "4512345.67 ", "5612345.678"),
       verweigert(OhneLetzteZiffer("Der Rechtswert", "24-34", "34", "4512345.67 ",
                                   "mit 3 Nachkommastellen"))},
      {"ALK, Hochwert ohne letzte Ziffer", Leser::Alk,
       alk("120", "007", "4512345.678", "5612345.67 "),
       verweigert(OhneLetzteZiffer("Der Hochwert", "36-46", "46", "5612345.67 ",
                                   "mit 3 Nachkommastellen"))},
      {"ALK, Vermarkungsart ohne letzte Ziffer", Leser::Alk,
       alk("120", "00 ", "4512345.678", "5612345.678"),
       verweigert(OhneLetztesZeichen("Die Vermarkungsart", "20-22", "22", "00 ",
                                     "der Code hat 3 Ziffern"))},
      {"ALK, Lagestatus ohne letzte Ziffer", Leser::Alk,
       alk("12 ", "007", "4512345.678", "5612345.678"),
       verweigert(OhneLetztesZeichen("Der Lagestatus", "1-3", "3", "12 ",
                                     "der Code hat 3 Ziffern"))},
      {"ALK, Leerzeichen im Lagestatus", Leser::Alk,
       alk("1 0", "007", "4512345.678", "5612345.678"),
       verweigert(KeinEinzelnesWort("Der Lagestatus", "1-3", "1 0"))},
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
    if (f.leser != Leser::Alk) continue;
    EXPECT_EQ(g.lagestatus, f.erwartet.lagestatus);
    EXPECT_EQ(g.vermarkungsart, f.erwartet.vermarkungsart);
  }
}
