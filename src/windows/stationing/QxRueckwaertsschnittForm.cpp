#include "windows/stationing/QxRueckwaertsschnittForm.h"

#include "batch/Stapelmodul.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "ui/Events.h"

namespace {

constexpr double kRing = 100;  // screen radius of the ring around the computed point

int N() { return Opt().Nachkommastellen; }

std::string Zahl(double wert, int dezimalen) { return BibFormatZahl(Wert(wert), -1, dezimalen); }

std::string Getrimmt(const ui::TextBox& feld) { return BibTrimAlles(Wert(feld.text())); }

// A direction box's name in the message of a text that is no number.
std::string RichtungName(int k) { return std::to_string(k) + ". Richtung"; }

}  // namespace

QxRueckwaertsschnittForm::QxRueckwaertsschnittForm()
    : Berechnungsfenster("QxRueckwaertsschnittForm") {
  setDesignClientSize(6900, 5550);
  for (ui::Label* l : {&RueckwText(0), &RueckwText(1), &RueckwText(2), &RueckRechts1, &RueckHoch1,
                       &RueckHoehe1, &RueckRechts2, &RueckHoch2, &RueckHoehe2, &RueckRechts3,
                       &RueckHoch3, &RueckHoehe3, &RueckTau1, &RueckTau2, &RueckNeuRechts,
                       &RueckNeuHoch, &RueckNeuHoehe})
    l->setAlignment(ui::Alignment::Right);
  RueckwOptionCassini.setValue(true);
  RueckNeupErz.setEnabled(false);

  using Art = Feldart;
  FeldTasten(RueckPnr1, Art::Punktnummer, &RueckBernr, &RueckRichtung1);
  FeldTasten(RueckRichtung1, Art::Zahl, &RueckPnr1, &RueckPnr2);
  FeldTasten(RueckPnr2, Art::Punktnummer, &RueckRichtung1, &RueckRichtung2);
  FeldTasten(RueckRichtung2, Art::Zahl, &RueckPnr2, &RueckPnr3);
  FeldTasten(RueckPnr3, Art::Punktnummer, &RueckRichtung2, &RueckRichtung3);
  FeldTasten(RueckRichtung3, Art::Zahl, &RueckPnr3, &RueckNeuPnr);
  FeldTasten(RueckNeuPnr, Art::Symbol, &RueckRichtung3, &RueckNeuSym);
  FeldTasten(RueckNeuSym, Art::Symbol, &RueckNeuPnr, nullptr, [this] { wache_.Enter(RueckNeuSym); });
  {
    // Every key in the symbol field first takes the text before it.
    auto alt = RueckNeuSym.onKeyDown;
    RueckNeuSym.onKeyDown = [this, alt](int& taste, int shift) {
      RueckNeupunkt.Symbol = RueckNeuSym.text();
      alt(taste, shift);
    };
  }

  for (int k = 1; k <= 3; ++k) {
    PunktFeld(k).onLostFocus = [this, k] {
      if (Getrimmt(PunktFeld(k)).empty()) return;
      if (RueckSetzePunkt(k) < 0) {
        PunktFeld(k).setFocus();
        return;
      }
      GezeigtNachfuehren();
    };
    RichtungFeld(k).onLostFocus = [this, k] {
      if (FormZahlAusFeld(RichtungFeld(k), RichtungName(k), RueckPunkt(k).Richtung))
        GezeigtNachfuehren();
    };
  }
  RueckNeuPnr.onLostFocus = [this] { RueckNeupunkt.Pnr = Getrimmt(RueckNeuPnr); };
  RueckNeuPnr.onGotFocus = [this] { RueckBerechnen(); };
  RueckNeuPnr.onChange = [this] {
    if (!StapelLaeuft() && !RueckNeuPnr.text().empty()) RueckNeupErz.setEnabled(true);
  };
  // The method takes effect when its option button loses the focus.
  for (ui::OptionButton* o : {&RueckwOptionCassini, &RueckwOptionCollins})
    o->onLostFocus = [this] { RueckCassini = RueckwOptionCassini.value(); };

  // "Punkt erzeugen" runs the step of Enter in the symbol field.
  RueckNeupErz.onClick = [this] { wache_.Enter(RueckNeuSym); };
  // The symbol field typed and left any way but for the number field or
  // "Punkt erzeugen" (which does the same) stores the point as its Enter
  // does: so too Tab onto "Felder löschen" or a click on a closing button.
  // Closing the window, or "Felder löschen", while a computed point is
  // shown with its number and not stored asks first.
  wache_.Feld(
      RueckNeuSym, [this](bool weiter) { return RueckPunktErzeugen(weiter); },
      [this] {
        if (!ungespeichert_ || Getrimmt(RueckNeuPnr).empty()) return std::string();
        return "Der Neupunkt " + Getrimmt(RueckNeuPnr) +
               " ist berechnet, aber noch nicht gespeichert.\r\rJetzt speichern ?";
      });
  wache_.Nachbar(RueckNeuSym, RueckNeuPnr);
  wache_.Knopf(RueckNeupErz);
  RueckEnd10.onKeyDown = [this](int& taste, int) {
    if (taste != ui::key::Escape) return;
    taste = 0;
    Entladen();
  };

  Rahmen r;
  r.titel = "VR 11.00 Rückwärtsschnitt";
  r.caption = "Rückwärtsschnitt";
  r.rechteMaustasteSchliesst = false;
  r.rissbez = &RueckRissbez;
  r.bernr = &RueckBernr;
  r.kopfTexte = {&RueckwText(18), &RueckwText(19)};
  r.ersterPunkt = &RueckPnr1;
  r.abbruch = &RueckEnd(2);
  r.ok = &RueckEnd10;
  r.feldnummern = {{&RueckPnr1, 3}, {&RueckRichtung1, 4}, {&RueckPnr2, 5},  {&RueckRichtung2, 6},
                   {&RueckPnr3, 7}, {&RueckRichtung3, 8}, {&RueckNeuPnr, 9}};
  r.grafikAnschluss = [this] {
    return Grafiktabelle{Marke(RueckMarke[0]), Marke(RueckMarke[1]), Marke(RueckMarke[2])};
  };
  r.grafikBeimLaden = [this] {
    return Grafiktabelle{Marke(RueckMarke[0]), Marke(RueckMarke[1]), Marke(RueckMarke[2]),
                         Marke(RueckNeuMarke)};
  };
  r.stapelKnoepfeBeimLaden = false;
  RahmenEinrichten(std::move(r));
}

