// EDBS records the fuzzer found: a character that takes more than one byte
// in memory (Windows-1252 letters such as "ä" become two UTF-8 bytes) in the
// decimal columns of Rechtswert, Hochwert or Höhe. The record is read
// without a crash; its field is no number, so the record is refused with
// its reason (never skipped, never read with the column as 0), and a file
// holding it is refused, naming its line, the store as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestSupport.h"
#include "store/Dateimodul.h"
#include "store/DialektEdbs.h"
#include "store/DialektRegistrierung.h"
#include "store/DialektSpalten.h"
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

TEST(DialektEdbsFuzzfunde, MehrbyteZeichenInDenDezimalspaltenVerweigernDenSatz) {
  ASSERT_EQ(Punktsatz().size(), 120u);
  {
    EdbsSatzWerte w;
    ASSERT_EQ(UtilEdbsSatzZerlegen(Punktsatz(), 2, w), 0);
    EXPECT_DOUBLE_EQ(w.rechts, 3512345.678);
  }
  // Decimal columns of Rechtswert (99-101), Hochwert (109-111) and Höhe
  // (116-118); "ä" and "€" are two and three bytes long in memory.
  struct Feld {
    size_t von;
    const char* grund;  // the reason's start, from the layout
  };
  const Feld felder[] = {{99, "Der Rechtswert in den Spalten "},
                         {109, "Der Hochwert in den Spalten "},
                         {116, "Die Höhe in den Spalten 113-118 ist keine Zahl: \"123"}};
  for (const Feld& f : felder) {
    for (const std::string& fremd : {std::string("äöü"), std::string("€€€"), std::string("1ä2")}) {
      const std::string satz = MitSpalten(f.von, fremd);
      for (int weg = 1; weg <= 3; ++weg) {
        EdbsSatzWerte w;
        std::string grund;
        int r = 0;
        EXPECT_NO_THROW(r = UtilEdbsSatzZerlegen(satz, weg, w, &grund)) << f.von << " " << fremd;
        EXPECT_EQ(r, kDialektUnlesbar) << "columns " << f.von << " '" << fremd << "' way " << weg;
        EXPECT_EQ(grund.rfind(f.grund, 0), 0u) << grund;
        EXPECT_EQ(w.pnr, "");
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
  Kor().PunktAnhaengen("alt", 1.0, 2.0, 3.0, "", Punktattribute{});
  std::string n = name;
  ASSERT_EQ(DateiKoordinatenLesen(n, 1, 10), -1);
  ASSERT_EQ(Kor().KorAnzahl(), 1);
  EXPECT_EQ(Kor().KorPnr(0), "alt");
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Fehler in Zeile 1 der Koordinatendatei\r" + name +
                "\rDer Rechtswert in den Spalten 92-101 ist keine Zahl: \"3512345äää\"."
                "\rDie Datei wurde nicht gelesen.");
  ZustandZuruecksetzen();
}

}  // namespace
