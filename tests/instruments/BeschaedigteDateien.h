#pragma once
// The damage tables of the instrument files (testsupport::Schadenstabelle)
// and the entries that read them: the job import, the conversions file to
// file, the stake-out's measured points, the levelling conversion. Each
// entry reads a copy's bytes and tells what it made of them, and that a
// refusal left the store or target as it was.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Beschaedigung.h"
#include "InstrumentTestHilfe.h"
#include "TestSupport.h"
#include "instruments/GSImodul.h"
#include "instruments/GsiAbsteckung.h"
#include "instruments/GsiEditierformat.h"
#include "instruments/GsiKonverter.h"
#include "instruments/GsiKoordinatenzeilen.h"
#include "instruments/NivDat.h"
#include "instruments/SetzVerform.h"
#include "instruments/Zeiss.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"

namespace beschaedigt {

namespace fs = std::filesystem;
using testsupport::Leser;
using testsupport::Lesung;
using testsupport::Posten;

// A file of the table: its lines as the writers write them (Windows-1252,
// without line ends).
struct Familie {
  std::string name;
  std::vector<std::string> zeilen;
  bool geteilt = true;  // also split each line in two (long files: not)
};

// The table of a family; with `umlaute`, also the file whose letters "A"
// are all made a Windows-1252 "Ä", read whole with those items.
inline void Tabelle(const Familie& f, const std::vector<std::pair<std::string, Leser>>& leser,
                    const std::vector<std::vector<Posten>>& erwartet,
                    const std::vector<std::vector<Posten>>* umlaute = nullptr) {
  testsupport::Schadenstabelle(f.name, f.zeilen, leser, erwartet, f.geteilt);
  if (!umlaute) return;
  std::string ae = testsupport::ZeilenVerbinden(f.zeilen, "\r\n");
  std::replace(ae.begin(), ae.end(), 'A', '\xC4');
  const std::vector<testsupport::Zeilenlage> ganz(f.zeilen.size());
  for (std::size_t e = 0; e < leser.size(); ++e) {
    const Lesung l = leser[e].second(ae);
    EXPECT_FALSE(l.verweigert) << f.name << ", " << leser[e].first << ", Umlaute";
    EXPECT_EQ(testsupport::LesungPruefen((*umlaute)[e], ganz, l), "")
        << f.name << ", " << leser[e].first << ", Umlaute";
  }
}

// ---------------------------------------------------------------------------
// Damages beyond the common table, each copy with how every line of the
// whole file stands in it.

struct Zusatzkopie {
  std::string name;
  std::string bytes;
  std::vector<testsupport::Zeilenlage> lage;
};

// A place in the file: line and column (both from 0).
using Stelle = std::pair<std::size_t, std::size_t>;

// The places of the digits of the lines `welche`.
inline std::vector<Stelle> Ziffern(const std::vector<std::string>& zeilen,
                                   const std::vector<std::size_t>& welche) {
  std::vector<Stelle> s;
  for (std::size_t i : welche)
    for (std::size_t k = 0; k < zeilen[i].size(); ++k)
      if (zeilen[i][k] >= '0' && zeilen[i][k] <= '9') s.emplace_back(i, k);
  return s;
}

// The places of every character that is no blank in columns von ... bis
// (from 1, both included) of the lines `welche`: the keywords of a
// fixed-column record.
inline std::vector<Stelle> Zeichen(const std::vector<std::string>& zeilen,
                                   const std::vector<std::size_t>& welche, std::size_t von,
                                   std::size_t bis) {
  std::vector<Stelle> s;
  for (std::size_t i : welche)
    for (std::size_t k = von - 1; k < bis && k < zeilen[i].size(); ++k)
      if (zeilen[i][k] != ' ') s.emplace_back(i, k);
  return s;
}

// Each place replaced by "X" and by a Windows-1252 "Ä" (a slip of one
// character, a damaged byte), one copy each; its line damaged.
inline std::vector<Zusatzkopie> Ersetzt(const std::vector<std::string>& zeilen,
                                        const std::vector<Stelle>& stellen) {
  std::vector<Zusatzkopie> kopien;
  for (const auto& [zeile, spalte] : stellen) {
    for (const char* fremd : {"X", "\xC4"}) {
      std::vector<std::string> z = zeilen;
      z[zeile].replace(spalte, 1, fremd);
      std::vector<testsupport::Zeilenlage> lage(zeilen.size());
      lage[zeile].stand = testsupport::Zeilenstand::Beschaedigt;
      kopien.push_back({"Zeile " + std::to_string(zeile + 1) + ", Zeichen " +
                            std::to_string(spalte + 1) + " \"" + zeilen[zeile].substr(spalte, 1) +
                            "\" ersetzt durch " + (fremd[0] == 'X' ? "X" : "\xC3\x84"),
                        testsupport::ZeilenVerbinden(z, "\r\n"), lage});
    }
  }
  return kopien;
}

// Each line taken out on its own, the first included (a copy that lost a
// line); that line gone.
inline std::vector<Zusatzkopie> OhneZeile(const std::vector<std::string>& zeilen) {
  std::vector<Zusatzkopie> kopien;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    std::vector<std::string> z = zeilen;
    z.erase(z.begin() + static_cast<std::ptrdiff_t>(i));
    std::vector<testsupport::Zeilenlage> lage(zeilen.size());
    lage[i].stand = testsupport::Zeilenstand::Weg;
    kopien.push_back({"ohne Zeile " + std::to_string(i + 1), testsupport::ZeilenVerbinden(z, "\r\n"),
                      lage});
  }
  return kopien;
}

