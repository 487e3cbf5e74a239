#pragma once
// QxDruckHelmertmodul: the report of the Helmert and the affine transformation
// in the Protokoll file.
//
// Unlike the record writers (DruckErgebnis.h) this report has its own boxed
// page header in four kinds, its own blocks and its own line accounting; it
// shares with the Protokoll engine (Druckmodul.h) only the line writer
// DruckZeile, the frame of the header box and the page state
// (DruckZeilenzaehler, DruckSeitennummer), which it continues as they stand.
// There is no Einzelprotokoll copy.
//
// Every operation takes the Protokoll file name (the caller passes
// ProtokollDateiname); an empty name makes it do nothing at all (no lines,
// no counting). Each opens the file for appending, writes its lines and
// closes it again; a write failure is told by the engine and the
// operation answers DruckStatus::Schreibfehler.
//
// Header kinds: "H" Helmert and "A" affine with the point heading (two
// lines), "HA" and "AA" with the residual heading (one line). "H" and "HA"
// are the Helmert family; every other kind is affine when a page break
// chooses the next header.
//
// Line accounting: DruckHelmertZeilenvorschub adds 2 to the counter before a
// block (whatever its size) and breaks the page when the counter is then
// above 50. A new page (DruckHelmertNeueSeiteHelmert / ...Affin) is a form
// feed (no line end: the page starts with 12, 13, 10), the counter 1, the
// header of kind "H" / "A" showing the page number held before, and only then
// the page number + 1. A residual page (DruckHelmertSeiteAbweichungen...)
// repeats the current page number.
//
// Number fields: Z(w,d) = BibFormatZahl(value, w, d) (w + d + 1 characters,
// "*" on overflow), B3(x) = BibFormatBisDreiNachkomma (12 characters), P(pnr)
// = BibFormatPunktnummer (8 characters). Coordinates in metres; angles are
// handed in degrees and printed in gon (value / 0.9).
//
// Sequence of a report (the window's fits and store pass call these):
//   Helmert: KopfHelmert, Passpunktliste("H"), Parameter; two control points:
//   Streckenprobe and nothing more; else one MarkeVY("H") per control point,
//   Genauigkeit, DruckSeitennummer + 1, NeueSeiteHelmert.
//   Affine: KopfAffin, Passpunktliste("A"), AffinParameter, with n > 3 one
//   MarkeVY("A") per control point, AffinGenauigkeit, DruckSeitennummer + 1,
//   NeueSeiteAffin (collinear points: Kollinear and Seitenvorschub only).
//   Store pass: one Punktzeile per point in store order; the affine pass ends
//   with Seitenvorschub.
#include <string>
#include <unordered_map>
#include <vector>

#include "protokoll/Druckmodul.h"

// The control-point numbers of a report, looked up by their exact text: the
// point lines mark control points "Passp.", the adaptation lines number them.
class DruckHelmertPasspunkte {
 public:
  // The first n numbers of the list (n beyond the list counts its entries).
  DruckHelmertPasspunkte(const std::vector<std::string>& pnr, int n);
  // Position (0-based) of the first control point with exactly this number,
  // or -1.
  int Index(const std::string& pnr) const;

 private:
  std::unordered_map<std::string, int> index_;
};

// The page header of a kind:
//   (empty line)
//         ------------------------------------------------------------------------
//         |Quorvane                                           dd.mm.yyyy   hh:mm |
//         |                                                                      |
//         |<title>          (<BerNr>)                                 Seite  1|
//         ------------------------------------------------------------------------
//         <Rissbezeichnung, or empty>
//   the heading of the kind, an empty line; then DruckHelmertZeilenvorschub with
//   the kind (+2). The title is RechenTitel without "VR nn.nn "; "(BerNr)" and the
//   Rissbezeichnung only with OptRissabfrage. No form feed, no counter reset.
DruckStatus DruckHelmertSeitenkopf(const std::string& datei, const std::string& art);
DruckStatus DruckHelmertKopfHelmert(const std::string& datei);
DruckStatus DruckHelmertKopfAffin(const std::string& datei);

// Counter + 2; above 50: `f` closed, a new page of the kind's family, counter 1,
// `f` opened again on the new page.
void DruckHelmertZeilenvorschub(const std::string& datei, DruckDatei& f, const std::string& art);

// Form feed, counter 1, header "H" / "A", then DruckSeitennummer + 1.
DruckStatus DruckHelmertNeueSeiteHelmert(const std::string& datei);
DruckStatus DruckHelmertNeueSeiteAffin(const std::string& datei);
// Form feed, counter 1, header "HA" / "AA"; the page number stays.
DruckStatus DruckHelmertSeiteAbweichungenHelmert(const std::string& datei);
DruckStatus DruckHelmertSeiteAbweichungenAffin(const std::string& datei);
// Form feed, counter 1; no header.
DruckStatus DruckHelmertSeitenvorschub(const std::string& datei);

