// A grid row that shows its computed point is not dropped when it is left
// by anything but Enter in its symbol cell: the frame's cell rule takes it as
// that Enter takes it (the point stored, printed and recorded), and a click
// into another row puts the cursor into the row to be typed next, never into
// the cells of a row already taken. Worked through two windows, Polare Punkte
// and Meßlinie, each left by the close box and by a click into the row below
// followed by the next point as typed from the field book.
//
// Station / line: 1000 (1000, 1000, H 10) -> 2000 (1000, 1100, H 15), bearing
// 0 gon, S = 100, no measured distance or Endmaß (M = 1).
//  - Polare Punkte, Orientierung empty: 700 with Hz 100, Vk empty, s 50 lies
//    at bearing 100: (1050, 1000); 701 with Hz 200, Vk empty, s 40 at bearing
//    200: (1000, 960). A Vk of 0 gives no height.
//  - Meßlinie (due north; a positive offset lies east): 800 with Linie 30,
//    Seitw. 4 at (1000 + 4, 1000 + 30) = (1004, 1030); 801 with Linie 50,
//    Seitw. -3 at (997, 1050).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "Fenstertest.h"
#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "windows/elements/Elementfenster.h"
#include "windows/elements/QxOrthoForm.h"
#include "windows/elements/QxPolarForm.h"

using fenstertest::Auftrag;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

const std::vector<Punkt> kStart = {{"1000", 1000, 1000, 10}, {"2000", 1000, 1100, 15}};

struct Neupunkt {
  std::string pnr;
  double rechts, hoch;
  std::string symbol;
};

class VerlasseneZeile : public fenstertest::Fenstertestfall {
 protected:
  VerlasseneZeile() : Fenstertestfall(kStart, ElementfensterRegistrieren) {}
  void SetUp() override {
    Fenstertestfall::SetUp();
    Optionen();
  }
  static void Optionen() {
    Einstellungen().OptRissabfrage = true;
    Opt().Rissbezeichnung = Wert("R 12");
    Opt().Berechnungsnummer = Wert("7");
  }
  // Each cell typed and confirmed with Enter (an empty text: Enter alone).
  static void Zellen(ui::Grid& g, const std::vector<std::string>& texte) {
    for (const std::string& t : texte) {
      Zelle(g, t);
      Enter(g);
    }
  }
  // The store holds the start points and exactly these new points, as
  // typed, without a height.
  void Gespeichert(const std::vector<Neupunkt>& neu) {
    EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(kStart.size() + neu.size()));
    for (const Neupunkt& p : neu) {
      const int i = KorIndex(Wert(p.pnr));
      ASSERT_GE(i, 0) << p.pnr;
      EXPECT_NEAR(Kor().KorRechts(i), p.rechts, 1e-9) << p.pnr;
      EXPECT_NEAR(Kor().KorHoch(i), p.hoch, 1e-9) << p.pnr;
      EXPECT_EQ(Kor().KorHoehe(i), 0.0) << p.pnr;
      EXPECT_EQ(Kor().KorSymbol(i), p.symbol) << p.pnr;
    }
  }
  // The Protokoll, the Einzelprotokoll and the batch file against the
  // fixtures; then the batch file replayed into the start job stores the
  // same points and writes the same Protokoll.
  void Aufgezeichnet(const std::string& name, const std::vector<Neupunkt>& neu) {
    const std::string dru = fenstertest::Fixture(name + ".dru");
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
    EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()), dru);
    EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture(name + ".sta"));
    ASSERT_TRUE(std::filesystem::exists(job_->Stapeldatei()));
    const auto sta = job_->Ordner() / "aufgezeichnet.sta";
    std::filesystem::copy_file(job_->Stapeldatei(), sta);
    Neu(kStart);
    EXPECT_EQ(job_->Abspielen(sta), 1);
    EXPECT_FALSE(Stapel().StapelModus);
    Gespeichert(neu);
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
    EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  }
};

