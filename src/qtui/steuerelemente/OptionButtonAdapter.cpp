// Option button: a QRadioButton without Qt's own exclusivity (the layer
// keeps the groups); a click goes to the layer.
#include <QRadioButton>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {
class Wahl : public Adapter {
 public:
  QWidget* Erzeugen(Kontext& k, ui::Control& c, QWidget* eltern) const override {
    auto* b = new QRadioButton(eltern);
    b->setAutoExclusive(false);
    auto& z = k.z;
    QObject::connect(b, &QRadioButton::clicked, z.filter,
                     [&z, &c] { Weitergeben(z, c, true, [&] { ui::user::click(c); }); });
    return b;
  }
  void Anwenden(Kontext&, const ui::Control& c, QWidget* w) const override {
    auto& b = static_cast<const ui::OptionButton&>(c);
    auto* q = static_cast<QRadioButton*>(w);
    KnopftextEinpassen(q, Q(b.caption()));
    q->setChecked(b.value());
  }
  bool Platzieren(Kontext& k, const ui::Control& c, QWidget* w, double sx, double sy,
                  int oben) const override {
    KnopfPlatzieren(k, c, static_cast<QAbstractButton*>(w), sx, sy, oben);
    return true;
  }
};
}  // namespace

const Adapter& OptionButtonAdapter() {
  static const Wahl a;
  return a;
}

}  // namespace qtui::intern
