// "Flächenberechnung" as a surveyor works it: the boundary typed or picked
// point by point, arcs by radius and arc size, the full circle round one
// point, the measured sides, "Zurück", the Gauss-Krüger reduction, the name
// with the Protokoll record and the FB module against hand-written fixtures,
// the replay of three recorded areas into an empty job, and the faults and
// bad input the window refuses.
//
// Worked by hand (Rechts, Hoch):
//  - square 1 (0,0), 2 (0,10), 3 (10,10), 4 (10,0), walked north, east,
//    south: clockwise, +100 m²; each side 10 m, D = 0.05 + 0.003 +
//    0.008 * sqrt(10) = 0.0783; measured 10.040 gives WS = -0.040.
//  - the side 3 -> 4 as an arc of radius 5 "<= 200 gon": the chord is the
//    diameter, a half circle bulging east: segment 25 pi / 2 = 39.270,
//    area 139.270, perimeter 30 + 5 pi = 45.708.
//  - a full circle of radius 5: 25 pi = 78.540, perimeter 10 pi = 31.416.
//  - area A: 10 (1000,1000), 11 (1000,1025.04), 12 (1020,1025.04): a right
//    triangle, 25.04 * 20 / 2 = 250.400; side 0 measured 25.1: WS -0.060
//    against D = 0.05 + 0.007512 + 0.008 * sqrt(25.04) = 0.0975 (over D/3:
//    "***WS>D/3"); side 2 sqrt(20^2 + 25.04^2) = 32.047.
//  - area B: rectangle 30 (3000,3000), 31 (3000,3020), 32 (3040,3020),
//    33 (3040,3000), side 0 an arc of radius -15.5 over 200 gon (bulging
//    inward): half angle asin(10 / 15.5), small segment r^2 / 2 (t - sin t)
//    = 50.058, large segment 15.5^2 pi - 50.058 = 704.723; area 800 -
//    704.723 = 95.277 (checked by a densified polygon), perimeter 100 +
//    15.5 (2 pi - t) = 175.651.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Fenstertest.h"
#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "windows/area/Areafenster.h"
#include "windows/area/QxAreaForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Esc;
using fenstertest::Punkt;

