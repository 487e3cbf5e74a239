#include "windows/elements/QxPolarForm.h"

#include <cmath>

#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "batch/StapelmodulIntern.h"
#include "geodesy/Berechnungsmodul.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "ui/Backend.h"
#include "ui/Events.h"
#include "windows/elements/Elementhilfen.h"

using element::Gon;
using element::N;
using element::Zahl;

namespace {

constexpr int kZeilen = 17;    // rows of the point grid
constexpr int kZeilenVga = 8;  // in the reduced layout
constexpr int kSpalten = 8;
constexpr int kUebOben = 2079;  // top of the heading grid
constexpr double kRing = 100;   // radius of the ring around a computed point

// The number boxes' names in the message of a text that is no number.
constexpr const char* kOrientierung = "Orientierung";
constexpr const char* kGemStrecke = "gem. Strecke";

}  // namespace

QxPolarForm::QxPolarForm() : Berechnungsfenster("QxPolarForm") {
  setDesignClientSize(7080, 8855);
  for (ui::Label* l :
       {&PolarText(0), &PolarText(1), &PolarText(2), &PolarAnfRechts, &PolarAnfHoch, &PolarAnfHöhe,
        &PolarEndRechts, &PolarEndHoch, &PolarEndHöhe, &PolarL, &PolarM, &PolarWs, &PolarD})
    l->setAlignment(ui::Alignment::Right);
  element::GitterEinrichten(PolarUebGitter, PolarGitter, kSpalten, kZeilen);
  PolarEnd10.setVisible(false);
  PolarEnd(2).setVisible(false);

  // --- station and connection point ---
  FeldTasten(PolarAnfPnr, Feldart::Punktnummer, &PolarGemStrecke, &PolarEndPnr,
             element::WeiterMitNummer(PolarAnfPnr, PolarEndPnr));
  FeldTasten(PolarEndPnr, Feldart::Punktnummer, &PolarAnfPnr, &PolarOrientierung,
             element::WeiterMitNummer(PolarEndPnr, PolarOrientierung));
  PolarAnfPnr.onLostFocus = [this] {
    PolarStandPnr = BibTrimAlles(Wert(PolarAnfPnr.text()));
    if (!PolarStandPnr.empty() && PolarSetzeAnfPunkt() < 0) PolarAnfPnr.setFocus();
  };
  PolarEndPnr.onLostFocus = [this] {
    PolarAnschlussPnr = BibTrimAlles(Wert(PolarEndPnr.text()));
    if (!PolarAnschlussPnr.empty() && PolarSetzeEndpunkt() < 0 && PolarEndPnr.enabled())
      PolarEndPnr.setFocus();
  };

  // --- Orientierung and gem. Strecke ---
  FeldTasten(PolarOrientierung, Feldart::Zahl, &PolarEndPnr, &PolarGemStrecke);
  PolarOrientierung.onLostFocus = [this] { OrientierungVerlassen(); };
  PolarGemStrecke.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Escape) {
      taste = 0;
      Entladen();
    } else if (taste == ui::key::Up) {
      PolarOrientierung.setFocus();
    } else if (taste == ui::key::Down) {
      GemStreckeVerlassen();
      PolarAnschlussEinzel();
    }
  };
  PolarGemStrecke.onKeyPress = [this](int& zeichen) {
    FormDezimalTastePruefen(zeichen);
    if (zeichen == 13) {
      zeichen = 0;
      GemStreckeVerlassen();
      PolarAnschlussEinzel();
    }
  };
  PolarGemStrecke.onLostFocus = [this] { GemStreckeVerlassen(); };

  // --- the point grid ---
  PolarGitter.onRowColChange = [this] {
    Opt().AktivesEingabefeld = 6 + PolarGitter.col();
    // The column kept for the mouse rule: the last input column of the
    // current row.
    if (PolarGitter.row() == PolarLetzteZeile && Eingabespalte(PolarGitter.col()))
      PolarLetzteSpalte = PolarGitter.col();
  };
  // The row being typed, left for another control (not a closing button,
  // whose step takes it), is taken.
  PolarGitter.onLostFocus = [this] {
    if (!gitterOffen_ || !isLoaded() ||
        element::FokusAufKnopf(PolarGitter, {&PolarEnd10, &PolarEnd(2)}))
      return;
    zeilen_.ZeileVerlassen(element::Zeilenweg::Fokus);
  };
  // A typed cell left in any way is taken as its Enter takes it (the
  // frame's cell rule); this runs before the handlers above.
  ZellenwacheBinden(PolarGitter, offen_,
                    [this](int zeile, int spalte) { zeilen_.ZelleVerlassen(zeile, spalte); });
  PolarGitter.onMouseDown = [this](int, int, double, double) { zeilen_.Maus(); };

  Rahmen r;
  r.titel = "VR 19.70 Polare Punkte";
  r.caption = "Polare Punkte";
  r.rissbez = &PolarRißbez;
  r.bernr = &PolarBernr;
  r.kopfTexte = {&PolarText(12), &PolarText(13)};
  r.ersterPunkt = &PolarAnfPnr;
  r.abbruch = &PolarEnd(0);
  r.stopp = &PolarEnd(2);
  r.ok = &PolarEnd10;
  r.uebGitter = &PolarUebGitter;
  r.gitter = &PolarGitter;
  r.spalten = {
      {"Punktnr.", 0.13, Eingabe::Kennung,
       [this] {
         offen_ = {};
         PolarEnd10.setEnabled(false);
         PolarEnd(2).setEnabled(true);
         if (BibTrimAlles(Wert(PolarGitter.text())).empty()) return;
         PolarVorigeEingabe[0] = PolarGitter.text();
         PolarGitterPunktnummer();
       }},
      {"Rechts", 0.14, Eingabe::Keine},
      {"Hoch", 0.14, Eingabe::Keine},
      {"Höhe", 0.12, Eingabe::Keine},
      {"Richtung", 0.12, Eingabe::Zahl,
       [this] {
         offen_ = {};
         PolarVorigeEingabe[4] = PolarGitter.text();
         PolarGitterWinkel();
       }},
      {"Vk", 0.12, Eingabe::Zahl,
       [this] {
         offen_ = {};
         PolarVorigeEingabe[5] = PolarGitter.text();
         PolarGitterVertikal();
       }},
      {"Strecke", 0.12, Eingabe::Zahl,
       [this] {
         offen_ = {};
         PolarVorigeEingabe[6] = PolarGitter.text();
         PolarGitterStrecke();
       }},
      {"Sy.", 0.12, Eingabe::Kennung,
       [this] {
         SymbolBestaetigt(PolarGitter.row());
         PolarGitterSymbol();
       }},
  };
  r.kopfHoehe = kUebOben + 600;
  r.leisteHoehe = 600;
  r.leiste = {&PolarEnd10, &PolarEnd(2)};
  r.feldnummern = {{&PolarAnfPnr, 3},
                   {&PolarEndPnr, 4},
                   {&PolarOrientierung, 5},
                   {&PolarGemStrecke, 6},
                   {&PolarGitter, [this] { return 7 + PolarGitter.col(); }},
                   {&PolarEnd(0), 8},
                   {&PolarEnd(2), 8}};
  r.anschlussFelder = {&PolarAnfPnr, &PolarEndPnr, &PolarOrientierung, &PolarGemStrecke};
  r.anschlussLeeren = {&PolarAnfPnr, &PolarEndPnr, &PolarOrientierung, &PolarGemStrecke};
  r.knoepfeNurAusserhalbStapel = true;
  r.grafikAnschluss = [this] {
    return Grafiktabelle{Linie(PolarLinieAnschluss), Marke(PolarMarkeStand),
                         Marke(PolarMarkeAnschluss)};
  };
  r.grafikKleinpunkt = [this] {
    return Grafiktabelle{Linie(PolarLinieNeupunkt, Bild::Immer), Marke(PolarMarkeNeupunkt)};
  };
  r.kleinpunktZuerst = true;
  RahmenEinrichten(std::move(r));
  element::TippenVerfolgen(PolarGitter, offen_);
}

