// A collection of a named file: pieces closed into it wait in memory and reach the file in
// one piece at the end; other files are written at once.
#include <string>

#include "ProtokollTestHilfe.h"
#include "protokoll/DruckErgebnis.h"

namespace {

class DruckSammlungTest : public ProtokollTest {};

TEST_F(DruckSammlungTest, StueckeErstAmEnde) {
  const std::string liste = (ordner_ / "liste.dru").string();
  const std::string andere = (ordner_ / "andere.dru").string();
  testsupport::DateiBytesSchreiben(liste, "alt\r\n");
  int zaehler = 0;
  {
    DruckSammlung sammlung(liste);
    DruckAbsteckIst(liste, "1", 1, 2, zaehler);
    DruckDateiSeitenvorschub(liste);
    DruckAbsteckIst(andere, "2", 3, 4, zaehler);
    EXPECT_EQ(DateiInhalt(liste), "alt\r\n");
    EXPECT_FALSE(DateiInhalt(andere).empty());
  }
  EXPECT_EQ(DateiInhalt(liste), "alt\r\n" + B(9) + "       1" + B(3) + "      1.000" + B(6) +
                                    "      2.000  " + "      Ist\r\n\r\n\f");
  // Afterwards pieces go to the file at once again.
  DruckAbsteckIst(liste, "3", 5, 6, zaehler);
  EXPECT_NE(DateiInhalt(liste).find("      Ist\r\n\r\n", 40), std::string::npos);
}

TEST_F(DruckSammlungTest, AbschliessenSchreibtEinmal) {
  const std::string liste = (ordner_ / "liste.dru").string();
  DruckSammlung sammlung(liste);
  DruckDateiSeitenvorschub(liste);
  EXPECT_EQ(sammlung.Abschliessen(), DruckStatus::Geschrieben);
  EXPECT_EQ(DateiInhalt(liste), "\f");
  EXPECT_EQ(sammlung.Abschliessen(), DruckStatus::Geschrieben);
  EXPECT_EQ(DateiInhalt(liste), "\f");
  // Into a folder that does not exist: the failure is told once, when the
  // collection is appended.
  const std::string falsch = (ordner_ / "fehlt" / "liste.dru").string();
  {
    DruckSammlung zweite(falsch);
    DruckDateiSeitenvorschub(falsch);
    EXPECT_EQ(zweite.Abschliessen(), DruckStatus::Schreibfehler);
  }
  EXPECT_EQ(MeldungsProtokoll().size(), 1u);
}

}  // namespace
