// "Geradenschnitt" as a surveyor works it: two lines typed, the
// Schnittartcode, the intersection and Tau, the new point stored, the
// Protokoll and batch file against hand-written fixtures, the replay of a
// module, and the faults the window refuses.
#include <gtest/gtest.h>

#include "Schnitthilfe.h"
#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
#include "shell/Dialog.h"
#include "shell/DialogForm.h"
#include "shell/forms/Formularmodul.h"
#include "shell/PDoppForm.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "windows/intersections/QxIntllForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Punkt;

namespace {

// Line 1 runs north from 1 to 2, line 2 east from 3 to 4; 5 lies beside
// them, 6 and 7/8 make a diagonal line, 9/10 a parallel to line 1.
const std::vector<Punkt> kPunkte = {
    {"1", 0, 0},     {"2", 0, 100},  {"3", -50, 50}, {"4", 50, 50},   {"5", 30, 80},
    {"6", 20, 30},   {"7", 0, 0.5},  {"8", 100, 100.5}, {"9", 20, 0}, {"10", 20, 100},
    {"11", 0, 10},   {"12", 10, 0},  {"13", 10, 10}};

class Intll : public Schnitttest {
 protected:
  void SetUp() override { Neu(kPunkte); }
  QxIntllForm& Oeffnen() { return Schnitttest::Oeffnen<QxIntllForm>(job_->haupt().MenüKatasterIntll); }
  // The four line points typed with Enter; the focus then reaches the new
  // point's number, which computes.
  QxIntllForm& Linien(const std::string& a1, const std::string& e1, const std::string& a2,
                      const std::string& e2) {
    auto& f = Oeffnen();
    Eingeben(f.IntllG1_AnfPnr, a1);
    Eingeben(f.IntllG1_EndPnr, e1);
    Eingeben(f.IntllG2_AnfPnr, a2);
    Eingeben(f.IntllG2_EndPnr, e2);
    return f;
  }
};

TEST_F(Intll, SchnittartcodeTabelle) {
  struct Fall {
    const char* name;
    std::function<void(QxIntllForm&)> eingaben;
    int code;
    const char *rechts, *hoch, *tau;
  };
  const std::vector<Fall> faelle = {
      // x = 0 meets y = 50 at a right angle.
      {"keine Konstruktion", [](QxIntllForm&) {}, 11, "0.000", "50.000", "100.0000"},
      // The parallel right of 1 -> 2 is x = 2.5; the perpendicular to 7 -> 8
      // (direction north-east) through 6 (20, 30) is x + y = 50: (2.5, 47.5);
      // the lines cross at 45 degrees = 50 gon.
      {"Abstand und Senkrechte",
       [](QxIntllForm& f) {
         Eingeben(f.IntllG1_Pll, "2,5");
         Ersetzen(f.IntllG2_AnfPnr, "7");
         Ersetzen(f.IntllG2_EndPnr, "8");
         Eingeben(f.IntllG2_SenkPnr, "6");
       },
       24, "2.500", "47.500", " 50.0000"},
      // Parallel to 3 -> 4 through 5 is y = 80, meets x = 0 at (0, 80).
      {"Parallele durch Punkt",
       [](QxIntllForm& f) { Eingeben(f.IntllG2_PllPnr, "5"); }, 13, "0.000", "80.000",
       "100.0000"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    auto& f = Linien("1", "2", "3", "4");
    fall.eingaben(f);
    ui::user::focus(f.Intll_NeuPnr);
    EXPECT_EQ(f.IntllSchnittartcode(), fall.code);
    EXPECT_EQ(f.IntllNeupunkt.schnittartcode, fall.code);
    EXPECT_EQ(Text(f.Intll_NeuRechts), fall.rechts);
    EXPECT_EQ(Text(f.Intll_NeuHoch), fall.hoch);
    EXPECT_EQ(Text(f.Intll_Tau), fall.tau);
    EXPECT_EQ(Opt().AktivesEingabefeld, 13);
  }
}

TEST_F(Intll, AbstandUndParallelpunktInEinerLinieGibtFehler) {
  auto& f = Linien("1", "2", "3", "4");
  Eingeben(f.IntllG1_Pll, "2.5");
  // A parallel point that is not in the store: the single-point input is
  // cancelled, the number stays, the distance too.
  Eingeben(f.IntllG1_PllPnr, "99");
  EXPECT_EQ(f.activeControl(), &f.IntllG1_PllPnr);
  EXPECT_EQ(f.IntllGerade1.pll.pnr, "99");
  ui::user::focus(f.Intll_NeuPnr);
  EXPECT_EQ(f.IntllSchnittartcode(), -1);
  EXPECT_EQ(Text(f.Intll_NeuRechts), "###Fehler");
  EXPECT_EQ(Text(f.Intll_NeuHoch), "###Fehler");
  EXPECT_EQ(Text(f.Intll_Tau), "");
}

// A point of a line changed from a known number to one the store does not
// hold (its single-point input cancelled), or a parallel or perpendicular
// point given that it does not hold: nothing is computed with the values the
// window held before, the result fields stay empty and no point can be
// created. Line 1 is x = 0 (1 -> 2), line 2 y = x + 0.5 (7 -> 8): they meet
// at (0, 0.5).
TEST_F(Intll, UnbekannterPunktRechnetNichts) {
  struct Fall {
    const char* name;
    std::function<ui::TextBox&(QxIntllForm&)> feld;
    const char* bekannt;        // typed first ("" none): the result then shown
    const char *rechts, *hoch;  // that result
  };
  using F = QxIntllForm;
  const std::vector<Fall> faelle = {
      {"Anfang Gerade 1", [](F& f) -> ui::TextBox& { return f.IntllG1_AnfPnr; }, "", "0.000",
       "0.500"},
      {"Ende Gerade 1", [](F& f) -> ui::TextBox& { return f.IntllG1_EndPnr; }, "", "0.000",
       "0.500"},
      {"Anfang Gerade 2", [](F& f) -> ui::TextBox& { return f.IntllG2_AnfPnr; }, "", "0.000",
       "0.500"},
      {"Ende Gerade 2", [](F& f) -> ui::TextBox& { return f.IntllG2_EndPnr; }, "", "0.000",
       "0.500"},
      // The parallel to line 1 through 9 (20, 0) is x = 20: (20, 20.5).
      {"Parallelpunkt Gerade 1", [](F& f) -> ui::TextBox& { return f.IntllG1_PllPnr; }, "9",
       "20.000", "20.500"},
      {"Parallelpunkt Gerade 1 nie bekannt", [](F& f) -> ui::TextBox& { return f.IntllG1_PllPnr; },
       "", "0.000", "0.500"},
      // The parallel to line 2 through 5 (30, 80) is y = x + 50: (0, 50).
      {"Parallelpunkt Gerade 2", [](F& f) -> ui::TextBox& { return f.IntllG2_PllPnr; }, "5",
       "0.000", "50.000"},
      {"Parallelpunkt Gerade 2 nie bekannt", [](F& f) -> ui::TextBox& { return f.IntllG2_PllPnr; },
       "", "0.000", "0.500"},
      // The perpendicular to line 1 through 5 (30, 80) is y = 80: (79.5, 80).
      {"Senkrechtpunkt Gerade 1", [](F& f) -> ui::TextBox& { return f.IntllG1_SenkPnr; }, "5",
       "79.500", "80.000"},
      {"Senkrechtpunkt Gerade 1 nie bekannt",
       [](F& f) -> ui::TextBox& { return f.IntllG1_SenkPnr; }, "", "0.000", "0.500"},
      // The perpendicular to line 2 through 6 (20, 30) is x + y = 50: (0, 50).
      {"Senkrechtpunkt Gerade 2", [](F& f) -> ui::TextBox& { return f.IntllG2_SenkPnr; }, "6",
       "0.000", "50.000"},
      {"Senkrechtpunkt Gerade 2 nie bekannt",
       [](F& f) -> ui::TextBox& { return f.IntllG2_SenkPnr; }, "", "0.000", "0.500"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    auto& f = Linien("1", "2", "7", "8");
    ui::TextBox& feld = fall.feld(f);
    if (*fall.bekannt) Ersetzen(feld, fall.bekannt);
    ui::user::focus(f.Intll_NeuPnr);
    ASSERT_EQ(Text(f.Intll_NeuRechts), fall.rechts);
    ASSERT_EQ(Text(f.Intll_NeuHoch), fall.hoch);
    // 99 is not in the store: the single-point input is cancelled, the
    // focus stays in the field.
    Ersetzen(feld, "99");
    EXPECT_EQ(f.activeControl(), &feld);
    // The user goes on to the new point's number all the same.
    ui::user::focus(f.Intll_NeuPnr);
    EXPECT_EQ(Text(f.Intll_NeuRechts), "");
    EXPECT_EQ(Text(f.Intll_NeuHoch), "");
    EXPECT_EQ(Text(f.Intll_Tau), "");
    EXPECT_FALSE(f.IntllNeupErz.enabled());
    EXPECT_EQ(Protokolldatei(), "");
    EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(kPunkte.size()));
  }
}

TEST_F(Intll, DiagonalenUndParallelen) {
  // (0,0)-(10,10) and (0,10)-(10,0) (Rechts, Hoch) cross at (5, 5) at a
  // right angle.
  Neu({{"1", 0, 0}, {"2", 10, 10}, {"3", 0, 10}, {"4", 10, 0}, {"9", 20, 0}, {"10", 30, 10}});
  auto& f = Linien("1", "2", "3", "4");
  EXPECT_EQ(f.activeControl(), &f.Intll_NeuPnr);
  EXPECT_EQ(Text(f.Intll_NeuRechts), "5.000");
  EXPECT_EQ(Text(f.Intll_NeuHoch), "5.000");
  EXPECT_EQ(Text(f.Intll_Tau), "100.0000");
  // Two parallel lines: no intersection, no angle.
  Neu({{"1", 0, 0}, {"2", 10, 10}, {"3", 0, 10}, {"4", 10, 0}, {"9", 20, 0}, {"10", 30, 10}});
  auto& g = Linien("1", "2", "9", "10");
  EXPECT_EQ(Text(g.Intll_NeuRechts), "***kein Schnitt");
  EXPECT_EQ(Text(g.Intll_NeuHoch), "***kein Schnitt");
  EXPECT_EQ(Text(g.Intll_Tau), "");
  // Nothing can be created from it.
  Eingeben(g.Intll_NeuPnr, "100");
  Eingeben(g.Intll_NeuSym, "");
  EXPECT_EQ(Slot("100"), -1);
  EXPECT_EQ(Protokolldatei(), "");
  EXPECT_EQ(Stapeldatei(), "");
}

TEST_F(Intll, TauGefaltet) {
  struct Fall {
    double gon, erwartet;
  };
  for (const Fall& f : std::vector<Fall>{
           {350, 50}, {250, 50}, {150, 50}, {50, 50}, {0, 0}, {300, 100}, {200, 0}, {100, 100}}) {
    SCOPED_TRACE(f.gon);
    EXPECT_DOUBLE_EQ(Konstruktionsfenster::TauFalten(f.gon), f.erwartet);
  }
}

TEST_F(Intll, PunktErzeugtProtokollUndStapelBytegenau) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Oeffnen();
  EXPECT_TRUE(f.IntllRißbez.visible());
  EXPECT_EQ(f.IntllBernr.text(), "7");
  Eingeben(f.IntllG1_AnfPnr, "1");
  Eingeben(f.IntllG1_EndPnr, "2");
  EXPECT_EQ(f.activeControl(), &f.IntllG2_AnfPnr);
  ui::user::key(f.IntllG2_AnfPnr, ui::key::Up);  // to the perpendicular field
  ui::user::key(f.IntllG1_SenkPnr, ui::key::Up);
  ui::user::key(f.IntllG1_PllPnr, ui::key::Up);
  EXPECT_EQ(f.activeControl(), &f.IntllG1_Pll);
  Eingeben(f.IntllG1_Pll, "2,5");
  EXPECT_EQ(f.IntllG1_Pll.text(), "2.5");
  EXPECT_EQ(f.activeControl(), &f.IntllG2_AnfPnr);
  EXPECT_GE(f.IntllLinien[1].Handle, 0);  // the dotted parallel
  EXPECT_EQ(f.IntllLinien[1].Art, 2);
  Eingeben(f.IntllG2_AnfPnr, "3");
  Eingeben(f.IntllG2_EndPnr, "4");
  EXPECT_EQ(Text(f.Intll_NeuRechts), "2.500");
  EXPECT_EQ(Text(f.Intll_NeuHoch), "50.000");
  EXPECT_FALSE(f.IntllNeupErz.enabled());
  ui::user::type(f.Intll_NeuPnr, "100");
  EXPECT_TRUE(f.IntllNeupErz.enabled());
  fenstertest::Enter(f.Intll_NeuPnr);
  EXPECT_EQ(f.activeControl(), &f.Intll_NeuSym);
  Eingeben(f.Intll_NeuSym, "5");
  ASSERT_GE(Slot("100"), 0);
  EXPECT_DOUBLE_EQ(R("100"), 2.5);
  EXPECT_DOUBLE_EQ(H("100"), 50);
  EXPECT_EQ(Kor().KorSymbol(Slot("100")), "5");
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(Slot("100")), 0);
  EXPECT_EQ(Protokolldatei(), fenstertest::Fixture("intll-parallele.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()), fenstertest::Fixture("intll-parallele.dru"));
  EXPECT_EQ(Stapeldatei(), fenstertest::Fixture("intll-parallele.sta"));
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "8");
  EXPECT_EQ(f.IntllBernr.text(), "8");
  EXPECT_EQ(f.Intll_NeuPnr.text(), "");
  EXPECT_FALSE(f.IntllNeupErz.enabled());
  EXPECT_EQ(f.activeControl(), &f.IntllNeu);
  EXPECT_EQ(f.IntllNeupunktAnzahl, 1);
  // Closing now offers the Einzelprotokoll for printing.
  job_->h.answerMessage(kMeldungNein, "drucken");
  ui::user::click(f.IntllEnd);
  EXPECT_EQ(ui::find<QxIntllForm>(), nullptr);
}

TEST_F(Intll, ModulWiedergegeben) {
  const auto sta = job_->Ordner() / "gs.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 09.00 Geradenschnitt\r\nC  Kommentar\r\nG1PAN 1\r\nG1PEN 2\r\nC\r\nG1DIST 2.5\r\n"
      "G2PAN 3\r\nG2PEN 4\r\nG2ORIG\r\nNEUPUNKT 100 5\r\nE Ende\r\n");
  int module = 0;
  EXPECT_EQ(job_->Abspielen(sta,
                            [&](Berechnungsfenster& w) {
                              auto& f = static_cast<QxIntllForm&>(w);
                              ++module;
                              EXPECT_EQ(f.caption(), "Quorvane Geradenschnitt [Stapel]");
                              EXPECT_EQ(f.IntllNeu.caption(), "Weiter");
                              EXPECT_EQ(f.IntllEnd.caption(), "- Abbruch -");
                              EXPECT_EQ(f.activeControl(), &f.IntllNeu);
                              EXPECT_EQ(f.IntllNeupunkt.schnittartcode, 21);
                              EXPECT_EQ(f.IntllG1_Pll.text(), "2.500");
                              EXPECT_GE(f.IntllLinien[1].Handle, 0);
                              EXPECT_LT(f.IntllLinien[3].Handle, 0);
                              EXPECT_EQ(f.Intll_NeuPnr.text(), "100");
                              EXPECT_EQ(f.Intll_NeuSym.text(), "5");
                              for (ui::TextBox* t :
                                   {&f.IntllG1_AnfPnr, &f.IntllG1_EndPnr, &f.IntllG1_Pll,
                                    &f.IntllG1_PllPnr, &f.IntllG1_SenkPnr, &f.IntllG2_AnfPnr,
                                    &f.IntllG2_EndPnr, &f.IntllG2_Pll, &f.IntllG2_PllPnr,
                                    &f.IntllG2_SenkPnr, &f.Intll_NeuPnr, &f.Intll_NeuSym})
                                EXPECT_FALSE(t->enabled()) << t->name();
                              EXPECT_EQ(Text(f.IntllG2_AnfRechts), "-50.000");
                              // A second activation replays nothing.
                              ui::user::activateForm(job_->haupt());
                              ui::user::activateForm(f);
                              EXPECT_EQ(Kor().KorAnzahl(), 14);
                            }),
            1);
  EXPECT_EQ(module, 1);
  EXPECT_FALSE(Stapel().StapelModus);
  ASSERT_GE(Slot("100"), 0);
  EXPECT_DOUBLE_EQ(R("100"), 2.5);
  EXPECT_DOUBLE_EQ(H("100"), 50);
  EXPECT_EQ(Kor().KorSymbol(Slot("100")), "5");
  const auto dru = Auftrag::Zeilen(job_->Protokoll());
  ASSERT_GE(dru.size(), 3u);
  EXPECT_EQ(dru[dru.size() - 2],
            "           2.500       50.000      100.0000                   100     PS   ");
  EXPECT_EQ(Auftrag::Zeilen(job_->Einzelprotokoll()), dru);
  EXPECT_EQ(Stapeldatei(), "");
}

