#pragma once
// Berechnungsfenster: the frame every computation window sits on.
//
// A computation window (Polare Punkte, Linienelemente, Geradenschnitt, ...)
// derives from Berechnungsfenster. It declares ALL its controls in its own
// control table, in the form idiom of ui/Ui.h, under its own names
// ("PolarRißbez", "PolarEnd"(2), ...), and in its constructor hands the frame
// what the frame works with (a Rahmen, below): title and caption, the header
// fields, the closing buttons, the grids and their columns, the field
// numbers, the connection switch, the graphics erase tables and its
// deviations. It overrides the steps that are its own (initial state,
// closing step, batch replay, ...). The frame does the rest:
//
//  - Load, in this order: 1 the window's initial state (Zustandsbeginn),
//    2 FeldpruefungAus := 0, 3 RechenTitel := title, 4 FormFensterGeoeffnet
//    (the window holds the menu lock),
//    5 the Einzelprotokoll deleted (counter and page 1), 6 the tool bar
//    disabled, 7 in a batch run the batch buttons (StapelKnoepfe: "- Stop - ",
//    "Weiter"; unless the window sets them when it takes over the module),
//    8 header fields shown with Rissbezeichnung / Berechnungsnummer or hidden
//    with their labels (OptRissabfrage off), 9 reduced layout (MDIAktiviert
//    0): the main window's status bar and tool bar hidden (their visibility
//    kept), OK and closing button 2 at top 5500, 10 FormPositionSetzen,
//    11 grid font size 8, 12 log window and graphics window beside it (by the
//    options), 13 every element of the erase tables marked not registered,
//    14 NachDemLaden, 15 StapelModulAktiv := false.
//  - Activate: outside a batch run Aktivierung, then on the first activation
//    the focus (Rißbez. when it is shown and Rissbezeichnung is empty, else
//    the first point field) and StapelModulAktiv := true. In a batch run the
//    first activation takes the module over (StapelModulAktiv := true,
//    caption "Quorvane <caption> [Stapel]", Wiedergabe); a replay that failed
//    ends the module and the run (the batch error message, StapelModus :=
//    false) and unloads the window; a replay that stopped for the user ends
//    the run and leaves the window open; after a replay "Weiter" has the
//    focus.
//    Later activations (the user coming back to the window; the window's
//    own dialogs do not activate it again, ui/Events.h) replay nothing.
//  - Header fields Rißbez. and Berechn.Nr.: field numbers 1 and 2; Esc
//    unloads; Up/Down/Enter move (Berechn.Nr. on to the first point field);
//    leaving a field stores its text, untrimmed, in Rissbezeichnung or
//    Berechnungsnummer (also when the window unloads while the field has
//    the focus). No other key rule applies to them.
//  - Closing buttons 0 ("- Abbruch -": print offer when something was
//    written and no batch runs, then unload), 2 ("- Abbruch -": the closing
//    step with -1; "- Stop - " in a batch run: the run ends, unload) and OK
//    ("OK": the closing step with +1; "Weiter" in a batch run: the closing
//    step, unload, StapelVerteilen). A mouse press on a closing button runs
//    its action at once, once per press (the Click that follows is not run
//    again).
//  - Close request and Unload: the window's own close request may refuse
//    (Schliessanfrage); a window with the print offer on closing
//    (Rahmen::druckfrage) then offers it outside a run; Unload runs
//    BeimEntladen, puts the status bar and tool bar back (reduced layout),
//    erases all graphics and gives up the window's hold on the menu lock
//    (FormFensterGeschlossen, once; the menus come on again when no other
//    window holds it). The right mouse button on the free area unloads the
//    window, unless the window says it does nothing
//    (Rahmen::rechteMaustasteSchliesst).
//  - The batch contract: only "Weiter" continues a run. Every other close of
//    the window while a run is active (close box, Esc, right button,
//    "- Stop - ", closing button 0) ends the run with a message; the
//    writers then record again. A window outside the contract
//    (Rahmen::stapelVertrag false, the best-fit window) neither replays nor
//    ends a run.
//  - Resize: data grid height := window height - 405 - leisteHoehe - Top -
//    kopfHoehe when that is above 0; the button strip follows the bottom
//    edge (not in the reduced layout).
//  - Grid helpers: column widths and headings from the column table, typing
//    by the column's input kind (no editor of its own: characters are
//    appended, Backspace removes the last, the text of a cell the cursor
//    arrived in, or one the window selected in the cell
//    (ui::Grid::setTextSelected), is replaced by the first key, Enter
//    runs the column's step, Tab (with or without Shift) is taken as Enter
//    (TabWieEnter), every other key is the window's GitterTaste and is then
//    consumed), numbers read from cells as a whole (GitterZahl), blanking,
//    next row, hiding.
//  - The connection switch (Anschlussanaus / Anschlussan / Anschlussaus) and
//    the graphics erase tables (GrafikAnschlussLoeschen,
//    GrafikKleinpunktLoeschen, GrafikLoeschen): a mark is demoted (colour
//    black, drawn again, taken out of the mark list), a line or arc erased
//    in white and taken out of its list; the picture step is left out while
//    OptCondorfenster is on unless the element is marked Bild::Immer.
//
// The smallest complete window (tests/windows/frame/QxBeispielForm.h is this
// window worked out; tests/windows/support/Fenstertest.h drives it):
//
//   class QxBeispielForm : public Berechnungsfenster {
//    public:
//     QxBeispielForm();
//     //                                  name         left   top width height caption  tab
//     ui::ControlArray<ui::Label> BspText = addArray<ui::Label>("BspText", {
//                                        {12,           120,  120,  900, 285, "Rißbez.:"},
//                                        {13,          2400,  120, 1100, 285, "Berechn.Nr.:"}});
//     ui::TextBox& BspRißbez = add<ui::TextBox>({"BspRißbez", 1100,  120, 1200, 285, "", 0});
//     ui::TextBox& BspBernr  = add<ui::TextBox>({"BspBernr",  3500,  120,  900, 285, "", 1});
//     ui::TextBox& BspAnfPnr = add<ui::TextBox>({"BspAnfPnr", 1100,  600, 1200, 285, "", 2});
//     ui::Grid&    BspGitter = add<ui::Grid>   ({"BspGitter",  120, 1600, 5000, 2000, "", 3});
//     ui::ControlArray<ui::Button> BspEnd = addArray<ui::Button>("BspEnd", {
//                                        {0,            120, 1200, 1500, 400, "- Abbruch -", 4},
//                                        {2,           3000, 4300, 1500, 400, "- Abbruch -", 6}});
//     ui::Button&  BspEnd10  = add<ui::Button> ({"BspEnd10",  1200, 4300, 1500, 400, "OK", 5});
//     GrafikMarke BspMarke;  // graphics/Grafikmodul.h
//
//    protected:
//     Wiedergabeergebnis Wiedergabe() override;  // the batch replay
//     void Abschluss(int art) override;          // the closing step
//   };
//
//   QxBeispielForm::QxBeispielForm() : Berechnungsfenster("QxBeispielForm") {
//     Rahmen r;
//     r.titel = "VR 99.99 Beispiel";
//     r.caption = "Beispiel";
//     r.rissbez = &BspRißbez;
//     r.bernr = &BspBernr;
//     r.kopfTexte = {&BspText(12), &BspText(13)};
//     r.ersterPunkt = &BspAnfPnr;
//     r.abbruch = &BspEnd(0);
//     r.stopp = &BspEnd(2);
//     r.ok = &BspEnd10;
//     r.gitter = &BspGitter;
//     r.spalten = {{"Punktnr.", 0.5, Eingabe::Kennung, [this] { ... }},
//                  {"Strecke", 0.5, Eingabe::Zahl, [this] { ... }}};
//     r.feldnummern = {{&BspAnfPnr, 3}, {&BspGitter, 4}, {&BspEnd(0), 5}, {&BspEnd(2), 5}};
//     r.anschlussFelder = {&BspAnfPnr};
//     r.grafikAnschluss = [this] { return Grafiktabelle{Marke(BspMarke)}; };
//     RahmenEinrichten(std::move(r));  // the last step of the constructor
//   }
//
//   and once, where the program registers its windows:
//   BefehlFensterRegistrieren<QxBeispielForm>("QxBeispielForm").
//
// Names: the frame's procedures stand for each window's own of the same role
// (PolarAnschlussanaus -> Anschlussanaus, PolarGitterClear -> GitterClear,
// PolarGrafikLöschen -> GrafikLoeschen, PolarSatzzaehler -> Satzzaehler, ...);
// a window may keep its own name as a one-line forwarder.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "shell/forms/Neupunkt.h"
#include "ui/Form.h"

