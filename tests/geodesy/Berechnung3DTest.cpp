// 3D distances, midpoint, centroid, products, angles, distance from a line,
// the "Kanalmessstab".
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geodesy/Berechnungsmodul.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(Berechnung3D, StreckenMitteSchwerpunktProdukte) {
  double h, s;
  BerechRaumstrecke3D(0, 0, 0, 3, 4, 12, h, s);
  EXPECT_EQ(h, 5);
  EXPECT_EQ(s, 13);
  BerechRaumstrecke3D(3512345.5, 5498765.25, 101.5, 3512348.5, 5498769.25, 89.5, h, s);
  EXPECT_NEAR(h, 5, 1e-9);
  EXPECT_NEAR(s, 13, 1e-9);

  double x, y, z;
  BerechMitte3D(0, 2, 4, 10, 20, -4, x, y, z);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 11);
  EXPECT_EQ(z, 0);
  BerechSchwerpunkt3D(0, 0, 0, 3, 6, 9, 6, 3, 0, x, y, z);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 3);
  EXPECT_EQ(z, 3);

  double p;
  BerechSkalarprodukt3D(1, 2, 3, 4, -5, 6, p);
  EXPECT_EQ(p, 12);

  EXPECT_EQ(BerechKreuzprodukt3D(1, 0, 0, 0, 1, 0, x, y, z), 0);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(z, 1);
  EXPECT_EQ(BerechKreuzprodukt3D(0, 3, 0, 0, 0, 2, x, y, z), 0);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(BerechKreuzprodukt3D(1, 2, 3, 2, 4, 6, x, y, z), -1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(z, 0);
}

TEST(Berechnung3D, Winkel) {
  EXPECT_NEAR(BerechScheitelwinkel3D(0, 0, 0, 10, 0, 0, 0, 10, 0), 100, 1e-12);
  EXPECT_NEAR(BerechScheitelwinkel3D(0, 0, 0, 10, 0, 0, 5, 0, 5), 50, 1e-12);
  EXPECT_EQ(BerechScheitelwinkel3D(0, 0, 0, 0, 0, 0, 0, 10, 0), -9999);
  EXPECT_EQ(BerechScheitelwinkel3D(0, 0, 0, 1, 0, 0, 0, 0, 0), -9999);
  // Lengths whose product underflows: no angle, never NaN.
  EXPECT_EQ(BerechScheitelwinkel3D(0, 0, 0, 1e-170, 0, 0, 0, 1e-170, 0), -9999);

  double a, b, c;
  EXPECT_EQ(BerechWinkel3D(0, 0, 0, 10, 0, 0, 0, 10, 0, a, b, c), 0);
  EXPECT_NEAR(a, 100, 1e-12);
  EXPECT_NEAR(b, 50, 1e-12);
  EXPECT_NEAR(c, 50, 1e-12);
  c = 7;
  EXPECT_EQ(BerechWinkel3D(0, 0, 0, 10, 0, 0, 10, 0, 0, a, b, c), -1);
  EXPECT_EQ(b, -9999);
  EXPECT_EQ(c, 7);

  // Second method: the angles of a general triangle by the law of cosines,
  // and their sum of 200 gon.
  const double P[3][3] = {
      {3512345.5, 5498765.25, 101.5}, {3512390.1, 5498700.7, 87.25}, {3512301.9, 5498722.3, 120.0}};
  EXPECT_EQ(BerechWinkel3D(P[0][0], P[0][1], P[0][2], P[1][0], P[1][1], P[1][2], P[2][0], P[2][1],
                           P[2][2], a, b, c),
            0);
  auto l = [&](int i, int j) {
    return std::sqrt(std::pow(P[i][0] - P[j][0], 2) + std::pow(P[i][1] - P[j][1], 2) +
                     std::pow(P[i][2] - P[j][2], 2));
  };
  const double A = l(1, 2), B = l(0, 2), C = l(0, 1);
  EXPECT_NEAR(a, std::acos((B * B + C * C - A * A) / (2 * B * C)) * 200 / kPi, 1e-9);
  EXPECT_NEAR(b, std::acos((A * A + C * C - B * B) / (2 * A * C)) * 200 / kPi, 1e-9);
  EXPECT_NEAR(a + b + c, 200, 1e-9);
}

