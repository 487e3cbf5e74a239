// The point-range dialog driver: the window (point maintenance's) stands in through its
// seam and types into the slots as the real one does.
#include <gtest/gtest.h>

#include <array>

#include "shell/Dialog.h"
#include "store/Zustand.h"

namespace {

struct Ausgabe {
  std::array<Wert, 13> w;
};

class Punktbereich : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    PunktbereichFensterDienstSetzen({});
  }
  void TearDown() override { PunktbereichFensterDienstSetzen({}); }

  int Fragen(Ausgabe& a, bool ausDatei = true) {
    // Every out value starts with a value, so an assignment shows.
    for (auto& w : a.w) w = Wert("vorher");
    auto& w = a.w;
    return DialogPunktbereichAbfragen("Quorvane Auswahl Punktbereich", "/daten/job.kor", w[0],
                                      w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10],
                                      w[11], w[12], ausDatei, Wert());
  }
  // The window: the typed texts of slots 0 to 7 and 12, then OK (or cancel).
  void Fenster(std::array<std::string, 9> getippt, bool ok = true) {
    PunktbereichFensterDienstSetzen([this, getippt, ok](const PunktbereichAufruf& a) {
      aufrufe_.push_back(a);
      dialogWert_ = Dialog().DialogWert;
      auto& p = Dialog().DialogParameter;
      for (int i = 0; i < 8; ++i) p[i] = Wert(getippt[i]);
      p[12] = Wert(getippt[8]);
      Dialog().DialogErgebnis = Wert(ok ? 0 : -1);
    });
  }
  std::vector<PunktbereichAufruf> aufrufe_;
  Wert dialogWert_;
};

TEST_F(Punktbereich, AllesLeerGibtOffeneGrenzen) {
  // Slots 8 to 11 carry what an earlier dialog left there.
  auto& p = Dialog().DialogParameter;
  p[8] = Wert("1,5");
  p[9] = Wert("2,5,0");
  p[10] = Wert("a,b");
  p[11] = Wert(7.0);
  Fenster({"", "", "", "", "", "", "", "", ""});
  Ausgabe a;
  EXPECT_EQ(Fragen(a), 0);
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 12}) EXPECT_TRUE(a.w[i].istNull()) << i;
  EXPECT_EQ(a.w[8], Wert("1.5"));
  EXPECT_EQ(a.w[9], Wert("2.5.0"));
  EXPECT_EQ(a.w[10], Wert("a,b"));
  EXPECT_EQ(a.w[11], Wert(7.0));
  ASSERT_EQ(aufrufe_.size(), 1u);
  EXPECT_EQ(aufrufe_[0].titel, "Quorvane Auswahl Punktbereich");
  EXPECT_EQ(aufrufe_[0].lesenAusText, "");
  EXPECT_EQ(dialogWert_, Wert("/daten/job.kor"));
}

TEST_F(Punktbereich, JedesFeldAnSeinerStelle) {
  Fenster({" 12\t", "\t 1 2 ", "100,5", "200.25", "300", "-400,75", "abc", "12abc", " S1 "});
  Ausgabe a;
  EXPECT_EQ(Fragen(a), 0);
  EXPECT_EQ(a.w[0], Wert("12"));
  EXPECT_EQ(a.w[1], Wert("1 2"));  // blanks inside stay
  EXPECT_EQ(a.w[2], Wert(100.5));
  EXPECT_EQ(a.w[3], Wert(200.25));
  EXPECT_EQ(a.w[4], Wert(300.0));
  EXPECT_EQ(a.w[5], Wert(-400.75));
  // A bound is a number as a whole (the window refuses any other text):
  // never the number a text begins with; blanks only are an open bound.
  EXPECT_TRUE(a.w[6].istNull());
  EXPECT_TRUE(a.w[7].istNull());
  EXPECT_EQ(a.w[12], Wert(" S1 "));  // the symbol as typed
}

TEST_F(Punktbereich, AktuelleKoordinatenOhneDateiname) {
  Fenster({"1", "", "", "", "", "", "", "", ""});
  Ausgabe a;
  EXPECT_EQ(Fragen(a, false), 0);
  ASSERT_EQ(aufrufe_.size(), 1u);
  EXPECT_EQ(aufrufe_[0].lesenAusText, "Punkte aus aktuellen Koordinaten");
  EXPECT_EQ(dialogWert_, Wert(""));
}

TEST_F(Punktbereich, AbbruchWeistTrotzdemZu) {
  Fenster({"5", "9", "", "", "", "", "", "", ""}, false);
  Ausgabe a;
  EXPECT_EQ(Fragen(a), -1);
  EXPECT_EQ(a.w[0], Wert("5"));
  EXPECT_EQ(a.w[1], Wert("9"));
  EXPECT_TRUE(a.w[2].istNull());
}

TEST_F(Punktbereich, OhneFensterAbgebrochen) {
  Dialog().DialogErgebnis = Wert(0);  // an earlier dialog's answer is never returned
  Ausgabe a;
  EXPECT_EQ(Fragen(a), -1);
  EXPECT_TRUE(a.w[0].istNull());
}

}  // namespace
