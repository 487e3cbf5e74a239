#include "windows/frame/Feldwache.h"

#include <algorithm>

#include "shell/Dialog.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Wert.h"
#include "ui/Form.h"

namespace {

std::string Getrimmt(const std::string& text) { return BibTrimAlles(Wert(text)); }

// Counts a step of the window while it runs (its writing is in force).
class Schrittzaehler {
 public:
  explicit Schrittzaehler(int& n) : n_(n) { ++n_; }
  ~Schrittzaehler() { --n_; }
  Schrittzaehler(const Schrittzaehler&) = delete;
  Schrittzaehler& operator=(const Schrittzaehler&) = delete;

 private:
  int& n_;
};

}  // namespace

void Feldwache::Feld(ui::TextBox& feld, Schritt schritt, Frage frage, std::string was) {
  const size_t i = felder_.size();
  felder_.push_back(
      {&feld, std::move(schritt), std::move(frage), feld.text(), {}, {}, std::move(was)});
  ui::chainBefore(feld.onChange, [this, i] {
    Eintrag& e = felder_[i];
    // Typed by the user: into the box that has the focus, while no step of
    // the window runs. Anything else the window wrote is in force.
    if (imSchritt_ == 0 && e.feld->form().activeControl() == e.feld) return;
    e.inKraft = e.feld->text();
  });
  ui::chainBefore(feld.onLostFocus, [this, i] {
    Eintrag& e = felder_[i];
    if (imSchritt_ > 0 || !e.feld->form().isLoaded() || !Offen(e)) return;
    // Left for a button or a box that belongs with it: the action or the
    // next move decides. The form's active control is already the one that
    // gets the focus.
    if (Bleibt(e, e.feld->form().activeControl())) return;
    Verlassen(e);
  });
}

Feldwache::Schritt Feldwache::AlsSchritt(Nachschlagen schritt) {
  return [schritt = std::move(schritt)](bool weiter) {
    return schritt(weiter) ? Ergebnis::Genommen : Ergebnis::Abgewiesen;
  };
}

void Feldwache::Feld(ui::TextBox& feld, Nachschlagen schritt, Frage frage, std::string was) {
  Feld(feld, AlsSchritt(std::move(schritt)), std::move(frage), std::move(was));
}

void Feldwache::Merkfeld(ui::TextBox& feld, Nachschlagen schritt, Frage frage) {
  Merkfeld(feld, AlsSchritt(std::move(schritt)), std::move(frage));
}

void Feldwache::Merkfeld(ui::TextBox& feld, Schritt schritt, Frage frage) {
  Eintrag e;
  e.feld = &feld;
  e.schritt = std::move(schritt);
  e.frage = std::move(frage);
  e.nurFrage = true;
  felder_.push_back(std::move(e));
}

void Feldwache::Knopf(ui::Button& knopf) {
  knoepfe_.push_back(&knopf);
  WeiterBinden(knopf);
}

void Feldwache::Nachbar(ui::TextBox& feld, ui::Control& nachbar) {
  if (Eintrag* e = Suchen(feld)) e->nachbarn.push_back(&nachbar);
  WeiterBinden(nachbar);
}

void Feldwache::WeiterBinden(ui::Control& c) {
  ui::chainBefore(c.onLostFocus, [this, &c] {
    if (imSchritt_ > 0 || !c.form().isLoaded()) return;
    const ui::Control* ziel = c.form().activeControl();
    if (IstKnopf(ziel)) return;
    for (Eintrag& e : felder_) {
      // Only the boxes this control stays open for; a box the focus goes
      // back to, or on to another of its neighbours, is not left.
      const bool zugehoerig = IstKnopf(&c) || IstNachbar(e, &c);
      if (!zugehoerig || !Offen(e) || Bleibt(e, ziel)) continue;
      Verlassen(e);
      if (!c.form().isLoaded()) return;
    }
  });
}

bool Feldwache::IstNachbar(const Eintrag& e, const ui::Control* c) const {
  return c && std::find(e.nachbarn.begin(), e.nachbarn.end(), c) != e.nachbarn.end();
}

bool Feldwache::Bleibt(const Eintrag& e, const ui::Control* ziel) const {
  return ziel == e.feld || IstKnopf(ziel) || IstNachbar(e, ziel);
}

