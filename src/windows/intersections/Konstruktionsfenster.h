#pragma once
// Konstruktionsfenster: the common part of the four construction windows
// (Geradenschnitt, Schnitt Kreis/Gerade, Bogenschnitt, Kreismittelpunkt), a
// thin layer over the computation-window frame (windows/frame).
//
// A construction window has no grid. It has the two header fields, point
// fields that look their point up and show it in four labels (Rechts, Hoch,
// Höhe, Sy.), the construction drawn into the graphics window, new-point
// fields that show the computed point, and three buttons:
//   "Felder löschen"  clears the window (the window's Felderloeschen) and puts
//                     the focus on the first point field; in a batch run it
//                     reads "Weiter" and hands on to the next module. A mouse
//                     press runs it at once, once per press.
//   "- Abbruch -"     closes the window; the print offer of the
//                     Einzelprotokoll only after a point was created
//                     (Satzzaehler > 0) and never in a batch run; in a batch
//                     run closing ends the run with a message (frame).
//   "Punkt erzeugen"  the window's creation (Erzeugen), Click only.
// The new-point boxes follow the rule of every box (Feldwache): the last
// symbol box, typed into and left any way but for another new-point box or
// "Punkt erzeugen" (which does the same), creates the points as its Enter
// does (so too Tab onto "Felder löschen" or a click on a closing button);
// while a computed point
// is shown under a number typed and not stored, "Felder löschen" and every
// way of closing the window (outside a batch run) ask "Jetzt speichern ?"
// first ("Ja" creates, "Nein" gives the points up, "Abbrechen" keeps the
// window as it is; a "Ja" whose store is cancelled in "Punkt vorhanden"
// keeps it too, with the points not stored and their numbers shown, as
// after "Punkt erzeugen"). When "Felder löschen" loses the focus the marks
// of the created points are handed back (the window's neupunkte table). A
// key on "Felder löschen" may put the focus on the first point field
// (Konstruktion::neuTaste).
//
// The window supplies a Konstruktion (below) and its steps: Felderloeschen,
// Erzeugen, Eingabestand and, for a batch run, Wiedergabe (frame). It calls
// KonstruktionEinrichten last in its constructor.
//
// Creation only from a computation that succeeded for the inputs now in the
// fields: after a computation the window calls BerechnungMerken(ok); its
// creation asks BerechnungGilt(), which compares the window's Eingabestand
// now with the one of the successful computation.
//
// A point shown follows its inputs: an input box (any text box but the
// header fields and the new-point fields) corrected while a computed point
// is shown is taken by its own leave step when it is left, and the
// construction is computed again from the inputs as they stand
// (Neuberechnen): the window shows, asks about and stores the point of the
// inputs it shows, never one computed before the correction. Closing the
// window or "Felder löschen" with the input box still holding the
// correction takes it so first, then asks about the point computed.
//
// A box left without a change takes nothing, whichever way it is left (Tab,
// Enter, Up or Down, a click elsewhere, closing): the radius in force, the
// arc point and the offsets stay as they are. What the window wrote into
// an input box (a radius taken from an arc point, shown rounded; a field
// emptied) is in force, and so is what the box's leave step took; a box
// typed over by the surveyor, or whose text its step refused, is open
// until its step takes it. The leave steps of the number boxes (radius,
// offset, parallel distance) and of the arc-point boxes run only for an
// open box (Feldschritt); Enter in a number box that is not open drops no
// construction either (Tasten::jedeTaste). Point boxes look their point
// up again, which gives the point shown.
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "protokoll/DruckErgebnis.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"
#include "windows/frame/Berechnungsfenster.h"
#include "windows/frame/Feldwache.h"

struct GrafikMarke;
struct GrafikLinie;

class Konstruktionsfenster : public Berechnungsfenster {
 public:
  // A point of the construction as it was looked up in the store.
  struct Punkt {
    std::string pnr;
    double rechts = 0, hoch = 0, hoehe = 0;
    std::string symbol;
    Punktattribute attribute;
    // The last look-up of this point found it (its values are the store's).
    bool gefunden = false;
  };

  // A line of a construction: start and end point, and at most one of the
  // parallel distance (0 = none), the parallel point and the perpendicular
  // point (empty number = none).
  struct Gerade {
    Punkt anf, end;
    double abstand = 0;
    Punkt pll, senk;
  };

  // The four labels of a point row: Rechts, Hoch, Höhe (with
  // Nachkommastellen decimals) and the symbol code.
  struct Punktzeile {
    ui::Label* rechts = nullptr;
    ui::Label* hoch = nullptr;
    ui::Label* hoehe = nullptr;
    ui::Label* symbol = nullptr;
    void Zeigen(const Punkt& p) const;
    void Leeren() const;
  };

