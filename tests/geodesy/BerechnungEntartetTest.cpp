// Degenerate inputs across the whole module: equal points, zero lengths, zero
// radii and differences so small that their squares vanish. No routine may
// then hand back NaN or infinity: it answers with its failure code (-1, -2)
// or the sentinel -9999 and leaves the outputs it does not compute alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "geodesy/Berechnungsmodul.h"

namespace {

bool Endlich(std::initializer_list<double> werte) {
  for (double w : werte)
    if (!std::isfinite(w)) return false;
  return true;
}

// Second points: the same point, and one a hair away (squares underflow to 0).
const double kAbstaende[] = {0.0, 1e-200, -3e-170};

TEST(BerechnungEntartet, EbeneRoutinenOhneNaN) {
  for (const double RW0 : {0.0, 3512345.678}) {
    const double HW0 = RW0 == 0 ? 0.0 : 5498765.432;
    for (const double e : kAbstaende) {
      // Near GK coordinates a tiny offset vanishes on addition: equal points.
      const double RW1 = RW0 + e, HW1 = HW0 - e;
      SCOPED_TRACE(testing::Message() << RW0 << " " << e);
      double a = 1, b = 2, c = 3, d = 4, f = 5, g = 6;
      bool flag = false;
      EXPECT_EQ(BerechEinheitsnormale(RW0, HW0, RW1, HW1, a, b), -1);
      EXPECT_EQ(BerechParallele(RW0, HW0, RW1, HW1, 2, a, b, c, d), -1);
      EXPECT_EQ(BerechLotabstand(RW0, HW0, RW1, HW1, 5, 5, a), -1);
      EXPECT_EQ(a, 0);
      EXPECT_EQ(BerechLotfusspunkt(RW0, HW0, RW1, HW1, 5, 5, a, b), -1);
      // A line a hair long still has a direction: a result, but a finite one.
      a = b = 0;
      BerechSchnittpunktGeraden(RW0, HW0, RW1, HW1, 0, 0, 10, 10, a, b);
      EXPECT_TRUE(Endlich({a, b}));
      EXPECT_EQ(BerechLinienelemente(RW0, HW0, RW1, HW1, 5, 5, a, b), -1);
      EXPECT_EQ(BerechPolarpunkt(RW0, HW0, RW1, HW1, 10, 10, 1, 0, 1, a, b), -1);
      EXPECT_EQ(BerechPolarelemente(RW0, HW0, RW1, HW1, a, 0, 5, 5, b, c), -1);
      EXPECT_EQ(BerechLinienelementeAnschluss(RW0, HW0, RW1, HW1, 0, 10, a, b, c, d), -1);
      EXPECT_TRUE(Endlich({a, b, c, d}));
      EXPECT_EQ(BerechPolarelementeAnschluss(RW0, HW0, RW1, HW1, 10, a, b, c, d, f, g), -1);
      EXPECT_TRUE(Endlich({a, b, c, d, f, g}));
      BerechPolarpunktAnschluss(RW0, HW0, RW1, HW1, a, 10, b, c, d, f, flag);
      EXPECT_TRUE(Endlich({a, b, c, d, f}));
      BerechMesslinieAnschluss(RW0, HW0, RW1, HW1, 0, 0, a, b, c, d, f, g, flag);
      EXPECT_TRUE(Endlich({a, b, c, d, f, g}));
      BerechEntfernungskontrolle(RW0, HW0, RW1, HW1, 3, a, b, c, flag);
      EXPECT_TRUE(Endlich({a, b, c}));

      EXPECT_EQ(BerechSchnittKreisKreis(RW0, HW0, 5, RW1, HW1, 5, a, b, c, d, f), -2);
      EXPECT_EQ(BerechBogenmittelpunkt(RW0, HW0, RW1, HW1, 5, a, b, c, d), -1);
      a = b = c = d = f = g = 0;
      BerechKreisAusDreiPunkten(RW0, HW0, RW1, HW1, RW0 + 10, HW0, a, b, c, d, f, g);
      EXPECT_TRUE(Endlich({a, b, c, d, f, g}));
      for (int mode : {1, 2, 3, 4}) {
        const int code = BerechSchnittKreisGerade(RW0, HW0, RW1, HW1, 1, 0, 0, RW0, HW0, RW0, HW0,
                                                  5, mode, a, b, c, d, f);
        EXPECT_LT(code, 0) << mode;
        EXPECT_TRUE(Endlich({a, b, c, d, f})) << mode;
      }
      for (int mode : {12, 21, 34, 43, 44}) {
        const int code = BerechSchnittGeradeGerade(RW0, HW0, RW1, HW1, 1, 0, 0, 0, 0, RW0, HW0, RW1,
                                                   HW1, 1, 0, 0, 0, 0, mode, a, b, c);
        EXPECT_NE(code, 0) << mode;
        EXPECT_TRUE(Endlich({a, b, c})) << mode;
      }
      EXPECT_TRUE(Endlich({BerechSchnittwinkel(RW0, HW0, RW1, HW1, RW0, HW0, RW1, HW1),
                           BerechRichtungswinkelGonPunkte(RW0, HW0, RW1, HW1),
                           BerechRichtungswinkelGradPunkte(RW0, HW0, RW1, HW1)}));
    }
  }
}

TEST(BerechnungEntartet, KreiseFlaechenHoehenOhneNaN) {
  double a = 1, b = 2, c = 3, d = 4, w = 5;
  EXPECT_EQ(BerechSchnittKreisKreis(0, 0, 0, 8, 0, 5, a, b, c, d, w), -2);
  EXPECT_EQ(BerechSchnittKreisKreis(0, 0, 5, 8, 0, 0, a, b, c, d, w), -2);
  EXPECT_EQ(BerechSchnittKreisGerade(0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 50, 0, 1, a, b, c, d, w), -1);
  EXPECT_TRUE(Endlich({a, b, c, d, w}));

  // Zero radius and zero chord: a point, no arc and no area.
  EXPECT_EQ(BerechBogenflaeche(1, 1, 1, 1, 0, a, b, c, d), 0);
  EXPECT_TRUE(Endlich({a, b, c, d}));
  const std::vector<double> rw = {0, 0, 0}, hw = {0, 0, 0}, r = {0, 0, 0};
  const std::vector<std::int16_t> art = {1, 2, -1};
  double u = 0, bf = 0, f = 0;
  EXPECT_EQ(BerechFlaeche(rw, hw, r, art, 3, u, bf, f), 0);
  EXPECT_TRUE(Endlich({u, bf, f}));
  EXPECT_EQ(BerechFlaeche(rw, hw, r, art, 0, u, bf, f), 0);
  EXPECT_EQ(f, 0);

  // A vertical sight has no height difference over a horizontal distance.
  double h = 10;
  EXPECT_EQ(BerechHoehenunterschiedZenit(50, 200, h), -1);
  EXPECT_EQ(BerechHoehenunterschiedZenit(50, -200, h), -1);
  EXPECT_EQ(h, 10);
  double rr = 100, s = 1e-300;
  EXPECT_EQ(BerechQuerversatzReduktion(5, rr, s), 0);
  EXPECT_TRUE(Endlich({rr, s}));
  const std::vector<double> x = {1, 2}, gw = {1, -1};
  EXPECT_EQ(BerechGewichtsmittel(x, gw, 2), 0);
}

TEST(BerechnungEntartet, RaumroutinenOhneNaN) {
  for (const double e : kAbstaende) {
    double a = 1, b = 2, c = 3, d = 4, f = 5, g = 6, h = 7;
    EXPECT_EQ(BerechScheitelwinkel3D(0, 0, 0, e, e, e, 1, 0, 0), -9999) << e;
    EXPECT_EQ(BerechWinkel3D(0, 0, 0, e, e, e, 1, 0, 0, a, b, c), -1);
    EXPECT_EQ(BerechKreuzprodukt3D(e, 0, 0, 0, e, 0, a, b, c), -1);
    EXPECT_TRUE(Endlich({a, b, c}));
    EXPECT_EQ(BerechLotabstand3D(0, 0, 0, e, e, e, 1, 1, 0, a, b), -1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(BerechLotabstand3D(0, 0, 0, 10, 0, 0, e, e, e, a, b), -1);
    EXPECT_EQ(BerechKanalmessstab3D(0, 0, 0, e, e, e, 1, 1, 1, 2, a, b, c, d, f, g, h, 1), -1);
    EXPECT_TRUE(Endlich({a, b, c, d}));
  }
}

}  // namespace