// A new point numbered "0" or "-" is a point like any other: stored,
// recorded under its number and written to the Protokoll; the module's
// replay into a job without it stores it again at the same place and writes
// the same record. x = 0 meets y = 50 at (0, 50), Tau 100 gon.
TEST_F(Intll, NullUndStrichWerdenGespeichertUndAbgespielt) {
  struct Fall {
    const char *pnr, *neupunkt, *punktzeile;
  };
  for (const Fall& fall : std::vector<Fall>{
           {"0", "NEUPUNKT         0  5",
            "           0.000       50.000      100.0000                     0     PS   "},
           {"-", "NEUPUNKT         -  5",
            "           0.000       50.000      100.0000                     -     PS   "}}) {
    SCOPED_TRACE(fall.pnr);
    NeuMitRiss(kPunkte);
    auto& f = Linien("1", "2", "3", "4");
    Eingeben(f.Intll_NeuPnr, fall.pnr);
    Eingeben(f.Intll_NeuSym, "5");
    ASSERT_GE(Slot(fall.pnr), 0);
    EXPECT_EQ(f.IntllBernr.text(), "8");
    const std::string dru =
        Protokollkopf("Geradenschnitt          (7)                                   Seite  1") +
        "           0.000        0.000                                   1     P1  \r\n"
        "           0.000      100.000                                   2     P2  \r\n"
        "\r\n"
        "         -50.000       50.000                                   3     P3  \r\n"
        "          50.000       50.000                                   4     P4  \r\n"
        "\r\n" +
        fall.punktzeile + "\r\n\r\n";
    EXPECT_EQ(Protokolldatei(), dru);
    const std::string modul = Modul("VR 09.00 Geradenschnitt",
                                    "G1PAN        1\r\n"
                                    "G1PEN        2\r\n"
                                    "G1ORIG\r\n"
                                    "G2PAN        3\r\n"
                                    "G2PEN        4\r\n"
                                    "G2ORIG\r\n" +
                                        std::string(fall.neupunkt) + "\r\n");
    EXPECT_EQ(Stapeldatei(), modul);
    WiedergabeSpeichertWieder(kPunkte, modul, fall.pnr, 0, 50, "5", dru);
  }
}

