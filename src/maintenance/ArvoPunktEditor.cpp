#include "maintenance/ArvoPunktEditor.h"

#include <cmath>
#include <exception>
#include <string>

#include "maintenance/Punktpflege.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Control.h"
#include "ui/Events.h"

namespace {

// The text a coordinate field opens with: the value with the window's
// decimals, no padding; an empty value the preset (when it is not 0) or
// nothing.
std::string FeldText(const Wert& wert, const Wert& vorgabe) {
  if (wert.istLeer()) {
    if (vorgabe.istZahl() && vorgabe.zahl() != 0) return BibTextAusWert(vorgabe);
    return "";
  }
  return BibFormatZahl(wert, -1, Opt().Nachkommastellen);
}

Wert& Vorher(int feld) {
  EinzelpunktZustand& e = Einzelpunkt();
  Wert* felder[] = {&e.EditorFeld1, &e.EditorFeld2, &e.EditorFeld3, &e.EditorFeld4, &e.EditorFeld5};
  return *felder[feld];
}

// The coordinate fields as their labels name them in a refusal.
const char* const kBezeichnung[] = {"Punktnr.", "Rechtswert", "Hochwert", "Höhe"};

// Where a trapped error of a field's LostFocus is reported from.
const char* const kVerlassenQuelle[] = {
    "QuorvanePunktEditor.EditorEditPnr_LostFocus", "QuorvanePunktEditor.EditorEditRw_LostFocus",
    "QuorvanePunktEditor.EditorEditHw_LostFocus", "QuorvanePunktEditor.EditorEditHo_LostFocus"};

// Whether a new point (a slot at or beyond the count, which only the
// coordinate editor names) takes a number the store holds. A stored row may
// take another stored point's number: the store then holds it twice.
bool NummerVergeben(const EinzelpunktZustand& e) {
  if (!e.EinzelpunktWert.istZahl()) return false;
  return e.EinzelpunktWert.zahl() >= Kor().KorAnzahl() && KorIndex(e.EinzelpunktPnr) >= 0;
}

}  // namespace

QxarvoPunktEditor::QxarvoPunktEditor() : ui::Form("QxarvoPunktEditor", ui::FormKind::Dialog) {
  setCaption("Quorvane Koordinateneditor ");
  setDesignClientSize(3420, 3060);
  setElastic(true);
  setMinMaxButtons(false, false);
  Label1.setFontBold(true);

  for (int feld = Pnr; feld <= Symb; ++feld) {
    ui::TextBox& box = Box(feld);
    box.onKeyDown = [this, feld](int& taste, int) { Taste(feld, taste); };
    box.onKeyPress = [this, feld](int& zeichen) { Zeichen(feld, zeichen); };
    box.onLostFocus = [this, feld] { Verlassen(feld); };
  }
  EditorOK.onClick = [this] { Bestaetigen(); };
  EditorCancel.onClick = [this] { Abbrechen(); };
}

ui::TextBox& QxarvoPunktEditor::Box(int feld) {
  ui::TextBox* boxen[] = {&EditorEditPnr, &EditorEditRw, &EditorEditHw, &EditorEditHo,
                          &EditorEditSymb};
  return *boxen[feld];
}

void QxarvoPunktEditor::onLoad() {
  EinzelpunktZustand& e = Einzelpunkt();
  e.EingabeAbbruch = true;
  Formular().FeldpruefungAus = 1;

  EditorEditPnr.setText(e.EinzelpunktPnr.istLeer() ? "" : BibTextAusWert(e.EinzelpunktPnr));
  EditorEditRw.setText(FeldText(e.EinzelpunktRechts, Einstellungen().VorgabeRechtswert));
  EditorEditHw.setText(FeldText(e.EinzelpunktHoch, Einstellungen().VorgabeHochwert));
  EditorEditHo.setText(FeldText(e.EinzelpunktHoehe, Wert()));
  EditorEditSymb.setText(BibTextAusWert(e.EinzelpunktSymbol));
  // A coordinate opened from a value shows it rounded to the window's
  // decimals: as long as its text is not changed, the value stays.
  gegeben_ = {Wert(), e.EinzelpunktRechts, e.EinzelpunktHoch, e.EinzelpunktHoehe, Wert()};
  for (int feld = Rw; feld <= Ho; ++feld) geoeffnet_[static_cast<size_t>(feld)] = Box(feld).text();

  if (e.EinzelpunktZustand1) {
    for (int feld = Pnr; feld <= Ho; ++feld) Box(feld).setSelStart(Box(feld).length());
    e.EinzelpunktZustand1 = false;
  }
  if (e.EinzelpunktZustand2)
    for (int feld = Rw; feld <= Ho; ++feld) Box(feld).setSelStart(Box(feld).length());
}

void QxarvoPunktEditor::onActivate() {
  const EinzelpunktZustand& e = Einzelpunkt();
  if (ui::Form* haupt = ui::mainForm()) setLeft(haupt->left());
  if (e.EinzelpunktZustand2) {
    EditorEditPnr.setEnabled(false);
    EditorEditRw.setFocus();
  }
  setTop(static_cast<int>(std::lround(e.PunktEditorPosition1.zahl())));
  setLeft(static_cast<int>(std::lround(e.PunktEditorPosition2.zahl())));
}

