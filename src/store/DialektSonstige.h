#pragma once
// Further coordinate dialects (part of QxUtilitiesmodul): Elcovision (".coo",
// Dateiformatcode 2, KOR conversion 22), GeoMap (code 3, read only),
// GEOGRAF (".in", code 6, export code 51, KOR conversion 23), SKI-ASCII
// (KOR conversions 20 and 21, read back by the GPS reader), GPS coordinate
// lines ("@#" points, "@%" header lines), and geographic coordinates in
// degrees, minutes and seconds (KOR conversion 40).
//
// Coordinates in metres, Rechtswert before Hochwert; Höhe 0.0 = no height.
// Columns count from 1. The point readers of Elcovision, GeoMap and GPS
// take the leading number of a coordinate field (BibWertAusText: "," or "."
// as decimal point; what follows the number does not count) and read a Höhe
// that holds no number as 0, no height; the GEOGRAF and geographic readers
// read every number as a whole (UtilGeografZeileLesen, UtilGeoZeileLesen).
// They return 0 for a point line and -1 for a line without a point: too
// short, a header, or a Rechtswert or Hochwert field that holds no number at
// its start ("*" and letters included), so that no point lands at 0/0.
// Writers return 0 and the line,
// or -1 with an empty line and a German `fehler` naming the point when a
// value does not fit (no "*" is ever written into a file).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DateiZeilenleser;

// Elcovision line as written (66 characters): the point number
// (BibFormatPunktnummer, trimmed) left-aligned in 18, "  123" with height or
// "  12 " without, then Rechtswert, Hochwert and Höhe each in 13 characters
// with 8 integer positions and 4 decimals, two blanks between them; Höhe 0
// is written "       0.0   ". The writer refuses point numbers longer than
// 18 characters and values that do not fit their field.
// The reader's columns are those of the files of the peer program and not
// the writer's: a written line does not read back.
int UtilElcoZeileFormatieren(const std::string& pnr, double rechts, double hoch, double hoehe,
                             std::string& zeile, std::string* fehler = nullptr);
// Reads an Elcovision line (at least 50 characters): point number 1-12
// (trimmed), Rechtswert 20-27, Hochwert 35-42, Höhe 50-57; code "00". Each
// value is a number as a whole (DialektPeerKoordinate, DialektPeerHoehe):
// -1 for a line whose Rechtswert or Hochwert holds no digit (no point),
// kDialektUnlesbar with `grund` naming the field for a field that holds a
// digit but no number as a whole ("1234.5m").
int UtilElcoZeileZerlegen(std::string_view zeile, std::string& pnr, double& rechts, double& hoch,
                          double& hoehe, std::string& code, std::string* grund = nullptr);

// Reads a GeoMap line (at least 46 characters; "0000" and "9999" at the start
// mark the opening and closing records): 5-16 point number (trimmed),
// 17-26 Rechtswert, 27-36 Hochwert, 37-45 Höhe, 46-47 code (trimmed); the
// values as the Elcovision reader reads them.
int UtilGeomapZeileZerlegen(std::string_view zeile, std::string& pnr, double& rechts, double& hoch,
                            double& hoehe, std::string& code, std::string* grund = nullptr);

// GEOGRAF line: 6 blanks, point number (8, right-aligned), 6 blanks, code
// ("-" when empty), 5 blanks, Rechtswert, 5 blanks, Hochwert, 5 blanks, Höhe
// (each 8 integer positions, 4 decimals). Point numbers and codes with
// blanks inside are refused (the reader splits at blanks).
int UtilGeografZeileFormatieren(const std::string& pnr, double rechts, double hoch, double hoehe,
                                const std::string& code, std::string& zeile,
                                std::string* fehler = nullptr);
// Reads a GEOGRAF line (at least 6 characters): blank-separated point number,
// code, Rechtswert, Hochwert, Höhe (missing Höhe = 0), every number a number
// as a whole; -1 for a line that UtilGeografZeileLesen does not take as a
// point (a title line, a damaged number, a line that does not fill the
// writer's columns).
int UtilGeografZeileZerlegen(std::string_view zeile, std::string& pnr, double& rechts, double& hoch,
                             double& hoehe, std::string& code);

