// "Polygonzüge" on Qt's offscreen platform: opened from the tool bar of the
// real main window with both directions, two new points typed, the
// measurement view and the result view each saved as a screenshot into the
// build folder.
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
#include "shell/Startmodul.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Headless.h"
#include "ui/User.h"
#include "windows/stationing/QxPolygonForm.h"
#include "windows/stationing/Stationierungsfenster.h"

namespace {

void Eingeben(ui::Control& c, const char* text) {
  ui::user::type(c, text);
  ui::user::key(c, ui::key::Return);
}

// The window's widget as it stands in the main window (its MDI frame).
QWidget* Bild(qtui::QtBackend& backend, ui::Form& f) {
  QWidget* w = backend.Fenster(f);
  if (!w) return nullptr;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) return sub;
  return w;
}

TEST(PolygonFensterQt, MessungUndErgebnis) {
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
  StationierungsfensterRegistrieren();
  Einstellungen().OptProtokollfenster = false;
  const double r0 = 4500000.000, h0 = 5600000.000;
  Kor().PunktAnhaengen("100", r0, h0 - 150, 0, "", Punktattribute{});
  Kor().PunktAnhaengen("200", r0, h0, 52.310, "", Punktattribute{});
  Kor().PunktAnhaengen("300", r0 + 300, h0, 55.120, "", Punktattribute{});
  Kor().PunktAnhaengen("400", r0 + 300, h0 + 150, 0, "", Punktattribute{});
  FormSymbolleisteFreigeben(true);
  Stapel().Stapeldateiname =
      (std::filesystem::path(QUORVANE_BILDORDNER) / "polygon-qt.sta").string();
  std::filesystem::remove(Stapel().Stapeldateiname);
  QCoreApplication::processEvents();

  auto* haupt = ui::find<QxarvoMDIForm>();
  ASSERT_NE(haupt, nullptr);
  ui::user::click(haupt->ImagePolygon);
  auto* f = ui::find<QxPolygonForm>();
  ASSERT_NE(f, nullptr);
  ui::user::click(f->PolygonOptionAbschluss);
  Eingeben(f->PolygonZugNr, "4711");
  Eingeben(f->PolygonAnfZielPnr, "100");
  Eingeben(f->PolygonAnfPnr, "200");
  Eingeben(f->PolygonAnfWi, "300");
  Eingeben(f->PolygonAnfStrecke, "100.02");
  for (const char* zelle : {"1", "200", "99.99", "5", "2", "200.002", "100.01", "", ""}) {
    ui::user::type(f->PolygonGitter, zelle);
    ui::user::key(f->PolygonGitter, ui::key::Return);
  }
  Eingeben(f->PolygonEndPnr, "300");
  Eingeben(f->PolygonEndWi, "99.998");
  Eingeben(f->PolygonEndZielPnr, "400");
  QCoreApplication::processEvents();

  QWidget* bild = Bild(*backend, *f);
  ASSERT_NE(bild, nullptr);
  EXPECT_TRUE(bild->isVisible());
  EXPECT_TRUE(bild->windowTitle().contains("Polygonzüge"));
  const auto messung = std::filesystem::path(QUORVANE_BILDORDNER) / "quorvane-polygon-messung.png";
  EXPECT_TRUE(bild->grab().save(QString::fromStdString(messung.string()))) << messung;

  ui::user::click(f->PolygonRechnen);
  QCoreApplication::processEvents();
  EXPECT_EQ(f->PolygonRechnen.caption(), "Messung anzeigen");
  EXPECT_EQ(f->PolygonBerechGitter.textMatrix(1, 0), "2");
  const auto ergebnis =
      std::filesystem::path(QUORVANE_BILDORDNER) / "quorvane-polygon-ergebnis.png";
  EXPECT_TRUE(bild->grab().save(QString::fromStdString(ergebnis.string()))) << ergebnis;

  ui::unloadAll();
  ui::installHeadless();
  backend.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace
