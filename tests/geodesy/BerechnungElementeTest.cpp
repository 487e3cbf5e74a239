// Line and polar elements, measuring line, polar points, connection checks.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geodesy/Berechnungsmodul.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Feeds one distance, laid out due north from the origin, to five functions and expects the same
// tolerance from each. The row with s = 0 makes both points coincide, so the tolerance must be
// written even for a degenerate line.
TEST(BerechnungElemente, ZulaessigeAbweichungInAllenPruefungen) {
  // D(s) = 0.05 + 0.0003 s + 0.008 sqrt(s), worked out by hand.
  struct Fall {
    double s, D;
  };
  // Row 25 gives 0.05 + 0.0075 + 0.008 * 5 = 0.0975, and row 400 gives 0.05 + 0.12 + 0.16 = 0.33.
  const Fall faelle[] = {{0, 0.05}, {25, 0.0975}, {100, 0.16}, {400, 0.33}};
  for (const auto& f : faelle) {
    double gerechnet, zul = -1, abw, massstab, a = 0, o = 0, nord, anschluss;
    bool flag = false;
    // The distance check needs a measured value to compare.
    EXPECT_EQ(BerechEntfernungskontrolle(0, 0, 0, f.s, f.s + 0.01, gerechnet, zul, abw, flag), 0);
    EXPECT_NEAR(zul, f.D, 1e-15) << f.s;
    // The deviation is computed minus measured, so a measured value 0.01 too long comes out
    // negative.
    EXPECT_NEAR(abw, -0.01, 1e-12);
    EXPECT_FALSE(flag);
    // Reset before each call, otherwise a function that never writes zul would pass on the value
    // left by the previous one.
    zul = -1;
    BerechLinienelementeAnschluss(0, 0, 0, f.s, 0, 0, gerechnet, massstab, zul, abw);
    EXPECT_NEAR(zul, f.D, 1e-15);
    zul = -1;
    BerechMesslinieAnschluss(0, 0, 0, f.s, 0, 0, gerechnet, massstab, zul, abw, a, o, flag);
    EXPECT_NEAR(zul, f.D, 1e-15);
    zul = -1;
    BerechPolarpunktAnschluss(0, 0, 0, f.s, nord, 0, gerechnet, massstab, zul, abw, flag);
    EXPECT_NEAR(zul, f.D, 1e-15);
    zul = -1;
    BerechPolarelementeAnschluss(0, 0, 0, f.s, 0, nord, anschluss, gerechnet, massstab, zul, abw);
    EXPECT_NEAR(zul, f.D, 1e-15);
  }
}

// A measured distance of 0 counts as no measurement: the computed length is still delivered and
// the flag is set, but tolerance and deviation keep what the caller had in them.
TEST(BerechnungElemente, EntfernungskontrolleOhneMesswert) {
  double gerechnet = 0, zul = 11, abw = 22;
  bool flag = false;
  EXPECT_EQ(BerechEntfernungskontrolle(0, 0, 3, 4, 0, gerechnet, zul, abw, flag), 0);
  EXPECT_EQ(gerechnet, 5);
  EXPECT_TRUE(flag);
  EXPECT_EQ(zul, 11);
  EXPECT_EQ(abw, 22);
}

TEST(BerechnungElemente, Linienanschluss) {
  double s, m, zul, abw;
  // A = (0, 0), E = (0, 100), Anlegemass 0, Endmass 100.05.
  EXPECT_EQ(BerechLinienelementeAnschluss(0, 0, 0, 100, 0, 100.05, s, m, zul, abw), 0);
  EXPECT_EQ(s, 100);
  // The scale here is measured over computed, 100.05 / 100. BerechMesslinieAnschluss returns the
  // inverse ratio, so the two must not be swapped.
  EXPECT_NEAR(m, 1.0005, 1e-15);
  EXPECT_NEAR(abw, -0.05, 1e-12);
  EXPECT_EQ(BerechLinienelementeAnschluss(0, 0, 0, 100, 0, 0, s, m, zul, abw), 1);
  EXPECT_EQ(m, 1);
  EXPECT_EQ(abw, 0);
  // With coincident points the outputs are still written: scale 1 and deviation 0 - 10 = -10.
  EXPECT_EQ(BerechLinienelementeAnschluss(5, 5, 5, 5, 0, 10, s, m, zul, abw), -1);
  EXPECT_EQ(m, 1);
  EXPECT_EQ(abw, -10);
}

