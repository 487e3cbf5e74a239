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
#include "instruments/TheoEmpfaenger.h"
#include "instruments/fenster/QxTheoForm.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;

namespace {

// A waiting free-stationing window: it records what it is handed.
class Empfaenger : public ui::Form, public TheoEmpfaenger {
 public:
  Empfaenger() : ui::Form("QxFStatForm", ui::FormKind::MdiChild) {}
  std::vector<std::string> log;
  bool TheoStandpunktFrei() const override { return true; }
  void TheoStandpunktMitHoehen(const std::string& p, const std::string& i,
                               const std::string& r) override {
    log.push_back("Standpunkt " + p + "|" + i + "|" + r);
  }
  void TheoAnschlussmessung(const std::string& p, const std::string& hz, const std::string& v,
                            const std::string& sd, const std::string& r) override {
    log.push_back("Anschluss " + p + "|" + hz + "|" + v + "|" + sd + "|" + r);
  }
  void TheoPolarmessung(const std::string& p, const std::string&, const std::string&,
                        const std::string&, const std::string&, const std::string&,
                        const std::string&) override {
    log.push_back("Polar " + p);
  }
  void TheoSchnurmessung(const std::string& p, const std::string&, const std::string&,
                         const std::string&, const std::string&) override {
    log.push_back("Schnur " + p);
  }
  void TheoNeuerStandpunkt(const std::string& p) override { log.push_back("Neu " + p); }
  void TheoHoehen(const std::string& i, const std::string& r) override {
    log.push_back("Hoehen " + i + "|" + r);
  }
  void TheoAnzeigeSymbolcode(const std::string& t) override { log.push_back("Symbol " + t); }
  void TheoAnzeigeReflektorhoehe(const std::string& t) override { log.push_back("Reflh " + t); }
  void TheoAnzeigeLinienverbindung(const std::string& t) override { log.push_back("Linie " + t); }
};

class TheoWoerter : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* alt = std::getenv("TMPDIR");
    tmpAlt = alt ? alt : "";
    hatteTmp = alt != nullptr;
    setenv("TMPDIR", job.Ordner().c_str(), 1);
    fs::remove(Programmordner() / "QuorvaneTh.ini");
    job.Registrieren<QxTheoForm>("QxTheoForm");
  }
  void TearDown() override {
    EXPECT_TRUE(job.h.failures().empty());
    EXPECT_TRUE(job.h.scriptDone()) << job.h.pendingSteps();
    if (hatteTmp)
      setenv("TMPDIR", tmpAlt.c_str(), 1);
    else
      unsetenv("TMPDIR");
    fs::remove(Programmordner() / "QuorvaneTh.ini");
  }
  fenstertest::Auftrag job;
  std::string tmpAlt;
  bool hatteTmp = false;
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
