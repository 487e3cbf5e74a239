// The real main window on Qt's offscreen platform: title, visible menus of
// the start-up state, tool bar and status panels as Qt widgets, the log
// window as an MDI child, a modal message box answered through Qt, and
// screenshots into the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <cstdlib>
#include <filesystem>

#include "QtHauptfensterHilfe.h"
#include "protokoll/Druckmodul.h"
#include "qtui/QtOberflaeche.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/ProtokollfensterForm.h"
#include "shell/Startmodul.h"
#include "shell/forms/Formularmodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Form.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace {

class HauptfensterQt : public QtHauptfensterTest {};

}  // namespace

TEST_F(HauptfensterQt, StartzustandAlsQtWidgets) {
  EXPECT_TRUE(fenster_->isVisible());
  EXPECT_EQ(fenster_->windowTitle(), "Quorvane");
  // 17280 x 10800 twips, scaled by the font's average character: 192 average
  // characters of the design font across, 55.4 lines down.
  const Massstab m = FensterMassstab();
  EXPECT_NEAR(fenster_->width(), 17280 * m.x, 1);
  EXPECT_NEAR(fenster_->height(), 10800 * m.y, 1);

  QStringList sichtbar, frei;
  for (QAction* a : fenster_->menuBar()->actions()) {
    if (!a->isVisible()) continue;
    sichtbar << a->text();
    if (a->isEnabled()) frei << a->text();
  }
  EXPECT_EQ(sichtbar, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "Be&rechnungen",
                                   "&Konverter", "&Optionen", "&?"}));
  EXPECT_EQ(frei, (QStringList{"&Datei", "&Konverter", "&Optionen", "&?"}));

  // The status panels: file name, point count, version, clock, help line.
  QStringList texte;
  for (int n = 1; n <= 5; ++n) {
    auto* l = fenster_->statusBar()->findChild<QLabel*>(QString("Panel%1").arg(n));
    ASSERT_NE(l, nullptr) << n;
    texte << l->text();
  }
  EXPECT_EQ(texte[1], " 0 Punkte");
  EXPECT_EQ(texte[2], "Version: 2.2");
  EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d$").match(texte[3]).hasMatch())
      << texte[3].toStdString();

  // 26 buttons with their tool tips; the computation buttons are disabled,
  // and Stop, since nothing runs that it could stop.
  auto knoepfe = fenster_->findChildren<QToolButton*>();
  QStringList tips;
  int aus = 0;
  for (auto* k : knoepfe) {
    if (k->toolTip().isEmpty()) continue;
    tips << k->toolTip();
    if (!k->isEnabled()) ++aus;
  }
  EXPECT_EQ(tips.size(), 26);
  EXPECT_TRUE(tips.contains("Polare Punkte"));
  EXPECT_TRUE(tips.contains("Freie Stationierung / Polarer Anschluß"));
  EXPECT_EQ(aus, 17 + 3 + 1);
  Speichern(fenster_, "quorvane-hauptfenster.png");
}

TEST_F(HauptfensterQt, ProtokollfensterNebenDemRechenfenster) {
  FormFensterGeschlossen();  // as with a file loaded
  QCoreApplication::processEvents();
  FormProtokollfensterAnordnen(0, 0, haupt_->width() / 2, 5000);
  auto* log = ui::find<QxProtokollfensterForm>();
  ASSERT_NE(log, nullptr);
  log->Anhaengen("+-------------------------------------+\r\n", 2000);
  log->Anhaengen("| VR 19.70 Polare Punkte              |\r\n", 2000);
  log->Anhaengen("+-------------------------------------+\r\n", 2000);
  QCoreApplication::processEvents();
  auto* sub = qobject_cast<QMdiSubWindow*>(backend_->Fenster(*log));
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->isVisible());
  EXPECT_EQ(sub->windowTitle(), "Quorvane Protokollfenster");
  EXPECT_EQ(sub->x(), backend_->PixelX(haupt_->width() / 2));
  auto* text = sub->findChild<QPlainTextEdit*>();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->toPlainText().contains("VR 19.70 Polare Punkte"));
  EXPECT_FALSE(text->toPlainText().contains('\r'));
  EXPECT_TRUE(FesteZeichenbreite(text->font())) << text->font().family().toStdString();
  Speichern(fenster_, "quorvane-protokollfenster.png");

  // The user resizes the log window: the layer follows, the text box fills it.
  sub->resize(400, 300);
  QCoreApplication::processEvents();
  // (the form's client area is the window's client area)
  EXPECT_EQ(log->clientWidth(), backend_->TwipsX(sub->widget()->width()));
  EXPECT_EQ(log->QxProtokTextfeld.width(), log->clientWidth());
}

TEST_F(HauptfensterQt, UeberboxIstEinModalerQtDialog) {
  QString gesehen;
  Sobald warten("Über", [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        gesehen = box->windowTitle() + "|" + box->text();
        box->buttons().front()->click();
        return true;
      }
    }
    return false;
  });
  auto* akt = fenster_->menuBar()->actions().back()->menu()->actions().front();
  ASSERT_EQ(akt->text(), "&Über...");
  akt->trigger();
  EXPECT_EQ(gesehen, QString::fromUtf8("Quorvane|Quorvane für PC\nVersion 3.0\n\nRelease 4"));
}

TEST_F(HauptfensterQt, SchliessenFragtUndBleibtBeiNein) {
  Sobald warten("Quorvane beenden ?", [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        for (auto* b : box->buttons())
          if (b->text() == "&Nein") b->click();
        return true;
      }
    return false;
  });
  fenster_->close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(ui::find<QxarvoMDIForm>() != nullptr);
  EXPECT_TRUE(fenster_->isVisible());
  EXPECT_FALSE(ProgrammEndeAngefordert());
}

