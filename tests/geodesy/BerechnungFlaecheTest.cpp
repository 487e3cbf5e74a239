// Area with arcs, arc segments, Gauss-Krueger area reduction.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "geodesy/Berechnungsmodul.h"

namespace {

constexpr double kPi = std::numbers::pi;

struct Figur {
  std::vector<double> RW, HW, r;
  std::vector<std::int16_t> art;
};

// Second method: replaces every arc side by a dense chain of chords and takes
// the plain shoelace area (positive clockwise) and the length of the chain.
// An arc of kind > 0 bulges out of the figure, of kind < 0 into it: to the
// left of its side when the points run clockwise, to the right when they run
// counter-clockwise; |kind| 1 is the shorter arc, 2 the longer.
void Verdichtet(const Figur& f, double& flaeche, double& umfang) {
  std::vector<double> x, y;
  const std::size_t n = f.RW.size();
  long double ecken = 0;  // twice the polygon's area, counter-clockwise positive
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    ecken += static_cast<long double>(f.RW[i] - f.RW[0]) * (f.HW[j] - f.HW[0]) -
             static_cast<long double>(f.RW[j] - f.RW[0]) * (f.HW[i] - f.HW[0]);
  }
  const int umlauf = ecken > 0 ? -1 : 1;  // +1 clockwise
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t j = (k + 1) % n;
    x.push_back(f.RW[k]);
    y.push_back(f.HW[k]);
    if (f.art[k] == 0) continue;
    const double dRW = f.RW[j] - f.RW[k], dHW = f.HW[j] - f.HW[k];
    const double s = std::hypot(dRW, dHW), r = f.r[k];
    const double h = std::sqrt(r * r - s * s / 4);
    // Left unit normal of the side.
    const double lRW = -dHW / s, lHW = dRW / s;
    const int seite = (f.art[k] > 0 ? 1 : -1) * umlauf;         // bulge: +1 left, -1 right
    const int lage = std::abs(f.art[k]) == 1 ? -seite : seite;  // side of the centre
    const double cRW = (f.RW[k] + f.RW[j]) / 2 + lage * h * lRW;
    const double cHW = (f.HW[k] + f.HW[j]) / 2 + lage * h * lHW;
    const double a0 = std::atan2(f.HW[k] - cHW, f.RW[k] - cRW);
    const double a1 = std::atan2(f.HW[j] - cHW, f.RW[j] - cRW);
    double ccw = std::fmod(a1 - a0 + 4 * kPi, 2 * kPi);  // counter-clockwise sweep
    double cw = ccw - 2 * kPi;                           // clockwise sweep
    const bool kurz = std::abs(f.art[k]) == 1;
    const double sweep = (std::fabs(ccw) < kPi) == kurz ? ccw : cw;
    const int N = 200000;
    for (int i = 1; i < N; ++i) {
      const double a = a0 + sweep * i / N;
      x.push_back(cRW + r * std::cos(a));
      y.push_back(cHW + r * std::sin(a));
    }
  }
  long double A = 0, U = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const std::size_t j = (i + 1) % x.size();
    A += static_cast<long double>(x[i] - x[0]) * (y[j] - y[0]) -
         static_cast<long double>(x[j] - x[0]) * (y[i] - y[0]);
    U += std::hypot(x[j] - x[i], y[j] - y[i]);
  }
  flaeche = static_cast<double>(-A / 2);  // clockwise positive
  umfang = static_cast<double>(U);
}

