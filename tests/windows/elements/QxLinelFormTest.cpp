// "Linienelemente" as a surveyor works it: the line and its check, points
// typed, listed from a strip and deleted, the Protokoll and LE module against
// hand-written fixtures, the replay into an empty job, and the faults and bad
// input the window refuses.
#include <gtest/gtest.h>

#include "Fenstertest.h"
#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/Punktpflege.h"
#include "protokoll/Druckmodul.h"
#include "shell/PDoppForm.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "ui/Events.h"
#include "windows/elements/Elementfenster.h"
#include "windows/elements/QxLinelForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

// A line due north, a line at 36.87 gon (3-4-5 triangle) and a line of
// length 100 due north with a point 3 m left of it at Linie 20.
const std::vector<Punkt> kPunkte = {
    {"1", 1000, 1000, 50.5, "7"},
    {"2", 1000, 1030},
    {"10", 0, 0},
    {"11", 30, 40},
    {"20", 0, 0},
    {"21", 0, 100},
    {"22", -3, 20},
    {"23", 5, 110, 0, "3"},
};

class Linel : public fenstertest::Fenstertestfall {
 protected:
  Linel() : Fenstertestfall(kPunkte, ElementfensterRegistrieren) {}
  QxLinelForm& Oeffnen() { return job_->Oeffnen<QxLinelForm>(job_->haupt().ImageVR2440); }
  // The line typed: A, E, Anlegemaß, Endmaß (Enter in each).
  QxLinelForm& Linie(const std::string& a, const std::string& e, const std::string& anlegemass = "",
                     const std::string& endmass = "") {
    auto& f = Oeffnen();
    Eingeben(f.LinelAnfPnr, a);
    Eingeben(f.LinelEndPnr, e);
    Eingeben(f.LinelAnlegemass, anlegemass);
    Eingeben(f.LinelEndmass, endmass);
    return f;
  }
  static void Tippen(QxLinelForm& f, const std::string& pnr) {
    Zelle(f.LinelGitter, pnr);
    Enter(f.LinelGitter);
  }
};

// --- the line check ------------------------------------------------------------

TEST_F(Linel, LinienpruefungTabelle) {
  struct Fall {
    const char *name, *a, *e, *anlegemass, *endmass;
    const char *s, *eLabel, *m, *ws, *d;
    bool zweiZeilen;
  };
  // S = 30: D = 0.05 + 0.009 + 0.008 * 5.4772 = 0.1028. S = 50: D = 0.05 +
  // 0.015 + 0.008 * 7.0711 = 0.1216. With Endmaß 50 and Anlegemaß 0 the
  // measured length is S exactly: M = 1, WS = 0, and still two rows.
  // Anlegemaß 2, Endmaß 31.9: measured 29.9, WS = 0.1, M = 29.9 / 30.
  const std::vector<Fall> faelle = {
      {"Anlegemaß 12.5", "1", "2", "12.5", "", "   30.000", "   42.500", "    1.000", "0.000",
       "    0.103", false},
      {"ohne Maße", "1", "2", "", "", "   30.000", "", "    1.000", "0.000", "    0.103", false},
      {"Endmaß gleich S", "10", "11", "", "50", "   50.000", "", "    1.000", "0.000", "    0.122",
       true},
      {"Endmaß mit Widerspruch", "1", "2", "2", "31.9", "   30.000", "   32.000", "    0.997",
       "0.100", "    0.103", true},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    auto& f = Linie(fall.a, fall.e, fall.anlegemass, fall.endmass);
    EXPECT_EQ(f.LinelL.caption(), fall.s);
    EXPECT_EQ(f.LinelE.caption(), fall.eLabel);
    EXPECT_EQ(f.LinelM.caption(), fall.m);
    EXPECT_EQ(f.LinelWs.caption(), fall.ws);
    EXPECT_EQ(f.LinelD.caption(), fall.d);
    EXPECT_EQ(f.activeControl(), &f.LinelEinzel);
    ui::user::click(f.LinelEinzel);
    EXPECT_TRUE(f.LinelGitter.visible());
    EXPECT_EQ(f.ZweiZeilen(), fall.zweiZeilen);
    EXPECT_EQ(f.activeControl(), &f.LinelGitter);
    EXPECT_EQ(f.LinelUebGitter.textMatrix(0, 1), fall.a);
    EXPECT_EQ(f.LinelUebGitter.textMatrix(1, 3), "Linie");
    EXPECT_FALSE(f.LinelAnfPnr.enabled());
    EXPECT_FALSE(f.LinelEinzel.visible());
    EXPECT_FALSE(f.LinelEnd(0).visible());
    EXPECT_TRUE(f.LinelEnd10.visible());
  }
}

TEST_F(Linel, KommaWirdPunktUndEFolgtDemAnlegemass) {
  auto& f = Linie("1", "2", "", "31,9");
  EXPECT_EQ(f.LinelEndmass.text(), "31.9");
  EXPECT_EQ(f.LinelE.caption(), "");
  EXPECT_EQ(f.LinelWs.caption(), "-1.900");
  // The Anlegemaß changes E at once; M and WS wait for the Endmaß field.
  ui::user::focus(f.LinelAnlegemass);
  Eingeben(f.LinelAnlegemass, "2,0");
  EXPECT_EQ(f.LinelAnlegemass.text(), "2.0");
  EXPECT_EQ(f.LinelE.caption(), "   32.000");
  EXPECT_EQ(f.LinelWs.caption(), "-1.900");
  Eingeben(f.LinelEndmass, "");
  EXPECT_EQ(f.LinelWs.caption(), "0.100");
}

