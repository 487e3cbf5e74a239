#pragma once
// The instrument files of the damage tables that the program's converters
// read (levelling raw data, the Editierformat, M5 records as total stations
// write them), each with the entries that read it and what each entry reads
// from the whole file, worked out by hand.
#include <string>
#include <utility>
#include <vector>

#include "BeschaedigteDateien.h"

namespace beschaedigt {

struct Instrumentfamilie {
  Familie f;
  std::vector<std::pair<std::string, Leser>> leser;
  std::vector<std::vector<Posten>> erwartet;  // by entry
};

// Levelling raw data as the Zeiss level conversion writes it: the
// levelling conversion, and the job import and GSI -> KOR that read the
// start line as a point of a height list.
inline Instrumentfamilie Nivellementfamilie() {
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
  return {f, leser, erwartet};
}

// The Editierformat as GSI -> Editierformat writes it (`gsi`: the GSI
// lines it was written from), read by Editierformat -> GSI.
inline const std::vector<std::string>& EditierformatGsi() {
  static const std::vector<std::string> gsi = {
      "410001+00000061 42....+00001500 43....+00001300 ",
      "110002+00000012 21.322+12345670 22.322+09876543 31..00+00012345 87..00+00001300 ",
      "110003+00000013 21.322+23456780 22.322+10123450 31..00+00023456 "};
  return gsi;
}

inline Instrumentfamilie Editierformatfamilie() {
  const std::vector<std::string>& gsi = EditierformatGsi();
  const Familie f{"Editierformat",
                  {"0001 CODE        61 I1       1.500 I2       1.300",
                   "0002 Nr       12 Hz 123.45670 V   98.76543 sD    12.345 T     1.300 ",
                   "0003 Nr       13 Hz 234.56780 V  101.23450 sD    23.456 "}};
  // Each line back as its GSI line; a line cut between two fields gives its
  // first words.
  std::vector<Posten> posten;
  for (std::size_t i = 0; i < gsi.size(); ++i) {
    Posten p{gsi[i], {i}, {}, 0};
    for (std::size_t n = 16; n < gsi[i].size(); n += 16) p.kurz.push_back(gsi[i].substr(0, n));
    posten.push_back(p);
  }
  return {f,
          {{"Editierformat -> GSI",
            [](const std::string& b) { return Beschaedigt::Umwandlung(b, GsiAusEditier); }}},
          {posten}};
}

// M5 records as total stations write them: Zeiss- M5 -> KOR- Datei and
// Trimble-M5->örtliche Koordinaten.
inline Instrumentfamilie M5familie() {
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
  return {f, leser, erwartet};
}

// A measuring line in the layout of total stations: Zeiss- M5 ->
// Stapeldatei. The items are the module's PAN, PEN and AO records; a
// conversion that finds no measuring line says so.
inline Instrumentfamilie M5Messlinienfamilie() {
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
  return {f, leser, erwartet};
}

// ---------------------------------------------------------------------------
// Damages that shift a field instead of breaking it

// The places of the characters of the lines `welche` in columns von ... bis
// (from 1, both included) for which `nimm` is true.
template <typename Nimm>
std::vector<Stelle> Stellen(const std::vector<std::string>& zeilen,
                            const std::vector<std::size_t>& welche, std::size_t von,
                            std::size_t bis, Nimm nimm) {
  std::vector<Stelle> s;
  for (std::size_t i : welche)
    for (std::size_t k = von - 1; k < bis && k < zeilen[i].size(); ++k)
      if (nimm(zeilen[i][k])) s.emplace_back(i, k);
  return s;
}

inline bool Ziffer(char c) { return c >= '0' && c <= '9'; }
inline bool Leer(char c) { return c == ' '; }

// Each place replaced by each of `fremd` (the character and its name), one
// copy each; its line damaged.
inline std::vector<Zusatzkopie> ErsetztDurch(
    const std::vector<std::string>& zeilen, const std::vector<Stelle>& stellen,
    const std::vector<std::pair<std::string, std::string>>& fremd) {
  std::vector<Zusatzkopie> kopien;
  for (const auto& [zeile, spalte] : stellen)
    for (const auto& [zeichen, name] : fremd) {
      std::vector<std::string> z = zeilen;
      z[zeile].replace(spalte, 1, zeichen);
      std::vector<testsupport::Zeilenlage> lage(zeilen.size());
      lage[zeile].stand = testsupport::Zeilenstand::Beschaedigt;
      kopien.push_back({"Zeile " + std::to_string(zeile + 1) + ", Zeichen " +
                            std::to_string(spalte + 1) + " \"" + zeilen[zeile].substr(spalte, 1) +
                            "\" ersetzt durch " + name,
                        testsupport::ZeilenVerbinden(z, "\r\n"), lage});
    }
  return kopien;
}

// A separator inside a field: a blank and a tab in place of a character.
inline const std::vector<std::pair<std::string, std::string>> kTrenner = {{" ", "Leerzeichen"},
                                                                         {"\t", "Tabulator"}};
// A foreign character in place of a blank.
inline const std::vector<std::pair<std::string, std::string>> kFremdStattLeer = {{"X", "X"}};

}  // namespace beschaedigt
