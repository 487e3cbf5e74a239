#include "ui/Backend.h"

#include "protokoll/LinePrintModul.h"
#include "store/DateiDienste.h"
#include "store/Utilitiesmodul.h"
#include "ui/Control.h"
#include "ui/Events.h"
#include "ui/Headless.h"
#include "ui/Serial.h"

namespace ui {

namespace {
// The installed back end and the counters of the busy pointer and of long
// work.
struct BackendZustand {
  std::shared_ptr<Backend> backend;
  int busy = 0;
  int work = 0;
};
// Never destroyed: a back end still installed when the process ends keeps
// its windows. Destroyed by the exit handlers, it would tear its toolkit's
// windows down after the toolkit's own program-wide objects, which the
// exit handlers may already have destroyed (Qt's input devices, say): a
// crash at every exit of a program or test that did not put the headless
// back end in first. The loaded forms (Form.cpp) live on for the same
// reason: a form's running timer stops itself at the back end.
BackendZustand& Z() {
  static BackendZustand& z = *new BackendZustand;
  return z;
}
}  // namespace

Backend::~Backend() = default;

namespace {
// The port of a back end without serial ports.
class KeinSerialPort : public SerialPort {
 public:
  std::string open(const std::string& device, const SerialSettings&) override {
    return "Die serielle Schnittstelle " + device +
           " kann nicht geöffnet werden:\rDiese Oberfläche hat keine seriellen Schnittstellen.";
  }
  bool isOpen() const override { return false; }
  std::size_t bytesWaiting() const override { return 0; }
  std::string readAll() override { return {}; }
  void close() override {}
};
}  // namespace

std::unique_ptr<SerialPort> Backend::createSerialPort() {
  return std::make_unique<KeinSerialPort>();
}

void installBackend(std::shared_ptr<Backend> b) {
  Z().backend = std::move(b);
  Z().busy = 0;
  Z().work = 0;
  MeldungsDienstSetzen([](const MeldungsAufruf& m) {
    EventLevel level;
    return backend().messageBox(m);
  });
  UhrSetzen([] { return backend().now(); });
  UtilEreignisDienstSetzen([] { pumpDuringWork(); });
  LptDruckerdialogDienstSetzen([](Dateidialog& d) {
    PrinterRequest r;
    r.flags = d.flags;
    return choosePrinter(r);
  });
  LptSchriftdialogDienstSetzen([](Schriftdialog& d) { return chooseFont(d); });
}

Backend& backend() {
  if (!Z().backend) installBackend(std::make_shared<HeadlessBackend>());
  return *Z().backend;
}

int messageBox(const std::string& text, MeldungsKnoepfe knoepfe, MeldungsSymbol symbol,
               const std::string& titel) {
  // Through the store's seam, so that silencing (MeldungenStumm) holds for
  // the windows' messages as well.
  backend();
  return Meldung(text, knoepfe, symbol, titel);
}

std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                    const std::string& defaultText) {
  Backend& b = backend();
  EventLevel level;
  return b.inputBox(InputRequest{prompt, title, defaultText});
}

std::shared_ptr<Druckgeraet> choosePrinter(const PrinterRequest& r) {
  Backend& b = backend();
  EventLevel level;
  return b.choosePrinter(r);
}

bool chooseFont(Schriftdialog& r) {
  Backend& b = backend();
  EventLevel level;
  return b.chooseFont(r);
}

FileChoice chooseFile(const FileRequest& r) {
  Backend& b = backend();
  EventLevel level;
  return b.chooseFile(r);
}

void beep() { backend().beep(); }

bool startProgram(const std::string& program, const std::vector<std::string>& args,
                  ProgramWindow window, std::string& fehler) {
  return backend().startProgram(program, args, window, fehler);
}

std::chrono::system_clock::time_point now() { return backend().now(); }

void clipboardClear() { backend().clipboardClear(); }
void clipboardSetText(const std::string& text) { backend().clipboardSetText(text); }
void clipboardSetPicture(const Picture& p) { backend().clipboardSetDrawing(Drawing::of(p)); }
std::string clipboardText() { return backend().clipboardText(); }

void doEvents() {
  if (Z().work == 0) return;
  backend().processEvents();
}

void pumpDuringWork() {
  struct Arbeit {
    Arbeit() { ++Z().work; }
    ~Arbeit() {
      if (Z().work > 0) --Z().work;
    }
  } arbeit;
  backend().processEvents();
}

BusyCursor::BusyCursor() {
  if (Z().busy++ == 0) backend().setBusy(true);
}
BusyCursor::~BusyCursor() {
  if (Z().busy > 0 && --Z().busy == 0) backend().setBusy(false);
}

LongWork::LongWork() { ++Z().work; }
LongWork::~LongWork() {
  if (Z().work > 0) --Z().work;
}
bool LongWork::running() { return Z().work > 0; }

}  // namespace ui
