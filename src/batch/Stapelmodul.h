#pragma once
// QxStapelmodul: the batch file ("Stapeldatei", .sta) - its format, the
// recording of finished computations and the record readers of a batch run.
//
// The file
//   Line-oriented text, Windows-1252, CR LF; a file an editor saved as
//   UTF-8 is read as such, and recording appends to it in UTF-8 (the file
//   keeps the encoding it is read in). Every line is a record: a
//   keyword (token 1, compared upper-cased when read, written in capitals)
//   followed by fields. Tokens are separated by blanks, tabs and Chr(0).
//   A module is what one finished computation appends:
//     "M  " title                       (RechenTitel, e.g. "VR 24.40 Linienelemente")
//     "C  Quorvane             dd.mm.yyyy   hh:mm"
//     "C  Datei: " coordinate file      (KorDateiname)
//     "RISS       " Rissbezeichnung     only while OptRissabfrage is on
//     "BERNR      " Berechnungsnummer   only while OptRissabfrage is on
//     records of the module kind
//     end block: "E  (Ende)" (long form) or "E Ende" (short form), then
//     "EM  (Ende Modul  " title ")" and "C " with 24 underscores.
//
// Field notation of the writers (the readers take tokens):
//   Pnr8     point number right-aligned in 8 characters (BibFormatPunktnummer)
//   Z(w,d)   number in w + 1 + d characters, "." decimal point (BibFormatZahl);
//            a value that does not fit is written as "*" characters
//   I8       BibFormatDezimal(value, 8)
//   Tv       a text unchanged, a number in print form (" 5 ", "-5 ")
//   T        a text unchanged, a number as plain text
// Every field that would touch the previous token gets one separating blank,
// so a value that fills its whole field never fuses with the token before.
// CR and LF inside a written text become blanks (a text cannot add lines).
//
// Reading a record
//   Every record is held to its layout as its writer writes it: its fields
//   are the ones the writer writes, no fewer (a copy broken off, a line
//   broken in two) and no more (a second record, an end line or a comment
//   run into it when a line end was lost; a stray character between two
//   fields); a number field is a number as a whole (BibZahlAusText: "12,5"
//   is 12.5, "3#5.0000", "1.2.3" and a field of "*" - a value that did not
//   fit when written - are none); a word of the record's own (the fit's
//   HELMERT or KONGRUENT, a PARAM switch, the heights word) is one of its
//   words. A record that is not is refused with the batch error message
//   naming the file and the line, and nothing of its module is stored: a
//   value is never read as another or as 0. Only a text that may be empty,
//   a field written only in some cases and the closing PN of an area (no
//   side) may be missing; a free text (a title, RISS, BERNR, a Zug-Nr., a
//   file name) is taken as it stands.
//   A record holding such a field, in a line laid out in the writer's
//   columns (two or more blanks before one of its fields, as every writer
//   pads them), is held to how the writer writes it, so that a field split
//   by a blank, tab or Chr(0), or a foreign character alone in the blanks
//   between two fields, does not move the pieces one field on into it:
//   every number field with the same decimals, such a field two or more
//   blanks after the field before it, and no such field in a line ending
//   with the blanks of an empty one (StapelmodulIntern.h, FelderPruefen). A
//   line typed with single blanks is read by its tokens.
//   A module that lacks a record its window always writes (PAN and PEN of
//   the element and free-stationing modules, every record of the
//   intersections, the traverse's and the resection's records, NEUESSYSTEM,
//   an NR3D line after each 3D header, NND of the distance check) is
//   refused the same way. A module with a detail record fewer (an NR, AO,
//   PWS, PSN or NEUPWS line taken out whole) is a recording with one
//   measurement fewer: it replays as such; a traverse without a NEUPWS line
//   is the check traverse between two known points the window records.
//
// Units: metres for coordinates, distances and radii; directions in gon
// (clockwise from north) unless a record says degrees.
//
// State: StapelZustand (below); recording appends to Stapeldateiname, the
// run reads StapelZeilen from StapelPosition.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/Wert.h"

