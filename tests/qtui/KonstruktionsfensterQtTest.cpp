// The four construction windows on Qt's offscreen platform: each opened from
// the real main window's menu, a construction typed and computed, the window
// as an MDI child, and a screenshot into the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QWidget>
#include <filesystem>
#include <tuple>

#include "QtHauptfensterHilfe.h"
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
#include "windows/intersections/QxIntbbForm.h"
#include "windows/intersections/QxIntblForm.h"
#include "windows/intersections/QxIntllForm.h"
#include "windows/intersections/QxKmittForm.h"
#include "windows/intersections/Schnittfenster.h"

namespace {

// Types a text and confirms it with Return. The tests below press no compute button: they read the
// result straight after the last Return, so the order of these calls is the order in which the
// construction gets its data.
void Eingeben(ui::TextBox& feld, const char* text) {
  ui::user::type(feld, text);
  ui::user::key(feld, ui::key::Return);
}

class KonstruktionsfensterQt : public QtHauptfensterTest {
 protected:
  void SetUp() override {
    // The base goes first because it provides the main window, haupt_, whose menu the tests click.
    QtHauptfensterTest::SetUp();
    SchnittfensterRegistrieren();
    Einstellungen().OptProtokollfenster = false;
    // Points 1 to 4 form a cross around 4500000 / 5600050, each 50 m from that centre, so the
    // expected results can be worked out by hand. The tuples must have one common type for the
    // list to deduce: an integer literal among the doubles would not compile.
    for (auto [p, r, h] : {std::tuple{"1", 4500000.0, 5600000.0},
                           {"2", 4500000.0, 5600100.0},
                           {"3", 4499950.0, 5600050.0},
                           {"4", 4500050.0, 5600050.0},
                           {"5", 4500000.0, 5600010.0}})
      Kor().PunktAnhaengen(p, r, h, 0, "", Punktattribute{});
    FormSymbolleisteFreigeben(true);
    Stapel().Stapeldateiname =
        (std::filesystem::path(QUORVANE_BILDORDNER) / "schnitt-qt.sta").string();
    QCoreApplication::processEvents();
  }
  // The window the menu entry opens.
  template <class W>
  W* Oeffnen(ui::Control& befehl) {
    ui::user::click(befehl);
    W* f = ui::find<W>();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this method returns a
    // pointer. A null can therefore come back, and the caller has to stop on it.
    EXPECT_NE(f, nullptr);
    return f;
  }
};

TEST_F(KonstruktionsfensterQt, Geradenschnitt) {
  auto* f = Oeffnen<QxIntllForm>(haupt_->MenüKatasterIntll);
  ASSERT_NE(f, nullptr);
  Eingeben(f->IntllG1_AnfPnr, "1");
  Eingeben(f->IntllG1_EndPnr, "2");
  Eingeben(f->IntllG2_AnfPnr, "3");
  Eingeben(f->IntllG2_EndPnr, "4");
  EXPECT_EQ(f->Intll_NeuHoch.caption(), "5600050.000");
  MdiBild(*f, "Geradenschnitt", "quorvane-geradenschnitt.png");
}

TEST_F(KonstruktionsfensterQt, SchnittKreisGerade) {
  auto* f = Oeffnen<QxIntblForm>(haupt_->MenüKatasterIntbl);
  ASSERT_NE(f, nullptr);
  Eingeben(f->IntblK1_MittPnr, "1");
  Eingeben(f->IntblK1_Radius, "60");
  Eingeben(f->IntblG2_AnfPnr, "3");
  Eingeben(f->IntblG2_EndPnr, "4");
  // The line passes 50 m north of the centre, so half the chord is sqrt(60² - 50²) = 33.166. The
  // first solution is the eastern one, 4500000 + 33.166.
  EXPECT_EQ(f->Intbl_NeuRechts1.caption(), "4500033.166");
  MdiBild(*f, "Schnitt Kreis/Gerade", "quorvane-schnitt-kreis-gerade.png");
}

TEST_F(KonstruktionsfensterQt, Bogenschnitt) {
  auto* f = Oeffnen<QxIntbbForm>(haupt_->MenüKatasterIntbb);
  ASSERT_NE(f, nullptr);
  Eingeben(f->IntbbK1_MittPnr, "1");
  Eingeben(f->IntbbK1_Radius, "60");
  Eingeben(f->IntbbK2_MittPnr, "2");
  Eingeben(f->IntbbK2_Radius, "60");
  // The centres lie 100 m apart with radii of 60: arccos(50 / 60) = 37.2859 gon, and twice that is
  // 74.5718. The leading blank belongs to the caption.
  EXPECT_EQ(f->IntbbTau.caption(), " 74.5718");
  MdiBild(*f, "Bogenschnitt", "quorvane-bogenschnitt.png");
}

TEST_F(KonstruktionsfensterQt, Kreismittelpunkt) {
  auto* f = Oeffnen<QxKmittForm>(haupt_->MenüKatasterK3p);
  ASSERT_NE(f, nullptr);
  Eingeben(f->Kmitt_Pnr1, "2");
  Eingeben(f->Kmitt_Pnr2, "4");
  Eingeben(f->Kmitt_Pnr3, "1");
  // Points 2 and 1 are 100 m apart and point 4 sees them at a right angle, so they span a diameter
  // and the radius is 50.
  EXPECT_EQ(f->KmittR1.caption(), "50.000");
  MdiBild(*f, "Kreismittelpunkt", "quorvane-kreismittelpunkt.png");
}

}  // namespace
