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

// Comma conversion (BibWertAusText) and plain conversion (a "," ends the
// number). false when the token holds "*" (a field that did not fit when
// written); the value is then 0.
bool KommaWert(const std::string& token, double& wert);
bool PlainWert(const std::string& token, double& wert);

// The words after the zenith angle of STANDP1WS: the Vorwärtsschnitt
// computed the new point's height, or not.
inline constexpr std::string_view kMitHoehen = "MITHOEHEN";
inline constexpr std::string_view kOhneHoehen = "OHNEHOEHEN";

// ---- record kinds ----------------------------------------------------------------

// A record kind as a reader looks for it: its keyword and the number of
// fields after the keyword that its writer always writes (point numbers,
// number fields, fixed words). A text that may be empty and a field written
// only in some cases do not count. A line of the kind that holds fewer
// fields was cut off (a copy broken off, a line broken in two): the common
// reading loop refuses it with the batch error message, so that no missing
// value is read as 0.
struct Satzart {
  std::string_view schluessel;
  int felder;
};

namespace satz {
// Element and grid modules (24.40, 08.40, 22.10, 22.00, 19.70).
inline constexpr Satzart kPan{"PAN", 2};  // Pnr8 Z(7,4)
inline constexpr Satzart kPen{"PEN", 2};  // Pnr8 Z(7,4)
inline constexpr Satzart kNr{"NR", 1};    // Pnr8
inline constexpr Satzart kNnd{"NND", 3};  // Pnr8 Pnr8 Z(7,4)
inline constexpr Satzart kAo{"AO", 4};    // Pnr8 Z(10,4) x3 [Tv]
inline constexpr Satzart kPws{"PWS", 6};  // Pnr8 Z(10,4) x5 [Tv]
inline constexpr Satzart kSw{"SW", 6};    // as PWS
inline constexpr Satzart kWs{"WS", 6};    // as PWS
// Intersection modules (09.00, 09.40, 23.10, 09.50).
inline constexpr Satzart kNeupunkt{"NEUPUNKT", 1};  // Pnr8 [Tv]
inline constexpr Satzart kKreispunkt[4] = {
    {"K0PMN", 1}, {"K0P1N", 1}, {"K0P2N", 1}, {"K0P3N", 1}};  // Pnr8 (K0PMN [Tv])
// Line points G1PAN, G1PEN, G2PAN, G2PEN: Pnr8.
inline constexpr Satzart kGeradenpunkt[2][2] = {{{"G1PAN", 1}, {"G1PEN", 1}},
                                                {{"G2PAN", 1}, {"G2PEN", 1}}};
// Line parameters of G0, G1, G2: ORIG alone, DIST Z(7,4), PLPN Pnr8,
// PWIN Pnr8 Z(7,4).
inline constexpr Satzart kGeradenparameter[3][4] = {
    {{"G0ORIG", 0}, {"G0DIST", 1}, {"G0PLPN", 1}, {"G0PWIN", 2}},
    {{"G1ORIG", 0}, {"G1DIST", 1}, {"G1PLPN", 1}, {"G1PWIN", 2}},
    {{"G2ORIG", 0}, {"G2DIST", 1}, {"G2PLPN", 1}, {"G2PWIN", 2}}};
inline constexpr Satzart kK0pnr{"K0PNR", 2};  // Pnr8 Z(7,4)
inline constexpr Satzart kG0pan{"G0PAN", 1};  // Pnr8
inline constexpr Satzart kG0pen{"G0PEN", 1};  // Pnr8
inline constexpr Satzart kK1pnr{"K1PNR", 2};  // Pnr8 Z(7,4)
inline constexpr Satzart kK2pnr{"K2PNR", 2};  // Pnr8 Z(7,4)
// Polygonzug (19.10).
inline constexpr Satzart kZugnr{"ZUGNR", 0};        // [T]
inline constexpr Satzart kParam{"PARAM", 1};        // the switch's word
inline constexpr Satzart kAnschlzp{"ANSCHLZP", 1};  // I8
inline constexpr Satzart kAnschlp{"ANSCHLP", 4};    // I8 Z(10,4) x3
inline constexpr Satzart kNeupws{"NEUPWS", 4};      // Pnr8 Z(10,4) x3 [T]
inline constexpr Satzart kAbschlp{"ABSCHLP", 2};    // I8 Z(10,4)
inline constexpr Satzart kAbschlzp{"ABSCHLZP", 1};  // I8
// Vorwärtsschnitt and Rückwärtsschnitt (10.00, 11.00).
inline constexpr Satzart kFernp1ws{"FERNP1WS", 2};    // Pnr8 Z(10,4)
inline constexpr Satzart kStandp1ws{"STANDP1WS", 3};  // Pnr8 Z(10,4) Z(10,4) [word]
inline constexpr Satzart kFernp2ws{"FERNP2WS", 2};
inline constexpr Satzart kStandp2ws{"STANDP2WS", 3};
inline constexpr Satzart kNeupnr{"NEUPNR", 1};  // Pnr8 [T]
inline constexpr Satzart kPwsRueck{"PWS", 2};   // Pnr8 Z(10,4)
// Helmert/Affin (24.00, 24.30). NEUESSYSTEM is checked by its reader (the
// file it names); PARAM FIX needs its point besides the word.
inline constexpr Satzart kNeuessystem{"NEUESSYSTEM", 0};
inline constexpr Satzart kPassp{"PASSP", 1};          // Pnr8
inline constexpr Satzart kKeinpassp{"KEINPASSP", 1};  // Pnr8
// Freie Stationierung (19.50).
inline constexpr Satzart kPanStation{"PAN", 4};  // Pnr8 HELMERT|KONGRUENT Z Z [Tv]
inline constexpr Satzart kPsn{"PSN", 5};         // Pnr8 Z(9,4) x4 [Tv Tv]
inline constexpr Satzart kPenStation{"PEN", 0};
// Flächenberechnung (65.00). The closing PN has no side, so a PN needs its
// point only.
inline constexpr Satzart kPn{"PN", 1};      // Pnr8 [Z(7,4)]
inline constexpr Satzart kPnra{"PNRA", 3};  // Pnr8 Z(7,4) Z(7,4)
inline constexpr Satzart kPnri{"PNRI", 3};
inline constexpr Satzart kPnrag{"PNRAG", 3};
inline constexpr Satzart kPnrig{"PNRIG", 3};
}  // namespace satz

// The batch error message for a record of `schluessel` that holds `gefunden`
// of its `felder` fields; counted as a reported read error.
void SatzUnvollstaendigMelden(std::string_view schluessel, int felder, int gefunden);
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
  int welcher = -1;        // index of the keyword in the list asked for
  const std::string* zeile = nullptr;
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
// asked for (see Suchart), for a record of a kind asked for that holds
// fewer fields than its writer always writes, and, in a copy broken off,
// for its last line and for the end of its lines. mitRiss: RISS and BERNR
// lines set Rissbezeichnung / Berechnungsnummer and OptRissabfrage.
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
