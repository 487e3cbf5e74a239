#include "instruments/GSImodul.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "store/Bibliotheksmodul.h"
#include "store/Textdatei.h"

namespace {

// A line as the file holds it: one byte per character (Windows-1252), so
// that columns count the file's characters. The program holds the lines of
// a file as UTF-8 (an "Ä" is two bytes there); a line of bytes that are no
// UTF-8 (as the instrument window receives them) is taken byte by byte.
// Texts taken from the line go back to the caller's form.
struct Zeichenzeile {
  std::string z;
  bool utf8 = false;
  std::string Text(std::string_view teil) const {
    return utf8 ? Utf8AusCp1252(teil) : std::string(teil);
  }
};

Zeichenzeile Zeichen(std::string_view zeile) {
  for (unsigned char c : zeile) {
    if (c < 0x80) continue;
    if (TextIstUtf8(zeile)) return {Cp1252AusUtf8(zeile), true};
    break;
  }
  return {std::string(zeile), false};
}

// The number of characters of a line (see Zeichenzeile).
size_t Zeichenzahl(std::string_view zeile) {
  for (unsigned char c : zeile)
    if (c >= 0x80) return Zeichen(zeile).z.size();
  return zeile.size();
}

// The line kind of a line of one byte per character (GsiZeilentyp8/16).
int Typ(std::string_view z, bool gsi16) {
  if (z.size() < (gsi16 ? 23u : 15u)) return -1;
  if (z.substr(0, 2) == "11") return 0;
  if (z.substr(0, 2) == "41") return 1;
  return -2;
}

// Characters p .. p+n-1 (1-based) of a text; shorter at the end of the text.
std::string_view Teil(std::string_view s, size_t p, size_t n) {
  if (p < 1 || p > s.size()) return {};
  return s.substr(p - 1, n);
}

double ZahlAusText(std::string_view s) {
  std::string t(s);
  return BibWertAusText(t);
}

// A text that stands for a number: only number characters and at least one
// digit ("...." is no number).
bool IstZahl(std::string_view s) {
  if (!BibIstZahltext(std::string(s))) return false;
  for (char c : s)
    if (c >= '0' && c <= '9') return true;
  return false;
}

// A data field or text that holds a whole number: blanks, an optional
// sign, blanks, digits and blanks ("+00001234"). Any other text ("12-3",
// "5.10", "1,5", "12 34", "BAUM") is a point number or code of its own.
bool IstGanzzahl(std::string_view s) {
  size_t i = 0;
  auto blanks = [&] {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  };
  blanks();
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  blanks();
  const size_t anfang = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  const bool ziffern = i > anfang;
  blanks();
  return ziffern && i == s.size();
}

// The text of a GSI-8 data field (sign and 8 characters) that holds no
// whole number: the characters after the sign without their filling zeros,
// a fraction with the zero before its point ("+00000.50" -> "0.50"), and
// the minus kept in front ("-00001.50" -> "-1.50", "-0000012A" -> "-12A").
std::string Datentext8(std::string_view feld) {
  std::string t = GsiFuehrendeNullenWeg8(feld.substr(feld.empty() ? 0 : 1));
  if (!t.empty() && (t[0] == '.' || t[0] == ',')) t.insert(0, 1, '0');
  if (!feld.empty() && feld[0] == '-') t.insert(0, 1, '-');
  return t;
}

std::string LinksAuffuellen(std::string_view s, size_t breite, char zeichen) {
  std::string r;
  if (s.size() < breite) r.assign(breite - s.size(), zeichen);
  r.append(s);
  return r;
}

// Decimal text of a whole or fractional number, without exponent.
std::string DezimalText(double v) {
  if (std::isfinite(v) && v == std::floor(v)) {
    // Whole numbers of up to 15 digits are exact as integers: no printf.
    if (std::fabs(v) < 1e15 && !(v == 0 && std::signbit(v))) {
      char kurz[24];
      auto [ende, fehler] = std::to_chars(kurz, kurz + sizeof kurz, static_cast<long long>(v));
      if (fehler == std::errc()) return std::string(kurz, ende);
    }
    char puffer[400];  // room for the digits of the largest double
    std::snprintf(puffer, sizeof puffer, "%.0f", v);
    return puffer;
  }
  return BibTextAusWert(Wert(v));
}

double WinkelWert(char einheit, double zahl) {
  if (einheit == '2') return zahl / 100000.0;
  if (einheit == '3') return zahl / 100000.0 / 0.9;
  return 0.0;
}

bool LaengeBekannt(char einheit) { return einheit == '0' || einheit == '6' || einheit == '8'; }

double LaengeWert(char einheit, double zahl) {
  if (einheit == '0') return zahl / 1000.0;
  if (einheit == '6') return zahl / 10000.0;
  if (einheit == '8') return zahl / 100000.0;
  return 0.0;
}

// Triple of a word index of the measurement block; -1 when it is not read.
int TripelVon(std::string_view idx, bool gsi16) {
  if (idx == "21") return GsiMessblock::kHz;
  if (idx == "25") return gsi16 ? -1 : GsiMessblock::kHz;
  if (idx == "22") return GsiMessblock::kV;
  if (idx == "31") return GsiMessblock::kSchraeg;
  if (idx == "32") return GsiMessblock::kHorizontal;
  if (idx == "33") return GsiMessblock::kHoehendiff;
  if (idx == "51") return GsiMessblock::kPpm;
  if (idx == "71") return GsiMessblock::kCode;
  if (idx == "81") return GsiMessblock::kRechts;
  if (idx == "82") return GsiMessblock::kHoch;
  if (idx == "83") return GsiMessblock::kHoehe;
  if (gsi16) return -1;
  if (idx == "84") return GsiMessblock::kStRechts;
  if (idx == "85") return GsiMessblock::kStHoch;
  if (idx == "86") return GsiMessblock::kStHoehe;
  if (idx == "87") return GsiMessblock::kReflektor;
  if (idx == "88") return GsiMessblock::kInstrument;
  return -1;
}

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// A data field of sign and digits only ("+00012345").
bool ZahlDaten(std::string_view daten) {
  if (daten.size() < 2 || (daten[0] != '+' && daten[0] != '-')) return false;
  for (char c : daten.substr(1))
    if (!Ziffer(c)) return false;
  return true;
}

// Whether the data of a measurement-line word are read as a number: an
// angle with unit 2 or 3, a length with unit 0, 6 or 8. Those must be
// sign and digits (or the "not measured" mark): a foreign character would
// end the number early.
bool ZahlWort(int tripel, char einheit) {
  switch (tripel) {
    case GsiMessblock::kHz:
    case GsiMessblock::kV:
      return einheit == '2' || einheit == '3';
    case GsiMessblock::kSchraeg:
    case GsiMessblock::kHorizontal:
    case GsiMessblock::kHoehendiff:
    case GsiMessblock::kRechts:
    case GsiMessblock::kHoch:
    case GsiMessblock::kHoehe:
    case GsiMessblock::kStRechts:
    case GsiMessblock::kStHoch:
    case GsiMessblock::kStHoehe:
    case GsiMessblock::kReflektor:
    case GsiMessblock::kInstrument:
      return LaengeBekannt(einheit);
    default:  // the point number, word 51, the code, words not read
      return false;
  }
}

// The line without the blanks, tabs and line ends after its last word.
std::string_view OhneEnde(std::string_view z) {
  while (!z.empty() &&
         (z.back() == ' ' || z.back() == '\t' || z.back() == '\r' || z.back() == '\n'))
    z.remove_suffix(1);
  return z;
}

// The word a line of line kind 0 or 1 (without "*", one byte per
// character) ends inside, or empty.
std::string_view LetztesWortUnvollstaendig(std::string_view z, bool gsi16) {
  z = OhneEnde(z);
  const size_t abstand = gsi16 ? 24 : 16;
  const size_t rest = z.size() % abstand;
  // A whole last word fills its word but for the blank.
  if (rest == 0 || rest == abstand - 1) return {};
  return z.substr(z.size() - rest);
}

// The whole-line rule for a measurement line or code block (line kind 0 or
// 1, without "*", one byte per character): empty when the line is a row of
// whole words, else why not. `zz` gives texts back in the caller's form.
std::string WortfolgeFehler(std::string_view z, bool gsi16, const Zeichenzeile& zz) {
  const std::string_view kurz = LetztesWortUnvollstaendig(z, gsi16);
  if (!kurz.empty()) return GsiUnvollstaendigGrund(zz.Text(kurz));
  z = OhneEnde(z);
  const bool codeblock = z.substr(0, 2) == "41";
  const size_t abstand = gsi16 ? 24 : 16, laenge = abstand - 1;
  for (size_t anfang = 0, k = 1; anfang < z.size(); anfang += abstand, ++k) {
    const std::string_view wort = z.substr(anfang, laenge);
    const std::string text = "\"" + zz.Text(wort) + "\"";
    if (anfang + laenge < z.size() && z[anfang + laenge] != ' ')
      return "Nach dem Wort " + text + " steht \"" + zz.Text(z.substr(anfang + laenge, 1)) +
             "\" statt des Leerzeichens.";
    const std::string_view idx = wort.substr(0, 2);
    if (!Ziffer(idx[0]) || !Ziffer(idx[1])) return "Unbekanntes Wort " + text + ".";
    if (k > 1 && (idx == "11" || idx == "41"))
      return "Wort " + text + " mitten in der Zeile: zwei Zeilen stehen ohne Zeilenende in einer.";
    const std::string_view daten = wort.substr(6);
    const bool zahl = codeblock ? k == 1 : ZahlWort(TripelVon(idx, gsi16), wort[5]);
    if (zahl && !ZahlDaten(daten) && (codeblock || !GsiNichtGemessen(daten)))
      return "Fremdes Zeichen im Wort " + text + ".";
  }
  return {};
}

int MesszeileLesen(GsiMessblock& b, bool gsi16) {
  for (auto& t : b.t) t.vorhanden = t.nichtGemessen = false;
  const int bis = gsi16 ? GsiMessblock::kHoehe : GsiMessblock::kStHoehe;
  for (int i = GsiMessblock::kRechts; i <= bis; ++i) b.t[i].wert = Wert(0.0);

  const Zeichenzeile zz = Zeichen(b.zeile);
  const std::string_view z = zz.z;
  if (Typ(z, gsi16) != 0 || !WortfolgeFehler(z, gsi16, zz).empty()) return -1;
  const size_t wortlaenge = gsi16 ? 23 : 15;
  const size_t abstand = gsi16 ? 24 : 16;
  const size_t datenlaenge = wortlaenge - 6;
  const int letztesWort = gsi16 ? 9 : 11;

  b.blocknummer = Wert(zz.Text(Teil(z, 3, 4)));
  if (gsi16) {
    b.punktnummer = Wert(zz.Text(GsiFuehrendeNullenWeg16(Teil(z, 7, datenlaenge))));
  } else {
    std::string feld(Teil(z, 7, 9));
    if (IstGanzzahl(feld))
      b.punktnummer = Wert(BibWertAusText(feld));
    else
      b.punktnummer = Wert(zz.Text(Datentext8(feld)));
  }

  for (int k = 2; k <= letztesWort; ++k) {
    if (z.size() < abstand * k - 1) break;
    std::string_view wort = z.substr(abstand * (k - 1), wortlaenge);
    std::string_view idx = wort.substr(0, 2);
    std::string_view info = wort.substr(2, 4);
    std::string_view daten = wort.substr(6, datenlaenge);
    char einheit = info[3];
    int n = TripelVon(idx, gsi16);
    if (n < 0) continue;
    GsiTripel& t = b.t[n];
    if (n != GsiMessblock::kPpm && GsiNichtGemessen(daten)) {
      if (!t.vorhanden) t.nichtGemessen = true;
      continue;
    }
    t.vorhanden = true;
    t.nichtGemessen = false;
    t.info = zz.Text(info);
    switch (n) {
      case GsiMessblock::kHz:
      case GsiMessblock::kV:
        t.wert = Wert(WinkelWert(einheit, GsiZahl(daten)));
        break;
      case GsiMessblock::kPpm:
        t.wert = Wert(zz.Text(daten));
        break;
      case GsiMessblock::kCode:
        if (gsi16)
          t.wert = Wert(zz.Text(GsiFuehrendeNullenWeg16(daten)));
        else if (IstGanzzahl(daten))
          t.wert = Wert(BibTextAusWert(Wert(ZahlAusText(daten))));
        else
          t.wert = Wert(zz.Text(Datentext8(daten)));
        break;
      case GsiMessblock::kReflektor:
      case GsiMessblock::kInstrument:
        if (LaengeBekannt(einheit))
          t.wert = Wert(LaengeWert(einheit, GsiZahl(daten)));
        else
          t.wert = Wert(zz.Text(daten));
        break;
      default:
        t.wert = Wert(LaengeWert(einheit, GsiZahl(daten)));
        break;
    }
  }
  return 0;
}

int Woerter(std::string_view zeile, bool gsi16, std::string& blocknummer,
            std::array<double, 9>& werte, int& anzahl, std::array<Wert, 9>* mitText) {
  const Zeichenzeile zz = Zeichen(zeile);
  const std::string_view z = zz.z;
  if (Typ(z, gsi16) != 1 || !WortfolgeFehler(z, gsi16, zz).empty()) {
    anzahl = 0;
    return -1;
  }
  const size_t abstand = gsi16 ? 24 : 16;
  const size_t datenlaenge = gsi16 ? 17 : 9;
  blocknummer = zz.Text(Teil(z, 3, 4));
  int n = 0;
  for (int i = 1; i <= 9; ++i) {
    if (z.size() < abstand * i - 1) break;
    const std::string_view daten = z.substr(abstand * (i - 1) + 6, datenlaenge);
    werte[i - 1] = GsiZahl(daten);
    if (mitText) {
      (*mitText)[i - 1] = !GsiCodewertText(daten) ? Wert(werte[i - 1])
                          : gsi16                 ? Wert(zz.Text(GsiFuehrendeNullenWeg16(daten)))
                                                  : Wert(zz.Text(Datentext8(daten)));
    }
    ++n;
  }
  anzahl = n;
  return 0;
}

void FehlerSetzen(std::string* fehler, const std::string& text) {
  if (fehler) *fehler = text;
}

// Whether a line holds the head of a GSI word anywhere: two digits, four
// info characters of digits and ".", a sign ("81..10+", "110001-").
bool HatGsiWort(std::string_view z) {
  auto info = [](char c) { return Ziffer(c) || c == '.'; };
  for (size_t i = 0; i + 7 <= z.size(); ++i) {
    if (!Ziffer(z[i]) || !Ziffer(z[i + 1]) || (z[i + 6] != '+' && z[i + 6] != '-')) continue;
    if (info(z[i + 2]) && info(z[i + 3]) && info(z[i + 4]) && info(z[i + 5])) return true;
  }
  return false;
}

// Whether a line shorter than a word begins as a measurement line or code
// block begins: "1", "4", or "11" / "41" and anything.
bool BlockAnfang(std::string_view z) {
  if (z.empty() || (z[0] != '1' && z[0] != '4')) return false;
  return z.size() == 1 || z[1] == '1';
}

}  // namespace

