// Corrections of received observations: laser and optical reduction, and
// the three-observation construction.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "instruments/GsiTheo.h"

namespace {

// Point 12, Hz 50 gon, V 100 gon (or as given), slope distance 10 m in
// 0.01 mm, code 23.
std::string Zeile(const char* v = "10000000", const char* w31 = "31..08+01000000 ") {
  return std::string("110001+00000012 21.322+05000000 22.322+") + v + " " + w31 +
         "71....+00000023 ";
}

TEST(GsiTheo, LaserReduktion) {
  std::string aus;
  // atan(0.087 / 10) = 0.55385 gon; sqrt(0.087^2 + 10^2) = 10.00038 m.
  EXPECT_EQ(GsiTheoPunkt(Zeile(), aus, 0.087, 1), 0);
  EXPECT_EQ(aus, "110001+00000012 21.322+05000000 22.322+09944615 31..88+01000038 ");
  // s = 0: V and s stay, the marker is set all the same.
  EXPECT_EQ(GsiTheoPunkt(Zeile("10000000", "31..08+00000000 "), aus, 0.087, 1), 0);
  EXPECT_EQ(aus, "110001+00000012 21.322+05000000 22.322+10000000 31..88+00000000 ");
}

TEST(GsiTheo, OptischeReduktion) {
  std::string aus;
  // t = 0.087 / tan(90 gon) = 0.01378 m.
  EXPECT_EQ(GsiTheoPunkt(Zeile("09000000"), aus, 0.087, 2), 0);
  EXPECT_EQ(aus, "110001+00000012 21.322+05000000 22.322+09000000 31..98+00998622 ");
  EXPECT_EQ(GsiTheoPunkt(Zeile(), aus, 0.087, 2), 0);
  EXPECT_EQ(aus, "110001+00000012 21.322+05000000 22.322+10000000 31..98+01000000 ");
}

TEST(GsiTheo, OhneReduktionUndBereitsReduziert) {
  std::string aus;
  EXPECT_EQ(GsiTheoPunkt(Zeile(), aus, 0.087, 0), 0);
  EXPECT_EQ(aus, Zeile());  // mode 0 keeps the code word
  EXPECT_EQ(GsiTheoPunkt(Zeile("10000000", "31...8+01000000 "), aus, 0.087, 1), 0);
  EXPECT_EQ(aus, "110001+00000012 21.322+05000000 22.322+09944615 31..88+01000038 ");
  for (const char* w31 : {"31..88+01000038 ", "31..18+01000000 "}) {
    aus.clear();
    EXPECT_EQ(GsiTheoPunkt(Zeile("10000000", w31), aus, 0.087, 1), -1) << w31;
    EXPECT_EQ(aus, Zeile("10000000", w31));
    EXPECT_EQ(GsiTheoPunkt(Zeile("10000000", w31), aus, 0.087, 0), -1) << w31;
  }
  // Other lines pass unchanged: a code block, a GSI-16 line, a line
  // without slope distance, an empty line.
  for (std::string z :
       {std::string("410001+00000061 42....+00001500 "),
        std::string("*110001+0000000000000012 31..08+0000000001000000 "),
        std::string("110001+00000012 81..00+04512345 71....+00000023 "), std::string()}) {
    EXPECT_EQ(GsiTheoPunkt(z, aus, 0.087, 1), 0) << z;
    EXPECT_EQ(aus, z);
  }
}

TEST(GsiTheo, Geradenschnitt) {
  const std::array<std::string, 3> z = {
      "110001+00000001 21.322+00000000 22.322+10000000 31..08+01000000 ",
      "110002+00000002 21.322+35000000 22.322+10000000 31..08+01414214 ",
      "110003+00000003 21.322+05000000 22.322+10000000 31..08+00000000 71....+00000005 "};
  std::string aus;
  // P0 = (0, 10), P1 = (-10, 10); Hz 50 meets y = 10 at S = (10, 10): 14.14214 m.
  // With P1 from 14.14214 m exactly, Cramer's rule gives 14.1421312 m.
  ASSERT_EQ(GsiTheoGeradenschnitt(z, aus), 0);
  EXPECT_EQ(aus, "110003+00000003 21.322+05000000 22.322+10000000 31..78+01414213 ");
  // V 90 gon: 14.14214 / sin(90 gon) = 14.31842 m.
  auto z90 = z;
  z90[2] = "110003+00000003 21.322+05000000 22.322+09000000 ";
  ASSERT_EQ(GsiTheoGeradenschnitt(z90, aus), 0);
  EXPECT_EQ(aus, "110003+00000003 21.322+05000000 22.322+09000000 31..70+00014318 ");
  // Hz 250: S lies behind the instrument.
  auto hinten = z;
  hinten[2] = "110003+00000003 21.322+25000000 22.322+10000000 31..08+00000000 ";
  aus = "unberuehrt";
  EXPECT_EQ(GsiTheoGeradenschnitt(hinten, aus), -1);
  EXPECT_EQ(aus, "unberuehrt");
  // P0, P1 on a line parallel to the third direction.
  auto parallel = z;
  parallel[1] = "110002+00000002 21.322+00000000 22.322+10000000 31..08+02000000 ";
  parallel[2] = "110003+00000003 21.322+00000000 22.322+10000000 ";
  EXPECT_EQ(GsiTheoGeradenschnitt(parallel, aus), -1);
  // An unreadable line.
  auto kaputt = z;
  kaputt[0] = "410001+00000181 ";
  EXPECT_EQ(GsiTheoGeradenschnitt(kaputt, aus), -1);
  EXPECT_EQ(aus, "unberuehrt");
}

TEST(GsiTheo, GeradenschnittStrecke) {
  double s = -1;
  EXPECT_EQ(GsiGeradenschnittStrecke({0, 350, 50}, {100, 100, 90}, {10, 14.142135623730951, 0}, s),
            0);
  EXPECT_NEAR(s, 14.318419123, 1e-8);
  s = -1;
  EXPECT_EQ(
      GsiGeradenschnittStrecke({0, 350, 250}, {100, 100, 100}, {10, 14.142135623730951, 0}, s), -1);
  EXPECT_EQ(s, -1);
  // A vertical third sight has no slope distance to the line.
  EXPECT_EQ(GsiGeradenschnittStrecke({0, 350, 50}, {100, 100, 0}, {10, 14.142135623730951, 0}, s),
            -1);
}

}  // namespace
