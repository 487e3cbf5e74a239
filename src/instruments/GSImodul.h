#pragma once
// QxGSImodul: the Leica GSI line format in its two widths.
//
// A GSI line is a row of words. GSI-8 word (16 characters): word index (2),
// info field (4; the 4th character is the unit code), sign and 8 data
// characters, one blank. GSI-16 word (24 characters): the same with 16 data
// characters; a GSI-16 line begins with "*", which the caller removes before
// a GSI-16 reader sees the line and which the GSI-16 writer puts itself.
// Positions in the comments count from 1.
//
// Units in the program: angles in gon, lengths and coordinates in metres.
// Unit codes of a word: "0" metres/1 mm, "2" gon/0.00001, "3" degrees/0.00001
// (converted to gon), "6" metres/0.1 mm, "8" metres/0.01 mm, "." no unit
// (written, never read). A measured value in any other unit is refused by
// the readers (the whole-line rule), never taken as 0.
//
// Readers and writers report a bad line by -1 and never show a message.
// Writers refuse (-1, German text in `fehler`) a value whose digits do not
// fit the word instead of keeping only its last digits.
#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/Wert.h"

// Columns count the file's characters, one byte per character as the file
// holds it (Windows-1252): every reader takes a line as the program holds
// the lines of a file (UTF-8, where an "Ä" is two bytes) and counts its
// characters; a line of bytes that are no UTF-8 (as the instrument window
// receives them) is counted byte by byte. Texts read from a line (point
// number, code, info, raw data) come back in the line's own form.

// The line as the file holds it, one byte per character (see above).
std::string GsiDateizeichen(std::string_view zeile);

// Line kinds: -1 shorter than 15 characters, 0 measurement block (begins
// with "11"), 1 code block (begins with "41"), -2 anything else. Only the
// first two characters are compared, exactly.
int GsiZeilentyp8(std::string_view zeile);
// The same for a GSI-16 line without its "*", minimum length 23.
int GsiZeilentyp16(std::string_view zeile);

// The whole-line rule of every GSI reader. A measurement line or a code
// block (line kind 0 or 1; a GSI-16 line without its "*") is a row of whole
// words of 16 (GSI-16: 24) characters, each with its blank; the last word
// may lack its blank, and blanks, tabs, CR and LF at the end of the line do
// not count. Each word begins with a word index of two digits and an info
// field of digits and "." (the block number of words 11 and 41 too); the
// blank after a word is a blank; the words 11 and 41 begin a line and stand
// nowhere else in it.
// After its first word a measurement line may hold any word: the readers
// take the words they use (21, 22, 25, 31, 32, 33, 51, 71, 81 to 88) and
// pass over every other well-formed word (12, 58, 72, a level's 571 to 574,
// ...; GsiUebergangeneWoerter), which is stored nowhere. A code block holds
// the words 41, 42, 43, ... in this order, at most 17 (41 to 57), so that a
// value is never taken for another by its place. A measured value (an angle 21, 22,
// 25; a length, coordinate or height 31 to 33, 81 to 88) carries a unit the
// readers convert: angles "2" (gon) or "3" (degrees decimal), lengths "0",
// "6" or "8" (metres to 1, 0.1, 0.01 mm); its data field holds a sign and
// digits only, or the "not measured" mark. A code block's values that the
// program reads as numbers (GsiCodewertIstZahl) are sign and digits only.
// The readers of this module refuse (-1) a line that breaks the rule: none
// of its words is read.
// The text of the incomplete last word of a line that ends inside a word
// (a transfer broken off, a file cut short: "82..10+013"); empty for a
// whole line and for a line of any other kind.
std::string GsiUnvollstaendigesWort(std::string_view zeile, bool gsi16);
// The reason a file reader gives for that word:
// Unvollständiges Wort "82..10+013": die Zeile endet mitten im Wort.
std::string GsiUnvollstaendigGrund(std::string_view wort);
// The rule for a line as a file holds it (a GSI-16 line with its "*"):
// empty for a line that is taken whole (a whole measurement line or code
// block, an empty line, a line of text without any GSI word), else the
// reason with what the line is: "Punkt 1002: " (the number of its first
// word), "Meßzeile: " (a measurement line whose first word is not whole)
// or "Codeblock: ", then why. Besides the whole-line rule above it names
// a line broken off inside its first word (shorter than a word and
// beginning "1", "4", "11…" or "41…"; "*" alone) and a line that holds a
// GSI word (two digits, four characters of digits and ".", a sign) but
// does not begin with word 11 or 41: its beginning was damaged, or it is
// the rest of a line broken in two.
// `unbekannt` (optional) becomes true when the reason is a code-block word
// out of its place or a unit the readers do not convert (the reason names
// the word and the unit): a file the program cannot read as it was
// written, rather than a damaged line.
std::string GsiZeileFehler(std::string_view zeile, bool* unbekannt = nullptr);

