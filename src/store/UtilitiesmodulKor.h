#pragma once
// The KOR line and its companions (QxUtilitiesmodul): the program's own
// coordinate line in both directions, the Höhenliste line (.hli), the value
// line that reads it, the KOR line with decimals per coordinate, and the
// listing line of the text window.
//
// Conventions: coordinates and heights in metres, Rechtswert (easting) before
// Hochwert (northing); a height of exactly 0.0 means "no height" and is
// written as 0 with all decimals. Numbers are written right-aligned in fixed
// fields with "." as decimal point (BibFormatZahl); lines are UTF-8 texts
// without line end. Nothing here opens a file or shows a message.
//
// KOR line, with d = Opt().NachkommastellenSpeichern and n = 8 + d (columns
// for d = 3):
//   1-6 blanks | 7-14 point number (8, right-aligned) | 15-17 blanks |
//   18-28 Rechtswert (7 integer positions, d decimals) | 29-31 blanks |
//   32-42 Hochwert | 43 blank | 44-54 Höhe | 55-56 blanks | 57- code.
// A point number longer than 8 characters shifts the rest to the right; the
// reader reads blank-separated tokens, so it does not mind.
#include <string>
#include <string_view>
#include <vector>

#include "store/Wert.h"

// The KOR line of one point with Opt().NachkommastellenSpeichern decimals.
// A value too large for its field is written as "*" characters (for lists
// and print-outs; file writers use UtilKorZeileGeprueft).
void UtilKorZeileFormatieren(const Wert& pnr, double rechts, double hoch, double hoehe,
                             const std::string& code, std::string& zeile);
// The same line; the entry point of the point store's export and of the
// Zeiss M5 station blocks.
void UtilKorExportZeile(const Wert& pnr, double rechts, double hoch, double hoehe,
                        const std::string& code, std::string& zeile);

// The KOR line for a coordinate file: as UtilKorZeileFormatieren, but a
// value that does not fit its field (7 integer positions including the
// sign, also after rounding to the decimals: 9999999.9996 with 3 decimals
// is refused), or that is not a finite number, is refused, and so is a point
// number with a blank, tab, CR, LF or NUL inside (after trimming blanks and
// tabs at both ends), which the reader would split into two tokens: result
// -1 and a German message in `meldung` naming the point and the value;
// `zeile` untouched; so is an empty point number (or blanks only), whose
// line would come back with its Rechtswert as the number. 0 when the line
// was built. The code is the line's free text at its end, written
// unchanged.
int UtilKorZeileGeprueft(const Wert& pnr, double rechts, double hoch, double hoehe,
                         const std::string& code, std::string& zeile, std::string& meldung);
// Whether a point's symbol can go into a KOR file as one token, as the
// job's symbol must come back: false, with the German message naming the
// point, when it holds a blank, tab, CR, LF or NUL inside (after trimming
// blanks and tabs at both ends).
bool UtilKorSymbolGeprueft(const Wert& pnr, const std::string& symbol, std::string& meldung);

// Reads a KOR line: six blank-separated tokens (blank, tab and NUL separate;
// a CR ends a token): point number (text, as it stands), Rechtswert and
// Hochwert (each a number as a whole: an optional sign, digits, at most one
// "," or "." as decimal point), Höhe (empty: 0.0, no height; otherwise a
// number as a whole), code and the text after the code (sixth token, empty
// when missing). The fourth token is always the height; a line of four
// tokens whose fourth is a code word (no decimal point in it, and not
// standing in the height's field of the writer's columns: "Nr R H Code")
// is read as it always was, its leading number as the height (0 without
// one) and no code. A Ctrl-Z (kKorDateiende) ends the line's data. Result
// 0 for a line that holds a point (a number, a Rechtswert and a Hochwert,
// whatever the line's length), or -1 (out-parameters untouched) for a line
// whose Rechtswert or Hochwert token is missing or is not a number as a
// whole ("***.***" of a writer's overflow, letters, a sign alone,
// "81..00+00000451" of a GSI word, "4512345.6m", digits beyond the range of
// a number), or whose height is no number as a whole ("1X3.456"): such a
// line gives no point, never one at 0, at the leading digits of a word or
// with another height.
int UtilKorZeileZerlegenKern(const std::string& zeile, std::string& pnr, double& rechts,
                             double& hoch, double& hoehe, std::string& code, std::string& rest);

