/*
 * Dispatches print commands by index: most go on to LptDateiDrucken, while 30 passes a chosen file
 * to an external copy program. The installer at the end supplies the print module with the batch
 * file name and the options window.
 */
#include "shell/DateiDrucken.h"

#include <filesystem>
#include <vector>

#include "batch/Stapelmodul.h"
#include "protokoll/LinePrintModul.h"
#include "shell/LineprOptionsForm.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/Meldung.h"
#include "store/Programmordner.h"
#include "store/Zustand.h"
#include "ui/Backend.h"

namespace {

// "&Druckdatei": no copy is made; the chosen file itself goes to the copy
// program, as one argument whatever blanks it holds.
void DruckdateiUebergeben(Dateidialog& dialog) {
  DateiVerzeichnisVorgeben(dialog);
  std::string name;
  const std::optional<int> r =
      DateiAuswaehlen(dialog, "Datei zum Drucken", "", "Alle Dateien |*.*", name, "r");
  // An empty result and a nonzero code both end the command without a message.
  if (!r || *r != 0) return;
  DateiVerzeichnisMerken(name);
  const std::string programm = DruckdateiProgramm();
  std::error_code ec;
  // With the error_code overload a failed lookup yields false instead of throwing, so a missing
  // program and a directory of that name both end in the message.
  if (!std::filesystem::is_regular_file(programm, ec)) {
    Meldung("Das Druckprogramm ist nicht vorhanden:\r" + programm, MeldungsKnoepfe::OK,
            MeldungsSymbol::Ausruf);
    return;
  }
  std::string fehler;
  if (!ui::startProgram(programm, {name, "lpt"}, ui::ProgramWindow::Maximized, fehler))
    Meldung("Das Druckprogramm konnte nicht gestartet werden:\r" + fehler, MeldungsKnoepfe::OK,
            MeldungsSymbol::Ausruf);
}

}  // namespace

std::string DruckdateiProgramm() { return (Programmordner() / "qxcopy").string(); }

void DateiDruckenBefehl(int index, Dateidialog& dialog) {
  switch (index) {
    case 0:
      // Only index 0 needs points in the store; the other indices skip this check.
      if (Kor().KorAnzahl() <= 0) {
        Meldung("Noch keine Koordinaten vorhanden !");
        return;
      }
      LptDateiDrucken(0, dialog);
      return;
    case 10:
    case 11:
    case 12:
    case 20: LptDateiDrucken(index, dialog); return;
    case 30: DruckdateiUebergeben(dialog); return;
    default: return;
  }
}

void DruckDiensteInstallieren() {
  // The name is read at each call, so a later change of Stapeldateiname is seen.
  LptStapeldateinameDienstSetzen([] { return Stapel().Stapeldateiname; });
  LptOptionenFensterInstallieren();
}
