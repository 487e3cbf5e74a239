// Result lines of line and polar elements, measuring line, polar points and distance
// checks: layouts, tolerance marks, line counts and the no-break blocks.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ProtokollTestHilfe.h"
#include "protokoll/DruckErgebnis.h"
#include "store/Textdatei.h"

namespace {

class DruckErgebnisElementeTest : public ProtokollTest {
 protected:
  void SetUp() override {
    ProtokollTest::SetUp();
    Protokoll().ProtokollKorDatei = "/daten/job1.kor";
    Opt().Warnstufe = 3;
  }
};

// The permitted deviation D(s) = 0.05 + 0.0003 s + 0.008 sqrt(s).
double Dzul(double s) { return 0.05 + 0.0003 * s + 0.008 * std::sqrt(s); }

// A line-element record as the window writes it: header, PA, PE with Endmaß, the check of
// the Endmaß, a point with all four marks (S 50, Linie - Anlegemaß 80, Seitw. -30: four
// lines) and a point with reduced values.
TEST_F(DruckErgebnisElementeTest, LinienelementeWieVorlage) {
  Opt().RechenTitel = "VR 24.40 Linienelemente";
  ASSERT_EQ(DruckKopf(), DruckStatus::Geschrieben);
  EXPECT_EQ(DruckLinienelementePA(1000, 2000, 0, "1", 3), DruckStatus::Geschrieben);
  EXPECT_TRUE(Protokoll().DruckOhneUmbruch);
  EXPECT_EQ(DruckLinienelementePE(1030, 2040, 50, 49.99, "2", 3, false), DruckStatus::Geschrieben);
  EXPECT_FALSE(Protokoll().DruckOhneUmbruch);
  EXPECT_EQ(DruckToleranzZeile(0.010, Dzul(50), 3), DruckStatus::Geschrieben);
  const int vorher = Protokoll().DruckZeilenzaehler;
  EXPECT_EQ(DruckLinienelementeZeile(1100, 2010, 0, 80, -30, 0, 0, 50, "10", 3, true),
            DruckStatus::Geschrieben);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler - vorher, 4);
  EXPECT_EQ(DruckLinienelementeZeile(1010, 2020, 0, 25, 2.5, 24.995, 2.499, 50, "11", 3, false),
            DruckStatus::Geschrieben);
  EXPECT_EQ(Inhalt(), Vorlage("erg_linienelemente.dru"));
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 9 + 1 + 2 + 2 + 4 + 3);
}

