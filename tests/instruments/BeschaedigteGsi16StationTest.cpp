// The damage table of a GSI-16 file with a station record (84/85/86, 88)
// and long lines of twelve words (GsiFamilien.h), damaged every way
// (testsupport::Schadenstabelle), in every digit (ZiffernTabelle) and by
// the damages that shift instead of break (VerschobenTabelle), read
// by the job import, Leica GSI-Datei -> KOR, the stake-out, 10:1 and Leica
// GSI-Datei -> Editierformat: every word of each line is read, the station
// point and the heights included.
#include "GsiFamilien.h"

namespace {

using namespace beschaedigt;

TEST_F(BeschaedigtImSpeicher, Gsi16MitStationUndLangenZeilen) {
  const Familie f = Gsi16MitStationFamilie();
  std::vector<std::pair<std::string, Leser>> eingaenge = GsiEingaenge();
  for (auto& u : GsiUmwandlungen()) eingaenge.push_back(u);
  std::vector<std::vector<Posten>> erwartet = Gsi16MitStationPunkte();
  for (auto& u : Gsi16MitStationUmgewandelt()) erwartet.push_back(u);
  Tabelle(f, eingaenge, erwartet);
  ZiffernTabelle(f, eingaenge, erwartet);
  VerschobenTabelle(f, eingaenge, erwartet);
}

}  // namespace
