/*
 * Intersects two circles, each given by a centre point and a radius, and stores the solutions as
 * new points. Leaving an input box puts its value into the Kreis behind it; focus on the first new
 * number then runs the intersection, and Erzeugen stores what that delivered. Both circles share
 * one set of handlers, which learn from a Kreisfelder record whose boxes, labels, mark and arc
 * they serve. Batch replay fills the same Kreis objects from a record and uses the same computing
 * and storing steps. The handlers hold references into the window, so it must not be moved or
 * copied once built.
 */
#include "windows/intersections/QxIntbbForm.h"

#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "protokoll/DruckErgebnis.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "ui/Backend.h"


QxIntbbForm::QxIntbbForm() : Konstruktionsfenster("QxIntbbForm") {
  setCaption("Bogenschnitt");
  setDesignClientSize(6900, 6350);
  for (ui::Label* l :
       {&IntbbK1_MittRechts, &IntbbK1_MittHoch, &IntbbK1_MittHöhe, &IntbbK1_BogenRechts,
        &IntbbK1_BogenHoch, &IntbbK1_BogenHöhe, &IntbbK2_MittRechts, &IntbbK2_MittHoch,
        &IntbbK2_MittHöhe, &IntbbK2_BogenRechts, &IntbbK2_BogenHoch, &IntbbK2_BogenHöhe,
        &Intbb_NeuRechts1, &Intbb_NeuHoch1, &Intbb_NeuHöhe1, &Intbb_NeuRechts2, &Intbb_NeuHoch2,
        &Intbb_NeuHöhe2, &IntbbTau, &IntbbText(14), &IntbbText(15), &IntbbText(16),
        &IntbbText(17), &IntbbText(18), &IntbbText(19)})
    l->setAlignment(ui::Alignment::Right);

  // Filled by position, so the order must follow the members of Kreisfelder. The closing flag is
  // true for circle 2, whose arc-point and offset boxes behave differently.
  kreis1_ = {&IntbbKreis1,
             &IntbbK1_MittPnr,
             &IntbbK1_Radius,
             &IntbbK1_BogenPnr,
             &IntbbK1_Pll,
             {&IntbbK1_MittRechts, &IntbbK1_MittHoch, &IntbbK1_MittHöhe, &IntbbK1_MittSym},
             {&IntbbK1_BogenRechts, &IntbbK1_BogenHoch, &IntbbK1_BogenHöhe, &IntbbK1_BogenSym},
             &IntbbMarken[0],
             &IntbbBoegen[0],
             false};
  kreis2_ = {&IntbbKreis2,
             &IntbbK2_MittPnr,
             &IntbbK2_Radius,
             &IntbbK2_BogenPnr,
             &IntbbK2_Pll,
             {&IntbbK2_MittRechts, &IntbbK2_MittHoch, &IntbbK2_MittHöhe, &IntbbK2_MittSym},
             {&IntbbK2_BogenRechts, &IntbbK2_BogenHoch, &IntbbK2_BogenHöhe, &IntbbK2_BogenSym},
             &IntbbMarken[1],
             &IntbbBoegen[1],
             true};
  // Both records must be complete by now, because KreisBinden uses their pointers at once. The
  // second argument is where a finished circle leads: circle 1 to the centre of circle 2, circle 2
  // to the first new number.
  KreisBinden(kreis1_, IntbbK2_MittPnr);
  KreisBinden(kreis2_, Intbb_NeuPnr1);
  auto fokus = [](ui::Control& c) { return [&c] { c.setFocus(); }; };

  // From here on index 0 stands for solution 1 and index 1 for solution 2, which lets the loop
  // below and NeuPnrEnter serve both by one index.
  Loesungen& l = IntbbNeupunkte;
  l.pnr[0] = &Intbb_NeuPnr1;
  l.pnr[1] = &Intbb_NeuPnr2;
  l.sym[0] = &Intbb_NeuSym1;
  l.sym[1] = &Intbb_NeuSym2;
  l.rechts[0] = &Intbb_NeuRechts1;
  l.rechts[1] = &Intbb_NeuRechts2;
  l.hoch[0] = &Intbb_NeuHoch1;
  l.hoch[1] = &Intbb_NeuHoch2;
  l.hoehe[0] = &Intbb_NeuHöhe1;
  l.hoehe[1] = &Intbb_NeuHöhe2;
  l.tau = &IntbbTau;

  // --- the new points: keys, rings and field numbers ---
  auto nummer = [this](int i, std::function<void()> hoch, std::function<void()> runter) {
    Tasten t;
    t.enter = [this, i](int& z) { NeuPnrEnter(i, z); };
    t.hoch = std::move(hoch);
    t.runter = std::move(runter);
    t.plusMinus = true;
    t.nummer = true;
    return t;
  };
  TastenBinden(Intbb_NeuPnr1, nummer(0, fokus(IntbbK2_Pll), fokus(Intbb_NeuPnr2)));
  TastenBinden(Intbb_NeuPnr2, nummer(1, fokus(Intbb_NeuPnr1), fokus(Intbb_NeuSym2)));
  Tasten sym1;
  sym1.nummer = true;
  sym1.enter = [this](int& z) {
    z = 0;
    ErstesSymbolEnter(IntbbNeupunkte);
  };
  sym1.hoch = fokus(Intbb_NeuPnr1);
  sym1.runter = fokus(Intbb_NeuPnr2);
  TastenBinden(Intbb_NeuSym1, sym1);
  Tasten sym2;
  sym2.nummer = true;
  sym2.enter = [this](int& z) {
    z = 0;
    NeupunktEnter();
  };
  // Only up is bound: this box ends the chain of input fields.
  sym2.hoch = fokus(Intbb_NeuPnr2);
  TastenBinden(Intbb_NeuSym2, sym2);

  // Coming back here after a change to a circle computes again. In a batch run the handler does
  // nothing, as Wiedergabe calls IntbbZeigeSchnitt itself.
  Intbb_NeuPnr1.onGotFocus = [this] {
    if (StapelLaeuft()) return;
    Opt().AktivesEingabefeld = 11;
    Neuberechnen();
  };
  Intbb_NeuPnr2.onGotFocus = [this] {
    Loesungen& n = IntbbNeupunkte;
    if (StapelLaeuft()) return;
    Opt().AktivesEingabefeld = 13;
    // Both rings go off before the second goes on, so only solution 2 is ringed, whichever box had
    // the focus before.
    Ring(n.r[0], n.h[0], false);
    Ring(n.r[1], n.h[1], false);
    Ring(n.r[1], n.h[1], true);
  };
  for (int i = 0; i < 2; ++i) {
    // Emptying the box again does not disable the button, so Erzeugen looks at the numbers itself.
    l.pnr[i]->onChange = [this, i] {
      if (!StapelLaeuft() && !IntbbNeupunkte.pnr[i]->text().empty())
        Intbb_NeupErz.setEnabled(true);
    };
    l.pnr[i]->onLostFocus = [this, i] {
      Ring(IntbbNeupunkte.r[i], IntbbNeupunkte.h[i], false);
    };
    l.sym[i]->onGotFocus = [this, i] { Ring(IntbbNeupunkte.r[i], IntbbNeupunkte.h[i], true); };
    l.sym[i]->onLostFocus = [this, i] {
      Ring(IntbbNeupunkte.r[i], IntbbNeupunkte.h[i], false);
    };
  }

  Konstruktion k;
  k.titel = "VR 23.10 Bogenschnitt";
  k.caption = "Bogenschnitt";
  k.rissbez = &IntbbRißbez;
  k.bernr = &IntbbBernr;
  k.kopfTexte = {&IntbbText(112), &IntbbText(113)};
  k.ersterPunkt = &IntbbK1_MittPnr;
  k.neu = &IntbbNeu;
  k.ende = &IntbbEnd;
  k.erzeugen = &Intbb_NeupErz;
  // Fields 11 and 13 are absent here because the two new-number boxes set them in their own focus
  // handlers, outside a batch run only.
  k.feldnummern = {{&IntbbK1_MittPnr, 3}, {&IntbbK1_Radius, 4},  {&IntbbK1_BogenPnr, 5},
                   {&IntbbK1_Pll, 6},     {&IntbbK2_MittPnr, 7}, {&IntbbK2_Radius, 8},
                   {&IntbbK2_BogenPnr, 9}, {&IntbbK2_Pll, 10},   {&Intbb_NeuSym1, 14},
                   {&IntbbNeu, 15},       {&Intbb_NeuSym2, 16},  {&IntbbEnd, 18}};
  k.konstruktion = [this] {
    return Grafiktabelle{Bogen(IntbbBoegen[0]), Bogen(IntbbBoegen[1]), Marke(IntbbMarken[0]),
                         Marke(IntbbMarken[1]), Marke(IntbbMarken[2]), Marke(IntbbMarken[3])};
  };
  // Covers just the marks of the new points, entries 2 and 3, the same two that Anlegen passes on;
  // the centre marks 0 and 1 belong to the construction alone.
  k.neupunkte = [this] {
    return Grafiktabelle{Marke(IntbbMarken[2], Bild::Immer), Marke(IntbbMarken[3], Bild::Immer)};
  };
  k.neuTaste = Konstruktion::NeuTaste::Immer;
  k.neupunktnummern = {&Intbb_NeuPnr1, &Intbb_NeuPnr2};
  k.neupunktsymbole = {&Intbb_NeuSym1, &Intbb_NeuSym2};
  KonstruktionEinrichten(std::move(k));
}

