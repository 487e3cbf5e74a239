#include "windows/elements/QxOrthoForm.h"

#include <cmath>

#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "ui/Events.h"
#include "windows/elements/Elementhilfen.h"

using element::N;
using element::Zahl;

namespace {

constexpr int kZeilen = 17;    // rows of the point grid
constexpr int kZeilenVga = 8;  // in the reduced layout
constexpr int kSpalten = 6;
constexpr int kUebOben = 2160;  // top of the heading grid
constexpr double kRing = 100;   // radius of the ring around a computed point

// The number boxes' names in the message of a text that is no number.
constexpr const char* kAnlegemass = "Anlegemaß";
constexpr const char* kEndmass = "Endmaß";

}  // namespace

QxOrthoForm::QxOrthoForm() : Berechnungsfenster("QxOrthoForm") {
  setDesignClientSize(7080, 8855);
  for (ui::Label* l : {&OrthoText(0), &OrthoText(1), &OrthoText(2), &OrthoAnfRechts, &OrthoAnfHoch,
                       &OrthoAnfHöhe, &OrthoEndRechts, &OrthoEndHoch, &OrthoEndHöhe, &OrthoL,
                       &OrthoE, &OrthoM, &OrthoWs, &OrthoD})
    l->setAlignment(ui::Alignment::Right);
  element::GitterEinrichten(OrthoUebGitter, OrthoGitter, kSpalten, kZeilen);
  OrthoEnd10.setVisible(false);
  OrthoEnd(2).setVisible(false);

  // --- the four line fields ---
  FeldTasten(OrthoAnfPnr, Feldart::Punktnummer, &OrthoEndmass, &OrthoEndPnr,
             element::WeiterMitNummer(OrthoAnfPnr, OrthoEndPnr));
  FeldTasten(OrthoEndPnr, Feldart::Punktnummer, &OrthoAnfPnr, &OrthoAnlegemass,
             element::WeiterMitNummer(OrthoEndPnr, OrthoAnlegemass));
  OrthoAnfPnr.onLostFocus = [this] {
    OrthoAnfpunktPnr = BibTrimAlles(Wert(OrthoAnfPnr.text()));
    if (!OrthoAnfpunktPnr.empty() && OrthoSetzeAnfpunkt() < 0) OrthoAnfPnr.setFocus();
  };
  OrthoEndPnr.onLostFocus = [this] {
    OrthoEndpunktPnr = BibTrimAlles(Wert(OrthoEndPnr.text()));
    if (!OrthoEndpunktPnr.empty() && OrthoSetzeEndpunkt() < 0 && OrthoEndPnr.enabled())
      OrthoEndPnr.setFocus();
  };
  FeldTasten(OrthoAnlegemass, Feldart::Zahl, &OrthoEndPnr, &OrthoEndmass);
  OrthoAnlegemass.onLostFocus = [this] { AnlegemassVerlassen(); };
  OrthoEndmass.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Escape) {
      taste = 0;
      Entladen();
    } else if (taste == ui::key::Up) {
      OrthoAnlegemass.setFocus();
    } else if (taste == ui::key::Down) {
      // The check with the value of the last leave step; leaving the field
      // then takes the current text.
      OrthoAnschlussEinzel();
    }
  };
  OrthoEndmass.onKeyPress = [this](int& zeichen) {
    FormDezimalTastePruefen(zeichen);
    if (zeichen == 13) {
      zeichen = 0;
      EndmassVerlassen();
      OrthoAnschlussEinzel();
    }
  };
  OrthoEndmass.onLostFocus = [this] { EndmassVerlassen(); };

  // --- the point grid ---
  // The row being typed, left for another control (not a closing button,
  // whose step takes it), is taken.
  OrthoGitter.onLostFocus = [this] {
    if (!GitterOffen() || !isLoaded() ||
        element::FokusAufKnopf(OrthoGitter, {&OrthoEnd10, &OrthoEnd(2)}))
      return;
    zeilen_.ZeileVerlassen(element::Zeilenweg::Fokus);
  };
  // A typed cell left in any way is taken as its Enter takes it (the
  // frame's cell rule); this runs before the handler above.
  ZellenwacheBinden(OrthoGitter, offen_,
                    [this](int zeile, int spalte) { zeilen_.ZelleVerlassen(zeile, spalte); });
  OrthoGitter.onMouseDown = [this](int, int, double, double) { zeilen_.Maus(); };

  Rahmen r;
  r.titel = "VR 22.00 Meßlinie";
  r.caption = "Meßlinie";
  r.rissbez = &OrthoRißbez;
  r.bernr = &OrthoBernr;
  r.kopfTexte = {&OrthoText(12), &OrthoText(13)};
  r.ersterPunkt = &OrthoAnfPnr;
  r.abbruch = &OrthoEnd(0);
  r.stopp = &OrthoEnd(2);
  r.ok = &OrthoEnd10;
  r.uebGitter = &OrthoUebGitter;
  r.gitter = &OrthoGitter;
  r.spalten = {
      {"Punktnr.", 0.13, Eingabe::Kennung,
       [this] {
         offen_ = {};
         OrthoEnd10.setEnabled(false);
         OrthoEnd(2).setEnabled(true);
         if (BibTrimAlles(Wert(OrthoGitter.text())).empty()) return;
         OrthoVorigeEingabe[0] = OrthoGitter.text();
         OrthoGitterPunktnummer();
       }},
      {"Rechts", 0.2, Eingabe::Keine},
      {"Hoch", 0.2, Eingabe::Keine},
      {"Linie", 0.14, Eingabe::Zahl,
       [this] {
         offen_ = {};
         OrthoVorigeEingabe[3] = OrthoGitter.text();
         OrthoGitterAbszisse();
       }},
      {"Seitw.", 0.14, Eingabe::Zahl,
       [this] {
         offen_ = {};
         OrthoVorigeEingabe[4] = OrthoGitter.text();
         OrthoGitterOrdinate();
       }},
      {"Sy.", 0.125, Eingabe::Kennung,
       [this] {
         SymbolBestaetigt(OrthoGitter.row());
         OrthoGitterSymbol();
       }},
  };
  r.kopfHoehe = kUebOben + 600;
  r.leisteHoehe = 600;
  r.leiste = {&OrthoEnd10, &OrthoEnd(2)};
  r.feldnummern = {{&OrthoAnfPnr, 3}, {&OrthoEndPnr, 4}, {&OrthoAnlegemass, 5}, {&OrthoEndmass, 6},
                   {&OrthoGitter, 7}, {&OrthoEnd(0), 8}, {&OrthoEnd(2), 8}};
  r.anschlussFelder = {&OrthoAnfPnr, &OrthoEndPnr, &OrthoAnlegemass, &OrthoEndmass};
  r.anschlussLeeren = {&OrthoAnfPnr, &OrthoEndPnr, &OrthoAnlegemass, &OrthoEndmass};
  r.knoepfeNurAusserhalbStapel = true;
  r.grafikAnschluss = [this] {
    return Grafiktabelle{Linie(OrthoLinieMesslinie), Marke(OrthoMarkeAnfpunkt),
                         Marke(OrthoMarkeEndpunkt)};
  };
  r.grafikKleinpunkt = [this] {
    return Grafiktabelle{Linie(OrthoLinieLotfuss, Bild::Immer), Marke(OrthoMarkeNeupunkt)};
  };
  r.kleinpunktZuerst = true;
  RahmenEinrichten(std::move(r));
  element::TippenVerfolgen(OrthoGitter, offen_);
}

