// Stake-out listings (to a caller-named file, counted in the caller's counter), the 3D
// point line and the check-point block of the free stationing.
#include <string>
#include <vector>

#include "ProtokollTestHilfe.h"
#include "protokoll/DruckErgebnis.h"
#include "store/Textdatei.h"

namespace {

// Checks three groups of output that differ in where they write and what they count. The stake-out
// functions get a file name and a counter from the caller, append to that file and add to that
// counter, leaving the Protokoll alone. The 3D point line goes to the Protokoll without being
// counted, while the check-point block goes there and is counted. An empty file name, given
// directly or in the Protokoll, must yield KeinZiel and no output.
class DruckErgebnisAbsteckungTest : public ProtokollTest {
 protected:
  void SetUp() override {
    // This override replaces the base SetUp, so the base preparation runs only through this call.
    // It comes first because the path below is built on ordner_.
    ProtokollTest::SetUp();
    liste_ = (ordner_ / "abst.dru").string();
  }
  // Kept apart from datei_, so that a test can show the stake-out functions write here and create
  // no Protokoll file.
  std::string liste_;
};

TEST_F(DruckErgebnisAbsteckungTest, AbsteckungslisteWieVorlage) {
  int zaehler = 0;
  EXPECT_EQ(DruckAbsteckKopf(liste_, "Berechnung fs     Absteckung / Kontrollaufnahme",
                             "/daten/abst.kor", zaehler),
            DruckStatus::Geschrieben);
  EXPECT_EQ(zaehler, 10);
  DruckAbsteckStandpunkt(liste_, "5", 1000, 2000, zaehler, 0);
  DruckAbsteckStandpunkt(liste_, "5", 1000, 2000, zaehler, 3);
  DruckAbsteckSollIst(liste_, "101", 1010, 2020, 1010.004, 2019.997, zaehler, true);
  DruckAbsteckIst(liste_, "102", 1020.5, 2030.25, zaehler);
  EXPECT_EQ(DateiInhalt(liste_), Vorlage("erg_absteckung.dru"));
  // Header 10, two station blocks of 2, the Soll/Ist block 4 and the single Ist point 2, together
  // 20.
  EXPECT_EQ(zaehler, 10 + 2 + 2 + 4 + 2);
  // The Protokoll and its counter stay untouched.
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 0);
  EXPECT_FALSE(std::filesystem::exists(datei_));
}

TEST_F(DruckErgebnisAbsteckungTest, StandpunktSollIstUndOhneDatei) {
  // Starting at 3 instead of 0 shows that the functions add to the counter and do not set it: 3 +
  // 2 + 2 + 4 = 11.
  int zaehler = 3;
  DruckAbsteckStandpunkt(liste_, "5", 1000, 2000, zaehler, 1);
  DruckAbsteckStandpunkt(liste_, "5", 1000, 2000, zaehler, -2);
  DruckAbsteckSollIst(liste_, "7", 1000, 2000, 1000, 2000, zaehler, false);
  const std::string punkt = B(9) + "       5" + B(3) + "   1000.000" + B(6) + "   2000.000  ";
  const std::string p7 = B(9) + "       7" + B(3) + "   1000.000" + B(6) + "   2000.000  ";
  // The last station argument is a number of points: 1 gives the text for a mean, while -2 falls
  // back to the plain "Standpunkt". The Soll/Ist block takes four lines, the differences and an
  // empty line included, and equal coordinates give fs = 0.000.
  EXPECT_EQ(Zeilen(liste_), (std::vector<std::string>{
                                punkt + "      StP (Mittel aus 1 Punkten)", "",
                                punkt + "      Standpunkt", "", p7 + "      Soll", p7 + "      Ist",
                                B(9) + "       7" + B(3) + "      0.000" + B(6) + "      0.000  " +
                                    "      fs=       0.000",
                                ""}));
  EXPECT_EQ(zaehler, 3 + 2 + 2 + 4);

  // No file name: nothing written, the counter unchanged.
  EXPECT_EQ(DruckAbsteckKopf("", "T", "D", zaehler), DruckStatus::KeinZiel);
  EXPECT_EQ(DruckAbsteckIst("", "1", 1, 2, zaehler), DruckStatus::KeinZiel);
  EXPECT_EQ(DruckAbsteckSollIst("", "1", 1, 2, 3, 4, zaehler, true), DruckStatus::KeinZiel);
  EXPECT_EQ(zaehler, 11);
}

