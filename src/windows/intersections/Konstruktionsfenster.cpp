/*
 * Carries what construction windows share: binding of buttons and boxes, reading of points, lines
 * and circles, and display and storing of up to two solutions. KonstruktionEinrichten has to run
 * first, since the other steps work on k_ and on the input list it fills. A successful computation
 * is remembered together with a snapshot of its inputs. Leaving an input box compares the two and
 * computes again when they differ, and creating points, closing and clearing rely on the same
 * comparison. The Feldwache member asks about computed points not yet stored before they are given
 * up.
 */
#include "windows/intersections/Konstruktionsfenster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "graphics/Grafikmodul.h"
#include "protokoll/DruckErgebnis.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "ui/Backend.h"
#include "ui/Events.h"

namespace {

constexpr double kRingRadius = 100;  // screen radius of the ring at a computed point

}  // namespace

Konstruktionsfenster::Konstruktionsfenster(std::string name) : Berechnungsfenster(std::move(name)) {}

// ---------------------------------------------------------------------------
// Point rows

void Konstruktionsfenster::Punktzeile::Zeigen(const Punkt& p) const {
  // A row may lack any of its labels, so each pointer is tested before it is written.
  if (rechts) rechts->setCaption(Zahl(p.rechts));
  if (hoch) hoch->setCaption(Zahl(p.hoch));
  if (hoehe) hoehe->setCaption(Zahl(p.hoehe));
  if (symbol) symbol->setCaption(p.symbol);
}

void Konstruktionsfenster::Punktzeile::Leeren() const {
  for (ui::Label* l : {rechts, hoch, hoehe, symbol})
    if (l) l->setCaption("");
}

// ---------------------------------------------------------------------------
// Binding

void Konstruktionsfenster::KonstruktionEinrichten(Konstruktion k) {
  // Kept in the member because the handlers bound below read it through this each time they run,
  // long after this call has returned.
  k_ = std::move(k);
  Rahmen r;
  r.titel = k_.titel;
  r.caption = k_.caption;
  r.rissbez = k_.rissbez;
  r.bernr = k_.bernr;
  r.kopfTexte = k_.kopfTexte;
  r.ersterPunkt = k_.ersterPunkt;
  r.abbruch = k_.ende;
  r.ok = k_.neu;
  r.okBeiMausdruck = true;
  r.feldnummern = k_.feldnummern;
  r.grafikAnschluss = k_.konstruktion;
  r.grafikKleinpunkt = k_.neupunkte;
  r.kleinpunktZuerst = false;
  r.stapelKnoepfeBeimLaden = false;
  RahmenEinrichten(std::move(r));

  if (ui::Button* neu = k_.neu) {
    // The handler already present is kept and runs first, then the focus jumps to the first point.
    // With Immer any key does this, with AusserhalbStapel only while no batch run is active.
    auto taste = neu->onKeyDown;
    neu->onKeyDown = [this, taste](int& t, int shift) {
      if (taste) taste(t, shift);
      const bool fokus = k_.neuTaste == Konstruktion::NeuTaste::Immer ||
                         (k_.neuTaste == Konstruktion::NeuTaste::AusserhalbStapel && !StapelLaeuft());
      if (fokus && k_.ersterPunkt) k_.ersterPunkt->setFocus();
    };
    auto verlassen = neu->onLostFocus;
    neu->onLostFocus = [this, verlassen] {
      if (k_.neupunkte) GrafikTabelleLoeschen(k_.neupunkte());
      if (verlassen) verlassen();
    };
  }
  // The button goes the way of Enter in the last symbol box, so both create points through the one
  // step bound below.
  if (k_.erzeugen) k_.erzeugen->onClick = [this] { NeupunktEnter(); };
  if (!k_.neupunktsymbole.empty()) {
    // Only the last symbol box carries the creation step, which serves all new points of the
    // window. A failed creation is reported as Abgebrochen, not Abgewiesen, so the box keeps its
    // text and stays open instead of falling back to the earlier one.
    wache_.Feld(
        *k_.neupunktsymbole.back(),
        [this](bool weiter) {
          return Erzeugen(weiter) ? Feldwache::Ergebnis::Genommen
                                  : Feldwache::Ergebnis::Abgebrochen;
        },
        [this] { return NeupunktFrage(); });
    ui::TextBox& letztes = *k_.neupunktsymbole.back();
    // Moving between the new-point boxes must not create anything yet. As neighbours they keep the
    // last symbol open until the focus goes to a control outside the group.
    for (ui::TextBox* t : k_.neupunktnummern) wache_.Nachbar(letztes, *t);
    for (ui::TextBox* t : k_.neupunktsymbole)
      if (t != &letztes) wache_.Nachbar(letztes, *t);
  }
  // "Punkt erzeugen" takes the symbol as it stands; leaving it for the
  // other buttons creates the points first.
  if (k_.erzeugen) wache_.Knopf(*k_.erzeugen);

  // A point shown follows its inputs: an input left after the window's own
  // leave step, the construction computed again.
  auto neupunktfeld = [this](const ui::Control* c) {
    // These boxes are left out of the input tracking, so leaving one of them does not trigger a
    // new computation.
    for (const auto* liste : {&k_.neupunktnummern, &k_.neupunktsymbole})
      if (std::find(liste->begin(), liste->end(), c) != liste->end()) return true;
    return c == k_.rissbez || c == k_.bernr;
  };
  for (const auto& c : controls()) {
    if (c->kind() != ui::ControlKind::TextBox || neupunktfeld(c.get())) continue;
    auto* t = static_cast<ui::TextBox*>(c.get());
    // eingaben_ and feldstand_ grow together: the same index means the same box, which Stand
    // relies on.
    eingaben_.push_back(t);
    feldstand_.push_back({t->text(), false});
    // The handler captures the index, not a pointer, because later push_back calls may move the
    // elements of feldstand_.
    const size_t i = feldstand_.size() - 1;
    // Typed by the surveyor: into the box with the focus, while no step of
    // the window runs. Anything else written into it is in force.
    ui::chainBefore(t->onChange, [this, t, i] {
      if (schritte_ == 0 && !StapelLaeuft() && activeControl() == t) return;
      feldstand_[i] = {t->text(), false};
    });
    auto verlassen = t->onLostFocus;
    t->onLostFocus = [this, verlassen] {
      if (verlassen) {
        // While the count is above zero, text the leave step writes counts as in force, even if
        // the box still has the focus.
        ++schritte_;
        verlassen();
        --schritte_;
      }
      Nachfuehren();
    };
  }
}

