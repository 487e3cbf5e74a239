#include "maintenance/QxPLoeschForm.h"

#include "maintenance/Punktpflege.h"
#include "protokoll/DruckErgebnis.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

QxPLoeschForm::QxPLoeschForm() : Berechnungsfenster("QxPLoeschForm") {
  setDesignClientSize(6700, 2000);
  AlterPunktPnr.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Return) {
      taste = 0;
      Nachschlagen();
    } else if (taste == ui::key::Escape) {
      taste = 0;
      Entladen();
    }
  };
  PLoeschPunktLöschen.onClick = [this] { Loeschen(); };
  PLoeschRück.onClick = [this] { Wiederherstellen(); };
  PLoeschAbbruch.onClick = [this] { Entladen(); };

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
  for (ui::Label* l : {&AlterPunktRechts, &AlterPunktHoch, &AlterPunktHöhe, &AlterPunktSym})
    l->setCaption("");
}

void QxPLoeschForm::Nachschlagen() {
  const std::string nummer = BibTrimAlles(Wert(AlterPunktPnr.text()));
  if (nummer.empty()) return;
  Wert w(nummer);
  PLoeschIndex = KorFind(w);
  if (!isLoaded()) return;
  if (PLoeschIndex < 0) {
    PLoeschPunktLöschen.setEnabled(false);
    AlterPunktPnr.setFocus();
    return;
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
  PLoeschPunktLöschen.setFocus();
}

void QxPLoeschForm::Loeschen() {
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
  int erste = 0;
  if (PLoeschKopfGeschrieben != "L") {
    PLoeschKopfGeschrieben = "L";
    erste = 1;
  }
  DruckLoeschen(Wert(PLoeschGeloescht.pnr), erste);
  PLoeschMeldung.setCaption("Punkt " + PLoeschGeloescht.pnr + " wurde gelöscht !");
  PLoeschPunktLöschen.setEnabled(false);
  PLoeschRück.setEnabled(true);
  WerteLeeren();
  AlterPunktPnr.setFocus();
}

void QxPLoeschForm::Wiederherstellen() {
  const Punktwerte p = PLoeschGeloescht;
  Wert nummer(p.pnr);
  Wert hoehe(p.hoehe);
  KorSpeichernAusgabe aus;
  // The point comes back whole, with its attribute record.
  if (KorSpeichern(nummer, p.rechts, p.hoch, hoehe, p.symbol, aus, p.attribute) < 0) return;
  // Drawn once in black, never registered: the record only needs a handle
  // that is not negative to be drawn.
  GrafikMarke schwarz;
  schwarz.Handle = 0;
  GrafikMarkeFuellen(schwarz, p.pnr, p.rechts, p.hoch, p.hoehe, p.symbol, 1, 0);
  GrafikPunktZeichnen(schwarz);
  PLoeschMeldung.setCaption("Punkt " + p.pnr + " wurde wiederhergestellt !");
  PLoeschRück.setEnabled(false);
  AlterPunktPnr.setFocus();
}

void QxPLoeschForm::BeimEntladen() { GrafikMarkeEntfernen(PLoeschMarke); }
