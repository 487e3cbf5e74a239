#include "shell/tools/DialxcForm.h"

#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Zustand.h"

QxDialxcForm::QxDialxcForm() : ui::Form("QxDialxcForm", ui::FormKind::Dialog) {
  setCaption("Quorvane Koordinatenoffset / -tausch");
  setDesignClientSize(5000, 5400);
  setElastic(true);
  Dialog_Wahlfeld1.setDefault(true);
  Dialog_Wahlfeld2.setCancel(true);
  Dialog_Wahlfeld1.onClick = [this] {
    // Each offset a number as a whole; an empty box is no offset (0). A
    // text that is no number is refused naming its box, which keeps it and
    // gets the focus: nothing is answered, the window stays.
    double versatz[3] = {0, 0, 0};
    if (!FormZahlAusFeld(Dialxc_RWOffset, "Offset Rechtswert", versatz[0]) ||
        !FormZahlAusFeld(Dialxc_HWOffset, "Offset Hochwert", versatz[1]) ||
        !FormZahlAusFeld(Dialxc_HOOffset, "Offset Höhe", versatz[2]))
      return;
    auto& d = Dialog();
    d.VersatzWert1 = Wert(versatz[0]);
    d.VersatzWert2 = Wert(versatz[1]);
    d.VersatzWert3 = Wert(versatz[2]);
    d.DialogErgebnisse[0] = Dialxc_RWNeg.value() == 1 ? 1 : 0;
    d.DialogErgebnisse[1] = Dialxc_HWNeg.value() == 1 ? 1 : 0;
    d.DialogErgebnisse[2] = Dialxc_HONeg.value() == 1 ? 1 : 0;
    int code = 0;
    for (int i = 0; i < 3; ++i)
      if (Dialxc_Option(i).value()) code = i + 1;
    d.DialogErgebnisse[3] = code;
    d.DialogErgebnis = Wert(1);
    unload();
  };
  Dialog_Wahlfeld2.onClick = [this] {
    Dialog().DialogErgebnis = Wert(-1);
    unload();
  };
}

void QxDialxcForm::onActivate() { DialogLinkeHaelfteAusrichten(*this); }
