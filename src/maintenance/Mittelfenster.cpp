/*
 * Writes point values into the rows of the averaging windows, empties rows again and takes their
 * graphics marks off. Texts and marks are separate state: emptying a row leaves its mark alone,
 * and erasing marks leaves the captions.
 */
#include "maintenance/Mittelfenster.h"

#include "maintenance/Punktpflege.h"
#include "store/Bibliotheksmodul.h"
#include "store/Zustand.h"

Mittelfenster::Mittelfenster(std::string name, const std::string& titel)
    : Berechnungsfenster(std::move(name)) {
  setDesignClientSize(8350, 5400);
  // Eight columns of values: the window scales them to its width.
  setElastic(true);
  TextAlterPunkt.setCaption(titel);
}

void Mittelfenster::ZeileZeigen(int i, double rechts, double hoch, double hoehe,
                                const std::string& symbol) {
  AlterPunktRechts(i).setCaption(PflegeZahl(rechts, 7));
  AlterPunktHoch(i).setCaption(PflegeZahl(hoch, 7));
  AlterPunktHöhe(i).setCaption(PflegeZahl(hoehe, 4));
  AlterPunktSym(i).setCaption(symbol);
}

void Mittelfenster::FsZeigen(int i, double fs) {
  AlterPunktDs(i).setCaption(PflegeZahl(fs, 4));
  // Judged from fs itself, not from the caption: with two decimals 0.0304 shows as 0.03, yet its
  // 30400 micrometres exceed 30000 and give "W>D".
  AlterPunktBem(i).setCaption(MittelBemerkung(fs));
}

void Mittelfenster::ZeileLeeren(int i) {
  AlterPunktPnr(i).setText("");
  for (ui::Label* l : {&AlterPunktRechts(i), &AlterPunktHoch(i), &AlterPunktHöhe(i),
                       &AlterPunktSym(i), &AlterPunktDs(i), &AlterPunktBem(i)})
    l->setCaption("");
}

Mittelfenster::Grafiktabelle Mittelfenster::MarkenTabelle() {
  Grafiktabelle t;
  for (GrafikMarke& m : ZeilenMarke) t.push_back(Marke(m));
  // Comes last, after the eight rows, as the ninth entry.
  t.push_back(Marke(NeuMarke));
  return t;
}

void Mittelfenster::ZeilenMarkenLoeschen() {
  for (GrafikMarke& m : ZeilenMarke) {
    if (m.Handle < 0) continue;
    // Must precede the drawing call, which would otherwise repaint the mark in its old colour.
    m.Farbe = kGrafikWeiss;
    GrafikPunktZeichnen(m);
    GrafikMarkeEntfernen(m);
  }
}

void Mittelfenster::NeuMarkeLoeschen() { GrafikTabelleLoeschen({Marke(NeuMarke)}); }
