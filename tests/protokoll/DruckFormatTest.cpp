// The line formatters: column layout, decimals, error texts and the polar line.
// Expected lines are put together by hand from the column layout (I = 5 blanks, number
// columns of 13 characters, point number of 8).
#include <functional>
#include <string>
#include <vector>

#include "ProtokollTestHilfe.h"

namespace {

// This text takes the place of the whole line when more than 5 decimals are asked for. It has no
// line end of its own, so a remark appended by the caller follows it directly.
const std::string E1 = "      #Fehler: Zu viele Nachkommastellen#";

// Runs one formatter at a time on a file of its own and hands back the bare line, so the tables
// below can compare it character by character.
class DruckFormatTest : public ProtokollTest {
 protected:
  // The line a formatter writes, with the remark "|" appended by the caller (or without
  // a remark for the formatters that end their own line), without its CR LF.
  std::string Zeile(const std::function<void(DruckDatei&)>& schreiber, bool bemerkung = true) {
    // The old file goes first, so the returned text holds the output of this one call. The line
    // counter is not touched here and runs on from call to call.
    std::filesystem::remove(datei_);
    DruckDatei f(datei_.string());
    schreiber(f);
    // The bar makes trailing blanks visible: a column that is too short or too long moves it. It
    // also ends the line for the formatters that leave it open.
    if (bemerkung) DruckZeile(f, "|", 1);
    // The file has to be closed before Inhalt() reads it back, and the status shows whether the
    // writing succeeded.
    EXPECT_EQ(f.Schliessen(), DruckStatus::Geschrieben);
    std::string s = Inhalt();
    EXPECT_GE(s.size(), 2u);
    EXPECT_EQ(s.substr(s.size() - 2), "\r\n");
    return s.substr(0, s.size() - 2);
  }
};

// Both values need all seven integer places and have three decimals, so they fill their columns
// from the first character and show the rounding at d = 0: 4512345.678 becomes 4512346. They stand
// outside the tests because the lambdas in the tables capture nothing.
const Wert R = 4512345.678;
const Wert H = 5678901.234;

TEST_F(DruckFormatTest, OffeneFormatierer) {
  struct Fall {
    std::string name;
    // Goes into Opt().Nachkommastellen before the call. Several formatters also take a number of
    // decimals as an argument, and the two may differ.
    int nachkomma;
    std::function<void(DruckDatei&)> schreiber;
    std::string zeile;
  };
  // A column has 13 characters: 7 for sign and integer places, the point, the decimals and blanks
  // up to 5. So -999999 still fits, while -1000000 turns into stars. DruckFormatLinie goes by its
  // argument, whereas DruckFormatRichtung with setting 2 and argument 3 writes 45.678 as 45.68.
  // Either number at 6 can bring the error text, but a line with just a point number has no
  // decimals and is written normally. The last argument, k, swaps columns or turns a length into
  // an angle with four places.
  const std::vector<Fall> faelle = {
      {"Linie d=3", 3, [](DruckDatei& f) { DruckFormatLinie(f, R, H, 12.5, -3.25, "1001", 3); },
       I + "4512345.678  5678901.234       12.500       -3.250      1001|"},
      {"Linie d=0", 3, [](DruckDatei& f) { DruckFormatLinie(f, R, H, 12.5, -3.25, "1001", 0); },
       I + " 4512346" + B(5) + " 5678901" + B(5) + "      13" + B(5) + "      -3" + B(5) +
           "    1001|"},
      {"Linie d=5", 3, [](DruckDatei& f) { DruckFormatLinie(f, R, H, 12.5, -3.25, 1001, 5); },
       I + "4512345.67800" + "5678901.23400" + "     12.50000" + "     -3.25000" + "    1001|"},
      {"Linie Ueberlauf", 3,
       [](DruckDatei& f) { DruckFormatLinie(f, 12345678.9, -1000000, -999999, 0, "1", 3); },
       I + "*******.***  *******.***  -999999.000        0.000         1|"},
      {"Linie d=6", 3, [](DruckDatei& f) { DruckFormatLinie(f, R, H, 1, 2, "1", 6); }, E1 + "|"},
      {"ZeileFormat", 3, [](DruckDatei& f) { DruckZeileFormat(f, R, H, "17"); },
       I + "4512345.678  5678901.234  " + B(26) + "      17|"},
      {"ZeileFormat N=6", 6, [](DruckDatei& f) { DruckZeileFormat(f, R, H, "17", 3); }, E1 + " |"},
      {"NurPunktnummer", 6, [](DruckDatei& f) { DruckFormatNurPunktnummer(f, "A12"); },
       B(57) + "     A12|"},
      {"Richtung k=1", 3,
       [](DruckDatei& f) { DruckFormatRichtung(f, R, H, 123.4567, 45.678, 7, 3, 1); },
       I + "4512345.678  5678901.234  " + "    123.4567 " + "     45.678  " + "       7|"},
      {"Richtung k=2", 3,
       [](DruckDatei& f) { DruckFormatRichtung(f, R, H, 123.4567, 45.678, 7, 3, 2); },
       I + "4512345.678  5678901.234  " + "     45.678  " + "    123.4567 " + "       7|"},
      {"Richtung N=2", 2,
       [](DruckDatei& f) { DruckFormatRichtung(f, R, H, 123.4567, 45.678, 7, 3, 1); },
       I + "4512345.68   5678901.23   " + "    123.4567 " + "     45.68   " + "       7|"},
      {"Richtung d=6", 3, [](DruckDatei& f) { DruckFormatRichtung(f, R, H, 1, 2, 7, 6, 1); },
       E1 + "|"},
      {"Messlinie gerechnet", 3,
       [](DruckDatei& f) { DruckFormatMesslinie(f, 10, 20, 30, 5, 2, 1); },
       I + "     10.00   " + "     20.000   " + "     30.00   " + "(gerechnet)  " + "       5|"},
      {"Messlinie gemessen", 3, [](DruckDatei& f) { DruckFormatMesslinie(f, 10, 20, 30, 5, 2, 0); },
       I + "     10.00   " + "     20.000   " + "     30.00   " + "(gemessen)   " + B(8) + "|"},
      {"Punkt k=0", 3, [](DruckDatei& f) { DruckFormatPunkt(f, R, H, 12.5, "P1", 3, 0); },
       I + "4512345.678  5678901.234  " + "     12.500  " + B(13) + "      P1|"},
      {"Punkt k=1", 3, [](DruckDatei& f) { DruckFormatPunkt(f, R, H, 123.4567, "P1", 3, 1); },
       I + "4512345.678  5678901.234  " + "    123.4567" + B(14) + "      P1|"},
      {"Punkt leerer Wert", 3, [](DruckDatei& f) { DruckFormatPunkt(f, R, H, Wert(), 2, 3, 0); },
       I + "4512345.678  5678901.234  " + B(13) + B(13) + "       2|"},
      {"Spalte3Pnr k=0", 3, [](DruckDatei& f) { DruckFormatSpalte3Pnr(f, 1.5, 9, 3, 0); },
       I + B(26) + "      1.500  " + B(13) + "       9|"},
      {"Spalte3Pnr k=1", 3, [](DruckDatei& f) { DruckFormatSpalte3Pnr(f, 123.4567, 9, 3, 1); },
       I + B(26) + "    123.4567" + B(14) + "       9|"},
      {"Abstand k=0", 3, [](DruckDatei& f) { DruckFormatAbstand(f, R, H, -0.012, 4, 3, 0); },
       I + "4512345.678  5678901.234  " + B(13) + "     -0.012  " + "       4|"},
      {"Abstand k=1", 3, [](DruckDatei& f) { DruckFormatAbstand(f, R, H, 200, 4, 3, 1); },
       I + "4512345.678  5678901.234  " + B(13) + "    200.0000 " + "       4|"},
      {"Nord", 3, [](DruckDatei& f) { DruckFormatNord(f, R, H, 50, 3, 3); },
       I + "4512345.678  5678901.234  " + "     50.0000 " + "    NORD     " + "       3|"},
      {"Spalte4", 3, [](DruckDatei& f) { DruckFormatSpalte4(f, 2.5, 3); },
       B(4) + B(40) + "      2.500  " + B(9) + "|"},
      {"Spalte3", 3, [](DruckDatei& f) { DruckFormatSpalte3(f, 2.5, 3); },
       I + B(26) + "      2.500  " + B(22) + "|"},
      {"Spalten34 k=0", 3, [](DruckDatei& f) { DruckFormatSpalten34(f, 1.5, 2.25, 3, 0); },
       I + B(26) + "      1.500  " + "      2.250  " + B(9) + "|"},
      {"Spalten34 k=1", 3, [](DruckDatei& f) { DruckFormatSpalten34(f, 1.5, 100, 3, 1); },
       I + B(26) + "      1.500  " + "    100.0000 " + B(9) + "|"},
      {"Spalten34 N=6", 6, [](DruckDatei& f) { DruckFormatSpalten34(f, 1.5, 100, 3, 1); },
       E1 + "|"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Set anew for each case, since a 6 left over from one row would turn the next one into the
    // error text.
    Opt().Nachkommastellen = fall.nachkomma;
    EXPECT_EQ(Zeile(fall.schreiber), fall.zeile);
  }
  // Open formatters count nothing themselves.
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 0);
}

// The decimal points of the four columns stay in place for every d from 1 to 5.
TEST_F(DruckFormatTest, DezimalpunkteFest) {
  // Starts at 1 because a value without decimals has no point. The values mix a sign, full width
  // and a leading zero, so a shift in any column would show.
  for (int d = 1; d <= 5; ++d) {
    SCOPED_TRACE(d);
    const std::string z =
        Zeile([d](DruckDatei& f) { DruckFormatLinie(f, -4.5, 1234567.1, 0.25, 99, "1", d); });
    // 5 blanks, four columns of 13, 8 for the point number and 1 for the bar make 66. It must hold
    // before the characters are read by index.
    ASSERT_EQ(z.size(), 66u);
    // The first point stands after 5 blanks and 7 integer places, at 12, and the others follow at
    // steps of 13.
    for (std::size_t pos : {12u, 25u, 38u, 51u}) EXPECT_EQ(z[pos], '.') << pos;
  }
}

TEST_F(DruckFormatTest, Polarzeile) {
  struct Fall {
    std::string name;
    // Goes into OptMitHoehe. Without heights the field stays as 10 blanks, so the columns behind
    // it keep their places.
    bool mitHoehe;
    std::function<void(DruckDatei&)> schreiber;
    std::string zeile;
  };
  // The start common to the full lines, 5 + 13 + 13 = 31 characters; the height field follows.
  const std::string anfang = I + "4512345.678  5678901.234  ";
  // Zero for both the zenith column and sD marks the station itself, which gets "NORD" and
  // "St.Pkt."; the flag true at the end leaves the second text blank. From 10000 on the sD field
  // grows from 8 to 10 characters and pushes the point number two places to the right.
  const std::vector<Fall> faelle = {
      {"Standpunkt", true,
       [](DruckDatei& f) { DruckPolarZeileFormat(f, R, H, 45.5, 123.4567, 0, 0, 10, 3, false); },
       anfang + "  45.500  " + "123.4567" + " " + "   NORD " + " " + " St.Pkt." + "  " +
           "      10"},
      {"Standpunkt aus der Stationierung", true,
       [](DruckDatei& f) { DruckPolarZeileFormat(f, R, H, 45.5, 123.4567, 0, 0, 10, 3, true); },
       anfang + "  45.500  " + "123.4567" + " " + "   NORD " + " " + B(8) + "  " + "      10"},
      {"Punkt", true,
       [](DruckDatei& f) {
         DruckPolarZeileFormat(f, R, H, 45.5, 123.4567, 98.7654, 123.456, 10, 3, false);
       },
       anfang + "  45.500  " + "123.4567" + " " + " 98.7654" + " " + " 123.456" + "  " +
           "      10"},
      {"Punkt ohne Hoehe", false,
       [](DruckDatei& f) {
         // The same values as in the case before, so the missing 45.500 comes from the setting
         // alone.
         DruckPolarZeileFormat(f, R, H, 45.5, 123.4567, 98.7654, 123.456, 10, 3, false);
       },
       anfang + B(10) + "123.4567" + " " + " 98.7654" + " " + " 123.456" + "  " + "      10"},
      // Below 10000 the sD field keeps 4 integer places: with 3 decimals 8 characters,
      // the line 5 + 13 + 13 + 10 + 8 + 1 + 8 + 1 + 8 + 2 + 8 = 77 characters.
      {"sD vierstellig", true,
       [](DruckDatei& f) {
         // 1234.567 fills the 8 characters completely; the single blank in front is the separator
         // and not part of the field.
         DruckPolarZeileFormat(f, R, H, 45.5, 1, 100, 1234.567, "10", 3, false);
       },
       anfang + "  45.500  " + "  1.0000" + " " + "100.0000" + " " + "1234.567" + "  " +
           "      10"},
      {"sD ab 10000", true,
       [](DruckDatei& f) { DruckPolarZeileFormat(f, R, H, 45.5, 1, 100, 10000, "10", 3, false); },
       anfang + "  45.500  " + "  1.0000" + " " + "100.0000" + " " + " 10000.000" + "  " +
           "      10"},
      {"d=6", true,
       [](DruckDatei& f) { DruckPolarZeileFormat(f, R, H, 45.5, 1, 100, 10, "10", 6, false); }, E1},
  };
  int zaehler = 0;
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Einstellungen().OptMitHoehe = fall.mitHoehe;
    // No remark is appended because these lines end themselves. A bar would land on a line of its
    // own and spoil the comparison.
    EXPECT_EQ(Zeile(fall.schreiber, false), fall.zeile);
    // The counter is never set back between the cases, so it must rise by one each time. The error
    // text for d = 6 counts as a line as well.
    EXPECT_EQ(Protokoll().DruckZeilenzaehler, ++zaehler);  // each line ends and counts 1
  }
}

