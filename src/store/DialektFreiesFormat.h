#pragma once
// Free-definable fixed-column lines ("Frei definiertes Format", part of
// QxUtilitiesmodul): the user describes a foreign file by the first and the
// last column (counted from 1) of point number, Rechtswert, Hochwert, Höhe
// and code. Dateiformatcode 5, export code 5, KOR conversion code 30.
//
// A field whose description is not usable (a column not greater than 0, or
// the first column after the last) is absent.
#include <array>
#include <string>
#include <string_view>

// The ten column numbers: first and last column of point number,
// Rechtswert, Hochwert, Höhe, code, in this order.
using FreiSpalten = std::array<int, 10>;

// The last column a written line may use.
inline constexpr int kFreiSpalteHoechstens = 1000;

// Whether a description can give points: the point number, the Rechtswert
// and the Hochwert each have usable columns. false with the German message
// that reading a job and the conversion to KOR show.
bool FreiSpaltenMitLage(const FreiSpalten& spalten, std::string& meldung);

// Reads a line of a free-format file by the description, as a line its
// writer wrote: each present field is the characters s to e (to the end of
// the line when it is shorter); the point number trimmed, one word (a
// blank or tab inside it refuses the line: "X   4711" is a foreign
// character in the blanks of a right-aligned number) left- or
// right-aligned in its columns (one with blanks before and after it is
// refused, as a number is: moved, or without its last character); Rechtswert and
// Hochwert each a number as a whole (DialektZahl: "," or "." as decimal
// point; "4X12345.678", "4512345.6m", "*******.***" are none); the Höhe
// absent when the line ends before its first column (a line without
// height), no height for a field without any digit ("n.b."), else a number
// as a whole (DialektHoehenfeld); the code its field text unchanged (it
// ends the line, so a line that ends inside it holds a shorter code).
// Every line that is not blank is a point line of the description:
//   0   a point;
//   -1  a line of blanks only (no point, nothing said), or a description
//       without usable Rechtswert and Hochwert columns;
//   kDialektAbgeschnitten  a line that ends before the point number, the
//       Rechtswert or the Hochwert, or inside a number field whose number
//       is cut: the field's text up to the line's end begins with a blank
//       (the writer puts every number right-aligned up to its last column:
//       a line wrapped or broken off there holds only its first digits),
//       and for the file's last line without its line end
//       (`letzteOhneEnde`) also a number that ends in its decimal point or
//       sign, or a Hochwert with fewer decimals than the Rechtswert of the
//       same line. A left-aligned number that the line's end follows is
//       whole: a file of left-aligned values reads whole, its last line with
//       or without its line end;
//   kDialektUnlesbar  a number field that is no number as a whole, a
//       point number that is no word or stands between blanks, or a
//       line that holds a second point after the first column of its code
//       (two lines whose line end was lost).
// The reason comes in `grund` (when given); nothing is read from a refused
// line. Every reader of the format (the job reader, the import, the
// conversion to KOR) refuses a file with such a line, naming it.
int UtilFreiZeileZerlegen(std::string_view zeile, const FreiSpalten& spalten, std::string& pnr,
                          double& rechts, double& hoch, double& hoehe, std::string& code,
                          std::string* grund = nullptr, bool letzteOhneEnde = false);

// Builds a line: s - 1 blanks and the point number right-aligned in its
// columns, then Rechtswert, Hochwert and Höhe right-aligned in their columns
// with `nachkommastellen` decimals (the option Nachkommastellen), each
// after blanks up to its first column, then the code unchanged (it ends the
// line). Fields with an unusable description are left out.
// 0, or -1 (line empty, German `fehler` naming the point) when a value needs
// more characters than its columns (the code too: the reader takes it from
// its columns), the columns of two fields overlap, or a
// column (of the first nine numbers) lies beyond kFreiSpalteHoechstens.
int UtilFreiZeileFormatieren(const FreiSpalten& spalten, const std::string& pnr, double rechts,
                             double hoch, double hoehe, const std::string& code,
                             int nachkommastellen, std::string& zeile,
                             std::string* fehler = nullptr);