// One word of a measurement block: presence, the four info characters and
// the value (a number in gon or metres, or a text for word 51 and the code,
// word 71).
// A word whose data field carries the "not measured" mark (GsiNichtGemessen)
// counts as absent: `vorhanden` stays false and the value is that of a
// missing word; `nichtGemessen` tells that the line held it only so marked.
struct GsiTripel {
  bool vorhanden = false;
  std::string info;
  Wert wert;
  bool nichtGemessen = false;
};

// The argument list of the measurement readers and of the GSI-8 writer.
struct GsiMessblock {
  // Indices of the fifteen triples.
  enum Index {
    kHz = 0,      // word 21 (GSI-8 also 25), gon
    kV,           // word 22, gon
    kSchraeg,     // word 31, slope distance, m
    kHorizontal,  // word 32, m
    kHoehendiff,  // word 33, m
    kPpm,         // word 51, raw sign-and-data text
    kRechts,      // word 81, m
    kHoch,        // word 82, m
    kHoehe,       // word 83, m
    kStRechts,    // word 84, m
    kStHoch,      // word 85, m
    kStHoehe,     // word 86, m
    kReflektor,   // word 87, m
    kInstrument,  // word 88, m
    kCode,        // word 71, text
    kAnzahl
  };
  std::string zeile;  // the line (input of the readers, output of the writer)
  Wert blocknummer;   // info of the first word: text when read
  Wert punktnummer;   // number when the field holds a whole number, else text
  std::array<GsiTripel, kAnzahl> t;
};

// Reads a GSI-8 measurement block, every word of it that the readers use
// (the others are passed over). First clears all fifteen presence flags and
// sets the values of words 81-86 to 0. 0 when the line is a measurement
// block, else -1 (also for a line that breaks the whole-line rule; `grund`
// and `unbekannt` (optional) then as GsiZeileFehler gives them, without the
// line's point). The point number (word 11) and the code (word 71) are read
// by GsiDatenfeldText: the point number is the number of a field that holds
// a whole number ("+00001234" and "+    1234" -> 1234, "-00000015" -> -15),
// the code its digits ("60"); any other field keeps its text without the
// filling zeros, a minus sign in front ("+000012-3" -> "12-3", "+00005.10"
// -> "5.10", "+0000BAUM" -> "BAUM", "-00001.50" -> "-1.50", "-0000012A" ->
// "-12A"). A word marked "not measured" (all but word 51, whose raw text is
// carried) is taken as absent; a later word with the same index and a value
// wins over the mark. Word 25 fills the triple of word 21.
int GsiMesszeileLesen8(GsiMessblock& b, std::string* grund = nullptr, bool* unbekannt = nullptr);
// The same for GSI-16 (line without "*"), with the same words; point number
// and code are the texts GsiDatenfeldText gives (a whole number its digits,
// any other field the data without the leading "+" and "0" characters).
int GsiMesszeileLesen16(GsiMessblock& b, std::string* grund = nullptr, bool* unbekannt = nullptr);

// The "not measured" mark of a data field (sign and data characters), as
// instruments write it for a value they did not measure (a height, a
// reflector height, a code): the sign, filling zeros, then only dashes to
// the end, e.g. "+000-----", "+--------", "---------", "+00000000000-----".
// A field with another digit before its dashes ("+1234567-", a digit
// damaged into a dash), digits after them, letters or blanks is no mark.
bool GsiNichtGemessen(std::string_view daten);

// The one read of a data field (sign and data characters) that may hold a
// point number: the point number of word 11, the code of word 71 and the
// values of a code block (its station number, its code). A whole number
// (an optional sign, digits; blanks before the digits fill the field like
// zeros: "+00001234", "+ 0001234", "+    1234") gives its digits without
// the filling zeros ("1234", "-15", "0"); any other field its text without
// the filling zeros (GSI-8: "+000012-3" -> "12-3", "+00000.50" -> "0.50", a
// minus in front kept: "-0000012A" -> "-12A"; GSI-16: without the leading
// "+" and "0" characters). `ganzzahl` (optional) tells which it was.
std::string GsiDatenfeldText(std::string_view feld, bool gsi16, bool* ganzzahl = nullptr);

