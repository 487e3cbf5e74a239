// Filling the point store anew (the mode "new" of the file readers): the
// number index entered at once still answers every look-up like a linear
// search, whatever operation follows; the sort of a large store gives the
// order of a stable sort by KorNummerVor; the line split of the file reader
// agrees with a plain byte-by-byte split.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "store/Dateimodul.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"

namespace {

std::string Getrimmt(const std::string& t) {
  const auto a = t.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  return t.substr(a, t.find_last_not_of(" \t") - a + 1);
}

// The lowest slot whose trimmed number equals the trimmed key, by looking
// at every slot.
int LinearerIndex(const std::string& nummer) {
  const std::string s = Getrimmt(nummer);
  for (int k = 0; k < Kor().KorAnzahl(); ++k) {
    if (Getrimmt(Kor().KorPnr(k)) == s) return k;
  }
  return -1;
}

// Numbers from a small range, so that many occur twice; some with blanks
// or a tab around them, some texts.
std::string ZufallsNummer(std::mt19937& z, int bereich) {
  const int w = static_cast<int>(z() % static_cast<unsigned>(bereich)) + 1;
  switch (z() % 6) {
    case 0:
      return " " + std::to_string(w);
    case 1:
      return std::to_string(w) + "\t";
    case 2:
      return "P" + std::to_string(w);
    default:
      return std::to_string(w);
  }
}

void IndexWieLinear(const char* wann) {
  // The first slot of every trimmed number, from one pass over the slots.
  std::map<std::string, int> erster;
  for (int k = 0; k < Kor().KorAnzahl(); ++k) erster.emplace(Getrimmt(Kor().KorPnr(k)), k);
  for (int k = 0; k < Kor().KorAnzahl(); ++k) {
    const std::string& nr = Kor().KorPnr(k);
    ASSERT_EQ(KorIndex(Wert(nr)), erster.at(Getrimmt(nr))) << wann << ": " << nr;
  }
  for (const char* fehlt : {"0", "", "999999", "P0"}) {
    ASSERT_EQ(KorIndex(Wert(fehlt)), LinearerIndex(fehlt)) << wann << ": " << fehlt;
  }
}

class NeuBefuellenTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    DienstZuruecksetzen();
  }
  void TearDown() override { DienstZuruecksetzen(); }

  // A sorted store of 3000 other points (its rows mixed by the sort), then
  // emptied for a new reading and filled with n points.
  void Befuellen(int n, std::mt19937& z) {
    for (int i = 0; i < 3000; ++i) Kor().PunktAnhaengen(ZufallsNummer(z, 4000), i, i, 0, "", {});
    KorSortieren();
    Kor().NeuBefuellenBeginnen();
    ASSERT_EQ(Kor().KorAnzahl(), 0);
    ASSERT_TRUE(Kor().Sortiert());
    ASSERT_EQ(KorIndex(Wert(Kor().KorPnr(0))), -1);
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(Kor().PunktAnhaengen(ZufallsNummer(z, n / 2 + 1), i, -i, 0, "", {}), i);
    }
  }
};

// Each operation that may come first after the appends: a look-up, the
// final sort, a renumbering, an insertion, a deletion, a smaller count, and
// emptying the store again.
TEST_P(NeuBefuellenTest, IndexNachDenAnhaengenWieLineareSuche) {
  const int n = GetParam();
  for (int fall = 0; fall < 7; ++fall) {
    SCOPED_TRACE("Fall " + std::to_string(fall));
    ZustandZuruecksetzen();
    std::mt19937 z(100 + static_cast<unsigned>(fall));
    Befuellen(n, z);
    Punktattribute a;
    switch (fall) {
      case 0:
        break;
      case 1:
        KorSortieren();
        break;
      case 2:
        Kor().KorPnrSetzen(n / 2, "neu 1");
        break;
      case 3:
        ASSERT_EQ(KorEinfuegen(n / 3, Wert(" 7"), 0, 0, Wert(), "", a), 0);
        break;
      case 4:
        ASSERT_EQ(KorLoeschen(0), 0);
        break;
      case 5:
        Kor().KorAnzahlSetzen(n / 2);
        break;
      case 6:
        Kor().KorAnzahlSetzen(0);
        EXPECT_EQ(KorIndex(Wert("1")), -1);
        Kor().PunktAnhaengen("1", 0, 0, 0, "", a);
        EXPECT_EQ(KorIndex(Wert(" 1 ")), 0);
        break;
    }
    IndexWieLinear("nach der Operation");
    // Later operations keep it so.
    Wert nr(" 5 "), hoehe;
    KorSpeichernAusgabe aus;
    PunktVorhandenFrageSetzen([](const PunktVorhandenDaten&) { return std::string("ALÖ"); });
    KorSpeichern(nr, 1, 2, hoehe, "", aus);
    KorLoeschen(Kor().KorAnzahl() / 2);
    IndexWieLinear("danach");
  }
}

INSTANTIATE_TEST_SUITE_P(Groessen, NeuBefuellenTest, ::testing::Values(40, 700, 2600));

