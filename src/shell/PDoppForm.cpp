#include "shell/PDoppForm.h"

#include <cmath>

#include "shell/Dialog.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"
#include "ui/Backend.h"
#include "ui/Events.h"

namespace {

// Columns of the values: left and width (twips).
constexpr int kSpalteLinks[4] = {2550, 3990, 5535, 6570};
constexpr int kSpalteBreite[4] = {1440, 1440, 1065, 795};
constexpr int kWerthoehe = 285;

// True when the text reads as a number: blanks around, an optional sign,
// digits with at most one decimal point or comma, at least one digit.
bool LiestSichAlsZahl(const std::string& t) {
  size_t i = 0, n = t.size();
  while (i < n && t[i] == ' ') ++i;
  while (n > i && t[n - 1] == ' ') --n;
  return BibIstDezimalzahl(std::string_view(t).substr(i, n - i));
}

// A point number through the mask "#######0".
std::string NummerAnzeigen(const Wert& pnr) {
  if (pnr.istZahl()) return BibFormatMaske(pnr.zahl(), "#######0");
  const std::string t = BibTextAusWert(pnr);
  if (LiestSichAlsZahl(t)) return BibFormatMaske(BibWertAusText(t), "#######0");
  return t;
}

bool HatWert(const Wert& w) { return !(w.istLeer() || w.istNull()); }

}  // namespace

QxPDoppForm::QxPDoppForm() : ui::Form("QxPDoppForm", ui::FormKind::Dialog) {
  setCaption("Quorvane Punkt vorhanden");
  setBorderStyle(ui::BorderStyle::Sizable);
  setMinMaxButtons(false, false);
  setDesignClientSize(7260, 3420);
  setElastic(true);

  auto label = [this](const char* name, int l, int t, int w, int h, const char* text,
                      bool rechts = false) -> ui::Label& {
    auto& lb = add<ui::Label>(name);
    lb.move(l, t, w, h);
    lb.setCaption(text);
    if (rechts) lb.setAlignment(ui::Alignment::Right);
    return lb;
  };
  auto knopf = [this](const char* name, int l, int t, int w, int h, const char* text,
                      int tab) -> ui::Button& {
    auto& b = add<ui::Button>(name);
    b.move(l, t, w, h);
    b.setCaption(text);
    b.setTabIndex(tab);
    return b;
  };
  auto nummernfeld = [this](const char* name, int t, int tab) -> ui::TextBox& {
    auto& f = add<ui::TextBox>(name);
    f.move(1395, t, 1068, 300);
    f.setTabIndex(tab);
    f.setEnabled(false);
    return f;
  };
  auto wertzeile = [&](const char* const namen[4], int oben) {
    for (int s = 0; s < 4; ++s)
      label(namen[s], kSpalteLinks[s], oben, kSpalteBreite[s], kWerthoehe, "", true);
  };

  label("TextAlterPunkt", 180, 90, 1260, 285, "Alter Punkt:");
  const char* kopf[4] = {"Rechts", "Hoch", "Höhe", "Sy."};
  const int kopfLinks[4] = {2550, 3990, 5535, 6495};
  for (int s = 0; s < 4; ++s) {
    auto& k = add<ui::Label>("TextPMitt", s);
    k.move(kopfLinks[s], 90, kSpalteBreite[s], kWerthoehe);
    k.setCaption(kopf[s]);
  }
  knopf("PDoppAltenLöschen", 135, 330, 1068, 300, "Löschen", 5);
  nummernfeld("AlterPunktPnr", 330, 2);
  const char* alt[4] = {"AlterPunktRechts", "AlterPunktHoch", "AlterPunktHöhe", "AlterPunktSym"};
  wertzeile(alt, 330);
  knopf("PDoppAltenNeunum", 1395, 720, 1068, 300, "Neue Nr", 6);
  label("TextNeuerPunkt", 180, 1080, 1350, 285, "Neuer Punkt:");
  knopf("PDoppNeuenLöschen", 135, 1290, 1068, 300, "Löschen", 9);
  nummernfeld("NeuerPunktPnr", 1290, 3);
  const char* neu[4] = {"NeuerPunktRechts", "NeuerPunktHoch", "NeuerPunktHöhe", "NeuerPunktSym"};
  wertzeile(neu, 1290);
  knopf("PDoppNeuenNeunum", 1395, 1665, 1068, 300, "Neue Nr", 10);
  add<ui::Line>("PDoppLinie").setPoints(1920, 2100, 7080, 2100);
  label("TextAbweichungen", 195, 2145, 2280, 480, "Abweichungen (alt minus neu):");
  const char* delta[3] = {"DeltaRechts", "DeltaHoch", "DeltaHöhe"};
  for (int s = 0; s < 3; ++s)
    label(delta[s], kSpalteLinks[s], 2115, kSpalteBreite[s], kWerthoehe, "", true);
  label("TextDs", 2760, 2535, 450, kWerthoehe, "ds:");
  label("DeltaS", 3240, 2535, 1440, kWerthoehe, "", true);
  knopf("PDoppOK", 90, 3000, 1452, 330, "OK", 4);
  knopf("PDoppMitteln", 1725, 3000, 1452, 330, "Mitteln", 7);
  // Esc outside the number fields cancels the window.
  knopf("PDoppAbbruch", 4980, 3000, 1452, 330, "- Abbrechen -", 8).setCancel(true);

  PDoppAbbruch().onClick = [this] { Bestaetigen("ABB"); };
  PDoppMitteln().onClick = [this] { Bestaetigen("MIT"); };
  PDoppOK().onClick = [this] {
    if (!anstehend_.empty()) Bestaetigen(anstehend_);
  };
  PDoppAltenLöschen().onClick = [this] { Loeschen(Alt); };
  PDoppNeuenLöschen().onClick = [this] { Loeschen(Neu); };
  PDoppAltenNeunum().onClick = [this] { NeueNummer(Alt); };
  PDoppNeuenNeunum().onClick = [this] { NeueNummer(Neu); };
  AlterPunktPnr().onKeyDown = [this](int& taste, int) { NummerTaste(Alt, taste); };
  NeuerPunktPnr().onKeyDown = [this](int& taste, int) { NummerTaste(Neu, taste); };
}

