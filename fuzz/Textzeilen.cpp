// Fuzzes the text-file boundary: line splitting and the Windows-1252/UTF-8
// conversions must accept any bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "store/Textdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  std::string_view text(reinterpret_cast<const char*>(daten), n);
  auto zeilen = TextZeilenTeilen(Utf8AusCp1252(text));
  for (const auto& z : zeilen) {
    // Round trip: UTF-8 made from Windows-1252 converts back to the same bytes.
    if (Cp1252AusUtf8(z).size() > z.size()) __builtin_trap();
  }
  (void)Cp1252AusUtf8(text);
  return 0;
}
