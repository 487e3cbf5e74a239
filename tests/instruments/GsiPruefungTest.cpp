// The GSI coordinate lines in both widths: a GSI-16 line is read with the
// same words as a GSI-8 line, the station words 84/85/86 and the instrument
// and reflector heights 88/87 included, so the station point and the
// heights reach the import, GSI -> KOR and the instrument window from
// either.
#include <gtest/gtest.h>

#include <string>

#include "instruments/GsiKoordinatenzeilen.h"

namespace {

std::string W(const std::string& idx, const std::string& info, const std::string& daten) {
  return idx + info + daten + " ";
}

TEST(GsiPruefung, Gsi16LiestStationswoerterUndHoehenWieGsi8) {
  // The same station record in both widths: 21 (100 gon), target 81/82,
  // station 84/85/86, reflector height 87 (1.500) and instrument height 88
  // (1.600), all in millimetres.
  const std::string gsi16 =
      "*" + W("11", "0001", "+0000000000000012") + W("21", ".322", "+0000000010000000") +
      W("81", "..10", "+0000000000001000") + W("82", "..10", "+0000000000002000") +
      W("84", "..10", "+0000000000003000") + W("85", "..10", "+0000000000004000") +
      W("86", "..10", "+0000000000005000") + W("87", "..10", "+0000000000001500") +
      W("88", "..10", "+0000000000001600");
  const std::string gsi8 =
      W("11", "0001", "+00000012") + W("21", ".322", "+10000000") + W("81", "..10", "+00001000") +
      W("82", "..10", "+00002000") + W("84", "..10", "+00003000") + W("85", "..10", "+00004000") +
      W("86", "..10", "+00005000") + W("87", "..10", "+00001500") + W("88", "..10", "+00001600");
  for (const std::string& zeile : {gsi16, gsi8}) {
    SCOPED_TRACE(zeile);
    GsiZuruecksetzen();
    GsiLesenBeginnen();
    std::string z = zeile, pnr, code;
    double r = -1, h = -1, hoehe = -1;
    ASSERT_EQ(UtilGsiZeileZerlegen(z, pnr, r, h, hoehe, code), 0);
    EXPECT_EQ(pnr, "12");
    EXPECT_DOUBLE_EQ(r, 3.0);      // the station's 84 wins over the target's 81
    EXPECT_DOUBLE_EQ(h, 4.0);      // and 85 over 82
    EXPECT_DOUBLE_EQ(hoehe, 5.0);  // the station's height, the line has no 83
    EXPECT_EQ(code, "03");

    z = zeile;
    double hz, v, s;
    Wert instrument, reflektor;
    EXPECT_EQ(UtilTheoGsiZerlegen(z, pnr, hz, v, s, instrument, reflektor), 2);  // a station
    EXPECT_DOUBLE_EQ(hz, 100.0);
    EXPECT_DOUBLE_EQ(instrument.zahl(), 1.6);
    EXPECT_DOUBLE_EQ(reflektor.zahl(), 1.5);
    EXPECT_EQ(z[0], '1');  // a GSI-16 line lost its "*"
  }
}

}  // namespace
