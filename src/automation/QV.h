#pragma once
// The automation class QV: the geodetic computations, transformations,
// conversions and coordinate files of the program for other programs (a
// macro host, a script). Built on the point store and the computation
// routines only; no window, no Qt. Clients outside C++ use the C interface
// of automation/quorvane_qv.h (libquorvane_qv.so), which wraps this class.
//
// Conventions of every method:
//   - Coordinates in metres, Rechtswert (RW, easting) before Hochwert (HW,
//     northing); directions, angles and bearings in gon (400 to the circle,
//     clockwise from north) unless the name says "Grad" (degrees).
//   - Parameters in the order of the interface table; outputs (and inputs a
//     method writes) by reference; an optional output is a pointer that may
//     be null (nothing handed back), an optional input has its default.
//   - Arrays are spans addressed from index 0: a method with n = lPunktanzahl
//     points reads elements 0 ... n - 1 of every input array and writes
//     elements 0 ... n - 1 of every output array.
//   - Result: an enmResult code, a Variant (empty or a Long) or a Long count,
//     as each method says.
//   - A call that cannot complete raises QVFehler with a status (array too
//     short, count below 0, a result that is not a finite number, an
//     internal failure). Everything
//     is checked and every output formed in a local before the first output
//     is written: after a QVFehler the outputs hold what the caller passed.
//   - A point number (Wert: text or number) is looked up trimmed in the point
//     store (KorIndex: " 100" and the number 100 find "100"). The point-number
//     twins (names ending in "Pnr") look the numbers up in parameter order;
//     the first missing one ends the method with Fehler_PunktNichtVorhanden
//     and nothing written. The store's coordinates go into the computation as
//     copies, so no method but the three on all points and
//     KoordinatendateiLesen changes the store.
//   - Every call runs with messages silenced (MeldungenStumm): the texts the
//     computation routines or the coordinate-file reader would have shown
//     are kept, Meldungen() hands back those of the last call.
//
// State: all objects share the point store and Opt().NachkommastellenSpeichern;
// the first object of the process reads the INI files and starts an empty
// point store. Each object has its own control-point store (Passpunkte).
// Releasing an object frees it; releasing the last one also puts the
// program's state back as before a start, so that the next object starts as
// a fresh program (INI files read, empty point store); the process goes on.
// One call at a time: the C interface
// serialises its calls with a lock; C++ callers on several threads must do
// the same.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "geodesy/Berechnungsmodul.h"
#include "store/Meldung.h"
#include "store/Wert.h"

// Result codes of the methods.
enum class enmResult : std::int32_t {
  ok = 0,
  Fehler_Allgemein = 1,
  Fehler_AnfangsUndEndpunktGleich = 2,
  Hinweis_GeradenParallel = 3,
  Hinweis_GeradeSchneidetKreisNicht = 4,  // declared, never returned
  Hinweis_KreiseSchneidenNicht = 5,       // declared, never returned
  Fehler_PunktNichtVorhanden = 6,
  Fehler_ZweiRichtungenGleich = 7,
  Hinweis_GefaehrlicherKreis = 8,
  Hinweis_PunktAusserhalbDesPasspunktfeldes = 9,
  Fehler_GefaehrlicherKreis = 10,
  Fehler_DateiNichtVorhanden = 11,
  Fehler_ZuweningePunkte = 12,
  Fehler_ZuvielePunkte = 13,
};

// How the lines and circles of an intersection are built. Orig: the line
// itself shifted by its parallel distance (0 = the line); Parallpunkt: the
// parallel through a given point; Senkrpunkt: the perpendicular through a
// given point; Radius: a circle of given radius; Punkt: a circle through a
// given point. Any other value of the underlying type may be passed (it is
// refused by the method).
enum class enmArtGeradenschnitt : std::int32_t {
  Gerade1Orig_Gerade2Orig = 0,
  Gerade1Orig_Gerade2Parallpunkt = 1,
  Gerade1Orig_Gerade2Senkrpunkt = 2,
  Gerade1Parallpunkt_Gerade2Orig = 3,
  Gerade1Parallpunkt_Gerade2Parallpunkt = 4,
  Gerade1Parallpunkt_Gerade2Senkrpunkt = 5,
  Gerade1Senkrpunkt_Gerade2Orig = 6,
  Gerade1Senkrpunkt_Gerade2Parallpunkt = 7,
  Gerade1Senkrpunkt_Gerade2Senkrpunkt = 8,
  GeradeOrig_KreisRadius = 9,
  GeradeOrig_KreisPunkt = 10,
  GeradeParallpunkt_KreisRadius = 11,
  GeradeParallpunkt_KreisPunkt = 12,
  GeradeSenkrpunkt_KreisRadius = 13,
  GeradeSenkrpunkt_KreisPunkt = 14,
  Kreis1Radius_Kreis2Radius = 15,
  Kreis1Radius_Kreis2Punkt = 16,
  Kreis1Punkt_Kreis2Radius = 17,
  Kreis2Punkt_Kreis2Punkt = 18,
};