// ---------------------------------------------------------------------------
// Load and activation

void QxPolarForm::Zustandsbeginn() {
  PolarStandRechts = PolarStandHoch = 0;
  PolarAnschlussRechts = PolarAnschlussHoch = 0;
  PolarOrientierungGon = PolarOrientierungGrad = 0;
  PolarStreckeGemessen = 0;
  PolarOhneStrecke = true;
  PolarPunktGespeichert = false;
  gitterOffen_ = false;
  standBekannt_ = anschlussBekannt_ = false;
  stapelKopf_ = false;
  berechnet_ = false;
  offen_ = {};
  zeilen_.Zuruecksetzen();
}

void QxPolarForm::Aktivierung() {
  PolarEnd10.setEnabled(false);
  PolarEnd(2).setEnabled(true);
}

// ---------------------------------------------------------------------------
// Station, connection point and the connection check

int QxPolarForm::PunktLesen(Punktfeld feld) {
  if (feld == Punktfeld::Stand) {
    const element::Punktfelder s{PolarStandPnr,   PolarStandRechts, PolarStandHoch,
                                 PolarStandHoehe, PolarStandSymbol, &PolarStandAttribute,
                                 PolarMarkeStand, PolarAnfRechts,   PolarAnfHoch,
                                 PolarAnfHöhe,    PolarAnfSym};
    standBekannt_ = element::PunktUebernehmen(Wert(PolarStandPnr), s) >= 0;
    if (!standBekannt_) AnschlussZeigen();
    return standBekannt_ ? 0 : -1;
  }
  const element::Punktfelder a{PolarAnschlussPnr,   PolarAnschlussRechts, PolarAnschlussHoch,
                               PolarAnschlussHoehe, PolarAnschlussSymbol, &PolarAnschlussAttribute,
                               PolarMarkeAnschluss, PolarEndRechts,       PolarEndHoch,
                               PolarEndHöhe,        PolarEndSym};
  anschlussBekannt_ = element::PunktUebernehmen(Wert(PolarAnschlussPnr), a) >= 0;
  if (!anschlussBekannt_) {
    AnschlussZeigen();
    return -1;
  }
  // The red connection line only from a station that is known.
  if (standBekannt_ && !PolarStandPnr.empty())
    GrafikLinieErsetzen(PolarLinieAnschluss, PolarStandRechts, PolarStandHoch,
                        PolarAnschlussRechts, PolarAnschlussHoch, kGrafikRot, 0);
  return 0;
}

