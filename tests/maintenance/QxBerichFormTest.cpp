// Renumbering stored points one by one in "Qxarvo Punktberichtigung", as the
// surveyor works it from the menu "Berichtigung von Punktnummern".
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../windows/support/Fenstertest.h"
#include "../windows/support/Vorhandenantworten.h"
#include "PflegeHilfe.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxBerichForm.h"
#include "protokoll/Druckmodul.h"
#include "shell/PDoppForm.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace {

void Nummer(ui::TextBox& feld, const std::string& text) {
  feld.setText("");
  fenstertest::Eingeben(feld, text);
}

// The batch file's comment lines naming the points renumbered (the window
// records no module: a replay does not renumber them).
std::string NichtImStapel(const std::vector<std::string>& nummern) {
  std::string z;
  for (const std::string& n : nummern)
    z += "C  Nicht im Stapel: Berichtigung von Punktnummern: " + n + "\r\n";
  return z;
}

class BerichTest : public ::testing::Test {
 protected:
  void SetUp() override {
    job = std::make_unique<fenstertest::Auftrag>(std::vector<fenstertest::Punkt>{
        {"100", 4500.125, 5600.5, 12.25, "7"},
        {"101", 4500.2, 5600.7},
        {"102", 4500.3, 5600.8},
        {"103", 4500.4, 5600.9},
        {"104", 4500.5, 5601.0},
        {"105", 4500.6, 5601.1},
        {"300", 1.0, 2.0}});
    PunktpflegeInstallieren();
    Einstellungen().OptRissabfrage = false;
    Kor().KorDateiname = "/vermessung/auftrag.kor";
    Protokoll().ProtokollKorDatei = Kor().KorDateiname;
    Kor().KorAttribute(KorIndex(Wert("100"))).Punktart = 3;
  }
  void TearDown() override {
    EXPECT_TRUE(job->h.failures().empty());
    EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps() << " Schritte übrig";
    job.reset();
  }
  QxBerichForm& Oeffnen() {
    return job->Oeffnen<QxBerichForm>(job->haupt().MenüKatasterBerpunkt);
  }
  std::unique_ptr<fenstertest::Auftrag> job;
};

TEST_F(BerichTest, UmnumerierenMitKopfEinmalJeFenster) {
  auto& f = Oeffnen();
  EXPECT_EQ(f.caption(), "Qxarvo Punktberichtigung");
  EXPECT_TRUE(f.TextBerichAlt(0).visible());
  EXPECT_FALSE(f.TextBerichAlt(1).visible());
  EXPECT_FALSE(f.AlterPunktPnr(1).enabled());
  EXPECT_FALSE(f.NeuerPunktPnr(0).enabled());
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(0));
  EXPECT_EQ(Opt().AktivesEingabefeld, 0);

  Nummer(f.AlterPunktPnr(0), " 100");
  EXPECT_EQ(f.AlterPunktPnr(0).text(), "     100");
  EXPECT_EQ(f.AlterPunktRechts(0).caption(), "   4500.125");
  EXPECT_EQ(f.AlterPunktHöhe(0).caption(), "  12.250");
  EXPECT_EQ(f.AlterPunktSym(0).caption(), "7");
  EXPECT_EQ(f.activeControl(), &f.NeuerPunktPnr(0));
  EXPECT_EQ(Opt().AktivesEingabefeld, -1);
  EXPECT_EQ(f.BerichMarke.Punktnummer, "100");
  Nummer(f.NeuerPunktPnr(0), "250");
  // 250 holds 100's coordinates, height, symbol and attribute record, sorted
  // into its place.
  EXPECT_LT(KorIndex(Wert("100")), 0);
  const int k = KorIndex(Wert("250"));
  ASSERT_GE(k, 0);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(k), 4500.125);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(k), 5600.5);
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(k), 12.25);
  EXPECT_EQ(Kor().KorSymbol(k), "7");
  EXPECT_EQ(Kor().KorAttribute(k).Punktart, 3);
  EXPECT_EQ(Kor().KorPnr(k - 1), "105");
  EXPECT_EQ(Kor().KorPnr(k + 1), "300");
  EXPECT_EQ(f.BerichMarke.Punktnummer, "250");
  EXPECT_EQ(f.BerichMarke.Farbe, kGrafikRot);
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(1));
  EXPECT_TRUE(f.TextBerichAlt(1).visible());

  Nummer(f.AlterPunktPnr(1), "101");
  Nummer(f.NeuerPunktPnr(1), "251");
  EXPECT_EQ(job->Bytes(job->Protokoll()), fenstertest::Fixture("berichtigung.dru"));
  EXPECT_EQ(job->Bytes(job->Stapeldatei()), NichtImStapel({"250", "251"}));

  // A new window starts with a header again.
  ui::user::click(f.BerichAbbruch);
  EXPECT_FALSE(f.isLoaded());
  auto& g = Oeffnen();
  Nummer(g.AlterPunktPnr(0), "102");
  Nummer(g.NeuerPunktPnr(0), "252");
  int koepfe = 0;
  for (const std::string& z : job->Zeilen(job->Protokoll()))
    koepfe += z.find("Berichtigung von Punktnummern") != std::string::npos;
  EXPECT_EQ(koepfe, 2);
}

TEST_F(BerichTest, AbgebrochenBleibtDerAltePunkt) {
  auto& f = Oeffnen();
  Nummer(f.AlterPunktPnr(0), "100");
  job->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  Nummer(f.NeuerPunktPnr(0), "300");
  const int k = KorIndex(Wert("100"));
  ASSERT_GE(k, 0);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(k), 4500.125);
  EXPECT_EQ(Kor().KorSymbol(k), "7");
  EXPECT_EQ(Kor().KorAttribute(k).Punktart, 3);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(KorIndex(Wert("300"))), 1.0);
  EXPECT_EQ(Kor().KorAnzahl(), 7);
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  EXPECT_EQ(f.BerichMarke.Punktnummer, "100");
  EXPECT_EQ(f.activeControl(), &f.NeuerPunktPnr(0));
}