// The same without the sixth token.
int UtilKorZeileZerlegen(const std::string& zeile, std::string& pnr, double& rechts, double& hoch,
                         double& hoehe, std::string& code);

// The DOS end-of-file byte Ctrl-Z: it ends the data of a text file.
inline constexpr char kKorDateiende = '\x1a';

// The end of data of a coordinate or point file (every dialect): a Ctrl-Z
// followed only by further Ctrl-Z, blanks, tabs and line ends ends the data
// (DOS editors end a file with Ctrl-Z and may pad it with more): its line is
// cut before it and the lines after it are dropped; true (`gefunden` tells
// whether there was such an end). A Ctrl-Z followed by more data (two files
// joined byte by byte, a stray byte) ends nothing and drops nothing: false
// with the number (1-based) of its line in `zeile`, and the reader refuses
// the file (UtilDatenendeGrund says why); the lines are then unchanged.
bool UtilDatenende(std::vector<std::string>& zeilen, long* zeile = nullptr,
                   bool* gefunden = nullptr);
// The reason for a Ctrl-Z followed by more data (German).
std::string UtilDatenendeGrund();

// ---------------------------------------------------------------------------
// A line of a file read whole: every reader of a KOR file, a GEOGRAF file, a
// file of geographic coordinates and a Höhenliste reads each line through
// the function of its layout below, once, as it takes the line's point. A
// file is read whole or refused at its first line the function refuses
// (naming the line), and never as other points:
//   - every field is read as its layout reads it (blank-separated tokens),
//     each number a number as a whole (the geographic line: the digits
//     before the layout's unit marks "°", "'" and "''");
//   - a line holds one point: a second point after its fields (two lines
//     run into one, a line end lost) refuses it;
//   - the program's own line of the KOR, GEOGRAF and Höhenliste layouts
//     is told by what its writer always does: the
//     point number right-aligned in columns 7-14 after six blanks (or from
//     column 7 when longer), each number field right-aligned after the
//     field's fixed blanks with its decimal point in the field's fixed
//     column, every field written, and two blanks and the code after the
//     last number. A line that is so is read. A line that is the writer's
//     line cut (its fields where the writer puts them, ending before a field
//     the writer always writes or inside a number, before its decimal point
//     or right after it: a transfer broken off, a mail program that wraps at
//     40, 60 or 72 characters) is refused, never read as a shorter number or
//     a point without its height. A line that is the writer's line with one
//     character damaged so that its tokens move is refused too: a blank or
//     tab put into a field or over one of its characters ("4512 345.678":
//     taking it out, or a digit or the point in its place, gives the
//     writer's line), a foreign character put into its blanks (taking it
//     out, or a blank in its place, gives the writer's line). Every other
//     line is read by its tokens: a line typed by hand in other spacing,
//     with other decimals, commas or tabs, is no one character away from the
//     writer's line ("          1001   4512345.1234  5612345.5678  1.2345"
//     with two blanks before its Hochwert is read). (A line of geographic
//     coordinates whose number stands in the writer's columns is held to
//     the writer's fields of that layout, parts and unit marks.);
//   - the last line of a file without its line end (`letzteOhneEnde`) is
//     read like every other line, so a whole line is taken whatever its
//     last line end; a number it ends with may be cut: a last number that
//     ends in its decimal point is, and in the writer's fields a number
//     with fewer decimals than the line's other numbers of its kind is.
//     Where the decimals cannot tell (the Höhenliste, whose one number field
//     may have any decimals, and the KOR layout with decimals per
//     coordinate), the two blanks the writer puts after the height must
//     follow it. What no layout can tell stays a format's limit: a line cut
//     inside or before its code (free text at its end) is a line with a
//     shorter code or none; a number whose first character a blank
//     overwrote is the number of its other digits, as the writer would
//     write it; a character joined to the point number is part of it.
// Each function answers Punkt with the line's values (texts as views into
// `zeile`), Keiner for a line without a point the reader passes over (a
// blank line; a title line of the GEOGRAF and geographic layouts: a line
// whose number and first position field hold no digit, outside the
// writer's columns), or
// Fehler with the German reason in `grund`.
enum class UtilZeileninhalt { Punkt, Keiner, Fehler };