namespace {

const std::vector<Punkt> kPunkte = {
    {"1", 0, 0},          {"2", 0, 10},           {"3", 10, 10},          {"4", 10, 0},
    {"10", 1000, 1000},   {"11", 1000, 1025.04},  {"12", 1020, 1025.04},  {"30", 3000, 3000},
    {"31", 3000, 3020},   {"32", 3040, 3020},     {"33", 3040, 3000},     {"40", 4000, 4000},
    {"101", 500, 500, 0, "3"}, {"102", 500, 520, 12.5, "7"}, {"103", 520, 520, 0, "8"},
    {"104", 520, 500, 0, "9"}};

std::string T(const ui::TextBox& t) { return BibTrimAlles(Wert(t.text())); }

class Area : public fenstertest::Fenstertestfall {
 protected:
  Area() : Fenstertestfall(kPunkte, AreafensterRegistrieren) {}
  void TearDown() override {
    if (job_) {
      EXPECT_TRUE(job_->h.scriptDone());
    }
    Fenstertestfall::TearDown();
  }
  QxAreaForm& Oeffnen() { return job_->Oeffnen<QxAreaForm>(job_->haupt().MenüKatasterArea); }
  // A further point, then Enter in "S (gem.):" (with the measured length
  // typed first when given).
  static void Punkt(QxAreaForm& f, const std::string& pnr, const std::string& gemessen = "") {
    Eingeben(f.Area_AktPnr, pnr);
    Eingeben(f.Area_SGemessen, gemessen);
  }
  // Start point and further points; the last one typed is left in "S (gem.):".
  static void Grenze(QxAreaForm& f, const std::vector<std::string>& pnr) {
    Eingeben(f.Area_AnfPnr, pnr[0]);
    for (size_t i = 1; i < pnr.size(); ++i) {
      Eingeben(f.Area_AktPnr, pnr[i]);
      if (i + 1 < pnr.size()) Enter(f.Area_SGemessen);
    }
  }
  int Slot(const std::string& pnr) { return KorIndex(Wert(pnr)); }
  // Writes the modules into a batch file of the job and starts the run;
  // `meldungen`: the messages it will show (a part of each), answered OK.
  std::filesystem::path Starten(const std::string& inhalt,
                                const std::vector<std::string>& meldungen = {}) {
    const auto sta = job_->Ordner() / "lauf.sta";
    testsupport::DateiBytesSchreiben(sta, inhalt);
    job_->h.answerFile({sta.string()});
    for (const std::string& m : meldungen) job_->h.answerMessage(kMeldungOK, m);
    ui::user::click(job_->haupt().MenüDateiStapel);
    return sta;
  }
};

// An FB module as bytes (Windows-1252, CR LF).
std::string Modul(const std::string& name, const std::vector<std::string>& saetze) {
  std::string m =
      "M  VR 65.00 Fl\xE4" "chenberechnung\r\nC  Quorvane             15.03.2024   09:30\r\n"
      "NAME\r\n" + name + "\r\nBEMERKUNG\r\n\r\n";
  for (const std::string& z : saetze) m += z + "\r\n";
  return m + "E Ende\r\nEM  (Ende Modul  VR 65.00 Fl\xE4" "chenberechnung)\r\nC ________________________\r\n";
}

// --- the boundary and its results ---------------------------------------------

TEST_F(Area, QuadratImUhrzeigersinn) {
  auto& f = Oeffnen();
  EXPECT_EQ(f.caption(), "Flächenberechnung");
  EXPECT_EQ(Opt().RechenTitel, "VR 65.00 Flächenberechnung");
  EXPECT_EQ(f.activeControl(), &f.Area_AnfPnr);
  // Rißbez. and Berechn.Nr. are hidden without the option.
  EXPECT_FALSE(f.AreaRißbez.visible());
  EXPECT_FALSE(f.AreaText(91).visible());
  EXPECT_FALSE(f.Area_AktPnr.enabled());

  Eingeben(f.Area_AnfPnr, "1");
  EXPECT_FALSE(f.Area_AnfPnr.enabled());
  EXPECT_EQ(f.Area_AnfRechts.caption(), "0.000");
  EXPECT_EQ(f.Area_AnfHoch.caption(), "0.000");
  EXPECT_EQ(f.Area_AnfHöhe.caption(), "");
  EXPECT_EQ(f.activeControl(), &f.Area_AktPnr);
  EXPECT_EQ(f.AreaTextZähler.caption(), "(2)");
  EXPECT_EQ(Formular().LetzterPunkt.text(), "1");

  Eingeben(f.Area_AktPnr, "2");
  EXPECT_EQ(f.activeControl(), &f.Area_SGemessen);
  EXPECT_EQ(f.Area_SGerechnet.text(), "10.000");
  EXPECT_EQ(f.Area_D.text(), "0.078");
  EXPECT_EQ(f.Area_AktHoch.caption(), "10.000");
  // Measured 10.040: WS = computed - measured.
  Eingeben(f.Area_SGemessen, "10,040");
  EXPECT_EQ(f.Area_WS.text(), "-0.040");
  EXPECT_DOUBLE_EQ(f.AreaSGemessen[0], 10.04);
  EXPECT_EQ(f.Area_VorPnr.caption(), "2");
  EXPECT_EQ(f.activeControl(), &f.Area_AktPnr);
  EXPECT_EQ(f.AreaTextZähler.caption(), "(3)");
  Punkt(f, "3");
  Punkt(f, "4");
  Eingeben(f.Area_AktPnr, "1");
  EXPECT_TRUE(f.AreaGeschlossen);
  EXPECT_EQ(f.AreaLetzterIndex, 4);
  EXPECT_EQ(f.AreaTextZähler.caption(), "Anf.Pkt.");
  EXPECT_EQ(f.activeControl(), &f.Area_SGemessen);
  // BibFormatZahl with 12 integer places; full square metres in 15 - 3.
  EXPECT_EQ(f.Area_Fläche.text(), std::string(9, ' ') + "100.000");
  EXPECT_EQ(f.AreaFlächeVolleM.text(), std::string(9, ' ') + "100");
  EXPECT_EQ(f.Area_Bogenfläche.text(), std::string(11, ' ') + "0.000");
  EXPECT_EQ(T(f.Area_Umring), "40.000");
  // Gauss-Krüger reduced areas are on from the first start: local
  // coordinates are no Gauss-Krüger coordinates.
  EXPECT_EQ(f.Area_GKRedfläche.text(), "keine GK-Koord.");
  EXPECT_EQ(f.AreaGKStatus, -1);
  EXPECT_TRUE(f.AreaÜbernehmen.enabled());
  EXPECT_FALSE(f.Area_Flächenbezeichnung.enabled());
  Enter(f.Area_SGemessen);
  EXPECT_TRUE(f.Area_Flächenbezeichnung.enabled());
  EXPECT_EQ(f.activeControl(), &f.Area_Flächenbezeichnung);
}

TEST_F(Area, GegenDenUhrzeigersinnNegativ) {
  auto& f = Oeffnen();
  Grenze(f, {"1", "4", "3", "2", "1"});
  EXPECT_EQ(T(f.Area_Fläche), "-100.000");
  EXPECT_EQ(T(f.AreaFlächeVolleM), "-100");
}

TEST_F(Area, BogenUndUnmoeglicherBogen) {
  auto& f = Oeffnen();
  Grenze(f, {"1", "2", "3"});
  Enter(f.Area_SGemessen);
  Eingeben(f.Area_Radius, "5");
  EXPECT_EQ(f.activeControl(), &f.Area_AktPnr);
  EXPECT_DOUBLE_EQ(f.AreaRadius[2], 5);
  Punkt(f, "4");
  EXPECT_EQ(f.AreaSeitenart[2], 1);
  // The measured-side step empties the radius: the closing side is straight.
  EXPECT_EQ(f.Area_Radius.text(), "");
  Eingeben(f.Area_AktPnr, "1");
  EXPECT_EQ(T(f.Area_Bogenfläche), "39.270");
  EXPECT_EQ(T(f.Area_Fläche), "139.270");
  EXPECT_EQ(T(f.Area_Umring), "45.708");
  EXPECT_EQ(T(f.AreaFlächeVolleM), "139");
  // The arc: centre at the chord's middle, drawn with its radius.
  ASSERT_EQ(GrafikBogenAnzahl(), 1);
  EXPECT_EQ(GrafikLinienAnzahl(), 3);
  EXPECT_DOUBLE_EQ(f.AreaBogen[2].MitteX, 10);
  EXPECT_DOUBLE_EQ(f.AreaBogen[2].MitteY, 5);
  EXPECT_DOUBLE_EQ(f.AreaBogen[2].Radius, 5);
  EXPECT_EQ(f.AreaBogen[2].Farbe, kGrafikRot);

  // Radius 4 is shorter than half the chord: a message, no results, nothing
  // to name.
  Neu(kPunkte);
  auto& g = Oeffnen();
  Grenze(g, {"1", "2", "3"});
  Enter(g.Area_SGemessen);
  Eingeben(g.Area_Radius, "4");
  Punkt(g, "4");
  EXPECT_EQ(GrafikBogenAnzahl(), 0);  // not drawn
  job_->h.answerMessage(kMeldungOK, "Bogenradius ist kürzer als die halbe Sehne");
  Eingeben(g.Area_AktPnr, "1");
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_EQ(g.Area_Fläche.text(), "");
  EXPECT_EQ(g.AreaFlächeVolleM.text(), "");
  EXPECT_EQ(g.Area_Bogenfläche.text(), "");
  EXPECT_FALSE(g.AreaÜbernehmen.enabled());
  Enter(g.Area_SGemessen);
  EXPECT_FALSE(g.Area_Flächenbezeichnung.enabled());
  EXPECT_FALSE(std::filesystem::exists(job_->Protokoll()));
}

// The side 3 (10,10) - 4 (10,0) as an arc of radius 10 bulging east, out of
// the square. Worked by hand: its centre lies sqrt(10^2 - 5^2) = 8.660254 m
// west of the chord's middle, at (1.339746, 5); seen from there point 4 lies
// at -30 degrees (330, counter-clockwise from east) and point 3 at +30, so
// the arc runs from 330 to 30. Area 100 + 50 (pi/3 - sin 60) = 109.059.
// Walked clockwise (1, 2, 3, 4) or counter-clockwise from 4 (4, 3, 2, 1: the
// arc is the first side, drawn before the third point shows the sense), the
// picture is the same arc the area counts, and only that one is registered.
TEST_F(Area, AussenbogenWirdAussenGezeichnetWieAuchUmlaufen) {
  struct Fall {
    std::vector<std::string> pnr;
    size_t bogenseite;
    const char* flaeche;
  };
  for (const Fall& fall : {Fall{{"1", "2", "3", "4"}, 2, "109.059"},
                           Fall{{"4", "3", "2", "1"}, 0, "-109.059"}}) {
    SCOPED_TRACE(fall.pnr[0]);
    Neu(kPunkte);
    auto& f = Oeffnen();
    Eingeben(f.Area_AnfPnr, fall.pnr[0]);
    for (size_t i = 1; i < fall.pnr.size(); ++i) {
      if (i - 1 == fall.bogenseite) Eingeben(f.Area_Radius, "10");
      Punkt(f, fall.pnr[i]);
    }
    Eingeben(f.Area_AktPnr, fall.pnr[0]);
    EXPECT_EQ(T(f.Area_Fläche), fall.flaeche);
    ASSERT_EQ(GrafikBogenAnzahl(), 1);
    const GrafikBogen& b = f.AreaBogen[fall.bogenseite];
    EXPECT_NEAR(b.MitteX, 1.339746, 1e-6);
    EXPECT_NEAR(b.MitteY, 5, 1e-9);
    EXPECT_NEAR(b.Startwinkel, 330, 1e-9);
    EXPECT_NEAR(b.Endwinkel, 30, 1e-9);
  }
}

TEST_F(Area, VollkreisUmDenAnfangspunkt) {
  auto& f = Oeffnen();
  Eingeben(f.Area_AnfPnr, "1");
  Eingeben(f.Area_Radius, "5");
  Eingeben(f.Area_AktPnr, "1");
  EXPECT_EQ(f.AreaSeitenart[0], 3);
  EXPECT_EQ(f.AreaLetzterIndex, 1);
  EXPECT_EQ(T(f.Area_Fläche), "78.540");
  EXPECT_EQ(T(f.Area_Bogenfläche), "78.540");
  EXPECT_EQ(T(f.Area_Umring), "31.416");
  EXPECT_EQ(f.Area_SGerechnet.text(), "0.000");
  EXPECT_EQ(f.Area_D.text(), "0.050");
  EXPECT_EQ(f.AreaTextZähler.caption(), "");
  ASSERT_EQ(GrafikBogenAnzahl(), 1);
  EXPECT_DOUBLE_EQ(f.AreaBogen[0].MitteX, 0);
  EXPECT_DOUBLE_EQ(f.AreaBogen[0].Radius, 5);
  EXPECT_DOUBLE_EQ(f.AreaBogen[0].Startwinkel, 0);
  EXPECT_DOUBLE_EQ(f.AreaBogen[0].Endwinkel, 360);
}

TEST_F(Area, GaussKruegerReduktion) {
  struct Fall {
    const char* name;
    bool option;
    double rechts;  // western Rechtswert of the 1000 m square
    const char* reduziert;
    const char* volle;
  };
  // Mean 4 512 345.6: y = 512 345.6, k = (12 345.6 / 6 381 000)^2 =
  // 3.7432e-6, 1 000 000 (1 - k) = 999 996.2568.
  const Fall faelle[] = {
      {"GK-Streifen 4", true, 4511845.6, "999996.257", "999996"},
      {"Mittel 99 999", true, 99499, "keine GK-Koord.", "keine GK-Koord."},
      {"Option aus", false, 4511845.6, "", ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const double r = fall.rechts;
    Neu({{"1", r, 5000000}, {"2", r, 5001000}, {"3", r + 1000, 5001000}, {"4", r + 1000, 5000000}});
    Einstellungen().OptGKReduktion = fall.option;
    auto& f = Oeffnen();
    EXPECT_EQ(f.Area_GKRedfläche.enabled(), fall.option);
    Grenze(f, {"1", "2", "3", "4", "1"});
    EXPECT_EQ(T(f.Area_Fläche), "1000000.000");
    EXPECT_EQ(T(f.Area_GKRedfläche), fall.reduziert);
    EXPECT_EQ(T(f.Area_GKRedflächeVolleM), fall.volle);
    EXPECT_EQ(f.AreaGKStatus, !fall.option ? 1 : *fall.volle == 'k' ? -1 : 0);
  }
}

// --- Zurück ---------------------------------------------------------------------

TEST_F(Area, ZurueckNimmtDenLetztenPunktZurueck) {
  auto& f = Oeffnen();
  Grenze(f, {"101", "102", "103", "104"});
  Enter(f.Area_SGemessen);
  EXPECT_EQ(GrafikMarkenAnzahl(), 4);
  EXPECT_EQ(GrafikLinienAnzahl(), 3);
  const GrafikLinie seite2 = f.AreaLinie[2];
  ui::user::click(f.AreaEnd(2));
  EXPECT_EQ(f.AreaLetzterIndex, 2);
  // Point 104 black and out of the mark list; side 2 (103 -> 104) erased.
  EXPECT_EQ(f.AreaMarke[3].Farbe, kGrafikSchwarz);
  EXPECT_EQ(f.AreaMarke[3].Handle, -1);
  EXPECT_EQ(GrafikMarkenAnzahl(), 3);
  EXPECT_EQ(GrafikLinienAnzahl(), 2);
  EXPECT_EQ(f.AreaLinie[2].Handle, -1);
  (void)seite2;
  EXPECT_EQ(f.Area_VorPnr.caption(), "102");
  EXPECT_EQ(f.Area_VorRechts.caption(), "500.000");
  EXPECT_EQ(f.Area_VorHoch.caption(), "520.000");
  EXPECT_EQ(f.Area_VorHöhe.caption(), "12.500");
  EXPECT_EQ(f.Area_AktPnr.text(), "103");
  EXPECT_EQ(f.Area_AktRechts.caption(), "520.000");
  EXPECT_EQ(f.Area_AktSym.caption(), "");
  EXPECT_EQ(f.AreaTextZähler.caption(), "(4)");
  EXPECT_EQ(f.activeControl(), &f.Area_AktPnr);

  // Twice more: only the start point is left; once more changes nothing but
  // the labels.
  ui::user::click(f.AreaEnd(2));
  EXPECT_EQ(f.Area_VorPnr.caption(), "");
  EXPECT_EQ(f.Area_AktPnr.text(), "102");
  ui::user::click(f.AreaEnd(2));
  EXPECT_EQ(f.AreaLetzterIndex, 0);
  EXPECT_EQ(f.Area_AktPnr.text(), "");
  ui::user::click(f.AreaEnd(2));
  EXPECT_EQ(f.AreaLetzterIndex, 0);
  EXPECT_EQ(GrafikMarkenAnzahl(), 1);
  EXPECT_EQ(GrafikLinienAnzahl(), 0);
}

TEST_F(Area, ZurueckNachDemSchliessenOeffnetWieder) {
  auto& f = Oeffnen();
  Grenze(f, {"101", "102", "103", "101"});
  Eingeben(f.Area_SGemessen, "28.3");
  EXPECT_EQ(f.activeControl(), &f.Area_Flächenbezeichnung);
  EXPECT_FALSE(f.Area_WS.text().empty());
  ui::user::click(f.AreaEnd(2));
  EXPECT_FALSE(f.AreaGeschlossen);
  EXPECT_EQ(f.AreaLetzterIndex, 2);
  for (const ui::TextBox* t : {&f.Area_Fläche, &f.AreaFlächeVolleM, &f.Area_Bogenfläche,
                               &f.Area_Umring, &f.Area_WS})
    EXPECT_EQ(t->text(), "");
  EXPECT_FALSE(f.Area_Flächenbezeichnung.enabled());
  EXPECT_FALSE(f.AreaÜbernehmen.enabled());
  EXPECT_EQ(f.activeControl(), &f.Area_AktPnr);
  EXPECT_EQ(f.Area_AktPnr.text(), "103");
  // Going on: another point (typed over the number shown), closing again.
  f.Area_AktPnr.setText("");
  Eingeben(f.Area_AktPnr, "104");
  Enter(f.Area_SGemessen);
  Eingeben(f.Area_AktPnr, "101");
  EXPECT_EQ(T(f.Area_Fläche), "400.000");
}

// --- keys, picks and refusals ---------------------------------------------------

TEST_F(Area, TastenUndPunktwahl) {
  auto& f = Oeffnen();
  // An empty start field takes no point.
  Eingeben(f.Area_AnfPnr, "  ");
  EXPECT_EQ(f.activeControl(), &f.Area_AnfPnr);
  // Blanks around the number are trimmed.
  Eingeben(f.Area_AnfPnr, " 1 ");
  EXPECT_EQ(f.Area_AnfPnr.text(), "1");
  // Enter in an empty (or blank) further-point field stays there.
  Eingeben(f.Area_AktPnr, "  ");
  EXPECT_EQ(f.Area_AktPnr.text(), "");
  EXPECT_EQ(f.activeControl(), &f.Area_AktPnr);
  // "(" and "&" are characters in "Weiterer Pkt:", not keys.
  ui::user::type(f.Area_AktPnr, "(&");
  EXPECT_EQ(f.Area_AktPnr.text(), "(&");
  EXPECT_EQ(f.AreaLetzterIndex, 0);
  EXPECT_EQ(f.activeControl(), &f.Area_AktPnr);
  f.Area_AktPnr.setText("");
  // The Up key with an empty field moves to the radius; with a number it
  // takes the point and moves to the radius.
  fenstertest::Taste(f.Area_AktPnr, ui::key::Up);
  EXPECT_EQ(f.activeControl(), &f.Area_Radius);
  ui::user::type(f.Area_AktPnr, "2");
  fenstertest::Taste(f.Area_AktPnr, ui::key::Up);
  EXPECT_EQ(f.AreaLetzterIndex, 1);
  EXPECT_EQ(f.activeControl(), &f.Area_Radius);
  // "(" in "S (gem.):" is refused by the decimal rule: no character, no move.
  ui::user::focus(f.Area_SGemessen);
  ui::user::type(f.Area_SGemessen, "(");
  EXPECT_EQ(f.Area_SGemessen.text(), "");
  EXPECT_EQ(f.activeControl(), &f.Area_SGemessen);
  ui::user::type(f.Area_SGemessen, "x9,96");
  EXPECT_EQ(f.Area_SGemessen.text(), "9.96");
  fenstertest::Taste(f.Area_SGemessen, ui::key::Down);
  EXPECT_EQ(f.activeControl(), &f.Area_AktPnr);
  EXPECT_EQ(f.Area_WS.text(), "0.040");
  // A point picked in the graphics window acts as typed + Enter.
  GrafikPunktUebernehmen(Slot("3"));
  EXPECT_EQ(f.AreaLetzterIndex, 2);
  EXPECT_EQ(f.AreaPnr[2], "3");
  EXPECT_EQ(f.activeControl(), &f.Area_SGemessen);
  // An unknown number whose single-point input is cancelled changes nothing.
  Enter(f.Area_SGemessen);
  Eingeben(f.Area_AktPnr, "999");
  EXPECT_EQ(f.AreaLetzterIndex, 2);
  // The start field takes a pick too.
  Esc(f.Area_AktPnr);
  EXPECT_EQ(f.activeControl(), &f.Area_AnfPnr);
  EXPECT_EQ(f.AreaLetzterIndex, 0);
  EXPECT_EQ(f.Area_SGerechnet.text(), "");
  GrafikPunktUebernehmen(Slot("4"));
  EXPECT_EQ(f.AreaPnr[0], "4");
  EXPECT_EQ(f.activeControl(), &f.Area_AktPnr);
}

// A number the store does not hold, its single-point input cancelled: the
// focus stays in "Weiterer Pkt:" with the number, so no length typed next
// replaces the measured length of the side before; 1 -> 2 keeps its 10.04
// in the window, the Protokoll and the module.
TEST_F(Area, FehlgeschlagenerPunktLaesstDieGemesseneSeite) {
  auto& f = Oeffnen();
  Eingeben(f.Area_AnfPnr, "1");
  Punkt(f, "2", "10.04");
  Eingeben(f.Area_AktPnr, "99");
  EXPECT_EQ(f.activeControl(), &f.Area_AktPnr);
  EXPECT_EQ(f.Area_AktPnr.text(), "99");
  EXPECT_EQ(f.AreaLetzterIndex, 1);
  fenstertest::Ersetzen(f.Area_AktPnr, "3");
  EXPECT_EQ(f.activeControl(), &f.Area_SGemessen);
  Enter(f.Area_SGemessen);
  Punkt(f, "4");
  Eingeben(f.Area_AktPnr, "1");
  Enter(f.Area_SGemessen);
  Eingeben(f.Area_Flächenbezeichnung, "Eins");
  EXPECT_DOUBLE_EQ(f.AreaSGemessen[0], 10.04);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()),
            "M  VR 65.00 Fl\xE4" "chenberechnung\r\n"
            "C  Quorvane             15.03.2024   09:30\r\n"
            "C  Datei: /vermessung/auftrag.kor\r\n"
            "NAME\r\nEins\r\nBEMERKUNG\r\n\r\n"
            "PN           1        10.0400\r\n"
            "PN           2         0.0000\r\n"
            "PN           3         0.0000\r\n"
            "PN           4         0.0000\r\n"
            "PN           1\r\n"
            "E Ende\r\n"
            "EM  (Ende Modul  VR 65.00 Fl\xE4" "chenberechnung)\r\n"
            "C ________________________\r\n");
  // Side 1 -> 2: computed 10.000, measured 10.040, WS -0.040.
  const auto zeilen = Auftrag::Zeilen(job_->Protokoll());
  const auto seite = std::find(zeilen.begin(), zeilen.end(),
                               "           0.000        0.000                                   1");
  ASSERT_GE(zeilen.end() - seite, 3);
  EXPECT_EQ(seite[1], "                                    10.000       10.040             Linie");
  EXPECT_EQ(BibTrimAlles(Wert(seite[2])), "-0.040");
}

