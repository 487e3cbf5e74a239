// Line-line, circle-line, circle-circle intersections, arc centres, angle of
// two lines, circle through three points.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geodesy/Berechnungsmodul.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A line as point and direction, built in the test without the module.
struct Gerade {
  double RW, HW, dRW, dHW;
};

double AbstandVonGerade(const Gerade& g, double RWp, double HWp) {
  return ((RWp - g.RW) * g.dHW - (HWp - g.HW) * g.dRW) / std::hypot(g.dRW, g.dHW);
}

// The constructed line of a kind (1 line, 2 parallel at d to the right,
// 3 parallel through Pp, 4 perpendicular through Ps).
Gerade Konstruktion(int art, const double* P, double d, const double* Pp, const double* Ps) {
  const double dRW = P[2] - P[0], dHW = P[3] - P[1];
  const double L = std::hypot(dRW, dHW);
  switch (art) {
    case 1:
      return {P[0], P[1], dRW, dHW};
    case 2:
      return {P[0] + d * dHW / L, P[1] - d * dRW / L, dRW, dHW};
    case 3:
      return {Pp[0], Pp[1], dRW, dHW};
    default:
      return {Ps[0], Ps[1], dHW, -dRW};
  }
}

double SpitzerWinkelGrad(const Gerade& a, const Gerade& b) {
  const double c = std::fabs(a.dRW * b.dRW + a.dHW * b.dHW) /
                   (std::hypot(a.dRW, a.dHW) * std::hypot(b.dRW, b.dHW));
  return std::acos(std::min(1.0, c)) * 180 / kPi;
}

TEST(BerechnungSchnitte, GeradeGeradeBeispiele) {
  double rw = 0, hw = 0, w = 0;
  for (int mode : {10, 50, 0, -11}) {
    EXPECT_EQ(BerechSchnittGeradeGerade(0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0,
                                        mode, rw, hw, w),
              -1)
        << mode;
  }
  for (int mode : {11, 22}) {
    rw = hw = w = 0;
    EXPECT_EQ(BerechSchnittGeradeGerade(0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0,
                                        mode, rw, hw, w),
              0);
    EXPECT_DOUBLE_EQ(rw, 5);
    EXPECT_DOUBLE_EQ(hw, 5);
    EXPECT_NEAR(w, 90, 1e-12);
  }
  rw = hw = 42;
  w = 7;
  EXPECT_EQ(BerechSchnittGeradeGerade(0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 1, 10, 11, 0, 0, 0, 0, 0, 11,
                                      rw, hw, w),
            1);
  EXPECT_EQ(rw, 42);
  EXPECT_NEAR(w, 0, 1e-12);
  // A digit naming no kind leaves a line of zeros: parallel, not an error.
  EXPECT_EQ(BerechSchnittGeradeGerade(0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 20,
                                      rw, hw, w),
            1);
  EXPECT_EQ(BerechSchnittGeradeGerade(0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 17,
                                      rw, hw, w),
            1);
  // Kind 1 with two equal points: 1; kinds 2 to 4 with two equal points: -2.
  EXPECT_EQ(BerechSchnittGeradeGerade(3, 3, 3, 3, 0, 0, 0, 0, 0, 0, 10, 10, 0, 0, 0, 0, 0, 0, 11,
                                      rw, hw, w),
            1);
  for (int mode : {21, 31, 41, 12, 13, 14}) {
    rw = 42;
    EXPECT_EQ(BerechSchnittGeradeGerade(3, 3, 3, 3, 0, 0, 0, 0, 0, 3, 3, 3, 3, 0, 0, 0, 0, 0, mode,
                                        rw, hw, w),
              -2)
        << mode;
    EXPECT_EQ(rw, 42);
  }
}

