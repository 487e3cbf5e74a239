// Every text box of the computation and maintenance windows whose value is
// read as a number reads it as a whole, as the grids read their cells: a
// text that is no number ("1.3.5", "12a") is refused with the message naming
// the box by its label, however the box is left (Tab, a click into another
// control) and at the key or button that computes with it: one message per
// action, the box keeps the text and the focus, nothing is computed or
// stored from it and the Protokoll stays as it was; never is the number the
// text begins with taken ("1.3.5" as 1.3). Corrected to a number, the box
// computes as before. One table over the boxes; the number boxes type "," as
// "." and drop letters, so "12a" is typed only where letters reach the box.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxDreiDForm.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Events.h"
#include "windows/area/Areafenster.h"
#include "windows/area/QxAreaForm.h"
#include "windows/elements/Elementfenster.h"
#include "windows/elements/QxLinelForm.h"
#include "windows/elements/QxOrthoForm.h"
#include "windows/elements/QxPolarForm.h"
#include "windows/elements/QxPolelForm.h"
#include "windows/intersections/QxIntbbForm.h"
#include "windows/intersections/QxIntblForm.h"
#include "windows/intersections/QxIntllForm.h"
#include "windows/intersections/Schnittfenster.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/QxPolygonForm.h"
#include "windows/stationing/QxRueckwaertsschnittForm.h"
#include "windows/stationing/QxVorwaertsschnittForm.h"
#include "windows/stationing/Stationierungsfenster.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;

