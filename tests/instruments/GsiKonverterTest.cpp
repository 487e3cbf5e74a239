// The GSI file converters (10:1, Editierformat both ways, KOR) and the
// coordinate reduction of the GSI exports.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "instruments/GsiKonverter.h"
#include "instruments/GsiKoordinatenzeilen.h"
#include "instruments/NivDat.h"
#include "store/Dateimodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"

namespace {

namespace fs = std::filesystem;
using testsupport::DateiBytes;
using testsupport::DateiBytesSchreiben;

class GsiKonverterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    GsiZuruecksetzen();
    MeldungsProtokoll().clear();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    ordner_ = testsupport::FrischerOrdner(std::string("GsiKonverter_") + info->name());
    ein_ = (ordner_ / "ein.gsi").string();
    aus_ = (ordner_ / "aus.txt").string();
  }
  // The lines written with CR LF, as a file holds them.
  static std::string Datei(const std::vector<std::string>& zeilen) {
    return testsupport::ZeilenVerbinden(zeilen, "\r\n");
  }
  fs::path ordner_;
  std::string ein_, aus_;
};

// The KOR line GSI -> KOR writes for a point at (1.000, 2.000) without a
// height: the number right-aligned in 14 characters, then the code.
std::string Kor12(const std::string& pnr, const std::string& code) {
  return std::string(14 - pnr.size(), ' ') + pnr + "         1.000         2.000       0.000  " +
         code;
}

TEST_F(GsiKonverterTest, ZehnZuEins) {
  DateiBytesSchreiben(ein_, Datei({
                                "110001+00000012 21.322+12345670 31..00+00012345 ",
                                "410002+00000061 42....+00001500 43....+00001300 ",
                                "*110003+0000000000000013 32..00+0000000000001000 "
                                "83..06-0000000000012345 71....+0000000000000007 ",
                            }));
  ASSERT_EQ(GsiZehnZuEins(ein_, aus_), 0);
  EXPECT_EQ(DateiBytes(aus_),
            Datei({"110001+00000012 21.322+12345670 31..00+00123450 ",
                   "410002+00000061 42....+00001500 43....+00001300 ",
                   "110003+00000013 32..00+00010000 83..06-00123450 71....+00000007 "}));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Bitte unbedingt einen Vermerk in der KAFKA- DAT- Datei anbringen !");
}

// 10:1 and GSI -> Editierformat write nothing for a line cut inside a word
// and count it among the lines passed over: before, the cut slope distance
// of 13 was dropped and the line written with the words before it.
TEST_F(GsiKonverterTest, ZehnZuEinsUndEditierformatZaehlenAbgeschnitteneZeilen) {
  DateiBytesSchreiben(ein_, Datei({"110001+00000012 21.322+12345670 31..00+00012345 ",
                                   "110002+00000013 21.322+12345670 31..00+0001"}));
  ASSERT_EQ(GsiZehnZuEins(ein_, aus_), 0);
  EXPECT_EQ(DateiBytes(aus_), Datei({"110001+00000012 21.322+12345670 31..00+00123450 "}));
  ASSERT_EQ(MeldungsProtokoll().size(), 2u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find(
                "übergangen: 1 (erste: Zeile 2, Punkt 13: Unvollständiges Wort \"31..00+0001\": "
                "die Zeile endet mitten im Wort.)"),
            std::string::npos)
      << MeldungsProtokoll()[0].text;
  MeldungsProtokoll().clear();
  fs::remove(aus_);
  ASSERT_EQ(GsiNachEditier(ein_, aus_), 0);
  // Hz with unit 2: 3 integer digits and 5 decimals.
  EXPECT_EQ(DateiBytes(aus_), Datei({"0001 Nr       12 Hz 123.45670 sD    12.345 "}));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find(
                "übergangen: 1 (erste: Zeile 2, Punkt 13: Unvollständiges Wort \"31..00+0001\": "
                "die Zeile endet mitten im Wort.)"),
            std::string::npos)
      << MeldungsProtokoll()[0].text;
}

// Every length word of a measurement line is multiplied by 10 and written
// with its own unit code: slope and horizontal distance, height difference,
// target and station coordinates. Angles, the ppm word, reflector and
// instrument height and the code stay as they are. One line per word after
// the point number 12; the values worked out by hand (unit 0: mm, 6:
// 1/10 mm, 8: 1/100 mm).
TEST_F(GsiKonverterTest, ZehnZuEinsJedesLaengenwort) {
  struct Fall {
    const char *ein, *aus;
  };
  const Fall faelle[] = {
      {"31..00+00012345", "31..00+00123450"},  // 12.345 m -> 123.450 m
      {"32..06+00123456", "32..06+01234560"},  // 12.3456 m -> 123.4560 m
      {"33..00-00001234", "33..00-00012340"},  // -1.234 m -> -12.340 m
      {"33..08+00012345", "33..08+00123450"},  // 0.12345 m -> 1.23450 m
      {"81..00+05612345", "81..00+56123450"},  // 5612.345 m -> 56123.450 m
      {"82..00+01234567", "82..00+12345670"},  // 1234.567 m -> 12345.670 m
      {"83..00+00012345", "83..00+00123450"},  // 12.345 m -> 123.450 m
      {"84..00+00100000", "84..00+01000000"},  // 100.000 m -> 1000.000 m
      {"85..00-00000001", "85..00-00000010"},  // -0.001 m -> -0.010 m
      {"86..06+00000005", "86..06+00000050"},  // 0.0005 m -> 0.0050 m
      {"21.322+12345670", "21.322+12345670"},  // Hz stays
      {"22.322+10000000", "22.322+10000000"},  // V stays
      {"51....+0012+034", "51....+0012+034"},  // ppm and prism constant stay
      {"87..00+00001300", "87..00+00001300"},  // reflector height stays
      {"88..00+00001500", "88..00+00001500"},  // instrument height stays
      {"71....+00000007", "71....+00000007"},  // code stays
  };
  std::vector<std::string> ein, aus;
  for (const Fall& f : faelle) {
    ein.push_back(std::string("110001+00000012 ") + f.ein + " ");
    aus.push_back(std::string("110001+00000012 ") + f.aus + " ");
  }
  DateiBytesSchreiben(ein_, Datei(ein));
  ASSERT_EQ(GsiZehnZuEins(ein_, aus_), 0);
  const std::vector<std::string> geschrieben = TextZeilenTeilen(DateiBytes(aus_));
  ASSERT_EQ(geschrieben.size(), aus.size());
  for (std::size_t i = 0; i < aus.size(); ++i) EXPECT_EQ(geschrieben[i], aus[i]) << faelle[i].ein;
  EXPECT_EQ(DateiBytes(aus_), Datei(aus));
}

