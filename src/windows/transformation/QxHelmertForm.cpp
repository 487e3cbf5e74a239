/*
 * Runs the transformation window, from choosing the file of the new system to moving the store.
 * Data enters through Aktivierung, which asks for the file, or through Wiedergabe, which takes
 * recorded batch input; both end in NeuesSystemZeigen. The window itself is the Helmertzustand
 * that the computing functions work on, so grid, fit and report share one state. HelmertStufe
 * steers the two presses: at 0 Starten computes and shows the result, at 1 it computes again,
 * reports, asks and then transforms. The cancel button follows the same value and either closes
 * the window or goes back.
 */
#include "windows/transformation/QxHelmertForm.h"

#include <cmath>

#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Utilitiesmodul.h"
#include "store/Zustand.h"
#include "ui/Backend.h"

namespace {

const char* const kTitelHelmert = "VR 24.00 Helmert- Transformation";
const char* const kTitelAffin = "VR 24.30 Affin- Transformation";

// Heights of the header panel and of the button panel (resize rule), twips.
constexpr int kKopfHoehe = 960;
constexpr int kLeisteHoehe = 1800;
// Top of the button panel's first row at design (the strip that follows the
// bottom edge).
constexpr int kDesignHoehe = 6800;
constexpr int kLeisteOben = 5100;

std::string Zahl(double wert, int breite, int dezimalen) {
  return BibFormatZahl(Wert(wert), breite, dezimalen);
}
std::string Pnr(const std::string& pnr) { return BibFormatPunktnummer(Wert(pnr)); }

}  // namespace

QxHelmertForm::QxHelmertForm() : Berechnungsfenster("QxHelmertForm") {
  setDesignClientSize(6680, kDesignHoehe);
  setKeyPreview(true);
  // Column 0 must not be a fixed column, because it carries "Ja" or "Nein" and the click handler
  // reacts to that column only.
  for (ui::Grid* g : {&HelmertPasspunktgitter, &HelmertKoordinatengitter}) {
    g->setFixedRows(1);
    g->setFixedCols(0);
  }
  HelmertKoordinatengitter.setCols(4);
  HelmertKoordinatengitter.setVisible(false);
  // Only the heading row exists until a file has been read; the row count follows in
  // NeuesSystemZeigen.
  HelmertAnzHelmPassrahmen(0);
  HelmertHelmertFixpunkt.setVisible(false);

  // --- the control-point grid ---
  HelmertPasspunktgitter.onClick = [this] {
    ui::Grid& g = HelmertPasspunktgitter;
    // The heading row and a grid without rows take no click.
    const int zeile = g.mouseRow();
    // Grid row 1 belongs to list index 0. The test against HelmertGitterAnzahl also keeps the
    // index within the flag list if the grid has more rows than there are candidates.
    if (zeile < 1 || zeile >= g.rows() || zeile > HelmertGitterAnzahl) return;
    if (g.col() != 0) return;
    const auto i = static_cast<std::size_t>(zeile - 1);
    // The text on display decides the direction: "Ja" turns into 0, anything else into 1.
    // PassZeile then writes the matching text, so flag and display stay together. The
    // control-point list does not change until Starten rebuilds it.
    HelmertGitterGueltig[i] = BibGross(g.textMatrix(zeile, 0)) == "JA" ? 0 : 1;
    PassZeile(zeile - 1);
  };
  HelmertPasspunktgitter.onSelChange = [this] {
    HelmertPasspunkteAlleaus.setVisible(true);
    HelmertPasspunkteAllean.setVisible(true);
    HelmertHelmertStart.setCaption("Berechnen");
    HelmertAffinStart.setCaption("Berechnen");
    HelmertRahmenSchalten(0, true, 0);
    HelmertRahmenSchalten(1, true, 0);
  };
  for (ui::Grid* g : {&HelmertPasspunktgitter, &HelmertKoordinatengitter}) {
    // The grid pointer is captured by value, since the loop variable is gone by the time a key
    // arrives.
    g->onKeyPress = [g](int& zeichen) {
      if (zeichen == 3) Kopieren(*g);  // Ctrl+C
    };
  }
  // The helper is copied into both button handlers, because it is a local of the constructor and
  // the handlers outlive it.
  auto alle = [this](int wert) {
    // While the result grid is shown the flags must not change, or they would no longer match the
    // fit on display.
    if (!HelmertPasspunktgitter.visible()) return;
    for (int& g : HelmertGitterGueltig) g = wert;
    HelmertAnzHelmPassModi();
  };
  HelmertPasspunkteAllean.onClick = [alle] { alle(1); };
  HelmertPasspunkteAlleaus.onClick = [alle] { alle(0); };

  // --- options and buttons ---
  HelmertFixpunkt.onClick = [this] {
    if (HelmertFixpunkt.value() == 1) {
      HelmertHelmertFixpunkt.setVisible(true);
      HelmertHelmertFixpunkt.setFocus();
    } else {
      HelmertHelmertFixpunkt.setVisible(false);
    }
  };
  HelmertHelmertStart.onClick = [this] { HelmertHelmertStartKlick(); };
  HelmertAffinStart.onClick = [this] { HelmertAffinStartKlick(); };
  HelmertEnde.onClick = [this] { HelmertEndeKlick(); };

  Rahmen r;
  r.titel = kTitelHelmert;
  r.caption = "Helmert- / Affintransformation";
  r.rissbez = &HelmertRißbez;
  r.bernr = &HelmertBernr;
  r.kopfTexte = {&HelmertText(18), &HelmertText(19)};
  r.ersterPunkt = &HelmertPasspunktgitter;
  r.bernrAbwaerts = &HelmertRißbez;
  // The strip height results from the design values: 6800 - 5100 = 1700 twips.
  r.leisteHoehe = kDesignHoehe - kLeisteOben;
  r.leiste = {&HelmertText(1),          &HelmertText(2),
              &HelmertHelmertStart,     &HelmertMGleich1,
              &HelmertFixpunkt,         &HelmertHelmertFixpunkt,
              &HelmertAnpassungHelmert, &HelmertAffinStart,
              &HelmertAnpassungAffin,   &HelmertEnde,
              &HelmertPasspunkteAllean, &HelmertPasspunkteAlleaus};
  // The window closes by "- Abbruch -", Esc (asked) and its close box only.
  r.rechteMaustasteSchliesst = false;
  RahmenEinrichten(std::move(r));
}

