// Resection (Collins, Cassini) and forward intersection: readings made up
// from a known new point and recovered, the check angles, the degenerate
// geometries and the messages.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "geodesy/BerechnungsmodulAusgleich.h"
#include "store/Meldung.h"

namespace {

// Makes up angle readings from coordinates that are already known, feeds them to the resection and
// forward intersection routines and compares the recovered point with the known one. The two
// resection methods share one signature, so the same loops run both through a function pointer and
// only their different failure codes need separate calls. Outputs start at recognisable values
// such as 7 and 8, which shows whether a failing call left them alone. The message log is shared
// between calls, so it is cleared before messages are counted.
const double kPi = 4.0 * std::atan(1.0);

// Bearing in gon computed here with atan2, independent of the module.
double Brg(double r1, double h1, double r2, double h2) {
  // The r difference goes in first, so the angle runs clockwise from the h axis: a target due east
  // gives 100, one due west gives -100 and becomes 300 below.
  double t = std::atan2(r2 - r1, h2 - h1) * 200.0 / kPi;
  if (t < 0) t += 400.0;
  return t;
}

struct Lage {
  double r1, h1, r2, h2, r3, h3, rn, hn;
};

// Three stations and a new point worked by hand, moved by (dr, dh).
Lage Beispiel(double dr, double dh) {
  // One shift applies to all four points, so the bearings and therefore the expected check angles
  // stay the same for both offsets.
  return {1000 + dr, 6000 + dh, 1600 + dr,   5900 + dh,
          1500 + dr, 5200 + dh, 1234.5 + dr, 5678.9 + dh};
}

using Verfahren = Berechnungscode (*)(double, double, double, double, double, double, double,
                                      double, double, double&, double&, double&, double&, bool);

}  // namespace

TEST(Rueckwaertsschnitt, BeispielUndGKKoordinatenMitBeidenVerfahren) {
  for (Verfahren f : {&BerechRueckwaertsschnitt, &BerechRueckwaertsschnittCassini}) {
    // The tolerance is looser at large coordinates because doubles near 5.5 million are about 1e-9
    // apart.
    for (auto [dr, dh, tol] : {std::tuple{0.0, 0.0, 1e-9}, {3500000.0, 5500000.0, 1e-6}}) {
      // Orientations including ones that put a sight line at 100, 200 or
      // 300 gon exactly.
      const Lage L = Beispiel(dr, dh);
      const double t1 = Brg(L.rn, L.hn, L.r1, L.h1);
      for (double o : {37.123, 0.0, t1 - 100.0, t1 - 300.0, 399.9999, 250.5}) {
        // A reading is the bearing minus the orientation o, which cancels in the differences.
        // Nothing is wrapped to 0 ... 400, so negative readings occur too: about 65.4 - 250.5 =
        // -185.1 for the second station.
        const double r1 = t1 - o, r2 = Brg(L.rn, L.hn, L.r2, L.h2) - o,
                     r3 = Brg(L.rn, L.hn, L.r3, L.h3) - o;
        double N1 = 0, N2 = 0, tau1 = 0, tau2 = 0;
        ASSERT_EQ(f(L.r1, L.h1, r1, L.r2, L.h2, r2, L.r3, L.h3, r3, N1, N2, tau1, tau2, true), 0)
            << o;
        EXPECT_NEAR(N1, L.rn, tol) << o;
        EXPECT_NEAR(N2, L.hn, tol) << o;
        // The expected angles are given to four decimals, hence a tolerance of half the last
        // digit.
        if (o == 37.123) {
          EXPECT_NEAR(tau1, 101.4802, 5e-5);
          EXPECT_NEAR(tau2, 109.4102, 5e-5);
        }
      }
    }
  }
}

TEST(Rueckwaertsschnitt, CassiniMitRechtenWinkeln) {
  double N1 = 9, N2 = 9, tau1 = 0, tau2 = 0;
  // Stations north, east and south of the origin read 0, 100 and 200, so both differences are
  // right angles and the solution is (0, 0). N1 and N2 start at 9, so a zero must really have been
  // written.
  ASSERT_EQ(BerechRueckwaertsschnittCassini(0, 100, 0, 100, 0, 100, 0, -100, 200, N1, N2, tau1,
                                            tau2, true),
            0);
  EXPECT_NEAR(N1, 0, 1e-12);
  EXPECT_NEAR(N2, 0, 1e-12);
  EXPECT_NEAR(tau1, 100, 1e-12);
  EXPECT_NEAR(tau2, 100, 1e-12);
}

