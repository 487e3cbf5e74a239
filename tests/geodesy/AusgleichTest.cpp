// Free-stationing fit and detail points, best-fit line and circle, the
// Gauss-Jordan inverter and the array statistics.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "geodesy/BerechnungsmodulAusgleich.h"
#include "store/Meldung.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);
double Rad(double gon) { return gon * kPi / 200.0; }

// ---- free stationing ------------------------------------------------------

struct Messung {
  std::vector<std::string> nr;
  std::vector<double> r, vk, s, rw, hw;
  int n() const { return static_cast<int>(r.size()); }
};

// Targets seen from the station (sr, sh) with the circle's zero at bearing
// eps; noise (metres) added to the known coordinates by a fixed pattern.
Messung Stationsmessung(double sr, double sh, double eps, int n, double rauschen) {
  Messung m;
  for (int i = 0; i < n; ++i) {
    const double t = std::fmod(17.0 + 97.3 * i + 11.1 * std::sin(i), 400.0);
    const double d = 35.0 + 23.7 * i + 9.0 * std::cos(2.0 * i);
    const double vk = 96.0 + 0.9 * i;
    m.nr.push_back(std::to_string(100 + i));
    double r = t - eps;
    while (r < 0) r += 400.0;
    m.r.push_back(r);
    m.vk.push_back(vk);
    m.s.push_back(d / std::sin(Rad(vk)));
    m.rw.push_back(sr + d * std::sin(Rad(t)) + rauschen * std::sin(3.3 * i + 1.0));
    m.hw.push_back(sh + d * std::cos(Rad(t)) + rauschen * std::cos(2.1 * i + 0.4));
  }
  return m;
}

struct Station {
  double sRW = -1, sHW = -1, sy = -1, sx = -1, a = -9, b = -9, RW = -1, HW = -1, M = -1, eps = -1,
         MK = -2, ML = -2;
  std::vector<double> vy, vx, wl;
  Berechnungscode code = 99;
};

Station Stationieren(const Messung& m, int art) {
  Station s;
  s.vy.assign(m.n(), -5);
  s.vx.assign(m.n(), -5);
  s.wl.assign(m.n(), -5);
  s.code =
      BerechFreieStationierung(m.nr, m.r, m.vk, m.s, m.rw, m.hw, m.n(), s.sRW, s.sHW, s.sy, s.sx,
                               s.a, s.b, s.RW, s.HW, art, s.M, s.eps, s.vy, s.vx, s.wl, s.MK, s.ML);
  return s;
}

// Independent similarity fit in complex form (w = t + c z, c = a - i b) from
// local coordinates computed here; returns a, b and the image of the local
// origin (the station).
void KomplexStation(const Messung& m, double& a, double& b, double& RW, double& HW) {
  using C = std::complex<long double>;
  const int n = m.n();
  std::vector<C> z(n), w(n);
  C zm = 0, wm = 0;
  for (int i = 0; i < n; ++i) {
    const long double d = m.s[i] * std::sin((long double)Rad(m.vk[i]));
    z[i] = C(d * std::sin((long double)Rad(m.r[i])), d * std::cos((long double)Rad(m.r[i])));
    w[i] = C((long double)m.rw[i] - m.rw[0], (long double)m.hw[i] - m.hw[0]);
    zm += z[i];
    wm += w[i];
  }
  zm /= (long double)n;
  wm /= (long double)n;
  C num = 0;
  long double den = 0;
  for (int i = 0; i < n; ++i) {
    num += (w[i] - wm) * std::conj(z[i] - zm);
    den += std::norm(z[i] - zm);
  }
  const C c = num / den;
  const C st = wm + c * (C(0) - zm);
  a = (double)c.real();
  b = (double)-c.imag();
  RW = (double)(m.rw[0] + st.real());
  HW = (double)(m.hw[0] + st.imag());
}

}  // namespace

