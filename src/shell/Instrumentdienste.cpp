/*
 * Holds three replaceable callbacks, so the shell can start instrument runs without depending on
 * their implementation. Each setter replaces the previous callback, and the matching start
 * function calls it.
 */
#include "shell/Instrumentdienste.h"

namespace {
AbsteckungDienst& Absteckung() {
  static AbsteckungDienst dienst;
  return dienst;
}
InstrumentLauf& Setzung() {
  static InstrumentLauf lauf;
  return lauf;
}
InstrumentLauf& Verformung() {
  static InstrumentLauf lauf;
  return lauf;
}
}  // namespace

void AbsteckungDienstSetzen(AbsteckungDienst dienst) { Absteckung() = std::move(dienst); }

int AbsteckungStarten(const std::string& korDatei, const std::string& gsiDatei,
                      const std::string& flgDatei, const std::string& protokoll, double addR,
                      double addH) {
  // Calling an empty std::function would throw std::bad_function_call, so a missing service is
  // answered with -1.
  if (!Absteckung()) return -1;
  return Absteckung()(korDatei, gsiDatei, flgDatei, protokoll, addR, addH);
}

void SetzungLaufSetzen(InstrumentLauf lauf) { Setzung() = std::move(lauf); }
void VerformungLaufSetzen(InstrumentLauf lauf) { Verformung() = std::move(lauf); }

void SetzungLaufStarten() {
  // Same guard, but with no result to report.
  if (Setzung()) Setzung()();
}

void VerformungLaufStarten() {
  if (Verformung()) Verformung()();
}
