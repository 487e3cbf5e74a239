#include "windows/area/QxAusgleichForm.h"

#include <algorithm>
#include <cmath>

#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "geodesy/BerechnungsmodulAusgleich.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Events.h"

namespace {

constexpr int kZeilen = 17;    // rows of the point grid
constexpr int kZeilenVga = 8;  // in the reduced layout
constexpr int kSpalten = 4;
constexpr double kRing = 100;  // screen radius of the ring around a new point

int N() { return Opt().Nachkommastellen; }

std::string Label8(double wert) { return BibFormatZahl(Wert(wert), 8, N()); }

}  // namespace

QxAusgleichForm::QxAusgleichForm() : Berechnungsfenster("QxAusgleichForm") {
  setDesignClientSize(7080, 7000);
  for (ui::Label* l : {&AusgleichText(4), &AusgleichText(5), &AusgleichAnfRechts, &AusgleichAnfHoch,
                       &AusgleichEndRechts, &AusgleichEndHoch})
    l->setAlignment(ui::Alignment::Right);
  AusgleichRadius.setAlignment(ui::Alignment::Right);
  for (ui::Grid* g : {&AusgleichUebGitter, &AusgleichGitter}) {
    g->setFixedRows(0);
    g->setFixedCols(0);
    g->setCols(kSpalten);
  }
  AusgleichUebGitter.setRows(1);
  AusgleichUebGitter.setTabStop(false);
  AusgleichGitter.setRows(kZeilen);

  AusgleichGitter.onKeyDown = [this](int& taste, int shift) { GitterKeyDown(taste, shift); };
  AusgleichGitter.onKeyPress = [this](int& zeichen) { GitterKeyPress(zeichen); };
  ZellenwacheBinden(AusgleichGitter, offen_, [this](int zeile, int) { ZeileVerlassen(zeile); });

  // --- the new points ---
  AusgleichAnfPnr.onGotFocus = [this] { Ring(true); };
  AusgleichEndPnr.onGotFocus = [this] { Ring(false); };
  AusgleichAnfPnr.onKeyDown = [this](int& taste, int) {
    switch (taste) {
      case ui::key::Right:
        FormTextZeichenUebernehmen(AusgleichAnfPnr, Wert(AusgleichLetzteEingabe));
        taste = 0;
        break;
      case ui::key::Escape:
        taste = 0;
        Entladen();
        break;
      case ui::key::Up:
        AusgleichLetzteEingabe = AusgleichAnfPnr.text();
        break;
      case ui::key::Down:
        AusgleichLetzteEingabe = AusgleichAnfPnr.text();
        AusgleichEndPnr.setEnabled(true);
        AusgleichEndPnr.setFocus();
        break;
      default:
        FormPunktnummerPlusMinus(AusgleichAnfPnr, taste);
        break;
    }
  };
  // Enter with a number goes on; with none the focus stays.
  auto nummerEnter = [this](ui::TextBox& feld, ui::Control& weiter) {
    return [this, &feld, &weiter](int& zeichen) {
      if (LeerzeichenAbweisen(zeichen) || zeichen != 13) return;
      zeichen = 0;
      if (BibTrimAlles(Wert(feld.text())).empty()) return;
      AusgleichLetzteEingabe = feld.text();
      weiter.setFocus();
    };
  };
  AusgleichAnfPnr.onKeyPress = nummerEnter(AusgleichAnfPnr, AusgleichAnfSym);
  AusgleichEndPnr.onKeyPress = nummerEnter(AusgleichEndPnr, AusgleichEndSym);
  AusgleichAnfSym.onKeyPress = [this](int& zeichen) {
    if (LeerzeichenAbweisen(zeichen) || zeichen != 13) return;
    zeichen = 0;
    AusgleichEndPnr.setFocus();
  };
  AusgleichEndSym.onKeyPress = [this](int& zeichen) {
    if (LeerzeichenAbweisen(zeichen) || zeichen != 13) return;
    zeichen = 0;
    wache_.Enter(AusgleichEndSym);
  };
  AusgleichNeupErz.onClick = [this] { wache_.Enter(AusgleichEndSym); };
  // The end symbol typed and left any way but for another new-point field or
  // "Punkt(e) erzeugen" (which does the same) creates the points as its
  // Enter does, also for "- Abbruch -"; closing the window while a fit is
  // shown with a new number typed and not stored asks first.
  wache_.Feld(
      AusgleichEndSym,
      [this](bool weiter) {
        return AusgleichNeupunkteErzeugen(weiter) ? Feldwache::Ergebnis::Genommen
                                                  : Feldwache::Ergebnis::Abgebrochen;
      },
      [this] { return NeupunktFrage(); });
  for (ui::TextBox* t : {&AusgleichAnfPnr, &AusgleichAnfSym, &AusgleichEndPnr})
    wache_.Nachbar(AusgleichEndSym, *t);
  wache_.Knopf(AusgleichNeupErz);

  Rahmen r;
  r.titel = "Ausgleichung";
  r.caption = "Ausgleichung";
  r.abbruch = &AusgleichEnd(2);
  r.uebGitter = &AusgleichUebGitter;
  r.gitter = &AusgleichGitter;
  // The grid fills the window down to the panels below it.
  r.kopfHoehe = 405 + 480 + 100;
  r.leisteHoehe = 2100;
  r.leiste = {&AusgleichText(0),   &AusgleichText(1), &AusgleichText(2),   &AusgleichText(3),
              &AusgleichText(4),   &AusgleichText(5), &AusgleichText(6),   &AusgleichText(7),
              &AusgleichAnfRechts, &AusgleichAnfHoch, &AusgleichEndRechts, &AusgleichEndHoch,
              &AusgleichRadius,    &AusgleichAnfPnr,  &AusgleichAnfSym,    &AusgleichEndPnr,
              &AusgleichEndSym,    &AusgleichNeupErz, &AusgleichEnd(2)};
  r.feldnummern = {{&AusgleichGitter, 12}};
  r.grafikKleinpunkt = [this] {
    return Grafiktabelle{Marke(AusgleichAnfMarke, Bild::Immer),
                         Marke(AusgleichEndMarke, Bild::Immer), Linie(AusgleichLinie, Bild::Immer),
                         Bogen(AusgleichBogen, Bild::Immer)};
  };
  r.druckfrage = Druckfrage::Keine;
  r.stapelVertrag = false;
  RahmenEinrichten(std::move(r));
  TabWieEnter(AusgleichGitter);
}

