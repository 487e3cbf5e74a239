#include "shell/tools/DialxcForm.h"

#include "shell/Dialog.h"
#include "store/Bibliotheksmodul.h"
#include "store/Zustand.h"

QxDialxcForm::QxDialxcForm() : ui::Form("QxDialxcForm", ui::FormKind::Dialog) {
  setCaption("Quorvane Koordinatenoffset / -tausch");
  setDesignClientSize(5000, 5400);
  setElastic(true);
  Dialog_Wahlfeld1.setDefault(true);
  Dialog_Wahlfeld2.setCancel(true);
  Dialog_Wahlfeld1.onClick = [this] {
    auto& d = Dialog();
    d.VersatzWert1 = Wert(BibWertAusText(Dialxc_RWOffset.text()));
    d.VersatzWert2 = Wert(BibWertAusText(Dialxc_HWOffset.text()));
    d.VersatzWert3 = Wert(BibWertAusText(Dialxc_HOOffset.text()));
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
