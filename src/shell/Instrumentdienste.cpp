#include "shell/Instrumentdienste.h"

namespace {
AbsteckungDienst& Absteckung() {
  static AbsteckungDienst dienst;
  return dienst;
}
}  // namespace

void AbsteckungDienstSetzen(AbsteckungDienst dienst) { Absteckung() = std::move(dienst); }

int AbsteckungStarten(const std::string& korDatei, const std::string& gsiDatei,
                      const std::string& flgDatei, const std::string& protokoll, double addR,
                      double addH) {
  if (!Absteckung()) return -1;
  return Absteckung()(korDatei, gsiDatei, flgDatei, protokoll, addR, addH);
}
