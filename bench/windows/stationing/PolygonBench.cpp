// The traverse with 1000 new points: the computation PolygonCalc on its own
// (target: at most 1 ms) and "Neup. übernehmen" in the window headless, in a
// job that the take-over fills to 20000 points (1000 points stored into the
// whole-or-nothing copy of the store, the Protokoll record and the 1000 point
// lines, the PY module; target: at most 300 ms).
//
// The traverse is one a surveyor measures: a staircase of 1001 legs of 10 m
// between two known points, oriented at both ends, whose end point lies a few
// centimetres off where the measurements lead, well within the permitted
// deviations of a TP traverse (no question before the take-over). Worked out
// by hand:
//   Z = A - (100, 0), so t(Z->A) = 100 gon; the angle at A, 100 gon, turns
//   leg 0 to t = 0 (north); the grid rows turn alternately right (300 gon,
//   to 100 = east) and left (100 gon, back to north): legs 0, 2, ..., 1000
//   run north (501 legs), legs 1, 3, ..., 999 east (500 legs). The
//   measurements reach A + (5000, 5010). E = A + (5000.030, 5009.960), EZ =
//   E + (100, 0); the last angle, 300 gon, turns the last leg (north) onto
//   t(E->EZ) = 100: FW = 0.
//   fY = 0.030, fX = -0.040, the measured span L = sqrt(5000^2 + 5010^2) =
//   7078.1424 m; FL = (fY*5000 + fX*5010)/L = -50.4/L = -0.00712 m,
//   FQ = (fY*5010 - fX*5000)/L = 350.3/L = 0.04949 m.
//   n = 1002, S = |E - A| = 7078.135 m, X = 70.781:
//   FW(zul) = 0.006 + 0.002*sqrt(1002) = 0.0693 gon,
//   FL(zul) = FQ(zul) = 0.1 + 0.07*sqrt(7.0781) = 0.2862 m.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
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
// The known points: Z, A, E, EZ.
constexpr double kZ[2] = {kR - 100, kH};
constexpr double kA[2] = {kR, kH};
constexpr double kE[2] = {kR + 5000.030, kH + 5009.960};
constexpr double kEZ[2] = {kR + 5100.030, kH + 5009.960};
// The angles at A and E, the angle of grid row r (right turn on even rows,
// left turn on odd ones), every leg 10 m.
constexpr double kWinkelA = 100, kWinkelE = 300, kStrecke = 10;
double Winkel(int zeile) { return zeile % 2 ? 100 : 300; }
// The misclosures and permitted values worked out above.
constexpr double kFL = -0.00712, kFQ = 0.04949, kFLzul = 0.2862, kFWzul = 0.0693;
// The job: the four known points, points of an earlier survey and the new
// points of the traverse make 20000.
constexpr int kAuftrag = kKorMaxPunkte - kPolygonMaxNeupunkte;

std::string Neupunkt(int i) { return std::to_string(10001 + i); }

void Treppe(PolygonZustand& z) {
  z.PolygonAnschlusszielpunkt = {"1", kZ[0], kZ[1], 0, ""};
  z.PolygonAnschlusspunkt = {"2", kA[0], kA[1], 0, ""};
  z.PolygonAbschlusspunkt = {"3", kE[0], kE[1], 0, ""};
  z.PolygonAbschlusszielpunkt = {"4", kEZ[0], kEZ[1], 0, ""};
  z.PolygonErsterWinkel = kWinkelA;
  z.PolygonErsteStrecke = kStrecke;
  z.PolygonLetzterWinkel = kWinkelE;
  z.PolygonAnzahl = kPolygonMaxNeupunkte;
  for (int i = 0; i < kPolygonMaxNeupunkte; ++i) {
    z.PolygonPnr[i] = Neupunkt(i);
    z.PolygonWinkel[i] = Winkel(i);
    z.PolygonStrecke[i] = kStrecke;
  }
}

