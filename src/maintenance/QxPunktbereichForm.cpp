/*
 * Collects the bounds of a point range in nine text boxes and hands them to the caller as texts
 * through the shared Dialog() state. onLoad takes the source file from DialogWert, so that has to
 * be set before PunktbereichFensterZeigen opens the window. The OK handler checks the six numeric
 * boxes before it fills DialogParameter, and Ende then sets DialogErgebnis and unloads.
 */
#include "maintenance/QxPunktbereichForm.h"

#include <array>
#include <utility>

#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Utilitiesmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

QxPunktbereichForm::QxPunktbereichForm() : ui::Form("QxPunktbereichForm", ui::FormKind::Dialog) {
  setCaption("Quorvane Auswahl Punktbereich");
  setDesignClientSize(5800, 5250);
  setElastic(true);
  setKeyPreview(true);
  PuBerDateiname.setBackColour(0xC0C0C0);
  // A box needs both a place in this list and a row in the table of Feldtaste to take part in the
  // Enter and arrow walk.
  for (ui::TextBox* f : {&PuBerVonPnr, &PuBerBisPnr, &PuBerSymbol, &PuBerVonRechts, &PuBerVonHoch,
                         &PuBerBisRechts, &PuBerBisHoch, &PuBerVonHöhe, &PuBerBisHöhe})
    f->onKeyDown = [this, f](int& taste, int) { Feldtaste(*f, taste); };
  PuBerOK.onClick = [this] {
    // A coordinate or height bound is a number as a whole, or empty (an open
    // bound). A text that is no number is refused naming its box, which
    // keeps it and gets the focus: nothing is answered, the window stays.
    const std::pair<ui::TextBox*, const char*> zahlen[] = {
        {&PuBerVonRechts, "Von Rechts"}, {&PuBerVonHoch, "Von Hoch"},
        {&PuBerBisRechts, "Bis Rechts"}, {&PuBerBisHoch, "Bis Hoch"},
        {&PuBerVonHöhe, "Von Höhe"},     {&PuBerBisHöhe, "Bis Höhe"}};
    // All six checks come before the first write, so a refused text leaves DialogParameter as it
    // was. Point numbers and symbol are taken unchecked.
    for (const auto& [feld, name] : zahlen)
      if (!FormZahlAusFeld(*feld, name)) return;
    auto& p = Dialog().DialogParameter;
    // Slots 8 to 11 are not written and keep what they held.
    const std::array<std::pair<int, ui::TextBox*>, 9> slots{{{0, &PuBerVonPnr},
                                                             {1, &PuBerBisPnr},
                                                             {2, &PuBerVonRechts},
                                                             {3, &PuBerVonHoch},
                                                             {4, &PuBerBisRechts},
                                                             {5, &PuBerBisHoch},
                                                             {6, &PuBerVonHöhe},
                                                             {7, &PuBerBisHöhe},
                                                             {12, &PuBerSymbol}}};
    for (const auto& [slot, feld] : slots) p[static_cast<size_t>(slot)] = Wert(feld->text());
    Ende(0);
  };
  PuBerAbb.onClick = [this] { Ende(-1); };
}

void QxPunktbereichForm::onLoad() {
  PuBerDateiname.setCaption(UtilPfadKuerzen(BibTextAusWert(Dialog().DialogWert), 60));
  FormPositionSetzen(*this);
  // Replaces only the left edge set by FormPositionSetzen: a main width of 12000 and a window of
  // 5800 give 3100. If the window is as wide as the main window or wider, that edge stays.
  const double links = (Mdi().MDIBreite - width()) / 2;
  if (links > 0) setLeft(static_cast<int>(links));
}

// Enter or Down in PuBerBisHöhe goes to PuBerOK, and Up in PuBerVonPnr goes round to PuBerAbb.
// Other keys pass through unchanged.
void QxPunktbereichForm::Feldtaste(ui::TextBox& feld, int& taste) {
  const bool weiter = taste == ui::key::Return || taste == ui::key::Down;
  const bool zurueck = taste == ui::key::Up;
  if (!weiter && !zurueck) return;
  // Field: where Enter/Down go, where Up goes.
  struct Schritt {
    ui::TextBox* feld;
    ui::Control* weiter;
    ui::Control* zurueck;
  };
  const std::array<Schritt, 9> tabelle{{{&PuBerVonPnr, &PuBerBisPnr, &PuBerAbb},
                                        {&PuBerBisPnr, &PuBerVonRechts, &PuBerVonPnr},
                                        {&PuBerVonRechts, &PuBerVonHoch, &PuBerBisPnr},
                                        {&PuBerVonHoch, &PuBerBisRechts, &PuBerVonRechts},
                                        {&PuBerBisRechts, &PuBerBisHoch, &PuBerVonHoch},
                                        {&PuBerBisHoch, &PuBerVonHöhe, &PuBerBisRechts},
                                        {&PuBerVonHöhe, &PuBerBisHöhe, &PuBerBisHoch},
                                        {&PuBerBisHöhe, &PuBerOK, &PuBerVonHöhe},
                                        {&PuBerSymbol, &PuBerOK, &PuBerBisHöhe}}};
  for (const Schritt& s : tabelle) {
    // Boxes are told apart by address, not by their text or name.
    if (s.feld != &feld) continue;
    // Cleared only once a row is found, so a box without one keeps its key.
    taste = 0;
    (weiter ? s.weiter : s.zurueck)->setFocus();
    return;
  }
}

// Called with 0 by OK and with -1 by the cancel button and Escape; the answer must be in place
// before the window goes.
void QxPunktbereichForm::Ende(int ergebnis) {
  Dialog().DialogErgebnis = Wert(ergebnis);
  unload();
}

void QxPunktbereichForm::onKeyDown(int& taste, int) {
  if (taste != ui::key::Escape) return;
  taste = 0;
  Ende(-1);
}

void QxPunktbereichForm::onQueryUnload(bool&, ui::CloseReason reason) {
  // The close box answers like "- Abbruch -".
  if (reason != ui::CloseReason::Code) Dialog().DialogErgebnis = Wert(-1);
}

// Returns nothing: once the modal window has closed, the caller finds answer and bounds in
// Dialog().
void PunktbereichFensterZeigen(const PunktbereichAufruf& aufruf) {
  auto f = ui::load<QxPunktbereichForm>();
  f->setCaption(aufruf.titel);
  if (!aufruf.lesenAusText.empty()) f->PuBerTextLesenAus.setCaption(aufruf.lesenAusText);
  f->showModal();
}
