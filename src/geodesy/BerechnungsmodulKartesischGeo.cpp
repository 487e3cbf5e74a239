#include "geodesy/BerechnungsmodulKartesischGeo.h"

#include <cmath>

namespace {

double Pi() { return 4.0 * std::atan(1.0); }

struct Ellipsoidwerte {
  double c;   // polar radius of curvature
  double e2;  // second eccentricity squared
};

bool Werte(std::int32_t index, Ellipsoidwerte& w) {
  double a = 0, b = 0;
  if (KartGeoEllipsoid(index, a, b) != 0) return false;
  w.c = KartGeoPolkruemmung(a, b);
  w.e2 = KartGeoExzentrizitaet2(a, b);
  return true;
}

}  // namespace

std::int32_t KartGeoEllipsoid(std::int32_t index, double& a, double& b) {
  switch (index) {
    case 0:
      a = 6377397.155;
      b = 6356078.963;
      return 0;
    case 1:
      a = 6378388.0;
      b = 6356911.946;
      return 0;
    case 2:
      a = 6378245.0;
      b = 6356863.019;
      return 0;
    case 3:
      a = 6378137.0;
      b = 6356752.314;
      return 0;
    default:
      return -1;
  }
}

double KartGeoPolkruemmung(double a, double b) {
  if (b == 0.0) return -1.0;
  return a * a / b;
}

double KartGeoExzentrizitaet2(double a, double b) {
  if (b == 0.0) return -1.0;
  return (a * a - b * b) / (b * b);
}

double KartGeoDurchWurzel(double x, double y) {
  if (!(1.0 + y > 0.0)) return -1.0;
  return x / std::sqrt(1.0 + y);
}

double KartGeoTan(double x) { return std::tan(x); }

double KartGeoRhoGrad() { return 180.0 / Pi(); }

std::int32_t KartGeoGeographischNachUTM(double L, double B, double& rechts, double& hoch,
                                        std::int32_t& zone, std::int32_t ellipsoid) {
  if (!std::isfinite(L) || std::abs(L) > 360.0) return -1;
  const std::int32_t z = static_cast<std::int32_t>(std::floor(L / 6.0)) + 31;
  if (KartGeoGeographischNachUTMZone(L, B, z, rechts, hoch, ellipsoid) != 0) return -1;
  zone = z;
  return 0;
}

std::int32_t KartGeoGeographischNachUTMZone(double L, double B, std::int32_t zone, double& rechts,
                                            double& hoch, std::int32_t ellipsoid) {
  Ellipsoidwerte w;
  if (!Werte(ellipsoid, w)) return -1;
  if (!std::isfinite(L) || !std::isfinite(B) || std::abs(L) > 360.0) return -1;
  if (zone < -30 || zone > 91) return -1;
  const double rho = KartGeoRhoGrad();
  const double phi = B / rho;
  const double c = w.c, e2 = w.e2, e4 = e2 * e2, e6 = e4 * e2, e8 = e4 * e4;

  const double L0 = 6.0 * static_cast<double>(zone) - 183.0;

  const double A =
      c * (1.0 - 3.0 / 4.0 * e2 + 45.0 / 64.0 * e4 - 175.0 / 256.0 * e6 + 11025.0 / 16384.0 * e8);
  const double B1 =
      c * (-3.0 / 8.0 * e2 + 15.0 / 32.0 * e4 - 525.0 / 1024.0 * e6 + 2205.0 / 4096.0 * e8);
  const double C1 = c * (15.0 / 256.0 * e4 - 105.0 / 1024.0 * e6 + 2205.0 / 16384.0 * e8);
  const double D1 = c * (-35.0 / 3072.0 * e6 + 315.0 / 12288.0 * e8);
  const double G =
      A * phi + B1 * std::sin(2.0 * phi) + C1 * std::sin(4.0 * phi) + D1 * std::sin(6.0 * phi);

  const double t = KartGeoTan(phi);
  const double t2 = t * t, t4 = t2 * t2;
  const double cp = std::cos(phi);
  const double c2 = cp * cp, c3 = c2 * cp, c4 = c2 * c2, c5 = c4 * cp, c6 = c4 * c2;
  const double eta2 = c2 * e2;
  const double N = KartGeoDurchWurzel(c, eta2);
  const double l = (L - L0) / rho;
  const double l2 = l * l, l3 = l2 * l, l4 = l2 * l2, l5 = l4 * l, l6 = l4 * l2;
  const double k0 = kUtmK0;

  const double n = k0 * G + (k0 / 2.0) * N * c2 * t * l2 +
                   (k0 / 24.0) * N * c4 * t * (5.0 - t2 + 9.0 * eta2) * l4 +
                   (k0 / 720.0) * N * c6 * t * (61.0 - 58.0 * t2 + t4) * l6;
  const double e = 500000.0 + k0 * N * cp * l + (k0 / 6.0) * N * c3 * (1.0 - t2 + eta2) * l3 +
                   (k0 / 120.0) * N * c5 * (5.0 - 18.0 * t2 + t4 + eta2 * (14.0 - 58.0 * t2)) * l5;
  if (!std::isfinite(n) || !std::isfinite(e)) return -1;
  rechts = e;
  hoch = n;
  return 0;
}

