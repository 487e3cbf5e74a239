#pragma once
// QxDialog: the dialog module of the shell. Drivers of the generic dialog
// windows (three choices, values, choices, point exists), the status-line
// routines and the standard message helpers.
//
// Every driver prepares its window, sets DialogErgebnis to the cancel answer
// -1 (so no answer of an earlier dialog is ever returned), shows the window
// modally, and returns the answer the window left in Dialog().DialogErgebnis
// (store/Zustand.h). A window closed by its frame answers cancel (-1; "ABB"
// for the point-exists window). Callers treat every negative answer as
// cancelled.
//
// Routines of this module that the store already declares, because the
// store calls them, are not repeated here: DialogPunktVorhandenBehandeln,
// DialogPunktanzahlAnzeigen (store/Dienste.h) and DialogDateiVorhandenAbfragen
// (store/DateiDienste.h). DialogDiensteInstallieren() plugs the real windows
// of this module into those seams.
#include <exception>
#include <functional>
#include <string>

#include "store/Wert.h"

namespace ui {
class Form;
}

// ---------------------------------------------------------------------------
// Measures of the main window that the dialogs read (kept by the main
// window: MDIBreite/MDIHoehe on every resize, MDIAktiviert 1 after its first
// activation, 0 before it and after "&VGA- Emulation"). Twips.
struct Hauptfenstermasse {
  double MDIBreite = 0;
  double MDIHoehe = 0;
  int MDIAktiviert = 0;
};
Hauptfenstermasse& Mdi();
void MdiZuruecksetzen();

// Installs the windows of this module into the store's seams: the
// point-exists window (QxPDoppForm) for DialogPunktVorhandenBehandeln, the
// three-choice window for DialogDateiVorhandenAbfragen, the layer's file
// chooser for DateidialogZeigen, and the main window's "StatusKordanz"
// panel for DialogPunktanzahlAnzeigen. The shell calls it once at start-up;
// tests call it after ui::installHeadless().
void DialogDiensteInstallieren();

// ---------------------------------------------------------------------------
// Status line (the main window's caption and status-bar panels; nothing
// happens while no main window is loaded).

// Caption of the main window := "Quorvane    " + name (four blanks); first
// panel := "   " + name + "   " (three blanks on each side).
void DialogDateinameAnzeigen(const std::string& name);
// Panel "StatusHilfe" := "   " + text + "   ".
void DialogHilfezeileAnzeigen(const std::string& text);

// ---------------------------------------------------------------------------
// Questions and messages. Title "Quorvane" unless said otherwise; no icon.
// Texts use CR (the single character 13) as line break. Numbers joined into
// texts carry a sign position (a non-negative number has one leading blank).

// Ja/Nein/Abbrechen; returns 6, 7 or 2 (also for Esc).
int DialogFrageJaNeinAbbruch(const std::string& frage);
// The same box for a question given as any value (its text form).
int DialogFrageJaNeinAbbruchText(const Wert& frage);
// Ja/Nein; returns 6 or 7.
int DialogFrageJaNein(const std::string& frage);
// "Punkt " CR CR number CR "schon vorhanden !", OK only.
void DialogMeldungPunktVorhanden(const Wert& pnr);
// "Fehler aufgetreten im Stapel" CR the batch file being run CR "Zeile: "
// and the line number in that file, OK only: the same report as the batch
// readers' (StapelFehlerMelden), so the user can find the line.
void DialogMeldungStapelfehler();
// Plain error report: "Fehler aufgetreten:" CR text, OK only. The one
// implementation for the names DialogMeldungFehler (store, files) and
// DialogMeldungLaufzeitfehler(text) of the shell's own callers.
void DialogMeldungFehler(const std::string& text);
// "Unerwartetes Dateiende in:" CR name, OK only.
void DialogMeldungDateiende(const std::string& name);

// A trapped run-time error: number, the error's own source, its
// description, and the help file and context that go with the box.
struct Laufzeitfehler {
  long Nummer = 0;
  std::string Quelle;
  std::string Beschreibung;
  std::string Hilfedatei;
  long Hilfekontext = 0;
};
// The run-time error for a caught exception: std::out_of_range 9 (index
// out of range), std::bad_alloc 7 (out of memory), std::overflow_error 6,
// std::invalid_argument 5, a file-system error 75, anything else 5; source
// "Quorvane", description the exception's text.
Laufzeitfehler LaufzeitfehlerAus(const std::exception& e);

// Report of a trapped run-time error: "Fehler " number " in " source
// " wurde ausgelöst durch " the error's source CR the error's description;
// OK only; title "Quorvane Fehlermeldung". `quelle` names module and
// procedure ("Koordinatenmodul.KorFind"). The one implementation for the
// names DialogMeldungProzedurfehler, DialogMeldungFehlerquelle,
// DialogMeldungFehlerProzedur and DialogMeldungLaufzeitfehler(source,
// error).
void DialogMeldungProzedurfehler(const std::string& quelle, const Laufzeitfehler& fehler);

