// QV: Helmert and affine transformations - parameters, single points, every
// point of the store. Control points chosen so that the parameters follow by
// hand (a quarter turn, a pure affine stretch).
#include <cmath>
#include <vector>

#include "QVTestHilfe.h"

namespace {

constexpr double kUnberuehrt = -7.25;
constexpr double kGenau = 1e-9;

}  // namespace

TEST_F(QVTest, HelmertParameterViertelDrehung) {
  // Old (0, 0), (10, 0) -> new (100, 100), (100, 110): the old east axis
  // becomes the new north axis: scale 1, rotation 300 gon (old bearing 100 +
  // 300 = new bearing 0), a = cos 270 deg = 0, b = sin 270 deg = -1.
  const std::vector<double> altRW{0, 10}, altHW{0, 0}, neuRW{100, 100}, neuHW{100, 110};
  std::vector<double> vy(2, kUnberuehrt), vx(2, kUnberuehrt), wl(2, kUnberuehrt);
  double ys = 0, xs = 0, Ys = 0, Xs = 0, a = kUnberuehrt, b = kUnberuehrt;
  double maxAbstand = 0, m = 0, dreh = 0;
  EXPECT_EQ(qv().HelmertTransformationParameter(altRW, altHW, neuRW, neuHW, 2, true, ys, xs, Ys, Xs,
                                                a, b, vy, vx, wl, &maxAbstand, &m, &dreh),
            enmResult::ok);
  EXPECT_NEAR(ys, 5, kGenau);
  EXPECT_NEAR(xs, 0, kGenau);
  EXPECT_NEAR(Ys, 100, kGenau);
  EXPECT_NEAR(Xs, 105, kGenau);
  EXPECT_NEAR(a, 0, kGenau);
  EXPECT_NEAR(b, -1, kGenau);
  EXPECT_NEAR(m, 1.0, 1e-12);
  EXPECT_NEAR(dreh, 300, 1e-9);
  EXPECT_NEAR(maxAbstand, 5, kGenau);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(vy[i], 0, kGenau);
    EXPECT_NEAR(vx[i], 0, kGenau);
    EXPECT_NEAR(wl[i], 0, kGenau);
  }
  // (5, 0) -> (100, 105).
  double rw = kUnberuehrt, hw = kUnberuehrt;
  EXPECT_EQ(qv().HelmertTransformationNeupunkt(5, 0, rw, hw, ys, xs, Ys, Xs, a, b), enmResult::ok);
  EXPECT_NEAR(rw, 100, kGenau);
  EXPECT_NEAR(hw, 105, kGenau);
  // (20, 0) is 15 m from the old centroid, beyond the field radius 5: 9,
  // transformed all the same.
  EXPECT_EQ(qv().HelmertTransformationNeupunktSigmamax(20, 0, rw, hw, ys, xs, Ys, Xs, a, b, 5),
            enmResult::Hinweis_PunktAusserhalbDesPasspunktfeldes);
  EXPECT_NEAR(rw, 100, kGenau);
  EXPECT_NEAR(hw, 120, kGenau);
  EXPECT_EQ(qv().HelmertTransformationNeupunktSigmamax(8, 0, rw, hw, ys, xs, Ys, Xs, a, b, 5),
            enmResult::ok);
  EXPECT_NEAR(hw, 108, kGenau);
}

