// "Freie Stationierung" and the averaging window on Qt's offscreen platform:
// opened from the menu of the real main window, three connection rows
// typed and the station computed; the averaging window shown modally over
// it; screenshots into the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <filesystem>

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
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/QxMMittForm.h"
#include "windows/stationing/Stationierungsfenster.h"

namespace {

void Zelle(ui::Grid& g, const char* text) {
  ui::user::type(g, text);
  ui::user::key(g, ui::key::Return);
}

class FStatFensterQt : public QtHauptfensterTest {
 protected:
  // The window opened from the menu, station 100 typed with three
  // connection rows in Gauss-Krüger coordinates and computed (Helmert).
  QxFStatForm* StationGerechnet() {
    StationierungsfensterRegistrieren();
    Einstellungen().OptProtokollfenster = false;
    Kor().PunktAnhaengen("11", 4500000.000, 5600100.000, 52.310, "", Punktattribute{});
    Kor().PunktAnhaengen("12", 4500100.000, 5600000.000, 52.120, "", Punktattribute{});
    Kor().PunktAnhaengen("13", 4500000.000, 5599900.000, 0, "", Punktattribute{});
    FormSymbolleisteFreigeben(true);
    Stapel().Stapeldateiname =
        (std::filesystem::path(QUORVANE_BILDORDNER) / "fstat-qt.sta").string();
    std::filesystem::remove(Stapel().Stapeldateiname);
    QCoreApplication::processEvents();

    ui::user::click(haupt_->MenüKatasterFStat);
    auto* f = ui::find<QxFStatForm>();
    if (!f) return nullptr;
    ui::user::type(f->FstatStandPnr, "100");
    ui::user::key(f->FstatStandPnr, ui::key::Return);
    ui::user::key(f->FStatStandSym, ui::key::Return);
    ui::user::type(f->FStatInstrumentenHöhe, "1.5");
    ui::user::key(f->FStatInstrumentenHöhe, ui::key::Return);
    ui::user::type(f->FStatReflektorHöhe, "1.3");
    ui::user::key(f->FStatReflektorHöhe, ui::key::Return);
    for (const char* zelle : {"11", "375", "100", "100", "", "12", "75", "100", "100.02", "", "13",
                              "175", "100", "100", ""})
      Zelle(f->FStatGitter, zelle);
    ui::user::click(f->FstatBerechnen(0));
    QCoreApplication::processEvents();
    return f;
  }
};

TEST_F(FStatFensterQt, StationGerechnetUndMittelung) {
  auto* f = StationGerechnet();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->FStatAbwGitter.visible());
  // The defaults an instrument sent, in their displays below the grid.
  f->TheoAnzeigeSymbolcode("23");
  f->TheoAnzeigeReflektorhoehe("1.565");
  f->TheoAnzeigeLinienverbindung("(keine)");

  MdiBild(*f, "Freie Stationierung", "quorvane-freiestationierung.png");

  // The averaging window with two observations of one point.
  Mittelungsliste& l = Liste();
  l.ListePnr[0] = "201";
  l.ListeHz[0] = 399.9;
  l.ListeV[0] = 100;
  l.ListeSD[0] = 10.002;
  l.ListePnr[1] = "201";
  l.ListeHz[1] = 0.1;
  l.ListeV[1] = 300;
  l.ListeSD[1] = 9.998;
  l.ListeAnzahl = 2;
  bool gesehen = false;
  Sobald warten("Mittelung", [&] {
    auto* m = ui::find<QxMMittForm>();
    QWidget* mw = m ? backend_->Fenster(*m) : nullptr;
    if (!mw || !mw->isVisible()) return false;
    QCoreApplication::processEvents();
    const auto mdatei = std::filesystem::path(QUORVANE_BILDORDNER) / "quorvane-mittelung.png";
    gesehen = mw->window()->grab().save(QString::fromStdString(mdatei.string()));
    ui::user::click(m->MMittMitteln(0));
    return true;
  });
  ui::load<QxMMittForm>()->showModal();
  EXPECT_TRUE(gesehen);
  EXPECT_EQ(l.ListeAnzahl, 1);
}

// "Neuer Stp." with a computed polar point not yet taken over asks before it
// drops it: the question in German with "Ja", "Nein" and "Abbrechen", its
// text whole; "Abbrechen" keeps the row.
TEST_F(FStatFensterQt, NeuerStandpunktFragt) {
  auto* f = StationGerechnet();
  ASSERT_NE(f, nullptr);
  ui::user::click(f->FstatBerechnen(2));
  ASSERT_TRUE(f->FStatPolarGitter.visible());
  for (const char* zelle : {"201", "75", "100", "10", ""}) Zelle(f->FStatPolarGitter, zelle);
  QStringList knoepfe;
  QString text;
  Sobald warten("Neuer Stp.", [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return false;
    Speichern(box, "quorvane-frage-neuer-standpunkt.png");
    text = box->text();
    QAbstractButton* abbrechen = nullptr;
    for (QAbstractButton* b : box->buttons()) {
      knoepfe << b->text();
      if (b->text() == "Abbrechen") abbrechen = b;
    }
    if (abbrechen) abbrechen->click();
    return true;
  });
  ui::user::click(f->FstatNeu);
  EXPECT_TRUE(text.contains(QString::fromUtf8("Jetzt übernehmen ?"))) << text.toStdString();
  knoepfe.sort();
  EXPECT_EQ(knoepfe, (QStringList{"&Ja", "&Nein", "Abbrechen"}));
  EXPECT_EQ(f->FStatPolarGitter.textMatrix(1, 0), "201");
}

