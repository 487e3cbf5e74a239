/*
 * Runs the window that intersects two straight lines, each given by two points and optionally
 * shifted by a distance, a parallel point or a perpendicular point, and stores the intersection as
 * a new point. Both lines share the same handlers: a Geradenfelder record bundles one line's
 * controls, data and graphics. Leaving a box reads its point and draws it, and focusing the new
 * point's number box computes the intersection. Erzeugen stores the result, provided the
 * computation still matches the inputs. Wiedergabe follows the same path from a batch record, with
 * the boxes disabled. IntllPunktGefunden carries the last lookup result between the leave handlers
 * and the key handlers.
 */
#include "windows/intersections/QxIntllForm.h"

#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "protokoll/DruckErgebnis.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "ui/Backend.h"


QxIntllForm::QxIntllForm() : Konstruktionsfenster("QxIntllForm") {
  setCaption("Geradenschnitt");
  setDesignClientSize(6900, 6000);
  for (ui::Label* l : {&IntllG1_AnfRechts, &IntllG1_AnfHoch, &IntllG1_AnfHöhe, &IntllG1_EndRechts,
                       &IntllG1_EndHoch, &IntllG1_EndHöhe, &IntllG1_PllRechts, &IntllG1_PllHoch,
                       &IntllG1_PllHöhe, &IntllG1_SenkRechts, &IntllG1_SenkHoch, &IntllG1_SenkHöhe,
                       &IntllG2_AnfRechts, &IntllG2_AnfHoch, &IntllG2_AnfHöhe, &IntllG2_EndRechts,
                       &IntllG2_EndHoch, &IntllG2_EndHöhe, &IntllG2_PllRechts, &IntllG2_PllHoch,
                       &IntllG2_PllHöhe, &IntllG2_SenkRechts, &IntllG2_SenkHoch, &IntllG2_SenkHöhe,
                       &Intll_NeuRechts, &Intll_NeuHoch, &Intll_Tau, &IntllText(6), &IntllText(7),
                       &IntllText(8), &IntllText(16), &IntllText(17), &IntllText(18)})
    l->setAlignment(ui::Alignment::Right);

  linie1_ = {&IntllGerade1,
             &IntllG1_AnfPnr,
             &IntllG1_EndPnr,
             &IntllG1_Pll,
             &IntllG1_PllPnr,
             &IntllG1_SenkPnr,
             {&IntllG1_AnfRechts, &IntllG1_AnfHoch, &IntllG1_AnfHöhe, &IntllG1_AnfSym},
             {&IntllG1_EndRechts, &IntllG1_EndHoch, &IntllG1_EndHöhe, &IntllG1_EndSym},
             {&IntllG1_PllRechts, &IntllG1_PllHoch, &IntllG1_PllHöhe, &IntllG1_PllSym},
             {&IntllG1_SenkRechts, &IntllG1_SenkHoch, &IntllG1_SenkHöhe, &IntllG1_SenkSym},
             &IntllLinien[0],
             &IntllLinien[1],
             &IntllMarken[0],
             &IntllMarken[1],
             &IntllG2_AnfPnr,
             true};
  linie2_ = {&IntllGerade2,
             &IntllG2_AnfPnr,
             &IntllG2_EndPnr,
             &IntllG2_Pll,
             &IntllG2_PllPnr,
             &IntllG2_SenkPnr,
             {&IntllG2_AnfRechts, &IntllG2_AnfHoch, &IntllG2_AnfHöhe, &IntllG2_AnfSym},
             {&IntllG2_EndRechts, &IntllG2_EndHoch, &IntllG2_EndHöhe, &IntllG2_EndSym},
             {&IntllG2_PllRechts, &IntllG2_PllHoch, &IntllG2_PllHöhe, &IntllG2_PllSym},
             {&IntllG2_SenkRechts, &IntllG2_SenkHoch, &IntllG2_SenkHöhe, &IntllG2_SenkSym},
             &IntllLinien[2],
             &IntllLinien[3],
             &IntllMarken[2],
             &IntllMarken[3],
             &Intll_NeuPnr,
             false};
  // Binding has to follow the two assignments, because LinieBinden dereferences the control
  // pointers at once. The handlers keep a reference to the member record itself, not a copy.
  LinieBinden(linie1_);
  LinieBinden(linie2_);

  // --- keys: Enter, Up and Down of the table ---
  auto gefunden = [this] { return IntllPunktGefunden >= 1; };
  // Builds the key table shared by the point number boxes, which differ just in what Enter, Up and
  // Down do.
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
  auto fokus = [](ui::Control& c) { return [&c] { c.setFocus(); }; };
  TastenBinden(IntllG1_AnfPnr, punkt(
                                   EnterWennGefuellt(IntllG1_AnfPnr, IntllG1_EndPnr),
                                   [this, gefunden] {
                                     if (gefunden()) IntllG2_SenkPnr.setFocus();
                                   },
                                   [this, gefunden] {
                                     if (gefunden()) IntllG1_EndPnr.setFocus();
                                   }));
  // Down depends on the box having text, not on IntllPunktGefunden, while Up moves without a
  // condition.
  TastenBinden(IntllG1_EndPnr,
               punkt(EnterWennGefuellt(IntllG1_EndPnr, IntllG2_AnfPnr), fokus(IntllG1_AnfPnr), [this] {
                 if (!Getrimmt(IntllG1_EndPnr.text()).empty()) IntllG1_Pll.setFocus();
               }));
  TastenBinden(IntllG1_PllPnr, punkt(
                                   [this](int& z) {
                                     z = 0;  // taken also when empty, without moving
                                     if (!Getrimmt(IntllG1_PllPnr.text()).empty())
                                       IntllG2_AnfPnr.setFocus();
                                   },
                                   [this] {
                                     // The leave handler is called by hand before the test, so
                                     // that IntllPunktGefunden speaks for this box and not for one
                                     // read earlier. An empty box sets it to 1 and lets the focus
                                     // move on.
                                     PllPnrVerlassen(linie1_);
                                     if (IntllPunktGefunden > 0) IntllG1_Pll.setFocus();
                                   },
                                   [this] {
                                     PllPnrVerlassen(linie1_);
                                     if (IntllPunktGefunden > 0) IntllG1_SenkPnr.setFocus();
                                   }));
  TastenBinden(IntllG1_SenkPnr, punkt(EnterWennGefuellt(IntllG1_SenkPnr, IntllG2_AnfPnr),
                                      fokus(IntllG1_PllPnr), fokus(IntllG2_AnfPnr)));
  TastenBinden(IntllG2_AnfPnr, punkt(EnterWennGefuellt(IntllG2_AnfPnr, IntllG2_EndPnr),
                                     fokus(IntllG1_SenkPnr), fokus(IntllG2_EndPnr)));
  TastenBinden(IntllG2_EndPnr, punkt(
                                   EnterWennGefuellt(IntllG2_EndPnr, Intll_NeuPnr),
                                   [this, gefunden] {
                                     if (gefunden()) IntllG2_AnfPnr.setFocus();
                                   },
                                   [this, gefunden] {
                                     if (gefunden()) IntllG2_Pll.setFocus();
                                   }));
  TastenBinden(IntllG2_PllPnr, punkt(EnterNach(Intll_NeuPnr), fokus(IntllG2_Pll),
                                     fokus(IntllG2_SenkPnr)));
  TastenBinden(IntllG2_SenkPnr, punkt(
                                    [this](int& z) {
                                      // With an empty box the stored number is dropped and the key
                                      // code stays as it was; the focus is not moved here. Only a
                                      // filled box takes the key and goes on to the new point.
                                      if (Getrimmt(IntllG2_SenkPnr.text()).empty()) {
                                        IntllGerade2.senk.pnr.clear();
                                        return;
                                      }
                                      z = 0;
                                      Intll_NeuPnr.setFocus();
                                    },
                                    fokus(IntllG2_PllPnr), fokus(Intll_NeuPnr)));
  // Enter is taken as soon as a number is present, but the focus reaches the symbol box only if
  // NeupunktnummerFrei accepts that number.
  auto neuPnrEnter = [this](int& z) {
    const std::string pnr = Getrimmt(Intll_NeuPnr.text());
    if (pnr.empty()) return;
    z = 0;
    if (NeupunktnummerFrei(pnr)) Intll_NeuSym.setFocus();
  };
  // Down shares the Enter handler. It needs a key code to write to, so it gets a local 13, whose
  // final value is ignored.
  TastenBinden(Intll_NeuPnr, punkt(neuPnrEnter, fokus(IntllG2_SenkPnr), [neuPnrEnter] {
                 int z = 13;
                 neuPnrEnter(z);
               }));
  Tasten sym;
  sym.esc = false;
  sym.nummer = true;
  sym.enter = [this](int& z) {
    z = 0;
    NeupunktEnter();
  };
  sym.hoch = fokus(Intll_NeuPnr);
  TastenBinden(Intll_NeuSym, sym);

  // --- the new point's fields ---
  Intll_NeuPnr.onGotFocus = [this] { NeuPnrFokus(); };
  // The batch test matters because Wiedergabe fills this box too, and a replay must not switch the
  // create button on. Clearing the box does not enable it either.
  Intll_NeuPnr.onChange = [this] {
    if (!StapelLaeuft() && !Intll_NeuPnr.text().empty()) IntllNeupErz.setEnabled(true);
  };
  Intll_NeuPnr.onLostFocus = [this] {
    if (!StapelLaeuft()) Ring(IntllNeupunkt.rechts, IntllNeupunkt.hoch, false);
  };
  Intll_NeuSym.onGotFocus = [this] { Ring(IntllNeupunkt.rechts, IntllNeupunkt.hoch, true); };
  Intll_NeuSym.onLostFocus = [this] { Ring(IntllNeupunkt.rechts, IntllNeupunkt.hoch, false); };

  Konstruktion k;
  k.titel = "VR 09.00 Geradenschnitt";
  k.caption = "Geradenschnitt";
  k.rissbez = &IntllRißbez;
  k.bernr = &IntllBernr;
  k.kopfTexte = {&IntllText(112), &IntllText(113)};
  k.ersterPunkt = &IntllG1_AnfPnr;
  k.neu = &IntllNeu;
  k.ende = &IntllEnd;
  k.erzeugen = &IntllNeupErz;
  // Intll_NeuPnr is missing from this list because NeuPnrFokus sets its field number, 13, itself.
  k.feldnummern = {{&IntllG1_AnfPnr, 3},  {&IntllG1_EndPnr, 4},  {&IntllG1_Pll, 5},
                   {&IntllG1_PllPnr, 6},  {&IntllG1_SenkPnr, 7}, {&IntllG2_AnfPnr, 8},
                   {&IntllG2_EndPnr, 9},  {&IntllG2_Pll, 10},    {&IntllG2_PllPnr, 11},
                   {&IntllG2_SenkPnr, 12}, {&IntllNeu, 15},      {&Intll_NeuSym, 16},
                   {&IntllEnd, 16}};
  // The table is built at each call, so it reads the line and marker entries as they are then. The
  // new point's marker, IntllMarken[4], is kept apart in the neupunkte table below.
  k.konstruktion = [this] {
    return Grafiktabelle{Linie(IntllLinien[0]), Linie(IntllLinien[1]), Linie(IntllLinien[2]),
                         Linie(IntllLinien[3]), Marke(IntllMarken[0]), Marke(IntllMarken[1]),
                         Marke(IntllMarken[2]), Marke(IntllMarken[3])};
  };
  k.neupunkte = [this] { return Grafiktabelle{Marke(IntllMarken[4], Bild::Immer)}; };
  k.neuTaste = Konstruktion::NeuTaste::AusserhalbStapel;
  k.neupunktnummern = {&Intll_NeuPnr};
  k.neupunktsymbole = {&Intll_NeuSym};
  KonstruktionEinrichten(std::move(k));
}

// ---------------------------------------------------------------------------
// The lines

void QxIntllForm::LinieBinden(Geradenfelder& l) {
  l.anf->onLostFocus = [this, &l] { AnfVerlassen(l); };
  l.end->onLostFocus = [this, &l] { EndVerlassen(l); };
  l.pll->onLostFocus = [this, &l] { AbstandVerlassen(l); };
  l.pllPnr->onLostFocus = [this, &l] { PllPnrVerlassen(l); };
  l.senk->onLostFocus = [this, &l] { SenkPnrVerlassen(l); };

  Tasten abstand;
  abstand.dezimal = true;
  abstand.jedeTaste = [this, &l](int& z) { AbstandTaste(l, z); };
  // Enter, Up and Down first move the focus and then take the distance by an explicit call.
  // AbstandVerlassen is also the onLostFocus handler, and its test for a changed text keeps an
  // unchanged box from being taken again.
  abstand.enter = [this, &l](int& z) {
    z = 0;
    l.nachAbstand->setFocus();
    AbstandVerlassen(l);
  };
  abstand.hoch = [this, &l] {
    l.end->setFocus();
    AbstandVerlassen(l);
  };
  abstand.runter = [this, &l] {
    l.pllPnr->setFocus();
    AbstandVerlassen(l);
  };
  TastenBinden(*l.pll, abstand);
}

