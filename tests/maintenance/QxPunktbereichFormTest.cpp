// The range window behind DialogPunktbereichAbfragen, typed as a surveyor
// types: the nine fields into their slots, the key table, the three ways
// out.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "../windows/support/Fenstertest.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxPunktbereichForm.h"
#include "shell/Dialog.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace {

// Each test opens the range window through Abfragen, which plays the user's part in a callback
// while the driver runs, and then checks the return value and the slots in w. Here 0 stands for a
// window left with OK and -1 for one left any other way. The last test goes through the main
// window's menu instead.
class PunktbereichTest : public ::testing::Test {
 protected:
  void SetUp() override {
    job = std::make_unique<fenstertest::Auftrag>();
    PunktpflegeInstallieren();
  }
  // The two checks read the harness inside job, so they have to run before the reset. A scripted
  // window or message that never came up leaves the script unfinished and fails the test here.
  void TearDown() override {
    EXPECT_TRUE(job->h.failures().empty());
    EXPECT_TRUE(job->h.scriptDone());
    job.reset();
  }
  // The driver as the main window calls it; the 13 results.
  int Abfragen(const std::function<void(QxPunktbereichForm&)>& tun,
               const std::string& datei = "/daten/job.kor", bool ausDatei = true) {
    // The callback is queued first because the driver call below returns only once the window is
    // closed; all clicks and checks on the form happen inside that call.
    job->h.expectModal<QxPunktbereichForm>(tun);
    return DialogPunktbereichAbfragen("Quorvane Auswahl Punktbereich", datei, w[0], w[1], w[2],
                                      w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10], w[11],
                                      w[12], ausDatei, Wert());
  }
  std::unique_ptr<fenstertest::Auftrag> job;
  // Slots as the tests read them: 0 and 1 hold the point numbers from and to, 2 to 5 the bounds
  // Von Rechts, Von Hoch, Bis Rechts, Bis Hoch, 6 and 7 the heights from and to, 12 the symbol.
  // Abfragen does not clear them, so a second call in the same test starts with the values of the
  // first.
  std::array<Wert, 13> w;
};

TEST_F(PunktbereichTest, AlleLeerGibtOffeneGrenzen) {
  // Filled beforehand so that a null found afterwards must have been written by the call and is
  // not just the initial state.
  for (Wert& x : w) x = Wert("alt");
  EXPECT_EQ(Abfragen([](QxPunktbereichForm& f) {
              EXPECT_EQ(f.caption(), "Quorvane Auswahl Punktbereich");
              EXPECT_EQ(f.PuBerDateiname.caption(), "/daten/job.kor");
              EXPECT_EQ(f.PuBerTextLesenAus.caption(), "Punkte lesen aus:");
              ui::user::click(f.PuBerOK);
            }),
            0);
  // Slots 8 to 11 belong to none of the nine fields and are left out.
  for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 12}) EXPECT_TRUE(w[static_cast<size_t>(i)].istNull()) << i;
}

TEST_F(PunktbereichTest, NeunFelderInIhreSlots) {
  EXPECT_EQ(Abfragen([](QxPunktbereichForm& f) {
              f.PuBerVonPnr.setText(" 10 ");
              f.PuBerBisPnr.setText("20a");
              f.PuBerSymbol.setText(" 7");
              f.PuBerVonRechts.setText("12,5");
              f.PuBerVonHoch.setText("100.25");
              f.PuBerBisRechts.setText("13");
              f.PuBerBisHoch.setText("  ");
              f.PuBerVonHöhe.setText("-1,5");
              f.PuBerBisHöhe.setText("200");
              ui::user::click(f.PuBerOK);
            }),
            0);
  // The point number loses its outer blanks, " 10 " giving "10", while the symbol below keeps its
  // leading one.
  EXPECT_EQ(BibTextAusWert(w[0]), "10");
  EXPECT_EQ(BibTextAusWert(w[1]), "20a");
  EXPECT_DOUBLE_EQ(w[2].zahl(), 12.5);
  EXPECT_DOUBLE_EQ(w[3].zahl(), 100.25);
  EXPECT_DOUBLE_EQ(w[4].zahl(), 13.0);
  EXPECT_TRUE(w[5].istNull());  // blanks only: an open bound
  EXPECT_DOUBLE_EQ(w[6].zahl(), -1.5);
  EXPECT_DOUBLE_EQ(w[7].zahl(), 200.0);
  EXPECT_EQ(BibTextAusWert(w[12]), " 7");
  // The slots hold the texts exactly as typed.
  EXPECT_EQ(BibTextAusWert(Dialog().DialogParameter[0]), " 10 ");
  EXPECT_EQ(BibTextAusWert(Dialog().DialogParameter[12]), " 7");
}

