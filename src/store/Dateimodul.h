#pragma once
// QxDateimodul: reading coordinate files into the point store, the smaller
// file readers, the companion file names of a job, the file choosers and the
// file helpers.
//
// Conventions: coordinates in metres, Rechtswert (easting) before Hochwert
// (northing); a height of exactly 0.0 means "no height". File names are
// UTF-8 paths with "/". Files on disk are Windows-1252 with CR LF; every
// reader accepts CR LF, LF and a lone CR, also mixed within one file, and
// takes a UTF-8 file (with a byte-order mark, or valid UTF-8 throughout) as
// UTF-8 (TextdateiLesen).
//
// ---------------------------------------------------------------------------
// Dialect line parsers: how a coordinate dialect plugs into the reader
// ---------------------------------------------------------------------------
// DateiKoordinatenLesen owns the file loop (open, lines, progress every 100
// points, Stop, the 20000-point limit, mode 1/0/-1, final sort, duplicate
// warning). The layout of one line belongs to the dialect's parser, chosen by
// the Dateiformatcode:
//
//   0 KOR (also KAFKA .lt4)   built in here
//   1 Katasteramt LFS/ASC     2 Elcovision     3 GeoMap     4 GRE/GSI
//   5 free-definable format   6 GEOGRAF       10 EDBS      11 ALK
//
// A dialect registers a parser object factory for its code with
// DateiformatRegistrieren (per-file state: EDBS header records, the current
// GSI point code, the Katasteramt switch) or, for a stateless line layout, a
// plain function with DateiformatZeilenfunktionRegistrieren.
//
// Protocol, per file read:
//   1. The factory makes a fresh parser object.
//   2. Beginnen(kontext, meldung) once, before the first line and before the
//      store is touched. false = the reading ends with -1 and the store stays
//      as it was; a non-empty `meldung` is shown to the user (German, lines
//      separated by "\r"), an empty one means "cancelled, no message".
//   3. Zeile(text, nummer, punkt, meldung) for every line of the file in
//      order: `text` is one line as UTF-8 without its line end (the file's
//      Windows-1252 already converted; no CR or LF inside; a character that
//      Windows-1252 lacks, from a UTF-8 file, arrives as "?"), `nummer` the
//      1-based line number in the file. `punkt` arrives freshly reset (empty
//      texts, zero numbers, no attribute texts). The answer:
//        Punkt          the line holds a point: punkt.pnr, rechts, hoch,
//                       hoehe (0.0 = no height) and symbol are filled; an
//                       EDBS/ALK parser also fills punkt.attribute and sets
//                       punkt.mitAttributen. A point whose number is empty
//                       (or only blanks) is skipped like a refused line.
//        Ueberspringen  no point in this line (empty line, header, code
//                       block, comment, malformed line): skipped silently.
//        Fehler         the file cannot be read on: `meldung` says why (German;
//                       the reader adds file name and line number). The whole
//                       reading is undone: the store as it was before, in
//                       every mode (result -1).
//      Numbers in `punkt` must be finite; the reader skips a point with an
//      infinite or NaN value rather than store it.
//   4. Ende(meldung) once after the last line (not after a Stop or a
//      failure; also after the 20000-point limit). false with a message
//      undoes the reading as Fehler does (a file missing its end record).
//
// The parser neither opens files nor shows messages, and it never writes
// into the point store itself: the reader stores what it hands back.
//
// Registering: call the registration from an explicit function of the
// dialect module (the shell's start-up and the tests call it). A registering
// static object alone is not enough: the linker drops an object file of a
// static library that nothing references. Registering a code again replaces
// the earlier parser. Code 0 is built in and cannot be replaced.
//
// A code without a parser answers -1 with the message
// "Das Dateiformat <code> kann nicht gelesen werden:" and the file name.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/Wert.h"

// The attribute texts of one point as the EDBS and ALK parsers hand them
// over; the reader turns them into the slot's Punktattribute (the numeric
// fields as the numeric value of their text rounded to a whole number,
// BemerkungVermarkung as the numeric value, the others as texts).
struct DateiAttributtexte {
  std::string punktart;
  std::string punktstatus;
  std::string aktualitaet;
  std::string vermarkungsart;
  std::string bemerkungVermarkung;
  std::string entstehung;
  std::string lagestatus;
  std::string lagegenauigkeit;
  std::string artHoehenbestimmung;
};

