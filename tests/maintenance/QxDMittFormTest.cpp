// Double points, group by group, in "Quorvane Koordinatenverwaltung (VR
// 25.xx)": mean, renumbering, deleting, ignoring.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../windows/support/Fenstertest.h"
#include "PflegeHilfe.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxDMittForm.h"
#include "protokoll/Druckmodul.h"
#include "shell/PDoppForm.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace {

class DMittTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (job) {
      EXPECT_TRUE(job->h.failures().empty());
      EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps() << " Schritte übrig";
    }
    job.reset();
  }
  void Neu(const std::vector<fenstertest::Punkt>& punkte) {
    job.reset();
    job = std::make_unique<fenstertest::Auftrag>(punkte);
    PunktpflegeInstallieren();
    Einstellungen().OptRissabfrage = false;
  }
  QxDMittForm& Oeffnen() { return job->Oeffnen<QxDMittForm>(job->haupt().MenüKatasterDMitt); }
  int Koepfe(const std::string& titel) const {
    int n = 0;
    for (const std::string& z : job->Zeilen(job->Protokoll()))
      n += z.rfind("      |" + titel, 0) == 0;
    return n;
  }
  // The Protokoll's mean lines and its lines of points numbered `nummer`
  // (right-aligned in 8 places).
  std::pair<int, int> MittelUndPunktzeilen(const std::string& nummer) const {
    const std::string feld = std::string(8 - nummer.size(), ' ') + nummer + " ";
    int mittel = 0, punkte = 0;
    for (const std::string& z : job->Zeilen(job->Protokoll())) {
      mittel += z.find(" ***Mittel") != std::string::npos;
      punkte += z.find(feld) != std::string::npos && z.find("***Mittel") == std::string::npos;
    }
    return {mittel, punkte};
  }
  std::unique_ptr<fenstertest::Auftrag> job;
};

TEST_F(DMittTest, BemerkungNachFs) {
  struct Fall {
    double zweiterRechts;  // the pair (100, 200) and (x, 200): fs = (x - 100) / 2 each
    const char* fs;
    const char* bemerkung;
  };
  for (const Fall& fall : std::vector<Fall>{{100.06, "   0.030", ""},
                                            {100.12, "   0.060", "W>D"},
                                            {100.1202, "   0.060", "W>D(max)"},
                                            {100.0, "   0.000", ""}}) {
    Neu({{"7", 100.0, 200.0}, {"7", fall.zweiterRechts, 200.0}, {"8", 5, 5}});
    auto& f = Oeffnen();
    EXPECT_EQ(f.caption(), "Quorvane Koordinatenverwaltung (VR 25.xx)");
    EXPECT_EQ(f.Anzahl(), 2);
    EXPECT_EQ(f.AlterPunktDs(0).caption(), fall.fs) << fall.zweiterRechts;
    EXPECT_EQ(f.AlterPunktBem(0).caption(), fall.bemerkung) << fall.zweiterRechts;
    EXPECT_EQ(f.AlterPunktBem(1).caption(), fall.bemerkung) << fall.zweiterRechts;
    EXPECT_EQ(f.activeControl(), &f.NeuerPunktSymbol);
    ui::user::click(f.DMittMitteln(4));
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(GrafikMarkenAnzahl(), 0);
  }
}

TEST_F(DMittTest, MittelOhneHoehenNull) {
  Neu({{"8", 10.0, 20.0, 100.0, "5"}, {"8", 10.3, 20.0, 0.0}, {"8", 10.6, 20.0, 102.0}});
  Kor().KorAttribute(0).Punktart = 4;
  auto& f = Oeffnen();
  EXPECT_EQ(f.NeuerPunktPnr.text(), "8");
  EXPECT_EQ(f.NeuerPunktRechts.caption(), "     10.300");
  EXPECT_EQ(f.NeuerPunktHöhe.caption(), " 101.000");
  EXPECT_EQ(f.AlterPunktBem(0).caption(), "W>D(max)");
  ui::user::click(f.DMittMitteln(0));
  // The first point takes the mean, keeps number and attributes, loses its symbol.
  EXPECT_EQ(Kor().KorAnzahl(), 1);
  EXPECT_NEAR(Kor().KorRechts(0), 10.3, 1e-9);
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(0), 101.0);
  EXPECT_EQ(Kor().KorSymbol(0), "");
  EXPECT_EQ(Kor().KorAttribute(0).Punktart, 4);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(Koepfe("Mittelbildung von Punkten"), 1);
  EXPECT_EQ(MittelUndPunktzeilen("8"), std::make_pair(1, 3));
}

