// "Freie Stationierung" fed by the instrument window: "Vom Theodoliten"
// opens it, the surveyor starts the reception, and the lines the
// instrument sends over the (headless) serial port fill the station, the
// heights, the connection grid and, after the fit, the polar grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Fenstertest.h"
#include "instruments/fenster/QxTheoForm.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/Stationierungsfenster.h"

namespace fs = std::filesystem;
using fenstertest::Auftrag;

namespace {

std::string Getrimmt(const std::string& s) { return BibTrimAlles(Wert(s)); }

class FStatTheo : public ::testing::Test {
 protected:
  // Station 100 at (1000, 1000) oriented by 25 gon: the targets north,
  // east and south at 100 m are read at Hz 375, 75 and 175; all at height
  // 50.000.
  FStatTheo()
      : FStatTheo({{"11", 1000, 1100, 50.0}, {"12", 1100, 1000, 50.0}, {"13", 1000, 900, 50.0}}) {}
  explicit FStatTheo(std::vector<fenstertest::Punkt> punkte) : punkte_(std::move(punkte)) {}
  void SetUp() override {
    job = std::make_unique<Auftrag>(punkte_);
    // The raw-data file goes to the temporary folder: the job's own.
    const char* alt = std::getenv("TMPDIR");
    hatteTmp = alt != nullptr;
    tmpAlt = alt ? alt : "";
    setenv("TMPDIR", job->Ordner().c_str(), 1);
    fs::remove(Programmordner() / "QuorvaneTh.ini");
    StationierungsfensterRegistrieren();
    job->Registrieren<QxTheoForm>("QxTheoForm");
    Einstellungen().OptRissabfrage = false;
  }
  void TearDown() override {
    EXPECT_TRUE(job->h.failures().empty());
    EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
    job.reset();
    if (hatteTmp)
      setenv("TMPDIR", tmpAlt.c_str(), 1);
    else
      unsetenv("TMPDIR");
    fs::remove(Programmordner() / "QuorvaneTh.ini");
  }
  void Senden(const std::string& zeile) { job->h.serialReceive(zeile + " \r\n"); }

  std::unique_ptr<Auftrag> job;
  bool hatteTmp = false;
  std::string tmpAlt;