// One point as a line parser hands it to the reader.
struct DateiZeilenPunkt {
  std::string pnr;               // point number as text (stored as given)
  double rechts = 0.0;           // Rechtswert, metres
  double hoch = 0.0;             // Hochwert, metres
  double hoehe = 0.0;            // height, metres; 0.0 = no height
  std::string symbol;            // symbol code, may be empty
  bool mitAttributen = false;    // true: `attribute` holds the point's attribute texts
  DateiAttributtexte attribute;  // only read when mitAttributen is true
};

enum class DateiZeilenAntwort { Punkt, Ueberspringen, Fehler };

// What the reader tells a parser before the first line.
struct DateiLeseKontext {
  std::string dateiname;  // the file being read
  int modus = 1;          // 1 new, 0 append, -1 only new numbers
  int formatcode = 0;     // the Dateiformatcode
  long zeilenanzahl = 0;  // number of lines in the file
  // Whether the file's last line has no line end (it may be cut short).
  bool letzteOhneEnde = false;
  // Code 5: the column description from the free-format window, first and
  // last column (counted from 1) of point number, Rechtswert, Hochwert,
  // Höhe and code, in this order. Zero for the other codes.
  std::array<int, 10> freiformatSpalten{};
};

// A parser object for one file (see the protocol above).
class DateiZeilenleser {
 public:
  virtual ~DateiZeilenleser() = default;
  virtual bool Beginnen(const DateiLeseKontext& kontext, std::string& meldung) {
    (void)kontext;
    (void)meldung;
    return true;
  }
  virtual DateiZeilenAntwort Zeile(std::string_view text, long nummer, DateiZeilenPunkt& punkt,
                                   std::string& meldung) = 0;
  virtual bool Ende(std::string& meldung) {
    (void)meldung;
    return true;
  }
};

using DateiZeilenleserFabrik = std::function<std::unique_ptr<DateiZeilenleser>()>;

// A stateless line layout: the Zeile step alone.
using DateiZeilenfunktion = std::function<DateiZeilenAntwort(
    std::string_view text, long nummer, DateiZeilenPunkt& punkt, std::string& meldung)>;

// Registers the parser for a Dateiformatcode (replacing an earlier one).
// Code 0 (KOR) is built in; registering it is ignored.
void DateiformatRegistrieren(int code, DateiZeilenleserFabrik fabrik);
void DateiformatZeilenfunktionRegistrieren(int code, DateiZeilenfunktion funktion);
// Whether a parser exists for the code (always true for 0).
bool DateiformatRegistriert(int code);
// Removes the parser of a code (tests); code 0 stays.
void DateiformatAbmelden(int code);

// Whether the reader stores a point that a parser answered Punkt for: its
// numbers finite and its point number not empty once blanks and tabs are
// trimmed. The conversion commands take a line by the same rule, so a line
// is converted exactly when reading it into a job gives a point.
bool DateiPunktAnnehmbar(const DateiZeilenPunkt& punkt);

// ---------------------------------------------------------------------------
// Coordinate file reading
// ---------------------------------------------------------------------------

// Reads a coordinate file of any dialect into the point store.
//   name    in/out: emptied when the file does not exist
//   modus   1 new (store emptied first), 0 append, -1 only numbers not yet
//           in the store (also the second of two equal numbers in the file)
//   code    the Dateiformatcode (table above)
// Result 0, or -1: empty name, missing/unreadable file or folder ("nicht
// vorhanden !"), a file that is no text (DateiIstBinaer: "ist keine
// Textdatei und wurde nicht gelesen !"; the store untouched), no parser for
// the code, free-format window cancelled, Stop in mode 1, a parser failure
// (also a line a fixed-column parser refuses as cut short). Afterwards the
// number of points is KorAnzahl; the store is sorted by point number. A
// point that would go beyond 20000
// points: the first 20000 stay, a message says so (DateiPunktgrenzeMelden)
// and the reading ends (result 0, `begrenzt` true when given); numbers
// skipped in mode -1 and empty lines do not count.
// The stop request (Opt().StopAnforderung, the tool bar's Stop button) is
// dropped when the reading starts, so only a request given while this file
// is read stops it. A stopped reading says so in a message and leaves the
// store as it was before (mode 1: empty, `name` emptied, result -1; modes 0
// and -1: the points as before, KoordinatenGeaendert true, result 0).
int DateiKoordinatenLesen(std::string& name, int modus, int code, bool* begrenzt = nullptr);

