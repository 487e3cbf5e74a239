// The 3D window as a surveyor works it from the menu "3D- Berechnungen":
// each mode typed through, the Protokoll and the batch file compared with
// hand-written fixtures, the recording replayed into an empty job.
//
// Points (Rechts, Hoch, Höhe) and the results worked out by hand:
//   10 (0, 0, 100), 20 (3, 4, 112): dH = 5, dS = 13; middle (1.5, 2, 106)
//   40 (0, 8, 106): centroid of 10, 20, 40 = (1, 4, 106)
//   60 (0, 0, 0), 61 (10, 0, 0), 62 (4, 3, 0): foot at 4 from 60, distance 3;
//     65 (-4, 3, 0): foot at -4 (behind 60), distance 3
//   70 (0, 0, 2.2), 71 (0, 0, 2.0): 0.2 apart; dP 0.103 gives 2 dP - s = 0.006
//     and the new point (0, 0, 1.897); 72 (0.0016, 0, 2.1) lies 0.0016 from
//     the middle (0, 0, 2.1)
//   80 (0, 0, 0), 81 (1, 0, 0), 82 (0, 1, 0): 100, 50, 50 gon
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../windows/support/Fenstertest.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxDreiDForm.h"
#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/PDoppForm.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace {

const std::vector<fenstertest::Punkt> kPunkte = {
    {"10", 0, 0, 100},  {"20", 3, 4, 112},   {"40", 0, 8, 106},  {"60", 0, 0, 0},
    {"61", 10, 0, 0},   {"62", 4, 3, 0},     {"70", 0, 0, 2.2},  {"71", 0, 0, 2.0},
    {"72", 0.0016, 0, 2.1}, {"80", 0, 0, 0}, {"81", 1, 0, 0},    {"82", 0, 1, 0},
    {"0815", 8, 15, 0}, {"12", 1, 2, 3},     {"90", 0, 0, 2.2},  {"91", 0, 0, 2.0},
    {"92", 0.0015, 0, 2.1}, {"63", 4, 0, 0},     {"65", -4, 3, 0}};

void Vorbereiten(fenstertest::Auftrag& job) {
  PunktpflegeInstallieren();
  Einstellungen().OptRissabfrage = false;
  Kor().KorDateiname = "/vermessung/auftrag.kor";
  Protokoll().ProtokollKorDatei = Kor().KorDateiname;
  (void)job;
}

// The number typed into the emptied field, then Enter.
void Nummer(ui::TextBox& feld, const std::string& text) {
  feld.setText("");
  fenstertest::Eingeben(feld, text);
}

// The menu item "3D- Berechnungen" > item `modus` (its submenu is hidden in
// the main window's design, so its command is run as the click runs it).
QxDreiDForm& Menue(fenstertest::Auftrag& job, int modus) {
  job.haupt().MenüBearbeiten3D(modus).onClick();
  return job.Gefunden<QxDreiDForm>();
}

class DreiDTest : public ::testing::Test {
 protected:
  void SetUp() override {
    job = std::make_unique<fenstertest::Auftrag>(kPunkte);
    Vorbereiten(*job);
  }
  void TearDown() override {
    EXPECT_TRUE(job->h.failures().empty());
    EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps() << " Schritte übrig";
    job.reset();
  }
  QxDreiDForm& Oeffnen(int modus) { return Menue(*job, modus); }
  // A fresh job holding only the measured points, for a replay of the
  // recording (kept aside first).
  std::filesystem::path NeuerAuftrag() {
    const auto sta = testsupport::FrischerOrdner("dreid-wiedergabe") / "aufgezeichnet.sta";
    std::filesystem::copy_file(job->Stapeldatei(), sta);
    job.reset();
    job = std::make_unique<fenstertest::Auftrag>(kPunkte, "leer");
    Vorbereiten(*job);
    return sta;
  }
  std::string Protokolltext() const {
    std::string t;
    for (const std::string& z : job->Zeilen(job->Protokoll())) t += z + "\n";
    return t;
  }
  std::unique_ptr<fenstertest::Auftrag> job;
};

// Every mode once, each window closed with Esc.
void AlleModi(fenstertest::Auftrag& job) {
  auto oeffnen = [&](int m) -> QxDreiDForm& { return Menue(job, m); };
  {
    auto& f = oeffnen(0);
    Nummer(f.DreiDPnr(0), "10");
    Nummer(f.DreiDPnr(1), "20");
    EXPECT_EQ(f.DreiDPnrNeu.text(), "  5.000");
    EXPECT_EQ(f.DreiDWert(0).text(), " 13.000");
    EXPECT_EQ(f.activeControl(), &f.DreiDPnr(0));
    fenstertest::Esc(f.DreiDPnr(0));
  }
  {
    auto& f = oeffnen(1);
    Nummer(f.DreiDPnr(0), "10");
    Nummer(f.DreiDPnr(1), "20");
    EXPECT_EQ(f.DreiDRechtsNeu.caption(), "      1.500");
    EXPECT_EQ(f.DreiDHochNeu.caption(), "      2.000");
    EXPECT_EQ(f.DreiDHöheNeu.caption(), " 106.000");
    EXPECT_EQ(f.activeControl(), &f.DreiDPnrNeu);
    Nummer(f.DreiDPnrNeu, "30");
    fenstertest::Esc(f.DreiDPnr(0));
  }
  {
    auto& f = oeffnen(2);
    Nummer(f.DreiDPnr(0), "10");
    Nummer(f.DreiDPnr(1), "20");
    Nummer(f.DreiDPnr(2), "40");
    Nummer(f.DreiDPnrNeu, "50");
    fenstertest::Esc(f.DreiDPnr(0));
  }
  {
    auto& f = oeffnen(3);
    Nummer(f.DreiDPnr(0), "60");
    Nummer(f.DreiDPnr(1), "61");
    Nummer(f.DreiDPnr(2), "62");
    EXPECT_EQ(f.DreiDWert(0).text(), "  4.000");
    EXPECT_EQ(f.DreiDWert(1).text(), "  3.000");
    fenstertest::Esc(f.DreiDPnr(0));
  }
  {
    auto& f = oeffnen(4);
    EXPECT_EQ(f.DreiDWert(0).text(), "0.1");
    f.DreiDWert(0).setText("0.103");
    Nummer(f.DreiDPnr(0), "70");
    Nummer(f.DreiDPnr(1), "71");
    EXPECT_EQ(f.DreiDHöheNeu.caption(), "   1.897");
    Nummer(f.DreiDPnr(2), "72");
    EXPECT_EQ(f.DreiDWertaus.caption(), "   0.002");
    Nummer(f.DreiDPnrNeu, "73");
    fenstertest::Esc(f.DreiDPnr(0));
  }
  {
    auto& f = oeffnen(5);
    Nummer(f.DreiDPnr(0), "80");
    Nummer(f.DreiDPnr(1), "81");
    Nummer(f.DreiDPnr(2), "82");
    EXPECT_EQ(f.DreiDWert(0).text(), "100.000");
    EXPECT_EQ(f.DreiDWert(1).text(), " 50.000");
    EXPECT_EQ(f.DreiDWert(2).text(), " 50.000");
    EXPECT_EQ(f.DreiDWertaus.caption(), "200.000");
    fenstertest::Esc(f.DreiDPnr(0));
  }
}