struct Dateidialog;

// ---------------------------------------------------------------------------
// State
// ---------------------------------------------------------------------------

// At most this many lines are loaded for a run (indexes 0 to 10000).
inline constexpr long kStapelMaxZeilen = 10001;

struct StapelZustand {
  // Recording: the file modules are appended to; empty = no recording.
  // Set only by StapeldateiFestlegen (and for the length of one conversion
  // by the M5 converter, which restores it).
  std::string Stapeldateiname;
  // The default name: the job's coordinate file with ".sta"; empty until a
  // coordinate file is read (set by the shell).
  std::string StapeldateinameVorgabe;

  // Run: the loaded lines (UTF-8, without line ends) and the file they came
  // from (named in every read-error message).
  std::vector<std::string> StapelZeilen;
  std::string Stapellaufdatei;
  // Index of the next line to read; every reader advances it by 1 per line.
  long StapelPosition = 0;
  // True while a batch run is in progress. It is the one switch that stops
  // every writer: nothing is recorded while a run replays a file.
  bool StapelModus = false;
  // False after the dispatcher handed out a module, True once the window
  // took it over.
  bool StapelModulAktiv = false;
  // Lines read since the dispatcher was last entered.
  long StapelZeilenzaehler = 0;
  // Set while a converter writes a batch file of its own choice
  // (StapelZielUmleitung): the writers then append to Stapeldateiname even
  // while a run is active.
  bool StapelUmleitung = false;
  // The points the loaded file names as computed without a module of their
  // own ("C  Nicht im Stapel: " lines, StapelSchreibenNichtWiederholt), each
  // as "<title>: <numbers>": the run does not compute them again and names
  // them when it ends.
  std::vector<std::string> StapelNichtWiederholt;
  // The loaded file is a copy broken off: its last line has no line end and
  // no end line (StapelEndzeile) follows its last "M" line. Whoever takes
  // that last line inside a module, or runs out of lines there, refuses the
  // module with the batch error message.
  bool StapelAbgebrochen = false;
};

StapelZustand& Stapel();
// Back to the start-up state (no recording file, no lines, no run).
void StapelZustandZuruecksetzen();

// Number of loaded lines (StapelZeilenzahl).
long StapelZeilenzahl();

// Loads a batch file for a run: StapelZeilen := its lines, Stapellaufdatei
// := the name, StapelPosition := 0, StapelZeilenzaehler := 0,
// StapelAbgebrochen as the file is, StapelNichtWiederholt the points its
// comments name as computed without a module. CR LF, LF and a lone CR all end a line.
// Result 0; -1 with a message when the file cannot be read or holds more
// than kStapelMaxZeilen lines (the batch error message naming the file and
// the first line beyond the limit; the state is then unchanged). StapelModus
// is left to the run.
int StapelDateiLaden(const std::string& Dateiname);

// ---------------------------------------------------------------------------
// Recording (writers)
// ---------------------------------------------------------------------------

// Fixes the recording file before a computation window opens.
//   Stapeldateiname already set: 0 at once, nothing asked.
//   No default name (no job read): the chooser "Stapeldatei zum Anhängen
//     auswählen" opens at once.
//   Default file missing but creatable: taken, 0.
//   Default file exists: "Datei schon vorhanden:" -
//     "Anhängen" takes it (0); "Überschreiben" takes it and deletes it (0);
//     "- Abbruch -" (or any other answer) opens the chooser.
//   Default name not creatable: the chooser opens.
//   Chooser: the chosen file is taken and appended to; it is replaced only
//     when the user answers "Überschreiben" to the chooser's own question.
//     Cancelled: -1, nothing set.
// Callers show the computation window only for a result >= 0.
int StapeldateiFestlegen(Dateidialog& Formular);

