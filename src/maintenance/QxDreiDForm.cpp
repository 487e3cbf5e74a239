/*
 * Takes point numbers from up to three fields, looks the points up in the coordinate store,
 * computes distances, a new point, a perpendicular or angles from them, and records the result.
 * Enter is the main path: Nachschlagen fills punkt_, and the field that completes the mode's input
 * starts the computation. Modes 0, 3 and 5 record at once through Aufzeichnen, while modes 1, 2
 * and 4 show neu_ and record it when NeuerPunktEnter stores it. The copies in punkt_ can go out of
 * date, so PunkteAuffrischen has to run before a computation reads them. The record methods read
 * the members, so a computation must have filled these first.
 */
#include "maintenance/QxDreiDForm.h"

#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "maintenance/Punktpflege.h"
#include "shell/forms/Neupunkt.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"

QxDreiDForm::QxDreiDForm() : Berechnungsfenster("QxDreiDForm") {
  setDesignClientSize(7100, 5700);
  setKeyPreview(true);
  DreiDSkizze(0).setPoints(300, 700, 6500, 700);
  for (int i = 1; i <= 4; ++i) {
    // The four ticks stand at x = 600, 2200, 3800 and 5400, one for each point on the rod's axis;
    // the captions of DreiDSkizzeText are placed to match, so a changed step has to be carried
    // over there.
    const int x = 600 + (i - 1) * 1600;
    DreiDSkizze(i).setPoints(x, 550, x, 850);
  }
  for (int k = 0; k < 3; ++k) {
    ui::TextBox& feld = DreiDPnr(k);
    // Return is consumed by setting taste to 0 before Enter runs. Escape is passed on untouched,
    // because the form's own onKeyDown closes the window with it.
    feld.onKeyDown = [this, k, &feld](int& taste, int) {
      if (taste == ui::key::Return) {
        taste = 0;
        Enter(k);
      } else if (taste != ui::key::Escape) {
        FormPunktnummerPlusMinus(feld, taste);
      }
    };
    feld.onLostFocus = [this, k] {
      // The look-up when the field is left (only a changed number, or a
      // number whose point was stored over; an empty field 2 of the rod
      // clears P3).
      if (imNachschlagen_ || !isLoaded()) return;
      const std::string text = BibTrimAlles(Wert(DreiDPnr(k).text()));
      if (modus_ == 4 && k == 2 && text.empty()) {
        p3_ = false;
        punkt_[2] = {};
        gesucht_[2].clear();
        return;
      }
      // Veraltet keeps a field that is merely tabbed through from being looked up again, which
      // would also redraw its mark and change LetzterPunkt.
      if (!text.empty() && Veraltet(k) && Nachschlagen(k)) GezeigtNachfuehren();
    };
    DreiDWert(k).onKeyPress = [k](int&) { Opt().AktivesEingabefeld = -1 - k; };
  }
  // The rod's dP, the one value box the computation reads: a text that is
  // no number is refused when the box is left, as when it is read.
  DreiDWert(0).onLostFocus = [this] {
    // Restricted to mode 4 because in the other modes that show this box it holds a computed
    // result, not an input.
    if (modus_ == 4 && isLoaded() && FormZahlAusFeld(DreiDWert(0), "dP")) GezeigtNachfuehren();
  };
  DreiDPnrNeu.onKeyDown = [this](int& taste, int) {
    if (taste == ui::key::Return) {
      taste = 0;
      wache_.Enter(DreiDPnrNeu);
    } else if (taste != ui::key::Escape) {
      FormPunktnummerPlusMinus(DreiDPnrNeu, taste);
    }
  };
  // The new point's number box left any way (Tab, a click into a point
  // field) stores the point shown as its Enter stores it; closing the
  // window with a number typed and not taken asks first.
  wache_.Feld(
      DreiDPnrNeu, [this](bool weiter) { return NeuerPunktEnter(weiter); },
      [this] {
        // An empty string means there is nothing to ask. A question is returned when a computed
        // point and a number are both present and either the point changed since it was stored or
        // the guard still holds the box as open.
        const std::string text = BibTrimAlles(Wert(DreiDPnrNeu.text()));
        if (!NeuerPunktModus() || !neuBerechnet_ || text.empty() ||
            !(neuOffen_ || wache_.Offen(DreiDPnrNeu)))
          return std::string();
        return "Der Punkt " + text + " ist noch nicht gespeichert.\r\rJetzt speichern ?";
      });

  Rahmen r;
  r.caption = "Quorvane 3D- Berechnungen";
  r.pflegefenster = true;
  r.ersterPunkt = &DreiDPnr(0);
  r.feldnummern = {{&DreiDPnr(0), 0}, {&DreiDPnr(1), 1}, {&DreiDPnr(2), 2}, {&DreiDPnrNeu, 4}};
  // The marks are gathered when the frame calls this, not when the window is built, since each
  // look-up and each stored point changes them.
  r.grafikKleinpunkt = [this] {
    return Grafiktabelle{Marke(DreiDMarke[0]), Marke(DreiDMarke[1]), Marke(DreiDMarke[2]),
                         Marke(DreiDMarke[3])};
  };
  RahmenEinrichten(std::move(r));
}

