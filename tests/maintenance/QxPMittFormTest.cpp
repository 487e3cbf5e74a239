// Mean and centroid of typed points ("Quorvane Mittelbildung von
// Koordinaten"), modes "L" (the points replaced) and "S" (kept).
#include <gtest/gtest.h>

#include <string>

#include "../windows/support/Fenstertest.h"
#include "PflegeHilfe.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxPMittForm.h"
#include "protokoll/Druckmodul.h"
#include "shell/PDoppForm.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace {

void Nummer(ui::TextBox& feld, const std::string& text) {
  feld.setText("");
  fenstertest::Eingeben(feld, text);
}

class PMittTest : public ::testing::Test {
 protected:
  void SetUp() override { Neu(); }
  void Neu(const std::vector<fenstertest::Punkt>& punkte = {{"1", 100.0, 200.0, 50.0, "3"},
                                                            {"2", 100.04, 200.03},
                                                            {"3", 30.0, 30.0},
                                                            {"4", 40.0, 40.0},
                                                            {"5", 100.1, 200.0}}) {
    job.reset();
    job = std::make_unique<fenstertest::Auftrag>(punkte);
    PunktpflegeInstallieren();
    Einstellungen().OptRissabfrage = false;
  }
  void TearDown() override {
    EXPECT_TRUE(job->h.failures().empty());
    EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps() << " Schritte übrig";
    job.reset();
  }
  QxPMittForm& Oeffnen(bool ersetzen) {
    return job->Oeffnen<QxPMittForm>(ersetzen ? job->haupt().MenüKatasterPMitt
                                              : job->haupt().MenüKatasterSchwerpunkt);
  }
  std::unique_ptr<fenstertest::Auftrag> job;
};

TEST_F(PMittTest, MittelUndFsImSchwerpunktmodus) {
  auto& f = Oeffnen(false);
  EXPECT_EQ(f.tag(), "S");
  EXPECT_EQ(f.caption(), "Quorvane Mittelbildung von Koordinaten");
  EXPECT_EQ(f.TextNeuerPunkt.caption(), "Gemittelter Punkt (Schwerpunkt) :");
  Nummer(f.AlterPunktPnr(0), "1");
  EXPECT_EQ(f.Anzahl(), 1);
  EXPECT_EQ(f.AlterPunktDs(0).caption(), "   0.000");
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(1));
  Nummer(f.AlterPunktPnr(1), "2");
  EXPECT_EQ(f.Anzahl(), 2);
  // (100.000, 200.000) and (100.040, 200.030): mean (100.020, 200.015), fs 0.025 each.
  EXPECT_EQ(f.NeuerPunktRechts.caption(), "    100.020");
  EXPECT_EQ(f.NeuerPunktHoch.caption(), "    200.015");
  EXPECT_EQ(f.NeuerPunktHöhe.caption(), "");
  EXPECT_EQ(f.AlterPunktDs(0).caption(), "   0.025");
  EXPECT_EQ(f.AlterPunktDs(1).caption(), "   0.025");
  EXPECT_EQ(f.AlterPunktBem(0).caption(), "");
  EXPECT_TRUE(f.AlterPunktWegnehmen(0).enabled());
  EXPECT_EQ(f.ZeilenMarke[1].Punktnummer, "2");

  Nummer(f.NeuerPunktPnr, "500");
  EXPECT_EQ(f.activeControl(), &f.NeuerPunktSymbol);
  fenstertest::Eingeben(f.NeuerPunktSymbol, "9");
  const int k = KorIndex(Wert("500"));
  ASSERT_GE(k, 0);
  EXPECT_NEAR(Kor().KorRechts(k), 100.02, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(k), 200.015, 1e-9);
  // The centroid has no height; it has the symbol its box showed.
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(k), 0.0);
  EXPECT_EQ(Kor().KorSymbol(k), "9");
  // Mode "S" keeps the points.
  EXPECT_GE(KorIndex(Wert("1")), 0);
  EXPECT_GE(KorIndex(Wert("2")), 0);
  EXPECT_EQ(f.NeuMarke.Punktnummer, "500");
  EXPECT_EQ(f.NeuMarke.Symbol, "9");
  // The record: both points and the mean.
  const auto z = job->Zeilen(job->Protokoll());
  int mittel = 0;
  for (const std::string& s : z) mittel += s.find(" ***Mittel") != std::string::npos;
  EXPECT_EQ(mittel, 1);
  // A new group starts.
  EXPECT_EQ(f.Anzahl(), 0);
  EXPECT_EQ(f.AlterPunktPnr(0).text(), "");
  EXPECT_FALSE(f.AlterPunktPnr(1).enabled());
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(0));
  // Mode "S": the row marks stay red.
  EXPECT_EQ(f.ZeilenMarke[0].Farbe, kGrafikRot);
  EXPECT_GE(f.ZeilenMarke[0].Handle, 0);
}

