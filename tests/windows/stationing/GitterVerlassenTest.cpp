// A value typed into the last cell of a grid row and not confirmed with its
// completion key is not lost, however the cell is left: taken as that key
// would take it, asked about, or refused with a message; and the next point
// the surveyor types never goes into a cell whose text the keys would
// append to. One generated table over the grids of the computation windows
// beside the element windows (free stationing's connection and polar grids,
// the traverse, the best-fit line; in the point-number cells also a number
// the store does not hold, which the single-point input supplies) and over
// every way out: Tab, a click into
// another row, a click into another field, Enter in each field of the
// window, each button the window shows at that moment, Esc, the close box
// and the right mouse button.
//
// Each case is worked twice from a fresh job: once the cell confirmed with
// Enter before the way out (how the cell should count), once left without
// it. The second must end as the first (the values the window holds for the
// row while the window is open, the point store, the Protokoll, the batch
// file, the window open or closed), or show a dialog the first did not (a question or a refusal),
// or not have left the cell at all (the cursor still in it with the typed text). Dialogs nobody
// scripted are answered as cancelled and counted.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "ui/Grid.h"
#include "windows/area/Areafenster.h"
#include "windows/area/QxAusgleichForm.h"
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

// The number the store does not hold, and where the surveyor puts it in
// the single-point input (any other number he cancels there).
constexpr const char* kNeu = "9";
constexpr double kNeuRechts = 1100, kNeuHoch = 1000;

void Registrieren() {
  StationierungsfensterRegistrieren();
  AreafensterRegistrieren();
  Einstellungen().OptRissabfrage = false;
  EinzelKoreinDienstSetzen([](Wert& nr) {
    if (BibTrimAlles(nr) != kNeu) return -1;
    Wert hoehe;
    KorSpeichernAusgabe aus;
    KorSpeichern(nr, kNeuRechts, kNeuHoch, hoehe, "", aus);
    return 1;
  });
}

// One grid: how the window is brought to the row whose last cell is typed
// (without its completion key), which cell that is and what it holds, and
// the values the window holds for the row (in force).
struct Gitterfall {
  const char* name;
  std::vector<Punkt> punkte;
  std::function<Berechnungsfenster&(Auftrag&)> bis;  // opens and types; returns the window
  std::function<ui::Grid&(Berechnungsfenster&)> gitter;
  int zeile, spalte;
  const char* getippt;
  int leereZeile;  // a row nothing was typed into
  std::function<std::string(Berechnungsfenster&)> werte;
};

std::string Zahl(double w) { return BibFormatZahl(Wert(w), -1, 4); }

QxFStatForm& FStatStation(Auftrag& job) {
  auto& f = job.Oeffnen<QxFStatForm>(job.haupt().MenüKatasterFStat);
  Eingeben(f.FstatStandPnr, "100");
  Eingeben(f.FStatStandSym, "");
  Eingeben(f.FStatInstrumentenHöhe, "1.5");
  Eingeben(f.FStatReflektorHöhe, "1.3");
  return f;
}

