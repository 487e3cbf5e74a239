/*
 * Keeps one process-wide set of callbacks: the setters replace an entry, and the calling functions
 * forward to it or fall back when it is empty.
 */
#include "store/DateiDienste.h"

#include <utility>

namespace {
struct Dienste {
  DateidialogDienst dialog;
  DateiVorhandenDienst vorhanden;
  FreiformatDienst freiformat;
  LeseanzeigeDienste anzeige;
  std::function<void()> protokollGeschrieben;
};
// Built on first use, so a setter that runs during static initialization elsewhere still finds a
// constructed set.
Dienste& D() {
  static Dienste d;
  return d;
}
}  // namespace

void DateidialogDienstSetzen(DateidialogDienst dienst) { D().dialog = std::move(dienst); }

bool DateidialogZeigen(DateidialogArt art, Dateidialog& dialog) {
  // Calling an empty std::function would throw std::bad_function_call; here `dialog` stays
  // unchanged instead.
  if (!D().dialog) return false;
  return D().dialog(art, dialog);
}

void DateiVorhandenDienstSetzen(DateiVorhandenDienst dienst) { D().vorhanden = std::move(dienst); }

int DialogDateiVorhandenAbfragen(const std::string& name) {
  // Same value as the cancel answer, so DateiAuswaehlen returns before it deletes the existing
  // file.
  if (!D().vorhanden) return -1;
  return D().vorhanden(name);
}

void FreiformatDienstSetzen(FreiformatDienst dienst) { D().freiformat = std::move(dienst); }

int FreiformatFensterZeigen(std::array<int, 10>& spalten) {
  if (!D().freiformat) return -1;
  return D().freiformat(spalten);
}

void LeseanzeigeDiensteSetzen(LeseanzeigeDienste dienste) { D().anzeige = std::move(dienste); }

void StopBildZeigen(bool sichtbar) {
  // Tested per callback, so a partly filled LeseanzeigeDienste works.
  if (D().anzeige.stopBildZeigen) D().anzeige.stopBildZeigen(sichtbar);
}

void FormMenuesFreigeben(bool freigeben) {
  if (D().anzeige.menuesFreigeben) D().anzeige.menuesFreigeben(freigeben);
}

void SanduhrZeigen(bool sanduhr) {
  if (D().anzeige.sanduhr) D().anzeige.sanduhr(sanduhr);
}

void ProtokollGeschriebenDienstSetzen(std::function<void()> dienst) {
  D().protokollGeschrieben = std::move(dienst);
}

void ProtokollGeschriebenLoeschen() {
  if (D().protokollGeschrieben) D().protokollGeschrieben();
}

// Assigning a fresh struct also resets members added later.
void DateiDiensteZuruecksetzen() { D() = Dienste{}; }
