// "Polarelemente" as a surveyor works it: the station and its check, rows
// typed, listed from a strip and deleted, the three ways of ending a station,
// the Protokoll and PE module against hand-written fixtures and the replay
// into an empty job.
#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/Punktpflege.h"
#include "protokoll/Druckmodul.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "ui/Events.h"
#include "windows/elements/Elementfenster.h"
#include "windows/elements/QxPolelForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

const std::vector<Punkt> kPunkte = {{"1000", 1000, 1000},
                                    {"2000", 1000, 1100},
                                    {"2001", 1100, 1100},
                                    {"2002", 1100, 1000},
                                    {"2003", 900, 1000},
                                    {"3001", 1100, 1000},
                                    {"3002", 1000, 1070},
                                    {"3003", 1030, 1000},
                                    {"3004", 1000, 850},
                                    {"3005", 1000, 1000},
                                    // 1000 m north of 1000 and 0.0005 m west.
                                    {"5000", 999.9995, 2000}};

class Polel : public fenstertest::Fenstertestfall {
 protected:
  Polel() : Fenstertestfall(kPunkte, ElementfensterRegistrieren) {}
  QxPolelForm& Oeffnen() { return job_->Oeffnen<QxPolelForm>(job_->haupt().ImageVR0840); }
  // Station, connection point, Anschlußrichtung typed (Enter moves on to
  // "Einzelpunkte"); the Anschlußstrecke, when given, typed after a click.
  QxPolelForm& Station(const std::string& stand, const std::string& anschluss,
                       const std::string& richtung = "", const std::string& strecke = "") {
    auto& f = Oeffnen();
    Eingeben(f.PolelAnfPnr, stand);
    Eingeben(f.PolelEndPnr, anschluss);
    Eingeben(f.PolelAnschlußrichtung, richtung);
    if (!strecke.empty()) Eingeben(f.PolelAnschlußstrecke, strecke);
    return f;
  }
  static void Tippen(QxPolelForm& f, const std::string& pnr) {
    Zelle(f.PolelGitter, pnr);
    Enter(f.PolelGitter);
  }
};

// --- the station check -----------------------------------------------------------

TEST_F(Polel, NordrichtungTabelle) {
  struct Fall {
    const char* anschluss;
    const char* t;
  };
  // Station (1000, 1000): north 0, north-east 50, east 100, west 300; 5000
  // lies 0.0005 m west of north at 1000 m, 400 - 0.0005 / 1000 * 200 / pi =
  // 399.99996817 gon, which rounds to the full circle and is shown as 0.
  const std::vector<Fall> faelle = {{"2000", "   0.0000"},
                                    {"2001", "  50.0000"},
                                    {"2002", " 100.0000"},
                                    {"2003", " 300.0000"},
                                    {"5000", "   0.0000"}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.anschluss);
    auto& f = Station("1000", fall.anschluss);
    EXPECT_EQ(f.PolelNordrichtung.caption(), fall.t);
    EXPECT_EQ(f.PolelWs.caption(), "0.000");
    EXPECT_EQ(f.PolelM.caption(), "    1.000");
    EXPECT_EQ(f.PolelAnschlussErgebnis, 1);
    EXPECT_EQ(f.activeControl(), &f.PolelEinzel);
    ui::user::closeByFrame(f);
  }
}

TEST_F(Polel, AnschlussstreckeGeprueft) {
  // S = 100, measured 100.03: WS = -0.03, M = 1.0003, D = 0.05 + 0.03 +
  // 0.08 = 0.16.
  auto& f = Station("1000", "2000", "", "100.03");
  EXPECT_EQ(f.PolelL.caption(), "  100.000");
  EXPECT_EQ(f.PolelWs.caption(), "-0.030");
  EXPECT_NEAR(f.PolelMassstab, 1.0003, 1e-12);
  EXPECT_EQ(f.PolelM.caption(), "    1.000");
  EXPECT_EQ(f.PolelD.caption(), "    0.160");
  EXPECT_EQ(f.PolelAnschlussErgebnis, 0);
}

