/*
 * Computes direction and distance from a station to a list of points, oriented by a connection
 * point, and shows them in a grid, in the graphics, in the protocol and in the batch file. The
 * station and connection fields lead to PolelAnschluss, whose direction angle each row's
 * computation needs; PolelGitterAn then swaps the fields for an empty grid. Rows come from typing,
 * from the strip fill or from a batch replay, and go through PolarRechnen and PolelZeige.
 * PolelZeilenAnzahl is both the number of computed rows and the index of the open row below them.
 * PolelGitterEnde looks the points up again and writes them, or drops the list.
 */
#include "windows/elements/QxPolelForm.h"

#include <cmath>
#include <cstdio>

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

using element::Gon;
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
constexpr const char* kRichtung = "Anschlußricht.";
constexpr const char* kStrecke = "Anschlußstr.";
constexpr const char* kSaum = "Saum";

}  // namespace

QxPolelForm::QxPolelForm() : Berechnungsfenster("QxPolelForm") {
  setDesignClientSize(7080, 8855);
  for (ui::Label* l : {&PolelText(1), &PolelText(2), &PolelText(3), &PolelAnfRechts, &PolelAnfHoch,
                       &PolelAnfHöhe, &PolelEndRechts, &PolelEndHoch, &PolelEndHöhe, &PolelL,
                       &PolelM, &PolelWs, &PolelD, &PolelNordrichtung})
    l->setAlignment(ui::Alignment::Right);
  element::GitterEinrichten(PolelUebGitter, PolelGitter, kSpalten, kZeilen);
  PolelEnd10.setVisible(false);
  PolelEnd(2).setVisible(false);

  // --- station and connection point ---
  auto punktfeld = [this](ui::TextBox& feld, ui::Control* hoch, ui::Control& runter) {
    // feld and runter are reference parameters, so capturing them by reference binds to the form's
    // own boxes and stays valid after punktfeld has returned. hoch is a pointer and is copied.
    feld.onKeyDown = [this, &feld, hoch, &runter](int& taste, int) {
      if (taste == ui::key::Escape) {
        taste = 0;
        Entladen();
        return;
      }
      // The text offered here is the last one confirmed by Enter in either point field, or by
      // Enter, Up or Down in the grid; both places share PolelVorigeEingabe.
      if (taste == ui::key::Right) {
        FormTextZeichenUebernehmen(feld, Wert(PolelVorigeEingabe));
        taste = 0;
        return;
      }
      // Up from the station goes to Berechn.Nr. only while it is shown.
      if (taste == ui::key::Up && hoch && hoch->visible()) hoch->setFocus();
      if (taste == ui::key::Down) runter.setFocus();
      FormPunktnummerPlusMinus(feld, taste);
    };
    feld.onKeyPress = [this, &feld, &runter](int& zeichen) {
      if (LeerzeichenAbweisen(zeichen)) return;
      if (zeichen == 13) {
        zeichen = 0;
        // Enter looks nothing up itself: moving the focus sets off onLostFocus, which does.
        PolelVorigeEingabe = feld.text();
        runter.setFocus();
      }
    };
  };
  punktfeld(PolelAnfPnr, &PolelBernr, PolelEndPnr);
  punktfeld(PolelEndPnr, &PolelAnfPnr, PolelAnschlußrichtung);
  // An unknown number pulls the focus back, while an empty field may be left. Emptying does not
  // touch standBekannt_; PunkteBekannt therefore tests the number for empty as well.
  PolelAnfPnr.onLostFocus = [this] {
    if (PolelAnfPnr.text().empty()) {
      // An emptied field leaves the window without its station.
      PolelStandPnr.clear();
      AnschlussLeeren();
    } else if (PolelSetzeAnfpunkt() < 0) {
      PolelAnfPnr.setFocus();
    }
  };
  // An empty field yields 1 and may be left; a number that is not found yields -1 and keeps the
  // focus here.
  PolelEndPnr.onLostFocus = [this] {
    if (PolelSetzeEndpunkt() < 0) PolelEndPnr.setFocus();
  };

  // --- Anschlußrichtung and Anschlußstrecke ---
  PolelAnschlußrichtung.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Escape) {
      taste = 0;
      Entladen();
    } else if (taste == ui::key::Up) {
      PolelEndPnr.setFocus();
    } else if (taste == ui::key::Down) {
      // The jump goes past Anschlußstrecke, so that box gets no lost focus of its own; its text is
      // taken here. The first text refused stops the chain and the focus stays.
      if (RichtungVerlassen() && StreckeVerlassen()) PolelEinzel.setFocus();
    }
  };
  PolelAnschlußrichtung.onKeyPress = [this](int& zeichen) {
    FormDezimalTastePruefen(zeichen);
    if (zeichen == 13) {
      zeichen = 0;
      if (RichtungVerlassen() && StreckeVerlassen()) PolelEinzel.setFocus();
    }
  };
  PolelAnschlußrichtung.onLostFocus = [this] { RichtungVerlassen(); };
  PolelAnschlußstrecke.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Escape) {
      taste = 0;
      Entladen();
    } else if (taste == ui::key::Up || taste == ui::key::Down) {
      PolelEinzel.setFocus();
    }
  };
  PolelAnschlußstrecke.onKeyPress = [this](int& zeichen) {
    FormDezimalTastePruefen(zeichen);
    if (zeichen == 13) {
      zeichen = 0;
      PolelEinzel.setFocus();
    }
  };
  PolelAnschlußstrecke.onLostFocus = [this] { StreckeVerlassen(); };
  PolelEinzel.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Escape) {
      taste = 0;
      Entladen();
    }
  };
  PolelEinzel.onClick = [this] { PolelAnschlussEinzel(); };

  // --- strip fill: Enter in "bis" or in "Saum" fills ---
  FeldTasten(PolelPnrvon, Feldart::Symbol, &PolelEinzel, &PolelPnrbis);
  FeldTasten(PolelPnrbis, Feldart::Symbol, &PolelPnrvon, &PolelSaum, [this] { PolelStreifen(); });
  FeldTasten(PolelSaum, Feldart::Zahl, &PolelPnrbis, nullptr, [this] { PolelStreifen(); });
  ui::chainBefore(PolelSaum.onLostFocus, [this] {
    // A check of the text alone: PolelStreifen reads the box again for the width it works with.
    if (isLoaded()) FormZahlAusFeld(PolelSaum, kSaum);
  });

  // --- the point grid ---
  PolelGitter.onKeyDown = [this](int& taste, int shift) {
    // Row and text are read before the key is handled, because handling it may move the cursor or
    // remove the row. Getippt compares the same row afterwards.
    const int z = PolelGitter.row();
    const std::string vorher = PolelGitter.textMatrix(z, 0);
    GitterTasteUnten(taste, shift);
    Getippt(z, vorher);
  };
  PolelGitter.onKeyPress = [this](int& zeichen) {
    const int z = PolelGitter.row();
    const std::string vorher = PolelGitter.textMatrix(z, 0);
    GitterZeichenTippen(zeichen);
    Getippt(z, vorher);
  };
  PolelGitter.onMouseDown = [this](int, int, double, double) { GitterMaus(); };
  // A number typed and left in any way is taken as its Enter takes it (the
  // frame's cell rule).
  ZellenwacheBinden(PolelGitter, offen_, [this](int zeile, int) { ZelleVerlassen(zeile); });

  Rahmen r;
  r.titel = "VR 08.40 Polarelemente";
  r.caption = "Polarelemente";
  r.rissbez = &PolelRißbez;
  r.bernr = &PolelBernr;
  r.kopfTexte = {&PolelText(19), &PolelText(20)};
  r.ersterPunkt = &PolelAnfPnr;
  r.abbruch = &PolelEnd(0);
  r.stopp = &PolelEnd(2);
  r.ok = &PolelEnd10;
  r.uebGitter = &PolelUebGitter;
  r.gitter = &PolelGitter;
  // The cursor is held in the number column; the five others are filled by PolelZeige in this
  // order, so a changed order has to be followed there.
  r.spalten = {{"Punktnr.", 0.13, Eingabe::Kennung}, {"Rechts", 0.2, Eingabe::Keine},
               {"Hoch", 0.2, Eingabe::Keine},        {"Richtung", 0.14, Eingabe::Keine},
               {"Entf.", 0.14, Eingabe::Keine},      {"Sy.", 0.13, Eingabe::Keine}};
  r.spaltenAbzug = kSpaltenAbzug;
  r.gitterTastenEigen = true;
  r.kopfHoehe = kUebOben + 600;
  r.leisteHoehe = 600;
  r.leiste = {&PolelEnd10, &PolelEnd(2)};
  r.feldnummern = {{&PolelAnfPnr, 3},          {&PolelEndPnr, 4}, {&PolelAnschlußrichtung, 5},
                   {&PolelAnschlußstrecke, 6}, {&PolelEinzel, 7}, {&PolelPnrvon, 8},
                   {&PolelPnrbis, 9},          {&PolelSaum, 10},  {&PolelEnd(0), 11},
                   {&PolelEnd(2), 11},         {&PolelGitter, 12}};
  r.anschlussFelder = {&PolelAnfPnr, &PolelEndPnr, &PolelNordrichtung, &PolelAnschlußrichtung,
                       &PolelAnschlußstrecke};
  r.anschlussSichtbar = {&PolelEinzel,   &PolelPnrvon,   &PolelPnrbis,
                         &PolelSaum,     &PolelText(14), &PolelText(15),
                         &PolelText(16), &PolelText(17), &PolelText(18)};
  r.anschlussLeeren = {&PolelAnfPnr, &PolelEndPnr, &PolelAnschlußrichtung, &PolelAnschlußstrecke};
  r.anschlussLabelsLeeren = {&PolelAnfRechts, &PolelAnfHoch, &PolelAnfHöhe,      &PolelAnfSym,
                             &PolelEndRechts, &PolelEndHoch, &PolelEndHöhe,      &PolelEndSym,
                             &PolelL,         &PolelM,       &PolelNordrichtung, &PolelWs,
                             &PolelD};
  r.knoepfeNurAusserhalbStapel = false;
  r.stapelKnoepfeBeimLaden = false;
  r.grafikAnschluss = [this] {
    return Grafiktabelle{Marke(PolelStandMarke, Bild::Immer),
                         Marke(PolelAnschlussMarke, Bild::Immer),
                         Linie(PolelAnschlussLinie, Bild::Immer)};
  };
  // Built anew on each call from the rows counted at that moment. Code that removes the rows'
  // graphics through it has to run before PolelZeilenAnzahl is set to 0.
  r.grafikKleinpunkt = [this] {
    Grafiktabelle t;
    for (int i = 0; i < PolelZeilenAnzahl && i <= kZeilenMax; ++i) {
      t.push_back(Marke(PolelZeilen[i].Marke));
      t.push_back(Linie(PolelZeilen[i].Strahl));
    }
    return t;
  };
  r.kleinpunktZuerst = true;
  r.grafikBeimLaden = [this] {
    return Grafiktabelle{Marke(PolelStandMarke),       Marke(PolelAnschlussMarke),
                         Linie(PolelAnschlussLinie),   Marke(PolelZeilen[0].Marke),
                         Linie(PolelZeilen[0].Strahl), Marke(PolelZeilen[1].Marke),
                         Linie(PolelZeilen[1].Strahl)};
  };
  RahmenEinrichten(std::move(r));
  TabWieEnter(PolelGitter);
}

