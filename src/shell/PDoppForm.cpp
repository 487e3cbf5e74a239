#include "shell/PDoppForm.h"

#include <cmath>

#include "shell/Dialog.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"
#include "ui/Backend.h"
#include "ui/Events.h"

namespace {

// A point number through the mask "#######0" when it is a number as a
// whole; any other number ("100A") as it is.
std::string NummerAnzeigen(const Wert& pnr) {
  if (pnr.istZahl()) return BibFormatMaske(pnr.zahl(), "#######0");
  const std::string t = BibTextAusWert(pnr);
  if (const std::optional<double> z = BibZahlAusText(t)) return BibFormatMaske(*z, "#######0");
  return t;
}

// A height handed over: a number, or a text that is a number as a whole.
double Hoehe(const Wert& w) {
  return w.istZahl() ? w.zahl() : BibZahlAusText(w.text()).value_or(0.0);
}

bool HatWert(const Wert& w) { return !(w.istLeer() || w.istNull()); }

}  // namespace

QxPDoppForm::QxPDoppForm() : ui::Form("QxPDoppForm", ui::FormKind::Dialog) {
  setCaption("Quorvane Punkt vorhanden");
  setBorderStyle(ui::BorderStyle::Sizable);
  setMinMaxButtons(false, false);
  // Wide enough for the symbol column (its right edge at 6570 + 795 = 7365)
  // with the window's margin (135, as on the left) beside it.
  setDesignClientSize(7500, 3420);
  setElastic(true);

  for (ui::Label* wert : {&AlterPunktRechts, &AlterPunktHoch, &AlterPunktHöhe, &AlterPunktSym,
                          &NeuerPunktRechts, &NeuerPunktHoch, &NeuerPunktHöhe, &NeuerPunktSym,
                          &DeltaRechts, &DeltaHoch, &DeltaHöhe, &DeltaS})
    wert->setAlignment(ui::Alignment::Right);
  AlterPunktPnr.setEnabled(false);
  NeuerPunktPnr.setEnabled(false);
  // No button is the cancel button: Esc never presses "- Abbrechen -".

  PDoppAbbruch.onClick = [this] { Bestaetigen("ABB"); };
  PDoppMitteln.onClick = [this] { Bestaetigen("MIT"); };
  PDoppOK.onClick = [this] {
    if (!anstehend_.empty()) Bestaetigen(anstehend_);
  };
  PDoppAltenLöschen.onClick = [this] { Loeschen(Alt); };
  PDoppNeuenLöschen.onClick = [this] { Loeschen(Neu); };
  PDoppAltenNeunum.onClick = [this] { NeueNummer(Alt); };
  PDoppNeuenNeunum.onClick = [this] { NeueNummer(Neu); };
  AlterPunktPnr.onKeyDown = [this](int& taste, int) { NummerTaste(Alt, taste); };
  NeuerPunktPnr.onKeyDown = [this](int& taste, int) { NummerTaste(Neu, taste); };
}

void QxPDoppForm::PDoppSetzePunktnummern(const Wert& altePnr, const Wert& neuePnr) {
  altePnr_ = altePnr;
  neuePnr_ = neuePnr;
  AlterPunktPnr.setText(NummerAnzeigen(altePnr));
  NeuerPunktPnr.setText(NummerAnzeigen(neuePnr));
}

void QxPDoppForm::PDoppSetzeKoordinaten(double altRechts, double altHoch, const Wert& altHoehe,
                                        double neuRechts, double neuHoch, const Wert& neuHoehe) {
  const int d = Opt().Nachkommastellen;
  const double dR = altRechts - neuRechts;
  const double dH = altHoch - neuHoch;
  const double dS = std::sqrt(dR * dR + dH * dH);
  AlterPunktRechts.setCaption(BibFormatZahl(altRechts, 7, d));
  AlterPunktHoch.setCaption(BibFormatZahl(altHoch, 7, d));
  AlterPunktHöhe.setCaption(HatWert(altHoehe) ? BibFormatZahl(altHoehe, 4, d) : "");
  NeuerPunktRechts.setCaption(BibFormatZahl(neuRechts, 7, d));
  NeuerPunktHoch.setCaption(BibFormatZahl(neuHoch, 7, d));
  NeuerPunktHöhe.setCaption(HatWert(neuHoehe) ? BibFormatZahl(neuHoehe, 4, d) : "");
  DeltaRechts.setCaption(BibFormatZahl(dR, 7, d));
  DeltaHoch.setCaption(BibFormatZahl(dH, 7, d));
  // Without a new (or old) height there is no height deviation to show.
  DeltaHöhe.setCaption(HatWert(altHoehe) && HatWert(neuHoehe)
                           ? BibFormatZahl(Hoehe(altHoehe) - Hoehe(neuHoehe), 4, d)
                           : "");
  DeltaS.setCaption(BibFormatZahl(dS, 7, d));
  DeltaS.setFontBold(dS != 0.0);
}