TEST_F(Area, FeldnummernUndBogenwahl) {
  auto& f = Oeffnen();
  struct Fall {
    ui::Control* feld;
    int nummer;
  };
  Eingeben(f.Area_AnfPnr, "1");
  for (const Fall& fall : {Fall{&f.Area_AktPnr, 4}, Fall{&f.Area_Radius, 7},
                           Fall{&f.Area_SGemessen, 8}, Fall{&f.Area_AnfPnr, 3}}) {
    fall.feld->setEnabled(true);
    ui::user::focus(*fall.feld);
    EXPECT_EQ(Opt().AktivesEingabefeld, fall.nummer);
  }
  f.Area_AnfPnr.setText("");
  Eingeben(f.Area_AnfPnr, "1");
  // A click on an arc size moves on to "Weiterer Pkt:".
  ui::user::click(f.Area_Bogengröße(1));
  EXPECT_TRUE(f.Area_Bogengröße(1).value());
  EXPECT_FALSE(f.Area_Bogengröße(0).value());
  EXPECT_EQ(f.activeControl(), &f.Area_AktPnr);
  // A radius of 0 with "> 200 gon" is a straight side.
  Eingeben(f.Area_Radius, "0");
  Punkt(f, "2");
  EXPECT_EQ(f.AreaSeitenart[0], 0);
  // "12,5" and "12.5" give the same radius.
  Eingeben(f.Area_Radius, "12,5");
  EXPECT_DOUBLE_EQ(f.AreaRadius[1], 12.5);
}

