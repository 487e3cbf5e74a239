/*
 * Shows the shared point-selection list in a grid and turns clicks, Enter and the buttons into
 * changes of that list's flags. onLoad stores the mode and calls PSelFormAnpass, which lets
 * pselgitteran size the grid before pselgittersetzen fills it; this order counts because the
 * number of rows decides where an entry stands. Zelle changes one flag together with its mark
 * cell, while AnAus and the reading branch of Seldatei change the list first and then redraw
 * through pselgittersetzen. The answer goes back through Dialog().DialogErgebnis.
 */
#include "maintenance/QxPSelectForm.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "shell/Dialog.h"
#include "shell/Punktselektion.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Events.h"

namespace {
constexpr int kNummerBreite = 1200;
constexpr int kMarkeBreite = 300;
// An even number, so that the grid starts with whole pairs: 200 columns are 100 pairs.
constexpr int kGrundspalten = 200;
}  // namespace

QxPSelectForm::QxPSelectForm() : ui::Form("QxPSelectForm", ui::FormKind::Dialog) {
  setCaption("Quorvane Punktselektion");
  setDesignClientSize(8840, 7210);
  setKeyPreview(true);

  // A click acts on the cell under the mouse, Enter on the grid's current cell.
  PSelGitter.onClick = [this] { Zelle(PSelGitter.mouseRow(), PSelGitter.mouseCol()); };
  PSelGitter.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Return) Zelle(PSelGitter.row(), PSelGitter.col());
  };
  for (int i = 0; i <= 3; ++i) PSelAnAus(i).onClick = [this, i] { AnAus(i); };
  for (int i = 0; i <= 1; ++i) PSelSeldatei(i).onClick = [this, i] { Seldatei(i); };
  PSelVerlassen(0).onClick = [this] { Verlassen(0); };
  PSelVerlassen(1).onClick = [this] { Verlassen(-1); };
}

void QxPSelectForm::onLoad() {
  // A text that is no whole number gives mode 0.
  const Wert& wert = Dialog().DialogWert;
  // The mode handed over: a number, or a text that is a whole number.
  modus_ = wert.istZahl() ? static_cast<int>(wert.zahl())
                          : static_cast<int>(BibGanzzahlAusText(wert.text()).value_or(0));
  anzahl_ = PunktselektionAnzahl();
  PSelVerlassen(1).setVisible(true);
  PSelFormAnpass();
}

void QxPSelectForm::PSelFormAnpass() {
  pselgitteran(PSelGitter);
  pselgittersetzen(PSelGitter);
  anzahl_ = PunktselektionAnzahl();
  if (ui::Form* haupt = ui::mainForm()) {
    // The division drops the remainder, so the limit is a main window width of 12000. From there
    // on this window is centred over it; below that it takes over the main window's place and
    // size.
    if (haupt->width() / 15 >= 800) {
      setLeft(haupt->left() + haupt->width() / 2 - width() / 2);
      setTop(haupt->top() + haupt->height() / 2 - height() / 2);
    } else {
      setLeft(haupt->left());
      setTop(haupt->top());
      setWidth(haupt->width());
      setHeight(haupt->height());
    }
  }
  // Measured again because the window may just have taken the main window's height. With a height
  // of 7210 and a frame of 1800 the grid gets 4010; if nothing positive is left, it keeps the
  // height from pselgitteran.
  const int h = height() - SelektionsRahmen.height() - 1400;
  if (h > 0) PSelGitter.setHeight(h);
  SelektionsRahmen.setTop(PSelGitter.top() + PSelGitter.height() + 150);
}

