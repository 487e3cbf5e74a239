/*
 * Lets the user pick a file to read and then one to write, and hands both names back through the
 * shared Dialog() state. onLoad copies mode, proposals, filters and extension out of that state
 * and presets the answer to -1. A successful input choice unlocks the output button, and a
 * successful output choice unlocks OK. Only OK turns the answer into 0, so closing the window by
 * any other way counts as a cancel.
 */
#include "shell/Dialog2DateinamenForm.h"

#include "shell/Dialog.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Utilitiesmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

namespace {
std::string Text(const Wert& w) { return BibTextAusWert(w); }
}  // namespace

QxDialog2DateinamenForm::QxDialog2DateinamenForm()
    : ui::Form("QxDialog2DateinamenForm", ui::FormKind::Dialog) {
  setCaption("Quorvane Dateinamen zum Lesen / Schreiben");
  setDesignClientSize(7440, 3180);
  setElastic(true);
  setKeyPreview(true);
  for (int i = 0; i < 2; ++i) Dialog2F_Dateiname(i).setBackColour(0xC0C0C0);
  Dialog2F_Datei(1).setEnabled(false);
  Dialog2F_Start(0).setEnabled(false);
  Dialog2F_Datei(0).onClick = [this] { EingabeWaehlen(); };
  Dialog2F_Datei(1).onClick = [this] { AusgabeWaehlen(); };
  // Both names must be in DialogParameter before unload, because the driver reads them from there
  // once the window has closed.
  Dialog2F_Start(0).onClick = [this] {
    DialogZustand& d = Dialog();
    d.DialogParameter[0] = Wert(eingabe);
    d.DialogParameter[1] = Wert(ausgabe);
    DateiVerzeichnisMerken(ausgabe);
    d.DialogErgebnis = Wert(0);
    unload();
  };
  Dialog2F_Start(1).onClick = [this] { Abbrechen(); };
}

void QxDialog2DateinamenForm::onLoad() {
  DateiVerzeichnisVorgeben(Dialog2F_CommonDialog);
  DialogZustand& d = Dialog();
  // The mode a driver hands over: a number, or a text that is a whole
  // number; anything else is no mode (0).
  modus = d.DialogWert.istZahl()
              ? static_cast<int>(d.DialogWert.zahl())
              : static_cast<int>(BibGanzzahlAusText(Text(d.DialogWert)).value_or(0));
  // Slots 0 and 1 are overwritten with the answer on OK, so the proposals are kept in members of
  // the window.
  eingabeVorschlag = Text(d.DialogParameter[0]);
  ausgabeVorschlag = Text(d.DialogParameter[1]);
  eingabeFilter = Text(d.DialogParameter[2]);
  ausgabeFilter = Text(d.DialogParameter[3]);
  ausgabeErweiterung = Text(d.DialogParameter[4]);
  d.DialogErgebnis = Wert(-1);
}

void QxDialog2DateinamenForm::onActivate() { DialogLinkeHaelfteAusrichten(*this); }

void QxDialog2DateinamenForm::onKeyDown(int& keyCode, int shift) {
  (void)shift;
  if (keyCode == ui::key::Escape) Abbrechen();
}

void QxDialog2DateinamenForm::onMouseDown(int button, int shift, double x, double y) {
  (void)shift, (void)x, (void)y;
  if (button == ui::kRightButton) Abbrechen();
}

void QxDialog2DateinamenForm::EingabeWaehlen() {
  const std::optional<int> r = DateiAuswaehlen(Dialog2F_CommonDialog, "Datei lesen",
                                               eingabeVorschlag, eingabeFilter, eingabe, "r");
  // A result of 0 unlocks the output button; the label below is refreshed even without one and
  // then shows whatever eingabe holds.
  if (r && *r == 0) {
    Dialog2F_Datei(1).setEnabled(true);
    DateiVerzeichnisMerken(eingabe);
  }
  Dialog2F_Dateiname(0).setCaption(DialogDateinameKuerzen(eingabe));
  if (Dialog2F_Datei(1).enabled())
    Dialog2F_Datei(1).setFocus();
  else if (Dialog2F_Start(0).enabled())
    Dialog2F_Start(0).setFocus();
}

void QxDialog2DateinamenForm::AusgabeWaehlen() {
  std::string vorschlag;
  // Modes 1 and 2 build the proposal from the chosen input: "messung.dat" with the extension "txt"
  // gives "messung.txt", so the extension is expected without its dot. In other modes the proposal
  // stays empty.
  if (modus == 1 || modus == 2) {
    std::string laufwerk, verzeichnis, name, erweiterung;
    UtilPfadZerlegen(eingabe, laufwerk, verzeichnis, name, erweiterung);
    vorschlag = name + "." + ausgabeErweiterung;
  }
  const std::optional<int> r = DateiAuswaehlen(Dialog2F_CommonDialog, "Datei schreiben", vorschlag,
                                               ausgabeFilter, ausgabe, "w");
  // No result or a negative one leaves the label and OK as they were. A positive one still updates
  // the label but does not enable OK.
  if (!r || *r < 0) return;
  Dialog2F_Dateiname(1).setCaption(DialogDateinameKuerzen(ausgabe));
  if (*r == 0) {
    Dialog2F_Start(0).setEnabled(true);
    Dialog2F_Start(0).setFocus();
  }
}

void QxDialog2DateinamenForm::Abbrechen() {
  Dialog().DialogErgebnis = Wert(-1);
  unload();
}