// ---------------------------------------------------------------------------
// The circles

void QxIntbbForm::KreisBinden(Kreisfelder& f, ui::Control& nachKreis) {
  // The pointer is copied into the action, so a target can be chosen by a condition and the action
  // does not depend on locals of this method.
  auto fokus = [](ui::Control* c) { return [c] { c->setFocus(); }; };
  // These handlers keep a reference to f, so it must be one of the window's own records, not a
  // local copy.
  f.mitte->onLostFocus = [this, &f] { MitteVerlassen(f); };
  f.radius->onLostFocus = [this, &f] {
    if (!StapelLaeuft()) RadiusVerlassen(f);
  };
  f.bogen->onLostFocus = [this, &f] {
    if (!StapelLaeuft()) BogenVerlassen(f);
  };
  f.pll->onLostFocus = [this, &f] { OffsetVerlassen(f); };

  Tasten mitte;
  mitte.enter = EnterWennGefuellt(*f.mitte, *f.radius);
  // Up in the first centre goes round to the last circle field.
  mitte.hoch = fokus(f.zweiter ? &IntbbK1_Pll : &IntbbK2_Pll);
  mitte.runter = fokus(f.radius);
  mitte.plusMinus = true;
  mitte.nummer = true;
  TastenBinden(*f.mitte, mitte);

  Tasten radius;
  radius.dezimal = true;
  // A filled radius completes the circle, so Enter skips the arc point and the offset. An empty
  // one leads to the arc point, the other source of a radius.
  radius.enter = [&f, &nachKreis](int& z) {
    z = 0;
    if (!f.radius->text().empty())
      nachKreis.setFocus();
    else
      f.bogen->setFocus();
  };
  radius.hoch = fokus(f.mitte);
  radius.runter = fokus(f.bogen);
  TastenBinden(*f.radius, radius);

  Tasten bogen;
  bogen.plusMinus = true;
  bogen.nummer = true;
  if (!f.zweiter) {
    // For circle 1 the keys only move the focus; BogenVerlassen then runs from the lost-focus
    // handler and calls the focus back when the point is not found.
    bogen.enter = EnterWennGefuellt(*f.bogen, nachKreis);
    bogen.hoch = fokus(f.radius);
    bogen.runter = fokus(f.pll);
  } else {
    // The arc point of circle 2 is taken at once and moves on only when found.
    auto weiter = [this, &f](ui::Control* ziel) {
      // The outcome comes back through IntbbPunktGefunden, which is 0 for an empty box too, so up
      // and down stay in an empty arc-point box.
      BogenVerlassen(f);
      if (IntbbPunktGefunden == 1) ziel->setFocus();
    };
    bogen.enter = [&f, weiter, &nachKreis](int& z) {
      if (Getrimmt(f.bogen->text()).empty()) return;
      z = 0;
      weiter(&nachKreis);
    };
    bogen.hoch = [weiter, &f] { weiter(f.radius); };
    bogen.runter = [weiter, &f] { weiter(f.pll); };
  }
  TastenBinden(*f.bogen, bogen);

  Tasten pll;
  pll.dezimal = true;
  if (f.zweiter) {
    // Typing an offset of circle 2 drops its arc point (the radius stays).
    pll.jedeTaste = [&f](int&) {
      f.k->bogen.pnr.clear();
      f.k->radiusVomBogen = false;
      f.bogen->setText("");
      f.bogenZ.Leeren();
    };
  }
  pll.enter = EnterNach(nachKreis);
  pll.hoch = fokus(f.bogen);
  pll.runter = fokus(&nachKreis);
  TastenBinden(*f.pll, pll);
}

