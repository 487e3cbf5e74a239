#pragma once
// What the fuzz targets share: a per-process program folder for the
// files a reader opens, a reset of every program-wide state between inputs,
// and the line splitting the readers see.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "store/DateiDienste.h"
#include "store/DialektEdbs.h"
#include "store/Dienste.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"

namespace fuzzhilfe {

// The folder of this process: $QUORVANE_HOME points to it, so no target
// reads or writes the user's settings. Removed when the process ends.
class Ordner {
 public:
  Ordner() {
    // A memory file system when there is one: the atomic writers flush
    // every file they write, which would dominate the time per input.
    std::error_code ec;
    const std::filesystem::path basis =
        std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
    std::string muster = (basis / "quorvane-fuzz-XXXXXX").string();
    if (mkdtemp(muster.data()) == nullptr) std::abort();
    pfad_ = muster;
    setenv("QUORVANE_HOME", pfad_.c_str(), 1);
  }
  ~Ordner() {
    std::error_code ec;
    std::filesystem::remove_all(pfad_, ec);
  }
  const std::filesystem::path& pfad() const { return pfad_; }

 private:
  std::filesystem::path pfad_;
};

inline const Ordner& Prozessordner() {
  static Ordner ordner;
  return ordner;
}

// Writes the bytes unchanged to a file of the process folder; its path.
inline std::string DateiSchreiben(const std::string& name, std::string_view bytes) {
  const std::filesystem::path p = Prozessordner().pfad() / name;
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  f.close();
  if (!f) std::abort();
  return p.string();
}

// Every program-wide state back to its start-up value, messages forgotten.
// The point store is emptied fully before the first input only; afterwards
// its count and flags are reset. Slots at and beyond the count are never
// read as points, and every slot below it is written by the current input,
// while the full reset of 20001 slots would take most of the time per input.
inline void ZustandNeu() {
  static bool erstesMal = true;
  if (erstesMal) {
    KorZuruecksetzen();
    erstesMal = false;
  }
  Koordinatenspeicher& kor = Kor();
  kor.KorAnzahlSetzen(0);
  kor.KoordinatenGeaendert = false;
  kor.KorDateiname.clear();
  kor.KorDateityp = 0;
  OptionenZuruecksetzen();
  DialogZuruecksetzen();
  EinstellungenZuruecksetzen();
  EdbsSaetzeZuruecksetzen();
  DienstZuruecksetzen();
  DateiDiensteZuruecksetzen();
  MeldungsProtokoll().clear();
}

// The lines of a file as the readers get them: Windows-1252 converted to
// UTF-8, split at CR LF, LF or CR.
inline std::vector<std::string> Zeilen(std::string_view bytes) {
  return TextZeilenTeilen(Utf8AusCp1252(bytes));
}

// A value a reader handed out must be a finite number.
inline void Endlich(double a) {
  if (!std::isfinite(a)) __builtin_trap();
}

inline std::string_view Text(const uint8_t* daten, size_t n) {
  return std::string_view(reinterpret_cast<const char*>(daten), n);
}

}  // namespace fuzzhilfe
