// The best-fit line and circle record no batch module, so a replay of the
// day cannot compute their new points again. The window notes the points
// it stored in the batch file, and the replay names them when it ends: a
// surveyor learns which points of the day the replay did not bring back.
//
// The day: the line through 1 (0,0), 2 (50,1), 3 (100,0) stores its feet
// as 6001 and 6002 (symbol 4), the circle through 21 (0,10), 22 (10,0),
// 23 (0,-10) its centre and arc point as 7001 and 7002. The replay of the
// batch file, an area module recorded before them included, into the start
// job: the area is computed again, 6001 to 7002 are not there, and the
// message at the end names them.
#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "TestSupport.h"
#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "windows/area/Areafenster.h"
#include "windows/area/QxAusgleichForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

const std::vector<Punkt> kPunkte = {{"1", 0, 0},
                                    {"2", 50, 1},
                                    {"3", 100, 0},
                                    {"21", 0, 10},
                                    {"22", 10, 0},
                                    {"23", 0, -10},
                                    {"101", 500, 500, 0, "3"},
                                    {"102", 500, 520, 12.5, "7"},
                                    {"103", 520, 520, 0, "8"},
                                    {"104", 520, 500, 0, "9"}};

class AusgleichImStapel : public fenstertest::Fenstertestfall {
 protected:
  AusgleichImStapel() : Fenstertestfall(kPunkte, AreafensterRegistrieren) {}
  void Ausgleichen(ui::MenuItem& menue, const std::vector<std::string>& zeilen,
                   const std::string& anf, const std::string& end) {
    auto& f = job_->Oeffnen<QxAusgleichForm>(menue);
    for (const std::string& p : zeilen) {
      Zelle(f.AusgleichGitter, p);
      Enter(f.AusgleichGitter);
    }
    Eingeben(f.AusgleichAnfPnr, anf);
    Enter(f.AusgleichAnfSym);
    Eingeben(f.AusgleichEndPnr, end);
    Eingeben(f.AusgleichEndSym, "4");
    ui::user::click(f.AusgleichEnd(2));
  }
};

TEST_F(AusgleichImStapel, DerLaufNenntDiePunkteDieErNichtWiederholt) {
  Ausgleichen(job_->haupt().MenüKatasterAusglGerade, {"1", "2", "3"}, "6001", "6002");
  Ausgleichen(job_->haupt().MenüKatasterAusglKreis, {"21", "22", "23"}, "7001", "7002");
  for (const char* p : {"6001", "6002", "7001", "7002"}) EXPECT_GE(KorIndex(Wert(p)), 0) << p;
  // No module; the comment lines that name the points stored.
  const std::string vermerke =
      "C  Nicht im Stapel: Ausgleichende Gerade: 6001 6002\r\n"
      "C  Nicht im Stapel: Ausgleichender Kreis: 7001 7002\r\n";
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), vermerke);

  // The day's file: an area computed before the best fits (the first module
  // of the area window's recording).
  std::string flaeche = testsupport::DateiBytes("data/flaeche-ungemessen.sta");
  flaeche.resize(flaeche.find("\nM  ") + 1);
  const std::string tag = flaeche + vermerke;
  Neu(kPunkte);
  const auto sta = job_->Ordner() / "tag.sta";
  testsupport::DateiBytesSchreiben(sta, tag);
  job_->Abspielen(sta, {"Die Stapelbearbeitung ist beendet"});
  EXPECT_FALSE(Stapel().StapelModus);
  const auto m = job_->Meldungen();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0], "Die Stapelbearbeitung ist beendet:\r" + sta.string() +
                      "\r\rNicht wiederholt wurden die Punkte dieser Berechnungen, die kein "
                      "Stapelmodul aufzeichnen:\rAusgleichende Gerade: 6001 6002\r"
                      "Ausgleichender Kreis: 7001 7002");
  // The area replayed; the best fits' points are not there, as the message says.
  EXPECT_NE(Auftrag::Bytes(job_->Protokoll()).find("Eins"), std::string::npos);
  EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(kPunkte.size()));
  for (const char* p : {"6001", "6002", "7001", "7002"}) EXPECT_LT(KorIndex(Wert(p)), 0) << p;
}

}  // namespace
