/*
 * Shows a list of stored points, or of point-number ranges in mode 5, and lets the user delete,
 * undo, average, print and save. Each point row is tied to its store slot by the point index of
 * the Editiermodul, so an edit has to change grid, store and index together. Deleting fills
 * PlustextRueckSatz with what the undo needs; averaging voids that record. Printing and saving
 * both take their lines from PlustextZeile and so agree row by row.
 */
#include "shell/lists/ArvotextForm.h"

#include <memory>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "protokoll/DruckIntern.h"
#include "protokoll/LinePrintModul.h"
#include "shell/Dialog.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "shell/lists/Editiermodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"
#include "ui/Backend.h"
#include "ui/Events.h"

namespace {

constexpr int kTasteM = 77;
constexpr double kZeilenabstand = 0.378;
constexpr int kZeilenProSeite = 50;

std::string Zahl(double v) { return BibFormatZahl(Wert(v), -1, Opt().Nachkommastellen); }

// The number of a cell the window wrote (Zahl): read as a whole; a cell
// that holds none (empty) is 0.
double Zellwert(const std::string& text) { return BibZahlAusText(text).value_or(0.0); }

// The number of a list row as listed: the marks "*" taken away, blanks
// around removed.
std::string NummerOhneMarken(const std::string& spalte1) {
  std::string t = spalte1;
  BibTextErsetzen(t, "*", " ");
  return BibTrimAlles(Wert(t));
}

void KeineKoordinaten() { Meldung("Noch keine Koordinaten eingelesen !"); }

}  // namespace

QxarvotextForm::QxarvotextForm() : ui::Form("QxarvotextForm", ui::FormKind::MdiChild) {
  setCaption("Quorvane Textanzeige");
  move(0, 0, 7500, 6000);
  TextanzeigeRückgängig.setEnabled(false);
  GrafSpeichern.setImage("DateiSpeichern");
  TextanzeigeDrucken.setImage("DateiDrucken");
  // The list in a fixed-pitch font, as it is printed and saved: its numbers
  // stand in columns.
  Koordinatengitter.setFontName("Courier New");

  TextanzeigeEndeButton.onClick = [this] { unload(); };
  TextanzeigeWarn.onClick = [this] {
    // The caption names what the next click will do: while the questions are on (1) it reads
    // "Warnmeldung aus", while they are off it reads "Warnmeldung an".
    if (PlustextWarnung == 1) {
      PlustextWarnung = 0;
      TextanzeigeWarn.setCaption("Warnmeldung an");
    } else {
      PlustextWarnung = 1;
      TextanzeigeWarn.setCaption("Warnmeldung aus");
    }
  };
  TextanzeigeRückgängig.onClick = [this] { PlustextRueckgaengig(); };
  TextanzeigeDrucken.onClick = [this] { PlustextListeDrucken(); };
  GrafSpeichern.onClick = [this] { MenüSpeichern_Click(); };
  Koordinatengitter.onKeyDown = [this](int& taste, int) { GitterTaste(taste); };
  // These buttons get their own Escape rule so that the key closes the window while the focus is
  // on one of them; for the grid GitterTaste does it.
  for (ui::Button* b : {&TextanzeigeEndeButton, &TextanzeigeWarn, &TextanzeigeRückgängig})
    b->onKeyDown = [this](int& taste, int) {
      if (taste == ui::key::Escape) {
        taste = 0;
        unload();
      }
    };
}

void QxarvotextForm::onLoad() {
  TextanzeigeDrucken.setEnabled(true);
  FormFensterGeoeffnet(*this);
  FormPositionSetzen(*this);
  // The graphics window is laid out from this window's rectangle, so this has to follow
  // FormPositionSetzen. The height goes in as a local copy because the callee replaces it.
  if (Einstellungen().OptGrafikfenster) {
    double hoehe = height();
    FormGrafikfensterAnordnen(left(), top(), width(), hoehe);
  }
}

void QxarvotextForm::onActivate() {
  PlustextWarnung = 1;
  Beschriften();
  DateiVerzeichnisVorgeben(PlustextCommonDialog);
}