// The new points as a job holds them: number, Rechts, Hoch, Höhe, symbol and
// a fresh attribute record (all numbers 0, all texts empty).
struct Neupunkt {
  std::string pnr;
  double rechts, hoch, hoehe;
};
void NeupunkteGespeichert(const std::vector<Neupunkt>& punkte) {
  for (const Neupunkt& p : punkte) {
    const int k = KorIndex(Wert(p.pnr));
    ASSERT_GE(k, 0) << p.pnr;
    EXPECT_NEAR(Kor().KorRechts(k), p.rechts, 1e-9) << p.pnr;
    EXPECT_NEAR(Kor().KorHoch(k), p.hoch, 1e-9) << p.pnr;
    EXPECT_NEAR(Kor().KorHoehe(k), p.hoehe, 1e-9) << p.pnr;
    EXPECT_EQ(Kor().KorSymbol(k), "") << p.pnr;
    EXPECT_EQ(Kor().KorAttribute(k), Punktattribute{}) << p.pnr;
  }
}

// The window stores the middle 30, the centroid 50 and the rod's point 73;
// the replay of its recording stores the same three points with the same
// symbol, the Protokoll as the fixture.
TEST_F(DreiDTest, AlleModiGegenFixturesUndWiedergabe) {
  AlleModi(*job);
  EXPECT_EQ(job->Bytes(job->Protokoll()), fenstertest::Fixture("dreid-fenster.dru"));
  EXPECT_EQ(job->Bytes(job->Stapeldatei()), fenstertest::Fixture("dreid-fenster.sta"));
  const std::vector<Neupunkt> neu = {
      {"30", 1.5, 2.0, 106.0}, {"50", 1.0, 4.0, 106.0}, {"73", 0.0, 0.0, 1.897}};
  NeupunkteGespeichert(neu);
  const int anzahl = Kor().KorAnzahl();

  // The recording replayed into a job that holds only the measured points.
  const auto sta = NeuerAuftrag();
  EXPECT_EQ(job->Abspielen(sta), 0);
  EXPECT_EQ(job->Bytes(job->Protokoll()), fenstertest::Fixture("dreid-stapel.dru"));
  NeupunkteGespeichert(neu);
  EXPECT_EQ(Kor().KorAnzahl(), anzahl);
  EXPECT_FALSE(Stapel().StapelModus);
}

// The new point's number box left without Enter stores the point it shows,
// as Enter stores it: "Mitte" of 10 and 20 with 30 typed and Tab (the focus
// goes on to P1, the only other field of the mode), "Schwerpunkt" of 10, 20
// and 40 with 50 typed and a click into P1; each window closed with Esc,
// which asks nothing (nothing is pending). Before, both points were neither
// stored nor recorded, and the box kept offering its number. The Protokoll
// and the batch file are those of the same two points stored with Enter
// (the hand-written records of the middle and the centroid, pages 1 and 2);
// the replay into the start job stores the same two points.
TEST_F(DreiDTest, NeupunktfeldVerlassenSpeichertWieEnter) {
  {
    auto& f = Oeffnen(1);
    Nummer(f.DreiDPnr(0), "10");
    Nummer(f.DreiDPnr(1), "20");
    ASSERT_EQ(f.activeControl(), &f.DreiDPnrNeu);
    ui::user::type(f.DreiDPnrNeu, "30");
    fenstertest::Taste(f.DreiDPnrNeu, ui::key::Tab);
    EXPECT_EQ(f.activeControl(), &f.DreiDPnr(0));
    NeupunkteGespeichert({{"30", 1.5, 2.0, 106.0}});
    EXPECT_EQ(f.DreiDMarke[3].Punktnummer, "30");
    fenstertest::Esc(f.DreiDPnr(0));
    EXPECT_FALSE(f.isLoaded());
  }
  {
    auto& f = Oeffnen(2);
    Nummer(f.DreiDPnr(0), "10");
    Nummer(f.DreiDPnr(1), "20");
    Nummer(f.DreiDPnr(2), "40");
    ASSERT_EQ(f.activeControl(), &f.DreiDPnrNeu);
    ui::user::type(f.DreiDPnrNeu, "50");
    ui::user::click(f.DreiDPnr(0));
    EXPECT_EQ(f.activeControl(), &f.DreiDPnr(0));
    NeupunkteGespeichert({{"50", 1.0, 4.0, 106.0}});
    fenstertest::Esc(f.DreiDPnr(0));
    EXPECT_FALSE(f.isLoaded());
  }
  EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(kPunkte.size()) + 2);
  EXPECT_EQ(job->Bytes(job->Protokoll()), fenstertest::Fixture("dreid-verlassen.dru"));
  EXPECT_EQ(job->Bytes(job->Stapeldatei()), fenstertest::Fixture("dreid-verlassen.sta"));

  const auto sta = NeuerAuftrag();
  EXPECT_EQ(job->Abspielen(sta), 0);
  NeupunkteGespeichert({{"30", 1.5, 2.0, 106.0}, {"50", 1.0, 4.0, 106.0}});
  EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(kPunkte.size()) + 2);
  EXPECT_FALSE(Stapel().StapelModus);
}

