// The drawing surface, the timer and the clipboard of the layer, headless:
// kept items by id, Invert drawn twice cancels, the overlay never enters the
// kept picture, timers tick as the test advances the time, the clipboard
// holds what was put there.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ui/Ui.h"

using namespace std::chrono_literals;

namespace {

class Fenster : public ui::Form {
 public:
  Fenster() : ui::Form("QxZeichenForm", ui::FormKind::MdiChild) {
    Takt.setInterval(100);
    Takt.onTick = [this] { ticks.push_back(static_cast<int>(h().elapsed())); };
    Langsam.setInterval(250);
    Langsam.onTick = [this] { langsam.push_back(static_cast<int>(h().elapsed())); };
  }
  static ui::HeadlessBackend& h() { return static_cast<ui::HeadlessBackend&>(ui::backend()); }
  // clang-format off
  ui::Picture& Bild    = add<ui::Picture>({"Bild",    0, 0, 6000, 4000});
  ui::Timer&   Takt    = add<ui::Timer>  ({"Takt"});
  ui::Timer&   Langsam = add<ui::Timer>  ({"Langsam"});
  // clang-format on
  std::vector<int> ticks, langsam;
};

ui::Picture::Op Linie(double x1, double y1, double x2, double y2, long farbe = 0,
                      ui::Picture::DrawMode art = ui::Picture::DrawMode::Copy) {
  ui::Picture::Op op;
  op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
  op.colour = farbe;
  op.mode = art;
  return op;
}

class Zeichenflaeche : public ::testing::Test {
 protected:
  void SetUp() override {
    h = &ui::installHeadless();
    f = ui::open<Fenster>();
    f->addObserver([this](const ui::Change& c) {
      if (c.control == &f->Bild) meldungen.push_back(c);
    });
  }
  void TearDown() override { ui::unloadAll(); }
  ui::HeadlessBackend* h = nullptr;
  std::shared_ptr<Fenster> f;
  std::vector<ui::Change> meldungen;
};

}  // namespace

TEST_F(Zeichenflaeche, ElementeNachIdEntfernenUndErsetzen) {
  ui::Picture& b = f->Bild;
  auto a = b.draw(Linie(0, 0, 100, 100));
  auto c = b.draw(Linie(0, 0, 200, 200, 255));
  auto d = b.draw(Linie(0, 0, 300, 300));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(d, 3);
  ASSERT_EQ(meldungen.size(), 3u);
  EXPECT_EQ(meldungen[2].property, ui::Property::Drawing);
  EXPECT_EQ(meldungen[2].row, 2) << "the index of the appended item";
  EXPECT_TRUE(b.replace(c, Linie(5, 5, 6, 6, 16711680)));
  ASSERT_EQ(b.items().size(), 3u);
  EXPECT_EQ(b.items()[1].id, c) << "replaced in place";
  EXPECT_EQ(b.items()[1].op.colour, 16711680);
  EXPECT_EQ(meldungen.back().row, -1);
  EXPECT_TRUE(b.remove(a));
  EXPECT_FALSE(b.remove(a));
  EXPECT_FALSE(b.replace(a, Linie(0, 0, 1, 1)));
  EXPECT_EQ(b.item(a), nullptr);
  ASSERT_NE(b.item(d), nullptr);
  EXPECT_EQ(b.item(d)->x2, 300);
  EXPECT_EQ(b.draw(Linie(1, 1, 2, 2)), 4) << "ids are never reused";
  b.cls();
  EXPECT_TRUE(b.items().empty());
  EXPECT_EQ(b.draw(Linie(1, 1, 2, 2)), 5);
}

// Exclusive or twice is no change: the same line drawn twice in Invert
// leaves the kept picture as it was, also with other Invert items between;
// after a Copy item the second drawing is kept (it shows on the Copy item).
TEST_F(Zeichenflaeche, InvertZweimalLaesstDieFlaecheUnveraendert) {
  using M = ui::Picture::DrawMode;
  ui::Picture& b = f->Bild;
  b.draw(Linie(0, 0, 500, 500));
  const auto vorher = b.items();
  auto gummi = Linie(100, 100, 900, 100, 0xFFFFFF, M::Invert);
  EXPECT_GT(b.draw(gummi), 0);
  EXPECT_EQ(b.draw(gummi), 0);
  EXPECT_EQ(b.items().size(), vorher.size());
  EXPECT_EQ(b.items()[0].op, vorher[0].op);

  b.draw(gummi);
  b.draw(Linie(7, 7, 8, 8, 0xFFFFFF, M::Invert));
  b.draw(gummi);  // cancels the first, the other Invert item stays
  ASSERT_EQ(b.items().size(), 2u);
  EXPECT_EQ(b.items()[1].op.x1, 7);

  b.draw(gummi);
  b.draw(Linie(1, 1, 2, 2));  // a Copy item in between
  b.draw(gummi);
  EXPECT_EQ(b.items().size(), 5u);
}