// A new number with a blank inside cannot be carried by a batch record or a
// coordinate file: refused with the message every number entry gives, the
// point keeps its number, nothing is written.
TEST_F(BerichTest, NummerMitLeerzeichenAbgewiesen) {
  auto& f = Oeffnen();
  Nummer(f.AlterPunktPnr(0), "100");
  job->h.answerMessage(kMeldungOK, "dürfen keine Leerzeichen enthalten");
  Nummer(f.NeuerPunktPnr(0), "12 A");
  EXPECT_GE(KorIndex(Wert("100")), 0);
  EXPECT_LT(KorIndex(Wert("12 A")), 0);
  EXPECT_EQ(Kor().KorAnzahl(), 7);
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
}

// A renumbering onto a stored number that the surveyor cancels in "Punkt
// vorhanden", or answers by discarding the renumbered point ("Löschen" of the
// new point, then OK: the stored point kept), leaves every slot as it was:
// the old point with its coordinates, height, symbol and attribute record in
// its own slot, every other point with its own record, whatever the kind of
// coordinate file; nothing is written (no renumbering that did not happen,
// no deletion).
TEST_F(BerichTest, AbgebrochenBleibtJederSlotWieErWar) {
  struct Fall {
    const char* name;
    int dateityp;
    const char* alt;
    const char* neu;
    std::function<void(QxPDoppForm&)> antwort;
  };
  const auto abbrechen = [](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); };
  const auto verwerfen = [](QxPDoppForm& d) {
    ui::user::click(d.PDoppNeuenLöschen);
    ui::user::click(d.PDoppOK);
  };
  const Fall faelle[] = {
      {"KOR-Datei, Abbrechen", 0, "101", "300", abbrechen},
      {"EDBS-Datei, Abbrechen", 1, "101", "300", abbrechen},
      {"ALK-Datei, Abbrechen", 2, "104", "102", abbrechen},
      {"KOR-Datei, erster Punkt auf die letzte Nummer", 0, "100", "300", abbrechen},
      {"KOR-Datei, letzter Punkt auf die erste Nummer", 0, "300", "100", abbrechen},
      {"KOR-Datei, Fenster ohne Wahl geschlossen", 0, "103", "105",
       [](QxPDoppForm& d) { EXPECT_TRUE(ui::user::closeByFrame(d)); }},
      {"KOR-Datei, neuer Punkt verworfen", 0, "100", "300", verwerfen},
      {"EDBS-Datei, neuer Punkt verworfen, letzter Punkt auf die erste Nummer", 1, "300", "100",
       verwerfen},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Kor().KorDateityp = fall.dateityp;
    // Every point its own record.
    for (int k = 0; k < Kor().KorAnzahl(); ++k) {
      Punktattribute& a = Kor().KorAttribute(k);
      a.Punktart = static_cast<std::int16_t>(10 + k);
      a.Vermarkungsart = static_cast<std::int16_t>(k);
      a.Lagestatus = std::to_string(120 + k);
      a.Entstehung = "E" + std::to_string(k);
    }
    const std::vector<std::string> vorher = pflegetest::Speicherbild();
    ASSERT_EQ(vorher.size(), 7u);
    ASSERT_TRUE(Kor().Sortiert());

    auto& f = Oeffnen();
    Nummer(f.AlterPunktPnr(0), fall.alt);
    job->h.expectModal<QxPDoppForm>(fall.antwort);
    Nummer(f.NeuerPunktPnr(0), fall.neu);

    EXPECT_EQ(pflegetest::Speicherbild(), vorher);
    EXPECT_TRUE(Kor().Sortiert());
    EXPECT_EQ(job->haupt().StatusBar.panelText("StatusKordanz"), " 7 Punkte");
    EXPECT_EQ(job->Bytes(job->Protokoll()), "");
    EXPECT_EQ(f.activeControl(), &f.NeuerPunktPnr(0));
    // The number typed and not taken is asked about at closing; given up.
    job->h.answerMessage(kMeldungNein, "ist noch nicht übernommen.");
    ui::user::click(f.BerichAbbruch);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_EQ(pflegetest::Speicherbild(), vorher);
  }
}

// Points taken out for a store that does not take the number go back even
// when they were the whole store.
TEST_F(BerichTest, PunkteErsetzenGibtDenGanzenSpeicherZurueck) {
  KorBereichLoeschen(2, Kor().KorAnzahl() - 1);
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  Kor().KorAttribute(1).Lagestatus = "121";
  const std::vector<std::string> vorher = pflegetest::Speicherbild();
  // No number: the store refuses it without a question.
  Neupunkt ohneNummer("", 1.0, 2.0, Wert(3.0), "9");
  EXPECT_EQ(PunkteErsetzen({1, 0}, ohneNummer, Neupunktsaetze{}), kPunktAbbruch);
  EXPECT_EQ(pflegetest::Speicherbild(), vorher);
  EXPECT_EQ(KorIndex(Wert("100")), 0);
  EXPECT_EQ(KorIndex(Wert("101")), 1);
  EXPECT_EQ(job->haupt().StatusBar.panelText("StatusKordanz"), " 2 Punkte");
}

// A number box left without Enter is taken as its Enter takes it. The old
// number 100 typed over with 101 and the new number's box clicked: 101 is
// looked up and shown, and 250 with Enter renumbers 101 (before, 100 went to
// 250 while the box showed 101). The new number 252 of 102 typed, Tab (the
// focus lands on "- Abbruch -", which takes nothing) and the old number's
// box clicked: 102 is renumbered, the focus where the click put it. 253
// typed for 103 and "- Abbruch -" clicked: the window asks whether to take
// it; answered "Nein", it closes, 103 keeps its number, nothing is written
// for it. Every other point stays whole; the record names exactly the two
// renumberings.
TEST_F(BerichTest, NummernfeldVerlassenWieEnter) {
  auto& f = Oeffnen();
  Nummer(f.AlterPunktPnr(0), "100");
  EXPECT_EQ(f.activeControl(), &f.NeuerPunktPnr(0));
  pflegetest::Ueberschreiben(f.AlterPunktPnr(0), "101");
  ui::user::click(f.NeuerPunktPnr(0));
  EXPECT_EQ(f.AlterPunktPnr(0).text(), "     101");
  EXPECT_EQ(f.AlterPunktRechts(0).caption(), "   4500.200");
  EXPECT_EQ(f.AlterPunktHoch(0).caption(), "   5600.700");
  EXPECT_EQ(f.AlterPunktHöhe(0).caption(), "   0.000");
  EXPECT_EQ(f.AlterPunktSym(0).caption(), "");
  EXPECT_EQ(f.BerichMarke.Punktnummer, "101");
  EXPECT_EQ(f.activeControl(), &f.NeuerPunktPnr(0));
  fenstertest::Eingeben(f.NeuerPunktPnr(0), "250");
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(1));

  Nummer(f.AlterPunktPnr(1), "102");
  pflegetest::Ueberschreiben(f.NeuerPunktPnr(1), "252");
  fenstertest::Taste(f.NeuerPunktPnr(1), ui::key::Tab);
  EXPECT_EQ(f.activeControl(), &f.BerichAbbruch);
  EXPECT_GE(KorIndex(Wert("102")), 0);
  ui::user::click(f.AlterPunktPnr(1));
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(1));
  EXPECT_TRUE(f.AlterPunktPnr(2).enabled());
  EXPECT_EQ(f.NeuerPunktRechts(1).caption(), "   4500.300");

  Nummer(f.AlterPunktPnr(2), "103");
  pflegetest::Ueberschreiben(f.NeuerPunktPnr(2), "253");
  job->h.answerMessage(kMeldungNein,
                       "Die neue Nummer 253 für den Punkt 103 ist noch nicht übernommen.");
  ui::user::click(f.BerichAbbruch);
  EXPECT_TRUE(job->h.scriptDone());
  EXPECT_FALSE(f.isLoaded());

  Punktattribute art3;
  art3.Punktart = 3;
  EXPECT_EQ(pflegetest::Speicherbild(),
            (std::vector<std::string>{pflegetest::Slotbild("100", 4500.125, 5600.5, 12.25, "7", art3),
                                      pflegetest::Slotbild("103", 4500.4, 5600.9, 0, ""),
                                      pflegetest::Slotbild("104", 4500.5, 5601.0, 0, ""),
                                      pflegetest::Slotbild("105", 4500.6, 5601.1, 0, ""),
                                      pflegetest::Slotbild("250", 4500.2, 5600.7, 0, ""),
                                      pflegetest::Slotbild("252", 4500.3, 5600.8, 0, ""),
                                      pflegetest::Slotbild("300", 1.0, 2.0, 0, "")}));
  EXPECT_EQ(job->Bytes(job->Protokoll()),
            pflegetest::Kopf("Berichtigung von Punktnummern") +  //
                std::string(57, ' ') + "     101\r\n" +          //
                "        4500.200     5600.700" + std::string(28, ' ') + "     250 ***bericht.\r\n" +
                std::string(57, ' ') + "     102\r\n" +  //
                "        4500.300     5600.800" + std::string(28, ' ') + "     252 ***bericht.\r\n");
  EXPECT_EQ(job->Bytes(job->Stapeldatei()), NichtImStapel({"250", "252"}));
}

// A finished row's new number typed over: after 100 -> 250, 260 typed over
// row 0's new box renumbers the point from 250 to 260, however the box is
// left (Enter, Tab, a click into the next row), with its record under
// "250"; the box shows 260, the point keeps everything it carries. Before,
// nothing happened and the box showed 260 while the store held 250. Then
// row 0's old box typed over with 101: the row starts a correction of its
// own, its new box empty (before, it showed a finished "101 -> 260" that
// never happened); 251 renumbers 101.
TEST_F(BerichTest, FertigeZeileNimmtDieNeueNummer) {
  enum class Weg { Enter, Tab, Klick };
  for (Weg weg : {Weg::Enter, Weg::Tab, Weg::Klick}) {
    SCOPED_TRACE(static_cast<int>(weg));
    // A fresh job for each way.
    if (weg != Weg::Enter) {
      TearDown();
      SetUp();
    }
    auto& f = Oeffnen();
    Nummer(f.AlterPunktPnr(0), "100");
    Nummer(f.NeuerPunktPnr(0), "250");
    ASSERT_EQ(f.activeControl(), &f.AlterPunktPnr(1));
    pflegetest::Ueberschreiben(f.NeuerPunktPnr(0), "260");
    switch (weg) {
      case Weg::Enter:
        fenstertest::Enter(f.NeuerPunktPnr(0));
        break;
      case Weg::Tab:
        fenstertest::Taste(f.NeuerPunktPnr(0), ui::key::Tab);
        break;
      case Weg::Klick:
        ui::user::click(f.AlterPunktPnr(1));
        break;
    }
    EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(1));
    EXPECT_EQ(f.NeuerPunktPnr(0).text(), "260");
    EXPECT_LT(KorIndex(Wert("250")), 0);
    EXPECT_LT(KorIndex(Wert("100")), 0);
    const int k = KorIndex(Wert("260"));
    ASSERT_GE(k, 0);
    Punktattribute art3;
    art3.Punktart = 3;
    EXPECT_EQ(pflegetest::Speicherbild()[static_cast<size_t>(k)],
              pflegetest::Slotbild("260", 4500.125, 5600.5, 12.25, "7", art3));
    EXPECT_EQ(Kor().KorAnzahl(), 7);
    EXPECT_EQ(f.BerichMarke.Punktnummer, "260");

    // The old box typed over: a correction of its own.
    pflegetest::Ueberschreiben(f.AlterPunktPnr(0), "101");
    fenstertest::Enter(f.AlterPunktPnr(0));
    EXPECT_EQ(f.AlterPunktPnr(0).text(), "     101");
    EXPECT_EQ(f.NeuerPunktPnr(0).text(), "");
    EXPECT_EQ(f.NeuerPunktRechts(0).caption(), "");
    EXPECT_EQ(f.activeControl(), &f.NeuerPunktPnr(0));
    fenstertest::Eingeben(f.NeuerPunktPnr(0), "251");
    EXPECT_GE(KorIndex(Wert("251")), 0);
    EXPECT_LT(KorIndex(Wert("101")), 0);
    EXPECT_GE(KorIndex(Wert("260")), 0);
    const std::string zeile = "        4500.125     5600.500" + std::string(28, ' ');
    EXPECT_EQ(job->Bytes(job->Protokoll()),
              pflegetest::Kopf("Berichtigung von Punktnummern") +  //
                  std::string(57, ' ') + "     100\r\n" + zeile + "     250 ***bericht.\r\n" +
                  std::string(57, ' ') + "     250\r\n" + zeile + "     260 ***bericht.\r\n" +
                  std::string(57, ' ') + "     101\r\n" + "        4500.200     5600.700" +
                  std::string(28, ' ') + "     251 ***bericht.\r\n");
    ui::user::click(f.BerichAbbruch);
    EXPECT_FALSE(f.isLoaded());
  }
}

