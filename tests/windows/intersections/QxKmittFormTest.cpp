// "Kreismittelpunkt" as a surveyor works it: three arc points, the centre,
// radius, radius check and Tau, the failure texts, the centre stored with its
// Protokoll and batch module (hand-written fixtures), and the replay.
#include <gtest/gtest.h>

#include "Schnitthilfe.h"
#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
#include "shell/DialogForm.h"
#include "shell/PDoppForm.h"
#include "shell/forms/Formularmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "windows/intersections/QxKmittForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Punkt;

namespace {

// 1, 2, 3 on the circle of radius 10 around (0, 0); 21, 22, 23 on the one
// around (100, 200); 4 and 5 on the line through 1 and 3.
const std::vector<Punkt> kPunkte = {{"1", 0, 10, 52.3},  {"2", 10, 0, 50},   {"3", 0, -10},
                                    {"4", 0, 30},        {"5", 0, 5},        {"21", 100, 210},
                                    {"22", 110, 200},    {"23", 100, 190}};

class Kmitt : public Schnitttest {
 protected:
  void SetUp() override { Neu(kPunkte); }
  QxKmittForm& Oeffnen() {
    return Schnitttest::Oeffnen<QxKmittForm>(job_->haupt().MenüKatasterK3p);
  }
  QxKmittForm& Drei(const std::string& a, const std::string& b, const std::string& c) {
    auto& f = Oeffnen();
    Eingeben(f.Kmitt_Pnr1, a);
    Eingeben(f.Kmitt_Pnr2, b);
    Eingeben(f.Kmitt_Pnr3, c);
    return f;
  }
};

TEST_F(Kmitt, MittelpunktRadiusUndKontrolle) {
  auto& f = Drei("1", "2", "3");
  EXPECT_EQ(f.activeControl(), &f.Kmitt_NeuPnr);
  EXPECT_EQ(Opt().AktivesEingabefeld, 6);
  EXPECT_NEAR(f.KmittMittelpunkt.rechts, 0, 1e-9);
  EXPECT_NEAR(f.KmittMittelpunkt.hoch, 0, 1e-9);
  EXPECT_EQ(Text(f.KmittR1), "10.000");
  EXPECT_EQ(Text(f.KmittR3), "10.000");
  // Chord 1 -> 2 runs at 150 gon, chord 2 -> 3 at 250: Tau 100.
  EXPECT_EQ(Text(f.KmittTau), "100.0000");
  EXPECT_EQ(Text(f.Kmitt_NeuHöhe), "");
  EXPECT_TRUE(f.KmittRingGezeichnet);
  EXPECT_GE(f.KmittKreis.Handle, 0);
  EXPECT_DOUBLE_EQ(f.KmittKreis.Radius, 10);
  Eingeben(f.Kmitt_NeuPnr, "50");
  Eingeben(f.Kmitt_NeuSym, "");
  ASSERT_GE(Slot("50"), 0);
  EXPECT_NEAR(R("50"), 0, 1e-9);
  EXPECT_NEAR(H("50"), 0, 1e-9);
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(Slot("50")), 0);  // no height, whatever the arc points have
  EXPECT_EQ(f.activeControl(), &f.Kmitt_Pnr1);
  EXPECT_EQ(f.Kmitt_Pnr1.text(), "1");  // the arc points stay
  EXPECT_FALSE(f.KMitt_NeupErz.enabled());
}

TEST_F(Kmitt, KeinKreis) {
  struct Fall {
    const char *a, *b, *c, *text;
  };
  for (const Fall& fall : std::vector<Fall>{{"1", "1", "3", "identisch      "},
                                            {"1", "2", "2", "identisch      "},
                                            {"1", "2", "1", "identisch      "},
                                            {"4", "1", "5", "auf einer Linie"}}) {
    SCOPED_TRACE(std::string(fall.a) + fall.b + fall.c);
    Neu(kPunkte);
    auto& f = Drei(fall.a, fall.b, fall.c);
    EXPECT_EQ(Text(f.Kmitt_NeuRechts), "****** Punkte");
    EXPECT_EQ(Text(f.Kmitt_NeuHoch), fall.text);
    EXPECT_EQ(Text(f.KmittR1), "");
    EXPECT_EQ(Text(f.KmittTau), "");
    // Never a point.
    Eingeben(f.Kmitt_NeuPnr, "50");
    Eingeben(f.Kmitt_NeuSym, "");
    EXPECT_EQ(Slot("50"), -1);
    EXPECT_EQ(Stapeldatei(), "");
    EXPECT_EQ(Protokolldatei(), "");
  }
}

