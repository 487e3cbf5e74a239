// Speed of the point store: storing, look-up and sorting at full capacity.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"

namespace {

constexpr int kPunkte = 20000;

std::vector<std::string> Nummern(bool gemischt) {
  std::vector<std::string> n;
  n.reserve(kPunkte);
  for (int i = 1; i <= kPunkte; ++i) n.push_back(std::to_string(100000 + i));
  if (gemischt) std::shuffle(n.begin(), n.end(), std::mt19937(12345));
  return n;
}

void AlleSpeichern(benchmark::State& state, bool gemischt) {
  const auto nummern = Nummern(gemischt);
  for (auto _ : state) {
    state.PauseTiming();
    ZustandZuruecksetzen();
    DienstZuruecksetzen();
    state.ResumeTiming();
    for (const auto& nr : nummern) {
      Wert n(nr), z(12.5);
      KorSpeichernAusgabe aus;
      KorSpeichern(n, 1000.0, 2000.0, z, "1", aus);
    }
    benchmark::DoNotOptimize(Kor().KorAnzahl());
  }
}

// 20000 new points one by one through KorSpeichern, numbers ascending (the
// usual case: new points get the next numbers).
void BM_KorSpeichern20000Aufsteigend(benchmark::State& state) { AlleSpeichern(state, false); }
BENCHMARK(BM_KorSpeichern20000Aufsteigend)->Unit(benchmark::kMillisecond);

// The same with the numbers in random order: each point goes between
// others, so the slots behind it move. Target: within 3 times the ascending
// one in the same run (neither the store nor its result works the slots out
// anew for every point).
void BM_KorSpeichern20000Gemischt(benchmark::State& state) { AlleSpeichern(state, true); }
BENCHMARK(BM_KorSpeichern20000Gemischt)->Unit(benchmark::kMillisecond);

// 20000 KorIndex look-ups in a store of 20000 points.
void BM_KorIndex20000(benchmark::State& state) {
  ZustandZuruecksetzen();
  const auto nummern = Nummern(true);
  for (const auto& nr : nummern) Kor().PunktAnhaengen(nr, 1, 2, 0, "", Punktattribute{});
  KorSortieren();
  std::vector<Wert> suche;
  for (const auto& nr : Nummern(true)) suche.emplace_back(" " + nr);
  for (auto _ : state) {
    long summe = 0;
    for (const auto& w : suche) summe += KorIndex(w);
    benchmark::DoNotOptimize(summe);
  }
}
BENCHMARK(BM_KorIndex20000)->Unit(benchmark::kMillisecond);

// KorSortieren of 20000 shuffled numbers.
void BM_KorSortieren20000(benchmark::State& state) {
  const auto nummern = Nummern(true);
  for (auto _ : state) {
    state.PauseTiming();
    ZustandZuruecksetzen();
    for (const auto& nr : nummern) Kor().PunktAnhaengen(nr, 1, 2, 3, "S", Punktattribute{});
    state.ResumeTiming();
    KorSortieren();
    benchmark::DoNotOptimize(Kor().KorPnr(0));
  }
}
BENCHMARK(BM_KorSortieren20000)->Unit(benchmark::kMillisecond);

}  // namespace
