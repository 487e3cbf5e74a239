// No typed value is dropped in the five element windows, and no point is
// typed into another: a cell typed and left in any other way than its
// completion key is taken as that key takes it; the row being typed, left,
// is stored as Enter in its symbol cell stores it, or refused with a
// message, or asked about; a point list prints what its rows show; after a
// row was stored or its store cancelled the next point goes into an empty
// row. Worked as a surveyor types and clicks, the Protokoll and the batch
// file compared with hand-written fixtures, the batch file replayed into
// the start job.
//
// Station / line: 1000 (1000, 1000, H 10) -> 2000 (1000, 1100, H 15), bearing
// 0 gon, S = 100, no measured distance or Endmaß (M = 1).
//  - Polare Punkte, Orientierung empty: 700 with Hz 100, Vk empty, s 50 lies
//    at bearing 100: (1050, 1000); 701 with Hz 200, Vk empty, s 40 at bearing
//    200: (1000, 960). A Vk of 0 gives no height.
//  - Meßlinie (due north; a positive offset lies east): 800 with Linie 30,
//    Seitw. 4 at (1000 + 4, 1000 + 30) = (1004, 1030); 801 with Linie 50,
//    Seitw. -3 at (997, 1050).
// Line / station 20 (0, 0) -> 21 (0, 100), S = 100, D = 0.05 + 0.03 + 0.08 =
// 0.160, no measured values:
//  - Linienelemente: 22 (-3, 20) Linie 20, Seitw. -3; 23 (5, 110) Linie 110,
//    Seitw. 5; 24 (7, 50) Linie 50, Seitw. 7.
//  - Polarelemente (Anschlußrichtung 0): 22 at atan2(-3, 20) = 390.5217 gon,
//    sqrt(409) = 20.224 m; 23 at atan2(5, 110) = 2.8917 gon, sqrt(12125) =
//    110.114 m (> S: "******Entf>S"); 24 at atan2(7, 50) = 8.8551 gon,
//    sqrt(2549) = 50.488 m.
//  - Entfernungskontrolle: 1000 - 2000 measured 100.05: S(ger) 100.000,
//    WS -0.050, D 0.160 (|WS| < D/3); 20 - 24 measured 50.5: S(ger) 50.488,
//    WS = 50.4876 - 50.5 = -0.012, D = 0.05 + 0.0151 + 0.008 * 7.1055 =
//    0.122.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/Punktpflege.h"
#include "shell/DialogForm.h"
#include "shell/PDoppForm.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "windows/elements/Elementfenster.h"
#include "windows/elements/QxDisForm.h"
#include "windows/elements/QxLinelForm.h"
#include "windows/elements/QxOrthoForm.h"
#include "windows/elements/QxPolarForm.h"
#include "windows/elements/QxPolelForm.h"

using fenstertest::Auftrag;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

const std::vector<Punkt> kStart = {
    {"1000", 1000, 1000, 10}, {"2000", 1000, 1100, 15}, {"20", 0, 0}, {"21", 0, 100},
    {"22", -3, 20},           {"23", 5, 110},           {"24", 7, 50}};

struct Neupunkt {
  std::string pnr;
  double rechts, hoch;
  std::string symbol;
};

class VerlasseneZeile : public fenstertest::Fenstertestfall {
 protected:
  VerlasseneZeile() : Fenstertestfall(kStart, ElementfensterRegistrieren) {}
  void SetUp() override {
    Fenstertestfall::SetUp();
    Optionen();
  }
  static void Optionen() {
    Einstellungen().OptRissabfrage = true;
    Opt().Rissbezeichnung = Wert("R 12");
    Opt().Berechnungsnummer = Wert("7");
  }
  // Each cell typed and confirmed with Enter (an empty text: Enter alone).
  static void Zellen(ui::Grid& g, const std::vector<std::string>& texte) {
    for (const std::string& t : texte) {
      Zelle(g, t);
      Enter(g);
    }
  }
  QxPolarForm& PolarStation() {
    auto& f = job_->Oeffnen<QxPolarForm>(job_->haupt().ImageVR1970);
    fenstertest::Eingeben(f.PolarAnfPnr, "1000");
    fenstertest::Eingeben(f.PolarEndPnr, "2000");
    fenstertest::Eingeben(f.PolarOrientierung, "");
    fenstertest::Eingeben(f.PolarGemStrecke, "");
    return f;
  }
  QxOrthoForm& OrthoLinie() {
    auto& f = job_->Oeffnen<QxOrthoForm>(job_->haupt().ImageVR2200);
    fenstertest::Eingeben(f.OrthoAnfPnr, "1000");
    fenstertest::Eingeben(f.OrthoEndPnr, "2000");
    fenstertest::Eingeben(f.OrthoAnlegemass, "");
    fenstertest::Eingeben(f.OrthoEndmass, "");
    return f;
  }
  QxLinelForm& LinelListe() {
    auto& f = job_->Oeffnen<QxLinelForm>(job_->haupt().ImageVR2440);
    fenstertest::Eingeben(f.LinelAnfPnr, "20");
    fenstertest::Eingeben(f.LinelEndPnr, "21");
    fenstertest::Eingeben(f.LinelAnlegemass, "");
    fenstertest::Eingeben(f.LinelEndmass, "");
    ui::user::click(f.LinelEinzel);
    return f;
  }
  QxPolelForm& PolelListe() {
    auto& f = job_->Oeffnen<QxPolelForm>(job_->haupt().ImageVR0840);
    fenstertest::Eingeben(f.PolelAnfPnr, "20");
    fenstertest::Eingeben(f.PolelEndPnr, "21");
    fenstertest::Eingeben(f.PolelAnschlußrichtung, "");
    fenstertest::Eingeben(f.PolelAnschlußstrecke, "");
    ui::user::click(f.PolelEinzel);
    return f;
  }
  // Row 0's number erased: a click into it, two Backspaces (22).
  static void NummerLoeschen(ui::Grid& g) {
    ASSERT_TRUE(ui::user::clickCell(g, 0, 0));
    fenstertest::Taste(g, ui::key::Back);
    fenstertest::Taste(g, ui::key::Back);
    EXPECT_EQ(g.textMatrix(0, 0), "");
  }
  // What the tests reach in an element window opened as above.
  struct Fensterteile {
    Berechnungsfenster* fenster;
    ui::Grid* gitter;
    ui::TextBox* rissbez;
    ui::Button* ok;
    ui::Button* abbruch;  // closing button 2
  };
  // Polare Punkte (PolarStation) or the Meßlinie (OrthoLinie).
  Fensterteile Neupunktfenster(bool polar) {
    if (polar) {
      auto& f = PolarStation();
      return {&f, &f.PolarGitter, &f.PolarRißbez, &f.PolarEnd10, &f.PolarEnd(2)};
    }
    auto& f = OrthoLinie();
    return {&f, &f.OrthoGitter, &f.OrthoRißbez, &f.OrthoEnd10, &f.OrthoEnd(2)};
  }
  // Linienelemente (LinelListe) or Polarelemente (PolelListe).
  Fensterteile Listenfenster(bool linel) {
    if (linel) {
      auto& f = LinelListe();
      return {&f, &f.LinelGitter, &f.LinelRißbez, &f.LinelEnd10, &f.LinelEnd(2)};
    }
    auto& f = PolelListe();
    return {&f, &f.PolelGitter, &f.PolelRißbez, &f.PolelEnd10, &f.PolelEnd(2)};
  }
  // The store holds the start points, the points `bleiben` (stored before,
  // unchanged) and exactly these new points, as typed, without a height.
  void Gespeichert(const std::vector<Neupunkt>& neu, const std::vector<Neupunkt>& bleiben = {}) {
    EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(kStart.size() + bleiben.size() + neu.size()));
    for (const std::vector<Neupunkt>* liste : {&neu, &bleiben})
      for (const Neupunkt& p : *liste) {
        const int i = KorIndex(Wert(p.pnr));
        ASSERT_GE(i, 0) << p.pnr;
        EXPECT_NEAR(Kor().KorRechts(i), p.rechts, 1e-9) << p.pnr;
        EXPECT_NEAR(Kor().KorHoch(i), p.hoch, 1e-9) << p.pnr;
        EXPECT_EQ(Kor().KorHoehe(i), 0.0) << p.pnr;
        EXPECT_EQ(Kor().KorSymbol(i), p.symbol) << p.pnr;
      }
  }
  // The Protokoll, the Einzelprotokoll and the batch file against the
  // fixtures; then the batch file replayed into the start job (`start`)
  // writes the same Protokoll and, for a new-point window, stores the same
  // points.
  void Aufgezeichnet(const std::string& dru, const std::string& sta,
                     const std::vector<Neupunkt>* neu = nullptr,
                     const std::vector<Punkt>& start = kStart,
                     const std::vector<Neupunkt>& bleiben = {}) {
    const std::string protokoll = fenstertest::Fixture(dru + ".dru");
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), protokoll);
    EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()), protokoll);
    EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture(sta + ".sta"));
    ASSERT_TRUE(std::filesystem::exists(job_->Stapeldatei()));
    const auto kopie = job_->Ordner() / "aufgezeichnet.sta";
    std::filesystem::copy_file(job_->Stapeldatei(), kopie);
    Neu(start);
    Optionen();
    EXPECT_EQ(job_->Abspielen(kopie), 1);
    EXPECT_FALSE(Stapel().StapelModus);
    if (neu) Gespeichert(*neu, bleiben);
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), protokoll);
    EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  }
};

