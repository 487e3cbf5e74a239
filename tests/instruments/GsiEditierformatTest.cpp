// The Editierformat lines: classifier, readers and writers, and the way
// back to GSI.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>

#include "instruments/GSImodul.h"
#include "instruments/GsiEditierformat.h"

namespace {

using T = GsiMessblock;

TEST(GsiEditierformat, Zeilentyp) {
  struct Fall {
    const char* zeile;
    int typ;
  } faelle[] = {{"   1 CODE        61", 1},
                {"   1 code 61", 1},
                {"   1 Nr      12 Hz 1.00000", 0},
                {"   1 nR 12", 0},
                {"   1 Nr  CODEX", 1},  // a point number holding CODE makes a code line
                {"   1 Hz 1.0", -1},
                {"", -1}};
  for (const Fall& f : faelle) EXPECT_EQ(GsiEditierZeilentyp(f.zeile), f.typ) << f.zeile;
  GsiMessblock b;
  b.zeile = "   1 Hz 1.0";
  EXPECT_EQ(GsiEditierzeileLesen(b), -1);
  double block = 7;
  GsiCodewerte werte{};
  int anzahl = 5;
  EXPECT_EQ(GsiEditierCodeLesen("   1 Nr 12", block, werte, anzahl), -1);
  EXPECT_EQ(anzahl, 0);
}

TEST(GsiEditierformat, DezimalenGebenDieEinheit) {
  struct Fall {
    const char* wert;
    const char* info;
  } faelle[] = {{"12.345", "..00"}, {"-1.234", "..00"},  {"12.3456", "..06"},
                {"12.34", "..08"},  {"1.23456", "..08"}, {"12", "..08"}};
  for (const Fall& f : faelle) {
    std::string info;
    EXPECT_EQ(GsiEditierDezimalen(f.wert, info), f.info) << f.wert;
    EXPECT_EQ(info, f.info);
  }
  std::string info;
  EXPECT_EQ(GsiInfoBilden(Wert(), Wert("3"), Wert("42"), Wert(2), info), ".322");
}

TEST(GsiEditierformat, FeldSchreibenNachEinheit) {
  struct Fall {
    const char* info;
    double wert;
    const char* text;
  } faelle[] = {{"..00", 12.345, "sD    12.345 "},  {"..06", 1.2345, "sD    1.2345 "},
                {"..08", 1.23456, "sD   1.23456 "}, {".322", 123.45678, "sD 123.45678 "},
                {".323", 1.5, "sD   1.50000 "},     {"..09", 1.5, "sD  "},
                {"..00", 123456.0, "sD *****.*** "}};
  for (const Fall& f : faelle)
    EXPECT_EQ(GsiEditierFeldSchreiben(true, "sD", f.info, f.wert), f.text) << f.info;
  EXPECT_EQ(GsiEditierFeldSchreiben(false, "sD", "..00", 1.0), "");
}

TEST(GsiEditierformat, SchluesselwoerterUndIhreTripel) {
  // Every keyword its writer writes, and the older reading keywords.
  struct Fall {
    const char* paar;
    int tripel;
    const char* info;
    double wert;
  } faelle[] = {{"Hz 123.45678", T::kHz, ".322", 123.45678},
                {"v 99.5", T::kV, ".322", 99.5},
                {"sD 12.345", T::kSchraeg, "..00", 12.345},
                {"HD 12.3456", T::kHorizontal, "..06", 12.3456},
                {"dH -1.234", T::kHoehendiff, "1.00", -1.234},
                {"Rw 4512.345", T::kRechts, "..00", 4512.345},
                {"Hw 5678.901", T::kHoch, "..00", 5678.901},
                {"Ho 101.2345", T::kHoehe, "..06", 101.2345},
                {"H_AP 101.234", T::kHoehe, "..00", 101.234},
                {"Rw(Station) 1.000", T::kStRechts, "..00", 1.0},
                {"Hw(Station) 2.000", T::kStHoch, "..00", 2.0},
                {"Ho(Station) 3.000", T::kStHoehe, "..00", 3.0},
                {"I 1.500", T::kInstrument, "..00", 1.5},
                {"InstrH 1.600", T::kInstrument, "..00", 1.6},
                {"T 1.300", T::kReflektor, "..00", 1.3},
                {"ReflH 1.400", T::kReflektor, "..00", 1.4}};
  for (const Fall& f : faelle) {
    GsiMessblock b;
    // The line as the writer lays it out (the point number ending in column
    // 16), so with the blank it puts after its last field.
    b.zeile = std::string("  12 Nr        7 ") + f.paar + " ";
    ASSERT_EQ(GsiEditierzeileLesen(b), 0) << f.paar;
    EXPECT_EQ(b.blocknummer, Wert(12.0));
    EXPECT_EQ(b.punktnummer, Wert("7"));
    for (int i = 0; i < T::kAnzahl; ++i) EXPECT_EQ(b.t[i].vorhanden, i == f.tripel) << f.paar;
    EXPECT_EQ(b.t[f.tripel].info, f.info) << f.paar;
    EXPECT_DOUBLE_EQ(b.t[f.tripel].wert.zahl(), f.wert) << f.paar;
  }
}

TEST(GsiEditierformat, HoehenfelderTragenDieSichtart) {
  struct Fall {
    const char* zeile;
    char art;
  } faelle[] = {
      {"   1 Nr 5 dH 1.234 H_VB 100.000", '2'},  {"   1 Nr 5 dH 1.234 H_ZB 100.000", '3'},
      {"   1 Nr 5 dH 1.234 Ho_RB 100.000", '1'}, {"   1 Nr 5 dH 1.234 Ho_VB 100.000", '2'},
      {"   1 Nr 5 dH 1.234 Ho_ZB 100.000", '3'}, {"   1 Nr 5 dH 1.234 Ho 100.000", '1'}};
  for (const Fall& f : faelle) {
    GsiMessblock b;
    b.zeile = f.zeile;
    ASSERT_EQ(GsiEditierzeileLesen(b), 0);
    EXPECT_EQ(b.t[T::kHoehendiff].info, std::string(1, f.art) + ".00") << f.zeile;
    EXPECT_TRUE(b.t[T::kHoehe].vorhanden);
    EXPECT_DOUBLE_EQ(b.t[T::kHoehe].wert.zahl(), 100.0);
  }
  // Written back: the reading's and the height's field named after the
  // sight kind.
  GsiMessblock b;
  b.zeile = "   1 Nr 5 dH 1.234 H_VB 100.000";
  GsiEditierzeileLesen(b);
  EXPECT_EQ(GsiEditierzeileSchreiben(b), "   1 Nr        5 dH_VB     1.234 Ho_VB   100.000 ");
}

TEST(GsiEditierformat, JedeZeileBeginntLeer) {
  GsiMessblock b;
  b.zeile = "   1 Nr 5 T 1.300 dH 0.500";
  ASSERT_EQ(GsiEditierzeileLesen(b), 0);
  EXPECT_TRUE(b.t[T::kReflektor].vorhanden);
  b.zeile = "   2 Nr 6 H_VB 100.000";
  ASSERT_EQ(GsiEditierzeileLesen(b), 0);
  EXPECT_FALSE(b.t[T::kReflektor].vorhanden);
  EXPECT_FALSE(b.t[T::kHoehendiff].vorhanden);
  EXPECT_EQ(b.t[T::kHoehendiff].info, "2...");  // the marker alone, no word 33
  EXPECT_EQ(GsiEditierzeileSchreiben(b), "   2 Nr        6 Ho   100.000 ");
}

TEST(GsiEditierformat, HoechstensFuenfzehnPaare) {
  // 15 pairs are read (the point number counts), as many as the writer
  // writes; a 16th is not passed over: the line is refused, naming it.
  GsiMessblock b;
  const std::string fuenfzehn =
      "   1 Nr 5 Hz 1.00000 V 2.00000 sD 3.000 hD 4.000 dH 5.000 Rw 6.000 Hw 7.000 Ho 8.000 "
      "Rw(Station) 9.000 Hw(Station) 10.000 Ho(Station) 11.000 I 12.000 T 13.000 (R -030) ";
  b.zeile = fuenfzehn + "Ho 99.000";
  std::string grund;
  ASSERT_EQ(GsiEditierzeileLesen(b, &grund), -1);
  EXPECT_EQ(grund, "Nach 15 Feldern steht noch \"Ho\": eine Meßzeile hat nicht mehr.");
  b.zeile = fuenfzehn;
  ASSERT_EQ(GsiEditierzeileLesen(b), 0);
  EXPECT_TRUE(b.t[T::kPpm].vorhanden);
  EXPECT_EQ(b.t[T::kPpm].wert, Wert("+0000-030"));
  EXPECT_EQ(b.t[T::kPpm].info, "..1.");
  EXPECT_DOUBLE_EQ(b.t[T::kHoehe].wert.zahl(), 8.0);
  EXPECT_DOUBLE_EQ(b.t[T::kReflektor].wert.zahl(), 13.0);
  // A later pair of the same keyword overwrites; a short "(R" token is skipped.
  b.zeile = "   1 Nr 5 Hz 1.00000 Hz 2.00000 (R 123)";
  ASSERT_EQ(GsiEditierzeileLesen(b), 0);
  EXPECT_DOUBLE_EQ(b.t[T::kHz].wert.zahl(), 2.0);
  EXPECT_FALSE(b.t[T::kPpm].vorhanden);
}

TEST(GsiEditierformat, CodezeileHinUndZurueck) {
  std::string z;
  const double werte61[] = {61, 1500, 1300};
  GsiEditierCodeSchreiben(z, Wert("0001"), werte61, 3);
  EXPECT_EQ(z, "0001 CODE        61 I1       1.500 I2       1.300");
  double block = 0;
  GsiCodewerte w{};
  int anzahl = 0;
  ASSERT_EQ(GsiEditierCodeLesen(z, block, w, anzahl), 0);
  EXPECT_EQ(block, 1.0);
  EXPECT_EQ(anzahl, 3);
  EXPECT_EQ(w[0], 61.0);
  EXPECT_EQ(w[1], 1500.0);
  EXPECT_EQ(w[2], 1300.0);

  const double werte75[] = {75, 1500, 2500};
  GsiEditierCodeSchreiben(z, Wert(3), werte75, 3);
  EXPECT_EQ(z, "   3 CODE        75 I1        1500 I2       2.500");
  const double werte100[] = {100, 1500, 1300};
  GsiEditierCodeSchreiben(z, Wert(3), werte100, 3);
  EXPECT_EQ(z, "   3 CODE       100 I1        1500 I2        1300");
  ASSERT_EQ(GsiEditierCodeLesen(z, block, w, anzahl), 0);
  EXPECT_EQ(w[1], 1500.0);
  EXPECT_EQ(w[2], 1300.0);
  // Every value is read, up to the 16 after the code that a GSI code block
  // of 17 words holds; a 17th is not passed over.
  std::string alle = "1 CODE 5";
  for (int i = 1; i <= 16; ++i) alle += " I" + std::to_string(i) + " " + std::to_string(10 * i);
  ASSERT_EQ(GsiEditierCodeLesen(alle, block, w, anzahl), 0);
  EXPECT_EQ(anzahl, 17);
  EXPECT_EQ(w[9], 90.0);
  EXPECT_EQ(w[16], 160.0);
  std::string grund;
  EXPECT_EQ(GsiEditierCodeLesen(alle + " I17 170", block, w, anzahl, nullptr, &grund), -1);
  EXPECT_EQ(anzahl, 0);
  EXPECT_EQ(grund, "Nach 16 Werten steht noch \"I17\": ein Codeblock hat nicht mehr.");
  // The values stand in their order: no value is taken for another by its
  // place.
  EXPECT_EQ(GsiEditierCodeLesen("1 CODE 5 I2 2 I1 1", block, w, anzahl, nullptr, &grund), -1);
  EXPECT_EQ(grund, "Das Feld I2 steht an der Stelle von I1.");
}

// A value of a code line that may be a point number keeps its text unless it
// is a whole number; a value in metres (codes 61/62, I2 of 75/76) is a
// number of millimetres, also when it comes as text.
TEST(GsiEditierformat, CodezeileMitTextwerten) {
  struct Fall {
    const char* zeile;
    Wert i1;
  };
  const Fall faelle[] = {
      {"0001 CODE 60 I1 12-3", Wert("12-3")},   {"0001 CODE 60 I1 5.10", Wert("5.10")},
      {"0001 CODE 60 I1 1,5", Wert("1,5")},     {"0001 CODE 60 I1 BP04", Wert("BP04")},
      {"0001 CODE 60 I1 001234", Wert(1234.0)}, {"0001 CODE 60 I1 -1.5", Wert(-1.5)},
      {"0001 CODE 61 I1 1.500", Wert(1500.0)}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    double block = 0;
    GsiCodewerte w{};
    GsiCodetexte mitText;
    int anzahl = 0;
    ASSERT_EQ(GsiEditierCodeLesen(f.zeile, block, w, anzahl, &mitText), 0);
    ASSERT_EQ(anzahl, 2);
    EXPECT_EQ(mitText[1], f.i1);
  }
  std::string z;
  const Wert station[] = {Wert(60.0), Wert("5.10")};
  GsiEditierCodeSchreiben(z, Wert("0001"), std::span<const Wert>(station), 2);
  EXPECT_EQ(z, "0001 CODE        60 I1        5.10");
  const Wert hoehen[] = {Wert(61.0), Wert("1500.0"), Wert(1300.0)};
  GsiEditierCodeSchreiben(z, Wert("0001"), std::span<const Wert>(hoehen), 3);
  EXPECT_EQ(z, "0001 CODE        61 I1       1.500 I2       1.300");
}

TEST(GsiEditierformat, GsiUeberEditierformatZurueckGleich) {
  // Every measurement word of the block except 51 and 71 comes back byte for byte (a
  // GSI-8 line holds 11 words).
  const std::string gsi =
      "110001+00001001 21.322+12345678 22.322+09876543 31..00+00012345 32..06+00120000 "
      "331.00-00001234 81..00+04512345 83..06+00012345 86..08+00300000 88..00+00001500 "
      "87..00+00001300 ";
  GsiMessblock b;
  b.zeile = gsi;
  ASSERT_EQ(GsiMesszeileLesen8(b), 0);
  std::string fehler = "x";
  const std::string edit = GsiEditierzeileSchreiben(b, &fehler);
  EXPECT_EQ(fehler, "");
  EXPECT_EQ(edit,
            "0001 Nr     1001 Hz 123.45678 V   98.76543 sD    12.345 hD   12.0000 dH    -1.234 "
            "Rw  4512.345 Ho_RB    1.2345 Ho(Station)   3.00000 I     1.500 T     1.300 ");
  GsiMessblock zurueck;
  zurueck.zeile = edit;
  ASSERT_EQ(GsiEditierzeileLesen(zurueck), 0);
  ASSERT_EQ(GsiMesszeileSchreiben(zurueck), 0);
  EXPECT_EQ(zurueck.zeile, gsi);
}

TEST(GsiEditierformat, WertZuGrossWirdGemeldet) {
  GsiMessblock b;
  b.zeile = "110001+00000001 81..00+12345678 ";
  ASSERT_EQ(GsiMesszeileLesen8(b), 0);
  b.t[T::kRechts].wert = Wert(4512345.678);
  std::string fehler;
  EXPECT_EQ(GsiEditierzeileSchreiben(b, &fehler), "0001 Nr        1 Rw *****.*** ");
  EXPECT_NE(fehler.find("Rw"), std::string::npos);
  // A unit the format does not write: no value, named, never an empty field
  // in silence.
  b.t[T::kRechts] = {true, "..19", Wert(4512.345)};
  EXPECT_EQ(GsiEditierzeileSchreiben(b, &fehler), "0001 Nr        1 Rw  ");
  EXPECT_EQ(fehler,
            "Der Wert 4512.345 des Feldes Rw hat die Einheit \"9\", die das "
            "Editierformat nicht schreibt.");
}

TEST(GsiEditierformat, PpmBehaeltVierZeichen) {
  GsiMessblock b;
  b.zeile = "110001+00000001 51..1.+0034-030 ";
  ASSERT_EQ(GsiMesszeileLesen8(b), 0);
  EXPECT_EQ(GsiEditierzeileSchreiben(b), "0001 Nr        1 (R -030) ");
  GsiMessblock c;
  c.zeile = b.zeile;
  ASSERT_EQ(GsiEditierzeileLesen(c), 0);
  EXPECT_EQ(c.t[T::kPpm].wert, Wert("+0000-030"));
}

}  // namespace

