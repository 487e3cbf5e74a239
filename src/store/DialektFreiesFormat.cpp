#include "store/DialektFreiesFormat.h"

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
  return true;
}

int UtilFreiZeileZerlegen(std::string_view zeile, const FreiSpalten& sp, std::string& pnr,
                          double& rechts, double& hoch, double& hoehe, std::string& code) {
  if (zeile.empty()) return -1;
  DialektZeile z(zeile);
  std::string_view tp, tr, th, tz, tc;
  double r, h;
  // A Rechtswert or Hochwert that is absent or holds no number gives no
  // point (it would lie at 0/0).
  if (!FeldText(z, sp[2], sp[3], tr) || !DialektKoordinate(tr, r)) return -1;
  if (!FeldText(z, sp[4], sp[5], th) || !DialektKoordinate(th, h)) return -1;
  const double hz = FeldText(z, sp[6], sp[7], tz) ? DialektHoehe(tz) : 0.0;
  pnr = FeldText(z, sp[0], sp[1], tp) ? std::string(DialektTrim(tp)) : std::string();
  code = FeldText(z, sp[8], sp[9], tc) ? std::string(tc) : std::string();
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
    if (anfuegen(sp[8], code, "Code") < 0) return -1;
  }
  zeile = z;
  return 0;
}
