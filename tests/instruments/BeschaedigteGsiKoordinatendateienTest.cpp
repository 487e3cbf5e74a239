// The damage tables of the GSI coordinate files (GSI-8 with a reduction
// block, GSI-8 with point codes, GSI-16): each file as the program's own
// writers write it (checked byte for byte against the lines worked out by
// hand), damaged every way (testsupport::Schadenstabelle), also with the
// letters of its texts made Windows-1252 umlauts, and read by the job
// import, Leica GSI-Datei -> KOR and the stake-out. A reading is the whole
// file's points, or a refusal that leaves the store or target as it was;
// never a point that is not in the file, never a point of a whole line
// missing in silence. The families and their points: GsiFamilien.h.
#include "GsiFamilien.h"

namespace {

using namespace beschaedigt;

TEST_F(BeschaedigtImSpeicher, Gsi8MitReduktionsblock) {
  const GsiFamilie g = GsiReduktionsblock();
  EXPECT_EQ(Gsi8Geschrieben({{"1001", 4512345.678, 5612345.678, 123.456, ""},
                             {"1002", 4512400.5, 5612400.25, 124.0, ""}},
                            0, 4500000.0, 5600000.0),
            g.f.zeilen);
  Tabelle(g.f, GsiEingaenge(), g.erwartet);
}

TEST_F(BeschaedigtImSpeicher, Gsi8MitPunktcode) {
  const GsiFamilie g = GsiPunktcode();
  EXPECT_EQ(Gsi8Geschrieben(
                {{"1001", 2345.678, 1234.567, 12.345, "15"}, {"A17", 2400.5, 1300.25, 0.0, "7"}}, 2,
                0.0, 0.0),
            g.f.zeilen);
  Tabelle(g.f, GsiEingaenge(), g.erwartet, &g.umlaut);
}

TEST_F(BeschaedigtImSpeicher, Gsi16) {
  const GsiFamilie g = ::beschaedigt::Gsi16();
  std::string z1, z2;
  ASSERT_EQ(UtilGsi16ZeileFormatieren(1, "1001", 4512345.678, 5612345.678, 123.456, "15", z1), 0);
  ASSERT_EQ(UtilGsi16ZeileFormatieren(2, "A17", 4512400.5, 5612400.25, 0.0, "BAUM", z2), 0);
  EXPECT_EQ((std::vector<std::string>{z1, z2}), g.f.zeilen);
  Tabelle(g.f, GsiEingaenge(), g.erwartet, &g.umlaut);
}

}  // namespace