// Whether a writer would append now: a recording file is set and no batch
// run is active (or a converter's own target is set, StapelZielUmleitung).
bool StapelAufzeichnungAktiv();

// For its lifetime the writers append to `ziel` (Stapeldateiname := ziel),
// also while a batch run is active; on every way out of the scope the
// recording file and the run state are restored as they were. The M5
// converter writes its Meßlinie module through it; nothing else records
// meanwhile (one thread).
class StapelZielUmleitung {
 public:
  explicit StapelZielUmleitung(const std::string& ziel);
  ~StapelZielUmleitung();
  StapelZielUmleitung(const StapelZielUmleitung&) = delete;
  StapelZielUmleitung& operator=(const StapelZielUmleitung&) = delete;

 private:
  std::string alterName_;
  bool alteUmleitung_;
};

// Every writer returns true when its lines were appended or when there was
// nothing to record (no recording file, batch run active); false when the
// file could not be written, after a message naming the file. A writer
// appends all of its lines in one write.

// Module header: "M", date line, "C  Datei: ", RISS and BERNR (Tv) lines.
bool StapelKopfSchreiben(const std::string& Titel, const std::string& Datei);
// Header, then "PAN " Pnr8 "  " Z(7,4) and "PEN " Pnr8 "  " Z(7,4).
bool StapelSchreibenPanPen(const std::string& Titel, const std::string& Datei, const Wert& PanPnr,
                           const Wert& PenPnr, const Wert& PanWert, const Wert& PenWert);
// "NR  " Pnr8.
bool StapelSchreibenNr(const Wert& Pnr);
// "NND  " Pnr8 "  " Pnr8 "  " Z(7,4); Strecke in metres.
bool StapelSchreibenNnd(const Wert& Pnr1, const Wert& Pnr2, const Wert& Strecke);
// "AO  " Pnr8 Z(10,4) Z(10,4) Z(10,4) "  " Tv.
bool StapelSchreibenAo(const Wert& Pnr, const Wert& Wert1, const Wert& Wert2, const Wert& Wert3,
                       const Wert& Text);
// "PWS " Pnr8, then Z(10,4) of BerechGradNachGonGegen(Richtung) (Richtung in
// degrees counter-clockwise; an empty Richtung counts as 0), Wert2, Wert3,
// Wert4, 0, then "  " Tv.
bool StapelSchreibenPws(const Wert& Pnr, const Wert& Richtung, const Wert& Wert2, const Wert& Wert3,
                        const Wert& Wert4, const Wert& Text);
// One NR3D line by Art (0 Raumstrecke, 1 Mitte, 2 Schwerpunkt, 3 Lotabstand,
// 4 Kanalmessstab, 5 Winkel); another Art appends no line. Kind 4 writes
// P3 last and only when it is given: a number above 0, or a text other than
// empty and "0" (point numbers may hold letters).
bool StapelSchreibenNr3D(int Art, const Wert& P1, const Wert& P2, const Wert& P3, const Wert& P4,
                         const Wert& Wert);
// PSN of a polar point of the free stationing (after PEN):
// "PSN " Pnr8 " " Z(9,4) " " Z(9,4) Z(9,4) " " Z(9,4) " " Tv(Wert5), the
// step to the next 14-column print zone, Tv(Text). The first argument is
// not used.
bool StapelSchreibenPsn(const Wert& Unbenutzt, const Wert& Pnr, const Wert& Wert1,
                        const Wert& Wert2, const Wert& Wert3, const Wert& Wert4, const Wert& Wert5,
                        const Wert& Text);
