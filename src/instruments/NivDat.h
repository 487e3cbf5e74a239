#pragma once
// Levelling raw data (GSI-8 lines of digital levels) to a KAFKA DAT file:
// the procedures of the levelling window (QxNivDatForm). The DAT file is
// built in memory (one line per entry, UTF-8) and written once by the
// window, so a failure never leaves half a file.
//
// DAT layout: template L1, two blanks and the DAT path; L2; L3 (6th
// character the adjustment mode: "1" free, "0" constrained); L4; one
// fixed-point record per point ("3", 6 blanks, number in 8, 27 blanks,
// height BibFormatZahl(9, 4)); L6; L7; per raw file a comment line
// "C ------- Rohdaten aus <path> (Faktor<factor 2.3>)" and one observation
// record per section ("1", 7 blanks, from in 8, 7 blanks, to in 8, blank,
// height difference (5, 5), blank, length in km (3, 5), the first foresight
// record of the run followed by two blanks and the a-priori error (0, 4));
// the end records "             -99", "0", "ENDE".
#include <array>
#include <string>
#include <vector>

#include "store/Wert.h"

// Limits of the window's tables.
inline constexpr long kNivDatFestpunkte = 1001;
inline constexpr long kNivDatDateien = 257;

// Reads the first 8 lines of the template into L (L[0] = L1); the 6th
// character of L3 becomes "0" (zwang 1) or "1" (zwang 0) when L3 has at
// least 6 characters. 0; -1 after a message naming the file when it cannot
// be read or has fewer than 8 lines.
int NivDatReadKopf(const std::string& vorlage, std::array<std::string, 8>& L, double zwang);

// Items 1 to 7 of the layout into `dat` (replacing what it held).
void NivDatWritKopf(std::vector<std::string>& dat, const std::string& kopfzeile,
                    const std::array<std::string, 8>& L, const std::vector<Wert>& pnr,
                    const std::vector<double>& hoehe, long anzahl);

// Why a line of a raw file cannot be taken whole (GsiZeileFehler: also a
// word in a unit the readers do not convert), or that it is a GSI-16
// measurement line or code block (the conversion reads GSI-8 lines and
// would pass it over), or that a measurement line holds its distance (word
// 32) without the staff reading (word 33), as a line broken off after its
// distance does (its reading would be the last line's, its section off by
// the difference), or that its reading's sight kind (the first character of
// the info field of word 33) is none of 1, 2 and 3. Empty for a line that is
// read whole.
std::string NivDatZeileFehler(const std::string& zeile);

// Appends the comment line and the records of one raw file. `ersteZeile`
// 1 until the first foresight record of the run is written, then 0. 0; -1
// after a message naming the file when it cannot be read, or a line of it
// cannot be taken whole (NivDatZeileFehler; the message names the line and
// why); nothing is appended then. A raw file that gives no observation
// record (no start line, or no foresight or intermediate sight after it)
// is named in a message with why; its comment line stays, the result is 0.
// Words the readers do not use (a digital level's 571 to 574 on its station
// end lines) are passed over and named once in a message.
int NivDatMessung(const std::string& roh, std::vector<std::string>& dat, double faktor,
                  double vorgabefehler, int& ersteZeile);

// Appends the three end records.
void NivDatWritEnd(std::vector<std::string>& dat);

// "Fehler aufgetreten:" CR "Fehler in der Rohdatendatei:" CR "Zeilencode:   "
// code CR "Doppelte Beobachtung eines Wechselpunktes !".
void NivDatDoppWarn(const std::string& roh, const Wert& zeilencode);

// Reads a Höhenliste (DateiHoehenlisteLesen: point number and height per
// line) into the tables (numbers as texts): 0; -1, the tables empty, after
// the message "Fehler beim Lesen der Festpunktdatei !" with the reader's
// reason when the list is refused (missing, unreadable, no text, a line
// that is no Höhenliste line or is cut short) or names a fixed point
// without a height (0, which no benchmark has); -2 after a message when it
// holds more than 1001 points (the first 1001 are kept).
int NivDatLiesHli(const std::string& datei, std::vector<Wert>& pnr, std::vector<double>& hoehe,
                  long& anzahl);