// ---------------------------------------------------------------------------
// Load, activation, replay, unload

void QxHelmertForm::Zustandsbeginn() { static_cast<Helmertzustand&>(*this) = Helmertzustand{}; }

void QxHelmertForm::NachDemLaden() {
  // The fixed grid height applies only when MDIAktiviert is 0; otherwise the grids keep the height
  // they already have.
  if (Mdi().MDIAktiviert == 0) {
    HelmertPasspunktgitter.setHeight(3500);
    HelmertKoordinatengitter.setHeight(3500);
  }
}

void QxHelmertForm::Aktivierung() {
  auto& s = Stapel();
  // A window can be activated many times, but the file may be asked for only once. The flag is set
  // before the dialog opens, so a further activation returns at once, and BeimEntladen clears it
  // for the next opening.
  if (s.StapelModulAktiv) return;
  s.StapelModulAktiv = true;
  // The dialog's start directory is derived from the file name of the point store.
  UtilPfadVerzeichnis(Kor().KorDateiname, HelmertCommonDialog.startverzeichnis);
  // Without a file of the new system the window has nothing to compute, so cancelling the dialog
  // closes it.
  if (HelmertDateiWaehlen("Paßpunktdatei (neues System)", HelmertNeuDateiname) < 0) {
    Entladen();
    return;
  }
  NeuesSystemZeigen(true);
  HelmertPasspunktgitter.setFocus();
}

// The order matters: the file must be read before the rows can be matched, the row count must be
// known before the grid is sized, and the grid must have its rows before the values are written.
// With zeilenNeu false the existing rows and flags stay and only their coordinates are looked up
// again.
void QxHelmertForm::NeuesSystemZeigen(bool zeilenNeu) {
  HelmertNeuesSystemLesen(*this, HelmertNeuDateiname);
  HelmertDateinamenanzeige.setCaption(HelmertNeuDateiname);
  HelmertKoordinatengitter.setVisible(false);
  HelmertPasspunktgitter.setVisible(true);
  if (zeilenNeu) HelmertDoppelpass(*this);
  HelmertAnzHelmPassrahmen(HelmertGitterAnzahl);
  HelmertAnzHelmPassEdit();
}