// ---------------------------------------------------------------------------
// Load and activation

void QxOrthoForm::Zustandsbeginn() {
  OrthoAnfpunktRechts = OrthoAnfpunktHoch = 0;
  OrthoEndpunktRechts = OrthoEndpunktHoch = 0;
  OrthoAnlegemassWert = OrthoEndmassWert = 0;
  OrthoAbszisse = OrthoOrdinate = 0;
  OrthoMassstab = 1;
  OrthoOhneEndmass = true;
  OrthoKopfGeschrieben = false;
  OrthoPunktGespeichert = false;
  anfBekannt_ = endBekannt_ = false;
  stapelKopf_ = false;
  berechnet_ = false;
  offen_ = {};
  zeilen_.Zuruecksetzen();
}

void QxOrthoForm::VorAnschlussan() {
  OrthoPunktGespeichert = false;
  anfBekannt_ = endBekannt_ = false;
  // Anlegemaß and Endmaß are emptied for the next line: the values in force
  // are those the empty fields show, also when a field is never entered.
  OrthoAnlegemassWert = OrthoEndmassWert = 0;
  OrthoOhneEndmass = true;
}

void QxOrthoForm::Aktivierung() {
  OrthoEnd10.setEnabled(false);
  OrthoEnd(2).setEnabled(true);
}

