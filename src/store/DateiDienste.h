#pragma once
// What the file readers and choosers need of the application shell, as
// seams: the shell installs the real windows, tests script them, and without
// an installed service (headless, automation) each has a quiet default.
//
//  - the file chooser (open and save dialogs of a common-dialog control),
//  - the file-exists question "Datei schon vorhanden:" (Anhängen /
//    Überschreiben / - Abbruch -),
//  - the free-format window (column description of the free-definable
//    format),
//  - while a coordinate file is read: the Stop image of the tool bar, the
//    three main-window controls that are locked, the hourglass pointer.
//
// The stop request itself (the text "Stop" after a click on the Stop image)
// is Opt().StopAnforderung (store/Zustand.h).
#include <array>
#include <functional>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------
// File chooser
// ---------------------------------------------------------------------------

// Option bits of a file dialog (sums as the callers set them).
inline constexpr long kDateidialogUeberschreibenFragen = 2;    // ask before overwriting
inline constexpr long kDateidialogOhneSchreibschutz = 4;       // hide the read-only box
inline constexpr long kDateidialogMehrfachauswahl = 512;       // several files
inline constexpr long kDateidialogPfadMussExistieren = 2048;   // the folder must exist
inline constexpr long kDateidialogDateiMussExistieren = 4096;  // the file must exist
inline constexpr long kDateidialogExplorer = 524288;           // explorer style

// The properties of a common-dialog control as the choosers set them. Every
// window that chooses files keeps one; the chooser procedures fill it and
// show it through DateidialogZeigen.
struct Dateidialog {
  bool abbruchAlsFehler = false;  // cancelling is reported (always set by the choosers)
  std::string titel;              // caption
  std::string filter;             // "Text|Muster|Text|Muster..." or a bare pattern
  int filterIndex = 1;
  std::string dateiname;         // proposed name in, chosen name out (full path)
  long flags = 0;                // sum of the kDateidialog... bits
  std::string startverzeichnis;  // folder the dialog opens in
  // With kDateidialogMehrfachauswahl: the chosen files as full paths, one
  // entry per file (names with blanks stay whole).
  std::vector<std::string> dateinamen;
};

enum class DateidialogArt { Oeffnen, Speichern };

// The dialog service: shows the dialog and fills `dateiname` (and
// `dateinamen` for several files). true = chosen, false = cancelled or the
// dialog failed.
using DateidialogDienst = std::function<bool(DateidialogArt, Dateidialog&)>;
void DateidialogDienstSetzen(DateidialogDienst dienst);
// Shows the dialog; headless default: cancelled (false).
bool DateidialogZeigen(DateidialogArt art, Dateidialog& dialog);

// ---------------------------------------------------------------------------
// File-exists question
// ---------------------------------------------------------------------------

// "Datei schon vorhanden:" with the file name (a name longer than 50
// characters shown as "..." and its last 50 characters) and the buttons
// "Anhängen" (0), "Überschreiben" (1), "- Abbruch -" (-1).
using DateiVorhandenDienst = std::function<int(const std::string& name)>;
void DateiVorhandenDienstSetzen(DateiVorhandenDienst dienst);
// Headless default: -1 (cancel: nothing is appended to or overwritten).
int DialogDateiVorhandenAbfragen(const std::string& name);

// ---------------------------------------------------------------------------
// Free-format window
// ---------------------------------------------------------------------------

// Shows the free-format window modally. Start: 1 and `spalten` := first and
// last column (counted from 1) of point number, Rechtswert, Hochwert, Höhe
// and code. Cancel: -1.
using FreiformatDienst = std::function<int(std::array<int, 10>& spalten)>;
void FreiformatDienstSetzen(FreiformatDienst dienst);
// Headless default: -1.
int FreiformatFensterZeigen(std::array<int, 10>& spalten);

// ---------------------------------------------------------------------------
// Main window while a file is read
// ---------------------------------------------------------------------------

struct LeseanzeigeDienste {
  // Stop image of the tool bar: visible and enabled (true) or hidden (false).
  std::function<void(bool)> stopBildZeigen;
  // FormMenuesFreigeben: enables (true) or disables the three controls of
  // the main window that must not be used while a file is read.
  std::function<void(bool)> menuesFreigeben;
  // Mouse pointer: hourglass (true) or the default one (false).
  std::function<void(bool)> sanduhr;
};
void LeseanzeigeDiensteSetzen(LeseanzeigeDienste dienste);
void StopBildZeigen(bool sichtbar);
void FormMenuesFreigeben(bool freigeben);
void SanduhrZeigen(bool sanduhr);

// ---------------------------------------------------------------------------
// Protokoll state
// ---------------------------------------------------------------------------

// Clears the Protokoll's "written since chosen" flag (ProtokollGeschrieben of
// the Protokoll writer) when a Protokoll file is chosen; the Protokoll
// subsystem or the shell installs it. Headless default: nothing.
void ProtokollGeschriebenDienstSetzen(std::function<void()> dienst);
void ProtokollGeschriebenLoeschen();

// Removes every installed service (tests).
void DateiDiensteZuruecksetzen();