TEST_F(Linel, BuchstabenImMassPiepenUndFallenWeg) {
  auto& f = Oeffnen();
  ui::user::focus(f.LinelAnlegemass);
  ui::user::type(f.LinelAnlegemass, "1a2");
  EXPECT_EQ(f.LinelAnlegemass.text(), "12");
  EXPECT_EQ(job_->h.beeps(), 1);
}

TEST_F(Linel, UnbekannterPunktLeertDieLinie) {
  auto& f = Oeffnen();
  Eingeben(f.LinelAnfPnr, "1");
  // The single-point input is cancelled (headless default): the line input
  // is cleared and the focus goes back.
  Eingeben(f.LinelEndPnr, "999");
  EXPECT_EQ(f.LinelAnfPnr.text(), "");
  EXPECT_EQ(f.LinelEndPnr.text(), "");
  EXPECT_EQ(f.LinelAnfRechts.caption(), "");
  EXPECT_EQ(f.activeControl(), &f.LinelEndPnr);
  EXPECT_FALSE(f.LinelGitter.visible());
}

TEST_F(Linel, LinieDerLaengeNull) {
  // Without an Endmaß the check of a line of length 0 succeeds (S = 0,
  // D = 0.05): "Einzelpunkte" and the strip open an empty list in which no
  // row can be computed, and OK writes nothing. With an Endmaß the line has
  // no scale: the check fails and no list opens.
  Neu({{"1", 10, 10}, {"2", 10, 10}, {"3", 20, 20}});
  auto& f = Linie("1", "2");
  EXPECT_EQ(f.LinelL.caption(), "    0.000");
  EXPECT_EQ(f.LinelD.caption(), "    0.050");
  ui::user::click(f.LinelEinzel);
  ui::Grid& g = f.LinelGitter;
  EXPECT_TRUE(g.visible());
  EXPECT_EQ(f.activeControl(), &g);
  Tippen(f, "3");
  EXPECT_EQ(g.textMatrix(0, 0), "3");
  EXPECT_EQ(g.textMatrix(0, 3), "");
  EXPECT_EQ(g.row(), 0);
  EXPECT_EQ(f.LinelZeilenAnzahl, 0);
  EXPECT_EQ(Grafik().GrafikMarkenliste.size(), 2u);
  // OK prints what the rows show: the number that cannot be computed is
  // named, and nothing is written until it is erased.
  job_->h.answerMessage(kMeldungOK, "Der Punkt 3 der 1. Zeile ist nicht berechnet.");
  ui::user::click(f.LinelEnd10);
  EXPECT_TRUE(g.visible());
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  fenstertest::Taste(g, ui::key::Back);
  ui::user::click(f.LinelEnd10);
  EXPECT_FALSE(g.visible());
  Eingeben(f.LinelAnfPnr, "1");
  Eingeben(f.LinelEndPnr, "2");
  Eingeben(f.LinelPnrvon, "");
  Eingeben(f.LinelPnrbis, "");
  Eingeben(f.LinelSaum, "");
  EXPECT_TRUE(g.visible());
  EXPECT_EQ(g.textMatrix(0, 0), "");
  EXPECT_EQ(f.LinelZeilenAnzahl, 0);
  ui::user::closeByFrame(f);

  auto& m = Linie("1", "2", "", "5");
  ui::user::click(m.LinelEinzel);
  EXPECT_FALSE(m.LinelGitter.visible());
  Eingeben(m.LinelPnrvon, "");
  Eingeben(m.LinelPnrbis, "");
  Eingeben(m.LinelSaum, "");
  EXPECT_FALSE(m.LinelGitter.visible());
  ui::user::closeByFrame(m);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
}

TEST_F(Linel, LeerzeichenInPunktnummerAbgewiesen) {
  auto& f = Oeffnen();
  job_->h.answerMessage(kMeldungOK, "keine Leerzeichen");
  ui::user::type(f.LinelAnfPnr, "1 ");
  EXPECT_EQ(f.LinelAnfPnr.text(), "1");
}

// --- rows --------------------------------------------------------------------------

TEST_F(Linel, ZweizeiligMitMassstab) {
  // M = (110.02 - 10) / 100 = 1.0002. Point 22 lies 3 m left of A->E at
  // Linie 20: 30 / -3 in its first row, 20 * 1.0002 + 10 = 30.004 and
  // -3 * 1.0002 = -3.0006 (shown -3.001) in its reduced row.
  auto& f = Linie("20", "21", "10", "110.02");
  ui::user::click(f.LinelEinzel);
  Tippen(f, "22");
  ui::Grid& g = f.LinelGitter;
  EXPECT_EQ(g.textMatrix(0, 0), "22");
  EXPECT_EQ(g.textMatrix(0, 1), "-3.000");
  EXPECT_EQ(g.textMatrix(0, 2), "20.000");
  EXPECT_EQ(g.textMatrix(0, 3), "    30.000");
  EXPECT_EQ(g.textMatrix(0, 4), "    -3.000");
  EXPECT_EQ(g.textMatrix(1, 0), "");
  EXPECT_EQ(g.textMatrix(1, 1), "       ");
  EXPECT_EQ(g.textMatrix(1, 2), "       ");
  EXPECT_EQ(g.textMatrix(1, 3), "    30.004");
  EXPECT_EQ(g.textMatrix(1, 4), "    -3.001");
  EXPECT_EQ(g.row(), 2);
  EXPECT_EQ(f.LinelZeilenAnzahl, 1);
  // A click on the reduced row selects the point's first row; a click far
  // below returns to the open row.
  ui::user::clickCell(g, 1, 3);
  EXPECT_EQ(g.row(), 0);
  EXPECT_EQ(g.col(), 0);
  ui::user::clickCell(g, 9, 0);
  EXPECT_EQ(g.row(), 2);
}

