// Reading a coordinate file of 20000 points through the coordinate-file
// reader: Katasteramt (fixed columns), EDBS (fixed columns, 120-character
// records with attributes) and GEOGRAF (blank-separated tokens).
// Target: at most 50 ms per file of 20000 points.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/Dateimodul.h"
#include "store/DialektEdbs.h"
#include "store/DialektKatasteramt.h"
#include "store/DialektRegistrierung.h"
#include "store/DialektSonstige.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"

namespace {

// Lesen compares the store's point count with this after the timing, so a reader that drops lines
// cannot pass as fast.
constexpr int kPunkte = 20000;

// Lines come from the program's own formatters: code 1 Katasteramt, 6 GEOGRAF, anything else EDBS.
// The caller deletes the returned file.
std::string Datei(const std::string& name, int code) {
  namespace fs = std::filesystem;
  fs::path ordner = fs::temp_directory_path() / ("quorvane_bench_" + std::to_string(getpid()));
  fs::create_directories(ordner);
  std::string pfad = (ordner / name).string();
  std::vector<std::string> zeilen;
  for (int i = 0; i < kPunkte; ++i) {
    // Rows of 997 points: i = 1000 is column 3 of row 1, so r = 477003.702 and h = 5612002.345.
    const double r = 477000.0 + (i % 997) * 1.234, h = 5612000.0 + (i / 997) * 2.345;
    // Every fifth point has height 0.0, the others 100.125 to 137.375.
    const double z = i % 5 ? 100.0 + (i % 300) * 0.125 : 0.0;
    std::string zeile, k = "FFM";
    if (code == 1) {
      UtilKatasterZeileFormatieren(std::to_string(10000 + i), r, h, z, k, zeile);
    } else if (code == 6) {
      UtilGeografZeileFormatieren(std::to_string(10000 + i), 4000000.0 + r, h, z, "K3", zeile);
    } else {
      Punktattribute a;
      a.Punktart = 1;
      a.Vermarkungsart = 12;
      a.Lagestatus = "100";
      // Positions repeat after 997 points here, but the numbers stay distinct, and the count check
      // relies on the numbers.
      UtilEdbsExportSatz(i + 1, "1212" + std::to_string(10000 + i), 4512000.0 + (i % 997),
                         5612000.0 + (i % 997), z, a, "TEMBORAX", zeile);
    }
    zeilen.push_back(zeile);
  }
  std::string fehler;
  TextdateiSchreiben(pfad, zeilen, fehler);
  return pfad;
}

// Registration and file writing stay outside the loop, so only reading is timed.
void Lesen(benchmark::State& state, const std::string& name, int code) {
  DialekteRegistrieren();
  std::string pfad = Datei(name, code);
  for (auto _ : state) {
    std::string n = pfad;
    // Mode 1 reads as "new": each round replaces the points of the last, which keeps the final
    // count at 20000.
    DateiKoordinatenLesen(n, 1, code);
    benchmark::DoNotOptimize(Kor().KorAnzahl());
  }
  if (Kor().KorAnzahl() != kPunkte) state.SkipWithError("nicht alle Punkte gelesen");
  std::filesystem::remove(pfad);
}

void BM_KatasteramtLesen20000(benchmark::State& s) { Lesen(s, "kataster.lfs", 1); }
void BM_GeografLesen20000(benchmark::State& s) { Lesen(s, "geograf.in", 6); }
void BM_EdbsLesen20000(benchmark::State& s) { Lesen(s, "edbs.eds", 10); }

BENCHMARK(BM_KatasteramtLesen20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeografLesen20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EdbsLesen20000)->Unit(benchmark::kMillisecond);

}  // namespace
