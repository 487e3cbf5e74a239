#include "store/UtilitiesmodulKor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <system_error>

#include "store/Bibliotheksmodul.h"
#include "store/DialektSpalten.h"
#include "store/Utilitiesmodul.h"
#include "store/Zustand.h"

namespace {

// A number field with "." as decimal point (BibFormatZahl writes "." already;
// the replacement keeps the rule of every line writer explicit).
std::string Feld(double wert, int breite, int dezimalen) {
  std::string s = BibFormatZahl(Wert(wert), breite, dezimalen);
  for (char& c : s) {
    if (c == ',') c = '.';
  }
  return s;
}

// The KOR line from its three number fields, formatted already.
std::string KorZeileAusFeldern(const Wert& pnr, const std::string& rechts, const std::string& hoch,
                               const std::string& hoehe, const std::string& code) {
  std::string z;
  z.reserve(64 + code.size());
  z.append(6, ' ');
  z += BibFormatPunktnummer(pnr);
  z.append(3, ' ');
  z += rechts;
  z.append(3, ' ');
  z += hoch;
  z += ' ';
  z += hoehe;
  z.append(2, ' ');
  z += code;
  return z;
}

std::string KorZeile(const Wert& pnr, double rechts, double hoch, double hoehe,
                     const std::string& code) {
  const int d = Opt().NachkommastellenSpeichern;
  return KorZeileAusFeldern(pnr, Feld(rechts, 7, d), Feld(hoch, 7, d), Feld(hoehe, 7, d), code);
}

constexpr const char* kTrennzeichenText =
    " enthält ein Leer- oder Tabulatorzeichen; die Koordinatendatei trennt ihre Felder durch "
    "Leerzeichen.";

// Whether a value fits a field of w integer positions (sign included).
bool Passt(double wert, int breite) {
  if (!std::isfinite(wert)) return false;
  const double grenze = std::pow(10.0, breite);
  if (wert >= grenze) return false;
  if (wert < 0 && -wert >= grenze / 10.0) return false;
  return true;
}

// The six tokens of a line: gap skipper, then token reader, for each.
struct Tokens {
  std::string t[6];
};

void TokensLesen(const std::string& zeile, Tokens& tk, int anzahl) {
  int pos = 1;
  for (int i = 0; i < anzahl; ++i) {
    pos = UtilTokenAnfang(zeile, pos);
    UtilTokenLesen(zeile, pos, tk.t[i]);
  }
}

// A token of the plain form [-]digits[.digits] (every token this program
// writes) read straight away: true with its value, false for any other
// token. With at most 15 digits the digits form a whole number below 2^53,
// exact as a double, and one division by the exact power of ten gives the
// correctly rounded value, the same double a full decimal conversion gives.
bool SchlichteZahl(const std::string& token, double& wert) {
  static constexpr double kZehnerpotenz[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const char* a = token.data();
  const char* e = a + token.size();
  const char* p = a;
  const bool negativ = p < e && *p == '-';
  if (negativ) ++p;
  std::uint64_t ziffernwert = 0;
  int ziffern = 0, nachkomma = 0;
  const char* anfang = p;
  while (p < e && *p >= '0' && *p <= '9') {
    ziffernwert = ziffernwert * 10 + static_cast<std::uint64_t>(*p - '0');
    ++ziffern;
    ++p;
  }
  if (p == anfang) return false;
  if (p < e && *p == '.') {
    const char* bruch = ++p;
    while (p < e && *p >= '0' && *p <= '9') {
      ziffernwert = ziffernwert * 10 + static_cast<std::uint64_t>(*p - '0');
      ++ziffern;
      ++p;
    }
    nachkomma = static_cast<int>(p - bruch);
    if (nachkomma == 0) return false;
  }
  if (p != e) return false;
  if (ziffern <= 15) {
    wert = static_cast<double>(ziffernwert) / kZehnerpotenz[nachkomma];
  } else {
    auto [ende, fehler] = std::from_chars(a, e, wert, std::chars_format::fixed);
    if (fehler != std::errc() || ende != e || !std::isfinite(wert)) return false;
    if (wert == 0.0) wert = 0.0;
    return true;
  }
  if (wert == 0.0) {
    wert = 0.0;
  } else if (negativ) {
    wert = -wert;
  }
  return true;
}

// The numeric value of a token as BibWertAusText reads it (0 for a token
// that does not begin with a number).
double TokenZahl(std::string& token) {
  double wert = 0.0;
  return SchlichteZahl(token, wert) ? wert : BibWertAusText(token);
}

// A Rechtswert or Hochwert token: its value, or false when the token is not
// a number as a whole (an optional sign, digits, at most one "." or ","):
// "***.***" of a writer's overflow, letters, a sign alone, an empty token,
// digits beyond the range of a number, and a token that only begins with a
// number ("81..00+00000451" of a GSI word, "4512345.6m") hold no coordinate.
bool TokenKoordinate(const std::string& token, double& wert) {
  if (SchlichteZahl(token, wert)) return true;
  double v = 0.0;
  if (!DialektZahl(token, v, false) || !DialektKoordinate(token, v)) return false;
  wert = v;
  return true;
}

// At least n characters (code points)?
bool MindestensZeichen(const std::string& zeile, std::size_t n) {
  if (zeile.size() < n) return false;
  if (zeile.size() >= 4 * n) return true;
  return static_cast<std::size_t>(BibLaenge(zeile)) >= n;
}

}  // namespace

void UtilKorZeileFormatieren(const Wert& pnr, double rechts, double hoch, double hoehe,
                             const std::string& code, std::string& zeile) {
  zeile = KorZeile(pnr, rechts, hoch, hoehe, code);
}

void UtilKorExportZeile(const Wert& pnr, double rechts, double hoch, double hoehe,
                        const std::string& code, std::string& zeile) {
  zeile = KorZeile(pnr, rechts, hoch, hoehe, code);
}

namespace {

// A coordinate field of a file line, checked: 7 integer positions including
// the sign, also after rounding to the decimals (9999999.9996 with 3
// decimals gives 10000000.000, whose eighth integer position would widen the
// field and move every column after it). false with the German message
// naming the point and the value.
bool GeprueftesFeld(const Wert& pnr, const char* was, double wert, std::string& feld,
                    std::string& meldung, int stellen = 7, int d = -1) {
  if (d < 0) d = Opt().NachkommastellenSpeichern;
  auto ganzstellen = [](const std::string& f) {
    const std::string t = BibTrimAlles(Wert(f));
    const std::size_t punkt = t.find('.');
    return punkt == std::string::npos ? t.size() : punkt;
  };
  const auto st = static_cast<std::size_t>(stellen);
  if (Passt(wert, stellen)) feld = Feld(wert, stellen, d);
  if (!Passt(wert, stellen) || ganzstellen(feld) > st) {
    std::string text = std::isfinite(wert) ? BibTextAusWert(Wert(wert)) : std::string("ungültig");
    meldung = std::string("Punkt ") + BibTrimAlles(pnr) + ": " + was + " " + text +
              " passt nicht in das Feld der Koordinatendatei (höchstens " +
              std::to_string(stellen) + " Stellen vor dem Komma).";
    return false;
  }
  return true;
}

// Whether a text holds a character that splits the tokens of a line (a
// blank, a tab, a CR or a NUL) or the line itself (an LF) once blanks and
// tabs at both ends are trimmed.
bool Getrennt(const std::string& text) {
  return BibTrimAlles(Wert(text)).find_first_of(std::string(" \t\r\n\0", 5)) !=
         std::string::npos;
}

// The point number as a file line can carry it: the reader splits a line
// into tokens at blanks and tabs, so a number with such a character inside
// would come back as two tokens and shift every value after it, and an
// empty number (or blanks only) leaves the line's first token to the value
// after it, which would come back as the number. false with the German
// message naming the point.
bool NummerGeprueft(const Wert& pnr, std::string& meldung) {
  const std::string nummer = BibTrimAlles(pnr);
  if (nummer.empty()) {
    meldung = "Ein Punkt ohne Punktnummer kann nicht in die Datei geschrieben werden: der Wert "
              "nach der leeren Nummer käme als Punktnummer zurück.";
    return false;
  }
  if (!Getrennt(BibTextAusWert(pnr))) return true;
  meldung = "Punkt " + nummer + ": Die Punktnummer \"" + nummer + "\"" + kTrennzeichenText;
  return false;
}

}  // namespace

bool UtilKorSymbolGeprueft(const Wert& pnr, const std::string& symbol, std::string& meldung) {
  if (!Getrennt(symbol)) return true;
  meldung = "Punkt " + BibTrimAlles(pnr) + ": Das Symbol \"" + symbol + "\"" + kTrennzeichenText;
  return false;
}

int UtilKorZeileGeprueft(const Wert& pnr, double rechts, double hoch, double hoehe,
                         const std::string& code, std::string& zeile, std::string& meldung) {
  // Each field is formatted once, checked and then put into the line.
  std::string felder[3];
  if (!NummerGeprueft(pnr, meldung) ||
      !GeprueftesFeld(pnr, "Rechtswert", rechts, felder[0], meldung) ||
      !GeprueftesFeld(pnr, "Hochwert", hoch, felder[1], meldung) ||
      !GeprueftesFeld(pnr, "Höhe", hoehe, felder[2], meldung))
    return -1;
  zeile = KorZeileAusFeldern(pnr, felder[0], felder[1], felder[2], code);
  return 0;
}

int UtilKorZeileZerlegenKern(const std::string& zeile, std::string& pnr, double& rechts,
                             double& hoch, double& hoehe, std::string& code, std::string& rest) {
  // A DOS end-of-file byte (Ctrl-Z) ends the data: what stands from it on
  // is no part of the point.
  const std::size_t dateiende = zeile.find(kKorDateiende);
  Tokens tk;
  TokensLesen(dateiende == std::string::npos ? zeile : zeile.substr(0, dateiende), tk, 6);
  double r = 0.0, h = 0.0;
  if (!TokenKoordinate(tk.t[1], r) || !TokenKoordinate(tk.t[2], h)) return -1;
  pnr = tk.t[0];
  rechts = r;
  hoch = h;
  hoehe = tk.t[3].empty() ? 0.0 : TokenZahl(tk.t[3]);
  code = tk.t[4];
  rest = tk.t[5];
  return 0;
}

int UtilKorZeileZerlegen(const std::string& zeile, std::string& pnr, double& rechts, double& hoch,
                         double& hoehe, std::string& code) {
  std::string rest;
  return UtilKorZeileZerlegenKern(zeile, pnr, rechts, hoch, hoehe, code, rest);
}

namespace {

bool NurLeerraum(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

bool NurLeerraumOderDateiende(std::string_view text) {
  return text.find_first_not_of(" \t\x1a") == std::string_view::npos;
}

// The tokens of a line with the column (1-based, in characters) at which
// each ends.
struct Token {
  std::string text;
  std::size_t ende = 0;
};
std::vector<Token> AlleTokens(const std::string& zeile) {
  std::vector<Token> tokens;
  int pos = 1;
  for (;;) {
    pos = UtilTokenAnfang(zeile, pos);
    Token t;
    UtilTokenLesen(zeile, pos, t.text);
    if (t.text.empty()) break;
    t.ende = static_cast<std::size_t>(
        BibLaenge(zeile.substr(0, static_cast<std::size_t>(pos - 1))));
    tokens.push_back(std::move(t));
  }
  return tokens;
}

// A token as a message quotes it: at most 24 characters, "..." after a
// longer one's first 20.
std::string Zitat(const std::string& token) {
  if (BibLaenge(token) <= 24) return "\"" + token + "\"";
  return "\"" + BibLinks(token, 20) + "...\"";
}

bool IstKoordinate(const std::string& token) {
  double w = 0.0;
  return TokenKoordinate(token, w);
}

// The form of a number token as its writer gives it: the digits after its
// "." or "," (-1 without one) and the text after its last digit (a unit
// sign such as "°", "'" or "''"; empty for a number as a whole). A number
// cut short has another form than the same field of a whole line.
struct Zahlform {
  int dezimalen = -1;
  std::string zeichen;
  bool operator==(const Zahlform&) const = default;
};
Zahlform FormVon(const std::string& token) {
  Zahlform f;
  const std::size_t p = token.find_first_of(".,");
  if (p != std::string::npos) {
    std::size_t e = p + 1;
    while (e < token.size() && token[e] >= '0' && token[e] <= '9') ++e;
    f.dezimalen = static_cast<int>(e - p - 1);
  }
  const std::size_t letzte = token.find_last_of("0123456789");
  f.zeichen = letzte == std::string::npos ? token : token.substr(letzte + 1);
  return f;
}

}  // namespace

bool UtilDatenende(std::vector<std::string>& zeilen, long* zeile, bool* gefunden) {
  if (gefunden) *gefunden = false;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const std::size_t ende = zeilen[i].find(kKorDateiende);
    if (ende == std::string::npos) continue;
    bool nurRest = NurLeerraumOderDateiende(std::string_view(zeilen[i]).substr(ende));
    for (std::size_t j = i + 1; nurRest && j < zeilen.size(); ++j)
      nurRest = NurLeerraumOderDateiende(zeilen[j]);
    if (!nurRest) {
      if (zeile) *zeile = static_cast<long>(i + 1);
      return false;
    }
    if (gefunden) *gefunden = true;
    zeilen[i].resize(ende);
    zeilen.resize(i + 1);
    return true;
  }
  return true;
}

std::string UtilDatenendeGrund() {
  return "Nach dem Dateiende-Zeichen (Strg+Z) in dieser Zeile folgen noch Daten: zwei "
         "aneinandergehängte Dateien oder ein fremdes Zeichen in der Datei.";
}

namespace {

// How a number token of a layout is told, as the layout's line reader reads
// it: a number as a whole (KOR, GEOGRAF, the Höhenliste), or a number at the
// token's start followed by anything (the geographic line: "50°", "7'",
// "3.2500''").
enum class Zahlart { Ganz, AmAnfang };

// What a line without a position is: no line of the format (KOR: the file is
// refused), a line its reader skips (GEOGRAF and geographic title lines), or
// a point all the same (a Höhenliste line of a number without its height).
enum class OhneLage { Fremd, Uebersprungen, Punkt };

// The token layout of a blank-separated line (tokens counted from 0).
struct Tokenlayout {
  std::vector<std::size_t> lage;  // the tokens of the position (Rechtswert, Hochwert)
  std::size_t ersteZahl, letzteZahl;  // the number fields
  std::size_t zweiter;  // the first token at which a second point may begin
  // The tokens a whole line holds: a last line with fewer, and fewer than
  // the line before, ends before one of its fields (the rest of a line may
  // be missing only from here on).
  std::size_t felder;
  OhneLage ohneLage;
  Zahlart zahlart;
  // A second point's numbers have the forms of the line's own (the layouts
  // whose readers pass over further tokens of other kinds).
  bool zweiterGleicheForm;
  // The distance of a number field to the field of the same form in the
  // same line (the geographic line: longitude and latitude parts, 3), by
  // which a last line without a line before it is checked; 0: none.
  std::size_t gegenstueck = 0;
};

bool IstZahl(const std::string& token, Zahlart art) {
  if (art == Zahlart::Ganz) return IstKoordinate(token);
  double w = 0.0;
  return DialektKoordinate(token, w);
}

// Why the last line of a file, without its line end and without a line
// before it, is not whole (a layout whose fields come in pairs of one form);
// empty when it is, or when the layout cannot tell.
std::string EinzigeZeileKuerzer(const std::vector<Token>& zeile, const Tokenlayout& l) {
  if (l.gegenstueck == 0) return {};
  if (zeile.size() < l.felder)
    return "Die letzte Zeile hat kein Zeilenende und endet vor ihren letzten Feldern: die "
           "Datei ist vermutlich abgeschnitten.";
  const std::size_t k = zeile.size() - 1;
  if (k < l.ersteZahl + l.gegenstueck || k > l.letzteZahl) return {};
  if (FormVon(zeile[k].text) == FormVon(zeile[k - l.gegenstueck].text)) return {};
  return "Die letzte Zeile hat kein Zeilenende, und ihr letztes Feld " + Zitat(zeile[k].text) +
         " ist kürzer als das entsprechende Feld " + Zitat(zeile[k - l.gegenstueck].text) +
         " vor ihm: die Datei ist vermutlich abgeschnitten.";
}

// Why the last line of a file, without its line end, is not as whole as the
// line before it (see UtilKorZeilenPruefen); empty when it is.
std::string LetztesFeldKuerzer(const std::vector<Token>& zeile, const std::vector<Token>& vorige,
                               const Tokenlayout& l) {
  const std::size_t k = zeile.size() - 1;
  if (k >= vorige.size()) return {};  // nothing to compare with
  const std::string kuerzer = "Die letzte Zeile hat kein Zeilenende, und ihr letztes Feld " +
                              Zitat(zeile[k].text) +
                              " ist kürzer als dasselbe Feld der Zeile davor: die Datei ist "
                              "vermutlich abgeschnitten.";
  if (zeile.size() < vorige.size() && zeile.size() < l.felder)
    return "Die letzte Zeile hat kein Zeilenende und endet vor Feldern, die die Zeile davor hat: "
           "die Datei ist vermutlich abgeschnitten.";
  if (k >= l.ersteZahl && k <= l.letzteZahl)
    return FormVon(zeile[k].text) == FormVon(vorige[k].text) ? std::string() : kuerzer;
  for (std::size_t j = 0; j < k; ++j)
    if (zeile[j].ende != vorige[j].ende) return {};  // other columns: no comparison
  // The number alone (a point without its height): written aligned to the
  // right, so a number cut short ends before the number of the line before.
  if (k == 0) return zeile[0].ende >= vorige[0].ende ? std::string() : kuerzer;
  return zeile[k].ende == vorige[k].ende ? std::string() : kuerzer;
}

long ZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                   const Tokenlayout& l, std::string& grund) {
  std::vector<Token> vorige, t;
  bool mitVoriger = false;
  const std::size_t letzteLage = *std::max_element(l.lage.begin(), l.lage.end());
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (NurLeerraum(zeilen[i])) continue;
    t = AlleTokens(zeilen[i]);
    const long nummer = static_cast<long>(i + 1);
    std::size_t fehlt = 0;
    bool lageGut = true;
    for (std::size_t k : l.lage) {
      if (t.size() <= k || !IstZahl(t[k].text, l.zahlart)) {
        lageGut = false;
        fehlt = k;
        break;
      }
    }
    if (!lageGut) {
      if (l.ohneLage == OhneLage::Uebersprungen) continue;
      if (l.ohneLage == OhneLage::Fremd) {
        const std::string was = fehlt == l.lage.front() ? "Rechtswert" : "Hochwert";
        grund = "Die Zeile ist keine Zeile einer Koordinatendatei: " +
                (t.size() <= fehlt ? "der " + was + " fehlt."
                                   : Zitat(t[fehlt].text) + " ist kein " + was + ".");
        return nummer;
      }
    }
    // After the line's fields, a point number followed by the line's own
    // fields up to its position is a second point: two lines run into one
    // (a line end lost).
    for (std::size_t j = l.zweiter; j + letzteLage < t.size(); ++j) {
      bool zweiterPunkt = true;
      for (std::size_t k : l.lage) {
        const std::string& z = t[j + k].text;
        if (!IstZahl(z, l.zahlart) || (l.zweiterGleicheForm && FormVon(z) != FormVon(t[k].text))) {
          zweiterPunkt = false;
          break;
        }
      }
      if (zweiterPunkt) {
        grund = "Die Zeile enthält einen zweiten Punkt: das Zeilenende zwischen zwei Punkten "
                "fehlt.";
        return nummer;
      }
    }
    // A whole line ends with its line end. The last line without one may be
    // cut inside its last field, and a number cut short reads as another:
    // it is taken when its last field is as whole as the same field of the
    // line before it (a number of the same form; a text that ends where that
    // line's text ends, when both lines stand in the same columns) and it
    // does not end before a field a whole line holds.
    if (letzteOhneEnde && i + 1 == zeilen.size()) {
      grund = mitVoriger ? LetztesFeldKuerzer(t, vorige, l) : EinzigeZeileKuerzer(t, l);
      if (!grund.empty()) return nummer;
    }
    vorige.swap(t);
    mitVoriger = true;
  }
  return 0;
}

}  // namespace

long UtilKorZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                          std::string& grund) {
  static const Tokenlayout kKor{{1, 2}, 1, 3, 4, 3, OhneLage::Fremd, Zahlart::Ganz, false};
  return ZeilenPruefen(zeilen, letzteOhneEnde, kKor, grund);
}

long UtilGeografZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                              std::string& grund) {
  static const Tokenlayout kGeograf{{2, 3}, 2, 4, 4, 4, OhneLage::Uebersprungen, Zahlart::Ganz,
                                    false};
  return ZeilenPruefen(zeilen, letzteOhneEnde, kGeograf, grund);
}

long UtilGeoZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                          std::string& grund) {
  static const Tokenlayout kGeo{{1, 4}, 1, 6, 7, 7, OhneLage::Uebersprungen, Zahlart::AmAnfang,
                                true, 3};
  return ZeilenPruefen(zeilen, letzteOhneEnde, kGeo, grund);
}

long UtilHoehenZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                             std::string& grund) {
  static const Tokenlayout kHoehen{{1}, 1, 1, 2, 1, OhneLage::Punkt, Zahlart::Ganz, true};
  return ZeilenPruefen(zeilen, letzteOhneEnde, kHoehen, grund);
}

namespace {
std::string HoehenZeileAusFeld(const Wert& pnr, const std::string& hoehe, const std::string& code) {
  std::string z(6, ' ');
  z += BibFormatPunktnummer(pnr);
  z += ' ';
  z += hoehe;
  z.append(2, ' ');
  z += code;
  return z;
}
}  // namespace

