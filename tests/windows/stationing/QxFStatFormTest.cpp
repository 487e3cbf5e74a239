// "Freie Stationierung" as a surveyor works it: connection rows typed, the
// fit, the station height, the station taken over, polar points typed and
// taken over, the Protokoll and batch file against hand-written fixtures,
// the replay of that batch file into a job holding only the known points,
// row deletion, the closing question, measurement files read block by block,
// the limits of the lists, the other face in file data, the line mark, the
// batch lines of a polar connection, a changed station number, the graphics
// and the string line (Schnurgerüst).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <numbers>

#include "../../graphics/GrafikTestHilfe.h"
#include "Fenstertest.h"
#include "TestSupport.h"
#include "Vorhandenantworten.h"
#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/DialogForm.h"
#include "shell/PDoppForm.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/QxMMittForm.h"
#include "windows/stationing/Stationierungsfenster.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Ersetzen;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

class FStat : public fenstertest::Fenstertestfall {
 protected:
  FStat()
      : Fenstertestfall({}, [] {
          StationierungsfensterRegistrieren();
          Einstellungen().OptRissabfrage = false;
        }) {}
  QxFStatForm& Oeffnen() { return job_->Oeffnen<QxFStatForm>(job_->haupt().MenüKatasterFStat); }
  // A GSI measurement file of these bytes, read by "aus Meßdatei" in the
  // window just opened; `meldung`: the message it must answer.
  QxFStatForm& GsiGelesen(const std::string& inhalt, const std::string& meldung = "") {
    const auto gsi = job_->Ordner() / "mess.gsi";
    testsupport::DateiBytesSchreiben(gsi, inhalt);
    auto& f = Oeffnen();
    job_->h.answerFile({gsi.string()});
    if (!meldung.empty()) job_->h.answerMessage(kMeldungOK, meldung);
    ui::user::click(f.FstatAusGSI(0));
    return f;
  }
  // Station number, symbol, instrument and reflector height typed; the
  // Enter in the reflector height leads into the connection grid.
  QxFStatForm& Station(const std::string& pnr, const std::string& sy = "",
                       const std::string& ih = "", const std::string& rh = "") {
    auto& f = Oeffnen();
    Eingeben(f.FstatStandPnr, pnr);
    Eingeben(f.FStatStandSym, sy);
    Eingeben(f.FStatInstrumentenHöhe, ih);
    Eingeben(f.FStatReflektorHöhe, rh);
    return f;
  }
  // One connection row: number, Hz, V, distance, Enter in the reflector
  // height (the default is taken).
  static void Anschluss(QxFStatForm& f, const std::string& pnr, const std::string& hz,
                        const std::string& v, const std::string& s) {
    for (const std::string& zelle : {pnr, hz, v, s}) {
      Zelle(f.FStatGitter, zelle);
      Enter(f.FStatGitter);
    }
    Enter(f.FStatGitter);
  }
  // The three rows of a station at (1000, 1000) oriented by 25 gon with
  // scale 1: north, east and south at 100 m read at Hz 375, 75 and 175.
  static void DreiAnschluesse(QxFStatForm& f) {
    Anschluss(f, "11", "375", "100", "100");
    Anschluss(f, "12", "75", "100", "100");
    Anschluss(f, "13", "175", "100", "100");
  }
  // Station 100 from these rows (or as the fixtures have it: symbol 5,
  // heights 1.5 and 1.3, the fixtures' rows), fitted by Helmert and taken
  // over: the polar grid is shown.
  QxFStatForm& StationUebernommen(bool wieFixture = false) {
    auto& f = wieFixture ? Station("100", "5", "1,5", "1.3") : Station("100");
    if (wieFixture)
      FixtureAnschluesse(f);
    else
      DreiAnschluesse(f);
    ui::user::click(f.FstatBerechnen(0));
    ui::user::click(f.FstatBerechnen(2));
    return f;
  }
  // The rows of the hand-written fixtures: the same with a few centimetres
  // and milligon of noise.
  static void FixtureAnschluesse(QxFStatForm& f) {
    Anschluss(f, "11", "375", "100", "100");
    Anschluss(f, "12", "75", "100", "100,02");
    Anschluss(f, "13", "175.005", "100", "99.99");
  }
  static void Polar(QxFStatForm& f, const std::string& pnr, const std::string& hz,
                    const std::string& v, const std::string& s, const std::string& sy) {
    for (const std::string& zelle : {pnr, hz, v, s, std::string(), sy}) {
      Zelle(f.FStatPolarGitter, zelle);
      Enter(f.FStatPolarGitter);
    }
  }
};

// --- the fit -------------------------------------------------------------------

// Station (1000, 1000), orientation 25 gon, scale 1: the targets north, east
// and south at 100 m are read at Hz 375, 75 and 175 (bearing - 25).
TEST_F(FStat, SynthetischeStationBeideAusgleiche) {
  for (int knopf : {0, 1}) {
    SCOPED_TRACE(knopf);
    Neu({{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}});
    auto& f = Station("100");
    DreiAnschluesse(f);
    EXPECT_EQ(f.FstatAnzahl, 3);
    ui::user::click(f.FstatBerechnen(knopf));
    EXPECT_EQ(f.FstatRechenart, knopf == 0 ? 2 : 3);
    EXPECT_EQ(f.FstatStandRechts.caption(), "   1000.000");  // 7 integer places
    EXPECT_EQ(f.FstatStandHoch.caption(), "   1000.000");
    EXPECT_EQ(f.FStatMaßstab.caption(), "1.000000");
    EXPECT_NEAR(f.FstatStpOrientierung, 25.0, 1e-9);
    EXPECT_EQ(BibFormatZahl(Wert(f.FstatStpOrientierung), -1, 4), "25.0000");
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(f.FstatAbwVY[i], 0, 1e-9);
      EXPECT_NEAR(f.FstatAbwVX[i], 0, 1e-9);
      EXPECT_NEAR(f.FstatAbwWL[i], 0, 1e-9);
    }
    EXPECT_TRUE(f.FStatAbwGitter.visible());
    EXPECT_FALSE(f.FStatGitter.visible());
    EXPECT_EQ(f.FstatBerechnen(2).caption(), "Stp.übernehmen");
    EXPECT_EQ(f.FstatAbwAnz(knopf).caption(), "Koord.anzeigen");
  }
}

// Hs = H + t - s cos V - i; weights 1/s: (2 * 100.00 + 100.03) / 3 = 100.010.
// Without any point height the station has none (0).
TEST_F(FStat, StandpunkthoeheGewichtetUndOhneHoehen) {
  struct Fall {
    double h1, h2;
    const char* hoehe;
  };
  for (const Fall& fall : {Fall{100.00, 100.03, "100.010"}, Fall{0, 0, "0.000"}}) {
    Neu({{"11", 1000, 1050, fall.h1}, {"12", 1100, 1000, fall.h2}, {"13", 1000, 900}});
    auto& f = Station("100");
    Anschluss(f, "11", "0", "100", "50");
    Anschluss(f, "12", "100", "100", "100");
    Anschluss(f, "13", "200", "100", "100");
    ui::user::click(f.FstatBerechnen(0));
    EXPECT_EQ(BibTrimAlles(Wert(f.FStatStandHöhe.caption())), fall.hoehe);
    // The point without height has no say and an empty dH.
    EXPECT_FALSE(f.FstatAbwDH[2].has_value());
    EXPECT_EQ(f.FStatAbwGitter.textMatrix(3, 4), "");
  }
}

TEST_F(FStat, AusgleichMitWenigerAlsZweiPunktenAbgewiesen) {
  Neu({{"11", 1000, 1100}});
  auto& f = Station("100");
  Anschluss(f, "11", "0", "100", "100");
  job_->h.answerMessage(kMeldungOK, "mindestens 2");
  ui::user::click(f.FstatBerechnen(0));
  EXPECT_TRUE(f.FStatGitter.visible());
  EXPECT_FALSE(f.FstatBerechnen(2).visible());
}

// Two points and the Helmert fit determine no MK and ML: shown empty.
TEST_F(FStat, MkUndMlLeerOhneUeberbestimmung) {
  Neu({{"11", 1000, 1100}, {"12", 1100, 1000}});
  auto& f = Station("100");
  Anschluss(f, "11", "0", "100", "100");
  Anschluss(f, "12", "100", "100", "100");
  ui::user::click(f.FstatBerechnen(0));
  EXPECT_FALSE(f.FstatStpMK.has_value());
  EXPECT_EQ(f.FStatMK.caption(), "");
  EXPECT_EQ(f.FStatML.caption(), "");
}

// --- the connection grid ---------------------------------------------------------

TEST_F(FStat, ZeileZaehltMitReflektorhoeheUndVertikalNurWennLeer) {
  Neu({{"11", 1000, 1100}, {"12", 1100, 1000}});
  auto& f = Station("100");
  Zelle(f.FStatGitter, "11");
  Enter(f.FStatGitter);
  EXPECT_EQ(f.FStatGitter.col(), 4);
  EXPECT_EQ(f.FStatGitter.textMatrix(1, 1), "   1000.000");
  // A zenith angle typed first stays when the direction is completed.
  f.FStatGitter.setTextMatrix(1, 5, "98");
  Zelle(f.FStatGitter, "10");
  Enter(f.FStatGitter);
  EXPECT_DOUBLE_EQ(f.FstatAnschlVertikal[0], 98);
  Enter(f.FStatGitter);  // V taken
  Zelle(f.FStatGitter, "100");
  Enter(f.FStatGitter);
  // Number, direction and distance: the computation may be started, but the
  // row counts only once its reflector height is completed.
  EXPECT_TRUE(f.FstatBerechnen(0).enabled());
  EXPECT_EQ(f.FstatAnzahl, 0);
  EXPECT_EQ(f.FstatText(17).caption(), "0");
  EXPECT_EQ(f.FStatGitter.col(), 7);
  Enter(f.FStatGitter);
  EXPECT_EQ(f.FstatAnzahl, 1);
  EXPECT_EQ(f.FstatText(17).caption(), "1");
  EXPECT_EQ(f.FStatGitter.row(), 2);
  EXPECT_EQ(f.FStatGitter.col(), 0);
}

// Station (1000, 1000), orientation 0, default reflector height 1.5, no
// instrument height, horizontal sights: Hs = H + 1.5, weights 1/s. Rows 11
// (H 100.00, 50 m) and 12 (H 100.03, 100 m) complete: (101.50 / 50 + 101.53
// / 100) / (1 / 50 + 1 / 100) = 101.510. Row 13 (H 100.05, 100 m) typed up
// to its distance, the default 1.500 shown in its reflector-height cell but
// not completed: it is not in the fit. Completed, it joins with t = 1.5:
// (2.03 + 1.0153 + 1.0155) / 0.04 = 101.520 (with t = 0 it would have given
// 101.140).
TEST_F(FStat, ZeileOhneReflektorhoeheNichtImAusgleich) {
  Neu({{"11", 1000, 1050, 100.00}, {"12", 1100, 1000, 100.03}, {"13", 1000, 900, 100.05}});
  auto& f = Station("100", "", "", "1,5");
  Anschluss(f, "11", "0", "100", "50");
  Anschluss(f, "12", "100", "100", "100");
  for (const char* zelle : {"13", "200", "100", "100"}) {
    Zelle(f.FStatGitter, zelle);
    Enter(f.FStatGitter);
  }
  ASSERT_EQ(f.FStatGitter.row(), 3);
  ASSERT_EQ(f.FStatGitter.col(), 7);
  EXPECT_EQ(f.FStatGitter.textMatrix(3, 7), "1.500");
  EXPECT_EQ(f.FstatText(17).caption(), "2");
  ui::user::click(f.FstatBerechnen(0));
  EXPECT_EQ(BibTrimAlles(Wert(f.FStatStandHöhe.caption())), "101.510");
  EXPECT_EQ(BibTrimAlles(Wert(f.FstatStandRechts.caption())), "1000.000");
  EXPECT_EQ(BibTrimAlles(Wert(f.FstatStandHoch.caption())), "1000.000");
  EXPECT_EQ(f.FStatAbwGitter.textMatrix(2, 0), "12");
  EXPECT_EQ(f.FStatAbwGitter.textMatrix(3, 0), "");
  // Back to the rows, the reflector height of row 3 completed, computed again.
  ui::user::click(f.FstatAbwAnz(0));
  ASSERT_TRUE(f.FStatGitter.visible());
  f.FStatGitter.select(3, 7);
  ui::user::focus(f.FStatGitter);
  Enter(f.FStatGitter);
  EXPECT_EQ(f.FstatAnzahl, 3);
  ui::user::click(f.FstatBerechnen(0));
  EXPECT_EQ(BibTrimAlles(Wert(f.FStatStandHöhe.caption())), "101.520");
  EXPECT_EQ(f.FStatAbwGitter.textMatrix(3, 0), "13");
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
}

TEST_F(FStat, ZeileLoeschenFragtUndVerschiebtAlleListen) {
  Neu({{"11", 1000, 1100, 5}, {"12", 1100, 1000, 6}, {"13", 1000, 900, 7}});
  auto& f = Station("100");
  Anschluss(f, "11", "1", "100", "101");
  Anschluss(f, "12", "2", "100", "102");
  Anschluss(f, "13", "3", "100", "103");
  f.FStatGitter.select(3, 0);
  job_->h.answerMessage(kMeldungNein, "3. Messung löschen ?");
  fenstertest::Taste(f.FStatGitter, ui::key::Delete);
  EXPECT_EQ(f.FstatAnzahl, 3);
  f.FStatGitter.select(2, 0);
  job_->h.answerMessage(kMeldungJa, "2. Messung löschen ?");
  fenstertest::Taste(f.FStatGitter, ui::key::Delete);
  EXPECT_EQ(f.FstatAnzahl, 2);
  EXPECT_EQ(f.FstatAnschlPunktnr[1], "13");
  EXPECT_DOUBLE_EQ(f.FstatAnschlRichtung[1], 3);
  EXPECT_DOUBLE_EQ(f.FstatAnschlDistanz[1], 103);
  EXPECT_DOUBLE_EQ(f.FstatAnschlHoch[1], 900);
  EXPECT_DOUBLE_EQ(f.FstatAnschlHoehe[1], 7);
  EXPECT_EQ(f.FStatGitter.textMatrix(2, 0), "13");
  EXPECT_EQ(f.FStatGitter.textMatrix(2, 6), "103");
}

// --- station, polar points, Protokoll and batch file --------------------------------

const std::vector<Punkt> kPunkte = {
    {"11", 1000, 1100, 50.0}, {"12", 1100, 1000, 50.06}, {"13", 1000, 900}};

