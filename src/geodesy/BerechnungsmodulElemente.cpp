// Berechnungsmodul: line and polar elements, measuring line, polar points and
// their connection checks.
#include <cmath>

#include "geodesy/Berechnungsmodul.h"

namespace {

// Permitted deviation of a distance comparison for the computed distance s.
double ZulaessigeAbweichung(double s) { return 0.05 + (0.0003 * s + 0.008 * std::sqrt(s)); }

// Plane distance from coordinate differences; it is exactly 0 for identical points, which the
// callers test with == 0.
double Laenge(double dRW, double dHW) { return std::sqrt(dHW * dHW + dRW * dRW); }

}  // namespace

// A measured distance of 0 stands for "not measured": flag becomes true and both deviation outputs
// keep the values passed in. The routine returns 0 either way and does not judge the deviation, so
// the caller has to compare it with the limit.
Berechnungscode BerechEntfernungskontrolle(double AnfRW, double AnfHW, double EndRW, double EndHW,
                                           double EntfGemessen, double& EntfGerechnet,
                                           double& AbweichungZulaessig, double& Abweichung,
                                           bool& flag) {
  EntfGerechnet = BerechStrecke(AnfRW, AnfHW, EndRW, EndHW);
  if (EntfGemessen == 0) {
    flag = true;
    return 0;
  }
  Abweichung = EntfGerechnet - EntfGemessen;
  // The limit grows with the computed distance: for 100 m it is 0.05 + 0.03 + 0.08 = 0.16.
  AbweichungZulaessig = ZulaessigeAbweichung(EntfGerechnet);
  flag = false;
  return 0;
}

Berechnungscode BerechLinienelemente(double AnfRW, double AnfHW, double EndRW, double EndHW,
                                     double LinelRW, double LinelHW, double& Linie,
                                     double& Seitwaerts) {
  const double s = BerechStrecke(AnfRW, AnfHW, EndRW, EndHW);
  // Leaves before the division by s, with both outputs untouched.
  if (s <= 0) return -1;
  const double a = (EndHW - AnfHW) / s, o = (EndRW - AnfRW) / s;
  // a and o are the unit vector of the line (HW and RW part), so this is the projection onto the
  // line and the next value the offset, positive to the right. For a line due north a = 1, o = 0,
  // and a point 3 east and 4 north of the start gives Linie 4, Seitwaerts 3.
  Linie = (LinelHW - AnfHW) * a + (LinelRW - AnfRW) * o;
  Seitwaerts = (LinelRW - AnfRW) * a - (LinelHW - AnfHW) * o;
  return 0;
}

Berechnungscode BerechLinienelementeAnschluss(double AnfRW, double AnfHW, double EndRW,
                                              double EndHW, double Anlegemass, double Endmass,
                                              double& EntfGerechnet, double& Massstab,
                                              double& AbweichungZulaessig, double& Abweichung) {
  const double s = Laenge(EndRW - AnfRW, EndHW - AnfHW);
  EntfGerechnet = s;
  AbweichungZulaessig = ZulaessigeAbweichung(s);
  // Tested before the length, so a missing end measure returns 1 even for identical points.
  if (Endmass == 0) {
    Abweichung = 0;
    Massstab = 1.0;
    return 1;
  }
  const double m = Endmass - Anlegemass;
  Abweichung = s - m;
  if (s != 0) {
    // Measured over computed, the reciprocal of the Massstab in BerechMesslinieAnschluss; the two
    // must not be interchanged.
    Massstab = m / s;
    return 0;
  }
  Massstab = 1.0;
  return -1;
}

Berechnungscode BerechMesslinieAnschluss(double AnfRW, double AnfHW, double EndRW, double EndHW,
                                         double Anlegemass, double Endmass, double& EntfGerechnet,
                                         double& Massstab, double& AbweichungZulaessig,
                                         double& Abweichung, double& a, double& o, bool& flag) {
  const double dRW = EndRW - AnfRW, dHW = EndHW - AnfHW;
  const double s = Laenge(dRW, dHW);
  EntfGerechnet = s;
  double m;
  Berechnungscode code;
  if (Endmass != 0) {
    m = Endmass - Anlegemass;
    Abweichung = s - m;
    flag = false;
    // Prevents the division by zero in the scale; a and o then also stay as passed in.
    if (m == 0) {
      Massstab = 1.0;
      code = -1;
    } else {
      Massstab = s / m;
      code = 0;
    }
  } else {
    m = s;
    Abweichung = 0;
    Massstab = 1.0;
    flag = true;
    code = 1;
  }
  AbweichungZulaessig = ZulaessigeAbweichung(s);
  if (m != 0) {
    // Dividing by the measured length instead of s puts the scale into o and a. With points 100 m
    // apart due north and measures 10 and 60, m is 50, Massstab 2, a = 2 and o = 0.
    o = dRW / m;
    a = dHW / m;
  }
  return code;
}