// The parser of GEOGRAF files for the coordinate-file reader (Dateiformatcode
// 6, DateiZeilenleser of store/Dateimodul.h): each line read and checked in
// one pass (UtilGeografZeileLesen); a line it refuses refuses the file, and
// so does a file whose lines hold text but no point (UtilKeinePunktzeileGrund).
std::unique_ptr<DateiZeilenleser> UtilGeografDateileser();

// SKI-ASCII line (78 characters): "@#", point number left-aligned in 18,
// Rechtswert (13), 2 blanks, Hochwert (13), 2 blanks, Höhe (13; "       0.0   "
// for Höhe 0), 13 blanks, the class text ("32" or "12").
int UtilSkiZeileFormatieren(const std::string& pnr, double rechts, double hoch, double hoehe,
                            std::string& zeile, const std::string& klasse,
                            std::string* fehler = nullptr);
// The header lines the KOR conversion writes before SKI-ASCII points of the
// class "32" (grid, Bessel, GK) or "12" (Cartesian).
std::vector<std::string> UtilSkiKopfzeilen(const std::string& klasse);

// Reads a GPS coordinate line (at least 2 characters): "@#" lines hold a
// point from column 3, other "@" lines none, any other line a point from
// column 1. Tokens: point number, Rechtswert, Hochwert, Höhe (missing = 0),
// code; the values as the Elcovision reader reads them.
int UtilGpsZeileZerlegen(std::string_view zeile, std::string& pnr, double& rechts, double& hoch,
                         double& hoehe, std::string& code, std::string* grund = nullptr);
// The same line with the checks every coordinate reader makes (the
// conversion "GPS-Koordinatenformat -> KOR"; UtilitiesmodulKor.h tells the
// rule): 0 with the point's values (texts as views into `zeile`), -1 for a
// line without a point (a header, a title line), kDialektAbgeschnitten for
// a line cut short and kDialektUnlesbar for a line refused otherwise, each
// with the German reason in `grund`. Refused besides what
// UtilGpsZeileZerlegen refuses:
//   - a point line ("@#") in the SKI-ASCII writer's columns (the number
//     from column 3, the Rechtswert's point in column 29) that ends before
//     the class the writer always writes in column 77, or inside one of its
//     numbers, and the mark "@" alone (cut);
//   - the writer's line with one character damaged so that its tokens
//     move (a blank or tab put into a field or over one of its characters,
//     a foreign character in its blanks or its mark "@#");
//   - a point line without its Rechtswert or Hochwert, or with one that
//     holds no digit;
//   - a second point after the code, or a point line run into a header
//     line (two lines run into one);
//   - as the last line without its line end (`letzteOhneEnde`), a line
//     ending in a number's decimal point (cut).
struct UtilKorZeilenwerte;
int UtilGpsZeileLesen(std::string_view zeile, bool letzteOhneEnde, UtilKorZeilenwerte& werte,
                      std::string* grund);

// Geographic line: 6 blanks, point number (8), then latitude and longitude,
// each as 3 blanks, degrees (3), "°", blank, minutes (2), "' ", seconds
// (2 integer positions, 4 decimals), "''". Refused (-1, `fehler` naming the
// point): an empty point number or one with a blank inside, a part that
// does not fit its field, and a part that would read back as another:
// degrees or minutes that are no whole number, minutes of 60 or more,
// seconds that are 60 or more once rounded to their 4 decimals.
int UtilGeoZeileFormatieren(const std::string& pnr, double breiteGrad, double breiteMinuten,
                            double breiteSekunden, double laengeGrad, double laengeMinuten,
                            double laengeSekunden, std::string& zeile,
                            std::string* fehler = nullptr);
// Reads a geographic line (at least 6 characters): point number and six
// numbers (latitude degrees, minutes, seconds, longitude degrees, minutes,
// seconds), each a number as a whole followed by its unit mark ("50°",
// "12'", "3.25''") or by none. -1 for a line that UtilGeoZeileLesen does not
// take as a point (a title line, a part missing or no number, a line that
// does not fill the writer's columns): such a line has no position.
int UtilGeoZeileZerlegen(std::string_view zeile, std::string& pnr, double& breiteGrad,
                         double& breiteMinuten, double& breiteSekunden, double& laengeGrad,
                         double& laengeMinuten, double& laengeSekunden);