// Nine points of one number: the rows show eight, the title says so, and
// the mean, the stored point and the record take all nine (100 ... 108 give
// 104, the eighth row's fs is 107 - 104 = 3).
TEST_F(DMittTest, NeunGleicheNummern) {
  std::vector<fenstertest::Punkt> p;
  for (int i = 0; i < 9; ++i) p.push_back({"9", 100.0 + i, 200.0});
  p.push_back({"1", 0, 0});
  Neu(p);
  auto& f = Oeffnen();
  EXPECT_EQ(f.Anzahl(), 9);
  EXPECT_EQ(f.TextAlterPunkt.caption(), "Doppelte Punkte: 9 Punkte, 8 gezeigt");
  EXPECT_EQ(f.NeuerPunktRechts.caption(), "    104.000");
  EXPECT_EQ(f.AlterPunktPnr(7).text(), "9");
  EXPECT_EQ(f.AlterPunktRechts(7).caption(), "    107.000");
  EXPECT_EQ(f.AlterPunktDs(7).caption(), "   3.000");
  EXPECT_TRUE(f.AlterPunktLöschen(7).enabled());
  ui::user::click(f.DMittMitteln(0));
  EXPECT_FALSE(f.isLoaded());
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  const int k = KorIndex(Wert("9"));
  ASSERT_GE(k, 0);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(k), 104.0);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(k), 200.0);
  EXPECT_EQ(Koepfe("Mittelbildung von Punkten"), 1);
  EXPECT_EQ(MittelUndPunktzeilen("9"), std::make_pair(1, 9));
}

// "Lö" on one of nine points leaves eight, all shown: the title is the plain
// one again, and the mean shown (829 / 8 = 103.625) is the one stored and
// recorded, one record line per row in the rows' order.
TEST_F(DMittTest, NeunGleicheNummernEinerGeloescht) {
  std::vector<fenstertest::Punkt> p;
  for (int i = 0; i < 9; ++i) p.push_back({"9", 100.0 + i, 200.0});
  p.push_back({"1", 0, 0});
  Neu(p);
  auto& f = Oeffnen();
  ui::user::click(f.AlterPunktLöschen(7));
  ASSERT_TRUE(f.isLoaded());
  EXPECT_EQ(f.Anzahl(), 8);
  EXPECT_EQ(f.TextAlterPunkt.caption(), "Doppelte Punkte:");
  std::vector<std::string> gezeigt;
  for (int i = 0; i < 8; ++i) gezeigt.push_back(f.AlterPunktRechts(i).caption());
  EXPECT_EQ(gezeigt,
            (std::vector<std::string>{"    100.000", "    101.000", "    102.000", "    103.000",
                                      "    104.000", "    105.000", "    106.000", "    108.000"}));
  const std::string mittelGezeigt = f.NeuerPunktRechts.caption();
  EXPECT_EQ(mittelGezeigt, "    103.625");
  EXPECT_EQ(f.AlterPunktDs(0).caption(), "   3.625");
  ui::user::click(f.DMittMitteln(0));
  EXPECT_FALSE(f.isLoaded());
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  const int k = KorIndex(Wert("9"));
  ASSERT_GE(k, 0);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(k), 103.625);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(k), 200.0);
  EXPECT_EQ(Koepfe("Mittelbildung von Punkten"), 1);
  std::vector<std::string> aufgezeichnet;
  std::string mittel;
  for (const std::string& z : job->Zeilen(job->Protokoll())) {
    if (z.find("     200.000 ") == std::string::npos) continue;
    if (z.find(" ***Mittel") != std::string::npos)
      mittel = z.substr(0, z.find("     200.000"));
    else
      aufgezeichnet.push_back(z.substr(0, z.find("     200.000")));
  }
  ASSERT_EQ(aufgezeichnet.size(), gezeigt.size());
  for (size_t i = 0; i < gezeigt.size(); ++i)
    EXPECT_EQ(BibTrimAlles(Wert(aufgezeichnet[i])), BibTrimAlles(Wert(gezeigt[i]))) << i;
  EXPECT_EQ(BibTrimAlles(Wert(mittel)), BibTrimAlles(Wert(mittelGezeigt)));
}

