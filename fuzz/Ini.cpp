// Fuzzes the readers of the settings files: every section reader of
// Quorvane.ini, the value-line reader and the reader of QuorvaneTh.ini.
//
// Input: the file, written unchanged as Quorvane.ini and as QuorvaneTh.ini
// in the process folder. After reading, Quorvane.ini is written from the
// values read and read once more: the file names and the EDBS name come
// back unchanged.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzHilfe.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"

namespace {

std::array<std::string, 13> Namenswerte() {
  const auto& e = Einstellungen();
  return {e.EditorWin31,       e.TextEditor,
          e.ParameterSetzung,  e.ParameterVerformung,
          e.TagebuchDatenbank, e.TagebuchVorlage,
          e.RohdatenQuelle,    e.RohdatenZielEdit,
          e.RohdatenZielKor,   Opt().LetztesVerzeichnis,
          e.DateinamenZeile11, e.DateinamenZeile12,
          e.EdbsInfoName};
}

void AllesLesen() {
  (void)OptLesen();
  (void)OptHistorieLesen();
  (void)OptFormularLesen();
  (void)OptDateinamenLesen();
  (void)OptEdbsLesen();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  (void)fuzzhilfe::Prozessordner();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
  fuzzhilfe::ZustandNeu();
  MeldungenStumm stumm;
  const std::string_view inhalt = fuzzhilfe::Text(daten, n);
  Einstellungen().IniDatei = fuzzhilfe::DateiSchreiben("Quorvane.ini", inhalt);
  (void)fuzzhilfe::DateiSchreiben("QuorvaneTh.ini", inhalt);

  AllesLesen();
  int port = 0, reduktion = 0;
  std::string einstellungen, rohdaten;
  (void)OptTheodolitLesen(port, einstellungen, rohdaten, reduktion);
  for (const std::string& z : fuzzhilfe::Zeilen(inhalt)) (void)OptZeilenwert(z);

  const auto vorher = Namenswerte();
  if (OptSchreiben() != 0) return 0;
  const std::string pfad = Einstellungen().IniDatei.string();
  fuzzhilfe::ZustandNeu();
  Einstellungen().IniDatei = pfad;
  AllesLesen();
  const auto nachher = Namenswerte();
  for (size_t i = 0; i < vorher.size(); ++i) {
    if (nachher[i] != vorher[i]) {
      std::fprintf(stderr, "INI round trip, value %zu: [%s] became [%s]\n", i + 1,
                   vorher[i].c_str(), nachher[i].c_str());
      __builtin_trap();
    }
  }
  return 0;
}