TEST_F(DruckFormatTest, SchnittpunktZeilen) {
  // Starting at 10 shows that the writers add to the counter and do not set it: three calls with a
  // point line and an empty line each lead to 16.
  Protokoll().DruckZeilenzaehler = 10;
  EXPECT_EQ(DruckSchnittMittelpunkt(R, H, 12.5, "M1", 3), DruckStatus::Geschrieben);
  // The argument after the point number chooses the label, 1 for P1 and 2 for P2.
  EXPECT_EQ(DruckBogenschnittPunkte(R, H, 1.25, "B1", 1, 3), DruckStatus::Geschrieben);
  EXPECT_EQ(DruckBogenschnittPunkte(R, H, 1.25, "B2", 2, 3), DruckStatus::Geschrieben);
  const std::string rest = "4512345.678  5678901.234  ";
  // The three blocks stand one after the other in the same file, each closed by an empty line, so
  // a later call must not overwrite an earlier one.
  EXPECT_EQ(Inhalt(), I + rest + "     12.500  " + B(13) + "      M1" + "     PM\r\n\r\n" + I +
                          rest + "      1.250  " + B(13) + "      B1" + "     P1\r\n\r\n" + I +
                          rest + "      1.250  " + B(13) + "      B2" + "     P2\r\n\r\n");
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 16);
  // From here on there is no target. The call must report KeinZiel and leave the counter at 16.
  Protokoll().ProtokollDateiname.clear();
  EXPECT_EQ(DruckSchnittMittelpunkt(R, H, 12.5, "M1", 3), DruckStatus::KeinZiel);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 16);
}

}  // namespace
