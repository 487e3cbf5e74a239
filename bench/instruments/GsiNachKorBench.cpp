// GSI-to-KOR conversion of a GSI-8 file of 20000 lines (a code block 57 and
// measurement lines with coordinates).
// Target: at most 50 ms per file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "instruments/GsiKonverter.h"
#include "store/Textdatei.h"

namespace {

// Times a file-to-file conversion on generated input. The input is written once before the loop;
// each run deletes the output and converts again, so the deletion counts towards the time.
void BM_GsiNachKor20000(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path ordner = fs::temp_directory_path() / ("quorvane_bench_kor_" + std::to_string(getpid()));
  fs::create_directories(ordner);
  const std::string ein = (ordner / "ein.gsi").string(), aus = (ordner / "aus.kor").string();
  std::vector<std::string> zeilen = {"410001+00000057 42....+04500000 43....+05600000 "};
  char z[160];
  // Starting at 1 leaves room for the code block: 1 + 19999 lines.
  for (int i = 1; i < 20000; ++i) {
    // The block number keeps four digits and repeats, while the point numbers 10001 to 29999 stay
    // unique.
    std::snprintf(z, sizeof z, "11%04d+%08d 81..00+%08d 82..00+%08d 83..00+%08d 71....+%08d ",
                  i % 10000, 10000 + i, 12345678 + i, 23456789 - i, 100000 + i % 5000, i % 90);
    zeilen.push_back(z);
  }
  std::string fehler;
  TextdateiSchreiben(ein, zeilen, fehler);
  for (auto _ : state) {
    fs::remove(aus);
    benchmark::DoNotOptimize(GsiNachKor(ein, aus));
  }
  // At least 50 bytes per measurement line, 999950 in total.
  if (fs::file_size(aus) < 19999 * 50) state.SkipWithError("KOR-Datei zu kurz");
  fs::remove_all(ordner);
}

BENCHMARK(BM_GsiNachKor20000)->Unit(benchmark::kMillisecond);

}  // namespace
