/*
 * Makes damaged copies of a file held in memory and judges what readers make of them. Most
 * generators split the bytes with ZeilenMitEnde, change one line in a fresh copy of the list and
 * join it again, so a copy carries a single damage. Schadenstabelle drives it all: it collects the
 * copies, has Zeilenlagen work out how the original lines stand in a copy, and passes that with
 * each reader's result to LesungPruefen, whose non-empty answer is a failure. Nothing is shared
 * between calls. Lines and offsets count from 0 inside, while the names given to copies count
 * lines and columns from 1.
 */
#include "Beschaedigung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace testsupport {

// Loses no byte: joining the result gives the input back. "a\r\nb" gives "a\r\n" and "b"; an empty
// input gives no line at all.
std::vector<std::string> ZeilenMitEnde(const std::string& bytes) {
  std::vector<std::string> zeilen;
  std::string zeile;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    zeile += bytes[i];
    // A CR directly before an LF does not end the line, or CR LF would yield an extra line holding
    // just the LF.
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
      zeilen.push_back(zeile);
      zeile.clear();
    }
  }
  if (!zeile.empty()) zeilen.push_back(zeile);
  return zeilen;
}

namespace {

// The length of a line's end ("\r\n" 2, "\n" or "\r" 1, none 0).
std::size_t EndeLaenge(const std::string& zeile) {
  // CR LF has to be tested first; the test below would count its LF alone and leave the CR in the
  // text.
  if (zeile.size() >= 2 && zeile.compare(zeile.size() - 2, 2, "\r\n") == 0) return 2;
  if (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r')) return 1;
  return 0;
}

// The first line end of the file, CR LF when it has none.
std::string EigenesEnde(const std::vector<std::string>& zeilen) {
  for (const std::string& z : zeilen) {
    const std::size_t e = EndeLaenge(z);
    if (e > 0) return z.substr(z.size() - e);
  }
  return "\r\n";
}

std::string Verbunden(const std::vector<std::string>& zeilen) {
  std::string s;
  for (const std::string& z : zeilen) s += z;
  return s;
}

}  // namespace

std::vector<Beschaedigung> Abgebrochen(const std::string& bytes) {
  std::vector<Beschaedigung> kopien;
  // Stops before the full length, so the whole file is not a copy; n = 0 gives the empty file. The
  // copies together take about half the square of the file size.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    kopien.push_back({"abgebrochen nach Byte " + std::to_string(n), bytes.substr(0, n)});
  }
  return kopien;
}

std::vector<Beschaedigung> OhneZeilenende(const std::string& bytes) {
  const std::vector<std::string> zeilen = ZeilenMitEnde(bytes);
  std::vector<Beschaedigung> kopien;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::size_t e = EndeLaenge(zeilen[i]);
    // Without an end to take out, the copy would equal the file.
    if (e == 0) continue;
    std::vector<std::string> z = zeilen;
    z[i].resize(z[i].size() - e);
    kopien.push_back({"Zeile " + std::to_string(i + 1) + " ohne Zeilenende", Verbunden(z)});
  }
  return kopien;
}

std::vector<Beschaedigung> ZeileGeteilt(const std::string& bytes) {
  const std::vector<std::string> zeilen = ZeilenMitEnde(bytes);
  const std::string ende = EigenesEnde(zeilen);
  std::vector<Beschaedigung> kopien;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::size_t text = zeilen[i].size() - EndeLaenge(zeilen[i]);
    // Both parts keep at least one character: "abc" is split as "a" + "bc" and "ab" + "c", while a
    // line of one character or none gives no copy.
    for (std::size_t k = 1; k < text; ++k) {
      std::vector<std::string> z = zeilen;
      z[i].insert(k, ende);
      kopien.push_back({"Zeile " + std::to_string(i + 1) + " geteilt nach Zeichen " +
                            std::to_string(k),
                        Verbunden(z)});
    }
  }
  return kopien;
}

std::vector<Beschaedigung> Eingefuegt(const std::string& bytes, const std::string& fremd,
                                      const std::string& wasName) {
  const std::vector<std::string> zeilen = ZeilenMitEnde(bytes);
  std::vector<Beschaedigung> kopien;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::size_t text = zeilen[i].size() - EndeLaenge(zeilen[i]);
    // The set merges places that coincide: a text of 5 characters gives 0, 1, 2 and 5, one of 2
    // gives 0, 1 and 2, an empty one just 0. The last place is still before the line end.
    const std::set<std::size_t> stellen = {0, std::min<std::size_t>(text, 1), text / 2, text};
    for (std::size_t k : stellen) {
      std::vector<std::string> z = zeilen;
      z[i].insert(k, fremd);
      kopien.push_back({wasName + " in Zeile " + std::to_string(i + 1) + " bei Zeichen " +
                            std::to_string(k),
                        Verbunden(z)});
    }
  }
  return kopien;
}