// ---------------------------------------------------------------------------
// The station

int QxPolelForm::PolelSetzeAnfpunkt() {
  // Looks the station up and fills its variables, its mark and its labels in one go. Returns 0
  // when the point is known, otherwise -1 with the derived connection values emptied. The
  // connection is not recomputed here; that happens when the end point or the distance is taken,
  // or when the grid is opened.
  const Wert pnr(BibTrimAlles(Wert(PolelAnfPnr.text())));
  PolelStandPnr = BibTrimAlles(pnr);
  const element::Punktfelder s{PolelStandPnr,    PolelStandRechts, PolelStandHoch,  PolelStandHoehe,
                               PolelStandSymbol, nullptr,          PolelStandMarke, PolelAnfRechts,
                               PolelAnfHoch,     PolelAnfHöhe,     PolelAnfSym};
  standBekannt_ = element::PunktUebernehmen(pnr, s) >= 0;
  if (!standBekannt_) AnschlussLeeren();
  return standBekannt_ ? 0 : -1;
}

// Three results: 1 for an empty field, 0 for a point that is known, -1 for one that is not. The
// field's lost focus refuses just the negative one, whereas Wiedergabe demands 0. A known end
// point without a known station also gives 0, but then no line is drawn and the derived values are
// emptied.
int QxPolelForm::PolelSetzeEndpunkt() {
  const Wert pnr(BibTrimAlles(Wert(PolelEndPnr.text())));
  if (BibTrimAlles(pnr).empty()) {
    anschlussBekannt_ = false;
    PolelAnschlussPnr.clear();
    AnschlussLeeren();
    return 1;
  }
  PolelAnschlussPnr = BibTrimAlles(pnr);
  const element::Punktfelder a{PolelAnschlussPnr,   PolelAnschlussRechts, PolelAnschlussHoch,
                               PolelAnschlussHoehe, PolelAnschlussSymbol, nullptr,
                               PolelAnschlussMarke, PolelEndRechts,       PolelEndHoch,
                               PolelEndHöhe,        PolelEndSym};
  anschlussBekannt_ = element::PunktUebernehmen(pnr, a) >= 0;
  if (!anschlussBekannt_ || !PunkteBekannt()) {
    AnschlussLeeren();
    return anschlussBekannt_ ? 0 : -1;
  }
  // Reached with both points known, so the line has two real ends; it takes the place of the one
  // drawn for an earlier pair.
  GrafikLinieErsetzen(PolelAnschlussLinie, PolelStandRechts, PolelStandHoch, PolelAnschlussRechts,
                      PolelAnschlussHoch, kGrafikRot, 0);
  if (PolelAnschluss() >= 0)
    PolelZeigeAnschluss(PolelStrecke, PolelMassstab, PolelToleranz, PolelWiderspruch,
                        PolelRichtungswinkel);
  return 0;
}

