/*
 * Turns single points into lines of several exchange formats (Elcovision, GEOGRAF, SKI-ASCII,
 * geographic coordinates) and reads such lines, and GeoMap ones, back into points. The writers
 * empty the line first and assemble it only after the point number and every value have passed
 * their checks, so a return of -1 leaves no half-written line behind. The fixed-column readers cut
 * their fields out by column, while the GEOGRAF and geographic readers leave the splitting to
 * shared layout functions. The readers parse into locals and assign the out-parameters last, so a
 * line that gives no point leaves them unchanged.
 */
#include "store/DialektSonstige.h"

#include <cmath>

#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/DialektSpalten.h"
#include "store/Layoutzeilenleser.h"
#include "store/Utilitiesmodul.h"
#include "store/UtilitiesmodulKor.h"

namespace {

// Names the point by the number the caller gave, not by the formatted one, so that it can be found
// in the job. A null `fehler` is allowed and drops the text.
void Fehler(std::string* fehler, const std::string& pnr, const std::string& was) {
  if (fehler) *fehler = DialektPunktText(pnr) + ": " + was;
}

// A number field of `breite` characters with d decimals; false on overflow.
bool Feld(double v, int ganz, int d, std::string& text) {
  // Infinity and NaN are turned away before any formatting.
  if (!std::isfinite(v)) return false;
  text = BibFormatZahl(Wert(v), ganz, d);
  // The length must be exact, because the next field's position depends on it: ganz 8 and d 4
  // demand 8 + 1 + 4 = 13 characters, ganz 2 and d 4 demand 7.
  return !DialektUeberlauf(text) && static_cast<int>(text.size()) == ganz + 1 + d;
}

// Tests the whole text, so point numbers are trimmed by the callers first; otherwise a harmless
// blank at either end would count as a gap.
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
  // A height of 0.0 means no height and skips the formatting; z is then filled separately below.
  if (!Feld(rechts, 8, 4, r) || !Feld(hoch, 8, 4, h) || (hoehe != 0.0 && !Feld(hoehe, 8, 4, z))) {
    Fehler(fehler, pnr,
           "Eine Koordinate passt nicht in das Feld der Elcovision-Datei "
           "(höchstens 8 Vorkommastellen).");
    return -1;
  }
  // The placeholder has 7 + 3 + 3 = 13 characters, the width Feld gives a real height, so the line
  // length is the same with and without height.
  if (hoehe == 0.0) z = "       0.0   ";
  zeile = BibTextLinksbuendig(nummer, 18) + (hoehe != 0.0 ? "  123" : "  12 ") + r + "  " + h +
          "  " + z;
  return 0;
}

// Returns 0 for a point, -1 for a line to pass over, and otherwise the negative refusal code of
// the field that failed. The fields are read in order, and the first one that does not succeed
// ends the reading.
int UtilElcoZeileZerlegen(std::string_view text, std::string& pnr, double& rechts, double& hoch,
                          double& hoehe, std::string& code, std::string* grund) {
  DialektZeile z(text);
  // Column 50 is where the height field begins; a line ending inside columns 50-57 still goes on
  // to the field checks.
  if (z.laenge() < 50) return -1;
  double r = 0.0, h = 0.0, hz = 0.0;
  int e = DialektPeerKoordinate(z.spalten(20, 27),
                                "Der Rechtswert" + DialektSpaltenText(20, 27), r, grund);
  if (e > 0)
    e = DialektPeerKoordinate(z.spalten(35, 42), "Der Hochwert" + DialektSpaltenText(35, 42), h,
                              grund);
  if (e > 0)
    e = DialektPeerHoehe(z.spalten(50, 57), "Die Höhe" + DialektSpaltenText(50, 57), hz, grund);
  // The field functions answer 0 for a field that makes the line no point. That must become -1
  // here, since 0 is this function's own success value; negative refusals pass through unchanged.
  if (e <= 0) return e == 0 ? -1 : e;
  pnr = std::string(DialektTrim(z.spalten(1, 12)));
  rechts = r;
  hoch = h;
  hoehe = hz;
  code = "00";
  return 0;
}

// ---------------------------------------------------------------------------
// GeoMap

int UtilGeomapZeileZerlegen(std::string_view text, std::string& pnr, double& rechts, double& hoch,
                            double& hoehe, std::string& code, std::string* grund) {
  // Lines beginning with these digits are passed over before their columns are looked at, so their
  // contents cannot cause a refusal.
  if (text.substr(0, 4) == "0000" || text.substr(0, 4) == "9999") return -1;
  DialektZeile z(text);
  // 46 is the first column of the code field, so a code of one character is enough.
  if (z.laenge() < 46) return -1;
  double r = 0.0, h = 0.0, hz = 0.0;
  int e = DialektPeerKoordinate(z.spalten(17, 26),
                                "Der Rechtswert" + DialektSpaltenText(17, 26), r, grund);
  // The number fields adjoin without a separator (17-26, 27-36, 37-45): shifting one boundary
  // would move digits into the neighbouring value.
  if (e > 0)
    e = DialektPeerKoordinate(z.spalten(27, 36), "Der Hochwert" + DialektSpaltenText(27, 36), h,
                              grund);
  if (e > 0)
    e = DialektPeerHoehe(z.spalten(37, 45), "Die Höhe" + DialektSpaltenText(37, 45), hz, grund);
  if (e <= 0) return e == 0 ? -1 : e;
  pnr = std::string(DialektTrim(z.spalten(5, 16)));
  rechts = r;
  hoch = h;
  hoehe = hz;
  code = std::string(DialektTrim(z.spalten(46, 47)));
  return 0;
}

