// Where the program reads a number by its leading digits. Every number the
// program is given (a box, a grid cell, a file field, a batch record, an
// instrument word) is read as a whole by BibZahlAusText or refused; the
// leading-number read (BibWertAusText, BibZahlAusWert, BibFuehrendeZahlLaenge)
// and the C library's prefix readers (strtod, atof, stoi, from_chars, ...)
// stay only where a layout writes a unit or a sign right after its number.
// Those places are the one declared list below, each with its layout. The
// test reads the sources: a call of one of these readers from a file, or in
// a number, that the list does not declare fails it, as does an entry the
// sources no longer hold, so that no new reader takes the old rule by
// accident and the list never says more than the program does.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Stelle {
  const char* datei;    // below src/
  const char* leser;    // the reader called
  int anzahl;           // how many calls the file holds
  const char* layout;   // the layout that writes its unit or sign after the number
};

// The declared list. Bibliotheksmodul.{h,cpp} itself, where the readers are
// defined and the formatters take a text value by its number, is not in it.
const Stelle kErklaert[] = {
#include "FuehrendeZahlStellen.inc"
};

// The readers that take a number from the start of a text, as far as it goes.
const char* const kLeser[] = {
    "BibWertAusText", "BibZahlAusWert", "BibFuehrendeZahlLaenge", "strtod", "strtof", "strtold",
    "strtol",         "strtoul",        "strtoll",                "strtoull", "atof", "atoi",
    "atol",           "atoll",          "stod",                   "stof",   "stold", "stoi",
    "stol",           "stoll",          "stoul",                  "stoull", "sscanf", "from_chars"};

// The text of a source file without its comments and without the contents
// of its string and character literals: a name in a comment or a message is
// no call.
std::string OhneKommentareUndTexte(const std::string& s) {
  std::string aus;
  aus.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s.compare(i, 2, "//") == 0) {
      const std::size_t j = s.find('\n', i);
      i = j == std::string::npos ? s.size() : j;
    } else if (s.compare(i, 2, "/*") == 0) {
      const std::size_t j = s.find("*/", i + 2);
      i = j == std::string::npos ? s.size() : j + 2;
    } else if (s[i] == '"' || s[i] == '\'') {
      const char ende = s[i++];
      while (i < s.size() && s[i] != ende) i += s[i] == '\\' ? 2 : 1;
      ++i;
      aus += ' ';
    } else {
      aus += s[i++];
    }
  }
  return aus;
}

using Zaehlung = std::map<std::tuple<std::string, std::string>, int>;

// The calls of the readers in a source text (without comments and texts):
// each name of kLeser standing as a word of its own and followed by "(",
// "<" or "{".
std::map<std::string, int> Aufrufe(const std::string& text) {
  static const std::set<std::string> namen(std::begin(kLeser), std::end(kLeser));
  const auto wortzeichen = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
  };
  std::map<std::string, int> n;
  for (std::size_t i = 0; i < text.size();) {
    if (!wortzeichen(text[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && wortzeichen(text[j])) ++j;
    std::string wort = text.substr(i, j - i);
    i = j;
    if (!namen.count(wort)) continue;
    while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    if (j < text.size() && (text[j] == '(' || text[j] == '<' || text[j] == '{')) ++n[wort];
  }
  return n;
}

Zaehlung AufrufeInDenQuellen(const std::filesystem::path& wurzel) {
  Zaehlung z;
  for (const auto& e : std::filesystem::recursive_directory_iterator(wurzel)) {
    if (!e.is_regular_file()) continue;
    const std::string ext = e.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    const std::string rel = std::filesystem::relative(e.path(), wurzel).generic_string();
    if (rel == "store/Bibliotheksmodul.cpp" || rel == "store/Bibliotheksmodul.h") continue;
    std::ifstream f(e.path(), std::ios::binary);
    std::stringstream inhalt;
    inhalt << f.rdbuf();
    for (const auto& [name, k] : Aufrufe(OhneKommentareUndTexte(inhalt.str()))) z[{rel, name}] = k;
  }
  return z;
}

TEST(FuehrendeZahlQuellen, NurDieErklaertenStellenLesenEineZahlNachIhremAnfang) {
  const std::filesystem::path wurzel = QUORVANE_QUELLORDNER;
  ASSERT_TRUE(std::filesystem::is_directory(wurzel / "store")) << wurzel;
  const Zaehlung gefunden = AufrufeInDenQuellen(wurzel);
  Zaehlung erklaert;
  for (const Stelle& s : kErklaert) {
    erklaert[{s.datei, s.leser}] += s.anzahl;
    EXPECT_NE(std::string(s.layout), "")
        << s.datei << ", " << s.leser
        << ": eine Stelle der Liste nennt das Layout, das hinter ihre Zahl schreibt.";
  }
  for (const auto& [stelle, n] : gefunden) {
    const auto e = erklaert.find(stelle);
    EXPECT_TRUE(e != erklaert.end() && e->second == n)
        << std::get<0>(stelle) << " ruft " << std::get<1>(stelle) << " " << n
        << "-mal; erklärt: " << (e == erklaert.end() ? 0 : e->second)
        << ". Eine Zahl wird als Ganzes gelesen (BibZahlAusText) oder abgewiesen; nur ein "
           "Layout, das eine Einheit oder ein Vorzeichen hinter seine Zahl schreibt, liest sie "
           "nach ihrem Anfang und steht dann mit diesem Layout in der Liste.";
  }
  for (const auto& [stelle, n] : erklaert)
    EXPECT_TRUE(gefunden.count(stelle))
        << std::get<0>(stelle) << " ruft " << std::get<1>(stelle)
        << " nicht mehr: der Eintrag der Liste fällt weg.";
}

// The scan itself: a call is found, a name in a comment or a text is none.
TEST(FuehrendeZahlQuellen, KommentareUndTexteSindKeineAufrufe) {
  const std::string quelle =
      "double a = BibWertAusText(t); // BibWertAusText(x)\n"
      "/* strtod(p) */ Meldung(\"atof(x) geht nicht\"); char c = '\"'; int n = std::stoi(s);\n";
  const std::map<std::string, int> erwartet = {{"BibWertAusText", 1}, {"stoi", 1}};
  EXPECT_EQ(Aufrufe(OhneKommentareUndTexte(quelle)), erwartet);
  // A longer name that begins or ends like a reader is none.
  EXPECT_TRUE(Aufrufe("MeinBibWertAusText(x); strtod_alt(y); atoi_ (z);").empty());
  EXPECT_EQ(Aufrufe("std::from_chars (a, b, w);").at("from_chars"), 1);
}

}  // namespace