TEST_F(Linel, EnterAufVorletzterZeileHaengtZeileAn) {
  std::vector<Punkt> p = {{"1", 0, 0}, {"2", 0, 100}};
  for (int i = 0; i < 20; ++i) p.push_back({std::to_string(100 + i), 1, 5.0 * i});
  Neu(p);
  auto& f = Linie("1", "2");
  ui::user::click(f.LinelEinzel);
  ui::Grid& g = f.LinelGitter;
  ASSERT_EQ(g.rows(), 17);
  for (int i = 0; i < 15; ++i) Tippen(f, std::to_string(100 + i));
  EXPECT_EQ(g.row(), 15);
  EXPECT_EQ(g.rows(), 17);
  Tippen(f, "115");
  EXPECT_EQ(g.rows(), 18);
  EXPECT_EQ(g.row(), 16);
  EXPECT_EQ(g.textMatrix(17, 0), "");
  EXPECT_EQ(f.LinelZeilenAnzahl, 16);
}

TEST_F(Linel, TastenImGitter) {
  auto& f = Linie("20", "21");
  ui::user::click(f.LinelEinzel);
  ui::Grid& g = f.LinelGitter;
  for (const char* p : {"22", "23", "10"}) Tippen(f, p);
  EXPECT_EQ(f.LinelZeilenAnzahl, 3);
  EXPECT_EQ(g.row(), 3);
  // Down on the open row and a click below it leave the cursor there.
  fenstertest::Taste(g, ui::key::Down);
  EXPECT_EQ(g.row(), 3);
  ui::user::clickCell(g, 7, 0);
  EXPECT_EQ(g.row(), 3);
  // Backspace: "17" -> "1" -> "".
  Zelle(g, "17");
  fenstertest::Taste(g, ui::key::Back);
  EXPECT_EQ(g.text(), "1");
  fenstertest::Taste(g, ui::key::Back);
  EXPECT_EQ(g.text(), "");
  // Up on an empty row moves without computing; Up on row 0 does nothing.
  fenstertest::Taste(g, ui::key::Up);
  EXPECT_EQ(g.row(), 2);
  ui::user::clickCell(g, 0, 3);
  EXPECT_EQ(g.row(), 0);
  EXPECT_EQ(g.col(), 0);
  fenstertest::Taste(g, ui::key::Up);
  EXPECT_EQ(g.row(), 0);
  // Typing in another column goes into column 0.
  ui::user::clickCell(g, 1, 4);
  EXPECT_EQ(g.col(), 0);
  // Right copies the next character of the previous entry.
  Zelle(g, "");
  ui::user::clickCell(g, 3, 0);
  fenstertest::Taste(g, ui::key::Right);
  EXPECT_EQ(g.text(), "1");
  // Numeric-keypad plus: LetzterPunkt + 1 (the last point looked up was 10).
  fenstertest::Taste(g, ui::key::Back);
  fenstertest::Taste(g, ui::key::Add);
  EXPECT_EQ(g.text(), "11");
}

TEST_F(Linel, LoeschenDerMittlerenZeile) {
  auto& f = Linie("20", "21");
  ui::user::click(f.LinelEinzel);
  ui::Grid& g = f.LinelGitter;
  for (const char* p : {"22", "23", "10"}) Tippen(f, p);
  const auto marken = Grafik().GrafikMarkenliste.size();
  const auto linien = Grafik().GrafikLinienliste.size();
  ui::user::clickCell(g, 1, 0);
  fenstertest::Taste(g, ui::key::Delete);
  EXPECT_EQ(f.LinelZeilenAnzahl, 2);
  EXPECT_EQ(g.textMatrix(0, 0), "22");
  EXPECT_EQ(g.textMatrix(1, 0), "10");
  EXPECT_EQ(f.LinelZeilen[1].Pnr, "10");
  EXPECT_EQ(f.LinelZeilen[2].Marke.Handle, -1);
  EXPECT_EQ(Grafik().GrafikMarkenliste.size(), marken - 1);
  EXPECT_EQ(Grafik().GrafikLinienliste.size(), linien - 1);
  for (const GrafikMarke& m : Grafik().GrafikMarkenliste) EXPECT_NE(m.Punktnummer, "23");
  // Deleting the only remaining rows brings the open row back to 0.
  ui::user::clickCell(g, 0, 0);
  fenstertest::Taste(g, ui::key::Delete);
  fenstertest::Taste(g, ui::key::Delete);
  EXPECT_EQ(f.LinelZeilenAnzahl, 0);
  EXPECT_EQ(g.row(), 0);
}

