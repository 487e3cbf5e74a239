#pragma once
// The computations of the transformation window (QxHelmertForm), free of the
// window: its state, the candidate rows and the control-point list, the
// Helmert and the affine fit with their report, and the passes that move
// every point of the store into the new system.
//
// Systems: the old system is the point store, the new system the
// Paßpunktdatei. Rechtswert (KorRechts) plays y, Hochwert (KorHoch) x in both;
// in the new system the same columns are called Y and X. Coordinates in
// metres, angles in degrees (0 <= angle < 360; shown in gon). Heights are
// never transformed. Residuals are given minus transformed.
//
// Helmert model, reduced to the reference points (the centroids of the
// control points, or a fixed point): Y = a*y + b*x, X = a*x - b*y, scale
// M = sqrt(a^2 + b^2), rotation eps with a = M cos eps, b = M sin eps.
// Affine model, unreduced: X = a10 + a11*x + a12*y, Y = a20 + a21*x + a22*y.
//
// The fits are composed from the geodetic core (geodesy/
// BerechnungsmodulHelmertAffin.h): no limit of control points below the
// window's 10000. They write their report (protokoll/DruckHelmert.h) only on a
// reported run (ersterSchritt false) into the given Protokoll file; messages go
// through Meldung().
#include <string>
#include <vector>

#include "store/Zustand.h"

// The window's state (all of it lives as long as the window).
struct Helmertzustand {
  // New system: the Paßpunktdatei, ordered by point number.
  std::vector<std::string> HelmertNeuPnr;
  std::vector<double> HelmertNeuRechts, HelmertNeuHoch, HelmertNeuHoehe;
  std::vector<std::string> HelmertNeuSymbol;
  std::vector<Punktattribute> HelmertNeuAttribute;
  long HelmertNeuAnzahl = 0;
  std::string HelmertNeuDateiname;

  // Candidate rows: points of the Paßpunktdatei whose number is in the store.
  std::vector<int> HelmertGitterGueltig;       // 1 used ("Ja"), 0 not ("Nein")
  std::vector<std::string> HelmertGitterPnr;   // the number as the store holds it
  std::vector<double> HelmertGitterAltRechts, HelmertGitterAltHoch;
  std::vector<double> HelmertGitterNeuRechts, HelmertGitterNeuHoch;
  int HelmertGitterAnzahl = 0;

  // Control-point list: the used rows found in both systems, in row order.
  std::vector<std::string> HelmertPassPnr;
  std::vector<double> HelmertPassAltRechts, HelmertPassAltHoch;
  std::vector<double> HelmertPassNeuRechts, HelmertPassNeuHoch;
  std::vector<double> HelmertPassVY, HelmertPassVX, HelmertPassWL;
  int HelmertPassAnzahl = 0;

  // Results and options.
  std::string HelmertArt = "H";  // "H" or "A": the kind of the last run
  int HelmertMassstabFrei = 1;   // 0: the scale is fixed to 1 ("M=1")
  double HelmertSchwerpunktAltRechts = 0, HelmertSchwerpunktAltHoch = 0;
  double HelmertSchwerpunktNeuRechts = 0, HelmertSchwerpunktNeuHoch = 0;
  double HelmertParamA = 0, HelmertParamB = 0;
  // Largest distance of a control point from the old reference point.
  double HelmertFeldradius = 0;
  double HelmertMassstab = 0;
  double HelmertDrehwinkel = 0;  // degrees
  std::string HelmertFixpunktPnr;
  int HelmertFixpunktAktiv = 0;
  double HelmertFixpunktAltRechts = 0, HelmertFixpunktAltHoch = 0;
  double HelmertFixpunktNeuRechts = 0, HelmertFixpunktNeuHoch = 0;
  // 0: the next start computes and shows; 1: it reports and transforms.
  int HelmertStufe = 0;
};

// What the affine fit hands back (not window state).
struct Affinergebnis {
  double HelmertA10 = 0, HelmertA11 = 0, HelmertA12 = 0;
  double HelmertA20 = 0, HelmertA21 = 0, HelmertA22 = 0;
  double HelmertM1 = 0, HelmertM2 = 0;
  double HelmertEpsilon1 = 0, HelmertEpsilon2 = 0;  // degrees
  int kollinear = 0;
};

