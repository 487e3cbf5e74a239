#pragma once
// The steps that bring computation windows to their new point, shared by
// the tests of the new-point boxes and of the windows' own "Punkt vorhanden"
// dialog.
#include <initializer_list>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "maintenance/QxDreiDForm.h"
#include "ui/Grid.h"
#include "windows/area/QxAusgleichForm.h"
#include "windows/intersections/QxIntbbForm.h"
#include "windows/intersections/QxIntblForm.h"
#include "windows/intersections/QxIntllForm.h"
#include "windows/intersections/QxKmittForm.h"
#include "windows/stationing/QxRueckwaertsschnittForm.h"
#include "windows/stationing/QxVorwaertsschnittForm.h"

namespace neupunktschritte {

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

// The circle of radius 10 around 50 and the line 51 -> 52 typed, the first
// new point 101 taken with an empty symbol.
inline QxIntblForm& IntblErsterPunkt(fenstertest::Auftrag& job) {
  auto& f = job.Oeffnen<QxIntblForm>(job.haupt().MenüKatasterIntbl);
  fenstertest::Eingeben(f.IntblK1_MittPnr, "50");
  fenstertest::Eingeben(f.IntblK1_Radius, "10");
  fenstertest::Eingeben(f.IntblG2_AnfPnr, "51");
  fenstertest::Eingeben(f.IntblG2_EndPnr, "52");
  fenstertest::Eingeben(f.Intbl_NeuPnr1, "101");
  fenstertest::Eingeben(f.Intbl_NeuSym1, "");
  return f;
}

// The circles of radius 50 around 31 and 32 typed, the first new point 101
// taken with an empty symbol.
inline QxIntbbForm& IntbbErsterPunkt(fenstertest::Auftrag& job) {
  auto& f = job.Oeffnen<QxIntbbForm>(job.haupt().MenüKatasterIntbb);
  fenstertest::Eingeben(f.IntbbK1_MittPnr, "31");
  fenstertest::Eingeben(f.IntbbK1_Radius, "50");
  fenstertest::Eingeben(f.IntbbK2_MittPnr, "32");
  fenstertest::Eingeben(f.IntbbK2_Radius, "50");
  fenstertest::Eingeben(f.Intbb_NeuPnr1, "101");
  fenstertest::Eingeben(f.Intbb_NeuSym1, "");
  return f;
}

inline const std::vector<fenstertest::Punkt> kAusgleich = {
    {"1", 0, 0}, {"2", 50, 1}, {"3", 100, 0}};

// Ausgleichende Gerade through 1, 2, 3: the foot points 100 (its symbol
// confirmed empty) and 101 typed; the focus is then in 101's symbol.
inline QxAusgleichForm& AusgleichGeradeEnde(fenstertest::Auftrag& job) {
  auto& f = job.Oeffnen<QxAusgleichForm>(job.haupt().MenüKatasterAusglGerade);
  Zellen(f.AusgleichGitter, {"1", "2", "3"});
  fenstertest::Eingeben(f.AusgleichAnfPnr, "100");
  fenstertest::Enter(f.AusgleichAnfSym);
  fenstertest::Eingeben(f.AusgleichEndPnr, "101");
  return f;
}

inline const std::vector<fenstertest::Punkt> kDreiD = {{"10", 0, 0, 100}, {"20", 3, 4, 112}};

// "Mitte zwischen 2 P." of the 3D window with 10 and 20 typed.
inline QxDreiDForm& DreiDMitte(fenstertest::Auftrag& job) {
  job.haupt().MenüBearbeiten3D(1).onClick();
  auto& f = job.Gefunden<QxDreiDForm>();
  fenstertest::Ersetzen(f.DreiDPnr(0), "10");
  fenstertest::Ersetzen(f.DreiDPnr(1), "20");
  return f;
}

}  // namespace neupunktschritte
