// Lines cut short in the fixed-column dialects (a transfer broken off, a
// file cut at its end): an EDBS record, a Katasteramt line and an ALK
// variant line that end inside a field their reader takes are refused with
// the line named, and nothing is read from them: read as a job, the file is
// refused. A whole line (one that reaches the end of every field it has)
// is read. Every case is a cut position of one line written by hand from
// the layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/DialektEdbs.h"
#include "store/DialektKatasteramt.h"
#include "store/DialektRegistrierung.h"
#include "store/DialektSpalten.h"
#include "store/Dienste.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"

namespace {

// Point 121200012 at R 4512345.678, H 5612345.678, Höhe 120.500 and point
// 121200013 at R 4512355.678, H 5612355.678, Höhe 123.456, both in the
// district 45561212 (kilometres 04512 and 05612), Punktart 0, check digits
// by hand: 4*3+5*2+5*7+6*6+1*5+2*4+1*3+2*2 = 113 for the district, then
// 113 + 1*3 + 2*2 = 120, remainder 10, check digit 1 (12); 113 + 1*3 + 3*2
// = 122, remainder 1, check digit 0 (13).
const std::string kSatz12 = std::string("EDBS01080000BSPE") + "000001" + "  0000" + "TEMBORAX" +
                            "00010001" + "45561212" + "0" + "00012" + "1" + "0" + "00" + "000" +
                            "0000" + std::string(15, ' ') + "0001" + "000" + "4512345678" +
                            "5612345678" + "2" + "120500" + "00";
const std::string kSatz13 = std::string("EDBS01080000BSPE") + "000002" + "  0000" + "TEMBORAX" +
                            "00010001" + "45561212" + "0" + "00013" + "0" + "0" + "00" + "000" +
                            "0000" + std::string(15, ' ') + "0001" + "000" + "4512355678" +
                            "5612355678" + "2" + "123456" + "00";

// Katasteramt line of 10012346 at R 477123.456, H 5612345.678, Höhe
// 123.450 (54 characters): 1-10 R, 11-21 H, 22-30 Höhe, 31-34 blanks,
// 35-38 "FFM ", 39-46 the number, 47-54 " 2 1   1".
const std::string kKataster =
    "477123.456"
    "5612345.678"
    "  123.450"
    "    "
    "FFM "
    "10012346"
    " 2 1   1";
const std::string kKatasterVorher =
    "477100.000"
    "5612300.000"
    "         "
    "    "
    "FFM "
    "10012345"
    " 2     1";

// ALK variant line (52 characters): R 1-10 ("51" in 2-3), H 12-21 ("61" in
// 13-14), Höhe 24-30, class digit 1 in 41, 0123 in 43-46, flags 48, 50, 52.
const std::string kAlkVariante =
    "4512345.67 5612345.67   123.45"
    "          "
    "1 0123 1 2 3";

std::string Grund(size_t laenge, const char* feld, size_t bis) {
  return "Die Zeile endet nach " + std::to_string(laenge) + " Zeichen, vor dem Ende " + feld +
         " in Spalte " + std::to_string(bis) + ".";
}

class AbgeschnitteneZeilen : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    DienstZuruecksetzen();
    DateiDiensteZuruecksetzen();
    EdbsSaetzeZuruecksetzen();
    DialekteRegistrieren();
    MeldungsProtokoll().clear();
    ordner = testsupport::FrischerOrdner(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    ZustandZuruecksetzen();
    EdbsSaetzeZuruecksetzen();
    MeldungsProtokoll().clear();
  }
  // Reads the lines as a job file of the dialect (mode 1).
  int Lesen(const std::vector<std::string>& zeilen, int code) {
    std::string fehler;
    EXPECT_TRUE(TextdateiSchreiben(ordner / "datei.txt", zeilen, fehler)) << fehler;
    name = (ordner / "datei.txt").string();
    std::string n = name;
    return DateiKoordinatenLesen(n, 1, code);
  }
  std::vector<std::string> Meldungen() const {
    std::vector<std::string> t;
    for (const auto& m : MeldungsProtokoll()) t.push_back(m.text);
    return t;
  }
  std::string Abgelehnt(long zeile, const std::string& grund) const {
    return "Fehler in Zeile " + std::to_string(zeile) + " der Koordinatendatei\r" + name + "\r" +
           grund + "\rDie Datei wurde nicht gelesen.";
  }
  std::filesystem::path ordner;
  std::string name;
};

}  // namespace

