// The stake-out evaluation from GSI file, online log and nominal points:
// hand-written inputs and the Protokoll it writes, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "InstrumentTestHilfe.h"
#include "TestSupport.h"
#include "instruments/GsiAbsteckung.h"
#include "protokoll/Druckmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"

namespace {

namespace fs = std::filesystem;
using testsupport::DateiBytes;
using testsupport::DateiBytesSchreiben;

// n must not be negative: converted to the unsigned length of std::string it would become huge and
// the constructor would throw.
std::string B(int n) { return std::string(n, ' '); }

// The 72 dashes span the two bars and the 70 characters between them that Kasten fills; the 6
// blanks are the left margin of the box lines.
const std::string kRahmen = B(6) + std::string(72, '-');
// The text is 9 + 43 + 20 = 72 characters wide, as the frame is. Date and time are those the
// fixture's clock returns, so the two must be changed together.
const std::string kProdukt = B(6) + "|Quorvane" + B(43) + "14.12.2026   09:05 |";
// The trailing blanks belong to the expected output, because the tests compare whole files byte
// for byte.
const std::string kSpalten[] = {"      Punktnummer    Rechts Soll       Hoch Soll  ",
                                "                     Rechts Ist        Hoch Ist   ",
                                "                     Soll - Ist        Soll - Ist ",
                                "                         (m)               (m)    "};

// The box of a listing: title and file right-aligned in 70 characters.
std::vector<std::string> Kasten(const std::string& titel, const std::string& datei) {
  // The box starts with an empty line. The cast keeps 70 - size() signed for B; title and file
  // name may have at most 70 characters each, or the count of blanks turns negative.
  return {"",
          kRahmen,
          kProdukt,
          B(6) + "|" + B(70 - static_cast<int>(titel.size())) + titel + "|",
          B(6) + "|" + B(70 - static_cast<int>(datei.size())) + datei + "|",
          kRahmen};
}

// Expected start of a calculation section: the box, an empty line and the four column lines. The
// GSI name is fixed here and has to match the one Laufen passes. A Protokoll with two sections
// contains this heading twice.
std::vector<std::string> Kopf(const std::string& titel) {
  auto z = Kasten("Berechnung fs     " + titel, "abst.gsi");
  z.push_back("");
  for (const auto& s : kSpalten) z.push_back(s);
  return z;
}

// A point line: number (8), Rechts and Hoch (7 + 3 decimals), the label.
std::string P(const char* pnr, const char* rechts, const char* hoch, const std::string& label) {
  // Nothing is padded here, so callers pass 8 characters for the number and 11 for each
  // coordinate, such as " 480000.000" or "     -0.003". A shorter argument would shift the columns
  // after it.
  return B(9) + pnr + B(3) + rechts + B(6) + hoch + B(2) + label;
}

void Dazu(std::vector<std::string>& z, const std::vector<std::string>& mehr) {
  z.insert(z.end(), mehr.begin(), mehr.end());
}

using instrumenttest::Datei;

// Gives the tests a fixed clock and one call with fixed file names, so that each test just writes
// its input files, runs the evaluation and compares abst.dru and the message log.
class GsiAbsteckungTest : public instrumenttest::OrdnerTest {
 protected:
  void SetUp() override {
    OrdnerTest::SetUp();
    // The Protokoll prints date and time in its box. With the clock standing at 14.12.2026 09:05
    // the output can be compared with kProdukt; with the real time every byte comparison of a box
    // would fail.
    UhrSetzen([] { return testsupport::Ortszeit(2026, 12, 14, 9, 5); });
  }
  // addR and addH are added to the Rechts and Hoch values of the GSI file, which holds them
  // shortened: 4567.123 with addR 480000 is listed as 484567.123. The nominal points in soll.kor
  // are already complete. The online log abst.flg may be absent, as in several tests.
  int Laufen(double addR = 0, double addH = 0) {
    return GsiAbsteckungFlg("soll.kor", "abst.gsi", "abst.flg", "abst.dru", addR, addH);
  }
};

TEST_F(GsiAbsteckungTest, SollpunktAlsStandpunktDoppeltGemessenerPunkt) {
  // Station 100 is itself a nominal point, so its coordinates come from this file and the GSI file
  // needs no record with station coordinates.
  DateiBytesSchreiben("soll.kor", Datei({"     100   480000.000   560000.000  0.000  00",
                                         "      12   484567.120   568901.240  0.000  00"}));
  // The values are in millimetres: 04567123 is 4567.123 m. Point 12 is measured twice, which
  // brings a third group with the mean; point 13 has no nominal point and gets just its Ist line.
  DateiBytesSchreiben("abst.gsi", Datei({"410001+00000060 42....+00000100 ",
                                         "110002+00000012 81..00+04567123 82..00+08901234 ",
                                         "110003+00000012 81..00+04567125 82..00+08901230 ",
                                         "110004+00000013 81..00+04568000 82..00+08902000 "}));
  ASSERT_EQ(Laufen(480000, 560000), 0);
  auto z = Kopf("Absteckung / Kontrollaufnahme");
  // The differences are Soll minus Ist, and fs is their length: sqrt(0.003² + 0.006²) = 0.0067,
  // printed as 0.007. The mean of 4567.123 and 4567.125 is 4567.124, which gives -0.004 and 0.008,
  // hence fs 0.009.
  Dazu(z, {P("     100", " 480000.000", " 560000.000", "      Standpunkt"), "",
           // Digits 48 and 56: 4567.123 + 480000, 8901.234 + 560000.
           P("      12", " 484567.120", " 568901.240", "      Soll"),
           P("      12", " 484567.123", " 568901.234", "      Ist"),
           P("      12", "     -0.003", "      0.006", "      fs=       0.007"), "",
           P("      12", " 484567.120", " 568901.240", "      Soll"),
           P("      12", " 484567.125", " 568901.230", "      Ist"),
           P("      12", "     -0.005", "      0.010", "      fs=       0.011"), "",
           // The mean of the two measurements.
           P("      12", " 484567.120", " 568901.240", "      Soll"),
           P("      12", " 484567.124", " 568901.232", "      Ist (Mittel)"),
           P("      12", "     -0.004", "      0.008", "      fs=       0.009"), "",
           P("      13", " 484568.000", " 568902.000", "      Ist"), ""});
  EXPECT_EQ(DateiBytes("abst.dru"), Datei(z) + "\f");
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

// A station whose number has letters keeps them: it is found among the
// nominal points by its number (never as station "0"), in a GSI-8 and in a
// GSI-16 station block.
TEST_F(GsiAbsteckungTest, StationsnummerMitBuchstaben) {
  struct Fall {
    const char* block;
    const char* station;  // as the Protokoll writes it (8 characters)
  };
  // Leading zeros are filler and are dropped, while zeros inside the number stay: 0000BP04 becomes
  // BP04, 00000000GRENZ008 becomes GRENZ008. The second case also mixes a GSI-16 block, marked by
  // the star, with a GSI-8 measurement line.
  for (const Fall& f : {Fall{"410001+00000060 42....+0000BP04 ", "    BP04"},
                        Fall{"*410001+0000000000000060 42....+00000000GRENZ008", "GRENZ008"}}) {
    SCOPED_TRACE(f.station);
    // Without this the second case could pass on the Protokoll left by the first.
    fs::remove("abst.dru");
    // The station number already has 8 characters and so fills the number column of the nominal
    // points file, as "      12" does in the next line.
    DateiBytesSchreiben("soll.kor",
                        Datei({std::string(f.station) + "   480000.000   560000.000  0.000  00",
                               "      12   484567.120   568901.240  0.000  00"}));
    DateiBytesSchreiben("abst.gsi",
                        Datei({f.block, "110002+00000012 81..00+04567123 82..00+08901234 "}));
    ASSERT_EQ(Laufen(480000, 560000), 0);
    auto z = Kopf("Absteckung / Kontrollaufnahme");
    Dazu(z, {P(f.station, " 480000.000", " 560000.000", "      Standpunkt"), "",
             P("      12", " 484567.120", " 568901.240", "      Soll"),
             P("      12", " 484567.123", " 568901.234", "      Ist"),
             P("      12", "     -0.003", "      0.006", "      fs=       0.007"), ""});
    EXPECT_EQ(DateiBytes("abst.dru"), Datei(z) + "\f");
    EXPECT_TRUE(MeldungsProtokoll().empty());
  }
}

TEST_F(GsiAbsteckungTest, OhneStationsblockNurSeitenvorschub) {
  DateiBytesSchreiben("soll.kor", Datei({"      12   4567.120   8901.240  0.000  00"}));
  // Point 12 has a nominal point but no station before it, and the code block carries 61 where a
  // station block carries 60. So nothing is listed, yet the run counts as successful and still
  // writes the form feed.
  DateiBytesSchreiben("abst.gsi", Datei({"110002+00000012 81..00+04567123 82..00+08901234 ",
                                         "410003+00000061 42....+00001500 "}));
  ASSERT_EQ(Laufen(), 0);
  EXPECT_EQ(DateiBytes("abst.dru"), "\f");
}

TEST_F(GsiAbsteckungTest, StandpunktVorSeinemBlockZweimalGemessen) {
  DateiBytesSchreiben("soll.kor", Datei({"      12   4567.120   8901.240  0.000  00"}));
  // Station 300 is no nominal point; its coordinates are the mean of the measurements made before
  // its block: (1000 + 1002) / 2 = 1001 and (2000 + 2006) / 2 = 2003. The 1.100 and 2.100 in words
  // 84 and 85 must not enter this mean.
  DateiBytesSchreiben("abst.gsi", Datei({"110001+00000300 81..00+01000000 82..00+02000000 ",
                                         "110002+00000300 81..00+01002000 82..00+02006000 ",
                                         "410003+00000060 42....+00000300 ",
                                         // The station's own record does not count.
                                         "110004+00000300 21.322+00000000 84..00+00001100 "
                                         "85..00+00002100 "}));
  ASSERT_EQ(Laufen(), 0);
  auto z = Kopf("Absteckung / Kontrollaufnahme");
  Dazu(z, {P("     300", "   1001.000", "   2003.000", "      StP (Mittel aus 2 Punkten)"), ""});
  EXPECT_EQ(DateiBytes("abst.dru"), Datei(z) + "\f");
}

TEST_F(GsiAbsteckungTest, FreieStationMitOnlineProtokoll) {
  DateiBytesSchreiben("soll.kor", Datei({"      12   481010.003   561999.996  0.000  00"}));
  // Point 12 is observed by angles and distance (words 21, 22, 31) and has to be computed from the
  // station; point 13 carries finished coordinates in words 81 and 82. This difference puts them
  // into separate sections of the Protokoll.
  DateiBytesSchreiben("abst.gsi", Datei({"410001+00000060 42....+00000200 ",
                                         "110002+00000200 21.322+00000000 84..00+01000000 "
                                         "85..00+02000000 ",
                                         "110003+00000012 21.322+10000000 22.322+10000000 "
                                         "31..00+00010000 ",
                                         "110004+00000013 81..00+01020000 82..00+02000000 "}));
  const std::string kopf1 = "  Leica VIP Freie Station  Job 1";
  DateiBytesSchreiben(
      "abst.flg", Datei({"Vorspann", kopf1, "Station-Nr.    200", "Freier Text",
                         "Tabelle ##############", "1 12 1.234 2.345 3.456 4.567 5.678 mehr", "",
                         "3 A b", "  Leica VIP Freie Station  Job 2", "Station-Nr.    300"}));
  ASSERT_EQ(Laufen(480000, 560000), 0);
  auto z = Kasten("Standpunktbestimmung: Leica- Online- Protokolldatei", "abst.flg");
  // "Vorspann" stands before the header and is left out, as are the empty line and the block of
  // Job 2. Table rows are split at blanks into six columns: "5.678 mehr" is dropped, and the short
  // row "3 A b" is filled with blanks to full width.
  Dazu(z, {B(6) + kopf1, B(6) + "Station-Nr.    200", B(6) + "Freier Text",
           B(6) + "Tabelle ##############",
           B(6) + "1 " + B(2) + "12        " + "       1.234" + "          2.345" +
               "           3.456" + "     4.567",
           B(6) + "3 " + B(2) + "A         " + "           b" + B(15 + 16 + 10)});
  // The log listing is a page of its own, closed by a form feed. The two calculation sections that
  // follow share one page.
  std::string inhalt = Datei(z) + "\f";
  // The vertical angle of 100 gon is horizontal, so the 10 m slope distance counts in full: Rechts
  // 481000 + 10 = 481010, Hoch unchanged. Against the nominal point this leaves 0.003 and -0.004,
  // so fs is 0.005.
  z = Kopf("Freie Stationierung");
  // Station (1000 + 480000, 2000 + 560000); point 12 at Hz 100, 10 m: 10 m east.
  Dazu(z, {P("     200", " 481000.000", " 562000.000", "      Standpunkt"), "",
           P("      12", " 481010.003", " 561999.996", "      Soll"),
           P("      12", " 481010.000", " 562000.000", "      Ist"),
           P("      12", "      0.003", "     -0.004", "      fs=       0.005"), ""});
  Dazu(z, Kopf("Absteckung / Kontrollaufnahme"));
  Dazu(z, {P("      13", " 481020.000", " 562000.000", "      Ist"), ""});
  inhalt += Datei(z) + "\f";
  EXPECT_EQ(DateiBytes("abst.dru"), inhalt);
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

TEST_F(GsiAbsteckungTest, FremdeStationsnummerImProtokollblockWarnt) {
  DateiBytesSchreiben("soll.kor", Datei({"      12   4567.120   8901.240  0.000  00"}));
  DateiBytesSchreiben("abst.gsi", Datei({"410001+00000060 42....+00000200 ",
                                         "110002+00000200 21.322+00000000 84..00+00001000 "
                                         "85..00+00002000 "}));
  DateiBytesSchreiben("abst.flg",
                      Datei({"  Leica VIP Freie Station  Job 1", "Station-Nr.    201"}));
  // A log block for station 201 beside GSI station 200 does not stop the run: it returns 0 and
  // leaves one message that names both numbers.
  ASSERT_EQ(Laufen(), 0);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  const std::string& t = MeldungsProtokoll()[0].text;
  EXPECT_NE(t.find("201"), std::string::npos) << t;
  EXPECT_NE(t.find("200"), std::string::npos) << t;
}

TEST_F(GsiAbsteckungTest, FehlendeStandpunktzeileBeendetDenLauf) {
  DateiBytesSchreiben("soll.kor", Datei({"      12   4567.120   8901.240  0.000  00"}));
  // The observation of point 12 needs station coordinates, but no record with words 84 and 85
  // precedes it.
  DateiBytesSchreiben("abst.gsi", Datei({"410001+00000060 42....+00000200 ",
                                         "110003+00000012 21.322+10000000 22.322+10000000 "
                                         "31..00+00010000 "}));
  // The evaluation ends with a message, but the return value is still 0 and the Protokoll consists
  // of the form feed. A caller cannot recognise this case by the return value.
  ASSERT_EQ(Laufen(), 0);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Fehler aufgetreten:\rIm Orientierungsblock in\rabst.gsi\rfehlt die Standpunktzeile "
            "für Standpunkt      200");
  EXPECT_EQ(DateiBytes("abst.dru"), "\f");
}

TEST_F(GsiAbsteckungTest, GrenzenWerdenAbgewiesen) {
  // 102 observations of a free station.
  std::vector<std::string> gsi = {"410001+00000060 42....+00000200 ",
                                  "110002+00000200 21.322+00000000 84..00+00001000 "
                                  "85..00+00002000 "};
  // The numbers run from 1000 to 1101, so that "0000" plus the number gives the 8 digits of a
  // GSI-8 word. 102 is the first count above the limit of 101.
  for (int i = 0; i < 102; ++i)
    gsi.push_back("110003+0000" + std::to_string(1000 + i) +
                  " 21.322+10000000 22.322+10000000 31..00+00010000 ");
  DateiBytesSchreiben("soll.kor", Datei({"      12   4567.120   8901.240  0.000  00"}));
  DateiBytesSchreiben("abst.gsi", Datei(gsi));
  // Too many observations end the evaluation with a message and return 0, unlike the limit on
  // measurement lines below, which returns -1 and writes no file.
  ASSERT_EQ(Laufen(), 0);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("mehr als 101 Beobachtungen"), std::string::npos);
  EXPECT_EQ(DateiBytes("abst.dru"), "\f");

  // 10002 measurement lines: refused before anything is written.
  MeldungsProtokoll().clear();
  // The run before left a Protokoll with a form feed; it has to go, or the check that no file was
  // written would fail.
  fs::remove("abst.dru");
  gsi.assign(10002, "110002+00000012 81..00+04567123 82..00+08901234 ");
  DateiBytesSchreiben("abst.gsi", Datei(gsi));
  EXPECT_EQ(Laufen(), -1);
  EXPECT_FALSE(fs::exists("abst.dru"));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("mehr als 10001"), std::string::npos);

