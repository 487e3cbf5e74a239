#pragma once
// The point-selection list and its window QxPSelectForm (point maintenance
// builds the window and installs it here): a list of entries (point number,
// flag) addressed by position from 0, filled by a command, shown in the
// window where the user marks entries (flag 1), and read back by the
// command.
#include <functional>
#include <string>

// Empties the list.
void PunktselektionLeeren();
// Appends an entry at the end of the list.
void PunktselektionAnhaengen(const std::string& pnr, int flag);
// Entry i: its point number and flag; 0, or -1 (outputs untouched) when i is
// not a position of the list.
int PunktselektionEintrag(int i, std::string& pnr, int& flag);
// Number of entries.
int PunktselektionAnzahl();
// Sets the flag of entry i (the window marks and unmarks); nothing for a
// position outside the list.
void PunktselektionMarkieren(int i, int flag);

// The window: shown modally with the call mode in DialogWert (the commands
// set it first); it marks entries of the list and answers in DialogErgebnis
// (negative: cancelled). Installed by point maintenance; an empty function
// restores the headless default, which cancels.
void PunktselektionFensterDienstSetzen(std::function<void()> fenster);
// DialogErgebnis := -1, then the installed window.
void PunktselektionFensterZeigen();
// Whether a window is installed (point maintenance has been set up).
bool PunktselektionFensterVorhanden();