void QxPSelectForm::pselgitteran(ui::Grid& g) {
  g.setWidth(std::max(0, width() - 400));
  g.setHeight(std::max(0, height() - 3000));
  // At least 1, because the next step divides by it. A window height of 7210 and rows of 300 give
  // 4210 / 300 = 14, less 2, so 12 rows.
  const int zeilenhoehe = std::max(1, g.rowHeight(0));
  // The grid keeps at least one row, so that every entry has its place.
  g.setRows(std::max(1, (height() - 3000) / zeilenhoehe - 2));
  g.setCols(kGrundspalten);
  g.setRowHeight(0, static_cast<int>(std::lround(Einstellungen().FormularZoomHoehe * 300)));
  g.setFixedRows(0);
  g.setFixedCols(0);
  for (int c = 0; c < g.cols(); ++c) {
    g.setColWidth(c, c % 2 == 0 ? kNummerBreite : kMarkeBreite);
    g.setColAlignment(c, ui::Alignment::Right);
  }
  g.setRow(0);
  g.setCol(0);
  g.setLeftCol(0);
  g.setTopRow(0);
  g.setVisible(true);
}

int QxPSelectForm::pselgittersetzen(ui::Grid& g) {
  const int zeilen = g.rows();
  const int anzahl = PunktselektionAnzahl();
  // Column pairs enough for every entry (two columns added at the right
  // whenever the entries run past the last pair).
  const int paare = std::max(1, (anzahl + zeilen - 1) / zeilen);
  // With 12 rows the 200 columns hold 1200 entries; entry 1201 needs pair 101, so the grid grows
  // to 202 columns. It is not narrowed again here.
  if (2 * paare > g.cols()) {
    const int alt = g.cols();
    g.setCols(2 * paare);
    for (int c = alt; c < g.cols(); ++c) {
      g.setColWidth(c, c % 2 == 0 ? kNummerBreite : kMarkeBreite);
      g.setColAlignment(c, ui::Alignment::Right);
    }
  }
  int i = 0;
  // The body runs once even for an empty list and then writes the first pair; Zelle refuses a
  // click there, since index 0 is not below a count of 0.
  do {
    std::string pnr;
    int flag = 0;
    PunktselektionEintrag(i, pnr, flag);
    // With 12 rows, entry 30 stands in row 6, its number in column 4 and its mark in column 5.
    const int r = i % zeilen;
    const int c = 2 * (i / zeilen);
    g.setTextMatrix(r, c, BibTrimAlles(Wert(pnr)));
    g.setTextMatrix(r, c + 1, flag == 1 ? "x" : "-");
    ++i;
  } while (i <= anzahl - 1);
  return 0;
}

// Reverses the placing done by pselgittersetzen: a click on row 6, column 5 goes back to number
// column 4, and 4 / 2 * 12 + 6 gives entry 30. Both must use the same row count, or the wrong
// entry is switched.
void QxPSelectForm::Zelle(int zeile, int spalte) {
  ui::Grid& g = PSelGitter;
  if (zeile < 0 || spalte < 0 || zeile >= g.rows() || spalte >= g.cols()) return;
  const int nummernspalte = spalte % 2 == 1 ? spalte - 1 : spalte;
  const int index = nummernspalte / 2 * g.rows() + zeile;
  // Cells behind the last entry carry no number and are passed over.
  if (g.textMatrix(zeile, nummernspalte).empty() || index >= anzahl_) return;
  // The mark on display decides the direction, not the list's flag, so any other change to the
  // flags has to be followed by a redraw.
  if (g.textMatrix(zeile, nummernspalte + 1) == "x") {
    g.setTextMatrix(zeile, nummernspalte + 1, "-");
    PunktselektionAus(index);
  } else {
    g.setTextMatrix(zeile, nummernspalte + 1, "x");
    PunktselektionAn(index);
  }
  // Makes the clicked cell the current one, so that a following Enter switches the same entry.
  g.setRow(zeile);
  g.setCol(spalte);
}

void QxPSelectForm::AnAus(int index) {
  if (index == 0 || index == 3) {
    for (int i = 0; i < anzahl_; ++i) index == 0 ? PunktselektionAn(i) : PunktselektionAus(i);
    pselgittersetzen(PSelGitter);
    return;
  }
  Wert von, bis;
  // A negative answer leaves list and grid untouched.
  if (DialogZweiWerteAbfragen(index == 1 ? "Punkte anschalten" : "Punkte ausschalten",
                              "von Punktnr.", Wert(""), von, -1, "bis Punktnr.", Wert(""), bis,
                              -1) < 0)
    return;
  PunktselektionBereich(BibTrimAlles(von), BibTrimAlles(bis), index == 1 ? 1 : 0);
  pselgittersetzen(PSelGitter);
}

