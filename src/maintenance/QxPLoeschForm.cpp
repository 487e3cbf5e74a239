#include "maintenance/QxPLoeschForm.h"

#include "maintenance/Punktpflege.h"
#include "protokoll/DruckErgebnis.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

namespace {

// `ersteZeile` of the window's next Protokoll line: 1 for the first line
// since it opened (written after the record header), else 0.
int ErsteZeile(std::string& kopfGeschrieben) {
  if (kopfGeschrieben == "L") return 0;
  kopfGeschrieben = "L";
  return 1;
}

}  // namespace

QxPLoeschForm::QxPLoeschForm() : Berechnungsfenster("QxPLoeschForm") {
  setDesignClientSize(6700, 2000);
  AlterPunktPnr.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Return) {
      taste = 0;
      wache_.Enter(AlterPunktPnr);
    } else if (taste == ui::key::Escape) {
      taste = 0;
      Entladen();
    }
  };
  PLoeschPunktLöschen.onClick = [this] { Loeschen(); };
  PLoeschRück.onClick = [this] { Wiederherstellen(); };
  PLoeschAbbruch.onClick = [this] { Entladen(); };
  // The number box left any way is looked up as Enter looks it up; left for
  // "Löschen", the deletion waits until the number shown is looked up.
  wache_.Feld(AlterPunktPnr, [this](bool weiter) { return Nachschlagen(weiter); });
  wache_.Knopf(PLoeschPunktLöschen);
  wache_.Knopf(PLoeschAbbruch);

  Rahmen r;
  r.caption = "Punkt löschen";
  r.pflegefenster = true;
  r.ersterPunkt = &AlterPunktPnr;
  r.feldnummern = {{&AlterPunktPnr, 2}, {&PLoeschPunktLöschen, 1}, {&PLoeschAbbruch, 3}};
  r.grafikBeimLaden = [this] { return Grafiktabelle{Marke(PLoeschMarke)}; };
  RahmenEinrichten(std::move(r));
}

void QxPLoeschForm::Zustandsbeginn() {
  PLoeschIndex = -1;
  PLoeschPunkt = {};
  PLoeschGeloescht = {};
  PLoeschKopfGeschrieben.clear();
  PLoeschPunktLöschen.setEnabled(false);
  PLoeschRück.setEnabled(false);
}

void QxPLoeschForm::WerteLeeren() {
  AlterPunktPnr.setText("");
  PunktwerteLeeren();
}

void QxPLoeschForm::PunktwerteLeeren() {
  for (ui::Label* l : {&AlterPunktRechts, &AlterPunktHoch, &AlterPunktHöhe, &AlterPunktSym})
    l->setCaption("");
}

void QxPLoeschForm::KeinPunkt() {
  PLoeschIndex = -1;
  PLoeschPunktLöschen.setEnabled(false);
  PunktwerteLeeren();
  GrafikTabelleLoeschen({Marke(PLoeschMarke)});
}

bool QxPLoeschForm::Nachschlagen(bool weiter) {
  const std::string nummer = BibTrimAlles(Wert(AlterPunktPnr.text()));
  // An emptied box shows no point: there is nothing to delete.
  if (nummer.empty()) {
    if (PLoeschIndex >= 0) KeinPunkt();
    return true;
  }
  Wert w(nummer);
  PLoeschIndex = KorFind(w);
  if (!isLoaded()) return true;
  if (PLoeschIndex < 0) {
    // The single-point input cancelled: no point is shown beside the
    // number, and "Löschen" has nothing to delete.
    KeinPunkt();
    AlterPunktPnr.setFocus();
    return true;
  }
  const Koordinatenspeicher& kor = Kor();
  PLoeschPunkt = {kor.KorPnr(PLoeschIndex),    kor.KorRechts(PLoeschIndex),
                  kor.KorHoch(PLoeschIndex),   kor.KorHoehe(PLoeschIndex),
                  kor.KorSymbol(PLoeschIndex), kor.KorAttribute(PLoeschIndex)};
  AlterPunktRechts.setCaption(PflegeZahl(PLoeschPunkt.rechts, 7));
  AlterPunktHoch.setCaption(PflegeZahl(PLoeschPunkt.hoch, 7));
  AlterPunktHöhe.setCaption(PflegeZahl(PLoeschPunkt.hoehe, 4));
  AlterPunktSym.setCaption(PLoeschPunkt.symbol);
  GrafikPunktHervorheben(PLoeschMarke, PLoeschPunkt.pnr, PLoeschPunkt.rechts, PLoeschPunkt.hoch,
                         PLoeschPunkt.symbol, 1, 255);
  PLoeschPunktLöschen.setEnabled(true);
  if (weiter) PLoeschPunktLöschen.setFocus();
  return true;
}

