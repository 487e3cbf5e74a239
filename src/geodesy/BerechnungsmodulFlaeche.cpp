// Berechnungsmodul: area with arcs and the Gauss-Krueger area reduction.
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "geodesy/Berechnungsmodul.h"

namespace {

constexpr double kPi = std::numbers::pi;

template <typename T>
void LaengePruefen(std::span<const T> feld, int n, const char* name) {
  if (n > 0 && feld.size() < static_cast<std::size_t>(n))
    throw std::out_of_range(std::string("Feld ") + name + " ist kürzer als die Punktanzahl");
}

}  // namespace

Berechnungscode BerechFlaechePolygon(std::span<const double> RW, std::span<const double> HW, int n,
                                     double& Umfang, double& Flaeche) {
  if (n < 3) {
    Flaeche = 0;
    return 0;
  }
  LaengePruefen(RW, n, "RW");
  LaengePruefen(HW, n, "HW");
  // The Rechtswert of the first point is taken off every Rechtswert: the sum
  // of the Hochwert differences is 0, so the area stays the same, and at
  // Gauss-Krueger magnitudes the products stay small.
  const double r0 = RW[0];
  double summe = 0;
  for (int k = 1; k <= n - 2; ++k) summe += (RW[k] - r0) * (HW[k - 1] - HW[k + 1]);
  summe += (RW[0] - r0) * (HW[n - 1] - HW[1]);
  summe += (RW[n - 1] - r0) * (HW[n - 2] - HW[0]);
  Flaeche = summe / 2;

  double umfang = 0;
  for (int k = 0; k <= n - 2; ++k) umfang += BerechStrecke(RW[k], HW[k], RW[k + 1], HW[k + 1]);
  umfang += BerechStrecke(RW[n - 1], HW[n - 1], RW[0], HW[0]);
  Umfang = umfang;
  return 0;
}

Berechnungscode BerechBogenflaeche(double RW1, double HW1, double RW2, double HW2, double r,
                                   double& BogenKurz, double& BogenLang, double& SegmentKurz,
                                   double& SegmentLang) {
  r = std::fabs(r);
  const double s = std::sqrt((RW2 - RW1) * (RW2 - RW1) + (HW2 - HW1) * (HW2 - HW1));
  const double a2 = r * r - (s / 2) * (s / 2);
  if (!(a2 >= 0)) return -1;
  const double a = std::sqrt(a2);
  const double phi = a == 0 ? kPi : 2 * std::atan((s / 2) / a);
  const double kurz = (phi / 2 - std::cos(phi / 2) * std::sin(phi / 2)) * r * r;
  BogenKurz = r * phi;
  BogenLang = 2 * kPi * r - BogenKurz;
  SegmentKurz = kurz;
  SegmentLang = kPi * r * r - kurz;
  return 0;
}

Berechnungscode BerechFlaeche(std::span<const double> RW, std::span<const double> HW,
                              std::span<const double> Radius, std::span<const std::int16_t> Art,
                              int n, double& Umring, double& Bogenflaeche, double& Flaeche) {
  LaengePruefen(RW, n, "RW");
  LaengePruefen(HW, n, "HW");
  LaengePruefen(Radius, n, "Radius");
  LaengePruefen(Art, n, "Art");
  double polygon = 0, umfang = 0;
  BerechFlaechePolygon(RW, HW, n, umfang, polygon);
  // The segments take the sign of the walk: an arc bulging outward enlarges
  // the parcel, an inward one reduces it, whichever way round the boundary
  // is walked (a walk without polygon area counts as clockwise).
  const double umlauf = polygon < 0 ? -1.0 : 1.0;

  Umring = 0;
  double bogen = 0;
  for (int k = 0; k < n; ++k) {
    const int next = k + 1 < n ? k + 1 : 0;
    const int art = Art[k];
    if (art == 0) {
      Umring += BerechAbstand(RW[k], HW[k], RW[next], HW[next]);
      continue;
    }
    double bogenKurz = 0, bogenLang = 0, segKurz = 0, segLang = 0;
    if (n == 1) {
      // A single point with an arc side: the full circle around it.
      const double r = std::fabs(Radius[0]);
      segLang = kPi * r * r;
      bogenLang = 2 * kPi * r;
    } else if (BerechBogenflaeche(RW[k], HW[k], RW[next], HW[next], Radius[k], bogenKurz, bogenLang,
                                  segKurz, segLang) != 0) {
      return -1;
    }
    switch (art) {
      case -2:
        bogen -= segLang;
        Umring += bogenLang;
        break;
      case -1:
        bogen -= segKurz;
        Umring += bogenKurz;
        break;
      case 1:
        bogen += segKurz;
        Umring += bogenKurz;
        break;
      case 2:
      case 3:
        bogen += segLang;
        Umring += bogenLang;
        break;
      default:
        break;
    }
  }
  Bogenflaeche = umlauf * bogen;
  Flaeche = Bogenflaeche + polygon;
  return 0;
}

Berechnungscode BerechFlaechenreduktionGK(double RW, double& Faktor) {
  if (!(RW >= 100000 && RW <= 10000000)) return -1;
  double y = RW;
  if (RW > 9000000) {
    y = RW - 9000000;
  } else if (RW > 1000000) {
    for (int k = 1; k <= 8; ++k) {
      if (RW > k * 1000000.0 && RW <= (k + 1) * 1000000.0) {
        y = RW - k * 1000000.0;
        break;
      }
    }
  }
  const double ym = y - 500000;
  Faktor = (ym / 6381000) * (ym / 6381000);
  return 0;
}
