// Deleting points one by one and undoing the last deletion, as the surveyor
// works the window "Punkt löschen" from the menu.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "../graphics/GrafikTestHilfe.h"
#include "../windows/support/Fenstertest.h"
#include "PflegeHilfe.h"
#include "graphics/Grafikmodul.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxPLoeschForm.h"
#include "protokoll/Druckmodul.h"
#include "shell/PDoppForm.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace {

// The number typed into the emptied field, then Enter.
void Nummer(ui::TextBox& feld, const std::string& text) {
  feld.setText("");
  fenstertest::Eingeben(feld, text);
}

class PLoeschTest : public ::testing::Test {
 protected:
  void SetUp() override {
    job = std::make_unique<fenstertest::Auftrag>(std::vector<fenstertest::Punkt>{
        {"1001", 4500100.125, 5600200.25, 101.5, "12"},
        {"1002", 4500110.0, 5600210.0},
        {"1003", 4500120.0, 5600220.0, 0.0, "3"}});
    PunktpflegeInstallieren();
    Einstellungen().OptRissabfrage = false;
    Kor().KorDateiname = "/vermessung/auftrag.kor";
    Protokoll().ProtokollKorDatei = Kor().KorDateiname;
    Punktattribute& a = Kor().KorAttribute(KorIndex(Wert("1001")));
    a.Punktart = 7;
    a.Aktualitaet = 1;
    a.Lagegenauigkeit = "3";
  }
  void TearDown() override {
    EXPECT_TRUE(job->h.failures().empty());
    EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps() << " Schritte übrig";
    job.reset();
  }
  QxPLoeschForm& Oeffnen() {
    return job->Oeffnen<QxPLoeschForm>(job->haupt().MenüKatasterPunktLöschen);
  }
  std::unique_ptr<fenstertest::Auftrag> job;
};

TEST_F(PLoeschTest, ZweiPunkteEinKopf) {
  auto& f = Oeffnen();
  EXPECT_EQ(f.caption(), "Punkt löschen");
  EXPECT_FALSE(f.PLoeschPunktLöschen.enabled());
  EXPECT_FALSE(f.PLoeschRück.enabled());
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr);
  EXPECT_EQ(Opt().AktivesEingabefeld, 2);

  Nummer(f.AlterPunktPnr, " 1001\t");
  EXPECT_EQ(f.AlterPunktRechts.caption(), "4500100.125");
  EXPECT_EQ(f.AlterPunktHoch.caption(), "5600200.250");
  EXPECT_EQ(f.AlterPunktHöhe.caption(), " 101.500");
  EXPECT_EQ(f.AlterPunktSym.caption(), "12");
  EXPECT_TRUE(f.PLoeschPunktLöschen.enabled());
  EXPECT_EQ(f.activeControl(), &f.PLoeschPunktLöschen);
  EXPECT_EQ(Opt().AktivesEingabefeld, 1);
  ui::user::click(f.PLoeschPunktLöschen);
  EXPECT_EQ(f.PLoeschMeldung.caption(), "Punkt 1001 wurde gelöscht !");
  EXPECT_EQ(f.AlterPunktPnr.text(), "");
  EXPECT_EQ(f.AlterPunktRechts.caption(), "");
  EXPECT_FALSE(f.PLoeschPunktLöschen.enabled());
  EXPECT_TRUE(f.PLoeschRück.enabled());
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr);

  Nummer(f.AlterPunktPnr, "1002");
  ui::user::click(f.PLoeschPunktLöschen);
  EXPECT_EQ(f.PLoeschMeldung.caption(), "Punkt 1002 wurde gelöscht !");
  EXPECT_LT(KorIndex(Wert("1001")), 0);
  EXPECT_LT(KorIndex(Wert("1002")), 0);
  EXPECT_EQ(Kor().KorAnzahl(), 1);
  EXPECT_EQ(job->Bytes(job->Protokoll()), fenstertest::Fixture("loeschen-zwei.dru"));
  EXPECT_EQ(job->Bytes(job->Stapeldatei()), "");

  // A new opening starts a new record.
  ui::user::click(f.PLoeschAbbruch);
  EXPECT_FALSE(f.isLoaded());
  auto& g = Oeffnen();
  Nummer(g.AlterPunktPnr, "1003");
  ui::user::click(g.PLoeschPunktLöschen);
  const auto zeilen = job->Zeilen(job->Protokoll());
  int koepfe = 0;
  for (const std::string& z : zeilen) koepfe += z.find("Löschen von Punkten") != std::string::npos;
  EXPECT_EQ(koepfe, 2);
}

