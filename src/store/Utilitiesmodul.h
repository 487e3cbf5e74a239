#pragma once
// Line tokens, paths and small utilities (QxUtilitiesmodul): the tokenizer of
// every text-file reader, a field reader for any separator, path splitting
// and shortening, the character tests of the number fields, the range test
// of the point-range reading, an in-place character replacement, the focus
// routine and the event pass of long readers. None opens a file or shows a
// message. (The line formats of the coordinate dialects are in
// store/UtilitiesmodulKor.h and the dialect files.)
//
// Positions are 1-based and count bytes of the UTF-8 text; the position
// after the last byte is the length plus 1. Separators are ASCII, so a token
// never splits a character. Use the positions only with these routines.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/Wert.h"

// ---------------------------------------------------------------------------
// Tokens and fields

// Gap skipper: the position of the first character at or after `start`
// (a start below 1 counts as 1) that is not a blank, tab or NUL; the length
// plus 1 when there is none. A carriage return is not skipped. The result is
// returned and also written to `position`.
int UtilTokenAnfang(const std::string& zeile, int start, int& position);
// The same, with the position only returned.
int UtilTokenAnfang(const std::string& zeile, int start);

// Token reader: the text from `position` (0 counts as 1) up to, not
// including, the next blank, tab, carriage return, NUL or the end. `position`
// is set to that stopping character (not consumed: the next token needs the
// gap skipper first) or to the length plus 1. A start that stops at once
// gives the empty token; tokens beyond the line come back empty.
void UtilTokenLesen(const std::string& zeile, int& position, std::string& token);

// The tokens of a line one after the other (gap skipper, then token reader
// each time), from a start column counted from 1; tokens beyond the line
// come back empty.
class UtilTokenFolge {
 public:
  explicit UtilTokenFolge(std::string_view zeile, int startspalte = 1)
      : z_(zeile), pos_(startspalte) {}
  std::string naechstes();

 private:
  std::string z_;
  int pos_;
};

// Reads `anzahl` tokens (gap skipper, then token reader, each time) into
// elements 0 ... anzahl - 1 of `tokens` (enlarged when shorter). Returns 0;
// -1 without touching `tokens` when the line is empty.
int UtilTokensZerlegen(const std::string& zeile, std::vector<std::string>& tokens, int anzahl);

// Field reader: the field from `position` (0 counts as 1) up to, not
// including, the next occurrence of the separator's first character, the
// next NUL or the end; `position` is set to the position of that stopping
// character. An empty separator stops only at NUL or the end.
void UtilFeldLesen(const std::string& text, int& position, std::string& feld,
                   const std::string& trenner);

// ---------------------------------------------------------------------------
// Paths (native "/" separators; a "\" in a path, as INI and batch files
// may hold, counts as a separator too)

// Splits a path into drive, directory, name and extension:
// - drive: the first two characters when the path begins with a letter and
//   ":" and is longer than 2 characters (the drive letter "C:");
//   otherwise empty (a ":" elsewhere in a path is an ordinary character);
// - in the rest, b = the last separator, p = the last "." (0 when none);
// - b < p: extension = the text after p (without the point), directory = the
//   first b characters (ending with the separator), name = between them;
// - otherwise: no extension, directory = the first b characters, name = the
//   rest after b.
// "/a/b.txt" -> "", "/a/", "b", "txt"; "C:\a\b.txt" -> "C:", "\a\", "b",
// "txt"; "a.b.c" -> name "a.b", extension "c"; "C:" -> name "C:".
void UtilPfadZerlegen(const std::string& pfad, std::string& laufwerk, std::string& verzeichnis,
                      std::string& name, std::string& erweiterung);
// Drive followed by directory, as UtilPfadZerlegen gives them (ends with the
// separator when the path has one).
void UtilPfadVerzeichnis(const std::string& pfad, std::string& verzeichnis);
// The extension as UtilPfadZerlegen gives it (without the point).
void UtilPfadErweiterung(const std::string& pfad, std::string& erweiterung);
// Position (1-based, bytes) of the last occurrence of `suchen` in the text,
// 0 when none or when `suchen` is longer than the text; an empty `suchen`
// gives the text's length. Also returned.
int UtilLetztePosition(const std::string& text, const std::string& suchen, int& position);
// The path shortened for display: with breite > 2 and a path longer than
// breite characters, "..." and the last breite - 3 characters (exactly
// breite characters); otherwise the path unchanged.
std::string UtilPfadKuerzen(const std::string& pfad, int breite);

// ---------------------------------------------------------------------------
// Characters, ranges, small services

// True for "0" to "9", every code below 32 (control keys such as backspace),
// 127, "+" and "-"; false otherwise (the blank included).
bool UtilIstZiffer(int zeichencode);
// UtilIstZiffer, or "." or ",".
bool UtilIstZahlzeichen(int zeichencode);

// Point numbers in ranges: by their leading number first (as BibWertAusText
// reads it: sign, digits, one decimal point "," or "."; 0 when the number
// does not start with one), then by the text after it, character by
// character; both trimmed of blanks and tabs. So 15 < 100 < 100a < 100b <
// 1500a, "0100" and "100" are equal, and P1 < P2 come before 1. -1, 0 or 1.
int UtilNummernVergleich(const Wert& a, const Wert& b);

// Whether a point lies inside every bound that is given (a bound that is
// empty or null is absent; bounds are inclusive):
// - point number: by UtilNummernVergleich (1500 and 1500a are not in
//   100 ... 200, 100a is);
// - coordinate window: Rechtswert from/to and Hochwert from/to (lower-left
//   and upper-right corner), metres;
// - Höhe from/to (a point without height is tested as 0.0);
// - symbol code: when given, the point's code must equal it exactly.
bool UtilImBereich(const Wert& pnr, double rechts, double hoch, double hoehe, const Wert& code,
                   const Wert& pnrVon, const Wert& pnrBis, const Wert& rechtsVon,
                   const Wert& hochVon, const Wert& rechtsBis, const Wert& hochBis,
                   const Wert& hoeheVon, const Wert& hoeheBis, const Wert& codeGrenze);

// Every occurrence of the searched character in the text is replaced in
// place (nothing when both are equal or the text is empty).
void UtilZeichenErsetzen(std::string& text, const std::string& suchen, const std::string& ersetzen);

// An input field as the focus routine sees it.
class FokusFeld {
 public:
  virtual ~FokusFeld() = default;
  virtual bool Sichtbar() const = 0;
  virtual bool Aktiviert() const = 0;
  virtual void FokusGeben() = 0;
};
// Gives the field the keyboard focus when it is both visible and enabled;
// does nothing otherwise.
void UtilFokusSetzen(FokusFeld& feld);

// The clock: seconds since local midnight (with fractions), from Jetzt().
double UtilUhrSekunden();
// The window system's event pass (headless default: nothing); the UI layer
// installs it.
void UtilEreignisDienstSetzen(std::function<void()> dienst);
// Event pass of long readers: when the clock is past Opt().WarteStart, sets
// WarteStart to the clock + 0.5 s rounded to whole seconds (halves to even;
// 0 when that exceeds 86399) and lets the window system handle pending events
// twice; otherwise returns at once. So events pass about once a second. A
// mark more than one second ahead of the clock counts as passed: it was set
// before the clock went back (midnight, the end of summer time).
void UtilWarten();