// A Variant result: empty ("no information") or holding a Long.
struct QVVariant {
  bool leer = true;
  std::int32_t wert = 0;

  static QVVariant Leer() { return {}; }
  static QVVariant Long(std::int32_t w) { return {false, w}; }
  bool operator==(const QVVariant&) const = default;
};

// Status of a call that did not complete, carried by QVFehler. The C
// interface hands these values back.
enum class QVStatus : std::int32_t {
  Ok = 0,
  FeldZuKurz = -1,     // an array shorter than the elements the method uses
  AnzahlNegativ = -2,  // a count below 0
  Nullzeiger = -3,     // a missing argument (C interface: a null pointer)
  NichtEndlich = -4,   // a result that is not a finite number
  Intern = -5,         // any other failure
};

class QVFehler : public std::runtime_error {
 public:
  QVFehler(QVStatus status, const std::string& text) : std::runtime_error(text), status_(status) {}
  QVStatus status() const { return status_; }

 private:
  QVStatus status_;
};

// Grades a resection by the result code of the resection routine and its
// second check angle tau2 (gon): -2 -> Fehler_GefaehrlicherKreis, -1 ->
// Fehler_ZweiRichtungenGleich, other negative codes -> Fehler_Allgemein.
// Otherwise the distance g of tau2 from the nearest whole multiple of 200 gon
// (the value tau2 takes on the danger circle) decides: g >= 20 ok, 5 <= g < 20
// Hinweis_GefaehrlicherKreis, g < 5 Fehler_GefaehrlicherKreis.
enmResult RueckwaertsschnittBewerten(Berechnungscode code, double tau2);

// At most this many control points (entries 0 ... 1000).
inline constexpr int kQVMaxPasspunkte = 1001;

// One control point of a control-point file (new-system coordinates).
struct QVPasspunkt {
  std::string pnr;
  double rechts = 0.0, hoch = 0.0, hoehe = 0.0;
  std::string code;
};

class QV {
 public:
  // The first object of the process, or the first after the last was
  // released, reads the INI files (as the program's start does) and starts
  // an empty point store.
  QV();
  // The last object released resets the program's state (point store,
  // options, INI settings, dialog variables, averaging list, EDBS records).
  ~QV();
  QV(const QV&) = delete;
  QV& operator=(const QV&) = delete;

  // --- Line and polar elements, measuring line, polar points --------------
  // A = (dAnfRW, dAnfHW), E = (dEndRW, dEndHW). Results: A = E ->
  // Fehler_AnfangsUndEndpunktGleich where the routine reports it, else ok.

  // Distance check: dEntfGerechnet = |AE|; with dEntfGemessen != 0 also the
  // permitted deviation and the deviation (computed - measured).
  // Fehler_Allgemein when no measured distance was given (0), else ok.
  enmResult Entfernungskontrolle(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                                 double& dEntfGerechnet, double dEntfGemessen = 0.0,
                                 double* dAbweichungZulaessig = nullptr,
                                 double* dAbweichung = nullptr);
  enmResult EntfernungskontrollePnr(const Wert& vPnr1, const Wert& vPnr2, double& dEntfGerechnet,
                                    double dEntfGemessen = 0.0,
                                    double* dAbweichungZulaessig = nullptr,
                                    double* dAbweichung = nullptr);

  // Connection check of the line elements (scale = measured / computed).
  enmResult LinienelementeAnschluss(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                                    double& dEntfGerechnet, double dAnlegemass = 0.0,
                                    double dEndmass = 0.0, double* dAbweichungZulaessig = nullptr,
                                    double* dAbweichung = nullptr, double* dMassstab = nullptr);
  enmResult LinienelementeAnschlussPnr(const Wert& vPnr1, const Wert& vPnr2, double& dEntfGerechnet,
                                       double dAnlegemass = 0.0, double dEndmass = 0.0,
                                       double* dAbweichungZulaessig = nullptr,
                                       double* dAbweichung = nullptr, double* dMassstab = nullptr);

  // Line elements of the point (dLinelRW, dLinelHW) on A -> E: abscissa
  // dLinie and ordinate dSeitwaerts (positive to the right).
  enmResult Linienelemente(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                           double dLinelRW, double dLinelHW, double& dLinie, double& dSeitwaerts);
  enmResult LinienelementePnr(const Wert& vPnr1, const Wert& vPnr2, const Wert& vLinelpnr,
                              double& dLinie, double& dSeitwaerts);

  // Connection of the polar elements (station A, connection point E):
  // distance, the computed direction to E and the bearing A -> E.
  // A = E (no direction): Fehler_AnfangsUndEndpunktGleich, outputs untouched.
  enmResult PolarelementeAnschluss(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                                   double& dEntfGerechnet, double* dAnschlussrichtung = nullptr,
                                   double* dNordrichtungGon = nullptr);
  enmResult PolarelementeAnschlussPnr(const Wert& vPnr1, const Wert& vPnr2, double& dEntfGerechnet,
                                      double* dAnschlussrichtung = nullptr,
                                      double* dNordrichtungGon = nullptr);