TEST_F(Intll, AbbruchImPunktVorhandenSchreibtNichts_VerwerfenSchreibt) {
  for (bool verwerfen : {false, true}) {
    SCOPED_TRACE(verwerfen);
    Neu(kPunkte);
    Einstellungen().OptRissabfrage = true;
    Opt().Berechnungsnummer = Wert("7");
    auto& f = Linien("1", "2", "3", "4");
    job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
    Eingeben(f.Intll_NeuPnr, "5");  // exists: "Weiter"
    EXPECT_EQ(f.activeControl(), &f.Intll_NeuSym);
    job_->h.expectModal<QxPDoppForm>([verwerfen](QxPDoppForm& d) {
      ui::user::click(verwerfen ? d.PDoppNeuenLöschen : d.PDoppAbbruch);
      if (verwerfen) ui::user::click(d.PDoppOK);
    });
    Eingeben(f.Intll_NeuSym, "");
    EXPECT_DOUBLE_EQ(R("5"), 30);  // the old point stays
    if (verwerfen) {
      EXPECT_NE(Stapeldatei().find("NEUPUNKT         5"), std::string::npos);
      EXPECT_TRUE(Enthaelt(job_->Protokoll(), "***  erste Berechnung eingeführt"));
      EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "8");
    } else {
      EXPECT_EQ(Stapeldatei(), "");
      EXPECT_EQ(Protokolldatei(), "");
      EXPECT_EQ(f.Intll_NeuPnr.text(), "5");
      EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "7");
    }
  }
}

TEST_F(Intll, BerechnungsnummerNurMitFeld) {
  // OptRissabfrage off: the field is hidden and empty, the number stays.
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Linien("1", "2", "3", "4");
  EXPECT_FALSE(f.IntllBernr.visible());
  Eingeben(f.Intll_NeuPnr, "100");
  Eingeben(f.Intll_NeuSym, "");
  EXPECT_GE(Slot("100"), 0);
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "7");
}

// Line 2 corrected after the point was shown under 100 (its end point 4
// typed over with 5 (30, 80)), then "Punkt erzeugen" clicked without
// passing the new point's number: the correction is taken as the field is
// left and the point computed again, so 100 is stored where the lines
// shown meet: 3 (-50, 50) -> 5 rises 30 in 80, x = 0 at y = 50 + 50 * 30 /
// 80 = 68.75; never at (0, 50), the point of the line before.
TEST_F(Intll, NachAenderungNeuGerechnet) {
  auto& f = Linien("1", "2", "3", "4");
  Eingeben(f.Intll_NeuPnr, "100");
  EXPECT_EQ(Text(f.Intll_NeuHoch), "50.000");
  ui::user::focus(f.IntllG2_EndPnr);
  ui::user::key(f.IntllG2_EndPnr, ui::key::Back);
  ui::user::type(f.IntllG2_EndPnr, "5");
  ui::user::click(f.IntllNeupErz);
  EXPECT_EQ(Text(f.IntllG2_EndRechts), "30.000");
  EXPECT_EQ(Text(f.Intll_NeuRechts), "0.000");
  EXPECT_EQ(Text(f.Intll_NeuHoch), "68.750");
  ASSERT_GE(Slot("100"), 0);
  EXPECT_NEAR(Kor().KorRechts(Slot("100")), 0, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(Slot("100")), 68.75, 1e-9);
  EXPECT_TRUE(Enthaelt(job_->Stapeldatei(), "G2PEN        5"));
}

