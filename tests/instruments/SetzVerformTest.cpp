// Settlement and deformation Gesamtdateien: the zero epoch, adding an
// epoch by point number, and the faults of an old file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "InstrumentTestHilfe.h"
#include "TestSupport.h"
#include "instruments/SetzVerform.h"
#include "store/Meldung.h"
#include "store/Zustand.h"

namespace {

namespace fs = std::filesystem;
using testsupport::DateiBytes;
using testsupport::DateiBytesSchreiben;

using instrumenttest::Datei;

// Each test first puts alt.ges in place, through one of the SetzVerform...Neu calls or as raw
// bytes, then appends to it and compares whole files byte by byte. The names are relative, so the
// tests depend on the working directory.
class SetzVerformTest : public instrumenttest::OrdnerTest {
 protected:
  // Adds an epoch to alt.ges, writing neu.ges.
  int Anfuegen(const std::string& datum, GesamtArt art, const GesamtEpoche& e,
               const std::string& neu = "neu.ges") {
    // The header is read first and handed on to the append. A negative code from the read is
    // returned at once, so a test expecting -1 or -2 does not show which of the two steps refused.
    GesamtKopf kopf;
    int r = SetzVerformKopfLesen("alt.ges", kopf);
    if (r < 0) return r;
    return SetzVerformEpocheAnfuegen("alt.ges", kopf, neu, datum, art, e);
  }
};

TEST_F(SetzVerformTest, BeispielMitVierzehnZeilen) {
  ASSERT_EQ(SetzVerformSetzungNeu("alt.ges", "01.03.2026", {"1", "2"}, {12.3456, 10.0}, 2), 0);
  // A new file pads the count to three columns, an appended one to four. Point numbers take 8
  // columns and values 13 with four decimals.
  EXPECT_EQ(DateiBytes("alt.ges"), Datei({"  1", "", "  1 Messung", "01.03.2026", "       1",
                                          "      12.3456", "       2", "      10.0000"}));
  ASSERT_EQ(Anfuegen("01.04.2026", GesamtArt::Setzung, {{"2", "3"}, {{10.01}, {11.0}}}), 0);
  // Each point keeps one line per epoch, in date order. Point 1 is not in the second epoch and
  // gets an empty second line; point 3 is new and gets an empty first line before 11.0000.
  EXPECT_EQ(
      DateiBytes("neu.ges"),
      Datei({"   2", "", "   2 Messungen", "01.03.2026", "01.04.2026", "       1", "      12.3456",
             "", "       2", "      10.0000", "      10.0100", "       3", "", "      11.0000"}));
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

TEST_F(SetzVerformTest, NummernzeilenBleibenByteGleich) {
  // A hand-edited number line (leading zeros, tab) is matched by value and kept.
  DateiBytesSchreiben("alt.ges", Datei({"   2", "Projekt X", "   2 Messungen", "a", "b", "   \t007",
                                        "       1.0000", "       1.1000"}));
  ASSERT_EQ(Anfuegen("c", GesamtArt::Setzung, {{"7"}, {{1.2}}}), 0);
  EXPECT_EQ(DateiBytes("neu.ges"),
            Datei({"   3", "Projekt X", "   3 Messungen", "a", "b", "c", "   \t007",
                   "       1.0000", "       1.1000", "       1.2000"}));
}

TEST_F(SetzVerformTest, VerformungPunktFehltInNeuerMessung) {
  // A deformation point takes three lines per epoch, one from each value list in argument order:
  // 100, 1000 and 10 for point 1. Missing from d2, it is filled up with three empty lines, so that
  // every point block keeps 1 + 2 * 3 = 7 lines.
  ASSERT_EQ(SetzVerformVerformungNeu("alt.ges", "d1", {"1", "2"}, {100.0, 200.0}, {1000.0, 2000.0},
                                     {10.0, 20.0}, 2),
            0);
  ASSERT_EQ(Anfuegen("d2", GesamtArt::Verformung, {{"2"}, {{200.001, 2000.002, 20.003}}}), 0);
  EXPECT_EQ(
      DateiBytes("neu.ges"),
      Datei({"   2", "", "   2 Messungen", "d1", "d2", "       1", "     100.0000", "    1000.0000",
             "      10.0000", "", "", "", "       2", "     200.0000", "    2000.0000",
             "      20.0000", "     200.0010", "    2000.0020", "      20.0030"}));
}

TEST_F(SetzVerformTest, NumerischeReihenfolge) {
  // Sorted as text these numbers would come out as 10, 100, 9.
  ASSERT_EQ(SetzVerformSetzungNeu("alt.ges", "d1", {"100", "9", "10"}, {1.0, 2.0, 3.0}, 3), 0);
  EXPECT_EQ(DateiBytes("alt.ges"),
            Datei({"  1", "", "  1 Messung", "d1", "       9", "       2.0000", "      10",
                   "       3.0000", "     100", "       1.0000"}));
  // The epoch is unsorted on purpose: 5 must land before 9, 50 between 10 and 100, and 1000 at the
  // end, each with its own value.
  ASSERT_EQ(Anfuegen("d2", GesamtArt::Setzung, {{"1000", "50", "10", "5"}, {{4}, {5}, {6}, {7}}}),
            0);
  EXPECT_EQ(DateiBytes("neu.ges"), Datei({"   2",
                                          "",
                                          "   2 Messungen",
                                          "d1",
                                          "d2",
                                          "       5",
                                          "",
                                          "       7.0000",
                                          "       9",
                                          "       2.0000",
                                          "",
                                          "      10",
                                          "       3.0000",
                                          "       6.0000",
                                          "      50",
                                          "",
                                          "       5.0000",
                                          "     100",
                                          "       1.0000",
                                          "",
                                          "    1000",
                                          "",
                                          "       4.0000"}));
}

TEST_F(SetzVerformTest, GleicheDateiWirdAbgewiesen) {
  ASSERT_EQ(SetzVerformSetzungNeu("alt.ges", "d1", {"1"}, {1.0}, 1), 0);
  const std::string vorher = DateiBytes("alt.ges");
  // The path is spelled differently but names the input itself, so comparing the two strings would
  // not be enough to notice it.
  EXPECT_EQ(Anfuegen("d2", GesamtArt::Setzung, {{"1"}, {{2.0}}}, "./alt.ges"), -1);
  EXPECT_EQ(DateiBytes("alt.ges"), vorher);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("dieselbe Datei"), std::string::npos);
  // This test has not written neu.ges, so a name without a file behind it must also count as
  // different.
  EXPECT_FALSE(SetzVerformGleicheDateien("alt.ges", "neu.ges"));
}

TEST_F(SetzVerformTest, UnerwartetesDateiende) {
  for (const auto& alt : std::vector<std::vector<std::string>>{
           {"   3", "", "   3 Messungen", "d1"},                    // inside the dates
           {"  1", ""},                                             // inside the header
           {"   2", "", "   2 Messungen", "d1", "d2", "       1"},  // a point without values
           {"   1", "", "   1 Messung", "d1", "       1", "       1.0000", "       2"}}) {
    // Each case must leave exactly one message, so the previous one is cleared. The cases have 4,
    // 2, 6 and 7 lines, which lets the printed size identify a failing one.
    MeldungsProtokoll().clear();
    DateiBytesSchreiben("alt.ges", Datei(alt));
    EXPECT_EQ(Anfuegen("d", GesamtArt::Setzung, {{"1"}, {{2.0}}}), -1) << alt.size();
    // Holds for the last case too, where a complete point comes before the fault.
    EXPECT_FALSE(fs::exists("neu.ges"));
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_EQ(MeldungsProtokoll()[0].text, "Unerwartetes Dateiende in:\ralt.ges");
  }
}

TEST_F(SetzVerformTest, Grenzen) {
  std::vector<std::string> alt = {"201", "", "201 Messungen"};
  DateiBytesSchreiben("alt.ges", Datei(alt));
  // The file has no dates either, which alone would give -1; the result -2 shows that the count of
  // 201 is refused first.
  EXPECT_EQ(Anfuegen("d", GesamtArt::Setzung, {{"1"}, {{2.0}}}), -2);
  EXPECT_FALSE(fs::exists("neu.ges"));
  ASSERT_EQ(SetzVerformSetzungNeu("alt.ges", "d1", {"1"}, {1.0}, 1), 0);
  GesamtEpoche e;
  // With 1001 points a deformation is refused but a settlement is accepted; 1002 are too many for
  // a settlement as well. Point 1 is already in alt.ges, so merging adds no further number.
  for (int i = 0; i < 1001; ++i) {
    e.pnr.push_back(std::to_string(i + 1));
    e.werte.push_back({1.0, 2.0, 3.0});
  }
  MeldungsProtokoll().clear();
  EXPECT_EQ(Anfuegen("d2", GesamtArt::Verformung, e), -1);
  EXPECT_FALSE(fs::exists("neu.ges"));
  EXPECT_EQ(MeldungsProtokoll().size(), 1u);
  e.pnr.push_back("1002");
  e.werte.push_back({4.0});
  EXPECT_EQ(Anfuegen("d2", GesamtArt::Setzung, e), -1);
  // Back to 1001 points. Their three values each do not stop a settlement from being appended.
  e.pnr.pop_back();
  e.werte.pop_back();
  EXPECT_EQ(Anfuegen("d2", GesamtArt::Setzung, e), 0);
}

TEST(SetzVerformDatum, FrageUndVorschlag) {
  // The first epoch is the zero measurement, so epoch n is follow-up n - 1: the third is the 2nd.
  EXPECT_EQ(SetzVerformDatumFrage(1), "Datum der 1. Messung (Nullmessung):");
  EXPECT_EQ(SetzVerformDatumFrage(3), "Datum der 3. Messung (2. Folgemessung):");
  // A fixed local time one minute before midnight: the proposal must keep that day and pad day and
  // month to two digits.
  UhrSetzen([] { return testsupport::Ortszeit(2026, 3, 7, 23, 59); });
  EXPECT_EQ(SetzVerformDatumVorschlag(), "07.03.2026");
  // The fixed clock must not outlast this test. The checks above are EXPECT, which does not leave
  // the function on failure, so this line is still reached.
  UhrSetzen({});
}

}  // namespace