// ---------------------------------------------------------------------------
// Three-choice window QxDialogForm. (The file-exists question is the
// store's DialogDateiVorhandenAbfragen, served by this window once
// DialogDiensteInstallieren ran.)

// "Punkt schon vorhanden:" with the number as an 8-character field;
// "Weiter" (Enter, 0) / "Zurück" (Esc, 1); -1 when closed by the frame.
int DialogPunktVorhandenWeiterAbfragen(const Wert& pnr);
// "Punkt schon vorhanden:" with the number; "Orientierung" (Enter, 0) /
// "Zurück" (Esc, 1) / "Abbruch" (-1); -1 when closed by the frame. No value
// (empty) when the window is open already.
Wert DialogPunktVorhandenOrientierungAbfragen(const Wert& pnr);
// Whether the last three-choice window shown closed without any of its
// buttons (by its frame): its -1 then means "closed", not "Abbruch".
bool DialogDreiwahlOhneAntwort();
// The window behind DialogDateiVorhandenAbfragen: "Datei schon vorhanden:"
// with the name (longer than 50 characters: "..." and its last 50);
// "Anhängen" (Enter, 0) / "Überschreiben" (1) / "- Abbruch -" (Esc, -1).
int DialogDateiVorhandenFenster(const std::string& dateiname);

// ---------------------------------------------------------------------------
// Value-entry window QxDialmkForm. Defaults are shown in their text form;
// the typed texts come back in DialogParameter slots 0 to 2. Result 1 or 2
// (OK with option 1 or 2 selected; 2 when the options are hidden) or -1.
// The value arguments are assigned from the slots whatever the answer.
//
// Decimals code of a value: -1 the typed text unchanged; 0 the typed number
// rounded down to a whole number; any other code the typed number. A value
// with a code other than -1 is a number: "OK" takes its field only when it
// holds a number as a whole ("," or "." as decimal point); a text that is no
// number ("12O5", "1.2.3") or an empty field is refused with a message
// naming the field by its label, the field keeps its text and gets the
// focus, and the window stays open. The one-value drivers take a code too
// (-1 when none is given: the text, unconverted).

int DialogWertAbfragen(const std::string& titel, const std::string& label, const Wert& vorgabe,
                       Wert& wert, int dezimalen = -1);
int DialogWertMitOptionAbfragen(const std::string& titel, const std::string& label,
                                const Wert& vorgabe, Wert& wert, const std::string& option1,
                                const std::string& option2, int dezimalen = -1);
int DialogZweiWerteAbfragen(const std::string& titel, const std::string& label1,
                            const Wert& vorgabe1, Wert& wert1, int dezimalen1,
                            const std::string& label2, const Wert& vorgabe2, Wert& wert2,
                            int dezimalen2);
int DialogDreiWerteAbfragen(const std::string& titel, const std::string& label1,
                            const Wert& vorgabe1, Wert& wert1, int dezimalen1,
                            const std::string& label2, const Wert& vorgabe2, Wert& wert2,
                            int dezimalen2, const std::string& label3, const Wert& vorgabe3,
                            Wert& wert3, int dezimalen3);
// A typed text converted by a decimals code (see above); a text that is no
// number as a whole (only what a cancelled window leaves) gives Empty.
Wert DialogWertUmwandeln(const Wert& getippt, int dezimalen);

// ---------------------------------------------------------------------------
// Choice window QxDialmuForm. Result: the number of the chosen option (1 to
// 3) or -1. "OK" is usable only while an option is selected.

// "Koordinaten in [mm]" / "[mm] / 10" (preselected) / "[mm] / 100".
int DialogKoordinateneinheitAbfragen();
// Three alternatives; none preselected. A width > 0 (twips) sets the
// window's width, > 1000 also the options' widths to width - 710.
int DialogAuswahlAbfragen(const std::string& titel, const std::string& text1,
                          const std::string& text2, const std::string& text3, int breite);
// Two alternatives (the third option hidden); none preselected.
int DialogAuswahl2Abfragen(const std::string& titel, const std::string& text1,
                           const std::string& text2, int breite);

// ---------------------------------------------------------------------------
// File-name windows. Every driver answers 0 when the caller may go ahead and
// -1 otherwise (cancelled, refused, or a file to be written could not be
// deleted). A file to be written that exists is deleted before 0 is
// answered. Names are full paths.

// Input and output file in QxDialog2DateinamenForm. `modus` 1 or 2: the
// output chooser proposes the input's name with `ausgabeErweiterung` (no
// point); any other: no proposal and no filters. On 0 both names hold the
// chosen files. Names of the same file (equal ignoring case, the same path
// once resolved, or the same file on disk) are refused with
// "Dateiname für Ein- und Ausgabe ist gleich:" and the input name.
int DialogEinAusgabeDateinamenAbfragen(std::string& eingabe, std::string& ausgabe,
                                       const std::string& eingabeFilter,
                                       const std::string& ausgabeFilter,
                                       const std::string& ausgabeErweiterung, int modus);

