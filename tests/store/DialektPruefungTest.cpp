// Second reading of the exchange dialects: cases found while checking the
// writers against the readers column by column.
#include <gtest/gtest.h>

#include <string>

#include "store/DialektEdbs.h"
#include "store/DialektSpalten.h"

namespace {

// The export writes a height in millimetres right-aligned in columns
// 113-118, so a small negative height puts its sign into the decimal
// columns ("   -50" for -0.05 m); the reader must take it back as written.
TEST(DialektEdbsPruefung, KleineNegativeHoehenKommenZurueck) {
  struct Fall {
    double hoehe;
    const char* feld;  // columns 113-118, worked out by hand
  };
  const Fall faelle[] = {{-0.05, "   -50"},   {-0.001, "    -1"}, {-0.5, "  -500"},
                         {-12.345, "-12345"}, {0.05, "    50"},   {999.999, "999999"}};
  for (const Fall& f : faelle) {
    std::string satz, fehler;
    ASSERT_EQ(UtilEdbsExportSatz(1, "121200012", 4512345.678, 5612345.678, f.hoehe,
                                 Punktattribute{}, "TEMBORAX", satz, &fehler),
              0)
        << fehler;
    EXPECT_EQ(satz.substr(112, 6), f.feld);
    EdbsSatzWerte w;
    ASSERT_EQ(UtilEdbsSatzZerlegen(satz, 2, w), 0) << f.hoehe;
    EXPECT_DOUBLE_EQ(w.hoehe, f.hoehe);
    EXPECT_DOUBLE_EQ(w.rechts, 4512345.678);
    EXPECT_DOUBLE_EQ(w.hoch, 5612345.678);
  }
}

// Characters of more than one byte in the decimal columns of a metre field
// (file damaged or not an EDBS file) must not break the reader: in a
// coordinate and in the height they make the record unreadable, refused
// with the field named (a height is never read with such a column as 0).
TEST(DialektEdbsPruefung, MehrbytezeichenInDenDezimalspalten) {
  std::string satz, fehler;
  ASSERT_EQ(UtilEdbsExportSatz(1, "121200012", 4512345.678, 5612345.678, 12.345,
                               Punktattribute{}, "TEMBORAX", satz, &fehler),
            0)
      << fehler;
  ASSERT_EQ(satz.substr(112, 6), " 12345");
  // Columns 116-118 are the height's decimals: three umlauts, six bytes.
  std::string kaputt = satz.substr(0, 115) + "\xC3\xA4\xC3\xA4\xC3\xA4" + satz.substr(118);
  EdbsSatzWerte w;
  std::string grund;
  ASSERT_EQ(UtilEdbsSatzZerlegen(kaputt, 2, w, &grund), kDialektUnlesbar);
  EXPECT_EQ(grund, "Die Höhe in den Spalten 113-118 ist keine Zahl: \"12\xC3\xA4\xC3\xA4\xC3\xA4\".");
  // Columns 99-101 are the Rechtswert's decimals.
  kaputt = satz.substr(0, 98) + "\xC3\xA4\xC3\xA4\xC3\xA4" + satz.substr(101);
  EXPECT_EQ(UtilEdbsSatzZerlegen(kaputt, 2, w), kDialektUnlesbar);
}

// A KOR code of one character gives no record, also when that character is
// an umlaut (two bytes in memory).
TEST(DialektEdbsPruefung, EinzeichencodeAuchMitUmlautGibtKeinenSatz) {
  std::string satz = "alt", fehler;
  for (const char* code : {"0", "\xC3\xA4", ""}) {
    EXPECT_EQ(UtilEdbsSatzFormatieren(4, "12", 4512345.678, 5612345.678, code, "A", "TEMBORAX",
                                      satz, &fehler),
              -1)
        << code;
    EXPECT_EQ(satz, "");
    EXPECT_EQ(fehler, "");
  }
  // Two characters with an umlaut: no table entry, Punktart from the number.
  ASSERT_EQ(UtilEdbsSatzFormatieren(4, "17", 4512345.678, 5612345.678, "\xC3\xA4x", "A", "TEMBORAX",
                                    satz),
            0);
  EXPECT_EQ(satz.substr(52, 1), "7");
}

}  // namespace
