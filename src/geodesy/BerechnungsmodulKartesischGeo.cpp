#include "geodesy/BerechnungsmodulKartesischGeo.h"

#include <algorithm>
#include <cmath>

namespace {

double Pi() { return 4.0 * std::atan(1.0); }

// The constants of Krueger's series of the transverse Mercator projection in
// the third flattening n = (a - b) / (a + b), to the sixth order of n: they
// hold to a few nanometres as far as some 4000 km from the central meridian,
// so a UTM zone used over a whole state (6 degrees and more either side of its
// meridian) converts within a millimetre both ways.
struct Krueger {
  double e = 0;                 // first eccentricity
  double A = 0;                 // rectifying radius (m)
  double alpha[7] = {};         // forward coefficients alpha[1..6]
  double beta[7] = {};          // inverse coefficients beta[1..6]
};

bool KruegerWerte(std::int32_t index, Krueger& k) {
  double a = 0, b = 0;
  if (KartGeoEllipsoid(index, a, b) != 0) return false;
  const double n = (a - b) / (a + b);
  const double n2 = n * n, n3 = n2 * n, n4 = n2 * n2, n5 = n4 * n, n6 = n3 * n3;
  k.e = std::sqrt(1.0 - (b / a) * (b / a));
  k.A = a / (1.0 + n) * (1.0 + n2 / 4.0 + n4 / 64.0 + n6 / 256.0);
  k.alpha[1] = n / 2.0 - 2.0 / 3.0 * n2 + 5.0 / 16.0 * n3 + 41.0 / 180.0 * n4 -
               127.0 / 288.0 * n5 + 7891.0 / 37800.0 * n6;
  k.alpha[2] = 13.0 / 48.0 * n2 - 3.0 / 5.0 * n3 + 557.0 / 1440.0 * n4 + 281.0 / 630.0 * n5 -
               1983433.0 / 1935360.0 * n6;
  k.alpha[3] = 61.0 / 240.0 * n3 - 103.0 / 140.0 * n4 + 15061.0 / 26880.0 * n5 +
               167603.0 / 181440.0 * n6;
  k.alpha[4] = 49561.0 / 161280.0 * n4 - 179.0 / 168.0 * n5 + 6601661.0 / 7257600.0 * n6;
  k.alpha[5] = 34729.0 / 80640.0 * n5 - 3418889.0 / 1995840.0 * n6;
  k.alpha[6] = 212378941.0 / 319334400.0 * n6;
  k.beta[1] = n / 2.0 - 2.0 / 3.0 * n2 + 37.0 / 96.0 * n3 - 1.0 / 360.0 * n4 - 81.0 / 512.0 * n5 +
              96199.0 / 604800.0 * n6;
  k.beta[2] = 1.0 / 48.0 * n2 + 1.0 / 15.0 * n3 - 437.0 / 1440.0 * n4 + 46.0 / 105.0 * n5 -
              1118711.0 / 3870720.0 * n6;
  k.beta[3] = 17.0 / 480.0 * n3 - 37.0 / 840.0 * n4 - 209.0 / 4480.0 * n5 + 5569.0 / 90720.0 * n6;
  k.beta[4] = 4397.0 / 161280.0 * n4 - 11.0 / 504.0 * n5 - 830251.0 / 7257600.0 * n6;
  k.beta[5] = 4583.0 / 161280.0 * n5 - 108847.0 / 3991680.0 * n6;
  k.beta[6] = 20648693.0 / 638668800.0 * n6;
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
  if (const std::int32_t code = KartGeoGeographischNachUTMZone(L, B, z, rechts, hoch, ellipsoid);
      code != 0)
    return code;
  zone = z;
  return 0;
}

std::int32_t KartGeoGeographischNachUTMZone(double L, double B, std::int32_t zone, double& rechts,
                                            double& hoch, std::int32_t ellipsoid) {
  Krueger k;
  if (!KruegerWerte(ellipsoid, k)) return -1;
  if (!std::isfinite(L) || !std::isfinite(B) || std::abs(L) > 360.0) return -1;
  if (zone < -30 || zone > 91) return -1;
  if (std::abs(B) > 90.0 + kGeoPolToleranzGrad) return kGeoJenseitsDesPols;
  const double rho = KartGeoRhoGrad();
  const double L0 = 6.0 * static_cast<double>(zone) - 183.0;
  const double phi = B / rho;
  const double lambda = (L - L0) / rho;

  // Conformal latitude (as its tangent), then the spherical transverse
  // Mercator coordinates xi', eta' of the conformal sphere.
  const double s = std::sin(phi);
  const double tau = std::sinh(std::atanh(s) - k.e * std::atanh(k.e * s));
  const double xi1 = std::atan2(tau, std::cos(lambda));
  const double eta1 = std::atanh(std::sin(lambda) / std::sqrt(1.0 + tau * tau));
  double xi = xi1, eta = eta1;
  for (int j = 1; j <= 6; ++j) {
    xi += k.alpha[j] * std::sin(2.0 * j * xi1) * std::cosh(2.0 * j * eta1);
    eta += k.alpha[j] * std::cos(2.0 * j * xi1) * std::sinh(2.0 * j * eta1);
  }
  const double e = 500000.0 + kUtmK0 * k.A * eta;
  const double n = kUtmK0 * k.A * xi;
  if (!std::isfinite(n) || !std::isfinite(e)) return -1;
  rechts = e;
  hoch = n;
  return 0;
}

std::int32_t KartGeoUTMNachGeographisch(double rechts, double hoch, std::int32_t zone, double& L,
                                        double& B, std::int32_t ellipsoid) {
  Krueger k;
  if (!KruegerWerte(ellipsoid, k)) return -1;
  if (!std::isfinite(rechts) || !std::isfinite(hoch)) return -1;
  const double rho = KartGeoRhoGrad();
  const double xi = hoch / (kUtmK0 * k.A);
  const double eta = (rechts - 500000.0) / (kUtmK0 * k.A);
  // A northing beyond the pole's: xi' beyond pi/2 as well (the series keeps
  // xi' = pi/2 at xi = pi/2), a point over the pole.
  if (std::abs(xi) > Pi() / 2.0 * (1.0 + kGeoPolToleranzGrad / 90.0)) return kGeoJenseitsDesPols;
  double xi1 = xi, eta1 = eta;
  for (int j = 1; j <= 6; ++j) {
    xi1 -= k.beta[j] * std::sin(2.0 * j * xi) * std::cosh(2.0 * j * eta);
    eta1 -= k.beta[j] * std::cos(2.0 * j * xi) * std::sinh(2.0 * j * eta);
  }
  // Back from the conformal sphere: the tangent of the conformal latitude and
  // the longitude from the central meridian.
  const double tau1 = std::sin(xi1) / std::hypot(std::sinh(eta1), std::cos(xi1));
  const double lambda = std::atan2(std::sinh(eta1), std::cos(xi1));
  // The geodetic latitude's tangent from the conformal one, by Newton's
  // method on tau' (tau); a few steps reach the double's precision.
  const double e2 = k.e * k.e;
  double tau = tau1;
  for (int i = 0; i < 6 && std::isfinite(tau); ++i) {
    const double w = std::sqrt(1.0 + tau * tau);
    const double sigma = std::sinh(k.e * std::atanh(k.e * tau / w));
    const double taup = tau * std::sqrt(1.0 + sigma * sigma) - sigma * w;
    const double d = (tau1 - taup) / std::sqrt(1.0 + taup * taup) * (1.0 + (1.0 - e2) * tau * tau) /
                     ((1.0 - e2) * w);
    tau += d;
    if (std::abs(d) <= 1e-16 * std::max(1.0, std::abs(tau))) break;
  }
  const double l = (6.0 * static_cast<double>(zone) - 183.0) + rho * lambda;
  const double b = rho * std::atan(tau);
  if (!std::isfinite(b) || !std::isfinite(l)) return -1;
  L = l;
  B = b;
  return 0;
}
