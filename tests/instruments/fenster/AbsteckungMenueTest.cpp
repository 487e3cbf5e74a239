// "Berechnung fs für Absteckung / Kontrollaufnahme" from the main window's
// menu, as a surveyor starts it: the GSI file, the question about the
// missing online log, the two leading digits, the nominal points, the
// Protokoll file; then the Protokoll's point lines.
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

class AbsteckungMenue : public fenstertest::Menuetestfall {
 protected:
  void SetUp() override { AbsteckungDienstSetzen(GsiAbsteckungFlg); }
  void TearDown() override {
    AbsteckungDienstSetzen({});
    Menuetestfall::TearDown();
  }
  // The run through the menu: the GSI file, "Trotzdem weiter ?" (no online
  // log) answered Ja, the digits 48 and 56 as proposed, the KOR file and the
  // Protokoll file.
  void Starten(const std::string& gsi, const std::string& kor, const std::string& dru) {
    job.h.answerFile({gsi});
    job.h.answerMessage(kMeldungJa, "Trotzdem weiter ?");
    job.h.expectModal<QxDialmkForm>([](QxDialmkForm& f) {
      EXPECT_EQ(f.Dialmk_Wert(0).text(), "48");
      EXPECT_EQ(f.Dialmk_Wert(1).text(), "56");
      ui::user::click(f.Dialog_Wahlfeld1);
    });
    job.h.answerFile({kor});
    job.h.answerFile({dru});
    Menue(job.haupt().MenüFunktAbsteckungStarten(0));
  }
  // The lines of a Protokoll that name a computation or a point (the box
  // and the column heads left out).
  static std::vector<std::string> Punktzeilen(const std::string& dru) {
    std::vector<std::string> zeilen, aus;
    std::string fehler;
    EXPECT_TRUE(TextdateiLesen(dru, zeilen, fehler)) << fehler;
    for (const std::string& z : zeilen) {
      // A point line: 9 blanks, the number in 8, 3 blanks, the values.
      const bool punkt = z.size() > 20 && z.compare(0, 9, std::string(9, ' ')) == 0 &&
                         z.find_first_not_of(' ', 9) < 17 && z.compare(17, 3, "   ") == 0;
      if (punkt || z.find("Berechnung fs") != std::string::npos) aus.push_back(z);
    }
    return aus;
  }
  // The title line of a box, and a point line: number (8), Rechts and Hoch
  // (11 each), the label.
  static std::string Titel(const std::string& t) {
    return "      |" + std::string(70 - t.size(), ' ') + t + "|";
  }
  static std::string P(const char* pnr, const char* rechts, const char* hoch,
                       const std::string& label) {
    return std::string(9, ' ') + pnr + "   " + rechts + "      " + hoch + "  " + label;
  }
};

// Station 300 was sighted from station 100 before its own block, an
// observation without coordinates. That sighting is no measured position:
// 300 is the free station of its block, at its record's (1000, 2000) +
// (480000, 560000), oriented 0; point 12 observed at Hz 100 gon, V 100 gon,
// 10 m lies 10 m east at (481010.000, 562000.000), Soll (481010.003,
// 561999.996): Soll - Ist 0.003, -0.004, fs 0.005. Point 13 is measured at
// (1020, 2000) + offsets. (The sighting was taken as the station's one
// measured position: station 300 printed at 0.000, 0.000, no free station
// computed, point 12 never listed.)
TEST_F(AbsteckungMenue, StationAusBeobachtungszeilenWirdFreiBerechnet) {
  const std::string kor = Datei("soll.kor", {"     100   480500.000   560500.000  0.000  00",
                                             "      12   481010.003   561999.996  0.000  00"});
  const std::string gsi = Datei("abst.gsi", {"410001+00000060 42....+00000100 ",
                                             "110002+00000300 21.322+05000000 22.322+10000000 "
                                             "31..00+00707107 ",
                                             "410003+00000060 42....+00000300 ",
                                             "110004+00000300 21.322+00000000 84..00+01000000 "
                                             "85..00+02000000 ",
                                             "110005+00000012 21.322+10000000 22.322+10000000 "
                                             "31..00+00010000 ",
                                             "110006+00000013 81..00+01020000 82..00+02000000 "});
  const std::string dru = (job.Ordner() / "abst.dru").string();
  Starten(gsi, kor, dru);
  const std::string abst = Titel("Berechnung fs     Absteckung / Kontrollaufnahme");
  const std::vector<std::string> erwartet = {
      abst,
      P("     100", " 480500.000", " 560500.000", "      Standpunkt"),
      Titel("Berechnung fs     Freie Stationierung"),
      P("     300", " 481000.000", " 562000.000", "      Standpunkt"),
      P("      12", " 481010.003", " 561999.996", "      Soll"),
      P("      12", " 481010.000", " 562000.000", "      Ist"),
      P("      12", "      0.003", "     -0.004", "      fs=       0.005"),
      abst,
      P("      13", " 481020.000", " 562000.000", "      Ist"),
      // The line counter, set high after a station so that an online-log
      // block would begin a new page, breaks the page after the first point.
      abst};
  EXPECT_EQ(Punktzeilen(dru), erwartet);
}

}  // namespace
