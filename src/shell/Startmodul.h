#pragma once
// QxStartModul: the program's entry and its end.
#include <functional>

// The program's entry: creates the main window QxarvoMDIForm when it does not
// exist and makes it visible (which loads it: status bar, HauptInitialisierung;
// shows it; activates it). Also installs the shell's windows into the seams
// of the store (dialogs, menu lock) and the graphics module (the fit on the
// first stored point, the symbol table). No arguments, no result; the caller runs
// the event loop afterwards.
void Main();

// Ends the program at once, after the exit command was confirmed: the
// installed end routine leaves the event loop (the front end installs it);
// without one (headless) only ProgrammEndeAngefordert() becomes true.
void ProgrammBeenden();
void ProgrammEndeDienstSetzen(std::function<void()> beenden);
bool ProgrammEndeAngefordert();
// Clears the request (tests).
void ProgrammEndeZuruecksetzen();
