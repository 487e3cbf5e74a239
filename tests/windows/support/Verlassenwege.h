#pragma once
// The ways a surveyor leaves a box (or a grid cell) he typed into without
// its completion key, for the tables over every box of the windows: Tab, a
// click into another box or onto a button, Esc, the close box and the right
// mouse button, each with what it is expected to do with the typed value.
//
//   Weg w = Klick<QxPLoeschForm>(
//       "Löschen", [](QxPLoeschForm& f) -> ui::Control& { return f.PLoeschPunktLöschen; },
//       Ausgang::Abgewiesen);
//   w.tun(form, box);
#include <functional>
#include <string>
#include <utility>

#include "Fenstertest.h"
#include "ui/User.h"

namespace fenstertest {

// What leaving the box one way does with the value typed into it.
enum class Ausgang {
  Gespeichert,  // taken at once as its Enter takes it (a point stored, a
                // number looked up, a value handed back), without a word
  Gefragt,      // "Jetzt speichern ?" / "Jetzt übernehmen ?": "Ja" takes it,
                // "Nein" gives it up, "Abbrechen" keeps it and the way
  Abgewiesen,   // refused with a message: nothing changes yet
  Offen,        // nothing changes yet (the box keeps the value for a button,
                // or the way does nothing in this window)
  Zurueck,      // the key or button takes the typing back (the box shows
                // the value in force)
  Verworfen,    // the window closes as cancelled, on the surveyor's word:
                // nothing of the job changes
};

struct Weg {
  Weg(std::string name, std::function<void(ui::Form&, ui::Control&)> tun, Ausgang ausgang,
      bool schliesst = false)
      : name(std::move(name)), tun(std::move(tun)), ausgang(ausgang), schliesst(schliesst) {}
  std::string name;
  std::function<void(ui::Form&, ui::Control&)> tun;
  Ausgang ausgang;
  bool schliesst;  // closes the window (its own question is asked)
};

inline Weg Tab(Ausgang a) {
  return {"Tab", [](ui::Form&, ui::Control& t) { Taste(t, ui::key::Tab); }, a};
}
// A click on the control `ziel` names in the window W.
template <class W>
Weg Klick(const std::string& name, ui::Control& (*ziel)(W&), Ausgang a, bool schliesst = false) {
  return {"Klick in " + name,
          [ziel](ui::Form& f, ui::Control&) { ui::user::click(ziel(static_cast<W&>(f))); }, a,
          schliesst};
}
inline Weg Esc(Ausgang a) {
  return {"Esc", [](ui::Form&, ui::Control& t) { fenstertest::Esc(t); }, a};
}
inline Weg Schliessfeld(Ausgang a = Ausgang::Gefragt) {
  return {"Schließfeld", [](ui::Form& f, ui::Control&) { ui::user::closeByFrame(f); }, a, true};
}
inline Weg RechteMaustaste(Ausgang a) {
  return {
      "rechte Maustaste",
      [](ui::Form& f, ui::Control&) { ui::user::formMouseDown(f, ui::kRightButton, 0, 100, 100); },
      a};
}

}  // namespace fenstertest
