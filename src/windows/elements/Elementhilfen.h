#pragma once
// Small helpers the windows of this folder share.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Textdatei.h"
#include "store/Wert.h"
#include "store/Zustand.h"
#include "ui/Control.h"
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

// A typed character (Windows-1252 code) appended to the grid's current cell.
inline void ZeichenAnhaengen(ui::Grid& g, int zeichen) {
  g.setText(g.text() + Utf8AusCp1252(std::string(1, static_cast<char>(zeichen))));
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

// Whether the row of a new-point grid that shows its point, not yet stored,
// is left for good when the frame's cell rule reports it: the cursor moved
// to another row (a click into it), or the focus went to another control
// than `knoepfe` (the closing buttons, whose steps take the row
// themselves). false: the cursor moved within the row, or the focus went
// to one of those buttons.
bool ZeileVerlassen(const ui::Grid& g, int zeile,
                    std::initializer_list<const ui::Control*> knoepfe);

// The frame's cell rule for that row (Polare Punkte, Meßlinie). `offen` is
// the window's open cell of the row (Berechnungsfenster::OffeneZelle; the
// rule has closed it before it reports the row left); `nehmen`(row) stores
// the row as Enter in its symbol cell stores it. Left for good, the row is
// taken now; otherwise it stays open in the cell the cursor is in.
template <class Zelle, class Nehmen>
void OffeneZeileVerlassen(const ui::Grid& g, int zeile,
                          std::initializer_list<const ui::Control*> knoepfe, Zelle& offen,
                          Nehmen nehmen) {
  if (ZeileVerlassen(g, zeile, knoepfe))
    nehmen(zeile);
  else
    offen = {zeile, g.col()};
}

// The open row, if any, taken now (the line or station ends, the window
// closes): closed, then `nehmen`(row).
template <class Zelle, class Nehmen>
void OffeneZeileNehmen(Zelle& offen, Nehmen nehmen) {
  const int zeile = offen.zeile;
  if (zeile < 0) return;
  offen = {};
  nehmen(zeile);
}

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
