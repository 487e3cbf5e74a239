// Quorvane: the process entry. Installs the Qt front end as the window
// layer's back end, runs the program's entry Main and the event loop until
// the exit command ends the program.
#include <QApplication>
#include <QTimer>
#include <memory>

#include "instruments/GsiAbsteckung.h"
#include "instruments/GsiKoordinatenzeilen.h"
#include "qtui/QtOberflaeche.h"
#include "shell/Instrumentdienste.h"
#include "shell/Startmodul.h"
#include "store/DialektRegistrierung.h"
#include "ui/Form.h"
#include "ui/Headless.h"
#include "windows/elements/Elementfenster.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorvane");
  QApplication::setQuitOnLastWindowClosed(false);
  int ergebnis = 0;
  // Every coordinate-file dialect the reader dispatches to by format code.
  DialekteRegistrieren();
  GsiDateiformatRegistrieren();
  // The stake-out evaluation the shell's menu command runs.
  AbsteckungDienstSetzen(GsiAbsteckungFlg);
  // The computation windows, by the names the command table opens them.
  ElementfensterRegistrieren();
  {
    qtui::Installieren();
    ProgrammEndeDienstSetzen([] { QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); }); });
    Main();
    ergebnis = app.exec();
    // The program ends at once: no window asks anything any more.
    ui::unloadAll();
    ui::installBackend(std::make_shared<ui::HeadlessBackend>());
  }
  return ergebnis;
}
