/*
 * Stores computed points first and lets the window's handlers write afterwards, so a single point
 * that is cancelled is recorded nowhere. The store result passes from Speichern through the
 * handlers for Protokoll and batch record; a handler left unset is passed over. A group of points
 * takes the same way, with one result per point and, on request, a return to the earlier store.
 */
#include "shell/forms/Neupunkt.h"

#include <optional>

#include "batch/Stapelmodul.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"

namespace {

// KorSpeichern with the point's values and attribute record; when the store
// took the point, p.nummer := the number stored.
int Speichern(Neupunkt& p, KorSpeichernAusgabe& aus) {
  Wert nummer(p.nummer);
  Wert hoehe = p.hoehe;
  const int r = KorSpeichern(nummer, p.rechts, p.hoch, hoehe, p.symbol, aus, p.attribute);
  if (r >= 0) p.nummer = aus.Nummer;
  return r;
}

// The window's Protokoll lines (`drucken`), again into the Einzelprotokoll
// when asked.
void Drucken(const std::function<void()>& drucken, bool einzelprotokoll) {
  // With einzelprotokoll set the handler runs twice, so it must print the same lines on a second
  // call and must not count anything up. The target is switched back at the end because later
  // output belongs to the ordinary Protokoll.
  drucken();
  if (!einzelprotokoll) return;
  DruckZielWechseln(true);
  drucken();
  DruckZielWechseln(false);
}

}  // namespace

int NeupunktSpeichern(Neupunkt& p, const Neupunktsaetze& saetze, KorSpeichernAusgabe& aus) {
  const int r = Speichern(p, aus);
  if (r < 0) return r;
  if (saetze.gespeichert) saetze.gespeichert(aus);
  Drucken(
      [&] {
        if (saetze.protokoll) saetze.protokoll(aus);
        if (saetze.doppelberechnung) NeupunktDoppelberechnungDrucken(aus);
      },
      saetze.einzelprotokoll);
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
  // The entries point into aus, which has its full size by now; it must not grow or shrink while
  // the handlers use them.
  Neupunktgruppensaetze::Ergebnisse gespeichert(punkte.size(), nullptr);
  // What "Punkt vorhanden" may change besides the new point (an old point
  // overwritten, averaged or renumbered) goes back with it.
  std::optional<Koordinatenspeicher> vorher;
  if (saetze.ganzOderNichts) vorher = Kor();
  bool gegeben = false, eines = false, abgebrochen = false;
  for (std::size_t i = 0; i < punkte.size(); ++i) {
    if (!punkte[i]) continue;
    gegeben = true;
    if (Speichern(*punkte[i], aus[i]) < 0) {
      abgebrochen = true;
      break;
    }
    gespeichert[i] = &aus[i];
    eines = true;
  }
  // A list of null entries only leaves gegeben false and goes on to the writing, while a single
  // point that was cancelled ends here with -1.
  if (gegeben && !eines) return -1;
  if (abgebrochen && vorher) {
    Kor() = *vorher;
    KorAnzahlAnzeigen();
    aus.assign(punkte.size(), KorSpeichernAusgabe{});
    return -1;
  }

  Drucken(
      [&] {
        if (saetze.protokoll) saetze.protokoll(gespeichert);
        for (const KorSpeichernAusgabe* a : gespeichert)
          if (a) NeupunktDoppelberechnungDrucken(*a);
      },
      saetze.einzelprotokoll);
  if (saetze.stapel && !Stapel().StapelModus) saetze.stapel(gespeichert);
  return abgebrochen ? -2 : 0;
}

void NeupunktDoppelberechnungDrucken(const KorSpeichernAusgabe& aus) {
  if (!aus.Doppelt()) return;
  DruckDoppelberechnung(aus.dR, aus.dH, aus.Ergebnis, Wert(aus.Nummer), aus.NummerAus,
                        aus.RechtsAus, aus.HochAus);
}