TEST_F(FStat, StationUndPolarpunkteProtokollUndStapelBytegenau) {
  Neu(kPunkte);
  auto& f = StationUebernommen(true);
  // The station is stored with its height; the polar grid follows.
  const int s = KorIndex(Wert("100"));
  ASSERT_GE(s, 0);
  EXPECT_NEAR(Kor().KorHoehe(s), 49.830, 5e-4);
  EXPECT_EQ(Kor().KorSymbol(s), "5");
  EXPECT_TRUE(f.FStatPolarGitter.visible());
  EXPECT_EQ(f.FstatBerechnen(0).caption(), "Schnurgerüst");
  EXPECT_EQ(f.FstatBerechnen(2).caption(), "Pkte übernehmen");
  Polar(f, "201", "75", "100", "10", "3");
  Polar(f, "202", "175", "95", "20", "");
  EXPECT_EQ(f.FstatPolarAnzahl, 2);
  ui::user::click(f.FstatBerechnen(2));
  EXPECT_GE(KorIndex(Wert("201")), 0);
  EXPECT_GE(KorIndex(Wert("202")), 0);
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::click(f.FstatEnd(10));
  EXPECT_EQ(ui::find<QxFStatForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("fstat-station.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()),
            fenstertest::Fixture("fstat-station-einzel.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("fstat-station.sta"));
  // After closing, a "VR 19.70" heading is the polar window's again.
  EXPECT_FALSE(Protokoll().DruckFStatModus);
}

TEST_F(FStat, AufzeichnungInLeerenAuftragAbgespielt) {
  Neu(kPunkte);
  const auto sta = job_->Ordner() / "fs.sta";
  testsupport::DateiBytesSchreiben(sta, fenstertest::Fixture("fstat-station.sta"));
  int module = 0;
  job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    auto& f = static_cast<QxFStatForm&>(w);
    ++module;
    EXPECT_EQ(f.caption(), "Freie Stationierung: Polare Punkte");
    EXPECT_EQ(f.FstatEnd(10).caption(), "Weiter");
    EXPECT_EQ(f.FstatEnd(1).caption(), "- Stop - ");
  });
  EXPECT_EQ(module, 1);
  EXPECT_FALSE(Stapel().StapelModus);
  struct P {
    const char* pnr;
    double r, h, z;
  };
  for (const P& p : {P{"100", 999.997, 999.995, 49.830}, P{"201", 1009.996, 999.996, 50.030},
                     P{"202", 999.998, 980.057, 51.599}}) {
    const int i = KorIndex(Wert(p.pnr));
    ASSERT_GE(i, 0) << p.pnr;
    EXPECT_NEAR(Kor().KorRechts(i), p.r, 5e-4) << p.pnr;
    EXPECT_NEAR(Kor().KorHoch(i), p.h, 5e-4) << p.pnr;
    EXPECT_NEAR(Kor().KorHoehe(i), p.z, 5e-4) << p.pnr;
  }
  EXPECT_EQ(Kor().KorSymbol(KorIndex(Wert("201"))), "3");
  // The same Protokoll records as the interactive work; nothing recorded.
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("fstat-station.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  EXPECT_FALSE(Protokoll().DruckFStatModus);
}

// No polar row shown is dropped without a word. Station (1000, 1000),
// orientation 25, reflector height 1.3 by default, no station height.
// 201: Hz 75, 10 m: (1010, 1000). 202: Hz 300, V 101, 30 m typed with Enter,
// the reflector cell showing the default 1.300 the window put there:
// t = 325 gon, e = 30 sin(101 gon) = 29.9963: (972.287, 1011.479).
// "Pkte übernehmen" stores and records both (before, 202 was neither stored
// nor recorded and the grid emptied). A row showing only some values is
// named and keeps the grid; nothing is stored. Closing with a computed row
// not taken over asks as "Neuer Stp." does: Abbrechen stays, Ja takes it
// over (before, only "beenden ?" was asked and the row was lost).
TEST_F(FStat, KeineGezeigtePolarzeileOhneWort) {
  Neu({{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}});
  auto& f = Station("100", "", "1.5", "1.3");
  DreiAnschluesse(f);
  ui::user::click(f.FstatBerechnen(0));
  ui::user::click(f.FstatBerechnen(2));
  ui::Grid& g = f.FStatPolarGitter;
  Polar(f, "201", "75", "100", "10", "");
  for (const char* zelle : {"202", "300", "101", "30"}) {
    Zelle(g, zelle);
    Enter(g);
  }
  ASSERT_EQ(g.col(), 7);
  EXPECT_EQ(g.textMatrix(2, 7), "1.300");
  ui::user::click(f.FstatBerechnen(2));
  ASSERT_GE(KorIndex(Wert("202")), 0);
  EXPECT_NEAR(Kor().KorRechts(KorIndex(Wert("202"))), 972.2870333264165, 1e-6);
  EXPECT_NEAR(Kor().KorHoch(KorIndex(Wert("202"))), 1011.4790866497918, 1e-6);
  EXPECT_NEAR(Kor().KorRechts(KorIndex(Wert("201"))), 1010, 1e-9);
  const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
  for (const char* zeile :
       {"PSN      201        75.0000       100.0000       10.0000         1.3000             ",
        "PSN      202       300.0000       101.0000       30.0000         1.3000             "})
    EXPECT_NE(std::find(sta.begin(), sta.end(), zeile), sta.end()) << zeile;
  EXPECT_EQ(f.FstatPolarAnzahl, 0);
  EXPECT_EQ(g.textMatrix(1, 0), "");

  // A computed row, then one with number and direction only: that one is
  // named, the grid kept, nothing stored.
  g.select(1, 0);
  Polar(f, "205", "75", "100", "10", "");
  for (const char* zelle : {"203", "50"}) {
    Zelle(g, zelle);
    Enter(g);
  }
  job_->h.answerMessage(kMeldungOK,
                        "Die 2. Messung (Punkt 203) ist unvollständig, es fehlen: Strecke, "
                        "Reflektorhöhe.\rEs werden keine Punkte übernommen.");
  ui::user::click(f.FstatBerechnen(2));
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_LT(KorIndex(Wert("205")), 0);
  EXPECT_LT(KorIndex(Wert("203")), 0);
  EXPECT_EQ(g.textMatrix(1, 0), "205");
  EXPECT_EQ(g.textMatrix(2, 0), "203");
  EXPECT_EQ(g.textMatrix(2, 4), "50");
  EXPECT_EQ(g.row(), 2);
  job_->h.answerMessage(kMeldungNein, "Jetzt übernehmen ?");
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);

  // Closing with a computed row not taken over.
  Neu({{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}});
  auto& h = Station("100", "", "1.5", "1.3");
  DreiAnschluesse(h);
  ui::user::click(h.FstatBerechnen(0));
  ui::user::click(h.FstatBerechnen(2));
  Polar(h, "204", "175", "100", "20", "");
  job_->h.answerMessage(kMeldungAbbrechen, "Jetzt übernehmen ?");
  ui::user::closeByFrame(h);
  EXPECT_NE(ui::find<QxFStatForm>(), nullptr);
  EXPECT_LT(KorIndex(Wert("204")), 0);
  job_->h.answerMessage(kMeldungJa, "Jetzt übernehmen ?");
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(h);
  EXPECT_EQ(ui::find<QxFStatForm>(), nullptr);
  ASSERT_GE(KorIndex(Wert("204")), 0);
  EXPECT_NEAR(Kor().KorHoch(KorIndex(Wert("204"))), 980, 1e-9);
}

// Five polar points, the "Punkt vorhanden" question cancelled at the fourth:
// three stored with their lines, rows 4 and 5 move up to 1 and 2.
TEST_F(FStat, UebernahmeAbgebrochenBeimViertenPunkt) {
  Neu({{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}, {"304", 5, 5}});
  auto& f = Station("100");
  Anschluss(f, "11", "0", "100", "100");
  Anschluss(f, "12", "100", "100", "100");
  Anschluss(f, "13", "200", "100", "100");
  ui::user::click(f.FstatBerechnen(0));
  ui::user::click(f.FstatBerechnen(2));
  for (int k = 1; k <= 5; ++k)
    Polar(f, std::to_string(300 + k), std::to_string(20 * k), "100", "10", "");
  const auto staVorher = Auftrag::Zeilen(job_->Stapeldatei()).size();
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::closeByFrame(d); });
  ui::user::click(f.FstatBerechnen(2));
  for (const char* p : {"301", "302", "303"}) EXPECT_GE(KorIndex(Wert(p)), 0) << p;
  EXPECT_LT(KorIndex(Wert("305")), 0);
  EXPECT_EQ(Auftrag::Zeilen(job_->Stapeldatei()).size(), staVorher + 3);
  EXPECT_EQ(f.FstatPolarAnzahl, 2);
  EXPECT_EQ(f.FstatPolarPunktnr[0], "304");
  EXPECT_EQ(f.FstatPolarPunktnr[1], "305");
  EXPECT_EQ(f.FStatPolarGitter.textMatrix(1, 0), "304");
  EXPECT_EQ(f.FStatPolarGitter.textMatrix(2, 0), "305");
  EXPECT_EQ(f.FStatPolarGitter.textMatrix(2, 4), "100");  // as typed
  EXPECT_EQ(f.FstatBerechnen(2).caption(), "Pkte übernehmen");
  job_->h.answerMessage(kMeldungNein, "Jetzt übernehmen ?");  // the polar points are dropped
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::click(f.FstatEnd(10));
}

// The fixtures' station with polar point 201 already in the job at
// (1010.000, 1000.010); "Punkt vorhanden": "Neue Nr" 5000. The fit of the
// three rows, worked by hand as a similarity transform of the local
// polar coordinates (the fixtures' M and eps), puts 201 at (1009.99647,
// 999.99569): dRw = 0.00353, dHw = 0.01431, fs = 0.01474. The point is
// stored as 5000; its polar line, the renumbering lines and its PSN line
// name 5000, in the window and in the replay of the fixtures' module.
// Replaying what the window recorded asks nothing: 5000 is free.
TEST_F(FStat, UmnummerierterPolarpunktUnterNeuerNummer) {
  const std::vector<Punkt> mit201 = {kPunkte[0], kPunkte[1], kPunkte[2], {"201", 1010, 1000.010}};
  auto neueNummer = [this] {
    job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { fenstertest::NeueNummer(d, "5000"); });
  };
  // The fixture's Protokoll with point 201's polar line named 5000, followed
  // (with the renumbering) or not by the lines of the existing number.
  auto protokoll = [](bool umnummeriert) {
    const std::string zeile201 =
        "        1009.996      999.996    50.030   75.0000 100.0000   10.000       201\r\n";
    std::string dru = fenstertest::Fixture("fstat-station.dru");
    const std::size_t p = dru.find(zeile201);
    EXPECT_NE(p, std::string::npos);
    std::string neu =
        "        1009.996      999.996    50.030   75.0000 100.0000   10.000      5000\r\n";
    if (umnummeriert)
      neu +=
          "    dRw    0.004  dHw   0.014  fs    0.015  *** letzte Berechnung umnumeriert\r\n"
          "        1009.996      999.996                                5000\r\n"
          "\r\n";
    return dru.replace(p, zeile201.size(), neu);
  };
  auto gespeichert = [] {
    const int i = KorIndex(Wert("5000"));
    ASSERT_GE(i, 0);
    EXPECT_NEAR(Kor().KorRechts(i), 1009.99647, 1e-5);
    EXPECT_NEAR(Kor().KorHoch(i), 999.99569, 1e-5);
    const int alt = KorIndex(Wert("201"));
    ASSERT_GE(alt, 0);
    EXPECT_EQ(Kor().KorRechts(alt), 1010);
    EXPECT_EQ(Kor().KorHoch(alt), 1000.010);
  };

  // In the window.
  Neu(mit201);
  auto& f = StationUebernommen(true);
  Polar(f, "201", "75", "100", "10", "3");
  Polar(f, "202", "175", "95", "20", "");
  neueNummer();
  ui::user::click(f.FstatBerechnen(2));
  gespeichert();
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::click(f.FstatEnd(10));
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), protokoll(true));
  std::string sta = fenstertest::Fixture("fstat-station.sta");
  const std::string psn201 = "PSN      201 ";
  const std::size_t p = sta.find(psn201);
  ASSERT_NE(p, std::string::npos);
  sta.replace(p, psn201.size(), "PSN     5000 ");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), sta);
  const auto aufgezeichnet = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), aufgezeichnet);

  // In the replay of the fixtures' module.
  Neu(mit201);
  const auto fixture = job_->Ordner() / "fs.sta";
  testsupport::DateiBytesSchreiben(fixture, fenstertest::Fixture("fstat-station.sta"));
  job_->h.answerFile({fixture.string()});
  neueNummer();
  ui::user::click(job_->haupt().MenüDateiStapel);
  ui::user::click(job_->Gefunden<QxFStatForm>().FstatEnd(10));
  EXPECT_FALSE(Stapel().StapelModus);
  gespeichert();
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), protokoll(true));

  // The recorded module replayed: stored as 5000 at once.
  Neu(mit201);
  EXPECT_EQ(job_->Abspielen(aufgezeichnet), 1);
  gespeichert();
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), protokoll(false));
}

// Orientation 0, Hz 250, V 300 (the other face), s 10: e = 10 sin 300 = -10,
// (+7.071, +7.071) from the station.
TEST_F(FStat, PolarpunktInZweiterLage) {
  Neu({{"1", 1000, 1000}, {"2", 1000, 1100}});
  auto& f = Oeffnen();
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
  Eingeben(f.FstatStandPnr, "1");
  EXPECT_EQ(f.caption(), "Polare Punkte - Anschlußpunkt");
  EXPECT_EQ(f.FstatBerechnen(0).caption(), "Anschluß rechnen");
  EXPECT_EQ(f.FStatGitter.rows(), 2);
  Eingeben(f.FStatStandSym, "");
  Eingeben(f.FStatInstrumentenHöhe, "");
  Eingeben(f.FStatReflektorHöhe, "");
  Anschluss(f, "2", "0", "100", "100");
  EXPECT_EQ(f.FstatAnzahl, 1);
  ui::user::click(f.FstatBerechnen(0));
  EXPECT_NEAR(f.FstatStpOrientierung, 0, 1e-12);
  EXPECT_EQ(f.FstatBerechnen(2).caption(), "Weiter: polare P.");
  ui::user::click(f.FstatBerechnen(2));
  Polar(f, "7", "250", "300", "10", "");
  EXPECT_EQ(f.FStatPolarGitter.textMatrix(1, 1), "1007.071");
  EXPECT_EQ(f.FStatPolarGitter.textMatrix(1, 2), "1007.071");
  job_->h.answerMessage(kMeldungNein, "Jetzt übernehmen ?");  // the polar points are dropped
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
}

// A polar connection whose connection point lies on the station (its own
// number, or another number on its spot) has no orientation: a bearing of
// no length (once taken as 100 gon, turning every polar point). "Anschluß
// rechnen" refuses with the message and changes nothing; the row corrected
// to 2 orients the station (0 gon).
TEST_F(FStat, AnschlusspunktAufDemStandpunktOrientiertNicht) {
  for (const char* anschluss : {"1", "3"}) {
    SCOPED_TRACE(anschluss);
    Neu({{"1", 1000, 1000}, {"2", 1000, 1100}, {"3", 1000, 1000}});
    auto& f = Oeffnen();
    job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
    Eingeben(f.FstatStandPnr, "1");
    Eingeben(f.FStatStandSym, "");
    Eingeben(f.FStatInstrumentenHöhe, "");
    Eingeben(f.FStatReflektorHöhe, "");
    Anschluss(f, anschluss, "0", "100", "100");
    f.FstatStpOrientierung = 77;
    job_->h.answerMessage(kMeldungOK, std::string("Der Anschluß kann nicht berechnet werden:\rDer "
                                                  "Anschlußpunkt ") +
                                          anschluss +
                                          " liegt auf dem Standpunkt 1: er gibt keine "
                                          "Orientierung.");
    ui::user::click(f.FstatBerechnen(0));
    EXPECT_TRUE(job_->h.scriptDone());
    EXPECT_EQ(f.FstatStpOrientierung, 77);
    EXPECT_FALSE(f.FstatBerechnen(2).visible() && f.FstatBerechnen(2).enabled());
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
    ui::user::clickCell(f.FStatGitter, 1, 0);
    for (int i = 0; i < 4 && !f.FStatGitter.text().empty(); ++i)
      fenstertest::Taste(f.FStatGitter, ui::key::Back);
    Zelle(f.FStatGitter, "2");
    Enter(f.FStatGitter);
    ui::user::click(f.FstatBerechnen(0));
    EXPECT_NEAR(f.FstatStpOrientierung, 0, 1e-12);
    EXPECT_EQ(f.FstatBerechnen(2).caption(), "Weiter: polare P.");
  }
}

TEST_F(FStat, SchliessenFragtUndNeinBleibtOffen) {
  Neu({});
  auto& f = Oeffnen();
  job_->h.answerMessage(kMeldungNein, "Freie Stationierung \rbeenden ? ");
  ui::user::click(f.FstatEnd(10));
  EXPECT_NE(ui::find<QxFStatForm>(), nullptr);
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
  EXPECT_EQ(ui::find<QxFStatForm>(), nullptr);
}

// --- measurement files ---------------------------------------------------------------

// The displays of the instrument's defaults and their captions lie in free
// space below the grids: they overlap no control of the window and are
// shown, in the normal layout (as opened, and after the strip followed a
// smaller window) and in the reduced one (its strip stays where it was
// designed: checked at heights whose grids end above it).
TEST_F(FStat, VorgabeanzeigenUeberdeckenNichts) {
  for (const int mdi : {1, 0}) {
    SCOPED_TRACE(mdi == 1 ? "normal" : "reduziert");
    Mdi().MDIAktiviert = mdi;
    auto& f = Oeffnen();
    ASSERT_EQ(f.FStatGitter.rows(), mdi == 1 ? 40 : 10);
    const std::vector<const ui::Control*> neu = {&f.FstatText(9),
                                                 &f.FstatText(10),
                                                 &f.FstatText(11),
                                                 &f.FStatPolarSymbolcode,
                                                 &f.FStatPolarLinienverbindung,
                                                 &f.FStatPolarReflektorhöhe};
    for (const int hoehe : {mdi == 1 ? f.height() : 9300, 9300, 8200}) {
      SCOPED_TRACE(hoehe);
      ui::user::resize(f, f.width(), hoehe);
      for (const ui::Control* a : neu) {
        EXPECT_TRUE(a->shownToUser()) << a->name();
        for (const auto& b : f.controls()) {
          if (b.get() == a || b->container() != nullptr) continue;
          const bool getrennt =
              a->left() + a->width() <= b->left() || b->left() + b->width() <= a->left() ||
              a->top() + a->height() <= b->top() || b->top() + b->height() <= a->top();
          EXPECT_TRUE(getrennt) << a->name() << "(" << a->index() << ") " << b->name() << "("
                                << b->index() << ")";
        }
      }
    }
    job_->h.answerMessage(kMeldungJa, "beenden ?");
    ui::user::closeByFrame(f);
  }
}

TEST_F(FStat, GsiDateiBlockweiseBisZumEnde) {
  Neu({{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}});
  auto& f = GsiGelesen(fenstertest::Fixture("zwei-bloecke.gsi"));
  EXPECT_EQ(f.FstatAusGSI(0).caption(), "weiter aus Meßdatei");
  EXPECT_EQ(f.FstatStandPnr.text(), "100");
  EXPECT_EQ(f.FstatAnzahl, 3);
  EXPECT_EQ(f.FstatPolarAnzahl, 1);
  EXPECT_EQ(f.FstatPolarPunktnr[0], "201");
  EXPECT_FALSE(f.FstatStandPnr.enabled());
  EXPECT_EQ(f.FStatInstrumentenHöhe.text(), "1.500");
  // A cancelled chooser in a fresh window leaves it usable.
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
  auto& g = Oeffnen();
  job_->h.cancelFile();
  ui::user::click(g.FstatAusGSI(0));
  EXPECT_TRUE(g.FstatStandPnr.enabled());
  EXPECT_TRUE(g.FStatGitter.enabled());
  EXPECT_TRUE(g.FstatNeu.visible());
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(g);
}