  // Polar elements of the point (dPolelRW, dPolelHW) from station A oriented
  // on E: the circle reading dPolelWinkelGon when the reading towards E is
  // dAnschlussrichtungGemessen, the distance dPolelStrecke and the bearing
  // A -> E (dNordrichtung). A = E: Fehler_AnfangsUndEndpunktGleich, outputs
  // untouched.
  enmResult Polarelemente(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                          double dPolelRW, double dPolelHW, double& dPolelWinkelGon,
                          double& dPolelStrecke, double dAnschlussrichtungGemessen = 0.0,
                          double* dNordrichtung = nullptr);
  enmResult PolarelementePnr(const Wert& vPnr1, const Wert& vPnr2, const Wert& vPolelpnr,
                             double& dPolelWinkelGon, double& dPolelStrecke,
                             double dAnschlussrichtungGemessen = 0.0,
                             double* dNordrichtung = nullptr);

  // Connection check of a measuring line (scale = computed / measured).
  // Start = end: Fehler_AnfangsUndEndpunktGleich, outputs untouched.
  enmResult MesslinieAnschluss(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                               double& dEntfGerechnet, double dAnlegemass = 0.0,
                               double dEndmass = 0.0, double* dAbweichungZulaessig = nullptr,
                               double* dAbweichung = nullptr, double* dMassstab = nullptr);
  enmResult MesslinieAnschlussPnr(const Wert& vPnr1, const Wert& vPnr2, double& dEntfGerechnet,
                                  double dAnlegemass = 0.0, double dEndmass = 0.0,
                                  double* dAbweichungZulaessig = nullptr,
                                  double* dAbweichung = nullptr, double* dMassstab = nullptr);

  // New point of a measuring line from its measured abscissa and ordinate.
  // Start = end: Fehler_AnfangsUndEndpunktGleich, the new point untouched.
  enmResult Messlinie(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW, double dLinie,
                      double dSeitwaerts, double& dNeupunktRw, double& dNeupunktHw,
                      double dAnlegemass = 0.0, double dEndmass = 0.0);
  enmResult MessliniePnr(const Wert& vPnr1, const Wert& vPnr2, double dLinie, double dSeitwaerts,
                         double& dNeupunktRw, double& dNeupunktHw, double dAnlegemass = 0.0,
                         double dEndmass = 0.0);

  // Connection check of polar points (scale = computed / measured). A = E
  // (no orientation): Fehler_AnfangsUndEndpunktGleich, outputs untouched.
  enmResult PolarpunktAnschluss(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                                double& dStreckeGerechnet, double dStreckeGemessen = 0.0,
                                double* dNordrichtungGon = nullptr,
                                double* dAbweichungZulaessig = nullptr,
                                double* dAbweichung = nullptr, double* dMassstab = nullptr);
  enmResult PolarpunktAnschlussPnr(const Wert& vPnr1, const Wert& vPnr2, double& dStreckeGerechnet,
                                   double dStreckeGemessen = 0.0,
                                   double* dNordrichtungGon = nullptr,
                                   double* dAbweichungZulaessig = nullptr,
                                   double* dAbweichung = nullptr, double* dMassstab = nullptr);

  // Polar point from station A oriented on E: angle and orientation in gon
  // (clockwise), distance times dMassstab.
  enmResult Polarpunkt(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                       double dWinkelGon, double dStrecke, double& dNeupunktRw, double& dNeupunktHw,
                       double dOrientierungGon = 0.0, double dMassstab = 1.0);
  enmResult PolarpunktPnr(const Wert& vPnr1, const Wert& vPnr2, double dWinkelGon, double dStrecke,
                          double& dNeupunktRw, double& dNeupunktHw, double dOrientierungGon = 0.0,
                          double dMassstab = 1.0);

  // --- Intersections -------------------------------------------------------
  // Angles in gon (100 for a right angle). Results: parallel lines
  // Hinweis_GeradenParallel; a line of two equal points (or a circle with a
  // zero radius or on its own centre) Fehler_AnfangsUndEndpunktGleich; a kind
  // outside the method's range or another failure Fehler_Allgemein; else ok
  // with the routine's number of intersection points in iAnzahlSchnittpunkte
  // (0, 1, 2, or 3 for a line touching the circle).

  enmResult SchnittGeradeGerade(
      double dGerade1RW1, double dGerade1HW1, double dGerade1RW2, double dGerade1HW2,
      double dGerade2RW1, double dGerade2HW1, double dGerade2RW2, double dGerade2HW2,
      double& dSchnittpunktRW, double& dSchnittpunktHW, double* dSchnittwinkelGon = nullptr,
      enmArtGeradenschnitt eSchnittart = enmArtGeradenschnitt::Gerade1Orig_Gerade2Orig,
      double dGerade1Parallenabstand = 0.0, double dGerade2Parallenabstand = 0.0,
      double dGerade1PunktRW = 0.0, double dGerade1PunktHW = 0.0, double dGerade2PunktRW = 0.0,
      double dGerade2PunktHW = 0.0);
  enmResult SchnittGeradeGeradePnr(
      const Wert& vGerade1Pnr1, const Wert& vGerade1Pnr2, const Wert& vGerade2Pnr1,
      const Wert& vGerade2Pnr2, double& dSchnittpunktRW, double& dSchnittpunktHW,
      double* dSchnittwinkelGon = nullptr,
      enmArtGeradenschnitt eSchnittart = enmArtGeradenschnitt::Gerade1Orig_Gerade2Orig,
      double dGerade1Parallenabstand = 0.0, double dGerade2Parallenabstand = 0.0,
      const Wert& vGerade1Pnr = Wert(0), const Wert& vGerade2Pnr = Wert(0));

