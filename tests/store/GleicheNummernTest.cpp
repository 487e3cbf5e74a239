// Points that share a number: KorIndex answers with the lowest slot of the
// trimmed number whatever the store did before (appending, sorting,
// deleting, renumbering, inserting, storing, reading), and the points of
// that number come out in slot order when the first one found is deleted
// again and again. Every point is told apart by its Rechtswert.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "store/Dateimodul.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"

namespace {

std::string Getrimmt(const std::string& t) {
  const auto a = t.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  return t.substr(a, t.find_last_not_of(" \t") - a + 1);
}

// A KOR file of the given lines (CR LF) in the test's own folder.
std::string KorDatei(const std::string& name, const std::vector<std::string>& zeilen) {
  const auto pfad = testsupport::FrischerOrdner("GleicheNummern_" + name) / (name + ".kor");
  testsupport::DateiBytesSchreiben(pfad, testsupport::ZeilenVerbinden(zeilen, "\r\n"));
  return pfad.string();
}

void Speichern(const std::string& nr, double rechts, const std::string& antwort,
               const std::string& neueNummer) {
  PunktVorhandenFrageSetzen([=](const PunktVorhandenDaten&) {
    Dialog().DialogWert = Wert(neueNummer);
    return antwort;
  });
  Wert n(nr), hoehe;
  KorSpeichernAusgabe aus;
  KorSpeichern(n, rechts, 0.0, hoehe, "", aus);
}

void Lesen(const std::string& name, const std::vector<std::string>& zeilen, int modus) {
  MeldungenStumm stumm;
  std::string datei = KorDatei(name, zeilen);
  ASSERT_GE(DateiKoordinatenLesen(datei, modus, 0), 0);
}

struct Fall {
  const char* name;
  // Appended in this order (number, Rechtswert), then sorted when asked.
  std::vector<std::pair<std::string, double>> punkte;
  bool sortiert;
  std::function<void()> schritt;
  // KorIndex of a number (as a window may pass it) and the slot expected.
  std::vector<std::pair<std::string, int>> indizes;
  // The Rechtswerte of the points whose trimmed number is "7", in slot order.
  std::vector<double> siebenen;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

// Three points "7" (Rechts 1, 3, 5) among "8" (2) and "9" (4), sorted:
// 7(1) 7(3) 7(5) 8(2) 9(4).
const std::vector<std::pair<std::string, double>> kDreiSiebenen = {
    {"7", 1}, {"8", 2}, {"7", 3}, {"9", 4}, {"7", 5}};

std::vector<Fall> Faelle() {
  return {
      {"ErsterPlatzUnsortiert",
       {{"7", 1}, {"5", 2}, {"7", 3}, {" 7", 4}, {"7\t", 5}},
       false,
       [] {},
       {{"7", 0}, {" 7 ", 0}, {"\t7", 0}, {"5", 1}, {"77", -1}},
       {1, 3, 4, 5}},
      // Equal values by their text: " 7" < "7" = "7" < "7\t"; equal texts keep
      // their order: 5(2) " 7"(4) 7(1) 7(3) "7\t"(5).
      {"ErsterPlatzSortiert",
       {{"7", 1}, {"5", 2}, {"7", 3}, {" 7", 4}, {"7\t", 5}},
       true,
       [] {},
       {{"7", 1}, {"5", 0}},
       {4, 1, 3, 5}},
      // The only equal numbers are pairs written differently, and the sort
      // turns each pair round: " 7" < "7" and "8" < "8\t", so
      // 5(2) " 7"(4) 7(1) 8(5) "8\t"(3).
      {"NurPaareSortiert",
       {{"7", 1}, {"5", 2}, {"8\t", 3}, {" 7", 4}, {"8", 5}},
       true,
       [] {},
       {{"7", 1}, {"8", 3}, {"5", 0}},
       {4, 1}},
      {"MittlererVonDreienGeloescht",
       kDreiSiebenen,
       true,
       [] { ASSERT_EQ(KorLoeschen(1), 0); },
       {{"7", 0}, {"8", 2}, {"9", 3}},
       {1, 5}},
      {"ErsterVonDreienGeloescht",
       kDreiSiebenen,
       true,
       [] { ASSERT_EQ(KorLoeschen(0), 0); },
       {{"7", 0}, {"8", 2}, {"9", 3}},
       {3, 5}},
      {"LetzterVonDreienGeloescht",
       kDreiSiebenen,
       true,
       [] { ASSERT_EQ(KorLoeschen(2), 0); },
       {{"7", 0}, {"8", 2}},
       {1, 3}},
      {"BereichMitZweienGeloescht",
       kDreiSiebenen,
       true,
       [] { KorBereichLoeschen(1, 3); },
       {{"7", 0}, {"8", -1}, {"9", 1}},
       {1}},
      // Slot 0 becomes "8"; the store is no longer sorted and is not sorted.
      {"ErsterUmnummeriert",
       kDreiSiebenen,
       true,
       [] { Kor().KorPnrSetzen(0, "8"); },
       {{"7", 1}, {"8", 0}, {"9", 4}},
       {3, 5}},
      // 9(4) in slot 4 becomes "7 " and the store is sorted: "7" < "7 ", so
      // 7(1) 7(3) 7(5) "7 "(4) 8(2).
      {"ZuIhnenUmnummeriertUndSortiert",
       kDreiSiebenen,
       true,
       [] {
         Kor().KorPnrSetzen(4, "7 ");
         KorSortieren();
       },
       {{"7", 0}, {"8", 4}, {"9", -1}},
       {1, 3, 5, 4}},
      // Renumbered before the others without sorting: "8" in slot 3 becomes
      // "7", then 7(1) in slot 0 becomes "9": 9(1) 7(3) 7(5) 7(2) 9(4).
      {"UmnummeriertOhneSortieren",
       kDreiSiebenen,
       true,
       [] {
         Kor().KorPnrSetzen(3, "7");
         Kor().KorPnrSetzen(0, "9");
       },
       {{"7", 1}, {"9", 0}, {"8", -1}},
       {3, 5, 2}},
      // " 7"(6) inserted before slot 1, then "7\t"(7) before slot 0:
      // "7\t"(7) 7(1) " 7"(6) 7(3) 7(5) 8(2) 9(4).
      {"EingefuegtZwischenUndVorDieGleichen",
       kDreiSiebenen,
       true,
       [] {
         Punktattribute a;
         ASSERT_EQ(KorEinfuegen(1, Wert(" 7"), 6, 0, Wert(), "", a), 0);
         ASSERT_EQ(KorEinfuegen(0, Wert("7\t"), 7, 0, Wert(), "", a), 0);
       },
       {{"7", 0}, {"8", 5}, {"9", 6}},
       {7, 1, 6, 3, 5}},
      // "Punkt vorhanden", new point renumbered to "7" again: it goes after
      // the equal numbers.
      {"GespeichertNebenDieGleichen",
       kDreiSiebenen,
       true,
       [] { Speichern("7", 6, "NNN", "7"); },
       {{"7", 0}, {"8", 4}, {"9", 5}},
       {1, 3, 5, 6}},
      // "Punkt vorhanden", the existing first "7" renumbered to "9" and the
      // store sorted (equal texts keep their slot order, 9(1) stood in slot
      // 0), then the new "7" stored after the equal ones:
      // 7(3) 7(5) 7(6) 8(2) 9(1) 9(4).
      {"AlterUmnummeriertNeuerGespeichert",
       kDreiSiebenen,
       true,
       [] { Speichern("7", 6, "ANN", "9"); },
       {{"7", 0}, {"8", 3}, {"9", 4}},
       {3, 5, 6}},
      // "Only new" reading: "7" is known, the first "9" is new, the second
      // "9" is known by then, "8" is new: 7(1) 7(2) 8(13) 9(10).
      {"NurNeueLesen",
       {{"7", 1}, {"7", 2}},
       true,
       [] {
         Lesen("nurneue",
               {"9 10.000 100.000 0.000", "7 11.000 100.000 0.000", "9 12.000 100.000 0.000",
                "8 13.000 100.000 0.000"},
               -1);
       },
       {{"7", 0}, {"8", 2}, {"9", 3}},
       {1, 2}},
      // A new job whose lines all share the number: file order stays.
      {"NeuLesenAlleGleich",
       {{"7", 99}},
       true,
       [] {
         Lesen("neu",
               {"7 1.000 100.000 0.000", "7 2.000 100.000 0.000", "7 3.000 100.000 0.000",
                "7 4.000 100.000 0.000"},
               1);
       },
       {{"7", 0}},
       {1, 2, 3, 4}},
      // Appending equal numbers: 5(9) 7(4) 7(1) 7(2).
      {"AnhaengenLesen",
       {{"7", 4}, {"5", 9}},
       true,
       [] {
         Lesen("anhaengen", {"7 1.000 100.000 0.000", "7 2.000 100.000 0.000"}, 0);
       },
       {{"7", 1}, {"5", 0}},
       {4, 1, 2}},
  };
}

class GleicheNummern : public ::testing::TestWithParam<Fall> {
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

TEST_P(GleicheNummern, ErsterPlatzUndJederPlatzDerReiheNach) {
  const Fall& f = GetParam();
  for (const auto& [nr, rechts] : f.punkte) {
    ASSERT_GE(Kor().PunktAnhaengen(nr, rechts, 0, 0, "", Punktattribute{}), 0);
  }
  if (f.sortiert) KorSortieren();
  f.schritt();
  if (HasFatalFailure()) return;

  for (const auto& [nr, slot] : f.indizes) EXPECT_EQ(KorIndex(Wert(nr)), slot) << nr;
  // Every point's number finds the first slot of that number (checked by
  // looking at every slot before it).
  for (int k = 0; k < Kor().KorAnzahl(); ++k) {
    const std::string nr = Kor().KorPnr(k);
    int erster = k;
    for (int j = 0; j < k; ++j) {
      if (Getrimmt(Kor().KorPnr(j)) == Getrimmt(nr)) {
        erster = j;
        break;
      }
    }
    EXPECT_EQ(KorIndex(Wert(nr)), erster) << "Platz " << k;
  }
  std::vector<double> siebenen;
  for (int k = 0; k < Kor().KorAnzahl(); ++k) {
    if (Getrimmt(Kor().KorPnr(k)) == "7") siebenen.push_back(Kor().KorRechts(k));
  }
  EXPECT_EQ(siebenen, f.siebenen);

  // The index hands out the points of the number in slot order.
  std::vector<double> gefunden;
  for (int k = KorIndex(Wert("7")); k >= 0; k = KorIndex(Wert("7"))) {
    gefunden.push_back(Kor().KorRechts(k));
    ASSERT_EQ(KorLoeschen(k), 0);
    ASSERT_LE(gefunden.size(), f.siebenen.size());
  }
  EXPECT_EQ(gefunden, f.siebenen);
}

INSTANTIATE_TEST_SUITE_P(Faelle, GleicheNummern, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<Fall>& i) { return i.param.name; });

}  // namespace
