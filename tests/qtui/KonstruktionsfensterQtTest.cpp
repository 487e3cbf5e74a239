// The four construction windows on Qt's offscreen platform: each opened from
// the real main window's menu, a construction typed and computed, the window
// as an MDI child, and a screenshot into the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QWidget>
#include <filesystem>
#include <functional>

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
#include "windows/intersections/QxIntbbForm.h"
#include "windows/intersections/QxIntblForm.h"
#include "windows/intersections/QxIntllForm.h"
#include "windows/intersections/QxKmittForm.h"
#include "windows/intersections/Schnittfenster.h"

namespace {

void Eingeben(ui::TextBox& feld, const char* text) {
  ui::user::type(feld, text);
  ui::user::key(feld, ui::key::Return);
}

// Opens the window through `befehl`, works it, and saves its picture.
template <class W>
void Bild(ui::Control& (*befehl)(QxarvoMDIForm&), const std::function<void(W&)>& arbeiten,
          const char* titel, const char* datei) {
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
  SchnittfensterRegistrieren();
  Einstellungen().OptProtokollfenster = false;
  for (auto [p, r, h] : {std::tuple{"1", 4500000.0, 5600000.0}, {"2", 4500000.0, 5600100.0},
                         {"3", 4499950.0, 5600050.0}, {"4", 4500050.0, 5600050.0},
                         {"5", 4500000.0, 5600010.0}})
    Kor().PunktAnhaengen(p, r, h, 0, "", Punktattribute{});
  FormSymbolleisteFreigeben(true);
  Stapel().Stapeldateiname =
      (std::filesystem::path(QUORVANE_BILDORDNER) / "schnitt-qt.sta").string();
  QCoreApplication::processEvents();

  auto* haupt = ui::find<QxarvoMDIForm>();
  ASSERT_NE(haupt, nullptr);
  ui::user::click(befehl(*haupt));
  auto* f = ui::find<W>();
  ASSERT_NE(f, nullptr);
  arbeiten(*f);
  QCoreApplication::processEvents();

  QWidget* w = backend->Fenster(*f);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  QWidget* bild = w;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) bild = sub;
  EXPECT_TRUE(bild->windowTitle().contains(titel));
  const auto pfad = std::filesystem::path(QUORVANE_BILDORDNER) / datei;
  EXPECT_TRUE(bild->grab().save(QString::fromStdString(pfad.string()))) << pfad;

  ui::unloadAll();
  ui::installHeadless();
  backend.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

TEST(KonstruktionsfensterQt, Geradenschnitt) {
  Bild<QxIntllForm>(
      [](QxarvoMDIForm& h) -> ui::Control& { return h.MenüKatasterIntll; },
      [](QxIntllForm& f) {
        Eingeben(f.IntllG1_AnfPnr, "1");
        Eingeben(f.IntllG1_EndPnr, "2");
        Eingeben(f.IntllG2_AnfPnr, "3");
        Eingeben(f.IntllG2_EndPnr, "4");
        EXPECT_EQ(f.Intll_NeuHoch.caption(), "5600050.000");
      },
      "Geradenschnitt", "quorvane-geradenschnitt.png");
}

TEST(KonstruktionsfensterQt, SchnittKreisGerade) {
  Bild<QxIntblForm>(
      [](QxarvoMDIForm& h) -> ui::Control& { return h.MenüKatasterIntbl; },
      [](QxIntblForm& f) {
        Eingeben(f.IntblK1_MittPnr, "1");
        Eingeben(f.IntblK1_Radius, "60");
        Eingeben(f.IntblG2_AnfPnr, "3");
        Eingeben(f.IntblG2_EndPnr, "4");
        EXPECT_EQ(f.Intbl_NeuRechts1.caption(), "4500033.166");
      },
      "Schnitt Kreis/Gerade", "quorvane-schnitt-kreis-gerade.png");
}

TEST(KonstruktionsfensterQt, Bogenschnitt) {
  Bild<QxIntbbForm>(
      [](QxarvoMDIForm& h) -> ui::Control& { return h.MenüKatasterIntbb; },
      [](QxIntbbForm& f) {
        Eingeben(f.IntbbK1_MittPnr, "1");
        Eingeben(f.IntbbK1_Radius, "60");
        Eingeben(f.IntbbK2_MittPnr, "2");
        Eingeben(f.IntbbK2_Radius, "60");
        EXPECT_EQ(f.IntbbTau.caption(), " 74.5718");
      },
      "Bogenschnitt", "quorvane-bogenschnitt.png");
}

TEST(KonstruktionsfensterQt, Kreismittelpunkt) {
  Bild<QxKmittForm>(
      [](QxarvoMDIForm& h) -> ui::Control& { return h.MenüKatasterK3p; },
      [](QxKmittForm& f) {
        Eingeben(f.Kmitt_Pnr1, "2");
        Eingeben(f.Kmitt_Pnr2, "4");
        Eingeben(f.Kmitt_Pnr3, "1");
        EXPECT_EQ(f.KmittR1.caption(), "50.000");
      },
      "Kreismittelpunkt", "quorvane-kreismittelpunkt.png");
}

}  // namespace