TEST_F(DMittTest, PaarInDenLetztenZweiSlots) {
  Neu({{"1", 0, 0}, {"2", 1, 1}, {"3", 2, 2}, {"3", 2.01, 2}});
  auto& f = Oeffnen();
  EXPECT_EQ(f.Startslot(), 2);
  EXPECT_EQ(f.NeuerPunktPnr.text(), "3");
  ui::user::click(f.DMittMitteln(3));
  EXPECT_FALSE(f.isLoaded());
}

TEST_F(DMittTest, UmnumerierenBehaeltAlleWerte) {
  Neu({{"7", 100.0, 200.0, 5.5, "4"}, {"7", 100.01, 200.0}, {"1", 0, 0}});
  Kor().KorAttribute(KorIndex(Wert("7"))).Lagestatus = "120";
  auto& f = Oeffnen();
  EXPECT_FALSE(f.AlterPunktPnr(0).enabled());
  ui::user::click(f.DMittMitteln(1));
  EXPECT_TRUE(f.AlterPunktPnr(0).enabled());
  EXPECT_TRUE(f.AlterPunktPnr(1).enabled());
  EXPECT_FALSE(f.AlterPunktPnr(2).enabled());
  ui::user::focus(f.AlterPunktPnr(0));
  f.AlterPunktPnr(0).setText("");
  fenstertest::Eingeben(f.AlterPunktPnr(0), "70");
  const int k = KorIndex(Wert("70"));
  ASSERT_GE(k, 0);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(k), 100.0);
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(k), 5.5);
  EXPECT_EQ(Kor().KorSymbol(k), "4");
  EXPECT_EQ(Kor().KorAttribute(k).Lagestatus, "120");
  EXPECT_EQ(Kor().KorAnzahl(), 3);
  EXPECT_FALSE(f.isLoaded());
  bool zeile = false;
  for (const std::string& z : job->Zeilen(job->Protokoll()))
    zeile |= z.find("      70 ***bericht.") != std::string::npos;
  EXPECT_TRUE(zeile);
}

TEST_F(DMittTest, UmnumerierenAbgebrochenUndEsc) {
  Neu({{"7", 100.0, 200.0}, {"7", 100.01, 200.0}, {"1", 0, 0}});
  auto& f = Oeffnen();
  ui::user::click(f.DMittMitteln(1));
  ui::user::focus(f.AlterPunktPnr(1));
  f.AlterPunktPnr(1).setText("");
  job->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  fenstertest::Eingeben(f.AlterPunktPnr(1), "1");
  EXPECT_EQ(Kor().KorAnzahl(), 3);
  EXPECT_EQ(Kor().KorPnr(1), "7");
  EXPECT_EQ(Kor().KorPnr(2), "7");
  EXPECT_DOUBLE_EQ(Kor().KorRechts(KorIndex(Wert("1"))), 0.0);
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  EXPECT_EQ(f.AlterPunktPnr(1).text(), "7");
  // Esc in the field puts the number back; the window stays.
  ui::user::focus(f.AlterPunktPnr(1));
  f.AlterPunktPnr(1).setText("99");
  fenstertest::Esc(f.AlterPunktPnr(1));
  EXPECT_EQ(f.AlterPunktPnr(1).text(), "7");
  EXPECT_TRUE(f.isLoaded());
  // Esc on a button closes it.
  fenstertest::Esc(f.DMittMitteln(3));
  EXPECT_FALSE(f.isLoaded());
}

