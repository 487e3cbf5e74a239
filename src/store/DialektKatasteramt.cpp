#include "store/DialektKatasteramt.h"

#include <cmath>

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

int UtilKatasterZeileZerlegen(std::string_view text, std::string& pnr, double& rechts, double& hoch,
                              double& hoehe, std::string& code, std::string& flag48,
                              std::string& flag50, std::string& flag52, bool schalter,
                              std::string* grund) {
  DialektZeile z(text);
  if (z.laenge() < 35) return -1;
  double r, h;
  if (!DialektKoordinate(z.spalten(1, 10), r) || !DialektKoordinate(z.spalten(11, 21), h))
    return -1;
  // A line with a position that ends inside a field is a point line cut
  // short. It reaches column 35, past the position and the height; every
  // point line carries its number, right-aligned in 39-46 after the Kürzel
  // in 35-38: one that ends in those columns lacks its number or a part of
  // it.
  if (DialektAbgeschnitten(z, {{35, 46, "der Punktnummer"}}, grund)) return kDialektAbgeschnitten;
  rechts = r;
  hoch = h;
  hoehe = DialektHoehe(z.spalten(22, 30));
  pnr = std::string(DialektTrim(z.spalten(39, 46)));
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
  DialektZeile z(text);
  if (z.laenge() < 35) return -1;
  double r, h;
  if (!DialektKoordinate(z.spalten(1, 10), r) || !DialektKoordinate(z.spalten(12, 21), h))
    return -1;
  // The point number is joined from columns 2-3, 13-14 and 43-46 (the line
  // reaches column 35, past the position and the height).
  if (DialektAbgeschnitten(z, {{2, 46, "der Punktnummer"}}, grund)) return kDialektAbgeschnitten;
  rechts = r;
  hoch = h;
  hoehe = DialektHoehe(z.spalten(24, 30));
  std::string teile(z.spalten(2, 3));
  teile += z.spalten(13, 14);
  teile += z.spalten(43, 46);
  pnr = std::string(DialektTrim(teile));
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
    Nullen(BibWertAusText(nummer), 6, ziffern);
    kennung = "45590000" + ziffern;
  } else {
    kennung = "4559" + std::string(10 - nummer.size(), '0') + nummer;
  }
  std::string lagestatus;
  std::string ls(DialektTrim(a.Lagestatus));
  if (!(ls.empty() || NurZiffern(ls)) || !Nullen(BibWertAusText(ls), 3, lagestatus)) {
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
                         double& hoehe, std::string& code, DateiAttributtexte& attribute) {
  if (!text.empty() && text[0] == '#') return -1;
  DialektZeile z(text);
  if (z.laenge() < 64) return -1;
  double r, h;
  if (!DialektKoordinate(z.spalten(24, 34), r) || !DialektKoordinate(z.spalten(36, 46), h))
    return -1;
  std::string_view nummer = DialektTrim(z.spalten(9, 18));
  size_t i = 0;
  while (i + 1 < nummer.size() && nummer[i] == '0') ++i;
  pnr = std::string(nummer.substr(i));
  rechts = r;
  hoch = h;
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
  // digits), blank, Vermarkungsart (3 digits), blank, then a Rechtswert.
  for (std::size_t p = 64; p + 64 <= text.size(); ++p) {
    if (!ziffern(p, 3) || text[p + 3] != ' ' || !ziffern(p + 4, 14) || text[p + 18] != ' ' ||
        !ziffern(p + 19, 3) || text[p + 22] != ' ')
      continue;
    double r = 0.0;
    if (DialektKoordinate(text.substr(p + 23, 11), r)) return true;
  }
  return false;
}

bool UtilKatasterZweiterPunkt(std::string_view text) {
  DialektZeile z(text);
  if (z.laenge() < 54 + 35) return false;
  double r = 0.0, h = 0.0;
  return DialektKoordinate(z.spalten(55, 64), r) && DialektKoordinate(z.spalten(65, 75), h) &&
         DialektKoordinate(z.spalten(1, 10), r);
}
