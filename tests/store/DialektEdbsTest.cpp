// EDBS point records: check digit, district, both writers, reader ways,
// variant, header and trailer records.
#include <gtest/gtest.h>

#include <string>

#include "store/Bibliotheksmodul.h"
#include "store/DialektEdbs.h"
#include "store/DialektSpalten.h"

namespace {

Punktattribute Beispielattribute() {
  Punktattribute a;
  a.Punktart = 1;
  a.Punktstatus = 2;
  a.Aktualitaet = 3;
  a.Vermarkungsart = 12;
  a.BemerkungVermarkung = -2.5;
  a.Entstehung = "ABC";
  a.Lagestatus = "100";
  a.ArtHoehenbestimmung = 5;
  return a;
}

TEST(DialektEdbs, Pruefziffer) {
  struct Fall {
    const char* kennung;
    int ziffer;
  };
  // Sums worked out by hand with the weights 3 2 7 6 5 4 3 2 7 6 5 4 3 2.
  const Fall faelle[] = {
      {"00000000000000", 0},  // remainder 0
      {"00000000000300", 0},  // 3 * 4 = 12, remainder 1
      {"00000000000050", 7},  // 5 * 3 = 15, remainder 4
      {"45561212000012", 1},  // sum 120, remainder 10
      {"45561212100012", 5},  // sum 127, remainder 6
  };
  for (const Fall& f : faelle) EXPECT_EQ(UtilEdbsPruefziffer(f.kennung), f.ziffer) << f.kennung;
}

TEST(DialektEdbs, ExportsatzSpaltengenau) {
  std::string satz, fehler;
  ASSERT_EQ(UtilEdbsExportSatz(1, "121200012", 4512345.678, 5612345.678, 123.456,
                               Beispielattribute(), "TEMBORAX", satz, &fehler),
            0)
      << fehler;
  const std::string erwartet = std::string("EDBS01080000BSPE") + "000001" + "  0000" + "TEMBORAX" +
                               "00010001" + "45561212" + "1" + "00012" + "5" + "2" + "03" + "012" +
                               "-2.5" + "ABC            " + "0001" + "100" + "4512345678" +
                               "5612345678" + "2" + "123456" + "05";
  EXPECT_EQ(satz, erwartet);
  EXPECT_EQ(satz.size(), 120u);
}

TEST(DialektEdbs, BemerkungUndHoeheNull) {
  Punktattribute a;
  std::string satz;
  ASSERT_EQ(UtilEdbsExportSatz(7, "1", 4512345.678, 5612345.678, 0.0, a, "TEMBORAX", satz), 0);
  EXPECT_EQ(satz.substr(65, 4), "0000");
  EXPECT_EQ(satz.substr(112, 6), "000000");
  a.BemerkungVermarkung = 124;  // a key read from an office's file goes back unchanged
  ASSERT_EQ(UtilEdbsExportSatz(7, "1", 4512345.678, 5612345.678, 0.0, a, "TEMBORAX", satz), 0);
  EXPECT_EQ(satz.substr(65, 4), "0124");
}

// The record carries full Gauss-Krüger coordinates: a Rechtswert below
// 1,000,000 would get the strip 3 and a Hochwert below 5,000,000 another
// 5,000,000, and come back as another position; both writers refuse such a
// point, naming it with the value it would come back as. A full value of
// any strip (2 included) is written as it is.
TEST(DialektEdbs, VerkuerzteKoordinatenWerdenGenannt) {
  struct Fall {
    double r, h;
    const char* spalten;  // 45-52 and 92-111 as written; null: refused
    const char* grund;
  };
  const Fall faelle[] = {
      {2512345.678, 5612345.678,
       "25561212"
       "2512345678"
       "5612345678",
       nullptr},
      {1000000.0, 5000000.0,
       "10500000"
       "1000000000"
       "5000000000",
       nullptr},
      {512345.678, 5612345.678, nullptr,
       "Punkt 1: Der Rechtswert 512345.678 käme aus der EDBS-Datei als 3512345.678 zurück: der "
       "Satz trägt den Rechtswert mit seinem Streifen und gibt einem Wert unter 1000000 den "
       "Streifen 3."},
      {999999.999, 5612345.678, nullptr, "als 3999999.999 zurück"},
      {4512345.678, 4999999.999, nullptr,
       "Punkt 1: Der Hochwert 4999999.999 käme aus der EDBS-Datei als 9999999.999 zurück: der "
       "Satz trägt den vollen Hochwert und zählt einem Wert unter 5000000 5000000 hinzu."},
      {-5.0, 5612345.678, nullptr, "Der Rechtswert -5 käme aus der EDBS-Datei als 2999995"},
  };
  for (const Fall& f : faelle) {
    for (const bool konvertiert : {false, true}) {
      SCOPED_TRACE(std::to_string(f.r) + " " + std::to_string(f.h) +
                   (konvertiert ? " (KOR-Konvertierung)" : " (Export)"));
      std::string satz, fehler;
      const int e = konvertiert ? UtilEdbsSatzFormatieren(1, "1", f.r, f.h, 0.0, "01", "",
                                                          "TEMBORAX", satz, &fehler)
                                : UtilEdbsExportSatz(1, "1", f.r, f.h, 0.0, Punktattribute{},
                                                     "TEMBORAX", satz, &fehler);
      if (!f.spalten) {
        EXPECT_EQ(e, -1);
        EXPECT_EQ(satz, "");
        EXPECT_NE(fehler.find(f.grund), std::string::npos) << fehler;
        continue;
      }
      ASSERT_EQ(e, 0) << fehler;
      EXPECT_EQ(satz.substr(44, 8) + satz.substr(91, 20), f.spalten);
      EdbsSatzWerte w;
      ASSERT_EQ(UtilEdbsSatzZerlegen(satz, 2, w), 0);
      EXPECT_DOUBLE_EQ(w.rechts, f.r);
      EXPECT_DOUBLE_EQ(w.hoch, f.h);
    }
  }
}

// Every way reads each coordinate field as a whole (columns 92-101 and
// 102-111): a blank or a "-" inside it, or any foreign character, refuses
// the record in every way. Way 1 then drops the leading strip digit of
// column 92 (102); a field without one (a blank there) is its value.
TEST(DialektEdbs, JederWegLiestDasGanzeKoordinatenfeld) {
  std::string satz, fehler;
  ASSERT_EQ(UtilEdbsExportSatz(1, "121200012", 4512345.678, 5612345.678, 12.5, Punktattribute{},
                               "TEMBORAX", satz, &fehler),
            0)
      << fehler;
  ASSERT_EQ(satz.substr(91, 20),
            "4512345678"
            "5612345678");
  struct Schaden {
    std::size_t spalte;  // 1-based
    char zeichen;
    const char* grund;
  };
  const Schaden schaeden[] = {
      {93, ' ', "Der Rechtswert in den Spalten 92-101 ist keine Zahl: \"4 12345678\"."},
      {93, '-', "Der Rechtswert in den Spalten 92-101 ist keine Zahl: \"4-12345678\"."},
      {92, 'X', "Der Rechtswert in den Spalten 92-101 ist keine Zahl: \"X512345678\"."},
      {101, 'O', "Der Rechtswert in den Spalten 92-101 ist keine Zahl: \"451234567O\"."},
      {103, ' ', "Der Hochwert in den Spalten 102-111 ist keine Zahl: \"5 12345678\"."},
      {106, '-', "Der Hochwert in den Spalten 102-111 ist keine Zahl: \"5612-45678\"."},
  };
  for (const Schaden& s : schaeden) {
    std::string kaputt = satz;
    kaputt[s.spalte - 1] = s.zeichen;
    for (int weg = 1; weg <= 3; ++weg) {
      SCOPED_TRACE(std::to_string(s.spalte) + " Weg " + std::to_string(weg));
      EdbsSatzWerte w;
      std::string grund;
      EXPECT_EQ(UtilEdbsSatzZerlegen(kaputt, weg, w, &grund), kDialektUnlesbar);
      EXPECT_EQ(grund, s.grund);
      EXPECT_EQ(w.pnr, "");
    }
  }
  // Whole: way 1 without the strip digit, ways 2 and 3 the full values.
  const double erwartet[4][2] = {
      {0, 0}, {512345.678, 612345.678}, {4512345.678, 5612345.678}, {4512345.678, 5612345.678}};
  for (int weg = 1; weg <= 3; ++weg) {
    EdbsSatzWerte w;
    ASSERT_EQ(UtilEdbsSatzZerlegen(satz, weg, w), 0) << weg;
    EXPECT_DOUBLE_EQ(w.rechts, erwartet[weg][0]) << weg;
    EXPECT_DOUBLE_EQ(w.hoch, erwartet[weg][1]) << weg;
    EXPECT_DOUBLE_EQ(w.hoehe, 12.5) << weg;
  }
  // A record of an office whose fields carry no strip digit (blank in
  // columns 92 and 102): the same values in every way.
  std::string ohneStreifen = satz;
  ohneStreifen.replace(91, 20, " 512345678 612345678");
  for (int weg = 1; weg <= 3; ++weg) {
    EdbsSatzWerte w;
    ASSERT_EQ(UtilEdbsSatzZerlegen(ohneStreifen, weg, w), 0) << weg;
    EXPECT_DOUBLE_EQ(w.rechts, 512345.678) << weg;
    EXPECT_DOUBLE_EQ(w.hoch, 612345.678) << weg;
  }
}

TEST(DialektEdbs, RundreiseWeg2) {
  struct Fall {
    std::string pnr;
    double r, h, z;
  };
  const Fall faelle[] = {{"121200012", 4512345.678, 5612345.678, 123.456},
                         {"50100007", 4505123.001, 5601234.5, 0.0},
                         {"121299999", 4512000.0, 5612000.0, -12.345},
                         {"121200001", 4512999.999, 5612999.999, 999.999}};
  const Punktattribute a = Beispielattribute();
  for (const Fall& f : faelle) {
    std::string satz, fehler;
    ASSERT_EQ(UtilEdbsExportSatz(3, f.pnr, f.r, f.h, f.z, a, "TEMBORAX", satz, &fehler), 0)
        << fehler;
    EdbsSatzWerte w;
    ASSERT_EQ(UtilEdbsSatzZerlegen(satz, 2, w), 0);
    EXPECT_EQ(w.pnr, f.pnr);
    EXPECT_NEAR(w.rechts, f.r, 1e-9);
    EXPECT_NEAR(w.hoch, f.h, 1e-9);
    EXPECT_NEAR(w.hoehe, f.z, 1e-9);
    EXPECT_EQ(w.code, "1");
    EXPECT_EQ(w.attribute.punktart, "1");
    EXPECT_EQ(w.attribute.punktstatus, "2");  // column 60, not the check digit
    EXPECT_EQ(w.attribute.aktualitaet, "03");
    EXPECT_EQ(w.attribute.vermarkungsart, "012");
    EXPECT_EQ(w.attribute.bemerkungVermarkung, "-2.5");
    EXPECT_EQ(w.attribute.entstehung, "ABC            ");
    EXPECT_EQ(w.attribute.lagestatus, "100");
    EXPECT_EQ(w.attribute.artHoehenbestimmung, "05");
    EXPECT_EQ(w.gemarkung, "9999");
  }
}

TEST(DialektEdbs, DreiPunktnummernwege) {
  std::string satz;
  ASSERT_EQ(UtilEdbsExportSatz(1, "345", 4512345.678, 5612345.678, 0, Beispielattribute(),
                               "TEMBORAX", satz),
            0);
  // Columns 49-52 as 0012: the district of R 4500xxx / H 5612xxx.
  satz.replace(48, 4, "0012");
  EdbsSatzWerte w;
  ASSERT_EQ(UtilEdbsSatzZerlegen(satz, 2, w), 0);
  EXPECT_EQ(w.pnr, "1200345");
  ASSERT_EQ(UtilEdbsSatzZerlegen(satz, 1, w), 0);
  EXPECT_EQ(w.pnr, "100345");
  EXPECT_DOUBLE_EQ(w.rechts, 512345.678);  // way 1 drops the strip digit
  EXPECT_DOUBLE_EQ(w.hoch, 612345.678);
  satz[69] = '*';
  ASSERT_EQ(UtilEdbsSatzZerlegen(satz, 3, w), 0);
  EXPECT_EQ(w.pnr, "1200345");
  EXPECT_EQ(w.gemarkung, satz.substr(46, 4));
  EXPECT_TRUE(w.sicherungspunkt);
  EXPECT_DOUBLE_EQ(w.rechts, 4512345.678);
}

TEST(DialektEdbs, KopfEndeKleinschreibungUndKurzeSaetze) {
  EdbsSaetzeZuruecksetzen();
  EdbsSatzWerte w;
  std::string kopf = "EDBS00000000akND0000000000000000";
  EXPECT_EQ(UtilEdbsSatzZerlegen(kopf, 2, w), -1);
  EXPECT_EQ(EdbsSaetze().kopfsatz, kopf);
  std::string ende = "EDBS00000000AEND000000000000";
  EXPECT_EQ(UtilEdbsSatzZerlegen(ende, 2, w), -1);
  EXPECT_EQ(EdbsSaetze().endesatz, ende);

  std::string satz;
  ASSERT_EQ(
      UtilEdbsExportSatz(1, "1", 4512345.678, 5612345.678, 0, Punktattribute{}, "TEMBORAX", satz),
      0);
  std::string klein = satz;
  klein.replace(28, 8, "temborax");
  EXPECT_EQ(UtilEdbsSatzZerlegen(klein, 2, w), 0);
  // A point record cut short is refused as such (the caller names it).
  EXPECT_EQ(UtilEdbsSatzZerlegen(satz.substr(0, 111), 2, w), kDialektAbgeschnitten);
  // A record of another layout with another information name is foreign.
  std::string fremd = satz;
  fremd.replace(28, 8, "ANDERS  ");
  fremd.replace(36, 8, "00020001");
  EXPECT_EQ(UtilEdbsSatzZerlegen(fremd, 2, w), -1);
}

// A record this program wrote reads back whatever "Name der Information" it
// carries (the options' name when it was saved); another layout under
// another name stays foreign.
TEST(DialektEdbs, EigenerSatzMitJedemInformationsnamen) {
  const Punktattribute a = Beispielattribute();
  for (const char* name : {"TEMBORAX", "KATAST01", "TEMPLATE", "ab", "M\xC3\xBCller", ""}) {
    SCOPED_TRACE(name);
    std::string satz, fehler;
    ASSERT_EQ(
        UtilEdbsExportSatz(3, "121200012", 4512345.678, 5612345.678, 12.5, a, name, satz, &fehler),
        0)
        << fehler;
    EdbsSatzWerte w;
    ASSERT_EQ(UtilEdbsSatzZerlegen(satz, 2, w), 0);
    EXPECT_EQ(w.pnr, "121200012");
    EXPECT_DOUBLE_EQ(w.rechts, 4512345.678);
    EXPECT_DOUBLE_EQ(w.hoehe, 12.5);
    EXPECT_EQ(w.attribute.aktualitaet, "03");
    EXPECT_EQ(w.attribute.entstehung, "ABC            ");
  }
  // Under another name, a record of one column more or with another fixed
  // text is not this program's.
  std::string satz;
  ASSERT_EQ(UtilEdbsExportSatz(3, "121200012", 4512345.678, 5612345.678, 12.5, a, "KATAST01", satz),
            0);
  EdbsSatzWerte w;
  EXPECT_EQ(UtilEdbsSatzZerlegen(satz + "0", 2, w), -1);
  EXPECT_EQ(UtilEdbsSatzZerlegen(satz.substr(0, 84) + "0002" + satz.substr(88), 2, w), -1);
  // A line that does not begin with "EDBS" is no record at all: refused.
  EXPECT_EQ(UtilEdbsSatzZerlegen("X" + satz.substr(1), 2, w), kDialektUnlesbar);
}

// Column 112 carries the point's Lagegenauigkeit, "2" when it has none; a
// text of more than one character does not fit.
TEST(DialektEdbs, LagegenauigkeitInSpalte112) {
  struct Fall {
    const char* lg;
    const char* spalte;  // null: refused
  };
  const Fall faelle[] = {{"3", "3"}, {"", "2"}, {" ", "2"}, {" 1 ", "1"}, {"12", nullptr}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.lg);
    Punktattribute a = Beispielattribute();
    a.Lagegenauigkeit = f.lg;
    std::string satz, fehler;
    const int e =
        UtilEdbsExportSatz(1, "12", 4512345.678, 5612345.678, 0, a, "TEMBORAX", satz, &fehler);
    if (!f.spalte) {
      EXPECT_EQ(e, -1);
      EXPECT_EQ(satz, "");
      EXPECT_EQ(fehler, "Punkt 12: Die Lagegenauigkeit \"12\" passt nicht in die Spalte 112 der "
                        "EDBS-Datei (ein Zeichen).");
      continue;
    }
    ASSERT_EQ(e, 0) << fehler;
    EXPECT_EQ(satz.substr(111, 1), f.spalte);
    EdbsSatzWerte w;
    ASSERT_EQ(UtilEdbsSatzZerlegen(satz, 2, w), 0);
    EXPECT_EQ(w.attribute.lagegenauigkeit, f.spalte);
  }
}

// The record carries the last 5 digits of a number, the reader puts the
// district's last 4 digits (1212 here) in front: a number of up to 5 digits
// comes back with them, a longer one must come back as itself. Both
// writers, the export and the KOR conversion, hold to it.
TEST(DialektEdbs, NummerDieDerSatzNichtTraegt) {
  struct Fall {
    const char* pnr;
    const char* gelesen;  // null: refused
  };
  const Fall faelle[] = {{"1", "121200001"},       {"12345", "121212345"},
                         {"00345", "121200345"},   {"121200345", "121200345"},
                         {"100001", nullptr},      {"21200001", nullptr},
                         {"0121200001", nullptr},  {"99121200001", nullptr}};
  for (const Fall& f : faelle) {
    for (const bool konvertiert : {false, true}) {
      SCOPED_TRACE(std::string(f.pnr) + (konvertiert ? " (KOR-Konvertierung)" : " (Export)"));
      std::string satz, fehler;
      const int e = konvertiert ? UtilEdbsSatzFormatieren(1, f.pnr, 4512345.678, 5612345.678, 0.0,
                                                          "01", "", "TEMBORAX", satz, &fehler)
                                : UtilEdbsExportSatz(1, f.pnr, 4512345.678, 5612345.678, 0,
                                                     Punktattribute{}, "TEMBORAX", satz, &fehler);
      if (!f.gelesen) {
        EXPECT_EQ(e, -1);
        EXPECT_EQ(satz, "");
        EXPECT_EQ(fehler.rfind(std::string("Punkt ") + f.pnr +
                                   ": Die Punktnummer passt nicht in die Spalten 49-58",
                               0),
                  0u)
            << fehler;
        continue;
      }
      ASSERT_EQ(e, 0) << fehler;
      EdbsSatzWerte w;
      ASSERT_EQ(UtilEdbsSatzZerlegen(satz, 2, w), 0);
      EXPECT_EQ(w.pnr, f.gelesen);
      EXPECT_EQ(EdbsSatzPunktnummer(satz), f.gelesen);
    }
  }
}