TEST_F(PMittTest, ErsetzenEntferntGenauDieZeilenpunkte) {
  auto& f = Oeffnen(true);
  EXPECT_EQ(f.TextNeuerPunkt.caption(), "Gemittelter Punkt (ersetzt die Altpunkte) :");
  Nummer(f.AlterPunktPnr(0), "4");
  Nummer(f.AlterPunktPnr(1), "3");
  Nummer(f.AlterPunktPnr(2), "4");  // the same point twice: counted twice, removed once
  // A point stored meanwhile moves the slots.
  Wert n("0"), h;
  n = Wert("00");
  KorSpeichernAusgabe aus;
  KorSpeichern(n, 1.0, 1.0, h, "", aus);
  Nummer(f.NeuerPunktPnr, "9");
  ui::user::click(f.PunktErzeugen);
  EXPECT_LT(KorIndex(Wert("3")), 0);
  EXPECT_LT(KorIndex(Wert("4")), 0);
  for (const char* nr : {"1", "2", "5", "00", "9"}) EXPECT_GE(KorIndex(Wert(nr)), 0) << nr;
  EXPECT_EQ(Kor().KorAnzahl(), 5);
  const int k = KorIndex(Wert("9"));
  EXPECT_NEAR(Kor().KorRechts(k), (40.0 + 30.0 + 40.0) / 3, 1e-9);
  // Mode "L": the row marks are erased.
  EXPECT_EQ(f.ZeilenMarke[0].Handle, -1);
}

TEST_F(PMittTest, ErsetzenAbgebrochenLaesstAllesStehen) {
  auto& f = Oeffnen(true);
  Nummer(f.AlterPunktPnr(0), "3");
  Nummer(f.AlterPunktPnr(1), "4");
  Nummer(f.NeuerPunktPnr, "1");
  job->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  fenstertest::Enter(f.NeuerPunktSymbol);
  for (const char* nr : {"1", "2", "3", "4", "5"}) EXPECT_GE(KorIndex(Wert(nr)), 0) << nr;
  EXPECT_DOUBLE_EQ(Kor().KorRechts(KorIndex(Wert("1"))), 100.0);
  EXPECT_EQ(Kor().KorSymbol(KorIndex(Wert("1"))), "3");
  EXPECT_EQ(Kor().KorAnzahl(), 5);
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  EXPECT_EQ(f.NeuMarke.Handle, -1);
  // The group is still there to store under another number.
  EXPECT_EQ(f.Anzahl(), 2);
}

TEST_F(PMittTest, BemerkungenUndZeileWegnehmen) {
  auto& f = Oeffnen(false);
  Nummer(f.AlterPunktPnr(0), "1");
  Nummer(f.AlterPunktPnr(1), "5");
  // (100, 200) and (100.1, 200): fs 0.05 each.
  EXPECT_EQ(f.AlterPunktBem(0).caption(), "W>D");
  Nummer(f.AlterPunktPnr(2), "3");
  EXPECT_EQ(f.AlterPunktBem(2).caption(), "W>D(max)");
  EXPECT_EQ(f.Anzahl(), 3);
  ui::user::click(f.AlterPunktWegnehmen(0));
  EXPECT_EQ(f.Anzahl(), 2);
  EXPECT_EQ(f.Reihe(0).pnr, "5");
  EXPECT_EQ(f.AlterPunktPnr(0).text(), "       5");
  EXPECT_EQ(f.AlterPunktPnr(2).text(), "");
  EXPECT_FALSE(f.AlterPunktWegnehmen(2).enabled());
  EXPECT_FALSE(f.AlterPunktPnr(3).enabled());
  ui::user::click(f.AlterPunktWegnehmen(1));
  EXPECT_EQ(f.Anzahl(), 1);
  EXPECT_EQ(f.AlterPunktDs(0).caption(), "   0.000");
  ui::user::click(f.AlterPunktWegnehmen(0));
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
}

