#pragma once
// What the conversion commands of the menu "&Konverter" share: the loop of
// the file-name dialog, reading the input, writing the output, the refusal
// of a point, and the KOR line as input.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/DateiDienste.h"
#include "store/Dateimodul.h"

namespace konv {

// The file names of a command, kept from one pass to the next.
struct Dateinamen {
  std::string eingabe;
  std::string ausgabe;
};

// The filters of the file-name dialog of a command.
struct Filter {
  const char* eingabe;
  const char* ausgabe;
  const char* erweiterung;
  int modus = 1;
};

// The loop of a command: the file-name dialog (the names of the previous
// pass offered again), then `durchgang` with both names. The loop ends when
// the dialog is cancelled or `durchgang` answers false (a cancelled question
// that ends the command).
void Schleife(Dateinamen& namen, const Filter& filter,
              const std::function<bool(const std::string&, const std::string&)>& durchgang);

// Reads the whole input as a reader of the point store would
// (DateiZeilenPruefen with the Dateiformatcode `code`; -1: no dialect check,
// only the end of data): false, with the lines empty, after a message
// naming the file when it is no text (it holds a NUL byte), cannot be read,
// or is refused at a line (a Ctrl-Z followed by more data; for KOR, code 0,
// a line that is no KOR line, holds two points or is cut short). The lines
// end at the file's end of data (UtilDatenende).
// `ohneEnde`: whether the last line has no line end (it may be cut short).
bool EingabeLesen(const std::string& eingabe, std::vector<std::string>& zeilen, int code = -1,
                  bool* ohneEnde = nullptr);
// The same for an input whose layout has no Dateiformatcode, its lines
// checked as a whole by `pruefung` (UtilGeoZeilenPruefen for geographic
// coordinates, UtilHoehenZeilenPruefen for a Höhenliste) after the end of
// data.
bool EingabeLesen(const std::string& eingabe, std::vector<std::string>& zeilen,
                  DateiZeilenpruefung pruefung, bool* ohneEnde = nullptr);
// Writes the whole output once (temporary file, rename); -1 after a message
// naming the file, else 0.
int AusgabeSchreiben(const std::string& ausgabe, const std::vector<std::string>& zeilen);
// The refusal of a point: "Die Umwandlung wurde abgebrochen, es wurde keine
// Ausgabedatei geschrieben." with the input, "Zeile n, Punkt p:" and the
// reason. Answers -1.
int Abbruch(const std::string& eingabe, std::size_t zeile, const std::string& punkt,
            const std::string& grund);

// The lines of an input a conversion passes over (a line cut short, a
// reader's kDialektAbgeschnitten; a line without a point number; a point
// the target format cannot take), each with its reason, named in one
// message once the whole lines are converted: a conversion never drops a
// line that holds a point without a word.
class Uebergangen {
 public:
  // `abgeschnitten`: the line is cut short (kDialektAbgeschnitten); a line
  // refused for another reason (a field that is no number, a second point,
  // no point number) is not.
  void Merken(std::size_t zeile, const std::string& grund, bool abgeschnitten = true);
  // When a line was passed over: "In der Datei" CR the input CR "wurden
  // abgeschnittene Zeilen übergangen:" (every line cut short) or "wurden
  // Zeilen übergangen:" (any other), then CR "Zeile n: " and the reason for
  // each (the first 20, then CR "... und k weitere"), OK button,
  // exclamation icon. Nothing otherwise. `nichtsUmgewandelt`: no line of
  // the input was converted, and the message begins "Die Umwandlung wurde
  // abgebrochen, es wurde keine Ausgabedatei geschrieben." CR "Keine Zeile
  // der Datei" CR the input CR "wurde umgewandelt; übergangen:" instead.
  void Melden(const std::string& eingabe, bool nichtsUmgewandelt = false) const;
  bool leer() const { return zeilen_.empty(); }

 private:
  std::vector<std::string> zeilen_;  // "Zeile n: " and the reason
  bool nurAbgeschnitten_ = true;
};

// Why the line after a line cut short is passed over (the conversions that
// name the lines they pass over): it is taken for its rest, whatever it
// holds, as a rest that happens to hold a point would give another one.
inline constexpr const char* kRest =
    "Die Zeile folgt einer abgeschnittenen Zeile: sie ist vermutlich deren Rest (eine "
    "umbrochene oder geteilte Zeile) und wurde nicht umgewandelt.";

// Whether a line holds only blanks, tabs and NULs (or nothing).
bool Leer(std::string_view zeile);

// A point of an input line.
struct KorPunkt {
  std::string pnr;
  double rechts = 0.0;
  double hoch = 0.0;
  double hoehe = 0.0;
  std::string code;
  std::string rest;
  std::size_t zeile = 0;   // the input's line (1-based)
  std::size_t zeilen = 0;  // the input's number of lines (the output's size, at most)
};
// Whether a point that a line reader gave is one that reading the line into
// a job would store (DateiPunktAnnehmbar: a point number, finite numbers).
// A line that gives none is skipped and the rest of the file converted.
bool Annehmbar(const KorPunkt& p);
// The points of a KOR input, read as reading a job reads the file
// (DateiKorZeilenweiseLesen: every line checked and read in one pass), each
// point a job would hold (and the sixth token of its line) handed to
// `punkt` as it is read. true when the whole file was read; false after a
// message naming the file when it is no text, cannot be read or is refused
// at a line (the points handed on before do not count), and when `punkt`
// answered false (it said why).
bool KorEingabeLesen(const std::string& eingabe, const std::function<bool(KorPunkt&)>& punkt);
// The refusal of an input at one of its lines (DateiZeilenfehlerText and
// "Es wurde keine Ausgabedatei geschrieben."). Answers -1.
int Zeilenfehler(const std::string& eingabe, std::size_t zeile, const std::string& grund);

// The hourglass while a file is converted (also when the conversion throws).
struct Sanduhr {
  Sanduhr() { SanduhrZeigen(true); }
  ~Sanduhr() { SanduhrZeigen(false); }
  Sanduhr(const Sanduhr&) = delete;
  Sanduhr& operator=(const Sanduhr&) = delete;
};

}  // namespace konv