void Feldwache::Enter(ui::TextBox& feld) {
  if (Eintrag* e = Suchen(feld)) Nehmen(*e, true);
}

bool Feldwache::Offen(const ui::TextBox& feld) const {
  for (const Eintrag& e : felder_)
    if (e.feld == &feld) return Offen(e);
  return false;
}

bool Feldwache::Offen(const Eintrag& e) const {
  if (e.nurFrage) return false;
  return Getrimmt(e.feld->text()) != Getrimmt(e.inKraft);
}

bool Feldwache::Bereit() {
  for (Eintrag& e : felder_) {
    if (&e == imNehmen_ || !e.feld->enabled() || !Offen(e)) continue;
    Meldung(OffenText(Getrimmt(e.feld->text()), e.was), MeldungsKnoepfe::OK,
            MeldungsSymbol::Ausruf);
    if (e.feld->form().isLoaded()) e.feld->setFocus();
    return false;
  }
  return true;
}

bool Feldwache::Rueckfrage() {
  for (Eintrag& e : felder_) {
    // The box whose step runs (and closes the window) is being taken.
    if (!e.frage || &e == imNehmen_) continue;
    const std::string frage = e.frage();
    if (frage.empty()) continue;
    const int antwort = DialogFrageJaNeinAbbruch(frage);
    ui::Form& form = e.feld->form();
    if (!form.isLoaded()) return true;
    if (antwort == kMeldungNein) continue;
    if (antwort != kMeldungJa) {
      e.feld->setFocus();
      return false;
    }
    // "Ja" that stored nothing (refused, or cancelled in "Punkt vorhanden")
    // does not close or empty the window: it stays as it is.
    const Ergebnis ergebnis = Nehmen(e, false);
    if (!form.isLoaded()) return true;
    if (ergebnis != Ergebnis::Genommen) {
      e.feld->setFocus();
      return false;
    }
  }
  return true;
}

std::string Feldwache::OffenText(const std::string& text, const std::string& was) {
  if (text.empty())
    return "Das geleerte Feld ist noch nicht übernommen:\r"
           "bitte mit Enter übernehmen oder eine Punktnummer eingeben.";
  return was + " " + text + " ist noch nicht übernommen:\rbitte mit Enter übernehmen.";
}

Feldwache::Ergebnis Feldwache::Nehmen(Eintrag& e, bool weiter) {
  Ergebnis ergebnis = Ergebnis::Genommen;
  {
    Schrittzaehler zaehler(imSchritt_);
    const Eintrag* vorher = imNehmen_;
    imNehmen_ = &e;
    ergebnis = e.schritt(weiter);
    imNehmen_ = vorher;
  }
  if (!e.feld->form().isLoaded()) return Ergebnis::Genommen;
  switch (ergebnis) {
    case Ergebnis::Genommen:
      e.inKraft = e.feld->text();
      e.abgewiesen.clear();
      break;
    case Ergebnis::Abgewiesen:
      e.abgewiesen = Getrimmt(e.feld->text());
      break;
    case Ergebnis::Abgebrochen:
      // Still open: nothing of it is in force, nothing refused.
      e.abgewiesen.clear();
      break;
  }
  return ergebnis;
}

void Feldwache::Verlassen(Eintrag& e) {
  // A text its step refused (and said why) is not offered again: the box
  // shows what is in force, nothing changed. A store the surveyor cancelled
  // leaves the box as it is, open.
  if (e.abgewiesen.empty() || Getrimmt(e.feld->text()) != e.abgewiesen) {
    if (Nehmen(e, false) != Ergebnis::Abgewiesen) return;
  }
  e.abgewiesen.clear();
  Schrittzaehler zaehler(imSchritt_);
  e.feld->setText(e.inKraft);
}

bool Feldwache::IstKnopf(const ui::Control* c) const {
  return c && std::find(knoepfe_.begin(), knoepfe_.end(), c) != knoepfe_.end();
}

Feldwache::Eintrag* Feldwache::Suchen(const ui::TextBox& feld) {
  for (Eintrag& e : felder_)
    if (e.feld == &feld) return &e;
  return nullptr;
}