// One to three files in QxDialog3DateinamenForm. Per file: label (button
// caption and chooser title), name (in: shown with the codes 12/22/32;
// out: the chosen name), access mode "r" or "w", proposed name or pattern
// ("*.kor"), filter ("Gesamtdatei|*.ges"). `code`: 12 (one file), 22 (two),
// 32 (three, names given) or 33 (three, none given); another code fills no
// slot and leaves DialogWert alone (the window shows what the slots hold).
int DialogDateinamen1Abfragen(const std::string& titel, const std::string& label,
                              std::string& name, const std::string& modus,
                              const std::string& vorschlag, const std::string& filter, int code);
int DialogDateinamen2Abfragen(const std::string& titel, const std::string& label1,
                              std::string& name1, const std::string& modus1,
                              const std::string& vorschlag1, const std::string& filter1,
                              const std::string& label2, std::string& name2,
                              const std::string& modus2, const std::string& vorschlag2,
                              const std::string& filter2, int code);
int DialogDateinamen3Abfragen(const std::string& titel, const std::string& label1,
                              std::string& name1, const std::string& modus1,
                              const std::string& vorschlag1, const std::string& filter1,
                              const std::string& label2, std::string& name2,
                              const std::string& modus2, const std::string& vorschlag2,
                              const std::string& filter2, const std::string& label3,
                              std::string& name3, const std::string& modus3,
                              const std::string& vorschlag3, const std::string& filter3,
                              int code);

// ---------------------------------------------------------------------------
// Point-range window QxPunktbereichForm (point maintenance's; reached through
// the seam below, which point maintenance installs). The window reads its
// source from DialogWert when it loads (a file name, or empty for the current
// points), shows `titel` as caption and, when `lesenAusText` is not empty,
// that text in its label "PuBerTextLesenAus"; on OK it writes the typed texts
// into DialogParameter slots 0 to 7 and 12 (from/to point number, from
// Rechts, from Hoch, to Rechts, to Hoch, from/to Höhe, symbol) and
// DialogErgebnis 0. Without an installed window the answer is cancel (-1).
struct PunktbereichAufruf {
  std::string titel;
  std::string lesenAusText;
};
void PunktbereichFensterDienstSetzen(std::function<void(const PunktbereichAufruf&)> dienst);

// Asks the bounds of a point range: answer 0 (OK) or -1 (cancelled). The out
// values are assigned whatever the answer, each from DialogParameter slot
// (its position - 3): an empty slot gives Null (an open bound); otherwise
// point numbers trimmed of blanks and tabs (BibTrimAlles), the six
// coordinate and height bounds as numbers read as a whole (BibZahlAusText:
// "," or "."; blanks only, an open bound: Null; the window refuses any
// other text), the
// spare bounds (slots 8, 9) with "," turned into ".", the spare values
// (slots 10, 11) and the symbol (slot 12) as typed. With `ausDatei` false
// the window says "Punkte aus aktuellen Koordinaten" and gets no file name;
// `reserve` is not read.
int DialogPunktbereichAbfragen(const std::string& titel, const std::string& quelldatei,
                               Wert& pnrVon, Wert& pnrBis, Wert& rechtsVon, Wert& hochVon,
                               Wert& rechtsBis, Wert& hochBis, Wert& hoeheVon, Wert& hoeheBis,
                               Wert& reservegrenze1, Wert& reservegrenze2, Wert& reservewert1,
                               Wert& reservewert2, Wert& symbol, bool ausDatei,
                               const Wert& reserve);

// ---------------------------------------------------------------------------
// Helpers shared by the dialog windows.

// Placement of the value and choice windows on activation: Left := the main
// window's Left; Width := main Width / 2 when MDIAktiviert is not 0; Top :=
// 2 x the height of the main window's tool bar "Symbolleiste". Nothing
// without a loaded main window.
void DialogAmHauptfensterAusrichten(ui::Form& f);
// Heights (twips) of the main window's tool bar and status bar; 0 for a bar
// (or a main window) that is not there.
void DialogHauptfensterLeisten(int& leiste, int& status);
// Placement of the file-name windows on activation: over the left half of
// the main window (Left := its Left + 70, Top := its Top + 660 + the tool
// bar's height, Width := its Width / 2 - 70, Height := its Height - own Top
// - the status bar's height). Nothing without a loaded main window.
void DialogLinkeHaelfteAusrichten(ui::Form& f);
// A file name as the file-name windows show it: 70 characters or more as
// "..." and its last 67 characters, else whole.
std::string DialogDateinameKuerzen(const std::string& name);
// A number as text with sign position: " 12", "-3".
std::string DialogZahlMitVorzeichenstelle(double zahl);