TEST_F(Kmitt, TauGefaltet) {
  struct Fall {
    double tau, erwartet;
  };
  for (const Fall& f :
       std::vector<Fall>{{-50, 150}, {250, 50}, {200, 200}, {0, 0}, {-250, 150}, {100, 100}}) {
    SCOPED_TRACE(f.tau);
    EXPECT_DOUBLE_EQ(QxKmittForm::KmittTauFalten(f.tau), f.erwartet);
  }
}

TEST_F(Kmitt, ProtokollUndStapelBytegenau) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Oeffnen();
  EXPECT_EQ(f.activeControl(), &f.Kmitt_Pnr1);  // Rißbez. is filled
  Eingeben(f.Kmitt_Pnr1, "21");
  Eingeben(f.Kmitt_Pnr2, "22");
  Eingeben(f.Kmitt_Pnr3, "23");
  Eingeben(f.Kmitt_NeuPnr, "50");
  Eingeben(f.Kmitt_NeuSym, "3");
  EXPECT_EQ(Protokolldatei(), fenstertest::Fixture("kmitt-kreis.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()), fenstertest::Fixture("kmitt-kreis.dru"));
  EXPECT_EQ(Stapeldatei(), fenstertest::Fixture("kmitt-kreis.sta"));
  EXPECT_EQ(f.KMitt_Bernr.text(), "8");
  EXPECT_EQ(Kor().KorSymbol(Slot("50")), "3");
}

// A centre numbered "0" or "-" is a point like any other: stored, recorded
// under its number and written to the Protokoll; the module's replay into a
// job without it stores it again at the same place and writes the same
// record. 21, 22, 23 lie on the circle of radius 10 around (100, 200); the
// chords 21 -> 22 and 22 -> 23 run at 150 and 250 gon: Tau 100.
TEST_F(Kmitt, NullUndStrichWerdenGespeichertUndAbgespielt) {
  struct Fall {
    const char *pnr, *satz, *punktzeile;
  };
  for (const Fall& fall : std::vector<Fall>{
           {"0", "K0PMN        0  3",
            "         100.000      200.000       10.000      100.0000        0     PM"},
           {"-", "K0PMN        -  3",
            "         100.000      200.000       10.000      100.0000        -     PM"}}) {
    SCOPED_TRACE(fall.pnr);
    NeuMitRiss(kPunkte);
    auto& f = Drei("21", "22", "23");
    Eingeben(f.Kmitt_NeuPnr, fall.pnr);
    Eingeben(f.Kmitt_NeuSym, "3");
    ASSERT_GE(Slot(fall.pnr), 0);
    EXPECT_EQ(f.KMitt_Bernr.text(), "8");
    const std::string rahmen = "      " + std::string(72, '-') + "\r\n";
    const std::string dru =
        "\r\n" + rahmen +
        "      |Quorvane                                           15.03.2024   09:30 |\r\n"
        "      |                                               /vermessung/auftrag.kor|\r\n"
        "      |Kreismittelpunkt          (7)                                 Seite  1|\r\n" +
        rahmen +
        "      R 12\r\n"
        "       Rechts(m)       Hoch(m)    Radius(m)/Tau(gon)       Pkt.Nr.  Bemerkung\r\n"
        "         100.000      210.000                                  21     P1  \r\n"
        "         110.000      200.000                                  22     P2  \r\n"
        "         100.000      190.000                                  23     P3  \r\n" +
        fall.punktzeile + "\r\n\r\n";
    EXPECT_EQ(Protokolldatei(), dru);
    const std::string modul = Modul("VR 09.50 Kreismittelpunkt",
                                    "K0P1N       21\r\n"
                                    "K0P2N       22\r\n"
                                    "K0P3N       23\r\n" +
                                        std::string(fall.satz) + "\r\n");
    EXPECT_EQ(Stapeldatei(), modul);
    WiedergabeSpeichertWieder(kPunkte, modul, fall.pnr, 100, 200, "3", dru);
  }
}

// A Protokoll that cannot be written (its folder is gone): every centre
// stored tells it, the record header and the centre's block each once, in
// the first computation and in every one after it. The points are stored
// and the Einzelprotokoll holds each record. With the folder back the next
// record is written and nothing is said.
TEST_F(Kmitt, NichtSchreibbaresProtokollWirdJedesMalGemeldet) {
  const auto ordner = job_->Ordner() / "weg";
  const std::string dru = (ordner / "auftrag.dru").string();
  Protokoll().ProtokollDateiname = dru;
  const std::string meldung = "Fehler aufgetreten beim Schreiben in\r" + dru;
  auto& f = Oeffnen();
  auto berechnen = [&](const std::string& nr) {
    Ersetzen(f.Kmitt_Pnr1, "21");
    Ersetzen(f.Kmitt_Pnr2, "22");
    Ersetzen(f.Kmitt_Pnr3, "23");
    Eingeben(f.Kmitt_NeuPnr, nr);
    Eingeben(f.Kmitt_NeuSym, "3");
  };
  std::size_t gezeigt = job_->h.messages().size();
  std::size_t eintraege = 0;
  for (const char* nr : {"50", "51", "52"}) {
    SCOPED_TRACE(nr);
    job_->h.answerMessage(kMeldungOK, meldung);  // the record header
    job_->h.answerMessage(kMeldungOK, meldung);  // the centre's lines
    berechnen(nr);
    EXPECT_TRUE(job_->h.scriptDone());
    ASSERT_EQ(job_->h.messages().size(), gezeigt + 2);
    for (std::size_t i = gezeigt; i < gezeigt + 2; ++i) {
      const auto& m = job_->h.messages()[i].message;
      EXPECT_EQ(m.text, meldung);
      EXPECT_EQ(m.titel, "Quorvane");
      EXPECT_EQ(m.knoepfe, MeldungsKnoepfe::OK);
    }
    gezeigt += 2;
    EXPECT_GE(Slot(nr), 0);
    ++eintraege;
    std::size_t titel = 0;
    for (const auto& z : Auftrag::Zeilen(job_->Einzelprotokoll()))
      titel += z.rfind("      |Kreismittelpunkt", 0) == 0;
    EXPECT_EQ(titel, eintraege);
  }
  EXPECT_FALSE(std::filesystem::exists(ordner));

  std::filesystem::create_directories(ordner);
  berechnen("53");
  EXPECT_EQ(job_->h.messages().size(), gezeigt);
  EXPECT_TRUE(Enthaelt(dru, "      |Kreismittelpunkt"));
  EXPECT_TRUE(Enthaelt(dru, "53"));
}

TEST_F(Kmitt, WiedergabeUndFehlenderPunkt) {
  const auto sta = job_->Ordner() / "km.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 09.50 Kreismittelpunkt\r\nRISS R 1\r\nBERNR 17\r\nK0P1N 21\r\nK0P2N 22\r\nK0P3N 23\r\n"
      "K0PMN 50 3\r\nE Ende\r\nM  VR 09.50 Kreismittelpunkt\r\nK0P1N 21\r\nK0P2N 99\r\n"
      "K0P3N 23\r\nK0PMN 51 3\r\nE Ende\r\n");
  std::vector<std::string> gesehen;
  EXPECT_EQ(job_->Abspielen(sta, {"Der Punkt 99 ist nicht im Koordinatenspeicher"},
                            [&](Berechnungsfenster& w) {
                              auto& f = static_cast<QxKmittForm&>(w);
                              EXPECT_EQ(f.caption(), "Quorvane Kreismittelpunkt [Stapel]");
                              EXPECT_EQ(f.KMittNeu.caption(), "Weiter");
                              EXPECT_TRUE(f.KMittNeu.visible());
                              EXPECT_EQ(f.activeControl(), &f.KMittNeu);
                              gesehen.push_back(f.Kmitt_Pnr2.text() + "/" +
                                                Text(f.Kmitt_NeuRechts));
                              EXPECT_FALSE(f.Kmitt_Pnr1.enabled());
                              EXPECT_FALSE(f.Kmitt_NeuPnr.enabled());
                            }),
            2);
  // The second module's point 99 is missing: said, nothing stored, the run
  // went on after "Weiter".
  EXPECT_EQ(gesehen, (std::vector<std::string>{"22/100.000", "/"}));
  EXPECT_GE(Slot("50"), 0);
  EXPECT_EQ(Slot("51"), -1);
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "18");
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_TRUE(job_->h.scriptDone());
}