// The next point from the field book never goes into the row before it.
// Polare Punkte, row 0: 700 Enter, Hz 100 Enter, Vk Enter; Meßlinie, row 0:
// 800 Enter, Linie 30 Enter; and then
//  (a) the last measurement (s "50", Seitw. "4") typed without Enter: a
//      click into row 1 takes it as its Enter takes it and stores the row
//      (symbol empty): 700 at (1050, 1000), 800 at (1004, 1030); the cursor
//      stands in row 1, column 0, an empty cell;
//  (b) nothing typed: the row cannot be computed, so the click is refused
//      with a message and the cursor goes into its empty Strecke / Seitw.
//      cell; the measurement typed there, the click into row 1 stores it.
// Then the next point with Enter in each cell: 701 / 200 / "" / 40 / 5 at
// (1000, 960), never "700701" at (1000, -4040); 801 / 50 / -3 / 2 at (997,
// 1050), never "800801". A click into the row stored never puts the cursor
// into its cells: the row being typed (row 2) takes it.
TEST_F(VerlasseneZeile, NaechsterPunktNieInDieZeileDavor) {
  struct Fall {
    bool polar;
    std::vector<std::string> zellen;  // with Enter, up to the last measurement
    int spalte;                       // the last measurement's column
    std::string messung;
    std::string fehlt;  // as the message names it
    std::string rechts, hoch;  // row 0 once it is computed
    std::vector<std::string> naechster;
    std::vector<Neupunkt> neu;
    const char* dru;
    const char* sta;
  };
  // clang-format off
  const std::vector<Fall> faelle = {
      {true, {"700", "100", ""}, 6, "50", "Strecke.", "1050.000", "1000.000",
       {"701", "200", "", "40", "5"}, {{"700", 1050, 1000, ""}, {"701", 1000, 960, "5"}},
       "zeile-polar-klick", "zeile-polar-strecke-klick"},
      {false, {"800", "30"}, 4, "4", "Seitw.", "1004.000", "1030.000",
       {"801", "50", "-3", "2"}, {{"800", 1004, 1030, ""}, {"801", 997, 1050, "2"}},
       "zeile-ortho-klick", "zeile-ortho-seitw-klick"},
  };
  // clang-format on
  for (const Fall& fall : faelle) {
    for (const bool getippt : {true, false}) {
      SCOPED_TRACE(std::string(fall.polar ? "Polare Punkte" : "Meßlinie") +
                   (getippt ? ", Messung getippt" : ", nichts getippt"));
      Neu(kStart);
      Optionen();
      const Fensterteile t = Neupunktfenster(fall.polar);
      ui::Grid& g = *t.gitter;
      const std::string& pnr = fall.neu[0].pnr;
      Zellen(g, fall.zellen);
      ASSERT_EQ(g.col(), fall.spalte);
      if (!getippt) {
        job_->h.answerMessage(kMeldungOK, "Die Zeile des Punktes " + pnr +
                                              " ist unvollständig, es fehlt: " + fall.fehlt +
                                              "\rBitte zuerst diese Zeile vervollständigen.");
        ASSERT_TRUE(ui::user::clickCell(g, 1, 0));
        EXPECT_TRUE(job_->h.scriptDone());
        EXPECT_EQ(g.row(), 0);
        EXPECT_EQ(g.col(), fall.spalte);
        EXPECT_EQ(g.text(), "");
        EXPECT_EQ(KorIndex(Wert(pnr)), -1);
      }
      Zelle(g, fall.messung);
      ASSERT_TRUE(ui::user::clickCell(g, 1, 0));
      EXPECT_EQ(g.row(), 1);
      EXPECT_EQ(g.col(), 0);
      EXPECT_EQ(g.text(), "");
      EXPECT_EQ(g.textMatrix(0, 1), fall.rechts);
      EXPECT_EQ(g.textMatrix(0, 2), fall.hoch);
      EXPECT_GE(KorIndex(Wert(pnr)), 0);
      Zellen(g, fall.naechster);
      EXPECT_EQ(g.textMatrix(0, 0), pnr);
      EXPECT_EQ(g.textMatrix(1, 0), fall.neu[1].pnr);
      EXPECT_EQ(KorIndex(Wert(pnr + fall.neu[1].pnr)), -1);
      ASSERT_TRUE(ui::user::clickCell(g, 0, 4));
      EXPECT_EQ(g.row(), 2);
      EXPECT_EQ(g.col(), 4);
      if (fall.polar) fenstertest::Esc(g);  // the station ends
      ASSERT_TRUE(ui::user::closeByFrame(*t.fenster));
      Gespeichert(fall.neu);
      Aufgezeichnet(fall.dru, fall.sta, &fall.neu);
    }
  }
}

// After "- Abbrechen -" in "Punkt vorhanden" the next point goes into a row
// of its own; the number cancelled keeps its stored point (5, 5), and the
// row stays as it was (not stored, its values shown).
//  - Polare Punkte: 700 / 100 / "" / 50 computed, symbol 5 typed, a click
//    into row 1 leaves the row and stores it: cancelled. 701 / 200 / "" /
//    40 / 5 typed: 701 at (1000, 960), never "700701" at (1000, -4040).
//  - Meßlinie: 800 / 30 / 4 / 2 with Enter, cancelled. 801 / 50 / -3 / 2:
//    801 at (997, 1050), never "800801" at (1043, 4050) with symbol "22".
// The station block (the line block) stays written with the first store,
// and so does the module header; replayed into the start job, only the
// point stored is stored again.
TEST_F(VerlasseneZeile, NachAbbrechenEigeneZeile) {
  for (const bool polar : {true, false}) {
    SCOPED_TRACE(polar ? "Polare Punkte" : "Meßlinie");
    const std::string alt = polar ? "700" : "800";
    std::vector<Punkt> start = kStart;
    start.push_back({alt, 5, 5});
    Neu(start);
    Optionen();
    auto weiter = [](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); };
    auto abbrechen = [](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); };
    const Fensterteile t = Neupunktfenster(polar);
    ui::Form* fenster = t.fenster;
    ui::Grid& g = *t.gitter;
    job_->h.expectModal<QxDialogForm>(weiter);  // "Punkt schon vorhanden: 700" (800)
    if (polar) {
      Zellen(g, {"700", "100", "", "50"});
      Zelle(g, "5");
      job_->h.expectModal<QxPDoppForm>(abbrechen);
      ASSERT_TRUE(ui::user::clickCell(g, 1, 0));
    } else {
      Zellen(g, {"800", "30", "4"});
      Zelle(g, "2");
      job_->h.expectModal<QxPDoppForm>(abbrechen);
      Enter(g);
    }
    EXPECT_TRUE(job_->h.scriptDone());
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 0);
    EXPECT_EQ(g.text(), "");
    if (polar)
      Zellen(g, {"701", "200", "", "40", "5"});
    else
      Zellen(g, {"801", "50", "-3", "2"});
    EXPECT_EQ(g.textMatrix(0, 0), alt);
    EXPECT_EQ(g.textMatrix(1, 0), polar ? "701" : "801");
    EXPECT_EQ(KorIndex(Wert(alt + (polar ? "701" : "801"))), -1);
    if (polar) fenstertest::Esc(g);  // the station ends
    ASSERT_TRUE(ui::user::closeByFrame(*fenster));
    const std::vector<Neupunkt> neu = {polar ? Neupunkt{"701", 1000, 960, "5"}
                                             : Neupunkt{"801", 997, 1050, "2"}};
    const std::vector<Neupunkt> bleiben = {{alt, 5, 5, ""}};
    Gespeichert(neu, bleiben);
    const std::string name = polar ? "zeile-polar-abbrechen" : "zeile-ortho-abbrechen";
    Aufgezeichnet(name, name, &neu, start, bleiben);
  }
}

// Ending the station or line, or closing the window, with the row being
// typed complete (700 / 100 / "" / 50 / 5, 800 / 30 / 4 / 2) takes the row
// as Enter in Sy. takes it; its number is in the store (at (5, 5)), and
// "- Abbrechen -" in "Punkt vorhanden" keeps the station or line and the
// window open, the row showing its point (1050, 1000) or (1004, 1030), not
// stored. The same way again, "Punkt vorhanden" answered with the new
// number 77: 77 is stored there and the way goes on; the Protokoll and the
// batch file as when the first store was cancelled by Enter in Sy.
TEST_F(VerlasseneZeile, AbgebrochenesSpeichernBeendetNichts) {
  enum class Weg { Esc, Abbruchknopf, Schliessfeld, RechteMaustaste };
  const std::vector<std::pair<Weg, const char*>> wege = {{Weg::Esc, "Esc"},
                                                         {Weg::Abbruchknopf, "- Abbruch - / OK"},
                                                         {Weg::Schliessfeld, "Schließfeld"},
                                                         {Weg::RechteMaustaste, "rechte Maustaste"}};
  auto weiter = [](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); };
  auto abbrechen = [](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); };
  auto neueNummer = [](QxPDoppForm& d) { fenstertest::NeueNummer(d, "77"); };
  for (const bool polar : {true, false}) {
    const std::string alt = polar ? "700" : "800";
    std::vector<Punkt> start = kStart;
    start.push_back({alt, 5, 5});
    const Neupunkt gezeigt = polar ? Neupunkt{"77", 1050, 1000, "5"} : Neupunkt{"77", 1004, 1030, "2"};
    for (const auto& [weg, wegName] : wege) {
      // First the cancel by Enter in Sy. (the baseline), then by the way.
      std::string dru, sta;
      for (const bool mitEnter : {true, false}) {
        SCOPED_TRACE(std::string(polar ? "Polare Punkte, " : "Meßlinie, ") + wegName +
                     (mitEnter ? ", zuerst Enter in Sy." : ""));
        Neu(start);
        Optionen();
        const Fensterteile t = Neupunktfenster(polar);
        ui::Form& fenster = *t.fenster;
        ui::Grid& g = *t.gitter;
        job_->h.expectModal<QxDialogForm>(weiter);  // "Punkt schon vorhanden: 700" (800)
        if (polar)
          Zellen(g, {"700", "100", "", "50"});
        else
          Zellen(g, {"800", "30", "4"});
        Zelle(g, polar ? "5" : "2");
        auto gehen = [&] {
          switch (weg) {
            case Weg::Esc:
              fenstertest::Esc(g);
              break;
            case Weg::Abbruchknopf:
              // After Enter in Sy. closing button 2 gives way to OK.
              ui::user::click(t.abbruch->enabled() ? *t.abbruch : *t.ok);
              break;
            case Weg::Schliessfeld:
              ui::user::closeByFrame(fenster);
              break;
            case Weg::RechteMaustaste:
              ui::user::formMouseDown(fenster, ui::kRightButton, 0, 60, 60);
              break;
          }
        };
        job_->h.expectModal<QxPDoppForm>(abbrechen);
        if (mitEnter)
          Enter(g);
        else
          gehen();
        EXPECT_TRUE(job_->h.scriptDone()) << job_->h.pendingSteps();
        ASSERT_TRUE(fenster.isLoaded());
        EXPECT_TRUE(g.visible());
        EXPECT_EQ(g.textMatrix(0, 1), polar ? "1050.000" : "1004.000");
        EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(start.size()));
        // The row is still to be taken: clicked into, the same way takes it
        // again.
        ASSERT_TRUE(ui::user::clickCell(g, 0, polar ? 7 : 5));
        job_->h.expectModal<QxPDoppForm>(neueNummer);
        gehen();
        EXPECT_TRUE(job_->h.scriptDone()) << job_->h.pendingSteps();
        EXPECT_FALSE(fenster.isLoaded() && g.visible());
        if (fenster.isLoaded()) {
          ASSERT_TRUE(ui::user::closeByFrame(fenster));
        }
        Gespeichert({gezeigt}, {{alt, 5, 5, ""}});
        if (mitEnter) {
          dru = Auftrag::Bytes(job_->Protokoll());
          sta = Auftrag::Bytes(job_->Stapeldatei());
        } else {
          EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
          EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), sta);
        }
      }
    }
  }
}

// A typed cell left for another cell of its own row is taken as its Enter
// takes it, the cursor staying where the user clicked:
//  - the Strecke (Seitw.) typed, a click into Sy.: the point is computed and
//    shown at once (nothing stored yet); the symbol with Enter stores it;
//  - a number the store holds typed, a click into the next cell: "Punkt
//    schon vorhanden:" is asked, and "Zurück" empties the cell.
TEST_F(VerlasseneZeile, ZelleInDerZeileVerlassen) {
  for (const bool polar : {true, false}) {
    SCOPED_TRACE(polar ? "Polare Punkte" : "Meßlinie");
    Neu(kStart);
    Optionen();
    const Fensterteile t = Neupunktfenster(polar);
    Berechnungsfenster* fenster = t.fenster;
    ui::Grid& g = *t.gitter;
    const int sy = polar ? 7 : 5;
    // The number of a stored point, left for the next cell: asked, "Zurück".
    Zelle(g, "2000");
    job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld2); });
    ASSERT_TRUE(ui::user::clickCell(g, 0, polar ? 4 : 3));
    EXPECT_TRUE(job_->h.scriptDone());
    EXPECT_EQ(g.textMatrix(0, 0), "");
    EXPECT_EQ(g.row(), 0);
    EXPECT_EQ(g.col(), polar ? 4 : 3);
    ASSERT_TRUE(ui::user::clickCell(g, 0, 0));
    if (polar) {
      Zellen(g, {"700", "100", ""});
      Zelle(g, "50");
    } else {
      Zellen(g, {"800", "30"});
      Zelle(g, "4");
    }
    ASSERT_TRUE(ui::user::clickCell(g, 0, sy));
    EXPECT_EQ(g.row(), 0);
    EXPECT_EQ(g.col(), sy);
    EXPECT_EQ(g.textMatrix(0, 1), polar ? "1050.000" : "1004.000");
    EXPECT_EQ(g.textMatrix(0, 2), polar ? "1000.000" : "1030.000");
    EXPECT_EQ(KorIndex(Wert(polar ? "700" : "800")), -1);
    Zellen(g, {polar ? "5" : "2"});
    EXPECT_EQ(g.row(), 1);
    Gespeichert({polar ? Neupunkt{"700", 1050, 1000, "5"} : Neupunkt{"800", 1004, 1030, "2"}});
    if (polar) fenstertest::Esc(g);
    ASSERT_TRUE(ui::user::closeByFrame(*fenster));
  }
}