TEST_F(DreiDTest, LayoutJeModus) {
  struct Fall {
    int modus;
    std::string titel, p3, neu;
    bool p3Sichtbar, neuSichtbar, wert1, rahmen;
  };
  const std::vector<Fall> faelle = {
      {0, "Raumstrecke", "3. Punkt:", "Horiz.strecke:", false, true, false, false},
      {1, "Mitte zw. 2 P.", "3. Punkt:", "Mitte:", false, true, false, false},
      {2, "Schwerpunkt zw. 3 P.", "3. Punkt:", "Schwerp.:", true, true, false, false},
      {3, "Lotabstand", "Kleinp.:  ", "Punkt:", true, false, true, false},
      {4, "Kanalmeßstab", "Punkt 3", "Neupunkt:", true, true, false, true},
      {5, "Winkel zw. 3 P.", "3. Punkt:", "Punkt:", true, false, true, false},
  };
  for (const Fall& fall : faelle) {
    auto& f = Oeffnen(fall.modus);
    EXPECT_EQ(f.caption(), "Quorvane 3D- Berechnungen");
    EXPECT_EQ(f.Modus(), fall.modus);
    EXPECT_EQ(f.DreiDText(0).caption(), fall.titel);
    EXPECT_EQ(f.DreiDText(3).caption(), fall.p3);
    EXPECT_EQ(f.DreiDPnr(2).visible(), fall.p3Sichtbar) << fall.modus;
    EXPECT_EQ(f.DreiDPnrNeu.visible(), fall.neuSichtbar) << fall.modus;
    if (fall.neuSichtbar) {
      EXPECT_EQ(f.DreiDText(4).caption(), fall.neu);
    }
    EXPECT_EQ(f.DreiDWert(1).visible(), fall.wert1) << fall.modus;
    EXPECT_EQ(f.DreiDKanalmessRahmen.visible(), fall.rahmen) << fall.modus;
    EXPECT_EQ(f.activeControl(), &f.DreiDPnr(0));
    EXPECT_EQ(Opt().AktivesEingabefeld, 0);
    fenstertest::Esc(f.DreiDPnr(0));
    EXPECT_FALSE(f.isLoaded());
  }
  // Esc before any record writes nothing.
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  EXPECT_EQ(job->Bytes(job->Stapeldatei()), "");
}

// dP is 0.1 when the mode is chosen; typed 0.25, it stays when the window
// is activated again (a point picked in the graphics window): 70 (0, 0, 2.2)
// and 71 (0, 0, 2.0) give the point 0.25 below 71, (0, 0, 1.75), stored
// and recorded with dP 0.25.
TEST_F(DreiDTest, DPBleibtBeiAktivierung) {
  auto& f = Oeffnen(4);
  EXPECT_EQ(f.DreiDWert(0).text(), "0.1");
  fenstertest::Ersetzen(f.DreiDWert(0), "0.25");
  ui::user::activateForm(job->haupt());
  ui::user::activateForm(f);
  EXPECT_EQ(f.DreiDWert(0).text(), "0.25");
  Nummer(f.DreiDPnr(0), "70");
  Nummer(f.DreiDPnr(1), "71");
  ui::user::activateForm(job->haupt());
  ui::user::activateForm(f);
  EXPECT_EQ(f.DreiDWert(0).text(), "0.25");
  Nummer(f.DreiDPnr(2), "");
  Nummer(f.DreiDPnrNeu, "99");
  const int k = KorIndex(Wert("99"));
  ASSERT_GE(k, 0);
  EXPECT_NEAR(Kor().KorHoehe(k), 1.75, 1e-9);
  fenstertest::Esc(f.DreiDPnr(0));
  const auto sta = job->Zeilen(job->Stapeldatei());
  ASSERT_GE(sta.size(), 4u);
  EXPECT_EQ(sta[3], "NR3D        70            71         0.2500            99      ");
  // Chosen again: 0.1.
  auto& g = Oeffnen(4);
  EXPECT_EQ(g.DreiDWert(0).text(), "0.1");
  fenstertest::Esc(g.DreiDPnr(0));
}

// Mitte of 10 (0, 0, 100) and 20 (3, 4, 112) computed, P1 typed over with
// 40 (0, 8, 106) and Enter, the new number's field reached with the mouse:
// 41 is the middle of 40 and 20, (1.5, 6, 109), as its record says, and the
// replay stores it there too.
TEST_F(DreiDTest, SpeichernRechnetMitDenPunktenDerFelder) {
  auto& f = Oeffnen(1);
  Nummer(f.DreiDPnr(0), "10");
  Nummer(f.DreiDPnr(1), "20");
  EXPECT_EQ(f.DreiDHochNeu.caption(), "      2.000");
  Nummer(f.DreiDPnr(0), "40");
  ui::user::focus(f.DreiDPnrNeu);
  Nummer(f.DreiDPnrNeu, "41");
  const std::vector<Neupunkt> neu = {{"41", 1.5, 6.0, 109.0}};
  NeupunkteGespeichert(neu);
  EXPECT_EQ(f.DreiDHochNeu.caption(), "      6.000");
  EXPECT_EQ(f.DreiDHöheNeu.caption(), " 109.000");
  EXPECT_NE(Protokolltext().find("            41        1.500         6.000   109.000  PM\n"),
            std::string::npos)
      << Protokolltext();
  fenstertest::Esc(f.DreiDPnr(0));
  const auto zeilen = job->Zeilen(job->Stapeldatei());
  ASSERT_GE(zeilen.size(), 4u);
  EXPECT_EQ(zeilen[3], "NR3D        40            20            41");

  const auto sta = NeuerAuftrag();
  job->Abspielen(sta);
  NeupunkteGespeichert(neu);
}