TEST(BerechnungSchnitte, GeradeGeradeAlleArtenLiegenAufBeidenGeraden) {
  // Gauss-Krueger coordinates; the point must lie on both constructed lines.
  const double P1[4] = {3512345.123, 5498765.456, 3512745.789, 5498465.012};
  const double P2[4] = {3512400.5, 5498300.25, 3512500.75, 5498900.125};
  const double pp1[2] = {3512100.0, 5498500.0}, ps1[2] = {3512600.0, 5498700.0};
  const double pp2[2] = {3512800.0, 5498100.0}, ps2[2] = {3512300.0, 5498650.0};
  const double d1 = 12.5, d2 = -7.25;
  for (int a = 1; a <= 4; ++a) {
    for (int b = 1; b <= 4; ++b) {
      const int mode = 10 * a + b;
      double rw, hw, w;
      const int code = BerechSchnittGeradeGerade(P1[0], P1[1], P1[2], P1[3], d1, pp1[0], pp1[1],
                                                 ps1[0], ps1[1], P2[0], P2[1], P2[2], P2[3], d2,
                                                 pp2[0], pp2[1], ps2[0], ps2[1], mode, rw, hw, w);
      const Gerade g1 = Konstruktion(a, P1, d1, pp1, ps1);
      const Gerade g2 = Konstruktion(b, P2, d2, pp2, ps2);
      ASSERT_EQ(code, 0) << mode;
      EXPECT_NEAR(AbstandVonGerade(g1, rw, hw), 0, 1e-9) << mode;
      EXPECT_NEAR(AbstandVonGerade(g2, rw, hw), 0, 1e-9) << mode;
      EXPECT_NEAR(w, SpitzerWinkelGrad(g1, g2), 1e-9) << mode;
    }
  }
}

TEST(BerechnungSchnitte, Schnittwinkel) {
  struct Fall {
    double RW2, HW2, RW4, HW4, grad;
  };
  const double c = std::cos(112.5 * kPi / 180), s = std::sin(112.5 * kPi / 180);
  const Fall faelle[] = {
      {10, 0, 10, 10, 45},  // east and north-east
      {10, 0, -10, 0, 0},   // opposite directions
      {10, 0, 10 * c, 10 * s, 67.5},
      {10, 0, 0, -10, 90},
      {0, 10, 10, 10, 45},
  };
  for (const auto& f : faelle)
    EXPECT_NEAR(BerechSchnittwinkel(0, 0, f.RW2, f.HW2, 0, 0, f.RW4, f.HW4), f.grad, 1e-12);
}

TEST(BerechnungSchnitte, KreisGeradeBeispiele) {
  struct Fall {
    double RW1, HW1, RW2, HW2, MRW, MHW, r;
    int code;
    double a1, b1, a2, b2, winkel;
    // Near touching, the points move fast with the centre: the shifted figures
    // (whose input carries the rounding of millions) get a looser tolerance.
    double toleranz = 1e-9;
  };
  const Fall faelle[] = {
      {0, 0, 0, 100, 0, 50, 10, 2, 0, 60, 0, 40, 90},
      {0, 100, 0, 0, 0, 50, 10, 2, 0, 40, 0, 60, 90},  // reversed direction
      {0, 0, 100, 0, 50, 0, 10, 2, 60, 0, 40, 0, 90},
      {0, 0, 100, 0, 50, 6, 10, 2, 58, 0, 42, 0, std::acos(0.6) * 180 / kPi},
      {0, 0, 100, 0, 50, 10, 10, 3, 50, 0, 50, 0, 0},
      {0, 0, 100, 0, 50, 10.001, 10, 0, 0, 0, 0, 0, -9999},
      // The touching rule: below 0.5 degrees between line and circle one point (the
      // foot of the perpendicular, result 3), above it two. Half chord sqrt(r^2 - p^2)
      // for the centre's distance p, angle acos(p / r).
      // p 9.99: half chord 0.4471018, angle 2.5625587 degrees.
      {0, 0, 100, 0, 50, 9.99, 10, 2, 50.4471017781, 0, 49.5528982219, 0, 2.5625587331, 1e-6},
      // p 9.99975: angle 0.4051432 degrees.
      {0, 0, 100, 0, 50, 9.99975, 10, 3, 50, 0, 50, 0, 0.4051431863, 1e-6},
      // p 9.9995: half chord 0.0999987, angle 0.5729602 degrees.
      {0, 0, 100, 0, 50, 9.9995, 10, 2, 50.0999987500, 0, 49.9000012500, 0, 0.5729601825, 1e-6},
      // Below 0.5 degrees the line touches only while it enters the circle by
      // no more than 0.001 m (r - p); deeper, however glancing, the two true
      // points. r 1000, p 999.976: enters 0.024 m, half chord 6.9281617,
      // angle 0.3969576 degrees (the foot was taken, 6.93 m from either).
      {0, 0, 100, 0, 50, 999.976, 1000, 2, 56.9281616609, 0, 43.0718383391, 0, 0.3969575986, 1e-6},
      // Enters 0.0011 m: half chord 1.4832393, angle 0.0849834 degrees.
      {0, 0, 100, 0, 50, 999.9989, 1000, 2, 51.4832392895, 0, 48.5167607105, 0, 0.0849833825, 1e-6},
      // Enters 0.0009 m: touching, the foot; angle 0.0768704 degrees.
      {0, 0, 100, 0, 50, 999.9991, 1000, 3, 50, 0, 50, 0, 0.0768703605, 1e-6},
  };
  // The same figures shifted by Gauss-Krueger amounts (the reduction applies)
  // and unshifted.
  for (const double shRW : {0.0, 3500000.0, 4567800.0}) {
    const double shHW = shRW == 0 ? 0.0 : 5500000.0;
    for (const auto& f : faelle) {
      double a1 = -1, b1 = -1, a2 = -1, b2 = -1, w = -1;
      const int code =
          BerechSchnittKreisGerade(f.RW1 + shRW, f.HW1 + shHW, f.RW2 + shRW, f.HW2 + shHW, 0, 0, 0,
                                   0, 0, f.MRW + shRW, f.MHW + shHW, f.r, 1, a1, b1, a2, b2, w);
      ASSERT_EQ(code, f.code) << f.MHW << " " << shRW;
      const double s = f.code == 0 ? 0 : 1;  // a miss gives (0, 0), not shifted
      const double t = shRW == 0 ? 1e-9 : f.toleranz;
      EXPECT_NEAR(a1, f.a1 + s * shRW, t);
      EXPECT_NEAR(b1, f.b1 + s * shHW, t);
      if (f.code == 2) {
        EXPECT_NEAR(a2, f.a2 + shRW, t);
        EXPECT_NEAR(b2, f.b2 + shHW, t);
      }
      if (f.code == 0) {
        EXPECT_EQ(a2, 0);
        EXPECT_EQ(b2, 0);
      }
      EXPECT_NEAR(w, f.winkel, 1e-6);
    }
  }
}

