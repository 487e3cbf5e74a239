// QV: intersections of lines and circles by every kind of construction, the
// circle through three points, and the point-number twins. Expected points
// from the line equations and circle geometry worked out by hand.
#include <cmath>

#include "QVTestHilfe.h"

namespace {

constexpr double kUnberuehrt = -7.25;
constexpr double kGenau = 1e-9;
using Art = enmArtGeradenschnitt;

Art ArtVon(int wert) { return static_cast<Art>(wert); }

}  // namespace

TEST_F(QVTest, SchnittGeradeGeradeJeArt) {
  // Line 1 (0, 0) -> (10, 10) is y = x, line 2 (0, 10) -> (10, 0) is y = 10 - x.
  struct Fall {
    int art;
    double d1, d2, p1RW, p1HW, p2RW, p2HW;
    enmResult ergebnis;
    double rw, hw, winkelGon;
  };
  const double w = std::sqrt(2.0);
  for (const Fall& f :
       {// The two lines: (5, 5), a right angle.
        Fall{0, 0, 0, 0, 0, 0, 0, enmResult::ok, 5, 5, 100},
        // Line 2 parallel through (0, 2): y = 2 - x meets y = x in (1, 1).
        Fall{1, 0, 0, 0, 0, 0, 2, enmResult::ok, 1, 1, 100},
        // Line 2 perpendicular through (4, 0): y = x - 4, parallel to line 1.
        Fall{2, 0, 0, 0, 0, 4, 0, enmResult::Hinweis_GeradenParallel, kUnberuehrt, kUnberuehrt, 0},
        // Line 1 parallel through (0, 4): y = x + 4 meets y = 10 - x in (3, 7).
        Fall{3, 0, 0, 0, 4, 0, 0, enmResult::ok, 3, 7, 100},
        // Line 1 shifted sqrt(2) to its right (south-east): y = x - 2 -> (6, 4).
        Fall{0, w, 0, 0, 0, 0, 0, enmResult::ok, 6, 4, 100},
        // Line 2 shifted sqrt(2) to its right (south-west): y = 8 - x -> (4, 4).
        Fall{0, 0, w, 0, 0, 0, 0, enmResult::ok, 4, 4, 100},
        // Perpendicular to line 1 through (0, 6) (y = 6 - x) and to line 2
        // through (0, 0) (y = x): (3, 3).
        Fall{8, 0, 0, 0, 6, 0, 0, enmResult::ok, 3, 3, 100},
        // Perpendicular to line 1 through (2, 0), parallel to line 2: parallel.
        Fall{7, 0, 0, 2, 0, 5, 5, enmResult::Hinweis_GeradenParallel, kUnberuehrt, kUnberuehrt, 0},
        // A kind that names no line pair.
        Fall{9, 0, 0, 0, 0, 0, 0, enmResult::Fehler_Allgemein, kUnberuehrt, kUnberuehrt, 0},
        Fall{-1, 0, 0, 0, 0, 0, 0, enmResult::Fehler_Allgemein, kUnberuehrt, kUnberuehrt, 0}}) {
    double rw = kUnberuehrt, hw = kUnberuehrt, winkel = kUnberuehrt;
    EXPECT_EQ(qv().SchnittGeradeGerade(0, 0, 10, 10, 0, 10, 10, 0, rw, hw, &winkel, ArtVon(f.art),
                                       f.d1, f.d2, f.p1RW, f.p1HW, f.p2RW, f.p2HW),
              f.ergebnis)
        << "Art " << f.art;
    EXPECT_NEAR(rw, f.rw, kGenau) << "Art " << f.art;
    EXPECT_NEAR(hw, f.hw, kGenau) << "Art " << f.art;
    EXPECT_NEAR(winkel, f.winkelGon, kGenau) << "Art " << f.art;
  }
  // Left out: kind 0, the lines themselves.
  double rw = 0, hw = 0;
  EXPECT_EQ(qv().SchnittGeradeGerade(0, 0, 10, 10, 0, 10, 10, 0, rw, hw), enmResult::ok);
  EXPECT_NEAR(rw, 5, kGenau);
  EXPECT_NEAR(hw, 5, kGenau);
  // 60 degrees between y = 0 and the line through (0, 0) and (1, sqrt 3):
  // 66.667 gon.
  double winkel = 0;
  EXPECT_EQ(qv().SchnittGeradeGerade(-5, 0, 5, 0, 0, 0, 1, std::sqrt(3.0), rw, hw, &winkel),
            enmResult::ok);
  EXPECT_NEAR(winkel, 60 / 0.9, 1e-9);
  // A line of two equal points.
  rw = kUnberuehrt;
  EXPECT_EQ(qv().SchnittGeradeGerade(3, 3, 3, 3, 0, 10, 10, 0, rw, hw),
            enmResult::Fehler_AnfangsUndEndpunktGleich);
  EXPECT_EQ(rw, kUnberuehrt);
}

