// Every new-point box of the computation and maintenance windows, typed into
// and left without its completion key, by every way the window offers: Tab,
// a click into another box, each button, Esc, the close box and the right
// mouse button. Whatever the way, the point the box stands for is stored as
// its Enter would store it (at once, or after the question "Jetzt speichern
// ?" answered "Ja"), or the way is refused with a message, or it changes
// nothing yet; never is it dropped without a word. Each case ends with the
// window closed by its close box (the question answered "Ja" where the
// point is still pending), and then the store holds exactly the points the
// box's Enter stores, each where it was computed, and nothing else: no
// point under a number nobody typed.
//
// The points and results, worked out by hand:
//  - 3D "Mitte" of 10 (0, 0, 100) and 20 (3, 4, 112): (1.5, 2, 106).
//  - Vorwärtsschnitt from 1000 (1000, 1000) and 2000 (1100, 1000), far
//    targets due north, readings 0 / 50 and 0 / 350 gon: rays at bearings
//    50 and 350 meet at (1050, 1050).
//  - Rückwärtsschnitt, the worked example of the resection: 100 (1000,
//    2000), 200 (1600, 2300), 300 (2100, 1900), directions 347.6851,
//    397.9435, 44.6991: (1450.0062, 1379.9991).
//  - Geradenschnitt of the line 1 (0, 0) - 2 (0, 100) with 3 (-50, 50) - 4
//    (50, 50): (0, 50).
//  - Schnitt Kreis/Gerade: the circle of radius 10 around 50 (0, 0) and the
//    line 51 (-20, 0) - 52 (20, 0): (10, 0), the first solution (further
//    along the line), and (-10, 0).
//  - Bogenschnitt: radius 50 around 31 (0, 0) and around 32 (60, 0): x = 30,
//    y = +-sqrt(50^2 - 30^2) = +-40; the first solution (30, -40) lies to
//    the right of 31 -> 32, the second (30, 40).
//  - Kreismittelpunkt of 1 (0, 10), 2 (10, 0), 3 (0, -10): (0, 0).
//  - Ausgleichende Gerade through 1 (0, 0), 2 (50, 1), 3 (100, 0): Hoch =
//    1/3, feet (0, 1/3) and (100, 1/3).
//  - Schwerpunkt of 3 (30, 30) and 4 (40, 40): (35, 35).
//  - Doppelte Punkte 7 (100, 200) and 7 (100.01, 200): the second renumbered
//    71 keeps (100.01, 200); their mean, stored by "Punkt erzeugen" under
//    the number and symbol typed, is (100.005, 200) and replaces both.
//  - Flächenberechnung: the boundary 1 (0, 0), 2 (0, 10), 3 (10, 10) and
//    the further point 4 (10, 0) typed; closed at 1 again it is the square
//    of 100 m², recorded under the name typed. Nothing is stored in the
//    point store: what the window took is its boundary and its record.
//  - Berichtigung: 103 (4500.4, 5600.9) renumbered 253; 100 (4500.125,
//    5600.5) renumbered 250, then 260.
//  - Freie Stationierung: station 100 from 11 (1000, 1100), 12 (1100,
//    1000), 13 (1000, 900) read at Hz 375, 75, 175, V 100, 100 m: (1000,
//    1000), orientation 25 gon, scale 1. The string line's measured point
//    301 at Hz 75, V 100, 12 m: bearing 100 gon, (1012, 1000); stored by
//    "Punkt übernehmen" only, so every way that gives it up asks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Fenstertest.h"
#include "Neupunktschritte.h"
#include "Verlassenwege.h"
#include "batch/Stapelmodul.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxBerichForm.h"
#include "maintenance/QxDMittForm.h"
#include "maintenance/QxDreiDForm.h"
#include "maintenance/QxPMittForm.h"
#include "protokoll/Druckmodul.h"
#include "shell/PDoppForm.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Headless.h"
#include "windows/area/Areafenster.h"
#include "windows/area/QxAreaForm.h"
#include "windows/area/QxAusgleichForm.h"
#include "windows/intersections/QxIntbbForm.h"
#include "windows/intersections/QxIntblForm.h"
#include "windows/intersections/QxIntllForm.h"
#include "windows/intersections/QxKmittForm.h"
#include "windows/intersections/Schnittfenster.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/QxRueckwaertsschnittForm.h"
#include "windows/stationing/QxVorwaertsschnittForm.h"
#include "windows/stationing/Stationierungsfenster.h"

using fenstertest::Auftrag;
using fenstertest::Ausgang;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Esc;
using fenstertest::Ersetzen;
using fenstertest::Klick;
using fenstertest::Punkt;
using fenstertest::RechteMaustaste;
using fenstertest::Schliessfeld;
using fenstertest::Tab;
using fenstertest::Weg;
using namespace neupunktschritte;

