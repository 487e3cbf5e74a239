/*
 * Routes messages and clock readings through one shared state, so an installed service, the
 * silence counter and a replacement clock take effect for callers everywhere.
 */
#include "Meldung.h"

namespace {
struct MeldungsZustand {
  MeldungsDienst dienst;
  std::vector<MeldungsAufruf> protokoll;
  // A counter, not a flag: when an inner guard ends, the outer one still silences.
  int stumm = 0;
  std::function<Uhrzeit()> uhr;
};
MeldungsZustand& Zustand() {
  // Built on first use, so a call during another file's static initialisation finds it
  // constructed.
  static MeldungsZustand z;
  return z;
}
int ErsterKnopf(MeldungsKnoepfe k) {
  return (k == MeldungsKnoepfe::JaNein || k == MeldungsKnoepfe::JaNeinAbbrechen) ? kMeldungJa
                                                                                 : kMeldungOK;
}
}  // namespace

std::string MeldungsListe(const std::vector<std::string>& eintraege, std::size_t hoechstens) {
  std::string text;
  for (std::size_t k = 0; k < eintraege.size() && k < hoechstens; ++k) text += "\r" + eintraege[k];
  // 23 entries with a limit of 20 end in "... und 3 weitere".
  if (eintraege.size() > hoechstens)
    text += "\r... und " + std::to_string(eintraege.size() - hoechstens) + " weitere";
  return text;
}

int Meldung(const std::string& text, MeldungsKnoepfe knoepfe, MeldungsSymbol symbol,
            const std::string& titel) {
  MeldungsAufruf aufruf{text, titel, knoepfe, symbol};
  auto& z = Zustand();
  // A message the service answers returns here and never enters the log.
  if (z.stumm == 0 && z.dienst) return z.dienst(aufruf);
  z.protokoll.push_back(std::move(aufruf));
  return ErsterKnopf(knoepfe);
}

void MeldungsDienstSetzen(MeldungsDienst dienst) { Zustand().dienst = std::move(dienst); }
// Hands out the live list, which grows until a caller clears it.
std::vector<MeldungsAufruf>& MeldungsProtokoll() { return Zustand().protokoll; }

MeldungenStumm::MeldungenStumm() { ++Zustand().stumm; }
MeldungenStumm::~MeldungenStumm() { --Zustand().stumm; }
bool MeldungenSindStumm() { return Zustand().stumm > 0; }

Uhrzeit Jetzt() {
  auto& z = Zustand();
  return z.uhr ? z.uhr() : std::chrono::system_clock::now();
}
void UhrSetzen(std::function<Uhrzeit()> uhr) { Zustand().uhr = std::move(uhr); }