TEST_F(Polel, GleicherStandUndAnschlussOeffnetNichts) {
  auto& f = Station("1000", "3005");
  EXPECT_EQ(f.PolelAnschlussErgebnis, -1);
  EXPECT_EQ(f.PolelL.caption(), "");
  ui::user::click(f.PolelEinzel);
  EXPECT_FALSE(f.PolelGitter.visible());
  Eingeben(f.PolelPnrvon, "");
  Eingeben(f.PolelPnrbis, "");
  EXPECT_FALSE(f.PolelGitter.visible());
}

TEST_F(Polel, UnbekannterStandpunktBehaeltDenFokus) {
  auto& f = Oeffnen();
  Eingeben(f.PolelAnfPnr, "999");
  EXPECT_EQ(f.activeControl(), &f.PolelAnfPnr);
  EXPECT_EQ(f.PolelAnfPnr.text(), "999");
}

// --- rows --------------------------------------------------------------------------

TEST_F(Polel, RichtungUndEntfernungTabelle) {
  struct Fall {
    const char *richtung, *pnr, *ri, *entf;
  };
  const std::vector<Fall> faelle = {
      {"", "3001", " 100.0000", "   100.000"},
      // 100 - 0 + 350 = 450 -> 50.
      {"350", "3001", "  50.0000", "   100.000"},
      // The connection point itself gets the Anschlußrichtung.
      {"350", "2000", " 350.0000", "   100.000"},
      {"12,5", "3004", " 212.5000", "   150.000"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::string(fall.richtung) + " " + fall.pnr);
    auto& f = Station("1000", "2000", fall.richtung);
    ui::user::click(f.PolelEinzel);
    Tippen(f, fall.pnr);
    EXPECT_EQ(f.PolelGitter.textMatrix(0, 3), fall.ri);
    EXPECT_EQ(f.PolelGitter.textMatrix(0, 4), fall.entf);
    EXPECT_EQ(f.PolelGitter.row(), 1);
    EXPECT_EQ(f.PolelZeilenAnzahl, 1);
    job_->h.answerMessage(kMeldungJa, "ohne Protokollausdruck");
    fenstertest::Esc(f.PolelGitter);
    ui::user::closeByFrame(f);
  }
}

TEST_F(Polel, TastenMausUndLoeschen) {
  auto& f = Station("1000", "2000");
  ui::user::click(f.PolelEinzel);
  ui::Grid& g = f.PolelGitter;
  for (const char* p : {"3001", "3002", "3003"}) Tippen(f, p);
  EXPECT_EQ(f.PolelZeilenAnzahl, 3);
  EXPECT_EQ(g.row(), 3);
  // Typing in column 3 goes into column 0 of the open row.
  ui::user::clickCell(g, 1, 3);
  EXPECT_EQ(g.col(), 0);
  ui::user::clickCell(g, 6, 0);
  EXPECT_EQ(g.row(), 3);
  // Numeric-keypad plus in an empty cell: LetzterPunkt + 1.
  fenstertest::Taste(g, ui::key::Add);
  EXPECT_EQ(g.text(), "3004");
  fenstertest::Taste(g, ui::key::Back);
  fenstertest::Taste(g, ui::key::Back);
  fenstertest::Taste(g, ui::key::Back);
  fenstertest::Taste(g, ui::key::Back);
  EXPECT_EQ(g.text(), "");
  // Up on a computed row recomputes it and moves up.
  ui::user::clickCell(g, 2, 0);
  fenstertest::Taste(g, ui::key::Up);
  EXPECT_EQ(g.row(), 1);
  // Deleting the second of three rows.
  fenstertest::Taste(g, ui::key::Delete);
  EXPECT_EQ(f.PolelZeilenAnzahl, 2);
  EXPECT_EQ(g.textMatrix(1, 0), "3003");
  EXPECT_EQ(f.PolelZeilen[1].Pnr, "3003");
  EXPECT_EQ(g.row(), 1);
  for (const GrafikMarke& m : Grafik().GrafikMarkenliste) EXPECT_NE(m.Punktnummer, "3002");
  // Station marks 2, row marks 2; the connection line and two rays.
  EXPECT_EQ(Grafik().GrafikMarkenliste.size(), 4u);
  EXPECT_EQ(Grafik().GrafikLinienliste.size(), 3u);
}

