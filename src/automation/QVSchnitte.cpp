// QV: line-line, circle-line and circle-circle intersections, the circle
// through three points, and their point-number twins.
#include "automation/QV.h"
#include "automation/QVIntern.h"
#include "geodesy/Berechnungsmodul.h"

namespace {

// Intersects lines and circles and finds the circle through three points. The kind of
// intersection, used as a number, decides which line or circle construction is asked for and which
// of the optional inputs count. The coordinate methods translate it into routine codes or radii,
// call the Berech routine on private locals and write the outputs in one go. The two circle
// intersections share Kreisschnitt for this, which has to be finished with Abschliessen(). The
// point-number twins fetch just the points their kind needs and then call the coordinate method.
constexpr enmResult kFehlt = enmResult::Fehler_PunktNichtVorhanden;

// The code below calculates with these numbers: 0 to 8 are line-line kinds, 9 to 14 circle-line
// and 15 to 18 circle-circle. Renumbering the enumerators would silently select other
// constructions.
int Art(enmArtGeradenschnitt e) { return static_cast<int>(e); }

// Line codes of the intersection routines: 2 the line shifted by its parallel
// distance, 3 the parallel through a point, 4 the perpendicular through a point.
// Mode of the line-line intersection: 10 * code of line 1 + code of line 2;
// 0 for a kind outside 0 ... 8 (refused by the routine).
int GeradeGeradeModus(enmArtGeradenschnitt e) {
  const int art = Art(e);
  // The test must come before the arithmetic, which would turn some foreign kinds into plausible
  // modes: -1 would give 10 * 2 + 1 = 21.
  if (art < 0 || art > 8) return 0;
  return 10 * (2 + art / 3) + (2 + art % 3);
}

// Line code of the circle-line intersection (kinds 9 ... 14), 0 otherwise.
int KreisGeradeCode(enmArtGeradenschnitt e) {
  const int art = Art(e);
  if (art < 9 || art > 14) return 0;
  // The kinds come in pairs with the same line construction: 9 and 10 give 2, 11 and 12 give 3, 13
  // and 14 give 4. Within a pair only the source of the radius differs.
  return 2 + (art - 9) / 2;
}

// Kinds whose circle is given by a point on it.
bool KreisDurchPunkt(enmArtGeradenschnitt e) {
  // These are the second kinds of the pairs in KreisGeradeCode; 9, 11 and 13 take the radius as
  // given.
  const int art = Art(e);
  return art == 10 || art == 12 || art == 14;
}

// The outputs of the circle intersections: two points, the angle (routine
// degrees, handed back in gon) and the number of intersection points.
struct Kreisschnitt {
  // In the initializers the inner rw1, hw1 and so on are the parameters, the caller's variables;
  // the members of the same name become references to the locals in aus. The routines write
  // through the members, so nothing reaches the caller before Abschliessen().
  Kreisschnitt(double& rw1, double& hw1, double& rw2, double& hw2, double* winkelGon,
               std::int16_t* anzahl)
      : rw1(aus.Zahl(rw1, "dSchnittpunkt1RW")),
        hw1(aus.Zahl(hw1, "dSchnittpunkt1HW")),
        rw2(aus.Zahl(rw2, "dSchnittpunkt2RW")),
        hw2(aus.Zahl(hw2, "dSchnittpunkt2HW")),
        winkelGon(aus.Zahl(winkelGon, "dSchnittwinkelGon")),
        anzahl(aus.Kurzzahl(anzahl, "iAnzahlSchnittpunkte")) {}

  // The routine's result: -2 a zero radius or coinciding points, -1 another
  // failure (count 0 for both), else the count; the outputs are written.
  enmResult Abschliessen(Berechnungscode code) {
    enmResult ergebnis = enmResult::ok;
    // Other codes count as success. Circles that do not meet (code 0) therefore give ok with a
    // count of 0, and a failure gives an error with a count of 0; the caller needs the result to
    // tell them apart.
    if (code == -2 || code == -1) {
      anzahl = 0;
      ergebnis =
          code == -2 ? enmResult::Fehler_AnfangsUndEndpunktGleich : enmResult::Fehler_Allgemein;
    } else {
      anzahl = code;
    }
    // Has to precede Schreiben(), which hands over the locals as they stand. If the routine left
    // winkel alone, the caller receives 0 and not its old value.
    winkelGon = QVGradNachGon(winkel);
    aus.Schreiben();
    return ergebnis;
  }

