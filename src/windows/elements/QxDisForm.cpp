#include "windows/elements/QxDisForm.h"

#include <cmath>

#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "ui/Events.h"
#include "windows/elements/Elementhilfen.h"

using element::N;
using element::Zahl;

namespace {

constexpr int kZeilen = 23;     // rows of the pair grid
constexpr int kZeilenVga = 15;  // in the reduced layout
constexpr int kSpalten = 7;
constexpr int kUebOben = 500;  // top of the heading grid
constexpr int kSpaltenAbzug = 220;
constexpr const char* kVoll =
    "Die Liste ist voll: es können höchstens 1001 Punktpaare aufgenommen werden.";

}  // namespace

QxDisForm::QxDisForm() : Berechnungsfenster("QxDisForm") {
  setDesignClientSize(7080, 8855);
  DisUebGitter.setFixedRows(0);
  DisUebGitter.setCols(kSpalten);
  DisUebGitter.setRows(2);
  DisUebGitter.setFixedCols(1);
  DisUebGitter.setEnabled(false);
  DisUebGitter.setTabStop(false);
  DisGitter.setFixedRows(0);
  DisGitter.setFixedCols(0);
  DisGitter.setCols(kSpalten);
  DisGitter.setRows(kZeilen);

  DisGitter.onKeyDown = [this](int& taste, int shift) {
    const int z = DisGitter.row(), c = DisGitter.col();
    const std::string vorher = DisGitter.text();
    GitterTasteUnten(taste, shift);
    Getippt(z, c, vorher);
  };
  DisGitter.onKeyPress = [this](int& zeichen) {
    const int z = DisGitter.row(), c = DisGitter.col();
    const std::string vorher = DisGitter.text();
    GitterZeichenTippen(zeichen);
    Getippt(z, c, vorher);
  };
  DisGitter.onMouseDown = [this](int knopf, int, double, double) { GitterMaus(knopf); };
  DisGitter.onGotFocus = [] { Opt().AktivesEingabefeld = 3; };
  // A number or S(gem) typed and left in any way is taken as its Enter
  // takes it (the frame's cell rule).
  ZellenwacheBinden(DisGitter, offen_,
                    [this](int zeile, int spalte) { ZelleVerlassen(zeile, spalte); });

  Rahmen r;
  r.titel = "VR 22.10 Entfernungskontrolle";
  r.caption = "Entfernungskontrolle";
  r.rissbez = &DisRißbez;
  r.bernr = &DisBernr;
  r.kopfTexte = {&DisText(18), &DisText(19)};
  r.ersterPunkt = &DisGitter;
  r.stopp = &DisEnd(2);
  r.ok = &DisEnd10;
  r.uebGitter = &DisUebGitter;
  r.gitter = &DisGitter;
  r.spalten = {{"Punkt 2", 0.135, Eingabe::Kennung}, {"Rechts", 0.165, Eingabe::Keine},
               {"Hoch", 0.165, Eingabe::Keine},      {"S(gem)", 0.12, Eingabe::Zahl},
               {"S(ger)", 0.12, Eingabe::Keine},     {"D", 0.1115, Eingabe::Keine},
               {"Sy.", 0.115, Eingabe::Keine}};
  r.spaltenAbzug = kSpaltenAbzug;
  r.gitterTastenEigen = true;
  r.kopfHoehe = 1400;
  r.leisteHoehe = 600;
  r.leiste = {&DisEnd10, &DisEnd(2)};
  r.feldnummern = {{&DisEnd(2), 5}};
  r.grafikKleinpunkt = [this] {
    Grafiktabelle t;
    for (int i = 0; i <= DisAnzahl && i <= kPaareMax; ++i) {
      t.push_back(Marke(DisPaare[i].Marke1));
      t.push_back(Marke(DisPaare[i].Marke2));
      t.push_back(Linie(DisPaare[i].Linie));
    }
    return t;
  };
  r.grafikBeimLaden = [this] {
    return Grafiktabelle{Marke(DisPaare[0].Marke1), Marke(DisPaare[0].Marke2),
                         Linie(DisPaare[0].Linie)};
  };
  RahmenEinrichten(std::move(r));
  TabWieEnter(DisGitter);
}