// Flag and number are both needed: emptying the station field clears the number and leaves the
// flag as it was.
bool QxPolelForm::PunkteBekannt() const {
  return standBekannt_ && anschlussBekannt_ && !PolelStandPnr.empty() && !PolelAnschlussPnr.empty();
}

// Sends the user to the first gap: with the station found and the end point missing the focus goes
// to PolelEndPnr, in the other cases to PolelAnfPnr.
bool QxPolelForm::PunkteBekanntSonstFokus() {
  if (PunkteBekannt()) return true;
  ui::TextBox& feld = standBekannt_ && !PolelStandPnr.empty() ? PolelEndPnr : PolelAnfPnr;
  if (feld.canHaveFocus()) feld.setFocus();
  return false;
}

// Empties the values derived from both points. The coordinates shown beside the two point numbers
// stay.
void QxPolelForm::AnschlussLeeren() {
  for (ui::Label* l : {&PolelL, &PolelM, &PolelD, &PolelWs, &PolelNordrichtung}) l->setCaption("");
}

// Computes the connection from the two points and the measured distance. A negative result means
// that nothing usable was computed. PolelRichtungswinkel, set here, goes into PolarRechnen, so
// this has to succeed before any row is computed.
int QxPolelForm::PolelAnschluss() {
  if (!PunkteBekannt()) {
    AnschlussLeeren();
    return PolelAnschlussErgebnis = -1;
  }
  double ostwinkel = 0;
  PolelAnschlussErgebnis = BerechPolarelementeAnschluss(
      PolelStandRechts, PolelStandHoch, PolelAnschlussRechts, PolelAnschlussHoch,
      PolelAnschlussstreckeWert, PolelRichtungswinkel, ostwinkel, PolelStrecke, PolelMassstab,
      PolelToleranz, PolelWiderspruch);
  return PolelAnschlussErgebnis;
}

// Fills the same five labels that AnschlussLeeren empties; a label added to one belongs in the
// other too.
void QxPolelForm::PolelZeigeAnschluss(double S, double M, double D, double WS, double t) {
  PolelL.setCaption(Zahl(S, 5, N()));
  PolelM.setCaption(Zahl(M, 5, N()));
  PolelD.setCaption(Zahl(D, 5, N()));
  PolelWs.setCaption(Zahl(WS, -1, N()));
  PolelNordrichtung.setCaption(Gon(t, 4));
}

// False when the text is no number. Nothing is recomputed, since the direction does not enter
// PolelAnschluss; PolarRechnen uses it for the rows.
bool QxPolelForm::RichtungVerlassen() {
  return FormZahlAusFeld(PolelAnschlußrichtung, kRichtung, PolelAnschlussrichtungWert);
}

// The distance does enter the connection, so its values are recomputed and shown at once. Missing
// points do not hold the user in the field: the result is false for an unusable text alone.
bool QxPolelForm::StreckeVerlassen() {
  if (!FormZahlAusFeld(PolelAnschlußstrecke, kStrecke, PolelAnschlussstreckeWert)) return false;
  if (PolelAnschluss() >= 0)
    PolelZeigeAnschluss(PolelStrecke, PolelMassstab, PolelToleranz, PolelWiderspruch,
                        PolelRichtungswinkel);
  return true;
}