int QxPolarForm::PolarSetzeAnfPunkt() { return PunktLesen(Punktfeld::Stand); }

int QxPolarForm::PolarSetzeEndpunkt() {
  if (PunktLesen(Punktfeld::Anschluss) < 0) return -1;
  AnschlussZeigen();
  return 0;
}

bool QxPolarForm::PunkteBekannt() const {
  return standBekannt_ && anschlussBekannt_ && !PolarStandPnr.empty() && !PolarAnschlussPnr.empty();
}

void QxPolarForm::AnschlussZeigen() {
  if (!PunkteBekannt()) {
    for (ui::Label* l : {&PolarL, &PolarM, &PolarD, &PolarWs}) l->setCaption("");
    return;
  }
  Anschluss();
  PolarZeigeAnschluss(PolarStreckeGerechnet, PolarMassstab, PolarToleranz, PolarWiderspruch);
}

void QxPolarForm::Anschluss() {
  BerechPolarpunktAnschluss(PolarStandRechts, PolarStandHoch, PolarAnschlussRechts,
                            PolarAnschlussHoch, PolarRichtungswinkel, PolarStreckeGemessen,
                            PolarStreckeGerechnet, PolarMassstab, PolarToleranz, PolarWiderspruch,
                            PolarOhneStrecke);
}

void QxPolarForm::PolarZeigeAnschluss(double S, double M, double D, double WS) {
  PolarL.setCaption(Zahl(S, 5, N()));
  PolarM.setCaption(Zahl(M, 5, N()));
  PolarD.setCaption(Zahl(D, 5, N()));
  PolarWs.setCaption(Zahl(WS, -1, N()));
}

void QxPolarForm::OrientierungVerlassen() {
  std::string text = PolarOrientierung.text();
  double wert = 0;
  if (!FormZahlAusFeld(PolarOrientierung, kOrientierung, wert)) return;
  PolarOrientierung.setText(text);
  PolarOrientierungGon = wert;
  PolarOrientierungGrad = BerechGonNachGradGegen(wert);
}

void QxPolarForm::GemStreckeVerlassen() {
  std::string text = PolarGemStrecke.text();
  double wert = 0;
  if (!FormZahlAusFeld(PolarGemStrecke, kGemStrecke, wert)) return;
  PolarGemStrecke.setText(text);
  PolarStreckeGemessen = wert;
  PolarOhneStrecke = wert == 0;
  AnschlussZeigen();
}

void QxPolarForm::PolarAnschlussEinzel() {
  if (!PunkteBekannt()) {
    // A station or connection point that is not known opens no grid: the
    // focus goes to its field, whose look-up runs again when it is left.
    ui::TextBox& feld = standBekannt_ && !PolarStandPnr.empty() ? PolarEndPnr : PolarAnfPnr;
    if (feld.canHaveFocus()) feld.setFocus();
    return;
  }
  // No grid for a station whose orientation or measured distance shows a
  // text that is no number.
  if (!FormZahlAusFeld(PolarOrientierung, kOrientierung) ||
      !FormZahlAusFeld(PolarGemStrecke, kGemStrecke))
    return;
  Anschluss();
  PolarHoehenwinkel =
      BerechRichtungswinkelGon(PolarAnschlussHoehe - PolarStandHoehe, PolarStreckeGerechnet);
  PolarGitterAn();
}

// ---------------------------------------------------------------------------
// The grid for a station

