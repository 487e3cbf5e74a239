/*
 * Lays out the observation grids of the free stationing and writes station values into the
 * controls it is handed. Both grid functions take their heads from one column table, so
 * relabelling gives the same texts as the first layout.
 */
#include "windows/stationing/FstatModul.h"

#include "store/Bibliotheksmodul.h"
#include "store/Zustand.h"

namespace {
struct Spalte {
  const char* kopf;
  int breite;
  ui::Alignment ausrichtung;
};
// The position in this table is the grid column; "Li.ver." must stay last, because the nine-column
// layout simply stops before it.
constexpr Spalte kSpalten[] = {
    {"Punktnr.", 900, ui::Alignment::Right}, {"Rechts", 1000, ui::Alignment::Right},
    {"Hoch", 1000, ui::Alignment::Right},    {"Höhe", 800, ui::Alignment::Right},
    {"Richtung", 800, ui::Alignment::Right}, {"Vertikal", 800, ui::Alignment::Right},
    {"sDistanz", 800, ui::Alignment::Right}, {"Refl.h.", 600, ui::Alignment::Right},
    {"Sy.", 800, ui::Alignment::Left},       {"Li.ver.", 800, ui::Alignment::Left}};
}  // namespace

void FstatGitterKopf(ui::Grid& g, int modus, int obenUnten, bool reduziert) {
  const int spalten = modus == 1 ? 10 : 9;
  g.setCols(spalten);
  g.setRows(reduziert ? 10 : 40);
  g.setFixedRows(1);
  g.setFixedCols(0);
  for (int c = 0; c < spalten; ++c) {
    g.setColWidth(c, kSpalten[c].breite);
    g.setColAlignment(c, kSpalten[c].ausrichtung);
    g.setTextMatrix(0, c, kSpalten[c].kopf);
  }
  g.setTop(obenUnten + 50);
  g.setVisible(true);
  g.setEnabled(true);
  g.setRow(1);
}

void FstatGitterUeberschriften(ui::Grid& g) {
  // The bound by g.cols() keeps a narrower grid from being addressed outside its columns; a tenth
  // head is left as it stands.
  for (int c = 0; c < 9 && c < g.cols(); ++c) g.setTextMatrix(0, c, kSpalten[c].kopf);
}

void FstatStandpunktAnzeigen(ui::Label& rechtsFeld, ui::Label& hochFeld, ui::Label& hoeheFeld,
                             ui::TextBox& symbolFeld, double rechts, double hoch, double hoehe,
                             const std::string& symbol) {
  const int d = Opt().Nachkommastellen;
  rechtsFeld.setCaption(BibFormatZahl(Wert(rechts), -1, d));
  hochFeld.setCaption(BibFormatZahl(Wert(hoch), -1, d));
  hoeheFeld.setCaption(BibFormatZahl(Wert(hoehe), -1, d));
  symbolFeld.setText(symbol);
}