void QxIntllForm::AnfVerlassen(Geradenfelder& l) {
  const std::string t = Getrimmt(l.anf->text());
  // An empty box starts no lookup and does not pull the focus back; the stored point and
  // IntllPunktGefunden keep their values.
  if (t.empty()) return;
  Punkt& p = l.g->anf;
  p.pnr = t;
  IntllPunktGefunden = IntllPunktLesen(t, p);
  // An unknown number sends the focus back to the box, and the marker and coordinate labels are
  // not updated. The zero left in IntllPunktGefunden also blocks those arrow keys that test it.
  if (IntllPunktGefunden == 0) {
    l.anf->setFocus();
    return;
  }
  GrafikPunktHervorheben(*l.markeAnf, p.pnr, p.rechts, p.hoch, p.symbol, 1, kGrafikRot);
  if (l.ersteLinie) l.anf->setText(BibFormatDezimal(Wert(t), -1));
  l.anfZ.Zeigen(p);
}

// Works like AnfVerlassen for the end point and then draws the line between both points. The start
// coordinates come from the stored record, so the start point has to be read before this one.
void QxIntllForm::EndVerlassen(Geradenfelder& l) {
  const std::string t = Getrimmt(l.end->text());
  if (t.empty()) return;
  Punkt& p = l.g->end;
  p.pnr = t;
  IntllPunktGefunden = IntllPunktLesen(t, p);
  if (IntllPunktGefunden == 0) {
    l.end->setFocus();
    return;
  }
  GrafikPunktHervorheben(*l.markeEnd, p.pnr, p.rechts, p.hoch, p.symbol, 1, kGrafikRot);
  l.endZ.Zeigen(p);
  GrafikLinieErsetzen(*l.linie, l.g->anf.rechts, l.g->anf.hoch, p.rechts, p.hoch, kGrafikRot, 0);
}

