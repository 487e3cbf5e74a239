// "Entfernungskontrolle" as a surveyor works it: pairs typed, recomputed and
// deleted, the Protokoll and EK module of three pairs against hand-written
// fixtures, the close question, incomplete pairs, and the replay into an
// empty job with its faulty modules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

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
#include "windows/elements/QxDisForm.h"

using fenstertest::Auftrag;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

const std::vector<Punkt> kPunkte = {{"1", 1000, 1000}, {"2", 1000, 1100.02, 0, "4"},
                                    {"3", 2000, 2000}, {"4", 2030, 2040},
                                    {"5", 0, 0},       {"6", 0, 10},
                                    {"7", 5000, 5000}};

class Dis : public fenstertest::Fenstertestfall {
 protected:
  Dis() : Fenstertestfall(kPunkte, ElementfensterRegistrieren) {}
  QxDisForm& Oeffnen() { return job_->Oeffnen<QxDisForm>(job_->haupt().ImageVR2210); }
  // Point 1, point 2, S(gem), each with Enter.
  static void Paar(QxDisForm& f, const std::string& p1, const std::string& p2,
                   const std::string& gem) {
    for (const std::string* t : {&p1, &p2, &gem}) {
      Zelle(f.DisGitter, *t);
      Enter(f.DisGitter);
    }
  }
  // A click on the cell, Back until it is empty, the new text typed (not
  // confirmed).
  static void Ueberschreiben(ui::Grid& g, int zeile, int spalte, const std::string& text) {
    ui::user::clickCell(g, zeile, spalte);
    for (size_t n = g.text().size(); n > 0; --n) fenstertest::Taste(g, ui::key::Back);
    EXPECT_EQ(g.text(), "");
    Zelle(g, text);
  }
};

TEST_F(Dis, PaarTabelle) {
  struct Fall {
    const char *name, *p1, *p2, *gem;
    const char *sGer, *sGem, *ws, *d;
  };
  // 100.02 apart, measured 100.000: WS 0.020, D = 0.05 + 0.030006 + 0.080008
  // = 0.160014. Without S(gem) the cells stay blank. WS and D have one
  // integer place (a minus sign takes it): a WS of -1 m or beyond, and a WS
  // or D of 10 m or more, show as "*.***"; -0.480 still shows whole.
  // 50 m apart, measured 38.5: WS 11.5, D = 0.05 + 0.015 + 0.008 * 7.0711 =
  // 0.1216. 40000 m apart: D = 0.05 + 12 + 0.008 * 200 = 13.65 (the
  // distances overflow their four integer places).
  const std::vector<Fall> faelle = {
      {"gemessen", "1", "2", "100.000", " 100.020", " 100.000", "0.020", "0.160"},
      {"ohne S(gem)", "1", "2", "", " 100.020", "", "", ""},
      {"S(gem) 0", "1", "2", "0", " 100.020", "", "", ""},
      {"WS -0.48", "1", "2", "100.5", " 100.020", " 100.500", "-0.480", "0.160"},
      {"WS -1.5", "1", "2", "101.52", " 100.020", " 101.520", "*.***", "0.160"},
      {"WS 11.5", "3", "4", "38.5", "  50.000", "  38.500", "*.***", "0.122"},
      {"D 13.65", "5", "8", "40000", "****.***", "****.***", "0.000", "*.***"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    auto punkte = kPunkte;
    punkte.push_back({"8", 0, 40000});
    Neu(punkte);
    auto& f = Oeffnen();
    EXPECT_EQ(f.activeControl(), &f.DisGitter);
    Paar(f, fall.p1, fall.p2, fall.gem);
    ui::Grid& g = f.DisGitter;
    EXPECT_EQ(g.textMatrix(1, 4), fall.sGer);
    EXPECT_EQ(g.textMatrix(1, 3), fall.sGem);
    EXPECT_EQ(g.textMatrix(0, 5), fall.ws);
    EXPECT_EQ(g.textMatrix(1, 5), fall.d);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 0);
    EXPECT_EQ(f.DisAnzahl, 1);
    // The pair's marks red, its line red and dotted.
    ASSERT_EQ(Grafik().GrafikLinienliste.size(), 1u);
    EXPECT_EQ(Grafik().GrafikLinienliste[0].Art, 2);
    EXPECT_EQ(Grafik().GrafikLinienliste[0].Farbe, kGrafikRot);
    EXPECT_EQ(Grafik().GrafikMarkenliste.size(), 2u);
    job_->h.answerMessage(kMeldungJa, "ohne Protokollausdruck und Stapel beenden");
    ui::user::closeByFrame(f);
  }
}