// The conditions run in order and the first failure ends the call with the fields still on show.
// The two text checks pass no target, so the rows use the values stored when the boxes were left
// or set by Wiedergabe.
void QxPolelForm::PolelAnschlussEinzel() {
  if (!PunkteBekanntSonstFokus() || !FormZahlAusFeld(PolelAnschlußrichtung, kRichtung) ||
      !FormZahlAusFeld(PolelAnschlußstrecke, kStrecke) || PolelAnschluss() < 0)
    return;
  PolelZeigeAnschluss(PolelStrecke, PolelMassstab, PolelToleranz, PolelWiderspruch,
                      PolelRichtungswinkel);
  PolelGitterAn();
}

// Switches from the connection fields to an empty list. Since it resets the count, the open cell
// and the batch flag, the strip fill and the replay have to call it before they add rows or set
// that flag.
void QxPolelForm::PolelGitterAn() {
  PolelSatzzaehler = 0;
  const int w = GitterBasisbreite();
  ui::Grid& ueb = PolelUebGitter;
  ueb.setRowHeight(0, kUebZeile);
  Anschlussaus();
  ueb.setTop(kUebOben);
  ueb.setWidth(w);
  // Two and a half rows of 231 are 577.5, rounded to 578. The point grid is placed by the same
  // sum, at 2079 + 578 = 2657, so the two grids meet without a gap.
  ueb.setHeight(static_cast<int>(std::lround(2.5 * ueb.rowHeight(0))));
  ueb.setCols(kSpalten);
  ueb.setRows(2);
  GitterSpaltenSetzen(1);
  ueb.setTextMatrix(0, 0, "Anf.-Pkt.");
  ueb.setTextMatrix(0, 1, PolelStandPnr);
  ueb.setTextMatrix(0, 2, "Endpunkt");
  ueb.setTextMatrix(0, 3, PolelAnschlussPnr);
  for (int c = 1; c < kSpalten; ++c) ueb.setColAlignment(c, ui::Alignment::Right);
  ueb.setVisible(true);
  // For display only; disabled, it leaves mouse and keyboard to the point grid.
  ueb.setEnabled(false);

  ui::Grid& g = PolelGitter;
  g.setTop(ueb.top() + static_cast<int>(std::lround(2.5 * ueb.rowHeight(0))));
  onResize();
  g.setWidth(w);
  g.setCols(kSpalten);
  // A starting size: longer lists add rows as they are filled.
  const int zeilen = Mdi().MDIAktiviert == 0 ? kZeilenVga : kZeilen;
  g.setRows(zeilen);
  GitterClear(zeilen, kSpalten);
  g.select(0, 0);
  g.setTopRow(0);
  g.setVisible(true);
  g.setFocus();
  g.setLeftCol(0);
  PolelZeilenIndex = 0;
  PolelZeilenAnzahl = 0;
  offen_ = {};
  listeAusStapel_ = false;
}

// ---------------------------------------------------------------------------
// Point rows

bool QxPolelForm::PolarRechnen(Zeile& z) {
  // Takes the coordinates from z but leaves the result in PolelRichtung and PolelEntfernung, which
  // the next row overwrites. Callers have to show or print them before computing another row.
  return BerechPolarelemente(PolelStandRechts, PolelStandHoch, PolelAnschlussRechts,
                             PolelAnschlussHoch, PolelRichtungswinkel, PolelAnschlussrichtungWert,
                             z.Rechts, z.Hoch, PolelRichtung, PolelEntfernung) == 0;
}

// Number, coordinates and symbol of z must be filled beforehand. Mark and ray belong to the row's
// entry, so PolelDelete can later remove them with it.
void QxPolelForm::ZeilenpunktZeichnen(Zeile& z) {
  GrafikPunktHervorheben(z.Marke, z.Pnr, z.Rechts, z.Hoch, z.Symbol, 1, kGrafikBlau);
  GrafikLinieErsetzen(z.Strahl, z.Rechts, z.Hoch, PolelStandRechts, PolelStandHoch, kGrafikBlau, 2);
}

// Computes the row under the cursor from the number in its cell. Returns 0 when it is shown, 1
// when the computation fails, and -1 when the list has no place or the point is not found. The
// number is stored before the lookup, so a row whose point is missing still keeps it.
int QxPolelForm::ZeileRechnen(int schritt) {
  ui::Grid& g = PolelGitter;
  const std::string text = BibTrimAlles(Wert(g.text()));
  const int i = g.row();
  PolelZeilenIndex = i;
  // The grid row is also the index into PolelZeilen, so the place is checked before the entry is
  // touched.
  if (!element::ListePlatz(i)) return -1;
  Zeile& z = PolelZeilen[static_cast<size_t>(i)];
  z.Pnr = text;
  Wert nummer(text);
  const int k = KorFind(nummer);
  if (k < 0) return -1;
  z.Pnr = BibTrimAlles(nummer);
  // The number the single-point input stored the point under is the one
  // the cell shows.
  if (z.Pnr != text) g.setText(z.Pnr);
  const auto& kor = Kor();
  z.Rechts = kor.KorRechts(k);
  z.Hoch = kor.KorHoch(k);
  z.Symbol = kor.KorSymbol(k);
  Formular().LetzterPunkt = Wert(z.Pnr);
  if (!PolarRechnen(z)) return 1;
  ZeilenpunktZeichnen(z);
  PolelZeige(z.Rechts, z.Hoch, PolelRichtung, PolelEntfernung, z.Symbol, schritt);
  return 0;
}