// Free stationing, first part: header with "C  VR 19.50  Freie
// Stationierung" (no RISS/BERNR), the fit comment, PAN with HELMERT (Art 2)
// or KONGRUENT (Art 3), PSN for indexes 0 .. Anzahl-1, PEN. No end block.
bool StapelSchreibenFreieStationierung(const std::string& Titel, const std::string& Datei, int Art,
                                       const std::vector<Wert>& Pnr, const std::vector<Wert>& Wert1,
                                       const std::vector<Wert>& Wert2,
                                       const std::vector<Wert>& Wert3,
                                       const std::vector<Wert>& Wert4, long Anzahl,
                                       const Wert& StandPnr, const Wert& StandWert1,
                                       const Wert& StandWert2, const Wert& StandText);
// Whole modules with the short end block. Schnittart is the Schnittartcode
// 10*a + b (a, b: 1 the line itself, 2 parallel at a distance, 3 parallel
// through a point, 4 perpendicular through a point).
bool StapelSchreibenGeradenschnitt(const std::string& Titel, const std::string& Datei,
                                   const Wert& G1Pan, const Wert& G1Pen, const Wert& G1Dist,
                                   const Wert& G1Plpn, const Wert& G1PwinPnr,
                                   const Wert& G1PwinWert, const Wert& G2Pan, const Wert& G2Pen,
                                   const Wert& G2Dist, const Wert& G2Plpn, const Wert& G2PwinPnr,
                                   const Wert& G2PwinWert, int Schnittart, const Wert& NeuPnr,
                                   const Wert& NeuBehandlung);
// A new point whose number is empty after trimming is written as the fixed
// line "NEUPUNKT          0  -   -". The radius of K0PNR (K1PNR and K2PNR of
// the Bogenschnitt) is Z(7,4) when it reads back from it unchanged, else the
// radius with as many decimals as it takes to read back as the same double
// (the radius the window computed with, e.g. an arc point's distance).
bool StapelSchreibenKreisGerade(const std::string& Titel, const std::string& Datei,
                                const Wert& KreisPnr, const Wert& Radius, const Wert& G0Pan,
                                const Wert& G0Pen, const Wert& G0Dist, const Wert& G0Plpn,
                                const Wert& G0PwinPnr, const Wert& G0PwinWert, int Schnittart,
                                const Wert& Neu1Pnr, const Wert& Neu1Behandlung,
                                const Wert& Neu2Pnr, const Wert& Neu2Behandlung);
bool StapelSchreibenBogenschnitt(const std::string& Titel, const std::string& Datei,
                                 const Wert& K1Pnr, const Wert& Radius1, const Wert& K2Pnr,
                                 const Wert& Radius2, const Wert& Neu1Pnr,
                                 const Wert& Neu1Behandlung, const Wert& Neu2Pnr,
                                 const Wert& Neu2Behandlung);
bool StapelSchreibenKreismittelpunkt(const std::string& Titel, const std::string& Datei,
                                     const Wert& P1, const Wert& P2, const Wert& P3,
                                     const Wert& MittelPnr, const Wert& MittelBehandlung);
// RISS/BERNR of the following four writers are joined as plain text (T).
// Vorwärtsschnitt: STANDP1WS ends with a word saying whether the new point's
// height was computed (MitHoehen): "  MITHOEHEN" or "  OHNEHOEHEN" after the
// zenith angle ("STANDP1WS " Pnr8 Z(10,4) Z(10,4) "  " word), so the replay
// computes as the window did whatever the option "mit Höhen" says then. A
// reader that takes the tokens it knows passes over the word.
bool StapelSchreibenVorwaertsschnitt(const std::string& Titel, const std::string& Datei,
                                     const Wert& FernP1, const Wert& FernP1Wert,
                                     const Wert& StandP1, const Wert& StandP1Wert1,
                                     const Wert& StandP1Wert2, const Wert& FernP2,
                                     const Wert& FernP2Wert, const Wert& StandP2,
                                     const Wert& StandP2Wert1, const Wert& StandP2Wert2,
                                     const Wert& NeuPnr, const Wert& NeuText, bool MitHoehen);
