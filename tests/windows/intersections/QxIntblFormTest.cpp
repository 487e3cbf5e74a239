// "Schnitt Kreis / Gerade" as a surveyor works it: the circle from a typed
// radius, an arc point and an offset, the line and its constructions, the
// solutions (two, touching, none), Tau, the points stored with their
// Protokoll and batch module (hand-written fixtures), and the replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Schnitthilfe.h"
#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
#include "shell/DialogForm.h"
#include "shell/PDoppForm.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "windows/intersections/QxIntblForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Punkt;

namespace {

const double kBeruehrend = 10 * std::cos(0.4 * M_PI / 180);  // 9.99976 m
const double kDreissig = 10 * std::cos(30 * M_PI / 180);     // 8.66025 m

// Centre 50 at the origin; 51 -> 52 runs east through it; 53/54 a line
// touching the circle of radius 10, 55/56 one crossing it at 30 degrees,
// 57/58 one missing it; 60 lies 50 m north of 50, 61 10 m east of 50; 62
// lies north of the line 51 -> 52.
const std::vector<Punkt> kPunkte = {
    {"50", 0, 0},   {"51", -20, 0},  {"52", 20, 0},   {"53", -20, kBeruehrend},
    {"54", 20, kBeruehrend},         {"55", -20, kDreissig}, {"56", 20, kDreissig},
    {"57", -20, 30}, {"58", 20, 30}, {"60", 0, 50},   {"61", 10, 0},  {"62", 5, 6}};

class Intbl : public Schnitttest {
 protected:
  // The Protokoll record's start (Berechn.Nr. 7) with the circle about 50 of
  // radius 10 and the line 51 -> 52.
  static std::string KopfKreisUndLinie() {
    return Protokollkopf("Schnitt Kreis / Gerade          (7)                           Seite  1") +
           "           0.000        0.000       10.000                     50     PM\r\n"
           "\r\n"
           "         -20.000        0.000                                  51     P1  \r\n"
           "          20.000        0.000                                  52     P2  \r\n"
           "\r\n";
  }
  void SetUp() override { Neu(kPunkte); }
  QxIntblForm& Oeffnen() {
    return Schnitttest::Oeffnen<QxIntblForm>(job_->haupt().MenüKatasterIntbl);
  }
  // Centre, radius and the line typed with Enter; the focus reaches the
  // first new number, which computes.
  QxIntblForm& KreisUndGerade(const std::string& radius, const std::string& anf,
                              const std::string& end) {
    auto& f = Oeffnen();
    Eingeben(f.IntblK1_MittPnr, "50");
    Eingeben(f.IntblK1_Radius, radius);
    Eingeben(f.IntblG2_AnfPnr, anf);
    Eingeben(f.IntblG2_EndPnr, end);
    return f;
  }
};

TEST_F(Intbl, LoesungenTabelle) {
  struct Fall {
    const char* name;
    const char *anf, *end;
    const char *rechts1, *hoch1, *rechts2, *hoch2, *tau;
    bool zweiter;
  };
  const std::vector<Fall> faelle = {
      // Through the centre: (10, 0) lies further east, at a right angle.
      {"durch den Mittelpunkt", "51", "52", "10.000", "0.000", "-10.000", "0.000", "100.0000",
       true},
      // arccos(d / r) = 0.4 degrees, below 0.5: the foot of the perpendicular.
      {"berührend", "53", "54", "0.000", "10.000", "*** als", " Berührpkt.", "  0.4444", false},
      // 30 degrees = 33.3333 gon; x = +-sqrt(100 - 75) = +-5.
      {"30 Grad", "55", "56", "5.000", "8.660", "-5.000", "8.660", " 33.3333", true},
      {"vorbei", "57", "58", "***kein Schnitt", "***kein Schnitt", "", "", "", true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    auto& f = KreisUndGerade("10", fall.anf, fall.end);
    EXPECT_EQ(f.activeControl(), &f.Intbl_NeuPnr1);
    EXPECT_EQ(Opt().AktivesEingabefeld, 12);
    EXPECT_EQ(f.IntblGeradenart, 1);
    EXPECT_EQ(Text(f.Intbl_NeuRechts1), fall.rechts1);
    EXPECT_EQ(Text(f.Intbl_NeuHoch1), fall.hoch1);
    EXPECT_EQ(Text(f.Intbl_NeuRechts2), fall.rechts2);
    EXPECT_EQ(Text(f.Intbl_NeuHoch2), fall.hoch2);
    EXPECT_EQ(Text(f.IntblTau), fall.tau);
    EXPECT_EQ(f.Intbl_NeuPnr2.enabled(), fall.zweiter);
  }
}

TEST_F(Intbl, RadiusVersatzUndBogenpunkt) {
  auto& f = Oeffnen();
  Eingeben(f.IntblK1_MittPnr, "50");
  Eingeben(f.IntblK1_Radius, "10");
  ui::user::focus(f.IntblK1_Pll);
  Eingeben(f.IntblK1_Pll, "2");
  EXPECT_DOUBLE_EQ(f.IntblKreisRadius, 12);
  // Left a second time: 12 again, not 14.
  ui::user::focus(f.IntblK1_Pll);
  ui::user::focus(f.IntblK1_MittPnr);
  EXPECT_DOUBLE_EQ(f.IntblKreisRadius, 12);
  EXPECT_DOUBLE_EQ(f.IntblKreisbogen.Radius, 12);
  // A typed radius empties the offset.
  Ersetzen(f.IntblK1_Radius, "7");
  EXPECT_EQ(f.IntblK1_Pll.text(), "");
  EXPECT_DOUBLE_EQ(f.IntblKreisRadius, 7);
  // 0 empties the field: no circle is in force, the circle is erased.
  Ersetzen(f.IntblK1_Radius, "0");
  EXPECT_EQ(f.IntblK1_Radius.text(), "");
  EXPECT_DOUBLE_EQ(f.IntblKreisRadius, 0);
  EXPECT_LT(f.IntblKreisbogen.Handle, 0);
  // An arc point 50 m away, then an offset of 2: 52; the field shows 50.000.
  Eingeben(f.IntblK1_BogenPnr, "60");
  EXPECT_EQ(f.IntblK1_Radius.text(), "50.000");
  ui::user::focus(f.IntblK1_Pll);
  Eingeben(f.IntblK1_Pll, "2");
  EXPECT_DOUBLE_EQ(f.IntblKreisRadius, 52);
  // The radius follows a new centre: 61 is sqrt(100 + 2500) from 60.
  Ersetzen(f.IntblK1_MittPnr, "61");
  EXPECT_NEAR(f.IntblKreisRadius, std::sqrt(2600.0) + 2, 1e-12);
  EXPECT_EQ(f.IntblK1_Radius.text(), "50.990");
}

// The radius field shows the radius in force. After 101 was created with
// radius 10 at (10, 0), "-5" typed over the radius counts with its size:
// the line 51 -> 52 through the centre cuts the circle at (5, 0) and
// (-5, 0), 102 is stored at (5, 0) and the module and the Protokoll carry
// the radius 5. A radius field left empty is no circle: a message, nothing
// computed, stored or recorded.
TEST_F(Intbl, RadiusWieAngezeigt) {
  auto& f = KreisUndGerade("10", "51", "52");
  Eingeben(f.Intbl_NeuPnr1, "101");
  Eingeben(f.Intbl_NeuSym1, "");
  Eingeben(f.Intbl_NeuPnr2, "");
  Eingeben(f.Intbl_NeuSym2, "");
  ASSERT_NEAR(R("101"), 10, 1e-9);

  Ersetzen(f.IntblK1_Radius, "-5");
  EXPECT_EQ(f.IntblK1_Radius.text(), "-5");
  EXPECT_DOUBLE_EQ(f.IntblKreisbogen.Radius, 5);
  EXPECT_EQ(f.activeControl(), &f.IntblG2_AnfPnr);
  ui::user::focus(f.Intbl_NeuPnr1);
  EXPECT_EQ(Text(f.Intbl_NeuRechts1), "5.000");
  Eingeben(f.Intbl_NeuPnr1, "102");
  Eingeben(f.Intbl_NeuSym1, "");
  Eingeben(f.Intbl_NeuPnr2, "");
  Eingeben(f.Intbl_NeuSym2, "");
  ASSERT_GE(Slot("102"), 0);
  EXPECT_NEAR(R("102"), 5, 1e-9);
  EXPECT_NEAR(H("102"), 0, 1e-9);
  const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
  ASSERT_EQ(std::count(sta.begin(), sta.end(), "K0PNR       50        10.0000"), 1);
  EXPECT_EQ(std::count(sta.begin(), sta.end(), "K0PNR       50         5.0000"), 1);
  EXPECT_TRUE(Enthaelt(job_->Protokoll(),
                       "           0.000        0.000        5.000                     50     PM"));

  const std::string sta2 = Stapeldatei(), dru = Protokolldatei();
  // The point shown (102) follows the radius as the field is left: there
  // is none, and the window says so; again when the new point's number is
  // entered.
  job_->h.answerMessage(kMeldungOK, "Kreis hat keinen Radius:\rder Schnitt wird nicht berechnet.");
  Ersetzen(f.IntblK1_Radius, "");
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_LT(f.IntblKreisbogen.Handle, 0) << "no circle drawn";
  job_->h.answerMessage(kMeldungOK, "Kreis hat keinen Radius:\rder Schnitt wird nicht berechnet.");
  ui::user::focus(f.Intbl_NeuPnr1);
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_EQ(Text(f.Intbl_NeuRechts1), "***kein Schnitt");
  Eingeben(f.Intbl_NeuPnr1, "103");
  Eingeben(f.Intbl_NeuSym1, "");
  ui::user::click(f.Intbl_NeupErz);
  EXPECT_EQ(Slot("103"), -1);
  EXPECT_EQ(Stapeldatei(), sta2);
  EXPECT_EQ(Protokolldatei(), dru);
}

TEST_F(Intbl, BogenradiusUngerundet) {
  // 62 is sqrt(61) = 7.8102497 m from the centre: the circle is intersected
  // with that distance, not with the 7.810 shown.
  auto& f = Oeffnen();
  Eingeben(f.IntblK1_MittPnr, "50");
  fenstertest::Enter(f.IntblK1_Radius);
  Eingeben(f.IntblK1_BogenPnr, "62");
  EXPECT_EQ(f.IntblK1_Radius.text(), "7.810");
  ui::user::focus(f.IntblK1_Pll);
  Eingeben(f.IntblK1_Pll, "0.5");
  EXPECT_NEAR(f.IntblKreisRadius, std::sqrt(61.0) + 0.5, 1e-12);
  Eingeben(f.IntblG2_AnfPnr, "51");
  Eingeben(f.IntblG2_EndPnr, "52");
  EXPECT_NEAR(f.IntblNeupunkte.r[0], std::sqrt(61.0) + 0.5, 1e-9);
}

TEST_F(Intbl, KonstruktionenUndFehler) {
  auto& f = KreisUndGerade("10", "51", "52");
  // Parallel point 62: the line y = 6 meets the circle at x = +-8.
  ui::user::focus(f.IntblG2_PllPnr);
  Eingeben(f.IntblG2_PllPnr, "62");
  EXPECT_EQ(f.IntblGeradenart, 3);
  EXPECT_EQ(Text(f.Intbl_NeuRechts1), "8.000");
  EXPECT_EQ(Text(f.Intbl_NeuHoch1), "6.000");
  // A distance typed drops the parallel point.
  ui::user::focus(f.IntblG2_Pll);
  ui::user::type(f.IntblG2_Pll, "3");
  EXPECT_EQ(f.IntblG2_PllPnr.text(), "");
  ui::user::focus(f.IntblG2_SenkPnr);
  ui::user::type(f.IntblG2_SenkPnr, "99");
  ui::user::focus(f.Intbl_NeuPnr1);
  // The perpendicular point was not found: its number is cleared, the
  // distance computes.
  EXPECT_EQ(f.IntblGerade2.senk.pnr, "");
  EXPECT_EQ(f.IntblGeradenart, 2);
  EXPECT_EQ(Text(f.Intbl_NeuHoch1), "-3.000");
  ui::user::focus(f.IntblG2_PllPnr);
  ui::user::type(f.IntblG2_PllPnr, "99");
  ui::user::focus(f.Intbl_NeuPnr1);
  // A parallel point not found keeps its number, only its labels are
  // emptied: together with the distance still in force it is no
  // construction.
  EXPECT_EQ(f.IntblGerade2.pll.pnr, "99");
  EXPECT_EQ(f.IntblG2_PllPnr.text(), "99");
  EXPECT_EQ(f.IntblGeradenart, -1);
  EXPECT_EQ(Text(f.Intbl_NeuRechts1), "###Fehler");
  EXPECT_EQ(Text(f.Intbl_NeuHoch1), "###Fehler");
}

// The parallel point typed is not in the store and its single-point input is
// cancelled: the line stays the parallel through that number, so nothing is
// computed and "Punkt(e)  erzeugen" stores nothing. Once 62 is found the same
// steps store the parallel's intersections (8, 6) and (-8, 6), and the
// Protokoll and the batch module name the parallel point.
TEST_F(Intbl, UnbekannterParallelpunktBleibtParallele) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = KreisUndGerade("10", "51", "52");
  EXPECT_EQ(Text(f.Intbl_NeuRechts1), "10.000");
  Eingeben(f.Intbl_NeuPnr1, "101");
  Eingeben(f.Intbl_NeuSym1, "1");
  Eingeben(f.Intbl_NeuPnr2, "102");
  EXPECT_EQ(f.activeControl(), &f.Intbl_NeuSym2);
  // 99 is not in the store; its single-point input is cancelled and the
  // focus returns to the field.
  ui::user::focus(f.IntblG2_PllPnr);
  Eingeben(f.IntblG2_PllPnr, "99");
  EXPECT_EQ(f.activeControl(), &f.IntblG2_PllPnr);
  EXPECT_EQ(f.IntblGerade2.pll.pnr, "99");
  EXPECT_EQ(f.IntblG2_PllPnr.text(), "99");
  EXPECT_EQ(f.IntblG2_PllRechts.caption(), "");
  EXPECT_EQ(f.IntblGeradenart, 3);
  EXPECT_EQ(Text(f.Intbl_NeuRechts1), "");
  EXPECT_EQ(Text(f.Intbl_NeuRechts2), "");
  const int beeps = job_->h.beeps();
  ui::user::click(f.Intbl_NeupErz);
  EXPECT_EQ(job_->h.beeps(), beeps + 1);
  EXPECT_EQ(Slot("101"), -1);
  EXPECT_EQ(Slot("102"), -1);
  EXPECT_EQ(Protokolldatei(), "");
  EXPECT_EQ(Stapeldatei(), "");

  Ersetzen(f.IntblG2_PllPnr, "62");
  EXPECT_EQ(f.activeControl(), &f.Intbl_NeuPnr1);
  EXPECT_EQ(f.IntblGeradenart, 3);
  EXPECT_EQ(Text(f.Intbl_NeuRechts1), "8.000");
  EXPECT_EQ(Text(f.Intbl_NeuHoch1), "6.000");
  EXPECT_EQ(f.Intbl_NeuPnr2.text(), "102");
  ui::user::click(f.Intbl_NeupErz);
  EXPECT_NEAR(R("101"), 8, 1e-9);
  EXPECT_NEAR(H("101"), 6, 1e-9);
  EXPECT_NEAR(R("102"), -8, 1e-9);
  EXPECT_NEAR(H("102"), 6, 1e-9);
  // Tau as with the parallel at 6 m: the radius to (8, 6) makes
  // atan(6 / 8) = 36.8699 degrees with the line, the circle 53.1301 degrees
  // = 59.0334 gon.
  const std::string dru =
      KopfKreisUndLinie() +
      "         Parallel durch\r\n"
      "           5.000        6.000                                  62     P5  \r\n"
      "\r\n"
      "           8.000        6.000       59.0334                   101     PS   \r\n"
      "\r\n"
      "          -8.000        6.000       59.0334                   102     PS   \r\n"
      "\r\n";
  EXPECT_EQ(Protokolldatei(), dru);
  EXPECT_EQ(Stapeldatei(), Modul("VR 09.40 Schnitt Kreis / Gerade",
                                 "K0PNR       50        10.0000\r\n"
                                 "G0PAN       51\r\n"
                                 "G0PEN       52\r\n"
                                 "G0PLPN       62\r\n"
                                 "NEUPUNKT       101  1\r\n"
                                 "NEUPUNKT       102  \r\n"));
}

TEST_F(Intbl, ProtokollUndStapelBytegenau) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = KreisUndGerade("10", "51", "52");
  ui::user::focus(f.IntblG2_Pll);
  Eingeben(f.IntblG2_Pll, "6");
  EXPECT_EQ(f.activeControl(), &f.Intbl_NeuPnr1);
  EXPECT_EQ(f.IntblGeradenart, 2);
  Eingeben(f.Intbl_NeuPnr1, "101");
  Eingeben(f.Intbl_NeuSym1, "1");
  EXPECT_EQ(f.activeControl(), &f.Intbl_NeuPnr2);
  EXPECT_EQ(Opt().AktivesEingabefeld, 14);
  Eingeben(f.Intbl_NeuPnr2, "102");
  Eingeben(f.Intbl_NeuSym2, "");
  EXPECT_NEAR(R("101"), 8, 1e-9);
  EXPECT_NEAR(H("101"), -6, 1e-9);
  EXPECT_NEAR(R("102"), -8, 1e-9);
  EXPECT_EQ(Protokolldatei(), fenstertest::Fixture("intbl-kreis-gerade.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()),
            fenstertest::Fixture("intbl-kreis-gerade.dru"));
  EXPECT_EQ(Stapeldatei(), fenstertest::Fixture("intbl-kreis-gerade.sta"));
  EXPECT_EQ(f.IntblBernr.text(), "8");
  EXPECT_EQ(f.activeControl(), &f.IntblNeu);
}

TEST_F(Intbl, BeruehrpunktKeinZweiterPunkt) {
  auto& f = KreisUndGerade("10", "53", "54");
  EXPECT_FALSE(f.Intbl_NeuPnr2.enabled());
  Eingeben(f.Intbl_NeuPnr1, "101");
  Eingeben(f.Intbl_NeuSym1, "");
  EXPECT_EQ(f.activeControl(), &f.Intbl_NeupErz);
  f.Intbl_NeuPnr2.setText("102");
  ui::user::click(f.Intbl_NeupErz);
  EXPECT_GE(Slot("101"), 0);
  EXPECT_EQ(Slot("102"), -1);
  EXPECT_NEAR(H("101"), kBeruehrend, 1e-9);
  // Tau 0.4444 is below 0.5: the Protokoll says so.
  EXPECT_TRUE(Enthaelt(job_->Protokoll(), "***Berührpunkt***"));
}

// A touching line keyed as a surveyor keys two points: number, Enter, symbol,
// Enter, Enter. Centre 50 (0, 0) with radius 10 and the line 63 (-20, 10)
// -> 64 (20, 10) at 10 m from it: the one point is the foot of the
// perpendicular from the centre, (0, 10). Enter in the symbol goes on to
// "Punkt(e)  erzeugen", whose Enter stores 101 with symbol 3, records it
// (no second point) and prints it; the new-point fields are emptied and the
// focus is on "Felder löschen". Before, that Enter went to "Felder löschen"
// and the next one emptied the window with nothing stored.
TEST_F(Intbl, BeruehrpunktMitDenTastenVonZweiPunkten) {
  Neu({{"50", 0, 0}, {"63", -20, 10}, {"64", 20, 10}});
  auto& f = KreisUndGerade("10", "63", "64");
  EXPECT_EQ(Text(f.Intbl_NeuRechts2), "*** als");
  EXPECT_FALSE(f.Intbl_NeuPnr2.enabled());
  Eingeben(f.Intbl_NeuPnr1, "101");
  Eingeben(f.Intbl_NeuSym1, "3");
  ASSERT_NE(f.activeControl(), nullptr);
  fenstertest::Enter(*f.activeControl());
  ASSERT_GE(Slot("101"), 0);
  EXPECT_NEAR(R("101"), 0, 1e-9);
  EXPECT_NEAR(H("101"), 10, 1e-9);
  EXPECT_EQ(Kor().KorSymbol(Slot("101")), "3");
  EXPECT_EQ(Neupunktsaetze(),
            (std::vector<std::string>{"NEUPUNKT       101  3", "NEUPUNKT          0  -   -"}));
  EXPECT_TRUE(Enthaelt(job_->Protokoll(), "     101     PS"));
  EXPECT_EQ(f.Intbl_NeuPnr1.text(), "");
  EXPECT_EQ(f.IntblK1_MittPnr.text(), "50");
  EXPECT_EQ(f.activeControl(), &f.IntblNeu);
}

TEST_F(Intbl, NurZweiterPunktUndNichtsOhneNummer) {
  auto& f = KreisUndGerade("10", "51", "52");
  ui::user::click(f.Intbl_NeupErz);  // no number at all: a beep, nothing
  EXPECT_EQ(Stapeldatei(), "");
  ui::user::focus(f.Intbl_NeuPnr1);
  Eingeben(f.Intbl_NeuPnr2, "102");
  Eingeben(f.Intbl_NeuSym2, "");
  EXPECT_EQ(Slot("101"), -1);
  EXPECT_NEAR(R("102"), -10, 1e-9);
  const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
  EXPECT_NE(std::find(sta.begin(), sta.end(), "NEUPUNKT          0  -   -"), sta.end());
}

// A typed "0" or "-" is a number like any other: both points are stored,
// the module records them as stored, the Protokoll names both, and the
// replay stores them again and writes the same record; also "0" with the
// code "-", the number and code of the writer's line for a solution without
// point. The line 51 -> 52 runs through the centre: solution 1 at (10, 0),
// further along the line, solution 2 at (-10, 0); the radii cut the line at
// right angles, Tau 100 gon.
TEST_F(Intbl, GetippteNullUndStrichSindNummern) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = KreisUndGerade("10", "51", "52");
  Eingeben(f.Intbl_NeuPnr1, "0");
  Eingeben(f.Intbl_NeuSym1, "-");
  ASSERT_EQ(f.activeControl(), &f.Intbl_NeuPnr2);
  Eingeben(f.Intbl_NeuPnr2, "-");
  Eingeben(f.Intbl_NeuSym2, "");
  ASSERT_GE(Slot("0"), 0);
  ASSERT_GE(Slot("-"), 0);
  EXPECT_NEAR(R("0"), 10, 1e-9);
  EXPECT_NEAR(H("0"), 0, 1e-9);
  EXPECT_EQ(Kor().KorSymbol(Slot("0")), "-");
  EXPECT_NEAR(R("-"), -10, 1e-9);
  EXPECT_NEAR(H("-"), 0, 1e-9);
  EXPECT_EQ(f.IntblBernr.text(), "8");
  const std::string dru =
      KopfKreisUndLinie() +
      "          10.000        0.000      100.0000                     0     PS   \r\n"
      "\r\n"
      "         -10.000        0.000      100.0000                     -     PS   \r\n"
      "\r\n";
  EXPECT_EQ(Protokolldatei(), dru);
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()), dru);
  const std::string modul = Modul("VR 09.40 Schnitt Kreis / Gerade",
                                  "K0PNR       50        10.0000\r\n"
                                  "G0PAN       51\r\n"
                                  "G0PEN       52\r\n"
                                  "G0ORIG\r\n"
                                  "NEUPUNKT         0  -\r\n"
                                  "NEUPUNKT         -  \r\n");
  EXPECT_EQ(Stapeldatei(), modul);

  // The module replayed into a job without the two points stores both again.
  Neu(kPunkte);
  const auto sta = job_->Ordner() / "null.sta";
  testsupport::DateiBytesSchreiben(sta, modul);
  EXPECT_EQ(job_->Abspielen(sta,
                            [&](Berechnungsfenster& w) {
                              auto& g = static_cast<QxIntblForm&>(w);
                              EXPECT_EQ(g.Intbl_NeuPnr1.text(), "0");
                              EXPECT_EQ(g.Intbl_NeuPnr2.text(), "-");
                            }),
            1);
  ASSERT_GE(Slot("0"), 0);
  ASSERT_GE(Slot("-"), 0);
  EXPECT_NEAR(R("0"), 10, 1e-9);
  EXPECT_EQ(Kor().KorSymbol(Slot("0")), "-");
  EXPECT_NEAR(R("-"), -10, 1e-9);
  EXPECT_EQ(Protokolldatei(), dru);
}

TEST_F(Intbl, WiedergabeKonstruktionen) {
  // The parallel through 62 (y = 6) meets the circle at (8, 6) and (-8, 6);
  // the second module's line misses it.
  const auto sta = job_->Ordner() / "ks.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 09.40 Schnitt Kreis / Gerade\r\nK0PNR 50 10\r\nG0PAN 51\r\nG0PEN 52\r\nG0PLPN 62\r\n"
      "NEUPUNKT 101 1\r\nNEUPUNKT 102 -\r\nE Ende\r\n"
      "M  VR 09.40 Schnitt Kreis / Gerade\r\nK0PNR 50 10\r\nG0PAN 57\r\nG0PEN 58\r\nG0ORIG\r\n"
      "NEUPUNKT 103 1\r\nNEUPUNKT          0  -   -\r\nE Ende\r\n");
  std::vector<std::string> gesehen;
  EXPECT_EQ(job_->Abspielen(sta,
                            [&](Berechnungsfenster& w) {
                              auto& f = static_cast<QxIntblForm&>(w);
                              EXPECT_EQ(f.caption(), "Quorvane Schnitt Kreis/Gerade [Stapel]");
                              gesehen.push_back(Text(f.Intbl_NeuRechts1));
                              EXPECT_FALSE(f.IntblG2_PllPnr.enabled());
                              EXPECT_FALSE(f.Intbl_NeuPnr1.enabled());
                              EXPECT_EQ(f.activeControl(), &f.IntblNeu);
                            }),
            2);
  EXPECT_EQ(gesehen, (std::vector<std::string>{"8.000", "***kein Schnitt"}));
  EXPECT_NEAR(R("101"), 8, 1e-9);
  EXPECT_NEAR(H("101"), 6, 1e-9);
  EXPECT_GE(Slot("102"), 0);
  EXPECT_EQ(Slot("103"), -1);
}

