// The batch module's view of the program-wide values and file helpers.
#include "batch/StapelDienste.h"

#include "store/Bibliotheksmodul.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"

// Forwards the batch module's reads and writes to the program-wide objects behind Opt(),
// Einstellungen() and Dialog(), and its file questions to the store helpers. It holds no state of
// its own, so a value set here changes what other readers of those objects see.
Wert StapelRissbezeichnung() { return Opt().Rissbezeichnung; }
Wert StapelBerechnungsnummer() { return Opt().Berechnungsnummer; }
void StapelRissbezeichnungSetzen(const std::string& text) { Opt().Rissbezeichnung = text; }
void StapelBerechnungsnummerSetzen(const std::string& text) { Opt().Berechnungsnummer = text; }
bool StapelOptRissabfrage() { return Einstellungen().OptRissabfrage; }
void StapelOptRissabfrageSetzen(bool an) { Einstellungen().OptRissabfrage = an; }
std::string StapelDialogWert() { return BibTextAusWert(Dialog().DialogWert); }

// Takes Wert rather than text, so a caller can pass a computation number as a number, which the
// text setter above cannot.
void StapelKopfwerteSetzen(const Wert& riss, const Wert& bernr, bool optRiss,
                           const std::string& dialogWert) {
  Opt().Rissbezeichnung = riss;
  Opt().Berechnungsnummer = bernr;
  Einstellungen().OptRissabfrage = optRiss;
  // Lasts only until the dispatcher meets a module with its own dialog value: code 24.30 replaces
  // it with "Stapel A".
  Dialog().DialogWert = dialogWert;
}

int StapelDateiExistiert(const std::string& name) { return DateiExistiert(name); }

int StapelDateiLoeschen(const std::string& name) { return DateiLoeschen(name); }

int StapelDateiVorhandenAbfragen(const std::string& name) {
  return DialogDateiVorhandenAbfragen(name);
}

int StapelDateiWaehlenAnhaengen(Dateidialog& dialog, const std::string& vorgabe,
                                std::string& gewaehlt) {
  return DateiStapeldateiWaehlen(dialog, vorgabe, gewaehlt, "a");
}
