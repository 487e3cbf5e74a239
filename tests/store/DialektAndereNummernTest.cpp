// The message of a writer that refuses points whose numbers would come back
// from its file as others: the first point in whole, then at most 20
// further ones by name with the numbers they would come back as.
#include <gtest/gtest.h>

#include <string>

#include "store/DialektSpalten.h"

namespace {

TEST(DialektAndereNummern, ErsterGanzZwanzigWeitereMitNamen) {
  DialektAndereNummern n("der X-Datei", "das Feld trägt zwei Ziffern");
  EXPECT_EQ(n.anzahl(), 0);
  EXPECT_EQ(n.text(), "");
  n.Merken(" 100 ", "00");
  EXPECT_EQ(n.text(),
            "Punkt 100: Die Punktnummer käme aus der X-Datei als eine andere zurück: das Feld "
            "trägt zwei Ziffern, und würde als Punkt 00 gelesen.");
  std::string erwartet = n.text() + "\rEbenso: 101 (als 01)";
  n.Merken("101", "01");
  EXPECT_EQ(n.text(), erwartet);
  // Points 101 to 120 are the 20 further ones named; 121 adds " und
  // weitere", 122 nothing more.
  for (int i = 102; i <= 121; ++i) {
    const std::string p = std::to_string(i);
    n.Merken(p, p.substr(1));
    if (i <= 120) erwartet += ", " + p + " (als " + p.substr(1) + ")";
  }
  erwartet += " und weitere";
  n.Merken("122", "22");
  EXPECT_EQ(n.anzahl(), 23);
  EXPECT_EQ(n.text(), erwartet);
}

}  // namespace
