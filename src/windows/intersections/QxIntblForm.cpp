/*
 * Turns the typed centre, radius, arc point, offset and line inputs into IntblKreis1,
 * IntblKreisRadius and IntblGerade2, intersects circle and line and stores the numbered solutions.
 * The constructor wires the fields: a leave procedure looks a point up or takes a number, draws it
 * and clears the inputs it replaces. Focus on the first new number runs Neuberechnen, which fixes
 * IntblGeradenart before IntblZeigeSchnitt computes into IntblNeupunkte. Erzeugen and the batch
 * replay in Wiedergabe both store through Anlegen, so the computation has to come first.
 * IntblPunktGefunden is shared by the point fields and tells the key handlers whether the focus
 * may move on.
 */
#include "windows/intersections/QxIntblForm.h"

#include <tuple>

#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "protokoll/DruckErgebnis.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "ui/Backend.h"


QxIntblForm::QxIntblForm() : Konstruktionsfenster("QxIntblForm") {
  setCaption("Schnitt Kreis/Gerade");
  setDesignClientSize(6900, 6650);
  mitteZ_ = {&IntblK1_MittRechts, &IntblK1_MittHoch, &IntblK1_MittHöhe, &IntblK1_MittSym};
  bogenZ_ = {&IntblK1_BogenRechts, &IntblK1_BogenHoch, &IntblK1_BogenHöhe, &IntblK1_BogenSym};
  anfZ_ = {&IntblG2_AnfRechts, &IntblG2_AnfHoch, &IntblG2_AnfHöhe, &IntblG2_AnfSym};
  endZ_ = {&IntblG2_EndRechts, &IntblG2_EndHoch, &IntblG2_EndHöhe, &IntblG2_EndSym};
  pllZ_ = {&IntblG2_PllRechts, &IntblG2_PllHoch, &IntblG2_PllHöhe, &IntblG2_PllSym};
  senkZ_ = {&IntblG2_SenkRechts, &IntblG2_SenkHoch, &IntblG2_SenkHöhe, &IntblG2_SenkSym};
  for (const Punktzeile* z : {&mitteZ_, &bogenZ_, &anfZ_, &endZ_, &pllZ_, &senkZ_})
    for (ui::Label* l : {z->rechts, z->hoch, z->hoehe}) l->setAlignment(ui::Alignment::Right);
  for (ui::Label* l : {&Intbl_NeuRechts1, &Intbl_NeuHoch1, &Intbl_NeuHöhe1, &Intbl_NeuRechts2,
                       &Intbl_NeuHoch2, &Intbl_NeuHöhe2, &IntblTau, &IntblText(5), &IntblText(6),
                       &IntblText(7), &IntblText(15), &IntblText(16), &IntblText(17)})
    l->setAlignment(ui::Alignment::Right);

  // --- leave procedures ---
  IntblK1_MittPnr.onLostFocus = [this] { MitteVerlassen(); };
  IntblK1_Radius.onLostFocus = [this] { RadiusVerlassen(); };
  IntblK1_BogenPnr.onLostFocus = [this] { BogenVerlassen(); };
  IntblK1_Pll.onLostFocus = [this] { OffsetVerlassen(); };
  IntblG2_AnfPnr.onLostFocus = [this] {
    LinienpunktVerlassen(IntblG2_AnfPnr, IntblGerade2.anf, IntblMarken[0], anfZ_, false);
  };
  IntblG2_EndPnr.onLostFocus = [this] {
    LinienpunktVerlassen(IntblG2_EndPnr, IntblGerade2.end, IntblMarken[1], endZ_, true);
  };
  IntblG2_Pll.onLostFocus = [this] { AbstandVerlassen(); };
  IntblG2_PllPnr.onLostFocus = [this] { PllPnrVerlassen(); };
  IntblG2_SenkPnr.onLostFocus = [this] { SenkPnrVerlassen(); };

  // --- keys: Enter, Up and Down of the table ---
  auto fokus = [](ui::Control& c) { return [&c] { c.setFocus(); }; };
  // The field's leave procedure at once, then on to `ziel` when a point was
  // found.
  auto gefunden = [this](std::function<void()> verlassen, ui::Control& ziel) {
    // The procedure is kept as a copy, while the target control is held by reference; the controls
    // passed in belong to this window. The focus moves when the leave procedure ends with
    // IntblPunktGefunden above 0, so a number that was not found keeps the user in the field.
    return [this, verlassen, &ziel] {
      verlassen();
      if (IntblPunktGefunden > 0) ziel.setFocus();
    };
  };
  auto punkt = [](std::function<void(int&)> enter, std::function<void()> hoch,
                  std::function<void()> runter) {
    Tasten t;
    t.enter = std::move(enter);
    t.hoch = std::move(hoch);
    t.runter = std::move(runter);
    t.plusMinus = true;
    t.nummer = true;
    return t;
  };
  // Enter in a filled point field: taken, the leave procedure, then on.
  auto enterGefunden = [gefunden](ui::TextBox& feld, std::function<void()> verlassen,
                                  ui::Control& ziel) {
    auto weiter = gefunden(std::move(verlassen), ziel);
    // In an empty field the key code stays as it came and nothing else happens here. In a filled
    // one it is set to 0 before the leave procedure runs, so Enter is taken even when the point is
    // not found.
    return [&feld, weiter](int& z) {
      if (Getrimmt(feld.text()).empty()) return;
      z = 0;
      weiter();
    };
  };
  auto mitte = [this] { MitteVerlassen(); };
  auto anf = [this] {
    LinienpunktVerlassen(IntblG2_AnfPnr, IntblGerade2.anf, IntblMarken[0], anfZ_, false);
  };
  auto end = [this] {
    LinienpunktVerlassen(IntblG2_EndPnr, IntblGerade2.end, IntblMarken[1], endZ_, true);
  };
  auto senk = [this] { SenkPnrVerlassen(); };
  // Up from the centre goes to the perpendicular point and not to the new points, so it does not
  // start a computation; both arrows need a centre that was found.
  TastenBinden(IntblK1_MittPnr, punkt(enterGefunden(IntblK1_MittPnr, mitte, IntblK1_Radius),
                                      gefunden(mitte, IntblG2_SenkPnr),
                                      gefunden(mitte, IntblK1_Radius)));
  Tasten radius;
  radius.dezimal = true;
  radius.enter = [this](int& z) {
    z = 0;
    // The text is tested before RadiusVerlassen can change it. A newly typed 0 therefore still
    // leads to the start point, although the leave procedure then empties the field; a field that
    // was empty from the start leads to the arc point instead.
    if (!IntblK1_Radius.text().empty())
      IntblG2_AnfPnr.setFocus();
    else
      IntblK1_BogenPnr.setFocus();
    RadiusVerlassen();
  };
  radius.hoch = [this] {
    IntblK1_MittPnr.setFocus();
    RadiusVerlassen();
  };
  radius.runter = [this] {
    IntblK1_BogenPnr.setFocus();
    RadiusVerlassen();
  };
  TastenBinden(IntblK1_Radius, radius);
  // These keys just move the focus, and BogenVerlassen runs through onLostFocus. Enter in an empty
  // field is swallowed and the focus stays.
  TastenBinden(IntblK1_BogenPnr, punkt(
                                     [this](int& z) {
                                       z = 0;
                                       if (!Getrimmt(IntblK1_BogenPnr.text()).empty())
                                         IntblG2_AnfPnr.setFocus();
                                     },
                                     fokus(IntblK1_Radius), fokus(IntblK1_Pll)));
  Tasten offset;
  offset.dezimal = true;
  offset.enter = EnterNach(IntblG2_AnfPnr);
  offset.hoch = fokus(IntblK1_BogenPnr);
  offset.runter = fokus(IntblG2_AnfPnr);
  TastenBinden(IntblK1_Pll, offset);
  TastenBinden(IntblG2_AnfPnr,
               punkt(enterGefunden(IntblG2_AnfPnr, anf, IntblG2_EndPnr),
                     gefunden(anf, IntblK1_Pll), gefunden(anf, IntblG2_EndPnr)));
  TastenBinden(IntblG2_EndPnr,
               punkt(enterGefunden(IntblG2_EndPnr, end, Intbl_NeuPnr1),
                     gefunden(end, IntblG2_AnfPnr), gefunden(end, IntblG2_Pll)));
  Tasten abstand;
  abstand.dezimal = true;
  abstand.jedeTaste = [this](int&) { AbstandTaste(); };
  abstand.enter = [this](int& z) {
    z = 0;
    Intbl_NeuPnr1.setFocus();
    AbstandVerlassen();
  };
  abstand.hoch = [this] {
    IntblG2_EndPnr.setFocus();
    AbstandVerlassen();
  };
  abstand.runter = [this] {
    IntblG2_PllPnr.setFocus();
    AbstandVerlassen();
  };
  TastenBinden(IntblG2_Pll, abstand);
  TastenBinden(IntblG2_PllPnr, punkt(EnterWennGefuellt(IntblG2_PllPnr, Intbl_NeuPnr1),
                                     fokus(IntblG2_Pll), fokus(IntblG2_SenkPnr)));
  TastenBinden(IntblG2_SenkPnr,
               punkt(enterGefunden(IntblG2_SenkPnr, senk, Intbl_NeuPnr1),
                     gefunden(senk, IntblG2_PllPnr), gefunden(senk, Intbl_NeuPnr1)));

  // --- the new points ---
  Loesungen& l = IntblNeupunkte;
  // Fills the member IntblNeupunkte with pointers to the controls of both solutions. Index 0 is
  // the first new point and index 1 the second in these arrays as well as in the rings r and h.
  l.pnr[0] = &Intbl_NeuPnr1;
  l.pnr[1] = &Intbl_NeuPnr2;
  l.sym[0] = &Intbl_NeuSym1;
  l.sym[1] = &Intbl_NeuSym2;
  l.rechts[0] = &Intbl_NeuRechts1;
  l.rechts[1] = &Intbl_NeuRechts2;
  l.hoch[0] = &Intbl_NeuHoch1;
  l.hoch[1] = &Intbl_NeuHoch2;
  l.hoehe[0] = &Intbl_NeuHöhe1;
  l.hoehe[1] = &Intbl_NeuHöhe2;
  l.tau = &IntblTau;
  auto zweiter = [this] { ZumZweitenPunkt(); };
  Tasten pnr1 = punkt([this](int& z) { NeuPnrEnter(0, z); }, fokus(IntblG2_SenkPnr), zweiter);
  TastenBinden(Intbl_NeuPnr1, pnr1);
  Tasten pnr2 = punkt([this](int& z) { NeuPnrEnter(1, z); }, fokus(Intbl_NeuPnr1),
                      fokus(IntblK1_MittPnr));
  TastenBinden(Intbl_NeuPnr2, pnr2);
  Tasten sym1;
  sym1.nummer = true;
  sym1.enter = [this](int& z) {
    z = 0;
    ErstesSymbolEnter(IntblNeupunkte);
  };
  sym1.hoch = fokus(Intbl_NeuPnr1);
  sym1.runter = zweiter;
  TastenBinden(Intbl_NeuSym1, sym1);
  Tasten sym2;
  sym2.esc = false;
  sym2.nummer = true;
  sym2.enter = [this](int& z) {
    z = 0;
    NeupunktEnter();
  };
  // Counterpart of ZumZweitenPunkt: the second number field is skipped while it is disabled, so Up
  // then leads to the first number.
  sym2.hoch = [this] {
    if (Intbl_NeuPnr2.enabled())
      Intbl_NeuPnr2.setFocus();
    else
      Intbl_NeuPnr1.setFocus();
  };
  TastenBinden(Intbl_NeuSym2, sym2);

  Intbl_NeuPnr1.onGotFocus = [this] { NeuPnr1Fokus(); };
  // Unlike the first number field, this one computes nothing: it moves the ring from solution 1 to
  // solution 2 and relies on the solutions already there.
  Intbl_NeuPnr2.onGotFocus = [this] {
    if (StapelLaeuft()) return;
    Opt().AktivesEingabefeld = 14;
    Ring(IntblNeupunkte.r[0], IntblNeupunkte.h[0], false);
    Ring(IntblNeupunkte.r[1], IntblNeupunkte.h[1], true);
  };
  const int symbolfeld[2] = {15, 17};
  for (int i = 0; i < 2; ++i) {
    // The index is captured by value because the loop variable is gone once the handlers run.
    // Emptying a number field, as IntblReset does, does not enable the button.
    l.pnr[i]->onChange = [this, i] {
      if (!StapelLaeuft() && !IntblNeupunkte.pnr[i]->text().empty())
        Intbl_NeupErz.setEnabled(true);
    };
    l.pnr[i]->onLostFocus = [this, i] {
      if (!StapelLaeuft()) Ring(IntblNeupunkte.r[i], IntblNeupunkte.h[i], false);
    };
    // The field number is copied into the handler because symbolfeld is local to the constructor.
    // In a batch run neither the active field nor the rings are touched.
    l.sym[i]->onGotFocus = [this, i, nummer = symbolfeld[i]] {
      if (StapelLaeuft()) return;
      Opt().AktivesEingabefeld = nummer;
      Ring(IntblNeupunkte.r[i], IntblNeupunkte.h[i], true);
    };
    l.sym[i]->onLostFocus = [this, i] {
      if (!StapelLaeuft()) Ring(IntblNeupunkte.r[i], IntblNeupunkte.h[i], false);
    };
  }

  Konstruktion k;
  k.titel = "VR 09.40 Schnitt Kreis / Gerade";
  k.caption = "Schnitt Kreis/Gerade";
  k.rissbez = &IntblRißbez;
  k.bernr = &IntblBernr;
  k.kopfTexte = {&IntblText(112), &IntblText(113)};
  k.ersterPunkt = &IntblK1_MittPnr;
  k.neu = &IntblNeu;
  k.ende = &IntblEnd;
  k.erzeugen = &Intbl_NeupErz;
  // The new-point fields are absent here: their own focus handlers set 12, 14, 15 and 17, and do
  // so outside a batch run.
  k.feldnummern = {{&IntblK1_MittPnr, 3}, {&IntblK1_Radius, 4}, {&IntblK1_BogenPnr, 5},
                   {&IntblK1_Pll, 6},     {&IntblG2_AnfPnr, 7}, {&IntblG2_EndPnr, 8},
                   {&IntblG2_Pll, 9},     {&IntblG2_PllPnr, 10}, {&IntblG2_SenkPnr, 11}};
  // The table is built at the time of the call, from the graphics the window holds then. The marks
  // follow the order of IntblMarken: start, end, centre, new point 1, new point 2; the last two
  // come again in k.neupunkte below.
  k.konstruktion = [this] {
    return Grafiktabelle{Bogen(IntblKreisbogen),  Linie(IntblLinien[0]),  Linie(IntblLinien[1]),
                         Marke(IntblMarken[0]),   Marke(IntblMarken[1]),  Marke(IntblMarken[2]),
                         Marke(IntblMarken[3]),   Marke(IntblMarken[4])};
  };
  k.neupunkte = [this] {
    return Grafiktabelle{Marke(IntblMarken[3], Bild::Immer), Marke(IntblMarken[4], Bild::Immer)};
  };
  k.neupunktnummern = {&Intbl_NeuPnr1, &Intbl_NeuPnr2};
  k.neupunktsymbole = {&Intbl_NeuSym1, &Intbl_NeuSym2};
  KonstruktionEinrichten(std::move(k));
}