// A click into an empty row below the row being typed, after a point was
// stored: the Meßlinie puts the cursor into the row clicked, Polare Punkte
// keeps it in the row being typed (row 1), both in the column clicked.
TEST_F(VerlasseneZeile, KlickInEineLeereZeile) {
  for (const bool polar : {true, false}) {
    SCOPED_TRACE(polar ? "Polare Punkte" : "Meßlinie");
    Neu(kStart);
    Optionen();
    const Fensterteile t = Neupunktfenster(polar);
    ui::Grid& g = *t.gitter;
    if (polar)
      Zellen(g, {"700", "100", "", "50", "5"});
    else
      Zellen(g, {"800", "30", "4", "2"});
    ASSERT_EQ(g.row(), 1);
    ASSERT_TRUE(ui::user::clickCell(g, 3, polar ? 4 : 3));
    EXPECT_EQ(g.row(), polar ? 1 : 3);
    EXPECT_EQ(g.col(), polar ? 4 : 3);
    if (polar) fenstertest::Esc(g);
    ASSERT_TRUE(ui::user::closeByFrame(*t.fenster));
    Gespeichert({polar ? Neupunkt{"700", 1050, 1000, "5"} : Neupunkt{"800", 1004, 1030, "2"}});
  }
}

// Polare Punkte on a station whose connection point lies on it (3000 at
// 1000's place: no direction, no point can be computed): the Strecke typed
// and the grid left for Rißbez. is taken as its Enter takes it, with the
// message that the point cannot be computed; nothing is shown or stored,
// and the cursor stays in Strecke, as after that Enter, never in Sy.
TEST_F(VerlasseneZeile, StreckeOhnePunktBleibtInDerZelle) {
  std::vector<Punkt> start = kStart;
  start.push_back({"3000", 1000, 1000});
  Neu(start);
  Optionen();
  auto& f = job_->Oeffnen<QxPolarForm>(job_->haupt().ImageVR1970);
  fenstertest::Eingeben(f.PolarAnfPnr, "1000");
  fenstertest::Eingeben(f.PolarEndPnr, "3000");
  fenstertest::Eingeben(f.PolarOrientierung, "");
  fenstertest::Eingeben(f.PolarGemStrecke, "");
  ui::Grid& g = f.PolarGitter;
  ASSERT_TRUE(g.visible());
  Zellen(g, {"700", "100", ""});
  Zelle(g, "50");
  job_->h.answerMessage(kMeldungOK, "Der Punkt 700 kann nicht berechnet werden:\rStandpunkt und "
                                    "Anschlußpunkt fallen zusammen.");
  ASSERT_TRUE(ui::user::click(f.PolarRißbez));
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_EQ(f.activeControl(), &f.PolarRißbez);
  EXPECT_EQ(g.textMatrix(0, 1), "");
  EXPECT_EQ(g.row(), 0);
  EXPECT_EQ(g.col(), 6);
  EXPECT_EQ(KorIndex(Wert("700")), -1);
}

// The row being typed that cannot be computed yet (no Strecke / Seitw.) is
// not dropped without a word when the station or line ends or the window
// closes (Esc, closing button 2, the close box, the right mouse button): the
// user is asked; "Nein" keeps it, the cursor in its empty Strecke / Seitw.
// cell; "Ja" drops it: nothing stored, written or recorded.
TEST_F(VerlasseneZeile, UnvollstaendigeZeileWirdErfragt) {
  enum class Weg { Esc, Abbruchknopf, Schliessfeld, RechteMaustaste };
  for (const bool polar : {true, false}) {
    for (const Weg weg : {Weg::Esc, Weg::Abbruchknopf, Weg::Schliessfeld, Weg::RechteMaustaste}) {
      SCOPED_TRACE(std::string(polar ? "Polare Punkte " : "Meßlinie ") +
                   std::to_string(static_cast<int>(weg)));
      Neu(kStart);
      Optionen();
      const Fensterteile t = Neupunktfenster(polar);
      Berechnungsfenster* fenster = t.fenster;
      ui::Grid& g = *t.gitter;
      ui::Button* abbruch = t.abbruch;
      Zellen(g, {polar ? "700" : "800", polar ? "100" : "30"});
      auto verlassen = [&] {
        switch (weg) {
          case Weg::Esc:
            fenstertest::Esc(g);
            break;
          case Weg::Abbruchknopf:
            ui::user::click(*abbruch);
            break;
          case Weg::Schliessfeld:
            ui::user::closeByFrame(*fenster);
            break;
          case Weg::RechteMaustaste:
            ui::user::formMouseDown(*fenster, ui::kRightButton, 0, 60, 60);
            break;
        }
      };
      const std::string frage = polar ? "Die Zeile des Punktes 700 ist unvollständig, es fehlt: "
                                        "Strecke.\rSie wird nicht gespeichert.\rTrotzdem beenden ?"
                                      : "Die Zeile des Punktes 800 ist unvollständig, es fehlt: "
                                        "Seitw.\rSie wird nicht gespeichert.\rTrotzdem beenden ?";
      job_->h.answerMessage(kMeldungNein, frage);
      verlassen();
      EXPECT_TRUE(job_->h.scriptDone());
      ASSERT_TRUE(fenster->isLoaded());
      EXPECT_TRUE(g.visible());
      EXPECT_EQ(fenster->activeControl(), &g);
      EXPECT_EQ(g.row(), 0);
      EXPECT_EQ(g.col(), polar ? 6 : 4);
      EXPECT_EQ(g.text(), "");
      job_->h.answerMessage(kMeldungJa, frage);
      verlassen();
      EXPECT_TRUE(job_->h.scriptDone());
      // The station or line ended, or the window closed.
      EXPECT_TRUE(!fenster->isLoaded() || !g.visible());
      if (fenster->isLoaded()) ui::user::closeByFrame(*fenster);
      Gespeichert({});
      EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
      EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
    }
  }
}