// The middle of 10 and 20, (1.5, 2, 106), stored over 10 ("Punkt vorhanden":
// the old point overwritten); leaving P1 shows 10 as stored now, and Enter
// in P2 takes it: the next middle is (2.25, 3, 109). Then the centroid of
// 10 (now 1.5, 2, 106), 20 and 40 (0, 8, 106), (1.5, 14/3, 108), stored
// over 40, and the new number's field reached with the mouse: the next
// centroid takes 40 as stored now, (2, 32/9, 326/3).
TEST_F(DreiDTest, UeberschriebenerPunktWirdNeuGelesen) {
  auto ueberschreiben = [this] {
    job->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) {
      ui::user::click(d.PDoppAltenLöschen);
      ui::user::click(d.PDoppOK);
    });
  };
  auto& f = Oeffnen(1);
  Nummer(f.DreiDPnr(0), "10");
  Nummer(f.DreiDPnr(1), "20");
  ueberschreiben();
  Nummer(f.DreiDPnrNeu, "10");
  NeupunkteGespeichert({{"10", 1.5, 2.0, 106.0}});
  EXPECT_EQ(f.activeControl(), &f.DreiDPnr(0));
  ui::user::focus(f.DreiDPnr(1));
  EXPECT_EQ(f.DreiDRechts(0).caption(), "      1.500");
  fenstertest::Enter(f.DreiDPnr(1));
  EXPECT_EQ(f.DreiDRechtsNeu.caption(), "      2.250");
  Nummer(f.DreiDPnrNeu, "42");
  NeupunkteGespeichert({{"42", 2.25, 3.0, 109.0}});
  fenstertest::Esc(f.DreiDPnr(0));

  auto& g = Oeffnen(2);
  Nummer(g.DreiDPnr(0), "10");
  Nummer(g.DreiDPnr(1), "20");
  Nummer(g.DreiDPnr(2), "40");
  ueberschreiben();
  Nummer(g.DreiDPnrNeu, "40");
  NeupunkteGespeichert({{"40", 1.5, 14.0 / 3, 108.0}});
  ui::user::focus(g.DreiDPnrNeu);
  Nummer(g.DreiDPnrNeu, "51");
  NeupunkteGespeichert({{"51", 2.0, 32.0 / 9, 326.0 / 3}});
  fenstertest::Esc(g.DreiDPnr(0));
}

// The 3D record header of the window's Protokoll (page 1).
std::string DreiDKopf(const std::string& titel) {
  const std::string rand = "      " + std::string(72, '-') + "\r\n";
  return "\r\n" + rand + "      |Quorvane" + std::string(43, ' ') + "15.03.2024   09:30 |\r\n" +
         "      |" + std::string(47, ' ') + "/vermessung/auftrag.kor|\r\n" + "      |" + titel +
         std::string(62 - titel.size(), ' ') + "Seite  1|\r\n" + rand + "\r\n" +
         "      Punktnr.     Rechts          Hoch      Hoehe   Bemerkung\r\n"
         "                      (m)           (m)       (m)\r\n";
}

// "Lotabstand" gives the foot's abscissa along 60 -> 61 with its sign: for
// 62 (4, 3, 0) 4.000, for 65 (-4, 3, 0) -4.000 (before, 4.000 for both: a
// foot staked out from it lay 8 m off); the perpendicular distance is 3.000
// for both. The window shows it, the Protokoll prints it, and the replay of
// the recording into the start job prints the same.
TEST_F(DreiDTest, LotabstandMitVorzeichen) {
  auto& f = Oeffnen(3);
  for (const auto& [p3, lotlinie] : {std::pair{"62", "  4.000"}, std::pair{"65", " -4.000"}}) {
    Nummer(f.DreiDPnr(0), "60");
    Nummer(f.DreiDPnr(1), "61");
    Nummer(f.DreiDPnr(2), p3);
    EXPECT_EQ(f.DreiDWert(0).text(), lotlinie) << p3;
    EXPECT_EQ(f.DreiDWert(1).text(), "  3.000") << p3;
  }
  fenstertest::Esc(f.DreiDPnr(0));
  const std::string zeilen62 =
      "            60        0.000         0.000     0.000  P1\r\n"
      "            61       10.000         0.000     0.000  P2\r\n"
      "            62        4.000         3.000     0.000  P3 Linie=   4.000\r\n"
      "             0        0.000         0.000     0.000     Abst =   3.000\r\n"
      "\r\n";
  const std::string zeilen65 =
      "            60        0.000         0.000     0.000  P1\r\n"
      "            61       10.000         0.000     0.000  P2\r\n"
      "            65       -4.000         3.000     0.000  P3 Linie=  -4.000\r\n"
      "             0        0.000         0.000     0.000     Abst =   3.000\r\n"
      "\r\n";
  EXPECT_EQ(job->Bytes(job->Protokoll()),
            DreiDKopf("3D Lotabstand") + zeilen62 + zeilen65 + "\x0c");
  EXPECT_EQ(job->Bytes(job->Stapeldatei()),
            "M  3D Lotabstand\r\n"
            "C  Quorvane             15.03.2024   09:30\r\n"
            "C  Datei: /vermessung/auftrag.kor\r\n"
            "NR3D        60            61            62\r\n"
            "NR3D        60            61            65\r\n"
            "E  (Ende)\r\n"
            "EM  (Ende Modul  3D Lotabstand)\r\n"
            "C ________________________\r\n");

  // The replay: the module's header, then each line's header and lines.
  const auto sta = NeuerAuftrag();
  job->Abspielen(sta);
  const std::string kopf = DreiDKopf("3D Lotabstand");
  EXPECT_EQ(job->Bytes(job->Protokoll()),
            kopf + kopf + zeilen62 + kopf + zeilen65 + "\x0c");
}

// The new point's number is checked as every number entry checks it: the
// middle of 10 (0, 0, 100) and 20 (3, 4, 112) typed as "12 A" and Enter
// gives the message, the field keeps the number and the focus, nothing is
// stored, printed or recorded (before, nothing happened and nothing was
// said). "12A" then stores the middle (1.5, 2, 106), prints and records it.
TEST_F(DreiDTest, NeueNummerMitLeerzeichenAbgewiesen) {
  auto& f = Oeffnen(1);
  Nummer(f.DreiDPnr(0), "10");
  Nummer(f.DreiDPnr(1), "20");
  const int anzahl = Kor().KorAnzahl();
  job->h.answerMessage(kMeldungOK,
                       "Punktnummern und Symbolcodes dürfen keine Leerzeichen enthalten.");
  Nummer(f.DreiDPnrNeu, "12 A");
  EXPECT_TRUE(job->h.scriptDone());
  EXPECT_EQ(Kor().KorAnzahl(), anzahl);
  EXPECT_EQ(f.DreiDPnrNeu.text(), "12 A");
  EXPECT_EQ(f.activeControl(), &f.DreiDPnrNeu);
  EXPECT_EQ(f.DreiDMarke[3].Handle, -1);
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  EXPECT_EQ(job->Bytes(job->Stapeldatei()), "");

  fenstertest::Ersetzen(f.DreiDPnrNeu, "12A");
  EXPECT_EQ(Kor().KorAnzahl(), anzahl + 1);
  NeupunkteGespeichert({{"12A", 1.5, 2.0, 106.0}});
  EXPECT_EQ(f.activeControl(), &f.DreiDPnr(0));
  fenstertest::Esc(f.DreiDPnr(0));
  EXPECT_EQ(job->Bytes(job->Protokoll()),
            DreiDKopf("3D Mitte") +
                "            10        0.000         0.000   100.000  P1\r\n"
                "            20        3.000         4.000   112.000  P2 dS=   13.000\r\n"
                "           12A        1.500         2.000   106.000  PM\r\n"
                "\r\n\x0c");
  EXPECT_EQ(job->Bytes(job->Stapeldatei()),
            "M  3D Mitte\r\n"
            "C  Quorvane             15.03.2024   09:30\r\n"
            "C  Datei: /vermessung/auftrag.kor\r\n"
            "NR3D        10            20           12A\r\n"
            "E  (Ende)\r\n"
            "EM  (Ende Modul  3D Mitte)\r\n"
            "C ________________________\r\n");
}

