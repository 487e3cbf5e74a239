#include "windows/stationing/QxVorwaertsschnittForm.h"

#include "batch/Stapelmodul.h"
#include "geodesy/BerechnungsmodulAusgleich.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "ui/Events.h"

namespace {

constexpr double kRing = 100;  // screen radius of the ring around the computed point

int N() { return Opt().Nachkommastellen; }

std::string Zahl(double wert, int dezimalen) { return BibFormatZahl(Wert(wert), -1, dezimalen); }

std::string Getrimmt(const ui::TextBox& feld) { return BibTrimAlles(Wert(feld.text())); }

// The number boxes' names in the message of a text that is no number.
constexpr const char* kRiFern1 = "1. Standpunkt, Richt. Fernziel";
constexpr const char* kRiNeu1 = "1. Standpunkt, Ri. Neup.";
constexpr const char* kVk1 = "1. Standpunkt, Vk";
constexpr const char* kRiFern2 = "2. Standpunkt, Richt. Fernziel";
constexpr const char* kRiNeu2 = "2. Standpunkt, Ri. Neup.";
constexpr const char* kVk2 = "2. Standpunkt, Vk";

}  // namespace

QxVorwaertsschnittForm::QxVorwaertsschnittForm() : Berechnungsfenster("QxVorwaertsschnittForm") {
  setDesignClientSize(6900, 6150);
  for (ui::Label* l : {&VorwText(0), &VorwText(1), &VorwText(2), &VorwStandRechts1, &VorwStandHoch1,
                       &VorwStandHoehe1, &VorwFernRechts1, &VorwFernHoch1, &VorwFernHoehe1,
                       &VorwStandRechts2, &VorwStandHoch2, &VorwStandHoehe2, &VorwFernRechts2,
                       &VorwFernHoch2, &VorwFernHoehe2, &VorwNeuRechts, &VorwNeuHoch, &VorwNeuHoehe,
                       &VorwTau, &VorwParallaxe, &VorwText(20)})
    l->setAlignment(ui::Alignment::Right);
  VorwNeupErz.setEnabled(false);

  using Art = Feldart;
  // Where Enter and Down go after a direction to the new point.
  auto nachRichtung = [](ui::TextBox& vk, ui::TextBox& weiter) {
    return [&vk, &weiter] { (vk.visible() ? static_cast<ui::Control&>(vk) : weiter).setFocus(); };
  };

  FeldTasten(VorwStandPnr1, Art::Punktnummer, &VorwBernr, &VorwFernPnr1, {});
  FeldTasten(VorwFernPnr1, Art::Punktnummer, &VorwStandPnr1, &VorwRichtungFern1, {});
  FeldTasten(VorwRichtungFern1, Art::Zahl, &VorwFernPnr1, &VorwRichtung1, {});
  FeldTasten(VorwRichtung1, Art::Zahl, &VorwRichtungFern1, nullptr,
         nachRichtung(VorwVK1, VorwStandPnr2));
  FeldTasten(VorwVK1, Art::Zahl, &VorwRichtung1, &VorwStandPnr2, [this] {
    if (FormZahlAusFeld(VorwVK1, kVk1, VorwZenit1)) VorwStandPnr2.setFocus();
  });
  FeldTasten(VorwStandPnr2, Art::Punktnummer, &VorwRichtung1, &VorwFernPnr2, {});
  FeldTasten(VorwFernPnr2, Art::Punktnummer, &VorwStandPnr2, &VorwRichtungFern2, {});
  FeldTasten(VorwRichtungFern2, Art::Zahl, &VorwFernPnr2, &VorwRichtung2, {});
  FeldTasten(VorwRichtung2, Art::Zahl, &VorwFernPnr2, nullptr, nachRichtung(VorwVK2, VorwNeuPnr));
  FeldTasten(VorwVK2, Art::Zahl, &VorwRichtung2, &VorwNeuPnr, [this] {
    if (FormZahlAusFeld(VorwVK2, kVk2, VorwZenit2)) VorwNeuPnr.setFocus();
  });
  FeldTasten(VorwNeuPnr, Art::Punktnummer, &VorwRichtung2, &VorwNeuSym, {});
  FeldTasten(VorwNeuSym, Art::Symbol, &VorwNeuPnr, nullptr, [this] { wache_.Enter(VorwNeuSym); });
  // Down in a direction to the new point goes where Enter goes.
  for (auto [feld, vk, weiter] : {std::tuple{&VorwRichtung1, &VorwVK1, &VorwStandPnr2},
                                  std::tuple{&VorwRichtung2, &VorwVK2, &VorwNeuPnr}}) {
    auto alt = feld->onKeyDown;
    feld->onKeyDown = [alt, gehe = nachRichtung(*vk, *weiter)](int& taste, int shift) {
      if (taste == ui::key::Down) gehe();
      alt(taste, shift);
    };
  }

  // Taken over when a field is left.
  for (const auto& paar : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}, std::pair{2, 2}}) {
    // Plain copies: older clang cannot capture a structured binding.
    const int k = paar.first, art = paar.second;
    ui::TextBox& feld = PunktFeld(k, art);
    feld.onLostFocus = [this, &feld, k, art] {
      if (Getrimmt(feld).empty()) return;  // an empty field changes nothing
      if (VorwSetzePunkt(k, art) < 0) {
        feld.setFocus();
        return;
      }
      if (art == 2) Sichtlinie(k);
      GezeigtNachfuehren();
    };
  }
  // A direction or zenith angle a field shows is in force however the field
  // is left; a text that is no number is refused and keeps the focus.
  for (auto [feld, name, wert] :
       {std::tuple{&VorwRichtungFern1, kRiFern1, &VorwRiFern1},
        std::tuple{&VorwRichtung1, kRiNeu1, &VorwRiNeu1}, std::tuple{&VorwVK1, kVk1, &VorwZenit1},
        std::tuple{&VorwRichtungFern2, kRiFern2, &VorwRiFern2},
        std::tuple{&VorwRichtung2, kRiNeu2, &VorwRiNeu2}, std::tuple{&VorwVK2, kVk2, &VorwZenit2}})
    feld->onLostFocus = [this, f = feld, n = name, w = wert] {
      if (FormZahlAusFeld(*f, n, *w)) GezeigtNachfuehren();
    };
  VorwNeuPnr.onLostFocus = [this] { VorwNeu.Pnr = Getrimmt(VorwNeuPnr); };
  VorwNeuPnr.onGotFocus = [this] { NeupunktFeldBetreten(); };
  VorwNeuPnr.onMouseDown = [this](int, int, double, double) {
    if (!StapelLaeuft() && !VorwNeuPnr.text().empty()) VorwNeupErz.setEnabled(true);
  };

  // "Punkt erzeugen" runs the step of Enter in the symbol field.
  VorwNeupErz.onClick = [this] { wache_.Enter(VorwNeuSym); };
  // The symbol field typed and left any way but for the number field or
  // "Punkt erzeugen" (which does the same) creates the point as its Enter
  // does: so too Tab onto "Felder löschen" or a click on a closing button.
  // Closing the window, or "Felder löschen", while a computed point is
  // shown with its number and not stored asks first.
  wache_.Feld(
      VorwNeuSym, [this](bool weiter) { return VorwPunktErzeugen(weiter); },
      [this] {
        if (!NeupunktOffen()) return std::string();
        return "Der Neupunkt " + Getrimmt(VorwNeuPnr) +
               " ist berechnet, aber noch nicht gespeichert.\r\rJetzt speichern ?";
      });
  wache_.Nachbar(VorwNeuSym, VorwNeuPnr);
  wache_.Knopf(VorwNeupErz);
  VorwEnd10.onKeyDown = [this](int& taste, int) {
    if (taste != ui::key::Escape) return;
    taste = 0;
    Entladen();
  };

  Rahmen r;
  // The load step sets this title; every activation the one with the umlaut
  // (both select the same Protokoll heading and batch kind).
  r.titel = "VR 10.00 Vorwaertsschnitt";
  r.caption = "Vorwärtsschnitt";
  r.rechteMaustasteSchliesst = false;
  r.rissbez = &VorwRissbez;
  r.bernr = &VorwBernr;
  r.kopfTexte = {&VorwText(18), &VorwText(19)};
  r.ersterPunkt = &VorwStandPnr1;
  r.abbruch = &VorwEnd(2);
  r.ok = &VorwEnd10;
  r.feldnummern = {{&VorwStandPnr1, 3},  {&VorwFernPnr1, 4},      {&VorwRichtungFern1, 5},
                   {&VorwRichtung1, 6},  {&VorwStandPnr2, 7},     {&VorwFernPnr2, 8},
                   {&VorwRichtungFern2, 9}, {&VorwRichtung2, 10}, {&VorwNeuPnr, 11},
                   {&VorwNeuSym, 12}};
  r.grafikAnschluss = [this] {
    return Grafiktabelle{Linie(VorwLinieFern1),  Linie(VorwLinieFern2),  Linie(VorwLinieNeu1),
                         Linie(VorwLinieNeu2),   Marke(VorwMarkeFern1),  Marke(VorwMarkeFern2),
                         Marke(VorwMarkeStand1), Marke(VorwMarkeStand2)};
  };
  r.grafikBeimLaden = [this] {
    return Grafiktabelle{Marke(VorwMarkeFern1), Marke(VorwMarkeStand1), Marke(VorwMarkeStand2),
                         Marke(VorwMarkeFern2), Marke(VorwMarkeNeu),    Linie(VorwLinieFern1),
                         Linie(VorwLinieFern2), Linie(VorwLinieNeu1),   Linie(VorwLinieNeu2)};
  };
  r.stapelKnoepfeBeimLaden = false;
  RahmenEinrichten(std::move(r));
}

