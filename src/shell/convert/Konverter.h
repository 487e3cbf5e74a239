#pragma once
// The menu "&Konverter": file-to-file conversions. None of them reads or
// changes the point store, the job's coordinate file, the Protokoll or the
// batch file.
//
// Course of a command (the loop): the input and output file are asked with
// DialogEinAusgabeDateinamenAbfragen (the names of the previous pass are
// offered again), then the command's own questions, then the file is
// converted, and the file-name dialog comes back until it is cancelled.
//
// Every pass reads its whole input first and builds its whole output (the
// lead-in lines such as a GSI code block 57 or the SKI header lines first)
// before anything is written; the output is written once through a
// temporary file and a rename, never appended to an old file. A file that
// cannot be read or written is reported in a German message naming it; a
// point that a line writer refuses (a value that does not fit its field, a
// GSI word too long) stops the pass with a message naming the input line and
// the point; in both cases no output file is written and the file-name
// dialog comes back.
//
// Lines are UTF-8 in memory (the input read as Windows-1252, CR LF, LF and
// CR alike). A line is converted when its line reader takes it as a point,
// with the values that reader gives (for KOR, GEOGRAF and the free format
// exactly when reading it into a job gives a point); every other line (a
// blank line, a title line, a line without a point number or without a
// position) gives no output line, and the rest of the file is converted.
#include <array>
#include <functional>
#include <string>
#include <vector>

class QxarvoMDIForm;
struct Dateidialog;

// Binds the Click handlers of the menu "&Konverter" (called by
// BefehleVerbinden).
void KonverterBefehleVerbinden(QxarvoMDIForm& haupt);

// ---------------------------------------------------------------------------
// The instrument converters the "&Rohdaten" entries hand their two file names
// to. The program starts with the converters of the instrument subsystem; an
// entry whose converter is empty does nothing. Tests put recording
// converters in their place.
struct Rohdatenkonverter {
  std::function<int(const std::string&, const std::string&)> GsiNachEditier;
  std::function<int(const std::string&, const std::string&)> GsiAusEditier;
  std::function<int(const std::string&, const std::string&)> GsiNachKor;
  std::function<int(const std::string&, const std::string&)> ZeissM5NachKor;
  std::function<int(const std::string&, const std::string&, bool)> ZeissM5NachStapel;
  std::function<int(const std::string&, const std::string&)> GsiZehnZuEins;
  std::function<int(const std::string&, const std::string&)> ZeissNivNachGSI;
};
Rohdatenkonverter& Rohdatenkonverterliste();
// Back to the converters of the instrument subsystem.
void RohdatenkonverterZuruecksetzen();

// ---------------------------------------------------------------------------
// Click handlers (the Index of an entry array as argument).

void MenüKonvertierenHliClick(int index);
void MenüKonvertierenGeografClick();
void MenüKonvertierenFreiKorClick();
void MenüKonvertierenKorClick(int index);
void MenüKonvertierenGeoClick(int index);
void MenüKonvertierenKatClick(QxarvoMDIForm& haupt, int index);
void MenüKonvertierenGPSKorClick(int index);

// One pass of "&Wert addieren" (a Höhenliste), the constant given (the
// command asks it): the input read whole or refused (a file that is no
// text, data after a Ctrl-Z, a line holding two points, a last line cut
// short: UtilHoehenZeilenPruefen), every line with a point number written
// as a Höhenliste line with its height + deltaH (a point without height
// stays without) and its code (the third token). 0, or -1 after a message
// (nothing written).
int HoehenlisteKonvertieren(double deltaH, const std::string& eingabe,
                            const std::string& ausgabe);

// One pass of a conversion to KOR, the file names given (the commands ask
// them): the input read as reading it into the point store with its
// Dateiformatcode would read it (EingabeLesen), every line its reader takes
// as a point written as a KOR line. 0, or -1 after a message (the input
// refused, a value that does not fit, the output not written).
// GEOGRAF (Dateiformatcode 6):
int GeografDateiKonvertieren(const std::string& eingabe, const std::string& ausgabe);
// "GPS-Koordinatenformat -> KOR" (Index 1; 2: Rechtswert and Hochwert
// above 1,000,000 without their leading digit): every line the GPS reader
// takes as a point (UtilGpsZeileLesen) written as a KOR line. A line it
// refuses (cut short, wrapped or broken in two, a field split or moved by
// a damaged character, a number that is no number as a whole, a second
// point run into it) and the line after a line cut short (its rest) are
// named and not converted, once the other lines are; when no line could be
// converted, nothing is written and the message says so.
int GpsDateiKonvertieren(int index, const std::string& eingabe, const std::string& ausgabe);
// The free-definable format (5) with its column description: every line
// that is not blank read as a whole line of the description
// (UtilFreiZeileZerlegen); a line the import would refuse refuses the
// input, named ("Fehler in Zeile n der Koordinatendatei"), and so does a
// point whose code the KOR line cannot carry as its code token (a blank
// inside: UtilKorSymbolGeprueft), as the job's save refuses it; nothing is
// written then. So the KOR file written opens whole.
int FreiDateiKonvertieren(const std::array<int, 10>& spalten, const std::string& eingabe,
                          const std::string& ausgabe);
