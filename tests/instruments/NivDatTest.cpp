// Levelling raw data to a KAFKA DAT file: the template header, fixed-point
// records, sections over turning points, intermediate sights, the factor,
// the a-priori error on the first foresight record only, the doubled
// turning point, unreadable files and hostile lines.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "instruments/NivDat.h"
#include "store/Meldung.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kRoh = {
    "110001+00000100 83..06+01000000 ",                  // start point 100, 100 m
    "110002+00000100 32..00+00020000 331108+00150000 ",  // backsight 100: 1.5 m, 20 m
    "110003+00000099 32..00+00020000 332108+00050000 ",  // foresight 99: 0.5 m, 20 m
    "110004+00000099 32..00+00025000 331108+00120000 ",  // backsight 99: 1.2 m, 25 m
    "110005+00000205 32..00+00010000 333108+00110000 ",  // intermediate 205: 1.1 m, 10 m
    "110006+00000101 32..00+00025000 332108+00070000 ",  // foresight 101: 0.7 m, 25 m
};

class NivDat : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner = testsupport::FrischerOrdner("nivdat");
    MeldungsProtokoll().clear();
  }
  std::string Datei(const std::string& name, const std::vector<std::string>& zeilen,
                    const char* ende = "\r\n") {
    const fs::path p = ordner / name;
    std::ofstream f(p, std::ios::binary);
    for (const auto& z : zeilen) f << z << ende;
    return p.string();
  }
  fs::path ordner;
};

TEST_F(NivDat, VorlageUndFestpunkte) {
  const std::string vorlage =
      Datei("v.par", {"KOPF", "L2", "12345X7890", "L4", "L5", "L6", "L7", "L8", "L9"});
  std::array<std::string, 8> L;
  ASSERT_EQ(NivDatReadKopf(vorlage, L, 1), 0);
  EXPECT_EQ(L[2], "1234507890");  // Zwang
  ASSERT_EQ(NivDatReadKopf(vorlage, L, 0), 0);
  EXPECT_EQ(L[2], "1234517890");  // Frei
  // A line 3 shorter than 6 characters stays.
  const std::string kurz = Datei("k.par", {"K", "2", "12345", "4", "5", "6", "7", "8"});
  ASSERT_EQ(NivDatReadKopf(kurz, L, 0), 0);
  EXPECT_EQ(L[2], "12345");

  std::vector<std::string> dat;
  NivDatWritKopf(dat, "KOPF  /x/a.dat", L, {Wert(100.0), Wert("A12")}, {100.0, 5.25}, 2);
  EXPECT_EQ(dat, (std::vector<std::string>{
                     "KOPF  /x/a.dat", "2", "12345", "4",
                     "3           100" + std::string(27, ' ') + "      100.0000",
                     "3           A12" + std::string(27, ' ') + "        5.2500", "6", "7"}));
  // No fixed points: L4 straight to L6.
  NivDatWritKopf(dat, "K", L, {}, {}, 0);
  EXPECT_EQ(dat, (std::vector<std::string>{"K", "2", "12345", "4", "6", "7"}));
}

TEST_F(NivDat, VorlageZuKurzOderFehlend) {
  std::array<std::string, 8> L;
  const std::string sieben = Datei("s.par", {"1", "2", "3", "4", "5", "6", "7"});
  EXPECT_EQ(NivDatReadKopf(sieben, L, 1), -1);
  ASSERT_EQ(MeldungsProtokoll().size(), 1U);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("s.par"), std::string::npos);
  EXPECT_EQ(NivDatReadKopf((ordner / "fehlt.par").string(), L, 1), -1);
  EXPECT_EQ(MeldungsProtokoll().size(), 2U);
}