bool GsiCodewertText(std::string_view feld) {
  if (IstGanzzahl(feld) || GsiNichtGemessen(feld)) return false;
  // A negative value is a measurement: a point number has no sign.
  if (!feld.empty() && feld[0] == '-' && BibIstDezimalzahl(feld)) return false;
  return feld.find_first_not_of(" \t+-.,0") != std::string_view::npos;
}

bool GsiNurAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

std::string GsiDateizeichen(std::string_view zeile) { return Zeichen(zeile).z; }

int GsiZeilentyp8(std::string_view zeile) {
  return Zeichenzahl(zeile) < 15 ? -1 : Typ(zeile, false);
}

int GsiZeilentyp16(std::string_view zeile) {
  return Zeichenzahl(zeile) < 23 ? -1 : Typ(zeile, true);
}

std::string GsiUnvollstaendigesWort(std::string_view zeile, bool gsi16) {
  const Zeichenzeile zz = Zeichen(zeile);
  const int typ = Typ(zz.z, gsi16);
  if (typ != 0 && typ != 1) return {};
  return zz.Text(LetztesWortUnvollstaendig(zz.z, gsi16));
}

std::string GsiUnvollstaendigGrund(std::string_view wort) {
  return "Unvollständiges Wort \"" + std::string(wort) + "\": die Zeile endet mitten im Wort.";
}

