// Fuzzes the line parsers of the exchange dialects: Katasteramt LFS/ASC (both
// class switches), the ALK variant of it, ALK, EDBS (three point-number ways
// and the variant record), Elcovision, GeoMap, GEOGRAF, the SKI/GPS lines,
// geographic lines and the free-definable format.
//
// Input: byte 1 picks the parser (a value beyond the list runs all of them
// on every line); for the free format bytes 2 to 11 are the ten column
// numbers. The rest is a file in Windows-1252, read line by line as the
// coordinate-file reader hands lines to a parser. Every number a parser
// hands back for a point must be finite, and a line a fixed-column reader
// reads as a point never ends before the last field it takes (column 46 of
// the Katasteramt line and its ALK variant, the Punktstatus in column 62
// of the ALK line, the 120 columns of an EDBS point record); a line it
// refuses as cut short does. A line a reader refuses (cut short, a field
// that is no number) comes with its reason.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzHilfe.h"
#include "store/DialektEdbs.h"
#include "store/DialektFreiesFormat.h"
#include "store/DialektKatasteramt.h"
#include "store/DialektSonstige.h"
#include "store/DialektSpalten.h"
#include "store/Meldung.h"
#include "store/UtilitiesmodulKor.h"

namespace {

constexpr int kParser = 14;  // cases 0 ... 13 below

void Endlich(int r, double a, double b, double c) {
  if (r >= 0 && !(std::isfinite(a) && std::isfinite(b) && std::isfinite(c))) __builtin_trap();
}

// A point line reaches the last column `bis` of the fields its reader
// takes; a line refused as cut short is not blank and ends before it.
void Ganz(int r, const std::string& z, size_t bis) {
  const size_t n = DialektZeile(z).laenge();
  const bool kurz = n >= 1 && n < bis;
  if (r >= 0 && n < bis) __builtin_trap();
  if (r == kDialektAbgeschnitten && !kurz) __builtin_trap();
}

// A refused line comes with its reason.
void Begruendet(int r, const std::string& grund) {
  if (DialektVerweigert(r) && grund.empty()) __builtin_trap();
}

void Parsen(int welcher, const std::string& z, const FreiSpalten& spalten) {
  std::string pnr, code, f48, f50, f52, grund;
  double r = 0, h = 0, hoehe = 0;
  switch (welcher) {
    case 0:
    case 1: {
      const int e = UtilKatasterZeileZerlegen(z, pnr, r, h, hoehe, code, f48, f50, f52,
                                              welcher == 1, &grund);
      Endlich(e, r, h, hoehe);
      Ganz(e, z, 46);
      Begruendet(e, grund);
      break;
    }
    case 2: {
      const int e = UtilAlkKatasterZeileZerlegen(z, pnr, r, h, hoehe, code, f48, f50, f52, &grund);
      Endlich(e, r, h, hoehe);
      Ganz(e, z, 46);
      Begruendet(e, grund);
      break;
    }
    case 3: {
      DateiAttributtexte a;
      const int e = UtilAlkZeileZerlegen(z, pnr, r, h, hoehe, code, a, &grund);
      Endlich(e, r, h, hoehe);
      Ganz(e, z, 62);
      Begruendet(e, grund);
      break;
    }
    case 4:
    case 5:
    case 6: {
      EdbsSatzWerte w;
      const int e = UtilEdbsSatzZerlegen(z, welcher - 3, w, &grund);
      Endlich(e, w.rechts, w.hoch, w.hoehe);
      Begruendet(e, grund);
      // A point record or a variant record: 120 columns at least.
      if (e >= 0 && DialektZeile(z).laenge() < 120) __builtin_trap();
      break;
    }
    case 7: {
      EdbsSatzWerte w;
      const int e = UtilEdbsSatzVarianteZerlegen(z, 2, w, &grund);
      Endlich(e, w.rechts, w.hoch, w.hoehe);
      Begruendet(e, grund);
      break;
    }
    case 8: {
      std::string grund;
      const int e = UtilElcoZeileZerlegen(z, pnr, r, h, hoehe, code, &grund);
      Endlich(e, r, h, hoehe);
      Begruendet(e, grund);
      break;
    }
    case 9: {
      std::string grund;
      const int e = UtilGeomapZeileZerlegen(z, pnr, r, h, hoehe, code, &grund);
      Endlich(e, r, h, hoehe);
      Begruendet(e, grund);
      break;
    }
    case 10:
      Endlich(UtilGeografZeileZerlegen(z, pnr, r, h, hoehe, code), r, h, hoehe);
      break;
    case 11: {
      std::string grund;
      const int e = UtilGpsZeileZerlegen(z, pnr, r, h, hoehe, code, &grund);
      Endlich(e, r, h, hoehe);
      Begruendet(e, grund);
      // The same line with the checks of the conversion, as a last line
      // without its line end and as any other.
      UtilKorZeilenwerte w;
      for (const bool letzte : {false, true}) {
        grund.clear();
        const int g = UtilGpsZeileLesen(z, letzte, w, &grund);
        Endlich(g, w.rechts, w.hoch, w.hoehe);
        Begruendet(g, grund);
      }
      break;
    }
    case 12: {
      double bg = 0, bm = 0, bs = 0, lg = 0, lm = 0, ls = 0;
      const int e = UtilGeoZeileZerlegen(z, pnr, bg, bm, bs, lg, lm, ls);
      Endlich(e, bg, bm, bs);
      Endlich(e, lg, lm, ls);
      break;
    }
    case 13: {
      const int e = UtilFreiZeileZerlegen(z, spalten, pnr, r, h, hoehe, code, &grund);
      Endlich(e, r, h, hoehe);
      Begruendet(e, grund);
      break;
    }
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  if (n < 1) return 0;
  EdbsSaetzeZuruecksetzen();
  MeldungsProtokoll().clear();
  MeldungenStumm stumm;
  const int welcher = daten[0] % (kParser + 1);
  size_t kopf = 1;
  FreiSpalten spalten{};
  if (welcher == 13 || welcher >= kParser) {
    // Column numbers -2 ... 125: unusable descriptions included.
    for (size_t i = 0; i < spalten.size() && kopf < n; ++i, ++kopf)
      spalten[i] = static_cast<int>(daten[kopf] % 128) - 2;
  }
  for (const std::string& z : fuzzhilfe::Zeilen(fuzzhilfe::Text(daten + kopf, n - kopf))) {
    if (welcher >= kParser) {
      for (int k = 0; k < kParser; ++k) Parsen(k, z, spalten);
    } else {
      Parsen(welcher, z, spalten);
    }
  }
  return 0;
}
