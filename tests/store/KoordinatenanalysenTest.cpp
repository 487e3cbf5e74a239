/*
 * Checks the analysis functions over the point store and the free list helpers against small
 * hand-computed cases. Store tests put points in through the fixture's Punkt, call an analysis
 * function and read its output parameters or the changed slots. These tests share the one store
 * behind Kor(), so it is emptied before each test, and again inside a test that needs a fresh
 * case. Slots follow the order of the Punkt calls, which is why slot indices appear as plain
 * literals. The list and mean tests work on local vectors, with an explicit count beside each
 * list.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"

namespace {

class Analysen : public ::testing::Test {
 protected:
  void SetUp() override { ZustandZuruecksetzen(); }
  void Punkt(const std::string& nr, double r, double h, double z = 0.0, const std::string& s = "") {
    // A failed ASSERT in a helper leaves only the helper, so the test itself would run on with the
    // point missing.
    ASSERT_GE(Kor().PunktAnhaengen(nr, r, h, z, s, Punktattribute{}), 0);
  }
};

TEST_F(Analysen, DoppelteNummern) {
  Punkt("1", 0, 0, 10.0);
  Punkt("2", 100, 200, 50.0);
  Punkt("2", 103, 204, 49.25);  // 3-4-5: distance 5, dh -0.75
  Punkt("3", 0, 0);
  std::vector<double> ds, dh;
  // A start value the function would not produce shows that n is really written.
  int n = -7;
  KorDoppelteListe(ds, dh, n);
  ASSERT_GE(ds.size(), 4u);
  EXPECT_EQ(ds[0], -1.0);
  EXPECT_EQ(ds[1], 0.0);
  EXPECT_DOUBLE_EQ(ds[2], 5.0);
  EXPECT_EQ(ds[3], -1.0);
  EXPECT_EQ(dh[0], -1.0);
  EXPECT_EQ(dh[1], 0.0);
  EXPECT_DOUBLE_EQ(dh[2], -0.75);  // a real negative difference is kept
  EXPECT_EQ(dh[3], -1.0);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(KorDoppeltePruefen(), 1);

  // Three equal numbers with falling heights: only the first gets 0.0.
  ZustandZuruecksetzen();
  Punkt("7", 0, 0, 3.0);
  Punkt("7", 0, 1, 2.0);
  Punkt("7", 0, 3, 1.0);
  KorDoppelteListe(ds, dh, n);
  EXPECT_EQ(ds[0], 0.0);
  EXPECT_EQ(dh[0], 0.0);
  EXPECT_DOUBLE_EQ(ds[1], 1.0);
  EXPECT_DOUBLE_EQ(dh[1], -1.0);
  // Each difference is taken to the previous point of the same number, not to the first: Hoch 3 -
  // 1 = 2, where the first point would give 3.
  EXPECT_DOUBLE_EQ(ds[2], 2.0);
  EXPECT_DOUBLE_EQ(dh[2], -1.0);
  EXPECT_EQ(n, 2);

  // "12" and "12 " differ as texts.
  ZustandZuruecksetzen();
  Punkt("12", 0, 0);
  Punkt("12 ", 0, 0);
  EXPECT_EQ(KorDoppeltePruefen(), 0);
  KorDoppelteListe(ds, dh, n);
  EXPECT_EQ(n, 0);
}

TEST_F(Analysen, DoppelteSammeln) {
  Punkt("1", 0, 0);
  Punkt("2", 0, 0);
  Punkt("2", 0, 0);
  Punkt("2", 0, 0);
  Punkt("3", 0, 0);
  std::vector<int> idx;
  int letzter = -1;
  // Collecting starts at the given slot and follows the run of equal numbers, here slots 1 to 3;
  // letzter receives the last of them.
  EXPECT_EQ(KorDoppelteSammeln(1, letzter, idx, 10), 3);
  EXPECT_EQ(letzter, 3);
  EXPECT_EQ(idx[0], 1);
  EXPECT_EQ(idx[2], 3);
  EXPECT_EQ(KorDoppelteSammeln(1, letzter, idx, 4), 3);   // maximum - 1 points fit
  EXPECT_EQ(KorDoppelteSammeln(1, letzter, idx, 3), -1);  // more do not
  // A number that occurs once still counts itself, so the result is 1 and not 0.
  EXPECT_EQ(KorDoppelteSammeln(4, letzter, idx, 10), 1);
}

TEST_F(Analysen, QuasiIdentischePunkte) {
  Punkt("1", 100.0, 100.0);
  Punkt("2", 100.006, 100.008);  // 0.01 away
  Punkt("3", 100.02, 100.0);
  // marken carries state between calls: a slot set to 1 already belongs to a group. That is why
  // the second call, starting at slot 1, returns -1 with n = 0.
  std::vector<int> marken(3, 0), slots;
  std::vector<std::string> nr, sym;
  std::vector<double> r, h, z;
  int n = -1;
  EXPECT_EQ(KorQuasiGruppe(0, marken, nr, r, h, z, sym, slots, n, 0.01), 0);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(nr[0], "1");
  EXPECT_EQ(nr[1], "2");
  EXPECT_EQ(slots[1], 1);
  EXPECT_EQ(marken, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(KorQuasiGruppe(1, marken, nr, r, h, z, sym, slots, n, 0.01), -1);
  EXPECT_EQ(n, 0);
  // The limit is inclusive, 5 within 5.0 counts, unlike the strict comparison in
  // KorLagePaareSuchen.
  EXPECT_EQ(KorAbstandInnerhalb(0, 0, 3, 4, 5.0), 1);
  EXPECT_EQ(KorAbstandInnerhalb(0, 0, 3, 4, 4.999), 0);
}

TEST_F(Analysen, BelegungDerNummernbereiche) {
  struct Fall {
    std::vector<std::string> nummern;
    // Expected first and last number of each range. An empty second value marks a range of a
    // single number, such as 5 between the gaps at 4 and 6.
    std::vector<std::pair<Wert, Wert>> bereiche;
  };
  const Fall faelle[] = {
      {{"1", "2", "3", "5", "7", "8"}, {{Wert(1), Wert(3)}, {Wert(5), Wert()}, {Wert(7), Wert(8)}}},
      {{"4", "4", "4"}, {{Wert(4), Wert()}}},
      {{"1", "2", "3", "A", "B"}, {{Wert(1), Wert(3)}}},  // texts belong to no range
      {{"0", "10", "11"}, {{Wert(10), Wert(11)}}},
      {{"1,5", "2,5"}, {{Wert(1.5), Wert(2.5)}}},
      {{}, {{Wert(), Wert()}}},
      // No numeric number at all: the final write still gives one empty entry.
      {{"A", "B", "0"}, {{Wert(), Wert()}}},
  };
  for (const auto& f : faelle) {
    ZustandZuruecksetzen();
    for (const auto& nr : f.nummern) Punkt(nr, 0, 0);
    std::vector<Wert> von, bis;
    int n = -1;
    KorBelegung(von, bis, n);
    ASSERT_EQ(n, static_cast<int>(f.bereiche.size()));
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(von[static_cast<std::size_t>(i)], f.bereiche[static_cast<std::size_t>(i)].first);
      EXPECT_EQ(bis[static_cast<std::size_t>(i)], f.bereiche[static_cast<std::size_t>(i)].second);
    }
    // The case without points has no slot 0 to read.
    if (!f.nummern.empty()) {
      EXPECT_EQ(Kor().KorPnr(0), f.nummern[0]);  // numbers unchanged
    }
  }
}

TEST_F(Analysen, AusdehnungUndNaechsterImBereich) {
  double a, b, c, d;
  KorAusdehnung(a, b, c, d);
  // With no points the start values of the minimum and maximum search come back, so a caller must
  // not take them for coordinates.
  EXPECT_EQ(a, 999999999.999);
  EXPECT_EQ(c, -99999999.999);
  Punkt("50", 10, 20);
  KorAusdehnung(a, b, c, d);
  EXPECT_EQ(a, 10);
  EXPECT_EQ(b, 20);
  EXPECT_EQ(c, 10);
  EXPECT_EQ(d, 20);
  Punkt("150", -5, 40);
  Punkt("199", 0, 0);
  Punkt("250", 0, 0);
  Punkt("A", 0, 0);
  KorAusdehnung(a, b, c, d);
  EXPECT_EQ(a, -5);
  EXPECT_EQ(d, 40);
  // The search begins after the slot passed in, so -1 includes slot 0 and passing the last hit
  // continues the search. Running through without a hit gives -1; starting at the last slot, with
  // nothing left to look at, gives -3.
  EXPECT_EQ(KorNaechsterImBereich(Wert(100), Wert(200), -1), 1);
  EXPECT_EQ(KorNaechsterImBereich(Wert(100), Wert(200), 1), 2);
  EXPECT_EQ(KorNaechsterImBereich(Wert(100), Wert(200), 2), -1);  // 250 passes the range
  EXPECT_EQ(KorNaechsterImBereich(Wert(100), Wert(200), 4), -3);
  // A number above the range does not end the search: A (no leading
  // number, 0 and its text) stands after 250 and lies in "" ... 200.
  EXPECT_EQ(KorNaechsterImBereich(Wert(""), Wert(200), 2), 4);
  // 100a follows 100 in the range.
  Punkt("100a", 0, 0);
  // 100a was appended at the end; sorting moves it to slot 1, directly after 50.
  KorSortieren();
  ASSERT_EQ(Kor().KorPnr(1), "100a");
  // With numeric bounds 100a lies beyond 100; the text bound "100b" below takes it in.
  EXPECT_EQ(KorNaechsterImBereich(Wert(100), Wert(100), 0), -1);
  EXPECT_EQ(KorNaechsterImBereich(Wert("100"), Wert("100b"), 0), 1);
}

TEST_F(Analysen, TauschenSpiegelnVerschieben) {
  Punkt("1", 10, 20, 5.0);
  Punkt("2", 30, 40, 0.0);  // no height
  // The arguments are three shifts, three mirror flags and the order of axes; 1 swaps Rechts and
  // Hoch. Each later call works on the result of the one before.
  EXPECT_EQ(KorTauschenVerschieben(0, 0, 0, 0, 0, 0, 1), 2);
  EXPECT_TRUE(Kor().KoordinatenGeaendert);
  EXPECT_EQ(Kor().KorRechts(0), 20);
  EXPECT_EQ(Kor().KorHoch(0), 10);
  KorTauschenVerschieben(0, 0, 0, 1, 0, 0, 0);
  EXPECT_EQ(Kor().KorRechts(0), -20);
  KorTauschenVerschieben(1, 2, 3, 0, 0, 0, 0);
  EXPECT_EQ(Kor().KorRechts(0), -19);
  EXPECT_EQ(Kor().KorHoch(0), 12);
  EXPECT_EQ(Kor().KorHoehe(0), 8.0);
  EXPECT_EQ(Kor().KorHoehe(1), 0.0);            // no height stays no height
  // Mirroring comes before the swap: height 8 becomes -8 and moves to Hoch, while Hoch 12 becomes
  // the height unmirrored.
  KorTauschenVerschieben(0, 0, 0, 0, 0, 1, 2);  // Hoch := -z, height := h
  EXPECT_EQ(Kor().KorHoch(0), -8.0);
  EXPECT_EQ(Kor().KorHoehe(0), 12.0);
  KorTauschenVerschieben(0, 0, 0, 0, 0, 0, 3);  // Rechts := z, height := r
  EXPECT_EQ(Kor().KorRechts(0), 12.0);
  EXPECT_EQ(Kor().KorHoehe(0), -19.0);
  KorTauschenVerschieben(5, 5, 5, 0, 0, 0, 9);  // unknown order: nothing stored
  EXPECT_EQ(Kor().KorRechts(0), 12.0);
}

TEST_F(Analysen, ListenLoeschenSortierenSuchen) {
  std::vector<std::string> nr, sym;
  std::vector<double> r;
  std::vector<Punktattribute> at(10);
  for (int i = 0; i < 10; ++i) {
    nr.push_back(std::to_string(i));
    sym.push_back("S" + std::to_string(i));
    r.push_back(i);
    at[static_cast<std::size_t>(i)].Lagestatus = std::to_string(i);
  }
  int n = 10;
  // Both bounds are inclusive, and n is lowered by the entries removed: 10 - 2 = 8.
  KorListeBereichLoeschen(n, 3, 4, nr, r, sym, at);
  EXPECT_EQ(n, 8);
  EXPECT_EQ(nr[3], "5");
  EXPECT_EQ(sym[7], "S9");
  EXPECT_EQ(at[3].Lagestatus, "5");
  // A start behind the end deletes nothing, and neither does an index equal to n further down.
  KorListeBereichLoeschen(n, 4, 3, nr, r, sym, at);
  EXPECT_EQ(n, 8);
  KorListeEintragLoeschen(n, 0, nr, r, sym, at);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(nr[0], "1");
  EXPECT_EQ(r[0], 1.0);
  KorListeEintragLoeschen(n, 7, nr, r, sym, at);
  EXPECT_EQ(n, 7);

  std::vector<std::string> p{"10", "9", "A", "100", "2"};
  std::vector<double> pr{10, 9, 0, 100, 2};
  // Numeric texts sort by value and before other texts; the companion list moves along with its
  // keys.
  KorListeSortieren(p, 5, pr);
  EXPECT_EQ(p, (std::vector<std::string>{"2", "9", "10", "100", "A"}));
  EXPECT_EQ(pr, (std::vector<double>{2, 9, 10, 100, 0}));

  std::vector<Wert> pl{Wert("9"), Wert("10")};
  std::vector<double> pz{9, 10};
  KorPunktlisteSortieren(2, pl, pz);
  EXPECT_EQ(pl, (std::vector<Wert>{Wert("10"), Wert("9")}));  // character order
  EXPECT_EQ(pz, (std::vector<double>{10, 9}));
  std::vector<Wert> wl{Wert("b"), Wert(3), Wert(1)};
  std::vector<Wert> ww{Wert("x"), Wert("y"), Wert("z")};
  KorWertelisteSortieren(3, wl, ww);
  EXPECT_EQ(wl, (std::vector<Wert>{Wert(1), Wert(3), Wert("b")}));
  EXPECT_EQ(ww, (std::vector<Wert>{Wert("z"), Wert("y"), Wert("x")}));

  std::vector<std::string> l{"a", "b", "a", "c", "a"};
  int i = 0;
  KorListeSuchen(std::string("c"), l, 5, i);
  EXPECT_EQ(i, 3);
  // Only the first 3 entries are searched, and "c" stands at index 3.
  KorListeSuchen(std::string("c"), l, 3, i);
  EXPECT_EQ(i, -1);
  EXPECT_EQ(KorListeIndex(l, 5, std::string("b")), 1);
  std::vector<int> idx;
  EXPECT_EQ(KorListeAlleIndizes(l, 5, std::string("a"), idx), 3);
  EXPECT_EQ(idx[2], 4);
  EXPECT_EQ(KorListeAlleIndizes(l, 5, std::string("x"), idx), -1);
  // Three matches exceed the limit of 2 and give -2, which is distinct from -1 for no match.
  EXPECT_EQ(KorListeIndizesAb(std::string("a"), l, 0, 5, idx, 2), -2);
  EXPECT_EQ(KorListeIndizesAb(std::string("a"), l, 1, 5, idx, 2), 2);  // last match ends the list
  EXPECT_EQ(KorListeIndizesAb(std::string("a"), l, 0, 5, idx, 5), 3);
  EXPECT_EQ(KorListeIndizesAb(std::string("q"), l, 0, 5, idx, 5), -1);
  EXPECT_EQ(KorListeHatDoppelte(l, 5), 1);
  EXPECT_EQ(KorListeHatDoppelte(l, 2), 0);
}

TEST_F(Analysen, MittelwerteUndLagepaare) {
  // The failing call must leave these values untouched.
  double mr = -1, mh = -1;
  EXPECT_EQ(KorMittelwert({}, {}, 0, mr, mh), -1);
  EXPECT_EQ(mr, -1);
  EXPECT_EQ(KorMittelwert({1, 2, 6}, {3, 3, 6}, 3, mr, mh), 0);
  EXPECT_DOUBLE_EQ(mr, 3.0);
  EXPECT_DOUBLE_EQ(mh, 4.0);
  Wert m;
  // Zeros count neither in the sum nor in the divisor: (4 + 6) / 2 = 5.
  EXPECT_EQ(KorMittelOhneNull({0.0, 4.0, 6.0}, 3, m), 0);
  EXPECT_EQ(m, Wert(5.0));
  EXPECT_EQ(KorMittelOhneNull({0.0, 0.0}, 2, m), 0);
  // With nothing but zeros the call still succeeds, so the caller has to test for an empty mean.
  EXPECT_TRUE(m.istLeer());
  EXPECT_EQ(KorMittelOhneNull({1.0}, 0, m), -1);

  std::vector<int> idx;
  int n = -1;
  KorLagePaareSuchen(0, 0, {3, 1, 0}, {4, 1, 0.5}, 3, idx, n, 5.0);
  EXPECT_EQ(n, 2);  // distance 5 is not strictly less than 5
  EXPECT_EQ(idx[0], 1);
  EXPECT_EQ(idx[1], 2);
}

}  // namespace
