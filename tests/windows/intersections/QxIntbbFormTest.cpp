// "Bogenschnitt" as a surveyor works it: two circles from typed radii, arc
// points and offsets, the two solutions and Tau, touching and missing
// circles, the points stored with their Protokoll and batch module
// (hand-written fixtures), a cancel at the second point, and the replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "Schnitthilfe.h"
#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
#include "shell/DialogForm.h"
#include "shell/PDoppForm.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "windows/intersections/QxIntbbForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Punkt;

namespace {

// Centres 31 (0, 0) and 32 (100, 0), 33 200 m east of 31; 41 lies 50 m
// north of 31, 42 50 m north of 34.
const std::vector<Punkt> kPunkte = {{"31", 0, 0},  {"32", 100, 0}, {"33", 200, 0},
                                    {"34", 10, 0}, {"41", 0, 50},  {"42", 10, 50}};

class Intbb : public Schnitttest {
 protected:
  void SetUp() override { Neu(kPunkte); }
  QxIntbbForm& Oeffnen() {
    return Schnitttest::Oeffnen<QxIntbbForm>(job_->haupt().MenüKatasterIntbb);
  }
  // Centre and radius of both circles typed with Enter; the focus reaches
  // the first new number, which computes.
  QxIntbbForm& Kreise(const std::string& m1, const std::string& r1, const std::string& m2,
                      const std::string& r2) {
    auto& f = Oeffnen();
    Eingeben(f.IntbbK1_MittPnr, m1);
    Eingeben(f.IntbbK1_Radius, r1);
    Eingeben(f.IntbbK2_MittPnr, m2);
    Eingeben(f.IntbbK2_Radius, r2);
    return f;
  }
  // The two solutions of the circles of radius 60 about 31 and 32, stored:
  // d = 100, a = 50, h = sqrt(60^2 - 50^2) = sqrt(1100); the first right of
  // 31 -> 32 (south).
  void Loesungen6060(const std::string& p1, const std::string& p2) {
    ASSERT_GE(Slot(p1), 0);
    ASSERT_GE(Slot(p2), 0);
    EXPECT_NEAR(R(p1), 50, 1e-9);
    EXPECT_NEAR(H(p1), -std::sqrt(1100.0), 1e-9);
    EXPECT_NEAR(R(p2), 50, 1e-9);
    EXPECT_NEAR(H(p2), std::sqrt(1100.0), 1e-9);
  }
};

TEST_F(Intbb, LoesungenTabelle) {
  struct Fall {
    const char* name;
    const char *m2, *r1, *r2, *offset1;
    const char *rechts1, *hoch1, *rechts2, *hoch2, *tau;
    bool zweiter;
  };
  // d = 100: a = (r1^2 - r2^2 + d^2) / 2d along the centre line, h =
  // sqrt(r1^2 - a^2) across it; solution 1 right of 31 -> 32 (south).
  const std::vector<Fall> faelle = {
      // a = 50, h = sqrt(3600 - 2500) = 33.166; cos = (3600 + 3600 - 10000) /
      // 7200 gives 112.885 degrees = 274.5718 gon, folded 74.5718.
      {"60/60", "32", "60", "60", "", "50.000", "-33.166", "50.000", "33.166", " 74.5718", true},
      // r1 = 80: a = 64, h = 48, radii at right angles.
      {"Versatz 20", "32", "60", "60", "20", "64.000", "-48.000", "64.000", "48.000", "100.0000",
       true},
      // Touching: one point, the angle 180 degrees = 200 gon folds to 0.
      {"50/50", "32", "50", "50", "", "50.000", "0.000", "*** als", " Berührpkt.", "  0.0000",
       false},
      // No intersection leaves the second number field as it was.
      {"200 entfernt", "33", "60", "60", "", "***kein Schnitt", "***kein Schnitt", "", "", "",
       true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    auto& f = Oeffnen();
    Eingeben(f.IntbbK1_MittPnr, "31");
    Eingeben(f.IntbbK1_Radius, fall.r1);
    if (*fall.offset1) Eingeben(f.IntbbK1_Pll, fall.offset1);
    Eingeben(f.IntbbK2_MittPnr, fall.m2);
    Eingeben(f.IntbbK2_Radius, fall.r2);
    EXPECT_EQ(f.activeControl(), &f.Intbb_NeuPnr1);
    EXPECT_EQ(Opt().AktivesEingabefeld, 11);
    EXPECT_EQ(Text(f.Intbb_NeuRechts1), fall.rechts1);
    EXPECT_EQ(Text(f.Intbb_NeuHoch1), fall.hoch1);
    EXPECT_EQ(Text(f.Intbb_NeuRechts2), fall.rechts2);
    EXPECT_EQ(Text(f.Intbb_NeuHoch2), fall.hoch2);
    EXPECT_EQ(Text(f.IntbbTau), fall.tau);
    EXPECT_EQ(f.Intbb_NeuPnr2.enabled(), fall.zweiter);
  }
}

TEST_F(Intbb, RadiusUndVersatz) {
  auto& f = Oeffnen();
  Eingeben(f.IntbbK1_MittPnr, "31");
  Eingeben(f.IntbbK1_Radius, "10");
  ui::user::key(f.IntbbK2_MittPnr, ui::key::Up);
  Eingeben(f.IntbbK1_Pll, "2");
  EXPECT_DOUBLE_EQ(f.IntbbKreis1.inKraft(), 12);
  // Left again: still 12, not 14.
  ui::user::focus(f.IntbbK1_Pll);
  ui::user::focus(f.IntbbK1_MittPnr);
  EXPECT_DOUBLE_EQ(f.IntbbKreis1.inKraft(), 12);
  EXPECT_DOUBLE_EQ(f.IntbbBoegen[0].Radius, 12);
  // The offset follows its field: emptied, it is gone.
  Ersetzen(f.IntbbK1_Pll, "");
  EXPECT_DOUBLE_EQ(f.IntbbKreis1.inKraft(), 10);
  Ersetzen(f.IntbbK1_Pll, "3");
  // A typed radius drops the offset.
  Ersetzen(f.IntbbK1_Radius, "20");
  EXPECT_EQ(f.IntbbK1_Pll.text(), "");
  EXPECT_DOUBLE_EQ(f.IntbbKreis1.inKraft(), 20);
  // 0 is no circle (the field shows no radius in force, the circle is
  // erased); a negative radius counts with its size; letters are refused.
  Ersetzen(f.IntbbK1_Radius, "0");
  EXPECT_DOUBLE_EQ(f.IntbbKreis1.inKraft(), 0);
  EXPECT_LT(f.IntbbBoegen[0].Handle, 0);
  Ersetzen(f.IntbbK1_Radius, "-5");
  EXPECT_DOUBLE_EQ(f.IntbbKreis1.inKraft(), 5);
  EXPECT_DOUBLE_EQ(f.IntbbBoegen[0].Radius, 5);
  ui::user::type(f.IntbbK1_Radius, "x");
  EXPECT_EQ(f.IntbbK1_Radius.text(), "-5");
}

// A circle-1 radius field that shows nothing or 0 is no circle, however it
// came to: (a) the radius 50 of the arc point 41, then the arc-point field
// emptied and left with Down (which empties the radius field), and Down
// past the offset; 60 typed, then (b) the field emptied and left with
// Enter, (c) "0" typed over it. With circle 2 about 32, radius 60, the
// window says "Kreis 1 hat keinen Radius", and nothing is stored, written
// or recorded (before, the radius no field showed any more cut the
// circles).
TEST_F(Intbb, RadiusfeldLeerOderNullIstKeinKreis) {
  struct Fall {
    const char* name;
    std::function<void(QxIntbbForm&)> radius;
    const char* feld;
  };
  const std::vector<Fall> faelle = {
      {"Bogenpunkt geleert, Runter",
       [](QxIntbbForm& f) {
         fenstertest::Enter(f.IntbbK1_Radius);  // empty: on to the arc point
         Eingeben(f.IntbbK1_BogenPnr, "41");
         EXPECT_EQ(f.IntbbK1_Radius.text(), "50.000");
         ui::user::focus(f.IntbbK1_BogenPnr);
         while (!f.IntbbK1_BogenPnr.text().empty())
           ui::user::key(f.IntbbK1_BogenPnr, ui::key::Back);
         fenstertest::Taste(f.IntbbK1_BogenPnr, ui::key::Down);
         fenstertest::Taste(f.IntbbK1_Pll, ui::key::Down);
       },
       ""},
      {"geleert, Enter",
       [](QxIntbbForm& f) {
         Eingeben(f.IntbbK1_Radius, "60");
         Ersetzen(f.IntbbK1_Radius, "");
         ui::user::focus(f.IntbbK2_MittPnr);
       },
       ""},
      {"0 getippt",
       [](QxIntbbForm& f) {
         Eingeben(f.IntbbK1_Radius, "60");
         Ersetzen(f.IntbbK1_Radius, "0");
       },
       "0"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    auto& f = Oeffnen();
    Eingeben(f.IntbbK1_MittPnr, "31");
    fall.radius(f);
    EXPECT_EQ(f.activeControl(), &f.IntbbK2_MittPnr);
    EXPECT_EQ(f.IntbbK1_Radius.text(), fall.feld);
    EXPECT_DOUBLE_EQ(f.IntbbKreis1.inKraft(), 0);
    EXPECT_LT(f.IntbbBoegen[0].Handle, 0) << "no circle drawn";
    Eingeben(f.IntbbK2_MittPnr, "32");
    job_->h.answerMessage(kMeldungOK,
                          "Kreis 1 hat keinen Radius:\rder Schnitt wird nicht berechnet.");
    Eingeben(f.IntbbK2_Radius, "60");
    EXPECT_TRUE(job_->h.scriptDone());
    EXPECT_EQ(f.activeControl(), &f.Intbb_NeuPnr1);
    EXPECT_EQ(Text(f.Intbb_NeuRechts1), "***kein Schnitt");
    Eingeben(f.Intbb_NeuPnr1, "101");
    Eingeben(f.Intbb_NeuSym1, "");
    ui::user::click(f.Intbb_NeupErz);
    EXPECT_EQ(Slot("101"), -1);
    EXPECT_EQ(Stapeldatei(), "");
    EXPECT_EQ(Protokolldatei(), "");
  }
}

// A field left without a change takes nothing: 60 typed into circle 1's
// radius, then Down past the empty arc-point field and the offset, nothing
// typed there: the radius 60 stays in force, its field shows it, the circle
// is drawn, and with circle 2 about 32, radius 60, the solutions are those
// of two radii of 60 (before, passing the empty arc-point field emptied the
// radius and there was no circle).
TEST_F(Intbb, LeererBogenpunktUnveraendertBehaeltDenRadius) {
  auto& f = Oeffnen();
  Eingeben(f.IntbbK1_MittPnr, "31");
  ui::user::type(f.IntbbK1_Radius, "60");
  fenstertest::Taste(f.IntbbK1_Radius, ui::key::Down);
  fenstertest::Taste(f.IntbbK1_BogenPnr, ui::key::Down);
  fenstertest::Taste(f.IntbbK1_Pll, ui::key::Down);
  EXPECT_EQ(f.activeControl(), &f.IntbbK2_MittPnr);
  EXPECT_EQ(f.IntbbK1_Radius.text(), "60");
  EXPECT_DOUBLE_EQ(f.IntbbKreis1.inKraft(), 60);
  EXPECT_DOUBLE_EQ(f.IntbbBoegen[0].Radius, 60);
  Eingeben(f.IntbbK2_MittPnr, "32");
  Eingeben(f.IntbbK2_Radius, "60");
  ASSERT_EQ(f.activeControl(), &f.Intbb_NeuPnr1);
  Eingeben(f.Intbb_NeuPnr1, "101");
  Eingeben(f.Intbb_NeuSym1, "");
  Eingeben(f.Intbb_NeuPnr2, "102");
  Eingeben(f.Intbb_NeuSym2, "");
  EXPECT_TRUE(job_->h.scriptDone());
  Loesungen6060("101", "102");
}

// A radius of 70 in force, then "-60" typed: the circles are cut with
// radius 60 (d = 100: a = 50, h = sqrt(60^2 - 50^2) = 33.166; Tau 112.885
// degrees = 274.5718 gon, folded 74.5718), the Protokoll and the module
// carry the radius used, 60, and the module replays the same way. A module
// of an earlier version that carries -60 replays as before: radius 60.
TEST_F(Intbb, NegativerRadiusZaehltMitSeinemBetrag) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Kreise("31", "70", "32", "60");
  ASSERT_EQ(Text(f.Intbb_NeuRechts1), "56.500");  // (4900 - 3600 + 10000) / 200
  Ersetzen(f.IntbbK1_Radius, "-60");
  ui::user::focus(f.Intbb_NeuPnr1);
  EXPECT_EQ(Text(f.Intbb_NeuRechts1), "50.000");
  EXPECT_EQ(Text(f.Intbb_NeuHoch1), "-33.166");
  EXPECT_EQ(Text(f.IntbbTau), " 74.5718");
  Eingeben(f.Intbb_NeuPnr1, "101");
  Eingeben(f.Intbb_NeuSym1, "1");
  Eingeben(f.Intbb_NeuPnr2, "102");
  Eingeben(f.Intbb_NeuSym2, "");
  Loesungen6060("101", "102");
  const std::string dru =
      Protokollkopf("Bogenschnitt          (7)                                     Seite  1") +
      "           0.000        0.000       60.000                     31     P1\r\n"
      "\r\n"
      "         100.000        0.000       60.000                     32     P2\r\n"
      "\r\n"
      "          50.000      -33.166       74.5718                   101     PS   \r\n"
      "\r\n"
      "          50.000       33.166       74.5718                   102     PS   \r\n"
      "\r\n";
  EXPECT_EQ(Protokolldatei(), dru);
  const std::string modul = Modul("VR 23.10 Bogenschnitt",
                                  "K1PNR       31        60.0000\r\n"
                                  "K2PNR       32        60.0000\r\n"
                                  "NEUPUNKT       101  1\r\n"
                                  "NEUPUNKT       102  \r\n");
  EXPECT_EQ(Stapeldatei(), modul);

  // Replayed into a job without the new points: the same two points; so does
  // the module as an earlier version recorded it, with -60.
  std::string alt = modul;
  alt.replace(alt.find("        60.0000"), 15, "       -60.0000");
  for (const std::string& m : {modul, alt}) {
    Neu(kPunkte);
    const auto sta = job_->Ordner() / "negativ.sta";
    testsupport::DateiBytesSchreiben(sta, m);
    EXPECT_EQ(job_->Abspielen(sta,
                              [&](Berechnungsfenster& w) {
                                auto& g = static_cast<QxIntbbForm&>(w);
                                EXPECT_EQ(Text(g.Intbb_NeuRechts1), "50.000");
                              }),
              1);
    Loesungen6060("101", "102");
    EXPECT_EQ(Protokolldatei(), dru);
  }
}

// The circle used is |typed radius| + offset. Circle 1 about 31 (0, 0) with
// the radius and offset of the table, circle 2 about 32 (100, 0) with 60.
//  - 60 + 20 and -60 + 20: 80; a = (80^2 - 60^2 + 100^2) / 200 = 64,
//    h = sqrt(80^2 - 64^2) = 48, solution 1 right of 31 -> 32: (64, -48);
//    drawn, written and recorded with 80.
//  - 10 - 15 and 5 - 5: no circle (-5, 0): a message names the circle,
//    "***kein Schnitt", circle 1 not drawn, nothing can be created.
TEST_F(Intbb, KreisAusBetragUndVersatz) {
  struct Fall {
    const char *radius, *versatz;
    double inKraft;
    const char* meldung;
  };
  for (const Fall& fall : std::vector<Fall>{
           {"60", "20", 80, nullptr},
           {"-60", "20", 80, nullptr},
           {"10", "-15", -5,
            "Kreis 1: Radius 10.000 und Pll.abstand -15.000 ergeben keinen Kreis (Radius "
            "-5.000):\rder Schnitt wird nicht berechnet."},
           {"5", "-5", 0,
            "Kreis 1: Radius 5.000 und Pll.abstand -5.000 ergeben keinen Kreis (Radius "
            "0.000):\rder Schnitt wird nicht berechnet."}}) {
    SCOPED_TRACE(std::string(fall.radius) + " / " + fall.versatz);
    Neu(kPunkte);
    auto& f = Oeffnen();
    Eingeben(f.IntbbK1_MittPnr, "31");
    Eingeben(f.IntbbK1_Radius, fall.radius);
    ui::user::key(f.IntbbK2_MittPnr, ui::key::Up);
    Eingeben(f.IntbbK1_Pll, fall.versatz);
    Eingeben(f.IntbbK2_MittPnr, "32");
    if (fall.meldung) job_->h.answerMessage(kMeldungOK, fall.meldung);
    Eingeben(f.IntbbK2_Radius, "60");
    EXPECT_TRUE(job_->h.scriptDone());
    EXPECT_DOUBLE_EQ(f.IntbbKreis1.inKraft(), fall.inKraft);
    Eingeben(f.Intbb_NeuPnr1, "101");
    Eingeben(f.Intbb_NeuSym1, "");
    Eingeben(f.Intbb_NeuPnr2, "102");
    Eingeben(f.Intbb_NeuSym2, "");
    if (fall.meldung) {
      EXPECT_EQ(job_->h.messages().back().message.titel, "Quorvane");
      EXPECT_EQ(Text(f.Intbb_NeuRechts1), "***kein Schnitt");
      EXPECT_LT(f.IntbbBoegen[0].Handle, 0) << "no circle drawn";
      EXPECT_EQ(Slot("101"), -1);
      EXPECT_EQ(Slot("102"), -1);
      EXPECT_EQ(Stapeldatei(), "");
      EXPECT_EQ(Protokolldatei(), "");
      continue;
    }
    EXPECT_DOUBLE_EQ(f.IntbbBoegen[0].Radius, 80);
    EXPECT_NEAR(R("101"), 64, 1e-9);
    EXPECT_NEAR(H("101"), -48, 1e-9);
    EXPECT_NEAR(H("102"), 48, 1e-9);
    EXPECT_TRUE(Enthaelt(job_->Protokoll(),
                         "           0.000        0.000       80.000                     31     P1"));
    const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
    EXPECT_NE(std::find(sta.begin(), sta.end(), "K1PNR       31        80.0000"), sta.end());
  }
}

// A solution stored under "0" with the code "-" (the same number and code
// as the writer's line for a solution without point) is in the Protokoll
// record, and its module line "0  -" is stored again by the replay, which
// writes the same record. Solutions of 60 / 60 about 31 and 32: (50,
// -33.166) and (50, 33.166), Tau 74.5718.
TEST_F(Intbb, NullMitStrichWirdAufgezeichnetUndAbgespielt) {
  NeuMitRiss(kPunkte);
  auto& f = Kreise("31", "60", "32", "60");
  Eingeben(f.Intbb_NeuPnr1, "0");
  Eingeben(f.Intbb_NeuSym1, "-");
  Eingeben(f.Intbb_NeuPnr2, "102");
  Eingeben(f.Intbb_NeuSym2, "");
  Loesungen6060("0", "102");
  const std::string dru =
      Protokollkopf("Bogenschnitt          (7)                                     Seite  1") +
      "           0.000        0.000       60.000                     31     P1\r\n"
      "\r\n"
      "         100.000        0.000       60.000                     32     P2\r\n"
      "\r\n"
      "          50.000      -33.166       74.5718                     0     PS   \r\n"
      "\r\n"
      "          50.000       33.166       74.5718                   102     PS   \r\n"
      "\r\n";
  EXPECT_EQ(Protokolldatei(), dru);
  const std::string modul = Modul("VR 23.10 Bogenschnitt",
                                  "K1PNR       31        60.0000\r\n"
                                  "K2PNR       32        60.0000\r\n"
                                  "NEUPUNKT         0  -\r\n"
                                  "NEUPUNKT       102  \r\n");
  EXPECT_EQ(Stapeldatei(), modul);
  WiedergabeSpeichertWieder(kPunkte, modul, "0", 50, -std::sqrt(1100.0), "-", dru);
  Loesungen6060("0", "102");
}

TEST_F(Intbb, BogenpunktUndVersatz) {
  auto& f = Oeffnen();
  Eingeben(f.IntbbK1_MittPnr, "31");
  fenstertest::Enter(f.IntbbK1_Radius);  // empty: on to the arc point
  EXPECT_EQ(f.activeControl(), &f.IntbbK1_BogenPnr);
  Eingeben(f.IntbbK1_BogenPnr, "41");
  EXPECT_EQ(f.IntbbK1_Radius.text(), "50.000");
  ui::user::key(f.IntbbK2_MittPnr, ui::key::Up);
  Eingeben(f.IntbbK1_Pll, "2");
  EXPECT_DOUBLE_EQ(f.IntbbKreis1.inKraft(), 52);
  EXPECT_EQ(f.IntbbK1_Radius.text(), "50.000");
  // The arc point's radius follows a new centre (34 is 50 m from 42, 41 is
  // 50.990 m from 34).
  Ersetzen(f.IntbbK1_MittPnr, "34");
  EXPECT_NEAR(f.IntbbKreis1.radius, std::sqrt(10.0 * 10 + 50 * 50), 1e-9);
  EXPECT_EQ(f.IntbbK1_Radius.text(), "50.990");
  EXPECT_NEAR(f.IntbbBoegen[0].Radius, std::sqrt(2600.0) + 2, 1e-9);  // with the offset 2
}

// A centre or the arc point that gives a radius, changed from a known number
// to one the store does not hold (its single-point input cancelled): nothing
// is computed with the values the window held before, the solutions stay
// empty and no point can be created. Circle 1: centre 31 (0, 0) through 41
// (0, 50), radius 50; circle 2: centre 32 (100, 0) through 42 (10, 50),
// radius sqrt(90^2 + 50^2) = sqrt(10600). a = (2500 - 10600 + 10000) / 200
// = 9.5 along 31 -> 32, h = sqrt(2500 - 90.25) = 49.089 across it.
TEST_F(Intbb, UnbekannterPunktRechnetNichts) {
  struct Fall {
    const char* name;
    std::function<ui::TextBox&(QxIntbbForm&)> feld;
  };
  using F = QxIntbbForm;
  const std::vector<Fall> faelle = {
      {"Bogenpunkt Kreis 1", [](F& f) -> ui::TextBox& { return f.IntbbK1_BogenPnr; }},
      {"Bogenpunkt Kreis 2", [](F& f) -> ui::TextBox& { return f.IntbbK2_BogenPnr; }},
      {"Mittelpunkt Kreis 1", [](F& f) -> ui::TextBox& { return f.IntbbK1_MittPnr; }},
      {"Mittelpunkt Kreis 2", [](F& f) -> ui::TextBox& { return f.IntbbK2_MittPnr; }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    auto& f = Oeffnen();
    Eingeben(f.IntbbK1_MittPnr, "31");
    fenstertest::Enter(f.IntbbK1_Radius);  // empty: on to the arc point
    Eingeben(f.IntbbK1_BogenPnr, "41");
    Eingeben(f.IntbbK2_MittPnr, "32");
    fenstertest::Enter(f.IntbbK2_Radius);
    Eingeben(f.IntbbK2_BogenPnr, "42");
    ASSERT_EQ(f.activeControl(), &f.Intbb_NeuPnr1);
    ASSERT_EQ(Text(f.Intbb_NeuRechts1), "9.500");
    ASSERT_EQ(Text(f.Intbb_NeuHoch1), "-49.089");
    ASSERT_EQ(Text(f.Intbb_NeuHoch2), "49.089");
    ui::TextBox& feld = fall.feld(f);
    Ersetzen(feld, "99");
    EXPECT_EQ(f.activeControl(), &feld);
    // The user goes on to the first new number all the same.
    ui::user::focus(f.Intbb_NeuPnr1);
    for (const ui::Label* l : {&f.Intbb_NeuRechts1, &f.Intbb_NeuHoch1, &f.Intbb_NeuRechts2,
                               &f.Intbb_NeuHoch2, &f.IntbbTau})
      EXPECT_EQ(Text(*l), "") << l->name();
    EXPECT_FALSE(f.Intbb_NeupErz.enabled());
    EXPECT_EQ(Protokolldatei(), "");
    EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(kPunkte.size()));
  }
}

TEST_F(Intbb, ProtokollUndStapelBytegenau) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Oeffnen();
  Eingeben(f.IntbbK1_MittPnr, "31");
  Eingeben(f.IntbbK1_Radius, "60");
  EXPECT_EQ(f.activeControl(), &f.IntbbK2_MittPnr);
  ui::user::key(f.IntbbK2_MittPnr, ui::key::Up);
  Eingeben(f.IntbbK1_Pll, "20");
  Eingeben(f.IntbbK2_MittPnr, "32");
  Eingeben(f.IntbbK2_Radius, "60");
  Eingeben(f.Intbb_NeuPnr1, "101");
  Eingeben(f.Intbb_NeuSym1, "1");
  EXPECT_EQ(f.activeControl(), &f.Intbb_NeuPnr2);
  Eingeben(f.Intbb_NeuPnr2, "102");
  Eingeben(f.Intbb_NeuSym2, "");
  EXPECT_NEAR(R("101"), 64, 1e-9);
  EXPECT_NEAR(H("101"), -48, 1e-9);
  EXPECT_NEAR(R("102"), 64, 1e-9);
  EXPECT_NEAR(H("102"), 48, 1e-9);
  EXPECT_EQ(Protokolldatei(), fenstertest::Fixture("intbb-bogenschnitt.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()),
            fenstertest::Fixture("intbb-bogenschnitt.dru"));
  EXPECT_EQ(Stapeldatei(), fenstertest::Fixture("intbb-bogenschnitt.sta"));
  EXPECT_EQ(f.IntbbBernr.text(), "8");
  EXPECT_EQ(f.activeControl(), &f.IntbbNeu);
  EXPECT_EQ(GrafikMarkenAnzahl(), 4);
  // Leaving "Felder löschen" hands the new points' marks back.
  ui::user::focus(f.IntbbK1_Pll);
  EXPECT_EQ(GrafikMarkenAnzahl(), 2);
}

TEST_F(Intbb, BeruehrpunktNurEinPunkt) {
  auto& f = Kreise("31", "50", "32", "50");
  Eingeben(f.Intbb_NeuPnr1, "101");
  // The second number field is disabled: Enter in the first symbol goes on to
  // "Punkt(e)  erzeugen"; a number put there by the program is not stored.
  Eingeben(f.Intbb_NeuSym1, "");
  EXPECT_EQ(f.activeControl(), &f.Intbb_NeupErz);
  f.Intbb_NeuPnr2.setText("102");
  ui::user::click(f.Intbb_NeupErz);
  EXPECT_GE(Slot("101"), 0);
  EXPECT_EQ(Slot("102"), -1);
  EXPECT_NE(Stapeldatei().find("NEUPUNKT          0  -   -"), std::string::npos);
}

// Touching circles keyed as a surveyor keys two points: number, Enter,
// symbol, Enter, Enter. 31 (0, 0) and 32 (100, 0) with radii 50 and 50
// touch at (50, 0). Enter in the symbol goes on to "Punkt(e)  erzeugen",
// whose Enter stores 101 with symbol 3, records it (no second point) and
// prints it; the new-point fields are emptied, the circles kept, the focus
// on "Felder löschen". Before, that Enter went to "Felder löschen" and the
// next one emptied the window with nothing stored.
TEST_F(Intbb, BeruehrpunktMitDenTastenVonZweiPunkten) {
  auto& f = Kreise("31", "50", "32", "50");
  EXPECT_EQ(Text(f.Intbb_NeuRechts2), "*** als");
  Eingeben(f.Intbb_NeuPnr1, "101");
  Eingeben(f.Intbb_NeuSym1, "3");
  ASSERT_NE(f.activeControl(), nullptr);
  fenstertest::Enter(*f.activeControl());
  ASSERT_GE(Slot("101"), 0);
  EXPECT_NEAR(R("101"), 50, 1e-9);
  EXPECT_NEAR(H("101"), 0, 1e-9);
  EXPECT_EQ(Kor().KorSymbol(Slot("101")), "3");
  EXPECT_EQ(Neupunktsaetze(),
            (std::vector<std::string>{"NEUPUNKT       101  3", "NEUPUNKT          0  -   -"}));
  EXPECT_TRUE(Enthaelt(job_->Protokoll(), "     101     PS"));
  EXPECT_EQ(f.Intbb_NeuPnr1.text(), "");
  EXPECT_EQ(f.IntbbK1_MittPnr.text(), "31");
  EXPECT_EQ(f.activeControl(), &f.IntbbNeu);
}

// Two solutions with both new numbers typed; then the second radius becomes
// 40: the circles touch at (60, 0). The second number stays in its field,
// but "Erzeugen" stores only the one point the computation delivered.
TEST_F(Intbb, VonZweiLoesungenZurBeruehrungNurEinPunkt) {
  auto& f = Kreise("31", "60", "32", "60");
  Eingeben(f.Intbb_NeuPnr1, "101");
  Eingeben(f.Intbb_NeuSym1, "");
  ASSERT_TRUE(f.Intbb_NeuPnr2.enabled());
  Eingeben(f.Intbb_NeuPnr2, "102");
  EXPECT_EQ(f.activeControl(), &f.Intbb_NeuSym2);
  Ersetzen(f.IntbbK2_Radius, "40");
  ui::user::focus(f.Intbb_NeuPnr1);
  EXPECT_EQ(Text(f.Intbb_NeuRechts1), "60.000");
  EXPECT_EQ(Text(f.Intbb_NeuHoch1), "0.000");
  EXPECT_EQ(Text(f.Intbb_NeuRechts2), "*** als");
  EXPECT_FALSE(f.Intbb_NeuPnr2.enabled());
  EXPECT_EQ(f.Intbb_NeuPnr2.text(), "102");
  ui::user::click(f.Intbb_NeupErz);
  ASSERT_GE(Slot("101"), 0);
  EXPECT_NEAR(R("101"), 60, 1e-9);
  EXPECT_NEAR(H("101"), 0, 1e-9);
  EXPECT_EQ(Slot("102"), -1);
  const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
  EXPECT_NE(std::find(sta.begin(), sta.end(), "NEUPUNKT       101  "), sta.end());
  EXPECT_NE(std::find(sta.begin(), sta.end(), "NEUPUNKT          0  -   -"), sta.end());
  EXPECT_TRUE(Enthaelt(job_->Protokoll(), "     101     PS"));
  EXPECT_FALSE(Enthaelt(job_->Protokoll(), "     102     PS"));
}

// A typed "-" or "0" is a number like any other: both solutions are stored
// under it and the module records them as stored. Solution 1 (right of
// 31 -> 32) at (50, -sqrt(60^2 - 50^2)), solution 2 at (50, +sqrt(1100)).
TEST_F(Intbb, GetippterStrichUndNullSindNummern) {
  auto& f = Kreise("31", "60", "32", "60");
  Eingeben(f.Intbb_NeuPnr1, "-");
  Eingeben(f.Intbb_NeuSym1, "3");
  Eingeben(f.Intbb_NeuPnr2, "0");
  Eingeben(f.Intbb_NeuSym2, "");
  Loesungen6060("-", "0");
  EXPECT_EQ(Kor().KorSymbol(Slot("-")), "3");
  const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
  const auto ende = std::find(sta.begin(), sta.end(), "E Ende");
  ASSERT_GE(ende - sta.begin(), 2);
  const std::vector<std::string> neupunkte(ende - 2, ende);
  EXPECT_EQ(neupunkte, (std::vector<std::string>{"NEUPUNKT         -  3", "NEUPUNKT         0  "}));
  EXPECT_TRUE(Enthaelt(job_->Protokoll(), "                     -     PS"));
  EXPECT_EQ(f.activeControl(), &f.IntbbNeu);
}

TEST_F(Intbb, KeinSchnittKeinPunkt) {
  auto& f = Kreise("31", "60", "33", "60");
  Eingeben(f.Intbb_NeuPnr1, "101");
  Eingeben(f.Intbb_NeuSym1, "");
  ui::user::click(f.Intbb_NeupErz);
  EXPECT_EQ(Slot("101"), -1);
  EXPECT_EQ(Stapeldatei(), "");
  EXPECT_EQ(Protokolldatei(), "");
}

TEST_F(Intbb, AbbruchBeimZweitenPunktSchreibtDenErsten) {
  auto& f = Kreise("31", "60", "32", "60");
  Eingeben(f.Intbb_NeuPnr1, "101");
  Eingeben(f.Intbb_NeuSym1, "");
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
  Eingeben(f.Intbb_NeuPnr2, "34");  // exists: "Weiter"
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  Eingeben(f.Intbb_NeuSym2, "");
  EXPECT_GE(Slot("101"), 0);
  EXPECT_DOUBLE_EQ(R("34"), 10);  // unchanged
  const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
  EXPECT_NE(std::find(sta.begin(), sta.end(), "NEUPUNKT       101  "), sta.end());
  EXPECT_NE(std::find(sta.begin(), sta.end(), "NEUPUNKT          0  -   -"), sta.end());
  EXPECT_TRUE(Enthaelt(job_->Protokoll(), "     101     PS"));
  EXPECT_FALSE(Enthaelt(job_->Protokoll(), "      34     PS"));
}

TEST_F(Intbb, DoppelberechnungJePunkt) {
  Neu({{"31", 0, 0}, {"32", 100, 0}, {"101", 50, -33.2}, {"102", 50, 33.3}});
  auto& f = Kreise("31", "60", "32", "60");
  for (const char* nr : {"101", "102"}) {
    job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
    Eingeben(nr[2] == '1' ? f.Intbb_NeuPnr1 : f.Intbb_NeuPnr2, nr);
    if (nr[2] == '1') Eingeben(f.Intbb_NeuSym1, "");
  }
  for (int i = 0; i < 2; ++i)
    job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) {
      ui::user::click(d.PDoppNeuenLöschen);
      ui::user::click(d.PDoppOK);
    });
  Eingeben(f.Intbb_NeuSym2, "");
  // Each point its own line, with its own differences: 33.2 - 33.166 and
  // 33.3 - 33.166.
  int zeilen = 0;
  std::vector<std::string> dhw;
  for (const auto& z : Auftrag::Zeilen(job_->Protokoll()))
    if (z.find("***  erste Berechnung eingeführt") != std::string::npos) {
      ++zeilen;
      dhw.push_back(z.substr(z.find("dHw"), 14));
    }
  EXPECT_EQ(zeilen, 2);
  ASSERT_EQ(dhw.size(), 2u);
  // Stored minus computed: -33.2 - (-33.166) and 33.3 - 33.166.
  EXPECT_EQ(dhw[0].substr(0, 11), "dHw  -0.034");
  EXPECT_EQ(dhw[1].substr(0, 11), "dHw   0.134");
}

TEST_F(Intbb, WiedergabeMitRadienInKraft) {
  // Recorded with an offset: the module carries 80, the replay meets at
  // (64, -48) and (64, 48); a number "0" is no point.
  const auto sta = job_->Ordner() / "bs.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 23.10 Bogenschnitt\r\nK1PNR 31 80.0000\r\nK2PNR 32 60\r\nNEUPUNKT 101 1\r\n"
      "NEUPUNKT          0  -   -\r\nE Ende\r\n");
  EXPECT_EQ(job_->Abspielen(sta,
                            [&](Berechnungsfenster& w) {
                              auto& f = static_cast<QxIntbbForm&>(w);
                              EXPECT_EQ(f.caption(), "Quorvane Bogenschnitt [Stapel]");
                              EXPECT_EQ(f.IntbbK1_Radius.text(), "80.000");
                              EXPECT_FALSE(f.IntbbK1_Radius.enabled());
                              EXPECT_FALSE(f.Intbb_NeuPnr2.enabled());
                              EXPECT_EQ(f.Intbb_NeuPnr2.text(), "");
                              EXPECT_EQ(f.activeControl(), &f.IntbbNeu);
                            }),
            1);
  EXPECT_NEAR(R("101"), 64, 1e-9);
  EXPECT_NEAR(H("101"), -48, 1e-9);
  EXPECT_EQ(Kor().KorAnzahl(), 7);
  EXPECT_TRUE(Enthaelt(job_->Protokoll(), "     101     PS"));
}

