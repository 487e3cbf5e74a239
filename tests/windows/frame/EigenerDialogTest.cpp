// A window's own modal dialog is not a move between windows: after the user
// answers the "Punkt vorhanden" dialog that a computation window opened while
// storing a point, the window's closing buttons and its focus are exactly as
// after storing a point whose number was free (no dialog). Every window that
// stores through "Punkt vorhanden" is worked as a surveyor works it, once
// without the dialog and once per storing answer of the dialog. The windows
// that store no point of their own (Linien- and Polarelemente,
// Flächenberechnung) open the single-point input for a number missing from
// the store: after it they stand as when the number was there.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "Neupunktschritte.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxDreiDForm.h"
#include "shell/PDoppForm.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "windows/area/Areafenster.h"
#include "windows/area/QxAreaForm.h"
#include "windows/area/QxAusgleichForm.h"
#include "windows/elements/Elementfenster.h"
#include "windows/elements/QxLinelForm.h"
#include "windows/elements/QxOrthoForm.h"
#include "windows/elements/QxPolarForm.h"
#include "windows/elements/QxPolelForm.h"
#include "windows/intersections/QxIntbbForm.h"
#include "windows/intersections/QxIntblForm.h"
#include "windows/intersections/QxIntllForm.h"
#include "windows/intersections/QxKmittForm.h"
#include "windows/intersections/Schnittfenster.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/QxPolygonForm.h"
#include "windows/stationing/QxRueckwaertsschnittForm.h"
#include "windows/stationing/QxVorwaertsschnittForm.h"
#include "windows/stationing/Stationierungsfenster.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Ersetzen;
using fenstertest::Punkt;
using namespace neupunktschritte;