// The values of a KOR or GEOGRAF line.
struct UtilKorZeilenwerte {
  std::string_view pnr, code, rest;  // rest: the KOR line's sixth token
  double rechts = 0.0, hoch = 0.0, hoehe = 0.0;
};

// A KOR line (UtilKorZeileZerlegenKern and the rules above). The writer's
// line (UtilKorZeileFormatieren with d decimals): Rechtswert, Hochwert and
// Höhe right-aligned in 8 + d characters, three blanks before the
// Rechtswert and the Hochwert, one before the Höhe, all with the same d
// decimals; or the line with decimals per coordinate
// (UtilKorZeileNachkomma): three blanks before each, the Höhe in 5 + dZ
// characters. A line that is no KOR line (a title, a GSI word, a line of
// words) refuses the file.
UtilZeileninhalt UtilKorZeileLesen(std::string_view zeile, bool letzteOhneEnde,
                                   UtilKorZeilenwerte& werte, std::string& grund);
// A GEOGRAF line: point number, code, Rechtswert, Hochwert, Höhe (missing:
// 0.0, no height; but the writer always writes it). The writer's line: six
// blanks before the code, five before each number, each in 13 characters
// with 4 decimals (all three with the same decimals), nothing after them. A
// line whose first token and Rechtswert token hold no digit (outside the
// writer's columns) is a title line the reader passes over.
UtilZeileninhalt UtilGeografZeileLesen(std::string_view zeile, bool letzteOhneEnde,
                                       UtilKorZeilenwerte& werte, std::string& grund);
// A line of geographic coordinates: point number, latitude degrees,
// minutes, seconds, longitude degrees, minutes, seconds in `teile`. Each
// part is a number as a whole, followed by its unit mark or by none:
// degrees "°", minutes "'", seconds "''". All seven tokens belong to a
// point line. The writer's columns (UtilGeoZeileFormatieren): per angle
// three blanks, the degrees in 3 and "° ", the minutes in 2 and "' ", the
// seconds in 7 with 4 decimals and "''". A line whose first token and
// latitude degrees hold no digit (outside the writer's columns) is a title
// line.
UtilZeileninhalt UtilGeoZeileLesen(std::string_view zeile, bool letzteOhneEnde,
                                   std::string_view& pnr, double (&teile)[6], std::string& grund);
// The lines of a Höhenliste, read one after the other: point number,
// height, code (the third token; further tokens are passed over). The
// height is a number as a whole; a line of a point number alone is a point
// without height (0.0), except where the writer's line is cut: its number
// in the writer's point number field (the writer always writes the
// height), or a token of its own right after a line that is the writer's
// (the rest of that line broken in two inside or before its code). The
// writer's columns: one blank after the number, the height with 7 integer
// positions, two blanks, the code.
class UtilHoehenlistenleser {
 public:
  UtilZeileninhalt Zeile(std::string_view zeile, bool letzteOhneEnde, std::string_view& pnr,
                         double& hoehe, std::string_view& code, std::string& grund);

 private:
  bool schreiberzeile_ = false;  // the line before is the writer's line as it stands
};

