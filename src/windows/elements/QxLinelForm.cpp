#include "windows/elements/QxLinelForm.h"

#include <cmath>

#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Koordinatenmodul.h"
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
constexpr int kUebOben = 2079;  // top of the heading grid
constexpr int kUebZeile = 231;  // row height of the heading grid
constexpr int kSpaltenAbzug = 220;

// The number boxes' names in the message of a text that is no number.
constexpr const char* kAnlegemass = "Anlegemaß";
constexpr const char* kEndmass = "Endmaß";
constexpr const char* kSaum = "Saum";

// Whether both measures show numbers (the first that does not is refused
// with its message and gets the focus).
bool MasseLesbar(ui::TextBox& anlegemass, ui::TextBox& endmass) {
  return FormZahlAusFeld(anlegemass, kAnlegemass) && FormZahlAusFeld(endmass, kEndmass);
}

}  // namespace

QxLinelForm::QxLinelForm() : Berechnungsfenster("QxLinelForm") {
  setDesignClientSize(7080, 8855);
  for (ui::Label* l : {&LinelText(1), &LinelText(2), &LinelText(3), &LinelAnfRechts, &LinelAnfHoch,
                       &LinelAnfHöhe, &LinelEndRechts, &LinelEndHoch, &LinelEndHöhe, &LinelL,
                       &LinelE, &LinelM, &LinelWs, &LinelD})
    l->setAlignment(ui::Alignment::Right);
  element::GitterEinrichten(LinelUebGitter, LinelGitter, kSpalten, kZeilen);
  LinelEnd10.setVisible(false);
  LinelEnd(2).setVisible(false);

  // --- Anfangspunkt and Endpunkt ---
  LinelAnfPnr.onKeyDown = [this](int& taste, int) {
    switch (taste) {
      case ui::key::Escape:
        taste = 0;
        Entladen();
        return;
      case ui::key::Up:
        LinelVorigeEingabe = LinelAnfPnr.text();
        if (LinelBernr.visible()) LinelBernr.setFocus();
        return;
      case ui::key::Down:
        LinelVorigeEingabe = LinelAnfPnr.text();
        LinelEndPnr.setEnabled(true);
        LinelEndPnr.setFocus();
        return;
      case ui::key::Right:
        FormTextZeichenUebernehmen(LinelAnfPnr, Wert(LinelVorigeEingabe));
        taste = 0;
        return;
      default:
        FormPunktnummerPlusMinus(LinelAnfPnr, taste);
    }
  };
  LinelAnfPnr.onKeyPress = [this](int& zeichen) {
    if (LeerzeichenAbweisen(zeichen)) return;
    if (zeichen == 13 && !BibTrimAlles(Wert(LinelAnfPnr.text())).empty()) {
      zeichen = 0;
      LinelVorigeEingabe = LinelAnfPnr.text();
      LinelEndPnr.setEnabled(true);
      LinelEndPnr.setFocus();
    }
  };
  LinelAnfPnr.onLostFocus = [this] {
    if (Formular().FeldpruefungAus == 1) return;
    if (LinelAnfPnr.text().empty()) {
      // An emptied field leaves the line without its start point.
      LinelAnfangPnr.clear();
      AnschlussLeeren();
    } else if (LinelSetzeAnfpunkt() < 0) {
      Zuruecksetzen(LinelAnfPnr);
    }
  };
  LinelEndPnr.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Escape) {
      taste = 0;
      Entladen();
      return;
    }
    if (taste == ui::key::Right) {
      FormTextZeichenUebernehmen(LinelEndPnr, Wert(LinelVorigeEingabe));
      taste = 0;
      return;
    }
    if (taste == ui::key::Up) LinelAnfPnr.setFocus();
    if (taste == ui::key::Down) LinelAnlegemass.setFocus();
    FormPunktnummerPlusMinus(LinelEndPnr, taste);
  };
  LinelEndPnr.onKeyPress = [this](int& zeichen) {
    if (LeerzeichenAbweisen(zeichen)) return;
    const std::string t = BibTrimAlles(Wert(LinelEndPnr.text()));
    if (zeichen == 13 && !t.empty()) {
      zeichen = 0;
      LinelVorigeEingabe = t;
      LinelAnlegemass.setFocus();
    }
  };
  LinelEndPnr.onLostFocus = [this] {
    if (Formular().FeldpruefungAus == 1) return;
    if (LinelEndPnr.text().empty()) {
      LinelEndePnr.clear();
      AnschlussLeeren();
    } else if (LinelSetzeEndpunkt() < 0) {
      Zuruecksetzen(LinelEndPnr);
    }
  };

  // --- Anlegemaß and Endmaß ---
  auto massfeld = [this](ui::TextBox& feld, ui::Control& hoch, ui::Control& runter) {
    feld.onKeyDown = [this, &hoch, &runter](int& taste, int) {
      if (taste == ui::key::Escape) {
        taste = 0;
        Entladen();
      } else if (taste == ui::key::Up) {
        hoch.setEnabled(true);
        hoch.setFocus();
      } else if (taste == ui::key::Down) {
        runter.setFocus();
      }
    };
    feld.onKeyPress = [&runter](int& zeichen) {
      FormDezimalTastePruefen(zeichen);
      if (zeichen == 13) {
        zeichen = 0;
        runter.setFocus();
      }
    };
  };
  massfeld(LinelAnlegemass, LinelEndPnr, LinelEndmass);
  massfeld(LinelEndmass, LinelAnlegemass, LinelEinzel);
  // While typed, a measure takes the text only when it is a number as a
  // whole; one that is not is refused when the box is left or read.
  LinelAnlegemass.onChange = [this] {
    if (const auto w = FormZahlAusZelle(LinelAnlegemass.text())) LinelAnlegemassWert = *w;
  };
  LinelEndmass.onChange = [this] {
    const auto w = FormZahlAusZelle(LinelEndmass.text());
    if (!w) return;
    LinelEndmassWert = *w;
    LinelOhneEndmass = LinelEndmassWert == 0;
  };
  LinelAnlegemass.onLostFocus = [this] { AnlegemassVerlassen(); };
  LinelEndmass.onLostFocus = [this] { EndmassVerlassen(); };
  LinelEinzel.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Escape) {
      taste = 0;
      Entladen();
    }
  };
  LinelEinzel.onClick = [this] { LinelAnschlussEinzel(); };

  // --- strip fill ---
  FeldTasten(LinelPnrvon, Feldart::Symbol, &LinelEinzel, &LinelPnrbis);
  FeldTasten(LinelPnrbis, Feldart::Symbol, &LinelPnrvon, &LinelSaum);
  FeldTasten(LinelSaum, Feldart::Zahl, &LinelPnrbis, nullptr, [this] { LinelStreifen(); });
  ui::chainBefore(LinelSaum.onLostFocus, [this] {
    if (isLoaded()) FormZahlAusFeld(LinelSaum, kSaum);
  });

  // --- the point grid ---
  LinelGitter.onKeyDown = [this](int& taste, int shift) {
    const int z = LinelGitter.row();
    const std::string vorher = LinelGitter.textMatrix(z, 0);
    GitterTasteUnten(taste, shift);
    Getippt(z, vorher);
  };
  LinelGitter.onKeyPress = [this](int& zeichen) {
    const int z = LinelGitter.row();
    const std::string vorher = LinelGitter.textMatrix(z, 0);
    GitterZeichenTippen(zeichen);
    Getippt(z, vorher);
  };
  LinelGitter.onMouseDown = [this](int, int, double, double) { GitterMaus(); };
  // A number typed and left in any way is taken as its Enter takes it (the
  // frame's cell rule).
  ZellenwacheBinden(LinelGitter, offen_, [this](int zeile, int) { ZelleVerlassen(zeile); });

  Rahmen r;
  r.titel = "VR 24.40 Linienelemente";
  r.caption = "Linienelemente";
  r.rissbez = &LinelRißbez;
  r.bernr = &LinelBernr;
  r.kopfTexte = {&LinelText(18), &LinelText(19)};
  r.ersterPunkt = &LinelAnfPnr;
  r.abbruch = &LinelEnd(0);
  r.stopp = &LinelEnd(2);
  r.ok = &LinelEnd10;
  r.uebGitter = &LinelUebGitter;
  r.gitter = &LinelGitter;
  r.spalten = {{"Punktnr.", 0.13, Eingabe::Kennung}, {"Rechts", 0.2, Eingabe::Keine},
               {"Hoch", 0.2, Eingabe::Keine},        {"Linie", 0.14, Eingabe::Keine},
               {"Seitw.", 0.14, Eingabe::Keine},     {"Sy.", 0.13, Eingabe::Keine}};
  r.spaltenAbzug = kSpaltenAbzug;
  r.gitterTastenEigen = true;
  r.kopfHoehe = kUebOben + 600;
  r.leisteHoehe = 600;
  r.leiste = {&LinelEnd10, &LinelEnd(2)};
  r.feldnummern = {{&LinelAnfPnr, 3},  {&LinelEndPnr, 4}, {&LinelAnlegemass, 5},
                   {&LinelEndmass, 6}, {&LinelEinzel, 7}, {&LinelPnrvon, 8},
                   {&LinelPnrbis, 9},  {&LinelSaum, 10},  {&LinelEnd(0), 11},
                   {&LinelEnd(2), 11}, {&LinelGitter, 12}};
  r.anschlussFelder = {&LinelAnfPnr, &LinelEndPnr, &LinelAnlegemass, &LinelEndmass};
  r.anschlussSichtbar = {&LinelEinzel,   &LinelPnrvon,   &LinelPnrbis,
                         &LinelSaum,     &LinelText(14), &LinelText(15),
                         &LinelText(16), &LinelText(17), &LinelText(20)};
  r.anschlussLeeren = {&LinelAnfPnr, &LinelEndPnr, &LinelAnlegemass, &LinelEndmass};
  r.anschlussLabelsLeeren = {&LinelAnfRechts, &LinelAnfHoch, &LinelAnfHöhe, &LinelAnfSym,
                             &LinelEndRechts, &LinelEndHoch, &LinelEndHöhe, &LinelEndSym,
                             &LinelL,         &LinelE,       &LinelM,       &LinelWs,
                             &LinelD};
  r.knoepfeNurAusserhalbStapel = false;
  r.stapelKnoepfeBeimLaden = false;
  r.grafikAnschluss = [this] {
    return Grafiktabelle{Marke(LinelAnfangMarke, Bild::Immer), Marke(LinelEndeMarke, Bild::Immer),
                         Linie(LinelLinie, Bild::Immer)};
  };
  r.grafikKleinpunkt = [this] {
    Grafiktabelle t;
    for (int i = 0; i < LinelZeilenAnzahl && i <= kZeilenMax; ++i) {
      t.push_back(Marke(LinelZeilen[i].Marke));
      t.push_back(Linie(LinelZeilen[i].Lot));
    }
    return t;
  };
  r.kleinpunktZuerst = false;
  r.grafikBeimLaden = [this] {
    return Grafiktabelle{Marke(LinelAnfangMarke),   Marke(LinelEndeMarke),
                         Linie(LinelLinie),         Marke(LinelZeilen[0].Marke),
                         Linie(LinelZeilen[0].Lot), Marke(LinelZeilen[1].Marke),
                         Linie(LinelZeilen[1].Lot)};
  };
  RahmenEinrichten(std::move(r));
  TabWieEnter(LinelGitter);
}

void QxLinelForm::Zustandsbeginn() {
  LinelStapelStopp = false;
  LinelOhneEndmass = true;
  LinelAnlegemassWert = LinelEndmassWert = 0;
  LinelZeilenIndex = LinelZeilenAnzahl = 0;
  anfBekannt_ = endBekannt_ = false;
  offen_ = {};
}

void QxLinelForm::Zuruecksetzen(ui::TextBox& feld) {
  Anschlussan();
  GitterAus();
  feld.setFocus();
}

// ---------------------------------------------------------------------------
// The line

int QxLinelForm::LinelSetzeAnfpunkt() {
  const Wert pnr(BibTrimAlles(Wert(LinelAnfPnr.text())));
  LinelAnfangPnr = BibTrimAlles(pnr);
  const element::Punktfelder a{LinelAnfangPnr,   LinelAnfangRechts, LinelAnfangHoch,
                               LinelAnfangHoehe, LinelAnfangSymbol, nullptr,
                               LinelAnfangMarke, LinelAnfRechts,    LinelAnfHoch,
                               LinelAnfHöhe,     LinelAnfSym};
  anfBekannt_ = element::PunktUebernehmen(pnr, a) >= 0;
  if (!anfBekannt_) AnschlussLeeren();
  return anfBekannt_ ? 0 : -1;
}