TEST(Berechnung3D, Lotabstand) {
  struct Fall {
    double x3, y3, z3;
    int code;
    double abszisse, lot;
  };
  // The abscissa runs along P1 -> P2 with its sign: a foot behind P1 is
  // negative (-4 for (-4, 3, 0): staked out as 4 it would lie 8 m off).
  const Fall faelle[] = {
      {4, 3, 0, 0, 4, 3},     {-4, 3, 0, 0, -4, 3},      {4, 0, -3, 0, 4, 3},
      {12, 5, 0, 0, 12, 5},   {5, 0, 0, -1, -1, 0},      {0, 0, 0, -1, -1, 0},
      {10, 0, 0, -1, -1, 0},  {1e-9, 5, 0, 0, 1e-9, 5},  // foot point a hair from P1: no NaN
      {-1e-9, 5, 0, 0, -1e-9, 5}, {-2.5, 0, 7, 0, -2.5, 7},
  };
  for (const auto& f : faelle) {
    double ab = -1, lot = -1;
    EXPECT_EQ(BerechLotabstand3D(0, 0, 0, 10, 0, 0, f.x3, f.y3, f.z3, ab, lot), f.code) << f.x3;
    EXPECT_NEAR(ab, f.abszisse, 1e-12) << f.x3;
    EXPECT_NEAR(lot, f.lot, 1e-12) << f.x3;
  }
  double ab = -1, lot = -1;
  EXPECT_EQ(BerechLotabstand3D(1, 1, 1, 1, 1, 1, 5, 5, 5, ab, lot), -1);
  EXPECT_EQ(lot, 0);

  // Second method: projection onto the line in the test, at GK magnitudes.
  const double P1[3] = {3512345.5, 5498765.25, 101.5}, P2[3] = {3512390.1, 5498700.7, 87.25};
  const double P3[3] = {3512360.0, 5498760.0, 110.0};
  double u[3], w[3], uu = 0, uw = 0, ww = 0;
  for (int i = 0; i < 3; ++i) {
    u[i] = P2[i] - P1[i];
    w[i] = P3[i] - P1[i];
    uu += u[i] * u[i];
    uw += u[i] * w[i];
    ww += w[i] * w[i];
  }
  ASSERT_EQ(
      BerechLotabstand3D(P1[0], P1[1], P1[2], P2[0], P2[1], P2[2], P3[0], P3[1], P3[2], ab, lot),
      0);
  EXPECT_NEAR(ab, uw / std::sqrt(uu), 1e-9);
  // The line the other way round: the same foot, seen from P2, and the
  // abscissas from both ends add up to the length P1P2.
  double abRueck = 0, lotRueck = 0;
  ASSERT_EQ(BerechLotabstand3D(P2[0], P2[1], P2[2], P1[0], P1[1], P1[2], P3[0], P3[1], P3[2],
                               abRueck, lotRueck),
            0);
  EXPECT_NEAR(ab + abRueck, std::sqrt(uu), 1e-9);
  EXPECT_NEAR(lotRueck, lot, 1e-9);
  EXPECT_NEAR(lot, std::sqrt(ww - uw * uw / uu), 1e-9);
}

TEST(Berechnung3D, Kanalmessstab) {
  double mx = 1, my = 1, mz = 1, d = 1, nx = 0, ny = 0, nz = 0;
  EXPECT_EQ(BerechKanalmessstab3D(0, 0, 0, 0, 10, 0, 0, 0, 0, 2, mx, my, mz, d, nx, ny, nz, 0), 0);
  EXPECT_EQ(nx, 0);
  EXPECT_EQ(ny, 12);
  EXPECT_EQ(nz, 0);
  EXPECT_EQ(mx, 1);  // flag 0: midpoint and distance untouched
  EXPECT_EQ(d, 1);

  EXPECT_EQ(BerechKanalmessstab3D(0, 0, 0, 0, 10, 0, 3, 5, 4, 2, mx, my, mz, d, nx, ny, nz, 1), 0);
  EXPECT_EQ(mx, 0);
  EXPECT_EQ(my, 5);
  EXPECT_EQ(mz, 0);
  EXPECT_EQ(d, 5);

  nx = 9;
  EXPECT_EQ(BerechKanalmessstab3D(1, 2, 3, 1, 2, 3, 0, 0, 0, 2, mx, my, mz, d, nx, ny, nz, 0), -1);
  EXPECT_EQ(nx, 9);

  // A sloping rod: the new point lies on the line beyond P2 at distance dP.
  const double P1[3] = {3512345.5, 5498765.25, 101.5}, P2[3] = {3512349.5, 5498762.25, 89.5};
  ASSERT_EQ(BerechKanalmessstab3D(P1[0], P1[1], P1[2], P2[0], P2[1], P2[2], 0, 0, 0, 6.5, mx, my,
                                  mz, d, nx, ny, nz, 0),
            0);
  // |P1P2| = 13; the new point is P2 + 6.5/13 (P2 - P1).
  EXPECT_NEAR(nx, P2[0] + 0.5 * (P2[0] - P1[0]), 1e-9);
  EXPECT_NEAR(ny, P2[1] + 0.5 * (P2[1] - P1[1]), 1e-9);
  EXPECT_NEAR(nz, P2[2] + 0.5 * (P2[2] - P1[2]), 1e-9);
}

}  // namespace
