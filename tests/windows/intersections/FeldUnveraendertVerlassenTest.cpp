// A box left without a change takes nothing: in each construction window
// the point is computed and shown, then one input box is clicked into and
// left unchanged (Tab, Enter, a click into the first new number), and the
// points are stored. They are stored where they were shown before, with the
// Protokoll and the batch module of the same construction worked straight
// through, and the module replays to the same points and Protokoll. Before,
// leaving the radius box of a radius taken from an arc point took the
// rounded text it shows as the radius and emptied the arc point and the
// offset; Enter in an empty distance box dropped the line's parallel point.
//
// The constructions, with their points worked out by hand (exact decimal
// arithmetic):
//  - Schnitt Kreis/Gerade: circle about 50 (0, 0) through the arc point 60
//    (90.0212472, 120.0283296), a 3-4-5 triangle of 30.0070824: radius
//    150.035412 (the field shows "150.035"), offset 2.5: 152.535412; the
//    line 51 (-200, 0) -> 52 (200, 0) at the parallel distance 10 (to the
//    right of the eastward line: y = -10): x = +-sqrt(152.535412^2 - 100) =
//    +-152.2072662983267, point 1 the one further east. With the rounded
//    radius 150.035 the points lay at +-152.2068534, 0.41 mm off.
//  - Bogenschnitt: circle 1 about 31 (0, 0) through 41 (as 60 above),
//    offset 2.5: 152.535412; circle 2 about 32 (200, 0) through 42
//    (139.9858352, 80.0188864), 3-4-5 of 20.0047216: 100.023608. x = (r1^2
//    - r2^2 + 200^2) / 400 = 133.1558243916802, y = -+sqrt(r1^2 - x^2) =
//    -+74.40818734912018 (solution 1 right of 31 -> 32, south).
//  - Geradenschnitt: 1 (0, 0) -> 2 (0, 100) at the distance 2.5 (east of
//    the northward line: x = 2.5), 3 (-50, 50) -> 4 (50, 50) parallel
//    through 5 (10, 60): y = 60; the point (2.5, 60).
//  - Kreismittelpunkt through 1 (0, 10), 2 (10, 0), 3 (0, -10): (0, 0).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Schnitthilfe.h"
#include "store/Bibliotheksmodul.h"
#include "windows/intersections/QxIntbbForm.h"
#include "windows/intersections/QxIntblForm.h"
#include "windows/intersections/QxIntllForm.h"
#include "windows/intersections/QxKmittForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Punkt;