TEST_F(Intbl, AbbruchImLaufBeendetIhn) {
  // The first solution's number exists; the point-exists dialog is
  // cancelled: the run ends and says so, the second module is not run.
  const auto sta = job_->Ordner() / "ab.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 09.40 Schnitt Kreis / Gerade\r\nK0PNR 50 10\r\nG0PAN 51\r\nG0PEN 52\r\nG0ORIG\r\n"
      "NEUPUNKT 61 1\r\nNEUPUNKT 102 -\r\nE Ende\r\n"
      "M  VR 09.40 Schnitt Kreis / Gerade\r\nK0PNR 50 10\r\nG0PAN 51\r\nG0PEN 52\r\nG0ORIG\r\n"
      "NEUPUNKT 103 1\r\nNEUPUNKT 104 -\r\nE Ende\r\n");
  job_->h.answerFile({sta.string()});
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  job_->h.answerMessage(kMeldungOK, "Stapelbearbeitung wurde abgebrochen");
  ui::user::click(job_->haupt().MenüDateiStapel);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxIntblForm>(), nullptr);
  EXPECT_EQ(Slot("102"), -1);
  EXPECT_EQ(Slot("103"), -1);
  EXPECT_EQ(Protokolldatei(), "");
  EXPECT_TRUE(job_->h.scriptDone());
}

