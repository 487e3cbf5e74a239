// QV: distance check, line and polar elements, measuring line, polar points
// and their point-number twins. Expected values worked out by hand from the
// geometry (bearings clockwise from north, ordinates positive to the right,
// D(s) = 0.05 + 0.0003 s + 0.008 sqrt(s)).
#include <cmath>

#include "QVTestHilfe.h"

namespace {

constexpr double kUnberuehrt = -7.25;  // what an output holds that must stay untouched
constexpr double kGenau = 1e-9;

double D(double s) { return 0.05 + 0.0003 * s + 0.008 * std::sqrt(s); }

}  // namespace

TEST_F(QVTest, EntfernungskontrolleOhneUndMitGemessenerStrecke) {
  // Without dEntfGemessen: the distance is written, the result is 1 and the
  // tolerance outputs stay as passed.
  double s = kUnberuehrt, zul = kUnberuehrt, abw = kUnberuehrt;
  EXPECT_EQ(qv().Entfernungskontrolle(0, 0, 3, 4, s), enmResult::Fehler_Allgemein);
  EXPECT_EQ(s, 5.0);
  EXPECT_EQ(qv().Entfernungskontrolle(0, 0, 3, 4, s, 0.0, &zul, &abw), enmResult::Fehler_Allgemein);
  EXPECT_EQ(zul, kUnberuehrt);
  EXPECT_EQ(abw, kUnberuehrt);
  // Measured 5.02: deviation computed - measured = -0.02.
  EXPECT_EQ(qv().Entfernungskontrolle(0, 0, 3, 4, s, 5.02, &zul, &abw), enmResult::ok);
  EXPECT_NEAR(abw, -0.02, kGenau);
  EXPECT_NEAR(zul, D(5), kGenau);
  EXPECT_NEAR(zul, 0.0693885, 1e-7);
}

TEST_F(QVTest, EntfernungskontrollePnrSuchtGetrimmtUndInReihenfolge) {
  Punkt("100", 0, 0);
  Punkt("101", 3, 4);
  double s = kUnberuehrt;
  EXPECT_EQ(qv().EntfernungskontrollePnr(" 100", "101 ", s), enmResult::Fehler_Allgemein);
  EXPECT_EQ(s, 5.0);
  // A numeric point number finds its text.
  s = kUnberuehrt;
  EXPECT_EQ(qv().EntfernungskontrollePnr(Wert(100), Wert(101.0), s), enmResult::Fehler_Allgemein);
  EXPECT_EQ(s, 5.0);
  struct Fall {
    const char* a;
    const char* e;
  };
  for (const Fall& f : {Fall{"999", "101"}, Fall{"100", "999"}, Fall{"", "101"}, Fall{"   ", "101"},
                        Fall{"100", "10 1"}}) {
    double t = kUnberuehrt, zul = kUnberuehrt, abw = kUnberuehrt;
    EXPECT_EQ(qv().EntfernungskontrollePnr(f.a, f.e, t, 5.0, &zul, &abw),
              enmResult::Fehler_PunktNichtVorhanden)
        << f.a << "|" << f.e;
    EXPECT_EQ(t, kUnberuehrt);
    EXPECT_EQ(zul, kUnberuehrt);
    EXPECT_EQ(abw, kUnberuehrt);
  }
}

