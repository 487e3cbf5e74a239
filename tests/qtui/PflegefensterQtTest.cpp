// The windows for deleting, selecting and bounding points (and the other
// maintenance windows of this family) on Qt's offscreen platform: each is
// opened as the surveyor opens it and a screenshot goes into the build
// folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <string>

#include "QtHauptfensterHilfe.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxBerichForm.h"
#include "maintenance/QxDMittForm.h"
#include "maintenance/QxDreiDForm.h"
#include "maintenance/QxPLoeschForm.h"
#include "maintenance/QxPMittForm.h"
#include "maintenance/QxPSelectForm.h"
#include "maintenance/QxPunktbereichForm.h"
#include "shell/Dialog.h"
#include "shell/Punktselektion.h"
#include "shell/commands/Befehlstabelle.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace {

class PflegefensterQt : public QtHauptfensterTest {
 protected:
  void SetUp() override {
    BefehlFensterZuruecksetzen();
    QtHauptfensterTest::SetUp();
    PunktpflegeInstallieren();
    for (int k = 0; k < 12; ++k)
      Kor().PunktAnhaengen(std::to_string(1001 + k), 4520100.125 + 7.5 * k, 5610200.5 + 3.25 * k,
                           k % 3 == 0 ? 112.34 : 0.0, std::to_string(k % 4), Punktattribute{});
    FormFensterGeschlossen();
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    QtHauptfensterTest::TearDown();
    DienstZuruecksetzen();
    PunktselektionLeeren();
  }
  // "Punkt löschen" opened from its menu, 1004 looked up with Enter.
  QxPLoeschForm* PunktLoeschenMit1004() {
    ui::user::click(haupt_->MenüKatasterPunktLöschen);
    QCoreApplication::processEvents();
    auto* f = ui::find<QxPLoeschForm>();
    if (!f) return nullptr;
    f->AlterPunktPnr.setText("1004");
    ui::user::key(f->AlterPunktPnr, ui::key::Return);
    QCoreApplication::processEvents();
    return f;
  }
  // The visible modal dialog with this title, saved and closed by the button
  // with this caption (run from the event loop while the dialog is up).
  [[nodiscard]] Sobald DialogFotografieren(const QString& titel, const char* bild,
                                           const QString& knopf, QString& gefunden) {
    return Sobald(titel.toStdString(), [=, &gefunden] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(w);
        if (!d || !d->isVisible() || d->windowTitle() != titel) continue;
        gefunden = d->windowTitle();
        Speichern(d, bild);
        for (auto* b : d->findChildren<QPushButton*>())
          if (b->text() == knopf) b->click();
        return true;
      }
      return false;
    });
  }
};

TEST_F(PflegefensterQt, PunktLoeschen) {
  auto* f = PunktLoeschenMit1004();
  ASSERT_NE(f, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(backend_->Fenster(*f));
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->isVisible());
  EXPECT_EQ(sub->windowTitle(), "Punkt löschen");
  Speichern(sub, "quorvane-punktloeschen.png");
}

// "Löschen" while the box shows a number typed over and not yet taken: the
// refusal in a German message box with its text whole, and the point shown
// before still stored.
TEST_F(PflegefensterQt, PunktLoeschenNummerNochNichtUebernommen) {
  auto* f = PunktLoeschenMit1004();
  ASSERT_NE(f, nullptr);
  ui::user::focus(f->AlterPunktPnr);
  f->AlterPunktPnr.setText("1005");
  QStringList knoepfe;
  QString text;
  Sobald warten("Quorvane", [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return false;
    Speichern(box, "quorvane-punktloeschen-nicht-uebernommen.png");
    text = box->text();
    for (QAbstractButton* b : box->buttons()) knoepfe << b->text();
    box->buttons().front()->click();
    return true;
  });
  ui::user::click(f->PLoeschPunktLöschen);
  EXPECT_EQ(text.toStdString(),
            "Die Punktnummer 1005 ist noch nicht übernommen:\nbitte mit Enter übernehmen.");
  EXPECT_EQ(knoepfe, QStringList{"OK"});
  EXPECT_GE(KorIndex(Wert("1004")), 0);
  EXPECT_GE(KorIndex(Wert("1005")), 0);
}