// ---------------------------------------------------------------------------
// The line and its check

int QxOrthoForm::OrthoSetzeAnfpunkt() {
  const element::Punktfelder a{OrthoAnfpunktPnr,   OrthoAnfpunktRechts, OrthoAnfpunktHoch,
                               OrthoAnfpunktHoehe, OrthoAnfpunktSymbol, &OrthoAnfpunktAttribute,
                               OrthoMarkeAnfpunkt, OrthoAnfRechts,      OrthoAnfHoch,
                               OrthoAnfHöhe,       OrthoAnfSym};
  anfBekannt_ = element::PunktUebernehmen(Wert(OrthoAnfpunktPnr), a) >= 0;
  if (!anfBekannt_) AnschlussLeeren();
  return anfBekannt_ ? 0 : -1;
}

int QxOrthoForm::OrthoSetzeEndpunkt() {
  const element::Punktfelder e{OrthoEndpunktPnr,   OrthoEndpunktRechts, OrthoEndpunktHoch,
                               OrthoEndpunktHoehe, OrthoEndpunktSymbol, &OrthoEndpunktAttribute,
                               OrthoMarkeEndpunkt, OrthoEndRechts,      OrthoEndHoch,
                               OrthoEndHöhe,       OrthoEndSym};
  endBekannt_ = element::PunktUebernehmen(Wert(OrthoEndpunktPnr), e) >= 0;
  if (!endBekannt_ || !PunkteBekannt()) {
    AnschlussLeeren();
    return endBekannt_ ? 0 : -1;
  }
  GrafikLinieErsetzen(OrthoLinieMesslinie, OrthoAnfpunktRechts, OrthoAnfpunktHoch,
                      OrthoEndpunktRechts, OrthoEndpunktHoch, kGrafikRot, 0);
  if (OrthoAnschluss() < 0) return -1;
  OrthoZeigeAnschluss(OrthoStreckeGerechnet, 0, OrthoMassstab, OrthoToleranz, OrthoWiderspruch,
                      false);
  return 0;
}

bool QxOrthoForm::PunkteBekannt() const {
  return anfBekannt_ && endBekannt_ && !OrthoAnfpunktPnr.empty() && !OrthoEndpunktPnr.empty();
}

void QxOrthoForm::AnschlussLeeren() {
  for (ui::Label* l : {&OrthoL, &OrthoE, &OrthoM, &OrthoD, &OrthoWs}) l->setCaption("");
}

int QxOrthoForm::OrthoAnschluss() {
  return BerechMesslinieAnschluss(
      OrthoAnfpunktRechts, OrthoAnfpunktHoch, OrthoEndpunktRechts, OrthoEndpunktHoch,
      OrthoAnlegemassWert, OrthoEndmassWert, OrthoStreckeGerechnet, OrthoMassstab, OrthoToleranz,
      OrthoWiderspruch, OrthoKoeffizientHoch, OrthoKoeffizientRechts, OrthoOhneEndmass);
}

int QxOrthoForm::OrthoZeigeAnschluss(double S, double E, double M, double D, double WS, bool mitE) {
  OrthoL.setCaption(Zahl(S, 5, N()));
  OrthoE.setCaption(mitE ? Zahl(E, 5, N()) : "");
  OrthoM.setCaption(Zahl(M, 5, 6));
  OrthoD.setCaption(Zahl(D, 5, N()));
  OrthoWs.setCaption(Zahl(WS, -1, N()));
  return 0;
}

void QxOrthoForm::AnlegemassVerlassen() {
  std::string text = OrthoAnlegemass.text();
  if (!FormZahlAusFeld(OrthoAnlegemass, kAnlegemass, OrthoAnlegemassWert)) return;
  OrthoAnlegemass.setText(text);
  if (!PunkteBekannt()) return AnschlussLeeren();
  OrthoZeigeAnschluss(OrthoStreckeGerechnet, OrthoAnlegemassWert + OrthoStreckeGerechnet,
                      OrthoMassstab, OrthoToleranz, OrthoWiderspruch, true);
}