TEST(BerechnungSchnitte, KreisGeradeFehlerfaelle) {
  double a1 = 5, b1 = 5, a2 = 5, b2 = 5, w = 5;
  for (int mode : {0, 50, -3}) {
    EXPECT_EQ(
        BerechSchnittKreisGerade(0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 50, 10, mode, a1, b1, a2, b2, w),
        -1);
  }
  EXPECT_EQ(BerechSchnittKreisGerade(0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 50, 0, 1, a1, b1, a2, b2, w),
            -1);
  EXPECT_EQ(w, 5);
  // A last digit naming no kind: a line of zeros, refused by the solver.
  EXPECT_EQ(BerechSchnittKreisGerade(0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 50, 10, 7, a1, b1, a2, b2, w),
            -1);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(BerechSchnittKreisGerade(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 50, 10, 2, a1, b1, a2, b2, w),
            -2);
  double r1, r2, r3, r4;
  EXPECT_EQ(BerechKreisGeradeSchnittpunkte(0, 0, 5, 1, 1, 1, 1, r1, r2, r3, r4), -1);
}

TEST(BerechnungSchnitte, KreisGeradePunkteLiegenAufKreisUndGerade) {
  // Every kind of line at Gauss-Krueger magnitudes, among them lines that run
  // within a millimetre of north-south (steep in the slope form) and east-west.
  const double M[2] = {3512345.678, 5498765.432};
  const double linien[][4] = {
      {3512300.0, 5498700.0, 3512400.0, 5498800.0},
      {3512340.0, 5498700.0, 3512340.001, 5498800.0},
      {3512340.0, 5498700.0, 3512340.0, 5498800.0},
      {3512300.0, 5498770.0, 3512400.0, 5498770.0000001},
      {3512400.0, 5498900.0, 3512290.0, 5498600.0},
  };
  const double r = 25.0;
  for (int art = 1; art <= 4; ++art) {
    for (const auto& L : linien) {
      const double pp[2] = {M[0] + 3, M[1] - 4}, ps[2] = {M[0] - 5, M[1] + 2};
      const double d = 2.5;
      double a1, b1, a2, b2, w;
      const int code = BerechSchnittKreisGerade(L[0], L[1], L[2], L[3], d, pp[0], pp[1], ps[0],
                                                ps[1], M[0], M[1], r, art, a1, b1, a2, b2, w);
      ASSERT_EQ(code, 2) << art;
      const Gerade g = Konstruktion(art, L, d, pp, ps);
      EXPECT_NEAR(std::hypot(a1 - M[0], b1 - M[1]), r, 1e-9) << art;
      EXPECT_NEAR(std::hypot(a2 - M[0], b2 - M[1]), r, 1e-9) << art;
      EXPECT_NEAR(AbstandVonGerade(g, a1, b1), 0, 1e-9) << art;
      EXPECT_NEAR(AbstandVonGerade(g, a2, b2), 0, 1e-9) << art;
      // The first point lies further along the line direction.
      EXPECT_GT((a1 - a2) * g.dRW + (b1 - b2) * g.dHW, 0) << art;
      // The angle: arccos of the centre's distance over the radius.
      const double p = std::fabs(AbstandVonGerade(g, M[0], M[1]));
      EXPECT_NEAR(w, std::acos(p / r) * 180 / kPi, 1e-6);
    }
  }
}