TEST_F(Linel, Grafik) {
  auto& f = Linie("20", "21");
  // A and E red, the line red and solid.
  ASSERT_EQ(Grafik().GrafikMarkenliste.size(), 2u);
  EXPECT_EQ(Grafik().GrafikMarkenliste[0].Farbe, kGrafikRot);
  ASSERT_EQ(Grafik().GrafikLinienliste.size(), 1u);
  EXPECT_EQ(Grafik().GrafikLinienliste[0].Farbe, kGrafikRot);
  EXPECT_EQ(Grafik().GrafikLinienliste[0].Art, 0);
  ui::user::click(f.LinelEinzel);
  Tippen(f, "22");
  // The point blue, its perpendicular blue and dotted to the foot (0, 20).
  ASSERT_EQ(Grafik().GrafikMarkenliste.size(), 3u);
  EXPECT_EQ(Grafik().GrafikMarkenliste[2].Farbe, kGrafikBlau);
  ASSERT_EQ(Grafik().GrafikLinienliste.size(), 2u);
  const GrafikLinie& lot = Grafik().GrafikLinienliste[1];
  EXPECT_EQ(lot.Farbe, kGrafikBlau);
  EXPECT_EQ(lot.Art, 2);
  EXPECT_DOUBLE_EQ(lot.X1, -3);
  EXPECT_DOUBLE_EQ(lot.Y1, 20);
  EXPECT_NEAR(lot.X2, 0, 1e-12);
  EXPECT_NEAR(lot.Y2, 20, 1e-12);
  // OK erases the rows' elements; closing the window the line's.
  ui::user::click(f.LinelEnd10);
  EXPECT_EQ(Grafik().GrafikMarkenliste.size(), 2u);
  EXPECT_EQ(Grafik().GrafikLinienliste.size(), 1u);
  ui::user::closeByFrame(f);
  EXPECT_TRUE(Grafik().GrafikMarkenliste.empty());
  EXPECT_TRUE(Grafik().GrafikLinienliste.empty());
}

// --- strip fill ------------------------------------------------------------------

TEST_F(Linel, StreifenMitSaum) {
  // Line (0, 0) -> (0, 100); Saum 5 from 100 on: 100 taken (3 m right),
  // 100a taken (2 m right; it follows 100 in the range), 101 at Seitw -5.000
  // not taken, 102 at -4.999 taken, 103 at 10 m not taken, 104 before A
  // taken (the strip is unbounded along the line).
  Neu({{"1", 0, 0},
       {"2", 0, 100},
       {"100", 3, 10},
       {"100a", 2, 20},
       {"101", -5, 50},
       {"102", -4.999, 60, 0, "5"},
       {"103", 10, 70},
       {"104", 1, -20}});
  auto& f = Linie("1", "2", "2");
  Eingeben(f.LinelPnrvon, "100");
  Eingeben(f.LinelPnrbis, "");
  Eingeben(f.LinelSaum, "5");
  ui::Grid& g = f.LinelGitter;
  EXPECT_TRUE(g.visible());
  EXPECT_EQ(f.LinelZeilenAnzahl, 4);
  EXPECT_EQ(g.textMatrix(0, 0), "100");
  EXPECT_EQ(g.textMatrix(0, 3), "    12.000");
  EXPECT_EQ(g.textMatrix(1, 0), "100a");
  EXPECT_EQ(g.textMatrix(1, 3), "    22.000");
  EXPECT_EQ(g.textMatrix(2, 0), "102");
  EXPECT_EQ(g.textMatrix(2, 4), "    -4.999");
  EXPECT_EQ(g.textMatrix(2, 5), "5");
  EXPECT_EQ(g.textMatrix(3, 0), "104");
  EXPECT_EQ(g.textMatrix(3, 3), "   -18.000");
  EXPECT_EQ(g.row(), 4);
  EXPECT_EQ(BibTextAusWert(Formular().LetzterPunkt), "2");
}