// A module whose two solutions name no point ("0 - -") stores nothing and
// still writes its Protokoll record: the header, the two circles, no
// intersection point (the writer leaves out a solution without number).
TEST_F(Intbb, WiedergabeOhneNeupunktSchreibtDasProtokoll) {
  const auto sta = job_->Ordner() / "ohne.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 23.10 Bogenschnitt\r\nRISS       R 12\r\nBERNR      7\r\n"
      "K1PNR       31        80.0000\r\nK2PNR       32        60.0000\r\n"
      "NEUPUNKT         0  - -\r\nNEUPUNKT         0  - -\r\nE Ende\r\n");
  const int vorher = Kor().KorAnzahl();
  EXPECT_EQ(job_->Abspielen(sta), 1);
  EXPECT_EQ(Kor().KorAnzahl(), vorher);
  EXPECT_EQ(Protokolldatei(),
            "\r\n"
            "      ------------------------------------------------------------------------\r\n"
            "      |Quorvane                                           15.03.2024   09:30 |\r\n"
            "      |                                               /vermessung/auftrag.kor|\r\n"
            "      |Bogenschnitt          (7)                                     Seite  1|\r\n"
            "      ------------------------------------------------------------------------\r\n"
            "      R 12\r\n"
            "       Rechts(m)      Hoch(m)    Abstand(m)/Tau(gon)       Pkt.Nr.  Bemerkung\r\n"
            "           0.000        0.000       80.000                     31     P1\r\n"
            "\r\n"
            "         100.000        0.000       60.000                     32     P2\r\n"
            "\r\n");
}