// Mode "L" over 1 (100, 200), 2 (100.04, 200.03) and 5 (100.1, 200); row 0
// typed over with 999 and the single-point input cancelled: the row shows
// no point and takes no part. The mean of 2 and 5 is (100.07, 200.015), each
// 0.0335 from it; 5000 is stored there, 2 and 5 are removed, 1 stays, and
// the record lists 2 and 5 only. The same for a row whose number is
// emptied and left with Enter.
TEST_F(PMittTest, GeleerteZeileNimmtNichtTeil) {
  for (const bool abgebrochen : {true, false}) {
    SCOPED_TRACE(abgebrochen);
    auto& f = Oeffnen(true);
    Nummer(f.AlterPunktPnr(0), "1");
    Nummer(f.AlterPunktPnr(1), "2");
    Nummer(f.AlterPunktPnr(2), "5");
    EXPECT_EQ(f.NeuerPunktRechts.caption(), "    100.047");
    if (abgebrochen) {
      job->h.expectModal<QxarvoPunktEditor>(
          [](QxarvoPunktEditor& e) { ui::user::click(e.EditorCancel); });
      fenstertest::Ersetzen(f.AlterPunktPnr(0), "999");
      EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(0));
    } else {
      fenstertest::Ersetzen(f.AlterPunktPnr(0), "");
      EXPECT_EQ(f.activeControl(), &f.NeuerPunktPnr);
    }
    EXPECT_EQ(f.AlterPunktPnr(0).text(), "");
    EXPECT_EQ(f.AlterPunktRechts(0).caption(), "");
    EXPECT_EQ(f.NeuerPunktRechts.caption(), "    100.070");
    EXPECT_EQ(f.NeuerPunktHoch.caption(), "    200.015");
    EXPECT_EQ(f.AlterPunktDs(1).caption(), "   0.034");
    EXPECT_EQ(f.AlterPunktDs(2).caption(), "   0.034");
    EXPECT_EQ(f.AlterPunktBem(1).caption(), "W>D");
    Nummer(f.NeuerPunktPnr, "5000");
    ui::user::click(f.PunktErzeugen);
    const int k = KorIndex(Wert("5000"));
    ASSERT_GE(k, 0);
    EXPECT_NEAR(Kor().KorRechts(k), 100.07, 1e-9);
    EXPECT_NEAR(Kor().KorHoch(k), 200.015, 1e-9);
    const int eins = KorIndex(Wert("1"));
    ASSERT_GE(eins, 0);
    EXPECT_DOUBLE_EQ(Kor().KorRechts(eins), 100.0);
    EXPECT_EQ(Kor().KorSymbol(eins), "3");
    EXPECT_LT(KorIndex(Wert("2")), 0);
    EXPECT_LT(KorIndex(Wert("5")), 0);
    std::vector<std::string> gelistet;
    for (const std::string& z : job->Zeilen(job->Protokoll()))
      if (z.size() > 14 && z.find("Mittel") == std::string::npos &&
          (z.find(" 100.000 ") != std::string::npos || z.find(" 100.040 ") != std::string::npos ||
           z.find(" 100.100 ") != std::string::npos))
        gelistet.push_back(z);
    EXPECT_EQ(gelistet,
              (std::vector<std::string>{
                  "         100.040      200.030        0.034                      2 ",
                  "         100.100      200.000        0.034                      5 "}));
    ui::user::click(f.PMittAbbruch);
    EXPECT_TRUE(job->h.scriptDone());
    Neu();
  }
}

