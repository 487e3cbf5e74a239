#include "qtui/QtOberflaeche.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "qtui/QtDruckgeraet.h"
#include "qtui/QtIntern.h"
#include "ui/Grid.h"
#include "ui/User.h"

namespace qtui {

using intern::Ansicht;
using intern::Farbe;
using intern::Kontext;
using intern::Q;
using intern::S;
using intern::Sperre;
using intern::Zeilen;

namespace {

// The event filter of every widget the renderer makes.
class Filter : public QObject {
 public:
  explicit Filter(QtBackend::Zustand& z) : z_(z) {}
  bool eventFilter(QObject* o, QEvent* e) override { return z_.Ereignis(o, e) || false; }

 private:
  QtBackend::Zustand& z_;
};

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

QtBackend::Zustand* Aktiv = nullptr;

}  // namespace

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
  delete z_->filter;
}

int QtBackend::PixelX(double twips) const { return z_->PixelX(twips); }
int QtBackend::PixelY(double twips) const { return z_->PixelY(twips); }
int QtBackend::TwipsX(double pixel) const { return z_->TwipsX(pixel); }
int QtBackend::TwipsY(double pixel) const { return z_->TwipsY(pixel); }
double QtBackend::BildProTwip() const { return z_->BildProTwip(); }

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