TEST_F(NivDat, AbschnitteUeberWechselpunkte) {
  const std::string roh = Datei("a.niv", kRoh);
  std::vector<std::string> dat;
  int erste = 1;
  ASSERT_EQ(NivDatMessung(roh, dat, 1.0, 0.0005, erste), 0);
  EXPECT_EQ(erste, 0);
  EXPECT_EQ(dat, (std::vector<std::string>{"C ------- Rohdaten aus " + roh + " (Faktor 1.000)",
                                           "1       "
                                           "     100"
                                           "       "
                                           "     205"
                                           " "
                                           "    1.10000"
                                           " "
                                           "  0.07500",
                                           "1       "
                                           "     100"
                                           "       "
                                           "     101"
                                           " "
                                           "    1.50000"
                                           " "
                                           "  0.09000"
                                           "  .0005"}));
  // A second file of the run (here with LF line ends and factor 10): no
  // a-priori error any more, every height difference times 10, distances
  // unchanged, the factor without leading blank.
  const std::string roh2 = Datei("b.gsi", kRoh, "\n");
  dat.clear();
  ASSERT_EQ(NivDatMessung(roh2, dat, 10.0, 0.0005, erste), 0);
  EXPECT_EQ(dat, (std::vector<std::string>{"C ------- Rohdaten aus " + roh2 + " (Faktor10.000)",
                                           "1       "
                                           "     100"
                                           "       "
                                           "     205"
                                           " "
                                           "   11.00000"
                                           " "
                                           "  0.07500",
                                           "1       "
                                           "     100"
                                           "       "
                                           "     101"
                                           " "
                                           "   15.00000"
                                           " "
                                           "  0.09000"}));
  NivDatWritEnd(dat);
  EXPECT_EQ(dat.back(), "ENDE");
  EXPECT_EQ(dat[dat.size() - 3], "             -99");
  EXPECT_EQ(dat[dat.size() - 2], "0");
}

TEST_F(NivDat, ZwischenblickAufWechselpunktUndNeuerZug) {
  std::vector<std::string> z = kRoh;
  // An intermediate sight on 999 is a record to 999.
  z.insert(z.begin() + 4, "110010+00000999 32..00+00005000 333108+00100000 ");
  // A height-only line restarts the levelling line: the next line with both
  // words is the new first reading.
  z.push_back("110011+00000300 83..06+02000000 ");
  z.push_back("110012+00000300 32..00+00010000 331108+00200000 ");
  z.push_back("110013+00000301 32..00+00010000 332108+00100000 ");
  std::vector<std::string> dat;
  int erste = 0;
  ASSERT_EQ(NivDatMessung(Datei("c.niv", z), dat, 1.0, 0.0005, erste), 0);
  ASSERT_EQ(dat.size(), 5U);
  EXPECT_EQ(dat[1],
            "1       "
            "     100"
            "       "
            "     999"
            " "
            "    1.20000"
            " "
            "  0.07000");
  EXPECT_EQ(dat[4],
            "1       "
            "     300"
            "       "
            "     301"
            " "
            "    1.00000"
            " "
            "  0.02000");
}

TEST_F(NivDat, DoppelterWechselpunkt) {
  std::vector<std::string> z = kRoh;
  z.insert(z.begin() + 3, "110004+00000099 32..00+00020000 332108+00050000 ");
  std::vector<std::string> dat;
  int erste = 1;
  ASSERT_EQ(NivDatMessung(Datei("d.niv", z), dat, 1.0, 0.0005, erste), 0);
  EXPECT_EQ(dat.size(), 1U);  // the comment line only
  EXPECT_EQ(erste, 1);
  ASSERT_EQ(MeldungsProtokoll().size(), 1U);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Fehler aufgetreten:\rFehler in der Rohdatendatei:\rZeilencode:   0004\r"
            "Doppelte Beobachtung eines Wechselpunktes !");
}

