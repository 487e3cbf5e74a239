// The computations of forward intersection and resection as plain functions
// of the windows' state: the worked examples, a second path through the
// core's routines (BerechVorwaertsschnitt, BerechRueckwaertsschnitt and its
// Cassini form), bearings recomputed here with atan2, and the geometries the
// computations refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "geodesy/BerechnungsmodulAusgleich.h"
#include "windows/stationing/Schnittrechnung.h"

namespace {

// Bearing in gon from (r1, h1) to (r2, h2), with atan2: independent of the
// core.
double Brg(double r1, double h1, double r2, double h2) {
  double t = std::atan2(r2 - r1, h2 - h1) * 200.0 / std::numbers::pi;
  if (t < 0) t += 400.0;
  return t;
}

// How far the bearing a is off the line with bearing b (either way), gon.
double Geradenabweichung(double a, double b) {
  double d = std::fmod(std::fmod(a - b, 200.0) + 200.0, 200.0);
  return d > 100 ? d - 200 : d;
}

VorwPunkt P(double rechts, double hoch, double hoehe = 0, const char* pnr = "") {
  VorwPunkt p;
  p.Pnr = pnr;
  p.Rechts = rechts;
  p.Hoch = hoch;
  p.Hoehe = hoehe;
  return p;
}

// The first worked example: stations 100 m apart on the Rechts axis, far
// targets due north, far readings 0.
VorwZustand Grundfall(double riNeu1, double riNeu2) {
  VorwZustand z;
  z.VorwStand1 = P(1000, 1000);
  z.VorwFern1 = P(1000, 2000);
  z.VorwStand2 = P(1100, 1000);
  z.VorwFern2 = P(1100, 2000);
  z.VorwRiNeu1 = riNeu1;
  z.VorwRiNeu2 = riNeu2;
  return z;
}

// The stations swapped with their far targets and readings.
VorwZustand Getauscht(const VorwZustand& z) {
  VorwZustand t = z;
  std::swap(t.VorwStand1, t.VorwStand2);
  std::swap(t.VorwFern1, t.VorwFern2);
  std::swap(t.VorwRiFern1, t.VorwRiFern2);
  std::swap(t.VorwRiNeu1, t.VorwRiNeu2);
  std::swap(t.VorwZenit1, t.VorwZenit2);
  return t;
}

}  // namespace

// --- forward intersection --------------------------------------------------------

TEST(VorwCalc, GrundfallUndGetauschteStandpunkte) {
  VorwZustand z = Grundfall(50, 350);
  ASSERT_EQ(VorwCalc(z, false, 3), VorwErgebnis::Berechnet);
  EXPECT_NEAR(*z.VorwNeu.Rechts, 1050.0, 1e-9);
  EXPECT_NEAR(*z.VorwNeu.Hoch, 1050.0, 1e-9);
  EXPECT_NEAR(z.VorwSchnittwinkel, 100.0, 1e-12);
  VorwZustand t = Getauscht(z);
  ASSERT_EQ(VorwCalc(t, false, 3), VorwErgebnis::Berechnet);
  EXPECT_NEAR(*t.VorwNeu.Rechts, 1050.0, 1e-9);
  EXPECT_NEAR(*t.VorwNeu.Hoch, 1050.0, 1e-9);
  EXPECT_NEAR(t.VorwSchnittwinkel, 100.0, 1e-12);
}