// Together with PllPnrVerlassen and SenkPnrVerlassen this keeps a line to one kind of shift:
// whichever is entered last clears the other two, in the stored data as well as in the boxes and
// labels.
void QxIntllForm::AbstandTaste(Geradenfelder& l, int&) {
  // A distance replaces the parallel point and the perpendicular point.
  l.g->pll.pnr.clear();
  l.g->senk.pnr.clear();
  l.pllPnr->setText("");
  l.senk->setText("");
  l.pllZ.Leeren();
  l.senkZ.Leeren();
}

// A line's distance box named in the message of a text that is no number.
static std::string Abstandsname(const bool ersteLinie) {
  return ersteLinie ? "Gerade 1, Pll.- Abstand" : "Gerade 2, Pll.- Abstand";
}

void QxIntllForm::AbstandVerlassen(Geradenfelder& l) {
  // A disabled box belongs to a replay, where LinieWiedergeben sets the value and draws the line.
  // The same test opens PllPnrVerlassen and SenkPnrVerlassen.
  if (!l.pll->enabled()) return;
  // Left unchanged it takes nothing.
  Feldschritt schritt(*this, *l.pll);
  if (!schritt.Geaendert()) return;
  // The text is copied before the conversion and put back afterwards, so the box ends up showing
  // what was typed.
  std::string text = l.pll->text();
  // On success this writes the number to the line's abstand. On failure the step is rejected
  // before the construction line is touched.
  if (!FormZahlAusFeld(*l.pll, Abstandsname(l.ersteLinie), l.g->abstand)) {
    schritt.Abgewiesen();
    return;
  }
  LinieLoeschen(*l.konstr);
  l.pll->setText(text);
  // An emptied box leaves the old construction line erased and draws no new one. Kind 2 is the
  // distance, 3 the parallel point and 4 the perpendicular point, the same digits that make up the
  // intersection code.
  if (!text.empty()) Konstruktionslinie(*l.konstr, *l.g, 2);
}

