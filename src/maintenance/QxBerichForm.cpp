#include "maintenance/QxBerichForm.h"

#include "maintenance/Punktpflege.h"
#include "protokoll/DruckErgebnis.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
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
  // Closing the window while a new number is typed and not taken asks.
  for (int i = 0; i < 5; ++i) {
    wache_.Feld(AlterPunktPnr(i), [this, i](bool weiter) { return AltNehmen(i, weiter); });
    wache_.Feld(
        NeuerPunktPnr(i), [this, i](bool weiter) { return NeuSpeichern(i, weiter); },
        [this, i] { return NeuFrage(i); });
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
  fertig_ = {};
  laufend_ = {};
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
    laufend_ = {};
    GrafikTabelleLoeschen({Marke(BerichMarke)});
  }
  berichkläreneupunkt(i);
  NeuerPunktPnr(i).setEnabled(false);
  TextBerichNeu(i).setVisible(false);
}

bool QxBerichForm::AltNehmen(int i, bool weiter) {
  const size_t z = static_cast<size_t>(i);
  const std::string text = BibTrimAlles(Wert(AlterPunktPnr(i).text()));
  // An empty field takes nothing; emptied where a point was taken, the
  // row's correction is dropped; a finished row shows its old number again.
  if (text.empty()) {
    if (zeile_ == i) AltLoesen(i);
    if (fertig_[z].da) AlterPunktPnr(i).setText(BibFormatDezimal(Wert(fertig_[z].alt), 8));
    return true;
  }
  // A finished row typed over starts a correction of its own: the new
  // number shown belongs to the point corrected before.
  if (fertig_[z].da) {
    fertig_[z] = {};
    berichkläreneupunkt(i);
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
  // From now on the window follows this point as the row shows it.
  laufend_ = Fertig{};
  laufend_.da = laufend_.laufend = true;
  laufend_.alt = laufend_.neu = laufend_.wo = pnr_;
  laufend_.rechts = rechts_;
  laufend_.hoch = hoch_;
  laufend_.hoehe = hoehe_;
  laufend_.symbol = symbol_;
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
  // The new number of a finished row typed over: the point corrected there
  // gets it in turn.
  if (zeile_ != i && fertig_[static_cast<size_t>(i)].da) return Nachbenennen(i, weiter);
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
  // Only the point as the row shows it, still under its number: a
  // follow-through of another row or another window may have moved,
  // replaced, averaged, changed or deleted it since it was taken. Then
  // nothing is renumbered, the message says what became of it, and the
  // row's correction is dropped.
  int slot = -1;
  const std::string hindernis = Hindernis(laufend_, slot);
  if (!hindernis.empty()) {
    Meldung(hindernis + ":\rdie Nummer " + neu + " wird nicht übernommen.", MeldungsKnoepfe::OK,
            MeldungsSymbol::Ausruf);
    AltLoesen(i);
    AlterPunktPnr(i).setFocus();
    return true;
  }
  // The point keeps its attribute record under its new number; the record
  // names the number it was stored under.
  Neupunkt p(neu, rechts_, hoch_, Wert(hoehe_), symbol_, Kor().KorAttribute(slot));
  const std::string eingabe = p.nummer;
  KorSpeichernAusgabe gespeichert;
  Neupunktsaetze saetze;
  saetze.gespeichert = [&gespeichert](const KorSpeichernAusgabe& aus) { gespeichert = aus; };
  saetze.stapel = PflegeNichtImStapel("Berichtigung von Punktnummern");
  saetze.protokoll = [this](const KorSpeichernAusgabe& aus) {
    DruckBerichtigung(Wert(pnr_), Wert(aus.Nummer), Wert(rechts_), Wert(hoch_), kopf_);
    kopf_ = 0;
  };
  // Cancelled (or the renumbered point discarded): nothing changed, the
  // field keeps the number typed and the window does not close over it.
  if (PunkteErsetzen({slot}, p, saetze) < 0) return false;
  laufend_ = {};
  Verfolgen(pnr_, eingabe, gespeichert);
  slot_ = -1;
  zeile_ = -1;
  GrafikPunktErsetzen(BerichMarke, p.nummer, rechts_, hoch_, symbol_, 1, kGrafikRot);
  // The row shows the number the point was stored under ("Punkt vorhanden"
  // may have given another one) with what the store holds for it (the mean
  // after "Mitteln"), and stays the record of its correction.
  berichsetzeneupunkt(i, gespeichert);
  NeuerPunktPnr(i).setText(p.nummer);
  Fertig& f = fertig_[static_cast<size_t>(i)];
  f = Fertig{};
  f.da = true;
  f.alt = pnr_;
  f.neu = f.wo = p.nummer;
  f.gemittelt = gespeichert.Ergebnis == kPunktGemittelt;
  f.rechts = gespeichert.Rechts;
  f.hoch = gespeichert.Hoch;
  f.hoehe = gespeichert.Hoehe;
  f.symbol = gespeichert.Symbol;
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

void QxBerichForm::Verfolgen(const std::string& von, const std::string& eingabe,
                             const KorSpeichernAusgabe& aus) {
  // The rows whose point stood under `von` (taken out and stored again) and
  // those whose point stood under the number it was given (the point
  // "Punkt vorhanden" asked about), as they were before; the point taken in
  // a row and not yet renumbered among them.
  std::array<Fertig*, 6> punkte{};
  for (size_t k = 0; k < fertig_.size(); ++k) punkte[k] = &fertig_[k];
  punkte[5] = &laufend_;
  std::array<bool, 6> verschoben{}, betroffen{};
  for (size_t k = 0; k < punkte.size(); ++k) {
    const Fertig& f = *punkte[k];
    if (!f.da || f.wo.empty()) continue;
    verschoben[k] = f.wo == von;
    betroffen[k] = f.wo == eingabe && f.wo != von;
  }
  const std::string alterNeu = BibTrimAlles(aus.NummerAus);
  for (size_t k = 0; k < punkte.size(); ++k) {
    Fertig& f = *punkte[k];
    if (betroffen[k]) {
      switch (aus.Ergebnis) {
        case kPunktUeberschrieben:  // replaced by the point moved
          f.wo.clear();
          break;
        case kPunktGemittelt:  // the mean stands for both
          f.gemittelt = true;
          break;
        case kPunktAltUmnummeriert:  // the stored point got a number of its own
          f.wo = alterNeu;
          break;
        default:
          break;
      }
    }
    if (verschoben[k]) {
      f.wo = aus.Nummer;
      if (aus.Ergebnis == kPunktGemittelt) f.gemittelt = true;
    }
  }
}

std::string QxBerichForm::Hindernis(const Fertig& f, int& slot) const {
  // A row not yet renumbered speaks of its point by the number it shows.
  const bool genommen = f.laufend;
  const std::string punkt = "Der Punkt " + f.alt;
  slot = -1;
  if (f.gemittelt)
    return punkt + (genommen ? " ist inzwischen" : " ist unter der Nummer " + f.neu) +
           " mit einem anderen Punkt gemittelt";
  if (!f.wo.empty() && f.wo != f.neu)
    return genommen ? punkt + " hat inzwischen die Nummer " + f.wo
                    : punkt + " hat inzwischen die Nummer " + f.wo + " (nicht mehr " + f.neu + ")";
  // Under its number, as the row showed it (nothing else changed it since).
  const int k = KorIndex(Wert(f.neu));
  if (!f.wo.empty() && k >= 0) {
    const Koordinatenspeicher& kor = Kor();
    if (kor.KorRechts(k) == f.rechts && kor.KorHoch(k) == f.hoch && kor.KorHoehe(k) == f.hoehe &&
        kor.KorSymbol(k) == f.symbol) {
      slot = k;
      return {};
    }
  }
  if (!genommen) return punkt + " ist nicht mehr unter der Nummer " + f.neu + " gespeichert";
  if (k < 0) return punkt + " ist nicht mehr gespeichert";
  if (f.wo.empty()) return punkt + " ist inzwischen durch einen anderen Punkt ersetzt";
  return punkt + " ist nicht mehr so gespeichert, wie die Zeile ihn zeigt";
}

bool QxBerichForm::Nachbenennen(int i, bool weiter) {
  Fertig& f = fertig_[static_cast<size_t>(i)];
  const std::string neu = BibTrimAlles(Wert(NeuerPunktPnr(i).text()));
  auto wieder = [&] { NeuerPunktPnr(i).setText(f.neu); };
  auto fokus = [&] {
    if (!weiter) return;
    // On in the row where the corrections go on.
    int z = 4;
    while (z > 0 && !AlterPunktPnr(z).enabled()) --z;
    AlterPunktPnr(z).setFocus();
  };
  // Emptied, or the number it has: nothing changes.
  if (neu.empty() || neu == f.neu) {
    wieder();
    fokus();
    return true;
  }
  // A number its records could not carry is refused with its message; the
  // box shows the number in force again.
  if (!PflegeNummerGeprueft(neu)) {
    wieder();
    return false;
  }
  // Only the point this row renumbered, under the number the row shows.
  int slot = -1;
  const std::string hindernis = Hindernis(f, slot);
  if (!hindernis.empty()) {
    Meldung(hindernis + ":\rdie Nummer " + neu + " wird nicht übernommen.", MeldungsKnoepfe::OK,
            MeldungsSymbol::Ausruf);
    wieder();
    return false;
  }
  // The point as the store holds it now, with everything it carries, under
  // the number typed; the record names the number it had and the one it was
  // stored under.
  const Koordinatenspeicher& kor = Kor();
  const double rechts = kor.KorRechts(slot), hoch = kor.KorHoch(slot);
  const std::string symbol = kor.KorSymbol(slot);
  Neupunkt p(neu, rechts, hoch, Wert(kor.KorHoehe(slot)), symbol, kor.KorAttribute(slot));
  KorSpeichernAusgabe gespeichert;
  Neupunktsaetze saetze;
  saetze.gespeichert = [&gespeichert](const KorSpeichernAusgabe& aus) { gespeichert = aus; };
  saetze.stapel = PflegeNichtImStapel("Berichtigung von Punktnummern");
  saetze.protokoll = [&](const KorSpeichernAusgabe& aus) {
    DruckBerichtigung(Wert(f.neu), Wert(aus.Nummer), Wert(rechts), Wert(hoch), kopf_);
    kopf_ = 0;
  };
  // Cancelled in "Punkt vorhanden": the point keeps its number, the box the
  // number typed (the window does not close over it).
  if (PunkteErsetzen({slot}, p, saetze) < 0) return false;
  Verfolgen(f.neu, neu, gespeichert);
  f.neu = p.nummer;
  f.rechts = gespeichert.Rechts;
  f.hoch = gespeichert.Hoch;
  f.hoehe = gespeichert.Hoehe;
  f.symbol = gespeichert.Symbol;
  wieder();
  // The mark follows the point unless another row's point is being taken.
  if (zeile_ < 0) GrafikPunktErsetzen(BerichMarke, p.nummer, rechts, hoch, symbol, 1, kGrafikRot);
  fokus();
  return true;
}

std::string QxBerichForm::NeuFrage(int i) {
  const std::string neu = BibTrimAlles(Wert(NeuerPunktPnr(i).text()));
  const Fertig& f = fertig_[static_cast<size_t>(i)];
  std::string punkt;
  if (zeile_ == i && !pnr_.empty())
    punkt = pnr_;
  else if (zeile_ != i && f.da && neu != f.neu)
    punkt = f.neu;
  if (punkt.empty() || neu.empty() || !wache_.Offen(NeuerPunktPnr(i))) return {};
  return "Die neue Nummer " + neu + " für den Punkt " + punkt +
         " ist noch nicht übernommen.\r\rJetzt übernehmen ?";
}

bool QxBerichForm::Schliessanfrage(ui::CloseReason) { return wache_.Rueckfrage(); }

void QxBerichForm::berichscroll() {
  for (size_t k = 0; k < 4; ++k) fertig_[k] = fertig_[k + 1];
  fertig_[4] = {};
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

void QxBerichForm::berichsetzeneupunkt(int i, const KorSpeichernAusgabe& gespeichert) {
  NeuerPunktRechts(i).setCaption(PflegeZahl(gespeichert.Rechts, 7));
  NeuerPunktHoch(i).setCaption(PflegeZahl(gespeichert.Hoch, 7));
  NeuerPunktHöhe(i).setCaption(PflegeZahl(gespeichert.Hoehe, 4));
  NeuerPunktSym(i).setCaption(gespeichert.Symbol);
}

void QxBerichForm::BerichGrafiklöschen() {
  if (Einstellungen().OptCondorfenster) return;
  GrafikTabelleLoeschen({Marke(BerichMarke)});
}

void QxBerichForm::BeimEntladen() {
  BerichGrafiklöschen();
  FormProtokollfensterVerbergen();
}