// Reads the mode from DialogWert, which may hold a number or a text; a text that is no whole
// number gives 0, and so does a value outside 0 to kDreiDArten - 1, for example -1. The remaining
// lines drop the state of an earlier opening, so that no old point can be recorded or asked about.
void QxDreiDForm::Zustandsbeginn() {
  const Wert& w = Dialog().DialogWert;
  modus_ = w.istZahl() ? static_cast<int>(w.zahl())
                       : static_cast<int>(BibGanzzahlAusText(w.text()).value_or(0));
  if (modus_ < 0 || modus_ >= kDreiDArten) modus_ = 0;
  kopf_ = 1;
  punkt_ = {};
  gesucht_ = {};
  neu_ = {};
  neuBerechnet_ = false;
  neuOffen_ = false;
  p3_ = false;
  // The rod's dP starts at 0.1 when the mode is chosen; later activations
  // keep what was typed.
  if (modus_ == 4) DreiDWert(0).setText("0.1");
}

void QxDreiDForm::Aktivierung() { Layout(); }

// Sets captions and visibility from scratch for the current mode, so it can run at every
// activation without depending on what an earlier mode hid. It leaves the text of the input boxes
// alone. DreiDText 9, 12 and 13 label the rows of DreiDWert 0, 1 and 2, and DreiDText 11 labels
// DreiDWertaus, so a label and its box must be hidden together.
void QxDreiDForm::Layout() {
  auto sichtbar = [](std::initializer_list<ui::Control*> cs, bool v) {
    for (ui::Control* c : cs) c->setVisible(v);
  };
  // Everything visible with its designed text first, then the mode's table.
  const char* designtexte[] = {
      "Berechnung", "1. Punkt:", "2. Punkt:", "3. Punkt:",   "Punkt:", "Rechts", "Hoch",
      "Höhe",       "Sy.",       "Wert:",     "(Kontrolle)", "Wert:",  "Wert:",  "Wert:"};
  for (int i = 0; i <= 13; ++i) {
    DreiDText(i).setCaption(designtexte[i]);
    DreiDText(i).setVisible(true);
  }
  sichtbar({&DreiDPnr(2), &DreiDPnrNeu, &DreiDWert(0), &DreiDWert(1), &DreiDWert(2), &DreiDWertaus,
            &DreiDKanalmessRahmen},
           true);
  auto aus = [&](std::initializer_list<int> texte) {
    for (int i : texte) DreiDText(i).setVisible(false);
  };
  switch (modus_) {
    case 0:
      DreiDText(0).setCaption("Raumstrecke");
      sichtbar({&DreiDText(3), &DreiDPnr(2)}, false);
      // In this mode DreiDPnrNeu, the box beside this label, serves as output for the horizontal
      // distance, which is why it stays visible.
      DreiDText(4).setCaption("Horiz.strecke:");
      DreiDText(9).setCaption("Raumstrecke:");
      aus({10, 11, 12, 13});
      sichtbar({&DreiDWert(1), &DreiDWert(2), &DreiDWertaus, &DreiDKanalmessRahmen}, false);
      break;
    case 1:
      DreiDText(0).setCaption("Mitte zw. 2 P.");
      sichtbar({&DreiDText(3), &DreiDPnr(2)}, false);
      DreiDText(4).setCaption("Mitte:");
      aus({9, 10, 11, 12, 13});
      sichtbar({&DreiDWert(0), &DreiDWert(1), &DreiDWert(2), &DreiDWertaus, &DreiDKanalmessRahmen},
               false);
      break;
    case 2:
      DreiDText(0).setCaption("Schwerpunkt zw. 3 P.");
      DreiDText(4).setCaption("Schwerp.:");
      aus({9, 10, 11, 12, 13});
      sichtbar({&DreiDWert(0), &DreiDWert(1), &DreiDWert(2), &DreiDWertaus, &DreiDKanalmessRahmen},
               false);
      break;
    case 3:
      DreiDText(0).setCaption("Lotabstand");
      DreiDText(1).setCaption("Startp. g:");
      DreiDText(2).setCaption("Endp.   g:");
      DreiDText(3).setCaption("Kleinp.:  ");
      sichtbar({&DreiDText(4), &DreiDPnrNeu}, false);
      DreiDText(9).setCaption("Lotlinie:");
      DreiDText(12).setCaption("Lotabst.:");
      aus({10, 11, 13});
      sichtbar({&DreiDWert(2), &DreiDWertaus, &DreiDKanalmessRahmen}, false);
      break;
    case 4:
      DreiDText(0).setCaption("Kanalmeßstab");
      DreiDText(1).setCaption("Punkt 1:");
      DreiDText(2).setCaption("Punkt 2:");
      DreiDText(3).setCaption("Punkt 3");
      DreiDText(4).setCaption("Neupunkt:");
      DreiDText(9).setCaption("dP");
      DreiDText(10).setCaption("(Kontrolle)");
      DreiDText(11).setCaption("Abweichung P3 / Mitte:");
      aus({12, 13});
      sichtbar({&DreiDWert(1), &DreiDWert(2)}, false);
      break;
    case 5:
      DreiDText(0).setCaption("Winkel zw. 3 P.");
      sichtbar({&DreiDText(4), &DreiDPnrNeu}, false);
      DreiDText(9).setCaption("Winkel 1[gon]:");
      DreiDText(12).setCaption("Winkel 2[gon]:");
      DreiDText(13).setCaption("Winkel 3[gon]:");
      DreiDText(11).setCaption("Kontrolle Winkelsumme[gon]:");
      aus({10});
      sichtbar({&DreiDKanalmessRahmen}, false);
      break;
    default:
      break;
  }
}