  // Missing nominal points or GSI file.
  EXPECT_EQ(GsiAbsteckungFlg("fehlt.kor", "abst.gsi", "abst.flg", "abst.dru", 0, 0), -1);
  EXPECT_EQ(GsiAbsteckungFlg("soll.kor", "fehlt.gsi", "abst.flg", "abst.dru", 0, 0), -1);
  EXPECT_FALSE(fs::exists("abst.dru"));
}

TEST_F(GsiAbsteckungTest, FeindlicheZeilenJedesZeilenende) {
  // Lines that are no GSI lines are skipped; the Protokoll is that of the clean file.
  DateiBytesSchreiben("soll.kor", Datei({"     100   480000.000   560000.000  0.000  00",
                                         "      12   484567.120   568901.240  0.000  00"}));
  const std::vector<std::string> gut = {"410001+00000060 42....+00000100 ",
                                        "110002+00000012 81..00+04567123 82..00+08901234 "};
  // The clean file is run first and its Protokoll serves as the reference for each kind of line
  // ending.
  DateiBytesSchreiben("abst.gsi", Datei(gut));
  ASSERT_EQ(Laufen(480000, 560000), 0);
  const std::string sauber = DateiBytes("abst.dru");
  // (Lines that begin as records and are shorter than a word, "*", "41",
  // "410001+0000006", were broken off: they refuse the file, below.)
  const std::vector<std::string> feindlich = {std::string("\x01\x02\x00\xff bin\xe4r", 10),
                                              std::string(1 << 20, 'x'),
                                              "Leica VIP Freie Station ##"};
  for (const auto& ende : testsupport::kZeilenenden) {
    fs::remove("abst.dru");
    DateiBytesSchreiben(
        "abst.gsi",
        testsupport::ZeilenVerbinden(testsupport::ZwischenFeindlichen(gut, feindlich), ende.ende));
    // The log holds nothing but such foreign lines here and must leave the Protokoll as it was in
    // the reference run without them.
    DateiBytesSchreiben("abst.flg", testsupport::ZeilenVerbinden(feindlich, ende.ende));
    ASSERT_EQ(Laufen(480000, 560000), 0) << ende.name;
    EXPECT_EQ(DateiBytes("abst.dru"), sauber) << ende.name;
  }
}

