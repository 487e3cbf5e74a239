#pragma once
// QxDruckmodul: the Protokoll writer.
//
// The Protokoll (".dru") is the job's running log beside the coordinate file. Every
// finished computation appends a record: a boxed header (DruckKopf), the column heading
// of its computation kind (chosen from RechenTitel) and its result lines. The file is
// never rewritten: each writer opens it for appending, writes its lines and closes it
// again within the call, so the file on disk is complete after every call and other
// programs may read it at any time.
//
// Two targets: the Protokoll file (ProtokollDateiname) and the Einzelprotokoll
// "QuorvaneProt.tmp" in the program folder, a second copy of the current computation
// window's records for printing. A window writes each record twice: once to the
// Protokoll (mirrored into the log window), then between DruckZielWechseln(true) and
// DruckZielWechseln(false) the same calls again to the Einzelprotokoll.
//
// Paging: the writer counts lines per page (DruckZeilenzaehler). A page break follows
// the writer call that brings the counter above 50, never inside a block marked by
// DruckOhneUmbruch: a form feed (character 12, no line end, so it stands at the start
// of the next line), the page number + 1 and the whole header again. After a break the
// counter is 1 (the repeated header is not counted), so a continuation page takes 50
// counted lines, while the first page after the program starts counts from 0 and with
// its 7-line header takes 44 further counted lines.
//
// Files are Windows-1252 with CR LF on disk; all texts here are UTF-8 and widths count
// characters. Numbers are written with "." as decimal point whatever the locale. Values
// are general values (Wert: converts implicitly from double, int and text); an empty
// value gives a blank field. Coordinates and distances in metres, angles in gon.
//
// How a result writer is built on this engine (the frame every writer follows):
//
//   DruckStatus DruckBeispielPA(const Wert& rechts, const Wert& hoch, const Wert& linie,
//                               const Wert& pnr, int d) {
//     ProtokollZustand& p = Protokoll();
//     if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;  // nothing, no count
//     p.DruckOhneUmbruch = true;            // only a writer that opens a block
//     DruckDatei f(p.ProtokollDateiname);   // open for appending
//     DruckFormatPunkt(f, rechts, hoch, linie, pnr, d, 0);  // line stays open
//     DruckZeile(f, "      PA", 1);         // the remark ends the line
//     DruckZeilenPruefen(f, 1);             // count it (may break the page)
//     return f.Schliessen();                // close; Schreibfehler when not on disk
//     // a writer that closes a block sets p.DruckOhneUmbruch = false after the close
//   }
//
// A write failure (disk full, folder gone) is told through Meldung() with
// "Fehler aufgetreten beim Schreiben in" CR file name, by every writer call whose lines
// do not reach the disk (once per call). The writer then answers
// DruckStatus::Schreibfehler and never claims a record it did not write; the caller
// keeps its computed result.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "store/Wert.h"

// ---------------------------------------------------------------------------------------
// State
// ---------------------------------------------------------------------------------------

// Program-wide Protokoll state and the module state of QxDruckmodul. The computation
// title, Berechnungsnummer, Rissbezeichnung, Nachkommastellen and Warnstufe are the
// program-wide values of the store (Opt(), store/Zustand.h); the options
// OptProtokollfenster (mirror into the log window), OptRissabfrage (print Berechnungsnummer
// and Rissbezeichnung) and OptMitHoehe (height column of polar lines) are the INI settings
// (Einstellungen(), store/Optionsmodul.h). The rest lives here.
struct ProtokollZustand {
  // Path of the current target file. Empty: no Protokoll, every writer writes nothing.
  // While the Einzelprotokoll is the target it holds the Einzelprotokoll's path.
  std::string ProtokollDateiname;
  // Lines counted on the current page of the current target (0 at start-up, 1 after
  // every form feed).
  int DruckZeilenzaehler = 0;
  // Page number of the current target, printed in the header (1 at start-up and
  // whenever a coordinate file is read).
  long DruckSeitennummer = 1;
  // While true no page break happens (set by the header and by writers opening a block).
  bool DruckOhneUmbruch = false;
  // True: the Protokoll file is the target (lines may be mirrored); false: Einzelprotokoll.
  bool DruckZielProtokoll = true;
  // Set by every DruckZeile; the shell appends a form feed on closing a coordinate set
  // when it is true, and clears it when another Protokoll file is chosen.
  bool ProtokollGeschrieben = false;
  // Coordinate file name shown in the header's file line.
  std::string ProtokollKorDatei;
  // Extra text for the Soll/Ist heading ("Datei (Soll): " + this).
  std::string DruckZusatztitel;
  // Heading mode of "VR 19.70" and of the free-stationing result: true when the block
  // comes from the free-stationing window.
  bool DruckFStatModus = false;
  // Path of the Einzelprotokoll: the program folder + "/QuorvaneProt.tmp".
  std::string EinzelprotokollName;
  // The Einzelprotokoll's counter and page while the Protokoll file is the target.
  int EinzelprotokollZeilen = 1;
  long EinzelprotokollSeite = 1;
  // Characters the log window's display text keeps (2000 once the main window is
  // activated, 0 before).
  long ProtokollfensterLimit = 0;

