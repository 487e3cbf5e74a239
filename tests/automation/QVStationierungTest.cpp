// QV: area with arcs, best-fit line and circle, free stationing and detail
// points, resection with its danger-circle grading, forward intersection.
// Expected values from the geometry worked out by hand.
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "QVTestHilfe.h"

namespace {

constexpr double kUnberuehrt = -7.25;
constexpr double kGenau = 1e-9;

}  // namespace

TEST_F(QVTest, FlaechenberechnungQuadratMitBoegen) {
  const std::vector<double> rw{0, 0, 10, 10}, hw{0, 10, 10, 0};
  struct Fall {
    std::vector<double> radius;
    double flaeche, umring, bogen;
  };
  // Clockwise on the map: positive. A radius 5 on the side (10, 10) -> (10, 0)
  // of length 10 is a half circle: pi * 25 / 2 = 39.270 added or subtracted,
  // the side's 10 m replaced by the arc 5 pi = 15.708.
  const double halbkreis = M_PI * 25 / 2;
  for (const Fall& f : {Fall{{0, 0, 0, 0}, 100, 40, 0},
                        Fall{{0, 0, 5, 0}, 100 + halbkreis, 30 + 5 * M_PI, halbkreis},
                        Fall{{0, 0, -5, 0}, 100 - halbkreis, 30 + 5 * M_PI, -halbkreis}}) {
    double flaeche = kUnberuehrt, umring = kUnberuehrt, bogen = kUnberuehrt;
    EXPECT_EQ(qv().Flaechenberechnung(rw, hw, f.radius, 4, flaeche, &umring, &bogen),
              enmResult::ok);
    EXPECT_NEAR(flaeche, f.flaeche, 1e-9);
    EXPECT_NEAR(umring, f.umring, 1e-9);
    EXPECT_NEAR(bogen, f.bogen, 1e-9);
  }
  double flaeche = 0, umring = 0;
  EXPECT_EQ(qv().Flaechenberechnung(rw, hw, std::vector<double>{0, 0, 5, 0}, 4, flaeche, &umring),
            enmResult::ok);
  EXPECT_NEAR(flaeche, 139.270, 0.0005);
  EXPECT_NEAR(umring, 45.708, 0.0005);
  // Anticlockwise: negative.
  EXPECT_EQ(
      qv().Flaechenberechnung(std::vector<double>{0, 10, 10, 0}, std::vector<double>{0, 0, 10, 10},
                              std::vector<double>{0, 0, 0, 0}, 4, flaeche),
      enmResult::ok);
  EXPECT_NEAR(flaeche, -100, kGenau);
  // Anticlockwise with an arc: the parcel 120 x 100 walked east, north, west,
  // the northern side an arc of radius 80 bulging out. Worked by hand: the
  // segment of the chord 120 at r 80 is 80^2 / 2 (phi - sin phi) with phi =
  // 2 asin(60 / 80): 2252.695732; an outward arc enlarges the parcel, so
  // -(12000 + 2252.695732) (the segment was added: -9747.304).
  double bogen = 0;
  EXPECT_EQ(qv().Flaechenberechnung(std::vector<double>{4512100, 4512220, 4512220, 4512100},
                                    std::vector<double>{5601000, 5601000, 5601100, 5601100},
                                    std::vector<double>{0, 0, 80, 0}, 4, flaeche, nullptr, &bogen),
            enmResult::ok);
  EXPECT_NEAR(flaeche, -14252.695732, 1e-6);
  EXPECT_NEAR(bogen, -2252.695732, 1e-6);
  // An arc of radius 4 over a side of 10 is impossible: 1, the area untouched.
  flaeche = kUnberuehrt;
  EXPECT_EQ(qv().Flaechenberechnung(rw, hw, std::vector<double>{0, 0, 4, 0}, 4, flaeche),
            enmResult::Fehler_Allgemein);
  EXPECT_EQ(flaeche, kUnberuehrt);
  // No point: the closing point is point 0, the area 0.
  EXPECT_EQ(qv().Flaechenberechnung(rw, hw, std::vector<double>{}, 0, flaeche), enmResult::ok);
  EXPECT_EQ(flaeche, 0.0);
}