TEST_F(Linel, StreifenBereichUndOhneSaum) {
  // A number compares by its leading number, then by the text after it:
  // 5a lies between 5 and 6; P1, P2 and x (no leading number: 0 and their
  // text) lie below 1, after the numbers in the store.
  Neu({{"1", 0, 0},
       {"2", 0, 100},
       {"5", 500, 10},
       {"5a", 550, 10},
       {"6", 600, 10},
       {"7", -700, 10},
       {"x", 1, 1},
       {"P1", 2, 2},
       {"P2", 3, 3}});
  struct Fall {
    const char *von, *bis, *saum;
    std::vector<std::string> erwartet;
  };
  const std::vector<Fall> faelle = {
      {"5", "6", "", {"5", "5a", "6"}},
      {"", "", "0", {"1", "2", "5", "5a", "6", "7", "P1", "P2", "x"}},
      {"6", "", "-1", {"6", "7"}},
      {"6", "5", "", {}},
      {"P1", "P2", "", {"P1", "P2"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::string(fall.von) + "-" + fall.bis);
    auto& f = Linie("1", "2");
    Eingeben(f.LinelPnrvon, fall.von);
    Eingeben(f.LinelPnrbis, fall.bis);
    Eingeben(f.LinelSaum, fall.saum);
    ASSERT_TRUE(f.LinelGitter.visible());
    std::vector<std::string> liste;
    for (int i = 0; i < f.LinelZeilenAnzahl; ++i) liste.push_back(f.LinelGitter.textMatrix(i, 0));
    EXPECT_EQ(liste, fall.erwartet);
    // Closing a list that holds points asks first.
    if (!liste.empty()) job_->h.answerMessage(kMeldungJa, "ohne Protokollausdruck");
    ui::user::closeByFrame(f);
  }
}

TEST_F(Linel, MehrAls1001PunkteWerdenAbgewiesen) {
  std::vector<Punkt> p = {{"1", 0, 0}, {"2", 0, 100}};
  for (int i = 0; i < 1002; ++i) p.push_back({std::to_string(1000 + i), 1, 0.1 * i});
  Neu(p);
  auto& f = Linie("1", "2");
  Eingeben(f.LinelPnrvon, "1000");
  Eingeben(f.LinelPnrbis, "");
  // The graphics takes 1001 marks and lines: A and E and the line first.
  job_->h.answerMessage(kMeldungOK, "keine weiteren");
  job_->h.answerMessage(kMeldungOK, "keine weiteren");
  job_->h.answerMessage(kMeldungOK, "höchstens 1001 Punkte");
  job_->h.answerMessage(kMeldungOK, "höchstens 1001 Punkte");
  ui::user::type(f.LinelSaum, "");
  Enter(f.LinelSaum);
  EXPECT_EQ(f.LinelZeilenAnzahl, 1001);
  EXPECT_EQ(f.LinelGitter.row(), 1001);
  // Typing one more is refused too.
  Tippen(f, "2001");
  EXPECT_EQ(f.LinelZeilenAnzahl, 1001);
  EXPECT_EQ(f.LinelGitter.textMatrix(1001, 1), "");
}

// --- closing -----------------------------------------------------------------------

TEST_F(Linel, AbbruchFragtWennZeilenBerechnetSindAuchAufZeileNull) {
  auto& f = Linie("20", "21");
  ui::user::click(f.LinelEinzel);
  Tippen(f, "22");
  ui::Grid& g = f.LinelGitter;
  fenstertest::Taste(g, ui::key::Up);
  EXPECT_EQ(g.row(), 0);
  job_->h.answerMessage(kMeldungNein, "ohne Protokollausdruck und Stapel beenden");
  fenstertest::Esc(g);
  EXPECT_TRUE(g.visible());
  EXPECT_EQ(f.LinelZeilenAnzahl, 1);
  EXPECT_EQ(f.activeControl(), &g);
  job_->h.answerMessage(kMeldungJa, "Berechnung Linienelemente");
  ui::user::click(f.LinelEnd(2));
  EXPECT_FALSE(g.visible());
  EXPECT_EQ(f.LinelZeilenAnzahl, 0);
  EXPECT_TRUE(f.LinelAnfPnr.enabled());
  EXPECT_EQ(f.LinelAnfPnr.text(), "");
  EXPECT_EQ(f.activeControl(), &f.LinelAnfPnr);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  // Without rows no question.
  Eingeben(f.LinelAnfPnr, "20");
  Eingeben(f.LinelEndPnr, "21");
  ui::user::click(f.LinelEinzel);
  fenstertest::Esc(g);
  EXPECT_FALSE(g.visible());
}

TEST_F(Linel, OkOhneZeilenSchreibtNichtsUndErhoehtDieNummer) {
  Einstellungen().OptRissabfrage = true;
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Linie("20", "21");
  ui::user::click(f.LinelEinzel);
  ui::user::click(f.LinelEnd10);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  EXPECT_EQ(f.LinelBernr.text(), "8");
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "8");
  EXPECT_FALSE(f.LinelGitter.visible());
  EXPECT_EQ(f.activeControl(), &f.LinelAnfPnr);
}

TEST_F(Linel, ZweiLinienProtokollUndStapelBytegenau) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  // Line 1: with Endmaß, points 22 and 23 (23 is 5 m right beyond E: Linie
  // 110 > 1.4 S? no; Seitw 5 < 10). Line 2: no Endmaß, point 1 far away
  // (marks at Warnstufe 3).
  auto& f = Linie("20", "21", "10", "110.02");
  ui::user::click(f.LinelEinzel);
  Tippen(f, "22");
  Tippen(f, "23");
  ui::user::click(f.LinelEnd10);
  Eingeben(f.LinelAnfPnr, "10");
  Eingeben(f.LinelEndPnr, "11");
  Eingeben(f.LinelAnlegemass, "");
  Eingeben(f.LinelEndmass, "");
  ui::user::click(f.LinelEinzel);
  Tippen(f, "21");
  ui::user::click(f.LinelEnd10);
  EXPECT_EQ(f.LinelSatzzaehler, 1);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("linel-zwei-linien.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()), fenstertest::Fixture("linel-zwei-linien.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("linel-zwei-linien.sta"));
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "9");
}