// ---------------------------------------------------------------------------
// The circle

void QxIntblForm::KreisZeichnen() {
  // A radius of 0 or less is no circle: the old one is erased.
  if (IntblKreisRadius <= 0) {
    GrafikBogenAusblenden(IntblKreisbogen);
    GrafikBogenEntfernen(IntblKreisbogen);
    return;
  }
  // A full circle is drawn as an arc from 0 to 360. The radius is the one in force, so a radius of
  // 10 with an offset of 2 is drawn with 12.
  GrafikBogenErsetzen(IntblKreisbogen, IntblKreis1.mitte.rechts, IntblKreis1.mitte.hoch,
                      IntblKreisRadius, 0, 360, kGrafikRot, 0);
}

void QxIntblForm::MitteVerlassen() {
  Kreis& k = IntblKreis1;
  k.mitte.pnr = Getrimmt(IntblK1_MittPnr.text());
  if (k.mitte.pnr.empty()) {
    IntblPunktGefunden = 0;
    return;
  }
  // The lookup writes straight into IntblKreis1.mitte, so later steps use the new centre at once.
  // When it fails, the focus returns to the field and the circle is neither recomputed nor
  // redrawn.
  if ((IntblPunktGefunden = IntblPunktLesen(k.mitte.pnr, k.mitte)) == 0) {
    IntblK1_MittPnr.setFocus();
    return;
  }
  GrafikPunktHervorheben(IntblMarken[2], k.mitte.pnr, k.mitte.rechts, k.mitte.hoch, k.mitte.symbol,
                         1, kGrafikRot);
  mitteZ_.Zeigen(k.mitte);
  // A radius taken from an arc point follows its centre.
  if (k.radiusVomBogen) {
    // The offset survives a change of the centre. With the arc point at (3, 4), centre (0, 0) and
    // offset 1 the radius is 5 and 6 is in force; with the centre moved to (3, 0) the radius
    // becomes 4 and 5 is in force. The radius field shows the value without the offset, here 4.
    k.radius = BerechAbstand(k.bogen.rechts, k.bogen.hoch, k.mitte.rechts, k.mitte.hoch);
    IntblKreisRadius = KreisradiusInKraft(k.radius, k.offset);
    IntblK1_Radius.setText(Getrimmt(Zahl(k.radius)));
    KreisZeichnen();
  }
}

