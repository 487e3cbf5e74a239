// GSI files (Dateiformatcode 4) through the coordinate-file reader: a round
// trip of GSI-8 lines with code blocks and GSI-16 lines, and hostile lines
// (empty, short, overlong, binary, wrong record kind, non-numeric and "*"
// data) with CR LF, LF and CR line ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "TestSupport.h"
#include "instruments/GSImodul.h"
#include "instruments/GsiAbsteckung.h"
#include "instruments/GsiKonverter.h"
#include "instruments/GsiKoordinatenzeilen.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"

namespace {

struct Punkt {
  std::string pnr;
  double r, h, z;
  std::string code;
};

const std::vector<Punkt> kPunkte = {{"1", 12345.678, 23456.789, 101.5, "5"},
                                    {"A17", -500.25, 12.0, 0.0, "5"},
                                    {"30001", 0.5, 0.25, 7.0, "12"}};

std::string W8(const std::string& idx, const std::string& info, const std::string& daten) {
  return idx + info + daten + " ";
}

std::vector<std::string> Gsi8Zeilen() {
  GsiSchreibenBeginnen();
  long n = 1;
  std::vector<std::string> zeilen;
  for (const Punkt& p : kPunkte) {
    std::string block, mess;
    EXPECT_EQ(UtilGsiZeileFormatieren(n, p.pnr, p.r, p.h, p.z, p.code, 1, 1, 1, block, mess), 0);
    if (!block.empty()) zeilen.push_back(block);
    zeilen.push_back(mess);
  }
  return zeilen;
}

class GsiDatei : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    GsiZuruecksetzen();
    GsiDateiformatRegistrieren();
  }
  void Lesen(const std::string& inhalt, const std::vector<Punkt>& erwartet, const char* was) {
    auto ordner = testsupport::FrischerOrdner("gsi");
    std::string name = (ordner / "a.gsi").string();
    {
      std::ofstream f(name, std::ios::binary);
      f << inhalt;
    }
    ASSERT_EQ(DateiKoordinatenLesen(name, 1, 4), 0) << was;
    ASSERT_EQ(Kor().KorAnzahl(), static_cast<int>(erwartet.size())) << was;
    for (const Punkt& p : erwartet) {
      int i = Kor().SlotZuSchluessel(p.pnr);
      ASSERT_GE(i, 0) << p.pnr << " " << was;
      EXPECT_DOUBLE_EQ(Kor().KorRechts(i), p.r) << p.pnr;
      EXPECT_DOUBLE_EQ(Kor().KorHoch(i), p.h) << p.pnr;
      EXPECT_DOUBLE_EQ(Kor().KorHoehe(i), p.z) << p.pnr;
      EXPECT_EQ(Kor().KorSymbol(i), p.code) << p.pnr << " " << was;
    }
  }
};

TEST_F(GsiDatei, RundreiseGsi8UndGsi16) {
  std::string inhalt;
  for (const std::string& z : Gsi8Zeilen()) inhalt += z + "\r\n";
  Lesen(inhalt, kPunkte, "GSI-8");

  inhalt.clear();
  for (size_t i = 0; i < kPunkte.size(); ++i) {
    const Punkt& p = kPunkte[i];
    std::string z;
    ASSERT_EQ(UtilGsi16ZeileFormatieren(static_cast<long>(i + 1), p.pnr, 4500000.0 + p.r,
                                        5600000.0 + p.h, p.z, p.code, z),
              0);
    inhalt += z + "\r\n";
  }
  std::vector<Punkt> erwartet = kPunkte;
  for (Punkt& p : erwartet) {
    p.r += 4500000.0;
    p.h += 5600000.0;
  }
  Lesen(inhalt, erwartet, "GSI-16");
}

TEST_F(GsiDatei, Codeblock57GibtDieBasisZurueck) {
  // Bases 4500000 / 5600000 split off, as the GSI export writes them.
  std::string inhalt = W8("41", "0001", "+00000057") + W8("42", "....", "+04500000") +
                       W8("43", "....", "+05600000") + "\r\n";
  for (const std::string& z : Gsi8Zeilen()) inhalt += z + "\r\n";
  std::vector<Punkt> erwartet = kPunkte;
  for (Punkt& p : erwartet) {
    p.r += 4500000.0;
    p.h += 5600000.0;
  }
  Lesen(inhalt, erwartet, "Basis 57");
}

TEST_F(GsiDatei, FeindlicheZeilenWerdenUebersprungen) {
  // Stray bytes of every value but NUL (a file with a NUL is no text file
  // and is refused whole by the reader) and Ctrl-Z (one followed by more
  // data refuses the file).
  std::string binaer;
  for (int i = 1; i < 256; ++i)
    if (i != 0x1a) binaer += static_cast<char>(i);
  // Lines taken whole as what they are and giving no point: text without
  // GSI words, a code block of another kind, observations only, positions
  // marked "not measured".
  const std::vector<std::string> feindlich = {
      "", std::string(1 << 20, 'x'), binaer,
      W8("41", "0001", "+00000058") + W8("42", "....", "+00004500") +
          W8("43", "....", "+00005600"),                              // foreign block
      W8("11", "0001", "+00000099") + W8("21", ".322", "+10000000"),  // no coordinates
      // Marked "not measured": no position, so no point.
      W8("11", "0001", "+00000095") + W8("81", "..10", "+--------") + W8("82", "..10", "+00001000"),
      W8("11", "0001", "+00000094") + W8("81", "..10", "+00001000") + W8("82", "..10", "+000-----"),
      "*" + W8("11", "0001", "+0000000000000093") + W8("81", "..10", "+00000000000-----") +
          W8("82", "..10", "+0000000000001000")};
  const std::vector<std::string> zeilen = testsupport::ZwischenFeindlichen(Gsi8Zeilen(), feindlich);
  for (const auto& [ende, name] : testsupport::kZeilenenden) {
    GsiZuruecksetzen();
    Lesen(testsupport::ZeilenVerbinden(zeilen, ende), kPunkte, name);
  }
}

// Lines that cannot be taken whole refuse the file, each among whole ones:
// nothing of the file is read, and the message names the line's point and
// why. Each was passed over in silence, and some of them are points: a
// line that begins as a record broken off in its first word, words that do
// not begin with word 11, letters, "*" or an unknown unit in a coordinate
// word, dashes that are no "not measured" mark.
TEST_F(GsiDatei, FeindlicheZeilenWerdenVerweigert) {
  struct Fall {
    std::string zeile;
    std::string grund;  // by hand: the reason after "Fehler in Zeile 2 ..."
  };
  const std::vector<Fall> faelle = {
      {"11", "Meßzeile: Unvollständiges Wort \"11\": die Zeile endet mitten im Wort."},
      {"*", "Meßzeile: Unvollständiges Wort \"*\": die Zeile endet mitten im Wort."},
      // Whole words of "0" without the blank between them.
      {"11" + std::string((1 << 20) - 2, '0'),
       "Punkt 0: Nach dem Wort \"110000000000000\" steht \"0\" statt des Leerzeichens."},
      {W8("21", "0001", "+00000001") + W8("81", "..10", "+00001000"),
       "Zeile mit GSI-Wörtern, die nicht mit dem Wort 11 oder 41 beginnt: "
       "\"210001+00000001 81..10+00001000\"."},
      {W8("11", "0001", "+00000098") + W8("81", "..10", "+0000ABCD"),
       "Punkt 98: Fremdes Zeichen im Wort \"81..10+0000ABCD\"."},
      {W8("11", "0001", "+00000096") + W8("82", "..1x", "+00001000"),
       "Punkt 96: Wort \"82..1x+00001000\": Strecken, Koordinaten und Höhen in der Einheit \"x\" "
       "liest das Programm nicht (nur 0 = Meter auf 1 mm, 6 = Meter auf 0,1 mm und 8 = Meter "
       "auf 0,01 mm)."},
      {W8("11", "0001", "+00000097") + W8("81", "..10", "+********"),
       "Punkt 97: Fremdes Zeichen im Wort \"81..10+********\"."},
      {"*" + W8("11", "0001", "+0000000000000092") + W8("81", "..10", "+0000000000001000") +
           W8("82", "..10", "+0000000000001000") + W8("83", "..10", "+00000000000A1234"),
       "Punkt 92: Fremdes Zeichen im Wort \"83..10+00000000000A1234\"."},
      {"*" + W8("11", "0001", "+0000000000000091") + W8("81", "..10", "+0000000000001000") +
           W8("82", "..10", "+0000000000001000") + W8("83", "..10", "+000000-----00000"),
       "Punkt 91: Fremdes Zeichen im Wort \"83..10+000000-----00000\"."},
      {W8("11", "0001", "+00000090") + W8("81", "..10", "+00001000") +
           W8("82", "..10", "+00001000") + W8("83", "..10", "+000--000"),
       "Punkt 90: Fremdes Zeichen im Wort \"83..10+000--000\"."},
      // A digit damaged into a dash: the mark is the field of zeros and
      // dashes only (the height 123.45 was read as none).
      {W8("11", "0001", "+00000088") + W8("81", "..10", "+00001000") +
           W8("82", "..10", "+00001000") + W8("83", "..10", "+0012345-"),
       "Punkt 88: Fremdes Zeichen im Wort \"83..10+0012345-\"."},
      {W8("11", "0001", "+00000087") + W8("81", "..10", "+1234567-") +
           W8("82", "..10", "+00001000"),
       "Punkt 87: Fremdes Zeichen im Wort \"81..10+1234567-\"."},
      // A mark with a unit the reader does not know is garbage too.
      {W8("11", "0001", "+00000089") + W8("81", "..10", "+00001000") +
           W8("82", "..10", "+00001000") + W8("83", "..1x", "+000-----"),
       "Punkt 89: Wort \"83..1x+000-----\": Strecken, Koordinaten und Höhen in der Einheit \"x\" "
       "liest das Programm nicht (nur 0 = Meter auf 1 mm, 6 = Meter auf 0,1 mm und 8 = Meter "
       "auf 0,01 mm)."},
  };
  const auto ordner = testsupport::FrischerOrdner("gsi-verweigert");
  std::string name = (ordner / "a.gsi").string();
  const std::vector<std::string> gut = Gsi8Zeilen();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.grund);
    // The first point stored before, which the refused file must leave.
    GsiZuruecksetzen();
    testsupport::DateiBytesSchreiben(name, testsupport::ZeilenVerbinden({gut[0], gut[1]}, "\r\n"));
    ASSERT_EQ(DateiKoordinatenLesen(name, 1, 4), 0);
    ASSERT_EQ(Kor().KorAnzahl(), 1);
    std::vector<std::string> zeilen = gut;
    zeilen.insert(zeilen.begin() + 1, f.zeile);
    testsupport::DateiBytesSchreiben(name, testsupport::ZeilenVerbinden(zeilen, "\r\n"));
    MeldungsProtokoll().clear();
    EXPECT_EQ(DateiKoordinatenLesen(name, 0, 4), -1);
    EXPECT_EQ(Kor().KorAnzahl(), 1);
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_EQ(MeldungsProtokoll()[0].text, "Fehler in Zeile 2 der Koordinatendatei\r" + name +
                                               "\r" + f.grund + "\rDie Datei wurde nicht gelesen.");
  }
}

// A file whose line ends inside a word (a transfer broken off) is refused,
// naming the line and its point: nothing of it is read, where the line gave
// a point with the missing values as 0 (1002 at Hochwert 0) or lost its
// height, and a cut code block 57 left the points after it without their
// bases. The same lines whole are read with every word. Columns by hand:
// GSI-8 words at 1, 17, 33, 49; GSI-16 words at 1, 25, 49, 73.
TEST_F(GsiDatei, AbgeschnitteneZeileWirdVerweigert) {
  const std::string eins = "110001+00001001 81..10+02345678 82..10+01234567 83..10+00012345 ";
  const std::string zwei = "110002+00001002 81..10+02400000 82..10+01300000 83..10+00012345 ";
  const std::string zwei16 =
      "*110002+0000000000001002 81..10+0000004502400000 82..10+0000005601300000 "
      "83..10+0000000000012345";
  const std::string basis = "410001+00000057 42....+04500000 43....+05600000 ";
  struct Fall {
    const char* name;
    std::vector<std::string> zeilen;
    const char* meldung;  // the reason after the file's name; "" when read
    std::vector<Punkt> punkte;
  };
  const Fall faelle[] = {
      {"in Wort 82",
       {eins, zwei.substr(0, 42)},
       "Fehler in Zeile 2 der Koordinatendatei\r*\rPunkt 1002: Unvollständiges Wort "
       "\"82..10+013\": "
       "die Zeile endet mitten im Wort.\rDie Datei wurde nicht gelesen.",
       {}},
      {"in der Höhe",
       {eins, zwei.substr(0, 58)},
       "Punkt 1002: Unvollständiges Wort \"83..10+000\"",
       {}},
      {"vor Wort 83", {eins, zwei.substr(0, 50)}, "Punkt 1002: Unvollständiges Wort \"83\"", {}},
      {"GSI-16 in Wort 82",
       {eins, zwei16.substr(0, 61)},
       "Punkt 1002: Unvollständiges Wort \"82..10+00000\"",
       {}},
      {"Codeblock 57",
       {basis.substr(0, 43), eins},
       "Codeblock: Unvollständiges Wort \"43....+0560\"",
       {}},
      {"ganz",
       {basis, eins, zwei},
       "",
       {{"1001", 4502345.678, 5601234.567, 12.345, "03"},
        {"1002", 4502400.0, 5601300.0, 12.345, "03"}}},
      {"ohne Leerzeichen am Ende, Leerzeichen danach",
       {eins.substr(0, 63), zwei + "    "},
       "",
       {{"1001", 2345.678, 1234.567, 12.345, "03"}, {"1002", 2400.0, 1300.0, 12.345, "03"}}},
      {"GSI-16 ohne Leerzeichen am Ende",
       {eins, zwei16},
       "",
       {{"1001", 2345.678, 1234.567, 12.345, "03"}, {"1002", 4502400.0, 5601300.0, 12.345, "03"}}},
  };
  const auto ordner = testsupport::FrischerOrdner("gsi-abgeschnitten");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MeldungsProtokoll().clear();
    std::string name = (ordner / "a.gsi").string();
    testsupport::DateiBytesSchreiben(name, testsupport::ZeilenVerbinden(f.zeilen, "\r\n"));
    const int r = DateiKoordinatenLesen(name, 1, 4);
    if (*f.meldung != '\0') {
      EXPECT_EQ(r, -1);
      EXPECT_EQ(Kor().KorAnzahl(), 0);
      ASSERT_EQ(MeldungsProtokoll().size(), 1u);
      std::string erwartet = f.meldung;
      if (const auto stern = erwartet.find('*'); stern != std::string::npos)
        erwartet.replace(stern, 1, name);
      EXPECT_NE(MeldungsProtokoll()[0].text.find(erwartet), std::string::npos)
          << MeldungsProtokoll()[0].text;
      continue;
    }
    ASSERT_EQ(r, 0);
    EXPECT_TRUE(MeldungsProtokoll().empty());
    ASSERT_EQ(Kor().KorAnzahl(), static_cast<int>(f.punkte.size()));
    for (const Punkt& p : f.punkte) {
      const int i = Kor().SlotZuSchluessel(p.pnr);
      ASSERT_GE(i, 0) << p.pnr;
      EXPECT_DOUBLE_EQ(Kor().KorRechts(i), p.r) << p.pnr;
      EXPECT_DOUBLE_EQ(Kor().KorHoch(i), p.h) << p.pnr;
      EXPECT_DOUBLE_EQ(Kor().KorHoehe(i), p.z) << p.pnr;
      EXPECT_EQ(Kor().KorSymbol(i), p.code) << p.pnr;
    }
  }
}