Berechnungsfenster::Wiedergabeergebnis QxHelmertForm::Wiedergabe() {
  std::string datei, fixpunkt;
  std::vector<int> gueltig;
  std::vector<std::string> pnr;
  long anzahl = 0;
  bool mGleich1 = false, anpassung = false, helmert = true;
  // The number of errors reported so far is noted before reading, so that Lesefehler can tell
  // whether the reader has already shown a message.
  const long gemeldet = StapelFehlerGemeldet();
  if (StapelLesenHelmert(datei, gueltig, pnr, anzahl, mGleich1, fixpunkt, anpassung, helmert) ==
      kStapelKeineZeilen) {
    // The reader refused the module with its own message, or the lines
    // ended before the module did (no message yet).
    return Lesefehler(gemeldet);
  }
  const bool riss = Einstellungen().OptRissabfrage;
  // The two heading texts and their input fields appear only if the option asks for them; in that
  // case they are filled with the current values.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&HelmertText(18), &HelmertText(19),
                                                            &HelmertRißbez, &HelmertBernr})
    c->setVisible(riss);
  if (riss) {
    HelmertRißbez.setText(BibTextAusWert(Opt().Rissbezeichnung));
    HelmertBernr.setText(BibTextAusWert(Opt().Berechnungsnummer));
  }
  HelmertNeuDateiname = datei;
  HelmertGitterAnzahl = static_cast<int>(anzahl);
  HelmertGitterGueltig = std::move(gueltig);
  HelmertGitterPnr = std::move(pnr);
  // Both lists are brought to the recorded count, as later loops run up to HelmertGitterAnzahl. A
  // row without a recorded flag counts as used, one without a number gets an empty text.
  HelmertGitterGueltig.resize(static_cast<std::size_t>(anzahl), 1);
  HelmertGitterPnr.resize(static_cast<std::size_t>(anzahl));

  if (helmert) {
    HelmertMGleich1.setEnabled(true);
    HelmertMGleich1.setValue(mGleich1 ? 1 : 0);
    // The fixed point counts as given only if something is left after trimming; a field of blanks
    // leaves the option off.
    const std::string fix = BibTrimAlles(Wert(fixpunkt));
    if (!fix.empty()) {
      HelmertFixpunkt.setValue(1);
      HelmertHelmertFixpunkt.setVisible(true);
      HelmertHelmertFixpunkt.setText(fix);
    } else {
      HelmertFixpunkt.setValue(0);
    }
    HelmertAnpassungHelmert.setValue(anpassung ? 1 : 0);
    HelmertRahmenSchalten(0, true, 1);
    HelmertRahmenSchalten(1, false, 1);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &HelmertHelmertStart, &HelmertFixpunkt, &HelmertAnpassungHelmert, &HelmertMGleich1})
      c->setEnabled(true);
    // HelmertRahmenSchalten with modus 1 enables the adaptation box of a group even when wert is
    // false, so the box of the kind not recorded has to be disabled afterwards.
    HelmertAnpassungAffin.setEnabled(false);
    HelmertAffinStart.setEnabled(false);
  } else {
    HelmertAnpassungAffin.setValue(anpassung ? 1 : 0);
    HelmertRahmenSchalten(0, false, 1);
    HelmertRahmenSchalten(1, true, 1);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &HelmertHelmertStart, &HelmertFixpunkt, &HelmertAnpassungHelmert, &HelmertMGleich1})
      c->setEnabled(false);
    HelmertHelmertFixpunkt.setVisible(false);
    // The affine group is enabled only after the loop has locked the Helmert controls, so just the
    // recorded kind of transformation can be started.
    HelmertAnpassungAffin.setEnabled(true);
    HelmertAffinStart.setEnabled(true);
  }
  HelmertEnde.setCaption("- Abbruch -");
  // The recorded rows as they stand: not rebuilt from the Paßpunktdatei.
  NeuesSystemZeigen(false);
  return Wiedergabeergebnis::Fertig;
}

void QxHelmertForm::BeimEntladen() { Stapel().StapelModulAktiv = false; }

// ---------------------------------------------------------------------------
// File, groups, keys, resize