TEST_F(Area, GrenzeAmFassungsvermoegen) {
  auto& f = Oeffnen();
  Grenze(f, {"1", "2"});
  Enter(f.Area_SGemessen);
  // The last point may stand at slot 1998 (closing and erasing reach 2000).
  f.AreaLetzterIndex = QxAreaForm::kAreaMaxPunkte - 2;
  Punkt(f, "3");
  EXPECT_EQ(f.AreaLetzterIndex, QxAreaForm::kAreaMaxPunkte - 1);
  job_->h.answerMessage(kMeldungOK, "höchstens 1999 Punkte");
  Eingeben(f.Area_AktPnr, "4");
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_EQ(f.AreaLetzterIndex, QxAreaForm::kAreaMaxPunkte - 1);
  // Closing is still possible.
  Enter(f.Area_SGemessen);
  Eingeben(f.Area_AktPnr, "1");
  EXPECT_TRUE(f.AreaGeschlossen);
  EXPECT_EQ(f.AreaLetzterIndex, QxAreaForm::kAreaMaxIndex - 1);
  // A point after closing is refused until "Zurück" opens the boundary.
  Enter(f.Area_SGemessen);
  f.Area_AktPnr.setEnabled(true);
  job_->h.answerMessage(kMeldungOK, "Die Grenze ist geschlossen");
  Eingeben(f.Area_AktPnr, "4");
  EXPECT_EQ(f.AreaLetzterIndex, QxAreaForm::kAreaMaxIndex - 1);
  // The area not taken over is asked about as the window closes.
  job_->h.answerMessage(kMeldungNein, "Die Fläche ist noch nicht übernommen.");
  ui::user::click(f.AreaEnd0);
  EXPECT_FALSE(f.isLoaded());
}

