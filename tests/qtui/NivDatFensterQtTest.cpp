// The levelling window on Qt's offscreen platform: opened from the main
// window's menu, a raw file and the DAT file chosen, typed fixed points
// closed, a screenshot into the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QWidget>
#include <filesystem>

#include "QtTestHilfe.h"
#include "batch/Stapelmodul.h"
#include "instruments/fenster/Instrumentfenster.h"
#include "instruments/fenster/QxNivDatForm.h"
#include "protokoll/Druckmodul.h"
#include "qtui/QtOberflaeche.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Startmodul.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace {

TEST(NivDatFensterQt, NachDenFestpunkten) {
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
  InstrumentfensterRegistrieren();
  QCoreApplication::processEvents();

  auto* haupt = ui::find<QxarvoMDIForm>();
  ASSERT_NE(haupt, nullptr);
  haupt->MenüKonvertierenNIVDAT.setVisible(true);
  haupt->MenüKonvertierenNIVDAT.setEnabled(true);
  ui::user::click(haupt->MenüKonvertierenNIVDAT);
  auto* f = ui::find<QxNivDatForm>();
  ASSERT_NE(f, nullptr);
  f->NivDatNivListe.addItem("/messung/zug1.niv");
  f->NivDatNivListe.setText("/messung/zug1.niv");
  f->NivDatDatdatei.setCaption("/messung/zug1.dat");
  f->NivdatRahmen(1).setEnabled(true);
  f->NivDatFestpwoher(0).setEnabled(true);
  f->NivDatFestpwoher(1).setEnabled(true);
  ui::user::click(f->NivDatFestpwoher(1));
  ui::user::type(f->NivDatFestpPnr, "100");
  ui::user::key(f->NivDatFestpPnr, ui::key::Return);
  ui::user::type(f->NivDatFestpHöhe, "100.0");
  ui::user::key(f->NivDatFestpHöhe, ui::key::Return);
  ui::user::click(f->NivDatFestpNavigator(0));
  ui::user::click(f->NivDatFestpWeiter);
  QCoreApplication::processEvents();

  QWidget* w = backend->Fenster(*f);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  QWidget* bild = w;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) bild = sub;
  EXPECT_TRUE(bild->windowTitle().contains("Festpunkte für NIV->DAT"));
  EXPECT_EQ(w->findChildren<QRadioButton*>().size(), 4);
  const auto datei = std::filesystem::path(QUORVANE_BILDORDNER) / "quorvane-nivdat.png";
  EXPECT_TRUE(bild->grab().save(QString::fromStdString(datei.string()))) << datei;

  ui::unloadAll();
  ui::installHeadless();
  backend.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace
