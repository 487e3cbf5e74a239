#pragma once
// The point-selection list and its window QxPSelectForm (point maintenance
// builds the window and installs it here): a list of entries (point number,
// flag) addressed by position from 0, filled by a command, shown in the
// window where the user marks entries (flag 1), and read back by the
// command.
#include <functional>
#include <string>

// The list holds at most this many entries (positions 0 ... 50000).
inline constexpr int kPunktselektionPlaetze = 50001;

// Empties the list.
void PunktselektionLeeren();
// Appends an entry at the end of the list, the number exactly as handed
// over (never trimmed): 0, or -1 (nothing appended) when the list is full.
int PunktselektionAnhaengen(const std::string& pnr, int flag);
// Entry i: its point number and flag; 0, or -1 (outputs untouched) when i is
// not a position of the list.
int PunktselektionEintrag(int i, std::string& pnr, int& flag);
// Number of entries.
int PunktselektionAnzahl();
// Flag of entry i := 1 (An) or 0 (Aus): 0, or -1 (nothing changed) when i is
// not a position of the list.
int PunktselektionAn(int i);
int PunktselektionAus(int i);
// Every flag := 0.
void PunktselektionAlleAus();
// Flag := wert for every entry whose number lies in von ... bis (both
// inclusive), compared by the leading number first and then by the text
// after it (UtilNummernVergleich): with 10 and 20, the numbers 10, 10a, 15
// and 20 lie inside, 3, 1a, 20a, 21 and 100 outside. An empty von passes
// every number below; an empty bis only empty numbers.
void PunktselektionBereich(const std::string& von, const std::string& bis, int wert);
// Flag := wert for every entry whose number equals `pnr` exactly (same
// characters, case and blanks significant: "12" is neither "012" nor " 12").
void PunktselektionPnr(const std::string& pnr, int wert);

// The "&Drucken" items of the Setzungsmessung and Verformungsmessung menus:
// no effect.
void SetzVerformPlatzhalter();

// The window: shown modally with the call mode in DialogWert (the commands
// set it first); it marks entries of the list and answers in DialogErgebnis
// (negative: cancelled). Installed by point maintenance; an empty function
// restores the headless default, which cancels.
void PunktselektionFensterDienstSetzen(std::function<void()> fenster);
// DialogErgebnis := -1, then the installed window.
void PunktselektionFensterZeigen();
// Whether a window is installed (point maintenance has been set up).
bool PunktselektionFensterVorhanden();