// What Enter, Up and Down do with a number. 0 means computed, 1 that the computation failed, and 2
// an empty cell with nothing to do. An empty cell below the first row ends the list: -2 when it
// was closed, -1 when the user stays. -1 also stands for a number that could not be taken.
int QxPolelForm::PolelGitterEinzel(int schritt) {
  ui::Grid& g = PolelGitter;
  const std::string text = BibTrimAlles(Wert(g.text()));
  if (text.empty()) {
    if (schritt < 0 || g.row() == 0) return 2;
    return PolelGitterEnde(0) == 0 ? -2 : -1;
  }
  if (const int r = ZeileRechnen(schritt); r != 0) return r;
  // The grid keeps one empty row below the open row.
  const int zeile = g.row();
  const int zeilen = g.rows();
  // With 17 rows and step 1 this holds from row index 16 on: an 18th row is added and the cursor
  // goes to index 17. With step -1 the limit lies above the last index, so nothing is added.
  if (zeile >= zeilen - schritt) {
    for (int s = 0; s < schritt; ++s) {
      g.setRows(g.rows() + 1);
      g.setRow(g.row() + 1);
      if (g.height() < (g.rows() + 1) * g.rowHeight(0)) g.setTopRow(g.topRow() + 1);
    }
  }
  g.setFocus();
  int shift = ui::key::Shift;
  // Shift is sent for the cursor rules at the head of the handler. They bring a cursor that the
  // loop above moved below the open row back to it, and one in another column back to the number.
  GitterTasteUnten(shift, 0);
  return 0;
}

// Writes into the cursor's row, so the cursor must still stand on the row just computed.
// Afterwards PolelGitterInkrement moves the list on, which makes this the last step for a row.
void QxPolelForm::PolelZeige(double rechts, double hoch, double richtung, double entfernung,
                             const std::string& symbol, int schritt) {
  ui::Grid& g = PolelGitter;
  const int z = g.row();
  g.setTextMatrix(z, 1, Zahl(rechts, -1, N()));
  g.setTextMatrix(z, 2, Zahl(hoch, -1, N()));
  g.setTextMatrix(z, 3, Gon(richtung, 4));
  g.setTextMatrix(z, 4, Zahl(entfernung, 6, N()));
  g.setTextMatrix(z, 5, symbol);
  g.setCol(0);
  PolelGitterInkrement(schritt);
}

// Keeps count and cursor together after a row is shown. With a count of 3, a cursor at row 4
// raises the count to 4, while recomputing row 1 leaves it at 3. The position is also remembered
// for GitterMaus.
void QxPolelForm::PolelGitterInkrement(int schritt) {
  ui::Grid& g = PolelGitter;
  if (schritt > 0) GitterZeilenErgaenzen(schritt);
  PolelGemerkteZeile = g.row();
  PolelGemerkteSpalte = g.col();
  PolelZeilenIndex = g.row();
  if (PolelZeilenIndex > PolelZeilenAnzahl) {
    PolelZeilenAnzahl = PolelZeilenIndex;
    if (PolelZeilenIndex <= kZeilenMax) {
      Zeile& z = PolelZeilen[static_cast<size_t>(PolelZeilenIndex)];
      // The entry of the new open row starts without mark and ray, so that its first drawing does
      // not act on those of a row that used the entry before.
      GrafikElementInitialisieren(z.Strahl);
      GrafikElementInitialisieren(z.Marke);
    }
  }
}

void QxPolelForm::Getippt(int zeile, const std::string& vorher) {
  ui::Grid& g = PolelGitter;
  // A key that took the number (Enter, Up, Down) or removed the row
  // (Delete) has closed it; any other change of the number cell opens it.
  if (!isLoaded() || zeile >= g.rows() || g.textMatrix(zeile, 0) == vorher) return;
  // One open cell is remembered at a time; a change in another row does not displace it.
  if (offen_.zeile < 0 || offen_.zeile == zeile) offen_ = {zeile, 0};
}

void QxPolelForm::ZeileNehmen(int zeile) {
  ui::Grid& g = PolelGitter;
  if (zeile < 0 || zeile >= g.rows()) return;
  if (BibTrimAlles(Wert(g.textMatrix(zeile, 0))).empty()) return;
  // The number's Enter without its cursor move: looked up and computed; a
  // row computed in the open row joins the list.
  g.select(zeile, 0);
  // Step -1 leaves the count alone, so the comparison still sees the old one: with 3 rows, row 3
  // joins the list and a recomputed row 1 does not lengthen it.
  if (ZeileRechnen(-1) == 0 && zeile == PolelZeilenAnzahl) PolelGitterInkrement(1);
}

void QxPolelForm::ZelleVerlassen(int zeile) {
  ui::Grid& g = PolelGitter;
  const bool fokusWeg = g.form().activeControl() != &g;
  // Read before ZeileNehmen, whose select moves the cursor to the row being taken.
  const int zielZeile = g.row(), zielSpalte = g.col();
  ZeileNehmen(zeile);
  if (!isLoaded() || !g.visible()) return;
  // A click: the cursor where the user put it (the mouse rule follows). The
  // focus gone: the cursor on the open row, so that the grid, when it has
  // the focus again, is not in a cell whose text the next keys would append
  // to.
  const int ziel = fokusWeg ? PolelZeilenAnzahl : zielZeile;
  if (ziel >= 0 && ziel < g.rows()) g.select(ziel, fokusWeg ? 0 : zielSpalte);
  PolelGemerkteZeile = g.row();
  PolelGemerkteSpalte = g.col();
}

// Every way of closing the list comes through here first, so a number typed without Enter is not
// lost. offen_ is cleared before the row is taken, so that a call coming back here meanwhile does
// not take it twice.
void QxPolelForm::OffeneZelleNehmen() {
  const OffeneZelle o = offen_;
  offen_ = {};
  if (o.zeile < 0) return;
  ZeileNehmen(o.zeile);
  ui::Grid& g = PolelGitter;
  if (isLoaded() && g.visible() && PolelZeilenAnzahl < g.rows()) g.select(PolelZeilenAnzahl, 0);
}

// Compares the grid with the list before anything is written. With 3 rows, rows 0 to 2 must show
// the number stored for them and row 3, the open one, must be empty. The first row that differs is
// reported, counted from 1, and gets the cursor.
bool QxPolelForm::ZeilenZeigenIhrePunkte() {
  ui::Grid& g = PolelGitter;
  for (int k = 0; k <= PolelZeilenAnzahl && k <= kZeilenMax && k < g.rows(); ++k) {
    const std::string gezeigt = BibTrimAlles(Wert(g.textMatrix(k, 0)));
    const bool offeneZeile = k == PolelZeilenAnzahl;
    if (offeneZeile ? gezeigt.empty() : gezeigt == PolelZeilen[static_cast<size_t>(k)].Pnr)
      continue;
    element::ListenzeileNichtBerechnet(k + 1, gezeigt, offeneZeile);
    if (isLoaded() && g.visible()) {
      g.select(k, 0);
      g.setFocus();
    }
    return false;
  }
  return true;
}

