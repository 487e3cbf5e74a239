#pragma once
// Number and text helpers (QxBibliotheksmodul): the one place where numbers
// become fixed-width text and texts become numbers.
//
// Conventions shared by every formatter here:
// - The decimal point of every produced text is "." whatever the locale.
// - Fields are right-aligned: padded with blanks on the left to the width.
// - A number that does not fit its field is written as "*" characters; a
//   field is never silently truncated.
// - Widths, lengths and positions count characters (code points of the UTF-8
//   text), not bytes, so "Höhe" is 4 characters wide.
// - Exact halves are rounded away from zero (BibRundenText); the number
//   masks below use that rule.
//
// Arguments are general values (Wert): empty, null, number or text. Each
// routine states how it treats the kinds it accepts.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "store/Wert.h"

// ---------------------------------------------------------------------------
// Values <-> texts

// A value as text: a text unchanged; null and empty give the empty text; a
// number gives its shortest decimal text with "." as decimal point and no
// leading blank: BibDezimaltext at 15 significant digits (12 -> "12",
// 0.1 + 0.2 -> "0.3", -1.5 -> "-1.5", 0.00005 -> "0.00005", 2E15 ->
// "2000000000000000"). Never an exponent, so BibWertAusText reads the text
// back as the number it shows.
std::string BibTextAusWert(const Wert& wert);

// A number in plain decimal digits: "." as decimal point, "-" before a
// negative number, no exponent, no blank, no zero after the last significant
// decimal. `stellen` > 0: rounded to that many significant digits (at most
// 17); 0: the shortest such text that reads back as the same double. 0, -0
// and a number that is not finite give "0".
std::string BibDezimaltext(double wert, int stellen = 0);

// Text to number. First every "," of the text is replaced by "." IN PLACE (a
// text variable passed here holds points instead of commas afterwards). Then
// the text is read as a decimal number from its start as far as it forms one:
// leading blanks and tabs are skipped, then an optional sign, digits and at
// most one decimal point ("12A" -> 12, "1,5" -> 1.5, ".5" -> 0.5). No
// exponent ("4.5E+06" -> 4.5), no "nan"/"inf" (-> 0), and a digit string
// beyond the range of a double gives 0: the result is always finite. A text
// that does not begin with a number, and the empty text, give 0. Never throws.
double BibWertAusText(std::string& text);
// The same for a text that must not change (a temporary or a constant).
double BibWertAusText(const std::string& text);
// The same on a general value: a text value is changed in place like a text
// variable; a number gives itself; empty and null give 0.
double BibWertAusText(Wert& wert);
// Numeric value of a general value without changing it: a number itself, a
// text read as BibWertAusText reads it, empty and null 0.
double BibZahlAusWert(const Wert& wert);

// A number read as a whole, the one way the program reads a number it is
// given: typed into a box or a grid cell, a field of a file, a batch record,
// an instrument word. Blanks and tabs around it are passed over; what stands
// between them must be an optional sign, then digits with at most one "."
// or "," among them, at least one digit ("12", "-0.5", "+.5", "1,25", "3.").
// Anything else gives no value: the empty text or blanks only, "12a",
// "1.2.3", "12 5", "4.5E+06", "+", and a digit string beyond the range of a
// double. The caller refuses what gives no value, naming its field; it never
// takes the number a text begins with (that is BibWertAusText, kept for the
// few layouts that write a unit or a sign right after their number).
std::optional<double> BibZahlAusText(std::string_view text);
// A whole number read as a whole: blanks and tabs around it passed over, an
// optional sign and digits only ("007" -> 7, "-3" -> -3). No value for a
// decimal point ("3.0"), for anything else BibZahlAusText refuses, and for a
// number beyond the range of a long long.
std::optional<long long> BibGanzzahlAusText(std::string_view text);

// ---------------------------------------------------------------------------
// Rounding and masks

