// Fuzzes the M5 record reader and the three M5 converters (KOR, batch
// module, local station coordinates), in the layout of the record table and
// as total stations write it (number right-aligned in columns 22-48, "SD",
// unit fields).
//
// Input: an M5 file (fixed columns, Windows-1252, any line end).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzHilfe.h"
#include "batch/Stapelmodul.h"
#include "instruments/Zeiss.h"
#include "store/Meldung.h"

using fuzzhilfe::Endlich;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  fuzzhilfe::ZustandNeu();
  StapelZustandZuruecksetzen();
  MeldungenStumm stumm;
  const std::string_view bytes = fuzzhilfe::Text(daten, n);
  for (const std::string& zeile : TextZeilenTeilen(bytes)) {
    for (bool kennung : {false, true}) {
      M5Werte w;
      const int r = M5ZeileLesen(zeile, kennung, w);
      if (r < -1 || (r > 5 && r < 10) || r > 15) __builtin_trap();
      // -1: a blank record, or with the reason one that ends before column
      // 97 (its last type column), one in the layout of total stations (it
      // holds "|" up to column 118: cut before its last "|", or its columns
      // moved), or one with more after column 118.
      if (r == -1) {
        std::size_t ende = zeile.size();
        while (ende > 0 && (zeile[ende - 1] == ' ' || zeile[ende - 1] == '\t')) --ende;
        const bool instrument =
            zeile.substr(0, std::min<std::size_t>(ende, 118)).find('|') != std::string::npos;
        if (w.grund.empty() ? ende != 0 : !(ende < 97 || instrument || ende > 118))
          __builtin_trap();
      }
      for (double v : {w.pnr, w.wert1, w.wert2, w.wert3}) Endlich(v);
      // A usable point record names its number: a number, or a text
      // without blanks or control characters.
      if ((r == 3 || r == 4 || r == 5) && w.grund.empty()) {
        if (w.nummer.istZahl()) {
          Endlich(w.nummer.zahl());
        } else {
          const std::string& t = w.nummer.text();
          if (t.empty()) __builtin_trap();
          for (unsigned char c : t)
            if (c <= ' ' || c == 127) __builtin_trap();
        }
      }
    }
  }
  const auto& ordner = fuzzhilfe::Prozessordner().pfad();
  const std::string ein = fuzzhilfe::DateiSchreiben("m5.dat", bytes);
  for (const char* name : {"m5.kor", "m5.sta", "ort.kor"}) std::filesystem::remove(ordner / name);
  (void)ZeissM5NachKor(ein, (ordner / "m5.kor").string());
  (void)ZeissM5NachStapel(ein, (ordner / "m5.sta").string(), false);
  if (!Stapel().Stapeldateiname.empty() || Stapel().StapelUmleitung) __builtin_trap();
  (void)ZeissM5NachStapel(ein, (ordner / "ort.kor").string(), true);
  return 0;
}