// Draws the radius in force, offset included, as a full circle from 0 to 360. A radius of 10 with
// an offset of -2 gives a circle of 8; with an offset of -10 the arc is removed.
void QxIntbbForm::KreisZeichnen(Kreisfelder& f) {
  // A radius of 0 or less is no circle: the old one is erased.
  if (f.k->inKraft() <= 0) {
    GrafikBogenAusblenden(*f.kreisbogen);
    GrafikBogenEntfernen(*f.kreisbogen);
    return;
  }
  GrafikBogenErsetzen(*f.kreisbogen, f.k->mitte.rechts, f.k->mitte.hoch, f.k->inKraft(), 0, 360,
                      kGrafikRot, 0);
}

// Reads the point again on each leaving, changed or not, so new coordinates in the store are
// picked up. IntbbPunktGefunden becomes 0 for an empty box and for a number that cannot be read;
// only the latter brings the focus back.
void QxIntbbForm::MitteVerlassen(Kreisfelder& f) {
  Kreis& k = *f.k;
  k.mitte.pnr = Getrimmt(f.mitte->text());
  if (k.mitte.pnr.empty()) {
    IntbbPunktGefunden = 0;
    return;
  }
  if ((IntbbPunktGefunden = IntbbPunktLesen(k.mitte.pnr, k.mitte)) == 0) {
    f.mitte->setFocus();
    return;
  }
  GrafikPunktHervorheben(*f.marke, k.mitte.pnr, k.mitte.rechts, k.mitte.hoch, k.mitte.symbol, 1,
                         kGrafikRot);
  f.mitteZ.Zeigen(k.mitte);
  // A radius taken from an arc point follows its centre.
  if (k.radiusVomBogen) {
    // With the arc point at 0/0, a centre changed from 3/4 to 6/8 turns the radius from 5 into 10.
    // The offset is left alone and still counts in the circle drawn.
    k.radius = BerechAbstand(k.bogen.rechts, k.bogen.hoch, k.mitte.rechts, k.mitte.hoch);
    f.radius->setText(Getrimmt(Zahl(k.radius)));
    KreisZeichnen(f);
  }
}