TEST_F(QVTest, SchnittGeradeGeradePnrSuchtPunkteNurFuerIhreArt) {
  Punkt("1", 0, 0);
  Punkt("2", 10, 10);
  Punkt("3", 0, 10);
  Punkt("4", 10, 0);
  Punkt("5", 0, 2);
  Punkt("6", 0, 4);
  double rw = kUnberuehrt, hw = kUnberuehrt, winkel = 0;
  // Kind 0 needs no line point: missing ones are not looked up.
  EXPECT_EQ(qv().SchnittGeradeGeradePnr("1", "2", "3", "4", rw, hw, &winkel,
                                        Art::Gerade1Orig_Gerade2Orig, 0, 0, "fehlt", "fehlt"),
            enmResult::ok);
  EXPECT_NEAR(rw, 5, kGenau);
  EXPECT_NEAR(winkel, 100, kGenau);
  // Kind 1 uses the point of line 2 only; kind 3 that of line 1 only.
  EXPECT_EQ(qv().SchnittGeradeGeradePnr("1", "2", "3", "4", rw, hw, nullptr,
                                        Art::Gerade1Orig_Gerade2Parallpunkt, 0, 0, "fehlt", "5"),
            enmResult::ok);
  EXPECT_NEAR(rw, 1, kGenau);
  EXPECT_NEAR(hw, 1, kGenau);
  EXPECT_EQ(qv().SchnittGeradeGeradePnr("1", "2", "3", "4", rw, hw, nullptr,
                                        Art::Gerade1Parallpunkt_Gerade2Orig, 0, 0, "6", "fehlt"),
            enmResult::ok);
  EXPECT_NEAR(rw, 3, kGenau);
  EXPECT_NEAR(hw, 7, kGenau);
  // A kind that needs a point that is missing: 6, nothing written; the
  // default point number 0 is a number like any other.
  for (Art art : {Art::Gerade1Orig_Gerade2Parallpunkt, Art::Gerade1Parallpunkt_Gerade2Orig,
                  Art::Gerade1Senkrpunkt_Gerade2Senkrpunkt}) {
    rw = hw = kUnberuehrt;
    EXPECT_EQ(qv().SchnittGeradeGeradePnr("1", "2", "3", "4", rw, hw, nullptr, art),
              enmResult::Fehler_PunktNichtVorhanden);
    EXPECT_EQ(rw, kUnberuehrt);
  }
  EXPECT_EQ(qv().SchnittGeradeGeradePnr("1", "2", "3", "9", rw, hw),
            enmResult::Fehler_PunktNichtVorhanden);
}