// The number boxes' names in the message of a text that is no number.
static constexpr const char* kRadius = "Kreis, Radius";
static constexpr const char* kOffset = "Kreis, Pll.-Abstand";
static constexpr const char* kAbstand = "Gerade, Pll.- Abstand";

void QxIntblForm::RadiusVerlassen() {
  // Left unchanged it takes nothing: a radius taken from an arc point stays
  // the distance itself, not the rounded text the field shows, and the arc
  // point and the offset stay.
  Feldschritt schritt(*this, IntblK1_Radius);
  if (!schritt.Geaendert()) return;
  // The field shows the radius in force: a negative radius counts with its
  // size; 0 (the field is emptied) or an empty field is no circle. A text
  // that is no number is refused and changes nothing.
  double wert = 0;
  if (!FormZahlAusFeld(IntblK1_Radius, kRadius, wert)) {
    schritt.Abgewiesen();
    return;
  }
  if (wert == 0) IntblK1_Radius.setText("");
  Kreis& k = IntblKreis1;
  k.radius = wert;
  // Without this a later change of the centre would make MitteVerlassen overwrite the typed radius
  // with a distance to the old arc point.
  k.radiusVomBogen = false;
  k.offset = 0;
  IntblKreisRadius = KreisradiusInKraft(wert, 0);
  KreisZeichnen();
  // A typed radius replaces the arc point and drops the offset.
  IntblK1_BogenPnr.setText("");
  IntblK1_Pll.setText("");
}

