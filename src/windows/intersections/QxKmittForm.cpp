/*
 * Computes the centre of the circle through three stored points and saves it as a new point,
 * either from user input or by replaying a batch module. Both ways fill the three entries of
 * boegen_, then KMittZeigeMittelpunkt calculates and leaves centre, radii and angle in members.
 * Anlegen stores and prints those members without calculating again, so a successful calculation
 * must come before it. The ring around the centre is erased by its old coordinates and must
 * therefore go before a new centre is set.
 */
#include "windows/intersections/QxKmittForm.h"

#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "ui/Backend.h"
#include "ui/Events.h"

namespace {

// Exact comparison is enough here, because it only picks the message after a failed calculation.
// Points differing in the last digit count as different and are reported as lying on one line.
bool Gleich(const Konstruktionsfenster::Punkt& a, const Konstruktionsfenster::Punkt& b) {
  return a.rechts == b.rechts && a.hoch == b.hoch;
}

}  // namespace

QxKmittForm::QxKmittForm() : Konstruktionsfenster("QxKmittForm") {
  setCaption("Kreismittelpunkt");
  setDesignClientSize(6900, 4000);
  for (ui::Label* l : {&Kmitt_Pnr1_Rechts, &Kmitt_Pnr1_Hoch, &Kmitt_Pnr1_Höhe, &Kmitt_Pnr2_Rechts,
                       &Kmitt_Pnr2_Hoch, &Kmitt_Pnr2_Höhe, &Kmitt_Pnr3_Rechts, &Kmitt_Pnr3_Hoch,
                       &Kmitt_Pnr3_Höhe, &Kmitt_NeuRechts, &Kmitt_NeuHoch, &Kmitt_NeuHöhe,
                       &KmittR1, &KmittR3, &KmittTau, &KMittText(9), &KMittText(10),
                       &KMittText(11)})
    l->setAlignment(ui::Alignment::Right);
  KMitt_NeupErz.setEnabled(false);

  // Each entry ties a text field to its point, its labels and its mark. The order matters:
  // Wiedergabe fills the entries by index 0 to 2 in the order the module gives the numbers, and
  // mark 3 is left for the centre.
  boegen_ = {Bogenfeld{&Kmitt_Pnr1,
                       &KmittBogenpunkt1,
                       {&Kmitt_Pnr1_Rechts, &Kmitt_Pnr1_Hoch, &Kmitt_Pnr1_Höhe, &Kmitt_Pnr1_Sym},
                       &KmittMarken[0]},
             Bogenfeld{&Kmitt_Pnr2,
                       &KmittBogenpunkt2,
                       {&Kmitt_Pnr2_Rechts, &Kmitt_Pnr2_Hoch, &Kmitt_Pnr2_Höhe, &Kmitt_Pnr2_Sym},
                       &KmittMarken[1]},
             Bogenfeld{&Kmitt_Pnr3,
                       &KmittBogenpunkt3,
                       {&Kmitt_Pnr3_Rechts, &Kmitt_Pnr3_Hoch, &Kmitt_Pnr3_Höhe, &Kmitt_Pnr3_Sym},
                       &KmittMarken[2]}};
  // The handler keeps a reference to the array element, which stays valid because boegen_ is a
  // member of fixed size.
  for (Bogenfeld& b : boegen_) b.feld->onLostFocus = [this, &b] { PunktVerlassen(b); };

  // Enter moves on also from an empty arc-point field.
  auto punkt = [](ui::Control& enter, ui::Control& hoch, ui::Control& runter) {
    Tasten t;
    t.enter = EnterNach(enter);
    // Capturing a reference parameter by reference binds to the control itself, so the handler
    // still works after this lambda has returned.
    t.hoch = [&hoch] { hoch.setFocus(); };
    t.runter = [&runter] { runter.setFocus(); };
    t.plusMinus = true;
    t.nummer = true;
    return t;
  };
  // Up from the first field wraps to the third arc point, and down from the centre's number
  // returns to the first.
  TastenBinden(Kmitt_Pnr1, punkt(Kmitt_Pnr2, Kmitt_Pnr3, Kmitt_Pnr2));
  TastenBinden(Kmitt_Pnr2, punkt(Kmitt_Pnr3, Kmitt_Pnr1, Kmitt_Pnr3));
  TastenBinden(Kmitt_Pnr3, punkt(Kmitt_NeuPnr, Kmitt_Pnr2, Kmitt_NeuPnr));
  Tasten neu = punkt(Kmitt_NeuSym, Kmitt_Pnr3, Kmitt_Pnr1);
  // With an empty number the key is left as it came and the focus stays. Otherwise the key is
  // consumed, and the focus moves on only if NeupunktnummerFrei accepts the number.
  neu.enter = [this](int& z) {
    KmittMittelpunkt.pnr = Getrimmt(Kmitt_NeuPnr.text());
    if (KmittMittelpunkt.pnr.empty()) return;
    z = 0;
    if (NeupunktnummerFrei(KmittMittelpunkt.pnr)) Kmitt_NeuSym.setFocus();
  };
  neu.esc = false;
  TastenBinden(Kmitt_NeuPnr, neu);
  // Esc in the centre's number erases the ring first.
  auto neuTaste = Kmitt_NeuPnr.onKeyDown;
  // The wrapper calls the handler that was installed before it, so it has to be set after
  // TastenBinden. The copy is captured by value; calling onKeyDown itself here would recurse
  // without end.
  Kmitt_NeuPnr.onKeyDown = [this, neuTaste](int& taste, int shift) {
    if (taste == ui::key::Escape) {
      taste = 0;
      RingLoeschen();
      Entladen();
      return;
    }
    neuTaste(taste, shift);
  };
  Tasten sym;
  sym.esc = false;
  sym.nummer = true;
  sym.enter = [this](int& z) {
    z = 0;
    NeupunktEnter();
  };
  sym.hoch = [this] { Kmitt_NeuPnr.setFocus(); };
  TastenBinden(Kmitt_NeuSym, sym);

  Kmitt_NeuPnr.onGotFocus = [this] { KMittZeigeMittelpunkt(); };
  // The batch check keeps the button off while Wiedergabe fills in the number, and the text check
  // keeps it off when Erzeugen empties the field.
  Kmitt_NeuPnr.onChange = [this] {
    if (!StapelLaeuft() && !Kmitt_NeuPnr.text().empty()) KMitt_NeupErz.setEnabled(true);
  };
  // Leaving the number field does not erase the ring, so it stays visible while the symbol is
  // entered.
  Kmitt_NeuSym.onLostFocus = [this] { RingLoeschen(); };

  Konstruktion k;
  k.titel = "VR 09.50 Kreismittelpunkt";
  k.caption = "Kreismittelpunkt";
  k.rissbez = &KMitt_Rißbez;
  k.bernr = &KMitt_Bernr;
  k.kopfTexte = {&KMittText(112), &KMittText(113)};
  k.ersterPunkt = &Kmitt_Pnr1;
  k.neu = &KMittNeu;
  k.ende = &KmittEnd;
  k.erzeugen = &KMitt_NeupErz;
  k.feldnummern = {{&Kmitt_Pnr1, 3},   {&Kmitt_Pnr2, 4},   {&Kmitt_Pnr3, 5},
                   {&Kmitt_NeuPnr, 6}, {&Kmitt_NeuSym, 7}, {&KmittEnd, 8}};
  k.konstruktion = [this] {
    return Grafiktabelle{Bogen(KmittKreis), Marke(KmittMarken[0]), Marke(KmittMarken[1]),
                         Marke(KmittMarken[2]), Marke(KmittMarken[3])};
  };
  k.neupunktnummern = {&Kmitt_NeuPnr};
  k.neupunktsymbole = {&Kmitt_NeuSym};
  KonstruktionEinrichten(std::move(k));
}