std::string GsiZeileFehler(std::string_view zeile) {
  const Zeichenzeile zz = Zeichen(zeile);
  std::string_view z = OhneEnde(zz.z);
  if (z.empty()) return {};
  // A GSI-16 line broken off after its "*".
  if (z == "*") return "Meßzeile: " + GsiUnvollstaendigGrund("*");
  const bool gsi16 = z.size() > 1 && z[0] == '*';
  if (gsi16) z.remove_prefix(1);
  const int typ = Typ(z, gsi16);
  if (typ == 0 || typ == 1) {
    const std::string grund = WortfolgeFehler(z, gsi16, zz);
    if (grund.empty()) return {};
    if (typ == 1) return "Codeblock: " + grund;
    // The point number of the first word.
    GsiMessblock b;
    b.zeile = zz.Text(z.substr(0, gsi16 ? 23 : 15));
    if (MesszeileLesen(b, gsi16) != 0) return "Meßzeile: " + grund;
    return "Punkt " + BibTextAusWert(b.punktnummer) + ": " + grund;
  }
  // Shorter than a word: a line broken off inside its first word.
  if (typ == -1 && BlockAnfang(z))
    return (z[0] == '4' ? "Codeblock: " : "Meßzeile: ") + GsiUnvollstaendigGrund(zz.Text(z));
  // GSI words that do not begin the line with word 11 or 41: a line whose
  // beginning was damaged, or the rest of a line broken in two.
  if (HatGsiWort(z))
    return "Zeile mit GSI-Wörtern, die nicht mit dem Wort 11 oder 41 beginnt: \"" +
           zz.Text(z.substr(0, 40)) + "\".";
  return {};
}

