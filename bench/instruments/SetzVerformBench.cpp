// Adding an epoch to a settlement Gesamtdatei of 1000 points and 200
// epochs (header read, merge, one write).
// Target: at most 200 ms per epoch.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "instruments/SetzVerform.h"
#include "store/Bibliotheksmodul.h"
#include "store/Textdatei.h"

namespace {

// Times the merging of one more epoch into a large file. The old file is written once and stays
// the input, while the result goes to a second file, so each run adds epoch 201 to the same 200.
void BM_EpocheAnfuegen(benchmark::State& state) {
  namespace fs = std::filesystem;
  fs::path ordner = fs::temp_directory_path() / ("quorvane_bench_ges_" + std::to_string(getpid()));
  fs::create_directories(ordner);
  const std::string alt = (ordner / "alt.ges").string(), neu = (ordner / "neu.ges").string();
  std::vector<std::string> z = {" 200", "", " 200 Messungen"};
  for (int e = 0; e < 200; ++e) z.push_back("01.01.2026");
  for (int p = 1; p <= 1000; ++p) {
    z.push_back(BibFormatPunktnummer(Wert(p * 3)));
    // A step of 0.0001 per epoch still shows in four decimals: point 1 has 101.0000, then
    // 101.0001.
    for (int e = 0; e < 200; ++e) z.push_back(BibFormatZahl(Wert(100.0 + p + e * 0.0001), 8, 4));
  }
  std::string fehler;
  TextdateiSchreiben(alt, z, fehler);
  GesamtEpoche epoche;
  for (int p = 1; p <= 1000; ++p) {
    // Each tenth number is moved off the multiples of 3, such as 31 instead of 30. So 100 points
    // are new to the file and 100 old ones get no value.
    epoche.pnr.push_back(std::to_string(p * 3 + (p % 10 == 0 ? 1 : 0)));
    epoche.werte.push_back({200.0 + p});
  }
  for (auto _ : state) {
    GesamtKopf kopf;
    SetzVerformKopfLesen(alt, kopf);
    benchmark::DoNotOptimize(
        SetzVerformEpocheAnfuegen(alt, kopf, neu, "02.01.2026", GesamtArt::Setzung, epoche));
  }
  // 1000 points with 201 values of 13 bytes, 2613000 in all.
  if (fs::file_size(neu) < 1000 * 201 * 13) state.SkipWithError("Gesamtdatei zu kurz");
  fs::remove_all(ordner);
}

BENCHMARK(BM_EpocheAnfuegen)->Unit(benchmark::kMillisecond);

}  // namespace