// A circle's number box named in the message of a text that is no number.
static std::string Kreisfeld(bool zweiter, const char* feld) {
  return std::string(zweiter ? "Kreis 2, " : "Kreis 1, ") + feld;
}

// Only tests the texts; the values themselves are taken over when the boxes are left.
bool QxIntbbForm::KreisfelderLesbar(Kreisfelder& f) {
  return FormZahlAusFeld(*f.radius, Kreisfeld(f.zweiter, "Radius")) &&
         FormZahlAusFeld(*f.pll, Kreisfeld(f.zweiter, "Pll.abstand"));
}

void QxIntbbForm::RadiusVerlassen(Kreisfelder& f) {
  // Left unchanged it takes nothing: a radius taken from an arc point stays
  // the distance itself, not the rounded text the field shows, and the arc
  // point and the offset stay.
  Feldschritt schritt(*this, *f.radius);
  if (!schritt.Geaendert()) return;
  // The field shows the radius in force: a negative radius counts with its
  // size, an empty field or 0 is no circle. A text that is no number is
  // refused and changes nothing.
  double wert = 0;
  // The number goes into a local first, so a refused text cannot touch the radius in the Kreis.
  if (!FormZahlAusFeld(*f.radius, Kreisfeld(f.zweiter, "Radius"), wert)) {
    schritt.Abgewiesen();
    return;
  }
  Kreis& k = *f.k;
  // The sign is kept here and dropped only by inKraft: -25 without an offset draws a circle of 25.
  k.radius = wert;
  k.radiusVomBogen = false;
  if (wert != 0) {
    // A typed radius drops the arc point's text and the offset.
    k.offset = 0;
    f.bogen->setText("");
    f.pll->setText("");
  }
  KreisZeichnen(f);
}