double GsiZahl(std::string_view s) {
  size_t i = 0;
  auto blanks = [&] {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  };
  blanks();
  bool negativ = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negativ = s[i] == '-';
    ++i;
  }
  double ganz = 0.0, bruch = 0.0, teiler = 1.0;
  bool punkt = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c == ' ' || c == '\t') continue;
    if (c >= '0' && c <= '9') {
      if (punkt) {
        teiler *= 10.0;
        bruch += (c - '0') / teiler;
      } else {
        ganz = ganz * 10.0 + (c - '0');
      }
    } else if (c == '.' && !punkt) {
      punkt = true;
    } else {
      break;
    }
  }
  double v = ganz + bruch;
  return negativ ? -v : v;
}

bool GsiNichtGemessen(std::string_view daten) {
  if (daten.empty() || (daten[0] != '+' && daten[0] != '-')) return false;
  size_t i = 1;
  while (i < daten.size() && daten[i] >= '0' && daten[i] <= '9') ++i;
  if (i == daten.size()) return false;  // a number, no mark
  for (; i < daten.size(); ++i)
    if (daten[i] != '-') return false;
  return true;
}

int GsiMesszeileLesen8(GsiMessblock& b) { return MesszeileLesen(b, false); }
int GsiMesszeileLesen16(GsiMessblock& b) { return MesszeileLesen(b, true); }

