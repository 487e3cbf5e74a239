/*
 * Stands in for the screen, serial port, clock and clipboard, so that a program can run from a
 * script. The answer and expect methods queue steps; each dialog call logs its request, takes the
 * front step and, if its kind does not fit, reports through fail with that step used up. Order
 * therefore matters: steps must be queued in the order the dialogs will open. Serial ports share
 * one state object with the back end, through which bytes and errors are injected. Timers run on a
 * simulated time that moves in advance alone.
 */
#include "ui/Headless.h"

#include <algorithm>

#include "ui/User.h"

namespace ui {

namespace {
std::string KnoepfeText(MeldungsKnoepfe k) {
  switch (k) {
    case MeldungsKnoepfe::OK:
      return "OK";
    case MeldungsKnoepfe::OKAbbrechen:
      return "OK/Abbrechen";
    case MeldungsKnoepfe::JaNeinAbbrechen:
      return "Ja/Nein/Abbrechen";
    case MeldungsKnoepfe::JaNein:
      return "Ja/Nein";
  }
  // Reached only by a value outside the enumeration.
  return "?";
}
// Message texts use CR line breaks; show them readably in failures.
std::string Lesbar(std::string t) {
  std::replace(t.begin(), t.end(), '\r', '|');
  return t;
}
}  // namespace

// The state of the headless serial ports, shared with the ports (a port may
// outlive its back end).
struct HeadlessSeriell {
  // While not empty, every open is refused with this text.
  std::string verweigern;
  // Device, settings and count describe the last successful open and survive a close.
  std::string geraet;
  SerialSettings einstellungen;
  int oeffnungen = 0;
  SerialPort* aktuell = nullptr;  // the port opened last, while it lives
  // Points into the port named by aktuell, as offen does, so the three are set and cleared
  // together.
  std::string* puffer = nullptr;  // its bytes
  bool* offen = nullptr;
};

namespace {
class HeadlessSerialPort : public SerialPort {
 public:
  explicit HeadlessSerialPort(std::shared_ptr<HeadlessSeriell> z) : z_(std::move(z)) {}
  ~HeadlessSerialPort() override {
    // Only the port opened last may clear the links; an older port going away must not cut off a
    // newer one.
    if (z_->aktuell == this) {
      z_->aktuell = nullptr;
      z_->puffer = nullptr;
      z_->offen = nullptr;
    }
  }
  std::string open(const std::string& device, const SerialSettings& settings) override;
  bool isOpen() const override { return offen_; }
  std::size_t bytesWaiting() const override { return puffer_.size(); }
  std::string readAll() override {
    std::string s;
    // Taking the bytes empties the buffer, so a second call returns nothing until more arrive.
    s.swap(puffer_);
    return s;
  }
  void close() override {
    // The port stays registered in the shared state; serialOpen sees the close through the offen
    // pointer.
    offen_ = false;
    puffer_.clear();
  }