  enmResult SchnittKreisGerade(
      double dKreisMittelpunktRW, double dKreisMittelpunktHW, double dKreisRadius,
      double dGeradeRW1, double dGeradeHW1, double dGeradeRW2, double dGeradeHW2,
      double& dSchnittpunkt1RW, double& dSchnittpunkt1HW, double& dSchnittpunkt2RW,
      double& dSchnittpunkt2HW, double* dSchnittwinkelGon = nullptr,
      std::int16_t* iAnzahlSchnittpunkte = nullptr,
      enmArtGeradenschnitt eSchnittart = enmArtGeradenschnitt::GeradeOrig_KreisRadius,
      double dGeradeParallenabstand = 0.0, double dKreisPunktRW = 0.0, double dKreisPunktHW = 0.0,
      double dGeradePunktRW = 0.0, double dGeradePunktHW = 0.0);
  enmResult SchnittKreisGeradePnr(
      const Wert& vKreisMittelpunktPnr, double dKreisRadius, const Wert& vGeradePnr1,
      const Wert& vGeradePnr2, double& dSchnittpunkt1RW, double& dSchnittpunkt1HW,
      double& dSchnittpunkt2RW, double& dSchnittpunkt2HW, double* dSchnittwinkelGon = nullptr,
      std::int16_t* iAnzahlSchnittpunkte = nullptr,
      enmArtGeradenschnitt eSchnittart = enmArtGeradenschnitt::GeradeOrig_KreisRadius,
      double dGeradeParallenabstand = 0.0, const Wert& vKreisPunktPnr = Wert(),
      const Wert& vGeradePunktPnr = Wert());

  enmResult SchnittKreisKreis(
      double dKreis1MittelpunktRW, double dKreis1MittelpunktHW, double dKreis1Radius,
      double dKreis2MittelpunktRW, double dKreis2MittelpunktHW, double dKreis2Radius,
      double& dSchnittpunkt1RW, double& dSchnittpunkt1HW, double& dSchnittpunkt2RW,
      double& dSchnittpunkt2HW, double* dSchnittwinkelGon = nullptr,
      std::int16_t* iAnzahlSchnittpunkte = nullptr,
      enmArtGeradenschnitt eSchnittart = enmArtGeradenschnitt::Kreis1Radius_Kreis2Radius,
      double dKreis1PunktRW = 0.0, double dKreis1PunktHW = 0.0, double dKreis2PunktRW = 0.0,
      double dKreis2PunktHW = 0.0);
  enmResult SchnittKreisKreisPnr(
      const Wert& vKreis1MittelPnr, double dKreis1Radius, const Wert& vKreis2MittelPnr,
      double dKreis2Radius, double& dSchnittpunkt1RW, double& dSchnittpunkt1HW,
      double& dSchnittpunkt2RW, double& dSchnittpunkt2HW, double* dSchnittwinkelGon = nullptr,
      std::int16_t* iAnzahlSchnittpunkte = nullptr,
      enmArtGeradenschnitt eSchnittart = enmArtGeradenschnitt::Kreis1Radius_Kreis2Radius,
      const Wert& vKreis1Pnr = Wert(), const Wert& vKreis2Pnr = Wert());

  // --- Area, best fit, free stationing, resection, forward intersection ----

  // Area of the polygon of n points whose side i (point i -> i + 1, the
  // last back to point 0) is an arc of radius dRadius(i) (0 straight; the
  // sign says whether the segment is added or subtracted). Fehler_Allgemein
  // when an arc is impossible.
  enmResult Flaechenberechnung(std::span<const double> dPunktRW, std::span<const double> dPunktHW,
                               std::span<const double> dRadius, std::int32_t lPunktanzahl,
                               double& dFlaeche, double* dUmring = nullptr,
                               double* dBogenflaeche = nullptr);
  enmResult FlaechenberechnungPnr(std::span<const Wert> vPunktPnr, std::span<const double> dRadius,
                                  std::int32_t lPunktanzahl, double& dFlaeche,
                                  double* dUmring = nullptr, double* dBogenflaeche = nullptr);

