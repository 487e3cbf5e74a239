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
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"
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

// The heights record of a measurement block: target height th, instrument
// height ih (metres).
std::string M5Hoehen(const std::string& th, const std::string& ih) {
  return M5({{11, "     1"}, {50, "m"}, {73, "th"}, {77, th}, {96, "ih"}, {100, ih}});
}

// A sight of a measurement block: its address, its identification (from
// column 28), the slope distance 10 m, Hz and V in gon.
std::string M5Sicht(const std::string& adresse, const std::string& kennung, const std::string& hz,
                    const std::string& v) {
  return M5({{11, adresse},
             {18, "PI1"},
             {28, kennung},
             {50, "D"},
             {54, "10.000"},
             {73, "Hz"},
             {77, hz},
             {96, "V1"},
             {100, v}});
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
      {M5({{22, "STATIO"}, {50, "q"}}), 0},
      // Nothing after the title's place, the record ending there: a record
      // cut short. Reaching column 118 it is whole, of no kind.
      {M5({{22, "STATIO"}}).substr(0, 27), -1},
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
  DateiBytesSchreiben("m5.dat", Datei({M5({{22, "MESSUNG"}}), M5Hoehen("1.300", "1.500"),
                                       M5Sicht("   201", "Baum 1", "100.0000", "100.0000"),
                                       M5Sicht("   202", "Mast", "0.0000", "50.0000")}));
  ASSERT_EQ(ZeissM5NachStapel("m5.dat", "ort.kor", true), 0);
  // Station 10000 at (1000, 1000, ih); D 10 at Hz 100, V 100: (1010, 1000, 1.5 - 1.3);
  // D 10 at Hz 0, V 50: (1000, 1000 + 7.071, 1.5 + 7.071 - 1.3). The text
  // "Baum 1" is the code "Baum_1": the KOR line would give back "Baum".
  EXPECT_EQ(DateiBytes("ort.kor"),
            Datei({"         10000      1000.000      1000.000       1.500  Standpunkt",
                   "           201      1010.000      1000.000       0.200  Baum_1",
                   "           202      1000.000      1007.071       7.271  Mast"}));
  EXPECT_EQ(Stapel().Stapeldateiname, "");
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Punkttexte mit Leerzeichen stehen in der KOR-Datei mit \"_\" statt der Leerzeichen, "
            "da sie ihre Felder durch Leerzeichen trennt:\r201: \"Baum 1\" -> \"Baum_1\"");
}

// Zeiss- M5 -> KOR- Datei and Trimble-M5->örtliche Koordinaten of records
// whose trailing blanks an editor trimmed: every field there, each is read
// (the Y/X record of 502 ends in column 104, the sight to 202 in 106). A
// record cut short is counted among those passed over, with its address,
// line and where it ends; before, all three were dropped without a word.
TEST_F(ZeissKonverterTest, M5GekuerzteSaetzeWerdenGelesen) {
  auto yx = [](const char* adresse, const char* pnr, const char* y, const char* x) {
    return M5({{11, adresse},
               {30, "07"},
               {33, pnr},
               {50, "Y"},
               {54, y},
               {73, "X"},
               {77, x},
               {100, "101.5"}});
  };
  const std::string zweite = yx("     2", "     502", "4512355.678", "5678911.234");
  DateiBytesSchreiben(
      "m5.dat",
      Datei({yx("     1", "     501", "4512345.678", "5678901.234"), zweite.substr(0, 104),
             yx("     3", "     503", "4512365.678", "5678921.234").substr(0, 60)}));
  ASSERT_EQ(ZeissM5NachKor("m5.dat", "m5.kor"), 0);
  EXPECT_EQ(DateiBytes("m5.kor"),
            Datei({"           501   4512345.678   5678901.234     101.500  07",
                   "           502   4512355.678   5678911.234     101.500  07"}));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "In der M5-Datei\rm5.dat\rwurden Sätze übergangen, die nicht gelesen werden konnten: "
            "1\r(erster: Adresse 3, Zeile 3: Satz unvollständig: er endet in Spalte 60)");

  // D 10 at Hz 0, V 50 from (1000, 1000, ih 1.500), th 1.300: (1000, 1007.071, 7.271).
  auto sicht = [](const char* adresse) { return M5Sicht(adresse, "Mast", "0.0000", "50.0000"); };
  MeldungsProtokoll().clear();
  DateiBytesSchreiben(
      "m5.dat",
      Datei({M5({{22, "MESSUNG"}}).substr(0, 28), M5Hoehen("1.300", "1.500").substr(0, 104),
             sicht("   201"), sicht("   202").substr(0, 106), sicht("   203").substr(0, 90)}));
  ASSERT_EQ(ZeissM5NachStapel("m5.dat", "ort.kor", true), 0);
  EXPECT_EQ(DateiBytes("ort.kor"),
            Datei({"         10000      1000.000      1000.000       1.500  Standpunkt",
                   "           201      1000.000      1007.071       7.271  Mast",
                   "           202      1000.000      1007.071       7.271  Mast"}));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "In der M5-Datei\rm5.dat\rwurden Sätze übergangen, die nicht gelesen werden konnten: "
            "1\r(erster: Adresse 203, Zeile 5: Satz unvollständig: er endet in Spalte 82)");
}

