#include "maintenance/Punktpflege.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

#include "maintenance/ArvoKoordinatenEditor.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/QxBerichForm.h"
#include "maintenance/QxDMittForm.h"
#include "maintenance/QxDreiDForm.h"
#include "maintenance/QxPLoeschForm.h"
#include "maintenance/QxPMittForm.h"
#include "maintenance/Stapel3D.h"
#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "maintenance/QxPSelectForm.h"
#include "maintenance/QxPunktbereichForm.h"
#include "shell/Punktselektion.h"
#include "shell/Dialog.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"

std::optional<Wert> EinzelpunktKoordinate(const std::string& text, bool leerOhneWert) {
  if (BibTrimAlles(Wert(text)).empty()) return leerOhneWert ? Wert() : Wert(0.0);
  if (const std::optional<double> z = BibZahlAusText(text)) return Wert(*z);
  return std::nullopt;
}

std::string PunktNichtSpeicherbar(const Wert& nummer) {
  const std::string text = BibTrimAlles(nummer);
  if (text.empty() || (nummer.istZahl() && nummer.zahl() == 0.0))
    return "Punkt \"" + text + "\" kann nicht gespeichert werden:\rkeine gültige Punktnummer !";
  if (Kor().KorAnzahl() >= kKorMaxPunkte && KorIndex(nummer) < 0)
    return "Punkt " + text + " kann nicht gespeichert werden:\r" + PunktspeicherVollText();
  return "";
}

std::string PunktspeicherVollText() {
  return "Maximale Anzahl von " + std::to_string(kKorMaxPunkte) + " Punkten erreicht !";
}

