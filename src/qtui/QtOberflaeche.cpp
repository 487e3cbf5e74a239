#include "qtui/QtOberflaeche.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "qtui/QtDruckgeraet.h"
#include "qtui/QtGitter.h"
#include "qtui/QtIntern.h"
#include "ui/Grid.h"
#include "ui/User.h"

namespace qtui {

using intern::Ansicht;

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// Message texts use CR (or CR LF) as line break.
QString Zeilen(const std::string& s) {
  QString t = Q(s);
  t.replace("\r\n", "\n");
  t.replace('\r', '\n');
  return t;
}

QColor Farbe(long bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

struct Sperre {
  int& n;
  explicit Sperre(int& z) : n(z) { ++n; }
  ~Sperre() { --n; }
};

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

// A line from (X1, Y1) to (X2, Y2), drawn in a widget covering the box.
class Linie : public QWidget {
 public:
  Linie(QWidget* eltern, const ui::Line& l) : QWidget(eltern), l_(l) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  QPoint a, b;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(QPen(Farbe(l_.borderColour()), l_.borderWidth()));
    p.drawLine(a, b);
  }

 private:
  const ui::Line& l_;
};

// The drawing surface of a picture box.
class Zeichenflaeche : public QWidget {
 public:
  Zeichenflaeche(QWidget* eltern, const ui::Picture& p, QtBackend& b)
      : QWidget(eltern), p_(p), b_(b) {
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    long grund = p_.backColour() == ui::kSystemColour ? 0xFFFFFF : p_.backColour();
    p.fillRect(rect(), Farbe(grund));
    auto px = [&](double t) { return b_.Pixel(t); };
    for (const auto& op : p_.ops()) {
      QPen stift(Farbe(op.colour), op.width);
      static const Qt::PenStyle stile[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                           Qt::DashDotLine};
      stift.setStyle(stile[std::clamp(op.style, 0, 3)]);
      p.setPen(stift);
      p.setCompositionMode(op.mode == ui::Picture::DrawMode::Invert
                               ? QPainter::CompositionMode_Difference
                               : QPainter::CompositionMode_SourceOver);
      switch (op.kind) {
        case ui::Picture::Op::Kind::Line:
          p.drawLine(QPointF(px(op.x1), px(op.y1)), QPointF(px(op.x2), px(op.y2)));
          break;
        case ui::Picture::Op::Kind::Circle: {
          double r = px(op.radius);
          QRectF box(px(op.x1) - r, px(op.y1) - r, 2 * r, 2 * r);
          if (op.startAngle == op.endAngle) {
            p.drawEllipse(box);
          } else {
            double a = op.startAngle * 180.0 / M_PI, e = op.endAngle * 180.0 / M_PI;
            double spanne = std::fmod(e - a + 720.0, 360.0);
            p.drawArc(box, static_cast<int>(a * 16), static_cast<int>(spanne * 16));
          }
          break;
        }
        case ui::Picture::Op::Kind::Point:
          p.drawPoint(QPointF(px(op.x1), px(op.y1)));
          break;
        case ui::Picture::Op::Kind::Text: {
          QFont f = font();
          f.setPointSizeF(op.fontSize > 0 ? op.fontSize : 8);
          p.setFont(f);
          p.drawText(QPointF(px(op.x1), px(op.y1) + QFontMetrics(f).ascent()), Q(op.text));
          break;
        }
      }
    }
  }

