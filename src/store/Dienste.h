#pragma once
// Services of the shell and of the graphics window that the point store
// calls. Each is a small seam: a function the store calls, a setter through
// which the UI layer installs the real window, and a headless default (no
// window; tests script the answers through the setter).
//
// DienstZuruecksetzen() puts every seam back to its headless default.
#include <functional>
#include <string>

#include "store/Wert.h"

// ---------------------------------------------------------------------------
// "Punkt vorhanden": the decision about a number that exists already.

// What the dialog shows: the number, the existing (old) point in slot
// `Slot`, the new point, and the deviations old minus new (metres).
struct PunktVorhandenDaten {
  std::string Pnr;  // the number as passed to KorSpeichern (text form)
  int Slot = -1;    // slot of the existing point
  double RechtsAlt = 0.0, HochAlt = 0.0, HoeheAlt = 0.0;
  std::string SymbolAlt;
  double RechtsNeu = 0.0, HochNeu = 0.0;
  Wert HoeheNeu;  // null or empty: the new point has no height
  std::string SymbolNeu;
  double dR = 0.0, dH = 0.0;
};

// The window QxPDoppForm, shown modally once. It returns the answer code
// "ABB" (cancel), "ALÖ" (overwrite the old point), "MIT" (average), "ANN"
// (renumber the old point), "NLÖ" (discard the new point), "NNN" (renumber
// the new point) or "RÜC" (show again). For "ANN" and "NNN" it leaves the
// new number the user typed in Dialog().DialogWert.
using PunktVorhandenFrage = std::function<std::string(const PunktVorhandenDaten&)>;
// Installs the window (an empty function restores the headless default, which
// answers "ABB": without a window nothing in the store is changed).
void PunktVorhandenFrageSetzen(PunktVorhandenFrage frage);
// Shows the window once through the installed seam; stores the answer in
// Dialog().DialogErgebnis and returns it.
std::string PunktVorhandenFragen(const PunktVorhandenDaten& daten);

// The driver of the "Punkt vorhanden" decision, called by KorSpeichern only,
// for every point to be stored. Looks `nummer` up with KorIndex.
// - Not found: rueckgabe := nummer; result 0.
// - Found at slot k: dR := KorRechts(k) - rechts, dH := KorHoch(k) - hoch
//   (old minus new, metres); the window is shown again while it answers
//   "RÜC"; then by answer:
//   "ABB" -> -1 (nothing changed);
//   "ALÖ" -> slot k takes rechts, hoch, hoehe (no height: 0.0) and symbol,
//            its number and attributes stay; rueckgabe := nummer; 1;
//   "MIT" -> slot k's Rechts and Hoch become the means of old and new; the
//            height the mean when both are non-zero, the new one when the old
//            is 0.0, the old one when the new is missing or 0.0; the symbol
//            the new one only when the old one is empty; rechts, hoch and
//            hoehe := the resulting values of slot k; rueckgabe := nummer; 2;
//   "ANN" -> KorPnr(k) := BibTrimAlles(DialogWert); rechts, hoch := slot k's
//            coordinates; the store is sorted; rueckgabe := the new number; 3;
//   "NLÖ" -> rueckgabe := KorPnr(k); rechts, hoch := slot k's coordinates;
//            11;
//   "NNN" -> rueckgabe := nummer; nummer := BibTrimAlles(DialogWert); 13.
//   Any other answer counts as "ABB". "ANN" and "NNN" with an empty new
//   number, or while the store is full (the new point could not be added),
//   also count as "ABB" and change nothing.
// The driver never appends a point; KorSpeichern does.
int DialogPunktVorhandenBehandeln(Wert& nummer, double& rechts, double& hoch, Wert& hoehe,
                                  const std::string& symbol, double& dR, double& dH,
                                  Wert& rueckgabe);

// ---------------------------------------------------------------------------
// Single-point input (FormEinzelKorein) for a number missing from the store.

// The point editor: shown for `nummer` (the user may change it, and the
// caller's variable then holds the changed number); it stores the typed point
// with KorSpeichern (fresh attribute record) and returns 1 whatever
// KorSpeichern answered, or -1 when the user aborts.
using EinzelKoreinDienst = std::function<int(Wert& nummer)>;
// Installs the editor (empty function: headless default, which aborts: -1).
void EinzelKoreinDienstSetzen(EinzelKoreinDienst dienst);
int FormEinzelKorein(Wert& nummer);

// ---------------------------------------------------------------------------
// Status-bar panel "StatusKordanz" (point count).

using StatusKordanzDienst = std::function<void(const std::string& text)>;
// Installs the real panel (empty function: headless, the text is only kept).
void StatusKordanzDienstSetzen(StatusKordanzDienst dienst);
// Writes the panel's text (kept for StatusKordanzText() as well).
void StatusKordanzSetzen(const std::string& text);
// The text last written to the panel.
const std::string& StatusKordanzText();
// The panel shows the point count as text with a leading blank, " Punkte"
// and the suffix (a reader's progress text, or the empty text).
void DialogPunktanzahlAnzeigen(const std::string& zusatz);

// ---------------------------------------------------------------------------
// Graphics window: fit the visible part to the extent of all points.

using GrafikAusschnittDienst = std::function<void()>;
// Installs the graphics window's routine (empty function: headless, nothing
// happens).
void GrafikAusschnittDienstSetzen(GrafikAusschnittDienst dienst);
void GrafikAusschnittBerechnen();

// ---------------------------------------------------------------------------
// Main window: the two entries "&CADdy-Ascii-Datei lesen" and
// "&Condor-Grafikdatei lesen" of the Datei menu, shown in the Condor
// output-window mode and hidden otherwise (the options reader and writer set
// them).

using CondorMenueDienst = std::function<void(bool sichtbar)>;
// Installs the main window's routine (empty function: headless, nothing
// happens).
void CondorMenueDienstSetzen(CondorMenueDienst dienst);
void CondorMenueZeigen(bool sichtbar);

// Puts every seam of this file back to its headless default and clears the
// kept status text.
void DienstZuruecksetzen();
