// A right mouse click on the free area of the traverse, forward
// intersection, resection and free-stationing windows does nothing: the
// window stays open with what was typed, nothing is asked, and a batch run
// goes on to "Weiter". (The element and construction windows close on it:
// their own tests.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "TestSupport.h"
#include "batch/Stapelmodul.h"
#include "store/Meldung.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/QxPolygonForm.h"
#include "windows/stationing/QxRueckwaertsschnittForm.h"
#include "windows/stationing/QxVorwaertsschnittForm.h"
#include "windows/stationing/Stationierungsfenster.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;

namespace {

// The connection points of the free-stationing fixtures.
const std::vector<fenstertest::Punkt> kPunkte = {
    {"11", 1000, 1100, 50.0}, {"12", 1100, 1000, 50.06}, {"13", 1000, 900}};

class Rechtsklick : public fenstertest::Fenstertestfall {
 protected:
  Rechtsklick() : Fenstertestfall(kPunkte, StationierungsfensterRegistrieren) {}
  // A first field of the open window typed (a point of the job is looked
  // up), then every mouse button pressed on the free area: the window stays
  // with the text and asks nothing. Then it is closed by its close box,
  // answering the question its closing asks (empty: none).
  void KlickeBleibtOffen(Berechnungsfenster& w, ui::TextBox& feld, const std::string& text,
                         const std::string& schliessfrage) {
    Eingeben(feld, text);
    const std::size_t meldungen = job_->Meldungen().size();
    for (int knopf : {ui::kRightButton, ui::kLeftButton, ui::kMiddleButton})
      ui::user::formMouseDown(w, knopf, 0, 100, 100);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(feld.text(), text);
    EXPECT_EQ(job_->Meldungen().size(), meldungen);
    if (!schliessfrage.empty()) job_->h.answerMessage(kMeldungJa, schliessfrage);
    EXPECT_TRUE(ui::user::closeByFrame(w));
  }
};

TEST_F(Rechtsklick, SchliesstKeinesDerVierFenster) {
  {
    SCOPED_TRACE("Polygonzug");
    auto& f = job_->Oeffnen<QxPolygonForm>(job_->haupt().MenüKatasterPolygon);
    KlickeBleibtOffen(f, f.PolygonZugNr, "12", "");
  }
  {
    SCOPED_TRACE("Vorwärtsschnitt");
    auto& f = job_->Oeffnen<QxVorwaertsschnittForm>(job_->haupt().MenüKatasterVorw);
    KlickeBleibtOffen(f, f.VorwStandPnr1, "11", "");
  }
  {
    SCOPED_TRACE("Rückwärtsschnitt");
    auto& f = job_->Oeffnen<QxRueckwaertsschnittForm>(job_->haupt().ImageRWS);
    KlickeBleibtOffen(f, f.RueckPnr1, "12", "");
  }
  {
    SCOPED_TRACE("Freie Stationierung");
    auto& f = job_->Oeffnen<QxFStatForm>(job_->haupt().MenüKatasterFStat);
    KlickeBleibtOffen(f, f.FstatStandPnr, "100", "beenden ?");
  }
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
}

TEST_F(Rechtsklick, StapellaufGehtWeiter) {
  // The replayed station waits for "Weiter"; a right click in between
  // neither closes the window nor ends the run.
  const auto sta = job_->Ordner() / "fs.sta";
  testsupport::DateiBytesSchreiben(sta, fenstertest::Fixture("fstat-station.sta"));
  int module = 0;
  const int klicks = job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    ++module;
    ui::user::formMouseDown(w, ui::kRightButton, 0, 100, 100);
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(Stapel().StapelModus);
    EXPECT_EQ(static_cast<QxFStatForm&>(w).FstatEnd(10).caption(), "Weiter");
  });
  EXPECT_EQ(module, 1);
  EXPECT_EQ(klicks, 1);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("fstat-station.dru"));
}

}  // namespace