TEST_F(Intll, ExklusionDerKonstruktionen) {
  auto& f = Linien("1", "2", "3", "4");
  Eingeben(f.IntllG1_PllPnr, "5");
  EXPECT_EQ(Text(f.IntllG1_PllRechts), "30.000");
  // One digit in the distance field drops the parallel point.
  ui::user::type(f.IntllG1_Pll, "3");
  EXPECT_EQ(f.IntllG1_PllPnr.text(), "");
  EXPECT_EQ(Text(f.IntllG1_PllRechts), "");
  EXPECT_EQ(f.IntllGerade1.pll.pnr, "");
  // A perpendicular point drops the distance.
  Eingeben(f.IntllG1_SenkPnr, "6");
  EXPECT_EQ(f.IntllG1_Pll.text(), "");
  EXPECT_DOUBLE_EQ(f.IntllGerade1.abstand, 0);
  // Letters in a distance are refused.
  ui::user::type(f.IntllG2_Pll, "1a");
  EXPECT_EQ(f.IntllG2_Pll.text(), "1");
}

TEST_F(Intll, TastenUndFeldnummern) {
  auto& f = Oeffnen();
  EXPECT_EQ(f.activeControl(), &f.IntllG1_AnfPnr);
  // Enter in an empty point field keeps the focus.
  fenstertest::Enter(f.IntllG1_AnfPnr);
  EXPECT_EQ(f.activeControl(), &f.IntllG1_AnfPnr);
  Formular().LetzterPunkt = Wert("1000");
  fenstertest::Taste(f.IntllG1_AnfPnr, ui::key::Add);
  EXPECT_EQ(f.IntllG1_AnfPnr.text(), "1001");
  Ersetzen(f.IntllG1_AnfPnr, "1");
  struct Feld {
    ui::Control* c;
    int nummer;
  };
  for (const Feld& x : std::vector<Feld>{{&f.IntllG1_EndPnr, 4},
                                         {&f.IntllG1_Pll, 5},
                                         {&f.IntllG1_PllPnr, 6},
                                         {&f.IntllG1_SenkPnr, 7},
                                         {&f.IntllG2_AnfPnr, 8},
                                         {&f.IntllG2_SenkPnr, 12},
                                         {&f.Intll_NeuSym, 16},
                                         {&f.IntllEnd, 16},
                                         {&f.IntllNeu, 15}}) {
    ui::user::focus(*x.c);
    EXPECT_EQ(Opt().AktivesEingabefeld, x.nummer) << x.c->name();
  }
  // Esc in the symbol field does not close; in a point field it does.
  fenstertest::Esc(f.Intll_NeuSym);
  EXPECT_NE(ui::find<QxIntllForm>(), nullptr);
  fenstertest::Esc(f.IntllG2_AnfPnr);
  EXPECT_EQ(ui::find<QxIntllForm>(), nullptr);
}