int QxHelmertForm::HelmertDateiWaehlen(const std::string& titel, std::string& name) {
  Dateidialog& d = HelmertCommonDialog;
  d.titel = titel;
  d.filter = "Koordinatendatei (*.kor)|*.kor|KAFKA (*.lt4)|*.lt4|Alle Dateien (*.*)|*.*";
  d.filterIndex = 1;
  d.dateiname = "*.kor";
  d.flags = kDateidialogDateiMussExistieren;
  d.abbruchAlsFehler = true;
  // A cancelled dialog and an empty name are treated alike: the result is -1 and name keeps its
  // former content.
  if (!DateidialogZeigen(DateidialogArt::Oeffnen, d) || d.dateiname.empty()) return -1;
  name = d.dateiname;
  return 0;
}

// gruppe 0 is the Helmert group, any other value the affine one. modus 0 switches visibility and
// any other modus the enabled state; the two are independent, so a group that was both hidden and
// locked needs two calls.
void QxHelmertForm::HelmertRahmenSchalten(int gruppe, bool wert, int modus) {
  // Per group: its label and adaptation box, and the controls the value switches.
  ui::Control* kopf = gruppe == 0 ? static_cast<ui::Control*>(&HelmertText(1)) : &HelmertText(2);
  ui::Control* anpassung =
      gruppe == 0 ? static_cast<ui::Control*>(&HelmertAnpassungHelmert) : &HelmertAnpassungAffin;
  const std::vector<ui::Control*> schalter =
      gruppe == 0 ? std::vector<ui::Control*>{&HelmertMGleich1, &HelmertFixpunkt,
                                              &HelmertHelmertStart, &HelmertHelmertFixpunkt}
                  : std::vector<ui::Control*>{&HelmertAffinStart};
  if (modus == 0) {
    kopf->setVisible(wert);
    anpassung->setVisible(wert);
    for (ui::Control* c : schalter) c->setVisible(wert);
  } else {
    // Label and adaptation box stay enabled whatever wert says. The adaptation can thus still be
    // chosen between the first and the second press, which works because Starten reads the box
    // only after the final question.
    kopf->setEnabled(true);
    anpassung->setEnabled(true);
    for (ui::Control* c : schalter) c->setEnabled(wert);
  }
}

void QxHelmertForm::onKeyPress(int& zeichen) {
  if (zeichen != 27) return;
  // The key is used up here, before the question appears, so that no other control receives it.
  zeichen = 0;
  if (Meldung("Helmert- / Affintransformation abbrechen ? ", MeldungsKnoepfe::OKAbbrechen,
              MeldungsSymbol::Frage, "Affin-Transformation") == kMeldungOK)
    Entladen();
}

void QxHelmertForm::onResize() {
  Berechnungsfenster::onResize();
  // What remains for the grids after both panels and a margin: a height of 6800 gives 6800 - 960 -
  // 1800 - 400 = 3640. In a very small window the value is 0 or negative, and the grid then keeps
  // its former size.
  const int h = height() - kKopfHoehe - kLeisteHoehe - 400;
  for (ui::Grid* g : {&HelmertPasspunktgitter, &HelmertKoordinatengitter}) {
    if (h > 0) g->setHeight(h);
    const int w = width() - g->left() - 400;
    if (w > 0) g->setWidth(w);
  }
}

// Every cell is followed by a tab, the last one of a row included, and every row by a line break.
// A selection of two by two cells thus gives a, tab, b, tab, line break, c, tab, d, tab, line
// break.
void QxHelmertForm::Kopieren(const ui::Grid& gitter) {
  ui::clipboardClear();
  std::string text;
  for (int r = gitter.row(); r <= gitter.rowSel(); ++r) {
    for (int c = gitter.col(); c <= gitter.colSel(); ++c) text += gitter.textMatrix(r, c) + "\t";
    text += "\r\n";
  }
  ui::clipboardSetText(text);
}

// ---------------------------------------------------------------------------
// Grids

void QxHelmertForm::HelmertAnzHelmPassrahmen(int zeilen) {
  ui::Grid& g = HelmertPasspunktgitter;
  g.setVisible(true);
  // One row more than there are candidates, for the heading in row 0.
  g.setRows(zeilen + 1);
  g.setCols(6);
  struct Spalte {
    const char* kopf;
    int breite;
  };
  // Y and X show the new system, eta and xi the old one. PassZeile fills columns 2 to 5 in this
  // order, so a change here has to be made there as well.
  static const Spalte spalten[] = {{"gült.?", 600}, {"Paßpktnr.", 1000}, {"Y", 1350},
                                   {"X", 1350},     {"eta", 1350},       {"xi", 1350}};
  for (int c = 0; c < 6; ++c) {
    g.setTextMatrix(0, c, spalten[c].kopf);
    g.setColWidth(c, spalten[c].breite);
    g.setColAlignment(c, ui::Alignment::Right);
  }
}

