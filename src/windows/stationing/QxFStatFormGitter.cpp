// Free stationing: the connection grid and the polar grid (typing, the
// completion chains, row deletion, the instrument intake, "Neuer Stp."),
// the polar points (computation, redisplay, drawing), taking them over and
// the averaging exchange.
#include <algorithm>
#include <cmath>
#include <utility>

#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "geodesy/BerechnungsmodulAusgleich.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Events.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/QxMMittForm.h"

namespace {

constexpr int kMaxAnschlusszeilen = 101;
constexpr int kMaxPolarzeilen = 1001;

int N() { return Opt().Nachkommastellen; }

std::string Zahl(double wert, int dezimalen) { return BibFormatZahl(Wert(wert), -1, dezimalen); }
// A direction or zenith angle (gon), in [0, 400) as shown.
std::string Winkel(double wert) { return BibFormatGon(Wert(wert), -1, std::max(N(), 4)); }

bool Vervollstaendigen(int taste) {
  return taste == ui::key::Down || taste == ui::key::Tab || taste == ui::key::Right ||
         taste == ui::key::Return;
}

void ZeichenAnhaengen(ui::Grid& g, int zeichen) {
  g.typeText(Utf8AusCp1252(std::string(1, static_cast<char>(zeichen))));
}

// The number columns of both grids: direction, zenith angle, slope
// distance, reflector height.
bool Zahlspalte(int spalte) { return spalte >= 4 && spalte <= 7; }

// A number cell as a message names it: "Zeile 1, Refl.h.".
std::string Zellname(int zeile, int spalte) {
  static const char* const kKopf[] = {"Richtung", "Vertikal", "sDistanz", "Refl.h."};
  return "Zeile " + std::to_string(zeile) + ", " + kKopf[spalte - 4];
}

// The value of a number cell checked before (FormZahlAusZelle); a text that
// is no number counts as none.
double Zahlwert(const std::string& text) { return FormZahlAusZelle(text).value_or(0); }

// The zenith angle of a V cell's text: 100 gon (a horizontal sight) while
// it is empty or 0.
double Zenitwinkel(const std::string& v) {
  const double w = Zahlwert(v);
  return w != 0 ? w : 100;
}

// The zenith angle of a row's V cell (column 5), typed or received alike;
// a cell showing 0 then shows nothing, as a horizontal sight does.
double ZenitwinkelNehmen(ui::Grid& g, int zeile) {
  const std::string v = g.textMatrix(zeile, 5);
  if (const auto w = FormZahlAusZelle(v); w && *w == 0) g.setTextMatrix(zeile, 5, "");
  return Zenitwinkel(v);
}

// A reflector height cell of a row with a point number, emptied (one
// Backspace takes the preset shown selected): it takes the preset again and
// shows it. An empty reflector height is never read as 0.
void ReflektorhoeheVorgeben(ui::Grid& g, int zeile, int spalte, const std::string& vorgabe) {
  if (spalte != 7 || zeile < 1 || zeile >= g.rows()) return;
  if (!BibTrimAlles(Wert(g.textMatrix(zeile, 7))).empty()) return;
  if (BibTrimAlles(Wert(g.textMatrix(zeile, 0))).empty()) return;
  g.setTextMatrix(zeile, 7, vorgabe);
}

// Whether the focus went from the grid to a button of its window: the
// button's step takes (or refuses) what the grid shows.
bool FokusAufKnopf(const ui::Grid& g) {
  const ui::Control* c = g.form().activeControl();
  return c && c != &g && c->kind() == ui::ControlKind::Button;
}

}  // namespace

// ---------------------------------------------------------------------------
// Connection grid

void QxFStatForm::FstatZeigeKoordinaten(double rechts, double hoch, double hoehe,
                                        const std::string& symbol) {
  ZeileKoordinaten(FStatGitter.row(), rechts, hoch, hoehe, symbol);
}

void QxFStatForm::ZeileKoordinaten(int zeile, double rechts, double hoch, double hoehe,
                                   const std::string& symbol) {
  ui::Grid& g = FStatGitter;
  const int d = N();
  g.setTextMatrix(zeile, 1, BibFormatZahl(Wert(rechts), 7, d));
  g.setTextMatrix(zeile, 2, BibFormatZahl(Wert(hoch), 7, d));
  g.setTextMatrix(zeile, 3, BibFormatZahl(Wert(hoehe), 4, d));
  g.setTextMatrix(zeile, 8, symbol);
}

void QxFStatForm::AnschlussGitterZeichen(int& zeichen) {
  ui::Grid& g = FStatGitter;
  const int z = zeichen;
  zeichen = 0;
  const std::string vorher = g.text();
  if (g.col() == 0) {
    int k = z;
    if (LeerzeichenAbweisen(k)) return;
    if (FormSteuertastePruefen(z) == 1) ZeichenAnhaengen(g, z);
  } else {
    GitterZahlzeichen(g, z, false);
  }
  ZelleGetippt(g, vorher, anschlussOffen_);
}

bool QxFStatForm::NeueAnschlusszeileErlaubt(int i) {
  if (i < kMaxAnschlusszeilen) return true;
  Meldung("Höchstens " + std::to_string(kMaxAnschlusszeilen) + " Anschlußpunkte sind möglich !",
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf, "Quorvane Freie Stationierung");
  return false;
}

void QxFStatForm::AnschlussGitterTaste(int& taste, int) {
  ui::Grid& g = FStatGitter;
  const int k = taste;
  try {
    switch (k) {
      case ui::key::Back: {
        taste = 0;
        const std::string t = g.text();
        g.typeBackspace();
        ZelleGetippt(g, t, anschlussOffen_);
        return;
      }
      case ui::key::End:
        taste = 0;
        return;
      case ui::key::Delete: {
        taste = 0;
        int r = g.row();
        if (r < 1) return;
        if (DialogFrageJaNein(std::to_string(r) + ". Messung löschen ?") == 6)
          FStatGitterzeileLöschen(r);
        return;
      }
      case ui::key::Up:
        taste = 0;
        if (g.row() >= 2) g.setRow(g.row() - 1);
        return;
      case ui::key::Left: {
        taste = 0;
        const int c = g.col();
        if (c == 4) {
          g.setLeftCol(0);
          g.setCol(0);
          Opt().AktivesEingabefeld = 10;
        } else if (c >= 5 && c <= 8) {
          g.setCol(c - 1);
          Opt().AktivesEingabefeld = -1;
        }
        return;
      }
      default:
        break;
    }
    if (Vervollstaendigen(k)) {
      taste = 0;
      AnschlussZelleAbschliessen(k);
      return;
    }
    const std::string vorher = g.text();
    FormGitterPunktnummerPlusMinus(g, taste);
    ZelleGetippt(g, vorher, anschlussOffen_);
  } catch (const std::exception& e) {
    DialogMeldungFehler("Fehler in FStatGitter");
  }
}