// Measurement lines with their own reflector height (word 87): 11 with
// 1.300, 12 with 1.800, 13 without (the 61's 1.400), polar point 201 with
// 2.000; instrument height 1.500, all sights horizontal (V 100). The
// heights of 11 (50.2), 12 (49.7) and 13 (50.1) each give the station
// 50.000 (H - ih + th), so the mean is 50.000 whatever the weights; 201
// gets 50.000 + 1.500 - 2.000 = 49.500, 10 m from the station at 50 gon.
TEST_F(FStat, GsiReflektorhoeheJeMesszeile) {
  Neu({{"11", 1000, 1100, 50.2}, {"12", 1100, 1000, 49.7}, {"13", 1000, 900, 50.1}});
  auto& f = GsiGelesen(fenstertest::Fixture("reflektorhoehen.gsi"));
  ASSERT_EQ(f.FstatAnzahl, 3);
  ASSERT_EQ(f.FstatPolarAnzahl, 1);
  EXPECT_EQ(f.FStatGitter.textMatrix(1, 7), "1.300");
  EXPECT_EQ(f.FStatGitter.textMatrix(2, 7), "1.800");
  EXPECT_EQ(f.FStatGitter.textMatrix(3, 7), "1.400");
  ui::user::click(f.FstatBerechnen(0));
  ui::user::click(f.FstatBerechnen(2));
  const int s = KorIndex(Wert("100"));
  ASSERT_GE(s, 0);
  EXPECT_NEAR(Kor().KorRechts(s), 1000, 1e-6);
  EXPECT_NEAR(Kor().KorHoch(s), 1000, 1e-6);
  EXPECT_NEAR(Kor().KorHoehe(s), 50.0, 1e-6);
  EXPECT_NEAR(f.FstatPolarRechts[0], 1000 + 10 * std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(f.FstatPolarHoch[0], 1000 + 10 * std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(f.FstatPolarHoehe[0], 49.5, 1e-6);
  job_->h.answerMessage(kMeldungNein, "Jetzt übernehmen ?");  // the polar points are dropped
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
}

TEST_F(FStat, GsiDateiMitSternWirdMitZeileAbgewiesen) {
  Neu({{"11", 1000, 1100}});
  auto& f = GsiGelesen(
      "410001+00000060 42....+00000100 \r\n"
      "110002+00000011 21.324+3750**00 22.324+10000000 \r\n",
      "Zeile 2");
  EXPECT_TRUE(f.FstatStandPnr.enabled());
  EXPECT_EQ(f.FstatAnzahl, 0);
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
}

// --- the limits of the lists -------------------------------------------------------

// Connection points on a circle of 100 m around (1000, 1000), numbered from
// 1001, read with the orientation 0 (Hz = bearing).
std::vector<Punkt> Kreispunkte(int n) {
  std::vector<Punkt> p;
  for (int k = 0; k < n; ++k) {
    const double t = 2.0 * std::numbers::pi * k / n;
    p.push_back({std::to_string(1001 + k), 1000 + 100 * std::sin(t), 1000 + 100 * std::cos(t)});
  }
  return p;
}

std::string Gon(double wert) {
  char t[32];
  std::snprintf(t, sizeof t, "%.5f", wert);
  return t;
}

// 101 connection rows and 1001 polar rows are typed; the number of one more
// row is refused with the grid's message, the count stays and the cell is
// emptied. The fit then runs over the 101 rows; the graphics takes 1001
// lines (three connection lines and 998 polar lines) and says once that it
// is full.
TEST_F(FStat, GitterzeilenHoechstensTabelle) {
  struct Fall {
    const char* name;
    bool polar;
    int grenze;
    const char* meldung;
  };
  const std::vector<Fall> faelle = {
      {"Anschlußpunkte", false, 101, "Höchstens 101 Anschlußpunkte sind möglich !"},
      {"polare Punkte", true, 1001, "Höchstens 1001 polare Punkte sind möglich !"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    std::vector<Punkt> punkte = kPunkte;
    for (const Punkt& p : Kreispunkte(102)) punkte.push_back(p);
    Neu(punkte);
    QxFStatForm* fenster = nullptr;
    if (fall.polar) {
      fenster = &StationUebernommen();
      job_->h.answerMessage(kMeldungOK, "keine weiteren Linien");
    } else {
      fenster = &Station("100");
    }
    QxFStatForm& f = *fenster;
    ui::Grid& g = fall.polar ? f.FStatPolarGitter : f.FStatGitter;
    const int& anzahl = fall.polar ? f.FstatPolarAnzahl : f.FstatAnzahl;
    for (int k = 0; k < fall.grenze; ++k) {
      if (fall.polar)
        Polar(f, std::to_string(10001 + k), Gon(0.3 * k), "100", "20", "");
      else
        Anschluss(f, std::to_string(1001 + k), Gon(400.0 * k / 102), "100", "100");
    }
    EXPECT_EQ(anzahl, fall.grenze);
    job_->h.answerMessage(kMeldungOK, fall.meldung);
    Zelle(g, std::to_string(fall.polar ? 11002 : 1102));
    Enter(g);
    EXPECT_TRUE(job_->h.scriptDone());
    EXPECT_EQ(anzahl, fall.grenze);
    EXPECT_EQ(g.textMatrix(fall.grenze + 1, 0), "");
    EXPECT_EQ(g.col(), 0);
    if (!fall.polar) {
      ui::user::click(f.FstatBerechnen(0));
      EXPECT_EQ(f.FstatBerechnen(2).caption(), "Stp.übernehmen");
      EXPECT_NEAR(f.FstatStpRechts, 1000, 1e-6);
      EXPECT_NEAR(f.FstatStpHoch, 1000, 1e-6);
    }
    if (fall.polar)  // the polar points are dropped
      job_->h.answerMessage(kMeldungNein, "Jetzt übernehmen ?");
    job_->h.answerMessage(kMeldungJa, "beenden ?");
    ui::user::closeByFrame(f);
  }
}

// GSI-8 lines of a measurement file: the station (code block 60), an
// observation (point number, Hz and V in 1/100000 gon, slope distance in mm).
std::string GsiStation(const std::string& pnr) {
  char t[64];
  std::snprintf(t, sizeof t, "410001+00000060 42....+%08d \r\n", std::stoi(pnr));
  return t;
}
std::string GsiMessung(const std::string& pnr, double hz, double v, double s) {
  char t[128];
  std::snprintf(t, sizeof t, "110002+%08d 21.322+%08ld 22.322+%08ld 31..00+%08ld \r\n",
                std::stoi(pnr), std::lround(hz * 100000), std::lround(v * 100000),
                std::lround(s * 1000));
  return t;
}

// The limits of a measurement file: 10001 lines, 1001 observations in a
// block, 101 connection points in a block. At the limit the block is read;
// one more is refused with a message, nothing is read and the station
// inputs are free again.
TEST_F(FStat, MessdateiGrenzenTabelle) {
  const std::string anschluss = GsiStation("100") + GsiMessung("11", 375, 100, 100) +
                                GsiMessung("12", 75, 100, 100) + GsiMessung("13", 175, 100, 100);
  auto leerzeilen = [](int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += "\r\n";
    return t;
  };
  auto polar = [](int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += GsiMessung(std::to_string(5001 + i), 0.3 * i, 100, 20);
    return t;
  };
  auto kreis = [](int n) {
    std::string t = GsiStation("100");
    for (int k = 0; k < n; ++k) t += GsiMessung(std::to_string(1001 + k), 400.0 * k / 102, 100, 100);
    return t;
  };
  struct Fall {
    const char* name;
    std::string inhalt;
    const char* meldung;  // empty: read
    int anschluss, polar;
  };
  const std::vector<Fall> faelle = {
      {"10001 Zeilen", anschluss + leerzeilen(9997), "", 3, 0},
      {"10002 Zeilen", anschluss + leerzeilen(9998), "Die Datei hat mehr als 10001 Zeilen.", 0, 0},
      {"1001 Messungen", anschluss + polar(998), "", 3, 998},
      {"1002 Messungen", anschluss + polar(999),
       "Zeile 1003: mehr als 1001 Messungen im Meßblock (Standpunkt 100)", 0, 0},
      {"101 Anschlußpunkte", kreis(101), "", 101, 0},
      {"102 Anschlußpunkte", kreis(102), "Zu viele Anschlußpunkte (höchstens 101) !", 0, 0},
  };
  std::vector<Punkt> punkte = kPunkte;
  for (const Punkt& p : Kreispunkte(102)) punkte.push_back(p);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(punkte);
    auto& f = GsiGelesen(fall.inhalt, fall.meldung);
    EXPECT_TRUE(job_->h.scriptDone());
    EXPECT_EQ(f.FstatAnzahl, fall.anschluss);
    EXPECT_EQ(f.FstatPolarAnzahl, fall.polar);
    // Refused: the station inputs are open for typing again.
    EXPECT_EQ(f.FstatStandPnr.enabled(), *fall.meldung != '\0');
    EXPECT_EQ(f.FStatGitter.enabled(), *fall.meldung != '\0');
    job_->h.answerMessage(kMeldungJa, "beenden ?");
    ui::user::closeByFrame(f);
  }
}

// A CADdy observation line: number in 1-16, Hz in 17-24, distance in
// 25-33, 34-44 not read, reflector height in 45-50, then what follows.
std::string CaddyMessung(const std::string& pnr, const std::string& hz, const std::string& s,
                         const std::string& rest) {
  auto rechts = [](const std::string& t, std::size_t n) {
    return std::string(n - t.size(), ' ') + t;
  };
  return pnr + std::string(16 - pnr.size(), ' ') + rechts(hz, 8) + rechts(s, 9) +
         std::string(11, ' ') + rechts("0.00", 6) + rest + "\r\n";
}

// Lines of a measurement file that carry no record are skipped and the rest
// is read: a header line before the GSI station, the DOS end-of-file byte
// Ctrl-Z alone on the last line, remarks after column 50 of a CADdy file
// (those columns are not read). CADdy point numbers are their columns with
// the blanks removed, kept as text: in a job numbered with leading zeros
// the targets are its connection points.
TEST_F(FStat, MessdateiZeilenOhneSatzUndCaddyNummernAlsText) {
  struct Fall {
    const char* name;
    const char* datei;
    int knopf;  // 0 GSI, 1 CADdy
    std::string inhalt;
    const char* vorsatz;  // the job's numbers: vorsatz + "11", "12", "13"
  };
  const std::vector<Fall> faelle = {
      {"GSI mit Kopfzeile und Ctrl-Z", "kopf.gsi", 0,
       "GSI-8 Stadtpark, Station 100 vom 12.03.2024\r\n" + GsiStation("100") +
           GsiMessung("11", 375, 100, 100) + GsiMessung("12", 75, 100, 100) +
           GsiMessung("13", 175, 100, 100) + "\x1a",
       ""},
      {"CADdy mit Bemerkungen und Ctrl-Z", "bemerkung.dat", 1,
       "-100\r\n" + CaddyMessung("11", "375.0000", "100.000", " Grenzstein gefunden") +
           CaddyMessung("12", "75.0000", "100.000", " Bolzen") +
           CaddyMessung("13", "175.0000", "100.000", "") + "\x1a\r\n",
       ""},
      {"CADdy mit führenden Nullen", "nullen.dat", 1,
       "-00100\r\n" + CaddyMessung("0011", "375.0000", "100.000", "") +
           CaddyMessung("0012", "75.0000", "100.000", "") +
           CaddyMessung("0013", "175.0000", "100.000", ""),
       "00"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const std::string v = fall.vorsatz;
    Neu({{v + "11", 1000, 1100}, {v + "12", 1100, 1000}, {v + "13", 1000, 900}});
    const auto datei = job_->Ordner() / fall.datei;
    testsupport::DateiBytesSchreiben(datei, fall.inhalt);
    auto& f = Oeffnen();
    job_->h.answerFile({datei.string()});
    ui::user::click(f.FstatAusGSI(fall.knopf));
    EXPECT_TRUE(job_->h.scriptDone());
    EXPECT_EQ(f.FstatStandPnr.text(), v + "100");
    ASSERT_EQ(f.FstatAnzahl, 3);
    EXPECT_EQ(f.FstatPolarAnzahl, 0);
    EXPECT_EQ(f.FstatAnschlPunktnr[0], v + "11");
    EXPECT_EQ(f.FstatAnschlPunktnr[2], v + "13");
    EXPECT_EQ(f.FstatAusGSI(0).caption(), "(Dateiende Meßdatei)");
    job_->h.answerMessage(kMeldungJa, "beenden ?");
    ui::user::closeByFrame(f);
  }
}

// --- file data in the other face ------------------------------------------------

// A point observed twice in one block: a later observation whose direction
// differs by more than 199 gon from an earlier one of the same number is
// brought to the earlier one's face, Hz - 200 (+ 400 below 0) and
// V := 400 - V, when the station's polar points are shown. Both rows then
// give the same point (station (1000, 1000), orientation 25).
TEST_F(FStat, ZweiteLageAusDerDateiGedreht) {
  struct Fall {
    const char* name;
    double hz1, v1, hz2, v2;
    const char *pnr2, *hz, *v;  // row 2 as shown
  };
  const std::vector<Fall> faelle = {
      {"erste, dann zweite Lage", 75, 95, 275.0004, 305.0002, "201", "75.0004", "94.9998"},
      {"über Null", 399.9, 100, 199.9002, 300, "201", "399.9002", "100.0000"},
      {"zweite, dann erste Lage", 275, 305, 75.0004, 94.9998, "201", "275.0004", "305.0002"},
      {"andere Nummer", 75, 95, 275.0004, 305.0002, "202", "275.0004", "305.0002"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    auto& f = GsiGelesen(GsiStation("100") + GsiMessung("11", 375, 100, 100) +
                         GsiMessung("12", 75, 100, 100) + GsiMessung("13", 175, 100, 100) +
                         GsiMessung("201", fall.hz1, fall.v1, 20) +
                         GsiMessung(fall.pnr2, fall.hz2, fall.v2, 20));
    ASSERT_EQ(f.FstatPolarAnzahl, 2);
    ui::user::click(f.FstatBerechnen(0));
    ui::user::click(f.FstatBerechnen(2));
    ui::Grid& g = f.FStatPolarGitter;
    ASSERT_TRUE(g.visible());
    EXPECT_EQ(g.textMatrix(2, 0), fall.pnr2);
    EXPECT_EQ(g.textMatrix(2, 4), fall.hz);
    EXPECT_EQ(g.textMatrix(2, 5), fall.v);
    EXPECT_EQ(BibFormatZahl(Wert(f.FstatPolarRichtung[1]), -1, 4), fall.hz);
    EXPECT_EQ(BibFormatZahl(Wert(f.FstatPolarVertikal[1]), -1, 4), fall.v);
    if (std::string(fall.pnr2) == "201") {
      // Both faces give the point within a millimetre.
      EXPECT_NEAR(f.FstatPolarRechts[1], f.FstatPolarRechts[0], 1e-3);
      EXPECT_NEAR(f.FstatPolarHoch[1], f.FstatPolarHoch[0], 1e-3);
    }
    job_->h.answerMessage(kMeldungNein, "Jetzt übernehmen ?");  // the polar points are dropped
    job_->h.answerMessage(kMeldungJa, "beenden ?");
    ui::user::closeByFrame(f);
  }
}

// Point 201 from the instrument in both faces (station (1000, 1000),
// orientation 25): face I Hz 75, V 100, face II Hz 275.0004, V 300; "Messungen
// mitteln" reduces face II to face I before the mean, Hz 75.0002, V 100, and
// 201 is stored 10 m from the station at the bearing 100.0002 gon.
TEST_F(FStat, BeideLagenVomInstrumentGemittelt) {
  Neu({{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}});
  auto& f = StationUebernommen();
  f.TheoPolarmessung("201", "75", "100", "10", "1.3", "", "");
  f.TheoPolarmessung("201", "275.0004", "300", "10", "1.3", "", "");
  ASSERT_EQ(f.FstatPolarAnzahl, 2);
  ASSERT_EQ(f.FstatBerechnen(2).caption(), "Messungen mitteln");
  job_->h.expectModal<QxMMittForm>([](QxMMittForm& m) {
    EXPECT_EQ(m.NeuerPunktHz.caption(), " 75.0002");
    EXPECT_EQ(m.NeuerPunktVk.caption(), "100.0000");
    ui::user::click(m.MMittMitteln(0));
  });
  ui::user::click(f.FstatBerechnen(2));
  ASSERT_EQ(f.FstatPolarAnzahl, 1);
  ASSERT_EQ(f.FstatBerechnen(2).caption(), "Pkte übernehmen");
  ui::user::click(f.FstatBerechnen(2));
  const int i = KorIndex(Wert("201"));
  ASSERT_GE(i, 0);
  const double t = 100.0002 * std::numbers::pi / 200;
  EXPECT_NEAR(Kor().KorRechts(i), 1000 + 10 * std::sin(t), 1e-6);
  EXPECT_NEAR(Kor().KorHoch(i), 1000 + 10 * std::cos(t), 1e-6);
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
}

// --- the line mark "L" ----------------------------------------------------------------

// The instrument hands over four polar points, the second to the fourth
// marked "L" (joined to the point before). Deleting row 1 and a take-over
// cancelled at the last point move the mark, its line and its batch field
// with their rows.
TEST_F(FStat, LinienmarkeWandertMitIhrerZeile) {
  Neu({{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}, {"304", 5, 5}});
  auto& f = StationUebernommen();
  const auto staVorher = Auftrag::Zeilen(job_->Stapeldatei());
  struct Messung {
    const char *pnr, *hz, *liver;
  };
  for (const Messung& m : {Messung{"301", "75", ""}, Messung{"302", "100", "L"},
                           Messung{"303", "125", "L"}, Messung{"304", "150", "L"}})
    f.TheoPolarmessung(m.pnr, m.hz, "100", "10", "1.3", "", m.liver);
  ASSERT_EQ(f.FstatPolarAnzahl, 4);
  ui::Grid& g = f.FStatPolarGitter;
  EXPECT_EQ(g.textMatrix(2, 9), "L");
  // Lines join 302-303 and 303-304 (the entries of the later points).
  EXPECT_LT(f.FstatPolarLiverLinien[1].Handle, 0);
  EXPECT_GE(f.FstatPolarLiverLinien[2].Handle, 0);
  EXPECT_GE(f.FstatPolarLiverLinien[3].Handle, 0);

  g.select(1, 0);
  job_->h.answerMessage(kMeldungJa, "1. Messung löschen ?");
  fenstertest::Taste(g, ui::key::Delete);
  ASSERT_EQ(f.FstatPolarAnzahl, 3);
  const std::vector<std::string> nummern = {"302", "303", "304"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(f.FstatPolarPunktnr[i], nummern[i]);
    EXPECT_EQ(f.FstatPolarLiver[i], "L") << i;
    EXPECT_EQ(g.textMatrix(i + 1, 0), nummern[i]);
    EXPECT_EQ(g.textMatrix(i + 1, 9), "L") << i;
  }
  EXPECT_GE(f.FstatPolarLiverLinien[1].Handle, 0);
  EXPECT_GE(f.FstatPolarLiverLinien[2].Handle, 0);
  EXPECT_LT(f.FstatPolarLiverLinien[3].Handle, 0);

  // 304 exists: the question cancelled, 302 and 303 are stored and 304
  // moves to row 1 with its mark.
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::closeByFrame(d); });
  ui::user::click(f.FstatBerechnen(2));
  ASSERT_EQ(f.FstatPolarAnzahl, 1);
  EXPECT_EQ(f.FstatPolarPunktnr[0], "304");
  EXPECT_EQ(f.FstatPolarLiver[0], "L");
  EXPECT_EQ(g.textMatrix(1, 9), "L");
  EXPECT_GE(f.FstatPolarLiverLinien[0].Handle, 0);
  // Again: the old 304 is overwritten.
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) {
    ui::user::click(d.PDoppAltenLöschen);
    ui::user::click(d.PDoppOK);
  });
  ui::user::click(f.FstatBerechnen(2));
  EXPECT_EQ(f.FstatPolarAnzahl, 0);
  const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
  const std::vector<std::string> psn(sta.begin() + static_cast<long>(staVorher.size()), sta.end());
  EXPECT_EQ(psn, (std::vector<std::string>{
                     "PSN      302       100.0000       100.0000       10.0000         1.3000"
                     "             L",
                     "PSN      303       125.0000       100.0000       10.0000         1.3000"
                     "             L",
                     "PSN      304       150.0000       100.0000       10.0000         1.3000"
                     "             L"}));
  // No line is left in the graphics but the station's three.
  EXPECT_EQ(Grafik().GrafikLinienliste.size(), 3u);
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
}

