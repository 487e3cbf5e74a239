// Reading a GSI-8 coordinate file of 20000 points (Dateiformatcode 4,
// words of 16 characters) through the coordinate-file reader.
// Target: at most 50 ms per file of 20000 points.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "instruments/GsiKoordinatenzeilen.h"
#include "store/Dateimodul.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"

namespace {

// Times the reading of a coordinate file that the project's own GSI formatter has produced. The
// format is registered first and the file written once; each run then reads it into the shared
// point store.
void BM_GsiLesen20000(benchmark::State& state) {
  namespace fs = std::filesystem;
  GsiDateiformatRegistrieren();
  fs::path ordner = fs::temp_directory_path() / ("quorvane_bench_gsi_" + std::to_string(getpid()));
  fs::create_directories(ordner);
  std::string pfad = (ordner / "punkte.gsi").string();
  std::vector<std::string> zeilen;
  long n = 1;
  GsiSchreibenBeginnen();
  for (int i = 0; i < 20000; ++i) {
    // The formatter may hand back a block line besides the measurement line; it has to stand
    // before the measurement and is left out when empty.
    std::string block, mess;
    // The code text i / 1000 changes after 1000 points each, giving 0 to 19.
    UtilGsiZeileFormatieren(n, std::to_string(10000 + i), 12345.678 + (i % 997),
                            23456.789 + (i / 997), 100.0 + (i % 300) * 0.125,
                            std::to_string(i / 1000), 1, 1, 1, block, mess);
    if (!block.empty()) zeilen.push_back(block);
    zeilen.push_back(mess);
  }
  std::string fehler;
  TextdateiSchreiben(pfad, zeilen, fehler);
  for (auto _ : state) {
    // A fresh copy per run keeps the path intact, whatever the reader does with its argument.
    std::string name = pfad;
    DateiKoordinatenLesen(name, 1, 4);
    benchmark::DoNotOptimize(Kor().KorAnzahl());
  }
  // Checked once, after the last run and outside the timing.
  if (Kor().KorAnzahl() != 20000) state.SkipWithError("nicht alle Punkte gelesen");
  fs::remove_all(ordner);
}

BENCHMARK(BM_GsiLesen20000)->Unit(benchmark::kMillisecond);

}  // namespace
