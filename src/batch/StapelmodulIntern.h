#pragma once
// Building blocks shared by the batch writers and readers (not for callers
// outside src/batch).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "store/Wert.h"

namespace stapel {

// ---- fields as the writers format them --------------------------------------

std::string Pnr8(const Wert& pnr);                 // BibFormatPunktnummer
std::string Zahl(const Wert& wert, int w, int d);  // BibFormatZahl: Z(w,d)
// Z(w,d) when the number reads back from it as the same double (a typed
// value of up to d decimals); otherwise the number with as many decimals
// beyond d as it takes to read back unchanged, right-aligned in w + 1 +
// that many characters. A text, an empty value and a number too large for
// Z(w,d) give Z(w,d). A value the computation used then replays as that
// value: readers take the token, however many decimals it has.
std::string ZahlVerlustfrei(const Wert& wert, int w, int d);
std::string I8(const Wert& wert);                  // BibFormatDezimal(wert, 8)
std::string Tv(const Wert& wert);                  // print item: number " 5 ", text as is
std::string T(const Wert& wert);                   // joined: number "5", text as is
std::string ZahlText(double z);                    // shortest decimal text, "." point

// One output line. feld() puts a blank before a field that would otherwise
// touch the previous token; text() and feld() turn CR and LF into blanks.
class Zeile {
 public:
  explicit Zeile(std::string_view anfang = {});
  Zeile& lit(std::string_view s);   // literal (keyword, separators)
  Zeile& feld(std::string_view s);  // formatted field
  Zeile& zone();                    // blanks up to the next 14-column print zone
  const std::string& str() const { return z_; }

