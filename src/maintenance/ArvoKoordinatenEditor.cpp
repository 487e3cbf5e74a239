/*
 * Shows the point store as a grid and lets the user edit, append, delete and find points in it.
 * Grid row r stands for store slot r, and one empty row after the last point takes new entries;
 * whatever changes one side must keep the other in step. Clicks and keys lead to Folge, which
 * opens the single-point editor row after row until an entry fails or is cancelled, or to
 * Loeschen. With a Kor().KorDateityp other than 0, a second window follows the current row and can
 * hold the editor on its point while it has unsaved edits.
 */
#include "maintenance/ArvoKoordinatenEditor.h"

#include <cmath>
#include <exception>
#include <optional>

#include "instruments/fenster/EDBSPunktForm.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/Punktpflege.h"
#include "protokoll/DruckErgebnis.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"
#include "ui/Grid.h"

namespace {

constexpr int kSpalten = 6;
constexpr int kSpaltenbreite[kSpalten] = {320, 1000, 1200, 1200, 800, 800};
const char* const kUeberschrift[kSpalten] = {"Lö.",      "Punktnr.", "Rechtswert",
                                             "Hochwert", "Höhe",     "Sy."};
// Rows the data grid shows at once when a sequence or coordinate entry
// scrolls to the end.
constexpr int kSichtbareZeilen = 23;

// Room below the data grid for the search field and the buttons (twips of
// the window's outer height).
constexpr int kRandUnten = 1800;

// The mode handed over: 0 ... 3; anything else views only.
int ModusAus(const Wert& w) {
  // The comparison is exact: 2 gives mode 2, but 2.5, 7 and text that is no number all give 0.
  const double v = w.istZahl() ? w.zahl() : BibZahlAusText(w.text()).value_or(0);
  for (int m = 1; m <= 3; ++m)
    if (v == m) return m;
  return 0;
}

// Wraps a stored coordinate for the marking calls, which take std::nullopt where a point has no
// place yet.
std::optional<double> Koordinate(double v) { return v; }

}  // namespace

QxarvoKoordinatenEditor::QxarvoKoordinatenEditor()
    : ui::Form("QxarvoKoordinatenEditor", ui::FormKind::MdiChild) {
  setCaption("Quorvane Koordinateneditor");
  setWidth(5790);
  setHeight(6000);
  // Lets the form's own onKeyDown see Escape while the grid or the search field has the focus.
  setKeyPreview(true);

  for (ui::Grid* g : {&EditorUebGitter, &EditorGitter}) {
    g->setCols(kSpalten);
    g->setFontSize(8);
    for (int c = 0; c < kSpalten; ++c) {
      g->setColWidth(c, kSpaltenbreite[c]);
      g->setColAlignment(c, c == 0 ? ui::Alignment::Left : ui::Alignment::Right);
    }
  }
  // The headings sit in a disabled grid of their own, so the data grid needs no fixed row and its
  // row numbers equal the store's slots.
  EditorUebGitter.setRows(1);
  EditorUebGitter.setFixedCols(0);
  EditorUebGitter.setEnabled(false);
  EditorGitter.setFixedRows(0);
  EditorGitter.setFixedCols(0);
  EditorGitter.setTopRow(0);

  EditorGitter.onClick = [this] {
    if (Kor().KorDateityp == 0) Geste();
  };
  EditorGitter.onDblClick = [this] {
    // With a KOR file the click of the double click has done it already. A
    // double click on a row the grid did not move to (the EDBS point window
    // kept its point) does nothing.
    if (Kor().KorDateityp != 0 && EditorGitter.mouseRow() == EditorGitter.row()) Geste();
  };
  EditorGitter.onRowColChange = [this] { ZeileGewechselt(); };
  EditorGitter.onKeyDown = [this](int& taste, int) {
    if (modus_ == 0 || taste != ui::key::Down) return;
    // The r > 0 test keeps an empty store, whose only row is 0, from being sent to row -1.
    const int r = EditorGitter.row();
    // Down on the empty last row goes up one row; it never adds one.
    if (r >= Kor().KorAnzahl() && r > 0) {
      EditorGitter.setRow(r - 1);
      taste = 0;
    }
  };
  EditorGitter.onKeyPress = [this](int& zeichen) {
    if (modus_ == 0) return;
    if (zeichen != 13 && (zeichen < '0' || zeichen > '9')) return;
    const int z = zeichen;
    zeichen = 0;
    // A digit becomes the start of the new point's number. Enter arrives as character 13, which
    // Kored_Eingabeform does not take for a number because it lies below the blank.
    Folge(std::string(1, static_cast<char>(z)), true);
  };
  Kored_Pnrsuch.onKeyPress = [this](int& zeichen) {
    if (zeichen != 13) return;
    zeichen = 0;
    Suchen();
  };
  Kored_Pnrsuch.onGotFocus = [] { Opt().AktivesEingabefeld = 1; };
  Kored_Pnrsuch.onLostFocus = [] { Opt().AktivesEingabefeld = 0; };
  Kored_Pnrzähl.onClick = [this] {
    KoredHochzaehlen = Kored_Pnrzähl.value();
    if (visible()) EditorGitter.setFocus();
  };
  KEditNeu.onClick = [this] {
    // The new point is typed from its number cell.
    EditorGitter.select(Kor().KorAnzahl(), 1);
    if (EditorGitter.onClick) EditorGitter.onClick();
  };
  EndeButton.onClick = [this] { unload(); };
}