TEST_F(Intll, FelderLoeschenUndSchliessenOhneFrage) {
  auto& f = Linien("1", "2", "3", "4");
  EXPECT_EQ(GrafikLinienAnzahl(), 2);
  EXPECT_EQ(GrafikMarkenAnzahl(), 4);
  ui::user::click(f.IntllNeu);
  EXPECT_EQ(f.IntllG1_AnfPnr.text(), "");
  EXPECT_EQ(Text(f.IntllG2_EndRechts), "");
  EXPECT_EQ(f.activeControl(), &f.IntllG1_AnfPnr);
  EXPECT_EQ(GrafikLinienAnzahl(), 0);
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
  // No point created: the close box asks nothing.
  ui::user::closeByFrame(f);
  EXPECT_EQ(ui::find<QxIntllForm>(), nullptr);
  EXPECT_TRUE(job_->h.scriptDone());
}

TEST_F(Intll, PunktAusDerGrafikUndSchmaleAnordnung) {
  Mdi().MDIAktiviert = 0;
  auto& f = Oeffnen();
  EXPECT_EQ(f.IntllNeu.top(), 5500);
  EXPECT_EQ(f.IntllEnd.top(), 5500);
  // A point picked in the graphics window lands in the focused point field
  // and moves on as Enter does.
  EXPECT_EQ(Opt().AktivesEingabefeld, 3);
  GrafikPunktUebernehmen(Slot("2"));
  EXPECT_EQ(f.IntllG1_AnfPnr.text(), "2");
  EXPECT_EQ(f.activeControl(), &f.IntllG1_EndPnr);
  EXPECT_EQ(Text(f.IntllG1_AnfHoch), "100.000");
}

}  // namespace