TEST_F(QVTest, SchnittKreisGeradeJeArt) {
  // Circle centre (0, 0) radius 5; line (-10, 3) -> (10, 3) running east.
  struct Fall {
    int art;
    double radius, d, kRW, kHW, gRW, gHW;
    enmResult ergebnis;
    int anzahl;
    double rw1, hw1, rw2, hw2, winkelGrad;
  };
  const double a35 = std::acos(3.0 / 5.0) * 180 / M_PI;  // 53.13 degrees
  const double a45 = std::acos(4.0 / 5.0) * 180 / M_PI;  // 36.87 degrees
  for (const Fall& f :
       {// The line itself: (4, 3) ahead along the line, (-4, 3) behind.
        Fall{9, 5, 0, 0, 0, 0, 0, enmResult::ok, 2, 4, 3, -4, 3, a35},
        // The radius from the circle point (0, -5); the radius 99 is not used.
        Fall{10, 99, 0, 0, -5, 0, 0, enmResult::ok, 2, 4, 3, -4, 3, a35},
        // The line shifted 6 to its right (south): y = -3.
        Fall{9, 5, 6, 0, 0, 0, 0, enmResult::ok, 2, 4, -3, -4, -3, a35},
        // The parallel through (0, -3).
        Fall{11, 5, 0, 0, 0, 0, -3, enmResult::ok, 2, 4, -3, -4, -3, a35},
        Fall{12, 99, 0, 3, 4, 0, -3, enmResult::ok, 2, 4, -3, -4, -3, a35},
        // The perpendicular through (4, 0) runs south: (4, -3) first.
        Fall{13, 5, 0, 0, 0, 4, 0, enmResult::ok, 2, 4, -3, 4, 3, a45},
        Fall{14, 0, 0, 5, 0, 4, 0, enmResult::ok, 2, 4, -3, 4, 3, a45},
        // The line y = 5 touches: the count 3 and the point of contact.
        Fall{11, 5, 0, 0, 0, 0, 5, enmResult::ok, 3, 0, 5, kUnberuehrt, kUnberuehrt, 0},
        // The line y = 6 misses: count 0, the points (0, 0), the angle mark.
        Fall{11, 5, 0, 0, 0, 0, 6, enmResult::ok, 0, 0, 0, 0, 0, -9999},
        // No radius, or a kind that names no circle-line pair.
        Fall{9, 0, 0, 0, 0, 0, 0, enmResult::Fehler_Allgemein, 0, kUnberuehrt, kUnberuehrt,
             kUnberuehrt, kUnberuehrt, 0},
        Fall{15, 5, 0, 0, 0, 0, 0, enmResult::Fehler_Allgemein, 0, kUnberuehrt, kUnberuehrt,
             kUnberuehrt, kUnberuehrt, 0}}) {
    double rw1 = kUnberuehrt, hw1 = kUnberuehrt, rw2 = kUnberuehrt, hw2 = kUnberuehrt;
    double winkel = kUnberuehrt;
    std::int16_t anzahl = -5;
    EXPECT_EQ(qv().SchnittKreisGerade(0, 0, f.radius, -10, 3, 10, 3, rw1, hw1, rw2, hw2, &winkel,
                                      &anzahl, ArtVon(f.art), f.d, f.kRW, f.kHW, f.gRW, f.gHW),
              f.ergebnis)
        << "Art " << f.art;
    EXPECT_EQ(anzahl, f.anzahl) << "Art " << f.art;
    EXPECT_NEAR(rw1, f.rw1, 1e-9) << "Art " << f.art;
    EXPECT_NEAR(hw1, f.hw1, 1e-9) << "Art " << f.art;
    if (f.anzahl != 3) {
      EXPECT_NEAR(rw2, f.rw2, 1e-9) << "Art " << f.art;
      EXPECT_NEAR(hw2, f.hw2, 1e-9) << "Art " << f.art;
    }
    EXPECT_NEAR(winkel, f.winkelGrad / 0.9, 1e-7) << "Art " << f.art;
  }
  // A glancing cut at Gauss-Krüger values: radius 1000, the line 999.976 m
  // from the centre enters the circle by 0.024 m at arccos(0.999976) =
  // 0.3969576 degrees: two points 6.928162 m either side of the foot
  // (worked by hand), count 2, not the foot with the count 3.
  {
    double rw1 = 0, hw1 = 0, rw2 = 0, hw2 = 0, winkel = 0;
    std::int16_t anzahl = 0;
    EXPECT_EQ(qv().SchnittKreisGerade(4512500, 5612500, 1000, 4512480, 5613499.976, 4512520,
                                      5613499.976, rw1, hw1, rw2, hw2, &winkel, &anzahl),
              enmResult::ok);
    EXPECT_EQ(anzahl, 2);
    EXPECT_NEAR(rw1, 4512506.928162, 2e-6);
    EXPECT_NEAR(hw1, 5613499.976, 1e-6);
    EXPECT_NEAR(rw2, 4512493.071838, 2e-6);
    EXPECT_NEAR(hw2, 5613499.976, 1e-6);
    EXPECT_NEAR(winkel, 0.3969576 / 0.9, 1e-6);
  }
  // Left out: kind 9.
  double rw1 = 0, hw1 = 0, rw2 = 0, hw2 = 0;
  std::int16_t anzahl = 0;
  EXPECT_EQ(qv().SchnittKreisGerade(0, 0, 5, -10, 3, 10, 3, rw1, hw1, rw2, hw2, nullptr, &anzahl),
            enmResult::ok);
  EXPECT_EQ(anzahl, 2);
  // A line of two equal points.
  EXPECT_EQ(qv().SchnittKreisGerade(0, 0, 5, 1, 3, 1, 3, rw1, hw1, rw2, hw2, nullptr, &anzahl),
            enmResult::Fehler_AnfangsUndEndpunktGleich);
  EXPECT_EQ(anzahl, 0);
}

