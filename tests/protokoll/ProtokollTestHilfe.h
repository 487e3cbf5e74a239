#pragma once
// Shared fixture of the Protokoll tests: fresh state, a fixed clock (14.12.2026 09:05
// local time), a Protokoll file in a fresh folder, and the helpers the tests read it with.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "protokoll/Druckmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"

// n blanks, and the five blanks every result line starts with.
inline std::string B(int n) { return std::string(n, ' '); }
inline const std::string I = B(5);

inline Uhrzeit FesteUhrzeit() { return testsupport::Ortszeit(2026, 12, 14, 9, 5); }

inline std::string DateiInhalt(const std::filesystem::path& datei) {
  return testsupport::DateiBytes(datei);
}

// The hand-written fixture of tests/protokoll/data.
inline std::string Vorlage(const std::string& name) {
  std::filesystem::path p = std::filesystem::path("data") / name;
  EXPECT_TRUE(std::filesystem::exists(p)) << p;
  return DateiInhalt(p);
}

class ProtokollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    EinstellungenZuruecksetzen();
    ProtokollZuruecksetzen();
    MeldungsProtokoll().clear();
    UhrSetzen([] { return FesteUhrzeit(); });
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ordner_ =
        testsupport::FrischerOrdner(std::string(info->test_suite_name()) + "_" + info->name());
    datei_ = ordner_ / "job.dru";
    Protokoll().ProtokollDateiname = datei_.string();
  }
  void TearDown() override {
    UhrSetzen({});
    ProtokollZuruecksetzen();
  }
  std::string Inhalt() const { return DateiInhalt(datei_); }

  // The lines of a Protokoll file, decoded to UTF-8 (CR LF split); of the test's own file
  // when no file is named.
  static std::vector<std::string> Zeilen(const std::filesystem::path& datei) {
    std::vector<std::string> z;
    std::string fehler;
    TextdateiLesen(datei, z, fehler);
    return z;
  }
  std::vector<std::string> Zeilen() const { return Zeilen(datei_); }

  // Starts the test's Protokoll file afresh: no file, line counter at 0.
  void Leeren() {
    std::filesystem::remove(datei_);
    Protokoll().DruckZeilenzaehler = 0;
  }

  // One counted result line "     <text>" written as a writer writes it.
  static void Zeile(const std::string& text, int zaehlen = 1) {
    DruckDatei f(Protokoll().ProtokollDateiname);
    DruckZeile(f, "     " + text, 1);
    DruckZeilenPruefen(f, zaehlen);
    f.Schliessen();
  }

  std::filesystem::path ordner_;
  std::filesystem::path datei_;
};
