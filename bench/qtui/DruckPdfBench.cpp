// Printing a full point store (20000 points, 400 pages of 50 lines) to a PDF file
// through the Qt print device, as Datei > Drucken > "Aktuelle Koordinaten" does after the
// printer dialog. Target: at most 2 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "protokoll/LinePrintModul.h"
#include "qtui/QtDruckgeraet.h"
#include "store/Zustand.h"

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

void PunktspeicherAlsPdf(benchmark::State& state) {
  App();
  ZustandZuruecksetzen();
  Koordinatenspeicher& kor = Kor();
  for (int i = 0; i < kKorMaxPunkte; ++i)
    kor.PunktAnhaengen(std::to_string(100000 + i), 4500000.0 + i * 0.731, 5600000.0 + i * 1.217,
                       100.0 + (i % 97) * 0.01, i % 3 ? "" : "12", Punktattribute{});
  kor.KorDateiname = "/daten/auftrag/gross.kor";
  const std::filesystem::path pdf = std::filesystem::temp_directory_path() / "quorvane-bench.pdf";
  int seiten = 0;
  for (auto _ : state) {
    auto g = QtDruckgeraet::Pdf(pdf.string());
    g->DokumentBeginnen("");
    g->SeiteBeginnen();
    LptDruckerMetrikLesen(*g);
    LptKoordinatenDrucken(*g, LptDruckbreite(), LptDruckhoehe());
    g->SeiteBeenden();
    g->DokumentBeenden();
    seiten = kKorMaxPunkte / 50 + 1;
  }
  state.counters["seiten"] = seiten;
  state.counters["pdf_kb"] = static_cast<double>(std::filesystem::file_size(pdf)) / 1024.0;
  std::filesystem::remove(pdf);
}
BENCHMARK(PunktspeicherAlsPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