TEST(BerechnungFlaeche, PolygonVorzeichenUndUmfang) {
  const std::vector<double> rw = {0, 0, 10, 10}, hw = {0, 10, 10, 0};
  double u = 0, a = 0;
  EXPECT_EQ(BerechFlaechePolygon(rw, hw, 4, u, a), 0);
  EXPECT_EQ(a, 100);
  EXPECT_EQ(u, 40);
  const std::vector<double> rw2 = {10, 10, 0, 0}, hw2 = {0, 10, 10, 0};
  EXPECT_EQ(BerechFlaechePolygon(rw2, hw2, 4, u, a), 0);
  EXPECT_EQ(a, -100);
  // A repeated closing point changes nothing.
  const std::vector<double> rw3 = {0, 0, 10, 10, 0}, hw3 = {0, 10, 10, 0, 0};
  EXPECT_EQ(BerechFlaechePolygon(rw3, hw3, 5, u, a), 0);
  EXPECT_EQ(a, 100);
  EXPECT_EQ(u, 40);
  // The smallest figure with an area: a right triangle with legs of 10, area 10 * 10 / 2,
  // perimeter 10 + 10 + 10 * sqrt(2) = 34.1421356; clockwise positive.
  struct Dreieck {
    std::vector<double> rw, hw;
    double flaeche;
  };
  const Dreieck dreiecke[] = {
      {{0, 10, 0}, {0, 0, 10}, -50},  // east, then north-west: counter-clockwise
      {{0, 0, 10}, {0, 10, 0}, 50},   // north, then south-east: clockwise
  };
  for (const auto& d : dreiecke) {
    u = a = -1;
    EXPECT_EQ(BerechFlaechePolygon(d.rw, d.hw, 3, u, a), 0);
    EXPECT_NEAR(a, d.flaeche, 1e-12);
    EXPECT_NEAR(u, 34.1421356, 1e-7);
  }
  u = 55;
  EXPECT_EQ(BerechFlaechePolygon(rw, hw, 2, u, a), 0);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(u, 55);
  // Gauss-Krueger magnitudes: a 30 x 40 rectangle.
  const std::vector<double> gr = {3512345.5, 3512345.5, 3512375.5, 3512375.5};
  const std::vector<double> gh = {5498765.25, 5498805.25, 5498805.25, 5498765.25};
  EXPECT_EQ(BerechFlaechePolygon(gr, gh, 4, u, a), 0);
  EXPECT_NEAR(a, 1200, 1e-9);
  EXPECT_NEAR(u, 140, 1e-9);
  EXPECT_THROW(BerechFlaechePolygon(rw, hw, 5, u, a), std::out_of_range);
}

TEST(BerechnungFlaeche, Bogenflaeche) {
  double kb, lb, ks, ls;
  for (double r : {5.0, -5.0}) {
    EXPECT_EQ(BerechBogenflaeche(0, 0, 10, 0, r, kb, lb, ks, ls), 0);
    EXPECT_NEAR(kb, 15.7079633, 1e-7);
    EXPECT_NEAR(lb, 15.7079633, 1e-7);
    EXPECT_NEAR(ks, 39.2699082, 1e-7);
    EXPECT_NEAR(ls, 39.2699082, 1e-7);
  }
  kb = 99;
  EXPECT_EQ(BerechBogenflaeche(0, 0, 10, 0, 4, kb, lb, ks, ls), -1);
  EXPECT_EQ(kb, 99);
  // Chord 10, r 10: central angle 60 degrees, by hand.
  EXPECT_EQ(BerechBogenflaeche(0, 0, 10, 0, 10, kb, lb, ks, ls), 0);
  EXPECT_NEAR(kb, 10 * kPi / 3, 1e-12);
  EXPECT_NEAR(lb, 2 * kPi * 10 - 10 * kPi / 3, 1e-12);
  EXPECT_NEAR(ks, 100 * (kPi / 6 - std::sqrt(3) / 4), 1e-12);
  EXPECT_NEAR(ls, kPi * 100 - ks, 1e-12);
}