void QxarvoKoordinatenEditor::onLoad() {
  EinzelpunktZustand& e = Einzelpunkt();
  const Koordinatenspeicher& kor = Kor();
  const int n = kor.KorAnzahl();
  // While this is set, ZeileGewechselt leaves the EDBS point window alone; otherwise the row
  // changes made here while filling could already load it.
  KoredLaden = true;
  KoredErsterSatz = 1;
  e.EinzelpunktZustand2 = false;
  e.EditorFeld2 = Wert("");
  e.EditorFeld3 = Wert("");
  KoredGitterFuellen = true;
  modus_ = ModusAus(Dialog().DialogWert);

  for (int c = 0; c < kSpalten; ++c)
    EditorUebGitter.setTextMatrix(0, c, c == 0 && modus_ == 0 ? "" : kUeberschrift[c]);
  EditorGitter.setRedraw(false);
  // One row more than there are points: row n is the empty one on which a new point is entered.
  EditorGitter.setRows(n + 1);
  for (int r = 0; r < n; ++r) {
    const int d = Opt().Nachkommastellen;
    EditorGitter.setTextMatrix(r, 1, kor.KorPnr(r));
    EditorGitter.setTextMatrix(r, 2, BibFormatZahl(Wert(kor.KorRechts(r)), 7, d));
    EditorGitter.setTextMatrix(r, 3, BibFormatZahl(Wert(kor.KorHoch(r)), 7, d));
    EditorGitter.setTextMatrix(r, 4, BibFormatZahl(Wert(kor.KorHoehe(r)), 4, d));
    EditorGitter.setTextMatrix(r, 5, kor.KorSymbol(r));
  }
  EditorGitter.setRedraw(true);
  EditorGitter.select(0, 1);
  KoredGitterFuellen = false;

  FormFensterGeoeffnet(*this);
  FormPositionSetzen(*this);
  const IniEinstellungen& ini = Einstellungen();
  if (ini.OptProtokollfenster) FormProtokollfensterAnordnen(left(), top(), width(), height());
  if (ini.OptGrafikfenster) {
    double hoehe = height();
    FormGrafikfensterAnordnen(left(), top(), width(), hoehe);
  }

  if (modus_ == 3) {
    EditorGitter.setCol(1);
    // With 100 points the grid starts at row 77; with fewer than 23 it starts at row 0.
    EditorGitter.setTopRow(n >= kSichtbareZeilen ? n - kSichtbareZeilen : 0);
    EditorGitter.setRow(n);
    Kored_Pnrzähl.setEnabled(true);
    Kored_Pnrzähl.setValue(1);
    KoredHochzaehlen = 1;
  } else {
    Kored_Pnrzähl.setEnabled(false);
    Kored_Pnrzähl.setValue(2);
    // Set after the box's value, so 0 stands even if the click handler has copied the 2. Folge
    // counts on only when this is 1.
    KoredHochzaehlen = 0;
  }
  KoredLaden = false;

  if (kor.KorDateityp != 0) {
    auto edbs = ui::load<QxEDBSPunktForm>();
    edbs->EDBSPunktIndexSetzen(BibFormatDezimal(Wert(EditorGitter.row()), 6));
    // Remembers the row whose point the EDBS window shows; ZeileGewechselt returns to it when that
    // window refuses to change points.
    edbsZeile_ = EditorGitter.row();
    edbs->setTop(top());
    edbs->setLeft(width());
    edbs->show();
  }
  GrafikElementInitialisieren(KoredMarke);
}