TEST_F(QVTest, FlaechenberechnungPrueftFelderVorDemSchreiben) {
  const std::vector<double> rw{0, 0, 10, 10}, hw{0, 10, 10, 0}, r{0, 0, 0, 0};
  const std::vector<double> kurz{0, 0, 10};
  double flaeche = kUnberuehrt;
  EXPECT_EQ(StatusVon([&] { qv().Flaechenberechnung(rw, hw, r, -1, flaeche); }),
            QVStatus::AnzahlNegativ);
  EXPECT_EQ(StatusVon([&] { qv().Flaechenberechnung(kurz, hw, r, 4, flaeche); }),
            QVStatus::FeldZuKurz);
  EXPECT_EQ(StatusVon([&] { qv().Flaechenberechnung(rw, hw, kurz, 4, flaeche); }),
            QVStatus::FeldZuKurz);
  EXPECT_EQ(StatusVon([&] { qv().Flaechenberechnung({}, {}, {}, 0, flaeche); }),
            QVStatus::FeldZuKurz);
  EXPECT_EQ(flaeche, kUnberuehrt);
}

TEST_F(QVTest, FlaechenberechnungPnr) {
  Punkt("1", 0, 0);
  Punkt("2", 0, 10);
  Punkt("3", 10, 10);
  Punkt("4", 10, 0);
  const std::vector<Wert> nummern{"1", "2", Wert(3), " 4"};
  double flaeche = kUnberuehrt, umring = kUnberuehrt;
  EXPECT_EQ(
      qv().FlaechenberechnungPnr(nummern, std::vector<double>{0, 0, 5, 0}, 4, flaeche, &umring),
      enmResult::ok);
  EXPECT_NEAR(flaeche, 100 + M_PI * 12.5, 1e-9);
  EXPECT_NEAR(umring, 30 + 5 * M_PI, 1e-9);
  flaeche = kUnberuehrt;
  EXPECT_EQ(qv().FlaechenberechnungPnr(std::vector<Wert>{"1", "2", "9", "4"},
                                       std::vector<double>{0, 0, 0, 0}, 4, flaeche),
            enmResult::Fehler_PunktNichtVorhanden);
  EXPECT_EQ(flaeche, kUnberuehrt);
  // Only the first lPunktanzahl numbers are used: a missing fifth does not matter.
  EXPECT_EQ(qv().FlaechenberechnungPnr(std::vector<Wert>{"1", "2", "3", "4", "9"},
                                       std::vector<double>{0, 0, 0, 0}, 4, flaeche),
            enmResult::ok);
  EXPECT_NEAR(flaeche, 100, kGenau);
}

