// The batch-file format: state, fields, tokens, the common reading loop,
// loading a file for a run, and the batch error message.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <exception>

#include "batch/StapelDienste.h"
#include "batch/Stapelmodul.h"
#include "batch/StapelmodulIntern.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Utilitiesmodul.h"

// ---------------------------------------------------------------------------
// State

StapelZustand& Stapel() {
  // The one state object is built at the first call and lives until the program ends. Callers get
  // a reference, so what one of them changes is seen by the others.
  static StapelZustand zustand;
  return zustand;
}

// Assigning a fresh object empties the line list too. A Satz found earlier holds a pointer into
// that list, so its `zeile` must not be used after this.
void StapelZustandZuruecksetzen() { Stapel() = StapelZustand{}; }

// Signed on purpose: the count is compared with StapelPosition and with indexes that may be -1.
long StapelZeilenzahl() { return static_cast<long>(Stapel().StapelZeilen.size()); }

// Returns 0, or -1 after a message. The checks and the scans work on local variables and the state
// is written last, so a load that fails leaves the batch loaded before as it was.
int StapelDateiLaden(const std::string& Dateiname) {
  std::vector<std::string> zeilen;
  std::string fehler;
  bool ohneEnde = false;
  // An empty name is turned down before any reading; `fehler` is then still empty and the message
  // ends with the name.
  if (Dateiname.empty() || !TextdateiLesen(Dateiname, zeilen, fehler, ohneEnde)) {
    Meldung("Stapeldatei kann nicht gelesen werden:\r" + Dateiname +
            (fehler.empty() ? std::string() : "\r" + fehler));
    return -1;
  }
  // A file of exactly kStapelMaxZeilen lines is still accepted.
  if (static_cast<long>(zeilen.size()) > kStapelMaxZeilen) {
    // The batch error message, naming the first line beyond the limit.
    Meldung("Fehler aufgetreten im Stapel\r" + Dateiname + "\rZeile: " +
            std::to_string(kStapelMaxZeilen + 1) + "\rDie Stapeldatei hat mehr als " +
            std::to_string(kStapelMaxZeilen) + " Zeilen und wird nicht bearbeitet.");
    return -1;
  }
  // Broken off: the last line lacks its end, and no end line stands between
  // the last module line and it.
  bool abgebrochen = ohneEnde;
  // Walks back from the last line and stops at an end line, which clears the flag, or at the last
  // module's "M". With "M  X", "E", "C ___" the "E" clears it although the comment after it lacks
  // its line end; with "M  X", "P 1" the walk meets "M" first and the flag stays.
  for (auto z = zeilen.rbegin(); abgebrochen && z != zeilen.rend(); ++z) {
    if (StapelEndzeile(*z)) abgebrochen = false;
    if (stapel::Gross(stapel::Tokens(*z).naechstes()) == "M") break;
  }
  // Gathers the remarks from the comment lines while `zeilen` still owns the text; it is moved
  // into the state further down.
  std::vector<std::string> nichtWiederholt;
  for (const std::string& z : zeilen) {
    stapel::Tokens t(z);
    if (stapel::Gross(t.naechstes()) != "C") continue;
    const std::string rest = t.rest();
    // The keyword "C" may be in either case, but this prefix must match exactly as written.
    if (rest.starts_with(kStapelNichtWiederholt))
      nichtWiederholt.push_back(stapel::Trim(rest.substr(kStapelNichtWiederholt.size())));
  }
  auto& s = Stapel();
  s.StapelZeilen = std::move(zeilen);
  s.Stapellaufdatei = Dateiname;
  s.StapelNichtWiederholt = std::move(nichtWiederholt);
  // Zero-based index of the line to read next. Once a line has been taken, the same value is that
  // line's number counted from 1, which is what ZeilennummerZuletzt hands to the error message.
  s.StapelPosition = 0;
  s.StapelZeilenzaehler = 0;
  s.StapelAbgebrochen = abgebrochen;
  return 0;
}

