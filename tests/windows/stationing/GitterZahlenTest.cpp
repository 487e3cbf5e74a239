// Every grid that reads a number from a cell reads it as a whole: a cell
// whose text is no number is refused with a message, keeps its text, the
// cursor and the focus, and nothing is taken from it; never is the number
// it begins with taken ("1.3002.000" read as 1.3002). One table over the
// grids (free stationing's connection and polar grids, the traverse,
// Polare Punkte, Meßlinie, Entfernungskontrolle, the EDBS point window) and
// the texts as the surveyor types them: a second decimal point, a letter
// ("12a", "12O5" with the letter O), commas, points as thousands separators
// ("-4.500.000"), and an emptied cell. The number grids type "," as "." and
// drop letters, so there "12a" arrives as 12 and "12O5" as 125 (taken) and
// "1,5,0" as "1.5.0" (refused); the EDBS grid takes any character and reads
// "." only, so all of them are refused there. An emptied cell is 0, the
// reflector heights excepted: they take the preset again, and an empty
// zenith angle is a horizontal sight (100).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "instruments/fenster/EDBSPunktForm.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Grid.h"
#include "windows/elements/Elementfenster.h"
#include "windows/elements/QxDisForm.h"
#include "windows/elements/QxOrthoForm.h"
#include "windows/elements/QxPolarForm.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/QxPolygonForm.h"
#include "windows/stationing/Stationierungsfenster.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

// The typing of a row, beside this file's table of number cells (also Zellen).
using fenstertest::Zellen;

void Registrieren() {
  StationierungsfensterRegistrieren();
  ElementfensterRegistrieren();
  Einstellungen().OptRissabfrage = false;
}

// One number cell of a grid: the window brought to it (the cursor in the
// cell, empty or showing a preset), the key or button that takes it, and
// what was taken from it (nothing: the empty optional).
struct Zahlzelle {
  const char* name;
  std::vector<Punkt> punkte;
  bool jedesZeichen;  // the grid takes any character (the EDBS window)
  std::function<ui::Grid&(Auftrag&)> bis;
  std::function<void(ui::Grid&)> nehmen;
  std::function<std::optional<double>()> genommen;
  // What an emptied cell is taken as: 0, or the preset shown again.
  double leer = 0;
};

QxFStatForm& FStat() { return *ui::find<QxFStatForm>(); }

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

// Free stationing on 100 with the connection points 11, 12 and 13 typed
// (Hz 375, 75, 175, the next two values 100 each, Refl.h. as preset),
// computed and taken: the polar grid is open.
QxFStatForm& FStatPolar(Auftrag& job) {
  auto& f = FStatStation(job);
  Zellen(f.FStatGitter, {"11", "375", "100", "100", "", "12", "75", "100", "100", "", "13", "175",
                         "100", "100", ""});
  ui::user::click(f.FstatBerechnen(0));
  ui::user::click(f.FstatBerechnen(2));
  return f;
}

// Polare Punkte on station 1000 -> 2000 (no Orientierung or gem. Strecke),
// row 700 with Hz 100 and Vk empty: the cursor in Strecke.
ui::Grid& PolarStrecke(Auftrag& job) {
  auto& f = job.Oeffnen<QxPolarForm>(job.haupt().ImageVR1970);
  Eingeben(f.PolarAnfPnr, "1000");
  Eingeben(f.PolarEndPnr, "2000");
  Eingeben(f.PolarOrientierung, "");
  Eingeben(f.PolarGemStrecke, "");
  Zellen(f.PolarGitter, {"700", "100", ""});
  return f.PolarGitter;
}