void QxIntllForm::PllPnrVerlassen(Geradenfelder& l) {
  if (!l.pllPnr->enabled()) return;
  // The old construction line goes before the lookup, so an empty or unknown number does not leave
  // a line from an earlier entry on the drawing.
  LinieLoeschen(*l.konstr);
  Gerade& g = *l.g;
  g.pll.pnr = Getrimmt(l.pllPnr->text());
  if (g.pll.pnr.empty()) {
    l.pllPnr->setText("");
    l.pllZ.Leeren();
    // Empty counts as found, because the parallel point is optional and the arrow keys test this
    // value right after the call.
    IntllPunktGefunden = 1;
    return;
  }
  IntllPunktGefunden = IntllPunktLesen(g.pll.pnr, g.pll);
  if (IntllPunktGefunden == 0) {
    l.pllPnr->setFocus();
    return;
  }
  Konstruktionslinie(*l.konstr, g, 3);
  l.pllZ.Zeigen(g.pll);
  // The parallel point replaces the distance and the perpendicular point.
  g.abstand = 0;
  l.pll->setText("");
  g.senk.pnr.clear();
  l.senk->setText("");
  l.senkZ.Leeren();
  IntllPunktGefunden = 1;
}

void QxIntllForm::SenkPnrVerlassen(Geradenfelder& l) {
  if (!l.senk->enabled()) return;
  LinieLoeschen(*l.konstr);
  Gerade& g = *l.g;
  g.senk.pnr = Getrimmt(l.senk->text());
  if (g.senk.pnr.empty()) {
    IntllPunktGefunden = 0;
    return;
  }
  IntllPunktGefunden = IntllPunktLesen(g.senk.pnr, g.senk);
  if (IntllPunktGefunden == 0) {
    l.senk->setFocus();
    return;
  }
  // The line is drawn once the lookup has filled the coordinates of g.senk. The steps below then
  // drop the other two kinds of shift.
  Konstruktionslinie(*l.konstr, g, 4);
  l.senkZ.Zeigen(g.senk);
  // The perpendicular point replaces the distance and the parallel point.
  g.abstand = 0;
  l.pll->setText("");
  l.pllPnr->setText("");
  g.pll.pnr.clear();
  l.pllZ.Leeren();
  IntllPunktGefunden = 1;
}

// ---------------------------------------------------------------------------
// Reset

void QxIntllForm::IntllReset() {
  // Clears the point numbers and distances but leaves the stored coordinates. The numbers decide
  // whether a point counts as entered, and a new lookup fills the coordinates again.
  for (Geradenfelder* l : {&linie1_, &linie2_}) {
    for (ui::TextBox* t : {l->anf, l->end, l->pll, l->pllPnr, l->senk}) t->setText("");
    for (const Punktzeile* z : {&l->anfZ, &l->endZ, &l->pllZ, &l->senkZ}) z->Leeren();
    l->g->anf.pnr.clear();
    l->g->end.pnr.clear();
    l->g->pll.pnr.clear();
    l->g->senk.pnr.clear();
    l->g->abstand = 0;
  }
  Intll_NeuPnr.setText("");
  Intll_NeuSym.setText("");
  IntllNeupErz.setEnabled(false);
  // Withdraws the remembered computation, so that Erzeugen cannot store a result belonging to the
  // cleared inputs.
  BerechnungMerken(false);
  IntllGrafikLöschen();
}

// ---------------------------------------------------------------------------
// Intersection and new point

int QxIntllForm::IntllSchnittartcode() const {
  const int a = Geradenform(IntllGerade1);
  if (a == 0) return -1;
  return 10 * a + Geradenform(IntllGerade2);
}

