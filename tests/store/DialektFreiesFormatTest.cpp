// Free-definable fixed-column lines.
#include <gtest/gtest.h>

#include <string>

#include "store/DialektFreiesFormat.h"
#include "store/DialektSpalten.h"

namespace {

const FreiSpalten kBeispiel = {1, 8, 10, 20, 22, 32, 34, 42, 44, 45};

TEST(DialektFreiesFormat, RundreiseMitBeispielbeschreibung) {
  std::string zeile, fehler;
  ASSERT_EQ(UtilFreiZeileFormatieren(kBeispiel, "4711", 4512345.678, 5612345.678, 123.456, "12", 3,
                                     zeile, &fehler),
            0)
      << fehler;
  //          1-8        9   10-20         21  22-32         33  34-42       43  44-45
  EXPECT_EQ(zeile,
            "    4711"
            " "
            "4512345.678"
            " "
            "5612345.678"
            " "
            "  123.456"
            " "
            "12");
  std::string pnr, code;
  double r, h, z;
  ASSERT_EQ(UtilFreiZeileZerlegen(zeile, kBeispiel, pnr, r, h, z, code), 0);
  EXPECT_EQ(pnr, "4711");
  EXPECT_DOUBLE_EQ(r, 4512345.678);
  EXPECT_DOUBLE_EQ(h, 5612345.678);
  EXPECT_DOUBLE_EQ(z, 123.456);
  EXPECT_EQ(code, "12");
}

TEST(DialektFreiesFormat, KurzeZeilenUndUnbrauchbareBeschreibung) {
  // The Rechtswert right-aligned in 10-20 as the writer puts it; the
  // Hochwert left-aligned from column 22, the line ending after its blanks.
  std::string zeile = "       1     100.000 200.000  ";  // 30 characters
  ASSERT_EQ(zeile.size(), 30u);
  std::string pnr, code = "x";
  double r, h, z = 9;
  ASSERT_EQ(UtilFreiZeileZerlegen(zeile, kBeispiel, pnr, r, h, z, code), 0);
  EXPECT_EQ(z, 0.0);
  EXPECT_EQ(code, "");
  EXPECT_DOUBLE_EQ(h, 200.0);  // columns 22-32 on a 30-character line: 22-30
  FreiSpalten lang = kBeispiel;
  lang[5] = 40;
  ASSERT_EQ(UtilFreiZeileZerlegen(zeile, lang, pnr, r, h, z, code), 0);
  EXPECT_DOUBLE_EQ(h, 200.0);
  FreiSpalten verkehrt = kBeispiel;
  verkehrt[0] = 8;
  verkehrt[1] = 1;  // first column after the last: the number is absent
  ASSERT_EQ(UtilFreiZeileZerlegen(zeile, verkehrt, pnr, r, h, z, code), 0);
  EXPECT_EQ(pnr, "");
  EXPECT_EQ(UtilFreiZeileZerlegen("", kBeispiel, pnr, r, h, z, code), -1);
  // A number with blanks before and after it in its columns is not where
  // a writer puts it: the line is moved (the rest of a line broken in two
  // after a blank) or the columns describe another file.
  std::string grund;
  EXPECT_EQ(UtilFreiZeileZerlegen("       1  100.000    200.000  ", kBeispiel, pnr, r, h, z, code,
                                  &grund),
            kDialektUnlesbar);
  EXPECT_EQ(grund,
            "Der Rechtswert in den Spalten 10-20 steht nicht rechtsbündig in seinen Spalten: \" "
            "100.000   \" (die Zeile ist verschoben).");
  // Rechtswert described the wrong way round: no point at 0/0.
  verkehrt = kBeispiel;
  verkehrt[2] = 20;
  verkehrt[3] = 10;
  EXPECT_EQ(UtilFreiZeileZerlegen(zeile, verkehrt, pnr, r, h, z, code), -1);
}

TEST(DialektFreiesFormat, CodeAbSpalte50UndVerweigerteWerte) {
  FreiSpalten sp = kBeispiel;
  sp[8] = 50;
  sp[9] = 51;
  std::string zeile, fehler;
  ASSERT_EQ(UtilFreiZeileFormatieren(sp, "1", 1, 2, 3, "AB", 3, zeile), 0);
  EXPECT_EQ(zeile.size(), 51u);
  EXPECT_EQ(zeile.substr(42, 7), std::string(7, ' '));
  EXPECT_EQ(zeile.substr(49), "AB");
  EXPECT_EQ(UtilFreiZeileFormatieren(kBeispiel, "1", 45123456789.0, 2, 3, "", 3, zeile, &fehler),
            -1);
  EXPECT_NE(fehler.find("Punkt 1"), std::string::npos);
  EXPECT_NE(fehler.find("Rechtswert"), std::string::npos);
  EXPECT_EQ(zeile, "");
  EXPECT_EQ(UtilFreiZeileFormatieren(kBeispiel, "123456789", 1, 2, 3, "", 3, zeile, &fehler), -1);
  EXPECT_NE(fehler.find("Punktnummer"), std::string::npos);
  FreiSpalten ueberlappend = kBeispiel;
  ueberlappend[4] = 15;
  ueberlappend[5] = 25;
  EXPECT_EQ(UtilFreiZeileFormatieren(ueberlappend, "1", 1, 2, 3, "", 3, zeile, &fehler), -1);
  // A code longer than its columns (44-45) would come back cut: refused.
  EXPECT_EQ(UtilFreiZeileFormatieren(kBeispiel, "1", 1, 2, 3, "ABC", 3, zeile, &fehler), -1);
  EXPECT_EQ(fehler, "Punkt 1: Der Code \"ABC\" passt nicht in die Spalten 44-45.");
  EXPECT_EQ(zeile, "");
  // Decimals of the option: 1.
  ASSERT_EQ(UtilFreiZeileFormatieren(kBeispiel, "1", 1.25, 2, 3, "", 1, zeile), 0);
  EXPECT_EQ(zeile.substr(9, 11), "        1.3");
}

// A description from a damaged definition file: a column beyond 1000 is
// refused before anything is built (the line would be that long).
TEST(DialektFreiesFormat, SpalteHinter1000WirdVerweigert) {
  std::string zeile = "vorher", fehler;
  for (int k : {0, 1, 3, 8}) {
    SCOPED_TRACE(k);
    FreiSpalten sp = kBeispiel;
    sp[static_cast<size_t>(k)] = 1001;
    EXPECT_EQ(UtilFreiZeileFormatieren(sp, "1", 1, 2, 3, "C", 3, zeile, &fehler), -1);
    EXPECT_EQ(zeile, "");
    EXPECT_NE(fehler.find("Spalte 1001"), std::string::npos) << fehler;
  }
  // Column 1000 itself may be written; the last column of the code is not read.
  FreiSpalten sp = kBeispiel;
  sp[8] = 1000;
  sp[9] = 2000000000;
  ASSERT_EQ(UtilFreiZeileFormatieren(sp, "1", 1, 2, 3, "C", 3, zeile), 0);
  EXPECT_EQ(zeile.size(), 1000u);
  EXPECT_EQ(zeile.back(), 'C');
}

}  // namespace