int QxLinelForm::LinelSetzeEndpunkt() {
  const Wert pnr(BibTrimAlles(Wert(LinelEndPnr.text())));
  LinelEndePnr = BibTrimAlles(pnr);
  const element::Punktfelder e{LinelEndePnr,    LinelEndeRechts, LinelEndeHoch,  LinelEndeHoehe,
                               LinelEndeSymbol, nullptr,         LinelEndeMarke, LinelEndRechts,
                               LinelEndHoch,    LinelEndHöhe,    LinelEndSym};
  endBekannt_ = element::PunktUebernehmen(pnr, e) >= 0;
  if (!endBekannt_ || !PunkteBekannt()) {
    AnschlussLeeren();
    return endBekannt_ ? 0 : -1;
  }
  GrafikLinieErsetzen(LinelLinie, LinelAnfangRechts, LinelAnfangHoch, LinelEndeRechts,
                      LinelEndeHoch, kGrafikRot, 0);
  if (!MasseLesbar(LinelAnlegemass, LinelEndmass)) {
    AnschlussLeeren();
    return 0;
  }
  if (LinelAnschluss() < 0) return -1;
  LinelZeigeAnschluss(LinelStrecke, LinelAnlegemassWert + LinelStrecke, LinelMassstab,
                      LinelToleranz, LinelWiderspruch);
  return 0;
}

bool QxLinelForm::PunkteBekannt() const {
  return anfBekannt_ && endBekannt_ && !LinelAnfangPnr.empty() && !LinelEndePnr.empty();
}

bool QxLinelForm::PunkteBekanntSonstFokus() {
  if (PunkteBekannt()) return true;
  ui::TextBox& feld = anfBekannt_ && !LinelAnfangPnr.empty() ? LinelEndPnr : LinelAnfPnr;
  if (feld.canHaveFocus()) feld.setFocus();
  return false;
}

void QxLinelForm::AnschlussLeeren() {
  for (ui::Label* l : {&LinelL, &LinelE, &LinelM, &LinelD, &LinelWs}) l->setCaption("");
}

int QxLinelForm::LinelAnschluss() {
  if (!PunkteBekannt()) {
    AnschlussLeeren();
    return -1;
  }
  return BerechLinienelementeAnschluss(
      LinelAnfangRechts, LinelAnfangHoch, LinelEndeRechts, LinelEndeHoch, LinelAnlegemassWert,
      LinelEndmassWert, LinelStrecke, LinelMassstab, LinelToleranz, LinelWiderspruch);
}

void QxLinelForm::LinelZeigeAnschluss(double S, double E, double M, double D, double WS) {
  LinelL.setCaption(Zahl(S, 5, N()));
  LinelE.setCaption(LinelAnlegemassWert == 0 ? "" : Zahl(E, 5, N()));
  LinelM.setCaption(Zahl(M, 5, N()));
  LinelD.setCaption(Zahl(D, 5, N()));
  LinelWs.setCaption(Zahl(WS, -1, N()));
}