// Closing the window (Esc, the close box) while the middle is shown with a
// number typed and not taken asks "Jetzt speichern ?": "Abbrechen" keeps
// the window with the number in its box, "Nein" closes without the point
// (and without a record), "Ja" stores and records it, then closes.
TEST_F(DreiDTest, SchliessenMitGetippterNummerFragt) {
  const std::string frage = "Der Punkt 30 ist noch nicht gespeichert.";
  struct Fall {
    const char* name;
    bool esc;
    int antwort;
    bool gespeichert, offen;
  };
  const Fall faelle[] = {
      {"Esc, Abbrechen", true, kMeldungAbbrechen, false, true},
      {"Schließfeld, Abbrechen", false, kMeldungAbbrechen, false, true},
      {"Esc, Nein", true, kMeldungNein, false, false},
      {"Schließfeld, Nein", false, kMeldungNein, false, false},
      {"Esc, Ja", true, kMeldungJa, true, false},
      {"Schließfeld, Ja", false, kMeldungJa, true, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // A fresh job for each case (the Protokoll's page 1 again).
    job.reset();
    job = std::make_unique<fenstertest::Auftrag>(kPunkte);
    Vorbereiten(*job);
    auto& f = Oeffnen(1);
    Nummer(f.DreiDPnr(0), "10");
    Nummer(f.DreiDPnr(1), "20");
    ui::user::type(f.DreiDPnrNeu, "30");
    job->h.answerMessage(fall.antwort, frage);
    if (fall.esc)
      fenstertest::Esc(f.DreiDPnrNeu);
    else
      ui::user::closeByFrame(f);
    EXPECT_TRUE(job->h.scriptDone());
    EXPECT_EQ(f.isLoaded(), fall.offen);
    EXPECT_EQ(KorIndex(Wert("30")) >= 0, fall.gespeichert);
    if (fall.offen) {
      EXPECT_EQ(f.activeControl(), &f.DreiDPnrNeu);
      EXPECT_EQ(f.DreiDPnrNeu.text(), "30");
      EXPECT_EQ(job->Bytes(job->Protokoll()), "");
      // Erased again, nothing is pending: Esc closes without a question.
      ui::user::key(f.DreiDPnrNeu, ui::key::Back);
      ui::user::key(f.DreiDPnrNeu, ui::key::Back);
      fenstertest::Esc(f.DreiDPnrNeu);
      EXPECT_FALSE(f.isLoaded());
    }
    if (fall.gespeichert) {
      NeupunkteGespeichert({{"30", 1.5, 2.0, 106.0}});
      EXPECT_EQ(job->Bytes(job->Protokoll()),
                DreiDKopf("3D Mitte") +
                    "            10        0.000         0.000   100.000  P1\r\n"
                    "            20        3.000         4.000   112.000  P2 dS=   13.000\r\n"
                    "            30        1.500         2.000   106.000  PM\r\n"
                    "\r\n\x0c");
    } else {
      EXPECT_EQ(job->Bytes(job->Protokoll()), "");
      EXPECT_EQ(job->Bytes(job->Stapeldatei()), "");
    }
  }
}

TEST_F(DreiDTest, LotAufDerLinieUndZusammenfallendePunkte) {
  auto& f = Oeffnen(3);
  Nummer(f.DreiDPnr(0), "60");
  Nummer(f.DreiDPnr(1), "61");
  Nummer(f.DreiDPnr(2), "63");  // (4, 0, 0) on the line
  EXPECT_EQ(f.DreiDWert(0).text(), "");
  EXPECT_EQ(f.activeControl(), &f.DreiDPnr(2));
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  fenstertest::Esc(f.DreiDPnr(2));
  auto& g = Oeffnen(5);
  Nummer(g.DreiDPnr(0), "80");
  Nummer(g.DreiDPnr(1), "80");
  Nummer(g.DreiDPnr(2), "82");
  EXPECT_EQ(g.DreiDWert(0).text(), "");
  fenstertest::Esc(g.DreiDPnr(0));
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  EXPECT_EQ(job->Bytes(job->Stapeldatei()), "");
}

TEST_F(DreiDTest, KanalmessstabMarken) {
  struct Fall {
    std::string dP, p3, p2Bemerkung, p3Bemerkung, neuHoehe;
  };
  // 90 (0,0,2.2), 91 (0,0,2.0): 2 dP - 0.2; 92 lies 0.0015 from the middle.
  const std::vector<Fall> faelle = {
      {"0.1", "", "P2 dP1P2= 0.000", "", "   1.900"},
      {"0.1015", "", "P2 dP1P2= 0.003******", "", ""},
      {"0.1", "92", "P2 dP1P2= 0.000", "***", "   1.900"},
  };
  for (const Fall& fall : faelle) {
    auto& f = Oeffnen(4);
    f.DreiDWert(0).setText(fall.dP);
    Nummer(f.DreiDPnr(0), "90");
    Nummer(f.DreiDPnr(1), "91");
    Nummer(f.DreiDPnr(2), fall.p3);
    EXPECT_EQ(f.activeControl(), &f.DreiDPnrNeu);
    if (!fall.neuHoehe.empty()) {
      EXPECT_EQ(f.DreiDHöheNeu.caption(), fall.neuHoehe);
    }
    Nummer(f.DreiDPnrNeu, "99");
    const std::string text = Protokolltext();
    EXPECT_NE(text.find(fall.p2Bemerkung + "\n"), std::string::npos) << fall.dP << "\n" << text;
    if (!fall.p3Bemerkung.empty()) {
      // 0.0015 from the middle: "***", not "******".
      const size_t p3 = text.find("P3 ds=");
      ASSERT_NE(p3, std::string::npos) << text;
      const std::string zeile = text.substr(p3, text.find('\n', p3) - p3);
      EXPECT_EQ(zeile.substr(zeile.size() - 3), "***") << zeile;
      EXPECT_EQ(zeile.find("******"), std::string::npos) << zeile;
    } else
      EXPECT_EQ(text.find("PM(gerech.)"), std::string::npos);
    fenstertest::Esc(f.DreiDPnr(0));
    std::filesystem::remove(job->Protokoll());
    KorLoeschen(KorIndex(Wert("99")));
  }
}

TEST_F(DreiDTest, NummernAlsGetrimmterText) {
  auto& f = Oeffnen(0);
  // 012 and 12a are not 12: the single-point input offers them (cancelled).
  for (const char* text : {"012", "12a"}) {
    job->h.expectModal<QxarvoPunktEditor>([text](QxarvoPunktEditor& e) {
      EXPECT_EQ(e.EditorEditPnr.text(), text);
      ui::user::click(e.EditorCancel);
    });
    Nummer(f.DreiDPnr(0), text);
    EXPECT_EQ(f.DreiDRechts(0).caption(), "");
    EXPECT_EQ(f.activeControl(), &f.DreiDPnr(0));
  }
  Nummer(f.DreiDPnr(0), " 0815 ");
  EXPECT_EQ(f.DreiDRechts(0).caption(), "      8.000");
  Nummer(f.DreiDPnr(1), "12");
  fenstertest::Esc(f.DreiDPnr(0));
  const auto sta = job->Zeilen(job->Stapeldatei());
  ASSERT_GE(sta.size(), 4u);
  EXPECT_EQ(sta[3], "NR3D      0815            12");
  EXPECT_NE(Protokolltext().find("          0815 "), std::string::npos);
}

TEST_F(DreiDTest, LeereFelderUndSpeichernNurMitNeupunkt) {
  for (int modus : {0, 3, 5}) {
    auto& f = Oeffnen(modus);
    fenstertest::Enter(f.DreiDPnr(0));
    EXPECT_EQ(f.activeControl(), &f.DreiDPnr(0));
    if (modus == 0) {
      Nummer(f.DreiDPnr(0), "10");
      Nummer(f.DreiDPnr(1), "20");
      // The box shows the horizontal distance; Enter stores nothing.
      const int anzahl = Kor().KorAnzahl();
      ui::user::focus(f.DreiDPnrNeu);
      fenstertest::Enter(f.DreiDPnrNeu);
      EXPECT_EQ(Kor().KorAnzahl(), anzahl);
    }
    fenstertest::Esc(f.DreiDPnr(0));
  }
  auto& g = Oeffnen(1);
  // No computed point yet: nothing stored.
  Nummer(g.DreiDPnrNeu, "33");
  EXPECT_LT(KorIndex(Wert("33")), 0);
  fenstertest::Esc(g.DreiDPnr(0));
}

TEST_F(DreiDTest, SpeichernAbgebrochenKeinEintrag) {
  auto& f = Oeffnen(1);
  Nummer(f.DreiDPnr(0), "10");
  Nummer(f.DreiDPnr(1), "20");
  job->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  Nummer(f.DreiDPnrNeu, "40");
  EXPECT_EQ(f.DreiDMarke[3].Handle, -1);
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  EXPECT_EQ(job->Bytes(job->Stapeldatei()), "");
  EXPECT_DOUBLE_EQ(Kor().KorHoch(KorIndex(Wert("40"))), 8.0);
  // The point and its number stay shown, not stored: closing asks, and
  // "Nein" gives it up.
  EXPECT_EQ(f.DreiDPnrNeu.text(), "40");
  job->h.answerMessage(kMeldungNein, "Der Punkt 40 ist noch nicht gespeichert.");
  ui::user::closeByFrame(f);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(job->Bytes(job->Stapeldatei()), "");
}

// The middle of 10 (0, 0, 100) and 20 (3, 4, 112), (1.5, 2, 106), typed as
// 40, which the store holds at (0, 8, 106): "Mitteln". The store holds 40 at
// (0.75, 5, 106); the Protokoll line of the computed point is followed by
// the lines that say so: old minus new (-1.5, 6, fs 6.185), "*** Mittel
// eingeführt" and the mean under 40. The replay of the recording into the
// start job, answered the same, writes the same lines and stores the same.
TEST_F(DreiDTest, MittelnSagtDasProtokoll) {
  auto& f = Oeffnen(1);
  Nummer(f.DreiDPnr(0), "10");
  Nummer(f.DreiDPnr(1), "20");
  job->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppMitteln); });
  Nummer(f.DreiDPnrNeu, "40");
  auto gespeichert = [this] {
    const int k = KorIndex(Wert("40"));
    ASSERT_GE(k, 0);
    EXPECT_DOUBLE_EQ(Kor().KorRechts(k), 0.75);
    EXPECT_DOUBLE_EQ(Kor().KorHoch(k), 5.0);
    EXPECT_DOUBLE_EQ(Kor().KorHoehe(k), 106.0);
  };
  gespeichert();
  const std::string zeilen =
      "            40        1.500         2.000   106.000  PM\n"
      "\n"
      "    dRw   -1.500  dHw   6.000  fs    6.185  *** Mittel eingeführt\n"
      "           0.750        5.000                                  40\n"
      "\n";
  EXPECT_NE(Protokolltext().find(zeilen), std::string::npos) << Protokolltext();
  fenstertest::Esc(f.DreiDPnr(0));

  // The run stores without a window of its own: the file chosen, then the
  // same answer in "Punkt vorhanden".
  const auto sta = NeuerAuftrag();
  job->h.answerFile({sta.string()});
  job->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppMitteln); });
  ui::user::click(job->haupt().MenüDateiStapel);
  EXPECT_FALSE(Stapel().StapelModus);
  gespeichert();
  EXPECT_NE(Protokolltext().find(zeilen), std::string::npos) << Protokolltext();
}

