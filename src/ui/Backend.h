#pragma once
// The back end: the one interface through which the layer reaches the
// platform (a renderer and its services), and the program's services built
// on it.
//
// There is always exactly one back end. The default is the headless back end
// (ui/Headless.h), used by tests and by automation; the Qt front end installs
// its own with installBackend(). Installing a back end also connects the
// store's message seam (Meldung, MeldungsDienstSetzen) to the layer's message
// box, the store's clock (Jetzt, UhrSetzen) to the back end's clock, and the
// store's event pass of long readers (UtilEreignisDienstSetzen) to
// pumpDuringWork().
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protokoll/Druckgeraet.h"
#include "store/Meldung.h"

namespace ui {

class Form;
class Picture;
class SerialPort;
class Timer;
struct Drawing;

// --- requests of the services ---------------------------------------------

// Input box: prompt (CR line breaks), title, default text.
struct InputRequest {
  std::string prompt;
  std::string title = "Quorvane";
  std::string defaultText;
};

// Flags of the file choosers (the common dialog's flag values; the windows
// pass their sums, e.g. 4100 = FileMustExist + HideReadOnly for reading,
// 2054 = PathMustExist + HideReadOnly + OverwritePrompt for writing, 2052
// for appending).
namespace fileflag {
inline constexpr long ReadOnly = 0x1;
inline constexpr long OverwritePrompt = 0x2;
inline constexpr long HideReadOnly = 0x4;
inline constexpr long NoChangeDir = 0x8;
inline constexpr long AllowMultiSelect = 0x200;
inline constexpr long PathMustExist = 0x800;
inline constexpr long FileMustExist = 0x1000;
inline constexpr long CreatePrompt = 0x2000;
inline constexpr long Explorer = 0x80000;
}  // namespace fileflag

// File chooser. `filter` is "Beschreibung|*.kor|Alle Dateien|*.*" (pairs of
// description and patterns, patterns separated by ";"); `filterIndex` counts
// the pairs from 1. Save = the save chooser (also for appending).
struct FileRequest {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  std::string title;
  std::string initialDir;
  std::string fileName;  // default name shown
  std::string filter;
  int filterIndex = 1;
  long flags = 0;
};
// The user's choice: cancelled, or one name (several with AllowMultiSelect),
// each a full path with "/".
struct FileChoice {
  bool cancelled = true;
  std::vector<std::string> files;
};

// Printer dialog: the common dialog's flags (323: return a device, print
// set-up, page numbers, selection).
struct PrinterRequest {
  long flags = 0;
};

// Window style for a started program.
enum class ProgramWindow { Normal = 1, Minimized = 2, Maximized = 3, Hidden = 0 };

// --- the back-end interface -------------------------------------------------

class Backend {
 public:
  virtual ~Backend();

  // Form life, for a renderer to create, show, hide and drop its widgets.
  // A renderer enumerates the form's controls in formLoaded and registers a
  // Form::addObserver there.
  virtual void formLoaded(Form& f) { (void)f; }
  virtual void formShown(Form& f) { (void)f; }
  virtual void formHidden(Form& f) { (void)f; }
  virtual void formUnloaded(Form& f) { (void)f; }
  virtual void formActivated(Form& f) { (void)f; }

  // Runs a modal dialog: returns when `f` is no longer visible (unloaded or
  // hidden). The Qt back end runs a nested event loop; the headless back end
  // runs the test's scripted action for the dialog.
  virtual void runModal(Form& f) = 0;

