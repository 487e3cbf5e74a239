// The end of a process that leaves the Qt back end installed, a window shown
// and its timer running (a program or test that did not put the headless
// back end in first): the process ends cleanly. The window layer keeps its
// back end and its forms to the very end, so the exit handlers never tear
// Qt's windows down after Qt's own program-wide objects (its input devices)
// are gone.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QWidget>
#include <memory>
#include <string>

#include "QtTestHilfe.h"
#include "qtui/QtOberflaeche.h"
#include "ui/Ui.h"

namespace {

class Zeichnung : public ui::Form {
 public:
  Zeichnung() : ui::Form("QxProgrammendeForm", ui::FormKind::Dialog) {
    setDesignClientSize(6000, 4000);
  }
  ui::Picture& Bild = add<ui::Picture>({"Bild", 0, 0, 6000, 4000});
  ui::Timer& Takt = add<ui::Timer>({"Takt"});
};

// The case the child runs: everything left as it is when the test ends.
TEST(Programmende, DISABLED_QtOberflaecheBleibtStehen) {
  App();
  ui::installHeadless();
  auto backend = qtui::Installieren();
  auto f = ui::load<Zeichnung>();
  f->Takt.setInterval(60000);
  f->show();
  QCoreApplication::processEvents();
  for (int i = 0; i < 50; ++i) {
    ui::Picture::Op kreis;
    kreis.kind = ui::Picture::Op::Kind::Circle;
    kreis.x1 = 100 + 97 * i;
    kreis.y1 = 100 + 61 * i;
    kreis.radius = 30;
    f->Bild.draw(kreis);
  }
  QWidget* bild = backend->Widget(f->Bild);
  ASSERT_NE(bild, nullptr);
  bild->repaint();
  QCoreApplication::processEvents();
  EXPECT_TRUE(f->Takt.running());
  EXPECT_TRUE(bild->isVisible());
}

TEST(Programmende, QtOberflaecheBeimEndeNochInstalliert) {
  App();
  const Kindlauf lauf = ImKindprozess("Programmende.DISABLED_QtOberflaecheBleibtStehen",
                                      QProcessEnvironment::systemEnvironment());
  EXPECT_TRUE(lauf.bestanden && lauf.ausgabe.contains("[  PASSED  ] 1 test."))
      << lauf.ausgabe.toStdString();
}

}  // namespace