TEST_F(HauptfensterQt, BeendenMitJaEndetDasProgramm) {
  bool ende = false;
  ProgrammEndeDienstSetzen([&] { ende = true; });
  QStringList fragen;
  auto antworten = [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        fragen << box->text();
        for (auto* b : box->buttons())
          if (b->text() == "&Ja") b->click();
        return true;
      }
    return false;
  };
  // The tool-bar button "Programm beenden" asks the same question.
  QToolButton* knopf = nullptr;
  for (auto* k : fenster_->findChildren<QToolButton*>())
    if (k->toolTip() == "Programm beenden") knopf = k;
  ASSERT_NE(knopf, nullptr);
  Sobald warten("Quorvane beenden ?", antworten);
  knopf->click();
  EXPECT_TRUE(ende);
  EXPECT_EQ(fragen, QStringList{"Quorvane beenden ?"});
  ProgrammEndeDienstSetzen({});
  ProgrammEndeZuruecksetzen();
}

TEST_F(HauptfensterQt, SchliessenMitJaEntlaedtDasHauptfenster) {
  bool ende = false;
  ProgrammEndeDienstSetzen([&] { ende = true; });
  Sobald warten("Quorvane beenden ?", [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        for (auto* b : box->buttons())
          if (b->text() == "&Ja") b->click();
        return true;
      }
    return false;
  });
  QPointer<QMainWindow> fenster = fenster_;
  fenster_->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(ende);
  EXPECT_EQ(ui::find<QxarvoMDIForm>(), nullptr);
  EXPECT_TRUE(fenster.isNull() || !fenster->isVisible());
  ProgrammEndeDienstSetzen({});
  ProgrammEndeZuruecksetzen();
}

TEST_F(HauptfensterQt, DreiWahlFensterAlsModalerQtDialog) {
  QStringList knoepfe;
  Sobald warten("Datei vorhanden", [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<QDialog*>(w);
      if (!d || !d->isVisible() || qobject_cast<QMessageBox*>(w)) continue;
      Speichern(d, "quorvane-dialog.png");
      for (auto* b : d->findChildren<QPushButton*>()) knoepfe << b->text();
      for (auto* b : d->findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8("Überschreiben")) b->click();
      return true;
    }
    return false;
  });
  EXPECT_EQ(DialogDateiVorhandenFenster("/tmp/auftrag.dru"), 1);
  EXPECT_EQ(knoepfe, (QStringList{QString::fromUtf8("Anhängen"), QString::fromUtf8("Überschreiben"),
                                  "- Abbruch -"}));
}

// Every file type of a chooser reads as its description with its patterns
// once: "Koordinatendatei lesen ..." from the menu as the surveyor opens it,
// then the file types of the program's other choosers as their commands pass
// them (worked out by hand: a description ending in patterns in parentheses
// keeps them, others get the type's patterns after a blank).
TEST_F(HauptfensterQt, DateitypenMitIhremMusterEinmal) {
  DialogDiensteInstallieren();  // the program's own chooser
  // Qt's German texts, as the program loads them at start, for this test only
  // (its screenshot shows the chooser as the surveyor sees it).
  QTranslator deutsch;
  if (deutsch.load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_",
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&deutsch);
  QStringList gesehen;
  auto abbrechen = [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) {
        gesehen = d->nameFilters();
        if (gesehen.contains("CADdy (*.kor)")) Speichern(d, "quorvane-dateitypen.png");
        d->reject();
        return true;
      }
    return false;
  };
  std::optional<Sobald> warten;
  warten.emplace("Koordinatendatei lesen", abbrechen);
  ui::user::click(haupt_->MenüDateiLesen(0));
  EXPECT_EQ(gesehen, (QStringList{"CADdy (*.kor)", "KAFKA (*.lt4)"}));

  struct Fall {
    const char* filter;
    QStringList typen;
  };
  const Fall faelle[] = {
      {"Koordinatendatei (*.kor)|*.kor|KAFKA (*.lt4)|*.lt4|Alle Dateien (*.*)|*.*",
       {"Koordinatendatei (*.kor)", "KAFKA (*.lt4)", "Alle Dateien (*.*)"}},
      {"Quorvane-Protokoll(*.dru)|*.dru", {"Quorvane-Protokoll(*.dru)"}},
      // (the chooser shows runs of blanks as one)
      {"Quorvane  (*.sta) |*.sta", {"Quorvane (*.sta)"}},
      {"GSI |*.gsi|GRE |*.gre|NIV |*.niv|Alle Dateien|*.*",
       {"GSI (*.gsi)", "GRE (*.gre)", "NIV (*.niv)", "Alle Dateien (*.*)"}},
      {"Access- Datenbank | *.mdb", {"Access- Datenbank (*.mdb)"}},
      // The patterns in the description are not the type's: the type's stand there.
      {"Programmdatei (*.exe)|*|Batch-Datei (*.bat)|*", {"Programmdatei (*)", "Batch-Datei (*)"}},
      {"KAFKA (*.lt4)|*.lt4;*.LT4", {"KAFKA (*.lt4 *.LT4)"}},
      // Words in parentheses are no patterns.
      {"Koordinaten (neu)|*.kor", {"Koordinaten (neu) (*.kor)"}},
  };
  for (const Fall& f : faelle) {
    gesehen.clear();
    warten.emplace(f.filter, abbrechen);
    ui::FileRequest r;
    r.title = "Datei";
    r.filter = f.filter;
    EXPECT_TRUE(ui::chooseFile(r).cancelled);
    EXPECT_EQ(gesehen, f.typen) << f.filter;
  }
}
