// "Berechnung fs für Absteckung / Kontrollaufnahme" from the main window's
// menu with GSI files in the units a word may name: a file in degrees and
// tenths of a millimetre gives the Protokoll the file in gon and
// millimetres gives; a word in a unit the reader does not convert refuses
// the run, naming the line, the word and the unit, and no Protokoll is
// written (the free station's observation was taken with Hz 0 gon: a point
// staked right got an fs of metres).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Menuetestfall.h"
#include "instruments/GsiAbsteckung.h"
#include "shell/DialmkForm.h"
#include "shell/Instrumentdienste.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "ui/User.h"

namespace fs = std::filesystem;

namespace {

class AbsteckungEinheiten : public fenstertest::Menuetestfall {
 protected:
  void SetUp() override { AbsteckungDienstSetzen(GsiAbsteckungFlg); }
  void TearDown() override {
    AbsteckungDienstSetzen({});
    Menuetestfall::TearDown();
  }
  // The run through the menu: the GSI file, "Trotzdem weiter ?" (no online
  // log) answered Ja, the digits 48 and 56 as proposed, the KOR file, the
  // Protokoll file, and the message the run must answer (if any).
  void Starten(const std::string& gsi, const std::string& kor, const std::string& dru,
               const std::string& meldung = "") {
    job.h.answerFile({gsi});
    job.h.answerMessage(kMeldungJa, "Trotzdem weiter ?");
    job.h.expectModal<QxDialmkForm>([](QxDialmkForm& f) { ui::user::click(f.Dialog_Wahlfeld1); });
    job.h.answerFile({kor});
    job.h.answerFile({dru});
    if (!meldung.empty()) job.h.answerMessage(kMeldungOK, meldung);
    ui::MenuItem& m = job.haupt().MenüFunktAbsteckungStarten(0);
    for (ui::Control* c = &m; c; c = c->container()) {
      c->setVisible(true);
      c->setEnabled(true);
    }
    ui::user::click(m);
  }
};

// Station 100 (a nominal point) and the free station 300 of its own block,
// its record at (1000, 2000) + (480000, 560000) oriented 0; point 12
// observed at Hz 100 gon, V 100 gon, 10 m, point 13 measured at (1020,
// 2000). In gon and millimetres (units 2 and 0), and the same in degrees
// and tenths of a millimetre (units 3 and 6): 50 gon = 45 degrees, 100 gon
// = 90 degrees, 707.107 m = 7071070 tenths, 1000 m = 10000000 tenths.
const std::vector<std::string> kGon = {
    "410001+00000060 42....+00000100 ",
    "110002+00000300 21.322+05000000 22.322+10000000 31..00+00707107 ",
    "410003+00000060 42....+00000300 ",
    "110004+00000300 21.322+00000000 84..00+01000000 85..00+02000000 ",
    "110005+00000012 21.322+10000000 22.322+10000000 31..00+00010000 ",
    "110006+00000013 81..00+01020000 82..00+02000000 "};
const std::vector<std::string> kGrad = {
    "410001+00000060 42....+00000100 ",
    "110002+00000300 21...3+04500000 22...3+09000000 31..06+07071070 ",
    "410003+00000060 42....+00000300 ",
    "110004+00000300 21...3+00000000 84..06+10000000 85..06+20000000 ",
    "110005+00000012 21...3+09000000 22...3+09000000 31..06+00100000 ",
    "110006+00000013 81..06+10200000 82..06+20000000 "};

TEST_F(AbsteckungEinheiten, GradUndZehntelmillimeterWieGonUndMillimeter) {
  const std::string kor = Datei("soll.kor", {"     100   480500.000   560500.000  0.000  00",
                                             "      12   481010.003   561999.996  0.000  00"});
  const std::string gon = (job.Ordner() / "gon.dru").string();
  const std::string grad = (job.Ordner() / "grad.dru").string();
  Starten(Datei("gon1.gsi", kGon), kor, gon);
  Starten(Datei("grad.gsi", kGrad), kor, grad);
  std::vector<std::string> a, b;
  std::string fehler;
  ASSERT_TRUE(TextdateiLesen(gon, a, fehler)) << fehler;
  ASSERT_TRUE(TextdateiLesen(grad, b, fehler)) << fehler;
  // The listings differ only in the GSI file's name in their boxes.
  for (std::string& z : a)
    if (const auto p = z.find("gon1.gsi"); p != std::string::npos) z.replace(p, 8, "grad.gsi");
  EXPECT_EQ(a, b);
  // Point 12 staked right: fs 0.005 (Soll - Ist 0.003, -0.004).
  bool fs = false;
  for (const std::string& z : b) fs = fs || z.find("fs=       0.005") != std::string::npos;
  EXPECT_TRUE(fs);
}

TEST_F(AbsteckungEinheiten, UnbekannteEinheitVerweigertDenLauf) {
  const std::string kor = Datei("soll.kor", {"     100   480500.000   560500.000  0.000  00",
                                             "      12   481010.003   561999.996  0.000  00"});
  struct Fall {
    std::string alt, neu;  // a word of kGrad's line 5 and what stands there instead
    std::string grund;
  };
  const Fall faelle[] = {
      {"21...3+09000000", "21...4+09000000",
       "Punkt 12: Wort \"21...4+09000000\": Winkel in der Einheit \"4\" liest das Programm nicht "
       "(nur 2 = gon und 3 = Grad dezimal)."},
      {"31..06+00100000", "31..07+00100000",
       "Punkt 12: Wort \"31..07+00100000\": Strecken, Koordinaten und Höhen in der Einheit \"7\" "
       "liest das Programm nicht (nur 0 = Meter auf 1 mm, 6 = Meter auf 0,1 mm und 8 = Meter auf "
       "0,01 mm)."}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.neu);
    std::vector<std::string> zeilen = kGrad;
    zeilen[4].replace(zeilen[4].find(f.alt), f.alt.size(), f.neu);
    const std::string gsi = Datei("abst.gsi", zeilen);
    const std::string dru = (job.Ordner() / "abst.dru").string();
    Starten(gsi, kor, dru, "Zeile 5");
    ASSERT_FALSE(job.h.messages().empty());
    EXPECT_EQ(job.h.messages().back().message.text,
              "Fehler aufgetreten:\rDie GSI-Datei\r" + gsi + "\rZeile 5, " + f.grund);
    EXPECT_FALSE(fs::exists(dru));
  }
}

}  // namespace
