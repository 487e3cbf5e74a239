// Free stationing: the string line (Schnurgerüst) - points measured from
// the station checked against a line, stored and logged.
#include <optional>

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
#include "windows/stationing/QxFStatForm.h"

namespace {
int N() { return Opt().Nachkommastellen; }

// The measured point's Hz, Vk and sD boxes, named in the message of a text
// that is no number.
constexpr const char* kHz = "Gemessener Punkt, Hz";
constexpr const char* kVk = "Gemessener Punkt, Vk";
constexpr const char* kSD = "Gemessener Punkt, sD";
}  // namespace

bool QxFStatForm::SchnurwerteLesbar() {
  return FormZahlAusFeld(FStatSchnurHz, kHz) && FormZahlAusFeld(FStatSchnurVk, kVk) &&
         FormZahlAusFeld(FStatSchnursD, kSD);
}

void QxFStatForm::SchnurLiniePnrVerlassen(int i) {
  ui::TextBox& feld = FStatSchnurLiniePnr(i);
  const std::string pnr = BibTrimAlles(Wert(feld.text()));
  if (pnr.empty()) return;
  if (i == 1 && pnr == BibTrimAlles(Wert(FStatSchnurLiniePnr(0).text()))) {
    DialogMeldungFehler("Anfangs- und Endpunkt identisch !");
    feld.setFocus();
    return;
  }
  if (FStatSchnurSetzeLinienPunkt(i) < 0) feld.setFocus();
}

int QxFStatForm::FStatSchnurSetzeLinienPunkt(int i) {
  ui::TextBox& feld = FStatSchnurLiniePnr(i);
  Wert nummer(BibTrimAlles(Wert(feld.text())));
  const int idx = KorFind(nummer);
  if (idx < 0) {
    FstatLinienpunktGesetzt[i] = false;
    return -1;
  }
  const auto& kor = Kor();
  FstatLinienpunktPnr[i] = BibTrimAlles(nummer);
  FstatLinienpunktRechts[i] = kor.KorRechts(idx);
  FstatLinienpunktHoch[i] = kor.KorHoch(idx);
  FstatLinienpunktHoehe[i] = kor.KorHoehe(idx);
  FstatLinienpunktSymbol[i] = kor.KorSymbol(idx);
  FstatLinienpunktGesetzt[i] = true;
  const int d = N();
  FStatSchnurLinieRechts(i).setCaption(BibFormatZahl(Wert(FstatLinienpunktRechts[i]), 7, d));
  FStatSchnurLinieHoch(i).setCaption(BibFormatZahl(Wert(FstatLinienpunktHoch[i]), 7, d));
  FStatSchnurLinieHöhe(i).setCaption(BibFormatZahl(Wert(FstatLinienpunktHoehe[i]), 4, d));
  FStatSchnurLinieSymbol(i).setCaption(FstatLinienpunktSymbol[i]);
  Formular().LetzterPunkt = Wert(FstatLinienpunktPnr[i]);
  return 0;
}