// The Meßlinie 1000 -> 2000 (no Anlegemaß or Endmaß), row 800 with Linie
// 30: the cursor in Seitw.
ui::Grid& OrthoSeitw(Auftrag& job) {
  auto& f = job.Oeffnen<QxOrthoForm>(job.haupt().ImageVR2200);
  Eingeben(f.OrthoAnfPnr, "1000");
  Eingeben(f.OrthoEndPnr, "2000");
  Eingeben(f.OrthoAnlegemass, "");
  Eingeben(f.OrthoEndmass, "");
  Zellen(f.OrthoGitter, {"800", "30"});
  return f.OrthoGitter;
}

// Entfernungskontrolle, the pair 1000 - 2000: the cursor in S(gem).
ui::Grid& DisStrecke(Auftrag& job) {
  auto& f = job.Oeffnen<QxDisForm>(job.haupt().ImageVR2210);
  Zellen(f.DisGitter, {"1000", "2000"});
  return f.DisGitter;
}

std::vector<Zahlzelle> Zellen() {
  auto enter = [](ui::Grid& g) { Enter(g); };
  std::vector<Zahlzelle> z;
  // Each number cell of a connection row and of a polar row: the row typed
  // up to it; Enter takes it and the cursor moves on. An empty zenith angle
  // is a horizontal sight (100).
  const struct {
    const char* name;
    bool polar;
    std::vector<std::string> davor;
    int weiter;  // the column the cursor moves on to
    double leer;
  } fstat[] = {{"Anschlußpunkte, Hz", false, {"11"}, 5, 0},
               {"Anschlußpunkte, V", false, {"11", "375"}, 6, 100},
               {"Polare Punkte (Stationierung), Vertikal", true, {"201", "75"}, 6, 100},
               {"Polare Punkte (Stationierung), Strecke", true, {"201", "75", "100"}, 7, 0}};
  for (const auto& zelle : fstat) {
    const bool polar = zelle.polar;
    const std::vector<std::string> davor = zelle.davor;
    const int weiter = zelle.weiter;
    z.push_back({zelle.name, kDrei, false,
                 [polar, davor](Auftrag& job) -> ui::Grid& {
                   auto& f = polar ? FStatPolar(job) : FStatStation(job);
                   ui::Grid& g = polar ? f.FStatPolarGitter : f.FStatGitter;
                   Zellen(g, davor);
                   return g;
                 },
                 enter,
                 [polar, weiter] {
                   const QxFStatForm& f = FStat();
                   const ui::Grid& g = polar ? f.FStatPolarGitter : f.FStatGitter;
                   if (g.col() != weiter) return std::optional<double>();
                   const auto& werte = weiter == 5   ? f.FstatAnschlRichtung
                                       : !polar      ? f.FstatAnschlVertikal
                                       : weiter == 6 ? f.FstatPolarVertikal
                                                     : f.FstatPolarDistanz;
                   return std::optional<double>(werte[0]);
                 },
                 zelle.leer});
  }
  z.push_back({"Anschlußpunkte, sDistanz", kDrei, false,
               [](Auftrag& job) -> ui::Grid& {
                 auto& f = FStatStation(job);
                 Zellen(f.FStatGitter, {"11", "375", "100"});
                 return f.FStatGitter;
               },
               enter,
               [] {
                 const QxFStatForm& f = FStat();
                 return f.FStatGitter.col() == 7 ? std::optional<double>(f.FstatAnschlDistanz[0])
                                                 : std::nullopt;
               }});
  z.push_back({"Anschlußpunkte, Refl.h.", kDrei, false,
               [](Auftrag& job) -> ui::Grid& {
                 auto& f = FStatStation(job);
                 Zellen(f.FStatGitter, {"11", "375", "100", "100"});
                 return f.FStatGitter;
               },
               enter,
               [] {
                 const QxFStatForm& f = FStat();
                 return f.FstatAnzahl == 1 ? std::optional<double>(f.FstatAnschlReflh[0])
                                           : std::nullopt;
               },
               1.3});
  z.push_back({"Polare Punkte (Stationierung), Richtung", kDrei, false,
               [](Auftrag& job) -> ui::Grid& {
                 auto& f = FStatPolar(job);
                 Zellen(f.FStatPolarGitter, {"201"});
                 return f.FStatPolarGitter;
               },
               enter,
               [] {
                 const QxFStatForm& f = FStat();
                 return f.FStatPolarGitter.col() == 5
                            ? std::optional<double>(f.FstatPolarRichtung[0])
                            : std::nullopt;
               }});
  z.push_back({"Polare Punkte (Stationierung), Refl.h.", kDrei, false,
               [](Auftrag& job) -> ui::Grid& {
                 auto& f = FStatPolar(job);
                 Zellen(f.FStatPolarGitter, {"201", "75", "100", "10"});
                 return f.FStatPolarGitter;
               },
               enter,
               [] {
                 const QxFStatForm& f = FStat();
                 return !f.FStatPolarGitter.textMatrix(1, 1).empty()
                            ? std::optional<double>(f.FstatPolarReflh[0])
                            : std::nullopt;
               },
               1.3});
  // The traverse reads its grid when it is computed.
  z.push_back({"Polygonzug, Strecke",
               {{"200", 1000, 1000}, {"300", 1200, 1000}},
               false,
               [](Auftrag& job) -> ui::Grid& {
                 auto& f = job.Oeffnen<QxPolygonForm>(job.haupt().MenüKatasterPolygon);
                 Eingeben(f.PolygonAnfPnr, "200");
                 Eingeben(f.PolygonAnfStrecke, "100");
                 Zellen(f.PolygonGitter, {"1", "200"});
                 return f.PolygonGitter;
               },
               [](ui::Grid& g) {
                 auto& f = *ui::find<QxPolygonForm>();
                 Zellen(g, {"", ""});
                 Enter(g);  // the empty number: on to the end point
                 Eingeben(f.PolygonEndPnr, "300");
                 ui::user::click(f.PolygonRechnen);
               },
               [] {
                 const QxPolygonForm& f = *ui::find<QxPolygonForm>();
                 return f.PolygonRechnen.caption() == "Messung anzeigen"
                            ? std::optional<double>(f.PolygonStrecke[0])
                            : std::nullopt;
               }});
  z.push_back({"Polygonzug, Brechungswinkel",
               {{"200", 1000, 1000}, {"300", 1200, 1000}},
               false,
               [](Auftrag& job) -> ui::Grid& {
                 auto& f = job.Oeffnen<QxPolygonForm>(job.haupt().MenüKatasterPolygon);
                 Eingeben(f.PolygonAnfPnr, "200");
                 Eingeben(f.PolygonAnfStrecke, "100");
                 Zellen(f.PolygonGitter, {"1"});
                 return f.PolygonGitter;
               },
               [](ui::Grid& g) {
                 auto& f = *ui::find<QxPolygonForm>();
                 Enter(g);
                 if (g.col() == 1) return;  // refused: the cursor stays
                 Zellen(g, {"50", ""});
                 Enter(g);  // the empty number: on to the end point
                 Eingeben(f.PolygonEndPnr, "300");
                 ui::user::click(f.PolygonRechnen);
               },
               [] {
                 const QxPolygonForm& f = *ui::find<QxPolygonForm>();
                 return f.PolygonRechnen.caption() == "Messung anzeigen"
                            ? std::optional<double>(f.PolygonWinkel[0])
                            : std::nullopt;
               }});
  z.push_back({"Polare Punkte, Strecke", kLinie, false, PolarStrecke, enter,
               [] {
                 const QxPolarForm& f = *ui::find<QxPolarForm>();
                 if (f.PolarGitter.textMatrix(0, 1).empty()) return std::optional<double>();
                 // Hz 100 from due north: the distance is the Rechts offset.
                 return std::optional<double>(BibWertAusText(f.PolarGitter.textMatrix(0, 1)) -
                                              1000);
               }});
  z.push_back({"Meßlinie, Seitw.", kLinie, false, OrthoSeitw, enter,
               [] {
                 const QxOrthoForm& f = *ui::find<QxOrthoForm>();
                 if (f.OrthoGitter.textMatrix(0, 1).empty()) return std::optional<double>();
                 // The line runs north: a positive offset lies east.
                 return std::optional<double>(BibWertAusText(f.OrthoGitter.textMatrix(0, 1)) -
                                              1000);
               }});
  // The Meßlinie's Linie: Enter in it, then Enter in an empty Seitw.
  // computes the point, on the line running north.
  z.push_back({"Meßlinie, Linie", kLinie, false,
               [](Auftrag& job) -> ui::Grid& {
                 auto& f = job.Oeffnen<QxOrthoForm>(job.haupt().ImageVR2200);
                 Eingeben(f.OrthoAnfPnr, "1000");
                 Eingeben(f.OrthoEndPnr, "2000");
                 Eingeben(f.OrthoAnlegemass, "");
                 Eingeben(f.OrthoEndmass, "");
                 Zellen(f.OrthoGitter, {"800"});
                 return f.OrthoGitter;
               },
               [](ui::Grid& g) {
                 Enter(g);
                 if (g.col() == 4) Enter(g);
               },
               [] {
                 const QxOrthoForm& f = *ui::find<QxOrthoForm>();
                 if (f.OrthoGitter.textMatrix(0, 2).empty()) return std::optional<double>();
                 return std::optional<double>(BibWertAusText(f.OrthoGitter.textMatrix(0, 2)) -
                                              1000);
               }});
  z.push_back({"Entfernungskontrolle, S(gem)", kLinie, false, DisStrecke, enter,
               [] {
                 // Taken: the pair is complete (an empty S(gem) is 0, no
                 // measured distance, and its cell stays blank).
                 const QxDisForm& f = *ui::find<QxDisForm>();
                 if (f.DisAnzahl < 1) return std::optional<double>();
                 return std::optional<double>(f.DisPaare[0].StreckeGemessen);
               }});
  z.push_back({"EDBS- Punkt, Punktstatus", kLinie, true,
               [](Auftrag&) -> ui::Grid& {
                 auto f = ui::open<QxEDBSPunktForm>();
                 f->EDBSPunktIndexSetzen("     0");
                 ui::user::clickCell(f->EDBSFlexgitter, 5, 1);
                 for (int n = 0; n < 20 && !f->EDBSFlexgitter.text().empty(); ++n)
                   ui::user::key(f->EDBSFlexgitter, ui::key::Back);
                 return f->EDBSFlexgitter;
               },
               [](ui::Grid&) { ui::user::click(ui::find<QxEDBSPunktForm>()->EDBSSpeichern); },
               [] {
                 const auto* f = ui::find<QxEDBSPunktForm>();
                 if (f->EDBSZurück.enabled()) return std::optional<double>();
                 return std::optional<double>(Kor().KorAttribute(0).Punktstatus);
               }});
  return z;
}