// Cassini true writes "PARAM CASSINI", false "PARAM COLLINS".
bool StapelSchreibenRueckwaertsschnitt(const std::string& Titel, const std::string& Datei,
                                       bool Cassini, const Wert& P1, const Wert& W1, const Wert& P2,
                                       const Wert& W2, const Wert& P3, const Wert& W3,
                                       const Wert& NeuPnr, const Wert& NeuText);
// NEUPWS for indexes 0 .. Anzahl-1. TP writes "PARAM TP", else "PARAM NP";
// ANSCHLZP only with MitAnschlussri or FreierZug, ABSCHLZP only with
// MitAbschlussri.
bool StapelSchreibenPolygonzug(const std::string& Titel, const std::string& Datei,
                               const Wert& ZugNr, const Wert& AnschlZielPnr, const Wert& AnschlPnr,
                               const Wert& AnschlWert1, const Wert& AnschlWert2,
                               const std::vector<Wert>& Pnr, const std::vector<Wert>& Wert1,
                               const std::vector<Wert>& Wert2, const std::vector<Wert>& Text,
                               long Anzahl, const Wert& AbschlPnr, const Wert& AbschlWert,
                               const Wert& AbschlZielPnr, bool TP, bool MitAnschlussri,
                               bool MitAbschlussri, bool FreierZug, bool Verteilung);
// PASSP (Passpunkt 1) or KEINPASSP for indexes 0 .. Anzahl-1; "PARAM FIX"
// with the fixed point: a number given as text whenever it is not empty
// after trimming ("FP1", "0"), a number given as a number when it is > 0
// (the affine transformation hands 0); "PARAM M=1" with MGleich1, "PARAM
// ANPASSUNG" when Modus upper-cased is "M".
bool StapelSchreibenHelmert(const std::string& Titel, const std::string& Datei,
                            const std::string& NeuesSystemDatei, const std::vector<int>& Passpunkt,
                            const std::vector<Wert>& Pnr, long Anzahl, bool MGleich1,
                            const Wert& Fixpunkt, const std::string& Modus);
// Area module (no RISS/BERNR): NAME, the name line, BEMERKUNG, an empty
// line, one boundary record per point by Art (-2 PNRIG, -1 PNRI, 0 PN,
// 1 PNRA, 2 PNRAG; another Art writes nothing), the closing PN of Pnr(0).
bool StapelSchreibenFlaeche(const std::string& Titel, const std::string& Datei,
                            const std::vector<Wert>& Pnr, const std::vector<Wert>& Radius,
                            const std::vector<int>& Art, const std::vector<Wert>& Seite,
                            long Anzahl, const Wert& Name);
// Long end block "E  (Ende)", "EM  (Ende Modul  " Titel ")", underscores.
bool StapelModulEnde(const std::string& Titel);
// A computation that records no module of its own (the best-fit line and
// circle, the averaging and renumbering windows) and stored points: the
// comment line
//   "C  Nicht im Stapel: " Titel ": " the numbers, separated by blanks
// (nothing for no number). Readers pass over it as over every comment; a
// batch run does not compute these points again and names them when it
// ends (StapelNichtWiederholt).
bool StapelSchreibenNichtWiederholt(const std::string& Titel, const std::vector<std::string>& Pnr);
// The comment's words after "C  ".
inline constexpr std::string_view kStapelNichtWiederholt = "Nicht im Stapel:";

// ---------------------------------------------------------------------------
// Readers
// ---------------------------------------------------------------------------
// Every reader takes lines at StapelPosition (advancing it and
// StapelZeilenzaehler by 1 per line), skips "C" lines, and hands values back
// through its output arguments; it writes only the outputs of the records
// it meets. Results:
inline constexpr int kStapelGefunden = 0;      // the record was found and converted
inline constexpr int kStapelKeineZeilen = -1;  // no more lines / not the expected record /
                                               // a read error (reported)