bool QxFStatForm::AnschlussZelleNehmen(int zeile, int spalte, bool verlassen) {
  ui::Grid& g = FStatGitter;
  const int i = std::max(zeile - 1, 0);
  const size_t k = static_cast<size_t>(i);
  auto berechnen = [this](bool an) {
    FstatBerechnen(0).setEnabled(an);
    FstatBerechnen(1).setEnabled(an);
  };
  ReflektorhoeheVorgeben(g, zeile, spalte, Zahl(FstatReflektorhoehe, N()));
  const std::string text = g.textMatrix(zeile, spalte);
  if (!ZahlzelleGueltig(g, anschlussOffen_, zeile, spalte, false)) return false;
  switch (spalte) {
    case 0: {
      const std::string pnr = BibTrimAlles(Wert(text));
      if (pnr.empty()) return false;
      if (!NeueAnschlusszeileErlaubt(i)) {
        g.setTextMatrix(zeile, 0, "");
        return false;
      }
      // The row's number changes only with the point it names: a number
      // not found (the single-point input cancelled) leaves the row's point
      // (number and coordinates) as it was.
      Wert nummer(pnr);
      const int idx = KorFind(nummer);
      if (!isLoaded()) return false;
      if (idx < 0) {
        if (verlassen)
          g.setTextMatrix(zeile, 0,
                          g.textMatrix(zeile, 1).empty() ? std::string() : FstatAnschlPunktnr[k]);
        return false;
      }
      const auto& kor = Kor();
      FstatAnschlPunktnr[k] = BibTrimAlles(nummer);
      FstatAnschlRechts[k] = kor.KorRechts(idx);
      FstatAnschlHoch[k] = kor.KorHoch(idx);
      FstatAnschlHoehe[k] = kor.KorHoehe(idx);
      FstatAnschlSymbol[k] = kor.KorSymbol(idx);
      ZeileKoordinaten(zeile, FstatAnschlRechts[k], FstatAnschlHoch[k], FstatAnschlHoehe[k],
                       FstatAnschlSymbol[k]);
      if (k < FstatAnschlMarken.size()) {
        GrafikMarke& m = FstatAnschlMarken[k];
        MarkeZuruecknehmen(m);
        GrafikMarkeFuellen(m, FstatAnschlPunktnr[k], FstatAnschlRechts[k], FstatAnschlHoch[k],
                           FstatAnschlHoehe[k], FstatAnschlSymbol[k], 1, kGrafikRot);
        MarkeZeichnen(m);
      }
      Formular().LetzterPunkt = Wert(FstatAnschlPunktnr[k]);
      berechnen(true);
      return true;
    }
    case 4:
      berechnen(false);
      FstatAnschlRichtung[k] = Zahlwert(text);
      FstatAnschlVertikal[k] = Zenitwinkel(g.textMatrix(zeile, 5));
      return true;
    case 5:
      berechnen(false);
      FstatAnschlVertikal[k] = ZenitwinkelNehmen(g, zeile);
      return true;
    case 6:
      berechnen(true);
      FstatAnschlDistanz[k] = Zahlwert(text);
      return true;
    case 7:
      berechnen(true);
      FstatAnschlReflh[k] = Zahlwert(text);
      return true;
    default:
      return false;
  }
}

bool QxFStatForm::ZahlzelleGueltig(ui::Grid& g, OffeneZelle& offen, int zeile, int spalte,
                                   bool still) {
  if (!Zahlspalte(spalte) || FormZahlAusZelle(g.textMatrix(zeile, spalte))) return true;
  // Not taken: the cell stays open with its text, for correction.
  offen = {zeile, spalte};
  if (still) return false;
  Meldung(FormKeineZahlText(g.textMatrix(zeile, spalte), Zellname(zeile, spalte)),
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf, "Quorvane Freie Stationierung");
  FormGitterZelleZeigen(g, zeile, spalte);
  return false;
}

void QxFStatForm::ZelleAnsteuern(ui::Grid& g, int zeile, int spalte) {
  g.select(zeile, spalte);
  if (!g.text().empty()) g.setTextSelected(g.text());
}

bool QxFStatForm::OffeneZellenNehmen() {
  // The connection rows count until the station is stored.
  const bool anschluss = FstatSchritt != Schritt::PolarePunkte && FstatSchritt != Schritt::Mitteln;
  if (anschluss) {
    const OffeneZelle a = anschlussOffen_;
    if (a.zeile >= 1) {
      if (!ZahlzelleGueltig(FStatGitter, anschlussOffen_, a.zeile, a.spalte, false)) return false;
      anschlussOffen_ = {};
      AnschlussZelleVerlassen(a.zeile, a.spalte);
      if (!isLoaded()) return false;
    }
    // A cell left showing no number (the view switched meanwhile) too.
    ui::Grid& g = FStatGitter;
    for (int r = 1; r < g.rows(); ++r)
      for (int c = 4; c <= 7; ++c)
        if (!ZahlzelleGueltig(g, anschlussOffen_, r, c, false)) return false;
  }
  const OffeneZelle p = polarOffen_;
  if (p.zeile >= 1) {
    if (!ZahlzelleGueltig(FStatPolarGitter, polarOffen_, p.zeile, p.spalte, false)) return false;
    polarOffen_ = {};
    PolarZelleNehmen(p.zeile, p.spalte);
  }
  return isLoaded();
}

void QxFStatForm::AnschlussZelleVerlassen(int zeile, int spalte) {
  ui::Grid& g = FStatGitter;
  if (zeile < 1) return;
  // A number refused for a button waits for the button's step (it says so).
  if (!ZahlzelleGueltig(g, anschlussOffen_, zeile, spalte, FokusAufKnopf(g))) return;
  // A number whose single-point input was cancelled at its Enter is not
  // looked up a second time: the cell shows the row's number again.
  const std::string abgelehnt = std::exchange(anschlussAbgelehnt_, {});
  const int abgelehntZeile = std::exchange(anschlussAbgelehntZeile_, -1);
  if (spalte == 0 && abgelehntZeile == zeile && !abgelehnt.empty() &&
      BibTrimAlles(Wert(g.textMatrix(zeile, 0))) == abgelehnt) {
    const size_t k = static_cast<size_t>(zeile - 1);
    g.setTextMatrix(zeile, 0,
                    g.textMatrix(zeile, 1).empty() ? std::string() : FstatAnschlPunktnr[k]);
    return;
  }
  if (!AnschlussZelleNehmen(zeile, spalte, true) || spalte != 7) return;
  // A reflector height taken completes its row, which counts from then on.
  const int n = g.rows() <= 2 ? 1 : std::max(FstatAnzahl, zeile);
  if (n != FstatAnzahl) {
    FstatAnzahl = n;
    FstatText(17).setCaption(std::to_string(FstatAnzahl));
  }
}

