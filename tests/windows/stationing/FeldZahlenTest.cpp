// Every text box of every window and dialog whose text is read as a
// number reads it as a whole: the computation windows, the single-point
// input, Optionen, Koordinatenoffset, the printer options, the point range,
// the value window, the levelling window and the free-format window. A text
// that is no number ("12O5" with the letter O, "1.2.3", "-4.500.000" with
// points as thousands separators) is refused with the message naming the
// box by its label, however the box is left (Tab, a click into another
// control) and at the key or button that computes with it: one message per
// action, the box keeps the text and the focus, nothing is computed or
// stored from it and the Protokoll stays as it was; never is the number the
// text begins with taken. Corrected to a number, the box computes as
// before. A dialog reads its boxes at OK. The number boxes of the
// computation windows type "," as "." and drop letters, so there "12O5"
// arrives as 125. An empty box is what its row says: a number the window
// takes (0, or the value it stands for), a computation that says why it
// cannot go on, or refused as a missing number. One table over the boxes;
// the cells of the grids are the table of GitterZahlenTest.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "instruments/fenster/Instrumentfenster.h"
#include "instruments/fenster/QxNivDatForm.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxPunktbereichForm.h"
#include "protokoll/LinePrintModul.h"
#include "shell/Dialog.h"
#include "shell/DialmkForm.h"
#include "shell/LineprOptionsForm.h"
#include "shell/Optionenform.h"
#include "shell/convert/FreiformatForm.h"
#include "store/DateiDienste.h"
#include "shell/tools/DialxcForm.h"
#include "maintenance/QxDreiDForm.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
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
  InstrumentfensterRegistrieren();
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
    {"70", 0, 0, 0},      {"71", 0, 0, 2},           {"11", 1000, 1100},  {"12", 1100, 1000},
    {"13", 1000, 900},    {"20", 1010, 990},     {"21", 1010, 1030}};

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

// What an empty box means. Null: the number 0 (no measure, no offset, a
// reading of 0, no value where the window reads 0 as none); Fehlt: refused
// with the message that no number was typed, as a value the box must hold.
enum class Leer { Null, Fehlt };

// A modal dialog: opens it, runs the check with its box (inside the dialog)
// and closes it with its cancel button when the check left it open.
using ImDialog = std::function<void(Auftrag&, const std::function<void(ui::TextBox&)>&)>;

// One number box: the window brought to the state where only this box is
// still to be typed (`bis` returns it; a modal dialog: `dialog` instead),
// another control to click into, the key or button that computes with it
// (with the focus in the box), whether something was computed or stored
// from the inputs, and a number typed as the surveyor types it with the
// value the window takes from it. A dialog reads its boxes at OK only.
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
  Leer leer = Leer::Null;
  ImDialog dialog = {};
  std::vector<std::string> antworten = {};  // messages answered OK when a dialog acts
  bool verlassen = true;                    // refused already when the box is left
  const char* leerMeldung = nullptr;        // what computing with the empty box says
  bool leerMeldetSofort = false;            // ... already when it is left
  double leerWert = 0;                      // the value an empty box is taken as
};

void Enter_(ui::TextBox& feld) { Enter(feld); }

