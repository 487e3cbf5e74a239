#pragma once
// EDBS point records (part of QxUtilitiesmodul): the 120-character records
// of the cadastral offices' exchange format (".eds"; Dateiformatcode 10,
// export code 10, KOR conversion code 2).
//
// Record columns (1-based) as written:
//   1-16 "EDBS01080000BSPE", 17-22 record number "000000", 23-28 "  0000",
//   29-36 information name right-aligned, 37-44 "00010001",
//   45-59 point identifier: 45-52 numbering district, 53 Punktart,
//         54-58 point number (5 digits), 59 check digit,
//   60 Punktstatus, 61-62 Aktualitaet, 63-65 Vermarkungsart,
//   66-69 BemerkungVermarkung, 70-84 Entstehung, 85-88 "0001",
//   89-91 Lagestatus, 92-101 Rechtswert in mm, 102-111 Hochwert in mm,
//   112 Lagegenauigkeit (export; "2" when the point has none, and always
//   "2" in the KOR conversion), 113-118 Höhe in mm ("000000" for no height),
//   119-120 ArtHoehenbestimmung.
// Coordinates in metres, full Gauss-Krüger values: a record would give a
// Rechtswert below 1,000,000 the strip 3,000,000 and a Hochwert below
// 5,000,000 5,000,000 more, so it would come back as another position; both
// writers refuse such a point, naming it.
#include <string>
#include <string_view>
#include <unordered_map>

#include "store/Dateimodul.h"
#include "store/Zustand.h"

// What a point record yields besides the five point values.
struct EdbsSatzWerte {
  std::string pnr;
  double rechts = 0.0;
  double hoch = 0.0;
  double hoehe = 0.0;
  std::string code;
  DateiAttributtexte attribute;  // all nine attribute texts
  std::string gemarkung = "9999";
  bool sicherungspunkt = false;
};

// The header and trailer records of the last EDBS file read, written back
// by the export around its records; empty until an EDBS file was read.
struct EdbsSatzZustand {
  std::string kopfsatz;  // EdbsKopfsatz
  std::string endesatz;  // EdbsEndesatz
};
EdbsSatzZustand& EdbsSaetze();
void EdbsSaetzeZuruecksetzen();

// Reads one line. Point-number ways (the coordinate-file reader uses 2):
//   1 columns 53-58 (Punktart digit and number); coordinates without the
//     strip digit: each field is read as a whole, as in every way, then its
//     leading digit in column 92 (102) is dropped,
//   2 the number of columns 49-52 as its shortest text, then columns 54-58,
//   3 the number of columns 51-52, then 54-58; Gemarkung 47-50,
//     Sicherungspunkt = column 70 is "*".
// Coordinates and height: each field a number of millimetres as the
// writers put it, right-aligned ("   -50" is -0.05 m).
// Punktstatus from column 60, where the writers put it.
// A point record is one with the information name "TEMBORAX" (29-36, any
// case), or one as this program's writers make it (120 characters with the
// fixed texts of 1-16, 23-28, 37-44 and 85-88) whatever information name
// it carries, so a file saved with any "Name der Information" reads back.
// Results: 0 point record; -1 a blank line, header ("AKND" in 13-16, any
// case; kept in EdbsSaetze().kopfsatz), trailer ("AEND"; kept as
// endesatz), a line too short to tell what it is (fewer than 4 characters,
// or a beginning of a record cut short: UtilEdbsSatzanfangAbgeschnitten),
// a record of another kind, or a point record whose coordinates are blank
// or zero (never a point at 0/0); kDialektAbgeschnitten
// (store/DialektSpalten.h) for a point record cut short: shorter than its
// 120 columns (also one that begins with the program's "EDBS01080000BSPE"
// and ends before its information name); kDialektUnlesbar for a line that
// does not begin with "EDBS" (any case: no record, but the piece of one
// wrapped or broken in two), and for a point record with a field that is
// no number as a whole: a coordinate or the height in millimetres (blanks,
// an optional "-", the digits up to the field's last column; a height
// without any digit is no height), a numeric attribute (Punktart,
// Punktstatus, Aktualitaet, Vermarkungsart, BemerkungVermarkung,
// ArtHoehenbestimmung: blank or a number), the digits of the point number
// the way takes; the reason in `grund` when given, nothing read from it.
int UtilEdbsSatzZerlegen(std::string_view zeile, int weg, EdbsSatzWerte& w,
                         std::string* grund = nullptr);

// Whether a line is a header ("AKND") or end record ("AEND") of an EDBS
// file (columns 13-16 of a record of at least 26 characters, any case).
bool EdbsRahmensatz(std::string_view satz);

// The frame of an EDBS file: a file with a header record ("AKND") must hold
// the end record ("AEND") after its last header; otherwise its tail (the
// later point records and the end record) is lost, and every reader of the
// file refuses it ("Ende der Datei fehlt"). A file without a header record
// (the program's export when no EDBS file was read) needs none.
class EdbsRahmenPruefung {
 public:
  // Each line of the file in order.
  void Zeile(std::string_view satz);
  // true when the frame is whole; false with the German message.
  bool Vollstaendig(std::string& meldung) const;

