#pragma once
// The 3D modules of a batch run, computed in place (no window): the module's
// NR3D lines are read, each computed with the 3D routines, the new points
// (middle, centroid, the rod's point) stored as the 3D window stores them
// (symbol "", a fresh attribute record), every line logged in the Protokoll.
// Installed behind Stapel3DAusfuehren (batch/StapelLauf.h) by
// PunktpflegeInstallieren.
#include <array>
#include <string>

#include "maintenance/DreiDBerechnung.h"

// The module whose "M  3D <art>" line the scanner has just taken (art: the
// kind word, upper-cased): -1 (kStapel3DUnbekannt) for a kind word not
// listed (nothing read or written; the run stops with the batch error
// message), -2 after its end line (a form feed written), -3 when the
// lines ran out, -4 at an "M" line of another module (left unread for the
// scanner). A repeated "M" line of the same kind (the recording writes one
// with every new Protokoll header) is passed over, as are "C", blank, RISS
// and BERNR lines. The whole module is read first: a line that is no NR3D
// line (a line broken in two), an NR3D line its kind's layout does not hold
// (a field missing, a further field - the next line run into it - or a
// value that is no number as a whole), and a header without the NR3D line
// the window writes with it are refused with the batch error message naming
// the file and the line, and the run ends (StapelModus false) with nothing
// of the module computed, stored or written: -5. So is a copy broken off inside the
// module (its last line without its end, the module without its end line).
// A run-time failure is reported ("Fehler ... beim Lesen der Stapeldatei:")
// and gives -6.
int Stapel3DAusfuehrenModul(const std::string& art);

// A 3D Protokoll record header: a form feed first when DruckSeitennummer is
// above 1; RechenTitel := the kind's Protokoll title (another kind leaves
// it); DruckKopf; Druck3DKopf.
void Stapel3DKopf(int art);

// One NR3D line of kinds 0, 1, 2, 3, 5: the first `anzahl` points are
// looked up (KorFind, with the single-point input), the record header
// written (Stapel3DKopf), the line computed, the new point stored (kinds 1
// and 2), then its lines and an empty line. A point left missing writes
// nothing for the line; a cancelled store or a failed computation ends it
// after its header.
void Stapel3DRechnen(int art, int anzahl, std::array<DreiDPunkt, 4>& punkte);

// One NR3D line of kind 4 (the rod): P1, P2 and, when its number is given,
// P3 looked up; the point `wert` beyond P2 computed into entry 3, stored
// under entry 3's number and logged under the module's header. A point left
// missing, a failed computation or a cancelled store writes nothing.
void Stapel3DKanalmessstab(std::array<DreiDPunkt, 4>& punkte, double wert);
