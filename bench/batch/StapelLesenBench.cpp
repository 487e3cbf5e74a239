// Loading and scanning a batch file of the largest size a run accepts
// (10001 lines): the cost of StapelDateiLaden and of the record readers.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "batch/Stapelmodul.h"

namespace {

// Writes a synthetic batch file to the temp directory and feeds it to two measurements, one of the
// loader and one of the readers. The static initialiser runs once per process, so both share one
// file and its writing falls outside the timed loops. The readers work on what StapelDateiLaden
// left in the shared store, so it has to run before them.
std::filesystem::path GrosseDatei() {
  static const std::filesystem::path p = [] {
    auto pfad = std::filesystem::temp_directory_path() / "quorvane-bench-stapel.sta";
    std::ofstream out(pfad, std::ios::binary);
    out << "M  VR 19.70 Polare Punkte\r\nPAN      101        0.0000\r\n"
           "PEN      102       45.5000\r\n";
    // Three head records, 9997 PWS records and the closing E record give 10001 lines.
    for (int i = 0; i < 9997; ++i)
      out << "PWS     " << (1000 + i)
          << "       300.0000       100.0000        25.5000         1.6000         0.0000  x\r\n";
    out << "E  (Ende)\r\n";
    return pfad;
  }();
  return p;
}

void BM_StapelDateiLaden(benchmark::State& state) {
  const std::string name = GrosseDatei().string();
  for (auto _ : state) benchmark::DoNotOptimize(StapelDateiLaden(name));
}
BENCHMARK(BM_StapelDateiLaden)->Unit(benchmark::kMillisecond);

void BM_StapelLesenPolarGanzeDatei(benchmark::State& state) {
  StapelDateiLaden(GrosseDatei().string());
  std::string pnr, text, pan, pen;
  double w[5], a, e;
  for (auto _ : state) {
    // The position belongs to the shared store, so each run sets it back before reading again.
    Stapel().StapelPosition = 1;
    StapelLesenPnrMitWerte(pan, pen, a, e);
    int n = 0;
    while (StapelLesenPolar(pnr, w[0], w[1], w[2], w[3], w[4], text) == 0) ++n;
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_StapelLesenPolarGanzeDatei)->Unit(benchmark::kMillisecond);

}  // namespace