// Linienelemente and Polarelemente print the point the row shows. Line /
// station 20 -> 21, "Einzelpunkte", 22 Enter, then OK after
//  (a) 23 typed into row 1 without Enter: 22 and 23 printed and recorded;
//  (b) row 0's number typed over with 24 without Enter: 24 printed (Linie
//      50.000, Seitw. 7.000; 8.8551 gon, 50.488 m), 22 no longer.
TEST_F(VerlasseneZeile, OkDrucktWasDieZeileZeigt) {
  for (const bool linel : {true, false}) {
    for (const bool ueberschrieben : {false, true}) {
      SCOPED_TRACE(std::string(linel ? "Linienelemente" : "Polarelemente") +
                   (ueberschrieben ? ", überschrieben" : ", getippt"));
      Neu(kStart);
      Optionen();
      const Fensterteile t = Listenfenster(linel);
      Berechnungsfenster* fenster = t.fenster;
      ui::Grid& g = *t.gitter;
      ui::Button* ok = t.ok;
      Zellen(g, {"22"});
      if (ueberschrieben) {
        ASSERT_NO_FATAL_FAILURE(NummerLoeschen(g));
        Zelle(g, "24");
      } else {
        Zelle(g, "23");
      }
      ASSERT_TRUE(ui::user::click(*ok));
      EXPECT_FALSE(g.visible());
      const std::string name = std::string(linel ? "liste-linel-" : "liste-polel-") +
                               (ueberschrieben ? "ueberschrieben" : "getippt");
      ASSERT_TRUE(ui::user::closeByFrame(*fenster));
      Aufgezeichnet(name, name);
    }
  }
}

// OK refuses, naming the row, what a list row shows without its point:
//  - a number the store does not hold typed into the open row (taken when
//    the grid is left for OK: its look-up finds nothing, no input offered
//    here): "Der Punkt 999 der 2. Zeile ist nicht berechnet.";
//  - the number of row 0 erased: "Die 1. Zeile zeigt keine Punktnummer.".
// Nothing is written; with the cell corrected (erased, or 22 again with
// Enter) OK prints 22 alone.
TEST_F(VerlasseneZeile, ListeWeistNichtBerechneteZeileAb) {
  for (const bool linel : {true, false}) {
    for (const bool geloescht : {false, true}) {
      SCOPED_TRACE(std::string(linel ? "Linienelemente" : "Polarelemente") +
                   (geloescht ? ", gelöscht" : ", unbekannt"));
      Neu(kStart);
      Optionen();
      const Fensterteile t = Listenfenster(linel);
      Berechnungsfenster* fenster = t.fenster;
      ui::Grid& g = *t.gitter;
      ui::Button* ok = t.ok;
      Zellen(g, {"22"});
      if (geloescht) {
        ASSERT_NO_FATAL_FAILURE(NummerLoeschen(g));
        job_->h.answerMessage(kMeldungOK,
                              "Die 1. Zeile zeigt keine Punktnummer.\rBitte eine Punktnummer "
                              "eingeben und mit Enter bestätigen oder die Zeile mit Entf löschen.");
      } else {
        Zelle(g, "999");
        job_->h.answerMessage(kMeldungOK,
                              "Der Punkt 999 der 2. Zeile ist nicht berechnet.\rBitte die "
                              "Punktnummer mit Enter bestätigen oder löschen.");
      }
      ASSERT_TRUE(ui::user::click(*ok));
      EXPECT_TRUE(job_->h.scriptDone());
      EXPECT_TRUE(g.visible());
      EXPECT_EQ(fenster->activeControl(), &g);
      EXPECT_EQ(g.row(), geloescht ? 0 : 1);
      EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
      EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
      if (geloescht) {
        Zellen(g, {"22"});
      } else {
        for (int i = 0; i < 3; ++i) fenstertest::Taste(g, ui::key::Back);
      }
      ASSERT_TRUE(ui::user::click(*ok));
      EXPECT_FALSE(g.visible());
      const std::string dru = Auftrag::Bytes(job_->Protokoll());
      EXPECT_NE(dru.find("        22\r\n"), std::string::npos) << dru;
      EXPECT_EQ(dru.find("999"), std::string::npos);
      const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
      EXPECT_EQ(std::count_if(sta.begin(), sta.end(),
                              [](const std::string& z) { return z.rfind("NR", 0) == 0; }),
                1);
      ASSERT_TRUE(ui::user::closeByFrame(*fenster));
    }
  }
}

// A list whose only point is typed and not yet confirmed is not abandoned
// without a word: 22 typed into row 0, then Esc, closing button 2, the close
// box: the number is taken first, so the question of closing button 2 comes
// ("Nein" keeps the list), and OK prints 22.
TEST_F(VerlasseneZeile, EinzigerGetippterPunktWirdNichtStillVerworfen) {
  for (const bool linel : {true, false}) {
    for (int weg = 0; weg < 3; ++weg) {
      SCOPED_TRACE(std::string(linel ? "Linienelemente " : "Polarelemente ") +
                   std::to_string(weg));
      Neu(kStart);
      Optionen();
      const auto [fenster, gitter, rissbez, ok, abbruch] = Listenfenster(linel);
      Zelle(*gitter, "22");
      job_->h.answerMessage(kMeldungNein, "ohne Protokollausdruck und Stapel beenden ?");
      if (weg == 0)
        fenstertest::Esc(*gitter);
      else if (weg == 1)
        ui::user::click(*abbruch);
      else
        ui::user::closeByFrame(*fenster);
      EXPECT_TRUE(job_->h.scriptDone());
      ASSERT_TRUE(fenster->isLoaded());
      EXPECT_TRUE(gitter->visible());
      ASSERT_TRUE(ui::user::click(*ok));
      EXPECT_NE(Auftrag::Bytes(job_->Protokoll()).find("        22\r\n"), std::string::npos);
      ASSERT_TRUE(ui::user::closeByFrame(*fenster));
    }
  }
}

// A number the single-point input stores under another number than the one
// typed: the row shows the number stored, and OK prints it (Linienelemente
// and Polarelemente). 999 is not in the store; the input changes it to 9
// at (7, 50), which lies as 24 does: Linie 50, Seitw. 7; 8.8551 gon,
// 50.488 m.
TEST_F(VerlasseneZeile, NummerDerEinzelpunkteingabeStehtInDerZeile) {
  PunktpflegeInstallieren();
  for (const bool linel : {true, false}) {
    SCOPED_TRACE(linel ? "Linienelemente" : "Polarelemente");
    Neu(kStart);
    Optionen();
    PunktpflegeInstallieren();
    const auto [fenster, gitter, rissbez, ok, abbruch] = Listenfenster(linel);
    job_->h.expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
      EXPECT_EQ(p.EditorEditPnr.text(), "999");
      ui::user::key(p.EditorEditRw, ui::key::Up);
      fenstertest::Ersetzen(p.EditorEditPnr, "9");
      ui::user::type(p.EditorEditRw, "7");
      ui::user::key(p.EditorEditRw, ui::key::Return);
      ui::user::type(p.EditorEditHw, "50");
      ui::user::key(p.EditorEditHw, ui::key::Return);
      ui::user::key(p.EditorEditHo, ui::key::Return);
      ui::user::key(p.EditorEditSymb, ui::key::Return);
    });
    Zellen(*gitter, {"999"});
    EXPECT_EQ(gitter->textMatrix(0, 0), "9");
    ASSERT_TRUE(ui::user::click(*ok));
    EXPECT_FALSE(gitter->visible());
    const std::string dru = Auftrag::Bytes(job_->Protokoll());
    const std::string erwartet =
        linel ? "           7.000       50.000       50.000        7.000         9\r\n"
              : "           7.000       50.000        8.8551      50.488         9\r\n";
    EXPECT_NE(dru.find(erwartet), std::string::npos) << dru;
    const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
    EXPECT_NE(std::find(sta.begin(), sta.end(), "NR         9"), sta.end());
    ASSERT_TRUE(ui::user::closeByFrame(*fenster));
  }
}