// The middle of 10 and 20, (1.5, 2, 106), typed as 40, a number the store
// holds: "Punkt vorhanden", the new point discarded, recorded as 40, the
// Protokoll saying that the old point was kept. Then
// "41" and Enter in the same field: the same point stored as 41 and
// recorded again (the second record on the same page: no new header).
TEST_F(DreiDTest, ZweitesSpeichernUnterAndererNummer) {
  auto& f = Oeffnen(1);
  Nummer(f.DreiDPnr(0), "10");
  Nummer(f.DreiDPnr(1), "20");
  job->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) {
    ui::user::click(d.PDoppNeuenLöschen);
    ui::user::click(d.PDoppOK);
  });
  Nummer(f.DreiDPnrNeu, "40");
  EXPECT_EQ(f.activeControl(), &f.DreiDPnr(0));
  ui::user::focus(f.DreiDPnrNeu);
  Nummer(f.DreiDPnrNeu, "41");
  const int k = KorIndex(Wert("41"));
  ASSERT_GE(k, 0);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(k), 1.5);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(k), 2.0);
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(k), 106.0);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(KorIndex(Wert("40"))), 8.0);
  EXPECT_EQ(f.DreiDMarke[3].Punktnummer, "41");
  fenstertest::Esc(f.DreiDPnr(0));
  EXPECT_EQ(job->Bytes(job->Protokoll()),
            "\r\n"
            "      ------------------------------------------------------------------------\r\n"
            "      |Quorvane                                           15.03.2024   09:30 |\r\n"
            "      |                                               /vermessung/auftrag.kor|\r\n"
            "      |3D Mitte                                                      Seite  1|\r\n"
            "      ------------------------------------------------------------------------\r\n"
            "\r\n"
            "      Punktnr.     Rechts          Hoch      Hoehe   Bemerkung\r\n"
            "                      (m)           (m)       (m)\r\n"
            "            10        0.000         0.000   100.000  P1\r\n"
            "            20        3.000         4.000   112.000  P2 dS=   13.000\r\n"
            "            40        1.500         2.000   106.000  PM\r\n"
            "\r\n"
            // The store kept the old 40 (0, 8): old minus new, and the point
            // the number stands for.
            "    dRw   -1.500  dHw   6.000  fs    6.185  ***  erste Berechnung eingef\xFChrt\r\n"
            "           0.000        8.000                                  40\r\n"
            "\r\n"
            "            10        0.000         0.000   100.000  P1\r\n"
            "            20        3.000         4.000   112.000  P2 dS=   13.000\r\n"
            "            41        1.500         2.000   106.000  PM\r\n"
            "\r\n"
            "\x0c");
  EXPECT_EQ(job->Bytes(job->Stapeldatei()),
            "M  3D Mitte\r\n"
            "C  Quorvane             15.03.2024   09:30\r\n"
            "C  Datei: /vermessung/auftrag.kor\r\n"
            "NR3D        10            20            40\r\n"
            "NR3D        10            20            41\r\n"
            "E  (Ende)\r\n"
            "EM  (Ende Modul  3D Mitte)\r\n"
            "C ________________________\r\n");
}