// The whole file and the damages of the common table (broken off after
// every byte, each line end taken out, each line split after each of its
// characters, "X" and a Windows-1252 "Ä" put into each line at its start,
// after its first character, in its middle and at its end), each copy with
// the lines it damaged by their place: for a file whose lines are not all
// different (empty lines, a value twice), where a line cannot be told by
// its text.
inline std::vector<Zusatzkopie> Schaeden(const std::vector<std::string>& zeilen) {
  using testsupport::Zeilenlage;
  using testsupport::Zeilenstand;
  const std::string datei = testsupport::ZeilenVerbinden(zeilen, "\r\n");
  std::vector<Zusatzkopie> kopien;
  kopien.push_back({"ganz", datei, std::vector<Zeilenlage>(zeilen.size())});
  for (auto& b : testsupport::Abgebrochen(datei)) {
    std::vector<Zeilenlage> lage = testsupport::Zeilenlagen(zeilen, "\r\n", b.bytes, true);
    // An empty line is there only with its line end (at least its CR).
    for (std::size_t i = 0, anfang = 0; i < zeilen.size(); anfang += zeilen[i].size() + 2, ++i)
      if (zeilen[i].empty() && b.bytes.size() <= anfang) lage[i].stand = Zeilenstand::Weg;
    kopien.push_back({b.name, b.bytes, lage});
  }
  const auto kopie = [&](const std::string& name, const std::vector<std::string>& z,
                         std::vector<std::size_t> beschaedigt, const std::string& ende = "\r\n") {
    std::vector<Zeilenlage> lage(zeilen.size());
    for (std::size_t i : beschaedigt) lage[i].stand = Zeilenstand::Beschaedigt;
    kopien.push_back({name, testsupport::ZeilenVerbinden(z, ende), lage});
  };
  for (std::size_t i = 0; i + 1 < zeilen.size(); ++i) {
    std::vector<std::string> z = zeilen;
    z[i] += z[i + 1];
    z.erase(z.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    kopie("Zeile " + std::to_string(i + 1) + " ohne Zeilenende", z, {i, i + 1});
  }
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    for (std::size_t k = 1; k < zeilen[i].size(); ++k) {
      std::vector<std::string> z = zeilen;
      z[i] = zeilen[i].substr(0, k);
      z.insert(z.begin() + static_cast<std::ptrdiff_t>(i) + 1, zeilen[i].substr(k));
      kopie("Zeile " + std::to_string(i + 1) + " geteilt nach Zeichen " + std::to_string(k), z, {i});
    }
    const std::size_t n = zeilen[i].size();
    for (std::size_t k : std::vector<std::size_t>{0, std::min<std::size_t>(n, 1), n / 2, n}) {
      if (k == 1 && n <= 1) continue;
      if (k == n / 2 && (n / 2 == 0 || n / 2 == 1 || n / 2 == n)) continue;
      for (const char* fremd : {"X", "\xC4"}) {
        std::vector<std::string> z = zeilen;
        z[i].insert(k, fremd);
        kopie(std::string(fremd[0] == 'X' ? "X" : "\xC3\x84") + " in Zeile " + std::to_string(i + 1) +
                  " bei Zeichen " + std::to_string(k),
              z, {i});
      }
    }
  }
  return kopien;
}

// The copies read by every reader and held to the rule of the common table.
inline void Zusatztabelle(const std::string& familie, const std::vector<Zusatzkopie>& kopien,
                          const std::vector<std::pair<std::string, Leser>>& leser,
                          const std::vector<std::vector<Posten>>& erwartet) {
  int fehler = 0;
  for (const Zusatzkopie& k : kopien)
    for (std::size_t e = 0; e < leser.size(); ++e) {
      const std::string grund =
          testsupport::LesungPruefen(erwartet[e], k.lage, leser[e].second(k.bytes));
      if (!grund.empty() && ++fehler <= 20)
        ADD_FAILURE() << familie << ", " << leser[e].first << ", " << k.name << ": " << grund;
    }
  EXPECT_EQ(fehler, 0) << familie;
}

