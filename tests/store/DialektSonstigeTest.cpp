// Elcovision, GeoMap, GEOGRAF, SKI-ASCII/GPS and geographic lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "store/DialektFreiesFormat.h"
#include "store/DialektSonstige.h"
#include "store/DialektSpalten.h"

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
