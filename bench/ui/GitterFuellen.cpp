// Filling a grid of 20000 rows and 8 columns through the window layer, as a
// listing window does; target: at most 50 ms per fill. A change observer is
// registered, as the renderer does, so the notifications are part of the
// cost.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Headless.h"

namespace {

class ListenForm : public ui::Form {
 public:
  ListenForm() : ui::Form("ListenForm", ui::FormKind::MdiChild) {
    gitter = &add<ui::Grid>("Liste");
    gitter->setCols(8);
  }
  ui::Grid* gitter;
};

constexpr int kZeilen = 20000;
constexpr int kSpalten = 8;

// Texts like a coordinate listing: number, Rechts, Hoch, Höhe, symbol, ...
std::vector<std::string> Zellen() {
  std::vector<std::string> z;
  z.reserve(kZeilen * kSpalten);
  for (int r = 0; r < kZeilen; ++r) {
    z.push_back(std::to_string(100000 + r));
    z.push_back("4512345." + std::to_string(100 + r % 900));
    z.push_back("5434567." + std::to_string(100 + r % 900));
    z.push_back("123.456");
    z.push_back("12");
    z.push_back("");
    z.push_back("x");
    z.push_back("Bemerkung");
  }
  return z;
}

void BM_GitterTextMatrix(benchmark::State& state) {
  ui::installHeadless();
  auto f = ui::open<ListenForm>();
  long meldungen = 0;
  f->addObserver([&](const ui::Change&) { ++meldungen; });
  const auto zellen = Zellen();
  for (auto _ : state) {
    ui::Grid& g = *f->gitter;
    g.setRows(1);
    g.setRows(kZeilen + 1);
    for (int r = 0; r < kZeilen; ++r)
      for (int c = 0; c < kSpalten; ++c) g.setTextMatrix(r + 1, c, zellen[r * kSpalten + c]);
    benchmark::DoNotOptimize(g.textMatrix(kZeilen, 7));
  }
  state.counters["Meldungen"] = static_cast<double>(meldungen);
  ui::unloadAll();
}
BENCHMARK(BM_GitterTextMatrix)->Unit(benchmark::kMillisecond);

void BM_GitterAddItem(benchmark::State& state) {
  ui::installHeadless();
  auto f = ui::open<ListenForm>();
  f->addObserver([](const ui::Change&) {});
  const auto zellen = Zellen();
  std::vector<std::string> zeilen;
  for (int r = 0; r < kZeilen; ++r) {
    std::string z;
    for (int c = 0; c < kSpalten; ++c) z += (c ? "\t" : "") + zellen[r * kSpalten + c];
    zeilen.push_back(std::move(z));
  }
  for (auto _ : state) {
    ui::Grid& g = *f->gitter;
    g.setRows(1);
    for (const auto& z : zeilen) g.addItem(z);
    benchmark::DoNotOptimize(g.rows());
  }
  ui::unloadAll();
}
BENCHMARK(BM_GitterAddItem)->Unit(benchmark::kMillisecond);

}  // namespace