// A polar point with the line mark "L" and no symbol, one with the symbol
// "L" and no mark, and one with both: the replay of the recorded module into
// an empty job stores each with the symbol the window stored and carries the
// marks as written.
TEST_F(FStat, LinienmarkeOhneSymbolAbgespielt) {
  const std::vector<Punkt> anschluss = {{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}};
  Neu(anschluss);
  auto& f = StationUebernommen();
  struct Zeile {
    const char *pnr, *hz, *symbol, *liver;
  };
  const Zeile zeilen[] = {{"301", "75", "7", ""}, {"302", "100", "", "L"},
                          {"303", "125", "L", ""}, {"304", "150", "03", "L"}};
  for (const Zeile& z : zeilen)
    f.TheoPolarmessung(z.pnr, z.hz, "100", "10", "1.3", z.symbol, z.liver);
  ui::user::click(f.FstatBerechnen(2));
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
  for (const Zeile& z : zeilen) {
    const int i = KorIndex(Wert(z.pnr));
    ASSERT_GE(i, 0) << z.pnr;
    EXPECT_EQ(Kor().KorSymbol(i), z.symbol) << z.pnr;
  }
  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);
  const std::string dru = Auftrag::Bytes(job_->Protokoll());

  Neu(anschluss);
  job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    auto& g = static_cast<QxFStatForm&>(w);
    ASSERT_EQ(g.FstatPolarAnzahl, 4);
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(g.FstatPolarSymbol[k], zeilen[k].symbol) << k;
      EXPECT_EQ(g.FstatPolarLiver[k], zeilen[k].liver) << k;
    }
  });
  for (const Zeile& z : zeilen) {
    const int i = KorIndex(Wert(z.pnr));
    ASSERT_GE(i, 0) << z.pnr;
    EXPECT_EQ(Kor().KorSymbol(i), z.symbol) << z.pnr;
  }
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
}

// The first polar entry from `ab` on that holds anything (-1: none).
long BelegtAb(const QxFStatForm& f, int ab) {
  for (std::size_t k = static_cast<std::size_t>(ab); k < f.FstatPolarPunktnr.size(); ++k)
    if (!f.FstatPolarPunktnr[k].empty() || f.FstatPolarRichtung[k] != 0 ||
        f.FstatPolarVertikal[k] != 0 || f.FstatPolarDistanz[k] != 0 || f.FstatPolarRechts[k] != 0 ||
        f.FstatPolarHoch[k] != 0 || f.FstatPolarHoehe[k] != 0 || !f.FstatPolarSymbol[k].empty() ||
        f.FstatPolarReflh[k] != 0 || !f.FstatPolarLiver[k].empty())
      return static_cast<long>(k);
  return -1;
}

// Three points from the instrument (302 and 303 marked "L") taken over;
// then, at the same station, 304, 305 (symbol 4) and 306 typed, row 1 (304)
// deleted with the Delete key, 307 typed and taken over. The typed rows show
// no mark, and none is recorded (before, they took the marks the instrument
// rows had left in their entries: 305 and 306 were recorded with "L"). The
// batch file is the hand-written fixture; its replay into a fresh job stores
// the same points with the same symbols and carries the same marks.
TEST_F(FStat, GetippteZeileNachLoeschenOhneFremdeLinienmarke) {
  Neu(kPunkte);
  auto& f = StationUebernommen(true);
  ui::Grid& g = f.FStatPolarGitter;
  f.TheoPolarmessung("301", "75", "100", "10", "1.3", "7", "");
  f.TheoPolarmessung("302", "100", "100", "10", "1.3", "", "L");
  f.TheoPolarmessung("303", "125", "100", "10", "1.3", "3", "L");
  ASSERT_EQ(f.FstatPolarAnzahl, 3);
  ui::user::click(f.FstatBerechnen(2));
  ASSERT_EQ(f.FstatPolarAnzahl, 0);
  Polar(f, "304", "150", "100", "10", "");
  Polar(f, "305", "175", "100", "10", "4");
  Polar(f, "306", "200", "100", "10", "");
  g.select(1, 0);
  job_->h.answerMessage(kMeldungJa, "1. Messung löschen ?");
  fenstertest::Taste(g, ui::key::Delete);
  ASSERT_EQ(f.FstatPolarAnzahl, 2);
  EXPECT_EQ(BelegtAb(f, 2), -1);
  EXPECT_EQ(g.row(), 3);
  Polar(f, "307", "225", "100", "10", "");
  ASSERT_EQ(f.FstatPolarAnzahl, 3);
  // Each row's mark in force is the one its grid row shows.
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(f.FstatPolarLiver[static_cast<std::size_t>(k)], g.textMatrix(k + 1, 9)) << k;
  ui::user::click(f.FstatBerechnen(2));
  EXPECT_EQ(f.FstatPolarAnzahl, 0);
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::click(f.FstatEnd(10));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("fstat-zeile-geloescht.sta"));

  struct Gespeicherter {
    std::string pnr, symbol;
    double r, h, z;
  };
  std::vector<Gespeicherter> fenster;
  for (const char* pnr : {"100", "301", "302", "303", "305", "306", "307"}) {
    const int i = KorIndex(Wert(pnr));
    ASSERT_GE(i, 0) << pnr;
    fenster.push_back(
        {pnr, Kor().KorSymbol(i), Kor().KorRechts(i), Kor().KorHoch(i), Kor().KorHoehe(i)});
  }
  EXPECT_LT(KorIndex(Wert("304")), 0);
  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);

  Neu(kPunkte);
  const std::vector<std::string> marken = {"", "L", "L", "", "", ""};
  job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    auto& r = static_cast<QxFStatForm&>(w);
    ASSERT_EQ(r.FstatPolarAnzahl, 6);
    for (std::size_t k = 0; k < marken.size(); ++k) EXPECT_EQ(r.FstatPolarLiver[k], marken[k]) << k;
  });
  for (const Gespeicherter& p : fenster) {
    const int i = KorIndex(Wert(p.pnr));
    ASSERT_GE(i, 0) << p.pnr;
    EXPECT_EQ(Kor().KorSymbol(i), p.symbol) << p.pnr;
    EXPECT_NEAR(Kor().KorRechts(i), p.r, 1e-9) << p.pnr;
    EXPECT_NEAR(Kor().KorHoch(i), p.h, 1e-9) << p.pnr;
    EXPECT_NEAR(Kor().KorHoehe(i), p.z, 1e-9) << p.pnr;
  }
  EXPECT_LT(KorIndex(Wert("304")), 0);
}

// A measurement file's block with 39 polar rows fills the 40-row grid to
// its last row; 201 is measured in both faces. Row 3 deleted with the Delete
// key: the emptied last row keeps no entry (before, it kept a copy of the
// last observation, which a row typed there took over). "Messungen mitteln"
// then brings back one row fewer, and the entry below them holds nothing
// either.
TEST_F(FStat, MessdateiVollesGitterZeileGeloeschtUndGemittelt) {
  Neu(kPunkte);
  std::string inhalt = GsiStation("100") + GsiMessung("11", 375, 100, 100) +
                       GsiMessung("12", 75, 100, 100) + GsiMessung("13", 175, 100, 100) +
                       GsiMessung("201", 75, 100, 20) + GsiMessung("201", 275.0004, 300, 20);
  for (int i = 0; i < 37; ++i) inhalt += GsiMessung(std::to_string(5001 + i), 0.5 * i, 100, 20);
  auto& f = GsiGelesen(inhalt);
  ASSERT_EQ(f.FstatPolarAnzahl, 39);
  ui::user::click(f.FstatBerechnen(0));
  ui::user::click(f.FstatBerechnen(2));
  ui::Grid& g = f.FStatPolarGitter;
  ASSERT_TRUE(g.visible());
  ASSERT_EQ(g.rows(), 40);
  ASSERT_EQ(g.textMatrix(39, 0), "5037");

  g.select(3, 0);
  job_->h.answerMessage(kMeldungJa, "3. Messung löschen ?");
  fenstertest::Taste(g, ui::key::Delete);
  ASSERT_EQ(f.FstatPolarAnzahl, 38);
  EXPECT_EQ(g.textMatrix(38, 0), "5037");
  EXPECT_EQ(f.FstatPolarPunktnr[37], "5037");
  for (int c = 0; c < g.cols(); ++c) EXPECT_EQ(g.textMatrix(39, c), "") << c;
  EXPECT_EQ(BelegtAb(f, 38), -1);

  ASSERT_EQ(f.FstatBerechnen(2).caption(), "Messungen mitteln");
  job_->h.expectModal<QxMMittForm>([](QxMMittForm& m) { ui::user::click(m.MMittMitteln(0)); });
  ui::user::click(f.FstatBerechnen(2));
  ASSERT_EQ(f.FstatPolarAnzahl, 37);
  EXPECT_EQ(f.FstatPolarPunktnr[0], "201");
  EXPECT_EQ(f.FstatPolarPunktnr[36], "5037");
  EXPECT_EQ(BelegtAb(f, 37), -1);
  job_->h.answerMessage(kMeldungNein, "Jetzt übernehmen ?");  // the polar points are dropped
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
}

// --- batch lines, station numbers, rows without number -------------------------------

// A free station with a polar point, "Neuer Stp.", then a polar connection
// with a polar point: the batch file holds the free station's module with
// its PSN line and its end, and nothing of the polar connection (it records
// no module, so its points write no PSN line).
TEST_F(FStat, PsnZeilenNurImOffenenModul) {
  Neu(kPunkte);
  auto& f = StationUebernommen(true);
  Polar(f, "201", "75", "100", "10", "3");
  ui::user::click(f.FstatBerechnen(2));
  ui::user::click(f.FstatNeu);
  // Station 11 is known: its polar connection to 12 (bearing 150 gon).
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
  Eingeben(f.FstatStandPnr, "11");
  ASSERT_EQ(f.FstatBerechnen(0).caption(), "Anschluß rechnen");
  Eingeben(f.FStatStandSym, "");
  Eingeben(f.FStatInstrumentenHöhe, "");
  Eingeben(f.FStatReflektorHöhe, "");
  Anschluss(f, "12", "150", "100", "141.421");
  ui::user::click(f.FstatBerechnen(0));
  ui::user::click(f.FstatBerechnen(2));
  Polar(f, "202", "150", "100", "10", "");
  ui::user::click(f.FstatBerechnen(2));
  // Orientation 0: 202 lies 10 m from 11 at bearing 150.
  const int i = KorIndex(Wert("202"));
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorRechts(i), 1000 + 10 * std::sqrt(0.5), 5e-4);
  EXPECT_NEAR(Kor().KorHoch(i), 1100 - 10 * std::sqrt(0.5), 5e-4);
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
  auto erwartet = Auftrag::Zeilen(std::filesystem::path("data") / "fstat-station.sta");
  erwartet.resize(11);  // the module up to the PSN line of 201
  erwartet.insert(erwartet.end(), {"E  (Ende)", "EM  (Ende Modul  VR 19.70 Polare Punkte)",
                                    "C ________________________"});
  EXPECT_EQ(Auftrag::Zeilen(job_->Stapeldatei()), erwartet);
}

// Another number typed into the station box while a polar connection is set
// up: another known number asks the station question again and takes the
// place of the first; a number the store does not hold leads back to free
// stationing, a free station from three rows.
TEST_F(FStat, AndereStationsnummerImPolarenAnschluss) {
  Neu(kPunkte);
  auto& f = Oeffnen();
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
  Eingeben(f.FstatStandPnr, "11");
  ASSERT_EQ(f.caption(), "Polare Punkte - Anschlußpunkt");
  ASSERT_EQ(f.FStatGitter.rows(), 2);
  EXPECT_EQ(BibTrimAlles(Wert(f.FstatStandHoch.caption())), "1100.000");
  // Known number 12: asked again, its coordinates shown.
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
  Ersetzen(f.FstatStandPnr, "12");
  EXPECT_EQ(f.caption(), "Polare Punkte - Anschlußpunkt");
  EXPECT_EQ(f.FstatStpPnr, "12");
  EXPECT_EQ(BibTrimAlles(Wert(f.FstatStandRechts.caption())), "1100.000");
  EXPECT_EQ(BibTrimAlles(Wert(f.FstatStandHoch.caption())), "1000.000");
  // New number 100: the start state, a free station from three rows.
  Ersetzen(f.FstatStandPnr, "100");
  EXPECT_EQ(f.caption(), "Freie Stationierung - Anschlußpunkte");
  EXPECT_EQ(f.FstatStandPnr.text(), "100");
  EXPECT_EQ(f.FstatBerechnen(0).caption(), "Rechnen Helmert");
  EXPECT_TRUE(f.FstatBerechnen(1).visible());
  EXPECT_GT(f.FStatGitter.rows(), 2);
  EXPECT_EQ(f.FstatStandRechts.caption(), "");
  Eingeben(f.FStatStandSym, "");
  Eingeben(f.FStatInstrumentenHöhe, "");
  Eingeben(f.FStatReflektorHöhe, "");
  DreiAnschluesse(f);
  ui::user::click(f.FstatBerechnen(0));
  ui::user::click(f.FstatBerechnen(2));
  const int s = KorIndex(Wert("100"));
  ASSERT_GE(s, 0);
  EXPECT_NEAR(Kor().KorRechts(s), 1000, 1e-6);
  EXPECT_NEAR(Kor().KorHoch(s), 1000, 1e-6);
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
}

// Station 13 typed by mistake and taken for a polar connection; instrument
// height 1.6, reflector height 1.3 and the connection row to 11 (Hz 250,
// V 100, 141.421) typed. The station corrected to 12 and "Orientierung"
// chosen: 12's values are shown, the heights and the row stay, one row.
// "Anschluß rechnen" waits for the row to be confirmed (Enter in its
// reflector height). From 12 (1100, 1000) to 11 (1000, 1100) the bearing is
// 350 gon: orientation 100; dL = 141.4214 - 141.421 = 0.000; dHo = 50.000
// + 1.3 - 1.6 - 50.060 = -0.360. The Protokoll block names 12 with its
// coordinates. Then the same in another window, corrected to 100, a number
// the store does not hold: back to free stationing with the heights and
// the row kept; with a second row to 13 (Hz 150) Helmert puts 100 on 12's
// place.
TEST_F(FStat, AndereBekannteStationBehaeltDieEingaben) {
  Neu(kPunkte);
  auto erfasst = [&]() -> QxFStatForm& {
    auto& f = Oeffnen();
    job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
    Eingeben(f.FstatStandPnr, "13");
    Eingeben(f.FStatStandSym, "");
    Eingeben(f.FStatInstrumentenHöhe, "1,6");
    Eingeben(f.FStatReflektorHöhe, "1.3");
    Anschluss(f, "11", "250", "100", "141.421");
    return f;
  };
  auto eingabenDa = [](QxFStatForm& f) {
    EXPECT_EQ(f.FStatInstrumentenHöhe.text(), "1.6");
    EXPECT_EQ(f.FStatReflektorHöhe.text(), "1.3");
    EXPECT_DOUBLE_EQ(f.FstatInstrumentenhoehe, 1.6);
    EXPECT_DOUBLE_EQ(f.FstatReflektorhoehe, 1.3);
    const std::vector<std::string> zeile = {"11", "250", "100", "141.421", "1.300"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(f.FStatGitter.textMatrix(1, k < 1 ? 0 : k + 3), zeile[k]);
    EXPECT_EQ(f.FstatAnzahl, 1);
    EXPECT_EQ(f.FstatAnschlPunktnr[0], "11");
    EXPECT_DOUBLE_EQ(f.FstatAnschlDistanz[0], 141.421);
  };
  {
    auto& f = erfasst();
    ASSERT_EQ(f.caption(), "Polare Punkte - Anschlußpunkt");
    ASSERT_TRUE(f.FstatBerechnen(0).enabled());
    job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
    Ersetzen(f.FstatStandPnr, "12");
    EXPECT_TRUE(job_->h.scriptDone());
    EXPECT_EQ(f.caption(), "Polare Punkte - Anschlußpunkt");
    EXPECT_EQ(f.FstatStpPnr, "12");
    EXPECT_EQ(f.FstatStandRechts.caption(), "1100.000");
    EXPECT_EQ(f.FstatStandHoch.caption(), "1000.000");
    EXPECT_EQ(f.FStatStandHöhe.caption(), "50.060");
    EXPECT_EQ(f.FStatGitter.rows(), 2);
    eingabenDa(f);
    EXPECT_EQ(f.FstatBerechnen(0).caption(), "Anschluß rechnen");
    EXPECT_FALSE(f.FstatBerechnen(0).enabled());
    ui::user::clickCell(f.FStatGitter, 1, 7);
    Enter(f.FStatGitter);
    ASSERT_TRUE(f.FstatBerechnen(0).enabled());
    ui::user::click(f.FstatBerechnen(0));
    EXPECT_NEAR(f.FstatStpOrientierung, 100, 1e-9);
    ui::user::click(f.FstatBerechnen(2));
    const std::string dru = fenstertest::Fixture("fstat-anschluss-korrigiert.dru");
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
    EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()), dru);
    job_->h.answerMessage(kMeldungJa, "beenden ?");
    ui::user::closeByFrame(f);
  }
  {
    auto& f = erfasst();
    Ersetzen(f.FstatStandPnr, "100");
    EXPECT_EQ(f.caption(), "Freie Stationierung - Anschlußpunkte");
    EXPECT_EQ(f.FstatStandPnr.text(), "100");
    EXPECT_EQ(f.FstatStandRechts.caption(), "");
    EXPECT_EQ(f.FstatBerechnen(0).caption(), "Rechnen Helmert");
    EXPECT_TRUE(f.FstatBerechnen(1).visible());
    EXPECT_GT(f.FStatGitter.rows(), 2);
    eingabenDa(f);
    ui::user::clickCell(f.FStatGitter, 2, 0);
    Anschluss(f, "13", "150", "100", "141.421");
    EXPECT_EQ(f.FstatAnzahl, 2);
    ui::user::click(f.FstatBerechnen(0));
    EXPECT_NEAR(f.FstatStpRechts, 1100, 1e-6);
    EXPECT_NEAR(f.FstatStpHoch, 1000, 1e-6);
    job_->h.answerMessage(kMeldungJa, "beenden ?");
    ui::user::closeByFrame(f);
  }
}