  // Must stay declared before the references: members are initialized in declaration order, and
  // the references are obtained from aus. They point into this object's aus, so a copy would still
  // refer to the original's locals.
  QVAusgaben aus;
  double &rw1, &hw1, &rw2, &hw2, &winkelGon, &anzahl;
  double winkel = 0;  // degrees, as the routines give it
};

}  // namespace

// The kind decides which inputs matter: a parallel distance counts for a line with code 2, a
// line's extra point for codes 3 and 4. All of them are passed on regardless, and the mode tells
// the routine which to use.
enmResult QV::SchnittGeradeGerade(double dGerade1RW1, double dGerade1HW1, double dGerade1RW2,
                                  double dGerade1HW2, double dGerade2RW1, double dGerade2HW1,
                                  double dGerade2RW2, double dGerade2HW2, double& dSchnittpunktRW,
                                  double& dSchnittpunktHW, double* dSchnittwinkelGon,
                                  enmArtGeradenschnitt eSchnittart, double dGerade1Parallenabstand,
                                  double dGerade2Parallenabstand, double dGerade1PunktRW,
                                  double dGerade1PunktHW, double dGerade2PunktRW,
                                  double dGerade2PunktHW) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  double& rw = aus.Zahl(dSchnittpunktRW, "dSchnittpunktRW");
  double& hw = aus.Zahl(dSchnittpunktHW, "dSchnittpunktHW");
  double& winkelGon = aus.Zahl(dSchnittwinkelGon, "dSchnittwinkelGon");
  // Each line's point serves as its parallel point and its perpendicular point.
  double winkel = 0;
  const Berechnungscode code = BerechSchnittGeradeGerade(
      dGerade1RW1, dGerade1HW1, dGerade1RW2, dGerade1HW2, dGerade1Parallenabstand, dGerade1PunktRW,
      dGerade1PunktHW, dGerade1PunktRW, dGerade1PunktHW, dGerade2RW1, dGerade2HW1, dGerade2RW2,
      dGerade2HW2, dGerade2Parallenabstand, dGerade2PunktRW, dGerade2PunktHW, dGerade2PunktRW,
      dGerade2PunktHW, GeradeGeradeModus(eSchnittart), rw, hw, winkel);
  // The routine's degrees go through a separate variable so that the output local is assigned
  // once, in gon: 90 degrees become 90 / 0.9 = 100.
  winkelGon = QVGradNachGon(winkel);
  aus.Schreiben();
  // Schreiben() has already run, so the outputs are handed over for these codes too. Where the
  // routine left the point alone, the caller's own values are written back.
  if (code == 1) return enmResult::Hinweis_GeradenParallel;
  if (code == -2) return enmResult::Fehler_AnfangsUndEndpunktGleich;
  if (code == -1) return enmResult::Fehler_Allgemein;
  return enmResult::ok;
}

// The four points that define the lines are needed for every kind, the two extra points only for
// some. An extra number the kind does not use is not looked up, so it may be missing from the
// store.
enmResult QV::SchnittGeradeGeradePnr(const Wert& vGerade1Pnr1, const Wert& vGerade1Pnr2,
                                     const Wert& vGerade2Pnr1, const Wert& vGerade2Pnr2,
                                     double& dSchnittpunktRW, double& dSchnittpunktHW,
                                     double* dSchnittwinkelGon, enmArtGeradenschnitt eSchnittart,
                                     double dGerade1Parallenabstand, double dGerade2Parallenabstand,
                                     const Wert& vGerade1Pnr, const Wert& vGerade2Pnr) {
  QVAufruf aufruf(*this);
  QVPunkt a1, e1, a2, e2, p1, p2;
  if (!QVPunktHolen(vGerade1Pnr1, a1) || !QVPunktHolen(vGerade1Pnr2, e1) ||
      !QVPunktHolen(vGerade2Pnr1, a2) || !QVPunktHolen(vGerade2Pnr2, e2)) {
    return kFehlt;
  }
  // A line's point only where the kind constructs line 1 (3 ... 8) or line 2
  // (1, 2, 4, 5, 7, 8) through it; otherwise it stays (0, 0), unused.
  const int art = Art(eSchnittart);
  if (art >= 3 && art <= 8 && !QVPunktHolen(vGerade1Pnr, p1)) return kFehlt;
  // The lower bound matters because -1 % 3 is -1 in C++, not 0. Without it a negative kind could
  // fail for a missing number and would not reach the routine with mode 0.
  if (art >= 0 && art <= 8 && art % 3 != 0 && !QVPunktHolen(vGerade2Pnr, p2)) return kFehlt;
  return SchnittGeradeGerade(a1.rw, a1.hw, e1.rw, e1.hw, a2.rw, a2.hw, e2.rw, e2.hw,
                             dSchnittpunktRW, dSchnittpunktHW, dSchnittwinkelGon, eSchnittart,
                             dGerade1Parallenabstand, dGerade2Parallenabstand, p1.rw, p1.hw, p2.rw,
                             p2.hw);
}

// The routine takes the line first and the circle after it, the reverse of this parameter list.
enmResult QV::SchnittKreisGerade(double dKreisMittelpunktRW, double dKreisMittelpunktHW,
                                 double dKreisRadius, double dGeradeRW1, double dGeradeHW1,
                                 double dGeradeRW2, double dGeradeHW2, double& dSchnittpunkt1RW,
                                 double& dSchnittpunkt1HW, double& dSchnittpunkt2RW,
                                 double& dSchnittpunkt2HW, double* dSchnittwinkelGon,
                                 std::int16_t* iAnzahlSchnittpunkte,
                                 enmArtGeradenschnitt eSchnittart, double dGeradeParallenabstand,
                                 double dKreisPunktRW, double dKreisPunktHW, double dGeradePunktRW,
                                 double dGeradePunktHW) {
  QVAufruf aufruf(*this);
  Kreisschnitt k(dSchnittpunkt1RW, dSchnittpunkt1HW, dSchnittpunkt2RW, dSchnittpunkt2HW,
                 dSchnittwinkelGon, iAnzahlSchnittpunkte);
  // The radius parameter is read, never written.
  double radius = dKreisRadius;
  // Here dKreisRadius is ignored and the radius is the distance from the centre to the point:
  // centre (0, 0) and point (3, 4) give 5.
  if (KreisDurchPunkt(eSchnittart)) {
    radius = BerechAbstand(dKreisPunktRW, dKreisPunktHW, dKreisMittelpunktRW, dKreisMittelpunktHW);
  }
  const Berechnungscode code = BerechSchnittKreisGerade(
      dGeradeRW1, dGeradeHW1, dGeradeRW2, dGeradeHW2, dGeradeParallenabstand, dGeradePunktRW,
      dGeradePunktHW, dGeradePunktRW, dGeradePunktHW, dKreisMittelpunktRW, dKreisMittelpunktHW,
      radius, KreisGeradeCode(eSchnittart), k.rw1, k.hw1, k.rw2, k.hw2, k.winkel);
  return k.Abschliessen(code);
}

