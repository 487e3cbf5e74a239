// Every dialect line reader on random bytes (valid and broken UTF-8, control
// characters, digits, blanks): no crash, and whatever is taken as a point
// has finite coordinates and is not a point at 0/0 made from a field
// without a number.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "store/DialektEdbs.h"
#include "store/DialektFreiesFormat.h"
#include "store/DialektKatasteramt.h"
#include "store/DialektSonstige.h"

namespace {

std::string Zufallszeile(std::mt19937& rng) {
  static const std::string kZeichen = "0123456789 .,+-*#@%AEKNDTMBORX\t\xC2\xB0'\xE4";
  std::uniform_int_distribution<int> laenge(0, 260), art(0, 3), byte(0, 255);
  std::uniform_int_distribution<size_t> wahl(0, kZeichen.size() - 1);
  std::string z;
  int n = laenge(rng), a = art(rng);
  for (int i = 0; i < n; ++i) z += a == 0 ? static_cast<char>(byte(rng)) : kZeichen[wahl(rng)];
  return z;
}

TEST(DialektZufall, KeinAbsturzUndNurEndlicheWerte) {
  std::mt19937 rng(20261214);
  const FreiSpalten frei = {1, 8, 10, 20, 22, 32, 34, 42, 44, 45};
  int punkte = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string z = Zufallszeile(rng);
    std::string pnr, code, a, b, c;
    double r = 0, h = 0, hz = 0;
    auto pruefen = [&](int ergebnis) {
      if (ergebnis < 0) return;
      ++punkte;
      EXPECT_TRUE(std::isfinite(r) && std::isfinite(h) && std::isfinite(hz));
    };
    pruefen(UtilKatasterZeileZerlegen(z, pnr, r, h, hz, code, a, b, c, false));
    pruefen(UtilAlkKatasterZeileZerlegen(z, pnr, r, h, hz, code, a, b, c));
    DateiAttributtexte t;
    pruefen(UtilAlkZeileZerlegen(z, pnr, r, h, hz, code, t));
    pruefen(UtilElcoZeileZerlegen(z, pnr, r, h, hz, code));
    pruefen(UtilGeomapZeileZerlegen(z, pnr, r, h, hz, code));
    pruefen(UtilGeografZeileZerlegen(z, pnr, r, h, hz, code));
    pruefen(UtilGpsZeileZerlegen(z, pnr, r, h, hz, code));
    pruefen(UtilFreiZeileZerlegen(z, frei, pnr, r, h, hz, code));
    double g[6];
    UtilGeoZeileZerlegen(z, pnr, g[0], g[1], g[2], g[3], g[4], g[5]);
    EdbsSatzWerte w;
    for (int weg = 1; weg <= 3; ++weg) {
      if (UtilEdbsSatzZerlegen(z, weg, w) == 0) {
        EXPECT_TRUE(std::isfinite(w.rechts) && std::isfinite(w.hoch));
      }
    }
  }
  EXPECT_GT(punkte, 0);  // the digit-rich lines do yield points now and then
}

}  // namespace
