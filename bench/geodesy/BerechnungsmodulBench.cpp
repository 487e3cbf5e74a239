// Inner-loop costs of the geodetic core: the graphics window and the batch
// replay call these per point. Targets: one bearing + distance <= 50 ns, one
// circle-circle intersection <= 200 ns.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "geodesy/Berechnungsmodul.h"

namespace {

// Measures single calls of the geodetic core on a fixed table of point pairs. The table is built
// on first use, before a timed loop starts, and the benchmarks walk it in the same order, so their
// figures rest on equal input. Results go through DoNotOptimize, since the compiler could
// otherwise drop calls whose values nobody reads.
struct Paar {
  double RW1, HW1, RW2, HW2;
};

// Point pairs in Gauss-Krueger coordinates, in all directions.
const std::vector<Paar>& Paare() {
  static const std::vector<Paar> p = [] {
    std::vector<Paar> v;
    for (int i = 0; i < 1024; ++i) {
      // 1024 steps of 0.0061359 make about 6.2832, one full turn in radians. The length runs from
      // 10 to 10 + 96 * 3.7 = 365.2.
      const double w = i * 0.0061359 + 0.1, l = 10 + (i % 97) * 3.7;
      const double RW = 3512345.678 + (i % 31) * 11.1, HW = 5498765.432 + (i % 17) * 7.3;
      // Sine goes to Rechts and cosine to Hoch, so w counts from the Hoch axis towards Rechts.
      v.push_back({RW, HW, RW + l * std::sin(w), HW + l * std::cos(w)});
    }
    return v;
  }();
  return p;
}

void RichtungswinkelUndStrecke(benchmark::State& state) {
  const auto& p = Paare();
  std::size_t i = 0;
  for (auto _ : state) {
    // The mask wraps the index because the table holds 1024 entries, a power of two; another table
    // size needs another mask.
    const Paar& q = p[i++ & 1023];
    const double t = BerechRichtungswinkelGon(q.RW2 - q.RW1, q.HW2 - q.HW1);
    const double s = BerechStrecke(q.RW1, q.HW1, q.RW2, q.HW2);
    benchmark::DoNotOptimize(t);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(RichtungswinkelUndStrecke);

void RichtungswinkelPunkteUndStrecke(benchmark::State& state) {
  const auto& p = Paare();
  std::size_t i = 0;
  for (auto _ : state) {
    const Paar& q = p[i++ & 1023];
    // Takes the four coordinates instead of their differences; the rest matches the benchmark
    // above, so the two figures can be compared directly.
    const double t = BerechRichtungswinkelGonPunkte(q.RW1, q.HW1, q.RW2, q.HW2);
    const double s = BerechStrecke(q.RW1, q.HW1, q.RW2, q.HW2);
    benchmark::DoNotOptimize(t);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(RichtungswinkelPunkteUndStrecke);

void SchnittKreisKreis(benchmark::State& state) {
  const auto& p = Paare();
  std::size_t i = 0;
  for (auto _ : state) {
    const Paar& q = p[i++ & 1023];
    const double d = BerechStrecke(q.RW1, q.HW1, q.RW2, q.HW2);
    double a1, b1, a2, b2, w;
    // The radii add up to 1.3 d and differ by 0.1 d, so the circles cut in two points for each
    // pair. With d = 10 they are 6 and 7.
    const int code =
        BerechSchnittKreisKreis(q.RW1, q.HW1, 0.6 * d, q.RW2, q.HW2, 0.7 * d, a1, b1, a2, b2, w);
    benchmark::DoNotOptimize(code);
    benchmark::DoNotOptimize(a1);
    benchmark::DoNotOptimize(b2);
    benchmark::DoNotOptimize(w);
  }
}
BENCHMARK(SchnittKreisKreis);

void SchnittKreisGerade(benchmark::State& state) {
  const auto& p = Paare();
  std::size_t i = 0;
  for (auto _ : state) {
    const Paar& q = p[i++ & 1023];
    double a1, b1, a2, b2, w;
    // The point handed over is the pair's midpoint moved by 1 in Rechts, which puts it at most 1
    // away from the line through the pair.
    const int code =
        BerechSchnittKreisGerade(q.RW1, q.HW1, q.RW2, q.HW2, 0, 0, 0, 0, 0, (q.RW1 + q.RW2) / 2 + 1,
                                 (q.HW1 + q.HW2) / 2, 8, 1, a1, b1, a2, b2, w);
    benchmark::DoNotOptimize(code);
    benchmark::DoNotOptimize(a1);
    benchmark::DoNotOptimize(w);
  }
}
BENCHMARK(SchnittKreisGerade);

void Polarpunkt(benchmark::State& state) {
  const auto& p = Paare();
  std::size_t i = 0;
  for (auto _ : state) {
    const Paar& q = p[i++ & 1023];
    double rw, hw;
    const int code =
        BerechPolarpunkt(q.RW1, q.HW1, q.RW2, q.HW2, 123.4, 56.7, 0, 12.3, 1.0001, rw, hw);
    benchmark::DoNotOptimize(code);
    benchmark::DoNotOptimize(rw);
    benchmark::DoNotOptimize(hw);
  }
}
BENCHMARK(Polarpunkt);

}  // namespace
