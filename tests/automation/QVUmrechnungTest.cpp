// QV: conversions between geographic, Gauss-Krüger and UTM coordinates.
// Gauss-Krüger Hochwert on the central meridian against the meridian arc
// integrated numerically here (a second method), and against the PROJ
// (cs2cs) reference points of the geodesy tests.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "QVTestHilfe.h"

namespace {

constexpr double kUnberuehrt = -7.25;

// Meridian arc of Bessel 1841 from the equator to latitude b (degrees):
// Simpson's rule over M(phi) = a (1 - e^2) / (1 - e^2 sin^2 phi)^1.5.
double MeridianbogenBessel(double b) {
  const double a = 6377397.155, bb = 6356078.963;
  const double e2 = (a * a - bb * bb) / (a * a);
  const int n = 20000;
  const double phi = b * M_PI / 180, h = phi / n;
  auto M = [&](double p) {
    const double s = std::sin(p);
    return a * (1 - e2) / std::pow(1 - e2 * s * s, 1.5);
  };
  double summe = M(0) + M(phi);
  for (int i = 1; i < n; ++i) summe += M(i * h) * (i % 2 ? 4 : 2);
  return summe * h / 3;
}

// A point of tests/geodesy/data/GeoReferenz.txt: "<art> <zone> <lon> <lat> <x> <y>".
bool Referenz(const std::string& art, int zone, double lon, double lat, double& x, double& y) {
  std::ifstream f(std::filesystem::path(QUORVANE_GEODESY_TESTDATEN) / "GeoReferenz.txt");
  std::string zeile;
  while (std::getline(f, zeile)) {
    std::istringstream s(zeile);
    std::string a;
    int z = 0;
    double l = 0, b = 0;
    if (!(s >> a >> z >> l >> b >> x >> y)) continue;
    if (a == art && z == zone && l == lon && b == lat) return true;
  }
  return false;
}

}  // namespace

TEST_F(QVTest, GeographischNachGK) {
  // 9 degrees lies on the central meridian of strip 3: Rechtswert 3500000,
  // Hochwert the meridian arc.
  double rw = kUnberuehrt, hw = kUnberuehrt;
  EXPECT_EQ(qv().KonvertierungGeographischNachGK(9, 48, rw, hw), QVVariant::Leer());
  EXPECT_NEAR(rw, 3500000.000, 1e-6);
  EXPECT_NEAR(hw, MeridianbogenBessel(48), 0.001);
  double refRW = 0, refHW = 0;
  ASSERT_TRUE(Referenz("GK", 3, 9, 48.25, refRW, refHW));
  EXPECT_EQ(qv().KonvertierungGeographischNachGK(9, 48.25, rw, hw), QVVariant::Leer());
  EXPECT_NEAR(rw, refRW, 1e-4);
  EXPECT_NEAR(hw, refHW, 1e-4);
  ASSERT_TRUE(Referenz("GK", 4, 11.25, 49.5, refRW, refHW));
  EXPECT_EQ(qv().KonvertierungGeographischNachGK(11.25, 49.5, rw, hw), QVVariant::Leer());
  EXPECT_NEAR(rw, refRW, 1e-4);
  EXPECT_NEAR(hw, refHW, 1e-4);
  // The strip: Int(L / 3 + 0.5).
  struct Fall {
    double laenge;
    int streifen;
  };
  for (const Fall& f :
       {Fall{10.5, 4}, Fall{10.49, 3}, Fall{7.5, 3}, Fall{7.49, 2}, Fall{13.6, 5}}) {
    EXPECT_EQ(qv().KonvertierungGeographischNachGK(f.laenge, 48, rw, hw), QVVariant::Leer());
    EXPECT_EQ(static_cast<int>(std::floor(rw / 1e6)), f.streifen) << f.laenge;
  }
}

