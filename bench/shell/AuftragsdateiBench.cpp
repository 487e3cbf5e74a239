// The job file through the main window's Datei menu, headless, 20000
// points:
//  - "Koordinatendatei lesen ..." from the click up to the menus of a loaded
//    file (start-up state, chooser, reading, companion names, recent-files
//    list and INI file, menu state), two files read in turn, target
//    <= 100 ms;
//  - "Koordinatendatei speichern" of the loaded job, target <= 100 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "protokoll/Druckmodul.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Startmodul.h"
#include "store/DialektRegistrierung.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace {

constexpr int kPunkte = 20000;
namespace fs = std::filesystem;

struct BenchOrdner {
  fs::path pfad;
  ~BenchOrdner() {
    std::error_code ec;
    if (!pfad.empty()) fs::remove_all(pfad, ec);
  }
};

fs::path Ordner() {
  static const BenchOrdner o{[] {
    fs::path p = fs::temp_directory_path() / ("quorvane_bench_auftrag_" + std::to_string(getpid()));
    fs::create_directories(p);
    setenv("QUORVANE_HOME", p.c_str(), 1);
    return p;
  }()};
  return o.pfad;
}

// A KOR job of n points in shuffled number order, as the program writes it.
std::string KorDatei(const std::string& name, int n) {
  std::string pfad = (Ordner() / name).string();
  std::vector<int> nummern(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) nummern[static_cast<std::size_t>(i)] = i + 1;
  std::mt19937 zufall(7);
  std::shuffle(nummern.begin(), nummern.end(), zufall);
  std::vector<std::string> zeilen;
  std::string z;
  for (int p : nummern) {
    UtilKorZeileFormatieren(Wert(std::to_string(p)), 3512345.678 + p * 0.731,
                            5498765.432 + p * 1.137, 100.0 + (p % 500) * 0.01,
                            std::to_string(p % 30), z);
    zeilen.push_back(z);
  }
  std::string fehler;
  TextdateiSchreiben(pfad, zeilen, fehler);
  return pfad;
}

// The program started headless.
QxarvoMDIForm& Programm(ui::HeadlessBackend*& b) {
  Ordner();
  b = &ui::installHeadless();
  ZustandZuruecksetzen();
  EinstellungenZuruecksetzen();
  ProtokollZuruecksetzen();
  DialekteRegistrieren();
  Main();
  return *ui::find<QxarvoMDIForm>();
}

void BM_KoordinatendateiLesen(benchmark::State& state) {
  ui::HeadlessBackend* b = nullptr;
  QxarvoMDIForm& h = Programm(b);
  // Two jobs read in turn: each read puts its file first in the recent-files
  // list, so the INI file is written every time.
  const std::string dateien[2] = {KorDatei("lesen1.kor", kPunkte), KorDatei("lesen2.kor", kPunkte)};
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The previous job left without the save question.
    Kor().KorDateiname.clear();
    b->answerFile({dateien[n++ % 2]});
    state.ResumeTiming();
    ui::user::click(h.MenüDateiLesen(0));
    if (Kor().KorAnzahl() != kPunkte || !h.MenüDateiSpeichern(0).enabled())
      state.SkipWithError("nicht gelesen");
  }
  ui::unloadAll();
}
BENCHMARK(BM_KoordinatendateiLesen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KoordinatendateiSpeichern(benchmark::State& state) {
  ui::HeadlessBackend* b = nullptr;
  QxarvoMDIForm& h = Programm(b);
  const std::string datei = KorDatei("speichern.kor", kPunkte);
  b->answerFile({datei});
  ui::user::click(h.MenüDateiLesen(0));
  if (Kor().KorAnzahl() != kPunkte) state.SkipWithError("nicht gelesen");
  for (auto _ : state) {
    ui::user::click(h.MenüDateiSpeichern(0));
  }
  if (!b->messages().empty()) state.SkipWithError("Meldung beim Speichern");
  ui::unloadAll();
}
BENCHMARK(BM_KoordinatendateiSpeichern)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