 private:
  const ui::Picture& p_;
  QtBackend& b_;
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

QtBackend::QtBackend() : z_(std::make_unique<Zustand>()) {
  z_->backend = this;
  if (QScreen* s = QGuiApplication::primaryScreen()) z_->dpi = s->logicalDotsPerInchX();
  if (z_->dpi <= 0) z_->dpi = 96.0;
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
  delete z_->uhr;
  delete z_->filter;
}

int QtBackend::Pixel(double twips) const {
  return static_cast<int>(std::lround(twips * z_->dpi / 1440.0));
}
int QtBackend::Twips(double pixel) const {
  return static_cast<int>(std::lround(pixel * 1440.0 / z_->dpi));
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
  z_->FormGeometrie(*a);
  if (f.kind() == ui::FormKind::Dialog && f.isModal())
    a->fenster->setWindowModality(Qt::ApplicationModal);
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
  QFont schrift = QApplication::font();
  schrift.setPointSizeF(8.5);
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
        sub->setWidget(rahmen);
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
    QWidget* w = nullptr;
    switch (c.kind()) {
      case ui::ControlKind::MenuItem:
        continue;  // below
      case ui::ControlKind::TextBox: {
        auto& t = static_cast<ui::TextBox&>(c);
        if (t.multiLine()) {
          auto* e = new QPlainTextEdit(eltern);
          e->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
          e->setContextMenuPolicy(Qt::NoContextMenu);
          e->setAcceptDrops(false);
          e->setUndoRedoEnabled(false);
          e->setTabChangesFocus(true);
          e->setAttribute(Qt::WA_InputMethodEnabled, false);
          ziele[e->viewport()] = &c;
          e->viewport()->installEventFilter(filter);
          w = e;
        } else {
          auto* e = new QLineEdit(eltern);
          e->setContextMenuPolicy(Qt::NoContextMenu);
          // Typing goes through the layer's key events only.
          e->setAttribute(Qt::WA_InputMethodEnabled, false);
          e->setAcceptDrops(false);
          w = e;
        }
        break;
      }
      case ui::ControlKind::Label: {
        auto* l = new QLabel(eltern);
        l->setTextFormat(Qt::PlainText);
        w = l;
        break;
      }
      case ui::ControlKind::Button: {
        auto* b = new QPushButton(eltern);
        b->setAutoDefault(false);
        QObject::connect(b, &QPushButton::clicked, filter, [this, &c] {
          if (!sperre) Handlung([&] { ui::user::click(c); });
        });
        w = b;
        break;
      }
      case ui::ControlKind::CheckBox: {
        auto* b = new QCheckBox(eltern);
        QObject::connect(b, &QCheckBox::clicked, filter, [this, &c] {
          if (sperre) return;
          Handlung([&] { ui::user::click(c); });
          Erneuern(&c);
        });
        w = b;
        break;
      }
      case ui::ControlKind::OptionButton: {
        auto* b = new QRadioButton(eltern);
        b->setAutoExclusive(false);
        QObject::connect(b, &QRadioButton::clicked, filter, [this, &c] {
          if (sperre) return;
          Handlung([&] { ui::user::click(c); });
          Erneuern(&c);
        });
        w = b;
        break;
      }
      case ui::ControlKind::ComboBox: {
        auto& cb = static_cast<ui::ComboBox&>(c);
        auto* b = new QComboBox(eltern);
        b->setEditable(cb.style() == ui::ComboBox::Style::Editable);
        b->setInsertPolicy(QComboBox::NoInsert);
        if (b->lineEdit()) {
          ziele[b->lineEdit()] = &c;
          b->lineEdit()->installEventFilter(filter);
          b->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
          b->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
        }
        QObject::connect(b, &QComboBox::activated, filter, [this, &cb](int i) {
          if (sperre) return;
          Handlung([&] { ui::user::choose(cb, i); });
          Erneuern(&cb);
        });
        w = b;
        break;
      }
      case ui::ControlKind::ListBox: {
        auto* l = new QListWidget(eltern);
        ziele[l->viewport()] = &c;
        l->viewport()->installEventFilter(filter);
        w = l;
        break;
      }
      case ui::ControlKind::Frame:
        w = new QGroupBox(eltern);
        break;
      case ui::ControlKind::Line:
        w = new Linie(eltern, static_cast<ui::Line&>(c));
        break;
      case ui::ControlKind::ImageButton: {
        auto* b = new QToolButton(eltern);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        QObject::connect(b, &QToolButton::clicked, filter, [this, &c] {
          if (!sperre) Handlung([&] { ui::user::click(c); });
        });
        w = b;
        break;
      }
      case ui::ControlKind::ScrollBar: {
        auto& sb = static_cast<ui::ScrollBar&>(c);
        auto* s = new QScrollBar(sb.orientation() == ui::ScrollBar::Orientation::Horizontal
                                     ? Qt::Horizontal
                                     : Qt::Vertical,
                                 eltern);
        QObject::connect(s, &QScrollBar::valueChanged, filter, [this, &sb](int v) {
          if (sperre) return;
          Handlung([&] { ui::user::scroll(sb, v); });
          Erneuern(&sb);
        });
        w = s;
        break;
      }
      case ui::ControlKind::ToolBar: {
        if (a.haupt) {
          auto* tb = a.haupt->addToolBar("Symbolleiste");
          tb->setMovable(false);
          tb->setFloatable(false);
          tb->setContextMenuPolicy(Qt::PreventContextMenu);
          auto* leiste = new QWidget;
          leiste->setMouseTracking(true);
          tb->addWidget(leiste);
          tb->setProperty("qv_leiste", QVariant::fromValue<QObject*>(leiste));
          ziele[tb] = &c;
          w = leiste;
        } else {
          w = new QWidget(eltern);
          w->setMouseTracking(true);
        }
        break;
      }
      case ui::ControlKind::StatusBar: {
        if (a.haupt) {
          w = a.haupt->statusBar();
        } else {
          w = new QStatusBar(eltern);
        }
        static_cast<QStatusBar*>(w)->setSizeGripEnabled(a.haupt != nullptr);
        break;
      }
      case ui::ControlKind::Grid:
        w = GitterErzeugen(*this, eltern, static_cast<ui::Grid&>(c));
        break;
      case ui::ControlKind::Picture:
        w = new Zeichenflaeche(eltern, static_cast<ui::Picture&>(c), *backend);
        break;
    }
    if (!w) continue;
    a.widgets[&c] = w;
    ziele[w] = &c;
    w->installEventFilter(filter);
    Steuerelement(a, c);
  }

