// Opening a job of 20000 points with the option "Grafikfenster" on, on Qt's
// offscreen platform: from the click on "Koordinatendatei lesen ..." (the
// file chooser answers at once) to the graphics window drawn with every
// point (the reading, the fit of the graphics window, the redraw and the
// first paint of the picture). Target <= 150 ms.
//  - Arg 0: the graphics window is closed before each opening (it is
//    created anew);
//  - Arg 1: it stays open from the previous job.
// Reported beside the time: "Elemente", the number of items in the drawn
// picture; "Befehl_ms", the command itself (reading, window, fit, redraw
// into the picture's items), and "Malen_ms", the events and the first paint
// of the picture after it, per opening.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "../../tests/qtui/QtTestHilfe.h"
#include "../store/KorBenchDatei.h"
#include "graphics/QxarvoGrafikform.h"
#include "protokoll/Druckmodul.h"
#include "qtui/QtOberflaeche.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Startmodul.h"
#include "store/DialektRegistrierung.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Form.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace {

constexpr int kPunkte = 20000;

// The Qt front end whose file chooser answers with the next file at once.
class Backend : public qtui::QtBackend {
 public:
  std::string datei;
  ui::FileChoice chooseFile(const ui::FileRequest&) override {
    ui::FileChoice wahl;
    wahl.files.push_back(datei);
    wahl.cancelled = false;
    return wahl;
  }
  // A message would stop the opening: it is counted and answered with OK.
  int meldungen = 0;
  int messageBox(const MeldungsAufruf&) override {
    ++meldungen;
    return kMeldungOK;
  }
};

void BM_AuftragOeffnenMitGrafik(benchmark::State& state) {
  korbench::Ordner();
  App();
  ui::installHeadless();
  ZustandZuruecksetzen();
  EinstellungenZuruecksetzen();
  ProtokollZuruecksetzen();
  DialekteRegistrieren();
  auto backend = std::make_shared<Backend>();
  qtui::Installieren(backend);
  Main();
  QCoreApplication::processEvents();
  auto* haupt = ui::find<QxarvoMDIForm>();
  if (!haupt) {
    state.SkipWithError("kein Hauptfenster");
    return;
  }
  // The option in the INI file: opening a job reads the options anew.
  Einstellungen().OptGrafikfenster = true;
  OptSchreiben();
  const bool offenLassen = state.range(0) == 1;
  // Two jobs read in turn.
  const std::string dateien[2] = {korbench::KorDatei("grafik1.kor", kPunkte, 11),
                                  korbench::KorDatei("grafik2.kor", kPunkte, 12)};
  int n = 0;
  // Leaves the previous job (without the save question; no Protokoll or
  // batch file of an earlier opening asks to be appended to) and chooses the
  // next file.
  auto vorbereiten = [&] {
    Kor().KorDateiname.clear();
    for (const auto& e : std::filesystem::directory_iterator(korbench::Ordner())) {
      if (e.path().extension() == ".dru" || e.path().extension() == ".sta") {
        std::filesystem::remove(e.path());
      }
    }
    if (!offenLassen) {
      if (auto* g = ui::find<QxarvoGrafikform>()) g->unload();
    }
    QCoreApplication::processEvents();
    backend->datei = dateien[n++ % 2];
  };
  // The command up to the painted picture; the graphics window or null.
  double befehl = 0, malen = 0;  // seconds, summed over the iterations
  auto oeffnen = [&]() -> QxarvoGrafikform* {
    const auto t0 = std::chrono::steady_clock::now();
    ui::user::click(haupt->MenüDateiLesen(0));
    const auto t1 = std::chrono::steady_clock::now();
    QCoreApplication::processEvents();
    auto* g = ui::find<QxarvoGrafikform>();
    QWidget* bild = g ? backend->Widget(g->GrafBild) : nullptr;
    if (!bild || !bild->isVisible() || Kor().KorAnzahl() != kPunkte) return nullptr;
    // Whatever paint is still due happens now.
    bild->repaint();
    const auto t2 = std::chrono::steady_clock::now();
    befehl += std::chrono::duration<double>(t1 - t0).count();
    malen += std::chrono::duration<double>(t2 - t1).count();
    return g;
  };
  if (offenLassen) {
    vorbereiten();
    oeffnen();
    befehl = malen = 0;
  }
  std::size_t elemente = 0;
  for (auto _ : state) {
    state.PauseTiming();
    vorbereiten();
    state.ResumeTiming();
    auto* g = oeffnen();
    if (!g) {
      state.SkipWithError("Grafikfenster nicht gezeichnet");
      break;
    }
    elemente = g->GrafBild.items().size();
  }
  if (backend->meldungen > 0) state.SkipWithError("Meldung beim Öffnen");
  state.counters["Elemente"] = static_cast<double>(elemente);
  const auto laeufe = static_cast<double>(state.iterations());
  state.counters["Befehl_ms"] = laeufe > 0 ? befehl * 1000 / laeufe : 0;
  state.counters["Malen_ms"] = laeufe > 0 ? malen * 1000 / laeufe : 0;
  ui::unloadAll();
  ui::installHeadless();
  QCoreApplication::processEvents();
}
BENCHMARK(BM_AuftragOeffnenMitGrafik)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
