// The damage tables of the GSI words: every digit of every word and code
// block replaced by a foreign character (ZiffernTabelle) in the GSI
// coordinate files and the Editierformat, the damages that shift instead
// of break (VerschobenTabelle) in the GSI files, and an
// instrument file with a word in every unit the layout defines, damaged
// every way (testsupport::Schadenstabelle); each copy read by every entry
// that reads it, the store or target compared with the state before. A
// digit of a number refuses the file or names its line, never gives another
// number; a digit of a point number or code gives that text.
#include "GsiFamilien.h"

namespace {

using namespace beschaedigt;

// The entries that read a file for its points, then those that convert it.
std::vector<std::pair<std::string, Leser>> AlleEingaenge() {
  std::vector<std::pair<std::string, Leser>> e = GsiEingaenge();
  for (auto& u : GsiUmwandlungen()) e.push_back(u);
  return e;
}

std::vector<std::vector<Posten>> Zusammen(std::vector<std::vector<Posten>> a,
                                          const std::vector<std::vector<Posten>>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(BeschaedigtImSpeicher, ZiffernDerKoordinatendateien) {
  for (const GsiFamilie& g : {GsiReduktionsblock(), GsiPunktcode(), ::beschaedigt::Gsi16()})
    ZiffernTabelle(g.f, GsiEingaenge(), g.erwartet);
}

// The damages that shift instead of break: a digit turned into a dash, a
// blank or tab in a field, a foreign character in a blank.
TEST_F(BeschaedigtImSpeicher, VerschobenDieKoordinatendateien) {
  for (const GsiFamilie& g : {GsiReduktionsblock(), GsiPunktcode(), ::beschaedigt::Gsi16()})
    VerschobenTabelle(g.f, GsiEingaenge(), g.erwartet);
}

TEST_F(BeschaedigtImSpeicher, ZiffernDesEditierformats) {
  ZiffernTabelle(EditierFamilie(), {EditierEingang()}, {EditierPosten()}, EditierFeldart);
}

TEST_F(BeschaedigtImSpeicher, AlleEinheiten) {
  const Familie f = EinheitenFamilie();
  const auto erwartet = Zusammen(EinheitenPunkte(), EinheitenUmgewandelt());
  Tabelle(f, AlleEingaenge(), erwartet);
  ZiffernTabelle(f, AlleEingaenge(), erwartet);
  VerschobenTabelle(f, AlleEingaenge(), erwartet);
}

}  // namespace
