// Berechnungsmodul: line-line, circle-line and circle-circle intersections,
// arc centres, the intersection angle and the circle through three points.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "geodesy/Berechnungsmodul.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Coordinate tolerance of a touching line, metres.
constexpr double kBeruehrungstoleranz = 0.001;

struct Linie {
  double RW1 = 0, HW1 = 0, RW2 = 0, HW2 = 0;
};

// Builds the constructed line of the given kind. Returns false when the
// construction fails; a kind outside 1 to 4 leaves the line as four zeros.
bool Konstruieren(int art, double RW1, double HW1, double RW2, double HW2, double d, double RWp,
                  double HWp, double RWs, double HWs, Linie& l) {
  switch (art) {
    case 1:
      l = {RW1, HW1, RW2, HW2};
      return true;
    case 2:
      return BerechParallele(RW1, HW1, RW2, HW2, d, l.RW1, l.HW1, l.RW2, l.HW2) == 0;
    case 3:
      return BerechParalleleDurchPunkt(RW1, HW1, RW2, HW2, RWp, HWp, l.RW1, l.HW1, l.RW2, l.HW2) ==
             0;
    case 4:
      return BerechSenkrechteDurchPunkt(RW1, HW1, RW2, HW2, RWs, HWs, l.RW1, l.HW1, l.RW2, l.HW2) ==
             0;
    default:
      l = {};
      return true;
  }
}

// Whole 100 km below the three values when all of them exceed 100000, else 0.
double Reduktion(double m, double a, double b) {
  if (m > 100000 && a > 100000 && b > 100000) return std::floor(m / 100000) * 100000;
  return 0;
}

}  // namespace

double BerechSchnittwinkel(double RW1, double HW1, double RW2, double HW2, double RW3, double HW3,
                           double RW4, double HW4) {
  const double t1 = BerechRichtungswinkelGrad(HW2 - HW1, RW2 - RW1);
  const double t2 = BerechRichtungswinkelGrad(HW4 - HW3, RW4 - RW3);
  double delta = t2 - t1;
  BerechGradNormieren(delta);
  if (delta > 270) return 360 - delta;
  if (delta > 180) return delta - 180;
  if (delta > 90) return 180 - delta;
  return delta;
}

Berechnungscode BerechSchnittGeradeGerade(double RW1a, double HW1a, double RW2a, double HW2a,
                                          double da, double RWParA, double HWParA, double RWSenkA,
                                          double HWSenkA, double RW1b, double HW1b, double RW2b,
                                          double HW2b, double db, double RWParB, double HWParB,
                                          double RWSenkB, double HWSenkB, int Schnittartcode,
                                          double& RWs, double& HWs, double& Schnittwinkel) {
  const int mode = Schnittartcode;
  if (mode <= 10 || mode >= 50) return -1;
  int art1 = 0;
  if (mode > 10 && mode < 20)
    art1 = 1;
  else if (mode > 20 && mode < 30)
    art1 = 2;
  else if (mode > 30 && mode < 40)
    art1 = 3;
  else if (mode > 40 && mode < 50)
    art1 = 4;
  Linie l1, l2;
  if (!Konstruieren(art1, RW1a, HW1a, RW2a, HW2a, da, RWParA, HWParA, RWSenkA, HWSenkA, l1))
    return -2;
  if (!Konstruieren(mode % 10, RW1b, HW1b, RW2b, HW2b, db, RWParB, HWParB, RWSenkB, HWSenkB, l2))
    return -2;
  const Berechnungscode code = BerechSchnittpunktGeraden(l1.RW1, l1.HW1, l1.RW2, l1.HW2, l2.RW1,
                                                         l2.HW1, l2.RW2, l2.HW2, RWs, HWs);
  Schnittwinkel =
      BerechSchnittwinkel(l1.RW1, l1.HW1, l1.RW2, l1.HW2, l2.RW1, l2.HW1, l2.RW2, l2.HW2);
  return code == 0 ? 0 : 1;
}