// The mean stored is the point the window shows: 31 (100.00, 200.00, H
// 101.50, symbol 4) and 32 (100.02, 200.01, H 101.52, symbol 4), new number
// 33, "GR" typed into "Symbol:", Enter. Mode "L" stores 33 at (100.010,
// 200.005) with GR and the mean height of the replaced points, 101.510 (the
// window shows it), and removes 31 and 32; mode "S" stores the centroid with
// GR and no height and keeps 31 and 32 whole. Before, 33 had neither symbol
// nor height. 40 (5, 5) without height takes no part in the height: with
// rows 31, 40, 32 the mean height is still 101.510.
TEST_F(PMittTest, SymbolUndMittlereHoeheDesNeuenPunkts) {
  struct Fall {
    bool ersetzen;
    bool ohneHoehe;  // 40 in a row between 31 and 32
  };
  for (const Fall fall : {Fall{true, false}, Fall{false, false}, Fall{true, true}}) {
    SCOPED_TRACE(std::string(fall.ersetzen ? "L" : "S") + (fall.ohneHoehe ? " mit 40" : ""));
    Neu({{"31", 100.00, 200.00, 101.50, "4"},
         {"32", 100.02, 200.01, 101.52, "4"},
         {"40", 5.0, 5.0},
         {"7", 1.0, 1.0, 3.0, "8"}});
    Kor().KorAttribute(KorIndex(Wert("31"))).Punktart = 2;
    const std::vector<std::string> vorher = pflegetest::Speicherbild();
    auto& f = Oeffnen(fall.ersetzen);
    Nummer(f.AlterPunktPnr(0), "31");
    if (fall.ohneHoehe) Nummer(f.AlterPunktPnr(1), "40");
    Nummer(f.AlterPunktPnr(fall.ohneHoehe ? 2 : 1), "32");
    EXPECT_EQ(f.NeuerPunktHöhe.caption(), fall.ersetzen ? " 101.510" : "");
    Nummer(f.NeuerPunktPnr, "33");
    fenstertest::Eingeben(f.NeuerPunktSymbol, "GR");
    const int k = KorIndex(Wert("33"));
    ASSERT_GE(k, 0);
    const double r = fall.ohneHoehe ? 205.02 / 3 : 100.01;
    const double h = fall.ohneHoehe ? 405.01 / 3 : 200.005;
    EXPECT_NEAR(Kor().KorRechts(k), r, 1e-9);
    EXPECT_NEAR(Kor().KorHoch(k), h, 1e-9);
    EXPECT_NEAR(Kor().KorHoehe(k), fall.ersetzen ? 101.51 : 0.0, 1e-9);
    EXPECT_EQ(Kor().KorSymbol(k), "GR");
    EXPECT_EQ(Kor().KorAttribute(k), Punktattribute{});
    std::vector<std::string> rest = pflegetest::Speicherbild();
    rest.erase(rest.begin() + k);
    // Mode "L": the rows' points replaced, the others whole; mode "S": all whole.
    std::vector<std::string> erwartet;
    for (const std::string& slot : vorher) {
      const std::string nr = slot.substr(0, slot.find('|'));
      const bool ersetzt = nr == "31" || nr == "32" || (nr == "40" && fall.ohneHoehe);
      if (!(fall.ersetzen && ersetzt)) erwartet.push_back(slot);
    }
    EXPECT_EQ(rest, erwartet);
    ui::user::click(f.PMittAbbruch);
  }
}

// "Punkt vorhanden" answered by discarding the mean ("Löschen" of the new
// point, then OK: the stored 1 kept): mode "L", rows 3 (30, 30) and 4 (40,
// 40) onto the existing 1. Nothing of the window is stored: 3 and 4 are
// back whole, 1 as it was, as after "- Abbrechen -"; no mean is printed
// (before, 3 and 4 were gone and the mean was printed under 1).
TEST_F(PMittTest, MittelVerworfenLaesstDieZeilenpunkteStehen) {
  Kor().KorAttribute(KorIndex(Wert("3"))).Lagestatus = "130";
  Kor().KorAttribute(KorIndex(Wert("1"))).Punktart = 6;
  const std::vector<std::string> vorher = pflegetest::Speicherbild();
  auto& f = Oeffnen(true);
  Nummer(f.AlterPunktPnr(0), "3");
  Nummer(f.AlterPunktPnr(1), "4");
  Nummer(f.NeuerPunktPnr, "1");
  job->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) {
    ui::user::click(d.PDoppNeuenLöschen);
    ui::user::click(d.PDoppOK);
  });
  ui::user::click(f.PunktErzeugen);
  EXPECT_EQ(pflegetest::Speicherbild(), vorher);
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  EXPECT_EQ(f.NeuMarke.Handle, -1);
  EXPECT_EQ(f.Anzahl(), 2);
}