void QxIntblForm::BogenVerlassen() {
  Kreis& k = IntblKreis1;
  // Left unchanged it takes nothing: the offset stays.
  Feldschritt schritt(*this, IntblK1_BogenPnr);
  if (!schritt.Geaendert()) {
    // Other point fields write the same flag, so an unchanged field has to set it again from its
    // own text and point before a key handler reads it.
    IntblPunktGefunden = !Getrimmt(IntblK1_BogenPnr.text()).empty() && Bekannt(k.bogen) ? 1 : 0;
    return;
  }
  k.bogen.pnr = Getrimmt(IntblK1_BogenPnr.text());
  if (k.bogen.pnr.empty()) {
    IntblPunktGefunden = 0;
    return;
  }
  if (IntblPunktLesen(k.bogen.pnr, k.bogen) == 0) {
    IntblPunktGefunden = 0;
    // The number is dropped from the state as well as refused in the field. Radius, offset and the
    // drawn circle keep what they had, because they are set further down.
    k.bogen.pnr.clear();
    IntblK1_BogenPnr.setFocus();
    bogenZ_.Leeren();
    schritt.Abgewiesen();
    return;
  }
  bogenZ_.Zeigen(k.bogen);
  IntblK1_Pll.setText("");
  k.offset = 0;
  // The distance itself, not its rounded text, is the radius.
  k.radius = BerechAbstand(k.bogen.rechts, k.bogen.hoch, k.mitte.rechts, k.mitte.hoch);
  // The flag makes MitteVerlassen repeat this distance, so the radius also comes out right when
  // the centre is entered or changed after the arc point.
  k.radiusVomBogen = true;
  // The distance can be taken directly: the offset has just been set to 0 and a distance is not
  // negative.
  IntblKreisRadius = k.radius;
  KreisZeichnen();
  IntblK1_Radius.setText(Getrimmt(Zahl(k.radius)));
  IntblPunktGefunden = 1;
}

void QxIntblForm::OffsetVerlassen() {
  // The offset enters the radius once: radius + the offset as the field
  // holds it now (left unchanged, nothing is taken).
  Feldschritt schritt(*this, IntblK1_Pll);
  if (!schritt.Geaendert()) return;
  Kreis& k = IntblKreis1;
  if (!FormZahlAusFeld(IntblK1_Pll, kOffset, k.offset)) {
    schritt.Abgewiesen();
    return;
  }
  // The offset is added to k.radius, which stays as it was, so a second offset replaces the first.
  // With radius 10, an offset of 2 puts 12 in force, and changing it to 3 gives 13, not 15.
  IntblKreisRadius = KreisradiusInKraft(k.radius, k.offset);
  KreisZeichnen();
}

