// Second reading of the result writers: the missing intersection point of the circle
// constructions, and the layouts that follow Nachkommastellen (the double-computation line
// and the traverse legs and misclosures at 0 and 5 decimals). Expected lines are built by
// hand from the layouts.
#include <string>
#include <vector>

#include "ProtokollTestHilfe.h"
#include "protokoll/DruckErgebnis.h"
#include "store/Textdatei.h"

namespace {

class DruckErgebnisPruefungTest : public ProtokollTest {
 protected:
  void SetUp() override {
    ProtokollTest::SetUp();
    Opt().Warnstufe = 3;
  }
};

// A circle intersection point is left out when its number is empty after trimming blanks
// and tabs (the windows pass an empty number for a solution they did not store); "0" (text
// or number), "00" or "0.0" are point numbers like any other.
TEST_F(DruckErgebnisPruefungTest, FehlenderSchnittpunkt) {
  struct Fall {
    std::string name;
    Wert pnr;
    bool geschrieben;
  };
  const std::vector<Fall> faelle = {
      {"leer", Wert(""), false},
      {"Blanks und Tab", Wert(" \t "), false},
      {"Zahl 0", Wert(0), true},
      {"Text 0 mit Rand", Wert(" 0\t"), true},
      {"Nullwert", Wert::NullWert(), false},
      {"00", Wert("00"), true},
      {"0.0", Wert("0.0"), true},
      {"10", Wert(10), true},
  };
  for (const Fall& fall : faelle) {
    for (bool kreisGerade : {false, true}) {
      SCOPED_TRACE(fall.name + (kreisGerade ? " Kreis/Gerade" : " Bogenschnitt"));
      Leeren();
      const DruckStatus status = kreisGerade
                                     ? DruckKreisGeradeSchleifend(fall.pnr, 1060, 2005, 100, 3)
                                     : DruckBogenschnittSchleifend(fall.pnr, 1060, 2005, 100, 3);
      if (!fall.geschrieben) {
        EXPECT_EQ(status, DruckStatus::KeinZiel);
        EXPECT_FALSE(std::filesystem::exists(datei_));
        EXPECT_EQ(Protokoll().DruckZeilenzaehler, 0);
        continue;
      }
      auto z = Zeilen();
      ASSERT_EQ(z.size(), 2u);
      EXPECT_EQ(z[0].substr(65), "     PS   ");
      EXPECT_EQ(z[1], "");
      EXPECT_EQ(Protokoll().DruckZeilenzaehler, 2);
    }
  }
}

// The difference line: dRw and fs with 5 integer places, dHw with 4, each followed by
// 5 - N blanks, for N = 0 and N = 5.
TEST_F(DruckErgebnisPruefungTest, DoppelberechnungNachkommastellen) {
  Opt().Nachkommastellen = 5;
  DruckDoppelberechnung(0.003, -0.004, 1, "10", "10", 0, 0);
  EXPECT_EQ(Zeilen(), (std::vector<std::string>{"    dRw    0.00300dHw  -0.00400fs    0.00500"
                                                "*** letzte Berechnung eingeführt",
                                                ""}));
  Leeren();
  Opt().Nachkommastellen = 0;
  DruckDoppelberechnung(2.4, -3.2, 1, "10", "10", 0, 0);
  EXPECT_EQ(Zeilen(),
            (std::vector<std::string>{"    dRw     2" + B(5) + "dHw   -3" + B(5) + "fs     4" +
                                          B(5) + "*** letzte Berechnung eingeführt",
                                      ""}));
}

// The traverse legs keep the point-number field at positions 58 to 65 for every N, and the
// misclosure marks follow the values, not their rounded text.
TEST_F(DruckErgebnisPruefungTest, PolygonzugNachkommastellen) {
  DruckPolygonzugDaten zug;
  zug.zugnummer = "A7";
  zug.a = {"1", 1000, 2000};
  zug.betaA = 123.4567;
  zug.streckeA = 100.123;
  zug.pnr = {"11"};
  zug.beta = {200.1234};
  zug.strecke = {99.877};
  zug.anzahl = 1;
  zug.e = {"2", 1350, 2000};
  zug.betaE = 276.5432;
  zug.s = 200;
  zug.summeS = 200;
  zug.fl = 0.04;
  zug.flZul = 0.1;
  zug.fq = 0.02;
  zug.fqZul = 0.1;
  zug.anfangsrichtung = false;
  zug.endrichtung = false;
  struct Fall {
    int n;
    std::string bein, fl, fq;
  };
  const std::vector<Fall> faelle = {
      {5, B(31) + "    200.1234" + " " + "     99.87700" + "      11",
       B(16) + "FL =" + "      0.04000" + "    FL(zul) =" + "      0.10000" + "    " +
           "***>1/3FL(zul)",
       B(16) + "FQ =" + "      0.02000" + "    FQ(zul) =" + "      0.10000" + "    "},
      {0, B(31) + "    200.1234" + " " + "     100" + B(5) + "      11",
       B(16) + "FL =" + "       0" + B(5) + "    FL(zul) =" + "       0" + B(5) + "    " +
           "***>1/3FL(zul)",
       B(16) + "FQ =" + "       0" + B(5) + "    FQ(zul) =" + "       0" + B(5) + "    "},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.n);
    Leeren();
    Opt().Nachkommastellen = fall.n;
    ASSERT_EQ(DruckPolygonzug(zug), DruckStatus::Geschrieben);
    auto z = Zeilen();
    ASSERT_EQ(z.size(), 8u);
    EXPECT_EQ(z[0], "      Ohne Richtungsan- u. abschluß" + B(15) + "Zug-Nr.A7");
    EXPECT_EQ(z[2], fall.bein);
    EXPECT_EQ(z[6], fall.fl);
    EXPECT_EQ(z[7], fall.fq);
  }
}

}  // namespace
