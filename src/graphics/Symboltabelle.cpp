#include "graphics/Symboltabelle.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Programmordner.h"
#include "store/Textdatei.h"

namespace {

// Blanks only: tabs stay part of the text.
std::string OhneBlanks(std::string_view t) {
  const auto a = t.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  const auto b = t.find_last_not_of(' ');
  return std::string(t.substr(a, b - a + 1));
}

// A whole number of the table: rounded, halves to the even neighbour; false
// when it lies outside -32768 ... 32767.
bool Ganzzahl(double wert, std::int16_t& ergebnis) {
  const double r = std::nearbyint(wert);
  if (!(r >= -32768.0 && r <= 32767.0)) return false;
  ergebnis = static_cast<std::int16_t>(r);
  return true;
}

// The first problem met while reading, reported once at the end.
struct Befund {
  int zeile = 0;
  std::string text;
  void melden(int z, std::string t) {
    if (zeile == 0) {
      zeile = z;
      text = std::move(t);
    }
  }
};

const char* const kBereich =
    "eine Zahl liegt außerhalb von -32768 bis 32767; das Element bleibt leer";
const char* const kForm =
    "eine Strecke ohne \";\", ein Punkt ohne \",\" oder ein Wert, der keine Zahl ist; das "
    "Element bleibt leer";

// The elements of one line into `eintrag`; `p` is the position of the blank
// behind the name.
void ElementeLesen(const std::string& zeile, std::size_t p, const std::string& name,
                   Symbol& eintrag, int zeilennummer, Befund& befund) {
  std::string basis = zeile;
  int e = 0;
  while (true) {
    std::string rest = OhneBlanks(std::string_view(basis).substr(p + 1));
    const std::size_t zu = rest.find(']');
    if (zu == std::string::npos) return;
    const std::size_t auf = rest.find('[');
    // An element beginning with "#", or one without "[" before its "]", is
    // passed over without a slot.
    if (rest[0] == '#' || auf == std::string::npos || auf > zu) {
      basis = std::move(rest);
      p = zu;
      continue;
    }
    if (e == kSymbolSlots) {
      befund.melden(zeilennummer, "mehr als 17 Elemente; die weiteren werden nicht gelesen");
      return;
    }
    const std::string art = rest.substr(0, auf);
    const std::string wert = rest.substr(auf + 1, zu - auf - 1);
    if (art == "Circle") {
      eintrag.Name = name;
      std::int16_t r = 0;
      const std::optional<double> radius = SymbolZahlLesen(wert);
      if (!radius) {
        befund.melden(zeilennummer,
                      "der Radius \"" + wert + "\" ist keine Zahl; das Element bleibt leer");
      } else if (Ganzzahl(*radius, r)) {
        eintrag.ElementArt[e] = kSymbolKreis;
        eintrag.ElementWert[e] = r;
      } else {
        befund.melden(zeilennummer, kBereich);
      }
    } else if (art == "Multiline") {
      eintrag.Name = name;
      std::vector<SymbolSegment> segmente;
      bool zuViele = false;
      SymbolElement el;
      bool gut = SymbolKlammernEntfernen(wert, segmente, zuViele);
      if (!gut) befund.melden(zeilennummer, kForm);
      for (std::size_t k = 0; gut && k < segmente.size(); ++k) {
        gut = Ganzzahl(segmente[k].x1, el.Wert1[k]) && Ganzzahl(segmente[k].y1, el.Wert2[k]) &&
              Ganzzahl(segmente[k].x2, el.Wert3[k]) && Ganzzahl(segmente[k].y2, el.Wert4[k]);
        if (!gut) befund.melden(zeilennummer, kBereich);
      }
      if (gut) {
        if (zuViele)
          befund.melden(zeilennummer,
                        "mehr als 11 Strecken in einem Element; die weiteren werden nicht gelesen");
        el.Wert5 = static_cast<std::int16_t>(segmente.size());
        eintrag.ElementArt[e] = kSymbolLinien;
        eintrag.Element[e] = el;
      }
    }
    ++e;
    eintrag.Elementanzahl = static_cast<std::int16_t>(e);
    basis = std::move(rest);
    p = zu;
  }
}

}  // namespace

SymbolZustand& Symbole() {
  static SymbolZustand z;
  return z;
}

void SymboleZuruecksetzen() { Symbole() = SymbolZustand{}; }