int GsiWoerter8(std::string_view zeile, std::string& blocknummer, std::array<double, 9>& werte,
                int& anzahl, std::array<Wert, 9>* mitText) {
  return Woerter(zeile, false, blocknummer, werte, anzahl, mitText);
}

int GsiWoerter16(std::string_view zeile, std::string& blocknummer, std::array<double, 9>& werte,
                 int& anzahl, std::array<Wert, 9>* mitText) {
  return Woerter(zeile, true, blocknummer, werte, anzahl, mitText);
}

int GsiNivZeileLesen(std::string_view zeile, std::string& blocknummer, Wert& punktnummer,
                     GsiTripel& w32, GsiTripel& w33, GsiTripel& w83) {
  GsiMessblock b;
  b.zeile = std::string(zeile);
  b.t[GsiMessblock::kHorizontal] = w32;
  b.t[GsiMessblock::kHoehendiff] = w33;
  b.t[GsiMessblock::kHoehe] = w83;
  int r = GsiMesszeileLesen8(b);
  w32 = b.t[GsiMessblock::kHorizontal];
  w33 = b.t[GsiMessblock::kHoehendiff];
  w83 = b.t[GsiMessblock::kHoehe];
  if (r < 0) return -1;
  blocknummer = b.blocknummer.text();
  punktnummer = b.punktnummer;
  return 0;
}

std::string GsiFuehrendeNullenWeg8(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == '0') ++i;
  return std::string(text.substr(i));
}

std::string GsiFuehrendeNullenWeg16(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == '0' || text[i] == '+')) ++i;
  if (i == text.size()) return "0";
  return std::string(text.substr(i));
}

std::string GsiInfoFeld(const Wert& wert) {
  double v;
  if (wert.istZahl()) {
    v = wert.zahl();
  } else if (wert.istText() && IstZahl(wert.text())) {
    v = ZahlAusText(wert.text());
  } else {
    return "....";
  }
  std::string d = DezimalText(std::fabs(v));
  if (d.size() > 4) return "....";
  return LinksAuffuellen(d, 4, '0');
}

