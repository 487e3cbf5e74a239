// A batch file an editor saved again as UTF-8 (without or with the byte-order
// mark, with or without a line end after its last line) keeps that encoding
// when Polare Punkte records into it again: the whole file then replays with
// the symbols as typed, "Bäume" of the first recording and "Grün" of the
// second.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "batch/Stapelmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Textdatei.h"
#include "windows/elements/Elementfenster.h"
#include "windows/elements/QxPolarForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

// Station 1000, connection point 2000 due north (bearing 0), no
// Orientierung: Richtung 100 gon at 50 m gives (1050, 1000), Richtung 200
// gon at 30 m gives (1000, 970).
const std::vector<Punkt> kPunkte = {{"1000", 1000, 1000}, {"2000", 1000, 1100}};
const std::string kBaeume = "B\xC3\xA4ume";
const std::string kGruen = "Gr\xC3\xBCn";

// One point recorded by Polare Punkte: station, connection point, the row
// typed cell by cell, the window closed.
void Aufzeichnen(Auftrag& job, const std::string& pnr, const std::string& richtung,
                 const std::string& strecke, const std::string& symbol) {
  auto& f = job.Oeffnen<QxPolarForm>(job.haupt().ImageVR1970);
  Eingeben(f.PolarAnfPnr, "1000");
  Eingeben(f.PolarEndPnr, "2000");
  Eingeben(f.PolarOrientierung, "");
  Eingeben(f.PolarGemStrecke, "");
  const std::string ohneVk;
  for (const std::string* zelle : {&pnr, &richtung, &ohneVk, &strecke, &symbol}) {
    Zelle(f.PolarGitter, *zelle);
    Enter(f.PolarGitter);
  }
  ui::user::closeByFrame(f);
}

TEST(StapelKodierung, Utf8GespeicherteAufzeichnungBleibtUtf8) {
  struct Fall {
    const char* name;
    std::string marke;
    bool zeilenendeAmSchluss;
  };
  for (const Fall& fall : std::vector<Fall>{{"ohne Marke", "", true},
                                            {"mit Marke", "\xEF\xBB\xBF", true},
                                            {"ohne Zeilenende am Schluss", "", false}}) {
    SCOPED_TRACE(fall.name);
    auto job = std::make_unique<Auftrag>(kPunkte);
    ElementfensterRegistrieren();
    Aufzeichnen(*job, "500", "100", "50", kBaeume);
    const std::string cp1252 = Auftrag::Bytes(job->Stapeldatei());
    ASSERT_NE(cp1252.find("B\xE4ume"), std::string::npos);  // Windows-1252 as written
    ASSERT_EQ(cp1252.substr(cp1252.size() - 2), "\r\n");

    // Saved again by an editor as UTF-8.
    std::string utf8 = fall.marke + Utf8AusCp1252(cp1252);
    if (!fall.zeilenendeAmSchluss) utf8.resize(utf8.size() - 2);
    testsupport::DateiBytesSchreiben(job->Stapeldatei(), utf8);

    Aufzeichnen(*job, "501", "200", "30", kGruen);
    const std::string bytes = Auftrag::Bytes(job->Stapeldatei());
    // The old bytes stand as saved; the new module follows on a line of its
    // own, in UTF-8 ("ü" is C3 BC, in Windows-1252 it would be FC).
    ASSERT_EQ(bytes.substr(0, utf8.size()), utf8);
    const std::string neu = bytes.substr(utf8.size());
    EXPECT_EQ(neu.substr(0, fall.zeilenendeAmSchluss ? 3 : 5),
              fall.zeilenendeAmSchluss ? "M  " : "\r\nM  ");
    EXPECT_NE(neu.find("VR 19.70 Polare Punkte"), std::string::npos);
    EXPECT_NE(neu.find("Gr\xC3\xBCn"), std::string::npos);
    EXPECT_EQ(neu.find('\xFC'), std::string::npos);
    EXPECT_TRUE(TextIstUtf8(bytes));

    // The whole file replayed into the start job: both modules, both
    // symbols as typed.
    const auto sta = job->Ordner() / "lauf.sta";
    std::filesystem::copy_file(job->Stapeldatei(), sta);
    job.reset();
    job = std::make_unique<Auftrag>(kPunkte);
    ElementfensterRegistrieren();
    EXPECT_EQ(job->Abspielen(sta), 2);
    EXPECT_TRUE(job->Meldungen().empty());
    EXPECT_EQ(Kor().KorAnzahl(), 4);
    const struct {
      const char* pnr;
      double rechts, hoch;
      std::string symbol;
    } erwartet[] = {{"500", 1050, 1000, kBaeume}, {"501", 1000, 970, kGruen}};
    for (const auto& p : erwartet) {
      const int i = KorIndex(Wert(p.pnr));
      ASSERT_GE(i, 0) << p.pnr;
      EXPECT_EQ(Kor().KorSymbol(i), p.symbol) << p.pnr;
      EXPECT_NEAR(Kor().KorRechts(i), p.rechts, 1e-9) << p.pnr;
      EXPECT_NEAR(Kor().KorHoch(i), p.hoch, 1e-9) << p.pnr;
    }
    EXPECT_TRUE(job->h.failures().empty());
    EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
  }
}

}  // namespace