// 10,000 moves of a rubber band go to the overlay: the kept picture keeps
// its size, and a snapshot holds only the kept items.
TEST_F(Zeichenflaeche, GummibandBleibtAusserhalbDesBildes) {
  ui::Picture& b = f->Bild;
  for (int i = 0; i < 20; ++i) b.draw(Linie(i, 0, i, 100));
  meldungen.clear();
  for (int i = 0; i < 10000; ++i) {
    ui::Picture::Op box;
    box.kind = ui::Picture::Op::Kind::Rectangle;
    box.x1 = 100, box.y1 = 100, box.x2 = 100 + i % 500, box.y2 = 100 + i % 300;
    box.colour = 0xFFFFFF;
    box.width = 2;
    box.mode = ui::Picture::DrawMode::Invert;
    b.setOverlay({box});
  }
  EXPECT_EQ(b.items().size(), 20u);
  EXPECT_EQ(b.overlay().size(), 1u);
  ASSERT_EQ(meldungen.size(), 10000u);
  EXPECT_EQ(meldungen.back().property, ui::Property::Overlay);
  ui::Drawing d = ui::Drawing::of(b);
  EXPECT_EQ(d.ops.size(), 20u);
  EXPECT_EQ(d.width, 6000);
  EXPECT_EQ(d.height, 4000);
  EXPECT_EQ(d.backColour, 0xFFFFFF);
  b.cls();
  EXPECT_EQ(b.overlay().size(), 1u) << "Cls leaves the overlay";
  b.clearOverlay();
  EXPECT_TRUE(b.overlay().empty());
}

TEST_F(Zeichenflaeche, ZwischenablageHaeltWasHineinkam) {
  ui::clipboardSetText("4500000.000\t5600000.000");
  EXPECT_EQ(ui::clipboardText(), "4500000.000\t5600000.000");
  EXPECT_EQ(h->clipboardHeldText(), std::optional<std::string>("4500000.000\t5600000.000"));
  f->Bild.draw(Linie(0, 0, 10, 10, 255));
  f->Bild.setOverlay({Linie(1, 1, 2, 2)});
  ui::clipboardSetPicture(f->Bild);
  EXPECT_EQ(ui::clipboardText(), "") << "the picture replaced the text";
  ASSERT_TRUE(h->clipboardDrawing().has_value());
  ASSERT_EQ(h->clipboardDrawing()->ops.size(), 1u) << "without the overlay";
  EXPECT_EQ(h->clipboardDrawing()->ops[0].colour, 255);
  ui::clipboardClear();
  EXPECT_FALSE(h->clipboardDrawing().has_value());
  EXPECT_FALSE(h->clipboardHeldText().has_value());
}

TEST_F(Zeichenflaeche, TimerTicktWennDieZeitVoranschreitet) {
  EXPECT_TRUE(f->ticks.empty()) << "no Tick while Enabled is false";
  f->Takt.setEnabled(true);
  f->Langsam.setEnabled(true);
  h->advance(99ms);
  EXPECT_TRUE(f->ticks.empty());
  h->advance(1ms);
  EXPECT_EQ(f->ticks, std::vector<int>{100});
  h->advance(450ms);
  EXPECT_EQ(f->ticks, (std::vector<int>{100, 200, 300, 400, 500}));
  EXPECT_EQ(f->langsam, (std::vector<int>{250, 500}));
  // A new interval starts afresh from now (550).
  f->Takt.setInterval(30);
  h->advance(60ms);
  EXPECT_EQ(f->ticks, (std::vector<int>{100, 200, 300, 400, 500, 580, 610}));
  f->Takt.setEnabled(false);
  h->advance(1000ms);
  EXPECT_EQ(f->ticks.size(), 7u);
  EXPECT_EQ(f->langsam.back(), 1500);
  // Interval 0 stops it, as does unloading the window.
  f->Langsam.setInterval(0);
  EXPECT_FALSE(f->Langsam.running());
  f->Langsam.setInterval(250);
  EXPECT_TRUE(f->Langsam.running());
  f->unload();
  EXPECT_TRUE(h->runningTimers().empty());
  h->advance(1000ms);
  EXPECT_EQ(f->langsam.back(), 1500);
}

namespace {
class Selbststopp : public ui::Form {
 public:
  Selbststopp() : ui::Form("QxSelbststoppForm", ui::FormKind::MdiChild) {
    Takt.setInterval(10);
    Takt.setEnabled(true);  // ticks from the load on
    Takt.onTick = [this] {
      if (++ticks == 3) unload();  // a handler may close its own window
    };
  }
  ui::Timer& Takt = add<ui::Timer>({"Takt"});
  int ticks = 0;
};
}  // namespace

TEST_F(Zeichenflaeche, TimerDesGeladenenFensters) {
  auto s = ui::load<Selbststopp>();
  EXPECT_TRUE(s->Takt.running());
  h->advance(1000ms);
  EXPECT_EQ(s->ticks, 3);
  EXPECT_FALSE(s->isLoaded());
  EXPECT_FALSE(s->Takt.running());
}
