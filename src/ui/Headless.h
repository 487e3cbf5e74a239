#pragma once
// The headless back end: the default back end, and the test driver's script.
//
// Nothing is drawn. A test drives the forms through ui/User.h exactly as a
// user would, and scripts, in order, what the user answers to every modal
// dialog, message box, input box and file chooser:
//
//   auto& h = ui::installHeadless();
//   h.answerMessage(kMeldungJa);                      // next message box: "Ja"
//   h.expectModal<QxPDoppForm>([](QxPDoppForm& f) {   // next modal dialog
//     ui::user::click(f.PDoppMitteln());
//   });
//   ... run the code under test ...
//   EXPECT_EQ(h.failures(), std::vector<std::string>{});
//   EXPECT_TRUE(h.scriptDone());
//
// Printer and font dialogs are scripted the same way (answerPrinter with a
// device, answerFont with the user's choice).
//
// Showing a modal form runs the action scripted for it and returns; the
// action must close the form (a button, closeByFrame). A modal dialog, a
// message box or a chooser that the script does not expect next is a
// failure naming its title and text; so is a modal dialog still open after
// its action. A failure is recorded (failures()) and then reported through
// the failure handler, which by default throws ui::ScriptFailure, so the
// test stops there with the message. After a failure the dialog is
// answered with cancel (message box: 2 where the set has Abbrechen, else
// the last button; modal form: closed by its frame).
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "ui/Backend.h"
#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/Serial.h"

namespace ui {

class ScriptFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;

  // --- script -----------------------------------------------------------
  // Next message box: answer it with `answer` (1, 2, 6, 7). When
  // `textContains` is given, the box's text must contain it.
  void answerMessage(int answer, std::string textContains = {});
  // Next input box: the typed answer, or no value for cancel.
  void answerInput(std::optional<std::string> answer);
  // Next file chooser: these files (one unless multi-select), or cancel.
  void answerFile(std::vector<std::string> files);
  void cancelFile();
  // Next printer dialog: this device (for instance a recording device), or
  // cancel.
  void answerPrinter(std::shared_ptr<Druckgeraet> geraet);
  void cancelPrinter();
  // Next font dialog: `choose` changes the preset request (the user's
  // choice), or cancel.
  void answerFont(std::function<void(Schriftdialog&)> choose);
  void cancelFont();
  // Next modal dialog: must be `formName` (empty = any), then runs
  // `action` on it.
  void expectModal(std::string formName, std::function<void(Form&)> action);
  // Typed form: the dialog must be of window class W.
  template <class W>
  void expectModal(std::function<void(W&)> action) {
    expectTyped(typeid(W), [action](Form& f) { action(static_cast<W&>(f)); });
  }
  // True when every scripted step has been used.
  bool scriptDone() const { return steps_.empty(); }
  size_t pendingSteps() const { return steps_.size(); }

  // --- what happened ----------------------------------------------------
  struct ShownMessage {
    MeldungsAufruf message;
    int answer = 0;
  };
  const std::vector<ShownMessage>& messages() const { return messages_; }
  const std::vector<InputRequest>& inputs() const { return inputs_; }
  const std::vector<FileRequest>& fileRequests() const { return files_; }
  const std::vector<PrinterRequest>& printerRequests() const { return printers_; }
  // The font dialogs as they were preset.
  const std::vector<Schriftdialog>& fontRequests() const { return fonts_; }
  // Captions of the modal dialogs shown, in order ("Quorvane Punkt vorhanden").
  const std::vector<std::string>& modalCaptions() const { return modals_; }
  struct StartedProgram {
    std::string program;
    std::vector<std::string> args;
    ProgramWindow window;
  };
  const std::vector<StartedProgram>& startedPrograms() const { return started_; }
  int beeps() const { return beeps_; }
  bool busy() const { return busy_; }
  int eventPumps() const { return pumps_; }
  const std::vector<std::string>& failures() const { return failures_; }

  // --- settings ---------------------------------------------------------
  // The failure handler; the default throws ScriptFailure.
  void setFailureHandler(std::function<void(const std::string&)> h) {
    failureHandler_ = std::move(h);
  }
  // Fixes the clock (also the store's Jetzt()); no value = the real clock.
  void setNow(std::optional<std::chrono::system_clock::time_point> t) { now_ = t; }
  // What startProgram answers (true by default).
  void setStartSucceeds(bool ok) { startOk_ = ok; }
  // Code run by processEvents (e.g. a click on the Stop button while a file
  // is read); called at every pump.
  void setOnEventPump(std::function<void()> f) { onPump_ = std::move(f); }