// Per control point i: accounting, then
//   "    " B3(new Rechts) " " B3(new Hoch) " " B3(old Rechts) " " B3(old Hoch) "   " P(pnr)
// followed by "    Fixpunkt" when the number equals `fixpunkt`, else "    P" and i + 1
// (its last digit below 10, its last two digits from 10 on); then an empty line.
// The lists are in the order number, old Rechts, old Hoch, new Rechts, new Hoch; the
// line shows the new system first. `fixpunkt` "" for none.
DruckStatus DruckHelmertPasspunktliste(const std::vector<std::string>& pnr,
                                       const std::vector<double>& altRechts,
                                       const std::vector<double>& altHoch,
                                       const std::vector<double>& neuRechts,
                                       const std::vector<double>& neuHoch, int n,
                                       const std::string& fixpunkt, const std::string& datei,
                                       const std::string& art);

// The Helmert parameter block (scale M, rotation epsilon in degrees, a, b, the
// two reference points; "(gesetzt)" under M when massstabFrei is 0; with
// zweiPunkte 1 the line "*** Transformation ueber Rechenachse ***" first and no
// residual heading at the end).
DruckStatus DruckHelmertParameter(double a, double b, double massstab, double epsilon,
                                  double altRechts, double altHoch, double neuRechts,
                                  double neuHoch, const std::string& datei, int massstabFrei,
                                  int zweiPunkte);

// The affine parameter block (M1/epsilon1 of the X axis, M2/epsilon2 of the Y axis,
// the six parameters, the centroids, the residual heading).
DruckStatus DruckHelmertAffinParameter(double a11, double a12, double a10, double a21,
                                       double a22, double a20, double m1, double epsilon1,
                                       double m2, double epsilon2, double altRechts,
                                       double altHoch, double neuRechts, double neuHoch,
                                       const std::string& datei);

// One residual line, no accounting before it:
//   "    " Z(vY,7,3) "    " Z(vX,7,3) "  " Z(WL,7,3) 13 blanks P(pnr)
// then "  ***VY>1.5MK" when |vY| > |1.5 MK| and "  ***VX>1.5MK" likewise (whatever
// Warnstufe says), a line end and an empty line; counter + 2; above 50 a residual
// page of the kind's family.
DruckStatus DruckHelmertMarkeVY(double vy, double vx, double wl, const std::string& pnr, double mk,
                                const std::string& datei, const std::string& art);

// MK and ML of the Helmert fit.
DruckStatus DruckHelmertGenauigkeit(double mk, double ml, const std::string& datei);
// MK and ML of the affine fit; with n <= 3 the two "ohne šberbestimmung" lines
// (the character is byte 0x9A of the file).
DruckStatus DruckHelmertAffinGenauigkeit(int n, double mk, double ml, const std::string& datei);

// The distance check of a two-point Helmert fit: WS and D, "******WS>D" or
// "***WS>D/3", "******Berechnung trotz Abweichung"; counts 4 without accounting.
DruckStatus DruckHelmertStreckenprobe(double ws, double d, const std::string& datei);

// "****** Keine Berechnung, Passpunkte liegen auf einer Geraden ******" between two
// empty lines; not counted.
DruckStatus DruckHelmertKollinear(const std::string& datei);

// One transformed point: accounting; when outside the control-point field a
// second accounting and " *** Neupunkt ausserhalb des Passpunktfeldes ***"; the
// point (DruckHelmertPunktFormat), "     ***" (outside) or "     ", "Passp." for a
// control point, a line end and an empty line.
DruckStatus DruckHelmertPunktzeile(double neuRechts, double neuHoch, double altRechts,
                                   double altHoch, const std::string& pnr,
                                   const DruckHelmertPasspunkte& passpunkte, bool ausserhalb,
                                   const std::string& datei, const std::string& art);
// "    " Z(new Rechts,8,3) " " Z(new Hoch,8,3) "  " Z(old Rechts,7,3) " "
// Z(old Hoch,7,3) "  " P(pnr), without line end.
void DruckHelmertPunktFormat(DruckDatei& f, double neuRechts, double neuHoch, double altRechts,
                             double altHoch, const std::string& pnr);

// One point adapted to the control points (Koordinatenanpassung): accounting "H";
//   "    " Z(Rechts,7,4) " " Z(Hoch,7,4) " " Z(dY,4,3) " " Z(dX,4,3) 10 blanks P(pnr)
// and for a control point "    P" with its number in the control-point list
// (position + 1, shown as in DruckHelmertPasspunktliste); a line end and an empty
// line.
DruckStatus DruckHelmertAnpassungszeile(double rechts, double hoch, double dy, double dx,
                                        const std::string& pnr,
                                        const DruckHelmertPasspunkte& passpunkte,
                                        const std::string& datei);