// Reads the point named in field k into punkt_[k] and shows it in the row's labels and in the
// graphics. Returns false for an empty field, an unknown point or a window closed meanwhile;
// punkt_[k] then keeps its former values, so callers must stop on false. The empty P3 field of
// mode 4 counts as success and switches P3 off.
bool QxDreiDForm::Nachschlagen(int k) {
  const size_t i = static_cast<size_t>(k);
  const std::string text = BibTrimAlles(Wert(DreiDPnr(k).text()));
  if (modus_ == 4 && k == 2 && text.empty()) {
    p3_ = false;
    punkt_[2] = {};
    gesucht_[2].clear();
    return true;
  }
  if (text.empty()) return false;
  Wert nummer(text);
  // KorFind can open the input for a missing point, which takes the focus from the field. The flag
  // stops the field's onLostFocus from starting a second look-up inside this one.
  imNachschlagen_ = true;
  const int slot = KorFind(nummer);
  imNachschlagen_ = false;
  // The window may have been closed while KorFind was running, so its controls are not touched
  // before this check.
  if (!isLoaded()) return false;
  if (slot < 0) {
    // With the remembered text gone, Veraltet reports the field as out of date until a look-up
    // succeeds.
    gesucht_[i].clear();
    DreiDPnr(k).setFocus();
    return false;
  }
  const Koordinatenspeicher& kor = Kor();
  punkt_[i] = {kor.KorPnr(slot), kor.KorRechts(slot), kor.KorHoch(slot), kor.KorHoehe(slot)};
  const std::string symbol = kor.KorSymbol(slot);
  DreiDRechts(k).setCaption(PflegeZahl(punkt_[i].rechts, 7));
  DreiDHoch(k).setCaption(PflegeZahl(punkt_[i].hoch, 7));
  DreiDHöhe(k).setCaption(PflegeZahl(punkt_[i].hoehe, 4));
  DreiDSym(k).setCaption(symbol);
  // P1 begins a new set of points, so the marks of the former set go first. This is why the points
  // have to be looked up in ascending order.
  if (k == 0) GrafikKleinpunktLoeschen();
  GrafikPunktHervorheben(DreiDMarke[i], punkt_[i].pnr, punkt_[i].rechts, punkt_[i].hoch, symbol, 1,
                         kGrafikRot);
  Formular().LetzterPunkt = Wert(punkt_[i].pnr);
  // Set only after success, and as the trimmed text of the field, because Veraltet compares it
  // with the field's text and not with the stored number.
  gesucht_[i] = text;
  if (modus_ == 4 && k == 2) p3_ = true;
  return true;
}

