// Picture: the drawing surface. The kept picture is painted into an image
// that is kept between repaints: appended items are painted onto it at the
// next repaint, a removal, replacement or Cls paints it afresh. A repaint
// copies the image and draws the overlay on top, so its cost depends on
// neither the number of kept items nor the number of overlay changes, and
// an overlay change repaints only where the old and the new overlay lie.
// Nothing is anti-aliased. Mouse presses, releases and movement go to the
// layer with twips relative to the surface.
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {

long Grundfarbe(const ui::Picture& p) {
  return p.backColour() == ui::kSystemColour ? 0xFFFFFF : p.backColour();
}

int Runden(double v) { return static_cast<int>(std::lround(v)); }

// The pixels an item can touch (for the repaint of the overlay).
QRect Umriss(const ui::Picture::Op& op, double proTwip, const QFont& schrift) {
  auto px = [&](double t) { return Runden(t * proTwip); };
  int rand = op.width + 2;
  QRect r;
  switch (op.kind) {
    case ui::Picture::Op::Kind::Line:
    case ui::Picture::Op::Kind::Rectangle:
      r = QRect(QPoint(px(op.x1), px(op.y1)), QPoint(px(op.x2), px(op.y2))).normalized();
      break;
    case ui::Picture::Op::Kind::Circle: {
      int rad = px(op.radius);
      r = QRect(px(op.x1) - rad, px(op.y1) - rad, 2 * rad, 2 * rad);
      break;
    }
    case ui::Picture::Op::Kind::Point:
      r = QRect(px(op.x1), px(op.y1), 1, 1);
      break;
    case ui::Picture::Op::Kind::Text: {
      QFont f = schrift;
      f.setPointSizeF(op.fontSize > 0 ? op.fontSize : 8);
      QFontMetrics m(f);
      r = QRect(px(op.x1), px(op.y1), m.horizontalAdvance(Q(op.text)), m.height());
      break;
    }
  }
  return r.adjusted(-rand, -rand, rand, rand);
}

class Flaeche : public QWidget {
 public:
  Flaeche(QWidget* eltern, const ui::Picture& p, QtBackend::Zustand& z)
      : QWidget(eltern), p_(p), z_(z) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  void Geaendert(const ui::Change& ch) {
    if (ch.property == ui::Property::Overlay) {
      QRect neu;
      for (const auto& op : p_.overlay()) neu |= Umriss(op, ProTwip(), font());
      update(alt_ | neu);
      alt_ = neu;
      return;
    }
    // An appended item is painted onto the kept image at the next repaint;
    // anything else paints the image afresh.
    if (ch.property != ui::Property::Drawing || ch.row < 0) neu_ = true;
    update();
  }
  void Alles() {
    neu_ = true;
    update();
  }
  // The picture goes with its form: nothing is painted from it any more.
  void Abkoppeln() { abgekoppelt_ = true; }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (abgekoppelt_) return;
    const auto& items = p_.items();
    if (bild_.size() != size() || neu_) {
      bild_ = QImage(size(), QImage::Format_RGB32);
      bild_.fill(Farbe(Grundfarbe(p_)));
      gemalt_ = 0;
      neu_ = false;
    }
    if (gemalt_ < items.size()) {
      QPainter p(&bild_);
      for (size_t i = gemalt_; i < items.size(); ++i) OpZeichnen(p, items[i].op, ProTwip(), font());
      gemalt_ = items.size();
    }
    QPainter p(this);
    p.drawImage(e->rect(), bild_, e->rect());
    for (const auto& op : p_.overlay()) OpZeichnen(p, op, ProTwip(), font());
  }
  void resizeEvent(QResizeEvent*) override { neu_ = true; }

 private:
  double ProTwip() const { return z_.BildProTwip(); }
  const ui::Picture& p_;
  QtBackend::Zustand& z_;
  QImage bild_;
  size_t gemalt_ = 0;
  bool neu_ = true;
  bool abgekoppelt_ = false;
  QRect alt_;
};

