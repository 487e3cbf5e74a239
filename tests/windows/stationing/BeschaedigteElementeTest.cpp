// The table of damaged recordings (Beschaedigungstabelle.h), its part of
// the element windows (line and polar elements, distance check, a Polare
// Punkte station followed by a measuring line) and the area.
#include <gtest/gtest.h>

#include "Beschaedigungstabelle.h"

TEST(BeschaedigteAufzeichnungen, Elemente) {
  stapeltabelle::TeilPruefen(stapeltabelle::Teil::Elemente, stapeltabelle::Schaeden::Bruch);
}