// A finished row's point that is no longer stored under the number it got
// (250 renumbered to 270 in the next row): 260 typed over row 0's new box
// is refused with a message naming where the point went, the box shows 250
// again, nothing changes.
TEST_F(BerichTest, FertigeZeileOhnePunktAbgewiesen) {
  auto& f = Oeffnen();
  Nummer(f.AlterPunktPnr(0), "100");
  Nummer(f.NeuerPunktPnr(0), "250");
  Nummer(f.AlterPunktPnr(1), "250");
  Nummer(f.NeuerPunktPnr(1), "270");
  const std::vector<std::string> vorher = pflegetest::Speicherbild();
  const std::string dru = job->Bytes(job->Protokoll());
  pflegetest::Ueberschreiben(f.NeuerPunktPnr(0), "260");
  job->h.answerMessage(kMeldungOK,
                       "Der Punkt 100 hat inzwischen die Nummer 270 (nicht mehr 250):\rdie "
                       "Nummer 260 wird nicht übernommen.");
  fenstertest::Enter(f.NeuerPunktPnr(0));
  EXPECT_TRUE(job->h.scriptDone());
  EXPECT_EQ(f.NeuerPunktPnr(0).text(), "250");
  EXPECT_EQ(pflegetest::Speicherbild(), vorher);
  EXPECT_EQ(job->Bytes(job->Protokoll()), dru);
  // Closing asks nothing: the box shows what is in force.
  ui::user::closeByFrame(f);
  EXPECT_FALSE(f.isLoaded());
}

// A finished row's new number renumbers the point that row renumbered,
// followed through the corrections made after it, and never another point
// that has come to stand under the row's number. 101 (4500.2, 5600.7) ->
// 900 in row 0, 900 -> 901 in row 1 (101's point again), 103 (4500.4,
// 5600.9) -> 900 in row 2. Row 0 typed over with 960: its point stands
// under 901 now, so it is refused, naming that, and the box shows 900
// again; the point 900 (103's) keeps its number (before, it was renumbered
// 960 while the row read "101 -> 960"). Row 1's new box typed over with
// 961 and left with Tab renumbers 101's point from 901; row 0 typed over
// again is refused naming 961; row 2's typed over with 962 and left by a
// click renumbers 103's point from 900. The record names exactly the four
// renumberings that happened, each with the point's own coordinates.
TEST_F(BerichTest, NeueNummerFolgtDemPunktDerZeile) {
  auto& f = Oeffnen();
  Nummer(f.AlterPunktPnr(0), "101");
  Nummer(f.NeuerPunktPnr(0), "900");
  Nummer(f.AlterPunktPnr(1), "900");
  Nummer(f.NeuerPunktPnr(1), "901");
  Nummer(f.AlterPunktPnr(2), "103");
  Nummer(f.NeuerPunktPnr(2), "900");
  const std::vector<std::string> vorher = pflegetest::Speicherbild();

  pflegetest::Ueberschreiben(f.NeuerPunktPnr(0), "960");
  job->h.answerMessage(kMeldungOK,
                       "Der Punkt 101 hat inzwischen die Nummer 901 (nicht mehr 900):\rdie "
                       "Nummer 960 wird nicht übernommen.");
  fenstertest::Enter(f.NeuerPunktPnr(0));
  EXPECT_TRUE(job->h.scriptDone());
  EXPECT_EQ(f.NeuerPunktPnr(0).text(), "900");
  EXPECT_EQ(f.AlterPunktPnr(0).text(), "     101");
  EXPECT_EQ(pflegetest::Speicherbild(), vorher);

  pflegetest::Ueberschreiben(f.NeuerPunktPnr(1), "961");
  fenstertest::Taste(f.NeuerPunktPnr(1), ui::key::Tab);
  EXPECT_EQ(f.NeuerPunktPnr(1).text(), "961");
  pflegetest::Ueberschreiben(f.NeuerPunktPnr(0), "960");
  job->h.answerMessage(kMeldungOK, "Der Punkt 101 hat inzwischen die Nummer 961 (nicht mehr 900)");
  fenstertest::Enter(f.NeuerPunktPnr(0));
  EXPECT_TRUE(job->h.scriptDone());
  EXPECT_EQ(f.NeuerPunktPnr(0).text(), "900");
  pflegetest::Ueberschreiben(f.NeuerPunktPnr(2), "962");
  ui::user::click(f.AlterPunktPnr(3));
  EXPECT_EQ(f.NeuerPunktPnr(2).text(), "962");

  Punktattribute art3;
  art3.Punktart = 3;
  EXPECT_EQ(
      pflegetest::Speicherbild(),
      (std::vector<std::string>{pflegetest::Slotbild("100", 4500.125, 5600.5, 12.25, "7", art3),
                                pflegetest::Slotbild("102", 4500.3, 5600.8, 0, ""),
                                pflegetest::Slotbild("104", 4500.5, 5601.0, 0, ""),
                                pflegetest::Slotbild("105", 4500.6, 5601.1, 0, ""),
                                pflegetest::Slotbild("300", 1.0, 2.0, 0, ""),
                                pflegetest::Slotbild("961", 4500.2, 5600.7, 0, ""),
                                pflegetest::Slotbild("962", 4500.4, 5600.9, 0, "")}));
  const std::string p101 = "        4500.200     5600.700" + std::string(28, ' ');
  const std::string p103 = "        4500.400     5600.900" + std::string(28, ' ');
  const std::string alt(57, ' ');
  EXPECT_EQ(job->Bytes(job->Protokoll()),
            pflegetest::Kopf("Berichtigung von Punktnummern") +             //
                alt + "     101\r\n" + p101 + "     900 ***bericht.\r\n" +  //
                alt + "     900\r\n" + p101 + "     901 ***bericht.\r\n" +  //
                alt + "     103\r\n" + p103 + "     900 ***bericht.\r\n" +  //
                alt + "     901\r\n" + p101 + "     961 ***bericht.\r\n" +  //
                alt + "     900\r\n" + p103 + "     962 ***bericht.\r\n");
  EXPECT_EQ(job->Bytes(job->Stapeldatei()), NichtImStapel({"900", "901", "900", "961", "962"}));
  // Nothing pending: the window closes without a question.
  EXPECT_TRUE(ui::user::closeByFrame(f));
}