// ---------------------------------------------------------------------------
// Load and activation

void QxAusgleichForm::NachDemLaden() {
  AusgleichGitterAn();
  AusgleichNeupFelder(false);
}

void QxAusgleichForm::AusgleichGitterAn() {
  const int w = static_cast<int>(std::lround(width() - 220.0));
  const double faktoren[kSpalten] = {0.13, 0.2, 0.2, 0.14};
  const char* ueberschriften[kSpalten] = {"Punktnr.", "Rechts", "Hoch", "Sy."};
  ui::Grid& ueb = AusgleichUebGitter;
  ui::Grid& g = AusgleichGitter;
  for (int c = 0; c < kSpalten; ++c) {
    const int breite = static_cast<int>(std::lround(faktoren[c] * w));
    ueb.setColWidth(c, breite);
    g.setColWidth(c, breite);
    ueb.setTextMatrix(0, c, ueberschriften[c]);
    ueb.setColAlignment(c, c == 0 ? ui::Alignment::Left : ui::Alignment::Right);
    g.setColAlignment(c, ui::Alignment::Right);
  }
  ueb.setWidth(w - 110);
  g.setWidth(w - 110);
  ueb.setVisible(true);
  ueb.setEnabled(false);
  g.setTop(ueb.top() + ueb.height());
  const int zeilen = Mdi().MDIAktiviert == 0 ? kZeilenVga : kZeilen;
  g.setRows(zeilen);
  GitterClear(zeilen, kSpalten);
  g.select(0, 0);
  g.setVisible(true);
}

