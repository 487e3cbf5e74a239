// The free-format window on Qt's offscreen platform: shown modally through
// the free-format seam over the real main window, its ten column fields
// typed, a screenshot into the build folder, and the numbers handed over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <array>
#include <filesystem>

#include "QtTestHilfe.h"
#include "protokoll/Druckmodul.h"
#include "qtui/QtOberflaeche.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Startmodul.h"
#include "shell/convert/FreiformatForm.h"
#include "shell/forms/Formularmodul.h"
#include "store/DateiDienste.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace {

// Types ten column numbers into the modal free-format window and checks that they come back in the
// caller's array. FreiformatFensterZeigen holds the test until the window closes, so all work on
// the window sits in a callback set up beforehand. The callback returns false until the window is
// visible, and at its end clicks Freiform_Start(0), which ends the modal call. The state is reset
// before the backend and the main window are set up, and the forms are unloaded before the backend
// is released.
TEST(FreiformatQt, ModalUeberDemHauptfenster) {
  App();
  ui::installHeadless();
  ZustandZuruecksetzen();
  EinstellungenZuruecksetzen();
  ProtokollZuruecksetzen();
  FormularZuruecksetzen();
  FreiformatZuruecksetzen();
  auto backend = qtui::Installieren();
  Main();
  QCoreApplication::processEvents();

  bool gesehen = false;
  Sobald warten("Freidefiniertes Format", [&] {
    auto* f = ui::find<QxFreiformatForm>();
    QWidget* w = f ? backend->Fenster(*f) : nullptr;
    if (!w || !w->isVisible()) return false;
    // The two empty entries, at index 6 and 7, are expected back as 0; the others return as the
    // numbers typed.
    const char* werte[10] = {"1", "8", "10", "22", "24", "36", "", "", "38", "40"};
    for (int i = 0; i < 10; ++i) {
      ui::user::type(f->Freiform_Spalte(i), werte[i]);
      ui::user::key(f->Freiform_Spalte(i), ui::key::Return);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Freidefiniertes Format");
    int felder = 0;
    // A bool adds 0 or 1, so hidden line edits do not count.
    for (auto* e : w->findChildren<QLineEdit*>()) felder += e->isVisible();
    EXPECT_EQ(felder, 10);
    QStringList knoepfe;
    for (auto* b : w->findChildren<QPushButton*>())
      if (b->isVisible()) knoepfe << b->text();
    knoepfe.sort();
    EXPECT_EQ(knoepfe, (QStringList{"- Abbruch -", "Format  lesen", "Format  speichern", "OK"}));
    const auto datei = std::filesystem::path(QUORVANE_BILDORDNER) / "quorvane-freiformat.png";
    EXPECT_TRUE(w->grab().save(QString::fromStdString(datei.string()))) << datei;
    gesehen = true;
    ui::user::click(f->Freiform_Start(0));
    return true;
  });
  std::array<int, 10> spalten{};
  EXPECT_EQ(FreiformatFensterZeigen(spalten), 1);
  EXPECT_TRUE(gesehen);
  EXPECT_EQ(spalten, (std::array<int, 10>{1, 8, 10, 22, 24, 36, 0, 0, 38, 40}));

  ui::unloadAll();
  ui::installHeadless();
  backend.reset();
  // processEvents alone does not deliver deferred deletions, so they are sent explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace
