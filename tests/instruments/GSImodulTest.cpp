// GSI-8 and GSI-16 words: line kinds, readers, writers, field formatters.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "instruments/GSImodul.h"
#include "instruments/GsiKoordinatenzeilen.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"

namespace {

// One GSI-8 word: index, info, sign and 8 data characters, blank.
std::string W8(const std::string& idx, const std::string& info, const std::string& daten) {
  return idx + info + daten + " ";
}
std::string W16(const std::string& idx, const std::string& info, const std::string& daten) {
  return idx + info + daten + " ";
}

TEST(GsiZeilentyp, LaengeUndAnfang) {
  EXPECT_EQ(GsiZeilentyp8("11000"
                          "123456789"),
            -1);  // 14 characters
  EXPECT_EQ(GsiZeilentyp8("11000"
                          "1234567890"),
            0);  // 15
  EXPECT_EQ(GsiZeilentyp8("41000"
                          "1234567890"),
            1);
  EXPECT_EQ(GsiZeilentyp8("21000"
                          "1234567890"),
            -2);
  EXPECT_EQ(GsiZeilentyp8(""), -1);
  EXPECT_EQ(GsiZeilentyp16(std::string("11") + std::string(20, '0')), -1);  // 22
  EXPECT_EQ(GsiZeilentyp16(std::string("11") + std::string(21, '0')), 0);
  EXPECT_EQ(GsiZeilentyp16(std::string("*11") + std::string(21, '0')), -2);
}

TEST(GsiMesszeileLesen8, PunktnummerWinkelEinheiten) {
  GsiMessblock b;
  b.zeile = W8("11", "0012", "+0000A123") + W8("21", ".322", "+12345678") +
            W8("22", ".322", "+10000000") + W8("31", "..10", "+00001500") +
            W8("87", "..10", "+00001500") + W8("88", "..10", "+00001600") +
            W8("51", "..1.", "+0012+034");
  ASSERT_EQ(GsiMesszeileLesen8(b), 0);
  EXPECT_EQ(b.blocknummer.text(), "0012");
  EXPECT_EQ(b.punktnummer, Wert("A123"));
  EXPECT_TRUE(b.t[GsiMessblock::kHz].vorhanden);
  EXPECT_NEAR(b.t[GsiMessblock::kHz].wert.zahl(), 123.45678, 1e-9);
  EXPECT_NEAR(b.t[GsiMessblock::kV].wert.zahl(), 100.0, 1e-9);
  EXPECT_DOUBLE_EQ(b.t[GsiMessblock::kSchraeg].wert.zahl(), 1.5);
  EXPECT_DOUBLE_EQ(b.t[GsiMessblock::kReflektor].wert.zahl(), 1.5);
  EXPECT_DOUBLE_EQ(b.t[GsiMessblock::kInstrument].wert.zahl(), 1.6);
  EXPECT_EQ(b.t[GsiMessblock::kPpm].wert, Wert("+0012+034"));

  b.zeile = W8("11", "0001", "+00001234");
  ASSERT_EQ(GsiMesszeileLesen8(b), 0);
  EXPECT_EQ(b.punktnummer, Wert(1234.0));
  EXPECT_FALSE(b.t[GsiMessblock::kHz].vorhanden);  // cleared at every call
}

TEST(GsiMesszeileLesen8, EinheitenDreiUndZwei) {
  GsiMessblock b;
  b.zeile =
      W8("11", "0001", "+00000001") + W8("21", "...3", "+36000000") + W8("22", "...2", "+39999999");
  ASSERT_EQ(GsiMesszeileLesen8(b), 0);
  EXPECT_NEAR(b.t[GsiMessblock::kHz].wert.zahl(), 400.0, 1e-9);
  EXPECT_NEAR(b.t[GsiMessblock::kV].wert.zahl(), 399.99999, 1e-9);
  // Written back with unit 3, 400 gon gives the same data.
  EXPECT_EQ(GsiWortSchreiben8(true, "21", "...3", Wert(400.0)), W8("21", "...3", "+36000000"));
}

TEST(GsiMesszeileLesen, Wort25UndWortgrenzen) {
  GsiMessblock b;
  b.zeile = W8("11", "0001", "+00000001") + W8("25", ".322", "+10000000");
  ASSERT_EQ(GsiMesszeileLesen8(b), 0);
  EXPECT_TRUE(b.t[GsiMessblock::kHz].vorhanden);
  EXPECT_NEAR(b.t[GsiMessblock::kHz].wert.zahl(), 100.0, 1e-9);
  // Written back as word 21.
  b.blocknummer = Wert(1.0);
  ASSERT_EQ(GsiMesszeileSchreiben(b), 0);
  EXPECT_EQ(b.zeile, W8("11", "0001", "+00000001") + W8("21", ".322", "+10000000"));

  // Every word of a line is read, also after the 11th (GSI-8) or the 9th
  // (GSI-16): here the 12th word, an 81 after ten 32, and in GSI-16 the
  // 10th, an 83.
  std::string z = W8("11", "0001", "+00000001");
  for (int i = 0; i < 10; ++i) z += W8("32", "..10", "+00001000");
  z += W8("81", "..10", "+00005000");
  b.zeile = z;
  ASSERT_EQ(GsiMesszeileLesen8(b), 0);
  EXPECT_TRUE(b.t[GsiMessblock::kRechts].vorhanden);
  EXPECT_DOUBLE_EQ(b.t[GsiMessblock::kRechts].wert.zahl(), 5.0);

  // GSI-16 reads word 25 as word 21, as GSI-8 does.
  GsiMessblock c;
  std::string z16 = "110001+" + std::string(16, '0') + " ";
  z16 += W16("25", ".322", "+0000000010000000");
  z16 += W16("81", "..10", "-0000000000001500");
  for (int i = 0; i < 7; ++i) z16 += W16("32", "..10", "+0000000000001000");
  z16 += W16("83", "..10", "+0000000000123456");
  c.zeile = z16;
  ASSERT_EQ(GsiMesszeileLesen16(c), 0);
  EXPECT_EQ(c.punktnummer, Wert("0"));
  EXPECT_TRUE(c.t[GsiMessblock::kHz].vorhanden);
  EXPECT_NEAR(c.t[GsiMessblock::kHz].wert.zahl(), 100.0, 1e-9);
  EXPECT_DOUBLE_EQ(c.t[GsiMessblock::kRechts].wert.zahl(), -1.5);
  EXPECT_TRUE(c.t[GsiMessblock::kHoehe].vorhanden);
  EXPECT_DOUBLE_EQ(c.t[GsiMessblock::kHoehe].wert.zahl(), 123.456);
}

// Every measured word in every unit its info may name, GSI-8 and GSI-16: a
// unit the readers convert gives the value in gon or metres, any other
// refuses the line with a reason that names the word and the unit. (A value
// in a unit the readers do not convert, or with a damaged unit digit, was
// read as 0 gon or 0 m, a height 87/88 as its raw digits.)
TEST(GsiMesszeileLesen, JedeEinheitUmgerechnetOderVerweigert) {
  struct Art {
    std::vector<std::pair<std::string, int>> woerter;  // index, triple
    std::map<char, double> werte;                      // by hand from the data 12345678
    std::string name;
    std::string bekannt;
  };
  using M = GsiMessblock;
  const Art arten[] = {{{{"21", M::kHz}, {"22", M::kV}, {"25", M::kHz}},
                        // 123.45678 degrees are 123.45678 / 0.9 = 137.1742 gon.
                        {{'2', 123.45678}, {'3', 137.1742}},
                        "Winkel",
                        "nur 2 = gon und 3 = Grad dezimal"},
                       {{{"31", M::kSchraeg},
                         {"32", M::kHorizontal},
                         {"33", M::kHoehendiff},
                         {"81", M::kRechts},
                         {"82", M::kHoch},
                         {"83", M::kHoehe},
                         {"84", M::kStRechts},
                         {"85", M::kStHoch},
                         {"86", M::kStHoehe},
                         {"87", M::kReflektor},
                         {"88", M::kInstrument}},
                        {{'0', 12345.678}, {'6', 1234.5678}, {'8', 123.45678}},
                        "Strecken, Koordinaten und Höhen",
                        "nur 0 = Meter auf 1 mm, 6 = Meter auf 0,1 mm und 8 = Meter auf 0,01 mm"}};
  int gelesen = 0, verweigert = 0;
  for (const Art& art : arten)
    for (const auto& [index, tripel] : art.woerter)
      for (char einheit : std::string("0123456789."))
        for (bool gsi16 : {false, true}) {
          const std::string wort =
              index + "..1" + einheit + (gsi16 ? "+0000000012345678" : "+12345678");
          const std::string zeile =
              (gsi16 ? W16("11", "0001", "+0000000000000007") : W8("11", "0001", "+00000007")) +
              wort + " ";
          SCOPED_TRACE(zeile);
          GsiMessblock b;
          b.zeile = zeile;
          const int r = gsi16 ? GsiMesszeileLesen16(b) : GsiMesszeileLesen8(b);
          bool unbekannt = false;
          const std::string grund = GsiZeileFehler((gsi16 ? "*" : "") + zeile, &unbekannt);
          const auto wert = art.werte.find(einheit);
          if (wert != art.werte.end()) {
            ++gelesen;
            ASSERT_EQ(r, 0);
            EXPECT_EQ(grund, "");
            EXPECT_FALSE(unbekannt);
            const GsiTripel& t = b.t[static_cast<std::size_t>(tripel)];
            EXPECT_TRUE(t.vorhanden);
            ASSERT_TRUE(t.wert.istZahl());
            EXPECT_NEAR(t.wert.zahl(), wert->second, 1e-9);
            continue;
          }
          ++verweigert;
          EXPECT_EQ(r, -1);
          for (const GsiTripel& t : b.t) EXPECT_FALSE(t.vorhanden);
          EXPECT_TRUE(unbekannt);
          EXPECT_EQ(grund, "Punkt 7: Wort \"" + wort + "\": " + art.name + " in der Einheit \"" +
                               einheit + "\" liest das Programm nicht (" + art.bekannt + ").");
        }
  EXPECT_EQ(gelesen, 2 * (3 * 2 + 11 * 3));
  EXPECT_EQ(verweigert, 2 * (3 * 9 + 11 * 8));
}

// Every word index after the first word of a measurement line: the words
// the readers use are read, any other well-formed word is passed over (a
// word 58 or 72 of a total station, a level's 571 to 574), the line read
// with the words they use and that word stored nowhere; it is named among
// the words passed over. 11 and 41 begin a line and stand nowhere else in
// it.
TEST(GsiMesszeileLesen, JedesWortGelesenOderUebergangen) {
  const std::set<int> winkel = {21, 22, 25}, laengen = {31, 32, 33, 81, 82, 83, 84, 85, 86, 87, 88},
                      texte = {51, 71};
  for (int i = 0; i < 100; ++i)
    for (bool gsi16 : {false, true}) {
      const std::string index = (i < 10 ? "0" : "") + std::to_string(i);
      const std::string info = winkel.count(i) ? ".322" : laengen.count(i) ? "..10" : "....";
      const std::string wort = index + info + (gsi16 ? "+0000000000001234" : "+00001234");
      const std::string zeile =
          (gsi16 ? W16("11", "0001", "+0000000000000007") : W8("11", "0001", "+00000007")) + wort +
          " ";
      SCOPED_TRACE(zeile);
      GsiMessblock b;
      b.zeile = zeile;
      const int r = gsi16 ? GsiMesszeileLesen16(b) : GsiMesszeileLesen8(b);
      bool unbekannt = false;
      const std::string grund = GsiZeileFehler((gsi16 ? "*" : "") + zeile, &unbekannt);
      const GsiWortmenge uebergangen = GsiUebergangeneWoerter((gsi16 ? "*" : "") + zeile);
      if (winkel.count(i) || laengen.count(i) || texte.count(i)) {
        EXPECT_EQ(r, 0);
        EXPECT_EQ(grund, "");
        EXPECT_TRUE(uebergangen.none());
        int vorhanden = 0;
        for (const GsiTripel& t : b.t) vorhanden += t.vorhanden ? 1 : 0;
        EXPECT_EQ(vorhanden, 1);
      } else if (i == 11 || i == 41) {
        EXPECT_EQ(r, -1);
        EXPECT_FALSE(unbekannt);
        EXPECT_EQ(grund, "Punkt 7: Wort \"" + wort +
                             "\" mitten in der Zeile: zwei Zeilen stehen ohne Zeilenende in "
                             "einer.");
      } else {
        EXPECT_EQ(r, 0);
        EXPECT_EQ(grund, "");
        EXPECT_FALSE(unbekannt);
        EXPECT_EQ(b.punktnummer, gsi16 ? Wert("7") : Wert(7.0));
        for (const GsiTripel& t : b.t) EXPECT_FALSE(t.vorhanden || t.nichtGemessen);
        EXPECT_EQ(uebergangen, GsiWortmenge().set(static_cast<std::size_t>(i)));
      }
    }
  // A word passed over is held to the layout of a word: an index of two
  // digits, an info field of digits and ".", its blank; the line ending
  // inside it.
  const std::string anfang = W8("11", "0001", "+00000007");
  const std::string anfang16 = W16("11", "0001", "+0000000000000007");
  struct Fall {
    std::string zeile;
    std::string grund;
  };
  const Fall faelle[] = {
      {anfang + W8("5X", "..16", "+00000344"), "Punkt 7: Unbekanntes Wort \"5X..16+00000344\"."},
      {anfang + W8("58", ".X16", "+00000344"),
       "Punkt 7: Fremdes Zeichen im Infofeld des Wortes \"58.X16+00000344\"."},
      {anfang + "58..16+00000344X21.322+12345670 ",
       "Punkt 7: Nach dem Wort \"58..16+00000344\" steht \"X\" statt des Leerzeichens."},
      {anfang + "58..16+0000034",
       "Punkt 7: Unvollständiges Wort \"58..16+0000034\": die Zeile endet mitten im Wort."},
      {"*" + anfang16 + "72....+0000000OAK07",
       "Punkt 7: Unvollständiges Wort \"72....+0000000OAK07\": die Zeile endet mitten im "
       "Wort."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    EXPECT_EQ(GsiZeileFehler(f.zeile), f.grund);
    GsiMessblock b;
    b.zeile = f.zeile[0] == '*' ? f.zeile.substr(1) : f.zeile;
    EXPECT_EQ(f.zeile[0] == '*' ? GsiMesszeileLesen16(b) : GsiMesszeileLesen8(b), -1);
  }
}

// The words passed over in a file: each named once with the line it first
// stands in, by index; code blocks and lines of other kinds add none.
TEST(GsiUebergangen, EinmalJeDatei) {
  GsiUebergangen u;
  EXPECT_TRUE(u.leer());
  EXPECT_EQ(u.text(), "");
  u.Zeile(W8("41", "0001", "+00000060") + W8("42", "....", "+00000100"), 1);
  u.Zeile("Kopfzeile 72....+00000001", 2);
  EXPECT_TRUE(u.leer());
  u.Zeile(W8("11", "0003", "+00001001") + W8("72", "....", "+0000OAK7") +
              W8("58", "..16", "+00000344") + W8("21", ".322", "+12345670"),
          3);
  u.Zeile("*" + W16("11", "0004", "+0000000000001002") + W16("58", "..16", "+0000000000000344") +
              W16("12", "....", "+0000000000345678"),
          4);
  u.Zeile(W8("11", "0005", "+00000101") + W8("57", "3..0", "+00000000") +
              W8("57", "4..0", "+00090000"),
          5);
  EXPECT_FALSE(u.leer());
  EXPECT_EQ(u.text(),
            "Wörter, die das Programm nicht liest, wurden übersprungen: 12 (erstmals in Zeile 4), "
            "57 (erstmals in Zeile 5), 58 (erstmals in Zeile 3), 72 (erstmals in Zeile 3).");
  MeldungsProtokoll().clear();
  u.Melden("a.gsi");
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text, "Die Datei\ra.gsi\r" + u.text());
  MeldungsProtokoll().clear();
  GsiUebergangen().Melden("b.gsi");
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

// A code block is read by its word indices: 41, 42, 43, ... in this order,
// every word of it up to 17 (41 to 57); a word out of its place refuses the
// block, naming it (the bases of a 57 with 42 and 43 swapped were taken the
// wrong way round, every point 1.1 million m off). The values the program
// reads as numbers are sign and digits, never the number a field begins
// with: a height "+0001.550" in a 61 was 0.00155 m, a damaged point code
// "+000003X5" in a 100 the code -297.
TEST(GsiWoerter, WortfolgeUndZahlwerte) {
  std::string siebzehn = W8("41", "0001", "+00000099");
  for (int i = 42; i <= 57; ++i)
    siebzehn += W8(std::to_string(i), "....", "+000000" + std::to_string(i));
  std::string block;
  GsiCodewerte werte{};
  int anzahl = 0;
  ASSERT_EQ(GsiWoerter8(siebzehn, block, werte, anzahl), 0);
  ASSERT_EQ(anzahl, 17);
  EXPECT_EQ(werte[0], 99.0);
  EXPECT_EQ(werte[9], 50.0);  // word 41 + 9
  EXPECT_EQ(werte[16], 57.0);

  struct Fall {
    std::string zeile;
    std::string grund;  // empty: read
    bool unbekannt;
  };
  const std::string c57 = W8("41", "0001", "+00000057");
  const Fall faelle[] = {
      {siebzehn + W8("58", "....", "+00000058"),
       "Codeblock: Wort \"58....+00000058\": ein Codeblock hat höchstens 17 Wörter.", true},
      {c57 + W8("43", "....", "+05600000") + W8("42", "....", "+04500000"),
       "Codeblock: Wort \"43....+05600000\" an der Stelle des Wortes 42 im Codeblock.", true},
      {c57 + W8("42", "....", "+04500000") + W8("44", "....", "+05600000"),
       "Codeblock: Wort \"44....+05600000\" an der Stelle des Wortes 43 im Codeblock.", true},
      {c57 + W8("42", "....", "+04500000") + W8("42", "....", "+05600000"),
       "Codeblock: Wort \"42....+05600000\" an der Stelle des Wortes 43 im Codeblock.", true},
      // The values read as numbers, by code.
      {W8("41", "0001", "+00000061") + W8("42", "....", "+0001.550") +
           W8("43", "....", "+00001300"),
       "Codeblock: Fremdes Zeichen im Wort \"42....+0001.550\".", false},
      {W8("41", "0001", "+00000061") + W8("42", "....", "+00001550") +
           W8("43", "....", "+0000130X"),
       "Codeblock: Fremdes Zeichen im Wort \"43....+0000130X\".", false},
      {W8("41", "0001", "+00000062") + W8("42", "....", "+00001550") +
           W8("43", "....", "+00001300") + W8("44", "....", "+000-----"),
       "Codeblock: Fremdes Zeichen im Wort \"44....+000-----\".", false},
      {W8("41", "0001", "+00000100") + W8("42", "....", "+00000200") +
           W8("43", "....", "+000003X5"),
       "Codeblock: Fremdes Zeichen im Wort \"43....+000003X5\".", false},
      {W8("41", "0001", "+00000150") + W8("42", "....", "+0000BAUM") +
           W8("43", "....", "+00000305"),
       "", false},
      {W8("41", "0001", "+00000050") + W8("42", "....", "+00001X00"),
       "Codeblock: Fremdes Zeichen im Wort \"42....+00001X00\".", false},
      {W8("41", "0001", "+00000050") + W8("42", "....", "+00001300") +
           W8("43", "....", "+0000BP04"),
       "", false},
      {W8("41", "0001", "+00000075") + W8("42", "....", "+0000BP04") +
           W8("43", "....", "+0000150X"),
       "Codeblock: Fremdes Zeichen im Wort \"43....+0000150X\".", false},
      {W8("41", "0001", "+00000075") + W8("42", "....", "+0000BP04") +
           W8("43", "....", "+00001500"),
       "", false},
      {c57 + W8("42", "....", "+0450000X") + W8("43", "....", "+05600000"),
       "Codeblock: Fremdes Zeichen im Wort \"42....+0450000X\".", false},
      {W8("41", "0001", "+0000006X") + W8("42", "....", "+0000BP04"),
       "Codeblock: Fremdes Zeichen im Wort \"410001+0000006X\".", false},
      {W8("41", "0001", "+00000060") + W8("42", "....", "+0000BP04") +
           W8("43", "....", "+0001.550"),
       "", false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    bool unbekannt = false;
    EXPECT_EQ(GsiZeileFehler(f.zeile, &unbekannt), f.grund);
    EXPECT_EQ(unbekannt, f.unbekannt);
    anzahl = -1;
    EXPECT_EQ(GsiWoerter8(f.zeile, block, werte, anzahl), f.grund.empty() ? 0 : -1);
    if (!f.grund.empty()) {
      EXPECT_EQ(anzahl, 0);
    }
    // GSI-16 alike: each data field widened by eight filling zeros after
    // its sign.
    std::string z16;
    for (std::size_t p = 0; p + 15 <= f.zeile.size(); p += 16) {
      const std::string w = f.zeile.substr(p, 15);
      z16 += w.substr(0, 7) + "00000000" + w.substr(7) + " ";
    }
    EXPECT_EQ(GsiWoerter16(z16, block, werte, anzahl), f.grund.empty() ? 0 : -1);
  }
}

TEST(GsiMesszeileLesen16, LoeschtAlleFlaggen) {
  GsiMessblock b;
  b.t[GsiMessblock::kStRechts].vorhanden = true;  // left over from a GSI-8 line
  b.t[GsiMessblock::kInstrument].vorhanden = true;
  b.zeile = "110001+" + std::string(15, '0') + "7 " + W16("71", "....", "+0000000000000012");
  ASSERT_EQ(GsiMesszeileLesen16(b), 0);
  EXPECT_EQ(b.punktnummer, Wert("7"));
  EXPECT_EQ(b.t[GsiMessblock::kCode].wert, Wert("12"));
  EXPECT_FALSE(b.t[GsiMessblock::kStRechts].vorhanden);
  EXPECT_FALSE(b.t[GsiMessblock::kInstrument].vorhanden);
  b.zeile = "110002+" + std::string(15, '0') + "8 ";
  ASSERT_EQ(GsiMesszeileLesen16(b), 0);
  EXPECT_FALSE(b.t[GsiMessblock::kCode].vorhanden);
}

// A line that ends inside a word (a transfer broken off, a file cut short)
// is no measurement line and no code block: the readers refuse it whole,
// and the rule names the cut word. A whole line, with or without the blank
// of its last word, with blanks or CR LF after it, is read with every word.
// Columns worked out by hand: GSI-8 words at 1, 17, 33, 49 (16 characters
// with the blank), GSI-16 words at 1, 25, 49, 73 (24).
TEST(GsiUnvollstaendigesWort, AbgeschnitteneZeilenWerdenNichtGelesen) {
  const std::string m8 = "110002+00001002 81..10+02400000 82..10+01300000 83..10+00012345 ";
  const std::string m16 =
      "110002+0000000000001002 81..10+0000000002400000 82..10+0000000001300000 "
      "83..10+0000000000012345 ";
  const std::string c8 = "410001+00000057 42....+04500000 43....+05600000 ";
  struct Fall {
    const char* name;
    std::string zeile;
    bool gsi16;
    std::string wort;  // the cut word; empty for a whole line
    int woerter;       // a whole line: its words after the first (code block: all)
  };
  const Fall faelle[] = {
      // Cut 42 characters in, inside the data of word 82.
      {"in 82", m8.substr(0, 42), false, "82..10+013", 0},
      {"in 83", m8.substr(0, 58), false, "83..10+000", 0},
      {"Index von 83", m8.substr(0, 49), false, "8", 0},
      {"Info von 81", m8.substr(0, 20), false, "81..", 0},
      {"im ersten Wort", "110002+0000100 ", false, "110002+0000100", 0},
      {"Nullen am Ende", m8.substr(0, 48) + std::string(3, '\0'), false, std::string(3, '\0'), 0},
      {"GSI-16 in 82", m16.substr(0, 60), true, "82..10+00000", 0},
      {"GSI-16 in 83", m16.substr(0, 80), true, "83..10+0", 0},
      {"Codeblock", c8.substr(0, 43), false, "43....+0560", 0},
      {"ganz", m8, false, "", 3},
      {"ohne Leerzeichen am Ende", m8.substr(0, 63), false, "", 3},
      {"Leerzeichen danach", m8 + "   ", false, "", 3},
      {"CR LF danach", m8 + "\r\n", false, "", 3},
      {"drei Wörter", m8.substr(0, 47), false, "", 2},
      {"GSI-16 ganz", m16.substr(0, 95), true, "", 3},
      {"Codeblock ganz", c8, false, "", 3},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string& wort = f.wort;
    EXPECT_EQ(GsiUnvollstaendigesWort(f.zeile, f.gsi16), wort);
    const bool codeblock = f.zeile[0] == '4';
    std::string block;
    GsiCodewerte werte{};
    int anzahl = -5;
    const int w = f.gsi16 ? GsiWoerter16(f.zeile, block, werte, anzahl)
                          : GsiWoerter8(f.zeile, block, werte, anzahl);
    GsiMessblock b;
    b.zeile = f.zeile;
    const int m = f.gsi16 ? GsiMesszeileLesen16(b) : GsiMesszeileLesen8(b);
    if (codeblock) {
      EXPECT_EQ(m, -1);
      EXPECT_EQ(w, wort.empty() ? 0 : -1);
      EXPECT_EQ(anzahl, wort.empty() ? f.woerter : 0);
      if (wort.empty()) {
        EXPECT_EQ(werte[0], 57.0);
        EXPECT_EQ(werte[1], 4500000.0);
        EXPECT_EQ(werte[2], 5600000.0);
      }
      continue;
    }
    EXPECT_EQ(w, -1);
    EXPECT_EQ(GsiZeileFehler((f.gsi16 ? "*" : "") + f.zeile).empty(), wort.empty());
    if (!wort.empty()) {
      EXPECT_EQ(m, -1);
      for (const GsiTripel& t : b.t) EXPECT_FALSE(t.vorhanden);
      continue;
    }
    ASSERT_EQ(m, 0);
    EXPECT_EQ(BibTextAusWert(b.punktnummer), "1002");
    EXPECT_DOUBLE_EQ(b.t[GsiMessblock::kRechts].wert.zahl(), 2400.0);
    EXPECT_DOUBLE_EQ(b.t[GsiMessblock::kHoch].wert.zahl(), 1300.0);
    EXPECT_EQ(b.t[GsiMessblock::kHoehe].vorhanden, f.woerter == 3);
    if (f.woerter == 3) {
      EXPECT_DOUBLE_EQ(b.t[GsiMessblock::kHoehe].wert.zahl(), 12.345);
    }
  }
  // The reason as the file readers give it, with the line's point.
  EXPECT_EQ(GsiZeileFehler(m8.substr(0, 42)),
            "Punkt 1002: Unvollständiges Wort \"82..10+013\": die Zeile endet mitten im Wort.");
  EXPECT_EQ(GsiZeileFehler("*" + m16.substr(0, 60)),
            "Punkt 1002: Unvollständiges Wort \"82..10+00000\": die Zeile endet mitten im Wort.");
  EXPECT_EQ(GsiZeileFehler(c8.substr(0, 43)),
            "Codeblock: Unvollständiges Wort \"43....+0560\": die Zeile endet mitten im Wort.");
  EXPECT_EQ(GsiZeileFehler("110002+0000100 "),
            "Meßzeile: Unvollständiges Wort \"110002+0000100\": die Zeile endet mitten im Wort.");
  EXPECT_EQ(GsiZeileFehler(m8), "");
  EXPECT_EQ(GsiZeileFehler("*" + m16), "");
  // A line of text without GSI words is no concern of the rule; a line that
  // begins as a record and is shorter than a word was broken off inside its
  // first word.
  EXPECT_EQ(GsiZeileFehler("Kopfzeile 1"), "");
  EXPECT_EQ(GsiZeileFehler("11000"),
            "Meßzeile: Unvollständiges Wort \"11000\": die Zeile endet mitten im Wort.");
}

// The "not measured" mark of a data field, as instruments write it: sign,
// filling zeros, then only dashes. A digit damaged into a dash
// ("+1234567-") is no mark.
TEST(GsiNichtGemessen, Datenfelder) {
  struct Fall {
    const char* daten;
    bool markiert;
  };
  const Fall faelle[] = {
      {"+000-----", true},           // GSI-8: zeros, then dashes
      {"+--------", true},           // GSI-8: sign and only dashes
      {"---------", true},           // only dashes
      {"-0000----", true},           // minus sign
      {"+00000000000-----", true},   // GSI-16
      {"+----------------", true},   // GSI-16: sign and only dashes
      {"+0000000-", true},           // a single dash at the end
      {"+00001000", false},          // a number
      {"+00000000", false},          // zero
      {"+1234567-", false},          // the last digit damaged into a dash
      {"+001-----", false},          // a digit before the dashes
      {"+00000000000012--", false},  // GSI-16: digits before the dashes
      {"-00001000", false},          // a negative number
      {"+00000000000A1234", false},  // letters
      {"+000000-----00000", false},  // digits after the dashes
      {"+0000-0--", false},          // a digit between the dashes
      {"+-------0", false},          // a digit at the end
      {"000------", false},          // no sign
      {"+0000 ----", false},         // a blank
      {"+****----", false},          // stars
      {".........", false},          // no unit, no value
      {"+", false},                  // a sign alone
      {"", false},
  };
  for (const Fall& f : faelle) EXPECT_EQ(GsiNichtGemessen(f.daten), f.markiert) << f.daten;
}

// A marked word counts as absent in both word lengths and for every word index
// the reader takes: flag false, value that of a missing word (words 81-86 of
// GSI-8, 81-83 of GSI-16: 0; the others as the caller had them).
TEST(GsiMesszeileLesen, NichtGemessenIstAbwesend) {
  struct Fall {
    const char* index;
    const char* info;
    int tripel;
    bool gsi16;  // also read by the GSI-16 reader
    bool nullGesetzt8, nullGesetzt16;
  };
  const Fall faelle[] = {
      {"21", ".322", GsiMessblock::kHz, true, false, false},
      {"25", ".322", GsiMessblock::kHz, false, false, false},
      {"22", ".322", GsiMessblock::kV, true, false, false},
      {"31", "..10", GsiMessblock::kSchraeg, true, false, false},
      {"32", "..10", GsiMessblock::kHorizontal, true, false, false},
      {"33", "..10", GsiMessblock::kHoehendiff, true, false, false},
      {"71", "....", GsiMessblock::kCode, true, false, false},
      {"81", "..10", GsiMessblock::kRechts, true, true, true},
      {"82", "..10", GsiMessblock::kHoch, true, true, true},
      {"83", "..10", GsiMessblock::kHoehe, true, true, true},
      {"84", "..10", GsiMessblock::kStRechts, false, true, false},
      {"85", "..10", GsiMessblock::kStHoch, false, true, false},
      {"86", "..10", GsiMessblock::kStHoehe, false, true, false},
      {"87", "..10", GsiMessblock::kReflektor, false, false, false},
      {"88", "..10", GsiMessblock::kInstrument, false, false, false},
  };
  const char* marken8[] = {"+000-----", "+--------", "---------"};
  const char* marken16[] = {"+00000000000-----", "+----------------", "-----------------"};
  const std::string anfang8 = W8("11", "0001", "+00000007");
  const std::string anfang16 = W16("11", "0001", "+0000000000000007");
  for (const Fall& f : faelle) {
    for (int breite : {8, 16}) {
      if (breite == 16 && !f.gsi16) continue;
      for (const char* marke : breite == 8 ? marken8 : marken16) {
        SCOPED_TRACE(std::string(f.index) + " " + marke);
        GsiMessblock b;
        for (auto& t : b.t) t.wert = Wert(42.0);  // the caller's values
        b.zeile = (breite == 8 ? anfang8 : anfang16) + W8(f.index, f.info, marke);
        ASSERT_EQ(breite == 8 ? GsiMesszeileLesen8(b) : GsiMesszeileLesen16(b), 0);
        const GsiTripel& t = b.t[f.tripel];
        EXPECT_FALSE(t.vorhanden);
        EXPECT_TRUE(t.nichtGemessen);
        const bool null = breite == 8 ? f.nullGesetzt8 : f.nullGesetzt16;
        EXPECT_EQ(t.wert, Wert(null ? 0.0 : 42.0));
        for (int k = 0; k < GsiMessblock::kAnzahl; ++k) {
          if (k == f.tripel) continue;
          EXPECT_FALSE(b.t[k].vorhanden || b.t[k].nichtGemessen) << k;
        }
      }
    }
  }
}

TEST(GsiMesszeileLesen, NichtGemessenNebenWerten) {
  // A mark does not undo a value of the same word index, and a value after a
  // mark is taken; the flags of a mark are cleared at the next call.
  GsiMessblock b;
  b.zeile = W8("11", "0001", "+00000001") + W8("83", "..10", "+00001500") +
            W8("83", "..10", "+000-----") + W8("87", "..10", "+--------") +
            W8("87", "..10", "+00001600") + W8("71", "....", "+000-----");
  ASSERT_EQ(GsiMesszeileLesen8(b), 0);
  EXPECT_TRUE(b.t[GsiMessblock::kHoehe].vorhanden);
  EXPECT_FALSE(b.t[GsiMessblock::kHoehe].nichtGemessen);
  EXPECT_DOUBLE_EQ(b.t[GsiMessblock::kHoehe].wert.zahl(), 1.5);
  EXPECT_TRUE(b.t[GsiMessblock::kReflektor].vorhanden);
  EXPECT_FALSE(b.t[GsiMessblock::kReflektor].nichtGemessen);
  EXPECT_DOUBLE_EQ(b.t[GsiMessblock::kReflektor].wert.zahl(), 1.6);
  EXPECT_FALSE(b.t[GsiMessblock::kCode].vorhanden);
  EXPECT_TRUE(b.t[GsiMessblock::kCode].nichtGemessen);
  b.zeile = W8("11", "0002", "+00000002");
  ASSERT_EQ(GsiMesszeileLesen8(b), 0);
  EXPECT_FALSE(b.t[GsiMessblock::kCode].nichtGemessen);

  // Garbage is no mark, and no number either: the numeric reading would
  // stop at the first character that cannot continue the number and give
  // another value, so the line is refused and none of its words is read.
  GsiMessblock c;
  for (const std::string& wort :
       {W16("83", "..10", "+000000-----00000"), W16("82", "..10", "+00000000000A1234")}) {
    c.zeile = W16("11", "0001", "+0000000000000001") + wort;
    EXPECT_EQ(GsiMesszeileLesen16(c), -1) << wort;
    for (const GsiTripel& t : c.t) EXPECT_FALSE(t.vorhanden) << wort;
  }
  // Word 51 keeps its raw text, dashes included.
  c.zeile = W16("11", "0001", "+0000000000000001") + W16("51", "..1.", "+00000000000-----");
  ASSERT_EQ(GsiMesszeileLesen16(c), 0);
  EXPECT_TRUE(c.t[GsiMessblock::kPpm].vorhanden);
}

TEST(GsiWoerter8, CodeblockUndMesszeile) {
  std::string block;
  GsiCodewerte werte{};
  int anzahl = -1;
  std::string z =
      W8("41", "0001", "+00000061") + W8("42", "....", "+00001500") + W8("43", "....", "+00001300");
  ASSERT_EQ(GsiWoerter8(z, block, werte, anzahl), 0);
  EXPECT_EQ(block, "0001");
  EXPECT_EQ(anzahl, 3);
  EXPECT_EQ(werte[0], 61);
  EXPECT_EQ(werte[1], 1500);
  EXPECT_EQ(werte[2], 1300);
  EXPECT_EQ(GsiWoerter8(W8("11", "0001", "+00000001"), block, werte, anzahl), -1);
  EXPECT_EQ(anzahl, 0);
}

// The one read of a data field that may name a point, the point number of
// a measurement line and a code block's station number alike: blanks
// before the digits fill the field like zeros ("+     100" is 100, where a
// code block read it as 0); a blank or tab that is no filling, and a sign
// after the filling that no writer puts there, refuse the line naming the
// word: each gave another number ("+0000100 " from 1001 read as 100,
// "+0000 001" as 1, "+     -00" from 100 written back as 0). A blank or
// dash between the characters of a text is part of it.
TEST(GsiDatenfeld, PunktnummerUndStationGleichGelesen) {
  struct Fall {
    std::string feld;  // sign and data
    bool gsi16;
    Wert nummer;       // word 11 as read; empty: refused
    std::string grund;  // the reason after "Punkt ...: " / "Codeblock: "
  };
  const std::string leer = "Leer- oder Tabulatorzeichen im Datenfeld des Wortes ";
  const std::string vorzeichen = "Vorzeichen nach den füllenden Nullen im Wort ";
  const Fall faelle[] = {
      {"+00000100", false, Wert(100.0), ""},
      {"+ 0000100", false, Wert(100.0), ""},
      {"+     100", false, Wert(100.0), ""},
      {"+00001 01", false, Wert("1 01"), ""},
      {"+000012-3", false, Wert("12-3"), ""},
      {"+   00A17", false, Wert("A17"), ""},
      {"+0000 001", false, Wert(), leer},
      {"+0000100 ", false, Wert(), leer},
      {"+0000\t001", false, Wert(), leer},
      {"+     -00", false, Wert(), vorzeichen},
      {"+0000-123", false, Wert(), vorzeichen},
      {"+0000+123", false, Wert(), vorzeichen},
      {"+             100", true, Wert("100"), ""},
      {"+ 00000000000A017", true, Wert("A017"), ""},
      {"+00000000000000-7", true, Wert("-7"), ""},
      {"+0000000000000 01", true, Wert(), leer},
      {"+0000000000000-00", true, Wert(), vorzeichen},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.feld);
    // Word 11 of a measurement line.
    const std::string zeile =
        f.gsi16 ? "11" + std::string("0001") + f.feld + " 81..00+0000000000001000 "
                : "110001" + f.feld + " 81..00+00001000 ";
    GsiMessblock b;
    b.zeile = zeile;
    const int r = f.gsi16 ? GsiMesszeileLesen16(b) : GsiMesszeileLesen8(b);
    // The station number of a code block 60, a word after it.
    const std::string block =
        f.gsi16 ? W16("41", "0002", "+0000000000000060") + "42...." + f.feld + " " +
                      W16("43", "....", "+0000000000000000")
                : W8("41", "0002", "+00000060") + "42...." + f.feld + " " +
                      W8("43", "....", "+00000000");
    std::string blocknummer;
    GsiCodewerte werte{};
    GsiCodetexte mitText;
    int anzahl = 0;
    const int rb = f.gsi16 ? GsiWoerter16(block, blocknummer, werte, anzahl, &mitText)
                           : GsiWoerter8(block, blocknummer, werte, anzahl, &mitText);
    if (f.grund.empty()) {
      ASSERT_EQ(r, 0);
      EXPECT_EQ(b.punktnummer, f.nummer);
      ASSERT_EQ(rb, 0);
      EXPECT_EQ(BibTextAusWert(mitText[1]), BibTextAusWert(f.nummer));
      continue;
    }
    EXPECT_EQ(r, -1);
    EXPECT_EQ(rb, -1);
    EXPECT_EQ(GsiZeileFehler((f.gsi16 ? "*" : "") + zeile),
              "Meßzeile: " + f.grund + "\"110001" + f.feld + "\".");
    EXPECT_EQ(GsiZeileFehler((f.gsi16 ? "*" : "") + block),
              "Codeblock: " + f.grund + "\"42...." + f.feld + "\".");
  }
  // Word 51, carried as it stands: a blank in it splits it.
  EXPECT_EQ(GsiZeileFehler(W8("11", "0001", "+00000007") + "51....+0000 034 "),
            "Punkt 7: " + leer + "\"51....+0000 034\".");
  EXPECT_EQ(GsiZeileFehler(W8("11", "0001", "+00000007") + "51....+0000+034 "), "");
}

// The value of a code block that may be a point number (the station of a
// 60) keeps its text unless it is a whole number, as the point number of a
// measurement line does; a whole number, a negative value (a measurement)
// and the "not measured" mark are numbers.
TEST(GsiWoerter, WerteMitText) {
  struct Fall {
    const char* daten;  // data of word 42 (sign included)
    bool gsi16;
    double zahl;  // the number of a field that is one as a whole, else 0
    Wert mitText;
  } faelle[] = {
      {"+0000BP04", false, 0, Wert("BP04")},
      {"+000012AB", false, 0, Wert("12AB")},
      {"+00000002", false, 2, Wert(2.0)},
      {"+00001234", false, 1234, Wert(1234.0)},
      {"-00001500", false, -1500, Wert(-1500.0)},
      {"+000012-3", false, 0, Wert("12-3")},
      {"+00005.10", false, 5.1, Wert("5.10")},
      {"+000001,5", false, 0, Wert("1,5")},
      {"+00012 34", false, 0, Wert("12 34")},
      {"+00000.50", false, 0.5, Wert("0.50")},
      {"-0001.500", false, -1.5, Wert(-1.5)},
      {"+000-----", false, 0, Wert(0.0)},  // not measured: no value
      {"+001-----", false, 0, Wert("1-----")},  // no mark: a text
      // Blanks filling the field, as the point number of a measurement
      // line reads them.
      {"+ 0000100", false, 100, Wert(100.0)},
      {"+     100", false, 100, Wert(100.0)},
      {"+             100", true, 100, Wert(100.0)},
      {"+ 00000000000A017", true, 0, Wert("A017")},
      {".........", false, 0, Wert(0.0)},
      {"+000000000000BP04", true, 0, Wert("BP04")},
      {"+A000000000000001", true, 0, Wert("A000000000000001")},
      {"+0000000000000100", true, 100, Wert(100.0)},
      {"+00000000000012-3", true, 0, Wert("12-3")},
      {"+0000000000005.10", true, 5.1, Wert("5.10")},
      {"+00000000000001,5", true, 0, Wert("1,5")},
      {"-000000000001.500", true, -1.5, Wert(-1.5)},
      {"+00000000000-----", true, 0, Wert(0.0)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.daten);
    const std::string z = f.gsi16
                              ? W16("41", "0001", "+0000000000000060") + W16("42", "....", f.daten)
                              : W8("41", "0001", "+00000060") + W8("42", "....", f.daten);
    std::string block;
    GsiCodewerte werte{};
    GsiCodetexte mitText;
    int anzahl = 0;
    ASSERT_EQ(f.gsi16 ? GsiWoerter16(z, block, werte, anzahl, &mitText)
                      : GsiWoerter8(z, block, werte, anzahl, &mitText),
              0);
    ASSERT_EQ(anzahl, 2);
    EXPECT_EQ(werte[0], 60);
    EXPECT_EQ(mitText[0], Wert(60.0));
    EXPECT_DOUBLE_EQ(werte[1], f.zahl);
    EXPECT_EQ(mitText[1], f.mitText);
  }
}

TEST(GsiFelder, InfoFeldUndWert8) {
  EXPECT_EQ(GsiInfoFeld(Wert(1.0)), "0001");
  EXPECT_EQ(GsiInfoFeld(Wert(9999.0)), "9999");
  EXPECT_EQ(GsiInfoFeld(Wert(10000.0)), "....");
  EXPECT_EQ(GsiInfoFeld(Wert()), "....");
  EXPECT_EQ(GsiInfoFeld(Wert("A1")), "....");
  EXPECT_EQ(GsiInfoFeld(Wert(-7.0)), "0007");
  EXPECT_EQ(GsiInfoFeld(Wert("0012")), "0012");

  bool passt = false;
  EXPECT_EQ(GsiWert8(Wert(0.0), &passt), "+00000000");
  EXPECT_TRUE(passt);
  EXPECT_EQ(GsiWert8(Wert(-15.0)), "-00000015");
  EXPECT_EQ(GsiWert8(Wert("A12")), "+00000A12");
  EXPECT_EQ(GsiWert8(Wert()), ".........");
  GsiWert8(Wert(123456789.0), &passt);
  EXPECT_FALSE(passt);  // a writer refuses it
  GsiWert8(Wert("ABCDEFGHI"), &passt);
  EXPECT_FALSE(passt);
  GsiWert8(Wert("P\xC3\xA4"
                "1"),
           &passt);  // an umlaut is one byte on disk
  EXPECT_FALSE(passt);
}

TEST(GsiFelder, WortSchreiben8) {
  EXPECT_EQ(GsiWortSchreiben8(true, "81", "..10", Wert(2.0625)), W8("81", "..10", "+00002063"));
  EXPECT_EQ(GsiWortSchreiben8(true, "21", ".322", Wert(123.456789)), W8("21", ".322", "+12345679"));
  EXPECT_EQ(GsiWortSchreiben8(true, "21", "...9", Wert(1.0)), W8("21", "...9", "........."));
  EXPECT_EQ(GsiWortSchreiben8(false, "21", ".322", Wert(1.0)), "");
  EXPECT_EQ(GsiWortSchreiben8(true, "81", "..16", Wert(1.23456)), W8("81", "..16", "+00012346"));
  EXPECT_EQ(GsiWortSchreiben8(true, "81", "..18", Wert(-1.5)), W8("81", "..18", "-00150000"));
  EXPECT_EQ(GsiWertRunden(Wert(-2.5)), -2.0);
  EXPECT_EQ(GsiWertRunden(Wert("12.5")), 12.5);
}

// GSI-8 point numbers and codes: a field that holds a whole number gives
// that number (its filling zeros dropped), any other field its own text; the
// writer puts such a text back as it is, so that it reads back unchanged.
TEST(GsiMesszeile8, NummernUndCodesBehaltenIhrenText) {
  struct Fall {
    const char* feld;  // sign and 8 data characters
    Wert nummer;       // word 11 as read
    const char* code;  // word 71 as read
  };
  const Fall faelle[] = {
      {"+00000012", Wert(12.0), "12"},       {"-00000012", Wert(-12.0), "-12"},
      {"+000012-3", Wert("12-3"), "12-3"},   {"+00005.10", Wert("5.10"), "5.10"},
      {"+000005.1", Wert("5.1"), "5.1"},     {"+000001,5", Wert("1,5"), "1,5"},
      {"+00012 34", Wert("12 34"), "12 34"}, {"+0000BAUM", Wert("BAUM"), "BAUM"},
      {"+0000A123", Wert("A123"), "A123"},   {"+000000.5", Wert("0.5"), "0.5"},
      {"+00000000", Wert(0.0), "0"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.feld);
    GsiMessblock b;
    b.zeile = W8("11", "0001", f.feld) + W8("71", "....", f.feld);
    ASSERT_EQ(GsiMesszeileLesen8(b), 0);
    EXPECT_EQ(b.punktnummer, f.nummer);
    ASSERT_TRUE(b.t[GsiMessblock::kCode].vorhanden);
    EXPECT_EQ(b.t[GsiMessblock::kCode].wert, Wert(f.code));
    // Written from the texts, read back: the same number and code.
    GsiMessblock c;
    c.blocknummer = Wert(1.0);
    c.punktnummer = Wert(BibTextAusWert(f.nummer));
    c.t[GsiMessblock::kCode] = {true, "....", Wert(f.code)};
    ASSERT_EQ(GsiMesszeileSchreiben(c), 0);
    ASSERT_EQ(GsiMesszeileLesen8(c), 0);
    EXPECT_EQ(BibTextAusWert(c.punktnummer), BibTextAusWert(f.nummer));
    EXPECT_EQ(c.t[GsiMessblock::kCode].wert, Wert(f.code));
  }
  // The fields the writer makes of the texts: a whole number as a number,
  // anything else as it is, filled with zeros.
  EXPECT_EQ(GsiWert8(Wert("007")), "+00000007");
  EXPECT_EQ(GsiWert8(Wert("-12")), "-00000012");
  EXPECT_EQ(GsiWert8(Wert("12-3")), "+000012-3");
  EXPECT_EQ(GsiWert8(Wert("5.10")), "+00005.10");
  EXPECT_EQ(GsiWert8(Wert("1,5")), "+000001,5");
  EXPECT_EQ(GsiWert8(Wert(5.1)), "+000005.1");  // a number as before
}

TEST(GsiMesszeileSchreiben, NurPunktnummerUndReihenfolge) {
  GsiMessblock b;
  b.blocknummer = Wert(3.0);
  b.punktnummer = Wert("100");
  ASSERT_EQ(GsiMesszeileSchreiben(b), 0);
  EXPECT_EQ(b.zeile, W8("11", "0003", "+00000100"));
  EXPECT_EQ(b.zeile.size(), 16u);

  auto an = [&](int k, const char* info, Wert w) {
    b.t[k].vorhanden = true;
    b.t[k].info = info;
    b.t[k].wert = w;
  };
  an(GsiMessblock::kCode, "1234", Wert("60"));
  an(GsiMessblock::kReflektor, "..10", Wert(1.5));
  an(GsiMessblock::kInstrument, "..10", Wert(1.6));
  an(GsiMessblock::kRechts, "..10", Wert(1.0));
  ASSERT_EQ(GsiMesszeileSchreiben(b), 0);
  EXPECT_EQ(b.zeile, W8("11", "0003", "+00000100") + W8("81", "..10", "+00001000") +
                         W8("88", "..10", "+00001600") + W8("87", "..10", "+00001500") +
                         W8("71", "....", "+00000060"));

  std::string fehler;
  an(GsiMessblock::kRechts, "..10", Wert(4512345.678));
  EXPECT_EQ(GsiMesszeileSchreiben(b, &fehler), -1);
  EXPECT_EQ(b.zeile, "");
  EXPECT_NE(fehler.find("81"), std::string::npos);
}

TEST(GsiZeileSchreiben, Codeblock) {
  std::string z, fehler;
  ASSERT_EQ(GsiZeileSchreiben(z, Wert(5.0), {Wert(100.0), Wert(200.0), Wert(305.0)}, 3), 0);
  EXPECT_EQ(z, W8("41", "0005", "+00000100") + W8("42", "....", "+00000200") +
                   W8("43", "....", "+00000305"));
  ASSERT_EQ(GsiZeileSchreiben(z, Wert(5.0), {}, 0), 0);
  EXPECT_EQ(z, "");
  EXPECT_EQ(GsiZeileSchreiben(z, Wert(5.0), {Wert(123456789.0)}, 1, &fehler), -1);
  EXPECT_FALSE(fehler.empty());

  // The longest block: 17 words, word indexes 41 to 57; 18 are refused.
  std::vector<Wert> werte(18, Wert(7.0));
  ASSERT_EQ(GsiZeileSchreiben(z, Wert(1.0), werte, 17), 0);
  EXPECT_EQ(z.size(), 17u * 16u);
  EXPECT_EQ(z.substr(16, 16), W8("42", "....", "+00000007"));
  EXPECT_EQ(z.substr(16 * 16), W8("57", "....", "+00000007"));
  EXPECT_EQ(GsiZeileSchreiben(z, Wert(1.0), werte, 18, &fehler), -1);
  EXPECT_EQ(z, "");
}

TEST(GsiKoordinatenzeile16, AufbauUndRunden) {
  std::string z, fehler;
  ASSERT_EQ(GsiKoordinatenzeile16(1, "12", 4512345.678, 5612345.6784, -12.5, "5", z), 0);
  EXPECT_EQ(z,
            "*110001+"
            "0000000000000012"
            " 81...0"
            "+0000004512345678"
            " 82...0"
            "+0000005612345678"
            " 83...0"
            "-0000000000012500"
            " 71....+"
            "0000000000000005");
  EXPECT_EQ(z.size(), 120u);
  EXPECT_EQ(GsiKoordinatenzeile16(1, std::string(17, '1'), 1, 2, 3, "", z, &fehler), -1);
  EXPECT_NE(fehler.find("16"), std::string::npos);
  EXPECT_EQ(GsiKoordinatenzeile16(1,
                                  "P\xC3\xA4"
                                  "1",
                                  1, 2, 3, "", z, &fehler),
            -1);
  EXPECT_EQ(GsiKoordinatenzeile16(1, "1", 1e14, 2, 3, "", z, &fehler), -1);
  EXPECT_EQ(z, "");
}

TEST(GsiTexthilfen, FuehrendeNullen) {
  EXPECT_EQ(GsiFuehrendeNullenWeg8("000120"), "120");
  EXPECT_EQ(GsiFuehrendeNullenWeg8("0000"), "");
  EXPECT_EQ(GsiFuehrendeNullenWeg16("+000A0"), "A0");
  EXPECT_EQ(GsiFuehrendeNullenWeg16("+0000"), "0");
  // A data field is a number as a whole, or none: never the number it
  // begins with.
  EXPECT_EQ(GsiZahl("+00000012"), 12.0);
  EXPECT_EQ(GsiZahl("-0001.500"), -1.5);
  EXPECT_EQ(GsiZahl(" -00000015 "), -15.0);
  for (const char* keine : {".........", "-0000015A", "+000012-3", "+00012 34", "+000-----", "+",
                            "", "+00001.2.3", "+0000015 ."})
    EXPECT_EQ(GsiZahl(keine), std::nullopt) << keine;
}

}  // namespace
