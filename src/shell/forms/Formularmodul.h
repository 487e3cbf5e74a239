#pragma once
// QxFormularmodul: the form helpers shared by the main window and every
// computation and maintenance window.
//
//  - Window placement: a computation window opens at the left edge of the
//    main window, the log window and the graphics window are laid out to its
//    right (FormPositionSetzen, FormProtokollfensterAnordnen,
//    FormGrafikfensterAnordnen, FormGrafikVollbild).
//  - Menu, tool-bar and status-bar state of the main window in its three
//    situations: no coordinate file, a file loaded, a computation window
//    open (FormMenueGrundzustand, FormFensterGeoeffnet, ...), and the set-up
//    of the five status-bar panels (FormStatusleisteEinrichten).
//  - The key rules of point-number fields, decimal fields and measurement
//    grids that the windows' KeyDown and KeyPress handlers call
//    (FormPunktnummerPlusMinus, FormDezimalTastePruefen, ...).
//
// All lengths are twips (1/1440 inch). Every procedure works on the loaded
// main window QxarvoMDIForm and does nothing while none is loaded. They run
// on the window thread and return nothing.
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "store/Wert.h"

namespace ui {
class Form;
class Grid;
class TextBox;
}  // namespace ui

// State kept by this module (program-wide).
struct FormularZustand {
  // 1 = no coordinate file was read (set by FormMenueGrundzustand), 2 = a
  // file was read (set by the file commands); the text window chooses the
  // menu state it restores on closing by it.
  int TextfensterArt = 0;
  // Top, Left, Width, Height (twips) of the window that
  // FormProtokollfensterAnordnen or FormGrafikfensterAnordnen placed last.
  std::array<double, 4> FensterRechteck{};
  // The last point number looked up or created by a computation window.
  Wert LetzterPunkt = Wert(0);
  // 1 while the single-point editor is loaded: the point fields of the
  // computation windows skip their look-ups on LostFocus; every computation
  // window's load step sets 0.
  int FeldpruefungAus = 0;
  // The windows (by name) that hold the menu lock: every computation or
  // maintenance window from its load to its unload.
  std::set<std::string> Sperrfenster;
};
FormularZustand& Formular();
// Back to the start values: FormularZustand and EinzelpunktZustand.
void FormularZuruecksetzen();

// The values through which a caller hands one point to the single-point
// editor (QxarvoPunktEditor) and receives it back. A caller sets the five
// point values (Empty for a blank field), the flags, and shows the editor
// modally; afterwards EingabeAbbruch false means confirmed and the five
// values hold the result (coordinates and height as numbers; a field never
// left keeps the value it was given; an empty height is Empty), true means
// cancelled. They live with the form helpers because the computation windows
// read EingabeAbbruch after a single-point input too.
struct EinzelpunktZustand {
  Wert EinzelpunktPnr;     // text, handed back trimmed; Empty: none
  Wert EinzelpunktRechts;  // metres, or Empty
  Wert EinzelpunktHoch;    // metres, or Empty
  Wert EinzelpunktHoehe;   // metres, or Empty (no height)
  Wert EinzelpunktSymbol;  // symbol code text, or Empty
  // Store slot of the point being edited, set only by the coordinate editor:
  // a slot at or beyond KorAnzahl is a new point. Empty: no slot (the
  // single-point input of a computation window).
  Wert EinzelpunktWert;
  // Request: the caret at the end of the four first fields when the editor
  // loads (cleared by the editor).
  bool EinzelpunktZustand1 = false;
  // The point number is fixed: the number field starts disabled and typing
  // starts in Rechtswert.
  bool EinzelpunktZustand2 = false;
  // The entry was cancelled.
  bool EingabeAbbruch = false;
  // The previous entries of the fields Punktnr., Rechtswert, Hochwert, Höhe
  // and Symbol, kept across openings for the Right-arrow completion.
  Wert EditorFeld1, EditorFeld2, EditorFeld3, EditorFeld4, EditorFeld5;
  // Top and Left (twips) at which the editor opens; Empty counts as 0.
  Wert PunktEditorPosition1, PunktEditorPosition2;
};
EinzelpunktZustand& Einzelpunkt();

// The graphics window as the placement needs it: a function that loads the
// window (creating it when it is not loaded) and returns it, and one that
// unloads it. The graphics subsystem installs them; without them (headless,
// or before the graphics window exists) the graphics placement does nothing.
struct GrafikfensterDienste {
  std::function<ui::Form*()> laden;
  std::function<void()> entladen;
};
void GrafikfensterDiensteSetzen(GrafikfensterDienste dienste);
const GrafikfensterDienste& Grafikfenster();

// ---------------------------------------------------------------------------
// Window placement

