// A point shown under a typed number follows its inputs: in the four
// construction windows the point is computed and shown, its number typed
// with Enter, and then an input is corrected. The window computes the point
// again from the inputs it shows, whether the correction was confirmed with
// Enter or is still in its box; every way of closing or emptying the
// window asks about the point shown, and "Ja" stores exactly that point
// (the one of the corrected inputs), as "Punkt erzeugen" after the
// correction stores it: the same store, Protokoll and batch file.
//
// The points, worked out by hand:
//  - Geradenschnitt: 1 (0, 0) -> 2 (0, 100) and 3 (-50, 50) -> 4 (50, 50)
//    meet at (0, 50); line 1's end corrected to 6 (20, 100): x = y / 5
//    meets y = 50 at (10, 50).
//  - Schnitt Kreis/Gerade: radius 10 around 50 (0, 0), the line 51 (-20, 0)
//    -> 52 (20, 0): (10, 0) and (-10, 0); the radius corrected to 15:
//    (15, 0) and (-15, 0).
//  - Bogenschnitt: radius 50 around 31 (0, 0) and around 32 (60, 0): x =
//    30, y = -+40; radius 1 corrected to 55: x = (60^2 + 55^2 - 50^2) /
//    120 = 34.375, y = -+sqrt(55^2 - 34.375^2) = -+42.934; the radii meet
//    at acos((55^2 + 50^2 - 60^2) / (2 * 55 * 50)) = acos(0.35) =
//    69.5127 degrees = 77.2363 gon (Tau).
//  - Kreismittelpunkt through 1 (0, 10), 2 (10, 0), 3 (0, -10): (0, 0);
//    point 1 corrected to 4 (0, 20): the perpendicular bisectors y = 5 and
//    x + y = 0 meet at (-5, 5).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Schnitthilfe.h"
#include "store/Meldung.h"
#include "windows/intersections/QxIntbbForm.h"
#include "windows/intersections/QxIntblForm.h"
#include "windows/intersections/QxIntllForm.h"
#include "windows/intersections/QxKmittForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Punkt;