void QxPolarForm::PolarGitterAn() {
  PolarKopfGeschrieben = false;
  gitterOffen_ = true;
  berechnet_ = false;
  offen_ = {};
  zeilen_.Zuruecksetzen();
  PolarLetzteZeile = 0;
  PolarLetzteSpalte = 0;
  Anschlussaus();
  ui::Grid& ueb = PolarUebGitter;
  ueb.setTop(kUebOben);
  ueb.setHeight(static_cast<int>(std::lround(2.5 * ueb.rowHeight(0))));
  ueb.setTextMatrix(0, 0, "Anf.pkt.");
  ueb.setTextMatrix(0, 1, PolarStandPnr);
  ueb.setTextMatrix(0, 2, "Endpkt.");
  ueb.setTextMatrix(0, 3, PolarAnschlussPnr);
  GitterSpaltenSetzen(1);
  const int breite = GitterSpaltenbreite() + 240;
  ueb.setWidth(breite);
  ueb.setVisible(true);

  ui::Grid& g = PolarGitter;
  g.setTop(ueb.top() + ueb.height());
  g.setWidth(breite);
  const int zeilen = Mdi().MDIAktiviert == 0 ? kZeilenVga : kZeilen;
  g.setRows(zeilen);
  GitterClear(zeilen, kSpalten);
  onResize();
  g.setVisible(true);
  g.select(0, 0);
  g.setFocus();
}

void QxPolarForm::PolarGitterEnde() { StationBeenden(); }

bool QxPolarForm::StationBeenden() {
  // The row being typed is taken first: stored as Enter in its symbol cell
  // stores it, or, when it cannot be computed yet, dropped only on the
  // user's answer (No: the station stays open).
  if (gitterOffen_ && !zeilen_.ZeileVerlassen(element::Zeilenweg::Ende)) return false;
  if (!isLoaded()) return false;
  GrafikKreismarkeZeichnen(PolarNeuRechts, PolarNeuHoch, kRing, kGrafikWeiss);
  if (stapelKopf_) StapelModulEnde(Opt().RechenTitel);
  stapelKopf_ = false;
  gitterOffen_ = false;
  berechnet_ = false;
  GitterAus();
  GrafikKleinpunktLoeschen();
  if (PolarPunktGespeichert) BerechnungsnummerErhoehen();
  Anschlussan();
  PolarAnfPnr.setFocus();
  return true;
}

void QxPolarForm::VorAnschlussan() {
  PolarPunktGespeichert = false;
  standBekannt_ = anschlussBekannt_ = false;
  // Orientierung and gem. Strecke are emptied for the next station: the
  // values in force are those the empty fields show, also when a field is
  // never entered.
  PolarOrientierungGon = PolarOrientierungGrad = 0;
  PolarStreckeGemessen = 0;
  PolarOhneStrecke = true;
}

void QxPolarForm::Abschluss(int) { StationBeenden(); }

void QxPolarForm::StapelAbschluss() {
  if (!StationBeenden() && isLoaded()) WeiterAufhalten();
}

void QxPolarForm::GitterEsc() { StationBeenden(); }

bool QxPolarForm::Schliessanfrage(ui::CloseReason) {
  // The row being typed is taken before the window closes, or the close is
  // refused on the user's answer.
  return !gitterOffen_ || zeilen_.ZeileVerlassen(element::Zeilenweg::Ende);
}

void QxPolarForm::BeimEntladen() {
  // A station left open by closing the window still gets its module end (a
  // replay stopped here recorded no header, so it owes none).
  if (stapelKopf_) StapelModulEnde(Opt().RechenTitel);
  stapelKopf_ = false;
  gitterOffen_ = false;
  GrafikKreismarkeZeichnen(PolarNeuRechts, PolarNeuHoch, kRing, kGrafikWeiss);
}

void QxPolarForm::PolarGitterInkrement() {
  // Into the next row that holds nothing: a row below that was left
  // without being taken keeps its cells.
  element::NaechsteLeereZeile(PolarGitter, PolarGitter.row());
  PolarLetzteSpalte = PolarGitter.col();
  PolarLetzteZeile = PolarGitter.row();
}

// ---------------------------------------------------------------------------
// Grid keys besides typing, Backspace, Esc and Enter