TEST_F(QVTest, GradMinutenSekunden) {
  // 8 30' 0" = 8.5; -8 30' 0" = -8 + 0.5 = -7.5 (each part with its own sign).
  struct Fall {
    std::int32_t grad, minute;
    double sekunde, dezimal;
  };
  for (const Fall& f : {Fall{8, 30, 0, 8.5}, Fall{-8, 30, 0, -7.5}, Fall{-8, -30, 0, -8.5},
                        Fall{9, 15, 27, 9 + 15 / 60.0 + 27 / 3600.0}}) {
    double rw1 = 0, hw1 = 0, rw2 = 0, hw2 = 0;
    qv().KonvertierungGeographischGMSNachGK(f.grad, f.minute, f.sekunde, 48, 15, 0, rw1, hw1);
    qv().KonvertierungGeographischNachGK(f.dezimal, 48.25, rw2, hw2);
    EXPECT_EQ(rw1, rw2) << f.grad << " " << f.minute;
    EXPECT_EQ(hw1, hw2) << f.grad << " " << f.minute;
    std::int32_t z1 = 0, z2 = 0;
    qv().KonvertierungGeographischGMSNachUTM(48, 15, 0, f.grad, f.minute, f.sekunde, z1, rw1, hw1);
    qv().KonvertierungGeographischNachUTM(48.25, f.dezimal, z2, rw2, hw2);
    EXPECT_EQ(rw1, rw2);
    EXPECT_EQ(hw1, hw2);
    EXPECT_EQ(z1, z2);
  }
}

// West of Greenwich and south of the equator the degrees, minutes and
// seconds given back carry the sign on every part that is not zero, so that
// the DMS methods, which add each part with its own sign (-8, 30, 0 is
// -7.5), read them back to the same angle and the same point.
TEST_F(QVTest, GradMinutenSekundenNegativHinUndZurueck) {
  // Parts that add up to the angle (within 1e-8 degrees, about a
  // millimetre: the series of the conversion there and back), none of them
  // positive (the rounding may give 29' 59.99999" for 30').
  auto pruefen = [](double winkel, std::int32_t g, std::int32_t m, double s) {
    EXPECT_NEAR(g + m / 60.0 + s / 3600.0, winkel, 1e-8);
    EXPECT_LE(g, 0);
    EXPECT_LE(m, 0);
    EXPECT_LE(s, 0.0);
  };
  struct Fall {
    double laenge, breite;
  };
  // -1.2575 is -(1 15' 27"), -0.0125 is -45".
  for (const Fall& f : {Fall{-3.5, 40.25}, Fall{-0.25, 40.25}, Fall{-0.0125, 40.25},
                        Fall{-1.2575, 40.25}, Fall{-3.5, -0.25}}) {
    SCOPED_TRACE(std::to_string(f.laenge) + " " + std::to_string(f.breite));
    double rw = 0, hw = 0;
    qv().KonvertierungGeographischNachGK(f.laenge, f.breite, rw, hw);
    std::int32_t lg = 99, lm = 99, bg = 99, bm = 99;
    double ls = 99, bs = 99;
    qv().KonvertierungGKNachGeographischGMS(rw, hw, lg, lm, ls, bg, bm, bs);
    pruefen(f.laenge, lg, lm, ls);
    if (f.breite < 0) pruefen(f.breite, bg, bm, bs);
    double rw2 = 0, hw2 = 0;
    qv().KonvertierungGeographischGMSNachGK(lg, lm, ls, bg, bm, bs, rw2, hw2);
    EXPECT_NEAR(rw2, rw, 0.001);
    EXPECT_NEAR(hw2, hw, 0.001);

    if (f.breite < 0) continue;  // UTM: the northern hemisphere
    std::int32_t zone = 0, zone2 = 0;
    double e = 0, n = 0, e2 = 0, n2 = 0;
    qv().KonvertierungGeographischNachUTM(f.laenge, f.breite, zone, e, n);
    qv().KonvertierungUTMNachGeographischGMS(e, n, zone, lg, lm, ls, bg, bm, bs);
    pruefen(f.laenge, lg, lm, ls);
    qv().KonvertierungGeographischGMSNachUTM(lg, lm, ls, bg, bm, bs, zone2, e2, n2);
    EXPECT_EQ(zone2, zone);
    EXPECT_NEAR(e2, e, 0.001);
    EXPECT_NEAR(n2, n, 0.001);
  }
}