// Reads the Paßpunktdatei (DateiPunktlisteLesen, at most 10000 points, its
// messages) into the new-system lists and orders them with their attribute
// records by point number (KorListeSortieren). A file that cannot be read
// leaves the lists empty.
void HelmertNeuesSystemLesen(Helmertzustand& z, const std::string& datei);

// The candidate rows from scratch: one row per point of the new-system list
// whose number the store holds (KorIndex, trimmed compare), all used, with
// the number as the store holds it.
void HelmertDoppelpass(Helmertzustand& z);

// Refreshes the coordinates of every candidate row and compacts the used rows
// into the control-point list. A number missing from the store opens the
// single-point input (KorFind); a row found in only one system is skipped (the
// new system is searched by the exact number text of the store). A number the
// Paßpunktdatei names more than once gives a row per entry: the k-th row of
// that number takes the k-th entry, so each pair enters the fit once with its
// own values (a row beyond the file's entries is skipped).
void HelmertPasspCopy(Helmertzustand& z);

// The Helmert fit of the control-point list (reference points, field radius,
// a, b, M, eps, residuals). 0, or -1 after its message (fewer than two control
// points; the control points at the reference point; the new control points
// at one point, scale 0); a run with -1 writes nothing and leaves the residuals
// as they were. With two control points and a free scale the residuals are 0;
// with the scale fixed to 1 they are the real ones. Reported run: the report
// blocks of the fit and the new page for the point lines.
int HelmertHelmert(Helmertzustand& z, const std::string& protokoll, bool ersterSchritt);

// The affine fit through the centroids. 0, or -1 (fewer than two control
// points: message; control points on one line, two included: the message
// "Keine Berechnung, Paßpunkte liegen auf einer Geraden !" and on a reported
// run the Protokoll line and a form feed).
int HelmertAffin(Helmertzustand& z, Affinergebnis& e, const std::string& protokoll,
                 bool ersterSchritt);

// One point by the Helmert parameters of the state; true when it lies outside
// the control-point field (farther from the old reference point than the
// field radius; on the radius is inside).
bool HelmertNeupunkt(const Helmertzustand& z, double rechts, double hoch, double& y, double& x);
// One point by the affine parameters (distance from the old centroid).
bool HelmertAffinneupunkt(const Helmertzustand& z, const Affinergebnis& e, double rechts,
                          double hoch, double& y, double& x);
// The correction of a transformed point (Y, X) by the control-point residuals,
// weighted 1/s^2 by its distance s to each control point's given new
// coordinates (s = 0 counts as 0.001 m).
void HelmertAnpassung(const Helmertzustand& z, double y, double x, double& dy, double& dx);

// The new coordinates of every store point, formed before anything moves.
struct HelmertNeukoordinaten {
  std::vector<double> rechts, hoch;  // transformed
  std::vector<char> ausserhalb;      // outside the control-point field
  std::vector<double> dy, dx;        // corrections of the Koordinatenanpassung (or empty)
};
// By the Helmert parameters (affin null) or the affine ones; with anpassung
// the corrections too. false (message, nothing formed for use) when a result
// is not a finite number.
bool HelmertNeukoordinatenBilden(const Helmertzustand& z, const Affinergebnis* affin,
                                 bool anpassung, HelmertNeukoordinaten& neu);

// The passes over the store, in store order: KorRechts and KorHoch of every
// slot take the transformed coordinates (nothing else of a point changes), one
// report line per point (kind "H" / "A"; the affine pass ends with a form
// feed); KoordinatenGeaendert is set.
void HelmertHelmertneukor(const Helmertzustand& z, const HelmertNeukoordinaten& neu,
                          const std::string& protokoll);
void HelmertAffinneukor(const Helmertzustand& z, const HelmertNeukoordinaten& neu,
                        const std::string& protokoll);
// The Koordinatenanpassung after a pass: every point + its correction, one
// report line per adapted point.
void HelmertHelmertanpass(const Helmertzustand& z, const HelmertNeukoordinaten& neu,
                          const std::string& protokoll);
