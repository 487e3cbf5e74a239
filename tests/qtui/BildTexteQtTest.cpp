// Texts in a picture look exactly as Qt's text engine draws them, whether
// they are point numbers (laid out from the glyphs of their characters) or
// texts that need the engine (kerning pairs, ligatures, umlauts, blanks):
// the picture on Qt's offscreen platform against an image painted with
// QPainter::drawText at the same places, pixel for pixel.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "QtFormularHilfe.h"

namespace {

class TexteForm : public ui::Form {
 public:
  TexteForm() : ui::Form("QxBildTexteForm", ui::FormKind::Dialog) {
    setCaption("Texte");
    setDesignClientSize(9000, 6600);
  }
  ui::Picture& Bild = add<ui::Picture>({"Bild", 0, 0, 9000, 6600});
};

struct Text {
  const char* text;
  double punkte;
};

// Point numbers of every usual form, and texts whose layout is not the plain
// sequence of their glyphs in many fonts.
const std::vector<Text> kTexte = {
    {"100005", 8},    {"12.5", 8},    {"-3,25", 8},  {"A1", 8},   {"P17a", 8},
    {"AVAV", 8},      {"To Wa", 8},   {"ffi fl", 8}, {"Prüf", 8}, {"1", 8},
    {"4711", 12},     {"AVATAR", 12}, {"Tj", 12},    {"Öl", 12},  {"S 12", 12},
    {"99999999", 10}, {"yY'`", 10},   {"{[]}", 10},  {"1/2", 10}, {"LT", 10},
};

class BildTexteQt : public QtFormularTest {};

TEST_F(BildTexteQt, WieQtsTextmaschineBildpunktFuerBildpunkt) {
  auto f = ui::load<TexteForm>();
  const double proTwip = backend_->BildProTwip();
  auto px = [&](double t) { return static_cast<int>(std::lround(t * proTwip)); };
  auto ort = [](std::size_t i) {
    return std::pair<double, double>{120.0 + 2200.0 * static_cast<double>(i % 4),
                                     120.0 + 1250.0 * static_cast<double>(i / 4)};
  };
  for (std::size_t i = 0; i < kTexte.size(); ++i) {
    ui::Picture::Op t;
    t.kind = ui::Picture::Op::Kind::Text;
    std::tie(t.x1, t.y1) = ort(i);
    t.text = kTexte[i].text;
    t.fontSize = kTexte[i].punkte;
    f->Bild.draw(t);
  }
  Zeigen(*f, "quorvane-bildtexte.png");
  QWidget* w = backend_->Widget(f->Bild);
  ASSERT_NE(w, nullptr);
  const QImage bild = w->grab().toImage().convertToFormat(QImage::Format_RGB32);

  QImage erwartet(w->size(), QImage::Format_RGB32);
  erwartet.fill(Qt::white);
  {
    QPainter p(&erwartet);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setPen(Qt::black);
    for (std::size_t i = 0; i < kTexte.size(); ++i) {
      QFont schrift = w->font();
      schrift.setPointSizeF(kTexte[i].punkte);
      schrift.setStyleStrategy(QFont::NoAntialias);
      p.setFont(schrift);
      const auto [x, y] = ort(i);
      p.drawText(QPoint(px(x), px(y) + QFontMetrics(schrift).ascent()),
                 QString::fromUtf8(kTexte[i].text));
    }
  }
  ASSERT_EQ(bild.size(), erwartet.size());
  for (std::size_t i = 0; i < kTexte.size(); ++i) {
    // Each text's own cell, so a difference names the text.
    const auto [x, y] = ort(i);
    const QRect zelle(px(x) - px(100), px(y) - px(100), px(2200), px(1250));
    EXPECT_TRUE(bild.copy(zelle) == erwartet.copy(zelle)) << kTexte[i].text;
  }
  // Something was drawn at all.
  int schwarz = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) schwarz += qGray(bild.pixel(x, y)) < 128;
  EXPECT_GT(schwarz, 500);
}

}  // namespace
