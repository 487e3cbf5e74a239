// Fuzzes the reader of the symbol table file QuorvaneSTab.txt.
//
// Input: the file, written unchanged. After reading, the table must stay
// within its limits (129 entries, 17 slots, 11 segments), every slot in use
// must be of a known kind, and a reading of the same file again must give
// the same table.
#include "graphics/Symboltabelle.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "FuzzHilfe.h"
#include "store/Meldung.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  (void)fuzzhilfe::Prozessordner();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  fuzzhilfe::ZustandNeu();
  MeldungenStumm stumm;
  const std::string datei =
      fuzzhilfe::DateiSchreiben("QuorvaneSTab.txt", fuzzhilfe::Text(daten, n));
  SymbolTabelleLesen(datei);
  const int anzahl = Symbole().SymbolAnzahl;
  if (anzahl < 0 || anzahl > kSymbolEintraege) __builtin_trap();
  const std::vector<Symbol> erstes(Symbole().Symboltabelle.begin(),
                                   Symbole().Symboltabelle.begin() + anzahl);
  for (int i = 0; i < anzahl; ++i) {
    const Symbol& s = erstes[i];
    if (s.Elementanzahl < 0 || s.Elementanzahl > kSymbolSlots) __builtin_trap();
    for (int e = 0; e < kSymbolSlots; ++e) {
      if (s.ElementArt[e] < 0 || s.ElementArt[e] > kSymbolLinien) __builtin_trap();
      if (s.Element[e].Wert5 < 0 || s.Element[e].Wert5 > kSymbolSegmente) __builtin_trap();
    }
    if (SymbolSuchen(s.Name) > i) __builtin_trap();
  }
  SymbolTabelleLesen(datei);
  if (Symbole().SymbolAnzahl != anzahl ||
      !std::equal(erstes.begin(), erstes.end(), Symbole().Symboltabelle.begin())) {
    std::fprintf(stderr, "a second reading gave another table\n");
    __builtin_trap();
  }
  return 0;
}
