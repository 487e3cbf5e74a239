// The windows that change the point store without a batch module of their
// own, one table: the means, the best fit and Berichtigung name the points
// they stored in a comment line of the batch file, and a replay of that file
// into the start job computes none of them and names them as not replayed
// when it ends; the editors and the deletions write nothing into the batch
// file, and the README's list of what Quorvane does not do says so. Each
// window is worked as a surveyor works it.
//
// The points, by hand: the mean of 101 (100, 200) and 1101 (100.02, 200) is
// (100.01, 200), stored as 101 in their place; the centroid of 3 (30, 30)
// and 4 (40, 40) is (35, 35), stored as 500; the double 7 (100, 200) and 7
// (100.01, 200) averaged is (100.005, 200) under 7, or the second renumbered
// 71; 100 renumbered 250; the best-fit line through 1 (0, 0), 2 (50, 1),
// 103 (100, 0) gives the feet 6001 and 6002, the circle through 21 (0, 10),
// 22 (10, 0), 23 (0, -10) its centre 7001 and the arc point 7002.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Beschaedigungstabelle.h"
#include "Fenstertest.h"
#include "TestSupport.h"
#include "batch/Stapelmodul.h"
#include "maintenance/ArvoKoordinatenEditor.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/QxBerichForm.h"
#include "maintenance/QxDMittForm.h"
#include "maintenance/QxPLoeschForm.h"
#include "maintenance/QxPMittForm.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "windows/area/QxAusgleichForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

const std::vector<Punkt> kPunkte = {
    {"1", 0, 0},       {"2", 50, 1},      {"3", 30, 30},       {"4", 40, 40},
    {"7", 100, 200},   {"7", 100.01, 200}, {"21", 0, 10},       {"22", 10, 0},
    {"23", 0, -10},    {"100", 4500, 5600}, {"101", 100, 200},  {"102", 7, 7},
    {"103", 100, 0},   {"1101", 100.02, 200}};

// A number typed into an emptied box, then Enter.
void Nummer(ui::TextBox& feld, const std::string& text) {
  feld.setText("");
  Eingeben(feld, text);
}

void Ausgleichen(Auftrag& job, ui::MenuItem& menue, const std::vector<std::string>& zeilen,
                 const std::string& anf, const std::string& end) {
  auto& f = job.Oeffnen<QxAusgleichForm>(menue);
  for (const std::string& p : zeilen) {
    Zelle(f.AusgleichGitter, p);
    Enter(f.AusgleichGitter);
  }
  Eingeben(f.AusgleichAnfPnr, anf);
  Enter(f.AusgleichAnfSym);
  Eingeben(f.AusgleichEndPnr, end);
  Enter(f.AusgleichEndSym);
  ui::user::click(f.AusgleichEnd(2));
}

struct Fall {
  const char* name;
  std::function<void(Auftrag&)> arbeiten;
  // What the window stored: the store's numbers after it that differ from
  // the start (by hand), and the comment line naming them, or nothing.
  std::vector<std::string> gespeichert;
  const char* vermerk;  // "<title>: <numbers>", or null: no comment
  // What the README's list says of it (a part of the line).
  const char* readme;
};

