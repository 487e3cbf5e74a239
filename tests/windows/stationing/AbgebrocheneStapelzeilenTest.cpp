// A batch line cut short (a copy broken off, a line broken in two) stops its
// module with the batch error message naming the file and the line; nothing
// of the module is stored or written. The same module with the line whole
// replays as recorded. One table over the windows whose records carry
// numbers at their ends: polar points, measuring line, traverse, free
// stationing (a polar point and a connection point), forward intersection
// and resection. A second table breaks a line in two inside its keyword or
// inside its last number (a CR LF put in): the half that is none of the
// module's records stops the run the same way, over every kind of module
// the windows record and the 3D module the run computes itself. The table
// over the windows' own recordings damaged at every place is
// Beschaedigungstabelle.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

#include "Beschaedigungstabelle.h"
#include "Fenstertest.h"
#include "TestSupport.h"
#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"

using fenstertest::Auftrag;
using fenstertest::Punkt;
using stapeltabelle::Job;
using stapeltabelle::kPolygon;
using stapeltabelle::kRueck;
using stapeltabelle::kStation;
using stapeltabelle::kVorw;
using stapeltabelle::Rechnen;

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

// The same module broken off after its last line's end: no end lines. Cut
// short inside that line, the copy has no line end either.
const std::string kMesslinieAbgebrochen =
    Kopf("VR 22.00 Me\xDFlinie") +
    "PAN     1000        0.0000\r\nPEN     1001        0.0000\r\n"
    "AO        12        60.2500         3.5000         0.0000  \r\n";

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
  // The reason the refusal names, when it is not the table's.
  const char* grund = nullptr;
};

std::vector<Fall> Faelle() {
  const std::vector<Punkt>& polygon = kPolygon;
  const std::vector<Punkt>& station = kStation;
  const std::vector<Punkt>& vorw = kVorw;
  const std::vector<Punkt>& rueck = kRueck;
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
       "AO        12        60.2500         3.5000         0.0000  \r\n",
       "AO        12        60.2500",
       {"12"},
       1,
       {},
       {{"12", 1003.5, 1060.25}},
       "bricht hier ab"},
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

// The case's module replayed whole, then with its line replaced by
// `f.abgebrochen`: refused at the line `versatz` lines after the replaced
// one's first with the batch error message naming the file, the line and
// the reason `grund`; nothing stored, nothing written, the run over.
void Pruefen(const Fall& f, const std::string& grund, long versatz = 0) {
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
    EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(f.punkte.size() + f.neu.size()));
    EXPECT_NE(Auftrag::Bytes(job->Protokoll()), "");
    EXPECT_TRUE(job->Meldungen().empty());
    EXPECT_TRUE(job->h.failures().empty());
    for (const Punkt& p : f.lage) {
      EXPECT_NEAR(Kor().KorRechts(KorIndex(Wert(p.pnr))), p.rechts, 1e-9) << p.pnr;
      EXPECT_NEAR(Kor().KorHoch(KorIndex(Wert(p.pnr))), p.hoch, 1e-9) << p.pnr;
    }
  }
  // Cut short or broken: refused at that line, nothing of the module stored.
  std::string bytes = f.sta;
  bytes.replace(stelle, f.zeile.size(), f.abgebrochen);
  const long zeile = 1 + versatz + std::count(bytes.begin(), bytes.begin() + stelle, '\n');
  auto job = Job(f.punkte);
  const auto sta = job->Ordner() / "abgebrochen.sta";
  testsupport::DateiBytesSchreiben(sta, bytes);
  EXPECT_EQ(job->Abspielen(sta, {grund}, f.jeModul), 0);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(f.punkte.size()));
  for (const std::string& p : f.neu) EXPECT_LT(KorIndex(Wert(p)), 0) << p;
  EXPECT_EQ(Auftrag::Bytes(job->Protokoll()), "");
  EXPECT_TRUE(job->h.failures().empty());
  EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
  const auto m = job->Meldungen();
  EXPECT_EQ(m.size(), 1u);
  if (m.size() != 1) return;
  EXPECT_EQ(m[0].rfind("Fehler aufgetreten im Stapel\r" + sta.string() +
                           "\rZeile: " + std::to_string(zeile) + "\r",
                       0),
            0u)
      << m[0];
  EXPECT_NE(m[0].find(grund), std::string::npos) << m[0];
}

TEST(AbgebrocheneStapelzeilen, WerdenAbgewiesenGanzeZeilenAbgespielt) {
  for (const Fall& f : Faelle()) Pruefen(f, f.grund ? f.grund : "ist unvollst\xC3\xA4ndig");
}

// A recorded module as the writers write it: the header, the records, the
// end block (short form for the intersections, long for the rest).
std::string Modul(const std::string& titel, const std::string& saetze, bool kurz) {
  return Kopf(titel) + "RISS       R 12\r\nBERNR      7\r\n" + saetze +
         (kurz ? "E Ende\r\nEM  (Ende Modul  " + titel + ")\r\nC ________________________\r\n"
               : EndeLang(titel));
}