void QxFStatForm::AnschlussZelleAbschliessen(int taste) {
  ui::Grid& g = FStatGitter;
  anschlussOffen_ = {};
  const bool runter = taste == ui::key::Down;
  const int c = g.col();
  FstatZeiger = std::max(g.row() - 1, 0);
  FstatText(16).setCaption(std::to_string(FstatZeiger));
  int i = FstatZeiger;
  const int n = FstatAnzahl;
  auto zeigerZeigen = [this](int z) {
    FstatZeiger = z;
    FstatText(16).setCaption(std::to_string(z));
  };
  switch (c) {
    case 0: {
      if (BibTrimAlles(Wert(g.text())).empty()) return;
      if (!AnschlussZelleNehmen(g.row(), 0, false)) {
        if (!isLoaded() || g.text().empty()) return;
        // Not found: the typed number waits in its cell for correction; left
        // without Enter it is looked up again as leaving takes it.
        g.setCol(0);
        Opt().AktivesEingabefeld = 10;
        g.setFocus();
        anschlussOffen_ = {g.row(), 0};
        anschlussAbgelehntZeile_ = g.row();
        anschlussAbgelehnt_ = BibTrimAlles(Wert(g.text()));
        return;
      }
      if (runter) {
        if (i < n) {
          zeigerZeigen(i + 1);
          ZelleAnsteuern(g, i + 2, 0);
          Opt().AktivesEingabefeld = 10;
        }
      } else {
        ZelleAnsteuern(g, g.row(), 4);
        Opt().AktivesEingabefeld = -1;
      }
      return;
    }
    case 4:
    case 5:
      if (!AnschlussZelleNehmen(g.row(), c, false)) return;
      if (runter) {
        if (i < n) {
          zeigerZeigen(i + 1);
          ZelleAnsteuern(g, i + 2, c);
        }
      } else {
        ZelleAnsteuern(g, g.row(), c + 1);
      }
      Opt().AktivesEingabefeld = -1;
      return;
    case 6: {
      if (!AnschlussZelleNehmen(g.row(), 6, false)) return;
      // The row is counted only when its reflector height is completed.
      if (runter) {
        if (i < n) {
          zeigerZeigen(i + 1);
          ZelleAnsteuern(g, i + 2, 6);
        }
      } else {
        // The default reflector height, shown selected: the first key types
        // over it, Enter takes it.
        if (g.textMatrix(g.row(), 7).empty())
          g.setTextMatrix(g.row(), 7, Zahl(FstatReflektorhoehe, N()));
        ZelleAnsteuern(g, g.row(), 7);
      }
      Opt().AktivesEingabefeld = -1;
      return;
    }
    case 7: {
      if (!AnschlussZelleNehmen(g.row(), 7, false)) return;
      g.setLeftCol(0);
      if (runter) {
        Opt().AktivesEingabefeld = -1;
      } else {
        g.setCol(0);
        Opt().AktivesEingabefeld = 10;
      }
      if (g.rows() <= 2) {
        ZelleAnsteuern(g, g.row(), 0);
        Opt().AktivesEingabefeld = 19;
        FstatAnzahl = 1;
        FstatText(17).setCaption("1");
        return;
      }
      if (g.row() == g.rows() - 1) g.setRows(g.rows() + 1);
      ZelleAnsteuern(g, g.row() + 1, g.col());
      ++i;
      zeigerZeigen(i);
      if (i > FstatAnzahl) {
        FstatAnzahl = i;
        FstatText(17).setCaption(std::to_string(FstatAnzahl));
      }
      return;
    }
    default:
      return;
  }
}

void QxFStatForm::AnschlussTheoZeile() {
  ui::Grid& g = FStatGitter;
  if (g.col() != 0 || BibTextAusWert(Dialog().DialogWert) != "Theo") return;
  Dialog().DialogWert = Wert("Manuell");
  FstatBerechnen(0).setEnabled(true);
  FstatBerechnen(1).setEnabled(true);
  const int i = FstatZeiger;
  const size_t k = static_cast<size_t>(i);
  const int r = g.row();
  if (!NeueAnschlusszeileErlaubt(i)) return;
  // A received value that is no number is not taken: the cell is named and
  // the row stays for correction.
  for (int c = 4; c <= 7; ++c)
    if (!ZahlzelleGueltig(g, anschlussOffen_, r, c, false)) return;
  Wert nummer(BibTrimAlles(Wert(g.textMatrix(r, 0))));
  FstatAnschlPunktnr[k] = BibTextAusWert(nummer);
  const int idx = KorFind(nummer);
  if (!isLoaded()) return;
  if (idx >= 0) {
    const auto& kor = Kor();
    FstatAnschlPunktnr[k] = BibTrimAlles(nummer);
    FstatAnschlRechts[k] = kor.KorRechts(idx);
    FstatAnschlHoch[k] = kor.KorHoch(idx);
    FstatAnschlHoehe[k] = kor.KorHoehe(idx);
    FstatAnschlSymbol[k] = kor.KorSymbol(idx);
    ZeileKoordinaten(r, FstatAnschlRechts[k], FstatAnschlHoch[k], FstatAnschlHoehe[k],
                     FstatAnschlSymbol[k]);
    if (k < FstatAnschlMarken.size()) {
      GrafikMarke& m = FstatAnschlMarken[k];
      MarkeZuruecknehmen(m);
      GrafikMarkeFuellen(m, FstatAnschlPunktnr[k], FstatAnschlRechts[k], FstatAnschlHoch[k],
                         FstatAnschlHoehe[k], FstatAnschlSymbol[k], 1, kGrafikRot);
      MarkeZeichnen(m);
    }
    FstatAnschlRichtung[k] = Zahlwert(g.textMatrix(r, 4));
    // A row without a zenith angle (no word 22, or 0) is a horizontal
    // sight, as a typed one.
    FstatAnschlVertikal[k] = ZenitwinkelNehmen(g, r);
    FstatAnschlDistanz[k] = Zahlwert(g.textMatrix(r, 6));
    if (BibTrimAlles(Wert(g.textMatrix(r, 7))).empty())
      g.setTextMatrix(r, 7, Zahl(FstatReflektorhoehe, N()));
    FstatAnschlReflh[k] = Zahlwert(g.textMatrix(r, 7));
    g.setLeftCol(0);
    if (g.rows() >= 3) {
      FstatZeiger = i + 1;
      FstatAnzahl = FstatZeiger;
    } else {
      FstatAnzahl = 1;
    }
    FstatText(16).setCaption(std::to_string(FstatZeiger));
    FstatText(17).setCaption(std::to_string(FstatAnzahl));
    if (BefehlFensterRegistriert("QxTheoForm")) BefehlFensterOeffnen("QxTheoForm");
    if (g.rows() == 2) {
      FstatBerechnen(0).setEnabled(true);
    } else {
      FormGitterZeilenErgaenzen(g, 1);
      g.setVisible(true);
      g.setFocus();
    }
    return;
  }
  // Not found (the single-point input cancelled): the row stays for
  // correction, outside the count.
  FstatZeiger = i + 1;
  FstatAnzahl = FstatZeiger;
  int unten = FstatZeiger + 1;
  FStatGitterzeileLöschen(unten);
  g.select(r, 0);
}