std::vector<Fall> Faelle() {
  return {
      {"Mittelbildung von Koordinaten",
       [](Auftrag& job) {
         auto& f = job.Oeffnen<QxPMittForm>(job.haupt().MenüKatasterPMitt);
         Nummer(f.AlterPunktPnr(0), "101");
         Nummer(f.AlterPunktPnr(1), "1101");
         Nummer(f.NeuerPunktPnr, "101");
         ui::user::click(f.PunktErzeugen);
       },
       {"101", "1101"},
       "Mittelbildung von Koordinaten: 101",
       "\"Mittelbildung von Koordinaten\""},
      {"Schwerpunktermittlung",
       [](Auftrag& job) {
         auto& f = job.Oeffnen<QxPMittForm>(job.haupt().MenüKatasterSchwerpunkt);
         Nummer(f.AlterPunktPnr(0), "3");
         Nummer(f.AlterPunktPnr(1), "4");
         Nummer(f.NeuerPunktPnr, "500");
         ui::user::click(f.PunktErzeugen);
       },
       {"500"},
       "Schwerpunktermittlung: 500",
       "\"Schwerpunktermittlung\""},
      {"Mittelbildung doppelter Punkte, Mittel",
       [](Auftrag& job) {
         auto& f = job.Oeffnen<QxDMittForm>(job.haupt().MenüKatasterDMitt);
         ui::user::click(f.DMittMitteln(0));
       },
       {"7"},
       "Mittelbildung doppelter Punkte: 7",
       "\"Mittelbildung doppelter Punkte\""},
      {"Mittelbildung doppelter Punkte, umnumeriert",
       [](Auftrag& job) {
         auto& f = job.Oeffnen<QxDMittForm>(job.haupt().MenüKatasterDMitt);
         ui::user::click(f.DMittMitteln(1));
         Nummer(f.AlterPunktPnr(1), "71");
       },
       {"7", "71"},
       "Mittelbildung doppelter Punkte: 71",
       "\"Mittelbildung doppelter Punkte\""},
      {"Berichtigung von Punktnummern",
       [](Auftrag& job) {
         auto& f = job.Oeffnen<QxBerichForm>(job.haupt().MenüKatasterBerpunkt);
         Nummer(f.AlterPunktPnr(0), "100");
         Nummer(f.NeuerPunktPnr(0), "250");
         ui::user::click(f.BerichAbbruch);
       },
       {"100", "250"},
       "Berichtigung von Punktnummern: 250",
       "\"Berichtigung von Punktnummern\""},
      {"Ausgleichende Gerade",
       [](Auftrag& job) {
         Ausgleichen(job, job.haupt().MenüKatasterAusglGerade, {"1", "2", "103"}, "6001", "6002");
       },
       {"6001", "6002"},
       "Ausgleichende Gerade: 6001 6002",
       "(\"Ausgleichende Gerade\", \"Ausgleichender Kreis\")"},
      {"Ausgleichender Kreis",
       [](Auftrag& job) {
         Ausgleichen(job, job.haupt().MenüKatasterAusglKreis, {"21", "22", "23"}, "7001", "7002");
       },
       {"7001", "7002"},
       "Ausgleichender Kreis: 7001 7002",
       "(\"Ausgleichende Gerade\", \"Ausgleichender Kreis\")"},
      // The editors and the deletions: nothing in the batch file.
      {"Koordinateneingabe",
       [](Auftrag& job) {
         ui::user::click(job.haupt().MenüKatasterKorein);
         auto& f = job.Gefunden<QxarvoKoordinatenEditor>();
         job.h.expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
           ui::user::key(p.EditorEditPnr, ui::key::Return);
           ui::user::type(p.EditorEditRw, "10");
           ui::user::key(p.EditorEditRw, ui::key::Return);
           ui::user::type(p.EditorEditHw, "20");
           ui::user::key(p.EditorEditHw, ui::key::Return);
           ui::user::key(p.EditorEditHo, ui::key::Return);
           ui::user::key(p.EditorEditSymb, ui::key::Return);
         });
         job.h.expectModal<QxarvoPunktEditor>(
             [](QxarvoPunktEditor& p) { ui::user::click(p.EditorCancel); });
         ui::user::type(f.EditorGitter, "9");
         ui::user::click(f.EndeButton);
       },
       {"9"},
       nullptr,
       "(the coordinate editor"},
      {"Loeschen von Punkten",
       [](Auftrag& job) {
         auto& f = job.Oeffnen<QxPLoeschForm>(job.haupt().MenüKatasterPunktLöschen);
         Nummer(f.AlterPunktPnr, "102");
         ui::user::click(f.PLoeschPunktLöschen);
         ui::user::click(f.PLoeschAbbruch);
       },
       {"102"},
       nullptr,
       "\"Löschen von Punkten\""},
      {"Mittelbildung doppelter Punkte, geloescht",
       [](Auftrag& job) {
         auto& f = job.Oeffnen<QxDMittForm>(job.haupt().MenüKatasterDMitt);
         ui::user::click(f.AlterPunktLöschen(1));
       },
       {"7"},
       nullptr,
       "\"Lö\" in \"Mittelbildung doppelter Punkte\""},
  };
}