// --- strip fill ------------------------------------------------------------------

TEST_F(Polel, StreifenMitSaum) {
  Neu({{"1000", 1000, 1000},
       {"1001", 1004, 1300},
       {"1002", 1003, 900},
       {"1003", 1005, 1050},
       {"1004", 990, 1050},
       {"2000", 1000, 1100}});
  auto& f = Station("1000", "2000");
  Eingeben(f.PolelPnrvon, "1001");
  Eingeben(f.PolelPnrbis, "1004");
  EXPECT_TRUE(f.PolelGitter.visible());
  // Without a Saum every number of the range is taken, in order.
  EXPECT_EQ(f.PolelZeilenAnzahl, 4);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(f.PolelGitter.textMatrix(r, 0), std::to_string(1001 + r));
  // Closing a list that holds points asks first.
  job_->h.answerMessage(kMeldungJa, "ohne Protokollausdruck");
  ui::user::closeByFrame(f);
  auto& g = Station("1000", "2000");
  Eingeben(g.PolelPnrvon, "1001");
  ui::user::focus(g.PolelPnrbis);
  ui::user::type(g.PolelPnrbis, "1004");
  ui::user::focus(g.PolelSaum);
  Eingeben(g.PolelSaum, "5");
  ASSERT_EQ(g.PolelZeilenAnzahl, 2);
  EXPECT_EQ(g.PolelGitter.textMatrix(0, 0), "1001");
  EXPECT_EQ(g.PolelGitter.textMatrix(1, 0), "1002");
  EXPECT_EQ(g.PolelGitter.row(), 2);
  job_->h.answerMessage(kMeldungJa, "ohne Protokollausdruck");
  ui::user::closeByFrame(g);
  auto& h = Station("1000", "2000");
  Eingeben(h.PolelPnrvon, "1005");
  Eingeben(h.PolelPnrbis, "1003");
  EXPECT_TRUE(h.PolelGitter.visible());
  EXPECT_EQ(h.PolelZeilenAnzahl, 0);
}

// Every point of the store in the range and the strip is listed once, also
// numbers with letters: 1001a lies between 1001 and 1002, P1 and P2 (no
// leading number) in a range from an empty von. Station 1000 -> 2000 runs
// due north, Saum 5.
TEST_F(Polel, StreifenNimmtJedeNummerImBereich) {
  Neu({{"1000", 1000, 1000},
       {"1001", 1004, 1300},
       {"1001a", 1002, 1200},
       {"1002", 1003, 900},
       {"1004", 990, 1050},
       {"2000", 1000, 1100},
       {"P1", 999, 1010},
       {"P2", 1001, 1020}});
  struct Fall {
    const char *von, *bis;
    std::vector<std::string> erwartet;
  };
  const std::vector<Fall> faelle = {
      {"1001", "1002", {"1001", "1001a", "1002"}},
      {"1001", "1001", {"1001"}},
      {"", "", {"1000", "1001", "1001a", "1002", "2000", "P1", "P2"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::string(fall.von) + " - " + fall.bis);
    auto& f = Station("1000", "2000");
    Eingeben(f.PolelPnrvon, fall.von);
    ui::user::type(f.PolelPnrbis, fall.bis);
    ui::user::focus(f.PolelSaum);
    Eingeben(f.PolelSaum, "5");
    std::vector<std::string> liste;
    for (int r = 0; r < f.PolelZeilenAnzahl; ++r) liste.push_back(f.PolelGitter.textMatrix(r, 0));
    EXPECT_EQ(liste, fall.erwartet);
    job_->h.answerMessage(kMeldungJa, "ohne Protokollausdruck");
    ui::user::closeByFrame(f);
  }
}

// --- closing -----------------------------------------------------------------------

TEST_F(Polel, DreiZeilenProtokollUndStapelBytegenau) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("5");
  auto& f = Station("1000", "2000", "12.5", "100.03");
  ui::user::click(f.PolelEinzel);
  for (const char* p : {"3001", "3002", "3003", "3004"}) Tippen(f, p);
  ui::user::click(f.PolelEnd10);
  EXPECT_EQ(f.PolelSatzzaehler, 4);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("polel-station.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()), fenstertest::Fixture("polel-station.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("polel-station.sta"));
  EXPECT_EQ(f.PolelBernr.text(), "6");
  EXPECT_FALSE(f.PolelGitter.visible());
  EXPECT_EQ(f.activeControl(), &f.PolelAnfPnr);
  EXPECT_EQ(f.PolelAnschlussrichtungWert, 0);
  // The print offer of closing button 0 (Druckabfrage on, Einzelprotokoll there).
  Einstellungen().OptDruckabfrage = true;
  job_->h.answerMessage(kMeldungNein, "drucken");
  ui::user::click(f.PolelEnd(0));
  EXPECT_EQ(ui::find<QxPolelForm>(), nullptr);
}