void QxOrthoForm::EndmassVerlassen() {
  std::string text = OrthoEndmass.text();
  if (!FormZahlAusFeld(OrthoEndmass, kEndmass, OrthoEndmassWert)) return;
  OrthoEndmass.setText(text);
  OrthoOhneEndmass = OrthoEndmassWert == 0;
  if (!PunkteBekannt()) return AnschlussLeeren();
  if (OrthoAnschluss() < 0) return;
  OrthoZeigeAnschluss(OrthoStreckeGerechnet, OrthoAnlegemassWert + OrthoStreckeGerechnet,
                      OrthoMassstab, OrthoToleranz, OrthoWiderspruch, true);
}

void QxOrthoForm::OrthoAnschlussEinzel() {
  if (!PunkteBekannt()) {
    // A point of the line that is not known opens no grid: the focus goes to
    // its field, whose look-up runs again when it is left.
    ui::TextBox& feld = anfBekannt_ && !OrthoAnfpunktPnr.empty() ? OrthoEndPnr : OrthoAnfPnr;
    if (feld.canHaveFocus()) feld.setFocus();
    return;
  }
  // Nor for a line whose measures show a text that is no number.
  if (!FormZahlAusFeld(OrthoAnlegemass, kAnlegemass) || !FormZahlAusFeld(OrthoEndmass, kEndmass))
    return;
  // A line of length 0 (A and E at the same place) gives no direction: no
  // grid is opened for it.
  if (OrthoAnschluss() < 0 || OrthoStreckeGerechnet == 0) return;
  OrthoGitterAn();
}

void QxOrthoForm::OrthoGitterAn() {
  OrthoPunktGespeichert = false;
  OrthoKopfGeschrieben = false;
  berechnet_ = false;
  offen_ = {};
  zeilen_.Zuruecksetzen();
  OrthoLetzteZeile = OrthoLetzteSpalte = 0;
  Anschlussaus();
  ui::Grid& ueb = OrthoUebGitter;
  ueb.setTop(kUebOben);
  ueb.setHeight(static_cast<int>(std::lround(2.5 * ueb.rowHeight(0))));
  ueb.setTextMatrix(0, 0, "Anf.pkt.");
  ueb.setTextMatrix(0, 1, OrthoAnfpunktPnr);
  ueb.setTextMatrix(0, 2, "Endpkt.");
  ueb.setTextMatrix(0, 3, OrthoEndpunktPnr);
  GitterSpaltenSetzen(1);
  const int breite = GitterSpaltenbreite() + 240;
  ueb.setWidth(breite);
  ueb.setVisible(true);

  ui::Grid& g = OrthoGitter;
  g.setTop(ueb.top() + ueb.height());
  g.setWidth(breite);
  const int zeilen = Mdi().MDIAktiviert == 0 ? kZeilenVga : kZeilen;
  g.setRows(zeilen);
  GitterClear(zeilen, kSpalten);
  onResize();
  g.setVisible(true);
  g.setEnabled(true);
  g.select(0, 0);
  g.setTopRow(0);
  g.setFocus();
}

void QxOrthoForm::RingLoeschen() {
  GrafikKreismarkeZeichnen(OrthoNeuRechts, OrthoNeuHoch, kRing, kGrafikWeiss);
}

void QxOrthoForm::OrthoGitterEnde() { LinieBeenden(); }

bool QxOrthoForm::LinieBeenden() {
  // The row being typed is taken first: stored as Enter in its symbol cell
  // stores it, or, when it cannot be computed yet, dropped only on the
  // user's answer (No: the line stays open).
  if (GitterOffen() && !zeilen_.ZeileVerlassen(element::Zeilenweg::Ende)) return false;
  if (!isLoaded()) return false;
  RingLoeschen();
  if (stapelKopf_) StapelModulEnde(Opt().RechenTitel);
  stapelKopf_ = false;
  OrthoKopfGeschrieben = false;
  berechnet_ = false;
  GitterAus();
  GrafikKleinpunktLoeschen();
  if (OrthoPunktGespeichert) BerechnungsnummerErhoehen(false);
  Anschlussan();
  OrthoAnfPnr.setFocus();
  return true;
}