void QxAusgleichForm::Aktivierung() {
  const std::string modus = AusgleichModus();
  if (modus == "G" || modus == "K") {
    const bool kreis = modus == "K";
    setCaption(kreis ? "Ausgleichender Kreis" : "Ausgleichende Gerade");
    AusgleichText(0).setCaption(kreis ? "Mittelpunkt:" : "Anfangspunkt:");
    AusgleichText(1).setCaption(kreis ? "Bogenpunkt:" : "Endpunkt:");
    AusgleichText(2).setVisible(kreis);
    AusgleichRadius.setVisible(kreis);
  }
  AusgleichGitter.setFocus();
}

// ---------------------------------------------------------------------------
// Grid keys

void QxAusgleichForm::GitterKeyPress(int& zeichen) {
  ui::Grid& g = AusgleichGitter;
  if (zeichen == 13) {
    zeichen = 0;
    AusgleichLetzteEingabe = g.text();
    const std::optional<int> e = OffeneZeileEintragen(1, 13);
    if (e && *e < 0 && g.visible()) g.setFocus();
    return;
  }
  const std::string vorher = g.text();
  if (zeichen != 0 && FormSteuertastePruefen(zeichen) == 1)
    g.typeText(Utf8AusCp1252(std::string(1, static_cast<char>(zeichen))));
  zeichen = 0;
  ZelleGetippt(g, vorher, offen_);
}

void QxAusgleichForm::GitterKeyDown(int& taste, int) {
  ui::Grid& g = AusgleichGitter;
  const std::string vorher = g.text();
  switch (taste) {
    case ui::key::Back: {
      g.typeBackspace();
      taste = 0;
      ZelleGetippt(g, vorher, offen_);
      return;
    }
    case ui::key::Escape:
      taste = 0;
      return;
    case ui::key::Return:
      return;  // KeyPress takes it
    case ui::key::Right:
      FormGitterZeichenUebernehmen(g, Wert(AusgleichLetzteEingabe));
      taste = 0;
      ZelleGetippt(g, vorher, offen_);
      return;
    case ui::key::Up:
      if (g.row() > 0) {
        const std::optional<int> e = OffeneZeileEintragen(-1, taste);
        if (e && *e < 0) taste = 0;
        return;  // otherwise the arrow acts from the current row
      }
      break;
    case ui::key::Down:
      if (g.row() < AusgleichMaxZeile) {
        const std::optional<int> e = OffeneZeileEintragen(0, taste);
        if (e && *e < 0) taste = 0;
        return;
      }
      break;
    default:
      break;
  }
  FormGitterPunktnummerPlusMinus(g, taste);
  taste = 0;
  ZelleGetippt(g, vorher, offen_);
}

std::optional<int> QxAusgleichForm::OffeneZeileEintragen(int richtung, int taste) {
  const OffeneZelle offen = offen_;
  offen_ = {};
  const std::optional<int> e = AusgleichGitterEinzel(richtung, taste);
  if (!e && isLoaded()) offen_ = offen;
  return e;
}