struct GrafikMarke;
struct GrafikLinie;
struct GrafikBogen;

class Berechnungsfenster : public ui::Form {
 public:
  // --- what a window supplies -----------------------------------------------

  // How a grid column takes typed characters.
  enum class Eingabe {
    Keine,    // written by the window only: typing changes nothing
    Text,     // ordinary characters are appended; "+", "-" and the like by the
              // number rule
    Kennung,  // like Text, but a blank is refused with a message (point
              // numbers and symbol codes: the batch readers split on blanks)
    Zahl,     // digits; "+"/"-" only into an empty cell; "," and "." append ".";
              // any other character beeps and is dropped
  };

  struct Gitterspalte {
    Gitterspalte(std::string ueberschrift, double breitenfaktor, Eingabe eingabe,
                 std::function<void()> enter = {}, ui::Alignment ausrichtung = ui::Alignment::Right)
        : ueberschrift(std::move(ueberschrift)),
          breitenfaktor(breitenfaktor),
          eingabe(eingabe),
          enter(std::move(enter)),
          ausrichtung(ausrichtung) {}
    std::string ueberschrift;  // heading (a row of the heading grid)
    double breitenfaktor;      // width := factor x (window width - spaltenAbzug), rounded
    Eingabe eingabe;
    std::function<void()> enter;  // the column's Enter step; empty: nothing
    ui::Alignment ausrichtung;
  };