// ---------------------------------------------------------------------------
// Fields, points and marks by station and kind

ui::TextBox& QxVorwaertsschnittForm::PunktFeld(int k, int art) {
  if (k == 1) return art == 1 ? VorwStandPnr1 : VorwFernPnr1;
  return art == 1 ? VorwStandPnr2 : VorwFernPnr2;
}

VorwPunkt& QxVorwaertsschnittForm::Punkt(int k, int art) {
  if (k == 1) return art == 1 ? VorwStand1 : VorwFern1;
  return art == 1 ? VorwStand2 : VorwFern2;
}

GrafikMarke& QxVorwaertsschnittForm::PunktMarke(int k, int art) {
  if (k == 1) return art == 1 ? VorwMarkeStand1 : VorwMarkeFern1;
  return art == 1 ? VorwMarkeStand2 : VorwMarkeFern2;
}

void QxVorwaertsschnittForm::PunktLabels(int k, int art, const VorwPunkt* p) {
  ui::Label* l[4];
  if (k == 1 && art == 1) {
    l[0] = &VorwStandRechts1, l[1] = &VorwStandHoch1, l[2] = &VorwStandHoehe1, l[3] = &VorwStandSym1;
  } else if (k == 1) {
    l[0] = &VorwFernRechts1, l[1] = &VorwFernHoch1, l[2] = &VorwFernHoehe1, l[3] = &VorwFernSym1;
  } else if (art == 1) {
    l[0] = &VorwStandRechts2, l[1] = &VorwStandHoch2, l[2] = &VorwStandHoehe2, l[3] = &VorwStandSym2;
  } else {
    l[0] = &VorwFernRechts2, l[1] = &VorwFernHoch2, l[2] = &VorwFernHoehe2, l[3] = &VorwFernSym2;
  }
  l[0]->setCaption(p ? Zahl(*p->Rechts, N()) : "");
  l[1]->setCaption(p ? Zahl(*p->Hoch, N()) : "");
  l[2]->setCaption(p ? Zahl(p->Hoehe, N()) : "");
  l[3]->setCaption(p ? p->Symbol : "");
}

