// The instrument window reads received lines as the GSI files are read:
// words the readers do not use are passed over, a station number filled
// with blanks is the station's number, a digit damaged into a dash is no
// "not measured" mark.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "Theotest.h"
#include "instruments/fenster/QxTheoForm.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;

namespace {

using theotest::Empfaenger;

class TheoWoerter : public ::testing::Test {
 protected:
  void SetUp() override {
    job.Registrieren<QxTheoForm>("QxTheoForm");
  }
  void TearDown() override {
    EXPECT_TRUE(job.h.failures().empty());
    EXPECT_TRUE(job.h.scriptDone()) << job.h.pendingSteps();
  }
  fenstertest::Auftrag job;
  theotest::Umgebung umgebung{job};
};

// Station 100 (a code block 60, its number filled with blanks); 12
// observed at Hz 50, V 100 gon, 10 m with the addition constant 58 and an
// attribute 72; 1003 received with no window waiting at (1012.345,
// 2023.456, 101.234), its reflector height marked not measured, a level's
// 573 after its code. A height whose last digit turned into a dash is
// named and goes nowhere. (The station was "0", the two lines with words
// the reader does not use were named and went nowhere.)
TEST_F(TheoWoerter, UebergangeneWoerterUndStationMitLeerzeichen) {
  job.haupt().MenüDateiTheo.setVisible(true);
  job.haupt().MenüDateiTheo.setEnabled(true);
  Opt().PunktuebernahmeAktiv = true;
  QxTheoForm& f = job.Oeffnen<QxTheoForm>(job.haupt().MenüDateiTheo);
  auto e = ui::open<Empfaenger>();
  Opt().AufrufendesFormular = "QxFStatForm";
  Opt().PunktuebernahmeAktiv = true;
  Opt().AktivesEingabefeld = 10;
  ui::user::click(f.QxTheoIO(1));
  job.h.serialReceive("410001+00000060 42....+     100 \r\n");
  job.h.serialReceive(
      "110002+00000012 21.322+05000000 22.322+10000000 31..08+01000000 58..16+00000344 "
      "72....+0000OAK7 \r\n");
  EXPECT_EQ(e->log, (std::vector<std::string>{"Neu 100", "Anschluss 12| 50.0000|100.0000|10.000|"}));
  Opt().PunktuebernahmeAktiv = false;
  const int vorher = Kor().KorAnzahl();
  job.h.serialReceive(
      "110003+00001003 81..00+01012345 82..00+02023456 83..00+00101234 87..10+-------- "
      "71....+00000007 573..0+00000000 \r\n");
  ASSERT_EQ(Kor().KorAnzahl(), vorher + 1);
  const int k = KorIndex(Wert("1003"));
  ASSERT_GE(k, 0);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(k), 1012.345);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(k), 2023.456);
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(k), 101.234);
  const std::string strich = "110004+00001004 81..00+01000000 82..00+02000000 83..00+0010123- ";
  job.h.answerMessage(kMeldungOK, "Fremdes Zeichen im Wort \"83..00+0010123-\"");
  job.h.serialReceive(strich + "\r\n");
  EXPECT_EQ(job.h.messages().back().message.text,
            "Die empfangene Zeile kann nicht ganz gelesen werden und wird nicht verarbeitet:\r" +
                strich + "\rPunkt 1004: Fremdes Zeichen im Wort \"83..00+0010123-\".");
  EXPECT_LT(KorIndex(Wert("1004")), 0);
  ui::user::click(f.QxTheoStop);
}

}  // namespace
