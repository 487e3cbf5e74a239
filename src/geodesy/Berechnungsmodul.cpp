// Berechnungsmodul: angles, bearings, distances and the plain line constructions.
#include "geodesy/Berechnungsmodul.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;  // the double nearest to pi, = 4*atan(1)

// Brings x into [0, turn) so that the result equals adding or subtracting
// `turn` step by step. fmod is exact, and so is every step of the repeated
// subtraction as long as `turn` is a multiple of the spacing of doubles near
// x; only the last addition of a negative remainder rounds, and that rounding
// is kept. A sum that rounds up to a full turn becomes 0, as the next step of
// the loop would make it.
double Normieren(double x, double turn) {
  double r = std::fmod(x, turn);  // exact, sign of x, |r| < turn
  if (r < 0) r += turn;
  if (r >= turn) r -= turn;
  return r;
}

// Sine and cosine of x given in units where `viertel` is a quarter turn. The
// angle is reduced exactly (remquo) to [-viertel/2, viertel/2] before any
// trigonometry, so that whole quarters give exact 0 and +-1.
void SinCos(double x, double viertel, double& s, double& c) {
  int q = 0;
  const double r = std::remquo(x, viertel, &q);
  const double y = r * (kPi / (2 * viertel));
  const double sy = std::sin(y), cy = std::cos(y);
  switch (static_cast<unsigned>(q) & 3u) {
    case 0: s = sy; c = cy; break;
    case 1: s = cy; c = -sy; break;
    case 2: s = -sy; c = -cy; break;
    default: s = -cy; c = sy; break;
  }
  // Give +0 rather than -0 for exact zeros.
  s += 0.0;
  c += 0.0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Angles, bearings and distances
// ---------------------------------------------------------------------------

double BerechRichtungswinkelRad(double dy, double dx) {
  if (dx == 0) return dy >= 0 ? kPi / 2 : 3.0 / 2.0 * kPi;
  if (dy == 0) return dx >= 0 ? 0.0 : kPi;
  const double a = std::atan(dy / dx);
  if (dy >= 0) return a >= 0 ? a : a + kPi;
  if (a < 0) {
    const double w = kPi + kPi + a;
    // A direction a hair below north rounds to a full turn: that is north.
    return w >= kPi + kPi ? 0.0 : w;
  }
  return a + kPi;
}

double BerechRichtungswinkelGon(double dy, double dx) {
  const double g = BerechRichtungswinkelRad(dy, dx) / (2 * kPi) * 400;
  return g >= 400 ? 0.0 : g;
}

double BerechRichtungswinkelGrad(double dy, double dx) {
  const double g = BerechRichtungswinkelRad(dy, dx) / (2 * kPi) * 360;
  return g >= 360 ? 0.0 : g;
}

double BerechRichtungswinkelGonPunkte(double RW1, double HW1, double RW2, double HW2) {
  const double phi = BerechRichtungswinkelRad(HW2 - HW1, RW2 - RW1);
  double g = BerechRadNachGonGegen(phi) - 300;
  return BerechGonNormieren(g);
}

double BerechRichtungswinkelGradPunkte(double RW1, double HW1, double RW2, double HW2) {
  return BerechRichtungswinkelGrad(HW2 - HW1, RW2 - RW1);
}

double BerechStrecke(double RW1, double HW1, double RW2, double HW2) {
  const double dy = RW2 - RW1, dx = HW2 - HW1;
  return std::sqrt(dy * dy + dx * dx);
}

double BerechAbstand(double RW1, double HW1, double RW2, double HW2) {
  return BerechStrecke(RW1, HW1, RW2, HW2);
}

double BerechRadNachGonGegen(double x) { return x == 0 ? 0.0 : 400 - (x / kPi) * 200; }

double BerechGonNachGradGegen(double x) { return x == 0 ? 0.0 : 360 - (x / 400) * 360; }

double BerechGradNachGonGegen(double x) { return x == 0 ? 0.0 : 400 - (x / 360) * 400; }

double BerechGonNormieren(double& x) { return x = Normieren(x, 400); }

double BerechGradNormieren(double& x) { return x = Normieren(x, 360); }

double BerechCmNachZoll(double x) { return x / 2.54; }

double BerechSinGon(double x) {
  double s, c;
  SinCos(x, 100, s, c);
  return s;
}

double BerechCosGon(double x) {
  double s, c;
  SinCos(x, 100, s, c);
  return c;
}

double BerechTanGon(double x) {
  int q = 0;
  const double r = std::remquo(x, 100.0, &q);
  const double t = std::tan(r * (kPi / 200));
  if ((q & 1) == 0) return t + 0.0;
  if (t == 0) {
    // Exactly 100 or 300 gon: the large finite value the tangent of the
    // rounded quarter turn gives, never infinity.
    const double g = (static_cast<unsigned>(q) & 3u) == 1 ? 100.0 : 300.0;
    return std::tan(kPi * (2 * (g / 400)));
  }
  return -1 / t;
}

double BerechSinGrad(double x) {
  double s, c;
  SinCos(x, 90, s, c);
  return s;
}

double BerechCosGrad(double x) {
  double s, c;
  SinCos(x, 90, s, c);
  return c;
}

double BerechArccosRad(double x) {
  if (!(std::fabs(x) <= 1)) return -9999;  // also NaN
  return std::acos(x);
}

double BerechArccosGrad(double x) {
  const double w = BerechArccosRad(x);
  if (w == -9999) return -9999;
  return w / (kPi + kPi) * 360;
}

double BerechArccosGon(double x) {
  const double g = BerechArccosGrad(x);
  if (g < -1000) return -9999;
  return g / 0.9;
}
