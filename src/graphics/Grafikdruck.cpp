#include "graphics/Grafikdruck.h"

#include <cmath>

GrafikDruckgroesse GrafikDruckgroesseBerechnen(double bildBreite, double bildHoehe, double Sx,
                                               double Sy, double Px, double Py, double Wp,
                                               double Hp) {
  GrafikDruckgroesse g;
  // The picture in screen pixels and in millimetres.
  const double wpx = std::round(bildBreite * Sx / 1440.0);
  const double hpx = std::round(bildHoehe * Sy / 1440.0);
  const double wmm = wpx / Sx * 25.4;
  const double hmm = hpx / Sy * 25.4;
  if (!(wpx > 0 && hpx > 0 && Px > 0 && Py > 0 && Wp > 0 && Hp > 0)) return g;
  const double fx = (Px * Wp) / (Sx * wmm);
  const double fy = (Py * Hp) / (Sy * hmm);
  g.faktor = fx < fy ? fx : fy;
  // A hair of rounding must not cost a whole printer pixel.
  g.breite = static_cast<int>(wpx * g.faktor + 1e-9);
  g.hoehe = static_cast<int>(hpx * g.faktor + 1e-9);
  return g;
}