TEST(BerechnungSchnitte, KreisKreisBeispiele) {
  struct Fall {
    double M2RW, M2HW, r1, r2;
    int code;
    double a1, b1, a2, b2, winkel;
  };
  const double w1 = std::acos(-0.28) * 180 / kPi;  // 106.26 degrees
  const Fall faelle[] = {
      {8, 0, 5, 5, 2, 4, -3, 4, 3, w1},  {0, 8, 5, 5, 2, 3, 4, -3, 4, w1},
      {8, 0, -5, 5, 2, 4, -3, 4, 3, w1}, {10, 0, 5, 5, 2, 5, 0, 5, 0, 180},
      {20, 0, 5, 5, 0, 0, 0, 0, 0, 0},   {1, 0, 5, 2, 0, 0, 0, 0, 0, 0},
      {0, 0, 5, 5, -2, 0, 0, 0, 0, 0},   {8, 0, 0, 5, -2, 0, 0, 0, 0, 0},
  };
  for (const auto& f : faelle) {
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0, w = 0;
    ASSERT_EQ(BerechSchnittKreisKreis(0, 0, f.r1, f.M2RW, f.M2HW, f.r2, a1, b1, a2, b2, w), f.code)
        << f.M2RW << " " << f.M2HW;
    if (f.code != 2) continue;
    EXPECT_NEAR(a1, f.a1, 1e-12);
    EXPECT_NEAR(b1, f.b1, 1e-12);
    EXPECT_NEAR(a2, f.a2, 1e-12);
    EXPECT_NEAR(b2, f.b2, 1e-12);
    EXPECT_NEAR(w, f.winkel, 1e-9);
  }
}

TEST(BerechnungSchnitte, KreisKreisBeruehrendGibtWinkelNichtSentinel) {
  // Circles touching from outside at Gauss-Krueger magnitudes: the cosine of
  // the angle between the radii rounds to -1.000000000000002.
  double a1, b1, a2, b2, w = 0;
  ASSERT_EQ(BerechSchnittKreisKreis(3500000, 5500000, 1.5129021222001735, 3499945.8029550198,
                                    5499956.229037607, 68.15213095317077, a1, b1, a2, b2, w),
            2);
  EXPECT_NEAR(w, 180, 1e-3);
  EXPECT_NEAR(a1, a2, 1e-3);
}

