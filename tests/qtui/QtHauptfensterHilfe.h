#pragma once
// The real main window on Qt's offscreen platform, started afresh for each
// test (program state back to its start values, Main()), and the screenshot
// into the build folder.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QtTestHilfe.h"
#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "qtui/QtOberflaeche.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Startmodul.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/DateiDienste.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Form.h"
#include "ui/Headless.h"

class QtHauptfensterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ui::installHeadless();
    ZustandZuruecksetzen();
    EinstellungenZuruecksetzen();
    ProtokollZuruecksetzen();
    StapelZustandZuruecksetzen();
    FormularZuruecksetzen();
    BefehlFensterZuruecksetzen();
    backend_ = qtui::Installieren();
    Main();
    QCoreApplication::processEvents();
    haupt_ = ui::find<QxarvoMDIForm>();
    ASSERT_NE(haupt_, nullptr);
    fenster_ = qobject_cast<QMainWindow*>(backend_->Fenster(*haupt_));
    ASSERT_NE(fenster_, nullptr);
  }
  void TearDown() override {
    ui::unloadAll();
    ui::installHeadless();
    backend_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  // A widget's picture as a PNG file in the build folder.
  static void Speichern(QWidget* w, const char* name) {
    std::filesystem::path datei = std::filesystem::path(QUORVANE_BILDORDNER) / name;
    EXPECT_TRUE(w->grab().save(QString::fromStdString(datei.string()))) << datei;
  }

  // What a message box asked: its text and its buttons' captions, sorted.
  struct Frage {
    QString text;
    QStringList knoepfe;
  };
  // A step for Sobald that answers the message box the next call opens:
  // once one is shown, its picture is saved as `datei`, its text and
  // buttons are noted in `frage`, and its button `antwort` is clicked.
  static std::function<bool()> Beantworten(Frage& frage, const char* datei, const char* antwort) {
    return [&frage, datei, antwort] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return false;
      Speichern(box, datei);
      frage.text = box->text();
      QAbstractButton* knopf = nullptr;
      for (QAbstractButton* b : box->buttons()) {
        frage.knoepfe << b->text();
        if (b->text() == QString::fromUtf8(antwort)) knopf = b;
      }
      frage.knoepfe.sort();
      if (knopf) knopf->click();
      return true;
    };
  }

  // A window's picture: it must be shown, with `titel` in the title of its
  // MDI frame (its own title when it has none); the frame is saved. Returns
  // the window's own widget (nullptr when it has none).
  QWidget* MdiBild(ui::Form& f, const char* titel, const char* datei) {
    QCoreApplication::processEvents();
    QWidget* w = backend_->Fenster(f);
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    QWidget* bild = w;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) bild = sub;
    EXPECT_TRUE(bild->isVisible());
    EXPECT_TRUE(bild->windowTitle().contains(QString::fromUtf8(titel)))
        << bild->windowTitle().toStdString();
    Speichern(bild, datei);
    return w;
  }

  std::shared_ptr<qtui::QtBackend> backend_;
  QxarvoMDIForm* haupt_ = nullptr;
  QMainWindow* fenster_ = nullptr;
};

// A text file with these lines, which every file dialog then chooses (the
// dialog service stays set until it is reset). false when it could not be
// written.
inline bool DateiZurWahl(const std::filesystem::path& datei,
                         const std::vector<std::string>& zeilen) {
  std::string fehler;
  if (!TextdateiSchreiben(datei, zeilen, fehler)) return false;
  DateidialogDienstSetzen([datei](DateidialogArt, Dateidialog& d) {
    d.dateiname = datei.string();
    return true;
  });
  return true;
}