// The words of a line (as the file holds it: a GSI-16 line with its "*")
// that the readers pass over, by index: the words of a measurement line
// whose index the readers do not use. Empty for any other line.
using GsiWortmenge = std::bitset<100>;
GsiWortmenge GsiUebergangeneWoerter(std::string_view zeile);

// The words a reader passed over in the lines of a file, for the one
// message it gives after the file was read (never a refusal).
class GsiUebergangen {
 public:
  // Notes the words of a line the reader took (line numbers from 1).
  void Zeile(std::string_view zeile, long nummer) {
    Woerter(GsiUebergangeneWoerter(zeile), nummer);
  }
  // The same for the words GsiUebergangeneWoerter gave for a line.
  void Woerter(const GsiWortmenge& woerter, long nummer);
  bool leer() const { return woerter_.none(); }
  // "Wörter, die das Programm nicht liest, wurden übersprungen: 58
  // (erstmals in Zeile 3), 72 (erstmals in Zeile 3)."; empty when none.
  std::string text() const;
  // Shows that text for the file (an information, OK only) when there is
  // one.
  void Melden(const std::string& datei) const;

 private:
  GsiWortmenge woerter_;
  std::array<long, 100> erste_{};
};

// A code block has at most this many words (41 to 57).
inline constexpr int kGsiCodeWoerter = 17;
using GsiCodewerte = std::array<double, kGsiCodeWoerter>;
using GsiCodetexte = std::array<Wert, kGsiCodeWoerter>;

// Code block readers: 0 with block number (characters 3-6), its values
// (element i-1 = the value of word 40 + i, every word of the block) and
// their count; -1 with count 0 for a line that is no code block or breaks
// the whole-line rule (the values stay untouched; `grund` and `unbekannt`
// as for the measurement readers). A whole number is read as the point
// number of a measurement line is (GsiDatenfeldText: "+00000100",
// "+ 0000100" and "+     100" are 100), a decimal fraction as a number
// ("-0001.500" -> -1.5); a value that is no number (a station number
// "BP04") is 0 in `werte`.
// `mitText` (optional) gets the same values where a value may be a point
// number (the station of a code block 60): a data field that holds a whole
// number is the number of `werte` ("+00001234" -> 1234), as are a negative
// number ("-0001.500", a measurement), the "not measured" mark and a field
// without a digit or letter besides its filling zeros ("........."); any
// other field keeps its text without the filling zeros, as the point number
// of a measurement line does ("+000012-3" -> "12-3", "+00005.10" -> "5.10",
// "+0000BP04" -> "BP04", "-0000012A" -> "-12A"; GSI-16: without the
// leading "+" and "0" characters). A value that is a measurement (a height, a code) is read
// from `werte`.
int GsiWoerter8(std::string_view zeile, std::string& blocknummer, GsiCodewerte& werte, int& anzahl,
                GsiCodetexte* mitText = nullptr, std::string* grund = nullptr,
                bool* unbekannt = nullptr);
// Whether value i (from 1: value 1 is the code of word 41, value i that of
// word 40 + i) of a code block is a number the program reads: the code;
// every value of the heights blocks 61 and 62, the second value of 50 and
// the third of 75 and 76 (millimetres); the two bases of 57 (values 2 and
// 3); the third value of a point-code block 100 to 199 (300 and the code).
// Any other value may be a text (the station number of a 60).
bool GsiCodewertIstZahl(double code, int i);
// The rule of `mitText`: whether a code-block value (a data field with its
// sign, or a value token of the Editierformat) keeps its text. False for a
// whole number ("+00001234", "-12"), a negative number ("-1.5"), the "not
// measured" mark and a field without a digit or letter besides zeros
// ("........."); true for any other ("+000012-3", "5.10", "1,5", "12 34",
// "BP04").
bool GsiCodewertText(std::string_view feld);
int GsiWoerter16(std::string_view zeile, std::string& blocknummer, GsiCodewerte& werte, int& anzahl,
                 GsiCodetexte* mitText = nullptr, std::string* grund = nullptr,
                 bool* unbekannt = nullptr);