// A point text with blanks is written as a code that reads back whole:
// "_" for each blank, so the KOR reader gives "Baum_Größe_1", never "Baum".
TEST_F(ZeissKonverterTest, M5PunkttextMitLeerzeichenKommtGanzZurueck) {
  DateiBytesSchreiben("m5.dat", Datei({M5({{22, "MESSUNG"}}), M5Hoehen("1.300", "1.500"),
                                       M5Sicht("   201",
                                               "Baum Gr\xF6\xDF"
                                               "e 1",
                                               "100.0000", "100.0000")}));
  ASSERT_EQ(ZeissM5NachStapel("m5.dat", "ort.kor", true), 0);
  // Windows-1252 on disk.
  EXPECT_EQ(DateiBytes("ort.kor"),
            Datei({"         10000      1000.000      1000.000       1.500  Standpunkt",
                   "           201      1010.000      1000.000       0.200  Baum_Gr\xF6\xDF"
                   "e_1"}));
  std::vector<std::string> zeilen;
  std::string fehler;
  ASSERT_TRUE(TextdateiLesen("ort.kor", zeilen, fehler)) << fehler;
  ASSERT_EQ(zeilen.size(), 2u);
  std::string pnr, code;
  double r = 0, h = 0, z = 0;
  ASSERT_EQ(UtilKorZeileZerlegen(zeilen[1], pnr, r, h, z, code), 0);
  EXPECT_EQ(pnr, "201");
  EXPECT_EQ(code, "Baum_Größe_1");
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("201: \"Baum Größe 1\" -> \"Baum_Größe_1\""),
            std::string::npos)
      << MeldungsProtokoll()[0].text;
}