namespace {

template <class W>
W& Als(Konstruktionsfenster& f) {
  return static_cast<W&>(f);
}

using Feldwahl = std::function<ui::TextBox&(Konstruktionsfenster&)>;
// The box `name` of the window W.
#define FELD(W, name) \
  Feldwahl([](Konstruktionsfenster& f) -> ui::TextBox& { return Als<W>(f).name; })

struct Eingabefeld {
  const char* name;
  Feldwahl feld;
};

struct Soll {
  std::string pnr;
  double rechts, hoch;
};

// One window: its points, the construction up to the points shown, every
// input box, the numbering and storing of the points, and where they lie.
struct Konstruktion {
  const char* name;
  std::vector<Punkt> punkte;
  std::function<Konstruktionsfenster&(Auftrag&)> gezeigt;
  std::vector<Eingabefeld> felder;
  // The first new number (a click into it computes the points again).
  Feldwahl erstesNeu;
  std::function<void(Konstruktionsfenster&)> speichern;
  std::vector<Soll> soll;
};

std::vector<Konstruktion> Tabelle() {
  std::vector<Konstruktion> t;
  // Two solutions numbered 101 and 102, the last symbol's Enter stores.
  auto zwei = [](Feldwahl p1, Feldwahl s1, Feldwahl p2, Feldwahl s2) {
    return [=](Konstruktionsfenster& f) {
      Eingeben(p1(f), "101");
      Eingeben(s1(f), "");
      Eingeben(p2(f), "102");
      Eingeben(s2(f), "");
    };
  };
  using L = QxIntblForm;
  t.push_back({"Schnitt Kreis/Gerade",
               {{"50", 0, 0}, {"60", 90.0212472, 120.0283296}, {"51", -200, 0}, {"52", 200, 0}},
               [](Auftrag& job) -> Konstruktionsfenster& {
                 auto& f = job.Oeffnen<QxIntblForm>(job.haupt().MenüKatasterIntbl);
                 Eingeben(f.IntblK1_MittPnr, "50");
                 fenstertest::Enter(f.IntblK1_Radius);  // empty: on to the arc point
                 Eingeben(f.IntblK1_BogenPnr, "60");
                 EXPECT_EQ(f.IntblK1_Radius.text(), "150.035");
                 Eingeben(f.IntblK1_Pll, "2.5");
                 Eingeben(f.IntblG2_AnfPnr, "51");
                 Eingeben(f.IntblG2_EndPnr, "52");
                 ui::user::focus(f.IntblG2_Pll);
                 Eingeben(f.IntblG2_Pll, "10");
                 EXPECT_EQ(f.activeControl(), &f.Intbl_NeuPnr1);
                 EXPECT_EQ(f.Intbl_NeuRechts1.caption(), "152.207");
                 EXPECT_EQ(f.Intbl_NeuHoch1.caption(), "-10.000");
                 return f;
               },
               {{"Mittelpunkt", FELD(L, IntblK1_MittPnr)},
                {"Radius", FELD(L, IntblK1_Radius)},
                {"Bogenpunkt", FELD(L, IntblK1_BogenPnr)},
                {"Pll.-Abstand des Kreises", FELD(L, IntblK1_Pll)},
                {"Anfangspunkt", FELD(L, IntblG2_AnfPnr)},
                {"Endpunkt", FELD(L, IntblG2_EndPnr)},
                {"Pll.- Abstand der Geraden", FELD(L, IntblG2_Pll)},
                {"Pll. durch Pkt", FELD(L, IntblG2_PllPnr)},
                {"Senkr. d. Pkt", FELD(L, IntblG2_SenkPnr)}},
               FELD(L, Intbl_NeuPnr1),
               zwei(FELD(L, Intbl_NeuPnr1), FELD(L, Intbl_NeuSym1), FELD(L, Intbl_NeuPnr2),
                    FELD(L, Intbl_NeuSym2)),
               {{"101", 152.2072662983267, -10}, {"102", -152.2072662983267, -10}}});
  using B = QxIntbbForm;
  t.push_back({"Bogenschnitt",
               {{"31", 0, 0},
                {"41", 90.0212472, 120.0283296},
                {"32", 200, 0},
                {"42", 139.9858352, 80.0188864}},
               [](Auftrag& job) -> Konstruktionsfenster& {
                 auto& f = job.Oeffnen<QxIntbbForm>(job.haupt().MenüKatasterIntbb);
                 Eingeben(f.IntbbK1_MittPnr, "31");
                 fenstertest::Enter(f.IntbbK1_Radius);
                 Eingeben(f.IntbbK1_BogenPnr, "41");
                 EXPECT_EQ(f.IntbbK1_Radius.text(), "150.035");
                 ui::user::focus(f.IntbbK1_Pll);
                 Eingeben(f.IntbbK1_Pll, "2.5");
                 Eingeben(f.IntbbK2_MittPnr, "32");
                 fenstertest::Enter(f.IntbbK2_Radius);
                 Eingeben(f.IntbbK2_BogenPnr, "42");
                 EXPECT_EQ(f.IntbbK2_Radius.text(), "100.024");
                 EXPECT_EQ(f.activeControl(), &f.Intbb_NeuPnr1);
                 EXPECT_EQ(f.Intbb_NeuRechts1.caption(), "133.156");
                 EXPECT_EQ(f.Intbb_NeuHoch1.caption(), "-74.408");
                 return f;
               },
               {{"Mittelpunkt 1", FELD(B, IntbbK1_MittPnr)},
                {"Radius 1", FELD(B, IntbbK1_Radius)},
                {"Bogenpunkt 1", FELD(B, IntbbK1_BogenPnr)},
                {"Pll.abstand 1", FELD(B, IntbbK1_Pll)},
                {"Mittelpunkt 2", FELD(B, IntbbK2_MittPnr)},
                {"Radius 2", FELD(B, IntbbK2_Radius)},
                {"Bogenpunkt 2", FELD(B, IntbbK2_BogenPnr)},
                {"Pll.abstand 2", FELD(B, IntbbK2_Pll)}},
               FELD(B, Intbb_NeuPnr1),
               zwei(FELD(B, Intbb_NeuPnr1), FELD(B, Intbb_NeuSym1), FELD(B, Intbb_NeuPnr2),
                    FELD(B, Intbb_NeuSym2)),
               {{"101", 133.1558243916802, -74.40818734912018},
                {"102", 133.1558243916802, 74.40818734912018}}});
  using G = QxIntllForm;
  t.push_back({"Geradenschnitt",
               {{"1", 0, 0}, {"2", 0, 100}, {"3", -50, 50}, {"4", 50, 50}, {"5", 10, 60}},
               [](Auftrag& job) -> Konstruktionsfenster& {
                 auto& f = job.Oeffnen<QxIntllForm>(job.haupt().MenüKatasterIntll);
                 Eingeben(f.IntllG1_AnfPnr, "1");
                 Eingeben(f.IntllG1_EndPnr, "2");
                 ui::user::focus(f.IntllG1_Pll);
                 Eingeben(f.IntllG1_Pll, "2.5");
                 Eingeben(f.IntllG2_AnfPnr, "3");
                 Eingeben(f.IntllG2_EndPnr, "4");
                 ui::user::focus(f.IntllG2_PllPnr);
                 Eingeben(f.IntllG2_PllPnr, "5");
                 EXPECT_EQ(f.activeControl(), &f.Intll_NeuPnr);
                 EXPECT_EQ(f.Intll_NeuRechts.caption(), "2.500");
                 EXPECT_EQ(f.Intll_NeuHoch.caption(), "60.000");
                 return f;
               },
               {{"Anfangspunkt 1", FELD(G, IntllG1_AnfPnr)},
                {"Endpunkt 1", FELD(G, IntllG1_EndPnr)},
                {"Pll.- Abstand 1", FELD(G, IntllG1_Pll)},
                {"Pll. durch Pkt 1", FELD(G, IntllG1_PllPnr)},
                {"Senkr. d. Pkt 1", FELD(G, IntllG1_SenkPnr)},
                {"Anfangspunkt 2", FELD(G, IntllG2_AnfPnr)},
                {"Endpunkt 2", FELD(G, IntllG2_EndPnr)},
                {"Pll.- Abstand 2", FELD(G, IntllG2_Pll)},
                {"Pll. durch Pkt 2", FELD(G, IntllG2_PllPnr)},
                {"Senkr. d. Pkt 2", FELD(G, IntllG2_SenkPnr)}},
               FELD(G, Intll_NeuPnr),
               [](Konstruktionsfenster& f) {
                 Eingeben(Als<G>(f).Intll_NeuPnr, "101");
                 Eingeben(Als<G>(f).Intll_NeuSym, "");
               },
               {{"101", 2.5, 60}}});
  using K = QxKmittForm;
  t.push_back({"Kreismittelpunkt",
               {{"1", 0, 10}, {"2", 10, 0}, {"3", 0, -10}},
               [](Auftrag& job) -> Konstruktionsfenster& {
                 auto& f = job.Oeffnen<QxKmittForm>(job.haupt().MenüKatasterK3p);
                 Eingeben(f.Kmitt_Pnr1, "1");
                 Eingeben(f.Kmitt_Pnr2, "2");
                 Eingeben(f.Kmitt_Pnr3, "3");
                 EXPECT_EQ(f.activeControl(), &f.Kmitt_NeuPnr);
                 EXPECT_EQ(f.Kmitt_NeuRechts.caption(), "0.000");
                 return f;
               },
               {{"Punkt 1", FELD(K, Kmitt_Pnr1)},
                {"Punkt 2", FELD(K, Kmitt_Pnr2)},
                {"Punkt 3", FELD(K, Kmitt_Pnr3)}},
               FELD(K, Kmitt_NeuPnr),
               [](Konstruktionsfenster& f) {
                 Eingeben(Als<K>(f).Kmitt_NeuPnr, "101");
                 Eingeben(Als<K>(f).Kmitt_NeuSym, "");
               },
               {{"101", 0, 0}}});
  return t;
}

enum class Weg { Tab, Enter, Klick };

class FeldUnveraendert : public Schnitttest {
 protected:
  // The construction shown, the box clicked into and left `weg` (none: the
  // construction worked straight through), the points stored.
  void Durchlauf(const Konstruktion& k, const Eingabefeld* feld, Weg weg) {
    NeuMitRiss(k.punkte);
    Konstruktionsfenster& f = k.gezeigt(*job_);
    if (feld) {
      ui::TextBox& box = feld->feld(f);
      ui::user::click(box);
      ASSERT_EQ(f.activeControl(), &box);
      switch (weg) {
        case Weg::Tab:
          fenstertest::Taste(box, ui::key::Tab);
          break;
        case Weg::Enter:
          fenstertest::Enter(box);
          break;
        case Weg::Klick:
          ui::user::click(k.erstesNeu(f));
          break;
      }
      if (f.activeControl() == &box) ui::user::click(k.erstesNeu(f));
    }
    ui::user::click(k.erstesNeu(f));
    k.speichern(f);
    EXPECT_TRUE(job_->h.scriptDone()) << job_->h.pendingSteps();
    ASSERT_TRUE(ui::user::closeByFrame(f));
  }
  // Each point stored where the second method puts it.
  static void Gespeichert(const std::vector<Soll>& soll) {
    for (const Soll& p : soll) {
      SCOPED_TRACE(p.pnr);
      EXPECT_GE(Slot(p.pnr), 0);
      if (Slot(p.pnr) < 0) continue;
      EXPECT_NEAR(R(p.pnr), p.rechts, 1e-9);
      EXPECT_NEAR(H(p.pnr), p.hoch, 1e-9);
    }
  }
};

TEST_F(FeldUnveraendert, NimmtNichtsUndSpeichertDenGezeigtenPunkt) {
  int laeufe = 0;
  for (const Konstruktion& k : Tabelle()) {
    SCOPED_TRACE(k.name);
    Durchlauf(k, nullptr, Weg::Klick);
    const std::string dru = Protokolldatei(), sta = Stapeldatei();
    Gespeichert(k.soll);
    for (const Eingabefeld& feld : k.felder) {
      for (const auto& [weg, wegName] :
           {std::pair{Weg::Tab, "Tab"}, {Weg::Enter, "Enter"}, {Weg::Klick, "Klick"}}) {
        SCOPED_TRACE(std::string(feld.name) + ", " + wegName);
        ++laeufe;
        Durchlauf(k, &feld, weg);
        Gespeichert(k.soll);
        EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(k.punkte.size() + k.soll.size()));
        EXPECT_EQ(Protokolldatei(), dru);
        EXPECT_EQ(Stapeldatei(), sta);
        // The recording replays to the same points and Protokoll.
        if (weg == Weg::Klick) {
          std::vector<Sollpunkt> soll;
          for (const Soll& p : k.soll) soll.push_back({p.pnr, p.rechts, p.hoch});
          GespeichertUndWiedergegeben(k.punkte, soll, 1e-9);
        }
      }
    }
  }
  EXPECT_EQ(laeufe, 3 * (9 + 8 + 10 + 3));
}

