// Qt events for the layer: Qt's key, mouse, focus, close, resize and
// activation events of the renderer's widgets handed to the layer's
// user-input entry points, the translation of Qt's keys into the layer's
// key codes, the Qt focus put where the layer has it, and keys that reach a
// window that has closed handed to the control with the focus.
#include <QAbstractNativeEventFilter>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QWindow>

#include "qtui/QtIntern.h"
#include "ui/User.h"

// The X11 window system's events.
#include <xcb/xcb.h>

namespace qtui {

using intern::Ansicht;
using intern::Kontext;
using intern::Sperre;

// ---------------------------------------------------------------------------
// Key translation

bool intern::TasteUebersetzen(int t, Qt::KeyboardModifiers mod, const QString& text, int& code,
                              int& shift, int& zeichen) {
  shift = 0;
  if (mod & Qt::ShiftModifier) shift |= ui::kShiftMask;
  if (mod & Qt::ControlModifier) shift |= ui::kCtrlMask;
  if (mod & Qt::AltModifier) shift |= ui::kAltMask;
  const bool block = mod & Qt::KeypadModifier;
  code = 0;
  zeichen = 0;
  if (t >= Qt::Key_A && t <= Qt::Key_Z) {
    code = 'A' + (t - Qt::Key_A);
  } else if (t >= Qt::Key_0 && t <= Qt::Key_9) {
    code = block ? ui::key::Numpad0 + (t - Qt::Key_0) : '0' + (t - Qt::Key_0);
  } else if (t >= Qt::Key_F1 && t <= Qt::Key_F12) {
    code = ui::key::F1 + (t - Qt::Key_F1);
  } else {
    switch (t) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        code = ui::key::Return;
        break;
      case Qt::Key_Escape:
        code = ui::key::Escape;
        break;
      case Qt::Key_Tab:
        code = ui::key::Tab;
        break;
      case Qt::Key_Backtab:
        code = ui::key::Tab;
        shift |= ui::kShiftMask;
        break;
      case Qt::Key_Backspace:
        code = ui::key::Back;
        break;
      case Qt::Key_Space:
        code = ui::key::Space;
        break;
      case Qt::Key_PageUp:
        code = ui::key::PageUp;
        break;
      case Qt::Key_PageDown:
        code = ui::key::PageDown;
        break;
      case Qt::Key_End:
        code = ui::key::End;
        break;
      case Qt::Key_Home:
        code = ui::key::Home;
        break;
      case Qt::Key_Left:
        code = ui::key::Left;
        break;
      case Qt::Key_Up:
        code = ui::key::Up;
        break;
      case Qt::Key_Right:
        code = ui::key::Right;
        break;
      case Qt::Key_Down:
        code = ui::key::Down;
        break;
      case Qt::Key_Insert:
        code = ui::key::Insert;
        break;
      case Qt::Key_Delete:
        code = ui::key::Delete;
        break;
      case Qt::Key_Plus:
        code = block ? ui::key::Add : ui::key::OemPlus;
        break;
      case Qt::Key_Minus:
        code = block ? ui::key::Subtract : ui::key::OemMinus;
        break;
      case Qt::Key_Asterisk:
        code = block ? ui::key::Multiply : 0;
        break;
      case Qt::Key_Slash:
        code = block ? ui::key::Divide : 0;
        break;
      case Qt::Key_Comma:
        code = block ? ui::key::Decimal : ui::key::OemComma;
        break;
      case Qt::Key_Period:
        code = block ? ui::key::Decimal : ui::key::OemPeriod;
        break;
      case Qt::Key_Shift:
        code = ui::key::Shift;
        break;
      case Qt::Key_Control:
        code = ui::key::Control;
        break;
      default:
        break;
    }
  }
  if (text.size() == 1) {
    char32_t ch = text.at(0).unicode();
    if (ch < 32 || ch == 127) {
      zeichen = static_cast<int>(ch);
    } else {
      ui::TypedKey k = ui::KeyForCharacter(ch);
      zeichen = k.keyAscii;
      if (code == 0) code = k.keyCode;
    }
  }
  return code != 0 || zeichen != 0;
}

// ---------------------------------------------------------------------------
// The Qt focus follows the layer

