#pragma once
// The settlement and deformation runs of the main window's menus
// ("*.&hli -> Gesamtdatei", "&KOR -> Gesamtdatei"): per pass the three file
// names (old and new Gesamtdatei, the new epoch's Höhenliste or KOR file),
// the epoch's date, and the new Gesamtdatei; again until the file dialog is
// cancelled. Old and new naming the same file are refused by the dialog
// before the new file would be deleted (and again by the epoch writer).
#include <string>

void SetzVerformSetzungStarten();
void SetzVerformVerformungStarten();
// The date question for epoch k (title "Datum der Messung", today's date
// proposed); the typed text, or "" when cancelled.
std::string SetzVerformMessungsdatumAbfragen(int k);