void QxarvoPunktEditor::Taste(int feld, int& taste) {
  ui::TextBox& box = Box(feld);
  switch (taste) {
    case ui::key::Up:
      if (feld == Pnr) return;
      if (feld == Rw) EditorEditPnr.setEnabled(true);
      Box(feld - 1).setFocus();
      taste = 0;
      break;
    case ui::key::Down:
      if (feld == Symb) return;
      if (feld == Pnr && BibTrimAlles(Wert(box.text())).empty()) return;
      Box(feld + 1).setFocus();
      taste = 0;
      break;
    case ui::key::Left:
      if (feld == Pnr || box.selStart() != 0) return;
      if (feld == Rw) EditorEditPnr.setEnabled(true);
      Box(feld - 1).setFocus();
      taste = 0;
      break;
    case ui::key::Right:
      if (box.selStart() != box.length()) return;
      // The copy leaves the caret at the end of the new text.
      FormTextZeichenUebernehmen(box, Vorher(feld));
      taste = 0;
      break;
    default:
      break;
  }
}

void QxarvoPunktEditor::Zeichen(int feld, int& zeichen) {
  if (zeichen == 27) {
    zeichen = 0;
    Abbrechen();
    return;
  }
  if (zeichen != 13) return;
  zeichen = 0;
  if (feld == Symb) {
    Bestaetigen();
    return;
  }
  ui::TextBox& box = Box(feld);
  if (feld == Pnr && BibTrimAlles(Wert(box.text())).empty()) return;
  // A coordinate that is no number stays where it is, refused.
  if (feld != Pnr && !KoordinateNehmen(feld, true)) return;
  Vorher(feld) = Wert(box.text());
  Einzelpunkt().EingabeAbbruch = false;
  Box(feld + 1).setFocus();
}

bool QxarvoPunktEditor::KoordinateNehmen(int feld, bool melden) {
  EinzelpunktZustand& e = Einzelpunkt();
  Wert* werte[] = {nullptr, &e.EinzelpunktRechts, &e.EinzelpunktHoch, &e.EinzelpunktHoehe};
  const size_t f = static_cast<size_t>(feld);
  ui::TextBox& box = Box(feld);
  // A coordinate opened from a value keeps it, unrounded, as long as its
  // text is the one it opened with.
  if (!gegeben_[f].istLeer() && box.text() == geoeffnet_[f]) {
    *werte[feld] = gegeben_[f];
    return true;
  }
  if (const std::optional<Wert> wert = EinzelpunktKoordinate(box.text(), feld == Ho)) {
    *werte[feld] = *wert;
    return true;
  }
  // No number as a whole: nothing is taken, the box keeps its text.
  if (melden) FormZahlAusFeld(box, kBezeichnung[feld]);
  return false;
}

void QxarvoPunktEditor::Verlassen(int feld) {
  EinzelpunktZustand& e = Einzelpunkt();
  const std::string& text = Box(feld).text();
  if (feld == Symb) {
    e.EinzelpunktSymbol = Wert(text);
    return;
  }
  try {
    if (feld == Pnr) {
      e.EinzelpunktPnr = Wert(BibTrimAlles(Wert(text)));
      return;
    }
    // On the way to "- Abbruch -" nothing is said: the entry is given up.
    KoordinateNehmen(feld, activeControl() != &EditorCancel);
  } catch (const std::exception& fehler) {
    DialogMeldungProzedurfehler(kVerlassenQuelle[feld], LaufzeitfehlerAus(fehler));
  }
}

void QxarvoPunktEditor::Bestaetigen() {
  if (BibTrimAlles(Wert(EditorEditPnr.text())).empty()) return;
  // OK takes every coordinate as its field shows it, also one never entered
  // (the preset it opened with); a field showing nothing keeps its value
  // (Empty when it was never left). A text that is no number is refused:
  // nothing is confirmed then.
  for (int feld = Rw; feld <= Ho; ++feld) {
    if (Box(feld).text().empty()) continue;
    if (!KoordinateNehmen(feld, true)) return;
  }
  // A coordinate file and a batch record separate their fields by blanks:
  // a number or symbol with a blank or tab inside could not be saved and
  // read back. The store's number check refuses it.
  for (int feld : {Pnr, Symb}) {
    if (PflegeNummerGeprueft(Box(feld).text())) continue;
    Box(feld).setEnabled(true);
    Box(feld).setFocus();
    return;
  }
  EinzelpunktZustand& e = Einzelpunkt();
  if (NummerVergeben(e)) {
    Meldung("Punkt\r" + BibTextAusWert(e.EinzelpunktPnr) + "\rbereits vorhanden !",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    // The number is to be changed: its field opens even when it was fixed.
    EditorEditPnr.setEnabled(true);
    EditorEditPnr.setFocus();
    return;
  }
  e.EditorFeld5 = Wert(EditorEditSymb.text());
  e.EinzelpunktSymbol = Wert(EditorEditSymb.text());
  e.EingabeAbbruch = false;
  unload();
}

void QxarvoPunktEditor::Abbrechen() {
  Einzelpunkt().EingabeAbbruch = true;
  unload();
}

void QxarvoPunktEditor::onMouseDown(int button, int, double, double) {
  if (button == ui::kRightButton) Abbrechen();
}

void QxarvoPunktEditor::onQueryUnload(bool&, ui::CloseReason reason) {
  // Closed by its frame (or by the system): cancelled, whatever the last
  // Enter left; a half-typed point is never taken.
  if (reason != ui::CloseReason::Code) Einzelpunkt().EingabeAbbruch = true;
}

void QxarvoPunktEditor::onUnload() {
  EinzelpunktZustand& e = Einzelpunkt();
  Formular().FeldpruefungAus = 0;
  e.PunktEditorPosition1 = Wert(top());
  e.PunktEditorPosition2 = Wert(left());
}