  // An angle in gon folded into 0 .. 100 (the acute angle between two
  // directions): 400 - t from 300 on, t - 200 from 200, 200 - t from 100.
  static double TauFalten(double gon);

 protected:
  explicit Konstruktionsfenster(std::string name);

  // What a window hands the layer.
  struct Konstruktion {
    std::string titel;    // RechenTitel: "VR 09.00 Geradenschnitt"
    std::string caption;  // "Geradenschnitt"
    ui::TextBox* rissbez = nullptr;
    ui::TextBox* bernr = nullptr;
    std::vector<ui::Label*> kopfTexte;
    ui::Control* ersterPunkt = nullptr;
    ui::Button* neu = nullptr;       // "Felder löschen" / "Weiter"
    ui::Button* ende = nullptr;      // "- Abbruch -"
    ui::Button* erzeugen = nullptr;  // "Punkt erzeugen"
    std::vector<Feldnummer> feldnummern;
    // Erased and unregistered by Felderloeschen and on closing (the
    // construction: lines, circles, the marks of the given points).
    std::function<Grafiktabelle()> konstruktion;
    // The marks of the created points: handed back (black, unregistered,
    // also with OptCondorfenster) when "Felder löschen" loses the focus and
    // on closing.
    std::function<Grafiktabelle()> neupunkte;
    // A key pressed on "Felder löschen": nothing, the focus to the first
    // point field outside a batch run, or always.
    enum class NeuTaste { Keine, AusserhalbStapel, Immer };
    NeuTaste neuTaste = NeuTaste::Keine;
    // The new points' number boxes (a second one counts while it is
    // enabled) and symbol boxes, in order: Enter in the last symbol box
    // creates the points (Erzeugen).
    std::vector<ui::TextBox*> neupunktnummern;
    std::vector<ui::TextBox*> neupunktsymbole;
  };
  // The last step of the window's constructor.
  void KonstruktionEinrichten(Konstruktion k);

  // --- the window's steps ----------------------------------------------------
  // Clears the window's fields and graphics (called at load and by
  // "Felder löschen").
  virtual void Felderloeschen() = 0;
  // "Punkt erzeugen", Enter in the last symbol field, or that field left
  // any other way once typed into (`weiter` false: the focus stays where
  // the user put it). True when every point given was stored, or nothing
  // was to be stored (no number, no computation for the inputs: a beep);
  // false when a point was not stored (cancelled in "Punkt vorhanden", or
  // refused with a message): the window keeps what it shows, the number
  // and symbol of that point among it, and a close that asked stays open.
  virtual bool Erzeugen(bool weiter) = 0;
  // The construction computed again from the inputs as they stand and
  // shown (what entering the first new-point field does, without its
  // field number).
  virtual void Neuberechnen() = 0;
  // Everything the computation depends on, as text (field texts and the
  // values taken from them).
  virtual std::string Eingabestand() const = 0;

  // --- services ----------------------------------------------------------------
  // The point look-up of every point field: an empty number gives 0 at once;
  // else KorFind (the single-point input for a missing number); not found: 0,
  // `p` keeps its values but is no longer `gefunden`; found: p gets the
  // store's values (the number as looked up), LetzterPunkt := the number, 1.
  static int PunktLesen(const std::string& pnr, Punkt& p);
  // A point a computation may use: it has a number and its last look-up
  // found it. Nothing is computed from a point that is not known: the
  // result fields stay empty until all points of the construction are.
  static bool Bekannt(const Punkt& p);
  // The points of a line: start and end point, and the parallel point and
  // the perpendicular point when they are given.
  static bool Bekannt(const Gerade& g);

  // Keys of a text box. Every handler may be empty.
  struct Tasten {
    // Enter (KeyPress 13): the window's rule (sets zeichen := 0 to take it).
    std::function<void(int& zeichen)> enter;
    std::function<void()> hoch;    // Up
    std::function<void()> runter;  // Down
    bool esc = true;               // Esc unloads the window
    bool plusMinus = false;        // numpad + and -: LetzterPunkt +/- 1
    bool nummer = false;           // a point number or symbol code: no blanks
    bool dezimal = false;          // only number keys ("," becomes ".")
    // KeyPress of every key before the Enter rule (a distance field drops
    // the other constructions); not for Enter in a box left unchanged.
    std::function<void(int& zeichen)> jedeTaste;
  };
  void TastenBinden(ui::TextBox& feld, Tasten t);

