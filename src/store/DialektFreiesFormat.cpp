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

int UtilFreiZeilePruefen(std::string_view zeile, const FreiSpalten& sp, bool letzteOhneEnde,
                         std::string& grund) {
  DialektZeile z(zeile);
  const std::size_t laenge = z.laenge();
  // A last line without its line end that ends inside a number field (the
  // writer puts point number, Rechtswert, Hochwert and Höhe right-aligned
  // up to their last column) is cut short.
  if (letzteOhneEnde) {
    static const char* const kNamen[] = {"der Punktnummer", "des Rechtswerts", "des Hochwerts",
                                         "der Höhe"};
    for (int k = 0; k < 4; ++k) {
      const int s = sp[static_cast<std::size_t>(2 * k)];
      const int e = sp[static_cast<std::size_t>(2 * k + 1)];
      if (!Nutzbar(s, e)) continue;
      const auto su = static_cast<std::size_t>(s), eu = static_cast<std::size_t>(e);
      if (laenge >= su && laenge < eu) {
        grund = "Die letzte Zeile hat kein Zeilenende und endet nach " + std::to_string(laenge) +
                " Zeichen, vor dem Ende " + kNamen[k] + " in Spalte " + std::to_string(e) +
                ": die Datei ist vermutlich abgeschnitten.";
        return -1;
      }
    }
  }
  // A second point after the code's first column: two lines run into one.
  // A place where the next line could begin is tried only when the last
  // columns of its Rechtswert and Hochwert hold digits followed by a blank or
  // the end, as the writer's right-aligned numbers do (so a long line is
  // looked at once, not again from every place).
  if (Nutzbar(sp[8], sp[9]) && Nutzbar(sp[2], sp[3]) && Nutzbar(sp[4], sp[5]) &&
      laenge > static_cast<std::size_t>(sp[8])) {
    const std::string_view text = zeile;
    auto zahlende = [&text](std::size_t i) {
      return i < text.size() && text[i] >= '0' && text[i] <= '9' &&
             (i + 1 == text.size() || text[i + 1] == ' ');
    };
    const auto eR = static_cast<std::size_t>(sp[3]) - 1, eH = static_cast<std::size_t>(sp[5]) - 1;
    const std::size_t fenster = static_cast<std::size_t>(*std::max_element(sp.begin(), sp.end()));
    std::string pnr, code;
    double r = 0, h = 0, hz = 0, wert = 0;
    for (std::size_t p = static_cast<std::size_t>(sp[8]); p < text.size(); ++p) {
      if (!zahlende(p + eR) || !zahlende(p + eH)) continue;
      const std::string_view rest = text.substr(p, fenster + 1);
      if (UtilFreiZeileZerlegen(rest, sp, pnr, r, h, hz, code) < 0 || DialektTrim(pnr).empty())
        continue;
      DialektZeile zr(rest);
      std::string_view tr, th;
      if (FeldText(zr, sp[2], sp[3], tr) && FeldText(zr, sp[4], sp[5], th) &&
          DialektZahl(tr, wert, false) && DialektZahl(th, wert, false)) {
        grund = "Die Zeile enthält einen zweiten Punkt: das Zeilenende zwischen zwei Punkten "
                "fehlt.";
        return -1;
      }
    }
  }
  return 0;
}
