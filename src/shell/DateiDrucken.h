#pragma once
// The submenu Datei > "&Drucken" of the main window and the print services
// the shell plugs into the line printer module (protokoll/LinePrintModul.h).
#include <string>

struct Dateidialog;

// The command of one entry of "MenüDateiDrucken" by its Index:
//   0  "&Aktuelle Koordinaten": "Noch keine Koordinaten vorhanden !" when the
//      point store is empty, else the point store is printed;
//   10 "&Koordinatendatei", 11 "&Stapeldatei", 12 "&Protokolldatei",
//   20 "&Text-Datei": LptDateiDrucken with the index;
//   30 "&Druckdatei": a file chosen ("Datei zum Drucken") is handed to the
//      outside copy program `qxcopy` in the program folder, started without
//      waiting with the arguments (file, "lpt"); a missing program or a
//      failed start gets a German message.
// Other indexes do nothing. `dialog` is the main window's file-dialog control.
void DateiDruckenBefehl(int index, Dateidialog& dialog);

// The outside copy program of "&Druckdatei": the program folder + "/qxcopy".
std::string DruckdateiProgramm();

// Plugs the shell's parts into the line printer module's seams (the batch
// file's name proposed when a Stapeldatei is printed, the printer options
// window). Called at start-up.
void DruckDiensteInstallieren();
