// Image button: a flat QToolButton with the program's own picture; it never
// takes the focus. Its click goes to the layer, the right button as
// MouseDown. Moving a button in the tool bar resizes the bar.
#include <QToolButton>
#include <algorithm>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {
class Bildknopf : public Adapter {
 public:
  QWidget* Erzeugen(Kontext& k, ui::Control& c, QWidget* eltern) const override {
    auto* b = new QToolButton(eltern);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    auto& z = k.z;
    QObject::connect(b, &QToolButton::clicked, z.filter,
                     [&z, &c] { Weitergeben(z, c, false, [&] { ui::user::click(c); }); });
    return b;
  }
  void Anwenden(Kontext& k, const ui::Control& c, QWidget* w) const override {
    auto& b = static_cast<const ui::ImageButton&>(c);
    auto* q = static_cast<QToolButton*>(w);
    int groesse = std::max(8, std::min(k.z.PixelX(c.width()), k.z.PixelY(c.height())) - 2);
    q->setIcon(BildZeichnen(b.image(), groesse));
    q->setIconSize(QSize(groesse, groesse));
  }
  void Aendern(Kontext& k, const ui::Control& c, QWidget* w, const ui::Change& ch) const override {
    if (c.container() && ch.property == ui::Property::Geometry)
      k.z.Steuerelement(k.a, *c.container());  // the tool bar's width follows its buttons
    Adapter::Aendern(k, c, w, ch);
  }
  std::optional<bool> Ereignis(Kontext& k, ui::Control& c, QObject*, QEvent* e) const override {
    return RechteMaustasteEreignis(k, c, e);
  }
};
}  // namespace

const Adapter& ImageButtonAdapter() {
  static const Bildknopf a;
  return a;
}

}  // namespace qtui::intern