void QxLinelForm::AnlegemassVerlassen() {
  std::string text = LinelAnlegemass.text();
  if (!FormZahlAusFeld(LinelAnlegemass, kAnlegemass, LinelAnlegemassWert)) return;
  LinelAnlegemass.setText(text);
  if (!PunkteBekannt()) return AnschlussLeeren();
  LinelZeigeAnschluss(LinelStrecke, LinelAnlegemassWert + LinelStrecke, LinelMassstab,
                      LinelToleranz, LinelWiderspruch);
}

void QxLinelForm::EndmassVerlassen() {
  std::string text = LinelEndmass.text();
  double wert = 0;
  if (!FormZahlAusFeld(LinelEndmass, kEndmass, wert)) return;
  LinelEndmass.setText(text);
  LinelEndmassWert = wert;
  LinelOhneEndmass = wert == 0;
  if (LinelAnschluss() < 0) return;
  LinelZeigeAnschluss(LinelStrecke, LinelAnlegemassWert + LinelStrecke, LinelMassstab,
                      LinelToleranz, LinelWiderspruch);
}

void QxLinelForm::LinelAnschlussEinzel() {
  // A line of length 0 without an Endmaß passes the check: its list opens,
  // and no row of it can be computed.
  if (!PunkteBekanntSonstFokus() || !MasseLesbar(LinelAnlegemass, LinelEndmass) ||
      LinelAnschluss() < 0)
    return;
  LinelGitterAn();
}

void QxLinelForm::LinelGitterAn() {
  LinelSatzzaehler = 0;
  const int w = GitterBasisbreite();
  ui::Grid& ueb = LinelUebGitter;
  ueb.setRowHeight(0, kUebZeile);
  Anschlussaus();
  ueb.setTop(kUebOben);
  ueb.setWidth(w - 110);
  ueb.setHeight(static_cast<int>(std::lround(2.5 * ueb.rowHeight(0))));
  ueb.setCols(kSpalten);
  ueb.setRows(2);
  GitterSpaltenSetzen(1);
  ueb.setTextMatrix(0, 0, "Anf.pkt.");
  ueb.setTextMatrix(0, 1, LinelAnfangPnr);
  ueb.setTextMatrix(0, 2, "Endpkt.");
  ueb.setTextMatrix(0, 3, LinelEndePnr);
  for (int c = 1; c < kSpalten; ++c) ueb.setColAlignment(c, ui::Alignment::Right);
  ueb.setVisible(true);
  ueb.setEnabled(false);

  ui::Grid& g = LinelGitter;
  g.setTop(ueb.top() + static_cast<int>(std::lround(2.5 * ueb.rowHeight(0))));
  onResize();
  g.setWidth(w - 110);
  g.setCols(kSpalten);
  const int zeilen = Mdi().MDIAktiviert == 0 ? kZeilenVga : kZeilen;
  g.setRows(zeilen);
  GitterClear(zeilen, kSpalten);
  g.select(0, 0);
  g.setTopRow(0);
  g.setVisible(true);
  g.setFocus();
  g.setLeftCol(0);
  LinelZeilenIndex = 0;
  LinelZeilenAnzahl = 0;
  offen_ = {};
  listeAusStapel_ = false;
}

// ---------------------------------------------------------------------------
// Point rows

void QxLinelForm::ZeileZeigen(Zeile& z, double linie, double seitw) {
  double fussR = 0, fussH = 0;
  const bool lot = BerechLotfusspunkt(LinelAnfangRechts, LinelAnfangHoch, LinelEndeRechts,
                                      LinelEndeHoch, z.Rechts, z.Hoch, fussR, fussH) == 0;
  ZeilenpunktZeichnen(z, fussR, fussH, lot);
  LinelZeige(z.Rechts, z.Hoch, linie + LinelAnlegemassWert, seitw, z.Symbol, 1);
  if (ZweiZeilen()) {
    double linieRed = 0, seitwRed = 0;
    BerechMassstabAnwenden(LinelMassstab, linie, seitw, linieRed, seitwRed);
    LinelZeigeRed(linieRed + LinelAnlegemassWert, seitwRed, 1);
  }
}

void QxLinelForm::ZeilenpunktZeichnen(Zeile& z, double fussR, double fussH, bool mitLot) {
  GrafikPunktHervorheben(z.Marke, z.Pnr, z.Rechts, z.Hoch, z.Symbol, 1, kGrafikBlau);
  if (mitLot) GrafikLinieErsetzen(z.Lot, z.Rechts, z.Hoch, fussR, fussH, kGrafikBlau, 2);
}

