/*
 * Cuts text lines into tokens and fields, splits paths, orders and filters points, and paces a
 * pump for pending events. The text readers share one convention: a 1-based byte position goes in,
 * and comes out at the first byte not consumed, at most one past the end, so calls chain through
 * it. A token takes two steps, first skipping the gap, then reading up to the next one. The range
 * filter rests on the point number comparison, which splits a number into its numeric start and
 * the remaining text. Waiting depends on two pieces of state kept between calls: the registered
 * service and the time mark in the options.
 */
#include "store/Utilitiesmodul.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"

namespace {

bool IstLuecke(char c) { return c == ' ' || c == '\t' || c == '\0'; }

bool IstTrenner(char c) { return c == '/' || c == '\\'; }

// An empty or null value means the bound is not set, so it filters nothing.
bool Gegeben(const Wert& w) { return !(w.istLeer() || w.istNull()); }

// A coordinate or height bound: the range window hands it over as a number
// read as a whole; a text bound is read as a whole too, and one that is no
// number bounds nothing.
bool Grenze(const Wert& w, double& wert) {
  // `wert` is written only when the result is true; callers test the result before they use it.
  if (w.istZahl()) {
    wert = w.zahl();
    return true;
  }
  if (!w.istText()) return false;
  const std::optional<double> z = BibZahlAusText(w.text());
  if (z) wert = *z;
  return z.has_value();
}

// A point number split for comparing: its leading number as BibWertAusText
// reads it (sign, digits, one decimal point "." or ",") and the text after
// it; a number that does not start with one is 0 and its whole text.
void NummerTeilen(const Wert& w, double& zahl, std::string& rest) {
  const std::string t = BibTrimAlles(w);
  zahl = BibWertAusText(t);
  const std::size_t n = BibFuehrendeZahlLaenge(t);
  rest = n > 0 ? t.substr(n) : t;
}

// The one slot for the service, handed out by reference so that the setter and UtilWarten share
// it. It is created on first use and starts out empty.
std::function<void()>& EreignisDienst() {
  static std::function<void()> d;
  return d;
}

}  // namespace

// ---------------------------------------------------------------------------

int UtilTokenAnfang(const std::string& zeile, int start, int& position) {
  int p = start < 1 ? 1 : start;
  const int laenge = static_cast<int>(zeile.size());
  while (p <= laenge && IstLuecke(zeile[static_cast<std::size_t>(p - 1)])) ++p;
  // A start beyond the text comes back to one past its end: for "ab", a start of 9 gives 3.
  if (p > laenge + 1) p = laenge + 1;
  position = p;
  return p;
}

int UtilTokenAnfang(const std::string& zeile, int start) {
  int p = 0;
  return UtilTokenAnfang(zeile, start, p);
}

// Expects `position` on the token's first byte; on a gap the token is empty and the position
// stays. For "ab cd" from 1 it gives "ab" and leaves 3, the blank.
void UtilTokenLesen(const std::string& zeile, int& position, std::string& token) {
  int anfang = position < 1 ? 1 : position;
  const int laenge = static_cast<int>(zeile.size());
  int p = anfang;
  while (p <= laenge) {
    char c = zeile[static_cast<std::size_t>(p - 1)];
    // A CR ends a token, but IstLuecke does not skip it, so from a CR onwards further reads give
    // empty tokens.
    if (c == ' ' || c == '\t' || c == '\r' || c == '\0') break;
    ++p;
  }
  token = anfang <= laenge ? zeile.substr(static_cast<std::size_t>(anfang - 1),
                                          static_cast<std::size_t>(p - anfang))
                           : std::string();
  position = std::min(p, laenge + 1);
}

std::string UtilTokenFolge::naechstes() {
  std::string t;
  // `pos_` may be both start and result because the start is passed by value. At the end of the
  // text each further call returns an empty string.
  UtilTokenAnfang(z_, pos_, pos_);
  UtilTokenLesen(z_, pos_, t);
  return t;
}

int UtilTokensZerlegen(const std::string& zeile, std::vector<std::string>& tokens, int anzahl) {
  // An empty line leaves `tokens` untouched, old contents included; check for -1 before using
  // them.
  if (zeile.empty()) return -1;
  // The vector only grows. Entries from `anzahl` on keep their old values, while tokens the line
  // lacks become empty.
  if (static_cast<int>(tokens.size()) < anzahl) tokens.resize(static_cast<std::size_t>(anzahl));
  int p = 1;
  for (int i = 0; i < anzahl; ++i) {
    UtilTokenAnfang(zeile, p, p);
    UtilTokenLesen(zeile, p, tokens[static_cast<std::size_t>(i)]);
  }
  return 0;
}

// Only the first character of `trenner` counts; with none, the field runs to a NUL or the end. The
// position stays on the separator, so the caller must step over it: "a;b" from 1 gives "a" and 2,
// a read from 2 gives an empty field, and one from 3 gives "b".
void UtilFeldLesen(const std::string& text, int& position, std::string& feld,
                   const std::string& trenner) {
  int anfang = position < 1 ? 1 : position;
  const int laenge = static_cast<int>(text.size());
  int p = anfang;
  while (p <= laenge) {
    char c = text[static_cast<std::size_t>(p - 1)];
    if (c == '\0' || (!trenner.empty() && c == trenner[0])) break;
    ++p;
  }
  feld = anfang <= laenge ? text.substr(static_cast<std::size_t>(anfang - 1),
                                        static_cast<std::size_t>(p - anfang))
                          : std::string();
  position = std::min(p, laenge + 1);
}

// ---------------------------------------------------------------------------

void UtilPfadZerlegen(const std::string& pfad, std::string& laufwerk, std::string& verzeichnis,
                      std::string& name, std::string& erweiterung) {
  std::string rest = pfad;
  laufwerk.clear();
  if (pfad.size() > 2 && pfad[1] == ':' &&
      ((pfad[0] >= 'A' && pfad[0] <= 'Z') || (pfad[0] >= 'a' && pfad[0] <= 'z'))) {
    laufwerk = pfad.substr(0, 2);
    rest = pfad.substr(2);
  }
  std::size_t b = 0;  // 1-based, 0 = none
  for (std::size_t i = rest.size(); i > 0; --i) {
    if (IstTrenner(rest[i - 1])) {
      b = i;
      break;
    }
  }
  int p = 0;
  UtilLetztePosition(rest, ".", p);
  // A dot counts only after the last separator, so "a.b/c" has no extension. For "C:\dat\a.b.txt"
  // the rest has b = 5 and p = 9, which gives "\dat\", "a.b" and "txt": the directory keeps its
  // separator and the extension loses its dot.
  if (static_cast<int>(b) < p) {
    const auto pp = static_cast<std::size_t>(p);
    erweiterung = rest.substr(pp);
    verzeichnis = rest.substr(0, b);
    name = rest.substr(b, pp - 1 - b);
  } else {
    erweiterung.clear();
    verzeichnis = rest.substr(0, b);
    name = rest.substr(b);
  }
}

void UtilPfadVerzeichnis(const std::string& pfad, std::string& verzeichnis) {
  std::string laufwerk, v, name, erweiterung;
  UtilPfadZerlegen(pfad, laufwerk, v, name, erweiterung);
  verzeichnis = laufwerk + v;
}

void UtilPfadErweiterung(const std::string& pfad, std::string& erweiterung) {
  std::string laufwerk, v, name;
  UtilPfadZerlegen(pfad, laufwerk, v, name, erweiterung);
}

// The result is 1-based and 0 means not found; an empty search text gives the text's length.
int UtilLetztePosition(const std::string& text, const std::string& suchen, int& position) {
  position = 0;
  if (suchen.size() > text.size()) return 0;
  if (suchen.empty()) {
    position = static_cast<int>(text.size());
    return position;
  }
  std::size_t p = text.rfind(suchen);
  if (p != std::string::npos) position = static_cast<int>(p) + 1;
  return position;
}

std::string UtilPfadKuerzen(const std::string& pfad, int breite) {
  // The dots count towards the width: at 10, the last 7 characters follow them. Widths below 3
  // leave no room for them, and the path stays whole.
  if (breite > 2 && BibLaenge(pfad) > breite) return "..." + BibRechts(pfad, breite - 3);
  return pfad;
}

// ---------------------------------------------------------------------------

bool UtilIstZiffer(int zeichencode) {
  // Control codes pass too, so keys such as Backspace (8) and Enter (13) are accepted along with
  // digits and signs.
  return (zeichencode >= '0' && zeichencode <= '9') || zeichencode < 32 || zeichencode == 127 ||
         zeichencode == '+' || zeichencode == '-';
}

bool UtilIstZahlzeichen(int zeichencode) {
  return UtilIstZiffer(zeichencode) || zeichencode == '.' || zeichencode == ',';
}

// Numbers decide first, so 9 comes before 10; on a tie the remaining text decides bytewise, so "7"
// comes before "7a".
int UtilNummernVergleich(const Wert& a, const Wert& b) {
  double za = 0, zb = 0;
  std::string ra, rb;
  NummerTeilen(a, za, ra);
  NummerTeilen(b, zb, rb);
  if (za != zb) return za < zb ? -1 : 1;
  const int c = ra.compare(rb);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

bool UtilImBereich(const Wert& pnr, double rechts, double hoch, double hoehe, const Wert& code,
                   const Wert& pnrVon, const Wert& pnrBis, const Wert& rechtsVon,
                   const Wert& hochVon, const Wert& rechtsBis, const Wert& hochBis,
                   const Wert& hoeheVon, const Wert& hoeheBis, const Wert& codeGrenze) {
  // Bounds are inclusive: a point lying exactly on one stays in.
  if (Gegeben(pnrVon) && UtilNummernVergleich(pnr, pnrVon) < 0) return false;
  if (Gegeben(pnrBis) && UtilNummernVergleich(pnr, pnrBis) > 0) return false;
  double g = 0.0;
  if (Grenze(rechtsVon, g) && rechts < g) return false;
  if (Grenze(hochVon, g) && hoch < g) return false;
  if (Grenze(rechtsBis, g) && rechts > g) return false;
  if (Grenze(hochBis, g) && hoch > g) return false;
  if (Grenze(hoeheVon, g) && hoehe < g) return false;
  if (Grenze(hoeheBis, g) && hoehe > g) return false;
  if (Gegeben(codeGrenze)) return BibTextAusWert(code) == BibTextAusWert(codeGrenze);
  return true;
}

void UtilZeichenErsetzen(std::string& text, const std::string& suchen,
                         const std::string& ersetzen) {
  BibTextErsetzen(text, suchen, ersetzen);
}

void UtilFokusSetzen(FokusFeld& feld) {
  if (feld.Sichtbar() && feld.Aktiviert()) feld.FokusGeben();
}

// ---------------------------------------------------------------------------

double UtilUhrSekunden() {
  const auto jetzt = Jetzt();
  const std::time_t t = std::chrono::system_clock::to_time_t(jetzt);
  std::tm lokal{};
  localtime_r(&t, &lokal);
  // Adds back the part of a second that time_t cannot hold: 13:05:10.25 gives 47110.25.
  const auto ganz = std::chrono::system_clock::from_time_t(t);
  const double bruch = std::chrono::duration<double>(jetzt - ganz).count();
  return lokal.tm_hour * 3600.0 + lokal.tm_min * 60.0 + lokal.tm_sec + bruch;
}

void UtilEreignisDienstSetzen(std::function<void()> dienst) {
  EreignisDienst() = std::move(dienst);
}

void UtilWarten() {
  const double uhr = UtilUhrSekunden();
  // A mark lies at most one second ahead of the clock that set it. One
  // further ahead was set before the clock went back to 0 at midnight (or
  // back an hour at the end of summer time): it is passed, or the window
  // would take no click until the clock reached the mark again.
  if (uhr <= Opt().WarteStart && Opt().WarteStart - uhr <= 1.0) return;
  // At 100.3 the mark becomes 101, and calls up to that time return early.
  double marke = std::nearbyint(uhr + 0.5);  // halves to even (default rounding mode)
  // The clock never reaches 86400, so a mark past the day's last second becomes 0.
  Opt().WarteStart = marke > 86399.0 ? 0 : static_cast<std::int32_t>(marke);
  // The mark is already set here, so a service that calls UtilWarten itself returns at once while
  // the mark is still ahead.
  for (int i = 0; i < 2; ++i) {
    if (EreignisDienst()) EreignisDienst()();
  }
}