bool QxFStatForm::PolarpunkteFragen() {
  // Computed polar points are not dropped without a word: they are taken
  // over first (a take-over cancelled at a point keeps the station), or
  // dropped on the user's answer.
  if (!PolarpunkteOffen()) return true;
  const int antwort = DialogFrageJaNeinAbbruch(
      "Die berechneten polaren Punkte sind noch nicht übernommen.\r\rJetzt übernehmen ?");
  if (antwort == 2) return false;
  if (antwort == 6) {
    PolarpunkteUebernehmen();
    if (!isLoaded() || PolarpunkteOffen()) return false;
  }
  return true;
}

bool QxFStatForm::StationFragen() {
  if (!wache_.Rueckfrage() || !isLoaded()) return false;
  return PolarpunkteFragen() && isLoaded();
}

void QxFStatForm::StationBeenden() {
  if (FstatStapelModulOffen) {
    StapelModulEnde(Opt().RechenTitel);
    FstatStapelModulOffen = false;
  }
  FStatGrafikLöschen();
  ui::Grid& p = FStatPolarGitter;
  for (int i = 0; i < FstatPolarAnzahl; ++i) {
    if (static_cast<size_t>(i) < FstatPolarMarken.size()) FStatPolarGrafikLöschen(i);
    if (i + 1 < p.rows())
      for (int c = 0; c < p.cols(); ++c) p.setTextMatrix(i + 1, c, "");
  }
  // The rows emptied keep no entries: a row of the next station records
  // only what it shows.
  PolarEintraegeLeeren(0, FstatPolarAnzahl);
  PolarRingLoeschen();
  polarOffen_ = {};
}

void QxFStatForm::FstatNeuKlick() {
  if (!StationFragen()) return;
  StationBeenden();
  FStatStatusStart();
  FStatPolarGitter.setVisible(false);
  FstatPolarGitterSichtbar = false;
  FstatPolarAnzahl = 0;
  FStatGrafikLöschen();
  if (FstatStandPnr.canHaveFocus()) FstatStandPnr.setFocus();
  if (FstatAusMessdatei) {
    FstatBerechnen(0).setEnabled(false);
    FstatBerechnen(1).setEnabled(false);
    FstatAusGSI(0).setVisible(true);
    FstatAusGSI(0).setEnabled(true);
    FstatAusGSI(0).setFocus();
  }
}

// ---------------------------------------------------------------------------
// Polar grid

void QxFStatForm::PolarpunktRechnen(int k) {
  const size_t i = static_cast<size_t>(k);
  double r = 0, h = 0;
  BerechKleinpunkt(FstatStpRechts, FstatStpHoch, FstatStpOrientierung, FstatPolarRichtung[i],
                   FstatPolarVertikal[i], FstatPolarDistanz[i] * FstatStpMassstab, r, h);
  FstatPolarRechts[i] = r;
  FstatPolarHoch[i] = h;
  // A point gets a height only from a station that has one.
  FstatPolarHoehe[i] =
      FstatStpHoehe != 0
          ? BerechZielhoehe(FstatStpHoehe, FstatInstrumentenhoehe, FstatPolarReflh[i],
                            FstatPolarVertikal[i], FstatPolarDistanz[i])
          : 0;
}

void QxFStatForm::PolarZeileSchreiben(int k) {
  ui::Grid& g = FStatPolarGitter;
  const size_t i = static_cast<size_t>(k);
  const int z = k + 1;
  if (g.rows() <= z) g.setRows(z + 1);
  const int d = N();
  g.setTextMatrix(z, 0, BibTextAusWert(Wert(FstatPolarPunktnr[i])));
  g.setTextMatrix(z, 1, Zahl(FstatPolarRechts[i], d));
  g.setTextMatrix(z, 2, Zahl(FstatPolarHoch[i], d));
  g.setTextMatrix(z, 3, Zahl(FstatPolarHoehe[i], d));
  g.setTextMatrix(z, 4, Winkel(FstatPolarRichtung[i]));
  g.setTextMatrix(z, 5, Winkel(FstatPolarVertikal[i]));
  g.setTextMatrix(z, 6, Zahl(FstatPolarDistanz[i], d));
  g.setTextMatrix(z, 7, Zahl(FstatPolarReflh[i], d));
  g.setTextMatrix(z, 8, FstatPolarSymbol[i]);
}

void QxFStatForm::PolarGitterZeichen(int& zeichen) {
  ui::Grid& g = FStatPolarGitter;
  const int z = zeichen;
  zeichen = 0;
  const std::string vorher = g.text();
  if (g.col() == 0) {
    if (z >= '0' && z <= '9') ZeichenAnhaengen(g, z);
  } else {
    GitterZahlzeichen(g, z, false);
  }
  ZelleGetippt(g, vorher, polarOffen_);
}

bool QxFStatForm::NeuePolarzeileErlaubt(int z) {
  if (z < kMaxPolarzeilen) return true;
  Meldung("Höchstens " + std::to_string(kMaxPolarzeilen) + " polare Punkte sind möglich !",
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf, "Quorvane Freie Stationierung");
  return false;
}

void QxFStatForm::MittelnKnopfSetzen() {
  const bool doppelt = KorListeHatDoppelte(FstatPolarPunktnr, FstatPolarAnzahl) == 1;
  SchrittSetzen(doppelt ? Schritt::Mitteln : Schritt::PolarePunkte);
}