// Whether the computation gave the misclosures worked out by hand, each
// within its permitted value; else why not.
std::string Abweichungen(const PolygonZustand& z) {
  auto nah = [](double a, double b, double d) { return std::fabs(a - b) <= d; };
  const auto& t = z.PolygonToleranzen;
  if (!nah(z.PolygonFW, 0, 1e-9)) return "FW = " + std::to_string(z.PolygonFW);
  if (!nah(z.PolygonFL, kFL, 1e-5)) return "FL = " + std::to_string(z.PolygonFL);
  if (!nah(z.PolygonFQ, kFQ, 1e-5)) return "FQ = " + std::to_string(z.PolygonFQ);
  if (!t[FWzulTP] || !nah(*t[FWzulTP], kFWzul, 1e-4)) return "FW(zul) anders";
  if (!t[FLzulTP] || !nah(*t[FLzulTP], kFLzul, 1e-4)) return "FL(zul) anders";
  if (!t[FQzulTP] || !nah(*t[FQzulTP], kFLzul, 1e-4)) return "FQ(zul) anders";
  return {};
}

void PolygonCalc1000(benchmark::State& state) {
  PolygonZustand z;
  Treppe(z);
  for (auto _ : state) {
    benchmark::DoNotOptimize(PolygonCalc(z, true, true, true, false));
    benchmark::ClobberMemory();
  }
  if (PolygonCalc(z, true, true, false, false) != 0) state.SkipWithError("nicht gerechnet");
  if (const std::string a = Abweichungen(z); !a.empty()) state.SkipWithError(a.c_str());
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

std::string Text(double x) {
  char t[32];
  std::snprintf(t, sizeof t, "%.3f", x);
  return t;
}

// A fresh job of 19000 points (the four known points and an earlier survey
// spread over the traverse's area), Protokoll and batch file empty, the
// window open with the traverse typed and computed (result view).
QxPolygonForm& Vorbereiten() {
  FensterbenchStarten();
  StationierungsfensterRegistrieren();
  Einstellungen().OptProtokollfenster = false;
  Kor().PunktAnhaengen("1", kZ[0], kZ[1], 0, "", Punktattribute{});
  Kor().PunktAnhaengen("2", kA[0], kA[1], 0, "", Punktattribute{});
  Kor().PunktAnhaengen("3", kE[0], kE[1], 0, "", Punktattribute{});
  Kor().PunktAnhaengen("4", kEZ[0], kEZ[1], 0, "", Punktattribute{});
  for (int i = 4; i < kAuftrag; ++i)
    Kor().PunktAnhaengen(std::to_string(20000 + i), kR + 37.0 * (i % 137), kH + 29.0 * (i / 137),
                         0, "", Punktattribute{});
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
  Eingeben(f->PolygonAnfWi, Text(kWinkelA));
  Eingeben(f->PolygonAnfStrecke, Text(kStrecke));
  ui::Grid& g = f->PolygonGitter;
  g.setRows(kPolygonMaxNeupunkte + 1);
  for (int i = 0; i < kPolygonMaxNeupunkte; ++i) {
    g.setTextMatrix(i, 0, Neupunkt(i));
    g.setTextMatrix(i, 1, Text(Winkel(i)));
    g.setTextMatrix(i, 2, Text(kStrecke));
  }
  Eingeben(f->PolygonEndPnr, "3");
  Eingeben(f->PolygonEndWi, Text(kWinkelE));
  Eingeben(f->PolygonEndZielPnr, "4");
  ui::user::click(f->PolygonRechnen);
  if (!f->PolygonEnd10.enabled()) throw std::runtime_error("nicht gerechnet");
  if (const std::string a = Abweichungen(*f); !a.empty())
    throw std::runtime_error("nicht der Zug von Hand: " + a);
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
    if (f.isLoaded() || Kor().KorAnzahl() != kKorMaxPunkte) state.SkipWithError("nicht übernommen");
    // The last new point lies one leg (10 m north) before E: the last leg's
    // share of the corrections is below a tenth of a millimetre.
    const int letzter = KorIndex(Wert(Neupunkt(kPolygonMaxNeupunkte - 1)));
    if (letzter < 0 || std::fabs(Kor().KorRechts(letzter) - kE[0]) > 1e-3 ||
        std::fabs(Kor().KorHoch(letzter) - (kE[1] - kStrecke)) > 1e-3)
      state.SkipWithError("letzter Neupunkt nicht vor E");
    ui::unloadAll();
    state.ResumeTiming();
  }
}
BENCHMARK(NeupunkteUebernehmen1000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