  // --- time and timers ----------------------------------------------------
  // Moves the headless time on by `dauer` and fires every Tick that falls
  // due on the way, in time order (two timers due at the same moment in the
  // order they were started). A fixed clock (setNow) moves along.
  void advance(std::chrono::milliseconds dauer);
  // Milliseconds the headless time has been advanced since the back end
  // was created.
  long long elapsed() const { return zeit_; }
  // The timers that are ticking now.
  std::vector<Timer*> runningTimers() const;

  // --- clipboard ----------------------------------------------------------
  // What is on the clipboard: text, or a drawing; neither when empty.
  const std::optional<std::string>& clipboardHeldText() const { return ablageText_; }
  const std::optional<Drawing>& clipboardDrawing() const { return ablageBild_; }

  // --- serial port ------------------------------------------------------
  // The headless port (when no platform factory is installed): open records
  // the device and the settings, or is refused with the text given to
  // serialRefuseOpen (empty: opens again); serialReceive hands bytes to the
  // port opened last, which keeps them for readAll and runs onArrival;
  // serialFail closes that port and runs its onFailure (an unplugged
  // instrument).
  void serialRefuseOpen(std::string text);
  void serialReceive(const std::string& bytes);
  void serialFail(const std::string& text);
  bool serialOpen() const;
  std::string serialDevice() const;
  SerialSettings serialSettings() const;
  int serialOpens() const;

  // --- Backend ------------------------------------------------------------
  std::unique_ptr<SerialPort> createSerialPort() override;
  void runModal(Form& f) override;
  int messageBox(const MeldungsAufruf& m) override;
  std::optional<std::string> inputBox(const InputRequest& r) override;
  FileChoice chooseFile(const FileRequest& r) override;
  std::shared_ptr<Druckgeraet> choosePrinter(const PrinterRequest& r) override;
  bool chooseFont(Schriftdialog& r) override;
  void beep() override { ++beeps_; }
  void setBusy(bool b) override { busy_ = b; }
  void processEvents() override;
  bool startProgram(const std::string& program, const std::vector<std::string>& args,
                    ProgramWindow window, std::string& fehler) override;
  std::chrono::system_clock::time_point now() override;
  void timerStart(Timer& t) override;
  void timerStop(Timer& t) override;
  void clipboardClear() override;
  void clipboardSetText(const std::string& text) override;
  void clipboardSetDrawing(const Drawing& d) override;
  std::string clipboardText() override;

 private:
  struct MessageStep {
    int answer;
    std::string textContains;
  };
  struct InputStep {
    std::optional<std::string> answer;
  };
  struct FileStep {
    bool cancel;
    std::vector<std::string> files;
  };
  struct PrinterStep {
    std::shared_ptr<Druckgeraet> geraet;  // null: cancel
  };
  struct FontStep {
    std::function<void(Schriftdialog&)> choose;  // empty: cancel
  };
  struct ModalStep {
    std::string formName;
    const std::type_info* type = nullptr;
    std::function<void(Form&)> action;
  };
  using Step = std::variant<MessageStep, InputStep, FileStep, ModalStep, PrinterStep, FontStep>;
  void expectTyped(const std::type_info& t, std::function<void(Form&)> action);
  void fail(const std::string& text);
  static std::string describe(const Step& s);

  std::deque<Step> steps_;
  std::vector<ShownMessage> messages_;
  std::vector<InputRequest> inputs_;
  std::vector<FileRequest> files_;
  std::vector<PrinterRequest> printers_;
  std::vector<Schriftdialog> fonts_;
  std::vector<std::string> modals_;
  std::vector<StartedProgram> started_;
  std::vector<std::string> failures_;
  int beeps_ = 0;
  bool busy_ = false;
  int pumps_ = 0;
  bool startOk_ = true;
  std::optional<std::chrono::system_clock::time_point> now_;
  std::function<void(const std::string&)> failureHandler_;
  std::function<void()> onPump_;
  struct Takt {
    Timer* timer;
    long long faellig;  // headless time of the next Tick
    long long folge;    // start order, for ties
  };
  std::vector<Takt> takte_;
  long long zeit_ = 0;
  long long gestartet_ = 0;
  std::optional<std::string> ablageText_;
  std::optional<Drawing> ablageBild_;
  std::shared_ptr<struct HeadlessSeriell> seriell_;
};

// Unloads every form, installs a fresh headless back end and returns it:
// the start of every UI test.
HeadlessBackend& installHeadless();

}  // namespace ui