Berechnungscode BerechKreisGeradeSchnittpunkte(double MittelpunktRW, double MittelpunktHW,
                                               double Radius, double RW1, double HW1, double RW2,
                                               double HW2, double& RW1s, double& HW1s, double& RW2s,
                                               double& HW2s) {
  const double YR = Reduktion(MittelpunktRW, RW1, RW2);
  const double XR = Reduktion(MittelpunktHW, HW1, HW2);
  const double MRW = MittelpunktRW - YR, MHW = MittelpunktHW - XR;
  const double y1 = RW1 - YR, x1 = HW1 - XR, y2 = RW2 - YR, x2 = HW2 - XR;
  const double r = Radius;

  double nRW, nHW;
  if (BerechNormale(y1, x1, y2, x2, nRW, nHW) != 0) return -1;
  const double L = std::sqrt(nRW * nRW + nHW * nHW);
  if (L == 0) return -1;

  // The discriminant of the slope form HW = m*RW + c (or of HW alone for a
  // line parallel to the HW axis) is 4*A*(r^2 - p^2), p the distance of the
  // centre from the line. It is formed here from p, which keeps its value for
  // steep lines and large coordinates where B*B - 4*A*C would cancel away.
  const double A = nHW != 0 ? 1 + (nRW / nHW) * (nRW / nHW) : 1.0;
  const double eRW = nRW / L, eHW = nHW / L;   // unit normal
  const double uRW = -nHW / L, uHW = nRW / L;  // unit direction P1->P2
  const double p = (MRW - y1) * eRW + (MHW - x1) * eHW;
  const double h2 = (r - p) * (r + p);
  double delta = h2 == 0 ? 0.0 : 4 * A * h2;

  // Foot of the perpendicular from the centre.
  double fRW = MRW - p * eRW, fHW = MHW - p * eHW;
  if (nHW == 0) fRW = y1;  // parallel to the HW axis: every point has RW1
  if (nRW == 0) fHW = x1;  // parallel to the RW axis: every point has HW1

  if (std::fabs(delta) < 0.001) {
    RW1s = RW2s = fRW + YR;
    HW1s = HW2s = fHW + XR;
    return 1;
  }
  if (delta < 0) {
    RW1s = HW1s = RW2s = HW2s = 0;
    return 0;
  }
  const double h = std::sqrt(h2);
  double aRW = fRW - h * uRW, aHW = fHW - h * uHW;
  double bRW = fRW + h * uRW, bHW = fHW + h * uHW;
  if (nHW == 0) aRW = bRW = y1;
  if (nRW == 0) aHW = bHW = x1;
  // The first root is the smaller RW (the smaller HW for a line parallel to
  // the HW axis).
  const bool tauschen = nHW != 0 ? aRW > bRW : aHW > bHW;
  if (tauschen) {
    std::swap(aRW, bRW);
    std::swap(aHW, bHW);
  }
  RW1s = aRW + YR;
  HW1s = aHW + XR;
  RW2s = bRW + YR;
  HW2s = bHW + XR;
  return 2;
}

Berechnungscode BerechSchnittKreisGerade(double RW1, double HW1, double RW2, double HW2, double d,
                                         double RWPar, double HWPar, double RWSenk, double HWSenk,
                                         double MittelpunktRW, double MittelpunktHW, double Radius,
                                         int Schnittartcode, double& RW1s, double& HW1s,
                                         double& RW2s, double& HW2s, double& Schnittwinkel) {
  const int mode = Schnittartcode;
  if (mode < 1 || mode >= 50 || !(Radius > 0)) return -1;
  Linie l;
  if (!Konstruieren(mode % 10, RW1, HW1, RW2, HW2, d, RWPar, HWPar, RWSenk, HWSenk, l)) return -2;

  double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
  const Berechnungscode anzahl = BerechKreisGeradeSchnittpunkte(
      MittelpunktRW, MittelpunktHW, Radius, l.RW1, l.HW1, l.RW2, l.HW2, a1, b1, a2, b2);
  if (anzahl < 0) {
    Schnittwinkel = 0;
    return -1;
  }

  // The point behind the centre (seen along P1->P2) goes to the second place.
  if (anzahl == 2) {
    const double tLinie = BerechRichtungswinkelGonPunkte(l.RW1, l.HW1, l.RW2, l.HW2);
    const double tMitte = BerechRichtungswinkelGonPunkte(a1, b1, MittelpunktRW, MittelpunktHW);
    double diff = tMitte - tLinie;
    BerechGonNormieren(diff);
    if (diff < 100 || diff > 300) {
      std::swap(a1, a2);
      std::swap(b1, b2);
    }
  }

  double fRW, fHW;
  if (BerechLotfusspunkt(l.RW1, l.HW1, l.RW2, l.HW2, MittelpunktRW, MittelpunktHW, fRW, fHW) != 0)
    return -1;
  const double abstand = BerechAbstand(MittelpunktRW, MittelpunktHW, fRW, fHW);
  Schnittwinkel = BerechArccosGrad(abstand / Radius);

  // Touching: an angle below 0.5 degrees, and the line enters the circle by
  // no more than the coordinate tolerance. A line that cuts deeper, however
  // glancing, has its two true points (they lie metres from the foot on a
  // large circle).
  Berechnungscode code = anzahl;
  if (anzahl > 0 && Schnittwinkel < 0.5 && !(Radius - abstand > kBeruehrungstoleranz)) {
    // The foot point is the one point of contact.
    a1 = fRW;
    b1 = fHW;
    code = 3;
  }
  RW1s = a1;
  HW1s = b1;
  RW2s = a2;
  HW2s = b2;
  return code;
}