TEST(DialektEdbs, Variantensatz) {
  std::string satz(181, '0');
  satz.replace(0, 16, "EDBS01080000BSPE");
  satz.replace(28, 8, "TEMXYZ  ");
  satz.replace(52, 6, "123456");
  satz.replace(113, 3, "001");
  satz.replace(116, 10, "4512345678");
  satz.replace(126, 10, "5612345678");
  EdbsSatzWerte w;
  ASSERT_EQ(UtilEdbsSatzZerlegen(satz, 2, w), 0);
  EXPECT_EQ(w.pnr, "123456");
  EXPECT_DOUBLE_EQ(w.rechts, 4512345.678);
  EXPECT_DOUBLE_EQ(w.hoch, 5612345.678);
  EXPECT_EQ(w.hoehe, 0.0);
  EXPECT_EQ(w.attribute.entstehung, std::string(15, ' '));
  satz.replace(113, 3, "099");
  satz.replace(161, 10, "4400000001");
  satz.replace(171, 10, "5500000002");
  ASSERT_EQ(UtilEdbsSatzZerlegen(satz, 2, w), 0);
  EXPECT_DOUBLE_EQ(w.rechts, 4400000.001);
  EXPECT_DOUBLE_EQ(w.hoch, 5500000.002);
  // A variant record cut inside its layout selector is refused as cut
  // short: no point at 0/0, nothing read from it.
  EXPECT_EQ(UtilEdbsSatzZerlegen(satz.substr(0, 115), 2, w), kDialektAbgeschnitten);
  satz.replace(161, 20, std::string(20, '0'));
  EXPECT_EQ(UtilEdbsSatzZerlegen(satz, 2, w), -1);
}

