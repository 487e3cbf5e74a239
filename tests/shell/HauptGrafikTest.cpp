// What the shell's start puts into the graphics module: the symbol table is
// read at start-up and at every reset, and the point store's first point
// fits the graphics area.
#include <gtest/gtest.h>

#include "HauptTestHilfe.h"
#include "graphics/Grafikmodul.h"
#include "graphics/Symboltabelle.h"
#include "store/Koordinatenmodul.h"

namespace {

class HauptGrafik : public ::testing::Test {
 protected:
  void SetUp() override {
    hauptteste::Frisch();
    GrafikZuruecksetzen();
    SymboleZuruecksetzen();
  }
  void TearDown() override {
    std::filesystem::remove(datei_);
    ui::unloadAll();
  }
  std::filesystem::path datei_ = Programmordner() / "QuorvaneSTab.txt";
};

TEST_F(HauptGrafik, SymboltabelleBeimStartUndBeiJederRuecksetzung) {
  testsupport::DateiBytesSchreiben(datei_, "RS Circle[40]\r\nAB Circle[5]\r\n");
  QxarvoMDIForm& haupt = hauptteste::Starten();
  EXPECT_EQ(Symbole().SymbolAnzahl, 2);
  EXPECT_EQ(SymbolSuchen("AB"), 1);
  testsupport::DateiBytesSchreiben(datei_, "RS Circle[40]\r\n");
  haupt.HauptInitialisierung();
  EXPECT_EQ(Symbole().SymbolAnzahl, 1);
  EXPECT_EQ(SymbolSuchen("AB"), -1);
}

TEST_F(HauptGrafik, ErsterPunktPasstDenGrafikausschnittEin) {
  hauptteste::Starten();
  Wert nr("1");
  Wert hoehe(0.0);
  KorSpeichernAusgabe aus;
  ASSERT_EQ(KorSpeichern(nr, 500.0, 600.0, hoehe, "", aus), kPunktFrei);
  EXPECT_DOUBLE_EQ(Grafik().GrafikLinks, 486);
  EXPECT_DOUBLE_EQ(Grafik().GrafikUnten, 586);
  EXPECT_GT(Grafik().GrafikMassstab, 0);
}

}  // namespace
