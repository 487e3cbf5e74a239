// Exporting the point store: every dialect reads back what it wrote, and a
// point that does not fit stops the export with the target unchanged.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TestSupport.h"
#include "store/Bibliotheksmodul.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/DialektEdbs.h"
#include "store/DialektExport.h"
#include "store/DialektRegistrierung.h"
#include "store/Zustand.h"

namespace {

std::string Inhalt(const std::string& name) { return testsupport::DateiBytes(name); }

class DialektExport : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    EdbsSaetzeZuruecksetzen();
    DialekteRegistrieren();
  }
  void Fuellen() {
    Punktattribute a;
    a.Punktart = 1;
    a.Punktstatus = 2;
    a.Vermarkungsart = 12;
    a.Lagestatus = "100";
    a.Lagegenauigkeit = "2";
    Kor().PunktAnhaengen("121200012", 4512345.678, 5612345.678, 123.456, "1", a);
    Kor().PunktAnhaengen("121200013", 4512999.999, 5612000.001, 0.0, "1", a);
  }
};

TEST_F(DialektExport, EdbsMitKopfUndEndeUndRundreise) {
  Fuellen();
  EdbsSaetze().kopfsatz = "EDBS00000000AKND" + std::string(40, '0');
  EdbsSaetze().endesatz = "EDBS00000000AEND" + std::string(40, '0');
  auto ordner = testsupport::FrischerOrdner("export");
  std::string name = (ordner / "a.eds").string(), fehler;
  DialektExportWahl wahl;
  wahl.exportcode = 10;
  ASSERT_EQ(DialektExportieren(name, wahl, fehler), 0) << fehler;
  std::string inhalt = Inhalt(name);
  EXPECT_EQ(inhalt.substr(0, 58), EdbsSaetze().kopfsatz + "\r\n");
  EXPECT_EQ(inhalt.substr(58 + 16, 6), "000001");
  EXPECT_EQ(inhalt.substr(inhalt.size() - 58), EdbsSaetze().endesatz + "\r\n");

  ZustandZuruecksetzen();
  ASSERT_EQ(DateiKoordinatenLesen(name, 1, 10), 0);
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(Kor().KorPnr(0), "121200012");
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(0), 123.456);
  EXPECT_EQ(Kor().KorAttribute(0).Punktstatus, 2);
  EXPECT_EQ(Kor().KorAttribute(0).Vermarkungsart, 12);
}

// The Bemerkung zur Vermarkung comes back as it was entered. Columns 66-69
// hold a sign and the value with one decimal, or a key of four digits; a
// value they cannot carry (1.25 would come back as 1.3) stops the save,
// naming the point, and the file stays as it was.
TEST_F(DialektExport, EdbsBemerkungZurVermarkungKommtZurueck) {
  struct Fall {
    double wert;
    const char* spalten;  // null: refused
    const char* zurueck;  // the value the columns would give instead
  };
  const Fall faelle[] = {{1.3, "+1.3", nullptr}, {-2.5, "-2.5", nullptr}, {5, "+5.0", nullptr},
                         {124, "0124", nullptr}, {0, "0000", nullptr},    {1.25, nullptr, "1.3"},
                         {0.06, nullptr, "0.1"}, {-9.04, nullptr, "-9"}};
  auto ordner = testsupport::FrischerOrdner("export-bemerkung");
  std::string name = (ordner / "job.eds").string();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wert);
    ZustandZuruecksetzen();
    testsupport::DateiBytesSchreiben(name, "alter Inhalt\r\n");
    Punktattribute a;
    a.BemerkungVermarkung = f.wert;
    Kor().PunktAnhaengen("121201001", 4512345.678, 5612345.678, 0.0, "1", a);
    DialektExportWahl wahl;
    wahl.exportcode = 10;
    std::string fehler;
    if (!f.spalten) {
      EXPECT_EQ(DialektExportieren(name, wahl, fehler), -1);
      EXPECT_EQ(fehler.rfind("Punkt 121201001: Die Bemerkung zur Vermarkung " +
                                 BibTextAusWert(Wert(f.wert)) +
                                 " passt nicht in die Spalten 66-69 der EDBS-Datei: sie tragen "
                                 "eine Nachkommastelle, der Wert käme als " +
                                 f.zurueck + " zurück.",
                             0),
                0u)
          << fehler;
      EXPECT_EQ(Inhalt(name), "alter Inhalt\r\n");
      continue;
    }
    ASSERT_EQ(DialektExportieren(name, wahl, fehler), 0) << fehler;
    // The empty header line, then the record.
    EXPECT_EQ(Inhalt(name).substr(2 + 65, 4), f.spalten);
    ZustandZuruecksetzen();
    ASSERT_EQ(DateiKoordinatenLesen(name, 1, 10), 0);
    ASSERT_EQ(Kor().KorAnzahl(), 1);
    EXPECT_EQ(Kor().KorAttribute(0).BemerkungVermarkung, f.wert);
  }
}

