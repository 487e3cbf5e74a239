// Gauss-Krüger conversions against PROJ's reference points, the meridian arc
// against a numerical integration, and the small helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "geodesy/BerechnungsmodulGK.h"

namespace {

constexpr double kA = 6377397.155;
constexpr double kB = 6356078.963;
const double kPi = 4.0 * std::atan(1.0);
const double kRad = kPi / 180.0;

struct GKPunkt {
  int K;
  double lon, lat, RW, HW;
};
struct KonvPunkt {
  int K;
  double lon, lat, gamma;
};

std::filesystem::path Referenzdatei() {
  std::filesystem::path p = "data/GeoReferenz.txt";
  if (std::filesystem::exists(p)) return p;
  return std::filesystem::path(__FILE__).parent_path() / "data" / "GeoReferenz.txt";
}

void ReferenzLesen(std::vector<GKPunkt>& gk, std::vector<KonvPunkt>& konv) {
  std::ifstream f(Referenzdatei());
  std::string zeile;
  while (std::getline(f, zeile)) {
    std::istringstream s(zeile);
    std::string art;
    s >> art;
    if (art == "GK") {
      GKPunkt p{};
      s >> p.K >> p.lon >> p.lat >> p.RW >> p.HW;
      gk.push_back(p);
    } else if (art == "KONV") {
      KonvPunkt p{};
      s >> p.K >> p.lon >> p.lat >> p.gamma;
      konv.push_back(p);
    }
  }
}

// Meridian arc by Simpson integration of the meridian radius
// M = a (1 - e^2) / (1 - e^2 sin^2 phi)^1.5, independent of the series.
double MeridianbogenIntegriert(double B) {
  const double e2 = (kA * kA - kB * kB) / (kA * kA);
  const int n = 20000;
  const double h = B / n;
  auto M = [&](double p) {
    const double s = std::sin(p);
    return kA * (1 - e2) / std::pow(1 - e2 * s * s, 1.5);
  };
  double sum = M(0) + M(B);
  for (int i = 1; i < n; ++i) sum += (i % 2 ? 4 : 2) * M(i * h);
  return sum * h / 3.0;
}

}  // namespace

TEST(GKKennziffer, StreifenUndLaengendifferenz) {
  struct Fall {
    double L;
    int K;
    double dL;
  };
  for (const Fall& f : {Fall{10.0, 3, 1.0}, Fall{10.5, 4, -1.5}, Fall{1.4, 0, 1.4},
                        Fall{7.4999, 2, 1.4999}, Fall{-1.6, -1, 1.4}, Fall{13.5, 5, -1.5}}) {
    double dL = 99;
    int K = 99;
    EXPECT_EQ(BerechGKKennziffer(f.L, dL, K), 0);
    EXPECT_EQ(K, f.K) << f.L;
    EXPECT_NEAR(dL, f.dL, 1e-12) << f.L;
  }
  double dL = 5;
  int K = 7;
  EXPECT_EQ(BerechGKKennziffer(std::nan(""), dL, K), -1);
  EXPECT_EQ(K, 7);
  EXPECT_EQ(dL, 5);
}

TEST(GKReferenz, VorwaertsUndRueckwaertsGegenPROJ) {
  std::vector<GKPunkt> gk;
  std::vector<KonvPunkt> konv;
  ReferenzLesen(gk, konv);
  ASSERT_GT(gk.size(), 300u);
  double maxIn = 0, maxRand = 0, maxInvIn = 0, maxInvRand = 0;
  for (const GKPunkt& p : gk) {
    const double l = p.lon - 3 * p.K;
    const bool innen = std::abs(l) <= 1.5 + 1e-9;
    double RW = 0, HW = 0, g = 0;
    ASSERT_EQ(BerechGeographischNachGK(1.0, kA, kB, p.K, p.lat * kRad, l * kRad, RW, HW, g), 0);
    const double d = std::hypot(RW - p.RW, HW - p.HW);
    // The inverse from PROJ's grid coordinates, measured on the ground in metres.
    double B = 0, L = 0, g2 = 0;
    ASSERT_EQ(BerechGKNachGeographisch(1.0, kA, kB, p.RW, p.HW, B, L, g2), 0);
    const double di =
        std::hypot((B - p.lat) * kRad * kA, (L - p.lon) * kRad * kA * std::cos(p.lat * kRad));
    if (innen) {
      EXPECT_LE(d, 0.0001) << p.lon << " " << p.lat;
      EXPECT_LE(di, 0.0001) << p.lon << " " << p.lat;
      maxIn = std::max(maxIn, d);
      maxInvIn = std::max(maxInvIn, di);
    } else {
      EXPECT_LE(d, 0.0002) << p.lon << " " << p.lat;
      EXPECT_LE(di, 0.0002) << p.lon << " " << p.lat;
      maxRand = std::max(maxRand, d);
      maxInvRand = std::max(maxInvRand, di);
    }
  }
  std::printf("GK gegen PROJ, bis 1.5 Grad: vorwaerts %.4f mm, rueckwaerts %.4f mm\n", maxIn * 1e3,
              maxInvIn * 1e3);
  std::printf("GK gegen PROJ, 2 Grad:       vorwaerts %.4f mm, rueckwaerts %.4f mm\n",
              maxRand * 1e3, maxInvRand * 1e3);
}

