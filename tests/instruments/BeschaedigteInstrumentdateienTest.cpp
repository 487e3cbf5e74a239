// The damage tables of the levelling raw data, the Editierformat and the M5
// records: each file as the program's own writers write it (checked byte
// for byte against the lines worked out by hand), damaged every way
// (testsupport::Schadenstabelle) and read by every entry that reads it. A
// reading is the whole file's items, or a refusal that leaves the target as
// it was, or items with the damaged lines named in a message; never an item
// that is not in the file, and never an item of a whole line missing in
// silence.
#include "InstrumentFamilien.h"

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
  const Instrumentfamilie n = Nivellementfamilie();
  const Familie& f = n.f;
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
  const auto& erwartet = n.erwartet;
  const auto& leser = n.leser;
  if (!ersetzt) {
    Tabelle(f, leser, erwartet);
    // The damages that shift instead of break; the levelling conversion
    // but for the point numbers (a damaged turning point 99 is an ordinary
    // point of another section, its number in no record).
    VerschobenTabelle(f, {leser[1], leser[2]}, {erwartet[1], erwartet[2]});
    VerschobenTabelle(f, {leser[0]}, {erwartet[0]}, true);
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
  const Instrumentfamilie e = Editierformatfamilie();
  const Familie& f = e.f;
  const std::vector<std::string>& gsi = EditierformatGsi();
  // Leica GSI-Datei -> Editierformat writes it.
  testsupport::DateiBytesSchreiben("g.gsi", instrumenttest::Datei(gsi));
  ASSERT_EQ(GsiNachEditier("g.gsi", "e.egs"), 0);
  EXPECT_EQ(testsupport::DateiBytes("e.egs"), instrumenttest::Datei(f.zeilen));
  Tabelle(f, e.leser, e.erwartet);
}

// ---------------------------------------------------------------------------
// M5 records as total stations write them: Zeiss- M5 -> KOR- Datei and
// Trimble-M5->örtliche Koordinaten.
TEST_F(Beschaedigt, M5) {
  const Instrumentfamilie m = M5familie();
  const Familie& f = m.f;
  const auto& leser = m.leser;
  const auto& erwartet = m.erwartet;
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
  const Instrumentfamilie m = M5Messlinienfamilie();
  const Familie& f = m.f;
  const auto& leser = m.leser;
  const auto& erwartet = m.erwartet;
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