// A new target height applies to the sights after it; those before keep theirs.
TEST_F(ZeissKonverterTest, M5OertlichJedeMessungMitIhrerZielhoehe) {
  DateiBytesSchreiben(
      "m5.dat", Datei({M5({{22, "MESSUNG"}}), M5Hoehen("1.500", "1.600"),
                       M5Sicht("     1", "P1", "100.0000", "100.0000"), M5Hoehen("2.000", "1.600"),
                       M5Sicht("     2", "P2", "0.0000", "100.0000")}));
  ASSERT_EQ(ZeissM5NachStapel("m5.dat", "ort.kor", true), 0);
  // Horizontal sights of 10 m: Höhe = ih - th, 1.600 - 1.500 and 1.600 - 2.000.
  EXPECT_EQ(DateiBytes("ort.kor"),
            Datei({"         10000      1000.000      1000.000       1.600  Standpunkt",
                   "             1      1010.000      1000.000       0.100  P1",
                   "             2      1000.000      1010.000      -0.400  P2"}));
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

// ---------------------------------------------------------------------------
// M5 records as total stations write them: the number right-aligned in
// columns 22-48, "SD" for the slope distance, a unit after every value.

// A measurement block written by hand from the instrument's layout: the
// block title, target and instrument height, the orientation sight to BP04
// (Hz and V1 in DMS, no distance), the sight to 4711 (SD in metres, Hz and
// V1 in DMS), and the coordinates of A501 in metres.
const std::vector<std::string> kM5Messung = {
    "For M5|Adr 00001|TI  MESSUNG                    |"
    "                      |                      |                      |",
    "For M5|Adr 00002|                               |"
    "m                     |th           1.300m   |ih           1.500m   |",
    "For M5|Adr 00003|PI1                        BP04|"
    "                      |Hz        110.0849DMS |V1         95.3000DMS |",
    "For M5|Adr 00004|PI1                        4711|"
    "SD          25.000m   |Hz        340.0105DMS |V1         88.1230DMS |",
    "For M5|Adr 00005|PI1                        A501|"
    "Y      4512345.678m   |X      5678901.234m   |Z          101.500m   |"};

// A measuring line in the same layout: start BP1, end BP2 (50.123 m along
// x), the line's record, the station title and the point K7.
const std::vector<std::string> kM5Messlinie = {
    "For M5|Adr 00010|TI  SPEZIAL/ABST. PUNKT-GERADE |"
    "                      |                      |                      |",
    "For M5|Adr 00011|PI1                         BP1|"
    "y            0.000m   |x            0.000m   |z            0.000m   |",
    "For M5|Adr 00012|PI1                         BP2|"
    "y            0.000m   |x           50.123m   |z            0.000m   |",
    "For M5|Adr 00013|PI1                         BP2|"
    "y            0.000m   |x           50.123m   |h            0.000m   |",
    "For M5|Adr 00014|TI  STATION                    |"
    "                      |                      |                      |",
    "For M5|Adr 00015|PI1                          K7|"
    "y            1.500m   |x           12.250m   |z            0.300m   |"};

TEST(M5ZeileLesen, SaetzeWieInstrumenteSieSchreiben) {
  M5Werte w;
  // 110°08'49" = 110.146944° = 122.385494 gon; 95°30' = 106.111111 gon.
  ASSERT_EQ(M5ZeileLesen(kM5Messung[2], true, w), 1);
  EXPECT_EQ(w.grund, "");
  EXPECT_EQ(w.adresse, " 00003");
  EXPECT_EQ(BibTrimAlles(Wert(w.kennung)), "BP04");
  EXPECT_EQ(w.wert1, 0.0);
  EXPECT_NEAR(w.wert2, 122.385494, 1e-6);
  EXPECT_NEAR(w.wert3, 106.111111, 1e-6);
  // 340°01'05" = 340.018056° = 377.797840 gon; 88°12'30" = 98.009259 gon.
  ASSERT_EQ(M5ZeileLesen(kM5Messung[3], true, w), 1);
  EXPECT_EQ(w.nummer, Wert("4711"));
  EXPECT_DOUBLE_EQ(w.wert1, 25.0);
  EXPECT_NEAR(w.wert2, 377.797840, 1e-6);
  EXPECT_NEAR(w.wert3, 98.009259, 1e-6);
  ASSERT_EQ(M5ZeileLesen(kM5Messung[4], false, w), 3);
  EXPECT_EQ(w.nummer, Wert("A501"));
  EXPECT_EQ(w.code, "");  // columns 30-31 belong to the identification
  EXPECT_DOUBLE_EQ(w.wert1, 4512345.678);
  EXPECT_DOUBLE_EQ(w.wert3, 101.5);
  ASSERT_EQ(M5ZeileLesen(kM5Messung[1], false, w), 2);
  EXPECT_DOUBLE_EQ(w.wert2, 1.3);
  EXPECT_DOUBLE_EQ(w.wert3, 1.5);
}

// A record is read by its columns: one whose blanks at the end an editor
// trimmed reads as the whole record; one that ends before a type column its
// kind must fill (a transfer broken off) is refused with its reason. Before,
// every record under 118 characters was -1 and no converter said a word.
TEST(M5ZeileLesen, GekuerzteSaetzeUndAbgeschnittene) {
  const std::string yx = M5({{11, "     2"},
                             {30, "07"},
                             {33, "     502"},
                             {50, "Y"},
                             {54, "4512355.678"},
                             {73, "X"},
                             {77, "5678911.234"},
                             {100, "101.5"}});
  const std::string hz = M5Sicht("   202", "Mast", "0.0000", "50.0000");
  const std::string yxz = M5Punkt("AB", "      11", "1.500", "12.250", "z", "0.300");
  const std::string hoehen = M5Hoehen("1.300", "1.500");
  struct Fall {
    const char* name;
    std::string satz;
    int ergebnis;
    const char* grund;  // of a record cut short
  } faelle[] = {
      // Y/X with the height ending in column 104, as the file.
      {"Y/X gekürzt", yx.substr(0, 104), 3, ""},
      {"Y/X ohne Höhe gekürzt", yx.substr(0, 87), 3, ""},
      {"Y/X im Y-Wert", yx.substr(0, 60), -1, "Satz unvollständig: er endet in Spalte 60"},
      // Cut after the Y value: the record ends with its last character, 64.
      {"Y/X vor X", yx.substr(0, 72), -1, "Satz unvollständig: er endet in Spalte 64"},
      {"Hz/V1 gekürzt", hz.substr(0, 106), 1, ""},
      {"Hz/V1 vor V1", hz.substr(0, 90), -1, "Satz unvollständig: er endet in Spalte 82"},
      {"Hz/V1 im Typ V1", hz.substr(0, 96), -1, "Satz unvollständig: er endet in Spalte 96"},
      {"Hz/V1 im Typ Hz", hz.substr(0, 73), -1, "Satz unvollständig: er endet in Spalte 73"},
      {"y/x/z gekürzt", yxz.substr(0, 104), 4, ""},
      {"y/x vor z", yxz.substr(0, 82), -1, "Satz unvollständig: er endet in Spalte 82"},
      {"PI1 vor Spalte 50", yxz.substr(0, 40), -1, "Satz unvollständig: er endet in Spalte 40"},
      {"m/th/ih gekürzt", hoehen.substr(0, 104), 2, ""},
      {"m/th vor ih", hoehen.substr(0, 81), -1, "Satz unvollständig: er endet in Spalte 81"},
      {"Adresse allein", yx.substr(0, 16), -1, "Satz unvollständig: er endet in Spalte 16"},
      {"Titel gekürzt", "For M5|Adr 00001|TI  MESSUNG", 15, ""},
      {"wie Instrumente, abgeschnitten", kM5Messung[4].substr(0, 60), -1,
       "Satz unvollständig: er endet in Spalte 60"},
      {"leer", std::string(40, ' '), -1, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    M5Werte w;
    ASSERT_EQ(M5ZeileLesen(f.satz, true, w), f.ergebnis);
    EXPECT_EQ(w.grund, f.grund);
  }
  // The records trimmed read as the whole ones.
  for (const std::string* satz : {&yx, &hz, &yxz, &hoehen}) {
    std::string gekuerzt = *satz;
    while (gekuerzt.back() == ' ') gekuerzt.pop_back();
    M5Werte ganz, kurz;
    ASSERT_EQ(M5ZeileLesen(gekuerzt, false, kurz), M5ZeileLesen(*satz, false, ganz));
    EXPECT_EQ(kurz.adresse, ganz.adresse);
    EXPECT_EQ(kurz.nummer, ganz.nummer);
    EXPECT_EQ(kurz.code, ganz.code);
    EXPECT_EQ(kurz.wert1, ganz.wert1);
    EXPECT_EQ(kurz.wert2, ganz.wert2);
    EXPECT_EQ(kurz.wert3, ganz.wert3);
    EXPECT_EQ(kurz.grund, "");
  }
  M5Werte w;
  ASSERT_EQ(M5ZeileLesen(yx.substr(0, 104), false, w), 3);
  EXPECT_EQ(w.nummer, Wert(502.0));
  EXPECT_EQ(w.code, "07");
  EXPECT_EQ(w.wert1, 4512355.678);
  EXPECT_EQ(w.wert2, 5678911.234);
  EXPECT_EQ(w.wert3, 101.5);
  ASSERT_EQ(M5ZeileLesen(kM5Messung[4].substr(0, 60), false, w), -1);
  EXPECT_EQ(w.adresse, " 00005");
}

TEST(M5ZeileLesen, EinheitenUndNummern) {
  // A Hz/V1 record with the given slope-distance type, Hz value and unit.
  auto messung = [](const char* typ, const char* hz, const char* einheit) {
    return M5({{11, " 00007"},
               {18, "PI1"},
               {45, "1234"},
               {50, typ},
               {54, "    10.000"},
               {73, "Hz"},
               {77, hz},
               {91, einheit},
               {96, "V1"},
               {100, "100.0000"}});
  };
  struct Fall {
    const char* name;
    std::string satz;
    double sd, hz;  // expected: metres, gon
    bool lesbar;
  } faelle[] = {
      {"gon", messung("SD", "  123.4567", "gon"), 10.0, 123.4567, true},
      {"leer", messung("SD", "  123.4567", ""), 10.0, 123.4567, true},
      // 90° = 100 gon; 12.5° = 13.888889 gon.
      {"deg", messung("D", "   90.0000", "deg"), 10.0, 100.0, true},
      {"deg Bruch", messung("D", "   12.5", "deg"), 10.0, 13.888889, true},
      // 0°00'36" = 0.01° = 0.011111 gon; 359°59'59.5" = 399.999846 gon.
      {"DMS Sekunden", messung("SD", "    0.0036", "DMS"), 10.0, 0.011111, true},
      {"DMS Sekundenbruch", messung("SD", "  359.59595", "DMS"), 10.0, 399.999846, true},
      // 12°30' written short as 12.3 (ddd.mm with the seconds left out).
      {"DMS kurz", messung("SD", "   12.3", "DMS"), 10.0, 13.888889, true},
      {"DMS 60 Minuten", messung("SD", "   10.6000", "DMS"), 0, 0, false},
      {"DMS 60 Sekunden", messung("SD", "   10.0060", "DMS"), 0, 0, false},
      {"Einheit Unsinn", messung("SD", "  123.4567", "x#?"), 0, 0, false},
      {"Einheit m am Winkel", messung("SD", "  123.4567", "m"), 0, 0, false},
      {"Wert mit Buchstaben", messung("SD", "  123.45x7", "gon"), 0, 0, false},
      // The layout fills a field with blanks: a tab in place of a digit at
      // the value's edge was trimmed ("\t23.4567" read as 23.4567).
      {"Tabulator am Rand", messung("SD", "  \t23.4567", "gon"), 0, 0, false},
      {"DMS zu groß", messung("SD", "99999999999.99", "DMS"), 0, 0, false},
      {"DMS zu groß negativ", messung("SD", "-99999999999.9", "DMS"), 0, 0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    M5Werte w;
    ASSERT_EQ(M5ZeileLesen(f.satz, false, w), 1);
    EXPECT_EQ(w.grund.empty(), f.lesbar) << w.grund;
    if (!f.lesbar) continue;
    EXPECT_DOUBLE_EQ(w.wert1, f.sd);
    EXPECT_NEAR(w.wert2, f.hz, 1e-6);
    EXPECT_DOUBLE_EQ(w.wert3, 100.0);
    EXPECT_EQ(w.nummer, Wert("1234"));
  }
  // A sight with another keyword than "D", "SD" or none in column 50 (a
  // keyword damaged) is no sight: its point would lie on the station. (An
  // "S" there was read as a sight without its distance.)
  for (const char* typ : {"S", "X", "SX", "XD"}) {
    SCOPED_TRACE(typ);
    M5Werte w;
    EXPECT_EQ(M5ZeileLesen(messung(typ, "  123.4567", "gon"), false, w), 0);
    EXPECT_TRUE(w.beschaedigt);
    EXPECT_NE(w.grund.find("Satzart beschädigt"), std::string::npos) << w.grund;
  }
  // The reason of a DMS angle that cannot be converted says why.
  struct Grund {
    const char* name;
    std::string satz;
    const char* teil;
  } gruende[] = {
      {"60 Minuten", messung("SD", "   10.6000", "DMS"), "DMS mit 60 oder mehr Minuten"},
      // 10 000 000 000 degrees and more do not fit the conversion.
      {"zu groß", messung("SD", "99999999999.99", "DMS"), "DMS ist zu groß für die Umrechnung"},
      {"Grenze", messung("SD", "10000000000.00", "DMS"), "DMS ist zu groß für die Umrechnung"},
      {"zu groß negativ", messung("SD", "-99999999999.9", "DMS"),
       "DMS ist zu groß für die Umrechnung"},
  };
  for (const Grund& g : gruende) {
    SCOPED_TRACE(g.name);
    M5Werte w;
    ASSERT_EQ(M5ZeileLesen(g.satz, false, w), 1);
    EXPECT_NE(w.grund.find(g.teil), std::string::npos) << w.grund;
    EXPECT_EQ(w.grund.find("60 oder mehr") != std::string::npos,
              std::string(g.name) == "60 Minuten")
        << w.grund;
  }
  // Below the limit: 999 999 999 degrees 59' 59" are
  // 999999999.999722 * 400 / 360 = 1111111111.110803 gon.
  {
    M5Werte w;
    ASSERT_EQ(M5ZeileLesen(messung("SD", "999999999.5959", "DMS"), false, w), 1);
    EXPECT_EQ(w.grund, "");
    EXPECT_NEAR(w.wert2, 1111111111.110803, 1e-3);
  }

  // A unit of a length that is no length unit.
  M5Werte w;
  EXPECT_EQ(M5ZeileLesen(
                M5({{18, "PI1"}, {33, "      12"}, {50, "Y"}, {54, "1.0"}, {68, "DMS"}, {73, "X"}}),
                false, w),
            3);
  EXPECT_NE(w.grund.find("DMS"), std::string::npos) << w.grund;

  // The point number of a coordinate record.
  struct Nummer {
    const char* name;
    std::string satz;
    Wert nummer;
    std::string code;
  } nummern[] = {
      // Columns 33-40 hold a number: read as today.
      {"Spalten 33-40", M5({{30, "07"}, {33, "   00501"}, {50, "Y"}, {73, "X"}}), Wert(501.0),
       "07"},
      // Right-aligned to column 48: the last token, as text.
      {"rechtsbündig", M5({{22, "Grenzstein"}, {44, "00501"}, {50, "Y"}, {73, "X"}}), Wert("00501"),
       ""},
      // A long number reaching from column 37 into 48: not its digits 37-40.
      {"lang", M5({{37, "123456789012"}, {50, "Y"}, {73, "X"}}), Wert("123456789012"), ""},
      // 27 letters fill columns 22-48.
      {"27 Buchstaben", M5({{22, "ABCDEFGHIJKLMNOPQRSTUVWXYZA"}, {50, "Y"}, {73, "X"}}),
       Wert("ABCDEFGHIJKLMNOPQRSTUVWXYZA"), ""},
      // Windows-1252 letters come as UTF-8.
      {"Umlaut", M5({{45, "Gr\xFCn"}, {50, "Y"}, {73, "X"}}), Wert("Grün"), ""},
  };
  for (const Nummer& n : nummern) {
    SCOPED_TRACE(n.name);
    ASSERT_EQ(M5ZeileLesen(n.satz, false, w), 3);
    EXPECT_EQ(w.grund, "");
    EXPECT_EQ(w.nummer, n.nummer) << BibTextAusWert(w.nummer);
    EXPECT_EQ(w.code, n.code);
  }
  // No number at all, or control characters in it: the record keeps its
  // kind and names the reason.
  for (const std::string& satz :
       {M5({{50, "Y"}, {73, "X"}}), M5({{18, "PI1"}, {50, "y"}, {73, "x"}, {96, "z"}}),
        M5({{44, std::string{'A', '\0', '1', '2'}}, {50, "Y"}, {73, "X"}}),
        // DEL (127) is a control character too.
        M5({{44, std::string{'A', '\x7f', '1', '2'}}, {50, "Y"}, {73, "X"}}),
        M5({{18, "PI1"},
            {45, std::string{'1', '2', '3', '\x7f'}},
            {50, "y"},
            {73, "x"},
            {96, "h"}})}) {
    const int r = M5ZeileLesen(satz, false, w);
    EXPECT_TRUE(r == 3 || r == 4 || r == 5) << r;
    EXPECT_FALSE(w.grund.empty());
  }
}

TEST_F(ZeissKonverterTest, M5WieInstrumenteSieSchreiben) {
  DateiBytesSchreiben("m5.dat", Datei(kM5Messung));
  ASSERT_EQ(ZeissM5NachKor("m5.dat", "m5.kor"), 0);
  EXPECT_EQ(DateiBytes("m5.kor"),
            Datei({"          A501   4512345.678   5678901.234     101.500  "}));

  // Station 10000 at (1000, 1000, ih 1.500), th 1.300. BP04 without a
  // distance lies on the station: height 1.500 - 1.300. 4711: D 25 m,
  // Hz 377.797840 gon, V 98.009259 gon:
  //   Rechts 1000 + 25 sin Hz sin V = 1000 - 8.538923 = 991.461
  //   Hoch   1000 + 25 cos Hz sin V = 1000 + 23.483523 = 1023.484
  //   Höhe   1.500 + 25 cos V - 1.300 = 0.200 + 0.781635 = 0.982
  ASSERT_EQ(ZeissM5NachStapel("m5.dat", "ort.kor", true), 0);
  EXPECT_EQ(DateiBytes("ort.kor"),
            Datei({"         10000      1000.000      1000.000       1.500  Standpunkt",
                   "         00003      1000.000      1000.000       0.200  BP04",
                   "         00004       991.461      1023.484       0.982  4711"}));
  EXPECT_TRUE(MeldungsProtokoll().empty());

  // No measuring line in the file: the end lines only, and a word about it.
  ASSERT_EQ(ZeissM5NachStapel("m5.dat", "linie.sta", false), 0);
  EXPECT_EQ(DateiBytes("linie.sta"), Datei(kEnde));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("Keine Meßlinie gefunden"), std::string::npos);
}

// In the layout of total stations every value carries its unit and the
// record ends with its "|" in column 118. A record cut inside its last value
// looked like one with its blanks trimmed and was read with the start of
// the value: A501 cut to 108 or 110 characters gave the height 10.000 or
// 101.000 for 101.500; the heights record cut inside ih ("ih           1.")
// put the station and every point 0.5 m low. Such a record is counted among
// those passed over and not used: the coordinates of A502 after it are
// written, the measurements keep the heights in force (none here, so 0).
TEST_F(ZeissKonverterTest, M5LetzterWertAbgeschnittenWirdGezaehlt) {
  const std::string a502 =
      "For M5|Adr 00006|PI1                        A502|"
      "Y      4512400.500m   |X      5678950.250m   |Z          102.250m   |";
  // Cut after column `laenge`; the record ends at `ende` (blanks after its
  // unit are no part of it).
  for (const auto& [laenge, ende] : std::vector<std::pair<std::size_t, int>>{
           {108, 108}, {110, 110}, {113, 113}, {114, 114}, {117, 114}}) {
    SCOPED_TRACE(laenge);
    MeldungsProtokoll().clear();
    std::vector<std::string> z = kM5Messung;
    z[4].resize(laenge);
    z.push_back(a502);
    DateiBytesSchreiben("m5.dat", Datei(z));
    fs::remove("m5.kor");
    ASSERT_EQ(ZeissM5NachKor("m5.dat", "m5.kor"), 0);
    EXPECT_EQ(DateiBytes("m5.kor"),
              Datei({"          A502   4512400.500   5678950.250     102.250  "}));
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_EQ(MeldungsProtokoll()[0].text,
              "In der M5-Datei\rm5.dat\rwurden Sätze übergangen, die nicht gelesen werden "
              "konnten: 1\r(erster: Adresse 00005, Zeile 5: Satz unvollständig: er endet in "
              "Spalte " +
                  std::to_string(ende) + ")");
  }
  // Whole, A501 too.
  MeldungsProtokoll().clear();
  std::vector<std::string> z = kM5Messung;
  z.push_back(a502);
  DateiBytesSchreiben("m5.dat", Datei(z));
  fs::remove("m5.kor");
  ASSERT_EQ(ZeissM5NachKor("m5.dat", "m5.kor"), 0);
  EXPECT_EQ(DateiBytes("m5.kor"),
            Datei({"          A501   4512345.678   5678901.234     101.500  ",
                   "          A502   4512400.500   5678950.250     102.250  "}));
  EXPECT_TRUE(MeldungsProtokoll().empty());

  // The heights record cut inside ih refuses the local coordinates: every
  // point after it takes its heights. (It was passed over: station and
  // points 1.5 m and 0.2 m off, heights 0, 0 and 0.782.)
  z = kM5Messung;
  z[1].resize(110);
  DateiBytesSchreiben("m5.dat", Datei(z));
  MeldungsProtokoll().clear();
  EXPECT_EQ(ZeissM5NachStapel("m5.dat", "ort.kor", true), -1);
  EXPECT_FALSE(fs::exists("ort.kor"));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\rm5.dat\r"
            "Zeile 2, Adresse 00002:\rSatz unvollständig: er endet in Spalte 110");
}

// In the same layout a character put into a record moves its columns (every
// "|" one further), and two records in one line hold more than 118
// characters: both were read from the wrong columns or lost in silence
// (a Y/X record whose types moved is no Y/X record). Each is counted.
TEST_F(ZeissKonverterTest, M5VerschobeneUndZusammengelaufeneSaetzeWerdenGezaehlt) {
  struct Fall {
    std::string satz;
    std::string grund;
  } faelle[] = {
      {"X" + kM5Messung[4], "Adresse r 0000, Zeile 5: Spalten verschoben: \"|\" in Spalte 7 fehlt"},
      {kM5Messung[4].substr(0, 60) + "9" + kM5Messung[4].substr(60),
       "Adresse 00005, Zeile 5: Spalten verschoben: \"|\" in Spalte 72 fehlt"},
      {kM5Messung[4] + kM5Messung[3],
       "Adresse 00005, Zeile 5: Satz länger als 118 Zeichen (etwa zwei Sätze in einer Zeile)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.grund);
    MeldungsProtokoll().clear();
    std::vector<std::string> z = kM5Messung;
    z[4] = f.satz;
    z.push_back(kM5Messung[4]);
    DateiBytesSchreiben("m5.dat", Datei(z));
    fs::remove("m5.kor");
    ASSERT_EQ(ZeissM5NachKor("m5.dat", "m5.kor"), 0);
    EXPECT_EQ(DateiBytes("m5.kor"),
              Datei({"          A501   4512345.678   5678901.234     101.500  "}));
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_EQ(MeldungsProtokoll()[0].text,
              "In der M5-Datei\rm5.dat\rwurden Sätze übergangen, die nicht gelesen werden "
              "konnten: 1\r(erster: " +
                  f.grund + ")");
  }
}

TEST_F(ZeissKonverterTest, M5MesslinieMitTextnummern) {
  for (const auto& [ende, name] : testsupport::kZeilenenden) {
    SCOPED_TRACE(name);
    DateiBytesSchreiben("m5.dat", Datei(kM5Messlinie, ende));
    fs::remove("linie.sta");
    ASSERT_EQ(ZeissM5NachStapel("m5.dat", "linie.sta", false), 0);
    std::vector<std::string> z = {
        "M  VR 22.00 Me\xDF"
        "linie",
        "C  Quorvane             13.12.2026   10:15",
        "C  Datei: m5.dat",
        "PAN      BP1        0.0000",
        "PEN      BP2       50.1230",
        "AO        K7        12.2500         1.5000         0.3000  "};
    z.insert(z.end(), kEnde.begin(), kEnde.end());
    EXPECT_EQ(DateiBytes("linie.sta"), Datei(z));
  }
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

TEST_F(ZeissKonverterTest, M5UnlesbareSaetzeWerdenGezaehlt) {
  std::vector<std::string> z = kM5Messung;
  // Y/X records without a number and with a unit that is none.
  z.push_back(M5({{11, " 00006"}, {18, "PI1"}, {50, "Y"}, {54, "1.0"}, {73, "X"}, {77, "2.0"}}));
  z.push_back(
      M5({{11, " 00007"}, {18, "PI1"}, {45, "B7"}, {50, "Y"}, {54, "1.0"}, {68, "ft"}, {73, "X"}}));
  DateiBytesSchreiben("m5.dat", Datei(z));
  ASSERT_EQ(ZeissM5NachKor("m5.dat", "m5.kor"), 0);
  EXPECT_EQ(DateiBytes("m5.kor"),
            Datei({"          A501   4512345.678   5678901.234     101.500  "}));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  const std::string& m = MeldungsProtokoll()[0].text;
  EXPECT_NE(m.find("übergangen"), std::string::npos) << m;
  EXPECT_NE(m.find(": 2\r"), std::string::npos) << m;
  EXPECT_NE(m.find("Adresse 00006, Zeile 6"), std::string::npos) << m;

  // In the measurement block: a sight with a garbage unit is passed over.
  MeldungsProtokoll().clear();
  z = kM5Messung;
  z[3].replace(90, 3, "grd");
  DateiBytesSchreiben("m5.dat", Datei(z));
  ASSERT_EQ(ZeissM5NachStapel("m5.dat", "ort.kor", true), 0);
  EXPECT_EQ(DateiBytes("ort.kor"),
            Datei({"         10000      1000.000      1000.000       1.500  Standpunkt",
                   "         00003      1000.000      1000.000       0.200  BP04"}));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("Adresse 00004, Zeile 4"), std::string::npos)
      << MeldungsProtokoll()[0].text;
  EXPECT_NE(MeldungsProtokoll()[0].text.find("grd"), std::string::npos);
}

// A record the conversion would take that cannot be used is passed over and
// named in the closing message; its values are never used, and a usable
// record of the same kind after it is taken instead.
TEST_F(ZeissKonverterTest, M5UnbrauchbarerEndsatzDerMesslinie) {
  // Before the line's own record (y 0.000, x 50.123, "h"): one with the
  // values 9.999 and 99.999 and "ft" as the unit of x.
  std::vector<std::string> z = kM5Messlinie;
  std::string schlecht = kM5Messlinie[3];
  schlecht.replace(11, 5, "00020");
  schlecht.replace(62, 5, "9.999");
  schlecht.replace(84, 6, "99.999");
  schlecht.replace(90, 2, "ft");
  z.insert(z.begin() + 3, schlecht);
  DateiBytesSchreiben("m5.dat", Datei(z));
  ASSERT_EQ(ZeissM5NachStapel("m5.dat", "linie.sta", false), 0);
  std::vector<std::string> erwartet = {
      "M  VR 22.00 Me\xDF"
      "linie",
      "C  Quorvane             13.12.2026   10:15",
      "C  Datei: m5.dat",
      "PAN      BP1        0.0000",
      "PEN      BP2       50.1230",
      "AO        K7        12.2500         1.5000         0.3000  "};
  erwartet.insert(erwartet.end(), kEnde.begin(), kEnde.end());
  EXPECT_EQ(DateiBytes("linie.sta"), Datei(erwartet));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  const std::string& m = MeldungsProtokoll()[0].text;
  EXPECT_NE(m.find("übergangen"), std::string::npos) << m;
  EXPECT_NE(m.find("Adresse 00020, Zeile 4"), std::string::npos) << m;
  EXPECT_NE(m.find("ft"), std::string::npos) << m;
}

// A heights record that cannot be used refuses the local coordinates: the
// points after it would take the heights before it. (It was passed over and
// the earlier heights kept.)
TEST_F(ZeissKonverterTest, M5UnbrauchbareZielUndInstrumentenhoehe) {
  // After the usable heights (th 1.300, ih 1.500): th 7.700 and ih 9.900
  // with "ft" as the unit of ih.
  std::vector<std::string> z = kM5Messung;
  std::string schlecht = kM5Messung[1];
  schlecht.replace(11, 5, "00009");
  schlecht.replace(85, 5, "7.700");
  schlecht.replace(108, 5, "9.900");
  schlecht.replace(113, 2, "ft");
  z.insert(z.begin() + 2, schlecht);
  DateiBytesSchreiben("m5.dat", Datei(z));
  EXPECT_EQ(ZeissM5NachStapel("m5.dat", "ort.kor", true), -1);
  EXPECT_FALSE(fs::exists("ort.kor"));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  const std::string& m = MeldungsProtokoll()[0].text;
  EXPECT_NE(m.find("keine Ausgabedatei"), std::string::npos) << m;
  EXPECT_NE(m.find("Zeile 3, Adresse 00009"), std::string::npos) << m;
  EXPECT_NE(m.find("ft"), std::string::npos) << m;
}

// A sight whose identification fills columns 22-48 with its number
// right-aligned: the local coordinates carry all 27 characters as the code,
// its blanks as "_" so that the code reads back whole.
// D 10 m at Hz 100, V 100 from the station (1000, 1000, ih 1.500), th 1.300:
// (1010, 1000, 0.200).
TEST_F(ZeissKonverterTest, M5KennungMitRechtsbuendigerNummerGanz) {
  DateiBytesSchreiben(
      "m5.dat", Datei({kM5Messung[0], kM5Messung[1],
                       "For M5|Adr 00006|PI1 Kirchturm Sankt Marien 4711|"
                       "SD          10.000m   |Hz        100.0000gon |V1        100.0000gon |"}));
  ASSERT_EQ(ZeissM5NachStapel("m5.dat", "ort.kor", true), 0);
  EXPECT_EQ(DateiBytes("ort.kor"),
            Datei({"         10000      1000.000      1000.000       1.500  Standpunkt",
                   "         00006      1010.000      1000.000       0.200  "
                   "Kirchturm_Sankt_Marien_4711"}));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find(
                "00006: \"Kirchturm Sankt Marien 4711\" -> \"Kirchturm_Sankt_Marien_4711\""),
            std::string::npos)
      << MeldungsProtokoll()[0].text;
}

TEST_F(ZeissKonverterTest, M5OhneErgebnisGibtEsEineMeldung) {
  struct Fall {
    const char* name;
    std::vector<std::string> zeilen;
    bool oertlich;  // else the KOR conversion
    const char* meldung;
  } faelle[] = {
      {"KOR ohne Y/X", {kM5Messung[0], kM5Messung[3]}, false, "Keine Koordinaten gefunden"},
      {"KOR nur unlesbar", {M5({{11, " 00009"}, {50, "Y"}, {73, "X"}})}, false, "Adresse 00009"},
      {"örtlich ohne MESSUNG", {kM5Messung[4]}, true, "Keine Messung gefunden"},
      {"kurze Zeilen", {"For M5|Adr 00001|PI1", ""}, true, "Keine Messung gefunden"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MeldungsProtokoll().clear();
    DateiBytesSchreiben("m5.dat", Datei(f.zeilen));
    const int r = f.oertlich ? ZeissM5NachStapel("m5.dat", "aus.kor", true)
                             : ZeissM5NachKor("m5.dat", "aus.kor");
    EXPECT_EQ(r, -1);
    EXPECT_FALSE(fs::exists("aus.kor"));
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_NE(MeldungsProtokoll()[0].text.find(f.meldung), std::string::npos)
        << MeldungsProtokoll()[0].text;
  }
}

// The point numbers of KOR lines and of batch records (PAN, PEN, AO).
std::vector<std::string> Punktnummern(const std::string& datei) {
  std::vector<std::string> nummern;
  if (!fs::exists(datei)) return nummern;
  std::string bytes = DateiBytes(datei);
  std::size_t anfang = 0;
  while (anfang < bytes.size()) {
    std::size_t ende = bytes.find("\r\n", anfang);
    if (ende == std::string::npos) ende = bytes.size();
    const std::string zeile = bytes.substr(anfang, ende - anfang);
    anfang = ende + 2;
    std::string_view rest = zeile;
    if (datei.ends_with(".sta")) {
      if (!(rest.starts_with("PAN ") || rest.starts_with("PEN ") || rest.starts_with("AO  ")))
        continue;
      rest.remove_prefix(4);
    }
    const std::size_t a = rest.find_first_not_of(' ');
    if (a == std::string_view::npos) continue;
    const std::size_t b = rest.find(' ', a);
    nummern.emplace_back(rest.substr(a, b == std::string_view::npos ? b : b - a));
  }
  return nummern;
}

TEST_F(ZeissKonverterTest, M5SchlechteEingaben) {
  // A Y/X record whose number field is `nummer` and whose unit is `einheit`.
  auto koordinaten = [](const std::string& nummer, const std::string& einheit) {
    return M5({{11, " 00002"},
               {18, "PI1"},
               {22, nummer},
               {50, "Y"},
               {54, "100.0"},
               {68, einheit},
               {73, "X"},
               {77, "200.0"}});
  };
  std::string lang(1 << 20, 'x');
  lang.replace(0, kM5Messung[4].size(), kM5Messung[4]);
  std::vector<std::string> alleLaengen;
  for (std::size_t n = 0; n <= 200; n += 7) alleLaengen.push_back(kM5Messung[4].substr(0, n));
  struct Fall {
    const char* name;
    std::string inhalt;
  } faelle[] = {
      {"Zeilen aller Längen", Datei(alleLaengen)},
      {"NUL im Satz", Datei({std::string(kM5Messung[4]).replace(60, 1, std::string(1, '\0')),
                             std::string(120, '\0')})},
      {"NUL in der Nummer", Datei({koordinaten(std::string(26, ' ') + '\0', "m")})},
      {"1 MB Zeile", Datei({lang, kM5Messlinie[0], lang})},
      {"Einheit Unsinn", Datei({koordinaten("   12", "\x01\xFF?*")})},
      {"27 Buchstaben", Datei({koordinaten("ABCDEFGHIJKLMNOPQRSTUVWXYZA", "m")})},
      {"Meßlinie ohne Nummern",
       Datei({kM5Messlinie[0], M5({{18, "PI1"}, {50, "y"}, {73, "x"}, {96, "z"}}),
              M5({{18, "PI1"}, {50, "y"}, {73, "x"}, {96, "z"}}), kM5Messlinie[3], kM5Messlinie[4],
              M5({{18, "PI1"}, {50, "y"}, {73, "x"}, {96, "z"}})})},
      {"nur LF und Binärmüll", std::string("\n\n\xFF\xFE\x00\n", 6)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    for (const char* name : {"m5.kor", "m5.sta", "ort.kor"}) fs::remove(name);
    MeldungsProtokoll().clear();
    DateiBytesSchreiben("m5.dat", f.inhalt);
    const int kor = ZeissM5NachKor("m5.dat", "m5.kor");
    const int sta = ZeissM5NachStapel("m5.dat", "m5.sta", false);
    const int ort = ZeissM5NachStapel("m5.dat", "ort.kor", true);
    EXPECT_EQ(sta, 0);
    EXPECT_EQ(ort, -1);  // no file holds a measurement block
    // Every conversion that found nothing or passed something over said so.
    EXPECT_GE(MeldungsProtokoll().size(), kor == 0 ? 2u : 3u);
    for (const char* name : {"m5.kor", "m5.sta", "ort.kor"})
      for (const std::string& nummer : Punktnummern(name)) EXPECT_NE(nummer, "0") << name;
  }
}

}  // namespace