namespace {

struct Soll {
  std::string pnr;
  double rechts, hoch;
};

// One window: its points, the steps up to the point shown under its
// number(s), the correction, the labels that show the point, and the
// buttons.
struct Konstruktion {
  const char* name;
  std::vector<Punkt> punkte;
  std::function<Konstruktionsfenster&(Auftrag&)> bisZurNummer;
  // The corrected input box and the text typed over it.
  std::function<ui::TextBox&(Konstruktionsfenster&)> eingabe;
  const char* korrektur;
  std::function<const ui::Label&(Konstruktionsfenster&)> rechts, hoch;
  std::function<ui::Button&(Konstruktionsfenster&)> erzeugen, neu, ende;
  std::vector<Soll> vorher, nachher;
  const char* frage;  // the question's start
};

template <class W>
W& Als(Konstruktionsfenster& f) {
  return static_cast<W&>(f);
}

std::vector<Konstruktion> Tabelle() {
  std::vector<Konstruktion> t;
  t.push_back({"Geradenschnitt",
               {{"1", 0, 0}, {"2", 0, 100}, {"3", -50, 50}, {"4", 50, 50}, {"6", 20, 100}},
               [](Auftrag& job) -> Konstruktionsfenster& {
                 auto& f = job.Oeffnen<QxIntllForm>(job.haupt().MenüKatasterIntll);
                 Eingeben(f.IntllG1_AnfPnr, "1");
                 Eingeben(f.IntllG1_EndPnr, "2");
                 Eingeben(f.IntllG2_AnfPnr, "3");
                 Eingeben(f.IntllG2_EndPnr, "4");
                 Eingeben(f.Intll_NeuPnr, "101");
                 return f;
               },
               [](Konstruktionsfenster& f) -> ui::TextBox& {
                 return Als<QxIntllForm>(f).IntllG1_EndPnr;
               },
               "6",
               [](Konstruktionsfenster& f) -> const ui::Label& {
                 return Als<QxIntllForm>(f).Intll_NeuRechts;
               },
               [](Konstruktionsfenster& f) -> const ui::Label& {
                 return Als<QxIntllForm>(f).Intll_NeuHoch;
               },
               [](Konstruktionsfenster& f) -> ui::Button& { return Als<QxIntllForm>(f).IntllNeupErz; },
               [](Konstruktionsfenster& f) -> ui::Button& { return Als<QxIntllForm>(f).IntllNeu; },
               [](Konstruktionsfenster& f) -> ui::Button& { return Als<QxIntllForm>(f).IntllEnd; },
               {{"101", 0, 50}},
               {{"101", 10, 50}},
               "Der Neupunkt 101 ist berechnet"});
  t.push_back({"Schnitt Kreis/Gerade",
               {{"50", 0, 0}, {"51", -20, 0}, {"52", 20, 0}},
               [](Auftrag& job) -> Konstruktionsfenster& {
                 auto& f = job.Oeffnen<QxIntblForm>(job.haupt().MenüKatasterIntbl);
                 Eingeben(f.IntblK1_MittPnr, "50");
                 Eingeben(f.IntblK1_Radius, "10");
                 Eingeben(f.IntblG2_AnfPnr, "51");
                 Eingeben(f.IntblG2_EndPnr, "52");
                 Eingeben(f.Intbl_NeuPnr1, "101");
                 Eingeben(f.Intbl_NeuSym1, "");
                 Eingeben(f.Intbl_NeuPnr2, "102");
                 return f;
               },
               [](Konstruktionsfenster& f) -> ui::TextBox& {
                 return Als<QxIntblForm>(f).IntblK1_Radius;
               },
               "15",
               [](Konstruktionsfenster& f) -> const ui::Label& {
                 return Als<QxIntblForm>(f).Intbl_NeuRechts1;
               },
               [](Konstruktionsfenster& f) -> const ui::Label& {
                 return Als<QxIntblForm>(f).Intbl_NeuHoch1;
               },
               [](Konstruktionsfenster& f) -> ui::Button& { return Als<QxIntblForm>(f).Intbl_NeupErz; },
               [](Konstruktionsfenster& f) -> ui::Button& { return Als<QxIntblForm>(f).IntblNeu; },
               [](Konstruktionsfenster& f) -> ui::Button& { return Als<QxIntblForm>(f).IntblEnd; },
               {{"101", 10, 0}, {"102", -10, 0}},
               {{"101", 15, 0}, {"102", -15, 0}},
               "Die Neupunkte 101 und 102 sind berechnet"});
  t.push_back({"Bogenschnitt",
               {{"31", 0, 0}, {"32", 60, 0}},
               [](Auftrag& job) -> Konstruktionsfenster& {
                 auto& f = job.Oeffnen<QxIntbbForm>(job.haupt().MenüKatasterIntbb);
                 Eingeben(f.IntbbK1_MittPnr, "31");
                 Eingeben(f.IntbbK1_Radius, "50");
                 Eingeben(f.IntbbK2_MittPnr, "32");
                 Eingeben(f.IntbbK2_Radius, "50");
                 Eingeben(f.Intbb_NeuPnr1, "101");
                 Eingeben(f.Intbb_NeuSym1, "");
                 Eingeben(f.Intbb_NeuPnr2, "102");
                 return f;
               },
               [](Konstruktionsfenster& f) -> ui::TextBox& {
                 return Als<QxIntbbForm>(f).IntbbK1_Radius;
               },
               "55",
               [](Konstruktionsfenster& f) -> const ui::Label& {
                 return Als<QxIntbbForm>(f).Intbb_NeuRechts1;
               },
               [](Konstruktionsfenster& f) -> const ui::Label& {
                 return Als<QxIntbbForm>(f).Intbb_NeuHoch1;
               },
               [](Konstruktionsfenster& f) -> ui::Button& { return Als<QxIntbbForm>(f).Intbb_NeupErz; },
               [](Konstruktionsfenster& f) -> ui::Button& { return Als<QxIntbbForm>(f).IntbbNeu; },
               [](Konstruktionsfenster& f) -> ui::Button& { return Als<QxIntbbForm>(f).IntbbEnd; },
               {{"101", 30, -40}, {"102", 30, 40}},
               {{"101", 34.375, -std::sqrt(55.0 * 55 - 34.375 * 34.375)},
                {"102", 34.375, std::sqrt(55.0 * 55 - 34.375 * 34.375)}},
               "Die Neupunkte 101 und 102 sind berechnet"});
  t.push_back({"Kreismittelpunkt",
               {{"1", 0, 10}, {"2", 10, 0}, {"3", 0, -10}, {"4", 0, 20}},
               [](Auftrag& job) -> Konstruktionsfenster& {
                 auto& f = job.Oeffnen<QxKmittForm>(job.haupt().MenüKatasterK3p);
                 Eingeben(f.Kmitt_Pnr1, "1");
                 Eingeben(f.Kmitt_Pnr2, "2");
                 Eingeben(f.Kmitt_Pnr3, "3");
                 Eingeben(f.Kmitt_NeuPnr, "50");
                 return f;
               },
               [](Konstruktionsfenster& f) -> ui::TextBox& { return Als<QxKmittForm>(f).Kmitt_Pnr1; },
               "4",
               [](Konstruktionsfenster& f) -> const ui::Label& {
                 return Als<QxKmittForm>(f).Kmitt_NeuRechts;
               },
               [](Konstruktionsfenster& f) -> const ui::Label& {
                 return Als<QxKmittForm>(f).Kmitt_NeuHoch;
               },
               [](Konstruktionsfenster& f) -> ui::Button& { return Als<QxKmittForm>(f).KMitt_NeupErz; },
               [](Konstruktionsfenster& f) -> ui::Button& { return Als<QxKmittForm>(f).KMittNeu; },
               [](Konstruktionsfenster& f) -> ui::Button& { return Als<QxKmittForm>(f).KmittEnd; },
               {{"50", 0, 0}},
               {{"50", -5, 5}},
               "Der Neupunkt 50 ist berechnet"});
  return t;
}

std::string Zahl3(double w) {
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%.3f", w);
  return puffer;
}

// The ways the window is closed or emptied.
enum class Weg { Schliessfeld, Esc, Abbruch, FelderLoeschen, RechteMaustaste };
const std::vector<std::pair<Weg, const char*>> kWege = {
    {Weg::Schliessfeld, "Schließfeld"},
    {Weg::Esc, "Esc"},
    {Weg::Abbruch, "- Abbruch -"},
    {Weg::FelderLoeschen, "Felder löschen"},
    {Weg::RechteMaustaste, "rechte Maustaste"}};

class KorrekturNachBerechnung : public Schnitttest {
 protected:
  // The window with its point shown under its number(s), then the input
  // corrected: its text erased with Backspace and the correction typed,
  // confirmed with Enter or not (the box keeps the focus).
  Konstruktionsfenster& Korrigiert(const Konstruktion& k, bool enter) {
    NeuMitRiss(k.punkte);
    Konstruktionsfenster& f = k.bisZurNummer(*job_);
    EXPECT_EQ(Text(k.rechts(f)), Zahl3(k.vorher.front().rechts));
    EXPECT_EQ(Text(k.hoch(f)), Zahl3(k.vorher.front().hoch));
    ui::TextBox& feld = k.eingabe(f);
    ui::user::focus(feld);
    while (!feld.text().empty()) ui::user::key(feld, ui::key::Back);
    ui::user::type(feld, k.korrektur);
    if (enter) ui::user::key(feld, ui::key::Return);
    return f;
  }
  void Gehalten(const std::vector<Soll>& soll) {
    for (const Soll& p : soll) {
      SCOPED_TRACE(p.pnr);
      ASSERT_GE(Slot(p.pnr), 0);
      EXPECT_NEAR(R(p.pnr), p.rechts, 1e-9);
      EXPECT_NEAR(H(p.pnr), p.hoch, 1e-9);
    }
  }
};

// A correction confirmed with Enter computes the point shown again.
TEST_F(KorrekturNachBerechnung, DerGezeigtePunktFolgtDerKorrektur) {
  for (const Konstruktion& k : Tabelle()) {
    SCOPED_TRACE(k.name);
    Konstruktionsfenster& f = Korrigiert(k, true);
    EXPECT_NE(f.activeControl(), &k.eingabe(f));
    EXPECT_EQ(Text(k.rechts(f)), Zahl3(k.nachher.front().rechts));
    EXPECT_EQ(Text(k.hoch(f)), Zahl3(k.nachher.front().hoch));
    job_->h.answerMessage(kMeldungNein, k.frage);
    ASSERT_TRUE(ui::user::closeByFrame(f));
    EXPECT_TRUE(job_->h.scriptDone()) << job_->h.pendingSteps();
    EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(k.punkte.size()));
  }
}