inline constexpr int kStapelModulende = -2;    // "E" or "EM" taken, or the next "M" line
inline constexpr int kStapelFlaecheEnde = -3;  // area readers: no more lines
// An "M" line always ends the module: it is left unread (StapelPosition
// stays on it) so the run finds the next module, and the reader returns -2.
// Readers marked R take RISS and BERNR lines on the way (Rissbezeichnung,
// Berechnungsnummer, OptRissabfrage on).
// Every reader refuses a line that is none of the records it asks for, with
// the batch error message naming the file and the line (-1): a line broken
// in two inside its keyword or its last number, a record out of its place.
// Passed over besides "C" lines: by the scanning readers blank lines and
// RISS and BERNR lines; by the strict readers RISS and BERNR lines; by the
// free stationing and area readers nothing. The composite readers read on
// to the module's end, where only comments and blank lines may stand.
// In a copy broken off (StapelAbgebrochen) a reader refuses the module the
// same way when it takes the file's last line (the line without its end,
// whose last field may be cut short) or runs out of lines: the module lacks
// its end.

// Scanning, R: PAN (stored, reading goes on), PEN -> 0.
int StapelLesenPnrMitWerte(std::string& PanPnr, std::string& PenPnr, double& PanWert,
                           double& PenWert);
// Scanning: NR.
int StapelLesenNr(std::string& Pnr);
// Scanning, R: NND; Strecke in metres.
int StapelLesenNnd(std::string& Pnr1, std::string& Pnr2, double& Strecke);
// Scanning: AO.
int StapelLesenAo(std::string& Pnr, double& Wert1, double& Wert2, double& Wert3, std::string& Text);
// Scanning: PWS (also SW, WS). Wert1 and Wert2 come back in degrees
// counter-clockwise (BerechGonNachGradGegen of the fields), the rest as written;
// a Vk written as 400 comes back as 360, not as the 0 of "no Vk".
int StapelLesenPolar(std::string& Pnr, double& Wert1, double& Wert2, double& Wert3, double& Wert4,
                     double& Wert5, std::string& Text);
// Scanning: NEUPUNKT. OhnePunkt (when given): whether the line is the circle
// writers' line for a solution without point ("0 - -", which reads as Pnr "0",
// Behandlung "-"), not a point stored under "0".
int StapelNeupunkteLesen(std::string& Pnr, std::string& Behandlung, bool* OhnePunkt = nullptr);
// Scanning, R: K0P1N, K0P2N, K0P3N for Index 1, 2, 3; K0PMN (with
// Behandlung) for any other Index.
int StapelLesenKreispunkt(int Index, std::string& Pnr, std::string& Behandlung);
// Strict, R: G1PAN, G1PEN, G2PAN, G2PEN by Linie (1, other = 2) and Punkt
// (1 start, other = end).
int StapelLesenGeradenpunkt(int Linie, int Punkt, std::string& Pnr);
// Scanning: G1ORIG/G1DIST/G1PLPN/G1PWIN (Linie 1: Schnittart := 10..40) or
// the G2 records (other Linie: Schnittart += 1..4). Dist plain conversion.
int StapelLesenGeradenparameter(int Linie, double& Dist, std::string& Plpn, std::string& PwinPnr,
                                int& Schnittart);
// Strict, R: K0PNR (Pnr, Radius plain) for 0, G0PAN for 1, G0PEN otherwise.
int StapelLesenKreisGeradenpunkt(int Index, std::string& Pnr, double& Radius);
// Scanning: G0ORIG/G0DIST/G0PLPN/G0PWIN; Schnittart := 0 + 1..4.
int StapelLesenKreisGeradenparameter(double& Dist, std::string& Plpn, std::string& PwinPnr,
                                     int& Schnittart);