TEST_F(Kmitt, FehlenderSatzEinMalGemeldet) {
  struct Fall {
    const char* name;
    std::string modul;
  };
  for (const Fall& fall : std::vector<Fall>{
           {"ohne ersten Satz", "M  VR 09.50 Kreismittelpunkt\r\nE Ende\r\n"},
           {"ohne K0PMN", "M  VR 09.50 Kreismittelpunkt\r\nK0P1N 21\r\nK0P2N 22\r\nK0P3N 23\r\nE\r\n"}}) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    const auto sta = job_->Ordner() / "fehler.sta";
    testsupport::DateiBytesSchreiben(sta, fall.modul + "M  VR 09.50 Kreismittelpunkt\r\nK0P1N 1\r\n"
                                                       "K0P2N 2\r\nK0P3N 3\r\nK0PMN 60 1\r\nE\r\n");
    EXPECT_EQ(job_->Abspielen(sta, {"Fehler aufgetreten im Stapel"}), 0);
    EXPECT_EQ(job_->Meldungen().size(), 1u);
    EXPECT_FALSE(Stapel().StapelModus);
    EXPECT_EQ(ui::find<QxKmittForm>(), nullptr);
    EXPECT_EQ(Kor().KorAnzahl(), 8);
    EXPECT_EQ(Protokolldatei(), "");
  }
}