void QxarvoKoordinatenEditor::onActivate() {
  EinzelpunktZustand& e = Einzelpunkt();
  // The position is that of a window centred in the main window: heights 9000 and 6000 give 1500.
  // When the main window is not higher, the earlier value stays.
  if (ui::Form* haupt = ui::mainForm(); haupt && height() < haupt->height())
    e.PunktEditorPosition1 = Wert((haupt->height() - height()) / 2.0);
  e.PunktEditorPosition2 = Wert(left());
}

void QxarvoKoordinatenEditor::onResize() {
  // A window height of 6000 leaves 4200 for the grid. At 1800 or less the grid keeps its height,
  // as the difference would be zero or negative.
  const int hoehe = height() > kRandUnten ? height() - kRandUnten : EditorGitter.height();
  // The controls below the grid take their places first, so the grid never
  // reaches over them while it changes.
  UntenAnordnen(EditorGitter.top() + hoehe);
  EditorGitter.setHeight(hoehe);
  const int w = width();
  int breite = 0;
  // The width stops growing at 5550; a window of 5000 gives 4790, and one of 210 or less leaves
  // the grids as they are.
  if (w > 5760)
    breite = 5550;
  else if (w > 210)
    breite = w - 210;
  if (breite > 0) {
    EditorUebGitter.setWidth(breite);
    EditorGitter.setWidth(breite);
  }
}

// `unten` is the lower edge of the data grid in its coming height, and all controls below are
// placed relative to it.
void QxarvoKoordinatenEditor::UntenAnordnen(int unten) {
  Kored_Text.setTop(unten + 120);
  Kored_Pnrsuch.setTop(unten + 90);
  Kored_Pnrzähl.setTop(unten + 105);
  KEditNeu.setTop(unten + 510);
  EndeButton.setTop(unten + 510);
}

void QxarvoKoordinatenEditor::onUnload() {
  if (Kor().KorDateityp != 0)
    if (auto* edbs = ui::find<QxEDBSPunktForm>()) edbs->hide();
  if (modus_ == 1) FormProtokollfensterVerbergen();
  // Sorting waits until the window closes, because it may move points to other slots while the
  // grid's rows still stand for the old ones.
  KorSortieren();
  Kored_Grafiklöschen();
  FormFensterGeschlossen(*this);
}

void QxarvoKoordinatenEditor::onQueryUnload(bool& cancel, ui::CloseReason) {
  // Closing hides the EDBS point window: its edits not saved are asked
  // about first.
  if (Kor().KorDateityp == 0) return;
  // Cancelling here keeps the editor open, so the sorting and clearing in onUnload do not run yet.
  if (auto* edbs = ui::find<QxEDBSPunktForm>(); edbs && !edbs->EDBSVerlassen()) cancel = true;
}

void QxarvoKoordinatenEditor::onKeyDown(int& keyCode, int) {
  if (keyCode != ui::key::Escape) return;
  keyCode = 0;
  unload();
}

void QxarvoKoordinatenEditor::onMouseDown(int button, int, double, double) {
  if (button == ui::kRightButton) unload();
}

void QxarvoKoordinatenEditor::Kored_Grafiklöschen() {
  if (Einstellungen().OptCondorfenster) return;
  // Works on a copy: the point is painted over in black while KoredMarke keeps its own colour
  // until it is removed.
  GrafikMarke schwarz = KoredMarke;
  schwarz.Farbe = kGrafikSchwarz;
  GrafikPunktZeichnen(schwarz);
  GrafikMarkeEntfernen(KoredMarke);
}

void QxarvoKoordinatenEditor::ZeileFuellen(int zeile) {
  const Koordinatenspeicher& kor = Kor();
  const int d = Opt().Nachkommastellen;
  // The flag keeps ZeileGewechselt from forcing the column while the cells are written; the column
  // is set to the number cell once it is cleared.
  KoredGitterFuellen = true;
  EditorGitter.setTextMatrix(zeile, 0, "");
  EditorGitter.setTextMatrix(zeile, 1, BibFormatDezimal(Wert(kor.KorPnr(zeile)), 8));
  EditorGitter.setTextMatrix(zeile, 2, BibFormatZahl(Wert(kor.KorRechts(zeile)), 7, d));
  EditorGitter.setTextMatrix(zeile, 3, BibFormatZahl(Wert(kor.KorHoch(zeile)), 7, d));
  EditorGitter.setTextMatrix(zeile, 4, BibFormatZahl(Wert(kor.KorHoehe(zeile)), 4, d));
  EditorGitter.setTextMatrix(zeile, 5, kor.KorSymbol(zeile));
  KoredGitterFuellen = false;
  EditorGitter.setCol(1);
}