int QxVorwaertsschnittForm::VorwSetzePunkt(int k, int art) {
  ui::TextBox& feld = PunktFeld(k, art);
  VorwPunkt& p = Punkt(k, art);
  p.Pnr = Getrimmt(feld);
  Wert nummer(p.Pnr);
  const int i = KorFind(nummer);
  if (i < 0) {
    // Nothing computes with the values of the number shown before.
    p.Rechts.reset();
    p.Hoch.reset();
    PunktLabels(k, art, nullptr);
    GrafikTabelleLoeschen({Marke(PunktMarke(k, art)), Linie(k == 1 ? VorwLinieFern1 : VorwLinieFern2)});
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
  PunktLabels(k, art, &p);
  GrafikPunktHervorheben(PunktMarke(k, art), p.Pnr, *p.Rechts, *p.Hoch, p.Symbol, 1, kGrafikRot);
  Formular().LetzterPunkt = Wert(p.Pnr);
  return 0;
}

void QxVorwaertsschnittForm::Sichtlinie(int k) {
  const VorwPunkt& s = Punkt(k, 1);
  const VorwPunkt& f = Punkt(k, 2);
  if (!s.Gesetzt() || !f.Gesetzt()) return;
  GrafikLinieErsetzen(k == 1 ? VorwLinieFern1 : VorwLinieFern2, *f.Rechts, *f.Hoch, *s.Rechts,
                      *s.Hoch, kGrafikRot, 2);
}

// ---------------------------------------------------------------------------
// Computing and showing

void QxVorwaertsschnittForm::VorwBerechnungAnzeigen() {
  VorwNeuHoch.setCaption(Zahl(*VorwNeu.Hoch, N()));
  VorwNeuRechts.setCaption(Zahl(*VorwNeu.Rechts, N()));
  VorwTau.setCaption(Zahl(VorwSchnittwinkel, 4));
}

bool QxVorwaertsschnittForm::VorwBerechnen() {
  VorwHoehenGerechnet = VorwModulHoehen.value_or(Einstellungen().OptMitHoehe);
  const VorwErgebnis e = VorwCalc(*this, VorwHoehenGerechnet, N());
  switch (e) {
    case VorwErgebnis::Unvollstaendig:
      return false;
    case VorwErgebnis::KeinSchnitt:
    case VorwErgebnis::PunkteGleich:
      for (ui::Label* l : {&VorwNeuRechts, &VorwNeuHoch, &VorwNeuHoehe, &VorwParallaxe, &VorwTau})
        l->setCaption("");
      ungespeichert_ = false;
      Meldung(e == VorwErgebnis::KeinSchnitt ? std::string(kBerechMeldungKeinSchnitt)
                                             : VorwMeldungPunkteGleich(*this));
      return false;
    case VorwErgebnis::Berechnet:
      break;
  }
  ungespeichert_ = true;
  VorwNeuHoehe.setCaption(VorwNeuHoeheText);
  VorwParallaxe.setCaption(VorwParallaxeText);
  VorwBerechnungAnzeigen();
  GrafikKreismarkeZeichnen(*VorwNeu.Rechts, *VorwNeu.Hoch, kRing, kGrafikBlau);
  GrafikLinieErsetzen(VorwLinieNeu1, *VorwStand1.Rechts, *VorwStand1.Hoch, *VorwNeu.Rechts,
                      *VorwNeu.Hoch, kGrafikRot, 0);
  GrafikLinieErsetzen(VorwLinieNeu2, *VorwStand2.Rechts, *VorwStand2.Hoch, *VorwNeu.Rechts,
                      *VorwNeu.Hoch, kGrafikRot, 0);
  return true;
}

void QxVorwaertsschnittForm::GezeigtNachfuehren() {
  if (ungespeichert_ && !StapelLaeuft()) VorwBerechnen();
}

void QxVorwaertsschnittForm::NeupunktFeldBetreten() {
  if (StapelLaeuft()) return;
  VorwBerechnen();
}

// ---------------------------------------------------------------------------
// Creating the new point

bool QxVorwaertsschnittForm::EingabenUebernehmen() {
  for (auto [k, art] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}, std::pair{2, 2}}) {
    ui::TextBox& feld = PunktFeld(k, art);
    const std::string pnr = Getrimmt(feld);
    if (pnr.empty()) {
      Meldung("Der Neupunkt kann nicht berechnet werden:\r" +
                  std::string(art == 1 ? "Die Punktnummer des " + std::to_string(k) +
                                             ". Standpunkts fehlt."
                                       : "Die Punktnummer des Fernziels am " + std::to_string(k) +
                                             ". Standpunkt fehlt."),
              MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      feld.setFocus();
      return false;
    }
    const VorwPunkt& p = Punkt(k, art);
    if (!p.Gesetzt() || p.Pnr != pnr) {
      if (VorwSetzePunkt(k, art) < 0) {
        feld.setFocus();
        return false;
      }
      if (art == 2) Sichtlinie(k);
    }
  }
  // Read whole, in the order of the fields; the first that is no number
  // stops the computation.
  if (!FormZahlAusFeld(VorwRichtungFern1, kRiFern1, VorwRiFern1) ||
      !FormZahlAusFeld(VorwRichtung1, kRiNeu1, VorwRiNeu1) ||
      (VorwVK1.visible() && !FormZahlAusFeld(VorwVK1, kVk1, VorwZenit1)) ||
      !FormZahlAusFeld(VorwRichtungFern2, kRiFern2, VorwRiFern2) ||
      !FormZahlAusFeld(VorwRichtung2, kRiNeu2, VorwRiNeu2) ||
      (VorwVK2.visible() && !FormZahlAusFeld(VorwVK2, kVk2, VorwZenit2)))
    return false;
  VorwNeu.Pnr = Getrimmt(VorwNeuPnr);
  VorwNeu.Symbol = VorwNeuSym.text();
  return true;
}

