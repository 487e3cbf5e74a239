// The text window's listings through the main window's Ansicht menu,
// headless, 20000 points:
//  - BM_MenüAnsichtQuasi: "&Quasiidentische Punkte" with "Ohne
//    Einzelpunkte" and the tolerance 0.010 on a 2 km square with 500 pairs
//    within 5 mm, from the click up to the filled list, target <= 100 ms;
//  - BM_MenüAnsichtMitDoppelten: the marked listing of all points, target
//    <= 100 ms;
//  - BM_PlustextPunktlöschen: Delete of the first row and Rückgängig,
//    target <= 10 ms.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "protokoll/Druckmodul.h"
#include "shell/ArvoMDIForm.h"
#include "shell/DialmkForm.h"
#include "shell/Startmodul.h"
#include "shell/forms/Formularmodul.h"
#include "shell/lists/ArvotextForm.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace {

constexpr int kPunkte = 20000;

// The program started headless with the job's points: 19000 points spread
// over a 2 km square, 500 of them with a partner within 5 mm.
QxarvoMDIForm& Programm(ui::HeadlessBackend*& b) {
  b = &ui::installHeadless();
  ZustandZuruecksetzen();
  EinstellungenZuruecksetzen();
  ProtokollZuruecksetzen();
  FormularZuruecksetzen();
  Main();
  std::mt19937 zufall(20000);
  std::uniform_real_distribution<double> lage(0, 2000), nah(-0.0035, 0.0035);
  for (int i = 0; i < kPunkte - 500; ++i) {
    const double r = 4500000 + lage(zufall), h = 5600000 + lage(zufall);
    Kor().PunktAnhaengen(std::to_string(1 + i), r, h, 100 + i % 50, "", {});
    if (i % 39 == 0 && i / 39 < 500)
      Kor().PunktAnhaengen(std::to_string(100000 + i), r + nah(zufall), h + nah(zufall), 0, "",
                           {});
  }
  Kor().Sortieren();
  Kor().KorDateiname = "bench.kor";
  Formular().TextfensterArt = 2;
  FormFensterGeschlossen();
  return *ui::find<QxarvoMDIForm>();
}

void BM_MenüAnsichtQuasi(benchmark::State& state) {
  ui::HeadlessBackend* b = nullptr;
  QxarvoMDIForm& h = Programm(b);
  for (auto _ : state) {
    b->expectModal<QxDialmkForm>([](QxDialmkForm& f) { ui::user::click(f.Dialog_Wahlfeld1); });
    ui::user::click(h.MenüAnsichtQuasi);
    auto* f = ui::find<QxarvotextForm>();
    if (!f || f->Koordinatengitter.rows() != 1 + 3 * 500) state.SkipWithError("keine Liste");
    state.PauseTiming();
    if (f) f->unload();
    state.ResumeTiming();
  }
  ui::unloadAll();
}
BENCHMARK(BM_MenüAnsichtQuasi)->Unit(benchmark::kMillisecond);

void BM_MenüAnsichtMitDoppelten(benchmark::State& state) {
  ui::HeadlessBackend* b = nullptr;
  QxarvoMDIForm& h = Programm(b);
  for (auto _ : state) {
    ui::user::click(h.MenüAnsichtMitDoppelten);
    auto* f = ui::find<QxarvotextForm>();
    if (!f || f->Koordinatengitter.rows() != kPunkte + 1) state.SkipWithError("keine Liste");
    state.PauseTiming();
    if (f) f->unload();
    state.ResumeTiming();
  }
  ui::unloadAll();
}
BENCHMARK(BM_MenüAnsichtMitDoppelten)->Unit(benchmark::kMillisecond);

void BM_PlustextPunktlöschen(benchmark::State& state) {
  ui::HeadlessBackend* b = nullptr;
  QxarvoMDIForm& h = Programm(b);
  ui::user::click(h.MenüAnsichtMitDoppelten);
  auto* f = ui::find<QxarvotextForm>();
  ui::user::click(f->TextanzeigeWarn);  // no question
  for (auto _ : state) {
    ui::user::clickCell(f->Koordinatengitter, 1, 1);
    ui::user::key(f->Koordinatengitter, ui::key::Delete);
    ui::user::click(f->TextanzeigeRückgängig);
    if (Kor().KorAnzahl() != kPunkte) state.SkipWithError("nicht zurück");
  }
  ui::unloadAll();
}
BENCHMARK(BM_PlustextPunktlöschen)->Unit(benchmark::kMillisecond);

}  // namespace
