#include "store/DialektKatasteramt.h"

#include <cmath>
#include <optional>
#include <tuple>

#include "store/Bibliotheksmodul.h"
#include "store/DialektSpalten.h"

namespace {

void Fehler(std::string* fehler, const std::string& pnr, const std::string& was) {
  if (fehler) *fehler = DialektPunktText(pnr) + ": " + was;
}

std::string Zahltext(double v) { return BibTextAusWert(Wert(v)); }

// Code from the class number k of the Katasteramt line.
std::string KlassenCode(double k, bool schalter) {
  if (k >= 500) return "035";
  if (k < (schalter ? 10 : 1)) return "015";
  return "025";
}

bool NurZiffern(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// A whole number 0 .. 10^stellen - 1 as zero-filled digits; false when it
// does not fit.
bool Nullen(double v, int stellen, std::string& text) {
  if (!std::isfinite(v) || v < 0) return false;
  text = BibFormatNullen(Wert(v), stellen);
  return !DialektUeberlauf(text) && static_cast<int>(text.size()) == stellen;
}

// The value of a field of digits (or empty: 0), -1 beyond the range of a
// whole number (it fits no field).
double GanzOderNull(std::string_view ziffern) {
  if (ziffern.empty()) return 0.0;
  const std::optional<long long> n = BibGanzzahlAusText(ziffern);
  return n ? static_cast<double>(*n) : -1.0;
}

}  // namespace

int UtilKatasterZeileFormatieren(const std::string& pnr, double rechts, double hoch, double hoehe,
                                 std::string& kuerzel, std::string& zeile, std::string* fehler) {
  zeile.clear();
  if (BibLaenge(kuerzel) > 4) kuerzel = BibLinks(kuerzel, 4);
  std::string r = BibFormatZahl(Wert(rechts), 6, 3);
  std::string h = BibFormatZahl(Wert(hoch), 7, 3);
  std::string z = hoehe != 0.0 ? BibFormatZahl(Wert(hoehe), 5, 3) : std::string(9, ' ');
  if (DialektUeberlauf(r) || r.size() != 10 || !std::isfinite(rechts)) {
    Fehler(fehler, pnr,
           "Der Rechtswert " + Zahltext(rechts) +
               " passt nicht in die Spalten 1-10 der Katasteramt-Datei "
               "(höchstens 6 Vorkommastellen).");
    return -1;
  }
  if (DialektUeberlauf(h) || h.size() != 11 || !std::isfinite(hoch)) {
    Fehler(fehler, pnr,
           "Der Hochwert " + Zahltext(hoch) +
               " passt nicht in die Spalten 11-21 der Katasteramt-Datei.");
    return -1;
  }
  if (DialektUeberlauf(z) || z.size() != 9 || !std::isfinite(hoehe)) {
    Fehler(
        fehler, pnr,
        "Die Höhe " + Zahltext(hoehe) + " passt nicht in die Spalten 22-30 der Katasteramt-Datei.");
    return -1;
  }
  std::string p = BibFormatPunktnummer(Wert(pnr));
  if (BibLaenge(p) != 8 || DialektTrim(pnr).empty()) {
    Fehler(fehler, pnr,
           "Die Punktnummer passt nicht in die Spalten 39-46 der Katasteramt-Datei "
           "(höchstens 8 Zeichen).");
    return -1;
  }
  zeile = r + h + z + "    " + kuerzel + BibLeerzeichen(4 - BibLaenge(kuerzel)) + p +
          (hoehe != 0.0 ? " 2 1   1" : " 2     1");
  return 0;
}

namespace {

// The fields of a Katasteramt line and of its ALK variant in the order a
// line reaches them: a line that is not blank ends after its point number,
// right-aligned up to column 46 (the flags after it are not stored); one
// that ends before lacks a field or a part of one.
bool KatasterAbgeschnitten(const DialektZeile& z, std::string* grund) {
  return DialektAbgeschnitten(z,
                              {{1, 10, "des Rechtswerts"},
                               {1, 21, "des Hochwerts"},
                               {1, 30, "der Höhe"},
                               {1, 46, "der Punktnummer"}},
                              grund);
}

// The number fields of a Katasteramt line and of its ALK variant.
constexpr DialektZahlfeld kKatasterZahlen[] = {
    {1, 10, "Der Rechtswert"}, {11, 21, "Der Hochwert"}, {22, 30, "Die Höhe", true}};

// Whether a line is the Katasteramt writer's line apart from its point
// number: its numbers right-aligned with the same decimals and the
// writer's trailer in 47-54 (" 2 1   1" with a height, " 2     1"
// without).
bool SonstDesSchreibers(const DialektZeile& z) {
  if (!DialektZahlfelderWieGeschrieben(z, kKatasterZahlen)) return false;
  const bool mitHoehe = z.spalten(22, 30).find_first_of("0123456789") != std::string_view::npos;
  return z.spalten(47, 54) == (mitHoehe ? " 2 1   1" : " 2     1");
}

// A field that holds a word (a point number, a Lagestatus), read as the
// layout reads it: trimmed, wherever it stands in its columns. A blank or
// tab inside it is no word: a foreign character in the blanks before a
// right-aligned number ("X      1") or a character of it replaced
// ("1001 345"); the program holds no point number with a blank inside.
bool EinWort(std::string_view feld) {
  return DialektTrim(feld).find_first_of(" \t") == std::string_view::npos;
}

std::string KeinWort(const std::string& was, size_t von, size_t bis, std::string_view feld) {
  return was + DialektSpaltenText(von, bis) + " ist kein einzelnes Wort: \"" + std::string(feld) +
         "\" (Punktnummern und Codes enthalten keine Leerzeichen).";
}

// The reason of a word field that lost its last character.
std::string LetztesZeichenFehlt(const std::string& was, size_t von, size_t bis,
                                std::string_view feld, const std::string& weil) {
  return was + DialektSpaltenText(von, bis) + " reicht nicht bis Spalte " + std::to_string(bis) +
         ": \"" + std::string(feld) + "\" (das letzte Zeichen fehlt: " + weil + ").";
}

}  // namespace

int UtilKatasterZeileZerlegen(std::string_view text, std::string& pnr, double& rechts, double& hoch,
                              double& hoehe, std::string& code, std::string& flag48,
                              std::string& flag50, std::string& flag52, bool schalter,
                              std::string* grund) {
  if (DialektTrim(text).empty()) return -1;
  DialektZeile z(text);
  if (KatasterAbgeschnitten(z, grund)) return kDialektAbgeschnitten;
  double werte[3];
  if (!DialektZahlfelderLesen(z, kKatasterZahlen, werte, grund)) return kDialektUnlesbar;
  const std::string_view nummer = z.spalten(39, 46);
  if (!EinWort(nummer)) {
    if (grund) *grund = KeinWort("Die Punktnummer", 39, 46, nummer);
    return kDialektUnlesbar;
  }
  // The writer puts the number right-aligned up to column 46. One blank
  // after it there: a number with blanks before it has lost its last
  // character; one from column 39 (7 characters) is typed left-aligned, or
  // the writer's number of 8 lost its last: the line tells, when it is
  // otherwise the writer's own.
  if (DialektLetztesZeichenFehlt(nummer) &&
      (nummer.front() == ' ' || nummer.front() == '\t' || SonstDesSchreibers(z))) {
    if (grund)
      *grund = LetztesZeichenFehlt(
          "Die Punktnummer", 39, 46, nummer,
          nummer.front() == ' ' || nummer.front() == '\t'
              ? "die Nummer steht rechtsbündig in ihren Spalten"
              : "die Zeile ist sonst so geschrieben, wie das Programm sie schreibt, mit der "
                "Nummer rechtsbündig");
    return kDialektUnlesbar;
  }
  rechts = werte[0];
  hoch = werte[1];
  hoehe = werte[2];
  pnr = std::string(DialektTrim(nummer));
  // The class number is the leading number of the point number's last
  // three columns: a point number may end in letters ("100A").
  code = KlassenCode(BibWertAusText(std::string(z.spalten(44, 46))), schalter);
  flag48 = std::string(z.zeichen(48));
  flag50 = std::string(z.zeichen(50));
  flag52 = std::string(z.zeichen(52));
  return 0;
}

int UtilAlkKatasterZeileZerlegen(std::string_view text, std::string& pnr, double& rechts,
                                 double& hoch, double& hoehe, std::string& code,
                                 std::string& flag48, std::string& flag50, std::string& flag52,
                                 std::string* grund) {
  if (DialektTrim(text).empty()) return -1;
  DialektZeile z(text);
  // The point number is joined from columns 2-3, 13-14 and 43-46.
  if (KatasterAbgeschnitten(z, grund)) return kDialektAbgeschnitten;
  double werte[3];
  if (!DialektZahlfelderLesen(z, kKatasterZahlen, werte, grund)) return kDialektUnlesbar;
  std::string teile(z.spalten(2, 3));
  teile += z.spalten(13, 14);
  teile += z.spalten(43, 46);
  // The number of 8 digits: the kilometre digits of the two coordinates
  // and the number of 4 digits within the kilometre square.
  if (!NurZiffern(teile)) {
    if (grund)
      *grund =
          "Die Punktnummer aus den Spalten 2-3, 13-14 und 43-46 ist keine Zahl aus 8 "
          "Ziffern: \"" +
          teile + "\".";
    return kDialektUnlesbar;
  }
  rechts = werte[0];
  hoch = werte[1];
  hoehe = werte[2];
  pnr = teile;
  code = "0" + std::string(z.zeichen(41)) + "5";
  flag48 = std::string(z.zeichen(48));
  flag50 = std::string(z.zeichen(50));
  flag52 = std::string(z.zeichen(52));
  return 0;
}

int UtilAlkZeileFormatieren(const std::string& pnr, double rechts, double hoch,
                            const Punktattribute& a, std::string& zeile, std::string* fehler) {
  zeile.clear();
  std::string nummer(DialektTrim(pnr));
  if (!NurZiffern(nummer) || nummer.size() > 10) {
    Fehler(fehler, pnr,
           "Die Punktnummer passt nicht in das Punktkennzeichen der ALK-Datei "
           "(höchstens 10 Ziffern, keine Buchstaben).");
    return -1;
  }
  std::string kennung;
  std::string ziffern;
  if (nummer.size() < 6) {
    Nullen(static_cast<double>(*BibGanzzahlAusText(nummer)), 6, ziffern);
    kennung = "45590000" + ziffern;
  } else {
    kennung = "4559" + std::string(10 - nummer.size(), '0') + nummer;
  }
  std::string lagestatus;
  std::string ls(DialektTrim(a.Lagestatus));
  if (!(ls.empty() || NurZiffern(ls)) || !Nullen(GanzOderNull(ls), 3, lagestatus)) {
    Fehler(fehler, pnr,
           "Der Lagestatus \"" + a.Lagestatus +
               "\" passt nicht in die Spalten 1-3 der ALK-Datei (3 Ziffern).");
    return -1;
  }
  std::string va;
  if (!Nullen(a.Vermarkungsart, 3, va)) {
    Fehler(fehler, pnr,
           "Die Vermarkungsart " + Zahltext(a.Vermarkungsart) +
               " passt nicht in die Spalten 20-22 der ALK-Datei (3 Ziffern).");
    return -1;
  }
  if (a.Punktstatus < 0 || a.Punktstatus > 9) {
    Fehler(fehler, pnr,
           "Der Punktstatus " + Zahltext(a.Punktstatus) +
               " passt nicht in die Spalte 62 der ALK-Datei (eine Ziffer).");
    return -1;
  }
  std::string r = BibFormatZahl(Wert(rechts), 7, 3);
  std::string h = BibFormatZahl(Wert(hoch), 7, 3);
  if (DialektUeberlauf(r) || r.size() != 11 || !std::isfinite(rechts)) {
    Fehler(
        fehler, pnr,
        "Der Rechtswert " + Zahltext(rechts) + " passt nicht in die Spalten 24-34 der ALK-Datei.");
    return -1;
  }
  if (DialektUeberlauf(h) || h.size() != 11 || !std::isfinite(hoch)) {
    Fehler(fehler, pnr,
           "Der Hochwert " + Zahltext(hoch) + " passt nicht in die Spalten 36-46 der ALK-Datei.");
    return -1;
  }
  std::string lg = a.Lagegenauigkeit.empty() ? std::string(" ") : a.Lagegenauigkeit;
  zeile = lagestatus + " " + kennung + " " + va + " " + r + " " + h + std::string(15, ' ') +
          std::to_string(a.Punktstatus) + " " + lg;
  return 0;
}

int UtilAlkZeileZerlegen(std::string_view text, std::string& pnr, double& rechts, double& hoch,
                         double& hoehe, std::string& code, DateiAttributtexte& attribute,
                         std::string* grund) {
  if (!text.empty() && text[0] == '#') return -1;
  if (DialektTrim(text).empty()) return -1;
  DialektZeile z(text);
  // Every field up to the Punktstatus in column 62; the Lagegenauigkeit
  // after it is free text, which an editor may have trimmed when empty.
  if (DialektAbgeschnitten(z,
                           {{1, 18, "des Punktkennzeichens"},
                            {1, 22, "der Vermarkungsart"},
                            {1, 34, "des Rechtswerts"},
                            {1, 46, "des Hochwerts"},
                            {1, 62, "des Punktstatus"}},
                           grund))
    return kDialektAbgeschnitten;
  const std::string_view kennung = z.spalten(5, 18);
  if (!NurZiffern(kennung)) {
    if (grund)
      *grund = "Das Punktkennzeichen in den Spalten 5-18 ist keine Ziffernfolge: \"" +
               std::string(DialektTrim(kennung)) + "\".";
    return kDialektUnlesbar;
  }
  // The Lagestatus and the Vermarkungsart are codes of 3 digits, which the
  // writer fills with leading zeros: read wherever they stand in their
  // columns ("7  ", "  7"), but one digit or two with a single blank after
  // them in the last column ("12 ", " 1 ") is the writer's code that lost
  // its last digit.
  const std::string_view lagestatus = z.spalten(1, 3);
  if (!EinWort(lagestatus)) {
    if (grund) *grund = KeinWort("Der Lagestatus", 1, 3, lagestatus);
    return kDialektUnlesbar;
  }
  const std::string_view vaFeld = z.spalten(20, 22);
  const std::string_view va = DialektTrim(vaFeld);
  if (!va.empty() && !BibGanzzahlAusText(va)) {
    if (grund) *grund = DialektKeineZahl("Die Vermarkungsart", 20, 22, va);
    return kDialektUnlesbar;
  }
  for (const auto& [was, von, feld] : {std::tuple{"Der Lagestatus", 1, lagestatus},
                                       std::tuple{"Die Vermarkungsart", 20, vaFeld}}) {
    if (!DialektLetztesZeichenFehlt(feld)) continue;
    if (grund)
      *grund = LetztesZeichenFehlt(was, static_cast<size_t>(von), static_cast<size_t>(von) + 2,
                                   feld, "der Code hat 3 Ziffern");
    return kDialektUnlesbar;
  }
  const std::string_view status = DialektTrim(z.zeichen(62));
  if (!status.empty() && !NurZiffern(status)) {
    if (grund) *grund = "Der Punktstatus in Spalte 62 ist keine Ziffer: \"" + std::string(status) + "\".";
    return kDialektUnlesbar;
  }
  constexpr DialektZahlfeld kAlkZahlen[] = {{24, 34, "Der Rechtswert"}, {36, 46, "Der Hochwert"}};
  double werte[2];
  if (!DialektZahlfelderLesen(z, kAlkZahlen, werte, grund)) return kDialektUnlesbar;
  std::string_view nummer = DialektTrim(z.spalten(9, 18));
  size_t i = 0;
  while (i + 1 < nummer.size() && nummer[i] == '0') ++i;
  pnr = std::string(nummer.substr(i));
  rechts = werte[0];
  hoch = werte[1];
  hoehe = 0.0;
  code = "2";
  attribute = DateiAttributtexte{};
  attribute.lagestatus = std::string(z.spalten(1, 3));
  attribute.vermarkungsart = std::string(z.spalten(20, 22));
  attribute.punktstatus = std::string(z.zeichen(62));
  attribute.lagegenauigkeit = std::string(DialektTrimRechts(z.ab(64)));
  return 0;
}

bool UtilAlkZweiterPunkt(std::string_view text) {
  auto ziffern = [&](std::size_t von, std::size_t anzahl) {
    for (std::size_t i = von; i < von + anzahl; ++i)
      if (text[i] < '0' || text[i] > '9') return false;
    return true;
  };
  // The start of an ALK line: Lagestatus (3 digits), blank, identifier (14
  // digits), blank, Vermarkungsart (3 digits), blank, then a Rechtswert;
  // after the Punktstatus of column 62 at the earliest.
  double r = 0.0;
  for (std::size_t p = 62; p + 34 <= text.size(); ++p) {
    if (!ziffern(p, 3) || text[p + 3] != ' ' || !ziffern(p + 4, 14) || text[p + 18] != ' ' ||
        !ziffern(p + 19, 3) || text[p + 22] != ' ')
      continue;
    if (DialektZahl(text.substr(p + 23, 11), r, false)) return true;
  }
  return false;
}

bool UtilKatasterZweiterPunkt(std::string_view text) {
  DialektZeile z(text);
  if (z.laenge() < 54 + 21) return false;
  double r = 0.0, h = 0.0;
  return DialektZahl(z.spalten(55, 64), r, false) && DialektZahl(z.spalten(65, 75), h, false);
}

bool UtilAlkKatasterZweiterPunkt(std::string_view text) {
  DialektZeile z(text);
  double r = 0.0, h = 0.0;
  for (const size_t nach : {52u, 54u}) {
    if (z.laenge() >= nach + 21 && DialektZahl(z.spalten(nach + 1, nach + 10), r, false) &&
        DialektZahl(z.spalten(nach + 12, nach + 21), h, false))
      return true;
  }
  return false;
}
