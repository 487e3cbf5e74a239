// Bearbeiten > swap and offset of all coordinates.
#include "shell/Dialog.h"
#include "shell/tools/DialxcForm.h"
#include "shell/tools/Werkzeuge.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"
#include "ui/Form.h"

int DialogKoordinatenOffsetTauschAbfragen(int index, double& offsetRechts, double& offsetHoch,
                                          double& offsetHoehe, int& negRechts, int& negHoch,
                                          int& negHoehe, int& tausch) {
  auto& d = Dialog();
  // The answer starts as -1, so a window that closes without storing another result counts as
  // cancelled.
  d.DialogErgebnis = Wert(-1);
  auto f = ui::load<QxDialxcForm>();
  f->setCaption(index == 0   ? "Quorvane Koordinaten tauschen"
                : index == 1 ? "Quorvane Koordinatenoffset"
                             : "Quorvane Koordinatenoffset / -tausch");
  const bool nurTausch = index == 0;
  for (ui::CheckBox* c : {&f->Dialxc_RWNeg, &f->Dialxc_HWNeg, &f->Dialxc_HONeg})
    c->setEnabled(!nurTausch);
  for (ui::TextBox* t : {&f->Dialxc_RWOffset, &f->Dialxc_HWOffset, &f->Dialxc_HOOffset}) {
    // The form creates these boxes with the text "Text1", which is no number and would be refused
    // on OK. An empty box reads as 0, and the locked boxes of a pure swap show that 0.
    t->setText(nurTausch ? "0" : "");
    t->setEnabled(!nurTausch);
  }
  for (int i = 0; i < 4; ++i) {
    f->Dialxc_Option(i).setVisible(true);
    f->Dialxc_Option(i).setEnabled(index != 1);
  }
  // Option 3 answers exchange code 0. For index 1 the options are locked, so this preset is what
  // the window returns.
  f->Dialxc_Option(3).setValue(true);
  f->showModal();
  // The window answers numbers only (an offset refused keeps it open).
  offsetRechts = d.VersatzWert1.zahl();
  offsetHoch = d.VersatzWert2.zahl();
  offsetHoehe = d.VersatzWert3.zahl();
  negRechts = static_cast<int>(d.DialogErgebnisse[0].zahl());
  negHoch = static_cast<int>(d.DialogErgebnisse[1].zahl());
  negHoehe = static_cast<int>(d.DialogErgebnisse[2].zahl());
  tausch = static_cast<int>(d.DialogErgebnisse[3].zahl());
  // After a cancel the seven outputs hold whatever the slots held before, so a caller must test
  // this result before using them.
  return static_cast<int>(d.DialogErgebnis.zahl());
}

void MenüBearbeitenTauschenClick(int index) {
  if (index < 0 || index > 2) return;
  double dR = 0.0, dH = 0.0, dZ = 0.0;
  int nR = 0, nH = 0, nZ = 0, tausch = 0;
  if (DialogKoordinatenOffsetTauschAbfragen(index, dR, dH, dZ, nR, nH, nZ, tausch) < 0) return;
  if (tausch == 2 || tausch == 3) {
    // A point without height would get 0.0 as Hochwert or Rechtswert.
    const Koordinatenspeicher& kor = Kor();
    // A height of exactly 0.0 stands for "no height", so a point that really lies at 0 is counted
    // as well.
    int ohne = 0;
    for (int k = 0; k < kor.KorAnzahl(); ++k)
      if (kor.KorHoehe(k) == 0.0) ++ohne;
    if (ohne > 0 &&
        DialogFrageJaNein(DialogZahlMitVorzeichenstelle(ohne) +
                          (ohne == 1 ? " Punkt hat keine Höhe." : " Punkte haben keine Höhe.") +
                          "\rDer getauschte Wert wird dort 0.\rTrotzdem tauschen ?") != kMeldungJa)
      return;
  }
  const int n = KorTauschenVerschieben(dR, dH, dZ, nR, nH, nZ, tausch);
  Meldung(DialogZahlMitVorzeichenstelle(n) + " Koordinaten bearbeitet");
}