TEST_F(DreiDTest, SchliessfeldNachEintragSchliesstModul) {
  auto& f = Oeffnen(0);
  Nummer(f.DreiDPnr(0), "10");
  Nummer(f.DreiDPnr(1), "20");
  ui::user::closeByFrame(f);
  EXPECT_FALSE(f.isLoaded());
  const std::string dru = job->Bytes(job->Protokoll());
  ASSERT_FALSE(dru.empty());
  EXPECT_EQ(dru.back(), '\x0c');
  const auto sta = job->Zeilen(job->Stapeldatei());
  ASSERT_GE(sta.size(), 3u);
  EXPECT_EQ(sta[sta.size() - 3], "E  (Ende)");
  EXPECT_EQ(sta[sta.size() - 2], "EM  (Ende Modul  3D Raumstrecke)");
}

TEST_F(DreiDTest, KopfNeuUeber50ZeilenUndWiedergabe) {
  auto& f = Oeffnen(0);
  Nummer(f.DreiDPnr(0), "10");
  Nummer(f.DreiDPnr(1), "20");
  // A second computation on the same page: no new header.
  Nummer(f.DreiDPnr(0), "20");
  Nummer(f.DreiDPnr(1), "10");
  // A full page: header again.
  Protokoll().DruckZeilenzaehler = 51;
  Nummer(f.DreiDPnr(0), "80");
  Nummer(f.DreiDPnr(1), "81");
  fenstertest::Esc(f.DreiDPnr(0));
  int m = 0, nr3d = 0;
  for (const std::string& z : job->Zeilen(job->Stapeldatei())) {
    m += z == "M  3D Raumstrecke";
    nr3d += z.rfind("NR3D", 0) == 0;
  }
  EXPECT_EQ(m, 2);
  EXPECT_EQ(nr3d, 3);
  // Replayed: the repeated module line is passed over, all three lines computed.
  const auto sta = NeuerAuftrag();
  job->Abspielen(sta);
  const std::string text = Protokolltext();
  int zeilen = 0;
  for (size_t p = text.find("dS   ="); p != std::string::npos; p = text.find("dS   =", p + 1))
    ++zeilen;
  EXPECT_EQ(zeilen, 3);
}

// A new point shown follows its fields: Mitte of 10 (0, 0, 100) and 20 (3,
// 4, 112) shows (1.5, 2, 106); P1 typed over with 40 (0, 8, 106) and taken
// by Enter, or by a click into P2, shows (1.5, 6, 109) at once, not only
// at the next Enter in P2.
TEST_F(DreiDTest, NeupunktFolgtDerKorrektur) {
  for (const bool enter : {true, false}) {
    SCOPED_TRACE(enter ? "Enter" : "Klick");
    TearDown();
    SetUp();
    auto& f = Oeffnen(1);
    Nummer(f.DreiDPnr(0), "10");
    Nummer(f.DreiDPnr(1), "20");
    ASSERT_EQ(f.DreiDHochNeu.caption(), "      2.000");
    ui::user::focus(f.DreiDPnr(0));
    while (!f.DreiDPnr(0).text().empty()) ui::user::key(f.DreiDPnr(0), ui::key::Back);
    ui::user::type(f.DreiDPnr(0), "40");
    if (enter)
      fenstertest::Enter(f.DreiDPnr(0));
    else
      ui::user::focus(f.DreiDPnr(1));
    EXPECT_EQ(f.DreiDRechtsNeu.caption(), "      1.500");
    EXPECT_EQ(f.DreiDHochNeu.caption(), "      6.000");
    EXPECT_EQ(f.DreiDHöheNeu.caption(), " 109.000");
    ASSERT_TRUE(ui::user::closeByFrame(f));
  }
}