TEST_F(Intbl, TastenUndFeldnummern) {
  auto& f = KreisUndGerade("10", "51", "52");
  EXPECT_EQ(f.activeControl(), &f.Intbl_NeuPnr1);
  ui::user::key(f.Intbl_NeuPnr1, ui::key::Down);
  EXPECT_EQ(f.activeControl(), &f.Intbl_NeuPnr2);
  ui::user::key(f.Intbl_NeuPnr2, ui::key::Down);
  EXPECT_EQ(f.activeControl(), &f.IntblK1_MittPnr);
  ui::user::key(f.IntblK1_MittPnr, ui::key::Up);
  EXPECT_EQ(f.activeControl(), &f.IntblG2_SenkPnr);
  EXPECT_EQ(Opt().AktivesEingabefeld, 11);
  ui::user::focus(f.IntblNeu);
  EXPECT_EQ(Opt().AktivesEingabefeld, 11);  // the buttons set none
  // Esc in the last symbol field does not close; elsewhere it does.
  fenstertest::Esc(f.Intbl_NeuSym2);
  EXPECT_NE(ui::find<QxIntblForm>(), nullptr);
  fenstertest::Esc(f.Intbl_NeuSym1);
  EXPECT_EQ(ui::find<QxIntblForm>(), nullptr);
}