bool QxFStatForm::SchnurPunktRechnen() {
  FstatSchnurGerechnet = false;
  // A point without its measurement has no place: nothing is shown for it
  // (it would be the station's own).
  if (!SchnurmessungFehlt().empty()) {
    FStatSchnurLinie.setCaption("");
    FStatSchnurSeitw.setCaption("");
    return false;
  }
  // Both line points as the boxes name them now.
  for (int i : {0, 1}) {
    const std::string pnr = BibTrimAlles(Wert(FStatSchnurLiniePnr(i).text()));
    if (pnr.empty() || !FstatLinienpunktGesetzt[i] || pnr != FstatLinienpunktPnr[i]) {
      if (pnr.empty() || FStatSchnurSetzeLinienPunkt(i) < 0) return false;
    }
  }
  // Read whole: a text that is no number computes nothing.
  double hz = 0, vk = 0, sd = 0;
  if (!FormZahlAusFeld(FStatSchnurHz, kHz, hz) || !FormZahlAusFeld(FStatSchnurVk, kVk, vk) ||
      !FormZahlAusFeld(FStatSchnursD, kSD, sd))
    return false;
  FstatSchnurHzWert = hz;
  FstatSchnurVkWert = vk == 0 ? 100 : vk;
  FstatSchnurSDWert = sd;
  FstatLinienlaenge = BerechStrecke(FstatLinienpunktRechts[0], FstatLinienpunktHoch[0],
                                    FstatLinienpunktRechts[1], FstatLinienpunktHoch[1]);
  BerechKleinpunkt(FstatStpRechts, FstatStpHoch, FstatStpOrientierung, FstatSchnurHzWert,
                   FstatSchnurVkWert, FstatSchnurSDWert * FstatStpMassstab, FstatSchnurPunktRechts,
                   FstatSchnurPunktHoch);
  if (BerechLinienelemente(FstatLinienpunktRechts[0], FstatLinienpunktHoch[0],
                           FstatLinienpunktRechts[1], FstatLinienpunktHoch[1],
                           FstatSchnurPunktRechts, FstatSchnurPunktHoch, FstatSchnurWertLinie,
                           FstatSchnurWertSeitw) != 0)
    return false;
  const int d = N();
  FStatSchnurLinie.setCaption(BibFormatZahl(Wert(FstatSchnurWertLinie), -1, d));
  FStatSchnurSeitw.setCaption(BibFormatZahl(Wert(FstatSchnurWertSeitw), -1, d));
  FstatSchnurGerechnet = true;
  return true;
}

std::string QxFStatForm::SchnurmessungFehlt() const {
  // A point is measured with its direction and its distance; the zenith
  // angle may be left out (a horizontal sight). A distance of 0 puts the
  // point on the station: no measurement either. (A text that is no number
  // is refused as such when the point is taken.)
  const bool hz = !BibTrimAlles(Wert(FStatSchnurHz.text())).empty();
  const std::string sdText = BibTrimAlles(Wert(FStatSchnursD.text()));
  const std::optional<double> sd = FormZahlAusZelle(sdText);
  const bool strecke = !sdText.empty() && !(sd && *sd == 0);
  if (hz && strecke) return {};
  if (!hz && !strecke) return "Hz und sD fehlen";
  return hz ? "sD fehlt" : "Hz fehlt";
}

