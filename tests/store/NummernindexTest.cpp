// Numbers whose places in the number index collide: deleting the last point
// of one of them leaves every other one findable, and storing a point under
// any of them asks "Punkt vorhanden" again. The colliding numbers are found
// through the index's own home place (Koordinatenspeicher::IndexHeimplatz).
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"

namespace {

constexpr std::size_t kLetzter = Koordinatenspeicher::kIndexPlaetze - 1;

// The first number "1", "2", ... not taken yet whose home place is `platz`.
std::string NummerMitHeimplatz(std::size_t platz, std::vector<std::string>& vergeben) {
  for (long n = 1; n < 20'000'000; ++n) {
    std::string nr = std::to_string(n);
    if (Koordinatenspeicher::IndexHeimplatz(nr) != platz) continue;
    bool frei = true;
    for (const std::string& v : vergeben) frei = frei && v != nr;
    if (!frei) continue;
    vergeben.push_back(nr);
    return nr;
  }
  ADD_FAILURE() << "keine Nummer mit dem Heimplatz " << platz;
  return "";
}

struct Fall {
  const char* name;
  // The home places of the three numbers, entered in this order: from the
  // home place of the number "1" on (base), or counted back from the
  // table's last place.
  bool amEnde;
  std::array<std::size_t, 3> versatz;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

class Nummernindex : public ::testing::TestWithParam<Fall> {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    DienstZuruecksetzen();
  }
  void TearDown() override {
    ZustandZuruecksetzen();
    DienstZuruecksetzen();
  }
};

// The three numbers of a case and their home places.
std::array<std::string, 3> Nummern(const Fall& f) {
  std::vector<std::string> vergeben;
  const std::size_t basis = f.amEnde ? kLetzter : Koordinatenspeicher::IndexHeimplatz("1");
  std::array<std::string, 3> nr;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t platz = (basis + f.versatz[i]) % Koordinatenspeicher::kIndexPlaetze;
    nr[i] = NummerMitHeimplatz(platz, vergeben);
  }
  return nr;
}

TEST_P(Nummernindex, LoeschenLaesstDieAnderenFindbar) {
  const Fall& f = GetParam();
  const std::array<std::string, 3> nr = Nummern(f);
  if (HasFailure()) return;
  for (std::size_t weg = 0; weg < 3; ++weg) {
    SCOPED_TRACE("gelöscht: " + nr[weg]);
    ZustandZuruecksetzen();
    // Point i has the Rechtswert i + 1; entered in the case's order, so the
    // later numbers of a taken home place stand behind the earlier ones.
    for (std::size_t i = 0; i < 3; ++i)
      ASSERT_GE(Kor().PunktAnhaengen(nr[i], static_cast<double>(i + 1), 0, 0, "", {}), 0);
    ASSERT_EQ(KorLoeschen(KorIndex(Wert(nr[weg]))), 0);

    EXPECT_EQ(KorIndex(Wert(nr[weg])), -1);
    for (std::size_t i = 0; i < 3; ++i) {
      if (i == weg) continue;
      const int k = KorIndex(Wert(nr[i]));
      ASSERT_GE(k, 0) << nr[i];
      EXPECT_EQ(Kor().KorRechts(k), static_cast<double>(i + 1)) << nr[i];
    }

    // Storing under each number: the two that are left ask "Punkt vorhanden"
    // (the new point discarded), the deleted one is free again.
    int fragen = 0;
    PunktVorhandenFrageSetzen([&](const PunktVorhandenDaten&) {
      ++fragen;
      return std::string("NLÖ");
    });
    for (std::size_t i = 0; i < 3; ++i) {
      fragen = 0;
      Wert n(nr[i]), hoehe;
      KorSpeichernAusgabe aus;
      const int r = KorSpeichern(n, 10.0 + static_cast<double>(i), 0.0, hoehe, "", aus);
      EXPECT_EQ(r, i == weg ? kPunktFrei : kPunktNeuVerworfen) << nr[i];
      EXPECT_EQ(fragen, i == weg ? 0 : 1) << nr[i];
    }
    EXPECT_EQ(Kor().KorAnzahl(), 3);
    for (std::size_t i = 0; i < 3; ++i) {
      const int k = KorIndex(Wert(nr[i]));
      ASSERT_GE(k, 0) << nr[i];
      EXPECT_EQ(Kor().KorRechts(k),
                i == weg ? 10.0 + static_cast<double>(i) : static_cast<double>(i + 1))
          << nr[i];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Nummernindex,
                         ::testing::Values(
                             // All three at one home place: the second and third stand behind it.
                             Fall{"GleicherHeimplatz", false, {0, 0, 0}},
                             // Each at its own home place, three places in a row.
                             Fall{"DreiInEinerReihe", false, {0, 1, 2}},
                             // The second pushed into the third's home place, the third behind it.
                             Fall{"VerdraengtInEinerReihe", false, {0, 0, 1}},
                             // The table's last place taken twice: the second and third number
                             // stand at places 0 and 1.
                             Fall{"UeberDasTabellenende", true, {0, 0, 1}},
                             // The last place, then place 0 twice.
                             Fall{"HinterDemTabellenende", true, {0, 1, 1}}),
                         [](const ::testing::TestParamInfo<Fall>& i) { return i.param.name; });

}  // namespace
