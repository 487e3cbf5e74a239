// The coordinate editor on 20000 points drawn by the Qt front end (offscreen
// platform): opening it until its grid is shown with the first row current,
// and closing it with the sort. Same targets as the headless figures: at
// most 100 ms to open, 50 ms to close.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>
#include <string>

#include "maintenance/ArvoKoordinatenEditor.h"
#include "qtui/QtOberflaeche.h"
#include "shell/forms/Formularmodul.h"
#include "store/Zustand.h"
#include "ui/Form.h"
#include "ui/Headless.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

void Fuellen() {
  ZustandZuruecksetzen();
  Koordinatenspeicher& kor = Kor();
  for (int i = 0; i < kKorMaxPunkte; ++i) {
    const int nr = 100000 + (i * 7919) % kKorMaxPunkte;
    kor.PunktAnhaengen(std::to_string(nr), 4512345.678 + i * 0.25, 5434567.891 + i * 0.125,
                       i % 5 == 0 ? 123.456 : 0.0, std::to_string(i % 10), Punktattribute{});
  }
}

// A main window for the editor to live in.
class Haupt : public ui::Form {
 public:
  Haupt() : ui::Form("QxarvoMDIForm", ui::FormKind::MdiParent) { move(0, 0, 14400, 10800); }
};

void BM_EditorOeffnenQt(benchmark::State& state) {
  App();
  auto backend = qtui::Installieren();
  FormularZuruecksetzen();
  Fuellen();
  ui::open<Haupt>();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    Dialog().DialogWert = Wert(1);
    auto f = ui::open<QxarvoKoordinatenEditor>();
    QCoreApplication::processEvents();
    state.PauseTiming();
    if (f->EditorGitter.row() != 0) state.SkipWithError("erste Zeile nicht aktuell");
    f->unload();
    Fuellen();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  ui::unloadAll();
  ui::installHeadless();
}
BENCHMARK(BM_EditorOeffnenQt)->Unit(benchmark::kMillisecond);

void BM_EditorSchliessenQt(benchmark::State& state) {
  App();
  auto backend = qtui::Installieren();
  FormularZuruecksetzen();
  ui::open<Haupt>();
  for (auto _ : state) {
    state.PauseTiming();
    Fuellen();
    Dialog().DialogWert = Wert(1);
    auto f = ui::open<QxarvoKoordinatenEditor>();
    QCoreApplication::processEvents();
    state.ResumeTiming();
    f->unload();
    QCoreApplication::processEvents();
  }
  ui::unloadAll();
  ui::installHeadless();
}
BENCHMARK(BM_EditorSchliessenQt)->Unit(benchmark::kMillisecond);

}  // namespace