class Zeichenflaeche : public Adapter {
 public:
  QWidget* Erzeugen(Kontext& k, ui::Control& c, QWidget* eltern) const override {
    return new Flaeche(eltern, static_cast<ui::Picture&>(c), k.z);
  }
  void Anwenden(Kontext&, const ui::Control&, QWidget* w) const override {
    static_cast<Flaeche*>(w)->Alles();
  }
  // The surface has one scale across and down (BildProTwip), so its size
  // keeps the proportions its twips give and a drawing keeps its shape.
  bool Platzieren(Kontext& k, const ui::Control& c, QWidget* w, double sx, double sy,
                  int oben) const override {
    const QRect r = k.z.Rechteck(c.left(), c.top(), c.width(), c.height(), sx, sy, oben);
    const double p = k.z.BildProTwip();
    w->setGeometry(r.x(), r.y(), std::max(1, Runden(c.width() * p * sx)),
                   std::max(1, Runden(c.height() * p * sy)));
    return true;
  }
  void Aendern(Kontext& k, const ui::Control& c, QWidget* w, const ui::Change& ch) const override {
    if (ch.property == ui::Property::Drawing || ch.property == ui::Property::Overlay) {
      static_cast<Flaeche*>(w)->Geaendert(ch);
      return;
    }
    Adapter::Aendern(k, c, w, ch);
  }
  void Entladen(const ui::Control&, QWidget* w) const override {
    static_cast<Flaeche*>(w)->Abkoppeln();
  }
  std::optional<bool> Ereignis(Kontext& k, ui::Control& c, QObject*, QEvent* e) const override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
        break;
      default:
        return std::nullopt;
    }
    auto* m = static_cast<QMouseEvent*>(e);
    // The surface draws with one scale across and down (BildProTwip).
    const double x = std::lround(m->position().x() / k.z.BildProTwip());
    const double y = std::lround(m->position().y() / k.z.BildProTwip());
    switch (e->type()) {
      case QEvent::MouseButtonDblClick:
        k.z.Aktion([&] { ui::user::dblClick(c); });
        return true;
      case QEvent::MouseButtonPress: {
        int knopf = Maustaste(m->button());
        k.z.Aktion([&] { ui::user::mouseDown(c, knopf, 0, x, y); });
        return true;
      }
      case QEvent::MouseButtonRelease:
        k.z.Aktion([&] { ui::user::mouseUp(c, ui::kLeftButton, 0, x, y); });
        return true;
      default: {
        int knopf = (m->buttons() & Qt::LeftButton) ? ui::kLeftButton : 0;
        k.z.Aktion([&] { ui::user::mouseMove(c, knopf, 0, x, y); });
        return false;
      }
    }
  }
};

}  // namespace

void OpZeichnen(QPainter& p, const ui::Picture::Op& op, double proTwip, const QFont& schrift) {
  auto px = [&](double t) { return Runden(t * proTwip); };
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  QPen stift(Farbe(op.colour), std::max(1, op.width));
  static const Qt::PenStyle stile[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
  stift.setStyle(stile[std::clamp(op.style, 0, 3)]);
  p.setPen(stift);
  p.setBrush(op.filled ? QBrush(Farbe(op.fillColour)) : QBrush(Qt::NoBrush));
  p.setCompositionMode(op.mode == ui::Picture::DrawMode::Invert
                           ? QPainter::RasterOp_SourceXorDestination
                           : QPainter::CompositionMode_SourceOver);
  switch (op.kind) {
    case ui::Picture::Op::Kind::Line:
      p.drawLine(QPoint(px(op.x1), px(op.y1)), QPoint(px(op.x2), px(op.y2)));
      break;
    case ui::Picture::Op::Kind::Rectangle:
      p.drawRect(QRect(QPoint(px(op.x1), px(op.y1)), QPoint(px(op.x2), px(op.y2))).normalized());
      break;
    case ui::Picture::Op::Kind::Circle: {
      int r = px(op.radius);
      QRect box(px(op.x1) - r, px(op.y1) - r, 2 * r, 2 * r);
      if (op.startAngle == op.endAngle) {
        p.drawEllipse(box);
      } else {
        double a = op.startAngle * 180.0 / M_PI, e = op.endAngle * 180.0 / M_PI;
        double spanne = std::fmod(e - a + 720.0, 360.0);
        p.drawArc(box, static_cast<int>(a * 16), static_cast<int>(spanne * 16));
      }
      break;
    }
    case ui::Picture::Op::Kind::Point:
      p.drawPoint(QPoint(px(op.x1), px(op.y1)));
      break;
    case ui::Picture::Op::Kind::Text: {
      QFont f = schrift;
      f.setPointSizeF(op.fontSize > 0 ? op.fontSize : 8);
      f.setStyleStrategy(QFont::NoAntialias);
      p.setFont(f);
      p.drawText(QPoint(px(op.x1), px(op.y1) + QFontMetrics(f).ascent()), Q(op.text));
      break;
    }
  }
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QImage ZeichnungAlsBild(const ui::Drawing& d, double proTwip) {
  QImage bild(std::max(1, Runden(d.width * proTwip)), std::max(1, Runden(d.height * proTwip)),
              QImage::Format_RGB32);
  bild.fill(Farbe(d.backColour));
  QPainter p(&bild);
  for (const auto& op : d.ops) OpZeichnen(p, op, proTwip, QApplication::font());
  return bild;
}

const Adapter& PictureAdapter() {
  static const Zeichenflaeche a;
  return a;
}

}  // namespace qtui::intern
