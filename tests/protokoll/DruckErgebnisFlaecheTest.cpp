// Result records of the area, the point-maintenance actions and the double computation.
#include <string>
#include <vector>

#include "ProtokollTestHilfe.h"
#include "protokoll/DruckErgebnis.h"
#include "store/Textdatei.h"

namespace {

class DruckErgebnisFlaecheTest : public ProtokollTest {
 protected:
  void SetUp() override {
    ProtokollTest::SetUp();
    Protokoll().ProtokollKorDatei = "/daten/job1.kor";
    Opt().RechenTitel = "VR 65.00 Flächenberechnung";
  }
};

// A square of 100 m sides: a side measured 99.900 (WS 0.100) and one measured 100.100
// (WS -0.100), both against D = 0.160 and so marked "***WS>D/3"; an unmeasured arc with
// its radius; a measured arc 0.300 too long ("******WS>D"); the Gauss-Krüger area.
TEST_F(DruckErgebnisFlaecheTest, FlaecheWieVorlage) {
  Einstellungen().OptGKReduktion = true;
  Opt().Warnstufe = 0;  // the side marks do not depend on it
  EXPECT_EQ(DruckFlaeche({"1", "2", "3", "4"}, {1000, 1100, 1100, 1000}, {2000, 2000, 2100, 2100},
                         {0, 0, 80, -500}, {99.9, 100.1, 0, 100.3}, 4, "Testfläche Nord", 10000, 0,
                         9998.765),
            DruckStatus::Geschrieben);
  EXPECT_EQ(Inhalt(), Vorlage("erg_flaeche.dru"));
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 10 + 2 + 4 + 4 + 3 + 4 + 4);
}

// The mark of a measured side by |WS| against D, and the lines of each kind of side.
TEST_F(DruckErgebnisFlaecheTest, Seitenpruefung) {
  struct Fall {
    double gemessen, radius;
    std::vector<std::string> zeilen;  // the lines of the first side after its point line
  };
  const std::string s = I + B(26) + "    100.000  ";
  const std::string d = B(44) + "      0.160  " + B(9);
  const std::vector<Fall> faelle = {
      {0, 0, {s + B(22) + "  Linie"}},
      {0, 12.5, {s + B(22) + " +Bogen", I + B(26) + "     12.500  " + B(22)}},
      {99.9,
       0,
       {s + "     99.900  " + B(9) + "  Linie", B(44) + "      0.100  " + B(9), d + "***WS>D/3"}},
      {100.1,
       0,
       {s + "    100.100  " + B(9) + "  Linie", B(44) + "     -0.100  " + B(9), d + "***WS>D/3"}},
      {99.95, 0, {s + "     99.950  " + B(9) + "  Linie", B(44) + "      0.050  " + B(9), d}},
      {100.2,
       -3,
       {s + "    100.200  " + B(9) + " -Bogen",
        I + B(26) + "     -3.000  " + "     -0.200  " + B(9), d + "******WS>D"}},
      {99.8,
       0,
       {s + "     99.800  " + B(9) + "  Linie", B(44) + "      0.200  " + B(9), d + "******WS>D"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.gemessen);
    Leeren();
    DruckFlaeche({"1", "2"}, {1000, 1100}, {2000, 2000}, {fall.radius, 0}, {fall.gemessen, 0}, 2,
                 "F", 0, 1, 0);
    auto z = Zeilen();
    ASSERT_GT(z.size(), 13 + fall.zeilen.size());
    EXPECT_EQ(z[12], I + "   1000.000  " + "   2000.000  " + B(26) + "       1");
    for (std::size_t i = 0; i < fall.zeilen.size(); ++i) EXPECT_EQ(z[13 + i], fall.zeilen[i]);
    // The second side (not measured) and the closing lines follow; without GK reduction.
    EXPECT_EQ(z[13 + fall.zeilen.size()].substr(57), "       2");
    EXPECT_EQ(z.size(), 13 + fall.zeilen.size() + 2 + 4);
    EXPECT_EQ(z[z.size() - 2], "                  Fläche =            0.000 m²");
  }
}

// The reduced area only with OptGKReduktion on and a reduction result of 0.
TEST_F(DruckErgebnisFlaecheTest, GKReduzierteFlaeche) {
  struct Fall {
    bool option;
    int ergebnis;
    bool zeile;
  };
  for (const Fall& fall :
       {Fall{true, 0, true}, Fall{false, 0, false}, Fall{true, -1, false}, Fall{true, 1, false}}) {
    Leeren();
    Einstellungen().OptGKReduktion = fall.option;
    DruckFlaeche({"1", "2", "3"}, {0, 10, 0}, {0, 0, 10}, {}, {}, 3, "F", 50, fall.ergebnis, 49.5);
    const std::string text = Inhalt();
    // The file is Windows-1252: look for the ASCII part of the line.
    EXPECT_EQ(text.find("che(GKred.) =           49.500 m") != std::string::npos, fall.zeile);
    EXPECT_EQ(Protokoll().DruckZeilenzaehler, 10 + 2 + 3 * 2 + 4);
  }
}

// Coordinate entry, deletion, averaging and renumbering: titles, the header only with the
// first line, the lines and their counts.
TEST_F(DruckErgebnisFlaecheTest, Punktpflege) {
  const std::string kopf =
      "       Rechts(m)       Hoch(m)                             Pkt.Nr.  Bemerkung";
  DruckKoordinateneingabe("5", 1000, 2000, "12", 1);
  EXPECT_EQ(Opt().RechenTitel, "VR 25.10 Koordinateneingabe");
  DruckKoordinateneingabe("6", 1001.5, 2002.25, "", 0);
  auto z = Zeilen();
  ASSERT_EQ(z.size(), 10u);
  EXPECT_EQ(z[4], "      |Koordinateneingabe" + B(44) + "Seite  1|");
  EXPECT_EQ(z[7], kopf);
  EXPECT_EQ(z[8], I + "   1000.000  " + "   2000.000  " + B(26) + "       5" + "   12");
  EXPECT_EQ(z[9], I + "   1001.500  " + "   2002.250  " + B(26) + "       6" + "   ");
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 7 + 1 + 2 + 2);

  Leeren();
  DruckLoeschen("123", 0);
  EXPECT_EQ(Opt().RechenTitel, "VR 25.08 Löschen von Punkten");
  DruckMittelbildung({"7", "7"}, {1000, 1000.004}, {2000, 1999.998}, {50.1, 50.12},
                     {"1. Messung", "2. Messung"}, 2, "7", 1000.002, 1999.999, 0);
  EXPECT_EQ(Opt().RechenTitel, "VR 25.50 Mittelbildung von Punkten");
  DruckBerichtigung("7", "70", 1000.002, 1999.999, 0);
  EXPECT_EQ(Opt().RechenTitel, "VR 25.07 Berichtigung von Punktnummern");
  EXPECT_EQ(Zeilen(),
            (std::vector<std::string>{
                B(58) + "     123" + " ***gelöscht",
                I + "   1000.000  " + "   2000.000  " + "     50.100  " + B(13) + "       7" +
                    " 1. Messung",
                I + "   1000.004  " + "   1999.998  " + "     50.120  " + B(13) + "       7" +
                    " 2. Messung",
                I + "   1000.002  " + "   1999.999  " + B(26) + "       7" + " ***Mittel",
                I + B(52) + "       7",
                I + "   1000.002  " + "   1999.999  " + B(26) + "      70" + " ***bericht.",
            }));
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 1 + 2 + 1 + 3);

  // Without a Protokoll the title is still set and nothing is written.
  Leeren();
  Protokoll().ProtokollDateiname.clear();
  Opt().RechenTitel = "";
  EXPECT_EQ(DruckLoeschen("1", 1), DruckStatus::KeinZiel);
  EXPECT_EQ(Opt().RechenTitel, "VR 25.08 Löschen von Punkten");
  EXPECT_FALSE(std::filesystem::exists(datei_));
}

