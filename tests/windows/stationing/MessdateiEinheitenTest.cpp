// "Aus Meßdatei (GSI)" of the free stationing, clicked as a surveyor
// clicks it, with instrument files in the units a GSI word may name: a
// file in degrees and tenths of a millimetre gives the station the file in
// gon and millimetres gives; a word in a unit the reader does not convert
// refuses the file, naming the line, the word and the unit, and the window
// stays as it was (the observation was taken with Hz 0 gon, the station
// computed from it).
#include <gtest/gtest.h>

#include <string>

#include "Fenstertest.h"
#include "TestSupport.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/Stationierungsfenster.h"

using fenstertest::Punkt;

namespace {

class Messdatei : public fenstertest::Fenstertestfall {
 protected:
  Messdatei()
      : Fenstertestfall({{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}}, [] {
          StationierungsfensterRegistrieren();
          Einstellungen().OptRissabfrage = false;
        }) {}
  // The window opened and the file of these lines (CR LF) read by "Aus
  // Meßdatei (GSI)"; `meldung`: the message it must answer.
  QxFStatForm& Gelesen(const std::string& inhalt, const std::string& meldung = "") {
    datei_ = (job_->Ordner() / "mess.gsi").string();
    testsupport::DateiBytesSchreiben(datei_, inhalt);
    auto& f = job_->Oeffnen<QxFStatForm>(job_->haupt().MenüKatasterFStat);
    job_->h.answerFile({datei_});
    if (!meldung.empty()) job_->h.answerMessage(kMeldungOK, meldung);
    ui::user::click(f.FstatAusGSI(0));
    return f;
  }
  void Schliessen(QxFStatForm& f) {
    job_->h.answerMessage(kMeldungJa, "beenden ?");
    ui::user::closeByFrame(f);
  }
  std::string datei_;
};

// Station 100 at (1000, 1000), oriented by 25 gon: the targets north, east
// and south at 100 m read at Hz 375, 75 and 175 gon, V 100 gon. In degrees
// (unit "3") these are 337.5, 67.5, 157.5 and 90 degrees (gon x 0.9), data
// 33750000, 6750000, 15750000 and 9000000; the distance in tenths of a
// millimetre (unit "6") 1000000.
const std::string kStation = "410001+00000060 42....+00000100 \r\n";
const std::string kGrad = kStation +
                          "110002+00000011 21...3+33750000 22...3+09000000 31..06+01000000 \r\n"
                          "110003+00000012 21...3+06750000 22...3+09000000 31..06+01000000 \r\n"
                          "110004+00000013 21...3+15750000 22...3+09000000 31..06+01000000 \r\n";

TEST_F(Messdatei, GradUndZehntelmillimeterWieGonUndMillimeter) {
  auto& f = Gelesen(kGrad);
  EXPECT_EQ(f.FstatStandPnr.text(), "100");
  ASSERT_EQ(f.FstatAnzahl, 3);
  const double hz[] = {375, 75, 175};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(f.FstatAnschlRichtung[i], hz[i], 1e-9);
    EXPECT_NEAR(f.FstatAnschlVertikal[i], 100, 1e-9);
    EXPECT_NEAR(f.FstatAnschlDistanz[i], 100, 1e-9);
  }
  ui::user::click(f.FstatBerechnen(0));
  EXPECT_EQ(f.FstatStandRechts.caption(), "   1000.000");
  EXPECT_EQ(f.FstatStandHoch.caption(), "   1000.000");
  EXPECT_NEAR(f.FstatStpOrientierung, 25.0, 1e-9);
  Schliessen(f);
}

// One word of the file in a unit the reader does not convert, or damaged:
// the file is refused naming its line, its point, the word and the unit.
TEST_F(Messdatei, UnbekannteEinheitVerweigertDieDatei) {
  struct Fall {
    std::string alt, neu;  // the word of kGrad and what stands there instead
    std::string grund;
  };
  const Fall faelle[] = {
      {"21...3+06750000", "21...4+06750000",
       "Zeile 3: Punkt 12: Wort \"21...4+06750000\": Winkel in der Einheit \"4\" liest das "
       "Programm nicht (nur 2 = gon und 3 = Grad dezimal)."},
      {"22...3+09000000", "22...5+09000000",
       "Zeile 3: Punkt 12: Wort \"22...5+09000000\": Winkel in der Einheit \"5\" liest das "
       "Programm nicht (nur 2 = gon und 3 = Grad dezimal)."},
      {"31..06+01000000", "31..01+01000000",
       "Zeile 3: Punkt 12: Wort \"31..01+01000000\": Strecken, Koordinaten und Höhen in der "
       "Einheit \"1\" liest das Programm nicht (nur 0 = Meter auf 1 mm, 6 = Meter auf 0,1 mm "
       "und 8 = Meter auf 0,01 mm)."}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.neu);
    Neu({{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}});
    std::string inhalt = kGrad;
    const std::size_t p = inhalt.find(fall.alt, inhalt.find("110003"));
    ASSERT_NE(p, std::string::npos);
    inhalt.replace(p, fall.alt.size(), fall.neu);
    auto& f = Gelesen(inhalt, "kann nicht gelesen werden");
    ASSERT_FALSE(job_->h.messages().empty());
    EXPECT_EQ(job_->h.messages().back().message.text,
              "Die Meßdatei\r" + datei_ + "\rkann nicht gelesen werden:\r" + fall.grund);
    EXPECT_EQ(f.FstatStandPnr.text(), "");
    EXPECT_EQ(f.FstatAnzahl, 0);
    EXPECT_TRUE(f.FstatStandPnr.enabled());
    Schliessen(f);
  }
}

}  // namespace