void QxOrthoForm::Abschluss(int art) {
  if (art < 0) {
    // Closing button 2 closes the window (it is shown only with the grid).
    Entladen();
    return;
  }
  LinieBeenden();
}

void QxOrthoForm::StapelAbschluss() {
  if (!LinieBeenden() && isLoaded()) WeiterAufhalten();
}

bool QxOrthoForm::Schliessanfrage(ui::CloseReason) {
  // The row being typed is taken before the window closes, or the close is
  // refused on the user's answer.
  return !GitterOffen() || zeilen_.ZeileVerlassen(element::Zeilenweg::Ende);
}

bool QxOrthoForm::GitterOffen() const { return OrthoGitter.visible(); }

void QxOrthoForm::BeimEntladen() {
  // A line left open by closing the window still gets its module end.
  if (stapelKopf_) StapelModulEnde(Opt().RechenTitel);
  stapelKopf_ = false;
  RingLoeschen();
}

void QxOrthoForm::OrthoGitterInkrement() {
  ui::Grid& g = OrthoGitter;
  // Into the next row that holds nothing: a row below that was left
  // without being taken keeps its cells.
  element::NaechsteLeereZeile(g, g.row());
  OrthoLetzteZeile = g.row();
  OrthoLetzteSpalte = g.col();
}

// ---------------------------------------------------------------------------
// Grid keys besides typing, Backspace, Esc and Enter

void QxOrthoForm::GitterTaste(int taste, int) {
  ui::Grid& g = OrthoGitter;
  const int c = g.col();
  switch (taste) {
    case ui::key::Back:
      OrthoEnd10.setEnabled(false);
      OrthoEnd(2).setEnabled(true);
      return;
    case ui::key::Up:
      if (c >= 3) {
        g.setText(OrthoVorigeEingabe[static_cast<size_t>(c)]);
        if (c == 5) RingLoeschen();
      }
      break;
    case ui::key::Right:
      if (c == 0 || c >= 3) FormGitterZeichenUebernehmen(g, Wert(OrthoVorigeEingabe[c]));
      break;
    case ui::key::Left:
      if (c == 3) FormGitterSpalteSetzen(g, 0);
      if (c == 4) FormGitterSpalteSetzen(g, 3);
      if (c == 5) {
        FormGitterSpalteSetzen(g, 4);
        RingLoeschen();
      }
      // The cursor stands where this key put it. The grid never moves by
      // itself on a key (the frame consumes them all), so there is no move
      // of its own to undo afterwards: the next cell change is the user's.
      OrthoLetzteZeile = g.row();
      OrthoLetzteSpalte = g.col();
      break;
    case ui::key::Down:
    case ui::key::End:
    case ui::key::PageDown:
    case ui::key::PageUp:
      OrthoLetzteZeile = g.row();
      OrthoLetzteSpalte = g.col();
      break;
    case ui::key::Home:
      if (c != 0) {
        OrthoLetzteZeile = g.row();
        OrthoLetzteSpalte = g.col();
      }
      break;
    default:
      break;
  }
  if (g.col() == 0) {
    int k = taste;
    FormGitterPunktnummerPlusMinus(g, k);
  }
}

// ---------------------------------------------------------------------------
// Column steps

bool QxOrthoForm::NummerPruefen(int z) {
  ui::Grid& g = OrthoGitter;
  const std::string t = BibTrimAlles(Wert(g.textMatrix(z, 0)));
  if (t.empty()) return false;
  OrthoNeuPnr = t;
  if (!StapelLaeuft() && KorIndex(Wert(OrthoNeuPnr)) >= 0 &&
      DialogPunktVorhandenWeiterAbfragen(Wert(OrthoNeuPnr)) == 1) {
    g.setTextMatrix(z, 0, "");
    return false;
  }
  Formular().LetzterPunkt = Wert(OrthoNeuPnr);
  return true;
}

void QxOrthoForm::OrthoGitterPunktnummer() {
  ui::Grid& g = OrthoGitter;
  if (BibTrimAlles(Wert(g.text())).empty()) {
    FormGitterSpalteSetzen(g, 0);
    return;
  }
  if (NummerPruefen(g.row())) FormGitterSpalteSetzen(g, 3);
}

void QxOrthoForm::OrthoGitterAbszisse() { FormGitterSpalteSetzen(OrthoGitter, 4); }

