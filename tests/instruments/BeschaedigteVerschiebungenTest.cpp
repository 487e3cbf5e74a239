// The damage tables of the instrument files the converters read, with the
// damages that shift a field instead of breaking it: a separator (a blank,
// a tab) in place of a character of a value, and a foreign character in
// place of a blank (between two words or tokens, before a value in its
// field, in a unit's field). Each copy is read by every entry that reads
// the file and held to the rule of the damage tables: the whole file's
// items, a refusal that leaves the target as it was, or items with the
// damaged line named; never an item the file does not hold (a value read
// from its first digits, a token read as the next field's). The undamaged
// file read whole is the control of each table.
#include "GsiFamilien.h"
#include "InstrumentFamilien.h"

namespace {

using namespace beschaedigt;

// The family's whole file, read whole by every entry, and the copies.
void Verschiebungstabelle(const Instrumentfamilie& fam, const std::vector<Zusatzkopie>& kopien) {
  ASSERT_FALSE(kopien.empty());
  const std::vector<testsupport::Zeilenlage> ganz(fam.f.zeilen.size());
  const std::string datei = testsupport::ZeilenVerbinden(fam.f.zeilen, "\r\n");
  for (std::size_t e = 0; e < fam.leser.size(); ++e) {
    const testsupport::Lesung l = fam.leser[e].second(datei);
    EXPECT_FALSE(l.verweigert || l.gemeldet) << fam.f.name << ", " << fam.leser[e].first;
    EXPECT_EQ(testsupport::LesungPruefen(fam.erwartet[e], ganz, l), "")
        << fam.f.name << ", " << fam.leser[e].first;
    EXPECT_EQ(l.posten.size(), fam.erwartet[e].size()) << fam.f.name << ", " << fam.leser[e].first;
  }
  Zusatztabelle(fam.f.name, kopien, fam.leser, fam.erwartet);
}

std::vector<std::size_t> AlleZeilen(const Familie& f) {
  std::vector<std::size_t> alle(f.zeilen.size());
  for (std::size_t i = 0; i < alle.size(); ++i) alle[i] = i;
  return alle;
}

// M5 records as total stations write them: a blank in place of a digit
// inside a value (its columns stay: "4512 45.678"), a tab in place of any
// digit of a value (a tab at its edge was trimmed: "\t512345.678" read as
// 512345.678), "X" in place of a blank of the type, value and unit fields.
// (A blank in place of a value's first or last digit is a shorter number
// in the blanks that fill the field, as one digit for another is another
// number: no copy.)
std::vector<Zusatzkopie> M5Verschiebungen(const Familie& f) {
  const std::vector<std::size_t> alle = AlleZeilen(f);
  std::vector<Stelle> ziffern, innen, leer;
  for (const auto& [von, bis] : std::vector<std::pair<std::size_t, std::size_t>>{
           {54, 67}, {77, 90}, {100, 113}}) {
    for (const Stelle& s : Stellen(f.zeilen, alle, von, bis, Ziffer)) {
      ziffern.push_back(s);
      const std::string& z = f.zeilen[s.first];
      if (s.second > von - 1 && s.second + 1 < bis && z[s.second - 1] != ' ' &&
          z[s.second + 1] != ' ')
        innen.push_back(s);
    }
  }
  for (const auto& [von, bis] : std::vector<std::pair<std::size_t, std::size_t>>{
           {50, 71}, {73, 94}, {96, 117}}) {
    const auto s = Stellen(f.zeilen, alle, von, bis, Leer);
    leer.insert(leer.end(), s.begin(), s.end());
  }
  std::vector<Zusatzkopie> k = ErsetztDurch(f.zeilen, innen, {{" ", "Leerzeichen"}});
  for (const auto& weitere : {ErsetztDurch(f.zeilen, ziffern, {{"\t", "Tabulator"}}),
                              ErsetztDurch(f.zeilen, leer, kFremdStattLeer)})
    k.insert(k.end(), weitere.begin(), weitere.end());
  return k;
}

TEST_F(BeschaedigtImSpeicher, M5Verschoben) {
  const Instrumentfamilie m = M5familie();
  Verschiebungstabelle(m, M5Verschiebungen(m.f));
}

TEST_F(BeschaedigtImSpeicher, M5MesslinieVerschoben) {
  const Instrumentfamilie m = M5Messlinienfamilie();
  Verschiebungstabelle(m, M5Verschiebungen(m.f));
}

// The Editierformat: a blank or tab in place of a character inside a
// token (a keyword or value split in two), "X" in place of any blank (two
// tokens run into one, or a token before a value in its field). (The format
// is read in tokens, blanks and tabs between them, as it is typed by hand:
// a separator in place of a token's first or last character is a shorter
// token, no copy.)
TEST_F(BeschaedigtImSpeicher, EditierformatVerschoben) {
  const Instrumentfamilie e = Editierformatfamilie();
  std::vector<Stelle> innen;
  for (std::size_t i = 0; i < e.f.zeilen.size(); ++i) {
    const std::string& z = e.f.zeilen[i];
    for (std::size_t k = 1; k + 1 < z.size(); ++k)
      if (z[k - 1] != ' ' && z[k] != ' ' && z[k + 1] != ' ') innen.emplace_back(i, k);
  }
  // Every blank but the one before the point number: a letter there joins
  // the number, a text that may hold letters.
  std::vector<Stelle> leer;
  for (const Stelle& s : Stellen(e.f.zeilen, AlleZeilen(e.f), 1, 200, Leer)) {
    const std::string& z = e.f.zeilen[s.first];
    const std::size_t nr = z.find(" Nr ");
    const std::size_t nummer = nr == std::string::npos ? nr : z.find_first_not_of(' ', nr + 3);
    if (nummer == std::string::npos || s.second + 1 != nummer) leer.push_back(s);
  }
  std::vector<Zusatzkopie> k = ErsetztDurch(e.f.zeilen, innen, kTrenner);
  const std::vector<Zusatzkopie> x = ErsetztDurch(e.f.zeilen, leer, kFremdStattLeer);
  k.insert(k.end(), x.begin(), x.end());
  Verschiebungstabelle(e, k);
}

// Levelling raw data: a blank or tab in place of a character of a word's
// index, info field, sign or value, a digit of a value turned into the "not
// measured" mark "-", "X" in place of the blank after a word. (Not the
// point number's field: a text the GSI readers read by their own rule, a
// blank before its digits filling it.)
TEST_F(BeschaedigtImSpeicher, NivellementrohdatenVerschoben) {
  const Instrumentfamilie n = Nivellementfamilie();
  std::vector<Stelle> zeichen, leer;
  for (std::size_t i = 0; i < n.f.zeilen.size(); ++i)
    for (std::size_t k = 0; k < n.f.zeilen[i].size(); ++k) {
      if (n.f.zeilen[i][k] == ' ')
        leer.emplace_back(i, k);
      else if (k < 7 || k > 14)
        zeichen.emplace_back(i, k);
    }
  std::vector<Zusatzkopie> k = ErsetztDurch(n.f.zeilen, zeichen, kTrenner);
  std::vector<Stelle> ziffern;
  for (const Stelle& s : zeichen)
    if (Ziffer(n.f.zeilen[s.first][s.second])) ziffern.push_back(s);
  const std::vector<Zusatzkopie> strich = ErsetztDurch(n.f.zeilen, ziffern, {{"-", "-"}});
  k.insert(k.end(), strich.begin(), strich.end());
  const std::vector<Zusatzkopie> x = ErsetztDurch(n.f.zeilen, leer, kFremdStattLeer);
  k.insert(k.end(), x.begin(), x.end());
  Verschiebungstabelle(n, k);
}

}  // namespace