TEST_F(AbgeschnitteneZeilen, EdbsPunktsatz) {
  ASSERT_EQ(kSatz12.size(), 120u);
  ASSERT_EQ(kSatz13.size(), 120u);
  // The records as the program writes them (a job of the two points saved
  // as EDBS).
  std::string satz12, satz13;
  ASSERT_EQ(
      UtilEdbsExportSatz(1, "121200012", 4512345.678, 5612345.678, 120.5, {}, "TEMBORAX", satz12),
      0);
  ASSERT_EQ(
      UtilEdbsExportSatz(2, "121200013", 4512355.678, 5612355.678, 123.456, {}, "TEMBORAX", satz13),
      0);
  EXPECT_EQ(satz12, kSatz12);
  EXPECT_EQ(satz13, kSatz13);
  {
    EdbsSatzWerte w;
    ASSERT_EQ(UtilEdbsSatzZerlegen(kSatz13, 2, w), 0);
    EXPECT_EQ(w.pnr, "121200013");
    EXPECT_DOUBLE_EQ(w.hoehe, 123.456);
  }
  // Cut positions of record 13: inside the head (the information name not
  // reached yet), the number, the coordinates, the height (114: "12" of
  // 123456 would read as Höhe 12.000, 116 as 12.300) and the last column.
  const size_t schnitte[] = {20, 30, 50, 100, 111, 112, 114, 116, 118, 119};
  for (size_t n : schnitte) {
    SCOPED_TRACE(n);
    const std::string satz = kSatz13.substr(0, n);
    EdbsSatzWerte w;
    std::string grund;
    EXPECT_EQ(UtilEdbsSatzZerlegen(satz, 2, w, &grund), kDialektAbgeschnitten);
    EXPECT_EQ(grund, Grund(n, "des Punktsatzes", 120));
    EXPECT_EQ(w.pnr, "");
    EXPECT_EQ(w.hoehe, 0.0);
    EXPECT_EQ(w.rechts, 0.0);

    // As the job's file, the cut record once last (the end record lost)
    // and once first: the file is refused with the cut line named, no
    // point of it is read.
    for (bool zuletzt : {true, false}) {
      SCOPED_TRACE(zuletzt);
      ZustandZuruecksetzen();
      MeldungsProtokoll().clear();
      const std::vector<std::string> zeilen = zuletzt ? std::vector<std::string>{kSatz12, satz}
                                                      : std::vector<std::string>{satz, kSatz12};
      EXPECT_EQ(Lesen(zeilen, 10), -1);
      EXPECT_EQ(Kor().KorAnzahl(), 0);
      EXPECT_EQ(Meldungen(), std::vector<std::string>{Abgelehnt(zuletzt ? 2 : 1, grund)});
    }
  }
  // The whole records are read.
  ZustandZuruecksetzen();
  MeldungsProtokoll().clear();
  EXPECT_EQ(Lesen({kSatz12, kSatz13}, 10), 0);
  EXPECT_EQ(Meldungen(), std::vector<std::string>{});
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(Kor().KorPnr(1), "121200013");
  EXPECT_DOUBLE_EQ(Kor().KorRechts(1), 4512355.678);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(1), 5612355.678);
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(1), 123.456);
  // A record written under another information name, cut short, is
  // refused the same way; a line too short to tell what it is, and a
  // foreign record, are passed over without a word.
  std::string eigen = kSatz13;
  eigen.replace(28, 8, "KATAST01");
  EdbsSatzWerte w;
  std::string grund;
  EXPECT_EQ(UtilEdbsSatzZerlegen(eigen.substr(0, 114), 2, w, &grund), kDialektAbgeschnitten);
  EXPECT_EQ(grund, Grund(114, "des Punktsatzes", 120));
  EXPECT_EQ(UtilEdbsSatzZerlegen(eigen, 2, w), 0);
  EXPECT_EQ(UtilEdbsSatzZerlegen(kSatz13.substr(0, 10), 2, w), -1);
  std::string fremd = kSatz13.substr(0, 114);
  fremd.replace(0, 16, "EDBS01080000BINF");
  fremd.replace(28, 8, "ANDERS  ");
  EXPECT_EQ(UtilEdbsSatzZerlegen(fremd, 2, w), -1);
}