// The damage tables write and read a file for every copy and entry, each
// write flushed to disk: in a folder in memory (/dev/shm, where there is
// one) they take seconds instead of a minute. A fresh folder of its own,
// removed with the object; a fresh test folder where there is none.
struct Speicherordner {
  Speicherordner() {
    std::string muster = "/dev/shm/quorvane-beschaedigt-XXXXXX";
    if (::mkdtemp(muster.data())) {
      pfad = muster;
      eigen = true;
    } else {
      pfad = testsupport::FrischerOrdner("beschaedigt");
    }
  }
  ~Speicherordner() {
    std::error_code ec;
    if (eigen) std::filesystem::remove_all(pfad, ec);
  }
  Speicherordner(const Speicherordner&) = delete;
  Speicherordner& operator=(const Speicherordner&) = delete;
  std::filesystem::path pfad;
  bool eigen = false;
};

// ---------------------------------------------------------------------------
// A foreign character in every digit

// What a digit of a line stands in.
enum class Feldart {
  Zahl,  // a number the readers read: a word index, an info character, the
         // data of a measured word or of a code-block value read as a number
  Text,  // a text: a point number, a code, a code-block value that may name
         // a point (the station of a 60)
  Keine,  // not in the table
  Uebergangen,  // the data of a word the readers pass over: read is nothing
};
using Feldarten = std::function<Feldart(const std::string& zeile, std::size_t stelle)>;

// The field of a GSI line (a GSI-16 line with its "*") a character stands
// in: words of 16 (GSI-16: 24) characters, index 2, info 4, then the sign
// and the data. The values of a code block read as numbers: the code; every
// value of 61 and 62; the second of 50; the third of 75 and 76; the second
// and third of 57; the third of a point-code block 100 to 199.
inline Feldart GsiFeldart(const std::string& zeile, std::size_t stelle) {
  const bool gsi16 = zeile.size() > 1 && zeile[0] == '*';
  const std::string z = gsi16 ? zeile.substr(1) : zeile;
  if (gsi16) --stelle;
  const std::size_t abstand = gsi16 ? 24 : 16;
  const std::size_t wort = stelle / abstand, im = stelle % abstand;
  if (im < 7) return Feldart::Zahl;
  const std::string index = z.substr(wort * abstand, 2);
  if (z.compare(0, 2, "41") == 0) {
    if (wort == 0) return Feldart::Zahl;
    const long code = std::stol(z.substr(7, abstand - 8));
    const std::size_t i = wort + 1;
    const bool zahl = code == 61 || code == 62 || (code == 50 && i == 2) ||
                      ((code == 75 || code == 76) && i == 3) || (code == 57 && (i == 2 || i == 3)) ||
                      (code >= 100 && code < 200 && i == 3);
    return zahl ? Feldart::Zahl : Feldart::Text;
  }
  if (wort == 0 || index == "71" || index == "51") return Feldart::Text;
  // The words a measurement line's readers use; any other is passed over.
  static const std::vector<std::string> gelesen = {"21", "22", "25", "31", "32", "33", "81",
                                                   "82", "83", "84", "85", "86", "87", "88"};
  return std::find(gelesen.begin(), gelesen.end(), index) != gelesen.end() ? Feldart::Zahl
                                                                             : Feldart::Uebergangen;
}

