/*
 * Checks the program-wide state reached through Opt(), Dialog() and Kor(). That state outlives a
 * test, so the tests reset it themselves: the first one dirties it and then resets it, the other
 * two reset before they start.
 */
#include <gtest/gtest.h>

#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"

namespace {

TEST(Zustand, StartwerteUndZuruecksetzen) {
  Opt().Nachkommastellen = 6;
  Opt().RechenTitel = "VR 19.70 Polare Punkte";
  Dialog().DialogParameter[32] = Wert("x");
  Dialog().DialogErgebnis = Wert("MIT");
  Kor().PunktAnhaengen("1", 1, 2, 3, "S", Punktattribute{});
  Kor().KoordinatenGeaendert = true;
  Kor().KorDateiname = "/tmp/a.kor";
  ZustandZuruecksetzen();

  EXPECT_EQ(Opt().Nachkommastellen, 3);
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 3);
  EXPECT_EQ(Opt().Berechnungsnummer, Wert("1"));
  EXPECT_EQ(Opt().RechenTitel, "");
  // 33 entries make index 32, filled above, the last one; the reset empties it and keeps the size.
  EXPECT_EQ(Dialog().DialogParameter.size(), 33u);
  EXPECT_TRUE(Dialog().DialogParameter[32].istLeer());
  EXPECT_TRUE(Dialog().DialogErgebnis.istLeer());
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
  EXPECT_EQ(Kor().KorDateiname, "");
  EXPECT_EQ(Kor().KorPnr(0), "");
  EXPECT_EQ(KorIndex(Wert("1")), -1);
  EXPECT_EQ(Punktattribute{}, Punktattribute{});
}

TEST(Zustand, AnzahlSetzenFuehrtDenIndexMit) {
  ZustandZuruecksetzen();
  Punktattribute a;
  Kor().PunktAnhaengen("5", 0, 0, 0, "", a);
  Kor().PunktAnhaengen("3", 0, 0, 0, "", a);
  // "5" before "3" is out of order, and the appending alone has to notice it.
  EXPECT_FALSE(Kor().Sortiert());
  // A reader in the mode "new" sets the count to 0 and fills anew; the old
  // numbers are no longer found.
  Kor().KorAnzahlSetzen(0);
  EXPECT_EQ(KorIndex(Wert("5")), -1);
  EXPECT_TRUE(Kor().Sortiert());
  // Raising the count takes the slots as they are.
  Kor().KorAnzahlSetzen(2);
  // The slots kept their numbers while the count was 0: "5" is in slot 0 and "3" in slot 1.
  EXPECT_EQ(KorIndex(Wert("3")), 1);
  EXPECT_FALSE(Kor().Sortiert());
  KorSortieren();
  EXPECT_EQ(Kor().KorPnr(0), "3");
  EXPECT_EQ(KorIndex(Wert("3")), 0);
  Kor().KorAnzahlSetzen(kKorMaxPunkte + 5);
  // Counts outside 0 ... kKorMaxPunkte are clamped, not refused.
  EXPECT_EQ(Kor().KorAnzahl(), kKorMaxPunkte);
  Kor().KorAnzahlSetzen(-3);
  EXPECT_EQ(Kor().KorAnzahl(), 0);

  // A slot beyond the columns is refused, never written.
  EXPECT_THROW(Kor().KorPnrSetzen(kKorSlots, "x"), std::out_of_range);
  EXPECT_THROW(Kor().KorHoehe(-1), std::out_of_range);
  // Index kKorMaxPunkte is one past the last point of a full store, yet still a valid slot.
  EXPECT_NO_THROW(Kor().KorRechts(kKorMaxPunkte) = 1.0);
}

TEST(Zustand, PunktanzahlImStatusfeld) {
  ZustandZuruecksetzen();
  DienstZuruecksetzen();
  std::string gezeigt;
  StatusKordanzDienstSetzen([&](const std::string& t) { gezeigt = t; });
  for (int i = 1; i <= 125; ++i) Kor().PunktAnhaengen(std::to_string(i), 0, 0, 0, "", {});
  KorAnzahlAnzeigen();
  EXPECT_EQ(gezeigt, " 125 Punkte");
  DialogPunktanzahlAnzeigen(" gelesen");
  EXPECT_EQ(StatusKordanzText(), " 125 Punkte gelesen");
  // The service holds a reference to the local `gezeigt`, so it must be dropped before the test
  // returns.
  DienstZuruecksetzen();
}

}  // namespace
