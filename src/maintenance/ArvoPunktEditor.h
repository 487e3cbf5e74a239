#pragma once
// QxarvoPunktEditor: the small modal window "Quorvane Koordinateneditor "
// through which one point is typed or corrected: point number, Rechtswert,
// Hochwert, Höhe and symbol.
//
// Values travel through the single-point values (EinzelpunktZustand,
// shell/forms/Formularmodul.h), never through arguments: the caller sets
// them, shows the window modally and reads them back (the contract is
// described there). Two callers: the single-point input of the computation
// windows (FormEinzelKorein, Punktpflege.h), which fixes the number, and the
// coordinate editor, which opens it for one grid row. The window writes
// nothing into the point store; it reads it once, to refuse a new point's
// number that a stored point has.
//
// Leaving a coordinate field reads its text as a number as a whole ("," or
// "." as decimal point); the field keeps showing what was typed. A text that
// is no number ("4512345..678", "56431O0") is refused with a message naming
// the field ("Hochwert: "56431O0" ist keine Zahl !"), which keeps its text
// and the focus, and nothing is taken from it; on the way to
// "- Abbruch -" nothing is said. An emptied Rechtswert or Hochwert gives
// 0.0, an emptied Höhe no height. A coordinate that
// opened with a value (shown with the window's decimals) keeps that value,
// unrounded, as long as its text is the one it opened with.
//
// Keys: Up/Down move between the fields, Left at the start of a field goes
// back, Right at the end of a field copies the next character of the
// field's previous entry, Enter confirms a field and moves on (in Symbol it
// is OK), Esc cancels. Up or Left-at-the-start in Rechtswert enables a fixed
// number field again. OK refuses an empty number, a coordinate that is no
// number (the window stays open, nothing handed back) and, on the
// coordinate editor's empty last row (a new point), a number that a stored
// point has ("Punkt" / number / "bereits
// vorhanden !"); a stored row may take another stored point's number. Esc,
// "- Abbruch -", a right click on the window and its close box cancel.
#include <array>
#include <string>

#include "store/Wert.h"
#include "ui/Form.h"

class QxarvoPunktEditor : public ui::Form {
 public:
  QxarvoPunktEditor();

  // clang-format off
  //                                             name              left   top  width height caption            tab
  ui::Label&   Label1         = add<ui::Label>  ({"Label1",          120,   90, 3000,  285, "Punkt editieren"});
  ui::Label&   EditorTextPnr  = add<ui::Label>  ({"EditorTextPnr",   120,  510, 1140,  285, "Punktnr."});
  ui::Label&   EditorTextRw   = add<ui::Label>  ({"EditorTextRw",    120,  900, 1140,  285, "Rechtswert"});
  ui::Label&   EditorTextHw   = add<ui::Label>  ({"EditorTextHw",    120, 1290, 1140,  285, "Hochwert"});
  ui::Label&   EditorTextHo   = add<ui::Label>  ({"EditorTextHo",    120, 1680, 1140,  285, "Höhe"});
  ui::Label&   EditorTextSymb = add<ui::Label>  ({"EditorTextSymb",  120, 2070, 1140,  285, "Symbol"});
  ui::TextBox& EditorEditPnr  = add<ui::TextBox>({"EditorEditPnr",  1380,  480, 1920,  315, "",                 0});
  ui::TextBox& EditorEditRw   = add<ui::TextBox>({"EditorEditRw",   1380,  870, 1920,  315, "",                 1});
  ui::TextBox& EditorEditHw   = add<ui::TextBox>({"EditorEditHw",   1380, 1260, 1920,  315, "",                 2});
  ui::TextBox& EditorEditHo   = add<ui::TextBox>({"EditorEditHo",   1380, 1650, 1920,  315, "",                 3});
  ui::TextBox& EditorEditSymb = add<ui::TextBox>({"EditorEditSymb", 1380, 2040, 1920,  315, "",                 4});
  ui::Button&  EditorOK       = add<ui::Button> ({"EditorOK",        120, 2580, 1500,  360, "OK",               5});
  ui::Button&  EditorCancel   = add<ui::Button> ({"EditorCancel",   1800, 2580, 1500,  360, "- Abbruch -",      6});
  // clang-format on

  void onLoad() override;
  void onActivate() override;
  void onQueryUnload(bool& cancel, ui::CloseReason reason) override;
  void onUnload() override;
  void onMouseDown(int button, int shift, double x, double y) override;

 private:
  // The five fields in their order: Punktnr., Rechtswert, Hochwert, Höhe,
  // Symbol.
  enum Feld { Pnr = 0, Rw = 1, Hw = 2, Ho = 3, Symb = 4 };
  ui::TextBox& Box(int feld);
  void Taste(int feld, int& taste);
  void Zeichen(int feld, int& zeichen);
  void Verlassen(int feld);
  // Takes a coordinate field's value into its single-point value; false,
  // with a message when `melden`, for a text that is no number.
  bool KoordinateNehmen(int feld, bool melden);
  void Bestaetigen();
  void Abbrechen();

  // Per field: the value it opened with and its text then.
  std::array<Wert, 5> gegeben_;
  std::array<std::string, 5> geoeffnet_;
};
