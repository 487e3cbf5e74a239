// A value the free stationing writes into a cell for the surveyor to take
// (the default reflector height) is shown selected: the first key typed
// replaces it, as in an edit box, and Enter takes what the cell shows.
// Worked as in the field: station 801 with Instrumentenhöhe 1.550 and
// Reflektorhöhe 1.300, four connection rows (the reflector of 103 at 1.800,
// typed over the default), "Stp.übernehmen", then polar point 803 with its
// reflector at 2.000, typed over the default.
//
// Worked by hand. Connection points, station at (1000, 1000), orientation 0,
// scale 1, every sight horizontal (V 100 gon, cos V = 0):
//   101 (1000, 1050, H 24.494)  Hz   0   s  50   t 1.300
//   102 (1100, 1000, H 24.494)  Hz 100   s 100   t 1.300
//   103 (1000,  920, H 23.994)  Hz 200   s  80   t 1.800
//   104 ( 880, 1000, H 24.494)  Hz 300   s 120   t 1.300
// Each row gives the station height H + t - s cos V - i: 24.494 + 1.300 -
// 1.550 = 24.244 and 23.994 + 1.800 - 1.550 = 24.244; their weighted mean is
// 24.244. 803: Hz 100, V 100, s 25 from the station: (1025, 1000), height
// 24.244 + 1.550 + 0 - 2.000 = 23.794. Had "2.000" been appended to the
// default ("1.3002.000", read as 1.3002), 803 would lie at 24.494, and 103
// read with 1.3001 would have put the station 0.12 m low.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "TestSupport.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "ui/Grid.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/Stationierungsfenster.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

const std::vector<Punkt> kAnschluss = {{"101", 1000, 1050, 24.494},
                                       {"102", 1100, 1000, 24.494},
                                       {"103", 1000, 920, 23.994},
                                       {"104", 880, 1000, 24.494}};

class Vorgabe : public fenstertest::Fenstertestfall {
 protected:
  Vorgabe()
      : Fenstertestfall(kAnschluss, [] {
          StationierungsfensterRegistrieren();
          Einstellungen().OptRissabfrage = false;
        }) {}

  void Gespeichert(const std::string& pnr, double rechts, double hoch, double hoehe) {
    const int i = KorIndex(Wert(pnr));
    ASSERT_GE(i, 0) << pnr;
    EXPECT_NEAR(Kor().KorRechts(i), rechts, 1e-6) << pnr;
    EXPECT_NEAR(Kor().KorHoch(i), hoch, 1e-6) << pnr;
    EXPECT_NEAR(Kor().KorHoehe(i), hoehe, 1e-6) << pnr;
  }
};