void QxPDoppForm::PDoppSetzePunktnummern(const Wert& altePnr, const Wert& neuePnr) {
  altePnr_ = altePnr;
  neuePnr_ = neuePnr;
  AlterPunktPnr().setText(NummerAnzeigen(altePnr));
  NeuerPunktPnr().setText(NummerAnzeigen(neuePnr));
}

void QxPDoppForm::PDoppSetzeKoordinaten(double altRechts, double altHoch, const Wert& altHoehe,
                                        double neuRechts, double neuHoch, const Wert& neuHoehe) {
  const int d = Opt().Nachkommastellen;
  const double dR = altRechts - neuRechts;
  const double dH = altHoch - neuHoch;
  const double dS = std::sqrt(dR * dR + dH * dH);
  Wertfeld("AlterPunktRechts").setCaption(BibFormatZahl(altRechts, 7, d));
  Wertfeld("AlterPunktHoch").setCaption(BibFormatZahl(altHoch, 7, d));
  Wertfeld("AlterPunktHöhe").setCaption(HatWert(altHoehe) ? BibFormatZahl(altHoehe, 4, d) : "");
  Wertfeld("NeuerPunktRechts").setCaption(BibFormatZahl(neuRechts, 7, d));
  Wertfeld("NeuerPunktHoch").setCaption(BibFormatZahl(neuHoch, 7, d));
  Wertfeld("NeuerPunktHöhe").setCaption(HatWert(neuHoehe) ? BibFormatZahl(neuHoehe, 4, d) : "");
  Wertfeld("DeltaRechts").setCaption(BibFormatZahl(dR, 7, d));
  Wertfeld("DeltaHoch").setCaption(BibFormatZahl(dH, 7, d));
  // Without a new (or old) height there is no height deviation to show.
  Wertfeld("DeltaHöhe")
      .setCaption(HatWert(altHoehe) && HatWert(neuHoehe)
                      ? BibFormatZahl(BibZahlAusWert(altHoehe) - BibZahlAusWert(neuHoehe), 4, d)
                      : "");
  Wertfeld("DeltaS").setCaption(BibFormatZahl(dS, 7, d));
  Wertfeld("DeltaS").setFontBold(dS != 0.0);
}

