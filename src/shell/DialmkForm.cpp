/*
 * Wires up the value-entry window. The constructor attaches the key and button handlers; OK first
 * checks the number fields, then puts texts and answer into the shared Dialog() state and unloads
 * the window, so the driver finds them there.
 */
#include "shell/DialmkForm.h"

#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

QxDialmkForm::QxDialmkForm() : ui::Form("QxDialmkForm", ui::FormKind::Dialog) {
  setCaption("Dialog mit Auswahl");
  setDesignClientSize(4005, 2805);
  setElastic(true);
  // Preselecting index 1 is what makes OK answer 2 when the driver hides both options.
  Dialmk_Option(1).setValue(true);
  Dialog_Wahlfeld2.setCancel(true);

  for (int i = 0; i < 3; ++i)
    Dialmk_Wert(i).onKeyDown = [this, i](int& taste, int) { WertTaste(i, taste); };
  Dialog_Wahlfeld1.onClick = [this] {
    // Checking runs to its end before the first slot is written, so a refused field leaves
    // DialogParameter and DialogErgebnis untouched.
    for (int i = 0; i < 3; ++i) {
      if (!Zahlfeld[static_cast<size_t>(i)] || !Dialmk_Wert(i).visible()) continue;
      // The label without its colon names the field: "fs", "Start bei".
      std::string name = BibTrimAlles(Wert(Dialmk_Meldung(i).caption()));
      while (!name.empty() && (name.back() == ':' || name.back() == ' ')) name.pop_back();
      if (!FormPflichtzahlAusFeld(Dialmk_Wert(i), name)) return;
    }
    auto& d = Dialog();
    for (int i = 0; i < 3; ++i) d.DialogParameter[i] = Wert(Dialmk_Wert(i).text());
    d.DialogErgebnis = Wert(Dialmk_Option(0).value() ? 1 : 2);
    unload();
  };
  Dialog_Wahlfeld2.onClick = [this] {
    Dialog().DialogErgebnis = Wert(-1);
    unload();
  };
}

// With a single value shown and no options, Enter in field 0 goes straight to OK.
void QxDialmkForm::WertTaste(int feld, int& taste) {
  if (taste != ui::key::Return) return;
  if (feld < 2 && Dialmk_Wert(feld + 1).visible())
    Dialmk_Wert(feld + 1).setFocus();
  else if (feld < 2 && Dialmk_Option(0).visible())
    Dialmk_Option(0).setFocus();
  else
    Dialog_Wahlfeld1.setFocus();
}

void QxDialmkForm::onActivate() { DialogAmHauptfensterAusrichten(*this); }