// A number or symbol with a blank inside is refused with the message every
// number entry gives, in the renumbering field and in the mean's boxes: the
// store stays as it was, nothing is written, the window stays open.
TEST_F(DMittTest, NummerMitLeerzeichenAbgewiesen) {
  Neu({{"7", 100.0, 200.0}, {"7", 100.01, 200.0}, {"1", 0, 0}});
  auto& f = Oeffnen();
  ui::user::click(f.DMittMitteln(1));
  ui::user::focus(f.AlterPunktPnr(1));
  f.AlterPunktPnr(1).setText("");
  job->h.answerMessage(kMeldungOK, "dürfen keine Leerzeichen enthalten");
  fenstertest::Eingeben(f.AlterPunktPnr(1), "7 A");
  EXPECT_TRUE(job->h.scriptDone());
  EXPECT_EQ(f.AlterPunktPnr(1).text(), "7 A");
  // Left for the mean's number box, the refused number is neither kept nor
  // offered again: the row shows 7 again, nothing asked.
  ui::user::click(f.NeuerPunktPnr);
  EXPECT_EQ(f.AlterPunktPnr(1).text(), "7");
  for (const char* feld : {"Nummer", "Symbol"}) {
    SCOPED_TRACE(feld);
    if (std::string(feld) == "Nummer") {
      fenstertest::Ersetzen(f.NeuerPunktPnr, "7 A");
    } else {
      fenstertest::Ersetzen(f.NeuerPunktPnr, "7");
      ui::user::focus(f.NeuerPunktSymbol);
      ui::user::type(f.NeuerPunktSymbol, "G R");
    }
    job->h.answerMessage(kMeldungOK, "dürfen keine Leerzeichen enthalten");
    ui::user::click(f.DMittMitteln(0));
    EXPECT_TRUE(job->h.scriptDone());
  }
  EXPECT_EQ(Kor().KorAnzahl(), 3);
  EXPECT_EQ(Kor().KorPnr(1), "7");
  EXPECT_EQ(Kor().KorPnr(2), "7");
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  EXPECT_TRUE(f.isLoaded());
}

// "&Punkt erzeugen" stores the mean under the number and with the symbol
// its boxes show. Three points 109, the third renumbered to 119: the mean of
// (4512110.000, 5601060.000, 101.500) and (4512110.020, 5601060.010,
// 101.520) is (4512110.010, 5601060.005, 101.510).
//  - 130 and GR typed into the boxes: 130 is stored there with GR, no 109 is
//    left, the record names 130 (before, the mean went under 109 without
//    symbol, whatever the boxes showed);
//  - 119 typed, a number the store holds: "Punkt vorhanden" decides; its
//    "- Abbrechen -" leaves both 109 and writes nothing;
//  - the number left as shown (109), GR typed: the first 109 takes the mean
//    with GR.
TEST_F(DMittTest, MittelUnterNummerUndSymbolDerFelder) {
  struct Fall {
    const char* nummer;  // typed into the number box; null: left as shown
    bool vorhanden;      // "Punkt vorhanden" is asked and cancelled
  };
  for (const Fall& fall : {Fall{"130", false}, Fall{"119", true}, Fall{nullptr, false}}) {
    SCOPED_TRACE(fall.nummer ? fall.nummer : "109");
    Neu({{"109", 4512110.000, 5601060.000, 101.500},
         {"109", 4512110.020, 5601060.010, 101.520},
         {"109", 4512120.000, 5601070.000, 99.000}});
    auto& f = Oeffnen();
    ui::user::click(f.DMittMitteln(1));
    ui::user::focus(f.AlterPunktPnr(2));
    f.AlterPunktPnr(2).setText("");
    fenstertest::Eingeben(f.AlterPunktPnr(2), "119");
    ASSERT_TRUE(f.isLoaded());
    ASSERT_EQ(f.Anzahl(), 2);
    EXPECT_EQ(f.NeuerPunktRechts.caption(), "4512110.010");
    EXPECT_EQ(f.NeuerPunktHoch.caption(), "5601060.005");
    if (fall.nummer) fenstertest::Ersetzen(f.NeuerPunktPnr, fall.nummer);
    ui::user::focus(f.NeuerPunktSymbol);
    ui::user::type(f.NeuerPunktSymbol, "GR");
    if (fall.vorhanden)
      job->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
    const std::string vorher = job->Bytes(job->Protokoll());
    ui::user::click(f.DMittMitteln(0));
    if (fall.vorhanden) {
      EXPECT_EQ(Kor().KorAnzahl(), 3);
      EXPECT_DOUBLE_EQ(Kor().KorRechts(0), 4512110.000);
      EXPECT_EQ(Kor().KorPnr(1), "109");
      EXPECT_DOUBLE_EQ(Kor().KorRechts(1), 4512110.020);
      EXPECT_EQ(job->Bytes(job->Protokoll()), vorher);
      EXPECT_TRUE(f.isLoaded());
      // The mean typed over and not stored is asked about; given up.
      job->h.answerMessage(kMeldungNein, "Der gemittelte Punkt 119 ist berechnet");
      ui::user::click(f.DMittMitteln(4));
      continue;
    }
    const std::string nummer = fall.nummer ? fall.nummer : "109";
    EXPECT_EQ(Kor().KorAnzahl(), 2);
    const int k = KorIndex(Wert(nummer));
    ASSERT_GE(k, 0);
    EXPECT_NEAR(Kor().KorRechts(k), 4512110.010, 1e-6);
    EXPECT_NEAR(Kor().KorHoch(k), 5601060.005, 1e-6);
    EXPECT_NEAR(Kor().KorHoehe(k), 101.510, 1e-6);
    EXPECT_EQ(Kor().KorSymbol(k), "GR");
    if (fall.nummer) {
      EXPECT_LT(KorIndex(Wert("109")), 0);
    }
    EXPECT_FALSE(f.isLoaded());
    const std::string mittel = "     4512110.010  5601060.005" + std::string(28, ' ') +
                               std::string(8 - nummer.size(), ' ') + nummer + " ***Mittel";
    const auto zeilen = job->Zeilen(job->Protokoll());
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), mittel), zeilen.end()) << mittel;
  }
}