void QxPolarForm::GitterTaste(int taste, int) {
  ui::Grid& g = PolarGitter;
  const int c = g.col();
  switch (taste) {
    case ui::key::Back:
      PolarEnd10.setEnabled(false);
      PolarEnd(2).setEnabled(true);
      break;
    case ui::key::Up:
      if (c >= 4 && c <= 7) {
        g.setText(PolarVorigeEingabe[c]);
        if (c == 7) GrafikKreismarkeZeichnen(PolarNeuRechts, PolarNeuHoch, kRing, kGrafikWeiss);
      }
      break;
    case ui::key::Right:
      if (c == 0 || c >= 4) FormGitterZeichenUebernehmen(g, Wert(PolarVorigeEingabe[c]));
      break;
    case ui::key::Left:
      if (c == 4) FormGitterSpalteSetzen(g, 0);
      if (c == 5 || c == 6) FormGitterSpalteSetzen(g, c - 1);
      break;
    default:
      break;
  }
  if (g.col() == 0 && taste != ui::key::Escape) {
    int k = taste;
    FormGitterPunktnummerPlusMinus(g, k);
  }
}

// ---------------------------------------------------------------------------
// Column steps

bool QxPolarForm::NummerPruefen(int z) {
  ui::Grid& g = PolarGitter;
  PolarNeuPnr = BibTrimAlles(Wert(g.textMatrix(z, 0)));
  if (PolarNeuPnr.empty()) return false;
  if (!StapelLaeuft() && KorIndex(Wert(PolarNeuPnr)) >= 0 &&
      DialogPunktVorhandenWeiterAbfragen(Wert(PolarNeuPnr)) == 1) {
    g.setTextMatrix(z, 0, "");
    return false;
  }
  Formular().LetzterPunkt = Wert(PolarNeuPnr);
  return true;
}

void QxPolarForm::PolarGitterPunktnummer() {
  if (NummerPruefen(PolarGitter.row())) FormGitterSpalteSetzen(PolarGitter, 4);
}

void QxPolarForm::PolarGitterWinkel() { FormGitterSpalteSetzen(PolarGitter, 5); }

void QxPolarForm::PolarGitterVertikal() { FormGitterSpalteSetzen(PolarGitter, 6); }

void QxPolarForm::PolarGitterStrecke() {
  if (ZeileBerechnen(PolarGitter.row())) FormGitterSpalteSetzen(PolarGitter, 7);
}

bool QxPolarForm::ZeileBerechnen(int z) {
  ui::Grid& g = PolarGitter;
  const std::string pnr = BibTrimAlles(Wert(g.textMatrix(z, 0)));
  double werte[3];
  for (int i = 0; i < 3; ++i) {
    const std::optional<double> w = GitterZahl(z, 4 + i);
    if (!w) return false;
    werte[i] = *w;
  }
  return PunktBerechnen(z, pnr, werte[0], werte[1], werte[2]);
}

bool QxPolarForm::PunktBerechnen(int z, const std::string& pnr, double richtungGon, double vkGon,
                                 double strecke) {
  PolarNeuPnr = pnr;
  PolarRichtungGon = richtungGon;
  PolarRichtungGrad = BerechGonNachGradGegen(richtungGon);
  PolarVkGon = vkGon;
  PolarStrecke = strecke;
  PolarQuerabstand = 0;
  berechnet_ = false;
  if (BerechPolarpunkt(PolarStandRechts, PolarStandHoch, PolarAnschlussRechts, PolarAnschlussHoch,
                       PolarRichtungGrad, PolarStrecke, PolarQuerabstand, PolarOrientierungGrad,
                       PolarMassstab, PolarNeuRechts, PolarNeuHoch) != 0)
    return false;
  // A point gets a height only from a station that has one.
  PolarNeuHoehe =
      PolarStandHoehe != 0 ? BerechZielhoehe(PolarStandHoehe, 0, 0, PolarVkGon, PolarStrecke) : 0;
  GrafikKreismarkeZeichnen(PolarNeuRechts, PolarNeuHoch, kRing, kGrafikBlau);
  GrafikLinieErsetzen(PolarLinieNeupunkt, PolarStandRechts, PolarStandHoch, PolarNeuRechts,
                      PolarNeuHoch, kGrafikBlau, 2);
  ZeileZeigen(z, PolarNeuRechts, PolarNeuHoch, PolarNeuHoehe);
  berechnet_ = true;
  berechneteZeile_ = z;
  berechneteZellen_ = Berechnungszellen(z);
  return true;
}

std::array<std::string, 4> QxPolarForm::Berechnungszellen(int z) const {
  const ui::Grid& g = PolarGitter;
  return {g.textMatrix(z, 0), g.textMatrix(z, 4), g.textMatrix(z, 5), g.textMatrix(z, 6)};
}

bool QxPolarForm::ZeileBerechnet(int z) const {
  return berechnet_ && berechneteZeile_ == z && berechneteZellen_ == Berechnungszellen(z);
}

void QxPolarForm::PolarZeige(double rechts, double hoch, double hoehe) {
  ZeileZeigen(PolarGitter.row(), rechts, hoch, hoehe);
}