// ---------------------------------------------------------------------------
// The line

void QxIntblForm::LinienpunktVerlassen(ui::TextBox& feld, Punkt& p, GrafikMarke& marke,
                                       const Punktzeile& zeile, bool ende) {
  // Field, point, mark and label row must belong to the same end of the line. The point is a
  // member of IntblGerade2, so what the lookup writes into it is what the computation later uses.
  p.pnr = Getrimmt(feld.text());
  if (p.pnr.empty()) return;
  if ((IntblPunktGefunden = IntblPunktLesen(p.pnr, p)) == 0) {
    feld.setFocus();
    return;
  }
  GrafikPunktHervorheben(marke, p.pnr, p.rechts, p.hoch, p.symbol, 1, kGrafikRot);
  if (ende) {
    // When called for the end point, p is g.end itself, so the line already runs to the
    // coordinates just read.
    const Gerade& g = IntblGerade2;
    GrafikLinieErsetzen(IntblLinien[0], g.anf.rechts, g.anf.hoch, g.end.rechts, g.end.hoch,
                        kGrafikRot, 0);
  }
  zeile.Zeigen(p);
}

void QxIntblForm::AbstandTaste() {
  // A distance replaces the parallel point and the perpendicular point.
  Gerade& g = IntblGerade2;
  // Runs from the key handler of the distance field, before the field is left. By the time
  // AbstandVerlassen draws the parallel, the two competing points are gone from the state and from
  // the window; the old construction line stays drawn until then.
  g.pll.pnr.clear();
  g.senk.pnr.clear();
  IntblG2_PllPnr.setText("");
  IntblG2_SenkPnr.setText("");
  pllZ_.Leeren();
  senkZ_.Leeren();
}

void QxIntblForm::AbstandVerlassen() {
  Feldschritt schritt(*this, IntblG2_Pll);
  if (!schritt.Geaendert()) return;
  Gerade& g = IntblGerade2;
  // The text is saved before the number is read and put back afterwards, so the field goes on
  // showing what was typed.
  std::string text = IntblG2_Pll.text();
  if (!FormZahlAusFeld(IntblG2_Pll, kAbstand, g.abstand)) {
    schritt.Abgewiesen();
    return;
  }
  LinieLoeschen(IntblLinien[1]);
  IntblG2_Pll.setText(text);
  // The text decides here, not the value: an emptied field just removes the construction line,
  // while a typed 0 still counts as a parallel (form 2).
  if (!text.empty()) Konstruktionslinie(IntblLinien[1], g, 2);
}

void QxIntblForm::PllPnrVerlassen() {
  // The old construction line goes first, so that neither an emptied field nor a point that is not
  // found leaves one drawn that no longer fits the inputs.
  LinieLoeschen(IntblLinien[1]);
  Gerade& g = IntblGerade2;
  g.pll.pnr = Getrimmt(IntblG2_PllPnr.text());
  if (g.pll.pnr.empty()) return;
  if ((IntblPunktGefunden = IntblPunktLesen(g.pll.pnr, g.pll)) == 0) {
    // The number stays: the line is still the parallel through this point,
    // which computes nothing until the point is found.
    IntblG2_PllPnr.setFocus();
    pllZ_.Leeren();
    return;
  }
  Konstruktionslinie(IntblLinien[1], g, 3);
  pllZ_.Zeigen(g.pll);
  // The distance and the perpendicular point are cleared after the parallel point was found. After
  // a failed lookup they stay as they were.
  g.abstand = 0;
  IntblG2_Pll.setText("");
  g.senk.pnr.clear();
  IntblG2_SenkPnr.setText("");
  senkZ_.Leeren();
  // The test above excludes just 0, while the key handlers ask for a value above 0; setting 1
  // makes a successful lookup let the focus move on.
  IntblPunktGefunden = 1;
}

void QxIntblForm::SenkPnrVerlassen() {
  LinieLoeschen(IntblLinien[1]);
  Gerade& g = IntblGerade2;
  g.senk.pnr = Getrimmt(IntblG2_SenkPnr.text());
  if (g.senk.pnr.empty()) return;
  if ((IntblPunktGefunden = IntblPunktLesen(g.senk.pnr, g.senk)) == 0) {
    IntblG2_SenkPnr.setFocus();
    senkZ_.Leeren();
    // Unlike PllPnrVerlassen, a point that is not found is dropped from the line, so the state
    // names no perpendicular point although the field still shows the number.
    g.senk.pnr.clear();
    return;
  }
  Konstruktionslinie(IntblLinien[1], g, 4);
  senkZ_.Zeigen(g.senk);
  g.abstand = 0;
  IntblG2_Pll.setText("");
  g.pll.pnr.clear();
  IntblG2_PllPnr.setText("");
  pllZ_.Leeren();
  IntblPunktGefunden = 1;
}

// ---------------------------------------------------------------------------
// Reset and graphics