// The same checks for a file's lines at once (after UtilDatenende), for the
// readers that take a file's lines and read them afterwards: 0 when every
// line passes, else the number (1-based) of the first line refused, with
// the German reason in `grund`. A GEOGRAF file or a file of geographic
// coordinates whose lines hold text but no point at all is refused at its
// first such line: none of its lines could be read.
long UtilKorZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                          std::string& grund);
long UtilGeografZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                              std::string& grund);
long UtilGeoZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                          std::string& grund);
long UtilHoehenZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                             std::string& grund);
// The reason for a GEOGRAF file or a file of geographic coordinates whose
// lines hold text but no point (`format`: "GEOGRAF" or "geographische
// Koordinaten"): no line could be read, worded as the exchange dialects
// word it.
std::string UtilKeinePunktzeileGrund(const char* format);

// The Höhenliste line (.hli): 6 blanks, point number (8), 1 blank, Höhe
// (7 integer positions, Opt().NachkommastellenSpeichern decimals), 2 blanks,
// code. Rechtswert and Hochwert are ignored.
void UtilHoehenZeileFormatieren(const Wert& pnr, double rechts, double hoch, double hoehe,
                                const std::string& code, std::string& zeile);
// The same line for a Höhenliste file: a height that does not fit its field,
// a point number that is empty or has a blank or tab inside (as
// UtilKorZeileGeprueft checks them), or a code with a blank or tab inside
// (the readers take the code as one token), is refused with -1 and the
// German message naming the point; `zeile` untouched. 0 when the line was
// built.
int UtilHoehenZeileGeprueft(const Wert& pnr, double hoehe, const std::string& code,
                            std::string& zeile, std::string& meldung);

// Reads a value line (a Höhenliste line, a point/value list): token 1 the
// point number, token 2 the value, a number as a whole, handed back in
// `wert` (0 when the line holds the number alone); Rechtswert and Hochwert
// := 0, code := empty; further tokens are ignored. Result 0, or -1 (nothing
// touched) for a line shorter than 3 characters or without a token, and for
// a line whose value is no number as a whole.
int UtilWertZeileZerlegen(const std::string& zeile, std::string& pnr, double& rechts, double& hoch,
                          double& wert, std::string& code);

// The KOR line with decimals per coordinate: 6 blanks, point number (8),
// 3 blanks, Rechtswert (7 integer positions, dR decimals), 3 blanks,
// Hochwert (7, dH), 3 blanks, Höhe (4 integer positions, dZ), 2 blanks, code.
void UtilKorZeileNachkomma(const Wert& pnr, double rechts, int dR, double hoch, int dH,
                           double hoehe, int dZ, const std::string& code, std::string& zeile);

// The same line for a file: a value that does not fit its field (as
// UtilKorZeileGeprueft checks it, with 4 integer positions for the Höhe) is
// refused with -1 and the German message naming the point; `zeile`
// untouched. Negative decimals count as 0.
int UtilKorZeileNachkommaGeprueft(const Wert& pnr, double rechts, int dR, double hoch, int dH,
                                  double hoehe, int dZ, const std::string& code,
                                  std::string& zeile, std::string& meldung);

// The listing line of the text window with d = Opt().Nachkommastellen:
// 6 blanks, point number (8), 1 blank, Rechtswert (7, d), 1 blank, Hochwert
// (7, d), 2 blanks, Höhe (4, d), 1 blank, ds, 1 blank, dH, 1 blank, code, and
// " ***" when ds is a number greater than 0. ds and dH (distance and height
// difference of a double point, metres) are optional: an empty or null
// value gives d + 3 blanks, a value below 10 is written with 2 integer
// positions and d decimals, any other value as " *.***".
void UtilListenZeileFormatieren(const Wert& pnr, double rechts, double hoch, double hoehe,
                                const std::string& code, const Wert& ds, const Wert& dH,
                                std::string& zeile);

// Column heading of the listing, as the text window writes it.
inline constexpr const char* kListenUeberschrift =
    "      Punktnr.     Rechts        Hoch      Hoehe   ds     dH   Sy Bem.";