// The four points of the station above typed with Tab after each number
// (keys going to the control that has the focus): Tab takes each row as
// Enter does, so the Protokoll and the batch file hold all four, as typed
// with Enter.
TEST_F(Polel, VierPunkteMitTabGetippt) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("5");
  auto& f = Station("1000", "2000", "12.5", "100.03");
  ui::user::click(f.PolelEinzel);
  for (const char* p : {"3001", "3002", "3003", "3004"}) {
    Zelle(f.PolelGitter, p);
    fenstertest::Taste(f.PolelGitter, ui::key::Tab);
    ASSERT_EQ(f.activeControl(), &f.PolelGitter) << p;
  }
  EXPECT_EQ(f.PolelZeilenAnzahl, 4);
  ui::user::click(f.PolelEnd10);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("polel-station.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("polel-station.sta"));
  ui::user::closeByFrame(f);
}

TEST_F(Polel, LeeresEnterFragtJaNeinAbbruch) {
  Einstellungen().OptRissabfrage = true;
  Opt().Berechnungsnummer = Wert("5");
  auto& f = Station("1000", "2000");
  ui::user::click(f.PolelEinzel);
  ui::Grid& g = f.PolelGitter;
  // Enter on an empty row 0 does nothing.
  Enter(g);
  EXPECT_TRUE(g.visible());
  for (const char* p : {"3001", "3002", "3003", "3004"}) Tippen(f, p);
  // Cancel: everything stays.
  job_->h.answerMessage(kMeldungAbbrechen, "VR 08.40 Polarelemente");
  Enter(g);
  EXPECT_TRUE(g.visible());
  EXPECT_EQ(f.PolelZeilenAnzahl, 4);
  EXPECT_EQ(f.activeControl(), &g);
  // No: nothing written, and the rows' marks and rays go as when abandoning.
  job_->h.answerMessage(kMeldungNein, "Protokoll und Stapel schreiben");
  Enter(g);
  EXPECT_FALSE(g.visible());
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_EQ(Grafik().GrafikMarkenliste.size(), 2u);
  EXPECT_EQ(Grafik().GrafikLinienliste.size(), 1u);
  EXPECT_EQ(f.PolelBernr.text(), "5");
  // Yes writes.
  Eingeben(f.PolelAnfPnr, "1000");
  Eingeben(f.PolelEndPnr, "2000");
  ui::user::click(f.PolelEinzel);
  Tippen(f, "3001");
  job_->h.answerMessage(kMeldungJa, "Protokoll und Stapel schreiben");
  Enter(g);
  EXPECT_FALSE(g.visible());
  EXPECT_NE(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_EQ(f.PolelBernr.text(), "6");
  EXPECT_TRUE(Grafik().GrafikLinienliste.empty());
}

TEST_F(Polel, AbbruchFragtWennZeilenBerechnetSindAuchAufZeileNull) {
  auto& f = Station("1000", "2000");
  ui::user::click(f.PolelEinzel);
  Tippen(f, "3001");
  ui::Grid& g = f.PolelGitter;
  ui::user::clickCell(g, 0, 0);
  EXPECT_EQ(g.row(), 0);
  job_->h.answerMessage(kMeldungNein, "ohne Protokollausdruck und Stapel beenden");
  ui::user::click(f.PolelEnd(2));
  EXPECT_TRUE(g.visible());
  EXPECT_EQ(f.PolelZeilenAnzahl, 1);
  EXPECT_EQ(Grafik().GrafikMarkenliste.size(), 3u);
  job_->h.answerMessage(kMeldungJa, "Berechnung Polarelemente");
  fenstertest::Esc(g);
  EXPECT_FALSE(g.visible());
  EXPECT_EQ(Grafik().GrafikMarkenliste.size(), 2u);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
}

TEST_F(Polel, OkOhneZeilenErhoehtNurDieNummer) {
  Einstellungen().OptRissabfrage = true;
  Opt().Berechnungsnummer = Wert("5");
  auto& f = Station("1000", "2000");
  ui::user::click(f.PolelEinzel);
  ui::user::click(f.PolelEnd10);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  EXPECT_EQ(f.PolelBernr.text(), "6");
}

// --- replay ------------------------------------------------------------------------

TEST_F(Polel, AufzeichnungInLeerenAuftragAbgespielt) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("5");
  auto& f = Station("1000", "2000", "12.5", "100.03");
  ui::user::click(f.PolelEinzel);
  for (const char* p : {"3001", "3002", "3003", "3004"}) Tippen(f, p);
  ui::user::click(f.PolelEnd10);
  ui::user::closeByFrame(f);
  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);

  Neu(kPunkte);
  const int klicks = job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    auto& g = static_cast<QxPolelForm&>(w);
    EXPECT_EQ(g.caption(), "Quorvane Polarelemente [Stapel]");
    EXPECT_EQ(g.PolelEnd10.caption(), "Weiter");
    EXPECT_EQ(g.PolelEnd(2).caption(), "- Stop - ");
    EXPECT_EQ(g.activeControl(), &g.PolelEnd10);
    EXPECT_EQ(g.PolelAnschlußrichtung.text(), "12.5000");
    EXPECT_EQ(g.PolelAnschlußstrecke.text(), "100.030");
    EXPECT_EQ(g.PolelZeilenAnzahl, 4);
    EXPECT_EQ(g.PolelGitter.row(), 4);
  });
  EXPECT_EQ(klicks, 1);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("polel-station.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
}

