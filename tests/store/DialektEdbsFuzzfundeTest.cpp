// EDBS records the fuzzer found: a character that takes more than one byte
// in memory (Windows-1252 letters such as "ä" become two UTF-8 bytes) in the
// decimal columns of Rechtswert or Hochwert makes the record unreadable;
// the reader skips it and reads the rest of the file. In the decimal
// columns of the Höhe such a character counts 0, as any column without a
// digit does, and the point is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestSupport.h"
#include "store/Dateimodul.h"
#include "store/DialektEdbs.h"
#include "store/DialektRegistrierung.h"
#include "store/Meldung.h"
#include "store/Zustand.h"

namespace {

// A TEMBORAX point record (120 columns), put together by hand from the
// layout: point 101 of district 33567890 at R 3512345.678, H 5678901.234,
// Höhe 123.456.
std::string Punktsatz() {
  return std::string("EDBS01080000BSPE") + "000001" + "  0000" + "TEMBORAX" + "00010001" +
         "33567890" + "1" + "00101" + "7" + "0" + "01" + "000" + "0000" + "2001Vermessung " +
         "0001" + "120" + "3512345678" + "5678901234" + "2" + "123456" + "00";
}

// The record with columns von .. von+2 (1-based) replaced by `text`.
std::string MitSpalten(size_t von, const std::string& text) {
  std::string s = Punktsatz();
  return s.substr(0, von - 1) + text + s.substr(von - 1 + 3);
}

TEST(DialektEdbsFuzzfunde, MehrbyteZeichenInDenDezimalspaltenUeberspringenDenSatz) {
  ASSERT_EQ(Punktsatz().size(), 120u);
  {
    EdbsSatzWerte w;
    ASSERT_EQ(UtilEdbsSatzZerlegen(Punktsatz(), 2, w), 0);
    EXPECT_DOUBLE_EQ(w.rechts, 3512345.678);
  }
  // Decimal columns of Rechtswert (99-101), Hochwert (109-111) and Höhe
  // (116-118); "ä" and "€" are two and three bytes long in memory.
  for (size_t von : {99u, 109u, 116u}) {
    for (const std::string& fremd : {std::string("äöü"), std::string("€€€"), std::string("1ä2")}) {
      const std::string satz = MitSpalten(von, fremd);
      for (int weg = 1; weg <= 3; ++weg) {
        EdbsSatzWerte w;
        int r = 0;
        EXPECT_NO_THROW(r = UtilEdbsSatzZerlegen(satz, weg, w)) << von << " " << fremd;
        if (von == 116u) {
          // Whole metres 123; "1ä2" gives the decimals 1, 0 and 2.
          EXPECT_EQ(r, 0) << "'" << fremd << "' way " << weg;
          EXPECT_DOUBLE_EQ(w.hoehe, fremd == "1ä2" ? 123.102 : 123.0) << fremd;
        } else {
          EXPECT_EQ(r, -1) << "columns " << von << " '" << fremd << "' way " << weg;
        }
      }
    }
  }
}

TEST(DialektEdbsFuzzfunde, DateiMitUmlautInDenDezimalspalten) {
  ZustandZuruecksetzen();
  EdbsSaetzeZuruecksetzen();
  DialekteRegistrieren();
  MeldungsProtokoll().clear();
  MeldungenStumm stumm;
  // Windows-1252 file: the first record holds 0xE4 ("ä") in the Rechtswert
  // decimals, the second is sound.
  std::string kaputt = Punktsatz();
  kaputt.replace(98, 3, "\xE4\xE4\xE4");
  std::string gut = Punktsatz();
  gut.replace(53, 5, "00102");  // columns 54-58: number 102
  const auto ordner = testsupport::FrischerOrdner("edbs-fuzzfunde");
  std::string name = (ordner / "umlaut.eds").string();
  {
    std::ofstream f(name, std::ios::binary);
    f << kaputt << "\r\n" << gut << "\r\n";
  }
  ASSERT_EQ(DateiKoordinatenLesen(name, 1, 10), 0);
  ASSERT_EQ(Kor().KorAnzahl(), 1);
  EXPECT_EQ(Kor().KorPnr(0), "789000102");  // columns 49-52, then 54-58
  EXPECT_DOUBLE_EQ(Kor().KorHoch(0), 5678901.234);
  ZustandZuruecksetzen();
}

}  // namespace
