// The row stores of Linienelemente, Polarelemente and Entfernungskontrolle
// hold 1001 rows (point pairs): 1001 are typed as a surveyor types them, the
// number of one more is refused with the window's message and the count
// stays. On the way the graphics reports once that it is full (1001 marks:
// the line's or station's two points and 999 more; 1001 lines).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "store/Meldung.h"
#include "windows/elements/Elementfenster.h"
#include "windows/elements/QxDisForm.h"
#include "windows/elements/QxLinelForm.h"
#include "windows/elements/QxPolelForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

// Line or station 1 (0, 0) to 2 (0, 100); points 1000 to 2001 beside it.
std::vector<Punkt> Punkte() {
  std::vector<Punkt> p = {{"1", 0, 0}, {"2", 0, 100}};
  for (int i = 0; i < 1002; ++i) p.push_back({std::to_string(1000 + i), 1, 0.1 * i});
  return p;
}

class Elementlisten : public fenstertest::Fenstertestfall {
 protected:
  Elementlisten() : Fenstertestfall(Punkte(), ElementfensterRegistrieren) {}
};

void Tippen(ui::Grid& g, const std::string& text) {
  Zelle(g, text);
  Enter(g);
}

TEST_F(Elementlisten, HoechstensTausendEinsZeilen) {
  struct Fall {
    const char* name;
    // The graphics' messages on the way, in order.
    std::vector<std::string> grafik;
    const char* voll;
    // Opens the window; returns the typing of row k (with its count after).
    std::function<std::function<int(int, bool)>(Auftrag&)> oeffnen;
  };
  const std::vector<Fall> faelle = {
      {"Linienelemente",
       {"keine weiteren Punktmarken", "keine weiteren Linien"},
       "höchstens 1001 Punkte aufgenommen",
       [](Auftrag& job) {
         auto& f = job.Oeffnen<QxLinelForm>(job.haupt().ImageVR2440);
         Eingeben(f.LinelAnfPnr, "1");
         Eingeben(f.LinelEndPnr, "2");
         Eingeben(f.LinelAnlegemass, "");
         Eingeben(f.LinelEndmass, "");
         ui::user::click(f.LinelEinzel);
         return std::function<int(int, bool)>([&f](int k, bool) {
           Tippen(f.LinelGitter, std::to_string(1000 + k));
           return f.LinelZeilenAnzahl;
         });
       }},
      {"Polarelemente",
       {"keine weiteren Punktmarken", "keine weiteren Linien"},
       "höchstens 1001 Punkte aufgenommen",
       [](Auftrag& job) {
         auto& f = job.Oeffnen<QxPolelForm>(job.haupt().ImageVR0840);
         Eingeben(f.PolelAnfPnr, "1");
         Eingeben(f.PolelEndPnr, "2");
         Eingeben(f.PolelAnschlußrichtung, "");
         ui::user::click(f.PolelEinzel);
         return std::function<int(int, bool)>([&f](int k, bool) {
           Tippen(f.PolelGitter, std::to_string(1000 + k));
           return f.PolelZeilenAnzahl;
         });
       }},
      // Pairs (1000 + k, 2): two marks and a line each.
      {"Entfernungskontrolle",
       {"keine weiteren Punktmarken"},
       "höchstens 1001 Punktpaare aufgenommen",
       [](Auftrag& job) {
         auto& f = job.Oeffnen<QxDisForm>(job.haupt().ImageVR2210);
         return std::function<int(int, bool)>([&f](int k, bool nurErster) {
           Tippen(f.DisGitter, std::to_string(1000 + k));
           if (!nurErster) {
             Tippen(f.DisGitter, "2");
             Tippen(f.DisGitter, "");
           }
           return f.DisAnzahl;
         });
       }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(Punkte());
    auto zeile = fall.oeffnen(*job_);
    for (const std::string& m : fall.grafik) job_->h.answerMessage(kMeldungOK, m);
    int anzahl = 0;
    for (int k = 0; k < 1001; ++k) anzahl = zeile(k, false);
    EXPECT_EQ(anzahl, 1001);
    EXPECT_TRUE(job_->h.scriptDone());
    job_->h.answerMessage(kMeldungOK, fall.voll);
    EXPECT_EQ(zeile(1001, true), 1001);
    EXPECT_TRUE(job_->h.scriptDone());
  }
}

}  // namespace