// Strict, R: K1PNR for Index 1, K2PNR otherwise; Radius plain conversion.
int StapelLesenBogenpunkt(int Index, std::string& Pnr, double& Radius);
// NR3D (the 3D batch computation): Tokens := the line's tokens, keyword
// first, then its fields, held to `Aufbau` (the layout of the kind's line,
// in the letters of the record layouts: "PP" two point numbers, "PPZPp"
// the rod's). RISS and BERNR lines are passed over without being taken.
int StapelLesenNr3D(std::string_view Aufbau, std::vector<std::string>& Tokens);

// Whole-module readers: normal result -2 (the module's end).
// Polygonzug: ZugNr is the rest of the ZUGNR line (a Zug-Nr. may hold blanks).
int StapelLesenPolygonzug(std::string& ZugNr, std::string& AnschlZielPnr, std::string& AnschlPnr,
                          double& AnschlWert1, double& AnschlWert2, std::vector<std::string>& Pnr,
                          std::vector<double>& Wert1, std::vector<double>& Wert2,
                          std::vector<std::string>& Text, long& Anzahl, std::string& AbschlPnr,
                          double& AbschlWert, std::string& AbschlZielPnr, bool& TP,
                          bool& Anschlussri, bool& Abschlussri, bool& FreierZug, bool& Verteil);
// Vorwärtsschnitt: MitHoehen (when given) gets the word after the zenith
// angle of STANDP1WS: true for MITHOEHEN, false for OHNEHOEHEN, no value
// when the line has none (a module recorded before the word was written:
// the option "mit Höhen" decides, as it did then). Another word is refused
// (-1, the batch error message).
int StapelLesenVorwaertsschnitt(std::string& FernP1, double& FernP1Wert, std::string& StandP1,
                                double& StandP1Wert1, double& StandP1Wert2, std::string& FernP2,
                                double& FernP2Wert, std::string& StandP2, double& StandP2Wert1,
                                double& StandP2Wert2, std::string& NeuPnr, std::string& NeuText,
                                std::optional<bool>* MitHoehen = nullptr);
int StapelLesenRueckwaertsschnitt(bool& Cassini, std::string& P1, double& W1, std::string& P2,
                                  double& W2, std::string& P3, double& W3, std::string& NeuPnr,
                                  std::string& NeuText);
// NeuesSystem comes back as the path of the control-point file: a relative
// name is taken relative to the folder of the batch file being run; it must
// be an existing regular file, else the module is refused (-1, message).
// The caller opens it for reading only. Helmert: false only while DialogWert
// is "Stapel A" (affine transformation).
int StapelLesenHelmert(std::string& NeuesSystem, std::vector<int>& Passpunkt,
                       std::vector<std::string>& Pnr, long& Anzahl, bool& MGleich1,
                       std::string& Fixpunkt, bool& Anpassung, bool& Helmert);
// Art 2 Helmert fit, 3 congruent. Accepts only C, E, EM, PAN, PSN, PEN.
// The polar rows' fifth value is the symbol; PolarSymbol (when given) gets
// its text as written (a symbol such as "03" or "Baum" is not a number). A
// row written with an empty symbol reads as such: its text (the line mark)
// stands after the print-zone step, where no symbol starts.
int StapelLesenFreieStationierung(int& Art, std::vector<std::string>& Pnr,
                                  std::vector<double>& Wert1, std::vector<double>& Wert2,
                                  std::vector<double>& Wert3, std::vector<double>& Wert4,
                                  long& Anzahl, std::string& StandPnr, double& StandWert1,
                                  double& StandWert2, std::string& StandText,
                                  std::vector<std::string>& PolarPnr,
                                  std::vector<double>& PolarWert1, std::vector<double>& PolarWert2,
                                  std::vector<double>& PolarWert3, std::vector<double>& PolarWert4,
                                  std::vector<double>& PolarWert5,
                                  std::vector<std::string>& PolarText, long& PolarAnzahl,
                                  std::vector<std::string>* PolarSymbol = nullptr);