TEST_F(PflegefensterQt, Punktselektion) {
  PunktselektionLeeren();
  for (int i = 0; i < 60; ++i) PunktselektionAnhaengen(std::to_string(2001 + i), i % 3 == 0);
  Dialog().DialogWert = Wert(3);
  QString titel;
  auto warten =
      DialogFotografieren("Quorvane Punktselektion", "quorvane-punktselektion.png", "OK", titel);
  PunktselektionFensterZeigen();
  EXPECT_EQ(titel, "Quorvane Punktselektion");
  EXPECT_EQ(Dialog().DialogErgebnis.zahl(), 0);
}

// The point selection keeps its 200 columns for more points than it shows:
// with 60 points the window keeps its designed width and its grid scrolls
// sideways to the empty columns; with 20000 points (every column full) the
// window is still no wider than the screen. Either way its buttons lie
// whole inside it.
TEST_F(PflegefensterQt, PunktselektionPasstAufDenSchirm) {
  for (const int punkte : {60, 20000}) {
    SCOPED_TRACE(testing::Message() << punkte << " Punkte");
    PunktselektionLeeren();
    for (int i = 0; i < punkte; ++i)
      PunktselektionAnhaengen(std::to_string(10000001 + i), i % 3 == 0);
    Dialog().DialogWert = Wert(3);
    int breite = 0, entwurf = 0, schirm = 0, laufleiste = 0;
    std::vector<std::string> aussen;
    {
      Sobald warten("Quorvane Punktselektion", [&] {
        auto* f = ui::find<QxPSelectForm>();
        QWidget* d = f ? backend_->Fenster(*f) : nullptr;
        if (!d || !d->isVisible()) return false;
        breite = d->width();
        entwurf = backend_->PixelX(f->width());
        schirm = d->screen()->availableGeometry().width();
        if (auto* v = qobject_cast<QTableView*>(backend_->Widget(f->PSelGitter)))
          laufleiste = v->horizontalScrollBar()->maximum();
        for (ui::Button* k : {&f->PSelVerlassen(0), &f->PSelVerlassen(1)}) {
          if (!d->rect().contains(backend_->Widget(*k)->geometry())) aussen.push_back(k->caption());
        }
        f->unload();
        return true;
      });
      PunktselektionFensterZeigen();
    }
    EXPECT_LE(breite, schirm);
    if (punkte == 60) {
      EXPECT_LE(breite, entwurf);
    }
    EXPECT_GT(laufleiste, 0) << "the grid does not scroll sideways";
    EXPECT_TRUE(aussen.empty()) << aussen.front();
  }
}

TEST_F(PflegefensterQt, Punktbereich) {
  Wert w[13];
  QString titel;
  auto warten = DialogFotografieren("Quorvane Auswahl Punktbereich", "quorvane-punktbereich.png",
                                    "- Abbruch -", titel);
  EXPECT_EQ(DialogPunktbereichAbfragen("Quorvane Auswahl Punktbereich", "/vermessung/auftrag.kor",
                                       w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9],
                                       w[10], w[11], w[12], true, Wert()),
            -1);
  EXPECT_EQ(titel, "Quorvane Auswahl Punktbereich");
}

// An MDI child window's picture into the build folder.
void MdiFoto(qtui::QtBackend& backend, ui::Form& f, const char* titel, const char* bild,
             void (*speichern)(QWidget*, const char*)) {
  QCoreApplication::processEvents();
  auto* sub = qobject_cast<QMdiSubWindow*>(backend.Fenster(f));
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->isVisible());
  EXPECT_EQ(sub->windowTitle(), titel);
  speichern(sub, bild);
}

TEST_F(PflegefensterQt, DreiDBerechnungen) {
  Dialog().DialogWert = Wert(4);
  ASSERT_TRUE(BefehlFensterOeffnen("QxDreiDForm"));
  auto* f = ui::find<QxDreiDForm>();
  ASSERT_NE(f, nullptr);
  for (int k = 0; k < 2; ++k) {
    f->DreiDPnr(k).setText(std::to_string(1001 + k));
    ui::user::key(f->DreiDPnr(k), ui::key::Return);
  }
  MdiFoto(*backend_, *f, "Quorvane 3D- Berechnungen", "quorvane-3d.png", &Speichern);
}