TEST(DialektEdbs, KorKonvertierungssatz) {
  std::string satz;
  ASSERT_EQ(
      UtilEdbsSatzFormatieren(4, "12", 4512345.678, 5612345.678, 0.0, "02x", "W", "TEMBORAX", satz),
      0);
  EXPECT_EQ(satz.substr(16, 6), "000004");
  EXPECT_EQ(satz.substr(52, 1), "2");
  EXPECT_EQ(satz.substr(53, 5), "00012");
  EXPECT_EQ(satz.substr(59, 10),
            "0"
            "01"
            "000"
            "0124");
  EXPECT_EQ(satz.substr(69, 15), std::string(15, ' '));
  EXPECT_EQ(satz.substr(84, 7),
            "0001"
            "120");
  EXPECT_EQ(satz.substr(112, 8),
            "000000"
            "00");
  EXPECT_EQ(satz.size(), 120u);
  // Lower-case marker letter: no table entry.
  ASSERT_EQ(
      UtilEdbsSatzFormatieren(4, "12", 4512345.678, 5612345.678, 0.0, "63", "a", "TEMBORAX", satz),
      0);
  EXPECT_EQ(satz.substr(52, 1), "3");
  EXPECT_EQ(satz.substr(62, 3), "099");
  // Code of one character: no record, no message.
  std::string fehler;
  EXPECT_EQ(UtilEdbsSatzFormatieren(4, "12", 1, 2, 0.0, "0", "A", "TEMBORAX", satz, &fehler), -1);
  EXPECT_EQ(fehler, "");
  // Anything else: the last character of the point number.
  ASSERT_EQ(
      UtilEdbsSatzFormatieren(4, "127", 4512345.678, 5612345.678, 0.0, "99", "", "TEMBORAX", satz),
      0);
  EXPECT_EQ(satz.substr(52, 1), "7");
}