bool QxDreiDForm::Veraltet(int k) {
  const size_t i = static_cast<size_t>(k);
  const std::string text = BibTrimAlles(Wert(DreiDPnr(k).text()));
  if (text != gesucht_[i]) return true;
  const int slot = KorIndex(Wert(text));
  if (slot < 0) return true;
  const Koordinatenspeicher& kor = Kor();
  const DreiDPunkt& p = punkt_[i];
  // Exact comparison of the doubles is right here: punkt_ holds unaltered copies of the stored
  // values, so any difference means the point was stored over. The symbol has no place in punkt_
  // and is compared with the caption shown.
  return kor.KorRechts(slot) != p.rechts || kor.KorHoch(slot) != p.hoch ||
         kor.KorHoehe(slot) != p.hoehe || kor.KorSymbol(slot) != DreiDSym(k).caption();
}

// One stale field is enough to look up all of them: with anzahl = 3 and only field 1 changed,
// fields 0, 1 and 2 are read again. When nothing is stale, the marks and LetzterPunkt stay
// untouched.
bool QxDreiDForm::PunkteAuffrischen(int anzahl) {
  bool veraltet = false;
  for (int k = 0; k < anzahl; ++k) veraltet = veraltet || Veraltet(k);
  if (!veraltet) return true;
  // All of them again in their order, so the marks stand as after typing.
  for (int k = 0; k < anzahl; ++k)
    if (!Nachschlagen(k)) return false;
  return true;
}

bool QxDreiDForm::NeuerPunktRechnen() {
  const DreiDPunkt vorher = neu_;
  // These references point into punkt_, so they show the refreshed values after PunkteAuffrischen;
  // copies taken here would compute with the old points.
  const DreiDPunkt& a = punkt_[0];
  const DreiDPunkt& b = punkt_[1];
  const DreiDPunkt& c = punkt_[2];
  switch (modus_) {
    case 1:
      if (!PunkteAuffrischen(2)) return false;
      BerechMitte3D(a.rechts, a.hoch, a.hoehe, b.rechts, b.hoch, b.hoehe, neu_.rechts, neu_.hoch,
                    neu_.hoehe);
      // The middle point does not need the distance; raum_ is computed for the dS remark on the P2
      // line of the record.
      BerechRaumstrecke3D(a.rechts, a.hoch, a.hoehe, b.rechts, b.hoch, b.hoehe, horizontal_, raum_);
      break;
    case 2:
      if (!PunkteAuffrischen(3)) return false;
      BerechSchwerpunkt3D(a.rechts, a.hoch, a.hoehe, b.rechts, b.hoch, b.hoehe, c.rechts, c.hoch,
                          c.hoehe, neu_.rechts, neu_.hoch, neu_.hoehe);
      break;
    case 4:
      // The order matters: if the P3 field was emptied, its look-up clears p3_ and still succeeds,
      // and Kanalmessstab then computes without P3.
      if (!PunkteAuffrischen(p3_ ? 3 : 2) || !Kanalmessstab()) return false;
      if (p3_) DreiDWertaus.setCaption(PflegeZahl(ds_, 4));
      break;
    default:
      return false;
  }
  // The same point again (its fields entered again unchanged) is no new one.
  if (!neuBerechnet_ || neu_.rechts != vorher.rechts || neu_.hoch != vorher.hoch ||
      neu_.hoehe != vorher.hoehe)
    neuOffen_ = true;
  neuBerechnet_ = true;
  NeuerPunktZeigen();
  return true;
}