// --- the record -----------------------------------------------------------------

// Area A, B and C as the fixtures hold them; each named and confirmed.
void DreiFlaechen(QxAreaForm& f) {
  Eingeben(f.Area_AnfPnr, "10");
  Eingeben(f.Area_AktPnr, "11");
  Eingeben(f.Area_SGemessen, "25.1");
  Eingeben(f.Area_AktPnr, "12");
  Enter(f.Area_SGemessen);
  Eingeben(f.Area_AktPnr, "10");
  Enter(f.Area_SGemessen);
  Eingeben(f.Area_Flächenbezeichnung, "Flurstück 5");

  Eingeben(f.Area_AnfPnr, "30");
  Eingeben(f.Area_Radius, "-15,5");
  ui::user::click(f.Area_Bogengröße(1));
  Eingeben(f.Area_AktPnr, "31");
  Enter(f.Area_SGemessen);
  Eingeben(f.Area_AktPnr, "32");
  Enter(f.Area_SGemessen);
  Eingeben(f.Area_AktPnr, "33");
  Enter(f.Area_SGemessen);
  Eingeben(f.Area_AktPnr, "30");
  EXPECT_EQ(BibTrimAlles(Wert(f.Area_Fläche.text())), "95.277");
  EXPECT_EQ(BibTrimAlles(Wert(f.Area_Bogenfläche.text())), "-704.723");
  EXPECT_EQ(BibTrimAlles(Wert(f.Area_Umring.text())), "175.651");
  Enter(f.Area_SGemessen);
  ui::user::type(f.Area_Flächenbezeichnung, "Garten");
  ui::user::click(f.AreaÜbernehmen);

  Eingeben(f.Area_AnfPnr, "40");
  Eingeben(f.Area_Radius, "5");
  Eingeben(f.Area_AktPnr, "40");
  Enter(f.Area_SGemessen);
  Enter(f.Area_Flächenbezeichnung);
}

