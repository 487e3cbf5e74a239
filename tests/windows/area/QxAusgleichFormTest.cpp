// "Ausgleichende Gerade" and "Ausgleichender Kreis" as a surveyor works
// them: the points typed or picked into the grid, the fit after each row,
// the two defining points stored with their record (against a hand-written
// fixture), and what the window refuses.
//
// Worked by hand:
//  - line through 1 (0,0), 2 (50,1), 3 (100,0): mean (50, 1/3), the slope
//    of Hoch on Rechts is ((-50)(-1/3) + 0 + 50(-1/3)) / 5000 = 0, so the
//    line is Hoch = 1/3: feet (0, 0.333) and (100, 0.333); a point south of
//    it lies to the right of the eastward direction: +0.333, 2 -0.667.
//  - points 5 (5,20), 6 (5,0), 7 (5,10): all Rechtswerte equal, the line
//    is Rechts = 5, from the southern foot (5,0) to the northern (5,20).
//  - circle through (0,10), (10,0), (0,-10): centre (0,0), r 10, the arc
//    point due north (0,10); the centre's residual 0 - 10 = -10.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <filesystem>

#include "Fenstertest.h"
#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/PDoppForm.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "windows/area/Areafenster.h"
#include "windows/area/QxAusgleichForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

const std::vector<Punkt> kPunkte = {{"1", 0, 0},   {"2", 50, 1},    {"3", 100, 0},
                                    {"5", 5, 20},  {"6", 5, 0},     {"7", 5, 10},
                                    {"21", 0, 10}, {"22", 10, 0},   {"23", 0, -10},
                                    {"24", 7, 7},  {"25", 20, -10}, {"50", 1, 1, 0, "9"}};

class Ausgleich : public fenstertest::Fenstertestfall {
 protected:
  Ausgleich() : Fenstertestfall(kPunkte, AreafensterRegistrieren) {}
  void TearDown() override {
    if (job_) {
      EXPECT_TRUE(job_->h.scriptDone());
    }
    Fenstertestfall::TearDown();
  }
  QxAusgleichForm& Gerade() {
    return job_->Oeffnen<QxAusgleichForm>(job_->haupt().MenüKatasterAusglGerade);
  }
  QxAusgleichForm& Kreis() {
    return job_->Oeffnen<QxAusgleichForm>(job_->haupt().MenüKatasterAusglKreis);
  }
  static void Zeilen(QxAusgleichForm& f, const std::vector<std::string>& pnr) {
    for (const std::string& p : pnr) {
      Zelle(f.AusgleichGitter, p);
      Enter(f.AusgleichGitter);
    }
  }
  int Slot(const std::string& pnr) { return KorIndex(Wert(pnr)); }
};

TEST_F(Ausgleich, GeradeGegenFixtur) {
  auto& f = Gerade();
  EXPECT_EQ(f.caption(), "Ausgleichende Gerade");
  EXPECT_EQ(f.AusgleichText(0).caption(), "Anfangspunkt:");
  EXPECT_EQ(f.AusgleichText(1).caption(), "Endpunkt:");
  EXPECT_FALSE(f.AusgleichText(2).visible());
  EXPECT_FALSE(f.AusgleichRadius.visible());
  EXPECT_EQ(f.activeControl(), &f.AusgleichGitter);
  EXPECT_EQ(f.AusgleichGitter.rows(), 17);
  EXPECT_EQ(f.AusgleichUebGitter.textMatrix(0, 0), "Punktnr.");
  EXPECT_EQ(f.AusgleichUebGitter.textMatrix(0, 3), "Sy.");
  for (ui::Control* c : {static_cast<ui::Control*>(&f.AusgleichAnfPnr),
                         static_cast<ui::Control*>(&f.AusgleichEndSym),
                         static_cast<ui::Control*>(&f.AusgleichNeupErz)})
    EXPECT_FALSE(c->enabled());
  // No batch file is prepared or written by this window.
  EXPECT_FALSE(Stapel().StapelModus);

  Zeilen(f, {"1"});
  EXPECT_EQ(f.AusgleichGitter.textMatrix(0, 1), "0.000");
  EXPECT_EQ(f.AusgleichGitter.row(), 1);
  EXPECT_EQ(f.AusgleichAnfRechts.caption(), "");
  EXPECT_FALSE(f.AusgleichNeupErz.enabled());
  Zeilen(f, {"2", "3"});
  EXPECT_EQ(f.AusgleichGitter.textMatrix(1, 2), "1.000");
  EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichAnfRechts.caption())), "0.000");
  EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichAnfHoch.caption())), "0.333");
  EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichEndRechts.caption())), "100.000");
  EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichEndHoch.caption())), "0.333");
  // BibFormatZahl with 8 integer places.
  EXPECT_EQ(f.AusgleichEndRechts.caption(), "     100.000");
  EXPECT_NEAR(f.AusgleichAbweichung[0], 1.0 / 3, 1e-12);
  EXPECT_NEAR(f.AusgleichAbweichung[1], -2.0 / 3, 1e-12);
  EXPECT_NEAR(f.AusgleichAbweichung[2], 1.0 / 3, 1e-12);
  EXPECT_TRUE(f.AusgleichNeupErz.enabled());
  // The line drawn in red, style 2.
  ASSERT_EQ(GrafikLinienAnzahl(), 1);
  EXPECT_EQ(f.AusgleichLinie.Farbe, kGrafikRot);
  EXPECT_EQ(f.AusgleichLinie.Art, 2);

  Eingeben(f.AusgleichAnfPnr, "100");
  EXPECT_EQ(f.activeControl(), &f.AusgleichAnfSym);
  Enter(f.AusgleichAnfSym);
  EXPECT_EQ(f.activeControl(), &f.AusgleichEndPnr);
  Eingeben(f.AusgleichEndPnr, "101");
  Eingeben(f.AusgleichEndSym, "4");
  const int a = Slot("100"), e = Slot("101");
  ASSERT_GE(a, 0);
  ASSERT_GE(e, 0);
  EXPECT_NEAR(Kor().KorHoch(a), 1.0 / 3, 1e-12);
  EXPECT_NEAR(Kor().KorRechts(e), 100, 1e-12);
  EXPECT_EQ(Kor().KorHoehe(e), 0.0);
  EXPECT_EQ(Kor().KorSymbol(e), "4");
  EXPECT_EQ(Formular().LetzterPunkt.text(), "101");
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("gerade.dru"));
  EXPECT_EQ(Opt().RechenTitel, "Ausgleichende Gerade");
  EXPECT_FALSE(f.AusgleichNeupErz.enabled());
  EXPECT_EQ(f.activeControl(), &f.AusgleichEnd(2));
  // Neither an Einzelprotokoll nor a batch module (the batch file only names
  // the points stored, for the replay to say it does not compute them); no
  // print offer.
  EXPECT_FALSE(std::filesystem::exists(job_->Einzelprotokoll()));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()),
            "C  Nicht im Stapel: Ausgleichende Gerade: 100 101\r\n");
  Einstellungen().OptDruckabfrage = true;
  ui::user::click(f.AusgleichEnd(2));
  EXPECT_FALSE(f.isLoaded());
  // The created points stay as black marks; the line is gone.
  EXPECT_EQ(GrafikLinienAnzahl(), 0);
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
}

