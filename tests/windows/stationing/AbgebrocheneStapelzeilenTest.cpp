// A batch line cut short (a copy broken off, a line broken in two) stops its
// module with the batch error message naming the file and the line; nothing
// of the module is stored or written. The same module with the line whole
// replays as recorded. One table over the windows whose records carry
// numbers at their ends: polar points, measuring line, traverse, free
// stationing (a polar point and a connection point), forward intersection
// and resection.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "Fenstertest.h"
#include "TestSupport.h"
#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "windows/elements/Elementfenster.h"
#include "windows/stationing/QxPolygonForm.h"
#include "windows/stationing/Stationierungsfenster.h"

using fenstertest::Auftrag;
using fenstertest::Punkt;

namespace {

// The header lines every recorded module begins with.
std::string Kopf(const std::string& titel) {
  return "M  " + titel +
         "\r\nC  Quorvane             15.03.2024   09:30\r\nC  Datei: /vermessung/auftrag.kor\r\n";
}

std::string EndeLang(const std::string& titel) {
  return "E  (Ende)\r\nEM  (Ende Modul  " + titel + ")\r\nC ________________________\r\n";
}

// Station 1000, connection point 1001 due north (bearing 0), Orientierung 0:
// Richtung 100 gon with Vk 100 gon and 50 m gives (1050, 1000).
const std::string kPolar = Kopf("VR 19.70 Polare Punkte") +
                           "PAN     1000        0.0000\r\n"
                           "PEN     1001        0.0000\r\n"
                           "PWS      500       100.0000       100.0000        50.0000         "
                           "0.0000         0.0000  \r\n" +
                           EndeLang("VR 19.70 Polare Punkte");

// The measuring line 1000 -> 1001 (due north, no Endmaß): 12 at 60.25 m,
// 3.5 m to the right, gives (1003.5, 1060.25).
const std::string kMesslinie = Kopf("VR 22.00 Me\xDFlinie") +
                               "PAN     1000        0.0000\r\n"
                               "PEN     1001        0.0000\r\n"
                               "AO        12        60.2500         3.5000         0.0000  \r\n" +
                               EndeLang("VR 22.00 Me\xDFlinie");

// The same module broken off in its last line: no end lines, no line end.
const std::string kMesslinieAbgebrochen =
    Kopf("VR 22.00 Me\xDFlinie") +
    "PAN     1000        0.0000\r\nPEN     1001        0.0000\r\n"
    "AO        12        60.2500         3.5000         0.0000  ";

const std::vector<Punkt> kElemente = {{"1000", 1000, 1000}, {"1001", 1000, 2000}};

struct Fall {
  const char* name;
  std::vector<Punkt> punkte;
  std::string sta;          // the module(s) as the window recorded them
  std::string zeile;        // a record line of it
  std::string abgebrochen;  // the same line cut short
  std::vector<std::string> neu;
  int module;  // "Weiter" clicks of the whole replay
  std::function<void(Berechnungsfenster&)> jeModul;
  // New points whose position the whole replay is checked against (worked
  // out by hand above).
  std::vector<Punkt> lage = {};
};

void Rechnen(Berechnungsfenster& w) {
  ui::user::click(static_cast<QxPolygonForm&>(w).PolygonRechnen);
}

std::vector<Fall> Faelle() {
  const std::vector<Punkt> polygon = {{"100", 1000, 850, 5.5, "7"},
                                      {"200", 1000, 1000, 12.25},
                                      {"300", 1200, 1000, 13},
                                      {"400", 1200, 1150}};
  const std::vector<Punkt> station = {
      {"11", 1000, 1100, 50.0}, {"12", 1100, 1000, 50.06}, {"13", 1000, 900}};
  const std::vector<Punkt> vorw = {{"1000", 1000, 1000, 50.00},
                                   {"1001", 1000, 2000},
                                   {"2000", 1100, 1000, 50.20},
                                   {"2001", 1100, 2000}};
  const std::vector<Punkt> rueck = {
      {"100", 1000, 2000, 12.5, "3"}, {"200", 1600, 2300}, {"300", 2100, 1900}};
  using fenstertest::Fixture;
  return {
      {"Polare Punkte ohne Strecke",
       kElemente,
       kPolar,
       "PWS      500       100.0000       100.0000        50.0000         0.0000         0.0000  ",
       "PWS      500       100.0000       100.0000",
       {"500"},
       1,
       {},
       {{"500", 1050, 1000}}},
      {"Messlinie ohne Seitwaerts",
       kElemente,
       kMesslinie,
       "AO        12        60.2500         3.5000         0.0000  ",
       "AO        12        60.2500",
       {"12"},
       1,
       {},
       {{"12", 1003.5, 1060.25}}},
      {"Messlinie, Abschrift abgebrochen",
       kElemente,
       kMesslinieAbgebrochen,
       "AO        12        60.2500         3.5000         0.0000  ",
       "AO        12        60.2500",
       {"12"},
       1,
       {},
       {{"12", 1003.5, 1060.25}}},
      {"Polygonzug ohne Strecke",
       polygon,
       Fixture("polygon-np.sta"),
       "NEUPWS          1       200.0000         0.0000       100.0450  5",
       "NEUPWS          1       200.0000         0.0000",
       {"1"},
       1,
       Rechnen},
      {"Freie Stationierung, Polarpunkt ohne Strecke",
       station,
       Fixture("fstat-station.sta"),
       "PSN      201        75.0000       100.0000       10.0000         1.3000 3",
       "PSN      201        75.0000       100.0000",
       {"100", "201", "202"},
       1,
       {}},
      {"Freie Stationierung, Anschluss ohne Strecke",
       station,
       Fixture("fstat-station.sta"),
       "PSN       12        75.0000       100.0000      100.0200         1.3000",
       "PSN       12        75.0000       100.0000",
       {"100", "201", "202"},
       1,
       {}},
      {"Vorwaertsschnitt ohne Richtung",
       vorw,
       Fixture("vorw-zwei-neupunkte.sta"),
       "STANDP2WS     2000       350.0000         0.0000",
       "STANDP2WS     2000",
       {"3001", "3002"},
       2,
       {}},
      {"Rueckwaertsschnitt ohne Richtung",
       rueck,
       Fixture("rueck-zwei-neupunkte.sta"),
       "PWS            300        44.6991",
       "PWS            300",
       {"500", "501"},
       2,
       {}},
  };
}

std::unique_ptr<Auftrag> Job(const std::vector<Punkt>& punkte) {
  auto job = std::make_unique<Auftrag>(punkte);
  ElementfensterRegistrieren();
  StationierungsfensterRegistrieren();
  Kor().KorDateiname = "/vermessung/auftrag.kor";
  Protokoll().ProtokollKorDatei = Kor().KorDateiname;
  return job;
}

TEST(AbgebrocheneStapelzeilen, WerdenAbgewiesenGanzeZeilenAbgespielt) {
  for (const Fall& f : Faelle()) {
    SCOPED_TRACE(f.name);
    const std::size_t stelle = f.sta.find(f.zeile);
    ASSERT_NE(stelle, std::string::npos);
    {
      // Whole: the module replays and stores its new points.
      auto job = Job(f.punkte);
      const auto sta = job->Ordner() / "ganz.sta";
      testsupport::DateiBytesSchreiben(sta, f.sta);
      EXPECT_EQ(job->Abspielen(sta, f.jeModul), f.module);
      EXPECT_FALSE(Stapel().StapelModus);
      for (const std::string& p : f.neu) EXPECT_GE(KorIndex(Wert(p)), 0) << p;
      EXPECT_NE(Auftrag::Bytes(job->Protokoll()), "");
      EXPECT_TRUE(job->Meldungen().empty());
      EXPECT_TRUE(job->h.failures().empty());
      for (const Punkt& p : f.lage) {
        EXPECT_NEAR(Kor().KorRechts(KorIndex(Wert(p.pnr))), p.rechts, 1e-9) << p.pnr;
        EXPECT_NEAR(Kor().KorHoch(KorIndex(Wert(p.pnr))), p.hoch, 1e-9) << p.pnr;
      }
    }
    // Cut short: refused at that line, nothing of the module stored.
    std::string bytes = f.sta;
    bytes.replace(stelle, f.zeile.size(), f.abgebrochen);
    const long zeile = 1 + std::count(bytes.begin(), bytes.begin() + stelle, '\n');
    auto job = Job(f.punkte);
    const auto sta = job->Ordner() / "abgebrochen.sta";
    testsupport::DateiBytesSchreiben(sta, bytes);
    EXPECT_EQ(job->Abspielen(sta, {"ist unvollst\xC3\xA4ndig"}, f.jeModul), 0);
    EXPECT_FALSE(Stapel().StapelModus);
    EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(f.punkte.size()));
    for (const std::string& p : f.neu) EXPECT_LT(KorIndex(Wert(p)), 0) << p;
    EXPECT_EQ(Auftrag::Bytes(job->Protokoll()), "");
    EXPECT_TRUE(job->h.failures().empty());
    EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
    const auto m = job->Meldungen();
    EXPECT_EQ(m.size(), 1u);
    if (m.size() != 1) continue;
    EXPECT_EQ(m[0].rfind("Fehler aufgetreten im Stapel\r" + sta.string() +
                             "\rZeile: " + std::to_string(zeile) + "\r",
                         0),
              0u)
        << m[0];
  }
}

}  // namespace