void QtBackend::Zustand::FokusAbgleichen() {
  ui::Form* f = ui::activeForm();
  if (!f) return;
  Ansicht* a = Finden(f);
  if (!a) return;
  ui::Control* c = f->activeControl();
  if (!c) return;
  auto it = a->widgets.find(c);
  if (it == a->widgets.end() || !it->second) return;
  QWidget* w = it->second;
  if (w->focusPolicy() == Qt::NoFocus || w->hasFocus()) return;
  Sperre s(sperre);
  w->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Keys typed while a window closes

// A key typed while a menu or a dialog is still open is sent by the window
// system to that window, and it may be handled only after the window has
// closed: under load the program is slower than the typing. Qt hands such a
// key to the closed window, which drops it; on X11 it drops the key itself
// when the closed window's native window is gone already. Either way the key
// goes to the control that has the focus now, as if it had been typed a
// moment later: "1001", Enter typed at once after choosing "Linienelemente"
// in the menu reaches the new window's first field. While a modal window is
// open (a message, an input, a file chooser or a modal window of the
// program) the key goes to that window or nowhere, never into a window
// behind it: Qt's own modal windows are not forms of the layer, so the
// layer's active form may lie behind one.

bool QtBackend::Zustand::VerloreneTaste(QObject* o, QEvent* e) {
  if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
  auto* w = qobject_cast<QWidget*>(o);
  if (!w || w->window()->isVisible()) return false;
  // Only a menu, a dialog or one of the program's own windows that has just
  // closed; Qt's other hidden windows (popups, tool tips) keep theirs.
  bool eigenes = qobject_cast<QMenu*>(w->window()) != nullptr ||
                 qobject_cast<QDialog*>(w->window()) != nullptr;
  for (const auto& [form, a] : ansichten)
    eigenes = eigenes || (a->fenster && a->fenster->window() == w->window());
  if (!eigenes) return false;
  // The layer's focused control, when it is shown.
  QWidget* ziel = nullptr;
  ui::Form* f = ui::activeForm();
  Ansicht* a = f ? Finden(f) : nullptr;
  ui::Control* c = f ? f->activeControl() : nullptr;
  if (a && c) {
    auto it = a->widgets.find(c);
    if (it != a->widgets.end() && it->second && it->second->isVisible()) ziel = it->second;
  }
  if (QWidget* modal = QApplication::activeModalWidget()) {
    if (ziel && ziel->window() != modal) ziel = nullptr;
    if (!ziel) ziel = modal->focusWidget() ? modal->focusWidget() : modal;
  }
  if (!ziel) return false;
  if (ziel->focusProxy()) ziel = ziel->focusProxy();
  auto* k = static_cast<QKeyEvent*>(e);
  QKeyEvent weiter(k->type(), k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
                   k->nativeModifiers(), k->text(), k->isAutoRepeat(), k->count());
  QCoreApplication::sendEvent(ziel, &weiter);
  return true;
}

bool QtBackend::Zustand::Gezeigt(WId fenster) const {
  for (QWindow* w : QGuiApplication::allWindows())
    if (w->handle() && w->isVisible() && w->winId() == fenster) return true;
  return false;
}

WId QtBackend::Zustand::Tastaturfenster() {
  QWidget* oben = QApplication::activeModalWidget();
  if (!oben) {
    ui::Form* f = ui::activeForm();
    Ansicht* a = f ? Finden(f) : nullptr;
    if (!a || !a->fenster) a = MainAnsicht();
    if (!a || !a->fenster) return 0;
    oben = a->fenster->window();
  }
  if (!oben->isVisible() || !oben->windowHandle() || !oben->windowHandle()->handle()) return 0;
  return oben->winId();
}

namespace {

class Tastenumleitung : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit Tastenumleitung(QtBackend::Zustand& z) : z_(z) {}
  bool eventFilter(QObject* o, QEvent* e) override { return z_.VerloreneTaste(o, e); }
  bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr* ergebnis) override {
    (void)ergebnis;
    // X11: a key sent to a window that is no longer shown is sent to the
    // window with the keyboard instead (Qt then hands it on as usual).
    if (art != "xcb_generic_event_t") return false;
    auto* e = static_cast<xcb_generic_event_t*>(nachricht);
    const int typ = e->response_type & 0x7f;
    if (typ != XCB_KEY_PRESS && typ != XCB_KEY_RELEASE) return false;
    // (a key release has the layout of a key press)
    auto* k = reinterpret_cast<xcb_key_press_event_t*>(e);
    if (z_.Gezeigt(k->event)) return false;
    if (const WId ziel = z_.Tastaturfenster()) k->event = static_cast<xcb_window_t>(ziel);
    return false;
  }

 private:
  QtBackend::Zustand& z_;
};

}  // namespace

