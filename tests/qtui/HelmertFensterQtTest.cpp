// "Helmert- / Affintransformation" on Qt's offscreen platform: opened from
// the tool bar of the real main window with a Paßpunktdatei, the control-point
// grid and, after "Berechnen", the result grid, each saved as a screenshot
// into the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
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
#include "store/DateiDienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Headless.h"
#include "ui/User.h"
#include "windows/transformation/QxHelmertForm.h"
#include "windows/transformation/Transformationsfenster.h"

namespace {

namespace fs = std::filesystem;

bool Bild(qtui::QtBackend& backend, ui::Form& f, const std::string& name) {
  QWidget* w = backend.Fenster(f);
  if (!w) return false;
  QWidget* bild = w;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) bild = sub;
  const auto datei = fs::path(QUORVANE_BILDORDNER) / name;
  return bild->grab().save(QString::fromStdString(datei.string()));
}

TEST(HelmertFensterQt, PasspunkteUndErgebnis) {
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
  TransformationsfensterRegistrieren();
  Einstellungen().OptProtokollfenster = false;
  const double alt[][2] = {{4500000, 5600000}, {4500100, 5600000}, {4500100, 5600100},
                           {4500000, 5600100}, {4500050, 5600150}};
  for (int i = 0; i < 5; ++i)
    Kor().PunktAnhaengen(std::to_string(101 + i), alt[i][0], alt[i][1], 0, "", Punktattribute{});
  FormSymbolleisteFreigeben(true);
  const fs::path ordner = fs::path(QUORVANE_BILDORDNER);
  Stapel().Stapeldateiname = (ordner / "helmert-qt.sta").string();
  const fs::path neu = ordner / "helmert-qt-neu.kor";
  std::string fehler;
  ASSERT_TRUE(TextdateiSchreiben(neu, {"101 3500000.000 5700100.000 0.000",
                                       "102 3500000.020 5700000.000 0.000",
                                       "103 3500100.000 5700000.000 0.000",
                                       "104 3500100.000 5700100.010 0.000"},
                                 fehler));
  DateidialogDienstSetzen([neu](DateidialogArt, Dateidialog& d) {
    d.dateiname = neu.string();
    return true;
  });
  QCoreApplication::processEvents();

  auto* haupt = ui::find<QxarvoMDIForm>();
  ASSERT_NE(haupt, nullptr);
  ui::user::click(haupt->ImageHelmert);
  QCoreApplication::processEvents();
  auto* f = ui::find<QxHelmertForm>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->HelmertGitterAnzahl, 4);
  ui::user::clickCell(f->HelmertPasspunktgitter, 3, 0);
  QCoreApplication::processEvents();
  QWidget* w = backend->Fenster(*f);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(Bild(*backend, *f, "quorvane-helmert.png"));

  ui::user::click(f->HelmertHelmertStart);
  QCoreApplication::processEvents();
  EXPECT_EQ(f->HelmertHelmertStart.caption(), "Starten");
  EXPECT_TRUE(Bild(*backend, *f, "quorvane-helmert-ergebnis.png"));

  ui::unloadAll();
  ui::installHeadless();
  backend.reset();
  DateidialogDienstSetzen({});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace
