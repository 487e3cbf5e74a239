// QV: area with arcs, best-fit line and circle, free stationing and its
// detail points, resection, forward intersection, and their point-number
// twins.
#include <cstdint>
#include <string>
#include <vector>

#include "automation/QV.h"
#include "automation/QVIntern.h"
#include "geodesy/Berechnungsmodul.h"
#include "geodesy/BerechnungsmodulAusgleich.h"

namespace {

// Shared result of the point-number twins when a lookup fails. They return it before any output is
// registered or written, so the caller's variables keep their old values.
constexpr enmResult kFehlt = enmResult::Fehler_PunktNichtVorhanden;

// Converts a count for use as a container size or span length. A negative count would wrap to a
// huge value, -1 becoming the largest std::size_t, so callers run QVFelderPruefen on the count
// first.
std::size_t Groesse(std::int32_t n) { return static_cast<std::size_t>(n); }

}  // namespace

// Copies the client's points into closed work arrays, lets BerechFlaeche compute on them and
// writes area, perimeter and arc area together at the end. The client's arrays are only read, and
// each must hold at least lPunktanzahl elements.
enmResult QV::Flaechenberechnung(std::span<const double> dPunktRW, std::span<const double> dPunktHW,
                                 std::span<const double> dRadius, std::int32_t lPunktanzahl,
                                 double& dFlaeche, double* dUmring, double* dBogenflaeche) {
  QVAufruf aufruf(*this);
  const std::int32_t n = lPunktanzahl;
  QVFelderPruefen(n, {{dRadius.size(), "dRadius"}});
  // The closing point repeats point 0, which is read also for n = 0.
  QVFelderPruefen(std::max(n, 1), {{dPunktRW.size(), "dPunktRW"}, {dPunktHW.size(), "dPunktHW"}});
  // Every result goes through this object: Zahl registers a target and returns the variable to
  // compute with, and Schreiben later writes the targets. The references must therefore stay
  // usable until Schreiben has run.
  QVAusgaben aus;
  double& flaeche = aus.Zahl(dFlaeche, "dFlaeche");
  double& umring = aus.Zahl(dUmring, "dUmring");
  double& bogenflaeche = aus.Zahl(dBogenflaeche, "dBogenflaeche");

  // Work arrays 0 ... n + 1: the polygon closed with its first point; the
  // side flag is the sign of the side's radius; the closing side is straight.
  const std::size_t k = Groesse(n);
  // For n = 3 each array has five elements: 0 to 2 hold the points, 3 repeats point 0 and 4 stays
  // zero. The zero start values matter because the loop below fills only the first n elements.
  std::vector<double> rw(k + 2, 0.0), hw(k + 2, 0.0), radius(k + 2, 0.0);
  std::vector<std::int16_t> art(k + 2, 0);
  for (std::size_t i = 0; i < k; ++i) {
    rw[i] = dPunktRW[i];
    hw[i] = dPunktHW[i];
    radius[i] = dRadius[i];
    // The flag separates straight sides from the two arc directions: radii 0, -25 and 10 give 0,
    // -1 and 1. The radius itself keeps its sign in the work array.
    art[i] = dRadius[i] == 0 ? 0 : (dRadius[i] < 0 ? -1 : 1);
  }
  // Closes the polygon. With n = 0 this is index 0, so the arrays then hold one point, which
  // matches the count n + 1 = 1 passed below.
  rw[k] = dPunktRW[0];
  hw[k] = dPunktHW[0];
  // The count n + 1 includes the closing point. The routine returns perimeter and arc area before
  // the area, unlike this method's own parameter list, so the three arguments must not be put into
  // the order of the signature.
  const Berechnungscode code =
      BerechFlaeche(rw, hw, radius, art, n + 1, umring, bogenflaeche, flaeche);
  // Runs for a negative code too, so the numbers reach the caller in either case and only the
  // return value tells whether the calculation succeeded.
  aus.Schreiben();
  return QVAllgemeinErgebnis(code);
}

// Looks up the coordinates and hands them to Flaechenberechnung, which does the calculation and
// writes the outputs. Both methods create a QVAufruf on the same object, so that class has to cope
// with nested calls.
enmResult QV::FlaechenberechnungPnr(std::span<const Wert> vPunktPnr,
                                    std::span<const double> dRadius, std::int32_t lPunktanzahl,
                                    double& dFlaeche, double* dUmring, double* dBogenflaeche) {
  QVAufruf aufruf(*this);
  // The radii are checked before the lookup, so a radius array that is too short is dealt with
  // before a missing point can end the call. The called method checks them again together with the
  // coordinates.
  QVFelderPruefen(lPunktanzahl, {{dRadius.size(), "dRadius"}});
  std::vector<double> rw, hw;
  if (!QVPunkteHolen(vPunktPnr, lPunktanzahl, rw, hw)) return kFehlt;
  return Flaechenberechnung(rw, hw, dRadius, lPunktanzahl, dFlaeche, dUmring, dBogenflaeche);
}

// Unlike the other fits here it reports through a QVVariant holding a number, not through
// enmResult. AusgleichendeGeradePnr depends on that number, so its meaning must stay the same in
// both places.
QVVariant QV::AusgleichendeGerade(std::span<const double> dPunktRW,
                                  std::span<const double> dPunktHW, std::int32_t lPunktanzahl,
                                  double& AusgleichendeGeradeAnfRW,
                                  double& AusgleichendeGeradeAnfHW,
                                  double& AusgleichendeGeradeEndRW,
                                  double& AusgleichendeGeradeEndHW) {
  QVAufruf aufruf(*this);
  QVFelderPruefen(lPunktanzahl, {{dPunktRW.size(), "dPunktRW"}, {dPunktHW.size(), "dPunktHW"}});
  QVAusgaben aus;
  double& anfRW = aus.Zahl(AusgleichendeGeradeAnfRW, "AusgleichendeGeradeAnfRW");
  double& anfHW = aus.Zahl(AusgleichendeGeradeAnfHW, "AusgleichendeGeradeAnfHW");
  double& endRW = aus.Zahl(AusgleichendeGeradeEndRW, "AusgleichendeGeradeEndRW");
  double& endHW = aus.Zahl(AusgleichendeGeradeEndHW, "AusgleichendeGeradeEndHW");
  // The routine fills the start and the end point of the line through the four references, which
  // are work variables until Schreiben passes them on.
  const Berechnungscode code =
      BerechAusgleichendeGerade(dPunktRW, dPunktHW, lPunktanzahl, anfRW, anfHW, endRW, endHW);
  aus.Schreiben();
  // Only the sign of the code counts: -3 gives 1, while 0 and 5 both give 0.
  return QVVariant::Long(code < 0 ? 1 : 0);
}

// Fetches the coordinates, runs the coordinate form and translates its numeric answer, so that
// this twin returns enmResult like the other point-number methods.
enmResult QV::AusgleichendeGeradePnr(std::span<const Wert> vPunktPnr, std::int32_t lPunktanzahl,
                                     double& AusgleichendeGeradeAnfRW,
                                     double& AusgleichendeGeradeAnfHW,
                                     double& AusgleichendeGeradeEndRW,
                                     double& AusgleichendeGeradeEndHW) {
  QVAufruf aufruf(*this);
  std::vector<double> rw, hw;
  if (!QVPunkteHolen(vPunktPnr, lPunktanzahl, rw, hw)) return kFehlt;
  const QVVariant v =
      AusgleichendeGerade(rw, hw, lPunktanzahl, AusgleichendeGeradeAnfRW, AusgleichendeGeradeAnfHW,
                          AusgleichendeGeradeEndRW, AusgleichendeGeradeEndHW);
  // The value 0 means success in AusgleichendeGerade. Any other value becomes the general error,
  // so a further success number there would need a change here.
  return v.wert == 0 ? enmResult::ok : enmResult::Fehler_Allgemein;
}

// Checks both coordinate arrays against the count, then has BerechAusgleichenderKreis fill centre
// and radius. A negative code ends up in the return value, while the three numbers are written in
// both cases.
enmResult QV::AusgleichenderKreis(std::span<const double> dPunktRW,
                                  std::span<const double> dPunktHW, std::int32_t lPunktanzahl,
                                  double& dAusgleichenderKreisMittelpunktRW,
                                  double& AusgleichenderKreisMittelpunktHW,
                                  double& dAusgleichenderKreisRadius) {
  QVAufruf aufruf(*this);
  QVFelderPruefen(lPunktanzahl, {{dPunktRW.size(), "dPunktRW"}, {dPunktHW.size(), "dPunktHW"}});
  QVAusgaben aus;
  double& rw = aus.Zahl(dAusgleichenderKreisMittelpunktRW, "dAusgleichenderKreisMittelpunktRW");
  double& hw = aus.Zahl(AusgleichenderKreisMittelpunktHW, "AusgleichenderKreisMittelpunktHW");
  double& radius = aus.Zahl(dAusgleichenderKreisRadius, "dAusgleichenderKreisRadius");
  const Berechnungscode code =
      BerechAusgleichenderKreis(dPunktRW, dPunktHW, lPunktanzahl, rw, hw, radius);
  aus.Schreiben();
  return QVAllgemeinErgebnis(code);
}

// The lookup supplies the coordinates in the order of the given point numbers. The result of
// AusgleichenderKreis can be returned as it is, because both methods use enmResult.
enmResult QV::AusgleichenderKreisPnr(std::span<const Wert> vPunktPnr, std::int32_t lPunktanzahl,
                                     double& dAusgleichenderKreisMittelpunktRW,
                                     double& AusgleichenderKreisMittelpunktHW,
                                     double& dAusgleichenderKreisRadius) {
  QVAufruf aufruf(*this);
  std::vector<double> rw, hw;
  if (!QVPunkteHolen(vPunktPnr, lPunktanzahl, rw, hw)) return kFehlt;
  return AusgleichenderKreis(rw, hw, lPunktanzahl, dAusgleichenderKreisMittelpunktRW,
                             AusgleichenderKreisMittelpunktHW, dAusgleichenderKreisRadius);
}