TEST_F(QVTest, LinienelementeUndMesslinieAnschluss) {
  // A (0, 0), E (0, 100): s = 100, D = 0.05 + 0.03 + 0.08 = 0.16.
  struct Fall {
    double anlege, ende;
    enmResult ergebnis;
    double massstabLinie, massstabMess, abw;
  };
  // Linienelemente: scale measured / computed; Meßlinie: computed / measured.
  for (const Fall& f : {Fall{0, 100.05, enmResult::ok, 100.05 / 100, 100 / 100.05, -0.05},
                        Fall{10, 110.05, enmResult::ok, 100.05 / 100, 100 / 100.05, -0.05},
                        Fall{0, 0, enmResult::ok, 1.0, 1.0, 0.0}}) {
    double s = kUnberuehrt, zul = kUnberuehrt, abw = kUnberuehrt, m = kUnberuehrt;
    EXPECT_EQ(qv().LinienelementeAnschluss(0, 0, 0, 100, s, f.anlege, f.ende, &zul, &abw, &m),
              f.ergebnis);
    EXPECT_EQ(s, 100.0);
    EXPECT_NEAR(zul, 0.16, kGenau);
    EXPECT_NEAR(abw, f.abw, kGenau);
    EXPECT_NEAR(m, f.massstabLinie, kGenau);
    s = zul = abw = m = kUnberuehrt;
    EXPECT_EQ(qv().MesslinieAnschluss(0, 0, 0, 100, s, f.anlege, f.ende, &zul, &abw, &m),
              f.ergebnis);
    EXPECT_EQ(s, 100.0);
    EXPECT_NEAR(zul, 0.16, kGenau);
    EXPECT_NEAR(abw, f.abw, kGenau);
    EXPECT_NEAR(m, f.massstabMess, kGenau);
  }
  // Scale 1.0 without an Endmaß, also when left out entirely.
  double s = 0, m = kUnberuehrt;
  EXPECT_EQ(qv().LinienelementeAnschluss(0, 0, 0, 100, s, 0.0, 0.0, nullptr, nullptr, &m),
            enmResult::ok);
  EXPECT_EQ(m, 1.0);
  // A = E: 2 for the line elements; the measuring line reports a zero measured length.
  EXPECT_EQ(qv().LinienelementeAnschluss(5, 5, 5, 5, s, 0, 10),
            enmResult::Fehler_AnfangsUndEndpunktGleich);
  EXPECT_EQ(qv().MesslinieAnschluss(0, 0, 0, 100, s, 10, 10),
            enmResult::Fehler_AnfangsUndEndpunktGleich);
  // A measuring line from one point is refused with 2 as every other element
  // method refuses it, outputs untouched; it returned 0, with scale 0 for an
  // Endmaß of 10.
  for (auto [anlege, ende] : {std::pair{0.0, 0.0}, {0.0, 10.0}, {2.0, 12.0}}) {
    double ss = kUnberuehrt, zul = kUnberuehrt, abw = kUnberuehrt, mm = kUnberuehrt;
    EXPECT_EQ(qv().MesslinieAnschluss(5, 5, 5, 5, ss, anlege, ende, &zul, &abw, &mm),
              enmResult::Fehler_AnfangsUndEndpunktGleich)
        << ende;
    EXPECT_EQ(ss, kUnberuehrt);
    EXPECT_EQ(zul, kUnberuehrt);
    EXPECT_EQ(abw, kUnberuehrt);
    EXPECT_EQ(mm, kUnberuehrt);
  }

  Punkt("1", 0, 0);
  Punkt("2", 0, 100);
  double zul = kUnberuehrt;
  s = m = kUnberuehrt;
  EXPECT_EQ(qv().LinienelementeAnschlussPnr("1", "2", s, 0, 100.05, &zul, nullptr, &m),
            enmResult::ok);
  EXPECT_NEAR(m, 1.0005, kGenau);
  s = m = kUnberuehrt;
  EXPECT_EQ(qv().MesslinieAnschlussPnr("1", "2", s, 0, 100.05, nullptr, nullptr, &m),
            enmResult::ok);
  EXPECT_NEAR(m, 100 / 100.05, kGenau);
  s = kUnberuehrt;
  EXPECT_EQ(qv().MesslinieAnschlussPnr("1", "3", s), enmResult::Fehler_PunktNichtVorhanden);
  EXPECT_EQ(qv().MesslinieAnschlussPnr("1", "1", s, 0, 10, nullptr, nullptr, &m),
            enmResult::Fehler_AnfangsUndEndpunktGleich);
  EXPECT_EQ(s, kUnberuehrt);
  EXPECT_EQ(qv().LinienelementeAnschlussPnr("3", "2", s), enmResult::Fehler_PunktNichtVorhanden);
  EXPECT_EQ(s, kUnberuehrt);
}

