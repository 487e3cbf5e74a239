#pragma once
// Shared fixture of the printing tests: fresh state, the clock fixed at 03.02.2025 09:05,
// a recording device (600 dpi, printable area 4800 x 6600 pixels) handed out by the
// printer dialog, a scripted file chooser and message box, and a folder for the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "protokoll/Druckgeraet.h"
#include "protokoll/Druckmodul.h"
#include "protokoll/LinePrintModul.h"
#include "store/DateiDienste.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"

// "Programm Quorvane " + 34 blanks + date and time: the first header line (70 characters).
inline const std::string kKopfzeile1 =
    "Programm Quorvane " + std::string(34, ' ') + "03.02.2025   09:05";
// The third header line of page n.
inline std::string Seitenzeile(int n) {
  return std::string(30, ' ') + "- " + std::to_string(n) + " -";
}

class DruckenTest : public ::testing::Test {
 protected:
  using Stueck = AufzeichnungsDruckgeraet::Textstueck;

  void SetUp() override {
    ZustandZuruecksetzen();
    EinstellungenZuruecksetzen();
    ProtokollZuruecksetzen();
    LptZuruecksetzen();
    LptDiensteZuruecksetzen();
    DateiDiensteZuruecksetzen();
    MeldungsDienstSetzen({});
    MeldungsProtokoll().clear();
    UhrSetzen([] { return testsupport::Ortszeit(2025, 2, 3, 9, 5); });
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ordner_ =
        testsupport::FrischerOrdner(std::string(info->test_suite_name()) + "_" + info->name());
    geraet_ = std::make_shared<AufzeichnungsDruckgeraet>();
    LptDruckerdialogDienstSetzen([this](Dateidialog& d) -> std::shared_ptr<Druckgeraet> {
      druckerdialogFlags_.push_back(d.flags);
      if (druckerAbbruch_) return nullptr;
      return geraet_;
    });
  }

  void TearDown() override {
    UhrSetzen({});
    LptDiensteZuruecksetzen();
    LptZuruecksetzen();
    DateiDiensteZuruecksetzen();
    MeldungsDienstSetzen({});
    ProtokollZuruecksetzen();
  }

  // A file of the test's folder with these bytes.
  std::string Datei(const std::string& name, const std::string& bytes) {
    const std::filesystem::path p = ordner_ / name;
    testsupport::DateiBytesSchreiben(p, bytes);
    return p.string();
  }
  // A file of `n` lines "Zeile 1" ... "Zeile n", CR LF.
  std::string NummerierteDatei(const std::string& name, int n, const std::string& vorn = "Zeile ") {
    std::string b;
    for (int i = 1; i <= n; ++i) b += vorn + std::to_string(i) + "\r\n";
    return Datei(name, b);
  }

  // The next file chooser answers `pfad` (empty: cancelled); the dialogs shown are kept.
  void DateiWaehlen(std::string pfad) {
    DateidialogDienstSetzen([this, pfad](DateidialogArt, Dateidialog& d) {
      dateidialoge_.push_back(d);
      if (pfad.empty()) return false;
      d.dateiname = pfad;
      return true;
    });
  }

  // Starts a document and its first page on the recording device and reads the metrics,
  // as the print jobs do before they call a printing routine.
  void Beginnen() {
    geraet_->DokumentBeginnen("test");
    geraet_->SeiteBeginnen();
    LptDruckerMetrikLesen(*geraet_);
  }
  void Beenden() {
    geraet_->SeiteBeenden();
    geraet_->DokumentBeenden();
  }

  const std::vector<std::vector<Stueck>>& Seiten() const { return geraet_->Seiten(); }
  // The texts of one page in drawing order.
  std::vector<std::string> Texte(size_t seite) const {
    std::vector<std::string> t;
    for (const Stueck& s : Seiten().at(seite)) t.push_back(s.text);
    return t;
  }

  std::filesystem::path ordner_;
  std::shared_ptr<AufzeichnungsDruckgeraet> geraet_;
  bool druckerAbbruch_ = false;
  std::vector<long> druckerdialogFlags_;
  std::vector<Dateidialog> dateidialoge_;
};