void QxIntblForm::IntblReset() {
  Kreis& k = IntblKreis1;
  Gerade& g = IntblGerade2;
  // The point numbers are cleared, but the coordinates in the points are not, so a coordinate left
  // there says nothing about whether a point is set.
  k.mitte.pnr.clear();
  k.bogen.pnr.clear();
  k.radius = k.offset = 0;
  k.radiusVomBogen = false;
  IntblKreisRadius = 0;
  g.anf.pnr.clear();
  g.end.pnr.clear();
  g.pll.pnr.clear();
  g.senk.pnr.clear();
  g.abstand = 0;
  // The fields IntblRißbez and IntblBernr are not in this list and keep their text through a
  // reset.
  for (ui::TextBox* t : {&IntblK1_MittPnr, &IntblK1_Radius, &IntblK1_BogenPnr, &IntblK1_Pll,
                         &IntblG2_AnfPnr, &IntblG2_EndPnr, &IntblG2_Pll, &IntblG2_PllPnr,
                         &IntblG2_SenkPnr, &Intbl_NeuPnr1, &Intbl_NeuSym1, &Intbl_NeuPnr2,
                         &Intbl_NeuSym2})
    t->setText("");
  for (const Punktzeile* z : {&mitteZ_, &bogenZ_, &anfZ_, &endZ_, &pllZ_, &senkZ_}) z->Leeren();
  for (ui::Label* l : {&IntblTau, &Intbl_NeuRechts1, &Intbl_NeuHöhe1, &Intbl_NeuHoch1,
                       &Intbl_NeuRechts2, &Intbl_NeuHoch2, &Intbl_NeuHöhe2})
    l->setCaption("");
  Intbl_NeupErz.setEnabled(false);
  // The remembered computation goes together with the shown results, so nothing can be created
  // from inputs that were just cleared.
  BerechnungMerken(false);
  IntblGrafikLöschen();
}

void QxIntblForm::IntblGrafikLöschen() {
  GrafikAnschlussLoeschen();
  Ring(IntblNeupunkte.r[1], IntblNeupunkte.h[1], false);
  Ring(IntblNeupunkte.r[0], IntblNeupunkte.h[0], false);
}

void QxIntblForm::BeimEntladen() {
  Ring(IntblNeupunkte.r[0], IntblNeupunkte.h[0], false);
  Ring(IntblNeupunkte.r[1], IntblNeupunkte.h[1], false);
}

// ---------------------------------------------------------------------------
// Intersection and new points

int QxIntblForm::Geradenart() const {
  // Maps 0 to -1, the value IntblGeradenart also starts with; Neuberechnen treats anything below 1
  // as a contradiction in the inputs.
  const int form = Geradenform(IntblGerade2);
  return form == 0 ? -1 : form;
}

std::string QxIntblForm::Eingabestand() const {
  std::string s;
  // Joins texts, point numbers and values so that two states can be compared as strings. The texts
  // alone would miss a point whose coordinates changed under the same number. The separator keeps
  // "1" and "23" ("1;23;") apart from "12" and "3" ("12;3;"). New numbers and symbols are left
  // out, so typing them does not change the state; the arc point's effect is held in
  // IntblKreisRadius.
  for (const ui::TextBox* t : {&IntblK1_MittPnr, &IntblK1_Radius, &IntblK1_BogenPnr, &IntblK1_Pll,
                               &IntblG2_AnfPnr, &IntblG2_EndPnr, &IntblG2_Pll, &IntblG2_PllPnr,
                               &IntblG2_SenkPnr})
    s += t->text() + ";";
  const Kreis& k = IntblKreis1;
  const Gerade& g = IntblGerade2;
  s += k.mitte.pnr + ";" + g.anf.pnr + ";" + g.end.pnr + ";" + g.pll.pnr + ";" + g.senk.pnr + ";";
  return s + Werte({k.mitte.rechts, k.mitte.hoch, IntblKreisRadius, g.anf.rechts, g.anf.hoch,
                    g.end.rechts, g.end.hoch, g.abstand, g.pll.rechts, g.pll.hoch, g.senk.rechts,
                    g.senk.hoch, static_cast<double>(IntblGeradenart)});
}

void QxIntblForm::NeuPnr1Fokus() {
  // In a batch run the focus must not compute: Wiedergabe sets the form of the line from its
  // record and calls IntblZeigeSchnitt itself.
  if (StapelLaeuft()) return;
  Opt().AktivesEingabefeld = 12;
  Neuberechnen();
}

void QxIntblForm::Neuberechnen() {
  // Nothing is computed while a number box shows a text that is no number.
  if (!FormZahlAusFeld(IntblK1_Radius, kRadius) || !FormZahlAusFeld(IntblK1_Pll, kOffset) ||
      !FormZahlAusFeld(IntblG2_Pll, kAbstand)) {
    BerechnungMerken(false);
    return;
  }
  // Kept in a member because Anlegen later passes the same form to the print and to the batch
  // record.
  IntblGeradenart = Geradenart();
  if (IntblGeradenart < 1) {
    Intbl_NeuRechts1.setCaption("###Fehler");
    Intbl_NeuHoch1.setCaption("###Fehler");
    IntblTau.setCaption("");
    Ring(IntblNeupunkte.r[1], IntblNeupunkte.h[1], false);
    Ring(IntblNeupunkte.r[0], IntblNeupunkte.h[0], false);
    BerechnungMerken(false);
    return;
  }
  const Kreis& k = IntblKreis1;
  // The arc point matters just while the radius comes from it; with a typed radius it may be
  // missing.
  if (!Bekannt(k.mitte) || (k.radiusVomBogen && !Bekannt(k.bogen)) || !Bekannt(IntblGerade2)) {
    // A point of the circle or the line that was not found computes nothing.
    LoesungenLeeren(IntblNeupunkte);
    return;
  }
  IntblZeigeSchnitt();
}

