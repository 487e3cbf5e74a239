// "Helmert- / Affintransformation" on Qt's offscreen platform: opened from
// the tool bar of the real main window with a Paßpunktdatei, the control-point
// grid and, after "Berechnen", the result grid, each saved as a screenshot
// into the build folder.
#include <gtest/gtest.h>

#include <QMdiSubWindow>
#include <filesystem>

#include "QtHauptfensterHilfe.h"
#include "batch/Stapelmodul.h"
#include "shell/Dialog.h"
#include "shell/commands/Befehlstabelle.h"
#include "store/DateiDienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Textdatei.h"
#include "ui/User.h"
#include "windows/transformation/QxHelmertForm.h"
#include "windows/transformation/Transformationsfenster.h"

namespace {

namespace fs = std::filesystem;

// Runs a transformation through the window as a user would: the tool-bar button opens it with a
// control-point file already chosen, one point is switched off, and the start button fills the
// result grid. The old coordinates come from the shared point store and the new ones from the
// file, matched by point number. Both therefore have to be in place before the button is clicked,
// as does the registration of the transformation windows.
TEST_F(QtHauptfensterTest, HelmertPasspunkteUndErgebnis) {
  StapelZustandZuruecksetzen();
  BefehlFensterZuruecksetzen();
  TransformationsfensterRegistrieren();
  Einstellungen().OptProtokollfenster = false;
  const double alt[][2] = {{4500000, 5600000},
                           {4500100, 5600000},
                           {4500100, 5600100},
                           {4500000, 5600100},
                           {4500050, 5600150}};
  for (int i = 0; i < 5; ++i)
    Kor().PunktAnhaengen(std::to_string(101 + i), alt[i][0], alt[i][1], 0, "", Punktattribute{});
  FormSymbolleisteFreigeben(true);
  const fs::path ordner = fs::path(QUORVANE_BILDORDNER);
  Stapel().Stapeldateiname = (ordner / "helmert-qt.sta").string();
  fs::remove(Stapel().Stapeldateiname);
  // The new system is the old one turned clockwise by a quarter: 103, at (100, 100) from the old
  // corner, lands at (100, 0). Points 102 and 104 are off by 0.020 and 0.010, so the fit is not
  // exact.
  ASSERT_TRUE(
      DateiZurWahl(ordner / "helmert-qt-neu.kor",
                   {"101 3500000.000 5700100.000 0.000", "102 3500000.020 5700000.000 0.000",
                    "103 3500100.000 5700000.000 0.000", "104 3500100.000 5700100.010 0.000"}));
  QCoreApplication::processEvents();

  ui::user::click(haupt_->ImageHelmert);
  QCoreApplication::processEvents();
  auto* f = ui::find<QxHelmertForm>();
  ASSERT_NE(f, nullptr);
  // Five points are stored but the file has no 105, which leaves four pairs.
  EXPECT_EQ(f->HelmertGitterAnzahl, 4);
  ui::user::clickCell(f->HelmertPasspunktgitter, 3, 0);  // 103 off
  MdiBild(*f, "Helmert", "quorvane-helmert.png");

  ui::user::click(f->HelmertHelmertStart);
  QCoreApplication::processEvents();
  EXPECT_EQ(f->HelmertHelmertStart.caption(), "Starten");
  // The point number is right-aligned to eight characters.
  EXPECT_EQ(f->HelmertKoordinatengitter.textMatrix(11, 0), "     101");
  MdiBild(*f, "Helmert", "quorvane-helmert-ergebnis.png");
  DateidialogDienstSetzen({});
}

}  // namespace
