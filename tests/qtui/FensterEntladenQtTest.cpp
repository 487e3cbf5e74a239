// Every window of the command table opened and unloaded in turn on Qt's
// offscreen platform, with Qt's event loop run between (layouts, paints and
// the deferred deletion of the widgets): no widget that outlives its window
// reaches the window's controls (the sanitizer build reports any such read).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <string>
#include <vector>

#include "QtHauptfensterHilfe.h"
#include "app/Rechenfenster.h"
#include "graphics/Grafikmodul.h"
#include "maintenance/Punktpflege.h"
#include "shell/commands/Befehlstabelle.h"
#include "store/Koordinatenmodul.h"
#include "ui/Form.h"

namespace {

class FensterEntladenQt : public QtHauptfensterTest {
 protected:
  void SetUp() override {
    GrafikZuruecksetzen();
    QtHauptfensterTest::SetUp();
    // The windows the program registers at start-up.
    RechenfensterRegistrieren();
    PunktpflegeInstallieren();
    for (int i = 0; i < 5; ++i)
      Kor().PunktAnhaengen(std::to_string(10000001 + i), 3512400.0 + 10 * i, 5612400.0 + 7 * i,
                           100.0 + i, "", Punktattribute{});
    // Every question a window asks on its way in is answered "cancel"; its
    // question on the way out ("... beenden ?") "Ja".
    QObject::connect(&abbrecher_, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
          QAbstractButton* ja = nullptr;
          for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::YesRole) ja = b;
          if (entladen_ && ja)
            ja->click();
          else
            box->done(QMessageBox::Cancel);
        } else if (auto* datei = qobject_cast<QFileDialog*>(w)) {
          datei->reject();
        }
      }
      if (ui::Form* f = ui::modalForm()) f->unload();
    });
    abbrecher_.start(20);
  }
  void TearDown() override {
    abbrecher_.stop();
    QtHauptfensterTest::TearDown();
  }
  static void EreignisseAbarbeiten() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  QTimer abbrecher_;
  bool entladen_ = false;  // a window is being unloaded
};

// The loaded window of that name; null when there is none.
ui::Form* Geladen(const std::string& name) {
  for (auto& f : ui::loadedForms())
    if (f->name() == name) return f.get();
  return nullptr;
}

}  // namespace

TEST_F(FensterEntladenQt, JedesFensterOeffnenUndEntladen) {
  const std::vector<std::string> namen = BefehlFensterNamen();
  ASSERT_GE(namen.size(), 25u);
  int geoeffnet = 0;
  int gitterGesehen = 0;  // grid views that outlived their form
  for (int runde = 0; runde < 2; ++runde) {
    for (const std::string& name : namen) {
      SCOPED_TRACE(name);
      try {
        BefehlFensterOeffnen(name);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
      }
      EreignisseAbarbeiten();
      ui::Form* f = Geladen(name);
      if (!f) continue;  // the window closed itself (nothing to work on)
      ++geoeffnet;
      std::vector<QPointer<QTableView>> gitter;
      if (QWidget* w = backend_->Fenster(*f))
        for (QTableView* t : w->findChildren<QTableView*>()) gitter.emplace_back(t);
      entladen_ = true;
      f->unload();
      entladen_ = false;
      // The form is gone, its grid views may still live: they hold nothing
      // of it, and laying them out and painting them reads nothing of it.
      for (const QPointer<QTableView>& t : gitter) {
        if (!t) continue;
        ++gitterGesehen;
        EXPECT_EQ(t->model()->rowCount(), 0);
        EXPECT_EQ(t->model()->columnCount(), 0);
        t->grab();
      }
      // Qt lays out and paints what is pending, then deletes the widgets.
      EreignisseAbarbeiten();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EreignisseAbarbeiten();
      EXPECT_EQ(Geladen(name), nullptr);
    }
  }
  EXPECT_GE(geoeffnet, 40);
  EXPECT_GE(gitterGesehen, 10);
  EXPECT_TRUE(fenster_->isVisible());
}
