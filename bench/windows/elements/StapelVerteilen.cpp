// The batch run: a PP file of 1000 modules (one point each, 9 lines per
// module, no RISS/BERNR lines) replayed headless into a fresh job holding
// only the station and the connection point, the Protokoll written, "Weiter"
// clicked for every module as the user would. Target: at most 1 s for the
// whole file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "../Fensterbench.h"
#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/Startmodul.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Headless.h"
#include "ui/User.h"
#include "windows/elements/Elementfenster.h"
#include "windows/frame/Berechnungsfenster.h"

namespace {

namespace fs = std::filesystem;

fs::path Ordner() {
  fs::path p = fs::temp_directory_path() / "quorvane-bench-stapel";
  fs::create_directories(p);
  return p;
}

// Written once per benchmark call, before any timing. A failed write throws, so no run starts on a
// missing or stale file.
fs::path Stapeldatei() {
  const fs::path datei = Ordner() / "pp1000.sta";
  std::vector<std::string> z;
  for (int i = 0; i < 1000; ++i) {
    z.push_back("M  VR 19.70 Polare Punkte");
    z.push_back("C  Quorvane             15.03.2024   09:30");
    z.push_back("C  Datei: " + (Ordner() / "auftrag.kor").string());
    // 1000 and 2000 must be the numbers Auftrag puts into the store, as the replay finds its
    // station and connection point there.
    z.push_back("PAN     1000        0.0000");
    z.push_back("PEN     2000       99.9800");
    // The directions cover the full circle in steps of 0.4 gon: module 250 gets 100 gon.
    const double richtung = 400.0 * i / 1000.0;
    char satz[160];
    // The columns are fixed: 4 + 8 + 5 * 15 + 3 = 90 characters, well inside the buffer. Numbers
    // run from 10000 to 10999 and never meet 1000 or 2000, so each module adds a new point.
    std::snprintf(satz, sizeof satz, "PWS %8d%15.4f%15.4f%15.4f%15.4f%15.4f  1", 10000 + i,
                  richtung, 100.0, 20.0 + i % 50, 0.0, 0.0);
    z.push_back(satz);
    z.push_back("E  (Ende)");
    z.push_back("EM  (Ende Modul  VR 19.70 Polare Punkte)");
    z.push_back("C ________________________");
  }
  std::string fehler;
  if (!TextdateiSchreiben(datei.string(), z, fehler)) throw std::runtime_error(fehler);
  return datei;
}

// A fresh job: every state reset, the main window, the two known points,
// an empty Protokoll.
void Auftrag(const fs::path& protokoll, bool logfenster) {
  // The reset has to come first, because it would wipe the points, file names and options set
  // below.
  FensterbenchStarten();
  ElementfensterRegistrieren();
  Kor().PunktAnhaengen("1000", 4500000.0, 5600000.0, 50.0, "", Punktattribute{});
  Kor().PunktAnhaengen("2000", 4500000.0, 5600100.0, 52.0, "", Punktattribute{});
  Kor().KorDateiname = (Ordner() / "auftrag.kor").string();
  FormSymbolleisteFreigeben(true);
  Einstellungen().OptProtokollfenster = logfenster;
  // The old Protokoll goes, so that each round writes the same amount into a fresh file; removing
  // a file that does not exist is no error.
  fs::remove(protokoll);
  Protokoll().ProtokollDateiname = protokoll.string();
  Protokoll().ProtokollKorDatei = Kor().KorDateiname;
}

// The argument switches the Protokoll window off (0) or on (1). Only the menu click and the module
// clicks are timed.
void StapelVerteilen1000PP(benchmark::State& state) {
  const fs::path sta = Stapeldatei();
  const fs::path protokoll = Ordner() / "auftrag.dru";
  long module = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Auftrag(protokoll, state.range(0) != 0);
    // The cast holds because FensterbenchStarten, called by Auftrag, has installed the headless
    // back end.
    auto& h = static_cast<ui::HeadlessBackend&>(ui::backend());
    // The answer is queued before the click, since the file question comes up while the click is
    // being handled.
    h.answerFile({sta.string()});
    auto* haupt = ui::find<QxarvoMDIForm>();
    state.ResumeTiming();
    ui::user::click(haupt->MenüDateiStapel);
    module = 0;
    // The run itself ends the loop by clearing StapelModus. The active window is fetched anew for
    // each module, as the click may have replaced it.
    while (Stapel().StapelModus) {
      auto* f = dynamic_cast<Berechnungsfenster*>(ui::activeForm());
      if (!f) throw std::logic_error("kein Fenster im Stapellauf");
      ui::user::click(*f->WeiterKnopf());
      ++module;
    }
    state.PauseTiming();
    // Two known points and 1000 computed ones.
    if (Kor().KorAnzahl() != 1002) throw std::logic_error("Punkte fehlen");
    ui::unloadAll();
    state.ResumeTiming();
  }
  state.counters["Module"] = static_cast<double>(module);
}
// The fixed count limits the costly untimed set-up, which the library would otherwise repeat until
// enough measured time had added up.
BENCHMARK(StapelVerteilen1000PP)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