TEST_F(Vorgabe, ReflektorhoeheUeberDieVorgabeGetippt) {
  auto& f = job_->Oeffnen<QxFStatForm>(job_->haupt().MenüKatasterFStat);
  Eingeben(f.FstatStandPnr, "801");
  Eingeben(f.FStatStandSym, "");
  Eingeben(f.FStatInstrumentenHöhe, "1.550");
  Eingeben(f.FStatReflektorHöhe, "1.300");

  // The connection rows: number, Hz, V and distance each with Enter; the
  // cursor then stands in "Refl.h." with the default shown selected.
  ui::Grid& a = f.FStatGitter;
  struct Zeile {
    const char* pnr;
    const char* hz;
    const char* s;
    const char* reflh;  // typed over the default; null: the default taken
  };
  const Zeile zeilen[] = {{"101", "0", "50", nullptr},
                          {"102", "100", "100", nullptr},
                          {"103", "200", "80", "1.800"},
                          {"104", "300", "120", nullptr}};
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(z.pnr);
    for (const char* zelle : {z.pnr, z.hz, "100", z.s}) {
      Zelle(a, zelle);
      Enter(a);
    }
    ASSERT_EQ(a.col(), 7);
    EXPECT_EQ(a.text(), "1.300");
    EXPECT_TRUE(a.textSelected());
    if (z.reflh) {
      Zelle(a, z.reflh);
      EXPECT_EQ(a.text(), z.reflh);
    }
    Enter(a);
  }
  EXPECT_EQ(f.FstatAnzahl, 4);
  EXPECT_EQ(f.FstatAnschlReflh[2], 1.8);
  EXPECT_EQ(f.FstatAnschlReflh[3], 1.3);

  ui::user::click(f.FstatBerechnen(0));
  ASSERT_EQ(f.FstatBerechnen(2).caption(), "Stp.übernehmen");
  EXPECT_NEAR(f.FstatStpHoehe, 24.244, 1e-9);
  ui::user::click(f.FstatBerechnen(2));
  Gespeichert("801", 1000, 1000, 24.244);

  // The polar row: the default in "Refl.h." typed over with 2.000.
  ui::Grid& p = f.FStatPolarGitter;
  ASSERT_TRUE(p.visible());
  for (const char* zelle : {"803", "100", "100", "25"}) {
    Zelle(p, zelle);
    Enter(p);
  }
  ASSERT_EQ(p.col(), 7);
  EXPECT_EQ(p.text(), "1.300");
  EXPECT_TRUE(p.textSelected());
  Zelle(p, "2.000");
  EXPECT_EQ(p.text(), "2.000");
  EXPECT_FALSE(p.textSelected());
  Enter(p);
  EXPECT_EQ(f.FstatPolarReflh[0], 2.0);
  EXPECT_EQ(p.textMatrix(1, 3), "23.794");
  Enter(p);  // no symbol
  ui::user::click(f.FstatBerechnen(2));
  Gespeichert("803", 1025, 1000, 23.794);
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::click(f.FstatEnd(10));
  ASSERT_EQ(ui::find<QxFStatForm>(), nullptr);
  const std::string sta = Auftrag::Bytes(job_->Stapeldatei());
  const std::string dru = Auftrag::Bytes(job_->Protokoll());
  EXPECT_EQ(sta, fenstertest::Fixture("fstat-vorgabe-ueberschrieben.sta"));

  // The recording replayed into the job as it was before: the same points,
  // the same Protokoll.
  Neu(kAnschluss);
  const auto datei = job_->Ordner() / "aufgezeichnet.sta";
  testsupport::DateiBytesSchreiben(datei, sta);
  EXPECT_EQ(job_->Abspielen(datei), 1);
  Gespeichert("801", 1000, 1000, 24.244);
  Gespeichert("803", 1025, 1000, 23.794);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
}

// The default emptied with one Backspace is never read as a reflector
// height of 0: the cell takes the default again and shows it, however it
// is left (Enter, a click into the next row). By hand, as above: had row
// 104 been read with t = 0, it would give 24.494 + 0 - 1.550 = 22.944 and
// pull the station below 24.244; 803 read with t = 0 would lie at 24.244 +
// 1.550 = 25.794 instead of 24.244 + 1.550 - 1.300 = 24.494.
TEST_F(Vorgabe, GeleerteReflektorhoeheNimmtDieVorgabe) {
  enum class Weg { Enter, KlickZeile };
  for (Weg weg : {Weg::Enter, Weg::KlickZeile}) {
    SCOPED_TRACE(weg == Weg::Enter ? "Enter" : "Klick in die nächste Zeile");
    Neu(kAnschluss);
    auto& f = job_->Oeffnen<QxFStatForm>(job_->haupt().MenüKatasterFStat);
    Eingeben(f.FstatStandPnr, "801");
    Eingeben(f.FStatStandSym, "");
    Eingeben(f.FStatInstrumentenHöhe, "1.550");
    Eingeben(f.FStatReflektorHöhe, "1.300");
    ui::Grid& a = f.FStatGitter;
    const char* const zeilen[4][4] = {{"101", "0", "100", "50"},
                                      {"102", "100", "100", "100"},
                                      {"103", "200", "100", "80"},
                                      {"104", "300", "100", "120"}};
    for (int k = 0; k < 4; ++k) {
      for (const char* zelle : zeilen[k]) {
        Zelle(a, zelle);
        Enter(a);
      }
      ASSERT_EQ(a.col(), 7);
      if (k == 2) Zelle(a, "1.800");
      if (k == 3) {
        fenstertest::Taste(a, ui::key::Back);
        ASSERT_EQ(a.text(), "");
        if (weg == Weg::Enter)
          Enter(a);
        else
          ui::user::clickCell(a, 5, 0);
        EXPECT_EQ(a.textMatrix(4, 7), "1.300");
      } else {
        Enter(a);
      }
    }
    EXPECT_EQ(f.FstatAnzahl, 4);
    EXPECT_EQ(f.FstatAnschlReflh[3], 1.3);
    ui::user::click(f.FstatBerechnen(0));
    ASSERT_EQ(f.FstatBerechnen(2).caption(), "Stp.übernehmen");
    EXPECT_NEAR(f.FstatStpHoehe, 24.244, 1e-9);
    ui::user::click(f.FstatBerechnen(2));
    Gespeichert("801", 1000, 1000, 24.244);

    ui::Grid& p = f.FStatPolarGitter;
    ASSERT_TRUE(p.visible());
    for (const char* zelle : {"803", "100", "100", "25"}) {
      Zelle(p, zelle);
      Enter(p);
    }
    ASSERT_EQ(p.col(), 7);
    fenstertest::Taste(p, ui::key::Back);
    ASSERT_EQ(p.text(), "");
    if (weg == Weg::Enter) {
      Enter(p);
    } else {
      ui::user::clickCell(p, 2, 0);
    }
    EXPECT_EQ(p.textMatrix(1, 7), "1.300");
    EXPECT_EQ(f.FstatPolarReflh[0], 1.3);
    if (weg == Weg::Enter) {
      EXPECT_EQ(p.textMatrix(1, 3), "24.494");
    }
    ui::user::click(f.FstatBerechnen(2));
    Gespeichert("803", 1025, 1000, 24.494);
    EXPECT_TRUE(job_->h.scriptDone());
  }
}

