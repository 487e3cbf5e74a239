// The menu "&Konverter" > "&KOR-Datei", headless, a KOR file of 20000
// points, from the click through the file-name dialog and the questions to
// the written output:
//  - "->Leica GSI-Format" (MenüKonvertierenKor Index 11, unit [mm], with the
//    reduction record), target <= 100 ms;
//  - "-> geographische Koordinaten" (Index 40, Bessel, GK), target <= 100 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ProgrammStart.h"
#include "../store/KorBenchDatei.h"
#include "protokoll/Druckmodul.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Dialog2DateinamenForm.h"
#include "shell/DialmuForm.h"
#include "shell/Startmodul.h"
#include "store/DialektRegistrierung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace {

constexpr int kPunkte = 20000;
using korbench::Ordner;

using shellbench::Programm;

// 20000 points inside one 100-km block (so GSI-8 in [mm] takes every point
// after the reduction), with heights and codes.
std::string Eingabe() {
  std::vector<std::string> zeilen;
  std::string z;
  for (int p = 1; p <= kPunkte; ++p) {
    UtilKorZeileFormatieren(Wert(std::to_string(p)), 3456789.123 + p * 0.731,
                            5612345.678 + p * 1.137, 100.0 + (p % 500) * 0.01,
                            std::to_string(p % 30), z);
    zeilen.push_back(z);
  }
  const std::string pfad = (Ordner() / "konverter.kor").string();
  std::string fehler;
  TextdateiSchreiben(pfad, zeilen, fehler);
  return pfad;
}

void Namen(ui::HeadlessBackend& b, const std::string& ein, const std::string& aus) {
  b.expectModal<QxDialog2DateinamenForm>([](QxDialog2DateinamenForm& w) {
    ui::user::click(w.Dialog2F_Datei(0));
    ui::user::click(w.Dialog2F_Datei(1));
    ui::user::click(w.Dialog2F_Start(0));
  });
  b.answerFile({ein});
  b.answerFile({aus});
}
void Ende(ui::HeadlessBackend& b) {
  b.expectModal<QxDialog2DateinamenForm>(
      [](QxDialog2DateinamenForm& w) { ui::user::click(w.Dialog2F_Start(1)); });
}
void Wahl(ui::HeadlessBackend& b, int option) {
  b.expectModal<QxDialmuForm>([option](QxDialmuForm& f) {
    ui::user::click(f.DialmuOption(option - 1));
    ui::user::click(f.DialmuWahlOk);
  });
}

void Messen(benchmark::State& state, int index) {
  ui::HeadlessBackend* b = nullptr;
  QxarvoMDIForm& h = Programm(b);
  const std::string ein = Eingabe();
  const std::string aus = (Ordner() / "konverter.aus").string();
  for (auto _ : state) {
    state.PauseTiming();
    if (index == 40) {
      Wahl(*b, 1);
      Wahl(*b, 1);
    }
    Namen(*b, ein, aus);
    if (index == 11) Wahl(*b, 1);
    Ende(*b);
    state.ResumeTiming();
    h.MenüKonvertierenKor(index).fireClick();
    state.PauseTiming();
    std::error_code ec;
    if (!b->scriptDone() || std::filesystem::file_size(aus, ec) < 1000000)
      state.SkipWithError("nicht umgewandelt");
    state.ResumeTiming();
  }
  ui::unloadAll();
}

void BM_MenüKonvertierenKor11Gsi8(benchmark::State& state) { Messen(state, 11); }
void BM_MenüKonvertierenKor40Geographisch(benchmark::State& state) { Messen(state, 40); }

}  // namespace

BENCHMARK(BM_MenüKonvertierenKor11Gsi8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenüKonvertierenKor40Geographisch)->Unit(benchmark::kMillisecond);