TEST_F(Ausgleich, NordSuedGerade) {
  auto& f = Gerade();
  Zeilen(f, {"5", "6", "7"});
  EXPECT_DOUBLE_EQ(f.AusgleichAnfRechtswert, 5);
  EXPECT_NEAR(f.AusgleichAnfHochwert, 0, 1e-9);
  EXPECT_DOUBLE_EQ(f.AusgleichEndRechtswert, 5);
  EXPECT_NEAR(f.AusgleichEndHochwert, 20, 1e-9);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(f.AusgleichAbweichung[i], 0, 1e-12);
}

TEST_F(Ausgleich, KreisDurchDreiPunkte) {
  auto& f = Kreis();
  EXPECT_EQ(f.caption(), "Ausgleichender Kreis");
  EXPECT_EQ(f.AusgleichText(0).caption(), "Mittelpunkt:");
  EXPECT_EQ(f.AusgleichText(1).caption(), "Bogenpunkt:");
  EXPECT_EQ(f.AusgleichText(2).caption(), "Radius:");
  EXPECT_TRUE(f.AusgleichRadius.visible());
  Zeilen(f, {"21", "22"});
  EXPECT_FALSE(f.AusgleichNeupErz.enabled());
  Zeilen(f, {"23"});
  EXPECT_NEAR(f.AusgleichAnfRechtswert, 0, 1e-9);
  EXPECT_NEAR(f.AusgleichAnfHochwert, 0, 1e-9);
  EXPECT_NEAR(f.AusgleichKreisradius, 10, 1e-9);
  EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichRadius.text())), "10.000");
  EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichEndRechts.caption())), "0.000");
  EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichEndHoch.caption())), "10.000");
  EXPECT_NEAR(f.AusgleichAnfAbweichung, -10, 1e-9);
  EXPECT_NEAR(f.AusgleichEndAbweichung, 0, 1e-9);
  ASSERT_EQ(GrafikBogenAnzahl(), 1);
  EXPECT_NEAR(f.AusgleichBogen.Radius, 10, 1e-9);
  EXPECT_EQ(f.AusgleichBogen.Art, 2);
  // A fourth point inside the circle. Worked with a second program: the
  // least-squares circle (the least sum of squared radial residuals; the
  // centre by Gauss-Newton on the residuals from the mean radius, numerical
  // derivatives) has its centre at (-0.031455, -0.019779) and radius
  // 9.991825; the residuals (distance minus radius) are 0.028003, 0.039649,
  // -0.011554 and -0.056099. One step from the start circle through 21, 23
  // and 24 stopped 0.8 mm short of it, at radius 9.990995.
  Zeilen(f, {"24"});
  EXPECT_NEAR(f.AusgleichAnfRechtswert, -0.031455, 1e-6);
  EXPECT_NEAR(f.AusgleichAnfHochwert, -0.019779, 1e-6);
  EXPECT_NEAR(f.AusgleichKreisradius, 9.991825, 1e-6);
  const double residuen[] = {0.028003, 0.039649, -0.011554, -0.056099};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(f.AusgleichAbweichung[i], residuen[i], 1e-6) << i;
  // The centre's record line shows minus the radius.
  Eingeben(f.AusgleichAnfPnr, "200");
  Enter(f.AusgleichAnfSym);
  Enter(f.AusgleichEndPnr);  // empty: the focus stays
  EXPECT_EQ(f.activeControl(), &f.AusgleichEndPnr);
  ui::user::click(f.AusgleichNeupErz);
  EXPECT_GE(Slot("200"), 0);
  const auto dru = Auftrag::Zeilen(job_->Protokoll());
  // Heading, centre, four points, arc point.
  ASSERT_GE(dru.size(), 7u);
  EXPECT_EQ(dru[dru.size() - 7],
            "          Rechts         Hoch                  Abst.(m)    Pkt.Nr.  Bemerkung");
  EXPECT_NE(dru[dru.size() - 6].find("Mittelp."), std::string::npos);
  EXPECT_NE(dru[dru.size() - 6].find("-9.992"), std::string::npos);
  EXPECT_NE(dru.back().find("Bogenp."), std::string::npos);
}