int QxLinelForm::LinelGitterEinzel(int modus, int taste) {
  ui::Grid& g = LinelGitter;
  const int i = ZweiZeilen() ? g.row() / 2 : g.row();
  LinelZeilenIndex = i;
  if (modus == -1 && BibWertAusText(g.text()) == 0) {
    if (ZweiZeilen()) LinelGitterInkrement(-1);
    return 0;
  }
  const std::string pnr = BibTrimAlles(Wert(g.text()));
  if (taste == ui::key::Return && pnr.empty()) return 0;
  if (pnr.empty()) return -1;
  if (!element::ListePlatz(i)) return -1;
  Zeile& z = LinelZeilen[static_cast<size_t>(i)];
  // The row takes the typed number before it is looked up: a number that is
  // not found stays with the row, and the closing step leaves the row out
  // (the point the row held before is never written under it).
  z.Pnr = pnr;
  Wert nummer(pnr);
  const int k = KorFind(nummer);
  if (k < 0) return -1;
  z.Pnr = BibTrimAlles(nummer);
  // The number the single-point input stored the point under is the one
  // the cell shows.
  if (z.Pnr != pnr) g.setText(z.Pnr);
  const auto& kor = Kor();
  z.Rechts = kor.KorRechts(k);
  z.Hoch = kor.KorHoch(k);
  z.Hoehe = kor.KorHoehe(k);
  z.Symbol = kor.KorSymbol(k);
  Formular().LetzterPunkt = Wert(z.Pnr);
  double linie = 0, seitw = 0;
  if (BerechLinienelemente(LinelAnfangRechts, LinelAnfangHoch, LinelEndeRechts, LinelEndeHoch,
                           z.Rechts, z.Hoch, linie, seitw) != 0)
    return 1;
  ZeileZeigen(z, linie, seitw);
  if (modus == 0) {
    LinelGitterInkrement(-1);
  } else if (modus == -1) {
    LinelGitterInkrement(-1);
    if (ZweiZeilen()) LinelGitterInkrement(-2);
  } else if (g.row() == g.rows() - 1) {
    // The grid always keeps one empty row below the open row.
    g.setRows(g.rows() + 1);
    g.setRow(g.row() + 1);
    if ((g.rows() + 1) * g.rowHeight(0) > g.height()) g.setTopRow(g.topRow() + 1);
    g.setFocus();
    int shift = ui::key::Shift;
    GitterTasteUnten(shift, 0);
  }
  return 0;
}

void QxLinelForm::LinelZeige(double rechts, double hoch, double linie, double seitw,
                             const std::string& symbol, int schritt) {
  ui::Grid& g = LinelGitter;
  const int z = g.row();
  g.setTextMatrix(z, 1, Zahl(rechts, -1, N()));
  g.setTextMatrix(z, 2, Zahl(hoch, -1, N()));
  g.setTextMatrix(z, 3, Zahl(linie, 6, N()));
  g.setTextMatrix(z, 4, Zahl(seitw, 6, N()));
  g.setTextMatrix(z, 5, symbol);
  g.setCol(0);
  LinelGitterInkrement(schritt);
}

void QxLinelForm::LinelZeigeRed(double linie, double seitw, int schritt) {
  ui::Grid& g = LinelGitter;
  const int z = g.row();
  g.setTextMatrix(z, 1, "       ");
  g.setTextMatrix(z, 2, "       ");
  g.setTextMatrix(z, 3, Zahl(linie, 6, N()));
  g.setTextMatrix(z, 4, Zahl(seitw, 6, N()));
  g.setCol(0);
  LinelGitterInkrement(schritt);
}

void QxLinelForm::LinelGitterInkrement(int schritt) {
  ui::Grid& g = LinelGitter;
  if (schritt > 0) {
    GitterZeilenErgaenzen(schritt);
  } else if (schritt < 0) {
    g.setRow(g.row() >= -schritt ? g.row() + schritt : 0);
  }
  LinelZeilenIndex = ZweiZeilen() ? g.row() / 2 : g.row();
  if (LinelZeilenIndex > LinelZeilenAnzahl) {
    LinelZeilenAnzahl = LinelZeilenIndex;
    if (LinelZeilenIndex <= kZeilenMax) {
      Zeile& z = LinelZeilen[static_cast<size_t>(LinelZeilenIndex)];
      GrafikElementInitialisieren(z.Lot);
      GrafikElementInitialisieren(z.Marke);
    }
  }
}

void QxLinelForm::Getippt(int zeile, const std::string& vorher) {
  ui::Grid& g = LinelGitter;
  // A key that took the number (Enter, Up, Down) or removed the row
  // (Delete) has closed it; any other change of the number cell opens it.
  if (!isLoaded() || zeile >= g.rows() || g.textMatrix(zeile, 0) == vorher) return;
  if (offen_.zeile < 0 || offen_.zeile == zeile) offen_ = {zeile, 0};
}

void QxLinelForm::ZeileNehmen(int zeile) {
  ui::Grid& g = LinelGitter;
  if (zeile < 0 || zeile >= g.rows()) return;
  // The number's Enter without its cursor move: looked up and computed (the
  // row and the open row after it are shown), the cursor back on the row.
  g.select(zeile, 0);
  LinelGitterEinzel(0, 0);
}

void QxLinelForm::ZelleVerlassen(int zeile) {
  ui::Grid& g = LinelGitter;
  const bool fokusWeg = g.form().activeControl() != &g;
  const int zielZeile = g.row(), zielSpalte = g.col();
  ZeileNehmen(zeile);
  if (!isLoaded() || !g.visible()) return;
  // A click: the cursor where the user put it (the mouse rule follows). The
  // focus gone: the cursor on the open row, so that the grid, when it has
  // the focus again, is not in a cell whose text the next keys would append
  // to.
  const int ziel = fokusWeg ? Zeilengrenze() : zielZeile;
  if (ziel >= 0 && ziel < g.rows()) g.select(ziel, fokusWeg ? 0 : zielSpalte);
}