// The four marks of a line-element or measuring-line point, each tested on its own
// (strictly greater); only with Warnstufe above 1.
TEST_F(DruckErgebnisElementeTest, PunktmarkenDerLinienUndMesslinie) {
  struct Fall {
    std::string name;
    bool messlinie;
    int warnstufe;
    double anlege, linie, seitw, s;
    std::vector<std::string> marken;  // the first behind the point number
  };
  const std::vector<Fall> faelle = {
      {"Vrl genau 1.4 S", false, 3, 10, 80, 0, 50, {}},
      {"Vrl knapp darueber", false, 3, 10, 80.001, 0, 50, {"***Vrl>0.4S"}},
      {"vor PA nie Vrl", false, 3, 0, -100, 0, 50, {}},
      {"Seitw genau 10 und 0.4 S", false, 3, 0, 5, 10, 25, {}},
      {"Seitw ueber 10 und 25", false, 3, 0, 5, -26, 100, {"***Seitw>10m", "******Sw>25m"}},
      {"Seitw ueber 0.4 S", false, 3, 0, 5, 4.1, 10, {"***Seitw>0.4S"}},
      {"Warnstufe 1 ohne Marken", false, 1, 0, 80, -30, 50, {}},
      {"Messlinie alle vier",
       true,
       3,
       0,
       80,
       -30,
       50,
       {"***Vrl>0.4S", "***Seitw>0.4S", "***Seitw>10m", "******Sw>25m"}},
      {"Messlinie Warnstufe 0", true, 0, 0, 80, -30, 50, {}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Leeren();
    Opt().Warnstufe = fall.warnstufe;
    if (fall.messlinie) {
      DruckMesslinieZeile(1000, 2000, fall.anlege, fall.linie, fall.seitw, fall.s, "7", 3);
    } else {
      DruckLinienelementeZeile(1000, 2000, fall.anlege, fall.linie, fall.seitw, 0, 0, fall.s, "7",
                               3, true);
    }
    auto z = Zeilen();
    const std::size_t anzahl = std::max<std::size_t>(1, fall.marken.size());
    ASSERT_EQ(z.size(), anzahl);
    EXPECT_EQ(Protokoll().DruckZeilenzaehler, static_cast<int>(anzahl));
    EXPECT_EQ(z[0].substr(0, 31), I + "   1000.000  " + "   2000.000  ");
    EXPECT_EQ(z[0].substr(57, 8), "       7");
    EXPECT_EQ(z[0].substr(65), fall.marken.empty() ? "" : fall.marken[0]);
    for (std::size_t i = 1; i < fall.marken.size(); ++i) EXPECT_EQ(z[i], B(64) + fall.marken[i]);
  }
}

// PE of the measuring line with and without Endmaß; PE of the line elements always two
// lines; both close the block opened by PA.
TEST_F(DruckErgebnisElementeTest, AnfangsUndEndzeilen) {
  const std::string koord = I + "   1000.000  " + "   2000.000  ";
  EXPECT_EQ(DruckMesslinienPA(1000, 2000, 0.5, "1", 3), DruckStatus::Geschrieben);
  EXPECT_TRUE(Protokoll().DruckOhneUmbruch);
  EXPECT_EQ(DruckMesslinienPE(1000, 2000, 120.004, 120.01, "2", 3, false),
            DruckStatus::Geschrieben);
  EXPECT_FALSE(Protokoll().DruckOhneUmbruch);
  EXPECT_EQ(DruckMesslinienPE(1000, 2000, 120.004, 120.01, "2", 3, true), DruckStatus::Geschrieben);
  EXPECT_EQ(DruckLinienelementePE(1000, 2000, 120.004, 0, "2", 3, true), DruckStatus::Geschrieben);
  const std::vector<std::string> erwartet = {
      koord + "      0.500  " + B(13) + "       1" + "      PA",
      koord + "    120.004  " + "(gerechnet)  " + "       2" + "      PE",
      koord + "    120.010  " + "(gemessen)   " + B(8),
      koord + "    120.004  " + "(gerechnet)  " + "       2" + "      PE",
      koord + "    120.004  " + B(13) + "       2" + "      PE",
      "",
  };
  EXPECT_EQ(Zeilen(), erwartet);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 1 + 2 + 1 + 2);
}

// Polar elements: station, connection point and point lines with the distance marks.
TEST_F(DruckErgebnisElementeTest, Polarelemente) {
  const std::string koord = I + "   1000.000  " + "   2000.000  ";
  DruckPolarelementeStandpunkt(1000, 2000, 12.3456, "1", 3);
  EXPECT_TRUE(Protokoll().DruckOhneUmbruch);
  DruckPolarelementeAnschluss(1000, 2000, 0, 60, "2", 3);
  EXPECT_FALSE(Protokoll().DruckOhneUmbruch);
  EXPECT_EQ(Zeilen(),
            (std::vector<std::string>{
                koord + "     12.3456 " + "    NORD     " + "       1" + "  St.Pkt.",
                koord + "      0.0000 " + "     60.000  " + "       2" + "  An.Pkt.", ""}));
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 3);

  struct Fall {
    int warnstufe;
    double entf;
    std::string marke;
  };
  const std::vector<Fall> faelle = {
      {3, 40, ""},                   // exactly 2 S / 3
      {3, 40.001, " ***Entf>2/3S"},  //
      {3, 60, " ***Entf>2/3S"},      // exactly S
      {3, 60.001, " ******Entf>S"},  //
      {1, 90, ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.entf);
    Leeren();
    Opt().Warnstufe = fall.warnstufe;
    DruckPolarelementeZeile(1000, 2000, 321.5, fall.entf, "9", 60, 3);
    auto z = Zeilen();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].substr(0, 44), koord + "    321.5000 ");
    EXPECT_EQ(z[0].substr(57), "       9" + fall.marke);
    EXPECT_EQ(Protokoll().DruckZeilenzaehler, 1);
  }
}

