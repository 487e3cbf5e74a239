#pragma once
// Small helpers the windows of this folder share.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Textdatei.h"
#include "store/Wert.h"
#include "store/Zustand.h"
#include "ui/Control.h"
#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/Grid.h"

namespace element {

// Decimals of the coordinates (Nachkommastellen).
inline int N() { return Opt().Nachkommastellen; }

// BibFormatZahl of a number.
inline std::string Zahl(double wert, int breite, int dezimalen) {
  return BibFormatZahl(Wert(wert), breite, dezimalen);
}

// A direction in gon with 4 decimals in [0, 400) as shown (BibFormatGon).
inline std::string Gon(double wert, int breite) { return BibFormatGon(Wert(wert), breite, 4); }

// A typed character (Windows-1252 code) appended to the grid's current cell
// (in place of a text the window selected there).
inline void ZeichenAnhaengen(ui::Grid& g, int zeichen) {
  g.typeText(Utf8AusCp1252(std::string(1, static_cast<char>(zeichen))));
}

// The heading grid and the point grid of a window with a line or a station:
// no fixed rows or columns, `spalten` columns each, hidden until the first
// point opens them. The heading grid has its two rows and takes no input;
// the point grid has `zeilen` rows.
void GitterEinrichten(ui::Grid& ueberschrift, ui::Grid& gitter, int spalten, int zeilen);

// What a window keeps of one point of its line or station (number,
// coordinates, height, symbol code, for some windows the attributes), its
// graphics mark and the four labels that show it.
struct Punktfelder {
  std::string& pnr;
  double& rechts;
  double& hoch;
  double& hoehe;
  std::string& symbol;
  Punktattribute* attribute;  // nullptr: the window keeps none
  GrafikMarke& marke;
  ui::Label& zeigeRechts;
  ui::Label& zeigeHoch;
  ui::Label& zeigeHoehe;
  ui::Label& zeigeSymbol;
};

// Looks `nummer` up in the store with KorFind (which reports a number it
// does not find and may take another one from its prompt). Found: the fields
// take the number (trimmed) and the point's values, the labels show the
// coordinates and height with the decimals of the options and the symbol
// code, the mark highlights the point in red and the number becomes the last
// point typed (LetzterPunkt). Returns the store index, or -1 with the fields
// as they were.
int PunktUebernehmen(Wert nummer, const Punktfelder& f);

// The Enter action of a point-number field: on to `runter` once the field
// holds a number; Enter in an empty field does nothing.
inline std::function<void()> WeiterMitNummer(ui::TextBox& feld, ui::Control& runter) {
  return [&feld, &runter] {
    if (!BibTrimAlles(Wert(feld.text())).empty()) runter.setFocus();
  };
}

// --- the rows of a new-point grid (Polare Punkte, Meßlinie) -------------------
//
// A grid shows no value that is not in force. In a new-point grid a cell is
// open from its first typed key (a character, Backspace, the numeric-pad plus
// or minus, Right or Up bringing back the last entry) until it is taken (Enter,
// and Tab, which the grid takes as Enter: Berechnungsfenster::TabWieEnter).
// Left in any other way (a click into another cell or control) the open cell is
// taken as its Enter takes it (the number checked, the point computed), the
// cursor staying where the user put it. The row being typed is taken when it is
// left for another row or for good (a click into another row or control, ending
// the station or line, closing the window): a row that holds its number and its
// computing value (or shows its point) is stored as Enter in its symbol cell
// stores it; a row that holds input but cannot be computed yet is refused with
// a message naming what it lacks (a click into another row) or asked about
// (ending, closing), never dropped without a word. A row whose store is
// cancelled in "Punkt vorhanden" (or refused) keeps the station or line and the
// window open: ending or closing does not go on over the point it shows. After
// a row was stored, or its store cancelled, the cursor goes into the next empty
// row: the window never puts it into a cell whose text the next keys would
// append to.

// Whether a grid row holds no text in any cell.
bool ZeileLeer(const ui::Grid& g, int zeile);

// The cursor moved on from row `zeile` into the next row below it that is
// empty (rows appended as needed, scrolled into view), column 0.
void NaechsteLeereZeile(ui::Grid& g, int zeile);

// The text of a row that cannot be computed: "Die Zeile des Punktes 700 ist
// unvollständig, es fehlt: Strecke." (without a number: "Die Zeile ist
// ...").
std::string Unvollstaendig(const std::string& pnr, const std::string& fehlt);
// A click into another row refused: the message, with what to do.
void UnvollstaendigMelden(const std::string& pnr, const std::string& fehlt);
// Ending or closing with such a row: "Ja" drops it, "Nein" keeps it.
bool UnvollstaendigVerwerfen(const std::string& pnr, const std::string& fehlt);

// Typing into a grid whose keys the frame handles (Berechnungsfenster::
// Rahmen::spalten): a key other than the completion keys (Enter, and Tab,
// which the frame takes as Enter) that changes the text of the current cell
// opens it (`offen` := that cell). Called after the frame has bound its
// handlers.
template <class Zelle>
void TippenVerfolgen(ui::Grid& g, Zelle& offen) {
  auto zeichen = g.onKeyPress;
  g.onKeyPress = [&g, &offen, zeichen](int& k) {
    const int z = g.row(), c = g.col();
    const std::string vorher = g.text();
    if (zeichen) zeichen(k);
    if (g.row() == z && g.col() == c && g.text() != vorher) offen = {z, c};
  };
  auto taste = g.onKeyDown;
  g.onKeyDown = [&g, &offen, taste](int& k, int shift) {
    const int gedrueckt = k;
    const int z = g.row(), c = g.col();
    const std::string vorher = g.text();
    if (taste) taste(k, shift);
    if (gedrueckt != ui::key::Return && gedrueckt != ui::key::Tab && g.row() == z &&
        g.col() == c && g.text() != vorher)
      offen = {z, c};
  };
}

// Whether the focus, when a grid is left, goes to one of `knoepfe` (the
// closing buttons, whose steps take the row themselves).
bool FokusAufKnopf(const ui::Grid& g, std::initializer_list<const ui::Control*> knoepfe);

// The columns of a new-point grid: 0 the number, 1 Rechts (it shows the
// point once it is computed), the measurements `erste` .. `rechnen` (each
// read as a number), the last of them the value a row is computed with,
// the symbol after it.
struct Neupunktspalten {
  int erste = 0;
  int rechnen = 0;
  // The heading of `rechnen`, as a row lacking it is told.
  const char* rechnenName = "";
  // Left for another control, the cell `rechnen` moves the cursor on into
  // the symbol cell only when the row shows its point (otherwise always).
  bool symbolNurMitPunkt = false;
  // A click into an empty row puts the cursor there (otherwise into the row
  // being typed).
  bool leereZeileErreichbar = false;
};

// The steps of a new-point grid that are the window's own.
struct Neupunktschritte {
  // A typed cell's Enter step on its row, without moving the cursor.
  std::function<void(int zeile, int spalte)> zelleNehmen;
  // The row taken as Enter in its symbol cell takes it.
  std::function<void(int zeile)> zeileNehmen;
  // Whether the cell shows a number (Berechnungsfenster::GitterZahl: when
  // not, its message and the cursor in it).
  std::function<bool(int zeile, int spalte)> zahl;
  // Whether a column takes typed input.
  std::function<bool(int spalte)> eingabespalte;
};

// How the row being typed is left: for another row (a click), for another
// control, or for good (the station or line ends, the window closes).
enum class Zeilenweg { Zeile, Fokus, Ende };

// The rows of one window's new-point grid under the rule above: `offen` is
// the window's open cell (Berechnungsfenster::OffeneZelle), `letzteZeile`
// the row being typed and `letzteSpalte` the column the cursor goes to on a
// click outside the input columns.
template <class Zelle>
class Neupunktzeilen {
 public:
  Neupunktzeilen(ui::Grid& g, Zelle& offen, int& letzteZeile, int& letzteSpalte,
                 Neupunktspalten spalten, Neupunktschritte schritte)
      : g_(g),
        offen_(offen),
        letzteZeile_(letzteZeile),
        letzteSpalte_(letzteSpalte),
        s_(spalten),
        schritte_(std::move(schritte)) {}

