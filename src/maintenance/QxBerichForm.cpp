#include "maintenance/QxBerichForm.h"

#include "maintenance/Punktpflege.h"
#include "protokoll/DruckErgebnis.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

QxBerichForm::QxBerichForm() : Berechnungsfenster("QxBerichForm") {
  setDesignClientSize(6500, 5250);
  std::vector<Feldnummer> felder;
  for (int i = 0; i < 5; ++i) {
    AlterPunktPnr(i).onKeyDown = [this, i](int& taste, int) { AltTaste(i, taste); };
    NeuerPunktPnr(i).onKeyDown = [this, i](int& taste, int) { NeuTaste(i, taste); };
    felder.emplace_back(&AlterPunktPnr(i), i);
    felder.emplace_back(&NeuerPunktPnr(i), -1 - i);
  }
  BerichAbbruch.onClick = [this] { Entladen(); };
  // A number box left any way is taken as its Enter takes it: the old
  // number looked up, the new number stored.
  for (int i = 0; i < 5; ++i) {
    wache_.Feld(AlterPunktPnr(i), [this, i](bool weiter) { return AltNehmen(i, weiter); });
    wache_.Feld(NeuerPunktPnr(i), [this, i](bool weiter) { return NeuSpeichern(i, weiter); });
  }
  wache_.Knopf(BerichAbbruch);

  Rahmen r;
  r.caption = "Qxarvo Punktberichtigung";
  r.pflegefenster = true;
  r.ersterPunkt = &AlterPunktPnr(0);
  r.feldnummern = std::move(felder);
  r.grafikBeimLaden = [this] { return Grafiktabelle{Marke(BerichMarke)}; };
  RahmenEinrichten(std::move(r));
}

void QxBerichForm::Zustandsbeginn() {
  for (int i = 0; i < 5; ++i) {
    AlterPunktPnr(i).setText("");
    NeuerPunktPnr(i).setText("");
    AlterPunktPnr(i).setEnabled(false);
    NeuerPunktPnr(i).setEnabled(false);
    TextBerichAlt(i).setVisible(false);
    TextBerichNeu(i).setVisible(false);
  }
  TextBerichAlt(0).setVisible(true);
  AlterPunktPnr(0).setEnabled(true);
  kopf_ = 1;
  slot_ = -1;
  zeile_ = -1;
  pnr_.clear();
}

void QxBerichForm::AltTaste(int i, int& taste) {
  if (taste == ui::key::Escape) {
    taste = 0;
    Entladen();
    return;
  }
  if (taste == ui::key::Up) {
    taste = 0;
    if (i >= 1) AlterPunktPnr(i - 1).setFocus();
    return;
  }
  if (taste != ui::key::Return && taste != ui::key::Down) return;
  taste = 0;
  wache_.Enter(AlterPunktPnr(i));
}

void QxBerichForm::AltLoesen(int i) {
  // The row's old point is no longer the one to correct: its new half is
  // emptied and closed, the point's mark released.
  if (zeile_ == i) {
    slot_ = -1;
    zeile_ = -1;
    pnr_.clear();
    GrafikTabelleLoeschen({Marke(BerichMarke)});
  }
  berichkläreneupunkt(i);
  NeuerPunktPnr(i).setEnabled(false);
  TextBerichNeu(i).setVisible(false);
}

bool QxBerichForm::AltNehmen(int i, bool weiter) {
  const std::string text = BibTrimAlles(Wert(AlterPunktPnr(i).text()));
  // An empty field takes nothing; emptied where a point was taken, the
  // row's correction is dropped.
  if (text.empty()) {
    if (zeile_ == i) AltLoesen(i);
    return true;
  }
  Wert nummer(text);
  const int slot = KorFind(nummer);
  if (!isLoaded()) return true;
  if (slot < 0) {
    berichklärealtpunkt(i);
    if (zeile_ == i) AltLoesen(i);
    AlterPunktPnr(i).setFocus();
    return true;
  }
  const Koordinatenspeicher& kor = Kor();
  slot_ = slot;
  zeile_ = i;
  pnr_ = kor.KorPnr(slot);
  rechts_ = kor.KorRechts(slot);
  hoch_ = kor.KorHoch(slot);
  hoehe_ = kor.KorHoehe(slot);
  symbol_ = kor.KorSymbol(slot);
  GrafikPunktHervorheben(BerichMarke, pnr_, rechts_, hoch_, symbol_, 1, kGrafikRot);
  AlterPunktPnr(i).setText(BibFormatDezimal(Wert(pnr_), 8));
  AlterPunktRechts(i).setCaption(PflegeZahl(rechts_, 7));
  AlterPunktHoch(i).setCaption(PflegeZahl(hoch_, 7));
  AlterPunktHöhe(i).setCaption(PflegeZahl(hoehe_, 4));
  AlterPunktSym(i).setCaption(symbol_);
  TextBerichNeu(i).setVisible(true);
  NeuerPunktPnr(i).setEnabled(true);
  if (weiter) NeuerPunktPnr(i).setFocus();
  return true;
}