// |x| rounded to `dezimalen` decimals (0 ... 30), exact halves away from zero,
// as plain digits with "." ("2.5", 0 -> "3"). The value is first taken at 15
// significant digits (as it was typed or read), so 2.675 gives "2.68" although
// the double 2.675 lies just below the half. No sign; no exponent.
std::string BibRundenText(double x, int dezimalen);
// x rounded to `dezimalen` decimals, exact halves away from zero.
double BibRunden(double x, int dezimalen);

// Formats a number with a mask of digit placeholders: "0" shows a digit
// always (leading zeros kept), "#" only where significant; one "." is the
// decimal point. The value is rounded (halves away from zero) to as many
// decimals as the mask has placeholders after its point; after the point
// every position up to the last "0" placeholder is shown, trailing "#"
// positions only when not zero. A minus sign precedes the digits of a
// negative value (also when it rounds to zero: -0.0001 with "0.000" gives
// "-0.000"). Integer digits beyond the placeholders are all written. No
// padding.
std::string BibFormatMaske(double wert, std::string_view maske);

// ---------------------------------------------------------------------------
// Number formatters

// Number in a field of w + 1 + d characters (w >= 0): w positions for the
// integer part including a minus sign, one for the point, d decimals. Overflow
// (value >= 10^w, or a negative value with |value| >= 10^(w-1)) gives w "*",
// ".", d "*". An empty or null value gives w + 1 + d blanks. With w < 0 the
// number with d decimals and no blanks around it (the empty text for an empty
// value). A text value is taken by its numeric value (BibZahlAusWert). An
// infinite or NaN number fits no field: the "*" text (with w < 0 the "*"
// text of width 20).
// The overflow test uses the unrounded value, so a value just below 10^w that
// rounds up to 10^w gives a text one character longer than the field.
std::string BibFormatZahl(const Wert& wert, int breite, int dezimalen);
// Like BibFormatZahl with w >= 0, but with zero fill: leading zeros and all
// decimals shown (the EDBS writer).
std::string BibFormatZahlDirekt(const Wert& wert, int breite, int dezimalen);
// The core of the two above; `nullen` switches zero fill on.
std::string BibFormatZahlKern(const Wert& wert, int breite, int dezimalen, bool nullen);

// Point number as an 8-character right-aligned field: an empty or null value
// gives "*"; a number is rounded to a whole number and padded to 8; a text
// shorter than 8 characters is padded on the left (not trimmed first), a
// text of 8 or more characters is returned unchanged.
std::string BibFormatPunktnummer(const Wert& wert);

// Whole number right-aligned in n characters. A text: padded on the left to n
// (unchanged when not shorter). Null: n "*" (n > 0), else "*". A number (an
// empty value counts as 0): n > 0 and value >= 10^n, or an infinite or NaN
// number, gives n "*" ("*" for n <= 0); otherwise
// rounded to a whole number, padded on the left to n when n > 0.
std::string BibFormatDezimal(const Wert& wert, int breite);

// Whole number with leading zeros in exactly n digits (a minus sign comes in
// front of them); value >= 10^n, or an infinite or NaN number, gives n "*".
// EDBS and ALK writers.
std::string BibFormatNullen(const Wert& wert, int breite);

// Value with the mask "#######0.##0" (three decimals), padded on the left to
// 12 characters; an infinite or NaN number gives "********.***".
std::string BibFormatBisDreiNachkomma(const Wert& wert);

// A direction or rotation in gon, rounded to `dezimalen` decimals and then
// brought into [0, 400): a value that rounds to 400 is 0, a negative one is
// counted on from 400, and a value that rounds to 0 has no minus sign.
// 399.99996 at 4 decimals gives 0, 399.99994 gives 399.9999, -0.00004 gives
// 0, -0.00006 gives 399.9999. Infinite and NaN values are returned as they are.
double BibGonGefaltet(double gon, int dezimalen);
// The text of every direction or rotation in gon that a window, a Protokoll
// record or a listing shows: BibFormatZahl(BibGonGefaltet(value, d), w, d),
// so "400.0000" and "-0.0000" never appear. Empty and null values, texts and
// non-finite numbers as in BibFormatZahl (a text by its numeric value).
std::string BibFormatGon(const Wert& wert, int breite, int dezimalen);