 private:
  std::string z_;
};

// ---- tokens and conversions ---------------------------------------------------

// Token reader over one line: blanks, tabs and Chr(0) separate tokens; a CR
// also ends one.
class Tokens {
 public:
  explicit Tokens(const std::string& zeile);
  std::string naechstes();  // the next token ("" at the end of the line)
  std::string rest();       // from the start of the next token to the end
  // Where the next token stands: the separators before it (blanks, tabs,
  // Chr(0)) and its column (1-based, in characters); luecke -1 when no
  // token follows.
  struct Lage {
    long luecke = -1;
    long spalte = 0;
  };
  Lage naechsteLage() const;
  // True when the next token stands where a print-zone step after the last
  // token puts a field: at least two separators before it and at the first
  // column of a 14-column print zone; also true when no token follows.
  bool naechstesNachZonenschritt() const;
 private:
  const std::string& z_;
  long pos_;  // 1-based
};

std::string Gross(std::string s);        // ASCII upper case
std::string Klein(std::string s);        // ASCII lower case
std::string Trim(const std::string& s);  // BibTrimAlles

// A number field read as a whole (BibZahlAusText: blanks around it, a
// sign, digits with one "." or ","). false when the token is no number as
// a whole, or holds "*" (a field that did not fit when written); the value
// is then 0.
bool ZahlLesen(const std::string& token, double& wert);
// The decimals of a number token: the digits after its "." or "," (the
// writers write every number field with d >= 1 of them, Z(w,d)).
int Nachkommastellen(const std::string& token);
// How the fields of a line stand: the separators (blanks, tabs, Chr(0))
// before each field, and whether the line ends with two or more of them
// (where a writer wrote its last field, a text, empty).
struct Zeilenform {
  std::vector<long> luecken;
  bool leerEnde = false;
  // Laid out in the writer's columns: two or more separators in a row
  // before one of its fields. Every writer pads its fields (a point number
  // right-aligned in eight characters, a number in its width) or puts two
  // blanks between them; a line typed with single blanks is the Part's
  // plain token line.
  bool inSpalten() const {
    for (long l : luecken)
      if (l >= 2) return true;
    return false;
  }
};

// The words after the zenith angle of STANDP1WS: the Vorwärtsschnitt
// computed the new point's height, or not.
inline constexpr std::string_view kMitHoehen = "MITHOEHEN";
inline constexpr std::string_view kOhneHoehen = "OHNEHOEHEN";

// ---- record kinds ----------------------------------------------------------------

// A record kind as a reader looks for it: its keyword and its fields as its
// writer writes them, one letter per field after the keyword:
//   P  a point number (a text without blanks)
//   Z  a number, read as a whole
//   W  a word of the record's own (`woerter`, compared upper-cased)
//   t, z, p, w  the same, written only in some cases (a text that may be
//      empty, a symbol); they stand at the end
//   R  the rest of the line, a free text that may hold blanks (a title, a
//      Rißbezeichnung, a file name); nothing after it is examined
// A keyword "PARAM TP" names a record by its keyword and its first word.
// `fest`: the fields of a fixed line the kind also has ("0 - -" of the
// circle writers' new point without a point).
// The common reading loop holds every record it takes to its layout: fewer
// fields than the writer always writes (a copy broken off, a line broken in
// two), more fields than the layout holds (a second record, an end line or
// a comment run into it: a line that lost its end, a stray character
// between two fields), a number field that is no number as a whole, a
// word that is none of the record's words: each is refused with the batch
// error message naming the file and the line, so no value is ever read as
// another or as 0.
struct Satzart {
  std::string_view schluessel;
  std::string_view felder;
  std::string_view woerter = {};
  std::string_view fest = {};
  // Where its fields written only in some cases stand is checked by its
  // reader (the free stationing's polar PSN: the symbol one blank after the
  // reflector height, the mark at a print zone).
  bool eigeneLage = false;
};

namespace satz {
// Element and grid modules (24.40, 08.40, 22.10, 22.00, 19.70).
inline constexpr Satzart kPan{"PAN", "PZ"};       // Pnr8 Z(7,4)
inline constexpr Satzart kPen{"PEN", "PZ"};       // Pnr8 Z(7,4)
inline constexpr Satzart kNr{"NR", "P"};          // Pnr8
inline constexpr Satzart kNnd{"NND", "PPZ"};      // Pnr8 Pnr8 Z(7,4)
inline constexpr Satzart kAo{"AO", "PZZZt"};      // Pnr8 Z(10,4) x3 Tv
inline constexpr Satzart kPws{"PWS", "PZZZZZt"};  // Pnr8 Z(10,4) x5 Tv
inline constexpr Satzart kSw{"SW", "PZZZZZt"};    // as PWS
inline constexpr Satzart kWs{"WS", "PZZZZZt"};    // as PWS
// Intersection modules (09.00, 09.40, 23.10, 09.50).
inline constexpr Satzart kNeupunkt{"NEUPUNKT", "Pt", {}, "0 - -"};  // Pnr8 Tv
inline constexpr Satzart kKreispunkt[4] = {
    {"K0PMN", "Pt"}, {"K0P1N", "P"}, {"K0P2N", "P"}, {"K0P3N", "P"}};  // Pnr8 (K0PMN Tv)
// Line points G1PAN, G1PEN, G2PAN, G2PEN: Pnr8.
inline constexpr Satzart kGeradenpunkt[2][2] = {{{"G1PAN", "P"}, {"G1PEN", "P"}},
                                                {{"G2PAN", "P"}, {"G2PEN", "P"}}};
// Line parameters of G0, G1, G2: ORIG alone, DIST Z(7,4), PLPN Pnr8,
// PWIN Pnr8 Z(7,4).
inline constexpr Satzart kGeradenparameter[3][4] = {
    {{"G0ORIG", ""}, {"G0DIST", "Z"}, {"G0PLPN", "P"}, {"G0PWIN", "PZ"}},
    {{"G1ORIG", ""}, {"G1DIST", "Z"}, {"G1PLPN", "P"}, {"G1PWIN", "PZ"}},
    {{"G2ORIG", ""}, {"G2DIST", "Z"}, {"G2PLPN", "P"}, {"G2PWIN", "PZ"}}};
inline constexpr Satzart kK0pnr{"K0PNR", "PZ"};  // Pnr8 Z(7,4)
inline constexpr Satzart kG0pan{"G0PAN", "P"};   // Pnr8
inline constexpr Satzart kG0pen{"G0PEN", "P"};   // Pnr8
inline constexpr Satzart kK1pnr{"K1PNR", "PZ"};  // Pnr8 Z(7,4)
inline constexpr Satzart kK2pnr{"K2PNR", "PZ"};  // Pnr8 Z(7,4)
// Polygonzug (19.10): one PARAM record per switch.
inline constexpr Satzart kZugnr{"ZUGNR", "R"};  // T (the Zug-Nr. may hold blanks)
inline constexpr Satzart kParamTp{"PARAM TP", ""};
inline constexpr Satzart kParamNp{"PARAM NP", ""};
inline constexpr Satzart kParamAnschlussri{"PARAM ANSCHLUSSRI", ""};
inline constexpr Satzart kParamAbschlussri{"PARAM ABSCHLUSSRI", ""};
inline constexpr Satzart kParamFreierzug{"PARAM FREIERZUG", ""};
inline constexpr Satzart kParamVerteil{"PARAM VERTEIL", ""};
inline constexpr Satzart kAnschlzp{"ANSCHLZP", "P"};   // I8
inline constexpr Satzart kAnschlp{"ANSCHLP", "PZZZ"};  // I8 Z(10,4) x3
inline constexpr Satzart kNeupws{"NEUPWS", "PZZZt"};   // Pnr8 Z(10,4) x3 T
inline constexpr Satzart kAbschlp{"ABSCHLP", "PZ"};    // I8 Z(10,4)
inline constexpr Satzart kAbschlzp{"ABSCHLZP", "P"};   // I8
// Vorwärtsschnitt and Rückwärtsschnitt (10.00, 11.00).
inline constexpr Satzart kFernp1ws{"FERNP1WS", "PZ"};  // Pnr8 Z(10,4)
inline constexpr Satzart kStandp1ws{"STANDP1WS", "PZZw",
                                    "MITHOEHEN OHNEHOEHEN"};  // Pnr8 Z(10,4) Z(10,4) word
inline constexpr Satzart kFernp2ws{"FERNP2WS", "PZ"};
inline constexpr Satzart kStandp2ws{"STANDP2WS", "PZZ"};
inline constexpr Satzart kNeupnr{"NEUPNR", "Pt"};  // Pnr8 T
inline constexpr Satzart kPwsRueck{"PWS", "PZ"};   // Pnr8 Z(10,4)
inline constexpr Satzart kParamCassini{"PARAM CASSINI", ""};
inline constexpr Satzart kParamCollins{"PARAM COLLINS", ""};
// Helmert/Affin (24.00, 24.30). NEUESSYSTEM names a file; its reader checks
// that it is one.
inline constexpr Satzart kNeuessystem{"NEUESSYSTEM", "R"};
inline constexpr Satzart kPassp{"PASSP", "P"};          // Pnr8
inline constexpr Satzart kKeinpassp{"KEINPASSP", "P"};  // Pnr8
inline constexpr Satzart kParamFix{"PARAM FIX", "P"};   // Pnr8
inline constexpr Satzart kParamMGleich1{"PARAM M=1", ""};
inline constexpr Satzart kParamAnpassung{"PARAM ANPASSUNG", ""};
// Freie Stationierung (19.50): PSN of a connection point before PEN, of a
// polar point (with its symbol and line mark) after it.
inline constexpr Satzart kPanStation{"PAN", "PWZZt", "HELMERT KONGRUENT"};  // Pnr8 word Z Z Tv
inline constexpr Satzart kPsnAnschluss{"PSN", "PZZZZ"};                     // Pnr8 Z(9,4) x4
inline constexpr Satzart kPsnPolar{"PSN", "PZZZZtt", {}, {}, true};  // Pnr8 Z(9,4) x4 Tv Tv
inline constexpr Satzart kPenStation{"PEN", ""};
// Flächenberechnung (65.00). The closing PN has no side.
inline constexpr Satzart kPn{"PN", "Pz"};       // Pnr8 Z(7,4)
inline constexpr Satzart kPnra{"PNRA", "PZZ"};  // Pnr8 Z(7,4) Z(7,4)
inline constexpr Satzart kPnri{"PNRI", "PZZ"};
inline constexpr Satzart kPnrag{"PNRAG", "PZZ"};
inline constexpr Satzart kPnrig{"PNRIG", "PZZ"};
}  // namespace satz

// Whether `felder` (the tokens after the keyword, and after the word of a
// "PARAM TP" kind) are a record of kind `a`: as many as its layout holds,
// each number a number as a whole, each word one of its words.
// A record whose layout ends with a field written only in some cases (a
// text, a symbol, a side, a point: t, z, p) would be read shifted when one
// of its fields is split by a separator, or a foreign character stands
// alone in the blanks between two: the pieces move one field on and the
// last lands in that field. Its writer writes every number with its
// decimals, puts such a field at least two blanks after the field before
// it and nothing after it (a number in print form: one blank), and writes
// an empty one as the blanks before it. So a line in the writer's columns
// (`form`) that holds such a field has every number field with the same
// decimals ("8" of "8 .0000" has none, "1.3" of "1.3 000" fewer than the
// "75.0000" before it), the field two or more separators after the
// one before it (unless the kind's reader checks where it stands), and
// does not end with two or more separators (its last field written empty).
// A record of its mandatory fields alone is not held to this (no piece can
// have moved into a field that is not there), nor a line typed with single
// blanks ("NEUPWS 5 1 0 2 a"), which is read by its tokens as before.
// `melden`: a fault is reported with the batch error message (counted).
bool FelderPruefen(const Satzart& a, const std::vector<std::string>& felder, bool melden,
                   const Zeilenform& form = {});

// The batch error message for a record of `schluessel` that holds `gefunden`
// of its `felder` fields; counted as a reported read error.
void SatzUnvollstaendigMelden(std::string_view schluessel, int felder, int gefunden);
// The batch error message for a module that lacks a record its window
// always writes; counted.
void SatzFehltMelden(std::string_view schluessel);
// The batch error message for a line that is none of the records asked for
// (`schluessel`: its first token as written, empty for a blank line);
// counted as a reported read error.
void SatzUnbekanntMelden(const std::string& schluessel);
// The batch error message for a module of a copy broken off (its last line
// without its end, the module without its end line); counted.
void AbgebrochenMelden();
// The batch error message with this reason; counted as a reported read
// error.
void FehlerMelden(const std::string& grund);

// Whether the line at `index` is the last line of a copy broken off
// (StapelAbgebrochen).
bool AbgebrocheneZeile(long index);

// ---- taking lines ---------------------------------------------------------------

// What the common reading loop found.
struct Satz {
  std::string schluessel;  // keyword, upper-cased
  int welcher = -1;        // index of the record kind in the list asked for
  const std::string* zeile = nullptr;
  // The fields after the keyword (and after the word of a "PARAM TP" kind),
  // held to the kind's layout, and how they stand.
  std::vector<std::string> felder;
  Zeilenform form;
};

// What a reader passes over on its way to the records it asks for, besides
// "C" lines. Any other line is none of its records: a line broken in two
// inside its keyword or its last number leaves such a line (the keyword's
// second half, the number's last digits), and a record out of its place
// means one is missing. It is refused, so that a module is never replayed
// with a record misread or lost.
enum class Suchart { Offen, Streng, Eng };
// Offen:  blank lines, RISS and BERNR lines.
// Streng: RISS and BERNR lines.
// Eng:    nothing (a RISS line is refused too).

// The common reading loop: -1 no more lines, -2 an end line taken
// (StapelEndzeile) or "M" ahead (not taken), 0 with the record in `satz`;
// -1 after the batch error message for a line that is none of the records
// asked for (see Suchart), for a record of a kind asked for that is not
// held by its layout (Satzart), for a word of a "PARAM" kind that is none
// of those asked for, for a RISS line not followed by its BERNR line and a
// BERNR line not preceded by its RISS line (the writers write both, one
// after the other), for a BERNR line or the "C  Datei:" line of the module
// header that ends with a whole record of a kind asked for (the record's
// line run into it), and, in a copy broken off, for its last line and for
// the end of its lines. mitRiss: RISS and BERNR lines set Rissbezeichnung /
// Berechnungsnummer and OptRissabfrage.
// endeCode: the result when the lines run out (-1, or -3 for the area readers).
int SatzSuchen(std::initializer_list<Satzart> arten, Suchart art, bool mitRiss, Satz& satz,
               int endeCode = -1);

// Line number (1-based) of the line last taken.
long ZeilennummerZuletzt();

// Appends lines to the recording file unless recording is off. true when
// written or nothing to do; false after a message.
bool Anhaengen(const std::vector<std::string>& zeilen);

// Module header lines. rissAlsTv: RISS/BERNR values as print items (Tv) or
// joined text (T); mitRiss false leaves them out (area, free stationing).
std::vector<std::string> Kopf(const std::string& titel, const std::string& datei, bool mitRiss,
                              bool rissAlsTv, const std::string& zusatzKommentar = "");
void EndeLang(std::vector<std::string>& z, const std::string& titel);
void EndeKurz(std::vector<std::string>& z, const std::string& titel);

}  // namespace stapel