TEST(AusgleichFreieStationierung, FehlerfreieMessungenBeiGKKoordinaten) {
  for (double eps : {0.0, 123.4567, 399.9}) {
    const Messung m = Stationsmessung(3512345.678, 5534567.891, eps, 6, 0.0);
    for (int art : {2, 3}) {
      const Station s = Stationieren(m, art);
      ASSERT_EQ(s.code, 0);
      EXPECT_NEAR(s.RW, 3512345.678, 1e-6);
      EXPECT_NEAR(s.HW, 5534567.891, 1e-6);
      // Known coordinates rounded at 5.5e6 m over some 100 m: 1e-11 relative.
      EXPECT_NEAR(s.a, std::cos(Rad(eps)), 1e-10);
      EXPECT_NEAR(s.b, std::sin(Rad(eps)), 1e-10);
      EXPECT_NEAR(std::remainder(s.eps - eps, 400.0), 0.0, 1e-8);
      EXPECT_NEAR(s.M, 1.0, 1e-10);
      for (double v : s.wl) EXPECT_LT(v, 1e-6);
      EXPECT_LT(s.MK, 1e-6);
      EXPECT_NEAR(s.ML, std::sqrt(2.0) * s.MK, 1e-15);
    }
  }
}

TEST(AusgleichFreieStationierung, GegenKomplexeLoesungMitRauschen) {
  const Messung m = Stationsmessung(3512345.678, 5534567.891, 271.3, 8, 0.012);
  const Station s = Stationieren(m, 2);
  ASSERT_EQ(s.code, 0);
  double a = 0, b = 0, RW = 0, HW = 0;
  KomplexStation(m, a, b, RW, HW);
  EXPECT_NEAR(s.a, a, 1e-12);
  EXPECT_NEAR(s.b, b, 1e-12);
  EXPECT_NEAR(s.M, std::hypot(a, b), 1e-12);
  EXPECT_NEAR(s.RW, RW, 1e-6);
  EXPECT_NEAR(s.HW, HW, 1e-6);
  double sy = 0, sx = 0, vv = 0;
  for (int i = 0; i < m.n(); ++i) {
    sy += s.vy[i];
    sx += s.vx[i];
    vv += s.wl[i] * s.wl[i];
    // A detail point from the target's own measurement (distance times M)
    // lands on the known coordinates minus the residuals.
    double R = 0, H = 0;
    ASSERT_EQ(BerechKleinpunkt(s.RW, s.HW, s.eps, m.r[i], m.vk[i], m.s[i] * s.M, R, H), 0);
    EXPECT_NEAR(R, m.rw[i] - s.vy[i], 1e-6);
    EXPECT_NEAR(H, m.hw[i] - s.vx[i], 1e-6);
  }
  EXPECT_NEAR(sy, 0.0, 1e-8);
  EXPECT_NEAR(sx, 0.0, 1e-8);
  EXPECT_NEAR(s.MK, std::sqrt(vv / (2 * m.n() - 4)), 1e-12);

  // Congruent: same rotation, scale 1, a^2 + b^2 = 1.
  const Station k = Stationieren(m, 3);
  ASSERT_EQ(k.code, 0);
  EXPECT_EQ(k.M, 1.0);
  EXPECT_NEAR(k.a * k.a + k.b * k.b, 1.0, 1e-15);
  EXPECT_NEAR(k.eps, s.eps, 1e-12);
}

TEST(AusgleichFreieStationierung, ZweiZieleUndDrehungDerRichtungen) {
  Messung m = Stationsmessung(3512345.678, 5534567.891, 10.0, 2, 0.05);
  Station s = Stationieren(m, 2);
  ASSERT_EQ(s.code, 0);
  EXPECT_EQ(s.MK, -2);  // no redundancy: left as passed in
  EXPECT_EQ(s.ML, -2);
  for (double v : s.wl) EXPECT_LT(v, 1e-6);
  s = Stationieren(m, 3);
  ASSERT_EQ(s.code, 0);
  EXPECT_NEAR(s.MK, std::sqrt(s.wl[0] * s.wl[0] + s.wl[1] * s.wl[1]), 1e-12);
  EXPECT_GT(s.MK, 0.001);

  // Turning every direction by +50 gon: the station stays, eps drops by 50.
  m = Stationsmessung(3512345.678, 5534567.891, 0.0, 5, 0.0);
  const Station vorher = Stationieren(m, 2);
  for (double& r : m.r) r += 50.0;
  const Station nachher = Stationieren(m, 2);
  ASSERT_EQ(nachher.code, 0);
  EXPECT_NEAR(nachher.RW, vorher.RW, 1e-6);
  EXPECT_NEAR(nachher.HW, vorher.HW, 1e-6);
  EXPECT_NEAR(nachher.eps, 350.0, 1e-9);
}

