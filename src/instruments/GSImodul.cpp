#include "instruments/GSImodul.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <system_error>

#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"

namespace {

// A line as the file holds it: one byte per character (Windows-1252), so
// that columns count the file's characters. The program holds the lines of
// a file as UTF-8 (an "Ä" is two bytes there); a line of bytes that are no
// UTF-8 (as the instrument window receives them) is taken byte by byte.
// Texts taken from the line go back to the caller's form. A line of ASCII
// characters alone is looked at where it stands, not copied.
struct Zeichenzeile {
  explicit Zeichenzeile(std::string_view zeile) : z(zeile) {
    for (unsigned char c : zeile) {
      if (c < 0x80) continue;
      if (TextIstUtf8(zeile)) {
        puffer = Cp1252AusUtf8(zeile);
        z = puffer;
        utf8 = true;
      }
      break;
    }
  }
  Zeichenzeile(const Zeichenzeile&) = delete;
  Zeichenzeile& operator=(const Zeichenzeile&) = delete;
  std::string Text(std::string_view teil) const {
    return utf8 ? Utf8AusCp1252(teil) : std::string(teil);
  }
  std::string puffer;  // the line converted, when it held UTF-8
  std::string_view z;  // the line, one byte per character
  bool utf8 = false;
};

// The number of characters of a line (see Zeichenzeile).
size_t Zeichenzahl(std::string_view zeile) {
  for (unsigned char c : zeile)
    if (c >= 0x80) return Zeichenzeile(zeile).z.size();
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

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// A value a writer cannot write: the field then holds nine dots and the
// writer refuses the line.
constexpr double kKeineZahl = std::numeric_limits<double>::quiet_NaN();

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
  while (i < s.size() && Ziffer(s[i])) ++i;
  const bool ziffern = i > anfang;
  blanks();
  return ziffern && i == s.size();
}

// The value of a text that IstGanzzahl takes.
double Ganzzahlwert(std::string_view s) {
  double v = 0.0;
  bool negativ = false;
  for (char c : s) {
    if (c == '-') negativ = true;
    if (Ziffer(c)) v = v * 10.0 + (c - '0');
  }
  return negativ ? -v : v;
}

// The characters of a data field after its sign without the blanks that
// fill it on the left ("+   00A17" -> "00A17").
std::string_view NachVorzeichen(std::string_view feld) {
  std::string_view t = feld.substr(feld.empty() ? 0 : 1);
  while (!t.empty() && t[0] == ' ') t.remove_prefix(1);
  return t;
}

// The text of a GSI-8 data field (sign and 8 characters) that holds no
// whole number: the characters after the sign without the blanks and zeros
// that fill it, a fraction with the zero before its point ("+00000.50" ->
// "0.50"), and the minus kept in front ("-00001.50" -> "-1.50", "-0000012A"
// -> "-12A").
std::string Datentext8(std::string_view feld) {
  std::string t = GsiFuehrendeNullenWeg8(NachVorzeichen(feld));
  if (!t.empty() && (t[0] == '.' || t[0] == ',')) t.insert(0, 1, '0');
  if (!feld.empty() && feld[0] == '-') t.insert(0, 1, '-');
  return t;
}

// The same for a GSI-16 data field: without the leading "+", blanks and
// "0" characters ("0" when nothing remains), the minus kept in front.
std::string Datentext16(std::string_view feld) {
  std::string t = GsiFuehrendeNullenWeg16(NachVorzeichen(feld));
  if (!feld.empty() && feld[0] == '-') t.insert(0, 1, '-');
  return t;
}

// Why a data field that may hold a text (a point number, a code) cannot
// be read as it stands, or empty: a blank or tab that is no filling (a tab
// anywhere, a blank at its end: "+0000100 " from 1001, which would read as
// 100; a blank after the zeros that fill it: "+0000 001", which would read
// as 1), or a sign after the filling that no writer puts there and that
// would be written back as another number ("+     -00" or "+0000-123"
// from 100 or 10123): GSI-8 writes the sign of a number or text in front
// of the field, so any sign after its filling; GSI-16 writes a text as it
// is after "+" and zeros ("+00000000000000-7" is the code -7), so a minus
// before zeros only ("+0000000000000-00"). The "not measured" mark
// ("+000-----") is none of them. Blanks before the filling zeros fill the
// field ("+ 0000100", "+     100"); a blank or dash between the
// characters of a text ("12 34", "BAUM EICHE", "12-3") is part of it.
std::string Fuellfehler(std::string_view daten, bool gsi16) {
  const char* leer = "Leer- oder Tabulatorzeichen im Datenfeld des Wortes ";
  if (daten.find('\t') != std::string_view::npos) return leer;
  if (!daten.empty() && daten.back() == ' ') return leer;
  std::string_view t = NachVorzeichen(daten);
  while (!t.empty() && t[0] == '0') t.remove_prefix(1);
  if (t.empty()) return {};
  if (t[0] == ' ') return leer;
  if ((t[0] != '+' && t[0] != '-') || GsiNichtGemessen(daten)) return {};
  const bool nurNullen = t.find_first_not_of('0', 1) == std::string_view::npos;
  if (!gsi16 || (t[0] == '-' && nurNullen))
    return "Vorzeichen nach den füllenden Nullen im Wort ";
  return {};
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

// What a word of a measurement line is read as.
enum class Wortart {
  Keine,   // an index the readers do not use: passed over
  Text,    // word 51 (raw text), word 71 (the code)
  Winkel,  // 21, 22, 25: units 2 and 3
  Laenge,  // 31, 32, 33, 81 to 88: units 0, 6 and 8
};

struct Wortbedeutung {
  int tripel = -1;
  Wortart art = Wortart::Keine;
};

// The words of a measurement line after its first word, by index.
const std::array<Wortbedeutung, 100>& Wortbedeutungen() {
  static const std::array<Wortbedeutung, 100> tafel = [] {
    std::array<Wortbedeutung, 100> t;
    t.fill(Wortbedeutung{});
    t[21] = {GsiMessblock::kHz, Wortart::Winkel};
    t[25] = {GsiMessblock::kHz, Wortart::Winkel};
    t[22] = {GsiMessblock::kV, Wortart::Winkel};
    t[31] = {GsiMessblock::kSchraeg, Wortart::Laenge};
    t[32] = {GsiMessblock::kHorizontal, Wortart::Laenge};
    t[33] = {GsiMessblock::kHoehendiff, Wortart::Laenge};
    t[51] = {GsiMessblock::kPpm, Wortart::Text};
    t[71] = {GsiMessblock::kCode, Wortart::Text};
    t[81] = {GsiMessblock::kRechts, Wortart::Laenge};
    t[82] = {GsiMessblock::kHoch, Wortart::Laenge};
    t[83] = {GsiMessblock::kHoehe, Wortart::Laenge};
    t[84] = {GsiMessblock::kStRechts, Wortart::Laenge};
    t[85] = {GsiMessblock::kStHoch, Wortart::Laenge};
    t[86] = {GsiMessblock::kStHoehe, Wortart::Laenge};
    t[87] = {GsiMessblock::kReflektor, Wortart::Laenge};
    t[88] = {GsiMessblock::kInstrument, Wortart::Laenge};
    return t;
  }();
  return tafel;
}

// The meaning of a word index of two digits.
const Wortbedeutung& Bedeutung(std::string_view idx) {
  return Wortbedeutungen()[static_cast<size_t>((idx[0] - '0') * 10 + (idx[1] - '0'))];
}

// Whether the readers convert the unit (the word's info character 4) of a
// word of this kind: angles in 400 gon ("2") or 360 degrees decimal ("3"),
// lengths in metres to 1 mm ("0"), 0.1 mm ("6") or 0.01 mm ("8").
bool EinheitBekannt(Wortart art, char einheit) {
  switch (art) {
    case Wortart::Winkel:
      return einheit == '2' || einheit == '3';
    case Wortart::Laenge:
      return einheit == '0' || einheit == '6' || einheit == '8';
    default:
      return true;
  }
}

// Why a word's unit is not read, naming the word and its unit.
std::string EinheitGrund(Wortart art, const std::string& wort, const std::string& einheit) {
  if (art == Wortart::Winkel)
    return "Wort " + wort + ": Winkel in der Einheit \"" + einheit +
           "\" liest das Programm nicht (nur 2 = gon und 3 = Grad dezimal).";
  return "Wort " + wort + ": Strecken, Koordinaten und Höhen in der Einheit \"" + einheit +
         "\" liest das Programm nicht (nur 0 = Meter auf 1 mm, 6 = Meter auf 0,1 mm und 8 = "
         "Meter auf 0,01 mm).";
}

double WinkelWert(char einheit, double zahl) {
  if (einheit == '2') return zahl / 100000.0;
  return zahl / 100000.0 / 0.9;  // "3": degrees
}

double LaengeWert(char einheit, double zahl) {
  if (einheit == '0') return zahl / 1000.0;
  if (einheit == '6') return zahl / 10000.0;
  return zahl / 100000.0;  // "8"
}

// A data field of sign and digits only ("+00012345").
bool ZahlDaten(std::string_view daten) {
  if (daten.size() < 2 || (daten[0] != '+' && daten[0] != '-')) return false;
  for (char c : daten.substr(1))
    if (!Ziffer(c)) return false;
  return true;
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
// whole words of its layout, else why not. `zz` gives texts back in the
// caller's form. `unbekannt` (optional) becomes true when the reason is a
// word the layout does not have or a unit the readers do not convert.
std::string WortfolgeFehler(std::string_view z, bool gsi16, const Zeichenzeile& zz,
                            bool* unbekannt) {
  const std::string_view kurz = LetztesWortUnvollstaendig(z, gsi16);
  if (!kurz.empty()) return GsiUnvollstaendigGrund(zz.Text(kurz));
  z = OhneEnde(z);
  const bool codeblock = z.substr(0, 2) == "41";
  const size_t abstand = gsi16 ? 24 : 16, laenge = abstand - 1;
  auto text = [&](std::string_view wort) { return "\"" + zz.Text(wort) + "\""; };
  auto bedeutung = [&](std::string grund) {
    if (unbekannt) *unbekannt = true;
    return grund;
  };
  double code = 0.0;
  size_t k = 1;
  for (size_t anfang = 0; anfang < z.size(); anfang += abstand, ++k) {
    const std::string_view wort = z.substr(anfang, laenge);
    if (anfang + laenge < z.size() && z[anfang + laenge] != ' ')
      return "Nach dem Wort " + text(wort) + " steht \"" + zz.Text(z.substr(anfang + laenge, 1)) +
             "\" statt des Leerzeichens.";
    const std::string_view idx = wort.substr(0, 2);
    if (!Ziffer(idx[0]) || !Ziffer(idx[1])) return "Unbekanntes Wort " + text(wort) + ".";
    if (k > 1 && (idx == "11" || idx == "41"))
      return "Wort " + text(wort) +
             " mitten in der Zeile: zwei Zeilen stehen ohne Zeilenende in einer.";
    // What the word is read as: a number (sign and digits), with a unit
    // (info character 4) for a measured value.
    bool zahl = false;
    Wortart art = Wortart::Text;
    if (codeblock) {
      if (k > static_cast<size_t>(kGsiCodeWoerter))
        return bedeutung("Wort " + text(wort) + ": ein Codeblock hat höchstens " +
                         std::to_string(kGsiCodeWoerter) + " Wörter.");
      const size_t soll = 40 + k;
      if (static_cast<size_t>((idx[0] - '0') * 10 + (idx[1] - '0')) != soll)
        return bedeutung("Wort " + text(wort) + " an der Stelle des Wortes " +
                         std::to_string(soll) + " im Codeblock.");
      zahl = GsiCodewertIstZahl(code, static_cast<int>(k));
    } else if (k > 1) {
      // A word the readers do not use is passed over; it is held to the
      // layout of every word (index, info field, its blank) like a text.
      art = Bedeutung(idx).art;
      zahl = art == Wortart::Winkel || art == Wortart::Laenge;
    }
    // The info field: digits, "." where a position is not used.
    const bool mitEinheit = zahl && !codeblock;
    for (size_t i = 2; i < (mitEinheit ? 5u : 6u); ++i)
      if (!Ziffer(wort[i]) && wort[i] != '.')
        return "Fremdes Zeichen im Infofeld des Wortes " + text(wort) + ".";
    if (mitEinheit && !EinheitBekannt(art, wort[5]))
      return bedeutung(EinheitGrund(art, text(wort), zz.Text(wort.substr(5, 1))));
    const std::string_view daten = wort.substr(6);
    if (zahl && !ZahlDaten(daten) && (codeblock || !GsiNichtGemessen(daten)))
      return "Fremdes Zeichen im Wort " + text(wort) + ".";
    // A point number, a code or a code-block value that may name a point:
    // a blank or tab that is no filling would give another number.
    const bool textfeld = codeblock ? !zahl : (k == 1 || idx == "71");
    if (textfeld)
      if (const std::string f = Fuellfehler(daten, gsi16); !f.empty())
        return f + text(wort) + ".";
    // Word 51 is carried as it stands, sign and digits of ppm and prism
    // constant: a blank or tab in it is a field split.
    if (!codeblock && idx == "51" && daten.find_first_of(" \t") != std::string_view::npos)
      return "Leer- oder Tabulatorzeichen im Datenfeld des Wortes " + text(wort) + ".";
    if (codeblock && k == 1) code = Ganzzahlwert(daten);
  }
  return {};
}

int MesszeileLesen(GsiMessblock& b, bool gsi16, std::string* grund, bool* unbekannt) {
  for (auto& t : b.t) t.vorhanden = t.nichtGemessen = false;
  for (int i = GsiMessblock::kRechts; i <= GsiMessblock::kStHoehe; ++i) b.t[i].wert = Wert(0.0);

  const Zeichenzeile zz(b.zeile);
  const std::string_view z = zz.z;
  if (Typ(z, gsi16) != 0) return -1;
  if (std::string f = WortfolgeFehler(z, gsi16, zz, unbekannt); !f.empty()) {
    if (grund) *grund = std::move(f);
    return -1;
  }
  const std::string_view w = OhneEnde(z);
  const size_t wortlaenge = gsi16 ? 23 : 15;
  const size_t abstand = gsi16 ? 24 : 16;
  const size_t datenlaenge = wortlaenge - 6;

  b.blocknummer = Wert(zz.Text(Teil(z, 3, 4)));
  {
    const std::string_view feld = Teil(z, 7, datenlaenge);
    bool ganz = false;
    std::string nummer = zz.Text(GsiDatenfeldText(feld, gsi16, &ganz));
    // GSI-8: a whole number is a number (at most 8 digits), GSI-16 always
    // its text.
    b.punktnummer = ganz && !gsi16 ? Wert(Ganzzahlwert(feld)) : Wert(std::move(nummer));
  }

  // Every word of the line: the rule above let only whole words through, a
  // measured value with a unit the readers convert. A word the readers do
  // not use is passed over.
  for (size_t anfang = abstand; anfang < w.size(); anfang += abstand) {
    const std::string_view wort = w.substr(anfang, wortlaenge);
    const std::string_view info = wort.substr(2, 4);
    const std::string_view daten = wort.substr(6, datenlaenge);
    const char einheit = info[3];
    const Wortbedeutung& bedeutung = Bedeutung(wort.substr(0, 2));
    if (bedeutung.art == Wortart::Keine) continue;  // passed over
    const int n = bedeutung.tripel;
    GsiTripel& t = b.t[static_cast<size_t>(n)];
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
        t.wert = Wert(WinkelWert(einheit, Ganzzahlwert(daten)));
        break;
      case GsiMessblock::kPpm:
        t.wert = Wert(zz.Text(daten));
        break;
      case GsiMessblock::kCode:
        t.wert = Wert(zz.Text(GsiDatenfeldText(daten, gsi16)));
        break;
      default:
        t.wert = Wert(LaengeWert(einheit, Ganzzahlwert(daten)));
        break;
    }
  }
  return 0;
}

int Woerter(std::string_view zeile, bool gsi16, std::string& blocknummer, GsiCodewerte& werte,
            int& anzahl, GsiCodetexte* mitText, std::string* grund, bool* unbekannt) {
  const Zeichenzeile zz(zeile);
  const std::string_view z = zz.z;
  anzahl = 0;
  if (Typ(z, gsi16) != 1) return -1;
  if (std::string f = WortfolgeFehler(z, gsi16, zz, unbekannt); !f.empty()) {
    if (grund) *grund = std::move(f);
    return -1;
  }
  const std::string_view w = OhneEnde(z);
  const size_t abstand = gsi16 ? 24 : 16;
  const size_t datenlaenge = gsi16 ? 17 : 9;
  blocknummer = zz.Text(Teil(z, 3, 4));
  int n = 0;
  for (size_t anfang = 0; anfang < w.size(); anfang += abstand, ++n) {
    const std::string_view daten = w.substr(anfang + 6, datenlaenge);
    const size_t i = static_cast<size_t>(n);
    // A whole number as the point number of a measurement line is read
    // (blanks filling the field included), a fraction as a number.
    bool ganz = false;
    std::string text = GsiDatenfeldText(daten, gsi16, &ganz);
    werte[i] = ganz ? Ganzzahlwert(daten) : GsiZahl(daten).value_or(0.0);
    if (mitText)
      (*mitText)[i] = GsiCodewertText(daten) ? Wert(zz.Text(text)) : Wert(werte[i]);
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

bool GsiCodewertIstZahl(double code, int i) {
  if (i == 1 || code == 61 || code == 62) return true;
  if (code == 50) return i == 2;
  if (code == 75 || code == 76) return i == 3;
  if (code == 57) return i == 2 || i == 3;
  if (code >= 100 && code < 200) return i == 3;
  return false;
}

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

std::string GsiDateizeichen(std::string_view zeile) { return std::string(Zeichenzeile(zeile).z); }

int GsiZeilentyp8(std::string_view zeile) {
  return Zeichenzahl(zeile) < 15 ? -1 : Typ(zeile, false);
}

int GsiZeilentyp16(std::string_view zeile) {
  return Zeichenzahl(zeile) < 23 ? -1 : Typ(zeile, true);
}

std::string GsiUnvollstaendigesWort(std::string_view zeile, bool gsi16) {
  const Zeichenzeile zz(zeile);
  const int typ = Typ(zz.z, gsi16);
  if (typ != 0 && typ != 1) return {};
  return zz.Text(LetztesWortUnvollstaendig(zz.z, gsi16));
}

std::string GsiUnvollstaendigGrund(std::string_view wort) {
  return "Unvollständiges Wort \"" + std::string(wort) + "\": die Zeile endet mitten im Wort.";
}

std::string GsiZeileFehler(std::string_view zeile, bool* unbekannt) {
  if (unbekannt) *unbekannt = false;
  const Zeichenzeile zz(zeile);
  std::string_view z = OhneEnde(zz.z);
  if (z.empty()) return {};
  // A GSI-16 line broken off after its "*".
  if (z == "*") return "Meßzeile: " + GsiUnvollstaendigGrund("*");
  const bool gsi16 = z.size() > 1 && z[0] == '*';
  if (gsi16) z.remove_prefix(1);
  const int typ = Typ(z, gsi16);
  if (typ == 0 || typ == 1) {
    const std::string grund = WortfolgeFehler(z, gsi16, zz, unbekannt);
    if (grund.empty()) return {};
    if (typ == 1) return "Codeblock: " + grund;
    // The point number of the first word.
    GsiMessblock b;
    b.zeile = zz.Text(z.substr(0, gsi16 ? 23 : 15));
    if (MesszeileLesen(b, gsi16, nullptr, nullptr) != 0) return "Meßzeile: " + grund;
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

std::optional<double> GsiZahl(std::string_view s) {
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
  bool punkt = false, ziffern = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (Ziffer(c)) {
      ziffern = true;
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
  blanks();
  if (!ziffern || i != s.size()) return std::nullopt;
  const double v = ganz + bruch;
  return negativ ? -v : v;
}

bool GsiNichtGemessen(std::string_view daten) {
  if (daten.empty() || (daten[0] != '+' && daten[0] != '-')) return false;
  size_t i = 1;
  while (i < daten.size() && daten[i] == '0') ++i;
  if (i == daten.size()) return false;  // zero, no mark
  for (; i < daten.size(); ++i)
    if (daten[i] != '-') return false;
  return true;
}

std::string GsiDatenfeldText(std::string_view feld, bool gsi16, bool* ganzzahl) {
  const bool ganz = IstGanzzahl(feld);
  if (ganzzahl) *ganzzahl = ganz;
  if (ganz) {
    // The digits without the filling blanks and zeros, exact for any
    // length.
    std::string ziffern;
    bool negativ = false;
    for (char c : feld) {
      if (c == '-') negativ = true;
      if (Ziffer(c) && (c != '0' || !ziffern.empty())) ziffern += c;
    }
    if (ziffern.empty()) return "0";
    return negativ ? "-" + ziffern : ziffern;
  }
  return gsi16 ? Datentext16(feld) : Datentext8(feld);
}

GsiWortmenge GsiUebergangeneWoerter(std::string_view zeile) {
  GsiWortmenge woerter;
  const Zeichenzeile zz(zeile);
  std::string_view z = OhneEnde(zz.z);
  const bool gsi16 = z.size() > 1 && z[0] == '*';
  if (gsi16) z.remove_prefix(1);
  if (Typ(z, gsi16) != 0) return woerter;
  const size_t abstand = gsi16 ? 24 : 16;
  for (size_t anfang = abstand; anfang + 2 <= z.size(); anfang += abstand) {
    const std::string_view idx = z.substr(anfang, 2);
    if (!Ziffer(idx[0]) || !Ziffer(idx[1]) || idx == "11" || idx == "41") continue;
    if (Bedeutung(idx).art == Wortart::Keine)
      woerter.set(static_cast<size_t>((idx[0] - '0') * 10 + (idx[1] - '0')));
  }
  return woerter;
}

void GsiUebergangen::Woerter(const GsiWortmenge& woerter, long nummer) {
  const GsiWortmenge neu = woerter & ~woerter_;
  if (neu.none()) return;
  for (size_t i = 0; i < neu.size(); ++i)
    if (neu.test(i)) erste_[i] = nummer;
  woerter_ |= neu;
}

std::string GsiUebergangen::text() const {
  if (leer()) return {};
  std::string t = "Wörter, die das Programm nicht liest, wurden übersprungen: ";
  bool erstes = true;
  for (size_t i = 0; i < woerter_.size(); ++i) {
    if (!woerter_.test(i)) continue;
    if (!erstes) t += ", ";
    erstes = false;
    t += (i < 10 ? "0" : "") + std::to_string(i) + " (erstmals in Zeile " +
         std::to_string(erste_[i]) + ")";
  }
  return t + ".";
}

void GsiUebergangen::Melden(const std::string& datei) const {
  if (leer()) return;
  Meldung("Die Datei\r" + datei + "\r" + text(), MeldungsKnoepfe::OK,
          MeldungsSymbol::Information);
}

int GsiMesszeileLesen8(GsiMessblock& b, std::string* grund, bool* unbekannt) {
  return MesszeileLesen(b, false, grund, unbekannt);
}
int GsiMesszeileLesen16(GsiMessblock& b, std::string* grund, bool* unbekannt) {
  return MesszeileLesen(b, true, grund, unbekannt);
}

int GsiWoerter8(std::string_view zeile, std::string& blocknummer, GsiCodewerte& werte, int& anzahl,
                GsiCodetexte* mitText, std::string* grund, bool* unbekannt) {
  return Woerter(zeile, false, blocknummer, werte, anzahl, mitText, grund, unbekannt);
}

int GsiWoerter16(std::string_view zeile, std::string& blocknummer, GsiCodewerte& werte, int& anzahl,
                 GsiCodetexte* mitText, std::string* grund, bool* unbekannt) {
  return Woerter(zeile, true, blocknummer, werte, anzahl, mitText, grund, unbekannt);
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
  } else if (const auto zahl = wert.istText() ? BibZahlAusText(wert.text()) : std::nullopt) {
    v = *zahl;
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
    double v = wert.istZahl() ? wert.zahl() : Ganzzahlwert(wert.text());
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
  if (wert.istText()) return BibZahlAusText(wert.text()).value_or(kKeineZahl);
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
    if (wert.istText())
      return Wert(GsiWertRunden(Wert(BibZahlAusText(wert.text()).value_or(kKeineZahl) * faktor)));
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
      // The raw text as it stands: sign and 8 characters (a GSI-16 word's
      // 17 would shift every word after it).
      const std::string roh = BibTextAusWert(t.wert);
      if (t.info.size() != 4 || roh.size() != 9 || !GsiNurAscii(roh)) {
        b.zeile.clear();
        FehlerSetzen(fehler, "Das Wort 51 (" + roh +
                                 ") passt nicht in das GSI-8-Wort (Vorzeichen und 8 Zeichen).");
        return -1;
      }
      z += "51" + t.info + roh + " ";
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