// The store as text, one point a line, in slot order.
std::string Speicher() {
  std::string s;
  const auto& k = Kor();
  for (int i = 0; i < k.KorAnzahl(); ++i)
    s += k.KorPnr(i) + " " + BibTextAusWert(Wert(k.KorRechts(i))) + " " +
         BibTextAusWert(Wert(k.KorHoch(i))) + " " + k.KorSymbol(i) + "\n";
  return s;
}

// The numbers whose points differ between two stores (added, gone or moved).
std::vector<std::string> Geaendert(const std::string& vorher, const std::string& nachher) {
  auto zeilen = [](const std::string& t) {
    std::vector<std::string> z;
    for (std::size_t p = 0; p < t.size();) {
      const std::size_t e = t.find('\n', p);
      z.push_back(t.substr(p, e - p));
      p = e + 1;
    }
    return z;
  };
  const auto a = zeilen(vorher), b = zeilen(nachher);
  std::vector<std::string> n;
  auto nummer = [](const std::string& z) { return z.substr(0, z.find(' ')); };
  for (const auto& z : a)
    if (std::find(b.begin(), b.end(), z) == b.end()) n.push_back(nummer(z));
  for (const auto& z : b)
    if (std::find(a.begin(), a.end(), z) == a.end()) n.push_back(nummer(z));
  std::sort(n.begin(), n.end());
  n.erase(std::unique(n.begin(), n.end()), n.end());
  return n;
}

TEST(NichtImStapel, JedesFensterOhneModulNenntWasNichtWiederholtWird) {
  const std::string readme = testsupport::DateiBytes("../../../README.md");
  const std::size_t liste = readme.find("## What Quorvane does not do");
  ASSERT_NE(liste, std::string::npos);
  const std::string nichtTut = readme.substr(liste, readme.find("\n## ", liste + 1) - liste);
  for (const Fall& fall : Faelle()) {
    SCOPED_TRACE(fall.name);
    EXPECT_NE(nichtTut.find(fall.readme), std::string::npos);

    auto job = stapeltabelle::Job(kPunkte);
    const std::string start = Speicher();
    fall.arbeiten(*job);
    EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
    EXPECT_EQ(Geaendert(start, Speicher()), fall.gespeichert);
    const std::string stapel = Auftrag::Bytes(job->Stapeldatei());
    if (!fall.vermerk) {
      EXPECT_EQ(stapel, "");
      continue;
    }
    EXPECT_EQ(stapel, "C  Nicht im Stapel: " + std::string(fall.vermerk) + "\r\n");

    // Replayed into the start job: nothing computed, the points named.
    job->Neubeginn(kPunkte);
    const auto sta = job->Ordner() / "tag.sta";
    testsupport::DateiBytesSchreiben(sta, stapel);
    const std::size_t vorher = job->Meldungen().size();
    job->Abspielen(sta, {"Die Stapelbearbeitung ist beendet"});
    EXPECT_FALSE(Stapel().StapelModus);
    const auto m = job->Meldungen();
    ASSERT_EQ(m.size(), vorher + 1);
    EXPECT_EQ(m.back(), "Die Stapelbearbeitung ist beendet:\r" + sta.string() +
                            "\r\rNicht wiederholt wurden die Punkte dieser Berechnungen, die kein "
                            "Stapelmodul aufzeichnen:\r" +
                            fall.vermerk);
    EXPECT_EQ(Speicher(), start);
    EXPECT_TRUE(job->h.failures().empty());
  }
}

}  // namespace
