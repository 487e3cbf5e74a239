// Tool bar: on the main window a fixed QToolBar holding one widget as wide
// as its buttons reach (the buttons are placed in it by twips); elsewhere a
// plain widget. Mouse movement over it goes to the layer.
#include <QMainWindow>
#include <QMouseEvent>
#include <QToolBar>
#include <algorithm>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {
class Werkzeugleiste : public Adapter {
 public:
  QWidget* Erzeugen(Kontext& k, ui::Control& c, QWidget* eltern) const override {
    if (k.a.haupt) {
      auto* tb = k.a.haupt->addToolBar("Symbolleiste");
      tb->setMovable(false);
      tb->setFloatable(false);
      tb->setContextMenuPolicy(Qt::PreventContextMenu);
      auto* leiste = new QWidget;
      leiste->setMouseTracking(true);
      tb->addWidget(leiste);
      tb->setProperty("qv_leiste", QVariant::fromValue<QObject*>(leiste));
      k.z.ziele[tb] = &c;
      return leiste;
    }
    auto* w = new QWidget(eltern);
    w->setMouseTracking(true);
    return w;
  }
  void Zustand(const ui::Control& c, QWidget* w) const override {
    if (auto* tb = qobject_cast<QToolBar*>(w->parentWidget())) {
      tb->setVisible(c.visible());
      tb->setEnabled(c.enabled());
      return;
    }
    Adapter::Zustand(c, w);
  }
  bool Platzieren(Kontext& k, const ui::Control& c, QWidget* w, double, double,
                  int) const override {
    if (!k.a.haupt) return false;
    int rechts = 0;
    for (const auto& e : k.a.form->controls())
      if (e->container() == &c) rechts = std::max(rechts, e->left() + e->width());
    w->setFixedSize(k.z.PixelX(rechts) + 4, k.z.PixelY(c.height()));
    return true;
  }
  std::optional<bool> Ereignis(Kontext& k, ui::Control& c, QObject*, QEvent* e) const override {
    if (e->type() != QEvent::MouseMove) return std::nullopt;
    auto* m = static_cast<QMouseEvent*>(e);
    int knopf = (m->buttons() & Qt::LeftButton) ? ui::kLeftButton : 0;
    double x = k.z.TwipsX(m->position().x()), y = k.z.TwipsY(m->position().y());
    k.z.Aktion([&] { ui::user::mouseMove(c, knopf, 0, x, y); });
    return false;
  }
};
}  // namespace

const Adapter& ToolBarAdapter() {
  static const Werkzeugleiste a;
  return a;
}

}  // namespace qtui::intern
