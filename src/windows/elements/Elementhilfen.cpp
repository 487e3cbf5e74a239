/*
 * Supplies the grid set-up, point look-up, row checks and messages that the element windows share.
 * The functions keep no state of their own: grids, point fields and number lists belong to the
 * calling window and are changed through references. A point look-up carries store values into the
 * window's fields, labels and graphics mark, and also sets the program-wide last point. Row checks
 * read the displayed cell text, so a row counts as empty by what it shows.
 */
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

// `nummer` is a local copy that KorFind may replace from its prompt; the fields therefore take it
// only after the look-up, so number and coordinates belong to the same point.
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

bool ZeileLeer(const ui::Grid& g, int zeile) {
  for (int c = 0; c < g.cols(); ++c)
    if (!g.textMatrix(zeile, c).empty()) return false;
  return true;
}

// The step down comes before the test, so row `zeile` itself is never chosen, even when empty:
// from row 4 with row 5 filled and row 6 empty, the cursor ends in row 6.
void NaechsteLeereZeile(ui::Grid& g, int zeile) {
  g.select(zeile, 0);
  do {
    FormGitterZeilenErgaenzen(g, 1);
  } while (!ZeileLeer(g, g.row()));
  g.setCol(0);
}

// A heading that already ends in a full stop gets no second one.
std::string Unvollstaendig(const std::string& pnr, const std::string& fehlt) {
  return (pnr.empty() ? std::string("Die Zeile") : "Die Zeile des Punktes " + pnr) +
         " ist unvollständig, es fehlt: " + fehlt + (fehlt.ends_with('.') ? "" : ".");
}

void UnvollstaendigMelden(const std::string& pnr, const std::string& fehlt) {
  Meldung(Unvollstaendig(pnr, fehlt) + "\rBitte zuerst diese Zeile vervollständigen.",
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
}

bool UnvollstaendigVerwerfen(const std::string& pnr, const std::string& fehlt) {
  return DialogFrageJaNein(Unvollstaendig(pnr, fehlt) +
                           "\rSie wird nicht gespeichert.\rTrotzdem beenden ? ") == kMeldungJa;
}

bool FokusAufKnopf(const ui::Grid& g, std::initializer_list<const ui::Control*> knoepfe) {
  const ui::Control* fokus = g.form().activeControl();
  for (const ui::Control* k : knoepfe)
    if (fokus == k) return true;
  return false;
}

// `offeneZeile` matters only when a number is shown: the row after the list is then offered plain
// deletion instead of Entf.
void ListenzeileNichtBerechnet(int zeile, const std::string& gezeigt, bool offeneZeile) {
  const std::string nr = std::to_string(zeile) + ". Zeile";
  std::string text;
  if (gezeigt.empty())
    text = "Die " + nr + " zeigt keine Punktnummer.\rBitte eine Punktnummer eingeben und mit " +
           "Enter bestätigen oder die Zeile mit Entf löschen.";
  else
    text = "Der Punkt " + gezeigt + " der " + nr +
           " ist nicht berechnet.\rBitte die Punktnummer mit Enter bestätigen" +
           (offeneZeile ? " oder löschen." : " oder die Zeile mit Entf löschen.");
  Meldung(text, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
}

// Index 1000 is the last that fits; 1001 brings the message.
bool ListePlatz(int index) {
  if (index < kListePlaetze) return true;
  Meldung(kListeVoll, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  return false;
}

bool NummernLesen(std::vector<std::string>& nummern) {
  std::string nr;
  // The count is taken before reading, because the loop ends alike at a refused record and after
  // the last number.
  const long gemeldet = StapelFehlerGemeldet();
  while (StapelLesenNr(nr) == kStapelGefunden) {
    // Tested before appending: 1001 numbers pass, the next one ends the run, and those already
    // read stay in `nummern`.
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