// Recomputes only a point that is already shown; a first computation is left to Enter. A running
// batch is left alone.
void QxDreiDForm::GezeigtNachfuehren() {
  if (!NeuerPunktModus() || !neuBerechnet_ || StapelLaeuft() || !isLoaded()) return;
  if (NeuerPunktRechnen() || !isLoaded()) return;
  // The fields give no new point now: none is shown, none asked about.
  NeuerPunktLeeren();
  // NeuerPunktEnter stores nothing while this is false, so the discarded point cannot be saved by
  // a number still in the box.
  neuBerechnet_ = false;
  neuOffen_ = false;
}

void QxDreiDForm::NeuerPunktZeigen() {
  DreiDRechtsNeu.setCaption(PflegeZahl(neu_.rechts, 7));
  DreiDHochNeu.setCaption(PflegeZahl(neu_.hoch, 7));
  DreiDHöheNeu.setCaption(PflegeZahl(neu_.hoehe, 4));
}

void QxDreiDForm::NeuerPunktLeeren() {
  for (ui::Label* l : {&DreiDRechtsNeu, &DreiDHochNeu, &DreiDHöheNeu, &DreiDSymNeu})
    l->setCaption("");
}

// Computes the rod's new point from dP and the refreshed points, and raum_ for the check of the
// rod's length in the record. For a dP of 0.1 the nominal distance P1 to P2 is 0.2.
bool QxDreiDForm::Kanalmessstab() {
  if (!FormZahlAusFeld(DreiDWert(0), "dP", dP_)) return false;
  const DreiDPunkt& a = punkt_[0];
  const DreiDPunkt& b = punkt_[1];
  const DreiDPunkt& c = punkt_[2];
  // The result goes into a local first, so a failed computation leaves the coordinates in neu_ as
  // they were, and success keeps the number in neu_.pnr.
  DreiDPunkt neu;
  // When p3_ is false, c may still hold an earlier P3; the last argument tells the computation
  // whether it counts.
  if (BerechKanalmessstab3D(a.rechts, a.hoch, a.hoehe, b.rechts, b.hoch, b.hoehe, c.rechts, c.hoch,
                            c.hoehe, dP_, mitte_.rechts, mitte_.hoch, mitte_.hoehe, ds_, neu.rechts,
                            neu.hoch, neu.hoehe, p3_ ? 1 : 0) < 0)
    return false;
  neu_.rechts = neu.rechts;
  neu_.hoch = neu.hoch;
  neu_.hoehe = neu.hoehe;
  BerechRaumstrecke3D(a.rechts, a.hoch, a.hoehe, b.rechts, b.hoch, b.hoehe, horizontal_, raum_);
  return true;
}

