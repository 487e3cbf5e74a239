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

void NeupunktDoppelberechnungDrucken(const KorSpeichernAusgabe& aus) {
  if (!aus.Doppelt()) return;
  DruckDoppelberechnung(aus.dR, aus.dH, aus.Ergebnis, Wert(aus.Nummer), aus.NummerAus,
                        aus.RechtsAus, aus.HochAus);
}