TEST_F(Ausgleich, NurZeilenMitPunkt) {
  auto& f = Gerade();
  // Ten rows; then Enter on row 2 fits and records rows 0 to 2 only.
  Zeilen(f, {"1", "2", "3", "5", "6", "7", "21", "22", "23", "24"});
  EXPECT_EQ(f.AusgleichZeile, 10);
  ui::user::clickCell(f.AusgleichGitter, 2, 0);
  Enter(f.AusgleichGitter);
  EXPECT_EQ(f.AusgleichZeile, 3);
  EXPECT_NEAR(f.AusgleichAnfHochwert, 1.0 / 3, 1e-12);
  EXPECT_NEAR(f.AusgleichEndRechtswert, 100, 1e-12);
  ui::user::click(f.AusgleichNeupErz);  // no numbers: nothing stored, the record written
  const auto dru = Auftrag::Zeilen(job_->Protokoll());
  ASSERT_GE(dru.size(), 5u);
  EXPECT_NE(dru[dru.size() - 5].find("Neup.Start"), std::string::npos);
  EXPECT_NE(dru[dru.size() - 2].find("       3"), std::string::npos);

  // A row whose number was never found stays out of the next fit; so does
  // a row whose last look-up found nothing (its former point 5 is not used).
  Neu(kPunkte);
  auto& g = Gerade();
  Zeilen(g, {"5", "1", "999"});  // 999: the single-point input is cancelled
  EXPECT_EQ(g.AusgleichGitter.row(), 2);
  ui::user::clickCell(g.AusgleichGitter, 0, 0);
  fenstertest::Taste(g.AusgleichGitter, ui::key::Back);
  Zeilen(g, {"999"});
  EXPECT_EQ(g.AusgleichGitter.row(), 0);
  ui::user::clickCell(g.AusgleichGitter, 3, 0);
  Zeilen(g, {"3"});
  ASSERT_EQ(g.AusgleichTeilnehmer, (std::vector<int>{1, 3}));
  // The line through 1 and 3.
  EXPECT_NEAR(g.AusgleichAnfHochwert, 0, 1e-12);
  EXPECT_NEAR(g.AusgleichEndRechtswert, 100, 1e-12);
}

// The fixture's rows 1, 2, 3, but row 1's number "2" deleted with Backspace
// before row 2 is entered: the row keeps point 2, so the fit runs through
// all three points and the record is the fixture's (line Hoch = 1/3, row 1
// listed as 2 with its residual -0.667).
TEST_F(Ausgleich, GeloeschteNummerBehaeltIhrenPunkt) {
  auto& f = Gerade();
  Zeilen(f, {"1", "2"});
  ui::user::clickCell(f.AusgleichGitter, 1, 0);
  fenstertest::Taste(f.AusgleichGitter, ui::key::Back);
  EXPECT_EQ(f.AusgleichGitter.text(), "");
  EXPECT_EQ(f.AusgleichGitter.textMatrix(1, 1), "50.000");
  ui::user::clickCell(f.AusgleichGitter, 2, 0);
  Zeilen(f, {"3"});
  Eingeben(f.AusgleichAnfPnr, "100");
  Enter(f.AusgleichAnfSym);
  Eingeben(f.AusgleichEndPnr, "101");
  Eingeben(f.AusgleichEndSym, "4");
  EXPECT_GE(Slot("100"), 0);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("gerade.dru"));
}

// A number typed over a row is taken however its cell is left: rows 1, 2, 3
// entered with Enter, the row of 3 emptied and 8 (50, -5) typed, left by a
// mouse click on the start number (or "P7" at the same place, left with the
// Up arrow): the row shows the point's coordinates and the fit runs through
// 1, 2 and 8. Worked by hand: mean (100/3, -4/3), slope of Hoch on Rechts
// -66.67 / 1666.67 = -0.04; the feet of 1 (0, 0) (on the line) and of 2
// (50, 1), the first of the largest Rechtswert: (49.880, -1.995); residual
// of 2 and 8 -+2.998. Before, the fit of 1, 2, 3 was stored (101 at
// (100.000, 0.333)) and recorded under the row the cell no longer showed.
TEST_F(Ausgleich, UeberschriebeneZeileGiltWieAngezeigt) {
  struct Fall {
    const char* pnr;
    std::function<void(QxAusgleichForm&)> verlassen;
  };
  const std::vector<Fall> faelle = {
      {"8", [](QxAusgleichForm& f) { ui::user::click(f.AusgleichAnfPnr); }},
      {"P7", [](QxAusgleichForm& f) { fenstertest::Taste(f.AusgleichGitter, ui::key::Up); }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.pnr);
    auto punkte = kPunkte;
    punkte.emplace_back("8", 50, -5);
    punkte.emplace_back("P7", 50, -5);
    Neu(punkte);
    auto& f = Gerade();
    ui::Grid& g = f.AusgleichGitter;
    Zeilen(f, {"1", "2", "3"});
    ui::user::clickCell(g, 2, 0);
    fenstertest::Taste(g, ui::key::Back);
    Zelle(g, fall.pnr);
    fall.verlassen(f);
    EXPECT_EQ(g.textMatrix(2, 0), fall.pnr);
    EXPECT_EQ(g.textMatrix(2, 1), "50.000");
    EXPECT_EQ(g.textMatrix(2, 2), "-5.000");
    EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichEndRechts.caption())), "49.880");
    EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichEndHoch.caption())), "-1.995");
    ui::user::focus(f.AusgleichAnfPnr);
    Eingeben(f.AusgleichAnfPnr, "100");
    Enter(f.AusgleichAnfSym);
    Eingeben(f.AusgleichEndPnr, "101");
    Eingeben(f.AusgleichEndSym, "");
    ASSERT_GE(Slot("101"), 0);
    EXPECT_NEAR(Kor().KorRechts(Slot("100")), 0, 1e-9);
    EXPECT_NEAR(Kor().KorHoch(Slot("100")), 0, 1e-9);
    EXPECT_NEAR(Kor().KorRechts(Slot("101")), 49.88019169329073, 1e-9);
    EXPECT_NEAR(Kor().KorHoch(Slot("101")), -1.995207667731629, 1e-9);
    const auto dru = Auftrag::Zeilen(job_->Protokoll());
    auto zeile = [&](const std::string& z) {
      return std::find(dru.begin(), dru.end(), z) != dru.end();
    };
    EXPECT_TRUE(zeile("           0.000        0.000                     0.000       100   Neup.Start"));
    EXPECT_TRUE(zeile("          50.000        1.000                    -2.998         2"));
    EXPECT_TRUE(zeile("          50.000       -5.000                     2.998" +
                      std::string(10 - std::string(fall.pnr).size(), ' ') + fall.pnr));
    EXPECT_TRUE(zeile("          49.880       -1.995                     0.000       101   Neup.Ende"));
    EXPECT_FALSE(zeile("         100.000        0.000                     0.333         3"));
  }
}

