#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "store/Bibliotheksmodul.h"

namespace {

struct FormatFall {
  Wert wert;
  int breite;
  int dezimalen;
  std::string erwartet;
};

TEST(Bibliotheksmodul, FormatZahlBreitenMaskenUndSterne) {
  const FormatFall faelle[] = {
      {1234.5, 7, 3, "   1234.500"},  // 11 characters, all decimals
      {1.5, 7, 3, "      1.500"},
      {5, 3, 0, "   5"},      // width + 1 even without decimals
      {0.25, 3, 1, "  0.3"},  // exact half away from zero
      {-0.25, 3, 1, " -0.3"},
      {2.5, 3, 0, "   3"},
      {-2.5, 3, 0, "  -3"},
      {0.0, 3, 2, "  0.00"},
      {9999999.9994, 7, 3, "9999999.999"},
      {10000000.0, 7, 3, "*******.***"},  // 10^7 does not fit width 7
      {-999999.0, 7, 3, "-999999.000"},
      {-1000000.0, 7, 3, "*******.***"},  // the sign takes a position
      {10000.0, 4, 0, "****."},
      {Wert(), 7, 3, "           "},  // empty: w + 1 + d blanks
      {Wert::NullWert(), 2, 1, "    "},
      {Wert("12,5"), 4, 2, "  12.50"},   // a text counts by its value
      {0.5, 0, 2, ".50"},                // no integer placeholder at w = 0
      {1234.5675, 7, 3, "   1234.568"},  // the typed half rounds up
      {2.675, 3, 2, "  2.68"},
      {1.005, 3, 2, "  1.01"},
      {-0.0001, 3, 3, " -0.000"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(BibFormatZahl(f.wert, f.breite, f.dezimalen), f.erwartet)
        << BibTextAusWert(f.wert) << " " << f.breite << " " << f.dezimalen;
  }
  // Overflow is tested on the unrounded value: the text grows by one.
  EXPECT_EQ(BibFormatZahl(9999999.9996, 7, 3), "10000000.000");
  EXPECT_EQ(BibFormatZahl(1.0, 1, 40).size(), 42u);
}

// The field with blanks is the mask "#...#0.#...#0" right-aligned in the
// field: both ways give the same text for values of every size and sign.
TEST(Bibliotheksmodul, FormatZahlWieDieMaske) {
  const double werte[] = {0.0,      0.0004,  0.0005,  -0.0004, 0.5,     -0.5,
                          9.9995,   -9.9995, 1.005,   123.456, -77.125, 4500123.4567,
                          99999.99, 1e-12,   -1e-12,  0.1,     2.675,   5600250.0005};
  for (int breite = 1; breite <= 9; ++breite) {
    for (int dezimalen = 0; dezimalen <= 5; ++dezimalen) {
      std::string maske(static_cast<std::size_t>(breite - 1), '#');
      maske += '0';
      if (dezimalen > 0) {
        maske += '.';
        maske.append(static_cast<std::size_t>(dezimalen - 1), '#');
        maske += '0';
      }
      for (double w : werte) {
        std::string text = BibFormatZahl(w, breite, dezimalen);
        if (text.find('*') != std::string::npos) continue;  // does not fit
        std::string erwartet = BibFormatMaske(w, maske);
        const auto feld = static_cast<std::size_t>(breite + 1 + dezimalen);
        if (erwartet.size() < feld) erwartet.insert(0, feld - erwartet.size(), ' ');
        EXPECT_EQ(text, erwartet) << w << " " << breite << " " << dezimalen;
      }
    }
  }
}

TEST(Bibliotheksmodul, FormatZahlNegativeBreiteOhneLeerzeichen) {
  EXPECT_EQ(BibFormatZahl(1234.5, -1, 3), "1234.500");
  EXPECT_EQ(BibFormatZahl(-0.5, -1, 2), "-0.50");
  EXPECT_EQ(BibFormatZahl(7, -1, 0), "7");
  EXPECT_EQ(BibFormatZahl(Wert(), -1, 3), "");
}

TEST(Bibliotheksmodul, FormatZahlDirektMitNullen) {
  EXPECT_EQ(BibFormatZahlDirekt(12.5, 7, 3), "0000012.500");
  EXPECT_EQ(BibFormatZahlDirekt(-12.5, 4, 1), "-0012.5");  // the sign is extra
  EXPECT_EQ(BibFormatZahlDirekt(12345.0, 4, 1), "****.*");
}

TEST(Bibliotheksmodul, PunktnummerDezimalNullen) {
  EXPECT_EQ(BibFormatPunktnummer(Wert("12")), "      12");
  EXPECT_EQ(BibFormatPunktnummer(Wert("123456789")), "123456789");
  EXPECT_EQ(BibFormatPunktnummer(Wert(" a ")), "      a ");  // not trimmed
  EXPECT_EQ(BibFormatPunktnummer(Wert()), "*");
  EXPECT_EQ(BibFormatPunktnummer(Wert(1234.5)), "    1235");
  EXPECT_EQ(BibFormatPunktnummer(Wert(12)), "      12");

  EXPECT_EQ(BibFormatDezimal(Wert(42), 5), "   42");
  EXPECT_EQ(BibFormatDezimal(Wert(99999), 5), "99999");
  EXPECT_EQ(BibFormatDezimal(Wert(100000), 5), "*****");
  EXPECT_EQ(BibFormatDezimal(Wert(2.5), 3), "  3");
  EXPECT_EQ(BibFormatDezimal(Wert("ab"), 4), "  ab");
  EXPECT_EQ(BibFormatDezimal(Wert("abcdef"), 4), "abcdef");
  EXPECT_EQ(BibFormatDezimal(Wert::NullWert(), 3), "***");
  EXPECT_EQ(BibFormatDezimal(Wert::NullWert(), 0), "*");
  EXPECT_EQ(BibFormatDezimal(Wert(7), 0), "7");
  // Whole numbers, negative ones and the largest and smallest, as digits.
  EXPECT_EQ(BibFormatDezimal(Wert(-7), 3), " -7");
  EXPECT_EQ(BibFormatDezimal(Wert(-15), 2), "-15");  // longer than the width: unchanged
  EXPECT_EQ(BibFormatDezimal(Wert(0), 2), " 0");
  EXPECT_EQ(BibFormatDezimal(Wert(-0.0), 2), " 0");
  EXPECT_EQ(BibFormatDezimal(Wert(123456789012345.0), -1), "123456789012345");
  EXPECT_EQ(BibFormatDezimal(Wert(-2.5), 3), " -3");

  EXPECT_EQ(BibFormatNullen(Wert(42), 5), "00042");
  EXPECT_EQ(BibFormatNullen(Wert(100000), 5), "*****");
  EXPECT_EQ(BibFormatNullen(Wert("7"), 3), "007");

  EXPECT_EQ(BibFormatBisDreiNachkomma(Wert(1.5)), "       1.500");
  EXPECT_EQ(BibFormatBisDreiNachkomma(Wert(-1234567.25)), "-1234567.250");

  EXPECT_EQ(BibWinkelGonText(90.0), "100.0000 gon");
  EXPECT_EQ(BibWinkelGonText(0.9), "  1.0000 gon");
}

// A direction or rotation in gon is brought into [0, 400) after it is rounded
// to the places shown: a value that rounds to 400 is 0, a negative one is
// counted on from 400, and 0 never carries a minus sign.
TEST(Bibliotheksmodul, GonNachDemRundenIn0Bis400) {
  struct Fall {
    double gon;
    int breite, dezimalen;
    const char* text;
  };
  const std::vector<Fall> faelle = {
      {399.99996, -1, 4, "0.0000"},    // rounds to 400.0000: the full circle is 0
      {399.99994, -1, 4, "399.9999"},  // stays below 400
      {-0.00004, -1, 4, "0.0000"},     // rounds to -0.0000: no sign
      {0, -1, 4, "0.0000"},
      {-0.00006, -1, 4, "399.9999"},  // -0.0001 is 399.9999
      {400, -1, 4, "0.0000"},
      {412.5, -1, 4, "12.5000"},
      {-100, -1, 4, "300.0000"},
      {399.99996, 3, 4, "  0.0000"},  // in a field of 3 + 1 + 4
      {399.99994, 3, 4, "399.9999"},
      {399.999996, 3, 5, "  0.00000"},  // at 5 decimals
      {399.999994, 3, 5, "399.99999"},
      {123.45675, 7, 4, "    123.4568"},  // halves away from zero, as BibFormatZahl
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.gon);
    EXPECT_EQ(BibFormatGon(Wert(f.gon), f.breite, f.dezimalen), f.text);
  }
  EXPECT_DOUBLE_EQ(BibGonGefaltet(399.99996, 4), 0.0);
  EXPECT_FALSE(std::signbit(BibGonGefaltet(-0.00004, 4)));
  EXPECT_DOUBLE_EQ(BibGonGefaltet(-0.00006, 4), 399.9999);
  // Empty, text and non-finite values as BibFormatZahl writes them.
  EXPECT_EQ(BibFormatGon(Wert(), 3, 4), "        ");
  EXPECT_EQ(BibFormatGon(Wert("399,99996"), -1, 4), "0.0000");
  EXPECT_EQ(BibFormatGon(Wert(std::numeric_limits<double>::infinity()), 3, 4), "***.****");
  // The rotation of a transformation, given in degrees: 359.999964 degrees
  // is 399.99996 gon.
  EXPECT_EQ(BibWinkelGonText(359.999964), "  0.0000 gon");
  EXPECT_EQ(BibWinkelGonText(-0.000036), "  0.0000 gon");
}

// An infinite or undefined computation result is never written as a number
// (and never as 0): it fits no field, so the formatters give their "*" text.
TEST(Bibliotheksmodul, UnendlichUndNaNPassenInKeinFeld) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(BibFormatZahl(inf, 7, 3), "*******.***");
  EXPECT_EQ(BibFormatZahl(-inf, 7, 3), "*******.***");
  EXPECT_EQ(BibFormatZahl(nan, 4, 0), "****.");
  EXPECT_EQ(BibFormatZahl(nan, -1, 2), std::string(20, '*') + ".**");
  EXPECT_EQ(BibFormatZahlDirekt(nan, 3, 1), "***.*");
  EXPECT_EQ(BibFormatDezimal(Wert(nan), 5), "*****");
  EXPECT_EQ(BibFormatDezimal(Wert(inf), 0), "*");
  EXPECT_EQ(BibFormatNullen(Wert(-inf), 3), "***");
  EXPECT_EQ(BibFormatBisDreiNachkomma(Wert(nan)), "********.***");
}

