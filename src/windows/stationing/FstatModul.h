#pragma once
// Procedures of the free stationing that lay out its grids and show a
// station: the column heads, widths and alignments of the observation grids
// and the station values of a window.
#include <string>

#include "ui/Control.h"
#include "ui/Grid.h"

// Lays out an observation grid: mode 1 the ten polar columns, any other mode
// the nine columns of the connection grid ("Punktnr." 900, "Rechts" 1000,
// "Hoch" 1000, "Höhe" 800, "Richtung" 800, "Vertikal" 800, "sDistanz" 800,
// "Refl.h." 600, "Sy." 800 left-aligned, mode 1 also "Li.ver." 800
// left-aligned; the others right-aligned); 40 rows (10 in the reduced
// layout), one fixed row, no fixed column, heads in row 0, the top edge 50
// twips below `obenUnten` (the lower edge of the upper panel); shown,
// enabled, current row 1.
void FstatGitterKopf(ui::Grid& g, int modus, int obenUnten, bool reduziert);
// The nine heads of the connection grid written again into row 0.
void FstatGitterUeberschriften(ui::Grid& g);
// Station values shown: Rechts, Hoch and Höhe with Nachkommastellen
// decimals (not padded) into the three labels, the symbol into the box.
void FstatStandpunktAnzeigen(ui::Label& rechtsFeld, ui::Label& hochFeld, ui::Label& hoeheFeld,
                             ui::TextBox& symbolFeld, double rechts, double hoch, double hoehe,
                             const std::string& symbol);