  // Module state: 1 when the last mirrored piece did not end its line.
  int DruckZeileOffen = 0;
  // The Protokoll file's name, counter and page, kept while the Einzelprotokoll is the
  // target.
  std::string DruckGesichertDateiname;
  int DruckGesichertZeilen = 0;
  long DruckGesichertSeite = 0;
  // Frame characters of the header box (set by DruckRahmenzeichenSetzen).
  std::string DruckRahmenObenLinks = "-";
  std::string DruckRahmenWaagrecht = "-";
  std::string DruckRahmenObenRechts = "-";
  std::string DruckRahmenUntenLinks = "-";
  std::string DruckRahmenUntenRechts = "-";
  std::string DruckRahmenzeichen = "|";
};

// The one Protokoll state of the program.
ProtokollZustand& Protokoll();

// Start values (as the shell's start-up sets them): no Protokoll, page 1, counter 0,
// Protokoll file as target, EinzelprotokollName in the program folder, the built-in log
// window keeper emptied and installed. The INI options are reset with
// EinstellungenZuruecksetzen().
void ProtokollZuruecksetzen();

// ---------------------------------------------------------------------------------------
// Files and lines
// ---------------------------------------------------------------------------------------

// Result of a writer.
enum class DruckStatus {
  Geschrieben = 0,     // every line of the call is on disk
  KeinZiel = 1,        // no Protokoll (empty file name): nothing written, nothing counted
  Schreibfehler = -1,  // the file could not be written (told through Meldung)
};

// A Protokoll file open for appending (the "file number" of a writer). Lines written
// through DruckZeile are collected and appended in one piece when the file is closed,
// so a record reaches the disk whole or, on failure, not at all; no file handle stays
// open between calls. Closing happens at the latest in the destructor.
class DruckDatei {
 public:
  DruckDatei() = default;
  // Opens `name` for appending (see Oeffnen).
  explicit DruckDatei(const std::string& name) { Oeffnen(name); }
  ~DruckDatei();
  DruckDatei(const DruckDatei&) = delete;
  DruckDatei& operator=(const DruckDatei&) = delete;

  // Opens `name` for appending; an open file is closed first.
  void Oeffnen(const std::string& name);
  // Adds raw text (UTF-8, line ends included) at the end of the file.
  void Schreiben(std::string_view text);
  // Appends what was written since opening and closes. Returns Geschrieben when this
  // and every earlier close of this object succeeded, Schreibfehler otherwise (the
  // object's first failed append is told through Meldung). Closing a closed file
  // changes nothing.
  DruckStatus Schliessen();
  // Marks the call as failed although this file's own lines may be on disk (a page
  // break whose header could not be written).
  void FehlerVermerken();

  bool Offen() const { return offen_; }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  std::string puffer_;
  bool offen_ = false;
  bool fehler_ = false;
  bool gemeldet_ = false;
};

// For its lifetime every piece a DruckDatei closes into the file `name` is collected in
// memory instead, and appended in one piece when the collection ends: for a run that
// writes a whole listing of many small records into a file of its own (the stake-out
// evaluation). Nothing else may write that file meanwhile. One collection at a time; a
// failed append is reported as any write failure and undone. Meanwhile the log window
// refreshes once, at the end (ProtokollfensterAufschieben). `erwartet`: the bytes the
// run expects to collect, kept free at once (in the log window's full text too) so the
// texts do not move as they grow.
class DruckSammlung {
 public:
  explicit DruckSammlung(std::string name, std::size_t erwartet = 0);
  ~DruckSammlung();
  DruckSammlung(const DruckSammlung&) = delete;
  DruckSammlung& operator=(const DruckSammlung&) = delete;
  // Appends what was collected; later pieces go to the file directly again.
  DruckStatus Abschliessen();
};