 private:
  std::vector<fenstertest::Punkt> punkte_;
};

TEST_F(FStatTheo, StationAnschlussUndPolarpunktVomTheodoliten) {
  auto& f = job->Oeffnen<QxFStatForm>(job->haupt().MenüKatasterFStat);
  ui::user::click(f.FstatStandPnr);
  EXPECT_EQ(Opt().AktivesEingabefeld, 1);
  ui::user::click(f.FStatTheo);
  EXPECT_TRUE(Opt().PunktuebernahmeAktiv);
  EXPECT_EQ(Opt().AufrufendesFormular, "QxFStatForm");
  auto& t = job->Gefunden<QxTheoForm>();
  ui::user::click(t.QxTheoIO(3));
  ASSERT_TRUE(job->h.serialOpen());

  // The station field waits: a line with point 99, reflector height (87)
  // 1.200 m and instrument height (88) 1.600 m, in millimetres. The focus
  // ends on the reflector height.
  Senden("110001+00000099 87..00+00001200 88..00+00001600");
  EXPECT_EQ(f.FstatStandPnr.text(), "99");
  EXPECT_EQ(f.FStatInstrumentenHöhe.text(), "1.600");
  EXPECT_EQ(f.FStatReflektorHöhe.text(), "1.200");
  EXPECT_EQ(Opt().AktivesEingabefeld, 3);

  // Back into the station field; code block 60 sets another station, the
  // focus goes on to the instrument height.
  ui::user::click(f.FstatStandPnr);
  Senden("410001+00000060 42....+00000100");
  EXPECT_EQ(f.FstatStandPnr.text(), "100");
  EXPECT_EQ(f.FstatStpPnr, "100");  // looked up on leaving the field
  EXPECT_EQ(Opt().AktivesEingabefeld, 2);

  // Code block 61: instrument height 1.500, reflector height 1.300; the
  // Enter in the reflector height leads into the connection grid.
  Senden("410002+00000061 42....+00001500 43....+00001300");
  EXPECT_EQ(f.FStatInstrumentenHöhe.text(), "1.500");
  EXPECT_EQ(f.FStatReflektorHöhe.text(), "1.300");
  EXPECT_DOUBLE_EQ(f.FstatInstrumentenhoehe, 1.5);
  EXPECT_DOUBLE_EQ(f.FstatReflektorhoehe, 1.3);
  EXPECT_EQ(Opt().AktivesEingabefeld, 10);
  EXPECT_EQ(f.FStatGitter.row(), 1);
  // The reflector height is also shown among the instrument's defaults.
  EXPECT_EQ(f.FStatPolarReflektorhöhe.caption(), "1.300");
  EXPECT_EQ(f.FStatPolarSymbolcode.caption(), "");
  EXPECT_EQ(f.FStatPolarLinienverbindung.caption(), "");

  // Three connection rows: Hz (21) and V (22) in 1/100000 gon, the slope
  // distance (31) in 1/100 mm; no reflector height: the default 1.300.
  Senden("110001+00000011 21.322+37500000 22.322+10000000 31..08+10000000");
  EXPECT_EQ(f.FStatGitter.textMatrix(1, 0), "11");
  EXPECT_EQ(Getrimmt(f.FStatGitter.textMatrix(1, 1)), "1000.000");
  EXPECT_EQ(Getrimmt(f.FStatGitter.textMatrix(1, 2)), "1100.000");
  EXPECT_EQ(Getrimmt(f.FStatGitter.textMatrix(1, 4)), "375.0000");
  EXPECT_EQ(Getrimmt(f.FStatGitter.textMatrix(1, 5)), "100.0000");
  EXPECT_EQ(Getrimmt(f.FStatGitter.textMatrix(1, 6)), "100.000");
  EXPECT_EQ(Getrimmt(f.FStatGitter.textMatrix(1, 7)), "1.300");
  EXPECT_EQ(f.FstatAnzahl, 1);
  EXPECT_EQ(f.FstatAnschlPunktnr[0], "11");
  EXPECT_DOUBLE_EQ(f.FstatAnschlRichtung[0], 375);
  EXPECT_DOUBLE_EQ(f.FstatAnschlVertikal[0], 100);
  EXPECT_DOUBLE_EQ(f.FstatAnschlDistanz[0], 100);
  EXPECT_DOUBLE_EQ(f.FstatAnschlReflh[0], 1.3);
  EXPECT_EQ(Opt().AktivesEingabefeld, 10);
  EXPECT_EQ(f.FStatGitter.row(), 2);
  Senden("110001+00000012 21.322+07500000 22.322+10000000 31..08+10000000");
  Senden("110001+00000013 21.322+17500000 22.322+10000000 31..08+10000000");
  EXPECT_EQ(f.FstatAnzahl, 3);
  EXPECT_EQ(f.FStatGitter.textMatrix(3, 0), "13");
  EXPECT_DOUBLE_EQ(f.FstatAnschlRichtung[2], 175);

  // The fit: the station at (1000, 1000), height 50 + 1.3 - 1.5 = 49.800.
  ui::user::click(f.FstatBerechnen(0));
  EXPECT_EQ(Getrimmt(f.FstatStandRechts.caption()), "1000.000");
  EXPECT_EQ(Getrimmt(f.FstatStandHoch.caption()), "1000.000");
  EXPECT_EQ(Getrimmt(f.FStatStandHöhe.caption()), "49.800");
  EXPECT_NEAR(f.FstatStpOrientierung, 25.0, 1e-9);
  ui::user::click(f.FstatBerechnen(2));
  ASSERT_GE(KorIndex(Wert("100")), 0);
  ASSERT_TRUE(f.FStatPolarGitter.visible());
  EXPECT_EQ(Opt().AktivesEingabefeld, 20);

  // Point code 105 and line connection 701, then point 201 at Hz 75
  // (bearing 100: east), V 95, 20 m, reflector height 1.700:
  // east 20 sin 95 gon = 19.938, height 49.800 + 1.500 + 20 cos 95 gon
  // - 1.700 = 49.600 + 1.569 = 51.169.
  Senden("410003+00000105");
  Senden("410004+00000701");
  Senden("110001+00000201 21.322+07500000 22.322+09500000 31..08+02000000 87..00+00001700");
  auto& p = f.FStatPolarGitter;
  EXPECT_EQ(p.textMatrix(1, 0), "201");
  EXPECT_EQ(Getrimmt(p.textMatrix(1, 1)), "1019.938");
  EXPECT_EQ(Getrimmt(p.textMatrix(1, 2)), "1000.000");
  EXPECT_EQ(Getrimmt(p.textMatrix(1, 3)), "51.169");
  EXPECT_EQ(Getrimmt(p.textMatrix(1, 4)), "75.0000");
  EXPECT_EQ(Getrimmt(p.textMatrix(1, 5)), "95.0000");
  EXPECT_EQ(Getrimmt(p.textMatrix(1, 6)), "20.000");
  EXPECT_EQ(Getrimmt(p.textMatrix(1, 7)), "1.700");
  EXPECT_EQ(p.textMatrix(1, 8), "05");
  EXPECT_EQ(p.textMatrix(1, 9), "L");
  EXPECT_EQ(f.FstatPolarAnzahl, 1);
  EXPECT_EQ(f.FstatPolarPunktnr[0], "201");
  EXPECT_NEAR(f.FstatPolarRechts[0], 1019.93835, 1e-5);
  EXPECT_NEAR(f.FstatPolarHoch[0], 1000.0, 1e-6);
  EXPECT_NEAR(f.FstatPolarHoehe[0], 51.16918, 1e-5);
  EXPECT_EQ(Opt().AktivesEingabefeld, 20);
  EXPECT_EQ(f.FStatPolarSymbolcode.caption(), "05");
  EXPECT_EQ(f.FStatPolarLinienverbindung.caption(), "Linie");

  // The instrument's defaults in the displays: point code 123 gives "23",
  // code block 50 the reflector height 1565 mm, 701 and 702 the line
  // connection. Code block 61 after the station is fixed gives the message
  // and leaves the display as it was.
  Senden("410005+00000123");
  EXPECT_EQ(f.FStatPolarSymbolcode.caption(), "23");
  Senden("410006+00000050 42....+00001565");
  EXPECT_EQ(f.FStatPolarReflektorhöhe.caption(), "1.565");
  Senden("410007+00000702");
  EXPECT_EQ(f.FStatPolarLinienverbindung.caption(), "(keine)");
  Senden("410008+00000701");
  EXPECT_EQ(f.FStatPolarLinienverbindung.caption(), "Linie");
  Senden("410009+00000702");
  EXPECT_EQ(f.FStatPolarLinienverbindung.caption(), "(keine)");
  job->h.answerMessage(kMeldungOK, "Für neuen Standpunkt bitte Formular verlassen");
  Senden("410010+00000061 42....+00001450 43....+00001800");
  EXPECT_EQ(f.FStatPolarSymbolcode.caption(), "23");
  EXPECT_EQ(f.FStatPolarReflektorhöhe.caption(), "1.565");
  EXPECT_EQ(f.FStatPolarLinienverbindung.caption(), "(keine)");
  EXPECT_EQ(f.FStatInstrumentenHöhe.text(), "1.500");

  // The station is fixed now: a new station needs the window anew.
  EXPECT_FALSE(f.TheoStandpunktFrei());
  job->h.answerMessage(kMeldungOK, "Für neuen Standpunkt bitte Formular verlassen");
  Senden("410005+00000060 42....+00000300");
  EXPECT_EQ(f.FstatStandPnr.text(), "100");

  ui::user::click(t.QxTheoStop);
  EXPECT_FALSE(job->h.serialOpen());
  job->h.answerMessage(kMeldungNein, "Jetzt übernehmen ?");  // the polar points are dropped
  job->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::click(f.FstatEnd(10));
}

// A received row without a zenith angle (no word 22) is a horizontal
// sight, as a row typed with an empty V: its cell shows nothing. Station
// 100 typed (instrument height 1.5, reflector height 1.3); the rows to 11
// and 13 carry V 100, the row to 12 none: the fit is (1000, 1000), height
// 50 + 1.3 - 1.5 = 49.800 (before, 12 entered it at horizontal distance 0).
// Polar point 202 at Hz 75 (bearing 100: east), 20 m, no V: (1020, 1000),
// height 49.800 + 1.5 - 1.3 = 50.000 (before, stored at the station with
// height 0).
TEST_F(FStatTheo, EmpfangeneZeileOhneZenitwinkelIstHorizontal) {
  auto& f = job->Oeffnen<QxFStatForm>(job->haupt().MenüKatasterFStat);
  fenstertest::Eingeben(f.FstatStandPnr, "100");
  fenstertest::Eingeben(f.FStatStandSym, "");
  fenstertest::Eingeben(f.FStatInstrumentenHöhe, "1.5");
  fenstertest::Eingeben(f.FStatReflektorHöhe, "1.3");
  ASSERT_EQ(Opt().AktivesEingabefeld, 10);
  ui::user::click(f.FStatTheo);
  auto& t = job->Gefunden<QxTheoForm>();
  ui::user::click(t.QxTheoIO(3));
  ASSERT_TRUE(job->h.serialOpen());
  Senden("110001+00000011 21.322+37500000 22.322+10000000 31..08+10000000");
  Senden("110001+00000012 21.322+07500000 31..08+10000000");
  Senden("110001+00000013 21.322+17500000 22.322+10000000 31..08+10000000");
  EXPECT_EQ(f.FstatAnzahl, 3);
  EXPECT_DOUBLE_EQ(f.FstatAnschlVertikal[1], 100);
  EXPECT_EQ(Getrimmt(f.FStatGitter.textMatrix(2, 5)), "");
  ui::user::click(f.FstatBerechnen(0));
  EXPECT_NEAR(f.FstatStpRechts, 1000, 1e-9);
  EXPECT_NEAR(f.FstatStpHoch, 1000, 1e-9);
  EXPECT_EQ(Getrimmt(f.FStatStandHöhe.caption()), "49.800");
  ui::user::click(f.FstatBerechnen(2));
  ASSERT_EQ(Opt().AktivesEingabefeld, 20);

  Senden("110001+00000202 21.322+07500000 31..08+02000000");
  auto& p = f.FStatPolarGitter;
  EXPECT_EQ(p.textMatrix(1, 0), "202");
  EXPECT_EQ(Getrimmt(p.textMatrix(1, 5)), "");
  EXPECT_EQ(Getrimmt(p.textMatrix(1, 1)), "1020.000");
  EXPECT_EQ(Getrimmt(p.textMatrix(1, 2)), "1000.000");
  EXPECT_EQ(Getrimmt(p.textMatrix(1, 3)), "50.000");
  ui::user::click(t.QxTheoStop);
  ui::user::click(f.FstatBerechnen(2));
  const int k = KorIndex(Wert("202"));
  ASSERT_GE(k, 0);
  EXPECT_NEAR(Kor().KorRechts(k), 1020, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(k), 1000, 1e-9);
  EXPECT_NEAR(Kor().KorHoehe(k), 50, 1e-9);
  job->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::click(f.FstatEnd(10));
}

// The instrument sends the next point while the cursor stands in a row that
// shows a point computed and not taken over (the surveyor clicked it to
// look at it): the row is not replaced without the question. Station 100
// at (1000, 1000), orientation 25, height 49.800 (instrument 1.5,
// reflector 1.3 by default), as above. 201 at Hz 75, 20 m: (1020, 1000);
// 202 at Hz 175, 10 m: (1000, 990); 203 at Hz 375, 30 m: (1000, 1030); all
// at 49.800 + 1.5 - 1.3 = 50.000, with the instrument's default point code
// "01" as symbol. "Abbrechen": 201 stays and 203 is not
// taken; "Nein": 203 replaces 201, and 202 below it still counts, so
// "Pkte übernehmen" stores 203 and 202 and records their PSN lines (before,
// the count fell to the row received into and 202 was emptied out of the
// grid unstored).
TEST_F(FStatTheo, EmpfangeneMessungErsetztGerechnetenPunktNurNachFrage) {
  auto& f = job->Oeffnen<QxFStatForm>(job->haupt().MenüKatasterFStat);
  fenstertest::Eingeben(f.FstatStandPnr, "100");
  fenstertest::Eingeben(f.FStatStandSym, "");
  fenstertest::Eingeben(f.FStatInstrumentenHöhe, "1.5");
  fenstertest::Eingeben(f.FStatReflektorHöhe, "1.3");
  ui::user::click(f.FStatTheo);
  auto& t = job->Gefunden<QxTheoForm>();
  ui::user::click(t.QxTheoIO(3));
  ASSERT_TRUE(job->h.serialOpen());
  Senden("110001+00000011 21.322+37500000 22.322+10000000 31..08+10000000");
  Senden("110001+00000012 21.322+07500000 22.322+10000000 31..08+10000000");
  Senden("110001+00000013 21.322+17500000 22.322+10000000 31..08+10000000");
  ui::user::click(f.FstatBerechnen(0));
  ui::user::click(f.FstatBerechnen(2));
  ASSERT_EQ(Opt().AktivesEingabefeld, 20);
  Senden("110001+00000201 21.322+07500000 22.322+10000000 31..08+02000000");
  Senden("110001+00000202 21.322+17500000 22.322+10000000 31..08+01000000");
  auto& p = f.FStatPolarGitter;
  ASSERT_EQ(f.FstatPolarAnzahl, 2);
  ASSERT_EQ(p.row(), 3);
  ui::user::clickCell(p, 1, 0);

  const std::string frage =
      "Die berechneten polaren Punkte sind noch nicht übernommen.\r\rJetzt übernehmen ?";
  const std::string messung203 = "110001+00000203 21.322+37500000 22.322+10000000 31..08+03000000";
  job->h.answerMessage(kMeldungAbbrechen, frage);
  Senden(messung203);
  EXPECT_TRUE(job->h.scriptDone());
  EXPECT_EQ(p.textMatrix(1, 0), "201");
  EXPECT_EQ(Getrimmt(p.textMatrix(1, 1)), "1020.000");
  EXPECT_EQ(p.textMatrix(2, 0), "202");
  EXPECT_EQ(f.FstatPolarAnzahl, 2);

  job->h.answerMessage(kMeldungNein, frage);
  Senden(messung203);
  EXPECT_TRUE(job->h.scriptDone());
  EXPECT_EQ(p.textMatrix(1, 0), "203");
  EXPECT_EQ(Getrimmt(p.textMatrix(1, 1)), "1000.000");
  EXPECT_EQ(Getrimmt(p.textMatrix(1, 2)), "1030.000");
  EXPECT_EQ(p.textMatrix(2, 0), "202");
  EXPECT_EQ(f.FstatPolarAnzahl, 2);
  ui::user::click(t.QxTheoStop);
  ui::user::click(f.FstatBerechnen(2));
  struct P {
    const char* pnr;
    double r, h;
  };
  for (const P& q : {P{"203", 1000, 1030}, P{"202", 1000, 990}}) {
    const int k = KorIndex(Wert(q.pnr));
    ASSERT_GE(k, 0) << q.pnr;
    EXPECT_NEAR(Kor().KorRechts(k), q.r, 1e-9) << q.pnr;
    EXPECT_NEAR(Kor().KorHoch(k), q.h, 1e-9) << q.pnr;
    EXPECT_NEAR(Kor().KorHoehe(k), 50, 1e-9) << q.pnr;
  }
  EXPECT_LT(KorIndex(Wert("201")), 0);
  const auto sta = Auftrag::Zeilen(job->Stapeldatei());
  for (const char* zeile :
       {"PSN      203       375.0000       100.0000       30.0000         1.3000 01          ",
        "PSN      202       175.0000       100.0000       10.0000         1.3000 01          "})
    EXPECT_NE(std::find(sta.begin(), sta.end(), zeile), sta.end()) << zeile;
  for (const std::string& zeile : sta) EXPECT_EQ(zeile.rfind("PSN      201", 0), std::string::npos);
  job->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::click(f.FstatEnd(10));
}

// Gauss-Krüger connection points, 13 without height: the sights of station
// 100 at (4512345.679, 5601234.566), height 123.456, instrument height
// 1.563, reflector height 1.300, orientation 57.3120 gon.
class FStatTheoGK : public FStatTheo {
 protected:
  FStatTheoGK()
      : FStatTheo({{"11", 4512391.622, 5601309.215, 124.512},
                   {"12", 4512468.015, 5601137.253, 121.987},
                   {"13", 4512192.620, 5601086.456},
                   {"14", 4512292.817, 5601271.018, 125.003}}) {}
  // The four sights (Hz and V in 1/100000 gon, slope distance in 1/100 mm,
  // reflector height 1.300 m).
  void Anschluesse() {
    Senden("110001+00000011 21.322+37781060 22.322+09942410 31..08+08765800 87..00+00001300");
    Senden("110001+00000012 21.322+08546660 22.322+10070530 31..08+15633000 87..00+00001300");
    Senden("110001+00000013 21.322+19373400 22.322+10025000 31..08+21298900 87..00+00001300");
    Senden("110001+00000014 21.322+28112020 22.322+09872720 31..08+06422500 87..00+00001300");
  }
};

// The instrument height received with the station is in force at once,
// though its box never had the focus: the station is stored at the height of
// the fit with i = 1.563, 123.456011 (worked out by a short script: the
// 1/s-weighted mean of H + t - s cos V - i over 11, 12 and 14), and the PAN
// line records it. "Neuer Stp." empties the box, and the empty box is in
// force: station 101 from the same sights, its number typed and the grid
// clicked, lies 1.563 higher, at 125.019011.
TEST_F(FStatTheoGK, InstrumentenhoeheVomTheodolitenGiltSofort) {
  auto& f = job->Oeffnen<QxFStatForm>(job->haupt().MenüKatasterFStat);
  ui::user::click(f.FstatStandPnr);
  ui::user::click(f.FStatTheo);
  auto& t = job->Gefunden<QxTheoForm>();
  ui::user::click(t.QxTheoIO(3));
  Senden("110001+00000100 87..00+00001300 88..00+00001563");
  EXPECT_EQ(f.FStatInstrumentenHöhe.text(), "1.563");
  EXPECT_DOUBLE_EQ(f.FstatInstrumentenhoehe, 1.563);
  ASSERT_EQ(Opt().AktivesEingabefeld, 3);
  ui::user::key(f.FStatReflektorHöhe, ui::key::Return);
  ASSERT_EQ(Opt().AktivesEingabefeld, 10);
  Anschluesse();
  ASSERT_EQ(f.FstatAnzahl, 4);
  ui::user::click(f.FstatBerechnen(0));
  ui::user::click(f.FstatBerechnen(2));
  int i = KorIndex(Wert("100"));
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorHoehe(i), 123.456011, 2e-6);
  EXPECT_NE(
      Auftrag::Bytes(job->Stapeldatei()).find("PAN      100  HELMERT       1.5630     1.3000"),
      std::string::npos);

  ui::user::click(f.FstatNeu);
  EXPECT_EQ(f.FStatInstrumentenHöhe.text(), "");
  EXPECT_EQ(f.FstatInstrumentenhoehe, 0.0);
  ui::user::type(f.FstatStandPnr, "101");
  ui::user::clickCell(f.FStatGitter, 1, 0);
  ASSERT_EQ(Opt().AktivesEingabefeld, 10);
  Anschluesse();
  ui::user::click(f.FstatBerechnen(0));
  ui::user::click(f.FstatBerechnen(2));
  i = KorIndex(Wert("101"));
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorHoehe(i), 125.019011, 2e-6);

  ui::user::click(t.QxTheoStop);
  job->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::click(f.FstatEnd(10));
}

}  // namespace