TEST_F(QVTest, Linienelemente) {
  struct Fall {
    double pRW, pHW, linie, seitwaerts;
  };
  // Line A (10, 20) -> E (10, 120) runs north: abscissa along it, right = east.
  for (const Fall& f : {Fall{15, 50, 30, 5}, Fall{4, 10, -10, -6}, Fall{10, 220, 200, 0}}) {
    double l = kUnberuehrt, q = kUnberuehrt;
    EXPECT_EQ(qv().Linienelemente(10, 20, 10, 120, f.pRW, f.pHW, l, q), enmResult::ok);
    EXPECT_NEAR(l, f.linie, kGenau);
    EXPECT_NEAR(q, f.seitwaerts, kGenau);
  }
  // Line running east: right of it is south.
  double l = 0, q = 0;
  EXPECT_EQ(qv().Linienelemente(0, 0, 50, 0, 20, -3, l, q), enmResult::ok);
  EXPECT_NEAR(l, 20, kGenau);
  EXPECT_NEAR(q, 3, kGenau);
  l = q = kUnberuehrt;
  EXPECT_EQ(qv().Linienelemente(1, 1, 1, 1, 5, 5, l, q),
            enmResult::Fehler_AnfangsUndEndpunktGleich);
  EXPECT_EQ(l, kUnberuehrt);
  EXPECT_EQ(q, kUnberuehrt);

  Punkt("7", 10, 20);
  Punkt("8", 10, 120);
  Punkt("9", 15, 50);
  EXPECT_EQ(qv().LinienelementePnr("7", "8", "9", l, q), enmResult::ok);
  EXPECT_NEAR(l, 30, kGenau);
  EXPECT_NEAR(q, 5, kGenau);
  l = kUnberuehrt;
  EXPECT_EQ(qv().LinienelementePnr("7", "8", "10", l, q), enmResult::Fehler_PunktNichtVorhanden);
  EXPECT_EQ(l, kUnberuehrt);
}

TEST_F(QVTest, PolarelementeAnschlussUndPolarelemente) {
  // Station A (100, 100), connection point E north of it at 50 m: bearing 0;
  // the computed direction is 400 - (mathematical angle 100 gon) = 300.
  double s = kUnberuehrt, richtung = kUnberuehrt, nord = kUnberuehrt;
  EXPECT_EQ(qv().PolarelementeAnschluss(100, 100, 100, 150, s, &richtung, &nord), enmResult::ok);
  EXPECT_EQ(s, 50.0);
  EXPECT_NEAR(richtung, 300, kGenau);
  EXPECT_NEAR(nord, 0, kGenau);
  // E east of A: bearing 100, mathematical angle 0 (which stays 0).
  EXPECT_EQ(qv().PolarelementeAnschluss(100, 100, 150, 100, s, &richtung, &nord), enmResult::ok);
  EXPECT_NEAR(nord, 100, kGenau);
  EXPECT_NEAR(richtung, 0, kGenau);
  // A = E has no direction: nothing written (no bearing of a zero-length line).
  s = richtung = nord = kUnberuehrt;
  EXPECT_EQ(qv().PolarelementeAnschluss(100, 100, 100, 100, s, &richtung, &nord),
            enmResult::Fehler_AnfangsUndEndpunktGleich);
  for (double x : {s, richtung, nord}) EXPECT_EQ(x, kUnberuehrt);

  // Polar elements of P (200, 0) from A (0, 0) oriented on E (0, 100): the
  // bearing to P is 100 gon; with the reading 50 towards E the reading to P
  // is 150.
  struct Fall {
    double anschluss, winkel;
  };
  for (const Fall& f : {Fall{0, 100}, Fall{50, 150}, Fall{350, 50}}) {
    double w = kUnberuehrt, d = kUnberuehrt, n = kUnberuehrt;
    EXPECT_EQ(qv().Polarelemente(0, 0, 0, 100, 200, 0, w, d, f.anschluss, &n), enmResult::ok);
    EXPECT_NEAR(w, f.winkel, kGenau);
    EXPECT_EQ(d, 200.0);
    EXPECT_NEAR(n, 0, kGenau);
  }
  double w = kUnberuehrt, d = kUnberuehrt, n = kUnberuehrt;
  EXPECT_EQ(qv().Polarelemente(3, 3, 3, 3, 200, 0, w, d, 0, &n),
            enmResult::Fehler_AnfangsUndEndpunktGleich);
  for (double x : {w, d, n}) EXPECT_EQ(x, kUnberuehrt);

  Punkt("A", 0, 0);
  Punkt("E", 0, 100);
  Punkt("P", 200, 0);
  EXPECT_EQ(qv().PolarelementePnr("A", "E", "P", w, d, 50), enmResult::ok);
  EXPECT_NEAR(w, 150, kGenau);
  EXPECT_EQ(qv().PolarelementeAnschlussPnr("A", "E", s, &richtung, &nord), enmResult::ok);
  EXPECT_EQ(s, 100.0);
  EXPECT_EQ(qv().PolarelementePnr("A", "E", "Q", w, d), enmResult::Fehler_PunktNichtVorhanden);
}

