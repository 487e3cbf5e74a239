#pragma once
// File-to-file converters of Leica instrument files (menu "&Konverter"):
//   GsiZehnZuEins   GSI-8/GSI-16 -> GSI-8 with distances, height differences
//                   and coordinates times 10
//   GsiNachEditier  GSI-8/GSI-16 -> Editierformat
//   GsiAusEditier   Editierformat -> GSI-8
//   GsiNachKor      GSI-8/GSI-16 -> KOR
// A line longer than one character that begins with "*" is GSI-16 (the "*"
// is removed before it is read); any other line is GSI-8.
//
// Every converter takes (input name, output name) and returns
//   0   the output file was written;
//  -1   the input does not exist or cannot be read, the output exists or
//       cannot be created (both without a message; nothing written), or a
//       value does not fit the output, or a GSI line holds a code-block word
//       out of its place or a value in a unit the readers do not convert
//       (GsiZeileFehler's `unbekannt`): a German message names the input
//       line, the point and the word; no output file is written.
// A word of a measurement line that the readers do not use (12, 58, 72, a
// level's 571 to 574, ...) is passed over: it is not written, and one
// message after the conversion names the words passed over.
// The output is built in memory and written once through a temporary file
// and a rename, so it is never half written. Each input line is read into
// fresh variables. A non-empty line that is no readable measurement or code
// line (one that cannot be taken whole among them: GsiZeileFehler, the
// Editierformat readers) gives no output line; after the conversion one
// message gives the number of such lines and the first one's line number
// and why it cannot be read.
// A code-block value that is no number (a station number "BP04") is carried
// as its text into the Editierformat and into GSI-8; a text longer than the
// 8 characters of a GSI-8 word keeps its last 8, right-aligned, and one
// message after the conversion names the line and the number of each.
#include <string>

int GsiZehnZuEins(const std::string& eingabe, const std::string& ausgabe);
// GsiNachEditier names, in one message after the conversion, the
// measurement lines the Editierformat does not carry whole, each with what
// an Editierformat -> GSI of its line would lose: the code word (the format
// has no field for it), word 51 beyond its last four characters, a reading
// whose sight kind is none of 1, 2, 3 (read back as a backsight), a value
// or point number that does not come back. The unit and the other info
// characters of a word are rebuilt from its value and are not named.
int GsiNachEditier(const std::string& eingabe, const std::string& ausgabe);
int GsiAusEditier(const std::string& eingabe, const std::string& ausgabe);
// A code block of three words with code 57 sets the offsets (its second and
// third value are added to Rechts and Hoch of the lines after it; a later
// block replaces them). A measurement line with a point number and a
// coordinate word (81, 82, 84 or 85) becomes a KOR line with its code word,
// else the current point code ("03", or the code of this program's own code
// block 100 before it). Observation-only lines and other code blocks give no
// line. A measurement line or code block that ends inside a word refuses the
// conversion (the message names the line and its point); in the other
// converters it is a line that is not readable. So does a point whose code
// the KOR line cannot carry as its one symbol token (a blank or tab inside,
// UtilKorSymbolGeprueft): the file written opens whole.
int GsiNachKor(const std::string& eingabe, const std::string& ausgabe);
