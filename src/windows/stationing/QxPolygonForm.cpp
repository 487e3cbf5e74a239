/*
 * Takes in a traverse (known points, angles, distances and a grid of new points), has PolygonCalc
 * compute it, shows the results in a second grid and stores the new points on request. Berechnen
 * reads and checks the input, computes, and keeps a copy of the input in berechnet_.
 * PolygonNeupunkteUebernehmen compares that copy with the present input, computes again if they
 * differ, and stores the points before it prints and records them. Wiedergabe fills the same
 * fields from a batch module and keeps the exact numbers behind the rounded texts. berechnetGilt_
 * and uebernommen_ decide whether closing has to ask first.
 */
#include "windows/stationing/QxPolygonForm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

namespace {

constexpr int kZeilen = 11;    // data rows of a grid
constexpr int kZeilenVga = 8;  // in the reduced layout
constexpr double kRing = 100;  // screen radius of the ring around a computed point

// Grid layouts: measurements (Modus 0) and results.
struct Gitterlayout {
  // The two lists run in parallel: PolygonGitterAn takes the number of columns from breiten and
  // reads a heading for each of them, so both need the same length.
  std::vector<const char*> koepfe;
  std::vector<int> breiten;
};
const Gitterlayout kMessung{{"Punktnr.", "Brech.winkel", "Strecke", "Symbol"},
                            {1000, 1200, 1200, 800}};
const Gitterlayout kErgebnis{{"Punktnr.", "Verbess.RW", "Verbess.HW", "Rechts", "Hoch"},
                             {1000, 1200, 1200, 1600, 1600}};

int N() { return Opt().Nachkommastellen; }

// Shows a number with the decimals set in the options, so the text may hold less than the number.
// Where the full value matters later, a Vorgabe keeps it next to the text.
std::string Zahl(double wert) { return BibFormatZahl(Wert(wert), -1, N()); }

std::string Trim(const std::string& text) { return BibTrimAlles(Wert(text)); }

// The grid's own navigation keys (the frame consumes every key of the grid).
bool Navigationstaste(int taste) {
  switch (taste) {
    case ui::key::Left:
    case ui::key::Right:
    case ui::key::Up:
    case ui::key::Down:
    case ui::key::PageUp:
    case ui::key::PageDown:
    case ui::key::Home:
    case ui::key::End:
      return true;
    default:
      return false;
  }
}

// A permitted value that was not formed becomes a default Wert, not 0, so the record does not
// carry it as a limit of zero.
Wert Toleranz(const std::optional<double>& t) { return t ? Wert(*t) : Wert(); }

}  // namespace

