// Check box: a QCheckBox (tristate for the greyed value 2); a click goes to
// the layer, the widget then shows the layer's value again.
#include <QCheckBox>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {
class Haken : public Adapter {
 public:
  QWidget* Erzeugen(Kontext& k, ui::Control& c, QWidget* eltern) const override {
    auto* b = new QCheckBox(eltern);
    auto& z = k.z;
    QObject::connect(b, &QCheckBox::clicked, z.filter,
                     [&z, &c] { Weitergeben(z, c, true, [&] { ui::user::click(c); }); });
    return b;
  }
  void Anwenden(Kontext&, const ui::Control& c, QWidget* w) const override {
    auto& b = static_cast<const ui::CheckBox&>(c);
    auto* q = static_cast<QCheckBox*>(w);
    q->setText(Q(b.caption()));
    q->setTristate(b.value() == 2);
    q->setCheckState(b.value() == 1   ? Qt::Checked
                     : b.value() == 2 ? Qt::PartiallyChecked
                                      : Qt::Unchecked);
  }
};
}  // namespace

const Adapter& CheckBoxAdapter() {
  static const Haken a;
  return a;
}

}  // namespace qtui::intern
