#pragma once
// QxDialmkForm: the value-entry window (one to three values, optionally two
// options). Drivers in shell/Dialog.h. "OK" writes the three field texts into
// DialogParameter slots 0 to 2 and DialogErgebnis := 1 (option 1 selected)
// or 2; "- Abbruch -" (also Esc) DialogErgebnis := -1. A number field
// (Zahlfeld) that holds no number, or nothing, is refused at "OK": the
// message names it by its label, it keeps its text and the focus, and the
// window stays. Enter in a value
// field walks to the next visible field, then to the first option when the
// options are shown, then to "OK"; it never confirms.
#include <array>

#include "ui/Form.h"

class QxDialmkForm : public ui::Form {
 public:
  QxDialmkForm();

  // clang-format off
  //                                                                       index  left   top  width height  caption              tab
  ui::ControlArray<ui::Label> Dialmk_Meldung = addArray<ui::Label>("Dialmk_Meldung", {
                                                                          {0,     90,   45, 1215,  615, "Wert:"},
                                                                          {1,   1410,   45, 1215,  615, "Wert:"},
                                                                          {2,   2730,   45, 1245,  615, "Wert:"}});
  ui::ControlArray<ui::TextBox> Dialmk_Wert = addArray<ui::TextBox>("Dialmk_Wert", {
                                                                          {0,     90,  645, 1215,  375, "Text1",             0},
                                                                          {1,   1410,  645, 1215,  375, "Text1",             1},
                                                                          {2,   2730,  645, 1215,  375, "Text1",             2}});
  ui::ControlArray<ui::OptionButton> Dialmk_Option = addArray<ui::OptionButton>("Dialmk_Option", {
                                                                          {0,     90, 1245, 2775,  375, "Mit Einzelpunkten", 3},
                                                                          {1,     90, 1725, 2775,  375, "Ohne Einzelpunkte", 4}});
  //                                                    name                left   top  width height  caption              tab
  ui::Button& Dialog_Wahlfeld1 = add<ui::Button>({"Dialog_Wahlfeld1",   120, 2325, 1695,  330, "OK",                5});
  ui::Button& Dialog_Wahlfeld2 = add<ui::Button>({"Dialog_Wahlfeld2",  2010, 2325, 1695,  330, "- Abbruch -",       7});
  // clang-format on

  void onActivate() override;

  // Which value fields hold a number (set by the driver): "OK" takes such a
  // field only as a number as a whole, never empty.
  std::array<bool, 3> Zahlfeld{};

 private:
  void WertTaste(int feld, int& taste);
};