// The selected default and the keys of an edit box: Backspace removes it
// whole, and the first character typed after it starts the cell afresh
// ("-" too, which goes only into an empty cell); a key the cell does not
// take (a letter) leaves it selected; Enter on it untouched takes it.
TEST_F(Vorgabe, AuswahlWieImEingabefeld) {
  Neu({{"11", 1000, 1100}, {"12", 1100, 1000}});
  auto& f = job_->Oeffnen<QxFStatForm>(job_->haupt().MenüKatasterFStat);
  Eingeben(f.FstatStandPnr, "100");
  Eingeben(f.FStatStandSym, "");
  Eingeben(f.FStatInstrumentenHöhe, "1.5");
  Eingeben(f.FStatReflektorHöhe, "1.3");
  ui::Grid& a = f.FStatGitter;
  struct Fall {
    const char* name;
    std::vector<int> tasten;  // key codes (Back) or characters
    const char* danach;
    bool ausgewaehlt;
  };
  const std::vector<Fall> faelle = {
      {"Rücktaste", {ui::key::Back}, "", false},
      {"Rücktaste, dann 1.8", {ui::key::Back, '1', '.', '8'}, "1.8", false},
      {"Minus", {'-'}, "-", false},
      {"Komma", {','}, ".", false},
      {"Buchstabe", {'x'}, "1.300", true},
      {"nichts", {}, "1.300", true},
  };
  int zeile = 1;
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    for (const char* zelle : {"11", "0", "100", "100"}) {
      Zelle(a, zelle);
      Enter(a);
    }
    ASSERT_EQ(a.row(), zeile);
    ASSERT_EQ(a.col(), 7);
    ASSERT_TRUE(a.textSelected());
    for (int t : fall.tasten) {
      if (t == ui::key::Back)
        fenstertest::Taste(a, ui::key::Back);
      else
        Zelle(a, std::string(1, static_cast<char>(t)));
    }
    EXPECT_EQ(a.text(), fall.danach);
    EXPECT_EQ(a.textSelected(), fall.ausgewaehlt);
    // Complete the row with a reflector height that reads.
    if (!FormZahlAusZelle(a.text())) {
      for (int n = 0; n < 20 && !a.text().empty(); ++n) fenstertest::Taste(a, ui::key::Back);
      Zelle(a, "1.3");
    }
    Enter(a);
    EXPECT_EQ(a.row(), zeile + 1);
    ++zeile;
  }
}

}  // namespace