void QxLinelForm::OffeneZelleNehmen() {
  const OffeneZelle o = offen_;
  offen_ = {};
  if (o.zeile < 0) return;
  ZeileNehmen(o.zeile);
  ui::Grid& g = LinelGitter;
  if (isLoaded() && g.visible() && Zeilengrenze() < g.rows()) g.select(Zeilengrenze(), 0);
}

bool QxLinelForm::ZeilenZeigenIhrePunkte() {
  ui::Grid& g = LinelGitter;
  const int schritt = ZweiZeilen() ? 2 : 1;
  for (int k = 0; k <= LinelZeilenAnzahl && k <= kZeilenMax; ++k) {
    const int zeile = k * schritt;
    if (zeile >= g.rows()) break;
    const std::string gezeigt = BibTrimAlles(Wert(g.textMatrix(zeile, 0)));
    const bool offeneZeile = k == LinelZeilenAnzahl;
    if (offeneZeile ? gezeigt.empty() : gezeigt == LinelZeilen[static_cast<size_t>(k)].Pnr)
      continue;
    element::ListenzeileNichtBerechnet(k + 1, gezeigt, offeneZeile);
    if (isLoaded() && g.visible()) {
      g.select(zeile, 0);
      g.setFocus();
    }
    return false;
  }
  return true;
}

void QxLinelForm::GitterTasteUnten(int& taste, int) {
  ui::Grid& g = LinelGitter;
  const int k = taste;
  const int grenze = Zeilengrenze();
  if (g.col() > 0) {
    taste = 0;
    g.setCol(0);
    if (g.row() >= grenze) g.setRow(grenze);
    return;
  }
  if (g.row() > grenze) {
    taste = 0;
    if (grenze >= 0 && grenze < g.rows()) g.setRow(grenze);
    return;
  }
  if (k == ui::key::Back) {
    // The last character, or the whole text while it is shown selected (the
    // cursor arrived in the cell): as the first key typed replaces it.
    taste = 0;
    g.typeBackspace();
    return;
  }
  if (k == ui::key::Escape) {
    taste = 0;
    LinelGitterEnde(-1);
    return;
  }
  if (k == ui::key::Up && g.row() > 0) {
    offen_ = {};
    if (LinelGitterEinzel(-1, k) < 0) taste = 0;
    return;
  }
  if (k == ui::key::Down && g.row() < grenze) {
    offen_ = {};
    if (LinelGitterEinzel(0, k) < 0) taste = 0;
    return;
  }
  if (k == ui::key::Right) {
    FormGitterZeichenUebernehmen(g, Wert(LinelVorigeEingabe));
    taste = 0;
    return;
  }
  FormGitterPunktnummerPlusMinus(g, taste);
  if (k == ui::key::Delete) {
    offen_ = {};
    LinelDelete();
  }
  taste = 0;
}

void QxLinelForm::GitterZeichenTippen(int& zeichen) {
  ui::Grid& g = LinelGitter;
  if (zeichen == 13) {
    zeichen = 0;
    offen_ = {};
    LinelVorigeEingabe = g.text();
    if (LinelGitterEinzel(1, ui::key::Return) == -1 && isLoaded() && g.visible()) g.setFocus();
    return;
  }
  if (LeerzeichenAbweisen(zeichen)) return;
  if (g.col() == 0 && FormSteuertastePruefen(zeichen) == 1) element::ZeichenAnhaengen(g, zeichen);
  zeichen = 0;
}

void QxLinelForm::GitterMaus() {
  ui::Grid& g = LinelGitter;
  g.setCol(0);
  if (!ZweiZeilen()) {
    if (g.row() >= LinelZeilenAnzahl) g.setRow(LinelZeilenAnzahl);
  } else {
    if (g.row() > Zeilengrenze()) g.setRow(Zeilengrenze());
    if (g.row() % 2 == 1) g.setRow(g.row() - 1);
  }
}

void QxLinelForm::LinelDelete() {
  ui::Grid& g = LinelGitter;
  if (ZweiZeilen() && g.row() % 2 == 1) g.setRow(g.row() - 1);
  const int i = ZweiZeilen() ? g.row() / 2 : g.row();
  if (i >= LinelZeilenAnzahl) return;
  if (ZweiZeilen()) g.removeItem(g.row() + 1);
  g.removeItem(g.row());
  Zeile& weg = LinelZeilen[static_cast<size_t>(i)];
  weg.Marke.Farbe = kGrafikSchwarz;
  GrafikPunktZeichnen(weg.Marke);
  GrafikMarkeEntfernen(weg.Marke);
  GrafikLinieAusblenden(weg.Lot);
  GrafikLinieEntfernen(weg.Lot);
  for (int k = i; k < LinelZeilenAnzahl - 1; ++k)
    LinelZeilen[static_cast<size_t>(k)] = LinelZeilen[static_cast<size_t>(k + 1)];
  Zeile& letzte = LinelZeilen[static_cast<size_t>(LinelZeilenAnzahl - 1)];
  GrafikElementInitialisieren(letzte.Marke);
  GrafikElementInitialisieren(letzte.Lot);
  if (LinelZeilenIndex == LinelZeilenAnzahl - 1 && LinelZeilenIndex > 0) --LinelZeilenIndex;
  --LinelZeilenAnzahl;
  g.setCol(0);
  g.setFocus();
}