  // The leave step of an input box, opened first thing in the step:
  //   Feldschritt s(*this, feld);
  //   if (!s.Geaendert()) return;   // left unchanged: nothing is taken
  //   ... s.Abgewiesen() where the step refuses the text ...
  // When the step ends, what the box shows is in force (unless refused:
  // the box stays open). What the step writes into any input box is in
  // force too.
  class Feldschritt {
   public:
    Feldschritt(Konstruktionsfenster& fenster, const ui::TextBox& feld);
    ~Feldschritt();
    Feldschritt(const Feldschritt&) = delete;
    Feldschritt& operator=(const Feldschritt&) = delete;
    // The box shows a text not in force (typed over, or refused before).
    bool Geaendert() const { return geaendert_; }
    // The text is refused (its message said why, or its point was not
    // found): the box stays open, and leaving it again runs the step again.
    void Abgewiesen() { abgewiesen_ = true; }

   private:
    Konstruktionsfenster& fenster_;
    const ui::TextBox& feld_;
    bool geaendert_ = true;
    bool abgewiesen_ = false;
  };
  // Whether an input box shows a text not in force (always true for a box
  // that is none).
  bool Geaendert(const ui::TextBox& feld) const;

  // Enter in the last symbol field and "Punkt erzeugen": the creation, as
  // the new-point rule takes the field (Feldwache).
  void NeupunktEnter();

  // Enter rules: take the key and move on; the same only when the trimmed
  // text is not empty (an empty field keeps the key and the focus).
  static std::function<void(int&)> EnterNach(ui::Control& ziel);
  static std::function<void(int&)> EnterWennGefuellt(ui::TextBox& feld, ui::Control& ziel);

  // The line's form: 1 the line, 2 the parallel at the distance, 3 the
  // parallel through the point, 4 the perpendicular; 0 when its inputs
  // contradict each other.
  static int Geradenform(const Gerade& g);
  // The construction line of form 2, 3 or 4, registered into `linie` and
  // drawn red and dotted (the record must be unregistered); form 1 nothing.
  static void Konstruktionslinie(GrafikLinie& linie, const Gerade& g, int form);
  // A construction line erased (drawn white) and unregistered.
  static void LinieLoeschen(GrafikLinie& linie);
  // Points and lines as the Protokoll writers take them.
  static DruckPunkt Druck(const Punkt& p);
  static DruckSchnittgerade Druck(const Gerade& g);
  static std::string Getrimmt(const std::string& text);

  // The ring around a computed point (screen radius 100): blue or white
  // (erased).
  static void Ring(double rechts, double hoch, bool blau);
  // Coordinates shown with Nachkommastellen decimals; angles "###.####".
  static std::string Zahl(double wert);
  static std::string Winkel(double gon);
  // An intersection angle of the core (degrees) as the windows show it:
  // BerechGradNachGonGegen, then folded into 0 .. 100 gon.
  static double TauNachGon(double grad);
  // The radius of a circle in force: the size of the radius its field shows
  // plus the offset; without a radius (0, an empty field) there is no circle,
  // whatever the offset.
  static double KreisradiusInKraft(double radius, double offset);
  // True when the circle's radius in force is above 0. Otherwise a message
  // names the circle (`kreis`: "Kreis 1") and why ("... hat keinen Radius",
  // or the radius and offset that give none), and nothing is computed.
  static bool KreisVorhanden(const std::string& kreis, double radius, double offset);
  // The number of a solution as a circle module records it: empty for an
  // empty number and for the writer's line of a solution without point
  // (`ohnePunkt`, StapelNeupunkteLesen); otherwise the number, trimmed ("0"
  // included: a point stored under "0").
  static std::string Loesungsnummer(const std::string& pnr, bool ohnePunkt);

  // Enter in a new-point number field with a number: false when the number
  // exists and the user answers "Zurück".
  static bool NeupunktnummerFrei(const std::string& pnr);

  // A new point without height, its attributes derived from the given
  // points, ready for NeupunktSpeichern; false (with the message) when the
  // store is full and the number is free.
  static bool Neupunktdaten(const std::string& pnr, double rechts, double hoch,
                            const std::string& symbol, std::span<const Punktattribute> quellen,
                            ::Neupunkt& p);

  // Values as exact text (for Eingabestand).
  static std::string Werte(std::initializer_list<double> werte);
  // The guard of the creation.
  void BerechnungMerken(bool gelungen);
  bool BerechnungGilt() const;
  // A creation may go on: a number is given (`nummer`) and the computation
  // holds for the fields; otherwise a beep.
  bool Erzeugbar(bool nummer) const;

  // In a batch run: a point of the module could not be looked up (its
  // single-point input was cancelled): says so; every input field and
  // "Punkt erzeugen" are disabled and the window waits for "Weiter".
  Wiedergabeergebnis NichtGefunden(const std::string& pnr);

