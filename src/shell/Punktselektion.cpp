#include "shell/Punktselektion.h"

#include <vector>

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

bool Position(int i) { return i >= 0 && static_cast<size_t>(i) < S().liste.size(); }

}  // namespace

void PunktselektionLeeren() { S().liste.clear(); }

void PunktselektionAnhaengen(const std::string& pnr, int flag) { S().liste.push_back({pnr, flag}); }

int PunktselektionEintrag(int i, std::string& pnr, int& flag) {
  if (!Position(i)) return -1;
  const Eintrag& e = S().liste[static_cast<size_t>(i)];
  pnr = e.pnr;
  flag = e.flag;
  return 0;
}

int PunktselektionAnzahl() { return static_cast<int>(S().liste.size()); }

void PunktselektionMarkieren(int i, int flag) {
  if (Position(i)) S().liste[static_cast<size_t>(i)].flag = flag;
}

void PunktselektionFensterDienstSetzen(std::function<void()> fenster) {
  S().fenster = std::move(fenster);
}

void PunktselektionFensterZeigen() {
  Dialog().DialogErgebnis = Wert(-1);
  if (S().fenster) S().fenster();
}

bool PunktselektionFensterVorhanden() { return static_cast<bool>(S().fenster); }