struct Text {
  const char* getippt;
  const char* zahlgitter;      // what a number grid shows; null: the typed text
  std::optional<double> wert;  // what a number grid takes; none: refused
};

class GitterZahlen : public fenstertest::Fenstertestfall {
 protected:
  GitterZahlen() : Fenstertestfall({}, Registrieren) {}
};

TEST_F(GitterZahlen, NurGanzeZahlenWerdenGelesen) {
  const Text texte[] = {{"1.3002.000", nullptr, std::nullopt},
                        {"12a", "12", 12.0},
                        {"1,5,0", "1.5.0", std::nullopt},
                        {"12O5", "125", 125.0},
                        {"1.2.3", nullptr, std::nullopt},
                        {"-4.500.000", nullptr, std::nullopt},
                        {"", nullptr, 0.0}};
  for (const Zahlzelle& zelle : Zellen()) {
    for (const Text& text : texte) {
      SCOPED_TRACE(std::string(zelle.name) + ": " + text.getippt);
      Neu(zelle.punkte);
      ui::Grid& g = zelle.bis(*job_);
      const int zeile = g.row(), spalte = g.col();
      // Emptied as the surveyor empties a cell that shows a preset.
      for (int n = 0; n < 20 && !*text.getippt && !g.text().empty(); ++n)
        fenstertest::Taste(g, ui::key::Back);
      Zelle(g, text.getippt);
      const std::string gezeigt =
          zelle.jedesZeichen || !text.zahlgitter ? text.getippt : text.zahlgitter;
      ASSERT_EQ(g.text(), gezeigt);
      const bool abgewiesen = (zelle.jedesZeichen && *text.getippt) || !text.wert;
      if (abgewiesen) job_->h.answerMessage(kMeldungOK, "\"" + gezeigt + "\" ist keine Zahl !");
      zelle.nehmen(g);
      EXPECT_TRUE(job_->h.scriptDone());
      const std::optional<double> w = zelle.genommen();
      if (abgewiesen) {
        EXPECT_FALSE(w.has_value()) << *w;
        // The cell as typed, the cursor and the focus in it.
        EXPECT_EQ(g.textMatrix(zeile, spalte), gezeigt);
        EXPECT_EQ(g.row(), zeile);
        EXPECT_EQ(g.col(), spalte);
        EXPECT_EQ(g.form().activeControl(), &g);
      } else {
        ASSERT_TRUE(w.has_value());
        EXPECT_NEAR(*w, *text.getippt ? *text.wert : zelle.leer, 1e-9);
      }
    }
  }
}

