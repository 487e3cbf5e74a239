// Affine transformation: parameters against an independent least-squares
// solution, the identity, a similarity and a map with two scales, the
// singular cases at Gauss-Krüger magnitudes and the field test.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PasspunkteTestHilfe.h"
#include "geodesy/BerechnungsmodulHelmertAffin.h"
#include "store/Meldung.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);

struct Ergebnis {
  double ys = -1, xs = -1, Ys = -1, Xs = -1;
  double A11 = 9, A12 = 9, A10 = 9, A21 = 9, A22 = 9, A20 = 9;
  double maxAbstand = -1, m1 = -1, m2 = -1, w1 = -1, w2 = -1;
  int singulaer = 7;
  Berechnungscode code = 99;
  std::vector<double> vy, vx, wl;
};

Ergebnis Rechnen(const Passpunkte& p, bool stumm = true) {
  Ergebnis e;
  e.vy.assign(p.n(), -5);
  e.vx.assign(p.n(), -5);
  e.wl.assign(p.n(), -5);
  HelAffAffinParameter(p.nr, p.ra, p.ha, p.rn, p.hn, e.vy, e.vx, e.wl, p.n(), e.ys, e.xs, e.Ys,
                       e.Xs, e.A11, e.A12, e.A10, e.A21, e.A22, e.A20, e.maxAbstand, e.m1, e.m2,
                       e.w1, e.w2, e.singulaer, e.code, stumm);
  return e;
}

// Independent solution: each new coordinate c = p0 + p1*HW + p2*RW fitted
// by its own 3x3 normal equations, formed in long double on coordinates
// relative to the first point and solved by Cramer's rule.
void Ausgleichen(const Passpunkte& p, bool hochwert, double& p0, double& p1, double& p2) {
  long double N[3][3] = {}, r[3] = {};
  for (int i = 0; i < p.n(); ++i) {
    const long double f[3] = {1.0L, (long double)p.ha[i] - p.ha[0], (long double)p.ra[i] - p.ra[0]};
    const long double c =
        hochwert ? (long double)p.hn[i] - p.hn[0] : (long double)p.rn[i] - p.rn[0];
    for (int j = 0; j < 3; ++j) {
      r[j] += f[j] * c;
      for (int k = 0; k < 3; ++k) N[j][k] += f[j] * f[k];
    }
  }
  auto det = [](long double m[3][3]) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  const long double d = det(N);
  long double x[3];
  for (int k = 0; k < 3; ++k) {
    long double M[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) M[i][j] = (j == k) ? r[i] : N[i][j];
    x[k] = det(M) / d;
  }
  p1 = static_cast<double>(x[1]);
  p2 = static_cast<double>(x[2]);
  // Back to full coordinates.
  const long double base = hochwert ? p.hn[0] : p.rn[0];
  p0 = static_cast<double>(base + x[0] - x[1] * p.ha[0] - x[2] * p.ra[0]);
}

}  // namespace

TEST(AffinParameter, GegenUnabhaengigeLoesungBeiGKKoordinaten) {
  Passpunkte p;
  for (int i = 0; i < 9; ++i) {
    const double r = 3512345.678 + 123.4 * std::sin(1.3 * i) + 11.0 * i;
    const double h = 5534567.891 + 210.9 * std::cos(0.7 * i) - 17.0 * i;
    const double dr = r - 3512000, dh = h - 5534000;
    const double H = 5400000.0 + 1.0003 * dh + 0.0021 * dr + 0.012 * std::sin(4.1 * i);
    const double R = 3600000.0 - 0.0017 * dh + 0.9994 * dr + 0.009 * std::cos(2.9 * i);
    p.dazu(r, h, R, H);
  }
  const Ergebnis e = Rechnen(p);
  ASSERT_EQ(e.code, 0);
  EXPECT_EQ(e.singulaer, 0);
  double a10, a11, a12, a20, a21, a22;
  Ausgleichen(p, true, a10, a11, a12);
  Ausgleichen(p, false, a20, a21, a22);
  EXPECT_NEAR(e.A11, a11, 1e-11);
  EXPECT_NEAR(e.A12, a12, 1e-11);
  EXPECT_NEAR(e.A21, a21, 1e-11);
  EXPECT_NEAR(e.A22, a22, 1e-11);
  EXPECT_NEAR(e.A10, a10, 1e-4);  // shifts: a few 1e-11 times 5.5e6 m
  EXPECT_NEAR(e.A20, a20, 1e-4);
  // Transformed points agree with the independent solution to 1e-6 m, and
  // the residuals sum to zero (free translation).
  double sy = 0, sx = 0;
  for (int i = 0; i < p.n(); ++i) {
    double R = 0, H = 0;
    HelAffAffinNeupunkt(p.ra[i], p.ha[i], R, H, e.A11, e.A12, e.A10, e.A21, e.A22, e.A20);
    EXPECT_NEAR(H, a10 + a11 * p.ha[i] + a12 * p.ra[i], 1e-6);
    EXPECT_NEAR(e.vy[i], p.rn[i] - R, 1e-9);
    EXPECT_NEAR(e.vx[i], p.hn[i] - H, 1e-9);
    EXPECT_LT(e.wl[i], 0.03);
    sy += e.vy[i];
    sx += e.vx[i];
  }
  EXPECT_NEAR(sy, 0.0, 1e-7);
  EXPECT_NEAR(sx, 0.0, 1e-7);
}

TEST(AffinParameter, IdentitaetAehnlichkeitUndZweiMassstaebe) {
  auto feld = [](auto abbildung) {
    Passpunkte p;
    for (auto [r, h] : {std::pair{0.0, 0.0}, {120.0, 10.0}, {30.0, 95.0}, {140.0, 160.0}}) {
      double R, H;
      abbildung(r, h, R, H);
      p.dazu(3500000 + r, 5500000 + h, 3500000 + R, 5500000 + H);
    }
    return p;
  };
  // Identity.
  Ergebnis e = Rechnen(feld([](double r, double h, double& R, double& H) {
    R = r;
    H = h;
  }));
  ASSERT_EQ(e.code, 0);
  EXPECT_NEAR(e.A11, 1, 1e-12);
  EXPECT_NEAR(e.A22, 1, 1e-12);
  EXPECT_NEAR(e.A12, 0, 1e-12);
  EXPECT_NEAR(e.A21, 0, 1e-12);
  EXPECT_NEAR(e.A10, 0, 1e-6);
  EXPECT_NEAR(e.A20, 0, 1e-6);
  EXPECT_NEAR(e.m1, 1, 1e-12);
  EXPECT_NEAR(e.m2, 1, 1e-12);
  EXPECT_NEAR(e.w1, 0, 1e-9);
  EXPECT_NEAR(e.w2, 90, 1e-9);
  for (double v : e.wl) EXPECT_LT(v, 1e-8);

  // Similarity with rotation 250 degrees and scale 1.5.
  const double eps = 250.0 * kPi / 180.0, m = 1.5;
  e = Rechnen(feld([&](double r, double h, double& R, double& H) {
    R = m * (std::cos(eps) * r + std::sin(eps) * h);
    H = m * (std::cos(eps) * h - std::sin(eps) * r);
  }));
  ASSERT_EQ(e.code, 0);
  EXPECT_NEAR(e.m1, 1.5, 1e-10);  // input rounding at 5.5e6 m over 150 m
  EXPECT_NEAR(e.m2, 1.5, 1e-10);
  EXPECT_NEAR(e.w1, 250.0, 1e-9);
  EXPECT_NEAR(e.w2, 340.0, 1e-9);

  // New HW = 2 * old HW, RW unchanged.
  e = Rechnen(feld([](double r, double h, double& R, double& H) {
    R = r;
    H = 2 * h;
  }));
  ASSERT_EQ(e.code, 0);
  EXPECT_NEAR(e.m1, 2, 1e-12);
  EXPECT_NEAR(e.m2, 1, 1e-12);
}

TEST(AffinParameter, SingulaerMeldetFehlerStattAlterWerte) {
  // Two control points, three on one line, three identical: all at
  // Gauss-Krüger magnitudes.
  Passpunkte zwei, linie, gleich;
  zwei.dazu(3512345.678, 5534567.891, 3512345.0, 5534567.0);
  zwei.dazu(3512645.123, 5534967.456, 3512645.0, 5534967.0);
  for (int i = 0; i < 3; ++i) {
    linie.dazu(3512345.678 + 0.3 * i * 100, 5534567.891 + 0.7 * i * 100, 1000.0 + i,
               2000.0 - i * i);
    gleich.dazu(3512345.678, 5534567.891, 1000.0 + i, 2000.0);
  }
  for (const Passpunkte* p : {&zwei, &linie, &gleich}) {
    MeldungsProtokoll().clear();
    const Ergebnis e = Rechnen(*p, false);
    EXPECT_EQ(e.code, -1);
    EXPECT_EQ(e.singulaer, 1);
    EXPECT_EQ(e.A11, 9);
    EXPECT_EQ(e.A20, 9);
    EXPECT_EQ(e.m1, -1);
    EXPECT_EQ(e.vy[0], -5);
    EXPECT_NE(e.ys, -1);  // centroids are written
    EXPECT_TRUE(MeldungsProtokoll().empty());
  }
  // Fewer than two points: message, nothing written.
  MeldungsProtokoll().clear();
  Passpunkte eins;
  eins.dazu(1, 2, 3, 4);
  const Ergebnis e = Rechnen(eins, false);
  EXPECT_EQ(e.code, -1);
  EXPECT_EQ(e.ys, -1);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Fehler bei der Transformationsberechnung:\rzu wenig Paßpunkte !");
}

TEST(AffinNeupunkt, PruefungGegenDasPasspunktfeld) {
  double R = 0, H = 0;
  // Maximaler Abstand 0: only the centroid itself passes.
  EXPECT_EQ(HelAffAffinNeupunktSigmamax(100, 200, R, H, 100, 200, 1, 0, 0, 0, 1, 0, 0), 0);
  EXPECT_EQ(HelAffAffinNeupunktSigmamax(100.001, 200, R, H, 100, 200, 1, 0, 0, 0, 1, 0, 0), -1);
  EXPECT_EQ(R, 100.001);  // written also outside
  // On the circle.
  EXPECT_EQ(HelAffAffinNeupunktSigmamax(130, 240, R, H, 100, 200, 1, 0, 0, 0, 1, 0, 50), 0);
  // HW' = A10 + A11 HW + A12 RW, RW' = A20 + A21 HW + A22 RW.
  HelAffAffinNeupunkt(10, 20, R, H, 2, 3, 1, 5, 7, 4);
  EXPECT_EQ(H, 1 + 2 * 20 + 3 * 10);
  EXPECT_EQ(R, 4 + 5 * 20 + 7 * 10);
}