// Levelling variant: GsiMesszeileLesen8, handing out only words 32, 33, 83.
int GsiNivZeileLesen(std::string_view zeile, std::string& blocknummer, Wert& punktnummer,
                     GsiTripel& w32, GsiTripel& w33, GsiTripel& w83);

// Text without leading "0" ("" for zeros only).
std::string GsiFuehrendeNullenWeg8(std::string_view text);
// Text without leading "+" and "0" ("0" when nothing remains).
std::string GsiFuehrendeNullenWeg16(std::string_view text);

// A data field read as a number as a whole: blanks and tabs around it
// passed over, an optional sign, digits with at most one "." among them, at
// least one digit ("+00012345" -> 12345, "-0001.500" -> -1.5). No value for
// anything else ("+000012-3", "+0000BP04", "........."): never the number
// the field begins with.
std::optional<double> GsiZahl(std::string_view text);

// ---------------------------------------------------------------------------
// Writers
// ---------------------------------------------------------------------------

// Info field of a first word: the digits of |value| with leading "0" to 4
// characters; "...." for more than 4 digits, an empty value or a text that is
// no number. (1 -> "0001", -7 -> "0007", 10000 -> "....")
std::string GsiInfoFeld(const Wert& wert);

// GSI files hold one byte per character: true when the text has only ASCII
// characters (any other would shift the words after it).
bool GsiNurAscii(std::string_view s);

// GSI-8 data field (9 characters): "+"/"-" and the digits of |value| with
// leading "0" to 8 for a number or a text of a whole number; empty value:
// nine dots; any other text ("12-3", "5.10", "A12"): "+", zeros and the text
// as it is; a text with a minus in front ("-1.50", "-12A") has it as the
// sign: "-", zeros and the rest ("-00001.50"). `passt` (optional) becomes false when the digits
// or the text are longer than 8: the field then holds only the last 8, and a
// writer must not use it.
std::string GsiWert8(const Wert& wert, bool* passt = nullptr);
// GSI-16 data field (17 characters): the value rounded half up, sign and 16
// digits. `passt` as above for more than 16 digits.
std::string GsiWert16(double wert, bool* passt = nullptr);
// A number rounded half up (floor(value + 0.5)); a text that is a number as
// a whole read and not rounded; any other text gives NaN, which no writer
// writes.
double GsiWertRunden(const Wert& wert);
// One GSI-8 word with its blank, scaled by the unit code (info character 4):
// "." unscaled, "0" x1000, "2" x100000, "3" x0.9x100000, "6" x10000, "8"
// x100000; any other code gives nine dots. Empty text when `vorhanden` is
// false. `passt` as for GsiWert8.
std::string GsiWortSchreiben8(bool vorhanden, std::string_view index, std::string_view info,
                              const Wert& wert, bool* passt = nullptr);

// Writes the GSI-8 measurement line of `b` into b.zeile: word 11 (info =
// block number, data = point number), then the present words in the order
// 21 22 31 32 33 51 81 82 83 84 85 86 88 87 71 (word 71 with info "....";
// a code text that is no whole number is written as it is, like a point
// number).
// 0, or -1 when a value does not fit its word (word 51's raw text is
// written as it stands and must be sign and 8 characters, as a GSI-8 word
// holds it): b.zeile is then empty and `fehler` names the word.
int GsiMesszeileSchreiben(GsiMessblock& b, std::string* fehler = nullptr);

// Code block: word 41 with the info of the block number and value 0, then
// words 42, 43, ... with info "...." and the further values, each word with
// its blank; count 0 gives the empty line. Values are written unscaled.
// 0, or -1 (line empty, `fehler` set) for a count above 17 or a value that
// does not fit 8 digits.
int GsiZeileSchreiben(std::string& zeile, const Wert& blocknummer, const std::vector<Wert>& werte,
                      int anzahl, std::string* fehler = nullptr);

// GSI-16 coordinate line (120 characters, no blank at the end):
// "*11" info "+" point number (16, "0"-filled), " 81...0" R x 1000,
// " 82...0" H x 1000, " 83...0" Höhe x 1000, " 71....+" code (16, "0"-filled).
// Coordinates in metres. 0, or -1 (line empty, `fehler` set) when the point
// number or the code is longer than 16 characters or a value needs more
// than 16 digits.
int GsiKoordinatenzeile16(long blocknummer, const std::string& punktnummer, double rechts,
                          double hoch, double hoehe, const std::string& code, std::string& zeile,
                          std::string* fehler = nullptr);