// Looks field k up, brings a new point already shown up to date, then either moves the focus to
// the next field or computes. A failed look-up or computation returns before anything is recorded.
void QxDreiDForm::Enter(int k) {
  const std::string text = BibTrimAlles(Wert(DreiDPnr(k).text()));
  // Enter in an empty field does nothing (the rod's optional P3 excepted).
  if (text.empty() && !(modus_ == 4 && k == 2)) return;
  if (!Nachschlagen(k)) return;
  GezeigtNachfuehren();
  if (!isLoaded()) return;
  const DreiDPunkt& a = punkt_[0];
  const DreiDPunkt& b = punkt_[1];
  const DreiDPunkt& c = punkt_[2];
  auto weiter = [this](int f) { DreiDPnr(f).setFocus(); };
  switch (modus_) {
    case 0:
      if (k == 0) return weiter(1);
      if (!PunkteAuffrischen(2)) return;
      BerechRaumstrecke3D(a.rechts, a.hoch, a.hoehe, b.rechts, b.hoch, b.hoehe, horizontal_, raum_);
      // This text is a distance, not a point number. It cannot be stored as one, because
      // NeuerPunktEnter returns at once outside the modes with a new point.
      DreiDPnrNeu.setText(PflegeZahl(horizontal_, 3));
      DreiDWert(0).setText(PflegeZahl(raum_, 3));
      Aufzeichnen();
      weiter(0);
      NeuerPunktLeeren();
      return;
    case 1:
      if (k == 0) return weiter(1);
      if (!NeuerPunktRechnen()) return;
      DreiDPnrNeu.setFocus();
      return;
    case 2:
      if (k < 2) return weiter(k + 1);
      if (!NeuerPunktRechnen()) return;
      DreiDPnrNeu.setFocus();
      return;
    case 3:
      if (k < 2) return weiter(k + 1);
      if (!PunkteAuffrischen(3)) return;
      if (BerechLotabstand3D(a.rechts, a.hoch, a.hoehe, b.rechts, b.hoch, b.hoehe, c.rechts, c.hoch,
                             c.hoehe, abszisse_, lot_) < 0)
        return;
      Aufzeichnen();
      weiter(0);
      DreiDWert(0).setText(PflegeZahl(abszisse_, 3));
      DreiDWert(1).setText(PflegeZahl(lot_, 3));
      NeuerPunktLeeren();
      return;
    case 4:
      // Entering P1 or P2 drops P3 until field 2 is looked up again. Enter in P2 already gives a
      // new point without P3, and Enter in field 2, filled or empty, computes once more and leads
      // on to the number box.
      if (k == 0) {
        p3_ = false;
        return weiter(1);
      }
      if (k == 1) {
        p3_ = false;
        if (!NeuerPunktRechnen()) return;
        return weiter(2);
      }
      if (!NeuerPunktRechnen()) return;
      DreiDPnrNeu.setFocus();
      return;
    case 5: {
      if (k < 2) return weiter(k + 1);
      if (!PunkteAuffrischen(3)) return;
      double w1 = 0.0, w2 = 0.0, w3 = 0.0;
      if (BerechWinkel3D(a.rechts, a.hoch, a.hoehe, b.rechts, b.hoch, b.hoehe, c.rechts, c.hoch,
                         c.hoehe, w1, w2, w3) < 0)
        return;
      // Taken over only after success, so winkel_ does not change when the computation fails.
      winkel_ = {w1, w2, w3};
      Aufzeichnen();
      weiter(0);
      for (int i = 0; i < 3; ++i)
        DreiDWert(i).setText(PflegeZahl(winkel_[static_cast<size_t>(i)], 3));
      // The sum is formed from the unrounded angles and serves as a check: the angles of a plane
      // triangle add up to 200 gon, for example 50 + 50 + 100.
      DreiDWertaus.setCaption(PflegeZahl(w1 + w2 + w3, 3));
      NeuerPunktLeeren();
      return;
    }
    default:
      return;
  }
}

// Gates recomputing, storing and the question at closing, so a further mode with a new point has
// to be added here as well as in NeuerPunktRechnen and StapelSatz.
bool QxDreiDForm::NeuerPunktModus() const { return modus_ == 1 || modus_ == 2 || modus_ == 4; }

