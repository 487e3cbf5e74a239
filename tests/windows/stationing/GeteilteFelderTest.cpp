// The table of damaged recordings (Beschaedigungstabelle.h) against fields
// split by a blank, tab or Chr(0), and a foreign character standing alone in
// the blanks between two fields: each copy stops the run with the batch
// error message, nothing of its module stored; the whole recording (the
// table's control) replays with its points.
#include <gtest/gtest.h>

#include "Beschaedigungstabelle.h"

using stapeltabelle::Schaeden;
using stapeltabelle::Teil;

TEST(GeteilteFelder, Elemente) { stapeltabelle::TeilPruefen(Teil::Elemente, Schaeden::Trenner); }

TEST(GeteilteFelder, SchnitteUnd3D) {
  stapeltabelle::TeilPruefen(Teil::SchnitteUnd3D, Schaeden::Trenner);
}

TEST(GeteilteFelder, Stationierung) {
  stapeltabelle::TeilPruefen(Teil::Stationierung, Schaeden::Trenner);
}