  // The two solutions of a circle intersection (Schnitt Kreis/Gerade,
  // Bogenschnitt) with their new-point fields and result labels.
  struct Loesungen {
    ui::TextBox* pnr[2] = {};
    ui::TextBox* sym[2] = {};
    ui::Label* rechts[2] = {};
    ui::Label* hoch[2] = {};
    ui::Label* hoehe[2] = {};
    ui::Label* tau = nullptr;
    double r[2] = {}, h[2] = {};
    double tauGon = 0;
    // Solutions the last computation delivered: 0, 1 (one point or a
    // touching point) or 2.
    int anzahl = 0;
  };
  // Shows a computation's result: n 0 no intersection ("***kein Schnitt",
  // the rings erased at the solutions' old places), 1 one point, 2 two
  // points, 3 a touching point ("*** als" / " Berührpkt."); the second
  // number field is enabled only for two points (outside a batch run). Tau
  // is the core's angle in degrees. With a result the ring at solution 2 is
  // erased and solution 1 ringed blue. The creation guard follows.
  void LoesungenZeigen(Loesungen& l, int n, double r1, double h1, double r2, double h2,
                       double tauGrad);
  // No result to show (a point of the construction is not known): the rings
  // erased, the solutions' labels and tau empty, nothing can be created.
  void LoesungenLeeren(Loesungen& l);
  // Enter in the first symbol field: LetzterPunkt := number 1, and on to the
  // second number while it is open (two solutions). With one solution (a
  // touching point) on to "Punkt(e) erzeugen", so that the keys that store
  // two points (number Enter, symbol Enter, Enter) store the one; to
  // "Felder löschen" only while "Punkt(e) erzeugen" is disabled (no number
  // was typed). Enter in the first symbol creates nothing itself.
  void ErstesSymbolEnter(const Loesungen& l);
  // What a window writes for its solutions, each named under the number it
  // was stored under (with its symbol in the record); a solution not stored
  // has neither. The block goes into the Protokoll and the Einzelprotokoll,
  // the record into the batch file outside a run.
  using Loesungsblock = std::function<void(const DruckPunkt& p1, const DruckPunkt& p2)>;
  using Loesungssatz =
      std::function<void(const Wert& nr1, const Wert& sym1, const Wert& nr2, const Wert& sym2)>;
  // Stores the numbered solutions (every number that is not empty after
  // trimming goes to the store; the second only when the last computation
  // delivered it) through NeupunkteSpeichern, which writes the window's
  // block with the doubled-computation lines after it and its record, then
  // marks them; with no numbered solution (a replayed module naming none)
  // the block and record are written all the same. Result 0; -1 when the
  // first store was cancelled (nothing written); -2 when the second was
  // cancelled (the first is written).
  static int LoesungenAnlegen(const Loesungen& l, const std::string& pnr1, const std::string& sym1,
                              const std::string& pnr2, const std::string& sym2,
                              std::span<const Punktattribute> quellen, GrafikMarke& marke1,
                              GrafikMarke& marke2, const Loesungsblock& block,
                              const Loesungssatz& satz);
  // The window after LoesungenAnlegen's result `r`: 0, every solution given
  // stored: the Berechnungsnummer raised, the new-point fields emptied and
  // "Punkt(e) erzeugen" disabled; -2, the second cancelled after the first
  // was stored: the number raised, the first's fields emptied, the
  // second's number and symbol kept with its point shown; -1, nothing
  // stored: nothing changes. True for 0.
  bool LoesungenGespeichert(int r, const Loesungen& l);

  // Frame steps the layer takes.
  void NachDemLaden() override;
  void Abschluss(int art) final;
  bool Schliessanfrage(ui::CloseReason reason) final;
  void StapelAbschluss() final {}
  void StapelKnoepfe() final;

 private:
  // The question before the computed points shown under their numbers are
  // given up; empty when none is pending.
  std::string NeupunktFrage() const;
  // A point is shown, and an input changed since its computation: computed
  // again (Neuberechnen).
  void Nachfuehren();
  // Before the window closes or empties: the input box that has the focus,
  // corrected since the point shown was computed, taken by its leave step,
  // and the point computed again.
  void EingabeNehmen();

  // What an input box shows that is in force, and whether its step refused
  // what it shows (open whatever it shows).
  struct Feldstand {
    std::string inKraft;
    bool offen = false;
  };
  Feldstand* Stand(const ui::TextBox& feld);
  const Feldstand* Stand(const ui::TextBox& feld) const;

  Konstruktion k_;
  Feldwache wache_;
  // The input boxes (every text box but the header and new-point fields)
  // and what each shows in force.
  std::vector<ui::TextBox*> eingaben_;
  std::vector<Feldstand> feldstand_;
  // Leave steps running: what they write is in force.
  int schritte_ = 0;
  bool berechnet_ = false;
  std::string berechnetFuer_;
};