template <class F>
void QtBackend::Zustand::Handlung(F f) {
  try {
    f();
  } catch (const std::exception& e) {
    QMessageBox::critical(QApplication::activeWindow(), "Quorvane Fehlermeldung",
                          QString("Fehler aufgetreten:\n") + Q(e.what()));
  }
  FokusAbgleichen();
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

int QtBackend::messageBox(const MeldungsAufruf& m) {
  QMessageBox::Icon symbol = QMessageBox::NoIcon;
  switch (m.symbol) {
    case MeldungsSymbol::Information:
      symbol = QMessageBox::Information;
      break;
    case MeldungsSymbol::Ausruf:
      symbol = QMessageBox::Warning;
      break;
    case MeldungsSymbol::Frage:
      symbol = QMessageBox::Question;
      break;
    case MeldungsSymbol::Fehler:
      symbol = QMessageBox::Critical;
      break;
    default:
      break;
  }
  QMessageBox box(symbol, Q(m.titel.empty() ? std::string("Quorvane") : m.titel), Zeilen(m.text),
                  QMessageBox::NoButton, QApplication::activeWindow());
  QPushButton* abbrechen = nullptr;
  std::vector<std::pair<QAbstractButton*, int>> knoepfe;
  auto knopf = [&](const char* text, QMessageBox::ButtonRole rolle, int antwort) {
    QPushButton* b = box.addButton(QString::fromUtf8(text), rolle);
    knoepfe.emplace_back(b, antwort);
    return b;
  };
  switch (m.knoepfe) {
    case MeldungsKnoepfe::OK:
      box.setEscapeButton(knopf("OK", QMessageBox::AcceptRole, 1));
      break;
    case MeldungsKnoepfe::OKAbbrechen:
      knopf("OK", QMessageBox::AcceptRole, 1);
      abbrechen = knopf("Abbrechen", QMessageBox::RejectRole, 2);
      break;
    case MeldungsKnoepfe::JaNeinAbbrechen:
      knopf("&Ja", QMessageBox::YesRole, 6);
      knopf("&Nein", QMessageBox::NoRole, 7);
      abbrechen = knopf("Abbrechen", QMessageBox::RejectRole, 2);
      break;
    case MeldungsKnoepfe::JaNein:
      knopf("&Ja", QMessageBox::YesRole, 6);
      knopf("&Nein", QMessageBox::NoRole, 7);
      break;
  }
  if (abbrechen) box.setEscapeButton(abbrechen);
  box.setDefaultButton(static_cast<QPushButton*>(knoepfe.front().first));
  box.exec();
  for (auto& [b, antwort] : knoepfe)
    if (box.clickedButton() == b) return antwort;
  return abbrechen ? 2 : knoepfe.back().second;
}

std::optional<std::string> QtBackend::inputBox(const ui::InputRequest& r) {
  QInputDialog d(QApplication::activeWindow());
  d.setWindowTitle(Q(r.title));
  d.setLabelText(Zeilen(r.prompt));
  d.setTextValue(Q(r.defaultText));
  d.setOkButtonText("OK");
  d.setCancelButtonText("Abbrechen");
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return S(d.textValue());
}

std::shared_ptr<Druckgeraet> QtBackend::choosePrinter(const ui::PrinterRequest& r) {
  auto drucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog d(drucker.get(), QApplication::activeWindow());
  QPrintDialog::PrintDialogOptions o = QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize;
  if (r.flags & 2) o |= QPrintDialog::PrintPageRange;
  if (r.flags & 1) o |= QPrintDialog::PrintSelection;
  d.setOptions(o);
  if (d.exec() != QDialog::Accepted) return nullptr;
  return std::make_shared<QtDruckgeraet>(std::move(drucker));
}

bool QtBackend::chooseFont(Schriftdialog& r) {
  QFont f(Q(r.name));
  if (r.groesse > 0) f.setPointSizeF(r.groesse);
  f.setBold(r.fett);
  f.setItalic(r.kursiv);
  f.setUnderline(r.unterstrichen);
  f.setStrikeOut(r.durchgestrichen);
  bool ok = false;
  const QFont g = QFontDialog::getFont(&ok, f, QApplication::activeWindow(), "Zeichensatz");
  if (!ok) return false;
  r.name = g.family().toStdString();
  double groesse = g.pointSizeF();
  if (groesse < r.minGroesse) groesse = r.minGroesse;
  if (r.maxGroesse > 0 && groesse > r.maxGroesse) groesse = r.maxGroesse;
  r.groesse = groesse;
  r.fett = g.bold();
  r.kursiv = g.italic();
  r.unterstrichen = g.underline();
  r.durchgestrichen = g.strikeOut();
  return true;
}

ui::FileChoice QtBackend::chooseFile(const ui::FileRequest& r) {
  // "Text|*.kor;*.lt4|..." -> "Text (*.kor *.lt4);;..."
  QStringList teile = Q(r.filter).split('|');
  QStringList filter;
  if (teile.size() == 1 && !teile[0].isEmpty()) {
    filter << teile[0].split(';').join(' ');
  } else {
    for (int i = 0; i + 1 < teile.size(); i += 2)
      filter << teile[i] + " (" + teile[i + 1].split(';').join(' ') + ")";
  }
  QFileDialog d(QApplication::activeWindow(), Q(r.title), Q(r.initialDir));
  if (!filter.isEmpty()) {
    d.setNameFilters(filter);
    d.selectNameFilter(filter.value(std::max(0, r.filterIndex - 1)));
  }
  if (r.kind == ui::FileRequest::Kind::Save) {
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    if (!(r.flags & ui::fileflag::OverwritePrompt)) d.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    d.setAcceptMode(QFileDialog::AcceptOpen);
    if (r.flags & ui::fileflag::AllowMultiSelect)
      d.setFileMode(QFileDialog::ExistingFiles);
    else if (r.flags & ui::fileflag::FileMustExist)
      d.setFileMode(QFileDialog::ExistingFile);
    else
      d.setFileMode(QFileDialog::AnyFile);
  }
  if (!r.fileName.empty() && r.fileName.find('*') == std::string::npos) d.selectFile(Q(r.fileName));
  ui::FileChoice wahl;
  if (d.exec() != QDialog::Accepted) return wahl;
  for (const QString& datei : d.selectedFiles()) wahl.files.push_back(S(datei));
  wahl.cancelled = wahl.files.empty();
  return wahl;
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

int QtBackend::Zustand::PixelX(double twips) const {
  return static_cast<int>(std::lround(twips * proTwipX));
}
int QtBackend::Zustand::PixelY(double twips) const {
  return static_cast<int>(std::lround(twips * proTwipY));
}
int QtBackend::Zustand::TwipsX(double pixel) const {
  return static_cast<int>(std::lround(pixel / proTwipX));
}
int QtBackend::Zustand::TwipsY(double pixel) const {
  return static_cast<int>(std::lround(pixel / proTwipY));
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

void Installieren(std::shared_ptr<QtBackend> backend) { ui::installBackend(std::move(backend)); }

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
// Properties

void QtBackend::Zustand::FormGeometrie(Ansicht& a) {
  ui::Form& f = *a.form;
  if (!a.fenster) return;
  Sperre s(sperre);
  switch (f.kind()) {
    case ui::FormKind::MdiParent:
      if (f.windowState() == ui::WindowState::Normal) {
        a.fenster->move(PixelX(f.left()), PixelY(f.top()));
        a.fenster->resize(PixelX(f.width()), PixelY(f.height()));
      }
      break;
    case ui::FormKind::MdiChild: {
      if (f.windowState() != ui::WindowState::Normal) break;
      // The client area as the form gives it, grown to where the controls
      // reach unless the user sized the window; with the frame never larger
      // than the MDI area.
      QSize innen = QSize(PixelX(f.clientWidth()), PixelY(f.clientHeight()));
      if (!f.elastic() && !a.nutzerGroesse) innen = innen.expandedTo(Ausdehnung(a));
      const QMargins m = a.fenster->contentsMargins();
      QSize aussen = a.rolle ? innen + QSize(m.left() + m.right(), m.top() + m.bottom())
                             : QSize(PixelX(f.width()), PixelY(f.height()));
      if (Ansicht* h = MainAnsicht(); h && h->mdi && a.rolle) {
        const QSize platz = h->mdi->viewport()->size();
        // A client area that scrolls one way needs the room of that scroll
        // bar the other way too.
        const int balken = a.rolle->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        if (aussen.height() > platz.height()) aussen.rwidth() += balken;
        if (aussen.width() > platz.width()) aussen.rheight() += balken;
        aussen = aussen.boundedTo(platz);
      }
      a.innenGesetzt = aussen - QSize(m.left() + m.right(), m.top() + m.bottom());
      a.fenster->setGeometry(QRect(QPoint(PixelX(f.left()), PixelY(f.top())), aussen));
      break;
    }
    case ui::FormKind::Dialog: {
      // Left and Top on the screen, as the main window's own: a dialog
      // placed from the main window's Left and Top lies where they say.
      a.fenster->move(PixelX(f.left()), PixelY(f.top()));
      QSize innen(PixelX(f.clientWidth()), PixelY(f.clientHeight()));
      if (!f.elastic()) innen = innen.expandedTo(Ausdehnung(a));
      if (f.borderStyle() == ui::BorderStyle::Sizable)
        a.fenster->resize(innen);
      else
        a.fenster->setFixedSize(innen);
      break;
    }
  }
}

QSize QtBackend::Zustand::Ausdehnung(const Ansicht& a) const {
  if (!a.inhalt) return {};
  int rechts = 0, unten = 0;
  int rand = -1;
  for (const auto& [c, w] : a.widgets) {
    if (!w || c->container() || w->parentWidget() != a.inhalt || !c->visible() ||
        c->kind() == ui::ControlKind::Timer)
      continue;
    const QRect r = w->geometry();
    rechts = std::max(rechts, r.right() + 1);
    unten = std::max(unten, r.bottom() + 1);
    rand = rand < 0 ? r.left() : std::min(rand, r.left());
  }
  // The window's own margin on the left, on the right and at the bottom too.
  rand = std::max(0, rand);
  return {rechts + rand, unten + PixelY(TwipsX(rand))};
}

void QtBackend::Zustand::InhaltAnpassen(Ansicht& a) {
  if (!a.inhalt || !a.form || a.form->elastic() || a.form->kind() == ui::FormKind::MdiParent)
    return;
  const QSize noetig = Ausdehnung(a);
  if (a.rolle) {
    if (a.inhalt->minimumSize() != noetig) a.inhalt->setMinimumSize(noetig);
    // A window shown at the size the program gave it grows with its
    // controls (as far as the MDI area allows); one the user sized scrolls.
    if (a.nutzerGroesse || !a.fenster || !a.fenster->isVisible() ||
        a.form->windowState() != ui::WindowState::Normal)
      return;
    const QSize sicht = a.rolle->maximumViewportSize();
    if (sicht.width() >= noetig.width() && sicht.height() >= noetig.height()) return;
    FormGeometrie(a);
    return;
  }
  if (a.form->kind() == ui::FormKind::Dialog && a.fenster && a.fenster->isVisible()) {
    const QSize jetzt = a.inhalt->size();
    if (jetzt.width() >= noetig.width() && jetzt.height() >= noetig.height()) return;
    FormGeometrie(a);
  }
}

QRect QtBackend::Zustand::Rechteck(double links, double oben, double breite, double hoehe,
                                   double sx, double sy, int menue) const {
  auto x = [&](double t) { return static_cast<int>(std::lround(t * proTwipX * sx)); };
  auto y = [&](double t) { return static_cast<int>(std::lround(t * proTwipY * sy)); };
  const int x0 = x(links), y0 = y(oben);
  return QRect(x0, y0 + menue, std::max(1, x(links + breite) - x0),
               std::max(1, y(oben + hoehe) - y0));
}

void QtBackend::Zustand::AlleGeometrien(Ansicht& a) {
  {
    Sperre s(sperre);
    ++a.platzierung;
    for (const auto& cp : a.form->controls())
      if (a.widgets.count(cp.get())) Geometrie(a, *cp);
    --a.platzierung;
  }
  InhaltAnpassen(a);
}

void QtBackend::Zustand::Geometrie(Ansicht& a, const ui::Control& c) {
  auto it = a.widgets.find(&c);
  if (it == a.widgets.end() || !it->second) return;
  QWidget* w = it->second;
  ui::Form& f = *a.form;
  double sx = 1, sy = 1;
  if (f.elastic() && f.designClientWidth() > 0 && f.designClientHeight() > 0 && !c.container() &&
      a.inhalt) {
    sx = a.inhalt->width() / (f.designClientWidth() * proTwipX);
    sy = a.inhalt->height() / (f.designClientHeight() * proTwipY);
    if (sx <= 0) sx = 1;
    if (sy <= 0) sy = 1;
  }
  int oben = (a.menueleiste && !a.haupt && !c.container()) ? a.menueleiste->sizeHint().height() : 0;
  Kontext k{*this, a};
  if (!intern::AdapterFuer(c.kind()).Platzieren(k, c, w, sx, sy, oben))
    w->setGeometry(Rechteck(c.left(), c.top(), c.width(), c.height(), sx, sy, oben));
  if (!a.platzierung) InhaltAnpassen(a);
}

void QtBackend::Zustand::Uhr() {
  for (auto& [f, a] : ansichten)
    for (const auto& cp : f->controls())
      if (cp->kind() == ui::ControlKind::StatusBar) {
        Kontext k{*this, *a};
        intern::PanelsAnwenden(k, static_cast<ui::StatusBar&>(*cp));
      }
}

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
  if (w)
    intern::AdapterFuer(c.kind()).Aendern(k, c, w, ch);
  else
    Steuerelement(a, c);
}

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
      // (the frame laying out the size the renderer gave it)
      if (g == a->innenGesetzt && f->windowState() == ui::WindowState::Normal) return false;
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