// The station question closed by its close box, without a button, leaves
// the window as it was: station 11 taken for a polar connection, the
// instrument height and the connection row to 12 typed, then the station
// box left again and the question closed. The connection is then computed
// from that row (12 lies at bearing 150 gon from 11: orientation 0), also
// after another known number whose question was closed the same way. Esc
// answers "Zurück": the start state, the station box emptied and focused.
TEST_F(FStat, StationsfrageOhneAntwortAendertNichts) {
  Neu(kPunkte);
  auto& f = Oeffnen();
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
  Eingeben(f.FstatStandPnr, "11");
  ASSERT_EQ(f.caption(), "Polare Punkte - Anschlußpunkt");
  Eingeben(f.FStatStandSym, "4");
  Eingeben(f.FStatInstrumentenHöhe, "1,6");
  Eingeben(f.FStatReflektorHöhe, "1.3");
  for (const char* zelle : {"12", "150", "100", "141.421"}) {
    Zelle(f.FStatGitter, zelle);
    Enter(f.FStatGitter);
  }
  ASSERT_EQ(f.FStatGitter.col(), 7);
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) {
    EXPECT_EQ(d.Dialog_Wahlfeld2.caption(), "Zurück");
    ui::user::closeByFrame(d);
  });
  ui::user::focus(f.FstatStandPnr);
  ui::user::focus(f.FStatInstrumentenHöhe);
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_EQ(f.caption(), "Polare Punkte - Anschlußpunkt");
  EXPECT_EQ(f.FstatStandPnr.text(), "11");
  EXPECT_EQ(f.FStatStandSym.text(), "4");
  EXPECT_EQ(BibTrimAlles(Wert(f.FstatStandHoch.caption())), "1100.000");
  EXPECT_EQ(f.FStatInstrumentenHöhe.text(), "1.6");
  EXPECT_DOUBLE_EQ(f.FstatInstrumentenhoehe, 1.6);
  EXPECT_EQ(f.FStatReflektorHöhe.text(), "1.3");
  EXPECT_EQ(f.FStatGitter.rows(), 2);
  EXPECT_EQ(f.FStatGitter.textMatrix(1, 0), "12");
  EXPECT_EQ(f.FStatGitter.textMatrix(1, 6), "141.421");
  EXPECT_EQ(f.FStatGitter.textMatrix(1, 7), "1.300");
  EXPECT_EQ(f.FstatAnschlPunktnr[0], "12");
  EXPECT_EQ(f.FstatBerechnen(0).caption(), "Anschluß rechnen");
  EXPECT_TRUE(f.FstatBerechnen(0).enabled());
  EXPECT_FALSE(f.FstatBerechnen(1).visible());
  // Another known number, the question closed the same way: the connection
  // keeps station 11, and the box shows 11 again.
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::closeByFrame(d); });
  Ersetzen(f.FstatStandPnr, "13");
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_EQ(f.FstatStandPnr.text(), "11");
  EXPECT_EQ(f.FstatStpPnr, "11");
  EXPECT_EQ(BibTrimAlles(Wert(f.FstatStandHoch.caption())), "1100.000");
  EXPECT_EQ(f.FStatGitter.textMatrix(1, 0), "12");
  ui::user::click(f.FstatBerechnen(0));
  EXPECT_NEAR(f.FstatStpOrientierung, 0, 1e-9);
  EXPECT_EQ(f.FstatBerechnen(2).caption(), "Weiter: polare P.");
  // Esc in the question: "Zurück".
  job_->h.expectModal<QxDialogForm>(
      [](QxDialogForm& d) { ui::user::key(d.Dialog_Wahlfeld1, ui::key::Escape); });
  ui::user::focus(f.FstatStandPnr);
  ui::user::focus(f.FStatInstrumentenHöhe);
  EXPECT_EQ(f.caption(), "Freie Stationierung - Anschlußpunkte");
  EXPECT_EQ(f.FstatStandPnr.text(), "");
  EXPECT_EQ(f.FStatInstrumentenHöhe.text(), "");
  EXPECT_EQ(f.FStatGitter.textMatrix(1, 0), "");
  EXPECT_EQ(f.FstatBerechnen(0).caption(), "Rechnen Helmert");
  EXPECT_EQ(f.activeControl(), &f.FstatStandPnr);
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
}

// A polar row typed without a number stops the take-over there: the point
// before it is stored, logged and recorded; the row without a number and the
// row after it stay in the grid, moved to its top. With the number typed,
// the next press stores both. The Protokoll is the hand-written fixture
// without its last line (202), then a second "Polare Punkte" record with 203
// and 202. 203, Hz 125: bearing 149.997329 gon from the station (999.996696,
// 999.995268), 10 m times M = 0.99997767 gives (+7.071206, -7.070613), so
// (1007.067902, 992.924655); its height is that of 201 (the same V and reflector
// height: 49.830 + 1.5 - 1.3). The batch module holds the PSN lines of 201,
// 203 and 202 in that order.
TEST_F(FStat, PolarzeileOhneNummerHaeltDieUebernahmeAn) {
  Neu(kPunkte);
  auto& f = StationUebernommen(true);
  Polar(f, "201", "75", "100", "10", "3");
  Polar(f, "", "125", "100", "10", "");
  Polar(f, "202", "175", "95", "20", "");
  ASSERT_EQ(f.FstatPolarAnzahl, 3);
  const std::string fixtur = fenstertest::Fixture("fstat-station.dru");
  const std::string zeile202 =
      "         999.998      980.057    51.599  175.0000  95.0000   20.000       202\r\n";
  ASSERT_EQ(fixtur.substr(fixtur.size() - zeile202.size()), zeile202);
  const std::string bis201 = fixtur.substr(0, fixtur.size() - zeile202.size());
  ui::user::click(f.FstatBerechnen(2));
  EXPECT_GE(KorIndex(Wert("201")), 0);
  EXPECT_LT(KorIndex(Wert("202")), 0);
  EXPECT_EQ(Kor().KorAnzahl(), 5);  // 11, 12, 13, the station, 201
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), bis201);
  // The two rows not stored, at the top of the grid with all their columns.
  ui::Grid& g = f.FStatPolarGitter;
  EXPECT_TRUE(g.visible());
  EXPECT_EQ(f.FstatPolarAnzahl, 2);
  EXPECT_EQ(f.FstatPolarPunktnr[0], "");
  EXPECT_EQ(f.FstatPolarPunktnr[1], "202");
  EXPECT_EQ(g.textMatrix(1, 0), "");
  EXPECT_EQ(g.textMatrix(1, 4), "125");
  EXPECT_EQ(g.textMatrix(2, 0), "202");
  EXPECT_EQ(g.textMatrix(2, 5), "95");
  EXPECT_EQ(g.textMatrix(2, 2), "980.057");
  EXPECT_EQ(g.textMatrix(3, 0), "");
  EXPECT_EQ(f.FstatBerechnen(2).caption(), "Pkte übernehmen");
  EXPECT_TRUE(f.FstatBerechnen(2).enabled());
  // The number typed into the first row, then the second press.
  g.select(1, 0);
  Zelle(g, "203");
  Enter(g);
  ui::user::click(f.FstatBerechnen(2));
  const int i = KorIndex(Wert("203"));
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorRechts(i), 1007.067902, 1e-6);
  EXPECT_NEAR(Kor().KorHoch(i), 992.924655, 1e-6);
  EXPECT_GE(KorIndex(Wert("202")), 0);
  EXPECT_EQ(f.FstatPolarAnzahl, 0);
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::click(f.FstatEnd(10));
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()),
            bis201 +
                "\r\n"
                "      ------------------------------------------------------------------------\r\n"
                "      |Quorvane                                           15.03.2024   09:30 |\r\n"
                "      |                                               /vermessung/auftrag.kor|\r\n"
                "      |Polare Punkte                                                 Seite  1|\r\n"
                "      ------------------------------------------------------------------------\r\n"
                "\r\n"
                "          Rechts        Hoch      Hoehe     Hz       Vk       sD         Pnr\r\n"
                "             (m)         (m)       (m)     (gon)    (gon)     (m)\r\n"
                "        1007.068      992.925    50.030  125.0000 100.0000   10.000"
                "       203\r\n" +
                zeile202);
  std::string sta = fenstertest::Fixture("fstat-station.sta");
  const std::string psn202 = "PSN      202";
  ASSERT_NE(sta.find(psn202), std::string::npos);
  sta.insert(sta.find(psn202),
             "PSN      203       125.0000       100.0000       10.0000         1.3000"
             "             \r\n");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), sta);
}

// The replay of a module whose second polar line is a bare "PSN" (a line
// broken off before its number and values) refuses the module at that line
// with the batch error message: neither the station nor a polar point is
// stored or logged, and the window closes without a further question.
TEST_F(FStat, AbgespielteZeileOhneNummerHaeltAn) {
  Neu(kPunkte);
  std::string bytes = fenstertest::Fixture("fstat-station.sta");
  const std::string psn202 = "PSN      202";
  ASSERT_NE(bytes.find(psn202), std::string::npos);
  bytes.insert(bytes.find(psn202), "PSN\r\n");
  const auto sta = job_->Ordner() / "fs.sta";
  testsupport::DateiBytesSchreiben(sta, bytes);
  int module = 0;
  EXPECT_EQ(job_->Abspielen(sta, {"Der Satz PSN ist unvollst\xC3\xA4ndig"},
                            [&](Berechnungsfenster&) { ++module; }),
            0);
  EXPECT_EQ(module, 0);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxFStatForm>(), nullptr);
  // The bare line is line 12 of the file.
  ASSERT_EQ(job_->Meldungen().size(), 1u);
  EXPECT_NE(job_->Meldungen()[0].find("\rZeile: 12\r"), std::string::npos);
  for (const char* p : {"100", "201", "202"}) EXPECT_LT(KorIndex(Wert(p)), 0) << p;
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
}

// --- what the window shows is what it stores ------------------------------------------

// Gauss-Krüger connection points, 13 without height. The rows are the sights
// of station 100 at (4512345.679, 5601234.566), height 123.456, instrument
// height 1.563, reflector height 1.300, orientation 57.3120 gon, rounded to
// 0.1 mgon and 1 mm.
const std::vector<Punkt> kGK = {{"11", 4512391.622, 5601309.215, 124.512},
                                {"12", 4512468.015, 5601137.253, 121.987},
                                {"13", 4512192.620, 5601086.456},
                                {"14", 4512292.817, 5601271.018, 125.003}};

struct Soll {
  const char* pnr;
  double r, h, z;
};

void Gespeichert(const Soll& p) {
  const int i = KorIndex(Wert(p.pnr));
  ASSERT_GE(i, 0) << p.pnr;
  EXPECT_NEAR(Kor().KorRechts(i), p.r, 2e-6) << p.pnr;
  EXPECT_NEAR(Kor().KorHoch(i), p.h, 2e-6) << p.pnr;
  EXPECT_NEAR(Kor().KorHoehe(i), p.z, 2e-6) << p.pnr;
}

// The station computed by Helmert, then corrected before "Stp.übernehmen":
// row 12's distance 156.330 -> 156.830 (completed with Enter, or typed and
// left by the click on "Stp.übernehmen"), or the instrument height 1.563 ->
// 1.663 (or 1.6634, more places than the box shows in the replay). Stored,
// logged and recorded is the fit of what the window shows; the replay of the
// recording into a fresh job stores the same points and writes the same
// Protokoll. Expected values by a short script: the
// similarity fit of the local polar coordinates (known minus transformed
// residuals, station height the 1/s-weighted mean of H + t - s cos V - i),
// polar point 201 (Hz 120, V 99, 45.678 m) from it. The corrected distance
// moves the station by 0.125 m to (4512345.565405, 5601234.614296,
// 123.457070); the instrument height leaves it in place and lowers it to
// 123.356011 (123.355611), while 201 keeps its height 124.436489 (i cancels
// out).
TEST_F(FStat, StpUebernehmenSpeichertDenAusgleichDesGezeigten) {
  enum class Korrektur { StreckeEnter, StreckeKnopf, Instrumentenhoehe };
  struct Fall {
    const char* name;
    Korrektur korrektur;
    const char* ih;
    Soll stand, p201;
  };
  const Soll standKorr{"100", 4512345.565405, 5601234.614296, 123.457070};
  const Soll p201Korr{"201", 4512361.493930, 5601191.855000, 124.437548};
  const Soll p201Ih{"201", 4512361.613340, 5601191.763400, 124.436489};
  const std::vector<Fall> faelle = {
      {"Strecke mit Enter", Korrektur::StreckeEnter, "", standKorr, p201Korr},
      {"Strecke, dann Stp.übernehmen", Korrektur::StreckeKnopf, "", standKorr, p201Korr},
      {"Instrumentenhöhe",
       Korrektur::Instrumentenhoehe,
       "1.663",
       {"100", 4512345.678927, 5601234.565872, 123.356011},
       p201Ih},
      {"Instrumentenhöhe mit vier Stellen",
       Korrektur::Instrumentenhoehe,
       "1.6634",
       {"100", 4512345.678927, 5601234.565872, 123.355611},
       p201Ih},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kGK);
    auto& f = Station("100", "5", "1.563", "1.3");
    Anschluss(f, "11", "377.8106", "99.4241", "87.658");
    Anschluss(f, "12", "85.4666", "100.7053", "156.330");
    Anschluss(f, "13", "193.7340", "100.2500", "212.989");
    Anschluss(f, "14", "281.1202", "98.7272", "64.225");
    ui::user::click(f.FstatBerechnen(0));
    ASSERT_EQ(f.FstatBerechnen(2).caption(), "Stp.übernehmen");
    EXPECT_NEAR(f.FstatStpRechts, 4512345.678927, 2e-6);
    if (fall.korrektur == Korrektur::Instrumentenhoehe) {
      Ersetzen(f.FStatInstrumentenHöhe, fall.ih);
    } else {
      ui::user::click(f.FstatAbwAnz(0));  // the rows again
      ASSERT_TRUE(f.FStatGitter.visible());
      ui::user::clickCell(f.FStatGitter, 2, 6);
      while (!f.FStatGitter.text().empty()) fenstertest::Taste(f.FStatGitter, ui::key::Back);
      Zelle(f.FStatGitter, "156.830");
      if (fall.korrektur == Korrektur::StreckeEnter) Enter(f.FStatGitter);
    }
    ui::user::click(f.FstatBerechnen(2));
    Gespeichert(fall.stand);
    Polar(f, "201", "120", "99", "45.678", "3");
    ui::user::click(f.FstatBerechnen(2));
    Gespeichert(fall.p201);
    job_->h.answerMessage(kMeldungJa, "beenden ?");
    ui::user::click(f.FstatEnd(10));
    const std::string dru = Auftrag::Bytes(job_->Protokoll());
    const std::string sta = Auftrag::Bytes(job_->Stapeldatei());
    if (fall.korrektur != Korrektur::Instrumentenhoehe) {
      EXPECT_EQ(dru, fenstertest::Fixture("fstat-korrigiert.dru"));
      EXPECT_EQ(sta, fenstertest::Fixture("fstat-korrigiert.sta"));
    } else {
      EXPECT_NE(sta.find("PAN      100  HELMERT       " + BibFormatZahl(Wert(fall.ih), -1, 4) +
                         "     1.3000  5\r\n"),
                std::string::npos);
    }
    Neu(kGK);
    const auto datei = job_->Ordner() / "aufgezeichnet.sta";
    testsupport::DateiBytesSchreiben(datei, sta);
    EXPECT_EQ(job_->Abspielen(datei), 1);
    Gespeichert(fall.stand);
    Gespeichert(fall.p201);
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
  }
}

