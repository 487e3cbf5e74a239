// Elcovision, GeoMap, GEOGRAF, SKI-ASCII/GPS and geographic lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "store/DialektFreiesFormat.h"
#include "store/DialektSonstige.h"
#include "store/DialektSpalten.h"
#include "store/UtilitiesmodulKor.h"

namespace {

struct Punkt {
  std::string pnr;
  double r, h, z;
};

std::string Leer(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The Elcovision line as written, 66 characters put together field by field:
// the number left-aligned in 18, "  123" with height or "  12 " without,
// Rechtswert, Hochwert and Höhe each with 8 integer positions and 4
// decimals right-aligned in 13, two blanks between; Höhe 0 "       0.0   ".
TEST(DialektElcovision, SchreiberSechsundsechzigZeichen) {
  struct Fall {
    Punkt p;
    std::string zeile;
  };
  const Fall faelle[] = {
      {{"17", 1234.567, 234.5, 12.25},
       "17" + Leer(16) + "  123" + "    1234.5670" + "  " + "     234.5000" + "  " +
           "      12.2500"},
      {{"18", 1, 2, 0},
       "18" + Leer(16) + "  12 " + "       1.0000" + "  " + "       2.0000" + "  " +
           "       0.0   "},
      {{"ABCDEFGHIJKLMNOPQR", 4512345.678, 5612345.678, -1.5},
       "ABCDEFGHIJKLMNOPQR" + std::string("  123") + " 4512345.6780" + "  " + " 5612345.6780" +
           "  " + "      -1.5000"},
      {{"7", 99999999.9999, -9999999.9999, 0.0001},
       "7" + Leer(17) + "  123" + "99999999.9999" + "  " + "-9999999.9999" + "  " +
           "       0.0001"},
  };
  for (const Fall& f : faelle) {
    std::string zeile, fehler;
    ASSERT_EQ(UtilElcoZeileFormatieren(f.p.pnr, f.p.r, f.p.h, f.p.z, zeile, &fehler), 0)
        << f.p.pnr << " " << fehler;
    EXPECT_EQ(zeile, f.zeile) << f.p.pnr;
    EXPECT_EQ(zeile.size(), 66u) << f.p.pnr;
  }
  // No room: a number of 19 characters (it would be cut to another
  // number), a value of 10^8 or more, a negative one of 10^7 or more, a
  // value that is no number. Nothing is written, the message names the point.
  const Punkt zuGross[] = {{"ABCDEFGHIJKLMNOPQRS", 1, 2, 3}, {"21", 100000000.0, 2, 3},
                           {"22", 1, -10000000.0, 3},        {"23", 1, 2, 123456789.0},
                           {"24", 1, 2, std::nan("")},       {"", 1, 2, 3}};
  for (const Punkt& p : zuGross) {
    std::string zeile = "vorher", fehler;
    EXPECT_EQ(UtilElcoZeileFormatieren(p.pnr, p.r, p.h, p.z, zeile, &fehler), -1) << p.pnr;
    EXPECT_EQ(zeile, "") << p.pnr;
    EXPECT_NE(fehler.find("Elcovision"), std::string::npos) << fehler;
    if (!p.pnr.empty()) {
      EXPECT_NE(fehler.find("Punkt " + p.pnr), std::string::npos) << fehler;
    }
  }
}

// The Elcovision, GeoMap and GPS readers take each value as a number as a
// whole: a Höhe without a digit reads 0 (no height) and the point is kept;
// a Rechtswert or Hochwert without a digit gives no point (not one at 0/0);
// a value that holds a digit but is no number as a whole (a unit after it,
// a letter O for a zero) refuses the line naming the field, never read as
// the number it begins with. The GEOGRAF reader takes a number only as a
// whole.
TEST(DialektLeser, FeldOhneZahlOderMitNachsatz) {
  // Elcovision: number 1-12, Rechtswert 20-27, Hochwert 35-42, Höhe 50-57.
  auto elco = [](const std::string& r, const std::string& h, const std::string& z) {
    return "4711" + Leer(8) + "  123  " + r + Leer(7) + h + Leer(7) + z;
  };
  // GeoMap: key 1-4, number 5-16, Rechtswert 17-26, Hochwert 27-36, Höhe
  // 37-45, code 46-47.
  auto geomap = [](const std::string& r, const std::string& h, const std::string& z) {
    return "0001" + Leer(8) + "4711" + r + h + z + "12";
  };
  const FreiSpalten frei = {1, 8, 10, 20, 22, 32, 34, 42, 44, 45};
  enum Leser { Elco, Geomap, Geograf, Gps, Frei };
  struct Fall {
    Leser leser;
    std::string zeile;
    int ergebnis;
    double r, h, z;
    std::string grund;  // of a line refused (kDialektUnlesbar) by Elco, GeoMap, GPS
  };
  const int U = kDialektUnlesbar;
  const Fall faelle[] = {
      {Elco, elco("1234.567", "-234.500", "n.v.    "), 0, 1234.567, -234.5, 0, ""},
      {Elco, elco("1234.567", " 234,500", "****.***"), 0, 1234.567, 234.5, 0, ""},
      {Elco, elco("1234.567", " 234.500", "123.45m "), U, 0, 0, 0,
       "Die Höhe in den Spalten 50-57 ist keine Zahl: \"123.45m\"."},
      {Elco, elco("1234.5m ", " 234,500", "****.***"), U, 0, 0, 0,
       "Der Rechtswert in den Spalten 20-27 ist keine Zahl: \"1234.5m\"."},
      {Elco, elco("1234.567", " 23O.500", "  12.250"), U, 0, 0, 0,
       "Der Hochwert in den Spalten 35-42 ist keine Zahl: \"23O.500\"."},
      {Elco, elco("n.v.    ", " 234.500", "  12.250"), -1, 0, 0, 0, ""},
      {Elco, elco("1234.567", "****.***", "  12.250"), -1, 0, 0, 0, ""},
      {Elco, elco("1234.567", Leer(8), "  12.250"), -1, 0, 0, 0, ""},
      {Geomap, geomap("4512345.67", "5612345.67", "n.b.     "), 0, 4512345.67, 5612345.67, 0, ""},
      {Geomap, geomap("4512345.6m", "5612345.67", "  123.456"), U, 0, 0, 0,
       "Der Rechtswert in den Spalten 17-26 ist keine Zahl: \"4512345.6m\"."},
      {Geomap, geomap("4512345.67", "56123O5.67", "  123.456"), U, 0, 0, 0,
       "Der Hochwert in den Spalten 27-36 ist keine Zahl: \"56123O5.67\"."},
      {Geomap, geomap("4512345.67", "5612345.67", " 123.456m"), U, 0, 0, 0,
       "Die Höhe in den Spalten 37-45 ist keine Zahl: \"123.456m\"."},
      {Geomap, geomap("4512345.67", "  Hochwert", "  123.456"), -1, 0, 0, 0, ""},
      // GEOGRAF reads every number as a whole: a Höhe or a Rechtswert with
      // anything after its number gives no point.
      {Geograf, "101 7 3456789.1234 5678901.2345 12,5", 0, 3456789.1234, 5678901.2345, 12.5, ""},
      {Geograf, "101 7 3456789.1234 5678901.2345", 0, 3456789.1234, 5678901.2345, 0, ""},
      {Geograf, "101 7 3456789.1234 5678901.2345 abc", -1, 0, 0, 0, ""},
      {Geograf, "101 7 3456789.1234m 5678901.2345 12,5m", -1, 0, 0, 0, ""},
      {Geograf, "101 7 3456789.1234 5678901.2345 12,5m", -1, 0, 0, 0, ""},
      {Geograf, "101 7 x3456789.1234 5678901.2345 1", -1, 0, 0, 0, ""},
      {Gps, "P1 100.5 200.25 CODE", 0, 100.5, 200.25, 0, ""},
      {Gps, "@#P2 1,5 2.5 3.5", 0, 1.5, 2.5, 3.5, ""},
      {Gps, "@#P2 1,5m 2.5 3.5", U, 0, 0, 0, "Der Rechtswert ist keine Zahl: \"1,5m\"."},
      {Gps, "P2 1.5 2.5 3.5.1", U, 0, 0, 0, "Die Höhe ist keine Zahl: \"3.5.1\"."},
      {Gps, "P3 - 200.25 1", -1, 0, 0, 0, ""},
      {Gps, "P4 100.5 . 1", -1, 0, 0, 0, ""},
      {Frei, "    4711 4512345.678 5612345.678      n.b. 12", 0, 4512345.678, 5612345.678, 0, ""},
      // The free-format reader takes every field as a whole: a field with
      // something after its number, or without one, refuses its line.
      {Frei, "    4711 4512345.678 5612345.678   123.45m 12", U, 0, 0, 0, ""},
      {Frei, "    4711  4512345.6m 5612345.678   123.456 12", U, 0, 0, 0, ""},
      {Frei, "    4711         abc 5612345.678   123.456 12", U, 0, 0, 0, ""},
      {Frei, "    4711 4512345.678 *******.***   123.456 12", U, 0, 0, 0, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    std::string pnr, code, grund;
    double r = -7, h = -7, z = -7;
    int e = -2;
    switch (f.leser) {
      case Elco:
        e = UtilElcoZeileZerlegen(f.zeile, pnr, r, h, z, code, &grund);
        break;
      case Geomap:
        e = UtilGeomapZeileZerlegen(f.zeile, pnr, r, h, z, code, &grund);
        break;
      case Geograf:
        e = UtilGeografZeileZerlegen(f.zeile, pnr, r, h, z, code);
        break;
      case Gps:
        e = UtilGpsZeileZerlegen(f.zeile, pnr, r, h, z, code, &grund);
        break;
      case Frei:
        e = UtilFreiZeileZerlegen(f.zeile, frei, pnr, r, h, z, code);
        break;
    }
    ASSERT_EQ(e, f.ergebnis);
    if (f.leser != Frei) {
      EXPECT_EQ(grund, f.grund);
    }
    if (e < 0) {
      EXPECT_EQ(pnr, "");
      EXPECT_EQ(r, -7);
      continue;
    }
    EXPECT_DOUBLE_EQ(r, f.r);
    EXPECT_DOUBLE_EQ(h, f.h);
    EXPECT_DOUBLE_EQ(z, f.z);
    EXPECT_FALSE(pnr.empty());
  }
}

TEST(DialektElcovision, LeserSpaltenUndGrenzen) {
  // A line of the peer program: number 1-12, values at 20, 35 and 50.
  std::string zeile =
      "4711        xxxxxxx12.34567xxxxxxx"
      "0.5     "
      "xxxxxxx"
      "-1.25   ";
  ASSERT_EQ(zeile.size(), 57u);
  std::string pnr, code;
  double r, h, z;
  ASSERT_EQ(UtilElcoZeileZerlegen(zeile, pnr, r, h, z, code), 0);
  EXPECT_EQ(pnr, "4711");
  EXPECT_DOUBLE_EQ(r, 12.34567);
  EXPECT_DOUBLE_EQ(h, 0.5);
  EXPECT_DOUBLE_EQ(z, -1.25);
  EXPECT_EQ(UtilElcoZeileZerlegen(zeile.substr(0, 49), pnr, r, h, z, code), -1);
}

TEST(DialektGeomap, SpaltenUndRahmensaetze) {
  std::string zeile =
      "0001"
      "     4711   "
      "4512345.67"
      "5612345.67"
      "  123.456"
      "12";
  ASSERT_EQ(zeile.size(), 47u);
  std::string pnr, code;
  double r, h, z;
  ASSERT_EQ(UtilGeomapZeileZerlegen(zeile, pnr, r, h, z, code), 0);
  EXPECT_EQ(pnr, "4711");
  EXPECT_DOUBLE_EQ(r, 4512345.67);
  EXPECT_DOUBLE_EQ(h, 5612345.67);
  EXPECT_DOUBLE_EQ(z, 123.456);
  EXPECT_EQ(code, "12");
  EXPECT_EQ(UtilGeomapZeileZerlegen("0000" + zeile.substr(4), pnr, r, h, z, code), -1);
  EXPECT_EQ(UtilGeomapZeileZerlegen("9999" + zeile.substr(4), pnr, r, h, z, code), -1);
  EXPECT_EQ(UtilGeomapZeileZerlegen(zeile.substr(0, 45), pnr, r, h, z, code), -1);
  ASSERT_EQ(UtilGeomapZeileZerlegen(zeile.substr(0, 46), pnr, r, h, z, code), 0);
  EXPECT_EQ(code, "1");
}

TEST(DialektGeograf, ZeileUndRundreise) {
  std::string zeile;
  ASSERT_EQ(UtilGeografZeileFormatieren("12", 4512345.678, 5612345.678, 0.0, "", zeile), 0);
  EXPECT_EQ(zeile,
            "      "
            "      12"
            "      "
            "-"
            "     "
            " 4512345.6780"
            "     "
            " 5612345.6780"
            "     "
            "       0.0000");
  const std::vector<Punkt> punkte = {{"12", 4512345.678, 5612345.678, 0.0},
                                     {"A-7", -1.5, 2.25, 300.1234},
                                     {"123456789012", 99999999.9999, 0.0001, -0.5}};
  for (const Punkt& p : punkte) {
    ASSERT_EQ(UtilGeografZeileFormatieren(p.pnr, p.r, p.h, p.z, "K3", zeile), 0);
    std::string pnr, code;
    double r, h, z;
    ASSERT_EQ(UtilGeografZeileZerlegen(zeile, pnr, r, h, z, code), 0);
    EXPECT_EQ(pnr, p.pnr);
    EXPECT_EQ(code, "K3");
    EXPECT_DOUBLE_EQ(r, p.r);
    EXPECT_DOUBLE_EQ(h, p.h);
    EXPECT_DOUBLE_EQ(z, p.z);
  }
  std::string pnr, code;
  double r, h, z = 9;
  ASSERT_EQ(UtilGeografZeileZerlegen("  7 - 1.5 2.5", pnr, r, h, z, code), 0);
  EXPECT_EQ(code, "-");
  EXPECT_EQ(z, 0.0);
  std::string fehler;
  EXPECT_EQ(UtilGeografZeileFormatieren("7", 1, 2, 3, "A B", zeile, &fehler), -1);
  EXPECT_NE(fehler.find("Punkt 7"), std::string::npos);
  EXPECT_EQ(UtilGeografZeileFormatieren("7", 1e9, 2, 3, "A", zeile, &fehler), -1);
}

TEST(DialektSki, KopfZeileUndRueckleseUeberGps) {
  EXPECT_EQ(UtilSkiKopfzeilen("32"),
            (std::vector<std::string>{
                "@%Unit:                    m", "@%Coordinate type:         Grid",
                "@%Reference ellipsoid:     Bessel", "@%Projection set:          GK-9"}));
  EXPECT_EQ(UtilSkiKopfzeilen("12"),
            (std::vector<std::string>{"@%Unit:                    m",
                                      "@%Coordinate type:         Cartesian"}));
  std::string zeile;
  ASSERT_EQ(UtilSkiZeileFormatieren("12", 4512345.678, 5612345.678, 0.0, zeile, "32"), 0);
  EXPECT_EQ(zeile,
            "@#"
            "12                "
            " 4512345.6780"
            "  "
            " 5612345.6780"
            "  "
            "       0.0   " +
                std::string(13, ' ') + "32");
  EXPECT_EQ(zeile.size(), 78u);
  for (const std::string& kopf : UtilSkiKopfzeilen("32")) {
    std::string pnr, code;
    double r, h, z;
    EXPECT_EQ(UtilGpsZeileZerlegen(kopf, pnr, r, h, z, code), -1);
  }
  const std::vector<Punkt> punkte = {{"12", 4512345.678, 5612345.678, 0.0},
                                     {"GPS-Punkt-00000001", 1.0, -2.5, 345.6789}};
  for (const Punkt& p : punkte) {
    ASSERT_EQ(UtilSkiZeileFormatieren(p.pnr, p.r, p.h, p.z, zeile, "12"), 0);
    std::string pnr, code;
    double r, h, z;
    ASSERT_EQ(UtilGpsZeileZerlegen(zeile, pnr, r, h, z, code), 0);
    EXPECT_EQ(pnr, p.pnr);
    EXPECT_DOUBLE_EQ(r, p.r);
    EXPECT_DOUBLE_EQ(h, p.h);
    EXPECT_DOUBLE_EQ(z, p.z);
    EXPECT_EQ(code, "12");
  }
  std::string fehler;
  EXPECT_EQ(UtilSkiZeileFormatieren("12345678901234567890", 1, 2, 3, zeile, "32", &fehler), -1);
  EXPECT_NE(fehler.find("Punktnummer"), std::string::npos);
}

TEST(DialektGps, Zeilenarten) {
  std::string pnr, code;
  double r, h, z = 9;
  EXPECT_EQ(UtilGpsZeileZerlegen("@", pnr, r, h, z, code), -1);
  EXPECT_EQ(UtilGpsZeileZerlegen("@%Unit: m", pnr, r, h, z, code), -1);
  ASSERT_EQ(UtilGpsZeileZerlegen("@#7 1.5 2.5", pnr, r, h, z, code), 0);
  EXPECT_EQ(pnr, "7");
  EXPECT_EQ(z, 0.0);
  ASSERT_EQ(UtilGpsZeileZerlegen("8\t10,5 20 30 K", pnr, r, h, z, code), 0);
  EXPECT_EQ(pnr, "8");
  EXPECT_DOUBLE_EQ(r, 10.5);
  EXPECT_DOUBLE_EQ(z, 30.0);
  EXPECT_EQ(code, "K");
}

// The GPS line with the checks of the conversion to KOR: a point line in
// the SKI-ASCII writer's columns ("@#", the number from column 3, the
// Rechtswert's point in column 29, the Hochwert's in 44, the Höhe's in 59,
// each with 4 decimals, the class in column 77, laid out by hand) that
// ends before its class or inside a number is cut (and so is the mark
// alone); the writer's line with a blank put into a field, or with a
// foreign character in its blanks or its mark, is refused; so are a second
// point run into a line, a header line holding a point line, and a point
// line whose Rechtswert or Hochwert holds no digit. Lines in other spacing
// are read by their tokens (values by hand).
TEST(DialektGps, ZeilenpruefungDerUmwandlung) {
  const std::string a = "@#4711" + Leer(14) + " 4512345.6780" + "  " + " 5612345.6780" + "  " +
                        "     123.4560" + Leer(13) + "32";
  const std::string b = "@#0815" + Leer(14) + "     -12.5000" + "  " + "       7.2500" + "  " +
                        "       0.0   " + Leer(13) + "32";
  ASSERT_EQ(a.size(), 78u);
  const auto mit = [](std::string z, std::size_t spalte, const std::string& was) {
    z.insert(spalte - 1, was);
    return z;
  };
  const auto statt = [](std::string z, std::size_t spalte, char c) {
    z[spalte - 1] = c;
    return z;
  };
  const std::string kSki = "Die Zeile steht in den Spalten der SKI-ASCII-Datei, aber ";
  const std::string kLetzte =
      "Die letzte Zeile hat kein Zeilenende und steht in den Spalten der SKI-ASCII-Datei, aber ";
  const std::string kBeschaedigt = "Die Zeile ist eine beschädigte Zeile der SKI-ASCII-Datei: ";
  const int A = kDialektAbgeschnitten, U = kDialektUnlesbar;
  struct Fall {
    const char* name;
    std::string zeile;
    bool letzte;
    int ergebnis;
    std::string pnr;
    double r, h, z;
    std::string code;
    std::string grund;  // the start of the reason of a refused line
  };
  const std::vector<Fall> faelle = {
      {"des Schreibers", a, true, 0, "4711", 4512345.678, 5612345.678, 123.456, "32", ""},
      {"des Schreibers, ohne Höhe", b, false, 0, "0815", -12.5, 7.25, 0, "32", ""},
      {"im Hochwert abgeschnitten", a.substr(0, 40), true, A, "", 0, 0, 0, "",
       kLetzte + "das Feld des Hochwerts passt nicht in seine Spalten: \"5612\" endet in Spalte "
                 "40 statt in Spalte 44"},
      {"umbrochen vor dem Hochwert", a.substr(0, 36), false, A, "", 0, 0, 0, "",
       kSki + "das Feld des Hochwerts fehlt: die Zeile ist abgeschnitten, umbrochen oder "
              "beschädigt."},
      {"in den Nachkommastellen abgeschnitten", a.substr(0, 46), true, A, "", 0, 0, 0, "",
       kLetzte + "das Feld des Hochwerts hat nicht die 4 Nachkommastellen"},
      {"vor der Klasse abgeschnitten", b.substr(0, 70), false, A, "", 0, 0, 0, "",
       kSki + "das Feld der Klasse fehlt"},
      {"nur die Kennung", "@#", true, A, "", 0, 0, 0, "",
       kLetzte + "das Feld der Punktnummer fehlt"},
      {"in der Kennung abgeschnitten", "@", true, A, "", 0, 0, 0, "",
       "Die Zeile endet in der Kennung \"@#\" einer Punktzeile"},
      {"zwei Zeilen in einer", a + b, false, U, "", 0, 0, 0, "",
       "Die Zeile enthält einen zweiten Punkt"},
      {"Kopfzeile mit einer Punktzeile", "@%Unit:                    m" + a, false, U, "", 0, 0, 0,
       "", "Die Zeile enthält einen zweiten Punkt"},
      {"Leerzeichen im Rechtswert", mit(a, 26, " "), false, U, "", 0, 0, 0, "",
       kBeschaedigt + "ein Leer- oder Tabulatorzeichen in Spalte 26 teilt oder verkürzt eines "
                      "ihrer Felder (\"4512 345.6780\")"},
      {"Tabulator statt einer Ziffer der Höhe", statt(a, 58, '\t'), false, U, "", 0, 0, 0, "",
       kBeschaedigt + "ein Leer- oder Tabulatorzeichen in Spalte 58"},
      {"Leerzeichen statt der ersten Ziffer der Nummer", statt(a, 3, ' '), false, U, "", 0, 0, 0,
       "", kBeschaedigt + "ein Leer- oder Tabulatorzeichen in Spalte 3"},
      {"fremdes Zeichen vor der Klasse", statt(a, 70, 'X'), false, U, "", 0, 0, 0, "",
       kBeschaedigt + "das Zeichen \"X\" in Spalte 70 steht zwischen ihren Feldern"},
      {"fremdes Zeichen hinter der Nummer", statt(a, 12, 'X'), false, U, "", 0, 0, 0, "",
       kBeschaedigt + "das Zeichen \"X\" in Spalte 12"},
      {"fremdes Zeichen in der Kennung", mit(a, 2, "X"), false, U, "", 0, 0, 0, "",
       kBeschaedigt + "das Zeichen \"X\" in Spalte 2"},
      {"fremdes Zeichen vor der Kennung", mit(a, 1, "X"), false, U, "", 0, 0, 0, "",
       kBeschaedigt + "das Zeichen \"X\" in Spalte 1"},
      {"Punktzeile ohne Hochwert", "@#P2 2.5", false, U, "", 0, 0, 0, "",
       "Die Zeile ist keine Zeile einer GPS-Koordinatendatei: der Hochwert fehlt."},
      {"Punktzeile, Rechtswert ohne Ziffer", "@#P2 n.v. 2.5", false, U, "", 0, 0, 0, "",
       "Die Zeile ist keine Zeile einer GPS-Koordinatendatei: \"n.v.\" ist kein Rechtswert."},
      {"am Dezimalpunkt abgeschnitten", "P1 100.5 200.", true, A, "", 0, 0, 0, "",
       "Die letzte Zeile hat kein Zeilenende, und ihre letzte Zahl \"200.\""},
      // Other spacing: read by the tokens.
      {"von Hand mit Kennung", "@#7 1.5 2.5", true, 0, "7", 1.5, 2.5, 0, "", ""},
      {"von Hand, Tabulator und Komma", "8\t10,5 20 30 K", false, 0, "8", 10.5, 20, 30, "K", ""},
      {"von Hand, andere Spalten", "@#4711   4512345.678   5612345.678   123.4  32", true, 0,
       "4711", 4512345.678, 5612345.678, 123.4, "32", ""},
      {"Titelzeile", "Punktliste GPS-Messung", false, -1, "", 0, 0, 0, "", ""},
      {"Kopfzeile", "@%Unit:                    m", false, -1, "", 0, 0, 0, "", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    UtilKorZeilenwerte w;
    std::string grund;
    const int e = UtilGpsZeileLesen(f.zeile, f.letzte, w, &grund);
    EXPECT_EQ(e, f.ergebnis) << grund;
    if (e != f.ergebnis) continue;
    if (DialektVerweigert(e)) {
      EXPECT_EQ(grund.rfind(f.grund, 0), 0u) << grund;
      continue;
    }
    if (e != 0) continue;
    EXPECT_EQ(w.pnr, f.pnr);
    EXPECT_EQ(w.rechts, f.r);
    EXPECT_EQ(w.hoch, f.h);
    EXPECT_EQ(w.hoehe, f.z);
    EXPECT_EQ(w.code, f.code);
  }
}

TEST(DialektGeographisch, ZeileUndRundreise) {
  std::string zeile;
  ASSERT_EQ(UtilGeoZeileFormatieren("5", 50, 7, 3.25, 8, 41, 59.1234, zeile), 0);
  EXPECT_EQ(zeile,
            "      "
            "       5"
            "   "
            " 50"
            "\xC2\xB0 "
            " 7"
            "' "
            " 3.2500"
            "''"
            "   "
            "  8"
            "\xC2\xB0 "
            "41"
            "' "
            "59.1234"
            "''");
  std::string pnr;
  double w[6];
  ASSERT_EQ(UtilGeoZeileZerlegen(zeile, pnr, w[0], w[1], w[2], w[3], w[4], w[5]), 0);
  EXPECT_EQ(pnr, "5");
  const double erwartet[6] = {50, 7, 3.25, 8, 41, 59.1234};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(w[i], erwartet[i]) << i;
  // Each part is a number as a whole with its unit mark or none: a line
  // typed without marks reads; a part missing, one that is no number, or
  // one with another mark or text after its number leaves the line without
  // a point.
  const char* ohneZeichen = "5 50 7 3.25 8 41 59.1234";
  ASSERT_EQ(UtilGeoZeileZerlegen(ohneZeichen, pnr, w[0], w[1], w[2], w[3], w[4], w[5]), 0);
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(w[i], erwartet[i]) << i;
  for (const char* keine :
       {"      5  50 7 3.25 8 41", "5 50 7 3.25 8 41 x", "5 N50 7 3.25 8 41 1",
        "5 50 7 3.25 E8 41 1", "5 50 7 3.25", "5 50 7 3.25N 8 41 1", "5 50 7\xC2\xB0 3.25 8 41 1",
        "5 50 7 3.25'' 8 41 1'", "5 50 7 3.25 8 41 1s"}) {
    SCOPED_TRACE(keine);
    w[5] = 9;
    EXPECT_EQ(UtilGeoZeileZerlegen(keine, pnr, w[0], w[1], w[2], w[3], w[4], w[5]), -1);
    EXPECT_EQ(w[5], 9.0);
  }
  std::string fehler;
  EXPECT_EQ(UtilGeoZeileFormatieren("5", 50, 7, 100.0, 8, 41, 1, zeile, &fehler), -1);
  EXPECT_NE(fehler.find("Punkt 5"), std::string::npos);
}

// The geographic writer refuses, naming the point, every part that would
// read back as another: degrees or minutes that are no whole number (their
// fields hold whole numbers), minutes of 60 or more, seconds that are 60 or
// more once rounded to their 4 decimals ("60.0000''"), a part too wide for
// its field, and a number the reader would not take as the point's number.
// Parts that stay below those bounds are written and read back as given.
TEST(DialektGeographisch, SchreiberVerweigertTeileDieAndersZurueckkaemen) {
  struct Fall {
    const char* name;
    std::string pnr;
    double bg, bm, bs;
    bool geschrieben;
    double zurueck;  // the seconds read back (when written)
  };
  const Fall faelle[] = {
      {"Sekunden knapp unter 60", "5", 52, 19, 59.99994, true, 59.9999},
      {"Sekunden gerundet 60", "5", 52, 19, 59.99996, false, 0},
      {"Sekunden 60", "5", 52, 19, 60.0, false, 0},
      {"halbe Grad", "5", 52.5, 19, 0.0, false, 0},
      {"halbe Minute", "5", 52, 19.5, 0.0, false, 0},
      {"Minuten 60", "5", 52, 60, 0.0, false, 0},
      {"negative Minuten zu breit", "5", 0, -15, 0.0, false, 0},
      {"negative Sekunden", "5", 0, 0, -3.6, true, -3.6},
      {"Nummer leer", "", 52, 19, 1.0, false, 0},
      {"Nummer mit Leerzeichen", "A 5", 52, 19, 1.0, false, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string zeile = "alt", fehler;
    const int r = UtilGeoZeileFormatieren(f.pnr, f.bg, f.bm, f.bs, 8, 41, 1.5, zeile, &fehler);
    if (!f.geschrieben) {
      EXPECT_EQ(r, -1);
      EXPECT_TRUE(zeile.empty());
      EXPECT_FALSE(fehler.empty());
      if (!f.pnr.empty() && f.pnr.find(' ') == std::string::npos) {
        EXPECT_EQ(fehler.rfind("Punkt " + f.pnr + ": ", 0), 0u) << fehler;
      }
      continue;
    }
    ASSERT_EQ(r, 0) << fehler;
    std::string pnr;
    double w[6];
    ASSERT_EQ(UtilGeoZeileZerlegen(zeile, pnr, w[0], w[1], w[2], w[3], w[4], w[5]), 0);
    EXPECT_EQ(pnr, f.pnr);
    EXPECT_EQ(w[0], f.bg);
    EXPECT_EQ(w[1], f.bm);
    EXPECT_DOUBLE_EQ(w[2], f.zurueck);
  }
}

}  // namespace