// Edits the point of the current row, or a new one on the empty row, in the modal single-point
// editor. The values travel both ways through Einzelpunkt(). True means the point is stored and
// the grid has moved one row down, ready for the next pass of Folge; a cancel, a full store, a
// refused append or an exception gives false and so ends the sequence.
bool QxarvoKoordinatenEditor::Kored_Eingabeform(const std::string& nummer) {
  try {
    EinzelpunktZustand& e = Einzelpunkt();
    Koordinatenspeicher& kor = Kor();
    const int r = EditorGitter.row();
    KoredZeile = r;
    const bool neu = r >= kor.KorAnzahl();
    if (neu) {
      if (kor.KorAnzahl() >= kKorMaxPunkte) {
        Meldung("Kein neuer Punkt möglich:\r" + PunktspeicherVollText(), MeldungsKnoepfe::OK,
                MeldungsSymbol::Ausruf);
        return false;
      }
      // A typed digit starts the number. Without one, a number counted up by Folge is kept
      // (EinzelpunktZustand2), and any other is cleared.
      if (!nummer.empty() && static_cast<unsigned char>(nummer[0]) >= ' ') {
        e.EinzelpunktPnr = Wert(BibTrimAlles(Wert(nummer)));
        e.EinzelpunktZustand1 = true;
      } else if (!e.EinzelpunktZustand2) {
        e.EinzelpunktPnr = Wert();
      }
      e.EinzelpunktRechts = Wert();
      e.EinzelpunktHoch = Wert();
      e.EinzelpunktHoehe = Wert();
      e.EinzelpunktSymbol = Wert();
    } else {
      e.EinzelpunktPnr = Wert(kor.KorPnr(r));
      e.EinzelpunktRechts = Wert(kor.KorRechts(r));
      e.EinzelpunktHoch = Wert(kor.KorHoch(r));
      // A stored height of 0 is offered as an empty field, and an empty field is stored as 0
      // again, so an unchanged point keeps its value.
      e.EinzelpunktHoehe = kor.KorHoehe(r) == 0.0 ? Wert() : Wert(kor.KorHoehe(r));
      e.EinzelpunktSymbol = Wert(kor.KorSymbol(r));
    }
    e.EinzelpunktWert = Wert(r);
    // Cleared before the editor opens, since the flag is read after it closes and an earlier
    // cancel would otherwise discard this entry.
    e.EingabeAbbruch = false;
    e.EinzelpunktZustand1 = true;

    EditorGitter.setEnabled(false);
    if (neu)
      GrafikPunktHervorheben(KoredMarke, "", std::nullopt, std::nullopt, "", 1, kGrafikRot);
    else
      GrafikPunktHervorheben(KoredMarke, kor.KorPnr(r), Koordinate(kor.KorRechts(r)),
                             Koordinate(kor.KorHoch(r)), kor.KorSymbol(r), 1, kGrafikRot);
    {
      // The destructor enables the grid again even when the editor throws. Its block ends before
      // the rows are filled and moved below.
      struct Freigeben {
        ui::Grid& g;
        ~Freigeben() {
          g.setEnabled(true);
          g.setFocus();
        }
      } freigeben{EditorGitter};
      ui::load<QxarvoPunktEditor>()->showModal();
    }
    if (e.EingabeAbbruch) return false;

    const std::string pnr = BibTextAusWert(e.EinzelpunktPnr);
    // The editor confirms numbers only (an empty height is no height, 0).
    const double rechts = e.EinzelpunktRechts.zahl();
    const double hoch = e.EinzelpunktHoch.zahl();
    const double hoehe = e.EinzelpunktHoehe.zahl();
    const std::string symbol = BibTextAusWert(e.EinzelpunktSymbol);
    if (neu) {
      // A new slot starts with a fresh attribute record, never with what a
      // deleted point left there.
      if (kor.PunktAnhaengen(pnr, rechts, hoch, hoehe, symbol, Punktattribute{}) < 0) return false;
    } else {
      // Read before the slot is overwritten, so that editing number, place or symbol does not lose
      // the point's attributes.
      const Punktattribute attribute = kor.KorAttribute(r);
      kor.SlotSchreiben(r, pnr, rechts, hoch, hoehe, symbol, attribute);
    }
    kor.KoordinatenGeaendert = true;

    GrafikMarkeAusblenden(KoredMarke);
    KoredMarke.Rechts = rechts;
    KoredMarke.Hoch = hoch;

    DruckKoordinateneingabe(Wert(pnr), Wert(rechts), Wert(hoch), Wert(symbol), KoredErsterSatz);
    KoredErsterSatz = 0;

    ZeileFuellen(r);
    // A point stored on the empty row needs a new empty row below it: with 5 points the entry is
    // row 5, and afterwards row 6 is the empty one. Any other row just passes on to the next.
    if (r == EditorGitter.rows() - 1)
      Kored_ZeileEinfügen();
    else
      EditorGitter.setRow(r + 1);
    return true;
  } catch (const std::exception& fehler) {
    DialogMeldungProzedurfehler("QuorvaneKoordinatenEditor.Kored_Eingabeform",
                                LaufzeitfehlerAus(fehler));
    return false;
  }
}