  // Whether row z is stored (a row of the station or line).
  bool Gespeichert(int z) const {
    return z >= 0 && z < static_cast<int>(gespeichert_.size()) &&
           gespeichert_[static_cast<size_t>(z)];
  }
  // Row z stored.
  void GespeichertMerken(int z) {
    if (z >= static_cast<int>(gespeichert_.size())) gespeichert_.resize(static_cast<size_t>(z) + 1);
    gespeichert_[static_cast<size_t>(z)] = 1;
  }
  // No row stored (a new station or line).
  void Zuruecksetzen() { gespeichert_.clear(); }

  bool ZeigtPunkt(int z) const { return !g_.textMatrix(z, 1).empty(); }

  // What row z lacks to be computed ("Punktnummer", the heading of
  // `rechnen`); empty when it can be.
  std::string Fehlend(int z) const {
    std::string fehlt;
    if (BibTrimAlles(Wert(g_.textMatrix(z, 0))).empty()) fehlt = "Punktnummer";
    if (BibTrimAlles(Wert(g_.textMatrix(z, s_.rechnen))).empty() && !ZeigtPunkt(z))
      fehlt += (fehlt.empty() ? "" : ", ") + std::string(s_.rechnenName);
    return fehlt;
  }

  // The frame's cell rule: the open cell (z, c) left, for another cell, or
  // for another control: then the cursor moves on as Enter moves it.
  void ZelleVerlassen(int z, int c) {
    // A measurement that is no number is refused (its message): it stays
    // open, with the cursor and the focus.
    if (c >= s_.erste && c <= s_.rechnen && z < g_.rows() && !schritte_.zahl(z, c)) {
      offen_ = {z, c};
      return;
    }
    schritte_.zelleNehmen(z, c);
    // Left for another control: the cursor moves on as Enter moves it, so
    // that the grid, when it has the focus again, is not in a cell whose
    // text the next keys would append to.
    if (!g_.form().isLoaded() || g_.form().activeControl() == &g_ || z >= g_.rows()) return;
    int weiter = c;
    if (c == 0 && !BibTrimAlles(Wert(g_.textMatrix(z, 0))).empty()) weiter = s_.erste;
    if (c >= s_.erste && c < s_.rechnen) weiter = c + 1;
    if (c == s_.rechnen && (!s_.symbolNurMitPunkt || ZeigtPunkt(z))) weiter = c + 1;
    if (weiter != c) g_.select(z, weiter);
  }

