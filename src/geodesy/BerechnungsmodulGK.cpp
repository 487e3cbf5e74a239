/*
 * Converts between geographic coordinates and plane strip coordinates with truncated series, and
 * splits decimal degrees into degrees, minutes and seconds. The forward path starts from the
 * meridian arc at latitude B and adds terms in the longitude difference; the inverse path turns
 * the northing into a footpoint latitude and corrects it with terms in u. The helpers in the
 * anonymous namespace evaluate the bare series, and the public functions test the arguments before
 * calling them. Both conversions compute into locals and assign the outputs after the last test,
 * so a failed call leaves no half-written result.
 */
#include "geodesy/BerechnungsmodulGK.h"

#include <cmath>

namespace {

double Pi() { return 4.0 * std::atan(1.0); }

bool Endlich(double x) { return std::isfinite(x); }

// Meridian arc and footpoint series in the third flattening n = (a - b)/(a + b).
double Meridianbogen(double a, double b, double B) {
  // n is 0 for a sphere, where the series collapses to a * B. The sine terms carry the flattening
  // and vanish at the equator and, up to rounding, at the poles.
  const double n = (a - b) / (a + b);
  const double n2 = n * n, n3 = n2 * n, n4 = n2 * n2;
  return a / (1.0 + n) *
         ((1.0 + n2 / 4.0 + n4 / 64.0) * B - 1.5 * n * (1.0 - n2 / 8.0) * std::sin(2.0 * B) +
          15.0 / 16.0 * n2 * (1.0 - n2 / 4.0) * std::sin(4.0 * B) -
          35.0 / 48.0 * n3 * std::sin(6.0 * B) + 315.0 / 512.0 * n4 * std::sin(8.0 * B));
}

double Fusspunktbreite(double a, double b, double X) {
  const double n = (a - b) / (a + b);
  const double n2 = n * n, n3 = n2 * n, n4 = n2 * n2;
  // s is X divided by the mean meridian radius, the latitude X would have on a sphere with the
  // same meridian length. Its divisor is the factor of B in Meridianbogen, so the two series must
  // be changed together.
  const double s = ((1.0 + n) / a) * X / (1.0 + n2 / 4.0 + n4 / 64.0);
  return s + 1.5 * n * (1.0 - 9.0 / 16.0 * n2) * std::sin(2.0 * s) +
         n2 / 16.0 * (21.0 - 27.5 * n2) * std::sin(4.0 * s) +
         151.0 / 96.0 * n3 * std::sin(6.0 * s) + 1097.0 / 512.0 * n4 * std::sin(8.0 * s);
}

// Meridian convergence (radians) at latitude B, longitude difference l
// (radians) by the forward series; e2s is the second eccentricity squared.
double Konvergenz(double e2s, double B, double l) {
  // The result has the sign of l * sin(B): it is zero on the equator and on the central meridian
  // and changes sign in the southern hemisphere.
  const double cB = std::cos(B);
  const double eta2 = e2s * cB * cB;
  const double p = l * cB;
  return l * std::sin(B) * (1.0 + (1.0 + 3.0 * eta2) / 3.0 * p * p);
}

bool EllipsoidGueltig(double a, double b) { return Endlich(a) && Endlich(b) && a > 0 && b > 0; }

// A latitude in degrees beyond the pole (more than its tolerance).
bool JenseitsDesPolsGrad(double B) { return std::abs(B) > 90.0 + kGeoPolToleranzGrad; }
// The same in radians.
bool JenseitsDesPols(double B) { return JenseitsDesPolsGrad(B * 180.0 / Pi()); }

}  // namespace

Berechnungscode BerechGKKennziffer(double L, double& dL, int& K) {
  if (!Endlich(L) || std::abs(L) > 360.0) return -1;
  // floor, not a cast, keeps dL within -1.5 and just under 1.5 for western longitudes too: L = -2
  // gives K = -1 and dL = 1. A strip boundary goes to the eastern strip: L = 10.5 gives K = 4 and
  // dL = -1.5.
  const double k = std::floor(L / 3.0 + 0.5);
  K = static_cast<int>(k);
  dL = L - 3.0 * k;
  return 0;
}

Berechnungscode BerechMeridianbogen(double a, double b, double B, double& G) {
  if (!Endlich(B) || !Endlich(a) || !Endlich(b) || !(a + b > 0)) return -1;
  G = Meridianbogen(a, b, B);
  return 0;
}

Berechnungscode BerechFusspunktbreite(double a, double b, double X, double& Bf) {
  if (!Endlich(X) || !Endlich(a) || !Endlich(b) || !(a > 0) || !(a + b > 0)) return -1;
  Bf = Fusspunktbreite(a, b, X);
  return 0;
}