namespace {

void Registrieren() {
  StationierungsfensterRegistrieren();
  ElementfensterRegistrieren();
  AreafensterRegistrieren();
  SchnittfensterRegistrieren();
  PunktpflegeInstallieren();
  Einstellungen().OptRissabfrage = false;
}

// Every window's points in one job: a line 1000 -> 2000 running north 100 m;
// the forward intersection's stations 3000, 3100 with targets due north; the
// resection's worked example 100, 200, 300; the traverse's 200 and 300 (in
// 4000 / 4200 here); a square 1 .. 4 of 10 m; a centre 50 with a line
// 51 -> 52 through it running east and 60 north of it; the rod's 70, 71.
const std::vector<Punkt> kPunkte = {
    {"1000", 1000, 1000}, {"2000", 1000, 1100},  {"3000", 1000, 5000}, {"3001", 1000, 6000},
    {"3100", 1100, 5000}, {"3101", 1100, 6000},  {"100", 1000, 2000, 12.5, "3"},
    {"200", 1600, 2300},  {"300", 2100, 1900},   {"4000", 1000, 1000}, {"4200", 1200, 1000},
    {"1", 0, 0},          {"2", 0, 10},          {"3", 10, 10},        {"4", 10, 0},
    {"50", 0, 0},         {"51", -20, 0},        {"52", 20, 0},        {"60", 0, 50},
    {"70", 0, 0, 0},      {"71", 0, 0, 2}};

// The box emptied and the text typed, the focus in it (no Enter).
void Tippen(ui::TextBox& feld, std::string_view text) {
  ui::user::focus(feld);
  for (int n = 0; n < 40 && !feld.text().empty(); ++n) ui::user::key(feld, ui::key::Back);
  ui::user::type(feld, text);
}

template <class W>
W& Fenster() {
  return *ui::find<W>();
}

// One number box: the window brought to the state where only this box is
// still to be typed (`bis` returns it), another control to click into, the
// key or button that computes with it (with the focus in the box), whether
// something was computed or stored from the inputs, and a number typed as
// the surveyor types it with the value the window takes from it.
struct Zahlfeld {
  const char* name;
  const char* bezeichnung;  // as the message names it
  bool buchstaben;          // letters reach the box
  std::function<ui::TextBox&(Auftrag&)> bis;
  std::function<ui::Control&()> anderes;
  std::function<void(ui::TextBox&)> rechnen;
  std::function<bool()> gerechnet;
  const char* zahl;
  double wert;
  std::function<double()> genommen;
};

void Enter_(ui::TextBox& feld) { Enter(feld); }

std::vector<Zahlfeld> Zahlfelder() {
  std::vector<Zahlfeld> z;
  // --- Vorwärtsschnitt: both stations typed, the new number 5000 typed and
  // "Punkt erzeugen" enabled by a click into its box. From 3000 at 50 gon
  // and from 3100 at 350 gon the rays meet at (1050, 5050).
  auto vorw = [](Auftrag& job) -> QxVorwaertsschnittForm& {
    auto& f = job.Oeffnen<QxVorwaertsschnittForm>(job.haupt().MenüKatasterVorw);
    Eingeben(f.VorwStandPnr1, "3000");
    Eingeben(f.VorwFernPnr1, "3001");
    Eingeben(f.VorwRichtungFern1, "0");
    Eingeben(f.VorwRichtung1, "50");
    if (f.VorwVK1.visible()) fenstertest::Taste(f.VorwVK1, ui::key::Down);
    Eingeben(f.VorwStandPnr2, "3100");
    Eingeben(f.VorwFernPnr2, "3101");
    Eingeben(f.VorwRichtungFern2, "0");
    Eingeben(f.VorwRichtung2, "350");
    if (f.VorwVK2.visible()) fenstertest::Taste(f.VorwVK2, ui::key::Down);
    Eingeben(f.VorwNeuPnr, "5000");
    ui::user::click(f.VorwNeuPnr);
    return f;
  };
  auto vorwGespeichert = [] { return KorIndex(Wert("5000")) >= 0; };
  z.push_back({"Vorwärtsschnitt, Richt. Fernziel", "1. Standpunkt, Richt. Fernziel", false,
               [vorw](Auftrag& job) -> ui::TextBox& { return vorw(job).VorwRichtungFern1; },
               [] () -> ui::Control& { return Fenster<QxVorwaertsschnittForm>().VorwStandPnr2; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxVorwaertsschnittForm>().VorwNeupErz); },
               vorwGespeichert, "0", 0,
               [] { return Fenster<QxVorwaertsschnittForm>().VorwRiFern1; }});
  z.push_back({"Vorwärtsschnitt, Ri. Neup.", "2. Standpunkt, Ri. Neup.", false,
               [vorw](Auftrag& job) -> ui::TextBox& { return vorw(job).VorwRichtung2; },
               [] () -> ui::Control& { return Fenster<QxVorwaertsschnittForm>().VorwStandPnr1; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxVorwaertsschnittForm>().VorwNeupErz); },
               vorwGespeichert, "350", 350,
               [] { return Fenster<QxVorwaertsschnittForm>().VorwRiNeu2; }});
  z.push_back({"Vorwärtsschnitt, Vk", "1. Standpunkt, Vk", false,
               [vorw](Auftrag& job) -> ui::TextBox& {
                 Einstellungen().OptMitHoehe = true;
                 return vorw(job).VorwVK1;
               },
               [] () -> ui::Control& { return Fenster<QxVorwaertsschnittForm>().VorwStandPnr2; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxVorwaertsschnittForm>().VorwNeupErz); },
               vorwGespeichert, "100", 100,
               [] { return Fenster<QxVorwaertsschnittForm>().VorwZenit1; }});

  // --- Rückwärtsschnitt: the worked example, the new number 500 typed.
  z.push_back({"Rückwärtsschnitt, 2. Richtung", "2. Richtung", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxRueckwaertsschnittForm>(job.haupt().ImageRWS);
                 Eingeben(f.RueckPnr1, "100");
                 Eingeben(f.RueckRichtung1, "347.6851");
                 Eingeben(f.RueckPnr2, "200");
                 Eingeben(f.RueckRichtung2, "");
                 Eingeben(f.RueckPnr3, "300");
                 Eingeben(f.RueckRichtung3, "44.6991");
                 ui::user::type(f.RueckNeuPnr, "500");
                 return f.RueckRichtung2;
               },
               [] () -> ui::Control& { return Fenster<QxRueckwaertsschnittForm>().RueckPnr1; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxRueckwaertsschnittForm>().RueckNeupErz); },
               [] { return KorIndex(Wert("500")) >= 0; }, "397.9435", 397.9435,
               [] { return Fenster<QxRueckwaertsschnittForm>().RueckPunkt(2).Richtung; }});

  // --- Linienelemente, Meßlinie, Polare Punkte, Polarelemente: the line
  // 1000 -> 2000; the grid opens (the line's boxes are disabled) when the
  // measures are taken.
  z.push_back({"Linienelemente, Anlegemaß", "Anlegemaß", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxLinelForm>(job.haupt().ImageVR2440);
                 Eingeben(f.LinelAnfPnr, "1000");
                 Eingeben(f.LinelEndPnr, "2000");
                 return f.LinelAnlegemass;
               },
               [] () -> ui::Control& { return Fenster<QxLinelForm>().LinelPnrvon; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxLinelForm>().LinelEinzel); },
               [] { return !Fenster<QxLinelForm>().LinelAnfPnr.enabled(); }, "1.35", 1.35,
               [] { return Fenster<QxLinelForm>().LinelAnlegemassWert; }});
  z.push_back({"Linienelemente, Endmaß", "Endmaß", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxLinelForm>(job.haupt().ImageVR2440);
                 Eingeben(f.LinelAnfPnr, "1000");
                 Eingeben(f.LinelEndPnr, "2000");
                 Eingeben(f.LinelAnlegemass, "");
                 return f.LinelEndmass;
               },
               [] () -> ui::Control& { return Fenster<QxLinelForm>().LinelPnrvon; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxLinelForm>().LinelEinzel); },
               [] { return !Fenster<QxLinelForm>().LinelAnfPnr.enabled(); }, "100.02", 100.02,
               [] { return Fenster<QxLinelForm>().LinelEndmassWert; }});
  // The strip within 5 m of the line: Enter in "Saum" fills the list.
  z.push_back({"Linienelemente, Saum", "Saum", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxLinelForm>(job.haupt().ImageVR2440);
                 Eingeben(f.LinelAnfPnr, "1000");
                 Eingeben(f.LinelEndPnr, "2000");
                 Eingeben(f.LinelAnlegemass, "");
                 Eingeben(f.LinelEndmass, "");
                 Eingeben(f.LinelPnrvon, "1000");
                 Eingeben(f.LinelPnrbis, "2000");
                 return f.LinelSaum;
               },
               [] () -> ui::Control& { return Fenster<QxLinelForm>().LinelPnrvon; }, Enter_,
               [] { return !Fenster<QxLinelForm>().LinelAnfPnr.enabled(); }, "5", 5, nullptr});
  z.push_back({"Meßlinie, Endmaß", "Endmaß", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxOrthoForm>(job.haupt().ImageVR2200);
                 Eingeben(f.OrthoAnfPnr, "1000");
                 Eingeben(f.OrthoEndPnr, "2000");
                 Eingeben(f.OrthoAnlegemass, "");
                 return f.OrthoEndmass;
               },
               [] () -> ui::Control& { return Fenster<QxOrthoForm>().OrthoAnlegemass; }, Enter_,
               [] { return !Fenster<QxOrthoForm>().OrthoAnfPnr.enabled(); }, "100.02", 100.02,
               [] { return Fenster<QxOrthoForm>().OrthoEndmassWert; }});
  z.push_back({"Polare Punkte, Orientierung", "Orientierung", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxPolarForm>(job.haupt().ImageVR1970);
                 Eingeben(f.PolarAnfPnr, "1000");
                 Eingeben(f.PolarEndPnr, "2000");
                 return f.PolarOrientierung;
               },
               [] () -> ui::Control& { return Fenster<QxPolarForm>().PolarGemStrecke; },
               [](ui::TextBox&) {
                 auto& f = Fenster<QxPolarForm>();
                 Enter(f.PolarOrientierung);
                 if (f.activeControl() == &f.PolarGemStrecke) Enter(f.PolarGemStrecke);
               },
               [] { return !Fenster<QxPolarForm>().PolarAnfPnr.enabled(); }, "1.35", 1.35,
               [] { return Fenster<QxPolarForm>().PolarOrientierungGon; }});
  z.push_back({"Polare Punkte, gem. Strecke", "gem. Strecke", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxPolarForm>(job.haupt().ImageVR1970);
                 Eingeben(f.PolarAnfPnr, "1000");
                 Eingeben(f.PolarEndPnr, "2000");
                 Eingeben(f.PolarOrientierung, "");
                 return f.PolarGemStrecke;
               },
               [] () -> ui::Control& { return Fenster<QxPolarForm>().PolarOrientierung; }, Enter_,
               [] { return !Fenster<QxPolarForm>().PolarAnfPnr.enabled(); }, "100.02", 100.02,
               [] { return Fenster<QxPolarForm>().PolarStreckeGemessen; }});
  z.push_back({"Polarelemente, Anschlußstrecke", "Anschlußstr.", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxPolelForm>(job.haupt().ImageVR0840);
                 Eingeben(f.PolelAnfPnr, "1000");
                 Eingeben(f.PolelEndPnr, "2000");
                 Eingeben(f.PolelAnschlußrichtung, "");
                 return f.PolelAnschlußstrecke;
               },
               [] () -> ui::Control& { return Fenster<QxPolelForm>().PolelAnschlußrichtung; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxPolelForm>().PolelEinzel); },
               [] { return !Fenster<QxPolelForm>().PolelAnfPnr.enabled(); }, "100.02", 100.02,
               [] { return Fenster<QxPolelForm>().PolelAnschlussstreckeWert; }});
  z.push_back({"Polarelemente, Anschlußrichtung", "Anschlußricht.", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxPolelForm>(job.haupt().ImageVR0840);
                 Eingeben(f.PolelAnfPnr, "1000");
                 Eingeben(f.PolelEndPnr, "2000");
                 return f.PolelAnschlußrichtung;
               },
               [] () -> ui::Control& { return Fenster<QxPolelForm>().PolelAnschlußstrecke; },
               Enter_, [] { return Fenster<QxPolelForm>().activeControl() ==
                                   &Fenster<QxPolelForm>().PolelEinzel; },
               "1.35", 1.35,
               [] { return Fenster<QxPolelForm>().PolelAnschlussrichtungWert; }});

  z.push_back({"Polarelemente, Saum", "Saum", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxPolelForm>(job.haupt().ImageVR0840);
                 Eingeben(f.PolelAnfPnr, "1000");
                 Eingeben(f.PolelEndPnr, "2000");
                 Eingeben(f.PolelAnschlußrichtung, "");
                 Eingeben(f.PolelPnrvon, "1000");
                 ui::user::type(f.PolelPnrbis, "2000");
                 return f.PolelSaum;
               },
               [] () -> ui::Control& { return Fenster<QxPolelForm>().PolelPnrvon; }, Enter_,
               [] { return !Fenster<QxPolelForm>().PolelAnfPnr.enabled(); }, "5", 5, nullptr});

  // --- Polygonzug: 4000 -> one new point -> 4200, the first distance typed
  // last; "Berechn. starten" computes.
  z.push_back({"Polygonzug, 1. Strecke", "1. Strecke", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxPolygonForm>(job.haupt().MenüKatasterPolygon);
                 Eingeben(f.PolygonAnfPnr, "4000");
                 Eingeben(f.PolygonAnfStrecke, "");
                 ui::Grid& g = f.PolygonGitter;
                 for (const char* t : {"901", "200", "", ""}) {
                   fenstertest::Zelle(g, t);
                   Enter(g);
                 }
                 Enter(g);
                 Eingeben(f.PolygonEndPnr, "4200");
                 return f.PolygonAnfStrecke;
               },
               [] () -> ui::Control& { return Fenster<QxPolygonForm>().PolygonEndPnr; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxPolygonForm>().PolygonRechnen); },
               [] { return Fenster<QxPolygonForm>().PolygonRechnen.caption() == "Messung anzeigen"; },
               "100", 100, [] { return Fenster<QxPolygonForm>().PolygonErsteStrecke; }});

  // --- Flächenberechnung: the square's first side 1 -> 2.
  z.push_back({"Flächenberechnung, S (gem.)", "S (gem.)", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxAreaForm>(job.haupt().MenüKatasterArea);
                 Eingeben(f.Area_AnfPnr, "1");
                 Eingeben(f.Area_AktPnr, "2");
                 return f.Area_SGemessen;
               },
               [] () -> ui::Control& { return Fenster<QxAreaForm>().Area_Radius; }, Enter_,
               [] { return Fenster<QxAreaForm>().AreaSGemessen[0] != 0; }, "10.04", 10.04,
               [] { return Fenster<QxAreaForm>().AreaSGemessen[0]; }});
  z.push_back({"Flächenberechnung, Bogenradius", "Bogenradius", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxAreaForm>(job.haupt().MenüKatasterArea);
                 Eingeben(f.Area_AnfPnr, "1");
                 Eingeben(f.Area_AktPnr, "2");
                 Enter(f.Area_SGemessen);
                 Eingeben(f.Area_AktPnr, "3");
                 Enter(f.Area_SGemessen);
                 return f.Area_Radius;
               },
               [] () -> ui::Control& { return Fenster<QxAreaForm>().Area_AktPnr; }, Enter_,
               [] { return Fenster<QxAreaForm>().AreaRadius[2] != 0; }, "5", 5,
               [] { return Fenster<QxAreaForm>().AreaRadius[2]; }});

  // --- the intersections: the circle about 50, first of radius 20, the line
  // 51 -> 52; entering the first new number computes.
  z.push_back({"Schnitt Kreis / Gerade, Radius", "Kreis, Radius", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxIntblForm>(job.haupt().MenüKatasterIntbl);
                 Eingeben(f.IntblK1_MittPnr, "50");
                 Eingeben(f.IntblK1_Radius, "20");
                 Eingeben(f.IntblG2_AnfPnr, "51");
                 Eingeben(f.IntblG2_EndPnr, "52");
                 return f.IntblK1_Radius;
               },
               [] () -> ui::Control& { return Fenster<QxIntblForm>().IntblG2_AnfPnr; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxIntblForm>().Intbl_NeuPnr1); },
               // r = 10 about the origin meets the x axis at (10, 0).
               [] { return Fenster<QxIntblForm>().Intbl_NeuRechts1.caption() == "10.000"; }, "10",
               10, [] { return Fenster<QxIntblForm>().IntblKreis1.radius; }});
  z.push_back({"Schnitt Kreis / Gerade, Pll.-Abstand", "Kreis, Pll.-Abstand", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxIntblForm>(job.haupt().MenüKatasterIntbl);
                 Eingeben(f.IntblK1_MittPnr, "50");
                 Eingeben(f.IntblK1_Radius, "20");
                 Eingeben(f.IntblG2_AnfPnr, "51");
                 Eingeben(f.IntblG2_EndPnr, "52");
                 return f.IntblK1_Pll;
               },
               [] () -> ui::Control& { return Fenster<QxIntblForm>().IntblG2_AnfPnr; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxIntblForm>().Intbl_NeuPnr1); },
               [] { return Fenster<QxIntblForm>().IntblKreis1.offset != 0; }, "-5", -5,
               [] { return Fenster<QxIntblForm>().IntblKreis1.offset; }});
  z.push_back({"Schnitt Kreis / Kreis, Radius", "Kreis 1, Radius", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxIntbbForm>(job.haupt().MenüKatasterIntbb);
                 Eingeben(f.IntbbK1_MittPnr, "50");
                 Eingeben(f.IntbbK1_Radius, "20");
                 ui::user::focus(f.IntbbK2_MittPnr);
                 Eingeben(f.IntbbK2_MittPnr, "60");
                 Eingeben(f.IntbbK2_Radius, "50");
                 return f.IntbbK1_Radius;
               },
               [] () -> ui::Control& { return Fenster<QxIntbbForm>().IntbbK2_MittPnr; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxIntbbForm>().Intbb_NeuPnr1); },
               // r = 50 about (0, 50) and r = 30 about the origin:
               // y = (30² - 50² + 50²) / 100 = 9, x = ±sqrt(900 - 81) = ±28.618.
               [] {
                 const std::string& c = Fenster<QxIntbbForm>().Intbb_NeuHoch1.caption();
                 return c.find("9.000") != std::string::npos;
               },
               "30", 30, [] { return Fenster<QxIntbbForm>().IntbbKreis1.radius; }});
  z.push_back({"Schnitt Gerade / Gerade, Pll.- Abstand", "Gerade 1, Pll.- Abstand", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxIntllForm>(job.haupt().MenüKatasterIntll);
                 Eingeben(f.IntllG1_AnfPnr, "51");
                 Eingeben(f.IntllG1_EndPnr, "52");
                 ui::user::focus(f.IntllG2_AnfPnr);
                 Eingeben(f.IntllG2_AnfPnr, "60");
                 Eingeben(f.IntllG2_EndPnr, "50");
                 return f.IntllG1_Pll;
               },
               [] () -> ui::Control& { return Fenster<QxIntllForm>().IntllG2_AnfPnr; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxIntllForm>().Intll_NeuPnr); },
               // The parallel 5 m to the right of the line running east is
               // y = -5; it meets the line x = 0 at (0, -5).
               [] {
                 const std::string& c = Fenster<QxIntllForm>().Intll_NeuHoch.caption();
                 return c.find("5.000") != std::string::npos;
               },
               "5", 5, [] { return Fenster<QxIntllForm>().IntllGerade1.abstand; }});

  // --- Freie Stationierung: a new station 700; Enter in the reflector height
  // leads into the connection grid.
  auto fstat = [](Auftrag& job) -> QxFStatForm& {
    auto& f = job.Oeffnen<QxFStatForm>(job.haupt().MenüKatasterFStat);
    Eingeben(f.FstatStandPnr, "700");
    Eingeben(f.FStatStandSym, "");
    return f;
  };
  z.push_back({"Freie Stationierung, Instrumentenhöhe", "Instrumentenhöhe", false,
               [fstat](Auftrag& job) -> ui::TextBox& { return fstat(job).FStatInstrumentenHöhe; },
               [] () -> ui::Control& { return Fenster<QxFStatForm>().FStatStandSym; }, Enter_,
               [] { return Fenster<QxFStatForm>().activeControl() ==
                           &Fenster<QxFStatForm>().FStatReflektorHöhe; },
               "1.5", 1.5, [] { return Fenster<QxFStatForm>().FstatInstrumentenhoehe; }});
  z.push_back({"Freie Stationierung, Reflektorhöhe", "Reflektorhöhe", false,
               [fstat](Auftrag& job) -> ui::TextBox& {
                 auto& f = fstat(job);
                 Eingeben(f.FStatInstrumentenHöhe, "1.5");
                 return f.FStatReflektorHöhe;
               },
               [] () -> ui::Control& { return Fenster<QxFStatForm>().FStatInstrumentenHöhe; },
               Enter_,
               [] { return Fenster<QxFStatForm>().activeControl() ==
                           &Fenster<QxFStatForm>().FStatGitter; },
               "1.3", 1.3, [] { return Fenster<QxFStatForm>().FstatReflektorhoehe; }});

  // --- 3D, Kanalmeßstab: P1 70 taken, P2 71 typed; the new point is
  // computed at Enter in P2 (its value is the routine's, not asserted here).
  z.push_back({"3D- Berechnungen, dP", "dP", true,
               [](Auftrag& job) -> ui::TextBox& {
                 job.haupt().MenüBearbeiten3D(4).onClick();
                 auto& f = job.Gefunden<QxDreiDForm>();
                 Eingeben(f.DreiDPnr(0), "70");
                 ui::user::type(f.DreiDPnr(1), "71");
                 return f.DreiDWert(0);
               },
               [] () -> ui::Control& { return Fenster<QxDreiDForm>().DreiDPnr(0); },
               [](ui::TextBox&) {
                 auto& f = Fenster<QxDreiDForm>();
                 ui::user::click(f.DreiDPnr(1));
                 if (f.activeControl() == &f.DreiDPnr(1)) Enter(f.DreiDPnr(1));
               },
               [] { return !Fenster<QxDreiDForm>().DreiDHöheNeu.caption().empty(); }, "0.25",
               0.25, nullptr});
  return z;
}

