// Services of the back end: input box, message silencing, program start,
// clock, busy pointer and the event pump of long work.
#include <gtest/gtest.h>

#include <chrono>

#include "store/Meldung.h"
#include "store/Utilitiesmodul.h"
#include "store/Zustand.h"
#include "ui/Backend.h"
#include "ui/Form.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace {

class DiensteTest : public ::testing::Test {
 protected:
  void SetUp() override { h = &ui::installHeadless(); }
  void TearDown() override { ui::unloadAll(); }
  ui::HeadlessBackend* h = nullptr;
};

TEST_F(DiensteTest, EingabefeldAbbruchIstKeinLeererText) {
  h->answerInput(std::string());
  h->answerInput(std::nullopt);
  auto leer = ui::inputBox("Neue Fontgröße ", "Quorvane", "8");
  auto abbruch = ui::inputBox("Neue Fontgröße ", "Quorvane", "8");
  ASSERT_TRUE(leer.has_value());
  EXPECT_EQ(*leer, "");
  EXPECT_FALSE(abbruch.has_value());
  EXPECT_EQ(h->inputs().at(0).defaultText, "8");
}

TEST_F(DiensteTest, StummeMeldungenErscheinenNicht) {
  {
    MeldungenStumm stumm;
    EXPECT_EQ(ui::messageBox("x", MeldungsKnoepfe::JaNein), kMeldungJa);
  }
  EXPECT_TRUE(h->messages().empty());
  EXPECT_TRUE(h->failures().empty());
  // A scripted answer the box does not offer is a failure.
  h->answerMessage(kMeldungJa);
  EXPECT_THROW(ui::messageBox("nur OK"), ui::ScriptFailure);
}

TEST_F(DiensteTest, ProgrammstartMitArgumentliste) {
  std::string fehler;
  // Blanks and shell characters stay inside their argument.
  EXPECT_TRUE(ui::startProgram("/usr/bin/editor", {"/job/a b; rm x.kor"},
                               ui::ProgramWindow::Normal, fehler));
  ASSERT_EQ(h->startedPrograms().size(), 1u);
  EXPECT_EQ(h->startedPrograms()[0].args, std::vector<std::string>{"/job/a b; rm x.kor"});
  h->setStartSucceeds(false);
  EXPECT_FALSE(ui::startProgram("/x", {}, ui::ProgramWindow::Normal, fehler));
  EXPECT_FALSE(fehler.empty());
}

TEST_F(DiensteTest, UhrDerSchichtIstDieUhrDesSpeichers) {
  auto t = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
  h->setNow(t);
  EXPECT_EQ(Jetzt(), t);
  EXPECT_EQ(ui::now(), t);
}

class StopForm : public ui::Form {
 public:
  StopForm() : ui::Form("StopForm", ui::FormKind::MdiParent) {
    stop = &add<ui::ImageButton>("ImageStop");
    stop->setActiveDuringWork(true);
    stop->onClick = [this] { angehalten = true; };
    menue = &add<ui::MenuItem>("MenüDatei");
    menue->onClick = [this] { ++befehle; };
  }
  ui::ImageButton* stop;
  ui::MenuItem* menue;
  bool angehalten = false;
  int befehle = 0;
};

TEST_F(DiensteTest, LangeArbeitSperrtBefehle) {
  auto f = ui::open<StopForm>();
  // While "reading", the user clicks the menu (refused) and Stop (taken).
  h->setOnEventPump([&] {
    ui::user::click(*f->menue);
    ui::user::click(*f->stop);
  });
  ui::doEvents();  // outside long work: no pump
  EXPECT_EQ(h->eventPumps(), 0);
  {
    ui::LongWork arbeit;
    EXPECT_TRUE(h->busy());
    for (int i = 0; i < 3 && !f->angehalten; ++i) ui::doEvents();
  }
  EXPECT_FALSE(h->busy());
  EXPECT_TRUE(f->angehalten);
  EXPECT_EQ(f->befehle, 0);
  EXPECT_EQ(h->eventPumps(), 1);
  EXPECT_TRUE(ui::user::click(*f->menue));
  EXPECT_EQ(f->befehle, 1);
}

TEST_F(DiensteTest, EreignisdurchlaufDesSpeichers) {
  // The store's long readers pass events through UtilWarten; there, too, only
  // the Stop image takes input.
  auto f = ui::open<StopForm>();
  h->setOnEventPump([&] {
    ui::user::click(*f->menue);
    ui::user::click(*f->stop);
  });
  Opt().WarteStart = 0;
  h->setNow(std::chrono::system_clock::time_point(std::chrono::seconds(1700000000)));
  UtilWarten();
  EXPECT_GE(h->eventPumps(), 1);
  EXPECT_TRUE(f->angehalten);
  EXPECT_EQ(f->befehle, 0);
  EXPECT_FALSE(h->busy());
}

}  // namespace
