// Scroll bar: a QScrollBar (inverted when Min exceeds Max); a move goes to
// the layer, the widget then shows the layer's value again.
#include <QScrollBar>
#include <algorithm>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {
class Rollbalken : public Adapter {
 public:
  QWidget* Erzeugen(Kontext& k, ui::Control& c, QWidget* eltern) const override {
    auto& sb = static_cast<ui::ScrollBar&>(c);
    auto* s = new QScrollBar(
        sb.orientation() == ui::ScrollBar::Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical,
        eltern);
    auto& z = k.z;
    QObject::connect(s, &QScrollBar::valueChanged, z.filter, [&z, &sb](int v) {
      Weitergeben(z, sb, true, [&] { ui::user::scroll(sb, v); });
    });
    return s;
  }
  void Anwenden(Kontext&, const ui::Control& c, QWidget* w) const override {
    auto& b = static_cast<const ui::ScrollBar&>(c);
    auto* q = static_cast<QScrollBar*>(w);
    q->setRange(std::min(b.min(), b.max()), std::max(b.min(), b.max()));
    q->setInvertedAppearance(b.min() > b.max());
    q->setSingleStep(b.smallChange());
    q->setPageStep(b.largeChange());
    q->setValue(b.value());
  }
};
}  // namespace

const Adapter& ScrollBarAdapter() {
  static const Rollbalken a;
  return a;
}

}  // namespace qtui::intern