TEST(AusgleichFreieStationierung, ZuWenigeGleicheOderZuVieleZiele) {
  MeldungsProtokoll().clear();
  Messung eins = Stationsmessung(3512345.678, 5534567.891, 0.0, 1, 0.0);
  Station s = Stationieren(eins, 2);
  EXPECT_EQ(s.code, -1);
  EXPECT_EQ(s.RW, -1);  // no station from the input values
  EXPECT_EQ(s.a, -9);
  ASSERT_FALSE(MeldungsProtokoll().empty());
  EXPECT_EQ(MeldungsProtokoll().back().text.rfind("Versuchte Division durch Null !", 0), 0u);

  // Three measurements of one spot at Gauss-Krüger magnitudes.
  Messung gleich = Stationsmessung(3512345.678, 5534567.891, 0.0, 3, 0.0);
  for (int i = 1; i < 3; ++i) {
    gleich.r[i] = gleich.r[0];
    gleich.vk[i] = gleich.vk[0];
    gleich.s[i] = gleich.s[0];
  }
  s = Stationieren(gleich, 2);
  EXPECT_EQ(s.code, -1);
  EXPECT_EQ(s.RW, -1);

  Messung null;
  EXPECT_EQ(Stationieren(null, 3).code, -1);

  const Messung viele = Stationsmessung(3512345.678, 5534567.891, 0.0, 102, 0.0);
  s = Stationieren(viele, 2);
  EXPECT_EQ(s.code, -1);
  EXPECT_EQ(s.sRW, -1);
  EXPECT_EQ(Stationieren(Stationsmessung(3512345.678, 5534567.891, 0.0, 101, 0.0), 2).code, 0);
  MeldungsProtokoll().clear();
}

TEST(AusgleichKleinpunkt, RichtungenUndZenitwinkel) {
  double R = 0, H = 0;
  BerechKleinpunkt(1000, 2000, 0, 0, 100, 10, R, H);
  EXPECT_NEAR(R, 1000, 1e-12);
  EXPECT_NEAR(H, 2010, 1e-12);
  BerechKleinpunkt(1000, 2000, 350, 100, 100, 10, R, H);  // t = 50
  EXPECT_NEAR(R, 1000 + 10 * std::sqrt(0.5), 1e-12);
  EXPECT_NEAR(H, 2000 + 10 * std::sqrt(0.5), 1e-12);
  BerechKleinpunkt(1000, 2000, 12, 34, 0, 10, R, H);  // zenith: the station itself
  EXPECT_NEAR(R, 1000, 1e-12);
  EXPECT_NEAR(H, 2000, 1e-12);
}

// ---- best-fit line ---------------------------------------------------------

TEST(AusgleichGerade, BeispieleUndEntartung) {
  struct Fall {
    std::vector<double> rw, hw;
    double sr, sh, er, eh;
  };
  const std::vector<Fall> faelle = {
      {{3, 3, 3}, {1, 5, 2}, 3, 1, 3, 5},
      {{0, 10, 20}, {0, 0.1, 0}, 0, 1.0 / 30, 20, 1.0 / 30},
      // Gauss-Krüger magnitudes: points on HW = 5534567.891 + 0.25 (RW - 3512345.678),
      // irregularly spaced; both regressions give that line.
      {{3512345.678, 3512352.678, 3512364.678, 3512375.678},
       {5534567.891, 5534569.641, 5534572.641, 5534575.391},
       3512345.678,
       5534567.891,
       3512375.678,
       5534575.391},
  };
  for (const Fall& f : faelle) {
    double sr = 0, sh = 0, er = 0, eh = 0;
    ASSERT_EQ(BerechAusgleichendeGerade(f.rw, f.hw, static_cast<int>(f.rw.size()), sr, sh, er, eh),
              0);
    EXPECT_NEAR(sr, f.sr, 1e-7);
    EXPECT_NEAR(sh, f.sh, 1e-7);
    EXPECT_NEAR(er, f.er, 1e-7);
    EXPECT_NEAR(eh, f.eh, 1e-7);
  }
  // One point, identical points (also at GK magnitudes), no points: -1.
  for (const std::vector<double>& r :
       {std::vector<double>{5}, std::vector<double>{3512345.678, 3512345.678, 3512345.678}}) {
    std::vector<double> h(r.size(), r.size() == 1 ? 7.0 : 5534567.891);
    double sr = 11, sh = 12, er = 13, eh = 14;
    EXPECT_EQ(BerechAusgleichendeGerade(r, h, static_cast<int>(r.size()), sr, sh, er, eh), -1);
    EXPECT_EQ(sr, 11);
    EXPECT_EQ(eh, 14);
  }
  double sr = 0, sh = 0, er = 0, eh = 0;
  EXPECT_EQ(BerechAusgleichendeGerade({}, {}, 0, sr, sh, er, eh), -1);
}

// Points on one line give both projected segments the same length; the tie
// goes to line 2, so the fit runs from the point with the smallest HW to the
// one with the largest, whatever rounding makes of the two lengths. A fixed
// table of draws: two-point fits (as the window is used for a line through
// two points) and runs of points on one line at Gauss-Krüger magnitudes.
TEST(AusgleichGerade, PunkteAufEinerLinieVomKleinstenZumGroesstenHW) {
  // (16.625, 36.803), (-34.773, 57.059): the lengths differ by rounding only.
  {
    const std::vector<double> r = {16.625, -34.773}, h = {36.803, 57.059};
    double sr = 0, sh = 0, er = 0, eh = 0;
    ASSERT_EQ(BerechAusgleichendeGerade(r, h, 2, sr, sh, er, eh), 0);
    EXPECT_NEAR(sr, 16.625, 1e-9);
    EXPECT_NEAR(sh, 36.803, 1e-9);
    EXPECT_NEAR(er, -34.773, 1e-9);
    EXPECT_NEAR(eh, 57.059, 1e-9);
  }
  std::mt19937 zufall(4711);
  auto mm = [&](double bis) {  // a reading in mm, -bis .. bis metres
    const auto k = static_cast<long long>(zufall() % static_cast<unsigned>(2 * bis * 1000 + 1));
    return static_cast<double>(k) / 1000.0 - bis;
  };
  int faelle = 0;
  while (faelle < 600) {
    const bool gk = faelle % 3 == 2;
    const double r0 = gk ? 4512000.0 + mm(500) : mm(50), h0 = gk ? 5601000.0 + mm(500) : mm(50);
    const double dr = mm(gk ? 20 : 50), dh = mm(gk ? 20 : 50);
    if (dh == 0.0) continue;  // a line along RW has no regression of RW on HW
    const int n = gk ? 3 + static_cast<int>(zufall() % 5) : 2;
    std::vector<double> k(n);  // steps along the line, in mixed order
    for (int i = 0; i < n; ++i) k[i] = i - (gk ? 1.5 : 0.0);
    for (int i = n - 1; i > 0; --i) std::swap(k[i], k[zufall() % (i + 1)]);
    std::vector<double> r, h;
    for (int i = 0; i < n; ++i) {
      r.push_back(r0 + k[i] * dr);
      h.push_back(h0 + k[i] * dh);
    }
    const auto [hmin, hmax] = std::minmax_element(h.begin(), h.end());
    const std::size_t s = hmin - h.begin(), e = hmax - h.begin();
    double sr = 0, sh = 0, er = 0, eh = 0;
    ASSERT_EQ(BerechAusgleichendeGerade(r, h, n, sr, sh, er, eh), 0) << "Fall " << faelle;
    EXPECT_NEAR(sr, r[s], 1e-6) << "Fall " << faelle;
    EXPECT_NEAR(sh, h[s], 1e-6) << "Fall " << faelle;
    EXPECT_NEAR(er, r[e], 1e-6) << "Fall " << faelle;
    EXPECT_NEAR(eh, h[e], 1e-6) << "Fall " << faelle;
    ++faelle;
  }
}

// Boundaries running north-west to south-east with cm scatter: line 1 (HW on
// RW) is the longer by some 3e-8 m, so the fit runs from the smallest RW (the
// north-west end) to the largest, at Gauss-Krüger values and shifted
// anywhere alike; a tie taken from the coordinates' magnitude turned the fit
// round at Gauss-Krüger values only. Expected: both regressions, the feet and
// the lengths worked out in exact fractions of the decimal inputs.
TEST(AusgleichGerade, VerschiebungVertauschtAnfangUndEndeNicht) {
  struct Fall {
    std::vector<double> rw, hw;
    double sr, sh, er, eh;
  };
  const std::vector<Fall> faelle = {
      {{3512513.00, 3512517.38, 3512550.64, 3512557.13},
       {5612398.56, 5612396.62, 5612382.23, 5612379.49},
       3512512.9909925,
       5612398.5391629,
       3512557.1185902,
       5612379.4636058},
      {{4512000.12, 4512010.37, 4512019.81, 4512031.02, 4512040.55},
       {5601020.40, 5601012.93, 5601006.01, 5600997.90, 5600991.02},
       4512000.1079695,
       5601020.3834496,
       4512040.5338267,
       5600990.9977504},
  };
  for (const Fall& f : faelle) {
    const double r0 = std::floor(f.rw[0] / 1e6) * 1e6, h0 = std::floor(f.hw[0] / 1e5) * 1e5;
    for (auto [dr, dh] : {std::pair{0.0, 0.0}, {-r0, -h0}, {-f.rw[0], -f.hw[0]}, {1e6, -1e6}}) {
      std::vector<double> r, h;
      for (std::size_t i = 0; i < f.rw.size(); ++i) {
        r.push_back(f.rw[i] + dr);
        h.push_back(f.hw[i] + dh);
      }
      double sr = 0, sh = 0, er = 0, eh = 0;
      ASSERT_EQ(BerechAusgleichendeGerade(r, h, static_cast<int>(r.size()), sr, sh, er, eh), 0);
      EXPECT_NEAR(sr - dr, f.sr, 1e-6) << f.rw[0] << " " << dr;
      EXPECT_NEAR(sh - dh, f.sh, 1e-6) << f.rw[0] << " " << dr;
      EXPECT_NEAR(er - dr, f.er, 1e-6) << f.rw[0] << " " << dr;
      EXPECT_NEAR(eh - dh, f.eh, 1e-6) << f.rw[0] << " " << dr;
    }
  }
}

TEST(AusgleichGerade, RegressionMitAchsabschnittBeiGKKoordinaten) {
  std::vector<double> x, y;
  for (int i = 0; i < 7; ++i) {
    x.push_back(3500000.0 + 10.0 * i);
    y.push_back(5500000.0 + 0.5 * 10.0 * i);
  }
  double b = 0, a = 0;
  ASSERT_EQ(BerechRegressionsgerade(x, y, 7, b, a), 0);
  EXPECT_NEAR(b, 0.5, 1e-12);
  EXPECT_NEAR(a, 5500000.0 - 0.5 * 3500000.0, 1e-5);
  const std::vector<double> gleich = {4, 4, 4};
  b = 8;
  a = 9;
  EXPECT_EQ(BerechRegressionsgerade(gleich, y, 3, b, a), -1);
  EXPECT_EQ(b, 8);
  EXPECT_EQ(a, 9);
}

// ---- best-fit circle -------------------------------------------------------

namespace {
// Circle through three points (independent formula, relative to the first).
void Umkreis(double r1, double h1, double r2, double h2, double r3, double h3, double& mr,
             double& mh) {
  const double ax = r2 - r1, ay = h2 - h1, bx = r3 - r1, by = h3 - h1;
  const double d = 2 * (ax * by - ay * bx);
  mr = r1 + (by * (ax * ax + ay * ay) - ay * (bx * bx + by * by)) / d;
  mh = h1 + (ax * (bx * bx + by * by) - bx * (ax * ax + ay * ay)) / d;
}
double RmsRadial(const std::vector<double>& r, const std::vector<double>& h, double mr, double mh,
                 double rad) {
  double s = 0;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const double v = std::hypot(r[i] - mr, h[i] - mh) - rad;
    s += v * v;
  }
  return std::sqrt(s / r.size());
}
}  // namespace

TEST(AusgleichKreis, PunkteAufDemKreisUndVerrauscht) {
  for (auto [mr0, mh0] : {std::pair{1000.0, 2000.0}, {3512345.678, 5534567.891}}) {
    std::vector<double> r, h, rn, hn;
    for (int i = 0; i < 5; ++i) {
      const double w = 0.3 + 1.1 * i;
      r.push_back(mr0 + 50 * std::cos(w));
      h.push_back(mh0 + 50 * std::sin(w));
      rn.push_back(r.back() + 0.02 * std::sin(7.0 * i));
      hn.push_back(h.back() + 0.02 * std::cos(5.0 * i));
    }
    double mr = 0, mh = 0, rad = 0;
    ASSERT_EQ(BerechAusgleichenderKreis(r, h, 5, mr, mh, rad), 0);
    EXPECT_NEAR(mr, mr0, 1e-6);
    EXPECT_NEAR(mh, mh0, 1e-6);
    EXPECT_NEAR(rad, 50, 1e-6);

    ASSERT_EQ(BerechAusgleichenderKreis(rn, hn, 5, mr, mh, rad), 0);
    double sr = 0, sh = 0;
    Umkreis(rn[0], hn[0], rn[2], hn[2], rn[4], hn[4], sr, sh);
    const double srad = std::hypot(rn[0] - sr, hn[0] - sh);
    EXPECT_LT(RmsRadial(rn, hn, mr, mh, rad), RmsRadial(rn, hn, sr, sh, srad));
    EXPECT_NEAR(rad, 50, 0.05);
  }
}

namespace {
// Sum of the squared radial residuals of the circle (mr, mh, rad), and its
// gradient with respect to the centre and the radius, formed on offsets to
// the first point.
struct Quadratsumme {
  long double f = 0, gr = 0, gh = 0, grad = 0;
};
Quadratsumme Radial(const std::vector<double>& r, const std::vector<double>& h, double mr,
                    double mh, double rad) {
  Quadratsumme q;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const long double dr = (long double)r[i] - r[0] - ((long double)mr - r[0]);
    const long double dh = (long double)h[i] - h[0] - ((long double)mh - h[0]);
    const long double d = std::sqrt(dr * dr + dh * dh);
    const long double v = d - rad;
    q.f += v * v;
    q.gr -= 2 * v * dr / d;
    q.gh -= 2 * v * dh / d;
    q.grad -= 2 * v;
  }
  return q;
}
}  // namespace

// The fit is the circle with the least sum of squared radial residuals: its
// gradient vanishes, and every circle a millimetre away has a larger sum.
// Points 1 and 3 lie 0.4 m outside a circle of radius 50, so the circle that
// one step from the start circle gives is not yet the least-squares circle
// (it lay 0.5 mm off in the radius).
TEST(AusgleichKreis, KleinsteQuadratsummeDerRadialenAbweichungen) {
  for (auto [mr0, mh0] : {std::pair{1000.0, 2000.0}, {3512345.678, 5534567.891}}) {
    for (int n : {4, 5, 7}) {
      std::vector<double> r, h;
      for (int i = 0; i < n; ++i) {
        const double w = 0.2 + 0.8 * i;
        const double rad = i == 1 || i == 3 ? 50.4 : 50.0;
        r.push_back(mr0 + rad * std::cos(w));
        h.push_back(mh0 + rad * std::sin(w));
      }
      double mr = 0, mh = 0, rad = 0;
      ASSERT_EQ(BerechAusgleichenderKreis(r, h, n, mr, mh, rad), 0) << n;
      const Quadratsumme q = Radial(r, h, mr, mh, rad);
      EXPECT_NEAR(static_cast<double>(q.gr), 0, 1e-6) << n;
      EXPECT_NEAR(static_cast<double>(q.gh), 0, 1e-6) << n;
      EXPECT_NEAR(static_cast<double>(q.grad), 0, 1e-6) << n;
      for (int k = 0; k < 27; ++k) {
        if (k == 13) continue;  // the fit itself
        const double e[3] = {0.001 * (k % 3 - 1), 0.001 * (k / 3 % 3 - 1), 0.001 * (k / 9 - 1)};
        EXPECT_GT(Radial(r, h, mr + e[0], mh + e[1], rad + e[2]).f, q.f) << n << " " << k;
      }
    }
  }
}

// A ring of radius 15 m measured at 0, 60, 120, 180 and 240 degrees, the
// first point measured again 4 mm off at the end: the start circle through
// the first, middle and last point is poor, and one step from it gave a
// radius of 10.6 m. Expected: the least-squares circle worked out apart
// (centre by Gauss-Newton on the mean-radius residuals, numerical
// derivatives, to 1e-12 m).
TEST(AusgleichKreis, SchlechterStartkreisEndetAmAusgleichendenKreis) {
  const std::vector<double> r = {4512500.000, 4512512.990, 4512512.990,
                                 4512500.000, 4512487.010, 4512500.003};
  const std::vector<double> h = {5612515.000, 5612507.500, 5612492.500,
                                 5612485.000, 5612492.500, 5612515.003};
  double mr = 0, mh = 0, rad = 0;
  ASSERT_EQ(BerechAusgleichenderKreis(r, h, 6, mr, mh, rad), 0);
  EXPECT_NEAR(mr, 4512499.999585, 2e-6);
  EXPECT_NEAR(mh, 5612500.000849, 2e-6);
  EXPECT_NEAR(rad, 15.000324, 2e-6);
  // The same points shifted give the same circle, shifted.
  std::vector<double> rs, hs;
  for (int i = 0; i < 6; ++i) {
    rs.push_back(r[i] - 4512000.0);
    hs.push_back(h[i] - 5612000.0);
  }
  double mrs = 0, mhs = 0, rads = 0;
  ASSERT_EQ(BerechAusgleichenderKreis(rs, hs, 6, mrs, mhs, rads), 0);
  EXPECT_NEAR(mrs + 4512000.0, mr, 1e-8);
  EXPECT_NEAR(mhs + 5612000.0, mh, 1e-8);
  EXPECT_NEAR(rads, rad, 1e-8);
}

// The start circle runs through points 0, n div 2 and n - 1: with four
// points 0, 2 and 3, with five 0, 2 and 4. When those three lie on a line
// there is no start circle (-1), whatever the other points; points on a line
// up to their scatter have no least-squares circle: the steps do not settle
// (-2). Both leave the outputs as they were.
TEST(AusgleichKreis, OhneStartkreisOderOhneKonvergenzKeinKreis) {
  struct Fall {
    std::vector<double> r, h;
    int code;
  };
  const std::vector<Fall> faelle = {
      // 0, 2, 3 on a line (point 1 off it): no start circle.
      {{0, 3, 10, 20}, {0, 4, 0, 0}, -1},
      // 0, 1, 3 on a line, 0, 2, 3 not: a circle.
      {{0, 10, 14, 20}, {0, 0, 8, 0}, 0},
      // 0, 2, 4 on a line (points 1 and 3 off it): no start circle.
      {{0, 5, 10, 15, 20}, {0, 3, 0, -4, 0}, -1},
      // Five points 5 m apart on a line, scattered by 1 cm: no circle.
      {{4512500, 4512505, 4512510, 4512515, 4512520},
       {5612500, 5612499.99, 5612500.01, 5612499.99, 5612500},
       -2},
  };
  for (const Fall& f : faelle) {
    double mr = 1, mh = 2, rad = 3;
    EXPECT_EQ(BerechAusgleichenderKreis(f.r, f.h, static_cast<int>(f.r.size()), mr, mh, rad),
              f.code)
        << f.r[1];
    if (f.code != 0) {
      EXPECT_EQ(mr, 1);
      EXPECT_EQ(mh, 2);
      EXPECT_EQ(rad, 3);
    }
  }
}

TEST(AusgleichKreis, EntarteteUndZuGrosseEingaben) {
  const std::vector<double> gerade = {3512345.0, 3512355.0, 3512365.0, 3512375.0};
  const std::vector<double> hgerade = {5534567.0, 5534572.0, 5534577.0, 5534582.0};
  double mr = 1, mh = 2, rad = 3;
  EXPECT_EQ(BerechAusgleichenderKreis(gerade, hgerade, 4, mr, mh, rad), -1);
  EXPECT_EQ(BerechAusgleichenderKreis(gerade, hgerade, 2, mr, mh, rad), -1);
  EXPECT_EQ(BerechAusgleichenderKreis(gerade, hgerade, 0, mr, mh, rad), -1);
  EXPECT_EQ(BerechAusgleichenderKreis(gerade, hgerade, 5, mr, mh, rad), -1);  // beyond the arrays
  std::vector<double> r, h;
  for (int i = 0; i < 202; ++i) {
    r.push_back(100 * std::cos(0.03 * i));
    h.push_back(100 * std::sin(0.03 * i));
  }
  EXPECT_EQ(BerechAusgleichenderKreis(r, h, 202, mr, mh, rad), -1);
  EXPECT_EQ(mr, 1);
  EXPECT_EQ(rad, 3);
  ASSERT_EQ(BerechAusgleichenderKreis(r, h, 201, mr, mh, rad), 0);
  EXPECT_NEAR(rad, 100, 1e-9);
}

// ---- Gauss-Jordan and statistics -------------------------------------------

TEST(AusgleichGleichungssystem, InverseUndNullPivot) {
  const BerechMatrix N = {{4, 1, 2}, {1, 5, 3}, {2, 3, 6}};
  BerechMatrix W;
  ASSERT_EQ(BerechGleichungssystemLoesen(N, W, 3), 0);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double s = 0;
      for (int k = 0; k < 3; ++k) s += W[i][k] * N[k][j];
      EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-14);
    }
  }
  ASSERT_EQ(BerechGleichungssystemLoesen({{2, 1}, {1, 3}}, W, 2), 0);
  EXPECT_NEAR(W[0][0], 0.6, 1e-15);
  EXPECT_NEAR(W[0][1], -0.2, 1e-15);
  EXPECT_NEAR(W[1][0], -0.2, 1e-15);
  EXPECT_NEAR(W[1][1], 0.4, 1e-15);
  EXPECT_EQ(BerechGleichungssystemLoesen({{0, 1}, {1, 0}}, W, 2), -1);
  EXPECT_EQ(BerechGleichungssystemLoesen({{1, 2}, {2, 4}}, W, 2), -1);
  EXPECT_EQ(BerechGleichungssystemLoesen(N, W, 0), -1);
  EXPECT_EQ(BerechGleichungssystemLoesen(N, W, 4), -1);  // larger than the matrix
  BerechMatrix gross(12, std::vector<double>(12, 0.0));
  for (int i = 0; i < 12; ++i) gross[i][i] = 2.0;
  EXPECT_EQ(BerechGleichungssystemLoesen(gross, W, 12), -1);
  ASSERT_EQ(BerechGleichungssystemLoesen(gross, W, 11), 0);
  EXPECT_EQ(W[10][10], 0.5);
}

TEST(AusgleichStatistik, SummenMittelUndExtreme) {
  const std::vector<double> a = {4, 1, 1}, b = {2, 7, 7};
  int k = 9;
  EXPECT_EQ(BerechMinimum(a, 3, k), 0);
  EXPECT_EQ(k, 1);
  EXPECT_EQ(BerechMaximum(b, 3, k), 0);
  EXPECT_EQ(k, 1);
  k = 9;
  EXPECT_EQ(BerechMinimum(a, 0, k), -1);
  EXPECT_EQ(BerechMaximum(b, 0, k), -1);
  EXPECT_EQ(k, 9);
  EXPECT_EQ(BerechSumme(a, 3), 6);
  EXPECT_EQ(BerechSumme(a, 10), 6);  // only the array's elements
  EXPECT_EQ(BerechMittelwert(a, 3), 2);
  EXPECT_EQ(BerechMittelwert(a, 0), 0);
  EXPECT_EQ(BerechQuadratsumme(a, 3), 18);
  EXPECT_EQ(BerechProduktsumme(a, b, 3), 22);
  const std::vector<Wert> w = {Wert(1.5), Wert(), Wert("x"), Wert(2.5)};
  EXPECT_EQ(BerechSummeWerte(w, 4), 4.0);
}