  // Menus: top-level entries (no container) in creation order, each with its
  // sub-entries.
  std::function<void(QMenu*, ui::MenuItem&)> untermenue = [&](QMenu* menue, ui::MenuItem& m) {
    for (ui::MenuItem* k : m.children()) {
      QAction* aktion = nullptr;
      if (!k->children().empty()) {
        QMenu* sub = menue->addMenu(Q(k->caption()));
        a.menues[k] = sub;
        aktion = sub->menuAction();
        untermenue(sub, *k);
      } else if (k->isSeparator()) {
        aktion = menue->addSeparator();
      } else {
        aktion = menue->addAction(Q(k->caption()));
        QObject::connect(aktion, &QAction::triggered, filter, [this, k] {
          if (!sperre) Handlung([&] { ui::user::click(*k); });
        });
      }
      a.aktionen[k] = aktion;
      Steuerelement(a, *k);
    }
  };
  for (const auto& cp : f.controls()) {
    if (cp->kind() != ui::ControlKind::MenuItem || cp->container()) continue;
    auto& m = static_cast<ui::MenuItem&>(*cp);
    if (!a.menueleiste) {
      a.menueleiste = new QMenuBar(a.inhalt);
      a.menueleiste->move(0, 0);
    }
    QMenu* menue = a.menueleiste->addMenu(Q(m.caption()));
    menue->setSeparatorsCollapsible(true);
    a.menues[&m] = menue;
    a.aktionen[&m] = menue->menuAction();
    QObject::connect(menue, &QMenu::aboutToShow, filter, [this, &m] {
      if (!sperre) Handlung([&] { ui::user::click(m); });
    });
    untermenue(menue, m);
    Steuerelement(a, m);
  }
  FormGeometrie(a);
}

// ---------------------------------------------------------------------------
// Properties

void QtBackend::Zustand::FormGeometrie(Ansicht& a) {
  ui::Form& f = *a.form;
  if (!a.fenster) return;
  Sperre s(sperre);
  auto px = [&](double t) { return backend->Pixel(t); };
  switch (f.kind()) {
    case ui::FormKind::MdiParent:
      if (f.windowState() == ui::WindowState::Normal) {
        a.fenster->move(px(f.left()), px(f.top()));
        a.fenster->resize(px(f.width()), px(f.height()));
      }
      break;
    case ui::FormKind::MdiChild:
      if (f.windowState() == ui::WindowState::Normal)
        a.fenster->setGeometry(px(f.left()), px(f.top()), px(f.width()), px(f.height()));
      break;
    case ui::FormKind::Dialog: {
      QPoint ort(px(f.left()), px(f.top()));
      if (Ansicht* h = MainAnsicht(); h && h->mdi) ort = h->mdi->viewport()->mapToGlobal(ort);
      a.fenster->move(ort);
      if (f.borderStyle() == ui::BorderStyle::Sizable)
        a.fenster->resize(px(f.clientWidth()), px(f.clientHeight()));
      else
        a.fenster->setFixedSize(px(f.clientWidth()), px(f.clientHeight()));
      break;
    }
  }
}

void QtBackend::Zustand::AlleGeometrien(Ansicht& a) {
  for (const auto& cp : a.form->controls())
    if (a.widgets.count(cp.get())) Geometrie(a, *cp);
}

void QtBackend::Zustand::Geometrie(Ansicht& a, const ui::Control& c) {
  auto it = a.widgets.find(&c);
  if (it == a.widgets.end() || !it->second) return;
  QWidget* w = it->second;
  if (c.kind() == ui::ControlKind::StatusBar && a.haupt) return;
  auto px = [&](double t) { return backend->Pixel(t); };
  if (c.kind() == ui::ControlKind::ToolBar && a.haupt) {
    int rechts = 0;
    for (const auto& k : a.form->controls())
      if (k->container() == &c) rechts = std::max(rechts, k->left() + k->width());
    w->setFixedSize(px(rechts) + 4, px(c.height()));
    return;
  }
  ui::Form& f = *a.form;
  double sx = 1, sy = 1;
  if (f.elastic() && f.designClientWidth() > 0 && f.designClientHeight() > 0 && !c.container() &&
      a.inhalt) {
    sx = a.inhalt->width() / static_cast<double>(px(f.designClientWidth()));
    sy = a.inhalt->height() / static_cast<double>(px(f.designClientHeight()));
    if (sx <= 0) sx = 1;
    if (sy <= 0) sy = 1;
  }
  int oben = (a.menueleiste && !a.haupt && !c.container()) ? a.menueleiste->sizeHint().height() : 0;
  if (c.kind() == ui::ControlKind::Line) {
    auto& l = static_cast<const ui::Line&>(c);
    int x1 = static_cast<int>(px(l.x1()) * sx), y1 = static_cast<int>(px(l.y1()) * sy);
    int x2 = static_cast<int>(px(l.x2()) * sx), y2 = static_cast<int>(px(l.y2()) * sy);
    int rand = l.borderWidth() + 1;
    QRect box = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                      QPoint(std::max(x1, x2), std::max(y1, y2)))
                    .adjusted(-rand, -rand, rand, rand);
    auto* lw = static_cast<Linie*>(w);
    lw->setGeometry(box.translated(0, oben));
    lw->a = QPoint(x1, y1) - box.topLeft();
    lw->b = QPoint(x2, y2) - box.topLeft();
    lw->update();
    return;
  }
  w->setGeometry(static_cast<int>(px(c.left()) * sx), static_cast<int>(px(c.top()) * sy) + oben,
                 std::max(1, static_cast<int>(px(c.width()) * sx)),
                 std::max(1, static_cast<int>(px(c.height()) * sy)));
}

void QtBackend::Zustand::Panels(Ansicht& a, const ui::StatusBar& s) {
  auto it = a.widgets.find(&s);
  if (it == a.widgets.end() || !it->second) return;
  auto* leiste = static_cast<QStatusBar*>(it->second.data());
  auto& labels = a.panels[&s];
  while (static_cast<int>(labels.size()) < s.panelCount()) {
    auto* l = new QLabel(leiste);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(QString("Panel%1").arg(labels.size() + 1));
    leiste->addWidget(l, 0);
    labels.emplace_back(l);
  }
  for (int n = 1; n <= static_cast<int>(labels.size()); ++n) {
    QLabel* l = labels[n - 1];
    if (!l) continue;
    if (n > s.panelCount()) {
      l->hide();
      continue;
    }
    const auto& p = s.panel(n);
    l->setProperty("qv_schluessel", Q(p.key));
    if (p.style == ui::StatusBar::PanelStyle::Time) {
      std::time_t t = std::chrono::system_clock::to_time_t(backend->now());
      std::tm tm{};
      localtime_r(&t, &tm);
      l->setText(QString::asprintf("%02d:%02d", tm.tm_hour, tm.tm_min));
    } else {
      l->setText(Q(p.text));
    }
    if (p.autoSize == ui::StatusBar::AutoSize::None) l->setFixedWidth(backend->Pixel(p.width));
    l->show();
  }
}