void UtilHoehenZeileFormatieren(const Wert& pnr, double, double, double hoehe,
                                const std::string& code, std::string& zeile) {
  zeile = HoehenZeileAusFeld(pnr, Feld(hoehe, 7, Opt().NachkommastellenSpeichern), code);
}

int UtilHoehenZeileGeprueft(const Wert& pnr, double hoehe, const std::string& code,
                            std::string& zeile, std::string& meldung) {
  std::string feld;
  if (!NummerGeprueft(pnr, meldung) || !GeprueftesFeld(pnr, "Höhe", hoehe, feld, meldung) ||
      !UtilKorSymbolGeprueft(pnr, code, meldung))
    return -1;
  zeile = HoehenZeileAusFeld(pnr, feld, code);
  return 0;
}

int UtilWertZeileZerlegen(const std::string& zeile, std::string& pnr, double& rechts, double& hoch,
                          double& wert, std::string& code) {
  if (!MindestensZeichen(zeile, 3)) return -1;
  Tokens tk;
  TokensLesen(zeile, tk, 2);
  pnr = tk.t[0];
  wert = TokenZahl(tk.t[1]);
  rechts = 0.0;
  hoch = 0.0;
  code.clear();
  return 0;
}

namespace {

// 6 blanks, the number, 3 blanks, Rechts, 3 blanks, Hoch, 3 blanks, Höhe,
// 2 blanks, the code (the three fields already formatted).
std::string NachkommaZeile(const Wert& pnr, const std::string& rechts, const std::string& hoch,
                           const std::string& hoehe, const std::string& code) {
  return std::string(6, ' ') + BibFormatPunktnummer(pnr) + std::string(3, ' ') + rechts +
         std::string(3, ' ') + hoch + std::string(3, ' ') + hoehe + std::string(2, ' ') + code;
}

}  // namespace

