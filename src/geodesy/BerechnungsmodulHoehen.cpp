// Berechnungsmodul: trigonometric heights and the reduction of single
// measurements.
#include <cmath>
#include <stdexcept>

#include "geodesy/Berechnungsmodul.h"

double BerechZielhoehe(double Hs, double i, double t, double V, double s) {
  // V = 0 yields a plain 0, whatever Hs, i, t and s hold.
  if (V == 0) return 0;
  return ((Hs + i) + s * BerechCosGon(V)) - t;
}

// Solves the BerechZielhoehe equation for Hs, but V = 0 goes through the formula here.
double BerechStandpunkthoehe(double Hp, double i, double t, double V, double s) {
  return ((Hp + t) - s * BerechCosGon(V)) - i;
}

double BerechGewichtsmittel(std::span<const double> x, std::span<const double> w, int n) {
  // For n <= 0 the check and both loops are skipped, so the result is 0.
  if (n > 0 && (x.size() < static_cast<std::size_t>(n) || w.size() < static_cast<std::size_t>(n)))
    throw std::out_of_range("Feld ist kürzer als die Anzahl der Werte");
  double summe = 0, gewichte = 0;
  for (int k = 0; k < n; ++k) summe += w[k] * x[k];
  for (int k = 0; k < n; ++k) gewichte += w[k];
  if (gewichte == 0) return 0;
  return summe / gewichte;
}

Berechnungscode BerechQuerversatzReduktion(double q, double& r, double& s) {
  if (r == 0 || s == 0) return -1;
  // Must come before s is overwritten with the hypotenuse, since the angle needs the unreduced
  // distance.
  const double tau = BerechRichtungswinkelGon(q / s, 1);
  s = std::sqrt(q * q + s * s);
  r = r - tau;
  return 0;
}

Berechnungscode BerechHoehenunterschiedZenit(double d, double V, double& h) {
  if (V == 0) return -1;
  double dh = 0;
  // At 100 gon the sight is horizontal and the tangent has a pole, so dh stays 0.
  if (V != 100) {
    const double t = BerechTanGon(V);
    if (t == 0) return -1;  // a vertical sight: no height difference over d
    dh = d / t;
  }
  // h is input and output: d = 100 with V = 50 gon lowers it by 100.
  h = h - dh;
  return 0;
}
