#pragma once
// Start of the main-window tests: every program-wide state back to its
// start values, a fresh headless back end, no INI file, then Main().
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "TestSupport.h"
#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "protokoll/LinePrintModul.h"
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
  LptZuruecksetzen();
  LptDiensteZuruecksetzen();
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

// A menu entry or tool-bar button of the main window by the name the menus
// are known by (the tests check the names of the menus and buttons too).
inline ui::MenuItem& Menue(QxarvoMDIForm& h, std::string_view name, int index = -1) {
  auto* m = dynamic_cast<ui::MenuItem*>(h.control(name, index));
  if (!m) throw std::logic_error("kein Menüeintrag " + std::string(name));
  return *m;
}
inline ui::ImageButton& Bild(QxarvoMDIForm& h, std::string_view name) {
  auto* b = dynamic_cast<ui::ImageButton*>(h.control(name));
  if (!b) throw std::logic_error("kein Knopf " + std::string(name));
  return *b;
}

inline QxarvoMDIForm& Starten() {
  Main();
  return *ui::find<QxarvoMDIForm>();
}

}  // namespace hauptteste
