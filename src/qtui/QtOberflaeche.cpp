// The Qt back end: the life of a form's widgets (loaded, shown, hidden,
// unloaded, activated, run modally) and the platform's services (timers,
// clipboard, busy pointer, started programs). Its other jobs have files of
// their own: QtFormularbau.cpp builds a form's widgets and applies its
// changes, QtGeometrie.cpp converts twips and places windows and controls,
// QtEreignisse.cpp hands Qt's events to the layer, QtDialoge.cpp shows the
// standard dialogs.
#include "qtui/QtOberflaeche.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QMdiSubWindow>
#include <QProcess>
#include <clocale>

#include "qtui/QtIntern.h"
#include "ui/User.h"

namespace qtui {

using intern::Ansicht;
using intern::Kontext;
using intern::Q;
using intern::S;
using intern::Sperre;

namespace {

// The event filter of every widget the renderer makes.
class Filter : public QObject {
 public:
  explicit Filter(QtBackend::Zustand& z) : z_(z) {}
  bool eventFilter(QObject* o, QEvent* e) override { return z_.Ereignis(o, e) || false; }

 private:
  QtBackend::Zustand& z_;
};

QtBackend::Zustand* Aktiv = nullptr;

}  // namespace

// ---------------------------------------------------------------------------
// Back end

QFont intern::Formschrift() {
  QFont schrift = QApplication::font();
  schrift.setPointSizeF(8.5);
  return schrift;
}

namespace {
// The design font's average character in twips (MS Sans Serif 8 pt: 6 x 13
// pixels at 96 dpi, the base of its dialog units).
constexpr double kEntwurfZeichenbreite = 90;
constexpr double kEntwurfZeichenhoehe = 195;
}  // namespace

QtBackend::QtBackend() : z_(std::make_unique<Zustand>()) {
  z_->backend = this;
  // The average character as dialog units take it: the mean advance of the
  // 52 letters, and the line height.
  const QFontMetricsF m(intern::Formschrift());
  const double breite =
      m.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0;
  if (breite > 0 && m.height() > 0) {
    z_->proTwipX = breite / kEntwurfZeichenbreite;
    z_->proTwipY = m.height() / kEntwurfZeichenhoehe;
  }
  z_->filter = new Filter(*z_);
  z_->tasten = intern::TastenumleitungEinrichten(*z_);
  z_->uhr = new QTimer;
  z_->uhr->setInterval(1000);
  QObject::connect(z_->uhr, &QTimer::timeout, z_->filter, [this] { z_->Uhr(); });
  z_->uhr->start();
  Aktiv = z_.get();
}

QtBackend::~QtBackend() {
  if (Aktiv == z_.get()) Aktiv = nullptr;
  for (auto& [f, a] : z_->ansichten) {
    if (a->beobachter) const_cast<ui::Form*>(f)->removeObserver(a->beobachter);
    if (a->fenster) delete a->fenster;
  }
  for (auto& [t, q] : z_->takte) delete q;
  z_->takte.clear();
  delete z_->uhr;
  delete z_->tasten;
  delete z_->filter;
}
QWidget* QtBackend::Fenster(const ui::Form& f) const {
  auto* a = z_->Finden(&f);
  return a ? a->fenster.data() : nullptr;
}

QWidget* QtBackend::Widget(const ui::Control& c) const {
  auto* a = z_->Finden(&c.form());
  if (!a) return nullptr;
  auto it = a->widgets.find(&c);
  return it == a->widgets.end() ? nullptr : it->second.data();
}

Ansicht* QtBackend::Zustand::MainAnsicht() {
  for (auto& [f, a] : ansichten)
    if (f->kind() == ui::FormKind::MdiParent) return a.get();
  return nullptr;
}
void QtBackend::Zustand::Aktion(const std::function<void()>& f) { Handlung(f); }
void QtBackend::formLoaded(ui::Form& f) {
  auto a = std::make_unique<Ansicht>();
  a->form = &f;
  Ansicht& ref = *a;
  z_->ansichten[&f] = std::move(a);
  Sperre s(z_->sperre);
  z_->Aufbauen(ref);
  ref.beobachter = f.addObserver([this, &f](const ui::Change& c) {
    if (auto* an = z_->Finden(&f)) z_->Anwenden(*an, c);
  });
}

void QtBackend::formShown(ui::Form& f) {
  auto* a = z_->Finden(&f);
  if (!a || !a->fenster) return;
  Sperre s(z_->sperre);
  // The controls first: the window opens as large as they reach.
  z_->AlleGeometrien(*a);
  z_->FormGeometrie(*a);
  if (f.kind() == ui::FormKind::Dialog && f.isModal()) {
    // A modal dialog appears when it runs (runModal), after its activation
    // placed it: at its final place and size at once, never first at its
    // design size and then moved (a window system may answer the move with
    // the size it first showed, taken for the user's).
    a->fenster->setWindowModality(Qt::ApplicationModal);
    return;
  }
  switch (f.windowState()) {
    case ui::WindowState::Maximized:
      a->fenster->showMaximized();
      break;
    case ui::WindowState::Minimized:
      a->fenster->showMinimized();
      break;
    default:
      a->fenster->show();
      break;
  }
  z_->AlleGeometrien(*a);
}

void QtBackend::formHidden(ui::Form& f) {
  auto* a = z_->Finden(&f);
  if (!a) return;
  if (a->schleife) a->schleife->quit();
  Sperre s(z_->sperre);
  if (a->fenster) a->fenster->hide();
}

void QtBackend::formUnloaded(ui::Form& f) {
  auto* a = z_->Finden(&f);
  if (!a) return;
  if (a->schleife) a->schleife->quit();
  f.removeObserver(a->beobachter);
  for (auto it = z_->ziele.begin(); it != z_->ziele.end();) {
    if (&it->second->form() == &f)
      it = z_->ziele.erase(it);
    else
      ++it;
  }
  for (auto it = z_->fensterZiele.begin(); it != z_->fensterZiele.end();) {
    if (it->second == &f)
      it = z_->fensterZiele.erase(it);
    else
      ++it;
  }
  // The widgets outlive the form until Qt deletes them: they let go of its
  // controls, and none of their signals reaches the layer any more.
  for (auto& [c, w] : a->widgets) {
    if (!w) continue;
    intern::AdapterFuer(c->kind()).Entladen(*c, w);
    w->blockSignals(true);
    for (QObject* kind : w->findChildren<QObject*>()) kind->blockSignals(true);
  }
  QPointer<QWidget> fenster = a->fenster;
  z_->ansichten.erase(&f);
  for (auto& [g, b] : z_->ansichten)
    if (b->neben.form == &f) b->neben = {};
  if (fenster) {
    Sperre s(z_->sperre);
    fenster->hide();
    fenster->deleteLater();
  }
}

void QtBackend::formActivated(ui::Form& f) {
  auto* a = z_->Finden(&f);
  if (!a || !a->fenster || !f.visible()) return;
  Sperre s(z_->sperre);
  if (f.kind() == ui::FormKind::MdiChild) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(a->fenster.data()))
      if (sub->mdiArea() && sub->mdiArea()->activeSubWindow() != sub)
        sub->mdiArea()->setActiveSubWindow(sub);
  } else {
    a->fenster->raise();
    a->fenster->activateWindow();
  }
}