// Looks the coordinates up again before drawing; HelmertAnzHelmPassModi alone is enough when only
// flags have changed.
void QxHelmertForm::HelmertAnzHelmPassEdit() {
  HelmertPasspCopy(*this);
  HelmertAnzHelmPassModi();
}

void QxHelmertForm::PassZeile(int i) {
  ui::Grid& g = HelmertPasspunktgitter;
  const auto k = static_cast<std::size_t>(i);
  const int z = i + 1;
  // Rows the grid does not have are ignored, so a count larger than the grid does no harm.
  if (z >= g.rows()) return;
  if (HelmertGitterGueltig[k] == 0) {
    g.setTextMatrix(z, 0, "Nein");
    // An unused row keeps its number in brackets and loses its coordinates on screen only. The row
    // lists still hold them, so switching back to "Ja" brings them back without a search.
    g.setTextMatrix(z, 1, "(" + Pnr(HelmertGitterPnr[k]) + ")");
    for (int c = 2; c < 6; ++c) g.setTextMatrix(z, c, "");
    return;
  }
  g.setTextMatrix(z, 0, "Ja");
  g.setTextMatrix(z, 1, Pnr(HelmertGitterPnr[k]));
  g.setTextMatrix(z, 2, BibFormatBisDreiNachkomma(Wert(HelmertGitterNeuRechts[k])));
  g.setTextMatrix(z, 3, BibFormatBisDreiNachkomma(Wert(HelmertGitterNeuHoch[k])));
  g.setTextMatrix(z, 4, BibFormatBisDreiNachkomma(Wert(HelmertGitterAltRechts[k])));
  g.setTextMatrix(z, 5, BibFormatBisDreiNachkomma(Wert(HelmertGitterAltHoch[k])));
}

void QxHelmertForm::HelmertAnzHelmPassModi() {
  ui::Grid& g = HelmertPasspunktgitter;
  // One redraw for the whole grid.
  g.setRedraw(false);
  for (int i = 0; i < HelmertGitterAnzahl; ++i) PassZeile(i);
  g.setRedraw(true);
}

void QxHelmertForm::HelmertAnzHelmGridfill(ui::Grid& gitter, int zeile, const std::string& t0,
                                           const std::string& t1, const std::string& t2,
                                           const std::string& t3) {
  gitter.setTextMatrix(zeile, 0, t0);
  gitter.setTextMatrix(zeile, 1, t1);
  gitter.setTextMatrix(zeile, 2, t2);
  gitter.setTextMatrix(zeile, 3, t3);
}

namespace {
// The result grid shown in place of the control-point grid: 4 columns of
// 1600 twips, right-aligned, `zeilen` rows, row 0 empty.
void Ergebnisgitter(ui::Grid& g, ui::Grid& passpunkte, int zeilen) {
  g.setVisible(true);
  passpunkte.setVisible(false);
  // Drawing is switched off here and switched on again only at the end of Bezugundabweichungen.
  // Whoever calls this function must finish with that method, or the grid stays frozen.
  g.setRedraw(false);
  g.setCols(4);
  g.setRows(zeilen);
  for (int c = 0; c < 4; ++c) {
    g.setTextMatrix(0, c, "");
    g.setColWidth(c, 1600);
    g.setColAlignment(c, ui::Alignment::Right);
  }
}
}  // namespace