TEST_F(QVTest, AusgleichendeGeradeUndKreis) {
  // Three points on y = 2x + 1: both regressions give that line; the end
  // points are the first and last point.
  const std::vector<double> rw{0, 1, 2}, hw{1, 3, 5};
  double a1 = kUnberuehrt, a2 = kUnberuehrt, e1 = kUnberuehrt, e2 = kUnberuehrt;
  EXPECT_EQ(qv().AusgleichendeGerade(rw, hw, 3, a1, a2, e1, e2), QVVariant::Long(0));
  EXPECT_NEAR(a1, 0, kGenau);
  EXPECT_NEAR(a2, 1, kGenau);
  EXPECT_NEAR(e1, 2, kGenau);
  EXPECT_NEAR(e2, 5, kGenau);
  // No point, or identical points: Long 1, outputs untouched.
  a1 = kUnberuehrt;
  EXPECT_EQ(qv().AusgleichendeGerade(rw, hw, 0, a1, a2, e1, e2), QVVariant::Long(1));
  EXPECT_EQ(qv().AusgleichendeGerade(std::vector<double>{3, 3}, std::vector<double>{4, 4}, 2, a1,
                                     a2, e1, e2),
            QVVariant::Long(1));
  EXPECT_EQ(a1, kUnberuehrt);
  EXPECT_EQ(StatusVon([&] { qv().AusgleichendeGerade(rw, hw, -1, a1, a2, e1, e2); }),
            QVStatus::AnzahlNegativ);
  EXPECT_EQ(StatusVon([&] { qv().AusgleichendeGerade(rw, hw, 4, a1, a2, e1, e2); }),
            QVStatus::FeldZuKurz);

  Punkt("1", 0, 1);
  Punkt("2", 1, 3);
  Punkt("3", 2, 5);
  const std::vector<Wert> nummern{"1", "2", "3"};
  EXPECT_EQ(qv().AusgleichendeGeradePnr(nummern, 3, a1, a2, e1, e2), enmResult::ok);
  EXPECT_NEAR(e2, 5, kGenau);
  EXPECT_EQ(qv().AusgleichendeGeradePnr(nummern, 0, a1, a2, e1, e2), enmResult::Fehler_Allgemein);
  EXPECT_EQ(qv().AusgleichendeGeradePnr(std::vector<Wert>{"1", "7"}, 2, a1, a2, e1, e2),
            enmResult::Fehler_PunktNichtVorhanden);

  // Four points on the circle centre (2, 3) radius 5.
  const std::vector<double> krw{7, 2, -3, 2}, khw{3, 8, 3, -2};
  double m1 = kUnberuehrt, m2 = kUnberuehrt, r = kUnberuehrt;
  EXPECT_EQ(qv().AusgleichenderKreis(krw, khw, 4, m1, m2, r), enmResult::ok);
  EXPECT_NEAR(m1, 2, 1e-9);
  EXPECT_NEAR(m2, 3, 1e-9);
  EXPECT_NEAR(r, 5, 1e-9);
  m1 = kUnberuehrt;
  EXPECT_EQ(qv().AusgleichenderKreis(krw, khw, 2, m1, m2, r), enmResult::Fehler_Allgemein);
  EXPECT_EQ(m1, kUnberuehrt);
  Punkt("K1", 7, 3);
  Punkt("K2", 2, 8);
  Punkt("K3", -3, 3);
  Punkt("K4", 2, -2);
  EXPECT_EQ(qv().AusgleichenderKreisPnr(std::vector<Wert>{"K1", "K2", "K3", "K4"}, 4, m1, m2, r),
            enmResult::ok);
  EXPECT_NEAR(r, 5, 1e-9);
  EXPECT_EQ(qv().AusgleichenderKreisPnr(std::vector<Wert>{"K1", "K9"}, 2, m1, m2, r),
            enmResult::Fehler_PunktNichtVorhanden);
}

// A ring of radius 15 m measured at 0, 60, 120, 180 and 240 degrees, the
// first point measured again 4 mm off at the end: one step from the poor
// start circle gave r 10.604 with result 0. Expected: the least-squares
// circle worked out apart (centre by Gauss-Newton on the residuals from the
// mean radius). Points on a line up to 1 cm of scatter have no such circle:
// Fehler_Allgemein, outputs untouched.
TEST_F(QVTest, AusgleichenderKreisKonvergiertOderMeldetFehler) {
  const std::vector<double> rw{4512500.000, 4512512.990, 4512512.990,
                               4512500.000, 4512487.010, 4512500.003};
  const std::vector<double> hw{5612515.000, 5612507.500, 5612492.500,
                               5612485.000, 5612492.500, 5612515.003};
  double m1 = kUnberuehrt, m2 = kUnberuehrt, r = kUnberuehrt;
  EXPECT_EQ(qv().AusgleichenderKreis(rw, hw, 6, m1, m2, r), enmResult::ok);
  EXPECT_NEAR(m1, 4512499.999585, 2e-6);
  EXPECT_NEAR(m2, 5612500.000849, 2e-6);
  EXPECT_NEAR(r, 15.000324, 2e-6);

  const std::vector<double> grw{4512500, 4512505, 4512510, 4512515, 4512520};
  const std::vector<double> ghw{5612500, 5612499.99, 5612500.01, 5612499.99, 5612500};
  m1 = m2 = r = kUnberuehrt;
  EXPECT_EQ(qv().AusgleichenderKreis(grw, ghw, 5, m1, m2, r), enmResult::Fehler_Allgemein);
  EXPECT_EQ(m1, kUnberuehrt);
  EXPECT_EQ(m2, kUnberuehrt);
  EXPECT_EQ(r, kUnberuehrt);
  for (int i = 0; i < 5; ++i) Punkt("G" + std::to_string(i), grw[i], ghw[i]);
  EXPECT_EQ(
      qv().AusgleichenderKreisPnr(std::vector<Wert>{"G0", "G1", "G2", "G3", "G4"}, 5, m1, m2, r),
      enmResult::Fehler_Allgemein);
  EXPECT_EQ(r, kUnberuehrt);
}