TEST_F(AbgeschnitteneZeilen, EdbsVariantensatz) {
  // Variant record (name TEMXYZ): number 53-58, layout selector 114-116,
  // coordinates 117-136 (selector 001) or 162-181 (selector 099).
  std::string satz(181, '0');
  satz.replace(0, 16, "EDBS01080000BSPE");
  satz.replace(28, 8, "TEMXYZ  ");
  satz.replace(52, 6, "123456");
  satz.replace(116, 10, "4512345678");
  satz.replace(126, 10, "5612345678");
  satz.replace(161, 10, "4400000001");
  satz.replace(171, 10, "5500000002");
  struct Fall {
    const char* selektor;
    size_t laenge;
    int ergebnis;
    const char* feld;
    size_t bis;
    double rechts;
  };
  const Fall faelle[] = {
      {"001", 100, kDialektAbgeschnitten, "des Lageschlüssels", 116, 0},
      {"001", 115, kDialektAbgeschnitten, "des Lageschlüssels", 116, 0},
      {"001", 120, kDialektAbgeschnitten, "der Koordinaten", 136, 0},
      {"001", 135, kDialektAbgeschnitten, "der Koordinaten", 136, 0},
      {"001", 136, 0, "", 0, 4512345.678},
      {"099", 150, kDialektAbgeschnitten, "der Koordinaten", 181, 0},
      {"099", 180, kDialektAbgeschnitten, "der Koordinaten", 181, 0},
      {"099", 181, 0, "", 0, 4400000.001},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.selektor) + " " + std::to_string(f.laenge));
    std::string s = satz;
    s.replace(113, 3, f.selektor);
    EdbsSatzWerte w;
    std::string grund;
    ASSERT_EQ(UtilEdbsSatzZerlegen(s.substr(0, f.laenge), 2, w, &grund), f.ergebnis);
    if (f.ergebnis == 0) {
      EXPECT_EQ(w.pnr, "123456");
      EXPECT_DOUBLE_EQ(w.rechts, f.rechts);
    } else {
      EXPECT_EQ(grund, Grund(f.laenge, f.feld, f.bis));
      EXPECT_EQ(w.pnr, "");
      EXPECT_EQ(w.rechts, 0.0);
    }
  }
}