// A circle of radius 1000 about 70 and the line 71 -> 72 at 999.976 m from
// its centre: the line enters the circle by 0.024 m and cuts it at
// arccos(0.999976) = 0.3969576 degrees = 0.4411 gon. Worked by hand: the
// half chord sqrt(1000^2 - 999.976^2) = 6.928162 m either side of the foot
// (4512500, 5613499.976); the eastern point lies further along 71 -> 72.
// Both are offered and stored (the foot was offered as a touching point,
// 6.93 m from either); the module replayed into a job with only the given
// points stores the same two points and writes the same Protokoll.
TEST_F(Intbl, SchleifenderSchnittGibtBeidePunkte) {
  const std::vector<Punkt> gegeben = {{"70", 4512500.000, 5612500.000},
                                      {"71", 4512480.000, 5613499.976},
                                      {"72", 4512520.000, 5613499.976}};
  NeuMitRiss(gegeben);
  auto& f = Oeffnen();
  Eingeben(f.IntblK1_MittPnr, "70");
  Eingeben(f.IntblK1_Radius, "1000");
  Eingeben(f.IntblG2_AnfPnr, "71");
  Eingeben(f.IntblG2_EndPnr, "72");
  EXPECT_EQ(f.activeControl(), &f.Intbl_NeuPnr1);
  EXPECT_EQ(Text(f.Intbl_NeuRechts1), "4512506.928");
  EXPECT_EQ(Text(f.Intbl_NeuHoch1), "5613499.976");
  EXPECT_EQ(Text(f.Intbl_NeuRechts2), "4512493.072");
  EXPECT_EQ(Text(f.Intbl_NeuHoch2), "5613499.976");
  EXPECT_EQ(Text(f.IntblTau), "  0.4411");
  ASSERT_TRUE(f.Intbl_NeuPnr2.enabled());
  Eingeben(f.Intbl_NeuPnr1, "101");
  Eingeben(f.Intbl_NeuSym1, "");
  Eingeben(f.Intbl_NeuPnr2, "102");
  Eingeben(f.Intbl_NeuSym2, "");
  EXPECT_NEAR(R("101"), 4512506.928162, 2e-6);
  EXPECT_NEAR(H("101"), 5613499.976, 1e-6);
  EXPECT_NEAR(R("102"), 4512493.071838, 2e-6);
  EXPECT_NEAR(H("102"), 5613499.976, 1e-6);
  EXPECT_EQ(Stapeldatei(), Modul("VR 09.40 Schnitt Kreis / Gerade",
                                 "K0PNR       70      1000.0000\r\n"
                                 "G0PAN       71\r\n"
                                 "G0PEN       72\r\n"
                                 "G0ORIG\r\n"
                                 "NEUPUNKT       101  \r\n"
                                 "NEUPUNKT       102  \r\n"));
  const double r101 = R("101"), r102 = R("102");
  const std::string dru = Protokolldatei();
  // Two computed points: each under the six-star grazing mark, not as a
  // touching point "keine Berechnung".
  EXPECT_NE(dru.find("         Schleifender Schnitt\r\n"
                     "     4512506.928  5613499.976        0.4411                   101     PS******\r\n"
                     "\r\n"
                     "         Schleifender Schnitt\r\n"
                     "     4512493.072  5613499.976        0.4411                   102     PS******\r\n"
                     "\r\n"),
            std::string::npos)
      << dru;
  EXPECT_EQ(dru.find("keine Berechnung"), std::string::npos);
  const auto sta = job_->Ordner() / "schleifend.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);

  NeuMitRiss(gegeben);
  EXPECT_EQ(job_->Abspielen(sta), 1);
  EXPECT_NEAR(R("101"), r101, 1e-9);
  EXPECT_NEAR(R("102"), r102, 1e-9);
  EXPECT_NEAR(H("102"), 5613499.976, 1e-6);
  EXPECT_EQ(Protokolldatei(), dru);
}

