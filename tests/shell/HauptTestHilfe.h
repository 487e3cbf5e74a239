#pragma once
// Start of the main-window tests: every program-wide state back to its
// start values, a fresh headless back end, no INI file, then Main().
#include <filesystem>
#include <string>

#include "TestSupport.h"
#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "shell/Startmodul.h"
#include "shell/commands/Befehlstabelle.h"
#include "shell/forms/Formularmodul.h"
#include "store/DateiDienste.h"
#include "store/Dienste.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace hauptteste {

inline ui::HeadlessBackend& Frisch() {
  auto& h = ui::installHeadless();
  ZustandZuruecksetzen();
  EinstellungenZuruecksetzen();
  ProtokollZuruecksetzen();
  StapelZustandZuruecksetzen();
  FormularZuruecksetzen();
  MdiZuruecksetzen();
  DienstZuruecksetzen();
  DateiDiensteZuruecksetzen();
  GrafikfensterDiensteSetzen({});
  BefehlFensterZuruecksetzen();
  ProgrammEndeZuruecksetzen();
  std::filesystem::remove(Programmordner() / "Quorvane.ini");
  return h;
}

inline QxarvoMDIForm& Starten() {
  Main();
  return *ui::find<QxarvoMDIForm>();
}

}  // namespace hauptteste