TEST_F(VerlasseneZeile, GezeigterPunktGespeichertInZweiFenstern) {
  enum class Weg { Schliessfeld, Abbruchknopf, KlickInNaechsteZeile };
  struct Fall {
    const char* name;
    bool polar;
    Weg weg;
    const char* fixtur;
    std::vector<Neupunkt> neu;
  };
  // clang-format off
  const std::vector<Fall> faelle = {
      {"Polare Punkte, Schließfeld", true, Weg::Schliessfeld, "zeile-polar-schliessfeld",
       {{"700", 1050, 1000, "5"}}},
      {"Polare Punkte, - Abbruch -", true, Weg::Abbruchknopf, "zeile-polar-schliessfeld",
       {{"700", 1050, 1000, "5"}}},
      {"Polare Punkte, Klick in die nächste Zeile", true, Weg::KlickInNaechsteZeile,
       "zeile-polar-klick", {{"700", 1050, 1000, "5"}, {"701", 1000, 960, "5"}}},
      {"Meßlinie, Schließfeld", false, Weg::Schliessfeld, "zeile-ortho-schliessfeld",
       {{"800", 1004, 1030, "2"}}},
      {"Meßlinie, - Abbruch -", false, Weg::Abbruchknopf, "zeile-ortho-schliessfeld",
       {{"800", 1004, 1030, "2"}}},
      {"Meßlinie, Klick in die nächste Zeile", false, Weg::KlickInNaechsteZeile,
       "zeile-ortho-klick", {{"800", 1004, 1030, "2"}, {"801", 997, 1050, "2"}}},
  };
  // clang-format on
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kStart);
    Optionen();
    ui::Form* fenster = nullptr;
    ui::Grid* gitter = nullptr;
    ui::Button* abbruch = nullptr;  // closing button 2
    if (fall.polar) {
      auto& f = job_->Oeffnen<QxPolarForm>(job_->haupt().ImageVR1970);
      fenstertest::Eingeben(f.PolarAnfPnr, "1000");
      fenstertest::Eingeben(f.PolarEndPnr, "2000");
      fenstertest::Eingeben(f.PolarOrientierung, "");
      fenstertest::Eingeben(f.PolarGemStrecke, "");
      Zellen(f.PolarGitter, {"700", "100", "", "50"});
      EXPECT_EQ(f.PolarGitter.textMatrix(0, 1), "1050.000");
      EXPECT_EQ(f.PolarGitter.textMatrix(0, 2), "1000.000");
      // OK is not enabled while the row is open.
      EXPECT_FALSE(f.PolarEnd10.enabled());
      fenster = &f;
      gitter = &f.PolarGitter;
      abbruch = &f.PolarEnd(2);
    } else {
      auto& f = job_->Oeffnen<QxOrthoForm>(job_->haupt().ImageVR2200);
      fenstertest::Eingeben(f.OrthoAnfPnr, "1000");
      fenstertest::Eingeben(f.OrthoEndPnr, "2000");
      fenstertest::Eingeben(f.OrthoAnlegemass, "");
      fenstertest::Eingeben(f.OrthoEndmass, "");
      Zellen(f.OrthoGitter, {"800", "30", "4"});
      EXPECT_EQ(f.OrthoGitter.textMatrix(0, 1), "1004.000");
      EXPECT_EQ(f.OrthoGitter.textMatrix(0, 2), "1030.000");
      fenster = &f;
      gitter = &f.OrthoGitter;
      abbruch = &f.OrthoEnd(2);
    }
    ui::Grid& g = *gitter;
    const int sy = fall.polar ? 7 : 5;
    ASSERT_EQ(g.col(), sy);
    Zelle(g, fall.polar ? "5" : "2");  // the symbol typed, no Enter

    if (fall.weg == Weg::Schliessfeld) {
      ASSERT_TRUE(ui::user::closeByFrame(*fenster));
      EXPECT_FALSE(fenster->isLoaded());
    } else if (fall.weg == Weg::Abbruchknopf) {
      // Polare Punkte ends the station, Meßlinie closes the window.
      ASSERT_TRUE(abbruch->enabled());
      ASSERT_TRUE(ui::user::click(*abbruch));
      EXPECT_GE(KorIndex(Wert(fall.neu[0].pnr)), 0);  // stored by the button's step
      if (fall.polar) {
        EXPECT_FALSE(g.visible());
        ASSERT_TRUE(ui::user::closeByFrame(*fenster));
      }
      EXPECT_FALSE(fenster->isLoaded());
    } else {
      ASSERT_TRUE(ui::user::clickCell(g, 1, 0));
      // The row left is stored; the cursor stands in the row clicked.
      EXPECT_EQ(g.row(), 1);
      EXPECT_EQ(g.col(), 0);
      if (fall.polar) {
        Zellen(g, {"701", "200", "", "40", "5"});
      } else {
        Zellen(g, {"801", "50", "-3", "2"});
      }
      EXPECT_EQ(g.textMatrix(0, 0), fall.polar ? "700" : "800");
      EXPECT_EQ(g.textMatrix(1, 0), fall.polar ? "701" : "801");
      // A click into a row taken puts the cursor into the row to be typed
      // next, in the column clicked.
      ASSERT_TRUE(ui::user::clickCell(g, 0, fall.polar ? 4 : 3));
      EXPECT_EQ(g.row(), 2);
      EXPECT_EQ(g.col(), fall.polar ? 4 : 3);
      if (fall.polar) fenstertest::Esc(g);  // the station ends
      ASSERT_TRUE(ui::user::closeByFrame(*fenster));
    }
    Gespeichert(fall.neu);
    Aufgezeichnet(fall.fixtur, fall.neu);
  }
}

}  // namespace
