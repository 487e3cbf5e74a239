#pragma once
// The GSI files of the damage tables and what each entry reads from the
// whole file, worked out by hand: the coordinate files the program's own
// writers write (GSI-8 with a reduction block, GSI-8 with point codes,
// GSI-16), a GSI-16 file with a station record and long lines, and an
// instrument file with words in every unit the GSI layout defines.
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "BeschaedigteDateien.h"

namespace beschaedigt {

using testsupport::Leser;
using testsupport::Posten;

// The entries working in a folder in memory (Speicherordner); the test's
// end goes back to the folder before it, and the folder is removed.
class BeschaedigtImSpeicher : public Beschaedigt {
 protected:
  void SetUp() override {
    Beschaedigt::SetUp();
    std::filesystem::current_path(ordner_.pfad);
  }

 private:
  Speicherordner ordner_;
};

struct GsiFamilie {
  Familie f;
  std::vector<std::vector<Posten>> erwartet;  // by entry
  std::vector<std::vector<Posten>> umlaut;    // the same with "A" made "Ä" (empty: none)
};

// The entries that read a GSI file for its points.
inline std::vector<std::pair<std::string, Leser>> GsiEingaenge() {
  return {{"Importieren", Beschaedigt::Import},
          {"GSI -> KOR", Beschaedigt::NachKor},
          {"Absteckung", Beschaedigt::Absteckung}};
}

// The conversions file to file that read it word for word.
inline std::vector<std::pair<std::string, Leser>> GsiUmwandlungen() {
  return {
      {"GSI 10:1", [](const std::string& b) { return Beschaedigt::Umwandlung(b, GsiZehnZuEins); }},
      {"GSI -> Editierformat",
       [](const std::string& b) { return Beschaedigt::Umwandlung(b, GsiNachEditier); }}};
}

// The item of a line whose words the entry writes in an order of its own
// (the GSI-8 writer, the Editierformat): `woerter` are the line's words as
// the entry writes each (index or keyword, text), in the order of the
// input line; `reihenfolge` the order the entry writes them in. The whole
// line's item, and as what it may come when the line is cut between two
// words: the words before the cut, in the entry's order.
inline Posten Wortposten(const std::string& kopf,
                         const std::vector<std::pair<std::string, std::string>>& woerter,
                         const std::vector<std::string>& reihenfolge, std::size_t quelle) {
  auto zeile = [&](std::size_t n) {
    std::string z = kopf;
    for (const std::string& r : reihenfolge)
      for (std::size_t k = 0; k < n; ++k)
        if (woerter[k].first == r) z += woerter[k].second;
    return z;
  };
  Posten p{zeile(woerter.size()), {quelle}, {}, 0};
  for (std::size_t n = 0; n < woerter.size(); ++n) p.kurz.push_back(zeile(n));
  return p;
}

// The order of the GSI-8 writer and of the Editierformat writer.
inline const std::vector<std::string> kGsi8Reihenfolge = {
    "21", "22", "31", "32", "33", "51", "81", "82", "83", "84", "85", "86", "88", "87", "71"};
inline const std::vector<std::string> kEditierReihenfolge = {
    "Hz", "V", "sD", "hD", "dH", "Rw", "Hw", "Ho", "RwS", "HwS", "HoS", "I", "T"};

// Leica GSI-Datei conversion of 1001 (4512345.678, 5612345.678, 123.456)
// and 1002 (4512400.500, 5612400.250, 124.000) in millimetres: the bases
// 4500000 / 5600000 in the code block 57, the points reduced by them. The
// import and GSI -> KOR add the bases back; the stake-out takes the words
// as they stand (its offsets are asked). Without its height (a line cut
// after word 82) a point has none; cut after its first word, none.
inline GsiFamilie GsiReduktionsblock() {
  return {{"GSI-8 mit Reduktionsblock",
           {"410001+00000057 42....+04500000 43....+05600000 ",
            "110002+00001001 81..10+12345678 82..10+12345678 83..10+00123456 ",
            "110003+00001002 81..10+12400500 82..10+12400250 83..10+00124000 "}},
          {{{"1001 4512345.678 5612345.678 123.456 03",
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
             {"1002 12400.500 12400.250 0.000", "1002 0.000 0.000 0.000"}}}},
          {}};
}

// ->Leica GSI-Format mit Punktcode, millimetres, no reduction: 1001
// (2345.678, 1234.567, 12.345, code 15), A17 (2400.500, 1300.250, no
// height, code 7). Cut after word 82 a point has no height and the code 03;
// after word 83 the code 03.
inline GsiFamilie GsiPunktcode() {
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
  return {{"GSI-8 mit Punktcode",
           {"110001+00001001 81..10+02345678 82..10+01234567 83..10+00012345 71....+00000015 ",
            "110002+00000A17 81..10+02400500 82..10+01300250 83..10+00000000 71....+00000007 "}},
          erwartet("A17"),
          erwartet("\xC3\x84"
                   "17")};
}

// ->Leica GSI-16-Format: 1001 (4512345.678, 5612345.678, 123.456, code
// 15), A17 (4512400.500, 5612400.250, no height, code BAUM), unreduced. The
// first word with its "*" and blank: 25 characters.
inline GsiFamilie Gsi16() {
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
  return {{"GSI-16",
           {"*110001+0000000000001001 81...0+0000004512345678 82...0+0000005612345678 "
            "83...0+0000000000123456 71....+0000000000000015",
            "*110002+0000000000000A17 81...0+0000004512400500 82...0+0000005612400250 "
            "83...0+0000000000000000 71....+000000000000BAUM"}},
          erwartet("A17", "BAUM"),
          erwartet("\xC3\x84"
                   "17",
                   "B\xC3\x84UM")};
}

// A GSI-16 station record and two long lines of twelve words, their height
// 83 and code 71 after the 9th (GSI-16) and the 11th word (GSI-8), in
// millimetres: station 100 at (1234.567, 2345.678), its height 12.345 (86)
// and instrument height 1.550 (88); 1001 at (1240.050, 2300.025, 12.400),
// code 15, observed at Hz 123.4567, V 98.76543 gon, 12.345 m (hD 12.000,
// dH -1.234, reflector height 1.300); 1002 (GSI-8) at (1250.000, 2310.000,
// 12.500), code 7, Hz 23.4567, V 101.2345, 23.456 m (hD 23.000, dH 0.456).
// 10:1 multiplies lengths and coordinates by 10, not 87 and 88, and writes
// GSI-8; the Editierformat shows the values in metres. A line cut between
// two words is read as the shorter line (a point without its height, the
// code 03, or, before its Hochwert, a Rechtswert without it, refused).
inline Familie Gsi16MitStationFamilie() {
  return {"GSI-16 mit Station und langen Zeilen",
          {"*110001+0000000000000100 84..10+0000000001234567 85..10+0000000002345678 "
           "86..10+0000000000012345 88..10+0000000000001550",
           "*110002+0000000000001001 81..10+0000000001240050 82..10+0000000002300025 "
           "21.322+0000000012345670 22.322+0000000009876543 31..10+0000000000012345 "
           "32..10+0000000000012000 33..10-0000000000001234 87..10+0000000000001300 "
           "88..10+0000000000001550 83..10+0000000000012400 71....+0000000000000015",
           "110003+00001002 81..10+01250000 82..10+02310000 21.322+02345670 22.322+10123450 "
           "31..10+00023456 32..10+00023000 33..10+00000456 87..10+00001300 88..10+00001550 "
           "83..10+00012500 71....+00000007 "}};
}

inline std::vector<std::vector<Posten>> Gsi16MitStationPunkte() {
  return {{{"100 1234.567 2345.678 12.345 03", {0}, {"100 1234.567 2345.678 0.000 03"}, 25},
           {"1001 1240.050 2300.025 12.400 15",
            {1},
            {"1001 1240.050 2300.025 0.000 03", "1001 1240.050 2300.025 12.400 03"},
            25},
           {"1002 1250.000 2310.000 12.500 7",
            {2},
            {"1002 1250.000 2310.000 0.000 03", "1002 1250.000 2310.000 12.500 03"},
            16}},
          {{"           100      1234.567      2345.678      12.345  03",
            {0},
            {"           100      1234.567      2345.678       0.000  03"},
            25},
           {"          1001      1240.050      2300.025      12.400  15",
            {1},
            {"          1001      1240.050      2300.025       0.000  03",
             "          1001      1240.050      2300.025      12.400  03"},
            25},
           {"          1002      1250.000      2310.000      12.500  7",
            {2},
            {"          1002      1250.000      2310.000       0.000  03",
             "          1002      1250.000      2310.000      12.500  03"},
            16}},
          {{"100 1234.567 2345.678 0.000", {0}, {"100 0.000 0.000 0.000"}},
           {"1001 1240.050 2300.025 12.400",
            {1},
            {"1001 1240.050 2300.025 0.000", "1001 0.000 0.000 0.000"}},
           {"1002 1250.000 2310.000 12.500",
            {2},
            {"1002 1250.000 2310.000 0.000", "1002 0.000 0.000 0.000"}}}};
}

inline std::vector<std::vector<Posten>> Gsi16MitStationUmgewandelt() {
  const std::vector<std::pair<std::string, std::string>> zehn[] = {{{"84", "84..10+12345670 "},
                                                                    {"85", "85..10+23456780 "},
                                                                    {"86", "86..10+00123450 "},
                                                                    {"88", "88..10+00001550 "}},
                                                                   {{"81", "81..10+12400500 "},
                                                                    {"82", "82..10+23000250 "},
                                                                    {"21", "21.322+12345670 "},
                                                                    {"22", "22.322+09876543 "},
                                                                    {"31", "31..10+00123450 "},
                                                                    {"32", "32..10+00120000 "},
                                                                    {"33", "33..10-00012340 "},
                                                                    {"87", "87..10+00001300 "},
                                                                    {"88", "88..10+00001550 "},
                                                                    {"83", "83..10+00124000 "},
                                                                    {"71", "71....+00000015 "}},
                                                                   {{"81", "81..10+12500000 "},
                                                                    {"82", "82..10+23100000 "},
                                                                    {"21", "21.322+02345670 "},
                                                                    {"22", "22.322+10123450 "},
                                                                    {"31", "31..10+00234560 "},
                                                                    {"32", "32..10+00230000 "},
                                                                    {"33", "33..10+00004560 "},
                                                                    {"87", "87..10+00001300 "},
                                                                    {"88", "88..10+00001550 "},
                                                                    {"83", "83..10+00125000 "},
                                                                    {"71", "71....+00000007 "}}};
  const std::vector<std::pair<std::string, std::string>> editier[] = {
      {{"RwS", "Rw(Station)  1234.567 "},
       {"HwS", "Hw(Station)  2345.678 "},
       {"HoS", "Ho(Station)    12.345 "},
       {"I", "I     1.550 "}},
      {{"Rw", "Rw  1240.050 "},
       {"Hw", "Hw  2300.025 "},
       {"Hz", "Hz 123.45670 "},
       {"V", "V   98.76543 "},
       {"sD", "sD    12.345 "},
       {"hD", "hD    12.000 "},
       {"dH", "dH    -1.234 "},
       {"T", "T     1.300 "},
       {"I", "I     1.550 "},
       {"Ho", "Ho    12.400 "}},
      {{"Rw", "Rw  1250.000 "},
       {"Hw", "Hw  2310.000 "},
       {"Hz", "Hz  23.45670 "},
       {"V", "V  101.23450 "},
       {"sD", "sD    23.456 "},
       {"hD", "hD    23.000 "},
       {"dH", "dH     0.456 "},
       {"T", "T     1.300 "},
       {"I", "I     1.550 "},
       {"Ho", "Ho    12.500 "}}};
  const char* kopf8[] = {"110001+00000100 ", "110002+00001001 ", "110003+00001002 "};
  const char* kopfE[] = {"0001 Nr      100 ", "0002 Nr     1001 ", "0003 Nr     1002 "};
  std::vector<std::vector<Posten>> e(2);
  for (std::size_t i = 0; i < 3; ++i) {
    e[0].push_back(Wortposten(kopf8[i], zehn[i], kGsi8Reihenfolge, i));
    e[1].push_back(Wortposten(kopfE[i], editier[i], kEditierReihenfolge, i));
  }
  return e;
}

// An instrument file with a word in every unit the GSI layout defines:
// station 100 (code block 60), instrument and reflector height 1.500 and
// 1.300 (61), then 11, 12 and 13 observed at Hz 375, 75, 175 gon, V 100
// gon, 12.345 m, reflector height 1.300 m, in gon and millimetres (units 2
// and 0), in degrees and tenths of a millimetre (3 and 6: 67.5 and 90
// degrees, 123450 and 13000 tenths) and in gon, degrees and hundredths of a
// millimetre (2, 3, 8: 1234500 and 130000); and 14 at (1000.000, 200.000,
// 12.345) in millimetres, tenths and hundredths. Read, each unit gives the
// same gon and metres; 10:1 writes each value in its own unit (12.345 m
// times 10: 123450 mm, 1234500 tenths, 12345000 hundredths), the
// Editierformat with the digits of its unit.
inline Familie EinheitenFamilie() {
  return {"Alle Einheiten",
          {"410001+00000060 42....+00000100 ", "410002+00000061 42....+00001500 43....+00001300 ",
           "110003+00000011 21.322+37500000 22.322+10000000 31..00+00012345 87..00+00001300 ",
           "110004+00000012 21...3+06750000 22...3+09000000 31..06+00123450 87..06+00013000 ",
           "110005+00000013 21.322+17500000 22...3+09000000 31..08+01234500 87..08+00130000 ",
           "110006+00000014 81..00+01000000 82..06+02000000 83..08+01234500 "}};
}

inline std::vector<std::vector<Posten>> EinheitenPunkte() {
  return {
      {{"14 1000.000 200.000 12.345 03", {5}, {"14 1000.000 200.000 0.000 03"}, 16}},
      {{"            14      1000.000       200.000      12.345  03",
        {5},
        {"            14      1000.000       200.000       0.000  03"},
        16}},
      {{"11 0.000 0.000 0.000", {2}, {}},
       {"12 0.000 0.000 0.000", {3}, {}},
       {"13 0.000 0.000 0.000", {4}, {}},
       {"14 1000.000 200.000 12.345", {5}, {"14 1000.000 200.000 0.000", "14 0.000 0.000 0.000"}}}};
}

inline std::vector<std::vector<Posten>> EinheitenUmgewandelt() {
  using W = std::vector<std::pair<std::string, std::string>>;
  const W zehn[] = {
      {{"42", "42....+00000100 "}},
      {{"42", "42....+00001500 "}, {"43", "43....+00001300 "}},
      {{"21", "21.322+37500000 "},
       {"22", "22.322+10000000 "},
       {"31", "31..00+00123450 "},
       {"87", "87..00+00001300 "}},
      {{"21", "21...3+06750000 "},
       {"22", "22...3+09000000 "},
       {"31", "31..06+01234500 "},
       {"87", "87..06+00013000 "}},
      {{"21", "21.322+17500000 "},
       {"22", "22...3+09000000 "},
       {"31", "31..08+12345000 "},
       {"87", "87..08+00130000 "}},
      {{"81", "81..00+10000000 "}, {"82", "82..06+20000000 "}, {"83", "83..08+12345000 "}}};
  const W editier[] = {{{"I1", " I1         100"}},
                       {{"I1", " I1       1.500"}, {"I2", " I2       1.300"}},
                       {{"Hz", "Hz 375.00000 "},
                        {"V", "V  100.00000 "},
                        {"sD", "sD    12.345 "},
                        {"T", "T     1.300 "}},
                       {{"Hz", "Hz  75.00000 "},
                        {"V", "V  100.00000 "},
                        {"sD", "sD   12.3450 "},
                        {"T", "T    1.3000 "}},
                       {{"Hz", "Hz 175.00000 "},
                        {"V", "V  100.00000 "},
                        {"sD", "sD  12.34500 "},
                        {"T", "T   1.30000 "}},
                       {{"Rw", "Rw  1000.000 "}, {"Hw", "Hw  200.0000 "}, {"Ho", "Ho  12.34500 "}}};
  const char* kopf8[] = {"410001+00000060 ", "410002+00000061 ", "110003+00000011 ",
                         "110004+00000012 ", "110005+00000013 ", "110006+00000014 "};
  const char* kopfE[] = {"0001 CODE        60", "0002 CODE        61", "0003 Nr       11 ",
                         "0004 Nr       12 ",   "0005 Nr       13 ",   "0006 Nr       14 "};
  const std::vector<std::string> code = {"42", "43"}, codeE = {"I1", "I2"};
  std::vector<std::vector<Posten>> e(2);
  for (std::size_t i = 0; i < 6; ++i) {
    e[0].push_back(Wortposten(kopf8[i], zehn[i], i < 2 ? code : kGsi8Reihenfolge, i));
    e[1].push_back(Wortposten(kopfE[i], editier[i], i < 2 ? codeE : kEditierReihenfolge, i));
  }
  return e;
}

// The Editierformat of a station's heights (code 61) and two observations,
// as Leica GSI-Datei -> Editierformat writes it, read by Editierformat ->
// Leica GSI-Datei: each line back as its GSI line; a line cut between two
// fields gives its first words.
inline const std::vector<std::string> kEditierGsi = {
    "410001+00000061 42....+00001500 43....+00001300 ",
    "110002+00000012 21.322+12345670 22.322+09876543 31..00+00012345 87..00+00001300 ",
    "110003+00000013 21.322+23456780 22.322+10123450 31..00+00023456 "};

inline Familie EditierFamilie() {
  return {"Editierformat",
          {"0001 CODE        61 I1       1.500 I2       1.300",
           "0002 Nr       12 Hz 123.45670 V   98.76543 sD    12.345 T     1.300 ",
           "0003 Nr       13 Hz 234.56780 V  101.23450 sD    23.456 "}};
}

inline std::vector<Posten> EditierPosten() {
  std::vector<Posten> posten;
  for (std::size_t i = 0; i < kEditierGsi.size(); ++i) {
    Posten p{kEditierGsi[i], {i}, {}, 0};
    for (std::size_t n = 16; n < kEditierGsi[i].size(); n += 16)
      p.kurz.push_back(kEditierGsi[i].substr(0, n));
    posten.push_back(p);
  }
  return posten;
}

inline std::pair<std::string, Leser> EditierEingang() {
  return {"Editierformat -> GSI",
          [](const std::string& b) { return Beschaedigt::Umwandlung(b, GsiAusEditier); }};
}

}  // namespace beschaedigt
