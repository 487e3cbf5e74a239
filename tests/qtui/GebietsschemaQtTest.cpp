// Key names keep their letters on a Turkish desktop: QApplication takes the
// process's locale from the environment (LANG=tr_TR.UTF-8), where the C
// library has no capital for "i" ("{right}" would read "RiGHT", no key);
// once the Qt front end is installed, case is changed for A-Z and a-z alone.
#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "QtTestHilfe.h"
#include "TestSupport.h"
#include "qtui/QtOberflaeche.h"
#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/Headless.h"
#include "ui/Ui.h"

namespace {

class Fenster : public ui::Form {
 public:
  Fenster() : ui::Form("Fenster", ui::FormKind::MdiChild) { text = &add<ui::TextBox>("Text"); }
  ui::TextBox* text;
};

}  // namespace

TEST(GebietsschemaQt, TuerkischerDesktopKenntDieTastennamen) {
  App();
  const std::filesystem::path ordner = testsupport::FrischerOrdner("gebietsschema");
  std::string grund;
  bool tuerkisch = LocaleUebersetzen(ordner, "tr_TR", grund);
  if (tuerkisch) {
    setenv("LOCPATH", ordner.c_str(), 1);
    tuerkisch = std::setlocale(LC_ALL, "tr_TR.UTF-8") != nullptr;
    if (!tuerkisch) grund = "the compiled tr_TR.UTF-8 cannot be set";
  }
  if (tuerkisch) {
    // The premise: the C library now leaves "i" as it is.
    EXPECT_EQ(std::toupper('i'), 'i');
  }
  ui::installHeadless();
  auto backend = qtui::Installieren();
  std::vector<int> tasten;
  {
    auto f = ui::open<Fenster>();
    f->text->onKeyDown = [&](int& k, int s) { tasten.push_back(k * 10 + s); };
    f->text->setFocus();
    ui::sendKeys("{right}{Insert}{pgdn}");
    ui::unloadAll();
  }
  std::setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
  ui::installHeadless();
  backend.reset();
  if (!tuerkisch) GTEST_SKIP() << grund;
  // Right 39, Insert 45, Page Down 34; no Shift.
  EXPECT_EQ(tasten, (std::vector<int>{390, 450, 340}));
}