void QtBackend::runModal(ui::Form& f) {
  auto* a = z_->Finden(&f);
  if (!a || !a->fenster) return;
  if (!a->fenster->isVisible()) {
    Sperre s(z_->sperre);
    z_->AlleGeometrien(*a);
    z_->FormGeometrie(*a);
    a->fenster->show();
  }
  QEventLoop schleife;
  a->schleife = &schleife;
  z_->FokusAbgleichen();
  schleife.exec(QEventLoop::DialogExec);
  if (auto* b = z_->Finden(&f)) b->schleife = nullptr;
}
void QtBackend::beep() { QApplication::beep(); }

void QtBackend::setBusy(bool busy) {
  if (busy) {
    if (z_->busy++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (z_->busy > 0) {
    if (--z_->busy == 0) QApplication::restoreOverrideCursor();
  }
}

void QtBackend::processEvents() { QCoreApplication::processEvents(); }

bool QtBackend::startProgram(const std::string& program, const std::vector<std::string>& args,
                             ui::ProgramWindow window, std::string& fehler) {
  (void)window;
  QStringList liste;
  for (const auto& a : args) liste << Q(a);
  if (program.empty() || !QProcess::startDetached(Q(program), liste)) {
    fehler = "Das Programm \"" + program + "\" konnte nicht gestartet werden.";
    return false;
  }
  return true;
}
void QtBackend::timerStart(ui::Timer& t) {
  timerStop(t);
  auto* q = new QTimer;
  q->setInterval(t.interval());
  ui::Timer* ziel = &t;
  QObject::connect(q, &QTimer::timeout, z_->filter, [this, ziel] {
    // The timer may have stopped meanwhile (its form unloaded).
    if (z_->takte.count(ziel)) z_->Aktion([ziel] { ziel->fireTick(); });
  });
  z_->takte[&t] = q;
  q->start();
}

void QtBackend::timerStop(ui::Timer& t) {
  auto it = z_->takte.find(&t);
  if (it == z_->takte.end()) return;
  it->second->stop();
  it->second->deleteLater();
  z_->takte.erase(it);
}

void QtBackend::clipboardClear() { QGuiApplication::clipboard()->clear(); }

void QtBackend::clipboardSetText(const std::string& text) {
  QGuiApplication::clipboard()->setText(Q(text));
}

void QtBackend::clipboardSetDrawing(const ui::Drawing& d) {
  QGuiApplication::clipboard()->setImage(intern::ZeichnungAlsBild(d, z_->BildProTwip()));
}

std::string QtBackend::clipboardText() { return S(QGuiApplication::clipboard()->text()); }

std::shared_ptr<QtBackend> Installieren() {
  auto b = std::make_shared<QtBackend>();
  Installieren(b);
  return b;
}

void Installieren(std::shared_ptr<QtBackend> backend) {
  // QApplication has set the process's locale from the environment; on a
  // German desktop its decimal comma would enter every number the C library
  // writes or reads (snprintf, strtod). Numbers in files, logs and fields
  // keep their ".", whatever the desktop's language.
  std::setlocale(LC_NUMERIC, "C");
  // Likewise for letters: the program's keywords, key and window names are
  // ASCII and their case is changed byte by byte (toupper, tolower). On a
  // Turkish desktop "i" would not become "I" ("{right}" is no key, a window
  // named "QxIntllForm" is not found), and a Latin-1 desktop would change
  // the bytes of UTF-8 letters. C.UTF-8 changes just A-Z and a-z.
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C");
  ui::installBackend(std::move(backend));
}
void QtBackend::Zustand::Uhr() {
  for (auto& [f, a] : ansichten)
    for (const auto& cp : f->controls())
      if (cp->kind() == ui::ControlKind::StatusBar) {
        Kontext k{*this, *a};
        intern::PanelsAnwenden(k, static_cast<ui::StatusBar&>(*cp));
      }
}
}  // namespace qtui
