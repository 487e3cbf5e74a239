#include "shell/DialogForm.h"

#include "shell/Dialog.h"
#include "store/Zustand.h"

QxDialogForm::QxDialogForm() : ui::Form("QxDialogForm", ui::FormKind::Dialog) {
  setCaption("Quorvane");
  setBorderStyle(ui::BorderStyle::Fixed);
  setMinMaxButtons(false, false);
  setDesignClientSize(5670, 1785);

  Image1.move(270, 45, 480, 480);
  Image1.setImage("Ausruf");
  Dialog_Meldung3.move(1260, 225, 2805, 240);
  Dialog_Meldung3.setCaption("Datei schon vorhanden:");
  Dialog_Meldung2.move(180, 765, 5355, 465);
  Dialog_Wahlfeld1.move(90, 1350, 1695, 330);
  Dialog_Wahlfeld1.setCaption("Anhängen");
  Dialog_Wahlfeld1.setTabIndex(4);
  Dialog_Wahlfeld1.setDefault(true);
  Dialog_Wahlfeld2.move(1965, 1350, 1695, 330);
  Dialog_Wahlfeld2.setCaption("Überschreiben");
  Dialog_Wahlfeld2.setTabIndex(3);
  Dialog_Wahlfeld3.move(3885, 1350, 1695, 330);
  Dialog_Wahlfeld3.setCaption("- Abbruch -");
  Dialog_Wahlfeld3.setTabIndex(2);
  Dialog_Wahlfeld3.setCancel(true);

  Dialog_Wahlfeld1.onClick = [this] { Antworten(0); };
  Dialog_Wahlfeld2.onClick = [this] { Antworten(1); };
  Dialog_Wahlfeld3.onClick = [this] { Antworten(-1); };
}

void QxDialogForm::Antworten(int antwort) {
  Dialog().DialogErgebnis = Wert(antwort);
  unload();
}

void QxDialogForm::onActivate() {
  double links = Mdi().MDIBreite / 2 - width() / 2.0;
  double oben = Mdi().MDIHoehe / 2 - height() / 2.0;
  if (links > 0) setLeft(static_cast<int>(links));
  if (oben > 0) setTop(static_cast<int>(oben));
  if (Dialog_Wahlfeld1.visible())
    Dialog_Wahlfeld1.setFocus();
  else if (Dialog_Wahlfeld2.visible())
    Dialog_Wahlfeld2.setFocus();
  else
    Dialog_Wahlfeld3.setFocus();
}