// A GSI file whose line ends inside a word (a transfer broken off) is
// refused before anything is written, naming the line and its point: a cut
// station block was skipped and its points went to the station before it,
// a cut measurement line gave a point with its missing values as 0.
TEST_F(GsiAbsteckungTest, AbgeschnitteneZeileWirdVerweigert) {
  DateiBytesSchreiben("soll.kor", Datei({"     100   480000.000   560000.000  0.000  00",
                                         "      12   484567.120   568901.240  0.000  00"}));
  const std::string station = "410001+00000060 42....+00000100 ";
  // Each word takes 16 characters with its blank. The first 32 characters therefore end cleanly
  // after word 81, while the first 40 stop inside word 82 at "82..00+0"; the cases below cut at
  // these places.
  const std::string punkt = "110002+00000012 81..00+04567123 82..00+08901234 ";
  struct Fall {
    const char* name;
    std::vector<std::string> zeilen;
    // The complete expected text. After the line number it names the point if it is known,
    // "Codeblock" for a line starting with 41, and "Meßzeile" if the line holds too little to
    // tell.
    const char* meldung;
  } faelle[] = {
      {"Meßzeile in Wort 82",
       {station, punkt.substr(0, 40)},
       "Fehler aufgetreten:\rDie GSI-Datei\rabst.gsi\rZeile 2, Punkt 12: Unvollständiges Wort "
       "\"82..00+0\": die Zeile endet mitten im Wort."},
      {"Stationsblock GSI-16",
       {"*410001+0000000000000060 42....+", punkt},
       "Fehler aufgetreten:\rDie GSI-Datei\rabst.gsi\rZeile 1, Codeblock: Unvollständiges Wort "
       "\"42....+\": die Zeile endet mitten im Wort."},
      // Broken off inside the first word: a station block so cut was passed
      // over and its points went to the station before it.
      {"nur der Stern",
       {station, "*", punkt},
       "Fehler aufgetreten:\rDie GSI-Datei\rabst.gsi\rZeile 2, Meßzeile: Unvollständiges Wort "
       "\"*\": die Zeile endet mitten im Wort."},
      {"Wortnummer 41",
       {station, "41", punkt},
       "Fehler aufgetreten:\rDie GSI-Datei\rabst.gsi\rZeile 2, Codeblock: Unvollständiges Wort "
       "\"41\": die Zeile endet mitten im Wort."},
      {"Stationsblock im ersten Wort",
       {station, "410001+0000006", punkt},
       "Fehler aufgetreten:\rDie GSI-Datei\rabst.gsi\rZeile 2, Codeblock: Unvollständiges Wort "
       "\"410001+0000006\": die Zeile endet mitten im Wort."},
      // Broken off after word 81: the point was listed at Hoch 0 + addH.
      {"Rechtswert ohne Hochwert",
       {station, punkt.substr(0, 32)},
       "Fehler aufgetreten:\rDie GSI-Datei\rabst.gsi\rZeile 2, Punkt 12: Rechtswert ohne "
       "Hochwert."},
      // A letter in word 82: the number stopped before it (890 m for 8901.234).
      {"Buchstabe im Hochwert",
       {station, "110002+00000012 81..00+04567123 82..00+0890X234 "},
       "Fehler aufgetreten:\rDie GSI-Datei\rabst.gsi\rZeile 2, Punkt 12: Fremdes Zeichen im Wort "
       "\"82..00+0890X234\"."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The message log and the Protokoll outlast a run, so both are cleared for each case;
    // otherwise neither the count of one message nor the check for no output would hold.
    MeldungsProtokoll().clear();
    fs::remove("abst.dru");
    DateiBytesSchreiben("abst.gsi", Datei(f.zeilen));
    EXPECT_EQ(Laufen(480000, 560000), -1);
    EXPECT_FALSE(fs::exists("abst.dru"));
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_EQ(MeldungsProtokoll()[0].text, f.meldung);
  }
  // The same lines whole are read: point 12 staked out from station 100.
  DateiBytesSchreiben("abst.gsi", Datei({station, punkt}));
  // Counter-check: the refusals above come from the damage to the lines, not from the station or
  // the point themselves.
  MeldungsProtokoll().clear();
  EXPECT_EQ(Laufen(480000, 560000), 0);
  EXPECT_TRUE(MeldungsProtokoll().empty());
  EXPECT_NE(DateiBytes("abst.dru").find("      12"), std::string::npos);
}

// Each call collects lines from pos up to the next header and moves pos on. It returns 0 if it
// stopped at a header, 1 at the end of the lines and -1 if the block gets too long.
TEST(GsiVipStationLesen, BloeckeUndGrenze) {
  std::vector<std::string> z = {"a", "  Leica VIP Freie Station 1", "Station-Nr.    17 ", "b"};
  std::size_t pos = 0;
  std::vector<std::string> block;
  std::string station, kopf;
  // The header goes into kopf and not into the block. It announces the block that the next call
  // returns, so a caller has to keep it until then.
  EXPECT_EQ(GsiVipStationLesen(z, pos, block, station, kopf), 0);
  EXPECT_EQ(block, std::vector<std::string>{"a"});
  EXPECT_EQ(kopf, "  Leica VIP Freie Station 1");
  EXPECT_EQ(GsiVipStationLesen(z, pos, block, station, kopf), 1);
  EXPECT_EQ(block, (std::vector<std::string>{"Station-Nr.    17 ", "b"}));
  // The number is taken from the "Station-Nr." line without the blanks around it.
  EXPECT_EQ(station, "17");
  // 49 lines and the header are a block; 50 lines without header are not.
  std::vector<std::string> lang(49, "x");
  lang.push_back("  Leica VIP Freie Station 2");
  pos = 0;
  // The header found as the 50th line still ends the block in time.
  EXPECT_EQ(GsiVipStationLesen(lang, pos, block, station, kopf), 0);
  lang.assign(50, "x");
  // pos was moved on by the call before and has to start again at 0 for the new lines.
  pos = 0;
  EXPECT_EQ(GsiVipStationLesen(lang, pos, block, station, kopf), -1);
}

}  // namespace
