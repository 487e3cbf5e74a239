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
// "," or "." as decimal point), Höhe (an empty token, or one that does not
// begin with a number, gives 0.0, no height; otherwise its leading number),
// code and the text after the code (sixth token, empty when missing). The
// fourth token is always the height. A Ctrl-Z (kKorDateiende) ends the
// line's data. Result 0 for a line that holds a point (a number, a
// Rechtswert and a Hochwert, whatever the line's length), or -1
// (out-parameters untouched) for a line whose Rechtswert or Hochwert token
// is missing or is not a number as a whole ("***.***" of a writer's
// overflow, letters, a sign alone, "81..00+00000451" of a GSI word,
// "4512345.6m", digits beyond the range of a number): such a line gives no
// point, never one at 0 or at the leading digits of a word.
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

// Checks the lines of a KOR file (after UtilDatenende) as a whole, so that
// a file is read whole or refused, and never as other points:
//   - a line that is not blank must be a KOR line: its Rechtswert and
//     Hochwert tokens numbers as a whole (UtilKorZeileZerlegenKern), so a
//     GSI file, a title line or a line of words is no KOR line;
//   - it holds one point: a fifth or later token followed by two numbers
//     (a point number, Rechtswert and Hochwert after the height) is a second
//     point of two lines run into one (a sixth token alone, as the
//     conversions write it, is none);
//   - a whole line ends with its line end: when the file's last line has
//     none (`letzteOhneEnde`), its last field must be as whole as the same
//     field of the line before it: a Rechtswert, Hochwert or Höhe with as
//     many decimals (the writer gives each the same decimals), a code that
//     ends in the same column when both lines stand in the same columns;
//     otherwise it may be cut inside that field. A line cut at the end of a
//     field is a shorter line and is read (a point without height); a code
//     cut inside a line whose columns differ from the line before cannot be
//     told from a shorter code.
// 0 when every line passes, else the number (1-based) of the first line
// that does not, with the German reason in `grund`.
long UtilKorZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                          std::string& grund);
// The same for GEOGRAF lines (point number, code, Rechtswert, Hochwert,
// Höhe): a line without a position is a line the reader skips (a title),
// not a refusal; a line that holds a second point, or a last line without
// its line end cut inside a number, refuses the file.
long UtilGeografZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                              std::string& grund);
// The same for lines of geographic coordinates (UtilGeoZeileZerlegen: point
// number, then latitude and longitude as degrees, minutes, seconds, each
// number read from the start of its token, "50°", "7'", "3.2500''"): a line
// without latitude or longitude degrees is a line the reader skips (a
// title); a line that holds a second point (a number followed by degrees,
// minutes and seconds of the forms of the line's own), or a last line
// without its line end that is cut inside a number (its last token of
// another form than the same token of the line before: fewer decimals, a
// unit sign missing) or ends before a field the line before holds (the
// reader would take missing minutes and seconds as 0), refuses the file. A
// last line without a line before it (the file's only point) is held to
// itself, as the writer gives latitude and longitude the same forms: it
// must hold all seven tokens, and its last number the form of the same
// part of its latitude.
long UtilGeoZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                          std::string& grund);
// The same for Höhenliste lines (UtilWertZeileZerlegen: point number,
// height, code): every line with a number is a point (a number alone, or a
// height that is no number, a point without height); a line that holds a
// second point (a number followed by a height of the form of the line's
// own: two lines run into one), or a last line without its line end that is
// cut inside its height (fewer decimals than the height of the line before),
// inside its code (when both lines stand in the same columns), or inside its
// number when that is all it holds (it ends before the number of the line
// before, which the writer aligns to the right), refuses the file.
long UtilHoehenZeilenPruefen(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                             std::string& grund);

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
// point number, token 2 the value (BibWertAusText) handed back in `wert`;
// Rechtswert and Hochwert := 0, code := empty; further tokens are ignored.
// Result 0, or -1 for a line shorter than 3 characters (nothing touched).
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