// A row's number box typed over and not yet looked up: mode "L", rows 3 (30,
// 30) and 4 (40, 40), the second row typed over with 5 (100.1, 200) without
// Enter. "Punkt erzeugen" is refused with a message and nothing changed
// (before, 4, which the row no longer showed, was removed and the mean of 3
// and 4 stored, 11.18 m off the mean the rows show). Left by a click into
// the new number's box, the row is looked up as its Enter looks it up: it
// shows 5, the mean of 3 and 5 is (65.050, 115.000); stored as 9, 3 and 5
// removed, 4 whole.
TEST_F(PMittTest, ZeilennummerNachgeschlagenBevorGemitteltWird) {
  const std::vector<std::string> vorher = pflegetest::Speicherbild();
  auto& f = Oeffnen(true);
  Nummer(f.AlterPunktPnr(0), "3");
  Nummer(f.AlterPunktPnr(1), "4");
  EXPECT_EQ(f.NeuerPunktRechts.caption(), "     35.000");
  pflegetest::Ueberschreiben(f.AlterPunktPnr(1), "5");
  job->h.answerMessage(kMeldungOK, "Die Punktnummer 5 ist noch nicht übernommen");
  ui::user::click(f.PunktErzeugen);
  EXPECT_TRUE(job->h.scriptDone());
  EXPECT_EQ(pflegetest::Speicherbild(), vorher);
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(1));
  // "X" of the other row is refused the same way.
  job->h.answerMessage(kMeldungOK, "Die Punktnummer 5 ist noch nicht übernommen");
  ui::user::click(f.AlterPunktWegnehmen(0));
  EXPECT_EQ(f.Anzahl(), 2);
  EXPECT_EQ(f.Reihe(0).pnr, "3");

  ui::user::click(f.NeuerPunktPnr);
  EXPECT_EQ(f.activeControl(), &f.NeuerPunktPnr);
  EXPECT_EQ(f.Anzahl(), 2);
  EXPECT_EQ(f.Reihe(1).pnr, "5");
  EXPECT_EQ(f.AlterPunktRechts(1).caption(), "    100.100");
  EXPECT_EQ(f.NeuerPunktRechts.caption(), "     65.050");
  EXPECT_EQ(f.NeuerPunktHoch.caption(), "    115.000");
  fenstertest::Eingeben(f.NeuerPunktPnr, "9");
  fenstertest::Enter(f.NeuerPunktSymbol);
  EXPECT_EQ(pflegetest::Speicherbild(),
            (std::vector<std::string>{
                pflegetest::Slotbild("1", 100.0, 200.0, 50.0, "3"),
                pflegetest::Slotbild("2", 100.04, 200.03, 0, ""),
                pflegetest::Slotbild("4", 40.0, 40.0, 0, ""),
                pflegetest::Slotbild("9", (30.0 + 100.1) / 2, (30.0 + 200.0) / 2, 0, "")}));
}

TEST_F(PMittTest, LeereNummerSpeichertNichts) {
  auto& f = Oeffnen(false);
  Nummer(f.AlterPunktPnr(0), "1");
  fenstertest::Enter(f.AlterPunktPnr(1));
  EXPECT_EQ(f.activeControl(), &f.NeuerPunktPnr);
  fenstertest::Enter(f.NeuerPunktPnr);
  fenstertest::Enter(f.NeuerPunktSymbol);
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(0));
  EXPECT_EQ(Kor().KorAnzahl(), 5);
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
}

}  // namespace
