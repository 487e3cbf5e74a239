// The rubber band of the graphics window on Qt's offscreen platform: a
// picture holding 20000 drawn points (a circle and the point number each),
// a rubber box moved 100 and 10,000 times, each move followed by a
// synchronous repaint of the picture. Target: the time per move does not
// grow with the number of moves (the box lives in the overlay, the kept
// picture is painted from its kept image). Reported: "s_je_Bewegung".
// Also the full redraw of a fit or zoom: Cls, 20000 points drawn again,
// one repaint ("Neuzeichnen").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <memory>
#include <string>

#include "../../tests/qtui/QtTestHilfe.h"
#include "qtui/QtOberflaeche.h"
#include "ui/Ui.h"

namespace {

constexpr int kPunkte = 20000;

class Grafik : public ui::Form {
 public:
  Grafik() : ui::Form("QxGummibandForm", ui::FormKind::Dialog) { setDesignClientSize(12000, 9000); }
  ui::Picture& Bild = add<ui::Picture>({"Bild", 0, 0, 12000, 9000});
};

void PunkteZeichnen(ui::Picture& b) {
  for (int i = 0; i < kPunkte; ++i) {
    ui::Picture::Op kreis;
    kreis.kind = ui::Picture::Op::Kind::Circle;
    kreis.x1 = 60 + (i * 37) % 11800;
    kreis.y1 = 60 + (i * 53) % 8800;
    kreis.radius = 30;
    b.draw(kreis);
    ui::Picture::Op nummer;
    nummer.kind = ui::Picture::Op::Kind::Text;
    nummer.x1 = kreis.x1;
    nummer.y1 = kreis.y1;
    nummer.text = std::to_string(100000 + i);
    b.draw(nummer);
  }
}

// The picture shown on the Qt back end, for one benchmark. It goes as it
// came, while Qt still runs: a back end left installed at the exit would
// keep its windows to the end of the process.
struct Umgebung {
  std::shared_ptr<qtui::QtBackend> backend;
  std::shared_ptr<Grafik> form;
  QWidget* bild = nullptr;
  Umgebung() {
    App();
    ui::installHeadless();
    backend = qtui::Installieren();
    form = ui::load<Grafik>();
    form->show();
    QCoreApplication::processEvents();
    PunkteZeichnen(form->Bild);
    bild = backend->Widget(form->Bild);
    bild->repaint();
  }
  ~Umgebung() {
    ui::unloadAll();
    ui::installHeadless();
    form.reset();
    backend.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  Umgebung(const Umgebung&) = delete;
  Umgebung& operator=(const Umgebung&) = delete;
};

void Gummiband(benchmark::State& state) {
  Umgebung u;
  const int bewegungen = static_cast<int>(state.range(0));
  const size_t vorher = u.form->Bild.items().size();
  for (auto _ : state) {
    for (int i = 0; i < bewegungen; ++i) {
      ui::Picture::Op box;
      box.kind = ui::Picture::Op::Kind::Rectangle;
      box.x1 = 3000, box.y1 = 2000;
      box.x2 = 3000 + 60 * (i % 100), box.y2 = 2000 + 45 * (i % 100);
      box.colour = 0xFFFFFF;
      box.width = 2;
      box.mode = ui::Picture::DrawMode::Invert;
      u.form->Bild.setOverlay({box});
      u.bild->repaint();
    }
    u.form->Bild.clearOverlay();
    u.bild->repaint();
  }
  if (u.form->Bild.items().size() != vorher) state.SkipWithError("kept picture changed");
  state.counters["s_je_Bewegung"] =
      benchmark::Counter(static_cast<double>(bewegungen) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(Gummiband)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void Neuzeichnen(benchmark::State& state) {
  Umgebung u;
  for (auto _ : state) {
    u.form->Bild.cls();
    PunkteZeichnen(u.form->Bild);
    u.bild->repaint();
  }
}
BENCHMARK(Neuzeichnen)->Unit(benchmark::kMillisecond);

}  // namespace
