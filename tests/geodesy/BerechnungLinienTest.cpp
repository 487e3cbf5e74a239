// Normals, parallels, perpendiculars, perpendicular distance, intersection of
// lines, foot points, scale.
#include <gtest/gtest.h>

#include <cmath>

#include "geodesy/Berechnungsmodul.h"

namespace {

// Second method: signed distance of P from the line AB, positive to the right,
// from the cross product of the differences.
double AbstandVonGerade(double RWa, double HWa, double RWb, double HWb, double RWp, double HWp) {
  // dy is the easting (RW) difference and dx the northing (HW) difference. Subtracting before
  // multiplying keeps the digits that products of seven-digit coordinates would lose. A and B must
  // differ, or the division is 0 / 0. For A (0, 0), B (0, 10), P (3, 5) it gives 3 * 10 / 10 = 3.
  const double dy = RWb - RWa, dx = HWb - HWa;
  return ((RWp - RWa) * dx - (HWp - HWa) * dy) / std::sqrt(dy * dy + dx * dx);
}

TEST(BerechnungLinien, NormaleParalleleSenkrechte) {
  double a, b, c, d;
  // The normal is (dHW, -dRW), pointing right of the direction and as long as the side: north by
  // 10 gives (10, 0), east by 10 gives (0, -10).
  EXPECT_EQ(BerechNormale(0, 0, 0, 10, a, b), 0);
  EXPECT_EQ(a, 10);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(BerechNormale(0, 0, 10, 0, a, b), 0);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, -10);
  EXPECT_EQ(BerechNormale(3, 4, 3, 4, a, b), -1);

  EXPECT_EQ(BerechEinheitsnormale(0, 0, 3, 4, a, b), 0);
  // The side (3, 4) has length 5, so its right normal (4, -3) shrinks to (0.8, -0.6).
  EXPECT_DOUBLE_EQ(a, 0.8);
  EXPECT_DOUBLE_EQ(b, -0.6);
  a = b = 7;
  EXPECT_EQ(BerechEinheitsnormale(1, 1, 1, 1, a, b), -1);
  EXPECT_EQ(a, 7);

  struct Fall {
    double dist, RW1, HW1, RW2, HW2;
  };
  const Fall parallelen[] = {{2, 2, 0, 2, 10}, {-2, -2, 0, -2, 10}, {0, 0, 0, 0, 10}};
  for (const auto& f : parallelen) {
    EXPECT_EQ(BerechParallele(0, 0, 0, 10, f.dist, a, b, c, d), 0);
    EXPECT_EQ(a, f.RW1);
    EXPECT_EQ(b, f.HW1);
    EXPECT_EQ(c, f.RW2);
    EXPECT_EQ(d, f.HW2);
  }
  a = b = c = d = 9;
  EXPECT_EQ(BerechParallele(1, 1, 1, 1, 2, a, b, c, d), -1);
  // Four outputs preset to 9 still add up to 36, so the failed call wrote none of them.
  EXPECT_EQ(a + b + c + d, 36);