void QxFStatForm::PolarGitterTaste(int& taste, int) {
  ui::Grid& g = FStatPolarGitter;
  const int k = taste;
  switch (k) {
    case ui::key::Back: {
      taste = 0;
      const std::string t = g.text();
      g.typeBackspace();
      ZelleGetippt(g, t, polarOffen_);
      return;
    }
    case ui::key::Tab:
    case ui::key::Return:
    case ui::key::Right:
    case 127:
      taste = 0;
      PolarZelleAbschliessen();
      return;
    case ui::key::Left: {
      taste = 0;
      const int c = g.col();
      if (c >= 5 && c <= 8) g.setCol(c - 1);
      if (c == 4) {
        g.setLeftCol(0);
        g.setCol(0);
      }
      return;
    }
    case ui::key::Up:
      taste = 0;
      if (g.row() > 1) g.setRow(g.row() - 1);
      return;
    case ui::key::Down:
      taste = 0;
      if (g.row() <= FstatPolarAnzahl) {
        if (g.row() + 1 >= g.rows()) g.setRows(g.row() + 2);
        g.setRow(g.row() + 1);
      }
      return;
    case ui::key::End:
      taste = 0;
      return;
    case ui::key::Delete: {
      taste = 0;
      int r = g.row();
      if (r < 1 || r > FstatPolarAnzahl) return;
      if (DialogFrageJaNein(std::to_string(r) + ". Messung löschen ?") == 6) {
        FStatPolarGitterzeileLöschen(r);
        MittelnKnopfSetzen();
      }
      return;
    }
    default: {
      const std::string vorher = g.text();
      FormGitterPunktnummerPlusMinus(g, taste);
      ZelleGetippt(g, vorher, polarOffen_);
      return;
    }
  }
}

bool QxFStatForm::PolarZelleNehmen(int zeile, int spalte) {
  ui::Grid& g = FStatPolarGitter;
  const int z = zeile - 1;
  if (z < 0 || spalte < 0 || (spalte >= 1 && spalte <= 3) || spalte > 8) return false;
  if (!NeuePolarzeileErlaubt(z)) {
    g.setTextMatrix(zeile, spalte, "");
    return false;
  }
  ReflektorhoeheVorgeben(g, zeile, spalte, Zahl(FstatReflektorhoehe, N()));
  if (!ZahlzelleGueltig(g, polarOffen_, zeile, spalte, false)) return false;
  const size_t i = static_cast<size_t>(z);
  const std::string text = g.textMatrix(zeile, spalte);
  switch (spalte) {
    case 0: {
      const std::string pnr = BibTrimAlles(Wert(text));
      FstatPolarPunktnr[i] = pnr;
      Formular().LetzterPunkt = Wert(pnr);
      if (!pnr.empty() && KorIndex(Wert(pnr)) >= 0)
        FStatPunktVorhanden.setCaption("****** " + pnr + " bereits vorhanden !");
      break;
    }
    case 4:
      FstatPolarRichtung[i] = Zahlwert(text);
      FstatPolarVertikal[i] = Zenitwinkel(g.textMatrix(zeile, 5));
      break;
    case 5:
      FstatPolarVertikal[i] = ZenitwinkelNehmen(g, zeile);
      break;
    case 6:
      FstatPolarDistanz[i] = Zahlwert(text);
      break;
    case 7:
      FstatPolarReflh[i] = Zahlwert(text);
      break;
    default:
      FstatPolarSymbol[i] = text;
      break;
  }
  // The reflector height and the symbol compute the point; a row that shows
  // its point is computed again with what changed.
  if (spalte >= 7 || !g.textMatrix(zeile, 1).empty()) PolarZeileZeigen(z);
  return true;
}

void QxFStatForm::PolarZeileZeigen(int z) {
  ui::Grid& g = FStatPolarGitter;
  const size_t i = static_cast<size_t>(z);
  PolarpunktRechnen(z);
  const int d = N();
  g.setTextMatrix(z + 1, 1, Zahl(FstatPolarRechts[i], d));
  g.setTextMatrix(z + 1, 2, Zahl(FstatPolarHoch[i], d));
  g.setTextMatrix(z + 1, 3, Zahl(FstatPolarHoehe[i], d));
  FstatPolarAnzahl = std::max(FstatPolarAnzahl, z + 1);
  FstatBerechnen(2).setEnabled(true);
  // Its drawing follows the point.
  if (i < FstatPolarMarken.size() && FstatPolarMarken[i].Handle >= 0) {
    const int zeiger = FstatPolarZeiger;
    FstatPolarZeiger = z;
    FStatGrafikPolar();
    FstatPolarZeiger = zeiger;
  }
  if (polarRingZeile_ == z &&
      (polarRingRechts_ != FstatPolarRechts[i] || polarRingHoch_ != FstatPolarHoch[i]))
    PolarRingZeichnen(z);
}

void QxFStatForm::PolarZelleVerlassen(int zeile, int spalte) {
  if (zeile < 1) return;
  ui::Grid& g = FStatPolarGitter;
  // A number refused for a button waits for the button's step (it says so).
  if (!ZahlzelleGueltig(g, polarOffen_, zeile, spalte, FokusAufKnopf(g))) return;
  PolarZelleNehmen(zeile, spalte);
}

bool QxFStatForm::PolarpunkteOffen() const {
  // A replay has stored the points it shows.
  if (StapelLaeuft()) return false;
  const ui::Grid& g = FStatPolarGitter;
  for (int r = 1; r < g.rows(); ++r) {
    const Zeilenstand z = PolarZeilenstand(r);
    if (z == Zeilenstand::Gerechnet || z == Zeilenstand::Vollstaendig) return true;
  }
  return false;
}

QxFStatForm::Zeilenstand QxFStatForm::PolarZeilenstand(int zeile, std::string* fehlt) const {
  const ui::Grid& g = FStatPolarGitter;
  if (!g.textMatrix(zeile, 1).empty()) return Zeilenstand::Gerechnet;
  bool eingabe = false;
  for (int c : {0, 4, 5, 6, 7, 8})
    if (!BibTrimAlles(Wert(g.textMatrix(zeile, c))).empty()) eingabe = true;
  if (!eingabe) return Zeilenstand::Leer;
  // An empty zenith angle is a horizontal sight; the symbol may stay empty.
  std::vector<std::string> fehlend;
  const std::pair<int, const char*> noetig[] = {
      {0, "Punktnummer"}, {4, "Richtung"}, {6, "Strecke"}, {7, "Reflektorhöhe"}};
  for (const auto& [c, name] : noetig)
    if (BibTrimAlles(Wert(g.textMatrix(zeile, c))).empty()) fehlend.emplace_back(name);
  if (fehlend.empty()) return Zeilenstand::Vollstaendig;
  if (fehlt) {
    *fehlt = fehlend.size() > 1 ? "es fehlen: " : "es fehlt: ";
    for (size_t i = 0; i < fehlend.size(); ++i) *fehlt += (i > 0 ? ", " : "") + fehlend[i];
  }
  return Zeilenstand::Unvollstaendig;
}

