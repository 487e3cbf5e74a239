// The point under a click among 20000 points of the point store; target: at
// most 1 ms per search. The search keeps the first point within the radius
// in store order, so the worst case is a click that hits nothing (every
// point is looked at) or hits only the last point.
#include <benchmark/benchmark.h>

#include <string>

#include "graphics/Grafikmodul.h"
#include "store/Zustand.h"

namespace {

// 20000 points on a 200 x 100 grid of 5 m at Gauss-Krueger magnitudes.
void Fuellen() {
  KorZuruecksetzen();
  Kor().NeuBefuellenBeginnen();
  for (int i = 0; i < kKorMaxPunkte; ++i)
    Kor().PunktAnhaengen(std::to_string(100000 + i), 4512000.0 + 5.0 * (i % 200),
                         5432000.0 + 5.0 * (i / 200), 0.0, "", Punktattribute{});
  Kor().Sortieren();
}

void Daneben(benchmark::State& state) {
  Fuellen();
  for (auto _ : state) benchmark::DoNotOptimize(GrafikNaechsterPunkt(4511000.0, 5431000.0, 1.0));
}
BENCHMARK(Daneben)->Unit(benchmark::kMicrosecond);

void LetzterPunkt(benchmark::State& state) {
  Fuellen();
  for (auto _ : state)
    benchmark::DoNotOptimize(GrafikNaechsterPunkt(4512995.0, 5432495.0, 1.0));
}
BENCHMARK(LetzterPunkt)->Unit(benchmark::kMicrosecond);

}  // namespace