TEST_F(QVTest, FreieStationierung) {
  // Station (100, 200); targets north (100, 300), east (200, 200), south
  // (100, 100), each 100 m away, horizontal sights. The circle is oriented 50
  // gon: readings are the bearings less 50.
  const std::vector<double> rw{100, 200, 100}, hw{300, 200, 100};
  const std::vector<double> richtung{350, 50, 150}, zenit{100, 100, 100}, strecke{100, 100, 100};
  for (bool helmert : {false, true}) {
    std::vector<double> vy(3, kUnberuehrt), vx(3, kUnberuehrt), wl(3, kUnberuehrt);
    double sRW = kUnberuehrt, sHW = kUnberuehrt, m = kUnberuehrt, eps = kUnberuehrt;
    EXPECT_EQ(qv().FreieStationierung(rw, hw, richtung, zenit, strecke, 3, sRW, sHW, helmert, vy,
                                      vx, wl, &m, &eps),
              enmResult::ok);
    EXPECT_NEAR(sRW, 100, 1e-9);
    EXPECT_NEAR(sHW, 200, 1e-9);
    EXPECT_NEAR(m, 1, 1e-12);
    EXPECT_NEAR(eps, 50, 1e-9);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(vy[i], 0, 1e-9);
      EXPECT_NEAR(wl[i], 0, 1e-9);
    }
  }
  // One target: the fit fails; the residual arrays stay as they were.
  std::vector<double> vy(3, kUnberuehrt), vx(3, kUnberuehrt), wl(3, kUnberuehrt);
  double sRW = kUnberuehrt, sHW = kUnberuehrt;
  EXPECT_EQ(
      qv().FreieStationierung(rw, hw, richtung, zenit, strecke, 1, sRW, sHW, true, vy, vx, wl),
      enmResult::Fehler_Allgemein);
  EXPECT_EQ(vy[0], kUnberuehrt);
  EXPECT_EQ(sRW, kUnberuehrt);
  // The fit's own messages are not shown; their texts come back.
  ASSERT_FALSE(Texte().empty());
  EXPECT_NE(Texte()[0].find("Division durch Null"), std::string::npos);
  EXPECT_EQ(
      qv().FreieStationierung(rw, hw, richtung, zenit, strecke, 0, sRW, sHW, true, vy, vx, wl),
      enmResult::Fehler_Allgemein);
  ASSERT_FALSE(Texte().empty());
  EXPECT_NE(Texte()[0].find("Schwerpunktberechnung"), std::string::npos);
  // Output arrays shorter than the targets: nothing computed or written.
  std::vector<double> kurz(2, kUnberuehrt);
  EXPECT_EQ(StatusVon([&] {
              qv().FreieStationierung(rw, hw, richtung, zenit, strecke, 3, sRW, sHW, true, vy, kurz,
                                      wl);
            }),
            QVStatus::FeldZuKurz);
  EXPECT_EQ(sRW, kUnberuehrt);
  EXPECT_EQ(vy[0], kUnberuehrt);

  Punkt("N", 100, 300);
  Punkt("O", 200, 200);
  Punkt("S", 100, 100);
  EXPECT_EQ(qv().FreieStationierungPnr(std::vector<Wert>{"N", "O", "S"}, richtung, zenit, strecke,
                                       3, sRW, sHW, false, vy, vx, wl),
            enmResult::ok);
  EXPECT_NEAR(sRW, 100, 1e-9);
  EXPECT_NEAR(vy[1], 0, 1e-9);
  EXPECT_EQ(qv().FreieStationierungPnr(std::vector<Wert>{"N", "W", "S"}, richtung, zenit, strecke,
                                       3, sRW, sHW, false, vy, vx, wl),
            enmResult::Fehler_PunktNichtVorhanden);
}