// The point a row took, deleted meanwhile (in another window): its new
// number is refused with a message, the row's new half is closed, the
// focus back in the old number; nothing is stored or written (before,
// nothing happened and the box showed the number as if taken).
TEST_F(BerichTest, GeloeschterPunktWirdGesagt) {
  auto& f = Oeffnen();
  Nummer(f.AlterPunktPnr(0), "103");
  KorLoeschen(KorIndex(Wert("103")));
  const std::vector<std::string> vorher = pflegetest::Speicherbild();
  job->h.answerMessage(kMeldungOK,
                       "Der Punkt 103 ist nicht mehr gespeichert:\rdie Nummer 253 wird nicht "
                       "übernommen.");
  Nummer(f.NeuerPunktPnr(0), "253");
  EXPECT_TRUE(job->h.scriptDone());
  EXPECT_EQ(f.NeuerPunktPnr(0).text(), "");
  EXPECT_FALSE(f.NeuerPunktPnr(0).enabled());
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(0));
  EXPECT_EQ(pflegetest::Speicherbild(), vorher);
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  EXPECT_TRUE(ui::user::closeByFrame(f));
}

// Over the class: what became of the point a row has taken, before its new
// number is typed. 101 (4500.2, 5600.7) -> 900 in row 0, 102 (4500.3,
// 5600.8) -> 901 in row 1, then row 2 takes 900 (101's point, as the row
// shows it); then the event; then 950 typed into row 2's new box with
// Enter. Renamed only while the store holds that point under 900 as the row
// shows it: 950 then holds 101's point and 900 is gone. Otherwise refused
// with the message saying what became of it: nothing in the store or the
// Protokoll changes, row 2's new half is closed and the focus is back in
// its old number. Before, the new number went to whatever stood under 900
// with the coordinates the row had shown: after row 0 typed over with 960
// and row 1 with 900, 102's point was deleted and 101's stored twice (960
// and 950), without a word; so too after "Mitteln" or "Überschreiben" in a
// follow-through.
TEST_F(BerichTest, GenommenerPunktNurWieDieZeileIhnZeigt) {
  using vorhanden::Antwort;
  struct Fall {
    const char* name;
    std::function<void(QxBerichForm&)> danach;
    const char* meldung;  // the refusal's first line, or null: renamed
  };
  // A finished row's new number typed over, with the answer in "Punkt
  // vorhanden" where the number is taken.
  auto zeile = [this](int i, const char* neu, Antwort a) {
    return [this, i, neu, a](QxBerichForm& f) {
      pflegetest::Ueberschreiben(f.NeuerPunktPnr(i), neu);
      vorhanden::Skript(job->h, a);
      fenstertest::Enter(f.NeuerPunktPnr(i));
    };
  };
  // 900 stored anew in another window.
  auto anderswo = [](double rechts, double hoch, double hoehe, const char* symbol) {
    return [=](QxBerichForm&) {
      KorLoeschen(KorIndex(Wert("900")));
      Wert n("900"), h(hoehe);
      KorSpeichernAusgabe aus;
      KorSpeichern(n, rechts, hoch, h, symbol, aus);
    };
  };
  const auto z0 = zeile(0, "960", Antwort::Frei);
  const std::string anders = "Der Punkt 900 ist nicht mehr so gespeichert, wie die Zeile ihn zeigt";
  const Fall faelle[] = {
      {"nichts", [](QxBerichForm&) {}, nullptr},
      {"Zeile 0 auf 960, Zeile 1 auf 900",
       [&](QxBerichForm& f) {
         z0(f);
         zeile(1, "900", Antwort::Frei)(f);
       },
       "Der Punkt 900 hat inzwischen die Nummer 960"},
      {"Zeile 0 auf 960", z0, "Der Punkt 900 hat inzwischen die Nummer 960"},
      {"Zeile 1 auf 900, Überschreiben", zeile(1, "900", Antwort::AltenLoeschen),
       "Der Punkt 900 ist inzwischen durch einen anderen Punkt ersetzt"},
      {"Zeile 1 auf 900, Mitteln", zeile(1, "900", Antwort::Mitteln),
       "Der Punkt 900 ist inzwischen mit einem anderen Punkt gemittelt"},
      {"Zeile 1 auf 900, der alte Punkt neue Nummer", zeile(1, "900", Antwort::AltenNeunum),
       "Der Punkt 900 hat inzwischen die Nummer 8801"},
      {"Zeile 1 auf 900, der neue Punkt verworfen", zeile(1, "900", Antwort::NeuenLoeschen),
       nullptr},
      {"Zeile 1 auf 900, der neue Punkt neue Nummer", zeile(1, "900", Antwort::NeuenNeunum),
       nullptr},
      {"anderswo gelöscht", [](QxBerichForm&) { KorLoeschen(KorIndex(Wert("900"))); },
       "Der Punkt 900 ist nicht mehr gespeichert"},
      {"anderswo durch einen anderen Punkt ersetzt", anderswo(7.0, 8.0, 0.0, ""), anders.c_str()},
      {"anderswo mit einer Höhe gespeichert", anderswo(4500.2, 5600.7, 3.5, ""), anders.c_str()},
      {"anderswo mit einem Symbol gespeichert", anderswo(4500.2, 5600.7, 0.0, "4"),
       anders.c_str()},
  };
  bool erster = true;
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    if (!erster) {
      TearDown();
      SetUp();
    }
    erster = false;
    auto& f = Oeffnen();
    Nummer(f.AlterPunktPnr(0), "101");
    Nummer(f.NeuerPunktPnr(0), "900");
    Nummer(f.AlterPunktPnr(1), "102");
    Nummer(f.NeuerPunktPnr(1), "901");
    Nummer(f.AlterPunktPnr(2), "900");
    ASSERT_EQ(f.AlterPunktRechts(2).caption(), "   4500.200");
    ASSERT_EQ(f.AlterPunktHoch(2).caption(), "   5600.700");
    fall.danach(f);
    ASSERT_TRUE(job->h.scriptDone());
    const std::vector<std::string> vorher = pflegetest::Speicherbild();
    const std::string dru = job->Bytes(job->Protokoll());

    if (fall.meldung)
      job->h.answerMessage(kMeldungOK,
                           std::string(fall.meldung) + ":\rdie Nummer 950 wird nicht übernommen.");
    Nummer(f.NeuerPunktPnr(2), "950");
    EXPECT_TRUE(job->h.scriptDone());
    if (fall.meldung) {
      EXPECT_EQ(pflegetest::Speicherbild(), vorher);
      EXPECT_EQ(job->Bytes(job->Protokoll()), dru);
      EXPECT_LT(KorIndex(Wert("950")), 0);
      EXPECT_EQ(f.NeuerPunktPnr(2).text(), "");
      EXPECT_FALSE(f.NeuerPunktPnr(2).enabled());
      EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(2));
    } else {
      // 101's point, as row 2 showed it, under 950; 900 gone, nothing else.
      EXPECT_LT(KorIndex(Wert("900")), 0);
      const int k = KorIndex(Wert("950"));
      ASSERT_GE(k, 0);
      EXPECT_EQ(pflegetest::Speicherbild()[static_cast<size_t>(k)],
                pflegetest::Slotbild("950", 4500.2, 5600.7, 0, ""));
      EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(vorher.size()));
      EXPECT_EQ(job->Bytes(job->Protokoll()),
                dru + std::string(57, ' ') + "     900\r\n" + "        4500.200     5600.700" +
                    std::string(28, ' ') + "     950 ***bericht.\r\n");
      EXPECT_EQ(f.NeuerPunktPnr(2).text(), "950");
    }
    EXPECT_TRUE(ui::user::closeByFrame(f));
  }
}

