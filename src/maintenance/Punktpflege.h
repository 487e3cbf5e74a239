#pragma once
// Point maintenance: the single-point input of the computation windows and
// what the maintenance windows share.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/forms/Neupunkt.h"
#include "store/Wert.h"
#include "store/Zustand.h"

// The value of a coordinate typed into the single-point editor, read as a
// whole (BibZahlAusText: "," or "." as decimal point, blanks around it): a
// number gives its value; an empty text (or blanks only) gives 0.0, or
// Empty with `leerOhneWert` (the height: no height); any other text
// ("4512345..678", "4512,345.678", "56431O0") gives nothing, and the editor
// refuses it. Never the number a text begins with.
std::optional<Wert> EinzelpunktKoordinate(const std::string& text, bool leerOhneWert);

// The single-point input for a number missing from the point store (the
// routine behind the store's FormEinzelKorein, installed by
// PunktpflegeInstallieren): the single-point editor opens with the number
// fixed and the coordinates empty; after OK the number (the user may have
// changed it; `nummer` then holds it) is stored with KorSpeichern with a
// fresh attribute record, and the result is 1 whatever the store answered
// (also when "Punkt vorhanden" was cancelled: the number then stands for
// the point stored before), -1 when the user cancelled the editor. A number
// the store cannot take (a blank number or the number 0, or a new point
// while the store holds 20000 points) is explained once in a message and
// gives -1, so that the caller stops asking. A run-time error is reported ("Formularmodul.FormEinzelKorein")
// and gives -1.
int FormEinzelKoreinFenster(Wert& nummer);

// The message for a point the store cannot take, or the empty text when it
// can: a blank number or the number 0; a new number while the store holds
// 20000 points.
std::string PunktNichtSpeicherbar(const Wert& nummer);

// "Maximale Anzahl von 20000 Punkten erreicht !": why a new point is refused
// while the store is full.
std::string PunktspeicherVollText();

// A stored point as it stood before a window took it out to store it again
// (renumbering, replacing points by their mean), so that it can be put back
// when the storing is cancelled.
struct GesicherterPunkt {
  int slot = -1;
  std::string pnr;
  double rechts = 0.0, hoch = 0.0, hoehe = 0.0;
  std::string symbol;
  Punktattribute attribute;
};
GesicherterPunkt PunktSichern(int slot);
// Puts points taken out back into their slots (the last taken out first),
// each with its own attribute record, also into a store they had emptied:
// the store is as it was before, every other point keeping its own record.
void PunkteZurueckspeichern(const std::vector<GesicherterPunkt>& punkte);
// Removes the points and stores `p` in their place through the
// store-and-record path (NeupunktSpeichern, with its "Punkt vorhanden"
// window): a point renumbered passes its own attribute record, a mean the
// first point's or a fresh one. When the store took the point, the window's
// records (`saetze`) are written under the number stored, with the
// doubled-computation lines; p.nummer holds the number stored; the result
// is that of KorSpeichern. Every answer that stored nothing counts as a
// cancel: "- Abbrechen -", a refused number, and the new point discarded
// in "Punkt vorhanden" ("NLÖ", the stored point kept). Then the removed
// points are back, each whole (coordinates, height, symbol, attribute
// record), the store is as it was, nothing is written, and the result is
// kPunktAbbruch.
int PunkteErsetzen(const std::vector<int>& slots, Neupunkt& p, const Neupunktsaetze& saetze);

// The batch record of a point a maintenance window stored (a mean, a
// centroid, a point under a new number): these windows record no module,
// so a replay of the batch file does not compute the point again. The
// record is the comment line naming it ("C  Nicht im Stapel: " Titel ": "
// number, StapelSchreibenNichtWiederholt), which the replay names at its
// end as not replayed. For Neupunktsaetze::stapel.
std::function<void(const KorSpeichernAusgabe&)> PflegeNichtImStapel(std::string titel);

// The store's number check (KorNummerPruefen) on a number typed into a
// maintenance window: true when it passes; otherwise its message is shown
// and false returned.
bool PflegeNummerGeprueft(const std::string& nummer);

// Z(v, w) of the maintenance windows and the 3D computations: v with w
// integer places and Nachkommastellen decimals (BibFormatZahl); a value that
// rounds to zero is written as 0 without sign (no "-0.000" for a difference
// in the last bit).
std::string PflegeZahl(double v, int breite);

// The remark of a point's distance fs (m) from the mean of its group: "" up
// to 0.03, "W>D" up to 0.06, "W>D(max)" beyond (compared in whole
// micrometres, so that a computed 0.03 is not above 0.03 by the last bit).
std::string MittelBemerkung(double fs);

// Installs the maintenance windows into the program: the single-point input
// into the store's seam (EinzelKoreinDienstSetzen); the coordinate editor,
// the deletion, averaging, renumbering and 3D windows into the command
// table; the range window behind DialogPunktbereichAbfragen, the selection
// window behind PunktselektionFensterZeigen and the 3D batch computation
// behind Stapel3DAusfuehren. The program calls it
// once at start-up, tests after ui::installHeadless().
void PunktpflegeInstallieren();