void QxPLoeschForm::Loeschen() {
  // Only the point the box shows, looked up.
  if (!wache_.Bereit()) return;
  // The slot of the point shown; the store may have changed since the
  // look-up (another window), so it is checked by the number.
  int k = PLoeschIndex;
  if (k < 0 || k >= Kor().KorAnzahl() || Kor().KorPnr(k) != PLoeschPunkt.pnr)
    k = KorIndex(Wert(PLoeschPunkt.pnr));
  if (k < 0) return;
  const Punktattribute attribute = Kor().KorAttribute(k);
  if (KorLoeschen(k) < 0) return;
  PLoeschIndex = -1;
  PLoeschGeloescht = PLoeschPunkt;
  PLoeschGeloescht.attribute = attribute;
  GrafikMarkeAusblenden(PLoeschMarke);
  GrafikMarkeEntfernen(PLoeschMarke);
  DruckLoeschen(Wert(PLoeschGeloescht.pnr), ErsteZeile(PLoeschKopfGeschrieben));
  PLoeschMeldung.setCaption("Punkt " + PLoeschGeloescht.pnr + " wurde gelöscht !");
  PLoeschPunktLöschen.setEnabled(false);
  PLoeschRück.setEnabled(true);
  WerteLeeren();
  AlterPunktPnr.setFocus();
}

void QxPLoeschForm::Wiederherstellen() {
  const Punktwerte w = PLoeschGeloescht;
  // The point comes back whole, with its attribute record; the store says
  // under which number, and what "Punkt vorhanden" did with a point that
  // took its number meanwhile.
  Neupunkt p(w.pnr, w.rechts, w.hoch, Wert(w.hoehe), w.symbol, w.attribute);
  Neupunktsaetze saetze;
  // The Protokoll keeps the restore beside the deletion (a point kept in
  // place of the deleted one leaves the deletion standing: nothing is
  // written).
  saetze.doppelberechnung = false;
  saetze.protokoll = [this](const KorSpeichernAusgabe& aus) {
    if (aus.Ergebnis == kPunktNeuVerworfen) return;
    DruckWiederherstellen(Wert(aus.Nummer), Wert(aus.Rechts), Wert(aus.Hoch),
                          ErsteZeile(PLoeschKopfGeschrieben));
    NeupunktDoppelberechnungDrucken(aus);
  };
  KorSpeichernAusgabe aus;
  if (NeupunktSpeichern(p, saetze, aus) < 0) return;
  if (aus.Ergebnis == kPunktNeuVerworfen) {
    // The deleted values stay for another "Rückgängig".
    PLoeschMeldung.setCaption("Punkt " + w.pnr + " wurde nicht wiederhergestellt !");
    AlterPunktPnr.setFocus();
    return;
  }
  // Drawn once in black, never registered: the record only needs a handle
  // that is not negative to be drawn. It is the point the store now holds.
  GrafikMarke schwarz;
  schwarz.Handle = 0;
  GrafikMarkeFuellen(schwarz, aus.Nummer, aus.Rechts, aus.Hoch, aus.Hoehe, aus.Symbol, 1, 0);
  GrafikPunktZeichnen(schwarz);
  PLoeschMeldung.setCaption("Punkt " + aus.Nummer +
                            (aus.Ergebnis == kPunktGemittelt
                                 ? " wurde wiederhergestellt und gemittelt !"
                                 : " wurde wiederhergestellt !"));
  PLoeschRück.setEnabled(false);
  AlterPunktPnr.setFocus();
}

void QxPLoeschForm::BeimEntladen() { GrafikMarkeEntfernen(PLoeschMarke); }