// The order of a large store (sorted in several passes by key) against a
// stable sort of the same numbers by KorNummerVor; the symbol tells which
// point stands where, so equal numbers must keep the order they came in.
TEST(KorSortierenGross, WieStabilesSortierenNachKorNummerVor) {
  std::mt19937 z(7);
  auto ganz = [&] { return std::to_string(static_cast<int>(z() % 900) - 300); };
  auto gemischt = [&]() -> std::string {
    static const char* const feste[] = {"12",
                                        "012",
                                        " 12",
                                        "12\t",
                                        "12A",
                                        "12.0",
                                        "12,0",
                                        "12.5",
                                        "12,5",
                                        "0",
                                        "-0",
                                        "+5",
                                        "A",
                                        "a",
                                        "",
                                        " ",
                                        "0.0",
                                        "1e5",
                                        ".5",
                                        "-.5",
                                        "00",
                                        "12.",
                                        "999999999999999",
                                        "9999999999999999",
                                        "12345678901234567890",
                                        "-999999999999999"};
    if (z() % 3 == 0) return feste[z() % std::size(feste)];
    return ganz();
  };
  auto riesig = [&]() -> std::string {
    if (z() % 4 == 0) return "5000000000000000";  // beyond the whole-number keys
    return ganz();
  };
  auto nurTexte = [&] { return "T" + std::to_string(z() % 50); };

  struct Fall {
    const char* name;
    std::function<std::string()> nummer;
    int anzahl;
  };
  const Fall faelle[] = {{"ganz", ganz, 3000},
                         {"gemischt", gemischt, 3000},
                         {"riesig", riesig, 1000},
                         {"nur Texte", nurTexte, 600},
                         {"klein", gemischt, 200}};
  for (const Fall& f : faelle) {
    ZustandZuruecksetzen();
    std::vector<std::pair<std::string, std::string>> erwartet;
    for (int i = 0; i < f.anzahl; ++i) {
      std::string nr = f.nummer();
      Kor().PunktAnhaengen(nr, 0, 0, 0, std::to_string(i), {});
      erwartet.emplace_back(nr, std::to_string(i));
    }
    std::stable_sort(erwartet.begin(), erwartet.end(),
                     [](const auto& x, const auto& y) { return KorNummerVor(x.first, y.first); });
    KorSortieren();
    ASSERT_TRUE(Kor().Sortiert()) << f.name;
    std::vector<std::pair<std::string, std::string>> ist;
    for (int k = 0; k < Kor().KorAnzahl(); ++k)
      ist.emplace_back(Kor().KorPnr(k), Kor().KorSymbol(k));
    EXPECT_EQ(ist, erwartet) << f.name;
    IndexWieLinear(f.name);
  }
}

// A reading in the mode "new" over a full store: the points of the file in
// sorted order, found through the index like a linear search.
TEST(NeuBefuellenLesen, ModusNeuUeberVollenSpeicher) {
  ZustandZuruecksetzen();
  MeldungsProtokoll().clear();
  for (int i = 0; i < kKorMaxPunkte; ++i)
    Kor().PunktAnhaengen(std::to_string(i + 1), i, i, 0, "", {});
  KorSortieren();
  const auto datei = testsupport::FrischerOrdner("neubefuellen") / "punkte.kor";
  std::vector<std::string> erwartet;
  {
    std::ofstream f(datei, std::ios::binary);
    std::mt19937 z(3);
    for (int i = 0; i < 1500; ++i) {
      const std::string nr = std::to_string(z() % 1000 + 1);
      f << nr << " 100.000 200.000 0.000\r\n";
      erwartet.push_back(nr);
    }
  }
  std::stable_sort(erwartet.begin(), erwartet.end(), KorNummerVor);
  std::string name = datei.string();
  ASSERT_EQ(DateiKoordinatenLesen(name, 1, 0), 0);
  std::vector<std::string> ist;
  for (int k = 0; k < Kor().KorAnzahl(); ++k) ist.push_back(Kor().KorPnr(k));
  EXPECT_EQ(ist, erwartet);
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
  IndexWieLinear("nach dem Lesen");
  EXPECT_EQ(KorIndex(Wert("1001")), -1);  // not in the file, only in the old store
  ASSERT_FALSE(MeldungsProtokoll().empty());
  EXPECT_EQ(MeldungsProtokoll().back().text, "Achtung, doppelte Punkte vorhanden !");
  ZustandZuruecksetzen();
}

// The line split against a byte-by-byte reference, on random texts of line
// ends, other control bytes (tab, NUL, form feed) and letters, so that line
// ends fall at every place of the eight-byte words the split looks at.
TEST(TextZeilenTeilenZufall, WieEinfacheTeilung) {
  auto referenz = [](const std::string& t) {
    std::vector<std::string> z;
    std::string zeile;
    bool offen = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i] == '\r' || t[i] == '\n') {
        z.push_back(zeile);
        zeile.clear();
        offen = false;
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
      } else {
        zeile += t[i];
        offen = true;
      }
    }
    if (offen) z.push_back(zeile);
    return z;
  };
  std::mt19937 z(11);
  const char zeichen[] = {'\r', '\n', 'a', 'b', '\t', '\0', '\f', '\x0d', '\x0e', '\xff', ' '};
  for (int runde = 0; runde < 400; ++runde) {
    std::string t(z() % 70, ' ');
    for (char& c : t) c = zeichen[z() % sizeof zeichen];
    ASSERT_EQ(TextZeilenTeilen(t), referenz(t)) << runde;
  }
}

}  // namespace