// Checks the number, computes the point afresh, stores it and records it. neuBerechnet_ stays true
// afterwards, so a further Enter can store the same point under another number.
Feldwache::Ergebnis QxDreiDForm::NeuerPunktEnter(bool weiter) {
  // Only the modes with a new point store one, and only a computed one.
  if (!NeuerPunktModus() || !neuBerechnet_) return Feldwache::Ergebnis::Genommen;
  const std::string text = BibTrimAlles(Wert(DreiDPnrNeu.text()));
  if (text.empty()) return Feldwache::Ergebnis::Genommen;
  // The number check of every number entry: a number its records could not
  // carry is refused with its message (at Enter the field keeps it and the
  // focus).
  if (!PflegeNummerGeprueft(text)) return Feldwache::Ergebnis::Abgewiesen;
  // Stored is what the fields name now: a field typed over since the
  // computation, or a named point stored over, counts (the replay of the
  // record computes from the same points).
  if (!NeuerPunktRechnen()) return Feldwache::Ergebnis::Genommen;
  // The store first: the record names the number stored, and the lines
  // after it say what "Punkt vorhanden" did.
  Neupunkt p(text, neu_.rechts, neu_.hoch, Wert(neu_.hoehe));
  Neupunktsaetze saetze;
  // Carries the answer of ProtokollZeilen to StapelSatz, so the Protokoll lines have to run before
  // the batch line. The hooks capture locals by reference and must not be called after this method
  // has returned.
  bool kopf = false;
  saetze.gespeichert = [this](const KorSpeichernAusgabe& aus) { neu_.pnr = aus.Nummer; };
  saetze.protokoll = [&](const KorSpeichernAusgabe&) { kopf = ProtokollZeilen(); };
  saetze.stapel = [&](const KorSpeichernAusgabe&) { StapelSatz(kopf); };
  // Cancelled in "Punkt vorhanden": nothing stored or written, on the
  // surveyor's word; the point and its number stay shown.
  if (NeupunktSpeichern(p, saetze) < 0) return Feldwache::Ergebnis::Abgebrochen;
  neuOffen_ = false;
  if (!isLoaded()) return Feldwache::Ergebnis::Genommen;
  // Removes the mark of the new point stored before, so that one mark stands for the latest one.
  GrafikTabelleLoeschen({Marke(DreiDMarke[3])});
  GrafikPunktHervorheben(DreiDMarke[3], neu_.pnr, neu_.rechts, neu_.hoch, "", 1, kGrafikRot);
  // When the box was left by Tab or a click, weiter is false and the focus stays where the user
  // put it.
  if (weiter) DreiDPnr(0).setFocus();
  return Feldwache::Ergebnis::Genommen;
}

bool QxDreiDForm::Schliessanfrage(ui::CloseReason) { return wache_.Rueckfrage(); }

void QxDreiDForm::DreiDProtokollKopf() { DreiDProtokollkopfSchreiben(modus_); }