// Polar points: the station line counts 2, the connection point 2 (measured or computed
// distance), a new point 3 or 4 with the distance and lateral marks.
TEST_F(DruckErgebnisElementeTest, PolarePunkte) {
  const std::string koord = I + "   1000.000  " + "   2000.000  " + "  50.123  ";
  DruckPolarStandpunktZeile(1000, 2000, 50.123, 123.4567, "7", 3);
  EXPECT_TRUE(Protokoll().DruckOhneUmbruch);
  // 90 degrees counter-clockwise from east is 300 gon.
  DruckPolarePunkteZeile(1000, 2000, 50.123, 90, 100, 45.001, 45.004, "8", 3, false);
  EXPECT_FALSE(Protokoll().DruckOhneUmbruch);
  DruckPolarePunkteZeile(1000, 2000, 50.123, 90, 100, 45.001, 45.004, "8", 3, true);
  DruckPolarpunktZeile(1000, 2000, 50.123, 0.5, 99.5, 12345.6786, "9", 3);
  EXPECT_EQ(Zeilen(),
            (std::vector<std::string>{
                koord + "123.4567" + " " + "   NORD " + " " + " St.Pkt." + "  " + "       7",
                koord + "300.0000" + " " + "100.0000" + " " + "  45.004" + "  " + "       8", "",
                koord + "300.0000" + " " + "100.0000" + " " + "  45.001" + "  " + "       8", "",
                koord + "  0.5000" + " " + " 99.5000" + " " + " 12345.679" + "  " + "       9"}));
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 2 + 2 + 2 + 1);

  struct Fall {
    std::string name;
    int warnstufe;
    double entf, seitw;
    std::string marke, seitlich;  // seitlich: "-" for no lateral line
    int zaehler;
  };
  const std::vector<Fall> faelle = {
      {"2/3 S, Seitw 0", 3, 40, 0, "", "-", 3},
      {"ueber 2/3 S, 6.2", 3, 45, 6.2, " ***Entf>2/3S",
       "      6.200" + std::string("             Seitw.>5M"), 4},
      {"ueber S, -8", 3, 61, -8, " ******Entf>S", "     -8.000            Seitw.>7.5M", 4},
      {"Warnstufe 0, Seitw immer", 0, 90, 6.2, "", "      6.200             Seitw.>5M", 4},
      {"Seitw genau 7.5 und 5", 3, 10, 7.5, "", "      7.500             Seitw.>5M", 4},
      {"Seitw genau 5", 3, 10, -5, "", "     -5.000", 4},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Leeren();
    Opt().Warnstufe = fall.warnstufe;
    DruckPolarePunktePruefung(1000, 2000, 50.123, 90, 100, fall.entf, fall.seitw, "20", 60, 3);
    auto z = Zeilen();
    ASSERT_EQ(z.size(), fall.seitlich == "-" ? 2u : 3u);
    EXPECT_EQ(z[0].size(), 77u);
    EXPECT_EQ(z[1], fall.marke);
    if (fall.seitlich != "-") {
      EXPECT_EQ(z[2], B(45) + fall.seitlich);
    }
    EXPECT_EQ(Protokoll().DruckZeilenzaehler, fall.zaehler);
  }
}

// Distance check with and without a measured distance.
TEST_F(DruckErgebnisElementeTest, Entfernungskontrolle) {
  const std::string p1 = I + "   1000.000  " + "   2000.000  " + B(26) + "       1";
  const std::string koord2 = I + "   1030.000  " + "   2040.000  ";
  DruckEntfernungskontrolle("1", 1000, 2000, "2", 1030, 2040, 50.02, 50, Dzul(50), -0.02, false);
  EXPECT_EQ(Zeilen(),
            (std::vector<std::string>{p1, koord2 + "     50.020  " + "     50.000  " + "       2",
                                      B(28) + "WS=     -0.020  D=    0.122  " + B(9), ""}));
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 4);
  Leeren();
  DruckEntfernungskontrolle("1", 1000, 2000, "2", 1030, 2040, 0, 50, Dzul(50), 0, true);
  EXPECT_EQ(Zeilen(),
            (std::vector<std::string>{p1, koord2 + B(13) + "     50.000  " + "       2", ""}));
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 3);
}