// The field of an Editierformat line a character stands in: blank-separated
// tokens, the block number first, then keyword and value pairs. The point
// number after "Nr" is a text, every other value a number, but for the
// values of a code line that may name a point (all but those of 61 and 62,
// I2 of 75 and 76 and the ones GsiFeldart reads as numbers).
inline Feldart EditierFeldart(const std::string& zeile, std::size_t stelle) {
  std::vector<std::string> tokens;
  std::size_t token = 0;
  for (std::size_t i = 0; i < zeile.size();) {
    if (zeile[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t ende = std::min(zeile.find(' ', i), zeile.size());
    if (stelle >= i && stelle < ende) token = tokens.size();
    tokens.push_back(zeile.substr(i, ende - i));
    i = ende;
  }
  if (token == 0 || token % 2 == 1) return Feldart::Zahl;  // block number, keyword
  const std::string& schluessel = tokens[token - 1];
  if (schluessel == "Nr") return Feldart::Text;
  if (tokens.size() < 3 || tokens[1] != "CODE" || schluessel == "CODE") return Feldart::Zahl;
  const long code = std::stol(tokens[2]);
  const std::size_t i = token / 2;  // I1 is the second value
  const bool zahl = code == 61 || code == 62 || (code == 50 && i == 2) ||
                    ((code == 75 || code == 76) && i == 3) || (code == 57 && (i == 2 || i == 3)) ||
                    (code >= 100 && code < 200 && i == 3);
  return zahl ? Feldart::Zahl : Feldart::Text;
}

// Each digit of the file (its lines Windows-1252, ended by CR LF) replaced
// by "X" and by a Windows-1252 "Ä" (Ersetzt), one copy each, read by every
// entry. A digit of a number refuses the file, or the line is named (its
// items then missing, the others whole), never read as another number; a
// digit of a text gives the whole file's items but for the damaged line's,
// which carry the foreign character where they show the text, or a refusal
// (an output that cannot hold the text). A failure names the family, the
// entry and the copy (at most 20 of them).
// `ohneTexte` as for VerschobenTabelle.
inline void ZiffernTabelle(const Familie& f,
                           const std::vector<std::pair<std::string, Leser>>& leser,
                           const std::vector<std::vector<Posten>>& erwartet,
                           const Feldarten& feldart = GsiFeldart, bool ohneTexte = false) {
  std::vector<std::size_t> alle(f.zeilen.size());
  for (std::size_t i = 0; i < alle.size(); ++i) alle[i] = i;
  const std::vector<Stelle> stellen = Ziffern(f.zeilen, alle);
  const std::vector<Zusatzkopie> kopien = Ersetzt(f.zeilen, stellen);
  int fehler = 0, gelesen = 0;
  auto melden = [&](const std::string& wer, const std::string& grund) {
    if (++fehler <= 20) ADD_FAILURE() << f.name << ", " << wer << ": " << grund;
  };
  for (std::size_t n = 0; n < kopien.size(); ++n) {
    const Zusatzkopie& k = kopien[n];
    const auto& [i, stelle] = stellen[n / 2];  // two copies per place
    const Feldart art = feldart(f.zeilen[i], stelle);
    if (art == Feldart::Keine || (art == Feldart::Text && ohneTexte)) continue;
    ++gelesen;
    const auto fremd = [](const std::string& t) {
      return t.find('X') != std::string::npos || t.find("\xC3\x84") != std::string::npos;
    };
    for (std::size_t e = 0; e < leser.size(); ++e) {
      const std::string wer = leser[e].first + ", " + k.name;
      const Lesung l = leser[e].second(k.bytes);
      if (!l.fehler.empty()) {
        melden(wer, l.fehler);
        continue;
      }
      if (art == Feldart::Uebergangen) {
        // Nothing of the word is read: the whole file's items.
        if (l.verweigert) melden(wer, "verweigert, obwohl das Wort übergangen wird");
        else if (const std::string g = testsupport::LesungPruefen(
                     erwartet[e], std::vector<testsupport::Zeilenlage>(f.zeilen.size()), l);
                 !g.empty())
          melden(wer, g);
        continue;
      }
      if (art == Feldart::Zahl) {
        if (!l.verweigert && !l.gemeldet)
          melden(wer, "eine Zahl mit fremdem Zeichen weder verweigert noch genannt");
        else if (const std::string g = testsupport::LesungPruefen(erwartet[e], k.lage, l);
                 !g.empty())
          melden(wer, g);
        continue;
      }
      if (l.verweigert) continue;
      std::vector<bool> genommen(l.posten.size(), false);
      auto nimm = [&](const std::function<bool(const std::string&)>& passt) {
        for (std::size_t m = 0; m < l.posten.size(); ++m)
          if (!genommen[m] && passt(l.posten[m])) {
            genommen[m] = true;
            return true;
          }
        return false;
      };
      // The items of the lines not damaged first, then those of the
      // damaged line (an item may stand twice in a file).
      for (const bool vomSchaden : {false, true})
        for (const Posten& p : erwartet[e]) {
          const bool hier = std::find(p.quellen.begin(), p.quellen.end(), i) != p.quellen.end();
          if (hier != vomSchaden) continue;
          if (nimm([&](const std::string& t) { return t == p.text; })) continue;
          if (hier && (nimm(fremd) || l.gemeldet)) continue;
          melden(wer, "nicht gelesen: \"" + p.text + "\"");
        }
      // An item beyond them may show the damage too (a reader whose items
      // join lines: the damaged text in every record it stands in).
      for (std::size_t m = 0; m < l.posten.size(); ++m)
        if (!genommen[m] && !fremd(l.posten[m]))
          melden(wer, "gelesen, was nicht in der Datei steht: \"" + l.posten[m] + "\"");
    }
  }
  EXPECT_GT(gelesen, 0) << f.name;
  EXPECT_EQ(fehler, 0) << f.name;
}

// ---------------------------------------------------------------------------
// Damages that shift instead of break

// A place of a GSI line (a GSI-16 line with its "*"; columns from 0): its
// word (from 0), the column inside the word, and the word's pitch.
struct GsiStelle {
  std::size_t wort, im, abstand;
  bool gsi16;
};
inline GsiStelle GsiStelleVon(const std::string& zeile, std::size_t stelle) {
  const bool gsi16 = zeile.size() > 1 && zeile[0] == '*';
  if (gsi16) --stelle;
  const std::size_t abstand = gsi16 ? 24 : 16;
  return {stelle / abstand, stelle % abstand, abstand, gsi16};
}

// The sign and data of the word a place of the line stands in.
inline std::string GsiDatenfeldAn(const std::string& zeile, std::size_t stelle) {
  const GsiStelle s = GsiStelleVon(zeile, stelle);
  const std::string z = s.gsi16 ? zeile.substr(1) : zeile;
  const std::size_t anfang = s.wort * s.abstand + 6;
  return anfang < z.size() ? z.substr(anfang, s.abstand - 7) : std::string();
}

// Each digit of the file's GSI lines turned into a dash, the "not measured"
// mark's character (but where the field then is that mark as instruments
// write it, its sign, zeros and dashes: a value 0 whose last digits turned
// into dashes cannot be told from it); each character of a data field
// after its sign turned into a blank and into a tab (a separator inside a
// field); each blank of a line (between its words, after its last, filling
// a field) turned into "X" and into a Windows-1252 "Ä". The whole file is
// read first, as the control: every entry reads it whole. Every copy by
// every entry: a copy whose damage stands in a number (GsiFeldart Zahl: a
// word index, an info field, a sign, a measured value, a code-block value
// read as a number) or in the blank between two words is refused, or its
// line named, and read by the rule of LesungPruefen; one whose damage
// stands in a text (a point number, a code, a station number) is refused,
// named, or read whole but for the damaged line, whose item shows the
// damage: the foreign character, or for a blank the field's text after the
// blanks and zeros filling it ("1 01"); a blank among the filling leaves
// the items as they were, and a text that then begins with a blank ("+0000
// 001", which would read as 1) is refused or named.
// `ohneTexte`: no copy with a damaged text is read (a reader whose items
// join lines and for which a number names a kind of point, as the
// levelling conversion's turning points 99 and 999).
inline void VerschobenTabelle(const Familie& f,
                              const std::vector<std::pair<std::string, Leser>>& leser,
                              const std::vector<std::vector<Posten>>& erwartet,
                              bool ohneTexte = false) {
  int fehler = 0, gelesen = 0;
  auto melden = [&](const std::string& wer, const std::string& grund) {
    if (++fehler <= 20) ADD_FAILURE() << f.name << ", " << wer << ": " << grund;
  };
  // The control: the whole file.
  const std::string ganz = testsupport::ZeilenVerbinden(f.zeilen, "\r\n");
  const std::vector<testsupport::Zeilenlage> alleGanz(f.zeilen.size());
  for (std::size_t e = 0; e < leser.size(); ++e) {
    const Lesung l = leser[e].second(ganz);
    if (l.verweigert) melden(leser[e].first + ", ganz", "die ganze Datei verweigert");
    if (const std::string g = testsupport::LesungPruefen(erwartet[e], alleGanz, l); !g.empty())
      melden(leser[e].first + ", ganz", g);
  }
  struct Kopie {
    std::size_t zeile, stelle;
    std::string fremd, name;
  };
  std::vector<Kopie> kopien;
  for (std::size_t i = 0; i < f.zeilen.size(); ++i) {
    const std::string& z = f.zeilen[i];
    for (std::size_t k = 0; k < z.size(); ++k) {
      const GsiStelle s = GsiStelleVon(z, k);
      if (s.gsi16 && k == 0) continue;
      const bool imDatenfeld = s.im > 6 && s.im < s.abstand - 1;
      std::vector<std::string> fremde;
      if (z[k] >= '0' && z[k] <= '9') {
        std::string feld = GsiDatenfeldAn(z, k);
        const std::size_t imFeld = s.im >= 6 && s.im < s.abstand - 1 ? s.im - 6 : feld.size();
        if (imFeld < feld.size()) feld[imFeld] = '-';
        const std::size_t p = feld.find_first_not_of('0', 1);
        const bool marke = imFeld < feld.size() && p != std::string::npos && feld[p] == '-' &&
                           feld.find_first_not_of('-', p) == std::string::npos;
        if (!marke) fremde.push_back("-");
      }
      if (imDatenfeld && z[k] != ' ') {
        fremde.push_back(" ");
        fremde.push_back("\t");
      }
      if (z[k] == ' ') {
        fremde.push_back("X");
        fremde.push_back("\xC4");
      }
      for (const std::string& fr : fremde)
        kopien.push_back({i, k, fr,
                          "Zeile " + std::to_string(i + 1) + ", Zeichen " + std::to_string(k + 1) +
                              " \"" + z.substr(k, 1) + "\" ersetzt durch " +
                              (fr == "\t"     ? "Tabulator"
                               : fr == " "    ? "Leerzeichen"
                               : fr == "\xC4" ? "\xC3\x84"
                                              : fr)});
    }
  }
  for (const Kopie& k : kopien) {
    std::vector<std::string> z = f.zeilen;
    z[k.zeile].replace(k.stelle, 1, k.fremd);
    std::vector<testsupport::Zeilenlage> lage(f.zeilen.size());
    lage[k.zeile].stand = testsupport::Zeilenstand::Beschaedigt;
    const std::string bytes = testsupport::ZeilenVerbinden(z, "\r\n");
    const std::string& zeile = f.zeilen[k.zeile];
    const GsiStelle s = GsiStelleVon(zeile, k.stelle);
    const bool trenner = s.im == s.abstand - 1;
    const Feldart art = trenner ? Feldart::Zahl : GsiFeldart(zeile, k.stelle);
    if (art == Feldart::Keine) continue;
    ++gelesen;
    // What a text shows of the damage: the foreign character; for a blank
    // the field's text after its filling, none when a blank then begins or
    // ends it (refused or named), the items as they were when the blank is
    // filling.
    bool nurVerweigert = false, unveraendert = false;
    std::string zeigt = k.fremd;
    if (k.fremd == " " || k.fremd == "\t") {
      std::string feld = GsiDatenfeldAn(z[k.zeile], k.stelle);
      std::string rest = feld.substr(1);
      const std::size_t fuell = rest.find_first_not_of(' ');
      const std::string vorher = GsiDatenfeldAn(zeile, k.stelle).substr(1);
      rest = fuell == std::string::npos ? "" : rest.substr(fuell);
      rest.erase(0, std::min(rest.find_first_not_of('0'), rest.size()));
      std::string restVorher = vorher.substr(std::min(vorher.find_first_not_of(" 0"), vorher.size()));
      if (k.fremd == "\t" || (!rest.empty() && (rest.front() == ' ' || rest.back() == ' ')))
        nurVerweigert = true;
      else if (rest == restVorher)
        unveraendert = true;
      else
        zeigt = rest;
    }
    // A line without a blank after its last word that ends in a blank or
    // tab now ends inside that word: cut, refused or named whatever the
    // word.
    const bool amEnde = (k.fremd == " " || k.fremd == "\t") &&
                        zeile.find_first_not_of(" \t", k.stelle + 1) == std::string::npos;
    // Word 51 (ppm and prism constant) is carried as it stands: a blank or
    // tab in it splits it.
    if ((k.fremd == " " || k.fremd == "\t") && art == Feldart::Text && s.wort > 0 &&
        zeile.compare(s.wort * s.abstand + (s.gsi16 ? 1 : 0), 2, "51") == 0)
      nurVerweigert = true;
    if (art == Feldart::Text && ohneTexte) continue;
    for (std::size_t e = 0; e < leser.size(); ++e) {
      const std::string wer = leser[e].first + ", " + k.name;
      const Lesung l = leser[e].second(bytes);
      if (!l.fehler.empty()) {
        melden(wer, l.fehler);
        continue;
      }
      if (art == Feldart::Uebergangen && !amEnde) {
        // Nothing of the word is read: the whole file's items.
        if (l.verweigert) melden(wer, "verweigert, obwohl das Wort übergangen wird");
        else if (const std::string g = testsupport::LesungPruefen(
                     erwartet[e], std::vector<testsupport::Zeilenlage>(f.zeilen.size()), l);
                 !g.empty())
          melden(wer, g);
        continue;
      }
      if (art == Feldart::Zahl || art == Feldart::Uebergangen || nurVerweigert || amEnde) {
        if (!l.verweigert && !l.gemeldet)
          melden(wer, "eine verschobene Stelle weder verweigert noch genannt");
        else if (const std::string g = testsupport::LesungPruefen(erwartet[e], lage, l);
                 !g.empty())
          melden(wer, g);
        continue;
      }
      if (l.verweigert) continue;
      if (unveraendert) {
        if (const std::string g = testsupport::LesungPruefen(
                erwartet[e], std::vector<testsupport::Zeilenlage>(f.zeilen.size()), l);
            !g.empty())
          melden(wer, "Füllzeichen: " + g);
        continue;
      }
      std::vector<bool> genommen(l.posten.size(), false);
      auto nimm = [&](const std::function<bool(const std::string&)>& passt) {
        for (std::size_t m = 0; m < l.posten.size(); ++m)
          if (!genommen[m] && passt(l.posten[m])) {
            genommen[m] = true;
            return true;
          }
        return false;
      };
      const std::string zeigtUtf8 = zeigt == "\xC4" ? std::string("\xC3\x84") : zeigt;
      for (const bool vomSchaden : {false, true})
        for (const Posten& p : erwartet[e]) {
          const bool hier =
              std::find(p.quellen.begin(), p.quellen.end(), k.zeile) != p.quellen.end();
          if (hier != vomSchaden) continue;
          if (nimm([&](const std::string& t) { return t == p.text; })) continue;
          if (hier && (nimm([&](const std::string& t) {
                         return t.find(zeigtUtf8) != std::string::npos;
                       }) ||
                       l.gemeldet))
            continue;
          melden(wer, "nicht gelesen: \"" + p.text + "\"");
        }
      // An item beyond them may show the damage too (a reader whose items
      // join lines: the damaged text in every record it stands in).
      for (std::size_t m = 0; m < l.posten.size(); ++m)
        if (!genommen[m] && l.posten[m].find(zeigtUtf8) == std::string::npos)
          melden(wer, "gelesen, was nicht in der Datei steht: \"" + l.posten[m] + "\"");
    }
  }
  EXPECT_GT(gelesen, 0) << f.name;
  EXPECT_EQ(fehler, 0) << f.name;
}

// ---------------------------------------------------------------------------
// The entries

inline std::string Punkttext(const std::string& pnr, double r, double h, double z,
                             const std::string& code) {
  char zahlen[96];
  std::snprintf(zahlen, sizeof zahlen, " %.3f %.3f %.3f", r, h, z);
  return pnr + zahlen + (code.empty() ? std::string() : " " + code);
}

class Beschaedigt : public instrumenttest::OrdnerTest {
 protected:
  void SetUp() override {
    OrdnerTest::SetUp();
    GsiZuruecksetzen();
    GsiDateiformatRegistrieren();
  }

 public:
  // The job import (Dateiformatcode 4) into a store holding 9999.
  static Lesung Import(const std::string& bytes) {
    testsupport::DateiBytesSchreiben("ein.gsi", bytes);
    ZustandZuruecksetzen();
    Kor().PunktAnhaengen("9999", 1.0, 2.0, 0.0, "", {});
    MeldungsProtokoll().clear();
    std::string name = "ein.gsi";
    Lesung l;
    l.verweigert = DateiKoordinatenLesen(name, 0, 4) != 0;
    if (l.verweigert) {
      if (Kor().KorAnzahl() != 1 || Kor().KorPnr(0) != "9999") l.fehler = "Speicher verändert";
      if (MeldungsProtokoll().empty()) l.fehler = "verweigert ohne Meldung";
      return l;
    }
    for (int i = 0; i < Kor().KorAnzahl(); ++i) {
      if (Kor().KorPnr(i) == "9999") continue;
      l.posten.push_back(Punkttext(Kor().KorPnr(i), Kor().KorRechts(i), Kor().KorHoch(i),
                                   Kor().KorHoehe(i), Kor().KorSymbol(i)));
    }
    return l;
  }

  // A conversion file to file: refused when it answers -1 and writes
  // nothing; its items are the output's lines (UTF-8).
  static Lesung Umwandlung(const std::string& bytes,
                           const std::function<int(const std::string&, const std::string&)>& k) {
    testsupport::DateiBytesSchreiben("ein.txt", bytes);
    fs::remove("aus.txt");
    MeldungsProtokoll().clear();
    Lesung l;
    l.verweigert = k("ein.txt", "aus.txt") != 0;
    for (const MeldungsAufruf& m : MeldungsProtokoll())
      l.gemeldet = l.gemeldet || m.text.find("übergangen") != std::string::npos;
    if (l.verweigert) {
      if (fs::exists("aus.txt")) l.fehler = "Ausgabe trotz Verweigerung";
      if (MeldungsProtokoll().empty()) l.fehler = "verweigert ohne Meldung";
      return l;
    }
    std::vector<std::string> zeilen;
    std::string fehler;
    TextdateiLesen("aus.txt", zeilen, fehler);
    l.posten = zeilen;
    return l;
  }

  static Lesung NachKor(const std::string& bytes) { return Umwandlung(bytes, GsiNachKor); }

  // The stake-out's list of measured points (GsiDateiLesen).
  static Lesung Absteckung(const std::string& bytes) {
    testsupport::DateiBytesSchreiben("abst.gsi", bytes);
    MeldungsProtokoll().clear();
    std::vector<GsiAbsteckZeile> zeilen;
    std::vector<GsiAbsteckPunkt> ist;
    Lesung l;
    const int r = GsiDateiLesen("abst.gsi", zeilen, ist, 0.0, 0.0);
    l.verweigert = r != 0;
    if (l.verweigert) {
      if (!ist.empty()) l.fehler = "Meßpunkte trotz Verweigerung";
      if (MeldungsProtokoll().empty()) l.fehler = "verweigert ohne Meldung";
      return l;
    }
    for (const GsiAbsteckPunkt& p : ist)
      l.posten.push_back(Punkttext(BibTextAusWert(p.pnr), p.rechts, p.hoch, p.hoehe, ""));
    return l;
  }

  // An epoch added to an old Gesamtdatei (`art`: settlement or
  // deformation), as the run does it: the old file read and checked, the new
  // one written. Items: the new file's header (count, line 2, count line,
  // dates) and each point with its value lines, the lines joined by "|";
  // refused when either step answers -1 and no new file is written.
  static Lesung Gesamtdatei(const std::string& bytes, GesamtArt art, const GesamtEpoche& epoche) {
    testsupport::DateiBytesSchreiben("alt.ges", bytes);
    fs::remove("neu.ges");
    MeldungsProtokoll().clear();
    Lesung l;
    GesamtKopf kopf;
    l.verweigert = SetzVerformKopfLesen("alt.ges", kopf, art) != 0 ||
                   SetzVerformEpocheAnfuegen("alt.ges", kopf, "neu.ges", "29.03.2024", art,
                                             epoche) != 0;
    if (l.verweigert) {
      if (fs::exists("neu.ges")) l.fehler = "neue Gesamtdatei trotz Verweigerung";
      if (MeldungsProtokoll().empty()) l.fehler = "verweigert ohne Meldung";
      return l;
    }
    std::vector<std::string> z;
    std::string fehler;
    TextdateiLesen("neu.ges", z, fehler);
    const auto n = z.empty() ? std::nullopt : BibGanzzahlAusText(z[0]);
    if (!n || z.size() < 3 + static_cast<std::size_t>(*n)) {
      l.fehler = "neue Gesamtdatei ohne ihren Kopf";
      return l;
    }
    const auto verbunden = [&](std::size_t von, std::size_t anzahl) {
      std::string t;
      for (std::size_t i = von; i < von + anzahl && i < z.size(); ++i) t += (i > von ? "|" : "") + z[i];
      return t;
    };
    const std::size_t kopfzeilen = 3 + static_cast<std::size_t>(*n);
    const std::size_t block = 1 + static_cast<std::size_t>(art) * static_cast<std::size_t>(*n);
    l.posten.push_back(verbunden(0, kopfzeilen));
    for (std::size_t p = kopfzeilen; p < z.size(); p += block) l.posten.push_back(verbunden(p, block));
    return l;
  }

  // The levelling conversion of one raw file: its records after the
  // comment line.
  static Lesung Nivellement(const std::string& bytes) {
    testsupport::DateiBytesSchreiben("roh.niv", bytes);
    MeldungsProtokoll().clear();
    std::vector<std::string> dat;
    int erste = 1;
    Lesung l;
    l.verweigert = NivDatMessung("roh.niv", dat, 1.0, 0.0005, erste) != 0;
    if (l.verweigert) {
      if (!dat.empty()) l.fehler = "Sätze trotz Verweigerung";
      if (MeldungsProtokoll().empty()) l.fehler = "verweigert ohne Meldung";
      return l;
    }
    if (dat.empty() || dat[0].rfind("C ------- Rohdaten aus ", 0) != 0)
      l.fehler = "ohne Kommentarzeile";
    else
      l.posten.assign(dat.begin() + 1, dat.end());
    return l;
  }
};

// The GSI-8 coordinate lines the writer gives for `punkte` (unit mm, code
// mode `codemodus`), after a code block 57 when `basis` is given.
struct GsiPunkt {
  std::string pnr;
  double r, h, z;
  std::string code;
};

inline std::vector<std::string> Gsi8Geschrieben(const std::vector<GsiPunkt>& punkte, int codemodus,
                                                double basisR, double basisH) {
  GsiSchreibenBeginnen();
  std::vector<std::string> z;
  long n = 1;
  if (basisR != 0.0 || basisH != 0.0) {
    std::string block;
    EXPECT_EQ(GsiZeileSchreiben(block, Wert(1.0), {Wert(57.0), Wert(basisR), Wert(basisH)}, 3), 0);
    z.push_back(block);
    n = 2;
  }
  for (const GsiPunkt& p : punkte) {
    std::string block, mess;
    EXPECT_EQ(UtilGsiZeileFormatieren(n, p.pnr, p.r - basisR, p.h - basisH, p.z, p.code, 1,
                                      codemodus, 1, block, mess),
              0);
    z.push_back(mess);
  }
  for (std::string& zeile : z) zeile = Cp1252AusUtf8(zeile);
  return z;
}

}  // namespace beschaedigt
