// Line: drawn from (X1, Y1) to (X2, Y2) in a widget covering its box; it
// takes no mouse input.
#include <QPainter>
#include <algorithm>

#include "qtui/QtIntern.h"

namespace qtui::intern {

namespace {

// Draws a line control in a small widget of its own. Platzieren works out both end points in
// pixels, sizes the widget around them and stores them in its a and b, relative to the widget;
// paintEvent then draws between them. Colour and width are read from the control at each paint, so
// Anwenden only asks for a repaint, and the control must outlive any painting.
class Linienwidget : public QWidget {
 public:
  Linienwidget(QWidget* eltern, const ui::Line& l) : QWidget(eltern), l_(l) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  QPoint a, b;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(Farbe(l_.borderColour()), l_.borderWidth()));
    p.drawLine(a, b);
  }

 private:
  const ui::Line& l_;
};

class Linie : public Adapter {
 public:
  QWidget* Erzeugen(Kontext&, ui::Control& c, QWidget* eltern) const override {
    return new Linienwidget(eltern, static_cast<ui::Line&>(c));
  }
  void Anwenden(Kontext&, const ui::Control&, QWidget* w) const override { w->update(); }
  bool Platzieren(Kontext& k, const ui::Control& c, QWidget* w, double sx, double sy,
                  int oben) const override {
    auto& l = static_cast<const ui::Line&>(c);
    int x1 = static_cast<int>(k.z.PixelX(l.x1()) * sx),
        y1 = static_cast<int>(k.z.PixelY(l.y1()) * sy);
    int x2 = static_cast<int>(k.z.PixelX(l.x2()) * sx),
        y2 = static_cast<int>(k.z.PixelY(l.y2()) * sy);
    // The margin leaves room for the pen's width and keeps a level or upright line from being
    // clipped.
    int rand = l.borderWidth() + 1;
    QRect box = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                      QPoint(std::max(x1, x2), std::max(y1, y2)))
                    .adjusted(-rand, -rand, rand, rand);
    auto* lw = static_cast<Linienwidget*>(w);
    lw->setGeometry(box.translated(0, oben));
    // The box is still without oben here, as are the end points. From (10, 20) to (110, 20) with
    // width 1, rand is 2, the box starts at (8, 18), and a is (2, 2), b (102, 2).
    lw->a = QPoint(x1, y1) - box.topLeft();
    lw->b = QPoint(x2, y2) - box.topLeft();
    lw->update();
    return true;
  }
};

}  // namespace

const Adapter& LineAdapter() {
  static const Linie a;
  return a;
}

}  // namespace qtui::intern
