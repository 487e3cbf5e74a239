// Bearbeiten, headless, a nominal file of 20000 lines against a store of
// 20000 points, without Protokoll file, from the click through the dialogs
// to the end of the command:
//  - "Punktnummernberichtigung aus Datei" ("Jeder Punkt", radius 0.1; every
//    file point lies 0.01 m beside one store point), target <= 100 ms;
//  - "ðx ðy zu Punkten in Koordinatendatei", target <= 100 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../store/KorBenchDatei.h"
#include "ProgrammStart.h"
#include "protokoll/Druckmodul.h"
#include "shell/ArvoMDIForm.h"
#include "shell/DialmkForm.h"
#include "shell/Dialog3DateinamenForm.h"
#include "shell/Startmodul.h"
#include "store/DialektRegistrierung.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace {

constexpr int kPunkte = 20000;
using korbench::Ordner;

// The program started, without a Protokoll file.
QxarvoMDIForm& Programm(ui::HeadlessBackend*& b) {
  QxarvoMDIForm& h = shellbench::Programm(b);
  Protokoll().ProtokollDateiname.clear();
  return h;
}

double Rechts(int p) { return 3456789.123 + (p % 150) * 7.31; }
double Hoch(int p) { return 5612345.678 + (p / 150) * 6.17; }

// The store: points 1 ... 20000 on a grid of about 1 x 0.8 km.
void Speicher() {
  KorZuruecksetzen();
  for (int p = 1; p <= kPunkte; ++p)
    Kor().PunktAnhaengen(std::to_string(p), Rechts(p), Hoch(p), 100.0 + p % 7, "", {});
  KorSortieren();
}

// The nominal file: every point 0.01 m east of a store point, under the
// number p + 100000 (correction) or p (differences).
std::string Soll(const char* name, int plus) {
  std::vector<std::string> zeilen;
  std::string z;
  for (int p = 1; p <= kPunkte; ++p) {
    UtilKorZeileFormatieren(Wert(std::to_string(p + plus)), Rechts(p) + 0.01, Hoch(p),
                            100.0 + p % 7, "", z);
    zeilen.push_back(z);
  }
  const std::string pfad = (Ordner() / name).string();
  std::string fehler;
  TextdateiSchreiben(pfad, zeilen, fehler);
  return pfad;
}

void Datei(ui::HeadlessBackend& b, const std::string& pfad) {
  b.expectModal<QxDialog3DateinamenForm>([](QxDialog3DateinamenForm& w) {
    ui::user::click(w.Dialog3F_Datei(0));
    ui::user::click(w.Dialog3F_Start(0));
  });
  b.answerFile({pfad});
}

void BM_MenüBearbeitenPBericht(benchmark::State& state) {
  ui::HeadlessBackend* b = nullptr;
  QxarvoMDIForm& h = Programm(b);
  const std::string soll = Soll("pbericht.kor", 100000);
  for (auto _ : state) {
    state.PauseTiming();
    Speicher();
    Datei(*b, soll);
    b->expectModal<QxDialmkForm>([](QxDialmkForm& f) {
      ui::user::click(f.Dialmk_Option(1));
      ui::user::click(f.Dialog_Wahlfeld1);
    });
    state.ResumeTiming();
    h.MenüBearbeitenPBericht.fireClick();
    state.PauseTiming();
    if (!b->scriptDone() || KorIndex(Wert("100001")) < 0 || KorIndex(Wert("1")) >= 0)
      state.SkipWithError("nicht berichtigt");
    state.ResumeTiming();
  }
  ui::unloadAll();
}

void BM_MenüBearbeitenDxDy(benchmark::State& state) {
  ui::HeadlessBackend* b = nullptr;
  QxarvoMDIForm& h = Programm(b);
  const std::string soll = Soll("dxdy.kor", 0);
  Speicher();
  for (auto _ : state) {
    state.PauseTiming();
    Datei(*b, soll);
    b->answerMessage(kMeldungOK, "20000 Abweichungen beim Rechtswert");
    state.ResumeTiming();
    h.MenüBearbeitenDxDy.fireClick();
    state.PauseTiming();
    if (!b->scriptDone() || !b->failures().empty()) state.SkipWithError("nicht verglichen");
    state.ResumeTiming();
  }
  ui::unloadAll();
}

}  // namespace

BENCHMARK(BM_MenüBearbeitenPBericht)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenüBearbeitenDxDy)->Unit(benchmark::kMillisecond);