TEST_F(Area, NameSchreibtProtokollUndModul) {
  auto& f = Oeffnen();
  Eingeben(f.Area_AnfPnr, "10");
  Eingeben(f.Area_AktPnr, "11");
  Eingeben(f.Area_SGemessen, "25.1");
  EXPECT_EQ(f.Area_WS.text(), "-0.060");
  Eingeben(f.Area_AktPnr, "12");
  Enter(f.Area_SGemessen);
  Eingeben(f.Area_AktPnr, "10");
  EXPECT_EQ(T(f.Area_Fläche), "250.400");
  EXPECT_EQ(f.Area_SGerechnet.text(), "32.047");
  Enter(f.Area_SGemessen);
  Eingeben(f.Area_Flächenbezeichnung, "Flurstück 5");
  EXPECT_EQ(f.AreaFlaechenname, "Flurstück 5");
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("flaeche-a.dru"));
  // The Einzelprotokoll holds the same record.
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()), fenstertest::Fixture("flaeche-a.dru"));
  // The window is ready for the next area; the graphics are gone.
  EXPECT_EQ(f.activeControl(), &f.Area_AnfPnr);
  EXPECT_EQ(f.Area_AnfPnr.text(), "");
  EXPECT_TRUE(f.Area_AnfPnr.enabled());
  EXPECT_FALSE(f.Area_Flächenbezeichnung.enabled());
  EXPECT_FALSE(f.AreaÜbernehmen.enabled());
  EXPECT_EQ(f.Area_Fläche.text(), "");
  EXPECT_EQ(f.AreaTextZähler.caption(), "");
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
  EXPECT_EQ(GrafikLinienAnzahl(), 0);
  EXPECT_EQ(f.AreaMarke[0].Farbe, kGrafikSchwarz);
  // Closing the window outside a run offers the printed record.
  Einstellungen().OptDruckabfrage = true;
  job_->h.answerMessage(kMeldungNein, "drucken ?");
  Esc(f.Area_AnfPnr);
  EXPECT_FALSE(f.isLoaded());
}

// The boundary of "NameSchreibtProtokollUndModul" (10, 11, 12, closed at
// 10: 250.400 m², the closing side 32.047 m), its points taken without
// Enter: 11 typed and "S (gem.):" clicked is added as Enter adds it, the
// focus staying where the surveyor put it; 12 typed and Tab likewise (its
// side unmeasured). 10 typed and the window closed by the right mouse
// button: asked, "Ja" closes the boundary; then the area, not taken over,
// is asked about, and "Abbrechen" keeps the window. The name typed without
// Enter and the close box: "Ja" takes the area over as "übernehmen" does,
// so the Protokoll holds the fixture's record.
TEST_F(Area, VerlasseneFelderUndSchliessenVerlierenNichts) {
  auto& f = Oeffnen();
  Eingeben(f.Area_AnfPnr, "10");
  ui::user::type(f.Area_AktPnr, "11");
  ui::user::click(f.Area_SGemessen);
  EXPECT_EQ(f.AreaLetzterIndex, 1);
  EXPECT_EQ(f.AreaPnr[1], "11");
  EXPECT_EQ(f.activeControl(), &f.Area_SGemessen);
  EXPECT_EQ(f.Area_SGerechnet.text(), "25.040");
  Eingeben(f.Area_SGemessen, "25.1");
  EXPECT_EQ(f.Area_WS.text(), "-0.060");
  EXPECT_EQ(f.activeControl(), &f.Area_AktPnr);

  ui::user::type(f.Area_AktPnr, "12");
  fenstertest::Taste(f.Area_AktPnr, ui::key::Tab);
  EXPECT_EQ(f.AreaLetzterIndex, 2);
  EXPECT_EQ(f.AreaPnr[2], "12");
  EXPECT_EQ(f.activeControl(), &f.Area_Radius);

  ui::user::focus(f.Area_AktPnr);
  for (int i = 0; i < 2; ++i) ui::user::key(f.Area_AktPnr, ui::key::Back);
  ui::user::type(f.Area_AktPnr, "10");
  job_->h.answerMessage(kMeldungJa, "Der Punkt 10 ist noch nicht in die Fläche übernommen.");
  job_->h.answerMessage(kMeldungAbbrechen, "Die Fläche ist noch nicht übernommen.");
  ui::user::formMouseDown(f, ui::kRightButton, 0, 100, 100);
  ASSERT_TRUE(f.isLoaded());
  EXPECT_TRUE(f.AreaGeschlossen);
  EXPECT_EQ(T(f.Area_Fläche), "250.400");
  EXPECT_EQ(f.Area_SGerechnet.text(), "32.047");
  EXPECT_FALSE(std::filesystem::exists(job_->Protokoll()));

  ui::user::click(f.Area_SGemessen);
  Enter(f.Area_SGemessen);
  EXPECT_EQ(f.activeControl(), &f.Area_Flächenbezeichnung);
  ui::user::type(f.Area_Flächenbezeichnung, "Flurstück 5");
  job_->h.answerMessage(kMeldungJa, "Die Fläche Flurstück 5 ist noch nicht übernommen.");
  EXPECT_TRUE(ui::user::closeByFrame(f));
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("flaeche-a.dru"));
}

TEST_F(Area, DreiFlaechenGegenFixturUndWiedergabe) {
  auto& f = Oeffnen();
  DreiFlaechen(f);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("flaeche-drei.sta"));
  ui::user::click(f.AreaEnd0);
  const std::string dru = Auftrag::Bytes(job_->Protokoll());
  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);

  // Into an empty job holding only the points.
  Neu(kPunkte);
  std::vector<std::string> flaechen;
  EXPECT_EQ(job_->Abspielen(sta,
                            [&](Berechnungsfenster& w) {
                              auto& a = static_cast<QxAreaForm&>(w);
                              EXPECT_EQ(a.caption(), "Quorvane Flächenberechnung [Stapel]");
                              EXPECT_EQ(a.AreaEnd10.caption(), "Weiter");
                              EXPECT_EQ(a.AreaEnd0.caption(), "- Abbruch -");
                              EXPECT_TRUE(a.AreaEnd0.visible());
                              EXPECT_EQ(a.activeControl(), &a.AreaEnd10);
                              EXPECT_TRUE(a.Area_AnfPnr.locked());
                              EXPECT_TRUE(a.Area_Flächenbezeichnung.locked());
                              flaechen.push_back(T(a.Area_Fläche));
                            }),
            3);
  EXPECT_EQ(flaechen, (std::vector<std::string>{"250.400", "95.277", "78.540"}));
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
  // The replay records nothing.
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
}