void QtBackend::Zustand::Uhr() {
  for (auto& [f, a] : ansichten)
    for (const auto& cp : f->controls())
      if (cp->kind() == ui::ControlKind::StatusBar) Panels(*a, static_cast<ui::StatusBar&>(*cp));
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
  if (c.kind() == ui::ControlKind::MenuItem) {
    auto& m = static_cast<const ui::MenuItem&>(c);
    auto it = a.aktionen.find(&c);
    if (it == a.aktionen.end() || !it->second) return;
    QAction* akt = it->second;
    if (auto mi = a.menues.find(&c); mi != a.menues.end() && mi->second)
      mi->second->setTitle(Q(m.caption()));
    else if (!m.isSeparator())
      akt->setText(Q(m.caption()));
    akt->setVisible(m.visible());
    akt->setEnabled(m.enabled());
    if (m.checked() || akt->isCheckable()) {
      akt->setCheckable(true);
      akt->setChecked(m.checked());
    }
    return;
  }
  auto it = a.widgets.find(&c);
  if (it == a.widgets.end() || !it->second) return;
  QWidget* w = it->second;

  // Common properties.
  if (c.kind() == ui::ControlKind::ToolBar && a.haupt) {
    if (auto* tb = qobject_cast<QToolBar*>(w->parentWidget())) {
      tb->setVisible(c.visible());
      tb->setEnabled(c.enabled());
    }
  } else {
    w->setVisible(c.visible());
    w->setEnabled(c.enabled());
  }
  w->setToolTip(Q(c.toolTip()));
  if (c.fontSize() > 0 || c.fontBold() || !c.fontName().empty() || c.fontItalic() ||
      c.fontUnderline() || c.fontStrikeout()) {
    QFont f = w->font();
    if (!c.fontName().empty()) f.setFamily(Q(c.fontName()));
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

  auto ausrichtung = [](ui::Alignment al) {
    switch (al) {
      case ui::Alignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
      case ui::Alignment::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
      default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
  };

  switch (c.kind()) {
    case ui::ControlKind::TextBox: {
      auto& t = static_cast<const ui::TextBox&>(c);
      if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QString text = Q(t.text());
        if (e->text() != text) e->setText(text);
        e->setAlignment(ausrichtung(t.alignment()));
        e->setReadOnly(t.locked());
        if (t.selLength() > 0)
          e->setSelection(t.selStart(), t.selLength());
        else
          e->setCursorPosition(t.selStart());
      } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        QString text = Zeilen(t.text());
        if (e->toPlainText() != text) {
          e->setPlainText(text);
          e->moveCursor(QTextCursor::End);
          e->ensureCursorVisible();
        }
        e->setReadOnly(t.locked());
        if (t.fontSize() > 0) {
          QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
          f.setPointSizeF(t.fontSize());
          e->setFont(f);
        }
      }
      break;
    }
    case ui::ControlKind::Label: {
      auto& l = static_cast<const ui::Label&>(c);
      auto* q = static_cast<QLabel*>(w);
      QString text = Q(l.caption());
      text.remove(QRegularExpression("&(?!&)"));
      text.replace("&&", "&");
      q->setText(text);
      q->setWordWrap(l.wordWrap());
      Qt::Alignment waag = l.alignment() == ui::Alignment::Right    ? Qt::AlignRight
                           : l.alignment() == ui::Alignment::Center ? Qt::AlignHCenter
                                                                    : Qt::AlignLeft;
      q->setAlignment(waag | Qt::AlignTop);
      break;
    }
    case ui::ControlKind::Button: {
      auto& b = static_cast<const ui::Button&>(c);
      auto* q = static_cast<QPushButton*>(w);
      q->setText(Q(b.caption()));
      q->setDefault(b.isDefault());
      break;
    }
    case ui::ControlKind::CheckBox: {
      auto& b = static_cast<const ui::CheckBox&>(c);
      auto* q = static_cast<QCheckBox*>(w);
      q->setText(Q(b.caption()));
      q->setTristate(b.value() == 2);
      q->setCheckState(b.value() == 1   ? Qt::Checked
                       : b.value() == 2 ? Qt::PartiallyChecked
                                        : Qt::Unchecked);
      break;
    }
    case ui::ControlKind::OptionButton: {
      auto& b = static_cast<const ui::OptionButton&>(c);
      auto* q = static_cast<QRadioButton*>(w);
      q->setText(Q(b.caption()));
      q->setChecked(b.value());
      break;
    }
    case ui::ControlKind::ComboBox: {
      auto& b = static_cast<const ui::ComboBox&>(c);
      auto* q = static_cast<QComboBox*>(w);
      QStringList items;
      for (int i = 0; i < b.listCount(); ++i) items << Q(b.list(i));
      QStringList jetzt;
      for (int i = 0; i < q->count(); ++i) jetzt << q->itemText(i);
      if (items != jetzt) {
        q->clear();
        q->addItems(items);
      }
      q->setCurrentIndex(b.listIndex());
      if (q->lineEdit() && q->lineEdit()->text() != Q(b.text()))
        q->lineEdit()->setText(Q(b.text()));
      break;
    }
    case ui::ControlKind::ListBox: {
      auto& b = static_cast<const ui::ListBox&>(c);
      auto* q = static_cast<QListWidget*>(w);
      QStringList items;
      for (int i = 0; i < b.listCount(); ++i) items << Q(b.list(i));
      bool gleich = q->count() == items.size();
      for (int i = 0; gleich && i < q->count(); ++i) gleich = q->item(i)->text() == items[i];
      if (!gleich) {
        q->clear();
        q->addItems(items);
      }
      q->setCurrentRow(b.listIndex());
      if (b.topIndex() >= 0 && b.topIndex() < q->count())
        q->scrollToItem(q->item(b.topIndex()), QAbstractItemView::PositionAtTop);
      break;
    }
    case ui::ControlKind::Frame: {
      auto& b = static_cast<const ui::Frame&>(c);
      static_cast<QGroupBox*>(w)->setTitle(Q(b.caption()));
      break;
    }
    case ui::ControlKind::ImageButton: {
      auto& b = static_cast<const ui::ImageButton&>(c);
      auto* q = static_cast<QToolButton*>(w);
      int groesse =
          std::max(8, std::min(backend->Pixel(c.width()), backend->Pixel(c.height())) - 2);
      q->setIcon(intern::BildZeichnen(b.image(), groesse));
      q->setIconSize(QSize(groesse, groesse));
      break;
    }
    case ui::ControlKind::ScrollBar: {
      auto& b = static_cast<const ui::ScrollBar&>(c);
      auto* q = static_cast<QScrollBar*>(w);
      q->setRange(std::min(b.min(), b.max()), std::max(b.min(), b.max()));
      q->setInvertedAppearance(b.min() > b.max());
      q->setSingleStep(b.smallChange());
      q->setPageStep(b.largeChange());
      q->setValue(b.value());
      break;
    }
    case ui::ControlKind::StatusBar:
      Panels(a, static_cast<const ui::StatusBar&>(c));
      break;
    case ui::ControlKind::Grid:
      GitterAnwenden(*this, w, static_cast<const ui::Grid&>(c), ui::Property::Other, -1, -1);
      break;
    case ui::ControlKind::Picture:
      w->update();
      break;
    default:
      break;
  }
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
  if (c.kind() == ui::ControlKind::Grid) {
    auto it = a.widgets.find(&c);
    if (it != a.widgets.end() && it->second)
      GitterAnwenden(*this, it->second, static_cast<const ui::Grid&>(c), ch.property, ch.row,
                     ch.col);
    if (ch.property == ui::Property::Geometry || ch.property == ui::Property::Visible ||
        ch.property == ui::Property::Enabled)
      Steuerelement(a, c);
    return;
  }
  if (c.kind() == ui::ControlKind::ImageButton && c.container() &&
      ch.property == ui::Property::Geometry) {
    Steuerelement(a, *c.container());  // the tool bar's width follows its buttons
  }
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
      double x = backend->Twips(m->position().x()), y = backend->Twips(m->position().y());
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
    if (o != a->fenster.data()) return false;
    switch (e->type()) {
      case QEvent::Close:
        e->ignore();
        if (!sperre) Handlung([&] { ui::user::closeByFrame(*f); });
        return true;
      case QEvent::Resize: {
        if (sperre || !a->fenster) break;
        QSize g = a->fenster->size();
        int b = backend->Twips(g.width()), h = backend->Twips(g.height());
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
        f->setLeft(backend->Twips(a->fenster->x()));
        f->setTop(backend->Twips(a->fenster->y()));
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
  switch (e->type()) {
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->modifiers() & Qt::AltModifier) return false;  // menu access keys
      // The clipboard of text fields: copying shows nothing to the layer;
      // pasting types the first line of the clipboard, character by
      // character, through the layer's key rules.
      if (k->matches(QKeySequence::Copy)) {
        QString auswahl;
        if (auto* le = qobject_cast<QLineEdit*>(static_cast<QWidget*>(o)))
          auswahl = le->selectedText();
        else if (auto* pt = qobject_cast<QPlainTextEdit*>(static_cast<QWidget*>(o)))
          auswahl = pt->textCursor().selectedText().replace(QChar(0x2029), '\n');
        if (!auswahl.isEmpty()) QGuiApplication::clipboard()->setText(auswahl);
        return true;
      }
      if (k->matches(QKeySequence::Paste)) {
        if (c.kind() == ui::ControlKind::TextBox || c.kind() == ui::ControlKind::ComboBox) {
          QString text = QGuiApplication::clipboard()->text().section('\n', 0, 0);
          text.remove('\r');
          text.remove('\t');
          if (!text.isEmpty()) Handlung([&] { ui::user::type(c, S(text)); });
        }
        return true;
      }
      int code = 0, shift = 0, zeichen = 0;
      if (!intern::TasteUebersetzen(k->key(), k->modifiers(), k->text(), code, shift, zeichen))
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
      auto* k = static_cast<QKeyEvent*>(e);
      if (!(k->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) e->accept();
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
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* m = static_cast<QMouseEvent*>(e);
      int knopf = m->button() == Qt::RightButton    ? ui::kRightButton
                  : m->button() == Qt::MiddleButton ? ui::kMiddleButton
                                                    : ui::kLeftButton;
      double x = backend->Twips(m->position().x()), y = backend->Twips(m->position().y());
      if (c.kind() == ui::ControlKind::Grid) {
        return GitterMaus(*this, o, static_cast<ui::Grid&>(c), m,
                          e->type() == QEvent::MouseButtonDblClick);
      }
      if (c.kind() == ui::ControlKind::ListBox) {
        auto* l = qobject_cast<QListWidget*>(static_cast<QWidget*>(o)->parentWidget());
        if (!l) return false;
        int zeile = l->indexAt(m->position().toPoint()).row();
        if (e->type() == QEvent::MouseButtonDblClick) {
          Handlung([&] { ui::user::dblClick(c); });
        } else if (zeile >= 0) {
          Handlung([&] { ui::user::choose(static_cast<ui::ListControl&>(c), zeile); });
        } else {
          Handlung([&] { ui::user::focus(c); });
        }
        Erneuern(&c);
        return true;
      }
      if (c.kind() == ui::ControlKind::Picture || c.kind() == ui::ControlKind::Label ||
          c.kind() == ui::ControlKind::Frame) {
        if (e->type() == QEvent::MouseButtonDblClick) {
          Handlung([&] { ui::user::dblClick(c); });
        } else if (c.kind() == ui::ControlKind::Picture || knopf != ui::kLeftButton) {
          Handlung([&] { ui::user::mouseDown(c, knopf, 0, x, y); });
        } else {
          Handlung([&] { ui::user::click(c); });
        }
        return true;
      }
      if (c.kind() == ui::ControlKind::TextBox && e->type() == QEvent::MouseButtonDblClick) {
        Handlung([&] { ui::user::dblClick(c); });
        return false;
      }
      if (knopf == ui::kRightButton &&
          (c.kind() == ui::ControlKind::Button || c.kind() == ui::ControlKind::ImageButton)) {
        Handlung([&] { ui::user::mouseDown(c, knopf, 0, x, y); });
        return true;
      }
      return false;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (c.kind() == ui::ControlKind::Picture) {
        Handlung([&] {
          ui::user::mouseUp(c, ui::kLeftButton, 0, backend->Twips(m->position().x()),
                            backend->Twips(m->position().y()));
        });
        return true;
      }
      if (c.kind() == ui::ControlKind::TextBox) {
        // The caret the user put with the mouse.
        auto& t = static_cast<ui::TextBox&>(c);
        if (auto* le = qobject_cast<QLineEdit*>(static_cast<QWidget*>(o))) {
          int start = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
          int laenge = le->hasSelectedText() ? static_cast<int>(le->selectedText().size()) : 0;
          Sperre s(sperre);
          t.setSelStart(start);
          t.setSelLength(laenge);
        }
      }
      return false;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(e);
      // Dragging over a list would move its selection without the layer.
      if (c.kind() == ui::ControlKind::ListBox) return m->buttons() != Qt::NoButton;
      if (c.kind() == ui::ControlKind::Picture || c.kind() == ui::ControlKind::ToolBar) {
        int knopf = (m->buttons() & Qt::LeftButton) ? ui::kLeftButton : 0;
        Handlung([&] {
          ui::user::mouseMove(c, knopf, 0, backend->Twips(m->position().x()),
                              backend->Twips(m->position().y()));
        });
      }
      return false;
    }
    case QEvent::Wheel:
      // A combo box would change its choice behind the layer's back.
      return c.kind() == ui::ControlKind::ComboBox;
    default:
      return false;
  }
}

}  // namespace qtui