TEST_F(QVTest, GKNachGeographisch) {
  double refRW = 0, refHW = 0;
  ASSERT_TRUE(Referenz("GK", 3, 9, 48.25, refRW, refHW));
  double l = kUnberuehrt, b = kUnberuehrt;
  EXPECT_EQ(qv().KonvertierungGKNachGeographisch(refRW, refHW, l, b), QVVariant::Leer());
  EXPECT_NEAR(l, 9, 1e-9);
  EXPECT_NEAR(b, 48.25, 1e-9);
  // Degrees, minutes, seconds of 9 15' 27" / 48 7' 24.24", there and back.
  double rw = 0, hw = 0;
  qv().KonvertierungGeographischNachGK(9 + 15 / 60.0 + 27 / 3600.0, 48 + 7 / 60.0 + 24.24 / 3600.0,
                                       rw, hw);
  std::int32_t lg = -1, lm = -1, bg = -1, bm = -1;
  double ls = kUnberuehrt, bs = kUnberuehrt;
  EXPECT_EQ(qv().KonvertierungGKNachGeographischGMS(rw, hw, lg, lm, ls, bg, bm, bs),
            QVVariant::Long(0));
  EXPECT_EQ(lg, 9);
  EXPECT_EQ(lm, 15);
  EXPECT_NEAR(ls, 27, 1e-5);
  EXPECT_EQ(bg, 48);
  EXPECT_EQ(bm, 7);
  EXPECT_NEAR(bs, 24.24, 1e-5);
}

TEST_F(QVTest, UTM) {
  // The zone is the nearest whole number to (L + 3) / 6 + 30, ties to even,
  // whatever was passed: 9 -> 32, 6 -> 31.5 -> 32, 12 -> 32.5 -> 32, 0 -> 30.
  struct Fall {
    double laenge;
    std::int32_t zone;
  };
  for (const Fall& f : {Fall{9, 32}, Fall{6, 32}, Fall{12, 32}, Fall{0, 30}, Fall{11.99, 32},
                        Fall{12.01, 33}, Fall{-3, 30}}) {
    std::int32_t zone = 5;
    double e = 0, n = 0;
    EXPECT_EQ(qv().KonvertierungGeographischNachUTM(f.laenge, 48, zone, e, n), QVVariant::Leer());
    EXPECT_EQ(zone, f.zone) << f.laenge;
  }
  std::int32_t zone = 5;
  double e = kUnberuehrt, n = kUnberuehrt;
  qv().KonvertierungGeographischNachUTM(9, 48, zone, e, n);
  EXPECT_NEAR(e, 500000, 1e-6);
  // On the eastern border, in zone 32, against PROJ's point.
  double refE = 0, refN = 0;
  ASSERT_TRUE(Referenz("UTM", 32, 12, 50, refE, refN));
  qv().KonvertierungGeographischNachUTM(12, 50, zone, e, n);
  EXPECT_EQ(zone, 32);
  EXPECT_NEAR(e, refE, 0.0005);
  EXPECT_NEAR(n, refN, 0.0005);

  double l = kUnberuehrt, b = kUnberuehrt;
  EXPECT_EQ(qv().KonvertierungUTMNachGeographisch(refE, refN, 32, l, b), QVVariant::Leer());
  EXPECT_NEAR(l, 12, 1e-8);
  EXPECT_NEAR(b, 50, 1e-8);
  // Towns of Bavaria's east in zone 32, used across the whole state: within
  // half a millimetre of PROJ's points (1 m is 1/111200 degree of
  // latitude; a longitude degree is shorter by cos B).
  struct Ort {
    double laenge, breite;
  };
  for (const Ort& o : {Ort{13.4613, 48.5667}, Ort{13.7784, 48.8247}}) {
    ASSERT_TRUE(Referenz("UTM", 32, o.laenge, o.breite, refE, refN)) << o.laenge;
    EXPECT_EQ(qv().KonvertierungUTMNachGeographisch(refE, refN, 32, l, b), QVVariant::Leer());
    const double m = 6378137.0 * std::atan(1.0) / 45.0;  // metres per degree on the equator
    EXPECT_LE(std::hypot((b - o.breite) * m, (l - o.laenge) * m * std::cos(o.breite / 57.29578)),
              0.0005)
        << o.laenge;
  }
  // Degrees, minutes, seconds: longitude first.
  qv().KonvertierungGeographischNachUTM(9 + 15 / 60.0 + 27 / 3600.0, 48 + 7 / 60.0 + 24.24 / 3600.0,
                                        zone, e, n);
  std::int32_t lg = -1, lm = -1, bg = -1, bm = -1;
  double ls = 0, bs = 0;
  EXPECT_EQ(qv().KonvertierungUTMNachGeographischGMS(e, n, zone, lg, lm, ls, bg, bm, bs),
            QVVariant::Leer());
  EXPECT_EQ(lg, 9);
  EXPECT_EQ(lm, 15);
  EXPECT_NEAR(ls, 27, 1e-4);
  EXPECT_EQ(bg, 48);
  EXPECT_EQ(bm, 7);
  EXPECT_NEAR(bs, 24.24, 1e-4);
}