// A side carries a measured length only when one was entered for it in this
// area. "Eins" (the 20 m square 101 ... 104) measures its first and its
// closing side; "Zwei" (the 10 m square 1 ... 4) takes the same two sides'
// points with the Up key, which goes to "Bogenradius:" and never through
// "S (gem.):", and is named by "übernehmen". Its module and its record
// carry no measured length (not Eins' 20.010 and 20.020), and the replay
// writes the same records.
TEST_F(Area, UngemesseneSeiteOhneStreckeFruehererFlaechen) {
  auto& f = Oeffnen();
  Eingeben(f.Area_AnfPnr, "101");
  Punkt(f, "102", "20.01");
  Punkt(f, "103");
  Punkt(f, "104");
  Eingeben(f.Area_AktPnr, "101");
  Eingeben(f.Area_SGemessen, "20.02");
  Eingeben(f.Area_Flächenbezeichnung, "Eins");

  Eingeben(f.Area_AnfPnr, "1");
  ui::user::type(f.Area_AktPnr, "2");
  fenstertest::Taste(f.Area_AktPnr, ui::key::Up);
  EXPECT_EQ(f.activeControl(), &f.Area_Radius);
  Enter(f.Area_Radius);
  fenstertest::Ersetzen(f.Area_AktPnr, "3");
  Enter(f.Area_SGemessen);
  Punkt(f, "4");
  ui::user::type(f.Area_AktPnr, "1");
  fenstertest::Taste(f.Area_AktPnr, ui::key::Up);
  EXPECT_EQ(T(f.Area_Fläche), "100.000");
  ui::user::click(f.AreaÜbernehmen);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("flaeche-ungemessen.sta"));

  const auto zeilen = Auftrag::Zeilen(job_->Protokoll());
  const std::vector<std::string> zwei = {
      "           0.000        0.000                                   1",
      "                                    10.000                          Linie",
      "           0.000       10.000                                   2",
      "                                    10.000                          Linie",
      "          10.000       10.000                                   3",
      "                                    10.000                          Linie",
      "          10.000        0.000                                   4",
      "                                    10.000                          Linie",
      "           0.000        0.000                                   1",
      "",
      "                  Fläche =          100.000 m²"};
  const auto anfang = std::find(zeilen.begin(), zeilen.end(), zwei[0]);
  ASSERT_GE(zeilen.end() - anfang, static_cast<std::ptrdiff_t>(zwei.size()));
  EXPECT_EQ(std::vector<std::string>(anfang, anfang + static_cast<std::ptrdiff_t>(zwei.size())),
            zwei);
  ui::user::click(f.AreaEnd0);

  const std::string dru = Auftrag::Bytes(job_->Protokoll());
  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);
  Neu(kPunkte);
  EXPECT_EQ(job_->Abspielen(sta), 2);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
}

TEST_F(Area, WiedergabeZeigtDieSeiten) {
  const auto sta = Starten(Modul("Flurst\xFC" "ck 5", {"PN          10        25.1000",
                                                     "PN          11         0.0000",
                                                     "PN          12         0.0000",
                                                     "PN          10"}));
  auto* w = job_->AktivesRechenfenster();
  ASSERT_NE(w, nullptr);
  auto& f = static_cast<QxAreaForm&>(*w);
  EXPECT_EQ(f.Area_AnfPnr.text(), "10");
  EXPECT_EQ(f.Area_AktPnr.text(), "10");
  EXPECT_EQ(f.Area_SGerechnet.text(), "32.047");
  EXPECT_EQ(f.Area_SGemessen.text(), "");
  EXPECT_EQ(f.Area_Radius.text(), "");
  EXPECT_EQ(f.Area_Flächenbezeichnung.text(), "Flurstück 5");
  EXPECT_EQ(T(f.Area_Fläche), "250.400");
  EXPECT_EQ(f.AreaLetzterIndex, 3);
  // Sides drawn, points without marks.
  EXPECT_EQ(GrafikLinienAnzahl(), 3);
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
  // The start field parks the focus on "Weiter".
  ui::user::focus(f.Area_AnfPnr);
  EXPECT_EQ(f.activeControl(), &f.AreaEnd10);
  ui::user::click(f.AreaEnd10);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(GrafikLinienAnzahl(), 0);
  (void)sta;
}

TEST_F(Area, WiedergabeUnmoeglicherBogenUndVollkreis) {
  // A module whose arc cannot be drawn: the message, no record, "Weiter"
  // goes on to the next module (the full circle of the fixture).
  const std::string inhalt =
      Modul("Schief", {"PN           1         0.0000", "PN           2         0.0000",
                       "PNRA         3         4.0000         0.0000", "PN           4         0.0000",
                       "PN           1"}) +
      Modul("Brunnen", {"PNRAG       40         5.0000         0.0000", "PN          40"});
  Starten(inhalt, {"Bogenradius ist kürzer als die halbe Sehne"});
  auto* w = job_->AktivesRechenfenster();
  ASSERT_NE(w, nullptr);
  auto& f = static_cast<QxAreaForm&>(*w);
  EXPECT_EQ(f.Area_Fläche.text(), "");
  EXPECT_FALSE(std::filesystem::exists(job_->Protokoll()));
  ui::user::click(f.AreaEnd10);
  auto* k = static_cast<QxAreaForm*>(job_->AktivesRechenfenster());
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(T(k->Area_Fläche), "78.540");
  EXPECT_EQ(T(k->Area_Umring), "31.416");
  EXPECT_EQ(k->Area_Radius.text(), "5.000");
  EXPECT_TRUE(k->Area_Bogengröße(1).value());
  EXPECT_EQ(GrafikBogenAnzahl(), 1);
  const auto dru = Auftrag::Zeilen(job_->Protokoll());
  ASSERT_FALSE(dru.empty());
  EXPECT_NE(std::find(dru.begin(), dru.end(), "      Brunnen"), dru.end());
  EXPECT_EQ(std::find(dru.begin(), dru.end(), "      Schief"), dru.end());
  ui::user::click(k->AreaEnd10);
  EXPECT_FALSE(Stapel().StapelModus);
}

