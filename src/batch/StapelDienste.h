#pragma once
// What the batch module needs of the rest of the program, in one place:
// the program-wide values the batch files carry (Rissbezeichnung,
// Berechnungsnummer, OptRissabfrage, DialogWert) and the file helpers of the
// recording choice (DateiExistiert, DateiLoeschen, the batch-file chooser).
#include <string>

#include "store/Wert.h"

struct Dateidialog;

// The survey-sketch reference and the computation number as they are
// written into the RISS and BERNR lines (a text, or a number once the
// computation number was raised).
Wert StapelRissbezeichnung();
Wert StapelBerechnungsnummer();
// Set from a RISS or BERNR line (the rest of the line, as text).
void StapelRissbezeichnungSetzen(const std::string& text);
void StapelBerechnungsnummerSetzen(const std::string& text);
// Whether the RISS and BERNR lines are written; a RISS or BERNR line read
// switches it on.
bool StapelOptRissabfrage();
void StapelOptRissabfrageSetzen(bool an);
// DialogWert as text ("Stapel A" selects the affine transformation).
std::string StapelDialogWert();
// Sets the four values above at once (start-up defaults and tests).
void StapelKopfwerteSetzen(const Wert& riss, const Wert& bernr, bool optRiss,
                           const std::string& dialogWert);

// 1 the file exists and can be read; 0 missing but creatable; -1 empty
// name or neither readable nor creatable; -2 the name ends with "/" or "\".
int StapelDateiExistiert(const std::string& name);
// Deletes a file: 0 (also when it did not exist); -1 for an empty name or
// after "Kann Datei nicht löschen:" and the name were shown.
int StapelDateiLoeschen(const std::string& name);
// "Datei schon vorhanden:" - 0 "Anhängen", 1 "Überschreiben", -1 "- Abbruch -".
int StapelDateiVorhandenAbfragen(const std::string& name);
// The batch-file chooser in mode "a" ("Stapeldatei zum Anhängen
// auswählen", filter "Quorvane (*.sta) |*.sta", starting from vorgabe). An
// existing chosen file is asked about ("Anhängen" keeps it, "Überschreiben"
// deletes it, "- Abbruch -" cancels). 0 with gewaehlt set, or -1.
int StapelDateiWaehlenAnhaengen(Dateidialog& dialog, const std::string& vorgabe,
                                std::string& gewaehlt);
