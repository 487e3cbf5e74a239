#pragma once
// Zeiss level records and M5 records, and the four converters that turn them
// into GSI-8 levelling lines, KOR lines, a "VR 22.00 Meßlinie" batch module
// or local station coordinates. Records are fixed-column lines, columns
// counted from 1, one byte per character (Windows-1252); values are read
// as numbers as a whole from 14-character fields (an M5 value field with a
// tab in it is none: the layout fills its fields with blanks). Lines may
// end with CR LF, LF or CR (a file of LF-only lines is split at every LF).
#include <string>
#include <string_view>
#include <vector>

#include "store/Wert.h"

// ---------------------------------------------------------------------------
// Zeiss level record
//   anywhere "Zugbeginn" (case-sensitive): start of a levelling line
//   22-29 point number | 50 "y" coordinate record | 50-51 "Lr" backsight,
//   "Lv" foresight, "Lz" intermediate sight | 53-66 value 1 (reading or y)
//   73 "E" distance | 76-89 value 2 (distance or x) | 96 "Z" height |
//   99-112 value 3 (height), all in metres.

struct ZeissNivWerte {
  std::string pnr;  // columns 22-29 as text (UTF-8)
  bool hatAblesung = false;
  std::string ablesungInfo;  // "1108" Lr, "2108" Lv, "3108" Lz
  double ablesung = 0;
  bool hatStrecke = false;
  std::string streckeInfo = "..00";
  double strecke = 0;
  bool hatHoehe = false;
  std::string hoeheInfo = "..06";
  double hoehe = 0;
  double y = 0, x = 0, z = 0;  // a coordinate record's three values
};

// 1 when the record contains "Zugbeginn", else -1.
int ZeissZugbeginn(std::string_view zeile);

// Results, decided in this order: 90 "Zugbeginn" (nothing else read); 11 a
// coordinate record (y, x, z read, no flag set); 1, 2, 3 for "Lr", "Lv",
// "Lz"; else -1. Then, when column 96 holds "Z", a result other than 3
// becomes 0 when columns 50 and 73 are both blank, else 10. The flags are
// cleared at each call; the other outputs keep their values when the record
// lacks them.
int ZeissNivZeileLesen(std::string_view zeile, ZeissNivWerte& w);

// Why a line of a level file is none of its layout's, or empty when it is
// one: an empty line (not one of blanks: the end of a record split off), a
// "Zugbeginn" line (nothing in the point-number field
// and from column 50 on but the word itself), or a record. A record holds
// "Lr", "Lv", "Lz", "y" or nothing in columns 50-51, "E" or nothing in
// column 73 and "Z" or nothing in column 96, at least one of them (a
// damaged "Lv" turned a foresight into the reading before it, a damaged
// "Zugbeginn" ran two levelling lines into one); each value its type names
// is a number as a whole, and no value stands without its type; nothing
// stands after column 112 (two records in one line).
std::string ZeissNivZeileFehler(std::string_view zeile);

// ---------------------------------------------------------------------------
// M5 record (118 characters; an editor may have trimmed the blanks at its
// end; nothing after column 118)
//   11-16 record address | 18-20 "PI1" point record | 22-... block title |
//   22 one character | 28-48 point identification | 30-31 code |
//   33-40 point number (numeric) | 50 type 1 ("D", "y", "Y", "m") |
//   54-67 value 1 | 73-74 type 2 ("Hz", "th"; "x", "X" at 73) |
//   77-90 value 2 | 96-97 type 3 ("V1", "ih"; "z", "h" at 96) | 100-113 value 3
//
// Records as total stations write them use the same frame with these
// differences, all read alongside ("|" in columns 7, 17, 49, 72, 95 and
// 118):
//   22-48 the point identification, its number right-aligned ending in
//         column 48 (columns 33-40 then hold no number of their own);
//   50-51 "SD" for the slope distance;
//   68-71, 91-94, 114-117 the unit of value 1, 2, 3: "m" (or blank) for
//         lengths; "gon" (or blank), "deg" (decimal degrees) or "DMS"
//         (ddd.mmss, degrees, minutes, seconds) for angles.