namespace {

// The store after the point is taken: these points with their values, and
// so many points in all.
struct Nachher {
  std::vector<Punkt> punkte;
  int anzahl = 0;
};

struct Neupunktfeld {
  Neupunktfeld(std::string name, std::vector<Punkt> punkte,
               std::function<ui::Form&(Auftrag&)> bisZumFeld,
               std::function<ui::TextBox&(ui::Form&)> feld, std::string text, Nachher nachher,
               std::vector<Weg> wege, std::string schliessfrage = {})
      : name(std::move(name)),
        punkte(std::move(punkte)),
        bisZumFeld(std::move(bisZumFeld)),
        feld(std::move(feld)),
        text(std::move(text)),
        nachher(std::move(nachher)),
        wege(std::move(wege)),
        schliessfrage(std::move(schliessfrage)) {}
  std::string name;
  std::vector<Punkt> punkte;
  // The window with its computed point shown and the focus in the box,
  // nothing typed into it yet.
  std::function<ui::Form&(Auftrag&)> bisZumFeld;
  std::function<ui::TextBox&(ui::Form&)> feld;
  std::string text;
  Nachher nachher;
  std::vector<Weg> wege;
  // The window's own question when it closes, answered "Ja" (after the
  // box's question); empty: it asks none.
  std::string schliessfrage;
  // For a box whose Enter stores nothing in the point store (the area's
  // boundary point, its name): whether the window took what was typed
  // (also after it closed).
  std::function<bool(ui::Form&)> genommen;
};

// --- the windows -----------------------------------------------------------------------

std::unique_ptr<Auftrag> Job(const std::vector<Punkt>& punkte) {
  auto job = std::make_unique<Auftrag>(punkte);
  StationierungsfensterRegistrieren();
  SchnittfensterRegistrieren();
  AreafensterRegistrieren();
  PunktpflegeInstallieren();
  Einstellungen().OptRissabfrage = false;
  return job;
}

const std::vector<Punkt> kPMitt = {{"3", 30.0, 30.0}, {"4", 40.0, 40.0}};

QxPMittForm& PMittZeilen(Auftrag& job) {
  auto& f = job.Oeffnen<QxPMittForm>(job.haupt().MenüKatasterSchwerpunkt);
  Eingeben(f.AlterPunktPnr(0), "3");
  Eingeben(f.AlterPunktPnr(1), "4");
  Enter(f.AlterPunktPnr(2));
  return f;
}

const std::vector<Punkt> kBerich = {{"100", 4500.125, 5600.5, 12.25, "7"},
                                    {"101", 4500.2, 5600.7},
                                    {"102", 4500.3, 5600.8},
                                    {"103", 4500.4, 5600.9},
                                    {"104", 4500.5, 5601.0},
                                    {"105", 4500.6, 5601.1},
                                    {"300", 1.0, 2.0}};

const std::vector<Punkt> kFStat = {
    {"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}, {"20", 1010, 990}, {"21", 1010, 1030}};

// Station 100 taken over, the string line 20 -> 21, and of the measured
// point 301 the number, Hz 75 and V 100 typed: the focus is then in the
// distance.
QxFStatForm& SchnurMessung(Auftrag& job) {
  auto& f = job.Oeffnen<QxFStatForm>(job.haupt().MenüKatasterFStat);
  Eingeben(f.FstatStandPnr, "100");
  Eingeben(f.FStatStandSym, "");
  Eingeben(f.FStatInstrumentenHöhe, "");
  Eingeben(f.FStatReflektorHöhe, "");
  for (const char* zeile : {"11 375", "12 75", "13 175"}) {
    const std::string z(zeile);
    const std::size_t leer = z.find(' ');
    Zellen(f.FStatGitter, {z.substr(0, leer), z.substr(leer + 1), "100", "100"});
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
  return f;
}

// Every way out of the string line's boxes: its point is stored by "Punkt
// übernehmen" only, asked about by whatever gives it up (a new line, the
// frame's and the window's "- Abbruch -", "Schnurgerüst" again, "Neuer
// Stp.", "Aus Meßdatei", the close box), and stays shown otherwise.
std::vector<Weg> SchnurWege() {
  using A = Ausgang;
  return {
      Tab(A::Offen),
      Klick<QxFStatForm>(
          "Anf.punkt Linie",
          [](QxFStatForm& f) -> ui::Control& { return f.FStatSchnurLiniePnr(0); }, A::Offen),
      Klick<QxFStatForm>(
          "Punkt übernehmen",
          [](QxFStatForm& f) -> ui::Control& { return f.FStatSchnurÜbernehmen; }, A::Gespeichert),
      Klick<QxFStatForm>(
          "Neue Linie", [](QxFStatForm& f) -> ui::Control& { return f.FStatSchnurNeueLinie; },
          A::Gefragt),
      Klick<QxFStatForm>(
          "- Abbruch - des Schnurgerüsts",
          [](QxFStatForm& f) -> ui::Control& { return f.FStatSchnurEnde; }, A::Gefragt),
      Klick<QxFStatForm>(
          "Schnurgerüst", [](QxFStatForm& f) -> ui::Control& { return f.FstatBerechnen(0); },
          A::Gefragt),
      Klick<QxFStatForm>(
          "Neuer Stp.", [](QxFStatForm& f) -> ui::Control& { return f.FstatNeu; }, A::Gefragt),
      {"Klick in Aus Meßdatei (GSI), die Auswahl abgebrochen",
       [](ui::Form& f, ui::Control&) {
         static_cast<ui::HeadlessBackend&>(ui::backend()).cancelFile();
         ui::user::click(static_cast<QxFStatForm&>(f).FstatAusGSI(0));
       },
       A::Gefragt},
      {"Klick in - Abbruch - des Fensters",
       [](ui::Form& f, ui::Control&) {
         ui::user::click(static_cast<QxFStatForm&>(f).FstatEnd(10));
       },
       A::Gefragt, true},
      Esc(A::Offen),
      Schliessfeld(),
      RechteMaustaste(A::Offen)};
}

const std::vector<Punkt> kDMitt = {{"7", 100.0, 200.0}, {"7", 100.01, 200.0}, {"1", 0, 0}};

// The mean's boxes: "Punkt erzeugen" alone stores it; "Ignorieren" leaves
// the only group (the window closes) on the surveyor's word.
std::vector<Weg> DMittWege() {
  using A = Ausgang;
  return {Tab(A::Offen),
          Klick<QxDMittForm>(
              "Punkt erzeugen", [](QxDMittForm& f) -> ui::Control& { return f.DMittMitteln(0); },
              A::Gespeichert),
          Klick<QxDMittForm>(
              "Ignorieren", [](QxDMittForm& f) -> ui::Control& { return f.DMittMitteln(3); },
              A::Zurueck),
          Klick<QxDMittForm>(
              "- Abbruch -", [](QxDMittForm& f) -> ui::Control& { return f.DMittMitteln(4); },
              A::Gefragt, true),
          Esc(A::Gefragt),
          Schliessfeld(),
          RechteMaustaste(A::Offen)};
}

const std::vector<Punkt> kArea = {{"1", 0, 0}, {"2", 0, 10}, {"3", 10, 10}, {"4", 10, 0}};

// The boundary from the start point through the further points, each
// taken with Enter and its measured side with Enter: the focus is then in
// "Weiterer Pkt:", or in the name once the start point closed it.
QxAreaForm& AreaGrenze(Auftrag& job, const std::vector<std::string>& pnr) {
  auto& f = job.Oeffnen<QxAreaForm>(job.haupt().MenüKatasterArea);
  Eingeben(f.Area_AnfPnr, pnr[0]);
  for (size_t i = 1; i < pnr.size(); ++i) {
    Eingeben(f.Area_AktPnr, pnr[i]);
    Enter(f.Area_SGemessen);
  }
  return f;
}

std::vector<Neupunktfeld> Felder() {
  using A = Ausgang;
  std::vector<Neupunktfeld> v;

  v.push_back({"3D Mitte, Nummer", kDreiD,
               [](Auftrag& job) -> ui::Form& { return DreiDMitte(job); },
               [](ui::Form& f) -> ui::TextBox& { return static_cast<QxDreiDForm&>(f).DreiDPnrNeu; },
               "30",
               {{{"30", 1.5, 2.0}}, 3},
               {Tab(A::Gespeichert),
                Klick<QxDreiDForm>(
                    "P1", [](QxDreiDForm& f) -> ui::Control& { return f.DreiDPnr(0); },
                    A::Gespeichert),
                Esc(A::Gefragt), Schliessfeld(), RechteMaustaste(A::Offen)}});

  auto vorwKnoepfe = [](A felder, A abbruch) {
    return std::vector<Weg>{
        Klick<QxVorwaertsschnittForm>(
            "Stationspunkt 1",
            [](QxVorwaertsschnittForm& f) -> ui::Control& { return f.VorwStandPnr1; }, felder),
        Klick<QxVorwaertsschnittForm>(
            "Felder löschen",
            [](QxVorwaertsschnittForm& f) -> ui::Control& { return f.VorwEnd10; }, abbruch),
        Klick<QxVorwaertsschnittForm>(
            "- Abbruch -",
            [](QxVorwaertsschnittForm& f) -> ui::Control& { return f.VorwEnd(2); }, abbruch)};
  };
  {
    Neupunktfeld n{"Vorwärtsschnitt, Symbol",
                   kVorw,
                   [](Auftrag& job) -> ui::Form& {
                     auto& f = VorwStationen(job);
                     Eingeben(f.VorwNeuPnr, "3001");
                     return f;
                   },
                   [](ui::Form& f) -> ui::TextBox& {
                     return static_cast<QxVorwaertsschnittForm&>(f).VorwNeuSym;
                   },
                   "5",
                   {{{"3001", 1050, 1050, 0, "5"}}, 5},
                   {Tab(A::Gespeichert), Esc(A::Gefragt), Schliessfeld(),
                    RechteMaustaste(A::Offen)}};
    for (Weg& w : vorwKnoepfe(A::Gespeichert, A::Gespeichert)) n.wege.push_back(w);
    v.push_back(n);
  }
  {
    Neupunktfeld n{"Vorwärtsschnitt, Nummer",
                   kVorw,
                   [](Auftrag& job) -> ui::Form& { return VorwStationen(job); },
                   [](ui::Form& f) -> ui::TextBox& {
                     return static_cast<QxVorwaertsschnittForm&>(f).VorwNeuPnr;
                   },
                   "3001",
                   {{{"3001", 1050, 1050}}, 5},
                   {Tab(A::Offen), Esc(A::Gefragt), Schliessfeld(), RechteMaustaste(A::Offen)}};
    for (Weg& w : vorwKnoepfe(A::Offen, A::Gefragt)) n.wege.push_back(w);
    v.push_back(n);
  }

  auto rueckKnoepfe = [](A felder, A erzeugen, A abbruch) {
    return std::vector<Weg>{
        Klick<QxRueckwaertsschnittForm>(
            "Anschlußpunkt 1",
            [](QxRueckwaertsschnittForm& f) -> ui::Control& { return f.RueckPnr1; }, felder),
        Klick<QxRueckwaertsschnittForm>(
            "Punkt erzeugen",
            [](QxRueckwaertsschnittForm& f) -> ui::Control& { return f.RueckNeupErz; }, erzeugen),
        Klick<QxRueckwaertsschnittForm>(
            "Felder löschen",
            [](QxRueckwaertsschnittForm& f) -> ui::Control& { return f.RueckEnd10; }, abbruch),
        Klick<QxRueckwaertsschnittForm>(
            "- Abbruch -",
            [](QxRueckwaertsschnittForm& f) -> ui::Control& { return f.RueckEnd(2); }, abbruch)};
  };
  {
    Neupunktfeld n{"Rückwärtsschnitt, Symbol",
                   kRueck,
                   [](Auftrag& job) -> ui::Form& {
                     auto& f = RueckAnschluesse(job);
                     Eingeben(f.RueckNeuPnr, "500");
                     return f;
                   },
                   [](ui::Form& f) -> ui::TextBox& {
                     return static_cast<QxRueckwaertsschnittForm&>(f).RueckNeuSym;
                   },
                   "7",
                   {{{"500", 1450.0062, 1379.9991, 0, "7"}}, 4},
                   {Tab(A::Offen), Esc(A::Gefragt), Schliessfeld(), RechteMaustaste(A::Offen)}};
    for (Weg& w : rueckKnoepfe(A::Gespeichert, A::Gespeichert, A::Gespeichert))
      n.wege.push_back(w);
    v.push_back(n);
  }
  {
    Neupunktfeld n{"Rückwärtsschnitt, Nummer",
                   kRueck,
                   [](Auftrag& job) -> ui::Form& { return RueckAnschluesse(job); },
                   [](ui::Form& f) -> ui::TextBox& {
                     return static_cast<QxRueckwaertsschnittForm&>(f).RueckNeuPnr;
                   },
                   "500",
                   {{{"500", 1450.0062, 1379.9991}}, 4},
                   {Tab(A::Offen), Esc(A::Gefragt), Schliessfeld(), RechteMaustaste(A::Offen)}};
    for (Weg& w : rueckKnoepfe(A::Offen, A::Gespeichert, A::Gefragt)) n.wege.push_back(w);
    v.push_back(n);
  }

  auto intllKnoepfe = [](A felder, A abbruch) {
    return std::vector<Weg>{
        Klick<QxIntllForm>(
            "Anfangspunkt 1", [](QxIntllForm& f) -> ui::Control& { return f.IntllG1_AnfPnr; },
            felder),
        Klick<QxIntllForm>(
            "Punkt erzeugen", [](QxIntllForm& f) -> ui::Control& { return f.IntllNeupErz; },
            A::Gespeichert),
        Klick<QxIntllForm>(
            "Felder löschen", [](QxIntllForm& f) -> ui::Control& { return f.IntllNeu; }, abbruch),
        Klick<QxIntllForm>(
            "- Abbruch -", [](QxIntllForm& f) -> ui::Control& { return f.IntllEnd; }, abbruch)};
  };
  {
    Neupunktfeld n{"Geradenschnitt, Symbol",
                   kIntll,
                   [](Auftrag& job) -> ui::Form& {
                     auto& f = IntllGeraden(job);
                     Eingeben(f.Intll_NeuPnr, "101");
                     return f;
                   },
                   [](ui::Form& f) -> ui::TextBox& { return static_cast<QxIntllForm&>(f).Intll_NeuSym; },
                   "5",
                   {{{"101", 0, 50, 0, "5"}}, 5},
                   {Tab(A::Offen), Esc(A::Offen), Schliessfeld(), RechteMaustaste(A::Gefragt)}};
    for (Weg& w : intllKnoepfe(A::Gespeichert, A::Gespeichert)) n.wege.push_back(w);
    v.push_back(n);
  }
  {
    Neupunktfeld n{"Geradenschnitt, Nummer",
                   kIntll,
                   [](Auftrag& job) -> ui::Form& { return IntllGeraden(job); },
                   [](ui::Form& f) -> ui::TextBox& { return static_cast<QxIntllForm&>(f).Intll_NeuPnr; },
                   "101",
                   {{{"101", 0, 50}}, 5},
                   {Tab(A::Offen), Esc(A::Gefragt), Schliessfeld(), RechteMaustaste(A::Gefragt)}};
    for (Weg& w : intllKnoepfe(A::Offen, A::Gefragt)) n.wege.push_back(w);
    v.push_back(n);
  }

  v.push_back(
      {"Schnitt Kreis/Gerade, zweites Symbol",
       {{"50", 0, 0}, {"51", -20, 0}, {"52", 20, 0}},
       [](Auftrag& job) -> ui::Form& {
         auto& f = IntblErsterPunkt(job);
         Eingeben(f.Intbl_NeuPnr2, "102");
         return f;
       },
       [](ui::Form& f) -> ui::TextBox& { return static_cast<QxIntblForm&>(f).Intbl_NeuSym2; },
       "5",
       {{{"101", 10, 0}, {"102", -10, 0}}, 5},
       {Tab(A::Offen),
        Klick<QxIntblForm>(
            "Mittelpunkt", [](QxIntblForm& f) -> ui::Control& { return f.IntblK1_MittPnr; },
            A::Gespeichert),
        Klick<QxIntblForm>(
            "Punkt(e) erzeugen", [](QxIntblForm& f) -> ui::Control& { return f.Intbl_NeupErz; },
            A::Gespeichert),
        Klick<QxIntblForm>(
            "Felder löschen", [](QxIntblForm& f) -> ui::Control& { return f.IntblNeu; },
            A::Gespeichert),
        Klick<QxIntblForm>(
            "- Abbruch -", [](QxIntblForm& f) -> ui::Control& { return f.IntblEnd; },
            A::Gespeichert),
        Esc(A::Offen), Schliessfeld(), RechteMaustaste(A::Gefragt)}});

  v.push_back(
      {"Bogenschnitt, zweites Symbol",
       {{"31", 0, 0}, {"32", 60, 0}},
       [](Auftrag& job) -> ui::Form& {
         auto& f = IntbbErsterPunkt(job);
         Eingeben(f.Intbb_NeuPnr2, "102");
         return f;
       },
       [](ui::Form& f) -> ui::TextBox& { return static_cast<QxIntbbForm&>(f).Intbb_NeuSym2; },
       "5",
       {{{"101", 30, -40}, {"102", 30, 40}}, 4},
       {Tab(A::Offen),
        Klick<QxIntbbForm>(
            "Mittelpunkt", [](QxIntbbForm& f) -> ui::Control& { return f.IntbbK1_MittPnr; },
            A::Gespeichert),
        Klick<QxIntbbForm>(
            "Punkt(e) erzeugen", [](QxIntbbForm& f) -> ui::Control& { return f.Intbb_NeupErz; },
            A::Gespeichert),
        Klick<QxIntbbForm>(
            "Felder löschen", [](QxIntbbForm& f) -> ui::Control& { return f.IntbbNeu; },
            A::Gespeichert),
        Klick<QxIntbbForm>(
            "- Abbruch -", [](QxIntbbForm& f) -> ui::Control& { return f.IntbbEnd; },
            A::Gespeichert),
        Esc(A::Gefragt), Schliessfeld(), RechteMaustaste(A::Gefragt)}});

  v.push_back(
      {"Kreismittelpunkt, Symbol",
       kKmitt,
       [](Auftrag& job) -> ui::Form& {
         auto& f = KmittPunkte(job);
         Eingeben(f.Kmitt_NeuPnr, "50");
         return f;
       },
       [](ui::Form& f) -> ui::TextBox& { return static_cast<QxKmittForm&>(f).Kmitt_NeuSym; },
       "5",
       {{{"50", 0, 0, 0, "5"}}, 4},
       {Tab(A::Offen),
        Klick<QxKmittForm>(
            "Punkt 1", [](QxKmittForm& f) -> ui::Control& { return f.Kmitt_Pnr1; },
            A::Gespeichert),
        Klick<QxKmittForm>(
            "Punkt erzeugen", [](QxKmittForm& f) -> ui::Control& { return f.KMitt_NeupErz; },
            A::Gespeichert),
        Klick<QxKmittForm>(
            "Felder löschen", [](QxKmittForm& f) -> ui::Control& { return f.KMittNeu; },
            A::Gespeichert),
        Klick<QxKmittForm>(
            "- Abbruch -", [](QxKmittForm& f) -> ui::Control& { return f.KmittEnd; },
            A::Gespeichert),
        Esc(A::Offen), Schliessfeld(), RechteMaustaste(A::Gefragt)}});

  v.push_back(
      {"Ausgleichende Gerade, Endsymbol", kAusgleich,
       [](Auftrag& job) -> ui::Form& { return AusgleichGeradeEnde(job); },
       [](ui::Form& f) -> ui::TextBox& { return static_cast<QxAusgleichForm&>(f).AusgleichEndSym; },
       "4",
       {{{"100", 0, 1.0 / 3}, {"101", 100, 1.0 / 3, 0, "4"}}, 5},
       {Tab(A::Offen),
        {"Klick ins Punktgitter",
         [](ui::Form& f, ui::Control&) {
           ui::user::clickCell(static_cast<QxAusgleichForm&>(f).AusgleichGitter, 0, 0);
         },
         A::Gespeichert},
        Klick<QxAusgleichForm>(
            "Punkt(e) erzeugen",
            [](QxAusgleichForm& f) -> ui::Control& { return f.AusgleichNeupErz; }, A::Gespeichert),
        Klick<QxAusgleichForm>(
            "- Abbruch -", [](QxAusgleichForm& f) -> ui::Control& { return f.AusgleichEnd(2); },
            A::Gespeichert),
        Esc(A::Offen),
        Schliessfeld(),
        RechteMaustaste(A::Gefragt)}});

  v.push_back(
      {"Schwerpunkt, Symbol",
       kPMitt,
       [](Auftrag& job) -> ui::Form& {
         auto& f = PMittZeilen(job);
         Eingeben(f.NeuerPunktPnr, "500");
         return f;
       },
       [](ui::Form& f) -> ui::TextBox& { return static_cast<QxPMittForm&>(f).NeuerPunktSymbol; },
       "5",
       {{{"500", 35, 35, 0, "5"}}, 3},
       {Tab(A::Offen),
        Klick<QxPMittForm>(
            "Zeile 1", [](QxPMittForm& f) -> ui::Control& { return f.AlterPunktPnr(0); },
            A::Gespeichert),
        Klick<QxPMittForm>(
            "Punkt erzeugen", [](QxPMittForm& f) -> ui::Control& { return f.PunktErzeugen; },
            A::Gespeichert),
        Klick<QxPMittForm>(
            "X der Zeile 1",
            [](QxPMittForm& f) -> ui::Control& { return f.AlterPunktWegnehmen(0); },
            A::Abgewiesen),
        Klick<QxPMittForm>(
            "- Abbruch -", [](QxPMittForm& f) -> ui::Control& { return f.PMittAbbruch; },
            A::Gefragt),
        Esc(A::Gefragt), Schliessfeld(), RechteMaustaste(A::Offen)}});
  v.push_back(
      {"Schwerpunkt, Nummer",
       kPMitt,
       [](Auftrag& job) -> ui::Form& { return PMittZeilen(job); },
       [](ui::Form& f) -> ui::TextBox& { return static_cast<QxPMittForm&>(f).NeuerPunktPnr; },
       "500",
       {{{"500", 35, 35}}, 3},
       {Tab(A::Offen),
        Klick<QxPMittForm>(
            "Zeile 1", [](QxPMittForm& f) -> ui::Control& { return f.AlterPunktPnr(0); },
            A::Offen),
        Klick<QxPMittForm>(
            "Punkt erzeugen", [](QxPMittForm& f) -> ui::Control& { return f.PunktErzeugen; },
            A::Gespeichert),
        Klick<QxPMittForm>(
            "- Abbruch -", [](QxPMittForm& f) -> ui::Control& { return f.PMittAbbruch; },
            A::Gefragt),
        Esc(A::Gefragt), Schliessfeld(), RechteMaustaste(A::Offen)}});

  v.push_back(
      {"Doppelte Punkte, Nummer umnumeriert",
       {{"7", 100.0, 200.0}, {"7", 100.01, 200.0}, {"1", 0, 0}},
       [](Auftrag& job) -> ui::Form& {
         auto& f = job.Oeffnen<QxDMittForm>(job.haupt().MenüKatasterDMitt);
         ui::user::click(f.DMittMitteln(1));
         ui::user::focus(f.AlterPunktPnr(1));
         ui::user::key(f.AlterPunktPnr(1), ui::key::Back);
         return f;
       },
       [](ui::Form& f) -> ui::TextBox& { return static_cast<QxDMittForm&>(f).AlterPunktPnr(1); },
       "71",
       {{{"7", 100.0, 200.0}, {"71", 100.01, 200.0}}, 3},
       {Tab(A::Offen),
        Klick<QxDMittForm>(
            "Zeile 1", [](QxDMittForm& f) -> ui::Control& { return f.AlterPunktPnr(0); },
            A::Gespeichert),
        Klick<QxDMittForm>(
            "Punkt erzeugen", [](QxDMittForm& f) -> ui::Control& { return f.DMittMitteln(0); },
            A::Abgewiesen),
        Klick<QxDMittForm>(
            "Umnumerieren", [](QxDMittForm& f) -> ui::Control& { return f.DMittMitteln(1); },
            A::Gespeichert),
        Klick<QxDMittForm>(
            "Ignorieren", [](QxDMittForm& f) -> ui::Control& { return f.DMittMitteln(3); },
            A::Abgewiesen),
        Klick<QxDMittForm>(
            "Lö der Zeile 1",
            [](QxDMittForm& f) -> ui::Control& { return f.AlterPunktLöschen(0); },
            A::Abgewiesen),
        Klick<QxDMittForm>(
            "- Abbruch -", [](QxDMittForm& f) -> ui::Control& { return f.DMittMitteln(4); },
            A::Gefragt),
        Esc(A::Zurueck), Schliessfeld(), RechteMaustaste(A::Offen)}});

  v.push_back(
      {"Berichtigung, neue Nummer",
       kBerich,
       [](Auftrag& job) -> ui::Form& {
         auto& f = job.Oeffnen<QxBerichForm>(job.haupt().MenüKatasterBerpunkt);
         Eingeben(f.AlterPunktPnr(0), "103");
         return f;
       },
       [](ui::Form& f) -> ui::TextBox& { return static_cast<QxBerichForm&>(f).NeuerPunktPnr(0); },
       "253",
       {{{"253", 4500.4, 5600.9}}, 7},
       {Tab(A::Offen),
        Klick<QxBerichForm>(
            "die alte Nummer", [](QxBerichForm& f) -> ui::Control& { return f.AlterPunktPnr(0); },
            A::Gespeichert),
        Klick<QxBerichForm>(
            "- Abbruch -", [](QxBerichForm& f) -> ui::Control& { return f.BerichAbbruch; },
            A::Gefragt),
        Esc(A::Gefragt), Schliessfeld(), RechteMaustaste(A::Offen)}});
  v.push_back(
      {"Berichtigung, neue Nummer einer fertigen Zeile",
       kBerich,
       [](Auftrag& job) -> ui::Form& {
         auto& f = job.Oeffnen<QxBerichForm>(job.haupt().MenüKatasterBerpunkt);
         Eingeben(f.AlterPunktPnr(0), "100");
         Eingeben(f.NeuerPunktPnr(0), "250");
         ui::user::focus(f.NeuerPunktPnr(0));
         for (int i = 0; i < 3; ++i) ui::user::key(f.NeuerPunktPnr(0), ui::key::Back);
         return f;
       },
       [](ui::Form& f) -> ui::TextBox& { return static_cast<QxBerichForm&>(f).NeuerPunktPnr(0); },
       "260",
       {{{"260", 4500.125, 5600.5, 12.25, "7"}}, 7},
       {Tab(A::Gespeichert),
        Klick<QxBerichForm>(
            "die nächste Zeile",
            [](QxBerichForm& f) -> ui::Control& { return f.AlterPunktPnr(1); }, A::Gespeichert),
        Klick<QxBerichForm>(
            "- Abbruch -", [](QxBerichForm& f) -> ui::Control& { return f.BerichAbbruch; },
            A::Gefragt),
        Esc(A::Gefragt), Schliessfeld(), RechteMaustaste(A::Offen)}});

  v.push_back(
      {"Doppelte Punkte, Nummer des Mittels",
       kDMitt,
       [](Auftrag& job) -> ui::Form& {
         auto& f = job.Oeffnen<QxDMittForm>(job.haupt().MenüKatasterDMitt);
         ui::user::focus(f.NeuerPunktPnr);
         ui::user::key(f.NeuerPunktPnr, ui::key::Back);
         return f;
       },
       [](ui::Form& f) -> ui::TextBox& { return static_cast<QxDMittForm&>(f).NeuerPunktPnr; },
       "70",
       {{{"70", 100.005, 200.0}}, 2},
       DMittWege()});
  v.push_back(
      {"Doppelte Punkte, Symbol des Mittels",
       kDMitt,
       [](Auftrag& job) -> ui::Form& {
         return job.Oeffnen<QxDMittForm>(job.haupt().MenüKatasterDMitt);
       },
       [](ui::Form& f) -> ui::TextBox& { return static_cast<QxDMittForm&>(f).NeuerPunktSymbol; },
       "5",
       {{{"7", 100.005, 200.0, 0, "5"}}, 2},
       DMittWege()});

  v.push_back(
      {"Flächenberechnung, weiterer Punkt",
       kArea,
       [](Auftrag& job) -> ui::Form& {
         return AreaGrenze(job, {"1", "2", "3"});
       },
       [](ui::Form& f) -> ui::TextBox& { return static_cast<QxAreaForm&>(f).Area_AktPnr; },
       "4",
       {{}, 4},
       {Tab(A::Gespeichert),
        Klick<QxAreaForm>(
            "Bogenradius", [](QxAreaForm& f) -> ui::Control& { return f.Area_Radius; },
            A::Gespeichert),
        Klick<QxAreaForm>(
            "Zurück", [](QxAreaForm& f) -> ui::Control& { return f.AreaEnd(2); }, A::Zurueck),
        Klick<QxAreaForm>(
            "- Abbruch -", [](QxAreaForm& f) -> ui::Control& { return f.AreaEnd0; },
            A::Gespeichert),
        Esc(A::Zurueck), Schliessfeld(), RechteMaustaste(A::Gefragt)}});
  v.back().genommen = [](ui::Form& f) {
    auto& w = static_cast<QxAreaForm&>(f);
    return w.AreaLetzterIndex == 3 && w.AreaPnr[3] == "4";
  };
  v.push_back(
      {"Flächenberechnung, Flächenbezeichnung",
       kArea,
       [](Auftrag& job) -> ui::Form& {
         return AreaGrenze(job, {"1", "2", "3", "4", "1"});
       },
       [](ui::Form& f) -> ui::TextBox& {
         return static_cast<QxAreaForm&>(f).Area_Flächenbezeichnung;
       },
       "Hof",
       {{}, 4},
       {Tab(A::Offen),
        Klick<QxAreaForm>(
            "übernehmen", [](QxAreaForm& f) -> ui::Control& { return f.AreaÜbernehmen; },
            A::Gespeichert),
        Klick<QxAreaForm>(
            "Zurück", [](QxAreaForm& f) -> ui::Control& { return f.AreaEnd(2); }, A::Zurueck),
        Klick<QxAreaForm>(
            "- Abbruch -", [](QxAreaForm& f) -> ui::Control& { return f.AreaEnd0; }, A::Gefragt,
            true),
        Esc(A::Zurueck), Schliessfeld(), RechteMaustaste(A::Gefragt)}});
  v.back().genommen = [](ui::Form& f) {
    auto& w = static_cast<QxAreaForm&>(f);
    return w.AreaFlaechenname == "Hof" && !w.AreaÜbernehmen.enabled();
  };

  v.push_back({"Freie Stationierung, Schnurgerüst, Symbol",
               kFStat,
               [](Auftrag& job) -> ui::Form& {
                 auto& f = SchnurMessung(job);
                 Eingeben(f.FStatSchnursD, "12");
                 return f;
               },
               [](ui::Form& f) -> ui::TextBox& { return static_cast<QxFStatForm&>(f).FStatSchnurSy; },
               "5",
               {{{"301", 1012, 1000, 0, "5"}}, 7},
               SchnurWege(),
               "beenden ?"});
  v.push_back({"Freie Stationierung, Schnurgerüst, Strecke",
               kFStat,
               [](Auftrag& job) -> ui::Form& { return SchnurMessung(job); },
               [](ui::Form& f) -> ui::TextBox& { return static_cast<QxFStatForm&>(f).FStatSchnursD; },
               "12",
               {{{"301", 1012, 1000}}, 7},
               SchnurWege(),
               "beenden ?"});
  return v;
}

const char* kFrage = "Jetzt ";
const char* kAbweisung = "bitte mit Enter übernehmen";

// The store holds these points with their values (a symbol where one is
// given) and so many points in all.
void Gehalten(const Nachher& n) {
  EXPECT_EQ(Kor().KorAnzahl(), n.anzahl);
  for (const Punkt& p : n.punkte) {
    // The slot of this number with these coordinates (a double number
    // stands in several slots).
    int gefunden = -1;
    for (int k = 0; k < Kor().KorAnzahl(); ++k)
      if (Kor().KorPnr(k) == p.pnr && std::abs(Kor().KorRechts(k) - p.rechts) < 5e-5 &&
          std::abs(Kor().KorHoch(k) - p.hoch) < 5e-5)
        gefunden = k;
    ASSERT_GE(gefunden, 0) << p.pnr << " (" << p.rechts << ", " << p.hoch << ")";
    if (!p.symbol.empty()) {
      EXPECT_EQ(Kor().KorSymbol(gefunden), p.symbol) << p.pnr;
    }
  }
}

std::string Speicher() {
  std::string s;
  for (int k = 0; k < Kor().KorAnzahl(); ++k)
    s += Kor().KorPnr(k) + " " + std::to_string(Kor().KorRechts(k)) + " " +
         std::to_string(Kor().KorHoch(k)) + "\n";
  return s;
}

}  // namespace

TEST(NeupunktfeldVerlassen, JederWegSpeichertFragtOderWeistAb) {
  for (const Neupunktfeld& feld : Felder()) {
    for (const Weg& weg : feld.wege) {
      SCOPED_TRACE(feld.name + ", " + weg.name);
      auto job = Job(feld.punkte);
      ui::Form& f = feld.bisZumFeld(*job);
      ui::TextBox& box = feld.feld(f);
      ASSERT_EQ(f.activeControl(), &box);
      const std::string vorher = Speicher();
      ui::user::type(box, feld.text);
      ASSERT_EQ(box.text(), feld.text);

      if (weg.ausgang == Ausgang::Gefragt) job->h.answerMessage(kMeldungJa, kFrage);
      if (weg.ausgang == Ausgang::Abgewiesen) job->h.answerMessage(kMeldungOK, kAbweisung);
      if (weg.schliesst && !feld.schliessfrage.empty())
        job->h.answerMessage(kMeldungJa, feld.schliessfrage);
      weg.tun(f, box);
      EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
      switch (weg.ausgang) {
        case Ausgang::Gespeichert:
        case Ausgang::Gefragt:
          Gehalten(feld.nachher);
          if (feld.genommen) {
            EXPECT_TRUE(feld.genommen(f));
          }
          break;
        case Ausgang::Abgewiesen:
        case Ausgang::Offen:
        case Ausgang::Zurueck:
        case Ausgang::Verworfen:
          EXPECT_EQ(Speicher(), vorher);
          if (feld.genommen) {
            EXPECT_FALSE(feld.genommen(f));
          }
          break;
      }

      // The window closed by its close box: a point still pending is asked
      // about ("Ja"), and then it is stored; nothing else is asked.
      const bool haengt = weg.ausgang == Ausgang::Abgewiesen || weg.ausgang == Ausgang::Offen;
      if (f.isLoaded()) {
        if (haengt) job->h.answerMessage(kMeldungJa, kFrage);
        if (!feld.schliessfrage.empty()) job->h.answerMessage(kMeldungJa, feld.schliessfrage);
        EXPECT_TRUE(ui::user::closeByFrame(f));
      } else {
        EXPECT_FALSE(haengt) << "closed without the point";
      }
      EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
      EXPECT_TRUE(job->h.failures().empty());
      if (weg.ausgang == Ausgang::Zurueck) {
        EXPECT_EQ(Speicher(), vorher);
        if (feld.genommen) {
          EXPECT_FALSE(feld.genommen(f));
        }
      } else {
        Gehalten(feld.nachher);
        if (feld.genommen) {
          EXPECT_TRUE(feld.genommen(f));
        }
      }
    }
  }
}

// The question at the close box answered "Abbrechen" keeps the window with
// the box as typed and nothing stored; answered "Nein", the window closes
// and the store is as it was.
TEST(NeupunktfeldVerlassen, FrageAbbrechenUndNein) {
  for (const Neupunktfeld& feld : Felder()) {
    SCOPED_TRACE(feld.name);
    auto job = Job(feld.punkte);
    ui::Form& f = feld.bisZumFeld(*job);
    ui::TextBox& box = feld.feld(f);
    const std::string vorher = Speicher();
    ui::user::type(box, feld.text);
    job->h.answerMessage(kMeldungAbbrechen, kFrage);
    EXPECT_FALSE(ui::user::closeByFrame(f));
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(box.text(), feld.text);
    EXPECT_EQ(Speicher(), vorher);
    if (feld.genommen) {
      EXPECT_FALSE(feld.genommen(f));
    }
    job->h.answerMessage(kMeldungNein, kFrage);
    if (!feld.schliessfrage.empty()) job->h.answerMessage(kMeldungJa, feld.schliessfrage);
    EXPECT_TRUE(ui::user::closeByFrame(f));
    EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
    EXPECT_TRUE(job->h.failures().empty());
    EXPECT_EQ(Speicher(), vorher);
    if (feld.genommen) {
      EXPECT_FALSE(feld.genommen(f));
    }
  }
}

// --- every answer of the question --------------------------------------------------
//
// "Jetzt speichern ?" answered every way, by every way of the window that
// asks it: "Nein" gives the point up (nothing stored, written or recorded),
// "Abbrechen" keeps the window as it is; "Ja" stores as the window's own
// creation stores (its button, Enter in the 3D window), also where the
// number is in the store already and "Punkt vorhanden" is answered: the
// store, the Protokoll and the batch file are byte for byte those of the
// creation given the same answer. A "Ja" that stores nothing ("- Abbrechen
// -" in "Punkt vorhanden", or its window closed) keeps the window as after
// the creation button, with the point and its number shown, and the close
// asks again; where the first of two points was stored before the second
// was cancelled (the circle intersections), only the second stays.

namespace {

enum class Antwort {
  Nein,
  Abbrechen,
  JaFrei,           // the number is free: no "Punkt vorhanden"
  JaAbbrechen,      // "- Abbrechen -"
  JaFensterrahmen,  // "Punkt vorhanden" closed by its close box
  JaAltLoeschen,    // the old point "Löschen", OK
  JaMitteln,        // "Mitteln"
  JaAltNeueNummer,  // the old point renumbered 88, OK
  JaNeuLoeschen,    // the new point "Löschen", OK
  JaNeueNummer,     // the new point stored as 77, OK
};

const std::vector<std::pair<Antwort, const char*>> kAntworten = {
    {Antwort::Nein, "Nein"},
    {Antwort::Abbrechen, "Abbrechen"},
    {Antwort::JaFrei, "Ja, die Nummer frei"},
    {Antwort::JaAbbrechen, "Ja, Punkt vorhanden: - Abbrechen -"},
    {Antwort::JaFensterrahmen, "Ja, Punkt vorhanden: Schließfeld"},
    {Antwort::JaAltLoeschen, "Ja, Punkt vorhanden: alten löschen"},
    {Antwort::JaMitteln, "Ja, Punkt vorhanden: Mitteln"},
    {Antwort::JaAltNeueNummer, "Ja, Punkt vorhanden: alter Punkt 88"},
    {Antwort::JaNeuLoeschen, "Ja, Punkt vorhanden: neuen löschen"},
    {Antwort::JaNeueNummer, "Ja, Punkt vorhanden: neuer Punkt 77"}};

bool Gespeichert(Antwort a) { return a != Antwort::Nein && a != Antwort::Abbrechen; }

// The window's own creation of the point the question names, and the
// number it stores last (the one made to exist in the store already).
struct Erzeugung {
  const char* feld;
  const char* nummer;
  std::function<void(ui::Form&)> erzeugen;
  // The new point discarded in "Punkt vorhanden" takes nothing over: the
  // points a mean was to replace stay, as after a cancel.
  bool verworfenIstAbbruch = false;
  // What its batch file, replayed into the start job, gives: the same store
  // and Protokoll; the same store, the record laid out as the replay lays
  // it out (3D); or nothing computed, the points named at the end of the
  // run (the best fit and the averaging windows, which record no module of
  // their own).
  enum class Wiedergabe { Gleich, GleicherSpeicher, Genannt } wiedergabe = Wiedergabe::Gleich;
};

// "Ja" that stores nothing.
bool Abgebrochen(Antwort a, const Erzeugung& e) {
  return a == Antwort::JaAbbrechen || a == Antwort::JaFensterrahmen ||
         (a == Antwort::JaNeuLoeschen && e.verworfenIstAbbruch);
}

template <class W>
std::function<void(ui::Form&)> Knopf(ui::Button& (*knopf)(W&)) {
  return [knopf](ui::Form& f) { ui::user::click(knopf(static_cast<W&>(f))); };
}
// Enter in the box that creates the point (the last symbol).
template <class W>
std::function<void(ui::Form&)> EnterIn(ui::TextBox& (*feld)(W&)) {
  return [feld](ui::Form& f) { Enter(feld(static_cast<W&>(f))); };
}

std::vector<Erzeugung> Erzeugungen() {
  auto vorw = EnterIn<QxVorwaertsschnittForm>(
      [](QxVorwaertsschnittForm& f) -> ui::TextBox& { return f.VorwNeuSym; });
  auto rueck = EnterIn<QxRueckwaertsschnittForm>(
      [](QxRueckwaertsschnittForm& f) -> ui::TextBox& { return f.RueckNeuSym; });
  auto intll = Knopf<QxIntllForm>([](QxIntllForm& f) -> ui::Button& { return f.IntllNeupErz; });
  auto pmitt = Knopf<QxPMittForm>([](QxPMittForm& f) -> ui::Button& { return f.PunktErzeugen; });
  return {
      {"3D Mitte, Nummer", "30",
       EnterIn<QxDreiDForm>([](QxDreiDForm& f) -> ui::TextBox& { return f.DreiDPnrNeu; }), false,
       Erzeugung::Wiedergabe::GleicherSpeicher},
      {"Vorwärtsschnitt, Symbol", "3001", vorw},
      {"Vorwärtsschnitt, Nummer", "3001", vorw},
      {"Rückwärtsschnitt, Symbol", "500", rueck},
      {"Rückwärtsschnitt, Nummer", "500", rueck},
      {"Geradenschnitt, Symbol", "101", intll},
      {"Geradenschnitt, Nummer", "101", intll},
      {"Schnitt Kreis/Gerade, zweites Symbol", "102",
       Knopf<QxIntblForm>([](QxIntblForm& f) -> ui::Button& { return f.Intbl_NeupErz; })},
      {"Bogenschnitt, zweites Symbol", "102",
       Knopf<QxIntbbForm>([](QxIntbbForm& f) -> ui::Button& { return f.Intbb_NeupErz; })},
      {"Kreismittelpunkt, Symbol", "50",
       Knopf<QxKmittForm>([](QxKmittForm& f) -> ui::Button& { return f.KMitt_NeupErz; })},
      {"Ausgleichende Gerade, Endsymbol", "101",
       Knopf<QxAusgleichForm>(
           [](QxAusgleichForm& f) -> ui::Button& { return f.AusgleichNeupErz; }),
       false, Erzeugung::Wiedergabe::Genannt},
      {"Schwerpunkt, Symbol", "500", pmitt, true, Erzeugung::Wiedergabe::Genannt},
      {"Schwerpunkt, Nummer", "500", pmitt, true, Erzeugung::Wiedergabe::Genannt},
      {"Doppelte Punkte, Nummer des Mittels", "70",
       Knopf<QxDMittForm>([](QxDMittForm& f) -> ui::Button& { return f.DMittMitteln(0); }),
       true, Erzeugung::Wiedergabe::Genannt},
  };
}

// The number made to exist in the store (another point, at (5, 5)), and
// "Punkt vorhanden" scripted with the answer.
void Vorhanden(Auftrag& job, const std::string& nummer, Antwort a) {
  if (a == Antwort::Nein || a == Antwort::Abbrechen || a == Antwort::JaFrei) return;
  Kor().PunktAnhaengen(nummer, 5, 5, 0, "K", Punktattribute{});
  KorSortieren();
  job.h.expectModal<QxPDoppForm>([a](QxPDoppForm& d) {
    switch (a) {
      case Antwort::JaAbbrechen:
        ui::user::click(d.PDoppAbbruch);
        break;
      case Antwort::JaFensterrahmen:
        ui::user::closeByFrame(d);
        break;
      case Antwort::JaAltLoeschen:
        ui::user::click(d.PDoppAltenLöschen);
        ui::user::click(d.PDoppOK);
        break;
      case Antwort::JaMitteln:
        ui::user::click(d.PDoppMitteln);
        break;
      case Antwort::JaAltNeueNummer:
        ui::user::click(d.PDoppAltenNeunum);
        while (!d.AlterPunktPnr.text().empty()) ui::user::key(d.AlterPunktPnr, ui::key::Back);
        ui::user::type(d.AlterPunktPnr, "88");
        ui::user::key(d.AlterPunktPnr, ui::key::Return);
        ui::user::click(d.PDoppOK);
        break;
      case Antwort::JaNeuLoeschen:
        ui::user::click(d.PDoppNeuenLöschen);
        ui::user::click(d.PDoppOK);
        break;
      case Antwort::JaNeueNummer:
        fenstertest::NeueNummer(d, "77");
        break;
      default:
        break;
    }
  });
}

// What a job came to: the store, the Protokoll and the batch file.
struct Ergebnis {
  std::string speicher, protokoll, stapel;
  bool operator==(const Ergebnis&) const = default;
};
void PrintTo(const Ergebnis& e, std::ostream* os) {
  *os << "\nStore:\n" << e.speicher << "Protokoll:\n" << e.protokoll << "Stapel:\n" << e.stapel;
}
Ergebnis Stand(const Auftrag& job) {
  return {Speicher(), Auftrag::Bytes(job.Protokoll()), Auftrag::Bytes(job.Stapeldatei())};
}

// A job of the table, its files named as every job of it names them.
std::unique_ptr<Auftrag> Gleicher(const std::vector<Punkt>& punkte) {
  auto job = Job(punkte);
  Kor().KorDateiname = "/vermessung/auftrag.kor";
  Protokoll().ProtokollKorDatei = Kor().KorDateiname;
  return job;
}

// The window closed by its close box; a point still pending is given up
// ("Nein").
void Schliessen(Auftrag& job, ui::Form& f, bool haengt) {
  if (!f.isLoaded()) return;
  if (haengt) job.h.answerMessage(kMeldungNein, kFrage);
  EXPECT_TRUE(ui::user::closeByFrame(f));
}

}  // namespace

// One case of the table per window and box, so that each is run and told
// apart on its own.
class JedeAntwortDerFrage : public ::testing::TestWithParam<size_t> {};

TEST_P(JedeAntwortDerFrage, WieDieErzeugung) {
  const std::vector<Neupunktfeld> felder = Felder();
  const std::vector<Erzeugung> erzeugungen = Erzeugungen();
  ASSERT_LT(GetParam(), erzeugungen.size());
  const Erzeugung& e = erzeugungen[GetParam()];
  int faelle = 0;
  {
    const auto it = std::find_if(felder.begin(), felder.end(),
                                 [&](const Neupunktfeld& n) { return n.name == e.feld; });
    ASSERT_NE(it, felder.end()) << e.feld;
    const Neupunktfeld& feld = *it;
    for (const auto& [antwort, antwortName] : kAntworten) {
      // The creation given the same answer, the window then closed.
      Ergebnis erwartet;
      {
        SCOPED_TRACE(feld.name + ", " + antwortName + ", mit der Erzeugung");
        auto job = Gleicher(feld.punkte);
        ui::Form& f = feld.bisZumFeld(*job);
        ui::user::type(feld.feld(f), feld.text);
        if (Gespeichert(antwort)) {
          Vorhanden(*job, e.nummer, antwort);
          e.erzeugen(f);
        }
        Schliessen(*job, f, !Gespeichert(antwort) || Abgebrochen(antwort, e));
        EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
        EXPECT_TRUE(job->h.failures().empty());
        erwartet = Stand(*job);
      }
      // The batch file of the point stored under its free number, replayed
      // into the start job (a window that records nothing leaves nothing to
      // replay). Every way that asks, answered the same, wrote that batch
      // file byte for byte.
      if (antwort == Antwort::JaFrei && !erwartet.stapel.empty()) {
        SCOPED_TRACE(feld.name + ", " + antwortName + ", wiedergegeben");
        auto job = Gleicher(feld.punkte);
        const std::string start = Speicher();
        const auto datei = job->Ordner() / "aufgezeichnet.sta";
        {
          std::ofstream aus(datei, std::ios::binary);
          aus << erwartet.stapel;
        }
        using W = Erzeugung::Wiedergabe;
        if (e.wiedergabe == W::Genannt) {
          job->Abspielen(datei, {"Nicht wiederholt wurden die Punkte"});
        } else {
          job->Abspielen(datei);
        }
        EXPECT_FALSE(Stapel().StapelModus);
        EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
        EXPECT_TRUE(job->h.failures().empty());
        const Ergebnis wieder = Stand(*job);
        EXPECT_EQ(wieder.speicher, e.wiedergabe == W::Genannt ? start : erwartet.speicher);
        if (e.wiedergabe == W::Gleich) {
          EXPECT_EQ(wieder.protokoll, erwartet.protokoll);
        }
      }
      for (const Weg& weg : feld.wege) {
        if (weg.ausgang != Ausgang::Gefragt) continue;
        SCOPED_TRACE(feld.name + ", " + weg.name + ", " + antwortName);
        ++faelle;
        auto job = Gleicher(feld.punkte);
        ui::Form& f = feld.bisZumFeld(*job);
        ui::TextBox& box = feld.feld(f);
        ui::user::type(box, feld.text);
        job->h.answerMessage(antwort == Antwort::Nein        ? kMeldungNein
                             : antwort == Antwort::Abbrechen ? kMeldungAbbrechen
                                                             : kMeldungJa,
                             kFrage);
        Vorhanden(*job, e.nummer, antwort);
        const Ergebnis vorher = Stand(*job);
        weg.tun(f, box);
        EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
        const bool bleibt = antwort == Antwort::Abbrechen || Abgebrochen(antwort, e);
        if (bleibt) {
          // The window as it was, the point and its number shown, the
          // focus in a box of the new point; the store, as far as the
          // second of two points cancelled goes, as after the creation.
          ASSERT_TRUE(f.isLoaded());
          EXPECT_EQ(box.text(), feld.text);
          ASSERT_NE(f.activeControl(), nullptr);
          EXPECT_EQ(f.activeControl()->kind(), ui::ControlKind::TextBox);
          if (antwort == Antwort::Abbrechen) {
            EXPECT_EQ(Stand(*job), vorher);
          }
        } else if (f.isLoaded()) {
          // "Felder löschen": the window emptied.
          EXPECT_NE(box.text(), feld.text);
        }
        Schliessen(*job, f, bleibt);
        EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
        EXPECT_TRUE(job->h.failures().empty());
        if (antwort == Antwort::Nein) {
          EXPECT_EQ(Stand(*job), vorher);
        } else {
          EXPECT_EQ(Stand(*job), erwartet);
        }
      }
    }
  }
  EXPECT_GE(faelle, 20);
}

INSTANTIATE_TEST_SUITE_P(NeupunktfeldVerlassen, JedeAntwortDerFrage,
                         ::testing::Range<size_t>(0, 14));