// During a replay the surveyor ends the station with an empty Enter on the
// open row and answers "Ja": the record is written then, and "Weiter" does
// not write it a second time.
TEST_F(Polel, LeeresEnterImLaufSchreibtDenSatzEinmal) {
  const auto sta = job_->Ordner() / "einmal.sta";
  testsupport::DateiBytesSchreiben(sta, fenstertest::Fixture("polel-station.sta"));
  job_->h.answerFile({sta.string()});
  ui::user::click(job_->haupt().MenüDateiStapel);
  auto& f = job_->Gefunden<QxPolelForm>();
  ui::Grid& g = f.PolelGitter;
  ASSERT_EQ(f.PolelZeilenAnzahl, 4);
  ui::user::clickCell(g, 4, 0);
  job_->h.answerMessage(kMeldungJa, "Protokoll und Stapel schreiben");
  Enter(g);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("polel-station.dru"));
  EXPECT_TRUE(g.visible());
  ui::user::click(f.PolelEnd10);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxPolelForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("polel-station.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()), fenstertest::Fixture("polel-station.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  EXPECT_TRUE(job_->h.scriptDone());
}

// A surveyor replays two PE modules; the first names point 999, which the
// job does not hold. The single-point input is offered during the replay and
// cancelled: the row stays uncomputed and the run goes on. "Weiter" offers it
// once more, cancelled again, and writes the station without the row; the
// second module is replayed.
TEST_F(Polel, FehlenderPunktImLaufWirdAusgelassen) {
  PunktpflegeInstallieren();
  const auto sta = job_->Ordner() / "fehlend.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 08.40 Polarelemente\r\nRISS       R 12\r\nBERNR      5\r\n"
      "PAN     1000       12.5000\r\nPEN     2000      100.0300\r\nNR      3001\r\n"
      "NR       999\r\nNR      3002\r\nNR      3003\r\nNR      3004\r\nE  (Ende)\r\n"
      "M  VR 08.40 Polarelemente\r\nRISS       R 12\r\nBERNR      6\r\n"
      "PAN     1000        0.0000\r\nPEN     2001        0.0000\r\nNR      3003\r\n"
      "E  (Ende)\r\n");
  std::vector<std::string> angeboten;
  auto abbrechen = [&](QxarvoPunktEditor& p) {
    angeboten.push_back(p.EditorEditPnr.text());
    ui::user::click(p.EditorCancel);
  };
  job_->h.answerFile({sta.string()});
  job_->h.expectModal<QxarvoPunktEditor>(abbrechen);
  ui::user::click(job_->haupt().MenüDateiStapel);
  auto& f = job_->Gefunden<QxPolelForm>();
  EXPECT_TRUE(Stapel().StapelModus);
  EXPECT_EQ(angeboten, std::vector<std::string>{"999"});
  ui::Grid& g = f.PolelGitter;
  EXPECT_EQ(f.PolelZeilenAnzahl, 5);
  EXPECT_EQ(g.textMatrix(0, 3), " 112.5000");
  EXPECT_EQ(g.textMatrix(1, 0), "999");
  EXPECT_EQ(g.textMatrix(1, 3), "");
  EXPECT_EQ(g.textMatrix(4, 3), " 212.5000");
  EXPECT_EQ(f.activeControl(), &f.PolelEnd10);
  job_->h.expectModal<QxarvoPunktEditor>(abbrechen);
  ui::user::click(f.PolelEnd10);
  EXPECT_EQ(angeboten, (std::vector<std::string>{"999", "999"}));
  auto& zweites = job_->Gefunden<QxPolelForm>();
  EXPECT_EQ(zweites.PolelEndPnr.text(), "2001");
  EXPECT_EQ(zweites.PolelZeilenAnzahl, 1);
  ui::user::click(zweites.PolelEnd10);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxPolelForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("polel-fehlender-punkt.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
}

