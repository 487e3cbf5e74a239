// Second reading of the exchange dialects: cases found while checking the
// writers against the readers column by column.
#include <gtest/gtest.h>

#include <string>

#include "store/DialektEdbs.h"
#include "store/DialektKatasteramt.h"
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

// The EDBS and ALK fields the point store takes as numbers (the EDBS
// attributes Punktart, Punktstatus, Aktualitaet, Vermarkungsart,
// BemerkungVermarkung, ArtHoehenbestimmung, the digits of the point
// identifier; the ALK Punktkennzeichen, Vermarkungsart and Punktstatus):
// a damaged digit refuses the line naming the field, never read as 0 or as
// the number it begins with (the next save would write it back so); a
// blank attribute is read as not given.
TEST(DialektEdbsPruefung, AttributeSindZahlenAlsGanzes) {
  std::string satz, fehler;
  Punktattribute a;
  a.Punktart = 1;
  a.Punktstatus = 2;
  a.Aktualitaet = 3;
  a.Vermarkungsart = 4;
  a.BemerkungVermarkung = 2.5;
  a.ArtHoehenbestimmung = 5;
  ASSERT_EQ(UtilEdbsExportSatz(1, "121200012", 4512345.678, 5612345.678, 1.0, a, "TEMBORAX", satz,
                               &fehler),
            0)
      << fehler;
  // Columns by the layout: 53 Punktart "1", 60 Punktstatus "2", 61-62
  // Aktualitaet "03", 63-65 Vermarkungsart "004", 66-69 "+2.5", 119-120
  // "05"; 54-58 the number "00012", 49-52 the district's last digits
  // "1212".
  ASSERT_EQ(satz.substr(52, 1) + satz.substr(59, 10) + satz.substr(118, 2), "1203004+2.505");
  struct Fall {
    std::size_t spalte;  // 1-based, the digit replaced by "X"
    const char* grund;
  };
  const Fall faelle[] = {
      {53, "Die Punktart in Spalte 53 ist keine Zahl: \"X\"."},
      {60, "Der Punktstatus in Spalte 60 ist keine Zahl: \"X\"."},
      {62, "Die Aktualität in den Spalten 61-62 ist keine Zahl: \"0X\"."},
      {64, "Die Vermarkungsart in den Spalten 63-65 ist keine Zahl: \"0X4\"."},
      {69, "Die Bemerkung zur Vermarkung in den Spalten 66-69 ist keine Zahl: \"+2.X\"."},
      {120, "Die Art der Höhenbestimmung in den Spalten 119-120 ist keine Zahl: \"0X\"."},
      {50, "Der Nummerierungsbezirk in den Spalten 49-52 ist keine Ziffernfolge: \"1X12\"."},
      {57, "Die Punktnummer in den Spalten 54-58 ist keine Ziffernfolge: \"000X2\"."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.spalte);
    std::string kaputt = satz;
    kaputt[f.spalte - 1] = 'X';
    EdbsSatzWerte w;
    std::string grund;
    EXPECT_EQ(UtilEdbsSatzZerlegen(kaputt, 2, w, &grund), kDialektUnlesbar);
    EXPECT_EQ(grund, f.grund);
    EXPECT_EQ(w.pnr, "");
  }
  // Blank attributes: not given.
  std::string blank = satz;
  blank.replace(59, 10, std::string(10, ' '));
  EdbsSatzWerte w;
  ASSERT_EQ(UtilEdbsSatzZerlegen(blank, 2, w), 0);
  EXPECT_EQ(w.attribute.vermarkungsart, "   ");

  // ALK: identifier 5-18, Vermarkungsart 20-22, Punktstatus 62.
  std::string alk;
  Punktattribute b;
  b.Vermarkungsart = 7;
  b.Punktstatus = 1;
  ASSERT_EQ(UtilAlkZeileFormatieren("123", 4512345.678, 5612345.678, b, alk), 0);
  ASSERT_EQ(alk.substr(4, 14) + alk.substr(19, 3) + alk.substr(61, 1), "455900000001230071");
  const Fall alkFaelle[] = {
      {17, "Das Punktkennzeichen in den Spalten 5-18 ist keine Ziffernfolge: \"455900000001X3\"."},
      {21, "Die Vermarkungsart in den Spalten 20-22 ist keine Zahl: \"0X7\"."},
      {62, "Der Punktstatus in Spalte 62 ist keine Ziffer: \"X\"."},
  };
  for (const Fall& f : alkFaelle) {
    SCOPED_TRACE(f.spalte);
    std::string kaputt = alk;
    kaputt[f.spalte - 1] = 'X';
    std::string pnr = "x", code, grund;
    double r = 0, h = 0, z = 0;
    DateiAttributtexte t;
    EXPECT_EQ(UtilAlkZeileZerlegen(kaputt, pnr, r, h, z, code, t, &grund), kDialektUnlesbar);
    EXPECT_EQ(grund, f.grund);
    EXPECT_EQ(pnr, "x");
  }
}

// A KOR code of one character gives no record, also when that character is
// an umlaut (two bytes in memory).
TEST(DialektEdbsPruefung, EinzeichencodeAuchMitUmlautGibtKeinenSatz) {
  std::string satz = "alt", fehler;
  for (const char* code : {"0", "\xC3\xA4", ""}) {
    EXPECT_EQ(UtilEdbsSatzFormatieren(4, "12", 4512345.678, 5612345.678, 0.0, code, "A", "TEMBORAX",
                                      satz, &fehler),
              -1)
        << code;
    EXPECT_EQ(satz, "");
    EXPECT_EQ(fehler, "");
  }
  // Two characters with an umlaut: no table entry, Punktart from the number.
  ASSERT_EQ(UtilEdbsSatzFormatieren(4, "17", 4512345.678, 5612345.678, 0.0, "\xC3\xA4x", "A",
                                    "TEMBORAX", satz),
            0);
  EXPECT_EQ(satz.substr(52, 1), "7");
}

}  // namespace
