#pragma once
// Shared set-up of the dialog tests: a fresh headless layer, fresh program
// state, the dialog windows installed, and a stand-in main window with a
// tool bar and the status bar the dialogs read and write.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "batch/Stapelmodul.h"
#include "shell/Dialog.h"
#include "store/DateiDienste.h"
#include "store/Dienste.h"
#include "store/Zustand.h"
#include "ui/Form.h"
#include "ui/Headless.h"
#include "ui/User.h"

// Main window stand-in: 12000 x 9000 twips at (0, 0), tool bar 400 high,
// status bar 315 high with the five panels of the program.
class TestHauptfenster : public ui::Form {
 public:
  TestHauptfenster() : ui::Form("QxarvoMDIForm", ui::FormKind::MdiParent) {
    setCaption("Quorvane");
    move(0, 0, 12000, 9000);
    for (const char* k : {"StatusKordanz", "StatusVersion", "StatusUhr", "StatusHilfe"})
      StatusBar.addPanel(k);
  }
  ui::ToolBar& Symbolleiste = add<ui::ToolBar>({"Symbolleiste", 0, 0, 12000, 400});
  ui::StatusBar& StatusBar = add<ui::StatusBar>({"StatusBar", 0, 8000, 12000, 315});
  ui::StatusBar& status() { return StatusBar; }
};

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = &ui::installHeadless();
    ZustandZuruecksetzen();
    DienstZuruecksetzen();
    DateiDiensteZuruecksetzen();
    StapelZustandZuruecksetzen();
    MdiZuruecksetzen();
    DialogDiensteInstallieren();
  }
  void TearDown() override {
    EXPECT_TRUE(h->failures().empty());
    EXPECT_TRUE(h->scriptDone()) << h->pendingSteps() << " scripted steps unused";
    ui::unloadAll();
    DienstZuruecksetzen();
    DateiDiensteZuruecksetzen();
  }
  std::shared_ptr<TestHauptfenster> Hauptfenster() {
    auto m = ui::open<TestHauptfenster>();
    Mdi().MDIBreite = m->width();
    Mdi().MDIHoehe = m->height();
    Mdi().MDIAktiviert = 1;
    return m;
  }
  // What the user sees in a text field or label, without the padding.
  static std::string Getrimmt(const std::string& s) {
    size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
  }
  // Replaces a field's text as a user does: Backspace to empty, then type.
  static void Ueberschreiben(ui::TextBox& t, const std::string& text) {
    ui::user::focus(t);
    for (int n = t.length(); n > 0 && !t.text().empty(); --n) ui::user::key(t, ui::key::Back);
    ui::user::type(t, text);
  }
  ui::HeadlessBackend* h = nullptr;
};