TEST_F(QVTest, SchnittKreisGeradePnr) {
  Punkt("M", 0, 0);
  Punkt("A", -10, 3);
  Punkt("E", 10, 3);
  Punkt("K", 0, -5);
  Punkt("G", 0, -3);
  double rw1 = 0, hw1 = 0, rw2 = 0, hw2 = 0;
  std::int16_t anzahl = 0;
  EXPECT_EQ(qv().SchnittKreisGeradePnr("M", 5, "A", "E", rw1, hw1, rw2, hw2, nullptr, &anzahl),
            enmResult::ok);
  EXPECT_NEAR(rw1, 4, kGenau);
  EXPECT_NEAR(hw1, 3, kGenau);
  EXPECT_EQ(qv().SchnittKreisGeradePnr("M", 99, "A", "E", rw1, hw1, rw2, hw2, nullptr, &anzahl,
                                       Art::GeradeParallpunkt_KreisPunkt, 0, "K", "G"),
            enmResult::ok);
  EXPECT_NEAR(rw1, 4, kGenau);
  EXPECT_NEAR(hw1, -3, kGenau);
  // The circle point only for kinds 10, 12, 14; the line point only for 11 ... 14.
  EXPECT_EQ(qv().SchnittKreisGeradePnr("M", 5, "A", "E", rw1, hw1, rw2, hw2, nullptr, &anzahl,
                                       Art::GeradeOrig_KreisRadius, 0, "fehlt", "fehlt"),
            enmResult::ok);
  for (Art art : {Art::GeradeOrig_KreisPunkt, Art::GeradeParallpunkt_KreisRadius}) {
    rw1 = kUnberuehrt;
    EXPECT_EQ(qv().SchnittKreisGeradePnr("M", 5, "A", "E", rw1, hw1, rw2, hw2, nullptr, &anzahl,
                                         art, 0, "fehlt", "fehlt"),
              enmResult::Fehler_PunktNichtVorhanden);
    EXPECT_EQ(rw1, kUnberuehrt);
  }
  EXPECT_EQ(qv().SchnittKreisGeradePnr("X", 5, "A", "E", rw1, hw1, rw2, hw2),
            enmResult::Fehler_PunktNichtVorhanden);
}