// The message of a reader that stops at the store's limit: "Maximale Anzahl
// von " CR CR 20000 CR CR "Punkten überschritten !" (information icon).
void DateiPunktgrenzeMelden();

// Whether a file holds a NUL byte anywhere: no text file (a program, a
// picture, an archive, a text in UTF-16, a file zero-filled at its end).
// false for a file that cannot be opened.
bool DateiIstBinaer(const std::string& name);
// The refusal of every reader that adds the points of a file to the store:
// true, after the message "Koordinatendatei" CR name CR "ist keine
// Textdatei und wurde nicht gelesen !" (OK, error icon), when the file is
// no text (DateiIstBinaer); the caller then reads nothing of it.
bool DateiKeineTextdateiMelden(const std::string& name);

// A line of a KOR file as the readers of KOR points take it.
struct DateiKorPunkt {
  long zeile = 0;       // the line (1-based)
  bool punkt = false;   // the line holds a point (false: a blank line)
  std::string pnr;      // as the line holds it
  double rechts = 0.0, hoch = 0.0, hoehe = 0.0;
  std::string code;
  std::string rest;     // the sixth token (the conversions hand it on)
};

// The points of a KOR file for every reader of KOR points besides
// DateiKoordinatenLesen (points of a range, point lists, Hinzulesen of a
// selection, corrections from a file, the conversions, the automation's
// control-point file): the file read whole and each line checked and read
// in one pass as the job open reads it (UtilKorZeileLesen). true with one
// entry per line up to the end of data (UtilDatenende); false with the
// German message in `meldung` for a file that is no text (the text of
// DateiKeineTextdateiMelden), that cannot be read, or that is refused at
// one of its lines (the message of DateiZeilenfehlerText). `punkte` is
// empty then; the caller reads nothing.
bool DateiKorPunkteLesen(const std::string& name, std::vector<DateiKorPunkt>& punkte,
                         std::string& meldung);

// The same line by line, for the readers that take each point as it is
// read (the conversions): `punkt` gets the number of each line up to the
// end of data, the number of those lines, and the line's point (the texts
// are views into the line, valid during the call), or nullptr for a line
// without a point (a blank line).
// 0 when every line was read; 1 when `punkt` answered false (the caller's
// own stop, which says why); -1 with the German message in `meldung` when
// the file is refused (as DateiKorPunkteLesen): a point handed on before
// the line that refuses the file must not be kept.
struct UtilKorZeilenwerte;
using DateiKorPunktfunktion =
    std::function<bool(long zeile, long zeilen, const UtilKorZeilenwerte* werte)>;
int DateiKorZeilenweiseLesen(const std::string& name, const DateiKorPunktfunktion& punkt,
                             std::string& meldung);

// A point of a Höhenliste.
struct DateiHoehenpunkt {
  long zeile = 0;  // the line (1-based)
  std::string pnr;
  double hoehe = 0.0;  // 0.0: the point has no height
  std::string code;
};

// The one reader of a Höhenliste (.hli), for every reader of one: the
// settlement epoch ("*.hli -> Gesamtdatei"), the fixed points of the
// levelling window, "Wert addieren" and "Höhenübernahme aus Höhenliste".
// The file read whole and each line checked and read in one pass
// (UtilHoehenlistenleser): true with the points of its lines (blank lines
// give none) up to the end of data; false with the German message in
// `meldung` ("Höhenliste" CR name CR "ist keine Textdatei und wurde nicht
// gelesen !", "… kann nicht gelesen werden !" with the reason, or
// DateiHoehenlisteFehlerText for a Ctrl-Z followed by more data and for a
// line refused) and no points; the caller reads nothing.
bool DateiHoehenlisteLesen(const std::string& name, std::vector<DateiHoehenpunkt>& punkte,
                           std::string& meldung);
// "Fehler in Zeile " n " der Höhenliste" CR name CR reason CR "Die Datei
// wurde nicht gelesen."
std::string DateiHoehenlisteFehlerText(const std::string& name, long zeile,
                                       const std::string& grund);