void QxPDoppForm::PDoppSetzeSymbole(const std::string& altSymbol, const std::string& neuSymbol) {
  Wertfeld("AlterPunktSym").setCaption(altSymbol);
  Wertfeld("NeuerPunktSym").setCaption(neuSymbol);
}

void QxPDoppForm::onActivate() {
  if (ui::Form* haupt = ui::mainForm()) {
    int leiste = 0, status = 0;
    if (auto* s = haupt->control("Symbolleiste")) leiste = s->height();
    if (auto* s = haupt->control("StatusBar")) status = s->height();
    int oben = haupt->top() + 660 + leiste;
    move(haupt->left() + 70, oben, haupt->width() / 2 - 70, haupt->height() - oben - status);
  }
  anstehend_.clear();
  PDoppOK().setEnabled(false);
}

void QxPDoppForm::SeitenknoepfeFreigeben(bool an) {
  PDoppAltenLöschen().setEnabled(an);
  PDoppAltenNeunum().setEnabled(an);
  PDoppNeuenLöschen().setEnabled(an);
  PDoppNeuenNeunum().setEnabled(an);
}

void QxPDoppForm::Loeschen(Seite s) {
  const char* const felder[2][4] = {
      {"AlterPunktRechts", "AlterPunktHoch", "AlterPunktHöhe", "AlterPunktSym"},
      {"NeuerPunktRechts", "NeuerPunktHoch", "NeuerPunktHöhe", "NeuerPunktSym"}};
  (s == Alt ? AlterPunktPnr() : NeuerPunktPnr()).setText("");
  for (const char* f : felder[s]) Wertfeld(f).setCaption("");
  SeitenknoepfeFreigeben(false);
  PDoppMitteln().setEnabled(false);
  PDoppOK().setEnabled(true);
  PDoppOK().setDefault(true);
  PDoppOK().setFocus();
  anstehend_ = s == Alt ? "ALÖ" : "NLÖ";
}

void QxPDoppForm::NeueNummer(Seite s) {
  ui::TextBox& feld = s == Alt ? AlterPunktPnr() : NeuerPunktPnr();
  feld.setEnabled(true);
  SeitenknoepfeFreigeben(false);
  (s == Alt ? PDoppAltenNeunum() : PDoppNeuenNeunum()).setEnabled(true);
  PDoppOK().setEnabled(false);
  PDoppMitteln().setEnabled(false);
  feld.setFocus();
}

void QxPDoppForm::NummerTaste(Seite s, int& taste) {
  ui::TextBox& feld = s == Alt ? AlterPunktPnr() : NeuerPunktPnr();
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
      if (KorIndex(Wert(getippt)) >= 0) {
        DialogMeldungPunktVorhanden(Wert(getippt));
        feld.setFocus();
        return;
      }
      (s == Alt ? PDoppAltenLöschen() : PDoppNeuenLöschen()).setEnabled(false);
      PDoppMitteln().setEnabled(false);
      PDoppOK().setEnabled(true);
      PDoppOK().setDefault(true);
      PDoppOK().setFocus();
      anstehend_ = s == Alt ? "ANN" : "NNN";
      Dialog().DialogWert = Wert(getippt);
    } else {
      SeitenknoepfeFreigeben(true);
      PDoppOK().setEnabled(false);
      (s == Alt ? PDoppAltenLöschen() : PDoppNeuenLöschen()).setFocus();
    }
  } else if (taste == ui::key::Escape) {
    taste = 0;
    feld.setText(BibTextAusWert(uebergeben));
    SeitenknoepfeFreigeben(true);
    PDoppOK().setEnabled(false);
    PDoppMitteln().setEnabled(false);
    PDoppAltenLöschen().setFocus();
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
