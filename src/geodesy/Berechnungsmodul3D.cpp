// Berechnungsmodul: 3D geometry (distances, midpoint, centroid, products,
// angles, distance from a line, the "Kanalmessstab").
#include <cmath>

#include "geodesy/Berechnungsmodul.h"

void BerechRaumstrecke3D(double RW1, double HW1, double Z1, double RW2, double HW2, double Z2,
                         double& Horizontalstrecke, double& Raumstrecke) {
  const double dy = RW1 - RW2, dx = HW1 - HW2, dz = Z1 - Z2;
  Raumstrecke = std::sqrt(dy * dy + dx * dx + dz * dz);
  Horizontalstrecke = std::sqrt(dy * dy + dx * dx);
}

void BerechMitte3D(double RW1, double HW1, double Z1, double RW2, double HW2, double Z2, double& RW,
                   double& HW, double& Z) {
  RW = (RW1 + RW2) / 2;
  HW = (HW1 + HW2) / 2;
  Z = (Z1 + Z2) / 2;
}

void BerechSchwerpunkt3D(double RW1, double HW1, double Z1, double RW2, double HW2, double Z2,
                         double RW3, double HW3, double Z3, double& RW, double& HW, double& Z) {
  RW = ((RW1 + RW2) + RW3) / 3;
  HW = ((HW1 + HW2) + HW3) / 3;
  Z = ((Z1 + Z2) + Z3) / 3;
}

void BerechSkalarprodukt3D(double a1, double a2, double a3, double b1, double b2, double b3,
                           double& Produkt) {
  Produkt = (a1 * b1 + a2 * b2) + a3 * b3;
}

Berechnungscode BerechKreuzprodukt3D(double a1, double a2, double a3, double b1, double b2,
                                     double b3, double& c1, double& c2, double& c3) {
  const double x = a2 * b3 - a3 * b2, y = a3 * b1 - a1 * b3, z = a1 * b2 - a2 * b1;
  c1 = x;
  c2 = y;
  c3 = z;
  const double L = std::sqrt(x * x + y * y + z * z);
  if (L == 0) return -1;
  c1 = x / L;
  c2 = y / L;
  c3 = z / L;
  return 0;
}

double BerechScheitelwinkel3D(double RW1, double HW1, double Z1, double RW2, double HW2, double Z2,
                              double RW3, double HW3, double Z3) {
  const double u1 = RW2 - RW1, u2 = HW2 - HW1, u3 = Z2 - Z1;
  const double w1 = RW3 - RW1, w2 = HW3 - HW1, w3 = Z3 - Z1;
  const double lu = std::sqrt(u1 * u1 + u2 * u2 + u3 * u3);
  const double lw = std::sqrt(w1 * w1 + w2 * w2 + w3 * w3);
  const double nenner = lu * lw;
  // Also a product of lengths that underflows to 0: no angle, never NaN.
  if (lu == 0 || lw == 0 || nenner == 0) return -9999;
  double uw;
  BerechSkalarprodukt3D(u1, u2, u3, w1, w2, w3, uw);
  return BerechArccosGon(uw / nenner);
}

Berechnungscode BerechWinkel3D(double RW1, double HW1, double Z1, double RW2, double HW2, double Z2,
                               double RW3, double HW3, double Z3, double& Winkel1, double& Winkel2,
                               double& Winkel3) {
  Winkel1 = BerechScheitelwinkel3D(RW1, HW1, Z1, RW2, HW2, Z2, RW3, HW3, Z3);
  if (Winkel1 < -9000) return -1;
  Winkel2 = BerechScheitelwinkel3D(RW2, HW2, Z2, RW3, HW3, Z3, RW1, HW1, Z1);
  if (Winkel2 < -9000) return -1;
  Winkel3 = BerechScheitelwinkel3D(RW3, HW3, Z3, RW1, HW1, Z1, RW2, HW2, Z2);
  if (Winkel3 < -9000) return -1;
  return 0;
}

Berechnungscode BerechLotabstand3D(double RW1, double HW1, double Z1, double RW2, double HW2,
                                   double Z2, double RW3, double HW3, double Z3, double& Abszisse,
                                   double& Lotabstand) {
  if ((RW3 == RW1 && HW3 == HW1 && Z3 == Z1) || (RW3 == RW2 && HW3 == HW2 && Z3 == Z2)) {
    Lotabstand = 0;
    return -1;
  }
  const double u1 = RW2 - RW1, u2 = HW2 - HW1, u3 = Z2 - Z1;
  const double w1 = RW3 - RW1, w2 = HW3 - HW1, w3 = Z3 - Z1;
  double n1, n2, n3;
  if (BerechKreuzprodukt3D(u1, u2, u3, w1, w2, w3, n1, n2, n3) != 0) {
    Lotabstand = 0;
    return -1;
  }
  double m1, m2, m3;
  BerechKreuzprodukt3D(u1, u2, u3, n1, n2, n3, m1, m2, m3);
  const double lm = std::sqrt(m1 * m1 + m2 * m2 + m3 * m3);
  if (lm == 0) return -1;
  const double e1 = m1 / lm, e2 = m2 / lm, e3 = m3 / lm;
  Lotabstand = -(e1 * w1 + e2 * w2 + e3 * w3);
  // The abscissa is the projection of P1P3 on the line P1 -> P2, with its
  // sign (negative when the foot point lies behind P1), as every line
  // element of the program: a foot staked out from it lies where the
  // perpendicular meets the line. It is taken from the scalar product
  // rather than from sqrt(d*d - a*a), which has no sign and loses its
  // digits when the foot point lies near P1.
  const double lu = std::sqrt(u1 * u1 + u2 * u2 + u3 * u3);
  double uw;
  BerechSkalarprodukt3D(u1, u2, u3, w1, w2, w3, uw);
  Abszisse = uw / lu;
  return 0;
}

Berechnungscode BerechKanalmessstab3D(double RW1, double HW1, double Z1, double RW2, double HW2,
                                      double Z2, double RW3, double HW3, double Z3, double dP,
                                      double& MitteRW, double& MitteHW, double& MitteZ,
                                      double& StreckeP3M, double& NeuRW, double& NeuHW,
                                      double& NeuZ, int flag) {
  if (flag > 0) {
    double mRW, mHW, mZ, horizontal, raum;
    BerechMitte3D(RW1, HW1, Z1, RW2, HW2, Z2, mRW, mHW, mZ);
    BerechRaumstrecke3D(RW3, HW3, Z3, mRW, mHW, mZ, horizontal, raum);
    MitteRW = mRW;
    MitteHW = mHW;
    MitteZ = mZ;
    StreckeP3M = raum;
  }
  const double S =
      std::sqrt((RW1 - RW2) * (RW1 - RW2) + (HW1 - HW2) * (HW1 - HW2) + (Z1 - Z2) * (Z1 - Z2));
  if (S == 0) return -1;
  NeuRW = RW2 - dP * (RW1 - RW2) / S;
  NeuHW = HW2 - dP * (HW1 - HW2) / S;
  NeuZ = Z2 - dP * (Z1 - Z2) / S;
  return 0;
}