// A refused text holds whichever way its cell is left, with one message
// each time: Enter, a click into another row, a click into another field,
// the window's button that acts on the rows (free stationing: "Rechnen
// Helmert", "Pkte übernehmen"; Polare Punkte and Meßlinie: closing button 2,
// which ends the station or line; Entfernungskontrolle: OK). The cell keeps
// its text, the cursor and the focus, nothing is computed or stored from
// it; corrected and confirmed, it counts.
struct Abweisung {
  const char* name;
  std::vector<Punkt> punkte;
  std::function<ui::Grid&(Auftrag&)> bis;  // the cursor in the cell
  int andereZeile;
  std::function<ui::Control*()> feld;  // another field to click into
  std::function<ui::Button&()> knopf;
  std::function<bool()> genommen;  // something computed or stored from the row
};

std::vector<Abweisung> Abweisungen() {
  std::vector<Abweisung> a;
  a.push_back({"Anschlußpunkte, Refl.h.", kDrei,
               [](Auftrag& job) -> ui::Grid& {
                 auto& f = FStatStation(job);
                 Zellen(f.FStatGitter, {"11", "375", "100", "100", "", "12", "75", "100", "100", "",
                                        "13", "175", "100", "100"});
                 return f.FStatGitter;
               },
               4, [] { return &FStat().FStatStandSym; },
               []() -> ui::Button& { return FStat().FstatBerechnen(0); },
               [] {
                 const QxFStatForm& f = FStat();
                 return f.FstatAnzahl != 2 || f.FstatAnschlReflh[2] != 0 ||
                        f.FStatAbwGitter.visible();
               }});
  a.push_back(
      {"Polare Punkte (Stationierung), Refl.h.", kDrei,
       [](Auftrag& job) -> ui::Grid& {
         auto& f = FStatPolar(job);
         // A first row that shows its point, then the row being typed.
         Zellen(f.FStatPolarGitter, {"200", "75", "100", "20", "", "", "201", "75", "100", "10"});
         return f.FStatPolarGitter;
       },
       3, [] { return &FStat().FStatStandSym; },
       []() -> ui::Button& { return FStat().FstatBerechnen(2); },
       [] {
         const QxFStatForm& f = FStat();
         return f.FstatPolarReflh[1] != 0 || !f.FStatPolarGitter.textMatrix(2, 1).empty() ||
                KorIndex(Wert("200")) >= 0 || KorIndex(Wert("201")) >= 0;
       }});
  a.push_back({"Polare Punkte, Strecke", kLinie, PolarStrecke,
               1, [] { return static_cast<ui::Control*>(nullptr); },
               []() -> ui::Button& { return ui::find<QxPolarForm>()->PolarEnd(2); },
               [] {
                 return !ui::find<QxPolarForm>()->PolarGitter.textMatrix(0, 1).empty() ||
                        KorIndex(Wert("700")) >= 0;
               }});
  a.push_back({"Meßlinie, Seitw.", kLinie, OrthoSeitw,
               1, [] { return static_cast<ui::Control*>(nullptr); },
               []() -> ui::Button& { return ui::find<QxOrthoForm>()->OrthoEnd(2); },
               [] {
                 return !ui::find<QxOrthoForm>()->OrthoGitter.textMatrix(0, 1).empty() ||
                        KorIndex(Wert("800")) >= 0;
               }});
  a.push_back({"Entfernungskontrolle, S(gem)", kLinie, DisStrecke,
               2, [] { return static_cast<ui::Control*>(nullptr); },
               []() -> ui::Button& { return ui::find<QxDisForm>()->DisEnd10; },
               [] { return !ui::find<QxDisForm>()->DisGitter.textMatrix(1, 5).empty(); }});
  return a;
}