  // AktivesEingabefeld when the control gets the focus: the fixed number,
  // or what `berechnet` answers then (a grid: 7 + column).
  struct Feldnummer {
    Feldnummer(ui::Control* feld, int nummer) : feld(feld), nummer(nummer) {}
    Feldnummer(ui::Control* feld, std::function<int()> berechnet)
        : feld(feld), berechnet(std::move(berechnet)) {}
    ui::Control* feld = nullptr;
    int nummer = 0;
    std::function<int()> berechnet;
  };

  // Whether the picture step of an erased element is left out while
  // OptCondorfenster is on.
  enum class Bild { OhneCondor, Immer };
  // One element of an erase table: a mark, a line or an arc of the window.
  struct Grafikelement {
    GrafikMarke* marke = nullptr;
    GrafikLinie* linie = nullptr;
    GrafikBogen* bogen = nullptr;
    Bild bild = Bild::OhneCondor;
  };
  using Grafiktabelle = std::vector<Grafikelement>;
  static Grafikelement Marke(GrafikMarke& m, Bild b = Bild::OhneCondor) {
    return {&m, nullptr, nullptr, b};
  }
  static Grafikelement Linie(GrafikLinie& l, Bild b = Bild::OhneCondor) {
    return {nullptr, &l, nullptr, b};
  }
  static Grafikelement Bogen(GrafikBogen& g, Bild b = Bild::OhneCondor) {
    return {nullptr, nullptr, &g, b};
  }

  // Where the print offer is made (Rahmen::druckfrage).
  enum class Druckfrage { Knopf0, BeimSchliessen, Keine };

  struct Rahmen {
    std::string titel;    // RechenTitel: "VR 19.70 Polare Punkte"
    std::string caption;  // the window's caption: "Polare Punkte"
    // Caption while a batch module is replayed; empty: "Quorvane " + caption + " [Stapel]".
    std::string stapelCaption;

    // Header fields and their labels ("Rißbez.:", "Berechn.Nr.:"); hidden
    // together while OptRissabfrage is off.
    ui::TextBox* rissbez = nullptr;
    ui::TextBox* bernr = nullptr;
    std::vector<ui::Label*> kopfTexte;
    // Down or Enter in Berechn.Nr. and the first focus go here.
    ui::Control* ersterPunkt = nullptr;
    // Deviation: Down in Berechn.Nr. goes here instead (Enter still goes to
    // ersterPunkt); null: ersterPunkt.
    ui::Control* bernrAbwaerts = nullptr;

