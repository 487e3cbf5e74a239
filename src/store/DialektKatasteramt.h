#pragma once
// Cadastral-office fixed-column lines (part of QxUtilitiesmodul):
// the Katasteramt line (".lfs", ".asc"; Dateiformatcode 1, export code 1),
// the ALK variant of it (read only), and the ALK line of "ALK Neubrandenburg"
// (".alk"; Dateiformatcode 11, export code 11).
//
// Coordinates in metres, Rechtswert before Hochwert; a Höhe of exactly 0.0
// means "no height". Columns count from 1.
//
// Readers: 0 for a point line, -1 for a line without data (empty or
// blanks only; for ALK also a comment beginning with "#"), and for every
// other line, which must be a whole line of its layout, a refusal with the
// reason in `grund` (when given; the out-parameters untouched: nothing is
// read from such a line): kDialektAbgeschnitten (store/DialektSpalten.h)
// for a line that ends before the end of a field the reader takes (cut
// short, wrapped by a mail or transfer program, or the second half of a
// line broken in two), kDialektUnlesbar for a number field that is no
// number as a whole (DialektZahl: a damaged digit, a letter O for a zero,
// a "*" of a writer's overflow) or that is the writer's field with its
// last digit lost (DialektZahlfelderLesen: "512345.67 " beside numbers
// with 3 decimals that reach their last columns), and for a point number
// with a blank inside or that lost its last character. Each field is
// otherwise read wherever it stands in its columns, as a file typed by
// hand or written by another program holds it: right- or left-aligned,
// centred, with fewer decimals, a decimal comma. A Rechtswert or Hochwert
// is never read as the number its field begins with, nor a line with a
// damaged field as no point; a Höhe field without any digit is no height
// (DialektHoehenfeld).
// Writers: 0 and the line, or -1 when a value does not fit its columns: the
// line is then empty and `fehler` names the point and the field (German), so
// the export stops instead of writing "*" characters.
#include <string>
#include <string_view>

#include "store/Dateimodul.h"
#include "store/Zustand.h"

// Katasteramt line (54 characters):
//   1-10 Rechtswert (6 integer positions, 3 decimals), 11-21 Hochwert (7, 3),
//   22-30 Höhe (5, 3; blanks for Höhe 0), 31-34 blanks, 35-38 numbering
//   abbreviation (left-aligned, at most 4 characters: a longer one is cut in
//   the caller's variable), 39-46 point number right-aligned,
//   47-54 " 2 1   1" with height, " 2     1" without.
int UtilKatasterZeileFormatieren(const std::string& pnr, double rechts, double hoch, double hoehe,
                                 std::string& kuerzel, std::string& zeile,
                                 std::string* fehler = nullptr);

// Reads a Katasteramt line: Rechtswert columns 1-10, Hochwert 11-21, Höhe
// 22-30 (the columns the writer fills, so full Hochwerte and heights of
// 1000 m and more keep their leading digits); the point number trimmed
// from 39-46, one word (a blank inside refuses the line: "X      1" is a
// foreign character in its blanks). The writer puts it right-aligned: one
// blank after it in column 46 is a number that lost its last character
// ("   4711 ", refused) when blanks stand before it, or when it begins in
// column 39 ("1001234 ") and the line is otherwise exactly the writer's
// (numbers right-aligned with the same decimals, the writer's trailer in
// 47-54); typed left-aligned in another line,
// it reads as it stands, as does a number with more blanks after it
// ("4711    "). The flags of columns 48, 50, 52. The code comes from the class number k,
// the leading number of columns 44-46 (the point number's last three
// columns; a point number may end in letters):
//   switch false: k < 1 "015", 1 <= k < 500 "025", k >= 500 "035";
//   switch true:  k < 10 "015", 10 <= k < 500 "025", k >= 500 "035".
// A line that is not blank and ends before column 46 (inside a number
// field, in the abbreviation or inside the point number) is cut:
// kDialektAbgeschnitten, the reason naming the first field it does not
// reach ("Die Zeile endet nach 40 Zeichen, vor dem Ende der Punktnummer in
// Spalte 46.").
int UtilKatasterZeileZerlegen(std::string_view zeile, std::string& pnr, double& rechts,
                              double& hoch, double& hoehe, std::string& code, std::string& flag48,
                              std::string& flag50, std::string& flag52, bool schalter,
                              std::string* grund = nullptr);

