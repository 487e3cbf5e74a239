// The damage tables of the levelling raw data, the Editierformat and the M5
// records: each file as the program's own writers write it (checked byte
// for byte against the lines worked out by hand), damaged every way
// (testsupport::Schadenstabelle) and read by every entry that reads it. A
// reading is the whole file's items, or a refusal that leaves the target as
// it was, or items with the damaged lines named in a message; never an item
// that is not in the file, and never an item of a whole line missing in
// silence.
#include "BeschaedigteDateien.h"

namespace {

using namespace beschaedigt;
using testsupport::Posten;

// ---------------------------------------------------------------------------
// Levelling raw data: the levelling conversion, and the job import and GSI
// -> KOR that read the start line as a point of a height list.

// The family and the readers of the levelling raw data; `ersetzt`: the
// copies with a foreign character in place of one of the file's, else
// those of the common table.
void Nivellementtabelle(bool ersetzt) {
  // Start 100 at 100 m; backsight 100 1.5 / 20 m; foresight 99 0.5 / 20;
  // backsight 99 1.2 / 25; intermediate 205 1.1 / 10; foresight 101 0.7 /
  // 25 (reading in 1/100000 m, distance and height in mm and 1/10000 m).
  const Familie f{
      "Nivellement",
      {"110001+00000100 83..06+01000000 ", "110002+00000100 32..00+00020000 331108+00150000 ",
       "110003+00000099 32..00+00020000 332108+00050000 ",
       "110004+00000099 32..00+00025000 331108+00120000 ",
       "110005+00000205 32..00+00010000 333108+00110000 ",
       "110006+00000101 32..00+00025000 332108+00070000 "}};
  // The writer of the Zeiss level conversion writes them.
  struct Roh {
    double n;
    double pnr;
    const char* sicht;  // info of the reading, nullptr for the start line
    double s, l;
  } roh[] = {{1, 100, nullptr, 0, 0},  {2, 100, "1108", 20, 1.5}, {3, 99, "2108", 20, 0.5},
             {4, 99, "1108", 25, 1.2}, {5, 205, "3108", 10, 1.1}, {6, 101, "2108", 25, 0.7}};
  for (std::size_t i = 0; i < f.zeilen.size(); ++i) {
    GsiMessblock b;
    b.blocknummer = Wert(roh[i].n);
    b.punktnummer = Wert(roh[i].pnr);
    if (roh[i].sicht) {
      b.t[GsiMessblock::kHorizontal] = {true, "..00", Wert(roh[i].s)};
      b.t[GsiMessblock::kHoehendiff] = {true, roh[i].sicht, Wert(roh[i].l)};
    } else {
      b.t[GsiMessblock::kHoehe] = {true, "..06", Wert(100.0)};
    }
    ASSERT_EQ(GsiMesszeileSchreiben(b), 0);
    EXPECT_EQ(b.zeile, f.zeilen[i]);
  }
  // 100 -> 205: 1.0 + (1.2 - 1.1) over 20 + 20 + 25 + 10 m; 100 -> 101:
  // 1.0 + (1.2 - 0.7) over 20 + 20 + 25 + 25 m, the first foresight record
  // with the a-priori error. A line cut after its number is passed over as
  // a whole file's line of its number alone is.
  const std::vector<std::vector<Posten>> erwartet = {
      {{"1       "
        "     100"
        "       "
        "     205"
        " "
        "    1.10000"
        " "
        "  0.07500",
        {0, 1, 2, 3, 4},
        {},
        16},
       {"1       "
        "     100"
        "       "
        "     101"
        " "
        "    1.50000"
        " "
        "  0.09000"
        "  .0005",
        {0, 1, 2, 3, 5},
        {},
        16}},
      {{"100 0.000 0.000 100.000 03", {0}, {}, 16}},
      {{"           100         0.000         0.000     100.000  03", {0}, {}, 16}}};
  const std::vector<std::pair<std::string, Leser>> leser = {
      {"NIV -> DAT", Beschaedigt::Nivellement},
      {"Importieren", Beschaedigt::Import},
      {"GSI -> KOR", Beschaedigt::NachKor}};
  if (!ersetzt) {
    Tabelle(f, leser, erwartet);
    return;
  }
  // A foreign character in each character of each word but the point
  // number's data (a text): the word indices, the info fields (block
  // number, sight kind, unit), signs and digits of every value.
  std::vector<Stelle> stellen;
  for (std::size_t i = 0; i < f.zeilen.size(); ++i)
    for (std::size_t k = 0; k < f.zeilen[i].size(); ++k)
      if (f.zeilen[i][k] != ' ' && (k < 6 || k > 14)) stellen.emplace_back(i, k);
  Zusatztabelle(f.name, Ersetzt(f.zeilen, stellen), leser, erwartet);
}

TEST_F(Beschaedigt, Nivellementrohdaten) { Nivellementtabelle(false); }

TEST_F(Beschaedigt, NivellementrohdatenErsetzt) { Nivellementtabelle(true); }

// ---------------------------------------------------------------------------
// The Editierformat: Editierformat -> Leica GSI-Datei.

TEST_F(Beschaedigt, Editierformat) {
  const std::vector<std::string> gsi = {
      "410001+00000061 42....+00001500 43....+00001300 ",
      "110002+00000012 21.322+12345670 22.322+09876543 31..00+00012345 87..00+00001300 ",
      "110003+00000013 21.322+23456780 22.322+10123450 31..00+00023456 "};
  const Familie f{"Editierformat",
                  {"0001 CODE        61 I1       1.500 I2       1.300",
                   "0002 Nr       12 Hz 123.45670 V   98.76543 sD    12.345 T     1.300 ",
                   "0003 Nr       13 Hz 234.56780 V  101.23450 sD    23.456 "}};
  // Leica GSI-Datei -> Editierformat writes it.
  testsupport::DateiBytesSchreiben("g.gsi", instrumenttest::Datei(gsi));
  ASSERT_EQ(GsiNachEditier("g.gsi", "e.egs"), 0);
  EXPECT_EQ(testsupport::DateiBytes("e.egs"), instrumenttest::Datei(f.zeilen));
  // Each line back as its GSI line; a line cut between two fields gives its
  // first words.
  std::vector<Posten> posten;
  for (std::size_t i = 0; i < gsi.size(); ++i) {
    Posten p{gsi[i], {i}, {}, 0};
    for (std::size_t n = 16; n < gsi[i].size(); n += 16) p.kurz.push_back(gsi[i].substr(0, n));
    posten.push_back(p);
  }
  Tabelle(f,
          {{"Editierformat -> GSI",
            [](const std::string& b) { return Beschaedigt::Umwandlung(b, GsiAusEditier); }}},
          {posten});
}

// ---------------------------------------------------------------------------
// M5 records as total stations write them: Zeiss- M5 -> KOR- Datei and
// Trimble-M5->örtliche Koordinaten.

TEST_F(Beschaedigt, M5) {
  const Familie f{"M5",
                  {"For M5|Adr 00001|TI  MESSUNG                    |"
                   "                      |                      |                      |",
                   "For M5|Adr 00002|                               |"
                   "m                     |th           1.300m   |ih           1.500m   |",
                   "For M5|Adr 00003|PI1                        BP04|"
                   "                      |Hz        110.0849DMS |V1         95.3000DMS |",
                   "For M5|Adr 00004|PI1                        4711|"
                   "SD          25.000m   |Hz        340.0105DMS |V1         88.1230DMS |",
                   "For M5|Adr 00005|PI1                        A501|"
                   "Y      4512345.678m   |X      5678901.234m   |Z          101.500m   |"},
                  false};
  // By hand (M5WieInstrumenteSieSchreiben): station 10000 at (1000, 1000,
  // ih 1.500), th 1.300; BP04 on the station at 0.200; 4711 at (991.461,
  // 1023.484, 0.982). A heights record that cannot be read refuses the
  // local coordinates (passed over, it left heights 0, 0 and 0.782); a
  // copy broken off before it is a block without heights, its station at
  // height 0 as in a whole file without them.
  const std::vector<std::vector<Posten>> erwartet = {
      {{"          A501   4512345.678   5678901.234     101.500  ", {4}, {}, 0}},
      {{"         10000      1000.000      1000.000       1.500  Standpunkt",
        {0, 1},
        {"         10000      1000.000      1000.000       0.000  Standpunkt"},
        0},
       {"         00003      1000.000      1000.000       0.200  BP04", {0, 1, 2}, {}, 0},
       {"         00004       991.461      1023.484       0.982  4711", {0, 1, 3}, {}, 0}}};
  const std::vector<std::pair<std::string, Leser>> leser = {
      {"M5 -> KOR", [](const std::string& b) { return Beschaedigt::Umwandlung(b, ZeissM5NachKor); }},
      {"M5 -> örtliche Koordinaten", [](const std::string& b) {
         return Beschaedigt::Umwandlung(b, [](const std::string& e, const std::string& a) {
           return ZeissM5NachStapel(e, a, true);
         });
       }}};
  Tabelle(f, leser, erwartet);
  // A foreign character in each digit of each value, and in each keyword:
  // the block title, "PI1", the types in columns 50, 73 and 96 and the
  // units after the values. (A damaged "D", "Y" or "th" made a record none
  // of the converters' kinds, passed over without a word: the point on the
  // station, the point lost, the heights of every later point off.)
  const std::vector<std::size_t> alle = {0, 1, 2, 3, 4};
  std::vector<Stelle> stellen = Zeichen(f.zeilen, {0}, 22, 28);
  for (const auto& [von, bis] : std::vector<std::pair<std::size_t, std::size_t>>{
           {18, 20}, {50, 51}, {54, 67}, {68, 71}, {73, 74}, {77, 90}, {91, 94}, {96, 97},
           {100, 113}, {114, 117}}) {
    const std::vector<Stelle> s = Zeichen(f.zeilen, alle, von, bis);
    stellen.insert(stellen.end(), s.begin(), s.end());
  }
  Zusatztabelle(f.name, Ersetzt(f.zeilen, stellen), leser, erwartet);
}

// A measuring line in the layout of total stations: Zeiss- M5 -> Stapeldatei.
// The items are the module's PAN, PEN and AO records; a conversion that
// finds no measuring line says so.
TEST_F(Beschaedigt, M5Messlinie) {
  const Familie f{"M5 Meßlinie",
                  {"For M5|Adr 00010|TI  SPEZIAL/ABST. PUNKT-GERADE |"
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
                   "y            1.500m   |x           12.250m   |z            0.300m   |"},
                  false};
  // By hand (M5MesslinieMitTextnummern): start BP1, end BP2, the line's
  // values y 0.000 and x 50.123; K7 at abscissa x 12.250, ordinate y 1.500,
  // z 0.300. The records of the block are read in their order: each record
  // of the line is a source of the whole module.
  const std::vector<std::vector<Posten>> erwartet = {
      {{"PAN      BP1        0.0000", {0, 1, 2, 3}, {}, 0},
       {"PEN      BP2       50.1230", {0, 1, 2, 3}, {}, 0},
       {"AO        K7        12.2500         1.5000         0.3000  ", {0, 1, 2, 3, 4, 5}, {}, 0}}};
  const Leser stapel = [](const std::string& b) {
    Lesung l = Beschaedigt::Umwandlung(b, [](const std::string& e, const std::string& a) {
      return ZeissM5NachStapel(e, a, false);
    });
    l.gemeldet = l.gemeldet || !MeldungsProtokoll().empty();
    std::vector<std::string> saetze;
    for (const std::string& z : l.posten)
      if (z.rfind("PAN ", 0) == 0 || z.rfind("PEN ", 0) == 0 || z.rfind("AO ", 0) == 0)
        saetze.push_back(z);
    l.posten = saetze;
    return l;
  };
  const std::vector<std::pair<std::string, Leser>> leser = {{"M5 -> Stapeldatei", stapel}};
  Tabelle(f, leser, erwartet);
  // A foreign character in each digit of each value and in each keyword: the
  // two titles, "PI1", the types and the units. (A damaged "STATION" lost
  // every point of the line without a word.)
  std::vector<Stelle> stellen = Zeichen(f.zeilen, {0, 4}, 22, 47);
  for (const auto& [von, bis] : std::vector<std::pair<std::size_t, std::size_t>>{
           {18, 20}, {50, 51}, {54, 67}, {68, 71}, {73, 74}, {77, 90}, {91, 94}, {96, 97},
           {100, 113}, {114, 117}}) {
    const std::vector<Stelle> s = Zeichen(f.zeilen, {1, 2, 3, 5}, von, bis);
    stellen.insert(stellen.end(), s.begin(), s.end());
  }
  Zusatztabelle(f.name, Ersetzt(f.zeilen, stellen), leser, erwartet);
}

// ---------------------------------------------------------------------------
// Zeiss level records (112 columns, values right-aligned in their fields):
// Zeiss- Niv->GSI-Datei.

TEST_F(Beschaedigt, ZeissNivellement) {
  // A record of 112 columns: each text at its column.
  const auto satz = [](std::vector<std::pair<std::size_t, std::string>> felder) {
    std::string z(112, ' ');
    for (const auto& [spalte, text] : felder) z.replace(spalte - 1, text.size(), text);
    return z;
  };
  // A value right-aligned in its 14 columns.
  const auto w = [](const std::string& t) { return std::string(14 - t.size(), ' ') + t; };
  const Familie f{
      "Zeiss-Nivellement",
      {"Zugbeginn", satz({{22, "     100"}, {96, "Z"}, {99, w("100.0000")}}),
       satz({{22, "     100"}, {50, "Lr"}, {53, w("1.50000")}, {73, "E"}, {76, w("20.000")}}),
       // A backsight with its own height writes nothing.
       satz({{22, "     101"},
             {50, "Lr"},
             {53, w("1.20000")},
             {73, "E"},
             {76, w("30.000")},
             {96, "Z"},
             {99, w("50.0000")}}),
       satz({{22, "     102"}, {50, "Lv"}, {53, w("0.70000")}, {73, "E"}, {76, w("25.000")}}),
       satz({{22, "     102"}, {96, "Z"}, {99, w("100.8000")}}),
       satz({{22, "     103"}, {50, "y"}, {53, w("1.0")}}),
       satz({{22, "     104"},
             {50, "Lz"},
             {53, w("1.10000")},
             {73, "E"},
             {76, w("10.000")},
             {96, "Z"},
             {99, w("100.4000")}})}};
  // By hand (Part edge cases): the start line with its height; the
  // backsight; the foresight written with the height-only record after it;
  // the intermediate sight with its own values. Block number = input line
  // from 0; reading in 1/100000 m, distance in mm, height in 1/10000 m.
  const std::vector<std::vector<Posten>> erwartet = {
      {{"110001+00000100 83..06+01000000 ", {0, 1}, {}, 0},
       {"110002+00000100 32..00+00020000 331108+00150000 ", {2}, {}, 0},
       {"110005+00000102 32..00+00025000 332108+00070000 83..06+01008000 ", {3, 4, 5}, {}, 0},
       {"110007+00000104 32..00+00010000 333108+00110000 83..06+01004000 ", {7}, {}, 0}}};
  const std::vector<std::pair<std::string, Leser>> leser = {
      {"Zeiss-Niv -> GSI",
       [](const std::string& b) { return Beschaedigt::Umwandlung(b, ZeissNivNachGSI); }}};
  Tabelle(f, leser, erwartet);
  // A foreign character in each digit of each value and in each keyword
  // ("Zugbeginn", "Lr", "Lv", "Lz", "y", "E", "Z"). (A damaged "Lv" turned the
  // foresight into the backsight before it, 1.000 m off; a damaged digit
  // gave the value its leading digits.)
  std::vector<Stelle> stellen = Zeichen(f.zeilen, {0}, 1, 9);
  for (const auto& [von, bis] : std::vector<std::pair<std::size_t, std::size_t>>{
           {50, 51}, {53, 66}, {73, 73}, {76, 89}, {96, 96}, {99, 112}}) {
    const std::vector<Stelle> s = Zeichen(f.zeilen, {1, 2, 3, 4, 5, 6, 7}, von, bis);
    stellen.insert(stellen.end(), s.begin(), s.end());
  }
  Zusatztabelle(f.name, Ersetzt(f.zeilen, stellen), leser, erwartet);
}

}  // namespace