  // The row being typed left: its open cell taken, then the row: stored
  // when it can be computed; otherwise kept (for another control), refused
  // with a message (for another row) or asked about (for good). false when
  // the leave is refused (the cursor in the row).
  bool ZeileVerlassen(Zeilenweg weg) {
    // The open cell first, as its Enter takes it.
    if (offen_.zeile >= 0) {
      const Zelle o = offen_;
      offen_ = {};
      if (o.zeile < g_.rows() && o.spalte < g_.cols()) schritte_.zelleNehmen(o.zeile, o.spalte);
      if (!g_.form().isLoaded()) return false;
    }
    const int z = letzteZeile_;
    if (z < 0 || z >= g_.rows() || Gespeichert(z) || ZeileLeer(g_, z)) return true;
    // A measurement that shows no number keeps the row: its message, the
    // cursor in it.
    for (int c = s_.erste; c <= s_.rechnen; ++c)
      if (!schritte_.zahl(z, c)) return false;
    const std::string fehlt = Fehlend(z);
    if (fehlt.empty()) {
      // Stored as Enter in its symbol cell stores it; cancelled in "Punkt
      // vorhanden" (or refused with a message) it stays: for another row or
      // control the leave goes on, but the station or line does not end
      // and the window does not close over the point it shows.
      schritte_.zeileNehmen(z);
      if (!g_.form().isLoaded()) return false;
      return weg != Zeilenweg::Ende || Gespeichert(z);
    }
    // Left for another control, the row stays the row being typed.
    if (weg == Zeilenweg::Fokus) return true;
    const std::string pnr = BibTrimAlles(Wert(g_.textMatrix(z, 0)));
    if (weg == Zeilenweg::Ende) {
      if (UnvollstaendigVerwerfen(pnr, fehlt)) return true;
    } else {
      UnvollstaendigMelden(pnr, fehlt);
    }
    if (!g_.form().isLoaded()) return false;
    // Kept: the cursor into the cell it lacks first (an empty one).
    g_.select(z, pnr.empty() ? 0 : s_.rechnen);
    g_.setFocus();
    return false;
  }