std::string GsiWert8(const Wert& wert, bool* passt) {
  if (passt) *passt = true;
  if (wert.istLeer() || wert.istNull() || (wert.istText() && wert.text().empty()))
    return ".........";
  bool zahl = wert.istZahl() || IstGanzzahl(wert.text());
  if (zahl) {
    double v = wert.istZahl() ? wert.zahl() : ZahlAusText(wert.text());
    if (!std::isfinite(v)) {
      if (passt) *passt = false;
      return ".........";
    }
    std::string d = DezimalText(std::fabs(v));
    if (d.size() > 8) {
      if (passt) *passt = false;
      d = d.substr(d.size() - 8);
    }
    return (v < 0 ? "-" : "+") + LinksAuffuellen(d, 8, '0');
  }
  std::string t = wert.text();
  // A minus in front ("-1.50", "-12A") is the field's sign, where the
  // readers take it back from.
  const bool minus = t.size() > 1 && t[0] == '-';
  if (minus) t.erase(0, 1);
  if (!GsiNurAscii(t) && passt) *passt = false;  // a file byte per character
  if (t.size() > 8) {
    if (passt) *passt = false;
    t = t.substr(t.size() - 8);
  }
  return (minus ? "-" : "+") + LinksAuffuellen(t, 8, '0');
}

double GsiWertRunden(const Wert& wert) {
  if (wert.istText()) return ZahlAusText(wert.text());
  return std::floor(wert.zahl() + 0.5);
}

std::string GsiWert16(double wert, bool* passt) {
  if (passt) *passt = true;
  double r = std::floor(wert + 0.5);
  if (!std::isfinite(r)) {
    if (passt) *passt = false;
    return "+0000000000000000";
  }
  std::string d = DezimalText(std::fabs(r));
  if (d.size() > 16) {
    if (passt) *passt = false;
    d = d.substr(d.size() - 16);
  }
  return (r < 0 ? "-" : "+") + LinksAuffuellen(d, 16, '0');
}

std::string GsiWortSchreiben8(bool vorhanden, std::string_view index, std::string_view info,
                              const Wert& wert, bool* passt) {
  if (passt) *passt = true;
  if (!vorhanden) return "";
  char einheit = info.size() >= 4 ? info[3] : '\0';
  Wert daten;  // empty: nine dots
  auto skaliert = [&](double faktor) {
    if (wert.istText()) return Wert(GsiWertRunden(Wert(ZahlAusText(wert.text()) * faktor)));
    return Wert(GsiWertRunden(Wert(wert.zahl() * faktor)));
  };
  switch (einheit) {
    case '.':
      daten = Wert(GsiWertRunden(wert));
      break;
    case '0':
      daten = skaliert(1000.0);
      break;
    case '2':
    case '8':
      daten = skaliert(100000.0);
      break;
    case '3':
      daten = skaliert(0.9 * 100000.0);
      break;
    case '6':
      daten = skaliert(10000.0);
      break;
    default:
      break;
  }
  std::string r(index);
  r += info;
  r += GsiWert8(daten, passt);
  r += ' ';
  return r;
}