const std::vector<Punkt> kDreiAnschluesse = {
    {"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}};

std::vector<Gitterfall> Faelle() {
  std::vector<Gitterfall> f;
  // Free stationing, connection grid: row 2's reflector height typed over
  // the default.
  f.push_back(
      {"Anschlußpunkte", kDreiAnschluesse,
       [](Auftrag& job) -> Berechnungsfenster& {
         auto& w = FStatStation(job);
         Zellen(w.FStatGitter, {"11", "375", "100", "100", "", "12", "75", "100", "100"});
         Zelle(w.FStatGitter, "1.8");
         return w;
       },
       [](Berechnungsfenster& w) -> ui::Grid& { return static_cast<QxFStatForm&>(w).FStatGitter; },
       2, 7, "1.8", 3,
       [](Berechnungsfenster& b) {
         auto& w = static_cast<QxFStatForm&>(b);
         std::ostringstream s;
         s << w.FstatAnzahl << " " << w.FstatAnschlPunktnr[1] << " "
           << Zahl(w.FstatAnschlDistanz[1]) << " " << Zahl(w.FstatAnschlReflh[1]);
         return s.str();
       }});
  // Free stationing, polar grid: row 2's symbol.
  f.push_back({"Polare Punkte", kDreiAnschluesse,
               [](Auftrag& job) -> Berechnungsfenster& {
                 auto& w = FStatStation(job);
                 Zellen(w.FStatGitter, {"11", "375", "100", "100", "", "12", "75", "100", "100", "",
                                        "13", "175", "100", "100", ""});
                 ui::user::click(w.FstatBerechnen(0));
                 ui::user::click(w.FstatBerechnen(2));
                 Zellen(w.FStatPolarGitter,
                        {"201", "75", "100", "10", "", "", "202", "175", "100", "20", ""});
                 Zelle(w.FStatPolarGitter, "3");
                 return w;
               },
               [](Berechnungsfenster& w) -> ui::Grid& {
                 return static_cast<QxFStatForm&>(w).FStatPolarGitter;
               },
               2, 8, "3", 4,
               [](Berechnungsfenster& b) {
                 auto& w = static_cast<QxFStatForm&>(b);
                 std::ostringstream s;
                 s << w.FstatPolarAnzahl << " " << w.FstatPolarPunktnr[1] << " "
                   << w.FstatPolarSymbol[1] << " " << Zahl(w.FstatPolarRechts[1]) << " "
                   << Zahl(w.FstatPolarHoch[1]);
                 return s.str();
               }});
  // Traverse: row 1's symbol (the grid is read whole when the traverse is
  // computed).
  f.push_back({"Polygonzug",
               {{"200", 1000, 1000}, {"300", 1200, 1000}},
               [](Auftrag& job) -> Berechnungsfenster& {
                 auto& w = job.Oeffnen<QxPolygonForm>(job.haupt().MenüKatasterPolygon);
                 Eingeben(w.PolygonAnfPnr, "200");
                 Eingeben(w.PolygonAnfStrecke, "50");
                 Zellen(w.PolygonGitter, {"1", "200", "100", "", "2", "200", "50"});
                 Zelle(w.PolygonGitter, "3");
                 return w;
               },
               [](Berechnungsfenster& w) -> ui::Grid& {
                 return static_cast<QxPolygonForm&>(w).PolygonGitter;
               },
               1,
               3,
               "3",
               3,
               [](Berechnungsfenster& b) {
                 auto& w = static_cast<QxPolygonForm&>(b);
                 return w.PolygonGitter.textMatrix(1, 0) + " " + w.PolygonGitter.textMatrix(1, 3) +
                        " " + w.PolygonSymbol[1];
               }});
  // Free stationing, connection grid: row 2's number, which the store does
  // not hold (the single-point input puts it where 12 stands).
  f.push_back(
      {"Anschlußpunkte, Nummer nicht im Speicher", kDreiAnschluesse,
       [](Auftrag& job) -> Berechnungsfenster& {
         auto& w = FStatStation(job);
         Zellen(w.FStatGitter, {"11", "375", "100", "100", ""});
         Zelle(w.FStatGitter, kNeu);
         return w;
       },
       [](Berechnungsfenster& w) -> ui::Grid& { return static_cast<QxFStatForm&>(w).FStatGitter; },
       2, 0, kNeu, 3,
       [](Berechnungsfenster& b) {
         auto& w = static_cast<QxFStatForm&>(b);
         return w.FstatAnschlPunktnr[1] + " " + Zahl(w.FstatAnschlRechts[1]) + " " +
                Zahl(w.FstatAnschlHoch[1]);
       }});
  // Best-fit line: row 2's point number.
  f.push_back({"Ausgleichende Gerade",
               {{"1", 0, 0}, {"2", 50, 1}, {"3", 100, 0}},
               [](Auftrag& job) -> Berechnungsfenster& {
                 auto& w = job.Oeffnen<QxAusgleichForm>(job.haupt().MenüKatasterAusglGerade);
                 Zellen(w.AusgleichGitter, {"1", "2"});
                 Zelle(w.AusgleichGitter, "3");
                 return w;
               },
               [](Berechnungsfenster& w) -> ui::Grid& {
                 return static_cast<QxAusgleichForm&>(w).AusgleichGitter;
               },
               2,
               0,
               "3",
               5,
               [](Berechnungsfenster& b) {
                 auto& w = static_cast<QxAusgleichForm&>(b);
                 std::ostringstream s;
                 s << w.AusgleichGefunden[2] << " " << w.AusgleichPnr[2] << " "
                   << w.AusgleichAnfHoch.caption();
                 return s.str();
               }});
  // Best-fit line: row 2's number, which the store does not hold (the
  // single-point input puts it at (1100, 1000)).
  f.push_back({"Ausgleichende Gerade, Nummer nicht im Speicher",
               {{"1", 0, 0}, {"2", 50, 1}},
               [](Auftrag& job) -> Berechnungsfenster& {
                 auto& w = job.Oeffnen<QxAusgleichForm>(job.haupt().MenüKatasterAusglGerade);
                 Zellen(w.AusgleichGitter, {"1", "2"});
                 Zelle(w.AusgleichGitter, kNeu);
                 return w;
               },
               [](Berechnungsfenster& w) -> ui::Grid& {
                 return static_cast<QxAusgleichForm&>(w).AusgleichGitter;
               },
               2,
               0,
               kNeu,
               5,
               [](Berechnungsfenster& b) {
                 auto& w = static_cast<QxAusgleichForm&>(b);
                 std::ostringstream s;
                 s << w.AusgleichGefunden[2] << " " << w.AusgleichPnr[2] << " "
                   << w.AusgleichEndRechts.caption();
                 return s.str();
               }});
  return f;
}

// The ways out that are not a button.
enum class Weg { Tab, EnterWoanders, KlickZeile, KlickFeld, Esc, Schliessfeld, RechteMaustaste };

struct Ausgang {
  std::string name;
  std::function<void(Berechnungsfenster&, ui::Grid&, const Gitterfall&)> gehen;
};

// The first text field of the window the surveyor can click into.
ui::TextBox* AnderesFeld(Berechnungsfenster& w) {
  for (const auto& c : w.controls())
    if (c->kind() == ui::ControlKind::TextBox && c->canHaveFocus())
      return static_cast<ui::TextBox*>(c.get());
  return nullptr;
}

std::vector<Ausgang> Ausgaenge(Berechnungsfenster& w) {
  std::vector<Ausgang> a = {
      {"Tab", [](Berechnungsfenster&, ui::Grid& g,
                 const Gitterfall&) { fenstertest::Taste(g, ui::key::Tab); }},
      {"Klick in eine andere Zeile",
       [](Berechnungsfenster&, ui::Grid& g, const Gitterfall& f) {
         ui::user::clickCell(g, f.leereZeile, 0);
       }},
      {"Klick in ein anderes Feld",
       [](Berechnungsfenster& w, ui::Grid&, const Gitterfall&) {
         if (ui::TextBox* t = AnderesFeld(w)) ui::user::click(*t);
       }},
      {"Esc", [](Berechnungsfenster&, ui::Grid& g, const Gitterfall&) { fenstertest::Esc(g); }},
      {"Schließfeld",
       [](Berechnungsfenster& w, ui::Grid&, const Gitterfall&) { ui::user::closeByFrame(w); }},
      {"rechte Maustaste",
       [](Berechnungsfenster& w, ui::Grid&, const Gitterfall&) {
         ui::user::formMouseDown(w, ui::kRightButton, 0, 100, 100);
       }},
  };
  // Enter in each text field the surveyor can click into (some lead back
  // into the grid), and each button the window shows at that moment, found
  // by their names.
  for (const auto& c : w.controls()) {
    if (c->kind() != ui::ControlKind::TextBox || !c->canHaveFocus()) continue;
    const std::string name = c->name();
    const int index = c->index();
    a.push_back(
        {"Enter in " + name, [name, index](Berechnungsfenster& w, ui::Grid&, const Gitterfall&) {
           for (const auto& t : w.controls())
             if (t->kind() == ui::ControlKind::TextBox && t->name() == name &&
                 t->index() == index) {
               ui::user::click(*t);
               if (w.isLoaded() && t->canHaveFocus()) Enter(*t);
               return;
             }
         }});
  }
  for (const auto& c : w.controls()) {
    if (c->kind() != ui::ControlKind::Button || !c->usableByUser()) continue;
    const std::string name = c->name();
    const int index = c->index();
    const std::string titel = "Knopf " + name +
                              (index >= 0 ? "(" + std::to_string(index) + ")" : "") + " \"" +
                              static_cast<ui::Button&>(*c).caption() + "\"";
    a.push_back({titel, [name, index](Berechnungsfenster& w, ui::Grid&, const Gitterfall&) {
                   for (const auto& k : w.controls())
                     if (k->kind() == ui::ControlKind::Button && k->name() == name &&
                         k->index() == index) {
                       ui::user::click(*k);
                       return;
                     }
                 }});
  }
  return a;
}

// What a case came to.
struct Ergebnis {
  bool offen = false;       // the window is still loaded
  bool zelleOffen = false;  // the cursor still in the typed cell, its text as typed
  std::string werte;        // the row's values in force
  std::vector<std::string> dialoge;
  std::string store, dru, sta;
  bool frischeZelle = true;  // the next keys start a cell of their own
};

std::string Speicherbild() {
  std::ostringstream s;
  const auto& k = Kor();
  for (int i = 0; i < k.KorAnzahl(); ++i)
    s << k.KorPnr(i) << " " << Zahl(k.KorRechts(i)) << " " << Zahl(k.KorHoch(i)) << " "
      << Zahl(k.KorHoehe(i)) << " " << k.KorSymbol(i) << "\n";
  return s.str();
}

class GitterVerlassen : public fenstertest::Fenstertestfall {
 protected:
  GitterVerlassen() : Fenstertestfall({}, Registrieren) {}

  // The window up to the typed cell (confirmed with Enter when `enter`),
  // then the way out `nr` (its index in the list the unconfirmed window
  // gives).
  Ergebnis Durchlauf(const Gitterfall& fall, bool enter, size_t nr, std::string* name = nullptr,
                     size_t* anzahl = nullptr) {
    Neu(fall.punkte);
    auto dialoge = std::make_shared<std::vector<std::string>>();
    job_->h.setFailureHandler([dialoge](const std::string& t) { dialoge->push_back(t); });
    Berechnungsfenster& w = fall.bis(*job_);
    ui::Grid& g = fall.gitter(w);
    EXPECT_EQ(g.row(), fall.zeile);
    EXPECT_EQ(g.col(), fall.spalte);
    EXPECT_EQ(g.text(), fall.getippt);
    const std::vector<Ausgang> wege = Ausgaenge(w);
    if (anzahl) *anzahl = wege.size();
    if (nr >= wege.size()) return {};
    if (name) *name = wege[nr].name;
    if (enter) Enter(g);
    const size_t vorher = dialoge->size();
    wege[nr].gehen(w, g, fall);
    Ergebnis e;
    e.offen = w.isLoaded();
    e.zelleOffen = e.offen && w.activeControl() == &g && g.row() == fall.zeile &&
                   g.col() == fall.spalte && g.text() == fall.getippt;
    e.werte = fall.werte(w);
    e.dialoge.assign(dialoge->begin() + static_cast<long>(vorher), dialoge->end());
    // The next point: where the keys go, they start a cell of their own.
    if (e.offen && w.activeControl() == &g && !e.zelleOffen)
      e.frischeZelle = g.typingText().empty();
    e.store = Speicherbild();
    e.dru = Auftrag::Bytes(job_->Protokoll());
    e.sta = Auftrag::Bytes(job_->Stapeldatei());
    return e;
  }
};

TEST_F(GitterVerlassen, GetippteZelleGehtNieOhneWortVerloren) {
  int faelle = 0;
  for (const Gitterfall& fall : Faelle()) {
    size_t anzahl = 0;
    Durchlauf(fall, false, static_cast<size_t>(-1), nullptr, &anzahl);
    ASSERT_GE(anzahl, 8u) << fall.name;
    for (size_t nr = 0; nr < anzahl; ++nr) {
      std::string weg;
      const Ergebnis mitEnter = Durchlauf(fall, true, nr);
      const Ergebnis ohne = Durchlauf(fall, false, nr, &weg);
      SCOPED_TRACE(std::string(fall.name) + ", " + weg);
      ++faelle;
      // Confirmed with Enter, the cell never stays open.
      EXPECT_FALSE(mitEnter.zelleOffen);
      // A window closed keeps nothing but the store and its files.
      const bool gleich =
          ohne.offen == mitEnter.offen && (!ohne.offen || ohne.werte == mitEnter.werte) &&
          ohne.store == mitEnter.store && ohne.dru == mitEnter.dru && ohne.sta == mitEnter.sta;
      const bool gesagt = ohne.dialoge.size() > mitEnter.dialoge.size();
      EXPECT_TRUE(gleich || gesagt || ohne.zelleOffen)
          << "Enter: " << mitEnter.werte << " / ohne: " << ohne.werte << "; offen "
          << mitEnter.offen << "/" << ohne.offen;
      EXPECT_TRUE(ohne.frischeZelle);
      EXPECT_TRUE(mitEnter.frischeZelle);
    }
  }
  EXPECT_GE(faelle, 6 * 8);
  // A clean job for the fixture's end checks (the cases answered their
  // unscripted dialogs as cancelled).
  Neu({});
}

}  // namespace