// "Punkt vorhanden" answered by discarding the window's point ("Löschen" of
// the new point, then OK: the stored point kept) stores nothing of the
// window: the group 109 (1000.000, 2000.000) and (1000.020, 2000.010) stays
// whole, and so does 200 (5, 5), as after "- Abbrechen -"; the Protokoll
// names no mean and no renumbering. Before, both 109 were gone and the mean
// was printed under 200. Through the mean's number box typed over with 200
// and "Punkt erzeugen", and through "Umnumerieren" of a row onto 200.
TEST_F(DMittTest, NeuerPunktVerworfenLaesstDieGruppeStehen) {
  for (const bool mittel : {true, false}) {
    SCOPED_TRACE(mittel ? "Punkt erzeugen" : "Umnumerieren");
    Neu({{"109", 1000.000, 2000.000, 101.5, "4"},
         {"109", 1000.020, 2000.010, 0.0, "5"},
         {"200", 5, 5, 7.0, "9"}});
    Kor().KorAttribute(0).Punktart = 3;
    Kor().KorAttribute(1).Lagestatus = "120";
    Kor().KorAttribute(2).Entstehung = "E2";
    const std::vector<std::string> vorher = pflegetest::Speicherbild();
    auto& f = Oeffnen();
    job->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) {
      ui::user::click(d.PDoppNeuenLöschen);
      ui::user::click(d.PDoppOK);
    });
    if (mittel) {
      fenstertest::Ersetzen(f.NeuerPunktPnr, "200");
      ui::user::click(f.DMittMitteln(0));
    } else {
      ui::user::click(f.DMittMitteln(1));
      fenstertest::Ersetzen(f.AlterPunktPnr(1), "200");
      EXPECT_EQ(f.AlterPunktPnr(1).text(), "109");
    }
    EXPECT_TRUE(job->h.scriptDone());
    EXPECT_EQ(pflegetest::Speicherbild(), vorher);
    EXPECT_EQ(job->Bytes(job->Protokoll()), "");
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(f.Anzahl(), 2);
    // The mean under the number typed is still not stored: asked, given up.
    if (mittel) job->h.answerMessage(kMeldungNein, "Der gemittelte Punkt 200 ist berechnet");
    ui::user::click(f.DMittMitteln(4));
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(pflegetest::Speicherbild(), vorher);
  }
}