namespace {

TEST(GsiEditierformat, FeindlicheZeilen) {
  std::string paare;
  for (int i = 0; i < 200000; ++i) paare += "NR 1 ";
  // typ: the kind of line (0 measurement, 1 code, -1 neither); gelesen:
  // whether it is read, or refused as a line that cannot be taken whole
  // (no block number first; a keyword without its value: "Hz" at the end).
  const struct {
    std::string zeile;
    int typ;
    bool gelesen;
  } faelle[] = {{"", -1, false},
                {std::string("\x01\x02\x00\xff Nr", 8), 0, false},
                {std::string(1 << 20, 'N') + "R", 0, false},
                {paare, 0, false},
                {"CODE I1 I2 I3 I4 I5 I6 I7 I8 I9 I1", 1, false},
                {std::string("CODE\t61\rI1 x"), 1, false},
                {"   1 Nr 5 Hz", 0, false},
                {"   1 Nr 5 (R )", 0, true}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.zeile.substr(0, 40));
    GsiMessblock b;
    b.zeile = f.zeile;
    EXPECT_EQ(GsiEditierZeilentyp(f.zeile), f.typ);
    EXPECT_EQ(GsiEditierzeileLesen(b), f.typ == 0 && f.gelesen ? 0 : -1);
    double block = 0;
    GsiCodewerte w{};
    int anzahl = 0;
    EXPECT_EQ(GsiEditierCodeLesen(f.zeile, block, w, anzahl), f.typ == 1 && f.gelesen ? 0 : -1);
    EXPECT_LE(anzahl, 9);
    if (f.typ == 0) {
      GsiEditierzeileSchreiben(b);
      b.t[GsiMessblock::kCode].vorhanden = false;
      GsiMesszeileSchreiben(b);  // refused or written, never past its words
    }
  }
}

}  // namespace