TEST(BerechnungSchnitte, KreisKreisBeruehrendeKreiseTreffenSichAuchNachRundung) {
  // Touching circles typed to the centimetre: the touching point twice.
  // Outer: centres r1 + r2 apart; inner: |r1 - r2| apart. The point lies on
  // the line of the centres at r1 from centre 1, towards centre 2 unless
  // circle 1 lies inside circle 2.
  struct Fall {
    double M1RW, M1HW, r1, M2RW, M2HW, r2, RW, HW;
  };
  const Fall faelle[] = {
      {0, 0, 5, 8.13, 0, 3.13, 5, 0},
      {3512345.67, 5789012.34, 5.07, 3512368.17, 5789012.34, 17.43, 3512350.74, 5789012.34},
      {0, 0, 5, 1.87, 0, 3.13, 5, 0},
      {0, 0, 3.13, 1.87, 0, 5, -3.13, 0},
      {4512345.67, 5612345.67, 25.55, 4512345.67, 5612333.37, 13.25, 4512345.67, 5612320.12},
  };
  for (const Fall& f : faelle) {
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0, w = 0;
    ASSERT_EQ(BerechSchnittKreisKreis(f.M1RW, f.M1HW, f.r1, f.M2RW, f.M2HW, f.r2, a1, b1, a2, b2, w),
              2)
        << f.M2RW << " " << f.r2;
    EXPECT_NEAR(a1, f.RW, 1e-6);
    EXPECT_NEAR(b1, f.HW, 1e-6);
    EXPECT_NEAR(a2, f.RW, 1e-6);
    EXPECT_NEAR(b2, f.HW, 1e-6);
  }

  // Many exactly touching pairs at Gauss-Krueger magnitudes, the centres a
  // Pythagorean triple of centimetres apart so that d is exact in decimals.
  const int tripel[][3] = {{3, 4, 5}, {5, 12, 13}, {8, 15, 17}, {7, 24, 25}, {20, 21, 29}};
  unsigned zufall = 12345;
  auto naechste = [&zufall](unsigned bis) {
    zufall = zufall * 1103515245u + 12345u;
    return (zufall >> 8) % bis;
  };
  int nichtGetroffen = 0;
  for (int i = 0; i < 3000; ++i) {
    const int* t = tripel[i % 5];
    const long k = 1 + naechste(400);
    const long dRWcm = (naechste(2) ? 1 : -1) * t[0] * k, dHWcm = (naechste(2) ? 1 : -1) * t[1] * k;
    const long dcm = t[2] * k;
    const long m1RWcm = 350000000 + naechste(50000000), m1HWcm = 550000000 + naechste(50000000);
    const long r1cm = 1 + naechste(dcm - 1);
    long r2cm = dcm - r1cm;  // outside each other
    const int art = i % 3;
    long r1 = r1cm;
    if (art == 1) r2cm = dcm + r1cm;  // circle 1 inside circle 2
    if (art == 2) {
      r2cm = r1cm;  // circle 2 inside circle 1
      r1 = dcm + r1cm;
    }
    const double M1RW = m1RWcm / 100.0, M1HW = m1HWcm / 100.0;
    const double M2RW = (m1RWcm + dRWcm) / 100.0, M2HW = (m1HWcm + dHWcm) / 100.0;
    const long double richtung = art == 1 ? -1 : 1;
    const long double RW = m1RWcm / 100.0L + richtung * r1 / 100.0L * dRWcm / dcm;
    const long double HW = m1HWcm / 100.0L + richtung * r1 / 100.0L * dHWcm / dcm;
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0, w = 0;
    if (BerechSchnittKreisKreis(M1RW, M1HW, r1 / 100.0, M2RW, M2HW, r2cm / 100.0, a1, b1, a2, b2,
                                w) != 2) {
      ++nichtGetroffen;
      continue;
    }
    // Near alpha = 0 the point moves along the circle with the square root of
    // the inputs' rounding: with centres 5 cm apart and radii of 200 m that
    // is up to half a millimetre.
    EXPECT_NEAR(a1, static_cast<double>(RW), 1e-3) << i;
    EXPECT_NEAR(b1, static_cast<double>(HW), 1e-3) << i;
    EXPECT_NEAR(a2, static_cast<double>(RW), 1e-3) << i;
    EXPECT_NEAR(b2, static_cast<double>(HW), 1e-3) << i;
  }
  EXPECT_EQ(nichtGetroffen, 0);

  // A millimetre, or a tenth of one, apart or inside stays a miss.
  const Fall daneben[] = {
      {0, 0, 5, 8.131, 0, 3.13, 0, 0},
      {0, 0, 5, 1.869, 0, 3.13, 0, 0},
      {0, 0, 3.13, 1.869, 0, 5, 0, 0},
      {3512345.67, 5789012.34, 5.07, 3512368.1701, 5789012.34, 17.43, 0, 0},
      {3512345.67, 5789012.34, 5.07, 3512358.0299, 5789012.34, 17.43, 0, 0},
  };
  for (const Fall& f : daneben) {
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0, w = 0;
    EXPECT_EQ(BerechSchnittKreisKreis(f.M1RW, f.M1HW, f.r1, f.M2RW, f.M2HW, f.r2, a1, b1, a2, b2, w),
              0)
        << f.M2RW << " " << f.r2;
  }
}