// Joins the inputs into one string, so that two states can be compared. It holds the box texts as
// well as the stored values, so a text typed but not yet taken makes a difference, and so do
// changed coordinates under the same number. The semicolons keep neighbours apart: "1" and "23"
// give "1;23;", "12" and "3" give "12;3;".
std::string QxIntllForm::Eingabestand() const {
  std::string s;
  for (const Geradenfelder* l : {&linie1_, &linie2_}) {
    for (const ui::TextBox* t : {l->anf, l->end, l->pll, l->pllPnr, l->senk}) s += t->text() + ";";
    const Gerade& g = *l->g;
    s += g.anf.pnr + ";" + g.end.pnr + ";" + g.pll.pnr + ";" + g.senk.pnr + ";";
    s += Werte({g.anf.rechts, g.anf.hoch, g.end.rechts, g.end.hoch, g.abstand, g.pll.rechts,
                g.pll.hoch, g.senk.rechts, g.senk.hoch});
  }
  return s + std::to_string(IntllNeupunkt.schnittartcode);
}

void QxIntllForm::NeuPnrFokus() {
  Opt().AktivesEingabefeld = 13;
  Neuberechnen();
}

// Each way out that yields no intersection calls BerechnungMerken(false), so an older result
// cannot be stored afterwards. The captions tell the cases apart: "###Fehler" for an incomplete
// line, blank for a point that was not found, "***kein Schnitt" from Intll_ZeigeSchnitt when the
// computation fails.
void QxIntllForm::Neuberechnen() {
  // Nothing is computed while a distance box shows a text that is no number.
  for (Geradenfelder* l : {&linie1_, &linie2_}) {
    if (l->pll->enabled() && !FormZahlAusFeld(*l->pll, Abstandsname(l->ersteLinie))) {
      BerechnungMerken(false);
      return;
    }
  }
  const int code = IntllSchnittartcode();
  if (code < 0 || code % 10 == 0) {
    Intll_NeuRechts.setCaption("###Fehler");
    Intll_NeuHoch.setCaption("###Fehler");
    Intll_Tau.setCaption("");
    BerechnungMerken(false);
    return;
  }
  if (!Bekannt(IntllGerade1) || !Bekannt(IntllGerade2)) {
    // A point of a line that was not found computes nothing.
    for (ui::Label* l : {&Intll_NeuRechts, &Intll_NeuHoch, &Intll_Tau}) l->setCaption("");
    BerechnungMerken(false);
    return;
  }
  // The code must be set first, since Intll_ZeigeSchnitt reads it from here and Eingabestand
  // includes it.
  IntllNeupunkt.schnittartcode = code;
  Intll_ZeigeSchnitt();
}

// Computes with the code already in IntllNeupunkt and returns whether an intersection exists.
// Neuberechnen ignores the answer; Wiedergabe uses it to decide whether to store a point.
bool QxIntllForm::Intll_ZeigeSchnitt() {
  const Gerade& a = IntllGerade1;
  const Gerade& b = IntllGerade2;
  // The results go to local variables first, so a failed computation leaves the coordinates in
  // IntllNeupunkt as they were.
  double rechts = 0, hoch = 0, grad = 0;
  const int e = BerechSchnittGeradeGerade(
      a.anf.rechts, a.anf.hoch, a.end.rechts, a.end.hoch, a.abstand, a.pll.rechts, a.pll.hoch,
      a.senk.rechts, a.senk.hoch, b.anf.rechts, b.anf.hoch, b.end.rechts, b.end.hoch, b.abstand,
      b.pll.rechts, b.pll.hoch, b.senk.rechts, b.senk.hoch, IntllNeupunkt.schnittartcode, rechts,
      hoch, grad);
  if (e != 0) {
    Intll_NeuRechts.setCaption("***kein Schnitt");
    Intll_NeuHoch.setCaption("***kein Schnitt");
    Intll_Tau.setCaption("");
    BerechnungMerken(false);
    return false;
  }
  IntllNeupunkt.rechts = rechts;
  IntllNeupunkt.hoch = hoch;
  IntllNeupunkt.tau = TauNachGon(grad);
  Intll_NeuRechts.setCaption(Zahl(rechts));
  Intll_NeuHoch.setCaption(Zahl(hoch));
  Intll_Tau.setCaption(Winkel(IntllNeupunkt.tau));
  Ring(rechts, hoch, true);
  BerechnungMerken(true);
  return true;
}

