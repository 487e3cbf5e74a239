#include "store/UtilitiesmodulKor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>

#include "store/Bibliotheksmodul.h"
#include "store/DialektSonstige.h"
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

// A token of the plain form [-]digits[.digits] of at most 15 digits (every
// token this program writes) read straight away: true with its value, false
// for any other token. Its digits form a whole number below 2^53, exact as a
// double, and one division by the exact power of ten gives the correctly
// rounded value, the same double a full decimal conversion gives.
bool SchlichteZahl(std::string_view token, double& wert) {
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
  if (p != e || ziffern > 15) return false;
  wert = static_cast<double>(ziffernwert) / kZehnerpotenz[nachkomma];
  if (wert == 0.0) {
    wert = 0.0;
  } else if (negativ) {
    wert = -wert;
  }
  return true;
}

// A number field of a line: its value, or false when the token is not a
// number as a whole (BibZahlAusText: an optional sign, digits, at most one
// "." or ","): "***.***" of a writer's overflow, letters, a sign alone, an
// empty token, digits beyond the range of a number, and a token that only
// begins with a number ("81..00+00000451" of a GSI word, "4512345.6m",
// "1X3.456") hold none.
bool GanzeZahl(std::string_view token, double& wert) {
  if (SchlichteZahl(token, wert)) return true;
  if (token.empty()) return false;
  const std::optional<double> w = BibZahlAusText(token);
  if (!w) return false;
  wert = *w == 0.0 ? 0.0 : *w;  // no negative zero
  return true;
}

// At least n characters (code points)?
bool MindestensZeichen(std::string_view zeile, std::size_t n) {
  if (zeile.size() < n) return false;
  if (zeile.size() >= 4 * n) return true;
  return static_cast<std::size_t>(BibLaenge(zeile)) >= n;
}

// ---------------------------------------------------------------------------
// The tokens of a line with their columns.

// A token and the columns (characters, from 1) of its first and last
// character.
struct Wortstelle {
  std::string_view text;
  std::size_t anfang = 0, ende = 0;
  std::size_t nach = 0;  // the byte after the token
};

// Reads the tokens of a line one after the other as the token reader of the
// line layouts does (UtilTokenAnfang, UtilTokenLesen): blank, tab and NUL
// separate, a CR ends the line's tokens, a Ctrl-Z ends its data. Columns
// count characters (a UTF-8 sequence is one). `rest` is what follows the
// token read last.
class Wortleser {
 public:
  // `ab`: the bytes before the first token (a mark such as "@#" that the
  // layout reads before its tokens); columns still count from the line's
  // start.
  explicit Wortleser(std::string_view zeile, std::size_t ab = 0) : z_(zeile) {
    const std::size_t ende = z_.find(kKorDateiende);
    if (ende != std::string_view::npos) z_ = z_.substr(0, ende);
    i_ = std::min(ab, z_.size());
    for (std::size_t k = 0; k < i_; ++k)
      if ((static_cast<unsigned char>(z_[k]) & 0xC0) != 0x80) ++spalte_;
  }
  bool naechstes(Wortstelle& w) {
    const std::size_t n = z_.size();
    while (i_ < n && Luecke(z_[i_])) {
      ++i_;
      ++spalte_;
    }
    if (i_ >= n || z_[i_] == '\r') {
      i_ = n;
      return false;
    }
    const std::size_t a = i_;
    w.anfang = spalte_ + 1;
    while (i_ < n) {
      const char c = z_[i_];
      if (Luecke(c) || c == '\r') break;
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++spalte_;
      ++i_;
    }
    w.text = z_.substr(a, i_ - a);
    w.ende = spalte_;
    w.nach = i_;
    if (i_ < n && z_[i_] == '\r') z_ = z_.substr(0, i_);  // a CR ends the tokens
    return true;
  }

 private:
  static bool Luecke(char c) { return c == ' ' || c == '\t' || c == '\0'; }
  std::string_view z_;
  std::size_t i_ = 0, spalte_ = 0;
};

// The tokens of a line: the first `N` kept, and how many the line holds.
// Further tokens are kept too when `alle` (a line may hold a second point
// after its fields).
template <std::size_t N>
struct Worte {
  Wortstelle t[N];
  std::vector<Wortstelle> weitere;
  std::size_t anzahl = 0;
  Worte(std::string_view zeile, bool alle, std::size_t ab = 0) {
    Wortleser leser(zeile, ab);
    while (anzahl < N && leser.naechstes(t[anzahl])) ++anzahl;
    if (anzahl < N) return;
    Wortstelle w;
    while (leser.naechstes(w)) {
      ++anzahl;
      if (alle) weitere.push_back(w);
    }
  }
  const Wortstelle& operator[](std::size_t i) const { return i < N ? t[i] : weitere[i - N]; }
  // Whether token i is there (and kept).
  bool da(std::size_t i) const { return i < N ? i < anzahl : i - N < weitere.size(); }
};

// A token as a message quotes it: at most 24 characters, "..." after a
// longer one's first 20.
std::string Zitat(std::string_view token) {
  const std::string t(token);
  if (BibLaenge(t) <= 24) return "\"" + t + "\"";
  return "\"" + BibLinks(t, 20) + "...\"";
}

