#pragma once
// Feldwache: the text boxes a window acts on show no value that is not in
// force. It is, for the number boxes of the maintenance windows (deleting,
// averaging, renumbering, 3D) and the new-point boxes of the computation
// windows, what the frame's cell rule is for a grid
// (Berechnungsfenster::ZellenwacheBinden).
//
// A box is open while the text it shows (trimmed of blanks and tabs) is not
// the text in force: typed over (or emptied) by the user and not yet taken
// by its completion key. Whatever the window writes into the box (a point
// shown, a row emptied, the rows moved) is in force, and so is what the
// completion step took.
//  - Left in any way for another box or control, an open box is taken at
//    once as its completion key would take it, without moving the focus on:
//    the focus goes where the user put it. A value the step refuses (its
//    message says why) is not kept: the box shows the value in force
//    again, nothing changed (so too, without a second message, for a value
//    refused at its Enter before). A store the surveyor cancels ("Punkt
//    vorhanden") leaves the box as it is, still open.
//  - Left for one of the window's registered buttons (Knopf) or for a box
//    that belongs with it (Nachbar: the new point's number beside its
//    symbol), it stays open, and the button's action decides: a button
//    that acts on what the boxes show asks Bereit first (while a box is
//    open the action is refused with a message, the box gets the focus
//    back with its text and nothing is changed), so it never acts on a
//    point a box no longer shows, nor on one the surveyor has not seen
//    looked up; "Punkt erzeugen" runs the box's own step (Enter); a
//    closing button closes through the window's close request, which asks
//    Rueckfrage. A button not registered is a control like any other.
//  - When the focus moves on from such a button or box to a control that
//    is none of them, the open boxes are taken as leaving them would.
//  - A box whose completion step stores something (a computed point under
//    the number typed, a point under its new number) names it in its
//    question (Frage) while it is pending. Before the window closes (any
//    way: a closing button, Esc, the close box, the program ending) and
//    before a button empties the boxes, Rueckfrage asks about each such
//    box: "Ja" takes it as leaving it would, "Nein" gives it up on the
//    surveyor's word, "Abbrechen" keeps the window as it is. "Ja" that
//    stores nothing (the store cancelled in "Punkt vorhanden", or refused
//    with a message) keeps the window as it is too, with the point and its
//    number shown, as after its creation button. A box without
//    a question (its step only looks a point up) is given up without one:
//    nothing of the job is lost with it.
//  - A box whose point a button stores, not its completion key (Merkfeld:
//    the string line's measured point and "Punkt übernehmen"), is never
//    open: left any way it keeps what it shows. It is only asked about
//    by Rueckfrage, as above.
// The completion key itself (Enter, and the keys the window gives the same
// step) runs through Enter.
#include <functional>
#include <string>
#include <vector>

#include "ui/Control.h"

class Feldwache {
 public:
  // What a completion step came to.
  enum class Ergebnis {
    // What the box shows is in force (also a look-up the surveyor
    // cancelled, which shows no point).
    Genommen,
    // The text was refused and nothing changed (its message said why): at
    // Enter the box keeps the text and the focus; left any other way it
    // shows the value in force again.
    Abgewiesen,
    // What the step was to store is not stored: the surveyor cancelled it
    // ("- Abbrechen -" in "Punkt vorhanden"), or the store refused it and
    // its message said why. Nothing changed: the box keeps its text and
    // stays open (left again, it is taken again), and the window keeps
    // what it shows; a close or an emptying that asked about the box
    // ("Ja") does not go on.
    Abgebrochen,
  };
  // The completion step of a box: takes the box's text as its key would;
  // with `weiter` false it moves no focus.
  using Schritt = std::function<Ergebnis(bool weiter)>;
  // The same for a step that stores nothing: true is Genommen, false
  // Abgewiesen.
  using Nachschlagen = std::function<bool(bool weiter)>;
  // What the box holds that its completion step would store, as the
  // question asked before it is given up ("Der Punkt 30 ist noch nicht
  // gespeichert. ... Jetzt speichern ?"); empty while nothing is pending.
  using Frage = std::function<std::string()>;

  Feldwache() = default;
  Feldwache(const Feldwache&) = delete;
  Feldwache& operator=(const Feldwache&) = delete;