void QxOrthoForm::OrthoGitterOrdinate() {
  ui::Grid& g = OrthoGitter;
  if (!ZeileBerechnen(g.row())) return;
  FormGitterSpalteSetzen(g, 5);
}

bool QxOrthoForm::ZeileBerechnen(int z) {
  ui::Grid& g = OrthoGitter;
  double werte[2];
  for (int i = 0; i < 2; ++i) {
    const std::optional<double> w = GitterZahl(z, 3 + i);
    if (!w) return false;
    werte[i] = *w;
  }
  PunktBerechnen(z, BibTrimAlles(Wert(g.textMatrix(z, 0))), werte[0], werte[1]);
  return true;
}

void QxOrthoForm::PunktBerechnen(int z, const std::string& pnr, double linie, double seitw) {
  OrthoNeuPnr = pnr;
  OrthoAbszisse = linie;
  OrthoOrdinate = seitw;
  BerechMesslinieNeupunkt(OrthoAnfpunktRechts, OrthoAnfpunktHoch, OrthoAnlegemassWert,
                          OrthoKoeffizientHoch, OrthoKoeffizientRechts, OrthoAbszisse,
                          OrthoOrdinate, OrthoNeuRechts, OrthoNeuHoch);
  GrafikKreismarkeZeichnen(OrthoNeuRechts, OrthoNeuHoch, kRing, kGrafikBlau);
  double fussR = 0, fussH = 0;
  if (BerechLotfusspunkt(OrthoAnfpunktRechts, OrthoAnfpunktHoch, OrthoEndpunktRechts,
                         OrthoEndpunktHoch, OrthoNeuRechts, OrthoNeuHoch, fussR, fussH) == 0)
    GrafikLinieErsetzen(OrthoLinieLotfuss, OrthoNeuRechts, OrthoNeuHoch, fussR, fussH, kGrafikBlau,
                        2);
  ZeileZeigen(z, OrthoNeuRechts, OrthoNeuHoch);
  berechnet_ = true;
  berechneteZeile_ = z;
  berechneteZellen_ = Berechnungszellen(z);
}

std::array<std::string, 3> QxOrthoForm::Berechnungszellen(int z) const {
  const ui::Grid& g = OrthoGitter;
  return {g.textMatrix(z, 0), g.textMatrix(z, 3), g.textMatrix(z, 4)};
}

bool QxOrthoForm::ZeileBerechnet(int z) const {
  return berechnet_ && berechneteZeile_ == z && berechneteZellen_ == Berechnungszellen(z);
}

void QxOrthoForm::OrthoZeige(double rechts, double hoch) {
  ZeileZeigen(OrthoGitter.row(), rechts, hoch);
  OrthoGitter.setCol(0);
}

void QxOrthoForm::ZeileZeigen(int z, double rechts, double hoch) {
  ui::Grid& g = OrthoGitter;
  g.setTextMatrix(z, 1, Zahl(rechts, -1, N()));
  g.setTextMatrix(z, 2, Zahl(hoch, -1, N()));
}

// ---------------------------------------------------------------------------
// The cell rule: typed cells and the row being typed, left

void QxOrthoForm::ZelleNehmen(int z, int c) {
  const std::string text = OrthoGitter.textMatrix(z, c);
  switch (c) {
    case 0:
      OrthoEnd10.setEnabled(false);
      OrthoEnd(2).setEnabled(true);
      if (BibTrimAlles(Wert(text)).empty()) return;
      OrthoVorigeEingabe[0] = text;
      NummerPruefen(z);
      return;
    case 3:
      OrthoVorigeEingabe[3] = text;
      return;
    case 4:
      OrthoVorigeEingabe[4] = text;
      ZeileBerechnen(z);
      return;
    default:
      // The symbol is taken with its row.
      return;
  }
}

// ---------------------------------------------------------------------------
// Storing a point

int QxOrthoForm::OrthoGitterSymbol() {
  const int r = ZeileSpeichern(OrthoGitter.row());
  if (isLoaded()) OrthoGitter.setFocus();
  return r == 0 ? 0 : -1;
}

void QxOrthoForm::SymbolBestaetigt(int z) {
  OrthoVorigeEingabe[5] = OrthoGitter.textMatrix(z, 5);
  OrthoEnd10.setEnabled(true);
  OrthoEnd(2).setEnabled(false);
}

