// The second press of the Helmert start button ("Starten") on a full job:
// 20000 points at Gauss-Krüger magnitudes, 100 of them control points of a
// new system turned, scaled and shifted, headless. Timed from the press to
// the unloaded window: the fit, the question answered OK, the report of the
// fit, every point moved with its report line, the batch module. Target: at
// most 50 ms. Argument: the log window beside the window off (0) or on (1).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "../Fensterbench.h"
#include "protokoll/Druckmodul.h"
#include "shell/ArvoMDIForm.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "ui/User.h"
#include "windows/transformation/QxHelmertForm.h"
#include "windows/transformation/Transformationsfenster.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPunkte = 20000;
constexpr int kPasspunkte = 100;

fs::path Ordner() {
  fs::path p = fs::temp_directory_path() / "quorvane-bench-helmert";
  fs::create_directories(p);
  return p;
}

double AltRechts(int i) { return 4500000.0 + (i % 200) * 5.0; }
double AltHoch(int i) { return 5600000.0 + (i / 200) * 5.0; }

// Every 200th point is a control point: turned by 0.01 rad, scale 1.0001,
// shifted, with a few millimetres of noise.
fs::path Passpunktdatei() {
  const fs::path datei = Ordner() / "neu.kor";
  std::vector<std::string> z;
  const double c = 1.0001 * std::cos(0.01), s = 1.0001 * std::sin(0.01);
  for (int k = 0; k < kPasspunkte; ++k) {
    const int i = k * 200 + (k * 37) % 200;
    const double y = AltRechts(i) - 4500500.0, x = AltHoch(i) - 5600250.0;
    const double rauschen = 0.001 * ((k * 7) % 5 - 2);
    char zeile[160];
    std::snprintf(zeile, sizeof zeile, "%d %.4f %.4f 0.000", 100000 + i,
                  3500500.0 + c * y + s * x + rauschen, 5700250.0 + c * x - s * y - rauschen);
    z.push_back(zeile);
  }
  std::string fehler;
  if (!TextdateiSchreiben(datei.string(), z, fehler)) throw std::runtime_error(fehler);
  return datei;
}

// A fresh job: every state reset, the main window, the full store, an empty
// Protokoll and batch file.
ui::HeadlessBackend& Auftrag(bool logfenster) {
  FensterbenchStarten();
  auto& h = dynamic_cast<ui::HeadlessBackend&>(ui::backend());
  MeldungsProtokoll().clear();
  TransformationsfensterRegistrieren();
  for (int i = 0; i < kPunkte; ++i)
    Kor().PunktAnhaengen(std::to_string(100000 + i), AltRechts(i), AltHoch(i), 0.0, "",
                         Punktattribute{});
  Kor().KorDateiname = (Ordner() / "auftrag.kor").string();
  FormSymbolleisteFreigeben(true);
  Einstellungen().OptProtokollfenster = logfenster;
  const fs::path protokoll = Ordner() / "auftrag.dru";
  const fs::path stapel = Ordner() / "auftrag.sta";
  fs::remove(protokoll);
  fs::remove(stapel);
  Protokoll().ProtokollDateiname = protokoll.string();
  Protokoll().ProtokollKorDatei = Kor().KorDateiname;
  Stapel().Stapeldateiname = stapel.string();
  return h;
}

void HelmertHelmertStart(benchmark::State& state) {
  const fs::path neu = Passpunktdatei();
  std::uintmax_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto& h = Auftrag(state.range(0) != 0);
    h.answerFile({neu.string()});
    ui::user::click(ui::find<QxarvoMDIForm>()->ImageHelmert);
    auto* f = ui::find<QxHelmertForm>();
    if (!f || f->HelmertGitterAnzahl != kPasspunkte) throw std::logic_error("Paßpunkte fehlen");
    ui::user::click(f->HelmertHelmertStart);
    h.answerMessage(kMeldungOK, "20000 Punkte werden nun transformiert.");
    auto halten = f->shared_from_this();
    state.ResumeTiming();
    ui::user::click(f->HelmertHelmertStart);
    state.PauseTiming();
    if (f->isLoaded() || !Kor().KoordinatenGeaendert) throw std::logic_error("nicht transformiert");
    bytes = fs::file_size(Protokoll().ProtokollDateiname);
    ui::unloadAll();
    state.ResumeTiming();
  }
  state.counters["Protokoll_Bytes"] = static_cast<double>(bytes);
}
BENCHMARK(HelmertHelmertStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