bool QxFStatForm::PolarZeilenNehmen() {
  ui::Grid& g = FStatPolarGitter;
  // A cell typed and not left yet (the window closed by its frame) first.
  const OffeneZelle offen = polarOffen_;
  polarOffen_ = {};
  if (offen.zeile >= 1 && !PolarZelleNehmen(offen.zeile, offen.spalte)) return false;
  for (int r = 1; r < g.rows(); ++r) {
    // What a row shows is what is stored: a number cell that shows no number
    // stops everything.
    for (int c = 4; c <= 7; ++c)
      if (!ZahlzelleGueltig(g, polarOffen_, r, c, false)) return false;
    std::string fehlt;
    switch (PolarZeilenstand(r, &fehlt)) {
      case Zeilenstand::Vollstaendig:
        for (int c : {0, 4, 5, 6, 7, 8})
          if (!PolarZelleNehmen(r, c)) return false;
        break;
      case Zeilenstand::Unvollstaendig: {
        const std::string pnr = BibTrimAlles(Wert(g.textMatrix(r, 0)));
        const std::string punkt = pnr.empty() ? "" : " (Punkt " + pnr + ")";
        Meldung("Die " + std::to_string(r) + ". Messung" + punkt + " ist unvollständig, " + fehlt +
                    ".\rEs werden keine Punkte übernommen.",
                MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf, "Quorvane Freie Stationierung");
        if (!isLoaded()) return false;
        g.select(r, 0);
        if (g.visible() && g.enabled()) g.setFocus();
        return false;
      }
      default:
        break;
    }
  }
  return true;
}

void QxFStatForm::PolarRingZeichnen(int z) {
  PolarRingLoeschen();
  polarRingZeile_ = z;
  polarRingRechts_ = FstatPolarRechts[static_cast<size_t>(z)];
  polarRingHoch_ = FstatPolarHoch[static_cast<size_t>(z)];
  GrafikKreismarkeZeichnen(polarRingRechts_, polarRingHoch_, 100, kGrafikBlau);
}

void QxFStatForm::PolarRingLoeschen() {
  if (polarRingZeile_ < 0) return;
  GrafikKreismarkeZeichnen(polarRingRechts_, polarRingHoch_, 100, kGrafikWeiss);
  polarRingZeile_ = -1;
}

void QxFStatForm::PolarZelleAbschliessen() {
  ui::Grid& g = FStatPolarGitter;
  polarOffen_ = {};
  const int zeile = g.row();
  const int z = std::max(zeile - 1, 0);
  FstatPolarZeiger = z;
  const int spalte = g.col();
  if (!PolarZelleNehmen(zeile, spalte)) return;
  switch (spalte) {
    case 0:
      ZelleAnsteuern(g, zeile, 4);
      return;
    case 4:
    case 5:
      ZelleAnsteuern(g, zeile, spalte + 1);
      return;
    case 6:
      // The default reflector height, shown selected: the first key types
      // over it, Enter takes it.
      if (g.textMatrix(zeile, 7).empty()) g.setTextMatrix(zeile, 7, Zahl(FstatReflektorhoehe, N()));
      ZelleAnsteuern(g, zeile, 7);
      return;
    case 7:
      ZelleAnsteuern(g, zeile, 8);
      PolarRingZeichnen(z);
      return;
    default: {
      PolarRingLoeschen();
      if (g.row() + 1 >= g.rows()) g.setRows(g.rows() + 1);
      ZelleAnsteuern(g, g.row() + 1, 0);
      FStatGrafikPolar();
      FstatPolarZeiger = z + 1;
      FstatPolarAnzahl = std::max(FstatPolarAnzahl, z + 1);
      return;
    }
  }
}

void QxFStatForm::PolarTheoZeile() {
  ui::Grid& g = FStatPolarGitter;
  if (g.col() != 0 || BibTextAusWert(Dialog().DialogWert) != "Theo") return;
  const int r = g.row();
  const int z = std::max(r - 1, 0);
  FstatPolarZeiger = z;
  Dialog().DialogWert = Wert("Manuell");
  if (!NeuePolarzeileErlaubt(z)) return;
  // A received value that is no number is not taken: the cell is named and
  // the row stays for correction.
  for (int c = 4; c <= 7; ++c)
    if (!ZahlzelleGueltig(g, polarOffen_, r, c, false)) return;
  const size_t i = static_cast<size_t>(z);
  const std::string pnr = BibTrimAlles(Wert(g.textMatrix(r, 0)));
  FstatPolarPunktnr[i] = pnr;
  if (!pnr.empty() && KorIndex(Wert(pnr)) >= 0)
    FStatPunktVorhanden.setCaption("****** " + pnr + " bereits vorhanden !");
  FstatPolarRichtung[i] = Zahlwert(g.textMatrix(r, 4));
  // A row without a zenith angle (no word 22, or 0) is a horizontal sight,
  // as a typed one.
  FstatPolarVertikal[i] = ZenitwinkelNehmen(g, r);
  FstatPolarDistanz[i] = Zahlwert(g.textMatrix(r, 6));
  if (BibTrimAlles(Wert(g.textMatrix(r, 7))).empty())
    g.setTextMatrix(r, 7, Zahl(FstatReflektorhoehe, N()));
  FstatPolarReflh[i] = Zahlwert(g.textMatrix(r, 7));
  FstatPolarSymbol[i] = g.textMatrix(r, 8);
  FstatPolarLiver[i] = g.textMatrix(r, 9);
  PolarpunktRechnen(z);
  const int d = N();
  g.setTextMatrix(r, 1, Zahl(FstatPolarRechts[i], d));
  g.setTextMatrix(r, 2, Zahl(FstatPolarHoch[i], d));
  g.setTextMatrix(r, 3, Zahl(FstatPolarHoehe[i], d));
  FStatGrafikPolar();
  FstatBerechnen(2).setEnabled(true);
  if (z > 0 && FstatPolarLiver[i - 1] == "L" && FstatPolarLiver[i] == "L") {
    GrafikLinie& l = FstatPolarLiverLinien[i];
    if (l.Handle >= 0) {
      GrafikLinieAusblenden(l);
      GrafikLinieEntfernen(l);
    }
    l = GrafikLinieAnlegen(FstatPolarRechts[i - 1], FstatPolarHoch[i - 1], FstatPolarRechts[i],
                           FstatPolarHoch[i], kGrafikBlau, 0);
    GrafikLinieZeichnen(l);
  }
  g.setLeftCol(0);
  FstatPolarZeiger = z + 1;
  // A row received above the last one replaces that row only: the rows
  // below it still count.
  FstatPolarAnzahl = std::max(FstatPolarAnzahl, z + 1);
  // A number that repeats: the observations are to be averaged (also when
  // it repeats more than eight times).
  std::vector<int> treffer;
  const int r2 =
      KorListeIndizesAb(FstatPolarPunktnr[i], FstatPolarPunktnr, 0, FstatPolarAnzahl, treffer, 8);
  if (r2 >= 2 || r2 == -2) SchrittSetzen(Schritt::Mitteln);
  FormGitterZeilenErgaenzen(g, 1);
  g.setFocus();
}

