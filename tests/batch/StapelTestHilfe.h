#pragma once
// Shared set-up of the batch tests: a fixed clock, a clean batch state and
// helpers to look at the written file.
#include <gtest/gtest.h>

#include <filesystem>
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
inline Uhrzeit FesteUhr() { return testsupport::Ortszeit(2026, 12, 13, 10, 15); }

// The date line of a module header written at that time, and the rule closing a module.
inline const std::string kDatum = "C  Quorvane             13.12.2026   10:15";
inline const std::string kStrich = "C ________________________";

inline std::string Bytes(const std::filesystem::path& p) { return testsupport::DateiBytes(p); }
inline void BytesSchreiben(const std::filesystem::path& p, const std::string& b) {
  testsupport::DateiBytesSchreiben(p, b);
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
  Stapel().StapelAbgebrochen = false;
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