// A GSI-16 coordinate file as total stations export it: heights in
// millimetres with the info "..10", alphanumeric point numbers, two numbers
// measured twice, a code word marked "not measured" on every line and three
// heights marked so. Every line is a point; the marked heights are no
// heights (0.0); the double numbers are reported.
TEST_F(GsiDatei, NichtGemesseneHoehenKostenKeinenPunkt) {
  auto zeile = [](const std::string& pnr, const std::string& r, const std::string& h,
                  const std::string& z) {
    return "*110001+" + std::string(16 - pnr.size(), '0') + pnr + " 81..10+" + r + " 82..10+" + h +
           " 83..10+" + z + " 71....+00000000000-----";
  };
  const std::string ohne = "00000000000-----";
  const std::vector<std::string> zeilen = {
      zeile("w1", "0000004512345678", "0000005678901234", "0000000000101500"),
      zeile("w2", "0000004512350000", "0000005678905000", ohne),
      zeile("101", "0000004512360125", "0000005678910250", "0000000000102125"),
      zeile("w1", "0000004512345681", "0000005678901230", "0000000000101502"),
      zeile("A17", "0000004512370000", "0000005678920000", ohne),
      zeile("101", "0000004512360120", "0000005678910255", "0000000000102120"),
      zeile("102", "0000004512380500", "0000005678930500", ohne),
      zeile("103", "0000004512390000", "0000005678940000", "0000000000099999"),
  };
  // By hand: data in millimetres, a marked height 0.0, the code of a line
  // without a usable code word "03".
  std::vector<Punkt> erwartet = {
      {"w1", 4512345.678, 5678901.234, 101.5, "03"},
      {"w2", 4512350.0, 5678905.0, 0.0, "03"},
      {"101", 4512360.125, 5678910.25, 102.125, "03"},
      {"w1", 4512345.681, 5678901.23, 101.502, "03"},
      {"A17", 4512370.0, 5678920.0, 0.0, "03"},
      {"101", 4512360.12, 5678910.255, 102.12, "03"},
      {"102", 4512380.5, 5678930.5, 0.0, "03"},
      {"103", 4512390.0, 5678940.0, 99.999, "03"},
  };
  auto ordner = testsupport::FrischerOrdner("gsi-striche");
  std::string name = (ordner / "tachymeter.gsi").string();
  testsupport::DateiBytesSchreiben(name, testsupport::ZeilenVerbinden(zeilen, "\r\n"));
  MeldungsProtokoll().clear();
  ASSERT_EQ(DateiKoordinatenLesen(name, 1, 4), 0);
  ASSERT_EQ(Kor().KorAnzahl(), 8);
  std::vector<Punkt> gelesen;
  for (int i = 0; i < Kor().KorAnzahl(); ++i)
    gelesen.push_back({Kor().KorPnr(i), Kor().KorRechts(i), Kor().KorHoch(i), Kor().KorHoehe(i),
                       Kor().KorSymbol(i)});
  auto ordnen = [](std::vector<Punkt>& v) {
    std::sort(v.begin(), v.end(), [](const Punkt& a, const Punkt& b) {
      return std::tie(a.pnr, a.r) < std::tie(b.pnr, b.r);
    });
  };
  ordnen(gelesen);
  ordnen(erwartet);
  for (size_t i = 0; i < erwartet.size(); ++i) {
    SCOPED_TRACE(erwartet[i].pnr);
    EXPECT_EQ(gelesen[i].pnr, erwartet[i].pnr);
    EXPECT_DOUBLE_EQ(gelesen[i].r, erwartet[i].r);
    EXPECT_DOUBLE_EQ(gelesen[i].h, erwartet[i].h);
    EXPECT_EQ(gelesen[i].z, erwartet[i].z);
    EXPECT_EQ(gelesen[i].code, erwartet[i].code);
  }
  ASSERT_FALSE(MeldungsProtokoll().empty());
  EXPECT_EQ(MeldungsProtokoll().back().text, "Achtung, doppelte Punkte vorhanden !");
}

