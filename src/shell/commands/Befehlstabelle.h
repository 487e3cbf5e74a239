#pragma once
// The command table of the main window: what every computation, editing and
// viewing command of the menus and the tool bar does (which window it opens,
// which mode it hands over first, whether the batch file is prepared first).
//
// The windows are registered here by the subsystems that build them (by the
// window's name, "QxPolarForm"), so the table needs no change when a window
// is added. A command whose window is not registered yet does nothing.
#include <functional>
#include <string>
#include <vector>

#include "ui/Form.h"

class QxarvoMDIForm;

// Registers a window: `laden` loads it (creating it when it is not loaded,
// which runs its load handler) and returns it; the command then writes its
// hand-over (DialogWert, Tag) and shows it.
void BefehlFensterRegistrieren(const std::string& name, std::function<ui::Form&()> laden);
template <class W>
void BefehlFensterRegistrieren(const std::string& name) {
  BefehlFensterRegistrieren(name, []() -> ui::Form& { return *ui::load<W>(); });
}
bool BefehlFensterRegistriert(const std::string& name);
// The names of the registered windows, in alphabetical order.
std::vector<std::string> BefehlFensterNamen();
// Forgets every registration (tests).
void BefehlFensterZuruecksetzen();

// Opens a registered window: load, then `uebergabe` on it (may be empty),
// then show it inside the main window with the focus (an open window is only
// brought to the front). false when the window is not registered.
bool BefehlFensterOeffnen(const std::string& name,
                          const std::function<void(ui::Form&)>& uebergabe = {});

// A computation command: nothing when the window is not registered; else the
// batch preparation (StapeldateiFestlegen with the main window's file-dialog
// control); a negative result ends the command unchanged; then the
// hand-over (may be empty), then the window opens.
void Rechenbefehl(QxarvoMDIForm& haupt, const std::string& fenster,
                  const std::function<void()>& uebergabe = {});

// Installs the command table's registry as the window service of the batch
// run (StapelFensterDienstSetzen, batch/StapelLauf.h): a module's window is
// shown through BefehlFensterOeffnen; a window not registered is not shown.
void BefehlStapelDienstInstallieren();

// "&Stapelbearbeitung": the batch file chosen in mode "r" (starting from
// StapeldateinameVorgabe) is run (StapelStarten); nothing when the chooser
// is cancelled.
void BefehlStapelbearbeitung(QxarvoMDIForm& haupt);

// Binds the Click handlers of the main window's menu entries and tool-bar
// buttons (called by the main window's constructor).
void BefehleVerbinden(QxarvoMDIForm& haupt);

// Starts the text editor (Einstellungen().TextEditor) on a file, maximised,
// without waiting; the name is the one argument (none when it is empty). A
// failed start is reported in a message that names the option setting the
// editor (Optionen > Dateinamen > Texteditor).
void TexteditorStarten(const std::string& datei);
