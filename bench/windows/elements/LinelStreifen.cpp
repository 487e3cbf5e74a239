// The strip fill of the Linienelemente window (LinelStreifen) over a store of
// 20000 points, taking 1000 of them, each registered in the graphics element
// lists with its mark and perpendicular; target: at most 50 ms headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../Fensterbench.h"
#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/Startmodul.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Headless.h"
#include "ui/User.h"
#include "windows/elements/Elementfenster.h"
#include "windows/elements/QxLinelForm.h"

namespace {

// 20000 points on a grid of 20 columns 1 m apart and 1000 rows 1 m apart;
// the line runs north half a metre west of the first column, so a strip of
// 1 m takes that column: 1000 points.
QxLinelForm& Fenster() {
  FensterbenchStarten();
  ElementfensterRegistrieren();
  auto& kor = Kor();
  kor.NeuBefuellenBeginnen();
  kor.PunktAnhaengen("1", 4512000.0 - 0.5, 5432000.0, 0.0, "", Punktattribute{});
  kor.PunktAnhaengen("2", 4512000.0 - 0.5, 5433000.0, 0.0, "", Punktattribute{});
  for (int i = 0; i < kKorMaxPunkte - 2; ++i)
    kor.PunktAnhaengen(std::to_string(100000 + i), 4512000.0 + i % 20, 5432000.0 + i / 20, 0.0, "",
                       Punktattribute{});
  KorSortieren();
  FormSymbolleisteFreigeben(true);
  // A recording file, so opening the window asks for none.
  Stapel().Stapeldateiname =
      (std::filesystem::temp_directory_path() / "quorvane-linelstreifen.sta").string();
  auto* haupt = ui::find<QxarvoMDIForm>();
  ui::user::click(haupt->ImageVR2440);
  auto& f = *ui::find<QxLinelForm>();
  ui::user::type(f.LinelAnfPnr, "1");
  ui::user::key(f.LinelAnfPnr, 13);
  ui::user::type(f.LinelEndPnr, "2");
  ui::user::key(f.LinelEndPnr, 13);
  ui::user::focus(f.LinelPnrvon);
  ui::user::type(f.LinelPnrvon, "100000");
  ui::user::focus(f.LinelSaum);
  ui::user::type(f.LinelSaum, "1");
  return f;
}

void LinelStreifen1000Zeilen(benchmark::State& state) {
  MeldungenStumm still;
  QxLinelForm& f = Fenster();
  int zeilen = 0;
  for (auto _ : state) {
    // Fresh element lists each round (the handles of a run are limited).
    state.PauseTiming();
    GrafikZuruecksetzen();
    for (auto& z : f.LinelZeilen) {
      GrafikElementInitialisieren(z.Marke);
      GrafikElementInitialisieren(z.Lot);
    }
    state.ResumeTiming();
    f.LinelStreifen();
    zeilen = f.LinelZeilenAnzahl;
  }
  state.counters["Zeilen"] = zeilen;
  state.counters["Marken"] = GrafikMarkenAnzahl();
  state.counters["Lote"] = GrafikLinienAnzahl();
  ui::unloadAll();
}
BENCHMARK(LinelStreifen1000Zeilen)->Unit(benchmark::kMillisecond);

}  // namespace