TEST_F(QVTest, FreieStationierungKleinpunkt) {
  // Station (100, 200) oriented 50 gon; reading 50 -> bearing 100 (east);
  // distance 10 times the station's scale 2.
  double rw = kUnberuehrt, hw = kUnberuehrt;
  EXPECT_EQ(qv().FreieStationierungKleinpunkt(100, 200, 50, 2, 50, 10, 100, rw, hw),
            QVVariant::Leer());
  EXPECT_NEAR(rw, 120, kGenau);
  EXPECT_NEAR(hw, 200, kGenau);
  // Zenith angle 50 gon: horizontal 20 sin(45 degrees).
  EXPECT_EQ(qv().FreieStationierungKleinpunkt(100, 200, 50, 2, 50, 10, 50, rw, hw),
            QVVariant::Leer());
  EXPECT_NEAR(rw, 100 + 20 * std::sqrt(0.5), kGenau);
  EXPECT_NEAR(hw, 200, kGenau);
}

TEST_F(QVTest, RueckwaertsschnittBewertungTabelle) {
  struct Fall {
    Berechnungscode code;
    double tau2;
    enmResult ergebnis;
  };
  for (const Fall& f :
       {Fall{0, 20, enmResult::ok}, Fall{0, 19.99, enmResult::Hinweis_GefaehrlicherKreis},
        Fall{0, 5, enmResult::Hinweis_GefaehrlicherKreis},
        Fall{0, 4.99, enmResult::Fehler_GefaehrlicherKreis},
        Fall{0, 0, enmResult::Fehler_GefaehrlicherKreis}, Fall{0, 100, enmResult::ok},
        // tau2 near 200 or 400 is as near the danger circle as near 0,
        // on either side of it.
        Fall{0, 180, enmResult::ok}, Fall{0, 181, enmResult::Hinweis_GefaehrlicherKreis},
        Fall{0, 199.36, enmResult::Fehler_GefaehrlicherKreis},
        Fall{0, 215, enmResult::Hinweis_GefaehrlicherKreis},
        Fall{0, 399.367, enmResult::Fehler_GefaehrlicherKreis},
        Fall{0, -0.633, enmResult::Fehler_GefaehrlicherKreis}, Fall{0, -59.03, enmResult::ok},
        Fall{0, -19, enmResult::Hinweis_GefaehrlicherKreis}, Fall{0, 659.03, enmResult::ok},
        Fall{-1, 100, enmResult::Fehler_ZweiRichtungenGleich},
        Fall{-2, 100, enmResult::Fehler_GefaehrlicherKreis},
        Fall{-3, 100, enmResult::Fehler_Allgemein}}) {
    EXPECT_EQ(RueckwaertsschnittBewerten(f.code, f.tau2), f.ergebnis) << f.code << " " << f.tau2;
  }
}