// A new point computed again after it was stored, from a point field
// corrected, is shown under the number beside it but not stored: closing
// asks about it, every answer as the window's own Enter in the number
// field. Mitte of 10 (0, 0, 100) and 20 (3, 4, 112): 30 typed; the click
// into P1 stores it at (1.5, 2, 106); P1 corrected to 40 (0, 8, 106), Enter,
// and Enter in P2 show (1.5, 6, 109) under 30. "Nein" closes, 30 as
// stored; "Abbrechen", or "Ja" then "- Abbrechen -" in "Punkt vorhanden",
// keep the window with the point shown; "Ja" then the new point stored as
// 77 gives the store, Protokoll and batch file of Enter in the number field
// with the same answer. The fields entered again unchanged give the point
// stored, and nothing is asked.
TEST_F(DreiDTest, NeuBerechnetNachKorrekturFragtBeimSchliessen) {
  enum class Antwort { Nein, Abbrechen, JaAbbrechen, JaNeueNummer };
  auto korrigiert = [&]() -> QxDreiDForm& {
    auto& f = Oeffnen(1);
    Nummer(f.DreiDPnr(0), "10");
    Nummer(f.DreiDPnr(1), "20");
    ui::user::type(f.DreiDPnrNeu, "30");
    ui::user::focus(f.DreiDPnr(0));
    EXPECT_EQ(Kor().KorHoch(KorIndex(Wert("30"))), 2.0);
    fenstertest::Ersetzen(f.DreiDPnr(0), "40");
    fenstertest::Enter(f.DreiDPnr(0));
    fenstertest::Enter(f.DreiDPnr(1));
    EXPECT_EQ(f.DreiDRechtsNeu.caption(), "      1.500");
    EXPECT_EQ(f.DreiDHochNeu.caption(), "      6.000");
    EXPECT_EQ(f.DreiDPnrNeu.text(), "30");
    return f;
  };
  auto punktVorhanden = [&](Antwort a) {
    job->h.expectModal<QxPDoppForm>([a](QxPDoppForm& d) {
      if (a == Antwort::JaAbbrechen)
        ui::user::click(d.PDoppAbbruch);
      else
        fenstertest::NeueNummer(d, "77");
    });
  };
  auto stand = [&] {
    std::string s;
    for (const char* pnr : {"30", "77"}) {
      const int i = KorIndex(Wert(pnr));
      s += i < 0 ? std::string("-") : PflegeZahl(Kor().KorHoch(i), 3) + PflegeZahl(Kor().KorHoehe(i), 3);
      s += "|";
    }
    return s + fenstertest::Auftrag::Bytes(job->Protokoll()) + "|" +
           fenstertest::Auftrag::Bytes(job->Stapeldatei());
  };
  // The fields entered again unchanged after the store give the point
  // stored: nothing to ask.
  {
    auto& f = Oeffnen(1);
    Nummer(f.DreiDPnr(0), "10");
    Nummer(f.DreiDPnr(1), "20");
    ui::user::type(f.DreiDPnrNeu, "30");
    ui::user::focus(f.DreiDPnr(0));
    fenstertest::Enter(f.DreiDPnr(0));
    fenstertest::Enter(f.DreiDPnr(1));
    EXPECT_EQ(f.DreiDHochNeu.caption(), "      2.000");
    ASSERT_TRUE(ui::user::closeByFrame(f));
    TearDown();
    SetUp();
  }
  // Enter in the number field, the new point stored as 77, the window closed.
  std::string erwartet;
  {
    auto& f = korrigiert();
    punktVorhanden(Antwort::JaNeueNummer);
    fenstertest::Enter(f.DreiDPnrNeu);
    ASSERT_TRUE(ui::user::closeByFrame(f));
    erwartet = stand();
    ASSERT_NE(KorIndex(Wert("77")), -1);
    EXPECT_EQ(Kor().KorHoch(KorIndex(Wert("77"))), 6.0);
    EXPECT_EQ(Kor().KorHoehe(KorIndex(Wert("77"))), 109.0);
  }
  for (const Antwort a :
       {Antwort::Nein, Antwort::Abbrechen, Antwort::JaAbbrechen, Antwort::JaNeueNummer}) {
    SCOPED_TRACE(static_cast<int>(a));
    TearDown();
    SetUp();
    auto& f = korrigiert();
    const std::string vorher = stand();
    job->h.answerMessage(a == Antwort::Nein        ? kMeldungNein
                         : a == Antwort::Abbrechen ? kMeldungAbbrechen
                                                   : kMeldungJa,
                         "Der Punkt 30 ist noch nicht gespeichert.");
    if (a == Antwort::JaAbbrechen || a == Antwort::JaNeueNummer) punktVorhanden(a);
    ui::user::closeByFrame(f);
    EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
    if (a == Antwort::Nein) {
      // Closed as after the point stored: 30 as stored, nothing more written
      // than the close writes.
      EXPECT_FALSE(f.isLoaded());
      EXPECT_EQ(stand().substr(0, vorher.find('|', vorher.find('|') + 1)),
                vorher.substr(0, vorher.find('|', vorher.find('|') + 1)));
      EXPECT_EQ(fenstertest::Auftrag::Bytes(job->Protokoll()).find("1.500         6.000"),
                std::string::npos);
    } else if (a == Antwort::JaNeueNummer) {
      EXPECT_FALSE(f.isLoaded());
      EXPECT_EQ(stand(), erwartet);
    } else {
      ASSERT_TRUE(f.isLoaded());
      EXPECT_EQ(f.DreiDHochNeu.caption(), "      6.000");
      EXPECT_EQ(stand(), vorher);
      job->h.answerMessage(kMeldungNein, "Der Punkt 30 ist noch nicht gespeichert.");
      ASSERT_TRUE(ui::user::closeByFrame(f));
    }
  }
}

}  // namespace
