// Stake-out evaluation of a GSI file of 10001 lines (one station block and
// 10000 measured points) against 10000 nominal points.
// Target: at most 300 ms per run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "instruments/GsiAbsteckung.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"

namespace {

// state.range(0): 1 with the log window mirroring every line (the default
// options), 0 without.
void BM_Absteckung10000(benchmark::State& state) {
  Einstellungen().OptProtokollfenster = state.range(0) != 0;
  namespace fs = std::filesystem;
  // The process id keeps runs in parallel processes out of each other's folder.
  fs::path ordner = fs::temp_directory_path() / ("quorvane_bench_abst_" + std::to_string(getpid()));
  fs::create_directories(ordner);
  const std::string kor = (ordner / "soll.kor").string(), gsi = (ordner / "abst.gsi").string(),
                    dru = (ordner / "abst.dru").string();
  std::vector<std::string> soll, mess = {"410001+00000060 42....+00000001 "};
  char z[128];
  // The station's nominal point has the same coordinates that are passed to the evaluation below.
  soll.push_back("       1   480000.000   560000.000  0.000  00");
  for (int i = 0; i < 10000; ++i) {
    const int pnr = 1000 + i;
    std::snprintf(z, sizeof z, "%8d   %10.3f   %10.3f  0.000  00", pnr, 481000.0 + i * 0.5,
                  561000.0 + (i % 100));
    // The last point is left out: the station and 9999 points make 10000 nominal points, and
    // measured point 10999 has no partner.
    if (i < 9999) soll.push_back(z);
    // Measured values are in millimetres relative to 480000 and 560000, offset by +3 and -2. For i
    // = 1 the nominal 481000.500 and 561001.000 become 1000503 and 1000998. The block number
    // starts at 2 after the station line and wraps to 0000 at i = 9998, to stay four digits wide.
    std::snprintf(z, sizeof z, "11%04d+%08d 81..00+%08d 82..00+%08d ", (i + 2) % 10000, pnr,
                  1000000 + i * 500 + 3, 1000000 + (i % 100) * 1000 - 2);
    mess.push_back(z);
  }
  std::string fehler;
  TextdateiSchreiben(kor, soll, fehler);
  TextdateiSchreiben(gsi, mess, fehler);
  MeldungenStumm stumm;
  for (auto _ : state) {
    // Each run starts without an output file, so no run meets the result of the one before.
    fs::remove(dru);
    benchmark::DoNotOptimize(
        GsiAbsteckungFlg(kor, gsi, (ordner / "fehlt.flg").string(), dru, 480000, 560000));
  }
  // Expects at least 2400000 bytes, 240 per measured point, so an evaluation that broke off early
  // doesn't pass as a fast one.
  if (fs::file_size(dru) < 10000 * 4 * 60) state.SkipWithError("Protokoll zu kurz");
  fs::remove_all(ordner);
}

BENCHMARK(BM_Absteckung10000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
