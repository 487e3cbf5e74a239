#pragma once
// Shared set-up of the instrument file tests: fresh program state, no
// messages, and a fresh folder as the working folder, so the tests name
// their files without paths (as they appear in Protokoll boxes and batch
// headers).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"

namespace instrumenttest {

// The lines as a file holds them: each ended by CR LF.
inline std::string Datei(const std::vector<std::string>& zeilen) {
  return testsupport::ZeilenVerbinden(zeilen, "\r\n");
}

class OrdnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    EinstellungenZuruecksetzen();
    MeldungsProtokoll().clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    vorher_ = std::filesystem::current_path();
    std::filesystem::current_path(
        testsupport::FrischerOrdner(std::string(info->test_suite_name()) + "_" + info->name()));
  }
  void TearDown() override {
    std::filesystem::current_path(vorher_);
    UhrSetzen({});
  }

 private:
  std::filesystem::path vorher_;
};

}  // namespace instrumenttest
