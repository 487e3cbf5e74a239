/*
 * Holds one list of point numbers with a flag each, for the whole run of the program, together
 * with the function that shows its window. A command empties the list, appends its points, opens
 * the window and afterwards reads the flags back by position. Since both sides work on the same
 * static object, a new selection has to start with clearing; appending never does that by itself.
 */
#include "shell/Punktselektion.h"

#include <vector>

#include "store/Utilitiesmodul.h"
#include "store/Zustand.h"

namespace {

struct Eintrag {
  std::string pnr;
  int flag = 0;
};

struct Selektion {
  std::vector<Eintrag> liste;
  std::function<void()> fenster;
};

Selektion& S() {
  static Selektion s;
  return s;
}

// With three entries the positions 0 to 2 pass, while 3 and -1 fail; an empty list has no valid
// position.
bool Position(int i) { return i >= 0 && static_cast<size_t>(i) < S().liste.size(); }

}  // namespace

void PunktselektionLeeren() { S().liste.clear(); }

int PunktselektionAnhaengen(const std::string& pnr, int flag) {
  // Tested before the append, so the list stops at 50001 entries, the last at position 50000.
  if (S().liste.size() >= static_cast<size_t>(kPunktselektionPlaetze)) return -1;
  S().liste.push_back({pnr, flag});
  return 0;
}

int PunktselektionEintrag(int i, std::string& pnr, int& flag) {
  if (!Position(i)) return -1;
  const Eintrag& e = S().liste[static_cast<size_t>(i)];
  pnr = e.pnr;
  flag = e.flag;
  return 0;
}

int PunktselektionAnzahl() { return static_cast<int>(S().liste.size()); }

int PunktselektionAn(int i) {
  if (!Position(i)) return -1;
  S().liste[static_cast<size_t>(i)].flag = 1;
  return 0;
}

int PunktselektionAus(int i) {
  if (!Position(i)) return -1;
  S().liste[static_cast<size_t>(i)].flag = 0;
  return 0;
}

void PunktselektionAlleAus() {
  for (Eintrag& e : S().liste) e.flag = 0;
}

void PunktselektionBereich(const std::string& von, const std::string& bis, int wert) {
  // A number compares by its leading number, then by the text after it
  // (UtilNummernVergleich). An empty von lets every number pass the lower
  // test, an empty bis only an empty number the upper one.
  for (Eintrag& e : S().liste) {
    const Wert pnr(e.pnr);
    // Entries outside the range keep their flag, so calls add up: 10 to 20 and then 40 to 50, both
    // with wert 1, leave both ranges marked.
    if ((von.empty() || UtilNummernVergleich(pnr, Wert(von)) >= 0) &&
        (bis.empty() ? e.pnr.empty() : UtilNummernVergleich(pnr, Wert(bis)) <= 0))
      e.flag = wert;
  }
}

void PunktselektionPnr(const std::string& pnr, int wert) {
  // The loop goes on after a match, because appending accepts a number that is already in the
  // list; all its entries get the flag.
  for (Eintrag& e : S().liste)
    if (e.pnr == pnr) e.flag = wert;
}

void SetzVerformPlatzhalter() {}

void PunktselektionFensterDienstSetzen(std::function<void()> fenster) {
  S().fenster = std::move(fenster);
}

void PunktselektionFensterZeigen() {
  // Set before the window runs, so that a window closed without an answer, or none installed,
  // counts as cancelled.
  Dialog().DialogErgebnis = Wert(-1);
  if (S().fenster) S().fenster();
}

bool PunktselektionFensterVorhanden() { return static_cast<bool>(S().fenster); }
