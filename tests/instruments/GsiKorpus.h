#pragma once
// GSI files as instruments write them, typed by hand from the layout of a
// GSI word (index 2, info 4, sign and data 9 or 17, a blank): a total
// station's GSI-8 and GSI-16 files and a digital level's raw data, holding
// besides the words the readers use the words they pass over (12 serial
// number, 42 to 49 of a code block, 51 to 59, 571 to 574 of a level, 72 to
// 79 attributes), a station number filled with blanks and values marked
// "not measured". What every entry reads from them is worked out by hand
// here, next to each file.
#include <string>
#include <vector>

namespace gsikorpus {

struct Datei {
  std::string name;
  std::vector<std::string> zeilen;
  // The words passed over as the message names them (empty: none).
  std::string uebergangen;
};

// A total station's GSI-8 file, millimetres and gon. Station 100 (code
// block 60, its number filled with blanks), instrument height 1.550 and
// reflector height 1.300 (61), a point-code block of nine words 41 to 49
// (code 105, third value 312); the station record with the instrument's
// serial number (12), 84/85/86 and its instrument height 88; 1001 observed
// (Hz 123.4567, V 98.76543, 12.345 m) with ppm/prism constant 51, addition
// constant 58, ppm 59 and its reflector height 87; a second record of 1001
// with hD and dH and the words 52 to 57; 1002 observed with Hz in word 25,
// its code 15 and the attributes 72 to 79; 1003 with coordinates, its
// height and code 7, its reflector height marked "not measured".
inline Datei Tachymeter8() {
  return {"Tachymeter GSI-8",
          {"410001+00000060 42....+     100 ",
           "410002+00000061 42....+00001550 43....+00001300 ",
           "410003+00000105 42....+00000000 43....+00000312 44....+00000000 45....+00000000 "
           "46....+00000000 47....+00000000 48....+00000000 49....+00000000 ",
           "110004+00000100 12....+00345678 84..10+01000000 85..10+02000000 86..10+00100000 "
           "88..10+00001550 ",
           "110005+00001001 21.322+12345670 22.322+09876543 31..00+00012345 51....+0000+034 "
           "58..16+00000344 59..16+00000000 87..10+00001300 ",
           "110006+00001001 32..00+00012321 33..00-00000212 52....+00000003 53....+00000002 "
           "54....+00000001 55....+00000000 56....+00000000 57....+00000000 ",
           "110007+00001002 25.322+23456780 22.322+10123450 31..00+00023456 71....+00000015 "
           "72....+0000OAK7 73....+00000004 74....+00000000 75....+00000000 76....+00000000 "
           "77....+00000000 78....+00000000 79....+00000000 ",
           "110008+00001003 81..00+01012345 82..00+02023456 83..00+00101234 87..10+-------- "
           "71....+00000007 "},
          "Wörter, die das Programm nicht liest, wurden übersprungen: 12 (erstmals in Zeile 4), "
          "52 (erstmals in Zeile 6), 53 (erstmals in Zeile 6), 54 (erstmals in Zeile 6), 55 "
          "(erstmals in Zeile 6), 56 (erstmals in Zeile 6), 57 (erstmals in Zeile 6), 58 "
          "(erstmals in Zeile 5), 59 (erstmals in Zeile 5), 72 (erstmals in Zeile 7), 73 "
          "(erstmals in Zeile 7), 74 (erstmals in Zeile 7), 75 (erstmals in Zeile 7), 76 "
          "(erstmals in Zeile 7), 77 (erstmals in Zeile 7), 78 (erstmals in Zeile 7), 79 "
          "(erstmals in Zeile 7)."};
}

// A total station's GSI-16 file in a local system, millimetres and gon:
// station 100 (60, its number filled with blanks); 1001 observed (Hz
// 123.4567, V 98.76543, 12.345 m, reflector height 1.300) at (2345.678,
// 1234.567) with the addition constant 58 and an attribute 72, its height
// marked "not measured"; A017 observed at (2400.500, 1300.250, 12.400),
// code BAUM, ppm 59; the known point 100 at (2000.000, 1000.000, 10.000)
// with the serial number 12 after its coordinates. The last two lines end
// without a blank after their last word.
inline Datei Tachymeter16() {
  return {"Tachymeter GSI-16",
          {"*410001+0000000000000060 42....+             100 ",
           "*110002+0000000000001001 21.322+0000000012345670 22.322+0000000009876543 "
           "31..00+0000000000012345 58..16+0000000000000344 72....+00000000000OAK07 "
           "81..00+0000000002345678 82..00+0000000001234567 83..00+00000000000----- "
           "87..10+0000000000001300 ",
           "*110003+000000000000A017 21.322+0000000023456780 22.322+0000000010123450 "
           "31..00+0000000000023456 59..16+0000000000000000 81..00+0000000002400500 "
           "82..00+0000000001300250 83..00+0000000000012400 71....+000000000000BAUM",
           "*110004+0000000000000100 81..00+0000000002000000 82..00+0000000001000000 "
           "83..00+0000000000010000 12....+0000000000345678"},
          "Wörter, die das Programm nicht liest, wurden übersprungen: 12 (erstmals in Zeile 4), "
          "58 (erstmals in Zeile 2), 59 (erstmals in Zeile 3), 72 (erstmals in Zeile 2)."};
}

// A digital level's raw data (GSI-8): start 100 at 100.0000 m (unit 6);
// backsight 100 1.50000 m over 20 m, foresight 99 0.50000 / 20, the station
// end line (573 distance balance, 574 total distance), backsight 99
// 1.20000 / 25, intermediate sight 205 1.10000 / 10, foresight 101
// 0.70000 / 25 with its height 101.5000, the station end line (571 to 574).
// Readings in 1/100000 m with the sight kind in the first info character
// (1 back, 2 fore, 3 intermediate), distances in millimetres.
inline Datei Nivellier() {
  return {"Nivellier GSI-8",
          {"110001+00000100 83..06+01000000 ",
           "110002+00000100 32...0+00020000 331.08+00150000 ",
           "110003+00000099 32...0+00020000 332.08+00050000 ",
           "110004+00000099 573..0+00000000 574..0+00040000 ",
           "110005+00000099 32...0+00025000 331.08+00120000 ",
           "110006+00000205 32...0+00010000 333.08+00110000 ",
           "110007+00000101 32...0+00025000 332.08+00070000 83..06+01015000 ",
           "110008+00000101 571..0+00000000 572..0+00000000 573..0+00000000 574..0+00090000 "},
          "Wörter, die das Programm nicht liest, wurden übersprungen: 57 (erstmals in Zeile 4)."};
}

}  // namespace gsikorpus
