#pragma once
// Feldwache: the number boxes a maintenance window acts on show no number
// that is not in force. It is, for the text boxes of the windows outside the
// computation frame (deleting, averaging, renumbering), what the frame's
// cell rule is for a grid (Berechnungsfenster::ZellenwacheBinden).
//
// A box is open while the number it shows (trimmed of blanks and tabs) is
// not the number in force: typed over (or emptied) by the user and not yet
// taken by its completion key. Whatever the window writes into the box (a
// point shown, a row emptied, the rows moved) is in force, and so is what
// the completion step took.
//  - Left in any way for another box or control, an open box is taken at
//    once as its completion key would take it, without moving the focus on:
//    the focus goes where the user put it. A number the step refuses (its
//    message says why) is not kept: the box shows the number in force
//    again, nothing changed (so too, without a second message, for a number
//    refused at its Enter before).
//  - Left for one of the window's buttons (Knopf), it stays open, and the
//    button's action asks Bereit first: while a box is open the action is
//    refused with a message, the box gets the focus back with its text and
//    nothing is changed. So a button acts on what the boxes show, never on
//    a point a box no longer shows, and never on one the surveyor has not
//    seen looked up. A closing button registered as a Knopf that does not
//    ask Bereit closes the window without taking anything.
//  - When the focus moves on from such a button to a control that is none
//    of them, the open boxes are taken as leaving them would.
// The completion key itself (Enter, and the keys the window gives the same
// step) runs through Enter.
#include <functional>
#include <string>
#include <vector>

#include "ui/Control.h"

class Feldwache {
 public:
  // The completion step of a box: takes the box's text as its key would;
  // with `weiter` false it moves no focus. True when what the box shows is
  // in force afterwards (also a look-up the surveyor cancelled, which shows
  // no point); false when the text was refused and nothing changed (its
  // message said why): at Enter the box keeps the text and the focus, left
  // any other way it shows the number in force again.
  using Schritt = std::function<bool(bool weiter)>;

  Feldwache() = default;
  Feldwache(const Feldwache&) = delete;
  Feldwache& operator=(const Feldwache&) = delete;

  // Binds the rule to a box (after the window set its own handlers: the
  // rule runs before them). The box's text now is in force.
  void Feld(ui::TextBox& feld, Schritt schritt);
  // A button that acts on what the boxes show, or a closing button.
  void Knopf(ui::Button& knopf);

  // The completion key in a bound box: its step with the focus moved on.
  void Enter(ui::TextBox& feld);
  // Whether the box shows a number that is not in force.
  bool Offen(const ui::TextBox& feld) const;
  // Before a button acts: true when no enabled box is open; otherwise the
  // message, the first open box gets the focus, false.
  bool Bereit();

  // The message of Bereit for a box showing `text`.
  static std::string OffenText(const std::string& text);

 private:
  struct Eintrag {
    ui::TextBox* feld = nullptr;
    Schritt schritt;
    std::string inKraft;     // the box's text in force, as written
    std::string abgewiesen;  // the text (trimmed) its step refused last
  };
  bool Offen(const Eintrag& e) const;
  // The step; true when it took the text.
  bool Nehmen(Eintrag& e, bool weiter);
  // The box left: taken, or (refused) the number in force shown again.
  void Verlassen(Eintrag& e);
  bool IstKnopf(const ui::Control* c) const;
  Eintrag* Suchen(const ui::TextBox& feld);

  // Stable while the window lives: the boxes are bound in its constructor.
  std::vector<Eintrag> felder_;
  std::vector<const ui::Button*> knoepfe_;
  int imSchritt_ = 0;
};