// Determines the station from directions, zenith angles and distances to known points. The eight
// arrays run in parallel, so element i of each belongs to the same sighted point, and the residual
// arrays must be as long as the inputs.
enmResult QV::FreieStationierung(std::span<const double> dPunktRW, std::span<const double> dPunktHW,
                                 std::span<const double> dRichtungGon,
                                 std::span<const double> dVkgon, std::span<const double> dStrecke,
                                 std::int32_t lPunktanzahl, double& dStandPunktRW,
                                 double& dStandPunktHW, bool bTransformationsartHelmert,
                                 std::span<double> dVRechts, std::span<double> dVHoch,
                                 std::span<double> dWL, double* dMassstab, double* dEpsilonGon,
                                 double* dStandardabwMK, double* FStandardabwML) {
  QVAufruf aufruf(*this);
  const std::int32_t n = lPunktanzahl;
  QVFelderPruefen(n, {{dPunktRW.size(), "dPunktRW"},
                      {dPunktHW.size(), "dPunktHW"},
                      {dRichtungGon.size(), "dRichtungGon"},
                      {dVkgon.size(), "dVkgon"},
                      {dStrecke.size(), "dStrecke"},
                      {dVRechts.size(), "dVRechts"},
                      {dVHoch.size(), "dVHoch"},
                      {dWL.size(), "dWL"}});
  QVAusgaben aus;
  double& stationRW = aus.Zahl(dStandPunktRW, "dStandPunktRW");
  double& stationHW = aus.Zahl(dStandPunktHW, "dStandPunktHW");
  // The last four results come in as pointers. Zahl still gives a reference for each, so the
  // routine is called in one way and always has a variable to write to.
  double& massstab = aus.Zahl(dMassstab, "dMassstab");
  double& epsilon = aus.Zahl(dEpsilonGon, "dEpsilonGon");
  double& mk = aus.Zahl(dStandardabwMK, "dStandardabwMK");
  double& ml = aus.Zahl(FStandardabwML, "FStandardabwML");
  // Residual work arrays 0 ... n; the client's arrays get them only when the
  // fit succeeded.
  const std::size_t k = Groesse(n);
  std::vector<double> vy(k + 1, 0.0), vx(k + 1, 0.0), wl(k + 1, 0.0);
  // Centroids and transformation coefficients are results the routine insists on returning. They
  // are not handed to the client, so they live only in these locals.
  double schwerRW = 0, schwerHW = 0, schwerY = 0, schwerX = 0, a = 0, b = 0;
  // The routine selects its kind of transformation by number: 2 for the Helmert case, 3 for the
  // other one.
  const int art = bTransformationsartHelmert ? 2 : 3;
  // The inputs are cut to exactly k elements, so a client array that is longer than the count does
  // not bring extra points into the fit. This relies on the size check above, since first(k) needs
  // at least k elements.
  const Berechnungscode code = BerechFreieStationierung(
      {}, dRichtungGon.first(k), dVkgon.first(k), dStrecke.first(k), dPunktRW.first(k),
      dPunktHW.first(k), n, schwerRW, schwerHW, schwerY, schwerX, a, b, stationRW, stationHW, art,
      massstab, epsilon, vy, vx, wl, mk, ml);
  if (code >= 0) {
    // Feld is called only in this branch. After a failed fit the three arrays are never
    // registered, so Schreiben has nothing to write into them, while the single numbers are still
    // written.
    std::vector<double>& ausVy = aus.Feld(dVRechts, n, "dVRechts");
    std::vector<double>& ausVx = aus.Feld(dVHoch, n, "dVHoch");
    std::vector<double>& ausWl = aus.Feld(dWL, n, "dWL");
    // Only k of the k + 1 work elements are copied. With three points the vectors hold four
    // values, and the one at index 3 stays behind because the client's arrays need only three.
    std::copy(vy.begin(), vy.begin() + static_cast<std::ptrdiff_t>(k), ausVy.begin());
    std::copy(vx.begin(), vx.begin() + static_cast<std::ptrdiff_t>(k), ausVx.begin());
    std::copy(wl.begin(), wl.begin() + static_cast<std::ptrdiff_t>(k), ausWl.begin());
  }
  aus.Schreiben();
  return QVAllgemeinErgebnis(code);
}

// The lookup comes first here, and the observation and residual arrays are checked later in
// FreieStationierung. With an unknown point and a short array in the same call, the unknown point
// decides the result.
enmResult QV::FreieStationierungPnr(
    std::span<const Wert> vPunktPnr, std::span<const double> dRichtungGon,
    std::span<const double> dVkgon, std::span<const double> dStrecke, std::int32_t lPunktanzahl,
    double& dStandPunktRW, double& dStandPunktHW, bool bTransformationsartHelmert,
    std::span<double> dVRechts, std::span<double> dVHoch, std::span<double> dWL, double* dMassstab,
    double* dEpsilonGon, double* dStandardabwMK, double* FStandardabwML) {
  QVAufruf aufruf(*this);
  std::vector<double> rw, hw;
  if (!QVPunkteHolen(vPunktPnr, lPunktanzahl, rw, hw)) return kFehlt;
  return FreieStationierung(rw, hw, dRichtungGon, dVkgon, dStrecke, lPunktanzahl, dStandPunktRW,
                            dStandPunktHW, bTransformationsartHelmert, dVRechts, dVHoch, dWL,
                            dMassstab, dEpsilonGon, dStandardabwMK, FStandardabwML);
}