// A coordinate or height bound is a number as a whole: a slip is refused at
// OK naming its box, which keeps text and focus, and the window stays; never
// the number the text begins with. Corrected, OK takes it.
TEST_F(PunktbereichTest, GrenzenNurAlsGanzeZahlen) {
  const char* const namen[] = {"Von Rechts", "Von Hoch", "Bis Rechts",
                               "Bis Hoch",   "Von Höhe", "Bis Höhe"};
  // k picks the box, its name in the message and its slot together, so the three orders must
  // agree: k = 4 is "Von Höhe", PuBerVonHöhe and w[6].
  for (int k = 0; k < 6; ++k) {
    // The first three texts begin with a valid number, so a reader that stops at the first bad
    // character would accept 12, 1.2 or -4.5; "abc" has no number at all.
    for (const char* text : {"12O5", "1.2.3", "-4.500.000", "abc"}) {
      SCOPED_TRACE(std::string(namen[k]) + " " + text);
      EXPECT_EQ(Abfragen([&](QxPunktbereichForm& f) {
                  ui::TextBox* felder[] = {&f.PuBerVonRechts, &f.PuBerVonHoch, &f.PuBerBisRechts,
                                           &f.PuBerBisHoch,   &f.PuBerVonHöhe, &f.PuBerBisHöhe};
                  felder[k]->setText(text);
                  // The answer must be waiting before the click on OK, which brings up the
                  // message.
                  job->h.answerMessage(kMeldungOK, std::string(namen[k]) + ": \"" + text +
                                                       "\" ist keine Zahl !");
                  ui::user::click(f.PuBerOK);
                  ASSERT_TRUE(f.isLoaded());
                  EXPECT_EQ(f.activeControl(), felder[k]);
                  EXPECT_EQ(felder[k]->text(), text);
                  // The same window goes on after the refusal; the comma is read as the decimal
                  // sign, so the slot ends up as 12.5.
                  felder[k]->setText("12,5");
                  ui::user::click(f.PuBerOK);
                }),
                0);
      EXPECT_TRUE(job->h.scriptDone());
      EXPECT_EQ(w[static_cast<size_t>(2 + k)], Wert(12.5));
    }
  }
}

// An upper bound alone leaves the lower one open; 500 is not copied into it.
TEST_F(PunktbereichTest, NurBisPunktnummer) {
  EXPECT_EQ(Abfragen([](QxPunktbereichForm& f) {
              fenstertest::Eingeben(f.PuBerBisPnr, "500");
              ui::user::click(f.PuBerOK);
            }),
            0);
  EXPECT_TRUE(w[0].istNull());
  EXPECT_EQ(BibTextAusWert(w[1]), "500");
}

TEST_F(PunktbereichTest, EscAbbruchUndSchliessfeld) {
  EXPECT_EQ(Abfragen([](QxPunktbereichForm& f) {
              f.PuBerVonPnr.setText("1");
              fenstertest::Esc(f.PuBerVonHoch);
            }),
            -1);
  EXPECT_EQ(Abfragen([](QxPunktbereichForm& f) { ui::user::click(f.PuBerAbb); }), -1);
  // Set to the value of a confirmed window, so the -1 expected next has to come from closing by
  // the frame and cannot be left over from the cancels above.
  Dialog().DialogErgebnis = Wert(0);
  EXPECT_EQ(Abfragen([](QxPunktbereichForm& f) { ui::user::closeByFrame(f); }), -1);
}

