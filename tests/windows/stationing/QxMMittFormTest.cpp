// The averaging of repeated measurements (QxMMittForm): means across the
// zero direction, the other face of a zenith angle, averaging, deletion,
// cancelling, more than eight observations of a point.
#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"
#include "windows/stationing/QxMMittForm.h"

using fenstertest::Auftrag;

namespace {

struct Beobachtung {
  const char* pnr;
  double hz, v, sd;
};

void Fuellen(const std::vector<Beobachtung>& b) {
  Mittelungsliste& l = Liste();
  for (size_t i = 0; i < b.size(); ++i) {
    l.ListePnr[i] = b[i].pnr;
    l.ListeHz[i] = b[i].hz;
    l.ListeV[i] = b[i].v;
    l.ListeSD[i] = b[i].sd;
    l.ListeSymbol[i] = "";
    l.ListeSpalte6[i] = 1.5;
    l.ListeSpalte7[i] = static_cast<double>(i);
  }
  l.ListeAnzahl = static_cast<int>(b.size());
}

// Means and deviations worked out by hand: 399.9 and 0.1 sum to 800.0 (the
// second taken as 400.1), mean 400.0, shown as the direction 0.0000 (a
// direction is shown in [0, 400)), deviations 0.1 and -0.1; 0.1 and 399.9
// sum to 0.0 (the second taken as -0.1); an observation of the other face
// (zenith angle above 200) counts with V as 400 - V and Hz turned by 200:
// Hz 120 / V 99 with Hz 320.0004 / V 300.9998 give 120.0002 and 99.0001;
// 0.1 with 199.9 in the other face give 0.0, as 0.1 and 399.9 do.
TEST(MMitt, MittelUndAbweichungen) {
  struct Fall {
    const char* name;
    double hz1, hz2, v1, v2;
    const char *mittelHz, *mittelV, *dHz1, *dHz2, *dV1, *dV2;
  };
  const Fall faelle[] = {
      {"399.9/0.1", 399.9, 0.1, 100, 100, "  0.0000", "100.0000", "  0.1000", " -0.1000",
       "  0.0000", "  0.0000"},
      {"0.1/399.9", 0.1, 399.9, 100, 100, "  0.0000", "100.0000", " -0.1000", "  0.1000",
       "  0.0000", "  0.0000"},
      {"V 98/302", 10, 210, 98, 302, " 10.0000", " 98.0000", "  0.0000", "  0.0000", "  0.0000",
       "  0.0000"},
      {"V 300/100", 210, 10, 300, 100, " 10.0000", "100.0000", "  0.0000", "  0.0000", "  0.0000",
       "  0.0000"},
      {"beide Lagen", 120, 320.0004, 99, 300.9998, "120.0002", " 99.0001", "  0.0002",
       " -0.0002", "  0.0001", " -0.0001"},
      {"zweite Lage über Null", 0.1, 199.9, 100, 300, "  0.0000", "100.0000", " -0.1000",
       "  0.1000", "  0.0000", "  0.0000"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Auftrag job;
    Fuellen({{"5", f.hz1, f.v1, 10}, {"5", f.hz2, f.v2, 12}});
    job.h.expectModal<QxMMittForm>([&](QxMMittForm& w) {
      EXPECT_EQ(w.NeuerPunktPnr.text(), "       5");
      EXPECT_EQ(w.NeuerPunktHz.caption(), f.mittelHz);
      EXPECT_EQ(w.NeuerPunktVk.caption(), f.mittelV);
      EXPECT_EQ(w.NeuerPunktsD.caption(), "  11.000");
      EXPECT_EQ(w.AlterPunktDHz(0).caption(), f.dHz1);
      EXPECT_EQ(w.AlterPunktDHz(1).caption(), f.dHz2);
      EXPECT_EQ(w.AlterPunktDVk(0).caption(), f.dV1);
      EXPECT_EQ(w.AlterPunktDVk(1).caption(), f.dV2);
      EXPECT_EQ(w.AlterPunktdsD(0).caption(), "   1.000");
      EXPECT_FALSE(w.AlterPunktLöschen(2).enabled());
      ui::user::click(w.MMittMitteln(0));
    });
    ui::load<QxMMittForm>()->showModal();
    EXPECT_EQ(Dialog().DialogErgebnis, Wert(0));
    EXPECT_EQ(Liste().ListeAnzahl, 1);
    EXPECT_NEAR(Liste().ListeSD[0], 11, 1e-12);
    EXPECT_TRUE(job.h.failures().empty());
  }
}

TEST(MMitt, LoeschenIgnorierenUndAbbruch) {
  Auftrag job;
  // Point 7 three times, point 8 twice: "Lö" on the second observation of
  // 7, "Ignorieren" passes 7 on, then "- Abbruch -" answers -1 while the
  // deletion stays done.
  Fuellen({{"7", 1, 100, 10}, {"8", 2, 100, 20}, {"7", 1.2, 100, 11}, {"7", 1.4, 100, 12},
           {"8", 2.2, 100, 22}});
  job.h.expectModal<QxMMittForm>([&](QxMMittForm& w) {
    EXPECT_EQ(w.MmittAnzahl, 3);
    ui::user::click(w.AlterPunktLöschen(1));
    EXPECT_EQ(w.MmittPunktnummer, "7");
    EXPECT_EQ(w.MmittAnzahl, 2);
    ui::user::click(w.MMittMitteln(3));
    EXPECT_EQ(w.MmittPunktnummer, "8");
    ui::user::click(w.MMittMitteln(4));
  });
  ui::load<QxMMittForm>()->showModal();
  EXPECT_EQ(Dialog().DialogErgebnis, Wert(-1));
  EXPECT_EQ(Liste().ListeAnzahl, 4);
  EXPECT_EQ(Liste().ListePnr[1], "8");
  EXPECT_DOUBLE_EQ(Liste().ListeHz[2], 1.4);
  // The seventh column goes with its observation.
  EXPECT_DOUBLE_EQ(Liste().ListeSpalte7[2], 3);
  EXPECT_TRUE(job.h.failures().empty());
}

TEST(MMitt, MehrAlsAchtMessungenWerdenAlleGemittelt) {
  Auftrag job;
  std::vector<Beobachtung> b;
  for (int i = 0; i < 10; ++i) b.push_back({"9", 10.0 + i, 100, 10.0 + i});
  Fuellen(b);
  job.h.answerMessage(kMeldungOK, "10 mal gemessen");
  job.h.expectModal<QxMMittForm>([&](QxMMittForm& w) {
    EXPECT_EQ(w.NeuerPunktHz.caption(), " 14.5000");
    EXPECT_EQ(w.AlterPunktHz(7).caption(), " 17.0000");
    ui::user::click(w.MMittMitteln(0));
  });
  ui::load<QxMMittForm>()->showModal();
  EXPECT_EQ(Liste().ListeAnzahl, 1);
  EXPECT_DOUBLE_EQ(Liste().ListeHz[0], 14.5);
  EXPECT_TRUE(job.h.failures().empty());
}

TEST(MMitt, OhneDoppelteSchliesstSofort) {
  Auftrag job;
  Fuellen({{"1", 1, 100, 1}, {"2", 2, 100, 2}});
  ui::load<QxMMittForm>()->showModal();
  EXPECT_EQ(Dialog().DialogErgebnis, Wert(0));
  EXPECT_EQ(Liste().ListeAnzahl, 2);
  EXPECT_EQ(ui::find<QxMMittForm>(), nullptr);
}

}  // namespace
