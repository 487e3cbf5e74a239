// The batch module's view of the program-wide values and file helpers.
#include "batch/StapelDienste.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "store/DateiDienste.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"

namespace {
// OptRissabfrage is held here until the INI settings module is linked in.
bool g_optRissabfrage = false;
}  // namespace

Wert StapelRissbezeichnung() { return Opt().Rissbezeichnung; }
Wert StapelBerechnungsnummer() { return Opt().Berechnungsnummer; }
void StapelRissbezeichnungSetzen(const std::string& text) { Opt().Rissbezeichnung = text; }
void StapelBerechnungsnummerSetzen(const std::string& text) { Opt().Berechnungsnummer = text; }
bool StapelOptRissabfrage() { return g_optRissabfrage; }
void StapelOptRissabfrageSetzen(bool an) { g_optRissabfrage = an; }
std::string StapelDialogWert() { return BibTextAusWert(Dialog().DialogWert); }

void StapelKopfwerteSetzen(const Wert& riss, const Wert& bernr, bool optRiss,
                           const std::string& dialogWert) {
  Opt().Rissbezeichnung = riss;
  Opt().Berechnungsnummer = bernr;
  g_optRissabfrage = optRiss;
  Dialog().DialogWert = dialogWert;
}

int StapelDateiExistiert(const std::string& name) {
  namespace fs = std::filesystem;
  if (name.empty()) return -1;
  if (name.back() == '/' || name.back() == '\\') return -2;
  std::error_code ec;
  const fs::path p(name);
  if (fs::exists(p, ec)) {
    std::ifstream in(p, std::ios::binary);
    return (in.is_open() && !fs::is_directory(p, ec)) ? 1 : -1;
  }
  // Missing: can it be created? Create and remove again.
  {
    std::ofstream out(p, std::ios::binary | std::ios::app);
    if (!out.is_open()) return -1;
  }
  fs::remove(p, ec);
  return 0;
}

int StapelDateiLoeschen(const std::string& name) {
  namespace fs = std::filesystem;
  if (name.empty()) return -1;
  std::error_code ec;
  if (fs::remove(fs::path(name), ec) || !ec) return 0;
  Meldung("Kann Datei nicht löschen:\r" + name);
  return -2;
}

int StapelDateiVorhandenAbfragen(const std::string& name) {
  return DialogDateiVorhandenAbfragen(name);
}

int StapelDateiWaehlenAnhaengen(Dateidialog& dialog, const std::string& vorgabe,
                                std::string& gewaehlt) {
  dialog.abbruchAlsFehler = true;
  dialog.titel = "Stapeldatei zum Anhängen auswählen";
  dialog.filter = "Quorvane (*.sta) |*.sta";
  dialog.filterIndex = 1;
  dialog.dateiname = vorgabe;
  dialog.flags = kDateidialogPfadMussExistieren + kDateidialogOhneSchreibschutz;
  if (!DateidialogZeigen(DateidialogArt::Speichern, dialog)) return -1;
  const std::string name = dialog.dateiname;
  if (name.empty()) return -1;
  if (StapelDateiExistiert(name) == 1) {
    const int antwort = DialogDateiVorhandenAbfragen(name);
    if (antwort == 1)
      StapelDateiLoeschen(name);
    else if (antwort != 0)
      return -1;
  }
  gewaehlt = name;
  return 0;
}