// Every way of closing or emptying the window, the correction confirmed
// with Enter or still in its box: the question names the point(s), and "Ja"
// stores the point of the corrected inputs, as "Punkt erzeugen" after the
// correction does.
TEST_F(KorrekturNachBerechnung, JederWegFragtNachDemGezeigtenPunkt) {
  for (const Konstruktion& k : Tabelle()) {
    for (const bool enter : {true, false}) {
      // "Punkt erzeugen" after the correction, the window then closed.
      std::string dru, sta;
      {
        SCOPED_TRACE(std::string(k.name) + (enter ? ", Enter" : ", im Feld") + ", Punkt erzeugen");
        Konstruktionsfenster& f = Korrigiert(k, enter);
        ASSERT_TRUE(ui::user::click(k.erzeugen(f)));
        Gehalten(k.nachher);
        ASSERT_TRUE(ui::user::closeByFrame(f));
        EXPECT_TRUE(job_->h.scriptDone()) << job_->h.pendingSteps();
        dru = Protokolldatei();
        sta = Stapeldatei();
      }
      for (const auto& [weg, wegName] : kWege) {
        SCOPED_TRACE(std::string(k.name) + (enter ? ", Enter, " : ", im Feld, ") + wegName);
        Konstruktionsfenster& f = Korrigiert(k, enter);
        job_->h.answerMessage(kMeldungJa, k.frage);
        switch (weg) {
          case Weg::Schliessfeld:
            ui::user::closeByFrame(f);
            break;
          case Weg::Esc:
            ui::user::key(*f.activeControl(), ui::key::Escape);
            break;
          case Weg::Abbruch:
            ui::user::click(k.ende(f));
            break;
          case Weg::FelderLoeschen:
            ui::user::click(k.neu(f));
            break;
          case Weg::RechteMaustaste:
            ui::user::formMouseDown(f, ui::kRightButton, 0, 60, 60);
            break;
        }
        EXPECT_TRUE(job_->h.scriptDone()) << job_->h.pendingSteps();
        EXPECT_EQ(f.isLoaded(), weg == Weg::FelderLoeschen);
        Gehalten(k.nachher);
        if (f.isLoaded()) {
          ASSERT_TRUE(ui::user::closeByFrame(f));
        }
        EXPECT_EQ(Protokolldatei(), dru);
        EXPECT_EQ(Stapeldatei(), sta);
      }
    }
  }
}

