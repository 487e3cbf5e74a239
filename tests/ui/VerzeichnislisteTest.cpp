// The drive list and the directory list: their entries, the selection a
// user makes, opening a directory, and a directory that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestSupport.h"
#include "ui/Ui.h"

namespace {

namespace fs = std::filesystem;

class QxListenForm : public ui::Form {
 public:
  QxListenForm() : ui::Form("QxListenForm", ui::FormKind::Dialog) {}
  // clang-format off
  ui::DriveList& Laufwerk    = add<ui::DriveList>({"Laufwerk",     120,  60, 3000,  315, "", 0});
  ui::DirList&   Verzeichnis = add<ui::DirList>  ({"Verzeichnis",  120, 480, 3000, 2000, "", 1});
  // clang-format on
};

class Verzeichnisliste : public ::testing::Test {
 protected:
  void SetUp() override {
    h = &ui::installHeadless();
    ordner = testsupport::FrischerOrdner("dirlist");
    fs::create_directories(ordner / "b");
    fs::create_directories(ordner / "a");
    std::ofstream(ordner / "datei.txt") << "x";
  }
  void TearDown() override {
    ui::unloadAll();
    fs::remove_all(ordner);
  }
  ui::HeadlessBackend* h = nullptr;
  fs::path ordner;
};

TEST_F(Verzeichnisliste, WegUndUnterverzeichnisse) {
  auto f = ui::open<QxListenForm>();
  EXPECT_EQ(f->Laufwerk.listCount(), 1);
  EXPECT_EQ(f->Laufwerk.drive(), "/");
  const std::string o = ordner.string();
  f->Verzeichnis.setPath(o);
  EXPECT_EQ(f->Verzeichnis.path(), o + "/");
  // "/", every directory on the way, the folder itself, then "a" and "b"
  // (no files), indented by depth.
  const int n = f->Verzeichnis.listCount();
  ASSERT_GE(n, 4);
  EXPECT_EQ(f->Verzeichnis.entryPath(0), "/");
  EXPECT_EQ(f->Verzeichnis.list(0), "/");
  EXPECT_EQ(f->Verzeichnis.entryPath(n - 2), o + "/a/");
  EXPECT_EQ(f->Verzeichnis.entryPath(n - 1), o + "/b/");
  EXPECT_EQ(f->Verzeichnis.entryPath(n - 3), o + "/");
  EXPECT_EQ(f->Verzeichnis.listIndex(), n - 3);
  EXPECT_EQ(f->Verzeichnis.selected(), o + "/");
  const std::string& a = f->Verzeichnis.list(n - 2);
  EXPECT_EQ(a.substr(a.find_first_not_of(' ')), "a");
  EXPECT_EQ(a.find_first_not_of(' '), f->Verzeichnis.list(n - 3).find_first_not_of(' ') + 2);
  // A user chooses "b" (Click) and opens it with a double click.
  int klicks = 0;
  f->Verzeichnis.onClick = [&] { ++klicks; };
  f->Verzeichnis.onDblClick = [&] { f->Verzeichnis.setPath(f->Verzeichnis.selected()); };
  EXPECT_TRUE(ui::user::choose(f->Verzeichnis, n - 1));
  EXPECT_EQ(klicks, 1);
  EXPECT_EQ(f->Verzeichnis.selected(), o + "/b/");
  EXPECT_TRUE(ui::user::dblClick(f->Verzeichnis));
  EXPECT_EQ(f->Verzeichnis.path(), o + "/b/");
  EXPECT_EQ(f->Verzeichnis.listIndex(), f->Verzeichnis.listCount() - 1);
  // Up moves the selection to the folder above.
  ui::user::key(f->Verzeichnis, ui::key::Up);
  EXPECT_EQ(f->Verzeichnis.selected(), o + "/");
  EXPECT_TRUE(h->failures().empty());
}

TEST_F(Verzeichnisliste, NichtLesbarZeigtNurDenWeg) {
  auto f = ui::open<QxListenForm>();
  f->Verzeichnis.setPath((ordner / "fehlt").string());
  EXPECT_EQ(f->Verzeichnis.entryPath(f->Verzeichnis.listCount() - 1), (ordner / "fehlt").string() + "/");
  EXPECT_EQ(f->Verzeichnis.entryPath(99), "");
  f->Verzeichnis.setPath("");
  EXPECT_EQ(f->Verzeichnis.path(), "/");
}

}  // namespace
