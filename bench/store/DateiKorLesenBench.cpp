// Reading a KOR file of 20000 points:
//  - mode 1 (new store: parse, sort, duplicate check), target <= 30 ms; the
//    same file summed by awk '{s+=$2+$3+$4} END {print s}' for comparison
//    (started with an argument vector, no shell);
//  - mode -1 (only new numbers), 20000 lines, into a store of 10000 points
//    (half the numbers known) and into the full store of 20000 points (all
//    known), target <= 50 ms (the store's number index, not a linear search
//    per line);
//  - writing the 20000 points back as a KOR file.
// The file's numbers are shuffled so that the final sort has real work.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "KorBenchDatei.h"
#include "store/Dateimodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"

extern char** environ;

namespace {

constexpr int kPunkte = 20000;
namespace fs = std::filesystem;

using korbench::KorDatei;
using korbench::Ordner;

void BM_KorLesenNeu(benchmark::State& state) {
  MeldungenStumm stumm;
  std::string datei = KorDatei("neu.kor", kPunkte, 1);
  for (auto _ : state) {
    std::string name = datei;
    int e = DateiKoordinatenLesen(name, 1, 0);
    benchmark::DoNotOptimize(e);
    if (Kor().KorAnzahl() != kPunkte) state.SkipWithError("falsche Punktanzahl");
  }
  ZustandZuruecksetzen();
}
BENCHMARK(BM_KorLesenNeu)->Unit(benchmark::kMillisecond);

// awk on the same file: the process start is part of what a user waits for.
void BM_AwkSumme(benchmark::State& state) {
  std::string datei = KorDatei("awk.kor", kPunkte, 1);
  std::string programm = "{s+=$2+$3+$4} END {print s}";
  for (auto _ : state) {
    pid_t pid = 0;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>("awk"), programm.data(), datei.data(), nullptr};
    if (posix_spawnp(&pid, "awk", &aktionen, nullptr, argv, environ) != 0) {
      state.SkipWithError("awk nicht gefunden");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&aktionen);
  }
}
BENCHMARK(BM_AwkSumme)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg 0: the even numbers 2 ... 20000 are in the store (10000 points), the
// odd ones are added. Arg 1: the store is full with all 20000 numbers, every
// line is skipped through the number index.
void BM_KorLesenNurNeue(benchmark::State& state) {
  MeldungenStumm stumm;
  std::string datei = KorDatei("nurneue.kor", kPunkte, 2);
  const int schritt = state.range(0) == 1 ? 1 : 2;
  for (auto _ : state) {
    state.PauseTiming();
    ZustandZuruecksetzen();
    for (int p = schritt; p <= kPunkte; p += schritt) {
      Kor().PunktAnhaengen(std::to_string(p), 1, 2, 0, "", {});
    }
    state.ResumeTiming();
    std::string name = datei;
    int e = DateiKoordinatenLesen(name, -1, 0);
    benchmark::DoNotOptimize(e);
    if (Kor().KorAnzahl() != kPunkte) state.SkipWithError("falsche Punktanzahl");
  }
  ZustandZuruecksetzen();
}
BENCHMARK(BM_KorLesenNurNeue)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The parts of a mode-1 reading, to see where the time goes: the file read
// (one read, Windows-1252 conversion only for bytes of 0x80 and above, line
// split), the KOR line parser, and filling (number index entered once at
// the end), sorting and checking the store.
void BM_TeilDateiLesen(benchmark::State& state) {
  std::string datei = KorDatei("teil.kor", kPunkte, 1);
  for (auto _ : state) {
    std::vector<std::string> zeilen;
    std::string fehler;
    TextdateiLesen(datei, zeilen, fehler);
    benchmark::DoNotOptimize(zeilen.data());
  }
}
BENCHMARK(BM_TeilDateiLesen)->Unit(benchmark::kMillisecond);

void BM_TeilZeilenZerlegen(benchmark::State& state) {
  std::vector<std::string> zeilen;
  std::string fehler;
  TextdateiLesen(KorDatei("teil.kor", kPunkte, 1), zeilen, fehler);
  std::string pnr, code;
  double r = 0, h = 0, z = 0;
  for (auto _ : state) {
    for (const std::string& zeile : zeilen) {
      UtilKorZeileZerlegen(zeile, pnr, r, h, z, code);
      benchmark::DoNotOptimize(r);
    }
  }
}
BENCHMARK(BM_TeilZeilenZerlegen)->Unit(benchmark::kMillisecond);

void BM_TeilSpeicherFuellen(benchmark::State& state) {
  std::vector<std::string> zeilen;
  std::string fehler;
  TextdateiLesen(KorDatei("teil.kor", kPunkte, 1), zeilen, fehler);
  struct P {
    std::string pnr, code;
    double r, h, z;
  };
  std::vector<P> punkte(zeilen.size());
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    UtilKorZeileZerlegen(zeilen[i], punkte[i].pnr, punkte[i].r, punkte[i].h, punkte[i].z,
                         punkte[i].code);
  }
  for (auto _ : state) {
    Kor().NeuBefuellenBeginnen();  // as the reader in the mode "new"
    for (const P& p : punkte) Kor().PunktAnhaengen(p.pnr, p.r, p.h, p.z, p.code, {});
    KorSortieren();
    benchmark::DoNotOptimize(KorDoppeltePruefen());
  }
  ZustandZuruecksetzen();
}
BENCHMARK(BM_TeilSpeicherFuellen)->Unit(benchmark::kMillisecond);

void BM_KorSchreiben(benchmark::State& state) {
  MeldungenStumm stumm;
  std::string datei = KorDatei("schreiben.kor", kPunkte, 3);
  std::string name = datei;
  DateiKoordinatenLesen(name, 1, 0);
  std::string ziel = (Ordner() / "ziel.kor").string();
  for (auto _ : state) {
    int e = DateiKoordinatenSchreiben(ziel);
    benchmark::DoNotOptimize(e);
  }
  ZustandZuruecksetzen();
}
BENCHMARK(BM_KorSchreiben)->Unit(benchmark::kMillisecond);

}  // namespace