// What a dialog's driver answered, and the values it handed back.
int& Ergebnis() {
  static int e = -1;
  return e;
}
std::string& DatDatei() {
  static std::string d;
  return d;
}
std::array<Wert, 13>& Bereich() {
  static std::array<Wert, 13> w;
  return w;
}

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
  z.push_back({"Polygonzug, 1. Strecke", "1. Strecke", true,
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
               "100", 100, [] { return Fenster<QxPolygonForm>().PolygonErsteStrecke; },
               Leer::Null, {}, {}, true, "Die Strecken ergeben keine Länge"});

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
               10, [] { return Fenster<QxIntblForm>().IntblKreis1.radius; },
               Leer::Null, {}, {}, true, "Kreis hat keinen Radius", true});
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
               "30", 30, [] { return Fenster<QxIntbbForm>().IntbbKreis1.radius; },
               Leer::Null, {}, {}, true, "hat keinen Radius", true});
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

  // --- the other boxes of the windows above, each as its sibling.
  z.push_back({"Vorwärtsschnitt, Ri. Neup. 1", "1. Standpunkt, Ri. Neup.", false,
               [vorw](Auftrag& job) -> ui::TextBox& { return vorw(job).VorwRichtung1; },
               [] () -> ui::Control& { return Fenster<QxVorwaertsschnittForm>().VorwStandPnr2; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxVorwaertsschnittForm>().VorwNeupErz); },
               vorwGespeichert, "50", 50,
               [] { return Fenster<QxVorwaertsschnittForm>().VorwRiNeu1; }});
  z.push_back({"Vorwärtsschnitt, Richt. Fernziel 2", "2. Standpunkt, Richt. Fernziel", false,
               [vorw](Auftrag& job) -> ui::TextBox& { return vorw(job).VorwRichtungFern2; },
               [] () -> ui::Control& { return Fenster<QxVorwaertsschnittForm>().VorwStandPnr1; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxVorwaertsschnittForm>().VorwNeupErz); },
               vorwGespeichert, "0", 0,
               [] { return Fenster<QxVorwaertsschnittForm>().VorwRiFern2; }});
  z.push_back({"Vorwärtsschnitt, Vk 2", "2. Standpunkt, Vk", false,
               [vorw](Auftrag& job) -> ui::TextBox& {
                 Einstellungen().OptMitHoehe = true;
                 return vorw(job).VorwVK2;
               },
               [] () -> ui::Control& { return Fenster<QxVorwaertsschnittForm>().VorwStandPnr1; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxVorwaertsschnittForm>().VorwNeupErz); },
               vorwGespeichert, "100", 100,
               [] { return Fenster<QxVorwaertsschnittForm>().VorwZenit2; }});
  for (int k : {1, 3}) {
    z.push_back({k == 1 ? "Rückwärtsschnitt, 1. Richtung" : "Rückwärtsschnitt, 3. Richtung",
                 k == 1 ? "1. Richtung" : "3. Richtung", false,
                 [k](Auftrag& job) -> ui::TextBox& {
                   auto& f = job.Oeffnen<QxRueckwaertsschnittForm>(job.haupt().ImageRWS);
                   Eingeben(f.RueckPnr1, "100");
                   Eingeben(f.RueckRichtung1, k == 1 ? "" : "347.6851");
                   Eingeben(f.RueckPnr2, "200");
                   Eingeben(f.RueckRichtung2, "397.9435");
                   Eingeben(f.RueckPnr3, "300");
                   Eingeben(f.RueckRichtung3, k == 3 ? "" : "44.6991");
                   ui::user::type(f.RueckNeuPnr, "500");
                   return k == 1 ? f.RueckRichtung1 : f.RueckRichtung3;
                 },
                 [] () -> ui::Control& { return Fenster<QxRueckwaertsschnittForm>().RueckPnr2; },
                 [](ui::TextBox&) { ui::user::click(Fenster<QxRueckwaertsschnittForm>().RueckNeupErz); },
                 [] { return KorIndex(Wert("500")) >= 0; }, k == 1 ? "347.6851" : "44.6991",
                 k == 1 ? 347.6851 : 44.6991,
                 [k] { return Fenster<QxRueckwaertsschnittForm>().RueckPunkt(k).Richtung; }});
  }
  z.push_back({"Meßlinie, Anlegemaß", "Anlegemaß", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxOrthoForm>(job.haupt().ImageVR2200);
                 Eingeben(f.OrthoAnfPnr, "1000");
                 Eingeben(f.OrthoEndPnr, "2000");
                 return f.OrthoAnlegemass;
               },
               [] () -> ui::Control& { return Fenster<QxOrthoForm>().OrthoEndmass; },
               [](ui::TextBox&) {
                 auto& f = Fenster<QxOrthoForm>();
                 Enter(f.OrthoAnlegemass);
                 if (f.activeControl() == &f.OrthoEndmass) Enter(f.OrthoEndmass);
               },
               [] { return !Fenster<QxOrthoForm>().OrthoAnfPnr.enabled(); }, "1.35", 1.35,
               [] { return Fenster<QxOrthoForm>().OrthoAnlegemassWert; }});
  z.push_back({"Schnitt Kreis / Gerade, Gerade Pll.- Abstand", "Gerade, Pll.- Abstand", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxIntblForm>(job.haupt().MenüKatasterIntbl);
                 Eingeben(f.IntblK1_MittPnr, "50");
                 Eingeben(f.IntblK1_Radius, "20");
                 Eingeben(f.IntblG2_AnfPnr, "51");
                 Eingeben(f.IntblG2_EndPnr, "52");
                 return f.IntblG2_Pll;
               },
               [] () -> ui::Control& { return Fenster<QxIntblForm>().IntblK1_MittPnr; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxIntblForm>().Intbl_NeuPnr1); },
               [] { return Fenster<QxIntblForm>().IntblGerade2.abstand != 0; }, "-5", -5,
               [] { return Fenster<QxIntblForm>().IntblGerade2.abstand; }});
  auto intbb = [](Auftrag& job) -> QxIntbbForm& {
    auto& f = job.Oeffnen<QxIntbbForm>(job.haupt().MenüKatasterIntbb);
    Eingeben(f.IntbbK1_MittPnr, "50");
    Eingeben(f.IntbbK1_Radius, "30");
    ui::user::focus(f.IntbbK2_MittPnr);
    Eingeben(f.IntbbK2_MittPnr, "60");
    Eingeben(f.IntbbK2_Radius, "50");
    return f;
  };
  z.push_back({"Schnitt Kreis / Kreis, Pll.abstand 1", "Kreis 1, Pll.abstand", false,
               [intbb](Auftrag& job) -> ui::TextBox& { return intbb(job).IntbbK1_Pll; },
               [] () -> ui::Control& { return Fenster<QxIntbbForm>().IntbbK2_MittPnr; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxIntbbForm>().Intbb_NeuPnr1); },
               [] { return Fenster<QxIntbbForm>().IntbbKreis1.offset != 0; }, "1", 1,
               [] { return Fenster<QxIntbbForm>().IntbbKreis1.offset; }});
  z.push_back({"Schnitt Kreis / Kreis, Radius 2", "Kreis 2, Radius", false,
               [intbb](Auftrag& job) -> ui::TextBox& { return intbb(job).IntbbK2_Radius; },
               [] () -> ui::Control& { return Fenster<QxIntbbForm>().IntbbK1_MittPnr; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxIntbbForm>().Intbb_NeuPnr1); },
               // r = 40 about (0, 50) and r = 30 about the origin:
               // y = (30² - 40² + 50²) / 100 = 18.
               [] {
                 const std::string& c = Fenster<QxIntbbForm>().Intbb_NeuHoch1.caption();
                 return c.find("18.000") != std::string::npos;
               },
               "40", 40, [] { return Fenster<QxIntbbForm>().IntbbKreis2.radius; },
               Leer::Null, {}, {}, true, "hat keinen Radius", true});
  z.push_back({"Schnitt Kreis / Kreis, Pll.abstand 2", "Kreis 2, Pll.abstand", false,
               [intbb](Auftrag& job) -> ui::TextBox& { return intbb(job).IntbbK2_Pll; },
               [] () -> ui::Control& { return Fenster<QxIntbbForm>().IntbbK1_MittPnr; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxIntbbForm>().Intbb_NeuPnr1); },
               [] { return Fenster<QxIntbbForm>().IntbbKreis2.offset != 0; }, "1", 1,
               [] { return Fenster<QxIntbbForm>().IntbbKreis2.offset; }});
  z.push_back({"Schnitt Gerade / Gerade, Pll.- Abstand 2", "Gerade 2, Pll.- Abstand", false,
               [](Auftrag& job) -> ui::TextBox& {
                 auto& f = job.Oeffnen<QxIntllForm>(job.haupt().MenüKatasterIntll);
                 Eingeben(f.IntllG1_AnfPnr, "51");
                 Eingeben(f.IntllG1_EndPnr, "52");
                 ui::user::focus(f.IntllG2_AnfPnr);
                 Eingeben(f.IntllG2_AnfPnr, "60");
                 Eingeben(f.IntllG2_EndPnr, "50");
                 return f.IntllG2_Pll;
               },
               [] () -> ui::Control& { return Fenster<QxIntllForm>().IntllG1_AnfPnr; },
               [](ui::TextBox&) { ui::user::click(Fenster<QxIntllForm>().Intll_NeuPnr); },
               [] { return Fenster<QxIntllForm>().IntllGerade2.abstand != 0; }, "5", 5,
               [] { return Fenster<QxIntllForm>().IntllGerade2.abstand; }});

  // --- the traverse with its bearings: 100 sighted from 4000, 4200 to 300.
  for (int k : {0, 1}) {
    z.push_back({k == 0 ? "Polygonzug, 1. Brech.winkel" : "Polygonzug, letzter Brech.wi.",
                 k == 0 ? "1. Brech.winkel" : "letzter Brech.wi.", true,
                 [k](Auftrag& job) -> ui::TextBox& {
                   auto& f = job.Oeffnen<QxPolygonForm>(job.haupt().MenüKatasterPolygon);
                   ui::user::click(f.PolygonOptionAbschluss);
                   Eingeben(f.PolygonAnfZielPnr, "100");
                   Eingeben(f.PolygonAnfPnr, "4000");
                   Eingeben(f.PolygonAnfWi, "100");
                   Eingeben(f.PolygonAnfStrecke, "100");
                   ui::Grid& g = f.PolygonGitter;
                   for (const char* t : {"901", "200", "100", ""}) {
                     fenstertest::Zelle(g, t);
                     Enter(g);
                   }
                   Enter(g);
                   Eingeben(f.PolygonEndPnr, "4200");
                   Eingeben(f.PolygonEndWi, "100");
                   Eingeben(f.PolygonEndZielPnr, "300");
                   return k == 0 ? f.PolygonAnfWi : f.PolygonEndWi;
                 },
                 [] () -> ui::Control& { return Fenster<QxPolygonForm>().PolygonAnfPnr; },
                 [](ui::TextBox&) { ui::user::click(Fenster<QxPolygonForm>().PolygonRechnen); },
                 [] {
                   return Fenster<QxPolygonForm>().PolygonRechnen.caption() == "Messung anzeigen";
                 },
                 "100", 100,
                 [k] {
                   return k == 0 ? Fenster<QxPolygonForm>().PolygonErsterWinkel
                                 : Fenster<QxPolygonForm>().PolygonLetzterWinkel;
                 }});
  }

  // --- free stationing's string line: station 700 on 11, 12, 13, the line
  // 20 -> 21, the point 301 measured; "Punkt übernehmen" stores it.
  const char* const schnur[] = {"Hz", "Vk", "sD"};
  for (int k = 0; k < 3; ++k) {
    z.push_back({k == 0 ? "Freie Stationierung, Schnurgerüst Hz"
                        : k == 1 ? "Freie Stationierung, Schnurgerüst Vk"
                                 : "Freie Stationierung, Schnurgerüst sD",
                 schnur[k], false,
                 [k](Auftrag& job) -> ui::TextBox& {
                   auto& f = job.Oeffnen<QxFStatForm>(job.haupt().MenüKatasterFStat);
                   Eingeben(f.FstatStandPnr, "700");
                   Eingeben(f.FStatStandSym, "");
                   Eingeben(f.FStatInstrumentenHöhe, "");
                   Eingeben(f.FStatReflektorHöhe, "");
                   for (const auto& [pnr, hz] : {std::pair{"11", "375"}, {"12", "75"}, {"13", "175"}}) {
                     fenstertest::Zellen(f.FStatGitter, {pnr, hz, "100", "100"});
                     Enter(f.FStatGitter);
                   }
                   ui::user::click(f.FstatBerechnen(0));
                   ui::user::click(f.FstatBerechnen(2));
                   ui::user::click(f.FstatBerechnen(0));
                   Eingeben(f.FStatSchnurLiniePnr(0), "20");
                   Eingeben(f.FStatSchnurLiniePnr(1), "21");
                   Eingeben(f.FStatSchnurPnr, "301");
                   Eingeben(f.FStatSchnurHz, "75");
                   Eingeben(f.FStatSchnurVk, "100");
                   Eingeben(f.FStatSchnursD, "12");
                   return k == 0 ? f.FStatSchnurHz : k == 1 ? f.FStatSchnurVk : f.FStatSchnursD;
                 },
                 [] () -> ui::Control& { return Fenster<QxFStatForm>().FStatSchnurPnr; },
                 [](ui::TextBox&) { ui::user::click(Fenster<QxFStatForm>().FStatSchnurÜbernehmen); },
                 [] { return KorIndex(Wert("301")) >= 0; }, k == 0 ? "75" : k == 1 ? "100" : "12",
                 k == 0 ? 75.0 : k == 1 ? 100.0 : 12.0,
                 [k] {
                   const QxFStatForm& f = Fenster<QxFStatForm>();
                   return k == 0 ? f.FstatSchnurHzWert
                                 : k == 1 ? f.FstatSchnurVkWert : f.FstatSchnurSDWert;
                 },
                 // An empty zenith angle is a horizontal sight (100); without
                 // Hz or sD the point is not measured.
                 Leer::Null, {}, {}, true,
                 k == 0 ? "(Hz fehlt)" : k == 2 ? "(sD fehlt)" : nullptr, false,
                 k == 1 ? 100.0 : 0.0});
  }

  // --- the levelling window: a fixed point typed, its height must be a
  // number; Enter in the height takes the point.
  auto nivdat = [](Auftrag& job) -> QxNivDatForm& {
    job.haupt().MenüKonvertierenNIVDAT.setVisible(true);
    job.haupt().MenüKonvertierenNIVDAT.setEnabled(true);
    auto& f = job.Oeffnen<QxNivDatForm>(job.haupt().MenüKonvertierenNIVDAT);
    // A raw file of one section (a raw file without one is named at
    // "Start"), the template, and the DAT file to write.
    const std::string roh = (job.Ordner() / "zug.niv").string();
    std::ofstream(roh, std::ios::binary) << "110001+00000100 83..06+01000000 \r\n"
                                            "110002+00000100 32..00+00020000 331108+00150000 \r\n"
                                            "110003+00000101 32..00+00020000 332108+00050000 \r\n";
    std::ofstream(Programmordner() / "hoeausgl.par", std::ios::binary)
        << "KAFKA-KOPF\r\nL2\r\n1234567890\r\nL4\r\nL5\r\nL6\r\nL7\r\nL8\r\n";
    job.h.answerFile({roh});
    ui::user::click(f.NivDatNivStart);
    DatDatei() = (job.Ordner() / "zug.dat").string();
    std::filesystem::remove(DatDatei());
    job.h.answerFile({DatDatei()});
    ui::user::click(f.NivDatDatStart);
    ui::user::click(f.NivDatFestpwoher(1));
    Eingeben(f.NivDatFestpPnr, "100");
    return f;
  };
  z.push_back({"NIV-Datei->KAFKA-DAT, Festpunkthöhe", "Höhe", true,
               [nivdat](Auftrag& job) -> ui::TextBox& { return nivdat(job).NivDatFestpHöhe; },
               nullptr, Enter_, [] { return Fenster<QxNivDatForm>().FestpAnzahl() == 1; },
               "52.314", 52.314,
               [] {
                 const auto& h = Fenster<QxNivDatForm>().FestpHoehe();
                 return h.empty() ? -1.0 : h[0];
               },
               Leer::Fehlt, {}, {}, false});
  z.push_back({"NIV-Datei->KAFKA-DAT, Vorgabefehler", "Vorgabefehler", true,
               [nivdat](Auftrag& job) -> ui::TextBox& {
                 auto& f = nivdat(job);
                 Eingeben(f.NivDatFestpHöhe, "52.314");
                 ui::user::click(f.NivDatFestpWeiter);
                 return f.NivDatVorgabefehlerEingabe;
               },
               nullptr, [](ui::TextBox&) { ui::user::click(Fenster<QxNivDatForm>().NivDatStart(0)); },
               [] { return std::filesystem::exists(DatDatei()); },
               "0.0005", 0.0005, nullptr, Leer::Fehlt, {}, {}, false});

  // --- the free-format window: the ten column boxes, each read when it is
  // left and at "Start"; an emptied box is column 0.
  const char* const spalten[] = {"Punktnummer von", "Punktnummer bis", "Rechtswert von",
                                 "Rechtswert bis",  "Hochwert von",    "Hochwert bis",
                                 "Höhe von",        "Höhe bis",        "Symbol von",
                                 "Symbol bis"};
  for (int i = 0; i < 10; ++i) {
    z.push_back({spalten[i], spalten[i], true, nullptr,
                 [i] () -> ui::Control& {
                   return ui::find<QxFreiformatForm>()->Freiform_Spalte((i + 1) % 10);
                 },
                 [](ui::TextBox& box) {
                   ui::user::click(static_cast<QxFreiformatForm&>(box.form()).Freiform_Start(0));
                 },
                 [] { return Ergebnis() >= 0; }, "12", 12,
                 [i] { return Freiformat().FreiformSpalten[static_cast<size_t>(i)].zahl(); },
                 Leer::Null,
                 [i](Auftrag& job, const std::function<void(ui::TextBox&)>& pruefen) {
                   job.h.expectModal<QxFreiformatForm>([&](QxFreiformatForm& f) {
                     pruefen(f.Freiform_Spalte(i));
                     if (f.isLoaded()) ui::user::click(f.Freiform_Start(1));
                   });
                   std::array<int, 10> s{};
                   Ergebnis() = FreiformatFensterZeigen(s);
                 }});
  }

  // --- Optionen: the presets are read at OK, which closes the window.
  for (int k : {0, 1}) {
    z.push_back({k == 0 ? "Optionen, Vorgabewert Rechts" : "Optionen, Vorgabewert Hoch",
                 k == 0 ? "Vorgabewert Rechts" : "Vorgabewert Hoch", true,
                 [k](Auftrag& job) -> ui::TextBox& {
                   ui::user::click(job.haupt().MenüOptionenOptionen);
                   auto& f = Fenster<QxOptionenform>();
                   return k == 0 ? f.OptVorgabeRechts : f.OptVorgabeHoch;
                 },
                 [] () -> ui::Control& { return Fenster<QxOptionenform>().OptNachkommastellen; },
                 [](ui::TextBox&) { ui::user::click(Fenster<QxOptionenform>().OptEnd); },
                 [] { return ui::find<QxOptionenform>() == nullptr; }, "4512345,5", 4512345.5,
                 [k] {
                   return (k == 0 ? Einstellungen().VorgabeRechtswert
                                  : Einstellungen().VorgabeHochwert)
                       .zahl();
                 },
                 Leer::Null, {}, {}, false});
  }

  // --- Bearbeiten > Koordinatenoffset: the offsets move every point at OK.
  const std::pair<const char*, int> offsets[] = {
      {"Offset Rechtswert", 0}, {"Offset Hochwert", 1}, {"Offset Höhe", 2}};
  for (const auto& [bez, k] : offsets) {
    z.push_back({k == 0 ? "Koordinatenoffset, Rechtswert"
                        : k == 1 ? "Koordinatenoffset, Hochwert" : "Koordinatenoffset, Höhe",
                 bez, true, nullptr, nullptr,
                 [](ui::TextBox& box) {
                   ui::user::click(static_cast<QxDialxcForm&>(box.form()).Dialog_Wahlfeld1);
                 },
                 // 100 keeps its height 12.5: the offset 1 moves it to 1001 / 2001 / 13.5.
                 [k] {
                   const int i = KorIndex(Wert("100"));
                   return k == 0 ? Kor().KorRechts(i) != 1000
                                 : k == 1 ? Kor().KorHoch(i) != 2000 : Kor().KorHoehe(i) != 12.5;
                 },
                 "1", 1,
                 [k] {
                   const int i = KorIndex(Wert("100"));
                   return k == 0 ? Kor().KorRechts(i) - 1000
                                 : k == 1 ? Kor().KorHoch(i) - 2000 : Kor().KorHoehe(i) - 12.5;
                 },
                 Leer::Null,
                 [k](Auftrag& job, const std::function<void(ui::TextBox&)>& pruefen) {
                   job.h.expectModal<QxDialxcForm>([&](QxDialxcForm& f) {
                     ui::TextBox& box =
                         k == 0 ? f.Dialxc_RWOffset : k == 1 ? f.Dialxc_HWOffset : f.Dialxc_HOOffset;
                     pruefen(box);
                     if (f.isLoaded()) ui::user::click(f.Dialog_Wahlfeld2);
                   });
                   ui::user::click(job.haupt().MenüBearbeitenTauschen(1));
                 },
                 {"Koordinaten bearbeitet"}, false});
  }

  // --- the printer options: the start page must be a number.
  z.push_back({"Drucker- Optionen, Start Seitenzähler", "Start Seitenzähler", true, nullptr,
               nullptr,
               [](ui::TextBox& box) {
                 ui::user::click(static_cast<QxLineprOptionsForm&>(box.form()).LptOptWahlOk);
               },
               [] { return Ergebnis() == 0; }, "12", 12, [] { return Lpt().LptStartseite; },
               Leer::Fehlt,
               [](Auftrag& job, const std::function<void(ui::TextBox&)>& pruefen) {
                 Lpt().LptDruckDateiname = "/d/a.kor";
                 job.h.expectModal<QxLineprOptionsForm>([&](QxLineprOptionsForm& f) {
                   pruefen(f.LptOptSeitStart);
                   if (f.isLoaded()) ui::user::click(f.LptOptWahlAbb);
                 });
                 Ergebnis() = LptOptionenDialog();
               },
               {}, false});

  // --- the point range: six bounds, an empty one open.
  const char* const grenzen[] = {"Von Rechts", "Von Hoch", "Bis Rechts",
                                 "Bis Hoch",   "Von Höhe", "Bis Höhe"};
  for (int k = 0; k < 6; ++k) {
    z.push_back({grenzen[k], grenzen[k], true, nullptr, nullptr,
                 [](ui::TextBox& box) {
                   ui::user::click(static_cast<QxPunktbereichForm&>(box.form()).PuBerOK);
                 },
                 [] { return Ergebnis() == 0; }, "12,5", 12.5,
                 [k] { return Bereich()[static_cast<size_t>(2 + k)].zahl(); }, Leer::Null,
                 [k](Auftrag& job, const std::function<void(ui::TextBox&)>& pruefen) {
                   job.h.expectModal<QxPunktbereichForm>([&](QxPunktbereichForm& f) {
                     ui::TextBox* felder[] = {&f.PuBerVonRechts, &f.PuBerVonHoch,
                                              &f.PuBerBisRechts, &f.PuBerBisHoch,
                                              &f.PuBerVonHöhe,   &f.PuBerBisHöhe};
                     pruefen(*felder[k]);
                     if (f.isLoaded()) ui::user::click(f.PuBerAbb);
                   });
                   auto& w = Bereich();
                   Ergebnis() = DialogPunktbereichAbfragen(
                       "Quorvane Auswahl Punktbereich", "/daten/job.kor", w[0], w[1], w[2], w[3],
                       w[4], w[5], w[6], w[7], w[8], w[9], w[10], w[11], w[12], true, Wert());
                 },
                 {}, false});
  }

  // --- the value window (every driver that asks for a number: Delta H,
  // the tolerances fs, the point-number correction, ...): a number field
  // must hold a number.
  z.push_back({"Wertfenster, Zahlfeld", "Max.versch.", true, nullptr, nullptr,
               [](ui::TextBox& box) {
                 ui::user::click(static_cast<QxDialmkForm&>(box.form()).Dialog_Wahlfeld1);
               },
               [] { return Ergebnis() >= 0; }, "0,25", 0.25, [] { return Bereich()[1].zahl(); },
               Leer::Fehlt,
               [](Auftrag& job, const std::function<void(ui::TextBox&)>& pruefen) {
                 job.h.expectModal<QxDialmkForm>([&](QxDialmkForm& f) {
                   pruefen(f.Dialmk_Wert(1));
                   if (f.isLoaded()) ui::user::click(f.Dialog_Wahlfeld2);
                 });
                 auto& w = Bereich();
                 Ergebnis() = DialogZweiWerteAbfragen("Schwelle", "fs:", Wert(0.5), w[0], 3,
                                                      "Max.versch.", Wert(1), w[1], 3);
               },
               {}, false});

  // --- the single-point input a look-up of an unknown number opens: an
  // empty Rechtswert or Hochwert is 0, an empty height none.
  const std::pair<const char*, int> editor[] = {{"Rechtswert", 1}, {"Hochwert", 2}, {"Höhe", 3}};
  for (const auto& [bez, k] : editor) {
    z.push_back({k == 1 ? "Einzelpunkteingabe, Rechtswert"
                        : k == 2 ? "Einzelpunkteingabe, Hochwert" : "Einzelpunkteingabe, Höhe",
                 bez, true, nullptr, nullptr,
                 [](ui::TextBox& box) {
                   ui::user::click(static_cast<QxarvoPunktEditor&>(box.form()).EditorOK);
                 },
                 [] { return KorIndex(Wert("999")) >= 0; }, "12,5", 12.5,
                 [k] {
                   const int i = KorIndex(Wert("999"));
                   return k == 1 ? Kor().KorRechts(i) : k == 2 ? Kor().KorHoch(i) : Kor().KorHoehe(i);
                 },
                 Leer::Null,
                 [k](Auftrag& job, const std::function<void(ui::TextBox&)>& pruefen) {
                   job.h.expectModal<QxarvoPunktEditor>([&](QxarvoPunktEditor& f) {
                     pruefen(k == 1 ? f.EditorEditRw : k == 2 ? f.EditorEditHw : f.EditorEditHo);
                     if (f.isLoaded()) ui::user::click(f.EditorCancel);
                   });
                   Wert nr("999");
                   KorFind(nr);
                 },
                 {}, false});
  }
  return z;
}