QxPolygonForm::QxPolygonForm() : Berechnungsfenster("QxPolygonForm") {
  setDesignClientSize(7080, 8700);
  // The marks are indexed by the number of the new point, both while storing and in the graphics
  // tables below, so the array has its full size from the start.
  PolygonNeupunktMarken.resize(kPolygonFeldgroesse);
  for (ui::Label* l : {&PolygonText(3), &PolygonText(4), &PolygonText(5), &PolygonText(14),
                       &PolygonText(15), &PolygonText(16), &PolygonAnfZielRechts,
                       &PolygonAnfZielHoch, &PolygonAnfZielHoehe, &PolygonAnfRechts,
                       &PolygonAnfHoch, &PolygonAnfHoehe, &PolygonEndRechts, &PolygonEndHoch,
                       &PolygonEndHoehe, &PolygonEndZielRechts, &PolygonEndZielHoch,
                       &PolygonEndZielHoehe})
    l->setAlignment(ui::Alignment::Right);
  for (ui::Grid* g : {&PolygonUebGitter, &PolygonGitter, &PolygonBerechUebGitter,
                      &PolygonBerechGitter}) {
    // The headings stand in separate one-row grids above the data grids, so row 0 of a data grid
    // is already the first point.
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setVisible(false);
  }
  PolygonUebGitter.setCols(4);
  PolygonGitter.setCols(4);
  PolygonBerechUebGitter.setCols(5);
  PolygonBerechGitter.setCols(5);
  for (ui::Grid* g : {&PolygonUebGitter, &PolygonBerechUebGitter}) {
    g->setRows(1);
    g->setEnabled(false);
    g->setTabStop(false);
  }
  PolygonGitter.setRows(kZeilen);
  PolygonBerechGitter.setRows(kZeilen);
  PolygonOptionTP.setValue(true);
  PolygonOptionOhneVerteilung.setValue(true);
  // Stays off until Berechnen has a result to take over; Messungsansicht turns it off again.
  PolygonEnd10.setEnabled(false);

  // --- Zug-Nr. ---
  auto zugNrRunter = [this] {
    // The target of the start point is hidden when no connection direction is used, and the focus
    // then goes straight to the start point.
    if (PolygonAnfZielPnr.visible())
      PolygonAnfZielPnr.setFocus();
    else
      PolygonAnfPnr.setFocus();
  };
  PolygonZugNr.onKeyDown = [this, zugNrRunter](int& taste, int) {
    if (taste == ui::key::Up && PolygonBernr.visible() && PolygonBernr.enabled())
      PolygonBernr.setFocus();
    if (taste == ui::key::Down) zugNrRunter();
  };
  PolygonZugNr.onKeyPress = [zugNrRunter](int& zeichen) {
    if (zeichen == 13) {
      zeichen = 0;
      zugNrRunter();
    }
  };
  // The number of the traverse is not part of Grundlage, so changing it after the computation
  // alters the record but does not cause a new computation.
  PolygonZugNr.onLostFocus = [this] { PolygonZugnummer = PolygonZugNr.text(); };

  // --- point fields ---
  auto punktfeld = [this](Festpunkt p, std::function<void()> enter) {
    // Gives the four point fields the same behaviour: Enter runs the given step, and leaving the
    // field looks the point up. The step only moves the focus; the look-up itself then comes from
    // onLostFocus, except for PFE, which does it in Enter.
    ui::TextBox& feld = *Feld(p).feld;
    feld.onKeyPress = [enter](int& zeichen) {
      if (LeerzeichenAbweisen(zeichen)) return;
      if (zeichen == 13) {
        zeichen = 0;
        enter();
      }
    };
    feld.onLostFocus = [this, p, &feld] {
      // The Enter of PFE moves the focus itself, which raises this event. The flag keeps the
      // look-up from running a second time, and is used up at once so that the next ordinary
      // leaving looks up again.
      if (p == PFE && endZielEnter_) {
        // Enter has just looked the point up.
        endZielEnter_ = false;
        return;
      }
      // Only a number that was not found holds the focus here. An empty field returns 1 and may be
      // left.
      if (PolygonFestpunktSuchen(p) < 0) {
        feld.setEnabled(true);
        feld.setFocus();
      }
    };
  };
  punktfeld(PFA, [this] { PolygonAnfPnr.setFocus(); });
  punktfeld(PA, [this] {
    if (PolygonAnfWi.visible())
      PolygonAnfWi.setFocus();
    else
      PolygonAnfStrecke.setFocus();
  });
  punktfeld(PE, [this] {
    if (PolygonEndWi.visible())
      PolygonEndWi.setFocus();
    else
      PolygonRechnen.setFocus();
  });
  punktfeld(PFE, [this] {
    // An empty number does nothing on Enter, so the result below is either found (0) or not found
    // (negative).
    if (Trim(PolygonEndZielPnr.text()).empty()) return;
    const int r = PolygonFestpunktSuchen(PFE);
    // Must be set before the focus moves, since moving it is what raises onLostFocus.
    endZielEnter_ = true;
    if (r == 0) {
      PolygonRechnen.setFocus();
    } else {
      PolygonEndPnr.setEnabled(true);
      PolygonEndPnr.setFocus();
    }
  });

  // --- angles and the first distance ---
  auto zahlfeld = [](ui::TextBox& feld, std::function<void()> enter) {
    feld.onKeyPress = [enter](int& zeichen) {
      if (zeichen == 13) {
        zeichen = 0;
        enter();
      }
    };
  };
  zahlfeld(PolygonAnfWi, [this] { PolygonAnfStrecke.setFocus(); });
  zahlfeld(PolygonAnfStrecke, [this] {
    // Into the first row; a number it shows is selected, so the next keys
    // type over it instead of appending.
    ui::Grid& g = PolygonGitter;
    g.select(0, 0);
    if (!g.text().empty()) g.setTextSelected(g.text());
    g.setFocus();
  });
  zahlfeld(PolygonEndWi, [this] {
    if (PolygonEndZielPnr.visible()) PolygonEndZielPnr.setFocus();
  });
  // A text that gives no number leaves the old value in place. Berechnen reads the three fields
  // again through FeldwerteLesen, so a value does not depend on its field having been left.
  PolygonAnfWi.onLostFocus = [this] {
    if (const auto w = Feldwert(PolygonAnfWi)) PolygonErsterWinkel = *w;
  };
  PolygonAnfStrecke.onLostFocus = [this] {
    if (const auto w = Feldwert(PolygonAnfStrecke)) PolygonErsteStrecke = *w;
  };
  PolygonEndWi.onLostFocus = [this] {
    if (const auto w = Feldwert(PolygonEndWi)) PolygonLetzterWinkel = *w;
  };

  // --- options ---
  for (ui::CheckBox* box : {&PolygonOptionAnschluss, &PolygonOptionAbschluss, &PolygonOptionFrei})
    box->onClick = [this, box] { Klick(*box); };

  // --- buttons ---
  PolygonRechnen.onClick = [this] { RechnenKlick(); };

  Rahmen r;
  r.titel = "VR 19.10 Polygonzüge";
  r.caption = "Polygonzüge";
  r.rechteMaustasteSchliesst = false;
  r.rissbez = &PolygonRißbez;
  r.bernr = &PolygonBernr;
  r.kopfTexte = {&PolygonText(0), &PolygonText(1)};
  r.ersterPunkt = &PolygonZugNr;
  r.abbruch = &PolygonEnd2;
  r.ok = &PolygonEnd10;
  r.uebGitter = &PolygonUebGitter;
  r.gitter = &PolygonGitter;
  // Enter walks through a row from left to right. GitterEnter0 leaves the grid when the point
  // number is empty, and GitterEnter3 goes on to the next point.
  r.spalten = {
      {"Punktnr.", 0, Eingabe::Kennung, [this] { GitterEnter0(); }},
      {"Brech.winkel", 0, Eingabe::Zahl, [this] { FormGitterSpalteSetzen(PolygonGitter, 2); }},
      {"Strecke", 0, Eingabe::Zahl, [this] { FormGitterSpalteSetzen(PolygonGitter, 3); }},
      {"Symbol", 0, Eingabe::Zahl, [this] { GitterEnter3(); }},
  };
  r.leisteHoehe = vsElastic3.height();
  r.leiste = {&vsElastic3,           &PolygonText(14),     &PolygonText(15),
              &PolygonText(16),      &PolygonText(9),      &PolygonEndPnr,
              &PolygonEndRechts,     &PolygonEndHoch,      &PolygonEndHoehe,
              &PolygonEndSym,        &PolygonText(12),     &PolygonEndWi,
              &PolygonText(11),      &PolygonEndZielPnr,   &PolygonEndZielRechts,
              &PolygonEndZielHoch,   &PolygonEndZielHoehe, &PolygonEndZielSym,
              &PolygonRechnen,       &PolygonEnd10,        &PolygonEnd2};
  r.vgaKnoepfeOben = false;
  r.feldnummern = {{&PolygonZugNr, 3},      {&PolygonAnfZielPnr, 4}, {&PolygonAnfPnr, 5},
                   {&PolygonAnfWi, 6},      {&PolygonAnfStrecke, 7}, {&PolygonGitter, 8},
                   {&PolygonBerechGitter, 9}, {&PolygonEndPnr, 10},  {&PolygonEndWi, 11},
                   {&PolygonEndZielPnr, 12}};
  // PolygonGrafikLöschen: the two lines and the four marks in the order PFA,
  // PFE, PA, PE; the rings follow in BeimEntladen.
  r.grafikAnschluss = [this] {
    return Grafiktabelle{Linie(PolygonLinien[0]),
                         Linie(PolygonLinien[1]),
                         Marke(PolygonFestpunktMarken[PFA]),
                         Marke(PolygonFestpunktMarken[PFE]),
                         Marke(PolygonFestpunktMarken[PA]),
                         Marke(PolygonFestpunktMarken[PE])};
  };
  // The marks of the stored new points.
  r.grafikKleinpunkt = [this] {
    Grafiktabelle t;
    // gespeichert_ counts the points already drawn by the take-over. It is 0 after each successful
    // computation, and the table is then empty.
    for (int i = 0; i < gespeichert_ && i < kPolygonFeldgroesse; ++i)
      t.push_back(Marke(PolygonNeupunktMarken[i]));
    return t;
  };
  r.grafikBeimLaden = [this] {
    Grafiktabelle t{Linie(PolygonLinien[0]), Linie(PolygonLinien[1])};
    // Unlike the table above, this one takes in the marks of all known and new points, whatever
    // gespeichert_ says.
    for (GrafikMarke& m : PolygonFestpunktMarken) t.push_back(Marke(m));
    for (GrafikMarke& m : PolygonNeupunktMarken) t.push_back(Marke(m));
    return t;
  };
  r.kleinpunktZuerst = false;
  RahmenEinrichten(std::move(r));
}

// ---------------------------------------------------------------------------
// Load, activation, resize, unload

void QxPolygonForm::Zustandsbeginn() {
  // Resets only the part inherited from PolygonZustand. The window's own members are outside that
  // assignment and are reset one by one below; a new one has to be added there.
  static_cast<PolygonZustand&>(*this) = PolygonZustand();
  zellVorgaben_.clear();
  ersterWinkelVorgabe_ = ersteStreckeVorgabe_ = letzterWinkelVorgabe_ = Vorgabe{};
  ergebnisansicht_ = false;
  gespeichert_ = 0;
  berechnetGilt_ = false;
  uebernommen_ = false;
  endZielEnter_ = false;
  ringe_.clear();
  for (bool& g : gefunden_) g = false;
  PolygonBerechUebGitter.setFontSize(8);
  PolygonBerechGitter.setFontSize(8);
}

void QxPolygonForm::Aktivierung() {
  // In a batch run Wiedergabe sets these switches and grids from the values of the module.
  if (Stapel().StapelModulAktiv) return;
  // The first activation.
  PolygonOptionWinkelabweichungAnAus(false);
  PolygonOptionAnschlussZielanaus(false);
  PolygonOptionAbschlussZielanaus(false);
  PolygonGitterAus(PolygonBerechUebGitter, PolygonBerechGitter);
  PolygonGitterAn(PolygonUebGitter, PolygonGitter, 0);
}

void QxPolygonForm::onResize() {
  Berechnungsfenster::onResize();
  const int h = height() - vsElastic2.height() - vsElastic3.height() - 1000;
  // A window too low to leave room between the two bars keeps the present height of the grids
  // instead of getting zero or a negative one.
  if (h > 0) {
    PolygonGitter.setHeight(h);
    PolygonBerechGitter.setHeight(h);
  }
}

void QxPolygonForm::BeimEntladen() { PolygonGrafikLöschen(); }

