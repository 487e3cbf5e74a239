// GSI coordinate lines: reader, observation reader, GSI-8 and GSI-16 writers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "instruments/GsiKoordinatenzeilen.h"

namespace {

// Builds one GSI-8 word: a two-character index, four info characters, a sign with eight digits,
// then the blank that ends the word. Nothing is padded or checked, so each caller must pass parts
// of exactly these widths, or the words after it shift.
std::string W8(const std::string& idx, const std::string& info, const std::string& daten) {
  return idx + info + daten + " ";
}

// Joins the parts just as W8 does; only the 17 characters of data (sign and 16 digits) make it a
// GSI-16 word. The leading "*" belongs to the line and not to a word, so the cases put it in front
// themselves.
std::string W16(const std::string& idx, const std::string& info, const std::string& daten) {
  return idx + info + daten + " ";
}

class GsiKoordinatenzeilen : public ::testing::Test {
 protected:
  // Reader and writer keep the current code between calls, in state outside the fixture. Without
  // this reset a code left by one test could change the code or the code block that the next one
  // expects.
  void SetUp() override { GsiZuruecksetzen(); }
};

TEST_F(GsiKoordinatenzeilen, SternAlleinUndGsi16OhneStern) {
  std::string z = "*", pnr = "alt", code;
  double r, h, hz;
  // A line holding nothing but the star still counts as read: the result is 0, the old point
  // number is cleared, and the star stays because no word follows it.
  EXPECT_EQ(UtilGsiZeileZerlegen(z, pnr, r, h, hz, code), 0);
  EXPECT_EQ(pnr, "");
  EXPECT_EQ(z, "*");

  std::string z16;
  // Writes a line and reads it back. 4512345.678 m is 4512345678 in millimetres, ten digits, which
  // only the 16-digit data field can hold; the height of -3.5 checks that the sign survives.
  ASSERT_EQ(UtilGsi16ZeileFormatieren(1, "12", 4512345.678, 5612345.678, -3.5, "7", z16), 0);
  ASSERT_EQ(UtilGsiZeileZerlegen(z16, pnr, r, h, hz, code), 0);
  EXPECT_EQ(z16[0], '1');  // the caller's line lost its "*"
  EXPECT_EQ(pnr, "12");
  EXPECT_DOUBLE_EQ(r, 4512345.678);
  EXPECT_DOUBLE_EQ(h, 5612345.678);
  EXPECT_DOUBLE_EQ(hz, -3.5);
  EXPECT_EQ(code, "7");
}

TEST_F(GsiKoordinatenzeilen, StationswoerterGewinnenUndCode03) {
  GsiLesenBeginnen();
  // Target words 81/82 and station words 84/85 stand in one line, and the station's win: 3000 and
  // 4000 mm become 3.0 and 4.0. The height still comes from 83. With no word 71 and no code block
  // before it, the code falls back to "03".
  std::string z = W8("11", "0001", "+00000005") + W8("81", "..10", "+00001000") +
                  W8("82", "..10", "+00002000") + W8("84", "..10", "+00003000") +
                  W8("85", "..10", "+00004000") + W8("83", "..10", "+00000500");
  std::string pnr, code;
  double r, h, hz;
  ASSERT_EQ(UtilGsiZeileZerlegen(z, pnr, r, h, hz, code), 0);
  EXPECT_EQ(pnr, "5");
  EXPECT_DOUBLE_EQ(r, 3.0);
  EXPECT_DOUBLE_EQ(h, 4.0);
  EXPECT_DOUBLE_EQ(hz, 0.5);
  EXPECT_EQ(code, "03");
  z = W8("11", "0002", "+00000006") + W8("81", "..10", "+00001000") + W8("71", "....", "+00000060");
  ASSERT_EQ(UtilGsiZeileZerlegen(z, pnr, r, h, hz, code), 0);
  EXPECT_EQ(code, "60");
  // The 60 from word 71 held for its own line only; this line has no 71 and is back at "03". A
  // code from a code block behaves differently and carries over to the points after it.
  z = W8("11", "0003", "+00000007") + W8("81", "..10", "+00001000");
  ASSERT_EQ(UtilGsiZeileZerlegen(z, pnr, r, h, hz, code), 0);
  EXPECT_EQ(code, "03");
}

TEST_F(GsiKoordinatenzeilen, CodeblockFuerCode5) {
  long n = 1;
  std::string block, mess;
  // Code 5 goes out as a block of its own ahead of the point: 41 holds 100, 42 holds 200 and 43
  // holds 305, which is 300 + 5. Block and point line each take a running number, 0001 and 0002,
  // so n moves from 1 to 3.
  ASSERT_EQ(UtilGsiZeileFormatieren(n, "10", 1.0, 2.0, 3.0, "5", 1, 1, 1, block, mess), 0);
  EXPECT_EQ(block, W8("41", "0001", "+00000100") + W8("42", "....", "+00000200") +
                       W8("43", "....", "+00000305"));
  EXPECT_EQ(mess, W8("11", "0002", "+00000010") + W8("81", "..10", "+00001000") +
                      W8("82", "..10", "+00002000") + W8("83", "..10", "+00003000"));
  EXPECT_EQ(n, 3);

  GsiLesenBeginnen();
  std::string pnr = "vorher", code;
  double r, h, hz;
  // For a code block the reader returns the value of word 41, here 100, and hands 42 and 43 back
  // through r and h as plain numbers, not scaled to metres. Callers must therefore test for 0
  // before they use r and h as coordinates.
  EXPECT_EQ(UtilGsiZeileZerlegen(block, pnr, r, h, hz, code), 100);
  EXPECT_DOUBLE_EQ(r, 200.0);
  EXPECT_DOUBLE_EQ(h, 305.0);
  EXPECT_EQ(pnr, "vorher");  // a code block writes no point number
  // The block's code reaches the point that follows it.
  ASSERT_EQ(UtilGsiZeileZerlegen(mess, pnr, r, h, hz, code), 0);
  EXPECT_EQ(code, "5");

  // A 0 in word 41 is refused with -1; returned as it is, it would look like the 0 that reports a
  // point line.
  std::string null =
      W8("41", "0001", "+00000000") + W8("42", "....", "+00000200") + W8("43", "....", "+00000305");
  EXPECT_EQ(UtilGsiZeileZerlegen(null, pnr, r, h, hz, code), -1);
  // A block that stops after word 42 is refused as well, since the third value is missing.
  std::string zwei = W8("41", "0001", "+00000100") + W8("42", "....", "+00000200");
  EXPECT_EQ(UtilGsiZeileZerlegen(zwei, pnr, r, h, hz, code), -1);
}

TEST_F(GsiKoordinatenzeilen, GleicherCodeNurEinBlockUndLaufendeNummern) {
  // The first call uses 9998 for the block and 9999 for the point. The second has the same code,
  // so it writes no block and takes just one number, 10000. That is shown as dots, yet n keeps
  // counting to 10001.
  long n = 9998;
  std::string b1, m1, b2, m2;
  ASSERT_EQ(UtilGsiZeileFormatieren(n, "1", 1, 2, 3, "4", 1, 1, 1, b1, m1), 0);
  ASSERT_EQ(UtilGsiZeileFormatieren(n, "2", 1, 2, 3, "4", 1, 1, 1, b2, m2), 0);
  EXPECT_EQ(b1.substr(0, 6), "419998");
  EXPECT_EQ(m1.substr(0, 6), "119999");
  EXPECT_EQ(b2, "");
  EXPECT_EQ(m2.substr(0, 6), "11....");  // 10000 no longer fits four digits
  EXPECT_EQ(n, 10001);
}

TEST_F(GsiKoordinatenzeilen, OhneHoeheOhneCodeUndEinheiten) {
  long n = 1;
  std::string block, mess;
  // The three numbers after the code choose height, code and unit. With 0, 0, 2 there is no word
  // 83, code 9 is dropped, and lengths are in tenths of a millimetre (info digit 6): 1.23456 m is
  // 12345.6 and is rounded to 12346.
  ASSERT_EQ(UtilGsiZeileFormatieren(n, "7", 1.23456, 2.0, 3.0, "9", 0, 0, 2, block, mess), 0);
  EXPECT_EQ(block, "");
  EXPECT_EQ(mess, W8("11", "0001", "+00000007") + W8("81", "..16", "+00012346") +
                      W8("82", "..16", "+00020000"));
  // Code choice 2 puts the code into word 71 of the point line instead of a block, so only one
  // running number is used. Unit choice 3 writes hundredths of a millimetre (info digit 8): 1.0 m
  // becomes 100000.
  ASSERT_EQ(UtilGsiZeileFormatieren(n, "7", 1.0, 2.0, 3.0, "9", 1, 2, 3, block, mess), 0);
  EXPECT_EQ(mess, W8("11", "0002", "+00000007") + W8("81", "..18", "+00100000") +
                      W8("82", "..18", "+00200000") + W8("83", "..18", "+00300000") +
                      W8("71", "....", "+00000009"));
}

TEST_F(GsiKoordinatenzeilen, ZuLangeWerteWerdenVerweigert) {
  // The outputs start as "x" so the checks can tell that a refused call empties them. n must stay
  // at 5, or the running numbers would have a gap.
  long n = 5;
  std::string block = "x", mess = "x", fehler;
  // 123456.789 m in millimetres has 9 digits.
  EXPECT_EQ(UtilGsiZeileFormatieren(n, "42", 123456.789, 2, 3, "", 1, 1, 1, block, mess, &fehler),
            -1);
  EXPECT_EQ(block, "");
  EXPECT_EQ(mess, "");
  EXPECT_EQ(n, 5);
  EXPECT_NE(fehler.find("Punkt 42"), std::string::npos);
  // Nine characters do not fit the eight of a GSI-8 point number; the call is refused rather than
  // the number cut short.
  EXPECT_EQ(UtilGsiZeileFormatieren(n, "123456789", 1, 2, 3, "", 1, 0, 1, block, mess, &fehler),
            -1);
  // With code choice 1 the code is added into word 43 as a number, so letters cannot be written.
  EXPECT_EQ(UtilGsiZeileFormatieren(n, "1", 1, 2, 3, "AB", 1, 1, 1, block, mess, &fehler), -1);
  EXPECT_NE(fehler.find("keine Zahl"), std::string::npos);
  EXPECT_EQ(Gsi().codeSchreiben, "");  // nothing advanced
}

TEST_F(GsiKoordinatenzeilen, RundreiseGsi8MitCodebloecken) {
  struct P {
    std::string pnr;
    double r, h, z;
    std::string code;
  };
  // The values sit at the edges: 99999.999 m is 99999999 mm and fills all eight digits, 0.001 m is
  // the smallest step, and A17 has a letter in its number and negative values.
  const std::vector<P> punkte = {{"1", 12345.678, 23456.789, 101.5, "5"},
                                 {"2", 99999.999, 0.001, 0.0, "5"},
                                 {"A17", -500.25, 12.0, -3.125, "12"},
                                 {"30001", 0.5, 0.25, 7.0, "0"}};
  GsiSchreibenBeginnen();
  long n = 1;
  std::vector<std::string> zeilen;
  for (const P& p : punkte) {
    std::string block, mess;
    ASSERT_EQ(UtilGsiZeileFormatieren(n, p.pnr, p.r, p.h, p.z, p.code, 1, 1, 1, block, mess), 0);
    if (!block.empty()) zeilen.push_back(block);
    zeilen.push_back(mess);
  }
  // Four point lines and three blocks: the second point shares code 5 with the first and gets no
  // block of its own.
  EXPECT_EQ(zeilen.size(), 7u);
  GsiLesenBeginnen();
  std::vector<P> gelesen;
  // Each line is copied because the reader may change the string it is given. Blocks return 100
  // and are not collected, but they must still be read in order, since they set the code of the
  // points after them.
  for (std::string z : zeilen) {
    P p;
    if (UtilGsiZeileZerlegen(z, p.pnr, p.r, p.h, p.z, p.code) == 0) gelesen.push_back(p);
  }
  ASSERT_EQ(gelesen.size(), punkte.size());
  for (size_t i = 0; i < punkte.size(); ++i) {
    EXPECT_EQ(gelesen[i].pnr, punkte[i].pnr);
    EXPECT_DOUBLE_EQ(gelesen[i].r, punkte[i].r);
    EXPECT_DOUBLE_EQ(gelesen[i].h, punkte[i].h);
    EXPECT_DOUBLE_EQ(gelesen[i].z, punkte[i].z);
    EXPECT_EQ(gelesen[i].code, punkte[i].code);
  }
}

TEST_F(GsiKoordinatenzeilen, Beobachtungen) {
  std::string z = W8("11", "0001", "+00000003") + W8("21", ".322", "+10000000") +
                  W8("22", ".322", "+09000000") + W8("31", "..10", "+00012345") +
                  W8("87", "..10", "+00001500") + W8("88", "..10", "+00001600");
  std::string pnr;
  double hz, v, s;
  Wert ih, rh;
  // Word 87 is the reflector height and 88 the instrument height, while the parameters take the
  // instrument first. Angles with info digit 2 have five decimals, so 10000000 reads as 100.0 gon.
  EXPECT_EQ(UtilTheoGsiZerlegen(z, pnr, hz, v, s, ih, rh), 2);
  EXPECT_EQ(pnr, "3");
  EXPECT_DOUBLE_EQ(hz, 100.0);
  EXPECT_DOUBLE_EQ(v, 90.0);
  EXPECT_DOUBLE_EQ(s, 12.345);
  EXPECT_DOUBLE_EQ(ih.zahl(), 1.6);
  EXPECT_DOUBLE_EQ(rh.zahl(), 1.5);
  // With Hz but no instrument height the result drops to 1. Both heights must come back empty and
  // not keep the 1.6 and 1.5 of the call before.
  z = W8("11", "0001", "+00000003") + W8("21", ".322", "+10000000");
  EXPECT_EQ(UtilTheoGsiZerlegen(z, pnr, hz, v, s, ih, rh), 1);
  EXPECT_TRUE(ih.istLeer());
  EXPECT_TRUE(rh.istLeer());
  z = W8("41", "0001", "+00000100") + W8("42", "....", "+00000200");
  EXPECT_EQ(UtilTheoGsiZerlegen(z, pnr, hz, v, s, ih, rh), -1);
}

// Words the instrument marked "not measured" (data: sign, digits, then only
// dashes) in coordinate lines: a marked height reads as no height, a marked
// Rechtswert or Hochwert leaves no position, a marked code gives the current
// point code.
TEST_F(GsiKoordinatenzeilen, NichtGemessenInKoordinatenzeilen) {
  struct Fall {
    const char* name;
    std::string zeile;
    std::string pnr;
    double r, h, z;
    std::string code;
    bool koordinaten;
  };
  const std::string p16 = W16("11", "0001", "+00000000000000w1");
  const std::string r16 = W16("81", "..10", "+0000004512345678");
  const std::string h16 = W16("82", "..10", "+0000005678901234");
  const std::string p8 = W8("11", "0002", "+00000012");
  const std::string r8 = W8("81", "..00", "+00012345");
  const std::string h8 = W8("82", "..00", "+00023456");
  // A height marked as not measured reads as 0.0, just like the absent word 83 in "GSI-8 Code", so
  // the number alone does not tell the two from a real zero. In "GSI-8 Hochwert" the intact
  // Rechtswert 12.345 is still delivered although the position is incomplete.
  const Fall faelle[] = {
      {"GSI-16 Hoehe", "*" + p16 + r16 + h16 + W16("83", "..10", "+00000000000-----"), "w1",
       4512345.678, 5678901.234, 0.0, "03", true},
      {"GSI-16 Hoehe nur Striche", "*" + p16 + r16 + h16 + W16("83", "..10", "+----------------"),
       "w1", 4512345.678, 5678901.234, 0.0, "03", true},
      {"GSI-8 Hoehe nur Striche", p8 + r8 + h8 + W8("83", "..00", "+--------"), "12", 12.345,
       23.456, 0.0, "03", true},
      {"GSI-8 Hoehe Ziffern und Striche", p8 + r8 + h8 + W8("83", "..00", "+000-----"), "12",
       12.345, 23.456, 0.0, "03", true},
      {"GSI-16 Code", "*" + p16 + r16 + h16 + W16("83", "..10", "+0000000000101500") +
           W16("71", "....", "+00000000000-----"),
       "w1", 4512345.678, 5678901.234, 101.5, "03", true},
      {"GSI-8 Code", p8 + r8 + h8 + W8("71", "....", "+000-----"), "12", 12.345, 23.456, 0.0, "03",
       true},
      {"GSI-16 Rechtswert", "*" + p16 + W16("81", "..10", "+00000000000-----") + h16, "w1", 0.0,
       5678901.234, 0.0, "03", false},
      {"GSI-8 Hochwert", p8 + r8 + W8("82", "..00", "---------"), "12", 12.345, 0.0, 0.0, "03",
       false},
      {"GSI-8 beide", p8 + W8("81", "..00", "+--------") + W8("82", "..00", "+--------"), "12", 0.0,
       0.0, 0.0, "03", false},
      // The station's words give the position when the target's are marked.
      {"GSI-8 Station", p8 + W8("81", "..00", "+--------") + W8("82", "..00", "+--------") +
           W8("84", "..00", "+00003000") + W8("85", "..00", "+00004000"),
       "12", 3.0, 4.0, 0.0, "03", true},
      // A marked station word leaves the target's.
      {"GSI-8 Station markiert", p8 + r8 + h8 + W8("84", "..00", "+--------"), "12", 12.345,
       23.456, 0.0, "03", true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Starts reading afresh for each case, so a code from an earlier case cannot stand in for the
    // expected "03".
    GsiLesenBeginnen();
    std::string z = f.zeile, pnr, code;
    // Starting from -1, and with the flag inverted below, an expected 0.0 or flag value passes
    // only if the reader really writes it.
    double r = -1, h = -1, hoehe = -1;
    bool koordinaten = !f.koordinaten;
    // The result is 0 even when no position was found; only the optional last argument tells the
    // caller whether r and h can be used.
    ASSERT_EQ(UtilGsiZeileZerlegen(z, pnr, r, h, hoehe, code, &koordinaten), 0);
    EXPECT_EQ(pnr, f.pnr);
    EXPECT_DOUBLE_EQ(r, f.r);
    EXPECT_DOUBLE_EQ(h, f.h);
    EXPECT_EQ(hoehe, f.z);
    EXPECT_EQ(code, f.code);
    EXPECT_EQ(koordinaten, f.koordinaten);
  }
}

// Observation records with marked words: a marked word is a missing word.
TEST_F(GsiKoordinatenzeilen, NichtGemessenInBeobachtungen) {
  struct Fall {
    const char* name;
    std::string zeile;
    int ergebnis;
    double hz, v, s;
    Wert instrument, reflektor;
  };
  const std::string p = W8("11", "0001", "+00000003");
  const std::string hz = W8("21", ".322", "+10000000"), v = W8("22", ".322", "+09000000");
  const std::string s = W8("31", "..00", "+00012345");
  const std::string i = W8("88", "..00", "+00001600"), t = W8("87", "..00", "+00001500");
  // The results follow from Hz and the instrument height: 2 with both, 1 with Hz alone, 0 without
  // Hz. A marked reflector height, V or distance does not lower the result, so 1 can come with V
  // and distance at 0.0.
  const Fall faelle[] = {
      {"Reflektorhoehe", p + hz + v + s + W8("87", "..00", "+000-----") + i, 2, 100.0, 90.0,
       12.345, Wert(1.6), Wert()},
      {"Instrumentenhoehe", p + hz + v + s + t + W8("88", "..00", "+--------"), 1, 100.0, 90.0,
       12.345, Wert(), Wert(1.5)},
      {"Hz", p + W8("21", ".322", "+--------") + v + s + t, 0, 0.0, 90.0, 12.345, Wert(),
       Wert(1.5)},
      {"V und Strecke", p + hz + W8("22", ".322", "+000-----") + W8("31", "..00", "---------") + t,
       1, 100.0, 0.0, 0.0, Wert(), Wert(1.5)},
      {"GSI-16 Hz", "*" + W16("11", "0001", "+0000000000000003") +
           W16("21", ".322", "+00000000000-----") + W16("22", ".322", "+0000000009000000"),
       0, 0.0, 90.0, 0.0, Wert(), Wert()},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string z = f.zeile, pnr;
    double a = -1, b = -1, c = -1;
    // Both heights start at 7.0, so an expected empty value shows that the reader clears what the
    // caller passed in.
    Wert ih(7.0), rh(7.0);
    EXPECT_EQ(UtilTheoGsiZerlegen(z, pnr, a, b, c, ih, rh), f.ergebnis);
    EXPECT_EQ(pnr, "3");
    EXPECT_DOUBLE_EQ(a, f.hz);
    EXPECT_DOUBLE_EQ(b, f.v);
    EXPECT_DOUBLE_EQ(c, f.s);
    EXPECT_EQ(ih, f.instrument);
    EXPECT_EQ(rh, f.reflektor);
  }
}

}  // namespace