// ---------------------------------------------------------------------------
// GEOGRAF

int UtilGeografZeileFormatieren(const std::string& pnr, double rechts, double hoch, double hoehe,
                                const std::string& code, std::string& zeile, std::string* fehler) {
  zeile.clear();
  std::string p = BibFormatPunktnummer(Wert(pnr));
  // Blanks around the number are tolerated, but one inside it would split it into two fields.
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
  // Unlike in the Elcovision and SKI-ASCII writers, a height of 0 is formatted like any other
  // number.
  if (!Feld(rechts, 8, 4, r) || !Feld(hoch, 8, 4, h) || !Feld(hoehe, 8, 4, z)) {
    Fehler(fehler, pnr,
           "Eine Koordinate passt nicht in das Feld der GEOGRAF-Datei "
           "(höchstens 8 Vorkommastellen).");
    return -1;
  }
  // An empty code is written as "-": without it the Rechtswert would stand in the code's place.
  zeile = "      " + p + "      " + (code.empty() ? std::string("-") : code) + "     " + r +
          "     " + h + "     " + z;
  return 0;
}

// Every outcome other than a point gives -1, and the reason text is dropped. Callers who need the
// reason use the file reader below.
int UtilGeografZeileZerlegen(std::string_view text, std::string& pnr, double& rechts, double& hoch,
                             double& hoehe, std::string& code) {
  if (BibLaenge(text) < 6) return -1;
  UtilKorZeilenwerte w;
  std::string grund;
  if (UtilGeografZeileLesen(text, false, w, grund) != UtilZeileninhalt::Punkt) return -1;
  pnr.assign(w.pnr);
  code.assign(w.code);
  rechts = w.rechts;
  hoch = w.hoch;
  hoehe = w.hoehe;
  return 0;
}

// Wraps the same line function that UtilGeografZeileZerlegen calls, so single lines and whole
// files are parsed alike. DialekteRegistrieren passes this function as the factory for format code
// 6.
std::unique_ptr<DateiZeilenleser> UtilGeografDateileser() {
  return std::make_unique<UtilLayoutZeilenleser>(UtilGeografZeileLesen, "GEOGRAF");
}

// ---------------------------------------------------------------------------
// SKI-ASCII and GPS

int UtilSkiZeileFormatieren(const std::string& pnr, double rechts, double hoch, double hoehe,
                            std::string& zeile, const std::string& klasse, std::string* fehler) {
  zeile.clear();
  std::string nummer(DialektTrim(BibFormatPunktnummer(Wert(pnr))));
  // A blank inside the number is refused here, though the Elcovision writer accepts it.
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
  // The "@#" takes columns 1-2, which puts the number in 3-20, as the error text says.
  zeile = "@#" + BibTextLinksbuendig(nummer, 18) + r + "  " + h + "  " + z + std::string(13, ' ') +
          klasse;
  return 0;
}

// Only the exact text "12" selects the Cartesian header of two lines; any other class, even an
// empty one, gets the four lines of the grid header.
std::vector<std::string> UtilSkiKopfzeilen(const std::string& klasse) {
  if (klasse == "12")
    return {"@%Unit:                    m", "@%Coordinate type:         Cartesian"};
  return {"@%Unit:                    m", "@%Coordinate type:         Grid",
          "@%Reference ellipsoid:     Bessel", "@%Projection set:          GK-9"};
}

// UtilGpsZeileZerlegen and UtilGpsZeileLesen read their tokens with the
// columns of the layout readers (UtilitiesmodulKor.cpp).

// ---------------------------------------------------------------------------
// Geographic coordinates

int UtilGeoZeileFormatieren(const std::string& pnr, double bg, double bm, double bs, double lg,
                            double lm, double ls, std::string& zeile, std::string* fehler) {
  zeile.clear();
  if (DialektTrim(pnr).empty() || HatLuecke(DialektTrim(pnr))) {
    Fehler(fehler, pnr, "Die Punktnummer ist leer oder enthält Leerzeichen.");
    return -1;
  }
  // Both angles are collected here first, so `zeile` is still empty if the second one fails after
  // the first was accepted.
  std::string teile;
  // One angle takes 3 + 3 + 3 + 2 + 2 + 7 + 2 = 22 bytes, the degree sign counting as two in
  // UTF-8; two angles need 44.
  teile.reserve(48);
  const double werte[2][3] = {{bg, bm, bs}, {lg, lm, ls}};
  for (const auto& w : werte) {
    std::string g = BibFormatDezimal(Wert(w[0]), 3), m = BibFormatDezimal(Wert(w[1]), 2), s;
    // Feld stands last in the chain, so s is filled only when degrees and minutes fit; it is used
    // only after `ok` has been checked.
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
        !(std::fabs(BibZahlAusText(s).value_or(60.0)) < 60.0)) {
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
  std::string_view p;
  double w[6];
  std::string grund;
  if (UtilGeoZeileLesen(text, false, p, w, grund) != UtilZeileninhalt::Punkt) return -1;
  // p is only a view, so the number is copied into the caller's string.
  pnr.assign(p);
  // The six values come in the order degrees, minutes, seconds, first for the b values and then
  // for the l values, as the writer puts them.
  bg = w[0];
  bm = w[1];
  bs = w[2];
  lg = w[3];
  lm = w[4];
  ls = w[5];
  return 0;
}
