// The damage table of the free-stationing measurement files (GSI-8): the
// file as the GSI writers write it (checked byte for byte against the lines
// worked out by hand), broken off after every byte, each line end taken
// out, each line split in two, a foreign character and a Windows-1252 "Ä"
// put into each line; every copy read by the free stationing's file loader
// and block reader and by the stake-out's list of measured points. The rule
// of the table is testsupport::LesungPruefen's.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../../instruments/BeschaedigteDateien.h"
#include "../../instruments/GsiKorpus.h"
#include "Beschaedigung.h"
#include "TestSupport.h"
#include "instruments/GSImodul.h"
#include "instruments/GsiAbsteckung.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "windows/stationing/FstatMessdatei.h"

namespace {

using testsupport::Lesung;
using testsupport::Posten;

std::string Zahl(double v, int dezimalen) {
  char t[64];
  std::snprintf(t, sizeof t, "%.*f", dezimalen, v);
  return t;
}

// The station of the first block and its observations: number, Hz, V (gon,
// 5 decimals), slope distance, reflector height (m, 3 decimals), code. The
// block names the measurement lines it passed over as no observation (no
// Hz): `ohneHz` of the whole file, and any other names a line.
Lesung Freistation(const std::string& datei, const std::string& bytes,
                   const std::vector<std::string>& ohneHz = {}) {
  testsupport::DateiBytesSchreiben(datei, bytes);
  std::vector<std::string> zeilen;
  std::string fehler;
  Lesung l;
  l.verweigert = !FstatMessdateiLaden(datei, false, zeilen, fehler);
  if (l.verweigert) {
    if (!zeilen.empty()) l.fehler = "Zeilen trotz Verweigerung";
    if (fehler.empty()) l.fehler = "verweigert ohne Meldung";
    return l;
  }
  FstatMessblock b;
  int naechste = -1;
  if (FstatGsiBlockLesen(zeilen, 0, naechste, b, fehler) == kFstatKeinBlock) return l;
  l.gemeldet = b.ohneHz != ohneHz;
  if (b.standPnr.empty()) return l;
  l.posten.push_back("Station " + b.standPnr + " ih " +
                     (b.mitInstrumentenhoehe ? Zahl(b.instrumentenhoehe, 3) : "-") + " rh " +
                     (b.mitReflektorhoehe ? Zahl(b.reflektorhoehe, 3) : "-"));
  for (const FstatMessung& m : b.messungen)
    l.posten.push_back(m.pnr + " " + Zahl(m.hz, 5) + " " + Zahl(m.v, 5) + " " + Zahl(m.sd, 3) +
                       " " + Zahl(m.reflh, 3) + " " + m.code);
  return l;
}

// The stake-out's list of measured points (GsiDateiLesen).
Lesung Absteckung(const std::string& datei, const std::string& bytes) {
  testsupport::DateiBytesSchreiben(datei, bytes);
  MeldungsProtokoll().clear();
  MeldungenStumm stumm;
  std::vector<GsiAbsteckZeile> zeilen;
  std::vector<GsiAbsteckPunkt> ist;
  Lesung l;
  l.verweigert = GsiDateiLesen(datei, zeilen, ist, 0.0, 0.0) != 0;
  if (l.verweigert) {
    if (!ist.empty()) l.fehler = "Meßpunkte trotz Verweigerung";
    if (MeldungsProtokoll().empty()) l.fehler = "verweigert ohne Meldung";
    return l;
  }
  for (const GsiAbsteckPunkt& p : ist)
    l.posten.push_back(BibTextAusWert(p.pnr) + " " + Zahl(p.rechts, 3) + " " + Zahl(p.hoch, 3) +
                       " " + Zahl(p.hoehe, 3));
  return l;
}

// Station 100 with instrument height 1.500 and reflector height 1.300 (code
// block 61), then 11 (Hz 375, V 100, slope distance 12.345 m, code 23) and
// A12 (Hz 50, V 95, 23.456 m, its own reflector height 1.600).
const std::vector<std::string> kStationsblock = {
    "410001+00000060 42....+00000100 ", "410002+00000061 42....+00001500 43....+00001300 ",
    "110003+00000011 21.322+37500000 22.322+10000000 31..00+00012345 71....+00000023 ",
    "110004+00000A12 21.322+05000000 22.322+09500000 31..00+00023456 87..00+00001600 "};

// By hand. A line cut between two words whose missing words may be absent
// in a whole file reads as that shorter line: without V a horizontal sight (100 gon),
// without a distance 0, without its code the block's current one ("00"),
// without its own reflector height the block's (1.300); a code block 61
// without its third value leaves no reflector height, without its second
// no instrument height. A line cut before its Hz is no observation and is
// named. A station block cut after its first word is no station: no block.
std::vector<std::vector<Posten>> Stationsposten() {
  return {{{"Station 100 ih 1.500 rh 1.300",
            {0, 1},
            {"Station 100 ih 1.500 rh -", "Station 100 ih - rh -"},
            16},
           {"11 375.00000 100.00000 12.345 1.300 23",
            {0, 1, 2},
            {"11 375.00000 100.00000 0.000 1.300 00", "11 375.00000 100.00000 12.345 1.300 00"}},
           {"A12 50.00000 95.00000 23.456 1.600 00",
            {0, 1, 3},
            {"A12 50.00000 100.00000 0.000 1.300 00", "A12 50.00000 95.00000 0.000 1.300 00",
             "A12 50.00000 95.00000 23.456 1.300 00"}}},
          // The stake-out: every measurement line a point, here without
          // coordinates.
          {{"11 0.000 0.000 0.000", {2}, {}}, {"A12 0.000 0.000 0.000", {3}, {}}}};
}

std::vector<std::pair<std::string, testsupport::Leser>> Eingaenge(
    const std::string& datei, const std::vector<std::string>& ohneHz = {}) {
  return {{"Freie Stationierung",
           [datei, ohneHz](const std::string& b) { return Freistation(datei, b, ohneHz); }},
          {"Absteckung", [datei](const std::string& b) { return Absteckung(datei, b); }}};
}

TEST(BeschaedigteMessdatei, Gsi8Stationsblock) {
  const std::vector<std::string>& zeilen = kStationsblock;
  // The GSI writers write them.
  std::string block;
  ASSERT_EQ(GsiZeileSchreiben(block, Wert(1.0), {Wert(60.0), Wert(100.0)}, 2), 0);
  EXPECT_EQ(block, zeilen[0]);
  ASSERT_EQ(GsiZeileSchreiben(block, Wert(2.0), {Wert(61.0), Wert(1500.0), Wert(1300.0)}, 3), 0);
  EXPECT_EQ(block, zeilen[1]);
  auto messung = [](double n, const Wert& pnr, double hz, double v, double sd,
                    const GsiTripel& letztes) {
    GsiMessblock b;
    b.blocknummer = Wert(n);
    b.punktnummer = pnr;
    b.t[GsiMessblock::kHz] = {true, ".322", Wert(hz)};
    b.t[GsiMessblock::kV] = {true, ".322", Wert(v)};
    b.t[GsiMessblock::kSchraeg] = {true, "..00", Wert(sd)};
    b.t[letztes.info == "...." ? GsiMessblock::kCode : GsiMessblock::kReflektor] = letztes;
    EXPECT_EQ(GsiMesszeileSchreiben(b), 0);
    return b.zeile;
  };
  EXPECT_EQ(messung(3, Wert(11.0), 375, 100, 12.345, {true, "....", Wert(23.0)}), zeilen[2]);
  EXPECT_EQ(messung(4, Wert("A12"), 50, 95, 23.456, {true, "..00", Wert(1.6)}), zeilen[3]);
  const beschaedigt::Speicherordner ordner;
  testsupport::Schadenstabelle("Meßdatei", zeilen, Eingaenge((ordner.pfad / "m.gsi").string()),
                               Stationsposten());
}

// The same block in degrees, tenths and hundredths of a millimetre (units
// 3, 6 and 8): 375 gon = 337.5 degrees, 100 gon = 90, 50 gon = 45, 95 gon =
// 85.5; 12.345 m = 123450 tenths, 23.456 m = 2345600 hundredths, 1.600 m =
// 160000 hundredths. The same observations, damaged every way; and each
// digit of both files replaced by a foreign character: a digit of a number
// refuses the file, one of a point number, code or station number gives
// that text.
TEST(BeschaedigteMessdatei, Gsi8StationsblockJedeEinheitUndJedeZiffer) {
  const beschaedigt::Familie grad{
      "Meßdatei in Grad",
      {"410001+00000060 42....+00000100 ", "410002+00000061 42....+00001500 43....+00001300 ",
       "110003+00000011 21...3+33750000 22...3+09000000 31..06+00123450 71....+00000023 ",
       "110004+00000A12 21...3+04500000 22...3+08550000 31..08+02345600 87..08+00160000 "}};
  const beschaedigt::Speicherordner ordner;
  const auto eingaenge = Eingaenge((ordner.pfad / "m.gsi").string());
  testsupport::Schadenstabelle(grad.name, grad.zeilen, eingaenge, Stationsposten());
  beschaedigt::ZiffernTabelle(grad, eingaenge, Stationsposten());
  beschaedigt::ZiffernTabelle({"Meßdatei", kStationsblock}, eingaenge, Stationsposten());
  // The damages that shift instead of break: a digit turned into a dash,
  // a blank or tab in a field, a foreign character in a blank.
  beschaedigt::VerschobenTabelle(grad, eingaenge, Stationsposten());
  beschaedigt::VerschobenTabelle({"Meßdatei", kStationsblock}, eingaenge, Stationsposten());
}

// A total station's GSI-8 file as instruments write it (GsiKorpus.h): the
// station 100 filled with blanks, the heights of the 61, the point code 12
// of a block of nine words, 1001 and 1002 observed; the station record,
// 1001's second record and 1003's coordinates have no Hz and are named;
// the words the reader does not use passed over. Read whole, in every
// digit replaced by a foreign character and by the damages that shift
// instead of break.
TEST(BeschaedigteMessdatei, TachymeterWieInstrumenteSchreiben) {
  const beschaedigt::Familie f{"Tachymeter GSI-8", gsikorpus::Tachymeter8().zeilen, false};
  const std::vector<std::vector<Posten>> erwartet = {
      {{"Station 100 ih 1.550 rh 1.300", {0, 1}, {}, 0},
       {"1001 123.45670 98.76543 12.345 1.300 12", {0, 1, 2, 4}, {}, 0},
       {"1002 234.56780 101.23450 23.456 1.300 15", {0, 1, 2, 6}, {}, 0}},
      {{"100 1000.000 2000.000 0.000", {3}, {}, 0},
       {"1001 0.000 0.000 0.000", {4}, {}, 0},
       {"1001 0.000 0.000 0.000", {5}, {}, 0},
       {"1002 0.000 0.000 0.000", {6}, {}, 0},
       {"1003 1012.345 2023.456 101.234", {7}, {}, 0}}};
  const std::vector<std::string> ohneHz = {"Zeile 4: Punkt 100 (ohne Horizontalrichtung)",
                                           "Zeile 6: Punkt 1001 (ohne Horizontalrichtung)",
                                           "Zeile 8: Punkt 1003 (ohne Horizontalrichtung)"};
  const beschaedigt::Speicherordner ordner;
  const auto eingaenge = Eingaenge((ordner.pfad / "m.gsi").string(), ohneHz);
  beschaedigt::ZiffernTabelle(f, eingaenge, erwartet);
  beschaedigt::VerschobenTabelle(f, eingaenge, erwartet);
}

}  // namespace