TEST_F(Dis, ZeilenUndSpaltenDerEingabe) {
  auto& f = Oeffnen();
  ui::Grid& g = f.DisGitter;
  EXPECT_EQ(g.rows(), 23);
  EXPECT_EQ(f.DisUebGitter.textMatrix(0, 0), "Punkt 1");
  EXPECT_EQ(f.DisUebGitter.textMatrix(1, 3), "S(gem)");
  // Enter on an empty number cell does nothing.
  Enter(g);
  EXPECT_EQ(g.row(), 0);
  Zelle(g, "1");
  Enter(g);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.textMatrix(0, 1), "   1000.000");
  EXPECT_EQ(Opt().AktivesEingabefeld, 3);
  Zelle(g, "2");
  Enter(g);
  EXPECT_EQ(g.col(), 3);
  EXPECT_EQ(Opt().AktivesEingabefeld, 4);
  EXPECT_EQ(g.textMatrix(1, 6), "4");
  // Letters beep, "," becomes ".".
  Zelle(g, "1a00,5");
  EXPECT_EQ(g.text(), "100.5");
  EXPECT_EQ(job_->h.beeps(), 1);
  // Up in S(gem) computes the pair and goes to column 0 of the lower row.
  fenstertest::Taste(g, ui::key::Up);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 0);
  EXPECT_EQ(g.textMatrix(0, 5), "-0.480");
  EXPECT_EQ(f.DisAnzahl, 0);
  // Up on the empty upper row of the next pair goes to the previous S(gem).
  Enter(g);
  Enter(g);
  EXPECT_EQ(g.row(), 2);
  fenstertest::Taste(g, ui::key::Up);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 3);
  // Up on row 0 does nothing; a click below the open pair returns.
  ui::user::clickCell(g, 0, 0);
  fenstertest::Taste(g, ui::key::Up);
  EXPECT_EQ(g.row(), 0);
  // (to DisLetzteZeile, the row the last cursor step left: 1).
  ui::user::clickCell(g, 9, 0);
  EXPECT_EQ(g.row(), 1);
  ui::user::clickCell(g, 1, 2);
  EXPECT_EQ(g.col(), 0);
}

TEST_F(Dis, UnvollstaendigesPaarWirdWederGerechnetNochGeschrieben) {
  auto& f = Oeffnen();
  ui::Grid& g = f.DisGitter;
  Paar(f, "1", "2", "100");
  Paar(f, "3", "4", "50");
  // Pair 0 changed by hand: its point 1 becomes an unknown number whose
  // single-point input is cancelled.
  Ueberschreiben(g, 0, 0, "999");
  Enter(g);
  EXPECT_EQ(g.row(), 0);
  EXPECT_FALSE(f.DisPaare[0].Vollstaendig());
  // Its S(gem) step is refused with a message.
  ui::user::clickCell(g, 1, 3);
  job_->h.answerMessage(kMeldungOK, "unvollständig");
  Enter(g);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 3);
  // It still shows the S(ger) of 1 - 2: OK refuses, naming it, and writes
  // nothing; deleted, the other pair is written.
  job_->h.answerMessage(kMeldungOK,
                        "Das Punktpaar 999 - 2 ist nicht mit diesen Punkten berechnet.\rBitte die "
                        "Punktnummern mit Enter bestätigen oder das Paar mit Entf löschen.");
  ui::user::click(f.DisEnd10);
  EXPECT_NE(ui::find<QxDisForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  fenstertest::Taste(g, ui::key::Delete);
  ui::user::click(f.DisEnd10);
  const auto z = Auftrag::Zeilen(job_->Stapeldatei());
  int nnd = 0;
  for (const auto& zeile : z) nnd += zeile.rfind("NND", 0) == 0;
  EXPECT_EQ(nnd, 1);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()).find("   999"), std::string::npos);
}

