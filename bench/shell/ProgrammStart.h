#pragma once
// The program started headless for the shell benchmarks, in the benchmark
// folder (also $QUORVANE_HOME), with every coordinate dialect registered.
#include "../store/KorBenchDatei.h"
#include "protokoll/Druckmodul.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Startmodul.h"
#include "store/DialektRegistrierung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Headless.h"

namespace shellbench {

inline QxarvoMDIForm& Programm(ui::HeadlessBackend*& b) {
  korbench::Ordner();
  b = &ui::installHeadless();
  ZustandZuruecksetzen();
  EinstellungenZuruecksetzen();
  ProtokollZuruecksetzen();
  DialekteRegistrieren();
  Main();
  return *ui::find<QxarvoMDIForm>();
}

}  // namespace shellbench