TEST_F(Kmitt, TastenUndFelderLoeschen) {
  auto& f = Oeffnen();
  // Enter in an empty arc-point field moves on.
  fenstertest::Enter(f.Kmitt_Pnr1);
  EXPECT_EQ(f.activeControl(), &f.Kmitt_Pnr2);
  ui::user::key(f.Kmitt_Pnr2, ui::key::Up);
  EXPECT_EQ(f.activeControl(), &f.Kmitt_Pnr1);
  ui::user::key(f.Kmitt_Pnr1, ui::key::Up);
  EXPECT_EQ(f.activeControl(), &f.Kmitt_Pnr3);
  EXPECT_EQ(Opt().AktivesEingabefeld, 5);
  ui::user::focus(f.KmittEnd);
  EXPECT_EQ(Opt().AktivesEingabefeld, 8);
  Eingeben(f.Kmitt_Pnr1, "1");
  Eingeben(f.Kmitt_Pnr2, "2");
  Eingeben(f.Kmitt_Pnr3, "3");
  ui::user::click(f.KMittNeu);
  EXPECT_EQ(f.Kmitt_Pnr1.text(), "");
  EXPECT_EQ(Text(f.KmittR1), "");
  EXPECT_EQ(f.activeControl(), &f.Kmitt_Pnr1);
  // The graphics stay until the window closes.
  EXPECT_GE(f.KmittKreis.Handle, 0);
  ui::user::closeByFrame(f);
  EXPECT_EQ(GrafikBogenAnzahl(), 0);
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
}