TEST_F(PLoeschTest, RueckgaengigStelltDenGeloeschtenPunktWiederHer) {
  auto& f = Oeffnen();
  Nummer(f.AlterPunktPnr, "1001");
  ui::user::click(f.PLoeschPunktLöschen);
  const std::string protokoll = job->Bytes(job->Protokoll());
  // Looking another point up does not change what is undone.
  Nummer(f.AlterPunktPnr, "1003");
  ui::user::click(f.PLoeschRück);
  const int k = KorIndex(Wert("1001"));
  ASSERT_GE(k, 0);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(k), 4500100.125);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(k), 5600200.25);
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(k), 101.5);
  EXPECT_EQ(Kor().KorSymbol(k), "12");
  // With its attribute record.
  EXPECT_EQ(Kor().KorAttribute(k).Punktart, 7);
  EXPECT_EQ(Kor().KorAttribute(k).Aktualitaet, 1);
  EXPECT_EQ(Kor().KorAttribute(k).Lagegenauigkeit, "3");
  EXPECT_EQ(f.PLoeschMeldung.caption(), "Punkt 1001 wurde wiederhergestellt !");
  EXPECT_FALSE(f.PLoeschRück.enabled());
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr);
  EXPECT_EQ(Kor().KorAnzahl(), 3);
  // The restore is kept beside the deletion, in the same record: the point
  // as the store holds it again. 1003 is still there and can be deleted.
  EXPECT_EQ(job->Bytes(job->Protokoll()),
            protokoll +
                "     4500100.125  5600200.250                                1001 "
                "***wiederhergestellt\r\n");
  EXPECT_TRUE(f.PLoeschPunktLöschen.enabled());
}

// 12 (10, 20, height 5, symbol 3) deleted; another window stores a new 12 at
// (11, 21); "Rückgängig" meets it in "Punkt vorhanden". The message names
// the number the point came back under, or says that it did not come back
// or was averaged; the Protokoll keeps the restore after the deletion, with
// the lines on what the store did (old minus restored: 1, 1, fs 1.414).
TEST_F(PLoeschTest, RueckgaengigNachPunktVorhanden) {
  struct Fall {
    const char* name;
    std::function<void(QxPDoppForm&)> antwort;
    std::string meldung;
    bool rueckgaengigBleibt;
    std::vector<std::tuple<std::string, double, double>> speicher;  // 12 and 12a
    std::string protokoll;                                          // after the deletion
  };
  const Fall faelle[] = {
      {"Neue Nr 12a", [](QxPDoppForm& d) { fenstertest::NeueNummer(d, "12a"); },
       "Punkt 12a wurde wiederhergestellt !", false,
       {{"12", 11, 21}, {"12a", 10, 20}},
       "          10.000       20.000                                 12a ***wiederhergestellt\r\n"
       "    dRw    1.000  dHw   1.000  fs    1.414  *** letzte Berechnung umnumeriert\r\n"
       "          10.000       20.000                                 12a\r\n"
       "\r\n"},
      {"neuen Löschen",
       [](QxPDoppForm& d) {
         ui::user::click(d.PDoppNeuenLöschen);
         ui::user::click(d.PDoppOK);
       },
       "Punkt 12 wurde nicht wiederhergestellt !", true, {{"12", 11, 21}}, ""},
      {"Mitteln", [](QxPDoppForm& d) { ui::user::click(d.PDoppMitteln); },
       "Punkt 12 wurde wiederhergestellt und gemittelt !", false, {{"12", 10.5, 20.5}},
       "          10.500       20.500                                  12 ***wiederhergestellt\r\n"
       "    dRw    1.000  dHw   1.000  fs    1.414  *** Mittel eingef\xFChrt\r\n"
       "          10.500       20.500                                  12\r\n"
       "\r\n"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    job.reset();
    job = std::make_unique<fenstertest::Auftrag>(
        std::vector<fenstertest::Punkt>{{"12", 10, 20, 5, "3"}, {"13", 30, 40}});
    PunktpflegeInstallieren();
    auto& f = Oeffnen();
    Nummer(f.AlterPunktPnr, "12");
    ui::user::click(f.PLoeschPunktLöschen);
    const std::string geloescht = job->Bytes(job->Protokoll());
    // Another window stores a new 12.
    Wert nummer("12"), hoehe;
    KorSpeichernAusgabe aus;
    ASSERT_EQ(KorSpeichern(nummer, 11, 21, hoehe, "", aus), kPunktFrei);

    job->h.expectModal<QxPDoppForm>(fall.antwort);
    ui::user::click(f.PLoeschRück);
    EXPECT_EQ(f.PLoeschMeldung.caption(), fall.meldung);
    EXPECT_EQ(f.PLoeschRück.enabled(), fall.rueckgaengigBleibt);
    EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(fall.speicher.size()) + 1);
    for (const auto& [pnr, r, h] : fall.speicher) {
      const int k = KorIndex(Wert(pnr));
      ASSERT_GE(k, 0) << pnr;
      EXPECT_DOUBLE_EQ(Kor().KorRechts(k), r) << pnr;
      EXPECT_DOUBLE_EQ(Kor().KorHoch(k), h) << pnr;
    }
    EXPECT_EQ(job->Bytes(job->Protokoll()), geloescht + fall.protokoll);
    EXPECT_TRUE(job->h.scriptDone());
    ui::user::click(f.PLoeschAbbruch);
  }
}