  // Best-fit line: its start and end point. Variant Long 1 when it cannot be
  // formed (no points, one point, identical points), else Long 0.
  QVVariant AusgleichendeGerade(std::span<const double> dPunktRW, std::span<const double> dPunktHW,
                                std::int32_t lPunktanzahl, double& AusgleichendeGeradeAnfRW,
                                double& AusgleichendeGeradeAnfHW, double& AusgleichendeGeradeEndRW,
                                double& AusgleichendeGeradeEndHW);
  enmResult AusgleichendeGeradePnr(std::span<const Wert> vPunktPnr, std::int32_t lPunktanzahl,
                                   double& AusgleichendeGeradeAnfRW,
                                   double& AusgleichendeGeradeAnfHW,
                                   double& AusgleichendeGeradeEndRW,
                                   double& AusgleichendeGeradeEndHW);

  // Best-fit circle (3 to 201 points).
  enmResult AusgleichenderKreis(std::span<const double> dPunktRW, std::span<const double> dPunktHW,
                                std::int32_t lPunktanzahl,
                                double& dAusgleichenderKreisMittelpunktRW,
                                double& AusgleichenderKreisMittelpunktHW,
                                double& dAusgleichenderKreisRadius);
  enmResult AusgleichenderKreisPnr(std::span<const Wert> vPunktPnr, std::int32_t lPunktanzahl,
                                   double& dAusgleichenderKreisMittelpunktRW,
                                   double& AusgleichenderKreisMittelpunktHW,
                                   double& dAusgleichenderKreisRadius);

  // Free stationing from n targets (directions, zenith angles, slope
  // distances and known coordinates): the station, residuals per target,
  // scale (1 for the congruent fit, bTransformationsartHelmert false),
  // orientation and the standard deviations MK, ML. Fehler_Allgemein when the
  // fit fails (the residual arrays stay as they were).
  enmResult FreieStationierung(std::span<const double> dPunktRW, std::span<const double> dPunktHW,
                               std::span<const double> dRichtungGon, std::span<const double> dVkgon,
                               std::span<const double> dStrecke, std::int32_t lPunktanzahl,
                               double& dStandPunktRW, double& dStandPunktHW,
                               bool bTransformationsartHelmert, std::span<double> dVRechts,
                               std::span<double> dVHoch, std::span<double> dWL,
                               double* dMassstab = nullptr, double* dEpsilonGon = nullptr,
                               double* dStandardabwMK = nullptr, double* FStandardabwML = nullptr);
  enmResult FreieStationierungPnr(std::span<const Wert> vPunktPnr,
                                  std::span<const double> dRichtungGon,
                                  std::span<const double> dVkgon, std::span<const double> dStrecke,
                                  std::int32_t lPunktanzahl, double& dStandPunktRW,
                                  double& dStandPunktHW, bool bTransformationsartHelmert,
                                  std::span<double> dVRechts, std::span<double> dVHoch,
                                  std::span<double> dWL, double* dMassstab = nullptr,
                                  double* dEpsilonGon = nullptr, double* dStandardabwMK = nullptr,
                                  double* FStandardabwML = nullptr);
  // A detail point from the station; always an empty Variant.
  QVVariant FreieStationierungKleinpunkt(double dStandPunktRW, double dStandPunktHW,
                                         double dEpsilonGon, double dMassstab, double dRichtungGon,
                                         double dStrecke, double dVkgon, double& dKleinpunktRW,
                                         double& dKleinpunktHW);

  // Resection from three known points and the directions measured to them
  // (Collins, or Cassini when bCassini), graded by RueckwaertsschnittBewerten.
  // Two of the points on one spot (the same point given twice) determine no
  // new point: Fehler_Allgemein, nothing written.
  enmResult Rueckwaertsschnitt(double dPunkt1RW, double dPunkt1HW, double dPunkt1RichtungGon,
                               double dPunkt2RW, double dPunkt2HW, double dPunkt2RichtungGon,
                               double dPunkt3RW, double dPunkt3HW, double dPunkt3RichtungGon,
                               bool bCassini, double& dNeupunktRw, double& dNeupunktHw,
                               double* dTauGon1 = nullptr, double* dTauGon2 = nullptr);
  enmResult RueckwaertsschnittPnr(const Wert& vPunkt1Pnr, double dPunkt1RichtungGon,
                                  const Wert& vPunkt2Pnr, double dPunkt2RichtungGon,
                                  const Wert& vPunkt3Pnr, double dPunkt3RichtungGon, bool bCassini,
                                  double& dNeupunktRw, double& dNeupunktHw,
                                  double* dTauGon1 = nullptr, double* dTauGon2 = nullptr);

  // Forward intersection in the plane from two stations, each oriented by
  // its reading to a far point. Fehler_Allgemein, nothing written, when the
  // rays are parallel, a station is its own far point (a bearing without
  // direction) or both stations are one point. A far point may be the other
  // station, and both may sight one far point.
  enmResult VorwaertsschnittEbene(double dStandPunkt1RW, double dStandPunkt1HW,
                                  double dFernPunkt1RW, double dFernPunkt1HW,
                                  double dFernPunkt1RichtungGon, double dNeuPunktRichtung1Gon,
                                  double dStandPunkt2RW, double dStandPunkt2HW,
                                  double dFernPunkt2RW, double dFernPunkt2HW,
                                  double dFernPunkt2RichtungGon, double dNeuPunktRichtung2Gon,
                                  double& dNeupunktRw, double& dNeupunktHw,
                                  double* dTauGon = nullptr);
  enmResult VorwaertsschnittEbenePnr(const Wert& vStandPunkt1Pnr, const Wert& vFernPunkt1Pnr,
                                     double dFernPunkt1RichtungGon, double dNeuPunktRichtung1Gon,
                                     const Wert& vStandPunkt2Pnr, const Wert& vFernPunkt2Pnr,
                                     double dFernPunkt2RichtungGon, double dNeuPunktRichtung2Gon,
                                     double& dNeupunktRw, double& dNeupunktHw,
                                     double* dTauGon = nullptr);