// Writes one Protokoll line or line piece: n > 0 with line end (CR LF), n <= 0 without.
// The file receives the text unchanged. When the Protokoll file is the target and
// OptProtokollfenster is on, the piece is mirrored into the log window (only while it
// is shown), with the 6-blank indentation of a line start dropped (when the text has
// at least 7 characters and the last mirrored piece ended its line). A display text of
// 32001 characters or more is first reset to a single CR. Sets ProtokollGeschrieben.
void DruckZeile(DruckDatei& f, std::string_view text, int n);

// Appends a piece to the log window's full and display text, cutting the display text
// to its last ProtokollfensterLimit characters first.
void ProtokollfensterAnhaengen(std::string_view text);

// Counts n lines on the current page. When DruckOhneUmbruch is false and the counter
// is then above 50: closes f, starts a new page (DruckNeueSeite: form feed and the
// whole header with its heading), sets the counter to 1 and opens the current target
// again under f, so the caller goes on writing on the new page.
void DruckZeilenPruefen(DruckDatei& f, int n);

// true: the Einzelprotokoll becomes the target (the Protokoll's name, counter and page
// are kept aside); false: the Protokoll file becomes the target again (the
// Einzelprotokoll's counter and page are kept for the next switch).
void DruckZielWechseln(bool einzelprotokoll);

// A computation window's load: deletes the Einzelprotokoll file (a missing file is no
// error) and sets its counter and page to 1.
void EinzelprotokollNeu();

// ---------------------------------------------------------------------------------------
// Record header, frame, pages
// ---------------------------------------------------------------------------------------

// The record header of RechenTitel on the current target, then its column heading:
//   (empty line)
//         ------------------------------------------------------------------------
//         |Quorvane                                           dd.mm.yyyy   hh:mm |
//         |                                      <coordinate file, right-aligned>|
//         |<title>          (<BerNr>)                                 Seite  1|
//         ------------------------------------------------------------------------
//         <Rissbezeichnung, or empty>
// Box lines are "|" + 70 characters + "|", indented by 6 blanks. The title is
// RechenTitel without "VR nn.nn " (when it starts with "VR" and is longer than 8
// characters); "(BerNr)" and the Rissbezeichnung only when OptRissabfrage is on. A file
// name of 70 characters or more is shown as "..." and its last 67 characters. A title
// that does not fit beside "(BerNr)" is shortened so the box stays complete. Counts 7
// lines plus the heading's, never breaks the page (DruckOhneUmbruch is true while it
// writes and false afterwards). Date and time come from Jetzt().
DruckStatus DruckKopf();

// A box without page number, line count or heading, appended to the file `name`
// (nothing for an empty name): empty line, top frame, product line, the title
// right-aligned, the file line (as in DruckKopf), bottom frame. A title of more than
// 70 characters is shortened to its first 70. Used by the stake-out and instrument logs.
DruckStatus DruckKopfSollIst(const std::string& name, const std::string& titel,
                             const std::string& dateitext);

// Sets the frame characters: corners and horizontal line "-", the side "|".
void DruckRahmenzeichenSetzen();
// Top and bottom line of the box: 6 blanks and 72 "-", with line end.
void DruckRahmenOben(DruckDatei& f);
void DruckRahmenUnten(DruckDatei& f);

// DruckSeitenvorschub, then DruckKopf.
DruckStatus DruckNeueSeite();
// Form feed (character 12, no line end) to the current target; counter 1, page + 1.
// Nothing for an empty ProtokollDateiname.
DruckStatus DruckSeitenvorschub();
// Form feed to the named file, no counters touched; nothing for an empty name.
DruckStatus DruckDateiSeitenvorschub(const std::string& name);
// One empty line to the current target, not counted.
DruckStatus DruckLeerzeile();

// ---------------------------------------------------------------------------------------
// Tolerance marks
// ---------------------------------------------------------------------------------------
// A Warnmarke is a fixed text beginning with three stars (the lesser exceedance, such as
// more than a third of the permitted deviation) or six stars (the greater one, such as
// more than the permitted deviation), appended to a result line or on a line of its own.
// Writers of line elements, measuring line, the distance marks of polar elements and
// polar points, the intersections, the circle centre and the forward intersection print
// their marks only when DruckMitWarnmarken(); the tolerance line, the Soll/Ist lines,
// resection, traverse, the area's side checks and the lateral marks of polar points mark
// whatever Warnstufe holds.