struct M5Werte {
  std::string adresse;  // columns 11-16 (UTF-8)
  std::string zeichen;  // column 22 (result 1)
  std::string kennung;  // columns 28-48, or 22-48 for a right-aligned number (result 1, asked for)
  std::string code;     // columns 30-31 (empty where they belong to the number)
  double pnr = 0;       // columns 33-40, numeric (0 when the number is a text)
  // The point number as the converters write it: the number of columns
  // 33-40 when they hold one, else the text of the last blank-separated
  // token of columns 22-48 (results 1, 3, 4, 5).
  Wert nummer;
  double wert1 = 0, wert2 = 0, wert3 = 0;  // lengths in metres, angles in gon
  // Not empty: the record (results 1 to 5) cannot be used, and why (German);
  // its values are not to be used.
  std::string grund;
  // The record holds the keywords of a kind the converters read but one,
  // and another keyword in that one's place (a keyword damaged): `grund`
  // says which; the file is to be refused.
  bool beschaedigt = false;
};

// A record is read by its columns; columns after its end read as the
// blanks an editor trimmed from it. Results: -1 an empty record, or (with
// the reason in `grund` and the address taken) a record that ends before a
// type column its kind must fill (a transfer broken off): any record before
// column 50, a "PI1" record before its type at 73, a "Hz" record before
// "V1", a "y"/"x" record before "z" or "h", an "m"/"th" record before "ih",
// a "Y" record before "X" (never a text record, "TI" in column 18, and
// never a record without "|" that reaches column 118: its blanks are the
// layout's, whole); in the layout of total stations (a record that
// holds "|") a record of kind 1 to 5 that ends before its last "|" in
// column 118 (cut inside its last value or unit); a record with anything
// but blanks after column 118 (a second record run into it); in the layout
// of total stations a record whose "|" do not stand exactly in columns 7,
// 17, 49, 72, 95 and 118, as far as it reaches (its columns moved by a
// character put in or lost). Else: 10 "FREIE STATIONIERUNG", 11
// "EINZELPUNKTAUSGL", 12 "KOORDINATEN", 13 "SPEZIAL/ABST. PUNKT-GERADE", 14
// "STATION", 15 "MESSUNG" (titles from column 22, compared over exactly
// their length); for "PI1" records: 1 "Hz" at 73 and "V1" at 96 (slope
// distance := value 1 when column 50 holds "D" or columns 50-51 "SD", else
// 0; Hz, V in gon; identification or code as `mitKennung` asks), 4
// "y"/"x"/"z" and 5 "y"/"x"/"h" (code, number, y, x, z); then for any
// record 2 "m"/"th"/"ih" (number 0, target height := value 2, instrument
// height := value 3), 3 "Y"/"X" (code, number, Y, X, value 3); else 0. The
// address is taken for every record that is no block title.
// A record of one of the kinds above whose keywords stand in all their
// places but one ("PI1" in column 18 where the kind needs it, the types in
// columns 50, 73 and 96 the kind allows: the slope-distance type "D", "SD"
// or none; "z" or "h"; "Z", "z", "h" or none after "Y"/"X"), and in that one
// another keyword, as far as the record reaches, had a keyword damaged:
// `beschaedigt` and the reason in `grund`, result 0; the converters refuse
// such a file whole. A record that holds fewer of a kind's keywords, or
// leaves the missing one's place blank, is a record of another kind (an
// instrument's start, end, input and station blocks: texts, the scale "m"
// alone, a height "Z" alone, an instrument height "ih" alone, an
// orientation "Hz" without "V1", a point "y"/"x" without a third value):
// result 0 as every record no converter uses.
// A record of kind 1 to 5 that cannot be used keeps its result and names
// the reason in `grund`: a point record 3, 4 or 5 without any number (or
// with control characters in it), a unit that is not one of its value, an
// angle in DMS with 60 or more minutes or seconds or with 10 000 000 000 or
// more degrees (too large for the conversion).
int M5ZeileLesen(std::string_view zeile, bool mitKennung, M5Werte& w);

