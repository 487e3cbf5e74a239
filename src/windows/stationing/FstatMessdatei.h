#pragma once
// Measurement files of the free stationing: the station blocks of a GSI-8
// raw data file (*.gsi, *.gre) or of a CADdy measurement file (*.dat).
//
// The file is read whole (FstatMessdateiLaden, which also checks every
// line); the free-stationing window then takes one station block per press
// of its file button (FstatGsiBlockLesen / FstatCaddyBlockLesen), each
// starting where the previous one ended.
//
// GSI-8 (words of 16 characters: index, 4 info characters, sign, 8 data
// characters, a blank). A station begins with a code block (first word 41)
// whose code (value 1) is 60 and value 2 the station's number; the block
// ends at the next 60, at a code block 82, or at the end of the file. Code
// blocks inside a block: 61 instrument height = value 2 / 1000 (with a third
// value also the default reflector height = value 3 / 1000, which becomes
// the current reflector height), 50 current reflector height = value 2 /
// 1000, 100 to 199 current point code = the last two characters of value 3.
// Every measurement line (first word 11) with a horizontal direction (word
// 21 or 25) is one observation: point number (word 11), Hz, V (22), slope
// distance (31), its own reflector height (87) or else the current one (a
// word 87 changes only its own line), and its own code (71) or else the
// current point code ("00" at the start of each block). A measurement line
// without Hz (the coordinates of a known point, words 81/82/83 or 84/85/86,
// as instruments record them; a station record; an Hz marked not measured)
// is no observation: it is passed over and named (FstatMessblock::ohneHz).
// Words the readers do not use (12, 58, 72, ...) are passed over.
//
// CADdy (columns from 1): a station line begins with "-", the station
// number in columns 2 to 17; an observation line holds the point number in
// 1 to 16, Hz (gon) in 17 to 24, the distance (m) in 25 to 33 and the
// reflector height (m) in 45 to 50 ("," counts as decimal point, an empty
// field is 0); V is 100 gon and the code "00". A block ends at the next
// station line or at the end of the file.
//
// GSI point numbers, of the targets and of the station (value 2 of the 60,
// GsiWoerter8's text), keep their text; only a whole number loses its
// leading zeros ("001234" -> "1234"; "12-3", "5.10" and "1,5" stay). CADdy
// point numbers are their columns with blanks and tabs at both ends
// removed, kept as text ("0011" stays "0011"). A measurement line
// without a zenith angle (word 22 missing or marked not measured) is a
// horizontal sight, V = 100 gon.
//
// Lines that carry no record are skipped: empty lines and lines of blanks
// and control characters only (a DOS end-of-file byte Ctrl-Z), and in a GSI
// file a line of text that holds no GSI word (a header or remark line). In
// a CADdy file the columns after 50 are not read. GSI columns count the
// file's characters (an "Ä" of a code is one).
#include <string>
#include <vector>

// At most this many lines of a measurement file are read.
inline constexpr int kFstatMessdateiMaxZeilen = 10001;
// At most this many observations make one station block.
inline constexpr int kFstatBlockMaxMessungen = 1001;

struct FstatMessung {
  std::string pnr;
  double hz = 0;     // gon
  double v = 100;    // zenith angle, gon
  double sd = 0;     // slope distance, m
  double reflh = 0;  // reflector height, m
  std::string code;  // point code
};

struct FstatMessblock {
  std::string standPnr;  // empty: no station line before the end
  bool mitInstrumentenhoehe = false;
  double instrumentenhoehe = 0;
  bool mitReflektorhoehe = false;
  double reflektorhoehe = 0;
  std::vector<FstatMessung> messungen;
  // The measurement lines of the block passed over as no observation, each
  // "Zeile 7: Punkt 100 (ohne Horizontalrichtung)" or "... (Horizontalrichtung
  // nicht gemessen)" (GSI).
  std::vector<std::string> ohneHz;
};

// Block results.
inline constexpr int kFstatBlockWeiter = 0;    // a block was read; another station follows
inline constexpr int kFstatBlockEnde = 1;      // a block was read up to the end of the file
inline constexpr int kFstatKeinBlock = -1;     // the start line is the last line or beyond
inline constexpr int kFstatBlockZuGross = -3;  // more than 1001 observations (see `fehler`)

// Reads the file: its lines into `zeilen` and checks each one. false with a
// German message in `fehler` (naming the file and, for a bad line, the line
// number) when the file cannot be read, is empty, holds more than 10001
// lines, holds a control character inside a line of text (no text file), or
// holds a record that is not valid: GSI-8 a GSI-16 line (beginning with
// "*"), in a measurement line or code block a word whose index is not two
// digits, a field longer than its word, a "*" in a field, an incomplete
// word, and any other line the whole-line rule of the GSI readers refuses
// (GsiZeileFehler: a line cut inside its first word, a word 11 or 41 inside
// a line, a code-block word out of its place, a measured value in a unit the reader does not convert (Hz
// and V in gon or degrees, lengths in metres), a foreign character in a
// measured word or in a code-block value read as a number (the heights of
// a 61, the reflector height of a 50, the point code of a 100 to 199), GSI
// words in a line that does not begin with word 11 or 41); CADdy a number
// field holding anything but a number or blanks ("*" included). Lines that
// carry no record are allowed (see above). `zeilen` is left empty on failure.
// A word of a measurement line that the readers do not use is no failure:
// `hinweis` (optional) then names the words passed over ("Die Meßdatei",
// the file, the words), empty when there are none.
bool FstatMessdateiLaden(const std::string& datei, bool caddy, std::vector<std::string>& zeilen,
                         std::string& fehler, std::string* hinweis = nullptr);

// One station block from line index `start` on (0-based). `naechste` gets
// the index from which the following block is searched (the line that ended
// this block; for the end of the file the last line). Results above; for
// kFstatBlockZuGross `fehler` names the line, the block is not taken.
int FstatGsiBlockLesen(const std::vector<std::string>& zeilen, int start, int& naechste,
                       FstatMessblock& block, std::string& fehler);
int FstatCaddyBlockLesen(const std::vector<std::string>& zeilen, int start, int& naechste,
                         FstatMessblock& block, std::string& fehler);

// A point number from a GSI file: the trimmed text; a number of digits
// alone without its leading zeros ("001234" -> "1234"; "12.50" and "12-3"
// stay as they are, as the GSI reader keeps them).
std::string FstatDateiPunktnummer(const std::string& text);