TEST(VorwCalc, FaelleGegenKernroutineUndPeilung) {
  struct Fall {
    const char* name;
    VorwPunkt s1, f1, s2, f2;
    double riFern1, riNeu1, riFern2, riNeu2;
    double t1, t2, tau;  // worked out by hand
  };
  // Oriented directions: far target bearing + new reading - far reading.
  // 1: t1 = 0 + 30 - 0 = 30, t2 = 350: tau = 30 - 350 + 400 = 80.
  // 2: far targets east (100) and west (300); t1 = 100 + 340 - 10 = 430 ->
  //    30, t2 = 300 + 20 - 370 = -50 -> 350: tau 80 again.
  // 3: GK magnitudes, rays at exactly 100 and 0 gon: tau 100.
  // 4: rays 0.0001 gon from parallel, 100 m apart: tau 0.0001, a point
  //    64000 km west, still an intersection.
  const std::vector<Fall> faelle = {
      {"Fernziele nord", P(1000, 1000), P(1000, 2000), P(1100, 1000), P(1100, 2000), 0, 30, 0, 350,
       30, 350, 80},
      {"Fernziele ost und west", P(1000, 1000), P(1500, 1000), P(1100, 1000), P(600, 1000), 10, 340,
       370, 20, 30, 350, 80},
      {"GK 100 und 0 gon", P(4512345.678, 5678901.234), P(4512345.678, 5679901.234),
       P(4512445.678, 5678801.234), P(4512445.678, 5679801.234), 0, 100, 0, 0, 100, 0, 100},
      {"fast parallel", P(1000, 1000), P(1000, 2000), P(1000, 1100), P(1000, 2100), 0, 100.0001, 0,
       100, 100.0001, 100, 0.0001},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    VorwZustand z;
    z.VorwStand1 = f.s1, z.VorwFern1 = f.f1, z.VorwStand2 = f.s2, z.VorwFern2 = f.f2;
    z.VorwRiFern1 = f.riFern1, z.VorwRiNeu1 = f.riNeu1;
    z.VorwRiFern2 = f.riFern2, z.VorwRiNeu2 = f.riNeu2;
    ASSERT_EQ(VorwCalc(z, false, 3), VorwErgebnis::Berechnet);
    EXPECT_NEAR(z.VorwSchnittwinkel, f.tau, 1e-9);
    // The new point lies on both lines (bearings recomputed with atan2; the
    // nearly parallel lines meet behind the stations).
    const double n1 = *z.VorwNeu.Rechts, n2 = *z.VorwNeu.Hoch;
    EXPECT_NEAR(Geradenabweichung(Brg(*f.s1.Rechts, *f.s1.Hoch, n1, n2), f.t1), 0, 1e-7);
    EXPECT_NEAR(Geradenabweichung(Brg(*f.s2.Rechts, *f.s2.Hoch, n1, n2), f.t2), 0, 1e-7);
    // The core's routine, an independent path.
    double r = 0, h = 0, mittel = 0, tau = 0, h1 = 0, h2 = 0, dh = 0;
    ASSERT_EQ(BerechVorwaertsschnitt(*f.s1.Rechts, *f.s1.Hoch, 0, 0, *f.s2.Rechts, *f.s2.Hoch, 0, 0,
                                     *f.f1.Rechts, *f.f1.Hoch, *f.f2.Rechts, *f.f2.Hoch, f.riNeu1,
                                     f.riNeu2, f.riFern1, f.riFern2, r, h, 0, mittel, tau, h1, h2,
                                     dh),
              0);
    const double toleranz = 1e-9 * std::max(1.0, std::hypot(n1 - *f.s1.Rechts, n2 - *f.s1.Hoch));
    EXPECT_NEAR(n1, r, std::max(toleranz, 1e-6));
    EXPECT_NEAR(n2, h, std::max(toleranz, 1e-6));
    EXPECT_NEAR(z.VorwSchnittwinkel, tau, 1e-9);
    // Swapped stations: the same point, tau 200 - tau.
    VorwZustand t = Getauscht(z);
    ASSERT_EQ(VorwCalc(t, false, 3), VorwErgebnis::Berechnet);
    EXPECT_NEAR(*t.VorwNeu.Rechts, n1, std::max(toleranz, 1e-6));
    EXPECT_NEAR(*t.VorwNeu.Hoch, n2, std::max(toleranz, 1e-6));
    EXPECT_NEAR(t.VorwSchnittwinkel, 200 - f.tau, 1e-9);
  }
}

TEST(VorwCalc, FehlerbildGaussKrueger) {
  // Rays due east from S1 and due north from S2: tangents fail here (by some
  // 100 m); the point is (S2 Rechts, S1 Hoch).
  VorwZustand z;
  z.VorwStand1 = P(4512345.678, 5678901.234);
  z.VorwFern1 = P(4512345.678, 5680000.000);
  z.VorwStand2 = P(4512445.678, 5678801.234);
  z.VorwFern2 = P(4512445.678, 5680000.000);
  z.VorwRiNeu1 = 100;
  z.VorwRiNeu2 = 0;
  ASSERT_EQ(VorwCalc(z, false, 3), VorwErgebnis::Berechnet);
  EXPECT_NEAR(*z.VorwNeu.Rechts, 4512445.678, 1e-6);
  EXPECT_NEAR(*z.VorwNeu.Hoch, 5678901.234, 1e-6);
  EXPECT_NEAR(z.VorwSchnittwinkel, 100, 1e-12);
}