TEST_F(QVTest, UmrechnungOhneEndlichesErgebnis) {
  double rw = kUnberuehrt, hw = kUnberuehrt;
  std::int32_t zone = 7;
  for (double laenge : {double(NAN), double(INFINITY), 1000.0}) {
    EXPECT_EQ(StatusVon([&] { qv().KonvertierungGeographischNachGK(laenge, 48, rw, hw); }),
              QVStatus::NichtEndlich);
    EXPECT_EQ(StatusVon([&] { qv().KonvertierungGeographischNachUTM(laenge, 48, zone, rw, hw); }),
              QVStatus::NichtEndlich);
  }
  EXPECT_EQ(StatusVon([&] { qv().KonvertierungGKNachGeographisch(3500000, NAN, rw, hw); }),
            QVStatus::NichtEndlich);
  EXPECT_EQ(StatusVon([&] { qv().KonvertierungUTMNachGeographisch(NAN, 0, 32, rw, hw); }),
            QVStatus::NichtEndlich);
  EXPECT_EQ(rw, kUnberuehrt);
  EXPECT_EQ(hw, kUnberuehrt);
  EXPECT_EQ(zone, 7);
}

namespace {

// Meridian arc from the equator to the pole of an ellipsoid (a, b), by
// Simpson's rule as above.
double MeridianbogenBisZumPol(double a, double bb) {
  const double e2 = (a * a - bb * bb) / (a * a);
  const int n = 20000;
  const double h = M_PI / 2 / n;
  auto M = [&](double p) {
    const double s = std::sin(p);
    return a * (1 - e2) / std::pow(1 - e2 * s * s, 1.5);
  };
  double summe = M(0) + M(M_PI / 2);
  for (int i = 1; i < n; ++i) summe += M(i * h) * (i % 2 ? 4 : 2);
  return summe * h / 3;
}

}  // namespace