// "EM" ends a module whatever follows it. "E" does so only alone or before "(Ende)" or "Ende" in
// any case, so a record that starts with "E" and holds other fields is not taken for the end. Both
// forms written by EndeLang and EndeKurz pass.
bool StapelEndzeile(const std::string& zeile) {
  stapel::Tokens t(zeile);
  const std::string k = stapel::Gross(t.naechstes());
  if (k == "EM") return true;
  if (k != "E") return false;
  const std::string rest = stapel::Gross(stapel::Trim(t.rest()));
  return rest.empty() || rest == "(ENDE)" || rest == "ENDE";
}

void StapelFehlerMelden(const std::string& Grund) {
  // The line named is the one taken last, so this must be called before the reading goes on.
  std::string text = "Fehler aufgetreten im Stapel\r" + Stapel().Stapellaufdatei +
                     "\rZeile: " + std::to_string(stapel::ZeilennummerZuletzt());
  if (!Grund.empty()) text += "\r" + Grund;
  Meldung(text);
}

namespace stapel {

// ---------------------------------------------------------------------------
// Fields

namespace {
// A line break inside a value would cut its record in two when the file is read again. Each CR or
// LF becomes one blank, so the length stays the same and columns counted on the text still hold.
std::string OhneZeilenende(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n') c = ' ';
  return s;
}
}  // namespace

std::string Pnr8(const Wert& pnr) { return OhneZeilenende(BibFormatPunktnummer(pnr)); }

std::string Zahl(const Wert& wert, int w, int d) { return BibFormatZahl(wert, w, d); }

// Keeps the fixed format as long as it reads back as the same double, and otherwise writes more
// decimals with the point still in its column. For 1.23456 with w = 4 and d = 3 the text has 5
// decimals, the width is 4 + 1 + 5 = 10, and three blanks go before its 7 characters.
std::string ZahlVerlustfrei(const Wert& wert, int w, int d) {
  const std::string z = Zahl(wert, w, d);
  // A "*" marks a number too long for its field. It is passed on unchanged, and FelderPruefen
  // reports it when the line is read.
  if (!wert.istZahl() || z.find('*') != std::string::npos || BibZahlAusText(z) == wert.zahl())
    return z;
  // The shortest plain decimal text that reads back as the same double, with
  // at least d decimals.
  std::string t = BibDezimaltext(wert.zahl(), 0);
  // A whole number needs its point before the decimals are counted: "5" becomes "5.", has 0
  // decimals, and with d = 3 is filled up to "5.000".
  if (t.find('.') == std::string::npos) t += '.';
  const int stellen = static_cast<int>(t.size() - t.find('.') - 1);
  if (stellen < d) t.append(static_cast<std::size_t>(d - stellen), '0');
  const std::size_t breite = static_cast<std::size_t>(w + 1 + std::max(stellen, d));
  // A text wider than the field gets no blanks and is not cut; the line grows instead.
  return std::string(breite > t.size() ? breite - t.size() : 0, ' ') + t;
}

std::string I8(const Wert& wert) { return OhneZeilenende(BibFormatDezimal(wert, 8)); }

std::string ZahlText(double z) { return BibTextAusWert(Wert(z)); }

// A number takes a blank in the place of a missing minus sign and one blank after it: "5" gives "
// 5 ", "-5" gives "-5 ". A text gets no blanks added.
std::string Tv(const Wert& wert) {
  if (wert.istZahl()) {
    std::string t = ZahlText(wert.zahl());
    return (t.starts_with("-") ? t : " " + t) + " ";
  }
  return OhneZeilenende(BibTextAusWert(wert));
}

std::string T(const Wert& wert) { return OhneZeilenende(BibTextAusWert(wert)); }

Zeile::Zeile(std::string_view anfang) : z_(OhneZeilenende(std::string(anfang))) {}

Zeile& Zeile::lit(std::string_view s) {
  z_ += OhneZeilenende(std::string(s));
  return *this;
}

// Adds a blank only where neither side has one, so a field that fills its whole width cannot merge
// with its neighbour into one token: "12" and "34" give "12 34", and "12" and " 34" give the same.
// An empty field adds nothing, not even the separator.
Zeile& Zeile::feld(std::string_view s) {
  std::string f = OhneZeilenende(std::string(s));
  if (!z_.empty() && !f.empty() && z_.back() != ' ' && f.front() != ' ') z_ += ' ';
  z_ += f;
  return *this;
}

Zeile& Zeile::zone() {
  // Print zones start at columns 1, 15, 29, ...; the step always writes at
  // least one blank (a whole zone when the cursor stands at a zone start).
  const int spalte = BibLaenge(z_);  // characters written so far
  // After 5 characters the next zone begins after 14, so 9 blanks are added; after 14 characters
  // it begins after 28, which adds 14.
  const int bis = (spalte / 14 + 1) * 14;
  z_.append(static_cast<size_t>(bis - spalte), ' ');
  return *this;
}

// ---------------------------------------------------------------------------
// Tokens and conversions

Tokens::Tokens(const std::string& zeile) : z_(zeile), pos_(1) {}

// Positions count from 1, as the Util functions expect. An empty result means that no token is
// left, and the loops over a line's fields end on it.
std::string Tokens::naechstes() {
  int p = static_cast<int>(pos_);
  UtilTokenAnfang(z_, p, p);
  std::string token;
  UtilTokenLesen(z_, p, token);
  pos_ = p;
  return token;
}

// Looks ahead without moving, so it must be asked before naechstes() takes the token. The gap
// counts separators; the column counts characters with BibLaenge, as Zeile::zone does when
// writing, so both sides agree on where a zone starts.
Tokens::Lage Tokens::naechsteLage() const {
  const long laenge = static_cast<long>(z_.size());
  long p = pos_;
  long luecke = 0;
  while (p <= laenge) {
    const char c = z_[static_cast<size_t>(p - 1)];
    if (c != ' ' && c != '\t' && c != '\0') break;
    ++p;
    ++luecke;
  }
  // A CR ends the tokens as the line's end does.
  if (p > laenge || z_[static_cast<size_t>(p - 1)] == '\r') return {};
  return {luecke, BibLaenge(std::string_view(z_).substr(0, static_cast<size_t>(p - 1))) + 1};
}

bool Tokens::naechstesNachZonenschritt() const {
  const Lage l = naechsteLage();
  // A negative gap stands for no further token, since a token found has a gap of 0 or more.
  // Otherwise the token must start at column 15, 29 and so on after at least two separators; a
  // single blank counts as a plain separator even there.
  return l.luecke < 0 || (l.luecke >= 2 && (l.spalte - 1) % 14 == 0);
}

// Leaves the position alone, so a later naechstes() still returns the first word of this text.
// Trailing blanks stay in it.
std::string Tokens::rest() {
  int p = 0;
  UtilTokenAnfang(z_, static_cast<int>(pos_), p);
  if (p > static_cast<int>(z_.size())) return {};
  return z_.substr(static_cast<size_t>(p - 1));
}

std::string Gross(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char may hold for bytes above 127.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Klein(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trim(const std::string& s) { return BibTrimAlles(Wert(s)); }

// On failure `wert` is set to 0, so the caller's earlier value is lost; go by the result, not by
// the number.
bool ZahlLesen(const std::string& token, double& wert) {
  const std::optional<double> z = BibZahlAusText(token);
  wert = z.value_or(0.0);
  return z.has_value();
}

// Counts the digits straight after the first point or comma and stops at anything else: "1.250"
// gives 3, "2.5E3" gives 1, "12" and "12." give 0.
int Nachkommastellen(const std::string& token) {
  const std::size_t p = token.find_first_of(".,");
  if (p == std::string::npos) return 0;
  int n = 0;
  for (std::size_t i = p + 1; i < token.size() && std::isdigit(static_cast<unsigned char>(token[i]));
       ++i)
    ++n;
  return n;
}


// ---------------------------------------------------------------------------
// Layouts

namespace {

// "PARAM TP": the keyword and the word that names the kind ("" for none).
std::pair<std::string_view, std::string_view> SchluesselUndWort(const Satzart& a) {
  const std::size_t b = a.schluessel.find(' ');
  if (b == std::string_view::npos) return {a.schluessel, {}};
  return {a.schluessel.substr(0, b), a.schluessel.substr(b + 1)};
}

// Compares whole words, so "T" does not match in "TP L". Only `wort` is put in capitals; the
// blank-separated list must already be in them.
bool IstWort(std::string_view woerter, const std::string& wort) {
  const std::string w = Gross(wort);
  for (std::size_t a = 0; a < woerter.size();) {
    std::size_t e = woerter.find(' ', a);
    if (e == std::string_view::npos) e = woerter.size();
    if (woerter.substr(a, e - a) == w) return true;
    a = e + 1;
  }
  return false;
}

// "A oder B", "A, B oder C".
std::string Aufzaehlung(std::string_view woerter) {
  std::vector<std::string> w;
  for (std::size_t a = 0; a < woerter.size();) {
    std::size_t e = woerter.find(' ', a);
    if (e == std::string_view::npos) e = woerter.size();
    w.emplace_back(woerter.substr(a, e - a));
    a = e + 1;
  }
  std::string t;
  for (std::size_t i = 0; i < w.size(); ++i)
    t += (i == 0 ? "" : i + 1 == w.size() ? " oder " : ", ") + w[i];
  return t;
}

void WortMelden(const std::string& wort, const std::string& satz, std::string_view woerter) {
  FehlerMelden("Unbekanntes Wort \"" + wort + "\" im Satz " + satz +
               " (erwartet: " + Aufzaehlung(woerter) + ").");
}

// The fields after the tokens taken; `form` (when given): where they stand.
std::vector<std::string> RestFelder(Tokens& t, const std::string& zeile,
                                    Zeilenform* form = nullptr) {
  std::vector<std::string> f;
  for (;;) {
    // The gap has to be taken before the token, because reading moves past it. Entry i of
    // `luecken` then belongs to field i.
    const Tokens::Lage l = t.naechsteLage();
    std::string s = t.naechstes();
    if (s.empty()) break;
    if (form) form->luecken.push_back(l.luecke);
    f.push_back(std::move(s));
  }
  if (form) {
    std::size_t n = 0;
    // Two or more separators at the line's end are the trace of a last field written empty;
    // FelderPruefen compares this with the number of fields found.
    for (auto c = zeile.rbegin();
         c != zeile.rend() && (*c == ' ' || *c == '\t' || *c == '\0'); ++c)
      ++n;
    form->leerEnde = n >= 2;
  }
  return f;
}

}  // namespace

// The layout has one letter per field: capitals are required, small letters may be left out. Z
// must be a number, P a point number, W one of the record's words; other letters go unchecked, and
// a leading R means free text. With `melden` false it gives the same verdict without messages,
// which SatzAmEnde needs for its trials.
bool FelderPruefen(const Satzart& a, const std::vector<std::string>& f, bool melden,
                   const Zeilenform& form) {
  const std::string_view aufbau = a.felder;
  if (!aufbau.empty() && aufbau.front() == 'R') return true;
  if (!a.fest.empty()) {
    // The fields are joined with single blanks, so the fixed text matches however wide the gaps in
    // the line are. It is accepted before the layout is looked at.
    std::string zusammen;
    for (const std::string& x : f) zusammen += (zusammen.empty() ? "" : " ") + x;
    if (zusammen == a.fest) return true;
  }
  const std::string name(a.schluessel);
  // Also used below as the index of the first optional field, so a layout must put its capitals
  // before its small letters. "PZt" needs 2 fields and allows 3.
  int pflicht = 0;
  for (char c : aufbau)
    if (std::isupper(static_cast<unsigned char>(c))) ++pflicht;
  const int n = static_cast<int>(f.size());
  if (n < pflicht) {
    if (melden) SatzUnvollstaendigMelden(name, pflicht, n);
    return false;
  }
  if (n > static_cast<int>(aufbau.size())) {
    if (melden)
      FehlerMelden("Der Satz " + name + " hat " + std::to_string(n) + " Felder, sein Aufbau nur " +
                   std::to_string(aufbau.size()) +
                   ": ihm fehlt sein Zeilenende (eine weitere Zeile steht in ihm), oder ein "
                   "fremdes Zeichen steht zwischen seinen Feldern.");
    return false;
  }
  for (int i = 0; i < n; ++i) {
    // Optional fields are checked like required ones once they are there; only the count treats
    // them differently.
    const char art =
        static_cast<char>(std::toupper(static_cast<unsigned char>(aufbau[static_cast<size_t>(i)])));
    const std::string& x = f[static_cast<size_t>(i)];
    if (art == 'Z') {
      double w = 0;
      if (ZahlLesen(x, w)) continue;
      if (melden) {
        if (x.find('*') != std::string::npos)
          FehlerMelden("Der Wert \"" + x + "\" im Satz " + name +
                       " ist nicht lesbar: die Zahl war beim Schreiben zu groß für ihr Feld.");
        else
          FehlerMelden("Der Wert \"" + x + "\" im Satz " + name + " ist keine Zahl.");
      }
      return false;
    }
    // A point number of "*" only: a number too long for its field when
    // written (I8), no point's number.
    if (art == 'P' && x.find_first_not_of('*') == std::string::npos) {
      if (melden)
        FehlerMelden("Der Wert \"" + x + "\" im Satz " + name +
                     " ist nicht lesbar: die Punktnummer war beim Schreiben zu lang für ihr Feld.");
      return false;
    }
    if (art == 'W' && !IstWort(a.woerter, x)) {
      if (melden) WortMelden(x, name, a.woerter);
      return false;
    }
  }
  // A field written only in some cases, held by a line in the writer's
  // columns: no field may be split or shifted into it.
  auto bedingt = [](char c) { return c == 't' || c == 'z' || c == 'p'; };
  // `n > pflicht` is tested first: with the upper limit on `n` above, it keeps the index into the
  // layout in range.
  if (form.inSpalten() && n > pflicht && bedingt(aufbau[static_cast<size_t>(pflicht)])) {
    const char* warum =
        ": ein Feld des Satzes ist geteilt oder verschoben (ein Leerzeichen, Tabulator oder "
        "Nullzeichen in einem Feld, oder ein fremdes Zeichen zwischen zwei Feldern).";
    // Take the layout "PZt" with its last field empty: if the point number 12 is split into "1"
    // and "2", the number 3.00 slides into the text field. The count and the kinds still fit, and
    // the blanks at the end are what gives it away.
    if (form.leerEnde && n == static_cast<int>(aufbau.size()) && bedingt(aufbau.back())) {
      if (melden)
        FehlerMelden("Der Satz " + name + " endet mit Leerzeichen, wo sein letztes Feld leer " +
                     "geschrieben ist, hält aber das Feld \"" + f.back() + "\"" + warum);
      return false;
    }
    const std::size_t erstes = static_cast<std::size_t>(pflicht);
    // Records with a placement of their own (`eigeneLage`) are exempt. The size test covers a form
    // that carries no gaps.
    if (!a.eigeneLage && erstes < form.luecken.size() && form.luecken[erstes] < 2) {
      if (melden)
        FehlerMelden("Das Feld \"" + f[erstes] + "\" im Satz " + name +
                     " steht nur ein Trennzeichen nach dem Feld davor; der Satz schreibt es nach " +
                     "zwei Leerzeichen" + warum);
      return false;
    }
    // The first number sets the count of decimals and the others must match it. "1.250" with
    // "2.500" passes; "1.250" with "2.5" does not, nor does a number without decimals.
    int stellen = -1;
    for (int i = 0; i < n; ++i) {
      const char art = aufbau[static_cast<size_t>(i)];
      const std::string& x = f[static_cast<size_t>(i)];
      if (art != 'Z' && art != 'z') continue;
      const int k = Nachkommastellen(x);
      if (stellen < 0) stellen = k;
      if (k == 0 || k != stellen) {
        if (melden)
          FehlerMelden("Die Zahl \"" + x + "\" im Satz " + name +
                       " steht nicht mit den Nachkommastellen, mit denen der Satz jede seiner " +
                       "Zahlen schreibt" + warum);
        return false;
      }
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// The common reading loop

long ZeilennummerZuletzt() { return Stapel().StapelPosition; }

// `index` counts from 0. Only the last line of the file can be cut short, so the others are read
// as usual even when the flag is set.
bool AbgebrocheneZeile(long index) {
  const auto& s = Stapel();
  return s.StapelAbgebrochen && index == StapelZeilenzahl() - 1;
}

namespace {

// The upper-cased keyword of line `index` ("" outside the lines).
std::string SchluesselDerZeile(long index) {
  const auto& s = Stapel();
  // The range test lets SatzSuchen ask for the line before the first or after the last one without
  // checking.
  if (index < 0 || index >= StapelZeilenzahl()) return {};
  return Gross(Tokens(s.StapelZeilen[static_cast<size_t>(index)]).naechstes());
}

// Whether `text` ends with a whole record of one of `arten` as its writer
// writes it: from some character on (not the first), the keyword in
// capitals, then fields its layout holds to the end of the line. Such a
// text is a line with the record's line run into it (its line end lost).
// Kinds whose fields are a free text are no such record.
bool SatzAmEnde(const std::string& text, std::initializer_list<Satzart> arten) {
  for (const Satzart& a : arten) {
    const auto [schluessel, wort] = SchluesselUndWort(a);
    if (!a.felder.empty() && a.felder.front() == 'R') continue;
    // The search starts at 1 because a record at 0 would be the line itself. No blank is required
    // before the keyword, since a lost line end leaves none.
    for (std::size_t p = text.find(schluessel, 1); p != std::string::npos;
         p = text.find(schluessel, p + 1)) {
      const std::string rest = text.substr(p);
      Tokens t(rest);
      // Rejects a hit that is merely the start of a longer word, and goes on to the next place.
      if (t.naechstes() != schluessel) continue;
      if (!wort.empty() && Gross(t.naechstes()) != wort) continue;
      Zeilenform form;
      const std::vector<std::string> felder = RestFelder(t, rest, &form);
      if (FelderPruefen(a, felder, false, form)) return true;
    }
  }
  return false;
}

void AngehaengtMelden(const std::string& was) {
  FehlerMelden(was +
               " endet mit einem weiteren Satz: der Zeile fehlt ihr Zeilenende, der Satz steht "
               "nicht in einer Zeile für sich.");
}

}  // namespace

// Reads on from StapelPosition to the next record of one of `arten`. It returns kStapelGefunden
// with `satz` filled, kStapelModulende at an end line or the next "M", kStapelKeineZeilen once an
// error has been reported, or `endeCode` when the lines run out. `satz` is written only when a
// record is found.
int SatzSuchen(std::initializer_list<Satzart> arten, Suchart art, bool mitRiss, Satz& satz,
               int endeCode) {
  auto& s = Stapel();
  for (;;) {
    if (s.StapelPosition < 0 || s.StapelPosition >= StapelZeilenzahl()) {
      // A copy broken off: the module lacks its end line.
      if (s.StapelAbgebrochen) {
        AbgebrochenMelden();
        return kStapelKeineZeilen;
      }
      return endeCode;
    }
    const long index = s.StapelPosition;
    const std::string& zeile = s.StapelZeilen[static_cast<size_t>(index)];
    Tokens t(zeile);
    const std::string wort = t.naechstes();
    const std::string k = Gross(wort);
    // The next module's start ends this one; it stays for the run to find.
    if (k == "M") return kStapelModulende;
    // Advancing before the checks makes their messages name this line: index 4 leaves the position
    // at 5, the line's number. The "M" above returns earlier, so it is not used up.
    ++s.StapelPosition;
    ++s.StapelZeilenzaehler;
    if (StapelEndzeile(zeile)) return kStapelModulende;
    // The last line of a copy broken off may end inside its last field.
    if (AbgebrocheneZeile(index)) {
      // Refused even if the fields look whole: a "1.25" here could be the start of "1.250".
      AbgebrochenMelden();
      return kStapelKeineZeilen;
    }
    if (k == "C") {
      // The header's file line names any file; a record run into it is
      // lost to the module.
      const std::string rest = t.rest();
      if (rest.starts_with("Datei:") && SatzAmEnde(rest, arten)) {
        AngehaengtMelden("Die Zeile \"C  Datei:\"");
        return kStapelKeineZeilen;
      }
      continue;
    }
    // In the other modes an empty line goes on to the comparison with the kinds below.
    if (k.empty() && art == Suchart::Offen) continue;
    // Under Suchart::Eng these two get no special treatment and must be among `arten` to be
    // accepted.
    if ((k == "RISS" || k == "BERNR") && art != Suchart::Eng) {
      // The writers write RISS and BERNR together, one after the other: one
      // of them alone had the other run into it, or into the line before.
      if (k == "RISS" && SchluesselDerZeile(index + 1) != "BERNR") {
        FehlerMelden(
            "Dem Satz RISS folgt nicht sein Satz BERNR: eine der Zeilen hat ihr "
            "Zeilenende verloren, oder eine fehlt.");
        return kStapelKeineZeilen;
      }
      if (k == "BERNR" && SchluesselDerZeile(index - 1) != "RISS") {
        FehlerMelden(
            "Dem Satz BERNR geht nicht sein Satz RISS voraus: eine der Zeilen hat ihr "
            "Zeilenende verloren, oder eine fehlt.");
        return kStapelKeineZeilen;
      }
      const std::string rest = t.rest();
      if (k == "BERNR" && SatzAmEnde(rest, arten)) {
        AngehaengtMelden("Der Satz BERNR");
        return kStapelKeineZeilen;
      }
      // Without `mitRiss` the two lines are still checked, but their values are dropped. With it,
      // reading them also switches the Rissabfrage option on, and Kopf writes the pair only when
      // that is set.
      if (mitRiss) {
        if (k == "RISS")
          StapelRissbezeichnungSetzen(BibKopfText(rest));
        else
          StapelBerechnungsnummerSetzen(rest);
        StapelOptRissabfrageSetzen(true);
      }
      continue;
    }
    // Works on a copy, so `t` stays behind the keyword for kinds that have no second word and
    // whose fields begin there.
    Tokens nachWort = t;
    const std::string zweitesWort = nachWort.naechstes();
    const std::string zweites = Gross(zweitesWort);
    bool schluesselBekannt = false;
    std::string woerter;
    int i = 0;
    // The first kind that matches wins. One without a second word must come after those sharing
    // its keyword that have one, or it takes their lines.
    for (const Satzart& a : arten) {
      const auto [schluessel, kennwort] = SchluesselUndWort(a);
      if (k == schluessel) {
        schluesselBekannt = true;
        if (!kennwort.empty()) woerter += (woerter.empty() ? "" : " ") + std::string(kennwort);
        if (kennwort.empty() || kennwort == zweites) {
          Tokens felder = kennwort.empty() ? t : nachWort;
          Zeilenform form;
          std::vector<std::string> f = RestFelder(felder, zeile, &form);
          // Bad fields end the search at once; a later kind with the same keyword is not tried.
          if (!FelderPruefen(a, f, true, form)) return kStapelKeineZeilen;
          satz.schluessel = k;
          // The position in the caller's list, counted from 0, so reordering that list changes
          // what the caller must compare with.
          satz.welcher = i;
          // Points into the loaded lines and holds until they are replaced by the next load or a
          // reset.
          satz.zeile = &zeile;
          satz.felder = std::move(f);
          satz.form = std::move(form);
          return kStapelGefunden;
        }
      }
      ++i;
    }
    // `woerter` has by now gathered the second words of the kinds with this keyword, so the
    // message can list what would have been accepted.
    if (schluesselBekannt)
      WortMelden(zweitesWort, k, woerter);
    else
      SatzUnbekanntMelden(wort);
    return kStapelKeineZeilen;
  }
}

// ---------------------------------------------------------------------------
// Writing

bool Anhaengen(const std::vector<std::string>& zeilen) {
  // Recording switched off counts as success, so callers need not ask first; false means that
  // writing failed and the user has been told.
  if (!StapelAufzeichnungAktiv()) return true;
  const std::string& name = Stapel().Stapeldateiname;
  std::string fehler;
  if (TextdateiAnhaengen(name, zeilen, fehler)) return true;
  Meldung("Stapeldatei kann nicht geschrieben werden:\r" + name +
              (fehler.empty() ? std::string() : "\r" + fehler),
          MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
  return false;
}

namespace {
std::string Datumszeile() {
  const std::time_t t = std::chrono::system_clock::to_time_t(Jetzt());
  std::tm tm{};
  // localtime_r fills the caller's own structure, not the static one that localtime shares between
  // calls.
  localtime_r(&t, &tm);
  char datum[32];
  char zeit[16];
  std::strftime(datum, sizeof datum, "%d.%m.%Y", &tm);
  std::strftime(zeit, sizeof zeit, "%H:%M", &tm);
  return std::string("C  Quorvane             ") + datum + "   " + zeit;
}
}  // namespace

std::vector<std::string> Kopf(const std::string& titel, const std::string& datei, bool mitRiss,
                              bool rissAlsTv, const std::string& zusatzKommentar) {
  std::vector<std::string> z;
  z.push_back(Zeile("M  ").lit(titel).str());
  z.push_back(Datumszeile());
  // Added exactly as given, with no line ends replaced. It must be one complete "C" line, or the
  // reader would take it for a record.
  if (!zusatzKommentar.empty()) z.push_back(zusatzKommentar);
  z.push_back(Zeile("C  Datei: ").lit(datei).str());
  // RISS and BERNR must stay together and in this order: SatzSuchen reports an error when either
  // stands without the other next to it.
  if (mitRiss && StapelOptRissabfrage()) {
    const Wert riss = StapelRissbezeichnung();
    const Wert bernr = StapelBerechnungsnummer();
    z.push_back(Zeile("RISS       ").lit(rissAlsTv ? Tv(riss) : T(riss)).str());
    z.push_back(Zeile("BERNR      ").lit(rissAlsTv ? Tv(bernr) : T(bernr)).str());
  }
  return z;
}

namespace {
void EndeRest(std::vector<std::string>& z, const std::string& titel) {
  // Reading a module stops at the "E" line before this one, so that call leaves these two lines
  // unread. A search that starts here meets "EM" and reports the module's end again.
  z.push_back(Zeile("EM  (Ende Modul  ").lit(titel).lit(")").str());
  z.push_back("C " + std::string(24, '_'));
}
}  // namespace

void EndeLang(std::vector<std::string>& z, const std::string& titel) {
  // StapelEndzeile compares the text after "E", so a change to the wording here or in EndeKurz has
  // to be made there too.
  z.push_back("E  (Ende)");
  EndeRest(z, titel);
}

void EndeKurz(std::vector<std::string>& z, const std::string& titel) {
  z.push_back("E Ende");
  EndeRest(z, titel);
}

}  // namespace stapel

std::vector<std::string> StapelZeileZerlegen(const std::string& zeile) {
  std::vector<std::string> t;
  stapel::Tokens tokens(zeile);
  // Ends at the first empty token; a line of separators alone gives an empty list.
  for (std::string s = tokens.naechstes(); !s.empty(); s = tokens.naechstes()) t.push_back(s);
  return t;
}

bool StapelZahlLesen(const std::string& token, double& wert) {
  return stapel::ZahlLesen(token, wert);
}