TEST_F(QVTest, RueckwaertsschnittBeispiele) {
  // N (0, 0) seen from P1 (0, 100), P2 (100, 0), P3 (0, -100) at 0, 100, 200
  // gon (orientation 0): Cassini finds N with tau1 = tau2 = 100.
  double rw = kUnberuehrt, hw = kUnberuehrt, t1 = kUnberuehrt, t2 = kUnberuehrt;
  EXPECT_EQ(qv().Rueckwaertsschnitt(0, 100, 0, 100, 0, 100, 0, -100, 200, true, rw, hw, &t1, &t2),
            enmResult::ok);
  EXPECT_NEAR(rw, 0, 0.0005);
  EXPECT_NEAR(hw, 0, 0.0005);
  EXPECT_NEAR(t1, 100, 1e-9);
  EXPECT_NEAR(t2, 100, 1e-9);
  EXPECT_TRUE(Texte().empty());
  // Collins' construction lines are parallel for readings 200 gon apart: 1,
  // with its text among the messages and nothing written.
  rw = kUnberuehrt;
  EXPECT_EQ(qv().Rueckwaertsschnitt(0, 100, 0, 100, 0, 100, 0, -100, 200, false, rw, hw),
            enmResult::Fehler_Allgemein);
  EXPECT_EQ(rw, kUnberuehrt);
  ASSERT_EQ(Texte().size(), 1u);
  EXPECT_NE(Texte()[0].find("keinen Schnittpunkt"), std::string::npos);

  // Equal directions: 7, nothing shown, the text in the messages.
  for (bool cassini : {false, true}) {
    EXPECT_EQ(qv().Rueckwaertsschnitt(0, 100, 0, 100, 0, 0, 0, -100, 200, cassini, rw, hw),
              enmResult::Fehler_ZweiRichtungenGleich);
    ASSERT_EQ(Texte().size(), 1u);
    EXPECT_EQ(Texte()[0], "Berechnung nicht möglich: Zwei Richtungen sind gleich !");
    EXPECT_EQ(qv().Meldungen()[0].titel, "Quorvane");
  }
  EXPECT_EQ(rw, kUnberuehrt);
  // The next call starts with no messages.
  EXPECT_EQ(qv().Rueckwaertsschnitt(0, 100, 0, 100, 0, 100, 0, -100, 200, true, rw, hw),
            enmResult::ok);
  EXPECT_TRUE(Texte().empty());
  // A message box is never left in the program's own record either.
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

TEST_F(QVTest, RueckwaertsschnittGefaehrlicherKreisAufBeidenSeiten) {
  // The danger circle of P1 (0, 100), P2 (100, 0), P3 (0, -100) has centre
  // (0, 0) and radius 100. Readings are the exact bearings from N.
  struct Fall {
    double nRW, nHW;
    enmResult ergebnis;
  };
  for (const Fall& f : {Fall{-300, 0, enmResult::ok},  // 200 m outside
                        Fall{300, 300, enmResult::ok},
                        Fall{-99, 0, enmResult::Fehler_GefaehrlicherKreis},   // 1 m inside
                        Fall{-101, 0, enmResult::Fehler_GefaehrlicherKreis},  // 1 m outside
                        Fall{99, 0, enmResult::Fehler_GefaehrlicherKreis}}) {
    const double r1 = BerechRichtungswinkelGonPunkte(f.nRW, f.nHW, 0, 100);
    const double r2 = BerechRichtungswinkelGonPunkte(f.nRW, f.nHW, 100, 0);
    const double r3 = BerechRichtungswinkelGonPunkte(f.nRW, f.nHW, 0, -100);
    for (bool cassini : {false, true}) {
      double rw = 0, hw = 0;
      EXPECT_EQ(qv().Rueckwaertsschnitt(0, 100, r1, 100, 0, r2, 0, -100, r3, cassini, rw, hw),
                f.ergebnis)
          << f.nRW << " " << f.nHW << (cassini ? " Cassini" : " Collins");
      EXPECT_NEAR(rw, f.nRW, 1e-6);
      EXPECT_NEAR(hw, f.nHW, 1e-6);
    }
  }
}

TEST_F(QVTest, RueckwaertsschnittPnr) {
  Punkt("1", 0, 100);
  Punkt("2", 100, 0);
  Punkt("3", 0, -100);
  double rw = kUnberuehrt, hw = kUnberuehrt, t2 = kUnberuehrt;
  EXPECT_EQ(qv().RueckwaertsschnittPnr("1", 0, "2", 100, "3", 200, true, rw, hw, nullptr, &t2),
            enmResult::ok);
  EXPECT_NEAR(rw, 0, 1e-9);
  EXPECT_NEAR(t2, 100, 1e-9);
  rw = kUnberuehrt;
  EXPECT_EQ(qv().RueckwaertsschnittPnr("1", 0, "2", 100, "4", 200, true, rw, hw),
            enmResult::Fehler_PunktNichtVorhanden);
  EXPECT_EQ(rw, kUnberuehrt);
}

TEST_F(QVTest, VorwaertsschnittEbene) {
  // Stations S1 (0, 0) and S2 (100, 0), each oriented on the other with the
  // reading 0; N (50, 50): bearing 50 from S1 (reading 50 - 100 = 350),
  // bearing 350 from S2 (reading 350 - 300 = 50); the rays meet at a right
  // angle.
  double rw = kUnberuehrt, hw = kUnberuehrt, tau = kUnberuehrt;
  EXPECT_EQ(qv().VorwaertsschnittEbene(0, 0, 100, 0, 0, 350, 100, 0, 0, 0, 0, 50, rw, hw, &tau),
            enmResult::ok);
  EXPECT_NEAR(rw, 50, 1e-9);
  EXPECT_NEAR(hw, 50, 1e-9);
  EXPECT_NEAR(tau, 100, 1e-9);
  // Parallel rays (both towards north): 1, nothing written.
  rw = kUnberuehrt;
  EXPECT_EQ(qv().VorwaertsschnittEbene(0, 0, 100, 0, 0, 300, 100, 0, 0, 0, 0, 100, rw, hw),
            enmResult::Fehler_Allgemein);
  EXPECT_EQ(rw, kUnberuehrt);

  Punkt("S1", 0, 0);
  Punkt("S2", 100, 0);
  EXPECT_EQ(qv().VorwaertsschnittEbenePnr("S1", "S2", 0, 350, "S2", "S1", 0, 50, rw, hw, &tau),
            enmResult::ok);
  EXPECT_NEAR(hw, 50, 1e-9);
  EXPECT_EQ(qv().VorwaertsschnittEbenePnr("S1", "S3", 0, 350, "S2", "S1", 0, 50, rw, hw),
            enmResult::Fehler_PunktNichtVorhanden);
}

// A point given twice gives no point. Resection: each pair of the three
// points on one spot, by both methods and by number, ends with
// Fehler_Allgemein and nothing written ("100, 100, 300" once stored the new
// point on 100). Forward intersection: each pair of its four points on one
// spot; a station on its own far point (a bearing of no length) or both
// stations on one point end with Fehler_Allgemein and nothing written; the
// other pairs (a station sighting the other station, both sighting one far
// point) give the point the readings fix. Readings made up here from
// bearings by atan2 with an orientation of their own per station.
TEST_F(QVTest, EinPunktZweimalGegebenGibtKeinenPunkt) {
  struct P {
    double rw, hw;
  };
  // The bearing from a to b in gon, in [0, 400).
  auto brg = [](P a, P b) {
    const double t = std::atan2(b.rw - a.rw, b.hw - a.hw) * 200 / M_PI;
    return t < 0 ? t + 400 : t;
  };
  const P n{1450, 1380};  // the resected point
  const std::array<P, 3> rp = {P{1000, 2000}, P{1600, 2300}, P{2100, 1900}};
  for (auto [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
    std::array<P, 3> p = rp;
    p[j] = p[i];
    std::array<double, 3> r{};
    for (int k = 0; k < 3; ++k) r[k] = brg(n, p[k]) - 37.5;
    for (bool cassini : {true, false}) {
      SCOPED_TRACE(std::to_string(i + 1) + " = " + std::to_string(j + 1) +
                   (cassini ? " Cassini" : " Collins"));
      double rw = kUnberuehrt, hw = kUnberuehrt, t1 = kUnberuehrt, t2 = kUnberuehrt;
      EXPECT_EQ(qv().Rueckwaertsschnitt(p[0].rw, p[0].hw, r[0], p[1].rw, p[1].hw, r[1], p[2].rw,
                                        p[2].hw, r[2], cassini, rw, hw, &t1, &t2),
                enmResult::Fehler_Allgemein);
      for (double x : {rw, hw, t1, t2}) EXPECT_EQ(x, kUnberuehrt);
      EXPECT_EQ(Texte(),
                std::vector<std::string>{"Berechnung nicht möglich: Zwei Punkte sind gleich !"});
    }
  }
  Punkt("100", 1000, 2000);
  Punkt("200", 1600, 2300);
  Punkt("300", 2100, 1900);
  double rw = kUnberuehrt, hw = kUnberuehrt;
  EXPECT_EQ(
      qv().RueckwaertsschnittPnr("100", 347.6851, "100", 397.9435, "300", 44.6991, true, rw, hw),
      enmResult::Fehler_Allgemein);
  EXPECT_EQ(rw, kUnberuehrt);
  EXPECT_EQ(hw, kUnberuehrt);
  // The three points apart: the worked example.
  EXPECT_EQ(
      qv().RueckwaertsschnittPnr("100", 347.6851, "200", 397.9435, "300", 44.6991, true, rw, hw),
      enmResult::ok);
  EXPECT_NEAR(rw, 1450.0062, 5e-5);

  // Forward intersection: S1, F1, S2, F2 and the new point N.
  const P nv{1050, 1050};
  const std::array<P, 4> vp = {P{1000, 1000}, P{1000, 2000}, P{1100, 1000}, P{1100, 2000}};
  const char* namen[] = {"S1", "F1", "S2", "F2"};
  struct Paar {
    int i, j;
    bool abgewiesen;
  };
  for (const Paar& paar : {Paar{0, 1, true}, Paar{0, 2, true}, Paar{2, 3, true}, Paar{0, 3, false},
                           Paar{1, 2, false}, Paar{1, 3, false}}) {
    SCOPED_TRACE(std::string(namen[paar.i]) + " = " + namen[paar.j]);
    std::array<P, 4> p = vp;
    p[paar.j] = p[paar.i];
    const P s1 = p[0], f1 = p[1], s2 = p[2], f2 = p[3];
    // Readings with orientations 12.5 and 250; a bearing of no length read as 0.
    auto lesung = [&](P s, P z, double o) {
      return s.rw == z.rw && s.hw == z.hw ? 0.0 : brg(s, z) - o;
    };
    rw = hw = kUnberuehrt;
    double tau = kUnberuehrt;
    const enmResult e = qv().VorwaertsschnittEbene(
        s1.rw, s1.hw, f1.rw, f1.hw, lesung(s1, f1, 12.5), lesung(s1, nv, 12.5), s2.rw, s2.hw, f2.rw,
        f2.hw, lesung(s2, f2, 250), lesung(s2, nv, 250), rw, hw, &tau);
    if (paar.abgewiesen) {
      EXPECT_EQ(e, enmResult::Fehler_Allgemein);
      for (double x : {rw, hw, tau}) EXPECT_EQ(x, kUnberuehrt);
    } else {
      EXPECT_EQ(e, enmResult::ok);
      EXPECT_NEAR(rw, nv.rw, 1e-8);
      EXPECT_NEAR(hw, nv.hw, 1e-8);
    }
  }
  Punkt("S1", 1000, 1000);
  Punkt("F1", 1000, 2000);
  Punkt("S2", 1100, 1000);
  Punkt("F2", 1100, 2000);
  rw = hw = kUnberuehrt;
  EXPECT_EQ(qv().VorwaertsschnittEbenePnr("S1", "S1", 0, 50, "S2", "F2", 0, 350, rw, hw),
            enmResult::Fehler_Allgemein);
  EXPECT_EQ(qv().VorwaertsschnittEbenePnr("S1", "F1", 0, 50, "S1", "F2", 0, 350, rw, hw),
            enmResult::Fehler_Allgemein);
  EXPECT_EQ(rw, kUnberuehrt);
  EXPECT_EQ(hw, kUnberuehrt);
  EXPECT_EQ(qv().VorwaertsschnittEbenePnr("S1", "F1", 0, 50, "S2", "F2", 0, 350, rw, hw),
            enmResult::ok);
  EXPECT_NEAR(rw, 1050, 1e-9);
  EXPECT_NEAR(hw, 1050, 1e-9);
}