// Returns false only when storing failed. If there is nothing that may be created it returns true
// and changes nothing. After success the line inputs stay, and just the new point's number and
// symbol are emptied.
bool QxIntllForm::Erzeugen(bool weiter) {
  const std::string pnr = Getrimmt(Intll_NeuPnr.text());
  // Only the point of a computation that succeeded for the inputs as they
  // stand now.
  if (!Erzeugbar(!pnr.empty())) return true;
  if (Anlegen(pnr, Intll_NeuSym.text()) < 0) return false;
  Intll_NeuPnr.setText("");
  Intll_NeuSym.setText("");
  IntllNeupErz.setEnabled(false);
  BerechnungsnummerErhoehen();
  if (weiter) IntllNeu.setFocus();
  return true;
}

// Stores the computed point for both Erzeugen and Wiedergabe, and returns -1 on failure and 0 on
// success. It relies on the coordinates, angle and code in IntllNeupunkt, so Intll_ZeigeSchnitt
// must have succeeded before. Raising the calculation number is left to the callers.
int QxIntllForm::Anlegen(const std::string& pnr, const std::string& symbol) {
  const Gerade& a = IntllGerade1;
  const Gerade& b = IntllGerade2;
  // Neupunkt is the form's own record of the result here; the ::Neupunkt declared further down is
  // the global type that is handed over for saving.
  Neupunkt& n = IntllNeupunkt;
  n.symbol = symbol;
  // The attributes come from the two points that define each line. Parallel and perpendicular
  // points do not contribute.
  const Punktattribute quellen[4] = {a.anf.attribute, a.end.attribute, b.anf.attribute,
                                     b.end.attribute};
  ::Neupunkt neu;
  if (!Neupunktdaten(pnr, n.rechts, n.hoch, symbol, quellen, neu)) return -1;
  Neupunktsaetze saetze;
  saetze.einzelprotokoll = true;
  // Both writers take the number from aus, the output of the save, and not from pnr. They capture
  // local variables by reference and are therefore valid only during this call.
  saetze.protokoll = [&](const KorSpeichernAusgabe& aus) {
    DruckGeradenschnitt(Druck(a), Druck(b), n.schnittartcode,
                        {Wert(aus.Nummer), Wert(n.rechts), Wert(n.hoch)}, Wert(n.tau));
  };
  saetze.stapel = [&](const KorSpeichernAusgabe& aus) {
    StapelSchreibenGeradenschnitt(Opt().RechenTitel, Kor().KorDateiname, Wert(a.anf.pnr),
                                  Wert(a.end.pnr), Wert(a.abstand), Wert(a.pll.pnr),
                                  Wert(a.senk.pnr), Wert(100.0), Wert(b.anf.pnr), Wert(b.end.pnr),
                                  Wert(b.abstand), Wert(b.pll.pnr), Wert(b.senk.pnr), Wert(100.0),
                                  n.schnittartcode, Wert(aus.Nummer), Wert(symbol));
  };
  // A failed save returns before the marker, the last point and the counter are touched. After
  // success the number is taken from neu.
  if (NeupunktSpeichern(neu, saetze) < 0) return -1;
  n.pnr = neu.nummer;
  GrafikPunktHervorheben(IntllMarken[4], n.pnr, n.rechts, n.hoch, symbol, 1, kGrafikRot);
  Formular().LetzterPunkt = Wert(n.pnr);
  ++IntllNeupunktAnzahl;
  return 0;
}

// Takes the ring around the new point off the drawing when the window closes.
void QxIntllForm::BeimEntladen() { Ring(IntllNeupunkt.rechts, IntllNeupunkt.hoch, false); }

// ---------------------------------------------------------------------------
// Batch replay

bool QxIntllForm::LinieWiedergeben(Geradenfelder& l, int art) {
  Gerade& g = *l.g;
  LinieLoeschen(*l.konstr);
  if (art == 2) l.pll->setText(Zahl(g.abstand));
  if (art == 3) {
    if ((IntllPunktGefunden = IntllPunktLesen(g.pll.pnr, g.pll)) == 0) return false;
    l.pllPnr->setText(g.pll.pnr);
    l.pllZ.Zeigen(g.pll);
  }
  if (art == 4) {
    if ((IntllPunktGefunden = IntllPunktLesen(g.senk.pnr, g.senk)) == 0) return false;
    l.senk->setText(g.senk.pnr);
    l.senkZ.Zeigen(g.senk);
  }
  Konstruktionslinie(*l.konstr, g, art);
  return true;
}