TEST(BerechnungElemente, MesslinieAnschlussUndNeupunkt) {
  double s, m, zul, abw, a = 0, o = 0, rw, hw;
  bool flag = true;
  EXPECT_EQ(BerechMesslinieAnschluss(0, 0, 0, 100, 0, 100.05, s, m, zul, abw, a, o, flag), 0);
  EXPECT_FALSE(flag);
  EXPECT_NEAR(m, 100 / 100.05, 1e-15);  // 0.99950025
  EXPECT_NEAR(abw, -0.05, 1e-12);
  // The coefficients are the line's direction times the scale: a is the northing share, o the
  // easting share. A line due north therefore has a = scale and o = 0.
  EXPECT_NEAR(a, 100 / 100.05, 1e-15);
  EXPECT_EQ(o, 0);
  EXPECT_EQ(BerechMesslinieNeupunkt(0, 0, 0, a, o, 50, 10, rw, hw), 0);
  // Easting is o * 50 + a * 10 and northing is a * 50 - o * 10, so the scale shrinks the ordinate
  // as well as the abscissa.
  EXPECT_NEAR(rw, 9.99500250, 1e-8);
  EXPECT_NEAR(hw, 49.97501249, 1e-8);

  // Endmass = Anlegemass != 0: -1, scale 1, coefficients untouched.
  a = o = 7;
  EXPECT_EQ(BerechMesslinieAnschluss(0, 0, 0, 100, 20, 20, s, m, zul, abw, a, o, flag), -1);
  EXPECT_EQ(m, 1);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(o, 7);
  // No Endmass: unit direction as coefficients.
  EXPECT_EQ(BerechMesslinieAnschluss(0, 0, 30, 40, 0, 0, s, m, zul, abw, a, o, flag), 1);
  EXPECT_TRUE(flag);
  // The line runs 30 east and 40 north with length 50, hence a = 40 / 50 and o = 30 / 50.
  EXPECT_DOUBLE_EQ(a, 0.8);
  EXPECT_DOUBLE_EQ(o, 0.6);
  EXPECT_EQ(m, 1);
}

TEST(BerechnungElemente, LinienelementeUndMesslinieSindUmkehrungen) {
  double l, q;
  EXPECT_EQ(BerechLinienelemente(0, 0, 0, 100, 10, 50, l, q), 0);
  EXPECT_EQ(l, 50);
  // The ordinate is positive to the right of the direction of travel, which is east for a line
  // heading north.
  EXPECT_EQ(q, 10);
  EXPECT_EQ(BerechLinienelemente(0, 0, 0, 100, -10, 50, l, q), 0);
  EXPECT_EQ(q, -10);
  l = q = 3;
  EXPECT_EQ(BerechLinienelemente(5, 5, 5, 5, 1, 1, l, q), -1);
  EXPECT_EQ(l, 3);

  // Gauss-Krueger line; points built from abscissa and ordinate by hand.
  const double A[2] = {3512345.678, 5498765.432}, E[2] = {3512611.111, 5498399.999};
  const double s = std::hypot(E[0] - A[0], E[1] - A[1]);
  const double uRW = (E[0] - A[0]) / s, uHW = (E[1] - A[1]) / s;  // direction
  const double nRW = uHW, nHW = -uRW;                             // right normal
  double gs, m, zul, abw, a, o;
  bool flag;
  // Endmass 0 gives code 1 and unscaled coefficients. With a scale other than 1 the points built
  // by hand below would not match.
  ASSERT_EQ(BerechMesslinieAnschluss(A[0], A[1], E[0], E[1], 0, 0, gs, m, zul, abw, a, o, flag), 1);
  // Covers a foot behind A, at A, inside the line and just short of E, whose distance from A is
  // about 451.7.
  for (double li : {-20.0, 0.0, 123.456, 450.0}) {
    for (double qi : {-35.5, 0.0, 12.25}) {
      const double RWp = A[0] + li * uRW + qi * nRW, HWp = A[1] + li * uHW + qi * nHW;
      ASSERT_EQ(BerechLinienelemente(A[0], A[1], E[0], E[1], RWp, HWp, l, q), 0);
      EXPECT_NEAR(l, li, 1e-9);
      EXPECT_NEAR(q, qi, 1e-9);
      double rw, hw;
      BerechMesslinieNeupunkt(A[0], A[1], 0, a, o, li, qi, rw, hw);
      EXPECT_NEAR(rw, RWp, 1e-9);
      EXPECT_NEAR(hw, HWp, 1e-9);
    }
  }
}

