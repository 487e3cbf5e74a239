#include "windows/elements/Elementhilfen.h"

#include "shell/forms/Formularmodul.h"
#include "store/Koordinatenmodul.h"

namespace element {

void GitterEinrichten(ui::Grid& ueberschrift, ui::Grid& gitter, int spalten, int zeilen) {
  for (ui::Grid* g : {&ueberschrift, &gitter}) {
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setCols(spalten);
    g->setVisible(false);
  }
  ueberschrift.setRows(2);
  ueberschrift.setEnabled(false);
  ueberschrift.setTabStop(false);
  gitter.setRows(zeilen);
}

int PunktUebernehmen(Wert nummer, const Punktfelder& f) {
  const int i = KorFind(nummer);
  if (i < 0) return -1;
  const auto& kor = Kor();
  f.pnr = BibTrimAlles(nummer);
  f.rechts = kor.KorRechts(i);
  f.hoch = kor.KorHoch(i);
  f.hoehe = kor.KorHoehe(i);
  f.symbol = kor.KorSymbol(i);
  if (f.attribute) *f.attribute = kor.KorAttribute(i);
  f.zeigeRechts.setCaption(Zahl(f.rechts, -1, N()));
  f.zeigeHoch.setCaption(Zahl(f.hoch, -1, N()));
  f.zeigeHoehe.setCaption(Zahl(f.hoehe, -1, N()));
  f.zeigeSymbol.setCaption(f.symbol);
  GrafikPunktHervorheben(f.marke, f.pnr, f.rechts, f.hoch, f.symbol, 1, kGrafikRot);
  Formular().LetzterPunkt = Wert(f.pnr);
  return i;
}

}  // namespace element