// ---------------------------------------------------------------------------
// Strip fill

void QxLinelForm::LinelStreifen() {
  double saum = 0;
  if (!PunkteBekanntSonstFokus() || !MasseLesbar(LinelAnlegemass, LinelEndmass) ||
      !FormZahlAusFeld(LinelSaum, kSaum, saum) || LinelAnschluss() < 0)
    return;
  LinelGitterAn();
  ui::Grid& g = LinelGitter;
  const std::string von = BibTrimAlles(Wert(LinelPnrvon.text()));
  std::string bis = BibTrimAlles(Wert(LinelPnrbis.text()));
  if (bis.empty()) bis = "99999999999999";
  g.setRow(0);
  const auto& kor = Kor();
  int i = -1;
  for (;;) {
    g.setCol(0);
    i = KorNaechsterImBereich(Wert(von), Wert(bis), i);
    if (i < 0) break;
    const std::string& pnr = kor.KorPnr(i);
    const double rechts = kor.KorRechts(i), hoch = kor.KorHoch(i);
    double linie = 0, seitw = 0;
    if (BerechLinienelemente(LinelAnfangRechts, LinelAnfangHoch, LinelEndeRechts, LinelEndeHoch,
                             rechts, hoch, linie, seitw) != 0)
      break;
    if (saum <= 0 || std::fabs(seitw) < saum) {
      if (!element::ListePlatz(LinelZeilenIndex)) break;
      Zeile& z = LinelZeilen[static_cast<size_t>(LinelZeilenIndex)];
      z.Pnr = pnr;
      z.Rechts = rechts;
      z.Hoch = hoch;
      z.Hoehe = 0;
      z.Symbol = kor.KorSymbol(i);
      g.setText(pnr);
      ZeileZeigen(z, linie, seitw);
    }
  }
}

// ---------------------------------------------------------------------------
// Closing

int QxLinelForm::LinelGitterEnde(int modus) {
  ui::Grid& g = LinelGitter;
  // A number typed and not yet taken is taken first, as its Enter takes it.
  OffeneZelleNehmen();
  if (!isLoaded()) return -1;
  if (modus == -1) {
    if (StapelLaeuft()) {
      Entladen();
      return 0;
    }
    // Computed rows are never dropped without asking, wherever the cursor is.
    if ((LinelZeilenAnzahl > 0 || g.row() != 0) &&
        DialogFrageJaNein(
            "Berechnung Linienelemente\rohne Protokollausdruck und Stapel beenden ? ") !=
            kMeldungJa) {
      g.setFocus();
      return -1;
    }
    GrafikKleinpunktLoeschen();
    GitterAus();
    Anschlussan();
    LinelZeilenAnzahl = 0;
    LinelAnfPnr.setEnabled(true);
    LinelAnfPnr.setFocus();
    return 0;
  }

  // What is printed is what the rows show.
  if (!ZeilenZeigenIhrePunkte()) return -1;
  const int d = N();
  if (LinelZeilenAnzahl > 0) {
    if (!StapelLaeuft())
      StapelSchreibenPanPen(Opt().RechenTitel, Kor().KorDateiname, Wert(LinelAnfangPnr),
                            Wert(LinelEndePnr), Wert(LinelAnlegemassWert), Wert(LinelEndmassWert));
    ProtokollUndEinzel([&] {
      DruckKopf();
      DruckLinienelementePA(Wert(LinelAnfangRechts), Wert(LinelAnfangHoch),
                            Wert(LinelAnlegemassWert), Wert(LinelAnfangPnr), d);
      DruckLinienelementePE(Wert(LinelEndeRechts), Wert(LinelEndeHoch),
                            Wert(LinelAnlegemassWert + LinelStrecke), Wert(LinelEndmassWert),
                            Wert(LinelEndePnr), d, LinelOhneEndmass);
      DruckToleranzZeile(Wert(LinelWiderspruch), Wert(LinelToleranz), d);
    });
    const auto& kor = Kor();
    for (int k = 0; k < LinelZeilenAnzahl && k < kZeilenMax; ++k) {
      LinelZeilenIndex = k;
      Zeile& z = LinelZeilen[static_cast<size_t>(k)];
      Wert nummer(z.Pnr);
      const int i = KorFind(nummer);
      if (i < 0) continue;
      z.Rechts = kor.KorRechts(i);
      z.Hoch = kor.KorHoch(i);
      z.Hoehe = kor.KorHoehe(i);
      Formular().LetzterPunkt = Wert(z.Pnr);
      double linie = 0, seitw = 0;
      if (BerechLinienelemente(LinelAnfangRechts, LinelAnfangHoch, LinelEndeRechts, LinelEndeHoch,
                               z.Rechts, z.Hoch, linie, seitw) != 0)
        continue;
      double linieRed = 0, seitwRed = 0;
      BerechMassstabAnwenden(LinelMassstab, linie, seitw, linieRed, seitwRed);
      ProtokollUndEinzel([&] {
        DruckLinienelementeZeile(Wert(z.Rechts), Wert(z.Hoch), Wert(LinelAnlegemassWert),
                                 Wert(linie + LinelAnlegemassWert), Wert(seitw),
                                 Wert(linieRed + LinelAnlegemassWert), Wert(seitwRed),
                                 Wert(LinelStrecke), Wert(z.Pnr), d, LinelOhneEndmass);
      });
      if (!StapelLaeuft()) StapelSchreibenNr(Wert(z.Pnr));
      ++LinelSatzzaehler;
    }
    LinelZeilenIndex = LinelZeilenAnzahl;
  }
  if (StapelLaeuft()) return 0;
  if (LinelZeilenAnzahl > 0) StapelModulEnde(Opt().RechenTitel);
  LinelZeilenAnzahl = 0;
  GitterAus();
  Anschlussan();
  BerechnungsnummerErhoehen();
  LinelAnfPnr.setFocus();
  return 0;
}