// A number cell left without Enter is taken as its Enter takes it. Emptied,
// the row keeps its point and the cell shows its number again. A number the
// store does not hold opens the single-point input: cancelled there, the
// row keeps its point (the cell shows 1 again, the fit through 1, 2, 3 is
// Hoch = 1/3); the point typed there, 9 (0, 2), takes the row: 9, 2, 3 lie
// on the line Hoch = 2 - Rechts / 50, points on one line run from the
// smallest Hochwert to the largest: from 3 (100, 0) to 9 (0, 2). Closing
// the window takes a typed cell too (no LostFocus comes): 8 typed into row
// 3 and the window closed, the single-point input opens.
TEST_F(Ausgleich, VerlasseneZelleWirdWieMitEnterGenommen) {
  std::vector<std::string> gefragt;
  bool speichern = false;
  EinzelKoreinDienstSetzen([&](Wert& nr) {
    gefragt.push_back(BibTrimAlles(nr));
    if (!speichern) return -1;
    Wert hoehe;
    KorSpeichernAusgabe aus;
    KorSpeichern(nr, 0, BibTrimAlles(nr) == "9" ? 2 : -1, hoehe, "", aus);
    return 1;
  });
  auto& f = Gerade();
  ui::Grid& g = f.AusgleichGitter;
  Zeilen(f, {"1", "2", "3"});
  ui::user::clickCell(g, 1, 0);
  fenstertest::Taste(g, ui::key::Back);
  ui::user::clickCell(g, 0, 0);
  EXPECT_EQ(g.textMatrix(1, 0), "2");
  EXPECT_TRUE(gefragt.empty());

  fenstertest::Taste(g, ui::key::Back);
  Zelle(g, "9");
  ui::user::clickCell(g, 1, 0);
  EXPECT_EQ(gefragt, (std::vector<std::string>{"9"}));
  EXPECT_EQ(g.textMatrix(0, 0), "1");
  EXPECT_EQ(f.AusgleichTeilnehmer, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichAnfHoch.caption())), "0.333");
  EXPECT_LT(Slot("9"), 0);

  speichern = true;
  ui::user::clickCell(g, 0, 0);
  fenstertest::Taste(g, ui::key::Back);
  Zelle(g, "9");
  ui::user::click(f.AusgleichAnfPnr);
  EXPECT_EQ(gefragt, (std::vector<std::string>{"9", "9"}));
  ASSERT_GE(Slot("9"), 0);
  EXPECT_EQ(g.textMatrix(0, 0), "9");
  EXPECT_EQ(g.textMatrix(0, 2), "2.000");
  EXPECT_EQ(f.AusgleichTeilnehmer, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichAnfRechts.caption())), "100.000");
  EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichAnfHoch.caption())), "0.000");
  EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichEndRechts.caption())), "0.000");
  EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichEndHoch.caption())), "2.000");
  EXPECT_EQ(f.activeControl(), &f.AusgleichAnfPnr);

  ui::user::clickCell(g, 3, 0);
  Zelle(g, "8");
  EXPECT_TRUE(ui::user::closeByFrame(f));
  EXPECT_EQ(gefragt, (std::vector<std::string>{"9", "9", "8"}));
  ASSERT_GE(Slot("8"), 0);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(Slot("8")), -1);
  // Nothing was stored from the fit, nothing recorded.
  EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(kPunkte.size()) + 2);
  EXPECT_FALSE(std::filesystem::exists(job_->Protokoll()));
}

// A row of the fit shown re-entered with a number the store does not hold
// (its single-point input cancelled): the row's coordinates go, and the fit
// shown is computed again without it. Rows 24 (7, 7), 1, 2, 3; row 0 becomes
// 99: the fit runs through 1, 2 and 3, and the record is the fixture's (line
// Hoch = 1/3, no 99, no 24).
TEST_F(Ausgleich, FehlgeschlageneSucheNimmtZeileAusDerAusgleichung) {
  auto& f = Gerade();
  Zeilen(f, {"24", "1", "2", "3"});
  ASSERT_EQ(f.AusgleichTeilnehmer, (std::vector<int>{0, 1, 2, 3}));
  ui::user::clickCell(f.AusgleichGitter, 0, 0);
  fenstertest::Taste(f.AusgleichGitter, ui::key::Back);
  fenstertest::Taste(f.AusgleichGitter, ui::key::Back);
  Zeilen(f, {"99"});  // the single-point input is cancelled
  EXPECT_EQ(f.AusgleichGitter.textMatrix(0, 1), "");
  EXPECT_EQ(f.AusgleichGitter.textMatrix(0, 2), "");
  EXPECT_EQ(f.AusgleichTeilnehmer, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichAnfHoch.caption())), "0.333");
  EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichEndRechts.caption())), "100.000");
  Eingeben(f.AusgleichAnfPnr, "100");
  Enter(f.AusgleichAnfSym);
  Eingeben(f.AusgleichEndPnr, "101");
  Eingeben(f.AusgleichEndSym, "4");
  EXPECT_NEAR(Kor().KorHoch(Slot("100")), 1.0 / 3, 1e-12);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("gerade.dru"));

  // With too few rows left no fit is shown, and nothing can be created.
  Neu(kPunkte);
  auto& g = Gerade();
  Zeilen(g, {"1", "2"});
  ASSERT_TRUE(g.AusgleichNeupErz.enabled());
  ui::user::clickCell(g.AusgleichGitter, 1, 0);
  fenstertest::Taste(g.AusgleichGitter, ui::key::Back);
  Zeilen(g, {"99"});
  EXPECT_TRUE(g.AusgleichTeilnehmer.empty());
  EXPECT_EQ(g.AusgleichEndRechts.caption(), "");
  EXPECT_FALSE(g.AusgleichNeupErz.enabled());
  EXPECT_EQ(GrafikLinienAnzahl(), 0);
}