    // Closing button 0 (null when the window has none), closing button 2 and
    // the OK button.
    ui::Button* abbruch = nullptr;
    ui::Button* stopp = nullptr;
    ui::Button* ok = nullptr;
    // Deviation: a mouse press on the OK button runs it at once too (as on
    // the closing buttons); otherwise only its Click.
    bool okBeiMausdruck = false;

    // Heading grid and data grid (null when the window has none) and the
    // data grid's columns; without columns the frame leaves the grid's keys
    // to the window.
    ui::Grid* uebGitter = nullptr;
    ui::Grid* gitter = nullptr;
    std::vector<Gitterspalte> spalten;
    // Base width of the columns: window width minus this (twips).
    int spaltenAbzug = 240;
    // Deviation: the window handles the data grid's KeyDown and KeyPress
    // itself (the columns still give widths, headings and input kinds;
    // GitterZeichen types by them).
    bool gitterTastenEigen = false;

    // Resize rule: heights of the header panel and of the button strip
    // (twips); the controls of the strip follow the bottom edge.
    int kopfHoehe = 0;
    int leisteHoehe = 0;
    std::vector<ui::Control*> leiste;

    std::vector<Feldnummer> feldnummern;

    // The connection switch Anschlussanaus(S): these fields Enabled := S,
    // these Visible := S; Anschlussan empties these texts and captions
    // after the switch. The buttons (closing button 0 Visible := S, OK and
    // closing button 2 Visible := not S) follow the switch always, or only
    // outside a batch run.
    std::vector<ui::Control*> anschlussFelder;
    std::vector<ui::Control*> anschlussSichtbar;
    std::vector<ui::TextBox*> anschlussLeeren;
    std::vector<ui::Label*> anschlussLabelsLeeren;
    bool knoepfeNurAusserhalbStapel = true;

    // Graphics erase tables, each in its erase order; built when they are
    // erased (a per-row table grows with the rows).
    std::function<Grafiktabelle()> grafikAnschluss;   // the connection elements
    std::function<Grafiktabelle()> grafikKleinpunkt;  // per-row or new-point elements
    // "Erase all": the per-row elements first (true), or the connection first.
    bool kleinpunktZuerst = true;
    // Elements marked not registered at load; empty: those of both tables.
    std::function<Grafiktabelle()> grafikBeimLaden;

    // Deviation: the batch buttons are set by the load step (true) or when
    // the window takes the module over (false).
    bool stapelKnoepfeBeimLaden = true;

    // Reduced layout (MDIAktiviert 0): OK and closing button 2 go to top
    // 5500 and the button strip stays where it was designed (true); false:
    // nothing moves to 5500 and the strip follows the bottom edge as in the
    // normal layout (a window whose buttons sit in a strip with other
    // controls).
    bool vgaKnoepfeOben = true;

    // A maintenance window (deleting, averaging, renumbering, 3D): of the
    // load steps only 1, 4 (FormFensterGeoeffnet), 10 (FormPositionSetzen),
    // 11, 12 (log and graphics window beside it), 13 and 14 run; RechenTitel, the
    // Einzelprotokoll, the tool bar, the header fields, the batch buttons
    // and the reduced layout stay as they are. Activation is Aktivierung
    // and the first focus only (no batch module is taken over); the unload
    // is BeimEntladen, the erase tables and FormFensterGeschlossen (a batch
    // run is not ended); the right button does nothing.
    bool pflegefenster = false;

    // Whether a right mouse click on the window's free area unloads the
    // window (false: the click does nothing, as in the traverse,
    // forward-intersection, resection, free-stationing and transformation
    // windows).
    bool rechteMaustasteSchliesst = true;

    // Where the print offer of the Einzelprotokoll (LptProtokollDrucken) is
    // made: by closing button 0 after a written result (Knopf0), by the
    // close request whatever closes the window outside a batch run
    // (BeimSchliessen; closing button 0 then asks nothing of its own), or
    // never (Keine).
    Druckfrage druckfrage = Druckfrage::Knopf0;

    // false: the window takes no part in a batch run (no module is recorded
    // or replayed): its activations are always those outside a run, the
    // load sets no batch buttons, and closing it never ends a run.
    bool stapelVertrag = true;
  };