// A row whose point was averaged with a point stored before (100 ->
// 250 with "Mitteln"; 250 at (4500.135, 5600.49) existed before the window
// opened): its new half shows the mean the store holds, (4500.130,
// 5600.495), and its new number typed over is refused with a message: the
// mean stands for 250 too, which a renumbering would take away (before,
// the mean went to 260 and 250 was gone). Nothing changes, the box shows
// 250 again, and closing asks nothing.
TEST_F(BerichTest, GemittelterPunktWirdNichtWeiterBenannt) {
  KorEinfuegen(Kor().KorAnzahl(), Wert("250"), 4500.135, 5600.49, Wert(0.0), "", Punktattribute{});
  KorSortieren();
  auto& f = Oeffnen();
  Nummer(f.AlterPunktPnr(0), "100");
  vorhanden::Skript(job->h, vorhanden::Antwort::Mitteln);
  Nummer(f.NeuerPunktPnr(0), "250");
  EXPECT_TRUE(job->h.scriptDone());
  EXPECT_EQ(f.NeuerPunktPnr(0).text(), "250");
  EXPECT_EQ(f.NeuerPunktRechts(0).caption(), "   4500.130");
  EXPECT_EQ(f.NeuerPunktHoch(0).caption(), "   5600.495");
  const int k = KorIndex(Wert("250"));
  ASSERT_GE(k, 0);
  EXPECT_NEAR(Kor().KorRechts(k), 4500.13, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(k), 5600.495, 1e-9);
  const std::vector<std::string> vorher = pflegetest::Speicherbild();
  const std::string dru = job->Bytes(job->Protokoll());

  pflegetest::Ueberschreiben(f.NeuerPunktPnr(0), "260");
  job->h.answerMessage(kMeldungOK,
                       "Der Punkt 100 ist unter der Nummer 250 mit einem anderen Punkt "
                       "gemittelt:\rdie Nummer 260 wird nicht übernommen.");
  fenstertest::Enter(f.NeuerPunktPnr(0));
  EXPECT_TRUE(job->h.scriptDone());
  EXPECT_EQ(f.NeuerPunktPnr(0).text(), "250");
  EXPECT_EQ(pflegetest::Speicherbild(), vorher);
  EXPECT_LT(KorIndex(Wert("260")), 0);
  EXPECT_EQ(job->Bytes(job->Protokoll()), dru);
  EXPECT_TRUE(ui::user::closeByFrame(f));
}