// A row's number box typed over and not yet taken: the group 109 of three,
// (4512110.000, 5601060.000, 101.5), (4512110.020, 5601060.010, 101.52) and
// (4512120.000, 5601070.000, 99.0), "Umnumerieren", the third row's box
// typed over with 119 without Enter. "Punkt erzeugen" is refused with a
// message, nothing changed (before, all three were averaged under 109, 4.71
// m off the mean of the two the rows still showed as 109). Left by a click
// into the symbol box, the row is taken as its Enter takes it: the third
// point becomes 119 with all its values, the group shows the two 109 and
// their mean (4512110.010, 5601060.005, 101.510), and "Punkt erzeugen"
// stores that mean under 109 with the first point's attribute record.
TEST_F(DMittTest, ZeilennummerUebernommenBevorDieGruppeGemitteltWird) {
  Neu({{"109", 4512110.000, 5601060.000, 101.50, "4"},
       {"109", 4512110.020, 5601060.010, 101.52, "4"},
       {"109", 4512120.000, 5601070.000, 99.00, "7"}});
  Kor().KorAttribute(0).Punktart = 3;
  Kor().KorAttribute(2).Lagestatus = "120";
  Kor().KorDateiname = "/vermessung/auftrag.kor";
  Protokoll().ProtokollKorDatei = Kor().KorDateiname;
  const std::vector<std::string> vorher = pflegetest::Speicherbild();
  auto& f = Oeffnen();
  ui::user::click(f.DMittMitteln(1));
  pflegetest::Ueberschreiben(f.AlterPunktPnr(2), "119");
  job->h.answerMessage(kMeldungOK, "Die Punktnummer 119 ist noch nicht übernommen");
  ui::user::click(f.DMittMitteln(0));
  EXPECT_TRUE(job->h.scriptDone());
  EXPECT_EQ(pflegetest::Speicherbild(), vorher);
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  ASSERT_TRUE(f.isLoaded());
  EXPECT_EQ(f.Anzahl(), 3);
  EXPECT_EQ(f.AlterPunktPnr(2).text(), "119");
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(2));

  ui::user::click(f.NeuerPunktSymbol);
  ASSERT_TRUE(f.isLoaded());
  EXPECT_EQ(f.Anzahl(), 2);
  EXPECT_EQ(f.AlterPunktPnr(2).text(), "");
  EXPECT_EQ(f.NeuerPunktPnr.text(), "109");
  EXPECT_EQ(f.NeuerPunktRechts.caption(), "4512110.010");
  EXPECT_EQ(f.NeuerPunktHoch.caption(), "5601060.005");
  EXPECT_EQ(f.NeuerPunktHöhe.caption(), " 101.510");
  ui::user::click(f.DMittMitteln(0));
  EXPECT_FALSE(f.isLoaded());

  ASSERT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(Kor().KorPnr(0), "109");
  EXPECT_NEAR(Kor().KorRechts(0), 4512110.010, 1e-6);
  EXPECT_NEAR(Kor().KorHoch(0), 5601060.005, 1e-6);
  EXPECT_NEAR(Kor().KorHoehe(0), 101.510, 1e-9);
  EXPECT_EQ(Kor().KorSymbol(0), "");
  Punktattribute erste;
  erste.Punktart = 3;
  EXPECT_EQ(Kor().KorAttribute(0), erste);
  Punktattribute dritte;
  dritte.Lagestatus = "120";
  EXPECT_EQ(pflegetest::Speicherbild()[1],
            pflegetest::Slotbild("119", 4512120.000, 5601070.000, 99.0, "7", dritte));
  // fs of each 109 from their mean: sqrt(0.010^2 + 0.005^2) = 0.0112.
  const std::string b = std::string(5, ' ');
  EXPECT_EQ(job->Bytes(job->Protokoll()),
            pflegetest::Kopf("Berichtigung von Punktnummern") + std::string(57, ' ') +
                "     109\r\n" + b + "4512120.000  5601070.000" + std::string(28, ' ') +
                "     119 ***bericht.\r\n" + pflegetest::Kopf("Mittelbildung von Punkten") + b +
                "4512110.000  5601060.000        0.011  " + std::string(13, ' ') + "     109 \r\n" +
                b + "4512110.020  5601060.010        0.011  " + std::string(13, ' ') +
                "     109 \r\n" + b + "4512110.010  5601060.005" + std::string(28, ' ') +
                "     109 ***Mittel\r\n");
}

