// Bearings, distances, conversions, normalisation, trigonometry in gon and
// degrees, arc cosines.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "geodesy/Berechnungsmodul.h"

namespace {

// Checks the angle and distance functions of the calculation module against tables of hand-worked
// values and against second computations made here. Bearings in gon run clockwise from north, so
// east is 100 and west 300. BearingAtan2 and SchrittweiseNormieren supply comparison values
// without calling the module. Exact comparisons stand where a result must match to the bit,
// tolerances where rounding is expected. The tests share only kPi and these two helpers, so their
// order does not matter.
constexpr double kPi = std::numbers::pi;

// Second method: the bearing from atan2 (clockwise from north).
double BearingAtan2(double dRW, double dHW) {
  // Passing the easting difference first makes the angle start at north and turn clockwise: (1, 0)
  // gives pi/2, which is 100 gon.
  double g = std::atan2(dRW, dHW) * 200 / kPi;
  // West, (-1, 0), arrives as -100 and becomes 300. A tiny negative angle can round to exactly 400
  // here, so callers must compare modulo a full turn.
  if (g < 0) g += 400;
  return g;
}

// The normalisation rule written out literally: step by step.
double SchrittweiseNormieren(double x, double turn) {
  while (x < 0) x += turn;
  while (x >= turn) x -= turn;
  // The second loop also catches a sum that rounds up to the turn: -1e-14 + 400 is 400 in double,
  // then 0. Only moderate inputs are suitable, since the number of steps grows with x.
  return x;
}

TEST(BerechnungWinkel, RichtungswinkelDerQuadrantenfaelle) {
  struct Fall {
    double dy, dx, gon;
  };
  // The zero vector is expected at 100 gon, like due east, whereas the form taking two points
  // returns 0 for equal points. The two are not interchangeable there.
  const Fall faelle[] = {
      {0, 0, 100},   {1, 0, 100},
      {0, -1, 200},  {-1, 0, 300},
      {0, 1, 0},     {1, 1, 50},
      {-1, 1, 350},  {1, -1, 150},
      {-1, -1, 250}, {3, 4, 40.96655293982669},  // atan2(3, 4) * 200 / pi
  };
  for (const auto& f : faelle) {
    EXPECT_NEAR(BerechRichtungswinkelGon(f.dy, f.dx), f.gon, 1e-12) << f.dy << " " << f.dx;
    // 400 gon are 360 degrees, hence the factor 0.9: 50 gon is 45 degrees, still clockwise from
    // north.
    EXPECT_NEAR(BerechRichtungswinkelGrad(f.dy, f.dx), f.gon * 0.9, 1e-12);
    EXPECT_NEAR(BerechRichtungswinkelRad(f.dy, f.dx), f.gon * kPi / 200, 1e-14);
  }
}

TEST(BerechnungWinkel, RichtungswinkelStimmtMitAtan2UeberEin) {
  // Differences of Gauss-Krueger coordinates and small ones, all directions.
  const double basisRW = 3512345.678, basisHW = 5498765.432;
  for (int i = 0; i < 360; ++i) {
    for (double laenge : {0.003, 1.0, 250.0, 25000.0}) {
      const double w = i * kPi / 180 + 0.1234;
      const double RW2 = basisRW + laenge * std::sin(w), HW2 = basisHW + laenge * std::cos(w);
      // The differences are taken back from the rounded coordinates so that both methods see the
      // same input. At a length of 3 mm, that rounding alone can turn the direction by about 1e-5
      // gon, far beyond the tolerance.
      const double dRW = RW2 - basisRW, dHW = HW2 - basisHW;
      const double erwartet = BearingAtan2(dRW, dHW);
      const double g = BerechRichtungswinkelGon(dRW, dHW);
      // Near north both 0 and a hair below 400 name the same direction.
      const double diff = std::remainder(g - erwartet, 400.0);
      EXPECT_NEAR(diff, 0, 1e-11) << i << " " << laenge;
      EXPECT_NEAR(
          std::remainder(BerechRichtungswinkelGonPunkte(basisRW, basisHW, RW2, HW2) - g, 400.0), 0,
          1e-11);
    }
  }
}

TEST(BerechnungWinkel, RichtungswinkelNieEinVollkreis) {
  // A direction a hair west of north: atan gives -tiny, 2*pi - tiny rounds to
  // 2*pi; the bearing must still lie in [0, 400).
  for (double dy : {-1e-300, -1e-17, -1e-16, -5e-16}) {
    const double g = BerechRichtungswinkelGon(dy, 1);
    EXPECT_GE(g, 0);
    EXPECT_LT(g, 400);
    const double r = BerechRichtungswinkelRad(dy, 1);
    EXPECT_LT(r, 2 * kPi);
    const double d = BerechRichtungswinkelGrad(dy, 1);
    EXPECT_LT(d, 360);
  }
  EXPECT_LT(BerechRichtungswinkelGonPunkte(0, 0, -1e-17, 1), 400);
}

TEST(BerechnungWinkel, RichtungswinkelZwischenPunkten) {
  EXPECT_EQ(BerechRichtungswinkelGonPunkte(5, 5, 5, 5), 0);  // equal points
  EXPECT_NEAR(BerechRichtungswinkelGonPunkte(0, 0, 10, 0), 100, 1e-12);
  EXPECT_NEAR(BerechRichtungswinkelGonPunkte(0, 0, 0, 10), 0, 1e-12);
  EXPECT_NEAR(BerechRichtungswinkelGonPunkte(0, 0, -10, -10), 250, 1e-12);
  // Unlike the gon form, the degree form for points counts counterclockwise from east, so east is
  // 0 and north 90. The south-west case cannot tell the two apart, because 250 gon is also 225
  // degrees.
  EXPECT_NEAR(BerechRichtungswinkelGradPunkte(0, 0, 10, 0), 0, 1e-12);
  EXPECT_NEAR(BerechRichtungswinkelGradPunkte(0, 0, 0, 10), 90, 1e-12);
  EXPECT_NEAR(BerechRichtungswinkelGradPunkte(0, 0, -10, -10), 225, 1e-12);
}

TEST(BerechnungWinkel, Strecken) {
  struct Fall {
    double RW1, HW1, RW2, HW2, s;
  };
  const Fall faelle[] = {
      {0, 0, 3, 4, 5},
      {1, 1, 1, 1, 0},
      {3500000.25, 5500000.5, 3500300.25, 5500400.5, 500},
      {-2, -3, 10, 2, 13},
  };
  for (const auto& f : faelle) {
    EXPECT_NEAR(BerechStrecke(f.RW1, f.HW1, f.RW2, f.HW2), f.s, 1e-12);
    // Exact equality: both functions must return the same bits, not merely close values.
    EXPECT_EQ(BerechAbstand(f.RW1, f.HW1, f.RW2, f.HW2), BerechStrecke(f.RW1, f.HW1, f.RW2, f.HW2));
  }
}

TEST(BerechnungWinkel, UmrechnungenMitDrehsinnwechsel) {
  EXPECT_EQ(BerechGonNachGradGegen(0), 0);
  EXPECT_EQ(BerechGonNachGradGegen(400), 0);
  // 100 gon are 90 degrees, and reversing the sense of rotation gives 360 - 90 = 270.
  EXPECT_NEAR(BerechGonNachGradGegen(100), 270, 1e-12);
  EXPECT_NEAR(BerechGradNachGonGegen(90), 300, 1e-12);
  EXPECT_EQ(BerechGradNachGonGegen(0), 0);
  EXPECT_EQ(BerechRadNachGonGegen(0), 0);
  EXPECT_NEAR(BerechRadNachGonGegen(kPi / 2), 300, 1e-12);
  EXPECT_DOUBLE_EQ(BerechCmNachZoll(2.54), 1);
  EXPECT_DOUBLE_EQ(BerechCmNachZoll(10), 10 / 2.54);
}

TEST(BerechnungWinkel, NormierenUeberschreibtUndBleibtImIntervall) {
  struct Fall {
    double ein, gon;
  };
  // Worked values: 1250 - 3 * 400 = 50 and -800.5 + 3 * 400 = 399.5. The last case must give 0,
  // not 400.
  const Fall faelle[] = {{-50, 350},      {400, 0},       {1250, 50}, {0, 0},     {-400, 0},
                         {-800.5, 399.5}, {399.5, 399.5}, {800, 0},   {-1e-14, 0}};
  for (const auto& f : faelle) {
    double x = f.ein;
    EXPECT_EQ(BerechGonNormieren(x), f.gon) << f.ein;
    EXPECT_EQ(x, f.gon) << "argument overwritten";
  }
  for (double z : {-0.0, -400.0, -1200.0}) {
    double x = z;
    // An equality check cannot see this, because -0.0 == 0.0 holds.
    EXPECT_FALSE(std::signbit(BerechGonNormieren(x))) << z;  // never printed as "-0"
  }
  double g = -90;
  EXPECT_EQ(BerechGradNormieren(g), 270);
  EXPECT_EQ(g, 270);
}

TEST(BerechnungWinkel, NormierenGleichtDemSchrittweisenVerfahren) {
  const double inf = std::numeric_limits<double>::infinity();
  // Boundaries of the turn, values a hair around them, and many turns away.
  for (double basis : {0.0, 400.0, -400.0, 1200.0, -1200.0, 360.0, -360.0, 123456.0, -98765.0}) {
    double x = basis;
    // Starts five representable values below the boundary; the next loop then visits ten values,
    // reaching the boundary itself at i = 5 and ending four above it.
    for (int i = 0; i < 5; ++i) x = std::nextafter(x, -inf);
    for (int i = 0; i < 10; ++i, x = std::nextafter(x, inf)) {
      for (double turn : {400.0, 360.0}) {
        double a = x;
        const double r = turn == 400 ? BerechGonNormieren(a) : BerechGradNormieren(a);
        EXPECT_EQ(r, SchrittweiseNormieren(x, turn)) << x << " " << turn;
        EXPECT_GE(r, 0);
        EXPECT_LT(r, turn) << x;
      }
    }
  }
}

TEST(BerechnungWinkel, NormierenEndetAuchBeiRiesigenWerten) {
  // Near 1e300 neighbouring doubles lie much further apart than 400, so subtracting single turns
  // would never change x. Only the range of the result is checked.
  double x = 1e300;
  const double r = BerechGonNormieren(x);
  EXPECT_GE(r, 0);
  EXPECT_LT(r, 400);
  double y = -1e20;
  EXPECT_LT(BerechGonNormieren(y), 400);
  double n = std::numeric_limits<double>::infinity();
  // Infinity has no position within a turn; the call must return NaN rather than loop.
  EXPECT_TRUE(std::isnan(BerechGonNormieren(n)));
}

TEST(BerechnungWinkel, TrigonometrieExaktReduziert) {
  // Whole quarters give exact values.
  EXPECT_EQ(BerechSinGon(0), 0);
  // These exact comparisons need the angle reduced before it is converted to radians:
  // std::sin(kPi) is about 1.2e-16, not 0.
  EXPECT_EQ(BerechSinGon(100), 1);
  EXPECT_EQ(BerechSinGon(200), 0);
  EXPECT_EQ(BerechSinGon(300), -1);
  EXPECT_EQ(BerechSinGon(-100), -1);
  EXPECT_EQ(BerechCosGon(100), 0);
  EXPECT_EQ(BerechCosGon(200), -1);
  EXPECT_EQ(BerechCosGon(400), 1);
  EXPECT_EQ(BerechCosGon(4000000), 1);
  EXPECT_EQ(BerechSinGrad(180), 0);
  EXPECT_EQ(BerechCosGrad(90), 0);
  EXPECT_EQ(BerechCosGrad(-360), 1);
  EXPECT_DOUBLE_EQ(BerechSinGon(50), std::sqrt(0.5));
  EXPECT_DOUBLE_EQ(BerechCosGrad(60), 0.5);
  EXPECT_DOUBLE_EQ(BerechSinGrad(30), 0.5);
  EXPECT_DOUBLE_EQ(BerechTanGon(50), 1);
  EXPECT_DOUBLE_EQ(BerechTanGon(-50), -1);
  EXPECT_DOUBLE_EQ(BerechTanGon(250), 1);
  EXPECT_EQ(BerechTanGon(200), 0);
  // At 100 and 300 gon the tangent is very large but finite.
  for (double v : {100.0, 300.0, -100.0, 500.0}) {
    EXPECT_TRUE(std::isfinite(BerechTanGon(v))) << v;
    EXPECT_GT(std::fabs(BerechTanGon(v)), 1e15) << v;
  }
  // Second method: the library functions on radians, for angles of moderate
  // size where the radian form is still exact to a few ulps.
  for (int i = -800; i <= 800; ++i) {
    // Runs from -584.8 to 584.8, more than a full turn each way in both units.
    const double g = i * 0.731;
    EXPECT_NEAR(BerechSinGon(g), std::sin(g * kPi / 200), 1e-14) << g;
    EXPECT_NEAR(BerechCosGon(g), std::cos(g * kPi / 200), 1e-14) << g;
    EXPECT_NEAR(BerechSinGrad(g), std::sin(g * kPi / 180), 1e-14) << g;
    EXPECT_NEAR(BerechCosGrad(g), std::cos(g * kPi / 180), 1e-14) << g;
    const double t = std::tan(g * kPi / 200);
    if (std::fabs(t) < 1e3) {
      // The slope of the tangent is 1 + t * t, so rounding in the angle grows with the square of
      // t: at t = 100 the tolerance is 1e-7. Values close to the poles are left out by the
      // condition above.
      EXPECT_NEAR(BerechTanGon(g), t, 1e-11 * std::max(1.0, t * t)) << g;
    }
  }
}

TEST(BerechnungWinkel, ArcuskosinusMitSentinel) {
  struct Fall {
    double x, grad;
  };
  // The last two inputs are the nearest doubles outside [-1, 1]. They must give the sentinel too,
  // so a caller whose cosine may overshoot by rounding has to limit it first. -9999 cannot be
  // mistaken for an angle, as real results lie between 0 and 180 degrees.
  const Fall faelle[] = {{1, 0},
                         {-1, 180},
                         {0, 90},
                         {0.5, 60},
                         {-0.5, 120},
                         {std::sqrt(0.5), 45},
                         {1.5, -9999},
                         {-1.0000000000000002, -9999},
                         {1.0000000000000002, -9999}};
  for (const auto& f : faelle) {
    const double g = BerechArccosGrad(f.x);
    if (f.grad == -9999) {
      EXPECT_EQ(g, -9999) << f.x;
      EXPECT_EQ(BerechArccosRad(f.x), -9999);
      EXPECT_EQ(BerechArccosGon(f.x), -9999);
    } else {
      EXPECT_NEAR(g, f.grad, 1e-12) << f.x;
      EXPECT_NEAR(BerechArccosRad(f.x), f.grad * kPi / 180, 1e-14);
      EXPECT_NEAR(BerechArccosGon(f.x), f.grad / 0.9, 1e-12);
    }
  }
  EXPECT_NEAR(BerechArccosGon(0), 100, 1e-12);
  EXPECT_EQ(BerechArccosGon(-2), -9999);
  // NaN compares false with both limits, so a plain test for x < -1 or x > 1 would not catch it.
  EXPECT_EQ(BerechArccosGon(std::nan("")), -9999);
}

}  // namespace
