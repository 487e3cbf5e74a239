// Building the widgets of a form and keeping them up to date: the main
// window, child windows and dialogs, every control's widget with its common
// properties, and the form's change notifications applied.
#include <QDialog>
#include <QMdiSubWindow>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui {

using intern::Ansicht;
using intern::Farbe;
using intern::Kontext;
using intern::Q;
using intern::Sperre;

namespace {

// The main window: closing goes through the layer.
class Hauptfenster : public QMainWindow {
 public:
  using QMainWindow::QMainWindow;
};

// A dialog window whose Esc and close go through the layer.
class Dialogfenster : public QDialog {
 public:
  using QDialog::QDialog;
  void reject() override {}
};

}  // namespace

// ---------------------------------------------------------------------------
// Building the widgets of a form

void QtBackend::Zustand::Aufbauen(Ansicht& a) {
  ui::Form& f = *a.form;
  const QFont schrift = intern::Formschrift();
  Ansicht* haupt = MainAnsicht();
  switch (f.kind()) {
    case ui::FormKind::MdiParent: {
      auto* w = new Hauptfenster;
      a.haupt = w;
      a.fenster = w;
      a.mdi = new QMdiArea(w);
      a.mdi->setBackground(QBrush(QColor(0x80, 0x80, 0x80)));
      // A child window that reaches past the area (a main window made
      // smaller) can be scrolled to: the area shows its scroll bars.
      a.mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      a.mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
      w->setCentralWidget(a.mdi);
      a.menueleiste = w->menuBar();
      // The free area of the main window reports mouse movement.
      a.mdi->viewport()->setMouseTracking(true);
      a.mdi->viewport()->installEventFilter(filter);
      fensterZiele[a.mdi->viewport()] = &f;
      a.inhalt = new QWidget;  // controls other than bars and menus (none as a rule)
      a.inhalt->setParent(w);
      a.inhalt->hide();
      QObject::connect(a.mdi, &QMdiArea::subWindowActivated, filter, [this](QMdiSubWindow* sub) {
        if (sperre || !sub) return;
        auto it = fensterZiele.find(sub);
        if (it == fensterZiele.end()) return;
        ui::Form* ziel = it->second;
        if (ui::activeForm() == ziel) return;
        Handlung([&] { ui::user::activateForm(*ziel); });
      });
      break;
    }
    case ui::FormKind::MdiChild: {
      auto* rahmen = new QWidget;
      a.inhalt = rahmen;
      if (haupt && haupt->mdi) {
        auto* sub = new QMdiSubWindow;
        // The client area scrolls when the window is smaller than its
        // controls reach.
        auto* rolle = new QScrollArea;
        rolle->setFrameShape(QFrame::NoFrame);
        rolle->setFocusPolicy(Qt::NoFocus);
        rolle->setWidgetResizable(true);
        rolle->setWidget(rahmen);
        rolle->installEventFilter(filter);
        fensterZiele[rolle] = &f;
        a.rolle = rolle;
        sub->setWidget(rolle);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        haupt->mdi->addSubWindow(sub);
        sub->hide();
        a.fenster = sub;
      } else {
        a.fenster = rahmen;
      }
      break;
    }
    case ui::FormKind::Dialog: {
      QWidget* eltern = haupt ? haupt->fenster.data() : nullptr;
      auto* d = new Dialogfenster(eltern);
      a.fenster = d;
      a.inhalt = d;
      break;
    }
  }
  a.inhalt->setFont(schrift);
  if (f.kind() != ui::FormKind::MdiParent) {
    a.inhalt->setMouseTracking(true);
    if (a.inhalt != a.fenster) a.inhalt->installEventFilter(filter);
    fensterZiele[a.inhalt] = &f;
  }
  a.fenster->setWindowTitle(Q(f.caption()));
  a.fenster->installEventFilter(filter);
  fensterZiele[a.fenster] = &f;
  Qt::WindowFlags flags = a.fenster->windowFlags();
  if (f.kind() == ui::FormKind::Dialog) {
    flags |= Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowCloseButtonHint, f.controlBox());
    flags.setFlag(Qt::WindowContextHelpButtonHint, false);
    a.fenster->setWindowFlags(flags);
  }

  // Controls in creation order (containers come before their contents).
  for (const auto& cp : f.controls()) {
    ui::Control& c = *cp;
    QWidget* eltern = a.inhalt;
    if (c.container()) {
      auto it = a.widgets.find(c.container());
      if (it != a.widgets.end() && it->second) eltern = it->second;
    }
    Kontext k{*this, a};
    QWidget* w = intern::AdapterFuer(c.kind()).Erzeugen(k, c, eltern);
    if (!w) continue;
    a.widgets[&c] = w;
    ziele[w] = &c;
    w->installEventFilter(filter);
    Steuerelement(a, c);
  }

  // Menus: top-level entries (no container) in creation order, each with its
  // sub-entries.
  Kontext k{*this, a};
  intern::MenuesAufbauen(k);
  FormGeometrie(a);
}
// ---------------------------------------------------------------------------
// Properties and change notifications