class FeldZahlen : public fenstertest::Fenstertestfall {
 protected:
  FeldZahlen() : Fenstertestfall(kPunkte, Registrieren) {}
};

// A text that is no number is refused every way the box is left or read.
TEST_F(FeldZahlen, NurGanzeZahlenWerdenGelesen) {
  enum class Weg { Tab, Klick, Rechnen };
  const std::pair<Weg, const char*> wege[] = {
      {Weg::Tab, "Tab"}, {Weg::Klick, "Klick in ein anderes Feld"}, {Weg::Rechnen, "Rechnen"}};
  for (const Zahlfeld& feld : Zahlfelder()) {
    std::vector<const char*> texte = {"1.3.5"};
    if (feld.buchstaben) texte.push_back("12a");
    for (const char* text : texte) {
      for (const auto& [weg, wegname] : wege) {
        SCOPED_TRACE(std::string(feld.name) + ", \"" + text + "\", " + wegname);
        Neu(kPunkte);
        ui::TextBox& box = feld.bis(*job_);
        Tippen(box, text);
        ASSERT_EQ(box.text(), text);
        const size_t vorher = job_->h.messages().size();
        const std::string dru = Auftrag::Bytes(job_->Protokoll());
        job_->h.answerMessage(kMeldungOK,
                              std::string(feld.bezeichnung) + ": \"" + text + "\" ist keine Zahl !");
        switch (weg) {
          case Weg::Tab:
            fenstertest::Taste(box, ui::key::Tab);
            break;
          case Weg::Klick:
            ui::user::click(feld.anderes());
            break;
          case Weg::Rechnen:
            feld.rechnen(box);
            break;
        }
        EXPECT_TRUE(job_->h.scriptDone());
        EXPECT_EQ(job_->h.messages().size(), vorher + 1);
        ASSERT_TRUE(box.form().isLoaded());
        EXPECT_EQ(box.text(), text);
        EXPECT_EQ(box.form().activeControl(), &box);
        EXPECT_FALSE(feld.gerechnet());
        EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
        // Corrected, the box computes as before.
        Tippen(box, feld.zahl);
        feld.rechnen(box);
        EXPECT_EQ(job_->h.messages().size(), vorher + 1);
        EXPECT_TRUE(feld.gerechnet());
        if (feld.genommen) {
          EXPECT_NEAR(feld.genommen(), feld.wert, 1e-9);
        }
      }
    }
  }
}

}  // namespace
