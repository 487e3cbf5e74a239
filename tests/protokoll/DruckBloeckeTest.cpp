// Tolerance line, Soll/Ist differences, best-fit blocks and the free-stationing result.
#include <string>
#include <vector>

#include "ProtokollTestHilfe.h"
#include "store/Textdatei.h"

namespace {

// Checks the exact text of the tolerance line, the Soll/Ist difference block, the best-fit line
// and circle, and the free-stationing result. A test calls the print function, reads the written
// file back through Inhalt() or Zeilen() and compares it with a template or literal lines. Calls
// append to one file and add to one counter, so a test with several cases deletes the file between
// them, and also resets DruckZeilenzaehler where it checks that. The constant here is the text
// that stands in the output when too many decimals are set.
const std::string E1 = "      #Fehler: Zu viele Nachkommastellen#";

class DruckBloeckeTest : public ProtokollTest {};

TEST_F(DruckBloeckeTest, ToleranzzeileDreiStufenWieVorlage) {
  // The three calls cover the three grades for D = 0.75: 0.25 is exactly a third of D, 0.5 lies
  // between a third and D, and -1 exceeds D by its absolute value.
  EXPECT_EQ(DruckToleranzZeile(0.25, 0.75, 3), DruckStatus::Geschrieben);
  EXPECT_EQ(DruckToleranzZeile(0.5, 0.75, 3), DruckStatus::Geschrieben);
  EXPECT_EQ(DruckToleranzZeile(-1, 0.75, 3), DruckStatus::Geschrieben);
  EXPECT_EQ(Inhalt(), Vorlage("toleranz.dru"));
  // Each call counts 2, the tolerance line and the empty line after it, so three calls give 6.
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 6);
}

TEST_F(DruckBloeckeTest, ToleranzmarkeGrenzenUndWarnstufe) {
  struct Fall {
    double ws, d;
    std::string marke;
  };
  // The limits are strict. For D = 0.75 a third is 0.25, so 0.2501 is already marked while -0.2 is
  // not, and 0.75 itself still gets the lower mark. Only a value beyond D, such as 0.76, gets the
  // six-star mark.
  const std::vector<Fall> faelle = {
      {0.75, 0.75, " ***(>1/3D)"},  // exactly D is not more than D
      {0.2501, 0.75, " ***(>1/3D)"}, {-0.2, 0.75, ""},
      {0.5, -0.75, " ***(>1/3D)"},  // absolute values are compared
      {-0.76, -0.75, " ******(>D)"},
  };
  Opt().Warnstufe = 0;  // the tolerance line marks whatever Warnstufe holds
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.ws);
    // Without the removal the lines of earlier cases would stay in the file, and the size check of
    // 2 would fail from the second case on.
    std::filesystem::remove(datei_);
    DruckToleranzZeile(fall.ws, fall.d, 3);
    auto z = Zeilen();
    ASSERT_EQ(z.size(), 2u);
    // The text before the mark is always 66 characters long here, so the mark can be cut off at
    // index 66, and an unmarked line must end exactly there.
    EXPECT_EQ(z[0].size(), 66u + fall.marke.size());
    EXPECT_EQ(z[0].substr(66), fall.marke);
    EXPECT_EQ(z[1], "");
  }
}

// With 6 decimals the error text replaces the whole tolerance line and the empty line after it.
// The call still reports Geschrieben, but the counter stays at 0, so written and counted lines
// differ in this case.
TEST_F(DruckBloeckeTest, ToleranzzeileZuVieleNachkommastellen) {
  Opt().Nachkommastellen = 6;
  EXPECT_EQ(DruckToleranzZeile(0.5, 0.75, 3), DruckStatus::Geschrieben);
  EXPECT_EQ(Inhalt(), E1 + "\r\n");
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 0);
}