// Tab, with or without Shift, is the grid's own completion key, as Enter is
// (as in free stationing's grids): the same field book typed with Enter,
// with Tab or with Shift+Tab after each cell, keys going where the keyboard
// sends them (the control that has the focus), gives the same points, the
// same Protokoll and batch file (the fixtures of the rows left by a click)
// and the same replay; the focus never leaves the grid, so no value typed
// goes to a button or into the next column.
//  - Polare Punkte: 700 / 100 / "" / 50 / 5 and 701 / 200 / "" / 40 / 5,
//    then Esc: 700 at (1050, 1000), 701 at (1000, 960);
//  - Meßlinie: 800 / 30 / 4 / 2 and 801 / 50 / -3 / 2: 800 at (1004, 1030),
//    801 at (997, 1050);
//  - Linienelemente, Polarelemente: 22, 23, 24, then OK;
//  - Entfernungskontrolle: 1000 / 2000 / 100.05 and 20 / 24 / 50.5, then OK.
TEST_F(VerlasseneZeile, TabIstDieEnterTasteDesGitters) {
  enum class Fenster { Polar, Ortho, Linel, Polel, Dis };
  const std::vector<std::pair<Fenster, const char*>> fensterliste = {
      {Fenster::Polar, "Polare Punkte"}, {Fenster::Ortho, "Meßlinie"},
      {Fenster::Linel, "Linienelemente"}, {Fenster::Polel, "Polarelemente"},
      {Fenster::Dis, "Entfernungskontrolle"}};
  struct Taste {
    const char* name;
    int code, shift;
  };
  const Taste tasten[] = {{"Enter", ui::key::Return, 0},
                          {"Tab", ui::key::Tab, 0},
                          {"Umschalt+Tab", ui::key::Tab, ui::kShiftMask}};
  for (const auto& [art, name] : fensterliste) {
    for (const Taste& taste : tasten) {
      SCOPED_TRACE(std::string(name) + ", " + taste.name);
      Neu(kStart);
      Optionen();
      Fensterteile t{};
      std::vector<std::string> feldbuch;
      std::string fixtur;
      std::vector<Neupunkt> neu;
      switch (art) {
        case Fenster::Polar:
        case Fenster::Ortho: {
          const bool polar = art == Fenster::Polar;
          t = Neupunktfenster(polar);
          feldbuch = polar ? std::vector<std::string>{"700", "100", "", "50", "5",
                                                      "701", "200", "", "40", "5"}
                           : std::vector<std::string>{"800", "30", "4", "2", "801", "50", "-3", "2"};
          fixtur = polar ? "zeile-polar-klick" : "zeile-ortho-klick";
          neu = polar ? std::vector<Neupunkt>{{"700", 1050, 1000, "5"}, {"701", 1000, 960, "5"}}
                      : std::vector<Neupunkt>{{"800", 1004, 1030, "2"}, {"801", 997, 1050, "2"}};
          break;
        }
        case Fenster::Linel:
        case Fenster::Polel:
          t = Listenfenster(art == Fenster::Linel);
          feldbuch = {"22", "23", "24"};
          fixtur = art == Fenster::Linel ? "liste-linel-naechster" : "liste-polel-naechster";
          break;
        case Fenster::Dis: {
          auto& f = job_->Oeffnen<QxDisForm>(job_->haupt().ImageVR2210);
          t = {&f, &f.DisGitter, &f.DisRißbez, &f.DisEnd10, &f.DisEnd(2)};
          feldbuch = {"1000", "2000", "100.05", "20", "24", "50.5"};
          fixtur = "liste-dis-naechster";
          break;
        }
      }
      ui::Grid& g = *t.gitter;
      ASSERT_EQ(t.fenster->activeControl(), &g);
      for (const std::string& zelle : feldbuch) {
        Zelle(g, zelle);
        fenstertest::Taste(g, taste.code, taste.shift);
        ASSERT_EQ(t.fenster->activeControl(), &g) << "after " << zelle;
      }
      switch (art) {
        case Fenster::Polar:
          fenstertest::Esc(g);  // the station ends
          ASSERT_TRUE(ui::user::closeByFrame(*t.fenster));
          break;
        case Fenster::Ortho:
          ASSERT_TRUE(ui::user::closeByFrame(*t.fenster));
          break;
        default:
          ASSERT_TRUE(ui::user::click(*t.ok));
          if (t.fenster->isLoaded()) {
            ASSERT_TRUE(ui::user::closeByFrame(*t.fenster));
          }
          break;
      }
      if (!neu.empty()) {
        Gespeichert(neu);
        Aufgezeichnet(fixtur, fixtur, &neu);
      } else {
        Aufgezeichnet(fixtur, fixtur);
      }
    }
  }
}

// The boxes of the five windows. The header fields Rißbez. and Berechn.Nr.
// are taken as leaving them takes them however the window is left (Tab, the
// close box, Esc in the field, the right mouse button): the text typed is
// the program's Rissbezeichnung / Berechnungsnummer. The measured values of
// the connection or line are in force as typed once their box is left by
// Tab or a click into the next box.
TEST_F(VerlasseneZeile, KopfUndMessfelderWerdenGenommen) {
  enum class Fenster { Polar, Ortho, Linel, Polel, Dis };
  enum class Weg { Tab, Schliessfeld, Esc, RechteMaustaste };
  auto oeffnen = [this](Fenster art) -> Berechnungsfenster& {
    switch (art) {
      case Fenster::Polar:
        return job_->Oeffnen<QxPolarForm>(job_->haupt().ImageVR1970);
      case Fenster::Ortho:
        return job_->Oeffnen<QxOrthoForm>(job_->haupt().ImageVR2200);
      case Fenster::Linel:
        return job_->Oeffnen<QxLinelForm>(job_->haupt().ImageVR2440);
      case Fenster::Polel:
        return job_->Oeffnen<QxPolelForm>(job_->haupt().ImageVR0840);
      default:
        return job_->Oeffnen<QxDisForm>(job_->haupt().ImageVR2210);
    }
  };
  for (const Fenster art :
       {Fenster::Polar, Fenster::Ortho, Fenster::Linel, Fenster::Polel, Fenster::Dis}) {
    for (const bool riss : {true, false}) {
      for (const Weg weg : {Weg::Tab, Weg::Schliessfeld, Weg::Esc, Weg::RechteMaustaste}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(art)) + (riss ? " Rißbez. " : " Bernr. ") +
                     std::to_string(static_cast<int>(weg)));
        Neu(kStart);
        Optionen();
        Berechnungsfenster& f = oeffnen(art);
        ui::TextBox& feld = *(riss ? f.rahmen().rissbez : f.rahmen().bernr);
        ui::user::focus(feld);
        while (!feld.text().empty()) ui::user::key(feld, ui::key::Back);
        ui::user::type(feld, riss ? "R 13" : "9");
        switch (weg) {
          case Weg::Tab:
            ui::user::key(feld, ui::key::Tab);
            EXPECT_NE(f.activeControl(), &feld);
            break;
          case Weg::Schliessfeld:
            ui::user::closeByFrame(f);
            break;
          case Weg::Esc:
            fenstertest::Esc(feld);
            break;
          case Weg::RechteMaustaste:
            ui::user::formMouseDown(f, ui::kRightButton, 0, 60, 60);
            break;
        }
        EXPECT_EQ(f.isLoaded(), weg == Weg::Tab);
        EXPECT_EQ(BibTextAusWert(Opt().Rissbezeichnung), riss ? "R 13" : "R 12");
        EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), riss ? "7" : "9");
        if (f.isLoaded()) ui::user::closeByFrame(f);
      }
    }
  }

  // The measured values: typed, the box left by Tab, or by a click into the
  // next box.
  for (const bool tab : {true, false}) {
    SCOPED_TRACE(tab ? "Tab" : "Klick");
    auto verlassen = [tab](ui::TextBox& feld, ui::TextBox& naechstes) {
      if (tab)
        ui::user::key(feld, ui::key::Tab);
      else
        ui::user::click(naechstes);
    };
    Neu(kStart);
    Optionen();
    auto& p = job_->Oeffnen<QxPolarForm>(job_->haupt().ImageVR1970);
    fenstertest::Eingeben(p.PolarAnfPnr, "1000");
    fenstertest::Eingeben(p.PolarEndPnr, "2000");
    ui::user::type(p.PolarOrientierung, "12,5");
    verlassen(p.PolarOrientierung, p.PolarGemStrecke);
    EXPECT_EQ(p.PolarOrientierung.text(), "12.5");
    EXPECT_EQ(p.PolarOrientierungGon, 12.5);
    ui::user::type(p.PolarGemStrecke, "99.9");
    ui::user::click(p.PolarAnfPnr);
    EXPECT_EQ(p.PolarStreckeGemessen, 99.9);
    EXPECT_EQ(p.PolarWs.caption(), "0.100");  // S 100 - 99.9
    ui::user::closeByFrame(p);

    auto& o = job_->Oeffnen<QxOrthoForm>(job_->haupt().ImageVR2200);
    fenstertest::Eingeben(o.OrthoAnfPnr, "1000");
    fenstertest::Eingeben(o.OrthoEndPnr, "2000");
    ui::user::type(o.OrthoAnlegemass, "10");
    verlassen(o.OrthoAnlegemass, o.OrthoEndmass);
    EXPECT_EQ(o.OrthoAnlegemassWert, 10);
    EXPECT_EQ(o.OrthoE.caption(), "  110.000");  // Anlegemaß + S
    ui::user::closeByFrame(o);

    auto& l = job_->Oeffnen<QxLinelForm>(job_->haupt().ImageVR2440);
    fenstertest::Eingeben(l.LinelAnfPnr, "20");
    fenstertest::Eingeben(l.LinelEndPnr, "21");
    ui::user::type(l.LinelAnlegemass, "10");
    verlassen(l.LinelAnlegemass, l.LinelEndmass);
    EXPECT_EQ(l.LinelAnlegemassWert, 10);
    EXPECT_EQ(l.LinelE.caption(), "  110.000");
    ui::user::closeByFrame(l);

    auto& e = job_->Oeffnen<QxPolelForm>(job_->haupt().ImageVR0840);
    fenstertest::Eingeben(e.PolelAnfPnr, "20");
    fenstertest::Eingeben(e.PolelEndPnr, "21");
    ui::user::type(e.PolelAnschlußrichtung, "12.5");
    verlassen(e.PolelAnschlußrichtung, e.PolelAnschlußstrecke);
    EXPECT_EQ(e.PolelAnschlussrichtungWert, 12.5);
    ui::user::closeByFrame(e);
  }
}