void UtilKorZeileNachkomma(const Wert& pnr, double rechts, int dR, double hoch, int dH,
                           double hoehe, int dZ, const std::string& code, std::string& zeile) {
  zeile = NachkommaZeile(pnr, Feld(rechts, 7, dR), Feld(hoch, 7, dH), Feld(hoehe, 4, dZ), code);
}

int UtilKorZeileNachkommaGeprueft(const Wert& pnr, double rechts, int dR, double hoch, int dH,
                                  double hoehe, int dZ, const std::string& code,
                                  std::string& zeile, std::string& meldung) {
  std::string felder[3];
  if (!GeprueftesFeld(pnr, "Rechtswert", rechts, felder[0], meldung, 7, std::max(dR, 0)) ||
      !GeprueftesFeld(pnr, "Hochwert", hoch, felder[1], meldung, 7, std::max(dH, 0)) ||
      !GeprueftesFeld(pnr, "Höhe", hoehe, felder[2], meldung, 4, std::max(dZ, 0)))
    return -1;
  zeile = NachkommaZeile(pnr, felder[0], felder[1], felder[2], code);
  return 0;
}

void UtilListenZeileFormatieren(const Wert& pnr, double rechts, double hoch, double hoehe,
                                const std::string& code, const Wert& ds, const Wert& dH,
                                std::string& zeile) {
  const int d = Opt().Nachkommastellen;
  auto differenz = [d](const Wert& w) {
    if (w.istLeer() || w.istNull()) {
      return std::string(static_cast<std::size_t>(std::max(d + 3, 0)), ' ');
    }
    double v = BibZahlAusWert(w);
    if (v < 10.0) return Feld(v, 2, d);
    return std::string(" *.***");
  };
  zeile.assign(6, ' ');
  zeile += BibFormatPunktnummer(pnr);
  zeile += ' ';
  zeile += Feld(rechts, 7, d);
  zeile += ' ';
  zeile += Feld(hoch, 7, d);
  zeile.append(2, ' ');
  zeile += Feld(hoehe, 4, d);
  zeile += ' ';
  zeile += differenz(ds);
  zeile += ' ';
  zeile += differenz(dH);
  zeile += ' ';
  zeile += code;
  if ((ds.istZahl() || ds.istText()) && BibZahlAusWert(ds) > 0.0) zeile += " ***";
}