TEST(Bibliotheksmodul, WertAusTextLiestNurZahlen) {
  struct Fall {
    std::string ein;
    double aus;
    std::string danach;
  };
  const Fall faelle[] = {
      {"1,5", 1.5, "1.5"},
      {"", 0.0, ""},
      {"abc", 0.0, "abc"},
      {"12A", 12.0, "12A"},
      {"  -3.25x", -3.25, "  -3.25x"},
      {"\t+7", 7.0, "\t+7"},
      {".5", 0.5, ".5"},
      {"5.", 5.0, "5."},
      {"1.2.3", 1.2, "1.2.3"},
      {"1,2,3", 1.2, "1.2.3"},
      {"4.5E+06", 4.5, "4.5E+06"},
      {"1e400", 1.0, "1e400"},
      {"nan", 0.0, "nan"},
      {"inf", 0.0, "inf"},
      {"-", 0.0, "-"},
      {"- 5", 0.0, "- 5"},
      {std::string(400, '9'), 0.0, std::string(400, '9')},
      {"5582712,345", 5582712.345, "5582712.345"},
      {"12\r\n", 12.0, "12\r\n"},
      {std::string("\0"
                   "7",
                   2),
       0.0,
       std::string("\0"
                   "7",
                   2)},
      {"\xff\xfe\x01", 0.0, "\xff\xfe\x01"},
      {"0." + std::string(400, '0') + "1", 0.0, "0." + std::string(400, '0') + "1"},
  };
  for (const auto& f : faelle) {
    std::string t = f.ein;
    double z = BibWertAusText(t);
    EXPECT_DOUBLE_EQ(z, f.aus) << f.ein;
    EXPECT_TRUE(std::isfinite(z));
    EXPECT_EQ(t, f.danach) << f.ein;
  }
  // A constant text is read the same way without being changed.
  const std::string konstant = "2,5";
  EXPECT_DOUBLE_EQ(BibWertAusText(konstant), 2.5);
  EXPECT_EQ(konstant, "2,5");
  // A general value holding a text changes in place too.
  Wert w("3,75");
  EXPECT_DOUBLE_EQ(BibWertAusText(w), 3.75);
  EXPECT_EQ(w, Wert("3.75"));
  Wert n = Wert::NullWert();
  EXPECT_DOUBLE_EQ(BibWertAusText(n), 0.0);
  EXPECT_DOUBLE_EQ(BibZahlAusWert(Wert(std::numeric_limits<double>::infinity())), 0.0);
}