  // --- Coordinate conversions ---------------------------------------------
  // Gauss-Krüger on Bessel 1841 (3-degree strips), UTM on GRS80. Degrees,
  // minutes, seconds: whole degrees and minutes, seconds with decimals; into
  // decimal degrees each part adds with its own sign. Every method returns an
  // empty Variant except KonvertierungGKNachGeographischGMS (Long 0). Inputs
  // that give no finite result (a longitude beyond +-360 degrees, a latitude
  // beyond the pole, NaN) end with QVFehler NichtEndlich, nothing written.

  QVVariant KonvertierungGeographischNachGK(double dGeographischeLaengeGrad,
                                            double dGeographischeBreiteGrad, double& dGKRechtswert,
                                            double& dGKHochwert);
  QVVariant KonvertierungGeographischGMSNachGK(std::int32_t lGeographischeLaengeGrad,
                                               std::int32_t lGeographischeLaengeMinute,
                                               double dGeographischeLaengeSekunde,
                                               std::int32_t lGeographischeBreiteGrad,
                                               std::int32_t lGeographischeBreiteMinute,
                                               double dGeographischeBreiteSekunde,
                                               double& dGKRechtswert, double& dGKHochwert);
  QVVariant KonvertierungGKNachGeographisch(double dGKRechtswert, double dGKHochwert,
                                            double& dGeographischeLaenge,
                                            double& dGeographischeBreite);
  // Degrees, minutes, seconds of a negative angle carry the sign on their
  // first part that is not zero (-7.25 gives -7, 15, 0; -0.25 gives 0, -15, 0).
  QVVariant KonvertierungGKNachGeographischGMS(double dGKRechtswert, double dGKHochwert,
                                               std::int32_t& lGeographischeLaengeGrad,
                                               std::int32_t& lGeographischeLaengeMinuten,
                                               double& dGeographischeLaengeSekunden,
                                               std::int32_t& lGeographischeBreiteGrad,
                                               std::int32_t& lGeographischeBreiteMinuten,
                                               double& dGeographischeBreiteSekunden);
  QVVariant KonvertierungUTMNachGeographisch(double dEasting, double dNorthing, std::int32_t lZone,
                                             double& dGeographischeLaengeGrad,
                                             double& dGeographischeBreiteGrad);
  QVVariant KonvertierungUTMNachGeographischGMS(
      double dEasting, double dNorthing, std::int32_t lZone, std::int32_t& lGeographischeLaengeGrad,
      std::int32_t& lGeographischeLaengeMinuten, double& dGeographischeLaengeSekunden,
      std::int32_t& lGeographischeBreiteGrad, std::int32_t& lGeographischeBreiteMinuten,
      double& dGeographischeBreiteSekunden);
  // lZone is an output: the whole number nearest to (L + 3) / 6 + 30, ties to
  // even (6 degrees and 12 degrees both give 32), whatever was passed in.
  QVVariant KonvertierungGeographischNachUTM(double dGeographischeLaengeGrad,
                                             double dGeographischeBreiteGrad, std::int32_t& lZone,
                                             double& dEasting, double& dNorthing);
  QVVariant KonvertierungGeographischGMSNachUTM(
      std::int32_t lGeographischeLaengeGrad, std::int32_t lGeographischeLaengeMinute,
      double dGeographischeLaengeSekunde, std::int32_t lGeographischeBreiteGrad,
      std::int32_t lGeographischeBreiteMinute, double dGeographischeBreiteSekunde,
      std::int32_t& lZone, double& dEasting, double& dNorthing);

  // --- Helmert and affine transformations ----------------------------------
  // Helmert: Y = a y + b x, X = a x - b y on coordinates reduced to the
  // centroids of the control points. Affine: HW' = A10 + A11 HW + A12 RW,
  // RW' = A20 + A21 HW + A22 RW. Rotation angles in gon. The methods with the
  // maximum-distance test (dMaximalerAbstand, the radius of the control-point
  // field) report a point outside it by
  // Hinweis_PunktAusserhalbDesPasspunktfeldes; the point is transformed all
  // the same.

