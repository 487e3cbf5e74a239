#include "store/DialektEdbs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "store/Bibliotheksmodul.h"
#include "store/DialektSpalten.h"

namespace {

EdbsSatzZustand gEdbsSaetze;

std::string Gross(std::string_view t) {
  std::string r(t);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

// A millimetre field of a record read as a whole, as the writers put it:
// blanks before it, an optional "-", then digits up to the field's last
// column. 1 with the value in metres; 0 for a field of blanks only; -1 for
// any other field (a digit replaced by another character, a blank between
// the digits, a decimal point, a unit): never the number the field begins
// with, nor its columns read one by one.
int MillimeterLesen(std::string_view feld, double& meter) {
  size_t i = 0;
  while (i < feld.size() && feld[i] == ' ') ++i;
  if (i == feld.size()) return 0;
  const bool negativ = feld[i] == '-';
  if (negativ) ++i;
  if (i == feld.size()) return -1;
  double mm = 0.0;
  for (; i < feld.size(); ++i) {
    if (feld[i] < '0' || feld[i] > '9') return -1;
    mm = mm * 10.0 + (feld[i] - '0');
  }
  meter = (negativ ? -mm : mm) / 1000.0;
  return 1;
}

bool IstZiffer(std::string_view zeichen) {
  return zeichen.size() == 1 && zeichen[0] >= '0' && zeichen[0] <= '9';
}

// A coordinate of columns von ... bis (its millimetres): 1 with the value,
// 0 for blanks only, -1 with the reason for a field that is no number.
int KoordinateLesen(const DialektZeile& z, size_t von, size_t bis, const char* was,
                    double& wert, std::string* grund) {
  const std::string_view feld = z.spalten(von, bis);
  const int r = MillimeterLesen(feld, wert);
  if (r < 0 && grund) *grund = DialektKeineZahl(was, von, bis, feld);
  return r;
}

// The height of columns 113-118 in millimetres (the writers put "000000"
// for a point without height): a field without any digit (blanks, a
// writer's "******") is no height, 0; one that holds a digit must be a
// millimetre number as a whole (MillimeterLesen), else false with the
// reason.
bool HoeheLesen(const DialektZeile& z, double& hoehe, std::string* grund) {
  const std::string_view feld = z.spalten(113, 118);
  if (feld.find_first_of("0123456789") == std::string_view::npos) {
    hoehe = 0.0;
    return true;
  }
  if (MillimeterLesen(feld, hoehe) > 0) return true;
  if (grund) *grund = DialektKeineZahl("Die Höhe", 113, 118, feld);
  return false;
}

// An attribute field the reader of the point store turns into a number:
// blank (the attribute not given), or a number as a whole (`ganz`: a whole
// number). False with the reason otherwise.
bool AttributLesen(const DialektZeile& z, size_t von, size_t bis, const char* was, bool ganz,
                   std::string* grund) {
  const std::string_view feld = DialektTrim(z.spalten(von, bis));
  if (feld.empty() || (ganz ? BibGanzzahlAusText(feld).has_value()
                            : BibZahlAusText(feld).has_value()))
    return true;
  if (grund) *grund = DialektKeineZahl(was, von, bis, feld);
  return false;
}

// Columns of digits (a part of the point identifier): true when every
// column holds a digit, else false with the reason.
bool ZiffernLesen(const DialektZeile& z, size_t von, size_t bis, const char* was,
                  std::string* grund) {
  const std::string_view feld = z.spalten(von, bis);
  bool ziffern = feld.size() == bis - von + 1;
  for (char c : feld) ziffern = ziffern && c >= '0' && c <= '9';
  if (!ziffern && grund)
    *grund = std::string(was) + " in den Spalten " + std::to_string(von) + "-" +
             std::to_string(bis) + " ist keine Ziffernfolge: \"" + std::string(feld) + "\".";
  return ziffern;
}

// The attributes a point record and a variant record both carry, checked
// as numbers: Punktart (53), Punktstatus (60), Aktualitaet (61-62),
// Vermarkungsart (63-65).
bool GemeinsameAttributeLesen(const DialektZeile& z, std::string* grund) {
  return AttributLesen(z, 53, 53, "Die Punktart", true, grund) &&
         AttributLesen(z, 60, 60, "Der Punktstatus", true, grund) &&
         AttributLesen(z, 61, 62, "Die Aktualität", true, grund) &&
         AttributLesen(z, 63, 65, "Die Vermarkungsart", true, grund);
}

// The first columns of every record this program's writers make.
constexpr std::string_view kPunktsatzAnfang = "EDBS01080000BSPE";

// A point record as this program's writers make it, whatever information
// name the options held when it was written: 120 characters with the fixed
// texts of columns 1-16, 23-28, 37-44 and 85-88; a record cut short has
// those of them it still reaches. (A variant record is longer: its
// coordinates stand in columns 117-136 or 162-181.)
bool EigenerPunktsatz(const DialektZeile& z) {
  const size_t n = z.laenge();
  return n <= 120 && z.spalten(1, 16) == kPunktsatzAnfang && z.spalten(23, 28) == "  0000" &&
         (n < 44 || z.spalten(37, 44) == "00010001") && (n < 88 || z.spalten(85, 88) == "0001");
}

// A point record is read from all its 120 columns.
bool PunktsatzAbgeschnitten(const DialektZeile& z, std::string* grund) {
  return DialektAbgeschnitten(z, {{1, 120, "des Punktsatzes"}}, grund);
}

// Digits as their shortest text (leading zeros dropped; blanks only give
// "0").
std::string Kurz(std::string_view t) {
  const std::string_view s = DialektTrim(t);
  if (s.empty()) return "0";
  size_t i = 0;
  while (i + 1 < s.size() && s[i] == '0') ++i;
  return std::string(s.substr(i));
}

void Fehler(std::string* fehler, const std::string& pnr, const std::string& was) {
  if (fehler) *fehler = DialektPunktText(pnr) + ": " + was;
}

std::string Zahltext(double v) { return BibTextAusWert(Wert(v)); }

bool NurZiffern(std::string_view t) {
  if (t.empty()) return false;
  for (char c : t)
    if (c < '0' || c > '9') return false;
  return true;
}

// Whole number 0 .. 10^n - 1 with leading zeros in exactly n digits.
bool Nullen(double v, int n, std::string& text) {
  if (!std::isfinite(v) || v < 0 || v != std::floor(v)) return false;
  text = BibFormatNullen(Wert(v), n);
  return !DialektUeberlauf(text) && static_cast<int>(text.size()) == n;
}

// Record head of both writers: columns 1-44.
bool Kopf(long satznummer, const std::string& infoName, std::string& kopf) {
  if (satznummer < 0 || satznummer > 999999 || BibLaenge(infoName) > 8) return false;
  char nr[16];
  std::snprintf(nr, sizeof nr, "%06ld", satznummer);
  kopf = "EDBS01080000BSPE" + std::string(nr) + "  0000" + BibFormatPunktnummer(Wert(infoName)) +
         "00010001";
  return true;
}

// The 5-digit number of columns 54-58.
bool Nummer5(const std::string& pnr, std::string& text) {
  std::string n(DialektTrim(pnr));
  if (!NurZiffern(n)) return false;
  if (n.size() >= 5) {
    text = n.substr(n.size() - 5);
    return true;
  }
  return Nullen(static_cast<double>(*BibGanzzahlAusText(n)), 5, text);
}

// Millimetre field: a whole number right-aligned in `breite` characters.
bool Millimeter(double meter, int breite, std::string& text) {
  double mm = meter * 1000.0;
  if (!std::isfinite(mm)) return false;
  text = BibFormatDezimal(Wert(mm), breite);
  return !DialektUeberlauf(text) && static_cast<int>(text.size()) == breite;
}

// Identifier (45-59) and the coordinates (92-111) shared by both writers.
bool KennungUndLage(const std::string& pnr, double rechts, double hoch, char punktart, bool nullen,
                    std::string& kennung, std::string& lage, std::string* fehler) {
  if (!std::isfinite(rechts) || !std::isfinite(hoch)) {
    Fehler(fehler, pnr, "Die Koordinaten sind keine Zahlen.");
    return false;
  }
  double r = rechts, h = hoch;
  DialektGaussKruegerErgaenzen(r, h);
  std::string nr5;
  if (!Nummer5(pnr, nr5)) {
    Fehler(fehler, pnr,
           "Die Punktnummer besteht nicht nur aus Ziffern und passt nicht in die "
           "Spalten 54-58 der EDBS-Datei.");
    return false;
  }
  std::string rmm, hmm;
  std::string bezirk = EdbsNummerierungsbezirk(r, h, nullen);
  if (!Millimeter(r, 10, rmm) || DialektUeberlauf(bezirk) || r < 0) {
    Fehler(fehler, pnr,
           "Der Rechtswert " + Zahltext(rechts) +
               " passt nicht in die Spalten 92-101 der EDBS-Datei.");
    return false;
  }
  if (!Millimeter(h, 10, hmm) || h < 0) {
    Fehler(
        fehler, pnr,
        "Der Hochwert " + Zahltext(hoch) + " passt nicht in die Spalten 102-111 der EDBS-Datei.");
    return false;
  }
  // The record carries the full Gauss-Krüger value: a shortened one (the
  // completion above) would come back as another position.
  if (r != rechts) {
    Fehler(fehler, pnr,
           "Der Rechtswert " + Zahltext(rechts) + " käme aus der EDBS-Datei als " + Zahltext(r) +
               " zurück: der Satz trägt den Rechtswert mit seinem Streifen und gibt einem Wert "
               "unter 1000000 den Streifen 3.");
    return false;
  }
  if (h != hoch) {
    Fehler(fehler, pnr,
           "Der Hochwert " + Zahltext(hoch) + " käme aus der EDBS-Datei als " + Zahltext(h) +
               " zurück: der Satz trägt den vollen Hochwert und zählt einem Wert unter 5000000 "
               "5000000 hinzu.");
    return false;
  }
  std::string k = bezirk + punktart + nr5;
  kennung = k + static_cast<char>('0' + UtilEdbsPruefziffer(k));
  lage = rmm + hmm;
  return true;
}

// Columns 113-118: the height in millimetres, "000000" for a point without
// height. False (with `fehler`) when it does not fit.
bool HoehenFeld(const std::string& pnr, double hoehe, std::string& hz, std::string* fehler) {
  if (hoehe == 0.0) {
    hz = "000000";
    return true;
  }
  if (Millimeter(hoehe, 6, hz)) return true;
  Fehler(fehler, pnr,
         "Die Höhe " + Zahltext(hoehe) + " passt nicht in die Spalten 113-118 der EDBS-Datei.");
  return false;
}

// The record carries the last 5 digits of the number; reading it gives
// them the numbering district's last 4 digits (from the coordinates) in
// front. A longer number must come back as itself. False (with `fehler`)
// when it would not.
bool NummerKommtZurueck(const std::string& pnr, std::string_view satz, std::string* fehler) {
  const std::string nummer(DialektTrim(pnr));
  const std::string gelesen = EdbsSatzPunktnummer(satz);
  if (nummer.size() <= 5 || gelesen == nummer) return true;
  Fehler(fehler, pnr,
         "Die Punktnummer passt nicht in die Spalten 49-58 der EDBS-Datei: der Satz trägt "
         "ihre letzten 5 Ziffern, davor den Nummerierungsbezirk der Koordinaten, und würde "
         "als Punkt " +
             gelesen + " gelesen.");
  return false;
}

}  // namespace

EdbsSatzZustand& EdbsSaetze() { return gEdbsSaetze; }
void EdbsSaetzeZuruecksetzen() { gEdbsSaetze = EdbsSatzZustand{}; }

int UtilEdbsPruefziffer(std::string_view k) {
  static const int kGewicht[14] = {3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
  int summe = 0;
  for (size_t i = 0; i < 14 && i < k.size(); ++i)
    if (k[i] >= '0' && k[i] <= '9') summe += (k[i] - '0') * kGewicht[i];
  int r = summe % 11;
  return r <= 1 ? 0 : 11 - r;
}

std::string EdbsNummerierungsbezirk(double rechts, double hoch, bool nullen) {
  auto km = [&](double v) {
    Wert w(std::trunc(v / 1000.0));
    return nullen ? BibFormatNullen(w, 5) : BibFormatDezimal(w, 5);
  };
  std::string r = km(rechts), h = km(hoch);
  auto teil = [](const std::string& s, size_t p) {
    return s.size() >= p + 1 ? s.substr(p - 1, 2) : std::string("**");
  };
  return teil(r, 2) + teil(h, 2) + teil(r, 4) + teil(h, 4);
}

namespace {
// "AKND" or "AEND" in columns 13-16 of a record of at least 26 characters
// (any case), as UtilEdbsSatzZerlegen tells them apart; "" otherwise.
std::string Rahmensatzart(std::string_view text) {
  DialektZeile z(text);
  if (z.laenge() < 26) return std::string();
  std::string art = Gross(z.spalten(13, 16));
  return art == "AKND" || art == "AEND" ? art : std::string();
}
}  // namespace

bool EdbsRahmensatz(std::string_view satz) { return !Rahmensatzart(satz).empty(); }

void EdbsRahmenPruefung::Zeile(std::string_view satz) {
  const std::string art = Rahmensatzart(satz);
  if (art == "AKND") {
    kopf_ = true;
    ende_ = false;
  } else if (art == "AEND") {
    ende_ = true;
  }
}

bool EdbsRahmenPruefung::Vollstaendig(std::string& meldung) const {
  if (!kopf_ || ende_) return true;
  meldung =
      "Ende der Datei fehlt: die EDBS-Datei hat einen Kopfsatz (AKND), aber keinen Endesatz "
      "(AEND) danach; sie ist vermutlich abgeschnitten.";
  return false;
}

int UtilEdbsSatzZerlegen(std::string_view text, int weg, EdbsSatzWerte& w, std::string* grund) {
  w.gemarkung = "9999";
  w.sicherungspunkt = false;
  if (DialektTrim(text).empty()) return -1;
  // Every record begins with "EDBS": a line that does not is no record of
  // the file, but a piece of one (a record wrapped or broken in two) or
  // another file's line. A beginning of "EDBS" cut short is told by the
  // callers (UtilEdbsSatzanfangAbgeschnitten).
  if (const std::string anfang = Gross(text.substr(0, std::min<std::size_t>(text.size(), 4)));
      std::string_view("EDBS").substr(0, anfang.size()) != anfang) {
    if (grund)
      *grund = "Die Zeile ist kein EDBS-Satz: sie beginnt nicht mit \"EDBS\" (ein Satz, der "
               "umbrochen oder in zwei Zeilen geteilt wurde?).";
    return kDialektUnlesbar;
  }
  DialektZeile z(text);
  // A line that begins as this program's records begin but ends before its
  // information name tells what it is: a point record cut short.
  const bool satzAnfang = z.spalten(1, 16) == kPunktsatzAnfang;
  if (z.laenge() < 26)
    return satzAnfang && PunktsatzAbgeschnitten(z, grund) ? kDialektAbgeschnitten : -1;
  std::string art = Gross(z.spalten(13, 16));
  if (art == "AKND") {
    gEdbsSaetze.kopfsatz = std::string(text);
    return -1;
  }
  if (art == "AEND") {
    gEdbsSaetze.endesatz = std::string(text);
    return -1;
  }
  if (z.laenge() < 36)
    return satzAnfang && PunktsatzAbgeschnitten(z, grund) ? kDialektAbgeschnitten : -1;
  std::string name = Gross(z.spalten(29, 36));
  if (name != "TEMBORAX" && !EigenerPunktsatz(z)) {
    if (name.compare(0, 3, "TEM") == 0) return UtilEdbsSatzVarianteZerlegen(text, weg, w, grund);
    return -1;
  }
  // A point record cut short (a transfer broken off, a file cut at its
  // end) is refused whole: no column of it is read as a 0.
  if (PunktsatzAbgeschnitten(z, grund)) return kDialektAbgeschnitten;
  // Every field the point takes is a number as a whole: a record with a
  // damaged digit refuses its file as a record cut short does. Each
  // coordinate field is read whole in every way (way 1 too, which then
  // drops its strip digit).
  double r = 0.0, h = 0.0, hz = 0.0;
  const int mitR = KoordinateLesen(z, 92, 101, "Der Rechtswert", r, grund);
  if (mitR < 0) return kDialektUnlesbar;
  const int mitH = KoordinateLesen(z, 102, 111, "Der Hochwert", h, grund);
  if (mitH < 0) return kDialektUnlesbar;
  // Coordinates of blanks or zeros: a record without a position, no point.
  if ((mitR == 0 || r == 0.0) && (mitH == 0 || h == 0.0)) return -1;
  if (mitR == 0 || mitH == 0) {
    if (grund)
      *grund = DialektKeineZahl(mitR == 0 ? "Der Rechtswert" : "Der Hochwert", mitR == 0 ? 92 : 102,
                                mitR == 0 ? 101 : 111, "");
    return kDialektUnlesbar;
  }
  // Way 1 gives the coordinates without the strip digit: the field's
  // leading digit in column 92 (102) is dropped, the nine digits after it
  // are the value.
  if (weg == 1) {
    if (IstZiffer(z.zeichen(92))) MillimeterLesen(z.spalten(93, 101), r);
    if (IstZiffer(z.zeichen(102))) MillimeterLesen(z.spalten(103, 111), h);
  }
  if (!HoeheLesen(z, hz, grund)) return kDialektUnlesbar;
  if (!GemeinsameAttributeLesen(z, grund) ||
      !AttributLesen(z, 66, 69, "Die Bemerkung zur Vermarkung", false, grund) ||
      !AttributLesen(z, 119, 120, "Die Art der Höhenbestimmung", true, grund))
    return kDialektUnlesbar;
  // The point number: the digits of the identifier the way takes.
  if (weg == 1 ? !ZiffernLesen(z, 53, 58, "Die Punktnummer", grund)
               : !ZiffernLesen(z, weg == 3 ? 51 : 49, 52, "Der Nummerierungsbezirk", grund) ||
                     !ZiffernLesen(z, 54, 58, "Die Punktnummer", grund))
    return kDialektUnlesbar;
  std::string pnr;
  if (weg == 1) {
    pnr = std::string(z.spalten(53, 58));
  } else if (weg == 3) {
    pnr = Kurz(z.spalten(51, 52)) + std::string(z.spalten(54, 58));
    w.gemarkung = std::string(z.spalten(47, 50));
    w.sicherungspunkt = z.zeichen(70) == "*";
  } else {
    pnr = Kurz(z.spalten(49, 52)) + std::string(z.spalten(54, 58));
  }
  w.pnr = pnr;
  w.rechts = r;
  w.hoch = h;
  w.hoehe = hz;
  w.code = std::string(z.zeichen(53));
  DateiAttributtexte& a = w.attribute;
  a.punktart = w.code;
  a.punktstatus = std::string(z.zeichen(60));
  a.aktualitaet = std::string(z.spalten(61, 62));
  a.vermarkungsart = std::string(z.spalten(63, 65));
  a.bemerkungVermarkung = std::string(z.spalten(66, 69));
  a.entstehung = std::string(z.spalten(70, 84));
  a.lagestatus = std::string(z.spalten(89, 91));
  a.lagegenauigkeit = std::string(z.zeichen(112));
  a.artHoehenbestimmung = std::string(z.spalten(119, 120));
  return 0;
}

int UtilEdbsSatzVarianteZerlegen(std::string_view text, int weg, EdbsSatzWerte& w,
                                 std::string* grund) {
  (void)weg;
  w.gemarkung = "9999";
  w.sicherungspunkt = false;
  DialektZeile z(text);
  // The layout selector tells where the coordinates stand; a record that
  // ends before it or inside them is cut short.
  if (DialektAbgeschnitten(z, {{1, 116, "des Lageschlüssels"}}, grund))
    return kDialektAbgeschnitten;
  // A blank selector is not 99.
  const std::string_view schluessel = DialektTrim(z.spalten(114, 116));
  const std::optional<long long> t =
      schluessel.empty() ? std::optional<long long>(0) : BibGanzzahlAusText(schluessel);
  if (!t) {
    if (grund) *grund = DialektKeineZahl("Der Lageschlüssel", 114, 116, schluessel);
    return kDialektUnlesbar;
  }
  const size_t rv = *t == 99 ? 162 : 117;
  if (DialektAbgeschnitten(z, {{1, rv + 19, "der Koordinaten"}}, grund))
    return kDialektAbgeschnitten;
  double r = 0.0, h = 0.0;
  const int mitR = KoordinateLesen(z, rv, rv + 9, "Der Rechtswert", r, grund);
  if (mitR < 0) return kDialektUnlesbar;
  const int mitH = KoordinateLesen(z, rv + 10, rv + 19, "Der Hochwert", h, grund);
  if (mitH < 0) return kDialektUnlesbar;
  if ((mitR == 0 || r == 0.0) && (mitH == 0 || h == 0.0)) return -1;
  if (mitR == 0 || mitH == 0) {
    if (grund)
      *grund = DialektKeineZahl(mitR == 0 ? "Der Rechtswert" : "Der Hochwert",
                                mitR == 0 ? rv : rv + 10, mitR == 0 ? rv + 9 : rv + 19, "");
    return kDialektUnlesbar;
  }
  if (!GemeinsameAttributeLesen(z, grund) || !ZiffernLesen(z, 53, 58, "Die Punktnummer", grund))
    return kDialektUnlesbar;
  w.pnr = std::string(z.spalten(53, 58));
  w.rechts = r;
  w.hoch = h;
  w.hoehe = 0.0;
  w.code = std::string(z.zeichen(53));
  DateiAttributtexte& a = w.attribute;
  a.punktart = w.code;
  a.punktstatus = std::string(z.zeichen(60));
  a.aktualitaet = std::string(z.spalten(61, 62));
  a.vermarkungsart = std::string(z.spalten(63, 65));
  a.bemerkungVermarkung = "    ";
  a.entstehung = std::string(15, ' ');
  a.lagestatus = "   ";
  a.lagegenauigkeit = " ";
  a.artHoehenbestimmung = "  ";
  return 0;
}

int UtilEdbsExportSatz(long satznummer, const std::string& pnr, double rechts, double hoch,
                       double hoehe, const Punktattribute& a, const std::string& infoName,
                       std::string& satz, std::string* fehler) {
  satz.clear();
  std::string kopf;
  if (!Kopf(satznummer, infoName, kopf)) {
    Fehler(fehler, pnr,
           "Satznummer oder Name der Information (höchstens 8 Zeichen) passen nicht "
           "in den EDBS-Satz.");
    return -1;
  }
  if (a.Punktart < 0 || a.Punktart > 9) {
    Fehler(fehler, pnr, "Die Punktart " + Zahltext(a.Punktart) + " hat mehr als eine Ziffer.");
    return -1;
  }
  std::string kennung, lage;
  if (!KennungUndLage(pnr, rechts, hoch, static_cast<char>('0' + a.Punktart), true, kennung, lage,
                      fehler))
    return -1;
  std::string status, aktualitaet, va, lagestatus, arth, bem, hz;
  if (a.Punktstatus < 0 || a.Punktstatus > 9) {
    Fehler(fehler, pnr,
           "Der Punktstatus " + Zahltext(a.Punktstatus) + " hat mehr als eine Ziffer.");
    return -1;
  }
  status = std::to_string(a.Punktstatus);
  if (!Nullen(a.Aktualitaet, 2, aktualitaet)) {
    Fehler(fehler, pnr,
           "Die Aktualität " + Zahltext(a.Aktualitaet) +
               " passt nicht in die Spalten 61-62 der EDBS-Datei.");
    return -1;
  }
  if (!Nullen(a.Vermarkungsart, 3, va)) {
    Fehler(fehler, pnr,
           "Die Vermarkungsart " + Zahltext(a.Vermarkungsart) +
               " passt nicht in die Spalten 63-65 der EDBS-Datei.");
    return -1;
  }
  double b = a.BemerkungVermarkung;
  if (b == 0.0) {
    bem = "0000";
  } else if (std::isfinite(b) && std::fabs(b) < 10.0) {
    bem = (b < 0 ? "-" : "+") + BibFormatZahlDirekt(Wert(std::fabs(b)), 1, 1);
  } else if (b == std::floor(b) && b >= 10.0 && b <= 9999.0) {
    // A key such as 0124 read from an EDBS file goes back as it came.
    Nullen(b, 4, bem);
  }
  if (bem.size() != 4 || DialektUeberlauf(bem)) {
    Fehler(fehler, pnr,
           "Die Bemerkung zur Vermarkung " + Zahltext(b) +
               " passt nicht in die Spalten 66-69 der EDBS-Datei.");
    return -1;
  }
  // The field holds one decimal: a value with more would come back as
  // another.
  if (const std::string zurueck = Zahltext(*BibZahlAusText(bem)); zurueck != Zahltext(b)) {
    Fehler(fehler, pnr,
           "Die Bemerkung zur Vermarkung " + Zahltext(b) +
               " passt nicht in die Spalten 66-69 der EDBS-Datei: sie tragen eine "
               "Nachkommastelle, der Wert käme als " +
               zurueck + " zurück.");
    return -1;
  }
  if (BibLaenge(a.Entstehung) > 15) {
    Fehler(fehler, pnr,
           "Die Entstehung \"" + a.Entstehung +
               "\" ist länger als die 15 Zeichen der Spalten 70-84 der EDBS-Datei.");
    return -1;
  }
  std::string ls(DialektTrim(a.Lagestatus));
  const std::optional<long long> lsZahl =
      ls.empty() ? std::optional<long long>(0) : BibGanzzahlAusText(ls);
  if (!(ls.empty() || NurZiffern(ls)) || !lsZahl ||
      !Nullen(static_cast<double>(*lsZahl), 3, lagestatus)) {
    Fehler(fehler, pnr,
           "Der Lagestatus \"" + a.Lagestatus +
               "\" passt nicht in die Spalten 89-91 der EDBS-Datei (3 Ziffern).");
    return -1;
  }
  if (!Nullen(a.ArtHoehenbestimmung, 2, arth)) {
    Fehler(fehler, pnr,
           "Die Art der Höhenbestimmung " + Zahltext(a.ArtHoehenbestimmung) +
               " passt nicht in die Spalten 119-120 der EDBS-Datei.");
    return -1;
  }
  if (!HoehenFeld(pnr, hoehe, hz, fehler)) return -1;
  // Column 112: the point's Lagegenauigkeit, "2" when it has none.
  std::string lg(DialektTrim(a.Lagegenauigkeit));
  if (lg.empty()) lg = "2";
  if (BibLaenge(lg) != 1) {
    Fehler(fehler, pnr,
           "Die Lagegenauigkeit \"" + a.Lagegenauigkeit +
               "\" passt nicht in die Spalte 112 der EDBS-Datei (ein Zeichen).");
    return -1;
  }
  std::string s = kopf + kennung + status + aktualitaet + va + bem +
                  BibTextLinksbuendig(a.Entstehung, 15) + "0001" + lagestatus + lage + lg + hz +
                  arth;
  if (!NummerKommtZurueck(pnr, s, fehler)) return -1;
  satz = std::move(s);
  return 0;
}

std::string EdbsSatzPunktnummer(std::string_view satz) {
  DialektZeile z(satz);
  return Kurz(z.spalten(49, 52)) + std::string(z.spalten(54, 58));
}

int UtilEdbsSatzFormatieren(long satznummer, const std::string& pnr, double rechts, double hoch,
                            double hoehe, const std::string& korCode, const std::string& markierung,
                            const std::string& infoName, std::string& satz, std::string* fehler) {
  satz.clear();
  if (BibLaenge(korCode) < 2) return -1;  // characters, not bytes ("ä" is one)
  std::string kopf;
  if (!Kopf(satznummer, infoName, kopf)) {
    Fehler(fehler, pnr,
           "Satznummer oder Name der Information (höchstens 8 Zeichen) passen nicht "
           "in den EDBS-Satz.");
    return -1;
  }
  std::string anfang = BibLinks(korCode, 2);
  char punktart;
  if (anfang == "00") {
    punktart = '0';
  } else if (anfang == "01") {
    punktart = '1';
  } else if (anfang == "02" || anfang == "66") {
    punktart = '2';
  } else if (anfang == "03" || anfang == "63" || anfang == "64") {
    punktart = '3';
  } else {
    std::string_view p = DialektTrim(pnr);
    punktart = p.empty() ? ' ' : p.back();
    if (punktart < '0' || punktart > '9') {
      Fehler(fehler, pnr, "Aus Code und Punktnummer ergibt sich keine Punktart (eine Ziffer).");
      return -1;
    }
  }
  struct Marke {
    const char* buchstabe;
    const char* va;
    const char* bem;
  };
  static const Marke kMarken[] = {
      {"A", "000", "0000"}, {"W", "000", "0124"}, {"Y", "000", "0123"}, {"E", "005", "0000"},
      {"S", "010", "0000"}, {"I", "010", "0000"}, {"L", "010", "0111"}, {"T", "015", "0112"},
      {"R", "020", "0000"}, {"K", "025", "0000"}, {"P", "030", "0000"}, {"F", "035", "0000"},
      {"B", "040", "0000"}, {"V", "045", "0000"}, {"J", "050", "0000"}, {"D", "055", "0000"},
      {"M", "060", "0000"}, {"N", "065", "0000"}, {"C", "070", "0106"}, {"O", "070", "0000"},
      {"Q", "070", "0105"}, {"H", "080", "0000"}, {"X", "085", "0000"}, {"U", "090", "0000"},
      {"Z", "095", "0000"}};
  std::string va = "099", bem = "0000";
  for (const Marke& m : kMarken)
    if (markierung == m.buchstabe) {
      va = m.va;
      bem = m.bem;
      break;
    }
  std::string kennung, lage, hz;
  if (!KennungUndLage(pnr, rechts, hoch, punktart, false, kennung, lage, fehler)) return -1;
  if (!HoehenFeld(pnr, hoehe, hz, fehler)) return -1;
  std::string s = kopf + kennung + "0" + "01" + va + bem + std::string(15, ' ') + "0001" + "120" +
                  lage + "2" + hz + "00";
  if (!NummerKommtZurueck(pnr, s, fehler)) return -1;
  satz = std::move(s);
  return 0;
}

int EdbsNummernPruefung::Pruefen(const std::string& satz, const std::string& pnr,
                                 std::string* fehler) {
  const std::string nummer = EdbsSatzPunktnummer(satz);
  const std::string punkt = BibTrimAlles(Wert(pnr));
  const auto [eintrag, neu] = nummern_.try_emplace(nummer, punkt);
  if (neu || eintrag->second == punkt) return 0;
  if (fehler)
    *fehler = "Die Punkte " + eintrag->second + " und " + punkt +
              " erhielten in der EDBS-Datei dieselbe Punktnummer " + nummer + ".";
  return -1;
}

bool UtilEdbsZweiterSatz(std::string_view satz) {
  for (std::size_t p = satz.find("EDBS", 1); p != std::string_view::npos;
       p = satz.find("EDBS", p + 1)) {
    if (p + 12 > satz.size()) return false;
    bool ziffern = true;
    for (std::size_t i = p + 4; i < p + 12 && ziffern; ++i)
      ziffern = satz[i] >= '0' && satz[i] <= '9';
    if (ziffern) return true;
  }
  return false;
}

bool UtilEdbsSatzanfangAbgeschnitten(std::string_view satz) {
  if (DialektTrim(satz).empty() || satz.size() >= 26) return false;
  const std::string anfang = Gross(satz.substr(0, std::min<std::size_t>(satz.size(), 4)));
  return std::string_view("EDBS").substr(0, anfang.size()) == anfang;
}