Berechnungscode BerechMesslinieNeupunkt(double AnfRW, double AnfHW, double Anlegemass, double a,
                                        double o, double Linie, double Seitwaerts,
                                        double& NeupunktRw, double& NeupunktHw) {
  // Inverse of the projection in BerechLinienelemente. With a and o from BerechMesslinieAnschluss,
  // length and offset are already scaled, so Massstab must not be applied again. Continuing a = 2,
  // Anlegemass 10: Linie 35 gives l = 25 and a point 50 m north of the start.
  const double l = Linie - Anlegemass, q = Seitwaerts;
  NeupunktRw = AnfRW + l * o + q * a;
  NeupunktHw = AnfHW + l * a - q * o;
  return 0;
}

Berechnungscode BerechPolarpunktAnschluss(double AnfRW, double AnfHW, double EndRW, double EndHW,
                                          double& NordrichtungGon, double StreckeGemessen,
                                          double& StreckeGerechnet, double& Massstab,
                                          double& AbweichungZulaessig, double& Abweichung,
                                          bool& flag) {
  NordrichtungGon = BerechRichtungswinkelGonPunkte(AnfRW, AnfHW, EndRW, EndHW);
  const double s = Laenge(EndRW - AnfRW, EndHW - AnfHW);
  StreckeGerechnet = s;
  AbweichungZulaessig = ZulaessigeAbweichung(s);
  if (StreckeGemessen != 0) {
    Abweichung = s - StreckeGemessen;
    // Computed over measured, the factor that turns measured lengths into coordinate lengths, as
    // BerechPolarpunkt applies it.
    Massstab = s / StreckeGemessen;
    flag = false;
    return 0;
  }
  Abweichung = 0;
  Massstab = 1.0;
  flag = true;
  return 1;
}

Berechnungscode BerechPolarelementeAnschluss(double AnfRW, double AnfHW, double EndRW, double EndHW,
                                             double StreckeGemessen, double& NordrichtungGon,
                                             double& Anschlussrichtung, double& EntfGerechnet,
                                             double& Massstab, double& AbweichungZulaessig,
                                             double& Abweichung) {
  const double dRW = EndRW - AnfRW, dHW = EndHW - AnfHW;
  const double s = Laenge(dRW, dHW);
  EntfGerechnet = s;
  Anschlussrichtung = BerechRadNachGonGegen(BerechRichtungswinkelRad(dHW, dRW));
  // The two directions differ by a fixed 300 gon, so an Anschlussrichtung of 350 gives 50; smaller
  // values go negative and need the normalising.
  double n = Anschlussrichtung - 300;
  NordrichtungGon = BerechGonNormieren(n);
  AbweichungZulaessig = ZulaessigeAbweichung(s);
  // Comes before the test for a missing measurement because Massstab divides by s here. On -1
  // Abweichung and Massstab stay as passed in, while the outputs above are already written.
  if (s == 0) return -1;
  if (StreckeGemessen == 0) {
    Abweichung = 0;
    Massstab = 1;
    return 1;
  }
  Abweichung = s - StreckeGemessen;
  Massstab = StreckeGemessen / s;
  return 0;
}

Berechnungscode BerechPolarelemente(double AnfRW, double AnfHW, double EndRW, double EndHW,
                                    double& NordrichtungGon, double AnschlussrichtungGemessen,
                                    double PolelRW, double PolelHW, double& PolelWinkelGon,
                                    double& PolelStrecke) {
  const double nord = BerechRichtungswinkelGonPunkte(AnfRW, AnfHW, EndRW, EndHW);
  NordrichtungGon = nord;
  // NordrichtungGon has already been overwritten at this point; only the angle and the distance
  // stay untouched on -1.
  if (Laenge(EndRW - AnfRW, EndHW - AnfHW) == 0) return -1;
  const double tAP = BerechRichtungswinkelGonPunkte(AnfRW, AnfHW, PolelRW, PolelHW);
  // Bearing to the point relative to the connecting line, shifted by the reading taken there:
  // bearings 120 and 50 with a reading of 10 give 80.
  double w = (tAP + AnschlussrichtungGemessen) - nord;
  PolelWinkelGon = BerechGonNormieren(w);
  PolelStrecke = Laenge(PolelRW - AnfRW, PolelHW - AnfHW);
  return 0;
}

Berechnungscode BerechPolarpunkt(double AnfRW, double AnfHW, double EndRW, double EndHW,
                                 double Winkel, double Strecke, double q, double Orientierung,
                                 double Massstab, double& NeupunktRw, double& NeupunktHw) {
  if (Laenge(EndRW - AnfRW, EndHW - AnfHW) == 0) return -1;
  const double theta = BerechRichtungswinkelGradPunkte(AnfRW, AnfHW, EndRW, EndHW);
  // Winkel and Orientierung must be in the same unit as theta.
  const double alpha = (theta + Winkel) - Orientierung;
  const double c = BerechCosGrad(alpha), si = BerechSinGrad(alpha);
  const double sm = Strecke * Massstab, qm = q * Massstab;
  // alpha counts from the RW axis towards HW, hence the cosine in RW. q is an offset at right
  // angles, positive to the right of the ray, and scaled like the distance: alpha 0, Strecke 10, q
  // 2 and Massstab 1 move the point by +10 in RW and -2 in HW.
  NeupunktRw = AnfRW + c * sm + si * qm;
  NeupunktHw = AnfHW + si * sm - c * qm;
  return 0;
}