 private:
  bool kopf_ = false;
  bool ende_ = false;
};

// Variant point record (information name beginning with "TEM" but not
// "TEMBORAX"): point number 53-58, layout selector 114-116; selector not 99:
// Rechtswert 117-126, Hochwert 127-136, else 162-171 and 172-181. No height;
// the attribute texts not carried are blanks of their widths. 0, -1 when
// the record holds no coordinates (both blank or zero),
// kDialektAbgeschnitten (reason in `grund`) when it ends before the end of
// its selector or of its coordinates, kDialektUnlesbar when its selector,
// a coordinate, a numeric attribute or its point number is no number as a
// whole (blank selector: not 99).
int UtilEdbsSatzVarianteZerlegen(std::string_view zeile, int weg, EdbsSatzWerte& w,
                                 std::string* grund = nullptr);

// Check digit (modulus 11, weights 3 2 7 6 5 4 3 2 7 6 5 4 3 2 for the
// characters 1 to 14; a character that is no digit counts 0): r = sum mod 11,
// 0 for r = 0 or 1, else 11 - r.
int UtilEdbsPruefziffer(std::string_view kennzeichen);

// Numbering district of full Gauss-Krüger coordinates: characters 2-3 of r,
// 2-3 of h, 4-5 of r, 4-5 of h, with r, h the kilometres as 5 digits.
// `nullen` true: zero-filled (export writer); false: blank-filled (KOR
// conversion writer).
std::string EdbsNummerierungsbezirk(double rechts, double hoch, bool nullen);

// The point number the coordinate-file reader gives a point record (way 2):
// the number of columns 49-52 as its shortest text, then columns 54-58.
std::string EdbsSatzPunktnummer(std::string_view satz);

// Export record from the point store. `infoName` is EdbsInfoName.
// Column 112 carries the point's Lagegenauigkeit (one character; "2" when
// it has none). 0, or -1 (record empty, `fehler` names the point) when the
// point number is not a number of digits, a number of more than 5 digits
// would not read back as itself (the record carries its last 5 digits and
// the numbering district of the coordinates: 100001 at a point of the
// district ...1212 would come back as 121200001), a coordinate would come
// back as another (a Rechtswert below 1,000,000, a Hochwert below
// 5,000,000: the record completes them), or a coordinate, the height or an
// attribute does not fit its columns (a BemerkungVermarkung below 10 has
// one decimal: 1.25 would come back as 1.3). A number of up to 5 digits is
// written with the district in front (1001 comes back as 121201001); the
// saving of a job and the KOR conversion refuse that (DialektExportieren,
// KorDateiKonvertieren).
int UtilEdbsExportSatz(long satznummer, const std::string& pnr, double rechts, double hoch,
                       double hoehe, const Punktattribute& attribute, const std::string& infoName,
                       std::string& satz, std::string* fehler = nullptr);

// KOR-conversion record: Punktart from the first two characters of the KOR
// code, Vermarkungsart and BemerkungVermarkung from the marker letter,
// Punktstatus "0", Aktualitaet "01", Lagestatus "120", the Höhe in
// millimetres as the export writes it ("000000" for a point without
// height), ArtHoehenbestimmung "00". 0; -1 without `fehler` when the code
// has fewer than 2 characters (no record for that point); -1 with `fehler`
// when a value does not fit, a coordinate would come back as another or a
// number of more than 5 digits would not read back as itself (as
// UtilEdbsExportSatz).
int UtilEdbsSatzFormatieren(long satznummer, const std::string& pnr, double rechts, double hoch,
                            double hoehe, const std::string& korCode, const std::string& markierung,
                            const std::string& infoName, std::string& satz,
                            std::string* fehler = nullptr);

// The numbers the records of one EDBS file read back as (EdbsSatzPunktnummer),
// for a writer that builds the file record by record: two points of
// different numbers must not read back as one (the reopened file could not
// tell them apart). A number written twice stays twice.
class EdbsNummernPruefung {
 public:
  // 0, or -1 with `fehler` ("Die Punkte a und b erhielten in der EDBS-Datei
  // dieselbe Punktnummer n.") when the record `satz` of point `pnr` reads
  // back with the number of an earlier record of another point.
  int Pruefen(const std::string& satz, const std::string& pnr, std::string* fehler = nullptr);

 private:
  std::unordered_map<std::string, std::string> nummern_;  // number read -> point
};

// Whether a line holds a second EDBS record after its start ("EDBS" and 8
// digits, as every record begins): two records whose line end was lost,
// read as one (a header record that swallowed the first point record, a
// point record whose successor lies beyond its 120 columns). The readers
// refuse such a file or name the line.
bool UtilEdbsZweiterSatz(std::string_view satz);

// Whether a line is the start of a record cut short before its kind can be
// told: shorter than 26 characters and beginning as every record begins
// ("EDBS", or a part of it). The readers refuse such a file or name the
// line; a record is never dropped in silence.
bool UtilEdbsSatzanfangAbgeschnitten(std::string_view satz);