TEST_F(QVTest, HelmertParameterMassstabFestUndZuWenigPunkte) {
  // Old 10 m apart, new 12 m apart: free scale 1.2 with no residuals; fixed
  // scale 1 puts the new points 5 m either side of the new centroid (100,
  // 106): residuals (given - transformed) -1 and +1 along north.
  const std::vector<double> altRW{0, 10}, altHW{0, 0}, neuRW{100, 100}, neuHW{100, 112};
  std::vector<double> vy(2), vx(2), wl(2);
  double ys, xs, Ys, Xs, a, b, m = 0;
  EXPECT_EQ(qv().HelmertTransformationParameter(altRW, altHW, neuRW, neuHW, 2, true, ys, xs, Ys, Xs,
                                                a, b, vy, vx, wl, nullptr, &m),
            enmResult::ok);
  EXPECT_NEAR(m, 1.2, 1e-12);
  EXPECT_EQ(qv().HelmertTransformationParameter(altRW, altHW, neuRW, neuHW, 2, false, ys, xs, Ys,
                                                Xs, a, b, vy, vx, wl, nullptr, &m),
            enmResult::ok);
  EXPECT_NEAR(m, 1.0, 1e-12);
  EXPECT_NEAR(std::hypot(a, b), 1.0, 1e-12);
  EXPECT_NEAR(vx[0], -1, kGenau);
  EXPECT_NEAR(vx[1], 1, kGenau);
  EXPECT_NEAR(vy[0], 0, kGenau);
  EXPECT_NEAR(wl[1], 1, kGenau);

  // One control point: 1, the residual arrays untouched, no message shown
  // (the routine runs silently).
  std::vector<double> r(2, kUnberuehrt);
  EXPECT_EQ(qv().HelmertTransformationParameter(altRW, altHW, neuRW, neuHW, 1, true, ys, xs, Ys, Xs,
                                                a, b, r, r, r),
            enmResult::Fehler_Allgemein);
  EXPECT_EQ(r[0], kUnberuehrt);
  EXPECT_TRUE(Texte().empty());
  // Residual arrays shorter than the control points: nothing computed.
  std::vector<double> kurz(1);
  double a0 = kUnberuehrt;
  EXPECT_EQ(StatusVon([&] {
              qv().HelmertTransformationParameter(altRW, altHW, neuRW, neuHW, 2, true, ys, xs, Ys,
                                                  Xs, a0, b, vy, kurz, wl);
            }),
            QVStatus::FeldZuKurz);
  EXPECT_EQ(a0, kUnberuehrt);
}

TEST_F(QVTest, HelmertAlleKoordinaten) {
  // Empty store: 0, nothing to do.
  EXPECT_EQ(qv().HelmertTransformationAlleKoordinaten(5, 0, 100, 105, 0, -1, 5), enmResult::ok);
  Punkt("1", 0, 0, 12.5, "7");
  Punkt("2", 5, 0, 0.0, "");
  Punkt("3", 20, 0, 3.0, "SY");
  Kor().KoordinatenGeaendert = false;
  // Only the last point lies beyond the field radius 5: 9, every point
  // transformed; numbers, heights, symbols, order and the changed flag stay.
  EXPECT_EQ(qv().HelmertTransformationAlleKoordinaten(5, 0, 100, 105, 0, -1, 5),
            enmResult::Hinweis_PunktAusserhalbDesPasspunktfeldes);
  const double erwartetHW[] = {100, 105, 120};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(Kor().KorRechts(i), 100, kGenau);
    EXPECT_NEAR(Kor().KorHoch(i), erwartetHW[i], kGenau);
  }
  EXPECT_EQ(Kor().KorPnr(2), "3");
  EXPECT_EQ(Kor().KorHoehe(0), 12.5);
  EXPECT_EQ(Kor().KorSymbol(2), "SY");
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
  // A transformation with no finite result leaves the whole store as it was.
  EXPECT_EQ(StatusVon([&] {
              qv().HelmertTransformationAlleKoordinaten(5, 0, 100, 105, 1e308, 1e308, 5);
            }),
            QVStatus::NichtEndlich);
  EXPECT_NEAR(Kor().KorHoch(2), 120, kGenau);
}