TEST(BerechnungFlaeche, BeispieleMitBogen) {
  struct Fall {
    Figur f;
    int n, code;
    double umring, bogen, flaeche;
  };
  const double halbkreis = 39.2699082, halbbogen = 15.7079633;
  const Fall faelle[] = {
      // The square with its east side as an arc bulging out (kind +1, r 5).
      {{{0, 0, 10, 10}, {0, 10, 10, 0}, {0, 0, 5, 0}, {0, 0, 1, 0}},
       4,
       0,
       30 + halbbogen,
       halbkreis,
       100 + halbkreis},
      // The same bulging in.
      {{{0, 0, 10, 10}, {0, 10, 10, 0}, {0, 0, 5, 0}, {0, 0, -1, 0}},
       4,
       0,
       30 + halbbogen,
       -halbkreis,
       100 - halbkreis},
      // A plain triangle (legs 10): counter-clockwise -50, clockwise +50, perimeter
      // 20 + 10 * sqrt(2).
      {{{0, 10, 0}, {0, 0, 10}, {0, 0, 0}, {0, 0, 0}}, 3, 0, 34.1421356, 0, -50},
      {{{0, 0, 10}, {0, 10, 0}, {0, 0, 0}, {0, 0, 0}}, 3, 0, 34.1421356, 0, 50},
      // A single point: full circle with kind 2, nothing with kind 1.
      {{{5}, {5}, {10}, {2}}, 1, 0, 62.8318531, 314.1592654, 314.1592654},
      {{{5}, {5}, {-10}, {2}}, 1, 0, 62.8318531, 314.1592654, 314.1592654},
      {{{5}, {5}, {10}, {1}}, 1, 0, 0, 0, 0},
      {{{5}, {5}, {10}, {-2}}, 1, 0, 62.8318531, -314.1592654, -314.1592654},
      // A lens of two arcs through two points 10 apart, r 5: a full circle.
      {{{0, 0}, {0, 10}, {5, 5}, {1, 1}}, 2, 0, 2 * halbbogen, 2 * halbkreis, 2 * halbkreis},
      // An impossible arc.
      {{{0, 0, 10, 10}, {0, 10, 10, 0}, {0, 0, 4, 0}, {0, 0, 1, 0}}, 4, -1, 20, 0, 0},
      // A kind that names no arc adds nothing.
      {{{0, 0, 10, 10}, {0, 10, 10, 0}, {0, 0, 5, 0}, {0, 0, 7, 0}}, 4, 0, 30, 0, 100},
  };
  for (const auto& c : faelle) {
    double u = -1, b = -1, a = -1;
    EXPECT_EQ(BerechFlaeche(c.f.RW, c.f.HW, c.f.r, c.f.art, c.n, u, b, a), c.code);
    EXPECT_NEAR(u, c.umring, 1e-7);
    if (c.code == 0) {
      EXPECT_NEAR(b, c.bogen, 1e-7);
      EXPECT_NEAR(a, c.flaeche, 1e-7);
    } else {
      EXPECT_EQ(b, -1);
      EXPECT_EQ(a, -1);
    }
  }
}

TEST(BerechnungFlaeche, BogenfigurGleichtVerdichtetemPolygon) {
  const Figur figuren[] = {
      {{0, 0, 10, 10}, {0, 10, 10, 0}, {7, 0, 7, 0}, {1, 0, -1, 0}},
      {{0, 0, 10, 10}, {0, 10, 10, 0}, {0, 7, 0, 8}, {0, 2, 0, -1}},
      {{0, 0, 10, 10}, {0, 10, 10, 0}, {6, 0, 0, 12}, {-2, 0, 0, 3}},
      {{0, 3, 12, 14, 6}, {0, 9, 11, 2, -4}, {9, 0, 20, 0, 7}, {1, 0, -2, 0, 2}},
      // Gauss-Krueger magnitudes, counter-clockwise (negative area).
      {{3512345.5, 3512375.5, 3512375.5, 3512345.5},
       {5498765.25, 5498765.25, 5498805.25, 5498805.25},
       {0, 25, 0, 30},
       {0, 1, 0, -2}},
  };
  for (const auto& f : figuren) {
    // Walked as given and the other way round (side k of the reversed walk
    // is side n - 1 - k of the given one): the same parcel, the area with
    // the other sign.
    Figur umgekehrt;
    const std::size_t n = f.RW.size();
    for (std::size_t i = 0; i < n; ++i) {
      umgekehrt.RW.push_back(f.RW[(n - i) % n]);
      umgekehrt.HW.push_back(f.HW[(n - i) % n]);
      umgekehrt.r.push_back(f.r[n - 1 - i]);
      umgekehrt.art.push_back(f.art[n - 1 - i]);
    }
    double vorwaerts = 0;
    const Figur* beide[] = {&f, &umgekehrt};
    for (const Figur* g : beide) {
      double u, b, a, erwartetA, erwartetU;
      ASSERT_EQ(BerechFlaeche(g->RW, g->HW, g->r, g->art, static_cast<int>(n), u, b, a), 0);
      Verdichtet(*g, erwartetA, erwartetU);
      EXPECT_NEAR(a, erwartetA, 1e-6) << f.RW[0] << (g == &f ? "" : " umgekehrt");
      EXPECT_NEAR(u, erwartetU, 1e-6) << f.RW[0] << (g == &f ? "" : " umgekehrt");
      if (g == &f)
        vorwaerts = a;
      else
        EXPECT_NEAR(a, -vorwaerts, 1e-6) << f.RW[0];
    }
  }
}

// A parcel walked either way round: 201 (4512100, 5601000), 202 (4512220,
// 5601000), 203 (4512220, 5601100), 204 (4512100, 5601100), the side 203 -
// 204 an arc of radius 80 bulging out (kind +1). Worked by hand: polygon
// 120 x 100 = 12000; chord 120 at r 80: central angle 2 asin(60 / 80) =
// 1.6961242 rad, segment 80^2 / 2 (phi - sin phi) = 2252.695732, arc
// 80 phi = 135.689933, perimeter 120 + 100 + 100 + 135.689933. Walked 201,
// 202, 203, 204 (counter-clockwise) the area is -(12000 + 2252.695732): the
// segment enlarged only a clockwise walk and shrank this one to -9747.304.
// Inward (kind -1) it reduces either walk to 12000 - 2252.695732.
TEST(BerechnungFlaeche, BogenWirktUnabhaengigVomUmlaufsinn) {
  const double seg = 2252.695732, umring = 320 + 135.689933;
  struct Fall {
    Figur f;
    double bogen, flaeche;
  };
  const std::vector<double> rw = {4512100, 4512220, 4512220, 4512100};
  const std::vector<double> hw = {5601000, 5601000, 5601100, 5601100};
  const std::vector<double> rwu = {4512100, 4512100, 4512220, 4512220};
  const std::vector<double> hwu = {5601000, 5601100, 5601100, 5601000};
  const Fall faelle[] = {
      {{rw, hw, {0, 0, 80, 0}, {0, 0, 1, 0}}, -seg, -(12000 + seg)},
      {{rwu, hwu, {0, 80, 0, 0}, {0, 1, 0, 0}}, seg, 12000 + seg},
      {{rw, hw, {0, 0, -80, 0}, {0, 0, -1, 0}}, seg, -(12000 - seg)},
      {{rwu, hwu, {0, -80, 0, 0}, {0, -1, 0, 0}}, -seg, 12000 - seg},
  };
  for (const Fall& c : faelle) {
    double u = 0, b = 0, a = 0;
    ASSERT_EQ(BerechFlaeche(c.f.RW, c.f.HW, c.f.r, c.f.art, 4, u, b, a), 0);
    EXPECT_NEAR(b, c.bogen, 1e-6) << c.flaeche;
    EXPECT_NEAR(a, c.flaeche, 1e-6) << c.flaeche;
    EXPECT_NEAR(u, umring, 1e-6) << c.flaeche;
  }
}

TEST(BerechnungFlaeche, KurzeFelderWerdenAbgewiesen) {
  const std::vector<double> rw = {0, 0, 10}, hw = {0, 10, 10}, r = {0, 0, 0};
  const std::vector<std::int16_t> art = {0, 0};
  double u, b, a;
  EXPECT_THROW(BerechFlaeche(rw, hw, r, art, 3, u, b, a), std::out_of_range);
}

TEST(BerechnungFlaeche, ReduktionGaussKrueger) {
  struct Fall {
    double RW;
    int code;
    double faktor;
  };
  const double f100 = (100000.0 / 6381000) * (100000.0 / 6381000);  // 0.0002455967
  const double f500 = (500000.0 / 6381000) * (500000.0 / 6381000);
  const Fall faelle[] = {
      {3500000, 0, 0},
      {3600000, 0, f100},
      {3400000, 0, f100},
      {1000000, 0, f500},
      {2000000, 0, f500},
      {9600000, 0, f100},
      {10000000, 0, f500},
      {500000, 0, 0},
      {100000, 0, (400000.0 / 6381000) * (400000.0 / 6381000)},
      {99999, -1, 0},
      {10000000.001, -1, 0},
      {-5, -1, 0},
  };
  EXPECT_NEAR(f100, 0.0002455967, 1e-10);
  for (const auto& f : faelle) {
    double faktor = 123;
    EXPECT_EQ(BerechFlaechenreduktionGK(f.RW, faktor), f.code) << f.RW;
    if (f.code == 0) {
      EXPECT_NEAR(faktor, f.faktor, 1e-15) << f.RW;
    } else {
      EXPECT_EQ(faktor, 123);
    }
  }
}

}  // namespace
