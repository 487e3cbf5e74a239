// The fixture of a test that works through the main window's menus: one job
// for the test, the files it reads written into the job's folder as the
// programs that make them write them (CR LF), and at the end no scripted
// dialog may have gone unanswered or wrong.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "ui/Ui.h"
#include "ui/User.h"

namespace fenstertest {

class Menuetestfall : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_TRUE(job.h.failures().empty());
    EXPECT_TRUE(job.h.scriptDone()) << job.h.pendingSteps();
  }
  // The lines written with CR LF after each into the job's folder; the
  // file's path.
  std::string Datei(const std::string& name, const std::vector<std::string>& zeilen) const {
    const std::filesystem::path p = job.Ordner() / name;
    std::ofstream f(p, std::ios::binary);
    for (const auto& z : zeilen) f << z << "\r\n";
    return p.string();
  }
  // The path of a file in the job's folder.
  std::string Pfad(const std::string& name) const { return (job.Ordner() / name).string(); }
  // The menu item and the menus above it shown and enabled, then clicked.
  static void Menue(ui::MenuItem& m) {
    for (ui::Control* c = &m; c; c = c->container()) {
      c->setVisible(true);
      c->setEnabled(true);
    }
    ui::user::click(m);
  }

  Auftrag job;
};

}  // namespace fenstertest