// The end number exists and "Punkt vorhanden" gives the new point the number
// 5000: the record names 5000, where the point is stored; 50 keeps its place.
// After the record the doubled-computation lines say what was stored: 50 at
// (1, 1) minus the end point (100, 1/3) and the point under its new number.
TEST_F(Ausgleich, ProtokollNenntDieGespeicherteNummer) {
  auto& f = Gerade();
  Zeilen(f, {"1", "2", "3"});
  Eingeben(f.AusgleichAnfPnr, "100");
  Enter(f.AusgleichAnfSym);
  Eingeben(f.AusgleichEndPnr, "50");
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { fenstertest::NeueNummer(d, "5000"); });
  Eingeben(f.AusgleichEndSym, "4");
  ASSERT_GE(Slot("5000"), 0);
  EXPECT_NEAR(Kor().KorRechts(Slot("5000")), 100, 1e-12);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(Slot("50")), 1);
  EXPECT_EQ(Formular().LetzterPunkt.text(), "5000");
  std::string dru = fenstertest::Fixture("gerade.dru");
  const std::string ende = "       101   Neup.Ende";
  ASSERT_NE(dru.find(ende), std::string::npos);
  dru.replace(dru.find(ende), ende.size(), "      5000   Neup.Ende");
  dru +=
      "    dRw  -99.000  dHw   0.667  fs   99.002  *** letzte Berechnung umnumeriert\r\n"
      "         100.000        0.333                                5000\r\n"
      "\r\n";
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
}

// The start number 1 exists at (0, 0); the fit of 1, 2, 3 puts the start
// point at (0, 1/3); "Mitteln": the store holds 1 at (0, 1/6). The record
// names the computed start point under 1, and the lines after it say what
// was stored: old minus new (0, -1/3, fs 1/3), "*** Mittel eingeführt", the
// mean under 1.
TEST_F(Ausgleich, MittelnSagtDasProtokoll) {
  auto& f = Gerade();
  Zeilen(f, {"1", "2", "3"});
  Eingeben(f.AusgleichAnfPnr, "1");
  Enter(f.AusgleichAnfSym);
  Eingeben(f.AusgleichEndPnr, "101");
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppMitteln); });
  Eingeben(f.AusgleichEndSym, "4");
  ASSERT_GE(Slot("1"), 0);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(Slot("1")), 0);
  EXPECT_NEAR(Kor().KorHoch(Slot("1")), 1.0 / 6, 1e-12);
  ASSERT_GE(Slot("101"), 0);
  std::string dru = fenstertest::Fixture("gerade.dru");
  const std::string start = "       100   Neup.Start";
  ASSERT_NE(dru.find(start), std::string::npos);
  dru.replace(dru.find(start), start.size(), "         1   Neup.Start");
  dru +=
      "    dRw    0.000  dHw  -0.333  fs    0.333  *** Mittel eingef\xFChrt\r\n"
      "           0.000        0.167                                   1\r\n"
      "\r\n";
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
}

// A row of a longer fit entered again so that the fit runs over too few
// points (line: row 0 after 1, 2, 3 is one point; circle: row 1 after 21, 22,
// 23, 24 is two): no fit is shown, so the new-point numbers typed and
// "Punkt erzeugen" store nothing and write no record, and the old drawing is
// gone. Enter on row 2 then fits rows 0 to 2 again: line Hoch = 1/3 (the
// fixture's record), circle through 21, 22 and 23 with centre (0, 0) and the
// arc point due north (0, 10).
TEST_F(Ausgleich, ZuWenigePunkteNachLaengererAusgleichungErzeugenNichts) {
  struct Fall {
    bool kreis;
    std::vector<std::string> zeilen;
    int wieder;
    double anfR, anfH, endR, endH;
  };
  for (const Fall& fall : {Fall{false, {"1", "2", "3"}, 0, 0, 1.0 / 3, 100, 1.0 / 3},
                           Fall{true, {"21", "22", "23", "24"}, 1, 0, 0, 0, 10}}) {
    SCOPED_TRACE(fall.kreis ? "Kreis" : "Gerade");
    Neu(kPunkte);
    auto& f = fall.kreis ? Kreis() : Gerade();
    ui::Grid& g = f.AusgleichGitter;
    Zeilen(f, fall.zeilen);
    ASSERT_TRUE(f.AusgleichNeupErz.enabled());
    ui::user::clickCell(g, fall.wieder, 0);
    Enter(g);
    EXPECT_EQ(f.AusgleichZeile, fall.wieder + 1);
    EXPECT_TRUE(f.AusgleichTeilnehmer.empty());
    EXPECT_EQ(f.AusgleichAnfRechts.caption(), "");
    EXPECT_EQ(f.AusgleichRadius.text(), "");
    EXPECT_EQ(GrafikLinienAnzahl() + GrafikBogenAnzahl(), 0);
    for (ui::Control* c : {static_cast<ui::Control*>(&f.AusgleichAnfPnr),
                           static_cast<ui::Control*>(&f.AusgleichEndSym),
                           static_cast<ui::Control*>(&f.AusgleichNeupErz)})
      EXPECT_FALSE(c->enabled()) << c->name();
    // What the surveyor would type and click to create the points.
    Eingeben(f.AusgleichAnfPnr, "100");
    Enter(f.AusgleichAnfSym);
    Eingeben(f.AusgleichEndPnr, "101");
    ui::user::type(f.AusgleichEndSym, "4");
    ui::user::click(f.AusgleichNeupErz);
    EXPECT_EQ(Slot("100"), -1);
    EXPECT_EQ(Slot("101"), -1);
    EXPECT_FALSE(std::filesystem::exists(job_->Protokoll()));

    ui::user::clickCell(g, 2, 0);
    Enter(g);
    EXPECT_NEAR(f.AusgleichAnfRechtswert, fall.anfR, 1e-9);
    EXPECT_NEAR(f.AusgleichAnfHochwert, fall.anfH, 1e-9);
    EXPECT_NEAR(f.AusgleichEndRechtswert, fall.endR, 1e-9);
    EXPECT_NEAR(f.AusgleichEndHochwert, fall.endH, 1e-9);
    ASSERT_TRUE(f.AusgleichNeupErz.enabled());
    fenstertest::Ersetzen(f.AusgleichAnfPnr, "100");
    Enter(f.AusgleichAnfSym);
    fenstertest::Ersetzen(f.AusgleichEndPnr, "101");
    Eingeben(f.AusgleichEndSym, "4");
    ASSERT_GE(Slot("100"), 0);
    ASSERT_GE(Slot("101"), 0);
    EXPECT_NEAR(Kor().KorRechts(Slot("100")), fall.anfR, 1e-9);
    EXPECT_NEAR(Kor().KorHoch(Slot("100")), fall.anfH, 1e-9);
    EXPECT_NEAR(Kor().KorRechts(Slot("101")), fall.endR, 1e-9);
    EXPECT_NEAR(Kor().KorHoch(Slot("101")), fall.endH, 1e-9);
    if (!fall.kreis) {
      EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("gerade.dru"));
      continue;
    }
    // One record: the centre, the rows 21, 22 and 23, the arc point.
    const auto dru = Auftrag::Zeilen(job_->Protokoll());
    ASSERT_GE(dru.size(), 6u);
    const std::vector<std::string> ende = {"100   Mittelp.", "21", "22", "23", "101   Bogenp."};
    for (std::size_t i = 0; i < ende.size(); ++i) {
      const std::string& z = dru[dru.size() - ende.size() + i];
      ASSERT_GE(z.size(), ende[i].size());
      EXPECT_EQ(z.substr(z.size() - ende[i].size()), ende[i]) << z;
    }
    EXPECT_EQ(std::count_if(dru.begin(), dru.end(),
                            [](const std::string& z) { return z.find("Mittelp.") != z.npos; }),
              1);
  }
}

