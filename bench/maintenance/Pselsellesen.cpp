// The point-selection window on 20000 entries: opening QxPSelectForm (grid
// built and filled), "alle an" and reading a 20000-line Selektionsdatei
// (pselsellesen) together; target at most 100 ms. Measured headless with a
// change observer registered as each form loads (as the renderer does).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "maintenance/QxPSelectForm.h"
#include "shell/Dialog.h"
#include "shell/Punktselektion.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Form.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace {

class BeobachtetesBackend : public ui::HeadlessBackend {
 public:
  void formLoaded(ui::Form& f) override {
    f.addObserver([this](const ui::Change&) { ++meldungen; });
  }
  long meldungen = 0;
};

constexpr int kEintraege = 20000;

void pselsellesen(benchmark::State& state) {
  auto backend = std::make_shared<BeobachtetesBackend>();
  ui::installBackend(backend);
  PunktselektionLeeren();
  std::vector<std::string> zeilen;
  for (int i = 0; i < kEintraege; ++i) {
    const std::string pnr = std::to_string(100000 + (i * 7919) % kEintraege);
    PunktselektionAnhaengen(pnr, 0);
    // Every other entry in the file, and as many numbers that are not there.
    zeilen.push_back(i % 2 == 0 ? pnr : "X" + pnr);
  }
  const auto sel = std::filesystem::temp_directory_path() / "quorvane-bench-pselsellesen.sel";
  std::string fehler;
  TextdateiSchreiben(sel, zeilen, fehler);
  for (auto _ : state) {
    Dialog().DialogWert = Wert(3);
    auto f = ui::load<QxPSelectForm>();
    f->show();
    ui::user::click(f->PSelAnAus(0));
    benchmark::DoNotOptimize(f->pselsellesen(sel.string()));
    state.PauseTiming();
    f->unload();
    state.ResumeTiming();
  }
  // Half of the entries stay selected after the file (a check of the work).
  int gewaehlt = 0;
  for (int i = 0; i < PunktselektionAnzahl(); ++i) {
    std::string p;
    int flag = 0;
    PunktselektionEintrag(i, p, flag);
    gewaehlt += flag;
  }
  state.counters["gewaehlt"] = gewaehlt;
  std::filesystem::remove(sel);
  PunktselektionLeeren();
}
BENCHMARK(pselsellesen)->Unit(benchmark::kMillisecond);

}  // namespace