QObject* intern::TastenumleitungEinrichten(QtBackend::Zustand& z) {
  auto* t = new Tastenumleitung(z);
  QCoreApplication::instance()->installEventFilter(t);
  if (QGuiApplication::platformName() == "xcb")
    QCoreApplication::instance()->installNativeEventFilter(t);
  return t;
}

// ---------------------------------------------------------------------------
// Qt events -> the layer

bool QtBackend::Zustand::Ereignis(QObject* o, QEvent* e) {
  // Window events.
  if (auto fz = fensterZiele.find(o); fz != fensterZiele.end()) {
    ui::Form* f = fz->second;
    Ansicht* a = Finden(f);
    if (!a) return false;
    // The free area of a form (its client area without controls, the main
    // window's MDI area): mouse presses and movement.
    const bool flaeche = o == a->inhalt.data() || (a->mdi && o == a->mdi->viewport());
    if (flaeche && !sperre &&
        (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonPress)) {
      auto* m = static_cast<QMouseEvent*>(e);
      double x = TwipsX(m->position().x()), y = TwipsY(m->position().y());
      if (e->type() == QEvent::MouseMove) {
        int knopf = (m->buttons() & Qt::LeftButton) ? ui::kLeftButton : 0;
        Handlung([&] { ui::user::formMouseMove(*f, knopf, 0, x, y); });
        return false;
      }
      int knopf = m->button() == Qt::RightButton    ? ui::kRightButton
                  : m->button() == Qt::MiddleButton ? ui::kMiddleButton
                                                    : ui::kLeftButton;
      Handlung([&] { ui::user::formMouseDown(*f, knopf, 0, x, y); });
      return true;
    }
    // The client area of a child window changed size: the form's size
    // follows when the user sized the window.
    if (a->rolle && o == a->rolle.data()) {
      if (e->type() != QEvent::Resize || sperre) return false;
      const QSize g = static_cast<QResizeEvent*>(e)->size();
      // The frame laying out the size the renderer gave it, also when the
      // window comes back to it from maximised or minimised: the form takes
      // back the size it had then, and its controls their places.
      if (g == a->innenGesetzt && f->windowState() == ui::WindowState::Normal) {
        a->nutzerGroesse = a->nutzerGesetzt;
        const QSize vorher = a->groesseGesetzt;
        if (vorher.width() != f->width() || vorher.height() != f->height())
          Handlung([&] { ui::user::resize(*f, vorher.width(), vorher.height()); });
        return false;
      }
      if (f->windowState() != ui::WindowState::Minimized) a->nutzerGroesse = true;
      const int b = TwipsX(g.width()) + ui::kFormFrameWidth;
      const int h = TwipsY(g.height()) + ui::kFormFrameHeight;
      if (b != f->width() || h != f->height()) Handlung([&] { ui::user::resize(*f, b, h); });
      if (Ansicht* an = Finden(f)) AlleGeometrien(*an);
      return false;
    }
    if (o != a->fenster.data()) return false;
    switch (e->type()) {
      case QEvent::Close:
        e->ignore();
        if (!sperre) Handlung([&] { ui::user::closeByFrame(*f); });
        return true;
      case QEvent::Resize: {
        // A child window's size follows its client area (above).
        if (sperre || !a->fenster || a->rolle) break;
        QSize g = a->fenster->size();
        int b = TwipsX(g.width()), h = TwipsY(g.height());
        if (f->kind() == ui::FormKind::Dialog) {
          b += ui::kFormFrameWidth;
          h += ui::kFormFrameHeight;
        }
        if (b != f->width() || h != f->height()) Handlung([&] { ui::user::resize(*f, b, h); });
        if (Ansicht* an = Finden(f)) AlleGeometrien(*an);
        break;
      }
      case QEvent::Move: {
        if (sperre || !a->fenster || f->kind() == ui::FormKind::Dialog) break;
        Sperre s(sperre);
        f->setLeft(TwipsX(a->fenster->x()));
        f->setTop(TwipsY(a->fenster->y()));
        break;
      }
      case QEvent::WindowStateChange: {
        if (sperre || !a->fenster) break;
        ui::WindowState st = a->fenster->isMaximized()   ? ui::WindowState::Maximized
                             : a->fenster->isMinimized() ? ui::WindowState::Minimized
                                                         : ui::WindowState::Normal;
        if (st != f->windowState()) {
          Sperre s(sperre);
          Handlung([&] { f->setWindowState(st); });
        }
        break;
      }
      case QEvent::WindowActivate: {
        if (sperre || f->kind() == ui::FormKind::MdiChild) break;
        ui::Form* ziel = f;
        if (a->mdi && a->mdi->activeSubWindow()) {
          auto it = fensterZiele.find(a->mdi->activeSubWindow());
          if (it != fensterZiele.end()) ziel = it->second;
        }
        if (ui::activeForm() != ziel && !ui::modalForm())
          Handlung([&] { ui::user::activateForm(*ziel); });
        break;
      }
      case QEvent::KeyPress: {
        // A key that reached the window itself (no control had the focus).
        if (f->kind() != ui::FormKind::Dialog) break;
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
          if (ui::Control* c = f->activeControl())
            Handlung([&] { ui::user::key(*c, k->key() == Qt::Key_Escape ? 27 : 13); });
          return true;
        }
        break;
      }
      default:
        break;
    }
    return false;
  }

  auto ziel = ziele.find(o);
  if (ziel == ziele.end()) return false;
  const ui::Control* cc = ziel->second;
  ui::Control& c = const_cast<ui::Control&>(*cc);
  Ansicht* a = Finden(&c.form());
  if (!a) return false;
  // A control that gets the focus in a scrolled client area comes into view.
  if (e->type() == QEvent::FocusIn && a->rolle && !c.container())
    if (auto it = a->widgets.find(&c); it != a->widgets.end() && it->second)
      a->rolle->ensureWidgetVisible(it->second, 0, 0);
  Kontext k{*this, *a};
  if (auto r = intern::AdapterFuer(c.kind()).Ereignis(k, c, o, e)) return *r;
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* taste = static_cast<QKeyEvent*>(e);
      if (taste->modifiers() & Qt::AltModifier) return false;  // menu access keys
      // Copying and pasting mean nothing to the other kinds.
      if (taste->matches(QKeySequence::Copy) || taste->matches(QKeySequence::Paste)) return true;
      int code = 0, shift = 0, zeichen = 0;
      if (!intern::TasteUebersetzen(taste->key(), taste->modifiers(), taste->text(), code, shift,
                                    zeichen))
        return true;
      if (code == ui::key::Shift || code == ui::key::Control) return true;
      Handlung([&] {
        if (code == ui::key::Return || code == ui::key::Escape || code == ui::key::Back ||
            code == ui::key::Tab)
          ui::user::key(c, code, shift);
        else
          ui::user::keyChar(c, code, shift, zeichen);
      });
      return true;
    }
    case QEvent::KeyRelease:
      return !(static_cast<QKeyEvent*>(e)->modifiers() & Qt::AltModifier);
    case QEvent::ShortcutOverride: {
      // Keys like Tab, Esc, Enter and Backspace belong to the layer.
      auto* taste = static_cast<QKeyEvent*>(e);
      if (!(taste->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) e->accept();
      return false;
    }
    case QEvent::FocusIn: {
      if (sperre) return false;
      auto grund = static_cast<QFocusEvent*>(e)->reason();
      if (grund != Qt::MouseFocusReason && grund != Qt::TabFocusReason &&
          grund != Qt::BacktabFocusReason && grund != Qt::ShortcutFocusReason)
        return false;
      if (c.hasFocus()) return false;
      Handlung([&] { ui::user::focus(c); });
      return false;
    }
    default:
      return false;
  }
}

}  // namespace qtui