void QtBackend::Zustand::Erneuern(const ui::Control* c) {
  // The control may be gone after the user action (its form unloaded).
  for (auto& [f, a] : ansichten) {
    if (a->widgets.count(c)) {
      Sperre s(sperre);
      Steuerelement(*a, *c);
      return;
    }
  }
}

void QtBackend::Zustand::Steuerelement(Ansicht& a, const ui::Control& c) {
  Sperre s(sperre);
  const intern::Adapter& adapter = intern::AdapterFuer(c.kind());
  Kontext k{*this, a};
  auto it = a.widgets.find(&c);
  if (it == a.widgets.end() || !it->second) {
    adapter.OhneWidget(k, c);
    return;
  }
  QWidget* w = it->second;

  // Common properties.
  adapter.Zustand(c, w);
  w->setToolTip(Q(c.toolTip()));
  if (c.fontSize() > 0 || c.fontBold() || !c.fontName().empty() || c.fontItalic() ||
      c.fontUnderline() || c.fontStrikeout()) {
    QFont f = w->font();
    if (!c.fontName().empty()) intern::SchriftartSetzen(f, c.fontName());
    if (c.fontSize() > 0) f.setPointSizeF(c.fontSize());
    f.setBold(c.fontBold());
    f.setItalic(c.fontItalic());
    f.setUnderline(c.fontUnderline());
    f.setStrikeOut(c.fontStrikeout());
    w->setFont(f);
  }
  if (c.foreColour() != ui::kSystemColour || c.backColour() != ui::kSystemColour) {
    QPalette p = w->palette();
    if (c.foreColour() != ui::kSystemColour) {
      for (auto r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(r, Farbe(c.foreColour()));
    }
    if (c.backColour() != ui::kSystemColour) {
      for (auto r : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(r, Farbe(c.backColour()));
      w->setAutoFillBackground(true);
    }
    w->setPalette(p);
  }
  Geometrie(a, c);
  adapter.Anwenden(k, c, w);
}

void QtBackend::Zustand::Anwenden(Ansicht& a, const ui::Change& ch) {
  Sperre s(sperre);
  if (!ch.control) {
    ui::Form& f = *a.form;
    switch (ch.property) {
      case ui::Property::Caption:
        if (a.fenster) a.fenster->setWindowTitle(Q(f.caption()));
        break;
      case ui::Property::Geometry:
        FormGeometrie(a);
        AlleGeometrien(a);
        break;
      case ui::Property::FormState:
        if (a.fenster) {
          a.fenster->setEnabled(f.enabled());
          if (f.visible()) {
            if (f.windowState() == ui::WindowState::Maximized && !a.fenster->isMaximized())
              a.fenster->showMaximized();
            else if (f.windowState() == ui::WindowState::Minimized && !a.fenster->isMinimized())
              a.fenster->showMinimized();
            else if (f.windowState() == ui::WindowState::Normal &&
                     (a.fenster->isMaximized() || a.fenster->isMinimized())) {
              a.fenster->showNormal();
              FormGeometrie(a);
            }
          }
        }
        break;
      case ui::Property::Focus:
        QTimer::singleShot(0, a.fenster, [this] { FokusAbgleichen(); });
        break;
      default:
        break;
    }
    return;
  }
  const ui::Control& c = *ch.control;
  auto it = a.widgets.find(&c);
  QWidget* w = it == a.widgets.end() ? nullptr : it->second.data();
  Kontext k{*this, a};
  const QRect vorher = w ? w->geometry() : QRect();
  if (w)
    intern::AdapterFuer(c.kind()).Aendern(k, c, w, ch);
  else
    Steuerelement(a, c);
  switch (ch.property) {
    case ui::Property::Visible:
    case ui::Property::Geometry:
    case ui::Property::Caption:
    case ui::Property::Font:
    case ui::Property::Alignment:
      NachbarnPlatzieren(a, c, vorher);
      break;
    default:
      break;
  }
}
}  // namespace qtui
