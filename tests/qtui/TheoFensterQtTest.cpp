// The instrument window on Qt's offscreen platform: opened over the real
// main window, one emulated coordinate line received, a screenshot into the
// build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "QtTestHilfe.h"
#include "batch/Stapelmodul.h"
#include "instruments/fenster/Instrumentfenster.h"
#include "instruments/fenster/QxTheoForm.h"
#include "protokoll/Druckmodul.h"
#include "qtui/QtOberflaeche.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Startmodul.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Zustand.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace {

TEST(TheoFensterQt, GeoeffnetMitEinerEmuliertenZeile) {
  App();
  ui::installHeadless();
  ZustandZuruecksetzen();
  EinstellungenZuruecksetzen();
  ProtokollZuruecksetzen();
  StapelZustandZuruecksetzen();
  FormularZuruecksetzen();
  BefehlFensterZuruecksetzen();
  const auto ordner = std::filesystem::path(QUORVANE_BILDORDNER);
  const auto emu = ordner / "theo-qt-emulation.gsi";
  {
    std::ofstream d(emu, std::ios::binary);
    d << "110001+00001001 81..00+04512345 82..00+05678901 \r\n";
  }
  std::filesystem::remove(ordner / "theo-qt.gsi");
  ASSERT_EQ(OptTheodolitSchreiben(2, "9600,N,8,1", (ordner / "theo-qt.gsi").string(), 0), 0);
  {
    std::ofstream ini(Programmordner() / "QuorvaneTh.ini", std::ios::binary | std::ios::app);
    ini << "/dev/ttyS0\r\n/dev/ttyUSB0\r\n" << emu.string() << "\r\n";
  }
  auto backend = qtui::Installieren();
  Main();
  InstrumentfensterRegistrieren();
  QCoreApplication::processEvents();

  auto* haupt = ui::find<QxarvoMDIForm>();
  ASSERT_NE(haupt, nullptr);
  haupt->MenüDateiTheo.setVisible(true);
  haupt->MenüDateiTheo.setEnabled(true);
  ui::user::click(haupt->MenüDateiTheo);
  auto* f = ui::find<QxTheoForm>();
  ASSERT_NE(f, nullptr);
  ui::user::click(f->QxTheoIO(4));
  QCoreApplication::processEvents();
  EXPECT_GE(KorIndex(Wert("1001")), 0);

  QWidget* w = backend->Fenster(*f);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  QWidget* bild = w;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) bild = sub;
  EXPECT_TRUE(bild->windowTitle().contains("Quorvane TheoForm"));
  EXPECT_EQ(w->findChildren<QComboBox*>().size(), 5);
  const auto datei = ordner / "quorvane-theo.png";
  EXPECT_TRUE(bild->grab().save(QString::fromStdString(datei.string()))) << datei;

  ui::unloadAll();
  ui::installHeadless();
  backend.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  std::filesystem::remove(Programmordner() / "QuorvaneTh.ini");
}

}  // namespace