// The lines of a coordinate file checked as a whole before any of them is
// read (every reader of a coordinate file that takes its lines, each
// dialect): the end of data (UtilDatenende: a Ctrl-Z followed by more data
// refuses the file), and for KOR (code 0) UtilKorZeilenPruefen (no line
// that is no KOR line, holds two points, or is cut short; `letzteOhneEnde`:
// the file's last line has no line end), for GEOGRAF (code 6)
// UtilGeografZeilenPruefen. (DateiKoordinatenLesen checks KOR and GEOGRAF
// lines in its one pass over them, as its parsers read them.)
// 0 when the file can be read, else the number (1-based) of the line that
// refuses it, with the German reason in `grund`. `endeGefunden`: whether the
// data ended at a Ctrl-Z (the last line then has its end).
long DateiZeilenPruefen(std::vector<std::string>& zeilen, bool letzteOhneEnde, int code,
                        std::string& grund, bool* endeGefunden = nullptr);
// A check of the lines of one layout as a whole (UtilKorZeilenPruefen and
// its companions of UtilitiesmodulKor.h): 0, or the number (1-based) of the
// line that refuses the file, with the German reason.
using DateiZeilenpruefung = long (*)(const std::vector<std::string>& zeilen, bool letzteOhneEnde,
                                     std::string& grund);
// The check of the lines of a Dateiformatcode: UtilKorZeilenPruefen for 0,
// UtilGeografZeilenPruefen for 6, none (nullptr) for the others.
DateiZeilenpruefung DateiZeilenpruefungFuer(int code);
// The same as DateiZeilenPruefen for a layout given by its check (the files
// that have no Dateiformatcode: geographic coordinates, the Höhenliste):
// the end of data, then `pruefung` (none: the end of data only).
long DateiZeilenPruefenMit(std::vector<std::string>& zeilen, bool letzteOhneEnde,
                           DateiZeilenpruefung pruefung, std::string& grund,
                           bool* endeGefunden = nullptr);

// The message of a file refused at one of its lines: "Fehler in Zeile " n
// " der Koordinatendatei" CR name CR reason CR "Die Datei wurde nicht
// gelesen." (for n = 0: "Fehler in der Koordinatendatei").
std::string DateiZeilenfehlerText(const std::string& name, long zeile, const std::string& grund);

// Whether a file holds nothing but blanks, tabs and line ends (an empty file
// among them): a job without points, as an empty point store is saved.
// false for a file that cannot be opened or read.
bool DateiOhneText(const std::string& name);

// Number of lines of a text file (a line ends at CR LF, LF or CR; an empty
// file has 0); -1 for an empty name or a missing or unreadable file.
long DateiZeilenZaehlen(const std::string& name);

// The Protokoll (.dru) and batch-file (.sta) names of a job: the coordinate
// file's folder and base name with the new extension. 0, or -1 for an empty
// name (outputs untouched).
int DateiBegleitnamenBilden(const std::string& name, std::string& protokollname,
                            std::string& stapelname);

// Adds the KOR points of a file that lie inside a range (UtilImBereich):
// bounds in this order: point number from, to, Rechtswert from, Hochwert
// from, Rechtswert to, Hochwert to, Höhe from, Höhe to, symbol code; an empty
// or null bound is open. modus 1 empties the store first, else appends.
// 0, or -1 (empty name, missing file) without message; -1 with the message
// of DateiKorPunkteLesen for a file that is no text, cannot be read or is
// refused at one of its lines, the store untouched. Stops at 20000 points with the message of
// DateiPunktgrenzeMelden.
int DateiPunktbereichLesen(const std::string& name, const std::array<Wert, 9>& grenzen, int modus);

// Reads a KOR file into caller lists (control-point and point files). Only
// lines that parse count. Afterwards the five lists hold exactly `anzahl`
// entries, sorted by point number as text. Results: std::nullopt for an
// empty name (nothing happens); -1 with a message when the file is missing
// ("Datei nicht gefunden:"), is no text, cannot be read or is refused at
// one of its lines (the message of DateiKorPunkteLesen; the lists
// untouched) or holds more than `maximum` points (the first `maximum` are
// kept); 0.
std::optional<int> DateiPunktlisteLesen(const std::string& name, std::vector<std::string>& pnr,
                                        std::vector<double>& rechts, std::vector<double>& hoch,
                                        std::vector<double>& hoehe,
                                        std::vector<std::string>& symbol, long maximum,
                                        long& anzahl);

// Reads a Höhenliste (DateiHoehenlisteLesen: point number and height per
// line) into two lists holding exactly `anzahl` entries, sorted by number
// as text. Sets KoordinatenGeaendert. A file the reader refuses (missing,
// unreadable, no text, a Ctrl-Z followed by more data, a line refused)
// gives empty lists after its message (error icon) and false; true when
// the list was read.
bool DateiWertelisteLesen(const std::string& name, std::vector<std::string>& pnr,
                          std::vector<double>& werte, long& anzahl);