// Places a computation window: AufrufendesFormular := its name,
// PunktuebernahmeAktiv := true; WindowState normal; Width := main Width / 2
// after the main window's first activation (MDIAktiviert not 0), main Width
// x 4 / 5 before it; Left := 0, Top := 0; Height := main Height - tool-bar
// Height (only while the tool bar is visible) - status-bar Height (only
// while it is visible) - 750. A width or height below 1 twip is clamped
// to 1.
void FormPositionSetzen(ui::Form& fenster);

// The log window to the right of the calling window (whose Left, Top, Width,
// Height are passed): Left + Width, Top, main Width - Width - 130, Height;
// shows it (loading it first; a log window already shown is only moved, not
// made the active window again) and reads its Top, Left, Width, Height back
// into FensterRechteck. Errors are swallowed: the step that failed is
// skipped, nothing is reported.
void FormProtokollfensterAnordnen(double links, double oben, double breite, double hoehe);

// The graphics window to the right of the calling window. `hoehe` is
// replaced by MDIHoehe - tool-bar Height - status-bar Height - 750 (both bars
// subtracted whether visible or not). A maximised graphics window is set to
// normal first; then Left + Width, Top, main Width - Width - 130, the new
// height; shown non-modally; its rectangle goes into FensterRechteck.
void FormGrafikfensterAnordnen(double links, double oben, double breite, double& hoehe);

// Hides the log window (it stays loaded with its texts).
void FormProtokollfensterVerbergen();

// The graphics window over the whole width: FormGrafikfensterAnordnen(0, 0,
// 0, h), then GrafikfensterOffen := true (the graphics state,
// graphics/Grafikmodul.h).
void FormGrafikVollbild();

// ---------------------------------------------------------------------------
// Menu, tool-bar and status-bar state. Flags: true = enable.

// The menu lock is counted by window: each open computation or maintenance
// window holds it, and only the last of them closing unlocks. (A window
// opened from another one, the averaging of measurements from the free
// stationing, closes while the first is still open: the menus stay locked.)

// A computation or maintenance window was loaded (its load handler passes
// itself): it holds the lock; everything but the save and print entries of
// the file menu is locked. A window that holds the lock already changes
// nothing by calling again.
void FormFensterGeoeffnet(const ui::Form& fenster);
// Such a window closed (its unload handler passes itself): it gives up its
// hold, then FormFensterGeschlossen() below.
void FormFensterGeschlossen(const ui::Form& fenster);
// The state of a loaded file: menus and buttons unlocked, the file menu as
// for a loaded file, PunktuebernahmeAktiv := false; only when no window
// holds the lock (nothing changes while one does). The file commands call it
// after a coordinate file was created or read.
void FormFensterGeschlossen();
// Whether a window holds the menu lock.
bool FormMenuesGesperrt();
void FormSymbolleisteFreigeben(bool freigeben);
// "Programm beenden", "Koordinatendatei öffnen", "Optionen einstellen".
// (The store's FormMenuesFreigeben seam, which the coordinate-file reader
// calls, runs it; its unlocking after the read waits while a window holds
// the menu lock: FormularDiensteInstallieren.)
void FormHauptknoepfeFreigeben(bool freigeben);
// The 17 computation buttons.
void FormRechenknoepfeFreigeben(bool freigeben);
// The 18 point-store commands, the save/print/edit buttons and the
// computation buttons; shows "&Extras" enabled.
void FormPunktbefehleFreigeben(bool freigeben);
// The Datei menu: Setzen enables "Neu", the three reading entries
// ("Koordinatendatei &lesen ...", "&EDBS- Datei lesen", "&ALK Neubrandenburg
// lesen") and "Beenden", the job's entries by the flag; Sperren, while a
// window works on the store, locks them (saving stays usable).
void FormDateimenueSetzen(bool freigeben);
void FormDateimenueSperren();
void FormHauptmenuesFreigeben(bool freigeben);
void FormMenuesSperren();
// The state without a coordinate file (start-up).
void FormMenueGrundzustand();
// The five status-bar panels: the unkeyed first one, then "StatusKordanz",
// "StatusVersion", "StatusUhr" (the clock) and "StatusHilfe".
void FormStatusleisteEinrichten();

// Installs the store's seam FormMenuesFreigeben (the three main-window
// buttons locked while a coordinate file is read), the Stop image and the
// Condor entries of the Datei menu (CondorMenueZeigen).
void FormularDiensteInstallieren();

// ---------------------------------------------------------------------------
// Key rules of the input fields and grids. Key codes are the virtual key
// codes of KeyDown (ui/Events.h: 107 plus and 109 minus of the numeric
// keypad); characters the Windows-1252 codes of KeyPress (44 ",", 46 ".",
// 43 "+", 45 "-", 127 DEL, below 32 control keys: 8 Backspace, 13 Enter).
// The callers move the focus on Enter, Up and Down and close on Esc
// themselves.

