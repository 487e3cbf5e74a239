/*
 * Shows a short question and turns the clicked button into a number in the shared Dialog() state.
 * All three buttons go through Antworten, which stores the answer before unloading, so a driver
 * can read it afterwards.
 */
#include "shell/DialogForm.h"

#include "shell/Dialog.h"
#include "store/Zustand.h"

QxDialogForm::QxDialogForm() : ui::Form("QxDialogForm", ui::FormKind::Dialog) {
  setCaption("Quorvane");
  setBorderStyle(ui::BorderStyle::Fixed);
  setMinMaxButtons(false, false);
  setDesignClientSize(5670, 1785);

  Image1.setImage("Ausruf");
  Dialog_Wahlfeld1.setDefault(true);
  Dialog_Wahlfeld3.setCancel(true);

  Dialog_Wahlfeld1.onClick = [this] { Antworten(0); };
  Dialog_Wahlfeld2.onClick = [this] { Antworten(1); };
  Dialog_Wahlfeld3.onClick = [this] { Antworten(-1); };
}

void QxDialogForm::Antworten(int antwort) {
  beantwortet = true;
  Dialog().DialogErgebnis = Wert(antwort);
  unload();
}

void QxDialogForm::onActivate() {
  // With a stored width of 12000 and a window 5700 wide, left becomes 6000 - 2850 = 3150.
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
