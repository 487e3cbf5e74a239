// The table of damaged recordings (Beschaedigungstabelle.h), its part of
// free stationing, traverse, forward and backward intersection.
#include <gtest/gtest.h>

#include "Beschaedigungstabelle.h"

TEST(BeschaedigteAufzeichnungen, Stationierung) {
  stapeltabelle::TeilPruefen(stapeltabelle::Teil::Stationierung, stapeltabelle::Schaeden::Bruch);
}