void QxPolarForm::ZeileZeigen(int z, double rechts, double hoch, double hoehe) {
  ui::Grid& g = PolarGitter;
  g.setTextMatrix(z, 1, Zahl(rechts, -1, N()));
  g.setTextMatrix(z, 2, Zahl(hoch, -1, N()));
  g.setTextMatrix(z, 3, Zahl(hoehe, -1, N()));
}

// ---------------------------------------------------------------------------
// The cell rule: typed cells and the row being typed, left

void QxPolarForm::ZelleNehmen(int z, int c) {
  const std::string text = PolarGitter.textMatrix(z, c);
  switch (c) {
    case 0:
      PolarEnd10.setEnabled(false);
      PolarEnd(2).setEnabled(true);
      if (BibTrimAlles(Wert(text)).empty()) return;
      PolarVorigeEingabe[0] = text;
      NummerPruefen(z);
      return;
    case 4:
    case 5:
      PolarVorigeEingabe[static_cast<size_t>(c)] = text;
      return;
    case 6:
      PolarVorigeEingabe[6] = text;
      ZeileBerechnen(z);
      return;
    default:
      // The symbol is taken with its row.
      return;
  }
}

// ---------------------------------------------------------------------------
// Storing a point

void QxPolarForm::StandpunktblockSchreiben() {
  Protokoll().DruckFStatModus = true;
  Einstellungen().OptMitHoehe = true;
  const int d = N();
  // The height angle to the connection point only from two heights: without
  // the station's or the connection point's the Vk column stays empty.
  const Wert vk =
      PolarStandHoehe != 0 && PolarAnschlussHoehe != 0 ? Wert(PolarHoehenwinkel) : Wert();
  ProtokollUndEinzel([&] {
    DruckKopf();
    DruckPolarStandpunktZeile(PolarStandRechts, PolarStandHoch, PolarStandHoehe,
                              PolarRichtungswinkel, Wert(PolarStandPnr), d);
    DruckPolarePunkteZeile(PolarAnschlussRechts, PolarAnschlussHoch, PolarAnschlussHoehe,
                           PolarOrientierungGrad, vk, PolarStreckeGerechnet, PolarStreckeGemessen,
                           Wert(PolarAnschlussPnr), d, PolarOhneStrecke);
    DruckToleranzZeile(PolarWiderspruch, PolarToleranz, d);
  });
  PolarKopfGeschrieben = true;
}

void QxPolarForm::Punktzeilen(const KorSpeichernAusgabe& aus) {
  DruckPolarePunktePruefung(PolarNeuRechts, PolarNeuHoch, PolarNeuHoehe, PolarRichtungGrad,
                            PolarVkGon, PolarStrecke, PolarQuerabstand, Wert(aus.Nummer),
                            PolarStreckeGerechnet, N());
}

int QxPolarForm::PolarGitterSymbol() {
  const int r = ZeileSpeichern(PolarGitter.row());
  if (isLoaded()) PolarGitter.setFocus();
  return r == 0 ? 0 : -1;
}

void QxPolarForm::SymbolBestaetigt(int z) {
  PolarVorigeEingabe[7] = PolarGitter.textMatrix(z, 7);
  PolarEnd10.setEnabled(true);
  PolarEnd(2).setEnabled(false);
}

