// Fuzzes the readers of instrument measurement files: the GSI file
// converters (GsiNachKor, GsiZehnZuEins, GsiNachEditier, GsiAusEditier),
// the stake-out readers (GsiDateiLesen with GsiFlgStandpunktLesen and
// GsiFlgMessungenLesen over its stations, GsiVipStationLesen over the online
// log), the free-stationing measurement file (FstatMessdateiLaden with the
// GSI or CADdy block reader over the whole file) and the automation's
// control-point file (PasspunktdateiEinlesen).
//
// Input: byte 1 picks the reader (value modulo 8: 0 to 3 the converters in
// the order above, 4 the stake-out GSI file, 5 the online log, 6 the
// measurement file (GSI when byte 2 is even, else CADdy), 7 the
// control-point file); the rest (after byte 2) is the file, written
// unchanged to the process folder.
//
// Checked: a converter either writes its output or writes nothing; the
// readers walk the whole file forward and stop; every number handed out is
// finite.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzHilfe.h"
#include "automation/QV.h"
#include "instruments/GsiAbsteckung.h"
#include "instruments/GsiKonverter.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "windows/stationing/FstatMessdatei.h"

using fuzzhilfe::Endlich;

namespace {

void Konvertieren(int wahl, const std::string& ein) {
  const std::string aus = (fuzzhilfe::Prozessordner().pfad() / "aus.txt").string();
  std::filesystem::remove(aus);
  int r = 0;
  switch (wahl) {
    case 0:
      r = GsiNachKor(ein, aus);
      break;
    case 1:
      r = GsiZehnZuEins(ein, aus);
      break;
    case 2:
      r = GsiNachEditier(ein, aus);
      break;
    default:
      r = GsiAusEditier(ein, aus);
      break;
  }
  if (r != 0 && r != -1) __builtin_trap();
  if ((r == 0) != std::filesystem::exists(aus)) __builtin_trap();
}

void Punkt(const GsiAbsteckPunkt& p) {
  Endlich(p.rechts);
  Endlich(p.hoch);
  Endlich(p.hoehe);
}

void Absteckung(const std::string& ein) {
  std::vector<GsiAbsteckZeile> zeilen;
  std::vector<GsiAbsteckPunkt> ist;
  const int r = GsiDateiLesen(ein, zeilen, ist, 250000.0, 5600000.0);
  if (r != 0 && r != -2) __builtin_trap();
  for (const GsiAbsteckPunkt& p : ist) Punkt(p);
  std::size_t position = 0;
  long zeilenzahl = 0;
  for (std::size_t schritt = 0; schritt <= zeilen.size() + 1; ++schritt) {
    std::vector<GsiAbsteckPunkt> punkte;
    std::string station;
    const std::size_t vorher = position;
    const int s = GsiFlgStandpunktLesen(zeilen, position, punkte, station, zeilenzahl);
    for (const GsiAbsteckPunkt& p : punkte) Punkt(p);
    if (s != 0) return;
    if (position <= vorher || position > zeilen.size()) __builtin_trap();  // forward only
    GsiFreieStation frei;
    const int m = GsiFlgMessungenLesen(zeilen, position, station, frei);
    if (m != 0 && m != 1 && m != -2) __builtin_trap();
    for (double v : {frei.orientierung, frei.rechts, frei.hoch}) Endlich(v);
    if (frei.hz.size() != frei.v.size() || frei.v.size() != frei.sd.size()) __builtin_trap();
    for (std::size_t i = 0; i < frei.hz.size(); ++i) {
      Endlich(frei.hz[i]);
      Endlich(frei.v[i]);
      Endlich(frei.sd[i]);
    }
  }
  __builtin_trap();  // more stations than lines
}

void OnlineProtokoll(const std::string& ein) {
  std::vector<std::string> zeilen;
  std::string fehler;
  if (!TextdateiLesen(ein, zeilen, fehler)) __builtin_trap();
  std::size_t position = 0;
  for (std::size_t schritt = 0; schritt <= zeilen.size() + 1; ++schritt) {
    std::vector<std::string> block;
    std::string station, kopf;
    const std::size_t vorher = position;
    const int r = GsiVipStationLesen(zeilen, position, block, station, kopf);
    if (r != 0) return;
    if (position <= vorher || position > zeilen.size()) __builtin_trap();
  }
  __builtin_trap();
}

void Messdatei(const std::string& ein, bool caddy) {
  std::vector<std::string> zeilen;
  std::string fehler;
  if (!FstatMessdateiLaden(ein, caddy, zeilen, fehler)) {
    if (fehler.empty() || !zeilen.empty()) __builtin_trap();
    return;
  }
  int start = 0;
  for (std::size_t schritt = 0; schritt <= zeilen.size() + 1; ++schritt) {
    FstatMessblock block;
    int naechste = -1;
    const int r = caddy ? FstatCaddyBlockLesen(zeilen, start, naechste, block, fehler)
                        : FstatGsiBlockLesen(zeilen, start, naechste, block, fehler);
    for (const FstatMessung& m : block.messungen) {
      Endlich(m.hz);
      Endlich(m.v);
      Endlich(m.sd);
      Endlich(m.reflh);
    }
    Endlich(block.instrumentenhoehe);
    Endlich(block.reflektorhoehe);
    if (static_cast<int>(block.messungen.size()) > kFstatBlockMaxMessungen) __builtin_trap();
    if (r != kFstatBlockWeiter) return;
    if (naechste <= start) __builtin_trap();  // forward only
    start = naechste;
  }
  __builtin_trap();
}

void Passpunktdatei(const std::string& ein) {
  QV qv;
  const std::int32_t n = qv.PasspunktdateiEinlesen(ein);
  // The file is there and readable: it is read, or refused with a message
  // (a line that is no line of a coordinate file, a file that is no text).
  if (n < 0 && qv.Meldungen().empty()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  if (n < 2) return 0;
  fuzzhilfe::ZustandNeu();
  MeldungenStumm stumm;
  const int wahl = daten[0] % 8;
  const bool caddy = daten[1] % 2 != 0;
  const std::string ein = fuzzhilfe::DateiSchreiben("mess.gsi", fuzzhilfe::Text(daten + 2, n - 2));
  if (wahl < 4)
    Konvertieren(wahl, ein);
  else if (wahl == 4)
    Absteckung(ein);
  else if (wahl == 5)
    OnlineProtokoll(ein);
  else if (wahl == 6)
    Messdatei(ein, caddy);
  else
    Passpunktdatei(ein);
  return 0;
}