void QxBerichForm::NeuTaste(int i, int& taste) {
  if (taste == ui::key::Escape) {
    taste = 0;
    Entladen();
    return;
  }
  if (taste != ui::key::Return && taste != ui::key::Down) return;
  taste = 0;
  if (NeuerPunktPnr(i).text().empty()) return;
  wache_.Enter(NeuerPunktPnr(i));
}

bool QxBerichForm::NeuSpeichern(int i, bool weiter) {
  const std::string neu = BibTrimAlles(Wert(NeuerPunktPnr(i).text()));
  if (neu.empty()) {
    berichkläreneupunkt(i);
    if (weiter) AlterPunktPnr(i).setFocus();
    return true;
  }
  // Only the point this row's old number shows (a number typed over there
  // is looked up when the field is left).
  if (zeile_ != i || pnr_.empty()) return true;
  // A new number its records could not carry is refused (at Enter the
  // field keeps it and the focus).
  if (!PflegeNummerGeprueft(neu)) return false;
  // The point as it stands now (the store may have changed since it was
  // taken): found again by its number.
  int slot = slot_;
  if (slot < 0 || slot >= Kor().KorAnzahl() || Kor().KorPnr(slot) != pnr_)
    slot = KorIndex(Wert(pnr_));
  if (slot < 0) return true;
  // The point keeps its attribute record under its new number; the record
  // names the number it was stored under.
  Neupunkt p(neu, rechts_, hoch_, Wert(hoehe_), symbol_, Kor().KorAttribute(slot));
  Neupunktsaetze saetze;
  saetze.protokoll = [this](const KorSpeichernAusgabe& aus) {
    DruckBerichtigung(Wert(pnr_), Wert(aus.Nummer), Wert(rechts_), Wert(hoch_), kopf_);
    kopf_ = 0;
  };
  // Cancelled: the field keeps the number typed, nothing changed.
  if (PunkteErsetzen({slot}, p, saetze) < 0) return true;
  slot_ = -1;
  zeile_ = -1;
  GrafikPunktErsetzen(BerichMarke, p.nummer, rechts_, hoch_, symbol_, 1, kGrafikRot);
  berichsetzeneupunkt(i);
  if (i < 4) {
    AlterPunktPnr(i + 1).setEnabled(true);
    TextBerichAlt(i + 1).setVisible(true);
    if (weiter) AlterPunktPnr(i + 1).setFocus();
    return true;
  }
  berichscroll();
  berichklärealtpunkt(4);
  berichkläreneupunkt(4);
  if (weiter) AlterPunktPnr(4).setFocus();
  return true;
}

void QxBerichForm::berichscroll() {
  for (int k = 0; k < 4; ++k) {
    AlterPunktPnr(k).setText(AlterPunktPnr(k + 1).text());
    NeuerPunktPnr(k).setText(NeuerPunktPnr(k + 1).text());
    for (auto* feld : {&AlterPunktRechts, &AlterPunktHoch, &AlterPunktHöhe, &AlterPunktSym,
                       &NeuerPunktRechts, &NeuerPunktHoch, &NeuerPunktHöhe, &NeuerPunktSym})
      (*feld)(k).setCaption((*feld)(k + 1).caption());
  }
}

void QxBerichForm::berichklärealtpunkt(int i) {
  AlterPunktPnr(i).setText("");
  for (ui::Label* l : {&AlterPunktRechts(i), &AlterPunktHoch(i), &AlterPunktHöhe(i),
                       &AlterPunktSym(i)})
    l->setCaption("");
}

void QxBerichForm::berichkläreneupunkt(int i) {
  NeuerPunktPnr(i).setText("");
  for (ui::Label* l : {&NeuerPunktRechts(i), &NeuerPunktHoch(i), &NeuerPunktHöhe(i),
                       &NeuerPunktSym(i)})
    l->setCaption("");
}

void QxBerichForm::berichsetzeneupunkt(int i) {
  NeuerPunktRechts(i).setCaption(PflegeZahl(rechts_, 7));
  NeuerPunktHoch(i).setCaption(PflegeZahl(hoch_, 7));
  NeuerPunktHöhe(i).setCaption(PflegeZahl(hoehe_, 4));
  NeuerPunktSym(i).setCaption(symbol_);
}

void QxBerichForm::BerichGrafiklöschen() {
  if (Einstellungen().OptCondorfenster) return;
  GrafikTabelleLoeschen({Marke(BerichMarke)});
}

void QxBerichForm::BeimEntladen() {
  BerichGrafiklöschen();
  FormProtokollfensterVerbergen();
}