TEST(Bibliotheksmodul, TextAusWert) {
  EXPECT_EQ(BibTextAusWert(Wert("a b")), "a b");
  EXPECT_EQ(BibTextAusWert(Wert::NullWert()), "");
  EXPECT_EQ(BibTextAusWert(Wert()), "");
  EXPECT_EQ(BibTextAusWert(Wert(12)), "12");
  EXPECT_EQ(BibTextAusWert(Wert(-1.5)), "-1.5");
  EXPECT_EQ(BibTextAusWert(Wert(0.1 + 0.2)), "0.3");
  EXPECT_EQ(BibTextAusWert(Wert(5582712.345)), "5582712.345");
}

// A number's text is plain decimal digits at 15 significant digits, never an
// exponent: read back, it is the number it shows. The expected texts are the
// numbers written out by hand.
TEST(Bibliotheksmodul, TextAusWertOhneExponent) {
  struct Fall {
    double wert;
    const char* text;
  };
  const Fall faelle[] = {
      {0.00005, "0.00005"},
      {-0.00007, "-0.00007"},
      {0.0001, "0.0001"},
      {1.5e-7, "0.00000015"},
      {2e15, "2000000000000000"},
      {-2e15, "-2000000000000000"},
      {1e15, "1000000000000000"},
      {999999999999999.0, "999999999999999"},
      {1.23456789012345e20, "123456789012345000000"},
      {1234567890123456789.0, "1234567890123460000"},  // 15 significant digits
      {0.000123456789012345678, "0.000123456789012346"},
      {4512345.6789, "4512345.6789"},
      {100.0, "100"},
      {-0.0, "0"},
  };
  for (const Fall& f : faelle) {
    const std::string text = BibTextAusWert(Wert(f.wert));
    EXPECT_EQ(text, f.text) << f.wert;
    EXPECT_EQ(BibWertAusText(text), std::stod(f.text)) << f.text;
  }
  // The shortest text that reads back as the same double: every digit a
  // double needs, no more.
  EXPECT_EQ(BibDezimaltext(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(BibDezimaltext(0.00005), "0.00005");
  EXPECT_EQ(BibDezimaltext(1e23), "100000000000000000000000");
  EXPECT_EQ(BibDezimaltext(-2e15), "-2000000000000000");
}

TEST(Bibliotheksmodul, TexteTrimmenAusrichtenTeiltext) {
  EXPECT_EQ(BibTrimAlles(Wert("\t x\t")), "x");
  EXPECT_EQ(BibTrimAlles(Wert(" \t ")), "");
  EXPECT_EQ(BibTrimAlles(Wert(12)), "12");

  EXPECT_EQ(BibTextRechtsbuendig("abcdef", 4), "cdef");
  EXPECT_EQ(BibTextLinksbuendig("abcdef", 4), "abcd");
  EXPECT_EQ(BibTextRechtsbuendig("ab", 4), "  ab");
  EXPECT_EQ(BibTextLinksbuendig("ab", 4), "ab  ");
  EXPECT_EQ(BibTextLinksbuendig("Höhe", 5), "Höhe ");  // widths count characters
  EXPECT_EQ(BibTextRechtsbuendig("Größe", 3), "öße");
  EXPECT_EQ(BibTextRechtsbuendig("Größe", 3).size(), 5u);
  EXPECT_EQ(BibLeerzeichen(3), "   ");
  EXPECT_EQ(BibLeerzeichen(-2), "");

  // Fourth character from the right of a value with three decimals is ".".
  EXPECT_EQ(BibTeiltext("1234.567", 4, 1), ".");
  EXPECT_EQ(BibTeiltext("1234.567", 9, 1), "");
  EXPECT_EQ(BibTeiltext("1234.567", 3, 10), "567");
  EXPECT_EQ(BibTeiltext("1234.567", 8, 2), "12");
  EXPECT_EQ(BibTeiltext("", 1, 1), "");

  EXPECT_TRUE(BibIstLeer(""));
  EXPECT_TRUE(BibIstLeer("   "));
  EXPECT_FALSE(BibIstLeer(" \t "));
  EXPECT_TRUE(BibIstZahltext(""));
  EXPECT_TRUE(BibIstZahltext(" -12,5\t+."));
  EXPECT_FALSE(BibIstZahltext("1e5"));
}

TEST(Bibliotheksmodul, IstDezimalzahl) {
  struct Fall {
    const char* text;
    bool zahl;
  };
  const Fall faelle[] = {
      {"0", true},   {"-12", true},    {"+3.5", true},   {"3,5", true},
      {".5", true},  {"5.", true},     {"", false},      {"+", false},
      {"-.", false}, {"1.2.3", false}, {"1,2.3", false}, {"1e5", false},
      {" 1", false}, {"1 ", false},    {"--1", false},   {"1-", false},
  };
  for (const Fall& f : faelle) EXPECT_EQ(BibIstDezimalzahl(f.text), f.zahl) << f.text;
}

// A number read as a whole: the text around it may only be blanks and tabs;
// a slip of one character is no other number but none at all.
TEST(Bibliotheksmodul, ZahlAusTextLiestNurGanzeZahlen) {
  struct Fall {
    const char* text;
    std::optional<double> wert;
  };
  const Fall faelle[] = {
      {"5612345.678", 5612345.678}, {" \t-0.5\t ", -0.5}, {"+.5", 0.5}, {"1,25", 1.25},
      {"3.", 3.0},  {"-0", 0.0},  {"007", 7.0},  {"0.1234567890123", 0.1234567890123},
      {"", std::nullopt},  {"  ", std::nullopt},   {"12O5", std::nullopt}, {"1.2.3", std::nullopt},
      {"-4.500.000", std::nullopt}, {"4512,345.678", std::nullopt}, {"12 5", std::nullopt},
      {"4.5E+06", std::nullopt}, {"+", std::nullopt},   {".", std::nullopt},
      {"1X3.456", std::nullopt}, {"123.4X6", std::nullopt}, {"5643l00", std::nullopt},
      {"--1", std::nullopt},   {"nan", std::nullopt}, {"inf", std::nullopt},
      {"1\x1a", std::nullopt},
  };
  for (const Fall& f : faelle) EXPECT_EQ(BibZahlAusText(f.text), f.wert) << f.text;
  // Beyond the range of a double: no value, never 0 or infinity.
  EXPECT_EQ(BibZahlAusText(std::string(400, '9')), std::nullopt);
  EXPECT_EQ(std::signbit(*BibZahlAusText("-0.000")), false);

  EXPECT_EQ(BibGanzzahlAusText(" 007 "), 7);
  EXPECT_EQ(BibGanzzahlAusText("-3"), -3);
  EXPECT_EQ(BibGanzzahlAusText("+12"), 12);
  EXPECT_EQ(BibGanzzahlAusText("3.0"), std::nullopt);
  EXPECT_EQ(BibGanzzahlAusText("3,"), std::nullopt);
  EXPECT_EQ(BibGanzzahlAusText("1O"), std::nullopt);
  EXPECT_EQ(BibGanzzahlAusText(""), std::nullopt);
  EXPECT_EQ(BibGanzzahlAusText(std::string(30, '9')), std::nullopt);
}

// The leading number of a point number such as "100a" or "12-3".
TEST(Bibliotheksmodul, FuehrendeZahlLaenge) {
  struct Fall {
    const char* text;
    std::size_t laenge;
  };
  const Fall faelle[] = {
      {"100a", 3}, {"12-3", 2}, {"1.2.3", 3}, {"+.5x", 3}, {"-7", 2}, {"5,10", 4},
      {"a1", 0},   {"+", 0},    {"-.x", 0},   {"", 0},     {" 1", 0},
  };
  for (const Fall& f : faelle) EXPECT_EQ(BibFuehrendeZahlLaenge(f.text), f.laenge) << f.text;
}

TEST(Bibliotheksmodul, TextErsetzenUeberschreibtAnOrt) {
  std::string t = "1,2,3";
  BibTextErsetzen(t, ",", ".");
  EXPECT_EQ(t, "1.2.3");
  t = "aXbXc";
  BibTextErsetzen(t, "X", "X");
  EXPECT_EQ(t, "aXbXc");
  t = "Maß;Maß";
  BibTextErsetzen(t, "ß", "s");
  EXPECT_EQ(t, "Mas;Mas");
  // A longer replacement at the end of the text is cut at the text's end.
  t = "ab";
  BibTextErsetzen(t, "b", "xyz");
  EXPECT_EQ(t, "ax");
  // A pair that would create its search text again ends after bounded rounds.
  t = "aaaa";
  BibTextErsetzen(t, "aa", "a");
  EXPECT_EQ(t, "aaaa");
}

TEST(Bibliotheksmodul, PfadVerbinden) {
  EXPECT_EQ(BibPfadVerbinden("/a/", "/b.kor"), "/a/b.kor");
  EXPECT_EQ(BibPfadVerbinden("/a", "b.kor"), "/a/b.kor");
  EXPECT_EQ(BibPfadVerbinden("/a/", "b.kor"), "/a/b.kor");
  EXPECT_EQ(BibPfadVerbinden("/a", "/b.kor"), "/a/b.kor");
  EXPECT_EQ(BibPfadVerbinden("C:\\a\\", "\\b.kor"), "C:\\a\\b.kor");
  EXPECT_EQ(BibPfadVerbinden("", "b.kor"), "");
  EXPECT_EQ(BibPfadVerbinden("/a", ""), "/a");
}

TEST(Bibliotheksmodul, RundenHalbeVonNullWeg) {
  EXPECT_EQ(BibRundenText(0.125, 2), "0.13");
  EXPECT_EQ(BibRundenText(-0.125, 2), "0.13");
  EXPECT_EQ(BibRundenText(999.9996, 3), "1000.000");
  EXPECT_EQ(BibRundenText(0.0004, 3), "0.000");
  EXPECT_EQ(BibRundenText(1e20, 2), "100000000000000000000.00");
  EXPECT_EQ(BibRundenText(123456.5, 0), "123457");
  EXPECT_EQ(BibRundenText(0.0005, 3), "0.001");  // the carry into a zero
  EXPECT_EQ(BibRundenText(0.5, 0), "1");
  EXPECT_EQ(BibRundenText(0.05, 0), "0");         // below the half of the last digit
  EXPECT_EQ(BibRundenText(0.00001234, 6), "0.000012");
  EXPECT_EQ(BibRundenText(9.9995, 3), "10.000");  // the carry adds a digit
  EXPECT_EQ(BibRundenText(1e300, 0).size(), 301u);
  EXPECT_EQ(BibRundenText(1e300, 30).size(), 332u);
  EXPECT_DOUBLE_EQ(BibRunden(-2.5, 0), -3.0);
  EXPECT_DOUBLE_EQ(BibRunden(1.005, 2), 1.01);

  EXPECT_EQ(BibFormatMaske(5, "#.##"), "5.");
  EXPECT_EQ(BibFormatMaske(5.1, "0.##"), "5.1");
  EXPECT_EQ(BibFormatMaske(1234567, "#0"), "1234567");
}

TEST(Bibliotheksmodul, ZeichenGezaehlteTeile) {
  EXPECT_EQ(BibLaenge("Höhe"), 4);
  EXPECT_EQ(BibLinks("Höhe", 2), "Hö");
  EXPECT_EQ(BibRechts("Höhe", 3), "öhe");
  EXPECT_EQ(BibMitte("Höhe", 2, 2), "öh");
  EXPECT_EQ(BibMitte("Höhe", 3), "he");
  EXPECT_EQ(BibMitte("Höhe", 9), "");
  // Malformed bytes never make a helper read past the text.
  EXPECT_EQ(BibLaenge("\x80\x80"
                      "a"),
            1);
  EXPECT_EQ(BibRechts("\xff\xfe", 1), "\xfe");
  EXPECT_EQ(BibTextRechtsbuendig(std::string(1 << 20, 'x'), 3), "xxx");
  int a = 1, b = 2;
  BibTauschen(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(BibTitelText("x"), "x");
  EXPECT_EQ(BibKopfText("VR 19.70 Polare Punkte"), "VR 19.70 Polare Punkte");
}

}  // namespace

TEST(Bibliotheksmodul, GrossUndKlein) {
  struct Fall {
    const char* text;
    const char* gross;
    const char* klein;
  };
  for (const Fall& f : {Fall{"a.Kor", "A.KOR", "a.kor"}, Fall{"Müller ÄÖÜ äöü", "MÜLLER ÄÖÜ ÄÖÜ", "müller äöü äöü"},
                        Fall{"ß × ÷ é", "ß × ÷ É", "ß × ÷ é"}, Fall{"", "", ""},
                        Fall{"1/2\\3", "1/2\\3", "1/2\\3"}}) {
    EXPECT_EQ(BibGross(f.text), f.gross) << f.text;
    EXPECT_EQ(BibKlein(f.text), f.klein) << f.text;
  }
}
