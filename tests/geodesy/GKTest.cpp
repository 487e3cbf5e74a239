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

// The plane coordinates scaled by k on the central meridian: "GK" (k = 1)
// and "UTM" (k = 0.9996, the Gauss-Krüger 3-degree strips scaled). The
// inverse removes k from the northing as from the easting, so it undoes the
// forward conversion for either k. The plane coordinates were computed apart
// from this code with 40 digits (Python, mpmath) as the integral of N cos(phi)
// over the complex isometric latitude from 0 to q + i l (the meridian arc by
// quadrature, then the path out to the longitude), checked against Krüger's
// series in n to the sixth order (they agree to 1e-9 m), then scaled by k.
TEST(GKReferenz, GKUndUTMVorwaertsUndRueckwaertsUeberMehrereStreifen) {
  struct Ellipsoid {
    double a, b;
  };
  const Ellipsoid kBessel{kA, kB};
  const Ellipsoid kInternational{6378388.0, 6356911.946};
  const double kGK = 1.0, kUTM = 0.9996;
  struct Fall {
    Ellipsoid e;
    double k, B, L, RW, HW;
  };
  const Fall faelle[] = {
      {kBessel, kGK, 47.25, 4.75, 2405386.431006, 5235265.262879},               // strip 2
      {kBessel, kGK, 48.5, 7.4, 2603448.148988, 5374423.224648},                 // strip 2
      {kBessel, kGK, 50.12009600, 8.69602192, 3478263.069118, 5553680.578983},   // strip 3
      {kBessel, kGK, 51.75, 10.5, 4396425.514152, 5736002.445160},               // strip 4
      {kBessel, kGK, 53.3, 10.45, 3596658.083622, 5908378.328132},               // strip 3
      {kBessel, kGK, 52.5, 13.4, 4595060.256886, 5819301.805961},                // strip 4
      {kBessel, kGK, 54.6, 11.2, 4448303.550098, 6052370.353361},                // strip 4
      {kBessel, kGK, 49.0, 14.2, 5441469.952645, 5429381.127554},                // strip 5
      {kBessel, kGK, 55.0, 16.3, 5583179.720736, 6097371.973011},                // strip 5
      {kInternational, kGK, 48.0, 9.0, 3500000.000000, 5318531.452291},          // strip 3
      {kInternational, kGK, 51.0, 7.6, 3401720.564619, 5653134.635477},          // strip 3
      {kInternational, kGK, 53.0, 12.9, 4560425.746418, 5875123.418107},         // strip 4
      {kBessel, kUTM, 47.25, 4.75, 2405424.276434, 5233171.156774},              // strip 2
      {kBessel, kUTM, 48.5, 7.4, 2603406.769728, 5372273.455358},                // strip 2
      {kBessel, kUTM, 50.12009600, 8.69602192, 3478271.763890, 5551459.106751},  // strip 3
      {kBessel, kUTM, 51.75, 10.5, 4396466.943946, 5733708.044182},              // strip 4
      {kBessel, kUTM, 53.3, 10.45, 3596619.420388, 5906014.976801},              // strip 3
      {kBessel, kUTM, 52.5, 13.4, 4595022.232783, 5816974.085239},               // strip 4
      {kBessel, kUTM, 54.6, 11.2, 4448324.228678, 6049949.405220},               // strip 4
      {kBessel, kUTM, 49.0, 14.2, 5441493.364664, 5427209.375103},               // strip 5
      {kBessel, kUTM, 55.0, 16.3, 5583146.448848, 6094933.024222},               // strip 5
      {kInternational, kUTM, 48.0, 9.0, 3500000.000000, 5316404.039710},         // strip 3
      {kInternational, kUTM, 51.0, 7.6, 3401759.876393, 5650873.381623},         // strip 3
      {kInternational, kUTM, 53.0, 12.9, 4560401.576119, 5872773.368740},        // strip 4
  };
  for (const Fall& f : faelle) {
    const std::string name = std::to_string(f.k) + " " + std::to_string(f.B) + " " +
                             std::to_string(f.L) + " a=" + std::to_string(f.e.a);
    double dL = 0, RW = 0, HW = 0, g = 0;
    int K = 0;
    ASSERT_EQ(BerechGKKennziffer(f.L, dL, K), 0);
    ASSERT_EQ(BerechGeographischNachGK(f.k, f.e.a, f.e.b, K, f.B * kRad, dL * kRad, RW, HW, g), 0);
    EXPECT_LE(std::hypot(RW - f.RW, HW - f.HW), 0.0001) << name;
    // Back from the reference's plane coordinates, measured on the ground.
    double B = 0, L = 0, g2 = 0;
    ASSERT_EQ(BerechGKNachGeographisch(f.k, f.e.a, f.e.b, f.RW, f.HW, B, L, g2), 0);
    EXPECT_LE(std::hypot((B - f.B) * kRad * f.e.a, (L - f.L) * kRad * f.e.a * std::cos(f.B * kRad)),
              0.0001)
        << name << ": " << B << " " << L;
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