// True when Warnstufe is greater than 1 (the option "Alle").
bool DruckMitWarnmarken();

// The mark of a two-grade test (strictly greater): `sechs` when wert > grenzeGross,
// otherwise `drei` when wert > grenzeKlein, otherwise the empty text. The caller passes
// absolute values where the rule compares them.
std::string Warnmarke(double wert, double grenzeKlein, double grenzeGross, std::string_view drei,
                      std::string_view sechs);

// ---------------------------------------------------------------------------------------
// Line formatters
// ---------------------------------------------------------------------------------------
// Layout building blocks (widths in characters):
//   I      = 5 blanks (indentation)
//   Z(x,k) = BibFormatZahl(x, 7, k): 8 + k characters, "." in the 8th, "*" on overflow,
//            blanks for an empty value
//   W(x)   = BibFormatZahl(x, 7, 4): 12 characters (angles in gon)
//   pad    = 5 - p blanks; Z(x,p) + pad is one 13-character column, W(x) + " " as well
//   B(n)   = n blanks;  P(x) = BibFormatDezimal(x, 8): point number in 8 characters
// The standard line is I, four columns and P (65 characters); a remark begins at 66.
// d is the decimals of the call, N is Nachkommastellen read at the time of the call.
// When the decimals value tested is 6 or more a formatter writes instead of its numbers
//   E1 "      #Fehler: Zu viele Nachkommastellen#" (E2 with a blank more: DruckZeileFormat)
// Every formatter here writes without line end (the caller appends its remark with a
// line end and counts the line), except DruckPolarZeileFormat, which ends its line and
// counts 1 itself. Values are general values: numbers, or texts for point numbers.

// I Z(Rechts,d) pad Z(Hoch,d) pad Z(a,d) pad Z(b,d) pad P. Test d > 5.
void DruckFormatLinie(DruckDatei& f, const Wert& rechts, const Wert& hoch, const Wert& a,
                      const Wert& b, const Wert& pnr, int d);
// I Z(Rechts,N) pad Z(Hoch,N) pad B(26) P. Test N > 5 (E2). `d` is not read.
void DruckZeileFormat(DruckDatei& f, const Wert& rechts, const Wert& hoch, const Wert& pnr,
                      int d = 0);
// I B(52) P. No decimals test.
void DruckFormatNurPunktnummer(DruckDatei& f, const Wert& pnr);
// k = 1: I Z(Rechts,N) pad Z(Hoch,N) pad W(Richtung) " " Z(Entf,N) pad P;
// other k: I Z(Rechts,N) pad Z(Hoch,N) pad Z(Entf,N) pad W(Richtung) " " P. Test d > 5.
void DruckFormatRichtung(DruckDatei& f, const Wert& rechts, const Wert& hoch, const Wert& richtung,
                         const Wert& entf, const Wert& pnr, int d, int k);
// I Z(a,d) pad Z(b,N) pad Z(c,d) pad, then k != 0: "(gerechnet)  " P; k = 0:
// "(gemessen)   " B(8). Padding with d. Test d > 5.
void DruckFormatMesslinie(DruckDatei& f, const Wert& a, const Wert& b, const Wert& c,
                          const Wert& pnr, int d, int k);
// k != 0: I Z(Rechts,d) pad Z(Hoch,N) pad W(x) B(14) P;
// k = 0:  I Z(Rechts,d) pad Z(Hoch,N) pad Z(x,d) pad B(13) P. Padding with d. Test d > 5.
void DruckFormatPunkt(DruckDatei& f, const Wert& rechts, const Wert& hoch, const Wert& x,
                      const Wert& pnr, int d, int k);
// k != 0: I B(26) W(x) B(14) P; k = 0: I B(26) Z(x,d) pad B(13) P. Test d > 5.
void DruckFormatSpalte3Pnr(DruckDatei& f, const Wert& x, const Wert& pnr, int d, int k);
// k = 0:  I Z(Rechts,N) pad Z(Hoch,N) pad B(13) Z(x,N) pad P;
// k != 0: I Z(Rechts,N) pad Z(Hoch,N) pad B(13) W(x) " " P. Padding with N. Test d > 5.
void DruckFormatAbstand(DruckDatei& f, const Wert& rechts, const Wert& hoch, const Wert& x,
                        const Wert& pnr, int d, int k);
