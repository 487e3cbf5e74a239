// The graphics window's surface on its picture: a stroke drawn where one of
// the same shape lies (kind, place, size, angles, fill, text and its size)
// replaces that item in place, in the new colour and dash style; any other
// stroke is a new item. Also for thousands of strokes, redrawn in white
// after each other, and for a stroke taken out of the picture meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "graphics/Bildflaeche.h"
#include "ui/Form.h"
#include "ui/Headless.h"

namespace {

class BildForm : public ui::Form {
 public:
  BildForm() : ui::Form("QxBildflaecheTestForm", ui::FormKind::Dialog) {}
  ui::Picture& Bild = add<ui::Picture>({"Bild", 0, 0, 6000, 4000});
};

constexpr long kSchwarz = 0, kWeiss = 0xFFFFFF, kRot = 0xFF;

struct Fall {
  const char* name;
  std::function<void(grafik::Bildflaeche&, ui::Picture&)> zeichnen;
  // The colours of the picture's items in drawing order.
  std::vector<long> farben;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

std::vector<Fall> Faelle() {
  using B = grafik::Bildflaeche;
  using P = ui::Picture;
  return {
      {"KreisWeissUeberschrieben",
       [](B& b, P&) {
         b.kreis(100, 200, 30, kSchwarz, 0, grafik::kTransparent);
         b.kreis(100, 200, 30, kWeiss, 0, grafik::kTransparent);
       },
       {kWeiss}},
      {"AndererRadiusIstNeu",
       [](B& b, P&) {
         b.kreis(100, 200, 30, kSchwarz, 0, grafik::kTransparent);
         b.kreis(100, 200, 31, kRot, 0, grafik::kTransparent);
       },
       {kSchwarz, kRot}},
      {"GefuelltIstNeu",
       [](B& b, P&) {
         b.kreis(100, 200, 30, kSchwarz, 0, grafik::kTransparent);
         b.kreis(100, 200, 30, kRot, 0, kSchwarz);
       },
       {kSchwarz, kRot}},
      // The dash style is not part of the shape.
      {"StrichartErsetzt",
       [](B& b, P& p) {
         b.linie(0, 0, 500, 500, kSchwarz, 0);
         b.linie(0, 0, 500, 500, kRot, 2);
         ASSERT_EQ(p.items().size(), 1u);
         EXPECT_EQ(p.items()[0].op.style, 2);
       },
       {kRot}},
      {"LinieUmgekehrtIstNeu",
       [](B& b, P&) {
         b.linie(0, 0, 500, 500, kSchwarz, 0);
         b.linie(500, 500, 0, 0, kRot, 0);
       },
       {kSchwarz, kRot}},
      {"NullUndMinusNullGleich",
       [](B& b, P&) {
         b.linie(0.0, -0.0, 500, 0.0, kSchwarz, 0);
         b.linie(-0.0, 0.0, 500, -0.0, kWeiss, 0);
       },
       {kWeiss}},
      {"TextGroesseUndInhalt",
       [](B& b, P&) {
         b.text(100, 100, "4711", kSchwarz, 8);
         b.text(100, 100, "4711", kRot, 8);       // replaces
         b.text(100, 100, "4711", kSchwarz, 10);  // another size
         b.text(100, 100, "4712", kSchwarz, 8);   // another text
       },
       {kRot, kSchwarz, kSchwarz}},
      {"BogenWinkel",
       [](B& b, P&) {
         b.bogen(100, 100, 50, 0, 1, kSchwarz, 0);
         b.bogen(100, 100, 50, 0, 2, kSchwarz, 0);
         b.bogen(100, 100, 50, 0, 1, kWeiss, 0);
       },
       {kWeiss, kSchwarz}},
      {"LeerenUndWiederZeichnen",
       [](B& b, P&) {
         b.kreis(100, 200, 30, kSchwarz, 0, grafik::kTransparent);
         b.leeren();
         b.kreis(100, 200, 30, kRot, 0, grafik::kTransparent);
         b.kreis(100, 200, 30, kWeiss, 0, grafik::kTransparent);
       },
       {kWeiss}},
      // Taken out of the picture by someone else: drawn anew, then replaced.
      {"EntferntesWirdNeuGezeichnet",
       [](B& b, P& p) {
         b.kreis(100, 200, 30, kSchwarz, 0, grafik::kTransparent);
         b.kreis(300, 200, 30, kSchwarz, 0, grafik::kTransparent);
         ASSERT_TRUE(p.remove(p.items()[0].id));
         b.kreis(100, 200, 30, kRot, 0, grafik::kTransparent);
         b.kreis(100, 200, 30, kWeiss, 0, grafik::kTransparent);
       },
       {kSchwarz, kWeiss}},
  };
}

class BildflaecheFormen : public ::testing::TestWithParam<Fall> {
 protected:
  void SetUp() override { ui::installHeadless(); }
  void TearDown() override { ui::unloadAll(); }
};

TEST_P(BildflaecheFormen, GleicheFormErsetztAndereKommtHinzu) {
  auto f = ui::load<BildForm>();
  grafik::Bildflaeche b(*f, f->Bild);
  GetParam().zeichnen(b, f->Bild);
  if (HasFatalFailure()) return;
  std::vector<long> farben;
  for (const auto& i : f->Bild.items()) farben.push_back(i.op.colour);
  EXPECT_EQ(farben, GetParam().farben);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BildflaecheFormen, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<Fall>& i) { return i.param.name; });

// 5000 marks with their numbers (the index grows many times), then every
// one erased in white in the reverse order: the same 10000 items, all white,
// in the order first drawn.
TEST(BildflaecheViele, AllesWeissUeberschrieben) {
  ui::installHeadless();
  auto f = ui::load<BildForm>();
  grafik::Bildflaeche b(*f, f->Bild);
  constexpr int kMarken = 5000;
  auto zeichnen = [&](int i, long farbe) {
    const double x = 10.0 * (i % 100), y = 10.0 * (i / 100);
    b.kreis(x, y, 30, farbe, 0, grafik::kTransparent);
    b.text(x, y, std::to_string(100000 + i), farbe, 8);
  };
  for (int i = 0; i < kMarken; ++i) zeichnen(i, kSchwarz);
  ASSERT_EQ(f->Bild.items().size(), 2u * kMarken);
  const std::vector<ui::Picture::Item> vorher = f->Bild.items();
  for (int i = kMarken - 1; i >= 0; --i) zeichnen(i, kWeiss);
  const auto& nachher = f->Bild.items();
  ASSERT_EQ(nachher.size(), 2u * kMarken);
  for (std::size_t k = 0; k < nachher.size(); ++k) {
    EXPECT_EQ(nachher[k].id, vorher[k].id) << k;
    EXPECT_EQ(nachher[k].op.colour, kWeiss) << k;
    EXPECT_EQ(nachher[k].op.text, vorher[k].op.text) << k;
  }
  ui::unloadAll();
}

}  // namespace