void QxAusgleichForm::ZeileVerlassen(int r) {
  ui::Grid& g = AusgleichGitter;
  const size_t k = static_cast<size_t>(r);
  // The number of the row's point (empty for a row without one).
  auto inKraftZeigen = [&] {
    g.setTextMatrix(r, 0, r < kAusgleichZeilen && AusgleichGefunden[k] ? AusgleichPnr[k] : "");
  };
  const std::string t = BibTrimAlles(Wert(g.textMatrix(r, 0)));
  // Emptied: the row keeps its point, as at Enter, and shows its number.
  if (t.empty()) {
    inKraftZeigen();
    return;
  }
  if (r >= kAusgleichZeilen) {
    Meldung("Es können höchstens " + std::to_string(kAusgleichZeilen) +
                " Punkte ausgeglichen werden:\rZeile " + std::to_string(r + 1) +
                " wird nicht übernommen.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    if (isLoaded()) g.setTextMatrix(r, 0, "");
    return;
  }
  // Looked up as at Enter: a number the store does not hold opens the
  // single-point input; cancelled there, the row keeps its point.
  Wert nummer(t);
  const int i = KorFind(nummer);
  if (!isLoaded()) return;
  if (i < 0) {
    inKraftZeigen();
    return;
  }
  ZeilenpunktUebernehmen(r, nummer, i);
  g.setTextMatrix(r, 0, AusgleichPnr[k]);
  g.setTextMatrix(r, 1, BibFormatZahl(Wert(AusgleichRechts[k]), -1, N()));
  g.setTextMatrix(r, 2, BibFormatZahl(Wert(AusgleichHoch[k]), -1, N()));
  g.setTextMatrix(r, 3, AusgleichSymbol[k]);
  if (r + 1 > AusgleichMaxZeile) AusgleichMaxZeile = r + 1;
  // The fit shown, with this row, or up to this row as its Enter would.
  const auto& teil = AusgleichTeilnehmer;
  Ausgleichen(!teil.empty() && r <= teil.back() ? teil.back() + 1 : r + 1);
}

// ---------------------------------------------------------------------------
// Row entry and fit

std::optional<int> QxAusgleichForm::AusgleichGitterEinzel(int richtung, int taste) {
  ui::Grid& g = AusgleichGitter;
  const int r = g.row();
  AusgleichZeile = r;
  const std::string text = g.text();
  if (richtung < 0 && BibWertAusText(text) == 0) return std::nullopt;
  const std::string t = BibTrimAlles(Wert(text));
  if (t.empty() && taste == 13) return std::nullopt;
  if (t.empty()) return -1;
  if (r >= kAusgleichZeilen) {
    Meldung("Es können höchstens " + std::to_string(kAusgleichZeilen) +
                " Punkte ausgeglichen werden:\rZeile " + std::to_string(r + 1) +
                " wird nicht übernommen.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return -1;
  }
  const size_t k = static_cast<size_t>(r);
  AusgleichPnr[k] = t;
  Wert nummer(t);
  const int i = KorFind(nummer);
  if (i < 0) {
    AusgleichGefunden[k] = false;
    // The row is out of the fit: its coordinates are no longer shown, and a
    // fit it took part in is computed again without it.
    for (int c = 1; c < kSpalten; ++c) g.setTextMatrix(r, c, "");
    const auto& teil = AusgleichTeilnehmer;
    if (std::find(teil.begin(), teil.end(), r) != teil.end()) Ausgleichen(teil.back() + 1);
    return -1;
  }
  ZeilenpunktUebernehmen(r, nummer, i);
  AusgleichZeige(AusgleichRechts[k], AusgleichHoch[k], AusgleichSymbol[k], 1);
  Ausgleichen(AusgleichZeile);
  return 0;
}

void QxAusgleichForm::ZeilenpunktUebernehmen(int r, const Wert& nummer, int slot) {
  const size_t k = static_cast<size_t>(r);
  const auto& kor = Kor();
  // The number the point was found under (the single-point input may give
  // another one).
  AusgleichPnr[k] = BibTrimAlles(nummer);
  AusgleichRechts[k] = kor.KorRechts(slot);
  AusgleichHoch[k] = kor.KorHoch(slot);
  AusgleichSymbol[k] = kor.KorSymbol(slot);
  AusgleichGefunden[k] = true;
  Formular().LetzterPunkt = Wert(AusgleichPnr[k]);
}

void QxAusgleichForm::AusgleichZeige(double rechts, double hoch, const std::string& symbol, int n) {
  ui::Grid& g = AusgleichGitter;
  const int z = g.row();
  g.setTextMatrix(z, 1, BibFormatZahl(Wert(rechts), -1, N()));
  g.setTextMatrix(z, 2, BibFormatZahl(Wert(hoch), -1, N()));
  g.setTextMatrix(z, 3, symbol);
  g.setCol(0);
  AusgleichGitterInkrement(n);
}

void QxAusgleichForm::AusgleichGitterInkrement(int n) {
  if (n > 0) GitterZeilenErgaenzen(n);
  AusgleichZeile = AusgleichGitter.row();
  if (AusgleichZeile > AusgleichMaxZeile) AusgleichMaxZeile = AusgleichZeile;
}

void QxAusgleichForm::Ausgleichen(int bis) {
  const std::string modus = AusgleichModus();
  if (modus != "G" && modus != "K") return;
  // The rows 0 .. bis - 1 whose last look-up found a point.
  std::vector<int> zeilen;
  std::vector<double> x, y;
  const int n = std::min(bis, kAusgleichZeilen);
  for (int i = 0; i < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    if (!AusgleichGefunden[k]) continue;
    zeilen.push_back(i);
    x.push_back(AusgleichRechts[k]);
    y.push_back(AusgleichHoch[k]);
  }
  const int m = static_cast<int>(zeilen.size());
  const bool kreis = modus == "K";
  if (m < (kreis ? 3 : 2)) {
    // Too few points for a fit: nothing of an earlier fit stays (labels,
    // radius, drawing, new-point fields), so no point is created from a fit
    // the window does not show.
    ErgebnisLeeren(true);
    return;
  }
  double ar = 0, ah = 0, er = 0, eh = 0, radius = 0;
  const int code = kreis ? BerechAusgleichenderKreis(x, y, m, ar, ah, radius)
                         : BerechAusgleichendeGerade(x, y, m, ar, ah, er, eh);
  if (code != 0) {
    // No line or circle: nothing to show, nothing to store.
    ErgebnisLeeren(true);
    if (kreis && code == -2) {
      Meldung(
          "Der ausgleichende Kreis kann nicht berechnet werden:\rdie Ausgleichung konvergiert "
          "nicht (liegen die Punkte auf einer Geraden ?).",
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    }
    return;
  }
  AusgleichTeilnehmer = zeilen;
  AusgleichAnfRechtswert = ar;
  AusgleichAnfHochwert = ah;
  if (kreis) {
    AusgleichEndRechtswert = ar;
    AusgleichEndHochwert = ah + radius;
    AusgleichKreisradius = radius;
    AusgleichRadius.setText(Label8(radius));
    GrafikBogenErsetzen(AusgleichBogen, ar, ah, radius, 0, 360, kGrafikRot, 2);
    AusgleichAnfAbweichung = -radius;  // the centre lies at distance 0 from itself
    for (int i : zeilen) {
      const size_t k = static_cast<size_t>(i);
      AusgleichAbweichung[k] = BerechStrecke(ar, ah, AusgleichRechts[k], AusgleichHoch[k]) - radius;
    }
    AusgleichEndAbweichung =
        BerechStrecke(ar, ah, AusgleichEndRechtswert, AusgleichEndHochwert) - radius;
  } else {
    AusgleichEndRechtswert = er;
    AusgleichEndHochwert = eh;
    GrafikLinieErsetzen(AusgleichLinie, ar, ah, er, eh, kGrafikRot, 2);
    auto seitwaerts = [&](double pr, double ph) {
      double linie = 0, seitw = 0;
      BerechLinienelemente(ar, ah, er, eh, pr, ph, linie, seitw);
      return seitw;
    };
    AusgleichAnfAbweichung = seitwaerts(ar, ah);
    for (int i : zeilen) {
      const size_t k = static_cast<size_t>(i);
      AusgleichAbweichung[k] = seitwaerts(AusgleichRechts[k], AusgleichHoch[k]);
    }
    AusgleichEndAbweichung = seitwaerts(er, eh);
  }
  AusgleichAnfRechts.setCaption(Label8(AusgleichAnfRechtswert));
  AusgleichAnfHoch.setCaption(Label8(AusgleichAnfHochwert));
  AusgleichEndRechts.setCaption(Label8(AusgleichEndRechtswert));
  AusgleichEndHoch.setCaption(Label8(AusgleichEndHochwert));
  AusgleichNeupFelder(true);
}

void QxAusgleichForm::ErgebnisLeeren(bool grafikWeg) {
  for (ui::Label* l :
       {&AusgleichAnfRechts, &AusgleichAnfHoch, &AusgleichEndRechts, &AusgleichEndHoch})
    l->setCaption("");
  AusgleichRadius.setText("");
  AusgleichTeilnehmer.clear();
  if (grafikWeg) {
    GrafikLinieAusblenden(AusgleichLinie);
    GrafikLinieEntfernen(AusgleichLinie);
    GrafikBogenAusblenden(AusgleichBogen);
    GrafikBogenEntfernen(AusgleichBogen);
  }
  AusgleichNeupFelder(false);
}

void QxAusgleichForm::AusgleichNeupFelder(bool an) {
  for (ui::Control* c :
       {static_cast<ui::Control*>(&AusgleichAnfPnr), static_cast<ui::Control*>(&AusgleichAnfSym),
        static_cast<ui::Control*>(&AusgleichEndPnr), static_cast<ui::Control*>(&AusgleichEndSym),
        static_cast<ui::Control*>(&AusgleichNeupErz)})
    c->setEnabled(an);
}

void QxAusgleichForm::Ring(bool anfang) {
  const double aR = AusgleichAnfRechtswert, aH = AusgleichAnfHochwert;
  const double eR = AusgleichEndRechtswert, eH = AusgleichEndHochwert;
  GrafikKreismarkeZeichnen(anfang ? eR : aR, anfang ? eH : aH, kRing, kGrafikWeiss);
  GrafikKreismarkeZeichnen(anfang ? aR : eR, anfang ? aH : eH, kRing, kGrafikBlau);
}

// ---------------------------------------------------------------------------
// The new points and the record

std::string QxAusgleichForm::NeupunktFrage() const {
  if (AusgleichTeilnehmer.empty() || !AusgleichNeupErz.enabled()) return {};
  std::vector<std::string> nummern;
  for (const ui::TextBox* t : {&AusgleichAnfPnr, &AusgleichEndPnr}) {
    const std::string pnr = BibTrimAlles(Wert(t->text()));
    if (!pnr.empty()) nummern.push_back(pnr);
  }
  if (nummern.empty()) return {};
  const std::string punkte = nummern.size() == 1
                                 ? "Der Neupunkt " + nummern[0] + " ist"
                                 : "Die Neupunkte " + nummern[0] + " und " + nummern[1] + " sind";
  return punkte + " berechnet, aber noch nicht gespeichert.\r\rJetzt speichern ?";
}

bool QxAusgleichForm::Schliessanfrage(ui::CloseReason) {
  // A typed cell is taken as leaving it takes it (closing fires no
  // LostFocus), before the fit it changes is asked about.
  const OffeneZelle o = offen_;
  if (o.zeile >= 0) {
    offen_ = {};
    ZeileVerlassen(o.zeile);
    if (!isLoaded()) return true;
  }
  return wache_.Rueckfrage();
}

bool QxAusgleichForm::AusgleichNeupunkteErzeugen(bool weiter) {
  if (AusgleichTeilnehmer.empty()) return true;
  AusgleichAnfPunktnummer = BibTrimAlles(Wert(AusgleichAnfPnr.text()));
  AusgleichEndPunktnummer = BibTrimAlles(Wert(AusgleichEndPnr.text()));
  AusgleichAnfSymbol = AusgleichAnfSym.text();
  AusgleichEndSymbol = AusgleichEndSym.text();
  Neupunkt anf(AusgleichAnfPunktnummer, AusgleichAnfRechtswert, AusgleichAnfHochwert, Wert(0.0),
               AusgleichAnfSymbol);
  Neupunkt end(AusgleichEndPunktnummer, AusgleichEndRechtswert, AusgleichEndHochwert, Wert(0.0),
               AusgleichEndSymbol);
  const std::vector<Neupunkt*> punkte{AusgleichAnfPunktnummer.empty() ? nullptr : &anf,
                                      AusgleichEndPunktnummer.empty() ? nullptr : &end};

  const bool gerade = AusgleichModus() == "G";
  Neupunktgruppensaetze saetze;
  // The take-over is whole or nothing: a cancel in "Punkt vorhanden" (also
  // at the end point) puts the store back as it was, nothing is printed,
  // and the fields stay enabled.
  saetze.ganzOderNichts = true;
  // The record names the points under the numbers they were stored as
  // ("Punkt vorhanden" may give a new point another one); the
  // doubled-computation lines after it say what the store holds.
  saetze.protokoll = [&](const Neupunktgruppensaetze::Ergebnisse& e) {
    if (e[0]) AusgleichAnfPunktnummer = e[0]->Nummer;
    if (e[1]) AusgleichEndPunktnummer = e[1]->Nummer;
    Opt().RechenTitel = BibTitelText(gerade ? "Ausgleichende Gerade" : "Ausgleichender Kreis");
    DruckWerte pnr, rechts, hoch, abweichung;
    for (int i : AusgleichTeilnehmer) {
      const size_t k = static_cast<size_t>(i);
      pnr.emplace_back(AusgleichPnr[k]);
      rechts.emplace_back(AusgleichRechts[k]);
      hoch.emplace_back(AusgleichHoch[k]);
      abweichung.emplace_back(AusgleichAbweichung[k]);
    }
    const int n = static_cast<int>(AusgleichTeilnehmer.size());
    auto schreiben = gerade ? DruckAusgleichGerade : DruckAusgleichKreis;
    schreiben(Wert(AusgleichAnfPunktnummer), Wert(AusgleichAnfRechtswert),
              Wert(AusgleichAnfHochwert), Wert(AusgleichAnfAbweichung), pnr, rechts, hoch,
              abweichung, n, Wert(AusgleichEndPunktnummer), Wert(AusgleichEndRechtswert),
              Wert(AusgleichEndHochwert), Wert(AusgleichEndAbweichung));
  };
  // The window records no batch module: a replay cannot compute its points,
  // and the batch file notes them so that the replay names them.
  saetze.stapel = [&](const Neupunktgruppensaetze::Ergebnisse& e) {
    std::vector<std::string> nummern;
    for (const KorSpeichernAusgabe* a : e)
      if (a) nummern.push_back(a->Nummer);
    StapelSchreibenNichtWiederholt(gerade ? "Ausgleichende Gerade" : "Ausgleichender Kreis",
                                   nummern);
  };
  // Without a new point the record is written alone.
  std::vector<KorSpeichernAusgabe> aus;
  const int r = NeupunkteSpeichern(punkte, saetze, aus);
  // What was stored is marked (nothing after a cancel).
  for (std::size_t i = 0; i < aus.size(); ++i) {
    if (!aus[i].Gespeichert()) continue;
    const Neupunkt& p = *punkte[i];
    GrafikPunktHervorheben(i == 0 ? AusgleichAnfMarke : AusgleichEndMarke, p.nummer, p.rechts,
                           p.hoch, p.symbol, 1, kGrafikRot);
    Formular().LetzterPunkt = Wert(p.nummer);
  }
  if (r < 0) return false;
  AusgleichNeupFelder(false);
  if (weiter) AusgleichEnd(2).setFocus();
  return true;
}

void QxAusgleichForm::AusgleichGrafikLöschen() { GrafikKleinpunktLoeschen(); }