// "Kataster&amtformat": EDBS records (`edbs`, the kind `edbsArt` 1 to 3),
// LFS and ASC lines (`art` 0, the coding switch `kodierung`) or ALK variant
// lines (`art` 1), each point a KOR line followed by its attributes. A line
// the reader refuses (cut short, a field that is no number as a whole, a
// second point run into it), a line without a point number, and for LFS,
// ASC and ALK the line after a line cut short (its rest, when a line was
// wrapped or broken in two) are passed over and named; when no line could
// be converted, nothing is written and the message says so. An EDBS file
// without its end record is refused.
int KatasterDateiKonvertieren(const std::string& eingabe, const std::string& ausgabe, bool edbs,
                              int edbsArt, int art, bool kodierung);

// Replaces a text by another of the same length in a chosen file (no
// command calls it). Mode other than 1: nothing. Loop: the file (chooser
// "zu ändernde Datei", must exist), the search text ("Suchen nach...") and
// the replacement ("Ersetzen durch...", first the search text); a cancelled
// chooser or an empty answer ends it. Both texts are taken as Windows-1252
// (a character it cannot hold: message, end); the replacement is padded with
// blanks or cut to the search text's length. The file is scanned from its
// first byte, every exact occurrence replaced and the scan goes on at the
// next byte, so overlapping occurrences are replaced as well; the result is
// written through a temporary file and a rename (same length). The message
// tells the count ("n mal ... ersetzt") or "Kein Eintrag ... gefunden" (the
// file unchanged).
void HauptTextErsetzen(Dateidialog& dialog, int modus);

// ---------------------------------------------------------------------------
// The conversions of one pair of files, without dialogs (the commands ask
// their values first). Each answers 0 when the output was written, -1 when
// it was not (the reason shown in a message).

// What the "&KOR-Datei" conversions need besides the two names.
struct KorZielWahl {
  int index = 11;              // Index of the entry (0 ... 60)
  std::string kuerzel;         // Numerierungskürzel (0, 1)
  int einheit = 1;             // GSI-8 unit (10, 11, 13): 1 mm, 2 mm/10, 3 mm/100
  std::array<int, 10> spalten{};  // free format (30)
  int dR = 3, dH = 3, dZ = 3;  // decimals (50, 60)
  double faktor = 1.0;         // factor (60)
};
// A KOR file to the output of the Index. GSI-8 (10, 11, 13): the reduction
// comes from the first point of the file (a code block 57 first when it
// reduces); a file without a point gives 1 (nothing written; the command
// ends). The input is read as the job open reads it (a file that is no text
// or that the job open would refuse at a line gives no output, after the
// message). EDBS (2): a point whose code has fewer than 2 characters gets
// no record; every such point is named ("wurden Zeilen übergangen:") once
// the output is written.
int KorDateiKonvertieren(const KorZielWahl& wahl, const std::string& eingabe,
                         const std::string& ausgabe);

// The ellipsoid and the scale factor of a geographic conversion.
struct GeoWahl {
  double a = 6377397.155;
  double b = 6356078.963;
  double k = 1.0;
};
// Geographic coordinates (degrees, minutes, seconds) to KOR lines (Höhe 0,
// code "015").
int GeographischNachKor(const GeoWahl& wahl, const std::string& eingabe,
                        const std::string& ausgabe);
// KOR lines to geographic coordinates; shortened values are completed as
// Gauss-Krüger values (DialektGaussKruegerErgaenzen); seconds to 0.0001''.
int KorNachGeographisch(const GeoWahl& wahl, const std::string& eingabe,
                        const std::string& ausgabe);

// An angle in degrees as whole degrees, whole minutes and seconds rounded to
// 0.0001'' (a rounding to 60'' carries into the minutes and the degrees); a
// negative angle carries its sign on the first component that is not zero.
void GeoGradNachGMS(double winkel, double& grad, double& minuten, double& sekunden);