// The way-out table: for each grid of the five windows a value typed into
// its last cell without the completion key, then the grid left by each way
// (Tab is none: the grid takes it as Enter, TabIstDieEnterTasteDesGitters),
// and the next point typed after it (into the grid's next row, clicked into
// when the way took the focus elsewhere). The point is stored as its Enter
// would store it (Polare Punkte, Meßlinie: the row is stored), printed as
// shown (the point lists, Entfernungskontrolle), or asked for (closing a
// list: "Nein" keeps it, OK then prints it); never dropped without a word,
// never typed into another point. OK is not enabled while a row of a
// new-point window is typed.
TEST_F(VerlasseneZeile, WegeAusDemGitter) {
  enum class Gitter { PolarStrecke, PolarSymbol, OrthoSeitw, OrthoSymbol, Linel, Polel, Dis };
  enum class Weg {
    KlickNaechsteZeile,
    KlickInFeld,
    EnterAnderswo,
    Ok,
    Abbruchknopf,
    Esc,
    Schliessfeld,
    RechteMaustaste
  };
  const std::vector<std::pair<Gitter, const char*>> gitterliste = {
      {Gitter::PolarStrecke, "Polare Punkte, Strecke"},
      {Gitter::PolarSymbol, "Polare Punkte, Sy."},
      {Gitter::OrthoSeitw, "Meßlinie, Seitw."},
      {Gitter::OrthoSymbol, "Meßlinie, Sy."},
      {Gitter::Linel, "Linienelemente"},
      {Gitter::Polel, "Polarelemente"},
      {Gitter::Dis, "Entfernungskontrolle"}};
  const std::vector<std::pair<Weg, const char*>> wege = {
      {Weg::KlickNaechsteZeile, "Klick in die nächste Zeile"},
      {Weg::KlickInFeld, "Klick in Rißbez."},
      {Weg::EnterAnderswo, "Enter in Rißbez."},
      {Weg::Ok, "OK"},
      {Weg::Abbruchknopf, "- Abbruch -"},
      {Weg::Esc, "Esc"},
      {Weg::Schliessfeld, "Schließfeld"},
      {Weg::RechteMaustaste, "rechte Maustaste"}};
  for (const auto& [art, artName] : gitterliste) {
    for (const auto& [weg, wegName] : wege) {
      SCOPED_TRACE(std::string(artName) + ", " + wegName);
      Neu(kStart);
      Optionen();
      const bool neupunkt = art == Gitter::PolarStrecke || art == Gitter::PolarSymbol ||
                            art == Gitter::OrthoSeitw || art == Gitter::OrthoSymbol;
      const bool polar = art == Gitter::PolarStrecke || art == Gitter::PolarSymbol;
      Fensterteile t{};
      int naechsteZeile = 1;
      std::function<void(ui::Grid&)> naechster;
      std::string mitNaechstem, ohne, staMit, staOhne;
      std::vector<Neupunkt> neuMit, neuOhne;
      switch (art) {
        case Gitter::PolarStrecke:
        case Gitter::PolarSymbol: {
          t = Neupunktfenster(true);
          const bool strecke = art == Gitter::PolarStrecke;
          if (strecke) {
            Zellen(*t.gitter, {"700", "100", ""});
            Zelle(*t.gitter, "50");
          } else {
            Zellen(*t.gitter, {"700", "100", "", "50"});
            EXPECT_EQ(t.gitter->textMatrix(0, 1), "1050.000");
            Zelle(*t.gitter, "5");
          }
          naechster = [this](ui::Grid& g) { Zellen(g, {"701", "200", "", "40", "5"}); };
          mitNaechstem = "zeile-polar-klick";
          ohne = "zeile-polar-schliessfeld";
          staMit = strecke ? "zeile-polar-strecke-klick" : "zeile-polar-klick";
          staOhne = strecke ? "zeile-polar-strecke-schliessfeld" : "zeile-polar-schliessfeld";
          neuOhne = {{"700", 1050, 1000, strecke ? "" : "5"}};
          neuMit = {neuOhne[0], {"701", 1000, 960, "5"}};
          break;
        }
        case Gitter::OrthoSeitw:
        case Gitter::OrthoSymbol: {
          t = Neupunktfenster(false);
          const bool seitw = art == Gitter::OrthoSeitw;
          if (seitw) {
            Zellen(*t.gitter, {"800", "30"});
            Zelle(*t.gitter, "4");
          } else {
            Zellen(*t.gitter, {"800", "30", "4"});
            EXPECT_EQ(t.gitter->textMatrix(0, 1), "1004.000");
            Zelle(*t.gitter, "2");
          }
          naechster = [this](ui::Grid& g) { Zellen(g, {"801", "50", "-3", "2"}); };
          mitNaechstem = "zeile-ortho-klick";
          ohne = "zeile-ortho-schliessfeld";
          staMit = seitw ? "zeile-ortho-seitw-klick" : "zeile-ortho-klick";
          staOhne = seitw ? "zeile-ortho-seitw-schliessfeld" : "zeile-ortho-schliessfeld";
          neuOhne = {{"800", 1004, 1030, seitw ? "" : "2"}};
          neuMit = {neuOhne[0], {"801", 997, 1050, "2"}};
          break;
        }
        case Gitter::Linel:
        case Gitter::Polel: {
          const bool linel = art == Gitter::Linel;
          t = Listenfenster(linel);
          Zellen(*t.gitter, {"22"});
          Zelle(*t.gitter, "23");
          naechsteZeile = 2;
          naechster = [this](ui::Grid& g) { Zellen(g, {"24"}); };
          mitNaechstem = staMit = linel ? "liste-linel-naechster" : "liste-polel-naechster";
          ohne = staOhne = linel ? "liste-linel-getippt" : "liste-polel-getippt";
          break;
        }
        case Gitter::Dis: {
          auto& f = job_->Oeffnen<QxDisForm>(job_->haupt().ImageVR2210);
          t = {&f, &f.DisGitter, &f.DisRißbez, &f.DisEnd10, &f.DisEnd(2)};
          Zellen(f.DisGitter, {"1000", "2000"});
          EXPECT_EQ(f.DisGitter.textMatrix(1, 4), " 100.000");
          Zelle(f.DisGitter, "100.05");
          naechsteZeile = 2;
          naechster = [this](ui::Grid& g) { Zellen(g, {"20", "24", "50.5"}); };
          mitNaechstem = staMit = "liste-dis-naechster";
          ohne = staOhne = "liste-dis-getippt";
          break;
        }
      }
      Berechnungsfenster* fenster = t.fenster;
      ui::Grid& g = *t.gitter;
      ui::TextBox* rissbez = t.rissbez;
      ui::Button* ok = t.ok;
      ui::Button* abbruch = t.abbruch;
      ASSERT_EQ(fenster->activeControl(), &g);
      // A way that leaves the window open with the grid: the next point
      // goes into the next row (clicked into when the focus went elsewhere);
      // a list is then printed with OK.
      auto naechsterPunkt = [&] {
        if (fenster->activeControl() != &g) {
          ASSERT_TRUE(ui::user::clickCell(g, naechsteZeile, 0));
        }
        EXPECT_EQ(g.row(), naechsteZeile);
        EXPECT_EQ(g.col(), 0);
        EXPECT_EQ(g.text(), "");
        naechster(g);
        if (!neupunkt) {
          ASSERT_TRUE(ui::user::click(*ok));
        }
      };
      // The grid left for another control (a click into a box): the
      // value typed is taken at once, as its Enter takes it; the row of a
      // new-point window is stored then, unless the focus went to a closing
      // button (whose step takes it).
      auto genommen = [&](bool gespeichert) {
        switch (art) {
          case Gitter::PolarStrecke:
          case Gitter::PolarSymbol:
            EXPECT_EQ(g.textMatrix(0, 1), "1050.000");
            EXPECT_EQ(KorIndex(Wert("700")) >= 0, gespeichert);
            break;
          case Gitter::OrthoSeitw:
          case Gitter::OrthoSymbol:
            EXPECT_EQ(g.textMatrix(0, 1), "1004.000");
            EXPECT_EQ(KorIndex(Wert("800")) >= 0, gespeichert);
            break;
          case Gitter::Linel:
          case Gitter::Polel:
            EXPECT_EQ(g.textMatrix(1, 1), "5.000");
            EXPECT_EQ(g.textMatrix(1, 2), "110.000");
            break;
          case Gitter::Dis:
            EXPECT_EQ(g.textMatrix(0, 5), "-0.050");
            break;
        }
      };
      // A list closed in any way is asked for: "Nein" keeps it, OK prints it.
      auto gefragt = [&](const std::function<void()>& schliessen) {
        job_->h.answerMessage(kMeldungNein, "ohne Protokollausdruck und Stapel beenden ?");
        schliessen();
        EXPECT_TRUE(fenster->isLoaded());
        EXPECT_TRUE(g.visible());
        ASSERT_TRUE(ui::user::click(*ok));
      };
      bool mit = false;
      switch (weg) {
        case Weg::KlickNaechsteZeile:
          ASSERT_TRUE(ui::user::clickCell(g, naechsteZeile, 0));
          naechsterPunkt();
          if (neupunkt) {
            // A click into a row stored puts the cursor into the row to be
            // typed next, in the column clicked.
            EXPECT_EQ(g.textMatrix(0, 0), polar ? "700" : "800");
            EXPECT_EQ(g.textMatrix(1, 0), polar ? "701" : "801");
            ASSERT_TRUE(ui::user::clickCell(g, 0, polar ? 4 : 3));
            EXPECT_EQ(g.row(), 2);
            EXPECT_EQ(g.col(), polar ? 4 : 3);
          }
          mit = true;
          break;
        case Weg::KlickInFeld:
          ASSERT_TRUE(ui::user::click(*rissbez));
          EXPECT_EQ(fenster->activeControl(), rissbez);
          genommen(true);
          naechsterPunkt();
          mit = true;
          break;
        case Weg::EnterAnderswo:
          ASSERT_TRUE(ui::user::click(*rissbez));
          ASSERT_TRUE(ui::user::key(*rissbez, ui::key::Return));
          EXPECT_NE(fenster->activeControl(), &g);
          genommen(true);
          naechsterPunkt();
          mit = true;
          break;
        case Weg::Ok:
          if (neupunkt) {
            // Not a way out: OK is disabled while a row is typed.
            EXPECT_FALSE(ok->enabled());
            EXPECT_FALSE(ui::user::click(*ok));
            continue;
          }
          ASSERT_TRUE(ui::user::click(*ok));
          break;
        case Weg::Abbruchknopf:
          ASSERT_TRUE(abbruch->enabled());
          if (neupunkt) {
            // Polare Punkte ends the station, Meßlinie closes the window.
            ASSERT_TRUE(ui::user::click(*abbruch));
          } else {
            gefragt([&] { ASSERT_TRUE(ui::user::click(*abbruch)); });
          }
          break;
        case Weg::Esc:
          if (neupunkt) {
            fenstertest::Esc(g);  // the station or line ends
          } else {
            gefragt([&] { fenstertest::Esc(g); });
          }
          break;
        case Weg::Schliessfeld:
          if (neupunkt) {
            ASSERT_TRUE(ui::user::closeByFrame(*fenster));
          } else {
            gefragt([&] { ui::user::closeByFrame(*fenster); });
          }
          break;
        case Weg::RechteMaustaste:
          if (neupunkt) {
            ASSERT_TRUE(ui::user::formMouseDown(*fenster, ui::kRightButton, 0, 60, 60));
          } else {
            gefragt([&] { ui::user::formMouseDown(*fenster, ui::kRightButton, 0, 60, 60); });
          }
          break;
      }
      if (neupunkt) {
        if (polar && fenster->isLoaded() && g.visible()) fenstertest::Esc(g);
        if (fenster->isLoaded()) {
          ASSERT_TRUE(ui::user::closeByFrame(*fenster));
        }
        Gespeichert(mit ? neuMit : neuOhne);
        Aufgezeichnet(mit ? mitNaechstem : ohne, mit ? staMit : staOhne, mit ? &neuMit : &neuOhne);
      } else {
        // The list is written: its grid is hidden (Entfernungskontrolle
        // closes itself).
        if (art == Gitter::Dis)
          EXPECT_FALSE(fenster->isLoaded());
        else
          EXPECT_FALSE(g.visible());
        if (fenster->isLoaded()) {
          ASSERT_TRUE(ui::user::closeByFrame(*fenster));
        }
        Aufgezeichnet(mit ? mitNaechstem : ohne, mit ? staMit : staOhne);
      }
    }
  }
}

}  // namespace