  enmResult HelmertTransformationParameter(
      std::span<const double> dPasspunktAltesSystemRW,
      std::span<const double> dPasspunktAltesSystemHW,
      std::span<const double> dPasspunktNeuesSystemRW,
      std::span<const double> dPasspunktNeuesSystemHW, std::int32_t lPunktanzahl,
      bool bMasstabaenderungZulaessig, double& dSchwerpunktAltesSystemRW,
      double& dSchwerpunktAltesSystemHW, double& dSchwerpunktNeuesSystemRW,
      double& dSchwerpunktNeuesSystemHW, double& ParamA, double& ParamB,
      std::span<double> dRestklaffeVY, std::span<double> dRestklaffeVX,
      std::span<double> dLinieareAbweichungWL, double* dMaximalerAbstand = nullptr,
      double* dMassstab = nullptr, double* dDrehwinkelGon = nullptr);
  // The control points from a control-point file (first parameter) and, for
  // the old system, the points of the same numbers in the point store.
  enmResult HelmertTransformationParameterPasspunktdatei(
      const std::string& strKoordinatendateiName, bool bMasstabaenderungZulaessig,
      double& dSchwerpunktAltesSystemRW, double& dSchwerpunktAltesSystemHW,
      double& dSchwerpunktNeuesSystemRW, double& dSchwerpunktNeuesSystemHW, double& dParamA,
      double& dParamB, std::span<double> dRestklaffeVY, std::span<double> dRestklaffeVX,
      std::span<double> dLinieareAbweichungWL, double* dMaximalerAbstand = nullptr,
      double* dMassstab = nullptr, double* dDrehwinkelGon = nullptr);
  enmResult HelmertTransformationNeupunktSigmamax(
      double dNeupunktAltesSystemRW, double dNeupunktAltesSystemHW, double& dNeupunktNeuesSystemRW,
      double& dNeupunktNeuesSystemHW, double dSchwerpunktAltesSystemRW,
      double dSchwerpunktAltesSystemHW, double dSchwerpunktNeuesSystemRW,
      double dSchwerpunktNeuesSystemHW, double ParamA, double ParamB, double dMaximalerAbstand);
  enmResult HelmertTransformationNeupunkt(
      double dNeupunktAltesSystemRW, double dNeupunktAltesSystemHW, double& dNeupunktNeuesSystemRW,
      double& dNeupunktNeuesSystemHW, double dSchwerpunktAltesSystemRW,
      double dSchwerpunktAltesSystemHW, double dSchwerpunktNeuesSystemRW,
      double dSchwerpunktNeuesSystemHW, double ParamA, double ParamB);
  // Every point of the store in place (Rechtswert and Hochwert only).
  enmResult HelmertTransformationAlleKoordinaten(double dSchwerpunktAltesSystemRW,
                                                 double dSchwerpunktAltesSystemHW,
                                                 double dSchwerpunktNeuesSystemRW,
                                                 double dSchwerpunktNeuesSystemHW, double ParamA,
                                                 double ParamB, double dMaximalerAbstand);
  // Reads the coordinate file (the old system), fits the parameters to the
  // control-point file, transforms every point and writes the new file with
  // lNachkomma decimals. Result: ok; Hinweis_PunktAusserhalbDesPasspunktfeldes
  // when a point lies outside the control-point field; Fehler_DateiNichtVorhanden
  // when a file cannot be read or the transformed file cannot be written (its
  // old content kept); Fehler_ZuweningePunkte; or the parameter method's code.
  enmResult HelmertTransformationKoordinatendateiPasspunktdatei(
      const std::string& strKoordinatendateiName, const std::string& strPasspunktdateiName,
      const std::string& strTransformiertedateiName, std::int32_t lNachkomma = 3);

