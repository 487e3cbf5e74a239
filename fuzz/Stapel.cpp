// Fuzzes the batch-file readers: loading a batch file and running the
// scanning, strict, whole-module, composite and area readers and the run's
// module scanner over its lines in an order the input chooses, as a batch
// run takes module after module.
//
// Input: bytes 1 to 8 are the reader program (each byte picks a reader; the
// run cycles through the eight), the rest is the batch file, written
// unchanged to the process folder and loaded with StapelDateiLaden. A reader
// that takes no line (an "M" line ahead) is followed by one line taken as
// the dispatcher takes a module line. Every reader must keep StapelPosition
// within the loaded lines.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzHilfe.h"
#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"

namespace {

constexpr int kLeser = 29;

void Lesen(int welcher) {
  std::string p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, t;
  double w1 = 0, w2 = 0, w3 = 0, w4 = 0, w5 = 0, w6 = 0;
  int i1 = 0;
  long anzahl = 0, anzahl2 = 0;
  bool b1 = false, b2 = false, b3 = false, b4 = false, b5 = false;
  std::vector<std::string> l1, l2, l3;
  std::vector<double> d1, d2, d3, d4, d5, d6, d7, d8, d9;
  std::vector<int> k1;
  switch (welcher) {
    case 0:
      (void)StapelLesenPnrMitWerte(p1, p2, w1, w2);
      break;
    case 1:
      (void)StapelLesenNr(p1);
      break;
    case 2:
      (void)StapelLesenNnd(p1, p2, w1);
      break;
    case 3:
      (void)StapelLesenAo(p1, w1, w2, w3, t);
      break;
    case 4:
      (void)StapelLesenPolar(p1, w1, w2, w3, w4, w5, t);
      break;
    case 5:
      (void)StapelNeupunkteLesen(p1, p2, &b1);
      break;
    case 6:
      (void)StapelLesenKreispunkt(1, p1, p2);
      break;
    case 7:
      (void)StapelLesenKreispunkt(4, p1, p2);
      break;
    case 8:
      (void)StapelLesenGeradenpunkt(1, 1, p1);
      break;
    case 9:
      (void)StapelLesenGeradenpunkt(2, 2, p1);
      break;
    case 10:
      (void)StapelLesenGeradenparameter(1, w1, p1, p2, i1);
      break;
    case 11:
      (void)StapelLesenGeradenparameter(2, w1, p1, p2, i1);
      break;
    case 12:
      (void)StapelLesenKreisGeradenpunkt(0, p1, w1);
      break;
    case 13:
      (void)StapelLesenKreisGeradenpunkt(1, p1, w1);
      break;
    case 14:
      (void)StapelLesenKreisGeradenparameter(w1, p1, p2, i1);
      break;
    case 15:
      (void)StapelLesenBogenpunkt(1, p1, w1);
      break;
    case 16:
      (void)StapelLesenPolygonzug(p1, p2, p3, w1, w2, l1, d1, d2, l2, anzahl, p4, w3, p5, b1, b2,
                                  b3, b4, b5);
      if (anzahl < 0 || static_cast<size_t>(anzahl) > l1.size()) __builtin_trap();
      break;
    case 17: {
      std::optional<bool> hoehen;
      (void)StapelLesenVorwaertsschnitt(p1, w1, p2, w2, w3, p3, w4, p4, w5, w6, p5, t, &hoehen);
      break;
    }
    case 18:
      (void)StapelLesenRueckwaertsschnitt(b1, p1, w1, p2, w2, p3, w3, p4, t);
      break;
    case 19:
      (void)StapelLesenHelmert(p1, k1, l1, anzahl, b1, p2, b2, b3);
      if (anzahl < 0 || static_cast<size_t>(anzahl) > l1.size()) __builtin_trap();
      break;
    case 20:
      (void)StapelLesenFreieStationierung(i1, l1, d1, d2, d3, d4, anzahl, p1, w1, w2, t, l2, d5, d6,
                                          d7, d8, d9, l3, anzahl2);
      break;
    case 21:
      (void)StapelLesenKreismittelpunkt(p1, p2, p3, p4, p5);
      break;
    case 22:
      (void)StapelLesenBogenschnitt(p1, w1, p2, w2, p3, p4, p5, p6, &b1, &b2);
      break;
    case 23:
      (void)StapelLesenKreisGerade(p1, w1, p2, p3, w2, p4, p5, i1, p6, p7, p8, p9, &b1, &b2);
      break;
    case 24:
      (void)StapelLesenGeradenschnitt(p1, p2, w1, p3, p4, p5, p6, w2, p7, p8, i1, p9, p10);
      break;
    case 25:
      (void)StapelFlaecheLesen(p1, l1, d1, k1, d2, anzahl);
      if (anzahl < 0 || static_cast<size_t>(anzahl) > l1.size()) __builtin_trap();
      break;
    case 26:
      (void)StapelLesenFlaechenname(p1);
      break;
    case 27:
      (void)StapelNaechstesModul(p1);
      break;
    default:
      (void)StapelLesenFlaechenpunkte(p1, w1, i1, w2);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  (void)fuzzhilfe::Prozessordner();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  constexpr size_t kProgramm = 8;
  if (n < kProgramm) return 0;
  fuzzhilfe::ZustandNeu();
  StapelZustandZuruecksetzen();
  MeldungenStumm stumm;
  const std::string datei =
      fuzzhilfe::DateiSchreiben("lauf.sta", fuzzhilfe::Text(daten + kProgramm, n - kProgramm));
  if (StapelDateiLaden(datei) != 0) return 0;
  Stapel().StapelModus = true;
  const long zeilen = StapelZeilenzahl();
  if (zeilen != static_cast<long>(Stapel().StapelZeilen.size())) __builtin_trap();
  // Every step takes at least one line, so the run ends.
  for (long schritt = 0; Stapel().StapelPosition < zeilen; ++schritt) {
    const long vorher = Stapel().StapelPosition;
    Lesen(daten[schritt % kProgramm] % kLeser);
    const long nachher = Stapel().StapelPosition;
    if (nachher < vorher || nachher > zeilen) __builtin_trap();
    if (nachher == vorher) ++Stapel().StapelPosition;
    Stapel().StapelZeilenzaehler = 0;
  }
  return 0;
}