void QxPolygonForm::PolygonGrafikLöschen() {
  GrafikAnschlussLoeschen();
  // A ring is removed by drawing it again in white. This needs exactly the coordinates and radius
  // it was drawn with, which is why ringe_ keeps the coordinates and does not rely on the result
  // arrays, which a new computation overwrites.
  for (const auto& [rechts, hoch] : ringe_) GrafikKreismarkeZeichnen(rechts, hoch, kRing, kGrafikWeiss);
  ringe_.clear();
}

// ---------------------------------------------------------------------------
// Grids

int QxPolygonForm::GefuellteZeilen(const ui::Grid& g) const {
  // Searches from the bottom, so empty rows in between count as well: with text in rows 0, 1 and 4
  // the result is 5. A grid without text gives 0.
  for (int z = g.rows() - 1; z >= 0; --z)
    for (int c = 0; c < g.cols(); ++c)
      if (!g.textMatrix(z, c).empty()) return z + 1;
  return 0;
}

void QxPolygonForm::PolygonGitterAn(ui::Grid& ueb, ui::Grid& g, int modus) {
  // The heading grid and the data grid take their widths from one layout, so that their columns
  // stand under each other.
  const Gitterlayout& l = modus == 0 ? kMessung : kErgebnis;
  const int spalten = static_cast<int>(l.breiten.size());
  int inhalt = 0;
  for (int b : l.breiten) inhalt += b;
  const int breite = inhalt + 240;
  // Never fewer rows than the grid holds filled ones.
  const int zeilen =
      std::max(Mdi().MDIAktiviert != 0 ? kZeilen : kZeilenVga, GefuellteZeilen(g));

  ueb.setTop(static_cast<int>(vsElastic2.top() + vsElastic2.height() + 200));
  ueb.setWidth(breite);
  ueb.setHeight(static_cast<int>(1.1 * ueb.rowHeight(0)));
  ueb.setCols(spalten);
  ueb.setRows(1);
  for (int c = 0; c < spalten; ++c) {
    ueb.setCol(c);
    ueb.setText(l.koepfe[c]);
    ueb.setColWidth(c, l.breiten[c]);
    ueb.setColAlignment(c, c == 0 ? ui::Alignment::Left : ui::Alignment::Right);
  }
  ueb.setCol(0);
  ueb.setVisible(true);
  ueb.setEnabled(false);

  g.setTop(static_cast<int>(ueb.top() + 1.1 * ueb.rowHeight(0)));
  g.setWidth(breite);
  g.setCols(spalten);
  g.setRows(zeilen);
  g.setFixedRows(0);
  g.setFixedCols(0);
  for (int c = 0; c < spalten; ++c) {
    g.setColAlignment(c, ui::Alignment::Right);
    g.setColWidth(c, l.breiten[c]);
  }
  g.setVisible(true);
  g.setEnabled(true);
}

void QxPolygonForm::PolygonGitterAus(ui::Grid& ueb, ui::Grid& g) {
  ueb.setVisible(false);
  g.setVisible(false);
}

void QxPolygonForm::PolygonGitterDelete(ui::Grid& g) {
  const int r = g.row();
  // The rows below move up by one and the last one is emptied; the number of rows stays the same.
  for (int j = r; j <= g.rows() - 2; ++j)
    for (int c = 0; c < g.cols(); ++c) g.setTextMatrix(j, c, g.textMatrix(j + 1, c));
  for (int c = 0; c < g.cols(); ++c) g.setTextMatrix(g.rows() - 1, c, "");
  // The kept values must move together with their rows. Otherwise a row could stand next to the
  // exact values of the row that was above it before. Rows beyond the replayed ones have no entry
  // here.
  if (r < static_cast<int>(zellVorgaben_.size())) {
    zellVorgaben_.erase(zellVorgaben_.begin() + r);
  }
  g.select(r, 0);
}

void QxPolygonForm::PolygonGitterInsert(ui::Grid& g) {
  const int r = g.row();
  g.addItem("");
  // Runs from the bottom up, so that each row is copied down before it is overwritten from above.
  for (int j = g.rows() - 1; j >= r + 1; --j)
    for (int c = 0; c < g.cols(); ++c) g.setTextMatrix(j, c, g.textMatrix(j - 1, c));
  for (int c = 0; c < g.cols(); ++c) g.setTextMatrix(r, c, "");
  // The new entry has empty texts, and PolygonGitterLesen ignores such an entry; what is typed in
  // the new row is read from the cells.
  if (r < static_cast<int>(zellVorgaben_.size()))
    zellVorgaben_.insert(zellVorgaben_.begin() + r, std::array<Vorgabe, 2>{});
  g.select(r, 0);
}

void QxPolygonForm::GitterEnter0() {
  ui::Grid& g = PolygonGitter;
  const std::string pnr = Trim(g.text());
  if (pnr.empty()) {
    // The end of the new points.
    PolygonEndPnr.setEnabled(true);
    PolygonEndPnr.setFocus();
    return;
  }
  // A number that is already in the store needs the user's consent. Any answer other than 0 leaves
  // the cursor in the cell so that another number can be typed.
  if (KorIndex(Wert(pnr)) >= 0 && DialogPunktVorhandenWeiterAbfragen(Wert(pnr)) != 0) {
    g.setFocus();
    return;
  }
  Formular().LetzterPunkt = Wert(pnr);
  FormGitterSpalteSetzen(g, 1);
}

void QxPolygonForm::GitterEnter3() {
  ui::Grid& g = PolygonGitter;
  // row() counts from 0, so row() + 1 is the number of points up to and including this row. At the
  // maximum no row for a further point is opened.
  if (g.row() + 1 >= kPolygonMaxNeupunkte) {
    Meldung("Ein Polygonzug hat höchstens " + std::to_string(kPolygonMaxNeupunkte) +
                " Neupunkte.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    g.setFocus();
    return;
  }
  GitterZeilenErgaenzen(1);
  FormGitterSpalteSetzen(g, 0);
}

void QxPolygonForm::GitterTaste(int taste, int shift) {
  if (taste == ui::key::Return || taste == ui::key::Back || taste == ui::key::Escape) return;
  ui::Grid& g = PolygonGitter;
  int k = taste;
  FormGitterPunktnummerPlusMinus(g, k);
  if (k == ui::key::Delete) PolygonGitterDelete(g);
  if (k == ui::key::Insert) PolygonGitterInsert(g);
  if (Navigationstaste(k)) g.navigate(k, shift);
}

// ---------------------------------------------------------------------------
// Switches of the option fields

void QxPolygonForm::PolygonOptionAnschlussZielanaus(bool an) {
  // Only the visibility changes; texts and looked-up points stay and are there again when the
  // option is turned back on. The angle belongs to the target, so both appear and vanish together.
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &PolygonText(10), &PolygonAnfZielPnr, &PolygonAnfZielRechts, &PolygonAnfZielHoch,
           &PolygonAnfZielHoehe, &PolygonAnfZielSym, &PolygonAnfWi, &PolygonText(13)})
    c->setVisible(an);
}

void QxPolygonForm::PolygonOptionAbschlussZielanaus(bool an) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &PolygonText(11), &PolygonEndZielPnr, &PolygonEndZielRechts, &PolygonEndZielHoch,
           &PolygonEndZielHoehe, &PolygonEndZielSym, &PolygonText(12), &PolygonEndWi})
    c->setVisible(an);
}

void QxPolygonForm::PolygonOptionWinkelabweichungAnAus(bool an) {
  PolygonOptionMitVerteilung.setEnabled(an);
  PolygonOptionOhneVerteilung.setEnabled(an);
}

