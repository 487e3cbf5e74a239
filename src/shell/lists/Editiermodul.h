#pragma once
// QxEditiermodul: the listings of the point store in the text window
// (QxarvotextForm, shell/lists/ArvotextForm.h) and the row operations that
// keep the list and the point store in step when the window deletes,
// averages or puts back points.
//
// Listings (the Ansicht menu), each: compute the list, prepare the window
// (EditTextfensterOeffnen), fill the grid, hand the list mode over
// (EditTextfensterAnzeigen):
//   mode 2 double points, 3 all points with the double points marked,
//   4 quasi-identical points, 5 point-number ranges.
//
// Grid layout: row 0 the column titles, data rows from row 1; column 0 is
// never written ("M." in the point listings, an empty column 1 twip wide in
// the ranges). Point listings: 1 number (with "*" or "***" for double
// points), 2 Rechtswert, 3 Hochwert, 4 Höhe, 5 fs, 6 dh, 7 symbol.
//
// EditPunktindex: per grid row the store slot of the point it shows, -1 for
// a row that stands for no point (the title row, separator rows of the
// quasi-identical list, the ranges, rows beyond the list, a row whose point
// was deleted through another row). Every listing starts it afresh; it has
// no fixed size.
#include <cstdint>
#include <string>
#include <vector>

#include "store/Wert.h"

namespace ui {
class Grid;
}

struct EditierZustand {
  std::vector<int> EditPunktindex;
};
EditierZustand& Editier();
void EditierZuruecksetzen();

// ---------------------------------------------------------------------------
// The listing commands (Click of the Ansicht entries).

// "&Doppelte Punkte": the points whose number occurs more than once; with
// none the message "Keine doppelten Punkte vorhanden !" and nothing else.
void EditAnsichtDoppelte();
// "Koord. ,doppelte Punkte &markiert": every point, the double ones marked.
void EditAnsichtMitDoppelten();
// "&Punktnummern&belegung": the ranges of used numbers.
void EditAnsichtBelegung();
// "&Quasiidentische Punkte": asks the tolerance ("fs:", default "0.010")
// and "Mit/Ohne Einzelpunkten"; lists the groups of points within the
// tolerance of a seed, each followed by a separator row.
void EditAnsichtQuasi();

// ---------------------------------------------------------------------------
// Quasi-identical groups.

// For every slot i of the store in store order that no earlier group took
// as a member: the group of i, i.e. every slot j >= i (ascending) whose
// horizontal distance to i is at most the tolerance (KorAbstandInnerhalb),
// i first. A point may sit in several groups (groups are not chains). The
// same groups as KorQuasiGruppe seed by seed, found through an index of the
// points by cells instead of comparing every pair. A negative tolerance
// gives no group.
std::vector<std::vector<int>> EditQuasiGruppenSuchen(double toleranz);

// One row of the quasi-identical list: a member, or a separator (empty
// number, slot -1).
struct QuasiZeile {
  std::string nummer;
  double rechts = 0, hoch = 0, hoehe = 0;
  std::string symbol;
  double fs = 0;
  Wert dh;  // empty: no height
  int slot = -1;
};
// The rows of the listing: each listed group (at least one member with
// `mitEinzelpunkten`, else at least two), fs from the centroid, dh from the
// mean of the non-zero heights, then its separator row.
std::vector<QuasiZeile> EditQuasiZeilenBilden(double toleranz, bool mitEinzelpunkten);

// ---------------------------------------------------------------------------
// Steps of a listing.

// Prepares the text window for `zeilen` data rows: nothing at all when the
// row or column count is 0; else the window is loaded and activated,
// placed, the grid made Width - 330 wide, Rows := zeilen + 1, Cols := spalten
// and row 0 given the titles and the columns their widths (twips).
void EditTextfensterOeffnen(int zeilen, int spalten, const std::vector<std::int16_t>& breiten,
                            const std::vector<std::string>& titel);
// Fills the double-point listings from the store and the lists of
// KorDoppelteListe: mode 0 the double points only, 1 every point. A point
// is double when fs >= 0; it is marked "***" when fs > 0 or dh != 0 (lies
// elsewhere, higher or lower than the point before it), else "*".
void EditDoppeltePunkteListe(const std::vector<double>& fs, const std::vector<double>& dh,
                             int modus);
// Fills the ranges: column 1 the first number, column 2 the last one (empty
// for a range of one number).
void EditBelegungsListe(const std::vector<Wert>& von, const std::vector<Wert>& bis, int anzahl);
// Fills the quasi-identical list; the window's Tag := the tolerance as text.
void EditQuasiidentischeListe(double toleranz, const std::vector<QuasiZeile>& zeilen);
// Hands the list mode to the window (and DialogWert := mode), shows the grid
// and locks the main window's menus.
void EditTextfensterAnzeigen(int modus);

// ---------------------------------------------------------------------------
// Row operations.

// The EditPunktindex entry of a grid row; -1 outside the list.
int EditPunktindexLesen(int zeile);
// Removes grid row r (the rows below move up with their entries). -1 when
// only the title row is left, else 0 (Col := 1; Row := r when r is still
// a row).
int EditZeileEntfernen(ui::Grid& gitter, int r);
// Opens row r again (the rows from r move down with their entries); Row :=
// r, Col := 1. Row r keeps its cells and entry until the caller writes them.
int EditZeileEinfuegen(ui::Grid& gitter, int r);
// After slot s was deleted from the store: entries above s fall by one; an
// entry s itself stands for no point from now on.
void EditPunktindexVerringern(int s);
// After slot s was put back for row `zurueck`: every other entry at or above
// s rises by one.
void EditPunktindexErhoehen(int s, int zurueck);
