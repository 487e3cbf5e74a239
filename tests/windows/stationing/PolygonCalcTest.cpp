// The traverse computation on its own, worked by hand.
//
// The base traverse (Rechts, Hoch): PFA Z (1000, 850), PA A (1000, 1000),
// one new point P1, PE E (1200, 1000), PFE EZ (1200, 1150). Angles beta_A
// 300, beta_1 200, beta_E 100 gon; distances s_A 100, s_1 100. So t(Z->A) is
// 0, the legs run east (t_0 = 0 + 200 + 300 - 400 = 100, t_1 = 100 + 200 +
// 200 - 400 = 100) and the closing direction t_1 + beta_E + 200 = 400 = 0 is
// t(E->EZ): w = 0. S = 200, X = 2, n = 3:
//   FWzulTP = 0.006 + 0.002 sqrt 3         = 0.0094641
//   FWzulNP = 0.01 + 0.011 * 2 * sqrt 3 / 2 = 0.0290526
//   FLzulTP = FQzulTP = 0.1 + 0.07 sqrt 0.2 = 0.1313050
//   FLzulNP = 0.06 + 0.03 + 0.04 sqrt 2     = 0.1465685
//   FQzulNP = 0.06 + 0.014 + 0.015 sqrt 3   = 0.0999808
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "windows/stationing/PolygonCalc.h"

namespace {

Polygonfestpunkt P(const std::string& pnr, double rechts, double hoch) {
  Polygonfestpunkt p;
  p.Pnr = pnr;
  p.Rechts = rechts;
  p.Hoch = hoch;
  return p;
}

PolygonZustand Grundzug() {
  PolygonZustand z;
  z.PolygonAnschlusszielpunkt = P("100", 1000, 850);
  z.PolygonAnschlusspunkt = P("200", 1000, 1000);
  z.PolygonAbschlusspunkt = P("300", 1200, 1000);
  z.PolygonAbschlusszielpunkt = P("400", 1200, 1150);
  z.PolygonErsterWinkel = 300;
  z.PolygonErsteStrecke = 100;
  z.PolygonLetzterWinkel = 100;
  z.PolygonAnzahl = 1;
  z.PolygonPnr[0] = "1";
  z.PolygonWinkel[0] = 200;
  z.PolygonStrecke[0] = 100;
  return z;
}

double Tol(const PolygonZustand& z, PolygonToleranz t) {
  EXPECT_TRUE(z.PolygonToleranzen[t].has_value()) << t;
  return z.PolygonToleranzen[t].value_or(-1);
}

// sin and cos of a gon angle by plain radians (a second way).
double SinG(double g) { return std::sin(g * std::numbers::pi / 200); }
double CosG(double g) { return std::cos(g * std::numbers::pi / 200); }

}  // namespace

TEST(PolygonCalc, FehlerfreierZugBeidseitig) {
  auto z = Grundzug();
  ASSERT_EQ(PolygonCalc(z, true, true, false, false), 0);
  EXPECT_NEAR(z.PolygonFW, 0, 1e-12);
  EXPECT_NEAR(z.PolygonFL, 0, 1e-9);
  EXPECT_NEAR(z.PolygonFQ, 0, 1e-9);
  EXPECT_NEAR(z.PolygonRechts[0], 1100, 1e-9);
  EXPECT_NEAR(z.PolygonHoch[0], 1000, 1e-9);
  EXPECT_NEAR(z.PolygonRechts[1], 1200, 1e-9);  // index m reproduces E
  EXPECT_NEAR(z.PolygonHoch[1], 1000, 1e-9);
  EXPECT_NEAR(z.PolygonVerbRW[0], 0, 1e-12);
  EXPECT_NEAR(z.PolygonVerbHW[1], 0, 1e-12);
  EXPECT_DOUBLE_EQ(z.PolygonS, 200);
  EXPECT_DOUBLE_EQ(z.PolygonSummeS, 200);
  EXPECT_NEAR(Tol(z, FWzulTP), 0.0094641, 1e-7);
  EXPECT_NEAR(Tol(z, FWzulNP), 0.0290526, 1e-7);
  EXPECT_NEAR(Tol(z, FLzulTP), 0.1313050, 1e-7);
  EXPECT_NEAR(Tol(z, FQzulTP), 0.1313050, 1e-7);
  EXPECT_NEAR(Tol(z, FLzulNP), 0.1465685, 1e-7);
  EXPECT_NEAR(Tol(z, FQzulNP), 0.0999808, 1e-7);
}

