// Fuzzes the Zeiss level record reader and the level-file converter.
//
// Input: a Zeiss level file (fixed columns, Windows-1252, any line end);
// every line goes through the record reader, then the whole file through
// the converter into a GSI file of the process folder.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzHilfe.h"
#include "instruments/Zeiss.h"
#include "store/Meldung.h"

using fuzzhilfe::Endlich;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  fuzzhilfe::ZustandNeu();
  MeldungenStumm stumm;
  const std::string_view bytes = fuzzhilfe::Text(daten, n);
  ZeissNivWerte w;
  for (const std::string& zeile : TextZeilenTeilen(bytes)) {
    const int r = ZeissNivZeileLesen(zeile, w);
    if (r != 90 && r != 11 && r != 10 && (r < -1 || r > 3)) __builtin_trap();
    for (double v : {w.ablesung, w.strecke, w.hoehe, w.y, w.x, w.z}) Endlich(v);
    if (w.pnr.size() > 8 * 3) __builtin_trap();  // 8 columns, at most 3 UTF-8 bytes each
  }
  const std::string ein = fuzzhilfe::DateiSchreiben("niv.dat", bytes);
  const std::string aus = (fuzzhilfe::Prozessordner().pfad() / "niv.gsi").string();
  std::filesystem::remove(aus);
  (void)ZeissNivNachGSI(ein, aus);
  return 0;
}