// The reference point in both systems, an empty row, the residuals under their
// header; then the grid is drawn.
void QxHelmertForm::Bezugundabweichungen(ui::Grid& g, int erste) {
  // Row numbers in this method are relative to erste, so the same block serves both kinds of
  // result. It takes seven fixed rows and one per control point.
  auto fill = [&g, erste](int z, const std::string& a, const std::string& b, const std::string& c,
                          const std::string& d) {
    HelmertAnzHelmGridfill(g, erste + z, a, b, c, d);
  };
  fill(0, "Schwerpunkt", "altes System:", "", "");
  fill(1, "Rechts = ", Zahl(HelmertSchwerpunktAltRechts, 7, 3),
       "Hoch  = ", Zahl(HelmertSchwerpunktAltHoch, 7, 3));
  fill(2, "Schwerpunkt", "neues System:", "", "");
  fill(3, "Y      = ", Zahl(HelmertSchwerpunktNeuRechts, 7, 3),
       "X     = ", Zahl(HelmertSchwerpunktNeuHoch, 7, 3));
  fill(4, "", "", "", "");
  fill(5, "Abweichungen:", "", "", "");
  fill(6, "Punktnummer", "vY[m]", "vX[m]", "WL[m]");
  for (int i = 0; i < HelmertPassAnzahl; ++i) {
    const auto k = static_cast<std::size_t>(i);
    fill(7 + i, Pnr(HelmertPassPnr[k]), Zahl(HelmertPassVY[k], 7, 3), Zahl(HelmertPassVX[k], 7, 3),
         Zahl(HelmertPassWL[k], 7, 3));
  }
  g.setRedraw(true);
}

void QxHelmertForm::HelmertAnzHelmHelmertZeigabweich() {
  ui::Grid& g = HelmertKoordinatengitter;
  const int n = HelmertPassAnzahl;
  // Row 0, three parameter rows and the seven fixed rows of the common block make 11. With three
  // control points the grid has 14 rows, and the last residual stands in row 4 + 7 + 2 = 13.
  Ergebnisgitter(g, HelmertPasspunktgitter, n + 11);
  auto fill = [&g](int z, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d) { HelmertAnzHelmGridfill(g, z, a, b, c, d); };
  fill(1, "Maßst. M = ", Zahl(HelmertMassstab, 2, 10),
       "Epsilon  = ", BibWinkelGonText(HelmertDrehwinkel));
  fill(2, "Param. a = ", Zahl(HelmertParamA, 2, 10), "Param. b = ", Zahl(HelmertParamB, 2, 10));
  fill(3, "", "", "", "");
  Bezugundabweichungen(g, 4);
}

void QxHelmertForm::HelmertAnzHelmAffinZeigabweich(const Affinergebnis& e) {
  ui::Grid& g = HelmertKoordinatengitter;
  const int n = HelmertPassAnzahl;
  // The affine parameters need four rows more than the Helmert ones, hence 15 instead of 11 and a
  // common block that starts at row 8. If a row is added above it, both numbers must change
  // together.
  Ergebnisgitter(g, HelmertPasspunktgitter, n + 15);
  auto fill = [&g](int z, const std::string& a, const std::string& b, const std::string& c,
                   const std::string& d) { HelmertAnzHelmGridfill(g, z, a, b, c, d); };
  fill(1, "M1 = ", Zahl(e.HelmertM1, 2, 6), "Epsilon1= ", BibWinkelGonText(e.HelmertEpsilon1));
  fill(2, "M2 = ", Zahl(e.HelmertM2, 2, 6), "Epsilon2= ", BibWinkelGonText(e.HelmertEpsilon2));
  fill(3, "", "", "", "");
  fill(4, "a10= ", Zahl(e.HelmertA10, 7, 4), "a20 = ", Zahl(e.HelmertA20, 7, 4));
  fill(5, "a11= ", Zahl(e.HelmertA11, 2, 10), "a12 = ", Zahl(e.HelmertA12, 2, 10));
  fill(6, "a21= ", Zahl(e.HelmertA21, 2, 10), "a22 = ", Zahl(e.HelmertA22, 2, 10));
  fill(7, "", "", "", "");
  Bezugundabweichungen(g, 8);
}

// ---------------------------------------------------------------------------
// The two presses

void QxHelmertForm::HelmertHelmertStartKlick() { Starten(Art::Helmert); }

void QxHelmertForm::HelmertAffinStartKlick() { Starten(Art::Affin); }