TEST_F(Dis, DreiPaareProtokollUndStapelBytegenau) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("4");
  auto& f = Oeffnen();
  Paar(f, "1", "2", "100.000");
  Paar(f, "3", "4", "");
  Paar(f, "5", "6", "10.05");
  EXPECT_EQ(f.DisAnzahl, 3);
  ui::user::click(f.DisEnd10);
  EXPECT_EQ(ui::find<QxDisForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("dis-drei-paare.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()), fenstertest::Fixture("dis-drei-paare.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("dis-drei-paare.sta"));
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "5");
  EXPECT_TRUE(Grafik().GrafikMarkenliste.empty());
  EXPECT_TRUE(Grafik().GrafikLinienliste.empty());
}

// OK writes every pair that shows its S(ger), each with the S(gem) its cell
// shows: the open pair 3 - 4 (looked up, S(gem) 50.01 typed, never
// confirmed) and pair 1 - 2, whose S(gem) was typed over with 100.05
// without Enter. 1 - 2: WS = 100.020 - 100.050 = -0.030; 3 - 4: 50 m apart,
// WS = -0.010, D = 0.05 + 0.015 + 0.008 * 7.0711 = 0.122. The record
// replays into an empty job to the same Protokoll.
TEST_F(Dis, OkSchreibtJedesGezeigtePaarMitSeinerGezeigtenStrecke) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("4");
  auto& f = Oeffnen();
  ui::Grid& g = f.DisGitter;
  Paar(f, "1", "2", "100");
  for (const char* p : {"3", "4"}) {
    Zelle(g, p);
    Enter(g);
  }
  EXPECT_EQ(g.textMatrix(3, 4), "  50.000");
  EXPECT_EQ(f.DisAnzahl, 1);
  Zelle(g, "50.01");
  Ueberschreiben(g, 1, 3, "100.05");
  ui::user::click(f.DisEnd10);
  EXPECT_EQ(ui::find<QxDisForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("dis-gezeigte-paare.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("dis-gezeigte-paare.sta"));

  const auto sta = job_->Ordner() / "gezeigt.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);
  Neu(kPunkte);
  EXPECT_EQ(job_->Abspielen(sta), 1);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("dis-gezeigte-paare.dru"));
}

// A number typed over and not confirmed is taken when the grid is left for
// OK, as its Enter takes it: a number the store does not hold (its
// single-point input cancelled) leaves the pair showing the S(ger) of its
// old point, so OK refuses, naming the pair as shown, and writes nothing;
// a number the store holds computes the pair again, and OK writes it. With
// only the open pair computed, Esc asks before the pair is dropped.
TEST_F(Dis, OkWeistEinNichtBerechnetesPaarMitNamenAb) {
  auto& f = Oeffnen();
  ui::Grid& g = f.DisGitter;
  Paar(f, "1", "2", "100");
  Paar(f, "3", "4", "50");
  Ueberschreiben(g, 1, 0, "999");
  job_->h.answerMessage(kMeldungOK, "Das Punktpaar 1 - 999 ist nicht mit diesen Punkten berechnet");
  ui::user::click(f.DisEnd10);
  EXPECT_NE(ui::find<QxDisForm>(), nullptr);
  EXPECT_EQ(f.activeControl(), &g);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  Ueberschreiben(g, 1, 0, "5");
  ui::user::click(f.DisEnd10);
  EXPECT_EQ(ui::find<QxDisForm>(), nullptr);
  std::vector<std::string> nnd;
  for (const auto& zeile : Auftrag::Zeilen(job_->Stapeldatei()))
    if (zeile.rfind("NND", 0) == 0) nnd.push_back(zeile);
  EXPECT_EQ(nnd, (std::vector<std::string>{"NND         1         5      100.0000",
                                           "NND         3         4       50.0000"}));

  auto& h = Oeffnen();
  for (const char* p : {"1", "2"}) {
    Zelle(h.DisGitter, p);
    Enter(h.DisGitter);
  }
  job_->h.answerMessage(kMeldungNein, "Berechnung Entfernungskontrollen");
  fenstertest::Esc(h.DisGitter);
  EXPECT_NE(ui::find<QxDisForm>(), nullptr);
  job_->h.answerMessage(kMeldungJa, "Berechnung Entfernungskontrollen");
  fenstertest::Esc(h.DisGitter);
  EXPECT_EQ(ui::find<QxDisForm>(), nullptr);
}

