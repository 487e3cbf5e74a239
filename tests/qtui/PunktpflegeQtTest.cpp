// The point-maintenance windows on Qt's offscreen platform: the coordinate
// editor as an MDI child with its grids, the single-point editor as a real
// modal dialog, the EDBS point window beside the editor; a screenshot of
// each into the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <string>

#include "QtHauptfensterHilfe.h"
#include "instruments/fenster/EDBSPunktForm.h"
#include "maintenance/ArvoKoordinatenEditor.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/Punktpflege.h"
#include "protokoll/Druckmodul.h"
#include "qtui/QtOberflaeche.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/Startmodul.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/Dienste.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace {

// Each test starts from the fresh main window of the base fixture with 40 stored points, opens the
// editor through Editor() and drives it by simulated clicks. A point's index in the store is its
// row in the editor grid, counted from 0: row 4 is point 1005. Changing the loop in SetUp
// therefore shifts the expected numbers and coordinates in the tests.
class PunktpflegeQt : public QtHauptfensterTest {
 protected:
  void SetUp() override {
    BefehlFensterZuruecksetzen();
    QtHauptfensterTest::SetUp();
    // Follows the base SetUp, which resets the program state and runs Main(); the points below are
    // added to that fresh state.
    PunktpflegeInstallieren();
    // A small job, as after reading a coordinate file.
    for (int k = 0; k < 40; ++k) {
      Punktattribute a;
      a.Punktstatus = 1;
      a.Aktualitaet = 12;
      a.Vermarkungsart = 210;
      a.Lagestatus = "120";
      a.Lagegenauigkeit = "2";
      // The steps 7.5 and 3.25 and the start values are exact in binary, so the coordinates can be
      // compared as text: k = 5 gives 4520100.125 + 37.5 = 4520137.625. Heights alternate between
      // 112.34 for every third point and 0.
      Kor().PunktAnhaengen(std::to_string(1001 + k), 4520100.125 + 7.5 * k, 5610200.5 + 3.25 * k,
                           k % 3 == 0 ? 112.34 : 0.0, std::to_string(k % 4), a);
    }
    FormFensterGeschlossen();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    // The base unloads the windows and releases the back end first, so this reset runs with no
    // window left.
    QtHauptfensterTest::TearDown();
    DienstZuruecksetzen();
  }
  QxarvoKoordinatenEditor& Editor() {
    ui::user::click(haupt_->MenüBearbeitenEditieren);
    QCoreApplication::processEvents();
    auto* f = ui::find<QxarvoKoordinatenEditor>();
    EXPECT_NE(f, nullptr);
    return *f;
  }
};

TEST_F(PunktpflegeQt, KoordinateneditorAlsMdiFenster) {
  auto& f = Editor();
  auto* sub = qobject_cast<QMdiSubWindow*>(backend_->Fenster(f));
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->isVisible());
  EXPECT_EQ(sub->windowTitle(), "Quorvane Koordinateneditor");
  auto* gitter = qobject_cast<QTableView*>(backend_->Widget(f.EditorGitter));
  ASSERT_NE(gitter, nullptr);
  // One row more than the 40 points.
  EXPECT_EQ(gitter->model()->rowCount(), 41);
  EXPECT_EQ(gitter->model()->index(5, 1).data().toString(), "1006");
  EXPECT_EQ(gitter->model()->index(5, 2).data().toString(), "4520137.625");
  auto* kopf = qobject_cast<QTableView*>(backend_->Widget(f.EditorUebGitter));
  ASSERT_NE(kopf, nullptr);
  Speichern(fenster_, "quorvane-koordinateneditor.png");
}

TEST_F(PunktpflegeQt, PunkteditorAlsModalerDialog) {
  auto& f = Editor();
  QString titel, nummer;
  // Must exist before the double-click: that call returns only when the modal dialog has closed,
  // so the dialog is inspected and cancelled from the timer meanwhile. The results go into locals
  // declared earlier, which outlive the step.
  Sobald warten("Koordinateneditor", [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<QDialog*>(w);
      if (!d || !d->isVisible()) continue;
      titel = d->windowTitle();
      for (auto* e : d->findChildren<QLineEdit*>())
        if (e->text() == "1003") nummer = e->text();
      Speichern(d, "quorvane-punkteditor.png");
      for (auto* b : d->findChildren<QPushButton*>())
        if (b->text() == "- Abbruch -") b->click();
      return true;
    }
    // No visible dialog yet: the step is tried again at the next tick.
    return false;
  });
  ui::user::dblClickCell(f.EditorGitter, 2, 2);
  // The trailing blank belongs to the expected title; the MDI editor's title has none.
  EXPECT_EQ(titel, "Quorvane Koordinateneditor ");
  EXPECT_EQ(nummer, "1003");
  EXPECT_TRUE(Einzelpunkt().EingabeAbbruch);
  EXPECT_EQ(ui::find<QxarvoPunktEditor>(), nullptr);
}