// ---------------------------------------------------------------------------
// Converters: 0 after the conversion; -1 when the input does not exist or
// cannot be read, or the output cannot be written, or a value does not fit
// its GSI word or KOR field (then a German message names the input line and
// the point, and no output file is written). The output is written whole
// (a temporary file renamed over it).

// Zeiss level file -> GSI-8 levelling lines (block number = input line
// counted from 0); a line that is none of the layout's (ZeissNivZeileFehler)
// refuses the file, naming the line, and so does a last record without its
// line end that stops before column 112, the end of a record (cut between
// two fields or inside a value): after "Zugbeginn" the next height or
// backsight record
// gives words 11 and 83 (only 11 without a height); afterwards every record
// with a height and every backsight record gives words 11, 32 (last distance
// seen together with a reading), 33 (that reading) and 83 (own height).
int ZeissNivNachGSI(const std::string& eingabe, const std::string& ausgabe);

// The M5 converters refuse a file with a record whose keywords are damaged
// (M5Werte::beschaedigt), naming its line and address, before anything is
// written. They pass over a record they would use that cannot be used
// (M5Werte::grund), and any record cut short (result -1 with a reason), and
// end with one message that gives how many were passed over and the first
// one's address, line and reason; but in the measurement block of the local
// coordinates such a record that is no sight (no "Hz" in column 73) refuses
// the file: it may have been the target and instrument height that every
// later point takes. Records of the kinds a converter does not use (result
// 0, and the block titles and records of the other converters) are passed
// over without a word.
// A conversion that finds nothing to convert says so.

// M5 coordinate records (result 3) -> KOR lines: number, Y, X, value 3,
// code. No Y/X record at all: a message "Keine Koordinaten gefunden", -1,
// no output file.
int ZeissM5NachKor(const std::string& eingabe, const std::string& ausgabe);

// oertlicheKoordinaten false: the first measuring-line block ("SPEZIAL/ABST.
// PUNKT-GERADE": start point, end point, the y/x/h record with the line's
// values, "STATION", then the AO points) becomes a "VR 22.00 Meßlinie"
// module appended to `ausgabe` through the batch writers (also while a
// batch run is active; the recording file is restored afterwards); the
// module end lines are always appended (without a module a message says
// that no measuring line was found). A point record between the line's
// record and its "STATION" title refuses the file (the title damaged):
// nothing is written.
// oertlicheKoordinaten true: the first "MESSUNG" block (target and
// instrument height, then the Hz/V1 records) gives local coordinates
// (ZeissStandpunktKoordinaten, station 10000; the closing message names
// the point texts written with "_" for their blanks); at most 1001
// measurements.
// Each measurement keeps the target height in force when it was read (the
// last "m"/"th"/"ih" record before it; 0 before the first).
// A file without a "MESSUNG" block: a message "Keine Messung gefunden", -1,
// no output file.
int ZeissM5NachStapel(const std::string& eingabe, const std::string& ausgabe,
                      bool oertlicheKoordinaten);

// One stored M5 measurement.
struct M5Messung {
  std::string pnr;  // the record address
  double strecke = 0, hz = 0, v = 0;
  std::string text;  // the trimmed point identification
  double th = 0;     // the target height in force when it was measured
};

// Writes the KOR file of a station: the station (number, Rechts 1000, Hoch
// 1000, Höhe ih, code "Standpunkt"), then per measurement Rechts 1000 + D
// sin Hz sin V, Hoch 1000 + D cos Hz sin V, Höhe ih + D cos V - th (D slope
// distance in metres, angles in gon, th the measurement's own target
// height). The code is the point text with "_" for every blank or tab
// inside it, since the KOR line is read in blank-separated tokens and would
// give back only the text's first word ("Baum Größe 1" is written
// "Baum_Größe_1"); `geaendert` (optional) gets one entry per text so
// changed ("201: \"Baum Größe 1\" -> \"Baum_Größe_1\""). 0, or -1 after a
// message.
int ZeissStandpunktKoordinaten(const std::string& ausgabe, const std::string& station, double ih,
                               const std::vector<M5Messung>& messungen,
                               std::vector<std::string>* geaendert = nullptr);