Berechnungsfenster::Wiedergabeergebnis QxIntllForm::Wiedergabe() {
  Gerade& a = IntllGerade1;
  Gerade& b = IntllGerade2;
  int code = 0;
  std::string neuPnr, neuSymbol;
  // Fetched before the read, so that Lesefehler receives the state from before a failure.
  const long gemeldet = StapelFehlerGemeldet();
  if (StapelLesenGeradenschnitt(a.anf.pnr, a.end.pnr, a.abstand, a.pll.pnr, a.senk.pnr, b.anf.pnr,
                                b.end.pnr, b.abstand, b.pll.pnr, b.senk.pnr, code, neuPnr,
                                neuSymbol) < 0)
    return Lesefehler(gemeldet);
  IntllRißbez.setText(BibTextAusWert(Opt().Rissbezeichnung));
  IntllBernr.setText(BibTextAusWert(Opt().Berechnungsnummer));

  // The four defining points are looked up before anything is drawn, so a missing one ends the
  // replay without half a construction on the drawing.
  for (Punkt* p : {&a.anf, &a.end, &b.anf, &b.end}) {
    IntllPunktGefunden = IntllPunktLesen(p->pnr, *p);
    if (IntllPunktGefunden == 0) return NichtGefunden(p->pnr);
  }
  for (Geradenfelder* l : {&linie1_, &linie2_}) {
    const Gerade& g = *l->g;
    GrafikPunktHervorheben(*l->markeAnf, g.anf.pnr, g.anf.rechts, g.anf.hoch, g.anf.symbol, 1,
                           kGrafikRot);
    l->anf->setText(g.anf.pnr);
    l->anf->setEnabled(false);
    l->anfZ.Zeigen(g.anf);
    GrafikPunktHervorheben(*l->markeEnd, g.end.pnr, g.end.rechts, g.end.hoch, g.end.symbol, 1,
                           kGrafikRot);
    l->end->setText(g.end.pnr);
    l->end->setEnabled(false);
    l->endZ.Zeigen(g.end);
    GrafikLinieErsetzen(*l->linie, g.anf.rechts, g.anf.hoch, g.end.rechts, g.end.hoch, kGrafikRot,
                        0);
  }
  // Disabled before LinieWiedergeben fills them, so the leave handlers of these boxes return at
  // once and do not clear or redraw what the replay sets.
  for (Geradenfelder* l : {&linie1_, &linie2_})
    for (ui::TextBox* t : {l->pll, l->pllPnr, l->senk}) t->setEnabled(false);
  if (!LinieWiedergeben(linie1_, code / 10)) return NichtGefunden(IntllGerade1.pll.pnr + IntllGerade1.senk.pnr);
  if (!LinieWiedergeben(linie2_, code % 10)) return NichtGefunden(IntllGerade2.pll.pnr + IntllGerade2.senk.pnr);

  // The recorded code is used as it stands and is not derived again from the inputs. It has to be
  // in place before Intll_ZeigeSchnitt.
  IntllNeupunkt.schnittartcode = code;
  const bool berechnet = Intll_ZeigeSchnitt();
  Intll_NeuPnr.setText(neuPnr);
  Intll_NeuSym.setText(neuSymbol);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Intll_NeuPnr, &Intll_NeuSym,
                                                            &IntllNeupErz})
    c->setEnabled(false);
  // No intersection, or a module without a new point's number: nothing is
  // stored or written; the window waits for "Weiter". Any number, "0" and
  // "-" too, is the point the module recorded.
  if (!berechnet || Getrimmt(neuPnr).empty()) return Wiedergabeergebnis::Fertig;
  // Reached only with a fresh intersection and a number, which is what Anlegen requires. A failed
  // save ends as Abgebrochen, and the calculation number is then not raised.
  if (Anlegen(Getrimmt(neuPnr), neuSymbol) < 0) return Wiedergabeergebnis::Abgebrochen;
  BerechnungsnummerErhoehen();
  return Wiedergabeergebnis::Fertig;
}
