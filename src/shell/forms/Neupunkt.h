#pragma once
// Storing a computed point, and what a window records and prints for it:
// the one path every window that stores points takes. The store decides
// (KorSpeichern, with "Punkt vorhanden" when the number exists); only then
// does the window write, and it writes under the number the store took,
// next to what the store now holds for it. A cancelled store writes nothing.
//
// The computation windows reach it through their frame
// (Berechnungsfenster::NeupunktSpeichern); the windows outside the frame
// (maintenance, 3D, instrument window) call it here.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "store/Koordinatenmodul.h"
#include "store/Wert.h"
#include "store/Zustand.h"

// A point a window computed and hands to the store.
struct Neupunkt {
  Neupunkt() = default;
  Neupunkt(std::string nummer, double rechts, double hoch, Wert hoehe = Wert(),
           std::string symbol = {}, Punktattribute attribute = {})
      : nummer(std::move(nummer)),
        rechts(rechts),
        hoch(hoch),
        hoehe(std::move(hoehe)),
        symbol(std::move(symbol)),
        attribute(std::move(attribute)) {}
  // In: the number as the window holds it. Out, when the store took the
  // point: the number it stands under now (KorSpeichernAusgabe::Nummer).
  std::string nummer;
  double rechts = 0.0, hoch = 0.0;  // metres
  Wert hoehe;                       // empty or 0.0: no height
  std::string symbol;
  Punktattribute attribute;
};

// What the window writes for a stored point. Each is handed the store
// result and writes under its Nummer (and, where it prints coordinates of
// the store, its Rechts and Hoch); empty ones are left out.
struct Neupunktsaetze {
  // Runs once the store took the point, before anything is written (a
  // window that shows the number stored or raises its computation number
  // there).
  std::function<void(const KorSpeichernAusgabe&)> gespeichert;
  // The window's Protokoll lines of the point; the doubled-computation
  // lines follow them.
  std::function<void(const KorSpeichernAusgabe&)> protokoll;
  // The window's batch record of the point; written outside a batch run
  // only.
  std::function<void(const KorSpeichernAusgabe&)> stapel;
  // The Protokoll lines and the doubled-computation lines go a second time
  // into the Einzelprotokoll (DruckZielWechseln).
  bool einzelprotokoll = false;
  // The doubled-computation lines after the window's own (off for a window
  // that prints them later, after a block of several points).
  bool doppelberechnung = true;
};

// Stores the point (KorSpeichern with the point's values and attribute
// record). A cancel or a refusal returns the negative result and writes
// nothing. Otherwise, in this order: p.nummer := the number stored; the
// window's step after the store (`gespeichert`); the window's Protokoll
// lines, then the doubled-computation lines
// (NeupunktDoppelberechnungDrucken), both again into the Einzelprotokoll
// when asked; then, outside a batch run, the window's batch record. Returns
// the PunktVorhandenErgebnis; `aus` holds the whole store result.
int NeupunktSpeichern(Neupunkt& p, const Neupunktsaetze& saetze, KorSpeichernAusgabe& aus);
int NeupunktSpeichern(Neupunkt& p, const Neupunktsaetze& saetze);

// Several points of one computation that the window writes as one record
// (the construction windows: up to two intersection points in one block).
// Each handler is handed one store result per point, in order: null for a
// point left out or not stored.
struct Neupunktgruppensaetze {
  using Ergebnisse = std::vector<const KorSpeichernAusgabe*>;
  std::function<void(const Ergebnisse&)> protokoll;  // the block, before the doubled lines
  std::function<void(const Ergebnisse&)> stapel;     // outside a batch run only
  bool einzelprotokoll = false;
  // A later point cancelled (or refused): the points stored before it stay
  // stored and are written all the same (false); or the take-over is whole
  // or nothing (true): the store is put back as it was before the first
  // point, and nothing is written.
  bool ganzOderNichts = false;
};

// Stores the points in order (a null entry is left out); a cancel or
// refusal stops there. When at least one point was stored, or no point was
// given at all (the computation is written without a new point): each
// stored point's nummer := the number stored; the window's block, then the
// doubled-computation lines of every stored point, both again into the
// Einzelprotokoll when asked; then, outside a batch run, the batch record.
// `aus` gets one store result per point. Returns 0 when every point given
// was stored (also none given), -1 when none was (nothing written; with
// ganzOderNichts also when a later point was cancelled: the store is as it
// was, every result in `aus` empty), -2 when a later point was cancelled
// (the ones before it stay stored and are written).
int NeupunkteSpeichern(const std::vector<Neupunkt*>& punkte, const Neupunktgruppensaetze& saetze,
                       std::vector<KorSpeichernAusgabe>& aus);

// The doubled-computation lines of a store result (DruckDoppelberechnung):
// nothing for a free number; after "Punkt vorhanden" the differences, the
// choice and, where the point was averaged, renumbered or kept, the point
// the store now holds, all under the number stored. Into the current
// Protokoll target.
void NeupunktDoppelberechnungDrucken(const KorSpeichernAusgabe& aus);
