// In every grid that takes typed input, a cell the cursor arrives in that
// holds text shows its text selected: the first key typed replaces it,
// never is it appended to a text the surveyor did not mean to extend. One
// table over the grids of the computation and maintenance windows and the
// ways the cursor arrives (a click, an arrow key the window moves with, the
// window's own move after Enter); "7" typed then reads "7".
//
// Backspace is the same key in every one of them: on a cell the cursor
// arrived in it removes the text shown selected, whole (as the first key
// typed replaces it); on a text typed it removes the last character.
//
// The exception: a text the window writes into the cell for the surveyor to
// continue (Meßlinie's Up key bringing back the entry last confirmed in the
// column) ends the selection, and typing appends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "instruments/fenster/EDBSPunktForm.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Grid.h"
#include "windows/area/Areafenster.h"
#include "windows/area/QxAusgleichForm.h"
#include "windows/elements/Elementfenster.h"
#include "windows/elements/QxDisForm.h"
#include "windows/elements/QxLinelForm.h"
#include "windows/elements/QxOrthoForm.h"
#include "windows/elements/QxPolarForm.h"
#include "windows/elements/QxPolelForm.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/QxPolygonForm.h"
#include "windows/stationing/Stationierungsfenster.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;
using fenstertest::Zellen;

namespace {

void Registrieren() {
  StationierungsfensterRegistrieren();
  ElementfensterRegistrieren();
  AreafensterRegistrieren();
  Einstellungen().OptRissabfrage = false;
}

void Taste(ui::Grid& g, int taste) { ui::user::key(g, taste); }

// One way into a cell holding text: what the surveyor does, and the cell
// the cursor then stands in.
struct Weg {
  const char* name;
  std::function<void(ui::Grid&)> tun;
  int zeile, spalte;
};

// A grid: the window brought to a state with texts in its cells, and the
// ways from there into one of them.
struct Gitter {
  const char* name;
  std::vector<Punkt> punkte;
  std::function<ui::Grid&(Auftrag&)> bis;
  std::vector<Weg> wege;
};

QxFStatForm& FStatStation(Auftrag& job) {
  auto& f = job.Oeffnen<QxFStatForm>(job.haupt().MenüKatasterFStat);
  Eingeben(f.FstatStandPnr, "100");
  Eingeben(f.FStatStandSym, "");
  Eingeben(f.FStatInstrumentenHöhe, "1.5");
  Eingeben(f.FStatReflektorHöhe, "1.3");
  return f;
}

const std::vector<Punkt> kDrei = {{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}};
const std::vector<Punkt> kLinie = {{"1000", 1000, 1000}, {"2000", 1000, 1100}};

std::vector<Gitter> Tabelle() {
  auto klick = [](int r, int c) {
    return [r, c](ui::Grid& g) { ui::user::clickCell(g, r, c); };
  };
  auto taste = [](int k) { return [k](ui::Grid& g) { Taste(g, k); }; };
  std::vector<Gitter> t;
  // Free stationing, connection grid: a row typed up to its distance, the
  // cursor in "Refl.h."; Left goes back a column, Enter on into the next.
  t.push_back({"Freie Stationierung, Anschlußpunkte", kDrei,
               [](Auftrag& job) -> ui::Grid& {
                 auto& f = FStatStation(job);
                 Zellen(f.FStatGitter, {"11", "375", "100"});
                 Zelle(f.FStatGitter, "50");
                 return f.FStatGitter;
               },
               {{"Klick", klick(1, 4), 1, 4},
                {"Pfeil links", taste(ui::key::Left), 1, 5},
                {"Tab", taste(ui::key::Tab), 1, 7},
                {"Enter", [](ui::Grid& g) { Enter(g); }, 1, 7}}});
  t.push_back({"Freie Stationierung, Polare Punkte", kDrei,
               [](Auftrag& job) -> ui::Grid& {
                 auto& f = FStatStation(job);
                 Zellen(f.FStatGitter, {"11", "375", "100", "100", "", "12", "75", "100", "100", "",
                                        "13", "175", "100", "100", ""});
                 ui::user::click(f.FstatBerechnen(0));
                 ui::user::click(f.FstatBerechnen(2));
                 Zellen(f.FStatPolarGitter, {"201", "75", "100"});
                 Zelle(f.FStatPolarGitter, "10");
                 return f.FStatPolarGitter;
               },
               {{"Klick", klick(1, 4), 1, 4},
                {"Pfeil links", taste(ui::key::Left), 1, 5},
                {"Tab", taste(ui::key::Tab), 1, 7},
                {"Enter", [](ui::Grid& g) { Enter(g); }, 1, 7}}});
  t.push_back({"Polygonzug", {{"200", 1000, 1000}},
               [](Auftrag& job) -> ui::Grid& {
                 auto& f = job.Oeffnen<QxPolygonForm>(job.haupt().MenüKatasterPolygon);
                 Eingeben(f.PolygonAnfPnr, "200");
                 Eingeben(f.PolygonAnfStrecke, "100");
                 Zellen(f.PolygonGitter, {"1", "200"});
                 Zelle(f.PolygonGitter, "210");
                 return f.PolygonGitter;
               },
               {{"Klick", klick(0, 0), 0, 0},
                {"Klick, Enter",
                 [](ui::Grid& g) {
                   ui::user::clickCell(g, 0, 0);
                   Enter(g);
                 },
                 0, 1}}});
  // Polare Punkte and Meßlinie: a point typed up to the column after the
  // first value; Left goes back into it, Enter there on into the next.
  auto polar = [](Auftrag& job) -> ui::Grid& {
    auto& f = job.Oeffnen<QxPolarForm>(job.haupt().ImageVR1970);
    Eingeben(f.PolarAnfPnr, "1000");
    Eingeben(f.PolarEndPnr, "2000");
    Eingeben(f.PolarOrientierung, "");
    Eingeben(f.PolarGemStrecke, "");
    Zellen(f.PolarGitter, {"700", "100"});
    Zelle(f.PolarGitter, "99");
    return f.PolarGitter;
  };
  t.push_back({"Polare Punkte", kLinie, polar,
               {{"Klick", klick(0, 4), 0, 4},
                {"Pfeil links", taste(ui::key::Left), 0, 4},
                {"Pfeil links, Enter",
                 [](ui::Grid& g) {
                   Taste(g, ui::key::Left);
                   Enter(g);
                 },
                 0, 5}}});
  auto messlinie = [](Auftrag& job) -> ui::Grid& {
    auto& f = job.Oeffnen<QxOrthoForm>(job.haupt().ImageVR2200);
    Eingeben(f.OrthoAnfPnr, "1000");
    Eingeben(f.OrthoEndPnr, "2000");
    Eingeben(f.OrthoAnlegemass, "");
    Eingeben(f.OrthoEndmass, "");
    Zellen(f.OrthoGitter, {"800", "30"});
    Zelle(f.OrthoGitter, "5");
    return f.OrthoGitter;
  };
  t.push_back({"Meßlinie", kLinie, messlinie,
               {{"Klick", klick(0, 3), 0, 3},
                {"Pfeil links", taste(ui::key::Left), 0, 3},
                {"Pfeil links, Enter",
                 [](ui::Grid& g) {
                   Taste(g, ui::key::Left);
                   Enter(g);
                 },
                 0, 4}}});
  t.push_back({"Entfernungskontrolle", kLinie,
               [](Auftrag& job) -> ui::Grid& {
                 auto& f = job.Oeffnen<QxDisForm>(job.haupt().ImageVR2210);
                 Zellen(f.DisGitter, {"1000"});
                 Zelle(f.DisGitter, "2000");
                 return f.DisGitter;
               },
               {{"Klick", klick(1, 0), 1, 0}}});
  t.push_back({"Linienelemente", kLinie,
               [](Auftrag& job) -> ui::Grid& {
                 auto& f = job.Oeffnen<QxLinelForm>(job.haupt().ImageVR2440);
                 Eingeben(f.LinelAnfPnr, "1000");
                 Eingeben(f.LinelEndPnr, "2000");
                 Eingeben(f.LinelAnlegemass, "");
                 Eingeben(f.LinelEndmass, "");
                 ui::user::click(f.LinelEinzel);
                 Zellen(f.LinelGitter, {"1000", "2000"});
                 return f.LinelGitter;
               },
               {{"Klick", klick(0, 0), 0, 0}, {"Pfeil hoch", taste(ui::key::Up), 1, 0}}});
  t.push_back({"Polarelemente", kLinie,
               [](Auftrag& job) -> ui::Grid& {
                 auto& f = job.Oeffnen<QxPolelForm>(job.haupt().ImageVR0840);
                 Eingeben(f.PolelAnfPnr, "1000");
                 Eingeben(f.PolelEndPnr, "2000");
                 Eingeben(f.PolelAnschlußrichtung, "");
                 ui::user::click(f.PolelEinzel);
                 Zellen(f.PolelGitter, {"1000", "2000"});
                 return f.PolelGitter;
               },
               {{"Klick", klick(0, 0), 0, 0}, {"Pfeil hoch", taste(ui::key::Up), 1, 0}}});
  t.push_back({"Ausgleichung", kDrei,
               [](Auftrag& job) -> ui::Grid& {
                 auto& f = job.Oeffnen<QxAusgleichForm>(job.haupt().MenüKatasterAusglGerade);
                 Zellen(f.AusgleichGitter, {"11", "12"});
                 return f.AusgleichGitter;
               },
               {{"Klick", klick(0, 0), 0, 0}, {"Pfeil hoch", taste(ui::key::Up), 1, 0}}});
  t.push_back({"EDBS- Punkt", kLinie,
               [](Auftrag&) -> ui::Grid& {
                 auto f = ui::open<QxEDBSPunktForm>();
                 f->EDBSPunktIndexSetzen("     0");
                 Kor().KorAttribute(0).Punktstatus = 1;
                 Kor().KorAttribute(0).Aktualitaet = 4;
                 f->EDBSPunktSetzeFelder();
                 return f->EDBSFlexgitter;
               },
               {{"Klick", klick(5, 1), 5, 1},
                {"Klick, Enter",
                 [](ui::Grid& g) {
                   ui::user::clickCell(g, 5, 1);
                   Enter(g);
                 },
                 6, 1}}});
  return t;
}

class GitterAnkunft : public fenstertest::Fenstertestfall {
 protected:
  GitterAnkunft() : Fenstertestfall({}, Registrieren) {}
};

TEST_F(GitterAnkunft, ErsteTasteErsetztDenText) {
  for (const Gitter& gitter : Tabelle()) {
    for (const Weg& weg : gitter.wege) {
      SCOPED_TRACE(std::string(gitter.name) + ": " + weg.name);
      Neu(gitter.punkte);
      ui::Grid& g = gitter.bis(*job_);
      weg.tun(g);
      EXPECT_TRUE(job_->h.scriptDone()) << job_->h.pendingSteps();
      const std::string vorher = g.text();
      if (g.row() != weg.zeile || g.col() != weg.spalte || vorher.empty()) {
        ADD_FAILURE() << "the cursor in " << g.row() << "," << g.col() << " showing \"" << vorher
                      << "\"";
        continue;
      }
      EXPECT_TRUE(g.textSelected());
      ui::user::type(g, "7");
      EXPECT_EQ(g.text(), "7") << "was " << vorher;
      ui::user::type(g, "8");
      EXPECT_EQ(g.text(), "78");
    }
  }
}

TEST_F(GitterAnkunft, BackspaceNimmtDenMarkiertenTextGanz) {
  for (const Gitter& gitter : Tabelle()) {
    for (const Weg& weg : gitter.wege) {
      SCOPED_TRACE(std::string(gitter.name) + ": " + weg.name);
      Neu(gitter.punkte);
      ui::Grid& g = gitter.bis(*job_);
      weg.tun(g);
      EXPECT_TRUE(job_->h.scriptDone()) << job_->h.pendingSteps();
      const std::string vorher = g.text();
      ASSERT_EQ(g.row(), weg.zeile);
      ASSERT_EQ(g.col(), weg.spalte);
      ASSERT_FALSE(vorher.empty());
      Taste(g, ui::key::Back);
      EXPECT_EQ(g.text(), "") << "was " << vorher;
      ui::user::type(g, "78");
      EXPECT_EQ(g.text(), "78") << "was " << vorher;
      Taste(g, ui::key::Back);
      EXPECT_EQ(g.text(), "7");
      Taste(g, ui::key::Back);
      Taste(g, ui::key::Back);
      EXPECT_EQ(g.text(), "");
      EXPECT_EQ(g.row(), weg.zeile);
      EXPECT_EQ(g.col(), weg.spalte);
    }
  }
}

// Tab, with or without Shift, is the completion key of every grid that takes
// typed input, as Enter is: a cell typed and left by Tab is taken as Enter
// takes it, the cursor goes where Enter puts it and the keyboard focus stays
// in the grid, so the next key typed goes into the cell the grid shows as
// current. (Tab sends the key to the control that has the focus, as the
// keyboard does.) Each grid is brought to its state twice, a cell typed
// (a point number where the state leaves the cursor in an empty row), and
// left once by Enter and once by Tab: the grids and the store are the same.
// (The EDBS point grid is a dialog's list of values, kept by its button
// "Speichern": Tab goes on through the dialog to that button.)
TEST_F(GitterAnkunft, TabNimmtDieZelleWieEnter) {
  struct Stand {
    std::vector<std::vector<std::string>> zellen;
    int zeile = -1, spalte = -1;
    bool fokus = false;
    std::vector<std::string> gespeichert;
  };
  const std::pair<int, int> tasten[] = {{ui::key::Tab, 0}, {ui::key::Tab, ui::kShiftMask}};
  for (const Gitter& gitter : Tabelle()) {
    if (std::string(gitter.name) == "EDBS- Punkt") continue;
    auto stand = [&](int taste, int shift) {
      Neu(gitter.punkte);
      ui::Grid& g = gitter.bis(*job_);
      if (g.text().empty()) ui::user::type(g, g.row() == 0 ? "1000" : "13");
      fenstertest::Taste(g, taste, shift);
      Stand s;
      for (int r = 0; r < g.rows(); ++r) {
        s.zellen.emplace_back();
        for (int c = 0; c < g.cols(); ++c) s.zellen.back().push_back(g.textMatrix(r, c));
      }
      s.zeile = g.row();
      s.spalte = g.col();
      s.fokus = g.form().activeControl() == &g;
      for (int i = 0; i < Kor().KorAnzahl(); ++i)
        s.gespeichert.push_back(Kor().KorPnr(i) + " " + std::to_string(Kor().KorRechts(i)) + " " +
                                std::to_string(Kor().KorHoch(i)));
      EXPECT_TRUE(job_->h.scriptDone()) << job_->h.pendingSteps();
      return s;
    };
    SCOPED_TRACE(gitter.name);
    const Stand enter = stand(ui::key::Return, 0);
    ASSERT_TRUE(enter.fokus);
    for (const auto& [taste, shift] : tasten) {
      SCOPED_TRACE(shift ? "Umschalt+Tab" : "Tab");
      const Stand tab = stand(taste, shift);
      EXPECT_TRUE(tab.fokus) << "the focus left the grid";
      EXPECT_EQ(tab.zeile, enter.zeile);
      EXPECT_EQ(tab.spalte, enter.spalte);
      EXPECT_EQ(tab.zellen, enter.zellen);
      EXPECT_EQ(tab.gespeichert, enter.gespeichert);
    }
  }
}

// Meßlinie: Up brings back the entry last confirmed in the column for the
// surveyor to continue: the next digit is appended to it, also where the
// cell arrived in already showed that text.
TEST_F(GitterAnkunft, MesslinieHochHoltDieLetzteEingabeZumWeitertippen) {
  Neu(kLinie);
  auto& f = job_->Oeffnen<QxOrthoForm>(job_->haupt().ImageVR2200);
  Eingeben(f.OrthoAnfPnr, "1000");
  Eingeben(f.OrthoEndPnr, "2000");
  Eingeben(f.OrthoAnlegemass, "");
  Eingeben(f.OrthoEndmass, "");
  ui::Grid& g = f.OrthoGitter;
  Zellen(g, {"800", "30"});
  // Back into "Linie", which shows "30", the entry last confirmed there.
  Taste(g, ui::key::Left);
  ASSERT_EQ(g.col(), 3);
  ASSERT_TRUE(g.textSelected());
  Taste(g, ui::key::Up);
  ui::user::type(g, "1");
  EXPECT_EQ(g.text(), "301");
  // Typed over, then brought back: appended to as well.
  Taste(g, ui::key::Back);
  Taste(g, ui::key::Back);
  Taste(g, ui::key::Back);
  ui::user::type(g, "4");
  ASSERT_EQ(g.text(), "4");
  Taste(g, ui::key::Up);
  EXPECT_EQ(g.text(), "30");
  ui::user::type(g, "2");
  EXPECT_EQ(g.text(), "302");
}

}  // namespace