void QxPolygonForm::Klick(ui::CheckBox& box) {
  // The rules chain: a box set here runs its own rule. In a batch run only
  // the box itself changes.
  if (StapelLaeuft()) return;
  const bool an = box.value() == 1;
  if (&box == &PolygonOptionAnschluss) {
    if (an) {
      // Sets no other box, so a chain that turns this option on ends here.
      PolygonOptionAnschlussZielanaus(true);
    } else {
      // The end direction and the free traverse both build on the start direction, as their own
      // rules turn it on. Turning it off therefore clears them too.
      PolygonOptionAbschluss.setValue(0);
      PolygonOptionFrei.setValue(0);
      PolygonOptionWinkelabweichungAnAus(false);
      PolygonOptionAnschlussZielanaus(false);
      PolygonOptionOhneVerteilung.setValue(true);
    }
  } else if (&box == &PolygonOptionAbschluss) {
    if (an) {
      PolygonOptionAnschluss.setValue(1);
      PolygonOptionFrei.setValue(0);
      // Distributing the angle misclosure is offered only with both directions. It is opened here
      // but starts as not distributed, so the user has to choose it.
      PolygonOptionWinkelabweichungAnAus(true);
      PolygonOptionAbschlussZielanaus(true);
      PolygonOptionOhneVerteilung.setValue(true);
    } else {
      PolygonOptionWinkelabweichungAnAus(false);
      PolygonOptionAbschlussZielanaus(false);
    }
  } else if (an) {  // "Freier Zug"
    PolygonOptionAnschluss.setValue(1);
    // Runs the rule of that box as well if it was set: the target of the end point and its angle
    // are hidden. Turning the free traverse off again has no rule of its own and restores nothing.
    PolygonOptionAbschluss.setValue(0);
    PolygonOptionWinkelabweichungAnAus(false);
    PolygonOptionOhneVerteilung.setValue(true);
  }
}

// ---------------------------------------------------------------------------
// Known points

QxPolygonForm::Punktfeld QxPolygonForm::Feld(Festpunkt p) {
  // The one place that ties a known point to its controls, its record and its label. The record is
  // returned by pointer, so writing through the result changes the state of the window.
  switch (p) {
    case PFA:
      return {&PolygonAnfZielPnr, &PolygonAnfZielRechts, &PolygonAnfZielHoch,
              &PolygonAnfZielHoehe, &PolygonAnfZielSym, &PolygonAnschlusszielpunkt,
              "Anschlußzielp."};
    case PA:
      return {&PolygonAnfPnr,    &PolygonAnfRechts,      &PolygonAnfHoch, &PolygonAnfHoehe,
              &PolygonAnfSym,    &PolygonAnschlusspunkt, "Anschlußpunkt:"};
    case PE:
      return {&PolygonEndPnr,    &PolygonEndRechts,      &PolygonEndHoch, &PolygonEndHoehe,
              &PolygonEndSym,    &PolygonAbschlusspunkt, "Abschlußpunkt:"};
    case PFE:
    default:
      return {&PolygonEndZielPnr, &PolygonEndZielRechts, &PolygonEndZielHoch,
              &PolygonEndZielHoehe, &PolygonEndZielSym, &PolygonAbschlusszielpunkt,
              "Abschlußzielp."};
  }
}

void QxPolygonForm::Markieren(Festpunkt p) {
  const Polygonfestpunkt& q = *Feld(p).punkt;
  GrafikPunktHervorheben(PolygonFestpunktMarken[p], q.Pnr, q.Rechts, q.Hoch, q.Symbol, 1,
                         kGrafikRot);
}

// Returns 0 when the point was found, -1 when it was not, and 1 for an empty field. On success the
// record, the labels and gefunden_ are filled together from the same store entry.
int QxPolygonForm::PolygonFestpunktSuchen(Festpunkt p) {
  Punktfeld f = Feld(p);
  const std::string text = Trim(f.feld->text());
  // The earlier record stays as it is. Nachgeschlagen still refuses it later, because the empty
  // field no longer matches its number.
  if (text.empty()) return 1;
  Wert nummer(text);
  const int i = KorFind(nummer);
  if (i < 0) {
    gefunden_[p] = false;
    return -1;
  }
  const auto& kor = Kor();
  Polygonfestpunkt& q = *f.punkt;
  q.Pnr = Trim(kor.KorPnr(i));
  q.Rechts = kor.KorRechts(i);
  q.Hoch = kor.KorHoch(i);
  if (p != PFE) {
    q.Hoehe = kor.KorHoehe(i);
    q.Symbol = kor.KorSymbol(i);
  }
  gefunden_[p] = true;
  // A number the single-point input changed is the field's.
  if (q.Pnr != text) f.feld->setText(q.Pnr);
  f.rechts->setCaption(Zahl(kor.KorRechts(i)));
  f.hoch->setCaption(Zahl(kor.KorHoch(i)));
  f.hoehe->setCaption(Zahl(kor.KorHoehe(i)));
  f.symbol->setCaption(kor.KorSymbol(i));
  if (p != PFE) Markieren(p);
  // The start and end points decide whether the traverse is a ring, so the test runs after either
  // of them changes.
  if (p == PE || p == PA) Ringtest();
  return 0;
}

// Without the test for an empty number, two points not yet looked up would be equal and count as a
// ring.
void QxPolygonForm::Ringtest() {
  PolygonRingpolygon =
      !PolygonAbschlusspunkt.Pnr.empty() && PolygonAbschlusspunkt.Pnr == PolygonAnschlusspunkt.Pnr;
}

// A point counts only while its field still shows the number that was looked up; a number typed
// over it without a new look-up is refused. The const_cast is needed because Feld gives out
// pointers for writing, but here they are only read.
bool QxPolygonForm::Nachgeschlagen(Festpunkt p) const {
  const Punktfeld f = const_cast<QxPolygonForm*>(this)->Feld(p);
  return gefunden_[p] && !f.punkt->Pnr.empty() && Trim(f.feld->text()) == f.punkt->Pnr;
}

std::optional<double> QxPolygonForm::Feldwert(ui::TextBox& feld) {
  const Vorgabe* v = &feld == &PolygonAnfWi       ? &ersterWinkelVorgabe_
                     : &feld == &PolygonAnfStrecke ? &ersteStreckeVorgabe_
                                                   : &letzterWinkelVorgabe_;
  // While the field shows the replayed text unchanged, the exact number behind it counts. With
  // three decimals 123.45678 appears as 123.457, yet 123.45678 goes into the computation. Once the
  // user edits the text, the text counts.
  if (!v->text.empty() && feld.text() == v->text) return v->wert;
  const char* name = &feld == &PolygonAnfWi       ? "1. Brech.winkel"
                     : &feld == &PolygonAnfStrecke ? "1. Strecke"
                                                   : "letzter Brech.wi.";
  return FormZahlAusFeld(feld, name);
}

bool QxPolygonForm::FeldwerteLesen() {
  // The three numbers are read before the members are set, so a bad text in one field leaves the
  // three old values together.
  const auto erster = Feldwert(PolygonAnfWi);
  if (!erster) return false;
  const auto strecke = Feldwert(PolygonAnfStrecke);
  if (!strecke) return false;
  const auto letzter = Feldwert(PolygonEndWi);
  if (!letzter) return false;
  PolygonErsterWinkel = *erster;
  PolygonErsteStrecke = *strecke;
  PolygonLetzterWinkel = *letzter;
  return true;
}

// ---------------------------------------------------------------------------
// Computing and the two views