// A point that is found makes its distance from the centre the radius; one that is not found
// leaves the circle without a radius and gets the focus back. An emptied box takes the radius from
// circle 1, while circle 2 returns early and keeps its own.
void QxIntbbForm::BogenVerlassen(Kreisfelder& f) {
  Kreis& k = *f.k;
  // Left unchanged it takes nothing: the radius in force and the offset
  // stay (so too for an empty field passed on the way).
  Feldschritt schritt(*this, *f.bogen);
  if (!schritt.Geaendert()) {
    // The flag must be set even when nothing changed: the keys of circle 2's arc-point box ask for
    // it right after this call, and it may still hold the result for another point.
    IntbbPunktGefunden = !Getrimmt(f.bogen->text()).empty() && Bekannt(k.bogen) ? 1 : 0;
    return;
  }
  // Passed on the way back to a radius box refused for a text that is no
  // number: the circle stays as it is.
  if (!FormZahlAusZelle(f.radius->text())) {
    schritt.Abgewiesen();
    return;
  }
  k.bogen.pnr = Getrimmt(f.bogen->text());
  if (f.zweiter && k.bogen.pnr.empty()) {
    IntbbPunktGefunden = 0;
    return;
  }
  bool gefunden = false;
  if (!k.bogen.pnr.empty()) {
    if (IntbbPunktLesen(k.bogen.pnr, k.bogen) == 0) {
      IntbbPunktGefunden = 0;
      k.bogen.pnr.clear();
      f.bogen->setFocus();
      schritt.Abgewiesen();
    } else {
      gefunden = true;
    }
  }
  if (!gefunden) {
    f.bogenZ.Leeren();
    f.radius->setText("");
    f.pll->setText("");
    // The radius field shows nothing: no radius is in force (an emptied
    // arc-point field leaves no arc point either).
    k.radius = 0;
    k.offset = 0;
    if (Getrimmt(f.bogen->text()).empty()) k.radiusVomBogen = false;
    KreisZeichnen(f);
    return;
  }
  f.bogenZ.Zeigen(k.bogen);
  k.offset = 0;
  f.pll->setText("");
  // Uses the centre as it stands now. A centre entered or changed later is made good by
  // MitteVerlassen, which recomputes the distance because radiusVomBogen is set.
  k.radius = BerechAbstand(k.bogen.rechts, k.bogen.hoch, k.mitte.rechts, k.mitte.hoch);
  k.radiusVomBogen = true;
  KreisZeichnen(f);
  f.radius->setText(Getrimmt(Zahl(k.radius)));
  IntbbPunktGefunden = 1;
}

