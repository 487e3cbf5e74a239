// "Vorwärtsschnitt" and "Rückwärtsschnitt" on Qt's offscreen platform: each
// opened from the tool bar of the real main window, a new point computed as
// a surveyor types it, the window as an MDI child, and a screenshot into the
// build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QWidget>
#include <filesystem>
#include <tuple>
#include <vector>

#include "QtHauptfensterHilfe.h"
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
#include "windows/stationing/QxRueckwaertsschnittForm.h"
#include "windows/stationing/QxVorwaertsschnittForm.h"
#include "windows/stationing/Stationierungsfenster.h"

namespace {

// Return follows even an empty text, so a field meant to stay blank is passed through like the
// others.
void Eingeben(ui::Control& feld, const char* text) {
  ui::user::type(feld, text);
  ui::user::key(feld, ui::key::Return);
}

// Each test calls Punkte first, then clicks its button on the inherited haupt_; the store must
// hold the points before any number is typed, because the tests enter numbers and never
// coordinates.
class SchnittFensterQt : public QtHauptfensterTest {
 protected:
  // The stationing windows registered and the job's points (number, Rechts,
  // Hoch, height).
  void Punkte(const std::vector<std::tuple<const char*, double, double, double>>& punkte) {
    StationierungsfensterRegistrieren();
    Einstellungen().OptProtokollfenster = false;
    for (const auto& [pnr, r, h, z] : punkte)
      Kor().PunktAnhaengen(pnr, r, h, z, "", Punktattribute{});
    FormSymbolleisteFreigeben(true);
    // Both tests use this one path, so a file left by an earlier test or run would still be there;
    // remove simply returns false when there is none.
    Stapel().Stapeldateiname =
        (std::filesystem::path(QUORVANE_BILDORDNER) / "schnitt-qt.sta").string();
    std::filesystem::remove(Stapel().Stapeldateiname);
    QCoreApplication::processEvents();
  }
};

// Both far points lie due Hoch of their stations and are read as 0, so the typed directions are
// bearings in gon. From 1000, 50 gon runs up to the right; from 2000, 100 m further right, 350 gon
// runs up to the left. They meet halfway, at Rechts 4500050, at a right angle of 100 gon.
TEST_F(SchnittFensterQt, Vorwaertsschnitt) {
  Punkte({{"1000", 4500000.000, 5600000.000, 52.310},
          {"1001", 4500000.000, 5601000.000, 0},
          {"2000", 4500100.000, 5600000.000, 52.510},
          {"2001", 4500100.000, 5601000.000, 0}});
  ui::user::click(haupt_->ImageVWS);
  auto* f = ui::find<QxVorwaertsschnittForm>();
  ASSERT_NE(f, nullptr);
  // The first pair fixes the element type for the braced ones after it, so all these fields must
  // share one control type.
  for (auto [feld, text] : {std::pair{&f->VorwStandPnr1, "1000"},
                            {&f->VorwFernPnr1, "1001"},
                            {&f->VorwRichtungFern1, "0"},
                            {&f->VorwRichtung1, "50"},
                            {&f->VorwVK1, "98.5"},
                            {&f->VorwStandPnr2, "2000"},
                            {&f->VorwFernPnr2, "2001"},
                            {&f->VorwRichtungFern2, "0"},
                            {&f->VorwRichtung2, "350"},
                            {&f->VorwVK2, ""}})
    Eingeben(*feld, text);
  ui::user::type(f->VorwNeuPnr, "3001");
  // Captions are compared as text, so the number of decimals counts too.
  EXPECT_EQ(f->VorwNeuRechts.caption(), "4500050.000");
  EXPECT_EQ(f->VorwTau.caption(), "100.0000");
  MdiBild(*f, "Vorwärtsschnitt", "quorvane-vorwaertsschnitt.png");
}

TEST_F(SchnittFensterQt, Rueckwaertsschnitt) {
  Punkte(
      {{"100", 4501000, 5602000, 0}, {"200", 4501600, 5602300, 0}, {"300", 4502100, 5601900, 0}});
  ui::user::click(haupt_->ImageRWS);
  auto* f = ui::find<QxRueckwaertsschnittForm>();
  ASSERT_NE(f, nullptr);
  // The method is chosen before the first entry, so all values are entered under it.
  ui::user::click(f->RueckwOptionCollins);
  // The directions run through the circle's zero: 347.6851 to 397.9435 is 50.2584 gon, and on to
  // 44.6991 is 46.7556 gon, not a negative angle.
  for (auto [feld, text] : {std::pair{&f->RueckPnr1, "100"},
                            {&f->RueckRichtung1, "347.6851"},
                            {&f->RueckPnr2, "200"},
                            {&f->RueckRichtung2, "397.9435"},
                            {&f->RueckPnr3, "300"},
                            {&f->RueckRichtung3, "44.6991"}})
    Eingeben(*feld, text);
  ui::user::type(f->RueckNeuPnr, "500");
  EXPECT_EQ(f->RueckNeuRechts.caption(), "4501450.006");
  EXPECT_EQ(f->RueckTau2.caption(), "24.5419");
  MdiBild(*f, "Rückwärtsschnitt", "quorvane-rueckwaertsschnitt.png");
}

}  // namespace