bool QxPolygonForm::Pruefen() {
  std::vector<Festpunkt> noetig{PA, PE};
  // Placed at the front so that the points are checked in the order of the traverse, from PFA to
  // PFE. The first one missing is reported and gets the focus.
  if (PolygonOptionAnschluss.value() == 1) noetig.insert(noetig.begin(), PFA);
  if (PolygonOptionAbschluss.value() == 1) noetig.push_back(PFE);
  for (Festpunkt p : noetig) {
    if (Nachgeschlagen(p)) continue;
    const Punktfeld f = Feld(p);
    Meldung(std::string("Der Polygonzug kann nicht berechnet werden:\rIm Feld \"") +
                f.beschriftung + "\" steht kein Punkt des Koordinatenspeichers.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    f.feld->setFocus();
    return false;
  }
  return true;
}

bool QxPolygonForm::PolygonGitterLesen() {
  ui::Grid& g = PolygonGitter;
  // Becomes the number of rows before the first one without a point number: with numbers in rows 0
  // to 2 and none in row 3 it is 3. If no row is without one, it stays the number of rows.
  int anzahl = g.rows();
  for (int i = 0; i < g.rows(); ++i)
    if (Trim(g.textMatrix(i, 0)).empty()) {
      anzahl = i;
      break;
    }
  // The new points are the rows up to the first without a number. A row
  // typed after them would be left out of the traverse without a word (and
  // the distance before it would run to PE): refused, naming the row, the
  // cursor in it.
  auto getippt = [&g](int zeile) {
    for (int c = 0; c < g.cols(); ++c)
      if (!Trim(g.textMatrix(zeile, c)).empty()) return true;
    return false;
  };
  for (int i = anzahl; i < g.rows(); ++i) {
    if (!getippt(i)) continue;
    const std::string leer = std::to_string(anzahl + 1);
    Meldung(i == anzahl
                ? "Der Polygonzug kann nicht berechnet werden:\rIn Zeile " + leer +
                      " fehlt die Punktnummer."
                : "Der Polygonzug kann nicht berechnet werden:\rZeile " + leer +
                      " ist leer, Zeile " + std::to_string(i + 1) +
                      " danach nicht.\rBitte die leere Zeile ausfüllen oder mit Entf löschen.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    if (g.visible()) FormGitterZelleZeigen(g, anzahl, 0);
    return false;
  }
  // GitterEnter3 stops at the maximum, but inserting rows can still push the list past it. Checked
  // before the copy below, which writes into arrays indexed by point.
  if (anzahl > kPolygonMaxNeupunkte) {
    Meldung("Der Polygonzug kann nicht berechnet werden:\rEr hat " + std::to_string(anzahl) +
                " Neupunkte, höchstens " + std::to_string(kPolygonMaxNeupunkte) +
                " sind möglich.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return false;
  }
  // A cell's value: the replayed value behind the text it shows, or the
  // text read as a whole number (GitterZahl); a text that is no number
  // stops the computation with its message, the cursor in the cell.
  auto wert = [this, &g](int zeile, int spalte) -> std::optional<double> {
    const std::string& text = g.textMatrix(zeile, spalte);
    if (zeile < static_cast<int>(zellVorgaben_.size())) {
      // Columns 1 and 2 of the grid are the angle and the distance; the kept values have no entry
      // for the point number, hence the shift by one.
      const Vorgabe& v = zellVorgaben_[zeile][spalte - 1];
      if (!v.text.empty() && v.text == text) return v.wert;
    }
    return GitterZahl(zeile, spalte);
  };
  // Collected apart first, so that a cell that cannot be read leaves the points, angles and
  // distances of the window unchanged.
  std::vector<std::array<double, 2>> werte(static_cast<size_t>(anzahl));
  for (int i = 0; i < anzahl; ++i)
    for (int spalte : {1, 2}) {
      const std::optional<double> w = wert(i, spalte);
      if (!w) return false;
      werte[static_cast<size_t>(i)][static_cast<size_t>(spalte - 1)] = *w;
    }
  PolygonAnzahl = anzahl;
  for (int i = 0; i < anzahl; ++i) {
    PolygonPnr[i] = Trim(g.textMatrix(i, 0));
    PolygonWinkel[i] = werte[static_cast<size_t>(i)][0];
    PolygonStrecke[i] = werte[static_cast<size_t>(i)][1];
    PolygonSymbol[i] = g.textMatrix(i, 3);
  }
  // The options, also for a traverse without new points.
  PolygonTPZug = PolygonOptionTP.value();
  PolygonMitAnschluss = PolygonOptionAnschluss.value() == 1;
  PolygonMitAbschluss = PolygonOptionAbschluss.value() == 1;
  PolygonFreierZug = PolygonOptionFrei.value() == 1;
  PolygonWinkelverteilung = PolygonOptionMitVerteilung.value();
  return true;
}

void QxPolygonForm::RechnenKlick() {
  // The caption of the button tells which view is shown: "Berechnung starten" begins with "BER"
  // and computes, while "Messung anzeigen" leads back to the measurements. Changing either caption
  // therefore changes what the button does.
  std::string kopf = BibLinks(PolygonRechnen.caption(), 3);
  std::transform(kopf.begin(), kopf.end(), kopf.begin(), ::toupper);
  if (kopf != "BER") {
    Messungsansicht();
    return;
  }
  Berechnen();
}

bool QxPolygonForm::Rechengrundlage::operator==(const Rechengrundlage& b) const {
  auto gleich = [](const Polygonfestpunkt& x, const Polygonfestpunkt& y) {
    // Height and symbol of a known point are not compared, so a difference in them alone does not
    // cause a new computation. The coordinates may be compared exactly because both sides are
    // copies of looked-up values, not separately computed ones.
    return x.Pnr == y.Pnr && x.Rechts == y.Rechts && x.Hoch == y.Hoch;
  };
  for (size_t i = 0; i < punkte.size(); ++i)
    if (!gleich(punkte[i], b.punkte[i])) return false;
  return felder == b.felder && wertfelder == b.wertfelder && werte == b.werte &&
         zellen == b.zellen && optionen == b.optionen;
}

// Takes the texts as well as the values behind them, so a text changed but not yet taken over by
// onLostFocus counts as a change too.
QxPolygonForm::Rechengrundlage QxPolygonForm::Grundlage() {
  Rechengrundlage g;
  for (Festpunkt p : {PFA, PA, PE, PFE}) {
    const Punktfeld f = Feld(p);
    g.felder[p] = Trim(f.feld->text());
    g.punkte[p] = *f.punkt;
  }
  g.wertfelder = {PolygonAnfWi.text(), PolygonAnfStrecke.text(), PolygonEndWi.text()};
  g.werte = {PolygonErsterWinkel, PolygonErsteStrecke, PolygonLetzterWinkel};
  // Reads the measurement grid, also while the results are shown. The symbol column is included,
  // and since the cells are kept in one list, a different number of rows counts as a change as
  // well.
  const ui::Grid& gitter = PolygonGitter;
  for (int z = 0; z < gitter.rows(); ++z)
    for (int c = 0; c < gitter.cols(); ++c) g.zellen.push_back(gitter.textMatrix(z, c));
  g.optionen = {PolygonOptionTP.value(), PolygonOptionAnschluss.value(),
                PolygonOptionAbschluss.value(), PolygonOptionFrei.value(),
                PolygonOptionMitVerteilung.value()};
  return g;
}

bool QxPolygonForm::Berechnen() {
  // The three values as their fields show them (as leaving a field takes them).
  if (!FeldwerteLesen() || !Pruefen() || !PolygonGitterLesen()) return false;
  PolygonMitAnschluss = PolygonOptionAnschluss.value() == 1;
  PolygonMitAbschluss = PolygonOptionAbschluss.value() == 1;
  PolygonWinkelverteilung = PolygonOptionMitVerteilung.value();
  // Any code other than 0 leaves with its message before the flags and the view change, so the
  // results are not shown for a traverse that could not be computed.
  if (const int code = PolygonCalc(*this, PolygonMitAnschluss, PolygonMitAbschluss,
                                   PolygonWinkelverteilung, PolygonRingpolygon);
      code != 0) {
    Meldung("Der Polygonzug kann nicht berechnet werden:\r" + PolygonMeldungstext(code, *this),
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    PolygonRechnen.setFocus();
    return false;
  }
  gespeichert_ = 0;
  berechnetGilt_ = true;
  uebernommen_ = false;
  // Taken after the input was read, because reading sets the three values that are part of it. A
  // copy made earlier could differ from the present input at once and cause a needless second
  // computation.
  berechnet_ = Grundlage();
  PolygonZeigeBerechnung();
  ergebnisansicht_ = true;
  PolygonRechnen.setCaption("Messung anzeigen");
  PolygonEnd10.setEnabled(true);
  PolygonEnd10.setFocus();
  return true;
}

void QxPolygonForm::Messungsansicht() {
  PolygonGitterAus(PolygonBerechUebGitter, PolygonBerechGitter);
  PolygonGitterAn(PolygonUebGitter, PolygonGitter, 0);
  // berechnetGilt_ stays set, so closing from this view still asks about the new points. The
  // take-over itself refuses to run until the results are shown again.
  ergebnisansicht_ = false;
  PolygonRechnen.setCaption("Berechnung starten");
  PolygonEnd10.setEnabled(false);
  PolygonRechnen.setFocus();
}

void QxPolygonForm::PolygonZeigeBerechnung() {
  PolygonGitterAus(PolygonUebGitter, PolygonGitter);
  ui::Grid& g = PolygonBerechGitter;
  // No rows of an earlier computation stay.
  g.setRows(1);
  g.clear();
  PolygonGitterAn(PolygonBerechUebGitter, g, 1);
  // The rings of an earlier computation go.
  for (const auto& [rechts, hoch] : ringe_) GrafikKreismarkeZeichnen(rechts, hoch, kRing, kGrafikWeiss);
  ringe_.clear();
  for (int i = 0; i < PolygonAnzahl; ++i) {
    // The emptied grid starts with its standard number of rows and grows for a longer traverse:
    // with 11 rows and 14 points three are added.
    if (i >= g.rows()) g.addItem("");
    g.setTextMatrix(i, 0, PolygonPnr[i]);
    g.setTextMatrix(i, 1, Zahl(PolygonVerbRW[i]));
    g.setTextMatrix(i, 2, Zahl(PolygonVerbHW[i]));
    g.setTextMatrix(i, 3, Zahl(PolygonRechts[i]));
    g.setTextMatrix(i, 4, Zahl(PolygonHoch[i]));
    GrafikKreismarkeZeichnen(PolygonRechts[i], PolygonHoch[i], kRing, kGrafikBlau);
    // Remembered so that the ring can be drawn over in white later, when the result arrays may
    // already hold other points.
    ringe_.emplace_back(PolygonRechts[i], PolygonHoch[i]);
  }
}

// ---------------------------------------------------------------------------
// Taking the new points over

int QxPolygonForm::PolygonNeupunkteUebernehmen() {
  if (!ergebnisansicht_) return -1;
  // An input changed since the computation: the traverse shown is computed
  // again (a new record) before anything is stored.
  if (!(Grundlage() == berechnet_) && !Berechnen()) return -1;
  // A misclosure beyond its permitted value is taken over only on the
  // surveyor's word.
  if (const std::string zuViel = Ueberschreitungen(); !zuViel.empty()) {
    if (DialogFrageJaNein("Der Polygonzug überschreitet die zulässigen Abweichungen:\r\r" + zuViel +
                          "\rNeupunkte trotzdem übernehmen ?") != kMeldungJa)
      return -1;
  }
  // Read after the check above, which may have computed the traverse again with a different number
  // of points.
  const int k = PolygonAnzahl;
  // The record names the new points as typed; their lines follow under the
  // numbers they were stored as.
  DruckPolygonzugDaten d;
  auto punkt = [](const Polygonfestpunkt& p) {
    return DruckPunkt{Wert(p.Pnr), Wert(p.Rechts), Wert(p.Hoch)};
  };
  d.zugnummer = Wert(PolygonZugnummer);
  d.fa = punkt(PolygonAnschlusszielpunkt);
  d.a = punkt(PolygonAnschlusspunkt);
  d.betaA = Wert(PolygonErsterWinkel);
  d.streckeA = Wert(PolygonErsteStrecke);
  for (int i = 0; i < k; ++i) {
    d.pnr.emplace_back(PolygonPnr[i]);
    d.beta.emplace_back(PolygonWinkel[i]);
    d.strecke.emplace_back(PolygonStrecke[i]);
  }
  d.anzahl = k;
  d.fe = punkt(PolygonAbschlusszielpunkt);
  d.e = punkt(PolygonAbschlusspunkt);
  d.betaE = Wert(PolygonLetzterWinkel);
  d.s = Wert(PolygonS);
  d.summeS = Wert(PolygonSummeS);
  // The kind of traverse picks the limits, from the option as it was read for the computation.
  // Ueberschreitungen picks them the same way, so the question and the record use the same values.
  const bool tp = PolygonTPZug;
  d.fw = Wert(PolygonFW);
  d.fwZul = Toleranz(PolygonToleranzen[tp ? FWzulTP : FWzulNP]);
  d.fl = Wert(PolygonFL);
  d.flZul = Toleranz(PolygonToleranzen[tp ? FLzulTP : FLzulNP]);
  d.fq = Wert(PolygonFQ);
  d.fqZul = Toleranz(PolygonToleranzen[tp ? FQzulTP : FQzulNP]);
  d.anfangsrichtung = PolygonMitAnschluss;
  d.endrichtung = PolygonMitAbschluss;
  d.winkelVerteilt = PolygonWinkelverteilung;
  d.ringpolygon = PolygonRingpolygon;

  // The take-over is whole or nothing: every point is stored first, with
  // nothing written; a point refused or cancelled in "Punkt vorhanden" puts
  // the store back as it was before the take-over, and nothing is printed
  // or recorded (the window stays in the result view).
  const Koordinatenspeicher vorher = Kor();
  auto zuruecknehmen = [&vorher] {
    // The whole store is put back, which also undoes points that had replaced an existing one; the
    // number of points shown is then brought up to date.
    Kor() = vorher;
    KorAnzahlAnzeigen();
  };
  std::vector<KorSpeichernAusgabe> aus(static_cast<size_t>(k));
  Neupunktsaetze nurSpeichern;
  // Turned off while storing, since nothing may be printed before the last point is accepted.
  // NeupunktDoppelberechnungDrucken does that part in the loop below from the data kept in aus.
  nurSpeichern.doppelberechnung = false;
  for (int i = 0; i < k; ++i) {
    const std::string& pnr = PolygonPnr[i];
    // A full store refuses only numbers it does not hold yet; a point that is already there needs
    // no further place. The test stands inside the loop because each stored point may fill the
    // last one.
    if (Kor().KorAnzahl() >= kKorMaxPunkte && KorIndex(Wert(pnr)) < 0) {
      zuruecknehmen();
      Meldung("Der Koordinatenspeicher ist voll (" + std::to_string(kKorMaxPunkte) +
                  " Punkte):\rPunkt " + pnr +
                  " wird nicht gespeichert; es wird kein Neupunkt des Zuges übernommen.",
              MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return -1;
    }
    Neupunkt p(pnr, PolygonRechts[i], PolygonHoch[i], Wert(0.0), PolygonSymbol[i]);
    // A negative result means that the point was not stored. The points of this traverse stored
    // before it go as well.
    if (NeupunktSpeichern(p, nurSpeichern, aus[static_cast<size_t>(i)]) < 0) {
      zuruecknehmen();
      return -1;
    }
  }

  // From here on the points are stored and no step leaves the method early, so the record is
  // printed for a complete traverse.
  DruckKopf();
  DruckPolygonzug(d);
  for (int i = 0; i < k; ++i) {
    const KorSpeichernAusgabe& a = aus[static_cast<size_t>(i)];
    DruckPolygonNeupunkt(Wert(a.Nummer), Wert(PolygonRechts[i]), Wert(PolygonHoch[i]));
    NeupunktDoppelberechnungDrucken(a);
    // The number the point went under ("Punkt vorhanden" may give a new one)
    // is the one the mark and the batch module name.
    PolygonPnr[i] = a.Nummer;
    // The blue ring goes before the mark of the stored point is drawn in its place.
    GrafikKreismarkeZeichnen(PolygonRechts[i], PolygonHoch[i], kRing, kGrafikWeiss);
    // The stored point is drawn black; the mark of the point before it leaves
    // the graphics list (it stays drawn as an ordinary point).
    if (i > 0) GrafikTabelleLoeschen({Marke(PolygonNeupunktMarken[i - 1])});
    GrafikPunktHervorheben(PolygonNeupunktMarken[i], PolygonPnr[i], PolygonRechts[i],
                           PolygonHoch[i], PolygonSymbol[i], 1, kGrafikSchwarz);
    // Raised point by point, so that the graphics table covers exactly the marks drawn so far.
    gespeichert_ = i + 1;
  }
  // The batch module names each point under the number it was stored as,
  // so that its replay stores what the window stored.
  if (!StapelLaeuft()) {
    // Built after the loop above, because PolygonPnr holds the final numbers only then. A replay
    // writes nothing here; otherwise it would add its own module again.
    std::vector<Wert> pnr, winkel, strecke, symbol;
    for (int i = 0; i < k; ++i) {
      pnr.emplace_back(PolygonPnr[i]);
      winkel.emplace_back(PolygonWinkel[i]);
      strecke.emplace_back(PolygonStrecke[i]);
      symbol.emplace_back(PolygonSymbol[i]);
    }
    StapelSchreibenPolygonzug(
        Opt().RechenTitel, Kor().KorDateiname, Wert(PolygonZugnummer),
        Wert(PolygonAnschlusszielpunkt.Pnr), Wert(PolygonAnschlusspunkt.Pnr),
        Wert(PolygonErsterWinkel), Wert(PolygonErsteStrecke), pnr, winkel, strecke, symbol, k,
        Wert(PolygonAbschlusspunkt.Pnr), Wert(PolygonLetzterWinkel),
        Wert(PolygonAbschlusszielpunkt.Pnr), PolygonTPZug, PolygonMitAnschluss,
        PolygonMitAbschluss, PolygonFreierZug, PolygonWinkelverteilung);
  }
  // The rings were already drawn over in the loop, so the list is only emptied.
  ringe_.clear();
  uebernommen_ = true;
  return 0;
}

std::string QxPolygonForm::Ueberschreitungen() const {
  // As the Protokoll marks them "******>": |F| > |F(zul)| for the kind of
  // the traverse, FW only where it is formed (both directions); a
  // permitted value that was not formed compares with nothing.
  const bool tp = PolygonTPZug;
  std::string text;
  auto pruefen = [&text](const char* name, double f, const std::optional<double>& zul,
                         const std::string& einheit, int stellen) {
    // Compares the amounts, and a value equal to its limit passes: FL = -0.05 with a limit of 0.04
    // is listed, FL = -0.04 is not.
    if (!zul || !(std::fabs(f) > std::fabs(*zul))) return;
    text += std::string(name) + " = " + BibFormatZahl(Wert(f), -1, stellen) + einheit + ", " +
            name + "(zul) = " + BibFormatZahl(Wert(*zul), -1, stellen) + einheit + "\r";
  };
  // Without both directions no angle misclosure is formed, and PolygonFW has no meaning to
  // compare.
  if (PolygonMitAnschluss && PolygonMitAbschluss)
    pruefen("FW", PolygonFW, PolygonToleranzen[tp ? FWzulTP : FWzulNP], " gon", 4);
  pruefen("FL", PolygonFL, PolygonToleranzen[tp ? FLzulTP : FLzulNP], " m", N());
  pruefen("FQ", PolygonFQ, PolygonToleranzen[tp ? FQzulTP : FQzulNP], " m", N());
  return text;
}

bool QxPolygonForm::NeupunkteOffen() const {
  // During a batch run the answer is no, so closing does not stop the run with a question.
  return berechnetGilt_ && !uebernommen_ && !StapelLaeuft();
}

std::string QxPolygonForm::NeupunkteFrage() const {
  const int k = PolygonAnzahl;
  std::string was;
  if (k == 0)
    was = "Der berechnete Polygonzug ist";
  else if (k == 1)
    was = "Der berechnete Neupunkt " + PolygonPnr[0] + " des Polygonzuges ist";
  else {
    // The numbers, the first three and the last of a long traverse.
    std::string nummern;
    for (int i = 0; i < k; ++i) {
      // Up to six numbers are listed in full. Points 1 to 8 appear as "1, 2, 3 … 8".
      if (k > 6 && i == 3) {
        nummern += " … " + PolygonPnr[static_cast<size_t>(k - 1)];
        break;
      }
      nummern += (i > 0 ? ", " : "") + PolygonPnr[static_cast<size_t>(i)];
    }
    was = "Die " + std::to_string(k) + " berechneten Neupunkte des Polygonzuges (" + nummern +
          ") sind";
  }
  return was + " noch nicht übernommen.\r\rJetzt übernehmen ?";
}

bool QxPolygonForm::Schliessanfrage(ui::CloseReason) {
  // A computed traverse is not given up without a word: "Ja" takes it over
  // as "Neup. übernehmen" does (computed again first when the measurements
  // are shown), and the window closes only when that stored it; "Nein"
  // gives it up; "Abbrechen" keeps the window.
  if (!NeupunkteOffen()) return true;
  const int antwort = DialogFrageJaNeinAbbruch(NeupunkteFrage());
  // The window may have been unloaded while the question was open; there is nothing left to keep
  // then.
  if (!isLoaded()) return true;
  if (antwort == kMeldungNein) return true;
  if (antwort != kMeldungJa) return false;
  // The take-over works only in the result view, so from the measurements the traverse is computed
  // first. If that fails, its message has been shown and the window stays open.
  if (!ergebnisansicht_ && !Berechnen()) return false;
  return PolygonNeupunkteUebernehmen() == 0;
}

void QxPolygonForm::Abschluss(int art) {
  // Unloads only after everything was stored. uebernommen_ is set by then, so NeupunkteOffen gives
  // no further reason to ask.
  if (art > 0 && PolygonNeupunkteUebernehmen() == 0) Entladen();
}

void QxPolygonForm::StapelAbschluss() {
  if (PolygonNeupunkteUebernehmen() != 0) WeiterAufhalten();
}

// ---------------------------------------------------------------------------
// Batch replay

Berechnungsfenster::Wiedergabeergebnis QxPolygonForm::Wiedergabe() {
  // The whole module is read before anything is filled.
  std::string zugnr, pfa, pa, pe, pfe;
  double ersterWinkel = 0, ersteStrecke = 0, letzterWinkel = 0;
  std::vector<std::string> pnr, symbol;
  std::vector<double> winkel, strecke;
  long anzahl = 0;
  bool tp = false, anschluss = false, abschluss = false, frei = false, verteil = false;
  // The number of errors reported so far. If it differs after the reading, the reading has
  // reported one itself and the module is given up without a second message.
  const long gemeldet = StapelFehlerGemeldet();
  StapelLesenPolygonzug(zugnr, pfa, pa, ersterWinkel, ersteStrecke, pnr, winkel, strecke, symbol,
                        anzahl, pe, letzterWinkel, pfe, tp, anschluss, abschluss, frei, verteil);
  // A record could not be read (reported). A module whose lines end
  // without its end lines is read to its end.
  if (StapelFehlerGemeldet() != gemeldet) return Wiedergabeergebnis::Gemeldet;
  // A module that lacks a record is refused before anything is filled.
  std::string fehlt;
  // A later check replaces the text of an earlier one, so a single message is given: with both
  // points missing it names ABSCHLP. The targets are required only where the module uses their
  // direction.
  if (Trim(pa).empty()) fehlt = "Der Satz ANSCHLP (Anschlußpunkt) fehlt.";
  if (Trim(pe).empty()) fehlt = "Der Satz ABSCHLP (Abschlußpunkt) fehlt.";
  if (anschluss && Trim(pfa).empty()) fehlt = "Der Satz ANSCHLZP (Anschlußzielpunkt) fehlt.";
  if (abschluss && Trim(pfe).empty()) fehlt = "Der Satz ABSCHLZP (Abschlußzielpunkt) fehlt.";
  // Also guards the copy below, which writes into arrays indexed by point.
  if (anzahl > kPolygonMaxNeupunkte)
    fehlt = "Der Polygonzug hat mehr als " + std::to_string(kPolygonMaxNeupunkte) +
            " Neupunkte (NEUPWS).";
  if (!fehlt.empty()) {
    StapelFehlerMelden(fehlt);
    return Wiedergabeergebnis::Gemeldet;
  }

  PolygonZugnummer = zugnr;
  PolygonAnschlusszielpunkt.Pnr = pfa;
  PolygonAnschlusspunkt.Pnr = pa;
  PolygonAbschlusspunkt.Pnr = pe;
  PolygonAbschlusszielpunkt.Pnr = pfe;
  PolygonErsterWinkel = ersterWinkel;
  PolygonErsteStrecke = ersteStrecke;
  PolygonLetzterWinkel = letzterWinkel;
  PolygonAnzahl = static_cast<int>(anzahl);
  for (int i = 0; i < PolygonAnzahl; ++i) {
    PolygonPnr[i] = pnr[i];
    PolygonWinkel[i] = winkel[i];
    PolygonStrecke[i] = strecke[i];
    PolygonSymbol[i] = symbol[i];
  }
  PolygonTPZug = tp;
  PolygonMitAnschluss = anschluss;
  PolygonMitAbschluss = abschluss;
  PolygonFreierZug = frei;
  PolygonWinkelverteilung = verteil;

  PolygonRißbez.setText(BibTextAusWert(Opt().Rissbezeichnung));
  PolygonBernr.setText(BibTextAusWert(Opt().Berechnungsnummer));
  PolygonZugNr.setText(PolygonZugnummer);
  PolygonOptionTP.setValue(tp);
  PolygonOptionNP.setValue(!tp);
  PolygonOptionMitVerteilung.setValue(verteil);
  PolygonOptionOhneVerteilung.setValue(!verteil);

  // A look-up the user cancels ends the run; the window stays with what it
  // has filled and works on by hand.
  auto nachschlagen = [this](Festpunkt p) {
    Punktfeld f = Feld(p);
    Polygonfestpunkt& q = *f.punkt;
    f.feld->setText(q.Pnr);
    Wert nummer(q.Pnr);
    const int i = KorFind(nummer);
    if (i < 0) {
      gefunden_[p] = false;
      return false;
    }
    const auto& kor = Kor();
    const std::string neu = Trim(BibTextAusWert(nummer));
    if (neu != q.Pnr) {
      q.Pnr = neu;
      f.feld->setText(neu);
    }
    q.Rechts = kor.KorRechts(i);
    q.Hoch = kor.KorHoch(i);
    q.Hoehe = kor.KorHoehe(i);
    q.Symbol = kor.KorSymbol(i);
    gefunden_[p] = true;
    f.rechts->setCaption(Zahl(q.Rechts));
    f.hoch->setCaption(Zahl(q.Hoch));
    f.hoehe->setCaption(Zahl(q.Hoehe));
    f.symbol->setCaption(q.Symbol);
    Markieren(p);
    return true;
  };
  auto abbrechen = [this] {
    StapelLaufAbbrechen();
    setCaption(rahmen().caption);
    // A cancelled look-up is the user's decision and not an error, so nothing is reported and the
    // window is left as a normal one.
    return Wiedergabeergebnis::Fertig;
  };

  if (anschluss) {
    PolygonOptionAnschluss.setValue(1);
    // Setting the box does not switch the fields here, because Klick returns early during a batch
    // run. The switch therefore has to be called directly, also for the end direction below.
    PolygonOptionAnschlussZielanaus(true);
    if (!nachschlagen(PFA)) return abbrechen();
  } else {
    PolygonOptionAnschluss.setValue(0);
    PolygonOptionAnschlussZielanaus(false);
  }
  if (!nachschlagen(PA)) return abbrechen();
  auto vorgeben = [](ui::TextBox& feld, Vorgabe& v, double wert) {
    // Keeps the exact number together with the text shown. Feldwert returns the number for as long
    // as the field shows this text.
    v = {Zahl(wert), wert};
    feld.setText(v.text);
  };
  vorgeben(PolygonAnfWi, ersterWinkelVorgabe_, PolygonErsterWinkel);
  vorgeben(PolygonAnfStrecke, ersteStreckeVorgabe_, PolygonErsteStrecke);

  PolygonGitterAus(PolygonBerechUebGitter, PolygonBerechGitter);
  PolygonGitterAn(PolygonUebGitter, PolygonGitter, 0);
  PolygonOptionFrei.setValue(frei ? 1 : 0);
  PolygonOptionMitVerteilung.setValue(verteil);
  PolygonOptionOhneVerteilung.setValue(!verteil);

  ui::Grid& g = PolygonGitter;
  // One pair for each point, in the order of the rows; this also drops what an earlier filling
  // left behind. PolygonGitterDelete and PolygonGitterInsert keep the order later.
  zellVorgaben_.assign(static_cast<size_t>(PolygonAnzahl), {});
  for (int i = 0; i < PolygonAnzahl; ++i) {
    if (i >= g.rows()) g.addItem("");
    // The cell gets the rounded text and the pair keeps the full number, so the replay computes
    // with the recorded values and not with their display.
    zellVorgaben_[i][0] = {Zahl(PolygonWinkel[i]), PolygonWinkel[i]};
    zellVorgaben_[i][1] = {Zahl(PolygonStrecke[i]), PolygonStrecke[i]};
    g.setTextMatrix(i, 0, PolygonPnr[i]);
    g.setTextMatrix(i, 1, zellVorgaben_[i][0].text);
    g.setTextMatrix(i, 2, zellVorgaben_[i][1].text);
    g.setTextMatrix(i, 3, PolygonSymbol[i]);
  }

  if (!nachschlagen(PE)) return abbrechen();
  vorgeben(PolygonEndWi, letzterWinkelVorgabe_, PolygonLetzterWinkel);
  if (abschluss) {
    PolygonOptionAbschluss.setValue(1);
    PolygonOptionAbschlussZielanaus(true);
    if (!nachschlagen(PFE)) return abbrechen();
  } else {
    PolygonOptionAbschluss.setValue(0);
    PolygonOptionAbschlussZielanaus(false);
  }
  // Compares the numbers after the look-up, which may have changed them. An empty pair cannot
  // occur here, because a module without either point was refused above.
  PolygonRingpolygon = PolygonAbschlusspunkt.Pnr == PolygonAnschlusspunkt.Pnr;
  // Known points that give the traverse no orientation or no end (a ring
  // without a connection direction, a target on its point): the module is
  // refused before anything is computed or stored, as the window refuses it.
  if (const int code = PolygonEingabenPruefen(*this, anschluss, abschluss, PolygonRingpolygon);
      code != 0) {
    StapelFehlerMelden("Modul " + Opt().RechenTitel +
                       ": Der Polygonzug kann nicht berechnet werden.\r" +
                       PolygonMeldungstext(code, *this));
    return Wiedergabeergebnis::Gemeldet;
  }
  PolygonRechnen.setFocus();
  return Wiedergabeergebnis::Fertig;
}