// The circle's point and the line's extra point are fetched only for kinds that use them;
// otherwise they stay at (0, 0). The radius is passed on in each case, and the coordinate method
// decides whether it counts.
enmResult QV::SchnittKreisGeradePnr(const Wert& vKreisMittelpunktPnr, double dKreisRadius,
                                    const Wert& vGeradePnr1, const Wert& vGeradePnr2,
                                    double& dSchnittpunkt1RW, double& dSchnittpunkt1HW,
                                    double& dSchnittpunkt2RW, double& dSchnittpunkt2HW,
                                    double* dSchnittwinkelGon, std::int16_t* iAnzahlSchnittpunkte,
                                    enmArtGeradenschnitt eSchnittart, double dGeradeParallenabstand,
                                    const Wert& vKreisPunktPnr, const Wert& vGeradePunktPnr) {
  QVAufruf aufruf(*this);
  QVPunkt a, e, m, k, p;
  const int art = Art(eSchnittart);
  if (!QVPunktHolen(vGeradePnr1, a) || !QVPunktHolen(vGeradePnr2, e)) return kFehlt;
  // Kinds 11 to 14 have line code 3 or 4 and lead through this point; 9 and 10 use the shifted
  // line.
  if (art >= 11 && art <= 14 && !QVPunktHolen(vGeradePunktPnr, p)) return kFehlt;
  if (!QVPunktHolen(vKreisMittelpunktPnr, m)) return kFehlt;
  if (KreisDurchPunkt(eSchnittart) && !QVPunktHolen(vKreisPunktPnr, k)) return kFehlt;
  return SchnittKreisGerade(m.rw, m.hw, dKreisRadius, a.rw, a.hw, e.rw, e.hw, dSchnittpunkt1RW,
                            dSchnittpunkt1HW, dSchnittpunkt2RW, dSchnittpunkt2HW, dSchnittwinkelGon,
                            iAnzahlSchnittpunkte, eSchnittart, dGeradeParallenabstand, k.rw, k.hw,
                            p.rw, p.hw);
}

// The kind says for each circle whether its radius is given or follows from a point on it: 15 has
// both given, 16 takes circle 2 from its point, 17 circle 1, and 18 both.
enmResult QV::SchnittKreisKreis(double dKreis1MittelpunktRW, double dKreis1MittelpunktHW,
                                double dKreis1Radius, double dKreis2MittelpunktRW,
                                double dKreis2MittelpunktHW, double dKreis2Radius,
                                double& dSchnittpunkt1RW, double& dSchnittpunkt1HW,
                                double& dSchnittpunkt2RW, double& dSchnittpunkt2HW,
                                double* dSchnittwinkelGon, std::int16_t* iAnzahlSchnittpunkte,
                                enmArtGeradenschnitt eSchnittart, double dKreis1PunktRW,
                                double dKreis1PunktHW, double dKreis2PunktRW,
                                double dKreis2PunktHW) {
  QVAufruf aufruf(*this);
  Kreisschnitt k(dSchnittpunkt1RW, dSchnittpunkt1HW, dSchnittpunkt2RW, dSchnittpunkt2HW,
                 dSchnittwinkelGon, iAnzahlSchnittpunkte);
  const int art = Art(eSchnittart);
  // Radii are private values: the radius parameters are read, never written.
  // A kind that names no circle pair leaves both radii 0, which the routine
  // answers as it answers any zero radius.
  double r1 = 0, r2 = 0;
  if (art >= 15 && art <= 18) {
    // For kind 16 this takes dKreis1Radius, while r2 below becomes the distance between point and
    // centre of circle 2.
    r1 = (art == 17 || art == 18) ? BerechAbstand(dKreis1PunktRW, dKreis1PunktHW,
                                                  dKreis1MittelpunktRW, dKreis1MittelpunktHW)
                                  : dKreis1Radius;
    r2 = (art == 16 || art == 18) ? BerechAbstand(dKreis2PunktRW, dKreis2PunktHW,
                                                  dKreis2MittelpunktRW, dKreis2MittelpunktHW)
                                  : dKreis2Radius;
  }
  const Berechnungscode code =
      BerechSchnittKreisKreis(dKreis1MittelpunktRW, dKreis1MittelpunktHW, r1, dKreis2MittelpunktRW,
                              dKreis2MittelpunktHW, r2, k.rw1, k.hw1, k.rw2, k.hw2, k.winkel);
  return k.Abschliessen(code);
}