bool QxVorwaertsschnittForm::NeupunktOffen() const {
  return ungespeichert_ && !StapelLaeuft() && !Getrimmt(VorwNeuPnr).empty();
}

Feldwache::Ergebnis QxVorwaertsschnittForm::VorwPunktErzeugen(bool weiter) {
  // A replayed module is stored by the replay only.
  if (StapelLaeuft()) return Feldwache::Ergebnis::Genommen;
  // Stored is only what is computed now, from the inputs shown (a point
  // missing, or rays that do not meet: said in a message).
  if (!EingabenUebernehmen() || !VorwBerechnen()) return Feldwache::Ergebnis::Abgewiesen;

  // Cancelled in "Punkt vorhanden": nothing written, on the surveyor's word;
  // the point and its number stay shown.
  if (NeupunktAnlegen(true) < 0) return Feldwache::Ergebnis::Abgebrochen;
  ++VorwAusgabeAnzahl;
  GrafikKreismarkeZeichnen(*VorwNeu.Rechts, *VorwNeu.Hoch, kRing, kGrafikWeiss);
  GrafikPunktHervorheben(VorwMarkeNeu, VorwNeu.Pnr, *VorwNeu.Rechts, *VorwNeu.Hoch, VorwNeu.Symbol,
                         1, kGrafikSchwarz);
  VorwResetKlein(weiter);
  return Feldwache::Ergebnis::Genommen;
}

