// "Polare Punkte" on Qt's offscreen platform: opened from the tool bar of the
// real main window, a station and one stored row typed, the window as an
// MDI child with its grid, and a screenshot into the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <filesystem>

#include "QtTestHilfe.h"
#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "qtui/QtOberflaeche.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/Startmodul.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Headless.h"
#include "ui/User.h"
#include "windows/elements/Elementfenster.h"
#include "windows/elements/QxPolarForm.h"

namespace {

// The station 1000 has its connection point 2000 exactly 100 m due north, so the orientation adds
// nothing to a typed direction. What this case checks beyond that is the scale: the distance
// measured to 2000 differs from the one computed from coordinates, and the new point has to show
// the ratio.
TEST(PolarFensterQt, GeoeffnetMitEinerZeile) {
  // Qt needs its application object before any widget is built, so this precedes the back end and
  // the main window.
  App();
  ui::installHeadless();
  ZustandZuruecksetzen();
  EinstellungenZuruecksetzen();
  ProtokollZuruecksetzen();
  StapelZustandZuruecksetzen();
  FormularZuruecksetzen();
  BefehlFensterZuruecksetzen();
  // Installed after the resets and before Main(), so that the main window is built on Qt and not
  // on the headless back end.
  auto backend = qtui::Installieren();
  Main();
  ElementfensterRegistrieren();
  // Set after EinstellungenZuruecksetzen(), which would otherwise come later and could undo it.
  Einstellungen().OptProtokollfenster = false;
  Kor().PunktAnhaengen("1000", 4500000.000, 5600000.000, 52.310, "", Punktattribute{});
  Kor().PunktAnhaengen("2000", 4500000.000, 5600100.000, 55.120, "", Punktattribute{});
  FormSymbolleisteFreigeben(true);
  Stapel().Stapeldateiname = (std::filesystem::path(QUORVANE_BILDORDNER) / "polar-qt.sta").string();
  // A batch file left by an earlier run must not be there when the window starts. Removing a file
  // that does not exist is no error.
  std::filesystem::remove(Stapel().Stapeldateiname);
  QCoreApplication::processEvents();

  auto* haupt = ui::find<QxarvoMDIForm>();
  ASSERT_NE(haupt, nullptr);
  ui::user::click(haupt->ImageVR1970);
  auto* f = ui::find<QxPolarForm>();
  ASSERT_NE(f, nullptr);
  ui::user::type(f->PolarAnfPnr, "1000");
  ui::user::key(f->PolarAnfPnr, ui::key::Return);
  ui::user::type(f->PolarEndPnr, "2000");
  ui::user::key(f->PolarEndPnr, ui::key::Return);
  // Return without typing: the field is passed with what it holds.
  ui::user::key(f->PolarOrientierung, ui::key::Return);
  // 100 m from coordinates against 99.98 measured gives the scale 100 / 99.98 = 1.00020.
  ui::user::type(f->PolarGemStrecke, "99.98");
  ui::user::key(f->PolarGemStrecke, ui::key::Return);
  // Number, direction, zenith angle, distance and symbol. No cell is addressed here: Return moves
  // the grid's cursor to the next cell to be typed and passes over computed columns such as column
  // 1.
  for (const char* zelle : {"1001", "100", "100", "50", "1"}) {
    ui::user::type(f->PolarGitter, zelle);
    ui::user::key(f->PolarGitter, ui::key::Return);
  }
  QCoreApplication::processEvents();
  // Direction 100 gon points due east: 50 m times 1.00020 is 50.010, added to Rechts 4500000.
  EXPECT_EQ(f->PolarGitter.textMatrix(0, 1), "4500050.010");

  QWidget* w = backend->Fenster(*f);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  QWidget* bild = w;
  // When the form's widget sits inside an MDI child, the picture and the title check use that
  // child, so that its frame is included.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) bild = sub;
  EXPECT_TRUE(bild->windowTitle().contains("Polare Punkte"));
  const auto datei = std::filesystem::path(QUORVANE_BILDORDNER) / "quorvane-polarpunkte.png";
  EXPECT_TRUE(bild->grab().save(QString::fromStdString(datei.string()))) << datei;

  // The order matters: the forms are unloaded while the Qt back end still serves them, then the
  // headless one takes its place, and only then does the test give up its own hold on the Qt back
  // end.
  ui::unloadAll();
  ui::installHeadless();
  backend.reset();
  // processEvents() alone does not carry out deleteLater() requests when no event loop is running,
  // so these are sent explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// A click into the next row while the row being typed has no Strecke yet:
// the refusal in a German message box with its text whole, the cursor in
// the empty Strecke cell of the row, nothing stored.
TEST(PolarFensterQt, UnvollstaendigeZeileAbgewiesen) {
  App();
  ui::installHeadless();
  ZustandZuruecksetzen();
  EinstellungenZuruecksetzen();
  ProtokollZuruecksetzen();
  StapelZustandZuruecksetzen();
  FormularZuruecksetzen();
  BefehlFensterZuruecksetzen();
  auto backend = qtui::Installieren();
  Main();
  ElementfensterRegistrieren();
  Einstellungen().OptProtokollfenster = false;
  Kor().PunktAnhaengen("1000", 4500000.000, 5600000.000, 52.310, "", Punktattribute{});
  Kor().PunktAnhaengen("2000", 4500000.000, 5600100.000, 55.120, "", Punktattribute{});
  FormSymbolleisteFreigeben(true);
  // A name of its own keeps this batch file apart from those of the neighbouring tests.
  Stapel().Stapeldateiname =
      (std::filesystem::path(QUORVANE_BILDORDNER) / "polar-qt-unvollstaendig.sta").string();
  std::filesystem::remove(Stapel().Stapeldateiname);
  QCoreApplication::processEvents();

  auto* haupt = ui::find<QxarvoMDIForm>();
  ASSERT_NE(haupt, nullptr);
  ui::user::click(haupt->ImageVR1970);
  auto* f = ui::find<QxPolarForm>();
  ASSERT_NE(f, nullptr);
  ui::user::type(f->PolarAnfPnr, "1000");
  ui::user::key(f->PolarAnfPnr, ui::key::Return);
  ui::user::type(f->PolarEndPnr, "2000");
  ui::user::key(f->PolarEndPnr, ui::key::Return);
  ui::user::key(f->PolarOrientierung, ui::key::Return);
  // No distance to the connection point is typed in this case.
  ui::user::key(f->PolarGemStrecke, ui::key::Return);
  // Stops after the zenith angle, which leaves the cursor in the empty Strecke cell, column 6.
  for (const char* zelle : {"1001", "100", "100"}) {
    ui::user::type(f->PolarGitter, zelle);
    ui::user::key(f->PolarGitter, ui::key::Return);
  }
  QCoreApplication::processEvents();
  // Declared outside the block because the callback fills them by reference and they are checked
  // after it has gone.
  QString text;
  QStringList knoepfe;
  {
    // Has to be set up before the click: the message box is modal, so clickCell() does not return
    // until something closes the box. The callback returns false until the box is visible and true
    // once it has dealt with it.
    Sobald warten("Quorvane", [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return false;
      const auto datei =
          std::filesystem::path(QUORVANE_BILDORDNER) / "quorvane-polar-zeile-unvollstaendig.png";
      // EXPECT, since ASSERT's plain return does not compile in a callback that returns bool.
      EXPECT_TRUE(box->grab().save(QString::fromStdString(datei.string()))) << datei;
      text = box->text();
      for (QAbstractButton* b : box->buttons()) knoepfe << b->text();
      // Last step, after the picture, text and buttons have been read, because the click ends the
      // box.
      box->buttons().front()->click();
      return true;
    });
    // Row 1 is the row below the unfinished one; rows count from 0.
    ui::user::clickCell(f->PolarGitter, 1, 0);
  }
  EXPECT_EQ(text.toStdString(),
            "Die Zeile des Punktes 1001 ist unvollständig, es fehlt: Strecke.\nBitte zuerst diese "
            "Zeile vervollständigen.");
  EXPECT_EQ(knoepfe, QStringList{"OK"});
  // The click asked for row 1, column 0, but the cursor must be back in the row being typed.
  EXPECT_EQ(f->PolarGitter.row(), 0);
  EXPECT_EQ(f->PolarGitter.col(), 6);
  EXPECT_EQ(KorIndex(Wert("1001")), -1);

  ui::unloadAll();
  ui::installHeadless();
  backend.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// A row typed on Qt as on a desktop: every key sent to the widget that has
// Qt's keyboard focus at that moment, through Qt's own key events: "2010
// Tab 150 Tab 99.9 Tab 25 Tab 3 Enter". Tab is the grid's Enter: the focus
// stays in the grid's table view, and 2010 is stored where it was measured
// (station 1000, connection point 2000 due north, M = 1): bearing 150 gon,
// Rechts +25 sin 150 gon = +17.678, Hoch +25 cos 150 gon = -17.678, Höhe
// 52.310 + 25 cos 99.9 gon = 52.349, symbol 3. Screenshot of the grid with
// the point stored.
TEST(PolarFensterQt, ZeileMitQtTastenUndTabGetippt) {
  App();
  ui::installHeadless();
  ZustandZuruecksetzen();
  EinstellungenZuruecksetzen();
  ProtokollZuruecksetzen();
  StapelZustandZuruecksetzen();
  FormularZuruecksetzen();
  BefehlFensterZuruecksetzen();
  auto backend = qtui::Installieren();
  Main();
  ElementfensterRegistrieren();
  Einstellungen().OptProtokollfenster = false;
  Kor().PunktAnhaengen("1000", 4500000.000, 5600000.000, 52.310, "", Punktattribute{});
  Kor().PunktAnhaengen("2000", 4500000.000, 5600100.000, 55.120, "", Punktattribute{});
  FormSymbolleisteFreigeben(true);
  Stapel().Stapeldateiname = (std::filesystem::path(QUORVANE_BILDORDNER) / "polar-qt-tab.sta").string();
  std::filesystem::remove(Stapel().Stapeldateiname);
  QCoreApplication::processEvents();

  auto* haupt = ui::find<QxarvoMDIForm>();
  ASSERT_NE(haupt, nullptr);
  ui::user::click(haupt->ImageVR1970);
  auto* f = ui::find<QxPolarForm>();
  ASSERT_NE(f, nullptr);
  ui::user::type(f->PolarAnfPnr, "1000");
  ui::user::key(f->PolarAnfPnr, ui::key::Return);
  ui::user::type(f->PolarEndPnr, "2000");
  ui::user::key(f->PolarEndPnr, ui::key::Return);
  ui::user::key(f->PolarOrientierung, ui::key::Return);
  ui::user::key(f->PolarGemStrecke, ui::key::Return);
  QCoreApplication::processEvents();
  auto* gitter = qobject_cast<QTableView*>(backend->Widget(f->PolarGitter));
  ASSERT_NE(gitter, nullptr);
  QWidget* fenster = gitter->window();
  fenster->activateWindow();
  // QApplication::focusWidget() follows the active window, so without an active window the keys
  // below would have no receiver.
  QApplication::setActiveWindow(fenster);
  QCoreApplication::processEvents();
  // Stops the test here, as the typing below relies on the grid having the focus.
  ASSERT_EQ(QApplication::focusWidget(), gitter);

  // Each key to the widget the keyboard goes to now.
  auto tippen = [](const char* text) {
    for (const char* c = text; *c; ++c) {
      // Looked up again for each character, so that if one keystroke moves the focus, the next one
      // follows it.
      QWidget* ziel = QApplication::focusWidget();
      // A failure leaves only this lambda, not the test.
      ASSERT_NE(ziel, nullptr);
      // Converts one char at a time, which suits the digits and points typed here; a multi-byte
      // character would be torn apart.
      QTest::keyClicks(ziel, QString(QChar(*c)));
      QCoreApplication::processEvents();
    }
  };
  auto taste = [](Qt::Key k) {
    QWidget* ziel = QApplication::focusWidget();
    ASSERT_NE(ziel, nullptr);
    QTest::keyClick(ziel, k);
    QCoreApplication::processEvents();
  };
  for (const char* zelle : {"2010", "150", "99.9", "25"}) {
    tippen(zelle);
    taste(Qt::Key_Tab);
    // Tab would normally hand the focus to the next widget. Here it must stay in the grid, or the
    // following text would go elsewhere.
    EXPECT_EQ(QApplication::focusWidget(), gitter) << zelle;
  }
  tippen("3");
  taste(Qt::Key_Return);

  const int i = KorIndex(Wert("2010"));
  // ASSERT, because i is used as an index below and a negative value means that the point was not
  // found.
  ASSERT_GE(i, 0);
  // The tolerance is half a unit of the fifth decimal. It holds Rechts to the full 25 m: reducing
  // the distance by the sine of 99.9 gon would give 17.67765 instead of 17.67767 and fail.
  EXPECT_NEAR(Kor().KorRechts(i), 4500017.67767, 5e-6);
  EXPECT_NEAR(Kor().KorHoch(i), 5599982.32233, 5e-6);
  EXPECT_NEAR(Kor().KorHoehe(i), 52.34927, 5e-6);
  EXPECT_EQ(Kor().KorSymbol(i), "3");
  EXPECT_EQ(f->PolarGitter.textMatrix(0, 1), "4500017.678");
  // With the last cell confirmed, the cursor waits in the number cell of the next row.
  EXPECT_EQ(f->PolarGitter.row(), 1);
  EXPECT_EQ(f->PolarGitter.col(), 0);
  EXPECT_EQ(QApplication::focusWidget(), gitter);

  QWidget* bild = backend->Fenster(*f);
  ASSERT_NE(bild, nullptr);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(bild->parentWidget())) bild = sub;
  const auto datei = std::filesystem::path(QUORVANE_BILDORDNER) / "quorvane-polar-tab.png";
  EXPECT_TRUE(bild->grab().save(QString::fromStdString(datei.string()))) << datei;

  ui::unloadAll();
  ui::installHeadless();
  backend.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace
