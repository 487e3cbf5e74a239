#include "store/DialektFreiesFormat.h"

#include <algorithm>
#include <cmath>

#include "store/Bibliotheksmodul.h"
#include "store/DialektSpalten.h"

namespace {

bool Nutzbar(int s, int e) { return s > 0 && e > 0 && s <= e; }

// The text of a field, or false when the field is absent.
bool FeldText(const DialektZeile& z, int s, int e, std::string_view& text) {
  if (!Nutzbar(s, e) || static_cast<size_t>(s) > z.laenge()) return false;
  text = z.spalten(static_cast<size_t>(s), static_cast<size_t>(e));
  return true;
}

}  // namespace

bool FreiSpaltenMitLage(const FreiSpalten& sp, std::string& meldung) {
  if (sp[2] <= 0 || sp[3] < sp[2] || sp[4] <= 0 || sp[5] < sp[4]) {
    meldung = "Im frei definierten Format fehlen die Spalten von Rechtswert oder Hochwert.";
    return false;
  }
  if (!Nutzbar(sp[0], sp[1])) {
    meldung = "Im frei definierten Format fehlen die Spalten der Punktnummer.";
    return false;
  }
  return true;
}

namespace {

// The number fields of a description: point number, Rechtswert, Hochwert,
// Höhe, each with its name for the messages.
struct Zahlfeld {
  int k;  // 0 point number, 1 Rechtswert, 2 Hochwert, 3 Höhe
  const char* vor;   // "vor dem Rechtswert"
  const char* ende;  // "des Rechtswerts"
};
constexpr Zahlfeld kZahlfelder[] = {{0, "vor der Punktnummer", "der Punktnummer"},
                                    {1, "vor dem Rechtswert", "des Rechtswerts"},
                                    {2, "vor dem Hochwert", "des Hochwerts"},
                                    {3, "vor der Höhe", "der Höhe"}};

// The decimals of a number as written ("5612345.6" 1, "12" 0).
size_t Nachkommastellen(std::string_view zahl) {
  const size_t p = zahl.find_first_of(".,");
  return p == std::string_view::npos ? 0 : zahl.size() - p - 1;
}

// Whether the line ends inside a number field so that the number is cut:
// the field's text (up to the line's end) is blank or begins with a blank
// (the number right-aligned up to the last column, as the writer puts it,
// of which only the first characters are there); for the last line
// without its line end also a number left-aligned in its field that ends
// in its decimal point or sign, or a Hochwert with fewer decimals than the
// Rechtswert of the same line (the writer gives both the same). A left-
// aligned number that the line's end follows is whole.
bool ZahlAbgeschnitten(const DialektZeile& z, const FreiSpalten& sp, const Zahlfeld& f,
                       bool letzteOhneEnde) {
  const int s = sp[static_cast<size_t>(2 * f.k)], e = sp[static_cast<size_t>(2 * f.k + 1)];
  const size_t n = z.laenge();
  if (!Nutzbar(s, e) || n < static_cast<size_t>(s) || n >= static_cast<size_t>(e)) return false;
  const std::string_view text = z.ab(static_cast<size_t>(s));
  if (DialektTrim(text).empty() || text[0] == ' ' || text[0] == '\t') return true;
  if (!letzteOhneEnde || f.k == 0) return false;
  const char letztes = text.back();
  if (letztes == '.' || letztes == ',' || letztes == '+' || letztes == '-') return true;
  if (f.k != 2) return false;
  std::string_view tr;
  if (!FeldText(z, sp[2], sp[3], tr)) return false;
  return Nachkommastellen(DialektTrim(text)) < Nachkommastellen(DialektTrim(tr));
}

// The fields of a line that holds data, read as a whole; the line's
// structure is checked by the caller.
int FelderLesen(const DialektZeile& z, const FreiSpalten& sp, std::string& pnr, double& rechts,
                double& hoch, double& hoehe, std::string& code, std::string* grund) {
  auto melden = [grund](std::string text, int ergebnis) {
    if (grund) *grund = std::move(text);
    return ergebnis;
  };
  // The point number, the Rechtswert and the Hochwert stand in every line
  // of the file; a line that ends before one of them is cut short.
  for (int k = 0; k < 3; ++k) {
    const int s = sp[static_cast<size_t>(2 * k)], e = sp[static_cast<size_t>(2 * k + 1)];
    if (Nutzbar(s, e) && z.laenge() < static_cast<size_t>(s))
      return melden("Die Zeile endet nach " + std::to_string(z.laenge()) + " Zeichen, " +
                        kZahlfelder[k].vor + " in Spalte " + std::to_string(s) + ".",
                    kDialektAbgeschnitten);
  }
  std::string_view tp, tr, th, tz, tc;
  double r, h, hz = 0.0;
  if (!FeldText(z, sp[2], sp[3], tr) || !FeldText(z, sp[4], sp[5], th)) return -1;
  // Each number as a whole, a right-aligned one up to its last column (a
  // field the line ends inside is judged by the caller).
  const auto spalten = [&sp](int k) {
    return std::pair(static_cast<size_t>(sp[static_cast<size_t>(2 * k)]),
                     static_cast<size_t>(sp[static_cast<size_t>(2 * k + 1)]));
  };
  const auto zahl = [&](int k, const char* was, std::string_view feld, double& wert,
                        bool hoehe) {
    const auto [von, bis] = spalten(k);
    if (!(hoehe ? DialektHoehenfeld(feld, wert) : DialektZahl(feld, wert, false))) {
      if (grund) *grund = DialektKeineZahl(was, von, bis, feld);
      return false;
    }
    if (z.laenge() < bis || (hoehe && wert == 0.0) || DialektAnSeinemPlatz(feld)) return true;
    if (grund) *grund = DialektNichtAnSeinemPlatz(was, von, bis, feld);
    return false;
  };
  if (!zahl(1, "Der Rechtswert", tr, r, false) || !zahl(2, "Der Hochwert", th, h, false))
    return kDialektUnlesbar;
  if (FeldText(z, sp[6], sp[7], tz) && !zahl(3, "Die Höhe", tz, hz, true))
    return kDialektUnlesbar;
  // The point number is one word (the program holds none with a blank
  // inside: a foreign character in the blanks before a right-aligned
  // number, "X   4711", would join it), with letters or without, left- or
  // right-aligned in its columns as the numbers are: one with blanks
  // before and after it is moved or lost its last character ("   471 ").
  if (FeldText(z, sp[0], sp[1], tp)) {
    const auto [von, bis] = spalten(0);
    if (DialektTrim(tp).find_first_of(" \t") != std::string_view::npos)
      return melden("Die Punktnummer" + DialektSpaltenText(von, bis) +
                        " ist kein einzelnes Wort: \"" + std::string(tp) +
                        "\" (Punktnummern enthalten keine Leerzeichen).",
                    kDialektUnlesbar);
    if (z.laenge() >= bis && !DialektAnSeinemPlatz(tp))
      return melden("Die Punktnummer" + DialektSpaltenText(von, bis) +
                        " steht nicht rechtsbündig in ihren Spalten: \"" + std::string(tp) +
                        "\" (die Zeile ist verschoben, oder ihr fehlt das letzte Zeichen).",
                    kDialektUnlesbar);
  }
  pnr = FeldText(z, sp[0], sp[1], tp) ? std::string(DialektTrim(tp)) : std::string();
  code = FeldText(z, sp[8], sp[9], tc) ? std::string(tc) : std::string();
  rechts = r;
  hoch = h;
  hoehe = hz;
  return 0;
}

// Whether a line holds a second point after the first column of its code
// (two lines whose line end was lost). A place where the next line could
// begin is tried only when the last columns of its Rechtswert and Hochwert
// hold digits followed by a blank or the end, as the writer's right-
// aligned numbers do (so a long line is looked at once, not again from
// every place).
bool ZweiterPunkt(std::string_view text, const FreiSpalten& sp, size_t laenge) {
  if (!Nutzbar(sp[8], sp[9]) || laenge <= static_cast<size_t>(sp[8])) return false;
  auto zahlende = [&text](std::size_t i) {
    return i < text.size() && text[i] >= '0' && text[i] <= '9' &&
           (i + 1 == text.size() || text[i + 1] == ' ');
  };
  const auto eR = static_cast<std::size_t>(sp[3]) - 1, eH = static_cast<std::size_t>(sp[5]) - 1;
  const std::size_t fenster = static_cast<std::size_t>(*std::max_element(sp.begin(), sp.end()));
  std::string pnr, code;
  double r = 0, h = 0, hz = 0;
  for (std::size_t p = static_cast<std::size_t>(sp[8]); p < text.size(); ++p) {
    if (!zahlende(p + eR) || !zahlende(p + eH)) continue;
    const DialektZeile rest(text.substr(p, fenster + 1));
    if (FelderLesen(rest, sp, pnr, r, h, hz, code, nullptr) == 0 && !DialektTrim(pnr).empty())
      return true;
  }
  return false;
}

}  // namespace

int UtilFreiZeileZerlegen(std::string_view zeile, const FreiSpalten& sp, std::string& pnr,
                          double& rechts, double& hoch, double& hoehe, std::string& code,
                          std::string* grund, bool letzteOhneEnde) {
  if (DialektTrim(zeile).empty()) return -1;
  if (!Nutzbar(sp[2], sp[3]) || !Nutzbar(sp[4], sp[5])) return -1;
  const DialektZeile z(zeile);
  for (const Zahlfeld& f : kZahlfelder) {
    if (!ZahlAbgeschnitten(z, sp, f, letzteOhneEnde)) continue;
    if (grund)
      *grund = "Die Zeile endet nach " + std::to_string(z.laenge()) + " Zeichen, vor dem Ende " +
               f.ende + " in Spalte " + std::to_string(sp[static_cast<size_t>(2 * f.k + 1)]) +
               (letzteOhneEnde ? ", ohne Zeilenende: die Datei ist vermutlich abgeschnitten."
                               : ".");
    return kDialektAbgeschnitten;
  }
  std::string p, c;
  double r = 0, h = 0, hz = 0;
  const int ergebnis = FelderLesen(z, sp, p, r, h, hz, c, grund);
  if (ergebnis != 0) return ergebnis;
  if (ZweiterPunkt(zeile, sp, z.laenge())) {
    if (grund)
      *grund = "Die Zeile enthält einen zweiten Punkt: das Zeilenende zwischen zwei Punkten fehlt.";
    return kDialektUnlesbar;
  }
  pnr = std::move(p);
  code = std::move(c);
  rechts = r;
  hoch = h;
  hoehe = hz;
  return 0;
}