// A page that reaches 51 lines inside PA ... PE is not broken there; the break follows
// the first counted line after PE, and the page starts again at 1.
TEST_F(DruckErgebnisElementeTest, BlockBleibtAufEinerSeite) {
  Opt().RechenTitel = "VR 24.40 Linienelemente";
  Protokoll().DruckZeilenzaehler = 49;
  DruckLinienelementePA(1000, 2000, 0, "1", 3);
  DruckLinienelementePE(1030, 2040, 50, 0, "2", 3, true);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 52);
  EXPECT_EQ(Inhalt().find('\f'), std::string::npos);
  DruckLinienelementeZeile(1010, 2020, 0, 25, 2.5, 0, 0, 50, "11", 3, true);
  const std::string s = Inhalt();
  const std::size_t vorschub = s.find('\f');
  ASSERT_NE(vorschub, std::string::npos);
  EXPECT_LT(s.find("      11"), vorschub);  // the point line stands before the form feed
  EXPECT_NE(s.find("Seite  2|", vorschub), std::string::npos);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 1);
  EXPECT_EQ(Protokoll().DruckSeitennummer, 2);

  // The same for station ... connection point of the polar points.
  Protokoll().DruckZeilenzaehler = 50;
  DruckPolarStandpunktZeile(1000, 2000, 0, 0, "7", 3);
  DruckPolarePunkteZeile(1000, 2000, 0, 90, 100, 45, 45, "8", 3, true);
  EXPECT_EQ(Protokoll().DruckSeitennummer, 2);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 54);
}

// A window writes each line twice: to the Protokoll and, between the two target switches,
// to the Einzelprotokoll; each target keeps its own lines and counter.
TEST_F(DruckErgebnisElementeTest, ProtokollUndEinzelprotokoll) {
  EinzelprotokollNeu();
  Protokoll().DruckZeilenzaehler = 20;
  auto beide = [](auto schreiben) {
    schreiben();
    DruckZielWechseln(true);
    schreiben();
    DruckZielWechseln(false);
  };
  beide([] { DruckPolarelementeStandpunkt(1000, 2000, 12.3456, "1", 3); });
  beide([] { DruckPolarelementeAnschluss(1000, 2000, 0, 60, "2", 3); });
  beide([] { DruckPolarelementeZeile(1000, 2000, 321.5, 50, "9", 60, 3); });
  EXPECT_FALSE(Protokoll().DruckOhneUmbruch);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 24);
  EXPECT_EQ(Protokoll().EinzelprotokollZeilen, 5);
  EXPECT_EQ(DateiInhalt(Protokoll().EinzelprotokollName), Inhalt());
  EXPECT_EQ(Zeilen().size(), 4u);
}

TEST_F(DruckErgebnisElementeTest, OhneProtokollNichts) {
  Protokoll().ProtokollDateiname.clear();
  Protokoll().DruckZeilenzaehler = 12;
  EXPECT_EQ(DruckLinienelementePA(1, 2, 0, "1", 3), DruckStatus::KeinZiel);
  EXPECT_FALSE(Protokoll().DruckOhneUmbruch);
  EXPECT_EQ(DruckPolarePunktePruefung(1, 2, 0, 90, 100, 45, 6, "20", 60, 3), DruckStatus::KeinZiel);
  EXPECT_EQ(DruckEntfernungskontrolle("1", 1, 2, "2", 3, 4, 5, 5, 1, 0, false),
            DruckStatus::KeinZiel);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 12);
  EXPECT_FALSE(std::filesystem::exists(datei_));
}

}  // namespace
