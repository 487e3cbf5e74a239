#pragma once
// Shared pieces of the exchange-dialect readers and writers: column cutting
// by character positions, strict number fields, and the overflow test of
// written fields.
//
// Lines are UTF-8 in memory; columns count characters (code points), so a
// point number with "ä" does not shift the columns after it. Columns are
// 1-based as in the layout tables.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class DialektZeile {
 public:
  explicit DialektZeile(std::string_view zeile);
  // Length in characters.
  size_t laenge() const { return laenge_; }
  // Characters von .. von+anzahl-1 (1-based); fewer at the end of the line,
  // the empty text when von lies beyond it.
  std::string_view feld(size_t von, size_t anzahl) const;
  // Characters von .. bis (inclusive).
  std::string_view spalten(size_t von, size_t bis) const {
    return bis < von ? std::string_view() : feld(von, bis - von + 1);
  }
  // From column von to the end.
  std::string_view ab(size_t von) const;
  // One character as text ("" beyond the end).
  std::string_view zeichen(size_t spalte) const { return feld(spalte, 1); }

 private:
  size_t Byte(size_t spalte) const;  // byte offset of a 1-based column (size() when beyond)
  std::string_view text_;
  size_t laenge_ = 0;
  std::vector<size_t> start_;  // byte offsets of the characters; empty for pure ASCII
};

// A number field read as a whole (BibZahlAusText): after trimming blanks
// and tabs it must be an optional sign, digits and at most one "." or ","
// (at least one digit). A field of blanks only gives 0 when `leerErlaubt`,
// else false. "*" fields (a value that did not fit its writer), letters, a
// digit replaced by another character ("4X12345.678", "56431O0") and a
// second decimal point give false: never the number the field begins with.
bool DialektZahl(std::string_view feld, double& wert, bool leerErlaubt);

// A Höhe field of the exchange dialects read as a whole: a field without
// any digit (blanks, "n.b.", "---", a writer's "*****") is no height and
// gives 0; a field that holds a digit must be a number as a whole
// (DialektZahl), else false: a damaged height ("1X3.456") is never read as
// the number it begins with, nor as no height.
bool DialektHoehenfeld(std::string_view feld, double& wert);

// The reason of a number field that is no number as a whole, naming the
// field by `was` (with its article: "Der Rechtswert", "Die Höhe") and its
// columns: "Der Rechtswert in den Spalten 24-34 ist keine Zahl:
// \"4X12345.678\"." (the field's text without the blanks around it; "in
// Spalte 62" for a field of one column; "... ist leer." for a field of
// blanks).
std::string DialektKeineZahl(const std::string& was, size_t von, size_t bis,
                             std::string_view feld);

// A Rechtswert or Hochwert field of the lines of a peer program read by
// blanks or columns (Elcovision, GeoMap, GPS), `was` naming it in `grund`
// ("Der Rechtswert in den Spalten 20-27", "Der Hochwert"): 1 with its value
// when it is a number as a whole (DialektZahl); 0 when it holds no digit
// ("n.v.", a writer's overflow "****.***", a title's word, empty): the line
// holds no point; kDialektUnlesbar when it holds a digit but no number as a
// whole ("4512345.6m", "45123O5.67"): the line is refused, `grund` naming
// the field (DialektKeineZahl), never read as the number it begins with.
int DialektPeerKoordinate(std::string_view feld, const std::string& was, double& wert,
                          std::string* grund);
// The Höhe field of the same lines: 1 with its value (0 for a field
// without a digit: no height), or kDialektUnlesbar as above.
int DialektPeerHoehe(std::string_view feld, const std::string& was, double& wert,
                     std::string* grund);
// The field of " in den Spalten a-b" for `was` (" in Spalte a" for one).
std::string DialektSpaltenText(size_t von, size_t bis);

// A line cut short (a transfer broken off, an editor that trimmed trailing
// blanks, a file cut or zero-filled at its end) is refused by every
// fixed-column reader by one rule: a line that ends inside a field the
// reader takes from it (it reaches the field's first column but not its
// last) gives no point, and nothing is read from it: a missing column is
// never read as a blank, a 0 or a shorter number. Each reader declares its
// fields once; a field joined from several column ranges (a point number
// made of parts) counts from its first to its last column. A single column
// cannot be cut. The readers answer such a line with kDialektAbgeschnitten
// and its reason, and the caller names the line: the coordinate-file reader
// refuses the file (nothing of it is read, as for a GSI line cut inside a
// word), a conversion passes the line over and names it once the whole
// lines are converted.
inline constexpr int kDialektAbgeschnitten = -2;

// A line a fixed-column reader refuses for another reason than being cut
// short: a number field of it that is no number as a whole (a digit
// damaged in a transfer, a letter O typed for a zero), or a second record
// run into it. The readers answer it with kDialektUnlesbar and the reason
// in `grund`, nothing read from the line; the callers treat it as a line
// cut short: the coordinate-file reader refuses the file naming the line,
// a conversion names the line and does not write it.
inline constexpr int kDialektUnlesbar = -3;
// Whether a reader's result refuses its line (kDialektAbgeschnitten or
// kDialektUnlesbar).
inline bool DialektVerweigert(int ergebnis) {
  return ergebnis == kDialektAbgeschnitten || ergebnis == kDialektUnlesbar;
}

// One field a reader takes from a line: columns von ... bis (1-based,
// inclusive) and its name in the genitive for the message ("der
// Punktnummer", "des Punktsatzes").
struct DialektFeld {
  size_t von;
  size_t bis;
  const char* name;
};