TEST_F(DruckBloeckeTest, Differenzzeilen) {
  const std::string soll = I + "    100.000  " + "    200.000  ";
  const std::string ist = I + "    100.010  " + "    199.980  ";
  // One case holds the Soll height, the three differences passed in, the mode and the four
  // expected lines: an empty line, Soll, Ist and the differences.
  struct Fall {
    std::string name;
    double sollHoehe;
    double dR, dH, dHo;
    int modus;
    std::vector<std::string> zeilen;
  };
  // In mode 0 the last number is the position deviation, sqrt(0.010² + 0.020²) = 0.022, and it
  // decides the mark: a height difference of 0.003 alone gets none. A Soll height of 0 suppresses
  // the height difference, although 0.000 is still printed in the Soll line. Modes 1 and 2 print
  // and mark only the height difference, so the 0.5 values must not appear; mode 2 also drops the
  // coordinates from the Soll line.
  const std::vector<Fall> faelle = {
      {"Lage mit Hoehen",
       50,
       -0.01,
       0.02,
       -0.005,
       0,
       {"", soll + "     50.000  " + B(13) + "       5", ist + "     50.005  " + B(13) + "       5",
        I + "     -0.010  " + "      0.020  " + "     -0.005  " + "      0.022" + "   ***"}},
      {"Lage ohne Sollhoehe",
       0,
       -0.01,
       0.02,
       -0.005,
       0,
       {"", soll + "      0.000  " + B(13) + "       5", ist + "     50.005  " + B(13) + "       5",
        B(4) + "     -0.010  " + "      0.020  " + B(12) + "      0.022" + "   ***"}},
      {"Lage ohne Abweichung",
       50,
       0,
       0,
       0.003,
       0,
       {"", soll + "     50.000  " + B(13) + "       5", ist + "     50.005  " + B(13) + "       5",
        I + "      0.000  " + "      0.000  " + "      0.003  " + "      0.000"}},
      {"Hoehe",
       50,
       0.5,
       0.5,
       -0.005,
       2,
       {"", I + B(26) + "     50.000  " + B(13) + "       5",
        ist + "     50.005  " + B(13) + "       5", I + B(26) + "     -0.005" + "   ***"}},
      {"Hoehe ohne Abweichung, Modus 1",
       50,
       0.5,
       0.5,
       0,
       1,
       {"", soll + "     50.000  " + B(13) + "       5", ist + "     50.005  " + B(13) + "       5",
        I + B(26) + "      0.000"}},
  };
  // The expected marks must appear even at Warnstufe 0, so these lines do not depend on that
  // setting.
  Opt().Warnstufe = 0;
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    std::filesystem::remove(datei_);
    Protokoll().DruckZeilenzaehler = 0;
    // The differences are Soll minus Ist, as in 100.0 - 100.01 = -0.01, but they are printed as
    // passed and not derived from the coordinates: the case without deviation passes 0 with the
    // same coordinates.
    EXPECT_EQ(DruckDifferenzZeile("5", 100.0, 200.0, fall.sollHoehe, Wert(), 5, 100.01, 199.98,
                                  50.005, Wert(), fall.dR, fall.dH, fall.dHo, fall.modus),
              DruckStatus::Geschrieben);
    EXPECT_EQ(Zeilen(), fall.zeilen);
    EXPECT_EQ(Protokoll().DruckZeilenzaehler, 4);
  }
}

TEST_F(DruckBloeckeTest, AusgleichsgeradeUndKreis) {
  Opt().RechenTitel = "VR 40.00 Ausgleichsgerade";
  // With empty point lists and a count of 0 only the start and end points are printed. The 10
  // lines are 7 of header, the column titles and these two points.
  EXPECT_EQ(DruckAusgleichGerade("A", 100, 200, 0, {}, {}, {}, {}, 0, "E", 300, 400, 0),
            DruckStatus::Geschrieben);
  auto z = Zeilen();
  ASSERT_EQ(z.size(), 10u);
  EXPECT_EQ(z[7], "          Rechts         Hoch                  Seitw.(m)   Pkt.Nr.  Bemerkung");
  EXPECT_EQ(z[8], I + "    100.000  " + "    200.000  " + B(13) + "      0.000  " + "       A" +
                      "   Neup.Start");
  EXPECT_EQ(z[9], I + "    300.000  " + "    400.000  " + B(13) + "      0.000  " + "       E" +
                      "   Neup.Ende");
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 10);

  std::filesystem::remove(datei_);
  Protokoll().DruckZeilenzaehler = 0;
  // The radius 25 goes into the distance column of the centre line. The two points add a line each
  // with their own deviation, which makes 7 + 1 + 1 + 2 + 1 = 12 lines.
  EXPECT_EQ(DruckAusgleichKreis("M", 100, 200, 25, {"1", "2"}, {110, 120}, {210, 220},
                                {0.004, -0.002}, 2, "B", 300, 400, 0.001),
            DruckStatus::Geschrieben);
  z = Zeilen();
  ASSERT_EQ(z.size(), 12u);
  EXPECT_EQ(z[7], "          Rechts         Hoch                  Abst.(m)    Pkt.Nr.  Bemerkung");
  EXPECT_EQ(z[8], I + "    100.000  " + "    200.000  " + B(13) + "     25.000  " + "       M" +
                      "   Mittelp.");
  EXPECT_EQ(z[9], I + "    110.000  " + "    210.000  " + B(13) + "      0.004  " + "       1");
  EXPECT_EQ(z[10], I + "    120.000  " + "    220.000  " + B(13) + "     -0.002  " + "       2");
  EXPECT_EQ(z[11], I + "    300.000  " + "    400.000  " + B(13) + "      0.001  " + "       B" +
                       "   Bogenp.");
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 12);
}

