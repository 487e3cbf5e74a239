// Button: a QPushButton that never acts as Qt's default itself; its click
// goes to the layer, the right button as MouseDown.
#include <QMouseEvent>
#include <QPushButton>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {
// Passes a push button's clicks to the layer and shows the layer's caption and default mark. The
// left click travels from Qt's signal through Weitergeben, while a right press is caught earlier
// as an event and turned into mouseDown with twip coordinates.
class Knopf : public Adapter {
 public:
  QWidget* Erzeugen(Kontext& k, ui::Control& c, QWidget* eltern) const override {
    auto* b = new QPushButton(eltern);
    b->setAutoDefault(false);
    auto& z = k.z;
    // The lambda keeps z and c by reference, so both must outlive the connection, which ends with
    // the button or z.filter.
    QObject::connect(b, &QPushButton::clicked, z.filter,
                     [&z, &c] { Weitergeben(z, c, false, [&] { ui::user::click(c); }); });
    return b;
  }
  void Anwenden(Kontext&, const ui::Control& c, QWidget* w) const override {
    auto& b = static_cast<const ui::Button&>(c);
    auto* q = static_cast<QPushButton*>(w);
    q->setText(Q(b.caption()));
    q->setDefault(b.isDefault());
  }
  std::optional<bool> Ereignis(Kontext& k, ui::Control& c, QObject*, QEvent* e) const override {
    return RechteMaustasteEreignis(k, c, e);
  }
};
}  // namespace

std::optional<bool> RechteMaustasteEreignis(Kontext& k, ui::Control& c, QEvent* e) {
  // Qt reports the second press of a quick pair as a double click, so both types count as a press.
  if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
    return std::nullopt;
  auto* m = static_cast<QMouseEvent*>(e);
  if (m->button() != Qt::RightButton) return false;
  double x = k.z.TwipsX(m->position().x()), y = k.z.TwipsY(m->position().y());
  k.z.Aktion([&] { ui::user::mouseDown(c, ui::kRightButton, 0, x, y); });
  return true;
}

const Adapter& ButtonAdapter() {
  static const Knopf a;
  return a;
}

}  // namespace qtui::intern