class FeldZahlen : public fenstertest::Fenstertestfall {
 protected:
  FeldZahlen() : Fenstertestfall(kPunkte, Registrieren) {}
};

// A text that is no number is refused every way the box is left or read:
// "12O5" (the letter O for a zero), "1.2.3", "-4.500.000" (points as
// thousands separators). A box that takes number keys only drops the
// letter at its key ("12O5" shows 125, a number). An empty box is what
// the row says: 0 (taken without a word) or refused as a missing number.
TEST_F(FeldZahlen, NurGanzeZahlenWerdenGelesen) {
  enum class Weg { Tab, Klick, Rechnen };
  const std::pair<Weg, const char*> wege[] = {
      {Weg::Tab, "Tab"}, {Weg::Klick, "Klick in ein anderes Feld"}, {Weg::Rechnen, "Rechnen"}};
  for (const Zahlfeld& feld : Zahlfelder()) {
    for (const char* text : {"12O5", "1.2.3", "-4.500.000", ""}) {
      for (const auto& [weg, wegname] : wege) {
        if (!feld.verlassen && weg != Weg::Rechnen) continue;
        // An empty radius is said when it is left; the click that left it
        // is not asked about twice here.
        if (!*text && feld.leerMeldetSofort && weg == Weg::Rechnen) continue;
        SCOPED_TRACE(std::string(feld.name) + ", \"" + text + "\", " + wegname);
        Neu(kPunkte);
        Ergebnis() = -1;
        Bereich() = {};
        const bool leer = *text == 0;
        const std::string gezeigt =
            !feld.buchstaben && std::string(text) == "12O5" ? "125" : text;
        const bool abgewiesen = !leer ? gezeigt != "125" : feld.leer == Leer::Fehlt;
        bool geprueft = false;
        const auto pruefen = [&](ui::TextBox& box) {
          geprueft = true;
          Tippen(box, text);
          ASSERT_EQ(box.text(), gezeigt);
          const size_t vorher = job_->h.messages().size();
          const std::string dru = Auftrag::Bytes(job_->Protokoll());
          if (abgewiesen)
            job_->h.answerMessage(kMeldungOK,
                                  std::string(feld.bezeichnung) +
                                      (leer ? ": es ist keine Zahl eingegeben !"
                                            : ": \"" + gezeigt + "\" ist keine Zahl !"));
          else if (leer && feld.leerMeldung && (weg == Weg::Rechnen || feld.leerMeldetSofort))
            job_->h.answerMessage(kMeldungOK, feld.leerMeldung);
          else if (weg == Weg::Rechnen)
            for (const std::string& a : feld.antworten) job_->h.answerMessage(kMeldungOK, a);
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
          // (A dialog acts, and says so, once it is closed.)
          if (!feld.dialog) {
            EXPECT_TRUE(job_->h.scriptDone());
          }
          if (!abgewiesen) return;
          EXPECT_TRUE(job_->h.scriptDone());
          EXPECT_EQ(job_->h.messages().size(), vorher + 1);
          ASSERT_TRUE(box.form().isLoaded());
          EXPECT_EQ(box.text(), gezeigt);
          EXPECT_EQ(box.form().activeControl(), &box);
          EXPECT_FALSE(feld.gerechnet());
          EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
          // Corrected, the box computes as before.
          Tippen(box, feld.zahl);
          for (const std::string& a : feld.antworten) job_->h.answerMessage(kMeldungOK, a);
          feld.rechnen(box);
          EXPECT_EQ(job_->h.messages().size(), vorher + 1);
        };
        if (feld.dialog) {
          feld.dialog(*job_, pruefen);
        } else {
          ui::TextBox& box = feld.bis(*job_);
          pruefen(box);
        }
        EXPECT_TRUE(geprueft);
        EXPECT_TRUE(job_->h.scriptDone());
        if (abgewiesen) {
          EXPECT_TRUE(feld.gerechnet());
          if (feld.genommen) {
            EXPECT_NEAR(feld.genommen(), feld.wert, 1e-9);
          }
        } else if (leer && feld.leerMeldung) {
          // Without it nothing is computed, and the window said why.
          EXPECT_FALSE(feld.gerechnet());
        } else if (leer && weg == Weg::Rechnen && feld.genommen) {
          EXPECT_EQ(feld.genommen(), feld.leerWert);
        }
      }
    }
  }
}

}  // namespace
