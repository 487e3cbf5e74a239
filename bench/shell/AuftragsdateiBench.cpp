// The job file through the main window's Datei menu, headless, 20000
// points:
//  - "Koordinatendatei lesen ..." from the click up to the menus of a loaded
//    file (start-up state, chooser, reading, companion names, recent-files
//    list and INI file, menu state), two files read in turn, target
//    <= 100 ms;
//  - "Koordinatendatei speichern" of the loaded job, target <= 100 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "ProgrammStart.h"
#include "../store/KorBenchDatei.h"
#include "protokoll/Druckmodul.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Startmodul.h"
#include "store/DialektRegistrierung.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace {

constexpr int kPunkte = 20000;
using korbench::KorDatei;
using korbench::Ordner;

using shellbench::Programm;

void BM_KoordinatendateiLesen(benchmark::State& state) {
  ui::HeadlessBackend* b = nullptr;
  QxarvoMDIForm& h = Programm(b);
  // Two jobs read in turn: each read puts its file first in the recent-files
  // list, so the INI file is written every time.
  const std::string dateien[2] = {KorDatei("lesen1.kor", kPunkte, 7),
                                  KorDatei("lesen2.kor", kPunkte, 8)};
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
  const std::string datei = KorDatei("speichern.kor", kPunkte, 9);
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
