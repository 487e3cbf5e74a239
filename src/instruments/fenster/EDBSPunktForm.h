#pragma once
// QxEDBSPunktForm: the window "Quorvane EDBS- Punkt". It shows one point of
// the point store with its cadastral attribute record (filled from EDBS and
// ALK files) in a grid of 13 rows and two columns, and writes the edited
// attributes back into the store on "Speichern".
//
// The point shown is the store slot named by the caption of EDBSPunktIndex
// (a number text, 0-based). The coordinate editor shows the window beside
// itself while the current coordinate file is an EDBS or ALK file and sets
// the index on every change of its current row (EDBSPunktIndexSetzen).
//
// Rows 0 to 4 (number, Rechts, Hoch, Höhe, Punktart) and the label column
// are fixed; the user selects a value cell of rows 5 to 12 and types: a
// character is appended, Backspace takes the last one off, Enter moves one
// row down. "Speichern" writes rows 4 to 12 into the attribute record (the
// point number and the coordinates are never written back); "Zurück" shows
// the stored values again. Punktart follows the symbol code: its value
// rounded (ties to even), read with "," or "." as decimal point when shown
// and with "." only when saved ("2,6": 3 shown, 2 saved).
//
// Values of the cells (rows 5 to 8, 10, 12): the text read as a number as a
// whole, "." its decimal point, an empty cell 0; a text that is no number
// ("12a", "1.2.3", "0,75") is refused with a message naming the row, the
// cursor goes into its cell and nothing is saved (never its leading number
// taken). Whole numbers are rounded to the nearest integer, ties to even. A
// value outside -32768 ... 32767 in rows 5, 6, 7 or 12 is refused with a
// message and nothing is saved. "Bem.zur Verm." shows two decimals,
// or the whole value when they cannot hold it (124). A value cell left as
// the window showed it keeps the stored value, also where the display
// cannot hold it ("Punktstatus" 12 shows as "*").
//
// Edits are saved only by "Speichern"; nothing typed is dropped without a
// word. Whatever would give up value cells typed and not saved (the
// coordinate editor choosing another point or closing, the window's close
// box, the program ending) asks first "Die geänderten Attribute von Punkt
// <number> sind noch nicht gespeichert. Jetzt speichern ?": "Ja" saves as
// "Speichern" does (a value refused keeps the window, its message shown,
// the cursor in its cell), "Nein" shows the stored values again,
// "Abbrechen" keeps the window as it is and the way out does not happen.
// Activating the window shows the stored values again only while nothing
// typed is pending. Esc and the right mouse button do nothing here.
#include <array>
#include <string>

#include "ui/Form.h"

class QxEDBSPunktForm : public ui::Form {
 public:
  QxEDBSPunktForm();

  // clang-format off
  //                                                 name               left   top  width height caption       tab
  ui::Label&  EDBSPunktIndex  = add<ui::Label> ({"EDBSPunktIndex",     120,  120, 1300,  285, ""});
  ui::Grid&   EDBSFlexgitter  = add<ui::Grid>  ({"EDBSFlexgitter",     120,  480, 2700, 3720, "",           0});
  ui::Button& EDBSSpeichern   = add<ui::Button>({"EDBSSpeichern",     2880,  480, 1020,  360, "Speichern",  1});
  ui::Button& EDBSZurück      = add<ui::Button>({"EDBSZurück",        2880,  960, 1020,  360, "Zurück",     2});
  ui::ControlArray<ui::Button> EDBSNavigator = addArray<ui::Button>("EDBSNavigator", {
  //                                                 index              left   top  width height caption       tab
                                                    {0,                 120, 3840,  450,  330, "|<",         3},
                                                    {1,                 615, 3840,  450,  330, "<",          4},
                                                    {2,                1110, 3840,  450,  330, ">",          5},
                                                    {3,                1605, 3840,  450,  330, ">|",         6}});
  // clang-format on

  // Sets the caption of EDBSPunktIndex; when it changed, the grid shows the
  // point of the new slot (EDBSPunktSetzeFelder), after edits not saved
  // were asked about (EDBSVerlassen). False when the window keeps its point
  // (the question cancelled, or a value refused on saving).
  bool EDBSPunktIndexSetzen(const std::string& index);
  // Whether a value cell shows a text typed and not saved (the point's
  // slot is one of the store's).
  bool EDBSBearbeitet() const;
  // Before the window gives up what it shows: edits not saved are asked
  // about (Ja saves, Nein drops them, Abbrechen keeps them). True when the
  // window may be left.
  bool EDBSVerlassen();
  // The point of the slot shown afresh, without a question: the point the
  // edits belonged to was deleted, and the slot holds another one now.
  void EDBSPunktNeuLaden();

  // Fills column 1 from the store slot in EDBSPunktIndex: rows 0 to 12 as
  // listed above, after Punktart of the slot was set from its symbol. A slot
  // without a point empties the column; a slot at or beyond the point count
  // (the coordinate editor's empty row) gets Punktart 0; a negative slot
  // changes nothing.
  void EDBSPunktSetzeFelder();
  // Writes rows 4 to 12 of column 1 into the attribute record of the slot
  // in EDBSPunktIndex (also a slot at or beyond the count; not a negative
  // one). The current cell stays. The store is not marked as changed.
  // Returns false (nothing written) when a value cell shows no number or a
  // whole number is out of range.
  bool EDBSPunktSetzeInfo();

  void onLoad() override;
  void onActivate() override;
  void onQueryUnload(bool& cancel, ui::CloseReason reason) override;

 private:
  void GitterZeichen(int& zeichen);
  void ZurueckFreigeben(bool an);

  // The texts of the value cells as last shown or saved: a save that finds
  // a cell unchanged keeps the stored value (a display may have rounded it,
  // as the two decimals of "Bem.zur Verm.", or not hold it, as the one place
  // of "Punktstatus" shows 12 as "*").
  std::array<std::string, 13> gezeigt_;
};