int QxVorwaertsschnittForm::NeupunktAnlegen(bool interaktiv) {
  Neupunkt p(VorwNeu.Pnr, *VorwNeu.Rechts, *VorwNeu.Hoch, Wert(VorwNeu.Hoehe), VorwNeu.Symbol);
  Neupunktsaetze saetze;
  saetze.gespeichert = [&](const KorSpeichernAusgabe& aus) {
    // The number the point went under ("Punkt vorhanden" may give a new one).
    if (aus.Nummer != VorwNeu.Pnr) {
      VorwNeu.Pnr = aus.Nummer;
      VorwNeuPnr.setText(aus.Nummer);
    }
    if (interaktiv) BerechnungsnummerErhoehen();
  };
  saetze.protokoll = [&](const KorSpeichernAusgabe&) { Protokollsatz(); };
  // The replay writes the Protokoll only; the record is the user's.
  saetze.einzelprotokoll = interaktiv;
  if (interaktiv) {
    saetze.stapel = [&](const KorSpeichernAusgabe& aus) {
      StapelSchreibenVorwaertsschnitt(
          Opt().RechenTitel, Kor().KorDateiname, Wert(VorwFern1.Pnr), Wert(VorwRiFern1),
          Wert(VorwStand1.Pnr), Wert(VorwRiNeu1), Wert(VorwZenit1), Wert(VorwFern2.Pnr),
          Wert(VorwRiFern2), Wert(VorwStand2.Pnr), Wert(VorwRiNeu2), Wert(VorwZenit2),
          Wert(aus.Nummer), Wert(VorwNeu.Symbol), VorwHoehenGerechnet);
    };
  }
  return NeupunktSpeichern(p, saetze);
}

void QxVorwaertsschnittForm::Protokollsatz() {
  auto punkt = [](const VorwPunkt& p) { return DruckPunkt{Wert(p.Pnr), Wert(*p.Rechts), Wert(*p.Hoch)}; };
  DruckKopf();
  DruckVorwaertsschnitt(punkt(VorwStand1), punkt(VorwFern1), Wert(VorwRiFern1), Wert(VorwRiNeu1),
                        punkt(VorwStand2), punkt(VorwFern2), Wert(VorwRiFern2), Wert(VorwRiNeu2),
                        punkt(VorwNeu), Wert(VorwSchnittwinkel));
}

