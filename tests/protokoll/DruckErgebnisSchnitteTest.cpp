// Result blocks of the intersections and the circle centre: construction groups, grazing
// marks by Tau, the missing second point, the distribution marks and the line counts.
#include <string>
#include <vector>

#include "ProtokollTestHilfe.h"
#include "protokoll/DruckErgebnis.h"
#include "store/Textdatei.h"

namespace {

// Warnstufe 3 is the starting point because the marks depend on it: with Warnstufe 1 the cases
// below expect plain lines even for very small angles. A test that needs another level sets it
// itself before calling the writer.
class DruckErgebnisSchnitteTest : public ProtokollTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, so the settings that follow are laid over whatever it prepares.
    ProtokollTest::SetUp();
    Protokoll().ProtokollKorDatei = "/daten/job1.kor";
    Opt().Warnstufe = 3;
  }
  // The lines after the record header (7 lines) and its one-line heading.
  std::vector<std::string> Ergebniszeilen() const {
    auto z = Zeilen();
    // With eight lines or fewer, z.begin() + 8 would run past the end or leave nothing, so an
    // empty vector is returned. A writer that stops after the heading then shows up as a failed
    // size or content comparison.
    return z.size() > 8 ? std::vector<std::string>(z.begin() + 8, z.end())
                        : std::vector<std::string>{};
  }
};

// Fills the aggregate by position. The fourth argument is read for "Parallel durch", the fifth for
// "Senkrecht durch", and the distance for a parallel given in metres. A test passes just what its
// construction code reads and leaves the rest at the defaults.
DruckSchnittgerade Gerade(DruckPunkt a, DruckPunkt b, double abstand = 0, DruckPunkt parallel = {},
                          DruckPunkt senkrecht = {}) {
  return {a, b, abstand, parallel, senkrecht};
}

// Line-line intersection with code 23: line 1 parallel at 5.000 m, line 2 parallel through
// a point (labels P3, P4, P6), intersection with Tau 20: three stars.
TEST_F(DruckErgebnisSchnitteTest, GeradenschnittWieVorlage) {
  Opt().RechenTitel = "VR 09.00 Geradenschnitt";
  const DruckSchnittgerade g1 = Gerade({"1", 1000, 2000}, {"2", 1100, 2000}, 5);
  const DruckSchnittgerade g2 = Gerade({"3", 1050, 1900}, {"4", 1050, 2100}, 0, {"6", 1060, 2050});
  EXPECT_EQ(DruckGeradenschnitt(g1, g2, 23, {"100", 1060, 2005}, 20), DruckStatus::Geschrieben);
  EXPECT_EQ(Inhalt(), Vorlage("erg_schnitte.dru"));
  // The sum goes by groups: 8 for header and heading, 2 for each pair of end points, 3 for the
  // parallel through a point, 3 for the grazing line, the point and the closing empty line. It is
  // not the number of lines in the file, since the empty line after a pair is not part of its 2.
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 8 + 2 + 2 + 3 + 3);
}

// The construction code chooses the groups: line 1 by strict ranges of c, line 2 by c mod 10.
TEST_F(DruckErgebnisSchnitteTest, GeradenschnittKonstruktionen) {
  struct Fall {
    int code;
    std::vector<std::string> marken;  // the remarks (or heading lines) in order
  };
  const std::vector<Fall> faelle = {
      {11, {"     P1  ", "     P2  ", "", "     P3  ", "     P4  ", ""}},
      {14,
       {"     P1  ", "     P2  ", "", "     P3  ", "     P4  ", "", "         Senkrecht durch",
        "     P6  ", ""}},
      {32,
       {"     P1  ", "     P2  ", "", "         Parallel durch", "     P5  ", "", "     P3  ",
        "     P4  ", ""}},
      {20, {}},  // 20 is no first-line code, remainder 0 no second line
      {45, {"     P1  ", "     P2  ", "", "         Senkrecht durch", "     P5  ", ""}},
  };
  // One line serves both places and carries every optional part, so what appears depends on the
  // code alone. The labels follow the place too: P1, P2 and P5 for the first line, P3, P4 and P6
  // for the second.
  const DruckSchnittgerade g =
      Gerade({"1", 1000, 2000}, {"2", 1100, 2000}, 7, {"5", 1, 2}, {"6", 3, 4});
  Opt().RechenTitel = "VR 09.00 Geradenschnitt";
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.code);
    Leeren();
    DruckGeradenschnitt(g, g, fall.code, {"100", 1060, 2005}, 100);
    auto z = Ergebniszeilen();
    // The two extra lines are the intersection point and the closing empty line. Tau 100 is far
    // from grazing, so no warning line comes between. The assertion also guards the indexing
    // below.
    ASSERT_EQ(z.size(), fall.marken.size() + 2);
    for (std::size_t i = 0; i < fall.marken.size(); ++i) {
      // A point line has 5 blanks, four columns of 13 and a point number of 8, so its remark
      // begins at 5 + 52 + 8 = 65. Headings and empty lines are shorter and are compared whole.
      EXPECT_EQ(z[i].size() > 65 ? z[i].substr(65) : z[i], fall.marken[i]) << i;
    }
    EXPECT_EQ(z[fall.marken.size()].substr(65), "     PS   ");
  }
}