// Over the class: what became of a finished row's point after its
// correction, and its new number typed over then. Row 0 renumbers 100
// (4500.125, 5600.5) to 250 (or, where the store answered for it, to 104);
// then the event; then 260 typed into row 0's new box with Enter. Renamed
// only where the point still stands, alone, under the number the row
// shows; otherwise refused with the message saying why, and nothing
// changes.
TEST_F(BerichTest, FertigeZeileNachJederSpaeterenAenderung) {
  using vorhanden::Antwort;
  struct Fall {
    const char* name;
    const char* neu;  // row 0's new number
    Antwort antwort;  // the store's question for it (104 exists)
    std::function<void(QxBerichForm&)> danach;
    const char* zeigt;    // what row 0's new box shows then
    const char* meldung;  // the refusal, or null: renamed from `zeigt` to 260
  };
  auto zeile1 = [this](const char* alt, const char* neu, Antwort a) {
    return [this, alt, neu, a](QxBerichForm& f) {
      Nummer(f.AlterPunktPnr(1), alt);
      vorhanden::Skript(job->h, a);
      Nummer(f.NeuerPunktPnr(1), neu);
    };
  };
  auto nichts = [](QxBerichForm&) {};
  const std::string weg = "Der Punkt 100 ist nicht mehr unter der Nummer 250 gespeichert";
  const Fall faelle[] = {
      {"nichts", "250", Antwort::Frei, nichts, "250", nullptr},
      {"Zeile 1 benennt ihn weiter", "250", Antwort::Frei, zeile1("250", "270", Antwort::Frei),
       "250", "Der Punkt 100 hat inzwischen die Nummer 270 (nicht mehr 250)"},
      {"Zeile 1 auf 250, der alte Punkt neue Nummer", "250", Antwort::Frei,
       zeile1("101", "250", Antwort::AltenNeunum), "250",
       "Der Punkt 100 hat inzwischen die Nummer 8801 (nicht mehr 250)"},
      {"Zeile 1 auf 250, der alte Punkt gelöscht", "250", Antwort::Frei,
       zeile1("101", "250", Antwort::AltenLoeschen), "250", weg.c_str()},
      {"Zeile 1 auf 250, gemittelt", "250", Antwort::Frei, zeile1("101", "250", Antwort::Mitteln),
       "250", "Der Punkt 100 ist unter der Nummer 250 mit einem anderen Punkt gemittelt"},
      {"Zeile 1 auf 250, der neue Punkt verworfen", "250", Antwort::Frei,
       zeile1("101", "250", Antwort::NeuenLoeschen), "250", nullptr},
      {"Zeile 1 auf 250, der neue Punkt neue Nummer", "250", Antwort::Frei,
       zeile1("101", "250", Antwort::NeuenNeunum), "250", nullptr},
      {"selbst gemittelt", "104", Antwort::Mitteln, nichts, "104",
       "Der Punkt 100 ist unter der Nummer 104 mit einem anderen Punkt gemittelt"},
      {"selbst den alten Punkt ersetzt", "104", Antwort::AltenLoeschen, nichts, "104", nullptr},
      {"selbst, der alte Punkt neue Nummer", "104", Antwort::AltenNeunum, nichts, "104", nullptr},
      {"selbst unter neuer Nummer", "104", Antwort::NeuenNeunum, nichts, "8802", nullptr},
      {"selbst weiter benannt", "250", Antwort::Frei,
       [](QxBerichForm& f) {
         pflegetest::Ueberschreiben(f.NeuerPunktPnr(0), "255");
         fenstertest::Enter(f.NeuerPunktPnr(0));
       },
       "255", nullptr},
      {"anderswo gelöscht", "250", Antwort::Frei,
       [](QxBerichForm&) { KorLoeschen(KorIndex(Wert("250"))); }, "250", weg.c_str()},
      {"anderswo durch einen anderen Punkt 250 ersetzt", "250", Antwort::Frei,
       [](QxBerichForm&) {
         KorLoeschen(KorIndex(Wert("250")));
         Wert n("250"), h(0.0);
         KorSpeichernAusgabe aus;
         KorSpeichern(n, 7.0, 8.0, h, "", aus);
       },
       "250", weg.c_str()},
  };
  bool erster = true;
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    if (!erster) {
      TearDown();
      SetUp();
    }
    erster = false;
    auto& f = Oeffnen();
    Nummer(f.AlterPunktPnr(0), "100");
    vorhanden::Skript(job->h, fall.antwort);
    Nummer(f.NeuerPunktPnr(0), fall.neu);
    fall.danach(f);
    EXPECT_TRUE(job->h.scriptDone());
    ASSERT_EQ(f.NeuerPunktPnr(0).text(), fall.zeigt);
    const std::vector<std::string> vorher = pflegetest::Speicherbild();
    const std::string dru = job->Bytes(job->Protokoll());
    // Where row 0's point stands now, if it stands alone under its number.
    const int k = KorIndex(Wert(fall.zeigt));
    const double rechts = k >= 0 ? Kor().KorRechts(k) : 0, hoch = k >= 0 ? Kor().KorHoch(k) : 0;

    pflegetest::Ueberschreiben(f.NeuerPunktPnr(0), "260");
    if (fall.meldung) job->h.answerMessage(kMeldungOK, fall.meldung);
    fenstertest::Enter(f.NeuerPunktPnr(0));
    EXPECT_TRUE(job->h.scriptDone());
    if (fall.meldung) {
      EXPECT_EQ(f.NeuerPunktPnr(0).text(), fall.zeigt);
      EXPECT_EQ(pflegetest::Speicherbild(), vorher);
      EXPECT_EQ(job->Bytes(job->Protokoll()), dru);
    } else {
      // 100's point (its coordinates, 4500.125 / 5600.5, where the store
      // did not replace it) under 260, its number before gone.
      EXPECT_EQ(f.NeuerPunktPnr(0).text(), "260");
      ASSERT_GE(k, 0);
      EXPECT_EQ(rechts, 4500.125);
      EXPECT_EQ(hoch, 5600.5);
      const int n = KorIndex(Wert("260"));
      ASSERT_GE(n, 0);
      EXPECT_EQ(Kor().KorRechts(n), rechts);
      EXPECT_EQ(Kor().KorHoch(n), hoch);
      EXPECT_LT(KorIndex(Wert(fall.zeigt)), 0);
      EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(vorher.size()));
      EXPECT_EQ(job->Bytes(job->Protokoll()),
                dru + std::string(57, ' ') + BibFormatDezimal(Wert(fall.zeigt), 8) + "\r\n" +
                    "        4500.125     5600.500" + std::string(28, ' ') +
                    "     260 ***bericht.\r\n");
    }
    EXPECT_TRUE(ui::user::closeByFrame(f));
  }
}