void QxarvoKoordinatenEditor::Kored_ZeileEinfügen() {
  EditorGitter.addItem("");
  EditorGitter.setRow(EditorGitter.row() + 1);
  // The drawing's extent is computed anew only while the store holds at most two points; later
  // points leave the view as it is.
  if (Kor().KorAnzahl() <= 2) GrafikAusschnittBerechnen();
  KorAnzahlAnzeigen();
}

void QxarvoKoordinatenEditor::Kored_Delline(ui::Grid& gitter) {
  // The store goes first: when it refuses, the grid keeps its row too, and rows and slots still
  // match.
  if (KorLoeschen(gitter.row()) < 0) return;
  gitter.removeItem(gitter.row());
  // The slot the EDBS point window shows holds the next point now: never
  // are the deleted point's attributes saved into it.
  if (Kor().KorDateityp != 0)
    if (auto* edbs = ui::find<QxEDBSPunktForm>()) edbs->EDBSPunktNeuLaden();
  gitter.setFocus();
}

void QxarvoKoordinatenEditor::Geste() {
  if (modus_ == 0) return;
  // Column 0 is the delete column; a click in any other column edits the point or enters a new
  // one.
  if (EditorGitter.col() == 0)
    Loeschen();
  else
    Folge("", false);
}

// Repeats the single-point entry row by row. `nummer` counts for the first pass only; `ausTaste`
// tells a start by key, which scrolls the grid, from one by mouse, which redraws the marks.
void QxarvoKoordinatenEditor::Folge(std::string nummer, bool ausTaste) {
  EinzelpunktZustand& e = Einzelpunkt();
  const Koordinatenspeicher& kor = Kor();
  e.EinzelpunktZustand2 = false;
  // Cleared before the loop because ZeileGewechselt sets it during the row change at the end of
  // Kored_Eingabeform.
  edbsGehalten_ = false;
  for (;;) {
    const int r = EditorGitter.row();
    if (!ausTaste) {
      if (r < kor.KorAnzahl()) {
        GrafikPunktHervorheben(KoredMarke, kor.KorPnr(r), Koordinate(kor.KorRechts(r)),
                               Koordinate(kor.KorHoch(r)), kor.KorSymbol(r), 1, kGrafikRot);
      } else {
        GrafikMarke schwarz = KoredMarke;
        schwarz.Farbe = kGrafikSchwarz;
        GrafikPunktZeichnen(schwarz);
      }
    }
    if (!Kored_Eingabeform(nummer)) break;
    // The EDBS point window kept its point: the sequence stops on its row.
    if (edbsGehalten_) break;
    if (ausTaste) {
      // At least 24 rows mean at least 23 points, so the top row cannot become negative; 30 points
      // give row 7.
      if (EditorGitter.rows() >= kSichtbareZeilen + 1)
        EditorGitter.setTopRow(kor.KorAnzahl() - kSichtbareZeilen);
    } else {
      // The point just stored: the old mark goes, the point is red at its
      // new place.
      const int k = KoredZeile;
      // Uses KoredZeile, the row that was edited, since the grid already stands on the following
      // one.
      GrafikPunktErsetzen(KoredMarke, kor.KorPnr(k), Koordinate(kor.KorRechts(k)),
                          Koordinate(kor.KorHoch(k)), kor.KorSymbol(k), 1, kGrafikRot);
    }
    // The next pass: a counted number on the empty row, fixed; else none.
    nummer.clear();
    if (KoredHochzaehlen == 1) {
      e.EinzelpunktZustand2 = true;
      // After point 104 the next empty row is offered 105. On a row that holds a point,
      // Kored_Eingabeform replaces this with the stored number.
      e.EinzelpunktPnr = Wert(BibTextAusWert(Wert(BibZahlAusWert(e.EinzelpunktPnr) + 1)));
    } else {
      e.EinzelpunktPnr = Wert();
    }
  }
  e.EinzelpunktZustand2 = false;
}