// The grazing marks of the three intersections by Tau, with their line counts.
TEST_F(DruckErgebnisSchnitteTest, SchleifendeSchnitte) {
  // Inside this test the enumerator Gerade hides the helper function of the same name, so no line
  // can be built with it here.
  enum Art { Gerade, Bogen, KreisGerade };
  const std::string punkt = I + "   1060.000  " + "   2005.000  ";
  const std::string schleifend = "         Schleifender Schnitt";
  struct Fall {
    Art art;
    int warnstufe;
    double tau;
    std::string w;                    // W(Tau)
    std::vector<std::string> zeilen;  // before the closing empty line; "P" = the point line
  };
  // Stands for the coordinates, the angle text and the point number, which are put in when the
  // expected lines are built. The rows then show just the label and its stars.
  const std::string P = "P";
  // The limits are tested on both sides. Line-line gives six stars at 5, three at 5.0001 and none
  // at 25, with 195 and 180 as the upper counterparts. Circle-line is narrower: six at 2.5, three
  // at 2.6 and 10, none at 10.1. At 0.3 and -3 it writes a refusal line without coordinates and
  // then the contact point without an angle, so those rows are spelled out in full; with Warnstufe
  // 1 the same 0.3 gives a plain point.
  const std::vector<Fall> faelle = {
      {Gerade, 3, 20, "     20.0000", {schleifend, P + "     PS***"}},
      {Gerade, 3, 5, "      5.0000", {schleifend, P + "     PS******"}},
      {Gerade, 3, 5.0001, "      5.0001", {schleifend, P + "     PS***"}},
      {Gerade, 3, 180, "    180.0000", {schleifend, P + "     PS***"}},
      {Gerade, 3, 195, "    195.0000", {schleifend, P + "     PS******"}},
      {Gerade, 3, 200, "    200.0000", {schleifend, P + "     PS******"}},
      {Gerade, 3, 25, "     25.0000", {P + "     PS   "}},
      {Gerade, 3, -1, "     -1.0000", {P + "     PS   "}},
      {Gerade, 1, 5, "      5.0000", {P + "     PS   "}},
      {Bogen, 3, 20, "     20.0000", {schleifend, P + "     PS***"}},
      {Bogen, 3, 201, "    201.0000", {P + "     PS   "}},
      {KreisGerade, 3, 2.5, "      2.5000", {schleifend, P + "     PS******"}},
      {KreisGerade, 3, 2.6, "      2.6000", {schleifend, P + "     PS***"}},
      {KreisGerade, 3, 0.5, "      0.5000", {schleifend, P + "     PS******"}},
      {KreisGerade, 3, 10, "     10.0000", {schleifend, P + "     PS***"}},
      {KreisGerade, 3, 10.1, "     10.1000", {P + "     PS   "}},
      {KreisGerade, 3, 190, "    190.0000", {schleifend, P + "     PS***"}},
      {KreisGerade, 3, 197.5, "    197.5000", {schleifend, P + "     PS******"}},
      {KreisGerade, 1, 0.3, "      0.3000", {P + "     PS   "}},
      {KreisGerade,
       3,
       0.3,
       "      0.3000",
       {"   ******Schleifender Schnitt, keine Berechnung",
        I + B(26) + "      0.3000" + B(14) + "     100" + "  PS******", "   ***Berührpunkt***",
        punkt + B(26) + "     100" + "     PS***"}},
      {KreisGerade,
       3,
       -3,
       "     -3.0000",
       {"   ******Schleifender Schnitt, keine Berechnung",
        I + B(26) + "     -3.0000" + B(14) + "     100" + "  PS******", "   ***Berührpunkt***",
        punkt + B(26) + "     100" + "     PS***"}},
  };
  for (const Fall& fall : faelle) {
    // The kind appears in a failure trace as a number: 0 for Gerade, 1 for Bogen, 2 for
    // KreisGerade.
    SCOPED_TRACE(std::to_string(fall.art) + " / " + std::to_string(fall.tau));
    Leeren();
    Opt().Warnstufe = fall.warnstufe;
    if (fall.art == Gerade) DruckGeradenschnittSchleifend("100", 1060, 2005, fall.tau, 3);
    if (fall.art == Bogen) DruckBogenschnittSchleifend("100", 1060, 2005, fall.tau, 3);
    if (fall.art == KreisGerade) DruckKreisGeradeSchleifend("100", 1060, 2005, fall.tau, 3);
    std::vector<std::string> erwartet;
    for (const std::string& z : fall.zeilen) {
      // rfind with position 0 tests the start of the string. A marked line loses its "P" and gets
      // the full point line in front; the angle text of 12 characters plus 14 blanks fills two
      // columns of 13.
      erwartet.push_back(
          z.rfind("P     PS", 0) == 0 ? punkt + fall.w + B(14) + "     100" + z.substr(1) : z);
    }
    // The closing empty line is written in every case and counts as a line, so the counter must
    // equal the size of the whole list.
    erwartet.push_back("");
    EXPECT_EQ(Zeilen(), erwartet);
    EXPECT_EQ(Protokoll().DruckZeilenzaehler, static_cast<int>(erwartet.size()));
  }
}