TEST(GKReferenz, MeridiankonvergenzGegenPROJUndVorzeichen) {
  std::vector<GKPunkt> gk;
  std::vector<KonvPunkt> konv;
  ReferenzLesen(gk, konv);
  ASSERT_EQ(konv.size(), 5u);
  for (const KonvPunkt& p : konv) {
    double RW = 0, HW = 0, g = 0;
    ASSERT_EQ(BerechGeographischNachGK(1.0, kA, kB, p.K, p.lat * kRad, (p.lon - 3 * p.K) * kRad, RW,
                                       HW, g),
              0);
    EXPECT_NEAR(g, p.gamma, 2e-8) << p.lon;
    // The inverse's own series, with the sign of the side, comes within a
    // few tenths of an arc second.
    double B = 0, L = 0, g2 = 0;
    ASSERT_EQ(BerechGKNachGeographisch(1.0, kA, kB, RW, HW, B, L, g2), 0);
    EXPECT_NEAR(g2, p.gamma, 0.5 / 3600) << p.lon;
  }
}

TEST(GKReferenz, MeridiankonvergenzRueckwaertsAusDerFusspunktbreite) {
  // gamma = atan(t u [1 - (1 - eta2 - 2 eta2^2)(u^2/3 + 2/15)(1 + eta2 + 3 eta2 t^2) u^4])
  // at the footpoint latitude, negative west of the central meridian; the
  // expected values evaluated with 40 digits (Python, mpmath) from the
  // footpoint series on Bessel. The first point is L = 10.5, B = 50 in strip
  // 4, where the forward series would give -1.149176.
  struct Fall {
    double RW, HW, gamma;
  };
  const Fall faelle[] = {
      {4392471.598, 5541357.896, -1.1492841692901704},
      {3571686.387, 5540758.788, 0.76610889764051684},
      {3571600.000, 5540000.000, 0.76500109405509303},
      {4431250.500, 5934567.891, -0.83419907247698118},
      {5612345.678, 6012345.678, 1.3983343395680663},
      {3389000.250, 5301234.500, -1.0995879107902904},
      {2652091.420, 5208658.882, 1.4632616564145277},
      {3500000.000, 5650000.000, 0.0},
      {3500000.001, 5650000.000, 1.1066835153013831e-8},
  };
  for (const Fall& f : faelle) {
    double B = 0, L = 0, g = 99;
    ASSERT_EQ(BerechGKNachGeographisch(1.0, kA, kB, f.RW, f.HW, B, L, g), 0);
    EXPECT_NEAR(g, f.gamma, 1e-11) << f.RW;
  }
}