TEST_F(Ausgleich, KeinErgebnisOhneLoesung) {
  auto& f = Gerade();
  Zeilen(f, {"1", "2"});
  EXPECT_TRUE(f.AusgleichNeupErz.enabled());
  ASSERT_EQ(GrafikLinienAnzahl(), 1);
  // Two identical points: no line; labels emptied, the old line erased,
  // nothing to store.
  ui::user::clickCell(f.AusgleichGitter, 1, 0);
  f.AusgleichGitter.setText("");
  Zeilen(f, {"1"});
  EXPECT_EQ(f.AusgleichAnfRechts.caption(), "");
  EXPECT_EQ(f.AusgleichEndHoch.caption(), "");
  EXPECT_EQ(GrafikLinienAnzahl(), 0);
  EXPECT_FALSE(f.AusgleichNeupErz.enabled());
  EXPECT_FALSE(f.AusgleichAnfPnr.enabled());

  // A circle whose first, middle and last points are collinear: the circle
  // drawn before is erased.
  Neu(kPunkte);
  auto& k = Kreis();
  Zeilen(k, {"21", "22", "23"});
  ASSERT_EQ(GrafikBogenAnzahl(), 1);
  ui::user::clickCell(k.AusgleichGitter, 2, 0);
  k.AusgleichGitter.setText("");
  Zeilen(k, {"25"});  // (20,-10) lies on the line through (0,10) and (10,0)
  EXPECT_EQ(k.AusgleichAnfRechts.caption(), "");
  EXPECT_EQ(k.AusgleichRadius.text(), "");
  EXPECT_EQ(GrafikBogenAnzahl(), 0);
  EXPECT_FALSE(k.AusgleichNeupErz.enabled());
}

TEST_F(Ausgleich, TastenPunktwahlUndZeilengrenze) {
  auto& f = Gerade();
  ui::Grid& g = f.AusgleichGitter;
  EXPECT_EQ(Opt().AktivesEingabefeld, 12);
  // Esc and Delete in the grid do nothing; Backspace takes one character.
  Zelle(g, "12");
  fenstertest::Esc(g);
  EXPECT_TRUE(f.isLoaded());
  fenstertest::Taste(g, ui::key::Delete);
  EXPECT_EQ(g.text(), "12");
  fenstertest::Taste(g, ui::key::Back);
  EXPECT_EQ(g.text(), "1");
  Enter(g);
  EXPECT_EQ(g.row(), 1);
  // Arrow down on the row after the last point is ignored.
  fenstertest::Taste(g, ui::key::Down);
  EXPECT_EQ(g.row(), 1);
  // Numpad "+" puts LetzterPunkt + 1 into the cell.
  fenstertest::Taste(g, ui::key::Add);
  EXPECT_EQ(g.text(), "2");
  Enter(g);
  EXPECT_EQ(g.row(), 2);
  EXPECT_TRUE(f.AusgleichNeupErz.enabled());
  // Right arrow takes the next character of the previous entry.
  fenstertest::Taste(g, ui::key::Right);
  EXPECT_EQ(g.text(), "2");
  g.setText("");
  // A picked point lands in the current cell and is entered at once.
  GrafikPunktUebernehmen(Slot("3"));
  EXPECT_EQ(g.textMatrix(2, 0), "3");
  EXPECT_EQ(g.row(), 3);
  EXPECT_NEAR(f.AusgleichAnfHochwert, 1.0 / 3, 1e-12);
  // ... also while a new-point field has the focus (it takes no pick itself).
  ui::user::focus(f.AusgleichAnfPnr);
  GrafikPunktUebernehmen(Slot("50"));
  EXPECT_EQ(f.AusgleichAnfPnr.text(), "");
  EXPECT_EQ(g.textMatrix(3, 0), "50");
  // The blue ring marks the point to be numbered.
  Enter(f.AusgleichAnfPnr);  // empty: stays
  EXPECT_EQ(f.activeControl(), &f.AusgleichAnfPnr);

  // A row beyond 1000 is refused.
  g.setRows(1003);
  g.select(1001, 0);
  g.setFocus();
  Zelle(g, "1");
  job_->h.answerMessage(kMeldungOK, "höchstens 1001 Punkte");
  Enter(g);
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_EQ(g.row(), 1001);
  // Esc in the first new-point field closes the window.
  ui::user::focus(f.AusgleichAnfPnr);
  fenstertest::Esc(f.AusgleichAnfPnr);
  EXPECT_FALSE(f.isLoaded());
}