  enmResult AffinTransformationParameter(
      std::span<const double> dPasspunktAltesSystemRW,
      std::span<const double> dPasspunktAltesSystemHW,
      std::span<const double> dPasspunktNeuesSystemRW,
      std::span<const double> dPasspunktNeuesSystemHW, std::int32_t lPunktanzahl,
      double& dSchwerpunktAltesSystemRW, double& dSchwerpunktAltesSystemHW,
      double& dSchwerpunktNeuesSystemRW, double& dSchwerpunktNeuesSystemHW, double& dParamA10,
      double& dParamA11, double& dParamA12, double& dParamA20, double& dParamA21, double& dParamA22,
      std::span<double> dRestklaffeVY, std::span<double> dRestklaffeVX,
      std::span<double> dLinieareAbweichungWL, double* dMaximalerAbstand = nullptr,
      double* dMassstab1 = nullptr, double* dMassstab2 = nullptr, double* dDrehwinkel1Gon = nullptr,
      double* dDrehwinkel2Gon = nullptr);
  enmResult AffinTransformationParameterPasspunktdatei(
      const std::string& strKoordinatendateiName, double& dSchwerpunktAltesSystemRW,
      double& dSchwerpunktAltesSystemHW, double& dSchwerpunktNeuesSystemRW,
      double& dSchwerpunktNeuesSystemHW, double& dParamA10, double& dParamA11, double& dParamA12,
      double& dParamA20, double& dParamA21, double& dParamA22, std::span<double> dRestklaffeVY,
      std::span<double> dRestklaffeVX, std::span<double> dLinieareAbweichungWL,
      double* dMaximalerAbstand = nullptr, double* dMassstab1 = nullptr,
      double* dMassstab2 = nullptr, double* dDrehwinkel1Gon = nullptr,
      double* dDrehwinkel2Gon = nullptr);
  enmResult AffinTransformationNeupunktSigmamax(
      double dNeupunktAltesSystemRW, double dNeupunktAltesSystemHW, double& dNeupunktNeuesSystemRW,
      double& dNeupunktNeuesSystemHW, double dSchwerpunktAltesSystemRW,
      double dSchwerpunktAltesSystemHW, double ParamA10, double ParamA11, double ParamA12,
      double ParamA20, double ParamA21, double ParamA22, double dMaximalerAbstand);
  enmResult AffinTransformationNeupunkt(double dNeupunktAltesSystemRW,
                                        double dNeupunktAltesSystemHW,
                                        double& dNeupunktNeuesSystemRW,
                                        double& dNeupunktNeuesSystemHW, double ParamA10,
                                        double ParamA11, double ParamA12, double ParamA20,
                                        double ParamA21, double ParamA22);
  enmResult AffinTransformationAlleKoordinatenSigmamax(double dSchwerpunktAltesSystemRW,
                                                       double dSchwerpunktAltesSystemHW,
                                                       double ParamA10, double ParamA11,
                                                       double ParamA12, double ParamA20,
                                                       double ParamA21, double ParamA22,
                                                       double dMaximalerAbstand);
  enmResult AffinTransformationAlleKoordinaten(double ParamA10, double ParamA11, double ParamA12,
                                               double ParamA20, double ParamA21, double ParamA22);
  // As the Helmert chain, with the affine parameters and no distance test.
  enmResult AffinTransformationKoordinatendateiPasspunktdatei(
      const std::string& strKoordinatendateiName, const std::string& strPasspunktdateiName,
      const std::string& strTransformiertedateiName, std::int32_t lNachkomma = 3);

  // --- Circle through three points -----------------------------------------
  // Centre, radius (to the first point) and the angle output of the routine
  // in gon. Variant Long 1 when the points are collinear or coincide, else
  // Long 0; the twin gives Long 6 for a missing point.
  QVVariant KreisMittelpunkt(double dBogenpunkt1RW, double dBogenpunkt1HW, double dBogenpunkt2RW,
                             double dBogenpunkt2HW, double dBogenpunkt3RW, double dBogenpunkt3HW,
                             double& dMittelpunktRW, double& dMittelpunkt3HW,
                             double* dRadius = nullptr, double* dSchnittwinkelGon = nullptr);
  QVVariant KreisMittelpunktPnr(const Wert& vBogenpunkt1Pnr, const Wert& vBogenpunkt2Pnr,
                                const Wert& vBogenpunkt3Pnr, double& dMittelpunktRW,
                                double& dMittelpunktHW, double* dRadius = nullptr,
                                double* dSchnittwinkelGon = nullptr);

  // --- Coordinate files ------------------------------------------------------
  // Reads a KOR file into the point store (replacing it). The number of
  // points in the store afterwards, or -1 (the file is missing, cannot be
  // read or is no text file; the store then stays as it was).
  std::int32_t KoordinatendateiLesen(const std::string& strKoordinatendateiName);
  // Writes the point store as a KOR file with lNachkomma decimals (0 ... 30),
  // which stay in force for later writes of the program. Atomic: a value
  // that does not fit its field, a file that cannot be written or a
  // lNachkomma outside 0 ... 30 gives -1 with the target unchanged (and, for
  // the last, the decimals unchanged). The number of lines written, or -1.
  std::int32_t KoordinatendateiSchreiben(const std::string& strKoordinatendateiName,
                                         std::int32_t lNachkomma = 3);

  // Reads a control-point file (KOR layout, any line end) into the
  // object's control-point store from entry 0: the number of records (an
  // empty line is a record with an empty point number; at most the first
  // 1001 are kept), or -1 when the file is missing or cannot be read.
  std::int32_t PasspunktdateiEinlesen(const std::string& name);
  const std::array<QVPasspunkt, kQVMaxPasspunkte>& Passpunkte() const { return *passpunkte_; }

  // What the last call would have shown in message boxes, oldest first.
  const std::vector<MeldungsAufruf>& Meldungen() const { return meldungen_; }

 private:
  friend class QVAufruf;
  // The control-point parameters of both transformations from a file.
  template <class Rechnen>
  enmResult PasspunkteAnwenden(const std::string& datei, Rechnen rechnen);

  std::unique_ptr<std::array<QVPasspunkt, kQVMaxPasspunkte>> passpunkte_;
  std::vector<MeldungsAufruf> meldungen_;
  int tiefe_ = 0;                    // nesting depth of calls (twins call methods)
  std::size_t meldungenAnfang_ = 0;  // size of MeldungsProtokoll() when the call began
};

// Program-wide state of the automation: whether the first object has read
// the INI files and started the point store, and how many objects live.
struct AutomationZustand {
  bool gestartet = false;
  int objekte = 0;
};
AutomationZustand& Automation();
void AutomationZustandZuruecksetzen();
