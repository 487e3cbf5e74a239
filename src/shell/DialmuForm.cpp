/*
 * Runs the choice window: each click on an option rechecks whether OK may be used, and OK or
 * cancel leaves a number in the shared Dialog() state before unloading.
 */
#include "shell/DialmuForm.h"

#include "shell/Dialog.h"
#include "store/Zustand.h"

QxDialmuForm::QxDialmuForm() : ui::Form("QxDialmuForm", ui::FormKind::Dialog) {
  setCaption("Quorvane Dialog mit Auswahl");
  setDesignClientSize(3915, 1800);
  setElastic(true);
  DialmuWahlOk.setDefault(true);
  DialmuWahlAbb.setCancel(true);
  OkFreigeben();

  for (ui::OptionButton& o : DialmuOption) o.onClick = [this] { OkFreigeben(); };
  DialmuWahlOk.onClick = [this] {
    // Indexes count from 0 and answers from 1, so the option at index 1 answers 2.
    for (auto it = DialmuOption.begin(); it != DialmuOption.end(); ++it) {
      if (it->value() && it->visible()) {
        Dialog().DialogErgebnis = Wert(it.index() + 1);
        unload();
        return;
      }
    }
  };
  DialmuWahlAbb.onClick = [this] {
    Dialog().DialogErgebnis = Wert(-1);
    unload();
  };
}

void QxDialmuForm::OkFreigeben() {
  bool gewaehlt = false;
  for (const ui::OptionButton& o : DialmuOption) gewaehlt |= o.value() && o.visible();
  DialmuWahlOk.setEnabled(gewaehlt);
}

void QxDialmuForm::onActivate() {
  DialogAmHauptfensterAusrichten(*this);
  // Checked again here because drivers hide or preselect options after construction.
  OkFreigeben();
}