int QxPolarForm::ZeileSpeichern(int z) {
  ui::Grid& g = PolarGitter;
  // The row is taken now: stored, or cancelled or refused by the user's
  // answer.
  offen_ = {};
  PolarNeuSymbol = g.textMatrix(z, 7);
  // Only a row computed from the cells as they stand now is stored.
  if (!ZeileBerechnet(z)) {
    const std::string pnr = BibTrimAlles(Wert(g.textMatrix(z, 0)));
    if (pnr.empty()) {
      Meldung("Der Punkt hat keine Punktnummer und wird nicht gespeichert.", MeldungsKnoepfe::OK,
              MeldungsSymbol::Ausruf);
      return kAbgewiesen;
    }
    if (!GitterZahlenLesbar(z, {4, 5, 6})) return kAbgewiesen;
    if (!ZeileBerechnen(z)) {
      Meldung("Der Punkt " + pnr +
                  " kann nicht berechnet werden:\rStandpunkt und Anschlußpunkt fallen zusammen.",
              MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return kAbgewiesen;
    }
  }
  if (Kor().KorAnzahl() >= kKorMaxPunkte && KorIndex(Wert(PolarNeuPnr)) < 0) {
    Meldung("Der Koordinatenspeicher ist voll (" + std::to_string(kKorMaxPunkte) +
                " Punkte):\rPunkt " + PolarNeuPnr + " wird nicht gespeichert.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return kAbgewiesen;
  }

  // The point's batch header and, before the first point of the station,
  // the station block come before the store; a cancelled "Punkt vorhanden"
  // leaves both written, so ending the station closes the module. The
  // point's record follows the store, under the number stored.
  if (!StapelLaeuft()) {
    StapelSchreibenPanPen(Opt().RechenTitel, Kor().KorDateiname, Wert(PolarStandPnr),
                          Wert(PolarAnschlussPnr), Wert(PolarOrientierungGon),
                          Wert(PolarStreckeGemessen));
    stapelKopf_ = true;
  }
  if (!PolarKopfGeschrieben) StandpunktblockSchreiben();

  const Punktattribute quellen[2] = {PolarStandAttribute, PolarAnschlussAttribute};
  Neupunkt p(PolarNeuPnr, PolarNeuRechts, PolarNeuHoch, Wert(PolarNeuHoehe), PolarNeuSymbol);
  EDBSAttributeNeupunkt(quellen, 2, Wert(PolarNeuSymbol), p.attribute);
  Neupunktsaetze saetze;
  saetze.einzelprotokoll = true;
  saetze.protokoll = [this](const KorSpeichernAusgabe& aus) { Punktzeilen(aus); };
  saetze.stapel = [this](const KorSpeichernAusgabe& aus) {
    StapelSchreibenPws(Wert(aus.Nummer), Wert(PolarRichtungGrad), Wert(PolarVkGon),
                       Wert(PolarStrecke), Wert(PolarQuerabstand), Wert(PolarNeuSymbol));
  };
  if (NeupunktSpeichern(p, saetze) < 0) {
    // Cancelled: the row keeps its values (a click into it finishes it), and
    // the next point goes into a row of its own.
    if (isLoaded()) {
      g.select(z, 0);
      PolarGitterInkrement();
    }
    return kAbgebrochen;
  }
  ++PolarSatzzaehler;
  if (p.nummer != PolarNeuPnr) {
    PolarNeuPnr = p.nummer;
    g.setTextMatrix(z, 0, PolarNeuPnr);
  }
  GrafikKreismarkeZeichnen(PolarNeuRechts, PolarNeuHoch, kRing, kGrafikWeiss);
  GrafikPunktHervorheben(PolarMarkeNeupunkt, PolarNeuPnr, PolarNeuRechts, PolarNeuHoch,
                         PolarNeuSymbol, 1, kGrafikRot);
  berechnet_ = false;
  zeilen_.GespeichertMerken(z);
  g.select(z, 0);
  PolarGitterInkrement();
  PolarPunktGespeichert = true;
  return kGespeichert;
}

void QxPolarForm::ZeileNehmen(int zeile) {
  SymbolBestaetigt(zeile);
  ZeileSpeichern(zeile);
}

// ---------------------------------------------------------------------------
// Batch replay

bool QxPolarForm::WiederholterKopf() {
  // The recording writes a module header before every point of a station:
  // an "M" line of this kind whose PAN and PEN repeat the station's is
  // passed over, its RISS and BERNR too (only the module's first header sets
  // the sketch and the computation number); anything else ends the module
  // (the "M" line stays for the run).
  auto& s = Stapel();
  if (s.StapelPosition <= 0 || s.StapelPosition >= StapelZeilenzahl()) return false;
  stapel::Tokens vorher(s.StapelZeilen[static_cast<size_t>(s.StapelPosition - 1)]);
  const std::string k = stapel::Gross(vorher.naechstes());
  if (k == "E" || k == "EM") return false;  // the module's end was taken
  std::string code, titel;
  if (StapelModulzeile(s.StapelZeilen[static_cast<size_t>(s.StapelPosition)], code, titel) != 0)
    return false;
  const Rechenart* art = StapelRechenartSuchen(code);
  if (!art || art->fenster != name()) return false;

  const long position = s.StapelPosition, zaehler = s.StapelZeilenzaehler;
  const Wert riss = Opt().Rissbezeichnung, bernr = Opt().Berechnungsnummer;
  const bool rissAn = Einstellungen().OptRissabfrage;
  ++s.StapelPosition;
  ++s.StapelZeilenzaehler;
  std::string pan, pen;
  double panWert = 0, penWert = 0;
  const bool wiederholt =
      StapelLesenPnrMitWerte(pan, pen, panWert, penWert) == kStapelGefunden &&
      pan == PolarStandPnr && pen == PolarAnschlussPnr && panWert == PolarOrientierungGon &&
      penWert == PolarStreckeGemessen;
  Opt().Rissbezeichnung = riss;
  Opt().Berechnungsnummer = bernr;
  Einstellungen().OptRissabfrage = rissAn;
  if (wiederholt) return true;
  s.StapelPosition = position;
  s.StapelZeilenzaehler = zaehler;
  return false;
}

int QxPolarForm::ModulLesen(std::vector<Zeilenwerte>& zeilen) {
  const long gemeldet = StapelFehlerGemeldet();
  for (;;) {
    Zeilenwerte z;
    double richtungGrad = 0, vkGrad = 0, querabstand = 0, weiterer = 0;
    const int r =
        StapelLesenPolar(z.pnr, richtungGrad, vkGrad, z.strecke, querabstand, weiterer, z.symbol);
    if (r == kStapelGefunden) {
      z.richtungGon = BerechGradNachGonGegen(richtungGrad);
      z.vkGon = BerechGradNachGonGegen(vkGrad);
      // The full circle (a Vk recorded as 400) converts back to 0, which
      // would mean "no Vk" and no height: it stays 400, as the window had it.
      if (vkGrad != 0 && z.vkGon == 0) z.vkGon = 400;
      zeilen.push_back(std::move(z));
      continue;
    }
    if (r == kStapelModulende && WiederholterKopf()) continue;
    // The module's end, or -1: the lines are used up, or a line could not be
    // read (reported; also by the look at a repeated header).
    return StapelFehlerGemeldet() == gemeldet ? 0 : -1;
  }
}

Berechnungsfenster::Wiedergabeergebnis QxPolarForm::Wiedergabe() {
  std::string pan, pen;
  double panWert = 0, penWert = 0;
  if (StapelLesenPnrMitWerte(pan, pen, panWert, penWert) < 0) return Wiedergabeergebnis::Fehler;
  PolarStandPnr = pan;
  PolarAnschlussPnr = pen;
  PolarOrientierungGon = panWert;
  PolarStreckeGemessen = penWert;
  PolarOhneStrecke = penWert == 0;
  PolarRißbez.setText(BibTextAusWert(Opt().Rissbezeichnung));
  PolarBernr.setText(BibTextAusWert(Opt().Berechnungsnummer));

  // Every record is read before anything is stored.
  std::vector<Zeilenwerte> zeilen;
  if (ModulLesen(zeilen) < 0) return Wiedergabeergebnis::Gemeldet;

  PolarAnfPnr.setText(PolarStandPnr);
  if (PolarSetzeAnfPunkt() < 0) return Wiedergabeergebnis::Fehler;
  PolarEndPnr.setText(PolarAnschlussPnr);
  if (PolarSetzeEndpunkt() < 0) return Wiedergabeergebnis::Fehler;
  PolarOrientierung.setText(PolarOrientierungGon == 0 ? "" : Gon(PolarOrientierungGon, -1));
  PolarOrientierungGrad = BerechGonNachGradGegen(PolarOrientierungGon);
  PolarGemStrecke.setText(PolarStreckeGemessen == 0 ? "" : Zahl(PolarStreckeGemessen, -1, N()));
  // The check: station and connection point must differ.
  if (PolarStreckeGerechnet == 0) return Wiedergabeergebnis::Fehler;
  PolarAnschlussEinzel();
  // A station recorded without a point: the window recorded its header and
  // printed the station block as it came to store the first point, whose
  // store was then cancelled; the replay prints the block as the window did.
  if (zeilen.empty() && !PolarKopfGeschrieben) StandpunktblockSchreiben();

  ui::Grid& g = PolarGitter;
  for (size_t k = 0; k < zeilen.size(); ++k) {
    const Zeilenwerte& z = zeilen[k];
    const int zeile = static_cast<int>(k);
    if (zeile >= g.rows()) g.setRows(zeile + 1);
    g.select(zeile, 0);
    g.setText(z.pnr);
    PolarGitterPunktnummer();
    g.setTextMatrix(zeile, 4, Gon(z.richtungGon, -1));
    PolarGitterWinkel();
    // The Vk as recorded, not folded into [0, 400): a Vk of 400 shown as
    // 0.0000 would read as "no Vk" when the row is computed again.
    g.setTextMatrix(zeile, 5, Zahl(z.vkGon, -1, 4));
    PolarGitterVertikal();
    g.setTextMatrix(zeile, 6, Zahl(z.strecke, -1, N()));
    // Computed from the values read, not from the rounded cell texts.
    if (PunktBerechnen(zeile, BibTrimAlles(Wert(z.pnr)), z.richtungGon, z.vkGon, z.strecke))
      FormGitterSpalteSetzen(g, 7);
    g.setTextMatrix(zeile, 7, z.symbol);
    if (PolarGitterSymbol() < 0) return Wiedergabeergebnis::Abgebrochen;
  }
  return Wiedergabeergebnis::Fertig;
}