TEST_F(DialektExport, ZuGrosserWertLaesstZielUnveraendert) {
  auto ordner = testsupport::FrischerOrdner("export2");
  std::string name = (ordner / "a.lfs").string(), fehler;
  {
    std::ofstream f(name, std::ios::binary);
    f << "alter Inhalt\r\n";
  }
  Fuellen();  // full Gauss-Krüger Rechtswerte: 7 integer positions, the line has 6
  DialektExportWahl wahl;
  wahl.exportcode = 1;
  wahl.kuerzel = "FFM";
  EXPECT_EQ(DialektExportieren(name, wahl, fehler), -1);
  EXPECT_NE(fehler.find("Punkt 121200012"), std::string::npos);
  EXPECT_EQ(Inhalt(name), "alter Inhalt\r\n");
  wahl.exportcode = 51;
  ASSERT_EQ(DialektExportieren(name, wahl, fehler), 0) << fehler;
  ZustandZuruecksetzen();
  ASSERT_EQ(DateiKoordinatenLesen(name, 1, 6), 0);
  EXPECT_EQ(Kor().KorAnzahl(), 2);
}

TEST_F(DialektExport, AlkUndFreiesFormat) {
  Fuellen();
  auto ordner = testsupport::FrischerOrdner("export3");
  std::string name = (ordner / "a.alk").string(), fehler;
  DialektExportWahl wahl;
  wahl.exportcode = 11;
  ASSERT_EQ(DialektExportieren(name, wahl, fehler), 0) << fehler;
  ZustandZuruecksetzen();
  ASSERT_EQ(DateiKoordinatenLesen(name, 1, 11), 0);
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(Kor().KorAttribute(1).Lagegenauigkeit, "2");

  wahl.exportcode = 5;
  wahl.spalten = {1, 10, 12, 22, 24, 34, 36, 44, 46, 47};
  wahl.nachkommastellen = 3;
  name = (ordner / "a.txt").string();
  ASSERT_EQ(DialektExportieren(name, wahl, fehler), 0) << fehler;
  FreiformatDienstSetzen([&](std::array<int, 10>& sp) {
    sp = wahl.spalten;
    return 1;
  });
  ZustandZuruecksetzen();
  ASSERT_EQ(DateiKoordinatenLesen(name, 1, 5), 0);
  FreiformatDienstSetzen(nullptr);
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(1), 4512999.999);
  EXPECT_EQ(Kor().KorSymbol(0), "2");  // the ALK points carry the code "2"
}

// Without an EDBS file read the records stand between an empty first and
// an empty last line; the Höhenliste writes the height's line and refuses
// a height too large for it.
TEST_F(DialektExport, EdbsOhneKopfUndHoehenliste) {
  Fuellen();
  auto ordner = testsupport::FrischerOrdner("export4");
  std::string name = (ordner / "a.eds").string(), fehler;
  DialektExportWahl wahl;
  wahl.exportcode = 10;
  ASSERT_EQ(DialektExportieren(name, wahl, fehler), 0) << fehler;
  std::string inhalt = Inhalt(name);
  EXPECT_EQ(inhalt.substr(0, 2), "\r\n");
  EXPECT_EQ(inhalt.substr(2 + 16, 6), "000001");
  EXPECT_EQ(inhalt.substr(inhalt.size() - 4), "\r\n\r\n");
  ZustandZuruecksetzen();
  ASSERT_EQ(DateiKoordinatenLesen(name, 1, 10), 0);
  EXPECT_EQ(Kor().KorAnzahl(), 2);

  name = (ordner / "a.hli").string();
  wahl.exportcode = 60;
  ASSERT_EQ(DialektExportieren(name, wahl, fehler), 0) << fehler;
  EXPECT_EQ(Inhalt(name),
            "      121200012     123.456  1\r\n"
            "      121200013       0.000  1\r\n");
  Kor().KorHoehe(1) = 12345678.0;
  EXPECT_EQ(DialektExportieren(name, wahl, fehler), -1);
  EXPECT_NE(fehler.find("Punkt 121200013"), std::string::npos) << fehler;
  EXPECT_EQ(Inhalt(name),
            "      121200012     123.456  1\r\n"
            "      121200013       0.000  1\r\n");
}

}  // namespace