// The 3D window "Mitte" closed by its close box while the middle of 1001
// and 1002 is shown with the number 2001 typed and not taken: the question
// in a German message box with its text whole and its three buttons;
// "Abbrechen" keeps the window open and stores nothing.
TEST_F(PflegefensterQt, DreiDSchliessenFragt) {
  Dialog().DialogWert = Wert(1);
  ASSERT_TRUE(BefehlFensterOeffnen("QxDreiDForm"));
  auto* f = ui::find<QxDreiDForm>();
  ASSERT_NE(f, nullptr);
  for (int k = 0; k < 2; ++k) {
    f->DreiDPnr(k).setText(std::to_string(1001 + k));
    ui::user::key(f->DreiDPnr(k), ui::key::Return);
  }
  ASSERT_EQ(f->activeControl(), &f->DreiDPnrNeu);
  ui::user::type(f->DreiDPnrNeu, "2001");
  Frage frage;
  Sobald warten("Quorvane", Beantworten(frage, "quorvane-3d-schliessen-frage.png", "Abbrechen"));
  EXPECT_FALSE(ui::user::closeByFrame(*f));
  EXPECT_EQ(frage.text.toStdString(),
            "Der Punkt 2001 ist noch nicht gespeichert.\n\nJetzt speichern ?");
  EXPECT_EQ(frage.knoepfe, (QStringList{"&Ja", "&Nein", "Abbrechen"}));
  EXPECT_TRUE(f->isLoaded());
  EXPECT_LT(KorIndex(Wert("2001")), 0);
}

TEST_F(PflegefensterQt, Punktberichtigung) {
  ui::user::click(haupt_->MenüKatasterBerpunkt);
  auto* f = ui::find<QxBerichForm>();
  ASSERT_NE(f, nullptr);
  f->AlterPunktPnr(0).setText("1003");
  ui::user::key(f->AlterPunktPnr(0), ui::key::Return);
  MdiFoto(*backend_, *f, "Qxarvo Punktberichtigung", "quorvane-punktberichtigung.png", &Speichern);
}

TEST_F(PflegefensterQt, Mittelbildung) {
  ui::user::click(haupt_->MenüKatasterPMitt);
  auto* f = ui::find<QxPMittForm>();
  ASSERT_NE(f, nullptr);
  for (int i = 0; i < 3; ++i) {
    f->AlterPunktPnr(i).setText(std::to_string(1001 + 2 * i));
    ui::user::key(f->AlterPunktPnr(i), ui::key::Return);
  }
  MdiFoto(*backend_, *f, "Quorvane Mittelbildung von Koordinaten", "quorvane-mittelbildung.png",
          &Speichern);
}

TEST_F(PflegefensterQt, DoppeltePunkte) {
  Kor().PunktAnhaengen("1005", 4520130.155, 5610213.52, 0.0, "1", Punktattribute{});
  Kor().PunktAnhaengen("1005", 4520130.185, 5610213.49, 0.0, "1", Punktattribute{});
  KorSortieren();
  ui::user::click(haupt_->MenüKatasterDMitt);
  auto* f = ui::find<QxDMittForm>();
  ASSERT_NE(f, nullptr);
  MdiFoto(*backend_, *f, "Quorvane Koordinatenverwaltung (VR 25.xx)", "quorvane-doppeltepunkte.png",
          &Speichern);
}

// Nine points 1005, more than the eight rows: every row is full and the
// title above them names the count, whole.
TEST_F(PflegefensterQt, DoppeltePunkteMehrAlsZeilen) {
  for (int k = 0; k < 8; ++k)
    Kor().PunktAnhaengen("1005", 4520130.155 + 0.01 * k, 5610213.52 - 0.01 * k, 0.0, "1",
                         Punktattribute{});
  KorSortieren();
  ui::user::click(haupt_->MenüKatasterDMitt);
  auto* f = ui::find<QxDMittForm>();
  ASSERT_NE(f, nullptr);
  MdiFoto(*backend_, *f, "Quorvane Koordinatenverwaltung (VR 25.xx)",
          "quorvane-doppeltepunkte-neun.png", &Speichern);
  auto* titel = qobject_cast<QLabel*>(backend_->Widget(f->TextAlterPunkt));
  ASSERT_NE(titel, nullptr);
  EXPECT_EQ(titel->text(), "Doppelte Punkte: 9 Punkte, 8 gezeigt");
  EXPECT_LE(titel->fontMetrics().horizontalAdvance(titel->text()), titel->width());
  EXPECT_EQ(f->AlterPunktPnr(7).text(), "1005");
}

}  // namespace
