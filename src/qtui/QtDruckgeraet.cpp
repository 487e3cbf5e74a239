/*
 * Prints text through a QPainter that is opened on the printer for the length of one document. The
 * calls go in order: begin the document, begin a page, draw, end the page, and so on until the
 * document ends. Two flags keep track of the page, and drawing outside an open page is ignored.
 * When Qt refuses to begin the document, add a page or finish, the method returns false and leaves
 * a sentence for the user in fehler_; a call out of order returns false without one.
 */
#include "qtui/QtDruckgeraet.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <algorithm>
#include <cmath>

QtDruckgeraet::QtDruckgeraet(std::unique_ptr<QPrinter> drucker) : drucker_(std::move(drucker)) {}

// The painter must be finished while its printer still exists. The member order keeps this too:
// maler_ is declared after drucker_ and so is destroyed before it.
QtDruckgeraet::~QtDruckgeraet() {
  if (maler_.isActive()) maler_.end();
}

std::unique_ptr<QtDruckgeraet> QtDruckgeraet::Pdf(const std::string& datei, int aufloesung) {
  auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
  p->setOutputFormat(QPrinter::PdfFormat);
  p->setOutputFileName(QString::fromStdString(datei));
  p->setResolution(aufloesung);
  p->setPageSize(QPageSize(QPageSize::A4));
  p->setFullPage(true);
  return std::make_unique<QtDruckgeraet>(std::move(p));
}

bool QtDruckgeraet::IstDatei() const {
  return drucker_->outputFormat() == QPrinter::PdfFormat;
}

bool QtDruckgeraet::DokumentBeginnen(const std::string& dokumentname) {
  fehler_.clear();
  drucker_->setDocName(QString::fromStdString(dokumentname));
  // Pdf() has set this already, but a printer from the print dialog can also be switched to file
  // output and gets it here, before the painter starts.
  if (IstDatei()) drucker_->setFullPage(true);
  if (!maler_.begin(drucker_.get())) {
    fehler_ = IstDatei() ? "Die Datei " + drucker_->outputFileName().toStdString() +
                               " kann nicht geschrieben werden."
                         : "Der Drucker " + drucker_->printerName().toStdString() +
                               " kann nicht angesprochen werden.";
    return false;
  }
  // begin() resets the painter's font, so one selected before the document is set again and its
  // ascent measured anew.
  maler_.setFont(schrift_);
  oberkante_ = maler_.fontMetrics().ascent();
  ersteSeite_ = true;
  return true;
}

bool QtDruckgeraet::SeiteBeginnen() {
  if (!maler_.isActive()) return false;
  // The first page exists with the document; every further one is begun here.
  if (!ersteSeite_ && !drucker_->newPage()) {
    fehler_ = "Eine neue Seite konnte nicht begonnen werden.";
    return false;
  }
  ersteSeite_ = false;
  seiteOffen_ = true;
  return true;
}

// Only closes the page for drawing. The sheet changes at the next SeiteBeginnen, so no blank page
// follows the last one.
bool QtDruckgeraet::SeiteBeenden() {
  if (!seiteOffen_) return false;
  seiteOffen_ = false;
  return true;
}

bool QtDruckgeraet::DokumentBeenden() {
  if (!maler_.isActive()) return false;
  seiteOffen_ = false;
  if (!maler_.end()) {
    fehler_ = "Der Druck konnte nicht abgeschlossen werden.";
    return false;
  }
  return true;
}

int QtDruckgeraet::Wert(Geraetewert w) const {
  QPrinter& p = *drucker_;
  const QRectF papier = p.paperRect(QPrinter::DevicePixel);
  const QRectF seite = p.pageRect(QPrinter::DevicePixel);
  const QRectF mm = p.paperRect(QPrinter::Millimeter);
  switch (w) {
    case Geraetewert::Technologie: return IstDatei() ? kTechnologieDatei : kTechnologieRasterdrucker;
    case Geraetewert::BreiteMm: return static_cast<int>(std::lround(mm.width()));
    case Geraetewert::HoeheMm: return static_cast<int>(std::lround(mm.height()));
    case Geraetewert::PixelProZollX: return p.logicalDpiX();
    case Geraetewert::PixelProZollY: return p.logicalDpiY();
    case Geraetewert::Seitenbreite: return static_cast<int>(std::lround(papier.width()));
    case Geraetewert::Seitenhoehe: return static_cast<int>(std::lround(papier.height()));
    // A margin is the distance from the paper's edge to the printable area: 0 for the paper and
    // 100 for the page gives 100.
    case Geraetewert::RandX: return static_cast<int>(std::lround(seite.left() - papier.left()));
    case Geraetewert::RandY: return static_cast<int>(std::lround(seite.top() - papier.top()));
  }
  return 0;
}

std::vector<std::string> QtDruckgeraet::Schriftfamilien() const {
  std::vector<std::string> f;
  for (const QString& s : QFontDatabase::families()) f.push_back(s.toStdString());
  return f;
}

void QtDruckgeraet::SchriftWaehlen(const DruckSchrift& s) {
  QFont f(QString::fromStdString(s.gesicht));
  if (s.festeBreite) f.setStyleHint(QFont::Monospace);
  // The sign of the height is dropped and 0 becomes 1, as Qt takes only positive pixel sizes: -50
  // gives 50.
  f.setPixelSize(std::max(1, std::abs(s.hoehe)));
  // Weight 0 stands for normal, 400; others are held within Qt's range, so 1200 becomes 1000.
  f.setWeight(static_cast<QFont::Weight>(std::clamp(s.gewicht == 0 ? 400 : s.gewicht, 1, 1000)));
  f.setItalic(s.kursiv != 0);
  f.setUnderline(s.unterstrichen != 0);
  f.setStrikeOut(s.durchgestrichen != 0);
  schrift_ = f;
  if (maler_.isActive()) {
    maler_.setFont(schrift_);
    oberkante_ = maler_.fontMetrics().ascent();
  } else {
    // Measured against the printer, as screen metrics would give an ascent in the wrong
    // resolution.
    oberkante_ = QFontMetrics(schrift_, drucker_.get()).ascent();
  }
}

void QtDruckgeraet::TextfarbeSetzen(int rot, int gruen, int blau) {
  if (maler_.isActive()) maler_.setPen(QColor(rot, gruen, blau));
}

void QtDruckgeraet::TextAusgeben(int x, int y, const std::string& text) {
  if (!seiteOffen_) return;
  // drawText expects the baseline, not the cell's top: y 200 with an ascent of 80 draws at 280.
  maler_.drawText(x, y + oberkante_, QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}