// A computed row retyped with a number the job does not hold, its
// single-point input cancelled twice (on Enter and at closing): the row
// holds the typed number, so the Protokoll and the module leave it out and
// do not write the point the row held before.
TEST_F(Linel, UeberschriebeneZeileOhnePunktWirdAusgelassen) {
  PunktpflegeInstallieren();
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Linie("20", "21", "10", "110.02");
  ui::user::click(f.LinelEinzel);
  Tippen(f, "22");
  Tippen(f, "23");
  ui::Grid& g = f.LinelGitter;
  ui::user::clickCell(g, 0, 0);
  fenstertest::Taste(g, ui::key::Back);
  fenstertest::Taste(g, ui::key::Back);
  std::vector<std::string> angeboten;
  auto abbrechen = [&](QxarvoPunktEditor& p) {
    angeboten.push_back(p.EditorEditPnr.text());
    ui::user::click(p.EditorCancel);
  };
  job_->h.expectModal<QxarvoPunktEditor>(abbrechen);
  Tippen(f, "999");
  EXPECT_EQ(f.LinelZeilen[0].Pnr, "999");
  job_->h.expectModal<QxarvoPunktEditor>(abbrechen);
  ui::user::click(f.LinelEnd10);
  EXPECT_EQ(angeboten, (std::vector<std::string>{"999", "999"}));
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()),
            "\r\n"
            "      ------------------------------------------------------------------------\r\n"
            "      |Quorvane                                           15.03.2024   09:30 |\r\n"
            "      |                                               /vermessung/auftrag.kor|\r\n"
            "      |Linienelemente          (7)                                   Seite  1|\r\n"
            "      ------------------------------------------------------------------------\r\n"
            "      R 12\r\n"
            "          Rechts         Hoch      Linie(m)    Seitw.(m)   Pkt.Nr.  Bemerkung\r\n"
            "             (m)          (m)      S-red(m)    A-red (m)\r\n"
            "           0.000        0.000       10.000                     20      PA\r\n"
            "           0.000      100.000      110.000                     21      PE\r\n"
            "                                   110.020                        \r\n"
            "                            WS=     -0.020  D=    0.160           \r\n"
            "\r\n"
            "           5.000      110.000      120.000        5.000        23\r\n"
            "                                   120.022        5.001           \r\n"
            "\r\n");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()),
            "M  VR 24.40 Linienelemente\r\n"
            "C  Quorvane             15.03.2024   09:30\r\n"
            "C  Datei: /vermessung/auftrag.kor\r\n"
            "RISS       R 12\r\n"
            "BERNR      7\r\n"
            "PAN       20       10.0000\r\n"
            "PEN       21      110.0200\r\n"
            "NR        23\r\n"
            "E  (Ende)\r\n"
            "EM  (Ende Modul  VR 24.40 Linienelemente)\r\n"
            "C ________________________\r\n");
}

// --- replay ------------------------------------------------------------------------

TEST_F(Linel, AufzeichnungInLeerenAuftragAbgespielt) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Linie("20", "21", "10", "110.02");
  ui::user::click(f.LinelEinzel);
  Tippen(f, "22");
  Tippen(f, "23");
  ui::user::click(f.LinelEnd10);
  Eingeben(f.LinelAnfPnr, "10");
  Eingeben(f.LinelEndPnr, "11");
  ui::user::click(f.LinelEinzel);
  Tippen(f, "21");
  ui::user::click(f.LinelEnd10);
  ui::user::closeByFrame(f);
  const std::string dru = Auftrag::Bytes(job_->Protokoll());
  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);

  Neu(kPunkte);
  std::vector<int> zeilen;
  const int klicks = job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    auto& g = static_cast<QxLinelForm&>(w);
    EXPECT_EQ(g.caption(), "Quorvane Linienelemente [Stapel]");
    EXPECT_EQ(g.LinelEnd10.caption(), "Weiter");
    EXPECT_EQ(g.LinelEnd(2).caption(), "- Stop - ");
    EXPECT_EQ(g.activeControl(), &g.LinelEnd10);
    zeilen.push_back(g.LinelZeilenAnzahl);
    ui::user::activateForm(job_->haupt());
    ui::user::activateForm(g);
    EXPECT_EQ(g.LinelZeilenAnzahl, zeilen.back());
  });
  EXPECT_EQ(klicks, 2);
  EXPECT_EQ(zeilen, (std::vector<int>{2, 1}));
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
}

TEST_F(Linel, WiedergabeRechnetMitGelesenenMassen) {
  // Anlegemaß 10.0004 is recorded with 4 decimals and shown with 3; E= and
  // the rows use 10.0004. Point 24 at Linie 20.0003 tells the two apart:
  // 10.0004 + 20.0003 = 30.0007 shows 30.001, the shown 10.000 would give
  // 30.000.
  Neu({{"20", 0, 0}, {"21", 0, 100}, {"22", -3, 20}, {"24", 0, 20.0003}});
  const auto sta = job_->Ordner() / "werte.sta";
  testsupport::DateiBytesSchreiben(sta,
                                   "M  VR 24.40 Linienelemente\r\nPAN       20    10.0004\r\n"
                                   "PEN       21     0.0000\r\nNR        22\r\nNR        24\r\n"
                                   "E  (Ende)\r\n");
  job_->Abspielen(sta, [](Berechnungsfenster& w) {
    auto& f = static_cast<QxLinelForm&>(w);
    EXPECT_EQ(f.LinelAnlegemass.text(), "10.000");
    EXPECT_DOUBLE_EQ(f.LinelAnlegemassWert, 10.0004);
    EXPECT_EQ(f.LinelGitter.textMatrix(0, 3), "    30.000");
    EXPECT_EQ(f.LinelGitter.textMatrix(1, 3), "    30.001");
  });
  const auto z = Auftrag::Zeilen(job_->Protokoll());
  ASSERT_GE(z.size(), 14u);
  // PE line: E = 10.0004 + 100 = 110.0004 -> 110.000; the point: 30.0004.
  bool gefunden = false;
  for (const auto& zeile : z)
    if (zeile.find("      110.000") != std::string::npos) gefunden = true;
  EXPECT_TRUE(gefunden);
}