// A levelling file read as a coordinate file: every line with a point
// number and a measured height word (83) and no coordinate word is a point
// of the height list, Rechts and Hoch 0 and its height (GSI-8 and GSI-16);
// a line of observations only, or one whose height is marked "not
// measured", gives no point. Coordinate lines in the same file are read as
// before.
TEST_F(GsiDatei, HoehenlisteWirdGelesen) {
  const std::vector<std::string> zeilen = {
      W8("11", "0001", "+00001001") + W8("83", "..10", "+00101500"),
      W8("11", "0002", "+00001002") + W8("32", "..10", "+00025000") + W8("83", "..10", "+00099875"),
      "*110003+0000000000001003 83..10+0000000000102250 ",
      W8("11", "0004", "+00001004") + W8("21", ".322", "+10000000"),
      W8("11", "0005", "+00001005") + W8("83", "..10", "+000-----"),
      W8("11", "0006", "+00001006") + W8("81", "..10", "+00001000") +
          W8("82", "..10", "+00002000") + W8("83", "..10", "+00003000"),
  };
  // By hand: data in millimetres; the code of a line without word 71 "03".
  const std::vector<Punkt> erwartet = {{"1001", 0.0, 0.0, 101.5, "03"},
                                       {"1002", 0.0, 0.0, 99.875, "03"},
                                       {"1003", 0.0, 0.0, 102.25, "03"},
                                       {"1006", 1.0, 2.0, 3.0, "03"}};
  MeldungsProtokoll().clear();
  Lesen(testsupport::ZeilenVerbinden(zeilen, "\r\n"), erwartet, "Höhenliste");
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

// ---------------------------------------------------------------------------
// Lines that cannot be taken whole, each read through the job import and
// Leica GSI-Datei -> KOR: the import leaves the store as it was (one point
// read before) and names the line, the conversion writes no file and names
// the line. Whole, the same files give the points worked out by hand.

class GsiGanzOderNicht : public GsiDatei {
 protected:
  void SetUp() override {
    GsiDatei::SetUp();
    ordner_ = testsupport::FrischerOrdner("gsi-ganz");
    name_ = (ordner_ / "a.gsi").string();
    kor_ = (ordner_ / "a.kor").string();
  }
  // The file refused by both entries, the message naming line `zeile` and
  // saying `grund` (worked out by hand).
  void Verweigert(const std::string& bytes, int zeile, const std::string& grund) {
    testsupport::DateiBytesSchreiben(name_, "110009+00009999 81..10+00001000 82..10+00002000 \r\n");
    ASSERT_EQ(DateiKoordinatenLesen(name_, 1, 4), 0);
    ASSERT_EQ(Kor().KorAnzahl(), 1);
    testsupport::DateiBytesSchreiben(name_, bytes);
    MeldungsProtokoll().clear();
    EXPECT_EQ(DateiKoordinatenLesen(name_, 0, 4), -1);
    EXPECT_EQ(Kor().KorAnzahl(), 1);
    EXPECT_EQ(Kor().KorPnr(0), "9999");
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_EQ(MeldungsProtokoll()[0].text, "Fehler in Zeile " + std::to_string(zeile) +
                                               " der Koordinatendatei\r" + name_ + "\r" + grund +
                                               "\rDie Datei wurde nicht gelesen.");
    MeldungsProtokoll().clear();
    std::filesystem::remove(kor_);
    EXPECT_EQ(GsiNachKor(name_, kor_), -1);
    EXPECT_FALSE(std::filesystem::exists(kor_));
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_EQ(MeldungsProtokoll()[0].text,
              "Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" +
                  name_ + "\rZeile " + std::to_string(zeile) + ":\r" + grund);
  }
  // The file read by both entries: its points in the store, its KOR lines.
  void Gelesen(const std::string& bytes, const std::vector<Punkt>& punkte,
               const std::vector<std::string>& korZeilen) {
    testsupport::DateiBytesSchreiben(name_, bytes);
    MeldungsProtokoll().clear();
    ASSERT_EQ(DateiKoordinatenLesen(name_, 1, 4), 0);
    EXPECT_TRUE(MeldungsProtokoll().empty());
    ASSERT_EQ(Kor().KorAnzahl(), static_cast<int>(punkte.size()));
    for (const Punkt& p : punkte) {
      const int i = Kor().SlotZuSchluessel(p.pnr);
      ASSERT_GE(i, 0) << p.pnr;
      EXPECT_DOUBLE_EQ(Kor().KorRechts(i), p.r) << p.pnr;
      EXPECT_DOUBLE_EQ(Kor().KorHoch(i), p.h) << p.pnr;
      EXPECT_DOUBLE_EQ(Kor().KorHoehe(i), p.z) << p.pnr;
      EXPECT_EQ(Kor().KorSymbol(i), p.code) << p.pnr;
    }
    std::filesystem::remove(kor_);
    ASSERT_EQ(GsiNachKor(name_, kor_), 0);
    EXPECT_EQ(testsupport::DateiBytes(kor_), testsupport::ZeilenVerbinden(korZeilen, "\r\n"));
    EXPECT_TRUE(MeldungsProtokoll().empty());
  }
  std::filesystem::path ordner_;
  std::string name_, kor_;
};

// The GSI-8 file Leica GSI-Datei conversion writes for 1001 (4512345.678,
// 5612345.678, 123.456), 1002 (4512400.500, 5612400.250, 124.000) and 1003
// (4512450.000, 5612250.000, 125.500) in millimetres: the code block 57
// with the bases 4500000 / 5600000 first, the points reduced by them.
const std::vector<std::string> kReduziert = {
    "410001+00000057 42....+04500000 43....+05600000 ",
    "110002+00001001 81..10+12345678 82..10+12345678 83..10+00123456 ",
    "110003+00001002 81..10+12400500 82..10+12400250 83..10+00124000 ",
    "110004+00001003 81..10+12450000 82..10+12250000 83..10+00125500 "};

TEST_F(GsiGanzOderNicht, ReduktionsblockGanzOderVerweigert) {
  // The writer writes these lines.
  GsiSchreibenBeginnen();
  double basisR = 0, basisH = 0;
  bool reduziert = false;
  GsiKoordinatenReduzieren(1, 4512345.678, 5612345.678, basisR, basisH, reduziert);
  ASSERT_TRUE(reduziert);
  std::string block;
  ASSERT_EQ(GsiZeileSchreiben(block, Wert(1.0), {Wert(57.0), Wert(basisR), Wert(basisH)}, 3), 0);
  EXPECT_EQ(block, kReduziert[0]);
  long n = 2;
  const Punkt punkte[] = {{"1001", 4512345.678, 5612345.678, 123.456, "03"},
                          {"1002", 4512400.5, 5612400.25, 124.0, "03"},
                          {"1003", 4512450.0, 5612250.0, 125.5, "03"}};
  for (int i = 0; i < 3; ++i) {
    const Punkt& p = punkte[i];
    std::string codeblock, mess;
    ASSERT_EQ(UtilGsiZeileFormatieren(n, p.pnr, p.r - basisR, p.h - basisH, p.z, "", 1, 0, 1,
                                      codeblock, mess),
              0);
    EXPECT_EQ(mess, kReduziert[static_cast<std::size_t>(i) + 1]);
  }
  Gelesen(testsupport::ZeilenVerbinden(kReduziert, "\r\n"), {std::begin(punkte), std::end(punkte)},
          {"          1001   4512345.678   5612345.678     123.456  03",
           "          1002   4512400.500   5612400.250     124.000  03",
           "          1003   4512450.000   5612250.000     125.500  03"});

  // The block cut short, or a base word with a letter in it: every point was
  // read 4.5 and 5.6 million m off (or 4 050 000 m off for "+0450000X", the
  // number ending at the letter), result 0, no message. Its words 42 and 43
  // swapped: the bases read by their places, every point 1.1 million m off.
  const std::string& ganz = kReduziert[0];
  std::vector<std::pair<std::string, std::string>> schaeden;  // first line, reason
  for (std::size_t k = 1; k <= 14; ++k)
    schaeden.push_back({ganz.substr(0, k), "Codeblock: Unvollständiges Wort \"" +
                                               ganz.substr(0, k) +
                                               "\": die Zeile endet mitten im Wort."});
  const std::string einWort =
      "Codeblock 57 (Basis reduzierter Koordinaten) mit 1 Wort statt 3: ohne seine Basis Rechts "
      "und Hoch wären die Punkte danach verschoben.";
  const std::string zweiWoerter =
      "Codeblock 57 (Basis reduzierter Koordinaten) mit 2 Wörtern statt 3: ohne seine Basis "
      "Rechts und Hoch wären die Punkte danach verschoben.";
  schaeden.push_back({ganz.substr(0, 15), einWort});
  schaeden.push_back({ganz.substr(0, 16), einWort});
  schaeden.push_back({ganz.substr(0, 31), zweiWoerter});
  schaeden.push_back({ganz.substr(0, 32), zweiWoerter});
  schaeden.push_back({"410001+00000057 42....+0450000X 43....+05600000 ",
                      "Codeblock: Fremdes Zeichen im Wort \"42....+0450000X\"."});
  schaeden.push_back({"410001+00000057 42....+04500000 43....+056OOOOO ",
                      "Codeblock: Fremdes Zeichen im Wort \"43....+056OOOOO\"."});
  schaeden.push_back({"410001+00000057 43....+05600000 42....+04500000 ",
                      "Codeblock: Wort \"43....+05600000\" an der Stelle des Wortes 42 im "
                      "Codeblock."});
  for (const auto& [erste, grund] : schaeden) {
    SCOPED_TRACE(erste);
    std::vector<std::string> z = kReduziert;
    z[0] = erste;
    Verweigert(testsupport::ZeilenVerbinden(z, "\r\n"), 1, grund);
  }
}

// A coordinate line that ends right after its Rechtswert gave its point at
// Hochwert 0 (GSI-16) or at the bare base (GSI-8 after a code block 57).
TEST_F(GsiGanzOderNicht, RechtswertOhneHochwertWirdVerweigert) {
  Verweigert("*110002+0000000000001002 81...0+0000004512400500 \r\n", 1,
             "Punkt 1002: Rechtswert ohne Hochwert.");
  Verweigert(kReduziert[0] + "\r\n" + kReduziert[1] + "\r\n110003+00001002 81..10+12400500 \r\n", 3,
             "Punkt 1002: Rechtswert ohne Hochwert.");
  // The station's words the same.
  Verweigert("110003+00001002 84..10+12400500 \r\n", 1,
             "Punkt 1002: Rechtswert ohne Hochwert des Standpunkts.");
  Verweigert("110003+00001002 82..10+12400500 83..10+00124000 \r\n", 1,
             "Punkt 1002: Hochwert ohne Rechtswert.");
}

// 1002's Hochwert with a letter: the import stored 1001 only, result 0, no
// message.
TEST_F(GsiGanzOderNicht, FremdesZeichenImPunktWirdVerweigert) {
  std::vector<std::string> z = kReduziert;
  z[2] = "110003+00001002 81..10+12400500 82..10+124X0250 83..10+00124000 ";
  Verweigert(testsupport::ZeilenVerbinden(z, "\r\n"), 3,
             "Punkt 1002: Fremdes Zeichen im Wort \"82..10+124X0250\".");
}

// Columns count the file's characters: a Windows-1252 "Ä" is one byte in
// the file (two in the program's UTF-8). Read as bytes of UTF-8, every word
// after it was one column off: the import stored no point, the stake-out
// measured 1009 at (0, 0, 0), a code word last lost its last letter, two
// umlauts refused the line as cut. Each is read as its ASCII twin is: 1009
// at (45123.630, 56123.630, 100.000) with its code.
TEST_F(GsiGanzOderNicht, UmlauteZaehlenEinZeichen) {
  struct Fall {
    std::string zeile;  // Windows-1252
    std::string code;   // UTF-8
  } faelle[] = {
      {"110001+00001009 71....+000B\xC4UME 81..10+45123630 82..10+56123630 83..10+00100000 ",
       "B\xC3\x84UME"},
      {"110001+00001009 71....+000BAUME 81..10+45123630 82..10+56123630 83..10+00100000 ", "BAUME"},
      {"110001+00001009 81..10+45123630 82..10+56123630 83..10+00100000 71....+000B\xC4UME ",
       "B\xC3\x84UME"},
      {"110001+00001009 71....+00GR\xDCN\xC4S 81..10+45123630 82..10+56123630 83..10+00100000 ",
       "GR\xC3\x9CN\xC3\x84S"},
      {"*110001+0000000000001009 81..10+0000000045123630 82..10+0000000056123630 "
       "83..10+0000000000100000 71....+00000000000B\xC4UME",
       "B\xC3\x84UME"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.code);
    GsiZuruecksetzen();
    Gelesen(f.zeile + "\r\n", {{"1009", 45123.63, 56123.63, 100.0, f.code}},
            {Cp1252AusUtf8("          1009     45123.630     56123.630     100.000  " + f.code)});
    // The stake-out's list of measured points.
    std::vector<GsiAbsteckZeile> zeilen;
    std::vector<GsiAbsteckPunkt> ist;
    ASSERT_EQ(GsiDateiLesen(name_, zeilen, ist, 0.0, 0.0), 0);
    ASSERT_EQ(ist.size(), 1u);
    EXPECT_EQ(BibTextAusWert(ist[0].pnr), "1009");
    EXPECT_DOUBLE_EQ(ist[0].rechts, 45123.63);
    EXPECT_DOUBLE_EQ(ist[0].hoch, 56123.63);
    EXPECT_DOUBLE_EQ(ist[0].hoehe, 100.0);
  }
}

}  // namespace