TEST_F(Polel, FehlerhafteModuleBeendenLaufOhneEtwasZuSchreiben) {
  const std::vector<std::string> module = {
      "M  VR 08.40 Polarelemente\r\nPAN     1000  0\r\nNR      3001\r\nE\r\n",
      "M  VR 08.40 Polarelemente\r\nPAN      999  0\r\nPEN     2000  0\r\nNR      3001\r\nE\r\n",
      "M  VR 08.40 Polarelemente\r\nPAN     1000  0\r\nPEN     3005  0\r\nNR      3001\r\nE\r\n",
      "M  VR 08.40 Polarelemente\r\nPAN     1000  0\r\nPEN     2000  0\r\nNR      3001\r\n"
      "NR\r\nE\r\n",
  };
  for (const std::string& modul : module) {
    SCOPED_TRACE(modul);
    Neu(kPunkte);
    const auto sta = job_->Ordner() / "fehler.sta";
    testsupport::DateiBytesSchreiben(
        sta, modul +
                 "M  VR 08.40 Polarelemente\r\nPAN     1000  0\r\nPEN     2000  0\r\n"
                 "NR      3001\r\nE\r\n");
    EXPECT_EQ(job_->Abspielen(sta, {"Fehler aufgetreten im Stapel"}), 0);
    EXPECT_FALSE(Stapel().StapelModus);
    EXPECT_EQ(ui::find<QxPolelForm>(), nullptr);
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  }
}