// Whether the line ends inside one of the fields: false when it does not;
// true with the German reason in `grund` (when given) for the first such
// field: "Die Zeile endet nach 44 Zeichen, vor dem Ende der Punktnummer in
// Spalte 46."
bool DialektAbgeschnitten(const DialektZeile& z, std::initializer_list<DialektFeld> felder,
                          std::string* grund);

// Whether a number field stands where its writer puts it: a field whose
// text begins with a blank holds its number right-aligned up to its last
// column, so it must not end with a blank as well. A line moved by one or
// more columns (the rest of a line broken in two after a blank, a blank
// put in or lost before a field) leaves its right-aligned numbers short of
// their last columns. A field that begins with its number (left-aligned)
// or is blank is not looked at.
bool DialektAnSeinemPlatz(std::string_view feld);
// The reason of a field that is not: "Der Rechtswert in den Spalten 1-10
// steht nicht rechtsbündig in seinen Spalten: \"  -12.500 \" (die Zeile ist
// verschoben)."
std::string DialektNichtAnSeinemPlatz(const std::string& was, size_t von, size_t bis,
                                      std::string_view feld);

// The number fields of a line of a layout whose writer puts every number
// right-aligned up to its field's last column, all numbers of a line with
// the same decimals (the cadastral-office lines: BibFormatZahl with the
// same decimals for each). `was` names a field with its article ("Der
// Rechtswert"); a Höhe field (`hoehe`) without any digit is no height.
struct DialektZahlfeld {
  size_t von;
  size_t bis;
  const char* was;
  bool hoehe = false;
};

// Reads the number fields of a line into `werte` (one per field), each as
// the layout reads it: its number anywhere in its columns (right-aligned,
// left-aligned, centred, with fewer decimals or a decimal comma), as a
// whole (DialektZahl; DialektHoehenfeld for a Höhe). A field is refused as
// damaged only when it is the writer's field with its last digit lost:
// exactly one blank or tab after its number, in the field's last column,
// where a digit would give the number with the decimals of the line's
// coordinates, which stand as the writer puts them (every coordinate
// field but this one holds a number that reaches its last column with
// those decimals: "512345.67 " beside "5612345.678" is 512345.67x). A Höhe
// is compared with the coordinates but never compared with, since other
// programs give heights other decimals than coordinates. A number with
// more blanks after it, with other decimals, or beside a coordinate that
// does not stand as a writer puts it (left-aligned, centred), is read as
// it stands: nothing tells it from a number typed by hand, and a single
// damaged character cannot give it. Not told apart (the layout's limits):
// a coordinate typed by hand with one blank after it and one decimal
// fewer than the right-aligned coordinate beside it is refused; a Höhe
// whose decimals differ from the coordinates' and which lost its last
// digit, and a number that lost its first digit (" 12345.678"), are read.
// true with the values; false with the reason in `grund` (when given):
// DialektKeineZahl, or "Der Rechtswert in den Spalten 1-10 reicht nicht
// bis Spalte 10: \"512345.67 \" (die letzte Ziffer fehlt: die Koordinaten
// der Zeile stehen rechtsbündig mit 3 Nachkommastellen)."
bool DialektZahlfelderLesen(const DialektZeile& z, std::span<const DialektZahlfeld> felder,
                            std::span<double> werte, std::string* grund);

// Whether the number fields of a line stand as their writer puts them:
// every field that holds a number reaches its last column, and all have
// the same decimals (a Höhe without any digit is not looked at).
bool DialektZahlfelderWieGeschrieben(const DialektZeile& z,
                                     std::span<const DialektZahlfeld> felder);

// Whether a field of a right-aligned layout holds a word that lost its last
// character: exactly one blank or tab after its text, in the field's last
// column ("   4711 " for "   47112", "12 " for "123"). A blank field, or
// one with more blanks after its text, does not.
bool DialektLetztesZeichenFehlt(std::string_view feld);

// Trims blanks and tabs at both ends.
std::string_view DialektTrim(std::string_view text);
// Trims blanks and tabs at the right end.
std::string_view DialektTrimRechts(std::string_view text);

// True when a formatted field holds a "*" (the value did not fit).
bool DialektUeberlauf(std::string_view feld);

// Completes shortened Gauss-Krüger coordinates: a Rechtswert below
// 1,000,000 (written without its strip digit) gets the strip 3,000,000
// added; a Hochwert below 5,000,000 gets 5,000,000 added. A full Rechtswert
// of any strip (2,xxx,xxx included) stays as it is. Metres.
void DialektGaussKruegerErgaenzen(double& rechts, double& hoch);

// A text for messages naming a point: "Punkt 123".
std::string DialektPunktText(const std::string& pnr);

// The message of a writer that refuses every point whose number would come
// back from its file as another: the first point in whole ("Punkt 00012:
// Die Punktnummer käme aus der GSI-Datei als eine andere zurück: <why>, und
// würde als Punkt 12 gelesen."), then the further points with the numbers
// they would come back as ("Ebenso: 0815 (als 815), ..."), at most 20 of
// them by name, then " und weitere".
class DialektAndereNummern {
 public:
  // `datei` the file's kind with its article's case ("der GSI-Datei"),
  // `warum` why its field gives a number back as another.
  DialektAndereNummern(std::string datei, std::string warum);
  void Merken(const std::string& pnr, const std::string& zurueck);
  int anzahl() const { return anzahl_; }
  const std::string& text() const { return text_; }

 private:
  std::string datei_, warum_, text_;
  int anzahl_ = 0;
};