TEST(BerechnungSchnitte, KreisKreisPunkteLiegenAufBeidenKreisen) {
  const double M1[2] = {3512345.678, 5498765.432};
  for (int i = 0; i < 36; ++i) {
    const double t = i * 10 * kPi / 180 + 0.05;
    const double d = 30 + 0.5 * i;
    const double M2[2] = {M1[0] + d * std::sin(t), M1[1] + d * std::cos(t)};
    const double r1 = 20 + 0.5 * i, r2 = 25.0;
    double a1, b1, a2, b2, w;
    ASSERT_EQ(BerechSchnittKreisKreis(M1[0], M1[1], r1, M2[0], M2[1], r2, a1, b1, a2, b2, w), 2);
    for (const auto& p : {std::pair{a1, b1}, std::pair{a2, b2}}) {
      EXPECT_NEAR(std::hypot(p.first - M1[0], p.second - M1[1]), r1, 1e-9) << i;
      EXPECT_NEAR(std::hypot(p.first - M2[0], p.second - M2[1]), r2, 1e-9) << i;
    }
    // The first point right of centre 1 -> centre 2.
    const Gerade g{M1[0], M1[1], M2[0] - M1[0], M2[1] - M1[1]};
    EXPECT_GT(AbstandVonGerade(g, a1, b1), 0);
    EXPECT_LT(AbstandVonGerade(g, a2, b2), 0);
    // The angle between the radii at the point, by the law of cosines.
    const double dd = std::hypot(M2[0] - M1[0], M2[1] - M1[1]);
    EXPECT_NEAR(w, std::acos((r1 * r1 + r2 * r2 - dd * dd) / (2 * r1 * r2)) * 180 / kPi, 1e-7);
  }
}

TEST(BerechnungSchnitte, Bogenmittelpunkt) {
  double rr = 0, rh = 0, lr = 0, lh = 0;
  EXPECT_EQ(BerechBogenmittelpunkt(0, 0, 8, 0, 5, rr, rh, lr, lh), 0);
  EXPECT_NEAR(rr, 4, 1e-12);
  EXPECT_NEAR(rh, -3, 1e-12);
  EXPECT_NEAR(lr, 4, 1e-12);
  EXPECT_NEAR(lh, 3, 1e-12);
  EXPECT_EQ(BerechBogenmittelpunkt(0, 0, 8, 0, 3, rr, rh, lr, lh), -1);
  EXPECT_EQ(BerechBogenmittelpunkt(8, 0, 0, 0, 5, rr, rh, lr, lh), 0);
  EXPECT_NEAR(rh, 3, 1e-12);  // right of the westward chord is north
}

TEST(BerechnungSchnitte, KreisAusDreiPunkten) {
  double mr = 0, mh = 0, r1 = 0, r2 = 0, r3 = 0, w = 0;
  EXPECT_EQ(BerechKreisAusDreiPunkten(0, 10, 10, 0, 0, -10, mr, mh, r1, r2, r3, w), 0);
  EXPECT_NEAR(mr, 0, 1e-12);
  EXPECT_NEAR(mh, 0, 1e-12);
  EXPECT_NEAR(r1, 10, 1e-12);
  EXPECT_NEAR(r2, 10, 1e-12);
  EXPECT_NEAR(r3, 10, 1e-12);
  EXPECT_NEAR(w, 100, 1e-12);

  mr = mh = 77;
  EXPECT_EQ(BerechKreisAusDreiPunkten(0, 0, 5, 5, 10, 10, mr, mh, r1, r2, r3, w), -1);
  EXPECT_EQ(mr, 77);
  EXPECT_EQ(BerechKreisAusDreiPunkten(1, 1, 1, 1, 10, 10, mr, mh, r1, r2, r3, w), -1);
  EXPECT_EQ(BerechKreisAusDreiPunkten(1, 1, 5, 2, 5, 2, mr, mh, r1, r2, r3, w), -1);
  EXPECT_EQ(mr, 77);

  // Three points on a known circle at Gauss-Krueger magnitudes.
  const double C[2] = {4512345.678, 5612345.432}, R = 37.5;
  const double w1 = 0.3, w2 = 2.1, w3 = 4.4;
  ASSERT_EQ(BerechKreisAusDreiPunkten(C[0] + R * std::sin(w1), C[1] + R * std::cos(w1),
                                      C[0] + R * std::sin(w2), C[1] + R * std::cos(w2),
                                      C[0] + R * std::sin(w3), C[1] + R * std::cos(w3), mr, mh, r1,
                                      r2, r3, w),
            0);
  EXPECT_NEAR(mr, C[0], 1e-8);
  EXPECT_NEAR(mh, C[1], 1e-8);
  EXPECT_NEAR(r1, R, 1e-8);
  EXPECT_NEAR(r2, R, 1e-8);
  EXPECT_NEAR(r3, R, 1e-8);
}

}  // namespace
