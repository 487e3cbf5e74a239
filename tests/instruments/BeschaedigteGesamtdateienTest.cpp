// The damage tables of the settlement and deformation Gesamtdateien: each
// file as the program writes it (checked byte for byte against the lines
// worked out by hand), damaged every way of the common table (cut at every
// byte, a line end taken out, a line split, a stray character put in; the
// damaged lines told by their place, as the files hold empty lines), with
// each line taken out on its own (the first, the epoch count, included) and
// with each digit of its counts and values and each letter of "Messungen"
// replaced by a foreign character; read by adding an epoch. A reading is the
// new file with the old epochs whole, or a refusal that writes no new file;
// never a value cut short or an old epoch lost.
#include "BeschaedigteDateien.h"

namespace {

using namespace beschaedigt;
using testsupport::Posten;

// A text line of the file (line 2, a date, a point number) may be damaged
// into another text of its kind: the texts it may then give. A stray
// character (Windows-1252 "Ä" read back as UTF-8) put in at the places of
// the common table; in a number line only at its end (elsewhere it stands
// between blanks and the number, which is no number line).
std::vector<std::string> Textschaeden(const std::string& zeile, bool nummer) {
  std::vector<std::string> v;
  const std::size_t n = zeile.size();
  const std::vector<std::size_t> stellen =
      nummer ? std::vector<std::size_t>{n} : std::vector<std::size_t>{0, std::min<std::size_t>(n, 1), n / 2, n};
  for (const char* fremd : {"X", "\xC3\x84"})
    for (std::size_t k : stellen) v.push_back(std::string(zeile).insert(k, fremd));
  return v;
}

// The header item of the new file, and what it may give with a damaged
// line 2 or date.
Posten Kopfposten(const std::vector<std::string>& neu, std::size_t kopfzeilen,
                  const std::vector<std::size_t>& quellen, const std::vector<std::size_t>& texte) {
  const auto verbunden = [](const std::vector<std::string>& z) {
    std::string t;
    for (std::size_t i = 0; i < z.size(); ++i) t += (i > 0 ? "|" : "") + z[i];
    return t;
  };
  const std::vector<std::string> kopf(neu.begin(), neu.begin() + static_cast<std::ptrdiff_t>(kopfzeilen));
  Posten p{verbunden(kopf), quellen, {}, 0};
  for (std::size_t t : texte)
    for (const std::string& s : Textschaeden(kopf[t], false)) {
      std::vector<std::string> k = kopf;
      k[t] = s;
      p.kurz.push_back(verbunden(k));
    }
  return p;
}

// A point item: its lines in the new file; with a damaged number line, the
// number so damaged.
Posten Punktposten(const std::vector<std::string>& zeilen, const std::vector<std::size_t>& quellen) {
  std::string text;
  for (std::size_t i = 0; i < zeilen.size(); ++i) text += (i > 0 ? "|" : "") + zeilen[i];
  Posten p{text, quellen, {}, 0};
  if (!quellen.empty())
    for (const std::string& s : Textschaeden(zeilen[0], true))
      p.kurz.push_back(s + text.substr(zeilen[0].size()));
  return p;
}

void Tabellen(const Familie& f, GesamtArt art, const GesamtEpoche& epoche,
              const std::vector<Posten>& erwartet, const std::vector<Stelle>& ersetzt) {
  const std::vector<std::pair<std::string, Leser>> leser = {
      {art == GesamtArt::Setzung ? "Setzung: Epoche anfügen" : "Verformung: Epoche anfügen",
       [art, epoche](const std::string& b) { return Beschaedigt::Gesamtdatei(b, art, epoche); }}};
  Zusatztabelle(f.name, Schaeden(f.zeilen), leser, {erwartet});
  Zusatztabelle(f.name, OhneZeile(f.zeilen), leser, {erwartet});
  Zusatztabelle(f.name, Ersetzt(f.zeilen, ersetzt), leser, {erwartet});
}

// Settlement: two epochs (01.03. and 15.03.2024) of the points 1 (221.0001,
// 221.0003), 2 (only 10.5000 on 15.03.) and 5 (only 221.0001 on 01.03.: the
// file ends with its empty line); the third epoch (29.03.2024) measures the
// new points 3 (11.0000) and 7 (12.3456): every old point gets an empty
// line, the new ones two empty lines before their height.
TEST_F(Beschaedigt, GesamtdateiSetzung) {
  const Familie f{"Gesamtdatei Setzung",
                  {"   2", "", "   2 Messungen", "01.03.2024", "15.03.2024", "       1",
                   "     221.0001", "     221.0003", "       2", "", "      10.5000", "       5",
                   "     221.0001", ""}};
  // The program's own runs write it: the zero epoch, then the second.
  ASSERT_EQ(SetzVerformSetzungNeu("null.ges", "01.03.2024", {"1", "5"}, {221.0001, 221.0001}, 2),
            0);
  GesamtKopf kopf;
  ASSERT_EQ(SetzVerformKopfLesen("null.ges", kopf, GesamtArt::Setzung), 0);
  ASSERT_EQ(SetzVerformEpocheAnfuegen("null.ges", kopf, "zwei.ges", "15.03.2024",
                                      GesamtArt::Setzung, {{"1", "2"}, {{221.0003}, {10.5}}}),
            0);
  EXPECT_EQ(testsupport::DateiBytes("zwei.ges"), instrumenttest::Datei(f.zeilen));
  const std::vector<std::string> neu = {
      "   3",     "",           "   3 Messungen", "01.03.2024",    "15.03.2024",    "29.03.2024",
      "       1", "     221.0001", "     221.0003", "",            "       2",      "",
      "      10.5000", "",      "       3",       "",              "",              "      11.0000",
      "       5", "     221.0001", "",            "",              "       7",      "",
      "",         "      12.3456"};
  const auto teil = [&](std::size_t von, std::size_t anzahl) {
    return std::vector<std::string>(neu.begin() + static_cast<std::ptrdiff_t>(von),
                                    neu.begin() + static_cast<std::ptrdiff_t>(von + anzahl));
  };
  const std::vector<Posten> erwartet = {Kopfposten(neu, 6, {0, 1, 2, 3, 4}, {1, 3, 4}),
                                        Punktposten(teil(6, 4), {5, 6, 7}),
                                        Punktposten(teil(10, 4), {8, 9, 10}),
                                        Punktposten(teil(14, 4), {}),
                                        Punktposten(teil(18, 4), {11, 12, 13}),
                                        Punktposten(teil(22, 4), {})};
  // The counts, the values, the word "Messungen".
  std::vector<Stelle> ersetzt = Ziffern(f.zeilen, {0, 2, 6, 7, 10, 12});
  for (std::size_t k = 5; k < f.zeilen[2].size(); ++k) ersetzt.emplace_back(2, k);
  Tabellen(f, GesamtArt::Setzung, {{"7", "3"}, {{12.3456}, {11.0}}}, erwartet, ersetzt);
}

// Deformation: one epoch of the points 1 (1000, 2000, 221.0001) and 2 (1100,
// 2100, 221.0002); the second epoch measures point 4 alone.
TEST_F(Beschaedigt, GesamtdateiVerformung) {
  const Familie f{"Gesamtdatei Verformung",
                  {"  1", "", "  1 Messung", "01.03.2024", "       1", "    1000.0000",
                   "    2000.0000", "     221.0001", "       2", "    1100.0000", "    2100.0000",
                   "     221.0002"}};
  ASSERT_EQ(SetzVerformVerformungNeu("null.ges", "01.03.2024", {"2", "1"}, {1100.0, 1000.0},
                                     {2100.0, 2000.0}, {221.0002, 221.0001}, 2),
            0);
  EXPECT_EQ(testsupport::DateiBytes("null.ges"), instrumenttest::Datei(f.zeilen));
  const std::vector<std::string> neu = {
      "   2",          "",           "   2 Messungen", "01.03.2024",    "29.03.2024",
      "       1",      "    1000.0000", "    2000.0000", "     221.0001", "",
      "",              "",           "       2",       "    1100.0000", "    2100.0000",
      "     221.0002", "",           "",               "",              "       4",
      "",              "",           "",               "    1400.0000", "    2400.0000",
      "      12.0000"};
  const auto teil = [&](std::size_t von, std::size_t anzahl) {
    return std::vector<std::string>(neu.begin() + static_cast<std::ptrdiff_t>(von),
                                    neu.begin() + static_cast<std::ptrdiff_t>(von + anzahl));
  };
  const std::vector<Posten> erwartet = {Kopfposten(neu, 5, {0, 1, 2, 3}, {1, 3}),
                                        Punktposten(teil(5, 7), {4, 5, 6, 7}),
                                        Punktposten(teil(12, 7), {8, 9, 10, 11}),
                                        Punktposten(teil(19, 7), {})};
  std::vector<Stelle> ersetzt = Ziffern(f.zeilen, {0, 2, 5, 6, 7, 9, 10, 11});
  for (std::size_t k = 4; k < f.zeilen[2].size(); ++k) ersetzt.emplace_back(2, k);
  Tabellen(f, GesamtArt::Verformung, {{"4"}, {{1400.0, 2400.0, 12.0}}}, erwartet, ersetzt);
}

}  // namespace