// ---------------------------------------------------------------------------
// A box left without a change

Konstruktionsfenster::Feldschritt::Feldschritt(Konstruktionsfenster& fenster,
                                               const ui::TextBox& feld)
    : fenster_(fenster), feld_(feld), geaendert_(fenster.Geaendert(feld)) {
  // Whether the box was changed has been settled in the initialiser list, before the step can
  // write to it. From here on the window's own writes are taken as in force.
  ++fenster_.schritte_;
}

// At the end of the step the text shown becomes the text in force. After a refusal offen is set
// instead, so Geaendert still reports a change even if the text equals the one in force and the
// next Enter is not skipped.
Konstruktionsfenster::Feldschritt::~Feldschritt() {
  --fenster_.schritte_;
  Feldstand* stand = fenster_.Stand(feld_);
  if (!stand) return;
  if (abgewiesen_)
    stand->offen = true;
  else
    *stand = {feld_.text(), false};
}

Konstruktionsfenster::Feldstand* Konstruktionsfenster::Stand(const ui::TextBox& feld) {
  for (size_t i = 0; i < eingaben_.size(); ++i)
    if (eingaben_[i] == &feld) return &feldstand_[i];
  // Null means the box is not tracked, as with the new-point boxes; callers have to test for it.
  return nullptr;
}

const Konstruktionsfenster::Feldstand* Konstruktionsfenster::Stand(
    const ui::TextBox& feld) const {
  for (size_t i = 0; i < eingaben_.size(); ++i)
    if (eingaben_[i] == &feld) return &feldstand_[i];
  return nullptr;
}

bool Konstruktionsfenster::Geaendert(const ui::TextBox& feld) const {
  const Feldstand* stand = Stand(feld);
  // An untracked box counts as changed, so its step is not skipped. Blanks around the text do not
  // matter: "12" and " 12 " are the same entry.
  return !stand || stand->offen || Getrimmt(feld.text()) != Getrimmt(stand->inKraft);
}

void Konstruktionsfenster::Nachfuehren() {
  // Only a result already shown is brought up to date; filling the boxes for the first time
  // computes nothing here. The window is tested because the leave step that ran before may have
  // unloaded it.
  if (StapelLaeuft() || !isLoaded() || !berechnet_ || BerechnungGilt()) return;
  Neuberechnen();
}

void Konstruktionsfenster::EingabeNehmen() {
  if (StapelLaeuft() || !berechnet_ || BerechnungGilt()) return;
  // Closing fires no LostFocus: the box with the focus is taken as leaving
  // it takes it (its leave step, then the computation).
  const ui::Control* fokus = activeControl();
  for (ui::TextBox* t : eingaben_) {
    if (t != fokus || !t->onLostFocus) continue;
    // Calling a copy keeps the function object alive while it runs, even if the step replaces the
    // box's handler.
    const auto verlassen = t->onLostFocus;
    verlassen();
    // The leave handler bound in KonstruktionEinrichten ends with Nachfuehren itself. The call
    // after the loop serves the case where the focus is in no tracked box.
    return;
  }
  Nachfuehren();
}

void Konstruktionsfenster::NeupunktEnter() {
  if (!k_.neupunktsymbole.empty()) wache_.Enter(*k_.neupunktsymbole.back());
}

std::string Konstruktionsfenster::NeupunktFrage() const {
  // An empty text tells Rueckfrage that nothing is pending. A result whose inputs have changed
  // since is not offered for storing.
  if (StapelLaeuft() || !BerechnungGilt()) return {};
  std::vector<std::string> nummern;
  for (const ui::TextBox* t : k_.neupunktnummern) {
    const std::string pnr = Getrimmt(t->text());
    // A disabled box does not count: LoesungenZeigen disables the second number when there is only
    // one solution.
    if (t->enabled() && !pnr.empty()) nummern.push_back(pnr);
  }
  if (nummern.empty()) return {};
  const std::string punkte = nummern.size() == 1
                                 ? "Der Neupunkt " + nummern[0] + " ist"
                                 : "Die Neupunkte " + nummern[0] + " und " + nummern[1] + " sind";
  return punkte + " berechnet, aber noch nicht gespeichert.\r\rJetzt speichern ?";
}

bool Konstruktionsfenster::Schliessanfrage(ui::CloseReason) {
  // The input comes first, because it can replace or drop the computed result that the question is
  // about.
  EingabeNehmen();
  if (!isLoaded()) return true;
  return wache_.Rueckfrage();
}

void Konstruktionsfenster::NachDemLaden() {
  if (Mdi().MDIAktiviert == 0) KnoepfeReduziertSetzen({k_.neu, k_.ende});
  Felderloeschen();
}

void Konstruktionsfenster::Abschluss(int) {
  // "Felder löschen" outside a batch run; computed points not stored are
  // asked about first.
  EingabeNehmen();
  // The window is tested twice because both the input step and the question can unload it, and
  // Rueckfrage returns true in that case too.
  if (!isLoaded() || !wache_.Rueckfrage() || !isLoaded()) return;
  Felderloeschen();
  if (k_.ersterPunkt) k_.ersterPunkt->setFocus();
}

void Konstruktionsfenster::StapelKnoepfe() {
  if (k_.neu) {
    k_.neu->setCaption("Weiter");
    k_.neu->setVisible(true);
  }
  if (k_.ende) {
    k_.ende->setCaption("- Abbruch -");
    k_.ende->setVisible(true);
  }
}

void Konstruktionsfenster::TastenBinden(ui::TextBox& feld, Tasten t) {
  // Replaces the box's key handlers instead of chaining them. The keys are captured by value, the
  // box by reference, so the box must outlive its handlers.
  feld.onKeyDown = [this, &feld, t](int& taste, int) {
    if (taste == ui::key::Escape && t.esc) {
      // The key is consumed before the window is unloaded, and nothing else is done with the box
      // afterwards.
      taste = 0;
      Entladen();
      return;
    }
    if (taste == ui::key::Up && t.hoch) {
      t.hoch();
      return;
    }
    if (taste == ui::key::Down && t.runter) {
      t.runter();
      return;
    }
    if (t.plusMinus) FormPunktnummerPlusMinus(feld, taste);
  };
  feld.onKeyPress = [this, &feld, t](int& zeichen) {
    // Enter in a box left unchanged takes nothing, and drops nothing.
    if (t.jedeTaste && (zeichen != 13 || Geaendert(feld))) t.jedeTaste(zeichen);
    // A rejected blank ends the handling here, before the Enter step and the decimal check.
    if (t.nummer && LeerzeichenAbweisen(zeichen)) return;
    if (zeichen == 13 && t.enter) t.enter(zeichen);
    // An Enter step that moved the focus has set the character to 0, and then there is nothing
    // left to check.
    if (t.dezimal && zeichen != 0) FormDezimalTastePruefen(zeichen);
  };
}