// I Z(Rechts,d) pad Z(Hoch,d) pad W(Richtung) " " "    NORD     " P. Test d > 5.
void DruckFormatNord(DruckDatei& f, const Wert& rechts, const Wert& hoch, const Wert& richtung,
                     const Wert& pnr, int d);
// "    " B(40) Z(x,d) pad B(9) (66 characters). Test d > 5.
void DruckFormatSpalte4(DruckDatei& f, const Wert& x, int d);
// I B(26) Z(x,d) pad B(22) (66 characters). Test d > 5.
void DruckFormatSpalte3(DruckDatei& f, const Wert& x, int d);
// k = 0: I B(26) Z(x,d) pad Z(y,N) pad B(9); k != 0: I B(26) Z(x,d) pad W(y) " " B(9).
// Padding with d. Test N > 5.
void DruckFormatSpalten34(DruckDatei& f, const Wert& x, const Wert& y, int d, int k);
// The polar line, ended and counted 1 (E1 as a line of its own when d > 5). pad uses N;
// the height column H is BibFormatZahl(Hoehe,4,N) pad when OptMitHoehe, else blanks of
// the same width. Station line (Vk <= 0 and sD <= 0):
//   I Z(Rechts,N) pad Z(Hoch,N) pad H BibFormatZahl(Hz,3,4) " " "   NORD " " " T pad P
//   with T = B(8) when `standFlag`, " St.Pkt." otherwise;
// point line: I Z(Rechts,N) pad Z(Hoch,N) pad H BibFormatZahl(Hz,3,4) " "
//   BibFormatZahl(Vk,3,4) " " BibFormatZahl(sD,w,N) pad P with w = 4 (sD < 10000) or 6.
void DruckPolarZeileFormat(DruckDatei& f, const Wert& rechts, const Wert& hoch, const Wert& hoehe,
                           const Wert& hz, const Wert& vk, const Wert& sd, const Wert& pnr, int d,
                           bool standFlag);

// Complete line writers: open the current target, DruckFormatPunkt(Rechts, Hoch, x, pnr,
// d, 0), the label "     PM" (DruckSchnittMittelpunkt) or "     P1"/"     P2"
// (DruckBogenschnittPunkte, welcher = 1 gives P1) with line end, an empty line, count 2,
// close. Nothing for an empty ProtokollDateiname.
DruckStatus DruckSchnittMittelpunkt(const Wert& rechts, const Wert& hoch, const Wert& x,
                                    const Wert& pnr, int d);
DruckStatus DruckBogenschnittPunkte(const Wert& rechts, const Wert& hoch, const Wert& x,
                                    const Wert& pnr, int welcher, int d);

// ---------------------------------------------------------------------------------------
// Column headings
// ---------------------------------------------------------------------------------------
// Each writes its fixed lines to the current target (nothing for an empty
// ProtokollDateiname) and counts them (1 to 5 lines). DruckKopf chooses one by the first
// 8 characters of RechenTitel (case-sensitive):
//   "VR 24.40" Linienelemente (2)     "VR 08.40" Polarelemente (2)
//   "VR 22.10" Entfernungskontrolle (1)  "VR 22.00" Messlinie (2)
//   "VR 19.70" PolarePunkte(DruckFStatModus) (2)
//   "VR 09.00", "VR 09.40", "VR 23.10" Schnitt (1)   "VR 09.50" Kreismittelpunkt (1)
//   "VR 65.00" Flaeche (3)   "VR 10.00", "VR 11.00" SchnittRichtung (2)
//   "VR 19.10" Polygonzug (1)
//   "Koordina", "Punktnum" SollIst(DruckZusatztitel, 0); "Höhenübe" SollIst(.., 1) (5)
// any other title: no heading.
DruckStatus DruckSpaltenLinienelemente();
DruckStatus DruckSpaltenPolarelemente();
DruckStatus DruckSpaltenEntfernungskontrolle();
DruckStatus DruckSpaltenMesslinie();
// fstat false: the "Richtung(gon)" heading; true: the polar-line heading with "Hz", "Vk",
// "sD" (with "Hoehe" when OptMitHoehe).
DruckStatus DruckSpaltenPolarePunkte(bool fstat);
DruckStatus DruckSpaltenSchnitt();
DruckStatus DruckSpaltenKreismittelpunkt();
DruckStatus DruckSpaltenFlaeche();
DruckStatus DruckSpaltenSchnittRichtung();
DruckStatus DruckSpaltenPolygonzug();
// "      Datei (Soll): " + dateitext, then the Soll, Ist, difference and unit lines;
// modus 0 the position form, any other value the height form.
DruckStatus DruckSpaltenSollIst(const std::string& dateitext, int modus);
// Used by the result writers of coordinate entry, deletion, averaging and renumbering.
DruckStatus DruckSpaltenKoordinaten();
// Used by the 3D computations.
DruckStatus Druck3DKopf();
// fstat false: "Richtung"/"Entf." heading; true: as DruckSpaltenPolarePunkte(true).
DruckStatus DruckSpaltenFStat(bool fstat);