TEST_F(QVTest, AffinParameterJeKoeffizient) {
  // HW' = 5 + 2 HW + 0 RW, RW' = 7 + 0 HW + 3 RW: every coefficient distinct,
  // so each must reach the output of its name.
  const std::vector<double> altRW{0, 10, 0, 10}, altHW{0, 0, 10, 10};
  std::vector<double> neuRW, neuHW;
  for (int i = 0; i < 4; ++i) {
    neuRW.push_back(7 + 3 * altRW[i]);
    neuHW.push_back(5 + 2 * altHW[i]);
  }
  std::vector<double> vy(4, kUnberuehrt), vx(4, kUnberuehrt), wl(4, kUnberuehrt);
  double ys, xs, Ys, Xs, a10, a11, a12, a20, a21, a22;
  double maxAbstand = 0, m1 = 0, m2 = 0, w1 = kUnberuehrt, w2 = kUnberuehrt;
  EXPECT_EQ(qv().AffinTransformationParameter(altRW, altHW, neuRW, neuHW, 4, ys, xs, Ys, Xs, a10,
                                              a11, a12, a20, a21, a22, vy, vx, wl, &maxAbstand, &m1,
                                              &m2, &w1, &w2),
            enmResult::ok);
  EXPECT_NEAR(ys, 5, kGenau);
  EXPECT_NEAR(xs, 5, kGenau);
  EXPECT_NEAR(Ys, 22, kGenau);
  EXPECT_NEAR(Xs, 15, kGenau);
  EXPECT_NEAR(a10, 5, kGenau);
  EXPECT_NEAR(a11, 2, kGenau);
  EXPECT_NEAR(a12, 0, kGenau);
  EXPECT_NEAR(a20, 7, kGenau);
  EXPECT_NEAR(a21, 0, kGenau);
  EXPECT_NEAR(a22, 3, kGenau);
  // Scale along the old HW axis 2, along the old RW axis 3; their images
  // point north (0 gon) and east (100 gon).
  EXPECT_NEAR(m1, 2, kGenau);
  EXPECT_NEAR(m2, 3, kGenau);
  EXPECT_NEAR(w1, 0, kGenau);
  EXPECT_NEAR(w2, 100, kGenau);
  EXPECT_NEAR(maxAbstand, std::sqrt(50.0), kGenau);
  EXPECT_NEAR(wl[3], 0, kGenau);

  double rw = kUnberuehrt, hw = kUnberuehrt;
  EXPECT_EQ(qv().AffinTransformationNeupunkt(2, 3, rw, hw, a10, a11, a12, a20, a21, a22),
            enmResult::ok);
  EXPECT_NEAR(rw, 13, kGenau);  // 7 + 3 * 2
  EXPECT_NEAR(hw, 11, kGenau);  // 5 + 2 * 3
  EXPECT_EQ(qv().AffinTransformationNeupunktSigmamax(20, 20, rw, hw, ys, xs, a10, a11, a12, a20,
                                                     a21, a22, maxAbstand),
            enmResult::Hinweis_PunktAusserhalbDesPasspunktfeldes);
  EXPECT_NEAR(rw, 67, kGenau);
  EXPECT_NEAR(hw, 45, kGenau);
  EXPECT_EQ(qv().AffinTransformationNeupunktSigmamax(6, 6, rw, hw, ys, xs, a10, a11, a12, a20, a21,
                                                     a22, maxAbstand),
            enmResult::ok);

  // Two control points cannot carry six coefficients: 1, residuals untouched.
  std::vector<double> r(4, kUnberuehrt);
  EXPECT_EQ(qv().AffinTransformationParameter(altRW, altHW, neuRW, neuHW, 2, ys, xs, Ys, Xs, a10,
                                              a11, a12, a20, a21, a22, r, r, r),
            enmResult::Fehler_Allgemein);
  EXPECT_EQ(r[0], kUnberuehrt);
  EXPECT_TRUE(Texte().empty());
}

TEST_F(QVTest, AffinAlleKoordinaten) {
  EXPECT_EQ(qv().AffinTransformationAlleKoordinaten(5, 2, 0, 7, 0, 3), enmResult::ok);
  EXPECT_EQ(qv().AffinTransformationAlleKoordinatenSigmamax(5, 5, 5, 2, 0, 7, 0, 3, 1),
            enmResult::ok);
  Punkt("1", 0, 0);
  Punkt("2", 5, 5);
  Punkt("3", 20, 20);
  // Only point 3 lies more than 10 m from the old centroid (5, 5).
  EXPECT_EQ(qv().AffinTransformationAlleKoordinatenSigmamax(5, 5, 5, 2, 0, 7, 0, 3, 10),
            enmResult::Hinweis_PunktAusserhalbDesPasspunktfeldes);
  const double rw[] = {7, 22, 67}, hw[] = {5, 15, 45};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(Kor().KorRechts(i), rw[i], kGenau);
    EXPECT_NEAR(Kor().KorHoch(i), hw[i], kGenau);
  }
  EXPECT_EQ(qv().AffinTransformationAlleKoordinatenSigmamax(22, 15, 0, 1, 0, 0, 0, 1, 100),
            enmResult::ok);
  // Without a test: always 0; the identity leaves the store as it is.
  EXPECT_EQ(qv().AffinTransformationAlleKoordinaten(0, 1, 0, 0, 0, 1), enmResult::ok);
  EXPECT_NEAR(Kor().KorRechts(2), 67, kGenau);
}