TEST_F(GsiKonverterTest, EingabeFehltAusgabeVorhanden) {
  EXPECT_EQ(GsiZehnZuEins((ordner_ / "fehlt.gsi").string(), aus_), -1);
  EXPECT_FALSE(fs::exists(aus_));
  DateiBytesSchreiben(ein_, Datei({"110001+00000012 31..00+00012345 "}));
  DateiBytesSchreiben(aus_, "alt");
  EXPECT_EQ(GsiNachKor(ein_, aus_), -1);
  EXPECT_EQ(GsiNachEditier(ein_, aus_), -1);
  EXPECT_EQ(GsiAusEditier(ein_, aus_), -1);
  EXPECT_EQ(GsiZehnZuEins(ein_, aus_), -1);
  EXPECT_EQ(DateiBytes(aus_), "alt");
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

TEST_F(GsiKonverterTest, WertPasstNichtKeineAusgabe) {
  DateiBytesSchreiben(
      ein_, Datei({"110001+00000012 31..00+00012345 ", "110002+00000013 81..00+12345678 "}));
  EXPECT_EQ(GsiZehnZuEins(ein_, aus_), -1);
  EXPECT_FALSE(fs::exists(aus_));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  const std::string& text = MeldungsProtokoll()[0].text;
  EXPECT_NE(text.find("Zeile 2, Punkt 13"), std::string::npos) << text;
  EXPECT_EQ(text.find("KAFKA"), std::string::npos);
}

TEST_F(GsiKonverterTest, UnlesbareZeilenEineMeldung) {
  DateiBytesSchreiben(ein_, Datei({"110001+00000012 31..00+00012345 ", "Kopfzeile", "",
                                   "110002+00000013 31..00+00012345 ", "21.322+1 kaputt xxxx"}));
  ASSERT_EQ(GsiNachEditier(ein_, aus_), 0);
  EXPECT_EQ(DateiBytes(aus_),
            Datei({"0001 Nr       12 sD    12.345 ", "0002 Nr       13 sD    12.345 "}));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("übergangen: 2 (erste: Zeile 2)"), std::string::npos)
      << MeldungsProtokoll()[0].text;
}