// ---------------------------------------------------------------------------
// Connection points

ui::TextBox& QxRueckwaertsschnittForm::PunktFeld(int k) {
  return k == 1 ? RueckPnr1 : k == 2 ? RueckPnr2 : RueckPnr3;
}

ui::TextBox& QxRueckwaertsschnittForm::RichtungFeld(int k) {
  return k == 1 ? RueckRichtung1 : k == 2 ? RueckRichtung2 : RueckRichtung3;
}

void QxRueckwaertsschnittForm::PunktLabels(int k, const RueckAnschlusspunkt* p) {
  ui::Label* l[4];
  if (k == 1) {
    l[0] = &RueckRechts1, l[1] = &RueckHoch1, l[2] = &RueckHoehe1, l[3] = &RueckSym1;
  } else if (k == 2) {
    l[0] = &RueckRechts2, l[1] = &RueckHoch2, l[2] = &RueckHoehe2, l[3] = &RueckSym2;
  } else {
    l[0] = &RueckRechts3, l[1] = &RueckHoch3, l[2] = &RueckHoehe3, l[3] = &RueckSym3;
  }
  l[0]->setCaption(p ? Zahl(p->Rechts, N()) : "");
  l[1]->setCaption(p ? Zahl(p->Hoch, N()) : "");
  l[2]->setCaption(p ? Zahl(p->Hoehe, N()) : "");
  l[3]->setCaption(p ? p->Symbol : "");
}

int QxRueckwaertsschnittForm::RueckSetzePunkt(int k) {
  ui::TextBox& feld = PunktFeld(k);
  RueckAnschlusspunkt& p = RueckPunkt(k);
  p.Pnr = Getrimmt(feld);
  Wert nummer(p.Pnr);
  const int i = KorFind(nummer);
  if (i < 0) {
    // Nothing computes with the values of the number shown before.
    p.Gesetzt = false;
    PunktLabels(k, nullptr);
    GrafikTabelleLoeschen({Marke(RueckMarke[static_cast<size_t>(k - 1)])});
    return -1;
  }
  const std::string gefunden = BibTrimAlles(nummer);
  if (gefunden != p.Pnr) {
    // The number was changed in the single-point input.
    p.Pnr = gefunden;
    feld.setText(gefunden);
  }
  const auto& kor = Kor();
  p.Rechts = kor.KorRechts(i);
  p.Hoch = kor.KorHoch(i);
  p.Hoehe = kor.KorHoehe(i);
  p.Symbol = kor.KorSymbol(i);
  p.Gesetzt = true;
  PunktLabels(k, &p);
  GrafikPunktHervorheben(RueckMarke[static_cast<size_t>(k - 1)], p.Pnr, p.Rechts, p.Hoch, p.Symbol,
                         1, kGrafikRot);
  Formular().LetzterPunkt = Wert(p.Pnr);
  return 0;
}