TEST_F(GitterZahlen, AbgewieseneZelleHaeltJedenWeg) {
  enum class Weg { Enter, KlickZeile, KlickFeld, Knopf };
  const std::pair<Weg, const char*> wege[] = {{Weg::Enter, "Enter"},
                                              {Weg::KlickZeile, "Klick in eine andere Zeile"},
                                              {Weg::KlickFeld, "Klick in ein anderes Feld"},
                                              {Weg::Knopf, "Knopf"}};
  for (const Abweisung& fall : Abweisungen()) {
    for (const auto& [weg, name] : wege) {
      SCOPED_TRACE(std::string(fall.name) + ", " + name);
      Neu(fall.punkte);
      ui::Grid& g = fall.bis(*job_);
      const int zeile = g.row(), spalte = g.col();
      Zelle(g, "1.3.5");
      ASSERT_EQ(g.text(), "1.3.5");
      ui::Control* feld = fall.feld();
      if (weg == Weg::KlickFeld && !feld) continue;
      const size_t vorher = job_->h.messages().size();
      const std::string dru = Auftrag::Bytes(job_->Protokoll());
      job_->h.answerMessage(kMeldungOK, ": \"1.3.5\" ist keine Zahl !");
      switch (weg) {
        case Weg::Enter:
          Enter(g);
          break;
        case Weg::KlickZeile:
          ui::user::clickCell(g, fall.andereZeile, 0);
          break;
        case Weg::KlickFeld:
          ui::user::click(*feld);
          break;
        case Weg::Knopf:
          ui::user::click(fall.knopf());
          break;
      }
      EXPECT_TRUE(job_->h.scriptDone());
      EXPECT_EQ(job_->h.messages().size(), vorher + 1);
      ASSERT_TRUE(g.form().isLoaded());
      EXPECT_EQ(g.textMatrix(zeile, spalte), "1.3.5");
      EXPECT_EQ(g.row(), zeile);
      EXPECT_EQ(g.col(), spalte);
      EXPECT_EQ(g.form().activeControl(), &g);
      EXPECT_FALSE(fall.genommen());
      EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
      // Corrected and confirmed, the cell counts and the cursor moves on.
      for (int n = 0; n < 20 && !g.text().empty(); ++n) fenstertest::Taste(g, ui::key::Back);
      Zelle(g, "1.35");
      Enter(g);
      EXPECT_TRUE(fall.genommen());
      EXPECT_FALSE(g.row() == zeile && g.col() == spalte);
    }
  }
}

}  // namespace