// The last centre and radii keep their values, but the emptied fields make the next
// KMittZeigeMittelpunkt stop before it uses them.
void QxKmittForm::KMittReset() {
  for (ui::TextBox* t : {&Kmitt_Pnr1, &Kmitt_Pnr2, &Kmitt_Pnr3, &Kmitt_NeuPnr, &Kmitt_NeuSym})
    t->setText("");
  // An emptied arc-point field takes no part: its point is forgotten, so a
  // field never visited again computes nothing.
  for (const Bogenfeld& b : boegen_) {
    b.punkt->pnr.clear();
    b.punkt->gefunden = false;
    b.zeile.Leeren();
  }
  for (ui::Label* l : {&KmittR1, &KmittR3, &KmittTau, &Kmitt_NeuRechts, &Kmitt_NeuHoch,
                       &Kmitt_NeuHöhe})
    l->setCaption("");
}

// An empty field may be left, and its point then loses only its number, not its coordinates. If
// the lookup returns 0, the focus goes back to the field, and neither labels nor mark change.
void QxKmittForm::PunktVerlassen(Bogenfeld& b) {
  b.punkt->pnr = Getrimmt(b.feld->text());
  if (b.punkt->pnr.empty()) {
    KmittPunktGefunden = 0;
    return;
  }
  if (KmittPunktLesen(b.punkt->pnr, *b.punkt) == 0) {
    b.feld->setFocus();
    return;
  }
  const Punkt& p = *b.punkt;
  GrafikPunktHervorheben(*b.marke, p.pnr, p.rechts, p.hoch, p.symbol, 1, kGrafikRot);
  b.zeile.Zeigen(p);
  KmittPunktGefunden = 1;
}

