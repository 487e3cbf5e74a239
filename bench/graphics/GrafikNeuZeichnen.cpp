// The full redraw of the graphics window with 20000 points of the point
// store (symbol and number each) into the window's picture, headless;
// target: at most 50 ms per redraw. All points lie inside the visible
// area, so every one is drawn.
#include <benchmark/benchmark.h>

#include <string>

#include "graphics/Grafikmodul.h"
#include "graphics/QxarvoGrafikform.h"
#include "graphics/Symboltabelle.h"
#include "store/Zustand.h"
#include "ui/Form.h"
#include "ui/Headless.h"

namespace {

void NeuZeichnen(benchmark::State& state) {
  ui::installHeadless();
  KorZuruecksetzen();
  GrafikZuruecksetzen();
  SymboleZuruecksetzen();
  Kor().NeuBefuellenBeginnen();
  for (int i = 0; i < kKorMaxPunkte; ++i)
    Kor().PunktAnhaengen(std::to_string(100000 + i), 4512000.0 + 5.0 * (i % 200),
                         5432000.0 + 5.0 * (i / 200), 0.0, i % 7 == 0 ? "1" : "", Punktattribute{});
  Kor().Sortieren();
  auto f = ui::open<QxarvoGrafikform>();  // first activation: fit and redraw
  for (auto _ : state) GrafikNeuZeichnen();
  state.counters["Zeichnungen"] = static_cast<double>(f->GrafBild.ops().size());
  ui::unloadAll();
}
BENCHMARK(NeuZeichnen)->Unit(benchmark::kMillisecond);

}  // namespace