  // What a batch replay came to.
  enum class Wiedergabeergebnis {
    Fertig,       // replayed; "Weiter" gets the focus
    Fehler,       // reading, a look-up or the check failed before anything was
                  // stored or written: the batch error message (unless a
                  // reader has shown it during the replay), the run ends, the
                  // window unloads
    Gemeldet,     // the same, the reader has shown its message already
    Abgebrochen,  // the user cancelled on the way: the run ends with its
                  // message, the window unloads
    Angehalten,   // the replay stopped where the user has to decide (a
                  // computation refused with its message shown): the run
                  // ends without a further message, the window stays open with
                  // what it replayed and goes on outside the run
  };

  // --- state the frame keeps for the window ----------------------------------

  // Result lines or points written to the Protokoll (the print offer of
  // closing button 0 tests it). The window counts.
  int Satzzaehler = 0;

  const Rahmen& rahmen() const { return r_; }
  // The button that reads "Weiter" in a batch run (the test driver clicks it).
  ui::Button* WeiterKnopf() const { return r_.ok; }

  // --- Form events (the frame's; a window overrides the steps below) --------
  void onLoad() final;
  void onActivate() final;
  void onResize() override;
  void onQueryUnload(bool& cancel, ui::CloseReason reason) final;
  void onUnload() final;
  void onMouseDown(int button, int shift, double x, double y) override;

 protected:
  explicit Berechnungsfenster(std::string name);

  // The last step of the window's constructor: binds the frame's handlers
  // to the controls of the Rahmen (a handler the window set on them before
  // keeps running after the frame's own).
  void RahmenEinrichten(Rahmen r);

  // --- the window's steps (defaults: nothing) ---------------------------------

  // Load step 1: the window's own state takes its initial values.
  virtual void Zustandsbeginn() {}
  // Load step 14.
  virtual void NachDemLaden() {}
  // Every activation outside a batch run, before the first-focus rule.
  virtual void Aktivierung() {}
  // The batch replay of one module, on the first activation in a batch run
  // (captions and StapelModulAktiv are set already).
  virtual Wiedergabeergebnis Wiedergabe() { return Wiedergabeergebnis::Fertig; }
  // A module's reader failed: Gemeldet when a reader has shown its message
  // since `gemeldetVorher` (StapelFehlerGemeldet, taken before the reader
  // ran), otherwise Fehler (the frame shows the batch error message).
  static Wiedergabeergebnis Lesefehler(long gemeldetVorher);
  // The closing step: +1 write (OK, "Weiter"), -1 abandon (closing button 2).
  virtual void Abschluss(int art) { (void)art; }
  // What "Weiter" runs before the window unloads; default Abschluss(+1).
  // A closing step the user cancelled calls WeiterAufhalten: the window
  // then stays open in the run.
  virtual void StapelAbschluss() { Abschluss(+1); }
  // Load step 7 (or the take-over, see Rahmen::stapelKnoepfeBeimLaden):
  // closing button 2 "- Stop - " and shown, OK "Weiter" and shown, closing
  // button 0 hidden.
  virtual void StapelKnoepfe();
  // Anschlussan's first step (before the switch and the emptying).
  virtual void VorAnschlussan() {}
  // The close request: false refuses the close (the window stays open).
  virtual bool Schliessanfrage(ui::CloseReason reason) {
    (void)reason;
    return true;
  }
  // The window's unload steps, before the frame's.
  virtual void BeimEntladen() {}
  // Keys of the data grid besides Backspace, Esc and Enter (the frame
  // consumes every key afterwards); `taste` is the key code as pressed.
  virtual void GitterTaste(int taste, int shift) {
    (void)taste;
    (void)shift;
  }
  // Esc in the data grid.
  virtual void GitterEsc() {}
  // The first step of every action of closing button 0, closing button 2 and
  // the OK button (`knopf` is the button pressed), before the frame's own
  // (a window that erases its graphics or sets a field number first).
  virtual void VorKnopf(ui::Button& knopf) { (void)knopf; }

  // --- services of the frame --------------------------------------------------

  // The switch between connection input (true) and grid work (false).
  void Anschlussanaus(bool an);
  // VorAnschlussan, the switch with true, the connection fields emptied.
  void Anschlussan();
  void Anschlussaus() { Anschlussanaus(false); }