void QxIntbbForm::OffsetVerlassen(Kreisfelder& f) {
  Feldschritt schritt(*this, *f.pll);
  if (!schritt.Geaendert()) return;
  // The text is saved before the conversion and put back after it, so the box goes on showing what
  // was typed.
  std::string text = f.pll->text();
  // The offset follows its field: empty or 0 is no offset.
  if (!FormZahlAusFeld(*f.pll, Kreisfeld(f.zweiter, "Pll.abstand"), f.k->offset)) {
    schritt.Abgewiesen();
    return;
  }
  f.pll->setText(text);
  KreisZeichnen(f);
}

// ---------------------------------------------------------------------------
// Reset and graphics

void QxIntbbForm::IntbbReset() {
  for (Kreisfelder* f : {&kreis1_, &kreis2_}) {
    f->k->mitte.pnr.clear();
    f->k->bogen.pnr.clear();
    f->k->radius = f->k->offset = 0;
    f->k->radiusVomBogen = false;
    for (ui::TextBox* t : {f->mitte, f->radius, f->bogen, f->pll}) t->setText("");
    f->mitteZ.Leeren();
    f->bogenZ.Leeren();
  }
  IntbbTau.setCaption("");
  for (ui::TextBox* t : {&Intbb_NeuPnr1, &Intbb_NeuSym1, &Intbb_NeuPnr2, &Intbb_NeuSym2})
    t->setText("");
  for (ui::Label* l : {&Intbb_NeuRechts1, &Intbb_NeuHoch1, &Intbb_NeuHöhe1, &Intbb_NeuRechts2,
                       &Intbb_NeuHoch2, &Intbb_NeuHöhe2})
    l->setCaption("");
  // The onChange handlers of the new-number boxes enable it again once a number is typed.
  Intbb_NeupErz.setEnabled(false);
  BerechnungMerken(false);
  IntbbGrafikLöschen();
}

void QxIntbbForm::IntbbGrafikLöschen() {
  GrafikAnschlussLoeschen();
  Ring(IntbbNeupunkte.r[1], IntbbNeupunkte.h[1], false);
  Ring(IntbbNeupunkte.r[0], IntbbNeupunkte.h[0], false);
}

// Takes off only the two rings; GrafikAnschlussLoeschen belongs to the reset and is not called on
// unloading.
void QxIntbbForm::BeimEntladen() {
  Ring(IntbbNeupunkte.r[1], IntbbNeupunkte.h[1], false);
  Ring(IntbbNeupunkte.r[0], IntbbNeupunkte.h[0], false);
}

// ---------------------------------------------------------------------------
// Intersection and new points

std::string QxIntbbForm::Eingabestand() const {
  // Joins the texts and the values of both circles, so two such strings show whether the input has
  // changed. The values are needed besides the texts because a radius from an arc point is shown
  // rounded, and two different distances can have the same text.
  std::string s;
  for (const Kreisfelder* f : {&kreis1_, &kreis2_}) {
    // The separator keeps neighbouring fields apart: without it "1" and "23" would read the same
    // as "12" and "3".
    for (const ui::TextBox* t : {f->mitte, f->radius, f->bogen, f->pll}) s += t->text() + ";";
    s += f->k->mitte.pnr + ";" +
         Werte({f->k->mitte.rechts, f->k->mitte.hoch, f->k->radius, f->k->offset});
  }
  return s;
}