// Composite readers: 0 when every step gave 0, else -1. A failure after the
// first step is reported (file, line).
int StapelLesenKreismittelpunkt(std::string& P1, std::string& P2, std::string& P3, std::string& PM,
                                std::string& PMBehandlung);
int StapelLesenBogenschnitt(std::string& K1Pnr, double& Radius1, std::string& K2Pnr,
                            double& Radius2, std::string& Neu1Pnr, std::string& Neu1Behandlung,
                            std::string& Neu2Pnr, std::string& Neu2Behandlung,
                            bool* Neu1OhnePunkt = nullptr, bool* Neu2OhnePunkt = nullptr);
int StapelLesenKreisGerade(std::string& KreisPnr, double& Radius, std::string& G0Pan,
                           std::string& G0Pen, double& Dist, std::string& Plpn,
                           std::string& PwinPnr, int& Schnittart, std::string& Neu1Pnr,
                           std::string& Neu1Behandlung, std::string& Neu2Pnr,
                           std::string& Neu2Behandlung, bool* Neu1OhnePunkt = nullptr,
                           bool* Neu2OhnePunkt = nullptr);
int StapelLesenGeradenschnitt(std::string& G1Pan, std::string& G1Pen, double& G1Dist,
                              std::string& G1Plpn, std::string& G1PwinPnr, std::string& G2Pan,
                              std::string& G2Pen, double& G2Dist, std::string& G2Plpn,
                              std::string& G2PwinPnr, int& Schnittart, std::string& NeuPnr,
                              std::string& NeuBehandlung);

// Area module: the name, then the boundary (Art -2..2, Radius and Seite in
// metres). A boundary whose last point is not the first is closed by
// appending the first. Result 0; -1 (reported) when the name is missing,
// no boundary record follows, a foreign record or unreadable value stands
// in the boundary, or the lines end before the module's end; Anzahl is then 0.
int StapelFlaecheLesen(std::string& Name, std::vector<std::string>& Pnr,
                       std::vector<double>& Radius, std::vector<int>& Art,
                       std::vector<double>& Seite, long& Anzahl);
// NAME and the whole next line (two more lines skipped unexamined, not
// counted). -3 no more lines, -2 end line, -1 another keyword.
int StapelLesenFlaechenname(std::string& Name);
// One boundary record: PN, PNRA, PNRI, PNRAG, PNRIG. -3, -2, -1 as above.
int StapelLesenFlaechenpunkte(std::string& Pnr, double& Radius, int& Art, double& Seite);

// Whether a line ends its module: "EM" with anything after it, or "E" alone
// or followed by "(Ende)" or "Ende" (the two end blocks the writers write;
// keyword and words compared upper-cased). An "E" followed by anything else
// is no end line but a line broken in two (the "e" at the head of the second
// half of a comment, say): the readers refuse it as none of their records.
bool StapelEndzeile(const std::string& zeile);

// The tokens of a batch line, keyword first as written (blanks, tabs and
// Chr(0) separate them; a CR ends one), for a reader outside this module
// (the 3D batch computation).
std::vector<std::string> StapelZeileZerlegen(const std::string& zeile);
// A number token read as a whole; false (value 0) for a token that is no
// number as a whole (a "*" field included).
bool StapelZahlLesen(const std::string& token, double& wert);

// The batch error message: "Fehler aufgetreten im Stapel", the file being
// run, "Zeile: " and the line number in that file (the line last taken),
// and, when given, the reason.
void StapelFehlerMelden(const std::string& Grund = "");
// The batch error message for a module that lacks a record its window
// always writes (`schluessel`: its keyword), counted as a reported read
// error. Result -1.
int StapelModulOhneSatz(std::string_view schluessel);
// How many read errors the readers have reported so far (a count that only
// grows). A window compares it before and after a reader that failed: the
// same count means the reader said nothing and the window reports.
long StapelFehlerGemeldet();