// The conditions for the two circle points must match those that choose the radii in
// SchnittKreisKreis. If they drifted apart, a radius would be measured to (0, 0), the start value
// of a point that was not fetched.
enmResult QV::SchnittKreisKreisPnr(const Wert& vKreis1MittelPnr, double dKreis1Radius,
                                   const Wert& vKreis2MittelPnr, double dKreis2Radius,
                                   double& dSchnittpunkt1RW, double& dSchnittpunkt1HW,
                                   double& dSchnittpunkt2RW, double& dSchnittpunkt2HW,
                                   double* dSchnittwinkelGon, std::int16_t* iAnzahlSchnittpunkte,
                                   enmArtGeradenschnitt eSchnittart, const Wert& vKreis1Pnr,
                                   const Wert& vKreis2Pnr) {
  QVAufruf aufruf(*this);
  QVPunkt m1, m2, k1, k2;
  const int art = Art(eSchnittart);
  if (!QVPunktHolen(vKreis1MittelPnr, m1) || !QVPunktHolen(vKreis2MittelPnr, m2)) return kFehlt;
  if ((art == 17 || art == 18) && !QVPunktHolen(vKreis1Pnr, k1)) return kFehlt;
  if ((art == 16 || art == 18) && !QVPunktHolen(vKreis2Pnr, k2)) return kFehlt;
  return SchnittKreisKreis(m1.rw, m1.hw, dKreis1Radius, m2.rw, m2.hw, dKreis2Radius,
                           dSchnittpunkt1RW, dSchnittpunkt1HW, dSchnittpunkt2RW, dSchnittpunkt2HW,
                           dSchnittwinkelGon, iAnzahlSchnittpunkte, eSchnittart, k1.rw, k1.hw,
                           k2.rw, k2.hw);
}

// Returns a Long in a QVVariant and not an enmResult: 0 for success, 1 for any negative code, so
// the kinds of failure are not told apart. The outputs are written in both cases.
QVVariant QV::KreisMittelpunkt(double dBogenpunkt1RW, double dBogenpunkt1HW, double dBogenpunkt2RW,
                               double dBogenpunkt2HW, double dBogenpunkt3RW, double dBogenpunkt3HW,
                               double& dMittelpunktRW, double& dMittelpunkt3HW, double* dRadius,
                               double* dSchnittwinkelGon) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  double& rw = aus.Zahl(dMittelpunktRW, "dMittelpunktRW");
  double& hw = aus.Zahl(dMittelpunkt3HW, "dMittelpunkt3HW");
  double& radius = aus.Zahl(dRadius, "dRadius");
  double& winkel = aus.Zahl(dSchnittwinkelGon, "dSchnittwinkelGon");
  // The radii to the second and third point are not handed back.
  double radius2 = 0, radius3 = 0;
  // The routine gives a radius to each of the three points; the one to the first point is handed
  // back as dRadius.
  const Berechnungscode code = BerechKreisAusDreiPunkten(
      dBogenpunkt1RW, dBogenpunkt1HW, dBogenpunkt2RW, dBogenpunkt2HW, dBogenpunkt3RW,
      dBogenpunkt3HW, rw, hw, radius, radius2, radius3, winkel);
  aus.Schreiben();
  return QVVariant::Long(code < 0 ? 1 : 0);
}

QVVariant QV::KreisMittelpunktPnr(const Wert& vBogenpunkt1Pnr, const Wert& vBogenpunkt2Pnr,
                                  const Wert& vBogenpunkt3Pnr, double& dMittelpunktRW,
                                  double& dMittelpunktHW, double* dRadius,
                                  double* dSchnittwinkelGon) {
  QVAufruf aufruf(*this);
  QVPunkt p1, p2, p3;
  if (!QVPunktHolen(vBogenpunkt1Pnr, p1) || !QVPunktHolen(vBogenpunkt2Pnr, p2) ||
      !QVPunktHolen(vBogenpunkt3Pnr, p3)) {
    // The error goes out as the number of the enumerator because the method returns a variant.
    // Callers of this twin can thus meet that number besides the 0 and 1 of the coordinate method.
    return QVVariant::Long(static_cast<std::int32_t>(kFehlt));
  }
  return KreisMittelpunkt(p1.rw, p1.hw, p2.rw, p2.hw, p3.rw, p3.hw, dMittelpunktRW, dMittelpunktHW,
                          dRadius, dSchnittwinkelGon);
}
