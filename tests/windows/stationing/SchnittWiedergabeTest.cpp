// One batch file recorded with both windows (a forward intersection, then a
// resection by Collins), replayed into a job holding only the known points:
// the same new points and the same Protokoll records, nothing recorded.
#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "windows/stationing/QxRueckwaertsschnittForm.h"
#include "windows/stationing/QxVorwaertsschnittForm.h"
#include "windows/stationing/Stationierungsfenster.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Punkt;

namespace {

// Each entry is name, Rechts, Hoch and an optional height. 1001 and 2001 lie due north of 1000 and
// 2000, so with far readings of 0 the typed readings are already bearings. 100, 200 and 300 serve
// the resection. Keep 3001 and 500 out of this list: finding them later is the proof that they
// were computed.
const std::vector<Punkt> kBekannt = {
    {"1000", 1000, 1000, 50.00}, {"1001", 1000, 2000}, {"2000", 1100, 1000, 50.20},
    {"2001", 1100, 2000},        {"100", 1000, 2000},  {"200", 1600, 2300},
    {"300", 2100, 1900}};

// Runs once for the recording and once for the replay. The file names are set after the Auftrag is
// constructed, because each job resets the program-wide state.
std::unique_ptr<Auftrag> Job() {
  auto job = std::make_unique<Auftrag>(kBekannt);
  StationierungsfensterRegistrieren();
  Kor().KorDateiname = "/vermessung/auftrag.kor";
  Protokoll().ProtokollKorDatei = Kor().KorDateiname;
  return job;
}

// Types in list order, so the order of the braces at the call is the order of entry.
void Tippen(const std::vector<std::pair<ui::TextBox*, const char*>>& felder) {
  for (auto [feld, text] : felder) Eingeben(*feld, text);
}

}  // namespace

TEST(SchnittWiedergabe, BeideFensterAufgezeichnetUndAbgespielt) {
  auto job = Job();
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 3");
  // Set for the recording only; the job that replays gets none of these three settings from the
  // test.
  Opt().Berechnungsnummer = Wert("1");
  auto& v = job->Oeffnen<QxVorwaertsschnittForm>(job->haupt().MenüKatasterVorw);
  Tippen({{&v.VorwStandPnr1, "1000"}, {&v.VorwFernPnr1, "1001"}, {&v.VorwRichtungFern1, "0"},
          {&v.VorwRichtung1, "50"},   {&v.VorwVK1, "99.5"},      {&v.VorwStandPnr2, "2000"},
          {&v.VorwFernPnr2, "2001"},  {&v.VorwRichtungFern2, "0"}, {&v.VorwRichtung2, "350"},
          {&v.VorwVK2, "100"},        {&v.VorwNeuPnr, "3001"},   {&v.VorwNeuSym, "5"}});
  ui::user::click(v.VorwEnd(2));
  auto& r = job->Oeffnen<QxRueckwaertsschnittForm>(job->haupt().MenüKatasterRückw);
  ui::user::click(r.RueckwOptionCollins);
  ui::user::focus(r.RueckPnr1);
  Tippen({{&r.RueckPnr1, "100"},
          {&r.RueckRichtung1, "347.6851"},
          {&r.RueckPnr2, "200"},
          {&r.RueckRichtung2, "397.9435"},
          {&r.RueckPnr3, "300"},
          {&r.RueckRichtung3, "44.6991"},
          {&r.RueckNeuPnr, "500"},
          {&r.RueckNeuSym, ""}});
  ui::user::click(r.RueckEnd(2));
  // A negative index means the point is not stored; stop here, because the indices are used for
  // reading below.
  ASSERT_GE(KorIndex(Wert("3001")), 0);
  ASSERT_GE(KorIndex(Wert("500")), 0);
  const int i = KorIndex(Wert("3001")), k = KorIndex(Wert("500"));
  // Copied out as plain numbers, since the store is reset before the replay is compared with them.
  const double vorw[3] = {Kor().KorRechts(i), Kor().KorHoch(i), Kor().KorHoehe(i)};
  const double rueck[2] = {Kor().KorRechts(k), Kor().KorHoch(k)};
  // Worked by hand: rays 50 and 350 gon meet at (1050, 1050); station 1 sees
  // it at 70.7107 m under 99.5 gon (50 + 70.7107 / tan 99.5 gon = 50.5554),
  // station 2 under 100 gon (its own 50.20): mean 50.3777. Collins on the
  // first resection example: (1450.0062, 1379.9991).
  EXPECT_NEAR(vorw[0], 1050, 1e-9);
  EXPECT_NEAR(vorw[1], 1050, 1e-9);
  EXPECT_NEAR(vorw[2], 50.3777, 5e-5);
  EXPECT_NEAR(rueck[0], 1450.0062, 5e-5);
  EXPECT_NEAR(rueck[1], 1379.9991, 5e-5);
  // Two computations have moved the number on from 1 to 3.
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "3");
  // Both texts are read while the job still exists; the replay needs them after it has ended.
  const std::string dru = Auftrag::Bytes(job->Protokoll());
  const std::string aufgezeichnet = Auftrag::Bytes(job->Stapeldatei());
  ASSERT_NE(aufgezeichnet.find("PARAM COLLINS"), std::string::npos);

  // The job of the recording ends before the empty one starts (each resets
  // the program-wide state).
  job.reset();
  // Assignment alone would not do: Job() would build the new job first, and the old one would be
  // destroyed after it.
  job = Job();
  const auto sta = job->Ordner() / "beide.sta";
  testsupport::DateiBytesSchreiben(sta, aufgezeichnet);
  std::vector<std::string> fenster;
  EXPECT_EQ(job->Abspielen(sta, [&](Berechnungsfenster& w) { fenster.push_back(w.name()); }), 2);
  EXPECT_EQ(fenster,
            (std::vector<std::string>{"QxVorwaertsschnittForm", "QxRueckwaertsschnittForm"}));
  EXPECT_FALSE(Stapel().StapelModus);
  // Looked up again, because the indices above belong to the store of the first job.
  const int j = KorIndex(Wert("3001")), l = KorIndex(Wert("500"));
  ASSERT_GE(j, 0);
  ASSERT_GE(l, 0);
  // Far tighter than the 5e-5 allowed against the hand-worked values: a coordinate such as
  // 1450.0062 rounded to millimetres on its way through the replay would fail.
  EXPECT_NEAR(Kor().KorRechts(j), vorw[0], 1e-9);
  EXPECT_NEAR(Kor().KorHoch(j), vorw[1], 1e-9);
  EXPECT_NEAR(Kor().KorHoehe(j), vorw[2], 1e-9);
  EXPECT_EQ(Kor().KorSymbol(j), "5");
  EXPECT_NEAR(Kor().KorRechts(l), rueck[0], 1e-9);
  EXPECT_NEAR(Kor().KorHoch(l), rueck[1], 1e-9);
  EXPECT_EQ(Auftrag::Bytes(job->Protokoll()), dru);
  EXPECT_EQ(Auftrag::Bytes(job->Stapeldatei()), "");
  EXPECT_TRUE(job->h.failures().empty());
}