// The reading's case in its records: the radius of the arc point (with its
// offset) goes into the module as the distance itself, after the radius box
// was clicked into and left: Schnitt Kreis/Gerade records 152.535412 (not
// 152.535, the rounded text plus the offset), Bogenschnitt 152.535412 and
// 100.023608.
TEST_F(FeldUnveraendert, ModulTraegtDenRadiusInKraft) {
  const std::vector<Konstruktion> t = Tabelle();
  struct Fall {
    size_t konstruktion;
    size_t feld;
    std::vector<std::pair<std::string, double>> radien;
  };
  const Fall faelle[] = {{0, 1, {{"K0PNR", 152.535412}}},
                         {1, 1, {{"K1PNR", 152.535412}, {"K2PNR", 100.023608}}},
                         {1, 5, {{"K1PNR", 152.535412}, {"K2PNR", 100.023608}}}};
  for (const Fall& fall : faelle) {
    const Konstruktion& k = t[fall.konstruktion];
    SCOPED_TRACE(std::string(k.name) + ", " + k.felder[fall.feld].name);
    Durchlauf(k, &k.felder[fall.feld], Weg::Klick);
    for (const auto& [satz, radius] : fall.radien) {
      const std::string z = Satz(satz);
      ASSERT_GE(z.size(), 15u) << satz;
      EXPECT_NEAR(BibWertAusText(z.substr(14)), radius, 1e-9) << z;
    }
  }
}

}  // namespace