void QxPSelectForm::Seldatei(int index) {
  std::string name;
  if (index == 0) {
    const std::optional<int> r =
        DateiAuswaehlen(PSelCommonDialog, "Selektionsdatei lesen", "",
                        "Selektionsdatei|*.sel|Gesamtdatei|*.ges", name, "r");
    // An empty name makes pselsellesen return -1, so a choice that was broken off empties the name
    // label but changes neither flags nor grid.
    if (!r || *r < 0) name.clear();
    PselSeldateiname(0).setCaption(DialogDateinameKuerzen(name));
    if (pselsellesen(name) >= 0) pselgittersetzen(PSelGitter);
    return;
  }
  const std::optional<int> r = DateiAuswaehlen(PSelCommonDialog, "Selektionsdatei schreiben", "",
                                               "Selektionsdatei|*.sel", name, "w");
  if (!r || *r < 0) return;
  pselselschreiben(name);
}

int QxPSelectForm::pselsellesen(const std::string& name) {
  if (name.empty()) return -1;
  std::vector<std::string> zeilen;
  std::string fehler;
  if (!TextdateiLesen(name, zeilen, fehler)) {
    Meldung("Selektionsdatei\r" + name + "\rkann nicht gelesen werden !\r" + fehler,
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return -1;
  }
  // Has to stand between the successful read and the matching below: earlier, an unreadable file
  // would cost the old selection; later, it would wipe out the new one.
  PunktselektionAlleAus();
  // Each line selects every entry whose number equals it exactly: the
  // entries are looked up by number once, not searched for every line.
  std::unordered_map<std::string, std::vector<int>> eintraege;
  const int anzahl = PunktselektionAnzahl();
  eintraege.reserve(static_cast<size_t>(anzahl));
  for (int i = 0; i < anzahl; ++i) {
    std::string pnr;
    int flag = 0;
    PunktselektionEintrag(i, pnr, flag);
    // Entries may share a number; all their indexes are kept, so one line of the file selects each
    // of them.
    eintraege[pnr].push_back(i);
  }
  for (const std::string& zeile : zeilen) {
    // The line is compared as it was read, without trimming; a line that matches no entry is
    // skipped without a message.
    auto it = eintraege.find(zeile);
    if (it == eintraege.end()) continue;
    for (int i : it->second) PunktselektionAn(i);
  }
  return 0;
}

int QxPSelectForm::pselselschreiben(const std::string& name) {
  if (name.empty()) return -1;
  std::vector<std::string> zeilen;
  const int anzahl = PunktselektionAnzahl();
  for (int i = 0; i < anzahl; ++i) {
    std::string pnr;
    int flag = 0;
    PunktselektionEintrag(i, pnr, flag);
    // With nothing selected the list of lines stays empty, and the file is still written.
    if (flag == 1) zeilen.push_back(BibFormatDezimal(Wert(pnr), -1));
  }
  std::string fehler;
  if (!TextdateiSchreiben(name, zeilen, fehler)) {
    Meldung("Selektionsdatei\r" + name + "\rkann nicht geschrieben werden !\r" + fehler,
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return -1;
  }
  return 0;
}

void QxPSelectForm::Verlassen(int ergebnis) {
  // Set before unload, since onQueryUnload replaces the answer only when the close reason is not
  // Code.
  Dialog().DialogErgebnis = Wert(ergebnis);
  unload();
}

void QxPSelectForm::onKeyDown(int& taste, int) {
  if (taste != ui::key::Escape) return;
  // Zero marks the key as used up.
  taste = 0;
  Verlassen(-1);
}

void QxPSelectForm::onQueryUnload(bool&, ui::CloseReason reason) {
  if (reason != ui::CloseReason::Code) Dialog().DialogErgebnis = Wert(-1);
}