void QxLinelForm::Abschluss(int art) {
  if (art < 0) {
    LinelGitterEnde(-1);
    return;
  }
  OffeneZelleNehmen();
  if (!isLoaded() || !ZeilenZeigenIhrePunkte()) return;
  GrafikKleinpunktLoeschen();
  LinelGitterEnde(1);
}

bool QxLinelForm::Schliessanfrage(ui::CloseReason) {
  // A number typed is taken first; a list of computed points is not dropped
  // without the question of closing button 2 (not the list of a batch
  // module, whose run was stopped).
  if (!LinelGitter.visible() || StapelLaeuft() || listeAusStapel_) return true;
  OffeneZelleNehmen();
  if (!isLoaded()) return false;
  if (LinelZeilenAnzahl > 0 &&
      DialogFrageJaNein(
          "Berechnung Linienelemente\rohne Protokollausdruck und Stapel beenden ? ") !=
          kMeldungJa) {
    LinelGitter.setFocus();
    return false;
  }
  return true;
}

void QxLinelForm::VorKnopf(ui::Button& knopf) {
  // Every click on a closing button is field 13 while it runs.
  if (&knopf != &LinelEnd10) Opt().AktivesEingabefeld = 13;
}

void QxLinelForm::StapelAbschluss() {
  OffeneZelleNehmen();
  if (!isLoaded() || !ZeilenZeigenIhrePunkte()) {
    if (isLoaded()) WeiterAufhalten();
    return;
  }
  GrafikKleinpunktLoeschen();
  LinelGitterEnde(1);
}

// ---------------------------------------------------------------------------
// Batch replay

Berechnungsfenster::Wiedergabeergebnis QxLinelForm::Wiedergabe() {
  std::string pan, pen;
  double anlegemass = 0, endmass = 0;
  if (StapelLesenPnrMitWerte(pan, pen, anlegemass, endmass) < 0) return Wiedergabeergebnis::Fehler;
  LinelRißbez.setText(BibTextAusWert(Opt().Rissbezeichnung));
  LinelBernr.setText(BibTextAusWert(Opt().Berechnungsnummer));
  // Every NR record is read before anything is shown.
  std::vector<std::string> nummern;
  if (!element::NummernLesen(nummern)) return Wiedergabeergebnis::Gemeldet;

  // The line is computed from the values read, not from their rounded texts.
  auto werte = [&] {
    LinelAnlegemassWert = anlegemass;
    LinelEndmassWert = endmass;
    LinelOhneEndmass = endmass == 0;
  };
  werte();
  LinelAnfPnr.setText(pan);
  if (LinelSetzeAnfpunkt() < 0) return Wiedergabeergebnis::Fehler;
  LinelEndPnr.setText(pen);
  if (LinelSetzeEndpunkt() < 0) return Wiedergabeergebnis::Fehler;
  LinelAnlegemass.setText(anlegemass == 0 ? "" : Zahl(anlegemass, -1, N()));
  LinelEndmass.setText(endmass == 0 ? "" : Zahl(endmass, -1, N()));
  werte();
  if (LinelAnschluss() < 0) return Wiedergabeergebnis::Fehler;
  LinelAnschlussEinzel();
  listeAusStapel_ = true;

  // Every NR record is a row of the list. A row that cannot be computed (its
  // point not stored and the single-point input cancelled, or a line of
  // length 0) stays in the list with its number; the closing step looks it
  // up again and leaves it out when it is still missing.
  const int n = static_cast<int>(nummern.size());
  for (int k = 0; k < n; ++k) {
    Zeile& z = LinelZeilen[static_cast<size_t>(k)];
    z.Pnr = nummern[static_cast<size_t>(k)];
    GrafikElementInitialisieren(z.Marke);
    GrafikElementInitialisieren(z.Lot);
  }
  LinelZeilenAnzahl = n;
  ui::Grid& g = LinelGitter;
  for (int k = 0; k < n; ++k) {
    const int zeile = ZweiZeilen() ? 2 * k : k;
    if (zeile >= g.rows()) g.setRows(zeile + 1);
    g.select(zeile, 0);
    g.setText(nummern[static_cast<size_t>(k)]);
    LinelGitterEinzel(1, 0);
  }
  return Wiedergabeergebnis::Fertig;
}
