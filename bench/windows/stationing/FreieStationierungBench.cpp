// Free stationing: a GSI-8 file of 10001 lines (100 station blocks of 3
// connection and 96 polar observations) read block by block to its end
// (target <= 50 ms), and 1000 polar points taken over by "Pkte übernehmen"
// from a stored station: each point stored, one Protokoll line and one PSN
// line (target <= 300 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "../Fensterbench.h"
#include "shell/ArvoMDIForm.h"
#include "store/Koordinatenmodul.h"
#include "store/Textdatei.h"
#include "ui/User.h"
#include "windows/stationing/FstatMessdatei.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/Stationierungsfenster.h"

namespace {

namespace fs = std::filesystem;

fs::path Ordner() {
  fs::path p = fs::temp_directory_path() / "quorvane-bench-fstat";
  fs::create_directories(p);
  return p;
}

// Each word is 15 characters and a blank. Directions are written in 1/100000 gon and distances in
// millimetres, and adding 0.5 rounds values that are not negative: 375 gon becomes 37500000, 100 m
// becomes 00100000. The point number may have at most 8 characters, or the columns shift.
std::string Messzeile(int nr, const char* pnr, double hz, double s) {
  char z[160];
  std::snprintf(z, sizeof z, "11%04d+%8s 21.322+%08ld 22.322+10000000 31..00+%08ld ", nr % 10000,
                pnr, static_cast<long>(hz * 100000 + 0.5), static_cast<long>(s * 1000 + 0.5));
  return z;
}

// Each block has 1 + 3 + 96 = 100 lines, so 100 blocks give 10000; the filling loop at the end
// adds the one line that makes 10001.
fs::path Gsidatei() {
  const fs::path datei = Ordner() / "mess10001.gsi";
  std::vector<std::string> z;
  int nr = 1;
  for (int b = 0; b < 100 && static_cast<int>(z.size()) < 10001; ++b) {
    char stand[64];
    std::snprintf(stand, sizeof stand, "41%04d+00000060 42....+%08d ", nr++ % 10000, 900 + b);
    z.push_back(stand);
    z.push_back(Messzeile(nr++, "00000011", 375, 100));
    z.push_back(Messzeile(nr++, "00000012", 75, 100));
    z.push_back(Messzeile(nr++, "00000013", 175, 100));
    for (int k = 0; k < 96; ++k) {
      char p[16];
      std::snprintf(p, sizeof p, "%08d", 10000 + k);
      // The polar points go round from 0 to 380 gon in steps of 4, at distances of 5 to 100 m.
      z.push_back(Messzeile(nr++, p, 4.0 * k, 5 + k));
    }
  }
  while (z.size() < 10001) z.push_back(Messzeile(nr++, "00000011", 1, 1));
  std::string fehler;
  if (!TextdateiSchreiben(datei.string(), z, fehler)) throw std::runtime_error(fehler);
  return datei;
}

// The file is written once beforehand, but loading it from disk belongs to the measured time,
// along with splitting it into blocks.
void GsiDatei10001ZeilenBlockweise(benchmark::State& state) {
  const fs::path datei = Gsidatei();
  long bloecke = 0;
  for (auto _ : state) {
    std::vector<std::string> zeilen;
    std::string fehler;
    if (!FstatMessdateiLaden(datei.string(), false, zeilen, fehler))
      throw std::runtime_error(fehler);
    int position = 0;
    bloecke = 0;
    FstatMessblock block;
    for (;;) {
      int naechste = 0;
      const int r = FstatGsiBlockLesen(zeilen, position, naechste, block, fehler);
      // The two ends differ: with no block found nothing is counted, while kFstatBlockEnde still
      // delivers a block, so it is counted before the loop stops.
      if (r == kFstatKeinBlock) break;
      ++bloecke;
      // Without this step the next call would read the same block again.
      position = naechste;
      if (r == kFstatBlockEnde) break;
    }
    benchmark::DoNotOptimize(block);
  }
  state.counters["Bloecke"] = static_cast<double>(bloecke);
}
BENCHMARK(GsiDatei10001ZeilenBlockweise)->Unit(benchmark::kMillisecond);

// A fresh job with three connection points, a Protokoll and a batch file.
void Auftrag() {
  FensterbenchStarten();
  StationierungsfensterRegistrieren();
  // The points lie 100 m north, east and south of (4500000, 5600000), at bearings 0, 100 and 200
  // gon. The directions typed later, 375, 75 and 175, are each 25 gon less, so they fit a station
  // at that place without contradiction. Change both together.
  Kor().PunktAnhaengen("11", 4500000.0, 5600100.0, 50.0, "", Punktattribute{});
  Kor().PunktAnhaengen("12", 4500100.0, 5600000.0, 50.0, "", Punktattribute{});
  Kor().PunktAnhaengen("13", 4500000.0, 5599900.0, 50.0, "", Punktattribute{});
  Kor().KorDateiname = (Ordner() / "auftrag.kor").string();
  FormSymbolleisteFreigeben(true);
  Einstellungen().OptProtokollfenster = false;
  const fs::path dru = Ordner() / "auftrag.dru", sta = Ordner() / "auftrag.sta";
  // Both files are removed so that the records of earlier rounds do not pile up.
  fs::remove(dru);
  fs::remove(sta);
  Protokoll().ProtokollDateiname = dru.string();
  Protokoll().ProtokollKorDatei = Kor().KorDateiname;
  Stapel().Stapeldateiname = sta.string();
}

// The grid moves on to its next cell at Return, which lets the caller type the observations as one
// flat list, five entries per point.
void Tippen(ui::Grid& g, const std::string& text) {
  ui::user::type(g, text);
  ui::user::key(g, ui::key::Return);
}

// The station is set up through the window as a user would, untimed; the last click alone is
// measured.
void Polarpunkte1000Uebernehmen(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Auftrag();
    auto* haupt = ui::find<QxarvoMDIForm>();
    ui::user::click(haupt->MenüKatasterFStat);
    auto* f = ui::find<QxFStatForm>();
    ui::user::type(f->FstatStandPnr, "100");
    ui::user::key(f->FstatStandPnr, ui::key::Return);
    ui::user::key(f->FStatStandSym, ui::key::Return);
    ui::user::key(f->FStatInstrumentenHöhe, ui::key::Return);
    ui::user::key(f->FStatReflektorHöhe, ui::key::Return);
    for (const char* z : {"11", "375", "100", "100", "", "12", "75", "100", "100", "", "13", "175",
                          "100", "100", ""})
      Tippen(f->FStatGitter, z);
    ui::user::click(f->FstatBerechnen(0));
    ui::user::click(f->FstatBerechnen(2));
    // 1000 observations as the grid holds them after typing.
    for (int i = 0; i < 1000; ++i) {
      const size_t k = static_cast<size_t>(i);
      // The numbers 20000 to 20999 are free in the store, so each row adds a point instead of
      // meeting an existing one.
      f->FstatPolarPunktnr[k] = std::to_string(20000 + i);
      f->FstatPolarRichtung[k] = 0.4 * i;
      f->FstatPolarVertikal[k] = 100;
      f->FstatPolarDistanz[k] = 10 + i % 90;
      f->FstatPolarReflh[k] = 1.3;
      f->FstatPolarSymbol[k] = "3";
      // The coordinates are filled in directly, one metre apart on a diagonal, and do not follow
      // from the direction and distance above.
      f->FstatPolarRechts[k] = 4500000.0 + i;
      f->FstatPolarHoch[k] = 5600000.0 + i;
      f->FstatPolarHoehe[k] = 50;
    }
    f->FstatPolarAnzahl = 1000;
    // Filling the arrays directly bypasses the grid's input handling, so the button is enabled
    // here by hand.
    f->FstatBerechnen(2).setEnabled(true);
    state.ResumeTiming();
    ui::user::click(f->FstatBerechnen(2));
    state.PauseTiming();
    // Three connection points, the station 100 and 1000 polar points.
    if (Kor().KorAnzahl() != 1004) throw std::logic_error("Punkte fehlen");
    ui::unloadAll();
    // The timer must be running again at the end of a round, since the next one begins by pausing
    // it.
    state.ResumeTiming();
  }
}
BENCHMARK(Polarpunkte1000Uebernehmen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