// ---------------------------------------------------------------------------
// Computing and showing

void QxRueckwaertsschnittForm::RueckBerechnungAnzeigen() {
  RueckNeuHoch.setCaption(Zahl(RueckNeupunkt.Hoch, N()));
  RueckNeuRechts.setCaption(Zahl(RueckNeupunkt.Rechts, N()));
  RueckTau1.setCaption(Zahl(Tau1, 4));
  RueckTau2.setCaption(Zahl(Tau2, 4));
}

void QxRueckwaertsschnittForm::Ring(std::int32_t farbe) {
  if (farbe != kGrafikWeiss) ringGezeichnet_ = true;
  if (ringGezeichnet_) GrafikKreismarkeZeichnen(RueckNeupunkt.Rechts, RueckNeupunkt.Hoch, kRing, farbe);
}

bool QxRueckwaertsschnittForm::RueckBerechnen() {
  // Nothing computes with a point no field shows.
  for (int k = 1; k <= 3; ++k)
    if (!RueckPunkt(k).Gesetzt) return false;
  // Nor with a direction box whose text is no number (refused as it was
  // left: the value in force is not the one it shows).
  for (int k = 1; k <= 3; ++k)
    if (!FormZahlAusFeld(RichtungFeld(k), RichtungName(k))) return false;
  const int r = RueckCalc(*this);
  if (r < 0) {
    Meldung(RueckMeldungstext(r, *this));
    // Two points on one spot: the second of them is to be corrected.
    int a = 0, b = 0;
    if (r == kRueckPunkteGleich && RueckGleichePunkte(*this, a, b))
      PunktFeld(b).setFocus();
    else
      RueckRichtung3.setFocus();
    return false;
  }
  RueckBerechnungAnzeigen();
  Ring(kGrafikBlau);
  ungespeichert_ = true;
  return true;
}

void QxRueckwaertsschnittForm::GezeigtNachfuehren() {
  if (!ungespeichert_ || StapelLaeuft() || RueckBerechnen()) return;
  // The corrected inputs give no point (said in a message): none is shown.
  for (ui::Label* l : {&RueckNeuRechts, &RueckNeuHoch, &RueckTau1, &RueckTau2}) l->setCaption("");
  Ring(kGrafikWeiss);
  ungespeichert_ = false;
}

// ---------------------------------------------------------------------------
// Storing the new point