TEST_F(QVTest, Messlinie) {
  // A (0, 0) -> E (0, 100); measured Linie and Seitwärts, scaled by the
  // computed length over the measured one.
  struct Fall {
    double linie, seitwaerts, anlege, ende, rw, hw;
    enmResult ergebnis;
  };
  for (const Fall& f : {Fall{40, 3, 0, 0, 3, 40, enmResult::ok},      // no Endmaß: m = s
                        Fall{40, 3, 0, 100, 3, 40, enmResult::ok},    // m = s
                        Fall{40, 3, 0, 200, 1.5, 20, enmResult::ok},  // m = 2 s
                        Fall{40, 3, 10, 110, 3, 30, enmResult::ok},   // Anlegemaß 10
                        Fall{40, -2, 0, 50, -4, 80, enmResult::ok}}) {
    double rw = kUnberuehrt, hw = kUnberuehrt;
    EXPECT_EQ(qv().Messlinie(0, 0, 0, 100, f.linie, f.seitwaerts, rw, hw, f.anlege, f.ende),
              f.ergebnis);
    EXPECT_NEAR(rw, f.rw, kGenau) << f.linie << " " << f.ende;
    EXPECT_NEAR(hw, f.hw, kGenau) << f.linie << " " << f.ende;
  }
  // Endmaß = Anlegemaß: measured length 0 -> 2; the new point is still
  // formed (with no direction it is A).
  double rw = kUnberuehrt, hw = kUnberuehrt;
  EXPECT_EQ(qv().Messlinie(7, 8, 7, 108, 40, 3, rw, hw, 10, 10),
            enmResult::Fehler_AnfangsUndEndpunktGleich);
  EXPECT_EQ(rw, 7.0);
  EXPECT_EQ(hw, 8.0);

  // Start = end: no line, 2, the new point untouched, with or without an
  // Endmaß (it was the start point with 0).
  for (double ende : {0.0, 10.0}) {
    rw = hw = kUnberuehrt;
    EXPECT_EQ(qv().Messlinie(7, 8, 7, 8, 40, 3, rw, hw, 0, ende),
              enmResult::Fehler_AnfangsUndEndpunktGleich)
        << ende;
    EXPECT_EQ(rw, kUnberuehrt);
    EXPECT_EQ(hw, kUnberuehrt);
  }

  Punkt("1", 0, 0);
  Punkt("2", 0, 100);
  EXPECT_EQ(qv().MessliniePnr("1", "2", 40, 3, rw, hw, 0, 200), enmResult::ok);
  EXPECT_NEAR(rw, 1.5, kGenau);
  EXPECT_NEAR(hw, 20, kGenau);
  EXPECT_EQ(qv().MessliniePnr("2", "2", 40, 3, rw, hw), enmResult::Fehler_AnfangsUndEndpunktGleich);
  EXPECT_NEAR(rw, 1.5, kGenau);
  EXPECT_NEAR(hw, 20, kGenau);
}