TEST_F(DruckErgebnisAbsteckungTest, DreiDPunktzeile) {
  Protokoll().DruckZeilenzaehler = 5;
  Druck3DPunktzeile("12", 1234567.891, 5432109.876, 123.456, "Bem");
  // A blank point number blanks the coordinates as well, so 1, 2 and 3 are not printed, while the
  // remark keeps its column.
  Druck3DPunktzeile("  ", 1, 2, 3, "nur Bemerkung");
  Opt().Nachkommastellen = 1;
  // With one decimal 4567.89 is rounded to 4567.9. The two dropped decimals become trailing
  // blanks, so the fields keep their widths of 14, 14 and 10 and the columns stay aligned. The
  // number is passed as an int here and prints like the string "12".
  Druck3DPunktzeile(12, 4567.89, 5432.1, 0, "");
  EXPECT_EQ(Zeilen(datei_), (std::vector<std::string>{
                                B(6) + "      12" + " " + " 1234567.891" + "  " + " 5432109.876" +
                                    "  " + " 123.456" + "  " + "Bem",
                                B(15) + B(12) + "  " + B(12) + "  " + B(8) + "  " + "nur Bemerkung",
                                B(6) + "      12" + " " + "    4567.9" + B(4) + "    5432.1" +
                                    B(4) + "   0.0" + B(4)}));
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 5);  // not counted
}

TEST_F(DruckErgebnisAbsteckungTest, FStatAbweichungen) {
  Opt().RechenTitel = "VR 19.50 Freie Stationierung";
  DruckFStatPruefpunkt w;
  w.stand = {"1", 1000, 2000};
  w.standHoehe = 100.5;
  w.standHz = 12.3456;
  w.punkt = {"9", 1050, 2000};
  w.punktHoehe = 101;
  w.punktHz = 100;
  w.punktVk = 99.8765;
  w.punktSd = 50.012;
  w.dL = 0.012;
  w.dHo = -0.004;
  EXPECT_EQ(DruckFStatAbweichungen(w), DruckStatus::Geschrieben);
  // The call leaves this switch on as a side effect. It is one of the two that the polar layout
  // test of DruckFStatErgebnis turns on.
  EXPECT_TRUE(Protokoll().DruckFStatModus);
  auto z = Zeilen(datei_);
  ASSERT_EQ(z.size(), 14u);
  // The first 7 lines are the page header and are skipped. The station line shows NORD where the
  // point line has its vertical angle, and it has no distance.
  EXPECT_EQ(std::vector<std::string>(z.begin() + 7, z.end()),
            (std::vector<std::string>{
                I + "   1000.000  " + "   2000.000  " + " 100.500  " + " 12.3456" + " " +
                    "   NORD " + " " + B(8) + "  " + "       1",
                "",
                I + "   1050.000  " + "   2000.000  " + " 101.000  " + "100.0000" + " " +
                    " 99.8765" + " " + "  50.012" + "  " + "       9",
                "", "        Abweichungen",
                "           dL(m)        dHo(m)                             Pkt.Nr.",
                I + "      0.012  " + "     -0.004  " + B(26) + "       9"}));
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 7 + 2 + 2 + 3);

  // Without a Protokoll nothing is written, but the mode is set.
  std::filesystem::remove(datei_);
  Protokoll().ProtokollDateiname.clear();
  // Reset because the first call already set it; otherwise the check below would pass even if this
  // call did nothing.
  Protokoll().DruckFStatModus = false;
  EXPECT_EQ(DruckFStatAbweichungen(w), DruckStatus::KeinZiel);
  EXPECT_TRUE(Protokoll().DruckFStatModus);
  EXPECT_FALSE(std::filesystem::exists(datei_));
}

}  // namespace
