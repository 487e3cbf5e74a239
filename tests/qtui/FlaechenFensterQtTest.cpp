// "Flächenberechnung" and "Ausgleichender Kreis" on Qt's offscreen platform:
// each opened from the real main window, a boundary with an arc closed and a
// circle fitted through four points, each saved as a screenshot into the
// build folder.
#include <gtest/gtest.h>

#include <QMdiSubWindow>

#include "QtHauptfensterHilfe.h"
#include "batch/Stapelmodul.h"
#include "shell/commands/Befehlstabelle.h"
#include "store/Koordinatenmodul.h"
#include "ui/User.h"
#include "windows/area/Areafenster.h"
#include "windows/area/QxAreaForm.h"
#include "windows/area/QxAusgleichForm.h"

namespace {

// Return is sent even when the text is empty, which is how the boundary test passes over a
// measured distance it does not supply.
void Eingeben(ui::Control& c, const char* text) {
  ui::user::type(c, text);
  ui::user::key(c, ui::key::Return);
}

class FlaechenFensterQt : public QtHauptfensterTest {
 protected:
  void SetUp() override {
    // The base class goes first because the tests click on haupt_, which comes from it.
    QtHauptfensterTest::SetUp();
    StapelZustandZuruecksetzen();
    AreafensterRegistrieren();
    Einstellungen().OptProtokollfenster = false;
    // GrenzeMitBogen expects text in Area_GKRedfläche, so the reduction is switched on here.
    Einstellungen().OptGKReduktion = true;
    const double r0 = 4512000.000, h0 = 5600000.000;
    // 101 to 104 are the corners of a rectangle 40 wide and 30 high, so its straight-sided area
    // would be 1200.
    Kor().PunktAnhaengen("101", r0, h0, 52.310, "3", Punktattribute{});
    Kor().PunktAnhaengen("102", r0, h0 + 30, 0, "", Punktattribute{});
    Kor().PunktAnhaengen("103", r0 + 40, h0 + 30, 0, "", Punktattribute{});
    Kor().PunktAnhaengen("104", r0 + 40, h0, 53.100, "", Punktattribute{});
    // 21 to 24 lie roughly 10 from (r0, h0), at 10.00, 10.01, 9.98 and about 10.006, so no circle
    // about that point meets all four exactly.
    Kor().PunktAnhaengen("21", r0, h0 + 10, 0, "", Punktattribute{});
    Kor().PunktAnhaengen("22", r0 + 10.01, h0, 0, "", Punktattribute{});
    Kor().PunktAnhaengen("23", r0, h0 - 9.98, 0, "", Punktattribute{});
    Kor().PunktAnhaengen("24", r0 - 7.08, h0 + 7.07, 0, "", Punktattribute{});
    FormSymbolleisteFreigeben(true);
    Stapel().Stapeldateiname =
        (std::filesystem::path(QUORVANE_BILDORDNER) / "flaeche-qt.sta").string();
    // Removes the batch file a previous run may have left; a file that does not exist is no error
    // here.
    std::filesystem::remove(Stapel().Stapeldateiname);
    QCoreApplication::processEvents();
  }
};

TEST_F(FlaechenFensterQt, GrenzeMitBogen) {
  ui::user::click(haupt_->ImageVR6500);
  auto* f = ui::find<QxAreaForm>();
  ASSERT_NE(f, nullptr);
  Eingeben(f->Area_AnfPnr, "101");
  Eingeben(f->Area_AktPnr, "102");
  // The coordinates give 30.00 from 101 to 102, so the measured value differs by 0.02.
  Eingeben(f->Area_SGemessen, "30.02");
  // An arc needs a chord no longer than its diameter; 50 is enough for either side meeting at 102,
  // 30 or 40 long.
  Eingeben(f->Area_Radius, "25");
  Eingeben(f->Area_AktPnr, "103");
  Eingeben(f->Area_SGemessen, "");
  Eingeben(f->Area_AktPnr, "104");
  Eingeben(f->Area_SGemessen, "");
  // Entering the first point again closes the boundary, after which the prompt is back at the
  // starting point.
  Eingeben(f->Area_AktPnr, "101");
  EXPECT_EQ(f->AreaTextZähler.caption(), "Anf.Pkt.");
  EXPECT_FALSE(f->Area_Fläche.text().empty());
  EXPECT_FALSE(f->Area_GKRedfläche.text().empty());
  MdiBild(*f, "Flächenberechnung", "quorvane-flaeche.png");
}

TEST_F(FlaechenFensterQt, AusgleichenderKreis) {
  ui::user::click(haupt_->MenüKatasterAusglKreis);
  auto* f = ui::find<QxAusgleichForm>();
  ASSERT_NE(f, nullptr);
  // Three points already fix a circle; the fourth makes it an adjustment.
  for (const char* p : {"21", "22", "23", "24"}) Eingeben(f->AusgleichGitter, p);
  EXPECT_TRUE(f->AusgleichNeupErz.enabled());
  EXPECT_FALSE(f->AusgleichRadius.text().empty());
  MdiBild(*f, "Ausgleichender Kreis", "quorvane-ausgleich-kreis.png");
}

}  // namespace
