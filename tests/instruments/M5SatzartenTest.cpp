// M5 files with every kind of record an instrument writes, written by hand
// from the record layout: besides the block titles and the records the
// converters use (Hz/V1 sights with a slope distance "SD", "D" or none,
// y/x/z and y/x/h points, the m/th/ih heights, Y/X points with and without
// a third value), the records of the instrument's start, input, station and
// end blocks that no converter uses: texts, a station's instrument height
// "ih" alone, an orientation "Hz" without "V1", a height "Z" alone, a
// distance "E" with a height difference "h", the scale "m" alone of the end
// block, a point "y"/"x" without a third value. Each file is read through
// every M5 entry (M5 -> KOR, M5 -> Stapeldatei, M5 -> örtliche Koordinaten),
// in the layout of total stations ("|" between the fields, units after the
// values) and in the plain layout of columns, with each kind of line end.
// The records no converter uses are passed over without a word; before,
// the scale, "ih", "Hz", "Z" and "y"/"x" records refused the whole file as
// damaged ("Satzart beschädigt").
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
#include "store/Zustand.h"

namespace {

namespace fs = std::filesystem;

// A day of a total station in its own layout: start block, input block
// (two coordinate points), a measuring line, the station block, a
// measurement block and the end block.
const std::vector<std::string> kInstrument = {
    "For M5|Adr 00001|TI  START                      |"
    "                      |                      |                      |",
    "For M5|Adr 00002|TI  Projekt NORDFELD           |"
    "                      |                      |                      |",
    "For M5|Adr 00003|TI  Datum 13.12.2026 10:15     |"
    "                      |                      |                      |",
    "For M5|Adr 00004|TI  EINGABE                    |"
    "                      |                      |                      |",
    "For M5|Adr 00005|PI1                        A501|"
    "Y      4512345.678m   |X      5678901.234m   |Z          101.500m   |",
    "For M5|Adr 00006|PI1                        A502|"
    "Y      4512400.500m   |X      5678950.250m   |                      |",
    "For M5|Adr 00007|TI  SPEZIAL/ABST. PUNKT-GERADE |"
    "                      |                      |                      |",
    "For M5|Adr 00008|PI1                         BP1|"
    "y            0.000m   |x            0.000m   |z            0.000m   |",
    "For M5|Adr 00009|PI1                         BP2|"
    "y            0.000m   |x           50.123m   |z            0.000m   |",
    "For M5|Adr 00010|PI1                         BP2|"
    "y            0.000m   |x           50.123m   |h            0.000m   |",
    "For M5|Adr 00011|TI  STATION                    |"
    "                      |                      |                      |",
    "For M5|Adr 00012|PI1                          K7|"
    "y            1.500m   |x           12.250m   |z            0.300m   |",
    "For M5|Adr 00013|PI1                          K8|"
    "y           -2.250m   |x           30.000m   |                      |",
    "For M5|Adr 00014|PI1                          K9|"
    "y           -0.750m   |x           45.500m   |z            0.125m   |",
    "For M5|Adr 00015|TI  STANDPUNKT                 |"
    "                      |                      |                      |",
    "For M5|Adr 00016|PI1                        1000|"
    "Y      4512000.000m   |X      5678000.000m   |Z          100.000m   |",
    "For M5|Adr 00017|PI1                        1000|"
    "                      |                      |ih           1.550m   |",
    "For M5|Adr 00018|PI1                        2000|"
    "                      |Hz          0.0000gon |                      |",
    "For M5|Adr 00019|TI  MESSUNG                    |"
    "                      |                      |                      |",
    "For M5|Adr 00020|                               |"
    "m                     |th           1.300m   |ih           1.600m   |",
    "For M5|Adr 00021|PI1                        4711|"
    "SD          10.000m   |Hz        100.0000gon |V1        100.0000gon |",
    "For M5|Adr 00022|PI1                        4712|"
    "D           20.000m   |Hz          0.0000gon |V1        100.0000gon |",
    "For M5|Adr 00023|PI1                        2001|"
    "                      |                      |Z          101.234m   |",
    "For M5|Adr 00024|PI1                        4713|"
    "                      |Hz         50.0000gon |V1        100.0000gon |",
    "For M5|Adr 00025|PI1                        4714|"
    "SD          10.000m   |Hz        200.0000gon |V1         90.0000gon |",
    "For M5|Adr 00026|PI1                        2002|"
    "E           12.345m   |                      |h            0.123m   |",
    "For M5|Adr 00027|TI      END                    |"
    "m         1.000000    |                      |                      |"};

// A record of the plain layout: each text at its column (from 1), 118
// columns: address 11-16, "PI1" or "TI" 18, title or text 22, code 30-31,
// number 33-40, types 50, 73, 96, values 54, 77, 100 (14 columns each).
std::string Satz(std::vector<std::pair<std::size_t, std::string>> felder) {
  std::string z(118, ' ');
  z.replace(0, 10, "For M5 Adr");
  for (const auto& [spalte, text] : felder) z.replace(spalte - 1, text.size(), text);
  return z;
}

// The same day in the plain layout: numbers in columns 33-40 with a code in
// 30-31, no units.
const std::vector<std::string> kSpalten = {
    Satz({{11, " 00001"}, {18, "TI"}, {22, "START"}}),
    Satz({{11, " 00002"}, {18, "TI"}, {22, "Projekt NORDFELD"}}),
    Satz({{11, " 00004"}, {18, "TI"}, {22, "EINGABE"}}),
    Satz({{11, " 00005"}, {18, "PI1"}, {30, "07"}, {33, "     501"}, {50, "Y"},
          {54, "   4512345.678"}, {73, "X"}, {77, "   5678901.234"}, {96, "Z"},
          {100, "       101.500"}}),
    Satz({{11, " 00006"}, {18, "PI1"}, {30, "07"}, {33, "     502"}, {50, "Y"},
          {54, "   4512400.500"}, {73, "X"}, {77, "   5678950.250"}}),
    Satz({{11, " 00007"}, {18, "TI"}, {22, "SPEZIAL/ABST. PUNKT-GERADE"}}),
    Satz({{11, " 00008"}, {18, "PI1"}, {30, "01"}, {33, "       1"}, {50, "y"},
          {54, "         0.000"}, {73, "x"}, {77, "         0.000"}, {96, "z"},
          {100, "         0.000"}}),
    Satz({{11, " 00009"}, {18, "PI1"}, {30, "01"}, {33, "       2"}, {50, "y"},
          {54, "         0.000"}, {73, "x"}, {77, "        50.123"}, {96, "z"},
          {100, "         0.000"}}),
    Satz({{11, " 00010"}, {18, "PI1"}, {30, "01"}, {33, "       2"}, {50, "y"},
          {54, "         0.000"}, {73, "x"}, {77, "        50.123"}, {96, "h"},
          {100, "         0.000"}}),
    Satz({{11, " 00011"}, {18, "TI"}, {22, "STATION"}}),
    Satz({{11, " 00012"}, {18, "PI1"}, {30, "AB"}, {33, "      11"}, {50, "y"},
          {54, "         1.500"}, {73, "x"}, {77, "        12.250"}, {96, "z"},
          {100, "         0.300"}}),
    Satz({{11, " 00013"}, {18, "PI1"}, {30, "AB"}, {33, "      12"}, {50, "y"},
          {54, "        -2.250"}, {73, "x"}, {77, "        30.000"}}),
    Satz({{11, " 00014"}, {18, "PI1"}, {30, "AB"}, {33, "      13"}, {50, "y"},
          {54, "        -0.750"}, {73, "x"}, {77, "        45.500"}, {96, "z"},
          {100, "         0.125"}}),
    Satz({{11, " 00015"}, {18, "TI"}, {22, "STANDPUNKT"}}),
    Satz({{11, " 00016"}, {18, "PI1"}, {30, "01"}, {33, "    1000"}, {50, "Y"},
          {54, "   4512000.000"}, {73, "X"}, {77, "   5678000.000"}, {96, "Z"},
          {100, "       100.000"}}),
    Satz({{11, " 00017"}, {18, "PI1"}, {33, "    1000"}, {96, "ih"}, {100, "         1.550"}}),
    Satz({{11, " 00018"}, {18, "PI1"}, {33, "    2000"}, {73, "Hz"}, {77, "        0.0000"}}),
    Satz({{11, " 00019"}, {18, "TI"}, {22, "MESSUNG"}}),
    Satz({{11, " 00020"}, {50, "m"}, {73, "th"}, {77, "         1.300"}, {96, "ih"},
          {100, "         1.600"}}),
    Satz({{11, " 00021"}, {18, "PI1"}, {33, "    4711"}, {50, "D"}, {54, "        10.000"},
          {73, "Hz"}, {77, "      100.0000"}, {96, "V1"}, {100, "      100.0000"}}),
    Satz({{11, " 00022"}, {18, "PI1"}, {33, "    4712"}, {50, "D"}, {54, "        20.000"},
          {73, "Hz"}, {77, "        0.0000"}, {96, "V1"}, {100, "      100.0000"}}),
    Satz({{11, " 00023"}, {18, "PI1"}, {33, "    2001"}, {96, "Z"}, {100, "       101.234"}}),
    Satz({{11, " 00024"}, {18, "PI1"}, {33, "    4713"}, {73, "Hz"}, {77, "       50.0000"},
          {96, "V1"}, {100, "      100.0000"}}),
    Satz({{11, " 00025"}, {18, "PI1"}, {33, "    4714"}, {50, "D"}, {54, "        10.000"},
          {73, "Hz"}, {77, "      200.0000"}, {96, "V1"}, {100, "       90.0000"}}),
    Satz({{11, " 00026"}, {18, "PI1"}, {33, "    2002"}, {50, "E"}, {54, "        12.345"},
          {96, "h"}, {100, "         0.123"}}),
    Satz({{11, " 00027"}, {18, "TI"}, {26, "END"}, {50, "m"}, {54, "      1.000000"}})};

// The plain layout as an editor leaves it: the blanks at the end of each
// record trimmed.
std::vector<std::string> Gekuerzt(std::vector<std::string> zeilen) {
  for (std::string& z : zeilen) z.erase(z.find_last_not_of(' ') + 1);
  return zeilen;
}
const std::vector<std::string> kGekuerzt = Gekuerzt(kSpalten);

// The kind of each record (M5ZeileLesen): 0 a record no converter uses,
// 1 Hz/V1, 2 m/th/ih, 3 Y/X, 4 y/x/z, 5 y/x/h, 13, 14, 15 the titles.
const std::vector<int> kArtenInstrument = {0, 0, 0,  0, 3, 3, 13, 4, 4, 5, 14, 4, 0, 4,
                                           0, 3, 0, 0, 15, 2, 1, 1, 0, 1, 1, 0, 0};
const std::vector<int> kArtenSpalten = {0, 0,  0, 3, 3, 13, 4, 4, 5, 14, 4, 0, 4,
                                        0, 3, 0, 0, 15, 2, 1, 1, 0, 1, 1, 0, 0};
// Trimmed, the texts stay texts; the point "y"/"x" without a third value
// and the orientation "Hz" without "V1" end where a y/x/z record cut before
// its "z" and a sight cut before its "V1" end: -1, with the reason.
const std::vector<int> kArtenGekuerzt = {0, 0,  0, 3, 3, 13, 4, 4, 5, 14, 4, -1, 4,
                                         0, 3, 0, -1, 15, 2, 1, 1, 0, 1, 1, 0, 0};

TEST(M5Satzarten, JederSatzEinerInstrumentendatei) {
  for (const auto& [datei, arten] : {std::pair{&kInstrument, &kArtenInstrument},
                                     std::pair{&kSpalten, &kArtenSpalten},
                                     std::pair{&kGekuerzt, &kArtenGekuerzt}}) {
    ASSERT_EQ(datei->size(), arten->size());
    for (std::size_t i = 0; i < datei->size(); ++i) {
      SCOPED_TRACE((*datei)[i]);
      for (const bool kennung : {false, true}) {
        M5Werte w;
        EXPECT_EQ(M5ZeileLesen((*datei)[i], kennung, w), (*arten)[i]);
        EXPECT_FALSE(w.beschaedigt) << w.grund;
        EXPECT_EQ(w.grund.empty(), (*arten)[i] >= 0) << w.grund;
      }
    }
  }
}

class M5SatzartenKonverter : public instrumenttest::OrdnerTest {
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

// Each file through each converter, against the outputs worked out by hand:
//  - KOR: every Y/X record (number, Y, X, the third value or 0, code):
//    A501 / 501, A502 / 502 without a height, the station 1000.
//  - Stapeldatei: the measuring line: start BP1 (1), end BP2 (2), the
//    line's record y 0.000, x 50.123; after "STATION" the points K7 (11) at
//    abscissa x 12.250, ordinate y 1.500, z 0.300 and K9 (13) at 45.500,
//    -0.750, 0.125; K8 (12) without its third value is a record of another
//    kind and passed over.
//  - örtliche Koordinaten: the measurement block's heights th 1.300, ih
//    1.600 (the ih 1.550 alone of the station block goes nowhere); station
//    10000 at (1000, 1000, 1.600); each sight at Rechts 1000 + D sin Hz
//    sin V, Hoch 1000 + D cos Hz sin V, Höhe 1.600 + D cos V - 1.300,
//    named by its address:
//      00021 D 10, Hz 100, V 100: (1010.000, 1000.000, 0.300)
//      00022 D 20, Hz 0, V 100:   (1000.000, 1020.000, 0.300)
//      00024 no distance:         (1000.000, 1000.000, 0.300)
//      00025 D 10, Hz 200, V 90:  sin 90 gon = 0.98768834, cos 90 gon =
//        0.15643447: Hoch 1000 - 9.876883 = 990.123, Höhe 0.300 + 1.564345
//        = 1.864.
TEST_F(M5SatzartenKonverter, JedeDateiDurchJedenKonverter) {
  const std::vector<std::string> ende = {"E  (Ende)", "EM  (Ende Modul  )",
                                         "C ________________________"};
  const auto modul = [&](std::vector<std::string> saetze) {
    std::vector<std::string> z = {"M  VR 22.00 Me\xDFlinie", "C  Quorvane             13.12.2026   10:15",
                                  "C  Datei: m5.dat"};
    z.insert(z.end(), saetze.begin(), saetze.end());
    z.insert(z.end(), ende.begin(), ende.end());
    return z;
  };
  const std::vector<std::string> oertlich = {
      "         10000      1000.000      1000.000       1.600  Standpunkt",
      "         00021      1010.000      1000.000       0.300  4711",
      "         00022      1000.000      1020.000       0.300  4712",
      "         00024      1000.000      1000.000       0.300  4713",
      "         00025      1000.000       990.123       1.864  4714"};
  const std::vector<std::string> spaltenKor = {
      "           501   4512345.678   5678901.234     101.500  07",
      "           502   4512400.500   5678950.250       0.000  07",
      "          1000   4512000.000   5678000.000     100.000  01"};
  const std::vector<std::string> spaltenStapel =
      modul({"PAN        1        0.0000", "PEN        2       50.1230",
             "AO        11        12.2500         1.5000         0.3000  AB",
             "AO        13        45.5000        -0.7500         0.1250  AB"});
  struct Fall {
    const char* name;
    const std::vector<std::string>* datei;
    std::vector<std::string> kor, stapel;
    std::string meldung;  // of each conversion; none when empty
  } faelle[] = {
      {"Instrument",
       &kInstrument,
       {"          A501   4512345.678   5678901.234     101.500  ",
        "          A502   4512400.500   5678950.250       0.000  ",
        "          1000   4512000.000   5678000.000     100.000  "},
       modul({"PAN      BP1        0.0000", "PEN      BP2       50.1230",
              "AO        K7        12.2500         1.5000         0.3000  ",
              "AO        K9        45.5000        -0.7500         0.1250  "}),
       ""},
      {"Spalten", &kSpalten, spaltenKor, spaltenStapel, ""},
      // Trimmed: the same, and the two records that end as records cut
      // short end (K8 in column 90 before its "z", the orientation of 2000
      // before its "V1") are named as passed over.
      {"gekürzt", &kGekuerzt, spaltenKor, spaltenStapel,
       "In der M5-Datei\rm5.dat\rwurden Sätze übergangen, die nicht gelesen werden konnten: "
       "2\r(erster: Adresse 00013, Zeile 12: Satz unvollständig: er endet in Spalte 90)"},
  };
  for (const Fall& f : faelle) {
    for (const auto& [zeilenende, endname] : testsupport::kZeilenenden) {
      SCOPED_TRACE(std::string(f.name) + ", " + endname);
      testsupport::DateiBytesSchreiben("m5.dat", testsupport::ZeilenVerbinden(*f.datei, zeilenende));
      for (const char* aus : {"m5.kor", "m5.sta", "ort.kor"}) fs::remove(aus);
      // Nothing passed over but the records named.
      const auto gemeldet = [&] {
        std::vector<std::string> texte;
        for (const MeldungsAufruf& m : MeldungsProtokoll()) texte.push_back(m.text);
        MeldungsProtokoll().clear();
        return texte;
      };
      const std::vector<std::string> meldung =
          f.meldung.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.meldung};
      MeldungsProtokoll().clear();
      ASSERT_EQ(ZeissM5NachKor("m5.dat", "m5.kor"), 0);
      EXPECT_EQ(testsupport::DateiBytes("m5.kor"), instrumenttest::Datei(f.kor));
      EXPECT_EQ(gemeldet(), meldung);
      ASSERT_EQ(ZeissM5NachStapel("m5.dat", "m5.sta", false), 0);
      EXPECT_EQ(testsupport::DateiBytes("m5.sta"), instrumenttest::Datei(f.stapel));
      EXPECT_EQ(gemeldet(), meldung);
      ASSERT_EQ(ZeissM5NachStapel("m5.dat", "ort.kor", true), 0);
      EXPECT_EQ(testsupport::DateiBytes("ort.kor"), instrumenttest::Datei(oertlich));
      EXPECT_EQ(gemeldet(), meldung);
    }
  }
}

}  // namespace
