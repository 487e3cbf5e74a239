// Frame: a QGroupBox with its caption; the container of its controls. Mouse
// presses as on a label.
#include <QGroupBox>

#include "qtui/QtIntern.h"

namespace qtui::intern {

namespace {
class Rahmen : public Adapter {
 public:
  QWidget* Erzeugen(Kontext&, ui::Control&, QWidget* eltern) const override {
    return new QGroupBox(eltern);
  }
  void Anwenden(Kontext&, const ui::Control& c, QWidget* w) const override {
    static_cast<QGroupBox*>(w)->setTitle(Q(static_cast<const ui::Frame&>(c).caption()));
  }
  std::optional<bool> Ereignis(Kontext& k, ui::Control& c, QObject*, QEvent* e) const override {
    return KlickflaecheEreignis(k, c, e);
  }
};
}  // namespace

const Adapter& FrameAdapter() {
  static const Rahmen a;
  return a;
}

}  // namespace qtui::intern
