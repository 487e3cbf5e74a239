/*
 * Collects up to three file names through one chooser and returns them together in the shared
 * Dialog() state. onLoad unpacks caption, mode and five slots per file into dateien; each file
 * button then works on its own entry, and Bestaetigen writes the names back once no output
 * coincides with another file. The answer stays -1 from loading until that check has passed, so a
 * window closed in another way reads as cancelled.
 */
#include "shell/Dialog3DateinamenForm.h"

#include <algorithm>

#include "shell/Dialog.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Utilitiesmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

namespace {
std::string Text(const Wert& w) { return BibTextAusWert(w); }
}  // namespace

QxDialog3DateinamenForm::QxDialog3DateinamenForm()
    : ui::Form("QxDialog3DateinamenForm", ui::FormKind::Dialog) {
  setCaption("Quorvane Dateinamen zum Lesen / Schreiben");
  setDesignClientSize(7440, 3480);
  setElastic(true);
  setKeyPreview(true);
  Dialog3F_Start(0).setEnabled(false);
  // i is captured by value because the loop variable no longer exists when a button is clicked.
  for (int i = 0; i < 3; ++i) Dialog3F_Datei(i).onClick = [this, i] { DateiWaehlen(i); };
  Dialog3F_Start(0).onClick = [this] { Bestaetigen(); };
  Dialog3F_Start(1).onClick = [this] { Abbrechen(); };
}

void QxDialog3DateinamenForm::onLoad() {
  DialogZustand& d = Dialog();
  // The code a driver hands over: a number, or a text that is a whole
  // number; anything else is no code (0).
  modus = d.DialogWert.istZahl()
              ? static_cast<int>(d.DialogWert.zahl())
              : static_cast<int>(BibGanzzahlAusText(Text(d.DialogWert)).value_or(0));
  setCaption(Text(d.DialogParameter[0]));
  for (int k = 0; k < 3; ++k) {
    // Slot 0 is the caption, so the files start at slots 1, 6 and 11. The entry is filled by
    // position: the slot order must match the member order of Datei.
    const int s = 1 + 5 * k;
    dateien[k] = {Text(d.DialogParameter[s]), Text(d.DialogParameter[s + 1]),
                  Text(d.DialogParameter[s + 2]), Text(d.DialogParameter[s + 3]),
                  Text(d.DialogParameter[s + 4])};
    Dialog3F_Datei(k).setCaption(dateien[k].beschriftung);
  }
  Dialog3F_Datei(0).setVisible(true);
  // The tens digit decides how many buttons show: 12 leaves only the first, 22 adds the second, 33
  // shows all three.
  Dialog3F_Datei(1).setVisible(modus >= 20 && modus <= 39);
  Dialog3F_Datei(2).setVisible(modus >= 30 && modus <= 39);
  UtilPfadVerzeichnis(dateien[0].name, Dialog3F_CommonDialog.startverzeichnis);
  // The names handed over already count as an answer here, so OK needs no prior choice. The
  // division drops the unit digit: 32 / 10 = 3 labels are filled.
  if (modus == 12 || modus == 22 || modus == 32) {
    const int n = modus / 10;
    for (int k = 0; k < n; ++k) Dialog3F_Dateiname(k).setCaption(dateien[k].name);
    Dialog3F_Start(0).setCaption("O.K.");
    Dialog3F_Start(0).setEnabled(true);
  }
  d.DialogErgebnis = Wert(-1);
}

void QxDialog3DateinamenForm::onActivate() { DialogLinkeHaelfteAusrichten(*this); }

void QxDialog3DateinamenForm::onKeyDown(int& keyCode, int shift) {
  (void)shift;
  if (keyCode == ui::key::Escape) Abbrechen();
}

void QxDialog3DateinamenForm::onMouseDown(int button, int shift, double x, double y) {
  (void)shift, (void)x, (void)y;
  if (button == ui::kRightButton) Abbrechen();
}

void QxDialog3DateinamenForm::DateiWaehlen(int i) {
  // A reference, so the name the chooser works on is the one Bestaetigen later checks and returns.
  Datei& f = dateien[i];
  const std::optional<int> r = DateiAuswaehlen(Dialog3F_CommonDialog, f.beschriftung, f.vorschlag,
                                               f.filter, f.name, f.modus);
  if (!r || *r != 0) return;
  if (i == 1 && modus != 32 && dateien[1].name == dateien[0].name) {
    DialogMeldungFehler("Dateinamen sind gleich:\r" + dateien[0].name + "\r" + dateien[1].name);
    return;
  }
  Dialog3F_Dateiname(i).setCaption(DialogDateinameKuerzen(f.name));
  UtilPfadVerzeichnis(f.name, Dialog3F_CommonDialog.startverzeichnis);
  if (i == 1 && modus >= 30 && modus <= 39) Dialog3F_Datei(2).setVisible(true);
  // Mode 33 loads with OK disabled; it becomes usable here, with the third file.
  if (i == 2) Dialog3F_Start(0).setEnabled(true);
  if (i < 2 && Dialog3F_Datei(i + 1).visible())
    Dialog3F_Datei(i + 1).setFocus();
  else
    Dialog3F_Start(0).setFocus();
}

void QxDialog3DateinamenForm::Bestaetigen() {
  // No file to be written may be the same file as another named one
  // (a chosen output would otherwise delete an input).
  const int n = std::clamp(modus / 10, 1, 3);
  // n keeps the entries beyond the mode's file count out of the comparison; the clamp keeps the
  // index inside dateien, so mode 0 gives 1.
  for (int i = 0; i < n; ++i) {
    // Two files that are only read may coincide; a pair matters as soon as one of them is written.
    if (BibKlein(dateien[i].modus) != "w") continue;
    for (int j = 0; j < n; ++j) {
      if (j == i || !DateiGleicheDatei(dateien[i].name, dateien[j].name)) continue;
      // Sorted so that the message lists the names in window order, whichever of the two is the
      // output.
      const int a = std::min(i, j), b = std::max(i, j);
      DialogMeldungFehler("Dateinamen sind gleich:\r" + dateien[a].name + "\r" + dateien[b].name);
      return;
    }
  }
  DialogZustand& d = Dialog();
  // This reuses slot 0, which held the caption on the way in; the answer layout is one slot per
  // file, not five.
  for (int k = 0; k < 3; ++k) d.DialogParameter[k] = Wert(dateien[k].name);
  d.DialogErgebnis = Wert(0);
  unload();
}

void QxDialog3DateinamenForm::Abbrechen() {
  Dialog().DialogErgebnis = Wert(-1);
  unload();
}