bool QxIntblForm::IntblZeigeSchnitt() {
  // Each computation empties the second symbol but leaves the first, so a caller that wants to set
  // the second symbol has to do it after this call.
  Intbl_NeuSym2.setText("");
  const Kreis& k = IntblKreis1;
  const Gerade& g = IntblGerade2;
  // No radius in force (an empty radius field, or an offset that takes the
  // whole radius away) is no circle: nothing is computed, and the window
  // says so.
  if (!KreisVorhanden("Kreis", k.radius, k.offset)) {
    LoesungenZeigen(IntblNeupunkte, 0, 0, 0, 0, 0, 0);
    return false;
  }
  double r1 = 0, h1 = 0, r2 = 0, h2 = 0, grad = 0;
  // The result is the number of solutions, negative when nothing could be computed. With centre
  // (0, 0), radius 5 and a line from (-10, 3) to (10, 3) the half chord is the root of 25 - 9,
  // which is 4: point 1 is (4, 3), further along the line, and point 2 is (-4, 3). The same line
  // at Hoch 5 touches in (0, 5), and at Hoch 6 there is no intersection and the method returns
  // false.
  const int e = BerechSchnittKreisGerade(
      g.anf.rechts, g.anf.hoch, g.end.rechts, g.end.hoch, g.abstand, g.pll.rechts, g.pll.hoch,
      g.senk.rechts, g.senk.hoch, k.mitte.rechts, k.mitte.hoch, IntblKreisRadius, IntblGeradenart,
      r1, h1, r2, h2, grad);
  if (e < 0) {
    // Nothing to show (coinciding line points): the labels stay, nothing
    // can be created.
    BerechnungMerken(false);
    return false;
  }
  LoesungenZeigen(IntblNeupunkte, e, r1, h1, r2, h2, grad);
  return e > 0;
}

void QxIntblForm::ZumZweitenPunkt() {
  if (Intbl_NeuPnr2.enabled())
    Intbl_NeuPnr2.setFocus();
  else
    Intbl_NeuSym2.setFocus();
}

void QxIntblForm::NeuPnrEnter(int i, int& zeichen) {
  // Enter is taken in every case. A number that is not free keeps the focus in the field. An empty
  // first number skips its symbol and goes on to the second point, while an empty second number
  // still leads to its symbol field, where Enter creates the points.
  zeichen = 0;
  const std::string pnr = Getrimmt(IntblNeupunkte.pnr[i]->text());
  if (!pnr.empty() && !NeupunktnummerFrei(pnr)) return;
  if (i == 0 && pnr.empty())
    ZumZweitenPunkt();
  else
    IntblNeupunkte.sym[i]->setFocus();
}

bool QxIntblForm::Erzeugen(bool weiter) {
  const std::string p1 = Getrimmt(Intbl_NeuPnr1.text());
  const std::string p2 = Getrimmt(Intbl_NeuPnr2.text());
  // Only solutions of the computation of the fields as they stand.
  const bool zweiter = !p2.empty() && IntblNeupunkte.anzahl == 2;
  // A second number counts when there are two solutions; with one solution it is passed on as
  // empty. Having nothing to create is no failure and returns true, whereas false means that the
  // solutions were not stored.
  if (!Erzeugbar(!p1.empty() || zweiter)) return true;
  const int r = Anlegen(p1, Intbl_NeuSym1.text(), zweiter ? p2 : "", Intbl_NeuSym2.text());
  if (!LoesungenGespeichert(r, IntblNeupunkte)) return false;
  if (weiter) IntblNeu.setFocus();
  return true;
}

// Shared by the button and the batch replay. LoesungenAnlegen receives the marks of the new points
// and two callbacks, one for the print and one for the batch record, which both read the circle
// and line as they stand at the call.
int QxIntblForm::Anlegen(const std::string& pnr1, const std::string& sym1,
                         const std::string& pnr2, const std::string& sym2) {
  const Kreis& k = IntblKreis1;
  const Gerade& g = IntblGerade2;
  const Punktattribute quellen[3] = {g.anf.attribute, g.end.attribute, k.mitte.attribute};
  const Loesungen& l = IntblNeupunkte;
  const int r = LoesungenAnlegen(
      l, pnr1, sym1, pnr2, sym2, quellen, IntblMarken[3], IntblMarken[4],
      [&](const DruckPunkt& p1, const DruckPunkt& p2) {
        DruckSchnittKreisGerade(Druck(k.mitte), Wert(IntblKreisRadius), Druck(g), IntblGeradenart,
                                p1, p2, Wert(l.tauGon), l.anzahl != 2);
      },
      [&](const Wert& nr1, const Wert& s1, const Wert& nr2, const Wert& s2) {
        // The radius written is the one in force, with the offset already in it. That is why
        // Wiedergabe reads a single radius and sets the offset to 0; adding an offset there would
        // count it twice.
        StapelSchreibenKreisGerade(Opt().RechenTitel, Kor().KorDateiname, Wert(k.mitte.pnr),
                                   Wert(IntblKreisRadius), Wert(g.anf.pnr), Wert(g.end.pnr),
                                   Wert(g.abstand), Wert(g.pll.pnr), Wert(g.senk.pnr), Wert(100.0),
                                   IntblGeradenart, nr1, s1, nr2, s2);
      });
  // IntblNeupunktAnzahl is a reference to Satzzaehler, so this raises the counter of the base
  // class.
  if (r != -1) ++IntblNeupunktAnzahl;
  return r;
}

