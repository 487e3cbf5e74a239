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

// The point number of a line is its field trimmed, as a foreign file
// holds it: with letters, left- or right-aligned in its columns, filling
// them. A blank or tab inside it refuses the line (the program holds no
// point number with a blank: an "X" in the blanks before a right-aligned
// number would join it), and so does one with blanks before and after it,
// as a number there does (moved, or without its last character). An "X"
// just before a right-aligned number is a point number with a letter (the
// format's limit).
TEST(DialektFreiesFormat, PunktnummerEinWortLinksOderRechtsbuendig) {
  // kBeispiel: number 1-8, Rechtswert 10-20, Hochwert 22-32, Höhe 34-42,
  // code 44-45.
  const auto zeile = [](const std::string& pnr) {
    EXPECT_EQ(pnr.size(), 8u);
    return pnr + " 4512345.678 5612345.678   123.456 12";
  };
  struct Fall {
    const char* nummer;
    const char* gelesen;  // nullptr: refused with `grund`
    const char* grund;
  };
  const Fall faelle[] = {
      {"    4711", "4711", ""},
      {"4711    ", "4711", ""},
      {"12345678", "12345678", ""},
      {"   A12B7", "A12B7", ""},
      {"X9      ", "X9", ""},
      {"   X4711", "X4711", ""},
      {"X   4711", nullptr,
       "Die Punktnummer in den Spalten 1-8 ist kein einzelnes Wort: \"X   4711\" (Punktnummern "
       "enthalten keine Leerzeichen)."},
      {"  47\t11 ", nullptr,
       "Die Punktnummer in den Spalten 1-8 ist kein einzelnes Wort: \"  47\t11 \" (Punktnummern "
       "enthalten keine Leerzeichen)."},
      {"    471 ", nullptr,
       "Die Punktnummer in den Spalten 1-8 steht nicht rechtsbündig in ihren Spalten: \"    471 "
       "\" (die Zeile ist verschoben, oder ihr fehlt das letzte Zeichen)."},
      {"  4711  ", nullptr,
       "Die Punktnummer in den Spalten 1-8 steht nicht rechtsbündig in ihren Spalten: \"  4711  "
       "\" (die Zeile ist verschoben, oder ihr fehlt das letzte Zeichen)."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nummer);
    std::string pnr = "vorher", code, grund;
    double r = 0, h = 0, z = 0;
    const int e = UtilFreiZeileZerlegen(zeile(f.nummer), kBeispiel, pnr, r, h, z, code, &grund);
    if (!f.gelesen) {
      EXPECT_EQ(e, kDialektUnlesbar);
      EXPECT_EQ(grund, f.grund);
      EXPECT_EQ(pnr, "vorher");
      continue;
    }
    ASSERT_EQ(e, 0) << grund;
    EXPECT_EQ(pnr, f.gelesen);
    EXPECT_DOUBLE_EQ(r, 4512345.678);
    EXPECT_DOUBLE_EQ(h, 5612345.678);
    EXPECT_DOUBLE_EQ(z, 123.456);
    EXPECT_EQ(code, "12");
  }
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
