// The computation windows of line and polar elements, measuring line and
// distance checks on Qt's offscreen platform: each opened through
// the main window, worked until its grid shows a row, and saved as a
// screenshot into the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "QtHauptfensterHilfe.h"
#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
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
#include "windows/elements/QxDisForm.h"
#include "windows/elements/QxLinelForm.h"
#include "windows/elements/QxOrthoForm.h"
#include "windows/elements/QxPolelForm.h"

namespace {

class RechenfensterQt : public QtHauptfensterTest {
 protected:
  void SetUp() override {
    StapelZustandZuruecksetzen();
    BefehlFensterZuruecksetzen();
    GrafikZuruecksetzen();
    QtHauptfensterTest::SetUp();
    ElementfensterRegistrieren();
    Einstellungen().OptProtokollfenster = false;
    // Gauss-Krüger coordinates, so the grids show values of full width.
    auto& kor = Kor();
    for (const auto& [p, r, h] : std::initializer_list<std::tuple<const char*, double, double>>{
             {"1", 4521000, 5611000},
             {"2", 4521000, 5611100},
             {"3", 4521030, 5611040},
             {"4", 4520980, 5611060}})
      kor.PunktAnhaengen(p, r, h, 0.0, "", Punktattribute{});
    KorSortieren();
    FormSymbolleisteFreigeben(true);
    // A recording file, so opening a window asks for none.
    Stapel().Stapeldateiname =
        (std::filesystem::path(QUORVANE_BILDORDNER) / "rechenfenster-qt.sta").string();
    std::filesystem::remove(Stapel().Stapeldateiname);
  }
  // Opens the window by its tool-bar button, works it, and saves it as an
  // MDI child with its frame.
  template <class W>
  void Aufnehmen(ui::Control& knopf, const char* datei, const std::function<void(W&)>& arbeit) {
    ui::user::click(knopf);
    W* w = ui::find<W>();
    ASSERT_NE(w, nullptr);
    arbeit(*w);
    MdiBild(*w, w->caption().c_str(), datei);
  }
  static void Tippen(ui::Control& c, const char* text) {
    ui::user::type(c, text);
    ui::user::key(c, 13);
  }
};

TEST_F(RechenfensterQt, Linienelemente) {
  Aufnehmen<QxLinelForm>(haupt_->ImageVR2440, "quorvane-linienelemente.png", [](QxLinelForm& f) {
    Tippen(f.LinelAnfPnr, "1");
    Tippen(f.LinelEndPnr, "2");
    Tippen(f.LinelAnlegemass, "2");
    Tippen(f.LinelEndmass, "102.02");
    ui::user::click(f.LinelEinzel);
    Tippen(f.LinelGitter, "3");
    Tippen(f.LinelGitter, "4");
    EXPECT_EQ(f.LinelZeilenAnzahl, 2);
  });
}

TEST_F(RechenfensterQt, Polarelemente) {
  Aufnehmen<QxPolelForm>(haupt_->ImageVR0840, "quorvane-polarelemente.png", [](QxPolelForm& f) {
    Tippen(f.PolelAnfPnr, "1");
    Tippen(f.PolelEndPnr, "2");
    Tippen(f.PolelAnschlußrichtung, "12.5");
    ui::user::click(f.PolelEinzel);
    Tippen(f.PolelGitter, "3");
    Tippen(f.PolelGitter, "4");
    EXPECT_EQ(f.PolelZeilenAnzahl, 2);
  });
}

TEST_F(RechenfensterQt, Messlinie) {
  Aufnehmen<QxOrthoForm>(haupt_->ImageVR2200, "quorvane-messlinie.png", [](QxOrthoForm& f) {
    Tippen(f.OrthoAnfPnr, "1");
    Tippen(f.OrthoEndPnr, "2");
    Tippen(f.OrthoAnlegemass, "");
    Tippen(f.OrthoEndmass, "");
    for (const char* t : {"101", "40", "5", ""}) Tippen(f.OrthoGitter, t);
    EXPECT_GE(KorIndex(Wert("101")), 0);
  });
}

TEST_F(RechenfensterQt, Entfernungskontrolle) {
  Aufnehmen<QxDisForm>(haupt_->ImageVR2210, "quorvane-entfernungskontrolle.png", [](QxDisForm& f) {
    for (const char* t : {"1", "2", "100.03", "3", "4", "63.2"}) Tippen(f.DisGitter, t);
    EXPECT_EQ(f.DisAnzahl, 2);
  });
}

}  // namespace