// A raw file that gives no section says so, naming the file and why; its
// comment line stays and the run goes on (result 0). Before, the DAT file
// held its comment line alone without a word, as after a levelling whose
// foresights the Editierformat had made backsights.
TEST_F(NivDat, OhneAbschnittWirdGenannt) {
  std::vector<std::string> rueckblicke = kRoh;
  for (std::string& z : rueckblicke)
    if (z.size() > 34) z[34] = '1';  // the sight kind of word 33
  struct Fall {
    const char* name;
    std::vector<std::string> zeilen;
    const char* grund;  // empty: a section, no message
  } faelle[] = {
      {"nur Rückblicke", rueckblicke,
       "Nach ihrer Startzeile steht kein Vorblick und kein Zwischenblick (Sichtart 2 oder 3 im "
       "Wort 33), der einen Abschnitt abschließt."},
      {"ohne Startzeile", std::vector<std::string>(kRoh.begin() + 1, kRoh.end()),
       "Sie hat keine Startzeile (einen Punkt nur mit seiner Höhe: Wort 83 ohne die Wörter 32 "
       "und 33)."},
      {"leer",
       {},
       "Sie hat keine Startzeile (einen Punkt nur mit seiner Höhe: Wort 83 ohne die "
       "Wörter 32 und 33)."},
      {"ganz", kRoh, ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MeldungsProtokoll().clear();
    const std::string roh = Datei("z.niv", f.zeilen);
    std::vector<std::string> dat;
    int erste = 1;
    ASSERT_EQ(NivDatMessung(roh, dat, 1.0, 0.0005, erste), 0);
    if (*f.grund == '\0') {
      EXPECT_EQ(dat.size(), 3U);
      EXPECT_TRUE(MeldungsProtokoll().empty());
      continue;
    }
    EXPECT_EQ(dat.size(), 1U);  // the comment line
    EXPECT_EQ(erste, 1);
    ASSERT_EQ(MeldungsProtokoll().size(), 1U);
    EXPECT_EQ(
        MeldungsProtokoll()[0].text,
        "Die Rohdatendatei\r" + roh + "\rergibt keinen Abschnitt für die Dat-Datei:\r" + f.grund);
  }
}

TEST_F(NivDat, FeindlicheZeilen) {
  std::vector<std::string> z = {"110001+0000**** 83..06+01000000 ", ""};
  z.insert(z.end(), kRoh.begin(), kRoh.end());
  for (const char* ende : {"\r\n", "\n", "\r"}) {
    std::vector<std::string> dat;
    int erste = 1;
    ASSERT_EQ(NivDatMessung(Datei("h.niv", z, ende), dat, 1.0, 0.0005, erste), 0) << ende;
    EXPECT_EQ(dat.size(), 3U) << ende;
  }
  // Lines that begin as measurement lines but are no row of whole words
  // (a megabyte of "1" without a blank between its words; "11" and bytes
  // shorter than a word) refuse the file: nothing is appended. So does a
  // GSI-16 line, which the conversion (GSI-8 only) passed over.
  for (const std::string& schlecht :
       {std::string(1 << 20, '1'), std::string("11\0\x01\xff", 5),
        std::string("*110001+0000000000000100 83..06+0000000001000000 ")}) {
    std::vector<std::string> mit = {schlecht};
    mit.insert(mit.end(), kRoh.begin(), kRoh.end());
    std::vector<std::string> dat;
    int erste = 1;
    EXPECT_EQ(NivDatMessung(Datei("s.niv", mit), dat, 1.0, 0.0005, erste), -1);
    EXPECT_TRUE(dat.empty());
  }
  // No start line: the comment line only; an empty file the same.
  std::vector<std::string> dat;
  int erste = 1;
  ASSERT_EQ(NivDatMessung(Datei("leer.niv", {}), dat, 1.0, 0.0005, erste), 0);
  EXPECT_EQ(dat.size(), 1U);
  // A missing raw file: message naming it, nothing appended.
  dat.clear();
  EXPECT_EQ(NivDatMessung((ordner / "fehlt.niv").string(), dat, 1.0, 0.0005, erste), -1);
  EXPECT_TRUE(dat.empty());
  EXPECT_NE(MeldungsProtokoll().back().text.find("fehlt.niv"), std::string::npos);
}

// A raw file whose line ends inside a word (a transfer broken off) is
// refused, naming the line and its point, and nothing is appended: the cut
// foresight 99 lost its reading (word 33) and the section was summed
// without it. The lines whole, without the blank of their last word, give
// the sections of kRoh.
TEST_F(NivDat, AbgeschnitteneZeileWirdVerweigert) {
  struct Fall {
    const char* name;
    std::size_t zeile;  // index in kRoh
    std::size_t laenge;
    const char* meldung;
  } faelle[] = {
      {"in der Ablesung", 2, 40,
       "Zeile 3, Punkt 99: Unvollständiges Wort \"332108+0\": die Zeile endet mitten im Wort."},
      {"vor der Ablesung", 2, 33, "Zeile 3, Punkt 99: Unvollständiges Wort \"3\""},
      {"in der Höhe des Anfangs", 0, 25, "Zeile 1, Punkt 100: Unvollständiges Wort \"83..06+01\""},
      // Cut after its distance, with or without the blank: the foresight on
      // 99 took the reading of the backsight on 100 (1.5 m for 0.5 m), so
      // both sections came out 1.000 m off (100 -> 205 0.10000 for 1.10000,
      // 100 -> 101 0.50000 for 1.50000), without a word.
      {"nach der Strecke", 2, 32,
       "Zeile 3, Punkt 99: Strecke (Wort 32) ohne Lattenablesung (Wort 33)."},
      {"nach der Strecke ohne Leerzeichen", 2, 31,
       "Zeile 3, Punkt 99: Strecke (Wort 32) ohne Lattenablesung (Wort 33)."},
      {"im ersten Wort", 3, 10,
       "Zeile 4, Meßzeile: Unvollständiges Wort \"110004+000\": die Zeile endet mitten im "
       "Wort."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MeldungsProtokoll().clear();
    std::vector<std::string> z = kRoh;
    z[f.zeile].resize(f.laenge);
    const std::string roh = Datei("cut.niv", z);
    std::vector<std::string> dat;
    int erste = 1;
    EXPECT_EQ(NivDatMessung(roh, dat, 1.0, 0.0005, erste), -1);
    EXPECT_TRUE(dat.empty());
    EXPECT_EQ(erste, 1);
    ASSERT_EQ(MeldungsProtokoll().size(), 1U);
    const std::string& text = MeldungsProtokoll()[0].text;
    EXPECT_EQ(
        text.rfind("Die Rohdatendatei\r" + roh + "\rkann nicht gelesen werden.\r" + f.meldung, 0),
        0U)
        << text;
  }
  MeldungsProtokoll().clear();
  std::vector<std::string> z = kRoh;
  for (std::string& zeile : z) zeile.pop_back();
  std::vector<std::string> ganz, dat;
  int erste = 1;
  ASSERT_EQ(NivDatMessung(Datei("ganz.niv", kRoh), ganz, 1.0, 0.0005, erste), 0);
  erste = 1;
  ASSERT_EQ(NivDatMessung(Datei("ganz.niv", z), dat, 1.0, 0.0005, erste), 0);
  ASSERT_EQ(dat.size(), 3U);  // the comment line and the two sections
  EXPECT_EQ(dat, ganz);
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

// The start height with a digit damaged into a dash is no "not measured"
// mark (that is the field of zeros and dashes only): the file is refused
// naming the word. Taken as the mark, the start line was no start and the
// file gave no section. The mark itself leaves the line without a height:
// no start, no section, and the message that says so.
TEST_F(NivDat, StarthoeheMitStrichStattZiffer) {
  std::vector<std::string> z = kRoh;
  z[0] = "110001+00000100 83..06+0100000- ";
  const std::string roh = Datei("strich.niv", z);
  std::vector<std::string> dat;
  int erste = 1;
  EXPECT_EQ(NivDatMessung(roh, dat, 1.0, 0.0005, erste), -1);
  EXPECT_TRUE(dat.empty());
  ASSERT_EQ(MeldungsProtokoll().size(), 1U);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Die Rohdatendatei\r" + roh +
                "\rkann nicht gelesen werden.\rZeile 1, Punkt 100: Fremdes Zeichen im Wort "
                "\"83..06+0100000-\".");
  MeldungsProtokoll().clear();
  z[0] = "110001+00000100 83..06+00------ ";
  const std::string mark = Datei("marke.niv", z);
  ASSERT_EQ(NivDatMessung(mark, dat, 1.0, 0.0005, erste), 0);
  EXPECT_EQ(dat, std::vector<std::string>{"C ------- Rohdaten aus " + mark + " (Faktor 1.000)"});
  ASSERT_EQ(MeldungsProtokoll().size(), 1U);
  EXPECT_EQ(MeldungsProtokoll()[0].text.rfind("Die Rohdatendatei\r" + mark +
                                                  "\rergibt keinen Abschnitt für die Dat-Datei:\r"
                                                  "Sie hat keine Startzeile",
                                              0),
            0U);
}

// Columns count the file's characters: the intermediate sight on a point
// whose number holds a Windows-1252 "Ä" (one byte in the file) is read as
// its ASCII twin, the record to it written with the number whole. Read as
// UTF-8 bytes, its words stood one column off and the line was refused as
// cut.
TEST_F(NivDat, UmlautZaehltEinZeichen) {
  for (const auto& [zeile, nummer] : std::vector<std::pair<std::string, std::string>>{
           {"110005+0000B\xC4UM 32..00+00010000 333108+00110000 ", "B\xC3\x84UM"},
           {"110005+0000BAUM 32..00+00010000 333108+00110000 ", "BAUM"}}) {
    SCOPED_TRACE(nummer);
    std::vector<std::string> z = kRoh;
    z[4] = zeile;
    const std::string roh = Datei("u.niv", z);
    std::vector<std::string> dat;
    int erste = 1;
    ASSERT_EQ(NivDatMessung(roh, dat, 1.0, 0.0005, erste), 0);
    EXPECT_TRUE(MeldungsProtokoll().empty());
    EXPECT_EQ(dat, (std::vector<std::string>{"C ------- Rohdaten aus " + roh + " (Faktor 1.000)",
                                             "1       "
                                             "     100"
                                             "       "
                                             "    " +
                                                 nummer + " " + "    1.10000" + " " + "  0.07500",
                                             "1       "
                                             "     100"
                                             "       "
                                             "     101"
                                             " "
                                             "    1.50000"
                                             " "
                                             "  0.09000"
                                             "  .0005"}));
  }
}

TEST_F(NivDat, Hoehenliste) {
  std::vector<Wert> pnr;
  std::vector<double> h;
  long n = -1;
  ASSERT_EQ(
      NivDatLiesHli(Datei("f.hli", {"  100   100.000", "x", "", "A7  12.5  Kommentar"}), pnr, h, n),
      0);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(pnr[0], Wert("100"));
  EXPECT_DOUBLE_EQ(h[1], 12.5);
  EXPECT_TRUE(MeldungsProtokoll().empty());
  const std::string fehlt = (ordner / "fehlt.hli").string();
  EXPECT_EQ(NivDatLiesHli(fehlt, pnr, h, n), -1);
  EXPECT_EQ(n, 0);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text.rfind("Fehler beim Lesen der Festpunktdatei !\rHöhenliste\r" +
                                                  fehlt + "\rkann nicht gelesen werden !",
                                              0),
            0u);
  MeldungsProtokoll().clear();
  std::vector<std::string> viele;
  for (int i = 1; i <= 1002; ++i) viele.push_back(std::to_string(i) + " 1.0");
  EXPECT_EQ(NivDatLiesHli(Datei("v.hli", viele), pnr, h, n), -2);
  EXPECT_EQ(n, 1001);
  EXPECT_EQ(pnr.size(), 1001U);
}

}  // namespace