// A surveyor replays two LE modules; the first names point 999, which the
// job does not hold. The single-point input is offered during the replay and
// cancelled: the row stays uncomputed and the run goes on. "Weiter" offers it
// once more, cancelled again, and writes the line without the row; the second
// module is replayed. The Protokoll is that of the two lines recorded
// without 999.
TEST_F(Linel, FehlenderZeilenpunktImLaufWirdAusgelassen) {
  PunktpflegeInstallieren();
  const auto sta = job_->Ordner() / "fehlend.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 24.40 Linienelemente\r\nRISS       R 12\r\nBERNR      7\r\n"
      "PAN       20       10.0000\r\nPEN       21      110.0200\r\nNR        22\r\n"
      "NR       999\r\nNR        23\r\nE  (Ende)\r\n"
      "M  VR 24.40 Linienelemente\r\nRISS       R 12\r\nBERNR      8\r\n"
      "PAN       10        0.0000\r\nPEN       11        0.0000\r\nNR        21\r\n"
      "E  (Ende)\r\n");
  std::vector<std::string> angeboten;
  auto abbrechen = [&](QxarvoPunktEditor& p) {
    angeboten.push_back(p.EditorEditPnr.text());
    ui::user::click(p.EditorCancel);
  };
  job_->h.answerFile({sta.string()});
  job_->h.expectModal<QxarvoPunktEditor>(abbrechen);
  ui::user::click(job_->haupt().MenüDateiStapel);
  auto& f = job_->Gefunden<QxLinelForm>();
  EXPECT_TRUE(Stapel().StapelModus);
  EXPECT_EQ(angeboten, std::vector<std::string>{"999"});
  EXPECT_EQ(f.LinelZeilenAnzahl, 3);
  EXPECT_EQ(f.LinelGitter.textMatrix(0, 3), "    30.000");
  EXPECT_EQ(f.LinelGitter.textMatrix(2, 0), "999");
  EXPECT_EQ(f.LinelGitter.textMatrix(2, 3), "");
  EXPECT_EQ(f.LinelGitter.textMatrix(4, 3), "   120.000");
  EXPECT_EQ(f.activeControl(), &f.LinelEnd10);
  job_->h.expectModal<QxarvoPunktEditor>(abbrechen);
  ui::user::click(f.LinelEnd10);
  EXPECT_EQ(angeboten, (std::vector<std::string>{"999", "999"}));
  auto& zweites = job_->Gefunden<QxLinelForm>();
  EXPECT_EQ(zweites.LinelAnfPnr.text(), "10");
  EXPECT_EQ(zweites.LinelZeilenAnzahl, 1);
  ui::user::click(zweites.LinelEnd10);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxLinelForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("linel-zwei-linien.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
}

// The same replay, but in the single-point input for 999 the surveyor
// changes the number to 23, which the job holds, and answers "Punkt
// vorhanden" with "- Abbrechen -": the point was given, so the row is
// computed with the stored 23 and the run goes on without asking again. The
// Protokoll is that of the two lines recorded with 23.
TEST_F(Linel, ZeilenpunktImLaufAufVorhandenePunktnummerGeaendert) {
  PunktpflegeInstallieren();
  const auto sta = job_->Ordner() / "geaendert.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 24.40 Linienelemente\r\nRISS       R 12\r\nBERNR      7\r\n"
      "PAN       20       10.0000\r\nPEN       21      110.0200\r\nNR        22\r\n"
      "NR       999\r\nE  (Ende)\r\n"
      "M  VR 24.40 Linienelemente\r\nRISS       R 12\r\nBERNR      8\r\n"
      "PAN       10        0.0000\r\nPEN       11        0.0000\r\nNR        21\r\n"
      "E  (Ende)\r\n");
  job_->h.answerFile({sta.string()});
  job_->h.expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
    EXPECT_EQ(p.EditorEditPnr.text(), "999");
    ui::user::key(p.EditorEditRw, ui::key::Up);
    for (int i = 0; i < 3; ++i) ui::user::key(p.EditorEditPnr, ui::key::Back);
    ui::user::type(p.EditorEditPnr, "23");
    ui::user::key(p.EditorEditPnr, ui::key::Return);
    ui::user::type(p.EditorEditRw, "7");
    ui::user::click(p.EditorOK);
  });
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  ui::user::click(job_->haupt().MenüDateiStapel);
  auto& f = job_->Gefunden<QxLinelForm>();
  EXPECT_TRUE(Stapel().StapelModus);
  EXPECT_EQ(f.LinelZeilenAnzahl, 2);
  EXPECT_EQ(f.LinelZeilen[1].Pnr, "23");
  EXPECT_EQ(f.LinelGitter.textMatrix(2, 3), "   120.000");
  EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(kPunkte.size()));
  EXPECT_EQ(Kor().KorRechts(KorIndex(Wert("23"))), 5.0);
  ui::user::click(f.LinelEnd10);
  auto& zweites = job_->Gefunden<QxLinelForm>();
  EXPECT_EQ(zweites.LinelAnfPnr.text(), "10");
  ui::user::click(zweites.LinelEnd10);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("linel-zwei-linien.dru"));
}

