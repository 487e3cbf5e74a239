#include "shell/DialmkForm.h"

#include "shell/Dialog.h"
#include "store/Zustand.h"
#include "ui/Events.h"

QxDialmkForm::QxDialmkForm() : ui::Form("QxDialmkForm", ui::FormKind::Dialog) {
  setCaption("Dialog mit Auswahl");
  setDesignClientSize(4005, 2805);
  setElastic(true);
  const int links[3] = {90, 1410, 2730};
  for (int i = 0; i < 3; ++i) {
    auto& m = add<ui::Label>("Dialmk_Meldung", i);
    m.move(links[i], 45, i == 2 ? 1245 : 1215, 615);
    m.setCaption("Wert:");
  }
  for (int i = 0; i < 3; ++i) {
    auto& w = add<ui::TextBox>("Dialmk_Wert", i);
    w.move(links[i], 645, 1215, 375);
    w.setText("Text1");
    w.setTabIndex(i);
    w.onKeyDown = [this, i](int& taste, int) { WertTaste(i, taste); };
  }
  auto& o0 = add<ui::OptionButton>("Dialmk_Option", 0);
  o0.move(90, 1245, 2775, 375);
  o0.setCaption("Mit Einzelpunkten");
  o0.setTabIndex(3);
  auto& o1 = add<ui::OptionButton>("Dialmk_Option", 1);
  o1.move(90, 1725, 2775, 375);
  o1.setCaption("Ohne Einzelpunkte");
  o1.setTabIndex(4);
  o1.setValue(true);
  auto& ok = add<ui::Button>("Dialog_Wahlfeld1");
  ok.move(120, 2325, 1695, 330);
  ok.setCaption("OK");
  ok.setTabIndex(5);
  auto& abb = add<ui::Button>("Dialog_Wahlfeld2");
  abb.move(2010, 2325, 1695, 330);
  abb.setCaption("- Abbruch -");
  abb.setTabIndex(7);
  abb.setCancel(true);

  ok.onClick = [this] {
    auto& d = Dialog();
    for (int i = 0; i < 3; ++i) d.DialogParameter[i] = Wert(Dialmk_Wert(i).text());
    d.DialogErgebnis = Wert(Dialmk_Option(0).value() ? 1 : 2);
    unload();
  };
  abb.onClick = [this] {
    Dialog().DialogErgebnis = Wert(-1);
    unload();
  };
}

void QxDialmkForm::WertTaste(int feld, int& taste) {
  if (taste != ui::key::Return) return;
  if (feld < 2 && Dialmk_Wert(feld + 1).visible())
    Dialmk_Wert(feld + 1).setFocus();
  else if (feld < 2 && Dialmk_Option(0).visible())
    Dialmk_Option(0).setFocus();
  else
    Dialog_Wahlfeld1().setFocus();
}

void QxDialmkForm::onActivate() { DialogAmHauptfensterAusrichten(*this); }
