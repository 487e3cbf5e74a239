#pragma once
// The computation-window benchmarks' fresh start: every program-wide state
// back to its start values, the headless back end, the main window started
// (Main). The caller then registers its windows and fills the store.
#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/Startmodul.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/Dienste.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Headless.h"

inline void FensterbenchStarten() {
  ui::installHeadless();
  ZustandZuruecksetzen();
  EinstellungenZuruecksetzen();
  ProtokollZuruecksetzen();
  StapelZustandZuruecksetzen();
  FormularZuruecksetzen();
  MdiZuruecksetzen();
  DienstZuruecksetzen();
  GrafikZuruecksetzen();
  BefehlFensterZuruecksetzen();
  Main();
}