TEST(BerechnungElemente, PolarAnschluesse) {
  double nord, anschluss, s, m, zul, abw;
  bool flag;
  EXPECT_EQ(BerechPolarelementeAnschluss(0, 0, 0, 100, 100.02, nord, anschluss, s, m, zul, abw), 0);
  EXPECT_NEAR(nord, 0, 1e-12);
  // Both cases fit the bearing plus 300 gon, wrapped at 400: 0 gives 300, and 100 gives 0.
  EXPECT_NEAR(anschluss, 300, 1e-12);
  EXPECT_NEAR(m, 1.0002, 1e-15);
  EXPECT_NEAR(abw, -0.02, 1e-12);
  EXPECT_EQ(BerechPolarelementeAnschluss(0, 0, 100, 0, 0, nord, anschluss, s, m, zul, abw), 1);
  EXPECT_NEAR(nord, 100, 1e-12);
  EXPECT_EQ(anschluss, 0);
  m = abw = 5;
  // Coincident points end with -1 before scale and deviation are written, unlike
  // BerechLinienelementeAnschluss, which sets both.
  EXPECT_EQ(BerechPolarelementeAnschluss(1, 1, 1, 1, 3, nord, anschluss, s, m, zul, abw), -1);
  EXPECT_EQ(m, 5);
  EXPECT_EQ(abw, 5);

  EXPECT_EQ(BerechPolarpunktAnschluss(0, 0, 100, 0, nord, 99.95, s, m, zul, abw, flag), 0);
  EXPECT_NEAR(nord, 100, 1e-12);
  EXPECT_NEAR(m, 100 / 99.95, 1e-15);
  EXPECT_NEAR(abw, 0.05, 1e-12);
  EXPECT_FALSE(flag);
  EXPECT_EQ(BerechPolarpunktAnschluss(0, 0, 100, 0, nord, 0, s, m, zul, abw, flag), 1);
  EXPECT_TRUE(flag);
  EXPECT_EQ(m, 1);
  // Two equal points: no test of s, bearing 0, scale 0.
  EXPECT_EQ(BerechPolarpunktAnschluss(2, 2, 2, 2, nord, 10, s, m, zul, abw, flag), 0);
  EXPECT_EQ(nord, 0);
  EXPECT_EQ(m, 0);
}

TEST(BerechnungElemente, PolarelementeBeispiele) {
  double nord, w, s;
  EXPECT_EQ(BerechPolarelemente(0, 0, 0, 100, nord, 0, 100, 0, w, s), 0);
  EXPECT_NEAR(nord, 0, 1e-12);
  EXPECT_NEAR(w, 100, 1e-12);
  EXPECT_NEAR(s, 100, 1e-12);
  EXPECT_EQ(BerechPolarelemente(0, 0, 0, 100, nord, 50, 100, 0, w, s), 0);
  // The reading is the target's bearing minus the line's bearing plus the orientation: 100 - 0 +
  // 50 = 150.
  EXPECT_NEAR(w, 150, 1e-12);
  w = 9;
  EXPECT_EQ(BerechPolarelemente(3, 3, 3, 3, nord, 50, 100, 0, w, s), -1);
  EXPECT_EQ(w, 9);
}