// Circle-line with the perpendicular construction (P3, P4, P6) and a missing second point;
// circle-circle with a missing second point, then with a second point numbered "0".
TEST_F(DruckErgebnisSchnitteTest, KreisGeradeUndBogenschnitt) {
  const std::string p = B(26) + "     100";
  Opt().RechenTitel = "VR 09.40 Schnitt Kreis / Gerade";
  const DruckSchnittgerade g =
      Gerade({"1", 1000, 2000}, {"2", 1100, 2000}, 0, {}, {"6", 1060, 2050});
  // Code 14 leaves remainder 4, the perpendicular through P6; the circle centre takes the place of
  // the first line's groups. Tau 8 lies between 2.5 and 10, hence three stars. The empty number of
  // the second point suppresses its line.
  DruckSchnittKreisGerade({"50", 1050, 2050}, 25.5, g, 14, {"100", 1060, 2005}, {"", 0, 0}, 8);
  EXPECT_EQ(
      Ergebniszeilen(),
      (std::vector<std::string>{
          I + "   1050.000  " + "   2050.000  " + "     25.500  " + B(13) + "      50" + "     PM",
          "", I + "   1000.000  " + "   2000.000  " + B(26) + "       1" + "     P3  ",
          I + "   1100.000  " + "   2000.000  " + B(26) + "       2" + "     P4  ", "",
          "         Senkrecht durch",
          I + "   1060.000  " + "   2050.000  " + B(26) + "       6" + "     P6  ", "",
          "         Schleifender Schnitt",
          I + "   1060.000  " + "   2005.000  " + "      8.0000" + B(14) + "     100" +
              "     PS***",
          ""}));
  // The pair P3 and P4 counts 2 although an empty line follows it, so the counter stands at 18
  // while the file holds 8 + 11 lines.
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 8 + 2 + 2 + 3 + 3);

  Leeren();
  Opt().RechenTitel = "VR 23.10 Bogenschnitt";
  DruckBogenschnitt({"50", 1050, 2050}, 25.5, {"51", 1080, 2050}, 30, {"100", 1060, 2005},
                    {"", 0, 0}, 100);
  auto z = Ergebniszeilen();
  ASSERT_EQ(z.size(), 6u);
  EXPECT_EQ(z[0], I + "   1050.000  " + "   2050.000  " + "     25.500  " + B(13) + "      50" +
                      "     P1");
  EXPECT_EQ(z[2], I + "   1080.000  " + "   2050.000  " + "     30.000  " + B(13) + "      51" +
                      "     P2");
  // Column 57 is where the point number starts, after 5 blanks and four columns of 13. Tau 100
  // leaves the label without stars.
  EXPECT_EQ(z[4].substr(57), "     100     PS   ");
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 8 + 2 + 2 + 2);

  Leeren();
  // The same call as before except for the second point. Its number "0" is a real one, so a point
  // line and an empty line are added: 8 result lines instead of 6, and 2 more on the counter.
  DruckBogenschnitt({"50", 1050, 2050}, 25.5, {"51", 1080, 2050}, 30, {"100", 1060, 2005},
                    {"0", 1060, 2095}, 100);
  z = Ergebniszeilen();
  ASSERT_EQ(z.size(), 8u);
  EXPECT_EQ(z[6], I + "   1060.000  " + "   2095.000  " + "    100.0000" + B(14) + "       0" +
                      "     PS   ");
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 8 + 2 + 2 + 2 + 2);
}