std::function<void(int&)> Konstruktionsfenster::EnterNach(ui::Control& ziel) {
  // The target is held by reference and must live as long as the handler.
  return [&ziel](int& zeichen) {
    zeichen = 0;
    ziel.setFocus();
  };
}

std::function<void(int&)> Konstruktionsfenster::EnterWennGefuellt(ui::TextBox& feld,
                                                                  ui::Control& ziel) {
  return [&feld, &ziel](int& zeichen) {
    // In an empty box Enter is left unconsumed and the focus stays, so the character is still 13
    // for whatever handles it next.
    if (BibTrimAlles(Wert(feld.text())).empty()) return;
    zeichen = 0;
    ziel.setFocus();
  };
}

// ---------------------------------------------------------------------------
// Points

int Konstruktionsfenster::PunktLesen(const std::string& pnr, Punkt& p) {
  // Returns 1 when found, otherwise 0. On failure only this flag is reset while number and
  // coordinates keep their former values, so callers have to ask Bekannt before using them.
  p.gefunden = false;
  if (BibTrimAlles(Wert(pnr)).empty()) return 0;
  Wert nummer(pnr);
  const int i = KorFind(nummer);
  if (i < 0) return 0;
  p.gefunden = true;
  const auto& kor = Kor();
  p.pnr = BibTrimAlles(nummer);
  p.rechts = kor.KorRechts(i);
  p.hoch = kor.KorHoch(i);
  p.hoehe = kor.KorHoehe(i);
  p.symbol = kor.KorSymbol(i);
  p.attribute = kor.KorAttribute(i);
  Formular().LetzterPunkt = Wert(p.pnr);
  return 1;
}

bool Konstruktionsfenster::Bekannt(const Punkt& p) {
  return p.gefunden && !Getrimmt(p.pnr).empty();
}

bool Konstruktionsfenster::Bekannt(const Gerade& g) {
  // The parallel and perpendicular points are optional: an empty number passes, but a number that
  // was typed and not found makes the whole line unknown.
  auto gegeben = [](const Punkt& p) { return Getrimmt(p.pnr).empty() || Bekannt(p); };
  return Bekannt(g.anf) && Bekannt(g.end) && gegeben(g.pll) && gegeben(g.senk);
}

std::string Konstruktionsfenster::Loesungsnummer(const std::string& pnr, bool ohnePunkt) {
  return ohnePunkt ? std::string() : Getrimmt(pnr);
}

bool Konstruktionsfenster::NeupunktnummerFrei(const std::string& pnr) {
  // An unused number passes without a dialog; for one already stored the answer decides, and only
  // 0 lets it through.
  if (KorIndex(Wert(pnr)) < 0) return true;
  return DialogPunktVorhandenWeiterAbfragen(Wert(pnr)) == 0;
}