// ---------------------------------------------------------------------------
// Load and the grids

void QxDisForm::Zustandsbeginn() {
  DisAnzahl = 0;
  DisPaarIndex = 0;
  DisOhneStrecke = true;
  DisGeschrieben = false;
  DisPaare[0].Gefunden1 = DisPaare[0].Gefunden2 = false;
  offen_ = {};
}

void QxDisForm::NachDemLaden() {
  DisAnschlussEinzel();
  DisGitter.setCol(0);
}

void QxDisForm::DisAnschlussEinzel() { DisGitterAn(); }

void QxDisForm::DisGitterAn() {
  const int b = GitterBasisbreite();
  ui::Grid& ueb = DisUebGitter;
  GitterSpaltenSetzen(-1);
  static const char* const kOben[kSpalten] = {"Punkt 1", "Rechts", "Hoch", "", "", "WS", ""};
  static const char* const kUnten[kSpalten] = {"Punkt 2", "Rechts", "Hoch", "S(gem)",
                                               "S(ger)",  "D",      "Sy."};
  for (int c = 0; c < kSpalten; ++c) {
    ueb.setTextMatrix(0, c, kOben[c]);
    ueb.setTextMatrix(1, c, kUnten[c]);
  }
  ueb.setTop(kUebOben);
  ueb.setWidth(b - 110);
  ueb.setHeight(static_cast<int>(std::lround(2.5 * ueb.rowHeight(0))));
  ueb.setVisible(true);

  ui::Grid& g = DisGitter;
  g.setTop(kUebOben + static_cast<int>(std::lround(2.5 * ueb.rowHeight(0))));
  g.setWidth(width() - left() - 310);
  const int zeilen = Mdi().MDIAktiviert == 0 ? kZeilenVga : kZeilen;
  g.setRows(zeilen);
  onResize();
  GitterClear(zeilen, kSpalten);
  g.select(0, 0);
  g.setTopRow(0);
  DisLetzteZeile = DisLetzteSpalte = 0;
}

// ---------------------------------------------------------------------------
// Look-ups and the computation of a pair

