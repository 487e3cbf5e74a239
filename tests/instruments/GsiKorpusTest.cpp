// GSI files as instruments write them (GsiKorpus.h), each read through every
// entry that reads GSI files: the job import, Leica GSI-Datei -> KOR, the
// stake-out's measured points, 10:1, Leica GSI-Datei -> Editierformat and
// NIV -> KAFKA-DAT. What each entry gives, and the one message naming the
// words passed over, worked out by hand. The words the readers do not use
// are passed over and stored nowhere; the rest of each line is read.
#include <string>
#include <vector>

#include "GsiFamilien.h"
#include "GsiKorpus.h"

namespace {

using namespace beschaedigt;
using gsikorpus::Datei;

class Korpus : public BeschaedigtImSpeicher {};

// What an entry gives for a file: its items (each with the lines it is
// read from), or the refusal's message.
struct Erwartet {
  Erwartet(std::vector<Posten> p, std::string v, std::string w = "")
      : posten(std::move(p)), verweigert(std::move(v)), weitere(std::move(w)) {}
  std::vector<Posten> posten;
  std::string verweigert;  // not empty: the message of the refusal
  std::string weitere;     // a message after the words', from "In der Datei\r<file>\r" on
};

// Items read each from one line, the first from line `erste` on (0: the
// converters, one output line per input line).
std::vector<Posten> Je(const std::vector<std::string>& texte,
                       const std::vector<std::size_t>& quellen) {
  std::vector<Posten> p;
  for (std::size_t i = 0; i < texte.size(); ++i) p.push_back({texte[i], {quellen[i]}, {}, 0});
  return p;
}
std::vector<Posten> Zeilenweise(const std::vector<std::string>& texte) {
  std::vector<std::size_t> q(texte.size());
  for (std::size_t i = 0; i < q.size(); ++i) q[i] = i;
  return Je(texte, q);
}

struct Eingang {
  std::string name;
  Leser leser;
  // The file name the words' message names.
  std::string datei;
};

std::vector<Eingang> Eingaenge() {
  return {{"Importieren", Beschaedigt::Import, "ein.gsi"},
          {"GSI -> KOR", Beschaedigt::NachKor, "ein.txt"},
          {"Absteckung", Beschaedigt::Absteckung, "abst.gsi"},
          {"GSI 10:1", [](const std::string& b) { return Beschaedigt::Umwandlung(b, GsiZehnZuEins); },
           "ein.txt"},
          {"GSI -> Editierformat",
           [](const std::string& b) { return Beschaedigt::Umwandlung(b, GsiNachEditier); },
           "ein.txt"},
          {"NIV -> DAT", Beschaedigt::Nivellement, "roh.niv"}};
}

// Each entry's reading of the file against `erwartet` (by entry): the
// items in their order, and the messages: a refusal's, or the words passed
// over named once (10:1 adds its note for the KAFKA file).
void Lesen(const Datei& d, const std::vector<Erwartet>& erwartet) {
  const std::vector<Eingang> eingaenge = Eingaenge();
  ASSERT_EQ(eingaenge.size(), erwartet.size());
  for (std::size_t e = 0; e < eingaenge.size(); ++e) {
    SCOPED_TRACE(d.name + ", " + eingaenge[e].name);
    const Lesung l = eingaenge[e].leser(instrumenttest::Datei(d.zeilen));
    EXPECT_EQ(l.fehler, "");
    std::vector<std::string> meldungen;
    for (const MeldungsAufruf& m : MeldungsProtokoll()) meldungen.push_back(m.text);
    if (!erwartet[e].verweigert.empty()) {
      EXPECT_TRUE(l.verweigert);
      EXPECT_EQ(meldungen, std::vector<std::string>{erwartet[e].verweigert});
      continue;
    }
    EXPECT_FALSE(l.verweigert);
    std::vector<std::string> texte;
    for (const Posten& p : erwartet[e].posten) texte.push_back(p.text);
    EXPECT_EQ(l.posten, texte);
    std::vector<std::string> soll;
    if (!d.uebergangen.empty())
      soll.push_back("Die Datei\r" + eingaenge[e].datei + "\r" + d.uebergangen);
    if (!erwartet[e].weitere.empty())
      soll.push_back("In der Datei\r" + eingaenge[e].datei + "\r" + erwartet[e].weitere);
    if (eingaenge[e].name == "GSI 10:1")
      soll.push_back("Bitte unbedingt einen Vermerk in der KAFKA- DAT- Datei anbringen !");
    EXPECT_EQ(meldungen, soll);
  }
}

std::vector<Erwartet> Tachymeter8() {
  return {// The station record (84/85/86) and 1003 (81/82/83) are points;
         // the observations give none.
         {Je({"100 1000.000 2000.000 100.000 03", "1003 1012.345 2023.456 101.234 7"}, {3, 7}),
          ""},
         {Je({"           100      1000.000      2000.000     100.000  03",
              "          1003      1012.345      2023.456     101.234  7"},
             {3, 7}),
          ""},
         // Every measurement line, its position from 81/82 or 84/85, its
         // height from 83.
         {Je({"100 1000.000 2000.000 0.000", "1001 0.000 0.000 0.000", "1001 0.000 0.000 0.000",
              "1002 0.000 0.000 0.000", "1003 1012.345 2023.456 101.234"},
             {3, 4, 5, 6, 7}),
          ""},
         // Lengths and coordinates times 10, the rest as it stands; the
         // station number 100 of the 60 written with zeros; 25 written as
         // 21; the words passed over and the marked 87 not written.
         {Zeilenweise({"410001+00000060 42....+00000100 ", "410002+00000061 42....+00001550 43....+00001300 ",
           "410003+00000105 42....+00000000 43....+00000312 44....+00000000 45....+00000000 "
           "46....+00000000 47....+00000000 48....+00000000 49....+00000000 ",
           "110004+00000100 84..10+10000000 85..10+20000000 86..10+01000000 88..10+00001550 ",
           "110005+00001001 21.322+12345670 22.322+09876543 31..00+00123450 51....+0000+034 "
           "87..10+00001300 ",
           "110006+00001001 32..00+00123210 33..00-00002120 ",
           "110007+00001002 21.322+23456780 22.322+10123450 31..00+00234560 71....+00000015 ",
           "110008+00001003 81..00+10123450 82..00+20234560 83..00+01012340 71....+00000007 "}),
          ""},
         {Zeilenweise({"0001 CODE        60 I1         100", "0002 CODE        61 I1       1.550 I2       1.300",
           "0003 CODE       105 I1           0 I2         312 I3           0 I4           0 I5     "
           "      0 I6           0 I7           0 I8           0",
           "0004 Nr      100 Rw(Station)  1000.000 Hw(Station)  2000.000 Ho(Station)   100.000 I  "
           "   1.550 ",
           "0005 Nr     1001 Hz 123.45670 V   98.76543 sD    12.345 (R +034) T     1.300 ",
           "0006 Nr     1001 hD    12.321 dH    -0.212 ",
           "0007 Nr     1002 Hz 234.56780 V  101.23450 sD    23.456 ",
           "0008 Nr     1003 Rw  1012.345 Hw  2023.456 Ho   101.234 "}),
          "",
          // What the Editierformat does not carry: a reading of no sight
          // kind, the codes.
          "haben Zeilen Werte, die das Editierformat nicht trägt; aus ihm zurück in eine "
          "GSI-Datei fehlen sie: 3\rZeile 6, Punkt 1001: die Sichtart \".\" des Wortes 33\rZeile "
          "7, Punkt 1002: der Code (Wort 71) 15\rZeile 8, Punkt 1003: der Code (Wort 71) 7"},
         // No levelling data: the reading of 1001's second record has no
         // sight kind.
         {{},
          "Die Rohdatendatei\rroh.niv\rkann nicht gelesen werden.\rZeile 6, Punkt 1001: "
          "unbekannte Sichtart \".\" im Wort 33 (1 Rückblick, 2 Vorblick, 3 Zwischenblick)."}};
}

std::vector<Erwartet> Tachymeter16() {
  return {// 1001's height marked "not measured": none. (The store sorts
         // by number.)
         {Je({"100 2000.000 1000.000 10.000 03", "1001 2345.678 1234.567 0.000 03",
              "A017 2400.500 1300.250 12.400 BAUM"},
             {3, 1, 2}),
          ""},
         {Je({"          1001      2345.678      1234.567       0.000  03",
              "          A017      2400.500      1300.250      12.400  BAUM",
              "           100      2000.000      1000.000      10.000  03"},
             {1, 2, 3}),
          ""},
         {Je({"1001 2345.678 1234.567 0.000", "A017 2400.500 1300.250 12.400",
              "100 2000.000 1000.000 10.000"},
             {1, 2, 3}),
          ""},
         // GSI-8 in millimetres: 23456.780 m is 23456780.
         {Zeilenweise({"410001+00000060 42....+00000100 ",
           "110002+00001001 21.322+12345670 22.322+09876543 31..00+00123450 81..00+23456780 "
           "82..00+12345670 87..10+00001300 ",
           "110003+0000A017 21.322+23456780 22.322+10123450 31..00+00234560 81..00+24005000 "
           "82..00+13002500 83..00+00124000 71....+0000BAUM ",
           "110004+00000100 81..00+20000000 82..00+10000000 83..00+00100000 "}),
          ""},
         {Zeilenweise({"0001 CODE        60 I1         100",
           "0002 Nr     1001 Hz 123.45670 V   98.76543 sD    12.345 Rw  2345.678 Hw  1234.567 T   "
           "  1.300 ",
           "0003 Nr     A017 Hz 234.56780 V  101.23450 sD    23.456 Rw  2400.500 Hw  1300.250 Ho  "
           "  12.400 ",
           "0004 Nr      100 Rw  2000.000 Hw  1000.000 Ho    10.000 "}),
          "",
          "haben Zeilen Werte, die das Editierformat nicht trägt; aus ihm zurück in eine "
          "GSI-Datei fehlen sie: 1\rZeile 3, Punkt A017: der Code (Wort 71) BAUM"},
         {{},
          "Die Rohdatendatei\rroh.niv\rkann nicht gelesen werden.\rZeile 1, GSI-16-Zeile "
          "(gelesen werden nur GSI-8-Rohdaten)."}};
}

std::vector<Erwartet> Nivellier() {
  return {// The lines with a height and no position: a height list.
         {Je({"100 0.000 0.000 100.000 03", "101 0.000 0.000 101.500 03"}, {0, 6}), ""},
         {Je({"           100         0.000         0.000     100.000  03",
              "           101         0.000         0.000     101.500  03"},
             {0, 6}),
          ""},
         {Zeilenweise({"100 0.000 0.000 100.000", "100 0.000 0.000 0.000", "99 0.000 0.000 0.000",
                       "99 0.000 0.000 0.000", "99 0.000 0.000 0.000", "205 0.000 0.000 0.000",
                       "101 0.000 0.000 101.500", "101 0.000 0.000 0.000"}),
          ""},
         // The station end lines keep their first word only.
         {Zeilenweise({"110001+00000100 83..06+10000000 ", "110002+00000100 32...0+00200000 331.08+01500000 ",
           "110003+00000099 32...0+00200000 332.08+00500000 ", "110004+00000099 ",
           "110005+00000099 32...0+00250000 331.08+01200000 ",
           "110006+00000205 32...0+00100000 333.08+01100000 ",
           "110007+00000101 32...0+00250000 332.08+00700000 83..06+10150000 ",
           "110008+00000101 "}),
          ""},
         // Each reading with its sight kind: "dH" a backsight, "dH_VB" a
         // foresight, "dH_ZB" an intermediate sight.
         {Zeilenweise({"0001 Nr      100 Ho  100.0000 ", "0002 Nr      100 hD    20.000 dH   1.50000 ",
           "0003 Nr       99 hD    20.000 dH_VB   0.50000 ", "0004 Nr       99 ",
           "0005 Nr       99 hD    25.000 dH   1.20000 ",
           "0006 Nr      205 hD    10.000 dH_ZB   1.10000 ",
           "0007 Nr      101 hD    25.000 dH_VB   0.70000 Ho_VB  101.5000 ", "0008 Nr      101 "}),
          ""},
         // 100 -> 205: 1.5 - 0.5 + 1.2 - 1.1 over 20 + 20 + 25 + 10 m;
         // 100 -> 101: 1.5 - 0.5 + 1.2 - 0.7 over 20 + 20 + 25 + 25 m, the
         // first foresight record with the a-priori error. The same as the
         // file without the station end lines.
         {{{"1            100            205     1.10000   0.07500", {0, 1, 2, 3, 4, 5}, {}, 0},
           {"1            100            101     1.50000   0.09000  .0005", {0, 1, 2, 3, 4, 6}, {}, 0}},
          ""}};
}

// The damage tables over the file, with every entry that reads it whole:
// a foreign character in every digit, and the damages that shift instead
// of break (a digit turned into a dash, a blank or tab in a field, a
// foreign character in a blank).
// The levelling conversion is held to them but for the texts: its records
// join lines, and a damaged number of a turning point (99) makes it an
// ordinary point of another section.
void Tabellen(const Datei& d, const std::vector<Erwartet>& erwartet) {
  std::vector<std::pair<std::string, Leser>> leser, niv;
  std::vector<std::vector<Posten>> posten, nivPosten;
  const std::vector<Eingang> eingaenge = Eingaenge();
  for (std::size_t e = 0; e < eingaenge.size(); ++e) {
    if (!erwartet[e].verweigert.empty()) continue;
    const bool n = eingaenge[e].name == "NIV -> DAT";
    (n ? niv : leser).emplace_back(eingaenge[e].name, eingaenge[e].leser);
    (n ? nivPosten : posten).push_back(erwartet[e].posten);
  }
  const Familie f{d.name, d.zeilen, false};
  ZiffernTabelle(f, leser, posten);
  VerschobenTabelle(f, leser, posten);
  if (niv.empty()) return;
  ZiffernTabelle(f, niv, nivPosten, GsiFeldart, true);
  VerschobenTabelle(f, niv, nivPosten, true);
}

TEST_F(Korpus, TachymeterGsi8) { Lesen(gsikorpus::Tachymeter8(), Tachymeter8()); }
TEST_F(Korpus, TachymeterGsi16) { Lesen(gsikorpus::Tachymeter16(), Tachymeter16()); }
TEST_F(Korpus, Nivellier) { Lesen(gsikorpus::Nivellier(), Nivellier()); }

TEST_F(Korpus, TachymeterGsi8Beschaedigt) { Tabellen(gsikorpus::Tachymeter8(), Tachymeter8()); }
TEST_F(Korpus, TachymeterGsi16Beschaedigt) {
  Tabellen(gsikorpus::Tachymeter16(), Tachymeter16());
}
TEST_F(Korpus, NivellierBeschaedigt) { Tabellen(gsikorpus::Nivellier(), Nivellier()); }

}  // namespace