TEST(VorwCalc, ParalleleStrahlenAbgewiesen) {
  // t1 - t2 of 0 or 200 gon, and less than 0.00005 gon from it: nothing
  // changes.
  for (auto [riNeu1, riNeu2] :
       {std::pair{100.0, 100.0}, {100.0, 300.0}, {50.0, 250.0}, {100.00001, 100.0},
        {299.99996, 100.0}, {0.0, 0.00004}}) {
    SCOPED_TRACE(riNeu1);
    VorwZustand z = Grundfall(riNeu1, riNeu2);
    z.VorwNeu.Rechts = 7;
    z.VorwNeu.Hoch = 8;
    z.VorwSchnittwinkel = 9;
    EXPECT_EQ(VorwCalc(z, true, 3), VorwErgebnis::KeinSchnitt);
    EXPECT_EQ(*z.VorwNeu.Rechts, 7);
    EXPECT_EQ(*z.VorwNeu.Hoch, 8);
    EXPECT_EQ(z.VorwSchnittwinkel, 9);
  }
}

TEST(VorwCalc, OhneZielOderStandpunktAendertSichNichts) {
  for (int fehlt = 0; fehlt < 4; ++fehlt) {
    SCOPED_TRACE(fehlt);
    VorwZustand z = Grundfall(50, 350);
    VorwPunkt* punkte[] = {&z.VorwStand1, &z.VorwFern1, &z.VorwStand2, &z.VorwFern2};
    punkte[fehlt]->Hoch.reset();
    z.VorwNeuHoeheText = "alt";
    z.VorwSchnittwinkel = 9;
    EXPECT_EQ(VorwCalc(z, true, 3), VorwErgebnis::Unvollstaendig);
    EXPECT_FALSE(z.VorwNeu.Rechts.has_value());
    EXPECT_EQ(z.VorwSchnittwinkel, 9);
    EXPECT_EQ(z.VorwNeuHoeheText, "alt");
  }
}

