#pragma once
// Set-up of the job-file tests: the program started headless with every
// coordinate dialect, a fresh folder per test, KOR files written as a
// surveyor's files are, and the menu commands worked as a user works them
// (the answers to questions and choosers scripted first).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HauptTestHilfe.h"
#include "instruments/GsiKoordinatenzeilen.h"
#include "shell/Dialog2DateinamenForm.h"
#include "shell/DialogForm.h"
#include "shell/Punktselektion.h"
#include "shell/convert/FreiformatForm.h"
#include "store/DialektEdbs.h"
#include "store/DialektRegistrierung.h"

namespace auftragteste {

class AuftragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    b = &hauptteste::Frisch();
    DialekteRegistrieren();
    GsiDateiformatRegistrieren();
    GsiZuruecksetzen();
    EdbsSaetzeZuruecksetzen();
    FreiformatZuruecksetzen();
    PunktselektionLeeren();
    PunktselektionFensterDienstSetzen({});
    PunktbereichFensterDienstSetzen({});
    h = &hauptteste::Starten();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ordner = testsupport::FrischerOrdner(std::string(info->test_suite_name()) + "_" + info->name());
  }
  void TearDown() override {
    EXPECT_TRUE(b->failures().empty());
    EXPECT_TRUE(b->scriptDone()) << b->pendingSteps() << " scripted steps unused";
    ui::unloadAll();
    HauptSpeichernDienstSetzen({});
    FreiformatDienstSetzen({});
    PunktselektionFensterDienstSetzen({});
    PunktbereichFensterDienstSetzen({});
  }

  std::string Pfad(const std::string& name) const { return (ordner / name).string(); }

  // Writes the lines as a file (Windows-1252, CR LF) and returns its path.
  std::string Datei(const std::string& name, const std::vector<std::string>& zeilen) const {
    std::string fehler;
    EXPECT_TRUE(TextdateiSchreiben(ordner / name, zeilen, fehler)) << fehler;
    return Pfad(name);
  }

  // "Koordinatendatei &lesen ...": with a job open the save question is
  // answered Nein first; then the file is chosen.
  void Lesen(const std::string& datei) {
    if (!Kor().KorDateiname.empty()) b->answerMessage(kMeldungNein, "speichern ?");
    b->answerFile({datei});
    EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(0)));
  }

  // The answer to "Datei schon vorhanden:": 0 Anhängen, 1 Überschreiben,
  // -1 "- Abbruch -".
  void DateiVorhandenAntworten(int antwort) {
    b->expectModal<QxDialogForm>([antwort](QxDialogForm& f) {
      EXPECT_EQ(f.Dialog_Meldung3.caption(), "Datei schon vorhanden:");
      ui::user::click(antwort == 0   ? f.Dialog_Wahlfeld1
                      : antwort == 1 ? f.Dialog_Wahlfeld2
                                     : f.Dialog_Wahlfeld3);
    });
  }

  // The texts of the messages shown so far.
  std::vector<std::string> Meldungen() const {
    std::vector<std::string> t;
    for (const auto& m : b->messages()) t.push_back(m.message.text);
    return t;
  }

  // The two-file dialog of a conversion answered with both files and OK.
  void Namen(const std::string& ein, const std::string& aus) {
    b->expectModal<QxDialog2DateinamenForm>([](QxDialog2DateinamenForm& w) {
      ui::user::click(w.Dialog2F_Datei(0));
      ui::user::click(w.Dialog2F_Datei(1));
      ui::user::click(w.Dialog2F_Start(0));
    });
    b->answerFile({ein});
    b->answerFile({aus});
  }
  // The two-file dialog cancelled: the command ends.
  void NamenEnde() {
    b->expectModal<QxDialog2DateinamenForm>(
        [](QxDialog2DateinamenForm& w) { ui::user::click(w.Dialog2F_Start(1)); });
  }

  ui::HeadlessBackend* b = nullptr;
  QxarvoMDIForm* h = nullptr;
  std::filesystem::path ordner;
};

}  // namespace auftragteste