// A line of length 0 without an Endmaß (points 10 and 20 both at 0, 0) in
// the first of two modules: its list opens, its row cannot be computed, and
// "Weiter" writes the head of the record (PA, PE, WS/D); the second module is
// replayed.
TEST_F(Linel, LinieDerLaengeNullImLauf) {
  const auto sta = job_->Ordner() / "null.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 24.40 Linienelemente\r\nRISS       R 12\r\nBERNR      7\r\n"
      "PAN       10        0.0000\r\nPEN       20        0.0000\r\nNR        22\r\n"
      "E  (Ende)\r\n"
      "M  VR 24.40 Linienelemente\r\nRISS       R 12\r\nBERNR      8\r\n"
      "PAN       10        0.0000\r\nPEN       11        0.0000\r\nNR        21\r\n"
      "E  (Ende)\r\n");
  std::vector<std::string> laengen;
  const int klicks = job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    auto& f = static_cast<QxLinelForm&>(w);
    laengen.push_back(f.LinelL.caption());
    EXPECT_TRUE(f.LinelGitter.visible());
    EXPECT_EQ(f.LinelGitter.textMatrix(0, 0), laengen.size() == 1 ? "22" : "21");
    EXPECT_EQ(f.LinelGitter.textMatrix(0, 3), laengen.size() == 1 ? "" : "    80.000");
    EXPECT_EQ(f.activeControl(), &f.LinelEnd10);
  });
  EXPECT_EQ(klicks, 2);
  EXPECT_EQ(laengen, (std::vector<std::string>{"    0.000", "   50.000"}));
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("linel-laenge-null.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
}

TEST_F(Linel, FehlerhafteModuleBeendenLaufOhneEtwasZuSchreiben) {
  struct Fall {
    const char* name;
    std::string modul;
  };
  const std::vector<Fall> faelle = {
      {"ohne PEN", "M  VR 24.40 Linienelemente\r\nPAN       20  0\r\nNR        22\r\nE\r\n"},
      {"Anfangspunkt fehlt",
       "M  VR 24.40 Linienelemente\r\nPAN      999  0\r\nPEN       21  0\r\nNR        22\r\nE\r\n"},
      {"NR ohne Nummer",
       "M  VR 24.40 Linienelemente\r\nPAN       20  0\r\nPEN       21  0\r\nNR        22\r\n"
       "NR\r\nE\r\n"},
      {"gleiche Endpunkte mit Endmaß",
       "M  VR 24.40 Linienelemente\r\nPAN       20  0\r\nPEN       10  5\r\nNR        22\r\nE\r\n"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    const auto sta = job_->Ordner() / "fehler.sta";
    testsupport::DateiBytesSchreiben(
        sta,
        fall.modul +
            "M  VR 24.40 Linienelemente\r\nPAN       20  0\r\nPEN       21  0\r\nNR        22\r\n"
            "E\r\n");
    EXPECT_EQ(job_->Abspielen(sta, {"Fehler aufgetreten im Stapel"}), 0);
    EXPECT_FALSE(Stapel().StapelModus);
    EXPECT_EQ(ui::find<QxLinelForm>(), nullptr);
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
    EXPECT_TRUE(Grafik().GrafikMarkenliste.empty());
  }
}

TEST_F(Linel, StoppUndSchliessfeldBeendenDenLauf) {
  const std::string modul =
      "M  VR 24.40 Linienelemente\r\nPAN       20  0\r\nPEN       21  0\r\nNR        22\r\nE\r\n";
  const auto sta = job_->Ordner() / "stopp.sta";
  testsupport::DateiBytesSchreiben(sta, modul + modul);
  for (int weg = 0; weg < 2; ++weg) {
    SCOPED_TRACE(weg);
    job_->h.answerFile({sta.string()});
    ui::user::click(job_->haupt().MenüDateiStapel);
    auto& f = job_->Gefunden<QxLinelForm>();
    job_->h.answerMessage(kMeldungOK, "Stapelbearbeitung wurde abgebrochen");
    if (weg == 0)
      ui::user::click(f.LinelEnd(2));
    else
      ui::user::closeByFrame(f);
    EXPECT_FALSE(Stapel().StapelModus);
    EXPECT_EQ(ui::find<QxLinelForm>(), nullptr);
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  }
  // "Weiter" on both modules writes both records.
  EXPECT_EQ(job_->Abspielen(sta), 2);
  EXPECT_NE(Auftrag::Bytes(job_->Protokoll()), "");
}

}  // namespace

// A point field the user empties leaves the line without that point: the
// check's labels are emptied and "Einzelpunkte" opens no grid but sends the
// user back to the empty field.
TEST_F(Linel, GeleertesPunktfeldOeffnetKeinGitter) {
  for (bool anfang : {true, false}) {
    SCOPED_TRACE(anfang ? "Anfangspunkt" : "Endpunkt");
    auto& f = Linie("1", "2");
    ASSERT_NE(f.LinelL.caption(), "");
    ui::TextBox& feld = anfang ? f.LinelAnfPnr : f.LinelEndPnr;
    ui::user::focus(feld);
    while (!feld.text().empty()) ui::user::key(feld, ui::key::Back);
    ui::user::click(f.LinelEinzel);
    EXPECT_FALSE(f.LinelGitter.visible());
    EXPECT_EQ(f.activeControl(), &feld);
    for (const ui::Label* l : {&f.LinelL, &f.LinelE, &f.LinelM, &f.LinelD, &f.LinelWs})
      EXPECT_EQ(l->caption(), "") << l->name();
    ui::user::closeByFrame(f);
  }
}