TEST(VorwCalc, HoehenTabelle) {
  struct Fall {
    const char* name;
    double hoehe1, hoehe2, zenit1, zenit2;
    double aus1, aus2, mittel, parallaxe;
    const char *mittelText, *parallaxeText;
  };
  // Point (1050, 1050); both stations at s = 50 * sqrt(2) = 70.7107 m.
  // tan(95 gon) = tan(85.5 deg) = 12.706205; 70.710678 / 12.706205 = 5.565038.
  // tan(105 gon) = -12.706205: -5.565038. z 200 and 400 have no tangent to
  // divide by: the station's height.
  const double s = 50 * std::sqrt(2.0);
  const double d95 = s / std::tan(95 * std::numbers::pi / 200);
  const std::vector<Fall> faelle = {
      {"Zenit 0", 50.00, 50.20, 0, 0, 50.00, 50.20, 50.10, 0.20, "50.100", "0.200"},
      {"Zenit 100", 50.00, 50.20, 100, 300, 50.00, 50.20, 50.10, 0.20, "50.100", "0.200"},
      {"Zenit 95 und 105", 50.00, 50.00, 95, 105, 50 + d95, 50 - d95, 50.00, -2 * d95, "50.000",
       "-11.130"},
      {"Zenit 200 und 400", 12.5, 13.5, 200, 400, 12.5, 13.5, 13.0, 1.0, "13.000", "1.000"},
      {"nur Standpunkt 2 mit Höhe", 0, 20, 95, 95, 0, 20 + d95, 20 + d95, 0, "25.565", ""},
      {"kein Standpunkt mit Höhe", 0, 0, 95, 95, 0, 0, 0, 0, "", ""},
      {"Zenit fast 0", 10, 10, 1e-310, 0, 10, 10, 10, 0, "10.000", "0.000"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    VorwZustand z = Grundfall(50, 350);
    z.VorwStand1.Hoehe = f.hoehe1;
    z.VorwStand2.Hoehe = f.hoehe2;
    z.VorwZenit1 = f.zenit1;
    z.VorwZenit2 = f.zenit2;
    ASSERT_EQ(VorwCalc(z, true, 3), VorwErgebnis::Berechnet);
    EXPECT_NEAR(z.VorwHoeheAus1, f.aus1, 1e-9);
    EXPECT_NEAR(z.VorwHoeheAus2, f.aus2, 1e-9);
    EXPECT_NEAR(z.VorwNeu.Hoehe, f.mittel, 1e-9);
    EXPECT_NEAR(z.VorwParallaxeWert, f.parallaxe, 1e-9);
    EXPECT_TRUE(std::isfinite(z.VorwNeu.Hoehe));
    EXPECT_EQ(z.VorwNeuHoeheText, f.mittelText);
    EXPECT_EQ(z.VorwParallaxeText, f.parallaxeText);
  }
  // The core's routine agrees where both stations have heights.
  double r = 0, h = 0, mittel = 0, tau = 0, h1 = 0, h2 = 0, dh = 0;
  ASSERT_EQ(BerechVorwaertsschnitt(1000, 1000, 50, 95, 1100, 1000, 50, 105, 1000, 2000, 1100, 2000,
                                   50, 350, 0, 0, r, h, -1, mittel, tau, h1, h2, dh),
            0);
  EXPECT_NEAR(h1, 50 + d95, 1e-9);
  EXPECT_NEAR(h2, 50 - d95, 1e-9);
}

TEST(VorwCalc, OhneHoehenBleibenHoehenwerteStehen) {
  VorwZustand z = Grundfall(50, 350);
  z.VorwStand1.Hoehe = 50;
  z.VorwStand2.Hoehe = 50.2;
  z.VorwNeu.Hoehe = 3;
  z.VorwHoeheAus1 = 1, z.VorwHoeheAus2 = 2, z.VorwParallaxeWert = 1;
  z.VorwNeuHoeheText = z.VorwParallaxeText = "alt";
  ASSERT_EQ(VorwCalc(z, false, 3), VorwErgebnis::Berechnet);
  EXPECT_EQ(z.VorwNeu.Hoehe, 0);
  EXPECT_EQ(z.VorwNeuHoeheText, "");
  EXPECT_EQ(z.VorwParallaxeText, "");
  EXPECT_EQ(z.VorwHoeheAus1, 1);
  EXPECT_EQ(z.VorwHoeheAus2, 2);
  EXPECT_EQ(z.VorwParallaxeWert, 1);
}

// --- resection ------------------------------------------------------------------------

namespace {

RueckZustand Rueck(std::array<double, 6> xy, std::array<double, 3> r, bool cassini = true,
                   double dr = 0, double dh = 0) {
  RueckZustand z;
  z.RueckCassini = cassini;
  for (int k = 1; k <= 3; ++k) {
    RueckAnschlusspunkt& p = z.RueckPunkt(k);
    p.Pnr = std::to_string(k);
    p.Rechts = xy[static_cast<size_t>(2 * (k - 1))] + dr;
    p.Hoch = xy[static_cast<size_t>(2 * (k - 1) + 1)] + dh;
    p.Richtung = r[static_cast<size_t>(k - 1)];
    p.Gesetzt = true;
  }
  return z;
}

// The core's routines on the same state; tau1 of Collins folded as here.
int Kern(const RueckZustand& z, bool cassini, double& rechts, double& hoch, double& tau1,
         double& tau2) {
  const auto &a = z.RueckPunkt(1), &b = z.RueckPunkt(2), &c = z.RueckPunkt(3);
  auto f = cassini ? &BerechRueckwaertsschnittCassini : &BerechRueckwaertsschnitt;
  const int r = f(a.Rechts, a.Hoch, a.Richtung, b.Rechts, b.Hoch, b.Richtung, c.Rechts, c.Hoch,
                  c.Richtung, rechts, hoch, tau1, tau2, true);
  tau1 = std::fmod(tau1 + 800, 400);
  tau2 = std::fmod(tau2 + 800, 400);
  return r;
}

const std::array<double, 6> kBeispiel = {1000, 2000, 1600, 2300, 2100, 1900};
const std::array<double, 6> kBeispielUmgekehrt = {2100, 1900, 1600, 2300, 1000, 2000};
const std::array<double, 6> kBogen = {-100, 100, 0, 150, 100, 100};

}  // namespace

TEST(RueckCalc, BeispieleBeiderVerfahren) {
  struct Fall {
    const char* name;
    std::array<double, 6> xy;
    std::array<double, 3> r;
    double rechts, hoch, tau1, tau2;
  };
  // The worked examples; Tau2 of Cassini equals Collins' in these.
  const std::vector<Fall> faelle = {
      {"Beispiel", kBeispiel, {347.6851, 397.9435, 44.6991}, 1450.0062, 1379.9991, 127.5279, 24.5419},
      {"Reihenfolge 3 2 1", kBeispielUmgekehrt, {44.6991, 397.9435, 347.6851}, 1450.0062, 1379.9991,
       272.4721, 375.4581},
      {"Neupunkt unter der Basis", kBogen, {384.4042, 0, 15.5958}, 0.0, -300.0007, 140.9666,
       372.1582},
  };
  for (const Fall& f : faelle) {
    for (bool cassini : {true, false}) {
      SCOPED_TRACE(std::string(f.name) + (cassini ? " Cassini" : " Collins"));
      RueckZustand z = Rueck(f.xy, f.r, cassini);
      ASSERT_EQ(RueckCalc(z), kRueckBerechnet);
      EXPECT_NEAR(z.RueckNeupunkt.Rechts, f.rechts, 5e-5);
      EXPECT_NEAR(z.RueckNeupunkt.Hoch, f.hoch, 5e-5);
      EXPECT_NEAR(z.Tau1, f.tau1, 5e-5);
      EXPECT_NEAR(z.Tau2, f.tau2, 5e-5);
      double r = 0, h = 0, t1 = 0, t2 = 0;
      ASSERT_EQ(Kern(z, cassini, r, h, t1, t2), 0);
      EXPECT_NEAR(z.RueckNeupunkt.Rechts, r, 1e-8);
      EXPECT_NEAR(z.RueckNeupunkt.Hoch, h, 1e-8);
      EXPECT_NEAR(z.Tau1, t1, 1e-9);
      EXPECT_NEAR(z.Tau2, t2, 1e-9);
    }
  }
}

TEST(RueckCalc, KonstanteAufAllenRichtungenAendertNichts) {
  for (bool cassini : {true, false}) {
    RueckZustand z = Rueck(kBeispiel, {347.6851, 397.9435, 44.6991}, cassini);
    ASSERT_EQ(RueckCalc(z), kRueckBerechnet);
    for (double c : {52.3456, 100.0, 252.0565, -347.6851}) {
      SCOPED_TRACE(c);
      RueckZustand v = Rueck(kBeispiel, {347.6851 + c, 397.9435 + c, 44.6991 + c}, cassini);
      ASSERT_EQ(RueckCalc(v), kRueckBerechnet);
      EXPECT_NEAR(v.RueckNeupunkt.Rechts, z.RueckNeupunkt.Rechts, 1e-8);
      EXPECT_NEAR(v.RueckNeupunkt.Hoch, z.RueckNeupunkt.Hoch, 1e-8);
      EXPECT_NEAR(v.Tau1, z.Tau1, 1e-9);
      EXPECT_NEAR(v.Tau2, z.Tau2, 1e-9);
    }
  }
}

TEST(RueckCalc, CassiniGeometrieUndCollinsRechnetSie) {
  // 350, 0, 50: alpha = beta = 50; C = (-50, -150), D = (50, -150) from point
  // 2: xC = xD exactly. Collins finds (0, 0).
  RueckZustand z = Rueck(kBogen, {350, 0, 50}, true);
  z.RueckNeupunkt.Rechts = 7;
  EXPECT_EQ(RueckCalc(z), kRueckCassiniGeometrie);
  EXPECT_EQ(z.RueckNeupunkt.Rechts, 7);
  EXPECT_EQ(RueckMeldungstext(kRueckCassiniGeometrie),
            "Berechnung unter vorliegender Geometrie streng nach Cassini nicht möglich ! "
            "Verfälschen Sie bitte den 1. oder 3. Winkel um einen differenziellen Wert (ca. "
            "0.00001 mgon)!");
  z.RueckCassini = false;
  ASSERT_EQ(RueckCalc(z), kRueckBerechnet);
  EXPECT_NEAR(z.RueckNeupunkt.Rechts, 0, 1e-9);
  EXPECT_NEAR(z.RueckNeupunkt.Hoch, 0, 1e-9);
  EXPECT_NEAR(z.Tau1, 140.9666, 5e-5);
  EXPECT_NEAR(z.Tau2, 40.9666, 5e-5);
  // Right angles: C and D are the plain offsets (-500, -500) and (500, -500).
  RueckZustand q = Rueck({1000, 1500, 1500, 2000, 2000, 1500}, {300, 0, 100}, true);
  EXPECT_EQ(RueckCalc(q), kRueckCassiniGeometrie);
}

TEST(RueckCalc, GleicheRichtungen) {
  for (std::array<double, 3> r : {std::array<double, 3>{350, 350, 50}, {10, 20, 20}}) {
    for (bool cassini : {true, false}) {
      RueckZustand z = Rueck(kBogen, r, cassini);
      z.Tau1 = 5;
      EXPECT_EQ(RueckCalc(z), kRueckRichtungenGleich);
      EXPECT_EQ(z.Tau1, 5);
    }
  }
  EXPECT_EQ(RueckMeldungstext(kRueckRichtungenGleich),
            "Berechnung nicht möglich: Zwei Richtungen sind gleich !");
}

TEST(RueckCalc, CollinsBeiGaussKruegerKoordinaten) {
  // The new point (4500500, 5600000) lies due east of P1: its bearing 100
  // gon made the tangent form land on P1. Directions rounded to 0.1 mgon.
  RueckZustand z =
      Rueck({4500000, 5600000, 4500700, 5600400, 4500900, 5599700}, {300.0000, 29.5167, 140.9666},
            false);
  ASSERT_EQ(RueckCalc(z), kRueckBerechnet);
  EXPECT_NEAR(z.RueckNeupunkt.Rechts, 4500500, 1e-3);
  EXPECT_NEAR(z.RueckNeupunkt.Hoch, 5600000, 1e-3);
  double r = 0, h = 0, t1 = 0, t2 = 0;
  ASSERT_EQ(Kern(z, false, r, h, t1, t2), 0);
  EXPECT_NEAR(z.RueckNeupunkt.Rechts, r, 1e-6);
  EXPECT_NEAR(z.RueckNeupunkt.Hoch, h, 1e-6);
}

TEST(RueckCalc, CassiniMitVerfaelschtemWinkelBeiGaussKrueger) {
  // The refused example moved to Gauss-Krüger magnitude with the first
  // direction changed by 0.00001 mgon, as the message advises: the slope of
  // CD is some 3e9, and the new point (0, 0) + the shift still comes out
  // to the millimetre (a round trip through the absolute Rechtswert gave
  // 1.2 m in Hoch).
  RueckZustand z = Rueck(kBogen, {350.00000001, 0, 50}, true, 4500000, 5600000);
  ASSERT_EQ(RueckCalc(z), kRueckBerechnet);
  EXPECT_NEAR(z.RueckNeupunkt.Rechts, 4500000, 1e-3);
  EXPECT_NEAR(z.RueckNeupunkt.Hoch, 5600000, 1e-3);
  // The first example moved as well: both methods.
  for (bool cassini : {true, false}) {
    RueckZustand b = Rueck(kBeispiel, {347.6851 + 1e-8, 397.9435, 44.6991}, cassini, 4500000,
                           5600000);
    ASSERT_EQ(RueckCalc(b), kRueckBerechnet);
    EXPECT_NEAR(b.RueckNeupunkt.Rechts, 4501450.0062, 1e-3);
    EXPECT_NEAR(b.RueckNeupunkt.Hoch, 5601379.9991, 1e-3);
  }
}

TEST(RueckCalc, KeinSchnittpunktUndGefaehrlicherKreis) {
  struct Fall {
    const char* name;
    std::array<double, 6> xy;
    std::array<double, 3> r;
    int cassini, collins;
  };
  // The danger circle of kBogen: centre (0, 25), radius 125; from N = (0,
  // -100) on it the directions to the three points.
  const double n1 = Brg(0, -100, -100, 100), n2 = Brg(0, -100, 0, 150), n3 = Brg(0, -100, 100, 100);
  const std::vector<Fall> faelle = {
      // alpha + beta = 200 or 400 (or within 0.00005 gon of it): Collins'
      // first rays are parallel.
      {"alpha + beta 200", kBeispiel, {0, 150, 200}, kRueckBerechnet, kRueckKeinSchnitt},
      {"alpha + beta 400", kBeispiel, {0, 150, 400}, kRueckBerechnet, kRueckKeinSchnitt},
      {"alpha + beta fast 200", kBeispiel, {0, 150, 200.00004}, kRueckBerechnet, kRueckKeinSchnitt},
      // alpha = 200: N on the line P1P2; beta = 200: N on P2P3.
      {"alpha 200", kBeispiel, {0, 200, 300}, kRueckCassiniGeometrie, kRueckKeinSchnitt},
      {"beta 200", kBeispiel, {0, 100, 300}, kRueckCassiniGeometrie, kRueckKeinSchnitt},
      {"gefährlicher Kreis", kBogen, {n1, n2, n3}, kRueckCassiniGeometrie, kRueckKeinSchnitt},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    RueckZustand c = Rueck(f.xy, f.r, true);
    RueckZustand k = Rueck(f.xy, f.r, false);
    const int rc = RueckCalc(c), rk = RueckCalc(k);
    // Computed or refused: never a value that is not finite.
    if (f.cassini != kRueckBerechnet) {
      EXPECT_EQ(rc, f.cassini);
    }
    EXPECT_EQ(rk, f.collins);
    EXPECT_TRUE(std::isfinite(c.RueckNeupunkt.Rechts) && std::isfinite(c.RueckNeupunkt.Hoch));
    EXPECT_TRUE(std::isfinite(k.RueckNeupunkt.Rechts) && std::isfinite(k.RueckNeupunkt.Hoch));
  }
  EXPECT_EQ(RueckMeldungstext(kRueckKeinSchnitt),
            "Berechnung nicht möglich: Die Richtungen ergeben keinen Schnittpunkt !");
  EXPECT_EQ(RueckMeldungstext(kRueckBerechnet), "");
}

// --- values that are not numbers ---------------------------------------------------------

TEST(SchnittNichtEndlich, WirdAbgewiesenOderNichtGemessen) {
  // A reading or coordinate that is NaN or infinite is refused before
  // anything is written; a zenith angle of that kind counts as not measured.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double schlecht : {nan, inf, -inf}) {
    SCOPED_TRACE(schlecht);
    VorwZustand z = Grundfall(schlecht, 350);
    EXPECT_EQ(VorwCalc(z, true, 3), VorwErgebnis::KeinSchnitt);
    EXPECT_FALSE(z.VorwNeu.Gesetzt());
    z = Grundfall(50, 350);
    z.VorwStand2.Rechts = schlecht;
    EXPECT_EQ(VorwCalc(z, true, 3), VorwErgebnis::KeinSchnitt);
    EXPECT_FALSE(z.VorwNeu.Gesetzt());
    z = Grundfall(50, 350);
    z.VorwStand1.Hoehe = 50;
    z.VorwStand2.Hoehe = 50.2;
    z.VorwZenit1 = schlecht;
    ASSERT_EQ(VorwCalc(z, true, 3), VorwErgebnis::Berechnet);
    EXPECT_DOUBLE_EQ(z.VorwHoeheAus1, 50);
    EXPECT_NEAR(z.VorwNeu.Hoehe, 50.1, 1e-12);

    for (bool cassini : {true, false}) {
      for (int k = 1; k <= 3; ++k) {
        RueckZustand r = Rueck(kBeispiel, {347.6851, 397.9435, 44.6991}, cassini);
        r.RueckPunkt(k).Richtung = schlecht;
        EXPECT_LT(RueckCalc(r), 0) << cassini << k;
        EXPECT_EQ(r.RueckNeupunkt.Rechts, 0);
        EXPECT_EQ(r.RueckNeupunkt.Hoch, 0);
        r = Rueck(kBeispiel, {347.6851, 397.9435, 44.6991}, cassini);
        r.RueckPunkt(k).Hoch = schlecht;
        EXPECT_LT(RueckCalc(r), 0) << cassini << k;
        EXPECT_EQ(r.RueckNeupunkt.Rechts, 0);
      }
    }
  }
}
