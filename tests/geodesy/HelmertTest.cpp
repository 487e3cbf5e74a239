// Helmert transformation: parameters against an independent complex-number
// least-squares solution, residual properties, rotations about the centroid,
// degenerate control points at Gauss-Krüger magnitudes and the messages.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "PasspunkteTestHilfe.h"
#include "geodesy/BerechnungsmodulHelmertAffin.h"
#include "store/Meldung.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);

struct Ergebnis {
  double ys = -1, xs = -1, Ys = -1, Xs = -1, a = -7, b = -7, maxAbstand = -1, m = -1, eps = -1;
  Berechnungscode code = 99;
  std::vector<double> vy, vx, wl;
};

Ergebnis Rechnen(const Passpunkte& p, int massstabFrei, bool stumm = true) {
  Ergebnis e;
  e.vy.assign(p.n(), -5);
  e.vx.assign(p.n(), -5);
  e.wl.assign(p.n(), -5);
  HelAffHelmertParameter(p.nr, p.ra, p.ha, p.rn, p.hn, e.vy, e.vx, e.wl, p.n(), massstabFrei, e.ys,
                         e.xs, e.Ys, e.Xs, e.a, e.b, e.maxAbstand, e.m, e.eps, e.code, stumm);
  return e;
}

// Independent solution: with z = y + i x and w = Y + i X the model is
// w = t + c z with c = a - i b; least squares gives c = S(w' conj z') / S|z'|^2
// on coordinates reduced to their means (long double, reduced to the first
// point first).
void KomplexLoesung(const Passpunkte& p, double& a, double& b) {
  using C = std::complex<long double>;
  const int n = p.n();
  C zm = 0, wm = 0;
  std::vector<C> z(n), w(n);
  for (int i = 0; i < n; ++i) {
    z[i] = C((long double)p.ra[i] - p.ra[0], (long double)p.ha[i] - p.ha[0]);
    w[i] = C((long double)p.rn[i] - p.rn[0], (long double)p.hn[i] - p.hn[0]);
    zm += z[i];
    wm += w[i];
  }
  zm /= (long double)n;
  wm /= (long double)n;
  C zaehler = 0;
  long double nenner = 0;
  for (int i = 0; i < n; ++i) {
    zaehler += (w[i] - wm) * std::conj(z[i] - zm);
    nenner += std::norm(z[i] - zm);
  }
  const C c = zaehler / nenner;
  a = static_cast<double>(c.real());
  b = static_cast<double>(-c.imag());
}

// Control points at Gauss-Krüger magnitudes, new = rotated by eps (degrees),
// scaled by m and shifted, plus a fixed pattern of centimetre noise.
Passpunkte GKFeld(int n, double epsGrad, double m, bool rauschen) {
  Passpunkte p;
  const double e = epsGrad * kPi / 180.0;
  for (int i = 0; i < n; ++i) {
    const double r = 3512345.678 + 37.1 * i + 251.3 * std::sin(1.7 * i);
    const double h = 5534567.891 + 411.9 * std::cos(2.3 * i) - 13.7 * i;
    const double dy = r - 3512000.0, dx = h - 5534000.0;
    double R = 3498000.0 + m * (std::cos(e) * dy + std::sin(e) * dx);
    double H = 5541000.0 + m * (std::cos(e) * dx - std::sin(e) * dy);
    if (rauschen) {
      R += 0.013 * std::sin(5.1 * i + 0.3);
      H += 0.011 * std::cos(3.7 * i + 0.9);
    }
    p.dazu(r, h, R, H);
  }
  return p;
}

}  // namespace

TEST(HelmertParameter, GegenKomplexeLoesungBeiGKKoordinaten) {
  for (double eps : {0.0, 33.3, 123.4, 271.0}) {
    for (int frei : {1, 0}) {
      const Passpunkte p = GKFeld(12, eps, 1.0000123, true);
      const Ergebnis e = Rechnen(p, frei);
      ASSERT_EQ(e.code, 0);
      double a = 0, b = 0;
      KomplexLoesung(p, a, b);
      if (frei == 0) {
        const double m = std::hypot(a, b);
        a /= m;
        b /= m;
        EXPECT_NEAR(e.m, 1.0, 1e-15);
      } else {
        EXPECT_NEAR(e.m, std::hypot(a, b), 1e-12);
      }
      EXPECT_NEAR(e.a, a, 1e-12) << eps;
      EXPECT_NEAR(e.b, b, 1e-12) << eps;
      double w = std::atan2(b, a) * 180.0 / kPi;
      if (w < 0) w += 360.0;
      EXPECT_NEAR(e.eps, w, 1e-9);
      EXPECT_NEAR(e.eps, eps, 2e-3);  // centimetre noise over a few hundred metres
      // A free translation: the residuals sum to zero in both coordinates.
      double sy = 0, sx = 0;
      for (int i = 0; i < p.n(); ++i) {
        sy += e.vy[i];
        sx += e.vx[i];
        EXPECT_NEAR(e.wl[i], std::hypot(e.vy[i], e.vx[i]), 1e-12);
        // The residual is the given new coordinate minus the transformed one.
        double R = 0, H = 0;
        HelAffHelmertNeupunkt(p.ra[i], p.ha[i], R, H, e.ys, e.xs, e.Ys, e.Xs, e.a, e.b);
        EXPECT_NEAR(e.vy[i], p.rn[i] - R, 1e-7);
        EXPECT_NEAR(e.vx[i], p.hn[i] - H, 1e-7);
      }
      EXPECT_NEAR(sy, 0.0, 1e-7);
      EXPECT_NEAR(sx, 0.0, 1e-7);
      if (frei) {
        EXPECT_LT(e.wl[0], 0.05);
      }
    }
  }
}

TEST(HelmertParameter, DrehungenUmDenSchwerpunkt) {
  // New = old rotated by +90 degrees (every bearing + 100 gon): a point east
  // of the centroid goes south.
  struct Fall {
    double grad, a, b, eps;
  };
  for (const Fall& f : {Fall{90, 0, 1, 90}, Fall{-90, 0, -1, 270}, Fall{180, -1, 0, 180},
                        Fall{0, 1, 0, 0}, Fall{225, -std::sqrt(0.5), -std::sqrt(0.5), 225}}) {
    const Passpunkte p = GKFeld(5, f.grad, 1.0, false);
    const Ergebnis e = Rechnen(p, 1);
    ASSERT_EQ(e.code, 0);
    EXPECT_NEAR(e.a, f.a, 1e-12) << f.grad;
    EXPECT_NEAR(e.b, f.b, 1e-12) << f.grad;
    EXPECT_NEAR(e.m, 1.0, 1e-12);
    EXPECT_NEAR(e.eps, f.eps, 1e-9) << f.grad;
    for (double v : e.wl) EXPECT_LT(v, 1e-6);
  }
  // Small example: east (100 gon) becomes south (200 gon), eps = 90 degrees.
  Passpunkte p;
  p.dazu(0, 0, 0, 0);
  p.dazu(10, 0, 0, -10);
  p.dazu(0, 10, 10, 0);
  const Ergebnis e = Rechnen(p, 1);
  EXPECT_NEAR(e.eps, 90.0, 1e-12);
}

TEST(HelmertParameter, ZweiPasspunkte) {
  Passpunkte p;
  p.dazu(3500100.0, 5500200.0, 3600100.0, 5400200.0);
  p.dazu(3500400.0, 5500600.0, 3600700.0, 5401000.0);  // new distance twice the old one
  // Free scale: exact, residuals exactly zero.
  Ergebnis e = Rechnen(p, 1);
  ASSERT_EQ(e.code, 0);
  EXPECT_NEAR(e.m, 2.0, 1e-12);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(e.vy[i], 0.0);
    EXPECT_EQ(e.vx[i], 0.0);
    EXPECT_EQ(e.wl[i], 0.0);
    double R = 0, H = 0;
    HelAffHelmertNeupunkt(p.ra[i], p.ha[i], R, H, e.ys, e.xs, e.Ys, e.Xs, e.a, e.b);
    EXPECT_NEAR(R, p.rn[i], 1e-6);
    EXPECT_NEAR(H, p.hn[i], 1e-6);
  }
  // Fixed scale: the mismatch of 500 m in length shows in the residuals,
  // 125 m along the line at each end, in opposite directions.
  e = Rechnen(p, 0);
  ASSERT_EQ(e.code, 0);
  EXPECT_NEAR(e.m, 1.0, 1e-15);
  EXPECT_NEAR(e.wl[0], 250.0, 1e-6);
  EXPECT_NEAR(e.wl[1], 250.0, 1e-6);
  EXPECT_NEAR(e.vy[0] + e.vy[1], 0.0, 1e-6);
  EXPECT_NEAR(e.vx[0] + e.vx[1], 0.0, 1e-6);
}

TEST(HelmertParameter, FesterMassstabZeigtVergroesserung) {
  Passpunkte p;
  for (auto [r, h] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {0.0, 100.0}, {100.0, 100.0}}) {
    p.dazu(3500000 + r, 5500000 + h, 3500000 + 2 * r, 5500000 + 2 * h);
  }
  const Ergebnis e = Rechnen(p, 0);
  ASSERT_EQ(e.code, 0);
  EXPECT_NEAR(e.a, 1.0, 1e-12);
  EXPECT_NEAR(e.b, 0.0, 1e-12);
  EXPECT_NEAR(e.m, 1.0, 1e-12);
  for (double v : e.wl) EXPECT_NEAR(v, std::sqrt(2.0) * 50.0, 1e-6);
}

TEST(HelmertParameter, FehlerfaelleUndMeldungen) {
  MeldungsProtokoll().clear();
  Passpunkte eins;
  eins.dazu(1, 2, 3, 4);
  Ergebnis e = Rechnen(eins, 1, false);
  EXPECT_EQ(e.code, -1);
  EXPECT_EQ(e.ys, -1);  // nothing written
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Fehler bei der Transformationsberechnung:\rzu wenig Paßpunkte !");
  EXPECT_EQ(MeldungsProtokoll()[0].titel, "Quorvane");

  // Three identical old points at Gauss-Krüger magnitudes: no extent.
  MeldungsProtokoll().clear();
  Passpunkte gleich;
  for (int i = 0; i < 3; ++i) gleich.dazu(3512345.678, 5534567.891, 3500000.0 + i, 5500000.0);
  e = Rechnen(gleich, 1, false);
  EXPECT_EQ(e.code, -1);
  EXPECT_EQ(e.a, -7);
  EXPECT_EQ(e.ys, 3512345.678);
  EXPECT_EQ(e.maxAbstand, 0.0);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Versuchte Division durch Null !\rAnzahl der Paßpunkte:  3");

  // Identical new points: with fixed scale no rotation exists; free scale
  // gives a = b = 0, m = 0, eps = 90.
  Passpunkte neuGleich;
  for (int i = 0; i < 3; ++i)
    neuGleich.dazu(3500000.0 + 10 * i, 5500000.0 + 3 * i * i, 3512345.678, 5534567.891);
  e = Rechnen(neuGleich, 0);
  EXPECT_EQ(e.code, -1);
  e = Rechnen(neuGleich, 1);
  EXPECT_EQ(e.code, 0);
  EXPECT_EQ(e.a, 0.0);
  EXPECT_EQ(e.b, 0.0);
  EXPECT_EQ(e.m, 0.0);
  EXPECT_EQ(e.eps, 90.0);

  // New points mirrored against the old ones (Hochwert negated), with and
  // without Gauss-Krueger magnitudes: [Yy] + [Xx] = 0 and [Yx] - [Xy] = 0,
  // so a = b = 0. With fixed scale no rotation exists: the fit fails like
  // coinciding new points and leaves a, b, m, eps and the residuals alone;
  // with free scale a = b = 0, m = 0 and eps = 90.
  for (const double R : {0.0, 3512300.0}) {
    Passpunkte gespiegelt;
    for (auto [r, h] : {std::pair{101.0, 200.0}, {99.0, 200.0}, {100.0, 201.0}, {100.0, 199.0}})
      gespiegelt.dazu(R + r, h, R + r, -h);
    MeldungsProtokoll().clear();
    e = Rechnen(gespiegelt, 0, false);
    EXPECT_EQ(e.code, -1) << R;
    EXPECT_EQ(e.a, -7);
    EXPECT_EQ(e.b, -7);
    EXPECT_EQ(e.m, -1);
    EXPECT_EQ(e.eps, -1);
    for (double v : e.vy) EXPECT_EQ(v, -5);
    for (double v : e.wl) EXPECT_EQ(v, -5);
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_EQ(MeldungsProtokoll()[0].text,
              "Versuchte Division durch Null !\rAnzahl der Paßpunkte:  4");
    e = Rechnen(gespiegelt, 1);
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.a, 0.0);
    EXPECT_EQ(e.b, 0.0);
    EXPECT_EQ(e.m, 0.0);
    EXPECT_EQ(e.eps, 90.0);
  }

  // More than 101 control points are refused; 101 are fine.
  const Passpunkte viele = GKFeld(102, 10, 1, true);
  e = Rechnen(viele, 1);
  EXPECT_EQ(e.code, -1);
  EXPECT_EQ(e.ys, -1);
  EXPECT_EQ(Rechnen(GKFeld(101, 10, 1, true), 1).code, 0);

  // Silenced: no message at all.
  MeldungsProtokoll().clear();
  EXPECT_EQ(Rechnen(eins, 1, true).code, -1);
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

TEST(HelmertNeupunkt, PruefungGegenDasPasspunktfeld) {
  double R = 0, H = 0;
  // Identity parameters, centroid (100, 200), field radius 50.
  EXPECT_EQ(HelAffHelmertNeupunktSigmamax(150, 200, R, H, 100, 200, 100, 200, 1, 0, 50), 0);
  EXPECT_EQ(R, 150);
  EXPECT_EQ(H, 200);
  EXPECT_EQ(HelAffHelmertNeupunktSigmamax(130, 240.0001, R, H, 100, 200, 100, 200, 1, 0, 50), -1);
  EXPECT_EQ(R, 130);  // written also outside
  EXPECT_EQ(HelAffHelmertNeupunktSigmamax(100, 200, R, H, 100, 200, 100, 200, 1, 0, 0), -1);

  double s1 = 0, s2 = 0, m1 = 0, m2 = 0;
  const std::vector<double> r = {3, 5}, h = {10, 20};
  HelAffSchwerpunkt(r, h, s1, s2, m1, m2, 2, true);
  EXPECT_EQ(s1, 8);
  EXPECT_EQ(s2, 30);
  EXPECT_EQ(m1, 4);
  EXPECT_EQ(m2, 15);
  HelAffSchwerpunkt(r, h, s1, s2, m1, m2, 1, true);
  EXPECT_EQ(m1, 3);
  EXPECT_EQ(m2, 10);
}

namespace {

// The quadrant rule of the rotation angle, worked out by hand: atan of the
// ratio, 90 / 270 on the axis, + 180 on the western half, + 360 while
// negative; never 360 and never negative.
TEST(HelmertDrehwinkel, Quadranten) {
  struct Fall {
    double c, s, grad;
  };
  const double w30 = std::sqrt(3.0);
  const std::vector<Fall> faelle = {
      {1, 0, 0},         {0, 1, 90},       {0, -1, 270},      {-1, 0, 180},
      {0, 0, 90},        {1, 1, 45},       {-1, 1, 135},      {-1, -1, 225},
      {1, -1, 315},      {w30, 1, 30},     {-w30, -1, 210},   {1, -w30, 300},
      {1, -1e-300, 0},  // a hair below 360 is 0, never 360
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.c) + " " + std::to_string(f.s));
    const double w = HelAffDrehwinkel(f.c, f.s);
    EXPECT_NEAR(w, f.grad, 1e-12);
    EXPECT_GE(w, 0.0);
    EXPECT_LT(w, 360.0);
  }
}

}  // namespace
