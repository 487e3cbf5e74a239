#include "shell/forms/Neupunkt.h"

#include "batch/Stapelmodul.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"

int NeupunktSpeichern(Neupunkt& p, const Neupunktsaetze& saetze, KorSpeichernAusgabe& aus) {
  Wert nummer(p.nummer);
  Wert hoehe = p.hoehe;
  const int r = KorSpeichern(nummer, p.rechts, p.hoch, hoehe, p.symbol, aus, p.attribute);
  if (r < 0) return r;
  p.nummer = aus.Nummer;
  if (saetze.gespeichert) saetze.gespeichert(aus);

  auto drucken = [&] {
    if (saetze.protokoll) saetze.protokoll(aus);
    if (saetze.doppelberechnung) NeupunktDoppelberechnungDrucken(aus);
  };
  drucken();
  if (saetze.einzelprotokoll) {
    DruckZielWechseln(true);
    drucken();
    DruckZielWechseln(false);
  }
  if (saetze.stapel && !Stapel().StapelModus) saetze.stapel(aus);
  return r;
}

int NeupunktSpeichern(Neupunkt& p, const Neupunktsaetze& saetze) {
  KorSpeichernAusgabe aus;
  return NeupunktSpeichern(p, saetze, aus);
}

int NeupunkteSpeichern(const std::vector<Neupunkt*>& punkte, const Neupunktgruppensaetze& saetze,
                       std::vector<KorSpeichernAusgabe>& aus) {
  aus.assign(punkte.size(), KorSpeichernAusgabe{});
  Neupunktgruppensaetze::Ergebnisse gespeichert(punkte.size(), nullptr);
  bool eines = false, abgebrochen = false;
  for (std::size_t i = 0; i < punkte.size() && !abgebrochen; ++i) {
    Neupunkt* p = punkte[i];
    if (!p) continue;
    Wert nummer(p->nummer);
    Wert hoehe = p->hoehe;
    if (KorSpeichern(nummer, p->rechts, p->hoch, hoehe, p->symbol, aus[i], p->attribute) < 0) {
      abgebrochen = true;
      break;
    }
    p->nummer = aus[i].Nummer;
    gespeichert[i] = &aus[i];
    eines = true;
  }
  if (!eines) return -1;
  if (abgebrochen && !saetze.teilweiseSchreiben) return -2;

  auto drucken = [&] {
    if (saetze.protokoll) saetze.protokoll(gespeichert);
    for (const KorSpeichernAusgabe* a : gespeichert)
      if (a) NeupunktDoppelberechnungDrucken(*a);
  };
  drucken();
  if (saetze.einzelprotokoll) {
    DruckZielWechseln(true);
    drucken();
    DruckZielWechseln(false);
  }
  if (saetze.stapel && !Stapel().StapelModus) saetze.stapel(gespeichert);
  return abgebrochen ? -2 : 0;
}

void NeupunktDoppelberechnungDrucken(const KorSpeichernAusgabe& aus) {
  if (!aus.Doppelt()) return;
  DruckDoppelberechnung(aus.dR, aus.dH, aus.Ergebnis, Wert(aus.Nummer), aus.NummerAus,
                        aus.RechtsAus, aus.HochAus);
}