// Circle through three points: the distribution mark between P3 and PM; counts 5 (+1).
TEST_F(DruckErgebnisSchnitteTest, Kreismittelpunkt) {
  struct Fall {
    int warnstufe;
    double tau;
    std::string w, marke;
  };
  // An empty mark means that no distribution line is expected. Tau 12 and 180 give three stars, 3
  // and 195 give six, and Warnstufe 1 silences even the 3.
  const std::vector<Fall> faelle = {
      {3, 12, "     12.0000", "      ***   Ungünstige Verteilung   ***"},
      {3, 3, "      3.0000", "      ******   Ungünstige Verteilung   ******"},
      {3, 180, "    180.0000", "      ***   Ungünstige Verteilung   ***"},
      {3, 195, "    195.0000", "      ******   Ungünstige Verteilung   ******"},
      {3, 100, "    100.0000", ""},
      {1, 3, "      3.0000", ""},
  };
  Opt().RechenTitel = "VR 09.50 Kreismittelpunkt";
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.tau);
    Leeren();
    Opt().Warnstufe = fall.warnstufe;
    // Tau is handed over and not worked out from the points, so the same circle with centre
    // 1010/2000 and radius 10 can serve every case.
    DruckKreismittelpunkt({"1", 1000, 2000}, {"2", 1010, 2010}, {"3", 1020, 2000},
                          {"50", 1010, 2000}, 10, fall.tau);
    std::vector<std::string> erwartet = {
        I + "   1000.000  " + "   2000.000  " + B(26) + "       1" + "     P1  ",
        I + "   1010.000  " + "   2010.000  " + B(26) + "       2" + "     P2  ",
        I + "   1020.000  " + "   2000.000  " + B(26) + "       3" + "     P3  ",
    };
    if (!fall.marke.empty()) erwartet.push_back(fall.marke);
    // Radius and angle share the centre's line, and the label PM carries no stars, unlike PS at an
    // intersection.
    erwartet.push_back(I + "   1010.000  " + "   2000.000  " + "     10.000  " + fall.w + " " +
                       "      50" + "     PM");
    erwartet.push_back("");
    EXPECT_EQ(Ergebniszeilen(), erwartet);
    EXPECT_EQ(Protokoll().DruckZeilenzaehler, 8 + static_cast<int>(erwartet.size()));
  }
}

// RechenTitel is set, so a header would be due, yet without a log file name nothing may be
// written, counted or created. Both writers must report KeinZiel.
TEST_F(DruckErgebnisSchnitteTest, OhneProtokollNichts) {
  Protokoll().ProtokollDateiname.clear();
  Opt().RechenTitel = "VR 09.00 Geradenschnitt";
  const DruckSchnittgerade g = Gerade({"1", 1000, 2000}, {"2", 1100, 2000});
  EXPECT_EQ(DruckGeradenschnitt(g, g, 11, {"100", 1, 2}, 3), DruckStatus::KeinZiel);
  EXPECT_EQ(DruckKreismittelpunkt({}, {}, {}, {}, 1, 3), DruckStatus::KeinZiel);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 0);
  EXPECT_FALSE(std::filesystem::exists(datei_));
}

}  // namespace
