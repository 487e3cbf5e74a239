#include "store/DialektSonstige.h"

#include <cmath>

#include "store/Bibliotheksmodul.h"
#include "store/DialektSpalten.h"
#include "store/Utilitiesmodul.h"

namespace {

void Fehler(std::string* fehler, const std::string& pnr, const std::string& was) {
  if (fehler) *fehler = DialektPunktText(pnr) + ": " + was;
}

// A number field of `breite` characters with d decimals; false on overflow.
bool Feld(double v, int ganz, int d, std::string& text) {
  if (!std::isfinite(v)) return false;
  text = BibFormatZahl(Wert(v), ganz, d);
  return !DialektUeberlauf(text) && static_cast<int>(text.size()) == ganz + 1 + d;
}

bool HatLuecke(std::string_view t) {
  for (char c : t)
    if (c == ' ' || c == '\t' || c == '\0' || c == '\r') return true;
  return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Elcovision

int UtilElcoZeileFormatieren(const std::string& pnr, double rechts, double hoch, double hoehe,
                             std::string& zeile, std::string* fehler) {
  zeile.clear();
  std::string nummer(DialektTrim(BibFormatPunktnummer(Wert(pnr))));
  if (nummer.empty() || nummer == "*" || BibLaenge(nummer) > 18) {
    Fehler(fehler, pnr,
           "Die Punktnummer passt nicht in die Spalten 1-18 der Elcovision-Datei "
           "(höchstens 18 Zeichen).");
    return -1;
  }
  std::string r, h, z;
  if (!Feld(rechts, 8, 4, r) || !Feld(hoch, 8, 4, h) || (hoehe != 0.0 && !Feld(hoehe, 8, 4, z))) {
    Fehler(fehler, pnr,
           "Eine Koordinate passt nicht in das Feld der Elcovision-Datei "
           "(höchstens 8 Vorkommastellen).");
    return -1;
  }
  if (hoehe == 0.0) z = "       0.0   ";
  zeile = BibTextLinksbuendig(nummer, 18) + (hoehe != 0.0 ? "  123" : "  12 ") + r + "  " + h +
          "  " + z;
  return 0;
}

int UtilElcoZeileZerlegen(std::string_view text, std::string& pnr, double& rechts, double& hoch,
                          double& hoehe, std::string& code) {
  DialektZeile z(text);
  if (z.laenge() < 50) return -1;
  double r, h;
  if (!DialektKoordinate(z.spalten(20, 27), r) || !DialektKoordinate(z.spalten(35, 42), h))
    return -1;
  pnr = std::string(DialektTrim(z.spalten(1, 12)));
  rechts = r;
  hoch = h;
  hoehe = DialektHoehe(z.spalten(50, 57));
  code = "00";
  return 0;
}

// ---------------------------------------------------------------------------
// GeoMap

int UtilGeomapZeileZerlegen(std::string_view text, std::string& pnr, double& rechts, double& hoch,
                            double& hoehe, std::string& code) {
  if (text.substr(0, 4) == "0000" || text.substr(0, 4) == "9999") return -1;
  DialektZeile z(text);
  if (z.laenge() < 46) return -1;
  double r, h;
  if (!DialektKoordinate(z.spalten(17, 26), r) || !DialektKoordinate(z.spalten(27, 36), h))
    return -1;
  pnr = std::string(DialektTrim(z.spalten(5, 16)));
  rechts = r;
  hoch = h;
  hoehe = DialektHoehe(z.spalten(37, 45));
  code = std::string(DialektTrim(z.spalten(46, 47)));
  return 0;
}

// ---------------------------------------------------------------------------
// GEOGRAF

int UtilGeografZeileFormatieren(const std::string& pnr, double rechts, double hoch, double hoehe,
                                const std::string& code, std::string& zeile, std::string* fehler) {
  zeile.clear();
  std::string p = BibFormatPunktnummer(Wert(pnr));
  if (DialektTrim(pnr).empty() || HatLuecke(DialektTrim(pnr))) {
    Fehler(fehler, pnr,
           "Die Punktnummer ist leer oder enthält Leerzeichen; die GEOGRAF-Datei "
           "trennt ihre Felder durch Leerzeichen.");
    return -1;
  }
  if (HatLuecke(code)) {
    Fehler(fehler, pnr,
           "Der Code \"" + code +
               "\" enthält Leerzeichen; die GEOGRAF-Datei trennt ihre Felder durch "
               "Leerzeichen.");
    return -1;
  }
  std::string r, h, z;
  if (!Feld(rechts, 8, 4, r) || !Feld(hoch, 8, 4, h) || !Feld(hoehe, 8, 4, z)) {
    Fehler(fehler, pnr,
           "Eine Koordinate passt nicht in das Feld der GEOGRAF-Datei "
           "(höchstens 8 Vorkommastellen).");
    return -1;
  }
  zeile = "      " + p + "      " + (code.empty() ? std::string("-") : code) + "     " + r +
          "     " + h + "     " + z;
  return 0;
}

int UtilGeografZeileZerlegen(std::string_view text, std::string& pnr, double& rechts, double& hoch,
                             double& hoehe, std::string& code) {
  if (BibLaenge(text) < 6) return -1;
  UtilTokenFolge t(text, 1);
  std::string tp = t.naechstes(), tc = t.naechstes(), tr = t.naechstes(), th = t.naechstes(),
              tz = t.naechstes();
  double r, h;
  if (tp.empty() || !DialektKoordinate(tr, r) || !DialektKoordinate(th, h)) return -1;
  pnr = std::string(tp);
  code = std::string(tc);
  rechts = r;
  hoch = h;
  hoehe = DialektHoehe(tz);
  return 0;
}

// ---------------------------------------------------------------------------
// SKI-ASCII and GPS

int UtilSkiZeileFormatieren(const std::string& pnr, double rechts, double hoch, double hoehe,
                            std::string& zeile, const std::string& klasse, std::string* fehler) {
  zeile.clear();
  std::string nummer(DialektTrim(BibFormatPunktnummer(Wert(pnr))));
  if (nummer.empty() || nummer == "*" || BibLaenge(nummer) > 18 || HatLuecke(nummer)) {
    Fehler(fehler, pnr,
           "Die Punktnummer passt nicht in die Spalten 3-20 der SKI-ASCII-Datei "
           "(höchstens 18 Zeichen, ohne Leerzeichen).");
    return -1;
  }
  std::string r, h, z;
  if (!Feld(rechts, 8, 4, r) || !Feld(hoch, 8, 4, h) || (hoehe != 0.0 && !Feld(hoehe, 8, 4, z))) {
    Fehler(fehler, pnr,
           "Eine Koordinate passt nicht in das Feld der SKI-ASCII-Datei "
           "(höchstens 8 Vorkommastellen).");
    return -1;
  }
  if (hoehe == 0.0) z = "       0.0   ";
  zeile = "@#" + BibTextLinksbuendig(nummer, 18) + r + "  " + h + "  " + z + std::string(13, ' ') +
          klasse;
  return 0;
}

std::vector<std::string> UtilSkiKopfzeilen(const std::string& klasse) {
  if (klasse == "12")
    return {"@%Unit:                    m", "@%Coordinate type:         Cartesian"};
  return {"@%Unit:                    m", "@%Coordinate type:         Grid",
          "@%Reference ellipsoid:     Bessel", "@%Projection set:          GK-9"};
}

int UtilGpsZeileZerlegen(std::string_view text, std::string& pnr, double& rechts, double& hoch,
                         double& hoehe, std::string& code) {
  if (text.size() < 2) return -1;
  int start = 1;
  if (text[0] == '@') {
    if (text[1] != '#') return -1;
    start = 3;
  }
  UtilTokenFolge t(text, start);
  std::string tp = t.naechstes(), tr = t.naechstes(), th = t.naechstes(), tz = t.naechstes(),
              tc = t.naechstes();
  double r, h;
  if (tp.empty() || !DialektKoordinate(tr, r) || !DialektKoordinate(th, h)) return -1;
  pnr = std::string(tp);
  rechts = r;
  hoch = h;
  hoehe = DialektHoehe(tz);
  code = std::string(tc);
  return 0;
}

// ---------------------------------------------------------------------------
// Geographic coordinates

int UtilGeoZeileFormatieren(const std::string& pnr, double bg, double bm, double bs, double lg,
                            double lm, double ls, std::string& zeile, std::string* fehler) {
  zeile.clear();
  if (DialektTrim(pnr).empty() || HatLuecke(DialektTrim(pnr))) {
    Fehler(fehler, pnr, "Die Punktnummer ist leer oder enthält Leerzeichen.");
    return -1;
  }
  std::string teile;
  teile.reserve(48);
  const double werte[2][3] = {{bg, bm, bs}, {lg, lm, ls}};
  for (const auto& w : werte) {
    std::string g = BibFormatDezimal(Wert(w[0]), 3), m = BibFormatDezimal(Wert(w[1]), 2), s;
    bool ok = std::isfinite(w[0]) && std::isfinite(w[1]) && g.size() == 3 && m.size() == 2 &&
              !DialektUeberlauf(g) && !DialektUeberlauf(m) && Feld(w[2], 2, 4, s);
    if (!ok) {
      Fehler(fehler, pnr,
             "Grad, Minuten oder Sekunden passen nicht in die Felder der Datei "
             "geographischer Koordinaten.");
      return -1;
    }
    // Each part reads back as it was given: whole degrees and minutes (the
    // field would round 52.5° to "53°" or "52°"), minutes and seconds below
    // 60 also as written (59.99996'' would be written "60.0000''").
    if (w[0] != std::trunc(w[0]) || w[1] != std::trunc(w[1]) || !(std::fabs(w[1]) < 60.0) ||
        !(std::fabs(BibWertAusText(s)) < 60.0)) {
      Fehler(fehler, pnr,
             "Grad und Minuten müssen ganze Zahlen, Minuten und Sekunden kleiner als 60 sein, "
             "damit die Datei geographischer Koordinaten den Winkel so zurückgibt, wie er "
             "geschrieben wurde.");
      return -1;
    }
    teile += "   ";
    teile += g;
    teile += "\xC2\xB0 ";
    teile += m;
    teile += "' ";
    teile += s;
    teile += "''";
  }
  zeile.assign(6, ' ');
  zeile += BibFormatPunktnummer(Wert(pnr));
  zeile += teile;
  return 0;
}

int UtilGeoZeileZerlegen(std::string_view text, std::string& pnr, double& bg, double& bm,
                         double& bs, double& lg, double& lm, double& ls) {
  if (BibLaenge(text) < 6) return -1;
  UtilTokenFolge t(text, 1);
  std::string tp = t.naechstes();
  std::string token[6];
  for (std::string& x : token) x = t.naechstes();
  if (tp.empty()) return -1;
  // Each number is its token's leading number ("50°", "12'", "3.25N");
  // degrees without a number leave the line without a position, so no
  // point is made of it at 0°.
  double w[6] = {};
  if (!DialektKoordinate(token[0], w[0]) || !DialektKoordinate(token[3], w[3])) return -1;
  for (int i : {1, 2, 4, 5}) w[i] = DialektHoehe(token[i]);
  pnr = std::string(tp);
  bg = w[0];
  bm = w[1];
  bs = w[2];
  lg = w[3];
  lm = w[4];
  ls = w[5];
  return 0;
}
