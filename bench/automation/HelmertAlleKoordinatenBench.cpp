// HelmertTransformationAlleKoordinaten on a full point store (20000 points,
// Gauss-Krüger magnitudes); target 5 ms per run.
#include <benchmark/benchmark.h>

#include <string>

#include "automation/QV.h"
#include "store/Zustand.h"

namespace {

void HelmertAlleKoordinaten(benchmark::State& state) {
  ZustandZuruecksetzen();
  QV qv;
  for (int i = 0; i < kKorMaxPunkte; ++i) {
    Kor().PunktAnhaengen(std::to_string(100000 + i), 4500000.0 + (i % 200) * 5.0,
                         5600000.0 + (i / 200) * 5.0, 0.0, "", Punktattribute{});
  }
  // A quarter turn there and back keeps the coordinates where they are.
  bool hin = true;
  for (auto _ : state) {
    const enmResult e = hin ? qv.HelmertTransformationAlleKoordinaten(4500500, 5600250, 4500500,
                                                                      5600250, 0, -1, 600)
                            : qv.HelmertTransformationAlleKoordinaten(4500500, 5600250, 4500500,
                                                                      5600250, 0, 1, 600);
    benchmark::DoNotOptimize(e);
    hin = !hin;
  }
  state.SetItemsProcessed(state.iterations() * kKorMaxPunkte);
}
BENCHMARK(HelmertAlleKoordinaten)->Unit(benchmark::kMillisecond);

}  // namespace