  // A click into the grid (MouseDown).
  void Maus() {
    const int zeile = g_.mouseRow(), spalte = g_.mouseCol();
    // A click into another row leaves the row being typed: taken first, or,
    // when it cannot be taken yet, refused (the cursor stays in it).
    if (zeile != letzteZeile_ && !ZeileVerlassen(Zeilenweg::Zeile)) return;
    if (!g_.form().isLoaded()) return;
    // The cursor goes to the row clicked (a row left without being taken,
    // to finish it; an empty row where `leereZeileErreichbar`), in the
    // column clicked when it takes input, but never into the cells of a row
    // stored: then it stays in the row being typed (after the row left was
    // stored or its store cancelled, the next empty one).
    int ziel = letzteZeile_;
    if (zeile >= 0 && zeile < g_.rows() && !Gespeichert(zeile) &&
        (s_.leereZeileErreichbar || !ZeileLeer(g_, zeile)))
      ziel = zeile;
    letzteZeile_ = ziel;
    g_.select(ziel, schritte_.eingabespalte(spalte) ? spalte : letzteSpalte_);
    g_.setFocus();
  }

 private:
  ui::Grid& g_;
  Zelle& offen_;
  int& letzteZeile_;
  int& letzteSpalte_;
  Neupunktspalten s_;
  Neupunktschritte schritte_;
  // The rows stored (by grid row).
  std::vector<char> gespeichert_;
};

// --- the point lists of Linienelemente and Polarelemente ----------------------
//
// A number typed into a list row is open until it is taken; left in any way
// (a click into another row or control, OK, Esc, closing the window)
// it is taken as its Enter takes it (looked up and computed), the cursor
// staying where the user put it, or, when the grid lost the focus, going to
// the open row. What the closing step prints is what the rows show: a row
// whose number is not the one it was computed with (its look-up cancelled,
// or the number erased) refuses the closing with this message, naming the
// row (1 = the first); `offeneZeile`: the row after the list.
void ListenzeileNichtBerechnet(int zeile, const std::string& gezeigt, bool offeneZeile);

// The message of a point list that is full.
inline constexpr const char* kListeVoll =
    "Die Liste ist voll: es können höchstens 1001 Punkte aufgenommen werden.";

// The rows a point list of the line and polar elements holds.
inline constexpr int kListePlaetze = 1001;

// Whether row `index` (from 0) fits the point list; the message when not.
bool ListePlatz(int index);

// Replay: the NR records of the module (all of them, before anything is
// shown). false, with the message that also ends the run, when there are
// more than the list holds, or at a record without a number (the batch
// error message).
bool NummernLesen(std::vector<std::string>& nummern);

}  // namespace element
