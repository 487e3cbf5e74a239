#pragma once
// Start of the point-maintenance tests: the real main window on a fresh
// headless layer (no INI file), the maintenance windows installed, a clock
// fixed at 14.12.2026 09:05, a Protokoll file in a fresh folder, the
// graphics drawn into a recording surface and the graphics fit counted.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../graphics/GrafikTestHilfe.h"
#include "../shell/HauptTestHilfe.h"
#include "TestSupport.h"
#include "graphics/Grafikmodul.h"
#include "graphics/Zeichenflaeche.h"
#include "maintenance/ArvoKoordinatenEditor.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/Punktpflege.h"
#include "protokoll/Druckmodul.h"
#include "shell/forms/Formularmodul.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace pflegetest {

inline std::string B(int n) { return std::string(n, ' '); }

class PunktpflegeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = &hauptteste::Frisch();
    grafik::ZeichenflaecheSetzen(nullptr);
    grafik::FensterBereitstellenDienstSetzen({});
    GrafikZuruecksetzen();
    haupt = &hauptteste::Starten();
    PunktpflegeInstallieren();
    GrafikAusschnittDienstSetzen([this] { ++ausschnitte; });
    h->setNow(testsupport::Ortszeit(2026, 12, 14, 9, 5));
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ordner = testsupport::FrischerOrdner(std::string(info->test_suite_name()) + "_" + info->name());
    Protokoll().ProtokollDateiname = (ordner / "job.dru").string();
    // Menus as with a coordinate file loaded.
    FormFensterGeschlossen();
  }
  void TearDown() override {
    EXPECT_TRUE(h->failures().empty());
    EXPECT_TRUE(h->scriptDone()) << h->pendingSteps() << " scripted steps unused";
    ui::unloadAll();
    grafik::ZeichenflaecheSetzen(nullptr);
    DienstZuruecksetzen();
    GrafikZuruecksetzen();
  }

  // Draws into a recording surface from now on (a fitted 10 km square from
  // (0, 0), one twip per metre).
  void GrafikOeffnen() { grafiktest::ZeichnenIn(bild, 10000.0); }

  static void Punkt(const std::string& nr, double r, double hw, double z = 0.0,
                    const std::string& symbol = "") {
    Kor().PunktAnhaengen(nr, r, hw, z, symbol, Punktattribute{});
  }

  // The store's numbers in slot order.
  static std::vector<std::string> Nummern() {
    std::vector<std::string> v;
    for (int k = 0; k < Kor().KorAnzahl(); ++k) v.push_back(Kor().KorPnr(k));
    return v;
  }

  std::string ProtokollBytes() const { return testsupport::DateiBytes(ordner / "job.dru"); }

  ui::HeadlessBackend* h = nullptr;
  QxarvoMDIForm* haupt = nullptr;
  std::filesystem::path ordner;
  grafiktest::Aufzeichnung bild;
  int ausschnitte = 0;
};

}  // namespace pflegetest
