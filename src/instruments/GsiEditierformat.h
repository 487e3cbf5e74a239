#pragma once
// The Editierformat: the readable twin of a GSI file (.egs, .egr, .eni). One
// line per GSI block; blank-separated keyword/value pairs with the values in
// the program's units (gon, metres).
//
// Measurement line as written: the block number right-aligned in 4, then
// " Nr" and the point number right-aligned in 9 and a blank, then each
// present field as keyword, blank, value, blank (the keyword of the vertical
// angle is "V " with its blank, two characters like the others):
//   Hz  V   sD  hD  dH|dH_VB|dH_ZB  (R  Rw  Hw  Ho|Ho_RB|Ho_VB|Ho_ZB
//   Rw(Station) Hw(Station) Ho(Station)  I (word 88)  T (word 87)
// The sight kind of a levelling reading (the first info character of word
// 33: 1 backsight, 2 foresight, 3 intermediate sight) names the reading's
// field ("dH" for a backsight or a reading of no kind, "dH_VB", "dH_ZB")
// and, with a height, the height's ("Ho_RB", "Ho_VB", "Ho_ZB").
// Value texts by the unit code (4th info character): "0" 5.3, "2"/"3"/"8"
// 3.5, "6" 4.4 (BibFormatZahl). The GSI readers give no other unit; a
// triple with another is written as its keyword and two blanks, and the
// writer's `fehler` names it. "(R " is followed by the last 4 characters of
// the raw word-51 text and ") ".
//
// Code line as written: block number (4), " CODE", the code (10), then per
// further value " I<n>" and the value: codes 61/62 (all values) and 75/76
// (I2 only) in metres from millimetres (8.3), all others whole numbers in 12.
//
// Keywords are read without regard to case. Every keyword the writer writes
// is read back: "dH" gives the reading as a backsight (sight kind 1, the
// first info character of word 33), "dH_VB" and "dH_ZB" as a foresight (2)
// and an intermediate sight (3); the height fields "Ho_RB"/"Ho_VB"/"Ho_ZB"
// give the height with sight kind 1/2/3, "I" the instrument height (88),
// "T" the reflector height (87);
// besides them "H_VB", "H_ZB", "H_AP", "INSTRH" and "REFLH" are read.
//
// Results: 0, or -1 for a line of another kind or one that cannot be taken
// whole (see the readers); nothing is shown.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "instruments/GSImodul.h"

// 1 when the upper-cased line contains "CODE" (code line), else 0 when it
// contains "NR" (measurement line), else -1.
int GsiEditierZeilentyp(std::string_view zeile);

// Reads a measurement line from b.zeile into `b`. Every triple is cleared
// first (flag false, empty info and value; Rw, Hw, Ho := 0), the code triple
// included, so nothing of an earlier line survives. The block number comes
// back as a number, the point number as the trimmed text of its token. A
// line holds at most 15 pairs (as many as the writer writes; the point
// number counts as one); a later pair with the same keyword overwrites the
// earlier one.
// A line is taken whole or not at all: -1 with the reason in `grund`
// (optional) for a line whose first token is no block number (a number,
// or "...." / "****" read as 0), a keyword the reader does not know (a
// foreign character in it, or two lines run into one), a keyword without a
// value (a line cut after it: no value 0 is made up), a value of a
// measured field that is no number as a whole (a value missing, so that
// the next keyword stands in its place), a token after the 15th pair, and
// a last value cut short: the line ends right after it, without the
// blank the writer puts after every field, in a field narrower than the
// writer's (after the keyword: the point number 9 characters, a value 10,
// after "V" 11, "(R" 6), where the line is laid out as the writer writes
// it (its point number ends in column 16) or the value is the point
// number. (A line typed in a layout of its own may end in a shorter
// value.)
int GsiEditierzeileLesen(GsiMessblock& b, std::string* grund = nullptr);

// Reads a code line: every element := 0, count := 0; then the pairs in
// the order the writer writes them, "CODE" (element 0), "I1", "I2", ...
// "I16" (elements 1 to 16); every value of codes 61/62 and I2 of codes
// 75/76 are metres and come back as whole millimetres; the count grows by
// one for each pair. -1 with count 0 for a line of another kind. `mitText`
// (optional) gets the same values, except that a value token that may be a
// point number keeps its text as GsiCodewertText tells ("BP04", "12-3",
// "5.10"; "001234" is 1234).
// As the measurement reader, a line is taken whole or not at all: -1 with
// count 0, the values 0 and the reason in `grund` (optional) for a first
// token that is no block number, a keyword other than the next of "CODE",
// "I1" ... "I16" (an unknown one, or one out of its place), a keyword
// without a value, a token after I16, a value the program reads as a
// number (GsiCodewertIstZahl) that is no number as a whole (in metres) or
// no whole number (in the instrument's units), and a last value
// cut short (the code line ends without a blank; the code is written in a
// field of 10, every further value in 12; as for measurement lines where
// the line is laid out as written, its code ending in column 19, or the
// value is the code).
int GsiEditierCodeLesen(std::string_view zeile, double& blocknummer, GsiCodewerte& werte,
                        int& anzahl, GsiCodetexte* mitText = nullptr, std::string* grund = nullptr);

// Writes the measurement line of `b` (the code triple is not written) into
// b.zeile and returns it. A value too large for its field is written as "*"
// characters, a value with a unit the format does not write as no value;
// `fehler` (optional) then names the first such value, else it is emptied.
std::string GsiEditierzeileSchreiben(GsiMessblock& b, std::string* fehler = nullptr);

// Writes a code line of `anzahl` values (the code included; at most 17)
// into `zeile`. `fehler` as above.
void GsiEditierCodeSchreiben(std::string& zeile, const Wert& blocknummer,
                             std::span<const double> werte, int anzahl,
                             std::string* fehler = nullptr);
// The same with values that may be texts (point numbers with letters): a
// text stands right-aligned in the value's field, after at least one blank;
// a value in metres that comes as the text of a number of millimetres
// ("1500.0") is written in metres as a number is.
void GsiEditierCodeSchreiben(std::string& zeile, const Wert& blocknummer,
                             std::span<const Wert> werte, int anzahl,
                             std::string* fehler = nullptr);

// The info a value text's decimals suggest: "..00" for 3 decimals, "..06"
// for 4, "..08" otherwise; also returned.
std::string GsiEditierDezimalen(const std::string& wert, std::string& info);

// Four characters: of each part its last character, "." for an empty part.
std::string GsiInfoBilden(const Wert& a, const Wert& b, const Wert& c, const Wert& d,
                          std::string& info);

// Keyword, blank, the value digits of the unit code, blank; the empty text
// when the flag is false.
std::string GsiEditierFeldSchreiben(bool vorhanden, std::string_view schluessel,
                                    std::string_view info, const Wert& wert);