// "Felder löschen" after a centre: arc points 11 (100, 110) and 12 (110,
// 100) typed, then a click straight into the centre's number, the third
// field never visited. The cleared point 3 (0, -10) takes no part: no centre
// is shown (with it, the window showed (50, 50), r 78.102), none can be
// created, nothing is recorded. The third point typed, the centre of 11, 12
// and 13 (100, 90) is (100, 100), radius 10.
TEST_F(Kmitt, GeloeschtesFeldNimmtNichtTeil) {
  Neu({{"1", 0, 10}, {"2", 10, 0}, {"3", 0, -10}, {"11", 100, 110}, {"12", 110, 100},
       {"13", 100, 90}});
  auto& f = Drei("1", "2", "3");
  ASSERT_EQ(Text(f.KmittR1), "10.000");
  ui::user::click(f.KMittNeu);
  Eingeben(f.Kmitt_Pnr1, "11");
  ui::user::type(f.Kmitt_Pnr2, "12");
  ui::user::focus(f.Kmitt_NeuPnr);
  for (const ui::Label* l :
       {&f.Kmitt_NeuRechts, &f.Kmitt_NeuHoch, &f.KmittR1, &f.KmittR3, &f.KmittTau})
    EXPECT_EQ(Text(*l), "") << l->name();
  Eingeben(f.Kmitt_NeuPnr, "200");
  Eingeben(f.Kmitt_NeuSym, "");
  EXPECT_EQ(Slot("200"), -1);
  EXPECT_EQ(Stapeldatei(), "");
  EXPECT_EQ(Protokolldatei(), "");

  Eingeben(f.Kmitt_Pnr3, "13");
  EXPECT_EQ(Text(f.Kmitt_NeuRechts), "100.000");
  EXPECT_EQ(Text(f.Kmitt_NeuHoch), "100.000");
  EXPECT_EQ(Text(f.KmittR1), "10.000");
}

}  // namespace

// An arc point that is not in the store (its single-point input cancelled)
// computes nothing: centre, radius, radius check and Tau stay empty, no
// circle is drawn and no centre can be created, until all three points are
// known. Arc points on the circle of radius 30 around (4512500, 5612500).
TEST_F(Kmitt, NichtGefundenerPunktRechnetNichts) {
  Neu({{"3201", 4512530.000, 5612500.000},
       {"3202", 4512500.000, 5612530.000},
       {"3203", 4512470.000, 5612500.000}});
  auto& f = Oeffnen();
  Eingeben(f.Kmitt_Pnr1, "3201");
  Eingeben(f.Kmitt_Pnr2, "3202");
  // 3299 is not in the store: the single-point input is cancelled, the focus
  // comes back to the field (the centre's number had it in between).
  Eingeben(f.Kmitt_Pnr3, "3299");
  EXPECT_EQ(f.activeControl(), &f.Kmitt_Pnr3);
  for (const ui::Label* l :
       {&f.Kmitt_NeuRechts, &f.Kmitt_NeuHoch, &f.KmittR1, &f.KmittR3, &f.KmittTau})
    EXPECT_EQ(Text(*l), "") << l->name();
  EXPECT_LT(f.KmittKreis.Handle, 0) << "no circle drawn";
  EXPECT_FALSE(f.KmittRingGezeichnet);
  // The user clicks into the centre's number all the same: the look-up is
  // offered again (cancelled), still nothing is computed or can be created.
  ui::user::focus(f.Kmitt_NeuPnr);
  EXPECT_EQ(Text(f.Kmitt_NeuRechts), "");
  EXPECT_EQ(Text(f.KmittR1), "");
  EXPECT_EQ(f.activeControl(), &f.Kmitt_Pnr3);
  EXPECT_FALSE(f.KMitt_NeupErz.enabled());
  EXPECT_EQ(Protokolldatei(), "");
  EXPECT_EQ(Stapeldatei(), "");
  // The third point corrected: the centre (4512500, 5612500), radius 30,
  // chords 1 -> 2 at 350 gon and 2 -> 3 at 250 gon: Tau -100, folded 100.
  Ersetzen(f.Kmitt_Pnr3, "3203");
  ui::user::focus(f.Kmitt_NeuPnr);
  EXPECT_EQ(Text(f.Kmitt_NeuRechts), "4512500.000");
  EXPECT_EQ(Text(f.Kmitt_NeuHoch), "5612500.000");
  EXPECT_EQ(Text(f.KmittR1), "30.000");
  EXPECT_EQ(Text(f.KmittR3), "30.000");
  EXPECT_EQ(Text(f.KmittTau), "100.0000");
  EXPECT_GE(f.KmittKreis.Handle, 0);
}