TEST_F(GsiKonverterTest, EditierformatHinUndZurueck) {
  const std::vector<std::string> gsi = {
      "110001+00001001 21.322+12345678 22.322+09876543 31..00+00012345 81..00+04512345 ",
      "410002+00000061 42....+00001500 43....+00001300 ",
      "110003+0000A123 331.00+00001234 83..06+01012345 "};
  DateiBytesSchreiben(ein_, Datei(gsi));
  const std::string edit = (ordner_ / "mitte.egs").string();
  ASSERT_EQ(GsiNachEditier(ein_, edit), 0);
  EXPECT_EQ(DateiBytes(edit),
            Datei({"0001 Nr     1001 Hz 123.45678 V   98.76543 sD    12.345 Rw  4512.345 ",
                   "0002 CODE        61 I1       1.500 I2       1.300",
                   "0003 Nr     A123 dH     1.234 Ho_RB  101.2345 "}));
  ASSERT_EQ(GsiAusEditier(edit, aus_), 0);
  EXPECT_EQ(DateiBytes(aus_), Datei(gsi));
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

// Levelling raw data through the Editierformat and back, unedited, gives the
// same GSI lines, and NIV -> DAT of them the records of the raw data: each
// reading keeps its sight kind ("dH" a backsight, "dH_VB" a foresight,
// "dH_ZB" an intermediate sight). Before, every reading came back as a
// backsight ("331.08") and NIV -> DAT wrote no record.
TEST_F(GsiKonverterTest, NivellementDurchDasEditierformat) {
  // Start 100 at H 100.0000; backsight 100 1.2345 / 20 m; foresight 200
  // 2.3456 / 30; backsight 200 1.5 / 25; intermediate 205 1.1 / 10;
  // foresight 300 0.7 / 25 with its height 99.8889.
  const std::vector<std::string> roh = {
      "110001+00000100 83..06+01000000 ",
      "110002+00000100 32..00+00020000 331.08+00123450 ",
      "110003+00000200 32..00+00030000 332.08+00234560 ",
      "110004+00000200 32..00+00025000 331.08+00150000 ",
      "110005+00000205 32..00+00010000 333.08+00110000 ",
      "110006+00000300 32..00+00025000 332.08+00070000 83..06+00998889 "};
  DateiBytesSchreiben(ein_, Datei(roh));
  const std::string edit = (ordner_ / "niv.eni").string();
  ASSERT_EQ(GsiNachEditier(ein_, edit), 0);
  EXPECT_EQ(DateiBytes(edit),
            Datei({"0001 Nr      100 Ho  100.0000 ", "0002 Nr      100 hD    20.000 dH   1.23450 ",
                   "0003 Nr      200 hD    30.000 dH_VB   2.34560 ",
                   "0004 Nr      200 hD    25.000 dH   1.50000 ",
                   "0005 Nr      205 hD    10.000 dH_ZB   1.10000 ",
                   "0006 Nr      300 hD    25.000 dH_VB   0.70000 "
                   "Ho_VB   99.8889 "}));
  ASSERT_EQ(GsiAusEditier(edit, aus_), 0);
  EXPECT_EQ(DateiBytes(aus_), Datei(roh));
  EXPECT_TRUE(MeldungsProtokoll().empty());
  // By hand: 100 -> 200: 1.2345 - 2.3456 over 20 + 30 m, the first
  // foresight record with the a-priori error; 200 -> 205: 1.5 - 1.1 over
  // 25 + 10 m; 200 -> 300: 1.5 - 0.7 over 25 + 25 m.
  const std::vector<std::string> erwartet = {
      "1            100            200    -1.11110   0.05000  .0005",
      "1            200            205     0.40000   0.03500",
      "1            200            300     0.80000   0.05000"};
  for (const std::string& datei : {ein_, aus_}) {
    SCOPED_TRACE(datei);
    std::vector<std::string> dat;
    int erste = 1;
    ASSERT_EQ(NivDatMessung(datei, dat, 1.0, 0.0005, erste), 0);
    ASSERT_FALSE(dat.empty());
    EXPECT_EQ(std::vector<std::string>(dat.begin() + 1, dat.end()), erwartet);
  }
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

// A measurement line the Editierformat does not carry whole is named after
// the conversion GSI -> Editierformat with what a GSI file from it lacks:
// the code word (the format has no field for it), a reading of no sight
// kind (it comes back as a backsight), word 51 beyond its last four
// characters. The unit of a word is rebuilt from its value's digits: an
// angle in degrees comes back in gon, the same angle, and is not named;
// nor is a line that comes back whole.
TEST_F(GsiKonverterTest, EditierformatNenntWasEsNichtTraegt) {
  DateiBytesSchreiben(
      ein_,
      Datei({"110001+00000012 21.322+12345670 31..00+00012345 71....+00000060 ",
             "110002+00000013 21...3+04500000 22...3+09000000 31..06+00100000 ",
             "110003+00000014 33..00-00001234 ", "410004+00000061 42....+00001500 43....+00001300 ",
             "110005+00000015 21.322+12345670 51....+0012+034 ",
             "110006+00000016 32..00+00020000 332.08+00234560 "}));
  ASSERT_EQ(GsiNachEditier(ein_, aus_), 0);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "In der Datei\r" + ein_ +
                "\rhaben Zeilen Werte, die das Editierformat nicht trägt; aus ihm zurück in eine "
                "GSI-Datei fehlen sie: 3"
                "\rZeile 1, Punkt 12: der Code (Wort 71) 60"
                "\rZeile 3, Punkt 14: die Sichtart \".\" des Wortes 33"
                "\rZeile 5, Punkt 15: Wort 51 \"+0012+034\" (nur \"+0000+034\")");
}

// Editierformat -> GSI writes no value that was not measured: a line cut
// right after a keyword wrote that word with 0 ("21.322+00000000" for a line
// cut after "Hz ", a vertical sight "22.322+00000000" for one cut after
// "V  "), result 0, no message. The line is named and not converted; the
// whole line before it is. A last value cut short, a keyword the writer
// never writes (a foreign character in "Hz"), two lines run into one and a
// value that is no number are named the same way.
TEST_F(GsiKonverterTest, EditierformatFeldOhneWertWirdGenannt) {
  const std::string ganz =
      "0001 Nr     1001 Hz 123.45678 V   98.76543 sD    12.345 I     1.500 T     1.300 ";
  // By hand: Hz and V in 1/100000 gon (.322), sD with 3 decimals in mm
  // (..00), then 88 (I) and 87 (T) in mm.
  const std::string gsi =
      "110001+00001001 21.322+12345678 22.322+09876543 31..00+00012345 88..00+00001500 "
      "87..00+00001300 ";
  struct Fall {
    std::string zeile;
    std::string grund;
  } faelle[] = {
      {"0002 Nr     1002 Hz ", "Das Feld Hz hat keinen Wert."},
      {"0003 Nr     1003 Hz 123.45678 V  ", "Das Feld V hat keinen Wert."},
      {ganz.substr(0, ganz.size() - 3), "Die Zeile endet mitten im Wert \"1.3\" des Feldes T."},
      // Still 9 characters after the keyword: a value is written in 10
      // (after "V " in 11).
      {"0001 Nr     1001 Hz 123.45678 V   98.765",
       "Die Zeile endet mitten im Wert \"98.765\" des Feldes V."},
      {"0001 Nr     1001 Hz 123.45678 V   98.76543 sD    12.34",
       "Die Zeile endet mitten im Wert \"12.34\" des Feldes sD."},
      {"0004 Nr     10", "Die Zeile endet mitten im Wert \"10\" des Feldes Nr."},
      {"0001 Nr     1001 HXz 123.45678 ", "Unbekanntes Feld \"HXz\"."},
      {ganz + ganz, "Unbekanntes Feld \"0001\"."},
      {"0001 Nr     1001 Hz V   98.76543 ", "Der Wert \"V\" des Feldes Hz ist keine Zahl."},
      {"X0001 Nr     1001 Hz 123.45678 ",
       "Die Zeile beginnt nicht mit der Blocknummer, sondern mit \"X0001\"."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    MeldungsProtokoll().clear();
    fs::remove(aus_);
    DateiBytesSchreiben(ein_, Datei({ganz, f.zeile}));
    ASSERT_EQ(GsiAusEditier(ein_, aus_), 0);
    EXPECT_EQ(DateiBytes(aus_), Datei({gsi}));
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_EQ(MeldungsProtokoll()[0].text,
              "In der Datei\r" + ein_ +
                  "\rwurden nicht lesbare Zeilen übergangen: 1 (erste: Zeile 2, " + f.grund + ")");
  }
  // A code line cut inside its last value, or after a keyword.
  const std::string code = "0001 CODE        61 I1       1.500 I2       1.300";
  for (const auto& [zeile, grund] : std::vector<std::pair<std::string, std::string>>{
           {code.substr(0, code.size() - 2),
            "Die Zeile endet mitten im Wert \"1.3\" des Feldes I2."},
           {code.substr(0, 37), "Das Feld I2 hat keinen Wert."},
           {"0001 CODE      ", "Das Feld CODE hat keinen Wert."},
           // A value in metres with a letter: the GSI block got the text.
           {code + "X", "Der Wert \"1.300X\" des Feldes I2 ist keine Zahl."}}) {
    SCOPED_TRACE(zeile);
    MeldungsProtokoll().clear();
    fs::remove(aus_);
    DateiBytesSchreiben(ein_, Datei({ganz, zeile}));
    ASSERT_EQ(GsiAusEditier(ein_, aus_), 0);
    EXPECT_EQ(DateiBytes(aus_), Datei({gsi}));
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_NE(MeldungsProtokoll()[0].text.find("(erste: Zeile 2, " + grund + ")"),
              std::string::npos)
        << MeldungsProtokoll()[0].text;
  }
  // Whole, the code line gives its block: 61 in millimetres.
  MeldungsProtokoll().clear();
  fs::remove(aus_);
  DateiBytesSchreiben(ein_, Datei({ganz, code}));
  ASSERT_EQ(GsiAusEditier(ein_, aus_), 0);
  EXPECT_EQ(DateiBytes(aus_), Datei({gsi, "410001+00000061 42....+00001500 43....+00001300 "}));
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

TEST_F(GsiKonverterTest, CodeblockMitTextStationsnummer) {
  // Station blocks (code 60): GSI-16 with the station BP04 and a value
  // 1500, GSI-16 with a station of 13 characters, GSI-8 with BP07, GSI-8
  // with the number 100, GSI-16 with a station of exactly 8 characters,
  // GSI-8 with the stations 12-3 and 5.10 (no whole numbers: their text).
  DateiBytesSchreiben(
      ein_,
      Datei({"*410001+0000000000000060 42....+000000000000BP04 "
             "43....+0000000000001500",
             "*410002+0000000000000060 42....+000GRENZPUNKT123", "410003+00000060 42....+0000BP07 ",
             "410004+00000060 42....+00000100 ", "*410005+0000000000000060 42....+00000000GRENZ008",
             "410006+00000060 42....+000012-3 43....+00001500 ",
             "410007+00000060 42....+00005.10 "}));
  const std::string edit = (ordner_ / "mitte.egs").string();
  ASSERT_EQ(GsiNachEditier(ein_, edit), 0);
  EXPECT_EQ(DateiBytes(edit),
            Datei({"0001 CODE        60 I1        BP04 I2        1500",
                   "0002 CODE        60 I1 GRENZPUNKT123", "0003 CODE        60 I1        BP07",
                   "0004 CODE        60 I1         100", "0005 CODE        60 I1    GRENZ008",
                   "0006 CODE        60 I1        12-3 I2        1500",
                   "0007 CODE        60 I1        5.10"}));
  EXPECT_TRUE(MeldungsProtokoll().empty());

  // Into GSI-8, from the Editierformat and straight from the GSI file: the
  // long number keeps its last 8 characters, and a message names it; the
  // number of 8 characters fits whole and is not named.
  const std::vector<std::string> gsi8 = {"410001+00000060 42....+0000BP04 43....+00001500 ",
                                         "410002+00000060 42....+PUNKT123 ",
                                         "410003+00000060 42....+0000BP07 ",
                                         "410004+00000060 42....+00000100 ",
                                         "410005+00000060 42....+GRENZ008 ",
                                         "410006+00000060 42....+000012-3 43....+00001500 ",
                                         "410007+00000060 42....+00005.10 "};
  for (const bool ausEditier : {true, false}) {
    SCOPED_TRACE(ausEditier ? "Editierformat" : "10:1");
    MeldungsProtokoll().clear();
    fs::remove(aus_);
    ASSERT_EQ(ausEditier ? GsiAusEditier(edit, aus_) : GsiZehnZuEins(ein_, aus_), 0);
    EXPECT_EQ(DateiBytes(aus_), Datei(gsi8));
    // The 10:1 conversion adds its own note.
    ASSERT_EQ(MeldungsProtokoll().size(), ausEditier ? 1u : 2u);
    const std::string& m = MeldungsProtokoll()[0].text;
    EXPECT_NE(m.find("Zeile 2: GRENZPUNKT123 -> PUNKT123"), std::string::npos) << m;
    EXPECT_EQ(m.find("Zeile 1"), std::string::npos) << m;
    EXPECT_EQ(m.find("Zeile 5"), std::string::npos) << m;
    EXPECT_EQ(m.find("GRENZ008"), std::string::npos) << m;
  }
}

TEST_F(GsiKonverterTest, NachKorMitVersatz) {
  DateiBytesSchreiben(
      ein_, Datei({
                "110001+00000100 81..00+01234567 82..00+00890123 ",
                "410002+00000057 42....+00020000 43....+00030000 ",
                "110003+00000101 81..00+01234567 82..00+00890123 83..00+00100500 71....+00000005 ",
                "110004+00000102 21.322+12345678 22.322+10000000 31..00+00012345 ",
                "410005+00000061 42....+00001500 43....+00001300 ",
                "410006+00000057 42....+00010000 43....+00040000 ",
                "*110007+0000000000000103 81..00+0000000001234567 82..00+0000000000890123 ",
                "xyz",
            }));
  ASSERT_EQ(GsiNachKor(ein_, aus_), 0);
  EXPECT_EQ(DateiBytes(aus_),
            Datei({"           100      1234.567       890.123       0.000  03",
                   "           101     21234.567     30890.123     100.500  5",
                   "           103     11234.567     40890.123       0.000  03"}));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("übergangen: 1 (erste: Zeile 8)"), std::string::npos);
}

// A GSI-8 point number that is no whole number, and a code with letters,
// keep their text in the KOR file; a whole number loses its filling zeros.
TEST_F(GsiKonverterTest, NachKorNummernUndCodesAlsText) {
  DateiBytesSchreiben(ein_, Datei({
                                "110001+000012-3 81..00+00001000 82..00+00002000 71....+0000BAUM ",
                                "110002+000012-4 81..00+00001000 82..00+00002000 71....+00000060 ",
                                "110003+00005.10 81..00+00001000 82..00+00002000 71....+000012-3 ",
                                "110004+000005.1 81..00+00001000 82..00+00002000 ",
                                "110005+000001,5 81..00+00001000 82..00+00002000 ",
                                "110006+00000007 81..00+00001000 82..00+00002000 ",
                            }));
  ASSERT_EQ(GsiNachKor(ein_, aus_), 0);
  EXPECT_EQ(DateiBytes(aus_),
            Datei({Kor12("12-3", "BAUM"), Kor12("12-4", "60"), Kor12("5.10", "12-3"),
                   Kor12("5.1", "03"), Kor12("1,5", "03"), Kor12("7", "03")}));
}

// A point number or code that is no whole number keeps its minus sign (a
// plus sign reads as before): GSI -> KOR gives it, the job file reads it,
// and 10:1 writes the field as it came (only 81 and 82 become ten times
// 1 m and 2 m). A whole negative number stays a number (-15).
TEST_F(GsiKonverterTest, VorzeichenVonTextnummerUndCodeBleibt) {
  const std::string lage = " 81..00+00001000 82..00+00002000 ";
  const std::string lage10 = " 81..00+00010000 82..00+00020000 ";
  const std::vector<std::string> ein = {"110001+00000012" + lage + "71....-00001.50 ",
                                        "110002-000012.5" + lage, "110003-0000012A" + lage,
                                        "110004-00000015" + lage,
                                        "110005+0000012A" + lage + "71....+00001.50 "};
  DateiBytesSchreiben(ein_, Datei(ein));
  ASSERT_EQ(GsiNachKor(ein_, aus_), 0);
  EXPECT_EQ(DateiBytes(aus_),
            Datei({Kor12("12", "-1.50"), Kor12("-12.5", "03"), Kor12("-12A", "03"),
                   Kor12("-15", "03"), Kor12("12A", "1.50")}));

  fs::remove(aus_);
  ASSERT_EQ(GsiZehnZuEins(ein_, aus_), 0);
  EXPECT_EQ(DateiBytes(aus_),
            Datei({"110001+00000012" + lage10 + "71....-00001.50 ", "110002-000012.5" + lage10,
                   "110003-0000012A" + lage10, "110004-00000015" + lage10,
                   "110005+0000012A" + lage10 + "71....+00001.50 "}));

  GsiDateiformatRegistrieren();
  std::string name = ein_;
  ASSERT_EQ(DateiKoordinatenLesen(name, 1, 4), 0);
  ASSERT_EQ(Kor().KorAnzahl(), 5);
  for (const auto& [pnr, code] : std::vector<std::pair<std::string, std::string>>{
           {"12", "-1.50"}, {"-12.5", "03"}, {"-12A", "03"}, {"-15", "03"}, {"12A", "1.50"}}) {
    const int i = KorIndex(Wert(pnr));
    ASSERT_GE(i, 0) << pnr;
    EXPECT_EQ(Kor().KorSymbol(i), code) << pnr;
  }
}

// A station line (84/85/86, no 81/82/83) gives the point its position from
// 84/85 and its height from 86: 0.5 at (1.000, 2.000), height 0.300, in the
// KOR line of GSI -> KOR and in the job file. Word 83 wins over 86.
TEST_F(GsiKonverterTest, StationszeileHoeheAusWort86) {
  DateiBytesSchreiben(
      ein_,
      Datei({"110010+000000.5 84..00+00001000 85..00+00002000 86..00+00000300 88..10+00001550 "
             "87..10+00001300 ",
             "110011+00000011 84..00+00001000 85..00+00002000 86..00+00000300 83..00+00000700 "}));
  ASSERT_EQ(GsiNachKor(ein_, aus_), 0);
  EXPECT_EQ(DateiBytes(aus_),
            Datei({"           0.5         1.000         2.000       0.300  03",
                   "            11         1.000         2.000       0.700  03"}));
  GsiDateiformatRegistrieren();
  std::string name = ein_;
  ASSERT_EQ(DateiKoordinatenLesen(name, 1, 4), 0);
  const int i = KorIndex(Wert("0.5"));
  ASSERT_GE(i, 0);
  EXPECT_EQ(Kor().KorRechts(i), 1.0);
  EXPECT_EQ(Kor().KorHoch(i), 2.0);
  EXPECT_EQ(Kor().KorHoehe(i), 0.3);
  EXPECT_EQ(Kor().KorHoehe(KorIndex(Wert("11"))), 0.7);
}

// A levelling file (.niv) holds point numbers and heights (word 83) without
// coordinates: each such line becomes a KOR line with Rechts and Hoch 0 plus
// the offsets of code block 57. A line of observations only, and a line whose
// Rechtswert or Hochwert is marked "not measured", give no point. The KOR
// lines worked out by hand: 6 blanks, the number in 8, 3 blanks, Rechts
// (7.3), 3 blanks, Hoch (7.3), 1 blank, Höhe (7.3), 2 blanks, the code.
TEST_F(GsiKonverterTest, NachKorHoehenlisteOhneKoordinaten) {
  DateiBytesSchreiben(ein_, Datei({
                                "110001+00000012 83..00+00100500 ",
                                "410002+00000057 42....+00020000 43....+00030000 ",
                                "110003+00000013 32..00+00012345 331.00+00001234 83..06+01012340 ",
                                "110004+00000014 83..00-00001500 71....+00000005 ",
                                "110005+00000015 32..00+00012345 331.00+00001234 ",
                                "110006+00000016 81..00+-------- 83..00+00100500 ",
                                "110007+00000017 83..00+-------- ",
                                "*110008+0000000000000018 83..00+0000000000012345 ",
                            }));
  ASSERT_EQ(GsiNachKor(ein_, aus_), 0);
  EXPECT_EQ(DateiBytes(aus_), Datei({std::string(6, ' ') + "      12" + "   " + "      0.000" +
                                         "   " + "      0.000" + " " + "    100.500" + "  03",
                                     std::string(6, ' ') + "      13" + "   " + "  20000.000" +
                                         "   " + "  30000.000" + " " + "    101.234" + "  03",
                                     std::string(6, ' ') + "      14" + "   " + "  20000.000" +
                                         "   " + "  30000.000" + " " + "     -1.500" + "  5",
                                     std::string(6, ' ') + "      18" + "   " + "  20000.000" +
                                         "   " + "  30000.000" + " " + "     12.345" + "  03"}));
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

// Leica GSI-Datei -> KOR refuses a file whose line ends inside a word (a
// transfer broken off): the message names the line and its point, and no
// file is written, where the cut line became 1002 at Hochwert 0 or lost its
// height, and a cut code block 57 left the points after it without their
// bases. The whole lines are converted; KOR lines by hand: 6 blanks, the
// number in 8, 3 blanks, Rechts (11), 3 blanks, Hoch (11), 1 blank, Höhe
// (11), 2 blanks, the code.
TEST_F(GsiKonverterTest, NachKorAbgeschnitteneZeile) {
  const std::string eins = "110001+00001001 81..10+02345678 82..10+01234567 83..10+00012345 ";
  const std::string zwei = "110002+00001002 81..10+02400000 82..10+01300000 83..10+00012345 ";
  const std::string zwei16 =
      "*110002+0000000000001002 81..10+0000000002400000 82..10+0000000001300000 "
      "83..10+0000000000012345";
  const std::string basis = "410001+00000057 42....+00020000 43....+00030000 ";
  struct Fall {
    const char* name;
    std::vector<std::string> zeilen;
    std::string meldung;  // empty: converted into `kor`
    std::vector<std::string> kor;
  };
  const Fall faelle[] = {
      {"in Wort 82",
       {eins, zwei.substr(0, 42), eins},
       "Zeile 2:\rPunkt 1002: Unvollständiges Wort \"82..10+013\": die Zeile endet mitten im Wort.",
       {}},
      {"in der Höhe",
       {eins, zwei.substr(0, 58)},
       "Zeile 2:\rPunkt 1002: Unvollständiges Wort \"83..10+000\"",
       {}},
      {"im Index",
       {eins, zwei.substr(0, 49)},
       "Zeile 2:\rPunkt 1002: Unvollständiges Wort \"8\"",
       {}},
      {"GSI-16",
       {zwei16.substr(0, 61)},
       "Zeile 1:\rPunkt 1002: Unvollständiges Wort \"82..10+00000\"",
       {}},
      {"Codeblock 57",
       {basis.substr(0, 43), eins},
       "Zeile 1:\rCodeblock: Unvollständiges Wort",
       {}},
      {"ganz",
       {basis, eins.substr(0, 63), zwei + "   ", zwei16},
       "",
       {"          1001     22345.678     31234.567      12.345  03",
        "          1002     22400.000     31300.000      12.345  03",
        "          1002     22400.000     31300.000      12.345  03"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MeldungsProtokoll().clear();
    fs::remove(aus_);
    DateiBytesSchreiben(ein_, Datei(f.zeilen));
    const int r = GsiNachKor(ein_, aus_);
    if (!f.meldung.empty()) {
      EXPECT_EQ(r, -1);
      EXPECT_FALSE(fs::exists(aus_));
      ASSERT_EQ(MeldungsProtokoll().size(), 1u);
      const std::string& text = MeldungsProtokoll()[0].text;
      EXPECT_EQ(text.rfind("Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei "
                           "geschrieben.\r" +
                               ein_ + "\r" + f.meldung,
                           0),
                0u)
          << text;
      continue;
    }
    ASSERT_EQ(r, 0);
    EXPECT_EQ(DateiBytes(aus_), Datei(f.kor));
    EXPECT_TRUE(MeldungsProtokoll().empty());
  }
}

TEST_F(GsiKonverterTest, NachKorWertPasstNicht) {
  DateiBytesSchreiben(ein_, Datei({"*110001+0000000000000100 81..00+0000099999999999 "
                                   "82..00+0000000000001000 "}));
  EXPECT_EQ(GsiNachKor(ein_, aus_), -1);
  EXPECT_FALSE(fs::exists(aus_));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("Zeile 1, Punkt 100"), std::string::npos);
}

TEST_F(GsiKonverterTest, FeindlicheZeilenJedesZeilenende) {
  const std::vector<std::string> gut = {
      "110001+00000012 81..00+01234567 82..00+00890123 ",
      "*110002+0000000000000013 81..00+0000000001234567 82..00+0000000000890123 "};
  // A line of stray bytes is no GSI line: named, the others converted.
  const std::vector<std::string> feindlich = {std::string("\x01\x02\x00\xff bin\xe4r", 10)};
  const std::vector<std::string> zeilen = testsupport::ZwischenFeindlichen(gut, feindlich);
  for (const auto& ende : testsupport::kZeilenenden) {
    MeldungsProtokoll().clear();
    fs::remove(aus_);
    DateiBytesSchreiben(ein_, testsupport::ZeilenVerbinden(zeilen, ende.ende));
    ASSERT_EQ(GsiNachKor(ein_, aus_), 0) << ende.name;
    EXPECT_EQ(DateiBytes(aus_),
              Datei({"            12      1234.567       890.123       0.000  03",
                     "            13      1234.567       890.123       0.000  03"}))
        << ende.name;
    ASSERT_EQ(MeldungsProtokoll().size(), 1u) << ende.name;
    for (auto* konverter : {&GsiNachEditier, &GsiZehnZuEins, &GsiAusEditier}) {
      fs::remove(aus_);
      EXPECT_GE(konverter(ein_, aus_), -1);
    }
  }
  // Lines that cannot be taken whole refuse the conversion, naming the line
  // (the third) and why: no blank between the words of a megabyte of "1",
  // "*" in a coordinate word, lines broken off in their first word. Before,
  // they were passed over (the "*" line named).
  const struct {
    std::string zeile;
    std::string grund;
  } verweigert[] = {
      {std::string(1 << 20, '1'),
       "Punkt 111111111: Nach dem Wort \"111111111111111\" steht \"1\" statt des Leerzeichens."},
      {"110003+00000014 81..00+******** 82..00+00890123 ",
       "Punkt 14: Fremdes Zeichen im Wort \"81..00+********\"."},
      {"*", "Meßzeile: Unvollständiges Wort \"*\": die Zeile endet mitten im Wort."},
      {"*11", "Meßzeile: Unvollständiges Wort \"11\": die Zeile endet mitten im Wort."},
      {"41", "Codeblock: Unvollständiges Wort \"41\": die Zeile endet mitten im Wort."},
  };
  for (const auto& v : verweigert) {
    SCOPED_TRACE(v.grund);
    MeldungsProtokoll().clear();
    fs::remove(aus_);
    DateiBytesSchreiben(ein_, Datei({gut[0], gut[1], v.zeile}));
    EXPECT_EQ(GsiNachKor(ein_, aus_), -1);
    EXPECT_FALSE(fs::exists(aus_));
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_EQ(MeldungsProtokoll()[0].text,
              "Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" +
                  ein_ + "\rZeile 3:\r" + v.grund);
  }
}

TEST(GsiKoordinatenReduzieren, Modi) {
  struct Fall {
    int modus;
    double rechts, hoch;
    double basisRechts, basisHoch;
    bool reduziert;
  } faelle[] = {
      {2, 21234.567, 30890.123, 20000, 30000, true},
      {1, 21234.567, 30890.123, 0, 0, false},
      {1, 4512345.678, 5678901.234, 4500000, 5600000, true},
      {3, 999.999, 30890.123, 0, 30000, true},
      {3, 999.999, 999.0, 0, 0, false},
      {2, -21234.5, 10000.0, 0, 10000, true},
  };
  for (const Fall& f : faelle) {
    double r = -1, h = -1;
    bool reduziert = false;
    GsiKoordinatenReduzieren(f.modus, f.rechts, f.hoch, r, h, reduziert);
    EXPECT_EQ(r, f.basisRechts) << f.modus << " " << f.rechts;
    EXPECT_EQ(h, f.basisHoch) << f.modus << " " << f.hoch;
    EXPECT_EQ(reduziert, f.reduziert) << f.modus << " " << f.rechts;
  }
  // The flag is never set back; mode 0 (and any other) changes nothing.
  double r = 7, h = 8;
  bool reduziert = true;
  GsiKoordinatenReduzieren(1, 1.0, 2.0, r, h, reduziert);
  EXPECT_TRUE(reduziert);
  EXPECT_EQ(r, 0.0);
  r = 7, h = 8, reduziert = false;
  for (int modus : {0, 4, -1}) {
    GsiKoordinatenReduzieren(modus, 21234.567, 30890.123, r, h, reduziert);
    EXPECT_EQ(r, 7.0);
    EXPECT_EQ(h, 8.0);
    EXPECT_FALSE(reduziert);
  }
}

}  // namespace

namespace {

// A line is converted with every word it holds: a GSI-8 line of 13 words
// (words after the 11th were dropped) and a GSI-16 line with the station
// words 84/85/86 and the heights 88/87 (GSI-16 words after the 9th, and
// these five in any place, were dropped). 10:1 multiplies the lengths and
// coordinates by 10 (1.000 m -> 10.000 m: data 10000), not the heights 87
// and 88; the Editierformat shows each in metres.
TEST_F(GsiKonverterTest, JedesWortEinerZeileWirdUmgesetzt) {
  const std::string lang8 =
      "110001+00000012 21.322+12345670 22.322+09876543 31..00+00012345 32..00+00012000 "
      "33..00-00001234 81..00+00001000 82..00+00002000 83..00+00000300 84..00+00000500 "
      "85..00+00000600 86..00+00000700 87..00+00001300 ";
  const std::string station16 =
      "*110003+0000000000000013 21.322+0000000012345670 84..00+0000000000001000 "
      "85..00+0000000000002000 86..00+0000000000000300 87..00+0000000000001300 "
      "88..00+0000000000001500 ";
  DateiBytesSchreiben(ein_, Datei({lang8, station16}));
  ASSERT_EQ(GsiZehnZuEins(ein_, aus_), 0);
  EXPECT_EQ(DateiBytes(aus_),
            Datei({"110001+00000012 21.322+12345670 22.322+09876543 31..00+00123450 "
                   "32..00+00120000 33..00-00012340 81..00+00010000 82..00+00020000 "
                   "83..00+00003000 84..00+00005000 85..00+00006000 86..00+00007000 "
                   "87..00+00001300 ",
                   "110003+00000013 21.322+12345670 84..00+00010000 85..00+00020000 "
                   "86..00+00003000 88..00+00001500 87..00+00001300 "}));
  fs::remove(aus_);
  ASSERT_EQ(GsiNachEditier(ein_, aus_), 0);
  EXPECT_EQ(DateiBytes(aus_),
            Datei({"0001 Nr       12 Hz 123.45670 V   98.76543 sD    12.345 hD    12.000 dH    "
                   "-1.234 Rw     1.000 Hw     2.000 Ho     0.300 Rw(Station)     0.500 "
                   "Hw(Station)     0.600 Ho(Station)     0.700 T     1.300 ",
                   "0003 Nr       13 Hz 123.45670 Rw(Station)     1.000 Hw(Station)     2.000 "
                   "Ho(Station)     0.300 I     1.500 T     1.300 "}));
}

// A value in a unit the readers do not convert (here Hz in unit "4", a
// reflector height in unit "1") refuses every conversion, naming the line,
// the word and the unit: 10:1 wrote the value as nine dots, the
// Editierformat an empty field, GSI -> KOR took the line's Hz as 0.
TEST_F(GsiKonverterTest, UnbekannteEinheitVerweigertDieUmwandlung) {
  const std::string erste = "110001+00000012 21.322+12345670 31..00+00012345 ";
  struct Fall {
    std::string zeile;
    std::string grund;
  };
  const Fall faelle[] = {
      {"110002+00000013 21..14+12345670 31..00+00012345 ",
       "Punkt 13: Wort \"21..14+12345670\": Winkel in der Einheit \"4\" liest das Programm nicht "
       "(nur 2 = gon und 3 = Grad dezimal)."},
      {"110002+00000013 21.322+12345670 87..11+00004265 ",
       "Punkt 13: Wort \"87..11+00004265\": Strecken, Koordinaten und Höhen in der Einheit \"1\" "
       "liest das Programm nicht (nur 0 = Meter auf 1 mm, 6 = Meter auf 0,1 mm und 8 = Meter auf "
       "0,01 mm)."}};
  using Konverter = int (*)(const std::string&, const std::string&);
  for (const Fall& f : faelle)
    for (Konverter k : {&GsiZehnZuEins, &GsiNachEditier, &GsiNachKor}) {
      SCOPED_TRACE(f.zeile);
      DateiBytesSchreiben(ein_, Datei({erste, f.zeile}));
      fs::remove(aus_);
      MeldungsProtokoll().clear();
      EXPECT_EQ(k(ein_, aus_), -1);
      EXPECT_FALSE(fs::exists(aus_));
      ASSERT_EQ(MeldungsProtokoll().size(), 1u);
      EXPECT_EQ(MeldungsProtokoll()[0].text,
                "Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" +
                    ein_ + "\rZeile 2:\r" + f.grund);
    }
}

// Word 51 (ppm and prism constant) is carried as its raw text: a GSI-16
// word's 17 characters do not fit a GSI-8 word, and 10:1 refuses the file
// naming the line, the point and the word (it wrote the 17 characters,
// every word after them one column off, a line the readers refuse).
TEST_F(GsiKonverterTest, Wort51AusGsi16PasstNichtInGsi8) {
  DateiBytesSchreiben(ein_, Datei({"*110001+0000000000001001 21.322+0000000012345670 "
                                   "51..1.+00000000000+0034 31..00+0000000000012345"}));
  MeldungsProtokoll().clear();
  EXPECT_EQ(GsiZehnZuEins(ein_, aus_), -1);
  EXPECT_FALSE(fs::exists(aus_));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" + ein_ +
                "\rZeile 1, Punkt 1001:\rDas Wort 51 (+00000000000+0034) passt nicht in das "
                "GSI-8-Wort (Vorzeichen und 8 Zeichen).");
  // A GSI-8 word 51 is carried as it stands.
  DateiBytesSchreiben(ein_, Datei({"110001+00001001 21.322+12345670 51....+0000+034 "}));
  MeldungsProtokoll().clear();
  ASSERT_EQ(GsiZehnZuEins(ein_, aus_), 0);
  EXPECT_EQ(DateiBytes(aus_), Datei({"110001+00001001 21.322+12345670 51....+0000+034 "}));
}

}  // namespace