// A rotation given in degrees as gon: BibFormatGon(grad / 0.9, 3, 4) + " gon".
std::string BibWinkelGonText(double grad);

// ---------------------------------------------------------------------------
// Texts

// Text shorter than the width: padded with blanks on the right; longer: its
// first `breite` characters; equal: unchanged.
std::string BibTextLinksbuendig(const std::string& text, int breite);
// Text shorter than the width: padded with blanks on the left; longer: its
// LAST `breite` characters; equal: unchanged.
std::string BibTextRechtsbuendig(const std::string& text, int breite);
// `anzahl` blanks; the empty text for a negative count.
std::string BibLeerzeichen(int anzahl);
// The value's text (BibTextAusWert) without blanks and tabs at either end.
std::string BibTrimAlles(const Wert& wert);
// Every occurrence of `suchen` in the text is overwritten in place by
// `ersetzen`, repeatedly from the first occurrence, until none is left.
// Nothing happens when both are equal or the text is empty. The text keeps
// its length in characters: a longer replacement is cut at the text's end, a
// shorter one overwrites only as many characters as it has. The repetition
// stops after as many rounds as the text has characters, so no pair of
// arguments can loop forever.
void BibTextErsetzen(std::string& text, const std::string& suchen, const std::string& ersetzen);
// True when the text is empty or holds only blanks (a tab is not a blank).
bool BibIstLeer(const std::string& text);
// True when every character is a digit, a blank, a tab, ",", ".", "+" or "-";
// true for the empty text.
bool BibIstZahltext(const std::string& text);
// True when the text is a decimal number as typed: an optional sign, then digits with at
// most one "." or "," among them, at least one digit; nothing else (no blanks: callers trim
// first). "+", "1.2.3" and "1e5" are not numbers.
bool BibIstDezimalzahl(std::string_view text);
// The length of the decimal number the text begins with, in the same form
// (sign, digits, at most one "." or ","); 0 when it begins with no digit
// after its sign. "12a" -> 2, "1.2.3" -> 3, "+.5x" -> 3, "a1" and "+" -> 0.
std::size_t BibFuehrendeZahlLaenge(std::string_view text);
// Substring counted from the END: p = length - k + 1 (k = 1 is the last
// character). p < 1 or p > length: the empty text; otherwise up to `laenge`
// characters from p (fewer at the end of the text).
std::string BibTeiltext(const std::string& text, int vonRechts, int laenge);
// Directory and file name joined by exactly one "/": an empty directory gives
// the empty text; an empty name gives the directory unchanged; when the
// directory ends with a separator and the name begins with one, one of them
// is dropped; when neither has one, "/" is inserted. "\" (as INI and batch
// files may hold it) counts as a separator like "/".
std::string BibPfadVerbinden(const std::string& verzeichnis, const std::string& name);
// The two arguments swap.
template <class T>
void BibTauschen(T& a, T& b) {
  using std::swap;
  swap(a, b);
}
// Applied to free texts before they go into Protokoll and list files; returns
// its argument unchanged.
std::string BibTitelText(const std::string& text);
// Applied to computation titles in questions and headers; returns its
// argument unchanged.
std::string BibKopfText(const std::string& text);

// ---------------------------------------------------------------------------
// Character-counted text helpers (UTF-8 texts, positions 1-based in
// characters, like the classic Len/Left/Mid/Right).

// Number of characters (code points) of a UTF-8 text.
int BibLaenge(std::string_view text);
// The first `anzahl` characters (all of them when fewer).
std::string BibLinks(std::string_view text, int anzahl);
// The last `anzahl` characters (all of them when fewer).
std::string BibRechts(std::string_view text, int anzahl);
// Up to `anzahl` characters from position `start` (1-based); a negative count
// means "to the end"; a start beyond the text gives the empty text.
std::string BibMitte(std::string_view text, int start, int anzahl = -1);
// The text in capitals / in small letters: ASCII letters and the letters of
// Latin-1 ("ä" <-> "Ä", ...); "ß" and every other character stay.
std::string BibGross(std::string_view text);
std::string BibKlein(std::string_view text);