// Computes a detail point from a station, its orientation and its scale, the values
// FreieStationierung returns under the same names. Scale and orientation stand in the opposite
// order there, so pass them by name, not by position. The returned variant is empty, as the
// routine's outcome is not evaluated. A measured 50.000 with scale 1.0002 enters as 50.010.
QVVariant QV::FreieStationierungKleinpunkt(double dStandPunktRW, double dStandPunktHW,
                                           double dEpsilonGon, double dMassstab,
                                           double dRichtungGon, double dStrecke, double dVkgon,
                                           double& dKleinpunktRW, double& dKleinpunktHW) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  double& rw = aus.Zahl(dKleinpunktRW, "dKleinpunktRW");
  double& hw = aus.Zahl(dKleinpunktHW, "dKleinpunktHW");
  // The routine takes the distance already reduced by the station's scale.
  BerechKleinpunkt(dStandPunktRW, dStandPunktHW, dEpsilonGon, dRichtungGon, dVkgon,
                   dStrecke * dMassstab, rw, hw);
  aus.Schreiben();
  return QVVariant::Leer();
}

// Resects the new point from directions to three known points. Both routines take the same
// arguments and fill the same four variables, so bCassini changes only the way of solving and
// everything after the call is shared.
enmResult QV::Rueckwaertsschnitt(double dPunkt1RW, double dPunkt1HW, double dPunkt1RichtungGon,
                                 double dPunkt2RW, double dPunkt2HW, double dPunkt2RichtungGon,
                                 double dPunkt3RW, double dPunkt3HW, double dPunkt3RichtungGon,
                                 bool bCassini, double& dNeupunktRw, double& dNeupunktHw,
                                 double* dTauGon1, double* dTauGon2) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  double& rw = aus.Zahl(dNeupunktRw, "dNeupunktRw");
  double& hw = aus.Zahl(dNeupunktHw, "dNeupunktHw");
  double& tau1 = aus.Zahl(dTauGon1, "dTauGon1");
  double& tau2 = aus.Zahl(dTauGon2, "dTauGon2");
  // With messages: the routine's texts come back through Meldungen().
  const Berechnungscode code =
      bCassini
          ? BerechRueckwaertsschnittCassini(dPunkt1RW, dPunkt1HW, dPunkt1RichtungGon, dPunkt2RW,
                                            dPunkt2HW, dPunkt2RichtungGon, dPunkt3RW, dPunkt3HW,
                                            dPunkt3RichtungGon, rw, hw, tau1, tau2, false)
          : BerechRueckwaertsschnitt(dPunkt1RW, dPunkt1HW, dPunkt1RichtungGon, dPunkt2RW, dPunkt2HW,
                                     dPunkt2RichtungGon, dPunkt3RW, dPunkt3HW, dPunkt3RichtungGon,
                                     rw, hw, tau1, tau2, false);
  // The rating needs the code as well as the angle tau2, so it has to follow the calculation. It
  // gets the work variable rather than the client's pointer and so does not depend on what was
  // passed for dTauGon2.
  const enmResult ergebnis = RueckwaertsschnittBewerten(code, tau2);
  aus.Schreiben();
  return ergebnis;
}

enmResult QV::RueckwaertsschnittPnr(const Wert& vPunkt1Pnr, double dPunkt1RichtungGon,
                                    const Wert& vPunkt2Pnr, double dPunkt2RichtungGon,
                                    const Wert& vPunkt3Pnr, double dPunkt3RichtungGon,
                                    bool bCassini, double& dNeupunktRw, double& dNeupunktHw,
                                    double* dTauGon1, double* dTauGon2) {
  QVAufruf aufruf(*this);
  QVPunkt p1, p2, p3;
  // The lookups run from left to right and stop at the first failure, so points after a missing
  // one are not fetched. The coordinates are used only when all three were found.
  if (!QVPunktHolen(vPunkt1Pnr, p1) || !QVPunktHolen(vPunkt2Pnr, p2) ||
      !QVPunktHolen(vPunkt3Pnr, p3)) {
    return kFehlt;
  }
  return Rueckwaertsschnitt(p1.rw, p1.hw, dPunkt1RichtungGon, p2.rw, p2.hw, dPunkt2RichtungGon,
                            p3.rw, p3.hw, dPunkt3RichtungGon, bCassini, dNeupunktRw, dNeupunktHw,
                            dTauGon1, dTauGon2);
}