 private:
  std::shared_ptr<HeadlessSeriell> z_;
  std::string puffer_;
  bool offen_ = false;
};
}  // namespace

std::string HeadlessSerialPort::open(const std::string& device, const SerialSettings& settings) {
  // Drops unread bytes of an earlier session, and leaves the port closed if the open is refused
  // below.
  close();
  // A returned text means failure, an empty one success. A refused attempt is neither counted nor
  // recorded.
  if (!z_->verweigern.empty()) return z_->verweigern;
  offen_ = true;
  z_->geraet = device;
  z_->einstellungen = settings;
  ++z_->oeffnungen;
  // From here on injected bytes reach this port, even if another one is still open.
  z_->aktuell = this;
  z_->puffer = &puffer_;
  z_->offen = &offen_;
  return {};
}

HeadlessBackend::HeadlessBackend() : seriell_(std::make_shared<HeadlessSeriell>()) {}
HeadlessBackend::~HeadlessBackend() = default;

std::unique_ptr<SerialPort> HeadlessBackend::createSerialPort() {
  return std::make_unique<HeadlessSerialPort>(seriell_);
}

// Stays in force for later opens until an empty text is set.
void HeadlessBackend::serialRefuseOpen(std::string text) { seriell_->verweigern = std::move(text); }

void HeadlessBackend::serialReceive(const std::string& bytes) {
  HeadlessSeriell& z = *seriell_;
  if (!z.aktuell || !z.offen || !*z.offen) {
    fail("serialReceive: no serial port is open");
    // Needed because fail returns when a failure handler is installed; the pointers below may be
    // null.
    return;
  }
  *z.puffer += bytes;
  // The bytes are already in the buffer, so the handler can fetch them with readAll.
  if (z.aktuell->onArrival) {
    // Called through a copy, since the handler may replace onArrival or destroy the port.
    auto f = z.aktuell->onArrival;
    f();
  }
}

void HeadlessBackend::serialFail(const std::string& text) {
  HeadlessSeriell& z = *seriell_;
  if (!z.aktuell || !z.offen || !*z.offen) {
    fail("serialFail: no serial port is open");
    return;
  }
  // Closed before the handler runs: it finds the port closed and its unread bytes gone, and may
  // open it again.
  z.aktuell->close();
  if (z.aktuell && z.aktuell->onFailure) {
    auto f = z.aktuell->onFailure;
    f(text);
  }
}

bool HeadlessBackend::serialOpen() const {
  return seriell_->aktuell && seriell_->offen && *seriell_->offen;
}
std::string HeadlessBackend::serialDevice() const { return seriell_->geraet; }
SerialSettings HeadlessBackend::serialSettings() const { return seriell_->einstellungen; }
int HeadlessBackend::serialOpens() const { return seriell_->oeffnungen; }

void HeadlessBackend::answerMessage(int answer, std::string textContains) {
  // An empty textContains accepts any message text.
  steps_.push_back(MessageStep{answer, std::move(textContains)});
}
void HeadlessBackend::answerInput(std::optional<std::string> answer) {
  steps_.push_back(InputStep{std::move(answer)});
}
void HeadlessBackend::answerFile(std::vector<std::string> files) {
  steps_.push_back(FileStep{false, std::move(files)});
}
void HeadlessBackend::cancelFile() { steps_.push_back(FileStep{true, {}}); }
void HeadlessBackend::answerPrinter(std::shared_ptr<Druckgeraet> geraet) {
  steps_.push_back(PrinterStep{std::move(geraet)});
}
void HeadlessBackend::cancelPrinter() { steps_.push_back(PrinterStep{nullptr}); }
void HeadlessBackend::answerFont(std::function<void(Schriftdialog&)> choose) {
  steps_.push_back(FontStep{std::move(choose)});
}
// A step without a function is what chooseFont takes as cancelled.
void HeadlessBackend::cancelFont() { steps_.push_back(FontStep{}); }
void HeadlessBackend::expectModal(std::string formName, std::function<void(Form&)> action) {
  steps_.push_back(ModalStep{std::move(formName), nullptr, std::move(action)});
}
void HeadlessBackend::expectTyped(const std::type_info& t, std::function<void(Form&)> action) {
  // Keeping the address is enough, as type_info objects live until the program ends.
  steps_.push_back(ModalStep{{}, &t, std::move(action)});
}

std::string HeadlessBackend::describe(const Step& s) {
  if (auto* m = std::get_if<MessageStep>(&s))
    return "Meldung (Antwort " + std::to_string(m->answer) + ")";
  if (std::holds_alternative<InputStep>(s)) return "Eingabefeld";
  if (std::holds_alternative<FileStep>(s)) return "Dateiauswahl";
  if (std::holds_alternative<PrinterStep>(s)) return "Druckerauswahl";
  if (std::holds_alternative<FontStep>(s)) return "Schriftauswahl";
  // Only the modal step is left here; std::get would throw for any other kind.
  auto& m = std::get<ModalStep>(s);
  return "modaler Dialog " + (m.type ? std::string(m.type->name()) : m.formName);
}

void HeadlessBackend::fail(const std::string& text) {
  // Recorded before the handler or the exception, so the list is complete either way. Callers must
  // have their logs in order before calling, and must return a usable result in case the handler
  // comes back.
  failures_.push_back(text);
  if (failureHandler_)
    failureHandler_(text);
  else
    throw ScriptFailure(text);
}

void HeadlessBackend::runModal(Form& f) {
  modals_.push_back(f.caption());
  // Built now, because the action may unload the form or change its caption.
  std::string wer = "\"" + f.caption() + "\" (" + f.name() + ")";
  std::string fehler;
  // Only the front step counts; a fitting one further back is not searched for.
  const ModalStep* step = steps_.empty() ? nullptr : std::get_if<ModalStep>(&steps_.front());
  if (!step) {
    std::string erwartet = steps_.empty() ? "nichts" : describe(steps_.front());
    // The step that did not fit is used up, so the next dialog is compared with the one after it.
    if (!steps_.empty()) steps_.pop_front();
    fehler = "Nicht erwarteter modaler Dialog " + wer + "; erwartet: " + erwartet;
  } else {
    // Equal typeid means exactly this class, not one derived from it. Without a type, name or
    // caption may match, and an empty formName accepts any dialog.
    bool passt = step->type ? typeid(f) == *step->type
                            : (step->formName.empty() || step->formName == f.name() ||
                               step->formName == f.caption());
    // Copied because pop_front destroys the original. It is popped before the action runs, so that
    // a dialog opened inside the action finds the next step at the front.
    ModalStep s = *step;
    steps_.pop_front();
    if (!passt) {
      fehler = "Falscher modaler Dialog " + wer + "; erwartet: " + describe(s);
    } else {
      try {
        s.action(f);
      } catch (...) {
        // A failure inside the action (a dialog it did not expect): the
        // dialog closes as its frame would, and the failure goes on.
        if (f.isLoaded() && f.visible() && !f.unload(CloseReason::Frame)) f.hide();
        throw;
      }
      // The action has to close the dialog itself; one left open counts as a failure.
      if (f.isLoaded() && f.visible())
        fehler = "Modaler Dialog " + wer + " nach seiner Aktion noch offen";
    }
  }
  if (fehler.empty()) return;
  // Close the dialog first (as its frame would), then report.
  if (f.isLoaded() && f.visible() && !f.unload(CloseReason::Frame)) f.hide();
  fail(fehler);
}

int HeadlessBackend::messageBox(const MeldungsAufruf& m) {
  // The answer for a failed step has to be a button the box really has: OK for a plain OK box,
  // Nein for Ja/Nein, Abbrechen for the others.
  auto cancelAnswer = [&] {
    switch (m.knoepfe) {
      case MeldungsKnoepfe::OK:
        return kMeldungOK;
      case MeldungsKnoepfe::JaNein:
        return kMeldungNein;
      default:
        return kMeldungAbbrechen;
    }
  };
  std::string wer =
      "Meldung \"" + m.titel + "\" [" + KnoepfeText(m.knoepfe) + "]: " + Lesbar(m.text);
  const MessageStep* step = steps_.empty() ? nullptr : std::get_if<MessageStep>(&steps_.front());
  int answer = cancelAnswer();
  if (!step) {
    std::string erwartet = steps_.empty() ? "nichts" : describe(steps_.front());
    if (!steps_.empty()) steps_.pop_front();
    // Logged before fail, which may throw; the log then still shows the message with the fallback
    // answer.
    messages_.push_back(ShownMessage{m, answer});
    fail("Nicht erwartete " + wer + "; erwartet: " + erwartet);
    return answer;
  }
  MessageStep s = *step;
  steps_.pop_front();
  bool erlaubt = false;
  // Checks that the scripted answer has a button: Abbrechen, for example, is refused for a Ja/Nein
  // box.
  switch (m.knoepfe) {
    case MeldungsKnoepfe::OK:
      erlaubt = s.answer == kMeldungOK;
      break;
    case MeldungsKnoepfe::OKAbbrechen:
      erlaubt = s.answer == kMeldungOK || s.answer == kMeldungAbbrechen;
      break;
    case MeldungsKnoepfe::JaNeinAbbrechen:
      erlaubt = s.answer == kMeldungJa || s.answer == kMeldungNein || s.answer == kMeldungAbbrechen;
      break;
    case MeldungsKnoepfe::JaNein:
      erlaubt = s.answer == kMeldungJa || s.answer == kMeldungNein;
      break;
  }
  // Tested before the button, so an unexpected message is reported by its text even if the answer
  // would not fit either.
  if (!s.textContains.empty() && m.text.find(s.textContains) == std::string::npos) {
    messages_.push_back(ShownMessage{m, answer});
    fail(wer + " enthält nicht \"" + Lesbar(s.textContains) + "\"");
    return answer;
  }
  if (!erlaubt) {
    messages_.push_back(ShownMessage{m, answer});
    fail(wer + " hat keinen Knopf für die Antwort " + std::to_string(s.answer));
    return answer;
  }
  messages_.push_back(ShownMessage{m, s.answer});
  return s.answer;
}

std::optional<std::string> HeadlessBackend::inputBox(const InputRequest& r) {
  // Logged before the check, so a request that fails is in the list too.
  inputs_.push_back(r);
  const InputStep* step = steps_.empty() ? nullptr : std::get_if<InputStep>(&steps_.front());
  if (!step) {
    std::string erwartet = steps_.empty() ? "nichts" : describe(steps_.front());
    if (!steps_.empty()) steps_.pop_front();
    fail("Nicht erwartetes Eingabefeld \"" + r.title + "\": " + Lesbar(r.prompt) +
         "; erwartet: " + erwartet);
    return std::nullopt;
  }
  // Copied before the pop, after which step points to a destroyed element.
  auto answer = step->answer;
  steps_.pop_front();
  return answer;
}

FileChoice HeadlessBackend::chooseFile(const FileRequest& r) {
  files_.push_back(r);
  const FileStep* step = steps_.empty() ? nullptr : std::get_if<FileStep>(&steps_.front());
  if (!step) {
    std::string erwartet = steps_.empty() ? "nichts" : describe(steps_.front());
    if (!steps_.empty()) steps_.pop_front();
    fail("Nicht erwartete Dateiauswahl \"" + r.title + "\"; erwartet: " + erwartet);
    return FileChoice{};
  }
  FileStep s = *step;
  steps_.pop_front();
  // Has to come before the count: a cancelled step carries no files and would otherwise be
  // reported as a failure.
  if (s.cancel) return FileChoice{};
  // Anything but exactly one file needs the multi-select flag, so an empty list fails as well
  // unless the flag is set.
  if (s.files.size() != 1 && !(r.flags & fileflag::AllowMultiSelect)) {
    fail("Dateiauswahl \"" + r.title + "\" erlaubt nur eine Datei");
    return FileChoice{};
  }
  return FileChoice{false, s.files};
}

std::shared_ptr<Druckgeraet> HeadlessBackend::choosePrinter(const PrinterRequest& r) {
  printers_.push_back(r);
  const PrinterStep* step = steps_.empty() ? nullptr : std::get_if<PrinterStep>(&steps_.front());
  if (!step) {
    std::string erwartet = steps_.empty() ? "nichts" : describe(steps_.front());
    if (!steps_.empty()) steps_.pop_front();
    fail("Nicht erwartete Druckerauswahl; erwartet: " + erwartet);
    // The same result as a cancelled choice; only the recorded failure tells them apart.
    return nullptr;
  }
  std::shared_ptr<Druckgeraet> g = step->geraet;
  steps_.pop_front();
  return g;
}

bool HeadlessBackend::chooseFont(Schriftdialog& r) {
  // Logged before choose can alter r, so the entry shows the dialog as the program opened it.
  fonts_.push_back(r);
  const FontStep* step = steps_.empty() ? nullptr : std::get_if<FontStep>(&steps_.front());
  if (!step) {
    std::string erwartet = steps_.empty() ? "nichts" : describe(steps_.front());
    if (!steps_.empty()) steps_.pop_front();
    fail("Nicht erwartete Schriftauswahl; erwartet: " + erwartet);
    return false;
  }
  FontStep s = *step;
  steps_.pop_front();
  if (!s.choose) return false;
  s.choose(r);
  return true;
}

void HeadlessBackend::processEvents() {
  ++pumps_;
  if (onPump_) {
    // A copy, so that the function may replace onPump_ while it runs.
    auto f = onPump_;
    f();
  }
}

bool HeadlessBackend::startProgram(const std::string& program, const std::vector<std::string>& args,
                                   ProgramWindow window, std::string& fehler) {
  // Recorded even when the start is set to fail. The error text is written only in that case.
  started_.push_back(StartedProgram{program, args, window});
  if (!startOk_) fehler = "Programm konnte nicht gestartet werden:\r" + program;
  return startOk_;
}

std::chrono::system_clock::time_point HeadlessBackend::now() {
  // A set clock is moved along by advance; without one the real time is returned.
  return now_ ? *now_ : std::chrono::system_clock::now();
}

// --- time and timers ------------------------------------------------------------

void HeadlessBackend::timerStart(Timer& t) {
  // Restarting replaces the old entry; two entries would make the timer tick twice per interval.
  timerStop(t);
  // The running number orders timers that fall due at the same moment by when they were started.
  takte_.push_back(Takt{&t, zeit_ + t.interval(), gestartet_++});
}

void HeadlessBackend::timerStop(Timer& t) {
  takte_.erase(
      std::remove_if(takte_.begin(), takte_.end(), [&](const Takt& k) { return k.timer == &t; }),
      takte_.end());
}

std::vector<Timer*> HeadlessBackend::runningTimers() const {
  std::vector<Timer*> r;
  for (const auto& k : takte_) r.push_back(k.timer);
  return r;
}

void HeadlessBackend::advance(std::chrono::milliseconds dauer) {
  // A negative duration counts as 0, which still delivers ticks already due.
  const long long ziel = zeit_ + std::max<long long>(0, dauer.count());
  for (;;) {
    // The next Tick due by the target time (a handler may start or stop
    // timers, so the list is looked at afresh each time).
    auto naechster = takte_.end();
    for (auto it = takte_.begin(); it != takte_.end(); ++it)
      if (it->faellig <= ziel &&
          (naechster == takte_.end() || it->faellig < naechster->faellig ||
           (it->faellig == naechster->faellig && it->folge < naechster->folge)))
        naechster = it;
    if (naechster == takte_.end()) break;
    // The set clock moves by the same distance as the simulated time, so a handler that calls now
    // sees the moment of its own tick.
    if (now_) *now_ += std::chrono::milliseconds(naechster->faellig - zeit_);
    zeit_ = naechster->faellig;
    // Rescheduled before the tick, as the handler may stop the timer and make the iterator
    // invalid. At least 1 ms, or an interval of 0 would keep the loop from ending. From time 0 an
    // interval of 300 with advance(1000) ticks at 300, 600 and 900, and is next due at 1200.
    naechster->faellig += std::max(1, naechster->timer->interval());
    Timer* t = naechster->timer;
    t->fireTick();
  }
  // The rest after the last tick, 100 ms in that example.
  if (now_) *now_ += std::chrono::milliseconds(ziel - zeit_);
  zeit_ = ziel;
}

// --- clipboard --------------------------------------------------------------------

void HeadlessBackend::clipboardClear() {
  ablageText_.reset();
  ablageBild_.reset();
}
void HeadlessBackend::clipboardSetText(const std::string& text) {
  // Each set clears first, so the clipboard holds either a text or a drawing.
  clipboardClear();
  ablageText_ = text;
}
void HeadlessBackend::clipboardSetDrawing(const Drawing& d) {
  clipboardClear();
  ablageBild_ = d;
}
std::string HeadlessBackend::clipboardText() { return ablageText_.value_or(std::string()); }

HeadlessBackend& installHeadless() {
  // Runs before the exchange, so forms still loaded are unloaded under the back end they were
  // using.
  unloadAll();
  auto h = std::make_shared<HeadlessBackend>();
  installBackend(h);
  // The local share ends here; the reference lives as long as the one handed to installBackend.
  return *h;
}

}  // namespace ui