TEST_F(DruckBloeckeTest, FreieStationierung) {
  // In this layout the height 45.5 and the vertical angle 98.7654 are passed but not printed. The
  // mode value 1 after the point count selects the caption "kongruent", even though the scale
  // given is 1.000123.
  EXPECT_EQ(DruckFStatErgebnis({"7"}, {4512345.678}, {5678901.234}, {45.5}, {123.4567}, {98.7654},
                               {45.678}, {0.004}, {-0.003}, {0.001}, {0}, 1, 1, 1.000123, -0.0123,
                               0.004, 0.006, "S1", 1000, 2000),
            DruckStatus::Geschrieben);
  const std::vector<std::string> erwartet = {
      "          Rechts          Hoch      Richtung    Entf.      Pkt.Nr.  Bemerkung",
      "            (m)            (m)        (m)        (m)",
      I + "4512345.678  5678901.234  " + "    123.4567 " + "     45.678  " + "       7",
      "",
      // The rotation is a direction: -0.0123 is written as 399.9877.
      "        Maßstab M=  1.000123        Drehwinkel eps = 399.9877 gon",
      "",
      "        Abweichungen in den Anschlußpunkten (kongruent (m=1))",
      "           vY(m)         vX(m)        WL(m)    dHo(m)      Pkt.Nr.",
      I + "      0.004  " + "     -0.003  " + "      0.001  " + "      0.000  " + "       7",
      "",
      "        Standardabweichung einer Koordinate: MK=   0.004",
      "        Standardabweichung eines Punktes:    ML=   0.006",
      "",
      I + "   1000.000  " + "   2000.000  " + B(26) + "      S1" + "   St.Pkt.",
      "",
  };
  EXPECT_EQ(Zeilen(), erwartet);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 15);
}

TEST_F(DruckBloeckeTest, FreieStationierungPolarUndHelmert) {
  // With both switches on, the point line also shows height and vertical angle and is followed by
  // an empty line. That extra line moves the deviation caption from index 6 to 7 and the total
  // from 15 to 16. The mode value 2 selects the Helmert caption.
  Protokoll().DruckFStatModus = true;
  Einstellungen().OptMitHoehe = true;
  DruckFStatErgebnis({"7"}, {4512345.678}, {5678901.234}, {45.5}, {123.4567}, {98.7654}, {123.456},
                     {0.004}, {-0.003}, {0.001}, {0}, 1, 2, 1, 0, 0, 0, "S1", 1000, 2000);
  auto z = Zeilen();
  ASSERT_EQ(z.size(), 16u);
  EXPECT_EQ(z[0], "          Rechts        Hoch      Hoehe     Hz       Vk       sD         Pnr");
  EXPECT_EQ(z[2], I + "4512345.678  5678901.234  " + "  45.500  " + "123.4567" + " " + " 98.7654" +
                      " " + " 123.456" + "  " + "       7");
  EXPECT_EQ(z[3], "");
  EXPECT_EQ(z[7], "        Abweichungen in den Anschlußpunkten (Helmert)");
  // The polar line and its empty line count 2.
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 16);
}

}  // namespace