// The fixed point must exist in both systems, because the fit maps its old position onto its new
// one. HelmertFixpunktAktiv is set only after both searches; on a failure the input field gets the
// focus and Starten stops before any fit.
bool QxHelmertForm::FixpunktLesen() {
  HelmertFixpunktPnr = BibTrimAlles(Wert(HelmertHelmertFixpunkt.text()));
  const int i = KorIndex(Wert(HelmertFixpunktPnr));
  if (i < 0) {
    Meldung("Fixpunkt " + HelmertFixpunktPnr + " im alten System nicht vorhanden !");
    HelmertHelmertFixpunkt.setFocus();
    return false;
  }
  HelmertFixpunktAltRechts = Kor().KorRechts(i);
  HelmertFixpunktAltHoch = Kor().KorHoch(i);
  const int j =
      KorListeIndex(HelmertNeuPnr, static_cast<int>(HelmertNeuAnzahl), HelmertFixpunktPnr);
  if (j < 0) {
    Meldung("Fixpunkt " + HelmertFixpunktPnr + " im neuen System nicht vorhanden !");
    HelmertHelmertFixpunkt.setFocus();
    return false;
  }
  HelmertFixpunktNeuRechts = HelmertNeuRechts[static_cast<std::size_t>(j)];
  HelmertFixpunktNeuHoch = HelmertNeuHoch[static_cast<std::size_t>(j)];
  HelmertFixpunktAktiv = 1;
  return true;
}