// ---------------------------------------------------------------------------
// Resets and graphics

void QxVorwaertsschnittForm::VorwResetKlein(bool fokus) {
  for (ui::TextBox* t : {&VorwRichtung1, &VorwRichtung2, &VorwNeuPnr, &VorwNeuSym}) t->setText("");
  ungespeichert_ = false;
  VorwNeupErz.setEnabled(false);
  if (fokus) VorwStandPnr1.setFocus();
  VorwGrafikLöschen();
}

void QxVorwaertsschnittForm::VorwReset() {
  for (ui::TextBox* t : {&VorwStandPnr1, &VorwFernPnr1, &VorwRichtungFern1, &VorwRichtung1,
                         &VorwStandPnr2, &VorwFernPnr2, &VorwRichtungFern2, &VorwRichtung2,
                         &VorwNeuPnr, &VorwNeuSym})
    t->setText("");
  ungespeichert_ = false;
  // The looked-up points are forgotten with their fields.
  for (auto [k, art] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}, std::pair{2, 2}}) {
    Punkt(k, art).Rechts.reset();
    Punkt(k, art).Hoch.reset();
    PunktLabels(k, art, nullptr);
  }
  if (VorwRissbez.visible() && BibTextAusWert(Opt().Rissbezeichnung).empty())
    VorwRissbez.setFocus();
  else
    VorwStandPnr1.setFocus();
  VorwGrafikLöschen();
}

void QxVorwaertsschnittForm::VorwGrafikLöschen() {
  if (VorwNeu.Gesetzt())
    GrafikKreismarkeZeichnen(*VorwNeu.Rechts, *VorwNeu.Hoch, kRing, kGrafikWeiss);
  GrafikAnschlussLoeschen();
}

// ---------------------------------------------------------------------------
// Load, activation, closing

void QxVorwaertsschnittForm::Zustandsbeginn() {
  static_cast<VorwZustand&>(*this) = VorwZustand{};
  ungespeichert_ = false;
  VorwModulHoehen.reset();
  VorwNeupErz.setEnabled(false);
}

void QxVorwaertsschnittForm::NachDemLaden() {
  if (Mdi().MDIAktiviert == 0) KnoepfeReduziertSetzen({&VorwEnd10, &VorwEnd(2)});
}

void QxVorwaertsschnittForm::Hoehenfelder(bool mitHoehe) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &VorwText(20), &VorwText(22), &VorwText(23), &VorwText(24), &VorwVK1, &VorwVK2,
           &VorwParallaxe})
    c->setVisible(mitHoehe);
  if (!mitHoehe) VorwZenit1 = VorwZenit2 = 0;
}

void QxVorwaertsschnittForm::Aktivierung() {
  Opt().RechenTitel = BibTitelText("VR 10.00 Vorwärtsschnitt");
  // The first activation after loading only; later ones (back from the
  // graphics window) leave fields and focus alone.
  if (!Stapel().StapelModulAktiv) Hoehenfelder(Einstellungen().OptMitHoehe);
}

void QxVorwaertsschnittForm::StapelKnoepfe() { VorwEnd10.setCaption("Weiter"); }

void QxVorwaertsschnittForm::Abschluss(int) {
  // "Felder löschen"; a computed point not stored is asked about first.
  EingabeNehmen();
  if (!isLoaded() || !wache_.Rueckfrage() || !isLoaded()) return;
  VorwReset();
  VorwStandPnr1.setFocus();
}

bool QxVorwaertsschnittForm::Schliessanfrage(ui::CloseReason) {
  EingabeNehmen();
  if (!isLoaded()) return true;
  return wache_.Rueckfrage();
}

void QxVorwaertsschnittForm::EingabeNehmen() {
  if (!ungespeichert_ || StapelLaeuft()) return;
  // Closing fires no LostFocus: the input box with the focus is taken as
  // leaving it takes it (the point shown computed again).
  const ui::Control* fokus = activeControl();
  for (ui::TextBox* t : {&VorwStandPnr1, &VorwFernPnr1, &VorwRichtungFern1, &VorwRichtung1,
                         &VorwVK1, &VorwStandPnr2, &VorwFernPnr2, &VorwRichtungFern2,
                         &VorwRichtung2, &VorwVK2})
    if (t == fokus && t->onLostFocus) {
      const auto verlassen = t->onLostFocus;
      verlassen();
      return;
    }
}

