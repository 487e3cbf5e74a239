#pragma once
// QxDialmuForm: the choice window (two or three alternatives). Drivers in
// shell/Dialog.h. "OK" (default button) writes the number of the selected
// option (1 to 3) into DialogErgebnis; it is usable only while an option is
// selected. "- Abbruch -" (cancel button) writes -1.
#include "ui/Form.h"

class QxDialmuForm : public ui::Form {
 public:
  QxDialmuForm();

  // clang-format off
  //                                                                        index  left   top  width height  caption      tab
  ui::ControlArray<ui::OptionButton> DialmuOption = addArray<ui::OptionButton>("DialmuOption", {
                                                                           {0,    225,   45, 3615,  375, "Option 1",  1},
                                                                           {1,    210,  525, 3615,  375, "Option 2",  2},
                                                                           {2,    210, 1005, 3615,  375, "Option 3",  3}});
  //                                               name              left   top  width height  caption        tab
  ui::Button& DialmuWahlOk  = add<ui::Button>({"DialmuWahlOk",    90, 1410, 1695,  330, "OK",           4});
  ui::Button& DialmuWahlAbb = add<ui::Button>({"DialmuWahlAbb", 2010, 1410, 1695,  330, "- Abbruch -",  5});
  // clang-format on

  // OK is enabled exactly while one of the shown options is selected.
  void OkFreigeben();
  void onActivate() override;
};