TEST(BerechnungElemente, PolarpunktGegenZweitesVerfahren) {
  double rw = 0, hw = 0;
  // The worked example: 100 gon right of north from a line heading north.
  EXPECT_EQ(BerechPolarpunkt(0, 0, 0, 100, BerechGonNachGradGegen(100), 100, 0,
                             BerechGonNachGradGegen(0), 1, rw, hw),
            0);
  EXPECT_NEAR(rw, 100, 1e-12);
  EXPECT_NEAR(hw, 0, 1e-12);
  // The angle goes in as degrees counted counterclockwise, so 270 is the same ray as 100 gon to
  // the right. The scale stretches the distance to 100 * 1.001 = 100.1.
  EXPECT_EQ(BerechPolarpunkt(0, 0, 0, 100, 270, 100, 0, 0, 1.001, rw, hw), 0);
  EXPECT_NEAR(rw, 100.1, 1e-12);
  EXPECT_NEAR(hw, 0, 1e-12);
  rw = hw = 4;
  EXPECT_EQ(BerechPolarpunkt(1, 1, 1, 1, 10, 10, 0, 0, 1, rw, hw), -1);
  EXPECT_EQ(rw, 4);

  // Station and connection point in Gauss-Krueger coordinates. The second
  // method: bearing t = tAE + (reading - orientation), P = A + S (sin t, cos t)
  // + q (cos t, -sin t) (q to the right of the ray).
  const double A[2] = {3512345.678, 5498765.432}, E[2] = {3512011.111, 5498999.999};
  // Easting comes first in atan2, which yields the bearing clockwise from north instead of the
  // mathematical angle from the x axis.
  const double tAE = std::atan2(E[0] - A[0], E[1] - A[1]);
  for (double winkel : {0.0, 37.1234, 199.9999, 250.5, 399.99}) {
    for (double orient : {0.0, 123.4567}) {
      for (double q : {0.0, 1.25, -2.5}) {
        const double S = 87.654, M = 1.00012;
        const double t = tAE + (winkel - orient) * kPi / 200;
        // M multiplies the offset q as well as the distance S.
        const double eRW = A[0] + S * M * std::sin(t) + q * M * std::cos(t);
        const double eHW = A[1] + S * M * std::cos(t) - q * M * std::sin(t);
        ASSERT_EQ(BerechPolarpunkt(A[0], A[1], E[0], E[1], BerechGonNachGradGegen(winkel), S, q,
                                   BerechGonNachGradGegen(orient), M, rw, hw),
                  0);
        EXPECT_NEAR(rw, eRW, 1e-9) << winkel << " " << orient << " " << q;
        EXPECT_NEAR(hw, eHW, 1e-9);
        // Only without an offset does the new point lie on the ray itself; otherwise its bearing
        // and distance differ from the reading and S * M.
        if (q == 0) {
          // And back: the polar elements of the new point give the reading.
          double nord, w, s;
          ASSERT_EQ(BerechPolarelemente(A[0], A[1], E[0], E[1], nord, orient, rw, hw, w, s), 0);
          // A reading of 0 may come back as just under 400. The remainder folds the difference
          // into -200 to 200, so both count as equal.
          EXPECT_NEAR(std::remainder(w - winkel, 400.0), 0, 1e-8);
          // BerechPolarelemente takes no scale, so it returns the scaled distance and not S.
          EXPECT_NEAR(s, S * M, 1e-9);
        }
      }
    }
  }
}

}  // namespace