// ---------------------------------------------------------------------------------------
// Tolerance line and summary blocks
// ---------------------------------------------------------------------------------------
using DruckWerte = std::vector<Wert>;

// The line closing a distance comparison:
//   4 blanks, 24 blanks, "WS=", Z(WS,d), pad, "D=", BibFormatZahl(D,5,d), pad, 9 blanks,
// then " ******(>D)" when |WS| > |D|, else " ***(>1/3D)" when |WS| > |D/3|, else nothing
// (regardless of Warnstufe); then an empty line; counts 2. pad = 5 - d blanks. With
// Nachkommastellen above 5 only E1 with line end (not counted).
DruckStatus DruckToleranzZeile(const Wert& ws, const Wert& dzul, int d);

// Soll/Ist block: empty line, Soll line (modus 0/1: DruckFormatPunkt; else
// DruckFormatSpalte3Pnr of the height), Ist line, difference line with "   ***" for every
// difference not exactly 0; counts 4. The two parameters marked "not read" keep the
// callers' argument order.
DruckStatus DruckDifferenzZeile(const Wert& sollPnr, const Wert& sollRechts, const Wert& sollHoch,
                                const Wert& sollHoehe, const Wert& sollFrei, const Wert& istPnr,
                                const Wert& istRechts, const Wert& istHoch, const Wert& istHoehe,
                                const Wert& istFrei, double dRechts, double dHoch, double dHoehe,
                                int modus);

// Best-fit line: DruckKopf, the "Seitw.(m)" heading, the start line "   Neup.Start", one
// line per point (count lines of the lists), the end line "   Neup.Ende"; one count each.
// Missing list entries (count beyond a list) are written as empty values.
DruckStatus DruckAusgleichGerade(const Wert& ersterPnr, const Wert& ersterRechts,
                                 const Wert& ersterHoch, const Wert& ersterWert,
                                 const DruckWerte& pnr, const DruckWerte& rechts,
                                 const DruckWerte& hoch, const DruckWerte& wert, int anzahl,
                                 const Wert& letzterPnr, const Wert& letzterRechts,
                                 const Wert& letzterHoch, const Wert& letzterWert);
// Best-fit circle: the same with "Abst.(m)", "   Mittelp." and "   Bogenp.".
DruckStatus DruckAusgleichKreis(const Wert& ersterPnr, const Wert& ersterRechts,
                                const Wert& ersterHoch, const Wert& ersterWert,
                                const DruckWerte& pnr, const DruckWerte& rechts,
                                const DruckWerte& hoch, const DruckWerte& wert, int anzahl,
                                const Wert& letzterPnr, const Wert& letzterRechts,
                                const Wert& letzterHoch, const Wert& letzterWert);

// Free-stationing result: heading DruckSpaltenFStat(DruckFStatModus), the points, scale
// M and rotation eps (gon), the residuals vY, vX, WL, dHo of the connection points
// ("(Helmert)" for fit kind 2, else "(kongruent (m=1))"), MK and ML, the station line.
DruckStatus DruckFStatErgebnis(const DruckWerte& pnr, const DruckWerte& rechts,
                               const DruckWerte& hoch, const DruckWerte& hoehe,
                               const DruckWerte& hz, const DruckWerte& vk, const DruckWerte& sd,
                               const DruckWerte& vy, const DruckWerte& vx, const DruckWerte& wl,
                               const DruckWerte& dho, int anzahl, int ausgleichsart,
                               const Wert& massstab, const Wert& eps, const Wert& mk,
                               const Wert& ml, const Wert& standPnr, const Wert& standRechts,
                               const Wert& standHoch);