int UtilFreiZeileFormatieren(const FreiSpalten& sp, const std::string& pnr, double rechts,
                             double hoch, double hoehe, const std::string& code,
                             int nachkommastellen, std::string& zeile, std::string* fehler) {
  zeile.clear();
  auto melden = [&](const std::string& was) {
    if (fehler) *fehler = DialektPunktText(pnr) + ": " + was;
    return -1;
  };
  const int d = nachkommastellen;
  // The description may come from a file: a column beyond the longest line
  // this format writes would make every line that long.
  for (int k = 0; k < 9; ++k) {
    if (sp[k] > kFreiSpalteHoechstens)
      return melden("Die Spalte " + std::to_string(sp[k]) + " liegt hinter Spalte " +
                    std::to_string(kFreiSpalteHoechstens) +
                    "; so lange Zeilen schreibt das freie Format nicht.");
  }
  std::string z;
  int laenge = 0;  // characters of z
  auto anfuegen = [&](int s, const std::string& feld, const char* name) {
    if (laenge > s - 1)
      return melden(std::string("Die Spalten von ") + name +
                    " überschneiden sich mit dem Feld davor.");
    z += BibLeerzeichen(s - 1 - laenge);
    z += feld;
    laenge = BibLaenge(z);
    return 0;
  };
  if (Nutzbar(sp[0], sp[1])) {
    int breite = sp[1] - sp[0] + 1;
    std::string p = BibFormatDezimal(Wert(pnr), breite);
    if (BibLaenge(p) > breite) return melden("Die Punktnummer passt nicht in ihre Spalten.");
    if (anfuegen(sp[0], p, "Punktnummer") < 0) return -1;
  }
  struct Zahlfeld {
    int s, e;
    double v;
    const char* name;
  };
  const Zahlfeld felder[] = {{sp[2], sp[3], rechts, "Rechtswert"},
                             {sp[4], sp[5], hoch, "Hochwert"},
                             {sp[6], sp[7], hoehe, "Höhe"}};
  for (const Zahlfeld& f : felder) {
    if (!Nutzbar(f.s, f.e)) continue;
    int ganz = (f.e - f.s) - d;
    std::string t = ganz >= 0 ? BibFormatZahl(Wert(f.v), ganz, d) : std::string("*");
    if (!std::isfinite(f.v) || DialektUeberlauf(t) || BibLaenge(t) != f.e - f.s + 1)
      return melden(std::string("Der Wert ") + BibTextAusWert(Wert(f.v)) + " (" + f.name +
                    ") passt nicht in die Spalten " + std::to_string(f.s) + "-" +
                    std::to_string(f.e) + ".");
    if (anfuegen(f.s, t, f.name) < 0) return -1;
  }
  if (sp[8] > 0) {
    // The reader takes the code from its columns: a longer one would come
    // back cut.
    if (Nutzbar(sp[8], sp[9]) &&
        static_cast<long long>(BibLaenge(code)) > static_cast<long long>(sp[9]) - sp[8] + 1)
      return melden("Der Code \"" + code + "\" passt nicht in die Spalten " +
                    std::to_string(sp[8]) + "-" + std::to_string(sp[9]) + ".");
    if (anfuegen(sp[8], code, "Code") < 0) return -1;
  }
  zeile = z;
  return 0;
}