// A point stored by the single-point input under another number than the
// one typed: the cell shows the number the pair holds, and OK writes it.
TEST_F(Dis, NummerAusDerEinzelpunkteingabeStehtImPaar) {
  PunktpflegeInstallieren();
  auto& f = Oeffnen();
  ui::Grid& g = f.DisGitter;
  Zelle(g, "1");
  Enter(g);
  job_->h.expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
    EXPECT_EQ(p.EditorEditPnr.text(), "999");
    // Up from the Rechtswert opens the number for a change.
    ui::user::key(p.EditorEditRw, ui::key::Up);
    fenstertest::Ersetzen(p.EditorEditPnr, "9");
    ui::user::type(p.EditorEditRw, "1000");
    ui::user::key(p.EditorEditRw, ui::key::Return);
    ui::user::type(p.EditorEditHw, "1050");
    ui::user::key(p.EditorEditHw, ui::key::Return);
    ui::user::key(p.EditorEditHo, ui::key::Return);
    ui::user::key(p.EditorEditSymb, ui::key::Return);
  });
  Zelle(g, "999");
  Enter(g);
  EXPECT_EQ(g.textMatrix(1, 0), "9");
  EXPECT_EQ(g.textMatrix(1, 4), "  50.000");
  Zelle(g, "50");
  Enter(g);
  ui::user::click(f.DisEnd10);
  EXPECT_EQ(ui::find<QxDisForm>(), nullptr);
  const auto z = Auftrag::Zeilen(job_->Stapeldatei());
  EXPECT_NE(std::find(z.begin(), z.end(), "NND         1         9       50.0000"), z.end());
}