bool QxIntbbForm::IntbbZeigeSchnitt() {
  // Emptied ahead of the checks, so no way out leaves the text of an earlier computation.
  // Wiedergabe therefore fills the symbol boxes only after this call.
  Intbb_NeuSym2.setText("");
  const Kreis& a = IntbbKreis1;
  const Kreis& b = IntbbKreis2;
  auto bekannt = [](const Kreis& k) {
    // The arc point matters only while the radius comes from it; a typed radius needs none.
    return Bekannt(k.mitte) && (!k.radiusVomBogen || Bekannt(k.bogen));
  };
  if (!bekannt(a) || !bekannt(b)) {
    // A centre or an arc point that was not found computes nothing.
    LoesungenLeeren(IntbbNeupunkte);
    return false;
  }
  // A radius in force of 0 or less (an offset that takes away the whole
  // radius, or no radius) is no circle: nothing is computed, and the window
  // says so.
  for (const Kreis* k : {&a, &b}) {
    // Stops at the first circle without a radius, so only one is reported even when both lack one.
    // A radius of 15 with an offset of -15 ends here.
    if (KreisVorhanden(k == &a ? "Kreis 1" : "Kreis 2", k->radius, k->offset)) continue;
    LoesungenZeigen(IntbbNeupunkte, 0, 0, 0, 0, 0, 0);
    return false;
  }
  double r1 = 0, h1 = 0, r2 = 0, h2 = 0, tau = 0;
  // Centres at 0/0 and 6/0 with radii of 5 meet at 3/4 and 3/-4; with radii of 3 they touch at
  // 3/0.
  int n = BerechSchnittKreisKreis(a.mitte.rechts, a.mitte.hoch, a.inKraft(), b.mitte.rechts,
                                  b.mitte.hoch, b.inKraft(), r1, h1, r2, h2, tau);
  // Touching circles give one point.
  if (n == 2 && r1 == r2 && h1 == h2) n = 3;
  LoesungenZeigen(IntbbNeupunkte, n > 0 ? n : 0, r1, h1, r2, h2, tau);
  return n > 0;
}

void QxIntbbForm::Neuberechnen() {
  // Nothing is computed while a number box shows a text that is no number.
  if (!KreisfelderLesbar(kreis1_) || !KreisfelderLesbar(kreis2_)) {
    // Withdraws the last computation, so its solutions are not taken for those of the circles now
    // shown.
    BerechnungMerken(false);
    return;
  }
  IntbbZeigeSchnitt();
}

void QxIntbbForm::NeuPnrEnter(int i, int& zeichen) {
  zeichen = 0;
  const std::string pnr = Getrimmt(IntbbNeupunkte.pnr[i]->text());
  // An empty first number leads on to the second, so solution 2 can be stored alone. An empty
  // second number keeps the focus.
  if (pnr.empty()) {
    if (i == 0) Intbb_NeuPnr2.setFocus();
    return;
  }
  if (NeupunktnummerFrei(pnr)) IntbbNeupunkte.sym[i]->setFocus();
}

// Having nothing to create also returns true; false comes only when LoesungenGespeichert turns the
// result down.
bool QxIntbbForm::Erzeugen(bool weiter) {
  const std::string p1 = Getrimmt(Intbb_NeuPnr1.text());
  const std::string p2 = Getrimmt(Intbb_NeuPnr2.text());
  // A point only from the computation of the circles as they stand, and only
  // a solution it delivered.
  const bool zweiter = !p2.empty() && IntbbNeupunkte.anzahl == 2;
  if (!Erzeugbar(!p1.empty() || zweiter)) return true;
  const int r = Anlegen(p1, Intbb_NeuSym1.text(), zweiter ? p2 : "", Intbb_NeuSym2.text());
  if (!LoesungenGespeichert(r, IntbbNeupunkte)) return false;
  if (weiter) IntbbNeu.setFocus();
  return true;
}

// Used by the window and by batch replay alike. A solution that is not wanted comes in with an
// empty number.
int QxIntbbForm::Anlegen(const std::string& pnr1, const std::string& sym1,
                         const std::string& pnr2, const std::string& sym2) {
  const Kreis& a = IntbbKreis1;
  const Kreis& b = IntbbKreis2;
  const Punktattribute quellen[2] = {a.mitte.attribute, b.mitte.attribute};
  const Loesungen& l = IntbbNeupunkte;
  // Both callbacks capture locals by reference, so they may run only during this call and must not
  // be kept.
  const int r = LoesungenAnlegen(
      l, pnr1, sym1, pnr2, sym2, quellen, IntbbMarken[2], IntbbMarken[3],
      [&](const DruckPunkt& p1, const DruckPunkt& p2) {
        DruckBogenschnitt(Druck(a.mitte), Wert(a.inKraft()), Druck(b.mitte), Wert(b.inKraft()), p1,
                          p2, Wert(l.tauGon));
      },
      [&](const Wert& nr1, const Wert& s1, const Wert& nr2, const Wert& s2) {
        // Records the radii in force, not the typed ones: a radius of 20 with an offset of 5 is
        // written as 25, and replay needs no offset.
        StapelSchreibenBogenschnitt(Opt().RechenTitel, Kor().KorDateiname, Wert(a.mitte.pnr),
                                    Wert(a.inKraft()), Wert(b.mitte.pnr), Wert(b.inKraft()), nr1,
                                    s1, nr2, s2);
      });
  // Only a result of -1 is left out of the count. IntbbNeupunktAnzahl is a reference to
  // Satzzaehler, so that counter rises with it.
  if (r != -1) ++IntbbNeupunktAnzahl;
  return r;
}

