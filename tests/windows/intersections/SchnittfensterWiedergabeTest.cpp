// One job worked in all four construction windows, its batch file replayed
// into a job holding only the given points: the same new points and the
// same Protokoll records; nothing recorded during the replay.
#include <gtest/gtest.h>

#include <map>

#include "Schnitthilfe.h"
#include "batch/Stapelmodul.h"
#include "store/Optionsmodul.h"
#include "windows/intersections/QxIntbbForm.h"
#include "windows/intersections/QxIntblForm.h"
#include "windows/intersections/QxIntllForm.h"
#include "windows/intersections/QxKmittForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Punkt;

namespace {

// Eleven given points, Rechts before Hoch: 1 to 5 feed the line cut, 1, 3, 4 and 41 the circle
// with a line, 31 and 32 the two circles, and 21 to 23 lie on the circle of radius 10 about (100,
// 200). Both jobs are built from this list, so a point number in the batch file means the same
// coordinates in each.
const std::vector<Punkt> kGegeben = {
    {"1", 0, 0},     {"2", 0, 100},  {"3", -50, 50},  {"4", 50, 50},   {"5", 30, 80},
    {"21", 100, 210}, {"22", 110, 200}, {"23", 100, 190}, {"31", 0, 0.5}, {"32", 100, 0.5},
    {"41", 0, 60}};

class Schnittfenster : public Schnitttest {
 protected:
  // Berechnungsnummer 7 starts the count checked further down: four windows worked take it to 11.
  void SetUp() override {
    Neu(kGegeben);
    Einstellungen().OptRissabfrage = true;
    Opt().Rissbezeichnung = Wert("R 12");
    Opt().Berechnungsnummer = Wert("7");
  }
};

TEST_F(Schnittfenster, AlleVierAufgezeichnetUndAbgespielt) {
  auto& haupt = job_->haupt();
  {
    auto& f = Oeffnen<QxIntllForm>(haupt.MenüKatasterIntll);
    Eingeben(f.IntllG1_AnfPnr, "1");
    Eingeben(f.IntllG1_EndPnr, "2");
    ui::user::focus(f.IntllG1_SenkPnr);
    Eingeben(f.IntllG1_SenkPnr, "5");  // the perpendicular y = 80 ...
    Eingeben(f.IntllG2_AnfPnr, "3");
    Eingeben(f.IntllG2_EndPnr, "4");
    ui::user::focus(f.IntllG2_Pll);
    Eingeben(f.IntllG2_Pll, "-10");  // ... meets nothing: parallel to 3 -> 4
    EXPECT_EQ(Text(f.Intll_NeuRechts), "***kein Schnitt");
    // Clearing the perpendicular lets the first line become the parallel at 2.5, that is x = 2.5.
    // The second still runs 10 to the left of 3 -> 4, so y = 50 + 10 = 60 and the cut is (2.5,
    // 60).
    Ersetzen(f.IntllG1_SenkPnr, "");
    ui::user::focus(f.IntllG1_Pll);
    Eingeben(f.IntllG1_Pll, "2.5");
    ui::user::focus(f.Intll_NeuPnr);
    EXPECT_EQ(Text(f.Intll_NeuRechts), "2.500");
    EXPECT_EQ(Text(f.Intll_NeuHoch), "60.000");
    Eingeben(f.Intll_NeuPnr, "100");
    Eingeben(f.Intll_NeuSym, "5");
    ui::user::click(f.IntllEnd);
  }
  {
    auto& f = Oeffnen<QxIntblForm>(haupt.MenüKatasterIntbl);
    Eingeben(f.IntblK1_MittPnr, "1");
    // Enter passes the radius empty, so that point 41 supplies it: 60 m from centre 1. The line y
    // = 50 then cuts the circle at x = +-sqrt(60^2 - 50^2), about 33.166 to either side.
    fenstertest::Enter(f.IntblK1_Radius);
    Eingeben(f.IntblK1_BogenPnr, "41");  // radius 60
    Eingeben(f.IntblG2_AnfPnr, "3");
    Eingeben(f.IntblG2_EndPnr, "4");
    Eingeben(f.Intbl_NeuPnr1, "101");
    Eingeben(f.Intbl_NeuSym1, "");
    Eingeben(f.Intbl_NeuPnr2, "102");
    Eingeben(f.Intbl_NeuSym2, "2");
    ui::user::closeByFrame(f);
  }
  {
    auto& f = Oeffnen<QxIntbbForm>(haupt.MenüKatasterIntbb);
    Eingeben(f.IntbbK1_MittPnr, "31");
    Eingeben(f.IntbbK1_Radius, "60");
    ui::user::focus(f.IntbbK1_Pll);
    Eingeben(f.IntbbK1_Pll, "20");
    Eingeben(f.IntbbK2_MittPnr, "32");
    Eingeben(f.IntbbK2_Radius, "60");
    // With the first name left empty only the second solution is stored, so 202 stands alone in
    // the list of new points below.
    Eingeben(f.Intbb_NeuPnr1, "");
    Eingeben(f.Intbb_NeuPnr2, "202");
    Eingeben(f.Intbb_NeuSym2, "");
    ui::user::closeByFrame(f);
  }
  {
    auto& f = Oeffnen<QxKmittForm>(haupt.MenüKatasterK3p);
    Eingeben(f.Kmitt_Pnr1, "21");
    Eingeben(f.Kmitt_Pnr2, "22");
    Eingeben(f.Kmitt_Pnr3, "23");
    Eingeben(f.Kmitt_NeuPnr, "300");
    Eingeben(f.Kmitt_NeuSym, "");
    ui::user::closeByFrame(f);
  }
  const std::vector<std::string> neu = {"100", "101", "102", "202", "300"};
  std::map<std::string, std::pair<double, double>> original;
  for (const auto& p : neu) {
    // R and H read the store by slot, so a missing point must end the test before they are called.
    ASSERT_GE(Slot(p), 0) << p;
    original[p] = {R(p), H(p)};
  }
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "11");
  const std::string dru = Protokolldatei();
  // The Protokoll text and this copy are taken before Neu destroys the job they come from.
  const auto sta = job_->Ordner() / "vier.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);
  // Four modules of header (5 lines) and end (3): GS 7 records, KS 6, BS 4, KM 4.
  EXPECT_EQ(Auftrag::Zeilen(sta).size(), 4u * (5 + 3) + 7 + 6 + 4 + 4);

  Neu(kGegeben);
  std::vector<std::string> fenster;
  EXPECT_EQ(job_->Abspielen(sta, [&](Berechnungsfenster& w) { fenster.push_back(w.name()); }), 4);
  EXPECT_EQ(fenster, (std::vector<std::string>{"QxIntllForm", "QxIntblForm", "QxIntbbForm",
                                               "QxKmittForm"}));
  EXPECT_FALSE(Stapel().StapelModus);
  // 11 given and 5 new points make 16, so a point stored in excess by the replay would show here.
  EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(kGegeben.size() + neu.size()));
  for (const auto& [p, rh] : original) {
    ASSERT_GE(Slot(p), 0) << p;
    EXPECT_NEAR(R(p), rh.first, 1e-9) << p;
    EXPECT_NEAR(H(p), rh.second, 1e-9) << p;
  }
  EXPECT_EQ(Protokolldatei(), dru);
  EXPECT_EQ(Stapeldatei(), "");
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "11");
}

}  // namespace