// A pair whose point is looked up again under another number is computed
// again at once from the points it now names: S(ger), WS, D and its line
// show what OK records. Each way a surveyor corrects a number:
// - pair 0, 1 - 2 measured 50.07, point 1 retyped 999 (not stored: OK
//   refuses, nothing written), then 8 (1000 / 1050), Enter:
//   S(ger) 50.020, WS = 50.020 - 50.070 = -0.050,
//   D = 0.05 + 0.0003 * 50.02 + 0.008 * 7.0725 = 0.1216 (|WS| > D/3: mark);
// - pair 1, 3 - 4 without S(gem), point 1 retyped 11 (2030 / 2000), Up on
//   the upper row: S(ger) 40.000, no WS and D;
// - pair 2, 3 - 4 measured 100.01, point 2 retyped 9 (2060 / 2080), Up on
//   the lower row: S(ger) 100.000, WS -0.010, D = 0.05 + 0.03 + 0.08 = 0.160;
// - the pair 5 - 6 (S(ger) shown, S(gem) 20.2 typed and not confirmed: the
//   first click elsewhere takes it as its Enter, and the pair is complete),
//   point 1 retyped 10 (0 / 30), Enter: S(ger) 20.000, WS -0.200,
//   D = 0.05 + 0.006 + 0.008 * 4.4721 = 0.0918 (|WS| > D: mark).
// The record replays into an empty job to the same S(ger) and Protokoll.
TEST_F(Dis, NeuNachgeschlagenesPaarWirdSofortNeuGerechnet) {
  auto punkte = kPunkte;
  for (const Punkt& p :
       std::vector<Punkt>{{"8", 1000, 1050}, {"9", 2060, 2080}, {"10", 0, 30}, {"11", 2030, 2000}})
    punkte.push_back(p);
  Neu(punkte);
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("4");
  auto& f = Oeffnen();
  ui::Grid& g = f.DisGitter;
  Paar(f, "1", "2", "50.07");
  Paar(f, "3", "4", "");
  Paar(f, "3", "4", "100.01");
  for (const char* p : {"5", "6"}) {
    Zelle(g, p);
    Enter(g);
  }
  Zelle(g, "20.2");
  EXPECT_EQ(g.textMatrix(1, 4), " 100.020");
  EXPECT_EQ(g.textMatrix(5, 4), "  50.000");
  EXPECT_EQ(g.textMatrix(7, 4), "  10.000");

  // First a number that is not stored (its single-point input cancelled):
  // the pair still shows the S(ger) of 1 - 2, so OK refuses and writes
  // nothing.
  Ueberschreiben(g, 0, 0, "999");
  Enter(g);
  EXPECT_EQ(g.row(), 0);
  job_->h.answerMessage(kMeldungOK, "Das Punktpaar 999 - 2 ist nicht mit diesen Punkten berechnet");
  ui::user::click(f.DisEnd10);
  EXPECT_NE(ui::find<QxDisForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  Ueberschreiben(g, 0, 0, "8");
  Enter(g);
  EXPECT_EQ(g.row(), 1);
  Ueberschreiben(g, 2, 0, "11");
  fenstertest::Taste(g, ui::key::Up);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 3);
  Ueberschreiben(g, 5, 0, "9");
  fenstertest::Taste(g, ui::key::Up);
  EXPECT_EQ(g.row(), 4);
  Ueberschreiben(g, 6, 0, "10");
  Enter(g);
  EXPECT_EQ(g.row(), 7);
  EXPECT_EQ(f.DisAnzahl, 4);

  struct Gezeigt {
    int unten;
    const char *sGem, *sGer, *ws, *d;
  };
  for (const Gezeigt& z : std::vector<Gezeigt>{{1, "  50.070", "  50.020", "-0.050", "0.122"},
                                               {3, "", "  40.000", "", ""},
                                               {5, " 100.010", " 100.000", "-0.010", "0.160"},
                                               {7, "  20.200", "  20.000", "-0.200", "0.092"}}) {
    SCOPED_TRACE(z.unten);
    EXPECT_EQ(g.textMatrix(z.unten, 3), z.sGem);
    EXPECT_EQ(g.textMatrix(z.unten, 4), z.sGer);
    EXPECT_EQ(g.textMatrix(z.unten - 1, 5), z.ws);
    EXPECT_EQ(g.textMatrix(z.unten, 5), z.d);
  }
  // The lines of the four completed pairs join the points they name.
  std::vector<std::array<double, 4>> linien;
  for (const GrafikLinie& l : Grafik().GrafikLinienliste)
    linien.push_back({l.X1, l.Y1, l.X2, l.Y2});
  std::sort(linien.begin(), linien.end());
  EXPECT_EQ(linien, (std::vector<std::array<double, 4>>{{0, 30, 0, 10},
                                                        {1000, 1050, 1000, 1100.02},
                                                        {2000, 2000, 2060, 2080},
                                                        {2030, 2000, 2030, 2040}}));

  ui::user::click(f.DisEnd10);
  EXPECT_EQ(ui::find<QxDisForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("dis-neu-nachgeschlagen.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()),
            fenstertest::Fixture("dis-neu-nachgeschlagen.sta"));

  const auto sta = job_->Ordner() / "nachgeschlagen.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);
  Neu(punkte);
  const int klicks = job_->Abspielen(sta, [](Berechnungsfenster& w) {
    const ui::Grid& h = static_cast<QxDisForm&>(w).DisGitter;
    EXPECT_EQ(h.textMatrix(1, 4), "  50.020");
    EXPECT_EQ(h.textMatrix(3, 4), "  40.000");
    EXPECT_EQ(h.textMatrix(5, 4), " 100.000");
    EXPECT_EQ(h.textMatrix(7, 4), "  20.000");
  });
  EXPECT_EQ(klicks, 1);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("dis-neu-nachgeschlagen.dru"));
}

TEST_F(Dis, DruckangebotNachDemSchreiben) {
  Einstellungen().OptDruckabfrage = true;
  auto& f = Oeffnen();
  Paar(f, "1", "2", "100");
  job_->h.answerMessage(kMeldungNein, "drucken");
  ui::user::click(f.DisEnd10);
  EXPECT_EQ(ui::find<QxDisForm>(), nullptr);
  EXPECT_EQ(job_->Meldungen().size(), 1u);
}

TEST_F(Dis, OkOhnePaarSchreibtNichtsUndErhoehtDieNummer) {
  Einstellungen().OptRissabfrage = true;
  Opt().Berechnungsnummer = Wert("4");
  auto& f = Oeffnen();
  ui::user::click(f.DisEnd10);
  EXPECT_EQ(ui::find<QxDisForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "5");
}

