// The damage tables of the GSI coordinate files (GSI-8 with a reduction
// block, GSI-8 with point codes, GSI-16): each file as the program's own
// writers write it (checked byte for byte against the lines worked out by
// hand), damaged every way (testsupport::Schadenstabelle), also with the
// letters of its texts made Windows-1252 umlauts, and read by the job
// import, Leica GSI-Datei -> KOR and the stake-out. A reading is the whole
// file's points, or a refusal that leaves the store or target as it was;
// never a point that is not in the file, never a point of a whole line
// missing in silence.
#include "BeschaedigteDateien.h"

namespace {

using namespace beschaedigt;
using testsupport::Leser;
using testsupport::Posten;

// ---------------------------------------------------------------------------
// GSI coordinate files: the job import, Leica GSI-Datei -> KOR, the
// stake-out's measured points.

std::vector<std::pair<std::string, Leser>> GsiEingaenge() {
  return {{"Importieren", Beschaedigt::Import},
          {"GSI -> KOR", Beschaedigt::NachKor},
          {"Absteckung", Beschaedigt::Absteckung}};
}

TEST_F(Beschaedigt, Gsi8MitReduktionsblock) {
  // Leica GSI-Datei conversion of 1001 (4512345.678, 5612345.678, 123.456)
  // and 1002 (4512400.500, 5612400.250, 124.000) in millimetres: the bases
  // 4500000 / 5600000 in the code block 57, the points reduced by them.
  const Familie f{"GSI-8 mit Reduktionsblock",
                  {"410001+00000057 42....+04500000 43....+05600000 ",
                   "110002+00001001 81..10+12345678 82..10+12345678 83..10+00123456 ",
                   "110003+00001002 81..10+12400500 82..10+12400250 83..10+00124000 "}};
  EXPECT_EQ(Gsi8Geschrieben({{"1001", 4512345.678, 5612345.678, 123.456, ""},
                             {"1002", 4512400.5, 5612400.25, 124.0, ""}},
                            0, 4500000.0, 5600000.0),
            f.zeilen);
  // The import and GSI -> KOR add the bases back; the stake-out takes the
  // words as they stand (its offsets are asked). Without its height (a line
  // cut after word 82) a point has none; cut after its first word, none.
  const std::vector<std::vector<Posten>> erwartet = {
      {{"1001 4512345.678 5612345.678 123.456 03",
        {0, 1},
        {"1001 4512345.678 5612345.678 0.000 03"},
        16},
       {"1002 4512400.500 5612400.250 124.000 03",
        {0, 2},
        {"1002 4512400.500 5612400.250 0.000 03"},
        16}},
      {{"          1001   4512345.678   5612345.678     123.456  03",
        {0, 1},
        {"          1001   4512345.678   5612345.678       0.000  03"},
        16},
       {"          1002   4512400.500   5612400.250     124.000  03",
        {0, 2},
        {"          1002   4512400.500   5612400.250       0.000  03"},
        16}},
      {{"1001 12345.678 12345.678 123.456",
        {1},
        {"1001 12345.678 12345.678 0.000", "1001 0.000 0.000 0.000"}},
       {"1002 12400.500 12400.250 124.000",
        {2},
        {"1002 12400.500 12400.250 0.000", "1002 0.000 0.000 0.000"}}}};
  Tabelle(f, GsiEingaenge(), erwartet);
}

TEST_F(Beschaedigt, Gsi8MitPunktcode) {
  // ->Leica GSI-Format mit Punktcode, millimetres, no reduction: 1001
  // (2345.678, 1234.567, 12.345, code 15), A17 (2400.500, 1300.250, no
  // height, code 7).
  const Familie f{
      "GSI-8 mit Punktcode",
      {"110001+00001001 81..10+02345678 82..10+01234567 83..10+00012345 71....+00000015 ",
       "110002+00000A17 81..10+02400500 82..10+01300250 83..10+00000000 71....+00000007 "}};
  EXPECT_EQ(Gsi8Geschrieben(
                {{"1001", 2345.678, 1234.567, 12.345, "15"}, {"A17", 2400.5, 1300.25, 0.0, "7"}}, 2,
                0.0, 0.0),
            f.zeilen);
  // Cut after word 82 a point has no height and the code 03; after word
  // 83 the code 03.
  auto erwartet = [](const std::string& a17) {
    return std::vector<std::vector<Posten>>{
        {{"1001 2345.678 1234.567 12.345 15",
          {0},
          {"1001 2345.678 1234.567 0.000 03", "1001 2345.678 1234.567 12.345 03"},
          16},
         {a17 + " 2400.500 1300.250 0.000 7", {1}, {a17 + " 2400.500 1300.250 0.000 03"}, 16}},
        {{"          1001      2345.678      1234.567      12.345  15",
          {0},
          {"          1001      2345.678      1234.567       0.000  03",
           "          1001      2345.678      1234.567      12.345  03"},
          16},
         {"           " + a17 + "      2400.500      1300.250       0.000  7",
          {1},
          {"           " + a17 + "      2400.500      1300.250       0.000  03"},
          16}},
        {{"1001 2345.678 1234.567 12.345",
          {0},
          {"1001 2345.678 1234.567 0.000", "1001 0.000 0.000 0.000"}},
         {a17 + " 2400.500 1300.250 0.000", {1}, {a17 + " 0.000 0.000 0.000"}}}};
  };
  const auto umlaut = erwartet(
      "\xC3\x84"
      "17");
  Tabelle(f, GsiEingaenge(), erwartet("A17"), &umlaut);
}

TEST_F(Beschaedigt, Gsi16) {
  // ->Leica GSI-16-Format: 1001 (4512345.678, 5612345.678, 123.456, code
  // 15), A17 (4512400.500, 5612400.250, no height, code BAUM), unreduced.
  const Familie f{"GSI-16",
                  {"*110001+0000000000001001 81...0+0000004512345678 82...0+0000005612345678 "
                   "83...0+0000000000123456 71....+0000000000000015",
                   "*110002+0000000000000A17 81...0+0000004512400500 82...0+0000005612400250 "
                   "83...0+0000000000000000 71....+000000000000BAUM"}};
  std::string z1, z2;
  ASSERT_EQ(UtilGsi16ZeileFormatieren(1, "1001", 4512345.678, 5612345.678, 123.456, "15", z1), 0);
  ASSERT_EQ(UtilGsi16ZeileFormatieren(2, "A17", 4512400.5, 5612400.25, 0.0, "BAUM", z2), 0);
  EXPECT_EQ((std::vector<std::string>{z1, z2}), f.zeilen);
  // The first word with its "*" and blank: 25 characters.
  auto erwartet = [](const std::string& a17, const std::string& baum) {
    return std::vector<std::vector<Posten>>{
        {{"1001 4512345.678 5612345.678 123.456 15",
          {0},
          {"1001 4512345.678 5612345.678 0.000 03", "1001 4512345.678 5612345.678 123.456 03"},
          25},
         {a17 + " 4512400.500 5612400.250 0.000 " + baum,
          {1},
          {a17 + " 4512400.500 5612400.250 0.000 03"},
          25}},
        {{"          1001   4512345.678   5612345.678     123.456  15",
          {0},
          {"          1001   4512345.678   5612345.678       0.000  03",
           "          1001   4512345.678   5612345.678     123.456  03"},
          25},
         {"           " + a17 + "   4512400.500   5612400.250       0.000  " + baum,
          {1},
          {"           " + a17 + "   4512400.500   5612400.250       0.000  03"},
          25}},
        {{"1001 4512345.678 5612345.678 123.456",
          {0},
          {"1001 4512345.678 5612345.678 0.000", "1001 0.000 0.000 0.000"}},
         {a17 + " 4512400.500 5612400.250 0.000", {1}, {a17 + " 0.000 0.000 0.000"}}}};
  };
  const auto umlaut = erwartet(
      "\xC3\x84"
      "17",
      "B\xC3\x84UM");
  Tabelle(f, GsiEingaenge(), erwartet("A17", "BAUM"), &umlaut);
}

}  // namespace
