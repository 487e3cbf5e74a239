// Trigonometric heights, weighted mean, lateral-offset and zenith reductions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "geodesy/Berechnungsmodul.h"

namespace {

// Checks height and distance reductions by feeding tables of hand-worked cases through the
// routines and comparing both return code and result. Angles are in gon: a zenith angle of 100 is
// horizontal and 200 points straight down. Two of the routines overwrite their arguments, so their
// loops start each case from fresh values, which also shows that a failure code leaves them as
// they were.
constexpr double kPi = std::numbers::pi;

TEST(BerechnungHoehen, ZielUndStandpunkthoehe) {
  struct Fall {
    double H, i, t, V, s, ziel;
  };
  const Fall faelle[] = {
      {100, 1.5, 1.7, 100, 50, 99.8},              // horizontal sight
      {100, 1.5, 1.7, 50, 10, 106.8710678118655},  // 100 + 1.5 + 10 cos(45 deg) - 1.7
      {100, 1.5, 1.7, 150, 10, 92.72893218813452},
      {250.25, 0, 0, 200, 3, 247.25},  // straight down
  };
  for (const auto& f : faelle) {
    const double z = BerechZielhoehe(f.H, f.i, f.t, f.V, f.s);
    EXPECT_NEAR(z, f.ziel, 1e-12) << f.V;
    // The station height is the inverse of the target height.
    EXPECT_NEAR(BerechStandpunkthoehe(z, f.i, f.t, f.V, f.s), f.H, 1e-12) << f.V;
  }
  // A zenith angle of 0 yields 0, not the 149.8 that 100 + 1.5 + 50 - 1.7 would give.
  EXPECT_EQ(BerechZielhoehe(100, 1.5, 1.7, 0, 50), 0);
  EXPECT_NEAR(BerechStandpunkthoehe(106.8710678, 1.5, 1.7, 50, 10), 100, 1e-7);
}

TEST(BerechnungHoehen, Gewichtsmittel) {
  const std::vector<double> x = {10, 20}, w = {1, 3}, null = {0, 0};
  // (10 * 1 + 20 * 3) / 4 = 17.5. A zero weight sum or a count of 0 or less gives 0, while a count
  // beyond the vectors throws.
  EXPECT_DOUBLE_EQ(BerechGewichtsmittel(x, w, 2), 17.5);
  EXPECT_EQ(BerechGewichtsmittel(x, null, 2), 0);
  EXPECT_EQ(BerechGewichtsmittel(x, w, 0), 0);
  EXPECT_EQ(BerechGewichtsmittel(x, w, -3), 0);
  EXPECT_DOUBLE_EQ(BerechGewichtsmittel(x, w, 1), 10);
  EXPECT_THROW(BerechGewichtsmittel(x, w, 3), std::out_of_range);
}

TEST(BerechnungHoehen, QuerversatzReduktion) {
  const double tau = std::atan(0.01) * 200 / kPi;  // 0.63660 gon
  struct Fall {
    double q, r, s;
    int code;
    double r2, s2;
  };
  // The angle of the offset is taken in 0 to 400 before it is subtracted, so q = -1 turns 100 into
  // about -299.36; the result is not brought back into the circle.
  const Fall faelle[] = {
      {1, 100, 100, 0, 100 - tau, std::sqrt(10001.0)},
      {-1, 100, 100, 0, 100 - (400 - tau), std::sqrt(10001.0)},
      {-0.1, 50, 100, 0, 50 - (400 - std::atan(0.001) * 200 / kPi), std::sqrt(10000.01)},
      {0, 123.4, 56.7, 0, 123.4, 56.7},
      {1, 0, 100, -1, 0, 100},
      {1, 100, 0, -1, 100, 0},
  };
  for (const auto& f : faelle) {
    double r = f.r, s = f.s;
    EXPECT_EQ(BerechQuerversatzReduktion(f.q, r, s), f.code);
    EXPECT_NEAR(r, f.r2, 1e-12) << f.q;
    EXPECT_NEAR(s, f.s2, 1e-12) << f.q;
  }
  double r = 100, s = 100;
  BerechQuerversatzReduktion(1, r, s);
  EXPECT_NEAR(r, 99.36340, 1e-5);
  EXPECT_NEAR(s, 100.0049999, 1e-7);
}

TEST(BerechnungHoehen, HoehenunterschiedZenit) {
  struct Fall {
    double d, V;
    int code;
    double h;
  };
  const Fall faelle[] = {
      {100, 50, 0, -90},
      {100, 100, 0, 10},
      {100, 150, 0, 110},
      {100, 0, -1, 10},
      {100, 200, -1, 10},
      {100, 400, -1, 10},
      {30, 80, 0, 10 - 30 / std::tan(80 * kPi / 200)},
  };
  for (const auto& f : faelle) {
    double h = 10;
    EXPECT_EQ(BerechHoehenunterschiedZenit(f.d, f.V, h), f.code) << f.V;
    EXPECT_NEAR(h, f.h, 1e-12) << f.V;
    EXPECT_TRUE(std::isfinite(h));
  }
  // 300 gon is horizontal too: the cotangent vanishes and the height stays 10, with success.
  double h = 10;
  EXPECT_EQ(BerechHoehenunterschiedZenit(100, 300, h), 0);
  EXPECT_NEAR(h, 10, 1e-12);
}

}  // namespace