int FormEinzelKoreinFenster(Wert& nummer) {
  try {
    EinzelpunktZustand& e = Einzelpunkt();
    e.EinzelpunktPnr = nummer;
    e.EinzelpunktRechts = Wert();
    e.EinzelpunktHoch = Wert();
    e.EinzelpunktHoehe = Wert();
    e.EinzelpunktSymbol = Wert();
    e.EinzelpunktWert = Wert();
    e.EingabeAbbruch = false;
    e.EinzelpunktZustand2 = true;
    ui::load<QxarvoPunktEditor>()->showModal();
    if (e.EingabeAbbruch) return -1;

    nummer = e.EinzelpunktPnr;
    if (std::string grund = PunktNichtSpeicherbar(nummer); !grund.empty()) {
      Meldung(grund, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return -1;
    }
    // The editor hands back numbers only (a coordinate never entered stays
    // Empty: 0.0).
    Neupunkt p(BibTextAusWert(nummer), e.EinzelpunktRechts.zahl(), e.EinzelpunktHoch.zahl(),
               e.EinzelpunktHoehe,
               BibTextAusWert(e.EinzelpunktSymbol));
    // The single-point input writes no record of its own. The answer of the
    // store does not count: the point was given, and the caller looks the
    // number up again (after "- Abbrechen -" in "Punkt vorhanden" it finds
    // the point stored under that number; after "Neue Nr" the number the
    // point was stored under).
    Neupunktsaetze saetze;
    saetze.doppelberechnung = false;
    if (NeupunktSpeichern(p, saetze) >= 0) nummer = Wert(p.nummer);
    return 1;
  } catch (const std::exception& fehler) {
    DialogMeldungProzedurfehler("Formularmodul.FormEinzelKorein", LaufzeitfehlerAus(fehler));
    return -1;
  }
}

GesicherterPunkt PunktSichern(int slot) {
  const Koordinatenspeicher& kor = Kor();
  return {slot,
          kor.KorPnr(slot),
          kor.KorRechts(slot),
          kor.KorHoch(slot),
          kor.KorHoehe(slot),
          kor.KorSymbol(slot),
          kor.KorAttribute(slot)};
}

void PunkteZurueckspeichern(const std::vector<GesicherterPunkt>& punkte) {
  // The exact reverse of the removal: the gap opens with the attribute
  // records moving along with their points, and an emptied store takes its
  // points back too (KorEinfuegen refuses an empty store).
  Koordinatenspeicher& kor = Kor();
  for (auto it = punkte.rbegin(); it != punkte.rend(); ++it) {
    if (!kor.SlotOeffnen(it->slot)) continue;
    kor.SlotSchreiben(it->slot, it->pnr, it->rechts, it->hoch, it->hoehe, it->symbol,
                      it->attribute);
  }
  KorAnzahlAnzeigen();
}

int PunkteErsetzen(const std::vector<int>& slots, Neupunkt& p, const Neupunktsaetze& saetze) {
  // Each slot once, from the highest down, so no removal shifts another.
  std::vector<int> geordnet = slots;
  std::sort(geordnet.begin(), geordnet.end(), std::greater<int>());
  geordnet.erase(std::unique(geordnet.begin(), geordnet.end()), geordnet.end());
  std::vector<GesicherterPunkt> alt;
  for (int k : geordnet) {
    if (k < 0 || k >= Kor().KorAnzahl()) continue;
    alt.push_back(PunktSichern(k));
    KorLoeschen(k);
  }
  // The window's records follow a point the store took. "Punkt vorhanden"
  // answered with the new point discarded ("NLÖ": the stored point kept)
  // stored nothing of the window: as after a cancel, nothing is written,
  // not even the doubled-computation lines.
  auto genommen = [](const KorSpeichernAusgabe& aus) {
    return aus.Ergebnis != kPunktNeuVerworfen;
  };
  Neupunktsaetze nurGenommen = saetze;
  nurGenommen.doppelberechnung = false;
  nurGenommen.gespeichert = [&](const KorSpeichernAusgabe& aus) {
    if (genommen(aus) && saetze.gespeichert) saetze.gespeichert(aus);
  };
  nurGenommen.protokoll = [&](const KorSpeichernAusgabe& aus) {
    if (!genommen(aus)) return;
    if (saetze.protokoll) saetze.protokoll(aus);
    if (saetze.doppelberechnung) NeupunktDoppelberechnungDrucken(aus);
  };
  nurGenommen.stapel = [&](const KorSpeichernAusgabe& aus) {
    if (genommen(aus) && saetze.stapel) saetze.stapel(aus);
  };
  KorSpeichernAusgabe aus;
  const int ergebnis = NeupunktSpeichern(p, nurGenommen, aus);
  if (ergebnis >= 0 && genommen(aus)) return ergebnis;
  // Nothing stored: the points taken out go back, whole.
  PunkteZurueckspeichern(alt);
  return kPunktAbbruch;
}

std::function<void(const KorSpeichernAusgabe&)> PflegeNichtImStapel(std::string titel) {
  return [titel = std::move(titel)](const KorSpeichernAusgabe& aus) {
    StapelSchreibenNichtWiederholt(titel, {aus.Nummer});
  };
}

bool PflegeNummerGeprueft(const std::string& nummer) {
  const std::string fehler = KorNummerPruefen(Wert(nummer));
  if (fehler.empty()) return true;
  Meldung(fehler, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  return false;
}

std::string PflegeZahl(double v, int breite) {
  const int n = Opt().Nachkommastellen;
  if (n >= 0 && n <= 5 && std::fabs(v) < 0.5 * std::pow(10.0, -n)) v = 0.0;
  return BibFormatZahl(Wert(v), breite, n);
}

std::string MittelBemerkung(double fs) {
  const double mikrometer = std::round(fs * 1e6);
  if (mikrometer > 60000) return "W>D(max)";
  if (mikrometer > 30000) return "W>D";
  return "";
}

void PunktpflegeInstallieren() {
  EinzelKoreinDienstSetzen(FormEinzelKoreinFenster);
  BefehlFensterRegistrieren<QxarvoKoordinatenEditor>("QxarvoKoordinatenEditor");
  BefehlFensterRegistrieren<QxPLoeschForm>("QxPLoeschForm");
  BefehlFensterRegistrieren<QxBerichForm>("QxBerichForm");
  BefehlFensterRegistrieren<QxPMittForm>("QxPMittForm");
  BefehlFensterRegistrieren<QxDMittForm>("QxDMittForm");
  BefehlFensterRegistrieren<QxDreiDForm>("QxDreiDForm");
  Stapel3DDienstSetzen([](const std::string& art) { return Stapel3DAusfuehrenModul(art); });
  PunktbereichFensterDienstSetzen(PunktbereichFensterZeigen);
  PunktselektionFensterDienstSetzen([] { ui::load<QxPSelectForm>()->showModal(); });
}