std::vector<Beschaedigung> ZifferErsetzt(const std::string& bytes, const std::string& fremd,
                                         const std::string& wasName, const Zahlfelder& felder) {
  const std::vector<std::string> zeilen = ZeilenMitEnde(bytes);
  std::vector<Beschaedigung> kopien;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::string text = zeilen[i].substr(0, zeilen[i].size() - EndeLaenge(zeilen[i]));
    for (const auto& [von, bis] : felder(i, text)) {
      // Turns 1-based inclusive columns into offsets: a field {3, 5} covers offsets 2, 3 and 4. A
      // field may reach past a short line, hence the second bound.
      for (std::size_t k = von - 1; k < bis && k < text.size(); ++k) {
        // Signs, decimal points and blanks inside a field are left as they are.
        if (text[k] < '0' || text[k] > '9') continue;
        std::vector<std::string> z = zeilen;
        z[i].replace(k, 1, fremd);
        kopien.push_back({wasName + " statt der Ziffer in Zeile " + std::to_string(i + 1) +
                              ", Spalte " + std::to_string(k + 1),
                          Verbunden(z)});
      }
    }
  }
  return kopien;
}

std::vector<Beschaedigung> TrennzeichenImFeld(const std::string& bytes, const std::string& trenner,
                                              const std::string& wasName,
                                              const Zahlfelder& felder) {
  const std::vector<std::string> zeilen = ZeilenMitEnde(bytes);
  std::vector<Beschaedigung> kopien;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::string text = zeilen[i].substr(0, zeilen[i].size() - EndeLaenge(zeilen[i]));
    for (const auto& [von, bis] : felder(i, text)) {
      const std::size_t ende = std::min(bis, text.size());
      // Starting at `von`, not `von - 1`, keeps the separator inside the field: {3, 5} gives
      // inserts at offsets 3 and 4, between its three characters.
      for (std::size_t k = von; k < ende; ++k) {
        std::vector<std::string> z = zeilen;
        z[i].insert(k, trenner);
        kopien.push_back({wasName + " eingefügt in Zeile " + std::to_string(i + 1) +
                              " nach Spalte " + std::to_string(k),
                          Verbunden(z)});
      }
      // Leaves out the first and last character: of {3, 5} just offset 3 is overwritten. Written
      // as k + 1 < ende because ende - 1 would wrap for an empty text.
      for (std::size_t k = von; k + 1 < ende; ++k) {
        std::vector<std::string> z = zeilen;
        z[i].replace(k, 1, trenner);
        kopien.push_back({wasName + " statt des Zeichens in Zeile " + std::to_string(i + 1) +
                              ", Spalte " + std::to_string(k + 1),
                          Verbunden(z)});
      }
    }
  }
  return kopien;
}

std::vector<Beschaedigung> FremdInLuecke(const std::string& bytes, const std::string& fremd,
                                         const std::string& wasName) {
  const std::vector<std::string> zeilen = ZeilenMitEnde(bytes);
  std::vector<Beschaedigung> kopien;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::string text = zeilen[i].substr(0, zeilen[i].size() - EndeLaenge(zeilen[i]));
    for (std::size_t k = 1; k + 1 < text.size(); ++k) {
      // Needs a gap of at least three blanks, so that the foreign text becomes a token of its own;
      // a gap of four gives two copies.
      if (text[k - 1] != ' ' || text[k] != ' ' || text[k + 1] != ' ') continue;
      std::vector<std::string> z = zeilen;
      z[i].replace(k, 1, fremd);
      kopien.push_back({wasName + " statt des Leerzeichens in Zeile " + std::to_string(i + 1) +
                            ", Spalte " + std::to_string(k + 1),
                        Verbunden(z)});
    }
  }
  return kopien;
}