// A line broken in two by a CR LF put in at `bruch` (the characters before
// it stay on the first line).
struct Bruch {
  Fall fall;
  // The refused line: 0 the first half (the keyword broken), 1 the second
  // (the first half a whole record: the last number broken).
  long versatz;
};

Bruch Brechen(Fall f, std::size_t bruch, long versatz) {
  f.abgebrochen = f.zeile.substr(0, bruch) + "\r\n" + f.zeile.substr(bruch);
  return {std::move(f), versatz};
}

std::vector<Bruch> Brueche() {
  using fenstertest::Fixture;
  const std::string pws =
      "PWS      500       100.0000       100.0000        50.0000         0.0000         0.0000  ";
  const std::string pen = "PEN     1001        0.0000";
  // The recording writes a header before every point of a station; the
  // second one here (BERNR 8) is broken in its PAN.
  const std::string kopf2 = "BERNR      8\r\nPAN     1000        0.0000";
  const std::string polarZweiKoepfe =
      Kopf("VR 19.70 Polare Punkte") + "PAN     1000        0.0000\r\nPEN     1001        0.0000\r\n" +
      pws + "\r\n" + Kopf("VR 19.70 Polare Punkte") + "RISS       R 12\r\n" + kopf2 +
      "\r\nPEN     1001        0.0000\r\n"
      "PWS      501       200.0000       100.0000        30.0000         0.0000         0.0000  "
      "\r\n" +
      EndeLang("VR 19.70 Polare Punkte");
  const std::string ao = "AO        12        60.2500         3.5000         0.0000  ";
  const std::string neupws = "NEUPWS          1       200.0000         0.0000       100.0450  5";
  const std::string psn = "PSN      201        75.0000       100.0000       10.0000         1.3000 3";
  const std::string rueckPws = "PWS            300        44.6991";
  const std::string standp = "STANDP1WS     1000        50.0000       100.0000";
  const std::string neupnr = "NEUPNR        3001     5";
  // Linienelemente: 12 on the line 1000 -> 1001 (due north), 60.25 along,
  // 3.5 to the right.
  const std::vector<Punkt> linie = {kElemente[0], kElemente[1], {"12", 1003.5, 1060.25}};
  const std::string nr = "NR        12";
  const std::string linel =
      Modul("VR 24.40 Linienelemente",
            "PAN     1000        0.0000\r\nPEN     1001        0.0000\r\n" + nr + "\r\n", false);
  // Entfernungskontrolle: 1000 and 1001 lie 1000 m apart.
  const std::string nnd = "NND      1000      1001     1000.0500";
  const std::string dis = Modul("VR 22.10 Entfernungskontrolle", nnd + "\r\n", false);
  // Kreismittelpunkt: 21, 22, 23 on the circle of radius 10 about (100,
  // 200); 2 is another point of the job.
  const std::vector<Punkt> kreis = {
      {"2", 10, 0}, {"21", 100, 210}, {"22", 110, 200}, {"23", 100, 190}};
  const std::string k0p1n = "K0P1N       21";
  const std::string k0pmn = "K0PMN       50  3";
  const std::string kmitt = Modul("VR 09.50 Kreismittelpunkt",
                                  k0p1n + "\r\nK0P2N       22\r\nK0P3N       23\r\n" + k0pmn + "\r\n",
                                  true);
  // Bogenschnitt: centres 31 (0, 0) and 32 (100, 0), radii 80 and 60: the
  // circles cut at (64, 48) and (64, -48) (64 = (80^2 - 60^2 + 100^2) / 200,
  // 48 = sqrt(80^2 - 64^2)).
  const std::vector<Punkt> bogen = {{"31", 0, 0}, {"32", 100, 0}};
  const std::string k2pnr = "K2PNR       32        60.0000";
  const std::string intbb = Modul(
      "VR 23.10 Bogenschnitt",
      "K1PNR       31        80.0000\r\n" + k2pnr + "\r\nNEUPUNKT       101  1\r\nNEUPUNKT       102  \r\n",
      true);
  // Schnitt Kreis / Gerade: circle about 51 (0, 0), radius 10, the line 52
  // (-20, 0) -> 53 (20, 0) itself: the cuts (-10, 0) and (10, 0).
  const std::vector<Punkt> kreisGerade = {{"51", 0, 0}, {"52", -20, 0}, {"53", 20, 0}};
  const std::string neupunkt1 = "NEUPUNKT       101  1";
  const std::string intbl = Modul("VR 09.40 Schnitt Kreis / Gerade",
                                  "K0PNR       51        10.0000\r\nG0PAN       52\r\nG0PEN       "
                                  "53\r\nG0ORIG\r\n" +
                                      neupunkt1 + "\r\nNEUPUNKT       102  \r\n",
                                  true);
  // Geradenschnitt: 61 (0, 0) -> 62 (100, 0) and 63 (50, -50) -> 64 (50, 50)
  // cut at (50, 0).
  const std::vector<Punkt> geraden = {{"61", 0, 0}, {"62", 100, 0}, {"63", 50, -50}, {"64", 50, 50}};
  const std::string neupunkt = "NEUPUNKT       100  5";
  const std::string intll = Modul("VR 09.00 Geradenschnitt",
                                  "G1PAN       61\r\nG1PEN       62\r\nG1ORIG\r\nG2PAN       "
                                  "63\r\nG2PEN       64\r\nG2ORIG\r\n" +
                                      neupunkt + "\r\n",
                                  true);
  // 3D Mitte of 1000 (1000, 1000, 50) and 2000 (1100, 1000, 50.2): 5000 at
  // (1050, 1000, 50.1).
  const std::string nr3d = "NR3D      1000        2000        5000";
  const std::string mitte = Modul("3D Mitte", nr3d + "\r\n", false);
  return {
      Brechen({"Polare Punkte, Satzwort", kElemente, kPolar, pws, "", {"500"}, 1, {}}, 2, 0),
      Brechen({"Polare Punkte, Kopf", kElemente, kPolar, pen, "", {"500"}, 1, {}}, 2, 0),
      Brechen({"Polare Punkte, wiederholter Kopf", kElemente, polarZweiKoepfe, kopf2, "",
               {"500", "501"}, 1, {}, {{"500", 1050, 1000}, {"501", 1000, 970}}},
              kopf2.find("AN"), 1),
      Brechen({"Messlinie, Satzwort", kElemente, kMesslinie, ao, "", {"12"}, 1, {}}, 1, 0),
      Brechen({"Linienelemente, Satzwort", linie, linel, nr, "", {}, 1, {}}, 1, 0),
      Brechen({"Entfernungskontrolle, letzte Zahl", kElemente, dis, nnd, "", {}, 1, {}},
              nnd.size() - 3, 1),
      Brechen({"Polygonzug, Satzwort", kPolygon, Fixture("polygon-np.sta"), neupws, "", {"1"}, 1,
               Rechnen},
              5, 0),
      Brechen({"Polygonzug, letzte Zahl", kPolygon, Fixture("polygon-np.sta"), neupws, "", {"1"},
               1, Rechnen},
              neupws.find("0.0450"), 1),
      Brechen({"Freie Stationierung, Satzwort", kStation, Fixture("fstat-station.sta"), psn, "",
               {"100", "201", "202"}, 1, {}},
              2, 0),
      Brechen({"Rueckwaertsschnitt, letzte Zahl", kRueck, Fixture("rueck-zwei-neupunkte.sta"),
               rueckPws, "", {"500", "501"}, 2, {}},
              rueckPws.size() - 4, 1),
      Brechen({"Vorwaertsschnitt, letzte Zahl", kVorw, Fixture("vorw-zwei-neupunkte.sta"), standp,
               "", {"3001", "3002"}, 2, {}},
              standp.size() - 6, 1),
      Brechen({"Vorwaertsschnitt, Neupunkt", kVorw, Fixture("vorw-zwei-neupunkte.sta"), neupnr, "",
               {"3001", "3002"}, 2, {}},
              neupnr.find("01"), 1),
      Brechen({"Kreismittelpunkt, Punkt", kreis, kmitt, k0p1n, "", {"50"}, 1, {}, {{"50", 100, 200}}},
              k0p1n.size() - 1, 1),
      Brechen({"Kreismittelpunkt, Neupunkt am Modulende", kreis, kmitt, k0pmn, "", {"50"}, 1, {}},
              k0pmn.find("0  3"), 1),
      Brechen({"Bogenschnitt, Radius", bogen, intbb, k2pnr, "", {"101", "102"}, 1, {}},
              k2pnr.find("0.0000"), 1),
      Brechen({"Schnitt Kreis / Gerade, erster Neupunkt", kreisGerade, intbl, neupunkt1, "",
               {"101", "102"}, 1, {}},
              neupunkt1.find("1  1"), 1),
      Brechen({"Geradenschnitt, Neupunkt am Modulende", geraden, intll, neupunkt, "", {"100"}, 1,
               {}, {{"100", 50, 0}}},
              neupunkt.find("0  5"), 1),
      Brechen({"3D Mitte, letzte Nummer", kVorw, mitte, nr3d, "", {"5000"}, 0, {},
               {{"5000", 1050, 1000}}},
              nr3d.size() - 2, 1),
  };
}

TEST(GebrocheneStapelzeilen, WerdenAbgewiesenGanzeZeilenAbgespielt) {
  for (const Bruch& b : Brueche()) Pruefen(b.fall, "Unbekannter Satz", b.versatz);
}

}  // namespace
