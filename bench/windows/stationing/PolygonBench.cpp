// The traverse with 1000 new points: the computation PolygonCalc on its own
// (target: at most 1 ms) and "Neup. übernehmen" in the window headless
// (1000 points stored, the Protokoll record and the 1000 point lines, the PY
// module; target: at most 300 ms). Both with both directions, at
// Gauss-Krüger magnitudes, a zigzag of 1001 legs of about 10 m.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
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
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Headless.h"
#include "ui/User.h"
#include "windows/stationing/PolygonCalc.h"
#include "windows/stationing/QxPolygonForm.h"
#include "windows/stationing/Stationierungsfenster.h"

namespace {

namespace fs = std::filesystem;

constexpr double kR = 4500000.0, kH = 5600000.0;
// A zigzag along the Hoch axis: angles alternately 180 and 220 gon, legs of
// 10 m; the traverse ends near (kR, kH + 10010).
constexpr double kWinkel[2] = {180.0, 220.0};

void Zickzack(PolygonZustand& z) {
  z.PolygonAnschlusszielpunkt = {"Z", kR, kH - 100, 0, ""};
  z.PolygonAnschlusspunkt = {"A", kR, kH, 0, ""};
  z.PolygonAbschlusspunkt = {"E", kR, kH + 10000, 0, ""};
  z.PolygonAbschlusszielpunkt = {"EZ", kR, kH + 10100, 0, ""};
  z.PolygonErsterWinkel = 210;
  z.PolygonErsteStrecke = 10;
  z.PolygonLetzterWinkel = 190;
  z.PolygonAnzahl = kPolygonMaxNeupunkte;
  for (int i = 0; i < kPolygonMaxNeupunkte; ++i) {
    z.PolygonPnr[i] = std::to_string(10001 + i);
    z.PolygonWinkel[i] = kWinkel[i % 2];
    z.PolygonStrecke[i] = 10;
  }
}

void PolygonCalc1000(benchmark::State& state) {
  PolygonZustand z;
  Zickzack(z);
  for (auto _ : state) {
    benchmark::DoNotOptimize(PolygonCalc(z, true, true, true, false));
    benchmark::ClobberMemory();
  }
  if (PolygonCalc(z, true, true, true, false) != 0) state.SkipWithError("nicht gerechnet");
}
BENCHMARK(PolygonCalc1000)->Unit(benchmark::kMicrosecond);

fs::path Ordner() {
  fs::path p = fs::temp_directory_path() / "quorvane-bench-polygon";
  fs::create_directories(p);
  return p;
}

void Eingeben(ui::Control& c, const std::string& text) {
  ui::user::type(c, text);
  ui::user::key(c, ui::key::Return);
}

// A fresh job with the four known points, Protokoll and batch file empty,
// the window open with the traverse typed and computed (result view).
QxPolygonForm& Vorbereiten() {
  FensterbenchStarten();
  StationierungsfensterRegistrieren();
  Einstellungen().OptProtokollfenster = false;
  Kor().PunktAnhaengen("1", kR, kH - 100, 0, "", Punktattribute{});
  Kor().PunktAnhaengen("2", kR, kH, 0, "", Punktattribute{});
  Kor().PunktAnhaengen("3", kR, kH + 10000, 0, "", Punktattribute{});
  Kor().PunktAnhaengen("4", kR, kH + 10100, 0, "", Punktattribute{});
  Kor().KorDateiname = (Ordner() / "auftrag.kor").string();
  FormSymbolleisteFreigeben(true);
  const fs::path dru = Ordner() / "auftrag.dru", sta = Ordner() / "auftrag.sta";
  fs::remove(dru);
  fs::remove(sta);
  Protokoll().ProtokollDateiname = dru.string();
  Protokoll().ProtokollKorDatei = Kor().KorDateiname;
  Stapel().Stapeldateiname = sta.string();

  auto* haupt = ui::find<QxarvoMDIForm>();
  ui::user::click(haupt->MenüKatasterPolygon);
  auto* f = ui::find<QxPolygonForm>();
  if (!f) throw std::runtime_error("Fenster nicht geöffnet");
  ui::user::click(f->PolygonOptionAbschluss);
  Eingeben(f->PolygonAnfZielPnr, "1");
  Eingeben(f->PolygonAnfPnr, "2");
  Eingeben(f->PolygonAnfWi, "210");
  Eingeben(f->PolygonAnfStrecke, "10");
  ui::Grid& g = f->PolygonGitter;
  g.setRows(kPolygonMaxNeupunkte + 1);
  for (int i = 0; i < kPolygonMaxNeupunkte; ++i) {
    g.setTextMatrix(i, 0, std::to_string(10001 + i));
    g.setTextMatrix(i, 1, i % 2 ? "220" : "180");
    g.setTextMatrix(i, 2, "10");
  }
  Eingeben(f->PolygonEndPnr, "3");
  Eingeben(f->PolygonEndWi, "190");
  Eingeben(f->PolygonEndZielPnr, "4");
  ui::user::click(f->PolygonRechnen);
  if (!f->PolygonEnd10.enabled()) throw std::runtime_error("nicht gerechnet");
  return *f;
}

void NeupunkteUebernehmen1000(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QxPolygonForm& f = Vorbereiten();
    auto halten = f.shared_from_this();
    state.ResumeTiming();
    ui::user::click(f.PolygonEnd10);
    state.PauseTiming();
    if (f.isLoaded() || Kor().KorAnzahl() != 4 + kPolygonMaxNeupunkte)
      state.SkipWithError("nicht übernommen");
    ui::unloadAll();
    state.ResumeTiming();
  }
}
BENCHMARK(NeupunkteUebernehmen1000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