bool QxFStatForm::SchnurUebernehmen() {
  const std::string pnr = BibTrimAlles(Wert(FStatSchnurPnr.text()));
  if (pnr.empty()) return true;
  // Nothing is stored while a measured value shows a text that is no number.
  if (!SchnurwerteLesbar()) return false;
  // Nor a point that was not measured: it would stand on the station.
  if (const std::string fehlt = SchnurmessungFehlt(); !fehlt.empty()) {
    Meldung("Der Punkt " + pnr + " ist nicht gemessen (" + fehlt + "):\rer wird nicht übernommen.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf, "Quorvane Freie Stationierung");
    (FStatSchnurHz.text().empty() ? FStatSchnurHz : FStatSchnursD).setFocus();
    return false;
  }
  // The point stored is the one computed from the values shown.
  if (!SchnurPunktRechnen()) {
    Meldung("Der Punkt " + pnr +
                " kann nicht berechnet werden:\rAnfangs- und Endpunkt der Linie fehlen oder "
                "fallen zusammen.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf, "Quorvane Freie Stationierung");
    return false;
  }
  Neupunkt p(pnr, FstatSchnurPunktRechts, FstatSchnurPunktHoch, Wert(0.0), FStatSchnurSy.text());
  Neupunktsaetze saetze;
  saetze.gespeichert = [this](const KorSpeichernAusgabe&) {
    Opt().AufrufendesFormular = name();
    Opt().PunktuebernahmeAktiv = true;
  };
  saetze.protokoll = [this](const KorSpeichernAusgabe& aus) {
    const int d = N();
    const Wert neu(aus.Nummer);
    DruckPolarpunktZeile(Wert(FstatSchnurPunktRechts), Wert(FstatSchnurPunktHoch), Wert(0.0),
                         Wert(FstatSchnurHzWert), Wert(FstatSchnurVkWert), Wert(FstatSchnurSDWert),
                         neu, d);
    if (FstatSchnurAktiv) {
      DruckKopf();
      DruckLinienelementePA(Wert(FstatLinienpunktRechts[0]), Wert(FstatLinienpunktHoch[0]),
                            Wert(0.0), Wert(FstatLinienpunktPnr[0]), d);
      DruckLinienelementePE(Wert(FstatLinienpunktRechts[1]), Wert(FstatLinienpunktHoch[1]),
                            Wert(FstatLinienlaenge), Wert(0.0), Wert(FstatLinienpunktPnr[1]), d,
                            true);
      FstatSchnurAktiv = false;
    }
    DruckLinienelementeZeile(Wert(FstatSchnurPunktRechts), Wert(FstatSchnurPunktHoch), Wert(0.0),
                             Wert(FstatSchnurWertLinie), Wert(FstatSchnurWertSeitw), Wert(0.0),
                             Wert(0.0), Wert(FstatLinienlaenge), neu, d, true);
  };
  if (NeupunktSpeichern(p, saetze) < 0) return false;
  ++Satzzaehler;
  FStatSchnurPnr.setText("");
  FStatSchnurLinie.setCaption("");
  FStatSchnurSeitw.setCaption("");
  FstatSchnurGerechnet = false;
  return true;
}

std::string QxFStatForm::SchnurpunktFrage() const {
  if (!FStatRahmen(2).visible() || !FStatSchnurRahmen.visible()) return {};
  const std::string pnr = BibTrimAlles(Wert(FStatSchnurPnr.text()));
  // A number without its measurement is no measured point yet.
  if (pnr.empty() || !SchnurmessungFehlt().empty()) return {};
  return "Der gemessene Punkt " + pnr + " ist noch nicht übernommen.\r\rJetzt übernehmen ?";
}

void QxFStatForm::SchnurNeueLinie() {
  // The measured point shown is asked about before its boxes are emptied.
  if (!wache_.Rueckfrage() || !isLoaded()) return;
  FStatSchnurKlären();
  FStatSchnurLiniePnr(1).setText(FstatStpPnr);
  // The proposed end point is looked up at once.
  if (!FstatStpPnr.empty()) FStatSchnurSetzeLinienPunkt(1);
  FstatSchnurAktiv = true;
  FStatSchnurLiniePnr(0).setVisible(true);
  FStatSchnurLiniePnr(0).setFocus();
}

void QxFStatForm::SchnurEnde() {
  if (!wache_.Rueckfrage() || !isLoaded()) return;
  Opt().RechenTitel = "VR 19.70 Polare Punkte";
  FStatPolarGitter.setVisible(true);
  FStatRahmen(2).setVisible(false);
  FStatSchnurRahmen.setVisible(false);
}

void QxFStatForm::FStatSchnurKlären() {
  for (int i : {0, 1}) {
    FStatSchnurLiniePnr(i).setText("");
    FStatSchnurLinieRechts(i).setCaption("");
    FStatSchnurLinieHoch(i).setCaption("");
    FStatSchnurLinieHöhe(i).setCaption("");
    FStatSchnurLinieSymbol(i).setCaption("");
    FstatLinienpunktGesetzt[i] = false;
  }
  FStatSchnurPnrVorige.setCaption(FStatSchnurPnr.text());
  FStatSchnurLinieVorige.setCaption(FStatSchnurLinie.caption());
  FStatSchnurSeitwVorige.setCaption(FStatSchnurSeitw.caption());
  for (ui::TextBox* t : {&FStatSchnurPnr, &FStatSchnurHz, &FStatSchnurVk, &FStatSchnursD,
                         &FStatSchnurSy})
    t->setText("");
  FStatSchnurLinie.setCaption("");
  FStatSchnurSeitw.setCaption("");
  FstatSchnurGerechnet = false;
}
