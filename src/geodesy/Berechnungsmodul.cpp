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
  return r + 0.0;  // -0 becomes +0, so that no "-0.0000" is ever printed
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
    case 0:
      s = sy;
      c = cy;
      break;
    case 1:
      s = cy;
      c = -sy;
      break;
    case 2:
      s = -sy;
      c = -cy;
      break;
    default:
      s = -cy;
      c = sy;
      break;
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

// ---------------------------------------------------------------------------
// Line constructions
// ---------------------------------------------------------------------------

Berechnungscode BerechNormale(double RW1, double HW1, double RW2, double HW2, double& nRW,
                              double& nHW) {
  nRW = HW2 - HW1;
  nHW = -(RW2 - RW1);
  return (nRW == 0 && nHW == 0) ? -1 : 0;
}

Berechnungscode BerechEinheitsnormale(double RW1, double HW1, double RW2, double HW2, double& eRW,
                                      double& eHW) {
  double nRW, nHW;
  BerechNormale(RW1, HW1, RW2, HW2, nRW, nHW);
  const double L = std::sqrt(nHW * nHW + nRW * nRW);
  // A length that underflows to 0 is treated like two equal points.
  if (L == 0) return -1;
  eRW = nRW / L;
  eHW = nHW / L;
  return 0;
}

Berechnungscode BerechParallele(double RW1, double HW1, double RW2, double HW2, double d,
                                double& RW1p, double& HW1p, double& RW2p, double& HW2p) {
  double eRW, eHW;
  if (BerechEinheitsnormale(RW1, HW1, RW2, HW2, eRW, eHW) != 0) return -1;
  RW1p = RW1 + eRW * d;
  HW1p = HW1 + eHW * d;
  RW2p = RW2 + eRW * d;
  HW2p = HW2 + eHW * d;
  return 0;
}

Berechnungscode BerechParalleleDurchPunkt(double RW1, double HW1, double RW2, double HW2,
                                          double RWp, double HWp, double& RWa, double& HWa,
                                          double& RWb, double& HWb) {
  RWa = RWp;
  HWa = HWp;
  RWb = RWp + (RW2 - RW1);
  HWb = HWp + (HW2 - HW1);
  return (RW1 == RW2 && HW1 == HW2) ? -1 : 0;
}

Berechnungscode BerechSenkrechteDurchPunkt(double RW1, double HW1, double RW2, double HW2,
                                           double RWp, double HWp, double& RWa, double& HWa,
                                           double& RWb, double& HWb) {
  double nRW, nHW;
  if (BerechNormale(RW1, HW1, RW2, HW2, nRW, nHW) != 0) return -1;
  RWa = RWp;
  HWa = HWp;
  RWb = RWp + nRW;
  HWb = HWp + nHW;
  return 0;
}

Berechnungscode BerechLotabstand(double RW1, double HW1, double RW2, double HW2, double RWp,
                                 double HWp, double& q) {
  double eRW = 0, eHW = 0;
  const Berechnungscode code = BerechEinheitsnormale(RW1, HW1, RW2, HW2, eRW, eHW);
  if (code != 0) {
    q = 0;
    return -1;
  }
  q = (RWp - RW1) * eRW + (HWp - HW1) * eHW;
  return 0;
}

Berechnungscode BerechSchnittpunktRichtungen(double RWp, double HWp, double RWq, double HWq,
                                             double dRW1, double dHW1, double dRW2, double dHW2,
                                             double& RWs, double& HWs) {
  const double D = dRW2 * dHW1 - dHW2 * dRW1;
  if (D == 0) return -1;
  const double t = (dHW2 * (RWp - RWq) + dRW2 * (HWq - HWp)) / D;
  const double rw = RWp + dRW1 * t, hw = HWp + dHW1 * t;
  // Lines so nearly parallel that the point leaves the range of doubles count
  // as parallel.
  if (!std::isfinite(rw) || !std::isfinite(hw)) return -1;
  RWs = rw;
  HWs = hw;
  return 0;
}

Berechnungscode BerechSchnittpunktGeraden(double RW1, double HW1, double RW2, double HW2,
                                          double RW3, double HW3, double RW4, double HW4,
                                          double& RWs, double& HWs) {
  return BerechSchnittpunktRichtungen(RW1, HW1, RW3, HW3, RW2 - RW1, HW2 - HW1, RW4 - RW3,
                                      HW4 - HW3, RWs, HWs);
}

Berechnungscode BerechLotfusspunktRichtung(double RWp, double HWp, double RWa, double HWa,
                                           double dRW, double dHW, double& RWf, double& HWf) {
  if (dRW == 0 && dHW == 0) return -1;
  return BerechSchnittpunktRichtungen(RWa, HWa, RWp, HWp, dRW, dHW, dHW, -dRW, RWf, HWf);
}

Berechnungscode BerechLotfusspunkt(double RW1, double HW1, double RW2, double HW2, double RWp,
                                   double HWp, double& RWf, double& HWf) {
  Berechnungscode code = 0;
  if (BerechStrecke(RW1, HW1, RW2, HW2) <= 0) code = -1;
  const Berechnungscode c2 =
      BerechLotfusspunktRichtung(RWp, HWp, RW1, HW1, RW2 - RW1, HW2 - HW1, RWf, HWf);
  // A line too short for its squared length to be represented writes nothing.
  if (c2 != 0) code = -1;
  return code;
}

Berechnungscode BerechMassstabAnwenden(double m, double a, double b, double& ap, double& bp) {
  ap = m * a;
  bp = m * b;
  return 0;
}