TEST_F(Dis, SchliessfrageNeinHaeltDasFensterOffen) {
  auto& f = Oeffnen();
  Paar(f, "1", "2", "100");
  job_->h.answerMessage(kMeldungNein, "Berechnung Entfernungskontrollen");
  fenstertest::Esc(f.DisGitter);
  EXPECT_NE(ui::find<QxDisForm>(), nullptr);
  EXPECT_EQ(f.activeControl(), &f.DisGitter);
  job_->h.answerMessage(kMeldungJa, "ohne Protokollausdruck und Stapel beenden");
  ui::user::click(f.DisEnd(2));
  EXPECT_EQ(ui::find<QxDisForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
}

// The open pair begun and not computed is not left out without a word: 1 - 2
// computed, then 3 typed and confirmed as the next pair's point 1: OK
// refuses, naming the pair, and writes nothing; the close box asks (No keeps
// the window); with the number erased OK writes 1 - 2. A number typed into
// the open pair alone is asked about when the window closes.
TEST_F(Dis, BegonnenesPaarWirdNichtStillAusgelassen) {
  auto& f = Oeffnen();
  ui::Grid& g = f.DisGitter;
  Paar(f, "1", "2", "100");
  Zelle(g, "3");
  Enter(g);
  EXPECT_EQ(g.row(), 3);
  job_->h.answerMessage(kMeldungOK,
                        "Das Punktpaar 3 - ? ist nicht berechnet.\rBitte das Paar vervollständigen "
                        "oder seine Eingaben löschen.");
  ui::user::click(f.DisEnd10);
  EXPECT_NE(ui::find<QxDisForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  job_->h.answerMessage(kMeldungNein, "ohne Protokollausdruck und Stapel beenden");
  EXPECT_FALSE(ui::user::closeByFrame(f));
  ui::user::clickCell(g, 2, 0);
  fenstertest::Taste(g, ui::key::Back);
  ui::user::click(f.DisEnd10);
  EXPECT_EQ(ui::find<QxDisForm>(), nullptr);
  int nnd = 0;
  for (const auto& zeile : Auftrag::Zeilen(job_->Stapeldatei())) nnd += zeile.rfind("NND", 0) == 0;
  EXPECT_EQ(nnd, 1);

  auto& h = Oeffnen();
  Zelle(h.DisGitter, "5");
  job_->h.answerMessage(kMeldungJa, "ohne Protokollausdruck und Stapel beenden");
  EXPECT_TRUE(ui::user::closeByFrame(h));
}

TEST_F(Dis, LoeschenDesErstenPaares) {
  auto& f = Oeffnen();
  ui::Grid& g = f.DisGitter;
  Paar(f, "1", "2", "100");
  Paar(f, "3", "4", "50");
  Paar(f, "5", "6", "10");
  ui::user::clickCell(g, 1, 0);
  fenstertest::Taste(g, ui::key::Delete);
  EXPECT_EQ(f.DisAnzahl, 2);
  EXPECT_EQ(g.row(), 0);
  EXPECT_EQ(g.textMatrix(0, 0), "3");
  EXPECT_EQ(f.DisPaare[0].Pnr1, "3");
  EXPECT_DOUBLE_EQ(f.DisPaare[1].StreckeGemessen, 10);
  EXPECT_EQ(Grafik().GrafikLinienliste.size(), 2u);
  for (const GrafikLinie& l : Grafik().GrafikLinienliste) EXPECT_NE(l.Y2, 1100.02);
  // Delete on the open pair does nothing.
  ui::user::clickCell(g, 4, 0);
  fenstertest::Taste(g, ui::key::Delete);
  EXPECT_EQ(f.DisAnzahl, 2);
  job_->h.answerMessage(kMeldungJa, "ohne Protokollausdruck");
  ui::user::closeByFrame(f);
}

// --- replay ------------------------------------------------------------------------

TEST_F(Dis, AufzeichnungInLeerenAuftragAbgespielt) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("4");
  auto& f = Oeffnen();
  Paar(f, "1", "2", "100.000");
  Paar(f, "3", "4", "");
  Paar(f, "5", "6", "10.05");
  ui::user::click(f.DisEnd10);
  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);

  Neu(kPunkte);
  const int klicks = job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    auto& g = static_cast<QxDisForm&>(w);
    EXPECT_EQ(g.caption(), "Quorvane Entfernungskontrolle [Stapel]");
    EXPECT_EQ(g.DisEnd10.caption(), "Weiter");
    EXPECT_EQ(g.DisEnd(2).caption(), "- Stop - ");
    EXPECT_EQ(g.DisAnzahl, 3);
    EXPECT_EQ(g.DisGitter.textMatrix(1, 3), "100.000");
    EXPECT_EQ(g.DisGitter.textMatrix(3, 3), "");
    EXPECT_EQ(g.DisGitter.textMatrix(5, 4), "  10.000");
    EXPECT_EQ(g.DisGitter.row(), 6);
    EXPECT_EQ(Grafik().GrafikLinienliste.size(), 3u);
  });
  EXPECT_EQ(klicks, 1);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("dis-drei-paare.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
}