void QxFStatForm::FStatZeigePolarGitter() {
  ui::Grid& g = FStatPolarGitter;
  for (int k = 0; k < FstatPolarAnzahl; ++k) {
    const size_t i = static_cast<size_t>(k);
    FstatPolarZeiger = k;
    if (g.rows() <= k + 1) g.setRows(k + 2);
    g.setTextMatrix(k + 1, 0, BibTextAusWert(Wert(FstatPolarPunktnr[i])));
    if (FstatAusMessdatei) {
      for (int j = 0; j < k; ++j) {
        const size_t jj = static_cast<size_t>(j);
        if (FstatPolarPunktnr[jj] != FstatPolarPunktnr[i]) continue;
        if (std::abs(FstatPolarRichtung[i] - FstatPolarRichtung[jj]) > 199) {
          // The other face: direction turned by 200 gon, zenith angle
          // 400 - V.
          double r = FstatPolarRichtung[i] - 200;
          if (r < 0) r += 400;
          FstatPolarRichtung[i] = r;
          FstatPolarVertikal[i] = 400 - FstatPolarVertikal[i];
        }
      }
      PolarpunktRechnen(k);
      FStatGrafikPolar();
      FstatBerechnen(2).setEnabled(true);
    }
    PolarZeileSchreiben(k);
  }
  if (FstatPolarAnzahl > 0) g.setRow(std::min(FstatPolarAnzahl, g.rows() - 1));
}

void QxFStatForm::FStatGrafikPolar() {
  const int q = FstatPolarZeiger;
  if (q < 0 || q >= static_cast<int>(FstatPolarMarken.size())) return;
  const size_t i = static_cast<size_t>(q);
  GrafikMarke& m = FstatPolarMarken[i];
  MarkeZuruecknehmen(m);
  GrafikMarkeFuellen(m, FstatPolarPunktnr[i], FstatPolarRechts[i], FstatPolarHoch[i],
                     FstatPolarHoehe[i], FstatPolarSymbol[i], 1, kGrafikRot);
  MarkeZeichnen(m);
  GrafikLinie& l = FstatPolarLinien[i];
  if (l.Handle >= 0) {
    GrafikLinieAusblenden(l);
    GrafikLinieEntfernen(l);
  }
  l = GrafikLinieAnlegen(FstatPolarRechts[i], FstatPolarHoch[i], FstatStpRechts, FstatStpHoch,
                         kGrafikRot, 1);
  GrafikLinieZeichnen(l);
}

void QxFStatForm::FStatPolarGrafikLöschen(int i) {
  if (i < 0 || i >= static_cast<int>(FstatPolarMarken.size())) return;
  const size_t k = static_cast<size_t>(i);
  MarkeZuruecknehmen(FstatPolarMarken[k]);
  for (GrafikLinie* l : {&FstatPolarLinien[k], &FstatPolarLiverLinien[k]}) {
    if (l->Handle < 0) continue;
    GrafikLinieAusblenden(*l);
    GrafikLinieEntfernen(*l);
  }
}

// ---------------------------------------------------------------------------
// Taking the polar points over

int QxFStatForm::PolarpunktSpeichern(int i) {
  const size_t k = static_cast<size_t>(i);
  Neupunkt p(FstatPolarPunktnr[k], FstatPolarRechts[k], FstatPolarHoch[k], Wert(FstatPolarHoehe[k]),
             FstatPolarSymbol[k]);
  Neupunktsaetze saetze;
  // The number the point went under ("Punkt vorhanden" may give a new one)
  // is the one its Protokoll lines and its PSN line name.
  saetze.gespeichert = [&](const KorSpeichernAusgabe& aus) { FstatPolarPunktnr[k] = aus.Nummer; };
  saetze.protokoll = [&](const KorSpeichernAusgabe& aus) {
    DruckPolarpunktZeile(Wert(FstatPolarRechts[k]), Wert(FstatPolarHoch[k]),
                         Wert(FstatPolarHoehe[k]), Wert(FstatPolarRichtung[k]),
                         Wert(FstatPolarVertikal[k]), Wert(FstatPolarDistanz[k]),
                         Wert(aus.Nummer), N());
  };
  // PSN lines only into the station's open module.
  if (FstatStapelModulOffen) {
    saetze.stapel = [&](const KorSpeichernAusgabe& aus) {
      StapelSchreibenPsn(Wert("VR 19.50"), Wert(aus.Nummer), Wert(FstatPolarRichtung[k]),
                         Wert(FstatPolarVertikal[k]), Wert(FstatPolarDistanz[k]),
                         Wert(FstatPolarReflh[k]), Wert(FstatPolarSymbol[k]),
                         Wert(FstatPolarLiver[k]));
    };
  }
  return NeupunktSpeichern(p, saetze);
}

