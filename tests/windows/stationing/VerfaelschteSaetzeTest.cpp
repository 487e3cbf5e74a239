// The table of damaged recordings (Beschaedigungstabelle.h) against the
// damages of a record's fields and of its line: a foreign character in a
// number or a word, a record the window always writes taken out, two lines
// run into one.
#include <gtest/gtest.h>

#include "Beschaedigungstabelle.h"

using stapeltabelle::Schaeden;
using stapeltabelle::Teil;

TEST(VerfaelschteSaetze, Elemente) { stapeltabelle::TeilPruefen(Teil::Elemente, Schaeden::Felder); }

TEST(VerfaelschteSaetze, SchnitteUnd3D) {
  stapeltabelle::TeilPruefen(Teil::SchnitteUnd3D, Schaeden::Felder);
}

TEST(VerfaelschteSaetze, Stationierung) {
  stapeltabelle::TeilPruefen(Teil::Stationierung, Schaeden::Felder);
}