TEST_F(Dis, FehlerhaftesModulBeendetLaufOhneEtwasZuSchreiben) {
  const auto sta = job_->Ordner() / "fehler.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 22.10 Entfernungskontrolle\r\nNND         1         2  100\r\n"
      "NND         1         2  ********\r\nE\r\n"
      "M  VR 22.10 Entfernungskontrolle\r\nNND         1         2  100\r\nE\r\n");
  EXPECT_EQ(job_->Abspielen(sta, {"nicht lesbar"}), 0);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxDisForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
}

// A replayed pair whose point is not stored (its single-point input
// cancelled) keeps its numbers in the grid, gets no S(ger) and no line, and
// is left out of the Protokoll; the other pairs are written and the next
// module is replayed.
TEST_F(Dis, FehlenderPunktImLaufKostetNurSeinPaar) {
  PunktpflegeInstallieren();
  const auto sta = job_->Ordner() / "fehlend.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 22.10 Entfernungskontrolle\r\nRISS       R 12\r\nBERNR      4\r\n"
      "NND         1         2      100.0000\r\nNND       999         4       50.0000\r\n"
      "NND         5         6       10.0500\r\nE  (Ende)\r\n"
      "M  VR 22.10 Entfernungskontrolle\r\nRISS       R 12\r\nBERNR      5\r\n"
      "NND         3         4        0.0000\r\nE  (Ende)\r\n");
  std::vector<std::string> angeboten;
  job_->h.answerFile({sta.string()});
  job_->h.expectModal<QxarvoPunktEditor>([&](QxarvoPunktEditor& p) {
    angeboten.push_back(p.EditorEditPnr.text());
    ui::user::click(p.EditorCancel);
  });
  ui::user::click(job_->haupt().MenüDateiStapel);
  auto& f = job_->Gefunden<QxDisForm>();
  EXPECT_TRUE(Stapel().StapelModus);
  EXPECT_EQ(angeboten, std::vector<std::string>{"999"});
  ui::Grid& g = f.DisGitter;
  EXPECT_EQ(f.DisAnzahl, 3);
  EXPECT_EQ(g.textMatrix(2, 0), "999");
  EXPECT_EQ(g.textMatrix(2, 1), "");
  EXPECT_EQ(g.textMatrix(3, 0), "4");
  EXPECT_EQ(g.textMatrix(3, 3), "50.000");
  EXPECT_EQ(g.textMatrix(3, 4), "");
  EXPECT_EQ(g.textMatrix(5, 4), "  10.000");
  EXPECT_EQ(g.row(), 6);
  EXPECT_EQ(Grafik().GrafikLinienliste.size(), 2u);
  ui::user::click(f.DisEnd10);
  auto& zweites = job_->Gefunden<QxDisForm>();
  EXPECT_EQ(zweites.DisGitter.textMatrix(0, 0), "3");
  ui::user::click(zweites.DisEnd10);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxDisForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("dis-fehlender-punkt.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "6");
}

TEST_F(Dis, StoppFragtNachUngeschriebenenPaaren) {
  const auto sta = job_->Ordner() / "stopp.sta";
  const std::string modul =
      "M  VR 22.10 Entfernungskontrolle\r\nNND         1         2  100\r\nE\r\n";
  testsupport::DateiBytesSchreiben(sta, modul + modul);
  job_->h.answerFile({sta.string()});
  ui::user::click(job_->haupt().MenüDateiStapel);
  auto& f = job_->Gefunden<QxDisForm>();
  job_->h.answerMessage(kMeldungOK, "Stapelbearbeitung wurde abgebrochen");
  job_->h.answerMessage(kMeldungNein, "Berechnung Entfernungskontrollen");
  ui::user::click(f.DisEnd(2));
  // No keeps the window open outside the run.
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_NE(ui::find<QxDisForm>(), nullptr);
  ui::user::click(f.DisEnd10);
  EXPECT_EQ(ui::find<QxDisForm>(), nullptr);
  EXPECT_NE(Auftrag::Bytes(job_->Stapeldatei()), "");
}

}  // namespace