// The KOR conversion writes the height as the export does, in millimetres
// right-aligned in columns 113-118 ("000000" for none), so it reads back;
// a height the columns cannot hold is named.
TEST(DialektEdbs, KorKonvertierungSchreibtDieHoehe) {
  struct Fall {
    double hoehe;
    const char* feld;  // null: refused
  };
  const Fall faelle[] = {{121.5, "121500"},   {0.0, "000000"},     {-0.05, "   -50"},
                         {999.999, "999999"}, {-99.999, "-99999"}, {1000.0, nullptr},
                         {-100.0, nullptr}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.hoehe);
    std::string satz, fehler;
    const int e = UtilEdbsSatzFormatieren(1, "121200012", 4512345.678, 5612345.678, f.hoehe, "01",
                                          "", "TEMBORAX", satz, &fehler);
    if (!f.feld) {
      EXPECT_EQ(e, -1);
      EXPECT_EQ(fehler, "Punkt 121200012: Die Höhe " + BibTextAusWert(Wert(f.hoehe)) +
                            " passt nicht in die Spalten 113-118 der EDBS-Datei.");
      continue;
    }
    ASSERT_EQ(e, 0) << fehler;
    EXPECT_EQ(satz.substr(112, 6), f.feld);
    EdbsSatzWerte w;
    ASSERT_EQ(UtilEdbsSatzZerlegen(satz, 2, w), 0);
    EXPECT_DOUBLE_EQ(w.hoehe, f.hoehe);
  }
}

TEST(DialektEdbs, ZuGrosseWerteStoppenMitMeldung) {
  std::string satz = "alt", fehler;
  Punktattribute a;
  EXPECT_EQ(UtilEdbsExportSatz(1, "12A", 4512345.678, 5612345.678, 0, a, "TEMBORAX", satz, &fehler),
            -1);
  EXPECT_NE(fehler.find("Punkt 12A"), std::string::npos);
  EXPECT_EQ(satz, "");
  EXPECT_EQ(
      UtilEdbsExportSatz(1, "1", 4512345.678, 5612345.678, 1234.5, a, "TEMBORAX", satz, &fehler),
      -1);
  EXPECT_NE(fehler.find("Höhe"), std::string::npos);
  a.Entstehung = "sechzehn Zeichen";
  EXPECT_EQ(UtilEdbsExportSatz(1, "1", 4512345.678, 5612345.678, 0, a, "TEMBORAX", satz, &fehler),
            -1);
  EXPECT_NE(fehler.find("Entstehung"), std::string::npos);
}

}  // namespace
