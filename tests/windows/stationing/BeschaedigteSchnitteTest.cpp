// The table of damaged recordings (Beschaedigungstabelle.h), its part of
// the four intersections, the transformation and the six 3D kinds.
#include <gtest/gtest.h>

#include "Beschaedigungstabelle.h"

TEST(BeschaedigteAufzeichnungen, SchnitteUnd3D) {
  stapeltabelle::TeilPruefen(stapeltabelle::Teil::SchnitteUnd3D, stapeltabelle::Schaeden::Bruch);
}