// A stored polar row corrected in place: 201 (Hz 120, V 99) becomes 211 and
// its distance 45.678 becomes 54.678, each cell left by another key or click
// than its completion key. The row shows and stores 211 from 54.678: station
// (1000, 1000), orientation 25 gon, scale 1, so t = 145 gon and e = 54.678
// sin 99 gon: (1041.572348, 964.493860); 201 is not stored, and the PSN line
// names 211 with 54.678 (no reflector height was typed: 0).
TEST_F(FStat, PolarzelleVerlassenWieAuchImmerGilt) {
  enum class Weg { Hoch, Runter, Links, Klick, Knopf };
  struct Fall {
    const char* name;
    Weg nummer, strecke;
  };
  const std::vector<Fall> faelle = {
      {"Hoch, Hoch", Weg::Hoch, Weg::Hoch},       {"Runter, Runter", Weg::Runter, Weg::Runter},
      {"Klick, Links", Weg::Klick, Weg::Links},   {"Hoch, Klick", Weg::Hoch, Weg::Klick},
      {"Runter, Knopf", Weg::Runter, Weg::Knopf},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu({{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}});
    auto& f = StationUebernommen();
    ui::Grid& g = f.FStatPolarGitter;
    Polar(f, "200", "50", "100", "10", "");
    Polar(f, "201", "120", "99", "45.678", "");
    const auto staVorher = Auftrag::Zeilen(job_->Stapeldatei()).size();
    auto verlassen = [&](Weg weg) {
      switch (weg) {
        case Weg::Hoch:
          fenstertest::Taste(g, ui::key::Up);
          break;
        case Weg::Runter:
          fenstertest::Taste(g, ui::key::Down);
          break;
        case Weg::Links:
          fenstertest::Taste(g, ui::key::Left);
          break;
        case Weg::Klick:
          ui::user::clickCell(g, 1, 4);
          break;
        case Weg::Knopf:
          ui::user::click(f.FstatBerechnen(2));
          break;
      }
    };
    auto ersetzen = [&](const char* text) {
      while (!g.text().empty()) fenstertest::Taste(g, ui::key::Back);
      Zelle(g, text);
    };
    fenstertest::Taste(g, ui::key::Up);
    ASSERT_EQ(g.row(), 2);
    ASSERT_EQ(g.col(), 0);
    ersetzen("211");
    verlassen(fall.nummer);
    EXPECT_EQ(f.FstatPolarPunktnr[1], "211");
    ui::user::clickCell(g, 2, 6);
    ersetzen("54.678");
    verlassen(fall.strecke);
    if (fall.strecke != Weg::Knopf) {
      EXPECT_EQ(g.textMatrix(2, 0), "211");
      EXPECT_DOUBLE_EQ(f.FstatPolarDistanz[1], 54.678);
      EXPECT_EQ(g.textMatrix(2, 1), "1041.572");
      EXPECT_EQ(g.textMatrix(2, 2), "964.494");
      ui::user::click(f.FstatBerechnen(2));
    }
    EXPECT_LT(KorIndex(Wert("201")), 0);
    Gespeichert({"211", 1041.572348, 964.493860, 0});
    const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
    ASSERT_EQ(sta.size(), staVorher + 2);
    EXPECT_EQ(sta[staVorher + 1],
              "PSN      211       120.0000        99.0000       54.6780         0.0000"
              "             ");
    job_->h.answerMessage(kMeldungJa, "beenden ?");
    ui::user::closeByFrame(f);
  }
}

// Row 202 typed up to its reflector height shows its point: "Pkte übernehmen"
// stores it with 201, logs and records it, so the Protokoll and the batch
// file are those of the complete rows (the hand-written fixtures). The
// reflector height completed with Enter, or typed and left by the click on
// the button.
TEST_F(FStat, GerechneteZeileOhneSymbolWirdUebernommen) {
  for (const bool enter : {true, false}) {
    SCOPED_TRACE(enter ? "Enter" : "Knopf");
    Neu(kPunkte);
    auto& f = StationUebernommen(true);
    ui::Grid& g = f.FStatPolarGitter;
    Polar(f, "201", "75", "100", "10", "3");
    for (const char* zelle : {"202", "175", "95", "20"}) {
      Zelle(g, zelle);
      Enter(g);
    }
    ASSERT_EQ(g.col(), 7);
    if (enter) {
      Enter(g);
      EXPECT_EQ(g.textMatrix(2, 2), "980.057");
      EXPECT_EQ(f.FstatPolarAnzahl, 2);
    } else {
      while (!g.text().empty()) fenstertest::Taste(g, ui::key::Back);
      Zelle(g, "1.3");
    }
    ui::user::click(f.FstatBerechnen(2));
    EXPECT_GE(KorIndex(Wert("202")), 0);
    EXPECT_EQ(f.FstatPolarAnzahl, 0);
    job_->h.answerMessage(kMeldungJa, "beenden ?");
    ui::user::click(f.FstatEnd(10));
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("fstat-station.dru"));
    EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("fstat-station.sta"));
  }
}

// The PSN lines a take-over added to the batch file: their point numbers.
std::vector<std::string> PsnNummern(const std::filesystem::path& sta, std::size_t ab) {
  std::vector<std::string> n;
  const auto zeilen = Auftrag::Zeilen(sta);
  for (std::size_t i = ab; i < zeilen.size(); ++i)
    if (zeilen[i].rfind("PSN", 0) == 0) n.push_back(BibTrimAlles(Wert(zeilen[i].substr(3, 9))));
  return n;
}

// Rows 604, 605 and 601 (601 is in the job); "- Abbrechen -" when 601 is
// asked about: 604 and 605 are stored, the grid holds only 601 (row 1, all
// its columns), the lists nothing below it, and the grid has the focus at
// that row. Row 606 typed below it, the next take-over asks about 601 once
// (overwritten) and stores 606: PSN lines 604, 605, 601, 606.
TEST_F(FStat, AbgebrocheneUebernahmeBehaeltNurDieOffenenZeilen) {
  Neu({{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}, {"601", 5, 5}});
  auto& f = StationUebernommen();
  ui::Grid& g = f.FStatPolarGitter;
  const auto staVorher = Auftrag::Zeilen(job_->Stapeldatei()).size();
  Polar(f, "604", "20", "100", "10", "");
  Polar(f, "605", "40", "100", "10", "");
  Polar(f, "601", "60", "100", "10", "");
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  ui::user::click(f.FstatBerechnen(2));
  Gespeichert({"604", 1006.494480, 1007.604060, 0});
  Gespeichert({"605", 1008.526402, 1005.224986, 0});
  Gespeichert({"601", 5, 5, 0});
  EXPECT_EQ(f.FstatPolarAnzahl, 1);
  EXPECT_EQ(g.textMatrix(1, 0), "601");
  EXPECT_EQ(g.textMatrix(1, 4), "60");
  EXPECT_EQ(g.textMatrix(1, 1), "1009.724");
  for (int r : {2, 3})
    for (int c = 0; c < g.cols(); ++c) EXPECT_EQ(g.textMatrix(r, c), "") << r << " " << c;
  EXPECT_EQ(f.FstatPolarPunktnr[1], "");
  EXPECT_EQ(f.FstatPolarPunktnr[2], "");
  EXPECT_EQ(f.activeControl(), &g);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 0);
  EXPECT_EQ(PsnNummern(job_->Stapeldatei(), staVorher), (std::vector<std::string>{"604", "605"}));

  fenstertest::Taste(g, ui::key::Down);
  ASSERT_EQ(g.row(), 2);
  Polar(f, "606", "80", "100", "10", "");
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) {
    ui::user::click(d.PDoppAltenLöschen);
    ui::user::click(d.PDoppOK);
  });
  ui::user::click(f.FstatBerechnen(2));
  EXPECT_EQ(f.FstatPolarAnzahl, 0);
  Gespeichert({"601", 1009.723699, 1002.334454, 0});
  Gespeichert({"606", 1009.969173, 999.215409, 0});
  EXPECT_EQ(PsnNummern(job_->Stapeldatei(), staVorher),
            (std::vector<std::string>{"604", "605", "601", "606"}));
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
}

// "Neuer Stp." while 201 and 202 show their points (202 up to its reflector
// height): the question. Ja stores both first (the fixtures' Protokoll and
// batch file); Nein drops them, the module ends without their PSN lines;
// Abbrechen keeps the station and its rows, which the button then stores.
TEST_F(FStat, NeuerStandpunktFragtNachGerechnetenPunkten) {
  struct Fall {
    const char* name;
    int antwort;
  };
  for (const Fall& fall :
       {Fall{"Ja", kMeldungJa}, Fall{"Nein", kMeldungNein}, Fall{"Abbrechen", kMeldungAbbrechen}}) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    auto& f = StationUebernommen(true);
    ui::Grid& g = f.FStatPolarGitter;
    Polar(f, "201", "75", "100", "10", "3");
    for (const char* zelle : {"202", "175", "95", "20", ""}) {
      Zelle(g, zelle);
      Enter(g);
    }
    job_->h.answerMessage(fall.antwort, "noch nicht übernommen");
    ui::user::click(f.FstatNeu);
    EXPECT_TRUE(job_->h.scriptDone());
    if (fall.antwort == kMeldungAbbrechen) {
      EXPECT_EQ(f.caption(), "Freie Stationierung: Polare Punkte");
      EXPECT_EQ(f.FstatPolarAnzahl, 2);
      EXPECT_EQ(g.textMatrix(2, 0), "202");
      ui::user::click(f.FstatBerechnen(2));
    } else {
      EXPECT_EQ(f.caption(), "Freie Stationierung - Anschlußpunkte");
      EXPECT_EQ(f.FstatPolarAnzahl, 0);
    }
    const bool gespeichert = fall.antwort != kMeldungNein;
    EXPECT_EQ(KorIndex(Wert("201")) >= 0, gespeichert);
    EXPECT_EQ(KorIndex(Wert("202")) >= 0, gespeichert);
    // Stored or dropped, the rows leave no entries behind for the next
    // station's rows.
    EXPECT_EQ(BelegtAb(f, 0), -1);
    job_->h.answerMessage(kMeldungJa, "beenden ?");
    ui::user::click(f.FstatEnd(10));
    std::string dru = fenstertest::Fixture("fstat-station.dru");
    auto sta = Auftrag::Zeilen(std::filesystem::path("data") / "fstat-station.sta");
    if (!gespeichert) {
      // The station's record only; its module without PSN lines, ended by
      // "Neuer Stp." under the title the window has then.
      dru.resize(dru.find("\r\n      ---"));
      sta.erase(sta.begin() + 10, sta.begin() + 12);
      sta[11] = "EM  (Ende Modul  Freie Stationierung)";
    }
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
    EXPECT_EQ(Auftrag::Zeilen(job_->Stapeldatei()), sta);
  }
}

// The surveyor has typed the fixtures' station and its polar points 201 and
// 202 and reaches for the next station's measurement file with "Aus
// Meßdatei (GSI)" before "Pkte übernehmen": the window asks, "Ja" takes the
// points over as the button does (before, they were emptied out of the grid
// without a word), the station's module ends, and the file's first block is
// read. Protokoll and batch file are the fixtures', and the batch file
// replayed into a job holding only the known points gives the same points
// and the same Protokoll.
TEST_F(FStat, AusMessdateiUebernimmtErstDiePolarpunkte) {
  Neu(kPunkte);
  auto& f = StationUebernommen(true);
  Polar(f, "201", "75", "100", "10", "3");
  Polar(f, "202", "175", "95", "20", "");
  job_->h.answerMessage(
      kMeldungJa,
      "Die berechneten polaren Punkte sind noch nicht übernommen.\r\rJetzt übernehmen ?");
  job_->h.answerFile({std::filesystem::absolute("data/zwei-bloecke.gsi").string()});
  ui::user::click(f.FstatAusGSI(0));
  EXPECT_TRUE(job_->h.scriptDone()) << job_->h.pendingSteps();
  EXPECT_EQ(f.FstatAusGSI(0).caption(), "weiter aus Meßdatei");
  EXPECT_EQ(f.FStatGitter.textMatrix(1, 0), "11");
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::click(f.FstatEnd(10));
  ASSERT_FALSE(f.isLoaded());
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("fstat-station.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("fstat-station.sta"));
  struct P {
    const char* pnr;
    double r, h, z;
  };
  const std::vector<P> punkte = {{"100", 999.997, 999.995, 49.830},
                                 {"201", 1009.996, 999.996, 50.030},
                                 {"202", 999.998, 980.057, 51.599}};
  auto pruefen = [&punkte] {
    for (const P& p : punkte) {
      const int i = KorIndex(Wert(p.pnr));
      ASSERT_GE(i, 0) << p.pnr;
      EXPECT_NEAR(Kor().KorRechts(i), p.r, 5e-4) << p.pnr;
      EXPECT_NEAR(Kor().KorHoch(i), p.h, 5e-4) << p.pnr;
      EXPECT_NEAR(Kor().KorHoehe(i), p.z, 5e-4) << p.pnr;
    }
  };
  pruefen();
  const auto aufgezeichnet = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), aufgezeichnet);
  Neu(kPunkte);
  EXPECT_EQ(job_->Abspielen(aufgezeichnet), 1);
  pruefen();
  EXPECT_EQ(Kor().KorAnzahl(), 6);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("fstat-station.dru"));
}

// Polar points computed and not taken over are asked about before any way
// of the window gives them up or replaces them, as "Neuer Stp." asks: "Aus
// Meßdatei (GSI)", "Aus Meßdatei (CADdy)" (each begins a new station, whose
// rows replace the polar rows), "Neuer Stp.", "- Abbruch -", the close box
// and a measurement received into a row that shows a computed point. "Ja"
// takes them over as "Pkte übernehmen" does, then the way goes on; "Nein"
// gives them up and the way goes on; "Abbrechen" changes nothing. The ways
// that keep the rows ("Schnurgerüst", whose frame hides them until its
// "- Abbruch -", and "Vom Theodoliten") ask nothing.
// The fixtures' station with 201 and 202 typed: taken over, the Protokoll
// and the batch file are the fixtures' (the station's module ended by the
// way that ends the station, as "Neuer Stp." and closing end it); given up,
// the Protokoll holds the station's record only and its module has no PSN
// line of them. The received measurement is 205 at Hz 375, 30 m into row 1:
// it replaces 201, or (after the take-over) goes into the emptied grid.
TEST_F(FStat, PolarpunkteVorJedemVerwerfenGefragt) {
  const std::string frage =
      "Die berechneten polaren Punkte sind noch nicht übernommen.\r\rJetzt übernehmen ?";
  const auto gsi = std::filesystem::path("data") / "zwei-bloecke.gsi";
  const auto dat = std::filesystem::path("data") / "station.dat";
  enum class Nachher { Messdatei, NeuerStandpunkt, Geschlossen, Empfangen, Behalten };
  struct Weg {
    const char* name;
    Nachher nachher;
    // Scripts what follows the answer (`weiter`: the way goes on) and goes.
    std::function<void(Auftrag&, QxFStatForm&, bool weiter)> gehen;
  };
  const std::vector<Weg> wege = {
      {"Aus Meßdatei (GSI)", Nachher::Messdatei,
       [&](Auftrag& job, QxFStatForm& f, bool weiter) {
         if (weiter) job.h.answerFile({std::filesystem::absolute(gsi).string()});
         ui::user::click(f.FstatAusGSI(0));
       }},
      {"Aus Meßdatei (CADdy)", Nachher::Messdatei,
       [&](Auftrag& job, QxFStatForm& f, bool weiter) {
         if (weiter) job.h.answerFile({std::filesystem::absolute(dat).string()});
         ui::user::click(f.FstatAusGSI(1));
       }},
      {"Neuer Stp.", Nachher::NeuerStandpunkt,
       [](Auftrag&, QxFStatForm& f, bool) { ui::user::click(f.FstatNeu); }},
      {"- Abbruch -", Nachher::Geschlossen,
       [](Auftrag& job, QxFStatForm& f, bool weiter) {
         if (weiter) job.h.answerMessage(kMeldungJa, "beenden ?");
         ui::user::click(f.FstatEnd(10));
       }},
      {"Schließfeld", Nachher::Geschlossen,
       [](Auftrag& job, QxFStatForm& f, bool weiter) {
         if (weiter) job.h.answerMessage(kMeldungJa, "beenden ?");
         ui::user::closeByFrame(f);
       }},
      {"Messung empfangen", Nachher::Empfangen,
       [](Auftrag&, QxFStatForm& f, bool) {
         ui::user::clickCell(f.FStatPolarGitter, 1, 0);
         f.TheoPolarmessung("205", "375", "100", "30", "1.3", "", "");
       }},
      {"Schnurgerüst", Nachher::Behalten,
       [](Auftrag&, QxFStatForm& f, bool) {
         ui::user::click(f.FstatBerechnen(0));
         ASSERT_TRUE(f.FStatSchnurRahmen.visible());
         ui::user::click(f.FStatSchnurEnde);
       }},
      {"Vom Theodoliten", Nachher::Behalten,
       [](Auftrag&, QxFStatForm& f, bool) { ui::user::click(f.FStatTheo); }},
  };
  const std::string dru = fenstertest::Fixture("fstat-station.dru");
  const std::string stationssatz = dru.substr(0, dru.find("\r\n      ---"));
  const auto sta = Auftrag::Zeilen(std::filesystem::path("data") / "fstat-station.sta");
  for (const Weg& weg : wege) {
    const bool fragt = weg.nachher != Nachher::Behalten;
    for (int antwort : fragt ? std::vector<int>{kMeldungJa, kMeldungNein, kMeldungAbbrechen}
                             : std::vector<int>{0}) {
      SCOPED_TRACE(std::string(weg.name) + ", Antwort " + std::to_string(antwort));
      Neu(kPunkte);
      auto& f = StationUebernommen(true);
      ui::Grid& g = f.FStatPolarGitter;
      Polar(f, "201", "75", "100", "10", "3");
      Polar(f, "202", "175", "95", "20", "");
      ASSERT_EQ(f.FstatPolarAnzahl, 2);
      const auto staVorher = Auftrag::Zeilen(job_->Stapeldatei());
      if (fragt) job_->h.answerMessage(antwort, frage);
      const bool weiter = antwort == kMeldungJa || antwort == kMeldungNein;
      weg.gehen(*job_, f, weiter);
      EXPECT_TRUE(job_->h.scriptDone()) << job_->h.pendingSteps();
      const bool uebernommen = antwort == kMeldungJa;
      EXPECT_EQ(KorIndex(Wert("201")) >= 0, uebernommen);
      EXPECT_EQ(KorIndex(Wert("202")) >= 0, uebernommen);
      EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), uebernommen ? dru : stationssatz);
      if (!weiter) {
        // Nothing changes: the rows as typed, the window as it was.
        ASSERT_TRUE(f.isLoaded());
        EXPECT_EQ(f.caption(), "Freie Stationierung: Polare Punkte");
        EXPECT_TRUE(g.visible());
        EXPECT_EQ(f.FstatPolarAnzahl, 2);
        EXPECT_EQ(g.textMatrix(1, 0), "201");
        EXPECT_EQ(g.textMatrix(2, 0), "202");
        EXPECT_EQ(g.textMatrix(2, 2), "980.057");
        EXPECT_FALSE(f.FstatAusMessdatei);
        EXPECT_EQ(Auftrag::Zeilen(job_->Stapeldatei()), staVorher);
        job_->h.answerMessage(kMeldungNein, "Jetzt übernehmen ?");
        job_->h.answerMessage(kMeldungJa, "beenden ?");
        ui::user::closeByFrame(f);
        continue;
      }
      switch (weg.nachher) {
        case Nachher::Messdatei:
          ASSERT_TRUE(f.isLoaded());
          EXPECT_TRUE(f.FstatAusMessdatei);
          EXPECT_EQ(f.FstatAusGSI(0).caption(), "weiter aus Meßdatei");
          EXPECT_EQ(f.FstatStandPnr.text(), "100");
          break;
        case Nachher::NeuerStandpunkt:
          EXPECT_EQ(f.caption(), "Freie Stationierung - Anschlußpunkte");
          break;
        case Nachher::Geschlossen:
          EXPECT_FALSE(f.isLoaded());
          break;
        case Nachher::Empfangen:
          // The fixtures' fit (a short script: M 0.9999777, orientation
          // 24.99733 gon, station (999.99670, 999.99527)) puts 205 at
          // (999.9954, 1029.9946).
          EXPECT_EQ(g.textMatrix(1, 0), "205");
          EXPECT_EQ(g.textMatrix(1, 2), "1029.995");
          EXPECT_EQ(g.textMatrix(2, 0), uebernommen ? "" : "202");
          EXPECT_EQ(f.FstatPolarAnzahl, uebernommen ? 1 : 2);
          break;
        case Nachher::Behalten:
          break;
      }
      // The station's module: ended by the way that ends the station, with
      // the PSN lines of the points taken over.
      std::vector<std::string> erwartet = sta;
      if (!uebernommen) {
        erwartet.erase(erwartet.begin() + 10, erwartet.begin() + 12);
        erwartet[11] = "EM  (Ende Modul  Freie Stationierung)";
      }
      if (weg.nachher == Nachher::Empfangen) erwartet.resize(uebernommen ? 12 : 10);
      EXPECT_EQ(Auftrag::Zeilen(job_->Stapeldatei()), erwartet);
      if (f.isLoaded()) {
        // The received point is shown and not taken over.
        if (weg.nachher == Nachher::Empfangen)
          job_->h.answerMessage(kMeldungNein, "Jetzt übernehmen ?");
        job_->h.answerMessage(kMeldungJa, "beenden ?");
        ui::user::closeByFrame(f);
      }
    }
  }
  Neu({});
}

