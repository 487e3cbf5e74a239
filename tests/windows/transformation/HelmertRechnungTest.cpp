// The computations of the transformation window without the window: the
// candidate rows and the control-point list, the fits' edge cases, the
// control-point field, the adaptation weights and the store passes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TestSupport.h"
#include "protokoll/Druckmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "windows/transformation/HelmertRechnung.h"

namespace {

struct P {
  const char* pnr;
  double rechts, hoch;
};

class HelmertRechnung : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    EinstellungenZuruecksetzen();
    ProtokollZuruecksetzen();
    MeldungsProtokoll().clear();
  }
  static void Speicher(const std::vector<P>& punkte) {
    for (const P& p : punkte) Kor().PunktAnhaengen(p.pnr, p.rechts, p.hoch, 0, "", {});
    KorSortieren();
  }
  // The new system as the window holds it after reading, all rows used.
  static Helmertzustand Zustand(const std::vector<P>& neu) {
    Helmertzustand z;
    for (const P& p : neu) {
      z.HelmertNeuPnr.push_back(p.pnr);
      z.HelmertNeuRechts.push_back(p.rechts);
      z.HelmertNeuHoch.push_back(p.hoch);
    }
    z.HelmertNeuAnzahl = static_cast<long>(neu.size());
    HelmertDoppelpass(z);
    HelmertPasspCopy(z);
    return z;
  }
};

TEST_F(HelmertRechnung, ZeilenUndPasspunktliste) {
  Speicher({{"7", 10, 10}, {"3", 30, 30}, {"5", 50, 50}});
  // File order 5, 3, 9 (9 is not in the store): rows 5, 3 in file order.
  Helmertzustand z = Zustand({{"5", 150, 150}, {"3", 130, 130}, {"9", 190, 190}});
  ASSERT_EQ(z.HelmertGitterAnzahl, 2);
  EXPECT_EQ(z.HelmertGitterPnr, (std::vector<std::string>{"5", "3"}));
  EXPECT_EQ(z.HelmertPassPnr, (std::vector<std::string>{"5", "3"}));
  EXPECT_EQ(z.HelmertPassAltRechts, (std::vector<double>{50, 30}));
  EXPECT_EQ(z.HelmertPassNeuHoch, (std::vector<double>{150, 130}));
  // A row switched off keeps its coordinates refreshed but is no control point.
  z.HelmertGitterGueltig[0] = 0;
  Kor().KorRechts(KorIndex(Wert("5"))) = 55;
  HelmertPasspCopy(z);
  EXPECT_EQ(z.HelmertPassAnzahl, 1);
  EXPECT_EQ(z.HelmertGitterAltRechts[0], 55);
  // A row whose point left the store: the single-point input (cancelled
  // headless) and the row is skipped; one missing from the new system too.
  z.HelmertGitterGueltig[0] = 1;
  z.HelmertGitterPnr.push_back("8");
  z.HelmertGitterGueltig.push_back(1);
  z.HelmertGitterAnzahl = 3;
  z.HelmertNeuPnr[1] = "3x";
  HelmertPasspCopy(z);
  EXPECT_EQ(z.HelmertPassPnr, (std::vector<std::string>{"5"}));
}

// A number the file names twice: two rows, each pair once in the list with
// its own values; a third row of that number has no entry of its own and is
// skipped.
TEST_F(HelmertRechnung, DoppelteNummerJedesPaarEinmal) {
  Speicher({{"1", 10, 10}, {"2", 20, 20}});
  Helmertzustand z = Zustand({{"1", 110, 110}, {"2", 120, 121}, {"2", 122, 123}});
  ASSERT_EQ(z.HelmertGitterAnzahl, 3);
  EXPECT_EQ(z.HelmertPassPnr, (std::vector<std::string>{"1", "2", "2"}));
  EXPECT_EQ(z.HelmertPassAltRechts, (std::vector<double>{10, 20, 20}));
  EXPECT_EQ(z.HelmertPassNeuRechts, (std::vector<double>{110, 120, 122}));
  EXPECT_EQ(z.HelmertPassNeuHoch, (std::vector<double>{110, 121, 123}));
  EXPECT_EQ(z.HelmertGitterNeuHoch, (std::vector<double>{110, 121, 123}));
  z.HelmertGitterPnr.push_back("2");
  z.HelmertGitterGueltig.push_back(1);
  z.HelmertGitterAnzahl = 4;
  HelmertPasspCopy(z);
  EXPECT_EQ(z.HelmertPassAnzahl, 3);
  EXPECT_EQ(z.HelmertPassNeuRechts, (std::vector<double>{110, 120, 122}));
}

TEST_F(HelmertRechnung, MassstabGesetztUndDreiPunkte) {
  // The new system is the old one enlarged by 1.002 about (0, 0): with M=1 a
  // and b shrink by that factor, the rotation stays 0 and M reads 1.
  Speicher({{"1", 0, 0}, {"2", 100, 0}, {"3", 0, 100}});
  Helmertzustand z = Zustand({{"1", 0, 0}, {"2", 100.2, 0}, {"3", 0, 100.2}});
  z.HelmertMassstabFrei = 1;
  ASSERT_EQ(HelmertHelmert(z, "", true), 0);
  EXPECT_NEAR(z.HelmertMassstab, 1.002, 1e-12);
  z.HelmertMassstabFrei = 0;
  ASSERT_EQ(HelmertHelmert(z, "", true), 0);
  EXPECT_NEAR(z.HelmertMassstab, 1.0, 1e-15);
  EXPECT_NEAR(z.HelmertParamA, 1.0, 1e-15);
  EXPECT_NEAR(z.HelmertDrehwinkel, 0.0, 1e-12);
  // Residuals of the unscaled fit: each point 0.002 of its distance from the
  // centroid (33.33, 33.33); the squared distances add up to 2222.22 +
  // 5555.56 + 5555.56 = 40000 / 3.
  double vv = 0;
  for (int i = 0; i < 3; ++i) vv += z.HelmertPassWL[i] * z.HelmertPassWL[i];
  EXPECT_NEAR(vv, 0.002 * 0.002 * 40000.0 / 3.0, 1e-12);
}