std::int32_t KartGeoUTMNachGeographisch(double rechts, double hoch, std::int32_t zone, double& L,
                                        double& B, std::int32_t ellipsoid) {
  Ellipsoidwerte w;
  if (!Werte(ellipsoid, w)) return -1;
  if (!std::isfinite(rechts) || !std::isfinite(hoch)) return -1;
  const double pi = Pi();
  const double rho = 180.0 / pi;
  const double c = w.c, e2 = w.e2, e4 = e2 * e2, e6 = e4 * e2, e8 = e4 * e4;
  const double k0 = kUtmK0;

  const double alpha =
      c * (1.0 - 3.0 / 4.0 * e2 + 45.0 / 64.0 * e4 - 175.0 / 256.0 * e6 + 11025.0 / 16384.0 * e8) *
      pi / 180.0;
  const double beta =
      (3.0 / 8.0 * e2 - 3.0 / 16.0 * e4 + 213.0 / 2048.0 * e6 - 255.0 / 4096.0 * e8) * 180.0 / pi;
  const double gamma = (21.0 / 256.0 * e4 - 21.0 / 256.0 * e6 + 533.0 / 8192.0 * e8) * 180.0 / pi;
  const double delta = (151.0 / 6144.0 * e6 - 453.0 / 12288.0 * e8) * 180.0 / pi;

  const double sigma = hoch / k0 / alpha;
  const double sr = sigma * pi / 180.0;
  const double phif =
      sigma + beta * std::sin(2.0 * sr) + gamma * std::sin(4.0 * sr) + delta * std::sin(6.0 * sr);

  const double pf = phif * pi / 180.0;
  const double t = std::tan(pf);
  const double t2 = t * t, t4 = t2 * t2;
  const double cf = std::cos(pf);
  const double eta2 = e2 * cf * cf;
  const double N = c / std::sqrt(1.0 + eta2);
  const double N2 = N * N, N3 = N2 * N, N4 = N2 * N2, N5 = N4 * N, N6 = N4 * N2;

  const double L0 = (static_cast<double>(zone) - 30.0) * 6.0 - 3.0;
  const double y = (rechts - 500000.0) / k0;
  const double y2 = y * y, y3 = y2 * y, y4 = y2 * y2, y5 = y4 * y, y6 = y4 * y2;

  const double b =
      phif + rho * (-t * (1.0 + eta2) / (2.0 * N2) * y2 +
                    t * (5.0 + 3.0 * t2 + 6.0 * eta2 - 6.0 * eta2 * t2) / (24.0 * N4) * y4 -
                    t * (61.0 + 90.0 * t2 + 45.0 * t4) / (720.0 * N6) * y6);
  const double l = L0 + rho * (y / (N * cf) - (1.0 + 2.0 * t2 + eta2) / (6.0 * N3 * cf) * y3 +
                               (5.0 + 28.0 * t2 + 24.0 * t4) / (120.0 * N5 * cf) * y5);
  if (!std::isfinite(b) || !std::isfinite(l)) return -1;
  L = l;
  B = b;
  return 0;
}
