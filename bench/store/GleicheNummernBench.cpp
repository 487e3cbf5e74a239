// The point store when many points share one number (a file of unsorted
// field measurements, every line numbered "500"), at 1000, 5000 and 20000
// points. Every path must stay linear in the number of points whatever the
// numbers are:
//  - reading a KOR file whose lines all carry the same number, in the mode
//    "new" (1) and appending to an empty store (0); target at 20000 lines
//    <= 30 ms;
//  - KorIndex of the shared number in a store of such points (the lowest
//    slot is found without walking the equal ones); reported per look-up;
//  - storing new numbers one by one through KorSpeichern beside as many
//    points that share one number (half the store each).
#include <benchmark/benchmark.h>

#include <string>

#include "KorBenchDatei.h"
#include "store/Dateimodul.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"

namespace {

const char* const kNummer = "500";

void GleicheNummernFuellen(int n) {
  ZustandZuruecksetzen();
  DienstZuruecksetzen();
  for (int i = 0; i < n; ++i) {
    Kor().PunktAnhaengen(kNummer, 3512345.0 + i, 5498765.0 + i, 0.0, "", Punktattribute{});
  }
  KorSortieren();
}

// Arg 0: the number of lines; arg 1: the reading mode (1 new, 0 append).
void BM_GleicheNummernLesen(benchmark::State& state) {
  MeldungenStumm stumm;
  const int n = static_cast<int>(state.range(0));
  const int modus = static_cast<int>(state.range(1));
  const std::string datei =
      korbench::KorDateiGleicheNummer("gleich" + std::to_string(n) + ".kor", n, kNummer);
  for (auto _ : state) {
    state.PauseTiming();
    ZustandZuruecksetzen();
    state.ResumeTiming();
    std::string name = datei;
    int e = DateiKoordinatenLesen(name, modus, 0);
    benchmark::DoNotOptimize(e);
    if (Kor().KorAnzahl() != n) state.SkipWithError("falsche Punktanzahl");
  }
  ZustandZuruecksetzen();
}
BENCHMARK(BM_GleicheNummernLesen)
    ->ArgsProduct({{1000, 5000, 20000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// KorIndex of the number all n points share (with a blank before it, as a
// window may hand it over); time per look-up.
void BM_GleicheNummerKorIndex(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  GleicheNummernFuellen(n);
  const Wert gesucht(std::string(" ") + kNummer);
  constexpr int kSuchen = 1000;
  for (auto _ : state) {
    long summe = 0;
    for (int i = 0; i < kSuchen; ++i) summe += KorIndex(gesucht);
    benchmark::DoNotOptimize(summe);
    if (summe != 0) state.SkipWithError("nicht der erste Platz");
  }
  state.counters["s_je_Suche"] =
      benchmark::Counter(static_cast<double>(kSuchen) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  ZustandZuruecksetzen();
}
BENCHMARK(BM_GleicheNummerKorIndex)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMicrosecond);

// n / 2 points share one number; n / 2 new numbers are stored one by one
// with KorSpeichern, ascending (the usual order of computed points).
void BM_NeueNebenGleichen(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    GleicheNummernFuellen(n / 2);
    state.ResumeTiming();
    for (int i = 1; i <= n / 2; ++i) {
      Wert nummer(std::to_string(100000 + i)), hoehe(12.5);
      KorSpeichernAusgabe aus;
      KorSpeichern(nummer, 1000.0 + i, 2000.0 + i, hoehe, "1", aus);
    }
    if (Kor().KorAnzahl() != n / 2 * 2) state.SkipWithError("falsche Punktanzahl");
  }
  ZustandZuruecksetzen();
}
BENCHMARK(BM_NeueNebenGleichen)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