void QxPDoppForm::PDoppSetzeSymbole(const std::string& altSymbol, const std::string& neuSymbol) {
  AlterPunktSym.setCaption(altSymbol);
  NeuerPunktSym.setCaption(neuSymbol);
}

void QxPDoppForm::onActivate() {
  if (ui::Form* haupt = ui::mainForm()) {
    int leiste = 0, status = 0;
    DialogHauptfensterLeisten(leiste, status);
    int oben = haupt->top() + 660 + leiste;
    move(haupt->left() + 70, oben, haupt->width() / 2 - 70, haupt->height() - oben - status);
  }
  anstehend_.clear();
  PDoppOK.setEnabled(false);
  // The window opens on the choice that changes no stored point: keys meant
  // for the window behind it (Enter after a grid cell) cancel, they never
  // press "Löschen" and then "OK".
  PDoppAbbruch.setFocus();
}

void QxPDoppForm::SeitenknoepfeFreigeben(bool an) {
  PDoppAltenLöschen.setEnabled(an);
  PDoppAltenNeunum.setEnabled(an);
  PDoppNeuenLöschen.setEnabled(an);
  PDoppNeuenNeunum.setEnabled(an);
}

void QxPDoppForm::Loeschen(Seite s) {
  ui::Label* const felder[2][4] = {
      {&AlterPunktRechts, &AlterPunktHoch, &AlterPunktHöhe, &AlterPunktSym},
      {&NeuerPunktRechts, &NeuerPunktHoch, &NeuerPunktHöhe, &NeuerPunktSym}};
  (s == Alt ? AlterPunktPnr : NeuerPunktPnr).setText("");
  for (ui::Label* f : felder[s]) f->setCaption("");
  SeitenknoepfeFreigeben(false);
  PDoppMitteln.setEnabled(false);
  PDoppOK.setEnabled(true);
  PDoppOK.setDefault(true);
  PDoppOK.setFocus();
  anstehend_ = s == Alt ? "ALÖ" : "NLÖ";
}

void QxPDoppForm::NeueNummer(Seite s) {
  ui::TextBox& feld = s == Alt ? AlterPunktPnr : NeuerPunktPnr;
  feld.setEnabled(true);
  SeitenknoepfeFreigeben(false);
  (s == Alt ? PDoppAltenNeunum : PDoppNeuenNeunum).setEnabled(true);
  PDoppOK.setEnabled(false);
  PDoppMitteln.setEnabled(false);
  feld.setFocus();
  // The number offered is selected: a number typed replaces it.
  feld.setSelStart(0);
  feld.setSelLength(feld.length());
}

void QxPDoppForm::NummerTaste(Seite s, int& taste) {
  ui::TextBox& feld = s == Alt ? AlterPunktPnr : NeuerPunktPnr;
  const Wert& uebergeben = s == Alt ? altePnr_ : neuePnr_;
  if (taste == ui::key::Return) {
    taste = 0;
    const std::string getippt = feld.text();
    if (getippt != BibTextAusWert(uebergeben)) {
      if (BibTrimAlles(Wert(getippt)).empty()) {
        // No number typed: nothing to accept.
        ui::beep();
        return;
      }
      // A number its records could not carry is refused as in every other
      // number field; the field keeps the text and the focus.
      if (const std::string fehler = KorNummerPruefen(Wert(getippt)); !fehler.empty()) {
        Meldung(fehler, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
        feld.setFocus();
        return;
      }
      if (KorIndex(Wert(getippt)) >= 0) {
        DialogMeldungPunktVorhanden(Wert(getippt));
        feld.setFocus();
        return;
      }
      (s == Alt ? PDoppAltenLöschen : PDoppNeuenLöschen).setEnabled(false);
      PDoppMitteln.setEnabled(false);
      PDoppOK.setEnabled(true);
      PDoppOK.setDefault(true);
      PDoppOK.setFocus();
      anstehend_ = s == Alt ? "ANN" : "NNN";
      Dialog().DialogWert = Wert(getippt);
    } else {
      SeitenknoepfeFreigeben(true);
      PDoppOK.setEnabled(false);
      (s == Alt ? PDoppAltenLöschen : PDoppNeuenLöschen).setFocus();
    }
  } else if (taste == ui::key::Escape) {
    taste = 0;
    feld.setText(BibTextAusWert(uebergeben));
    SeitenknoepfeFreigeben(true);
    PDoppOK.setEnabled(false);
    PDoppMitteln.setEnabled(false);
    PDoppAltenLöschen.setFocus();
  }
}

void QxPDoppForm::Bestaetigen(std::string antwort) {
  antwort_ = std::move(antwort);
  unload();
}

void QxPDoppForm::onUnload() {
  Dialog().DialogErgebnis = Wert(antwort_);
  if (ui::Form* haupt = ui::mainForm()) haupt->setEnabled(true);
}