void QxHelmertForm::Starten(Art art) {
  const bool helmert = art == Art::Helmert;
  // Fixed at the start for the whole press, because HelmertStufe is changed further down.
  const bool ersterSchritt = HelmertStufe == 0;
  Opt().RechenTitel = BibTitelText(helmert ? kTitelHelmert : kTitelAffin);
  // Cleared so that a run without a fixed point does not report or record the number of an earlier
  // one; FixpunktLesen sets it again when needed.
  if (helmert) HelmertFixpunktPnr = "";
  // Repeated on every press, so that the rows switched to "Ja" or "Nein" since the last fit enter
  // this one.
  HelmertPasspCopy(*this);

  // The first press computes and shows; the second computes again and writes
  // the fit's report before the question, and the report stays in the
  // Protokoll whatever the answer.
  const std::string protokoll = Protokoll().ProtokollDateiname;
  Affinergebnis affin;
  if (helmert) {
    HelmertArt = "H";
    // The box means the opposite of the field: ticked gives 0, a fixed scale, and unticked gives
    // 1, a free one.
    HelmertMassstabFrei = HelmertMGleich1.value() == 1 ? 0 : 1;
    if (HelmertFixpunkt.value() == 1) {
      if (!FixpunktLesen()) return;
    } else {
      // The state keeps its value between runs, so the option has to be taken back explicitly, or
      // the fit would go on using the last fixed point.
      HelmertFixpunktAktiv = 0;
    }
    if (HelmertHelmert(*this, protokoll, ersterSchritt) < 0) return;
    // Locks scale and fixed point after the fit, so that the second press computes with the same
    // options whose result is on display. The start button is locked along with them and is
    // enabled again below for the second press.
    HelmertRahmenSchalten(0, false, 1);
    HelmertAnzHelmHelmertZeigabweich();
  } else {
    HelmertArt = "A";
    if (HelmertAffin(*this, affin, protokoll, ersterSchritt) < 0) return;
    HelmertRahmenSchalten(1, false, 1);
    HelmertAnzHelmAffinZeigabweich(affin);
  }
  ui::Button& start = helmert ? HelmertHelmertStart : HelmertAffinStart;
  const int andere = helmert ? 1 : 0;

  if (ersterSchritt) {
    // The other kind disappears until the user goes back, so the second press cannot start a
    // transformation whose result was not shown.
    HelmertRahmenSchalten(andere, false, 0);
    HelmertPasspunkteAllean.setVisible(false);
    HelmertPasspunkteAlleaus.setVisible(false);
    start.setVisible(true);
    start.setEnabled(true);
    start.setCaption("Starten");
    // From here on the same start button transforms, and the cancel button goes back instead of
    // closing the window.
    HelmertStufe = 1;
    HelmertEnde.setCaption("- Zurück -");
    return;
  }

  const std::string frage = BibFormatDezimal(Wert(Kor().KorAnzahl()), -1) +
                            " Punkte werden nun transformiert.\rDies kann nicht mehr "
                            "rückgängig gemacht werden !";
  if (Meldung(frage, MeldungsKnoepfe::OKAbbrechen, MeldungsSymbol::Frage,
              helmert ? "Helmert-Transformation" : "Affin-Transformation") != kMeldungOK) {
    // Up to this point no coordinate in the store has changed, so declining only has to restore
    // the display. With the stage back at 0 the next press computes and shows again.
    HelmertRahmenSchalten(andere, true, 0);
    HelmertKoordinatengitter.setVisible(false);
    HelmertPasspunktgitter.setVisible(true);
    start.setCaption("Berechnen");
    start.setEnabled(true);
    HelmertStufe = 0;
    HelmertEnde.setCaption("- Abbruch -");
    return;
  }

  // OK: the new coordinates first (nothing moves when one cannot be formed),
  // then the store pass and its lines in one append.
  ui::CheckBox& anpassungBox = helmert ? HelmertAnpassungHelmert : HelmertAnpassungAffin;
  // The box is read only now, so its state at the time of the answer counts. The letter also goes
  // into the batch record.
  const std::string anpassungsart = anpassungBox.value() == 1 ? "M" : "O";
  HelmertNeukoordinaten neu;
  // Works with the fit of this very press, which is why the second press computes again instead of
  // relying on the first. On false the store is untouched and the window stays open.
  if (!HelmertNeukoordinatenBilden(*this, helmert ? nullptr : &affin, anpassungsart == "M", neu))
    return;
  {
    // About 100 bytes a point line (its page share included), as much again for
    // the adaptation line.
    const auto punkte = static_cast<std::size_t>(Kor().KorAnzahl());
    // The buffer size is an estimate from the number of points: 1000 points give 128000 + 65536 =
    // 193536 bytes without adaptation and 321536 with it.
    DruckSammlung sammlung(protokoll,
                           (anpassungsart == "M" ? 256 : 128) * punkte + (std::size_t{1} << 16));
    if (helmert)
      HelmertHelmertneukor(*this, neu, protokoll);
    else
      HelmertAffinneukor(*this, neu, protokoll);
    // Has to follow the main pass, as it adds its corrections to coordinates already moved. It
    // serves both kinds, and its lines come after all lines of the transformation.
    if (anpassungsart == "M") HelmertHelmertanpass(*this, neu, protokoll);
    sammlung.Abschliessen();
  }

  // A run that is itself being replayed is not recorded, or each replay would add the same module
  // to the batch again.
  if (!StapelLaeuft()) {
    std::vector<Wert> nummern;
    nummern.reserve(HelmertGitterPnr.size());
    for (const std::string& p : HelmertGitterPnr) nummern.emplace_back(p);
    // All candidate rows are recorded with their flags, the unused ones included, so that a replay
    // can show the same list. An affine run passes 0 in place of a fixed point.
    StapelSchreibenHelmert(Opt().RechenTitel, Kor().KorDateiname, HelmertNeuDateiname,
                           HelmertGitterGueltig, nummern, HelmertGitterAnzahl,
                           helmert && HelmertMassstabFrei == 0,
                           helmert ? Wert(HelmertFixpunktPnr) : Wert(0), anpassungsart);
  }
  if (helmert) {
    HelmertRahmenSchalten(0, false, 1);
    // The call above has just enabled the adaptation box again, so it needs its own line to be
    // locked after the run.
    HelmertAnpassungHelmert.setEnabled(false);
  } else {
    HelmertRahmenSchalten(1, false, 1);
    HelmertAnpassungAffin.setEnabled(false);
    HelmertAffinStart.setEnabled(false);
  }
  BerechnungsnummerErhoehen();
  // In a batch the window hands on to the next step; a run started by hand is complete and closes
  // the window, so the same store is not transformed twice by another press.
  if (StapelLaeuft())
    Weiter();
  else
    Entladen();
}

void QxHelmertForm::HelmertEndeKlick() {
  if (HelmertStufe == 0) {
    // "- Abbruch -": the window closes (a running batch ends with it).
    Entladen();
    return;
  }
  Zurueck();
}

// Undoes both kinds of switching: the first press hid the other group and locked its own, so each
// group is first shown and then enabled. The "Ja" and "Nein" flags and the coordinates stay as
// they were, and the next press starts at the first stage.
void QxHelmertForm::Zurueck() {
  HelmertKoordinatengitter.setVisible(false);
  HelmertPasspunktgitter.setVisible(true);
  HelmertRahmenSchalten(0, true, 0);
  HelmertRahmenSchalten(1, true, 0);
  HelmertRahmenSchalten(0, true, 1);
  HelmertRahmenSchalten(1, true, 1);
  HelmertPasspunkteAllean.setVisible(true);
  HelmertPasspunkteAlleaus.setVisible(true);
  HelmertHelmertStart.setCaption("Berechnen");
  HelmertAffinStart.setCaption("Berechnen");
  HelmertStufe = 0;
  HelmertEnde.setCaption("- Abbruch - ");
}
