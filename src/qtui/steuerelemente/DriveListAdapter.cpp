// Drive list: a QComboBox of the drives, never editable; choosing goes to
// the layer; the wheel never changes the choice behind the layer's back.
#include <QComboBox>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {
class Laufwerke : public Adapter {
 public:
  QWidget* Erzeugen(Kontext& k, ui::Control& c, QWidget* eltern) const override {
    auto& l = static_cast<ui::DriveList&>(c);
    auto* b = new QComboBox(eltern);
    b->setEditable(false);
    auto& z = k.z;
    QObject::connect(b, &QComboBox::activated, z.filter,
                     [&z, &l](int i) { Weitergeben(z, l, true, [&] { ui::user::choose(l, i); }); });
    return b;
  }
  void Anwenden(Kontext&, const ui::Control& c, QWidget* w) const override {
    auto& l = static_cast<const ui::DriveList&>(c);
    auto* q = static_cast<QComboBox*>(w);
    ListeAbgleichen(q, l);
  }
  std::optional<bool> Ereignis(Kontext&, ui::Control&, QObject*, QEvent* e) const override {
    if (e->type() == QEvent::Wheel) return true;
    return std::nullopt;
  }
};
}  // namespace

const Adapter& DriveListAdapter() {
  static const Laufwerke a;
  return a;
}

}  // namespace qtui::intern