  // Message box; returns 1 OK, 2 Abbrechen (also Esc or close where the set
  // has a cancel), 6 Ja, 7 Nein.
  virtual int messageBox(const MeldungsAufruf& m) = 0;
  // Input box; no value when cancelled (distinct from an empty entry).
  virtual std::optional<std::string> inputBox(const InputRequest& r) = 0;
  virtual FileChoice chooseFile(const FileRequest& r) = 0;
  // Printer dialog: the chosen printer as a print device (a printer, or a
  // PDF file when the user prints to a file), null when cancelled.
  virtual std::shared_ptr<Druckgeraet> choosePrinter(const PrinterRequest& r) = 0;
  // Font dialog preset from `r`; true when chosen (`r` holds the choice),
  // false when cancelled (`r` unchanged).
  virtual bool chooseFont(Schriftdialog& r) = 0;
  virtual void beep() = 0;
  // Busy (hourglass) pointer on or off.
  virtual void setBusy(bool busy) = 0;
  // Handles pending platform events (long work calls it through doEvents).
  virtual void processEvents() = 0;
  // Starts a program with an argument vector, without a shell and without
  // waiting. Returns true when started; else false and a German message.
  virtual bool startProgram(const std::string& program, const std::vector<std::string>& args,
                            ProgramWindow window, std::string& fehler) = 0;
  // The clock (local wall time).
  virtual std::chrono::system_clock::time_point now() { return std::chrono::system_clock::now(); }

  // Timers (ui::Timer): start ticking `t` every t.interval() milliseconds,
  // the first Tick one interval from now (a running timer starts afresh);
  // stop it. The back end calls t.fireTick() for each Tick. Stopping a timer
  // the back end does not run does nothing.
  virtual void timerStart(Timer& t) = 0;
  virtual void timerStop(Timer& t) = 0;

  // The clipboard. Each setter replaces what the clipboard held; clear
  // empties it. clipboardText() is "" unless text is on it.
  virtual void clipboardClear() = 0;
  virtual void clipboardSetText(const std::string& text) = 0;
  virtual void clipboardSetDrawing(const Drawing& d) = 0;
  virtual std::string clipboardText() = 0;

  // A serial port (ui/Serial.h) when no platform factory is installed. The
  // default port opens nothing: every open gives a German message naming
  // the device.
  virtual std::unique_ptr<SerialPort> createSerialPort();
};

// Installs a back end (replacing the previous one) and connects the store's
// message and clock seams and the line printer module's printer and font
// dialogs to it. Forms stay loaded.
void installBackend(std::shared_ptr<Backend> b);
// The installed back end; a headless back end is installed on first use
// when none is.
Backend& backend();

// --- services (what the windows call) ---------------------------------------

// Message box through the back end (blocks until answered); the store's
// Meldung() arrives here too once a back end is installed.
int messageBox(const std::string& text, MeldungsKnoepfe knoepfe = MeldungsKnoepfe::OK,
               MeldungsSymbol symbol = MeldungsSymbol::Keins,
               const std::string& titel = "Quorvane");
// Input box; no value = cancelled.
std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                    const std::string& defaultText = {});
FileChoice chooseFile(const FileRequest& r);
std::shared_ptr<Druckgeraet> choosePrinter(const PrinterRequest& r);
bool chooseFont(Schriftdialog& r);
void beep();
// Starts a program with an argument vector (never through a shell).
bool startProgram(const std::string& program, const std::vector<std::string>& args,
                  ProgramWindow window, std::string& fehler);
std::chrono::system_clock::time_point now();

// The clipboard: empty it, put a text on it, put a picture's kept drawing on
// it (everything drawn except its overlay), read the text on it.
void clipboardClear();
void clipboardSetText(const std::string& text);
void clipboardSetPicture(const Picture& p);
std::string clipboardText();

// Handles pending events during a long work. Does nothing unless a LongWork
// is running, so that user commands cannot start while a file is read.
void doEvents();
// Handles pending events once as long work (user input blocked except for
// controls active during work), without touching the pointer. Installed as
// the store's event pass (UtilWarten) by installBackend.
void pumpDuringWork();

// Busy pointer for its lifetime (nestable).
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// A long work (reading a file) for its lifetime: busy pointer, doEvents
// allowed, and user input blocked except for controls marked
// setActiveDuringWork(true) (the Stop button). Nestable.
class LongWork {
 public:
  LongWork();
  ~LongWork();
  LongWork(const LongWork&) = delete;
  LongWork& operator=(const LongWork&) = delete;
  static bool running();

 private:
  BusyCursor busy_;
};

}  // namespace ui