std::optional<double> SymbolZahlLesen(const std::string& text) {
  // "," separates a point's two numbers: it is never a decimal point here.
  if (text.find(',') != std::string::npos) return std::nullopt;
  if (const std::optional<double> z = BibZahlAusText(text)) return z;
  // A number beyond the range of a double is as large as it gets: it fails
  // the range test of the table like any other huge number.
  const std::string t = BibTrimAlles(Wert(text));
  if (BibIstDezimalzahl(t)) return t[0] == '-' ? -HUGE_VAL : HUGE_VAL;
  return std::nullopt;
}

bool SymbolPunktLesen(const std::string& text, double& x, double& y) {
  const std::size_t komma = text.find(',');
  if (komma == std::string::npos) return false;
  const std::optional<double> a = SymbolZahlLesen(text.substr(0, komma));
  const std::optional<double> b = SymbolZahlLesen(text.substr(komma + 1));
  if (!a || !b) return false;
  x = *a;
  y = *b;
  return true;
}

bool SymbolPunktlisteTeilen(const std::string& text, double& x1, double& y1, double& x2,
                            double& y2) {
  const std::size_t semikolon = text.find(';');
  if (semikolon == std::string::npos) return false;
  return SymbolPunktLesen(text.substr(0, semikolon), x1, y1) &&
         SymbolPunktLesen(text.substr(semikolon + 1), x2, y2);
}

bool SymbolKlammernEntfernen(const std::string& text, std::vector<SymbolSegment>& segmente,
                             bool& zuViele) {
  segmente.clear();
  zuViele = false;
  std::size_t von = 0;
  while (true) {
    const std::size_t auf = text.find('(', von);
    if (auf == std::string::npos) return true;
    // The ")" that closes this "(": a stray ")" before it is passed over.
    const std::size_t zu = text.find(')', auf + 1);
    if (zu == std::string::npos) return true;
    if (static_cast<int>(segmente.size()) == kSymbolSegmente) {
      zuViele = true;
      return true;
    }
    SymbolSegment s;
    if (!SymbolPunktlisteTeilen(text.substr(auf + 1, zu - auf - 1), s.x1, s.y1, s.x2, s.y2))
      return false;
    segmente.push_back(s);
    von = zu + 1;
  }
}

void SymbolTabelleLesen(const std::string& datei) {
  // Without the file (or when it cannot be read) nothing is read and the
  // table stays as it is.
  std::error_code ec;
  if (!std::filesystem::exists(datei, ec)) return;
  std::vector<std::string> zeilen;
  std::string fehler;
  if (!TextdateiLesen(datei, zeilen, fehler)) {
    Meldung("Die Symboltabelle kann nicht gelesen werden:\r" + fehler, MeldungsKnoepfe::OK,
            MeldungsSymbol::Ausruf);
    return;
  }
  // Empty the entries in use (entries beyond the count are empty already).
  auto& z = Symbole();
  for (int i = 0; i < z.SymbolAnzahl; ++i) z.Symboltabelle[i] = Symbol{};
  z.SymbolAnzahl = 0;
  Befund befund;
  for (std::size_t n = 0; n < zeilen.size(); ++n) {
    const int zeilennummer = static_cast<int>(n) + 1;
    const std::string zeile = OhneBlanks(zeilen[n]);
    const std::size_t blank = zeile.find(' ');
    const bool definiert = !zeile.empty() && zeile[0] != '#' && blank != std::string::npos;
    if (z.SymbolAnzahl == kSymbolEintraege) {
      // Comment and blank lines behind the last entry are harmless.
      if (!definiert) continue;
      befund.melden(zeilennummer, "mehr als 129 Zeilen; die weiteren werden nicht gelesen");
      break;
    }
    if (definiert) {
      ElementeLesen(zeile, blank, zeile.substr(0, blank), z.Symboltabelle[z.SymbolAnzahl],
                    zeilennummer, befund);
    }
    ++z.SymbolAnzahl;
  }
  if (befund.zeile > 0)
    Meldung("Fehler in der Symboltabelle " + datei + ", Zeile " + std::to_string(befund.zeile) +
                ":\r" + befund.text + ".",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
}

void SymbolTabelleLesen() { SymbolTabelleLesen((Programmordner() / "QuorvaneSTab.txt").string()); }

int SymbolSuchen(const std::string& code) {
  const auto& z = Symbole();
  for (int i = 0; i < z.SymbolAnzahl; ++i)
    if (z.Symboltabelle[i].Name == code) return i;
  return -1;
}