bool QxRueckwaertsschnittForm::EingabenUebernehmen() {
  for (int k = 1; k <= 3; ++k) {
    ui::TextBox& feld = PunktFeld(k);
    const std::string pnr = Getrimmt(feld);
    if (pnr.empty()) {
      Meldung("Der Neupunkt kann nicht berechnet werden:\rDie Punktnummer des " +
                  std::to_string(k) + ". Anschlußpunkts fehlt.",
              MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      feld.setFocus();
      return false;
    }
    const RueckAnschlusspunkt& p = RueckPunkt(k);
    if ((!p.Gesetzt || p.Pnr != pnr) && RueckSetzePunkt(k) < 0) {
      feld.setFocus();
      return false;
    }
  }
  RueckNeupunkt.Pnr = Getrimmt(RueckNeuPnr);
  RueckNeupunkt.Symbol = RueckNeuSym.text();
  return true;
}

int QxRueckwaertsschnittForm::NeupunktAnlegen(bool interaktiv) {
  // New points get no height and an empty attribute record.
  Neupunkt p(RueckNeupunkt.Pnr, RueckNeupunkt.Rechts, RueckNeupunkt.Hoch, Wert(RueckNeupunkt.Hoehe),
             RueckNeupunkt.Symbol);
  Neupunktsaetze saetze;
  saetze.gespeichert = [&](const KorSpeichernAusgabe& aus) {
    RueckNeupunkt.Pnr = aus.Nummer;
    if (interaktiv) BerechnungsnummerErhoehen();
  };
  saetze.protokoll = [&](const KorSpeichernAusgabe&) { Protokollsatz(); };
  // The replay writes the Protokoll only; the record is the user's.
  saetze.einzelprotokoll = interaktiv;
  if (interaktiv) {
    saetze.stapel = [&](const KorSpeichernAusgabe& aus) {
      StapelSchreibenRueckwaertsschnitt(
          Opt().RechenTitel, Kor().KorDateiname, RueckCassini, Wert(RueckPunkt(1).Pnr),
          Wert(RueckPunkt(1).Richtung), Wert(RueckPunkt(2).Pnr), Wert(RueckPunkt(2).Richtung),
          Wert(RueckPunkt(3).Pnr), Wert(RueckPunkt(3).Richtung), Wert(aus.Nummer),
          Wert(RueckNeupunkt.Symbol));
    };
  }
  return NeupunktSpeichern(p, saetze);
}

void QxRueckwaertsschnittForm::Protokollsatz() {
  auto punkt = [this](int k) {
    const RueckAnschlusspunkt& p = RueckPunkt(k);
    return DruckPunkt{Wert(p.Pnr), Wert(p.Rechts), Wert(p.Hoch)};
  };
  DruckKopf();
  DruckRueckwaertsschnitt(
      punkt(1), Wert(RueckPunkt(1).Richtung), punkt(2), Wert(RueckPunkt(2).Richtung), punkt(3),
      Wert(RueckPunkt(3).Richtung),
      {Wert(RueckNeupunkt.Pnr), Wert(RueckNeupunkt.Rechts), Wert(RueckNeupunkt.Hoch)}, Wert(Tau1),
      Wert(Tau2));
}

Feldwache::Ergebnis QxRueckwaertsschnittForm::RueckPunktErzeugen(bool weiter) {
  // Stored is the point computed now from the directions as they were when
  // their fields were left (a replayed direction keeps all its decimals
  // until its field is left), also while a batch run waits in this window.
  // A point missing or a computation refused: said in a message.
  if (!EingabenUebernehmen() || !RueckBerechnen()) return Feldwache::Ergebnis::Abgewiesen;
  // Cancelled in "Punkt vorhanden": nothing written, on the surveyor's word;
  // the point and its number stay shown.
  if (NeupunktAnlegen(true) < 0) return Feldwache::Ergebnis::Abgebrochen;
  ungespeichert_ = false;
  ++RueckNeupunktAnzahl;
  Ring(kGrafikWeiss);
  GrafikPunktHervorheben(RueckNeuMarke, RueckNeupunkt.Pnr, RueckNeupunkt.Rechts,
                         RueckNeupunkt.Hoch, RueckNeupunkt.Symbol, 1, kGrafikSchwarz);
  RueckNeuPnr.setText("");
  RueckNeuSym.setText("");
  for (ui::Label* l : {&RueckNeuRechts, &RueckNeuHoch, &RueckNeuHoehe}) l->setCaption("");
  RueckNeupErz.setEnabled(false);
  RueckGrafikLöschen();
  if (weiter) RueckPnr1.setFocus();
  return Feldwache::Ergebnis::Genommen;
}

// ---------------------------------------------------------------------------
// Reset and graphics

void QxRueckwaertsschnittForm::RueckReset() {
  for (int k = 1; k <= 3; ++k) {
    PunktFeld(k).setText("");
    RichtungFeld(k).setText("");
    // The looked-up points are forgotten with their fields.
    RueckPunkt(k).Gesetzt = false;
    PunktLabels(k, nullptr);
  }
  RueckNeuPnr.setText("");
  RueckNeuSym.setText("");
  for (ui::Label* l : {&RueckNeuRechts, &RueckNeuHoch, &RueckNeuHoehe}) l->setCaption("");
  ungespeichert_ = false;
  RueckNeupErz.setEnabled(false);
  RueckGrafikLöschen();
}

void QxRueckwaertsschnittForm::RueckGrafikLöschen() {
  Ring(kGrafikWeiss);
  GrafikAnschlussLoeschen();
}

// ---------------------------------------------------------------------------
// Load, activation, closing

void QxRueckwaertsschnittForm::Zustandsbeginn() {
  static_cast<RueckZustand&>(*this) = RueckZustand{};
  ringGezeichnet_ = false;
  ungespeichert_ = false;
}

void QxRueckwaertsschnittForm::NachDemLaden() {
  if (Mdi().MDIAktiviert == 0) KnoepfeReduziertSetzen({&RueckEnd10, &RueckEnd(2)});
}

void QxRueckwaertsschnittForm::Aktivierung() {
  Opt().RechenTitel = BibTitelText("VR 11.00 Rückwärtsschnitt");
  if (!Stapel().StapelModulAktiv) RueckCassini = RueckwOptionCassini.value();
}

void QxRueckwaertsschnittForm::StapelKnoepfe() { RueckEnd10.setCaption("Weiter"); }

void QxRueckwaertsschnittForm::Abschluss(int) {
  // "Felder löschen"; a computed point not stored is asked about first.
  EingabeNehmen();
  if (!isLoaded() || !wache_.Rueckfrage() || !isLoaded()) return;
  RueckReset();
  RueckPnr1.setFocus();
}

void QxRueckwaertsschnittForm::StapelAbschluss() { RueckReset(); }

bool QxRueckwaertsschnittForm::Schliessanfrage(ui::CloseReason) {
  EingabeNehmen();
  if (!isLoaded()) return true;
  return wache_.Rueckfrage();
}

void QxRueckwaertsschnittForm::EingabeNehmen() {
  if (!ungespeichert_ || StapelLaeuft()) return;
  // Closing fires no LostFocus: the input box with the focus is taken as
  // leaving it takes it (the point shown computed again).
  const ui::Control* fokus = activeControl();
  for (int k = 1; k <= 3; ++k)
    for (ui::TextBox* t : {&PunktFeld(k), &RichtungFeld(k)})
      if (t == fokus && t->onLostFocus) {
        const auto verlassen = t->onLostFocus;
        verlassen();
        return;
      }
}

void QxRueckwaertsschnittForm::BeimEntladen() { Ring(kGrafikWeiss); }

// ---------------------------------------------------------------------------
// Batch replay

Berechnungsfenster::Wiedergabeergebnis QxRueckwaertsschnittForm::Wiedergabe() {
  Opt().RechenTitel = BibTitelText("VR 11.00 Rückwärtsschnitt");
  bool cassini = true;
  std::string pnr[3], neu, symbol;
  double richtung[3] = {0, 0, 0};
  const long gemeldet = StapelFehlerGemeldet();
  if (StapelLesenRueckwaertsschnitt(cassini, pnr[0], richtung[0], pnr[1], richtung[1], pnr[2],
                                    richtung[2], neu, symbol) == kStapelKeineZeilen)
    return Lesefehler(gemeldet);
  // Every record must be there before anything is looked up or stored.
  const int pws = !pnr[0].empty() + !pnr[1].empty() + !pnr[2].empty();
  if (pws < 3 || neu.empty()) {
    StapelFehlerMelden(pws < 3 ? "Im Modul fehlen PWS-Sätze (drei Anschlußpunkte)."
                               : "Im Modul fehlt der Satz NEUPNR.");
    return Wiedergabeergebnis::Gemeldet;
  }
  RueckCassini = cassini;
  RueckwOptionCassini.setValue(cassini);
  RueckwOptionCollins.setValue(!cassini);
  RueckRissbez.setText(BibTextAusWert(Opt().Rissbezeichnung));
  RueckBernr.setText(BibTextAusWert(Opt().Berechnungsnummer));
  RueckNeupunkt.Pnr = neu;
  RueckNeupunkt.Symbol = symbol;

  // The look-ups; one that is cancelled stops the replay here, the window
  // waits and "Weiter" goes on with the next module.
  for (int k = 1; k <= 3; ++k) {
    PunktFeld(k).setText(BibFormatDezimal(Wert(pnr[k - 1]), -1));
    if (RueckSetzePunkt(k) < 0) return Wiedergabeergebnis::Fertig;
    RueckPunkt(k).Richtung = richtung[k - 1];
    RichtungFeld(k).setText(Zahl(richtung[k - 1], N()));
  }
  // A refused computation (its message shown) ends the run; the window stays
  // open with the values replayed, so that the direction can be corrected
  // and the point stored as typed.
  if (!RueckBerechnen()) {
    RueckEnd10.setCaption("Felder löschen");
    return Wiedergabeergebnis::Angehalten;
  }

  if (NeupunktAnlegen(false) < 0) return Wiedergabeergebnis::Abgebrochen;
  ungespeichert_ = false;
  RueckNeuPnr.setText(BibFormatDezimal(Wert(RueckNeupunkt.Pnr), -1));
  RueckNeuRechts.setCaption(Zahl(RueckNeupunkt.Rechts, N()));
  RueckNeuHoch.setCaption(Zahl(RueckNeupunkt.Hoch, N()));
  RueckNeuHoehe.setCaption("");
  RueckNeuSym.setText(RueckNeupunkt.Symbol);
  Ring(kGrafikBlau);
  GrafikPunktHervorheben(RueckNeuMarke, RueckNeupunkt.Pnr, RueckNeupunkt.Rechts,
                         RueckNeupunkt.Hoch, RueckNeupunkt.Symbol, 1, kGrafikSchwarz);
  RueckEnd10.setVisible(true);
  return Wiedergabeergebnis::Fertig;
}