// Uses the coordinates in KmittMittelpunkt, so it must run before they are overwritten. The flag
// makes repeated calls harmless, for example from Escape and again from BeimEntladen.
void QxKmittForm::RingLoeschen() {
  if (!KmittRingGezeichnet) return;
  Ring(KmittMittelpunkt.rechts, KmittMittelpunkt.hoch, false);
  KmittRingGezeichnet = false;
}

// Expects the difference of two directions, between -400 and 400, for which one step each way is
// enough. For example, -100 becomes 300 and then 100, 250 becomes 50, and exactly 200 stays 200.
double QxKmittForm::KmittTauFalten(double tau) {
  if (tau < 0) tau += 400;
  if (tau > 200) tau -= 200;
  return tau;
}

void QxKmittForm::Neuberechnen() { KMittZeigeMittelpunkt(); }

// Whatever the outcome, it is passed to BerechnungMerken before returning, so a failed attempt
// replaces an earlier success.
bool QxKmittForm::KMittZeigeMittelpunkt() {
  RingLoeschen();
  const Punkt& a = KmittBogenpunkt1;
  const Punkt& b = KmittBogenpunkt2;
  const Punkt& c = KmittBogenpunkt3;
  // The field text is checked as well as the point, because a point can still hold coordinates
  // after its field was emptied.
  bool alle = true;
  for (const Bogenfeld& f : boegen_)
    alle = alle && Bekannt(*f.punkt) && !Getrimmt(f.feld->text()).empty();
  if (!alle) {
    // An arc point that was not found (or not given, or whose field is
    // empty) computes nothing: the centre, the radii and tau stay empty.
    for (ui::Label* l : {&Kmitt_NeuRechts, &Kmitt_NeuHoch, &KmittTau, &KmittR1, &KmittR3})
      l->setCaption("");
    BerechnungMerken(false);
    return false;
  }
  // Centre and angle go into locals first, so a failure leaves KmittMittelpunkt as it was. The
  // radii are handed over directly and have no such protection.
  double rechts = 0, hoch = 0, tau = 0;
  const int e = BerechKreisAusDreiPunkten(a.rechts, a.hoch, b.rechts, b.hoch, c.rechts, c.hoch,
                                          rechts, hoch, KmittRadius1, KmittRadius2, KmittRadius3,
                                          tau);
  if (e < 0) {
    Kmitt_NeuRechts.setCaption("****** Punkte");
    // Coinciding points are told apart from points on one line first.
    Kmitt_NeuHoch.setCaption(Gleich(a, b) || Gleich(b, c) || Gleich(a, c) ? "identisch      "
                                                                           : "auf einer Linie");
    for (ui::Label* l : {&KmittTau, &KmittR1, &KmittR3}) l->setCaption("");
    BerechnungMerken(false);
    return false;
  }
  // The centre is stored before the ring is drawn, so that RingLoeschen later finds the same
  // position.
  KmittMittelpunkt.rechts = rechts;
  KmittMittelpunkt.hoch = hoch;
  GrafikBogenErsetzen(KmittKreis, rechts, hoch, KmittRadius1, 0, 360, kGrafikRot, 0);
  Ring(rechts, hoch, true);
  KmittRingGezeichnet = true;
  Kmitt_NeuRechts.setCaption(Zahl(rechts));
  Kmitt_NeuHoch.setCaption(Zahl(hoch));
  KmittSchnittwinkel = KmittTauFalten(tau);
  KmittTau.setCaption(Winkel(KmittSchnittwinkel));
  KmittR1.setCaption(Zahl(KmittRadius1));
  KmittR3.setCaption(Zahl(KmittRadius3));
  BerechnungMerken(true);
  return true;
}