  // Every cell of rows 0 .. zeilen-1, columns 0 .. spalten-1 of the data grid
  // emptied (current cell moved through them, as the windows do it).
  void GitterClear(int zeilen, int spalten);
  // Both grids hidden.
  void GitterAus();
  // Rows appended when needed, the cursor one row down, scrolled into view
  // (FormGitterZeilenErgaenzen).
  void GitterZeilenErgaenzen(int n);
  // Column widths of both grids from the factors (base width := window
  // width - spaltenAbzug, rounded) and the headings in row `ueberschriftZeile` of the
  // heading grid; the data grid gets the columns' alignment.
  void GitterSpaltenSetzen(int ueberschriftZeile);
  // Base width of the columns (window width - spaltenAbzug, rounded) and the sum of
  // the column widths.
  int GitterBasisbreite() const;
  int GitterSpaltenbreite() const;
  // Whether a column takes typed input.
  bool Eingabespalte(int spalte) const;
  // Appends a character to the current cell by the column's input kind (the
  // frame's own KeyPress of the data grid).
  void GitterZeichen(int& zeichen);
  // The number rule on any grid's current cell: a digit is appended, "-" and
  // "+" only to an empty cell, "," and "." append "."; any other character
  // (32 and above) is dropped, with a beep when `piepen`. A selected text
  // (ui::Grid::typingText) counts as empty: the first character replaces it.
  static void GitterZahlzeichen(ui::Grid& g, int zeichen, bool piepen);
  // The number a cell of the data grid shows, read as a whole (FormZahlAusZelle:
  // an empty cell is 0): none for a text that is no number ("1.3002.000",
  // "12a"), after the message naming the cell by its row and its column's
  // heading (once per user action for the same cell and text, however many
  // steps of the action read it); the cursor and the focus go into the cell
  // for correction.
  std::optional<double> GitterZahl(int zeile, int spalte);
  // Whether these cells of a row all show numbers (GitterZahl for each, in
  // order; false at the first that does not).
  bool GitterZahlenLesbar(int zeile, std::initializer_list<int> spalten);
  // A blank typed into a point-number or symbol field: the message, and the
  // character dropped (KeyPress of such a text box). true when refused.
  static bool LeerzeichenAbweisen(int& zeichen);
  // Tab, with or without Shift, is a completion key of a grid that takes
  // typed input, as in free stationing's grids: the grid takes it as it
  // takes Enter (the KeyDown and the KeyPress of Enter), so the cell typed
  // is taken, the cursor moves on as Enter moves it and the focus stays in
  // the grid. The next value typed goes into the next cell: never to a
  // control the focus would have gone to while the grid still shows its
  // cell, nor appended to the cell just typed. The frame binds it to the
  // data grid whose keys it handles; a window that handles its grid's keys
  // itself binds it after its own handlers. (The keyboard leaves such a
  // grid by Esc, the mouse by a click.)
  static void TabWieEnter(ui::Grid& g);

  // The keys of a text field of the window (not the header fields): Esc
  // unloads the window; Up and Down move the focus to `hoch` / `runter` (when
  // given); Enter runs `enter`, or moves to `runter` when there is none. A
  // point-number field refuses blanks and steps with the numeric-pad plus
  // and minus (FormPunktnummerPlusMinus); a number field takes number keys
  // only ("," becomes "."); a symbol field refuses blanks.
  enum class Feldart { Punktnummer, Zahl, Symbol };
  void FeldTasten(ui::TextBox& feld, Feldart art, ui::Control* hoch, ui::Control* runter,
                  std::function<void()> enter = {});

  // A grid shows no value that is not in force. A cell whose text was typed
  // (or filled by the window with a value the user takes as shown, such as
  // a default) and not yet taken by its completion key is open; when it is
  // left in any way (a key or a click on another cell, a click on another
  // control) the window takes it as its completion key would, without
  // moving on.
  struct OffeneZelle {
    int zeile = -1, spalte = -1;
  };
  // The grid's current cell shows another text than `vorher`: it is open.
  static void ZelleGetippt(const ui::Grid& g, const std::string& vorher, OffeneZelle& offen);
  // Binds the rule to a grid: on RowColChange away from the open cell and on
  // LostFocus, the cell is closed and `nehmen`(row, column) takes it; this
  // runs before the handlers the window set on these events. A completion
  // key that takes the cell itself closes it first (offen := {}).
  void ZellenwacheBinden(ui::Grid& g, OffeneZelle& offen,
                         std::function<void(int zeile, int spalte)> nehmen);

