#pragma once
// Settlement (Setzungsmessung: heights) and deformation (Verformungsmessung:
// Rechtswert, Hochwert, Höhe) monitoring: all epochs of a project in one
// Gesamtdatei (.ges):
//   line 1  the number of epochs n ("  1" for one epoch, else right-aligned
//           in 4)
//   line 2  empty (later runs copy it unchanged)
//   line 3  "  1 Messung", else n right-aligned in 4 and " Messungen"
//   n date lines, oldest first
//   per point: its number line (BibFormatPunktnummer when first written,
//   afterwards copied unchanged), then per epoch one value line
//   (settlement) or three (deformation: Rechts, Hoch, Höhe), each
//   BibFormatZahl(value, 8, 4), or empty lines when the point was not
//   measured in that epoch.
// A Gesamtdatei is read whole or refused: line 1 holds the epoch count as
// a whole number (1 or more), line 3 the same count before " Messung" or
// " Messungen", then the n dates; after them every point is one number line
// (a number without blanks inside) and its n (3·n) value lines, each empty
// or a number as a whole; nothing follows the last point. A file
// that does not add up is refused naming the line: a count that is no
// number (a copy without its first line), a value that is no number, a
// point whose lines run into the next, a last line without its line end
// that is not whole (a value cut inside its four decimals, a number line
// cut to its blanks, any line of the header, which the program always ends
// with its line end); a file that ends inside its header or inside a
// point's value lines gives "Unerwartetes Dateiende in:".
//
// Points are matched by number (two plain numbers by value, else the
// trimmed text), in the point store's order (numeric values first,
// KorNummerVor); old lines are copied byte for byte. Every point of the old
// file and every entry of the new epoch is written once: a number that the
// new epoch holds twice is written twice, each with its own values (the
// first goes with the old point of that number, the second stands as a
// point of its own, empty in the older epochs).
#include <string>
#include <vector>

// Which kind of Gesamtdatei: values per point and epoch.
enum class GesamtArt { Setzung = 1, Verformung = 3 };

// The new epoch's values: numbers and per point one value (settlement) or
// three (deformation: Rechts, Hoch, Höhe, in this order).
struct GesamtEpoche {
  std::vector<std::string> pnr;
  std::vector<std::vector<double>> werte;
};

// The header of an old Gesamtdatei and where its points begin.
struct GesamtKopf {
  int epochen = 0;                   // n of line 1
  std::string zeile2;                // copied unchanged
  std::vector<std::string> datum;    // n dates
  std::vector<std::string> zeilen;   // the whole file
  std::size_t punkte = 0;            // index of the first point line
  bool letzteZeileOhneEnde = false;  // the file ends without a line end
};

// Zero epoch: writes a new Gesamtdatei with one epoch (date, then every
// entry in number order, a repeated number as often as it appears). 0, or
// -1 after a message (file not written).
int SetzVerformSetzungNeu(const std::string& datei, const std::string& datum,
                          const std::vector<std::string>& pnr, const std::vector<double>& hoehe,
                          long anzahl);
int SetzVerformVerformungNeu(const std::string& datei, const std::string& datum,
                             const std::vector<std::string>& pnr, const std::vector<double>& rechts,
                             const std::vector<double>& hoch, const std::vector<double>& hoehe,
                             long anzahl);

// Merges the point part: the old points from `alt` (lines from `position`
// on, n - 1 old epochs each) and the new epoch into `neu`. Every point of
// either input is written once with n value lines per value kind, the old
// epochs first. -1 (nothing further appended) when the old file ends inside
// a point (its number line without all its value lines); else 0.
int SetzVerformSetzungMischen(const std::vector<std::string>& alt, std::size_t position,
                              std::vector<std::string>& neu, int n,
                              const std::vector<std::string>& pnr, const std::vector<double>& hoehe,
                              long anzahl);
int SetzVerformVerformungMischen(const std::vector<std::string>& alt, std::size_t position,
                                 std::vector<std::string>& neu, int n,
                                 const std::vector<std::string>& pnr,
                                 const std::vector<double>& rechts, const std::vector<double>& hoch,
                                 const std::vector<double>& hoehe, long anzahl);

// Reads an old Gesamtdatei and checks its header: 0; -1 after "Die
// Gesamtdatei" CR name CR "kann nicht gelesen werden." CR the reason when it
// cannot be read or its header does not add up ("Zeile 1: ..."), or after
// "Unerwartetes Dateiende in:" CR name when it ends inside its header; -2
// after a message when it already holds 201 epochs (no room for another).
int SetzVerformKopfLesen(const std::string& alt, GesamtKopf& kopf);
// The same, and its points checked as a Gesamtdatei of that kind (one or
// three value lines per epoch): the whole file, before the surveyor is
// asked anything about the new epoch.
int SetzVerformKopfLesen(const std::string& alt, GesamtKopf& kopf, GesamtArt art);

// Adds the epoch to the old file read by SetzVerformKopfLesen and writes
// the new Gesamtdatei once (temporary file and rename): n + 1 in lines 1 and
// 3, the old line 2, the dates and `datum`, the merged points. 0; -1 after
// a message: old and new name the same file, the old file's points do not
// add up for this kind (as SetzVerformKopfLesen with the kind checks them),
// too many points in the new epoch (1001 heights, 1000 coordinate points),
// or the file cannot be written; no new file is written then.
int SetzVerformEpocheAnfuegen(const std::string& alt, const GesamtKopf& kopf,
                              const std::string& neu, const std::string& datum, GesamtArt art,
                              const GesamtEpoche& epoche);

// Whether old and new name the same file (also through another spelling of
// the path): the message "Alte und neue Gesamtdatei sind dieselbe Datei:"
// CR name and true. Callers check before any dialog deletes the new file.
bool SetzVerformGleicheDateien(const std::string& alt, const std::string& neu);

// The prompt of the date question for epoch k: "Datum der 1. Messung
// (Nullmessung):", else "Datum der k. Messung (k-1. Folgemessung):"; and
// the proposal, today's date (Jetzt()) as dd.mm.yyyy.
std::string SetzVerformDatumFrage(int k);
std::string SetzVerformDatumVorschlag();
