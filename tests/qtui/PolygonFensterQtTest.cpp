// "Polygonzüge" on Qt's offscreen platform: opened from the tool bar of the
// real main window with both directions, two new points typed, the
// measurement view and the result view each saved as a screenshot into the
// build folder.
#include <gtest/gtest.h>

#include <QMdiSubWindow>

#include "QtHauptfensterHilfe.h"
#include "batch/Stapelmodul.h"
#include "store/Koordinatenmodul.h"
#include "ui/User.h"
#include "windows/stationing/QxPolygonForm.h"
#include "windows/stationing/Stationierungsfenster.h"

namespace {

// Takes any control, so the number, angle and distance fields share it. The grid is typed in a
// loop of its own below.
void Eingeben(ui::Control& c, const char* text) {
  ui::user::type(c, text);
  ui::user::key(c, ui::key::Return);
}

TEST_F(QtHauptfensterTest, PolygonzugMessungUndErgebnis) {
  StapelZustandZuruecksetzen();
  StationierungsfensterRegistrieren();
  Einstellungen().OptProtokollfenster = false;
  const double r0 = 4500000.000, h0 = 5600000.000;
  // The traverse runs 300 m east from 200 to 300. Point 100 lies due south of its start and 400
  // due north of its end; they serve as the targets for the two connecting directions.
  Kor().PunktAnhaengen("100", r0, h0 - 150, 0, "", Punktattribute{});
  Kor().PunktAnhaengen("200", r0, h0, 52.310, "", Punktattribute{});
  Kor().PunktAnhaengen("300", r0 + 300, h0, 55.120, "", Punktattribute{});
  Kor().PunktAnhaengen("400", r0 + 300, h0 + 150, 0, "", Punktattribute{});
  FormSymbolleisteFreigeben(true);
  Stapel().Stapeldateiname =
      (std::filesystem::path(QUORVANE_BILDORDNER) / "polygon-qt.sta").string();
  std::filesystem::remove(Stapel().Stapeldateiname);
  QCoreApplication::processEvents();

  ui::user::click(haupt_->ImagePolygon);
  auto* f = ui::find<QxPolygonForm>();
  ASSERT_NE(f, nullptr);
  // Clicked before the typing, since the end angle and end target are entered further down.
  ui::user::click(f->PolygonOptionAbschluss);
  Eingeben(f->PolygonZugNr, "4711");
  Eingeben(f->PolygonAnfZielPnr, "100");
  Eingeben(f->PolygonAnfPnr, "200");
  // The bearing from 200 to 100 is 200 gon; plus 300 it becomes 500, that is 100 gon, due east.
  Eingeben(f->PolygonAnfWi, "300");
  Eingeben(f->PolygonAnfStrecke, "100.02");
  // Four cells for each new point: number, angle, distance and one more. The last empty text falls
  // on the number cell of a third row and adds no point. The distances 100.02 + 99.99 + 100.01
  // make 300.02, 2 cm more than the 300 m between the fixed points.
  for (const char* zelle : {"1", "200", "99.99", "5", "2", "200.002", "100.01", "", ""}) {
    ui::user::type(f->PolygonGitter, zelle);
    ui::user::key(f->PolygonGitter, ui::key::Return);
  }
  Eingeben(f->PolygonEndPnr, "300");
  // Cancels the 0.002 gon of point 2, so the angles lead exactly to bearing 0 from 300 to 400.
  Eingeben(f->PolygonEndWi, "99.998");
  Eingeben(f->PolygonEndZielPnr, "400");
  // Taken before the click below, which switches the window to the result.
  MdiBild(*f, "Polygonzüge", "quorvane-polygon-messung.png");

  ui::user::click(f->PolygonRechnen);
  QCoreApplication::processEvents();
  // The button now offers the way back to the measurement, which shows that the view has changed.
  EXPECT_EQ(f->PolygonRechnen.caption(), "Messung anzeigen");
  // The second result row belongs to the second new point.
  EXPECT_EQ(f->PolygonBerechGitter.textMatrix(1, 0), "2");
  MdiBild(*f, "Polygonzüge", "quorvane-polygon-ergebnis.png");
}

}  // namespace