TEST(GKUmrechnung, RundreiseUndMittelmeridian) {
  // L = 10, B = 50 lies in strip 3, east of 9 degrees.
  double dL = 0, RW = 0, HW = 0, g = 0;
  int K = 0;
  ASSERT_EQ(BerechGKKennziffer(10.0, dL, K), 0);
  ASSERT_EQ(BerechGeographischNachGK(1.0, kA, kB, K, 50 * kRad, dL * kRad, RW, HW, g), 0);
  EXPECT_GT(RW, 3500000.0);
  EXPECT_LT(RW, 3600000.0);
  EXPECT_GT(g, 0.0);
  double B = 0, L = 0, g2 = 0;
  ASSERT_EQ(BerechGKNachGeographisch(1.0, kA, kB, RW, HW, B, L, g2), 0);
  EXPECT_NEAR(B, 50.0, 1e-5 / 3600);
  EXPECT_NEAR(L, 10.0, 1e-5 / 3600);
  // Each direction has its own convergence series; they agree to 0.12".
  EXPECT_NEAR(g2, g, 0.2 / 3600);

  // West of the central meridian: L < 3K and a negative convergence both ways.
  ASSERT_EQ(BerechGeographischNachGK(1.0, kA, kB, 3, 50 * kRad, -1.2 * kRad, RW, HW, g), 0);
  EXPECT_LT(RW, 3500000.0);
  EXPECT_LT(g, 0.0);
  ASSERT_EQ(BerechGKNachGeographisch(1.0, kA, kB, RW, HW, B, L, g2), 0);
  EXPECT_NEAR(L, 7.8, 1e-10);
  EXPECT_LT(g2, 0.0);
  EXPECT_NEAR(g2, g, 0.2 / 3600);

  // On the central meridian.
  double G = 0;
  ASSERT_EQ(BerechMeridianbogen(kA, kB, 51 * kRad, G), 0);
  ASSERT_EQ(BerechGeographischNachGK(1.0, kA, kB, 4, 51 * kRad, 0.0, RW, HW, g), 0);
  EXPECT_EQ(RW, 4500000.0);
  EXPECT_EQ(HW, G);
  EXPECT_EQ(g, 0.0);
  double Bf = 0;
  ASSERT_EQ(BerechFusspunktbreite(kA, kB, 5650000.0, Bf), 0);
  ASSERT_EQ(BerechGKNachGeographisch(1.0, kA, kB, 4500000.0, 5650000.0, B, L, g2), 0);
  EXPECT_EQ(L, 12.0);
  EXPECT_NEAR(B, Bf / kRad, 1e-13);
  EXPECT_EQ(g2, 0.0);
}

TEST(GKUmrechnung, MeridianbogenUndFusspunktbreite) {
  double G = 1;
  ASSERT_EQ(BerechMeridianbogen(kA, kB, 0.0, G), 0);
  EXPECT_EQ(G, 0.0);
  for (double grad : {10.0, 47.0, 50.0, 55.0, 70.0}) {
    ASSERT_EQ(BerechMeridianbogen(kA, kB, grad * kRad, G), 0);
    EXPECT_NEAR(G, MeridianbogenIntegriert(grad * kRad), 1e-4) << grad;
    double Bf = 0;
    ASSERT_EQ(BerechFusspunktbreite(kA, kB, G, Bf), 0);
    // 1e-11 rad is 0.06 mm on the ground.
    EXPECT_NEAR(Bf, grad * kRad, 1e-11) << grad;
  }
}

TEST(GKUmrechnung, NichtEndlicheEingabenLassenAusgabenStehen) {
  double RW = 1, HW = 2, g = 3, B = 4, L = 5;
  EXPECT_EQ(BerechGeographischNachGK(1.0, kA, kB, 3, std::nan(""), 0.1, RW, HW, g), -1);
  EXPECT_EQ(BerechGeographischNachGK(1.0, kA, 0.0, 3, 0.8, 0.1, RW, HW, g), -1);
  EXPECT_EQ(BerechGKNachGeographisch(0.0, kA, kB, 3500000, 5500000, B, L, g), -1);
  EXPECT_EQ(BerechGKNachGeographisch(1.0, kA, kB, INFINITY, 5500000, B, L, g), -1);
  EXPECT_EQ(RW, 1);
  EXPECT_EQ(HW, 2);
  EXPECT_EQ(g, 3);
  EXPECT_EQ(B, 4);
  EXPECT_EQ(L, 5);
  double G = 7;
  EXPECT_EQ(BerechMeridianbogen(0.0, 0.0, 0.5, G), -1);
  EXPECT_EQ(G, 7);
}

TEST(GKGradNachGMS, TeileMitVorzeichenAufDemErstenTeil) {
  struct Fall {
    double w, g, m, s;
  };
  for (const Fall& f : {Fall{50.5125, 50, 30, 45}, Fall{-7.25, -7, 15, 0}, Fall{-0.25, 0, -15, 0},
                        Fall{-0.0125, 0, 0, -45}, Fall{0.0, 0, 0, 0}, Fall{1.0 / 3600, 0, 0, 1}}) {
    const double w = f.w;
    double g = 9, m = 9, s = 9;
    BerechGradNachGMS(w, g, m, s);
    EXPECT_EQ(g, f.g) << f.w;
    EXPECT_EQ(m, f.m) << f.w;
    EXPECT_NEAR(s, f.s, 1e-9) << f.w;
    EXPECT_EQ(w, f.w);
  }
}