// The string changes when a field is edited and also when the same number now has other
// coordinates. The centre's number and symbol are not part of it.
std::string QxKmittForm::Eingabestand() const {
  std::string s;
  for (const Bogenfeld& b : boegen_) {
    s += b.feld->text() + ";" + b.punkt->pnr + ";";
    s += Werte({b.punkt->rechts, b.punkt->hoch});
  }
  return s;
}

// Returns false only when Anlegen gives up, and the entries are then kept. After success the arc
// points stay filled in and only the centre's number and symbol are emptied.
bool QxKmittForm::Erzeugen(bool weiter) {
  const std::string pnr = Getrimmt(Kmitt_NeuPnr.text());
  if (!Erzeugbar(!pnr.empty())) return true;
  if (Anlegen(pnr, Kmitt_NeuSym.text()) < 0) return false;
  KMitt_NeupErz.setEnabled(false);
  BerechnungsnummerErhoehen();
  Kmitt_NeuPnr.setText("");
  Kmitt_NeuSym.setText("");
  if (weiter) Kmitt_Pnr1.setFocus();
  return true;
}

// Returns -1 if the point data cannot be prepared or the point is not stored. The callbacks refer
// to locals and parameters of this method, so they must not be called after it returns.
int QxKmittForm::Anlegen(const std::string& pnr, const std::string& symbol) {
  Mittelpunkt& m = KmittMittelpunkt;
  m.symbol = symbol;
  const Punktattribute quellen[3] = {KmittBogenpunkt1.attribute, KmittBogenpunkt2.attribute,
                                     KmittBogenpunkt3.attribute};
  ::Neupunkt neu;
  if (!Neupunktdaten(pnr, m.rechts, m.hoch, symbol, quellen, neu)) return -1;
  Neupunktsaetze saetze;
  saetze.einzelprotokoll = true;
  // Every record of this window starts the Einzelprotokoll's page and line
  // counter afresh.
  saetze.gespeichert = [](const KorSpeichernAusgabe&) {
    Protokoll().EinzelprotokollSeite = 1;
    Protokoll().EinzelprotokollZeilen = 1;
  };
  // The records take the number from the store's output, not the one typed in.
  saetze.protokoll = [&](const KorSpeichernAusgabe& aus) {
    DruckKreismittelpunkt(Druck(KmittBogenpunkt1), Druck(KmittBogenpunkt2),
                          Druck(KmittBogenpunkt3), {Wert(aus.Nummer), Wert(m.rechts), Wert(m.hoch)},
                          Wert(KmittRadius1), Wert(KmittSchnittwinkel));
  };
  saetze.stapel = [&](const KorSpeichernAusgabe& aus) {
    StapelSchreibenKreismittelpunkt(Opt().RechenTitel, Kor().KorDateiname,
                                    Wert(KmittBogenpunkt1.pnr), Wert(KmittBogenpunkt2.pnr),
                                    Wert(KmittBogenpunkt3.pnr), Wert(aus.Nummer), Wert(symbol));
  };
  if (NeupunktSpeichern(neu, saetze) < 0) return -1;
  // Number, mark and counter are updated only once the point has been stored.
  m.pnr = neu.nummer;
  GrafikPunktHervorheben(KmittMarken[3], m.pnr, m.rechts, m.hoch, symbol, 1, kGrafikRot);
  ++KmittAnzahlErzeugt;
  return 0;
}

