// Datei > Drucken of the main window, clicked as a user does: the empty point store, the
// printed files on the recording device, and the print file handed to the copy program.
#include <gtest/gtest.h>

#include <fstream>

#include "HauptTestHilfe.h"
#include "protokoll/Druckgeraet.h"
#include "shell/DateiDrucken.h"

using namespace hauptteste;

namespace {

// Clicks the print entries of the main window and checks what reaches the user, the printer and
// the started programs. Where a dialog or message is expected, its answer is scripted on the
// headless backend before the click; afterwards the test reads back messages, file requests,
// printed pages or program starts. SetUp replaces the printer dialog by one that counts its calls
// and hands out a recording device, so pages can be inspected without a printer. TearDown takes
// back what would outlive a test: the print program file and the replaced services.
class DateiDrucken : public ::testing::Test {
 protected:
  void SetUp() override {
    b_ = &Frisch();
    b_->setNow(testsupport::Ortszeit(2025, 2, 3, 9, 5));
    h_ = &Starten();
    FormFensterGeschlossen();  // menus as with a coordinate file loaded
    geraet_ = std::make_shared<AufzeichnungsDruckgeraet>();
    LptDruckerdialogDienstSetzen([this](Dateidialog&) -> std::shared_ptr<Druckgeraet> {
      ++druckerdialoge_;
      return geraet_;
    });
    // The folder is named after the running test, so tests that write files of the same name do
    // not meet.
    ordner_ = testsupport::FrischerOrdner(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    // A program file left behind would break the test that expects it to be missing. Removing a
    // file that does not exist is no error, so tests that never create it pass here too.
    std::filesystem::remove(DruckdateiProgramm());
    // The printer service set in SetUp captures this and must not outlast the fixture.
    LptDiensteZuruecksetzen();
  }
  std::string Datei(const std::string& name, const std::string& bytes) {
    const auto p = ordner_ / name;
    testsupport::DateiBytesSchreiben(p, bytes);
    return p.string();
  }

  ui::HeadlessBackend* b_ = nullptr;
  QxarvoMDIForm* h_ = nullptr;
  std::shared_ptr<AufzeichnungsDruckgeraet> geraet_;
  int druckerdialoge_ = 0;
  std::filesystem::path ordner_;
};

TEST_F(DateiDrucken, AktuelleKoordinatenOhnePunkte) {
  // Pass 0 clicks the menu entry, pass 1 the button; each needs its own scripted answer.
  for (int weg = 0; weg < 2; ++weg) {
    b_->answerMessage(kMeldungOK, "Noch keine Koordinaten vorhanden !");
    ASSERT_TRUE(weg == 0 ? ui::user::click(h_->MenüDateiDrucken(0))
                         : ui::user::click(h_->ImageDateiDrucken));
    const auto& m = b_->messages().back().message;
    EXPECT_EQ(m.text, "Noch keine Koordinaten vorhanden !");
    EXPECT_EQ(m.titel, "Quorvane");
    EXPECT_EQ(m.knoepfe, MeldungsKnoepfe::OK);
  }
  // The empty store is reported before a printer is asked for.
  EXPECT_EQ(druckerdialoge_, 0);
  EXPECT_TRUE(b_->scriptDone());
}

TEST_F(DateiDrucken, AktuelleKoordinatenWerdenGedruckt) {
  Kor().PunktAnhaengen("7", 100.0, 200.0, 0.0, "", Punktattribute{});
  ui::user::click(h_->ImageDateiDrucken);
  EXPECT_TRUE(b_->fileRequests().empty());
  ASSERT_EQ(geraet_->Seiten().size(), 1u);
  EXPECT_EQ(geraet_->Seiten()[0].size(), 3u);  // header without file line, one point
  EXPECT_TRUE(geraet_->DokumentBeendet());
}

TEST_F(DateiDrucken, StapeldateiWirdVorgeschlagenUndGedruckt) {
  const std::string sta = Datei("auftrag.sta", "M 19.70\r\nE  (Ende)\r\n");
  Stapel().Stapeldateiname = sta;
  b_->answerFile({sta});
  ASSERT_TRUE(ui::user::click(h_->MenüDateiDrucken(11)));
  ASSERT_EQ(b_->fileRequests().size(), 1u);
  EXPECT_EQ(b_->fileRequests()[0].title, "Datei zum Drucken auswählen");
  EXPECT_EQ(b_->fileRequests()[0].fileName, sta);
  ASSERT_EQ(geraet_->Seiten().size(), 1u);
  // The two lines of the file follow as entries 3 and 4, without their CR LF.
  EXPECT_EQ(geraet_->Seiten()[0][3].text, "M 19.70");
  EXPECT_EQ(geraet_->Seiten()[0][4].text, "E  (Ende)");
}

TEST_F(DateiDrucken, DruckdateiAbgebrochenStartetNichts) {
  b_->cancelFile();
  ASSERT_TRUE(ui::user::click(h_->MenüDateiDrucken(30)));
  ASSERT_EQ(b_->fileRequests().size(), 1u);
  EXPECT_EQ(b_->fileRequests()[0].title, "Datei zum Drucken");
  EXPECT_TRUE(b_->startedPrograms().empty());
  EXPECT_TRUE(b_->scriptDone());
}

// No copy " lpt" in the current folder; the copy program lies in the program
// folder and gets the name as one argument, blanks and all.
TEST_F(DateiDrucken, DruckdateiGehtAnDasKopierprogramm) {
  { std::ofstream(DruckdateiProgramm()) << "#!/bin/sh\n"; }
  // The blank in the name matters: split there, the arguments would no longer be the two expected
  // below.
  const std::string datei = Datei("mein plan.prn", "x\r\n");
  b_->answerFile({datei});
  ASSERT_TRUE(ui::user::click(h_->MenüDateiDrucken(30)));
  ASSERT_EQ(b_->startedPrograms().size(), 1u);
  const auto& p = b_->startedPrograms()[0];
  EXPECT_EQ(p.program, (Programmordner() / "qxcopy").string());
  EXPECT_EQ(p.args, (std::vector<std::string>{datei, "lpt"}));
  EXPECT_EQ(p.window, ui::ProgramWindow::Maximized);
  EXPECT_FALSE(std::filesystem::exists(" lpt"));
  EXPECT_EQ(Opt().LetztesVerzeichnis, ordner_.string() + "/");
  EXPECT_EQ(druckerdialoge_, 0);
}

TEST_F(DateiDrucken, DruckdateiOhneKopierprogrammMeldet) {
  b_->answerFile({Datei("plan.prn", "x\r\n")});
  b_->answerMessage(kMeldungOK, "Das Druckprogramm ist nicht vorhanden:");
  ASSERT_TRUE(ui::user::click(h_->MenüDateiDrucken(30)));
  EXPECT_TRUE(b_->startedPrograms().empty());
  EXPECT_NE(b_->messages().back().message.text.find(DruckdateiProgramm()), std::string::npos);

  { std::ofstream(DruckdateiProgramm()) << "#!/bin/sh\n"; }
  // The program file now exists, so this pass gets beyond the first message and fails at the start
  // itself.
  b_->setStartSucceeds(false);
  b_->answerFile({Datei("plan.prn", "x\r\n")});
  b_->answerMessage(kMeldungOK, "Das Druckprogramm konnte nicht gestartet werden:");
  ASSERT_TRUE(ui::user::click(h_->MenüDateiDrucken(30)));
  EXPECT_TRUE(b_->scriptDone());
}

}  // namespace
