// UTM conversions (GRS80) against PROJ's reference points, zone rules and the
// ellipsoid table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "geodesy/BerechnungsmodulKartesischGeo.h"

namespace {

const double kRad = 4.0 * std::atan(1.0) / 180.0;

struct UtmPunkt {
  int zone;
  double lon, lat, E, N;
};

std::vector<UtmPunkt> ReferenzLesen() {
  std::filesystem::path p = "data/GeoReferenz.txt";
  if (!std::filesystem::exists(p))
    p = std::filesystem::path(__FILE__).parent_path() / "data" / "GeoReferenz.txt";
  std::ifstream f(p);
  std::vector<UtmPunkt> v;
  std::string zeile;
  while (std::getline(f, zeile)) {
    std::istringstream s(zeile);
    std::string art;
    s >> art;
    if (art != "UTM") continue;
    UtmPunkt u{};
    s >> u.zone >> u.lon >> u.lat >> u.E >> u.N;
    v.push_back(u);
  }
  return v;
}

}  // namespace

// Both ways within half a millimetre of PROJ's points, also 6 degrees either
// side of the central meridian (a zone used over a whole state): the inverse
// once left 4.8 mm at Passau and 7.9 mm at Haidmuehle in zone 32.
TEST(UtmReferenz, VorwaertsUndRueckwaertsGegenPROJ) {
  const auto punkte = ReferenzLesen();
  ASSERT_GT(punkte.size(), 400u);
  double maxV = 0, maxR = 0;
  int weitDraussen = 0;
  for (const UtmPunkt& p : punkte) {
    const double l = p.lon - (6 * p.zone - 183);
    if (std::abs(l) > 4.5) ++weitDraussen;
    // The zone of the longitude: the eastern border belongs to the next zone.
    double E = 0, N = 0;
    std::int32_t z = 0;
    ASSERT_EQ(KartGeoGeographischNachUTM(p.lon, p.lat, E, N, z, 3), 0);
    EXPECT_EQ(z, static_cast<std::int32_t>(std::floor(p.lon / 6.0)) + 31) << p.lon;
    ASSERT_EQ(KartGeoGeographischNachUTMZone(p.lon, p.lat, p.zone, E, N, 3), 0);
    const double d = std::hypot(E - p.E, N - p.N);
    EXPECT_LE(d, 0.0005) << p.lon << " " << p.lat;
    maxV = std::max(maxV, d);
    double L = 0, B = 0;
    ASSERT_EQ(KartGeoUTMNachGeographisch(p.E, p.N, p.zone, L, B, 3), 0);
    const double di = std::hypot((B - p.lat) * kRad * 6378137.0,
                                 (L - p.lon) * kRad * 6378137.0 * std::cos(p.lat * kRad));
    EXPECT_LE(di, 0.0005) << p.lon << " " << p.lat;
    maxR = std::max(maxR, di);
  }
  EXPECT_GE(weitDraussen, 20);
  std::printf("UTM gegen PROJ: vorwaerts %.4f mm, rueckwaerts %.4f mm\n", maxV * 1e3, maxR * 1e3);
}

TEST(UtmReferenz, VorgegebeneZoneGegenPROJ) {
  // Every reference point in the zone PROJ computed it for, also the points on the
  // eastern border (12 degrees in zone 32) that the zone rule gives to the next zone.
  int grenzpunkte = 0;
  for (const UtmPunkt& p : ReferenzLesen()) {
    double E = 0, N = 0;
    ASSERT_EQ(KartGeoGeographischNachUTMZone(p.lon, p.lat, p.zone, E, N, 3), 0);
    EXPECT_LE(std::hypot(E - p.E, N - p.N), 0.0005) << p.lon << " " << p.lat;
    if (p.lon - (6 * p.zone - 183) == 3.0) ++grenzpunkte;
  }
  EXPECT_GE(grenzpunkte, 10);
  // The zones of the longitudes within +-360 degrees are -30 ... 91; others give -1
  // and leave the outputs alone.
  for (std::int32_t zone : {-31, 92, 2147483647}) {
    double E = 5, N = 6;
    EXPECT_EQ(KartGeoGeographischNachUTMZone(9.0, 48.0, zone, E, N, 3), -1) << zone;
    EXPECT_EQ(E, 5);
    EXPECT_EQ(N, 6);
  }
  double E = 5, N = 6;
  EXPECT_EQ(KartGeoGeographischNachUTMZone(9.0, 48.0, 32, E, N, 7), -1);
  EXPECT_EQ(KartGeoGeographischNachUTMZone(9.0, NAN, 32, E, N, 3), -1);
  EXPECT_EQ(E, 5);
  EXPECT_EQ(N, 6);
}