Berechnungscode BerechGeographischNachGK(double m, double a, double b, int K, double B, double l,
                                         double& RW, double& HW, double& gamma) {
  if (!EllipsoidGueltig(a, b) || !Endlich(m) || !Endlich(B) || !Endlich(l)) return -1;
  if (JenseitsDesPols(B)) return kGeoJenseitsDesPols;
  const double e2s = (a * a - b * b) / (b * b);
  const double c = a * a / b;
  const double cB = std::cos(B);
  const double eta2 = e2s * cB * cB;
  const double N = c / std::sqrt(1.0 + eta2);
  const double t = std::tan(B);
  const double t2 = t * t;
  // p enters x in even powers and y in odd ones, so -l gives the same Hochwert and a mirrored y.
  const double p = l * cB;
  const double p2 = p * p;

  const double G = Meridianbogen(a, b, B);
  const double x = G + (N / 2.0) * t * p2 * (1.0 + (5.0 - t2 + 9.0 * eta2) * p2 / 12.0);
  const double y =
      N * p * (1.0 + (p2 / 6.0) * ((1.0 - t2 + eta2) + ((5.0 - 18.0 * t2 + t2 * t2) / 20.0) * p2));
  const double g = Konvergenz(e2s, B, l) * 180.0 / Pi();
  // m scales the distance from the central meridian but not the offsets: K = 4, m = 1 and y =
  // -100000 give 4400000.
  const double rw = m * y + 500000.0 + K * 1000000.0;
  const double hw = m * x;
  if (!Endlich(rw) || !Endlich(hw) || !Endlich(g)) return -1;
  RW = rw;
  HW = hw;
  gamma = g;
  return 0;
}

Berechnungscode BerechGKNachGeographisch(double m, double a, double b, double RW, double HW,
                                         double& B, double& L, double& gamma) {
  if (!EllipsoidGueltig(a, b) || !Endlich(m) || m == 0.0 || !Endlich(RW) || !Endlich(HW)) {
    return -1;
  }
  const double pi = Pi();
  // RW = 4400000 gives K = 4 and y = -100000, a point west of the central meridian. The series
  // then run on |y|, and the sign goes back onto l and g afterwards; Br has only even powers of u
  // and needs none.
  const double K = std::floor(RW / 1e6);
  double y = RW - (K + 0.5) * 1e6;
  const bool west = y < 0;
  if (west) y = -y;

  const double e2s = (a * a - b * b) / (b * b);
  const double c = a * a / b;
  // The scale factor comes off the northing as off the easting (u below).
  const double Bf = Fusspunktbreite(a, b, HW / m);
  const double cBf = std::cos(Bf);
  const double V2 = 1.0 + e2s * cBf * cBf;
  const double V = std::sqrt(V2);
  const double eta2 = V2 - 1.0;
  const double N = c / V;
  const double t = std::tan(Bf);
  const double t2 = t * t, t4 = t2 * t2;
  const double u = y / (m * N);
  const double u2 = u * u, u4 = u2 * u2;

  const double Br = Bf - 0.5 * V2 * t * u2 *
                             (1.0 - (5.0 + 3.0 * t2 + eta2 - 9.0 * eta2 * t2) * u2 / 12.0 +
                              (61.0 + 90.0 * t2 + 45.0 * t4) * u4 / 360.0);
  double l = (1.0 / cBf) * u *
             (1.0 - (1.0 + 2.0 * t2 + eta2) * u2 / 6.0 +
              (5.0 + 28.0 * t2 + 24.0 * t4 + 6.0 * eta2 + 8.0 * eta2 * t2) * u4 / 120.0);
  // Meridian convergence from the footpoint quantities, negative west of the
  // central meridian like l.
  double g = std::atan(t * u *
                       (1.0 - (1.0 - eta2 - 2.0 * eta2 * eta2) * (u2 / 3.0 + 2.0 / 15.0) *
                                  (1.0 + eta2 + 3.0 * eta2 * t2) * u4)) *
             180.0 / pi;
  if (west) {
    l = -l;
    g = -g;
  }
  const double bGrad = Br * 180.0 / pi;
  const double lGrad = 3.0 * K + l * 180.0 / pi;
  if (!Endlich(bGrad) || !Endlich(lGrad) || !Endlich(g)) return -1;
  if (JenseitsDesPolsGrad(bGrad)) return kGeoJenseitsDesPols;
  B = bGrad;
  L = lGrad;
  gamma = g;
  return 0;
}

// The angle is read completely before the outputs are assigned, so a caller may pass the same
// variable as winkel and as one of the outputs.
void BerechGradNachGMS(const double& winkel, double& grad, double& minuten, double& sekunden) {
  if (!Endlich(winkel)) {
    grad = minuten = sekunden = 0.0;
    return;
  }
  const bool negativ = winkel < 0;
  const double w = std::abs(winkel);
  double g = std::floor(w);
  // For 7.51 the fraction 0.51 gives floor(30.6) = 30 minutes, and the remaining 0.01 degrees give
  // 36 seconds. The seconds stay unrounded.
  double mi = std::floor((w - g) * 60.0);
  double s = ((w - g) - mi / 60.0) * 3600.0;
  if (negativ) {
    if (g != 0.0) {
      g = -g;
    } else if (mi != 0.0) {
      mi = -mi;
    } else {
      s = -s;
    }
  }
  grad = g;
  minuten = mi;
  sekunden = s;
}