// A latitude beyond the pole gives no point, both ways: a geographic
// latitude beyond +-90 degrees, and a Hochwert or northing beyond the
// meridian arc to the pole (whose series would give a latitude beyond 90
// degrees, or one mirrored at the pole). Every conversion method ends with
// NichtEndlich and writes nothing; the pole itself converts.
TEST_F(QVTest, BreiteJenseitsDesPolsGibtKeinenPunkt) {
  const double bogenGK = MeridianbogenBessel(90);                                   // Bessel
  const double bogenUTM = 0.9996 * MeridianbogenBisZumPol(6378137.0, 6356752.314);  // GRS80
  // Every output of a method as one list, all set to kUnberuehrt first.
  struct Ausgaben {
    double d[6];
    std::int32_t l[5];
    void Setzen() {
      for (double& x : d) x = kUnberuehrt;
      for (std::int32_t& x : l) x = -77;
    }
    bool Unberuehrt() const {
      for (double x : d)
        if (x != kUnberuehrt) return false;
      for (std::int32_t x : l)
        if (x != -77) return false;
      return true;
    }
  };
  Ausgaben a{};
  // Geographic latitude (decimal degrees) into the four methods that take one.
  auto geographisch = [&](double breite) {
    const double betrag = std::fabs(breite);
    const std::int32_t g = static_cast<std::int32_t>(betrag);
    const std::int32_t m = static_cast<std::int32_t>((betrag - g) * 60);
    const double s = ((betrag - g) * 60 - m) * 60;
    const int vz = breite < 0 ? -1 : 1;
    return std::vector<std::function<void()>>{
        [&, breite] { qv().KonvertierungGeographischNachGK(10, breite, a.d[0], a.d[1]); },
        [&, g, m, s, vz] {
          qv().KonvertierungGeographischGMSNachGK(10, 0, 0, vz * g, vz * m, vz * s, a.d[0], a.d[1]);
        },
        [&, breite] { qv().KonvertierungGeographischNachUTM(10, breite, a.l[0], a.d[0], a.d[1]); },
        [&, g, m, s, vz] {
          qv().KonvertierungGeographischGMSNachUTM(10, 0, 0, vz * g, vz * m, vz * s, a.l[0], a.d[0],
                                                   a.d[1]);
        }};
  };
  // A Hochwert (Gauss-Krüger, strip 3) or northing (UTM, zone 32) into the
  // four methods that take one.
  auto gitter = [&](double hochGK, double hochUTM) {
    return std::vector<std::function<void()>>{
        [&, hochGK] { qv().KonvertierungGKNachGeographisch(3500000, hochGK, a.d[0], a.d[1]); },
        [&, hochGK] {
          qv().KonvertierungGKNachGeographischGMS(3500000, hochGK, a.l[0], a.l[1], a.d[0], a.l[2],
                                                  a.l[3], a.d[1]);
        },
        [&, hochUTM] {
          qv().KonvertierungUTMNachGeographisch(500000, hochUTM, 32, a.d[0], a.d[1]);
        },
        [&, hochUTM] {
          qv().KonvertierungUTMNachGeographischGMS(500000, hochUTM, 32, a.l[0], a.l[1], a.d[0],
                                                   a.l[2], a.l[3], a.d[1]);
        }};
  };
  struct Fall {
    std::string name;
    std::vector<std::function<void()>> aufrufe;
  };
  const std::vector<Fall> jenseits = {
      {"Breite 100", geographisch(100)},
      {"Breite 180", geographisch(180)},
      {"Breite -95", geographisch(-95)},
      {"Breite 90 und 3.6 Sekunden", geographisch(90.001)},
      {"Hochwert 12000 km", gitter(12000000, 12000000)},
      {"Hochwert -12000 km", gitter(-12000000, -12000000)},
      {"Hochwert 1 m über den Pol", gitter(bogenGK + 1, bogenUTM + 1)},
  };
  for (const Fall& f : jenseits) {
    for (size_t i = 0; i < f.aufrufe.size(); ++i) {
      SCOPED_TRACE(f.name + ", Methode " + std::to_string(i));
      a.Setzen();
      EXPECT_EQ(StatusVon(f.aufrufe[i]), QVStatus::NichtEndlich);
      EXPECT_TRUE(a.Unberuehrt());
    }
  }
  // The pole converts: latitude 90 gives the meridian arc to the pole, and
  // back within a metre of it a latitude just below 90 (1 m is 1/111700 of a
  // degree there).
  for (const auto& aufruf : geographisch(90)) {
    a.Setzen();
    EXPECT_EQ(StatusVon(aufruf), QVStatus::Ok);
  }
  double rw = 0, hw = 0;
  qv().KonvertierungGeographischNachGK(10, 90, rw, hw);
  EXPECT_NEAR(hw, bogenGK, 0.001);
  std::int32_t zone = 0;
  qv().KonvertierungGeographischNachUTM(9, 90, zone, rw, hw);
  EXPECT_NEAR(hw, bogenUTM, 0.001);
  double l = 0, b = 0;
  qv().KonvertierungGKNachGeographisch(3500000, bogenGK - 1, l, b);
  EXPECT_NEAR(b, 90 - 1 / 111700.0, 2e-7);
  qv().KonvertierungUTMNachGeographisch(500000, bogenUTM - 1, 32, l, b);
  EXPECT_NEAR(b, 90 - 1 / 0.9996 / 111700.0, 2e-7);
}