// The end point's number exists and "Punkt vorhanden" is cancelled: the
// take-over is whole or nothing, so the start point already stored goes
// back out of the store with it (before, it stayed stored and in no
// record), point 1 keeps its values and nothing is written; the new-point
// fields stay open, so the surveyor corrects the end number and creates
// again without a new fit: both numbers are free now, and the one record is
// the line's fixture, without a doubled-computation line.
TEST_F(Ausgleich, AbbruchBeimZweitenNeupunkt) {
  auto& f = Gerade();
  Zeilen(f, {"1", "2", "3"});
  const std::vector<std::string> vorher = [] {
    std::vector<std::string> v;
    for (int k = 0; k < Kor().KorAnzahl(); ++k)
      v.push_back(Kor().KorPnr(k) + "|" + BibFormatZahl(Wert(Kor().KorRechts(k)), -1, 6) + "|" +
                  BibFormatZahl(Wert(Kor().KorHoch(k)), -1, 6));
    return v;
  }();
  Eingeben(f.AusgleichAnfPnr, "100");
  Enter(f.AusgleichAnfSym);
  Eingeben(f.AusgleichEndPnr, "1");  // exists: "Punkt vorhanden", cancelled
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  Enter(f.AusgleichEndSym);
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_EQ(Slot("100"), -1);
  EXPECT_EQ(Slot("101"), -1);
  EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(kPunkte.size()));
  for (int k = 0; k < Kor().KorAnzahl(); ++k)
    EXPECT_EQ(Kor().KorPnr(k) + "|" + BibFormatZahl(Wert(Kor().KorRechts(k)), -1, 6) + "|" +
                  BibFormatZahl(Wert(Kor().KorHoch(k)), -1, 6),
              vorher[static_cast<size_t>(k)]);
  EXPECT_EQ(job_->haupt().StatusBar.panelText("StatusKordanz"),
            " " + std::to_string(kPunkte.size()) + " Punkte");
  EXPECT_FALSE(std::filesystem::exists(job_->Protokoll()));
  EXPECT_EQ(f.AusgleichAnfMarke.Handle, -1);
  for (ui::Control* c : {static_cast<ui::Control*>(&f.AusgleichAnfPnr),
                         static_cast<ui::Control*>(&f.AusgleichAnfSym),
                         static_cast<ui::Control*>(&f.AusgleichEndPnr),
                         static_cast<ui::Control*>(&f.AusgleichEndSym),
                         static_cast<ui::Control*>(&f.AusgleichNeupErz)})
    EXPECT_TRUE(c->enabled()) << c->name();

  fenstertest::Ersetzen(f.AusgleichEndPnr, "101");
  ui::user::type(f.AusgleichEndSym, "4");
  ui::user::click(f.AusgleichNeupErz);
  EXPECT_TRUE(job_->h.scriptDone());
  ASSERT_GE(Slot("100"), 0);
  ASSERT_GE(Slot("101"), 0);
  EXPECT_NEAR(Kor().KorRechts(Slot("101")), 100, 1e-9);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("gerade.dru"));
  EXPECT_FALSE(f.AusgleichNeupErz.enabled());
}

// The surveyor's case in Gauss-Krüger values: 1 (4512000, 5601000), 2
// (4512050, 5601001), 3 (4512100, 5601000) give the line Hoch = 5601000 +
// 1/3 (the slope is 0, as for the small values above); 101 is stored at
// (4512100, 5601000.5). Start 100 and end 101 typed, "Punkt vorhanden" for
// 101 cancelled: nothing stays stored (100 not, 101 as it was), nothing
// printed. Then start 110 and end 102 with "Punkt(e) erzeugen" and the
// window closed: 110 (4512000, 5601000.3333) and 102 (4512100,
// 5601000.3333) stored and printed, and the record is the only one.
TEST_F(Ausgleich, UebernahmeGanzOderGarNicht) {
  Neu({{"1", 4512000, 5601000},
       {"2", 4512050, 5601001},
       {"3", 4512100, 5601000},
       {"101", 4512100, 5601000.5}});
  auto& f = Gerade();
  Zeilen(f, {"1", "2", "3"});
  Eingeben(f.AusgleichAnfPnr, "100");
  Enter(f.AusgleichAnfSym);
  Eingeben(f.AusgleichEndPnr, "101");
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  Enter(f.AusgleichEndSym);
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_EQ(Slot("100"), -1);
  EXPECT_EQ(Kor().KorAnzahl(), 4);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(Slot("101")), 5601000.5);
  EXPECT_FALSE(std::filesystem::exists(job_->Protokoll()));

  fenstertest::Ersetzen(f.AusgleichAnfPnr, "110");
  fenstertest::Ersetzen(f.AusgleichEndPnr, "102");
  ui::user::click(f.AusgleichNeupErz);
  ui::user::click(f.AusgleichEnd(2));
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(Kor().KorAnzahl(), 6);
  EXPECT_EQ(Slot("100"), -1);
  for (auto [pnr, rechts] : {std::pair{"110", 4512000.0}, {"102", 4512100.0}}) {
    ASSERT_GE(Slot(pnr), 0) << pnr;
    EXPECT_NEAR(Kor().KorRechts(Slot(pnr)), rechts, 1e-6) << pnr;
    EXPECT_NEAR(Kor().KorHoch(Slot(pnr)), 5601000.0 + 1.0 / 3, 1e-6) << pnr;
  }
  EXPECT_DOUBLE_EQ(Kor().KorHoch(Slot("101")), 5601000.5);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("gerade-gk.dru"));
}

}  // namespace

// The best-fit circle's two points stored, the end point's number existing:
// after "Löschen" and OK in "Punkt vorhanden" the focus is on "- Abbruch -",
// as after storing without the dialog (the window's activation step does
// not run again and put it into the grid).
TEST_F(Ausgleich, KreisPunktVorhandenFokusAufAbbruch) {
  const std::vector<Punkt> punkte = {
      {"3201", 4512530.000, 5612500.000}, {"3202", 4512521.230, 5612521.205},
      {"3203", 4512500.020, 5612530.010}, {"3204", 4512478.800, 5612521.195},
      {"3205", 4512470.010, 5612499.980}, {"3900", 0, 0, 77, "8"}};
  for (bool vorhanden : {false, true}) {
    SCOPED_TRACE(vorhanden ? "3900 vorhanden" : "3900 frei");
    std::vector<Punkt> p = punkte;
    if (!vorhanden) p.pop_back();
    Neu(p);
    auto& f = Kreis();
    Zeilen(f, {"3201", "3202", "3203", "3204", "3205"});
    Eingeben(f.AusgleichAnfPnr, "3301");
    Enter(f.AusgleichAnfSym);
    Eingeben(f.AusgleichEndPnr, "3900");
    if (vorhanden) {
      job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) {
        ui::user::click(d.PDoppAltenLöschen);
        ui::user::click(d.PDoppOK);
      });
    }
    Eingeben(f.AusgleichEndSym, "6");
    EXPECT_TRUE(job_->h.scriptDone());
    EXPECT_GE(Slot("3301"), 0);
    EXPECT_GE(Slot("3900"), 0);
    EXPECT_EQ(f.activeControl(), &f.AusgleichEnd(2));
    EXPECT_EQ(ui::activeForm(), &f);
  }
}

// A ring of radius 15 m measured at 0, 60, 120, 180 and 240 degrees, the
// first point measured again 4 mm off as point 36: the start circle through
// the first, middle and last point is poor, and one step from it showed a
// radius of 10.604 and stored the arc point 4.40 m inside the ring. The
// least-squares circle worked out apart (centre by Gauss-Newton on the
// residuals from the mean radius, numerical derivatives): centre
// (4512499.999585, 5612500.000849), radius 15.000324; the residuals in the
// hand-written record (the arc point's, its distance from the centre less
// the radius, rounds to -0.000 at these coordinates).
TEST_F(Ausgleich, KreisAusRingMitDoppeltGemessenemPunkt) {
  Neu({{"31", 4512500.000, 5612515.000},
       {"32", 4512512.990, 5612507.500},
       {"33", 4512512.990, 5612492.500},
       {"34", 4512500.000, 5612485.000},
       {"35", 4512487.010, 5612492.500},
       {"36", 4512500.003, 5612515.003}});
  auto& f = Kreis();
  Zeilen(f, {"31", "32", "33", "34", "35", "36"});
  EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichRadius.text())), "15.000");
  EXPECT_EQ(BibTrimAlles(Wert(f.AusgleichEndHoch.caption())), "5612515.001");
  Eingeben(f.AusgleichAnfPnr, "300");
  Enter(f.AusgleichAnfSym);
  Eingeben(f.AusgleichEndPnr, "301");
  Enter(f.AusgleichEndSym);
  const int m = Slot("300"), b = Slot("301");
  ASSERT_GE(m, 0);
  ASSERT_GE(b, 0);
  EXPECT_NEAR(Kor().KorRechts(m), 4512499.999585, 2e-6);
  EXPECT_NEAR(Kor().KorHoch(m), 5612500.000849, 2e-6);
  EXPECT_NEAR(Kor().KorRechts(b), 4512499.999585, 2e-6);
  EXPECT_NEAR(Kor().KorHoch(b), 5612500.000849 + 15.000324, 2e-6);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("kreis-ring.dru"));
}

// Points on a line up to 1 cm of scatter have no least-squares circle: the
// window says so, shows nothing and offers nothing to store.
TEST_F(Ausgleich, KreisOhneKonvergenzMeldetSich) {
  Neu({{"41", 4512500, 5612500},
       {"42", 4512505, 5612499.99},
       {"43", 4512510, 5612500.01},
       {"44", 4512515, 5612499.99},
       {"45", 4512520, 5612500}});
  auto& f = Kreis();
  Zeilen(f, {"41", "42", "43", "44"});
  ASSERT_TRUE(f.AusgleichNeupErz.enabled());
  ASSERT_EQ(GrafikBogenAnzahl(), 1);
  job_->h.answerMessage(kMeldungOK, "konvergiert nicht");
  Zeilen(f, {"45"});
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_EQ(f.AusgleichAnfRechts.caption(), "");
  EXPECT_EQ(f.AusgleichRadius.text(), "");
  EXPECT_EQ(GrafikBogenAnzahl(), 0);
  EXPECT_FALSE(f.AusgleichNeupErz.enabled());
  EXPECT_FALSE(f.AusgleichAnfPnr.enabled());
}

// A boundary running north-west to south-east with cm scatter, at
// Gauss-Krüger values: the Hoch-on-Rechts line is the longer by some 3e-8 m,
// so the fit runs from the north-west end; a tie taken from the coordinates'
// magnitude stored the start point at the south-east end here and at the
// north-west end for the same points shifted. Expected: the regressions and
// feet worked out in exact fractions of the decimal inputs.
TEST_F(Ausgleich, GeradeBeiGKWerten) {
  for (auto [dr, dh] : {std::pair{0.0, 0.0}, {-3500000.0, -5600000.0}}) {
    Neu({{"1", 3512513.00 + dr, 5612398.56 + dh},
         {"2", 3512517.38 + dr, 5612396.62 + dh},
         {"3", 3512550.64 + dr, 5612382.23 + dh},
         {"4", 3512557.13 + dr, 5612379.49 + dh}});
    auto& f = Gerade();
    Zeilen(f, {"1", "2", "3", "4"});
    Eingeben(f.AusgleichAnfPnr, "100");
    Enter(f.AusgleichAnfSym);
    Eingeben(f.AusgleichEndPnr, "101");
    Enter(f.AusgleichEndSym);
    const int a = Slot("100"), e = Slot("101");
    ASSERT_GE(a, 0);
    ASSERT_GE(e, 0);
    EXPECT_NEAR(Kor().KorRechts(a) - dr, 3512512.9909925, 1e-6) << dr;
    EXPECT_NEAR(Kor().KorHoch(a) - dh, 5612398.5391629, 1e-6) << dr;
    EXPECT_NEAR(Kor().KorRechts(e) - dr, 3512557.1185902, 1e-6) << dr;
    EXPECT_NEAR(Kor().KorHoch(e) - dh, 5612379.4636058, 1e-6) << dr;
  }
}