namespace {

// What the user sees of a window after a step: whether it is still open, the
// control with the focus (and the grid cell when it is a grid), and every
// button of the window, enabled or not, shown or not.
struct Fensterzustand {
  bool geladen = false;
  std::string fokus;
  std::vector<std::string> knoepfe;
  bool operator==(const Fensterzustand&) const = default;
};

std::string Name(const ui::Control& c) {
  return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

Fensterzustand Aufnehmen(ui::Form& f) {
  Fensterzustand z;
  z.geladen = f.isLoaded();
  if (!z.geladen) return z;
  if (const ui::Control* c = f.activeControl()) {
    z.fokus = Name(*c);
    if (auto* g = dynamic_cast<const ui::Grid*>(c))
      z.fokus += " Zeile " + std::to_string(g->row()) + " Spalte " + std::to_string(g->col());
  }
  for (const auto& c : f.controls())
    if (c->kind() == ui::ControlKind::Button)
      z.knoepfe.push_back(Name(*c) + (c->enabled() ? " an" : " aus") +
                          (c->visible() ? " sichtbar" : " verborgen"));
  return z;
}

std::string Text(const Fensterzustand& z) {
  std::ostringstream s;
  s << (z.geladen ? "offen" : "geschlossen") << ", Fokus " << z.fokus << ":";
  for (const std::string& k : z.knoepfe) s << " [" << k << "]";
  return s.str();
}

// The storing answers of "Punkt vorhanden".
enum class Antwort { AltenLoeschen, Mitteln, AltenNeueNummer, NeuenLoeschen, NeuenNeueNummer };
const Antwort kAntworten[] = {Antwort::AltenLoeschen, Antwort::Mitteln, Antwort::AltenNeueNummer,
                              Antwort::NeuenLoeschen, Antwort::NeuenNeueNummer};
const char* Bezeichnung(Antwort a) {
  switch (a) {
    case Antwort::AltenLoeschen:
      return "alten Punkt löschen";
    case Antwort::Mitteln:
      return "mitteln";
    case Antwort::AltenNeueNummer:
      return "alter Punkt neue Nummer";
    case Antwort::NeuenLoeschen:
      return "neuen Punkt löschen";
    case Antwort::NeuenNeueNummer:
      return "neuer Punkt neue Nummer";
  }
  return "";
}

// The user's clicks in "Punkt vorhanden" for an answer; a renumbered point
// gets a digit appended to its number (a number the job does not hold).
void Beantworten(ui::HeadlessBackend& h, Antwort a) {
  h.expectModal<QxPDoppForm>([a](QxPDoppForm& d) {
    switch (a) {
      case Antwort::AltenLoeschen:
        ui::user::click(d.PDoppAltenLöschen);
        ui::user::click(d.PDoppOK);
        break;
      case Antwort::Mitteln:
        ui::user::click(d.PDoppMitteln);
        break;
      case Antwort::AltenNeueNummer:
        ui::user::click(d.PDoppAltenNeunum);
        ui::user::type(d.AlterPunktPnr, "8");
        ui::user::key(d.AlterPunktPnr, ui::key::Return);
        ui::user::click(d.PDoppOK);
        break;
      case Antwort::NeuenLoeschen:
        ui::user::click(d.PDoppNeuenLöschen);
        ui::user::click(d.PDoppOK);
        break;
      case Antwort::NeuenNeueNummer:
        ui::user::click(d.PDoppNeuenNeunum);
        ui::user::type(d.NeuerPunktPnr, "9");
        ui::user::key(d.NeuerPunktPnr, ui::key::Return);
        ui::user::click(d.PDoppOK);
        break;
    }
  });
}

// One window: its points, the number its last step stores, everything the
// user does up to that step, and the step itself.
struct Fenster {
  const char* name;
  std::vector<Punkt> punkte;
  std::string neu;
  std::function<ui::Form&(Auftrag&)> bisZumSpeichern;
  std::function<void(ui::Form&)> speichern;
};

// A fresh job with every window of the program registered, the Rißabfrage
// off (the header fields are hidden) and the single-point input installed.
std::unique_ptr<Auftrag> Job(const std::vector<Punkt>& punkte) {
  auto job = std::make_unique<Auftrag>(punkte);
  ElementfensterRegistrieren();
  SchnittfensterRegistrieren();
  StationierungsfensterRegistrieren();
  AreafensterRegistrieren();
  PunktpflegeInstallieren();
  Einstellungen().OptRissabfrage = false;
  return job;
}

std::vector<Fenster> Speicherfenster() {
  std::vector<Fenster> v;
  v.push_back({"Polare Punkte",
               {{"1000", 1000, 1000, 10}, {"1100", 1000, 1100, 10}},
               "2101",
               [](Auftrag& job) -> ui::Form& {
                 auto& f = job.Oeffnen<QxPolarForm>(job.haupt().ImageVR1970);
                 Eingeben(f.PolarAnfPnr, "1000");
                 Eingeben(f.PolarEndPnr, "1100");
                 Eingeben(f.PolarOrientierung, "");
                 Eingeben(f.PolarGemStrecke, "");
                 Zellen(f.PolarGitter, {"2101", "100", "100", "50"});
                 return f;
               },
               [](ui::Form& w) { Zellen(static_cast<QxPolarForm&>(w).PolarGitter, {"3"}); }});
  v.push_back({"Meßlinie",
               {{"20", 0, 0}, {"21", 0, 100}},
               "6004",
               [](Auftrag& job) -> ui::Form& {
                 auto& f = job.Oeffnen<QxOrthoForm>(job.haupt().ImageVR2200);
                 Eingeben(f.OrthoAnfPnr, "20");
                 Eingeben(f.OrthoEndPnr, "21");
                 Eingeben(f.OrthoAnlegemass, "");
                 Eingeben(f.OrthoEndmass, "");
                 Zellen(f.OrthoGitter, {"6004", "40", "5"});
                 return f;
               },
               [](ui::Form& w) { Zellen(static_cast<QxOrthoForm&>(w).OrthoGitter, {"3"}); }});
  v.push_back({"Geradenschnitt", kIntll, "101",
               [](Auftrag& job) -> ui::Form& {
                 auto& f = IntllGeraden(job);
                 Eingeben(f.Intll_NeuPnr, "101");
                 return f;
               },
               [](ui::Form& w) { Eingeben(static_cast<QxIntllForm&>(w).Intll_NeuSym, ""); }});
  // The line y = 10 touches the circle of radius 10 around 50: one point.
  v.push_back({"Schnitt Kreis/Gerade",
               {{"50", 0, 0}, {"51", -20, 10}, {"52", 20, 10}},
               "101",
               [](Auftrag& job) -> ui::Form& { return IntblErsterPunkt(job); },
               [](ui::Form& w) { ui::user::click(static_cast<QxIntblForm&>(w).Intbl_NeupErz); }});
  // Two circles of radius 50 with centres 100 apart touch: one point.
  v.push_back({"Bogenschnitt",
               {{"31", 0, 0}, {"32", 100, 0}},
               "101",
               [](Auftrag& job) -> ui::Form& { return IntbbErsterPunkt(job); },
               [](ui::Form& w) { ui::user::click(static_cast<QxIntbbForm&>(w).Intbb_NeupErz); }});
  v.push_back({"Kreismittelpunkt", kKmitt, "50",
               [](Auftrag& job) -> ui::Form& {
                 auto& f = KmittPunkte(job);
                 Eingeben(f.Kmitt_NeuPnr, "50");
                 return f;
               },
               [](ui::Form& w) { Eingeben(static_cast<QxKmittForm&>(w).Kmitt_NeuSym, ""); }});
  v.push_back(
      {"Vorwärtsschnitt", kVorw, "3000",
       [](Auftrag& job) -> ui::Form& {
         auto& f = VorwStationen(job);
         Eingeben(f.VorwNeuPnr, "3000");
         return f;
       },
       [](ui::Form& w) { Eingeben(static_cast<QxVorwaertsschnittForm&>(w).VorwNeuSym, ""); }});
  v.push_back(
      {"Rückwärtsschnitt", kRueck, "400",
       [](Auftrag& job) -> ui::Form& {
         auto& f = RueckAnschluesse(job);
         Eingeben(f.RueckNeuPnr, "400");
         return f;
       },
       [](ui::Form& w) { Eingeben(static_cast<QxRueckwaertsschnittForm&>(w).RueckNeuSym, ""); }});
  // "OK" stores the traverse point and closes the window (the last angle
  // closes on PFE exactly: no misclosure beyond its tolerance to confirm).
  v.push_back({"Polygonzug",
               {{"100", 1000, 850, 5.5, "7"},
                {"200", 1000, 1000, 12.25},
                {"300", 1200, 1000, 13},
                {"400", 1200, 1150}},
               "1",
               [](Auftrag& job) -> ui::Form& {
                 auto& f = job.Oeffnen<QxPolygonForm>(job.haupt().MenüKatasterPolygon);
                 ui::user::click(f.PolygonOptionAbschluss);
                 Eingeben(f.PolygonZugNr, "12");
                 Eingeben(f.PolygonAnfZielPnr, "100");
                 Eingeben(f.PolygonAnfPnr, "200");
                 Eingeben(f.PolygonAnfWi, "300");
                 Eingeben(f.PolygonAnfStrecke, "100");
                 Zellen(f.PolygonGitter, {"1", "200", "100,045", "5"});
                 Enter(f.PolygonGitter);
                 Eingeben(f.PolygonEndPnr, "300");
                 Eingeben(f.PolygonEndWi, "100");
                 Eingeben(f.PolygonEndZielPnr, "400");
                 ui::user::click(f.PolygonRechnen);
                 return f;
               },
               [](ui::Form& w) { ui::user::click(static_cast<QxPolygonForm&>(w).PolygonEnd10); }});
  // Station (1000, 1000), orientation 25 gon: the station is stored with
  // "Stp.übernehmen", the polar point with "Pkte übernehmen".
  v.push_back(
      {"Freie Stationierung",
       {{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}},
       "201",
       [](Auftrag& job) -> ui::Form& {
         auto& f = job.Oeffnen<QxFStatForm>(job.haupt().MenüKatasterFStat);
         Eingeben(f.FstatStandPnr, "100");
         Eingeben(f.FStatStandSym, "");
         Eingeben(f.FStatInstrumentenHöhe, "");
         Eingeben(f.FStatReflektorHöhe, "");
         for (auto [pnr, hz] : {std::pair{"11", "375"}, {"12", "75"}, {"13", "175"}}) {
           Zellen(f.FStatGitter, {pnr, hz, "100", "100"});
           Enter(f.FStatGitter);
         }
         ui::user::click(f.FstatBerechnen(0));
         ui::user::click(f.FstatBerechnen(2));
         Zellen(f.FStatPolarGitter, {"201", "75", "100", "10", "", "3"});
         return f;
       },
       [](ui::Form& w) { ui::user::click(static_cast<QxFStatForm&>(w).FstatBerechnen(2)); }});
  v.push_back(
      {"Ausgleichende Gerade", kAusgleich, "101",
       [](Auftrag& job) -> ui::Form& { return AusgleichGeradeEnde(job); },
       [](ui::Form& w) { Eingeben(static_cast<QxAusgleichForm&>(w).AusgleichEndSym, "4"); }});
  v.push_back(
      {"Ausgleichender Kreis",
       {{"21", 0, 10}, {"22", 10, 0}, {"23", 0, -10}},
       "3900",
       [](Auftrag& job) -> ui::Form& {
         auto& f = job.Oeffnen<QxAusgleichForm>(job.haupt().MenüKatasterAusglKreis);
         Zellen(f.AusgleichGitter, {"21", "22", "23"});
         Eingeben(f.AusgleichAnfPnr, "3301");
         Enter(f.AusgleichAnfSym);
         Eingeben(f.AusgleichEndPnr, "3900");
         return f;
       },
       [](ui::Form& w) { Eingeben(static_cast<QxAusgleichForm&>(w).AusgleichEndSym, "6"); }});
  // "Mitte zwischen 2 P." of the 3D window: the middle of 10 and 20.
  v.push_back({"3D- Berechnungen", kDreiD, "30",
               [](Auftrag& job) -> ui::Form& { return DreiDMitte(job); },
               [](ui::Form& w) {
                 Ersetzen(static_cast<QxDreiDForm&>(w).DreiDPnrNeu, "30");
               }});
  return v;
}

// The windows whose own modal dialog is the single-point input: the last
// step looks up a number (`neu` at Rechts 10, Hoch 15) that the store holds,
// or lacks.
std::vector<Fenster> Nachschlagefenster() {
  std::vector<Fenster> v;
  v.push_back({"Linienelemente",
               {{"1", 0, 0}, {"2", 0, 30}},
               "5",
               [](Auftrag& job) -> ui::Form& {
                 auto& f = job.Oeffnen<QxLinelForm>(job.haupt().ImageVR2440);
                 Eingeben(f.LinelAnfPnr, "1");
                 Eingeben(f.LinelEndPnr, "2");
                 Eingeben(f.LinelAnlegemass, "");
                 Eingeben(f.LinelEndmass, "");
                 ui::user::click(f.LinelEinzel);
                 return f;
               },
               [](ui::Form& w) { Zellen(static_cast<QxLinelForm&>(w).LinelGitter, {"5"}); }});
  v.push_back({"Polarelemente",
               {{"1000", 1000, 1000}, {"2000", 1000, 1100}},
               "5",
               [](Auftrag& job) -> ui::Form& {
                 auto& f = job.Oeffnen<QxPolelForm>(job.haupt().ImageVR0840);
                 Eingeben(f.PolelAnfPnr, "1000");
                 Eingeben(f.PolelEndPnr, "2000");
                 Eingeben(f.PolelAnschlußrichtung, "");
                 ui::user::click(f.PolelEinzel);
                 return f;
               },
               [](ui::Form& w) { Zellen(static_cast<QxPolelForm&>(w).PolelGitter, {"5"}); }});
  v.push_back({"Flächenberechnung",
               {{"1", 0, 0}, {"2", 0, 10}},
               "5",
               [](Auftrag& job) -> ui::Form& {
                 auto& f = job.Oeffnen<QxAreaForm>(job.haupt().MenüKatasterArea);
                 Eingeben(f.Area_AnfPnr, "1");
                 Eingeben(f.Area_AktPnr, "2");
                 Enter(f.Area_SGemessen);
                 return f;
               },
               [](ui::Form& w) { Eingeben(static_cast<QxAreaForm&>(w).Area_AktPnr, "5"); }});
  return v;
}

// The state after the last step: with the number free (no dialog), or with
// it in the store already and the dialog answered.
Fensterzustand Speichern(const Fenster& fenster, const Antwort* antwort) {
  auto job = Job(fenster.punkte);
  ui::Form& f = fenster.bisZumSpeichern(*job);
  if (antwort) {
    Wert nummer(fenster.neu);
    Wert hoehe(0.0);
    KorSpeichernAusgabe aus;
    EXPECT_EQ(KorSpeichern(nummer, 5, 5, hoehe, "", aus, {}), 0);
    Beantworten(job->h, *antwort);
  }
  fenster.speichern(f);
  EXPECT_GE(KorIndex(Wert(fenster.neu)), 0) << "the last step stores the point";
  EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
  EXPECT_TRUE(job->h.failures().empty());
  EXPECT_EQ(ui::modalForm(), nullptr);
  return Aufnehmen(f);
}

}  // namespace

TEST(EigenerDialog, PunktVorhandenLaesstKnoepfeUndFokusWieOhneDialog) {
  for (const Fenster& fenster : Speicherfenster()) {
    SCOPED_TRACE(fenster.name);
    const Fensterzustand ohne = Speichern(fenster, nullptr);
    for (Antwort a : kAntworten) {
      SCOPED_TRACE(Bezeichnung(a));
      const Fensterzustand mit = Speichern(fenster, &a);
      EXPECT_EQ(mit, ohne) << "mit Dialog:  " << Text(mit) << "\nohne Dialog: " << Text(ohne);
    }
  }
}

TEST(EigenerDialog, EinzelpunkteingabeLaesstKnoepfeUndFokusWieOhneDialog) {
  for (const Fenster& fenster : Nachschlagefenster()) {
    SCOPED_TRACE(fenster.name);
    std::vector<Punkt> mitPunkt = fenster.punkte;
    mitPunkt.push_back({fenster.neu, 10, 15});
    auto vorhanden = Job(mitPunkt);
    ui::Form& a = fenster.bisZumSpeichern(*vorhanden);
    fenster.speichern(a);
    const Fensterzustand ohne = Aufnehmen(a);
    EXPECT_TRUE(vorhanden->h.failures().empty());

    auto fehlend = Job(fenster.punkte);
    ui::Form& b = fenster.bisZumSpeichern(*fehlend);
    fehlend->h.expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
      ui::user::type(p.EditorEditRw, "10");
      ui::user::key(p.EditorEditRw, ui::key::Return);
      ui::user::type(p.EditorEditHw, "15");
      ui::user::key(p.EditorEditHw, ui::key::Return);
      ui::user::click(p.EditorOK);
    });
    fenster.speichern(b);
    EXPECT_TRUE(fehlend->h.scriptDone());
    EXPECT_TRUE(fehlend->h.failures().empty());
    EXPECT_GE(KorIndex(Wert(fenster.neu)), 0) << "the single-point input stored the point";
    const Fensterzustand mit = Aufnehmen(b);
    EXPECT_EQ(mit, ohne) << "mit Dialog:  " << Text(mit) << "\nohne Dialog: " << Text(ohne);
  }
}