TEST(UtmUmrechnung, MittelmeridianUndRundreise) {
  double E = 0, N = 0, L = 0, B = 0;
  std::int32_t z = 0;
  ASSERT_EQ(KartGeoGeographischNachUTM(9.0, 50.0, E, N, z, 3), 0);
  EXPECT_EQ(z, 32);
  EXPECT_EQ(E, 500000.0);
  ASSERT_EQ(KartGeoUTMNachGeographisch(E, N, z, L, B, 3), 0);
  EXPECT_EQ(L, 9.0);
  EXPECT_NEAR(B, 50.0, 1e-9);

  ASSERT_EQ(KartGeoGeographischNachUTM(7.5, 51.2, E, N, z, 3), 0);
  ASSERT_EQ(KartGeoUTMNachGeographisch(E, N, z, L, B, 3), 0);
  EXPECT_NEAR(L, 7.5, 1e-8);
  EXPECT_NEAR(B, 51.2, 1e-8);

  ASSERT_EQ(KartGeoGeographischNachUTM(4.0, 0.0, E, N, z, 3), 0);
  EXPECT_EQ(N, 0.0);
  double En = 0, Nn = 0;
  ASSERT_EQ(KartGeoGeographischNachUTM(10.3, -33.0, En, Nn, z, 3), 0);
  ASSERT_EQ(KartGeoGeographischNachUTM(10.3, 33.0, E, N, z, 3), 0);
  EXPECT_LT(Nn, 0.0);
  EXPECT_NEAR(Nn, -N, 1e-6);
  EXPECT_NEAR(En, E, 1e-6);
  ASSERT_EQ(KartGeoUTMNachGeographisch(En, Nn, z, L, B, 3), 0);
  EXPECT_NEAR(B, -33.0, 1e-8);
}

TEST(UtmUmrechnung, ZonenGrenzen) {
  struct Fall {
    double L;
    std::int32_t zone;
  };
  for (const Fall& f : {Fall{12.0, 33}, Fall{6.0, 32}, Fall{0.0, 31}, Fall{11.999, 32},
                        Fall{-0.5, 30}, Fall{-3.0, 30}}) {
    double E = 0, N = 0;
    std::int32_t z = -7;
    ASSERT_EQ(KartGeoGeographischNachUTM(f.L, 48.0, E, N, z, 3), 0);
    EXPECT_EQ(z, f.zone) << f.L;
    // The central meridian of the zone gives easting 500000 exactly.
    const double L0 = 6.0 * z - 183.0;
    ASSERT_EQ(KartGeoGeographischNachUTM(L0, 48.0, E, N, z, 3), 0);
    EXPECT_EQ(E, 500000.0);
    double L = 0, B = 0;
    ASSERT_EQ(KartGeoUTMNachGeographisch(500000.0, N, z, L, B, 3), 0);
    EXPECT_EQ(L, L0);
  }
}

TEST(UtmEllipsoid, TabelleUndHelfer) {
  struct Fall {
    std::int32_t i;
    double a, b;
  };
  for (const Fall& f : {Fall{0, 6377397.155, 6356078.963}, Fall{1, 6378388, 6356911.946},
                        Fall{2, 6378245, 6356863.019}, Fall{3, 6378137, 6356752.314}}) {
    double a = 0, b = 0;
    EXPECT_EQ(KartGeoEllipsoid(f.i, a, b), 0);
    EXPECT_EQ(a, f.a);
    EXPECT_EQ(b, f.b);
  }
  for (std::int32_t i : {4, -1}) {
    double a = 1, b = 2;
    EXPECT_EQ(KartGeoEllipsoid(i, a, b), -1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    double E = 5, N = 6, L = 7, B = 8;
    std::int32_t z = 9;
    EXPECT_EQ(KartGeoGeographischNachUTM(9, 50, E, N, z, i), -1);
    EXPECT_EQ(KartGeoUTMNachGeographisch(500000, 5500000, 32, L, B, i), -1);
    EXPECT_EQ(E, 5);
    EXPECT_EQ(N, 6);
    EXPECT_EQ(z, 9);
    EXPECT_EQ(L, 7);
    EXPECT_EQ(B, 8);
  }
  EXPECT_EQ(KartGeoPolkruemmung(6378137, 0), -1);
  EXPECT_DOUBLE_EQ(KartGeoPolkruemmung(4, 2), 8);
  EXPECT_DOUBLE_EQ(KartGeoExzentrizitaet2(5, 4), 9.0 / 16.0);
  EXPECT_EQ(KartGeoExzentrizitaet2(5, 0), -1);
  EXPECT_DOUBLE_EQ(KartGeoDurchWurzel(6, 3), 3);
  EXPECT_EQ(KartGeoDurchWurzel(6, -1), -1);
  EXPECT_DOUBLE_EQ(KartGeoRhoGrad() * std::atan(1.0), 45.0);
}
