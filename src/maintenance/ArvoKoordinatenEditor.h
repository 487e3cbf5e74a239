#pragma once
// QxarvoKoordinatenEditor: the window "Quorvane Koordinateneditor" that shows
// the whole point store in a grid, one row per point in store order, plus an
// empty last row for the next point, and through which the user types new
// points, corrects stored ones and deletes them.
//
// The mode is handed over in DialogWert before the window loads: 0 view
// only, 1 edit (the log window is hidden on closing), 2 edit, 3 coordinate
// entry (starts on the empty last row with "Punktnummer hochzählen"
// checked). Any other value is taken as 0.
//
// A row is never edited in the grid: the single-point editor
// (QxarvoPunktEditor) opens for it, and a confirmed point goes straight into
// the store slot of the row (a new point at the end of the store, with a
// fresh attribute record), into the row, into the Protokoll ("VR 25.10
// Koordinateneingabe", the header before the window's first line only) and
// is marked red in the graphics window. Gestures (modes 1 to 3): a double
// click on a row's cell (with a KOR file a single click does it) or Enter or
// a digit in the grid opens the editor row after row until it is cancelled;
// a digit on the empty row starts the new number; with "Punktnummer
// hochzählen" the next new point gets the next number, fixed. A double click
// on column 0 asks "Punkt <number> löschen ?" and deletes the point (no
// Protokoll line). The search field finds a number and opens the editor on
// it. A new point is refused with a message while the store holds 20000
// points. Closing sorts the store, hides the EDBS point window (which
// follows the current row while the coordinate file is an EDBS or ALK file)
// and, in mode 1, the log window, and releases the mark.
//
// The EDBS point window saves its edits only on "Speichern": before the
// editor moves to another row or closes (any way), edits not saved there
// are asked about (QxEDBSPunktForm::EDBSVerlassen). When the EDBS window
// keeps its point (the question cancelled, or a value refused on saving)
// the editor stays on that point's row (a gesture on the row it did not
// move to does nothing, a search or a sequence stops there) or stays open.
// A deleted point takes its edits with it: the EDBS window then shows the
// point that follows in the slot.
#include <string>

#include "graphics/Grafikmodul.h"
#include "ui/Form.h"

class QxarvoKoordinatenEditor : public ui::Form {
 public:
  QxarvoKoordinatenEditor();

  // clang-format off
  //                                                   name              left   top  width height caption                   tab
  ui::Grid&     EditorUebGitter = add<ui::Grid>    ({"EditorUebGitter",  60,   60, 5550,  285, "",                        7});
  ui::Grid&     EditorGitter    = add<ui::Grid>    ({"EditorGitter",     60,  345, 5550, 4200, "",                        0});
  ui::Label&    Kored_Text      = add<ui::Label>   ({"Kored_Text",       60, 4665,  780,  285, "Suchen:"});
  ui::TextBox&  Kored_Pnrsuch   = add<ui::TextBox> ({"Kored_Pnrsuch",   900, 4635, 1200,  315, "",                        1});
  ui::CheckBox& Kored_Pnrzähl   = add<ui::CheckBox>({"Kored_Pnrzähl",  2340, 4650, 2640,  285, "Punktnummer hochzählen",  2});
  ui::Button&   KEditNeu        = add<ui::Button>  ({"KEditNeu",         60, 5055, 1500,  360, "Neue Punkte",             3});
  ui::Button&   EndeButton      = add<ui::Button>  ({"EndeButton",     1740, 5055, 1500,  360, "OK",                      4});
  // clang-format on

  // The mode the window was loaded with (0 ... 3).
  int Modus() const { return modus_; }

  // Opens the single-point editor for the current row and writes its result
  // back; `nummer` starts a new point's number on the empty last row.
  // Returns true when the point was confirmed and stored.
  bool Kored_Eingabeform(const std::string& nummer);
  // Deletes the current row's point (KorLoeschen) and its grid row.
  void Kored_Delline(ui::Grid& gitter);
  // Appends an empty grid row after a new point and makes it current.
  void Kored_ZeileEinfügen();
  // Draws the window's mark black again and unregisters it.
  void Kored_Grafiklöschen();

  // The highlighted point of the window in the graphics window.
  GrafikMarke KoredMarke;
  // Grid row last handed to the single-point editor.
  int KoredZeile = 0;
  // 1 until the window's first Protokoll line is written.
  int KoredErsterSatz = 1;
  // Value of "Punktnummer hochzählen": 1 counts the numbers up.
  int KoredHochzaehlen = 0;
  // True while the window writes grid cells itself.
  bool KoredGitterFuellen = false;
  // True while the window loads.
  bool KoredLaden = false;

  void onLoad() override;
  void onActivate() override;
  void onResize() override;
  void onUnload() override;
  void onKeyDown(int& keyCode, int shift) override;
  void onMouseDown(int button, int shift, double x, double y) override;
  void onQueryUnload(bool& cancel, ui::CloseReason reason) override;

 private:
  void ZeileFuellen(int zeile);
  void Geste();
  void Folge(std::string nummer, bool ausTaste);
  void Loeschen();
  void ZeileGewechselt();
  void Suchen();
  // The controls below the grid, for a grid that ends at `unten`.
  void UntenAnordnen(int unten);

  int modus_ = 0;
  // The row whose point the EDBS point window shows.
  int edbsZeile_ = 0;
  // The EDBS point window kept its point when the row changed last.
  bool edbsGehalten_ = false;
};