// Reads the ALK variant of the Katasteramt line: Rechtswert 1-10, Hochwert
// 11-21, Höhe 22-30 as in the Katasteramt line (a Hochwert or a height
// that begins in column 11 or 22 is read whole, not without its leading
// digit; a blank there changes nothing), read as the Katasteramt line's;
// point number = columns 2-3, 13-14 and 43-46 joined: 8 digits
// (the kilometre digits of the two coordinates and a number of 4 digits;
// kDialektUnlesbar otherwise); code "0" + column 41 + "5"; flags as above.
// A line that is not blank and ends before column 46 holds only a part of
// the point number: kDialektAbgeschnitten.
int UtilAlkKatasterZeileZerlegen(std::string_view zeile, std::string& pnr, double& rechts,
                                 double& hoch, double& hoehe, std::string& code,
                                 std::string& flag48, std::string& flag50, std::string& flag52,
                                 std::string* grund = nullptr);

// ALK line (64 characters and more): 1-3 Lagestatus (3 digits), 5-18 point
// identifier "45590000" + 6 digits (number of fewer than 6 characters) or
// "4559" + 10 digits (6 to 10 characters), 20-22 Vermarkungsart (3 digits),
// 24-34 Rechtswert (7, 3), 36-46 Hochwert (7, 3), 47-61 blanks,
// 62 Punktstatus (one digit), 64- Lagegenauigkeit (a blank when empty: the
// line keeps its 64 characters). No height, no code.
// Refused: a point number that is not a whole number of digits or longer
// than 10, attribute values that do not fit their digits, coordinates that
// do not fit.
int UtilAlkZeileFormatieren(const std::string& pnr, double rechts, double hoch,
                            const Punktattribute& attribute, std::string& zeile,
                            std::string* fehler = nullptr);

// Reads an ALK line (not beginning with "#"): point number = columns 9-18
// without the leading zeros the writer added ("0000000123" gives "123"),
// Rechtswert 24-34, Hochwert 36-46; Höhe 0, code "2". The attribute texts
// Lagestatus (1-3), Vermarkungsart (20-22), Punktstatus (62) and
// Lagegenauigkeit (64 to the end, trailing blanks dropped) are filled; the
// others become empty. A line that is not blank must reach its Punktstatus
// in column 62 (kDialektAbgeschnitten otherwise: a line wrapped at 40 or 60
// characters, a line broken in two); its point identifier (5-18) must be
// digits, its Lagestatus one word in 1-3 or blank, its Vermarkungsart a
// whole number in 20-22 or blank (both codes of 3 digits with leading
// zeros: wherever they stand, but not with a single blank after them in
// their last column, "12 ", which is the writer's code without its last
// digit), its Rechtswert and Hochwert numbers as the Katasteramt line's
// (DialektZahlfelderLesen), its Punktstatus a digit or blank
// (kDialektUnlesbar otherwise).
int UtilAlkZeileZerlegen(std::string_view zeile, std::string& pnr, double& rechts, double& hoch,
                         double& hoehe, std::string& code, DateiAttributtexte& attribute,
                         std::string* grund = nullptr);

// Whether an ALK line holds a second ALK line after its 62nd column (its
// Lagegenauigkeit runs to the end of the line, so two lines whose line end
// was lost read as the first with the second in its Lagegenauigkeit): the
// start of a line as the writer makes it (3 digits, blank, 14 digits, blank,
// 3 digits, blank, a Rechtswert as a whole number) from column 63 on. The coordinate-file
// reader refuses such a file, naming the line.
bool UtilAlkZweiterPunkt(std::string_view zeile);

// Whether a Katasteramt line holds a second line after its 54 columns (two
// lines whose line end was lost: the reader takes only columns 1-52): a
// Rechtswert in columns 55-64 and a Hochwert in 65-75, each a number as a
// whole, where the next line of the writer would stand. The readers refuse such a file or name the
// line.
bool UtilKatasterZweiterPunkt(std::string_view zeile);
// The same for the ALK variant of the Katasteramt line: a Rechtswert and a
// Hochwert, each a number as a whole, where the next line's columns 1-10
// and 12-21 stand when it follows the flags of column 52 (or a trailer to
// column 54).
bool UtilAlkKatasterZweiterPunkt(std::string_view zeile);