int QxOrthoForm::ZeileSpeichern(int z) {
  ui::Grid& g = OrthoGitter;
  // The row is taken now: stored, or cancelled or refused by the user's
  // answer.
  offen_ = {};
  const std::string symbol = g.textMatrix(z, 5);
  // Only a row computed from the cells as they stand now is stored.
  if (!ZeileBerechnet(z)) {
    const std::string pnr = BibTrimAlles(Wert(g.textMatrix(z, 0)));
    if (pnr.empty()) {
      Meldung("Der Punkt hat keine Punktnummer und wird nicht gespeichert.", MeldungsKnoepfe::OK,
              MeldungsSymbol::Ausruf);
      return kAbgewiesen;
    }
    if (!ZeileBerechnen(z)) return kAbgewiesen;
  }
  if (Kor().KorAnzahl() >= kKorMaxPunkte && KorIndex(Wert(OrthoNeuPnr)) < 0) {
    Meldung("Der Koordinatenspeicher ist voll (" + std::to_string(kKorMaxPunkte) +
                " Punkte):\rPunkt " + OrthoNeuPnr + " wird nicht gespeichert.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return kAbgewiesen;
  }

  const int d = N();
  if (!OrthoKopfGeschrieben) {
    if (!StapelLaeuft()) {
      StapelSchreibenPanPen(Opt().RechenTitel, Kor().KorDateiname, Wert(OrthoAnfpunktPnr),
                            Wert(OrthoEndpunktPnr), Wert(OrthoAnlegemassWert),
                            Wert(OrthoEndmassWert));
      stapelKopf_ = true;
    }
    LinienblockSchreiben();
  }
  OrthoNeuSymbol = symbol;
  OrthoNeuHoehe = 0;
  const std::string verlangt = OrthoNeuPnr;
  const Punktattribute quellen[2] = {OrthoAnfpunktAttribute, OrthoEndpunktAttribute};
  Neupunkt p(OrthoNeuPnr, OrthoNeuRechts, OrthoNeuHoch, Wert(OrthoNeuHoehe), OrthoNeuSymbol);
  EDBSAttributeNeupunkt(quellen, 2, Wert(OrthoNeuSymbol), p.attribute);
  Neupunktsaetze saetze;
  saetze.einzelprotokoll = true;
  // The point line carries the number as typed; the doubled-computation
  // lines after it name the number stored.
  saetze.protokoll = [&](const KorSpeichernAusgabe&) {
    DruckMesslinieZeile(Wert(OrthoNeuRechts), Wert(OrthoNeuHoch), Wert(OrthoAnlegemassWert),
                        Wert(OrthoAbszisse), Wert(OrthoOrdinate), Wert(OrthoStreckeGerechnet),
                        Wert(verlangt), d);
  };
  saetze.stapel = [this](const KorSpeichernAusgabe& aus) {
    StapelSchreibenAo(Wert(aus.Nummer), Wert(OrthoAbszisse), Wert(OrthoOrdinate),
                      Wert(OrthoNeuHoehe), Wert(OrthoNeuSymbol));
  };
  if (NeupunktSpeichern(p, saetze) < 0) {
    // Cancelled: the row keeps its values (a click into it finishes it), and
    // the next point goes into a row of its own.
    if (isLoaded()) {
      g.select(z, 0);
      OrthoGitterInkrement();
    }
    return kAbgebrochen;
  }
  OrthoNeuPnr = p.nummer;
  if (OrthoNeuPnr != verlangt) g.setTextMatrix(z, 0, OrthoNeuPnr);
  RingLoeschen();
  GrafikPunktHervorheben(OrthoMarkeNeupunkt, OrthoNeuPnr, OrthoNeuRechts, OrthoNeuHoch,
                         OrthoNeuSymbol, 1, kGrafikRot);
  ++OrthoSatzzaehler;
  berechnet_ = false;
  zeilen_.GespeichertMerken(z);
  // The window moves the cursor itself: no recorded key turns it back.
  g.select(z, 0);
  OrthoGitterInkrement();
  OrthoPunktGespeichert = true;
  return kGespeichert;
}

void QxOrthoForm::ZeileNehmen(int zeile) {
  SymbolBestaetigt(zeile);
  ZeileSpeichern(zeile);
}

// ---------------------------------------------------------------------------
// Batch replay

void QxOrthoForm::LinienblockSchreiben() {
  const int d = N();
  ProtokollUndEinzel([&] {
    DruckKopf();
    DruckMesslinienPA(Wert(OrthoAnfpunktRechts), Wert(OrthoAnfpunktHoch),
                      Wert(OrthoAnlegemassWert), Wert(OrthoAnfpunktPnr), d);
    DruckMesslinienPE(Wert(OrthoEndpunktRechts), Wert(OrthoEndpunktHoch),
                      Wert(OrthoStreckeGerechnet), Wert(OrthoEndmassWert), Wert(OrthoEndpunktPnr),
                      d, OrthoOhneEndmass);
    DruckToleranzZeile(Wert(OrthoWiderspruch), Wert(OrthoToleranz), d);
  });
  OrthoKopfGeschrieben = true;
}

Berechnungsfenster::Wiedergabeergebnis QxOrthoForm::Wiedergabe() {
  std::string pan, pen;
  double anlegemass = 0, endmass = 0;
  if (StapelLesenPnrMitWerte(pan, pen, anlegemass, endmass) < 0) return Wiedergabeergebnis::Fehler;
  struct Zeilenwerte {
    std::string pnr;
    double linie = 0, seitw = 0, hoehe = 0;
    std::string symbol;
  };
  // Every record is read before anything is stored.
  std::vector<Zeilenwerte> zeilen;
  const long gemeldet = StapelFehlerGemeldet();
  for (;;) {
    Zeilenwerte z;
    const int r = StapelLesenAo(z.pnr, z.linie, z.seitw, z.hoehe, z.symbol);
    if (r == kStapelGefunden) {
      zeilen.push_back(std::move(z));
      continue;
    }
    if (StapelFehlerGemeldet() != gemeldet)
      return Wiedergabeergebnis::Gemeldet;  // a record could not be read (reported)
    break;
  }
  OrthoRißbez.setText(BibTextAusWert(Opt().Rissbezeichnung));
  OrthoBernr.setText(BibTextAusWert(Opt().Berechnungsnummer));
  OrthoAnlegemassWert = anlegemass;
  OrthoEndmassWert = endmass;
  OrthoOhneEndmass = endmass == 0;
  OrthoAnfPnr.setText(pan);
  OrthoAnfpunktPnr = BibTrimAlles(Wert(pan));
  if (OrthoSetzeAnfpunkt() < 0) return Wiedergabeergebnis::Fehler;
  OrthoEndPnr.setText(pen);
  OrthoEndpunktPnr = BibTrimAlles(Wert(pen));
  if (OrthoSetzeEndpunkt() < 0 || OrthoStreckeGerechnet == 0) return Wiedergabeergebnis::Fehler;
  OrthoAnlegemass.setText(anlegemass == 0 ? "" : Zahl(anlegemass, -1, N()));
  OrthoEndmass.setText(endmass == 0 ? "" : Zahl(endmass, -1, N()));
  OrthoAnschlussEinzel();
  // A line recorded without a point: the window recorded its header and
  // printed its block as it came to store the first point, whose store was
  // then cancelled; the replay prints the block as the window did.
  if (zeilen.empty() && !OrthoKopfGeschrieben) LinienblockSchreiben();

  ui::Grid& g = OrthoGitter;
  for (size_t k = 0; k < zeilen.size(); ++k) {
    const Zeilenwerte& z = zeilen[k];
    const int zeile = static_cast<int>(k);
    if (zeile >= g.rows()) g.setRows(zeile + 1);
    g.select(zeile, 0);
    g.setText(z.pnr);
    OrthoGitterPunktnummer();
    g.setTextMatrix(zeile, 3, Zahl(z.linie, -1, N()));
    OrthoGitterAbszisse();
    g.setTextMatrix(zeile, 4, Zahl(z.seitw, -1, N()));
    // Computed from the values read, not from the rounded cell texts.
    PunktBerechnen(zeile, BibTrimAlles(Wert(z.pnr)), z.linie, z.seitw);
    FormGitterSpalteSetzen(g, 5);
    g.setTextMatrix(zeile, 5, z.symbol);
    if (OrthoGitterSymbol() < 0) return Wiedergabeergebnis::Abgebrochen;
  }
  return Wiedergabeergebnis::Fertig;
}
