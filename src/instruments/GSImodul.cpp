#include "instruments/GSImodul.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "store/Bibliotheksmodul.h"

namespace {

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

int MesszeileLesen(GsiMessblock& b, bool gsi16) {
  for (auto& t : b.t) t.vorhanden = t.nichtGemessen = false;
  const int bis = gsi16 ? GsiMessblock::kHoehe : GsiMessblock::kStHoehe;
  for (int i = GsiMessblock::kRechts; i <= bis; ++i) b.t[i].wert = Wert(0.0);

  const std::string_view z = b.zeile;
  if ((gsi16 ? GsiZeilentyp16(z) : GsiZeilentyp8(z)) != 0) return -1;
  if (!GsiUnvollstaendigesWort(z, gsi16).empty()) return -1;
  const size_t wortlaenge = gsi16 ? 23 : 15;
  const size_t abstand = gsi16 ? 24 : 16;
  const size_t datenlaenge = wortlaenge - 6;
  const int letztesWort = gsi16 ? 9 : 11;

  b.blocknummer = Wert(std::string(Teil(z, 3, 4)));
  if (gsi16) {
    b.punktnummer = Wert(GsiFuehrendeNullenWeg16(Teil(z, 7, datenlaenge)));
  } else {
    std::string feld(Teil(z, 7, 9));
    if (IstGanzzahl(feld))
      b.punktnummer = Wert(BibWertAusText(feld));
    else
      b.punktnummer = Wert(Datentext8(feld));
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
    t.info = std::string(info);
    switch (n) {
      case GsiMessblock::kHz:
      case GsiMessblock::kV:
        t.wert = Wert(WinkelWert(einheit, GsiZahl(daten)));
        break;
      case GsiMessblock::kPpm:
        t.wert = Wert(std::string(daten));
        break;
      case GsiMessblock::kCode:
        if (gsi16)
          t.wert = Wert(GsiFuehrendeNullenWeg16(daten));
        else if (IstGanzzahl(daten))
          t.wert = Wert(BibTextAusWert(Wert(ZahlAusText(daten))));
        else
          t.wert = Wert(Datentext8(daten));
        break;
      case GsiMessblock::kReflektor:
      case GsiMessblock::kInstrument:
        if (LaengeBekannt(einheit))
          t.wert = Wert(LaengeWert(einheit, GsiZahl(daten)));
        else
          t.wert = Wert(std::string(daten));
        break;
      default:
        t.wert = Wert(LaengeWert(einheit, GsiZahl(daten)));
        break;
    }
  }
  return 0;
}

int Woerter(std::string_view z, bool gsi16, std::string& blocknummer, std::array<double, 9>& werte,
            int& anzahl, std::array<Wert, 9>* mitText) {
  if ((gsi16 ? GsiZeilentyp16(z) : GsiZeilentyp8(z)) != 1 ||
      !GsiUnvollstaendigesWort(z, gsi16).empty()) {
    anzahl = 0;
    return -1;
  }
  const size_t abstand = gsi16 ? 24 : 16;
  const size_t datenlaenge = gsi16 ? 17 : 9;
  blocknummer = std::string(Teil(z, 3, 4));
  int n = 0;
  for (int i = 1; i <= 9; ++i) {
    if (z.size() < abstand * i - 1) break;
    const std::string_view daten = z.substr(abstand * (i - 1) + 6, datenlaenge);
    werte[i - 1] = GsiZahl(daten);
    if (mitText) {
      (*mitText)[i - 1] = !GsiCodewertText(daten) ? Wert(werte[i - 1])
                          : gsi16                 ? Wert(GsiFuehrendeNullenWeg16(daten))
                                                  : Wert(Datentext8(daten));
    }
    ++n;
  }
  anzahl = n;
  return 0;
}

void FehlerSetzen(std::string* fehler, const std::string& text) {
  if (fehler) *fehler = text;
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

int GsiZeilentyp8(std::string_view zeile) {
  if (zeile.size() < 15) return -1;
  if (zeile.substr(0, 2) == "11") return 0;
  if (zeile.substr(0, 2) == "41") return 1;
  return -2;
}

int GsiZeilentyp16(std::string_view zeile) {
  if (zeile.size() < 23) return -1;
  if (zeile.substr(0, 2) == "11") return 0;
  if (zeile.substr(0, 2) == "41") return 1;
  return -2;
}

std::string GsiUnvollstaendigesWort(std::string_view zeile, bool gsi16) {
  const int typ = gsi16 ? GsiZeilentyp16(zeile) : GsiZeilentyp8(zeile);
  if (typ != 0 && typ != 1) return {};
  // The line end and blanks after the last word are no part of it.
  while (!zeile.empty() && (zeile.back() == ' ' || zeile.back() == '\t' || zeile.back() == '\r' ||
                            zeile.back() == '\n'))
    zeile.remove_suffix(1);
  const size_t abstand = gsi16 ? 24 : 16;
  const size_t rest = zeile.size() % abstand;
  // A whole last word fills its word but for the blank.
  if (rest == 0 || rest == abstand - 1) return {};
  return std::string(zeile.substr(zeile.size() - rest));
}

std::string GsiUnvollstaendigGrund(std::string_view wort) {
  return "Unvollständiges Wort \"" + std::string(wort) + "\": die Zeile endet mitten im Wort.";
}

std::string GsiZeileUnvollstaendig(std::string_view zeile) {
  const bool gsi16 = zeile.size() > 1 && zeile[0] == '*';
  if (gsi16) zeile.remove_prefix(1);
  const std::string wort = GsiUnvollstaendigesWort(zeile, gsi16);
  if (wort.empty()) return {};
  if ((gsi16 ? GsiZeilentyp16(zeile) : GsiZeilentyp8(zeile)) == 1)
    return "Codeblock: " + GsiUnvollstaendigGrund(wort);
  // The point number of the first word, when that word is whole.
  GsiMessblock b;
  b.zeile = std::string(zeile.substr(0, gsi16 ? 23 : 15));
  if (MesszeileLesen(b, gsi16) != 0) return "Meßzeile: " + GsiUnvollstaendigGrund(wort);
  return "Punkt " + BibTextAusWert(b.punktnummer) + ": " + GsiUnvollstaendigGrund(wort);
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