TEST_F(PunktbereichTest, Tastentabelle) {
  Abfragen([](QxPunktbereichForm& f) {
    struct Zeile {
      ui::TextBox* feld;
      ui::Control* weiter;
      ui::Control* zurueck;
    };
    // Columns: the field, the target of Enter and Down, the target of Up. No row leads forward
    // into PuBerSymbol: the upper height goes straight to OK. Up from the first field lands on the
    // cancel button.
    const std::array<Zeile, 9> tabelle{{{&f.PuBerVonPnr, &f.PuBerBisPnr, &f.PuBerAbb},
                                        {&f.PuBerBisPnr, &f.PuBerVonRechts, &f.PuBerVonPnr},
                                        {&f.PuBerVonRechts, &f.PuBerVonHoch, &f.PuBerBisPnr},
                                        {&f.PuBerVonHoch, &f.PuBerBisRechts, &f.PuBerVonRechts},
                                        {&f.PuBerBisRechts, &f.PuBerBisHoch, &f.PuBerVonHoch},
                                        {&f.PuBerBisHoch, &f.PuBerVonHöhe, &f.PuBerBisRechts},
                                        {&f.PuBerVonHöhe, &f.PuBerBisHöhe, &f.PuBerBisHoch},
                                        {&f.PuBerBisHöhe, &f.PuBerOK, &f.PuBerVonHöhe},
                                        {&f.PuBerSymbol, &f.PuBerOK, &f.PuBerBisHöhe}}};
    for (const Zeile& z : tabelle) {
      for (int taste : {ui::key::Return, ui::key::Down}) {
        // Focus is set again before each key, since the key before has moved it away.
        ui::user::focus(*z.feld);
        ui::user::key(*z.feld, taste);
        EXPECT_EQ(f.activeControl(), z.weiter) << z.feld->name() << " " << taste;
      }
      ui::user::focus(*z.feld);
      ui::user::key(*z.feld, ui::key::Up);
      EXPECT_EQ(f.activeControl(), z.zurueck) << z.feld->name() << " Up";
    }
    // Enter in the upper height field goes to OK; a second Enter confirms.
    ui::user::focus(f.PuBerBisHöhe);
    ui::user::key(f.PuBerBisHöhe, ui::key::Return);
    ui::user::key(*f.activeControl(), ui::key::Return);
    EXPECT_FALSE(f.isLoaded());
  });
  EXPECT_EQ(Dialog().DialogErgebnis.zahl(), 0);
}

TEST_F(PunktbereichTest, AktuelleKoordinatenUndLangerPfad) {
  EXPECT_EQ(Abfragen(
                [](QxPunktbereichForm& f) {
                  // With ausDatei false the path is still passed in, but the window must not show
                  // it.
                  EXPECT_EQ(f.PuBerTextLesenAus.caption(), "Punkte aus aktuellen Koordinaten");
                  EXPECT_EQ(f.PuBerDateiname.caption(), "");
                  ui::user::click(f.PuBerOK);
                },
                "/daten/job.kor", false),
            0);
  // 12 + 40 + 1 + 40 + 12 = 105 characters, well above the 60 the label may show; the shortened
  // text must still contain the file name.
  const std::string lang = "/vermessung/" + std::string(40, 'a') + "/" + std::string(40, 'b') +
                           "/auftrag.kor";
  Abfragen(
      [&](QxPunktbereichForm& f) {
        EXPECT_LE(f.PuBerDateiname.caption().size(), 60u);
        EXPECT_NE(f.PuBerDateiname.caption(), lang);
        EXPECT_NE(f.PuBerDateiname.caption().find("auftrag.kor"), std::string::npos);
        ui::user::click(f.PuBerAbb);
      },
      lang);
}

TEST_F(PunktbereichTest, HauptfensterPunktbereich) {
  const auto kor = job->Ordner() / "quelle.kor";
  // One point below, one inside and one above the range 10 to 20 typed further down, so both
  // bounds are tested.
  testsupport::DateiBytesSchreiben(kor,
                                   "       5    100.000    200.000     0.000\r\n"
                                   "      15    110.000    210.000     0.000\r\n"
                                   "      25    120.000    220.000     0.000\r\n");
  // File choice and range window are both scripted before the menu click, which runs through the
  // two in one go.
  job->h.answerFile({kor.string()});
  job->h.expectModal<QxPunktbereichForm>([](QxPunktbereichForm& f) {
    fenstertest::Eingeben(f.PuBerVonPnr, "10");
    fenstertest::Eingeben(f.PuBerBisPnr, "20");
    ui::user::click(f.PuBerOK);
  });
  ui::user::click(job->haupt().MenüDateiHinzuLesenPunktbereich);
  // A negative index means the point is not in the store.
  EXPECT_LT(KorIndex(Wert("5")), 0);
  EXPECT_GE(KorIndex(Wert("15")), 0);
  EXPECT_LT(KorIndex(Wert("25")), 0);
}

}  // namespace
