// Second reading of the GSI coordinate lines: a GSI-16 line knows only the
// words 11, 21, 22, 31-33, 51, 71 and 81-83, so station words and the two
// heights in such a line are never taken.
#include <gtest/gtest.h>

#include <string>

#include "instruments/GsiKoordinatenzeilen.h"

namespace {

std::string W16(const std::string& idx, const std::string& info, const std::string& daten) {
  return idx + info + daten + " ";
}

TEST(GsiPruefung, Gsi16KenntKeineStationswoerterUndKeineHoehen) {
  GsiZuruecksetzen();
  GsiLesenBeginnen();
  // Words 2-9 of a GSI-16 line: 21 (100 gon), 81, 82, 84, 85, 87, 88.
  const std::string zeile =
      "*" + W16("11", "0001", "+0000000000000012") + W16("21", ".322", "+0000000010000000") +
      W16("81", "..10", "+0000000000001000") + W16("82", "..10", "+0000000000002000") +
      W16("84", "..10", "+0000000000003000") + W16("85", "..10", "+0000000000004000") +
      W16("87", "..10", "+0000000000001500") + W16("88", "..10", "+0000000000001600");

  std::string z = zeile, pnr, code;
  double r = -1, h = -1, hoehe = -1;
  ASSERT_EQ(UtilGsiZeileZerlegen(z, pnr, r, h, hoehe, code), 0);
  EXPECT_EQ(pnr, "12");
  EXPECT_DOUBLE_EQ(r, 1.0);  // word 81, not the station's 84
  EXPECT_DOUBLE_EQ(h, 2.0);  // word 82, not the station's 85
  EXPECT_EQ(hoehe, 0.0);
  EXPECT_EQ(code, "03");

  z = zeile;
  double hz, v, s;
  Wert instrument(7.0), reflektor(7.0);
  EXPECT_EQ(UtilTheoGsiZerlegen(z, pnr, hz, v, s, instrument, reflektor), 1);  // never 2
  EXPECT_DOUBLE_EQ(hz, 100.0);
  EXPECT_TRUE(instrument.istLeer());
  EXPECT_TRUE(reflektor.istLeer());
  EXPECT_EQ(z[0], '1');  // the caller's line lost its "*"

  // The same words in a GSI-8 line: the station wins and word 88 makes a
  // station record.
  std::string z8 =
      "110001+00000012 21.322+10000000 81..10+00001000 82..10+00002000 "
      "84..10+00003000 85..10+00004000 87..10+00001500 88..10+00001600 ";
  ASSERT_EQ(UtilGsiZeileZerlegen(z8, pnr, r, h, hoehe, code), 0);
  EXPECT_DOUBLE_EQ(r, 3.0);
  EXPECT_DOUBLE_EQ(h, 4.0);
  EXPECT_EQ(UtilTheoGsiZerlegen(z8, pnr, hz, v, s, instrument, reflektor), 2);
  EXPECT_DOUBLE_EQ(instrument.zahl(), 1.6);
  EXPECT_DOUBLE_EQ(reflektor.zahl(), 1.5);
}

}  // namespace