// ---------------------------------------------------------------------------
// Batch replay

Berechnungsfenster::Wiedergabeergebnis QxIntbbForm::Wiedergabe() {
  Kreis& a = IntbbKreis1;
  Kreis& b = IntbbKreis2;
  std::string n1, s1, n2, s2;
  bool ohne1 = false, ohne2 = false;
  // Taken before the read, so that Lesefehler gets the count as it was beforehand.
  const long gemeldet = StapelFehlerGemeldet();
  if (StapelLesenBogenschnitt(a.mitte.pnr, a.radius, b.mitte.pnr, b.radius, n1, s1, n2, s2, &ohne1,
                              &ohne2) < 0)
    return Lesefehler(gemeldet);
  // The recorded radii already contain the offset; one left over from earlier input would be added
  // a second time.
  a.offset = b.offset = 0;
  IntbbRißbez.setText(BibTextAusWert(Opt().Rissbezeichnung));
  IntbbBernr.setText(BibTextAusWert(Opt().Berechnungsnummer));
  // Both centres must be read before either circle is drawn, and the first one missing ends the
  // replay.
  for (Punkt* p : {&a.mitte, &b.mitte})
    if ((IntbbPunktGefunden = IntbbPunktLesen(p->pnr, *p)) == 0) return NichtGefunden(p->pnr);
  for (Kreisfelder* f : {&kreis1_, &kreis2_}) {
    const Kreis& k = *f->k;
    GrafikPunktHervorheben(*f->marke, k.mitte.pnr, k.mitte.rechts, k.mitte.hoch, k.mitte.symbol,
                           1, kGrafikRot);
    f->mitte->setText(k.mitte.pnr);
    f->mitteZ.Zeigen(k.mitte);
    f->radius->setText(Zahl(k.radius));
    for (ui::TextBox* t : {f->mitte, f->radius, f->bogen, f->pll}) t->setEnabled(false);
  }
  KreisZeichnen(kreis1_);
  KreisZeichnen(kreis2_);
  // The result is held back until the boxes below are filled, so the recorded numbers show even
  // for circles that do not meet.
  const bool berechnet = IntbbZeigeSchnitt();
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &Intbb_NeuPnr1, &Intbb_NeuSym1, &Intbb_NeuPnr2, &Intbb_NeuSym2, &Intbb_NeupErz})
    c->setEnabled(false);
  const std::string nr1 = Loesungsnummer(n1, ohne1), nr2 = Loesungsnummer(n2, ohne2);
  Intbb_NeuPnr1.setText(nr1);
  // A symbol is shown only together with its number.
  Intbb_NeuSym1.setText(nr1.empty() ? "" : s1);
  Intbb_NeuPnr2.setText(nr2);
  Intbb_NeuSym2.setText(nr2.empty() ? "" : s2);
  // Circles that do not meet: nothing is stored or written.
  if (!berechnet) return Wiedergabeergebnis::Fertig;
  if (Anlegen(nr1, s1, nr2, s2) < 0) return Wiedergabeergebnis::Abgebrochen;
  // Reached only after Anlegen has succeeded, so circles that do not meet and a failed store use
  // up no Berechnungsnummer.
  BerechnungsnummerErhoehen();
  return Wiedergabeergebnis::Fertig;
}
