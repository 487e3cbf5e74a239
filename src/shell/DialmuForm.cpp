#include "shell/DialmuForm.h"

#include "shell/Dialog.h"
#include "store/Zustand.h"

QxDialmuForm::QxDialmuForm() : ui::Form("QxDialmuForm", ui::FormKind::Dialog) {
  setCaption("Quorvane Dialog mit Auswahl");
  setDesignClientSize(3915, 1800);
  setElastic(true);
  const int links[3] = {225, 210, 210};
  const int oben[3] = {45, 525, 1005};
  for (int i = 0; i < 3; ++i) {
    auto& o = add<ui::OptionButton>("DialmuOption", i);
    o.move(links[i], oben[i], 3615, 375);
    o.setCaption("Option " + std::to_string(i + 1));
    o.setTabIndex(i + 1);
    o.onClick = [this] { OkFreigeben(); };
  }
  auto& ok = add<ui::Button>("DialmuWahlOk");
  ok.move(90, 1410, 1695, 330);
  ok.setCaption("OK");
  ok.setTabIndex(4);
  ok.setDefault(true);
  auto& abb = add<ui::Button>("DialmuWahlAbb");
  abb.move(2010, 1410, 1695, 330);
  abb.setCaption("- Abbruch -");
  abb.setTabIndex(5);
  abb.setCancel(true);
  OkFreigeben();

  ok.onClick = [this] {
    for (int i = 0; i < 3; ++i) {
      if (DialmuOption(i).value() && DialmuOption(i).visible()) {
        Dialog().DialogErgebnis = Wert(i + 1);
        unload();
        return;
      }
    }
  };
  abb.onClick = [this] {
    Dialog().DialogErgebnis = Wert(-1);
    unload();
  };
}

void QxDialmuForm::OkFreigeben() {
  bool gewaehlt = false;
  for (int i = 0; i < 3; ++i) gewaehlt |= DialmuOption(i).value() && DialmuOption(i).visible();
  DialmuWahlOk().setEnabled(gewaehlt);
}

void QxDialmuForm::onActivate() {
  DialogAmHauptfensterAusrichten(*this);
  OkFreigeben();
}