// The picture as the surveyor sees it: 1001 marked red when looked up,
// erased (white) when deleted, and after "Rückgängig" drawn at once in black,
// without a registered mark.
TEST_F(PLoeschTest, RueckgaengigZeichnetDenPunktSchwarz) {
  Einstellungen().OptGrafikfenster = false;
  grafiktest::Aufzeichnung bild;
  grafiktest::ZeichnenIn(bild, 1000.0);
  Grafik().GrafikLinks = 4500000;
  Grafik().GrafikUnten = 5600000;
  auto& f = Oeffnen();
  Nummer(f.AlterPunktPnr, "1001");
  ui::user::click(f.PLoeschPunktLöschen);
  const std::size_t vorher = bild.zuege.size();
  ui::user::click(f.PLoeschRück);
  ASSERT_GT(bild.zuege.size(), vorher);
  std::vector<long> farben;
  for (const grafiktest::Zug& z : bild.nur(grafiktest::Zug::Art::Text))
    if (z.text == "1001") farben.push_back(z.farbe);
  EXPECT_EQ(farben, (std::vector<long>{kGrafikRot, kGrafikWeiss, kGrafikSchwarz}));
  for (std::size_t i = vorher; i < bild.zuege.size(); ++i)
    EXPECT_EQ(bild.zuege[i].farbe, kGrafikSchwarz) << i;
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
  ui::user::click(f.PLoeschAbbruch);
  grafik::ZeichenflaecheSetzen(nullptr);
}

TEST_F(PLoeschTest, RueckgaengigAbgebrochenBleibtVerfuegbar) {
  auto& f = Oeffnen();
  Nummer(f.AlterPunktPnr, "1002");
  ui::user::click(f.PLoeschPunktLöschen);
  // The number is taken again meanwhile; the user cancels the question.
  Wert n("1002"), h;
  KorSpeichernAusgabe aus;
  KorSpeichern(n, 1.0, 2.0, h, "", aus);
  job->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  ui::user::click(f.PLoeschRück);
  EXPECT_TRUE(f.PLoeschRück.enabled());
  EXPECT_DOUBLE_EQ(Kor().KorRechts(KorIndex(Wert("1002"))), 1.0);
  EXPECT_EQ(f.PLoeschMeldung.caption(), "Punkt 1002 wurde gelöscht !");
}

TEST_F(PLoeschTest, MarkeDesZuletztGezeigtenPunktes) {
  auto& f = Oeffnen();
  Nummer(f.AlterPunktPnr, "1001");
  EXPECT_EQ(f.PLoeschMarke.Punktnummer, "1001");
  EXPECT_EQ(f.PLoeschMarke.Farbe, kGrafikRot);
  EXPECT_EQ(GrafikMarkenAnzahl(), 1);
  Nummer(f.AlterPunktPnr, "1002");
  EXPECT_EQ(f.PLoeschMarke.Punktnummer, "1002");
  EXPECT_EQ(GrafikMarkenAnzahl(), 1);
  EXPECT_EQ(Grafik().GrafikMarkenliste.begin()->Punktnummer, "1002");
  ui::user::click(f.PLoeschPunktLöschen);
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
  Nummer(f.AlterPunktPnr, "1003");
  fenstertest::Esc(f.AlterPunktPnr);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
}

