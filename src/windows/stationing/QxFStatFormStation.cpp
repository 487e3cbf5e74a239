// Free stationing: the station number (free station or polar connection),
// the fit, its results and residuals, taking the station over, the closing
// buttons.
#include <algorithm>
#include <cmath>

#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "geodesy/BerechnungsmodulAusgleich.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"
#include "windows/stationing/FstatModul.h"
#include "windows/stationing/QxFStatForm.h"

namespace {

int N() { return Opt().Nachkommastellen; }

std::string Zahl(double wert, int breite, int dezimalen) {
  return BibFormatZahl(Wert(wert), breite, dezimalen);
}

DruckWerte Werte(const std::vector<std::string>& v, int n) {
  DruckWerte w;
  for (int i = 0; i < n; ++i) w.emplace_back(v[static_cast<size_t>(i)]);
  return w;
}

DruckWerte Werte(const std::vector<double>& v, int n) {
  DruckWerte w;
  for (int i = 0; i < n; ++i) w.emplace_back(v[static_cast<size_t>(i)]);
  return w;
}

// An empty value when there is none (written as blanks).
Wert Optional(const std::optional<double>& x) {
  Wert w;
  if (x) w = Wert(*x);
  return w;
}

DruckWerte Werte(const std::vector<std::optional<double>>& v, int n) {
  DruckWerte w;
  for (int i = 0; i < n; ++i) w.push_back(Optional(v[static_cast<size_t>(i)]));
  return w;
}

// Whether a station number is looked up: a number greater than 0, or any
// other number that is not a number as a whole ("100A").
bool Nachschlagen(const std::string& pnr) {
  if (pnr.empty()) return false;
  if (const std::optional<double> z = BibZahlAusText(pnr)) return *z > 0;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Station number

void QxFStatForm::StandpunktVerlassen() {
  if (frageOffen_ || StapelLaeuft()) return;
  const std::string pnr = BibTrimAlles(Wert(FstatStandPnr.text()));
  const std::string bisher = FstatStpPnr;
  const bool andereNummer = anschlussModus_ && pnr != bisher;
  FstatStpPnr = pnr;
  const int i = Nachschlagen(pnr) ? KorIndex(Wert(pnr)) : -1;
  if (i < 0) {
    // A polar connection is never computed with the coordinates of a station
    // whose number the box no longer shows: a number the store does not
    // hold goes back to free stationing, keeping what was typed.
    if (andereNummer) AnschlussVerlassen();
    return;
  }
  frageOffen_ = true;
  // The answer decides where the focus goes, not the activation after it.
  Opt().AktivesEingabefeld = -1;
  const Wert antwort = DialogPunktVorhandenOrientierungAbfragen(Wert(pnr));
  frageOffen_ = false;
  if (!isLoaded()) return;
  const int a = static_cast<int>(antwort.zahl());
  // A question closed without any of its buttons leaves the window as it
  // was; a polar connection keeps its station, and the box shows it again.
  if (antwort.istLeer() || (a == -1 && DialogDreiwahlOhneAntwort())) {
    if (andereNummer) {
      FstatStpPnr = bisher;
      FstatStandPnr.setText(bisher);
    }
    return;
  }
  if (a == 1) {
    FStatGrafikLöschen();
    FStatStatusStart();
    FstatStandPnr.setFocus();
    return;
  }
  if (a == -1) {
    FstatStandPnr.setFocus();
    Entladen();
    return;
  }
  // "Orientierung": the known point is the station. Another known station
  // in a polar connection takes its place; the typed heights and the
  // connection row stay.
  setCaption("Polare Punkte - Anschlußpunkt");
  const auto& kor = Kor();
  FstatStpRechts = kor.KorRechts(i);
  FstatStpHoch = kor.KorHoch(i);
  FstatStpHoehe = kor.KorHoehe(i);
  FstatStpSymbol = kor.KorSymbol(i);
  FstatStandpunktAnzeigen(FstatStandRechts, FstatStandHoch, FStatStandHöhe, FStatStandSym,
                          FstatStpRechts, FstatStpHoch, FstatStpHoehe, FstatStpSymbol);
  MarkeZuruecknehmen(FstatStandMarke);
  GrafikMarkeFuellen(FstatStandMarke, FstatStpPnr, FstatStpRechts, FstatStpHoch, FstatStpHoehe,
                     FstatStpSymbol, 1, kGrafikRot);
  MarkeZeichnen(FstatStandMarke);
  FStatGitter.setRows(2);
  FStatAbwGitter.setRows(2);
  FStatInstrumentenHöhe.setEnabled(true);
  FStatReflektorHöhe.setEnabled(true);
  SchrittSetzen(Schritt::AnschlussEingang);
  FstatBerechnen(0).setEnabled(false);
  FstatBerechnen(1).setVisible(false);
  FstatAbwAnz(1).setVisible(false);
  FstatBerechnen(2).setVisible(false);
  anschlussModus_ = true;
  if (FStatStandSym.canHaveFocus()) FStatStandSym.setFocus();
}

void QxFStatForm::AnschlussVerlassen() {
  // The shown values of the station left go; the station number, a symbol
  // typed over its own, both heights and the connection row stay.
  MarkeZuruecknehmen(FstatStandMarke);
  if (FStatStandSym.text() == FstatStpSymbol) FStatStandSym.setText("");
  for (ui::Label* l : {&FstatStandRechts, &FstatStandHoch, &FStatStandHöhe, &FStatDrehwinkel})
    l->setCaption("");
  Protokoll().DruckFStatModus = true;
  FstatRechenart = 2;
  Opt().RechenTitel = "Freie Stationierung";
  anschlussModus_ = false;
  setCaption("Freie Stationierung - Anschlußpunkte");
  SchrittSetzen(Schritt::Anschlusspunkte);
  // The connection grid at its full size again, its rows kept.
  FStatAbwGitter.setVisible(false);
  FstatAbwGitterSichtbar = false;
  GitterKopf(FStatGitter, 0);
  FstatGitterSichtbar = true;
  FstatAbwAnz(0).setCaption("Abw.anzeigen");
  FstatAbwAnz(1).setCaption("Abw.anzeigen");
  FStatStatus_StpNochNichtGerechnet();
}

// ---------------------------------------------------------------------------
// The computation buttons

bool QxFStatForm::HoehenLesbar() {
  return FormZahlAusFeld(FStatInstrumentenHöhe, "Instrumentenhöhe") &&
         FormZahlAusFeld(FStatReflektorHöhe, "Reflektorhöhe");
}

void QxFStatForm::FstatBerechnenKlick(int index) {
  // The buttons act on what the grids show: a cell left for the button is
  // taken first, or the button is refused while one shows no number; so
  // too while a height box shows a text that is no number.
  if (!HoehenLesbar() || !OffeneZellenNehmen()) return;
  if (index == 0) FstatRechenart = 2;
  if (index == 1) FstatRechenart = 3;
  const Schritt s = FstatSchritt;
  if (index == 0 || index == 1) {
    if (s == Schritt::AnschlussEingang || s == Schritt::AnschlussGerechnet) {
      PolarerAnschluss();
    } else if (index == 0 && (s == Schritt::PolarePunkte || s == Schritt::Mitteln)) {
      Schnurgeruest();
    } else {
      FreieStationierung(index);
    }
    return;
  }
  switch (s) {
    case Schritt::AnschlussGerechnet:
      AnschlussAufzeichnen();
      break;
    case Schritt::StandpunktGerechnet:
      StandpunktUebernehmen();
      break;
    case Schritt::Mitteln:
      MessungenMitteln();
      break;
    default:
      PolarpunkteUebernehmen();
      break;
  }
}

bool QxFStatForm::AusgleichRechnen() {
  const int n = FstatAnzahl;
  if (n < 2) {
    Meldung("Zu wenig Anschlußpunkte: die freie Stationierung braucht mindestens 2 !",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf, "Quorvane Freie Stationierung");
    return false;
  }
  if (n > kFreieStationierungMaxZiele) {
    Meldung("Zu viele Anschlußpunkte: höchstens " + std::to_string(kFreieStationierungMaxZiele) +
                " sind möglich !",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf, "Quorvane Freie Stationierung");
    return false;
  }
  double rechts = 0, hoch = 0, massstab = 1, dreh = 0, mk = 0, ml = 0;
  double sr = 0, sh = 0, sy = 0, sx = 0, a = 0, b = 0;
  const size_t k = static_cast<size_t>(n);
  std::vector<double> vy(k), vx(k), wl(k);
  const std::span<const std::string> pnr(FstatAnschlPunktnr.data(), k);
  const std::span<const double> hz(FstatAnschlRichtung.data(), k), v(FstatAnschlVertikal.data(), k),
      s(FstatAnschlDistanz.data(), k), r(FstatAnschlRechts.data(), k), h(FstatAnschlHoch.data(), k);
  const double ohneMK = -1;
  mk = ml = ohneMK;
  if (BerechFreieStationierung(pnr, hz, v, s, r, h, n, sr, sh, sy, sx, a, b, rechts, hoch,
                               FstatRechenart, massstab, dreh, vy, vx, wl, mk, ml) != 0)
    return false;
  FstatStpRechts = rechts;
  FstatStpHoch = hoch;
  FstatStpMassstab = massstab;
  FstatStpOrientierung = dreh;
  FstatSchwerRechts = sr;
  FstatSchwerHoch = sh;
  FstatSchwerY = sy;
  FstatSchwerX = sx;
  FstatParameterA = a;
  FstatParameterB = b;
  // Two points and the Helmert fit leave no redundancy: no MK, no ML.
  FstatStpMK = mk == ohneMK ? std::nullopt : std::optional<double>(mk);
  FstatStpML = ml == ohneMK ? std::nullopt : std::optional<double>(ml);
  for (size_t i = 0; i < k; ++i) {
    FstatAbwVY[i] = vy[i];
    FstatAbwVX[i] = vx[i];
    FstatAbwWL[i] = wl[i];
  }
  FStatRechneMittlereHöhe();
  return true;
}

void QxFStatForm::FreieStationierung(int index) {
  FstatStpPnr = BibTrimAlles(Wert(FstatStandPnr.text()));
  FStatGitterClear(FStatAbwGitter);
  if (!AusgleichRechnen()) return;
  FStatGitterAus(FStatGitter);
  FstatGitterSichtbar = false;
  FStatAbwGitterAn();
  FstatAbwGitterSichtbar = true;
  FstatAbwAnz(0).setCaption("Koord.anzeigen");
  FstatAbwAnz(1).setCaption("Koord.anzeigen");
  FStatBerechnungAnzeigen();
  FstatAbwAnz(index).setVisible(true);
  FstatAbwAnz(index).setEnabled(true);
  FstatAbwAnz(1 - index).setEnabled(false);
  if (FstatRingGezeichnet)
    GrafikKreismarkeZeichnen(FstatRingRechts, FstatRingHoch, 100, kGrafikWeiss);
  FstatRingRechts = FstatStpRechts;
  FstatRingHoch = FstatStpHoch;
  GrafikKreismarkeZeichnen(FstatRingRechts, FstatRingHoch, 100, kGrafikBlau);
  FstatRingGezeichnet = true;
  SchrittSetzen(Schritt::StandpunktGerechnet);
  FstatBerechnen(2).setVisible(true);
  FstatBerechnen(2).setEnabled(true);
}

void QxFStatForm::FStatRechneMittlereHöhe() {
  const int n = FstatAnzahl;
  std::vector<double> hs(static_cast<size_t>(n)), w(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) {
    const size_t i = static_cast<size_t>(k);
    const double H = FstatAnschlHoehe[i], s = FstatAnschlDistanz[i];
    hs[i] = BerechStandpunkthoehe(H, FstatInstrumentenhoehe, FstatAnschlReflh[i],
                                  FstatAnschlVertikal[i], s);
    w[i] = H != 0 && s > 0 ? 1 / s : 0;
  }
  FstatStpHoehe = BerechGewichtsmittel(hs, w, n);
  for (int k = 0; k < n; ++k) {
    const size_t i = static_cast<size_t>(k);
    FstatAbwDH[i] = FstatAnschlHoehe[i] != 0 ? std::optional<double>(FstatStpHoehe - hs[i])
                                             : std::nullopt;
  }
}

void QxFStatForm::FStatBerechnungAnzeigen() {
  const int d = N();
  FstatStandRechts.setCaption(Zahl(FstatStpRechts, 7, d));
  FstatStandHoch.setCaption(Zahl(FstatStpHoch, 7, d));
  FStatStandHöhe.setCaption(Zahl(FstatStpHoehe, 4, d));
  FStatMaßstab.setCaption(Zahl(FstatStpMassstab, -1, 6));
  FStatDrehwinkel.setCaption(Zahl(FstatStpOrientierung, -1, d));
  FStatMK.setCaption(BibFormatZahl(Optional(FstatStpMK), -1, d));
  FStatML.setCaption(BibFormatZahl(Optional(FstatStpML), -1, d));
}

void QxFStatForm::FStatAnschlußAnzeigen() {
  const int d = N();
  FstatStandRechts.setCaption(Zahl(FstatStpRechts, 7, d));
  FstatStandHoch.setCaption(Zahl(FstatStpHoch, 7, d));
  FStatStandHöhe.setCaption(Zahl(FstatStpHoehe, 4, d));
  FStatStandSym.setText(FstatStpSymbol);
  FStatDrehwinkel.setCaption(Zahl(FstatStpOrientierung, -1, d));
  FStatMaßstab.setCaption("");
  FStatMK.setCaption("");
  FStatML.setCaption("");
}

bool QxFStatForm::PolarerAnschluss() {
  if (BerechPunkteGleich(FstatStpRechts, FstatStpHoch, FstatAnschlRechts[0], FstatAnschlHoch[0])) {
    Meldung("Der Anschluß kann nicht berechnet werden:\rDer Anschlußpunkt " +
                FstatAnschlPunktnr[0] + " liegt auf dem Standpunkt " + FstatStpPnr +
                ": er gibt keine Orientierung.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf, "Quorvane Freie Stationierung");
    return false;
  }
  FstatAnzahl = 1;
  FstatText(17).setCaption("1");
  FstatAnschlRichtungswinkel =
      BerechRichtungswinkelGonPunkte(FstatStpRechts, FstatStpHoch, FstatAnschlRechts[0],
                                     FstatAnschlHoch[0]);
  double o = FstatAnschlRichtungswinkel - FstatAnschlRichtung[0];
  FstatStpOrientierung = BerechGonNormieren(o);
  FstatStpMassstab = 1;
  FstatAbwVY[0] = 0;
  FstatAbwVX[0] = 0;
  FstatAnschlStrecke =
      BerechStrecke(FstatStpRechts, FstatStpHoch, FstatAnschlRechts[0], FstatAnschlHoch[0]);
  FstatAbwWL[0] = FstatAnschlStrecke - FstatAnschlDistanz[0] * BerechSinGon(FstatAnschlVertikal[0]);
  FstatAbwDH[0] = BerechStandpunkthoehe(FstatAnschlHoehe[0], FstatInstrumentenhoehe,
                                        FstatAnschlReflh[0], FstatAnschlVertikal[0],
                                        FstatAnschlDistanz[0]) -
                  FstatStpHoehe;
  FStatGitterAus(FStatGitter);
  FstatGitterSichtbar = false;
  FStatAbwGitterAn();
  FstatAbwGitterSichtbar = true;
  FstatAbwAnz(0).setCaption("Koord.anzeigen");
  FstatAbwAnz(0).setVisible(true);
  FstatAbwAnz(0).setEnabled(true);
  FStatAnschlußAnzeigen();
  SchrittSetzen(Schritt::AnschlussGerechnet);
  FstatBerechnen(2).setVisible(true);
  FstatBerechnen(2).setEnabled(true);
  return true;
}

void QxFStatForm::AnschlussAufzeichnen() {
  // The orientation the polar points use and the record logged are those of
  // the connection row and heights as they stand now.
  if (!PolarerAnschluss()) return;
  FStatGrafikFStat();
  FStatStatus_StpErzeugt();
  Opt().RechenTitel = BibTitelText("VR 19.70 Polare Punkte: Anschluß");
  Protokoll().DruckFStatModus = true;
  DruckFStatPruefpunkt w;
  w.stand = {Wert(FstatStpPnr), Wert(FstatStpRechts), Wert(FstatStpHoch)};
  w.standHoehe = Wert(FstatStpHoehe);
  w.standHz = Wert(FstatAnschlRichtungswinkel);
  w.punkt = {Wert(FstatAnschlPunktnr[0]), Wert(FstatAnschlRechts[0]), Wert(FstatAnschlHoch[0])};
  w.punktHoehe = Wert(FstatAnschlHoehe[0]);
  w.punktHz = Wert(FstatAnschlRichtung[0]);
  w.punktVk = Wert(FstatAnschlVertikal[0]);
  w.punktSd = Wert(FstatAnschlDistanz[0]);
  w.dL = Wert(FstatAbwWL[0]);
  w.dHo = Optional(FstatAbwDH[0]);
  DruckFStatAbweichungen(w);
  DruckZielWechseln(true);
  DruckFStatAbweichungen(w);
  DruckZielWechseln(false);
  ++Satzzaehler;
  if (FstatAusMessdatei) {
    FstatBerechnen(0).setEnabled(false);
    FstatBerechnen(1).setEnabled(false);
    FstatAusGSI(0).setVisible(true);
    FstatAusGSI(0).setEnabled(true);
    FstatAusGSI(0).setFocus();
  }
}

void QxFStatForm::ErgebnisZeilen() {
  const int n = FstatAnzahl;
  DruckFStatErgebnis(Werte(FstatAnschlPunktnr, n), Werte(FstatAnschlRechts, n),
                     Werte(FstatAnschlHoch, n), Werte(FstatAnschlHoehe, n),
                     Werte(FstatAnschlRichtung, n), Werte(FstatAnschlVertikal, n),
                     Werte(FstatAnschlDistanz, n), Werte(FstatAbwVY, n), Werte(FstatAbwVX, n),
                     Werte(FstatAbwWL, n), Werte(FstatAbwDH, n), n, FstatRechenart,
                     Wert(FstatStpMassstab), Wert(FstatStpOrientierung), Optional(FstatStpMK),
                     Optional(FstatStpML), Wert(FstatStpPnr), Wert(FstatStpRechts),
                     Wert(FstatStpHoch));
}

int QxFStatForm::StandpunktSpeichern() {
  Neupunkt p(FstatStpPnr, FstatStpRechts, FstatStpHoch, Wert(FstatStpHoehe), FstatStpSymbol);
  Neupunktsaetze saetze;
  saetze.gespeichert = [this](const KorSpeichernAusgabe& aus) { FstatStpPnr = aus.Nummer; };
  saetze.protokoll = [this](const KorSpeichernAusgabe&) { ErgebnisZeilen(); };
  saetze.einzelprotokoll = true;
  saetze.stapel = [this](const KorSpeichernAusgabe& aus) {
    const int n = FstatAnzahl;
    StapelSchreibenFreieStationierung(
        "VR 19.50", Kor().KorDateiname, FstatRechenart, Werte(FstatAnschlPunktnr, n),
        Werte(FstatAnschlRichtung, n), Werte(FstatAnschlVertikal, n), Werte(FstatAnschlDistanz, n),
        Werte(FstatAnschlReflh, n), n, Wert(aus.Nummer), Wert(FstatInstrumentenhoehe),
        Wert(FstatReflektorhoehe), Wert(FstatStpSymbol));
    FstatStapelModulOffen = true;
  };
  const int r = NeupunktSpeichern(p, saetze);
  if (r >= 0) ++Satzzaehler;
  return r;
}

void QxFStatForm::StandpunktUebernehmen() {
  // The station stored, logged and recorded is the fit of the rows and the
  // instrument height as they stand now: what changed since "Rechnen" is
  // fitted again first (a fit refused with its message stores nothing).
  FStatGitterClear(FStatAbwGitter);
  if (!AusgleichRechnen()) return;
  FStatBerechnungAnzeigen();
  if (FstatAbwGitterSichtbar) FStatAbwGitterAn();
  FstatStpSymbol = FStatStandSym.text();
  if (StandpunktSpeichern() < 0) return;
  if (FstatRingGezeichnet) {
    GrafikKreismarkeZeichnen(FstatRingRechts, FstatRingHoch, 100, kGrafikWeiss);
    FstatRingGezeichnet = false;
  }
  FStatGrafikFStat();
  Formular().LetzterPunkt = Wert(FstatStpPnr);
  // A typed station goes on with the polar points; a station of a file
  // whose block had none is finished, and the next block follows.
  if (FstatPolarAnzahl > 0 || !FstatAusMessdatei) {
    FStatStatus_StpErzeugt();
  } else {
    FStatStatus_NeupErzeugt();
    if (FstatAusMessdatei) FstatNeuKlick();
  }
}

void QxFStatForm::Schnurgeruest() {
  // Pressed again while the frame shows a measured point: asked first.
  if (!wache_.Rueckfrage() || !isLoaded()) return;
  Opt().RechenTitel = BibTitelText("VR 24.40 Linienelemente (Schnurgerüst)");
  FStatPolarGitter.setVisible(false);
  FStatRahmen(2).setVisible(true);
  FStatSchnurRahmen.setVisible(true);
  FstatSchnurAktiv = true;
  FStatSchnurKlären();
  FStatSchnurLiniePnr(0).setFocus();
}

// ---------------------------------------------------------------------------
// Residual switch, graphics, closing buttons

void QxFStatForm::FstatAbwAnzKlick(int index) {
  if (!OffeneZellenNehmen()) return;
  if (FstatGitterSichtbar) {
    FStatGitterAus(FStatGitter);
    Opt().AktivesEingabefeld = -1;
    FstatGitterSichtbar = false;
    FStatAbwGitterAn();
    FstatAbwGitterSichtbar = true;
    FstatAbwAnz(index).setCaption("Koord.anzeigen");
  } else {
    FStatGitterAus(FStatAbwGitter);
    FstatAbwGitterSichtbar = false;
    const int zeilen = FStatGitter.rows();
    GitterKopf(FStatGitter, 0);
    // The one-row grid of a polar connection keeps its size.
    if (FstatSchritt == Schritt::AnschlussEingang || FstatSchritt == Schritt::AnschlussGerechnet)
      FStatGitter.setRows(zeilen);
    FstatGitterSichtbar = true;
    FstatAbwAnz(index).setCaption("Abw.anzeigen");
  }
  if (FstatBerechnen(index).visible() && FstatBerechnen(index).enabled())
    FstatBerechnen(index).setFocus();
}

void QxFStatForm::FStatGrafikFStat() {
  MarkeZuruecknehmen(FstatStandMarke);
  GrafikMarkeFuellen(FstatStandMarke, FstatStpPnr, FstatStpRechts, FstatStpHoch, FstatStpHoehe,
                     FstatStpSymbol, 1, kGrafikBlau);
  MarkeZeichnen(FstatStandMarke);
  const int n = std::min(FstatAnzahl, static_cast<int>(FstatAnschlLinien.size()));
  for (int k = 0; k < n; ++k) {
    GrafikLinie& l = FstatAnschlLinien[static_cast<size_t>(k)];
    if (l.Handle >= 0) {
      GrafikLinieAusblenden(l);
      GrafikLinieEntfernen(l);
    }
    l = GrafikLinieAnlegen(FstatAnschlRechts[static_cast<size_t>(k)],
                           FstatAnschlHoch[static_cast<size_t>(k)], FstatStpRechts, FstatStpHoch,
                           kGrafikBlau, 1);
    GrafikLinieZeichnen(l);
  }
}

void QxFStatForm::FStatGrafikLöschen() {
  MarkeZuruecknehmen(FstatStandMarke);
  for (GrafikMarke& m : FstatAnschlMarken) MarkeZuruecknehmen(m);
  for (GrafikLinie& l : FstatAnschlLinien) {
    if (l.Handle < 0) continue;
    GrafikLinieAusblenden(l);
    GrafikLinieEntfernen(l);
  }
  if (FstatRingGezeichnet) {
    GrafikKreismarkeZeichnen(FstatRingRechts, FstatRingHoch, 100, kGrafikWeiss);
    FstatRingGezeichnet = false;
  }
}

void QxFStatForm::FstatEndKlick(int index) {
  if (index == 10) {
    Entladen();
    return;
  }
  if (!FstatPolarGitterSichtbar) return;
  FStatGitterAus(FStatPolarGitter);
  FstatPolarGitterSichtbar = false;
  FstatEnd(1).setCaption("Weiter: Polare P.");
  GitterKopf(FStatGitter, 0);
  FstatGitterSichtbar = true;
  for (int i : {0, 1}) {
    FstatBerechnen(i).setVisible(true);
    FstatAbwAnz(i).setVisible(true);
  }
  FstatBerechnen(2).setVisible(false);
  if (FstatAusMessdatei)
    FstatEnd(1).setFocus();
  else
    FStatGitter.setFocus();
}