void QxDreiDForm::DreiDProtokollPunkt() {
  auto zeile = [](const DreiDPunkt& p, const std::string& bemerkung) {
    Druck3DPunktzeile(Wert(p.pnr), Wert(p.rechts), Wert(p.hoch), Wert(p.hoehe), bemerkung);
  };
  const DreiDPunkt& a = punkt_[0];
  const DreiDPunkt& b = punkt_[1];
  const DreiDPunkt& c = punkt_[2];
  switch (modus_) {
    case 0:
      zeile(a, "P1 dH=" + PflegeZahl(horizontal_, 5));
      zeile(b, "P2 dS=" + PflegeZahl(raum_, 5));
      break;
    case 1:
      zeile(a, "P1");
      zeile(b, "P2 dS=" + PflegeZahl(raum_, 5));
      zeile(neu_, "PM");
      break;
    case 2:
      zeile(a, "P1");
      zeile(b, "P2");
      zeile(c, "P3");
      zeile(neu_, "PS");
      break;
    case 3:
      zeile(a, "P1");
      zeile(b, "P2");
      zeile(c, "P3 Linie=" + PflegeZahl(abszisse_, 4));
      // A line without a point of its own: the zeros fill number and coordinates, and only the
      // remark carries the perpendicular distance.
      Druck3DPunktzeile(Wert(0.0), Wert(0.0), Wert(0.0), Wert(0.0),
                        "   Abst =" + PflegeZahl(lot_, 4));
      break;
    case 4:
      zeile(a, "P1 dP=" + PflegeZahl(dP_, 5));
      zeile(b, DreiDStabkontrolle(dP_, raum_));
      if (p3_) {
        // The computed middle has no point number, so 0 stands in its place. Both this line and
        // the one for P3 are left out when no P3 was given.
        Druck3DPunktzeile(Wert(0.0), Wert(mitte_.rechts), Wert(mitte_.hoch), Wert(mitte_.hoehe),
                          "PM(gerech.)");
        zeile(c, "P3 ds=" + PflegeZahl(ds_, 5) + DreiDAbweichungsmarke(ds_));
      }
      zeile(neu_, "Pneu");
      break;
    case 5:
      zeile(a, "P1 Wi=" + PflegeZahl(winkel_[0], 4));
      zeile(b, "P2 Wi=" + PflegeZahl(winkel_[1], 4));
      zeile(c, "P3 Wi=" + PflegeZahl(winkel_[2], 4));
      break;
    default:
      break;
  }
  DruckLeerzeile();
}

// The argument is evaluated first, so the Protokoll lines are written before the batch line and
// decide whether that needs a module header.
void QxDreiDForm::Aufzeichnen() { StapelSatz(ProtokollZeilen()); }

bool QxDreiDForm::ProtokollZeilen() {
  // A counter of 50 still continues the page; 51 starts a new header. kopf_ forces one for the
  // first record whatever the counter says.
  const bool kopf = Protokoll().DruckZeilenzaehler > 50 || kopf_ == 1;
  if (kopf) {
    DreiDProtokollKopf();
    kopf_ = 0;
  }
  DreiDProtokollPunkt();
  return kopf;
}

// Writes the numbers of the points rather than coordinates or results, since the replay computes
// from the stored points again. The position of the new point depends on the mode: third in mode 1
// but fourth in modes 2 and 4, with 0 in unused places.
void QxDreiDForm::StapelSatz(bool kopf) {
  if (kopf) StapelKopfSchreiben(DreiDStapeltitel(modus_), Kor().KorDateiname);
  const Wert p1(punkt_[0].pnr), p2(punkt_[1].pnr), p3(punkt_[2].pnr), neu(neu_.pnr);
  const Wert null(0.0);
  switch (modus_) {
    case 0:
      StapelSchreibenNr3D(0, p1, p2, null, null, null);
      break;
    case 1:
      StapelSchreibenNr3D(1, p1, p2, neu, null, null);
      break;
    case 2:
      StapelSchreibenNr3D(2, p1, p2, p3, neu, null);
      break;
    case 3:
    case 5:
      StapelSchreibenNr3D(modus_, p1, p2, p3, null, null);
      break;
    case 4:
      // The number of an earlier P3 can still stand in punkt_[2], so p3_ decides whether it is
      // written; 0 marks a rod without P3.
      StapelSchreibenNr3D(4, p1, p2, p3_ ? p3 : null, neu, Wert(dP_));
      break;
    default:
      break;
  }
}

// Handles Escape for the whole window; setting taste to 0 consumes the key before the window is
// unloaded.
void QxDreiDForm::onKeyDown(int& taste, int) {
  if (taste != ui::key::Escape) return;
  taste = 0;
  Entladen();
}

void QxDreiDForm::BeimEntladen() {
  // Every close after a record ends the Protokoll page and the batch module.
  if (kopf_ == 0) {
    DruckSeitenvorschub();
    StapelModulEnde(BibTitelText(DreiDProtokolltitel(modus_)));
    // Back to 1, so a second unload writes no second set of end lines and the next record starts
    // with a header.
    kopf_ = 1;
  }
}
