// The coordinate editor on a full store of 20000 points. Targets: opening it
// (grid filled, first row current) at most 100 ms; closing it, with the sort
// of a store whose points stand out of order, at most 50 ms. Measured
// headless with a change observer registered as each form loads (as the
// renderer does, so its notifications are part of the cost), and drawn by
// the Qt front end on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <string>

#include "../../tests/qtui/QtTestHilfe.h"
#include "maintenance/ArvoKoordinatenEditor.h"
#include "maintenance/Punktpflege.h"
#include "qtui/QtOberflaeche.h"
#include "shell/forms/Formularmodul.h"
#include "store/Zustand.h"
#include "ui/Form.h"
#include "ui/Headless.h"

namespace {

class BeobachtetesBackend : public ui::HeadlessBackend {
 public:
  void formLoaded(ui::Form& f) override {
    f.addObserver([this](const ui::Change&) { ++meldungen; });
  }
  long meldungen = 0;
};

// 20000 points whose numbers do not stand in order (every 7th number from a
// shuffled start), coordinates in Gauss-Krüger size.
void Fuellen() {
  ZustandZuruecksetzen();
  Koordinatenspeicher& kor = Kor();
  for (int i = 0; i < kKorMaxPunkte; ++i) {
    const int nr = 100000 + (i * 7919) % kKorMaxPunkte;
    kor.PunktAnhaengen(std::to_string(nr), 4512345.678 + i * 0.25, 5434567.891 + i * 0.125,
                       i % 5 == 0 ? 123.456 : 0.0, std::to_string(i % 10), Punktattribute{});
  }
}

std::shared_ptr<BeobachtetesBackend> Einrichten() {
  ui::unloadAll();
  auto b = std::make_shared<BeobachtetesBackend>();
  ui::installBackend(b);
  FormularZuruecksetzen();
  Fuellen();
  return b;
}

void BM_EditorOeffnen(benchmark::State& state) {
  auto b = Einrichten();
  for (auto _ : state) {
    Dialog().DialogWert = Wert(1);
    auto f = ui::open<QxarvoKoordinatenEditor>();
    benchmark::DoNotOptimize(f->EditorGitter.textMatrix(kKorMaxPunkte - 1, 2));
    state.PauseTiming();
    if (f->EditorGitter.row() != 0 || f->EditorGitter.rows() != kKorMaxPunkte + 1)
      state.SkipWithError("Gitter nicht gefüllt");
    // Unloaded without the closing steps, so the store stays out of order.
    ui::unloadAll();
    state.ResumeTiming();
  }
  state.counters["Meldungen"] = static_cast<double>(b->meldungen);
}
BENCHMARK(BM_EditorOeffnen)->Unit(benchmark::kMillisecond);

void BM_EditorSchliessen(benchmark::State& state) {
  auto b = Einrichten();
  for (auto _ : state) {
    state.PauseTiming();
    Fuellen();
    Dialog().DialogWert = Wert(1);
    auto f = ui::open<QxarvoKoordinatenEditor>();
    state.ResumeTiming();
    f->unload();
    benchmark::DoNotOptimize(Kor().KorPnr(0));
    state.PauseTiming();
    if (Kor().KorPnr(0) != "100000" || !Kor().Sortiert()) state.SkipWithError("nicht sortiert");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_EditorSchliessen)->Unit(benchmark::kMillisecond);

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
