#include "windows/elements/Elementhilfen.h"

#include "batch/Stapelmodul.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "ui/Form.h"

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

bool ZeileVerlassen(const ui::Grid& g, int zeile,
                    std::initializer_list<const ui::Control*> knoepfe) {
  const ui::Control* fokus = g.form().activeControl();
  if (fokus == &g) return g.row() != zeile;
  for (const ui::Control* k : knoepfe)
    if (fokus == k) return false;
  return true;
}

bool ListePlatz(int index) {
  if (index < kListePlaetze) return true;
  Meldung(kListeVoll, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  return false;
}

bool NummernLesen(std::vector<std::string>& nummern) {
  std::string nr;
  const long gemeldet = StapelFehlerGemeldet();
  while (StapelLesenNr(nr) == kStapelGefunden) {
    if (static_cast<int>(nummern.size()) >= kListePlaetze) {
      Meldung(std::string(kListeVoll) + "\rDer Stapel wird abgebrochen.", MeldungsKnoepfe::OK,
              MeldungsSymbol::Ausruf);
      return false;
    }
    nummern.push_back(nr);
  }
  // A record the reader refused (an NR line without its number) ends the
  // run; the reader has shown the batch error message.
  return StapelFehlerGemeldet() == gemeldet;
}

}  // namespace element
