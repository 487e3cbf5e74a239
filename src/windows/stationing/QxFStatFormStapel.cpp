// Free stationing: the replay of an FS module in a batch run.
#include <algorithm>

#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "geodesy/BerechnungsmodulAusgleich.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"
#include "windows/stationing/QxFStatForm.h"

Berechnungsfenster::Wiedergabeergebnis QxFStatForm::Wiedergabe() {
  const Wiedergabeergebnis e = ModulWiedergeben();
  // A module refused before anything was stored ends the run and closes the
  // window without asking "beenden ?": the batch error message said why.
  if (e == Wiedergabeergebnis::Fehler || e == Wiedergabeergebnis::Gemeldet)
    FstatOhneRueckfrage = true;
  return e;
}

Berechnungsfenster::Wiedergabeergebnis QxFStatForm::ModulWiedergeben() {
  // 2
  GitterKopf(FStatGitter, 0);
  FstatGitterSichtbar = true;
  FStatGitterLösch(FStatGitter);
  // 3: the whole module is read before anything is stored.
  int art = 2;
  std::vector<std::string> pnr, ppnr, pliver, psymbol;
  std::vector<double> hz, v, s, t, phz, pv, ps, pt, pwert5;
  long n = 0, pn = 0;
  std::string stand, standSymbol;
  double ih = 0, rh = 0;
  const long gemeldet = StapelFehlerGemeldet();
  const int r = StapelLesenFreieStationierung(art, pnr, hz, v, s, t, n, stand, ih, rh, standSymbol,
                                              ppnr, phz, pv, ps, pt, pwert5, pliver, pn, &psymbol);
  // A record the reader refused (reported), or a keyword it does not take.
  if (StapelFehlerGemeldet() != gemeldet) return Wiedergabeergebnis::Gemeldet;
  if (r == kStapelKeineZeilen && Stapel().StapelPosition < StapelZeilenzahl())
    return Wiedergabeergebnis::Fehler;
  const long grenze = static_cast<long>(FstatAnschlPunktnr.size());
  if (n > grenze || pn > static_cast<long>(FstatPolarPunktnr.size()))
    return Wiedergabeergebnis::Fehler;
  FstatRechenart = art;
  FstatStpPnr = BibTrimAlles(Wert(stand));
  FstatInstrumentenhoehe = ih;
  FstatReflektorhoehe = rh;
  FstatStpSymbol = standSymbol;
  FstatAnzahl = static_cast<int>(n);
  for (long i = 0; i < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    FstatAnschlPunktnr[k] = pnr[k];
    FstatAnschlRichtung[k] = hz[k];
    FstatAnschlVertikal[k] = v[k];
    FstatAnschlDistanz[k] = s[k];
    FstatAnschlReflh[k] = t[k];
  }
  FstatPolarAnzahl = static_cast<int>(pn);
  for (long i = 0; i < pn; ++i) {
    const size_t k = static_cast<size_t>(i);
    FstatPolarPunktnr[k] = ppnr[k];
    FstatPolarRichtung[k] = phz[k];
    FstatPolarVertikal[k] = pv[k];
    FstatPolarDistanz[k] = ps[k];
    FstatPolarReflh[k] = pt[k];
    FstatPolarSymbol[k] = k < psymbol.size() ? psymbol[k] : std::string();
    FstatPolarLiver[k] = k < pliver.size() ? pliver[k] : std::string();
  }
  // 5
  const int d = Opt().Nachkommastellen;
  FStatInstrumentenHöhe.setText(BibFormatZahl(Wert(FstatInstrumentenhoehe), -1, d));
  FStatReflektorHöhe.setText(BibFormatZahl(Wert(FstatReflektorhoehe), -1, d));
  // The box shows the recorded height with the places of the display; the
  // recorded value stays in force.
  FstatInstrumentenhoehe = ih;
  // 6: the connection rows; the grid grows with them.
  ui::Grid& g = FStatGitter;
  for (FstatZeiger = 0; FstatZeiger < FstatAnzahl; ++FstatZeiger) {
    const int z = FstatZeiger + 1;
    const size_t k = static_cast<size_t>(FstatZeiger);
    if (g.rows() <= z) g.setRows(z + 1);
    g.setTextMatrix(z, 0, BibTextAusWert(Wert(FstatAnschlPunktnr[k])));
    Wert nummer(FstatAnschlPunktnr[k]);
    const int i = KorFind(nummer);
    if (!isLoaded()) return Wiedergabeergebnis::Abgebrochen;
    if (i < 0) return Wiedergabeergebnis::Abgebrochen;
    const auto& kor = Kor();
    FstatAnschlRechts[k] = kor.KorRechts(i);
    FstatAnschlHoch[k] = kor.KorHoch(i);
    FstatAnschlHoehe[k] = kor.KorHoehe(i);
    FstatAnschlSymbol[k] = kor.KorSymbol(i);
    ZeileKoordinaten(z, FstatAnschlRechts[k], FstatAnschlHoch[k], FstatAnschlHoehe[k],
                     FstatAnschlSymbol[k]);
    Formular().LetzterPunkt = Wert(BibTrimAlles(nummer));
    // Direction and zenith angle in [0, 400) as shown.
    g.setTextMatrix(z, 4, BibFormatGon(Wert(FstatAnschlRichtung[k]), -1, d));
    g.setTextMatrix(z, 5, BibFormatGon(Wert(FstatAnschlVertikal[k]), -1, d));
    g.setTextMatrix(z, 6, BibFormatZahl(Wert(FstatAnschlDistanz[k]), -1, d));
  }
  FstatText(16).setCaption(std::to_string(FstatZeiger));
  FstatText(17).setCaption(std::to_string(FstatAnzahl));
  // 7: the fit (refused with its message: nothing is stored).
  if (!AusgleichRechnen()) return Wiedergabeergebnis::Fehler;
  FStatBerechnungAnzeigen();
  // 8
  const bool helmert = FstatRechenart == 2;
  FstatBerechnen(0).setVisible(helmert);
  FstatBerechnen(0).setEnabled(false);
  FstatAbwAnz(0).setVisible(helmert);
  FstatAbwAnz(0).setEnabled(helmert);
  FstatBerechnen(1).setVisible(!helmert);
  FstatBerechnen(1).setEnabled(false);
  FstatAbwAnz(1).setVisible(!helmert);
  FstatAbwAnz(1).setEnabled(!helmert);
  // 9: the station, stored with the height the interactive path stores.
  if (!FstatStpPnr.empty()) {
    FstatStandPnr.setText(FstatStpPnr);
    FstatStandPnr.setEnabled(!FstatAusMessdatei);
    FStatStandSym.setText(FstatStpSymbol);
    if (StandpunktSpeichern() < 0) return Wiedergabeergebnis::Abgebrochen;
    FStatGrafikFStat();
  }
  // 10: the polar points (a height only from a station that has one).
  for (int i = 0; i < FstatPolarAnzahl; ++i) PolarpunktRechnen(i);
  // 11
  g.setEnabled(false);
  GitterKopf(FStatPolarGitter, 1);
  FstatPolarGitterSichtbar = true;
  FstatPolarZeiger = FstatPolarAnzahl;
  // 12
  if (FstatPolarAnzahl == 0) return Wiedergabeergebnis::Fertig;
  // 13
  setCaption("Freie Stationierung: Polare Punkte");
  FStatZeigePolarGitter();
  // 14: the same record as the take-over writes.
  Opt().RechenTitel = BibTitelText("VR 19.70 Polare Punkte");
  DruckKopf();
  // A row without a number is not stored: the replay stops there.
  for (int i = 0; i < FstatPolarAnzahl; ++i)
    if (PolarpunktSpeichern(i) < 0) break;
  // 15
  for (int i : {0, 1}) {
    FstatBerechnen(i).setVisible(false);
    FstatAbwAnz(i).setVisible(false);
  }
  return Wiedergabeergebnis::Fertig;
}