TEST_F(QVTest, PolarpunktAnschlussUndPolarpunkt) {
  // A (0, 0), E (100, 0): bearing 100, s = 100; measured 99.9 -> scale
  // computed / measured, deviation 0.1.
  double s = kUnberuehrt, nord = kUnberuehrt, zul = kUnberuehrt, abw = kUnberuehrt, m = kUnberuehrt;
  EXPECT_EQ(qv().PolarpunktAnschluss(0, 0, 100, 0, s, 99.9, &nord, &zul, &abw, &m), enmResult::ok);
  EXPECT_EQ(s, 100.0);
  EXPECT_NEAR(nord, 100, kGenau);
  EXPECT_NEAR(zul, 0.16, kGenau);
  EXPECT_NEAR(abw, 0.1, kGenau);
  EXPECT_NEAR(m, 100 / 99.9, kGenau);
  EXPECT_EQ(qv().PolarpunktAnschluss(0, 0, 100, 0, s, 0.0, &nord, &zul, &abw, &m), enmResult::ok);
  EXPECT_EQ(m, 1.0);
  EXPECT_EQ(abw, 0.0);
  // A = E gives no orientation (once the bearing of a zero-length line,
  // 100 gon, with ok): with or without a measured distance, nothing written.
  for (double gemessen : {0.0, 99.9}) {
    s = nord = zul = abw = m = kUnberuehrt;
    EXPECT_EQ(qv().PolarpunktAnschluss(7, 7, 7, 7, s, gemessen, &nord, &zul, &abw, &m),
              enmResult::Fehler_AnfangsUndEndpunktGleich);
    for (double x : {s, nord, zul, abw, m}) EXPECT_EQ(x, kUnberuehrt);
  }

  // Station (1000, 1000), E north of it; the scale left out is 1.
  struct Fall {
    double winkel, strecke, orientierung, massstab, rw, hw;
  };
  for (const Fall& f : {Fall{100, 10, 0, 1, 1010, 1000},    // a right angle to the right
                        Fall{100, 10, 100, 1, 1000, 1010},  // oriented: reading 100 towards E
                        Fall{200, 10, 0, 1.5, 1000, 985},   // south, scaled
                        Fall{50, std::sqrt(200.0), 0, 1, 1010, 1010}}) {
    double rw = kUnberuehrt, hw = kUnberuehrt;
    EXPECT_EQ(qv().Polarpunkt(1000, 1000, 1000, 1100, f.winkel, f.strecke, rw, hw, f.orientierung,
                              f.massstab),
              enmResult::ok);
    EXPECT_NEAR(rw, f.rw, 1e-9) << f.winkel;
    EXPECT_NEAR(hw, f.hw, 1e-9) << f.winkel;
  }
  double rw = kUnberuehrt, hw = kUnberuehrt;
  EXPECT_EQ(qv().Polarpunkt(1000, 1000, 1000, 1100, 100, 10, rw, hw), enmResult::ok);
  EXPECT_NEAR(rw, 1010.000, 0.0005);
  EXPECT_NEAR(hw, 1000.000, 0.0005);
  rw = hw = kUnberuehrt;
  EXPECT_EQ(qv().Polarpunkt(5, 5, 5, 5, 100, 10, rw, hw),
            enmResult::Fehler_AnfangsUndEndpunktGleich);
  EXPECT_EQ(rw, kUnberuehrt);

  Punkt("S", 1000, 1000);
  Punkt("E", 1000, 1100);
  EXPECT_EQ(qv().PolarpunktPnr("S", "E", 100, 10, rw, hw), enmResult::ok);
  EXPECT_NEAR(rw, 1010, kGenau);
  EXPECT_NEAR(hw, 1000, kGenau);
  EXPECT_EQ(qv().PolarpunktAnschlussPnr("S", "E", s, 99.9, &nord), enmResult::ok);
  EXPECT_NEAR(nord, 0, kGenau);
  EXPECT_EQ(qv().PolarpunktPnr("S", "F", 100, 10, rw, hw), enmResult::Fehler_PunktNichtVorhanden);
  // The store is read, never written.
  EXPECT_EQ(Kor().KorRechts(0), 1000.0);
  EXPECT_EQ(Kor().KorHoch(1), 1100.0);
}

TEST_F(QVTest, NichtEndlichesErgebnisWirdNichtGeschrieben) {
  // A NaN coordinate gives no finite distance: status error, outputs as passed.
  double s = kUnberuehrt, zul = kUnberuehrt;
  EXPECT_EQ(StatusVon([&] { qv().Entfernungskontrolle(NAN, 0, 3, 4, s, 5.0, &zul); }),
            QVStatus::NichtEndlich);
  EXPECT_EQ(s, kUnberuehrt);
  EXPECT_EQ(zul, kUnberuehrt);
  double rw = kUnberuehrt, hw = kUnberuehrt;
  EXPECT_EQ(StatusVon([&] { qv().Polarpunkt(0, 0, 0, 100, 100, INFINITY, rw, hw); }),
            QVStatus::NichtEndlich);
  EXPECT_EQ(rw, kUnberuehrt);
  EXPECT_EQ(hw, kUnberuehrt);
}