// Cursor rules come first: a key pressed outside the number column or below the open row moves the
// cursor back and does nothing else. Keys are set to 0 so that the grid does not act on them too;
// the exception is Up below the first row, which the grid itself carries out.
void QxPolelForm::GitterTasteUnten(int& taste, int) {
  ui::Grid& g = PolelGitter;
  const int k = taste;
  const int n = PolelZeilenAnzahl;
  if (g.col() != 0) {
    taste = 0;
    g.setCol(0);
    if (g.row() >= n) g.setRow(n);
    return;
  }
  if (g.row() > n) {
    taste = 0;
    g.setRow(n);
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
    PolelGitterEnde(-1);
    return;
  }
  if (k == ui::key::Up && g.row() > 0) {
    offen_ = {};
    PolelGitterEinzel(-1);
    return;  // the grid moves the cursor up
  }
  // Up arrives here in row 0 alone, where there is no row to move to. The open cell is cleared
  // first, because an empty cell leads to PolelGitterEnde, which would otherwise take it once
  // more.
  if (k == ui::key::Return || k == ui::key::Down || k == ui::key::Up) {
    offen_ = {};
    PolelVorigeEingabe = g.text();
    taste = 0;
    // After -1 the user goes on in the grid, unless closing has meanwhile unloaded the window or
    // hidden the grid.
    if (PolelGitterEinzel(k == ui::key::Up ? -1 : 1) == -1 && isLoaded() && g.visible())
      g.setFocus();
    return;
  }
  FormGitterPunktnummerPlusMinus(g, taste);
  if (k == ui::key::Right) FormGitterZeichenUebernehmen(g, Wert(PolelVorigeEingabe));
  if (k == ui::key::Delete) {
    offen_ = {};
    PolelDelete();
  }
  taste = 0;
}

// The accepted character is appended to the cell here, so it is set to 0 in the end, or the grid
// could handle it a second time.
void QxPolelForm::GitterZeichenTippen(int& zeichen) {
  ui::Grid& g = PolelGitter;
  if (LeerzeichenAbweisen(zeichen)) return;
  if (g.col() == 0 && FormSteuertastePruefen(zeichen) == 1) element::ZeichenAnhaengen(g, zeichen);
  zeichen = 0;
}

// A click on a computed row selects it for correction or deletion. One in a result column goes
// back to the remembered column, and one on the open row or below it to the remembered row.
void QxPolelForm::GitterMaus() {
  ui::Grid& g = PolelGitter;
  if (g.col() >= 1) g.setCol(PolelGemerkteSpalte);
  if (g.row() >= PolelZeilenAnzahl) g.setRow(PolelGemerkteZeile);
  g.setFocus();
}

// Removes a computed row; the open row is left alone. The graphics go before the entries move up,
// since the move overwrites the entry that holds them. With 5 rows and row 1 deleted, entries 2 to
// 4 move to 1 to 3, entry 4 is reset and the count becomes 4.
void QxPolelForm::PolelDelete() {
  ui::Grid& g = PolelGitter;
  const int r = g.row();
  const int n = PolelZeilenAnzahl;
  if (r >= n) return;
  g.removeItem(r);
  Zeile& weg = PolelZeilen[static_cast<size_t>(r)];
  weg.Marke.Farbe = kGrafikSchwarz;
  GrafikPunktZeichnen(weg.Marke);
  GrafikMarkeEntfernen(weg.Marke);
  GrafikLinieAusblenden(weg.Strahl);
  GrafikLinieEntfernen(weg.Strahl);
  for (int k = r; k < n - 1; ++k)
    PolelZeilen[static_cast<size_t>(k)] = PolelZeilen[static_cast<size_t>(k + 1)];
  Zeile& letzte = PolelZeilen[static_cast<size_t>(n - 1)];
  // After the move the last two entries hold the same mark and ray. Resetting the last one keeps a
  // later row there from changing the graphics of the row above.
  GrafikElementInitialisieren(letzte.Marke);
  GrafikElementInitialisieren(letzte.Strahl);
  PolelZeilenIndex = r;
  PolelZeilenAnzahl = n - 1;
  g.select(r, 0);
}

// ---------------------------------------------------------------------------
// Strip fill

void QxPolelForm::PolelStreifen() {
  // Fills a fresh list with the stored points of a number range that lie near the line from
  // station to connection point. The inputs are checked before PolelGitterAn, so a refused one
  // leaves the fields on show.
  double saum = 0;
  if (!PunkteBekanntSonstFokus() || !FormZahlAusFeld(PolelAnschlußrichtung, kRichtung) ||
      !FormZahlAusFeld(PolelAnschlußstrecke, kStrecke) || !FormZahlAusFeld(PolelSaum, kSaum, saum) ||
      PolelAnschluss() < 0)
    return;
  PolelGitterAn();
  ui::Grid& g = PolelGitter;
  const std::string von = PolelPnrvon.text();
  std::string bis = PolelPnrbis.text();
  // With no upper end given, a number of nines takes its place, so the range is open upwards.
  if (bis.empty()) bis = "99999999999999";
  g.setRow(0);
  const auto& kor = Kor();
  int k = -1;
  for (;;) {
    g.setCol(0);
    // k is the last hit and the search goes on behind it; -1 starts at the beginning. Any failure
    // further down ends the fill, and the rows entered so far stay.
    k = KorNaechsterImBereich(Wert(von), Wert(bis), k);
    if (k < 0) break;
    const std::string& pnr = kor.KorPnr(k);
    const double rechts = kor.KorRechts(k), hoch = kor.KorHoch(k);
    double linie = 0, seitw = 0;
    if (BerechLinienelemente(PolelStandRechts, PolelStandHoch, PolelAnschlussRechts,
                             PolelAnschlussHoch, rechts, hoch, linie, seitw) != 0)
      break;
    // The offset counts on both sides of the line: with a Saum of 2.00, -1.50 is taken and exactly
    // 2.00 is not. Zero or less takes the whole range. The position along the line is not tested,
    // so points beyond its ends count too.
    if (saum <= 0 || std::fabs(seitw) < saum) {
      if (!element::ListePlatz(PolelZeilenIndex)) break;
      Zeile& z = PolelZeilen[static_cast<size_t>(PolelZeilenIndex)];
      z.Pnr = pnr;
      z.Rechts = rechts;
      z.Hoch = hoch;
      z.Symbol = kor.KorSymbol(k);
      if (!PolarRechnen(z)) break;
      // The number has to go into the cell before PolelZeige, which moves the cursor to the next
      // row.
      g.setText(pnr);
      ZeilenpunktZeichnen(z);
      PolelZeige(rechts, hoch, PolelRichtung, PolelEntfernung, z.Symbol, 1);
    }
  }
}