  EXPECT_EQ(BerechSenkrechteDurchPunkt(0, 0, 0, 10, 1, 1, a, b, c, d), 0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  // The second point is P plus the full-length normal: (1, 1) + (10, 0) = (11, 1).
  EXPECT_EQ(c, 11);
  EXPECT_EQ(d, 1);
  EXPECT_EQ(BerechSenkrechteDurchPunkt(2, 2, 2, 2, 1, 1, a, b, c, d), -1);
  EXPECT_EQ(c, 11);  // unchanged

  EXPECT_EQ(BerechParalleleDurchPunkt(0, 0, 0, 10, 5, 5, a, b, c, d), 0);
  EXPECT_EQ(a, 5);
  EXPECT_EQ(b, 5);
  EXPECT_EQ(c, 5);
  // Here P is moved by the side itself, (5, 5) + (0, 10) = (5, 15). With equal points that shift
  // is zero, which is why the failing call below still writes P into the outputs.
  EXPECT_EQ(d, 15);
  EXPECT_EQ(BerechParalleleDurchPunkt(2, 2, 2, 2, 7, 8, a, b, c, d), -1);
  EXPECT_EQ(c, 7);  // both output points equal P
  EXPECT_EQ(d, 8);
}

TEST(BerechnungLinien, ParalleleLiegtImAbstandRechts) {
  // Gauss-Krueger magnitudes: both moved points lie at the distance d right of
  // the original line.
  const double RW1 = 3512345.123, HW1 = 5498765.456, RW2 = 3512745.789, HW2 = 5498465.012;
  // The sign carries the side: -12.5 must land left of the line, and the second method has to
  // report the same sign.
  for (double dist : {-12.5, 0.001, 3.0, 250.0}) {
    double a, b, c, d;
    ASSERT_EQ(BerechParallele(RW1, HW1, RW2, HW2, dist, a, b, c, d), 0);
    EXPECT_NEAR(AbstandVonGerade(RW1, HW1, RW2, HW2, a, b), dist, 1e-9);
    EXPECT_NEAR(AbstandVonGerade(RW1, HW1, RW2, HW2, c, d), dist, 1e-9);
  }
}

TEST(BerechnungLinien, Lotabstand) {
  struct Fall {
    double RWp, HWp, q;
  };
  // The line counts as endless: (0, 20) lies past its end and (7, -4) before its start, yet both
  // get a plain distance.
  const Fall faelle[] = {{3, 5, 3}, {-3, 5, -3}, {0, 20, 0}, {7, -4, 7}};
  for (const auto& f : faelle) {
    double q = 99;
    EXPECT_EQ(BerechLotabstand(0, 0, 0, 10, f.RWp, f.HWp, q), 0);
    EXPECT_DOUBLE_EQ(q, f.q);
  }
  double q = 99;
  EXPECT_EQ(BerechLotabstand(4, 4, 4, 4, 3, 5, q), -1);
  // Unlike most failures in these tests, this one resets the output, from 99 to 0.
  EXPECT_EQ(q, 0);
  // Second method at large coordinates.
  const double RW1 = 4587654.321, HW1 = 5912345.678, RW2 = 4587000.5, HW2 = 5912999.25;
  EXPECT_EQ(BerechLotabstand(RW1, HW1, RW2, HW2, 4587300.0, 5912700.0, q), 0);
  EXPECT_NEAR(q, AbstandVonGerade(RW1, HW1, RW2, HW2, 4587300.0, 5912700.0), 1e-9);
}

TEST(BerechnungLinien, SchnittpunktLiegtAufBeidenGeraden) {
  double RWs = 0, HWs = 0;
  EXPECT_EQ(BerechSchnittpunktGeraden(0, 0, 10, 10, 0, 10, 10, 0, RWs, HWs), 0);
  EXPECT_DOUBLE_EQ(RWs, 5);
  EXPECT_DOUBLE_EQ(HWs, 5);

  // The marker 42 is set once and read after three failing calls: parallel lines, a first line of
  // zero length, and a zero direction. Any write by one of them would show.
  RWs = HWs = 42;
  EXPECT_EQ(BerechSchnittpunktGeraden(0, 0, 10, 10, 0, 1, 10, 11, RWs, HWs), -1);
  EXPECT_EQ(BerechSchnittpunktGeraden(0, 0, 0, 0, 0, 1, 10, 11, RWs, HWs), -1);
  EXPECT_EQ(BerechSchnittpunktRichtungen(0, 0, 1, 1, 0, 0, 1, 0, RWs, HWs), -1);
  EXPECT_EQ(RWs, 42);
  EXPECT_EQ(HWs, 42);

  // Lines through Gauss-Krueger points at many angles.
  const double P[][4] = {
      {3512345.123, 5498765.456, 3512745.789, 5498465.012},
      {3512000.0, 5498000.0, 3512001.0, 5499000.0},
      {4412345.67, 5312345.67, 4412845.67, 5312345.68},
  };
  const double Q[][4] = {
      {3512400.5, 5498300.25, 3512500.75, 5498900.125},
      {3511000.0, 5498500.0, 3513000.0, 5498501.0},
      {4412500.1, 5312000.3, 4412501.3, 5312900.7},
  };
  for (int i = 0; i < 3; ++i) {
    const auto& p = P[i];
    const auto& r = Q[i];
    // ASSERT rather than EXPECT, since after a failure RWs and HWs would still hold the previous
    // values and the distance checks would mean nothing.
    ASSERT_EQ(BerechSchnittpunktGeraden(p[0], p[1], p[2], p[3], r[0], r[1], r[2], r[3], RWs, HWs),
              0);
    EXPECT_NEAR(AbstandVonGerade(p[0], p[1], p[2], p[3], RWs, HWs), 0, 1e-9) << i;
    EXPECT_NEAR(AbstandVonGerade(r[0], r[1], r[2], r[3], RWs, HWs), 0, 1e-9) << i;
  }
}

TEST(BerechnungLinien, Lotfusspunkt) {
  double f1 = 0, f2 = 0;
  EXPECT_EQ(BerechLotfusspunkt(0, 0, 10, 0, 3, 4, f1, f2), 0);
  EXPECT_DOUBLE_EQ(f1, 3);
  EXPECT_DOUBLE_EQ(f2, 0);
  f1 = f2 = 77;
  // The foot point keeps its old values on failure, whether the line comes from two equal points
  // or from a zero direction.
  EXPECT_EQ(BerechLotfusspunkt(5, 5, 5, 5, 3, 4, f1, f2), -1);
  EXPECT_EQ(f1, 77);
  EXPECT_EQ(BerechLotfusspunktRichtung(3, 4, 0, 0, 0, 0, f1, f2), -1);
  EXPECT_EQ(f2, 77);

  // Independent: the foot lies on the line and P - F is perpendicular to it.
  const double RW1 = 3512345.123, HW1 = 5498765.456, RW2 = 3512745.789, HW2 = 5498465.012;
  const double RWp = 3512600.0, HWp = 5498800.0;
  ASSERT_EQ(BerechLotfusspunkt(RW1, HW1, RW2, HW2, RWp, HWp, f1, f2), 0);
  EXPECT_NEAR(AbstandVonGerade(RW1, HW1, RW2, HW2, f1, f2), 0, 1e-9);
  const double skalar = (RWp - f1) * (RW2 - RW1) + (HWp - f2) * (HW2 - HW1);
  // Dividing the dot product by the line's length turns it into the offset along the line between
  // P and its foot, so 1e-9 is a tolerance in coordinate units, not in squared ones.
  EXPECT_NEAR(skalar / BerechStrecke(RW1, HW1, RW2, HW2), 0, 1e-9);
}

TEST(BerechnungLinien, MassstabAnwenden) {
  double a = 0, b = 0;
  EXPECT_EQ(BerechMassstabAnwenden(1.0001, 100, -5, a, b), 0);
  // Both values are multiplied by the factor, the negative one keeping its sign: 100 * 1.0001 =
  // 100.01 and -5 * 1.0001 = -5.0005.
  EXPECT_NEAR(a, 100.01, 1e-12);
  EXPECT_NEAR(b, -5.0005, 1e-12);
}

}  // namespace