// The double-computation lines for every result of storing a point.
TEST_F(DruckErgebnisFlaecheTest, Doppelberechnung) {
  const std::string diff = "    dRw    0.003  dHw   0.004  fs    0.005  ";
  const std::string punkt = I + "   1000.002  " + "   1999.999  " + B(26);
  struct Fall {
    int code;
    std::vector<std::string> zeilen;
  };
  const std::vector<Fall> faelle = {
      {0, {}},
      {1, {diff + "*** letzte Berechnung eingeführt", ""}},
      {2, {diff + "*** Mittel eingeführt", punkt + "      10", ""}},
      {3, {diff + "***  erste Berechnung umnumeriert", punkt + "     310", ""}},
      {11, {diff + "***  erste Berechnung eingeführt", punkt + "      10", ""}},
      {13, {diff + "*** letzte Berechnung umnumeriert", punkt + "      10", ""}},
      {-1, {diff, ""}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.code);
    Leeren();
    const DruckStatus status =
        DruckDoppelberechnung(0.003, 0.004, fall.code, "10", "310", 1000.002, 1999.999);
    EXPECT_EQ(status, fall.code == 0 ? DruckStatus::KeinZiel : DruckStatus::Geschrieben);
    EXPECT_EQ(Zeilen(), fall.zeilen);
    EXPECT_EQ(Protokoll().DruckZeilenzaehler, static_cast<int>(fall.zeilen.size()));
  }
  // Negative differences; too many decimals give the formatters' error text.
  Leeren();
  DruckDoppelberechnung(-0.012, 0.5, 1, "10", "10", 0, 0);
  EXPECT_EQ(Zeilen()[0],
            "    dRw   -0.012  dHw   0.500  fs    0.500  *** letzte Berechnung "
            "eingeführt");
  Leeren();
  Opt().Nachkommastellen = 6;
  DruckDoppelberechnung(0.003, 0.004, 1, "10", "10", 0, 0);
  EXPECT_EQ(Zeilen()[0],
            "      #Fehler: Zu viele Nachkommastellen#*** letzte Berechnung eingeführt");
}

}  // namespace