TEST_F(PunktpflegeQt, EdbsPunktNebenDemEditor) {
  // Set before the editor opens; with this value the click on a row brings up the EDBS point
  // window.
  Kor().KorDateityp = 1;
  auto& f = Editor();
  ui::user::clickCell(f.EditorGitter, 4, 1);
  QCoreApplication::processEvents();
  auto* edbs = ui::find<QxEDBSPunktForm>();
  ASSERT_NE(edbs, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(backend_->Fenster(*edbs));
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->isVisible());
  EXPECT_EQ(sub->windowTitle(), "Quorvane EDBS- Punkt");
  auto* gitter = qobject_cast<QTableView*>(backend_->Widget(edbs->EDBSFlexgitter));
  ASSERT_NE(gitter, nullptr);
  // The number is padded to nine characters, here five blanks before "1005".
  EXPECT_EQ(edbs->EDBSFlexgitter.textMatrix(0, 1), "     1005");
  Speichern(sub, "quorvane-edbspunkt.png");
}

// Attributes typed in the EDBS point window and not saved: choosing another
// row in the editor asks in a German message box with its text whole and
// "Ja", "Nein" and "Abbrechen"; "Abbrechen" keeps the edit and the editor
// on the point's row.
TEST_F(PunktpflegeQt, EdbsFragtVorDemVerlassen) {
  Kor().KorDateityp = 1;
  auto& f = Editor();
  ui::user::clickCell(f.EditorGitter, 4, 1);
  auto* edbs = ui::find<QxEDBSPunktForm>();
  ASSERT_NE(edbs, nullptr);
  // Clicked into with the mouse, the cell's "1" is drawn selected; the
  // first key types over it.
  ui::Grid& g = edbs->EDBSFlexgitter;
  auto* view = qobject_cast<QTableView*>(backend_->Widget(g));
  ASSERT_NE(view, nullptr);
  QCoreApplication::processEvents();
  // The model leaves out a fixed row and a fixed column, so grid cell (5, 1) becomes model cell
  // (4, 0) when the grid has one of each.
  const QModelIndex zelle = view->model()->index(5 - std::min(g.fixedRows(), 1),
                                                 1 - std::min(g.fixedCols(), 1));
  ASSERT_EQ(view->model()->data(zelle).toString(), "1");
  // Mouse events of an item view go to its viewport, and visualRect is in viewport coordinates.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(zelle).center());
  QCoreApplication::processEvents();
  ASSERT_EQ(g.row(), 5);
  ASSERT_EQ(g.col(), 1);
  EXPECT_TRUE(g.textSelected());
  EXPECT_EQ(view->currentIndex(), zelle);
  EXPECT_TRUE(view->selectionModel()->isSelected(zelle));
  Speichern(backend_->Fenster(*edbs), "quorvane-edbs-zelle-geklickt.png");
  ui::user::type(g, "3");
  QCoreApplication::processEvents();
  Frage frage;
  // Set up before the click on row 6, which waits in the message box until "Abbrechen" is clicked.
  Sobald warten("Jetzt speichern ?",
                Beantworten(frage, "quorvane-frage-edbs-attribute.png", "Abbrechen"));
  ui::user::clickCell(f.EditorGitter, 6, 1);
  EXPECT_EQ(frage.text.toStdString(),
            "Die geänderten Attribute von Punkt 1005 sind noch nicht gespeichert.\n\nJetzt "
            "speichern ?");
  // Beantworten sorts the captions, and "&" comes before the letters, so the order does not depend
  // on the box's layout.
  EXPECT_EQ(frage.knoepfe, (QStringList{"&Ja", "&Nein", "Abbrechen"}));
  EXPECT_EQ(f.EditorGitter.row(), 4);
  // The "1" clicked into was selected and typed over.
  EXPECT_EQ(edbs->EDBSFlexgitter.textMatrix(5, 1), "3");
  // The typed "3" is only in the grid; the stored point at index 4 keeps the status from SetUp.
  EXPECT_EQ(Kor().KorAttribute(4).Punktstatus, 1);
  QCoreApplication::processEvents();
  Speichern(fenster_, "quorvane-edbs-bearbeitet.png");
  ui::user::click(edbs->EDBSZurück);
}

}  // namespace
