// 20000 EntfernungskontrollePnr calls through the C interface of
// libquorvane_qv.so (lock, object check, point look-up twice, computation);
// target 50 ms for the 20000.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "automation/quorvane_qv.h"

namespace {

constexpr int kPunkte = 20000;

void EntfernungskontrollePnr(benchmark::State& state) {
  char ordner[] = "/tmp/quorvane-bench-XXXXXX";
  if (mkdtemp(ordner) == nullptr) {
    state.SkipWithError("kein Ordner");
    return;
  }
  setenv("QUORVANE_HOME", ordner, 1);
  const std::string datei = std::string(ordner) + "/punkte.kor";
  {
    // The lines as the program writes them (number, Rechts, Hoch, Höhe with
    // three decimals in their columns).
    std::ofstream f(datei, std::ios::binary);
    char zeile[96];
    for (int i = 0; i < kPunkte; ++i) {
      std::snprintf(zeile, sizeof zeile, "      %8d   %11.3f   %11.3f %11.3f  \r\n", 100000 + i,
                    4500000.0 + (i % 200) * 5.0, 5600000.0 + (i / 200) * 5.0, 0.0);
      f << zeile;
    }
  }
  qv_objekt* qv = qv_erzeugen();
  std::int32_t anzahl = 0;
  qv_KoordinatendateiLesen(qv, datei.c_str(), &anzahl);
  if (anzahl != kPunkte) state.SkipWithError("Datei nicht gelesen");
  std::vector<std::string> nummern;
  for (int i = 0; i < kPunkte; ++i)
    nummern.push_back(std::to_string(100000 + (i * 7919) % kPunkte));
  for (auto _ : state) {
    for (int i = 0; i < kPunkte; ++i) {
      double s = 0;
      qv_enmResult e = 0;
      qv_EntfernungskontrollePnr(qv, nummern[i].c_str(), nummern[(i + 1) % kPunkte].c_str(), &s,
                                 nullptr, nullptr, nullptr, &e);
      benchmark::DoNotOptimize(s);
    }
  }
  state.SetItemsProcessed(state.iterations() * kPunkte);
  qv_freigeben(qv);
  std::filesystem::remove_all(ordner);
}
BENCHMARK(EntfernungskontrollePnr)->Unit(benchmark::kMillisecond);

}  // namespace
