// Menu entries: the form's menu bar (the main window's, or one of its own
// for another form), built from the entries in creation order; an entry
// with sub-entries becomes a sub-menu, "-" a separator. Choosing an entry,
// and opening a menu title, is the entry's Click.
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui::intern {

namespace {

// Builds a form's menus and keeps their entries in step with the layer. The entries have no
// widget, so MenuesAufbauen records each one's QAction in aktionen, and its QMenu, if it has one,
// in menues; OhneWidget later finds them there to update caption, visibility, enabling and check
// mark. An entry not yet recorded is passed over.
class Menueeintrag : public Adapter {
 public:
  QWidget* Erzeugen(Kontext&, ui::Control&, QWidget*) const override { return nullptr; }
  void OhneWidget(Kontext& k, const ui::Control& c) const override {
    auto& m = static_cast<const ui::MenuItem&>(c);
    auto it = k.a.aktionen.find(&c);
    if (it == k.a.aktionen.end() || !it->second) return;
    QAction* akt = it->second;
    // An entry with a menu of its own carries its caption as the menu's title, not as the action's
    // text.
    if (auto mi = k.a.menues.find(&c); mi != k.a.menues.end() && mi->second)
      mi->second->setTitle(Q(m.caption()));
    else if (!m.isSeparator())
      akt->setText(Q(m.caption()));
    akt->setVisible(m.visible());
    akt->setEnabled(m.enabled());
    // An entry becomes checkable when first checked and stays so, which lets a later unchecked
    // value still clear the mark.
    if (m.checked() || akt->isCheckable()) {
      akt->setCheckable(true);
      akt->setChecked(m.checked());
    }
  }
};

}  // namespace

void MenuesAufbauen(Kontext& k) {
  auto& z = k.z;
  auto& a = k.a;
  // A std::function, because the lambda calls itself for each deeper level.
  std::function<void(QMenu*, ui::MenuItem&)> untermenue = [&](QMenu* menue, ui::MenuItem& m) {
    for (ui::MenuItem* e : m.children()) {
      QAction* aktion = nullptr;
      if (!e->children().empty()) {
        QMenu* sub = menue->addMenu(Q(e->caption()));
        a.menues[e] = sub;
        aktion = sub->menuAction();
        untermenue(sub, *e);
      } else if (e->isSeparator()) {
        aktion = menue->addSeparator();
      } else {
        aktion = menue->addAction(Q(e->caption()));
        QObject::connect(aktion, &QAction::triggered, z.filter,
                         [&z, e] { Weitergeben(z, *e, false, [&] { ui::user::click(*e); }); });
      }
      // Recorded before Steuerelement is called, since OhneWidget does nothing for an entry it
      // cannot find in the map.
      a.aktionen[e] = aktion;
      z.Steuerelement(a, *e);
    }
  };
  for (const auto& cp : a.form->controls()) {
    // Only entries without a container start a menu in the bar; deeper ones are reached through
    // children().
    if (cp->kind() != ui::ControlKind::MenuItem || cp->container()) continue;
    auto& m = static_cast<ui::MenuItem&>(*cp);
    // The bar is created with the first top-level entry unless the form already has one.
    if (!a.menueleiste) {
      a.menueleiste = new QMenuBar(a.inhalt);
      a.menueleiste->move(0, 0);
    }
    QMenu* menue = a.menueleiste->addMenu(Q(m.caption()));
    // Neighbouring separators then show as one, for instance when the entries between them are
    // hidden.
    menue->setSeparatorsCollapsible(true);
    a.menues[&m] = menue;
    a.aktionen[&m] = menue->menuAction();
    QObject::connect(menue, &QMenu::aboutToShow, z.filter,
                     [&z, &m] { Weitergeben(z, m, false, [&] { ui::user::click(m); }); });
    untermenue(menue, m);
    z.Steuerelement(a, m);
  }
}

const Adapter& MenuItemAdapter() {
  static const Menueeintrag a;
  return a;
}

}  // namespace qtui::intern
