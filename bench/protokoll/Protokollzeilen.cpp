// A batch replay appends thousands of result lines: 10000 lines with paging, each
// written as a result writer writes it (open, append, close per call), mirrored into
// the log window. Target: at most 200 ms for the 10000 lines.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "protokoll/Druckmodul.h"
#include "store/Zustand.h"

namespace {

std::filesystem::path Arbeitsordner() {
  static std::filesystem::path ordner = [] {
    std::string vorlage =
        (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
    std::filesystem::path p = mkdtemp(vorlage.data());
    setenv("QUORVANE_HOME", p.c_str(), 1);
    return p;
  }();
  return ordner;
}

void Vorbereiten() {
  const std::filesystem::path ordner = Arbeitsordner();
  ZustandZuruecksetzen();
  ProtokollZuruecksetzen();
  Opt().RechenTitel = "VR 24.40 Linienelemente";
  ProtokollZustand& p = Protokoll();
  p.ProtokollDateiname = (ordner / "job.dru").string();
  p.ProtokollKorDatei = (ordner / "job.kor").string();
  p.ProtokollfensterLimit = 2000;
  std::filesystem::remove(p.ProtokollDateiname);
  EinzelprotokollNeu();
}

// One result line as the line-element writer writes it.
void Ergebniszeile(int i) {
  DruckDatei f(Protokoll().ProtokollDateiname);
  DruckFormatLinie(f, 4512345.678 + i, 5678901.234 - i, 12.5 + i * 0.01, -0.25, i, 3);
  DruckZeile(f, "", 1);
  DruckZeilenPruefen(f, 1);
  f.Schliessen();
}

void BM_ZehntausendZeilen(benchmark::State& state) {
  const int zeilen = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Vorbereiten();
    state.ResumeTiming();
    DruckKopf();
    for (int i = 0; i < zeilen; ++i) Ergebniszeile(i);
  }
  state.counters["Seiten"] = static_cast<double>(Protokoll().DruckSeitennummer);
}
BENCHMARK(BM_ZehntausendZeilen)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same lines written to both targets, as a computation window does.
void BM_ZehntausendZeilenBeideZiele(benchmark::State& state) {
  const int zeilen = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Vorbereiten();
    state.ResumeTiming();
    DruckKopf();
    DruckZielWechseln(true);
    DruckKopf();
    DruckZielWechseln(false);
    for (int i = 0; i < zeilen; ++i) {
      Ergebniszeile(i);
      DruckZielWechseln(true);
      Ergebniszeile(i);
      DruckZielWechseln(false);
    }
  }
}
BENCHMARK(BM_ZehntausendZeilenBeideZiele)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
