#pragma once
// Single windows on Qt's offscreen platform without the main window: the
// program state back to its start values before each test, the Qt back end
// installed, and a window's screenshot into the build folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "QtTestHilfe.h"
#include "qtui/QtOberflaeche.h"
#include "shell/forms/Formularmodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

class QtFormularTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ui::installHeadless();
    ZustandZuruecksetzen();
    EinstellungenZuruecksetzen();
    FormularZuruecksetzen();
    backend_ = qtui::Installieren();
  }
  void TearDown() override {
    ui::unloadAll();
    ui::installHeadless();
    backend_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
  // Shows the window and saves its screenshot as `datei`; its widget
  // (nullptr when it has none).
  QWidget* Zeigen(ui::Form& f, const char* datei) {
    f.show();
    QCoreApplication::processEvents();
    QWidget* fenster = backend_->Fenster(f);
    EXPECT_NE(fenster, nullptr) << datei;
    if (!fenster) return nullptr;
    const std::filesystem::path pfad = std::filesystem::path(QUORVANE_BILDORDNER) / datei;
    EXPECT_TRUE(fenster->grab().save(QString::fromStdString(pfad.string()))) << pfad;
    return fenster;
  }

  std::shared_ptr<qtui::QtBackend> backend_;
};
