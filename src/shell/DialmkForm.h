#pragma once
// QxDialmkForm: the value-entry window (one to three values, optionally two
// options). Drivers in shell/Dialog.h. "OK" writes the three field texts into
// DialogParameter slots 0 to 2 and DialogErgebnis := 1 (option 1 selected)
// or 2; "- Abbruch -" (also Esc) DialogErgebnis := -1. Enter in a value
// field walks to the next visible field, then to the first option when the
// options are shown, then to "OK"; it never confirms.
#include "ui/Form.h"

class QxDialmkForm : public ui::Form {
 public:
  QxDialmkForm();

  ui::Label& Dialmk_Meldung(int i) { return get<ui::Label>("Dialmk_Meldung", i); }
  ui::TextBox& Dialmk_Wert(int i) { return get<ui::TextBox>("Dialmk_Wert", i); }
  ui::OptionButton& Dialmk_Option(int i) { return get<ui::OptionButton>("Dialmk_Option", i); }
  ui::Button& Dialog_Wahlfeld1() { return get<ui::Button>("Dialog_Wahlfeld1"); }
  ui::Button& Dialog_Wahlfeld2() { return get<ui::Button>("Dialog_Wahlfeld2"); }

  void onActivate() override;

 private:
  void WertTaste(int feld, int& taste);
};