bool Konstruktionsfenster::Neupunktdaten(const std::string& pnr, double rechts, double hoch,
                                         const std::string& symbol,
                                         std::span<const Punktattribute> quellen, ::Neupunkt& p) {
  // A full store blocks only new numbers, since a point already present takes no further place. On
  // refusal p is left untouched.
  if (Kor().KorAnzahl() >= kKorMaxPunkte && KorIndex(Wert(pnr)) < 0) {
    Meldung("Der Koordinatenspeicher ist voll (" + std::to_string(kKorMaxPunkte) +
                " Punkte):\rPunkt " + pnr + " wird nicht gespeichert.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return false;
  }
  p = ::Neupunkt(pnr, rechts, hoch, Wert(0.0), symbol);
  EDBSAttributeNeupunkt(quellen, static_cast<int>(quellen.size()), Wert(symbol), p.attribute);
  return true;
}

// ---------------------------------------------------------------------------
// Lines

int Konstruktionsfenster::Geradenform(const Gerade& g) {
  // At most one of distance, parallel point and perpendicular point may be given. None yields 1
  // and a single one 2, 3 or 4; a distance of 2.5 together with a parallel point yields 0, no
  // valid form.
  const bool d = g.abstand != 0;
  const bool p = !Getrimmt(g.pll.pnr).empty();
  const bool s = !Getrimmt(g.senk.pnr).empty();
  if (!d && !p && !s) return 1;
  if (d && !p && !s) return 2;
  if (!d && p && !s) return 3;
  if (!d && !p && s) return 4;
  return 0;
}

void Konstruktionsfenster::Konstruktionslinie(GrafikLinie& linie, const Gerade& g, int form) {
  const double r1 = g.anf.rechts, h1 = g.anf.hoch, r2 = g.end.rechts, h2 = g.end.hoch;
  switch (form) {
    case 2:
      linie = GrafikParalleleErzeugen(r1, h1, r2, h2, g.abstand, kGrafikRot, 2);
      break;
    case 3:
      linie = GrafikParalleleDurchPunktErzeugen(r1, h1, r2, h2, g.pll.rechts, g.pll.hoch,
                                                kGrafikRot, 2);
      break;
    case 4:
      linie = GrafikSenkrechteErzeugen(r1, h1, r2, h2, g.senk.rechts, g.senk.hoch, kGrafikRot, 2);
      break;
    default:
      // The plain line (1) and the invalid form (0) draw nothing and leave linie as it was.
      return;
  }
  GrafikLinieZeichnen(linie);
}

void Konstruktionsfenster::LinieLoeschen(GrafikLinie& linie) {
  GrafikLinieAusblenden(linie);
  GrafikLinieEntfernen(linie);
}

DruckPunkt Konstruktionsfenster::Druck(const Punkt& p) {
  return {Wert(p.pnr), Wert(p.rechts), Wert(p.hoch)};
}

DruckSchnittgerade Konstruktionsfenster::Druck(const Gerade& g) {
  return {Druck(g.anf), Druck(g.end), Wert(g.abstand), Druck(g.pll), Druck(g.senk)};
}

std::string Konstruktionsfenster::Getrimmt(const std::string& text) {
  return BibTrimAlles(Wert(text));
}

// ---------------------------------------------------------------------------
// Display and graphics

void Konstruktionsfenster::Ring(double rechts, double hoch, bool blau) {
  GrafikKreismarkeZeichnen(rechts, hoch, kRingRadius, blau ? kGrafikBlau : kGrafikWeiss);
}

std::string Konstruktionsfenster::Zahl(double wert) {
  return BibFormatZahl(Wert(wert), -1, Opt().Nachkommastellen);
}

std::string Konstruktionsfenster::Winkel(double gon) { return BibFormatZahl(Wert(gon), 3, 4); }

double Konstruktionsfenster::TauFalten(double t) {
  // Folds an angle of 0 to 400 gon into 0 to 100, the acute angle between two lines: 350 becomes
  // 50, 230 becomes 30, 130 becomes 70 and 45 stays. Values above 400 would come out negative.
  if (t >= 300) return 400 - t;
  if (t >= 200) return t - 200;
  if (t >= 100) return 200 - t;
  return t;
}

double Konstruktionsfenster::TauNachGon(double grad) {
  return TauFalten(BerechGradNachGonGegen(grad));
}

double Konstruktionsfenster::KreisradiusInKraft(double radius, double offset) {
  // Radius 0 means none was given, so the offset alone makes no circle. The sign of the radius is
  // dropped: -50 with offset 10 gives 60, while 50 with offset -60 gives -10, which KreisVorhanden
  // refuses.
  return radius == 0 ? 0 : std::abs(radius) + offset;
}

bool Konstruktionsfenster::KreisVorhanden(const std::string& kreis, double radius,
                                          double offset) {
  const double r = KreisradiusInKraft(radius, offset);
  if (r > 0) return true;
  const std::string grund =
      radius == 0 ? kreis + " hat keinen Radius"
                  : kreis + ": Radius " + Getrimmt(Zahl(std::abs(radius))) + " und Pll.abstand " +
                        Getrimmt(Zahl(offset)) + " ergeben keinen Kreis (Radius " +
                        Getrimmt(Zahl(r)) + ")";
  Meldung(grund + ":\rder Schnitt wird nicht berechnet.", MeldungsKnoepfe::OK,
          MeldungsSymbol::Ausruf);
  return false;
}

// ---------------------------------------------------------------------------
// The guard of the creation

std::string Konstruktionsfenster::Werte(std::initializer_list<double> werte) {
  std::string s;
  char puffer[32];
  for (double w : werte) {
    // 17 significant digits reproduce a double exactly, so even a change too small to be displayed
    // alters the text. The semicolon keeps neighbours apart: 1 and 23 give "1;23;", 12 and 3 give
    // "12;3;". The longest number has 24 characters and fits the buffer.
    std::snprintf(puffer, sizeof puffer, "%.17g;", w);
    s += puffer;
  }
  return s;
}

void Konstruktionsfenster::BerechnungMerken(bool gelungen) {
  berechnet_ = gelungen;
  // The snapshot is taken from the inputs as they are now, so this has to be called before any of
  // them changes again.
  berechnetFuer_ = gelungen ? Eingabestand() : std::string();
}

bool Konstruktionsfenster::BerechnungGilt() const {
  // The flag is tested first, so after a failed computation the emptied snapshot is never
  // compared.
  return berechnet_ && Eingabestand() == berechnetFuer_;
}

bool Konstruktionsfenster::Erzeugbar(bool nummer) const {
  // Both are needed: a number to store under and a result that still fits the inputs. Otherwise
  // the only sign is the beep.
  if (nummer && BerechnungGilt()) return true;
  ui::beep();
  return false;
}

// ---------------------------------------------------------------------------
// Two solutions

void Konstruktionsfenster::LoesungenZeigen(Loesungen& l, int n, double r1, double h1, double r2,
                                           double h2, double tauGrad) {
  if (n <= 0) {
    // Emptying comes before the text, as it clears these labels too. It also marks the computation
    // as not valid, so nothing can be created from it.
    LoesungenLeeren(l);
    l.rechts[0]->setCaption("***kein Schnitt");
    l.hoch[0]->setCaption("***kein Schnitt");
    return;
  }
  // The full values are kept beside the rounded captions, since storing and the later redrawing of
  // the rings use them.
  l.r[0] = r1;
  l.h[0] = h1;
  l.r[1] = r2;
  l.h[1] = h2;
  l.rechts[0]->setCaption(Zahl(r1));
  l.hoch[0]->setCaption(Zahl(h1));
  if (n == 2) {
    // During a batch run the second number box is not enabled, even with two solutions.
    if (!StapelLaeuft()) l.pnr[1]->setEnabled(true);
    l.rechts[1]->setCaption(Zahl(r2));
    l.hoch[1]->setCaption(Zahl(h2));
  } else {
    l.pnr[1]->setEnabled(false);
    // With n = 3 the two labels read together as one remark on the touching point.
    l.rechts[1]->setCaption(n == 3 ? "*** als" : "");
    l.hoch[1]->setCaption(n == 3 ? " Berührpkt." : "");
  }
  // A touching point counts as one solution, so LoesungenAnlegen stores no second point for it.
  l.anzahl = n == 2 ? 2 : 1;
  l.tauGon = TauNachGon(tauGrad);
  l.tau->setCaption(Winkel(l.tauGon));
  // The white ring goes first: where both solutions coincide, the blue ring of the first would
  // otherwise be painted over.
  Ring(r2, h2, false);
  Ring(r1, h1, true);
  BerechnungMerken(true);
}

void Konstruktionsfenster::LoesungenLeeren(Loesungen& l) {
  // Relies on r and h still holding the solutions last shown, so that the white rings meet the old
  // ones.
  Ring(l.r[1], l.h[1], false);
  Ring(l.r[0], l.h[0], false);
  for (ui::Label* t : {l.rechts[0], l.hoch[0], l.rechts[1], l.hoch[1], l.tau}) t->setCaption("");
  l.anzahl = 0;
  BerechnungMerken(false);
}

void Konstruktionsfenster::ErstesSymbolEnter(const Loesungen& l) {
  Formular().LetzterPunkt = Wert(Getrimmt(l.pnr[0]->text()));
  // An enabled second number box stands for a second solution, which is to be numbered before the
  // points are created.
  if (l.pnr[1]->enabled())
    l.pnr[1]->setFocus();
  else if (k_.erzeugen && k_.erzeugen->enabled())
    k_.erzeugen->setFocus();
  else if (k_.neu)
    k_.neu->setFocus();
}

int Konstruktionsfenster::LoesungenAnlegen(const Loesungen& l, const std::string& pnr1,
                                           const std::string& sym1, const std::string& pnr2,
                                           const std::string& sym2,
                                           std::span<const Punktattribute> quellen,
                                           GrafikMarke& marke1, GrafikMarke& marke2,
                                           const Loesungsblock& block, const Loesungssatz& satz) {
  ::Neupunkt n1, n2;
  // The slots are fixed: index 0 is the first solution, 1 the second, and null means that one is
  // not to be stored. The callbacks and the results below use the same indices.
  std::vector<::Neupunkt*> punkte{nullptr, nullptr};
  if (!Getrimmt(pnr1).empty() && l.anzahl >= 1) {
    if (!Neupunktdaten(pnr1, l.r[0], l.h[0], sym1, quellen, n1)) return -1;
    punkte[0] = &n1;
  }
  // The full store is told before anything is stored.
  if (!Getrimmt(pnr2).empty() && l.anzahl == 2) {
    if (!Neupunktdaten(pnr2, l.r[1], l.h[1], sym2, quellen, n2)) return -1;
    punkte[1] = &n2;
  }
  // Block and record name a solution under the number stored; one not
  // stored (null) has no number and no symbol.
  auto nummer = [](const KorSpeichernAusgabe* a) { return Wert(a ? a->Nummer : ""); };
  auto symbol = [](const KorSpeichernAusgabe* a, const std::string& s) { return Wert(a ? s : ""); };
  Neupunktgruppensaetze saetze;
  saetze.einzelprotokoll = true;
  saetze.protokoll = [&](const Neupunktgruppensaetze::Ergebnisse& e) {
    // Coordinates of both solutions go into the block even when a point was not stored; only its
    // number is then empty.
    block({nummer(e[0]), Wert(l.r[0]), Wert(l.h[0])}, {nummer(e[1]), Wert(l.r[1]), Wert(l.h[1])});
  };
  saetze.stapel = [&](const Neupunktgruppensaetze::Ergebnisse& e) {
    satz(nummer(e[0]), symbol(e[0], sym1), nummer(e[1]), symbol(e[1], sym2));
  };
  std::vector<KorSpeichernAusgabe> aus;
  // The callbacks capture local variables by reference, so they are usable only while this
  // function runs.
  const int r = NeupunkteSpeichern(punkte, saetze, aus);
  if (r == -1) return -1;
  if (aus[0].Gespeichert()) {
    GrafikPunktHervorheben(marke1, n1.nummer, l.r[0], l.h[0], sym1, 1, kGrafikRot);
    Formular().LetzterPunkt = Wert(n1.nummer);
  }
  if (aus[1].Gespeichert()) {
    GrafikPunktHervorheben(marke2, n2.nummer, l.r[1], l.h[1], sym2, 1, kGrafikRot);
    // When both points were stored, the second ends up as the last point.
    Formular().LetzterPunkt = Wert(n2.nummer);
  }
  return r;
}

bool Konstruktionsfenster::LoesungenGespeichert(int r, const Loesungen& l) {
  if (r == -1) return false;
  BerechnungsnummerErhoehen();
  // With 0 both rows are emptied. Any other result except -1 empties only the first row and
  // returns false, so the second number and symbol stay in their boxes and the creation button
  // stays as it is.
  const int bis = r == 0 ? 2 : 1;
  for (int i = 0; i < bis; ++i) {
    l.pnr[i]->setText("");
    l.sym[i]->setText("");
  }
  if (r != 0) return false;
  if (k_.erzeugen) k_.erzeugen->setEnabled(false);
  return true;
}

// ---------------------------------------------------------------------------
// Batch run

Berechnungsfenster::Wiedergabeergebnis Konstruktionsfenster::NichtGefunden(const std::string& pnr) {
  Meldung("Der Punkt " + pnr +
              " ist nicht im Koordinatenspeicher:\rdas Modul wird nicht berechnet.\r"
              "\"Weiter\" setzt den Stapellauf fort.",
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  // The input boxes are locked because this module is not computed; the two boxes of the frame are
  // left as they are. The replay is still reported as Fertig.
  for (const auto& c : controls())
    if (c->kind() == ui::ControlKind::TextBox && c.get() != k_.rissbez && c.get() != k_.bernr)
      c->setEnabled(false);
  if (k_.erzeugen) k_.erzeugen->setEnabled(false);
  return Wiedergabeergebnis::Fertig;
}