// ---------------------------------------------------------------------------
// Batch replay

Berechnungsfenster::Wiedergabeergebnis QxIntblForm::Wiedergabe() {
  Kreis& k = IntblKreis1;
  Gerade& g = IntblGerade2;
  double radius = 0;
  int art = 0;
  std::string n1, s1, n2, s2;
  bool ohne1 = false, ohne2 = false;
  // Taken before the record is read, because Lesefehler needs the state from before the read.
  const long gemeldet = StapelFehlerGemeldet();
  if (StapelLesenKreisGerade(k.mitte.pnr, radius, g.anf.pnr, g.end.pnr, g.abstand, g.pll.pnr,
                             g.senk.pnr, art, n1, s1, n2, s2, &ohne1, &ohne2) < 0)
    return Lesefehler(gemeldet);
  IntblRißbez.setText(BibTextAusWert(Opt().Rissbezeichnung));
  IntblBernr.setText(BibTextAusWert(Opt().Berechnungsnummer));
  // Centre, start and end are needed for every form of the line. The first one not found ends the
  // replay before anything is drawn or any input field is filled.
  for (Punkt* p : {&k.mitte, &g.anf, &g.end})
    if ((IntblPunktGefunden = IntblPunktLesen(p->pnr, *p)) == 0) return NichtGefunden(p->pnr);

  GrafikPunktHervorheben(IntblMarken[2], k.mitte.pnr, k.mitte.rechts, k.mitte.hoch, k.mitte.symbol,
                         1, kGrafikRot);
  IntblK1_MittPnr.setText(k.mitte.pnr);
  mitteZ_.Zeigen(k.mitte);
  k.radius = radius;
  k.offset = 0;
  // The record holds no arc point, so the radius counts as typed.
  k.radiusVomBogen = false;
  IntblKreisRadius = KreisradiusInKraft(radius, 0);
  IntblK1_Radius.setText(Zahl(radius));
  GrafikPunktHervorheben(IntblMarken[0], g.anf.pnr, g.anf.rechts, g.anf.hoch, g.anf.symbol, 1,
                         kGrafikRot);
  IntblG2_AnfPnr.setText(g.anf.pnr);
  anfZ_.Zeigen(g.anf);
  GrafikPunktHervorheben(IntblMarken[1], g.end.pnr, g.end.rechts, g.end.hoch, g.end.symbol, 1,
                         kGrafikRot);
  IntblG2_EndPnr.setText(g.end.pnr);
  endZ_.Zeigen(g.end);
  GrafikLinieErsetzen(IntblLinien[0], g.anf.rechts, g.anf.hoch, g.end.rechts, g.end.hoch,
                      kGrafikRot, 0);
  for (ui::TextBox* t : {&IntblK1_MittPnr, &IntblK1_Radius, &IntblK1_BogenPnr, &IntblK1_Pll,
                         &IntblG2_AnfPnr, &IntblG2_EndPnr, &IntblG2_Pll, &IntblG2_PllPnr,
                         &IntblG2_SenkPnr})
    t->setEnabled(false);
  KreisZeichnen();

  LinieLoeschen(IntblLinien[1]);
  if (art == 2) IntblG2_Pll.setText(Zahl(g.abstand));
  // The pointers lead into IntblGerade2, so the lookup fills the very point that is drawn and
  // intersected. Form 3 reads the parallel point and form 4 the perpendicular point; with form 1
  // or 2 both passes are skipped and no further point is needed.
  for (auto [form, p, feld, zeile] :
       {std::tuple{3, &g.pll, &IntblG2_PllPnr, &pllZ_}, {4, &g.senk, &IntblG2_SenkPnr, &senkZ_}}) {
    if (art != form) continue;
    if ((IntblPunktGefunden = IntblPunktLesen(p->pnr, *p)) == 0) return NichtGefunden(p->pnr);
    feld->setText(p->pnr);
    zeile->Zeigen(*p);
  }
  Konstruktionslinie(IntblLinien[1], g, art);

  // The form comes from the record and not from Geradenart, and must be set before
  // IntblZeigeSchnitt, which reads it.
  IntblGeradenart = art;
  const bool berechnet = IntblZeigeSchnitt();
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &Intbl_NeuPnr1, &Intbl_NeuSym1, &Intbl_NeuPnr2, &Intbl_NeuSym2, &Intbl_NeupErz})
    c->setEnabled(false);
  const std::string nr1 = Loesungsnummer(n1, ohne1), nr2 = Loesungsnummer(n2, ohne2);
  // Numbers and symbols are filled in after the computation, since IntblZeigeSchnitt empties the
  // second symbol. A solution without a number shows no symbol either.
  Intbl_NeuPnr1.setText(nr1);
  Intbl_NeuSym1.setText(nr1.empty() ? "" : s1);
  Intbl_NeuPnr2.setText(nr2);
  Intbl_NeuSym2.setText(nr2.empty() ? "" : s2);
  // No intersection: nothing is stored or written.
  if (!berechnet) return Wiedergabeergebnis::Fertig;
  if (Anlegen(nr1, s1, nr2, s2) < 0) return Wiedergabeergebnis::Abgebrochen;
  // Reached after the solutions were stored; a replay without an intersection, or one that was
  // broken off, leaves the Berechnungsnummer as it is.
  BerechnungsnummerErhoehen();
  return Wiedergabeergebnis::Fertig;
}