// Intersects the sights from two stations. Each station has a far point with its reading for
// orientation and a reading to the new point, and the readings of one station must belong to the
// same set.
enmResult QV::VorwaertsschnittEbene(double dStandPunkt1RW, double dStandPunkt1HW,
                                    double dFernPunkt1RW, double dFernPunkt1HW,
                                    double dFernPunkt1RichtungGon, double dNeuPunktRichtung1Gon,
                                    double dStandPunkt2RW, double dStandPunkt2HW,
                                    double dFernPunkt2RW, double dFernPunkt2HW,
                                    double dFernPunkt2RichtungGon, double dNeuPunktRichtung2Gon,
                                    double& dNeupunktRw, double& dNeupunktHw, double* dTauGon) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  double& rw = aus.Zahl(dNeupunktRw, "dNeupunktRw");
  double& hw = aus.Zahl(dNeupunktHw, "dNeupunktHw");
  double& tau = aus.Zahl(dTauGon, "dTauGon");
  // Heights 0 and horizontal sights only fill the height inputs; with the
  // heights switched off the routine intersects in the plane alone.
  double mittelHoehe = 0, h1 = 0, h2 = 0, differenz = 0;
  // The routine groups its inputs by kind, not by station: both stations, both far points, both
  // readings to the new point, then both readings to the far points. Swapping the last two pairs
  // would compile, since all are doubles, and give a wrong point.
  const std::int32_t code = BerechVorwaertsschnitt(
      dStandPunkt1RW, dStandPunkt1HW, 0.0, 100.0, dStandPunkt2RW, dStandPunkt2HW, 0.0, 100.0,
      dFernPunkt1RW, dFernPunkt1HW, dFernPunkt2RW, dFernPunkt2HW, dNeuPunktRichtung1Gon,
      dNeuPunktRichtung2Gon, dFernPunkt1RichtungGon, dFernPunkt2RichtungGon, rw, hw, 0, mittelHoehe,
      tau, h1, h2, differenz);
  aus.Schreiben();
  return QVAllgemeinErgebnis(code);
}

// Resolves all four points before anything is calculated. Each station stays next to its own far
// point in the lookup and in the call, which keeps the orientation readings with the right pair.
enmResult QV::VorwaertsschnittEbenePnr(const Wert& vStandPunkt1Pnr, const Wert& vFernPunkt1Pnr,
                                       double dFernPunkt1RichtungGon, double dNeuPunktRichtung1Gon,
                                       const Wert& vStandPunkt2Pnr, const Wert& vFernPunkt2Pnr,
                                       double dFernPunkt2RichtungGon, double dNeuPunktRichtung2Gon,
                                       double& dNeupunktRw, double& dNeupunktHw, double* dTauGon) {
  QVAufruf aufruf(*this);
  QVPunkt s1, f1, s2, f2;
  if (!QVPunktHolen(vStandPunkt1Pnr, s1) || !QVPunktHolen(vFernPunkt1Pnr, f1) ||
      !QVPunktHolen(vStandPunkt2Pnr, s2) || !QVPunktHolen(vFernPunkt2Pnr, f2)) {
    return kFehlt;
  }
  return VorwaertsschnittEbene(s1.rw, s1.hw, f1.rw, f1.hw, dFernPunkt1RichtungGon,
                               dNeuPunktRichtung1Gon, s2.rw, s2.hw, f2.rw, f2.hw,
                               dFernPunkt2RichtungGon, dNeuPunktRichtung2Gon, dNeupunktRw,
                               dNeupunktHw, dTauGon);
}