// The circle about 70 through the arc point 73 and the line 71 -> 72, the
// numbers of a job: the radius is the distance 70-73, sqrt(27.703^2 +
// 75.134^2) = 80.0785499681 m (the field shows 80.079); the line passes
// 80.0775249769 m from 70 and enters the circle by 1.025 mm. Worked by a
// second method (exact decimal arithmetic): the half chord sqrt(r^2 - d^2)
// = 0.4051649 m either side of the foot (4511988.5702457, 5612079.2576225)
// gives (4511988.1692292, 5612079.1997918), further along 71 -> 72, and
// (4511988.9712621, 5612079.3154531). The module records the radius the
// window used (a record of 80.0785 lets the line enter by 0.975 mm, within
// the touching tolerance: its replay stored the foot, 0.405 m from 101, and
// no 102). Replayed into the start job it stores both points where the
// window did and writes the same Protokoll.
TEST_F(Intbl, RadiusVomBogenpunktWirdUngerundetAufgezeichnet) {
  const std::vector<Punkt> gegeben = {{"70", 4512000.000, 5612000.000},
                                      {"73", 4512027.703, 5612075.134},
                                      {"71", 4512004.924, 5612081.616},
                                      {"72", 4511964.802, 5612075.830}};
  NeuMitRiss(gegeben);
  auto& f = Oeffnen();
  Eingeben(f.IntblK1_MittPnr, "70");
  fenstertest::Enter(f.IntblK1_Radius);  // empty: on to the arc point
  Eingeben(f.IntblK1_BogenPnr, "73");
  EXPECT_EQ(f.IntblK1_Radius.text(), "80.079");
  Eingeben(f.IntblG2_AnfPnr, "71");
  Eingeben(f.IntblG2_EndPnr, "72");
  ASSERT_EQ(f.activeControl(), &f.Intbl_NeuPnr1);
  EXPECT_EQ(Text(f.Intbl_NeuRechts1), "4511988.169");
  EXPECT_EQ(Text(f.Intbl_NeuHoch1), "5612079.200");
  EXPECT_EQ(Text(f.Intbl_NeuRechts2), "4511988.971");
  EXPECT_EQ(Text(f.Intbl_NeuHoch2), "5612079.315");
  ASSERT_TRUE(f.Intbl_NeuPnr2.enabled());
  Eingeben(f.Intbl_NeuPnr1, "101");
  Eingeben(f.Intbl_NeuSym1, "");
  Eingeben(f.Intbl_NeuPnr2, "102");
  Eingeben(f.Intbl_NeuSym2, "");
  // The record keeps its columns (the radius right-aligned after the centre
  // as in Z(7,4)) and carries the radius to the last digit it needs.
  const std::string k0 = Satz("K0PNR");
  EXPECT_TRUE(k0.starts_with("K0PNR       70        80.07854996")) << k0;
  EXPECT_EQ(BibWertAusText(k0.substr(14)), f.IntblKreisRadius) << k0;
  GespeichertUndWiedergegeben(gegeben,
                              {{"101", 4511988.1692292136, 5612079.1997918406},
                               {"102", 4511988.9712621027, 5612079.3154531311}},
                              1e-6);
}

}  // namespace