// The returned function owns `zahlfeld`, so it may outlive this call. Token numbers start again at
// 0 with each line.
Zahlfelder TokenZahlfelder(std::function<bool(std::size_t token)> zahlfeld) {
  return [zahlfeld = std::move(zahlfeld)](std::size_t, const std::string& text) {
    std::vector<std::pair<std::size_t, std::size_t>> felder;
    std::size_t token = 0;
    for (std::size_t k = 0; k < text.size();) {
      if (text[k] == ' ' || text[k] == '\t') {
        ++k;
        continue;
      }
      std::size_t e = k;
      while (e < text.size() && text[e] != ' ' && text[e] != '\t') ++e;
      // k is the 0-based start and e one past the end, which makes {k + 1, e} the 1-based
      // inclusive columns: " 12 345" gives {2, 3} and {5, 7}.
      if (zahlfeld(token)) felder.push_back({k + 1, e});
      ++token;
      k = e;
    }
    return felder;
  };
}

// `breite` must be above 0, or the loop over a non-empty line would not advance.
Beschaedigung Umbrochen(const std::string& bytes, std::size_t breite) {
  const std::vector<std::string> zeilen = ZeilenMitEnde(bytes);
  const std::string ende = EigenesEnde(zeilen);
  std::string s;
  for (const std::string& z : zeilen) {
    const std::size_t e = EndeLaenge(z);
    const std::string text = z.substr(0, z.size() - e);
    std::size_t i = 0;
    // The strict comparison leaves a line of exactly `breite` characters whole; at 40, a line of
    // 100 becomes 40, 40 and 20. The rest keeps the line's own end, if it has one.
    for (; i + breite < text.size(); i += breite) s += text.substr(i, breite) + ende;
    s += text.substr(i) + z.substr(z.size() - e);
  }
  return {"umbrochen nach " + std::to_string(breite) + " Zeichen", s};
}

std::vector<Beschaedigung> OhneLetztesZeilenende(const std::string& bytes) {
  std::vector<std::string> zeilen = ZeilenMitEnde(bytes);
  // Also covers the empty file, for which back() would be undefined.
  if (zeilen.empty() || EndeLaenge(zeilen.back()) == 0) return {};
  zeilen.back().resize(zeilen.back().size() - EndeLaenge(zeilen.back()));
  return {{"ohne das Zeilenende der letzten Zeile", Verbunden(zeilen)}};
}

// `zeilen` holds the texts without their ends, and `ende` is what followed each of them in the
// file.
std::vector<Zeilenlage> Zeilenlagen(const std::vector<std::string>& zeilen, const std::string& ende,
                                    const std::string& kopie, bool abgebrochen) {
  std::vector<Zeilenlage> lage(zeilen.size());
  if (abgebrochen) {
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      const std::size_t text = zeilen[i].size();
      if (kopie.size() >= anfang + text)
        lage[i].stand = Zeilenstand::Ganz;
      else if (kopie.size() <= anfang)
        lage[i].stand = Zeilenstand::Weg;
      else
        lage[i] = {Zeilenstand::Gekuerzt, kopie.size() - anfang};
      anfang += text + ende.size();
    }
    return lage;
  }
  std::vector<std::string> in;
  for (std::string z : ZeilenMitEnde(kopie)) {
    while (!z.empty() && (z.back() == '\r' || z.back() == '\n')) z.pop_back();
    in.push_back(z);
  }
  // Searched by text and not by position, because a line end put in or taken out shifts the lines
  // after it.
  for (std::size_t i = 0; i < zeilen.size(); ++i)
    if (std::find(in.begin(), in.end(), zeilen[i]) == in.end())
      lage[i].stand = Zeilenstand::Beschaedigt;
  return lage;
}