// ---------------------------------------------------------------------------
// Closing

void QxPolelForm::StationSchliessen() {
  // The table of the rows' graphics goes by this count, so both callers remove the graphics before
  // they come here.
  PolelZeilenAnzahl = 0;
  GitterAus();
  Anschlussan();
  PolelAnfPnr.setFocus();
}

// Ends the list: -1 abandons it, 0 asks whether to write, and another flag writes without asking.
// Returns 0 when done, -1 when the list stays open or the window is gone, and 1 when a row cannot
// be computed while writing.
int QxPolelForm::PolelGitterEnde(int flag) {
  ui::Grid& g = PolelGitter;
  // A number typed and not yet taken is taken first, as its Enter takes it.
  OffeneZelleNehmen();
  if (!isLoaded()) return -1;
  if (flag == -1) {
    if (StapelLaeuft()) {
      Entladen();
      return 0;
    }
    // Computed rows are never dropped without asking, wherever the cursor is.
    if ((PolelZeilenAnzahl > 0 || g.row() != 0) &&
        DialogFrageJaNein(
            "Berechnung Polarelemente\rohne Protokollausdruck und Stapel beenden ? ") !=
            kMeldungJa) {
      g.setFocus();
      return -1;
    }
    GrafikKleinpunktLoeschen();
    StationSchliessen();
    return 0;
  }
  if (flag == 0) {
    const int antwort = DialogFrageJaNeinAbbruchText(Wert("Berechnung Polarelemente\r" +
                                                          BibKopfText(Opt().RechenTitel) +
                                                          "\rProtokoll und Stapel schreiben ? "));
    if (antwort == kMeldungNein) {
      // Not written: the rows' marks and rays go as when abandoning.
      GrafikKleinpunktLoeschen();
      StationSchliessen();
      return 0;
    }
    if (antwort != kMeldungJa) {
      g.setFocus();
      return -1;
    }
    // Checked before the graphics are deleted, so a refused row keeps its drawing. The same check
    // further down serves the calls that do not ask.
    if (!ZeilenZeigenIhrePunkte()) return -1;
    GrafikLoeschen();
  }
  // What is printed is what the rows show.
  if (!ZeilenZeigenIhrePunkte()) return -1;

  const int n = PolelZeilenAnzahl;
  const int d = N();
  if (n > 0) {
    // During a replay the batch is the source and is not written again. Otherwise this record
    // precedes the point numbers and carries the two point numbers, direction and distance that
    // Wiedergabe asks for first.
    if (!StapelLaeuft())
      StapelSchreibenPanPen(Opt().RechenTitel, Kor().KorDateiname, Wert(PolelStandPnr),
                            Wert(PolelAnschlussPnr), Wert(PolelAnschlussrichtungWert),
                            Wert(PolelAnschlussstreckeWert));
    ProtokollUndEinzel([&] {
      DruckKopf();
      DruckPolarelementeStandpunkt(Wert(PolelStandRechts), Wert(PolelStandHoch),
                                   Wert(PolelRichtungswinkel), Wert(PolelStandPnr), d);
      DruckPolarelementeAnschluss(Wert(PolelAnschlussRechts), Wert(PolelAnschlussHoch),
                                  Wert(PolelAnschlussrichtungWert), Wert(PolelStrecke),
                                  Wert(PolelAnschlussPnr), d);
    });
    const auto& kor = Kor();
    for (int i = 0; i < n && i < kZeilenMax; ++i) {
      PolelZeilenIndex = i;
      Zeile& z = PolelZeilen[static_cast<size_t>(i)];
      Wert nummer(z.Pnr);
      // Each point is looked up again, so the output has the coordinates stored now. One that is
      // no longer found appears neither in the protocol nor in the batch.
      const int k = KorFind(nummer);
      if (k < 0) continue;
      z.Rechts = kor.KorRechts(k);
      z.Hoch = kor.KorHoch(k);
      z.Symbol = kor.KorSymbol(k);
      Formular().LetzterPunkt = Wert(z.Pnr);
      if (!PolarRechnen(z)) return 1;
      ProtokollUndEinzel([&] {
        DruckPolarelementeZeile(Wert(z.Rechts), Wert(z.Hoch), Wert(PolelRichtung),
                                Wert(PolelEntfernung), Wert(z.Pnr), Wert(PolelStrecke), d);
      });
      ++PolelSatzzaehler;
      if (!StapelLaeuft()) StapelSchreibenNr(Wert(z.Pnr));
    }
  }
  // In a replay the list stays on show; the state just written is remembered so that
  // StapelAbschluss can tell whether it has to write again.
  if (StapelLaeuft()) {
    geschriebenFuer_ = Schreibstand();
    return 0;
  }
  // Without rows no batch record was begun, so none is ended; the fields come back and the
  // calculation number goes up all the same.
  if (n > 0) StapelModulEnde(Opt().RechenTitel);
  PolelZeilenAnzahl = 0;
  GitterAus();
  Anschlussan();
  BerechnungsnummerErhoehen();
  PolelAnfPnr.setFocus();
  return 0;
}

