// Timer: nothing to draw; its ticks come from the back end's timer service
// (QtBackend::timerStart).
#include "qtui/QtIntern.h"

namespace qtui::intern {

namespace {
class Zeitgeber : public Adapter {
 public:
  QWidget* Erzeugen(Kontext&, ui::Control&, QWidget*) const override { return nullptr; }
};
}  // namespace

const Adapter& TimerAdapter() {
  static const Zeitgeber a;
  return a;
}

}  // namespace qtui::intern