Berechnungscode BerechSchnittKreisKreis(double M1RW, double M1HW, double r1, double M2RW,
                                        double M2HW, double r2, double& RW1s, double& HW1s,
                                        double& RW2s, double& HW2s, double& Schnittwinkel) {
  r1 = std::fabs(r1);
  r2 = std::fabs(r2);
  const double dRW = M2RW - M1RW, dHW = M2HW - M1HW;
  const double t = BerechRichtungswinkelRad(dRW, dHW);
  const double d = std::sqrt(dRW * dRW + dHW * dHW);
  if (d == 0 || r1 == 0 || r2 == 0) return -2;
  // Touching circles typed exactly miss each other, or the inner one misses
  // the outer, by the rounding of the coordinates and radii that went into d,
  // r1 and r2 (d = 8.13 > 5 + 3.13 in binary). Within that they touch; cos
  // alpha, beyond +-1 then by rounding only, is taken as +-1.
  const double rundung =
      4 * std::numeric_limits<double>::epsilon() *
      (std::max(std::fabs(M1RW), std::fabs(M2RW)) + std::max(std::fabs(M1HW), std::fabs(M2HW)) +
       r1 + r2);
  if (d > r1 + r2 + rundung) return 0;
  double cosAlpha = (r2 * r2 - r1 * r1 - d * d) / (d * (r1 * -2));
  if (std::fabs(cosAlpha) > 1 && std::fabs(r1 - r2) - d <= rundung) {
    cosAlpha = std::clamp(cosAlpha, -1.0, 1.0);
  }
  const double alpha = BerechArccosRad(cosAlpha);
  if (alpha < -9000) return 0;

  const double aRW = M1RW + r1 * std::sin(t + alpha), aHW = M1HW + r1 * std::cos(t + alpha);
  const double bRW = M1RW + r1 * std::sin(t - alpha), bHW = M1HW + r1 * std::cos(t - alpha);
  // The circles meet (alpha exists), so the cosine of the angle between the
  // radii lies in [-1, 1]; a value a hair outside is rounding, not a miss, and
  // must not turn the angle of two touching circles into -9999.
  const double cosWinkel = (d * d - r1 * r1 - r2 * r2) / (r2 * (r1 * -2));
  Schnittwinkel = BerechArccosGrad(std::clamp(cosWinkel, -1.0, 1.0));

  // Ordinate of the first candidate relative to centre 1 -> centre 2, positive
  // to the right (the line elements' ordinate without the division by d).
  const double ordinate = ((aRW - M1RW) * dHW - (aHW - M1HW) * dRW) / d;
  if (ordinate > 0) {
    RW1s = aRW;
    HW1s = aHW;
    RW2s = bRW;
    HW2s = bHW;
  } else {
    RW1s = bRW;
    HW1s = bHW;
    RW2s = aRW;
    HW2s = aHW;
  }
  return 2;
}

Berechnungscode BerechBogenmittelpunkt(double RW1, double HW1, double RW2, double HW2, double r,
                                       double& RWRechts, double& HWRechts, double& RWLinks,
                                       double& HWLinks) {
  double aRW, aHW, bRW, bHW, winkel;
  if (BerechSchnittKreisKreis(RW1, HW1, r, RW2, HW2, r, aRW, aHW, bRW, bHW, winkel) < 1) return -1;
  double linie, ordinate;
  BerechLinienelemente(RW1, HW1, RW2, HW2, aRW, aHW, linie, ordinate);
  if (ordinate >= 0) {
    RWRechts = aRW;
    HWRechts = aHW;
    RWLinks = bRW;
    HWLinks = bHW;
  } else {
    RWRechts = bRW;
    HWRechts = bHW;
    RWLinks = aRW;
    HWLinks = aHW;
  }
  return 0;
}

Berechnungscode BerechKreisAusDreiPunkten(double RW1, double HW1, double RW2, double HW2,
                                          double RW3, double HW3, double& MittelpunktRW,
                                          double& MittelpunktHW, double& Radius1, double& Radius2,
                                          double& Radius3, double& WinkelGon) {
  const double t12 = BerechRichtungswinkelRad(RW2 - RW1, HW2 - HW1);
  const double t23 = BerechRichtungswinkelRad(RW3 - RW2, HW3 - HW2);
  WinkelGon = (t23 - t12) / kPi * 200;

  const double m12RW = (RW1 + RW2) / 2, m12HW = (HW1 + HW2) / 2;
  const double m23RW = (RW2 + RW3) / 2, m23HW = (HW2 + HW3) / 2;
  double n12RW, n12HW, n23RW, n23HW;
  if (BerechNormale(RW1, HW1, RW2, HW2, n12RW, n12HW) != 0) return -1;
  if (BerechNormale(RW2, HW2, RW3, HW3, n23RW, n23HW) != 0) return -1;
  double mRW, mHW;
  if (BerechSchnittpunktRichtungen(m12RW, m12HW, m23RW, m23HW, n12RW, n12HW, n23RW, n23HW, mRW,
                                   mHW) != 0)
    return -1;
  MittelpunktRW = mRW;
  MittelpunktHW = mHW;
  Radius1 = std::sqrt((RW1 - mRW) * (RW1 - mRW) + (HW1 - mHW) * (HW1 - mHW));
  Radius2 = std::sqrt((RW2 - mRW) * (RW2 - mRW) + (HW2 - mHW) * (HW2 - mHW));
  Radius3 = std::sqrt((RW3 - mRW) * (RW3 - mRW) + (HW3 - mHW) * (HW3 - mHW));
  return 0;
}