// Judges in a fixed order: a breach the entry saw itself, then a refusal, then items read that are
// not expected, then expected items not read. The first breach found is returned. The quellen of
// the items must be valid indices into `lage`.
std::string LesungPruefen(const std::vector<Posten>& erwartet, const std::vector<Zeilenlage>& lage,
                          const Lesung& l) {
  if (!l.fehler.empty()) return l.fehler;
  bool ganz = true;
  for (const Zeilenlage& s : lage) ganz = ganz && s.stand == Zeilenstand::Ganz;
  // A refusal is fine as soon as one line is not whole; the items are then not looked at.
  if (l.verweigert) return ganz ? "eine ganze Datei verweigert" : "";
  auto beschaedigt = [&](const Posten& p) {
    for (std::size_t q : p.quellen)
      if (lage[q].stand != Zeilenstand::Ganz) return true;
    return false;
  };
  // An expected item can be matched once, so an item read twice is reported the second time. The
  // order of the items does not matter.
  std::vector<bool> gefunden(erwartet.size(), false);
  for (const std::string& t : l.posten) {
    bool passt = false;
    for (std::size_t i = 0; i < erwartet.size() && !passt; ++i) {
      if (gefunden[i]) continue;
      const Posten& p = erwartet[i];
      // The shorter readings count just when a source line is damaged; from whole lines the full
      // text is required.
      const bool kurz =
          beschaedigt(p) && std::find(p.kurz.begin(), p.kurz.end(), t) != p.kurz.end();
      if (t == p.text || kurz) passt = gefunden[i] = true;
    }
    if (!passt) return "gelesen, was nicht in der Datei steht: \"" + t + "\"";
  }
  for (std::size_t i = 0; i < erwartet.size(); ++i) {
    if (gefunden[i]) continue;
    const Posten& p = erwartet[i];
    bool erlaubt = false;
    for (std::size_t q : p.quellen) {
      const Zeilenlage& s = lage[q];
      // One source line is enough to excuse a missing item. With nurNummer 4, a line cut to 4
      // characters may give nothing silently, while one cut to 5 needs a message. A cut line keeps
      // at least 1 character, so nurNummer 0 excuses none.
      erlaubt = erlaubt || s.stand == Zeilenstand::Weg ||
                (s.stand == Zeilenstand::Gekuerzt && s.behalten <= p.nurNummer) ||
                (s.stand != Zeilenstand::Ganz && l.gemeldet);
    }
    if (!erlaubt) return "ohne ein Wort nicht gelesen: \"" + p.text + "\"";
  }
  return {};
}

// `erwartet` needs an entry for each reader, as both are indexed alike.
void Schadenstabelle(const std::string& familie, const std::vector<std::string>& zeilen,
                     const std::vector<std::pair<std::string, Leser>>& leser,
                     const std::vector<std::vector<Posten>>& erwartet, bool geteilt,
                     const Zahlfelder& zahlfelder, const Zahlfelder& trennfelder) {
  const std::string ende = "\r\n";
  std::string datei;
  for (const std::string& z : zeilen) datei += z + ende;
  struct Kopie {
    Beschaedigung b;
    bool abgebrochen;
  };
  std::vector<Kopie> kopien;
  kopien.push_back({{"ganz", datei}, false});
  for (auto& b : OhneLetztesZeilenende(datei)) kopien.push_back({b, false});
  // Only these copies are flagged as broken off, which lets Zeilenlagen go by length; the others
  // are compared line by line.
  for (auto& b : Abgebrochen(datei)) kopien.push_back({b, true});
  for (auto& b : OhneZeilenende(datei)) kopien.push_back({b, false});
  if (geteilt)
    for (auto& b : ZeileGeteilt(datei)) kopien.push_back({b, false});
  for (auto& b : Eingefuegt(datei, "X", "X")) kopien.push_back({b, false});
  // The file gets the single Windows-1252 byte, the copy's name the UTF-8 form for the test
  // output.
  for (auto& b : Eingefuegt(datei, "\xC4", "\xC3\x84")) kopien.push_back({b, false});
  // An empty function tests as false; calling it would throw.
  if (zahlfelder) {
    for (auto& b : ZifferErsetzt(datei, "X", "X", zahlfelder)) kopien.push_back({b, false});
    for (std::size_t breite : {40, 60, 72}) kopien.push_back({Umbrochen(datei, breite), false});
  }
  if (trennfelder) {
    for (auto& b : TrennzeichenImFeld(datei, " ", "Leerzeichen", trennfelder))
      kopien.push_back({b, false});
    for (auto& b : TrennzeichenImFeld(datei, "\t", "Tabulator", trennfelder))
      kopien.push_back({b, false});
    for (auto& b : FremdInLuecke(datei, "X", "X")) kopien.push_back({b, false});
  }
  int fehler = 0;
  for (const Kopie& k : kopien) {
    const std::vector<Zeilenlage> lage = Zeilenlagen(zeilen, ende, k.b.bytes, k.abgebrochen);
    for (std::size_t e = 0; e < leser.size(); ++e) {
      const std::string grund = LesungPruefen(erwartet[e], lage, leser[e].second(k.b.bytes));
      // Counting goes on after the 20th message, so the check at the end still shows the full
      // number.
      if (!grund.empty() && ++fehler <= 20)
        ADD_FAILURE() << familie << ", " << leser[e].first << ", " << k.b.name << ": " << grund;
    }
  }
  EXPECT_EQ(fehler, 0) << familie;
}

}  // namespace testsupport