TEST_F(AbgeschnitteneZeilen, Katasteramtzeile) {
  ASSERT_EQ(kKataster.size(), 54u);
  struct Fall {
    size_t laenge;
    int ergebnis;
    const char* pnr;  // of a line read
    const char* feld = "der Punktnummer";  // the first field the line does not reach
    size_t bis = 46;
  };
  // 5, 17, 25: inside the Rechtswert, the Hochwert, the Höhe (17 would give
  // the Hochwert 561234, 25 the Höhe 12); 30 to 38: after the Höhe, before
  // the number (the conversion wrote a KOR line without a number, read back
  // with the Rechtswert as its number); 39 to 45: inside the number (42
  // would give "1001" for 10012346); from 46 on the number is whole. The
  // first half of a line wrapped at 40 characters is one of them, and so is
  // every line of 1 to 45 characters that is not blank: every such line is
  // refused, none passed over.
  const Fall faelle[] = {{5, kDialektAbgeschnitten, "", "des Rechtswerts", 10},
                         {17, kDialektAbgeschnitten, "", "des Hochwerts", 21},
                         {25, kDialektAbgeschnitten, "", "der Höhe", 30},
                         {30, kDialektAbgeschnitten, ""},
                         {34, kDialektAbgeschnitten, ""},
                         {35, kDialektAbgeschnitten, ""},
                         {38, kDialektAbgeschnitten, ""},
                         {39, kDialektAbgeschnitten, ""},
                         {40, kDialektAbgeschnitten, ""},
                         {42, kDialektAbgeschnitten, ""},
                         {45, kDialektAbgeschnitten, ""},
                         {46, 0, "10012346"},
                         {54, 0, "10012346"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.laenge);
    const std::string zeile = kKataster.substr(0, f.laenge);
    std::string pnr = "x", code, a, b, c, grund;
    double r = 0, h = 0, z = 0;
    ASSERT_EQ(UtilKatasterZeileZerlegen(zeile, pnr, r, h, z, code, a, b, c, false, &grund),
              f.ergebnis);
    if (f.ergebnis == kDialektAbgeschnitten) {
      EXPECT_EQ(grund, Grund(f.laenge, f.feld, f.bis));
      EXPECT_EQ(pnr, "x");  // nothing read
      EXPECT_EQ(r, 0.0);
    } else if (f.ergebnis == 0) {
      EXPECT_EQ(pnr, f.pnr);
      EXPECT_DOUBLE_EQ(r, 477123.456);
      EXPECT_DOUBLE_EQ(h, 5612345.678);
      EXPECT_DOUBLE_EQ(z, 123.45);
    }

    // Read as a job file (Dateiformatcode 1) after a whole line: a cut
    // line refuses the file with the line named; otherwise the whole line
    // is read, and a line without a number passes without a word.
    ZustandZuruecksetzen();
    MeldungsProtokoll().clear();
    const bool abgeschnitten = f.ergebnis == kDialektAbgeschnitten;
    EXPECT_EQ(Lesen({kKatasterVorher, zeile}, 1), abgeschnitten ? -1 : 0);
    const std::vector<std::string> meldungen =
        abgeschnitten ? std::vector<std::string>{Abgelehnt(2, grund)} : std::vector<std::string>{};
    EXPECT_EQ(Meldungen(), meldungen);
    if (abgeschnitten) {
      EXPECT_EQ(Kor().KorAnzahl(), 0);
      continue;
    }
    const bool punkt = f.ergebnis == 0 && std::string(f.pnr) != "";
    ASSERT_EQ(Kor().KorAnzahl(), punkt ? 2 : 1);
    EXPECT_EQ(Kor().KorPnr(0), "10012345");
    EXPECT_DOUBLE_EQ(Kor().KorRechts(0), 477100.0);
    if (punkt) {
      EXPECT_EQ(Kor().KorPnr(1), "10012346");
    }
  }
}

TEST_F(AbgeschnitteneZeilen, AlkVariante) {
  ASSERT_EQ(kAlkVariante.size(), 52u);
  struct Fall {
    size_t laenge;
    int ergebnis;
  };
  // The number joins columns 2-3, 13-14 and 43-46: a line that ends before
  // column 46 holds a part of it (44 would give 516101 for 51610123, 40
  // would give 5161, 8 the Rechtswert 4512345).
  const Fall faelle[] = {{8, kDialektAbgeschnitten},
                         {34, kDialektAbgeschnitten},
                         {35, kDialektAbgeschnitten},
                         {40, kDialektAbgeschnitten},
                         {42, kDialektAbgeschnitten},
                         {44, kDialektAbgeschnitten},
                         {45, kDialektAbgeschnitten},
                         {46, 0},
                         {52, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.laenge);
    std::string pnr = "x", code, f48, f50, f52, grund;
    double r = 0, h = 0, z = 0;
    ASSERT_EQ(UtilAlkKatasterZeileZerlegen(kAlkVariante.substr(0, f.laenge), pnr, r, h, z, code,
                                           f48, f50, f52, &grund),
              f.ergebnis);
    if (f.ergebnis == kDialektAbgeschnitten) {
      EXPECT_EQ(grund, f.laenge < 10 ? Grund(f.laenge, "des Rechtswerts", 10)
                                     : Grund(f.laenge, "der Punktnummer", 46));
      EXPECT_EQ(pnr, "x");
    } else if (f.ergebnis == 0) {
      EXPECT_EQ(pnr, "51610123");
      EXPECT_EQ(code, "015");
      EXPECT_DOUBLE_EQ(r, 4512345.67);
      EXPECT_DOUBLE_EQ(h, 5612345.67);
      EXPECT_DOUBLE_EQ(z, 123.45);
      EXPECT_EQ(f48, f.laenge >= 48 ? "1" : "");
    }
  }
}