int GsiMesszeileSchreiben(GsiMessblock& b, std::string* fehler) {
  bool passt = true;
  std::string z = "11" + GsiInfoFeld(b.blocknummer) + GsiWert8(b.punktnummer, &passt) + " ";
  if (!passt) {
    b.zeile.clear();
    FehlerSetzen(fehler,
                 "Die Punktnummer " + BibTextAusWert(b.punktnummer) +
                     " passt nicht in das GSI-8-Wort (höchstens 8 Stellen, keine Umlaute).");
    return -1;
  }
  struct Wort {
    int tripel;
    const char* index;
  };
  static const Wort kFolge[] = {
      {GsiMessblock::kHz, "21"},         {GsiMessblock::kV, "22"},
      {GsiMessblock::kSchraeg, "31"},    {GsiMessblock::kHorizontal, "32"},
      {GsiMessblock::kHoehendiff, "33"}, {GsiMessblock::kPpm, "51"},
      {GsiMessblock::kRechts, "81"},     {GsiMessblock::kHoch, "82"},
      {GsiMessblock::kHoehe, "83"},      {GsiMessblock::kStRechts, "84"},
      {GsiMessblock::kStHoch, "85"},     {GsiMessblock::kStHoehe, "86"},
      {GsiMessblock::kInstrument, "88"}, {GsiMessblock::kReflektor, "87"},
      {GsiMessblock::kCode, "71"}};
  for (const Wort& w : kFolge) {
    const GsiTripel& t = b.t[w.tripel];
    if (!t.vorhanden) continue;
    if (w.tripel == GsiMessblock::kPpm) {
      z += "51" + t.info + BibTextAusWert(t.wert) + " ";
      continue;
    }
    std::string info = w.tripel == GsiMessblock::kCode ? std::string("....") : t.info;
    if (w.tripel == GsiMessblock::kCode && t.wert.istText() && !t.wert.text().empty() &&
        !IstGanzzahl(t.wert.text()))
      z += std::string("71....") + GsiWert8(t.wert, &passt) + " ";  // a code text as it is
    else
      z += GsiWortSchreiben8(true, w.index, info, t.wert, &passt);
    if (!passt) {
      b.zeile.clear();
      FehlerSetzen(fehler, std::string("Der Wert des Wortes ") + w.index + " (" +
                               BibTextAusWert(t.wert) +
                               ") hat mehr als 8 Stellen und passt nicht in das GSI-8-Wort.");
      return -1;
    }
  }
  b.zeile = z;
  return 0;
}

int GsiZeileSchreiben(std::string& zeile, const Wert& blocknummer, const std::vector<Wert>& werte,
                      int anzahl, std::string* fehler) {
  zeile.clear();
  if (anzahl > 17 || anzahl > static_cast<int>(werte.size())) {
    FehlerSetzen(fehler, "Ein GSI-Codeblock hat höchstens 17 Wörter.");
    return -1;
  }
  std::string z;
  for (int i = 0; i < anzahl; ++i) {
    bool passt = true;
    if (i == 0) {
      z += "41" + GsiInfoFeld(blocknummer) + GsiWert8(werte[0], &passt) + " ";
    } else {
      // Words 42 to 57: the count is at most 17, so always two digits.
      z += std::to_string(41 + i) + "...." + GsiWert8(werte[i], &passt) + " ";
    }
    if (!passt) {
      FehlerSetzen(fehler, "Der Wert " + BibTextAusWert(werte[i]) +
                               " hat mehr als 8 Stellen und passt nicht in den GSI-Codeblock.");
      return -1;
    }
  }
  zeile = z;
  return 0;
}

int GsiKoordinatenzeile16(long blocknummer, const std::string& punktnummer, double rechts,
                          double hoch, double hoehe, const std::string& code, std::string& zeile,
                          std::string* fehler) {
  zeile.clear();
  if (punktnummer.size() > 16 || !GsiNurAscii(punktnummer)) {
    FehlerSetzen(fehler, "Die Punktnummer " + punktnummer +
                             " passt nicht in das GSI-16-Wort (höchstens 16 Zeichen, keine "
                             "Umlaute).");
    return -1;
  }
  if (code.size() > 16 || !GsiNurAscii(code)) {
    FehlerSetzen(fehler, "Der Code " + code + " des Punktes " + punktnummer +
                             " passt nicht in das GSI-16-Wort (höchstens 16 Zeichen, keine "
                             "Umlaute).");
    return -1;
  }
  struct Feld {
    const char* kopf;
    double wert;
    const char* name;
  };
  const Feld felder[] = {
      {" 81...0", rechts, "Rechtswert"}, {" 82...0", hoch, "Hochwert"}, {" 83...0", hoehe, "Höhe"}};
  std::string z = "*11" + GsiInfoFeld(Wert(static_cast<double>(blocknummer))) + "+" +
                  LinksAuffuellen(punktnummer, 16, '0');
  for (const Feld& f : felder) {
    bool passt = true;
    z += f.kopf;
    z += GsiWert16(f.wert * 1000.0, &passt);
    if (!passt || !std::isfinite(f.wert)) {
      FehlerSetzen(fehler, std::string("Der ") + f.name + " des Punktes " + punktnummer +
                               " passt nicht in das GSI-16-Wort (16 Stellen).");
      return -1;
    }
  }
  z += " 71....+" + LinksAuffuellen(code, 16, '0');
  zeile = z;
  return 0;
}