TEST(Rueckwaertsschnitt, GleicheRichtungenUndGefaehrlicherKreis) {
  for (Verfahren f : {&BerechRueckwaertsschnitt, &BerechRueckwaertsschnittCassini}) {
    MeldungsProtokoll().clear();
    double N1 = 7, N2 = 8, tau1 = 5, tau2 = 6;
    EXPECT_EQ(f(1000, 6000, 10, 1600, 5900, 10, 1500, 5200, 90, N1, N2, tau1, tau2, false), -1);
    // 410 is 10 plus a full circle, so directions must be compared modulo 400 gon.
    EXPECT_EQ(f(1000, 6000, 10, 1600, 5900, 410, 1500, 5200, 90, N1, N2, tau1, tau2, false), -1);
    ASSERT_EQ(MeldungsProtokoll().size(), 2u);
    EXPECT_EQ(MeldungsProtokoll()[0].text,
              "Berechnung nicht möglich: Zwei Richtungen sind gleich !");
    MeldungsProtokoll().clear();
    EXPECT_EQ(f(1000, 6000, 10, 1600, 5900, 10, 1500, 5200, 90, N1, N2, tau1, tau2, true), -1);
    EXPECT_TRUE(MeldungsProtokoll().empty());
    EXPECT_EQ(N1, 7);
    EXPECT_EQ(tau2, 6);
  }
  // N on the circle through P1, P2, P3 (centre (0, 0), radius 100, at
  // Gauss-Krüger magnitudes): Cassini reports the geometry.
  const double dr = 3500000, dh = 5500000;
  // Gives the point at bearing gon on the circle: 100 gon lies 100 m east of the centre.
  auto auf = [&](double gon, double& r, double& h) {
    r = dr + 100 * std::sin(gon * kPi / 200);
    h = dh + 100 * std::cos(gon * kPi / 200);
  };
  double r1, h1, r2, h2, r3, h3, rn, hn;
  auf(10, r1, h1);
  auf(120, r2, h2);
  auf(230, r3, h3);
  // From 330 the arcs P1-P2 and P2-P3, 110 gon each, both appear as 55 gon. The same holds for
  // other points on the arc between P3 and P1, so the readings cannot fix N.
  auf(330, rn, hn);
  MeldungsProtokoll().clear();
  double N1 = 7, N2 = 8, tau1 = 5, tau2 = 6;
  EXPECT_EQ(
      BerechRueckwaertsschnittCassini(r1, h1, Brg(rn, hn, r1, h1), r2, h2, Brg(rn, hn, r2, h2), r3,
                                      h3, Brg(rn, hn, r3, h3), N1, N2, tau1, tau2, false),
      -2);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  // rfind with position 0 matches only at the start, so the text may continue after this sentence.
  EXPECT_EQ(MeldungsProtokoll()[0].text.rfind("Berechnung unter vorliegender Geometrie streng nach "
                                              "Cassini nicht möglich !",
                                              0),
            0u);
  // Must come before the Collins call, which reuses the same output variables.
  EXPECT_EQ(N1, 7);
  // Collins computes something there but flags it with tau2 = 0.
  ASSERT_EQ(BerechRueckwaertsschnitt(r1, h1, Brg(rn, hn, r1, h1), r2, h2, Brg(rn, hn, r2, h2), r3,
                                     h3, Brg(rn, hn, r3, h3), N1, N2, tau1, tau2, true),
            0);
  EXPECT_NEAR(tau2, 0.0, 1e-6);
  EXPECT_TRUE(std::isfinite(N1) && std::isfinite(N2));
}

TEST(Rueckwaertsschnitt, ParalleleHilfsgeradenLiefernFehlercode) {
  // r3 - r1 = 200 gon: N between P1 and P3 on one line.
  MeldungsProtokoll().clear();
  double N1 = 7, N2 = 8, tau1 = 5, tau2 = 6;
  // Same input as in CassiniMitRechtenWinkeln, where Cassini finds (0, 0); Collins has to report
  // -3 here.
  EXPECT_EQ(
      BerechRueckwaertsschnitt(0, 100, 0, 100, 0, 100, 0, -100, 200, N1, N2, tau1, tau2, false),
      -3);
  EXPECT_EQ(N1, 7);
  EXPECT_EQ(tau1, 5);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
}

TEST(Vorwaertsschnitt, BeispielGKKoordinatenUndHoehen) {
  for (auto [dr, dh, tol] : {std::tuple{0.0, 0.0, 1e-9}, {3500000.0, 5500000.0, 1e-6}}) {
    const double s1r = 1000 + dr, s1h = 5000 + dh, s2r = 1500 + dr, s2h = 5050 + dh;
    const double f1r = 900 + dr, f1h = 5400 + dh, f2r = 1800 + dr, f2h = 5600 + dh;
    const double nr = 1234.5 + dr, nh = 5678.9 + dh;
    // Adding the far point's reading, 12.3, imitates an unoriented circle; the routine gets the
    // same 12.3 and can recover the bearing from the difference.
    const double l1 = Brg(s1r, s1h, nr, nh) - Brg(s1r, s1h, f1r, f1h) + 12.3;
    const double l2 = Brg(s2r, s2h, nr, nh) - Brg(s2r, s2h, f2r, f2h) + 211.0;
    // Heights: station heights 100 and 120, new point at 150.
    const double d1 = std::hypot(nr - s1r, nh - s1h), d2 = std::hypot(nr - s2r, nh - s2h);
    // Zenith angles from horizontal distance and height difference: 150 - 100 = 50 and 150 - 120 =
    // 30, so both stations must arrive at 150.
    const double z1 = std::atan2(d1, 50.0) * 200 / kPi, z2 = std::atan2(d2, 30.0) * 200 / kPi;
    double N1 = 0, N2 = 0, mittel = -1, tau = 0, H1 = 0, H2 = 0, dH = 0;
    // The -1 after N1 and N2 switches the height computation on; the 0 in the next call switches
    // it off.
    ASSERT_EQ(BerechVorwaertsschnitt(s1r, s1h, 100, z1, s2r, s2h, 120, z2, f1r, f1h, f2r, f2h, l1,
                                     l2, 12.3, 211.0, N1, N2, -1, mittel, tau, H1, H2, dH),
              0);
    EXPECT_NEAR(N1, nr, tol);
    EXPECT_NEAR(N2, nh, tol);
    EXPECT_NEAR(tau, 46.6037, 5e-5);
    EXPECT_NEAR(H1, 150, 1e-6);
    EXPECT_NEAR(H2, 150, 1e-6);
    EXPECT_NEAR(mittel, 150, 1e-6);
    EXPECT_NEAR(dH, 0, 1e-6);

    // Without heights: the mean becomes 0, the rest stays.
    H1 = H2 = dH = 7;
    ASSERT_EQ(BerechVorwaertsschnitt(s1r, s1h, 100, z1, s2r, s2h, 120, z2, f1r, f1h, f2r, f2h, l1,
                                     l2, 12.3, 211.0, N1, N2, 0, mittel, tau, H1, H2, dH),
              0);
    EXPECT_EQ(mittel, 0);
    EXPECT_EQ(H1, 7);
    EXPECT_EQ(dH, 7);
    // Zenith angle 100: the station's own height.
    ASSERT_EQ(BerechVorwaertsschnitt(s1r, s1h, 100, 100, s2r, s2h, 120, z2, f1r, f1h, f2r, f2h, l1,
                                     l2, 12.3, 211.0, N1, N2, -1, mittel, tau, H1, H2, dH),
              0);
    // Compared exactly: a cotangent left at rounding size, about 6e-17, times 718 m would already
    // move the height by some 4e-14.
    EXPECT_EQ(H1, 100);
  }
}

TEST(Vorwaertsschnitt, SchnittwinkelUndParalleleStrahlen) {
  // Far points straight north read as 0, so the readings are the bearings.
  struct Fall {
    double t1, s2r, s2h, t2, tau;
  };
  // In both cases the lines meet behind one station: at (100, 0) behind the second, at (300, -300)
  // behind the first. The expected tau is the angle at that point between the directions to the
  // stations, 300 to 150 and 350 to 300, not the angle between the sight bearings.
  for (const Fall& f : {Fall{100, 200, -100, 150, 150}, Fall{350, -200, -300, 100, 50}}) {
    double N1 = 0, N2 = 0, m = 0, tau = 0, H1 = 0, H2 = 0, dH = 0;
    ASSERT_EQ(BerechVorwaertsschnitt(0, 0, 0, 100, f.s2r, f.s2h, 0, 100, 0, 100, f.s2r, f.s2h + 100,
                                     f.t1, f.t2, 0, 0, N1, N2, 0, m, tau, H1, H2, dH),
              0);
    EXPECT_NEAR(tau, f.tau, 1e-9);
  }
  // Both sight lines due north: no intersection, nothing written.
  double N1 = 7, N2 = 8, m = 9, tau = 10, H1 = 0, H2 = 0, dH = 0;
  EXPECT_EQ(BerechVorwaertsschnitt(0, 0, 0, 100, 50, 0, 0, 100, 0, 100, 50, 100, 0, 0, 0, 0, N1, N2,
                                   0, m, tau, H1, H2, dH),
            -1);
  EXPECT_EQ(N1, 7);
  // Even the mean stays at 9, whereas a successful call without heights sets it to 0.
  EXPECT_EQ(m, 9);
  EXPECT_EQ(tau, 10);
}
