// The graphics erase tables of the frame.
#include "graphics/Grafikmodul.h"
#include "store/Optionsmodul.h"
#include "windows/frame/Berechnungsfenster.h"

// Erases or initialises the graphic elements of a table, where each entry may hold a marker, a
// line and an arc, and a null pointer skips just that part.
void Berechnungsfenster::GrafikTabelleLoeschen(const Grafiktabelle& tabelle) {
  const bool condor = Einstellungen().OptCondorfenster;
  for (const Grafikelement& e : tabelle) {
    // The option suppresses only the drawing: with it on, an entry not marked Immer is neither
    // redrawn nor hidden, yet its elements are still removed below.
    const bool bild = e.bild == Bild::Immer || !condor;
    if (e.marke) {
      // Demoted: the point stays visible as an ordinary black point.
      e.marke->Farbe = kGrafikSchwarz;
      if (bild) GrafikPunktZeichnen(*e.marke);
      GrafikMarkeEntfernen(*e.marke);
    }
    if (e.linie) {
      if (bild) GrafikLinieAusblenden(*e.linie);
      GrafikLinieEntfernen(*e.linie);
    }
    if (e.bogen) {
      if (bild) GrafikBogenAusblenden(*e.bogen);
      GrafikBogenEntfernen(*e.bogen);
    }
  }
}

void Berechnungsfenster::GrafikTabelleInitialisieren(const Grafiktabelle& tabelle) {
  for (const Grafikelement& e : tabelle) {
    if (e.marke) GrafikElementInitialisieren(*e.marke);
    if (e.linie) GrafikElementInitialisieren(*e.linie);
    if (e.bogen) GrafikElementInitialisieren(*e.bogen);
  }
}