void QxarvoKoordinatenEditor::Loeschen() {
  const Koordinatenspeicher& kor = Kor();
  EditorGitter.setCol(1);
  const int r = EditorGitter.row();
  const std::string nummer = EditorGitter.textMatrix(r, 1);
  if (r >= kor.KorAnzahl()) return;
  // Copied before the question, so that the mark can be redrawn in black from the same values when
  // the answer is no.
  const std::string pnr = kor.KorPnr(r), symbol = kor.KorSymbol(r);
  const double rechts = kor.KorRechts(r), hoch = kor.KorHoch(r);
  GrafikPunktHervorheben(KoredMarke, pnr, rechts, hoch, symbol, 1, kGrafikRot);
  if (DialogFrageJaNein("Punkt " + BibFormatDezimal(Wert(nummer), 8) + " löschen ?") !=
      kMeldungJa) {
    GrafikPunktHervorheben(KoredMarke, pnr, rechts, hoch, symbol, 1, kGrafikSchwarz);
    return;
  }
  // The copy takes the size and colour the highlight was drawn with. The marks go before the
  // store's slot does, while the point still exists.
  GrafikMarke kopie = KoredMarke;
  kopie.Groesse = 1;
  kopie.Farbe = kGrafikRot;
  GrafikMarkeAusblenden(kopie);
  GrafikMarkeEntfernen(KoredMarke);
  Kored_Delline(EditorGitter);
}

void QxarvoKoordinatenEditor::ZeileGewechselt() {
  if (Kor().KorDateityp != 0 && !KoredLaden) {
    auto edbs = ui::load<QxEDBSPunktForm>();
    const int zeile = EditorGitter.row();
    // The window takes the row as its point index and answers false when it keeps its present
    // point.
    if (edbs->EDBSPunktIndexSetzen(BibFormatDezimal(Wert(zeile), 6))) {
      edbsZeile_ = zeile;
      edbs->show();
      EditorGitter.setFocus();
    } else {
      // Edits not saved stay in the EDBS point window, and the editor on
      // the row of their point.
      edbsGehalten_ = true;
      // Going back may call this handler again, now with the row the window already shows;
      // edbsGehalten_ is set before that and tells Folge to stop.
      EditorGitter.setRow(edbsZeile_);
      edbs->show();
      if (edbs->EDBSFlexgitter.canHaveFocus()) edbs->EDBSFlexgitter.setFocus();
    }
  }
  // Keeps the cursor in the number cell in the editing modes. Column 0 is left alone, because
  // Geste must still see it to delete.
  if (modus_ >= 1 && EditorGitter.col() >= 1 && !KoredGitterFuellen) EditorGitter.setCol(1);
}

void QxarvoKoordinatenEditor::Suchen() {
  try {
    KoredGitterFuellen = false;
    const std::string nummer = BibTrimAlles(Wert(Kored_Pnrsuch.text()));
    if (nummer.empty()) {
      EditorGitter.setFocus();
      return;
    }
    // The index found is also the grid row. A number not in the store leaves the row and the focus
    // unchanged, so the user can go on typing.
    const int k = KorIndex(Wert(nummer));
    if (k < 0) return;
    EditorGitter.setRow(k);
    // The EDBS point window kept its point: no editor opens on another.
    if (EditorGitter.row() != k) return;
    // The focus must move first, as the Enter sent next goes to the control that has it; the
    // grid's key handler then starts Folge, except in viewing mode 0.
    EditorGitter.setFocus();
    // Enter in the grid opens the single-point editor on the point found.
    ui::sendKeys("{ENTER}");
  } catch (const std::exception& fehler) {
    DialogMeldungProzedurfehler("QuorvaneKoordinatenEditor.Kored_Pnrsuch_KeyPressed",
                                LaufzeitfehlerAus(fehler));
  }
}
