#pragma once
// "Berechnung fs für Absteckung / Kontrollaufnahme": a stake-out or control
// survey with a Leica total station, evaluated from the instrument's GSI
// file, its online log (.flg, optional) and a KOR file of nominal points.
// Its own Protokoll file gets, per station, the station and every measured
// point as "Ist", and where a nominal point of the same number exists
// "Soll", "Ist" and the deviation fs = sqrt(dRechts^2 + dHoch^2) (Soll - Ist).
//
// GSI structure: a station begins with a code block 60 of at least two
// words (its second value is the station number); the measurement lines
// after it, up to the next such block, belong to it. A free station's block
// holds its station record (a line with the station's own number, Hz and
// the station's Rechts/Hoch, words 84/85; its Hz is the orientation) and
// observations (Hz, V and slope distance); lines with target Rechts/Hoch
// (words 81/82) are the measured points. GSI-16 lines begin with "*".
// Rechts and Hoch read from the GSI file get addR / addH added (the two
// leading digits of the coordinate system times 10000); nominal points are
// taken as they are. Point numbers match when both are plain numbers of the
// same value, else by their trimmed text.
//
// Station position: the nominal point of the station number; else the mean
// of the positions measured under that number before the station's block
// (lines that give its Rechts and Hoch; a line that only sighted the point,
// with Hz, V and distance, gives no position, and a free station's own
// record never counts); else a free station from its record and
// observations, preceded in the Protokoll by the next block of the online
// log (blocks in file order, one per free station). A free station whose
// block lacks its record ends the run with a message naming the station.
//
// Limits, each refused with a German message before anything is written
// past it: 10000 nominal points, 10001 measurement lines, 101 observations
// of a free station, 101 measured positions of a station, 50 lines of an
// online-log block (the run then goes on without the log).
#include <string>
#include <vector>

#include "store/Wert.h"

// One line of the GSI file, read once.
struct GsiAbsteckZeile {
  int typ = -1;  // 0 measurement line, 1 code block, -1 anything else
  // Measurement line: point number and its matching key, the words present.
  Wert pnr;
  std::string schluessel;
  bool hatHz = false, hatV = false, hatSd = false;
  bool hat81 = false, hat82 = false, hat83 = false, hat84 = false, hat85 = false;
  double hz = 0, v = 0, sd = 0, r81 = 0, h82 = 0, hoehe83 = 0, r84 = 0, h85 = 0;
  // Code block: the code (first value), the number of words, the second
  // value as text without blanks.
  double code = 0;
  int woerter = 0;
  std::string zweiter;
};

// A point with its position (metres).
struct GsiAbsteckPunkt {
  Wert pnr;
  std::string schluessel;
  double rechts = 0, hoch = 0, hoehe = 0;
  // The line gives the position: target (81, 82) or station (84, 85)
  // Rechts and Hoch. A line without them (an observation) holds 0 there.
  bool lage = false;
};

// Reads the GSI file: `zeilen` := every line read once, `ist` := one entry
// per measurement line in file order (Rechts := word 81 + addR, Hoch :=
// word 82 + addH, the station's words 84/85 + offsets winning; Höhe := word
// 83; 0 for what the line lacks; `lage` when it gives Rechts and Hoch). 0; -1 when the file does not exist or
// cannot be read; -2 (after a message) for more than 10001 measurement
// lines or a line that cannot be taken whole (GsiKoordinatenzeileFehler:
// the message names the line, its point and why). Words the readers do not
// use are passed over and named once in a message after the file was read.
int GsiDateiLesen(const std::string& gsiDatei, std::vector<GsiAbsteckZeile>& zeilen,
                  std::vector<GsiAbsteckPunkt>& ist, double addR, double addH);

// Reads on from `position` up to and including the next station block (code
// 60, at least two words): `punkte` := the measurement lines with words 81
// and 82 on the way (without offsets), `station` := the next station number
// ("-1" when the file ended first); every measurement line adds 1 to
// `zeilenzahl`. 0 station block found, -1 end of the file.
int GsiFlgStandpunktLesen(const std::vector<GsiAbsteckZeile>& zeilen, std::size_t& position,
                          std::vector<GsiAbsteckPunkt>& punkte, std::string& station,
                          long& zeilenzahl);

// A free station as its block gives it.
struct GsiFreieStation {
  double orientierung = 0, rechts = 0, hoch = 0;  // record: Hz, words 84, 85
  std::vector<Wert> pnr;
  std::vector<double> hz, v, sd;
};

// Reads the block of `station` that begins at `position` (the line after its
// code block 60) up to the next station block or the end of the file: the
// station record (own number, Hz, 84, 85) and every other line with Hz, V
// and slope distance as an observation. 0 record found, 1 not found, -2
// (after a message) more than 101 observations.
int GsiFlgMessungenLesen(const std::vector<GsiAbsteckZeile>& zeilen, std::size_t position,
                         const std::string& station, GsiFreieStation& frei);

// The run. 0 after the run (also when it ended early after a message);
// -1 when the nominal points or the GSI file cannot be read or exceed their
// limits (nothing written).
int GsiAbsteckungFlg(const std::string& korDatei, const std::string& gsiDatei,
                     const std::string& flgDatei, const std::string& protokoll, double addR,
                     double addH);

// One block of the online log. Reads from `position` (index into `zeilen`)
// up to and including the next header line (at least 23 characters holding
// "Leica VIP Freie Station"): `block` := the lines before it, `kopf` := the
// header line, `station` := the trimmed text from the 16th character of the
// last line longer than 15 characters holding "Station-Nr." (empty when
// none). 0 header found; 1 end of the file (block := the rest); -1 after 50
// lines without a header.
int GsiVipStationLesen(const std::vector<std::string>& zeilen, std::size_t& position,
                       std::vector<std::string>& block, std::string& station, std::string& kopf);

// Copies one online-log block into the Protokoll: when the counter is 0 or
// above 60 (above 60 after a form feed) the box "Standpunktbestimmung:
// Leica- Online- Protokolldatei" with the FLG name, counter := 6; the header
// line and the free-text lines with 6 leading blanks; after the first line
// longer than 20 characters holding "##" each line as a table row of up to
// six tokens (6 blanks, 2 left, 2 blanks, 10 left, 12, 15, 16 and 10 right;
// an empty line is left out). The block lines are not counted.
void GsiFlgProtokoll(const std::string& protokoll, const std::string& flgDatei,
                     const std::vector<std::string>& block, const std::string& kopf, int& zaehler);

// The box "Standpunktbestimmung: Leica- Online- Protokolldatei" with the FLG
// file name.
void GsiOnlineProtokollKopf(const std::string& flgDatei, const std::string& protokoll);
