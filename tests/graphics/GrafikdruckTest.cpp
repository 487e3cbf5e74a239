// The size of the graphics print-out on one page: the picture keeps its
// proportions and fills the printable width or height.
#include <gtest/gtest.h>

#include "graphics/Grafikdruck.h"

namespace {

// Millimetres at a resolution, in whole printer pixels (worked by hand:
// 200 mm at 600 dpi = 200 / 25.4 * 600 = 4724.4).
TEST(Grafikdruck, EineSeiteObenLinks) {
  struct Fall {
    const char* name;
    double bildB, bildH;  // twips
    double dpi, wp, hp;   // printer
    int breite, hoehe;
  } faelle[] = {
      // A picture twice as wide as high (1600 x 800 screen pixels).
      {"2:1 auf 200 x 280 mm", 24000, 12000, 600, 200, 280, 4724, 2362},
      {"2:1 auf 280 x 100 mm", 24000, 12000, 600, 280, 100, 4724, 2362},
      {"2:1 auf 190 x 277 mm, 300 dpi", 24000, 12000, 300, 190, 277, 2244, 1122},
      {"Quadrat auf 280 x 100 mm", 12000, 12000, 600, 280, 100, 2362, 2362},
      {"kleines Bild wird vergroessert", 1500, 750, 600, 200, 280, 4724, 2362},
      {"Bild ohne Groesse", 0, 12000, 600, 200, 280, 0, 0},
      {"Seite ohne Groesse", 24000, 12000, 600, 0, 280, 0, 0},
  };
  for (const auto& c : faelle) {
    SCOPED_TRACE(c.name);
    const GrafikDruckgroesse g =
        GrafikDruckgroesseBerechnen(c.bildB, c.bildH, 96, 96, c.dpi, c.dpi, c.wp, c.hp);
    EXPECT_EQ(g.breite, c.breite);
    EXPECT_EQ(g.hoehe, c.hoehe);
  }
}

}  // namespace
