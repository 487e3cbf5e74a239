// Zeiss level records, M5 records and their converters.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "InstrumentTestHilfe.h"
#include "TestSupport.h"
#include "batch/Stapelmodul.h"
#include "instruments/Zeiss.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"

namespace {

namespace fs = std::filesystem;
using testsupport::DateiBytes;
using testsupport::DateiBytesSchreiben;

// A fixed-column record: each text placed at its column (from 1), blanks
// between, padded to `laenge`.
std::string Satz(std::vector<std::pair<int, std::string>> felder, std::size_t laenge = 0) {
  std::string z(laenge, ' ');
  for (const auto& [spalte, text] : felder) {
    const std::size_t von = static_cast<std::size_t>(spalte) - 1;
    if (z.size() < von + text.size()) z.resize(von + text.size(), ' ');
    z.replace(von, text.size(), text);
  }
  return z;
}

std::string Datei(const std::vector<std::string>& zeilen, const char* ende = "\r\n") {
  return testsupport::ZeilenVerbinden(zeilen, ende);
}

TEST(ZeissNivZeileLesen, Ergebnisse) {
  struct Fall {
    std::string satz;
    int ergebnis;
  } faelle[] = {
      {"  Zugbeginn  Lr", 90},
      {Satz({{22, "     100"}, {50, "y"}, {53, "100.0"}, {96, "Z"}}), 10},
      {Satz({{22, "     100"}, {50, "y"}, {53, "100.0"}}), 11},
      {Satz({{22, "     100"}, {50, "Lr"}, {53, "1.5"}}), 1},
      {Satz({{22, "     100"}, {50, "Lv"}, {53, "1.5"}}), 2},
      {Satz({{22, "     100"}, {50, "Lz"}, {53, "1.5"}, {96, "Z"}, {99, "1.0"}}), 3},
      {Satz({{22, "     100"}, {96, "Z"}, {99, "100.0"}}), 0},
      {Satz({{22, "     100"}, {73, "E"}, {76, "20.0"}, {96, "Z"}, {99, "100.0"}}), 10},
      {Satz({{22, "     100"}, {50, "Lr"}, {96, "Z"}, {99, "100.0"}}), 10},
      {Satz({{22, "     100"}, {50, "Lx"}}), -1},
      {"", -1},
  };
  for (const Fall& f : faelle) {
    ZeissNivWerte w;
    EXPECT_EQ(ZeissNivZeileLesen(f.satz, w), f.ergebnis) << f.satz;
  }
  ZeissNivWerte w;
  ASSERT_EQ(
      ZeissNivZeileLesen(
          Satz({{22, "    A100"}, {50, "Lv"}, {53, "   1.23456"}, {73, "E"}, {76, "  25.000"}}), w),
      2);
  EXPECT_EQ(w.pnr, "    A100");
  EXPECT_TRUE(w.hatAblesung && w.hatStrecke && !w.hatHoehe);
  EXPECT_EQ(w.ablesungInfo, "2108");
  EXPECT_DOUBLE_EQ(w.ablesung, 1.23456);
  EXPECT_DOUBLE_EQ(w.strecke, 25.0);
  // Flags are cleared at each call, the values stay.
  ASSERT_EQ(ZeissNivZeileLesen(Satz({{22, "    A101"}, {96, "Z"}, {99, "99.5"}}), w), 0);
  EXPECT_FALSE(w.hatAblesung || w.hatStrecke);
  EXPECT_TRUE(w.hatHoehe);
  EXPECT_DOUBLE_EQ(w.ablesung, 1.23456);
  EXPECT_EQ(ZeissZugbeginn("xZugbeginnx"), 1);
  EXPECT_EQ(ZeissZugbeginn("zugbeginn"), -1);
}

// A point record of 120 characters.
std::string M5(std::vector<std::pair<int, std::string>> felder) {
  return Satz(std::move(felder), 120);
}

TEST(M5ZeileLesen, ErgebnisseInIhrerReihenfolge) {
  struct Fall {
    std::string satz;
    int ergebnis;
  } faelle[] = {
      {std::string(117, ' '), -1},
      {M5({{22, "FREIE STATIONIERUNG"}}), 10},
      {M5({{22, "EINZELPUNKTAUSGL"}}), 11},
      {M5({{22, "KOORDINATEN"}}), 12},
      {M5({{22, "SPEZIAL/ABST. PUNKT-GERADE"}}), 13},
      {M5({{22, "STATION"}}), 14},
      {M5({{22, "MESSUNG"}}), 15},
      {M5({{18, "PI1"}, {50, "D"}, {73, "Hz"}, {96, "V1"}}), 1},
      {M5({{18, "PI1"}, {50, "y"}, {73, "x"}, {96, "z"}}), 4},
      {M5({{18, "PI1"}, {50, "y"}, {73, "x"}, {96, "h"}}), 5},
      {M5({{18, "PI1"}, {50, "y"}, {73, "x"}, {96, "q"}}), 0},
      {M5({{50, "m"}, {73, "th"}, {96, "ih"}}), 2},
      {M5({{18, "PI1"}, {50, "m"}, {73, "th"}, {96, "ih"}}), 2},
      {M5({{50, "Y"}, {73, "X"}}), 3},
      {M5({{18, "PI2"}, {50, "y"}, {73, "x"}, {96, "z"}}), 0},
      {M5({{22, "STATIO"}}), 0},
  };
  for (const Fall& f : faelle) {
    M5Werte w;
    EXPECT_EQ(M5ZeileLesen(f.satz, false, w), f.ergebnis) << f.satz;
  }
  M5Werte w;
  const std::string messung = M5({{11, "   201"},
                                  {18, "PI1"},
                                  {22, "K"},
                                  {28, "Baum Nr. 7"},
                                  {33, "    4711"},
                                  {50, "D"},
                                  {54, "10.000"},
                                  {73, "Hz"},
                                  {77, "100.0000"},
                                  {96, "V1"},
                                  {100, "99.5"}});
  ASSERT_EQ(M5ZeileLesen(messung, true, w), 1);
  EXPECT_EQ(w.adresse, "   201");
  EXPECT_EQ(w.zeichen, "K");
  EXPECT_EQ(w.kennung, "Baum     4711        ");
  EXPECT_DOUBLE_EQ(w.pnr, 4711);
  EXPECT_DOUBLE_EQ(w.wert1, 10.0);
  EXPECT_DOUBLE_EQ(w.wert2, 100.0);
  EXPECT_DOUBLE_EQ(w.wert3, 99.5);
  ASSERT_EQ(M5ZeileLesen(messung, false, w), 1);
  EXPECT_EQ(w.code, "um");
  // Without "D" the slope distance is 0.
  ASSERT_EQ(M5ZeileLesen(M5({{18, "PI1"}, {54, "10.0"}, {73, "Hz"}, {96, "V1"}}), false, w), 1);
  EXPECT_EQ(w.wert1, 0.0);
}

class ZeissKonverterTest : public instrumenttest::OrdnerTest {
 protected:
  void SetUp() override {
    OrdnerTest::SetUp();
    StapelZustandZuruecksetzen();
    UhrSetzen([] { return testsupport::Ortszeit(2026, 12, 13, 10, 15); });
  }
  void TearDown() override {
    OrdnerTest::TearDown();
    StapelZustandZuruecksetzen();
  }
};

TEST_F(ZeissKonverterTest, NivellementNachGsi) {
  DateiBytesSchreiben(
      "niv.dat",
      Datei({"Zugbeginn", Satz({{22, "     100"}, {96, "Z"}, {99, "100.0000"}}),
             Satz({{22, "     100"}, {50, "Lr"}, {53, "1.50000"}, {73, "E"}, {76, "20.000"}}),
             // An "Lr" record with its own height writes nothing and is not remembered.
             Satz({{22, "     101"},
                   {50, "Lr"},
                   {53, "1.20000"},
                   {73, "E"},
                   {76, "30.000"},
                   {96, "Z"},
                   {99, "50.0000"}}),
             Satz({{22, "     102"}, {50, "Lv"}, {53, "0.70000"}, {73, "E"}, {76, "25.000"}}),
             Satz({{22, "     102"}, {96, "Z"}, {99, "100.8000"}}),
             Satz({{22, "     103"}, {50, "y"}, {53, "1.0"}}),
             Satz({{22, "     104"},
                   {50, "Lz"},
                   {53, "1.10000"},
                   {73, "E"},
                   {76, "10.000"},
                   {96, "Z"},
                   {99, "100.4000"}})},
            "\n"));
  ASSERT_EQ(ZeissNivNachGSI("niv.dat", "niv.gsi"), 0);
  EXPECT_EQ(
      DateiBytes("niv.gsi"),
      Datei({"110001+00000100 83..06+01000000 ", "110002+00000100 32..00+00020000 331108+00150000 ",
             "110005+00000102 32..00+00025000 332108+00070000 83..06+01008000 ",
             "110007+00000104 32..00+00010000 333108+00110000 83..06+01004000 "}));
  EXPECT_EQ(ZeissNivNachGSI("fehlt.dat", "x.gsi"), -1);
  EXPECT_FALSE(fs::exists("x.gsi"));
}

TEST_F(ZeissKonverterTest, NivellementWertPasstNicht) {
  DateiBytesSchreiben(
      "niv.dat",
      Datei({Satz({{22, "     100"}, {50, "Lr"}, {53, "1.5"}, {73, "E"}, {76, "200000.000"}})}));
  EXPECT_EQ(ZeissNivNachGSI("niv.dat", "niv.gsi"), -1);
  EXPECT_FALSE(fs::exists("niv.gsi"));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("Zeile 1, Punkt 100"), std::string::npos);
}