TEST_F(DMittTest, LoeschenUndIgnorieren) {
  Neu({{"5", 1, 1}, {"5", 1.01, 1}, {"6", 2, 2}, {"6", 2.01, 2}});
  auto& f = Oeffnen();
  EXPECT_EQ(f.NeuerPunktPnr.text(), "5");
  ui::user::click(f.AlterPunktLöschen(1));
  EXPECT_EQ(Kor().KorAnzahl(), 3);
  ASSERT_TRUE(f.isLoaded());
  EXPECT_EQ(f.NeuerPunktPnr.text(), "6");
  EXPECT_EQ(Koepfe("Löschen von Punkten"), 1);
  ui::user::click(f.DMittMitteln(3));
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(Kor().KorAnzahl(), 3);
}

// The mean is stored by "Punkt erzeugen" only; closing the window while its
// boxes hold a text typed there asks first. Groups 5 (1, 1), (1.01, 1) and
// 6 (2, 2), (2.01, 2); the mean of 5 is (1.005, 1).
//  - nothing typed: the window closes without a question, nothing stored;
//  - 50 typed: "Abbrechen" keeps the window and the text, "Nein" closes it
//    with the store and the Protokoll as they were;
//  - the number left as shown, GR typed as its symbol: "Ja" stores the mean
//    under 5 with GR in place of the group (6 stays double) and records it,
//    and the window closes without showing the next group.
TEST_F(DMittTest, SchliessenFragtNachDemGetipptenMittel) {
  const std::vector<fenstertest::Punkt> punkte = {
      {"5", 1, 1}, {"5", 1.01, 1}, {"6", 2, 2}, {"6", 2.01, 2}};
  const std::string frage = "Der gemittelte Punkt 50 ist berechnet, aber noch nicht gespeichert.";
  Neu(punkte);
  {
    auto& f = Oeffnen();
    EXPECT_TRUE(ui::user::closeByFrame(f));
    EXPECT_EQ(Kor().KorAnzahl(), 4);
  }

  Neu(punkte);
  {
    auto& f = Oeffnen();
    fenstertest::Ersetzen(f.NeuerPunktPnr, "50");
    job->h.answerMessage(kMeldungAbbrechen, frage);
    EXPECT_FALSE(ui::user::closeByFrame(f));
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(f.NeuerPunktPnr.text(), "50");
    job->h.answerMessage(kMeldungNein, frage);
    EXPECT_TRUE(ui::user::closeByFrame(f));
    EXPECT_EQ(Kor().KorAnzahl(), 4);
    EXPECT_LT(KorIndex(Wert("50")), 0);
    EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  }

  Neu(punkte);
  {
    auto& f = Oeffnen();
    ui::user::focus(f.NeuerPunktSymbol);
    ui::user::type(f.NeuerPunktSymbol, "GR");
    job->h.answerMessage(kMeldungJa, "Der gemittelte Punkt 5 ist berechnet");
    EXPECT_TRUE(ui::user::closeByFrame(f));
    EXPECT_FALSE(f.isLoaded());
    ASSERT_EQ(Kor().KorAnzahl(), 3);
    EXPECT_EQ(Kor().KorPnr(0), "5");
    EXPECT_NEAR(Kor().KorRechts(0), 1.005, 1e-9);
    EXPECT_NEAR(Kor().KorHoch(0), 1, 1e-9);
    EXPECT_EQ(Kor().KorSymbol(0), "GR");
    EXPECT_EQ(Kor().KorPnr(1), "6");
    EXPECT_EQ(Kor().KorPnr(2), "6");
    EXPECT_EQ(MittelUndPunktzeilen("5"), std::make_pair(1, 2));
  }
}

TEST_F(DMittTest, KeineDoppeltenPunkte) {
  Neu({{"1", 0, 0}, {"2", 1, 1}});
  job->h.answerMessage(kMeldungOK, "Keine doppelten Punkte vorhanden !");
  ui::user::click(job->haupt().MenüKatasterDMitt);
  EXPECT_EQ(ui::find<QxDMittForm>(), nullptr);
}

}  // namespace
