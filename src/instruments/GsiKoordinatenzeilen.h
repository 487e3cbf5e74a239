#pragma once
// GSI coordinate lines: GSI lines as points and points as GSI lines (the
// coordinate-file reader's "Format GRE / GSI", Dateiformatcode 4; the GSI
// exports 41/42/43 and the KOR conversions 10 to 13).
//
// Words: 11 point number (info = running number), 71 point code, 81/82/83
// Rechtswert/Hochwert/Höhe of the target, 84/85/86 Rechtswert/Hochwert/Höhe
// of the station, 41/42/43 a code block (values 100, 200, 300 + code).
// Coordinates in metres, angles in gon.
#include <string>
#include <string_view>
#include <vector>

#include "store/DialektSpalten.h"
#include "store/Wert.h"

// Program-wide state of the GSI coordinate lines.
struct GsiZustand {
  // GsiCodeSpeicher(0): the code a measurement line without word 71 gets.
  // At every line it is "03", or the code of the last code block of this
  // program's kind (first word 100) in the same file; any three-word block
  // sets it for its own line as well.
  std::string codeLesen;
  // GsiCodeSpeicher(1): the code of the last code block written.
  std::string codeSchreiben;
  // The code of the last block with first word 100 in the file being read.
  std::string blockcode;
  bool blockcodeGueltig = false;
};
GsiZustand& Gsi();
void GsiZuruecksetzen();
// Begins the reading of a GSI file: the current point code returns to "03".
void GsiLesenBeginnen();
// Begins the writing of a GSI file: the next point with code mode 1 gets a
// code block, whatever the previous file's last code was.
void GsiSchreibenBeginnen();

// Reads one line of a GSI coordinate file. A GSI-16 line loses its leading
// "*" in the caller's variable.
// Results: 0 for a measurement line (point number from word 11, Rechtswert
// from 81 or 84, Hochwert from 82 or 85 (the station's words win), Höhe from
// 83, else from 86 (a station line), code from 71 or the current point
// code) and for a line that is no GSI line (then with an empty point
// number); for a code block of three words
// the value of its first word (-1 when 0), with Rechtswert and Hochwert :=
// the second and third value; -1 for any other code block.
// `koordinaten` (optional) tells whether the line gives a position: it held
// a coordinate word (81, 82, 84, 85), and neither the Rechtswert nor the
// Hochwert is only there with the "not measured" mark. A marked Höhe (83)
// reads as 0.0, no height.
// `nurHoehe` (optional) tells whether the line is one of a height list (a
// levelling file): a measured height word (83) and no coordinate word at
// all, not even one marked "not measured".
// `mitHoehe` (optional) tells whether `hoehe` was read from a measured word
// (83, or 86 on a line without 83); otherwise the line gives no height.
int UtilGsiZeileZerlegen(std::string& zeile, std::string& pnr, double& rechts, double& hoch,
                         double& hoehe, std::string& code, bool* koordinaten = nullptr,
                         bool* nurHoehe = nullptr, bool* mitHoehe = nullptr);

// The rule for a line of a GSI file read for its points (the job import,
// Leica GSI-Datei -> KOR, the stake-out, the instrument window), as the
// file holds it (a GSI-16 line with its "*"): empty when the line is taken
// whole, else why not, naming what the line is (as GsiZeileFehler, whose
// rule comes first: every word of the layout, each whole, a measured value
// in a unit the readers convert). Besides that rule: a measurement line
// that holds a measured Rechtswert without its Hochwert word or a measured
// Hochwert without its Rechtswert word (81/82, station 84/85; a word marked
// "not measured" counts as there), e.g. a line broken off after word 81; a
// code block 57 (the bases of reduced coordinates) that is not exactly
// three words: without its bases every point after it would lie off by
// them.
std::string GsiKoordinatenzeileFehler(std::string_view zeile);

// What UtilGsiZeileZerlegen gives for one line.
struct GsiKoordinatenpunkt {
  int typ = -2;  // the line kind (GsiZeilentyp8/16 of the line without "*")
  int ergebnis = 0;
  std::string pnr, code;
  double rechts = 0.0, hoch = 0.0, hoehe = 0.0;
  bool koordinaten = false, nurHoehe = false, mitHoehe = false;
};
// A line of a GSI coordinate file as the job import and Leica GSI-Datei ->
// KOR take it, read once: empty with `p` := what UtilGsiZeileZerlegen gives
// (the current point code advancing as there); else the reason of
// GsiKoordinatenzeileFehler, with `p` and the current point code untouched.
std::string GsiKoordinatenzeileLesen(std::string_view zeile, GsiKoordinatenpunkt& p);

// Reads one observation record: -1 code block; 0 record without Hz; 1 with
// Hz (word 21 or 25); 2 with instrument height (word 88; wins over 1).
// Hz and V in gon, slope distance in metres; the heights are empty values
// when their words are missing.
int UtilTheoGsiZerlegen(std::string& zeile, std::string& pnr, double& hz, double& v,
                        double& schraegstrecke, Wert& instrumentenhoehe, Wert& reflektorhoehe);

