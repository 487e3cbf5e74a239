// The GSI readers on random lines built from GSI-like words and random
// bytes: no crash, finite values.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "instruments/GSImodul.h"
#include "instruments/GsiKoordinatenzeilen.h"

namespace {

TEST(GsiZufall, KeinAbsturz) {
  // The fixed seed repeats the same lines on every run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 rng(1214);
  std::uniform_int_distribution<int> woerter(0, 14), byte(0, 255), art(0, 2);
  const char* indizes[] = {"11", "21", "22", "25", "31", "32", "33", "41", "42",
                           "51", "71", "81", "82", "83", "84", "85", "87", "88"};
  const std::string kZeichen = "0123456789.+-* A";
  GsiLesenBeginnen();
  for (int i = 0; i < 20000; ++i) {
    // One line in three starts as GSI-16; with n = 0 the readers get an empty line or a lone "*".
    std::string z = art(rng) == 0 ? "*" : "";
    int n = woerter(rng);
    for (int k = 0; k < n; ++k) {
      z += indizes[byte(rng) % 18];
      // With the two index characters a word comes to 15 to 17 characters, or 23 to 25 after "*",
      // so later words drift off the 16 or 24 grid.
      int laenge = (z[0] == '*' ? 22 : 14) + byte(rng) % 3 - 1;
      for (int j = 0; j < laenge; ++j)
        z += art(rng) == 0 ? static_cast<char>(byte(rng)) : kZeichen[byte(rng) % kZeichen.size()];
    }
    std::string zeile = z, pnr, code;
    double r, h, hz;
    UtilGsiZeileZerlegen(zeile, pnr, r, h, hz, code);
    // The return code is ignored: even a rejected line must leave finite numbers in these
    // variables, which start unset.
    EXPECT_TRUE(std::isfinite(r) && std::isfinite(h) && std::isfinite(hz));
    // Fresh copy, since the reader before may have changed its line, such as by dropping the "*".
    zeile = z;
    double a, v, s;
    Wert ih, rh;
    UtilTheoGsiZerlegen(zeile, pnr, a, v, s, ih, rh);
    EXPECT_TRUE(std::isfinite(a) && std::isfinite(v) && std::isfinite(s));
    GsiMessblock b;
    b.zeile = z;
    GsiMesszeileLesen8(b);
    std::string block;
    GsiCodewerte werte{};
    int anzahl;
    // Both widths get every line, whether or not it starts with "*"; only surviving the call
    // counts here.
    GsiWoerter8(z, block, werte, anzahl);
    GsiWoerter16(z, block, werte, anzahl);
  }
}

}  // namespace