void QxVorwaertsschnittForm::BeimEntladen() {
  if (VorwNeu.Gesetzt())
    GrafikKreismarkeZeichnen(*VorwNeu.Rechts, *VorwNeu.Hoch, kRing, kGrafikWeiss);
}

// ---------------------------------------------------------------------------
// Batch replay

Berechnungsfenster::Wiedergabeergebnis QxVorwaertsschnittForm::Wiedergabe() {
  Opt().RechenTitel = BibTitelText("VR 10.00 Vorwärtsschnitt");
  std::string fern1, stand1, fern2, stand2, neu, symbol;
  double riFern1 = 0, riNeu1 = 0, zenit1 = 0, riFern2 = 0, riNeu2 = 0, zenit2 = 0;
  const long gemeldet = StapelFehlerGemeldet();
  if (StapelLesenVorwaertsschnitt(fern1, riFern1, stand1, riNeu1, zenit1, fern2, riFern2, stand2,
                                  riNeu2, zenit2, neu, symbol, &VorwModulHoehen) == kStapelKeineZeilen)
    return Lesefehler(gemeldet);
  // Every record must be there before anything is looked up or stored.
  for (auto [wert, satz] : {std::pair{&fern1, "FERNP1WS"}, std::pair{&stand1, "STANDP1WS"},
                            std::pair{&fern2, "FERNP2WS"}, std::pair{&stand2, "STANDP2WS"},
                            std::pair{&neu, "NEUPNR"}}) {
    if (wert->empty()) {
      StapelFehlerMelden(std::string("Im Modul fehlt der Satz ") + satz + ".");
      return Wiedergabeergebnis::Gemeldet;
    }
  }
  VorwRiFern1 = riFern1, VorwRiNeu1 = riNeu1, VorwZenit1 = zenit1;
  VorwRiFern2 = riFern2, VorwRiNeu2 = riNeu2, VorwZenit2 = zenit2;
  VorwNeu.Pnr = neu;
  VorwNeu.Symbol = symbol;
  VorwRissbez.setText(BibTextAusWert(Opt().Rissbezeichnung));
  VorwBernr.setText(BibTextAusWert(Opt().Berechnungsnummer));

  // The four look-ups; one that is cancelled stops the replay here, the
  // window waits and "Weiter" goes on with the next module.
  const struct {
    int k, art;
    const std::string& pnr;
    ui::TextBox& richtungFeld;
    double richtung;
  } punkte[] = {{1, 1, stand1, VorwRichtung1, riNeu1},
                {1, 2, fern1, VorwRichtungFern1, riFern1},
                {2, 1, stand2, VorwRichtung2, riNeu2},
                {2, 2, fern2, VorwRichtungFern2, riFern2}};
  for (const auto& p : punkte) {
    PunktFeld(p.k, p.art).setText(p.pnr);
    if (VorwSetzePunkt(p.k, p.art) < 0) return Wiedergabeergebnis::Fertig;
    p.richtungFeld.setText(Zahl(p.richtung, N()));
  }
  Sichtlinie(1);
  Sichtlinie(2);
  // Computed with the values as read.
  if (!VorwBerechnen()) return Wiedergabeergebnis::Fehler;

  if (NeupunktAnlegen(false) < 0) return Wiedergabeergebnis::Abgebrochen;
  ungespeichert_ = false;
  VorwNeuPnr.setText(VorwNeu.Pnr);
  VorwNeuRechts.setCaption(Zahl(*VorwNeu.Rechts, N()));
  VorwNeuHoch.setCaption(Zahl(*VorwNeu.Hoch, N()));
  VorwNeuHoehe.setCaption("");
  VorwNeuSym.setText(VorwNeu.Symbol);

  GrafikKreismarkeZeichnen(*VorwNeu.Rechts, *VorwNeu.Hoch, kRing, kGrafikWeiss);
  GrafikPunktHervorheben(VorwMarkeNeu, VorwNeu.Pnr, *VorwNeu.Rechts, *VorwNeu.Hoch, VorwNeu.Symbol,
                         1, kGrafikSchwarz);
  return Wiedergabeergebnis::Fertig;
}