// The reading's case, byte for byte: Bogenschnitt, 101 and 102 typed with
// Enter at (30, -+40), radius 1 corrected from 50 to 55 with Enter, the
// close box, "Ja": 101 at (34.375, -42.934) and 102 at (34.375, 42.934),
// Tau 77.2363; the Protokoll and the module as written by hand, and the
// module replayed into the start job stores both again where the window
// stored them.
TEST_F(KorrekturNachBerechnung, BogenschnittBytegenauUndWiedergegeben) {
  const Konstruktion k = Tabelle()[2];
  Konstruktionsfenster& f = Korrigiert(k, true);
  job_->h.answerMessage(kMeldungJa, "Die Neupunkte 101 und 102 sind berechnet");
  ASSERT_TRUE(ui::user::closeByFrame(f));
  const std::string dru =
      Protokollkopf("Bogenschnitt          (7)                                     Seite  1") +
      "           0.000        0.000       55.000                     31     P1\r\n"
      "\r\n"
      "          60.000        0.000       50.000                     32     P2\r\n"
      "\r\n"
      "          34.375      -42.934       77.2363                   101     PS   \r\n"
      "\r\n"
      "          34.375       42.934       77.2363                   102     PS   \r\n"
      "\r\n";
  EXPECT_EQ(Protokolldatei(), dru);
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()), dru);
  const std::string modul = Modul("VR 23.10 Bogenschnitt",
                                  "K1PNR       31        55.0000\r\n"
                                  "K2PNR       32        50.0000\r\n"
                                  "NEUPUNKT       101  \r\n"
                                  "NEUPUNKT       102  \r\n");
  EXPECT_EQ(Stapeldatei(), modul);
  GespeichertUndWiedergegeben(k.punkte,
                              {{"101", k.nachher[0].rechts, k.nachher[0].hoch},
                               {"102", k.nachher[1].rechts, k.nachher[1].hoch}},
                              1e-9);
}

}  // namespace
