#pragma once
// The steps that bring the intersection and resection windows to their new
// point, shared by the tests of the new-point boxes and of the windows' own
// "Punkt vorhanden" dialog.
#include <initializer_list>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "ui/Grid.h"
#include "windows/intersections/QxIntllForm.h"
#include "windows/intersections/QxKmittForm.h"
#include "windows/stationing/QxRueckwaertsschnittForm.h"
#include "windows/stationing/QxVorwaertsschnittForm.h"

namespace schnittschritte {

// Grid cells typed, each confirmed with Enter.
inline void Zellen(ui::Grid& g, std::initializer_list<std::string> zellen) {
  for (const std::string& z : zellen) {
    fenstertest::Zelle(g, z);
    fenstertest::Enter(g);
  }
}

inline const std::vector<fenstertest::Punkt> kVorw = {{"1000", 1000, 1000, 50.00},
                                                      {"1001", 1000, 2000},
                                                      {"2000", 1100, 1000, 50.20},
                                                      {"2001", 1100, 2000}};

// Both stations typed; the focus is then in the new point's number, which
// has computed (1050, 1050).
inline QxVorwaertsschnittForm& VorwStationen(fenstertest::Auftrag& job) {
  auto& f = job.Oeffnen<QxVorwaertsschnittForm>(job.haupt().MenüKatasterVorw);
  fenstertest::Eingeben(f.VorwStandPnr1, "1000");
  fenstertest::Eingeben(f.VorwFernPnr1, "1001");
  fenstertest::Eingeben(f.VorwRichtungFern1, "0");
  fenstertest::Eingeben(f.VorwRichtung1, "50");
  if (f.VorwVK1.visible()) fenstertest::Taste(f.VorwVK1, ui::key::Down);
  fenstertest::Eingeben(f.VorwStandPnr2, "2000");
  fenstertest::Eingeben(f.VorwFernPnr2, "2001");
  fenstertest::Eingeben(f.VorwRichtungFern2, "0");
  fenstertest::Eingeben(f.VorwRichtung2, "350");
  if (f.VorwVK2.visible()) fenstertest::Taste(f.VorwVK2, ui::key::Down);
  return f;
}

inline const std::vector<fenstertest::Punkt> kRueck = {
    {"100", 1000, 2000, 12.5, "3"}, {"200", 1600, 2300}, {"300", 2100, 1900}};

// The three points and directions; the focus is then in the new point's
// number, which has computed the worked example.
inline QxRueckwaertsschnittForm& RueckAnschluesse(fenstertest::Auftrag& job) {
  auto& f = job.Oeffnen<QxRueckwaertsschnittForm>(job.haupt().ImageRWS);
  fenstertest::Ersetzen(f.RueckPnr1, "100");
  fenstertest::Ersetzen(f.RueckRichtung1, "347.6851");
  fenstertest::Ersetzen(f.RueckPnr2, "200");
  fenstertest::Ersetzen(f.RueckRichtung2, "397.9435");
  fenstertest::Ersetzen(f.RueckPnr3, "300");
  fenstertest::Ersetzen(f.RueckRichtung3, "44.6991");
  return f;
}

inline const std::vector<fenstertest::Punkt> kIntll = {
    {"1", 0, 0}, {"2", 0, 100}, {"3", -50, 50}, {"4", 50, 50}};

inline QxIntllForm& IntllGeraden(fenstertest::Auftrag& job) {
  auto& f = job.Oeffnen<QxIntllForm>(job.haupt().MenüKatasterIntll);
  fenstertest::Eingeben(f.IntllG1_AnfPnr, "1");
  fenstertest::Eingeben(f.IntllG1_EndPnr, "2");
  fenstertest::Eingeben(f.IntllG2_AnfPnr, "3");
  fenstertest::Eingeben(f.IntllG2_EndPnr, "4");
  return f;
}

inline const std::vector<fenstertest::Punkt> kKmitt = {{"1", 0, 10}, {"2", 10, 0}, {"3", 0, -10}};

inline QxKmittForm& KmittPunkte(fenstertest::Auftrag& job) {
  auto& f = job.Oeffnen<QxKmittForm>(job.haupt().MenüKatasterK3p);
  fenstertest::Eingeben(f.Kmitt_Pnr1, "1");
  fenstertest::Eingeben(f.Kmitt_Pnr2, "2");
  fenstertest::Eingeben(f.Kmitt_Pnr3, "3");
  return f;
}

}  // namespace schnittschritte