TEST_F(ZeissKonverterTest, M5NachKor) {
  DateiBytesSchreiben("m5.dat",
                      Datei({M5({{11, "     1"},
                                 {30, "07"},
                                 {33, "     501"},
                                 {50, "Y"},
                                 {54, "4512345.678"},
                                 {73, "X"},
                                 {77, "5678901.234"},
                                 {100, "101.5"}}),
                             M5({{22, "KOORDINATEN"}}),
                             M5({{18, "PI1"}, {33, "     502"}, {50, "y"}, {73, "x"}, {96, "z"}})},
                            "\n"));
  ASSERT_EQ(ZeissM5NachKor("m5.dat", "m5.kor"), 0);
  EXPECT_EQ(DateiBytes("m5.kor"),
            Datei({"           501   4512345.678   5678901.234     101.500  07"}));
}

TEST_F(ZeissKonverterTest, M5OertlicheKoordinaten) {
  DateiBytesSchreiben(
      "m5.dat",
      Datei({M5({{22, "MESSUNG"}}),
             M5({{11, "     1"}, {50, "m"}, {73, "th"}, {77, "1.300"}, {96, "ih"}, {100, "1.500"}}),
             M5({{11, "   201"},
                 {18, "PI1"},
                 {28, "Baum 1"},
                 {50, "D"},
                 {54, "10.000"},
                 {73, "Hz"},
                 {77, "100.0000"},
                 {96, "V1"},
                 {100, "100.0000"}}),
             M5({{11, "   202"},
                 {18, "PI1"},
                 {28, "Mast"},
                 {50, "D"},
                 {54, "10.000"},
                 {73, "Hz"},
                 {77, "0.0000"},
                 {96, "V1"},
                 {100, "50.0000"}})}));
  ASSERT_EQ(ZeissM5NachStapel("m5.dat", "ort.kor", true), 0);
  // Station 10000 at (1000, 1000, ih); D 10 at Hz 100, V 100: (1010, 1000, 1.5 - 1.3);
  // D 10 at Hz 0, V 50: (1000, 1000 + 7.071, 1.5 + 7.071 - 1.3).
  EXPECT_EQ(DateiBytes("ort.kor"),
            Datei({"         10000      1000.000      1000.000       1.500  Standpunkt",
                   "           201      1010.000      1000.000       0.200  Baum 1",
                   "           202      1000.000      1007.071       7.271  Mast"}));
  EXPECT_EQ(Stapel().Stapeldateiname, "");
}

// A "PI1" point record: code, number, y, x, the kind of the third value ("z" or "h")
// and the third value.
std::string M5Punkt(const char* code, const char* pnr, const char* y, const char* x,
                    const char* art, const char* z) {
  return M5({{18, "PI1"},
             {30, code},
             {33, pnr},
             {50, "y"},
             {54, y},
             {73, "x"},
             {77, x},
             {96, art},
             {100, z}});
}

// The measuring-line block of an M5 file.
std::vector<std::string> Messlinie() {
  return {M5({{22, "SPEZIAL/ABST. PUNKT-GERADE"}}),
          M5Punkt("01", "       1", "0.000", "0.000", "z", "0.000"),
          M5Punkt("01", "       2", "0.000", "50.123", "z", "0.000"),
          M5Punkt("01", "       2", "0.000", "50.123", "h", "0.000"),
          M5({{22, "STATION"}}),
          M5Punkt("AB", "      11", "1.500", "12.250", "z", "0.300")};
}

const std::vector<std::string> kEnde = {"E  (Ende)", "EM  (Ende Modul  )",
                                        "C ________________________"};

TEST_F(ZeissKonverterTest, M5NachStapeldatei) {
  DateiBytesSchreiben("m5.dat", Datei(Messlinie()));
  Stapel().Stapeldateiname = "job.sta";
  ASSERT_EQ(ZeissM5NachStapel("m5.dat", "linie.sta", false), 0);
  std::vector<std::string> z = {"M  VR 22.00 Meßlinie",
                                "C  Quorvane             13.12.2026   10:15",
                                "C  Datei: m5.dat",
                                "PAN        1        0.0000",
                                "PEN        2       50.1230",
                                "AO        11        12.2500         1.5000         0.3000  AB"};
  z.insert(z.end(), kEnde.begin(), kEnde.end());
  z[0] =
      "M  VR 22.00 Me\xDF"
      "linie";  // Windows-1252 on disk
  EXPECT_EQ(DateiBytes("linie.sta"), Datei(z));
  EXPECT_EQ(Stapel().Stapeldateiname, "job.sta");
  EXPECT_FALSE(Stapel().StapelUmleitung);
  EXPECT_FALSE(fs::exists("job.sta"));
}

TEST_F(ZeissKonverterTest, M5OhneMesslinieNurEndzeilen) {
  DateiBytesSchreiben("m5.dat", Datei({M5({{22, "KOORDINATEN"}})}));
  ASSERT_EQ(ZeissM5NachStapel("m5.dat", "linie.sta", false), 0);
  EXPECT_EQ(DateiBytes("linie.sta"), Datei(kEnde));
}

TEST_F(ZeissKonverterTest, M5WaehrendEinesStapellaufs) {
  DateiBytesSchreiben("m5.dat", Datei(Messlinie()));
  DateiBytesSchreiben("job.sta", "alt\r\n");
  Stapel().Stapeldateiname = "job.sta";
  Stapel().StapelModus = true;
  ASSERT_EQ(ZeissM5NachStapel("m5.dat", "linie.sta", false), 0);
  EXPECT_EQ(testsupport::DateiBytes("linie.sta").substr(0, 22),
            "M  VR 22.00 Me\xDF"
            "linie\r\n");
  EXPECT_EQ(DateiBytes("job.sta"), "alt\r\n");
  EXPECT_TRUE(Stapel().StapelModus);
  EXPECT_EQ(Stapel().Stapeldateiname, "job.sta");
  // Afterwards the run's state holds again: nothing is recorded.
  EXPECT_TRUE(StapelModulEnde("x"));
  EXPECT_EQ(DateiBytes("job.sta"), "alt\r\n");
}

TEST_F(ZeissKonverterTest, M5HoechstensTausendeinsMessungen) {
  std::vector<std::string> z = {M5({{22, "MESSUNG"}})};
  for (int i = 0; i < 1002; ++i)
    z.push_back(
        M5({{11, "   201"}, {18, "PI1"}, {50, "D"}, {54, "10.000"}, {73, "Hz"}, {96, "V1"}}));
  DateiBytesSchreiben("m5.dat", Datei(z));
  EXPECT_EQ(ZeissM5NachStapel("m5.dat", "ort.kor", true), -1);
  EXPECT_FALSE(fs::exists("ort.kor"));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("1001"), std::string::npos);
}

}  // namespace