// "Löschen" deletes the point the number box shows, looked up. 1001 looked
// up, the box typed over with 1002 without Enter: "Löschen" is refused with
// a message, the box keeps 1002 and the focus, nothing is deleted or written
// (before, 1001 was deleted while the box showed 1002). The same for the box
// emptied. Enter in the emptied box shows no point ("Löschen" disabled, the
// mark released); a number whose single-point input is cancelled shows no
// point either. 1002 looked up and "Löschen": 1002 is deleted, and the
// record names 1002 only.
TEST_F(PLoeschTest, LoeschenNurDesGezeigtenPunktes) {
  const std::vector<std::string> vorher = pflegetest::Speicherbild();
  auto& f = Oeffnen();
  Nummer(f.AlterPunktPnr, "1001");
  EXPECT_EQ(f.activeControl(), &f.PLoeschPunktLöschen);
  for (const char* text : {"1002", ""}) {
    SCOPED_TRACE(text);
    pflegetest::Ueberschreiben(f.AlterPunktPnr, text);
    job->h.answerMessage(kMeldungOK, *text ? "Die Punktnummer 1002 ist noch nicht übernommen"
                                           : "Das geleerte Feld ist noch nicht übernommen");
    ui::user::click(f.PLoeschPunktLöschen);
    EXPECT_TRUE(job->h.scriptDone());
    EXPECT_EQ(pflegetest::Speicherbild(), vorher);
    EXPECT_EQ(job->Bytes(job->Protokoll()), "");
    EXPECT_EQ(f.AlterPunktPnr.text(), text);
    EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr);
    EXPECT_EQ(f.PLoeschMeldung.caption(), "");
  }
  fenstertest::Enter(f.AlterPunktPnr);
  EXPECT_FALSE(f.PLoeschPunktLöschen.enabled());
  EXPECT_EQ(f.AlterPunktRechts.caption(), "");
  EXPECT_EQ(f.AlterPunktSym.caption(), "");
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);

  Nummer(f.AlterPunktPnr, "1001");
  job->h.expectModal<QxarvoPunktEditor>(
      [](QxarvoPunktEditor& e) { ui::user::click(e.EditorCancel); });
  fenstertest::Ersetzen(f.AlterPunktPnr, "77");
  EXPECT_FALSE(f.PLoeschPunktLöschen.enabled());
  EXPECT_EQ(f.AlterPunktRechts.caption(), "");
  EXPECT_EQ(f.AlterPunktHöhe.caption(), "");
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);

  fenstertest::Ersetzen(f.AlterPunktPnr, "1002");
  ui::user::click(f.PLoeschPunktLöschen);
  EXPECT_EQ(f.PLoeschMeldung.caption(), "Punkt 1002 wurde gelöscht !");
  std::vector<std::string> erwartet = vorher;
  erwartet.erase(erwartet.begin() + 1);
  EXPECT_EQ(pflegetest::Speicherbild(), erwartet);
  EXPECT_EQ(job->Bytes(job->Protokoll()), pflegetest::Kopf("L\xF6schen von Punkten") +
                                              std::string(58, ' ') + "    1002 ***gel\xF6scht\r\n");
}

TEST_F(PLoeschTest, UnbekannteNummerEinzelpunkteingabeAbgebrochen) {
  auto& f = Oeffnen();
  job->h.expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& e) {
    EXPECT_EQ(e.EditorEditPnr.text(), "77");
    ui::user::click(e.EditorCancel);
  });
  Nummer(f.AlterPunktPnr, "77");
  EXPECT_FALSE(f.PLoeschPunktLöschen.enabled());
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr);
  EXPECT_EQ(Kor().KorAnzahl(), 3);
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  // An empty field looks nothing up.
  f.AlterPunktPnr.setText("  ");
  fenstertest::Enter(f.AlterPunktPnr);
  EXPECT_FALSE(f.PLoeschPunktLöschen.enabled());
}

}  // namespace