void QxKmittForm::BeimEntladen() { RingLoeschen(); }

Berechnungsfenster::Wiedergabeergebnis QxKmittForm::Wiedergabe() {
  std::string p[3], mPnr, mSymbol;
  // Fetched before the module is read, so that Lesefehler receives the value from before the read.
  const long gemeldet = StapelFehlerGemeldet();
  if (StapelLesenKreismittelpunkt(p[0], p[1], p[2], mPnr, mSymbol) < 0) return Lesefehler(gemeldet);
  KMitt_Rißbez.setText(BibTextAusWert(Opt().Rissbezeichnung));
  KMitt_Bernr.setText(BibTextAusWert(Opt().Berechnungsnummer));
  // All three points are looked up before the first mark is drawn, so a missing one ends the
  // replay without a partly drawn construction.
  for (int i = 0; i < 3; ++i) {
    boegen_[i].punkt->pnr = p[i];
    KmittPunktGefunden = KmittPunktLesen(p[i], *boegen_[i].punkt);
    if (KmittPunktGefunden == 0) return NichtGefunden(p[i]);
  }
  // The texts must be set before the calculation, which treats an empty field as a missing point.
  for (Bogenfeld& b : boegen_) {
    const Punkt& q = *b.punkt;
    GrafikPunktHervorheben(*b.marke, q.pnr, q.rechts, q.hoch, q.symbol, 1, kGrafikRot);
    b.feld->setText(q.pnr);
    b.zeile.Zeigen(q);
    b.feld->setEnabled(false);
  }
  const bool berechnet = KMittZeigeMittelpunkt();
  Kmitt_NeuPnr.setText(mPnr);
  Kmitt_NeuSym.setText(mSymbol);
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&Kmitt_NeuPnr, &Kmitt_NeuSym, &KMitt_NeupErz})
    c->setEnabled(false);
  // No centre: nothing is stored or written; the window waits for "Weiter".
  if (!berechnet) return Wiedergabeergebnis::Fertig;
  // This branch bypasses Anlegen, so it restarts the Einzelprotokoll counters itself. No point is
  // stored, and KmittAnzahlErzeugt does not change.
  if (Getrimmt(mPnr).empty()) {
    // A module without the centre's number: the record without a point. Any
    // number, "0" and "-" too, is the centre the module recorded.
    Protokoll().EinzelprotokollSeite = 1;
    Protokoll().EinzelprotokollZeilen = 1;
    ProtokollUndEinzel([&] {
      DruckKreismittelpunkt(Druck(KmittBogenpunkt1), Druck(KmittBogenpunkt2),
                            Druck(KmittBogenpunkt3),
                            {Wert(""), Wert(KmittMittelpunkt.rechts), Wert(KmittMittelpunkt.hoch)},
                            Wert(KmittRadius1), Wert(KmittSchnittwinkel));
    });
  } else if (Anlegen(Getrimmt(mPnr), mSymbol) < 0) {
    return Wiedergabeergebnis::Abgebrochen;
  }
  // Reached with or without a centre number, but not after a cancelled store or a failed
  // calculation, which leave the Berechnungsnummer unchanged.
  BerechnungsnummerErhoehen();
  return Wiedergabeergebnis::Fertig;
}