bool HatZiffer(std::string_view t) {
  return std::any_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The decimals of a number as the program's writers write it (an optional
// "-", digits, and "." with at least one digit after it, or no point): 0
// without a point; -1 for any other token ("12.", "1,5", "+3").
int SchreiberDezimalen(std::string_view t) {
  std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
  const std::size_t ganz = i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  if (i == ganz) return -1;
  if (i == t.size()) return 0;
  if (t[i] != '.') return -1;
  const std::size_t punkt = ++i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  if (i != t.size() || i == punkt) return -1;
  return static_cast<int>(i - punkt);
}

// The decimals of a number token for comparing two numbers' forms: the
// digits after its "." or "," (-1 without one).
int Dezimalen(std::string_view t) {
  const std::size_t p = t.find_first_of(".,");
  if (p == std::string_view::npos) return -1;
  std::size_t e = p + 1;
  while (e < t.size() && t[e] >= '0' && t[e] <= '9') ++e;
  return static_cast<int>(e - p - 1);
}

// Whether a point number stands where every writer of these layouts puts
// it: right-aligned in columns 7-14 after six blanks, or from column 7 when
// it is longer than 8 characters.
bool NummerInSchreiberspalten(const Wortstelle& w) {
  const std::size_t laenge = w.ende - w.anfang + 1;
  return laenge <= 8 ? w.ende == 14 : w.anfang == 7;
}

// The name of a field in the messages: what is said when it is missing,
// when its token is no number, and its genitive.
struct Feldname {
  const char* fehlt;
  const char* keine;
  const char* genitiv;
};
constexpr Feldname kRechtswert{"der Rechtswert fehlt", "kein Rechtswert", "des Rechtswerts"};
constexpr Feldname kHochwert{"der Hochwert fehlt", "kein Hochwert", "des Hochwerts"};
constexpr Feldname kHoehe{"die Höhe fehlt", "keine Höhe", "der Höhe"};
constexpr Feldname kGeoTeile[6] = {
    {"die Grad der Breite fehlen", "keine Gradzahl der Breite", "der Grad der Breite"},
    {"die Minuten der Breite fehlen", "keine Minutenzahl der Breite", "der Minuten der Breite"},
    {"die Sekunden der Breite fehlen", "keine Sekundenzahl der Breite",
     "der Sekunden der Breite"},
    {"die Grad der Länge fehlen", "keine Gradzahl der Länge", "der Grad der Länge"},
    {"die Minuten der Länge fehlen", "keine Minutenzahl der Länge", "der Minuten der Länge"},
    {"die Sekunden der Länge fehlen", "keine Sekundenzahl der Länge", "der Sekunden der Länge"}};

// A layout in the messages: the file's kind with its indefinite and its
// definite article.
struct Layoutname {
  const char* einer;
  const char* der;
};
constexpr Layoutname kKorDatei{"einer Koordinatendatei", "der Koordinatendatei"};
constexpr Layoutname kGeografDatei{"einer GEOGRAF-Datei", "der GEOGRAF-Datei"};
constexpr Layoutname kGeoDatei{"einer Datei geographischer Koordinaten",
                               "der Datei geographischer Koordinaten"};
constexpr Layoutname kHoehenDatei{"einer Höhenliste", "der Höhenliste"};

// The reasons of a refused line.
UtilZeileninhalt Fremd(std::string* grund, const Layoutname& l, const std::string& was) {
  if (grund) *grund = std::string("Die Zeile ist keine Zeile ") + l.einer + ": " + was + ".";
  return UtilZeileninhalt::Fehler;
}
UtilZeileninhalt Fehlt(std::string* grund, const Layoutname& l, const Feldname& f) {
  return Fremd(grund, l, f.fehlt);
}
UtilZeileninhalt KeineZahl(std::string* grund, const Layoutname& l, const Feldname& f,
                           std::string_view token) {
  return Fremd(grund, l, Zitat(token) + " ist " + f.keine);
}
UtilZeileninhalt ZweiterPunkt(std::string* grund) {
  if (grund)
    *grund = "Die Zeile enthält einen zweiten Punkt: das Zeilenende zwischen zwei Punkten fehlt.";
  return UtilZeileninhalt::Fehler;
}
// A line in the writer's columns whose field does not fill the writer's
// field: `was` says how.
UtilZeileninhalt Spaltenfehler(std::string* grund, bool letzte, const Layoutname& l,
                               const Feldname& f, const std::string& was) {
  if (!grund) return UtilZeileninhalt::Fehler;
  *grund = std::string(letzte ? "Die letzte Zeile hat kein Zeilenende und steht"
                              : "Die Zeile steht") +
           " in den Spalten " + l.der + ", aber das Feld " + f.genitiv + " " + was +
           (letzte ? ": die Datei ist vermutlich abgeschnitten."
                   : ": die Zeile ist abgeschnitten, umbrochen oder beschädigt.");
  return UtilZeileninhalt::Fehler;
}
UtilZeileninhalt FeldFehlt(std::string* grund, bool letzte, const Layoutname& l,
                           const Feldname& f) {
  return Spaltenfehler(grund, letzte, l, f, "fehlt");
}
// The last number of a last line without its line end, in the writer's
// columns: a number cut inside its decimals still ends where a number of
// fewer decimals would, so it is whole only with the decimals of the line's
// other numbers of its kind (the writer gives them all the same). Empty
// when it is so, else the complaint.
std::string Nachkommaabweichung(const Wortstelle& w, int dezimalen) {
  if (SchreiberDezimalen(w.text) == dezimalen) return {};
  return "hat nicht die " + std::to_string(dezimalen) +
         " Nachkommastellen der anderen Zahlen der Zeile: " + Zitat(w.text);
}

// A last line without its line end that ends in a number's decimal point
// ("124." of "124.5"): the number is cut.
UtilZeileninhalt Dezimalpunktende(std::string* grund, std::string_view token) {
  if (grund)
    *grund = "Die letzte Zeile hat kein Zeilenende, und ihre letzte Zahl " + Zitat(token) +
             " endet mit ihrem Dezimalpunkt: die Datei ist vermutlich abgeschnitten.";
  return UtilZeileninhalt::Fehler;
}
bool EndetMitPunkt(std::string_view t) { return !t.empty() && (t.back() == '.' || t.back() == ','); }

// The two blanks the writer puts after a height (before the code): a last
// line without its line end whose height's decimals cannot tell a cut must
// hold them (`rest`: the line after the height).
UtilZeileninhalt OhneFolgeleerzeichen(std::string* grund, const Layoutname& l) {
  if (grund)
    *grund = std::string("Die letzte Zeile hat kein Zeilenende und steht in den Spalten ") + l.der +
             ", aber ihr fehlen die zwei Leerzeichen, die der Schreiber hinter die Höhe setzt: "
             "die Datei ist vermutlich abgeschnitten.";
  return UtilZeileninhalt::Fehler;
}
bool ZweiLeerzeichen(std::string_view rest) { return rest.size() >= 2 && rest.substr(0, 2) == "  "; }

// What a line check does besides reading the fields: the column rules of
// the writer's layout and the second point (the file readers), or neither
// (the line parser of one line).
struct Pruefart {
  bool spalten = true;
  bool zweiter = true;
  bool letzte = false;  // the last line, without its line end
};

// A line of the writer whose fields stand one token later: a stray
// character before its number shifts every field by one token (the
// number read as the Rechtswert, ...), while the fields keep the writer's
// columns relative to each other. The reason for such a line.
UtilZeileninhalt Verschoben(std::string* grund, const Layoutname& l, std::string_view fremd) {
  if (grund)
    *grund = std::string("Die Felder der Zeile stehen in den Spalten ") + l.der +
             ", aber hinter " + Zitat(fremd) +
             ": ein fremdes Zeichen vor der Punktnummer verschiebt jedes Feld.";
  return UtilZeileninhalt::Fehler;
}

// Whether token `w` is a number of the writer's form ending where the
// writer's field after column `vor` ends (`vor` + gap + integer positions +
// its decimals).
bool SchreiberfeldNach(const Wortstelle& w, std::size_t vor, std::size_t luecke,
                       std::size_t ganzstellen) {
  const int d = SchreiberDezimalen(w.text);
  return d >= 0 && w.ende == vor + luecke + ganzstellen + 1 + static_cast<std::size_t>(d);
}

// A line whose number reaches beyond the writer's column 14 (a number of
// at most 8 characters, which the writer ends there, after six leading
// blanks) and whose fields after its number stand in the writer's columns
// relative to it is the writer's line with a stray character put into or
// after its number. The reason for such a line.
UtilZeileninhalt NummerVerschoben(std::string* grund, const Layoutname& l, const Wortstelle& w) {
  if (grund)
    *grund = std::string("Die Zeile steht in den Spalten ") + l.der + ", aber ihre Punktnummer " +
             Zitat(w.text) + " endet in Spalte " + std::to_string(w.ende) +
             " statt in Spalte 14: ein fremdes Zeichen in der Punktnummer oder neben ihr.";
  return UtilZeileninhalt::Fehler;
}

// ---------------------------------------------------------------------------
// The writer's line against the reader's tokens.
//
// A reader of these layouts reads tokens, so a line typed by hand in other
// spacing, with other decimals, commas or tabs is read by its tokens. What
// tells the program's own line, and a damage to it, is what its writer
// always does: the point number right-aligned in columns 7-14 after six
// blanks (or from column 7 when longer), each number field right-aligned
// after the field's fixed blanks with its decimal point in the field's fixed
// column (a number without decimals ends in that column), no leading zeros,
// every field written, and after the last number two blanks and the code.
// A line is then one of three:
//   - the writer's line as it stands: read;
//   - the writer's line cut: its tokens stand in the writer's fields, and
//     the line ends before a field the writer always writes, or inside a
//     number, before its decimal point or right after it: refused;
//   - the writer's line with one character damaged that moves its tokens:
//     a blank or tab put into one of its fields or over one of its
//     characters (taking it out, or putting a digit or the point in its
//     place, gives the writer's line), or a foreign character put into its
//     blanks (taking it out, or a blank in its place, gives the writer's
//     line): refused, naming the column;
// and any other line is read by its tokens. A number split by a blank is
// so refused ("4512 345.678" is "4512345.678" of the writer's line with a
// blank put in), a hand-typed line is not: it is no one character away from
// the writer's line.

// How a token stands in a number field of the writer.
enum class Feldstand {
  Ganz,    // the writer's number, its point in the field's column
  Stueck,  // the beginning of such a number: it stops before the point's
           // column, or right after the point
  Fremd    // neither
};

// Whether a number of the writer's form has no leading zero: the writer
// shows a zero before the point only for a number below 1.
bool OhneFuehrendeNull(std::string_view t) {
  if (!t.empty() && t[0] == '-') t.remove_prefix(1);
  return t.size() < 2 || t[0] != '0' || t[1] == '.';
}

// The token `w` in the writer's number field after column `vor`: `luecke`
// blanks, `ganz` integer positions (the sign among them), the decimal point
// in the column after them, then the decimals. `d`: the token's decimals
// when Ganz.
Feldstand Zahlfeldstand(const Wortstelle& w, std::size_t vor, std::size_t luecke, std::size_t ganz,
                        int& d) {
  d = -1;
  if (w.anfang <= vor + luecke) return Feldstand::Fremd;
  const std::size_t punkt = vor + luecke + ganz + 1;
  const std::string_view t = w.text;
  if (t.empty() || !OhneFuehrendeNull(t)) return Feldstand::Fremd;
  const int eigene = SchreiberDezimalen(t);
  if (eigene >= 0 && w.ende == punkt + static_cast<std::size_t>(eigene)) {
    d = eigene;
    return Feldstand::Ganz;
  }
  std::size_t i = t[0] == '-' ? 1 : 0;
  const std::size_t ziffern = i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  if (i == t.size()) return w.ende < punkt ? Feldstand::Stueck : Feldstand::Fremd;
  if (i + 1 == t.size() && t[i] == '.' && i > ziffern && w.ende == punkt) return Feldstand::Stueck;
  return Feldstand::Fremd;
}

// What follows the last number of a writer's line: two blanks and the code,
// or nothing (an editor may take the blanks at a line's end away; a line
// cut between them holds one).
bool SchreiberRest(std::string_view rest) {
  if (rest.size() <= 2) return rest.find_first_not_of(' ') == std::string_view::npos;
  return rest[0] == ' ' && rest[1] == ' ' && rest[2] != ' ' && rest[2] != '\t';
}

// The writer's line of a layout exactly (the line's text).
using Schreiberzeile = bool (*)(std::string_view zeile);

// One character of a line damaged so that its tokens move: where and how.
struct Einzelschaden {
  enum Art { Keiner, Trennzeichen, Fremdzeichen } art = Keiner;
  std::size_t spalte = 0;   // its column
  std::string_view umfeld;  // the tokens around it (Trennzeichen) or the character
};

bool Trenner(char c) { return c == ' ' || c == '\t' || c == '\0'; }

// The column (from 1) of byte i of a line.
std::size_t SpalteVon(std::string_view zeile, std::size_t i) {
  std::size_t spalte = 1;
  for (std::size_t k = 0; k < i && k < zeile.size(); ++k)
    if ((static_cast<unsigned char>(zeile[k]) & 0xC0) != 0x80) ++spalte;
  return spalte;
}

// Searches the one damaged character of a writer's line (see above) in a
// line that is not the writer's as it stands: each blank or tab that splits
// a token taken out or replaced by a digit or a point; each blank or tab
// right after a token replaced by a digit (its last digit overwritten),
// where the line is then the writer's with every number of the same
// decimals (`gleich`: a number of one decimal more beside its neighbours is
// no digit lost); each token of one character taken out or replaced by a
// blank. `ab`: the bytes of the line's mark before its tokens ("@#"), which
// the search leaves alone. `anker`: the first column of the writer's point
// number field (7), or 0: a line with a character before it can only be the
// writer's line with that character foreign. `felder`: the tokens of a
// damaged line the damage can lie in (the writer's fields before its free
// text, and the one more a damage makes); the search looks no further.
Einzelschaden EinzelschadenSuchen(std::string_view zeile, Schreiberzeile exakt,
                                  Schreiberzeile gleich, std::size_t ab, std::size_t anker,
                                  std::size_t felder) {
  std::size_t n = zeile.size();
  std::string z;
  const auto versuch = [&](std::size_t i, std::size_t laenge, std::string_view ersatz,
                           Schreiberzeile pruefung) {
    z.assign(zeile);
    z.replace(i, laenge, ersatz);
    return pruefung(z);
  };
  // The token around byte i: from the start of the token before it to the
  // end of the token after it.
  const auto umfeld = [&](std::size_t i) {
    std::size_t a = i, e = i + 1;
    while (a > ab && !Trenner(zeile[a - 1])) --a;
    while (e < zeile.size() && !Trenner(zeile[e])) ++e;
    return zeile.substr(a, e - a);
  };
  std::size_t erstes = ab;
  while (erstes < n && Trenner(zeile[erstes])) ++erstes;
  if (erstes >= n) return {};
  // The end of the last token the damage can lie in, and the blank after it.
  for (std::size_t i = erstes, k = 0; i < n; ++k) {
    while (i < n && !Trenner(zeile[i])) ++i;
    if (k + 1 == felder) {
      n = std::min(n, i + 1);
      break;
    }
    while (i < n && Trenner(zeile[i])) ++i;
  }
  const std::size_t von = ab;
  if (anker > 0 && SpalteVon(zeile, erstes) < anker) {
    // Only a foreign character of its own before the point number's field.
    std::size_t e = erstes + 1;
    while (e < n && (static_cast<unsigned char>(zeile[e]) & 0xC0) == 0x80) ++e;
    if (e < n && !Trenner(zeile[e])) return {};
    if (versuch(erstes, e - erstes, " ", exakt) || versuch(erstes, e - erstes, "", exakt))
      return {Einzelschaden::Fremdzeichen, SpalteVon(zeile, erstes),
              zeile.substr(erstes, e - erstes)};
    return {};
  }
  // A blank or tab in a field first: a digit left alone by it is no
  // foreign character.
  for (std::size_t i = von; i < n; ++i) {
    if (!Trenner(zeile[i]) || i == ab || Trenner(zeile[i - 1])) continue;
    const bool rechts = i + 1 < n && !Trenner(zeile[i + 1]);
    const bool gefunden =
        rechts ? versuch(i, 1, "", exakt) || versuch(i, 1, ".", exakt) || versuch(i, 1, "0", exakt)
               : versuch(i, 1, "0", gleich);
    if (gefunden) return {Einzelschaden::Trennzeichen, SpalteVon(zeile, i), umfeld(i)};
  }
  for (std::size_t i = von; i < n; ++i) {
    if (Trenner(zeile[i]) || (i > ab && !Trenner(zeile[i - 1]))) continue;
    // A token of one character (of one or more bytes).
    std::size_t e = i + 1;
    while (e < n && (static_cast<unsigned char>(zeile[e]) & 0xC0) == 0x80) ++e;
    if (e < n && !Trenner(zeile[e])) continue;
    if (versuch(i, e - i, " ", exakt) || versuch(i, e - i, "", exakt))
      return {Einzelschaden::Fremdzeichen, SpalteVon(zeile, i), zeile.substr(i, e - i)};
  }
  return {};
}

// The reason for a line so damaged.
UtilZeileninhalt Beschaedigt(std::string* grund, const Layoutname& l, const Einzelschaden& s) {
  if (!grund) return UtilZeileninhalt::Fehler;
  const std::string spalte = std::to_string(s.spalte);
  if (s.art == Einzelschaden::Trennzeichen)
    *grund = std::string("Die Zeile ist eine beschädigte Zeile ") + l.der +
             ": ein Leer- oder Tabulatorzeichen in Spalte " + spalte +
             " teilt oder verkürzt eines ihrer Felder (" + Zitat(s.umfeld) +
             ") und verschiebt die Felder dahinter; ohne es stünde die Zeile in den Spalten des "
             "Schreibers.";
  else
    *grund = std::string("Die Zeile ist eine beschädigte Zeile ") + l.der + ": das Zeichen " +
             Zitat(s.umfeld) + " in Spalte " + spalte +
             " steht zwischen ihren Feldern und verschiebt sie; ohne es stünde die Zeile in den "
             "Spalten des Schreibers.";
  return UtilZeileninhalt::Fehler;
}

// The damage search of a line that is not the writer's as it stands: the
// reason when it is the writer's line with one character damaged.
bool EinzelschadenPruefen(std::string_view zeile, Schreiberzeile exakt, Schreiberzeile gleich,
                          const Layoutname& l, std::string* grund, std::size_t felder,
                          std::size_t ab = 0, std::size_t anker = 7) {
  const Einzelschaden s = EinzelschadenSuchen(zeile, exakt, gleich, ab, anker, felder);
  if (s.art == Einzelschaden::Keiner) return false;
  Beschaedigt(grund, l, s);
  return true;
}

// A number field of a writer's line cut (Stueck): the complaint of the
// field's message, as the field of a cut line is named.
std::string Stueckabweichung(const Wortstelle& w, std::size_t vor, std::size_t luecke,
                             std::size_t ganz) {
  const std::size_t punkt = vor + luecke + ganz + 1;
  if (SchreiberDezimalen(w.text) < 0) return "hat nicht die Form des Schreibers: " + Zitat(w.text);
  return "passt nicht in seine Spalten: " + Zitat(w.text) + " endet in Spalte " +
         std::to_string(w.ende) + " statt in Spalte " + std::to_string(punkt);
}

// ---------------------------------------------------------------------------
// KOR

// The fourth token of a line of four tokens that is a code word: no number
// as a whole, no decimal point in it (a damaged height keeps its point) and
// not in the height's field of the writer's columns: the line "Nr R H Code"
// of an older file, read as it always was (the code's leading number as the
// height, no code).
bool Codewort(std::string_view t, bool schreiberspalten) {
  return !schreiberspalten && t.find_first_of(".,") == std::string_view::npos;
}

// The writer's KOR line (UtilKorZeileFormatieren with d decimals: the
// Rechtswert and the Hochwert after three blanks, the height after one,
// each with 7 integer positions and the same d decimals; or
// UtilKorZeileNachkomma: three blanks before each, the height with 4
// integer positions, each number with its own decimals), then two blanks
// and the code.
// `gleich`: only the first, every number with the same decimals.
template <std::size_t N>
bool KorExakt(const Worte<N>& t, std::string_view zeile, bool gleich = false) {
  if (t.anzahl < 4 || !NummerInSchreiberspalten(t[0])) return false;
  int dR = -1, dH = -1, dZ = -1;
  if (Zahlfeldstand(t[1], t[0].ende, 3, 7, dR) != Feldstand::Ganz ||
      Zahlfeldstand(t[2], t[1].ende, 3, 7, dH) != Feldstand::Ganz ||
      !SchreiberRest(zeile.substr(t[3].nach)))
    return false;
  if (dR == dH && Zahlfeldstand(t[3], t[2].ende, 1, 7, dZ) == Feldstand::Ganz && dZ == dR)
    return true;
  return !gleich && Zahlfeldstand(t[3], t[2].ende, 3, 4, dZ) == Feldstand::Ganz;
}
bool KorSchreiberzeile(std::string_view zeile) { return KorExakt(Worte<4>(zeile, false), zeile); }
bool KorGleicheDezimalen(std::string_view zeile) {
  return KorExakt(Worte<4>(zeile, false), zeile, true);
}

UtilZeileninhalt KorLesen(std::string_view zeile, const Pruefart& art, UtilKorZeilenwerte& w,
                          std::string* grund) {
  const Worte<6> t(zeile, art.zweiter);
  if (t.anzahl == 0) return UtilZeileninhalt::Keiner;
  const Layoutname& l = kKorDatei;
  if (t.anzahl < 2) return Fehlt(grund, l, kRechtswert);
  if (!GanzeZahl(t[1].text, w.rechts)) return KeineZahl(grund, l, kRechtswert, t[1].text);
  if (t.anzahl < 3) return Fehlt(grund, l, kHochwert);
  if (!GanzeZahl(t[2].text, w.hoch)) return KeineZahl(grund, l, kHochwert, t[2].text);
  // The writer's columns: the number, three blanks, the Rechtswert
  // right-aligned in 8 + d characters with its d decimals.
  const bool schreiber =
      NummerInSchreiberspalten(t[0]) && SchreiberfeldNach(t[1], t[0].ende, 3, 7);
  if (art.spalten && !schreiber && t[0].anfang >= 7 && t[0].ende > 14 &&
      SchreiberfeldNach(t[1], t[0].ende, 3, 7))
    return NummerVerschoben(grund, l, t[0]);
  w.hoehe = 0.0;
  if (t.anzahl > 3 && !GanzeZahl(t[3].text, w.hoehe)) {
    if (t.anzahl > 4 || !Codewort(t[3].text, schreiber))
      return KeineZahl(grund, l, kHoehe, t[3].text);
    w.hoehe = BibWertAusText(std::string(t[3].text));
  }
  w.pnr = t[0].text;
  w.code = t.anzahl > 4 ? t[4].text : std::string_view();
  w.rest = t.anzahl > 5 ? t[5].text : std::string_view();
  // A line of the writer behind a stray token: its number, Rechtswert,
  // Hochwert and Höhe one token later, in the writer's columns to each
  // other.
  if (art.spalten && !schreiber && t.anzahl > 4 && t[1].ende >= 15 &&
      SchreiberfeldNach(t[2], t[1].ende, 3, 7) && SchreiberfeldNach(t[3], t[2].ende, 3, 7) &&
      (SchreiberfeldNach(t[4], t[3].ende, 1, 7) || SchreiberfeldNach(t[4], t[3].ende, 3, 4)))
    return Verschoben(grund, l, t[0].text);
  // After the code, a token followed by a Rechtswert and a Hochwert is a
  // second point: two lines run into one (a sixth token alone, as the
  // conversions write it, is none).
  if (art.zweiter) {
    double x = 0.0;
    for (std::size_t k = 6; t.da(k); ++k)
      if (GanzeZahl(t[k - 1].text, x) && GanzeZahl(t[k].text, x)) return ZweiterPunkt(grund);
  }
  if (art.letzte && t.anzahl <= 4 && EndetMitPunkt(t[t.anzahl - 1].text))
    return Dezimalpunktende(grund, t[t.anzahl - 1].text);
  if (!art.spalten) return UtilZeileninhalt::Punkt;
  // The number, Rechtswert and Hochwert in the writer's fields (each with
  // its own decimals).
  int dR = -1, dH = -1, dZ = -1;
  const bool anker = NummerInSchreiberspalten(t[0]);
  const Feldstand r = anker ? Zahlfeldstand(t[1], t[0].ende, 3, 7, dR) : Feldstand::Fremd;
  const Feldstand h =
      r == Feldstand::Ganz ? Zahlfeldstand(t[2], t[1].ende, 3, 7, dH) : Feldstand::Fremd;
  // The writer's line cut before its height or inside its Hochwert.
  if (h == Feldstand::Stueck && t.anzahl == 3)
    return Spaltenfehler(grund, art.letzte, l, kHochwert, Stueckabweichung(t[2], t[1].ende, 3, 7));
  if (h == Feldstand::Ganz && t.anzahl == 3) return FeldFehlt(grund, art.letzte, l, kHoehe);
  if (h == Feldstand::Ganz && t.anzahl == 4) {
    // The height of either writer: one blank and 7 integer positions, or
    // three blanks and 4.
    const Feldstand z1 = Zahlfeldstand(t[3], t[2].ende, 1, 7, dZ);
    int d2 = -1;
    const Feldstand z2 = Zahlfeldstand(t[3], t[2].ende, 3, 4, d2);
    if (z1 != Feldstand::Ganz && z2 != Feldstand::Ganz &&
        (z1 == Feldstand::Stueck || z2 == Feldstand::Stueck))
      return Spaltenfehler(grund, art.letzte, l, kHoehe, Stueckabweichung(t[3], t[2].ende, 1, 7));
    // The last line without its line end, ending in its height: a height
    // may be cut inside its decimals, so it is whole with the decimals of
    // its Rechtswert and Hochwert, or with the two blanks the writer puts
    // after the height (the only sign for the line with decimals per
    // coordinate).
    if (art.letzte && (z1 == Feldstand::Ganz || z2 == Feldstand::Ganz) &&
        !ZweiLeerzeichen(zeile.substr(t[3].nach))) {
      if (z1 != Feldstand::Ganz || dH != dR) return OhneFolgeleerzeichen(grund, l);
      const std::string abweichung = Nachkommaabweichung(t[3], dR);
      if (!abweichung.empty()) return Spaltenfehler(grund, true, l, kHoehe, abweichung);
    }
  }
  if (KorExakt(t, zeile)) return UtilZeileninhalt::Punkt;
  // The writer's line with one character damaged.
  if (EinzelschadenPruefen(zeile, KorSchreiberzeile, KorGleicheDezimalen, l, grund, 5))
    return UtilZeileninhalt::Fehler;
  return UtilZeileninhalt::Punkt;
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
  UtilKorZeilenwerte w;
  if (KorLesen(zeile, Pruefart{false, false, false}, w, nullptr) != UtilZeileninhalt::Punkt)
    return -1;
  pnr.assign(w.pnr);
  rechts = w.rechts;
  hoch = w.hoch;
  hoehe = w.hoehe;
  code.assign(w.code);
  rest.assign(w.rest);
  return 0;
}

int UtilKorZeileZerlegen(const std::string& zeile, std::string& pnr, double& rechts, double& hoch,
                         double& hoehe, std::string& code) {
  std::string rest;
  return UtilKorZeileZerlegenKern(zeile, pnr, rechts, hoch, hoehe, code, rest);
}

namespace {

bool NurLeerraumOderDateiende(std::string_view text) {
  return text.find_first_not_of(" \t\x1a") == std::string_view::npos;
}

// ---------------------------------------------------------------------------
// GEOGRAF

// The writer's GEOGRAF line (UtilGeografZeileFormatieren): the number, six
// blanks, the code, then Rechtswert, Hochwert and Höhe each after five
// blanks with 8 integer positions, all three with the same decimals (the
// writer's 4), and nothing after them.
template <std::size_t N>
bool GeografExakt(const Worte<N>& t) {
  if (t.anzahl != 5 || !NummerInSchreiberspalten(t[0]) || t[1].anfang != t[0].ende + 7)
    return false;
  int d[3] = {-1, -1, -1};
  for (std::size_t k = 2; k <= 4; ++k)
    if (Zahlfeldstand(t[k], t[k - 1].ende, 5, 8, d[k - 2]) != Feldstand::Ganz) return false;
  return d[0] == d[1] && d[1] == d[2];
}
bool GeografSchreiberzeile(std::string_view zeile) { return GeografExakt(Worte<5>(zeile, false)); }

UtilZeileninhalt GeografLesen(std::string_view zeile, const Pruefart& art, UtilKorZeilenwerte& w,
                              std::string* grund) {
  const Worte<5> t(zeile, art.zweiter);
  if (t.anzahl == 0) return UtilZeileninhalt::Keiner;
  const Layoutname& l = kGeografDatei;
  // The writer's columns: the number where the writer puts it.
  const bool schreiber = NummerInSchreiberspalten(t[0]);
  if (art.spalten && !schreiber) {
    // A line of the writer behind a stray token: its number, code,
    // Rechtswert and Hochwert one token later, in the writer's columns to
    // each other; or its number moved by a stray character.
    if (t.anzahl > 4 && t[1].ende >= 15 && t[2].anfang == t[1].ende + 7 &&
        SchreiberfeldNach(t[3], t[2].ende, 5, 8) && SchreiberfeldNach(t[4], t[3].ende, 5, 8))
      return Verschoben(grund, l, t[0].text);
    if (t.anzahl > 2 && t[0].anfang >= 7 && t[0].ende > 14 && t[1].anfang == t[0].ende + 7 &&
        SchreiberfeldNach(t[2], t[1].ende, 5, 8))
      return NummerVerschoben(grund, l, t[0]);
  }
  // A title line: no digit in its first token nor where the Rechtswert
  // stands. (A piece of a point line holds one: a line split or wrapped
  // inside its number is no title.)
  // (A foreign character in the writer's blanks before the number leaves a
  // line that looks like one, with the code where the Rechtswert stands.)
  if (!schreiber && !HatZiffer(t[0].text) && !(t.anzahl > 2 && HatZiffer(t[2].text))) {
    if (art.spalten &&
        EinzelschadenPruefen(zeile, GeografSchreiberzeile, GeografSchreiberzeile, l, grund, 6))
      return UtilZeileninhalt::Fehler;
    return UtilZeileninhalt::Keiner;
  }
  if (t.anzahl < 3) return Fehlt(grund, l, kRechtswert);
  if (!GanzeZahl(t[2].text, w.rechts)) return KeineZahl(grund, l, kRechtswert, t[2].text);
  if (t.anzahl < 4) return Fehlt(grund, l, kHochwert);
  if (!GanzeZahl(t[3].text, w.hoch)) return KeineZahl(grund, l, kHochwert, t[3].text);
  w.hoehe = 0.0;
  if (t.anzahl > 4 && !GanzeZahl(t[4].text, w.hoehe)) return KeineZahl(grund, l, kHoehe, t[4].text);
  w.pnr = t[0].text;
  w.code = t[1].text;
  w.rest = {};
  // After the fields, a code followed by a Rechtswert and a Hochwert is a
  // second point: two lines run into one.
  if (art.zweiter) {
    double x = 0.0;
    for (std::size_t k = 7; t.da(k); ++k)
      if (GanzeZahl(t[k - 1].text, x) && GanzeZahl(t[k].text, x)) return ZweiterPunkt(grund);
  }
  if (art.letzte && t.anzahl <= 5 && t.anzahl >= 3 && EndetMitPunkt(t[t.anzahl - 1].text))
    return Dezimalpunktende(grund, t[t.anzahl - 1].text);
  if (!art.spalten) return UtilZeileninhalt::Punkt;
  // The writer's line cut: the number and the code where the writer puts
  // them, Rechtswert, Hochwert and Höhe each five blanks after the field
  // before with 8 integer positions (13 characters with the writer's 4
  // decimals), and the line ending before one of them or inside it. As the
  // last line without its line end, a number it ends with may be cut
  // inside its decimals: it is whole with the decimals of the Rechtswert
  // (the writer gives all three the same).
  const Feldname* namen[3] = {&kRechtswert, &kHochwert, &kHoehe};
  int dR = -1;
  if (schreiber && t[1].anfang == t[0].ende + 7) {
    for (std::size_t k = 2; k <= 4; ++k) {
      if (t.anzahl <= k) return FeldFehlt(grund, art.letzte, l, *namen[k - 2]);
      int d = -1;
      const Feldstand st = Zahlfeldstand(t[k], t[k - 1].ende, 5, 8, d);
      if (st == Feldstand::Stueck && t.anzahl == k + 1)
        return Spaltenfehler(grund, art.letzte, l, *namen[k - 2],
                             Stueckabweichung(t[k], t[k - 1].ende, 5, 8));
      if (st != Feldstand::Ganz) break;
      if (k == 2) dR = d;
      if (k > 2 && art.letzte && t.anzahl == k + 1 && d != dR)
        return Spaltenfehler(grund, true, l, *namen[k - 2], Nachkommaabweichung(t[k], dR));
    }
  }
  if (GeografExakt(t)) return UtilZeileninhalt::Punkt;
  if (EinzelschadenPruefen(zeile, GeografSchreiberzeile, GeografSchreiberzeile, l, grund, 6))
    return UtilZeileninhalt::Fehler;
  return UtilZeileninhalt::Punkt;
}

// ---------------------------------------------------------------------------
// Geographic coordinates

// The unit marks of the parts: degrees, minutes, seconds.
constexpr std::string_view kGeoZeichen[3] = {"\xC2\xB0", "'", "''"};

// A part of an angle: a number as a whole, followed by the unit mark of
// its kind (`art` 0 degrees, 1 minutes, 2 seconds) or by none. `mitZeichen`
// tells whether the mark stands there; `zahl` is the number before it.
bool GeoTeil(std::string_view t, int art, double& wert, bool& mitZeichen, std::string_view& zahl) {
  const std::string_view zeichen = kGeoZeichen[art];
  mitZeichen = t.size() > zeichen.size() && t.substr(t.size() - zeichen.size()) == zeichen;
  zahl = mitZeichen ? t.substr(0, t.size() - zeichen.size()) : t;
  return GanzeZahl(zahl, wert);
}

// The form of a part for telling a second point: its decimals and whether
// it carries its mark.
bool GleicheTeilform(std::string_view a, std::string_view b, int art) {
  double w = 0.0;
  bool ma = false, mb = false;
  std::string_view za, zb;
  if (!GeoTeil(a, art, w, ma, za) || !GeoTeil(b, art, w, mb, zb)) return false;
  return ma == mb && Dezimalen(za) == Dezimalen(zb);
}

UtilZeileninhalt GeoLesen(std::string_view zeile, const Pruefart& art, std::string_view& pnr,
                          double (&teile)[6], std::string* grund) {
  const Worte<7> t(zeile, art.zweiter);
  if (t.anzahl == 0) return UtilZeileninhalt::Keiner;
  const Layoutname& l = kGeoDatei;
  const bool schreiber = NummerInSchreiberspalten(t[0]);
  // The writer's line with its number moved by a stray character: the
  // latitude's degrees and their mark where the writer puts them after it.
  if (art.spalten && !schreiber && t.anzahl > 1 && t[0].anfang >= 7 && t[0].ende > 14 &&
      t[1].ende == t[0].ende + 3 + 3 + 1 && t[1].text.ends_with(kGeoZeichen[0]) &&
      SchreiberDezimalen(t[1].text.substr(0, t[1].text.size() - kGeoZeichen[0].size())) == 0)
    return NummerVerschoben(grund, l, t[0]);
  // A title line: no digit in its first token nor where the latitude's
  // degrees stand. (A piece of a point line holds one.)
  if (!schreiber && !HatZiffer(t[0].text) && !(t.anzahl > 1 && HatZiffer(t[1].text)))
    return UtilZeileninhalt::Keiner;
  bool zeichen[6] = {};
  std::string_view zahlen[6];
  for (std::size_t k = 1; k <= 6; ++k) {
    const Feldname& f = kGeoTeile[k - 1];
    if (t.anzahl <= k) return Fehlt(grund, l, f);
    if (!GeoTeil(t[k].text, static_cast<int>((k - 1) % 3), teile[k - 1], zeichen[k - 1],
                 zahlen[k - 1]))
      return KeineZahl(grund, l, f, t[k].text);
  }
  pnr = t[0].text;
  // After the angles, a number followed by degrees, minutes and seconds of
  // the forms of the line's own is a second point.
  if (art.zweiter) {
    for (std::size_t j = 7; t.da(j + 6); ++j) {
      bool gleich = true;
      for (std::size_t k = 1; k <= 6 && gleich; ++k)
        gleich = GleicheTeilform(t[j + k].text, t[k].text, static_cast<int>((k - 1) % 3));
      if (gleich) return ZweiterPunkt(grund);
    }
  }
  if (art.letzte && t.anzahl == 7 && EndetMitPunkt(zahlen[5])) return Dezimalpunktende(grund, t[6].text);
  if (!art.spalten || !schreiber) return UtilZeileninhalt::Punkt;
  // Per angle: three blanks, the degrees in 3 and "°", a blank, the minutes
  // in 2 and "'", a blank, the seconds right-aligned with 2 integer
  // positions (7 characters with the writer's 4 decimals) and "''".
  std::size_t ende = t[0].ende;
  for (std::size_t k = 1; k <= 6; ++k) {
    const std::size_t teil = (k - 1) % 3;
    const Feldname& f = kGeoTeile[k - 1];
    const std::size_t vor = teil == 0 ? 3 : 1;
    const std::size_t marke = teil == 2 ? 2 : 1;  // the mark's characters
    const int d = SchreiberDezimalen(zahlen[k - 1]);
    const std::size_t breite =
        teil == 0 ? 3 : teil == 1 ? 2 : 3 + static_cast<std::size_t>(std::max(d, 0));
    ende += vor + breite + marke;
    std::string abweichung;
    if (!zeichen[k - 1]) {
      abweichung = "hat nicht das Zeichen \"" + std::string(kGeoZeichen[teil]) +
                   "\" des Schreibers: " + Zitat(t[k].text);
    } else if (d < 0 || (teil < 2 && d != 0)) {
      abweichung = "hat nicht die Form des Schreibers: " + Zitat(t[k].text);
    } else if (t[k].ende != ende) {
      abweichung = "passt nicht in seine Spalten: " + Zitat(t[k].text) + " endet in Spalte " +
                   std::to_string(t[k].ende) + " statt in Spalte " + std::to_string(ende);
    }
    if (!abweichung.empty()) return Spaltenfehler(grund, art.letzte, l, f, abweichung);
    ende = t[k].ende;
  }
  // The last line without its line end ends in its longitude's seconds:
  // whole with the decimals of its latitude's.
  if (art.letzte && t.anzahl == 7) {
    const int d = SchreiberDezimalen(zahlen[2]);
    if (SchreiberDezimalen(zahlen[5]) != d)
      return Spaltenfehler(grund, true, l, kGeoTeile[5],
                           "hat nicht die " + std::to_string(d) +
                               " Nachkommastellen der anderen Zahlen der Zeile: " +
                               Zitat(t[6].text));
  }
  return UtilZeileninhalt::Punkt;
}

// ---------------------------------------------------------------------------
// Höhenliste

// The writer's Höhenliste line (UtilHoehenZeileFormatieren): the number,
// one blank, the height with 7 integer positions and its decimals, two
// blanks and the code.
template <std::size_t N>
bool HoehenExakt(const Worte<N>& t, std::string_view zeile) {
  int d = -1;
  return t.anzahl >= 2 && NummerInSchreiberspalten(t[0]) &&
         Zahlfeldstand(t[1], t[0].ende, 1, 7, d) == Feldstand::Ganz &&
         SchreiberRest(zeile.substr(t[1].nach));
}
bool HoehenSchreiberzeile(std::string_view zeile) {
  return HoehenExakt(Worte<2>(zeile, false), zeile);
}

// A line of a Höhenliste. `nachSchreiberzeile`: the line before is the
// writer's line as it stands; `schreiberzeile` (when given) tells whether
// this one is.
UtilZeileninhalt HoehenLesen(std::string_view zeile, const Pruefart& art, bool nachSchreiberzeile,
                             std::string_view& pnr, double& hoehe, std::string_view& code,
                             std::string* grund, bool* schreiberzeile = nullptr) {
  if (schreiberzeile) *schreiberzeile = false;
  // A line shorter than 3 characters is no line of the list.
  if (!MindestensZeichen(zeile, 3)) return UtilZeileninhalt::Keiner;
  const Worte<3> t(zeile, art.zweiter);
  if (t.anzahl == 0) return UtilZeileninhalt::Keiner;
  const Layoutname& l = kHoehenDatei;
  if (t.anzahl < 2) {
    // A point number alone is a point without height. The writer always
    // writes the height: a number where its point number field stands
    // (after six blanks, within columns 7-14 or from column 7) is its line
    // cut; and a token of its own right after the writer's line is that
    // line's rest, broken in two inside or before its code.
    if (art.spalten && t[0].anfang >= 7 && (t[0].ende <= 14 || NummerInSchreiberspalten(t[0])))
      return FeldFehlt(grund, art.letzte, l, kHoehe);
    if (art.spalten && nachSchreiberzeile) {
      if (grund)
        *grund = "Die Zeile enthält nur " + Zitat(t[0].text) +
                 ", keine Höhe, und folgt einer Zeile in den Spalten der Höhenliste: sie ist "
                 "vermutlich deren Rest (eine umbrochene oder geteilte Zeile).";
      return UtilZeileninhalt::Fehler;
    }
    pnr = t[0].text;
    hoehe = 0.0;
    code = {};
    return UtilZeileninhalt::Punkt;
  }
  if (!GanzeZahl(t[1].text, hoehe)) return KeineZahl(grund, l, kHoehe, t[1].text);
  pnr = t[0].text;
  code = t.anzahl > 2 ? t[2].text : std::string_view();
  // A line of the writer behind a stray token: its number and height one
  // token later, in the writer's columns to each other; or its number moved
  // by a stray character.
  if (art.spalten && !NummerInSchreiberspalten(t[0])) {
    if (t.anzahl > 2 && t[1].ende >= 15 && SchreiberfeldNach(t[2], t[1].ende, 1, 7))
      return Verschoben(grund, l, t[0].text);
    if (t[0].anfang >= 7 && t[0].ende > 14 && SchreiberfeldNach(t[1], t[0].ende, 1, 7))
      return NummerVerschoben(grund, l, t[0]);
  }
  // After the code, a number followed by a height of the form of the line's
  // own: two lines run into one.
  if (art.zweiter) {
    const int d = Dezimalen(t[1].text);
    double x = 0.0;
    for (std::size_t k = 3; t.da(k); ++k)
      if (GanzeZahl(t[k].text, x) && Dezimalen(t[k].text) == d) return ZweiterPunkt(grund);
  }
  if (art.letzte && t.anzahl == 2 && EndetMitPunkt(t[1].text))
    return Dezimalpunktende(grund, t[1].text);
  if (!art.spalten) return UtilZeileninhalt::Punkt;
  // The writer's line cut inside its height; as the last line without its
  // line end, a height that may be cut inside its decimals (the writer
  // chooses them) must be followed by the two blanks the writer puts after
  // it.
  if (NummerInSchreiberspalten(t[0])) {
    int d = -1;
    const Feldstand st = Zahlfeldstand(t[1], t[0].ende, 1, 7, d);
    if (st == Feldstand::Stueck && t.anzahl == 2)
      return Spaltenfehler(grund, art.letzte, l, kHoehe, Stueckabweichung(t[1], t[0].ende, 1, 7));
    if (st == Feldstand::Ganz && art.letzte && t.anzahl == 2 &&
        !ZweiLeerzeichen(zeile.substr(t[1].nach)))
      return OhneFolgeleerzeichen(grund, l);
  }
  if (HoehenExakt(t, zeile)) {
    if (schreiberzeile) *schreiberzeile = true;
    return UtilZeileninhalt::Punkt;
  }
  if (EinzelschadenPruefen(zeile, HoehenSchreiberzeile, HoehenSchreiberzeile, l, grund, 3))
    return UtilZeileninhalt::Fehler;
  return UtilZeileninhalt::Punkt;
}

// ---------------------------------------------------------------------------
// GPS lines and SKI-ASCII

constexpr Layoutname kGpsDatei{"einer GPS-Koordinatendatei", "der GPS-Koordinatendatei"};
constexpr Layoutname kSkiDatei{"einer SKI-ASCII-Datei", "der SKI-ASCII-Datei"};
constexpr Feldname kKlasse{"die Klasse fehlt", "keine Klasse", "der Klasse"};
constexpr Feldname kPunktnummer{"die Punktnummer fehlt", "keine Punktnummer", "der Punktnummer"};

// The SKI-ASCII writer's line (UtilSkiZeileFormatieren): "@#", the number
// left-aligned in columns 3-20, Rechtswert, Hochwert and Höhe each in 13
// characters with 8 integer positions and 4 decimals (the Rechtswert from
// column 21, two blanks before the others; a Höhe 0 as "0.0", its point in
// the Höhe's point column), 13 blanks and the class from column 77.
template <std::size_t N>
bool SkiExakt(const Worte<N>& t, std::string_view zeile) {
  if (zeile.substr(0, 2) != "@#" || t.anzahl != 5 || t[0].anfang != 3 || t[0].ende > 20)
    return false;
  int d = -1;
  for (std::size_t k = 1; k <= 3; ++k) {
    if (Zahlfeldstand(t[k], k == 1 ? 20 : t[k - 1].ende, k == 1 ? 0 : 2, 8, d) != Feldstand::Ganz)
      return false;
    if (d != 4 && !(k == 3 && t[k].text == "0.0")) return false;
  }
  return t[4].anfang == 77;
}
bool SkiSchreiberzeile(std::string_view zeile) {
  return SkiExakt(Worte<5>(zeile, false, 2), zeile);
}

int GpsAbgeschnitten(std::string* grund, const std::string& text) {
  if (grund) *grund = text;
  return kDialektAbgeschnitten;
}
// A point line in the writer's columns cut short: the reason as a cut
// field is named.
int GpsFeldAbgeschnitten(std::string* grund, bool letzte, const Feldname& f,
                         const std::string& was) {
  std::string g;
  Spaltenfehler(&g, letzte, kSkiDatei, f, was);
  return GpsAbgeschnitten(grund, g);
}

// A GPS line (UtilGpsZeileZerlegen), with the checks of every layout
// reader when `art` asks for them: a point line ("@#") in the SKI-ASCII
// writer's columns cut, or the writer's line with one character damaged,
// a second point run into a line, and a point line without its Rechtswert
// or Hochwert.
int GpsLesen(std::string_view zeile, const Pruefart& art, UtilKorZeilenwerte& w,
             std::string* grund) {
  if (zeile.size() < 2) {
    if (art.spalten && zeile == "@")
      return GpsAbgeschnitten(grund,
                              "Die Zeile endet in der Kennung \"@#\" einer Punktzeile: sie ist "
                              "abgeschnitten, umbrochen oder beschädigt.");
    return -1;
  }
  const bool kennung = zeile[0] == '@';
  if (art.spalten) {
    // The mark of a point line damaged: a character put into it or over its
    // "#", or put before it; or the first character of the number, which
    // the writer puts right after the mark, overwritten by a blank.
    std::string z;
    const auto versuch = [&](std::size_t i, std::string_view ersatz) {
      std::size_t e = i + 1;
      while (e < zeile.size() && (static_cast<unsigned char>(zeile[e]) & 0xC0) == 0x80) ++e;
      z.assign(zeile);
      z.replace(i, e - i, ersatz);
      return SkiSchreiberzeile(z) ? zeile.substr(i, e - i) : std::string_view();
    };
    Einzelschaden s;
    s.art = Einzelschaden::Fremdzeichen;
    if (kennung && zeile[1] != '#') {
      s.spalte = 2;
      s.umfeld = versuch(1, "");
      if (s.umfeld.empty()) s.umfeld = versuch(1, "#");
    } else if (!kennung) {
      // Only a line whose mark follows its first character.
      std::size_t e = 1;
      while (e < zeile.size() && (static_cast<unsigned char>(zeile[e]) & 0xC0) == 0x80) ++e;
      s.spalte = 1;
      if (zeile.substr(e, 2) == "@#") s.umfeld = versuch(0, "");
    } else if (zeile.size() > 2 && Trenner(zeile[2])) {
      s = {Einzelschaden::Trennzeichen, 3, {}};
      s.umfeld = versuch(2, "0");
      if (!s.umfeld.empty()) s.umfeld = zeile.substr(0, std::min<std::size_t>(zeile.size(), 8));
    }
    if (!s.umfeld.empty()) {
      Beschaedigt(grund, kSkiDatei, s);
      return kDialektUnlesbar;
    }
  }
  if (kennung && zeile[1] != '#') {
    // A header line ("@%"): a point line run into it refuses it.
    if (art.zweiter && zeile.find("@#") != std::string_view::npos) {
      ZweiterPunkt(grund);
      return kDialektUnlesbar;
    }
    return -1;
  }
  const Worte<5> t(zeile, art.zweiter, kennung ? 2 : 0);
  const bool spalten = art.spalten && kennung;
  if (spalten) {
    // A point line cut: its number where the writer puts it, the fields
    // after it in the writer's fields, and the line ending before the class
    // the writer always writes, or inside a number.
    if (t.anzahl == 0) return GpsFeldAbgeschnitten(grund, art.letzte, kPunktnummer, "fehlt");
    if (t[0].anfang == 3 && t[0].ende <= 20) {
      const Feldname* namen[4] = {&kRechtswert, &kHochwert, &kHoehe, &kKlasse};
      for (std::size_t k = 1; k <= 4; ++k) {
        if (t.anzahl <= k) return GpsFeldAbgeschnitten(grund, art.letzte, *namen[k - 1], "fehlt");
        if (k == 4) break;
        int d = -1;
        const std::size_t vor = k == 1 ? 20 : t[k - 1].ende, luecke = k == 1 ? 0 : 2;
        const Feldstand st = Zahlfeldstand(t[k], vor, luecke, 8, d);
        if (st == Feldstand::Ganz && (d == 4 || (k == 3 && t[k].text == "0.0"))) continue;
        if (t.anzahl == k + 1 && st != Feldstand::Fremd)
          // The last token: stopped before its point, right after it, or
          // before the writer's 4 decimals.
          return GpsFeldAbgeschnitten(grund, art.letzte, *namen[k - 1],
                                      st == Feldstand::Stueck
                                          ? Stueckabweichung(t[k], vor, luecke, 8)
                                          : Nachkommaabweichung(t[k], 4));
        break;
      }
    }
    if (!SkiExakt(t, zeile) && EinzelschadenPruefen(zeile, SkiSchreiberzeile, SkiSchreiberzeile,
                                                    kSkiDatei, grund, 6, 2, 0))
      return kDialektUnlesbar;
  }
  if (t.anzahl == 0) return -1;
  // The fields as the peer programs' lines are read: a Rechtswert or
  // Hochwert without a digit is no point (a title line), one with a digit
  // that is no number as a whole refuses the line; in a point line ("@#")
  // a missing or digitless Rechtswert or Hochwert refuses it as well.
  double r = 0.0, h = 0.0, z = 0.0;
  const std::string_view leer;
  int e = DialektPeerKoordinate(t.anzahl > 1 ? t[1].text : leer, "Der Rechtswert", r, grund);
  if (e > 0) e = DialektPeerKoordinate(t.anzahl > 2 ? t[2].text : leer, "Der Hochwert", h, grund);
  if (e > 0) e = DialektPeerHoehe(t.anzahl > 3 ? t[3].text : leer, "Die Höhe", z, grund);
  if (e < 0) return e;
  if (e == 0) {
    if (!spalten) return -1;
    const bool rechts = t.anzahl < 2 || !HatZiffer(t[1].text);
    const Feldname& f = rechts ? kRechtswert : kHochwert;
    const std::size_t k = rechts ? 1 : 2;
    if (t.anzahl <= k)
      Fehlt(grund, kGpsDatei, f);
    else
      KeineZahl(grund, kGpsDatei, f, t[k].text);
    return kDialektUnlesbar;
  }
  w.pnr = t[0].text;
  w.rechts = r;
  w.hoch = h;
  w.hoehe = z;
  w.code = t.anzahl > 4 ? t[4].text : std::string_view();
  w.rest = {};
  // After the code, a token followed by a Rechtswert and a Hochwert is a
  // second point: two lines run into one.
  if (art.zweiter) {
    double x = 0.0;
    for (std::size_t k = 6; t.da(k); ++k)
      if (GanzeZahl(t[k - 1].text, x) && GanzeZahl(t[k].text, x)) {
        ZweiterPunkt(grund);
        return kDialektUnlesbar;
      }
  }
  if (art.letzte && t.anzahl <= 4 && EndetMitPunkt(t[t.anzahl - 1].text)) {
    std::string g;
    Dezimalpunktende(&g, t[t.anzahl - 1].text);
    return GpsAbgeschnitten(grund, g);
  }
  return 0;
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

UtilZeileninhalt UtilKorZeileLesen(std::string_view zeile, bool letzteOhneEnde,
                                   UtilKorZeilenwerte& werte, std::string& grund) {
  return KorLesen(zeile, Pruefart{true, true, letzteOhneEnde}, werte, &grund);
}

UtilZeileninhalt UtilGeografZeileLesen(std::string_view zeile, bool letzteOhneEnde,
                                       UtilKorZeilenwerte& werte, std::string& grund) {
  return GeografLesen(zeile, Pruefart{true, true, letzteOhneEnde}, werte, &grund);
}

UtilZeileninhalt UtilGeoZeileLesen(std::string_view zeile, bool letzteOhneEnde,
                                   std::string_view& pnr, double (&teile)[6], std::string& grund) {
  return GeoLesen(zeile, Pruefart{true, true, letzteOhneEnde}, pnr, teile, &grund);
}

UtilZeileninhalt UtilHoehenlistenleser::Zeile(std::string_view zeile, bool letzteOhneEnde,
                                              std::string_view& pnr, double& hoehe,
                                              std::string_view& code, std::string& grund) {
  const bool davor = schreiberzeile_;
  return HoehenLesen(zeile, Pruefart{true, true, letzteOhneEnde}, davor, pnr, hoehe, code, &grund,
                     &schreiberzeile_);
}

int UtilGpsZeileLesen(std::string_view zeile, bool letzteOhneEnde, UtilKorZeilenwerte& werte,
                      std::string* grund) {
  return GpsLesen(zeile, Pruefart{true, true, letzteOhneEnde}, werte, grund);
}

int UtilGpsZeileZerlegen(std::string_view zeile, std::string& pnr, double& rechts, double& hoch,
                         double& hoehe, std::string& code, std::string* grund) {
  UtilKorZeilenwerte w;
  const int e = GpsLesen(zeile, Pruefart{false, false, false}, w, grund);
  if (e != 0) return e;
  pnr.assign(w.pnr);
  rechts = w.rechts;
  hoch = w.hoch;
  hoehe = w.hoehe;
  code.assign(w.code);
  return 0;
}

std::string UtilKeinePunktzeileGrund(const char* format) {
  return std::string("Die Datei enthält keinen Punkt des Formats ") + format +
         ": keine ihrer Zeilen ist eine Punktzeile.";
}

namespace {

// A file's lines through a line function: the first line refused, or the
// first line with text when no line holds a point and `keinePunkteFehler`
// names the layout.
template <class Lesen>
long Zeilenweise(const std::vector<std::string>& zeilen, bool letzteOhneEnde, std::string& grund,
                 const char* keinePunkteFehler, Lesen lesen) {
  long ersteMitText = 0;
  bool punkt = false;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const bool letzte = letzteOhneEnde && i + 1 == zeilen.size();
    const UtilZeileninhalt inhalt = lesen(zeilen[i], letzte, grund);
    if (inhalt == UtilZeileninhalt::Fehler) return static_cast<long>(i + 1);
    punkt = punkt || inhalt == UtilZeileninhalt::Punkt;
    if (inhalt == UtilZeileninhalt::Keiner && ersteMitText == 0 &&
        zeilen[i].find_first_not_of(" \t") != std::string::npos)
      ersteMitText = static_cast<long>(i + 1);
  }
  if (keinePunkteFehler && !punkt && ersteMitText > 0) {
    grund = UtilKeinePunktzeileGrund(keinePunkteFehler);
    return ersteMitText;
  }
  return 0;
}

}  // namespace

long UtilKorZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                          std::string& grund) {
  UtilKorZeilenwerte w;
  return Zeilenweise(zeilen, letzteOhneEnde, grund, nullptr,
                     [&w](const std::string& z, bool letzte, std::string& g) {
                       return UtilKorZeileLesen(z, letzte, w, g);
                     });
}

long UtilGeografZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                              std::string& grund) {
  UtilKorZeilenwerte w;
  return Zeilenweise(zeilen, letzteOhneEnde, grund, "GEOGRAF",
                     [&w](const std::string& z, bool letzte, std::string& g) {
                       return UtilGeografZeileLesen(z, letzte, w, g);
                     });
}

long UtilGeoZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                          std::string& grund) {
  std::string_view pnr;
  double teile[6];
  return Zeilenweise(zeilen, letzteOhneEnde, grund, "geographische Koordinaten",
                     [&](const std::string& z, bool letzte, std::string& g) {
                       return UtilGeoZeileLesen(z, letzte, pnr, teile, g);
                     });
}

long UtilHoehenZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                             std::string& grund) {
  std::string_view pnr, code;
  double hoehe = 0.0;
  UtilHoehenlistenleser leser;
  return Zeilenweise(zeilen, letzteOhneEnde, grund, nullptr,
                     [&](const std::string& z, bool letzte, std::string& g) {
                       return leser.Zeile(z, letzte, pnr, hoehe, code, g);
                     });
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
  std::string_view p, c;
  double w = 0.0;
  if (HoehenLesen(zeile, Pruefart{false, false, false}, false, p, w, c, nullptr) !=
      UtilZeileninhalt::Punkt)
    return -1;
  pnr.assign(p);
  wert = w;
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
    // The differences are numbers the list computed.
    const double v = w.zahl();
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
  if (ds.istZahl() && ds.zahl() > 0.0) zeile += " ***";
}