// Writes one point as a GSI-8 measurement line (words 11, 81, 82, 83 when
// `hoehenflag` is 1, 71 with code mode 2), preceded in code mode 1 by a code
// block whenever the code differs from the last block's code. `einheit` 1, 2
// or 3: millimetres ("..10"), tenths ("..16"), hundredths ("..18") of a
// millimetre. Coordinates already reduced by the caller. The running number
// advances by 1 per line written.
// 0; -1 with both lines empty, `fehler` naming the point (German) and
// nothing advanced, when the point number, a coordinate in the chosen unit
// or the code does not fit the 8 digits of a GSI-8 word, or a code is no
// number (code modes 1 and 2).
int UtilGsiZeileFormatieren(long& laufendeNummer, const std::string& pnr, double rechts,
                            double hoch, double hoehe, const std::string& code, int hoehenflag,
                            int codemodus, int einheit, std::string& codeblockZeile,
                            std::string& messzeile, std::string* fehler = nullptr);

// Writes one point as a GSI-16 coordinate line (GsiKoordinatenzeile16); the
// caller advances the running number. 0, or -1 with `fehler`.
int UtilGsi16ZeileFormatieren(long laufendeNummer, const std::string& pnr, double rechts,
                              double hoch, double hoehe, const std::string& code,
                              std::string& zeile, std::string* fehler = nullptr);

// The point number a line written by UtilGsiZeileFormatieren (its
// measurement line) or UtilGsi16ZeileFormatieren gives when it is read back
// as UtilGsiZeileZerlegen reads it (a GSI-16 line with its "*"). The data
// field fills a number with "0" on the left and the reader drops leading
// zeros and a "+", so "00012", "+12", "0815" and "0012A" come back as 12,
// 12, 815 and 12A. A writer refuses a point whose number comes back as
// another, all of them named in GsiAndereNummern, and writes nothing.
std::string GsiZeilePunktnummer(std::string_view zeile);
// The message of those points (DialektAndereNummern, "der GSI-Datei").
DialektAndereNummern GsiAndereNummern();

// The code a point's GSI lines give when read back as UtilGsiZeileZerlegen
// reads them: the code word 71 of its line (UtilGsiZeileFormatieren with
// code mode 2, UtilGsi16ZeileFormatieren; a GSI-16 line with its "*"), else
// the code of the code block written before it (code mode 1: value 3 less
// 300); empty when neither carries a code (the code of an earlier block
// stays in force). A code is a number in a GSI word, filled with "0" on the
// left, and the reader reads the number: "015" and "15" both come back as
// "15", "03" as "3", "+5" as "5".
std::string GsiZeilenCode(std::string_view codeblockZeile, std::string_view messzeile);

// The points whose code would come back from a GSI file as another: a
// writer with codes refuses the file, naming all of them, and writes
// nothing. (Cadastral symbols are looked up by their exact text, so 015
// read back as 15 would be another symbol.) A point without a code is not
// checked: the GSI word has no way to say "none" and reads back as 0 or as
// the reader's default 03.
class GsiAndereCodes {
 public:
  // Notes the point when `zurueck` (GsiZeilenCode of its lines) is not
  // empty and differs from its code (blanks at either end do not count).
  void Pruefen(const std::string& pnr, const std::string& code, const std::string& zurueck);
  int anzahl() const { return static_cast<int>(punkte_.size()); }
  // The message: why, then each point with its code and what comes back
  // (at most 20 named).
  std::string text() const;

 private:
  std::vector<std::string> punkte_;
};

// Splits the leading part off a coordinate pair before it is written as
// GSI-8 (the GSI exports and the KOR->GSI conversion; GsiNachKor and the
// GSI reader add it back from code block 57). Base 100000 for mode 1
// (millimetres), 10000 for mode 2 (tenths of a millimetre), 1000 for mode 3
// (hundredths); any other mode changes no output. For Rechts and then Hoch:
// a coordinate of at least the base gives the base coordinate
// floor(coordinate / base) * base and sets `reduziert`; a smaller one gives
// 0. `reduziert` is never set back to false: the caller initialises it.
void GsiKoordinatenReduzieren(int modus, double rechts, double hoch, double& basisRechts,
                              double& basisHoch, bool& reduziert);

// Registers the GSI line parser for Dateiformatcode 4 with the
// coordinate-file reader. A line that cannot be taken whole
// (GsiKoordinatenzeileFehler names it and its point) refuses the file:
// nothing of it is read. Measurement lines with a point number and a
// position (Rechtswert and Hochwert) or a height alone become points; a
// line whose Rechtswert or Hochwert is marked "not measured", a line of
// observations only, code blocks and lines of text without GSI words are
// skipped. The bases of a code block 57 (Rechts, Hoch of reduced
// coordinates) are added to the points after it. Words the readers do not
// use are passed over and named once in a message after the file was read.
// The shell's start-up calls it (besides DialekteRegistrieren).
void GsiDateiformatRegistrieren();