TEST_F(HelmertRechnung, KontrollfeldGrenzeUndAnpassungsgewichte) {
  Speicher({{"1", 0, 0}, {"2", 100, 0}, {"3", 100, 100}, {"4", 0, 100}});
  Helmertzustand z = Zustand({{"1", 0, 0}, {"2", 100, 0}, {"3", 100, 100}, {"4", 0, 100}});
  ASSERT_EQ(HelmertHelmert(z, "", true), 0);
  const double r = z.HelmertFeldradius;  // 70.71 from the centroid (50, 50)
  EXPECT_NEAR(r, std::sqrt(5000.0), 1e-12);
  double y = 0, x = 0;
  EXPECT_FALSE(HelmertNeupunkt(z, 50 + r, 50, y, x));
  EXPECT_TRUE(HelmertNeupunkt(z, 50 + r + 0.001, 50, y, x));

  // Adaptation: with residuals (0.01, 0) at 1 and 0 elsewhere, a point on
  // 1's given position takes 1's residual with the weight 10^6 against
  // 1/100^2 + 1/100^2 + 1/(2 * 100^2).
  z.HelmertPassVY = {0.01, 0, 0, 0};
  z.HelmertPassVX = {0, 0, 0, 0};
  double dy = 0, dx = 0;
  HelmertAnpassung(z, 0, 0, dy, dx);
  const double rest = 1e-4 + 1e-4 + 0.5e-4;
  EXPECT_NEAR(dy, 0.01 * 1e6 / (1e6 + rest), 1e-15);
  EXPECT_EQ(dx, 0);
  // The centre (50, 50): every control point at 70.71, equal weights.
  HelmertAnpassung(z, 50, 50, dy, dx);
  EXPECT_NEAR(dy, 0.0025, 1e-15);
  // All residuals 0: no correction.
  z.HelmertPassVY = {0, 0, 0, 0};
  HelmertAnpassung(z, 30, 70, dy, dx);
  EXPECT_EQ(dy, 0);
}

TEST_F(HelmertRechnung, LeererSpeicherUndOhneProtokoll) {
  Helmertzustand z;
  z.HelmertPassPnr = {"1", "2"};
  z.HelmertPassAltRechts = {0, 100};
  z.HelmertPassAltHoch = {0, 0};
  z.HelmertPassNeuRechts = {10, 110};
  z.HelmertPassNeuHoch = {0, 0};
  z.HelmertPassAnzahl = 2;
  // A reported run without a Protokoll name writes nothing and computes.
  ASSERT_EQ(HelmertHelmert(z, "", false), 0);
  EXPECT_NEAR(z.HelmertMassstab, 1, 1e-15);
  HelmertNeukoordinaten neu;
  ASSERT_TRUE(HelmertNeukoordinatenBilden(z, nullptr, true, neu));
  EXPECT_TRUE(neu.rechts.empty());
  HelmertHelmertneukor(z, neu, "");
  EXPECT_EQ(Kor().KorAnzahl(), 0);
}

TEST_F(HelmertRechnung, ZweiPunkteUeberFixpunkt) {
  // Through the fixed point 1 the two-point distance check sums the distances
  // from the fixed point: 0 + 100 old, 0 + 100.06 new.
  Speicher({{"1", 0, 0}, {"2", 100, 0}});
  Helmertzustand z = Zustand({{"1", 500, 500}, {"2", 500, 600.06}});
  z.HelmertFixpunktAktiv = 1;
  z.HelmertFixpunktPnr = "1";
  z.HelmertFixpunktAltRechts = z.HelmertFixpunktAltHoch = 0;
  z.HelmertFixpunktNeuRechts = z.HelmertFixpunktNeuHoch = 500;
  const auto datei = (testsupport::FrischerOrdner("helmert_fix2") / "helmert_fix2.dru").string();
  ASSERT_EQ(HelmertHelmert(z, datei, false), 0);
  EXPECT_NEAR(z.HelmertDrehwinkel, 270, 1e-9);  // east becomes north: -90 degrees
  EXPECT_NEAR(z.HelmertFeldradius, 100, 1e-12);
  std::string fehler;
  std::vector<std::string> zeilen;
  ASSERT_TRUE(TextdateiLesen(datei, zeilen, fehler));
  EXPECT_NE(std::find(zeilen.begin(), zeilen.end(),
                      "                   WS=      0.060      D =      0.160            ***WS>D/3"),
            zeilen.end());
  // The fixed point is marked in the control-point list.
  EXPECT_NE(std::find(zeilen.begin(), zeilen.end(),
                      "         500.000      500.000        0.000        0.000          1    "
                      "Fixpunkt"),
            zeilen.end());
}

}  // namespace