// Circle 1 about 31 with radius 50, circle 2 about 32 through the arc
// point 35, the numbers of a job: r2 = sqrt(17.061^2 + 33.927^2) =
// 37.9752425930 m (the field shows 37.975); the centres lie 87.9752252967 m
// apart, so the circles overlap by 0.017 mm. Worked by a second method
// (exact decimal arithmetic): a = (r1^2 - r2^2 + d^2) / 2d = 49.9999925339
// from 31 towards 32, the half chord sqrt(r1^2 - a^2) = 0.0273242 m;
// solution 1, right of 31 -> 32, at (4512047.5931010, 5611984.6736586),
// solution 2 at (4512047.6098237, 5611984.7256855). The module records the
// radius the window used (with a record of 37.9752 the circles miss by
// 0.025 mm: its replay stored nothing and said nothing). Replayed into the
// start job it stores 101 and 102 where the window did and writes the same
// Protokoll.
TEST_F(Intbb, RadiusVomBogenpunktWirdUngerundetAufgezeichnet) {
  const std::vector<Punkt> gegeben = {{"31", 4512000.000, 5612000.000},
                                      {"32", 4512083.755, 5611973.079},
                                      {"35", 4512100.816, 5612007.006}};
  NeuMitRiss(gegeben);
  auto& f = Oeffnen();
  Eingeben(f.IntbbK1_MittPnr, "31");
  Eingeben(f.IntbbK1_Radius, "50");
  Eingeben(f.IntbbK2_MittPnr, "32");
  fenstertest::Enter(f.IntbbK2_Radius);  // empty: on to the arc point
  Eingeben(f.IntbbK2_BogenPnr, "35");
  EXPECT_EQ(f.IntbbK2_Radius.text(), "37.975");
  ASSERT_EQ(f.activeControl(), &f.Intbb_NeuPnr1);
  EXPECT_EQ(Text(f.Intbb_NeuRechts1), "4512047.593");
  EXPECT_EQ(Text(f.Intbb_NeuHoch1), "5611984.674");
  EXPECT_EQ(Text(f.Intbb_NeuRechts2), "4512047.610");
  EXPECT_EQ(Text(f.Intbb_NeuHoch2), "5611984.726");
  ASSERT_TRUE(f.Intbb_NeuPnr2.enabled());
  Eingeben(f.Intbb_NeuPnr1, "101");
  Eingeben(f.Intbb_NeuSym1, "");
  Eingeben(f.Intbb_NeuPnr2, "102");
  Eingeben(f.Intbb_NeuSym2, "");
  // The typed radius keeps its Z(7,4) record; the arc point's distance is
  // written to the last digit it needs, right-aligned in the same columns.
  EXPECT_EQ(Satz("K1PNR"), "K1PNR       31        50.0000");
  EXPECT_TRUE(Satz("K2PNR").starts_with("K2PNR       32        37.97524259")) << Satz("K2PNR");
  GespeichertUndWiedergegeben(gegeben,
                              {{"101", 4512047.5931009642, 5611984.6736586032},
                               {"102", 4512047.6098237354, 5611984.7256854856}},
                              1e-5);
}

}  // namespace