TEST_F(Polel, StoppBeendetDenLauf) {
  const std::string modul =
      "M  VR 08.40 Polarelemente\r\nPAN     1000  0\r\nPEN     2000  0\r\nNR      3001\r\nE\r\n";
  const auto sta = job_->Ordner() / "stopp.sta";
  testsupport::DateiBytesSchreiben(sta, modul + modul);
  job_->h.answerFile({sta.string()});
  ui::user::click(job_->haupt().MenüDateiStapel);
  auto& f = job_->Gefunden<QxPolelForm>();
  EXPECT_EQ(f.PolelAnschlussErgebnis, 1);
  EXPECT_EQ(f.PolelAnschlußrichtung.text(), "");
  job_->h.answerMessage(kMeldungOK, "Stapelbearbeitung wurde abgebrochen");
  ui::user::click(f.PolelEnd(2));
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxPolelForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_TRUE(Grafik().GrafikMarkenliste.empty());
}

}  // namespace

// A station or connection point replaced by a number that is not in the
// store (its single-point input cancelled) computes nothing: the check's
// labels are emptied and neither "Einzelpunkte" nor the strip opens the grid;
// the focus goes back to the point's field.
TEST_F(Polel, UnbekannterPunktRechnetNichtsUndOeffnetKeinGitter) {
  for (bool stand : {true, false}) {
    SCOPED_TRACE(stand ? "Standpunkt" : "Anschlußpunkt");
    auto& f = Station("1000", "2000");
    ASSERT_EQ(f.PolelL.caption(), "  100.000");
    ui::TextBox& feld = stand ? f.PolelAnfPnr : f.PolelEndPnr;
    fenstertest::Ersetzen(feld, "999");
    EXPECT_EQ(f.activeControl(), &feld);
    for (const ui::Label* l : {&f.PolelL, &f.PolelM, &f.PolelWs, &f.PolelD, &f.PolelNordrichtung})
      EXPECT_EQ(l->caption(), "") << l->name();
    ui::user::click(f.PolelEinzel);
    EXPECT_FALSE(f.PolelGitter.visible());
    EXPECT_EQ(f.activeControl(), &feld);
    fenstertest::Ersetzen(feld, stand ? "1000" : "2000");
    ui::user::click(f.PolelEinzel);
    EXPECT_EQ(f.PolelL.caption(), "  100.000");
    EXPECT_TRUE(f.PolelGitter.visible());
    ui::user::closeByFrame(f);
  }
}

// A station or connection field the user empties computes nothing: the
// check's labels are emptied and "Einzelpunkte" opens no grid but sends the
// user back to the empty field.
TEST_F(Polel, GeleertesPunktfeldOeffnetKeinGitter) {
  for (bool stand : {true, false}) {
    SCOPED_TRACE(stand ? "Standpunkt" : "Anschlußpunkt");
    auto& f = Station("1000", "2000");
    ASSERT_EQ(f.PolelL.caption(), "  100.000");
    ui::TextBox& feld = stand ? f.PolelAnfPnr : f.PolelEndPnr;
    ui::user::focus(feld);
    while (!feld.text().empty()) ui::user::key(feld, ui::key::Back);
    ui::user::click(f.PolelEinzel);
    EXPECT_FALSE(f.PolelGitter.visible());
    EXPECT_EQ(f.activeControl(), &feld);
    for (const ui::Label* l : {&f.PolelL, &f.PolelM, &f.PolelWs, &f.PolelD, &f.PolelNordrichtung})
      EXPECT_EQ(l->caption(), "") << l->name();
    ui::user::closeByFrame(f);
  }
}