  // Binds the rule to a box (after the window set its own handlers: the
  // rule runs before them). The box's text now is in force. `was` names
  // what the box holds in the message of Bereit ("Die Punktnummer", "Das
  // Symbol").
  void Feld(ui::TextBox& feld, Schritt schritt, Frage frage = {},
            std::string was = "Die Punktnummer");
  void Feld(ui::TextBox& feld, Nachschlagen schritt, Frage frage = {},
            std::string was = "Die Punktnummer");
  // A button that acts on what the boxes show, or one that gives them up.
  void Knopf(ui::Button& knopf);
  // A box that belongs with a bound one (the new point's number beside its
  // symbol; bind the box first): the bound box left for it stays open, as
  // for a button, and is taken when the focus moves on from it to another
  // control.
  void Nachbar(ui::TextBox& feld, ui::Control& nachbar);
  // A box whose completion key stores nothing, while the point typed into
  // it and the boxes beside it is stored by a button of the window (the
  // string line's measured point, stored by "Punkt übernehmen"; Enter in
  // its last box leads there): left any way it keeps what it shows, and
  // the button acts on that. Only Rueckfrage asks about it, and "Ja" runs
  // `schritt` (the button's step).
  void Merkfeld(ui::TextBox& feld, Schritt schritt, Frage frage);
  void Merkfeld(ui::TextBox& feld, Nachschlagen schritt, Frage frage);

  // The completion key in a bound box: its step with the focus moved on.
  void Enter(ui::TextBox& feld);
  // Whether the box shows a number that is not in force.
  bool Offen(const ui::TextBox& feld) const;
  // Before a button acts: true when no enabled box is open (the box whose
  // step runs not counted); otherwise the message, the first open box gets
  // the focus, false.
  bool Bereit();

  // Before the window closes or a button empties the boxes: each box whose
  // question has a text is asked about (Ja / Nein / Abbrechen); the
  // question alone says whether something is pending (the box itself may
  // be disabled, as the second solution's symbol of a touching point).
  // True when the window may go on (nothing pending, taken, or given up on
  // the answer "Nein"); false after "Abbrechen" (the box gets the focus),
  // when its step refused the value (its message said why; the box keeps
  // the text and gets the focus) and when "Ja" stored nothing (the store
  // cancelled in "Punkt vorhanden", or refused: the window stays as it is,
  // as after its own creation button, the box with the focus).
  bool Rueckfrage();

  // The message of Bereit for a box showing `text`.
  static std::string OffenText(const std::string& text,
                               const std::string& was = "Die Punktnummer");

 private:
  struct Eintrag {
    ui::TextBox* feld = nullptr;
    Schritt schritt;
    Frage frage;
    std::string inKraft;     // the box's text in force, as written
    std::string abgewiesen;  // the text (trimmed) its step refused last
    std::vector<const ui::Control*> nachbarn;
    std::string was;
    bool nurFrage = false;  // a Merkfeld: never open, only asked about
  };
  bool Offen(const Eintrag& e) const;
  // The step, and what it came to.
  Ergebnis Nehmen(Eintrag& e, bool weiter);
  static Schritt AlsSchritt(Nachschlagen schritt);
  // The box left: taken, or (refused) the number in force shown again.
  void Verlassen(Eintrag& e);
  bool IstKnopf(const ui::Control* c) const;
  bool IstNachbar(const Eintrag& e, const ui::Control* c) const;
  // Whether the box stays open when the focus goes to `ziel`: back to it,
  // to a button, or to one of its neighbours.
  bool Bleibt(const Eintrag& e, const ui::Control* ziel) const;
  // Leaving a button or a neighbour for another control takes the open
  // boxes it stood for.
  void WeiterBinden(ui::Control& c);
  Eintrag* Suchen(const ui::TextBox& feld);

  // Stable while the window lives: the boxes are bound in its constructor.
  std::vector<Eintrag> felder_;
  std::vector<const ui::Control*> knoepfe_;
  int imSchritt_ = 0;
  // The box whose step runs: it is not open to Bereit meanwhile (a step
  // that acts on the boxes, such as the creation of a point, asks it).
  const Eintrag* imNehmen_ = nullptr;
};