TEST_F(QVTest, SchnittKreisKreisJeArt) {
  // Circles (0, 0) r 5 and (8, 0) r 5 meet in (4, -3) (right of centre 1 ->
  // centre 2) and (4, 3); the radii meet there at acos(-7/25) = 106.26 degrees.
  const double winkelGon = std::acos(-7.0 / 25.0) * 180 / M_PI / 0.9;
  EXPECT_NEAR(winkelGon, 118.0669, 5e-5);
  struct Fall {
    int art;
    double r1, r2, k1RW, k1HW, k2RW, k2HW;
  };
  for (const Fall& f : {Fall{15, 5, 5, 0, 0, 0, 0}, Fall{16, 5, 99, 0, 0, 8, 5},
                        Fall{17, 99, 5, 3, 4, 0, 0}, Fall{18, 1, 2, 0, -5, 11, 4}}) {
    double rw1 = kUnberuehrt, hw1 = kUnberuehrt, rw2 = kUnberuehrt, hw2 = kUnberuehrt;
    double winkel = kUnberuehrt;
    std::int16_t anzahl = -5;
    const double r2 = f.r2;
    EXPECT_EQ(qv().SchnittKreisKreis(0, 0, f.r1, 8, 0, r2, rw1, hw1, rw2, hw2, &winkel, &anzahl,
                                     ArtVon(f.art), f.k1RW, f.k1HW, f.k2RW, f.k2HW),
              enmResult::ok)
        << "Art " << f.art;
    EXPECT_EQ(anzahl, 2);
    EXPECT_NEAR(rw1, 4, kGenau);
    EXPECT_NEAR(hw1, -3, kGenau);
    EXPECT_NEAR(rw2, 4, kGenau);
    EXPECT_NEAR(hw2, 3, kGenau);
    EXPECT_NEAR(winkel, winkelGon, 1e-9);
    EXPECT_EQ(r2, f.r2);  // the radius passed stays what it was
  }
  // A kind outside 15 ... 18 takes both radii as 0, whatever is passed: the
  // routine refuses a zero radius (-2), so the result is 2 with count 0, the
  // points untouched and the angle written as 0 (the routine wrote none).
  // The circles passed would meet, and with a point given for each circle
  // too, so neither the radii nor the points are used.
  for (int art : {20, 9, 0, -3}) {
    double rw1 = kUnberuehrt, hw1 = kUnberuehrt, rw2 = kUnberuehrt, hw2 = kUnberuehrt;
    double winkel = kUnberuehrt;
    std::int16_t anzahl = -5;
    EXPECT_EQ(qv().SchnittKreisKreis(0, 0, 5, 8, 0, 5, rw1, hw1, rw2, hw2, &winkel, &anzahl,
                                     ArtVon(art), 3, 4, 8, 5),
              enmResult::Fehler_AnfangsUndEndpunktGleich)
        << art;
    EXPECT_EQ(anzahl, 0) << art;
    EXPECT_EQ(rw1, kUnberuehrt);
    EXPECT_EQ(hw1, kUnberuehrt);
    EXPECT_EQ(rw2, kUnberuehrt);
    EXPECT_EQ(hw2, kUnberuehrt);
    EXPECT_EQ(winkel, 0) << art;
  }
  // The point-number twin looks up the two centres only and answers the same.
  {
    Punkt("C1", 0, 0);
    Punkt("C2", 8, 0);
    double rw1 = kUnberuehrt, hw1 = kUnberuehrt, rw2 = kUnberuehrt, hw2 = kUnberuehrt;
    double winkel = kUnberuehrt;
    std::int16_t anzahl = -5;
    EXPECT_EQ(qv().SchnittKreisKreisPnr("C1", 5, "C2", 5, rw1, hw1, rw2, hw2, &winkel, &anzahl,
                                        ArtVon(20), "fehlt", "fehlt"),
              enmResult::Fehler_AnfangsUndEndpunktGleich);
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(rw1, kUnberuehrt);
    EXPECT_EQ(winkel, 0);
  }
  // Circles that do not meet: count 0, result 0, points untouched; equal
  // centres: 2.
  double rw1 = kUnberuehrt, hw1 = 0, rw2 = 0, hw2 = 0;
  std::int16_t anzahl = -5;
  EXPECT_EQ(qv().SchnittKreisKreis(0, 0, 1, 8, 0, 1, rw1, hw1, rw2, hw2, nullptr, &anzahl),
            enmResult::ok);
  EXPECT_EQ(anzahl, 0);
  EXPECT_EQ(rw1, kUnberuehrt);
  EXPECT_EQ(qv().SchnittKreisKreis(2, 2, 1, 2, 2, 3, rw1, hw1, rw2, hw2, nullptr, &anzahl),
            enmResult::Fehler_AnfangsUndEndpunktGleich);
  EXPECT_EQ(anzahl, 0);

  Punkt("M1", 0, 0);
  Punkt("M2", 8, 0);
  Punkt("K2", 8, 5);
  EXPECT_EQ(qv().SchnittKreisKreisPnr("M1", 5, "M2", 99, rw1, hw1, rw2, hw2, nullptr, &anzahl,
                                      Art::Kreis1Radius_Kreis2Punkt, "fehlt", "K2"),
            enmResult::ok);
  EXPECT_NEAR(rw1, 4, kGenau);
  EXPECT_NEAR(hw1, -3, kGenau);
  rw1 = kUnberuehrt;
  EXPECT_EQ(qv().SchnittKreisKreisPnr("M1", 5, "M2", 5, rw1, hw1, rw2, hw2, nullptr, &anzahl,
                                      Art::Kreis2Punkt_Kreis2Punkt, "fehlt", "K2"),
            enmResult::Fehler_PunktNichtVorhanden);
  EXPECT_EQ(rw1, kUnberuehrt);
}