// A replay has stored the points it shows: "Neuer Stp." in the replayed
// window asks nothing and stores nothing again.
TEST_F(FStat, NeuerStandpunktImStapellaufFragtNicht) {
  Neu(kPunkte);
  const auto sta = job_->Ordner() / "fs.sta";
  testsupport::DateiBytesSchreiben(sta, fenstertest::Fixture("fstat-station.sta"));
  EXPECT_EQ(job_->Abspielen(sta,
                            [](Berechnungsfenster& w) {
                              ui::user::click(static_cast<QxFStatForm&>(w).FstatNeu);
                            }),
            1);
  EXPECT_EQ(Kor().KorAnzahl(), 6);  // 11, 12, 13, 100, 201, 202
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("fstat-station.dru"));
}

// The polar connection computed, then its row corrected (Hz 150 -> 140)
// before "Weiter: polare P.": the orientation in force and the record logged
// are those of the row shown. 11 -> 12 has the bearing 150 gon, so the
// orientation is 10 gon, and point 7 at Hz 0, 10 m lies at bearing 10 gon
// from 11: (1000 + 10 sin 10 gon, 1100 + 10 cos 10 gon) = (1001.564345,
// 1109.876883), height 50 (no instrument or reflector height).
TEST_F(FStat, PolarerAnschlussMitKorrigierterZeile) {
  Neu(kPunkte);
  auto& f = Oeffnen();
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
  Eingeben(f.FstatStandPnr, "11");
  Eingeben(f.FStatStandSym, "");
  Eingeben(f.FStatInstrumentenHöhe, "");
  Eingeben(f.FStatReflektorHöhe, "");
  Anschluss(f, "12", "150", "100", "141.421");
  ui::user::click(f.FstatBerechnen(0));
  EXPECT_NEAR(f.FstatStpOrientierung, 0, 1e-9);
  ui::user::click(f.FstatAbwAnz(0));  // the row again
  ui::user::clickCell(f.FStatGitter, 1, 4);
  while (!f.FStatGitter.text().empty()) fenstertest::Taste(f.FStatGitter, ui::key::Back);
  Zelle(f.FStatGitter, "140");
  Enter(f.FStatGitter);
  ASSERT_EQ(f.FstatBerechnen(2).caption(), "Weiter: polare P.");
  ui::user::click(f.FstatBerechnen(2));
  EXPECT_NEAR(f.FstatStpOrientierung, 10, 1e-9);
  Polar(f, "7", "0", "100", "10", "");
  ui::user::click(f.FstatBerechnen(2));
  Gespeichert({"7", 1001.564345, 1109.876883, 50});
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
}

// --- graphics ----------------------------------------------------------------------

// The window's marks are drawn without being registered: erasing them draws
// each mark once in black, only a mark that was drawn, and the graphics'
// own lists keep what others registered (a mark registered before the
// window opened has the first handle).
TEST_F(FStat, NurGezeichneteMarkenWerdenZurueckgenommen) {
  Neu(kPunkte);
  Einstellungen().OptGrafikfenster = false;
  grafiktest::Aufzeichnung bild;
  grafiktest::ZeichnenIn(bild, 2000.0);
  GrafikMarke fremd = GrafikMarkeAnlegen("F1", 500.0, 500.0, "", 1, kGrafikRot);
  ASSERT_EQ(fremd.Handle, 0);
  GrafikLinie fremdeLinie = GrafikLinieAnlegen(0, 0, 10, 10, kGrafikRot, 0);
  auto& f = Station("100");
  DreiAnschluesse(f);
  f.FStatGitter.select(2, 0);
  job_->h.answerMessage(kMeldungJa, "2. Messung löschen ?");
  fenstertest::Taste(f.FStatGitter, ui::key::Delete);
  ui::user::click(f.FstatNeu);
  Eingeben(f.FstatStandPnr, "100");
  Eingeben(f.FStatStandSym, "");
  Eingeben(f.FStatInstrumentenHöhe, "");
  Eingeben(f.FStatReflektorHöhe, "");
  DreiAnschluesse(f);
  ui::user::click(f.FstatBerechnen(0));
  ui::user::click(f.FstatBerechnen(2));
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
  // Per number: how often drawn red (or blue), how often black.
  std::map<std::string, int> farbig, schwarz;
  for (const grafiktest::Zug& z : bild.nur(grafiktest::Zug::Art::Text))
    ++(z.farbe == kGrafikSchwarz ? schwarz : farbig)[z.text];
  EXPECT_EQ(farbig, (std::map<std::string, int>{{"11", 2}, {"12", 2}, {"13", 2}, {"100", 1}}));
  EXPECT_EQ(schwarz, farbig);
  ASSERT_EQ(Grafik().GrafikMarkenliste.size(), 1u);
  EXPECT_EQ(Grafik().GrafikMarkenliste[0], fremd);
  ASSERT_EQ(Grafik().GrafikLinienliste.size(), 1u);
  EXPECT_EQ(Grafik().GrafikLinienliste[0], fremdeLinie);
  grafik::ZeichenflaecheSetzen(nullptr);
}

// --- the string line (Schnurgerüst) ---------------------------------------------------

// The station of the hand-written fixture (Helmert fit: (999.997, 999.995),
// M = 0.9999777, orientation 24.997329 gon), then the string line from 20
// (1010, 990) to 21 (1010, 1030), S = 40. Point 301 at Hz 75, V 100, 12 m:
// t = 99.997329, e = 12 M = 11.999732: (1011.996428, 999.995772), Linie
// 9.996, Seitwärts 1.996 (right of the line). Point 302 at Hz 350, 20 m:
// (992.342423, 1018.472125), Linie 28.472, Seitwärts -17.658, beyond 0.4 S
// and 10 m. Each is stored without height; the Protokoll gets its polar
// line, the first one also the line-elements header with PA and PE; the
// batch file only the station's module.
TEST_F(FStat, SchnurgeruestWieImFeld) {
  Neu({{"11", 1000, 1100, 50.0},
       {"12", 1100, 1000, 50.06},
       {"13", 1000, 900},
       {"20", 1010, 990},
       {"21", 1010, 1030}});
  auto& f = StationUebernommen(true);
  ASSERT_EQ(f.FstatBerechnen(0).caption(), "Schnurgerüst");
  ui::user::click(f.FstatBerechnen(0));
  ASSERT_TRUE(f.FStatSchnurRahmen.visible());
  EXPECT_FALSE(f.FStatPolarGitter.visible());
  EXPECT_EQ(f.activeControl(), &f.FStatSchnurLiniePnr(0));
  EXPECT_EQ(Opt().AktivesEingabefeld, 30);
  Eingeben(f.FStatSchnurLiniePnr(0), "20");
  Eingeben(f.FStatSchnurLiniePnr(1), "21");
  EXPECT_EQ(f.FStatSchnurLinieRechts(0).caption(), "   1010.000");
  EXPECT_EQ(f.FStatSchnurLinieHoch(1).caption(), "   1030.000");
  EXPECT_EQ(f.activeControl(), &f.FStatSchnurPnr);
  for (auto [feld, text] : {std::pair{&f.FStatSchnurPnr, "301"}, {&f.FStatSchnurHz, "75"},
                            {&f.FStatSchnurVk, "100"}, {&f.FStatSchnursD, "12"},
                            {&f.FStatSchnurSy, "7"}})
    Eingeben(*feld, text);
  EXPECT_EQ(f.activeControl(), &f.FStatSchnurÜbernehmen);
  EXPECT_EQ(f.FStatSchnurLinie.caption(), "9.996");
  EXPECT_EQ(f.FStatSchnurSeitw.caption(), "1.996");
  ui::user::click(f.FStatSchnurÜbernehmen);
  EXPECT_EQ(f.FStatSchnurPnr.text(), "");
  EXPECT_EQ(f.FStatSchnurLinie.caption(), "");
  ui::user::focus(f.FStatSchnurPnr);
  for (auto [feld, text] : {std::pair{&f.FStatSchnurPnr, "302"}, {&f.FStatSchnurHz, "350"},
                            {&f.FStatSchnurVk, "100"}, {&f.FStatSchnursD, "20"},
                            {&f.FStatSchnurSy, ""}})
    Ersetzen(*feld, text);
  EXPECT_EQ(f.FStatSchnurLinie.caption(), "28.472");
  EXPECT_EQ(f.FStatSchnurSeitw.caption(), "-17.658");
  ui::user::click(f.FStatSchnurÜbernehmen);
  struct P {
    const char *pnr, *sy;
    double r, h;
  };
  for (const P& p : {P{"301", "7", 1011.996428, 999.995772}, P{"302", "", 992.342423, 1018.472125}}) {
    const int i = KorIndex(Wert(p.pnr));
    ASSERT_GE(i, 0) << p.pnr;
    EXPECT_NEAR(Kor().KorRechts(i), p.r, 2e-6) << p.pnr;
    EXPECT_NEAR(Kor().KorHoch(i), p.h, 2e-6) << p.pnr;
    EXPECT_EQ(Kor().KorHoehe(i), 0.0) << p.pnr;
    EXPECT_EQ(Kor().KorSymbol(i), p.sy) << p.pnr;
  }
  ui::user::click(f.FStatSchnurEnde);
  EXPECT_TRUE(f.FStatPolarGitter.visible());
  EXPECT_FALSE(f.FStatSchnurRahmen.visible());
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::click(f.FstatEnd(10));
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("fstat-schnur.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("fstat-schnur.sta"));
}

// The measured point of the string line shown with its number is stored by
// "Punkt übernehmen" only; whatever gives it up before asks "Jetzt
// übernehmen ?" first. The station of the fixture (Helmert fit: (999.996696,
// 999.995268), M = 0.9999777, orientation 24.997329 gon), the line 20 ->
// 21 as above:
//  - 301 (Hz 75, 12 m) typed whole, the close box answered "Abbrechen": the
//    window stays, the frame shows 301 as typed, nothing is stored or
//    written;
//  - "Neue Linie" answered "Nein": 301 is given up on the surveyor's word
//    (shown as the point of the previous line), the new line proposes the
//    station 100 as its end point;
//  - the line 21 -> 100 (S = 31.628), 302 typed with Hz 396, V 100 and the
//    distance 20 left without Enter: t = 20.997329, e = 20 M = 19.999553,
//    (1006.474106, 1018.916825), Linie 11.629, Seitwärts -0.160 (left of
//    the line); the frame's "- Abbruch -" answered "Ja" stores it as
//    "Punkt übernehmen" does: its polar line, the record header with PA 21
//    and PE 100, its line-elements line.
// The batch file holds the station's module only (the string line's points
// have no record), and its replay gives the station.
TEST_F(FStat, SchnurpunktVorDemVerwerfenGefragt) {
  const std::vector<Punkt> punkte = {{"11", 1000, 1100, 50.0},
                                     {"12", 1100, 1000, 50.06},
                                     {"13", 1000, 900},
                                     {"20", 1010, 990},
                                     {"21", 1010, 1030}};
  Neu(punkte);
  auto& f = StationUebernommen(true);
  ui::user::click(f.FstatBerechnen(0));
  Eingeben(f.FStatSchnurLiniePnr(0), "20");
  Eingeben(f.FStatSchnurLiniePnr(1), "21");
  for (auto [feld, text] : {std::pair{&f.FStatSchnurPnr, "301"}, {&f.FStatSchnurHz, "75"},
                            {&f.FStatSchnurVk, "100"}, {&f.FStatSchnursD, "12"},
                            {&f.FStatSchnurSy, "7"}})
    Eingeben(*feld, text);
  ASSERT_EQ(f.FStatSchnurLinie.caption(), "9.996");
  const std::string protokoll = Auftrag::Bytes(job_->Protokoll());

  job_->h.answerMessage(kMeldungAbbrechen,
                        "Der gemessene Punkt 301 ist noch nicht übernommen.\r\rJetzt übernehmen ?");
  EXPECT_FALSE(ui::user::closeByFrame(f));
  ASSERT_TRUE(f.isLoaded());
  EXPECT_EQ(f.activeControl(), &f.FStatSchnurPnr);
  EXPECT_EQ(f.FStatSchnurPnr.text(), "301");
  EXPECT_EQ(f.FStatSchnursD.text(), "12");
  EXPECT_EQ(f.FStatSchnurLiniePnr(1).text(), "21");
  EXPECT_LT(KorIndex(Wert("301")), 0);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), protokoll);

  job_->h.answerMessage(kMeldungNein, "Der gemessene Punkt 301");
  ui::user::click(f.FStatSchnurNeueLinie);
  EXPECT_LT(KorIndex(Wert("301")), 0);
  EXPECT_EQ(f.FStatSchnurPnrVorige.caption(), "301");
  EXPECT_EQ(f.FStatSchnurLinieVorige.caption(), "9.996");
  EXPECT_EQ(f.FStatSchnurSeitwVorige.caption(), "1.996");
  EXPECT_EQ(f.FStatSchnurPnr.text(), "");
  EXPECT_EQ(f.FStatSchnurLiniePnr(1).text(), "100");
  EXPECT_EQ(f.activeControl(), &f.FStatSchnurLiniePnr(0));
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), protokoll);

  Eingeben(f.FStatSchnurLiniePnr(0), "21");
  Enter(f.FStatSchnurLiniePnr(1));
  ASSERT_EQ(f.activeControl(), &f.FStatSchnurPnr);
  for (auto [feld, text] : {std::pair{&f.FStatSchnurPnr, "302"}, {&f.FStatSchnurHz, "396"},
                            {&f.FStatSchnurVk, "100"}})
    Eingeben(*feld, text);
  ui::user::type(f.FStatSchnursD, "20");
  job_->h.answerMessage(kMeldungJa, "Der gemessene Punkt 302");
  ui::user::click(f.FStatSchnurEnde);
  EXPECT_FALSE(f.FStatSchnurRahmen.visible());
  EXPECT_TRUE(f.FStatPolarGitter.visible());
  const int i = KorIndex(Wert("302"));
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorRechts(i), 1006.474106, 2e-6);
  EXPECT_NEAR(Kor().KorHoch(i), 1018.916825, 2e-6);
  EXPECT_EQ(Kor().KorHoehe(i), 0.0);
  EXPECT_EQ(Kor().KorSymbol(i), "");
  EXPECT_LT(KorIndex(Wert("301")), 0);

  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::click(f.FstatEnd(10));
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("fstat-schnur-gefragt.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("fstat-schnur.sta"));

  // The replay: the station with its record as before the string line.
  const std::string dru = fenstertest::Fixture("fstat-schnur-gefragt.dru");
  const std::string stationsteil = dru.substr(0, dru.find("\r\n        1006.474") + 2);
  const auto aufgezeichnet = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), aufgezeichnet);
  Neu(punkte);
  EXPECT_EQ(job_->Abspielen(aufgezeichnet), 1);
  EXPECT_EQ(Kor().KorAnzahl(), 6);
  const int s = KorIndex(Wert("100"));
  ASSERT_GE(s, 0);
  EXPECT_NEAR(Kor().KorRechts(s), 999.996696, 2e-6);
  EXPECT_NEAR(Kor().KorHoch(s), 999.995268, 2e-6);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), stationsteil);
}

