#pragma once
// The windows of the instrument subsystem and its dialog-driven runs.

// Registers QxTheoForm and QxNivDatForm with the command table (the main
// window's menus and the free-stationing window open them by name) and
// installs the settlement and deformation runs into the shell's menu
// services. Called once at start-up.
void InstrumentfensterRegistrieren();