  // The erase tables.
  void GrafikAnschlussLoeschen();
  void GrafikKleinpunktLoeschen();
  void GrafikLoeschen();
  // Erases the elements of a table in its order.
  static void GrafikTabelleLoeschen(const Grafiktabelle& tabelle);
  // Marks the elements not registered (handle -1).
  static void GrafikTabelleInitialisieren(const Grafiktabelle& tabelle);

  // The reduced layout (MDIAktiviert 0) moves closing buttons up to the top
  // 5500 twips, all in one row; where other controls of the window (not
  // grids, frames or lines) reach into that row, the row goes just below
  // them, so no button lies on another control.
  void KnoepfeReduziertSetzen(std::initializer_list<ui::Control*> knoepfe);

  // Stores a computed point and writes the window's records of it under the
  // number the store took (shell/forms/Neupunkt.h): its Protokoll lines with
  // the doubled-computation lines after them (into the Einzelprotokoll too
  // with Neupunktsaetze::einzelprotokoll), then its batch record outside a
  // run. A cancel writes nothing. p.nummer comes back as the number stored;
  // `aus` is the store result (what "Punkt vorhanden" did, what the store
  // holds now).
  static int NeupunktSpeichern(Neupunkt& p, const Neupunktsaetze& saetze,
                               KorSpeichernAusgabe& aus) {
    return ::NeupunktSpeichern(p, saetze, aus);
  }
  static int NeupunktSpeichern(Neupunkt& p, const Neupunktsaetze& saetze) {
    return ::NeupunktSpeichern(p, saetze);
  }

  // Print offer of the computation's Einzelprotokoll (LptProtokollDrucken).
  void Druckangebot();
  // Runs `schreiben` twice: into the Protokoll, then between
  // DruckZielWechseln(true) and DruckZielWechseln(false) into the
  // Einzelprotokoll.
  static void ProtokollUndEinzel(const std::function<void()>& schreiben);
  // When the Berechn.Nr. field (`ausFeld`) or Berechnungsnummer itself holds
  // a whole number above 0, read as a whole, and Berechnungsnummer is one:
  // Berechnungsnummer := its value + 1 (as text), and the field shows it.
  // Any other number ("12a", "12.5", "1.2.3") stays as it is, never counted
  // on from the number it begins with.
  void BerechnungsnummerErhoehen(bool ausFeld = true);
  // Unloads the window (reason Code); true when it is gone.
  bool Entladen();
  // Ends the running batch with its message (StapelLaufAbbrechen) and
  // unloads the window: a replay the user cancelled.
  void StapelAbbrechen();
  // "Weiter": StapelAbschluss, unload, and when the window is gone,
  // StapelVerteilen.
  void Weiter();
  // Called from StapelAbschluss: this "Weiter" stops there, the window stays
  // open in the run (it can be pressed again, or the run ended).
  void WeiterAufhalten() { weiterAufgehalten_ = true; }
  static bool StapelLaeuft();
  // A button whose action runs at once on a mouse press, once per press (the
  // Click that follows the same press is not run again; a Click without a
  // press, from the keyboard, runs it). The closing buttons are bound so.
  void KnopfMausBinden(ui::Button& b, std::function<void()> aktion);

 private:
  void KopfBinden();
  void KnoepfeBinden();
  void GitterBinden();
  void FeldnummernBinden();
  void AbbruchKlick();
  void StoppKlick();
  void OkKlick();
  void StatusleistenMerken();
  void StatusleistenZurueck();

  Rahmen r_;
  // The cell text GitterZahl refused last, and in which user action.
  struct Abgewiesen {
    long aktion = -1;
    int zeile = -1, spalte = -1;
    std::string text;
  } zahlAbgewiesen_;
  bool eingerichtet_ = false;
  bool menuesGesperrt_ = false;
  bool vgaGemerkt_ = false;
  bool statusSichtbar_ = true;
  bool leisteSichtbar_ = true;
  bool weiter_ = false;
  bool weiterAufgehalten_ = false;
  bool erstaktiviert_ = false;
  std::vector<int> leistenAbstand_;
};