TEST_F(QVTest, KreisMittelpunkt) {
  // (0, 0), (10, 0), (0, 10): centre (5, 5), radius sqrt(50); the angle
  // output is bearing(P2 -> P3) - bearing(P1 -> P2) = 350 - 100 gon.
  double rw = kUnberuehrt, hw = kUnberuehrt, r = kUnberuehrt, w = kUnberuehrt;
  EXPECT_EQ(qv().KreisMittelpunkt(0, 0, 10, 0, 0, 10, rw, hw, &r, &w), QVVariant::Long(0));
  EXPECT_NEAR(rw, 5, kGenau);
  EXPECT_NEAR(hw, 5, kGenau);
  EXPECT_NEAR(r, std::sqrt(50.0), kGenau);
  EXPECT_NEAR(w, 250, kGenau);
  // Collinear: Long 1, the centre untouched (the angle is written first: 0).
  rw = hw = r = w = kUnberuehrt;
  EXPECT_EQ(qv().KreisMittelpunkt(0, 0, 1, 1, 2, 2, rw, hw, &r, &w), QVVariant::Long(1));
  EXPECT_EQ(rw, kUnberuehrt);
  EXPECT_EQ(hw, kUnberuehrt);
  EXPECT_EQ(r, kUnberuehrt);
  EXPECT_NEAR(w, 0, kGenau);

  Punkt("1", 0, 0);
  Punkt("2", 10, 0);
  Punkt("3", 0, 10);
  EXPECT_EQ(qv().KreisMittelpunktPnr("1", "2", "3", rw, hw), QVVariant::Long(0));
  EXPECT_NEAR(rw, 5, kGenau);
  rw = kUnberuehrt;
  EXPECT_EQ(qv().KreisMittelpunktPnr("1", "2", "4", rw, hw), QVVariant::Long(6));
  EXPECT_EQ(rw, kUnberuehrt);
}
