#pragma once
// Shared set-up of the batch tests: a fixed clock, a clean batch state and
// helpers to look at the written file.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "batch/StapelDienste.h"
#include "batch/Stapelmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/DateiDienste.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"

namespace stapeltest {

// 13.12.2026 10:15 local time.
inline Uhrzeit FesteUhr() {
  std::tm tm{};
  tm.tm_year = 2026 - 1900;
  tm.tm_mon = 11;
  tm.tm_mday = 13;
  tm.tm_hour = 10;
  tm.tm_min = 15;
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

inline std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void BytesSchreiben(const std::filesystem::path& p, const std::string& b) {
  std::ofstream(p, std::ios::binary) << b;
}

inline std::vector<std::string> Zeilen(const std::filesystem::path& p) {
  std::vector<std::string> z;
  std::string fehler;
  TextdateiLesen(p, z, fehler);
  return z;
}

// The loaded lines of a run, set directly.
inline void ZeilenLaden(std::vector<std::string> zeilen, const std::string& datei = "lauf.sta") {
  Stapel().StapelZeilen = std::move(zeilen);
  Stapel().Stapellaufdatei = datei;
  Stapel().StapelPosition = 0;
  Stapel().StapelZeilenzaehler = 0;
}

// What the run's module scanner does before a window reads: the "M" line
// at the current position is taken.
inline void ModulUebergeben() {
  auto& s = Stapel();
  if (s.StapelPosition < static_cast<long>(s.StapelZeilen.size()) &&
      s.StapelZeilen[static_cast<size_t>(s.StapelPosition)].rfind("M", 0) == 0)
    ++s.StapelPosition;
}

class StapelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StapelZustandZuruecksetzen();
    ZustandZuruecksetzen();
    DateiDiensteZuruecksetzen();
    StapelKopfwerteSetzen(Wert(""), Wert("1"), false, "");
    MeldungsProtokoll().clear();
    UhrSetzen(FesteUhr);
    ordner = testsupport::FrischerOrdner(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    datei = ordner / "job.sta";
  }
  void TearDown() override {
    UhrSetzen({});
    MeldungsProtokoll().clear();
  }
  // Starts recording into `datei`.
  void Aufzeichnen() { Stapel().Stapeldateiname = datei.string(); }

  std::filesystem::path ordner;
  std::filesystem::path datei;
};

}  // namespace stapeltest