void QxPolelForm::Abschluss(int art) {
  if (art < 0) {
    PolelGitterEnde(-1);
    return;
  }
  // Number and rows are settled before the graphics go, so a list that is refused keeps its marks.
  // PolelGitterEnde(1) does not remove them itself.
  OffeneZelleNehmen();
  if (!isLoaded() || !ZeilenZeigenIhrePunkte()) return;
  GrafikKleinpunktLoeschen();
  PolelGitterEnde(1);
}

void QxPolelForm::StapelAbschluss() {
  OffeneZelleNehmen();
  if (!isLoaded()) return;
  // A list already written and unchanged since is not printed twice; after a correction the states
  // differ and it is written again.
  if (!geschriebenFuer_.empty() && geschriebenFuer_ == Schreibstand()) return;
  if (PolelGitterEnde(1) == -1 && isLoaded()) WeiterAufhalten();
}

bool QxPolelForm::Schliessanfrage(ui::CloseReason) {
  // A number typed is taken first; a list of computed points is not dropped
  // without the question of closing button 2 (not the list of a batch
  // module, whose run was stopped).
  if (!PolelGitter.visible() || StapelLaeuft() || listeAusStapel_) return true;
  OffeneZelleNehmen();
  if (!isLoaded()) return false;
  if (PolelZeilenAnzahl > 0 &&
      DialogFrageJaNein("Berechnung Polarelemente\rohne Protokollausdruck und Stapel beenden ? ") !=
          kMeldungJa) {
    PolelGitter.setFocus();
    return false;
  }
  return true;
}

// Puts count, point numbers, connection values and row coordinates into one text for comparison.
// Seventeen significant digits tell any two different doubles apart. The text is never empty, so
// an empty geschriebenFuer_ means that nothing has been written yet.
std::string QxPolelForm::Schreibstand() const {
  std::string s = std::to_string(PolelZeilenAnzahl) + ";" + PolelStandPnr + ";" +
                  PolelAnschlussPnr + ";";
  // Large enough: a double takes at most 24 characters in this format, so two of them with three
  // semicolons and the final zero need 52.
  char puffer[80];
  std::snprintf(puffer, sizeof puffer, "%.17g;%.17g;", PolelAnschlussrichtungWert,
                PolelAnschlussstreckeWert);
  s += puffer;
  for (int i = 0; i < PolelZeilenAnzahl && i < kZeilenMax; ++i) {
    const Zeile& z = PolelZeilen[static_cast<size_t>(i)];
    std::snprintf(puffer, sizeof puffer, ";%.17g;%.17g;", z.Rechts, z.Hoch);
    s += z.Pnr + puffer;
  }
  return s;
}

// ---------------------------------------------------------------------------
// Batch replay

Berechnungsfenster::Wiedergabeergebnis QxPolelForm::Wiedergabe() {
  // Replays one batch module along the path of manual input: fields, points, connection, grid,
  // rows. The records are read in full before the first field is changed.
  std::string pan, pen;
  double richtung = 0, strecke = 0;
  if (StapelLesenPnrMitWerte(pan, pen, richtung, strecke) < 0) return Wiedergabeergebnis::Fehler;
  std::vector<std::string> nummern;
  if (!element::NummernLesen(nummern)) return Wiedergabeergebnis::Gemeldet;
  PolelRißbez.setText(BibTextAusWert(Opt().Rissbezeichnung));
  PolelBernr.setText(BibTextAusWert(Opt().Berechnungsnummer));
  // Set before the end point is taken, because PolelSetzeEndpunkt already computes the connection
  // with the distance.
  PolelAnschlussrichtungWert = richtung;
  PolelAnschlussstreckeWert = strecke;
  PolelAnfPnr.setText(pan);
  if (PolelSetzeAnfpunkt() < 0) return Wiedergabeergebnis::Fehler;
  PolelEndPnr.setText(pen);
  // An empty end point, which the field lets pass with 1, is an error in a replay.
  if (PolelSetzeEndpunkt() != 0) return Wiedergabeergebnis::Fehler;
  PolelAnschlußrichtung.setText(richtung == 0 ? "" : Gon(richtung, -1));
  PolelAnschlußstrecke.setText(strecke == 0 ? "" : Zahl(strecke, -1, N()));
  if (PolelAnschluss() < 0) return Wiedergabeergebnis::Fehler;
  PolelAnschlussEinzel();
  // Set after the grid is opened, since PolelGitterAn resets it. It spares this list the question
  // in Schliessanfrage.
  listeAusStapel_ = true;
  // Every NR record is a row of the list. A row whose point is not stored
  // (its single-point input cancelled) stays in the list with its number;
  // the closing step looks it up again and leaves it out when it is still
  // missing.
  const int n = static_cast<int>(nummern.size());
  for (int j = 0; j < n; ++j) {
    Zeile& z = PolelZeilen[static_cast<size_t>(j)];
    z.Pnr = nummern[static_cast<size_t>(j)];
    GrafikElementInitialisieren(z.Marke);
    GrafikElementInitialisieren(z.Strahl);
  }
  // The full count stands before the first row is computed, so a row that fails is still counted.
  // With 3 numbers the cursor ends at row 3, which is not above the count, and
  // PolelGitterInkrement leaves it as it is.
  PolelZeilenAnzahl = n;
  ui::Grid& g = PolelGitter;
  for (int j = 0; j < n; ++j) {
    if (j >= g.rows()) g.setRows(j + 1);
    // The row is selected explicitly because one that failed does not move the cursor on.
    g.select(j, 0);
    g.setText(nummern[static_cast<size_t>(j)]);
    PolelGitterEinzel(1);
  }
  return Wiedergabeergebnis::Fertig;
}
