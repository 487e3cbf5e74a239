// The shapes of point marks: the fixed shapes without a symbol table, the
// symbols of a table, the label, and erasing in white.
#include "GrafikTestHilfe.h"
#include "TestSupport.h"
#include "store/Programmordner.h"

using namespace grafiktest;

namespace {

class GrafikPunktmarke : public GrafikTest {
 protected:
  // A registered-looking mark at (100, 100): picture (1000, 9000).
  static GrafikMarke Marke(const std::string& symbol, double groesse = 1, long farbe = 255) {
    return GrafikMarke{0, "1007", 100.0, 100.0, {}, symbol, groesse, static_cast<int>(farbe)};
  }
};

struct Kreis {
  double r;
  long fuellung;
};

TEST_F(GrafikPunktmarke, FesteFormen) {
  struct Fall {
    const char* symbol;
    double groesse;
    std::vector<Kreis> kreise;
  } faelle[] = {
      {"", 1, {{30, grafik::kTransparent}}},
      {"MARK", 1, {{10, grafik::kTransparent}, {30, grafik::kTransparent}}},
      {"02", 1, {{30, grafik::kTransparent}}},
      {"025", 1, {{30, grafik::kTransparent}}},
      {"1", 1, {{20, 0}}},
      {"mark", 1, {{20, 0}}},
      {"", 2, {{60, grafik::kTransparent}}},
      {"MARK", 2, {{10, grafik::kTransparent}, {60, grafik::kTransparent}}},
      {"1", 2, {{40, 0}}},
      {"025", 0.5, {{15, grafik::kTransparent}}},
  };
  Aufzeichnung f;
  Oeffnen(f);
  for (const auto& c : faelle) {
    SCOPED_TRACE(testing::Message() << '"' << c.symbol << "\" " << c.groesse);
    f.zuege.clear();
    GrafikPunktZeichnen(Marke(c.symbol, c.groesse));
    const auto kreise = f.nur(Zug::Art::Kreis);
    ASSERT_EQ(kreise.size(), c.kreise.size());
    for (std::size_t i = 0; i < kreise.size(); ++i) {
      EXPECT_DOUBLE_EQ(kreise[i].radius, c.kreise[i].r);
      EXPECT_EQ(kreise[i].fuellung, c.kreise[i].fuellung);
      EXPECT_EQ(kreise[i].farbe, 255);  // the outline in the mark's colour
      EXPECT_DOUBLE_EQ(kreise[i].x1, 1000);
      EXPECT_DOUBLE_EQ(kreise[i].y1, 9000);
    }
    // The label: the number, top left corner on the point, 8 points.
    ASSERT_EQ(f.zuege.back().art, Zug::Art::Text);
    EXPECT_EQ(f.zuege.back().text, "1007");
    EXPECT_DOUBLE_EQ(f.zuege.back().x1, 1000);
    EXPECT_DOUBLE_EQ(f.zuege.back().y1, 9000);
    EXPECT_EQ(f.zuege.back().farbe, 255);
    EXPECT_EQ(f.zuege.back().punkte, 8);
    EXPECT_TRUE(f.nur(Zug::Art::Linie).empty());
  }
}

// Erased in white: outlines and label white; a disc keeps its black fill.
TEST_F(GrafikPunktmarke, AusblendenInWeiss) {
  Aufzeichnung f;
  Oeffnen(f);
  GrafikMarkeAusblenden(Marke("1"));
  const auto kreise = f.nur(Zug::Art::Kreis);
  ASSERT_EQ(kreise.size(), 1u);
  EXPECT_EQ(kreise[0].farbe, kGrafikWeiss);
  EXPECT_EQ(kreise[0].fuellung, 0);
  EXPECT_EQ(f.nur(Zug::Art::Text)[0].farbe, kGrafikWeiss);
}

class GrafikSymbole : public GrafikPunktmarke {
 protected:
  void SetUp() override {
    GrafikPunktmarke::SetUp();
    testsupport::DateiBytesSchreiben(datei_,
                                     "# Symbole\r\n"
                                     "RS Circle[40] Multiline[(-40,0;40,0)(0,-40;0,40)]\r\n"
                                     "LEER Multiline[]\r\n"
                                     "KREUZ Kreuz[3]\r\n");
    SymbolTabelleLesen();
  }
  void TearDown() override {
    std::filesystem::remove(datei_);
    GrafikPunktmarke::TearDown();
  }
  std::filesystem::path datei_ = Programmordner() / "QuorvaneSTab.txt";
};

TEST_F(GrafikSymbole, SymbolAusDerTabelleBleibtBeimZoomenGleichGross) {
  Aufzeichnung f;
  Oeffnen(f);
  for (double massstab : {10.0, 40.0}) {
    SCOPED_TRACE(massstab);
    Grafik().GrafikMassstab = massstab;
    f.zuege.clear();
    GrafikPunktZeichnen(Marke("RS", 3));
    const double x = 100 * massstab, y = 10000 - 100 * massstab;
    const auto kreise = f.nur(Zug::Art::Kreis);
    ASSERT_EQ(kreise.size(), 1u);
    EXPECT_DOUBLE_EQ(kreise[0].radius, 40);  // neither Groesse nor zoom
    EXPECT_EQ(kreise[0].fuellung, grafik::kTransparent);
    const auto linien = f.nur(Zug::Art::Linie);
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_DOUBLE_EQ(linien[0].x1, x - 40);
    EXPECT_DOUBLE_EQ(linien[0].y1, y);
    EXPECT_DOUBLE_EQ(linien[0].x2, x + 40);
    EXPECT_DOUBLE_EQ(linien[1].y1, y - 40);
    EXPECT_DOUBLE_EQ(linien[1].y2, y + 40);
    EXPECT_EQ(linien[1].farbe, 255);
    EXPECT_EQ(f.zuege.back().text, "1007");
  }
}

TEST_F(GrafikSymbole, UnbekannterCodeUndKleinschreibungGebenDenKreis30) {
  Aufzeichnung f;
  Oeffnen(f);
  for (const char* code : {"rs", "1", "MARK", "KREUZ"}) {
    SCOPED_TRACE(code);
    f.zuege.clear();
    GrafikPunktZeichnen(Marke(code, 2));
    const auto kreise = f.nur(Zug::Art::Kreis);
    ASSERT_EQ(kreise.size(), 1u);
    EXPECT_DOUBLE_EQ(kreise[0].radius, 30);
    EXPECT_EQ(kreise[0].fuellung, grafik::kTransparent);
  }
}

// The comment line's entry has an empty name: an empty code matches it and
// draws the label alone; an entry without drawable elements likewise. A
// line of unknown kinds only keeps no name (KREUZ is not found).
TEST_F(GrafikSymbole, LeererEintragZeichntNurDieNummer) {
  Aufzeichnung f;
  Oeffnen(f);
  for (const char* code : {"", "LEER"}) {
    SCOPED_TRACE(code);
    f.zuege.clear();
    GrafikPunktZeichnen(Marke(code));
    ASSERT_EQ(f.zuege.size(), 1u);
    EXPECT_EQ(f.zuege[0].art, Zug::Art::Text);
  }
}

TEST_F(GrafikSymbole, SpeicherpunkteMitSymbolenBeimNeuzeichnen) {
  Aufzeichnung f;
  Oeffnen(f);
  Punkt("1", 100, 100, "RS");
  Punkt("2", 200, 200, "XX");
  GrafikNeuZeichnen();
  EXPECT_EQ(f.nur(Zug::Art::Kreis).size(), 2u);
  EXPECT_EQ(f.nur(Zug::Art::Linie).size(), 2u);
  EXPECT_EQ(f.nur(Zug::Art::Kreis)[1].radius, 30);
  for (const Zug& z : f.zuege) EXPECT_TRUE(z.art == Zug::Art::Leeren || z.farbe == 0);
}

}  // namespace