// ---------------------------------------------------------------------------
// Writing a KOR file
// ---------------------------------------------------------------------------

// Writes points 0 ... KorAnzahl - 1 of the store as KOR lines
// (UtilKorExportZeile layout, Opt().NachkommastellenSpeichern decimals) as a
// whole new file: the text goes to a temporary file in the same folder, is
// flushed and renamed over the target, so the old file stays unchanged when
// anything fails. A coordinate that does not fit its field, or a point
// number or symbol with a blank or tab inside (the reader would split it),
// stops the writing before the file is touched, with a German message
// naming the point and the value. 0, or -1 after a message.
int DateiKoordinatenSchreiben(const std::string& name);

// ---------------------------------------------------------------------------
// File choosers
// ---------------------------------------------------------------------------
// The dialog is the caller's (store/DateiDienste.h: Dateidialog); the
// choosers set its properties and show it through DateidialogZeigen. Modes
// are one-letter texts compared without regard to case: "R" read, "W" write
// (the dialog asks before overwriting), "A" append (the file-exists question
// decides between appending, overwriting and cancelling).

struct Dateidialog;

// 0 chosen (name := the full path; the folder is remembered in
// Opt().LetztesVerzeichnis and the INI file rewritten), -1 cancelled or the
// dialog failed (name untouched, nothing remembered), std::nullopt for any
// other mode (no dialog; the folder of the name as it stands is remembered
// and the INI file rewritten).
std::optional<int> DateiAuswaehlen(Dateidialog& dialog, const std::string& titel,
                                   const std::string& vorschlag, const std::string& filter,
                                   std::string& name, const std::string& modus);
// The dialog's start folder := Opt().LetztesVerzeichnis.
void DateiVerzeichnisVorgeben(Dateidialog& dialog);
// Opt().LetztesVerzeichnis := the folder of the name (with its closing "/");
// the INI file is rewritten.
void DateiVerzeichnisMerken(const std::string& name);

// Coordinate file; the mode "N" (new file) shows the save dialog with the
// overwrite question and sets the caller's mode to "w". 0 or -1; the name
// changes only on 0.
int DateiKoordinatendateiWaehlen(Dateidialog& dialog, const std::string& vorschlag,
                                 std::string& name, std::string& modus, const std::string& filter);
// Protokoll file: "R" gives -1 without dialog. For "W" the Protokoll's
// "written" flag is cleared before the dialog, and after any call that did
// not give -1 (ProtokollGeschriebenLoeschen, store/DateiDienste.h). 0 or -1
// (0 for another mode, no dialog).
int DateiProtokolldateiWaehlen(Dateidialog& dialog, const std::string& vorschlag, std::string& name,
                               const std::string& modus);
// Batch file. 0 or -1 (0 for any other mode, no dialog).
int DateiStapeldateiWaehlen(Dateidialog& dialog, const std::string& vorschlag, std::string& name,
                            const std::string& modus);
// Several files at once: names := the chosen files as full paths (names
// with blanks stay whole), anzahl := their number. 0 or -1. The folder is
// not remembered.
int DateiMehrereAuswaehlen(Dateidialog& dialog, const std::string& titel, const std::string& filter,
                           std::vector<std::string>& namen, long& anzahl);
// The blank-separated tokens of a text (blank, tab and NUL separate).
void DateiNamenZerlegen(const std::string& text, std::vector<std::string>& namen, long& anzahl);

// ---------------------------------------------------------------------------
// File helpers
// ---------------------------------------------------------------------------

// 1 the file exists and can be read; 0 it does not exist but can be created
// (tested by creating and deleting it); -1 empty name, a folder, or not
// readable/creatable; -2 a name ending in "/" (or "\").
int DateiExistiert(const std::string& name);

// Whether two file names name the same file: equal after conversion to
// capitals (BibGross), also once ".", ".." and links are resolved (the
// folder made absolute), or, when both exist, the same file on disk (also a hard link). An empty
// name names no file: false.
bool DateiGleicheDatei(const std::string& a, const std::string& b);

// Deletes a file. 0 deleted (or it did not exist); -1 for an empty name or
// when deleting failed ("Kann Datei nicht löschen:" and the name are shown).
// Callers stop on -1.
int DateiLoeschen(const std::string& name);