TEST(PolygonCalc, LaengsabweichungVerteilt) {
  // s_1 = 100.03: the legs reach 1200.03; fY = -0.03 lies along the span,
  // every leg is scaled by 200 / 200.03: P1 = 1100 - 0.03 * 100 / 200.03.
  auto z = Grundzug();
  z.PolygonStrecke[0] = 100.03;
  ASSERT_EQ(PolygonCalc(z, true, true, false, false), 0);
  EXPECT_NEAR(z.PolygonFL, -0.03, 1e-9);
  EXPECT_NEAR(z.PolygonFQ, 0, 1e-9);
  EXPECT_NEAR(z.PolygonRechts[0], 1100 - 0.03 * 100 / 200.03, 1e-9);
  EXPECT_NEAR(z.PolygonHoch[0], 1000, 1e-9);
  EXPECT_NEAR(z.PolygonVerbRW[0], -0.03 * 100 / 200.03, 1e-9);
  EXPECT_NEAR(z.PolygonVerbRW[1], -0.03 * 100.03 / 200.03, 1e-9);
  EXPECT_NEAR(z.PolygonVerbRW[0] + z.PolygonVerbRW[1], -0.03, 1e-12);
  EXPECT_NEAR(z.PolygonRechts[1], 1200, 1e-9);
  EXPECT_NEAR(z.PolygonHoch[1], 1000, 1e-9);
  EXPECT_DOUBLE_EQ(z.PolygonSummeS, 200.03);
}

TEST(PolygonCalc, WinkelabweichungGefaltetUndVerteilt) {
  struct Fall {
    const char* name;
    bool verteilung;
    double zielAbstand;  // of Z from A and of EZ from E
    double v;            // correction per angle
  };
  // beta_E = 99.99: the closing direction is 100 + 99.99 + 200 = 399.99, so
  // w = 0 - 399.99 = -399.99, folded +0.0100; n = 3, v = 0.01 / 3.
  const Fall faelle[] = {
      {"ohne Verteilung", false, 150, 0},
      {"mit, Sichten 150 > S/2", true, 150, 0.01 / 3},
      {"mit, Sichten genau S/2", true, 100, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto z = Grundzug();
    z.PolygonAnschlusszielpunkt.Hoch = 1000 - f.zielAbstand;
    z.PolygonAbschlusszielpunkt.Hoch = 1000 + f.zielAbstand;
    z.PolygonLetzterWinkel = 99.99;
    ASSERT_EQ(PolygonCalc(z, true, true, f.verteilung, false), 0);
    EXPECT_NEAR(z.PolygonFW, 0.01, 1e-9);
    // Leg 0 turned by v, leg 1 by 2v (cumulated along the directions); the
    // linear corrections still close on E.
    const double t0 = 100 + f.v, t1 = 100 + 2 * f.v;
    const double r1 = 1000 + 100 * SinG(t0), h1 = 1000 + 100 * CosG(t0);
    const double sy = 100 * SinG(t0) + 100 * SinG(t1), sx = 100 * CosG(t0) + 100 * CosG(t1);
    const double fY = 200 - sy, fX = 0 - sx, L = std::hypot(sy, sx);
    const double fl = (fY * sy + fX * sx) / L, fq = (fY * sx - fX * sy) / L;
    EXPECT_NEAR(z.PolygonFL, fl, 1e-9);
    EXPECT_NEAR(z.PolygonFQ, fq, 1e-9);
    const double vy0 = fl / L * 100 * SinG(t0) + fq / L * 100 * CosG(t0);
    const double vx0 = fl / L * 100 * CosG(t0) - fq / L * 100 * SinG(t0);
    EXPECT_NEAR(z.PolygonRechts[0], r1 + vy0, 1e-9);
    EXPECT_NEAR(z.PolygonHoch[0], h1 + vx0, 1e-9);
    EXPECT_NEAR(z.PolygonRechts[1], 1200, 1e-9);
    EXPECT_NEAR(z.PolygonHoch[1], 1000, 1e-9);
  }
}

TEST(PolygonCalc, WinkelabweichungBeideSeitenDerNullrichtung) {
  // The given closing direction 399.995, the computed one 0.005: w = -0.01,
  // not 399.99. And the other way round +0.01.
  for (double ziel : {-1.0, 1.0}) {
    auto z = Grundzug();
    // EZ a hair west (ziel -1) or east of north of E, at 150 m.
    const double t = ziel < 0 ? 399.995 : 0.005;
    z.PolygonAbschlusszielpunkt.Rechts = 1200 + 150 * SinG(t);
    z.PolygonAbschlusszielpunkt.Hoch = 1000 + 150 * CosG(t);
    z.PolygonLetzterWinkel = ziel < 0 ? 100.005 : 99.995;
    ASSERT_EQ(PolygonCalc(z, true, true, false, false), 0);
    EXPECT_NEAR(z.PolygonFW, ziel * 0.01, 1e-9) << ziel;
  }
}

TEST(PolygonCalc, OhneAbschlussrichtung) {
  // Oriented at A, no closing direction: w = 0, FW tolerances 0, FL/FQ still
  // against E.
  auto z = Grundzug();
  z.PolygonStrecke[0] = 100.03;
  z.PolygonLetzterWinkel = 123;  // not read
  ASSERT_EQ(PolygonCalc(z, true, false, true, false), 0);
  EXPECT_EQ(z.PolygonFW, 0);
  EXPECT_EQ(Tol(z, FWzulTP), 0);
  EXPECT_EQ(Tol(z, FWzulNP), 0);
  EXPECT_NEAR(z.PolygonFL, -0.03, 1e-9);
  EXPECT_NEAR(Tol(z, FQzulNP), 0.0999808, 1e-7);
}

TEST(PolygonCalc, OhneAnschlussrichtungGedreht) {
  // Three new points, no direction at either end. The points as surveyed:
  // A (1000, 1000), P1 (1100, 1100), P2 (1200, 1100), P3 (1300, 1100),
  // E (1300, 1000); legs 50, 100, 100, 200 gon, so the angles are 250, 200,
  // 300. The first leg is measured 141.5 instead of 141.4214: the traverse
  // as measured ends beside E; it is turned onto the line A -> E, FQ is 0
  // and FL is S minus its span.
  PolygonZustand z;
  z.PolygonAnschlusspunkt = P("200", 1000, 1000);
  z.PolygonAbschlusspunkt = P("300", 1300, 1000);
  z.PolygonErsterWinkel = 77;  // not read without the connection direction
  z.PolygonErsteStrecke = 141.5;
  z.PolygonAnzahl = 3;
  const double winkel[] = {250, 200, 300};
  for (int i = 0; i < 3; ++i) {
    z.PolygonPnr[i] = std::to_string(i + 1);
    z.PolygonWinkel[i] = winkel[i];
    z.PolygonStrecke[i] = 100;
  }
  ASSERT_EQ(PolygonCalc(z, false, false, false, false), 0);
  // The span of the traverse as measured (any orientation).
  const double ey = 141.5 * SinG(50) + 200, ex = 141.5 * CosG(50) - 100;
  const double spanne = std::hypot(ey, ex);
  EXPECT_NEAR(z.PolygonFQ, 0, 1e-9);
  EXPECT_NEAR(z.PolygonFL, 300 - spanne, 1e-9);
  EXPECT_DOUBLE_EQ(z.PolygonS, 300);
  EXPECT_NEAR(z.PolygonRechts[3], 1300, 1e-9);
  EXPECT_NEAR(z.PolygonHoch[3], 1000, 1e-9);
  // X = 3; k = m + 3 = 6 for the transverse NP tolerance.
  EXPECT_NEAR(Tol(z, FQzulNP), 0.06 + 0.021 + 0.005 * 6 * std::sqrt(6.0), 1e-12);
  EXPECT_NEAR(Tol(z, FLzulNP), 0.06 + 0.045 + 0.04 * std::sqrt(3.0), 1e-12);
  // The FW tolerances are not formed here.
  EXPECT_FALSE(z.PolygonToleranzen[FWzulTP].has_value());
}

TEST(PolygonCalc, OhneNeupunkte) {
  // m = 0: the single leg A -> E; with Abschluss n = 2.
  auto z = Grundzug();
  z.PolygonAnzahl = 0;
  z.PolygonErsteStrecke = 200.02;
  z.PolygonLetzterWinkel = 100;
  ASSERT_EQ(PolygonCalc(z, true, true, false, false), 0);
  EXPECT_NEAR(z.PolygonFW, 0, 1e-12);
  EXPECT_NEAR(z.PolygonFL, -0.02, 1e-9);
  EXPECT_NEAR(Tol(z, FWzulTP), 0.006 + 0.002 * std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(z.PolygonRechts[0], 1200, 1e-9);
  EXPECT_DOUBLE_EQ(z.PolygonSummeS, 200.02);
}

TEST(PolygonCalc, RingOhneDivision) {
  // A -> P1 east 100 m, P1 -> A back west: the legs add up to exactly
  // nothing. A ring is not refused: the coordinates are formed, FL = FQ = 0,
  // no NP angular tolerance (S = 0), nothing infinite.
  PolygonZustand z;
  z.PolygonAnschlusszielpunkt = P("100", 1000, 850);
  z.PolygonAnschlusspunkt = P("200", 1000, 1000);
  z.PolygonAbschlusspunkt = P("200", 1000, 1000);
  z.PolygonAbschlusszielpunkt = P("100", 1000, 850);
  z.PolygonErsterWinkel = 300;
  z.PolygonErsteStrecke = 100;
  z.PolygonAnzahl = 1;
  z.PolygonPnr[0] = "1";
  z.PolygonWinkel[0] = 0;
  z.PolygonStrecke[0] = 100;
  z.PolygonLetzterWinkel = 100;  // t_1 = 300, 300 + 100 + 200 = 200 = t(A->Z)
  ASSERT_EQ(PolygonCalc(z, true, true, false, true), 0);
  EXPECT_EQ(z.PolygonFL, 0);
  EXPECT_EQ(z.PolygonFQ, 0);
  EXPECT_NEAR(z.PolygonFW, 0, 1e-12);
  EXPECT_FALSE(z.PolygonToleranzen[FWzulNP].has_value());
  EXPECT_NEAR(Tol(z, FWzulTP), 0.006 + 0.002 * std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(Tol(z, FLzulNP), 0.06, 1e-12);
  EXPECT_NEAR(z.PolygonRechts[0], 1100, 1e-9);
  EXPECT_NEAR(z.PolygonHoch[0], 1000, 1e-9);
  EXPECT_NEAR(z.PolygonRechts[1], 1000, 1e-9);
  for (double v : {z.PolygonFL, z.PolygonFQ, z.PolygonVerbRW[0], z.PolygonRechts[1]})
    EXPECT_TRUE(std::isfinite(v));
}

TEST(PolygonCalc, RingMitAbweichungOhneLineareVerteilung) {
  // A square ring A (1000, 1000) -> (1100, 1000) -> (1100, 1100) ->
  // (1000, 1100) -> A with the last side measured 100.02: the coordinates
  // are the differences cumulated (no correction), so the last index lies
  // 0.02 beyond A.
  PolygonZustand z;
  z.PolygonAnschlusszielpunkt = P("100", 1000, 850);
  z.PolygonAnschlusspunkt = P("200", 1000, 1000);
  z.PolygonAbschlusspunkt = P("200", 1000, 1000);
  z.PolygonErsterWinkel = 300;  // t_0 = 100
  z.PolygonErsteStrecke = 100;
  z.PolygonAnzahl = 3;
  const double winkel[] = {100, 100, 100};  // 0, 300, 200
  for (int i = 0; i < 3; ++i) {
    z.PolygonPnr[i] = std::to_string(i + 1);
    z.PolygonWinkel[i] = winkel[i];
    z.PolygonStrecke[i] = i == 2 ? 100.02 : 100;
  }
  ASSERT_EQ(PolygonCalc(z, true, false, false, true), 0);
  EXPECT_NEAR(z.PolygonRechts[0], 1100, 1e-9);
  EXPECT_NEAR(z.PolygonHoch[1], 1100, 1e-9);
  EXPECT_NEAR(z.PolygonRechts[2], 1000, 1e-9);
  EXPECT_NEAR(z.PolygonHoch[2], 1100, 1e-9);
  EXPECT_NEAR(z.PolygonHoch[3], 1000 - 0.02, 1e-9);
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(z.PolygonVerbRW[i], 0);
    EXPECT_EQ(z.PolygonVerbHW[i], 0);
  }
  // The misclosure 0.02 lies along the (tiny) span: FL = -0.02, FQ = 0.
  EXPECT_NEAR(z.PolygonFL, -0.02, 1e-9);
  EXPECT_NEAR(z.PolygonFQ, 0, 1e-9);
}

TEST(PolygonCalc, SpanneNullGibtMinusEins) {
  // All distances 0: -1 after the span; S and the FW tolerances are written,
  // the rest keeps the earlier values.
  auto z = Grundzug();
  z.PolygonFL = 7;
  z.PolygonRechts[0] = 55;
  z.PolygonErsteStrecke = 0;
  z.PolygonStrecke[0] = 0;
  EXPECT_EQ(PolygonCalc(z, true, true, false, false), -1);
  EXPECT_DOUBLE_EQ(z.PolygonS, 200);
  EXPECT_NEAR(Tol(z, FWzulTP), 0.0094641, 1e-7);
  EXPECT_EQ(z.PolygonFL, 7);
  EXPECT_EQ(z.PolygonRechts[0], 55);
  EXPECT_FALSE(z.PolygonToleranzen[FLzulTP].has_value());
  // Without connection direction too.
  EXPECT_EQ(PolygonCalc(z, false, false, false, false), -1);
}

TEST(PolygonCalc, KorrekturenSchliessenAufE) {
  // A bent traverse with errors everywhere, at Gauss-Krüger magnitudes: the
  // corrections add up to the misclosures, the last index is E.
  PolygonZustand z;
  z.PolygonAnschlusszielpunkt = P("1", 4500000.0, 5600000.0);
  z.PolygonAnschlusspunkt = P("2", 4500120.0, 5600050.0);
  z.PolygonAbschlusspunkt = P("3", 4500480.0, 5600010.0);
  z.PolygonAbschlusszielpunkt = P("4", 4500600.0, 5600200.0);
  z.PolygonErsterWinkel = 170.1234;
  z.PolygonErsteStrecke = 98.765;
  z.PolygonAnzahl = 4;
  const double w[] = {210.5, 185.25, 195.0, 205.75};
  const double s[] = {87.6, 101.2, 77.7, 52.3};
  for (int i = 0; i < 4; ++i) {
    z.PolygonPnr[i] = std::to_string(10 + i);
    z.PolygonWinkel[i] = w[i];
    z.PolygonStrecke[i] = s[i];
  }
  z.PolygonLetzterWinkel = 150;
  for (bool verteilung : {false, true}) {
    ASSERT_EQ(PolygonCalc(z, true, true, verteilung, false), 0);
    EXPECT_NEAR(z.PolygonRechts[4], 4500480.0, 1e-6);
    EXPECT_NEAR(z.PolygonHoch[4], 5600010.0, 1e-6);
    EXPECT_GT(z.PolygonFW, -200);
    EXPECT_LE(z.PolygonFW, 200);
  }
}

TEST(PolygonCalc, TausendNeupunkte) {
  // The arrays hold 1000 new points and the end point; a straight line of
  // 1001 legs of 1 m.
  PolygonZustand z;
  z.PolygonAnschlusszielpunkt = P("Z", 0, -10);
  z.PolygonAnschlusspunkt = P("A", 0, 0);
  z.PolygonAbschlusspunkt = P("E", 0, 1001);
  z.PolygonErsterWinkel = 200;
  z.PolygonErsteStrecke = 1;
  z.PolygonAnzahl = kPolygonMaxNeupunkte;
  for (int i = 0; i < kPolygonMaxNeupunkte; ++i) {
    z.PolygonWinkel[i] = 200;
    z.PolygonStrecke[i] = 1;
  }
  ASSERT_EQ(PolygonCalc(z, true, false, false, false), 0);
  EXPECT_NEAR(z.PolygonHoch[999], 1000, 1e-9);
  EXPECT_NEAR(z.PolygonHoch[1000], 1001, 1e-9);
  EXPECT_DOUBLE_EQ(z.PolygonSummeS, 1001);
}

// Known points that give the traverse no orientation or no end are refused
// before anything is computed or written: the end point on the start point
// (a ring, or another number on its spot) without a connection direction
// (the direction PA -> PE it would be turned onto has no length: a square
// ring came out turned by the direction of its few millimetres of
// misclosure), the end point on the start point under another number with
// one (every new point would come out on PA), a target on its own point (no
// direction). A target on the other end point is sound, and a target only
// matters with its check box.
TEST(PolygonCalc, PunkteOhneRichtungOderEnde) {
  struct Fall {
    const char* name;
    std::function<void(PolygonZustand&)> aendern;
    bool anschluss, abschluss, ring;
    int code;
    const char* text;  // a part of the message; null: computed
  };
  auto aufA = [](Polygonfestpunkt& p, const char* pnr) { p = P(pnr, 1000, 1000); };
  const std::vector<Fall> faelle = {
      {"Ring ohne Anschluss", [&](PolygonZustand& z) { aufA(z.PolygonAbschlusspunkt, "200"); },
       false, false, true, kPolygonRingOhneRichtung,
       "Anschluß- und Abschlußpunkt sind derselbe Punkt 200 (ein Ringpolygon).\r"
       "Ohne Anschlußrichtung kann ein einzelner bekannter Punkt den Zug nicht orientieren."},
      {"PE auf PA ohne Anschluss", [&](PolygonZustand& z) { aufA(z.PolygonAbschlusspunkt, "201"); },
       false, false, false, kPolygonRingOhneRichtung,
       "Der Abschlußpunkt 201 liegt auf dem Anschlußpunkt 200.\rOhne Anschlußrichtung"},
      {"PE auf PA mit Anschluss", [&](PolygonZustand& z) { aufA(z.PolygonAbschlusspunkt, "201"); },
       true, false, false, kPolygonEndeAufAnfang,
       "Der Abschlußpunkt 201 liegt auf dem Anschlußpunkt 200.\rEin Ringpolygon wird mit "
       "derselben Punktnummer"},
      {"PFA auf PA", [&](PolygonZustand& z) { aufA(z.PolygonAnschlusszielpunkt, "100"); }, true,
       true, false, kPolygonAnschlusszielAufAnschluss,
       "Der Anschlußzielpunkt 100 liegt auf dem Anschlußpunkt 200: Es gibt keine "
       "Anschlußrichtung."},
      {"PFE auf PE", [](PolygonZustand& z) { z.PolygonAbschlusszielpunkt = P("400", 1200, 1000); },
       true, true, false, kPolygonAbschlusszielAufAbschluss,
       "Der Abschlußzielpunkt 400 liegt auf dem Abschlußpunkt 300: Es gibt keine "
       "Abschlußrichtung."},
      // Sound: PFA on PE (t(PFA -> PA) = 300, so the angle 0 runs the legs
      // east), PFE on PA (t(PE -> PFE) = 300 = t_1 + 0 + 200), and PFA on PA
      // or PFE on PE without their check boxes.
      {"PFA auf PE",
       [](PolygonZustand& z) {
         z.PolygonAnschlusszielpunkt = P("300", 1200, 1000);
         z.PolygonErsterWinkel = 0;
       },
       true, false, false, 0, nullptr},
      {"PFE auf PA",
       [](PolygonZustand& z) {
         z.PolygonAbschlusszielpunkt = P("200", 1000, 1000);
         z.PolygonLetzterWinkel = 0;
       },
       true, true, false, 0, nullptr},
      {"PFA auf PA ohne Anschluss",
       [&](PolygonZustand& z) { aufA(z.PolygonAnschlusszielpunkt, "100"); }, false, false, false, 0,
       nullptr},
      {"PFE auf PE ohne Abschluss",
       [](PolygonZustand& z) { z.PolygonAbschlusszielpunkt = P("400", 1200, 1000); }, true, false,
       false, 0, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    PolygonZustand z = Grundzug();
    f.aendern(z);
    z.PolygonS = 77;
    z.PolygonRechts[0] = 55;
    z.PolygonFL = 7;
    EXPECT_EQ(PolygonEingabenPruefen(z, f.anschluss, f.abschluss, f.ring), f.code);
    EXPECT_EQ(PolygonCalc(z, f.anschluss, f.abschluss, false, f.ring), f.code);
    if (f.text) {
      EXPECT_EQ(z.PolygonS, 77);
      EXPECT_EQ(z.PolygonRechts[0], 55);
      EXPECT_EQ(z.PolygonFL, 7);
      for (const auto& t : z.PolygonToleranzen) EXPECT_FALSE(t.has_value());
      EXPECT_NE(PolygonMeldungstext(f.code, z).find(f.text), std::string::npos)
          << PolygonMeldungstext(f.code, z);
    } else {
      // The legs east: P1 at (1100, 1000), the end on PE.
      EXPECT_NEAR(z.PolygonRechts[0], 1100, 1e-9);
      EXPECT_NEAR(z.PolygonHoch[0], 1000, 1e-9);
      EXPECT_NEAR(z.PolygonRechts[1], 1200, 1e-9);
    }
  }
  EXPECT_EQ(PolygonMeldungstext(0, Grundzug()), "");
}
