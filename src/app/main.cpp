// Quorvane: the process entry. Installs the Qt front end as the window
// layer's back end, runs the program's entry Main and the event loop until
// the exit command ends the program.
#include <QApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <memory>

#include "graphics/Grafikdruck.h"
#include "graphics/QxarvoGrafikform.h"
#include "instruments/GsiAbsteckung.h"
#include "instruments/GsiKoordinatenzeilen.h"
#include "maintenance/Punktpflege.h"
#include "qtui/QtGrafikdruck.h"
#include "qtui/QtOberflaeche.h"
#include "qtui/QtUebersetzung.h"
#include "shell/Instrumentdienste.h"
#include "shell/Startmodul.h"
#include "store/DialektRegistrierung.h"
#include "ui/Form.h"
#include "ui/Headless.h"
#include "app/Rechenfenster.h"
#include "qtui/serial/QtSerial.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorvane");
  QApplication::setQuitOnLastWindowClosed(false);
  // Qt's own dialogs in German where the translations are installed.
  qtui::DeutschLaden();
  int ergebnis = 0;
  // Every coordinate-file dialect the reader dispatches to by format code.
  DialekteRegistrieren();
  GsiDateiformatRegistrieren();
  // The stake-out evaluation the shell's menu command runs.
  AbsteckungDienstSetzen(GsiAbsteckungFlg);
  // The computation windows, by the names the command table opens them.
  RechenfensterRegistrieren();
  {
    auto backend = qtui::Installieren();
    // The instrument window's serial ports.
    qtui::QtSerialInstallieren();
    // The single-point input and the coordinate editor.
    PunktpflegeInstallieren();
    ProgrammEndeDienstSetzen(
        [] { QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); }); });
    Main();
    // The graphics window's print-out: the printer dialog, then the picture
    // on one page. The helper keeps no hold on the back end: the helpers
    // live on past the QApplication, and the back end's timer and windows
    // must go while Qt still runs (at the end of this block).
    GrafikfensterHilfen hilfen = GrafikfensterHilfe();
    hilfen.drucken = [schwach = std::weak_ptr(backend)](QxarvoGrafikform& f) {
      const auto qt = schwach.lock();
      if (!qt) return;
      QPrinter drucker(QPrinter::HighResolution);
      QPrintDialog dialog(&drucker);
      if (dialog.exec() != QDialog::Accepted) return;
      const QRectF seite = drucker.pageLayout().paintRect(QPageLayout::Millimeter);
      const double dpi = qt->BildProTwip() * 1440;
      const auto g = GrafikDruckgroesseBerechnen(f.GrafBild.width(), f.GrafBild.height(), dpi, dpi,
                                                 drucker.resolution(), drucker.resolution(),
                                                 seite.width(), seite.height());
      qtui::BildDrucken(*qt, f.GrafBild, drucker, g.faktor);
    };
    GrafikfensterHilfenSetzen(std::move(hilfen));
    ergebnis = app.exec();
    // The program ends at once: no window asks anything any more. The Qt
    // back end goes at the end of this block, while the QApplication still
    // lives.
    ui::unloadAll();
    ui::installBackend(std::make_shared<ui::HeadlessBackend>());
  }
  return ergebnis;
}