void QxarvotextForm::onResize() {
  // The limits keep the grid's size above zero: at a height of 1200 or less the grid keeps the
  // height it had.
  if (height() > 1200) Koordinatengitter.setHeight(height() - 1200);
  // The list is never made wider than 7100 twips. A window 7500 wide gives 7100, one 5000 wide
  // gives 4790, and at 210 or less the grid keeps its width.
  if (width() > 7100)
    Koordinatengitter.setWidth(7100);
  else if (width() > 210)
    Koordinatengitter.setWidth(width() - 210);
}

void QxarvotextForm::onUnload() {
  // The window gives up its hold on the menu lock, then the menus of a
  // loaded file or of none.
  FormFensterGeschlossen(*this);
  if (Formular().TextfensterArt == 2)
    FormDateimenueSetzen(true);
  else
    FormMenueGrundzustand();
}

void QxarvotextForm::PlustextModusSetzen(int modus) {
  PlustextModus = modus;
  Beschriften();
}

// A mode other than 2 to 5 keeps the caption set before. Mode 5 hides the warning and undo buttons
// because its rows are not points: ZeileIstPunkt rejects them, so nothing there can be deleted or
// averaged.
void QxarvotextForm::Beschriften() {
  switch (PlustextModus) {
    case 2:
      setCaption("Ansicht doppelter Punkte");
      break;
    case 3:
      setCaption("Ansicht mit doppelten Punkten");
      break;
    case 4:
      setCaption("Ansicht quasiidentischer Punkte");
      break;
    case 5:
      setCaption("Ansicht Punktnummernbelegung");
      TextanzeigeWarn.setVisible(false);
      TextanzeigeRückgängig.setVisible(false);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------
// Keys

bool QxarvotextForm::ZeileIstPunkt(int zeile) const {
  // The gate for every edit: only modes 2 to 4 list points, row 0 is the heading, and the slot
  // must lie inside the store. Deleting and averaging rely on this and use the slot without
  // another check.
  if (PlustextModus < 2 || PlustextModus > 4) return false;
  if (zeile < 1 || zeile >= Koordinatengitter.rows()) return false;
  const int s = EditPunktindexLesen(zeile);
  return s >= 0 && s < Kor().KorAnzahl();
}

// A key handled here is set to 0 so that it has no further effect in the grid. Delete works on a
// single selected row; M needs row() above rowSel(), thus at least two rows, and gives up when one
// of them is not a point.
void QxarvotextForm::GitterTaste(int& taste) {
  ui::Grid& g = Koordinatengitter;
  if (taste == ui::key::Escape) {
    taste = 0;
    unload();
  } else if (taste == ui::key::Delete) {
    taste = 0;
    if (g.row() == g.rowSel() && ZeileIstPunkt(g.row())) PlustextPunktlöschen();
  } else if (taste == kTasteM) {
    taste = 0;
    if (g.row() >= g.rowSel()) return;
    for (int r = g.row(); r <= g.rowSel(); ++r)
      if (!ZeileIstPunkt(r)) return;
    PlustextPunktemitteln();
  }
}

// Brings the wanted row into the list before selecting it. With 12 rows, heading included, 20
// becomes 11 and 0 becomes 1; a list with nothing but the heading is left alone.
void QxarvotextForm::ZeileWaehlen(int zeile) {
  ui::Grid& g = Koordinatengitter;
  if (g.rows() <= 1) return;
  if (zeile >= g.rows()) zeile = g.rows() - 1;
  if (zeile < 1) zeile = 1;
  g.select(zeile, 1);
}

// ---------------------------------------------------------------------------
// Deleting, undoing, averaging

void QxarvotextForm::PlustextSpeichereRück(int slot, const std::string& spalte5,
                                           const std::string& spalte6) {
  // Has to run before KorLoeschen, while the slot still holds the point. The caller itself sets
  // the row, the text of column 1 and the flag gueltig.
  const Koordinatenspeicher& kor = Kor();
  PlustextRueckSatz.slot = slot;
  PlustextRueckSatz.pnr = kor.KorPnr(slot);
  PlustextRueckSatz.rechts = kor.KorRechts(slot);
  PlustextRueckSatz.hoch = kor.KorHoch(slot);
  PlustextRueckSatz.hoehe = kor.KorHoehe(slot);
  PlustextRueckSatz.symbol = kor.KorSymbol(slot);
  PlustextRueckSatz.attribute = kor.KorAttribute(slot);
  PlustextRueckSatz.spalte5 = spalte5;
  PlustextRueckSatz.spalte6 = spalte6;
}

void QxarvotextForm::PlustextPunktlöschen() {
  ui::Grid& g = Koordinatengitter;
  const int r = g.row();
  if (!ZeileIstPunkt(r)) return;
  const int s = EditPunktindexLesen(r);
  const Koordinatenspeicher& kor = Kor();
  const std::string pnr = kor.KorPnr(s);

  GrafikMarke marke;
  GrafikElementInitialisieren(marke);
  GrafikPunktHervorheben(marke, pnr, kor.KorRechts(s), kor.KorHoch(s), kor.KorSymbol(s), 1,
                         kGrafikRot);
  // The point is already marked red when the question appears, so the user sees which one is
  // meant. Answer 7 is No: the mark is drawn black again and grid, store and undo record stay as
  // they were.
  if (PlustextWarnung == 1 &&
      DialogFrageJaNein("Punkt " + BibFormatDezimal(Wert(pnr), 8) + " löschen ?") == 7) {
    marke.Farbe = kGrafikSchwarz;
    GrafikPunktZeichnen(marke);
    GrafikMarkeEntfernen(marke);
    return;
  }
  GrafikMarkeAusblenden(marke);
  GrafikMarkeEntfernen(marke);

  // The row's texts are taken before EditZeileEntfernen removes them. There is one record only, so
  // this deletion replaces an earlier one that could still have been undone.
  PlustextRueckSatz.zeile = r;
  PlustextRueckSatz.spalte1 = g.textMatrix(r, 1);
  PlustextSpeichereRück(s, g.textMatrix(r, 5), g.textMatrix(r, 6));
  PlustextRueckSatz.gueltig = true;

  const int rest = EditZeileEntfernen(g, r);
  KorLoeschen(s);
  // A negative result closes the window, and the undo record is voided with it. The point has left
  // the store by then, and nothing of the window may be used after unload().
  if (rest < 0) {
    PlustextRueckSatz.gueltig = false;
    unload();
    return;
  }
  TextanzeigeRückgängig.setCaption("Rückgängig: Lösche " + BibFormatDezimal(Wert(pnr), 8));
  TextanzeigeRückgängig.setEnabled(true);
  // The rows' slot entries are brought into line with the store after the deletion. Every later
  // delete, undo or averaging finds its point through them, so this step must not be left out.
  EditPunktindexVerringern(s);
  ZeileWaehlen(g.row());
}

void QxarvotextForm::PlustextRueckgaengig() {
  RueckSatz& satz = PlustextRueckSatz;
  if (!satz.gueltig) return;
  ui::Grid& g = Koordinatengitter;
  const int s = satz.slot;
  // The point goes back into the slot it was taken from. When the store refuses it, the record
  // stays valid and the grid unchanged, so the undo can be tried again.
  if (KorEinfuegen(s, Wert(satz.pnr), satz.rechts, satz.hoch, Wert(satz.hoehe), satz.symbol,
                   satz.attribute) != 0)
    return;
  satz.gueltig = false;
  const int r = satz.zeile;
  EditZeileEinfuegen(g, r);
  const Koordinatenspeicher& kor = Kor();
  // Columns 1, 5 and 6 come back as the texts saved at the deletion, while coordinates, height and
  // symbol are read from the store again.
  g.setTextMatrix(r, 1, satz.spalte1);
  g.setTextMatrix(r, 2, Zahl(kor.KorRechts(s)));
  g.setTextMatrix(r, 3, Zahl(kor.KorHoch(s)));
  g.setTextMatrix(r, 4, Zahl(kor.KorHoehe(s)));
  g.setTextMatrix(r, 5, satz.spalte5);
  g.setTextMatrix(r, 6, satz.spalte6);
  g.setTextMatrix(r, 7, kor.KorSymbol(s));
  // The counterpart to EditPunktindexVerringern in the deletion: the row gets its slot and the
  // index is adjusted for the point put back.
  Editier().EditPunktindex[static_cast<std::size_t>(r)] = s;
  EditPunktindexErhoehen(s, r);
  ZeileWaehlen(r);
  TextanzeigeRückgängig.setCaption("(Rückgängig)");
  TextanzeigeRückgängig.setEnabled(false);
}

// Merges rows a to b into row a. That row and its point stay, with the mean values; the rows below
// it and their points are deleted. Everything needed is collected and the question asked before
// the first change.
void QxarvotextForm::PlustextPunktemitteln() {
  ui::Grid& g = Koordinatengitter;
  const int a = g.row(), b = g.rowSel();
  if (a >= b) return;
  for (int r = a; r <= b; ++r)
    if (!ZeileIstPunkt(r)) return;
  const std::string p = NummerOhneMarken(g.textMatrix(a, 1));

  const int n = b - a + 1;
  // The list shows the means of its texts; the store takes the means of the
  // points' stored values, which the rounding of the texts would lose.
  const Koordinatenspeicher& kor = Kor();
  std::vector<double> rechts, hoch, hoehe, kRechts, kHoch, kHoehe;
  std::vector<GrafikMarke> marken(static_cast<std::size_t>(n));
  for (int r = a; r <= b; ++r) {
    rechts.push_back(Zellwert(g.textMatrix(r, 2)));
    hoch.push_back(Zellwert(g.textMatrix(r, 3)));
    hoehe.push_back(Zellwert(g.textMatrix(r, 4)));
    const int s = EditPunktindexLesen(r);
    kRechts.push_back(kor.KorRechts(s));
    kHoch.push_back(kor.KorHoch(s));
    kHoehe.push_back(kor.KorHoehe(s));
    GrafikMarke& m = marken[static_cast<std::size_t>(r - a)];
    GrafikElementInitialisieren(m);
    GrafikPunktHervorheben(m, NummerOhneMarken(g.textMatrix(r, 1)), rechts.back(), hoch.back(), "",
                           1, kGrafikRot);
  }
  double mR = 0, mH = 0, sR = 0, sH = 0;
  Wert mittelZ, speicherZ;
  KorMittelwert(rechts, hoch, n, mR, mH);
  // Heights are averaged apart from the coordinates because a height of 0 stands for no height and
  // must not count as a measured value.
  KorMittelOhneNull(hoehe, n, mittelZ);
  const double mZ = mittelZ.zahl();  // 0 when every height is 0
  KorMittelwert(kRechts, kHoch, n, sR, sH);
  KorMittelOhneNull(kHoehe, n, speicherZ);

  // Nothing has been changed up to here, so on No (7) it is enough to draw the marks black and
  // give them up.
  if (PlustextWarnung == 1 &&
      DialogFrageJaNein("Punkte " + BibFormatDezimal(Wert(p), 8) + " mitteln ?") == 7) {
    for (GrafikMarke& m : marken) {
      m.Farbe = kGrafikSchwarz;
      GrafikPunktZeichnen(m);
      GrafikMarkeEntfernen(m);
    }
    return;
  }
  TextanzeigeRückgängig.setCaption("(Rückgängig)");
  TextanzeigeRückgängig.setEnabled(false);
  // The averaging removes rows and slots, so the row and slot kept for an undo would no longer
  // fit.
  PlustextRueckSatz.gueltig = false;

  // Runs from the bottom up so that the rows still to come keep their numbers: for a = 3 and b = 5
  // it removes row 5, then row 4, and row 3 remains. The slot is read before its row goes and the
  // index is adjusted in each pass, so the next row's slot is right again.
  for (int r = b; r > a; --r) {
    const int s = EditPunktindexLesen(r);
    EditZeileEntfernen(g, r);
    KorLoeschen(s);
    EditPunktindexVerringern(s);
  }
  // All marks vanish from their old places, but the first is kept because it is filled again below
  // to draw the averaged point.
  for (std::size_t k = 0; k < marken.size(); ++k) {
    GrafikMarkeAusblenden(marken[k]);
    if (k > 0) GrafikMarkeEntfernen(marken[k]);
  }
  GrafikMarkeFuellen(marken[0], p, mR, mH, mZ, "", 1, kGrafikSchwarz);
  GrafikPunktZeichnen(marken[0]);
  GrafikMarkeEntfernen(marken[0]);

  // The first row's point takes the means of the stored values.
  const int sa = EditPunktindexLesen(a);
  // The slot was looked up after the deletions because the index may have changed since the values
  // were collected.
  if (sa >= 0 && sa < Kor().KorAnzahl()) {
    Kor().KorRechts(sa) = sR;
    Kor().KorHoch(sa) = sH;
    Kor().KorHoehe(sa) = speicherZ.zahl();  // 0 when no point has a height
    Kor().KoordinatenGeaendert = true;
  }
  g.setTextMatrix(a, 2, Zahl(mR));
  g.setTextMatrix(a, 3, Zahl(mH));
  g.setTextMatrix(a, 4, Zahl(mZ));
  ZeileWaehlen(a);
}

// Compares the numbers without their marks, so "12*" and "12" count as equal.
bool QxarvotextForm::PlustextPunktegleichePnr() {
  const ui::Grid& g = Koordinatengitter;
  const std::string erste = NummerOhneMarken(g.textMatrix(g.row(), 1));
  for (int r = g.row(); r <= g.rowSel(); ++r)
    if (NummerOhneMarken(g.textMatrix(r, 1)) != erste) return false;
  return true;
}

// ---------------------------------------------------------------------------
// Printing and saving

void QxarvotextForm::PlustextSetzeArttext(std::string& text) const {
  // A mode outside 2 to 5 leaves the caller's text as it is; both callers pass an empty one.
  switch (PlustextModus) {
    case 2:
      text = "      Doppelte Punkte";
      break;
    case 3:
      text = "      Mit doppelten Punkten";
      break;
    case 4:
      text = "      Quasiidentische Punkte";
      break;
    case 5:
      text = "      Punktnummernbelegung";
      break;
    default:
      break;
  }
}

void QxarvotextForm::PlustextUeberschrift(Druckgeraet& geraet, double x, double y, double dy) {
  const std::string t = druck::DatumUndZeit();
  // The gap puts the end of date and time at column 76: 14 characters of margin and name, then 62
  // for gap and text. A text of 19 characters gets 43 blanks; one longer than 62 gets none instead
  // of a negative count.
  const int luecke = 62 - static_cast<int>(t.size());
  LptTextAusgeben(
      geraet, x, y,
      "      Quorvane" + std::string(static_cast<std::size_t>(std::max(luecke, 0)), ' ') + t);
  LptTextAusgeben(geraet, x, y + dy, BibTitelText(""));
  LptTextAusgeben(geraet, x, y + 2 * dy,
                  std::string(35, ' ') + "- " + std::to_string(TextDruckZaehler) + " -");
}

// A grid with more than six columns is a coordinate list, a narrower one the list of number
// ranges. A row without a number gives an empty line, which still takes its place in print and
// file.
std::string QxarvotextForm::PlustextZeile(int zeile) const {
  const ui::Grid& g = Koordinatengitter;
  const std::string nummer = NummerOhneMarken(g.textMatrix(zeile, 1));
  if (g.cols() > 6) {
    if (nummer.empty()) return {};
    // Unlike Zellwert, this keeps an empty cell apart from a 0: columns 5 and 6 reach the
    // formatter as Empty when they hold no number.
    auto wert = [&](int spalte) {
      const std::string& t = g.textMatrix(zeile, spalte);
      const std::optional<double> z = BibZahlAusText(t);
      return z ? Wert(*z) : Wert();
    };
    std::string zeilentext;
    UtilListenZeileFormatieren(Wert(nummer), Zellwert(g.textMatrix(zeile, 2)),
                               Zellwert(g.textMatrix(zeile, 3)), Zellwert(g.textMatrix(zeile, 4)),
                               g.textMatrix(zeile, 7), wert(5), wert(6), zeilentext);
    return zeilentext;
  }
  if (nummer.empty()) return {};
  const std::string bis = BibTrimAlles(Wert(g.textMatrix(zeile, 2)));
  std::string z = "      " + BibFormatPunktnummer(Wert(nummer));
  // The end of the range is added only when column 2 holds one; otherwise the line shows the
  // single number.
  if (!bis.empty()) z += " - " + BibFormatPunktnummer(Wert(bis));
  return z;
}

void QxarvotextForm::PlustextListeDrucken() {
  if (Kor().KorAnzahl() <= 0) {
    KeineKoordinaten();
    return;
  }
  TextDruckZaehler = 0;
  std::shared_ptr<Druckgeraet> geraet;
  // A negative result or a missing device ends the printing before a document is begun.
  if (LptDruckerdialog(PlustextCommonDialog, geraet) < 0 || !geraet) return;
  Druckgeraet& d = *geraet;
  if (!LptDokumentBeginnen(d, "")) return;
  LptSchriftWaehlen(d, 0, 12, 0, "Courier");
  const bool mitToleranz = !tag().empty();
  // Follows from the heading's line grid of 0.378: the title in mode 2 to 5 stands at 4.89 and the
  // first row one step below, at 5.268. With a tolerance in tag() that place holds the tolerance
  // line, the column heading follows at 6.024 and the rows start two steps later, at 6.78.
  const double erste = mitToleranz ? 6.78 : 5.268;
  TextDruckZaehler = 1;
  std::string arttext;
  PlustextSetzeArttext(arttext);
  const ui::Grid& g = Koordinatengitter;
  int j = 0;
  for (int i = 0; i + 1 < g.rows(); ++i) {
    // i counts from 0 while the grid's points start in row 1. Rows 1 to 50 fill the first page; i
    // = 50 begins the second with row 51, where j starts at 0 again so that the row stands at the
    // top.
    if (i % kZeilenProSeite == 0) {
      if (i > 0) {
        // Each further page is ended and the next one started.
        d.SeiteBeenden();
        d.SeiteBeginnen();
        LptSchriftWaehlen(d, 0, 12, 0, "Courier");
        j = 0;
        ++TextDruckZaehler;
      }
      PlustextUeberschrift(d, 1.0, 3.0, kZeilenabstand);
      LptTextAusgeben(d, 1.0, 4.134, "      Koordinatendatei:");
      LptTextAusgeben(d, 1.0, 4.512, "      " + Kor().KorDateiname);
      if (!mitToleranz) {
        LptTextAusgeben(d, 1.0, 4.89, arttext);
      } else {
        std::string tag_ = tag();
        LptTextAusgeben(d, 1.0, 5.268,
                        "      Quasiidentische Punkte; ds >=" +
                            BibFormatZahl(Wert(Zellwert(tag_)), 6, Opt().Nachkommastellen) + " m");
        LptTextAusgeben(d, 1.0, 6.024, BibTitelText(kListenUeberschrift));
      }
    }
    LptTextAusgeben(d, 1.0, erste + j * kZeilenabstand, PlustextZeile(i + 1));
    ++j;
  }
  LptDokumentBeenden(d);
}

void QxarvotextForm::MenüSpeichern_Click() {
  if (Kor().KorAnzahl() <= 0) {
    KeineKoordinaten();
    return;
  }
  std::string h;
  PlustextSetzeArttext(h);
  std::string name;
  // No result or a negative one means no file was chosen, and nothing is written.
  const auto gewaehlt = DateiAuswaehlen(PlustextCommonDialog, h, "", "*.*", name, "w");
  if (!gewaehlt || *gewaehlt < 0) return;
  ui::BusyCursor sanduhr;
  const ui::Grid& g = Koordinatengitter;
  std::vector<std::string> zeilen = {"      Koordinatendatei:", "      " + Kor().KorDateiname,
                                     "      " + h};
  zeilen.reserve(static_cast<std::size_t>(g.rows()) + 3);
  // The file takes the rows in one run, with the heading once at the top and no page breaks.
  for (int r = 1; r < g.rows(); ++r) zeilen.push_back(PlustextZeile(r));
  std::string fehler;
  if (!TextdateiSchreiben(name, zeilen, fehler))
    Meldung("Fehler aufgetreten beim Speichern der Datei " + name);
}

void TextfensterRegistrieren() { BefehlFensterRegistrieren<QxarvotextForm>("QxarvotextForm"); }