// A measurement received into the string line's boxes while they show a
// measured point not taken over asks first, as the frame's other ways do:
// "Abbrechen" keeps 301 and takes nothing, "Ja" stores 301 (the fixtures'
// fit, worked out by a short script: (1011.996428, 999.995772), without
// height) and then shows the measurement received. A number typed alone
// waits for the measurement: it is replaced without a question.
TEST_F(FStat, SchnurpunktVorEmpfangenerMessungGefragt) {
  Neu({{"11", 1000, 1100, 50.0},
       {"12", 1100, 1000, 50.06},
       {"13", 1000, 900},
       {"20", 1010, 990},
       {"21", 1010, 1030}});
  auto& f = StationUebernommen(true);
  ui::user::click(f.FstatBerechnen(0));
  Eingeben(f.FStatSchnurLiniePnr(0), "20");
  Eingeben(f.FStatSchnurLiniePnr(1), "21");
  for (auto [feld, text] : {std::pair{&f.FStatSchnurPnr, "301"},
                            {&f.FStatSchnurHz, "75"},
                            {&f.FStatSchnurVk, "100"},
                            {&f.FStatSchnursD, "12"},
                            {&f.FStatSchnurSy, "7"}})
    Eingeben(*feld, text);
  const std::string frage =
      "Der gemessene Punkt 301 ist noch nicht übernommen.\r\rJetzt übernehmen ?";
  job_->h.answerMessage(kMeldungAbbrechen, frage);
  f.TheoSchnurmessung("302", "175.0000", "100.0000", "5.000", "01");
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_EQ(f.FStatSchnurPnr.text(), "301");
  EXPECT_EQ(f.FStatSchnursD.text(), "12");
  EXPECT_EQ(f.FStatSchnurSy.text(), "7");
  EXPECT_LT(KorIndex(Wert("301")), 0);

  job_->h.answerMessage(kMeldungJa, frage);
  f.TheoSchnurmessung("302", "175.0000", "100.0000", "5.000", "01");
  EXPECT_TRUE(job_->h.scriptDone());
  const int i = KorIndex(Wert("301"));
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorRechts(i), 1011.996428, 2e-6);
  EXPECT_NEAR(Kor().KorHoch(i), 999.995772, 2e-6);
  EXPECT_EQ(Kor().KorHoehe(i), 0.0);
  EXPECT_EQ(Kor().KorSymbol(i), "7");
  EXPECT_EQ(f.FStatSchnurPnr.text(), "302");
  EXPECT_EQ(f.FStatSchnursD.text(), "5.000");
  EXPECT_EQ(f.activeControl(), &f.FStatSchnurÜbernehmen);

  // 302 not taken over: given up on the word "Nein".
  job_->h.answerMessage(kMeldungNein, "Der gemessene Punkt 302");
  f.TheoSchnurmessung("303", "175.0000", "100.0000", "6.000", "01");
  EXPECT_EQ(f.FStatSchnurPnr.text(), "303");
  EXPECT_EQ(f.FStatSchnursD.text(), "6.000");
  EXPECT_LT(KorIndex(Wert("302")), 0);

  // A number typed alone is no measured point yet.
  for (ui::TextBox* t : {&f.FStatSchnurHz, &f.FStatSchnurVk, &f.FStatSchnursD, &f.FStatSchnurSy})
    t->setText("");
  f.FStatSchnurPnr.setText("304");
  f.TheoSchnurmessung("305", "175.0000", "100.0000", "7.000", "01");
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_EQ(f.FStatSchnurPnr.text(), "305");

  job_->h.answerMessage(kMeldungNein, "Der gemessene Punkt 305");
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
}

// The string line never stores a point it did not measure. Station 100
// at (1000, 1000), orientation 25 gon, scale 1 (the three sights at 100 m),
// the line 20 -> 21; the measured point 905 typed with only part of its
// measurement, each way: number alone, Hz alone, Hz and Vk, sD alone, Vk
// and sD, Hz with the distance 0. "Punkt übernehmen" refuses it, naming
// what is missing, with the focus in the first missing box; the close box,
// "Neue Linie", the frame's "- Abbruch -" and a measurement received from
// the instrument ask nothing about it (it is no measured point); 905 is
// never stored and nothing is written for it (before, it was asked about as
// "Der gemessene Punkt 905" and stored at the station's own position,
// (1000, 1000), with "Ja" or the button; "Linie" and "Seitwärts" showed
// the station's place). Hz and sD with Vk left empty
// are a measurement (a horizontal sight): Hz 75, 12 m give the bearing 100
// gon, 905 at (1012, 1000).
TEST_F(FStat, SchnurpunktOhneMessungWirdNichtGespeichert) {
  const std::vector<Punkt> punkte = {{"11", 1000, 1100},
                                     {"12", 1100, 1000},
                                     {"13", 1000, 900},
                                     {"20", 1010, 990},
                                     {"21", 1010, 1030}};
  struct Teil {
    const char *name, *hz, *vk, *sd, *fehlt;
  };
  const Teil teile[] = {
      {"nur die Nummer", "", "", "", "Hz und sD fehlen"},
      {"nur Hz", "75", "", "", "sD fehlt"},
      {"Hz und Vk", "75", "100", "", "sD fehlt"},
      {"nur sD", "", "", "12", "Hz fehlt"},
      {"Vk und sD", "", "100", "12", "Hz fehlt"},
      {"Hz und sD 0", "75", "100", "0", "sD fehlt"},
  };
  struct Weg {
    const char* name;
    std::function<void(Auftrag&, QxFStatForm&, const Teil&)> tun;
  };
  const Weg wege[] = {
      {"Punkt übernehmen",
       [](Auftrag& job, QxFStatForm& f, const Teil& t) {
         job.h.answerMessage(kMeldungOK, std::string("Der Punkt 905 ist nicht gemessen (") +
                                             t.fehlt + "):\rer wird nicht übernommen.");
         ui::user::click(f.FStatSchnurÜbernehmen);
         EXPECT_EQ(f.activeControl(),
                   *t.hz ? static_cast<ui::Control*>(&f.FStatSchnursD) : &f.FStatSchnurHz);
         EXPECT_EQ(f.FStatSchnurPnr.text(), "905");
       }},
      {"Schließfeld",
       [](Auftrag& job, QxFStatForm& f, const Teil&) {
         job.h.answerMessage(kMeldungJa, "beenden ?");
         ui::user::closeByFrame(f);
         EXPECT_FALSE(f.isLoaded());
       }},
      {"Neue Linie",
       [](Auftrag&, QxFStatForm& f, const Teil&) {
         ui::user::click(f.FStatSchnurNeueLinie);
         EXPECT_EQ(f.FStatSchnurPnr.text(), "");
       }},
      {"- Abbruch - des Schnurgerüsts",
       [](Auftrag&, QxFStatForm& f, const Teil&) {
         ui::user::click(f.FStatSchnurEnde);
         EXPECT_FALSE(f.FStatSchnurRahmen.visible());
       }},
      {"Messung vom Instrument",
       [](Auftrag&, QxFStatForm& f, const Teil&) {
         f.TheoSchnurmessung("906", "175.0000", "100.0000", "5.000", "");
         EXPECT_EQ(f.FStatSchnurPnr.text(), "906");
       }},
  };
  Neu(punkte);
  auto bisZumPunkt = [&]() -> QxFStatForm& {
    job_->Neubeginn(punkte);
    Einstellungen().OptRissabfrage = false;
    auto& f = StationUebernommen();
    ui::user::click(f.FstatBerechnen(0));  // "Schnurgerüst"
    Eingeben(f.FStatSchnurLiniePnr(0), "20");
    Eingeben(f.FStatSchnurLiniePnr(1), "21");
    return f;
  };
  for (const Teil& t : teile)
    for (const Weg& w : wege) {
      SCOPED_TRACE(std::string(t.name) + ", " + w.name);
      auto& f = bisZumPunkt();
      const std::string dru = Auftrag::Bytes(job_->Protokoll());
      const int anzahl = Kor().KorAnzahl();
      for (auto [feld, text] : {std::pair{&f.FStatSchnurPnr, "905"},
                                {&f.FStatSchnurHz, t.hz},
                                {&f.FStatSchnurVk, t.vk},
                                {&f.FStatSchnursD, t.sd},
                                {&f.FStatSchnurSy, ""}})
        Eingeben(*feld, text);
      ASSERT_EQ(f.activeControl(), &f.FStatSchnurÜbernehmen);
      // No place is shown for it.
      EXPECT_EQ(f.FStatSchnurLinie.caption(), "");
      EXPECT_EQ(f.FStatSchnurSeitw.caption(), "");
      w.tun(*job_, f, t);
      EXPECT_TRUE(job_->h.scriptDone()) << job_->h.pendingSteps();
      EXPECT_LT(KorIndex(Wert("905")), 0);
      EXPECT_EQ(Kor().KorAnzahl(), anzahl);
      EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
      if (f.isLoaded()) {
        // Nothing asked about it at closing either (only about the point
        // measured by the instrument).
        if (f.FStatSchnurPnr.text() == "906")
          job_->h.answerMessage(kMeldungNein, "Der gemessene Punkt 906 ist noch nicht übernommen.");
        job_->h.answerMessage(kMeldungJa, "beenden ?");
        EXPECT_TRUE(ui::user::closeByFrame(f));
        EXPECT_TRUE(job_->h.scriptDone());
        EXPECT_LT(KorIndex(Wert("905")), 0);
      }
    }

  // Measured with Hz and sD: computed and stored where the measurement puts it.
  auto& f = bisZumPunkt();
  for (auto [feld, text] : {std::pair{&f.FStatSchnurPnr, "905"},
                            {&f.FStatSchnurHz, "75"},
                            {&f.FStatSchnurVk, ""},
                            {&f.FStatSchnursD, "12"},
                            {&f.FStatSchnurSy, ""}})
    Eingeben(*feld, text);
  ui::user::click(f.FStatSchnurÜbernehmen);
  const int i = KorIndex(Wert("905"));
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorRechts(i), 1012, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(i), 1000, 1e-9);
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  EXPECT_TRUE(ui::user::closeByFrame(f));
}

// The question before the string line's measured point is given up, each
// way that gives it up and each answer: 301 measured at Hz 75, V 100, 12 m
// from the station 100 (1000, 1000; orientation 25 gon): (1012, 1000).
// Its number is 302 (free) or 301, which the store holds at (1012,
// 1000.010), so that "Punkt vorhanden" is asked with each of its answers.
// "Ja" leaves the job as "Punkt übernehmen" with the same answer, followed
// by the same way, leaves it (store, Protokoll, batch file, the window open
// or closed); when the store stored nothing ("- Abbrechen -") the way does
// not happen: the frame stays with the point shown, nothing written.
// "Nein" gives it up: nothing stored or written for it. "Abbrechen" keeps
// the frame as it was.
TEST_F(FStat, SchnurpunktFrageJedeAntwort) {
  const std::vector<Punkt> punkte = {{"11", 1000, 1100}, {"12", 1100, 1000},
                                     {"13", 1000, 900},  {"20", 1010, 990},
                                     {"21", 1010, 1030}, {"301", 1012, 1000.010}};
  struct Stand {
    bool offen = false;
    std::vector<std::string> speicher;
    std::string dru, sta;
    bool operator==(const Stand&) const = default;
  };
  auto stand = [this](const ui::Form& f) {
    Stand s{
        f.isLoaded(), {}, Auftrag::Bytes(job_->Protokoll()), Auftrag::Bytes(job_->Stapeldatei())};
    for (int k = 0; k < Kor().KorAnzahl(); ++k)
      s.speicher.push_back(Kor().KorPnr(k) + " " + std::to_string(Kor().KorRechts(k)) + " " +
                           std::to_string(Kor().KorHoch(k)));
    return s;
  };
  Neu(punkte);
  auto gemessen = [&](const std::string& nummer) -> QxFStatForm& {
    job_->Neubeginn(punkte);
    Einstellungen().OptRissabfrage = false;
    auto& f = StationUebernommen();
    ui::user::click(f.FstatBerechnen(0));  // "Schnurgerüst"
    Eingeben(f.FStatSchnurLiniePnr(0), "20");
    Eingeben(f.FStatSchnurLiniePnr(1), "21");
    for (auto [feld, text] : {std::pair{&f.FStatSchnurPnr, nummer.c_str()},
                              {&f.FStatSchnurHz, "75"},
                              {&f.FStatSchnurVk, "100"},
                              {&f.FStatSchnursD, "12"},
                              {&f.FStatSchnurSy, ""}})
      Eingeben(*feld, text);
    EXPECT_EQ(f.FStatSchnurLinie.caption(), "10.000");
    return f;
  };
  auto frage = [](const std::string& nummer) {
    return "Der gemessene Punkt " + nummer + " ist noch nicht übernommen.\r\rJetzt übernehmen ?";
  };
  struct Weg {
    const char* name;
    std::function<void(QxFStatForm&)> tun;
    bool schliesst;
  };
  const Weg wege[] = {
      {"Schließfeld", [](QxFStatForm& f) { ui::user::closeByFrame(f); }, true},
      {"Neue Linie", [](QxFStatForm& f) { ui::user::click(f.FStatSchnurNeueLinie); }, false},
      {"- Abbruch - des Schnurgerüsts", [](QxFStatForm& f) { ui::user::click(f.FStatSchnurEnde); },
       false},
      {"Neuer Stp.", [](QxFStatForm& f) { ui::user::click(f.FstatNeu); }, false},
  };
  // A window left open is closed, the point given up.
  auto zu = [&](QxFStatForm& f, const std::string& nummer) {
    if (!f.isLoaded()) return;
    if (f.FStatSchnurRahmen.visible() && !f.FStatSchnurPnr.text().empty())
      job_->h.answerMessage(kMeldungNein, frage(nummer));
    job_->h.answerMessage(kMeldungJa, "beenden ?");
    EXPECT_TRUE(ui::user::closeByFrame(f));
    EXPECT_TRUE(job_->h.scriptDone());
  };
  int faelle = 0;
  for (const Weg& weg : wege) {
    for (vorhanden::Antwort a : vorhanden::kAlle) {
      SCOPED_TRACE(std::string(weg.name) + ", Ja, " + vorhanden::Name(a));
      ++faelle;
      const std::string nummer = a == vorhanden::Antwort::Frei ? "302" : "301";
      const bool bleibt = a == vorhanden::Antwort::Abbrechen;
      // With the button, then the way.
      Stand mitKnopf;
      {
        auto& f = gemessen(nummer);
        vorhanden::Skript(job_->h, a);
        ui::user::click(f.FStatSchnurÜbernehmen);
        EXPECT_EQ(f.FStatSchnurPnr.text(), bleibt ? nummer : "");
        if (bleibt) {
          mitKnopf = stand(f);
        } else {
          if (weg.schliesst) job_->h.answerMessage(kMeldungJa, "beenden ?");
          weg.tun(f);
          EXPECT_TRUE(job_->h.scriptDone());
          mitKnopf = stand(f);
        }
        zu(f, nummer);
      }
      auto& f = gemessen(nummer);
      job_->h.answerMessage(kMeldungJa, frage(nummer));
      vorhanden::Skript(job_->h, a);
      if (weg.schliesst && !bleibt) job_->h.answerMessage(kMeldungJa, "beenden ?");
      weg.tun(f);
      EXPECT_TRUE(job_->h.scriptDone());
      EXPECT_EQ(stand(f), mitKnopf);
      if (bleibt) {
        // The way did not happen: the frame shows the point as measured.
        ASSERT_TRUE(f.isLoaded());
        EXPECT_TRUE(f.FStatSchnurRahmen.visible());
        EXPECT_EQ(f.FStatSchnurPnr.text(), nummer);
        EXPECT_EQ(f.FStatSchnursD.text(), "12");
        EXPECT_EQ(f.FStatSchnurLiniePnr(1).text(), "21");
      }
      zu(f, nummer);
    }
    for (int antwort : {kMeldungNein, kMeldungAbbrechen}) {
      SCOPED_TRACE(std::string(weg.name) + (antwort == kMeldungNein ? ", Nein" : ", Abbrechen"));
      ++faelle;
      auto& f = gemessen("301");
      const Stand vorher = stand(f);
      job_->h.answerMessage(antwort, frage("301"));
      if (weg.schliesst && antwort == kMeldungNein) job_->h.answerMessage(kMeldungJa, "beenden ?");
      weg.tun(f);
      EXPECT_TRUE(job_->h.scriptDone());
      EXPECT_EQ(stand(f).speicher, vorher.speicher);
      EXPECT_EQ(f.isLoaded(), !(weg.schliesst && antwort == kMeldungNein));
      if (antwort == kMeldungAbbrechen) {
        EXPECT_EQ(stand(f), vorher);
        EXPECT_TRUE(f.FStatSchnurRahmen.visible());
        EXPECT_EQ(f.FStatSchnurPnr.text(), "301");
      } else {
        EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()).find("301 PP"), std::string::npos);
      }
      zu(f, "301");
    }
  }
  EXPECT_EQ(faelle, 4 * (7 + 2));
}

}  // namespace

// A recorded direction that rounds to the full circle in the places the grid
// shows is replayed as 0: the recording above with every connection direction
// turned by 24.9996 gon (the station is the same, its orientation differs),
// 375.0000 becoming 399.9996, shown at 3 decimals.
TEST(FStatWiedergabe, RichtungImVollkreisAlsNull) {
  fenstertest::Auftrag job(kPunkte);
  StationierungsfensterRegistrieren();
  Einstellungen().OptRissabfrage = false;
  ASSERT_EQ(Opt().Nachkommastellen, 3);
  std::string bytes = fenstertest::Fixture("fstat-station.sta");
  for (auto [alt, neu] : {std::pair{"PSN       11       375.0000", "PSN       11       399.9996"},
                          {"PSN       12        75.0000", "PSN       12        99.9996"},
                          {"PSN       13       175.0050", "PSN       13       200.0046"}}) {
    const std::size_t p = bytes.find(alt);
    ASSERT_NE(p, std::string::npos) << alt;
    bytes.replace(p, std::string(alt).size(), neu);
  }
  const auto sta = job.Ordner() / "fs.sta";
  testsupport::DateiBytesSchreiben(sta, bytes);
  int module = 0;
  job.Abspielen(sta, [&](Berechnungsfenster& w) {
    const ui::Grid& g = static_cast<QxFStatForm&>(w).FStatGitter;
    ++module;
    EXPECT_EQ(g.textMatrix(1, 0), "11");
    EXPECT_EQ(g.textMatrix(1, 4), "0.000");
    EXPECT_EQ(g.textMatrix(2, 4), "100.000");
    EXPECT_EQ(g.textMatrix(3, 4), "200.005");
    EXPECT_EQ(g.textMatrix(1, 5), "100.000");
  });
  EXPECT_EQ(module, 1);
  const int i = KorIndex(Wert("100"));
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorRechts(i), 999.997, 5e-4);
  EXPECT_NEAR(Kor().KorHoch(i), 999.995, 5e-4);
  EXPECT_TRUE(job.h.failures().empty());
}
