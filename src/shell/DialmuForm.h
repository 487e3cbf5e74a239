#pragma once
// QxDialmuForm: the choice window (two or three alternatives). Drivers in
// shell/Dialog.h. "OK" (default button) writes the number of the selected
// option (1 to 3) into DialogErgebnis; it is usable only while an option is
// selected. "- Abbruch -" (cancel button) writes -1.
#include "ui/Form.h"

class QxDialmuForm : public ui::Form {
 public:
  QxDialmuForm();

  ui::OptionButton& DialmuOption(int i) { return get<ui::OptionButton>("DialmuOption", i); }
  ui::Button& DialmuWahlOk() { return get<ui::Button>("DialmuWahlOk"); }
  ui::Button& DialmuWahlAbb() { return get<ui::Button>("DialmuWahlAbb"); }

  // OK is enabled exactly while one of the shown options is selected.
  void OkFreigeben();
  void onActivate() override;
};