TEST_F(Area, WiedergabeVerweigertFehlerhafteModule) {
  struct Fall {
    const char* name;
    std::string inhalt;
    const char* meldung;
  };
  const std::string ohneName =
      "M  VR 65.00 Fl\xE4" "chenberechnung\r\nPN          10\r\nE Ende\r\n"
      "EM  (Ende Modul  VR 65.00 Fl\xE4" "chenberechnung)\r\n";
  std::vector<std::string> lang;
  for (int i = 0; i < 2000; ++i) lang.push_back(i % 2 ? "PN           2" : "PN           1");
  lang.push_back("PN           1");
  const Fall faelle[] = {
      {"Sternchen", Modul("A", {"PN          10   ***********", "PN          10"}), "Fehler"},
      {"fremder Satz", Modul("A", {"PN          10", "NEUPWS       1", "PN          10"}),
       "Unbekannter Satz"},
      {"ohne NAME", ohneName, "Statt NAME steht ein anderer Satz"},
      {"zu lang", Modul("A", lang), "mehr als 1999 Grenzpunkte"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    // The second module never runs.
    Starten(fall.inhalt + Modul("B", {"PN          10", "PN          11", "PN          12"}),
            {fall.meldung});
    EXPECT_TRUE(job_->h.scriptDone());
    EXPECT_EQ(job_->AktivesRechenfenster(), nullptr);
    EXPECT_FALSE(Stapel().StapelModus);
    EXPECT_FALSE(std::filesystem::exists(job_->Protokoll()));
  }
}

// "- Abbruch -" in a run ends the run first, so the closing steps offer to
// print the Einzelprotokoll (the replayed record is in it); the next module
// is not replayed.
TEST_F(Area, WiedergabeAbbruchBietetDenDruckAn) {
  Einstellungen().OptDruckabfrage = true;
  Starten(Modul("A", {"PN          10", "PN          11", "PN          12"}) +
          Modul("B", {"PN          10", "PN          11", "PN          12"}));
  auto* w = job_->AktivesRechenfenster();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(std::filesystem::exists(job_->Einzelprotokoll()));
  job_->h.answerMessage(kMeldungOK, "Stapelbearbeitung wurde abgebrochen");
  job_->h.answerMessage(kMeldungNein, "chenberechnung\rdrucken ? ");
  ui::user::click(static_cast<QxAreaForm*>(w)->AreaEnd0);
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_FALSE(w->isLoaded());
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(job_->AktivesRechenfenster(), nullptr);
  EXPECT_EQ(job_->Meldungen().size(), 2u);
}

}  // namespace

// The parcel 201 (4512100, 5601000), 202 (4512220, 5601000), 203 (4512220,
// 5601100), 204 (4512100, 5601100) walked east, north, west (counter-
// clockwise), the side 203 -> 204 an arc of radius 80 bulging out. Worked by
// hand: polygon -12000; segment of the chord 120 at r 80, 80^2 / 2 (phi -
// sin phi) with phi = 2 asin(60 / 80): 2252.696; arc 135.690. The outward
// arc enlarges the parcel: -14252.696 (it showed, recorded and replayed
// -9747.304); the Gauss-Krüger reduction with the mean Rechtswert 4512160,
// k = (12160 / 6381000)^2: -14252.644. Walked the other way: +14252.696.
TEST_F(Area, AussenbogenVergroessertGegenDenUhrzeigersinn) {
  const std::vector<fenstertest::Punkt> parzelle = {{"201", 4512100, 5601000},
                                                    {"202", 4512220, 5601000},
                                                    {"203", 4512220, 5601100},
                                                    {"204", 4512100, 5601100}};
  // The radius is typed before the point that ends the arc side.
  struct Fall {
    std::vector<std::string> weg;
    std::size_t bogenende;
    const char *flaeche, *bogen, *gk;
  };
  const Fall faelle[] = {
      {{"201", "202", "203", "204"}, 3, "-14252.696", "-2252.696", "-14252.644"},
      {{"201", "204", "203", "202"}, 2, "14252.696", "2252.696", "14252.644"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.flaeche);
    Neu(parzelle);
    auto& f = Oeffnen();
    Eingeben(f.Area_AnfPnr, fall.weg[0]);
    for (std::size_t i = 1; i < fall.weg.size(); ++i) {
      if (i == fall.bogenende) Eingeben(f.Area_Radius, "80");
      Punkt(f, fall.weg[i]);
    }
    Eingeben(f.Area_AktPnr, fall.weg[0]);
    EXPECT_EQ(T(f.Area_Fläche), fall.flaeche);
    EXPECT_EQ(T(f.Area_Bogenfläche), fall.bogen);
    EXPECT_EQ(T(f.Area_Umring), "455.690");
    EXPECT_EQ(T(f.Area_GKRedfläche), fall.gk);
    Enter(f.Area_SGemessen);
    Eingeben(f.Area_Flächenbezeichnung, "Bogen");
    const auto zeilen = Auftrag::Zeilen(job_->Protokoll());
    EXPECT_NE(std::find_if(zeilen.begin(), zeilen.end(),
                           [&](const std::string& z) {
                             return z.rfind("                  Fläche = ", 0) == 0 &&
                                    z.find(std::string(" ") + fall.flaeche + " m²") !=
                                        std::string::npos;
                           }),
              zeilen.end());
    const std::string dru = Auftrag::Bytes(job_->Protokoll());
    ui::user::click(f.AreaEnd0);
    const auto sta = job_->Ordner() / "bogen.sta";
    std::filesystem::copy_file(job_->Stapeldatei(), sta);

    Neu(parzelle);
    std::vector<std::string> gezeigt;
    EXPECT_EQ(job_->Abspielen(sta,
                              [&](Berechnungsfenster& w) {
                                gezeigt.push_back(T(static_cast<QxAreaForm&>(w).Area_Fläche));
                              }),
              1);
    EXPECT_EQ(gezeigt, std::vector<std::string>{fall.flaeche});
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
  }
}