void QxFStatForm::PolarpunkteUebernehmen() {
  // Every row shown counts: complete rows are computed first, an incomplete
  // one is named and keeps the grid as it is.
  if (!PolarZeilenNehmen()) return;
  PolarRingLoeschen();
  Opt().RechenTitel = BibTitelText("VR 19.70 Polare Punkte");
  DruckKopf();
  const int anzahl = FstatPolarAnzahl;
  int i = 0;
  for (; i < anzahl; ++i) {
    // A row without a number is not stored: the take-over stops there.
    if (PolarpunktSpeichern(i) < 0) break;
    Opt().AufrufendesFormular = name();
    Opt().PunktuebernahmeAktiv = true;
    FStatPolarGrafikLöschen(i);
  }
  if (i >= anzahl) {
    FStatStatus_NeupErzeugt();
    if (FstatAusMessdatei) FstatNeuKlick();
    return;
  }
  if (!isLoaded()) return;
  // Cancelled at row i: the points not stored move to the top; the rows
  // below them, stored or moved up, are emptied with their entries, so no
  // point is stored or recorded twice. The grid waits at the cancelled row.
  ui::Grid& g = FStatPolarGitter;
  const int rest = anzahl - i;
  if (i > 0) {
    for (int j = 0; j < rest; ++j) {
      const size_t a = static_cast<size_t>(j), b = static_cast<size_t>(j + i);
      for (int c = 0; c < g.cols(); ++c) {
        g.setTextMatrix(j + 1, c, g.textMatrix(j + i + 1, c));
        g.setTextMatrix(j + i + 1, c, "");
      }
      PolarZeileUebertragen(a, b);
    }
    for (int j = rest; j < anzahl; ++j)
      for (int c = 0; c < g.cols(); ++c) g.setTextMatrix(j + 1, c, "");
    PolarEintraegeLeeren(rest, anzahl);
  }
  FstatPolarAnzahl = rest;
  FstatPolarZeiger = std::min(FstatPolarZeiger, FstatPolarAnzahl);
  g.select(1, 0);
  if (g.visible() && g.enabled()) g.setFocus();
}

// ---------------------------------------------------------------------------
// Averaging exchange

void QxFStatForm::MessungenMitteln() {
  if (!PolarZeilenNehmen()) return;
  Mittelungsliste& l = Liste();
  const int n = std::min(FstatPolarAnzahl, kListeEintraege);
  if (FstatPolarAnzahl > kListeEintraege) {
    Meldung("Höchstens " + std::to_string(kListeEintraege) + " Messungen können gemittelt werden !",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf, "Quorvane Freie Stationierung");
    return;
  }
  for (int i = 0; i < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    l.ListePnr[k] = FstatPolarPunktnr[k];
    l.ListeSymbol[k] = FstatPolarSymbol[k];
    l.ListeSpalte6[k] = FstatPolarReflh[k];
    l.ListeHz[k] = FstatPolarRichtung[k];
    l.ListeV[k] = FstatPolarVertikal[k];
    l.ListeSD[k] = FstatPolarDistanz[k];
    // The line mark goes along with its observation.
    l.ListeSpalte7[k] = FstatPolarLiver[k] == "L" ? 1 : 0;
  }
  l.ListeAnzahl = n;
  Opt().AufrufendesFormular = name();
  Opt().PunktuebernahmeAktiv = true;
  ui::load<QxMMittForm>()->showModal();
  Opt().AufrufendesFormular = name();
  Opt().PunktuebernahmeAktiv = true;
  if (!isLoaded()) return;
  const Wert& e = Dialog().DialogErgebnis;
  if (e.istZahl() && e.zahl() == -1) {
    SchrittSetzen(Schritt::Mitteln);
    return;
  }
  for (int i = 0; i < FstatPolarAnzahl; ++i) FStatPolarGrafikLöschen(i);
  FStatPolarGitterClear();
  for (int i = 0; i < l.ListeAnzahl; ++i) {
    const size_t k = static_cast<size_t>(i);
    FstatPolarPunktnr[k] = l.ListePnr[k];
    FstatPolarSymbol[k] = l.ListeSymbol[k];
    FstatPolarReflh[k] = l.ListeSpalte6[k];
    FstatPolarRichtung[k] = l.ListeHz[k];
    FstatPolarVertikal[k] = l.ListeV[k];
    FstatPolarDistanz[k] = l.ListeSD[k];
    FstatPolarLiver[k] = l.ListeSpalte7[k] == 1 ? "L" : "";
  }
  FstatPolarAnzahl = l.ListeAnzahl;
  // Fewer rows come back than went: the entries below them hold nothing.
  PolarEintraegeLeeren(FstatPolarAnzahl);
  for (int i = 0; i < FstatPolarAnzahl; ++i) {
    PolarpunktRechnen(i);
    FstatPolarZeiger = i;
    FStatGrafikPolar();
  }
  FstatPolarGitterSichtbar = true;
  const bool ausDatei = FstatAusMessdatei;
  FstatAusMessdatei = false;  // the averaged rows are not turned to the other face again
  FStatZeigePolarGitter();
  FstatAusMessdatei = ausDatei;
  ui::Grid& g = FStatPolarGitter;
  g.setCol(0);
  g.setFocus();
  FstatPolarZeiger = l.ListeAnzahl;
  if (g.rows() <= FstatPolarAnzahl + 1) g.setRows(FstatPolarAnzahl + 2);
  g.setRow(FstatPolarAnzahl + 1);
  SchrittSetzen(Schritt::PolarePunkte);
  FstatBerechnen(2).setEnabled(true);
}

void QxFStatForm::PolarZeileUebertragen(std::size_t a, std::size_t b) {
  FstatPolarPunktnr[a] = FstatPolarPunktnr[b];
  FstatPolarRichtung[a] = FstatPolarRichtung[b];
  FstatPolarVertikal[a] = FstatPolarVertikal[b];
  FstatPolarDistanz[a] = FstatPolarDistanz[b];
  FstatPolarRechts[a] = FstatPolarRechts[b];
  FstatPolarHoch[a] = FstatPolarHoch[b];
  FstatPolarHoehe[a] = FstatPolarHoehe[b];
  FstatPolarSymbol[a] = FstatPolarSymbol[b];
  FstatPolarReflh[a] = FstatPolarReflh[b];
  // The line mark and the drawing go with their row; row b keeps none.
  FstatPolarLiver[a] = FstatPolarLiver[b];
  FstatPolarMarken[a] = FstatPolarMarken[b];
  FstatPolarLinien[a] = FstatPolarLinien[b];
  FstatPolarLiverLinien[a] = FstatPolarLiverLinien[b];
  FstatPolarMarken[b] = GrafikMarke{};
  FstatPolarLinien[b] = GrafikLinie{};
  FstatPolarLiverLinien[b] = GrafikLinie{};
}

void QxFStatForm::PolarEintraegeLeeren(int ab, int bis) {
  const std::size_t n = FstatPolarPunktnr.size();
  const std::size_t ende = bis < 0 ? n : std::min(static_cast<std::size_t>(bis), n);
  for (std::size_t k = static_cast<std::size_t>(std::max(ab, 0)); k < ende; ++k) {
    FstatPolarPunktnr[k].clear();
    FstatPolarRichtung[k] = FstatPolarVertikal[k] = FstatPolarDistanz[k] = 0;
    FstatPolarRechts[k] = FstatPolarHoch[k] = FstatPolarHoehe[k] = 0;
    FstatPolarSymbol[k].clear();
    FstatPolarReflh[k] = 0;
    FstatPolarLiver[k].clear();
  }
}