// Numeric-keypad plus (107) or minus (109) in a point-number field (called
// from its KeyDown): v := the numeric value of LetzterPunkt ("1000a" counts
// as 1000). When v is not 0, LetzterPunkt := the text of v + 1 (v - 1), the
// field shows it and the key becomes 0. In either case the key's own
// character does not stay in the field and the caret ends at the end of the
// text: a Backspace and an End key are queued, which take the "+" or "-"
// out again after KeyPress has typed it (so the field's KeyPress must let
// the sign through). Every other key is left untouched.
void FormPunktnummerPlusMinus(ui::TextBox& feld, int& taste);

// The same rule on the current cell of a grid (called from its KeyDown):
// with v not 0, LetzterPunkt := v + 1 (v - 1) and the cell's text :=
// LetzterPunkt, the key becomes 0. No caret: the grid's KeyPress drops the
// sign (FormSteuertastePruefen) and its KeyDown discards the key.
void FormGitterPunktnummerPlusMinus(ui::Grid& gitter, int& taste);

// Right-arrow completion: when the remembered entry (the text the user last
// left in this field, as its text form) is longer than the field's text t,
// the character of the entry at position length(t) + 1 is appended and the
// caret put at the end; otherwise nothing changes. Lengths count
// characters.
void FormTextZeichenUebernehmen(ui::TextBox& feld, const Wert& vorher);
// The same on the text of the grid's current cell.
void FormGitterZeichenUebernehmen(ui::Grid& gitter, const Wert& vorher);

// KeyPress of a decimal field: "," becomes "."; then 1 for a digit or ".",
// -1 for a control character (below 32), DEL (127), "+" and "-", and 0 for
// anything else (the blank included), which beeps and drops the character
// (taste := 0).
int FormDezimalTastePruefen(int& taste);

// KeyPress of a grid, before the character is appended to the current
// cell: -1 for a control character (below 32), DEL (127), "+" and "-"; 1 for
// every other character. Never 0.
int FormSteuertastePruefen(int taste);

// Moves a grid to its next row after a row was completed: when Row + n >=
// Rows, n empty rows are appended first; Row := Row + 1; visible := Height /
// RowHeight(0) - 1, rounded to the nearest whole number (ties to even);
// when Row - TopRow >= visible - 1 the grid scrolls by one row (an error of
// the scrolling is ignored).
void FormGitterZeilenErgaenzen(ui::Grid& gitter, int n);

// Col := spalte, then the grid gets the focus.
void FormGitterSpalteSetzen(ui::Grid& gitter, int spalte);

// The value of a grid cell that holds a number, read as a whole, the one way
// every grid reads a typed number: a cell that is empty or holds only blanks
// gives 0 (no value typed); a decimal number as typed (an optional sign,
// digits with at most one "." or ",", blanks around it) gives its value.
// Any other text ("1.3002.000", "12a", "1,5,0", "-") is no number, never
// read as the number it begins with: no value comes back, and the caller
// refuses it with the message FormKeineZahlText, takes nothing and leaves the
// cell showing the text (FormGitterZelleZeigen gives it the focus for
// correction).
std::optional<double> FormZahlAusZelle(const std::string& text);
// The message of a cell text that is no number; `bezeichnung` names the cell
// ("Zeile 1, Refl.h.").
std::string FormKeineZahlText(const std::string& text, const std::string& bezeichnung);
// The cursor into the cell and the focus to the grid (when it can take it),
// so that a refused text can be corrected where it stands.
void FormGitterZelleZeigen(ui::Grid& gitter, int zeile, int spalte);
// The number a text box shows, read as a whole as FormZahlAusZelle reads a
// cell (an empty box gives 0; a box that reads "no value" when empty asks
// for that first), the one way every number box of the computation and
// maintenance windows is read. A text that is no number ("1.3.5", "12a")
// gives no value: the message FormKeineZahlText names the box by
// `bezeichnung` (its label as the window shows it) and the text, once per
// user action for the same box and text however many steps of the action
// read it (leaving the box, then the button that was clicked); the box
// keeps its text and gets the focus back for correction. The caller takes
// nothing from it and does not act.
std::optional<double> FormZahlAusFeld(ui::TextBox& feld, const std::string& bezeichnung);
// FormZahlAusFeld into `ziel`: true when the box shows a number (taken);
// false, with `ziel` unchanged, when it was refused.
bool FormZahlAusFeld(ui::TextBox& feld, const std::string& bezeichnung, double& ziel);
// A box that must hold a value (an empty box would hide a missing one):
// read as FormZahlAusFeld reads it, and an empty box (or one of blanks only)
// is refused too, with the message FormFehlendeZahlText, the focus back in
// the box.
std::optional<double> FormPflichtzahlAusFeld(ui::TextBox& feld, const std::string& bezeichnung);
// The message of a box or cell left empty that must hold a number.
std::string FormFehlendeZahlText(const std::string& bezeichnung);