bool QxDisForm::PaarPlatz(int p) {
  if (p < kPaareMax) return true;
  Meldung(kVoll, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  return false;
}

int QxDisForm::ZeigePunkt(int welcher) {
  ui::Grid& g = DisGitter;
  const int p = welcher == 1 ? g.row() / 2 : (g.row() - 1) / 2;
  DisPaarIndex = p;
  const std::string t = BibTrimAlles(Wert(g.text()));
  if (!t.empty() && PaarPlatz(p)) {
    Paar& paar = DisPaare[static_cast<size_t>(p)];
    std::string& pnr = welcher == 1 ? paar.Pnr1 : paar.Pnr2;
    bool& gefunden = welcher == 1 ? paar.Gefunden1 : paar.Gefunden2;
    pnr = t;
    Wert nummer(t);
    const int i = KorFind(nummer);
    if (i >= 0) {
      pnr = BibTrimAlles(nummer);
      // The number the single-point input stored the point under is the
      // one the cell shows.
      if (pnr != t) g.setText(pnr);
      gefunden = true;
      const auto& kor = Kor();
      double& rechts = welcher == 1 ? paar.Rechts1 : paar.Rechts2;
      double& hoch = welcher == 1 ? paar.Hoch1 : paar.Hoch2;
      std::string& symbol = welcher == 1 ? paar.Symbol1 : paar.Symbol2;
      rechts = kor.KorRechts(i);
      hoch = kor.KorHoch(i);
      symbol = kor.KorSymbol(i);
      GrafikPunktHervorheben(welcher == 1 ? paar.Marke1 : paar.Marke2, pnr, rechts, hoch, symbol, 1,
                             kGrafikRot);
      Formular().LetzterPunkt = Wert(pnr);
      const int z = g.row();
      g.setTextMatrix(z, 1, Zahl(rechts, 7, N()));
      g.setTextMatrix(z, 2, Zahl(hoch, 7, N()));
      g.setTextMatrix(z, 6, symbol);
      PaarNachrechnen(p);
      return 0;
    }
    gefunden = false;
  }
  if (isLoaded() && !ohneFokus_) {
    g.setCol(0);
    g.setFocus();
  }
  return -1;
}

int QxDisForm::DisGitterZeigePunkt1() {
  if (DisGitter.col() == 0 && BibTrimAlles(Wert(DisGitter.text())).empty()) return -1;
  return ZeigePunkt(1);
}

int QxDisForm::DisGitterZeigePunkt2() { return ZeigePunkt(2); }

void QxDisForm::DisGitterZeigel() {
  const Paar& paar = DisPaare[static_cast<size_t>(DisPaarIndex)];
  DisStreckeGerechnet = BerechStrecke(paar.Rechts1, paar.Hoch1, paar.Rechts2, paar.Hoch2);
  DisGitter.setTextMatrix(DisGitter.row(), 4, Zahl(DisStreckeGerechnet, 4, N()));
}

bool QxDisForm::DisGitterEinzel(int richtung) {
  ui::Grid& g = DisGitter;
  const std::string text = g.text();
  if (BibTrimAlles(Wert(text)).empty() && richtung < 0) return false;
  const int p = (g.row() - 1) / 2;
  DisPaarIndex = p;
  if (p > kPaareMax) return false;
  Paar& paar = DisPaare[static_cast<size_t>(p)];
  // A pair is computed only when both of its points were found.
  if (!paar.Vollstaendig()) {
    if (richtung > 0)
      Meldung(
          "Das Punktpaar ist unvollständig: beide Punkte müssen im Koordinatenspeicher "
          "gefunden sein.",
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return false;
  }
  const std::optional<double> gemessen = StreckeDerZelle(p);
  if (!gemessen) return false;
  paar.StreckeGemessen = *gemessen;
  DisOhneStrecke = paar.StreckeGemessen == 0;
  BerechEntfernungskontrolle(paar.Rechts1, paar.Hoch1, paar.Rechts2, paar.Hoch2,
                             paar.StreckeGemessen, DisStreckeGerechnet, DisD, DisWS,
                             DisOhneStrecke);
  GrafikLinieErsetzen(paar.Linie, paar.Rechts1, paar.Hoch1, paar.Rechts2, paar.Hoch2, kGrafikRot,
                      2);
  DisGitterZeigeDis();
  return true;
}

std::optional<double> QxDisForm::StreckeDerZelle(int p) {
  const Paar& paar = DisPaare[static_cast<size_t>(p)];
  const std::string& zelle = DisGitter.textMatrix(2 * p + 1, 3);
  if (!zelle.empty() && zelle == paar.StreckeZelle) return paar.StreckeGemessen;
  return GitterZahl(2 * p + 1, 3);
}

double QxDisForm::GezeigteStrecke(int p) const {
  const Paar& paar = DisPaare[static_cast<size_t>(p)];
  const std::string& zelle = DisGitter.textMatrix(2 * p + 1, 3);
  return zelle == paar.StreckeZelle ? paar.StreckeGemessen : FormZahlAusZelle(zelle).value_or(0);
}

void QxDisForm::PaarNachrechnen(int p) {
  ui::Grid& g = DisGitter;
  const int unten = 2 * p + 1;
  if (p >= kPaareMax || unten >= g.rows()) return;
  Paar& paar = DisPaare[static_cast<size_t>(p)];
  if (!paar.Vollstaendig() || BibTrimAlles(Wert(g.textMatrix(unten, 4))).empty()) return;
  const double gemessen = GezeigteStrecke(p);
  DisOhneStrecke = gemessen == 0;
  BerechEntfernungskontrolle(paar.Rechts1, paar.Hoch1, paar.Rechts2, paar.Hoch2, gemessen,
                             DisStreckeGerechnet, DisD, DisWS, DisOhneStrecke);
  g.setTextMatrix(unten, 4, Zahl(DisStreckeGerechnet, 4, N()));
  g.setTextMatrix(unten - 1, 5, DisOhneStrecke ? "" : Zahl(DisWS, 1, N()));
  g.setTextMatrix(unten, 5, DisOhneStrecke ? "" : Zahl(DisD, 1, N()));
  // The line the pair shows joins the points it now names; a pair not yet
  // computed with its S(gem) gets none here.
  if (paar.Linie.Handle >= 0)
    GrafikLinieErsetzen(paar.Linie, paar.Rechts1, paar.Hoch1, paar.Rechts2, paar.Hoch2, kGrafikRot,
                        2);
}

void QxDisForm::DisGitterZeigeDis() {
  ui::Grid& g = DisGitter;
  const int unten = g.row();
  Paar& paar = DisPaare[static_cast<size_t>(DisPaarIndex)];
  if (DisOhneStrecke) {
    g.setTextMatrix(unten, 3, "");
    g.setTextMatrix(unten - 1, 5, "");
    g.setTextMatrix(unten, 5, "");
  } else {
    g.setTextMatrix(unten, 3, Zahl(paar.StreckeGemessen, 4, N()));
    // WS and D get one integer place: a negative WS of 1 m or more, and a WS
    // or D of 10 m or more, show as the overflow text.
    g.setTextMatrix(unten - 1, 5, Zahl(DisWS, 1, N()));
    g.setTextMatrix(unten, 5, Zahl(DisD, 1, N()));
  }
  paar.StreckeZelle = g.textMatrix(unten, 3);
  g.setCol(0);
}

void QxDisForm::DisGitterInkrement(int schritt) {
  ui::Grid& g = DisGitter;
  if (schritt > 0) {
    GitterZeilenErgaenzen(schritt);
  } else if (g.row() >= -schritt) {
    g.setRow(g.row() + schritt);
  }
  DisPaarIndex = g.row() / 2;
  if (DisPaarIndex > DisAnzahl) {
    DisAnzahl = DisPaarIndex;
    if (g.row() % 2 == 0 && DisPaarIndex <= kPaareMax) {
      Paar& paar = DisPaare[static_cast<size_t>(DisPaarIndex)];
      paar.Leeren();
    }
  }
  DisLetzteSpalte = g.col();
  DisLetzteZeile = g.row();
}

// ---------------------------------------------------------------------------
// Keys and mouse

void QxDisForm::Getippt(int zeile, int spalte, const std::string& vorher) {
  ui::Grid& g = DisGitter;
  // A key that took the cell (Enter, Up, Down) or removed the pair (Delete)
  // has closed it; any other change of a number or S(gem) cell opens it.
  if (!isLoaded() || zeile >= g.rows() || spalte >= g.cols() ||
      g.textMatrix(zeile, spalte) == vorher)
    return;
  if (offen_.zeile < 0 || (offen_.zeile == zeile && offen_.spalte == spalte))
    offen_ = {zeile, spalte};
}

void QxDisForm::ZelleNehmen(int zeile, int spalte) {
  // The cell's Enter step (its look-up, or the pair computed with the
  // S(gem) shown; a pair that is not complete is refused with its message),
  // without pulling the focus back to the grid.
  DisGitter.select(zeile, spalte);
  ohneFokus_ = true;
  Enter();
  ohneFokus_ = false;
}

void QxDisForm::ZelleVerlassen(int zeile, int spalte) {
  ui::Grid& g = DisGitter;
  const bool fokusWeg = g.form().activeControl() != &g;
  const int zielZeile = g.row(), zielSpalte = g.col();
  ZelleNehmen(zeile, spalte);
  if (!isLoaded()) return;
  // An S(gem) that is no number was refused (its message): it stays open,
  // with the cursor.
  const int p = (zeile - 1) / 2;
  if (spalte == 3 && zeile % 2 == 1 && p <= kPaareMax && !FormZahlAusZelle(g.textMatrix(zeile, 3)) &&
      g.textMatrix(zeile, 3) != DisPaare[static_cast<size_t>(p)].StreckeZelle) {
    offen_ = {zeile, spalte};
    return;
  }
  // A click: the cursor where the user put it (the mouse rule follows); the
  // focus gone: where Enter put it.
  if (!fokusWeg && zielZeile < g.rows()) g.select(zielZeile, zielSpalte);
}

void QxDisForm::OffeneZelleNehmen() {
  const OffeneZelle o = offen_;
  offen_ = {};
  if (o.zeile >= 0 && o.zeile < DisGitter.rows()) ZelleNehmen(o.zeile, o.spalte);
}

void QxDisForm::GitterTasteUnten(int& taste, int) {
  ui::Grid& g = DisGitter;
  const int k = taste;
  taste = 0;  // the grid never moves its cursor by itself
  switch (k) {
    case ui::key::Left:
    case ui::key::Right:
      return;
    case ui::key::Back:
      g.typeBackspace();
      return;
    case ui::key::Escape:
      DisGitterEnde(-1);
      return;
    case ui::key::Delete:
      offen_ = {};
      DisDelete();
      return;
    case ui::key::Return:
    case ui::key::Down:
      offen_ = {};
      Enter();
      return;
    case ui::key::Up:
      offen_ = {};
      Hoch();
      return;
    default:
      if (g.col() == 0) {
        int t = k;
        FormGitterPunktnummerPlusMinus(g, t);
      }
  }
}

void QxDisForm::Enter() {
  ui::Grid& g = DisGitter;
  if (g.row() % 2 == 0) {
    if (DisGitterZeigePunkt1() == 0) {
      Opt().AktivesEingabefeld = 3;
      g.setCol(0);
      DisGitterInkrement(+1);
    }
  } else if (g.col() == 0) {
    if (DisGitterZeigePunkt2() == 0) {
      DisGitterZeigel();
      Opt().AktivesEingabefeld = 4;
      g.setCol(3);
    }
  } else if (DisGitterEinzel(+1)) {
    Opt().AktivesEingabefeld = 3;
    g.setCol(0);
    DisGitterInkrement(+1);
  }
}

void QxDisForm::Hoch() {
  ui::Grid& g = DisGitter;
  const int z = g.row();
  if (z == 0) return;
  // An S(gem) that is no number is not left upwards: its message, the
  // cursor stays.
  if (z % 2 == 1 && g.col() == 3 && (z - 1) / 2 <= kPaareMax && !StreckeDerZelle((z - 1) / 2))
    return;
  const bool leer = BibTrimAlles(Wert(g.text())).empty();
  if (z % 2 == 0) {
    if (g.col() == 0 && leer) {
      DisGitterInkrement(-1);
      Opt().AktivesEingabefeld = 4;
      g.setCol(3);
    } else if (DisGitterZeigePunkt1() == 0) {
      DisGitterInkrement(+1);
      Opt().AktivesEingabefeld = 4;
      g.setCol(3);
      DisGitterEinzel(-1);
      g.setCol(3);
      DisGitterInkrement(-2);
    }
  } else if (g.col() == 0) {
    if (leer) {
      DisGitterInkrement(-1);
      Opt().AktivesEingabefeld = 3;
      g.setCol(0);
    } else if (DisGitterZeigePunkt2() == 0) {
      g.setCol(3);
      DisGitterEinzel(-1);
      Opt().AktivesEingabefeld = 3;
      g.setCol(0);
      DisGitterInkrement(-1);
    }
  } else {
    DisGitterEinzel(-1);
    Opt().AktivesEingabefeld = 3;
    g.setCol(0);
  }
}

void QxDisForm::GitterZeichenTippen(int& zeichen) {
  ui::Grid& g = DisGitter;
  if (g.col() == 0) {
    if (LeerzeichenAbweisen(zeichen)) return;
    if (FormSteuertastePruefen(zeichen) == 1) element::ZeichenAnhaengen(g, zeichen);
  } else if (g.col() == 3 && g.row() % 2 == 1) {
    GitterZeichen(zeichen);
  }
  zeichen = 0;
}

void QxDisForm::GitterMaus(int knopf) {
  ui::Grid& g = DisGitter;
  if (knopf == ui::kRightButton) {
    Entladen();
    return;
  }
  if (g.col() >= 1 && !(g.row() % 2 == 1 && g.col() == 3)) g.setCol(DisLetzteSpalte);
  if (g.row() > 2 * DisAnzahl) g.setRow(DisLetzteZeile);
  g.setFocus();
}

void QxDisForm::DisDelete() {
  ui::Grid& g = DisGitter;
  if (g.row() % 2 == 1) g.setRow(g.row() - 1);
  const int r = g.row();
  const int p = r / 2;
  if (p > DisAnzahl - 1) return;
  g.removeItem(r + 1);
  g.removeItem(r);
  Paar& weg = DisPaare[static_cast<size_t>(p)];
  for (GrafikMarke* m : {&weg.Marke1, &weg.Marke2}) {
    m->Farbe = kGrafikSchwarz;
    GrafikPunktZeichnen(*m);
    GrafikMarkeEntfernen(*m);
  }
  GrafikLinieAusblenden(weg.Linie);
  GrafikLinieEntfernen(weg.Linie);
  for (int j = p; j < DisAnzahl - 1; ++j)
    DisPaare[static_cast<size_t>(j)] = DisPaare[static_cast<size_t>(j + 1)];
  Paar& frei = DisPaare[static_cast<size_t>(DisAnzahl - 1)];
  frei.Leeren();
  DisPaarIndex = p;
  --DisAnzahl;
  g.select(r, 0);
}

// ---------------------------------------------------------------------------
// Closing

bool QxDisForm::OffenesPaarGerechnet() const {
  const int unten = 2 * DisAnzahl + 1;
  return DisAnzahl < kPaareMax && unten < DisGitter.rows() &&
         !BibTrimAlles(Wert(DisGitter.textMatrix(unten, 4))).empty() &&
         !BibTrimAlles(Wert(DisGitter.textMatrix(unten - 1, 0))).empty() &&
         !BibTrimAlles(Wert(DisGitter.textMatrix(unten, 0))).empty();
}

bool QxDisForm::OffenesPaarBegonnen() const {
  const int oben = 2 * DisAnzahl;
  const ui::Grid& g = DisGitter;
  if (DisAnzahl >= kPaareMax || oben + 1 >= g.rows()) return false;
  for (int z : {oben, oben + 1})
    for (int c : {0, 3})
      if (!BibTrimAlles(Wert(g.textMatrix(z, c))).empty()) return true;
  return false;
}

int QxDisForm::PaareZumSchreiben(std::vector<int>& paare) {
  const ui::Grid& g = DisGitter;
  paare.clear();
  for (int i = 0; i <= DisAnzahl && i < kPaareMax && 2 * i + 1 < g.rows(); ++i) {
    const Paar& paar = DisPaare[static_cast<size_t>(i)];
    const bool offen = i == DisAnzahl;
    const bool gerechnet = !BibTrimAlles(Wert(g.textMatrix(2 * i + 1, 4))).empty();
    // The open pair counts once it shows S(ger) under two numbers; a
    // completed pair when it shows S(ger) or both of its points were found
    // (a replayed pair whose point is not stored shows neither).
    const std::string n1 = BibTrimAlles(Wert(g.textMatrix(2 * i, 0)));
    const std::string n2 = BibTrimAlles(Wert(g.textMatrix(2 * i + 1, 0)));
    // The open pair begun and not computed is not left out without a word.
    if (offen && !OffenesPaarGerechnet() && OffenesPaarBegonnen()) {
      Meldung("Das Punktpaar " + (n1.empty() ? std::string("?") : n1) + " - " +
                  (n2.empty() ? std::string("?") : n2) +
                  " ist nicht berechnet.\rBitte das Paar vervollständigen oder seine Eingaben "
                  "löschen.",
              MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return -1;
    }
    if (offen ? !OffenesPaarGerechnet() : !gerechnet && !paar.Vollstaendig()) continue;
    if (!paar.Vollstaendig() || n1 != paar.Pnr1 || n2 != paar.Pnr2) {
      Meldung("Das Punktpaar " + (n1.empty() ? std::string("?") : n1) + " - " +
                  (n2.empty() ? std::string("?") : n2) +
                  " ist nicht mit diesen Punkten berechnet.\rBitte die Punktnummern mit Enter "
                  "bestätigen" +
                  (offen ? "." : " oder das Paar mit Entf löschen."),
              MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return -1;
    }
    paare.push_back(i);
  }
  return 0;
}

bool QxDisForm::DisSchreiben() {
  // A cell typed and not yet taken is taken first, as its Enter takes it.
  OffeneZelleNehmen();
  if (!isLoaded()) return false;
  std::vector<int> paare;
  if (PaareZumSchreiben(paare) < 0) {
    if (isLoaded()) DisGitter.setFocus();
    return false;
  }
  // Each pair with the S(gem) its cell shows: a cell typed over and not
  // confirmed counts as typed; one that shows no number is refused.
  for (int i : paare)
    if (!StreckeDerZelle(i)) return false;
  for (int i : paare) DisPaare[static_cast<size_t>(i)].StreckeGemessen = GezeigteStrecke(i);
  const bool stapel = StapelLaeuft();
  if (!paare.empty()) {
    if (!stapel) StapelKopfSchreiben(Opt().RechenTitel, Kor().KorDateiname);
    ProtokollUndEinzel([] { DruckKopf(); });
    for (int i : paare) {
      const Paar& paar = DisPaare[static_cast<size_t>(i)];
      BerechEntfernungskontrolle(paar.Rechts1, paar.Hoch1, paar.Rechts2, paar.Hoch2,
                                 paar.StreckeGemessen, DisStreckeGerechnet, DisD, DisWS,
                                 DisOhneStrecke);
      ProtokollUndEinzel([&] {
        DruckEntfernungskontrolle(Wert(paar.Pnr1), Wert(paar.Rechts1), Wert(paar.Hoch1),
                                  Wert(paar.Pnr2), Wert(paar.Rechts2), Wert(paar.Hoch2),
                                  Wert(paar.StreckeGemessen), Wert(DisStreckeGerechnet), Wert(DisD),
                                  Wert(DisWS), DisOhneStrecke);
      });
      if (!stapel) StapelSchreibenNnd(Wert(paar.Pnr1), Wert(paar.Pnr2), Wert(paar.StreckeGemessen));
      ++DisSatzzaehler;
    }
  }
  DisGeschrieben = true;
  BerechnungsnummerErhoehen();
  if (!stapel && !paare.empty()) StapelModulEnde(Opt().RechenTitel);
  Druckangebot();
  return true;
}

void QxDisForm::DisGitterEnde(int modus) {
  if (modus > 0 && !DisSchreiben()) return;
  Entladen();
}

void QxDisForm::StapelAbschluss() {
  if (!DisSchreiben()) WeiterAufhalten();
}

bool QxDisForm::Schliessanfrage(ui::CloseReason) {
  // A cell typed is taken first; pairs computed or begun are not dropped
  // without the question.
  if (!StapelLaeuft()) OffeneZelleNehmen();
  if (!isLoaded()) return false;
  if (!StapelLaeuft() && !DisGeschrieben &&
      (DisAnzahl > 0 || OffenesPaarGerechnet() || OffenesPaarBegonnen()) &&
      DialogFrageJaNein("Berechnung Entfernungskontrollen\rohne Protokollausdruck und Stapel "
                        "beenden ? ") != kMeldungJa) {
    DisGitter.setFocus();
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Batch replay

Berechnungsfenster::Wiedergabeergebnis QxDisForm::Wiedergabe() {
  struct Satz {
    std::string pnr1, pnr2;
    double strecke = 0;
  };
  std::vector<Satz> saetze;
  const long gemeldet = StapelFehlerGemeldet();
  for (;;) {
    Satz s;
    const int r = StapelLesenNnd(s.pnr1, s.pnr2, s.strecke);
    if (r == kStapelGefunden) {
      if (static_cast<int>(saetze.size()) >= kPaareMax) {
        Meldung(std::string(kVoll) + "\rDer Stapel wird abgebrochen.", MeldungsKnoepfe::OK,
                MeldungsSymbol::Ausruf);
        return Wiedergabeergebnis::Gemeldet;
      }
      saetze.push_back(std::move(s));
      continue;
    }
    if (StapelFehlerGemeldet() != gemeldet)
      return Wiedergabeergebnis::Gemeldet;  // a record could not be read (reported)
    break;
  }
  // The window records its header with the rows it checked: a module
  // without a row lost it.
  if (saetze.empty()) {
    StapelModulOhneSatz("NND");
    return Wiedergabeergebnis::Gemeldet;
  }
  DisRißbez.setText(BibTextAusWert(Opt().Rissbezeichnung));
  DisBernr.setText(BibTextAusWert(Opt().Berechnungsnummer));
  ui::Grid& g = DisGitter;
  const int n = static_cast<int>(saetze.size());
  for (int i = 0; i < n; ++i) {
    const Satz& satz = saetze[static_cast<size_t>(i)];
    // A record without a number names no point to replay.
    if (BibTrimAlles(Wert(satz.pnr1)).empty() || BibTrimAlles(Wert(satz.pnr2)).empty())
      return Wiedergabeergebnis::Fehler;
    if (g.rows() < 2 * i + 2) g.setRows(2 * i + 2);
    Paar& paar = DisPaare[static_cast<size_t>(i)];
    paar.Leeren();
    paar.StreckeGemessen = satz.strecke;
    g.select(2 * i, 0);
    g.setText(satz.pnr1);
    DisGitterZeigePunkt1();
    g.select(2 * i + 1, 0);
    g.setText(satz.pnr2);
    DisGitterZeigePunkt2();
    g.setTextMatrix(2 * i + 1, 3,
                    paar.StreckeGemessen > 0 ? Zahl(paar.StreckeGemessen, -1, N()) : "");
    paar.StreckeZelle = g.textMatrix(2 * i + 1, 3);
    // A point that is not stored (its single-point input cancelled) costs
    // its pair only: the pair keeps its numbers, gets no S(ger) and no line,
    // and the closing step leaves it out; the run goes on.
    if (!paar.Vollstaendig()) continue;
    DisGitterZeigel();
    GrafikLinieErsetzen(paar.Linie, paar.Rechts1, paar.Hoch1, paar.Rechts2, paar.Hoch2, kGrafikRot,
                        2);
  }
  DisAnzahl = n;
  Paar& offen = DisPaare[static_cast<size_t>(n)];
  offen.Leeren();
  // The open pair below, and two empty rows more.
  if (g.rows() < 2 * n + 2) g.setRows(2 * n + 2);
  g.setRows(g.rows() + 2);
  g.select(2 * n, 0);
  DisLetzteZeile = 2 * n;
  DisLetzteSpalte = 0;
  return Wiedergabeergebnis::Fertig;
}