// "Neue Linie" with the string line's measured point shown and not taken
// over asks before it gives the point up: the question in German with its
// text whole and "Ja", "Nein" and "Abbrechen"; "Abbrechen" keeps the frame
// as it is and stores nothing.
TEST_F(FStatFensterQt, NeueLinieFragtNachDemGemessenenPunkt) {
  auto* f = StationGerechnet();
  ASSERT_NE(f, nullptr);
  Kor().PunktAnhaengen("20", 4500010.000, 5599990.000, 0, "", Punktattribute{});
  Kor().PunktAnhaengen("21", 4500010.000, 5600030.000, 0, "", Punktattribute{});
  ui::user::click(f->FstatBerechnen(2));
  ui::user::click(f->FstatBerechnen(0));
  ASSERT_TRUE(f->FStatSchnurRahmen.visible());
  for (auto [feld, text] :
       {std::pair{&f->FStatSchnurLiniePnr(0), "20"}, {&f->FStatSchnurLiniePnr(1), "21"},
        {&f->FStatSchnurPnr, "301"}, {&f->FStatSchnurHz, "75"}, {&f->FStatSchnurVk, "100"},
        {&f->FStatSchnursD, "12"}, {&f->FStatSchnurSy, "7"}}) {
    ui::user::type(*feld, text);
    ui::user::key(*feld, ui::key::Return);
  }
  QCoreApplication::processEvents();
  Frage frage;
  Sobald warten("Neue Linie", Beantworten(frage, "quorvane-frage-schnurpunkt.png", "Abbrechen"));
  ui::user::click(f->FStatSchnurNeueLinie);
  EXPECT_EQ(frage.text.toStdString(),
            "Der gemessene Punkt 301 ist noch nicht übernommen.\n\nJetzt übernehmen ?");
  EXPECT_EQ(frage.knoepfe, (QStringList{"&Ja", "&Nein", "Abbrechen"}));
  EXPECT_EQ(f->FStatSchnurPnr.text(), "301");
  EXPECT_EQ(f->FStatSchnurLiniePnr(0).text(), "20");
  EXPECT_LT(KorIndex(Wert("301")), 0);
  MdiBild(*f, "Freie Stationierung: Polare Punkte", "quorvane-schnurgeruest.png");
}

// The default reflector height the window writes into "Refl.h." is shown
// selected; typed over with Qt's own keys it is replaced, not appended to
// ("2.000", never "1.3002.000"), and Enter takes 2.000 for the point.
// Screenshots: the default shown, then the typed value.
TEST_F(FStatFensterQt, VorgabeMitQtTastenUeberschrieben) {
  auto* f = StationGerechnet();
  ASSERT_NE(f, nullptr);
  ui::user::click(f->FstatBerechnen(2));
  ui::Grid& g = f->FStatPolarGitter;
  ASSERT_TRUE(g.visible());
  for (const char* zelle : {"201", "75", "100", "10"}) Zelle(g, zelle);
  ASSERT_EQ(g.col(), 7);
  ASSERT_EQ(g.text(), "1.300");
  ASSERT_TRUE(g.textSelected());
  auto* view = qobject_cast<QTableView*>(backend_->Widget(g));
  ASSERT_NE(view, nullptr);
  QCoreApplication::processEvents();
  MdiBild(*f, "Freie Stationierung", "quorvane-fstat-vorgabe.png");
  // A message box on the way (a text refused) is answered and named below.
  QString meldung;
  QTimer waechter;
  QObject::connect(&waechter, &QTimer::timeout, [&meldung] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->buttons().isEmpty()) return;
    meldung = box->text();
    box->buttons().first()->click();
  });
  waechter.start(20);
  view->setFocus();
  QTest::keyClicks(view, "2.000");
  QCoreApplication::processEvents();
  EXPECT_EQ(g.text(), "2.000");
  EXPECT_EQ(view->model()->data(view->currentIndex()).toString().toStdString(), "2.000");
  MdiBild(*f, "Freie Stationierung", "quorvane-fstat-vorgabe-getippt.png");
  QTest::keyClick(view, Qt::Key_Return);
  QCoreApplication::processEvents();
  waechter.stop();
  EXPECT_TRUE(meldung.isEmpty()) << meldung.toStdString();
  EXPECT_EQ(f->FstatPolarReflh[0], 2.0);
  EXPECT_EQ(g.col(), 8);
}

}  // namespace