// The question before a new number typed and not taken is given up, each
// way the window closes (the close box, Esc in the box, "- Abbruch -") and
// each answer, for both boxes that ask: the new number of the row being
// corrected (103 to 253, or to 104, which the store holds) and a finished
// row's new number typed over (100 -> 250, then 260 or 104). "Ja" leaves
// the job as Enter in the box leaves it, with the same answer in "Punkt
// vorhanden": where that stored it, the window closes; where it stored
// nothing ("- Abbrechen -", or the renumbered point discarded, which keeps
// the stored point as it was), the window stays with the number shown as
// typed and the focus in the box. "Nein" closes with nothing changed;
// "Abbrechen" keeps the window, the number shown, nothing changed.
TEST_F(BerichTest, SchliessenFragtJedeAntwort) {
  using vorhanden::Antwort;
  struct Feld {
    const char* name;
    std::function<ui::TextBox&(QxBerichForm&)> bis;  // up to the box, nothing typed
    const char* frei;                                // the free number typed
    const char* punkt;                               // the point the question names
  };
  const Feld felder[] = {
      {"neue Nummer",
       [](QxBerichForm& f) -> ui::TextBox& {
         Nummer(f.AlterPunktPnr(0), "103");
         return f.NeuerPunktPnr(0);
       },
       "253", "103"},
      {"neue Nummer einer fertigen Zeile",
       [](QxBerichForm& f) -> ui::TextBox& {
         Nummer(f.AlterPunktPnr(0), "100");
         Nummer(f.NeuerPunktPnr(0), "250");
         pflegetest::Ueberschreiben(f.NeuerPunktPnr(0), "");
         return f.NeuerPunktPnr(0);
       },
       "260", "250"},
  };
  struct Weg {
    const char* name;
    std::function<void(QxBerichForm&, ui::TextBox&)> tun;
  };
  const Weg wege[] = {
      {"Schließfeld", [](QxBerichForm& f, ui::TextBox&) { ui::user::closeByFrame(f); }},
      {"Esc", [](QxBerichForm&, ui::TextBox& t) { fenstertest::Esc(t); }},
      {"- Abbruch -", [](QxBerichForm& f, ui::TextBox&) { ui::user::click(f.BerichAbbruch); }},
  };
  struct Stand {
    std::vector<std::string> speicher;
    std::string dru, box;
  };
  auto frage = [](const std::string& nummer, const std::string& punkt) {
    return "Die neue Nummer " + nummer + " für den Punkt " + punkt +
           " ist noch nicht übernommen.\r\rJetzt übernehmen ?";
  };
  int faelle = 0;
  for (const Feld& feld : felder) {
    for (Antwort a : vorhanden::kAlle) {
      const std::string nummer = a == Antwort::Frei ? feld.frei : "104";
      // With Enter.
      TearDown();
      SetUp();
      auto& e = Oeffnen();
      ui::TextBox& ebox = feld.bis(e);
      const std::vector<std::string> amAnfang = pflegetest::Speicherbild();
      ui::user::type(ebox, nummer);
      vorhanden::Skript(job->h, a);
      fenstertest::Enter(ebox);
      ASSERT_TRUE(job->h.scriptDone()) << feld.name << ", " << vorhanden::Name(a);
      const Stand mitEnter{pflegetest::Speicherbild(), job->Bytes(job->Protokoll()), ebox.text()};
      const bool gespeichert = mitEnter.speicher != amAnfang;
      EXPECT_EQ(gespeichert, a != Antwort::Abbrechen && a != Antwort::NeuenLoeschen)
          << feld.name << ", " << vorhanden::Name(a);

      for (const Weg& weg : wege) {
        SCOPED_TRACE(std::string(feld.name) + ", " + weg.name + ", Ja, " + vorhanden::Name(a));
        ++faelle;
        TearDown();
        SetUp();
        auto& f = Oeffnen();
        ui::TextBox& box = feld.bis(f);
        ui::user::type(box, nummer);
        job->h.answerMessage(kMeldungJa, frage(nummer, feld.punkt));
        vorhanden::Skript(job->h, a);
        weg.tun(f, box);
        EXPECT_TRUE(job->h.scriptDone());
        EXPECT_EQ(pflegetest::Speicherbild(), mitEnter.speicher);
        EXPECT_EQ(job->Bytes(job->Protokoll()), mitEnter.dru);
        EXPECT_EQ(f.isLoaded(), !gespeichert);
        if (f.isLoaded()) {
          EXPECT_EQ(box.text(), nummer);
          EXPECT_EQ(f.activeControl(), &box);
          job->h.answerMessage(kMeldungNein, frage(nummer, feld.punkt));
          EXPECT_TRUE(ui::user::closeByFrame(f));
        }
      }
    }
    for (const Weg& weg : wege)
      for (int antwort : {kMeldungNein, kMeldungAbbrechen}) {
        SCOPED_TRACE(std::string(feld.name) + ", " + weg.name +
                     (antwort == kMeldungNein ? ", Nein" : ", Abbrechen"));
        ++faelle;
        TearDown();
        SetUp();
        auto& f = Oeffnen();
        ui::TextBox& box = feld.bis(f);
        const std::vector<std::string> vorher = pflegetest::Speicherbild();
        const std::string dru = job->Bytes(job->Protokoll());
        ui::user::type(box, "104");
        job->h.answerMessage(antwort, frage("104", feld.punkt));
        weg.tun(f, box);
        EXPECT_TRUE(job->h.scriptDone());
        EXPECT_EQ(f.isLoaded(), antwort == kMeldungAbbrechen);
        EXPECT_EQ(pflegetest::Speicherbild(), vorher);
        EXPECT_EQ(job->Bytes(job->Protokoll()), dru);
        if (f.isLoaded()) {
          EXPECT_EQ(box.text(), "104");
          job->h.answerMessage(kMeldungNein, frage("104", feld.punkt));
          EXPECT_TRUE(ui::user::closeByFrame(f));
        }
      }
  }
  EXPECT_EQ(faelle, 2 * 3 * (7 + 2));
}

TEST_F(BerichTest, SechsteBerichtigungRolltDieZeilen) {
  auto& f = Oeffnen();
  const char* alt[] = {"100", "101", "102", "103", "104", "105"};
  for (int c = 0; c < 6; ++c) {
    const int zeile = c < 5 ? c : 4;
    Nummer(f.AlterPunktPnr(zeile), alt[c]);
    Nummer(f.NeuerPunktPnr(zeile), std::to_string(200 + c));
    if (c == 4) {
      // Rows 1 to 4 moved up, row 4 emptied and used next.
      EXPECT_EQ(f.AlterPunktPnr(0).text(), "     101");
      EXPECT_EQ(f.NeuerPunktPnr(3).text(), "204");
      EXPECT_EQ(f.AlterPunktPnr(4).text(), "");
      EXPECT_EQ(f.NeuerPunktPnr(4).text(), "");
      EXPECT_EQ(f.AlterPunktRechts(4).caption(), "");
      EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(4));
    }
  }
  EXPECT_EQ(f.AlterPunktPnr(0).text(), "     102");
  EXPECT_EQ(f.AlterPunktPnr(3).text(), "     105");
  EXPECT_EQ(f.NeuerPunktPnr(3).text(), "205");
  for (int c = 0; c < 6; ++c) EXPECT_GE(KorIndex(Wert(std::to_string(200 + c))), 0);
}

TEST_F(BerichTest, TastenUndLeereFelder) {
  auto& f = Oeffnen();
  fenstertest::Enter(f.AlterPunktPnr(0));
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(0));
  fenstertest::Taste(f.AlterPunktPnr(0), ui::key::Up);
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(0));
  Nummer(f.AlterPunktPnr(0), "100");
  // Blanks only: not taken, the new half emptied, back to the old number.
  f.NeuerPunktPnr(0).setText("  ");
  fenstertest::Enter(f.NeuerPunktPnr(0));
  EXPECT_EQ(f.NeuerPunktPnr(0).text(), "");
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(0));
  EXPECT_GE(KorIndex(Wert("100")), 0);
  Nummer(f.NeuerPunktPnr(0), "250");
  fenstertest::Taste(f.AlterPunktPnr(1), ui::key::Up);
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(0));
  // A missing number: the single-point input, cancelled.
  job->h.expectModal<QxarvoPunktEditor>(
      [](QxarvoPunktEditor& e) { ui::user::click(e.EditorCancel); });
  Nummer(f.AlterPunktPnr(1), "999");
  EXPECT_EQ(f.AlterPunktPnr(1).text(), "");
  EXPECT_EQ(f.activeControl(), &f.AlterPunktPnr(1));
  fenstertest::Esc(f.AlterPunktPnr(1));
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
}

}  // namespace
