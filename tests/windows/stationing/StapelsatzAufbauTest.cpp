// A batch record is read as its writer wrote it: a number field is a number
// as a whole, a word one of the record's words, a record holds the fields
// of its layout and no more, and a module holds the records its window
// always writes. The windows' own recordings, damaged as a copy, a mail or
// an editor damages them (a digit replaced, a stray character between two
// fields, a line end lost so that two lines run into one, a line taken
// out), replayed into their start jobs: each stops the run with the batch
// error message naming the file, the line (counted by hand below) and the
// reason; nothing of the module is stored or written. The whole recording
// replays. The class is held by the table of damaged recordings
// (Beschaedigungstabelle.h); these are the cases a surveyor met.
#include <gtest/gtest.h>

#include "Beschaedigung.h"
#include "Beschaedigungstabelle.h"
#include "Fenstertest.h"
#include "TestSupport.h"
#include "batch/Stapelmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"

using fenstertest::Auftrag;
using fenstertest::Punkt;

namespace {

// A recording's lines (without their ends), from line `von` (1-based) to
// line `bis`, or to the end (0).
std::vector<std::string> Zeilen(const char* datei, std::size_t von = 1, std::size_t bis = 0) {
  std::vector<std::string> z;
  for (std::string zeile : testsupport::ZeilenMitEnde(testsupport::DateiBytes(datei))) {
    while (!zeile.empty() && (zeile.back() == '\n' || zeile.back() == '\r')) zeile.pop_back();
    z.push_back(zeile);
  }
  if (bis == 0) bis = z.size();
  return {z.begin() + static_cast<long>(von - 1), z.begin() + static_cast<long>(bis)};
}

std::string Bytes(const std::vector<std::string>& zeilen) {
  std::string b;
  for (const std::string& z : zeilen) b += z + "\r\n";
  return b;
}

// Damages of a line (1-based).
using Schaden = std::function<void(std::vector<std::string>&)>;
Schaden Ersetzt(std::size_t zeile, const std::string& alt, const std::string& neu) {
  return [=](std::vector<std::string>& z) {
    std::string& s = z[zeile - 1];
    const std::size_t p = s.find(alt);
    ASSERT_NE(p, std::string::npos) << s;
    s.replace(p, alt.size(), neu);
  };
}
// The line end of `zeile` lost: it and the next run into one.
Schaden Verbunden(std::size_t zeile) {
  return [=](std::vector<std::string>& z) {
    z[zeile - 1] += z[zeile];
    z.erase(z.begin() + static_cast<long>(zeile));
  };
}
Schaden Entfernt(std::size_t zeile) {
  return [=](std::vector<std::string>& z) { z.erase(z.begin() + static_cast<long>(zeile - 1)); };
}

struct Fall {
  const char* name;
  std::vector<std::string> aufzeichnung;
  std::vector<Punkt> punkte;     // the start job
  std::vector<std::string> neu;  // the points the whole recording stores
  Schaden schaden;
  long zeile;         // the line the message names, in the damaged copy
  const char* grund;  // the reason it gives
  std::function<void(Berechnungsfenster&)> jeModul = {};
};

const std::vector<Punkt> kElemente = {{"20", 0, 0}, {"21", 0, 100}};
const std::vector<Punkt> kDreiD = {{"10", 0, 0, 100}, {"20", 3, 4, 112}};

std::vector<Fall> Faelle() {
  const auto fstat = Zeilen("data/fstat-station.sta");
  const auto polygon = Zeilen("data/polygon-np.sta");
  // The 3D window's Mitte module (lines 8 to 14 of its recording):
  //   1 M, 2 C date, 3 C Datei, 4 NR3D 10 20 30, 5 E, 6 EM, 7 C.
  const auto mitte = Zeilen("../../maintenance/data/dreid-fenster.sta", 8, 14);
  // The first measuring line: 1 M, 2 C, 3 C Datei, 4 RISS, 5 BERNR, 6 PAN,
  // 7 PEN, 8 AO 5001 ... 3, 9 AO 5002, 10 E ...
  const auto ortho = Zeilen("../elements/data/ortho-zwei-linien.sta", 1, 12);
  // The first area: 1 M, 2 C, 3 C Datei, 4 NAME, 5 Eins, 6 BEMERKUNG,
  // 7 (empty), 8 PN 101 20.0100 ...
  const auto flaeche = Zeilen("../area/data/flaeche-ungemessen.sta", 1, 14);
  // The distance check: ... 4 RISS, 5 BERNR, 6 to 8 NND, 9 E ...
  const auto dis = Zeilen("../elements/data/dis-drei-paare.sta");
  auto rechnen = [](Berechnungsfenster& w) { stapeltabelle::Rechnen(w); };
  return {
      // A number is a number as a whole.
      {"Richtung 375.0000 als 3#5.0000",
       fstat,
       stapeltabelle::kStation,
       {"100", "201", "202"},
       Ersetzt(7, "375.0000", "3#5.0000"),
       7,
       "Der Wert \"3#5.0000\" im Satz PSN ist keine Zahl."},
      {"Radius 80.0000 als 8#.0000",
       Zeilen("../intersections/data/intbb-bogenschnitt.sta"),
       {{"31", 0, 0}, {"32", 100, 0}},
       {"101", "102"},
       Ersetzt(6, "80.0000", "8#.0000"),
       6,
       "Der Wert \"8#.0000\" im Satz K1PNR ist keine Zahl."},
      // A stray character between two fields shifts none of them.
      {"fremdes Zeichen zwischen Punktnummer und Richtung",
       fstat,
       stapeltabelle::kStation,
       {"100", "201", "202"},
       Ersetzt(11, "201 ", "201 #"),
       11,
       "Der Wert \"#\" im Satz PSN ist keine Zahl."},
      // A word is one of the record's words.
      {"Verfahren HELMERT als HELM#RT",
       fstat,
       stapeltabelle::kStation,
       {"100", "201", "202"},
       Ersetzt(6, "HELMERT", "HELM#RT"),
       6,
       "Unbekanntes Wort \"HELM#RT\" im Satz PAN (erwartet: HELMERT oder KONGRUENT)."},
      // A record that lost its line end holds the next line's words.
      {"NEUPUNKT und Endzeile in einer Zeile",
       Zeilen("../intersections/data/intll-parallele.sta"),
       {{"1", 0, 0}, {"2", 0, 100}, {"3", -50, 50}, {"4", 50, 50}},
       {"100"},
       Verbunden(12),
       12,
       "Der Satz NEUPUNKT hat 3 Felder, sein Aufbau nur 2"},
      // RISS and BERNR are written together: one alone lost the other.
      {"RISS und BERNR in einer Zeile",
       Zeilen("../intersections/data/intll-parallele.sta"),
       {{"1", 0, 0}, {"2", 0, 100}, {"3", -50, 50}, {"4", 50, 50}},
       {"100"},
       Verbunden(4),
       4,
       "Dem Satz RISS folgt nicht sein Satz BERNR"},
      {"NR3D und Endzeile in einer Zeile",
       mitte,
       kDreiD,
       {"30"},
       Verbunden(4),
       4,
       "Der Satz NR3D hat 4 Felder, sein Aufbau nur 3"},
      {"zwei AO in einer Zeile",
       ortho,
       kElemente,
       {"5001", "5002"},
       Verbunden(8),
       8,
       "Der Satz AO hat 9 Felder, sein Aufbau nur 5"},
      {"PAN und erster PSN in einer Zeile",
       fstat,
       stapeltabelle::kStation,
       {"100", "201", "202"},
       Verbunden(6),
       6,
       "Der Satz PAN hat 10 Felder, sein Aufbau nur 5"},
      {"ANSCHLP und NEUPWS in einer Zeile",
       polygon,
       stapeltabelle::kPolygon,
       {"1"},
       Verbunden(9),
       9,
       "Der Satz ANSCHLP hat 9 Felder, sein Aufbau nur 4",
       rechnen},
      // A comment that lost its line end swallows the record after it: the
      // header's file line names it, or the module lacks it (the message
      // names the line where the module ends).
      {"Dateizeile und NR3D in einer Zeile",
       mitte,
       kDreiD,
       {"30"},
       Verbunden(3),
       3,
       "Die Zeile \"C  Datei:\" endet mit einem weiteren Satz"},
      {"Verfahrenskommentar und PAN in einer Zeile",
       fstat,
       stapeltabelle::kStation,
       {"100", "201", "202"},
       Verbunden(5),
       12,
       "Im Modul fehlt der Satz PAN"},
      {"Bemerkungszeile und erste Seite in einer Zeile",
       flaeche,
       {{"101", 500, 500, 0, "3"}, {"102", 500, 520}, {"103", 520, 520}, {"104", 520, 500}},
       {},
       Verbunden(7),
       7,
       "Nach BEMERKUNG steht nicht die leere Zeile der Bemerkung"},
      {"BERNR und erste Strecke in einer Zeile",
       dis,
       {{"1", 1000, 1000},
        {"2", 1000, 1100.02},
        {"3", 2000, 2000},
        {"4", 2030, 2040},
        {"5", 0, 0},
        {"6", 0, 10}},
       {},
       Verbunden(5),
       5,
       "Der Satz BERNR endet mit einem weiteren Satz"},
      // A blank inside a field, or a foreign character alone in the blanks
      // between two: the pieces move one field on, and the last would land
      // in the field the writer writes only in some cases (a text, a
      // symbol). The writers write every number with its decimals and leave
      // only the blanks before an empty text at the end of its line.
      {"Neupunkt 102 als 1 2, ohne Symbol",
       Zeilen("../intersections/data/intbl-kreis-gerade.sta"),
       {{"50", 0, 0}, {"51", -20, 0}, {"52", 20, 0}},
       {"101", "102"},
       Ersetzt(11, "102", "1 2"),
       11,
       "Der Satz NEUPUNKT endet mit Leerzeichen, wo sein letztes Feld leer geschrieben ist, "
       "hält aber das Feld \"2\""},
      {"Neupunkt 102 als 1 2, die Leerzeichen am Zeilenende gestrichen",
       Zeilen("../intersections/data/intbl-kreis-gerade.sta"),
       {{"50", 0, 0}, {"51", -20, 0}, {"52", 20, 0}},
       {"101", "102"},
       Ersetzt(11, "102  ", "1 2"),
       11,
       "Das Feld \"2\" im Satz NEUPUNKT steht nur ein Trennzeichen nach dem Feld davor; der "
       "Satz schreibt es nach zwei Leerzeichen"},
      {"Punktnummer 5002 als 5 02",
       ortho,
       kElemente,
       {"5001", "5002"},
       Ersetzt(9, "5002", "5 02"),
       9,
       "Der Satz AO endet mit Leerzeichen, wo sein letztes Feld leer geschrieben ist, hält aber "
       "das Feld \"0.0000\""},
      {"Abszisse 80.0000 als 8 .0000",
       ortho,
       kElemente,
       {"5001", "5002"},
       Ersetzt(9, "80.0000", "8 .0000"),
       9,
       "Der Satz AO endet mit Leerzeichen"},
      {"Abszisse 80.0000 als 8 .0000, die Leerzeichen am Zeilenende gestrichen",
       ortho,
       kElemente,
       {"5001", "5002"},
       Ersetzt(9, "80.0000        12.0000         0.0000  ", "8 .0000        12.0000         0.0000"),
       9,
       "Die Zahl \"8\" im Satz AO steht nicht mit den Nachkommastellen, mit denen der Satz jede "
       "seiner Zahlen schreibt"},
      {"Polarpunkt: Richtung 50.0000 als 5 .0000",
       Zeilen("../elements/data/polar-zwei-koepfe.sta"),
       {{"1000", 1000, 1000, 10}, {"2000", 1000, 1100, 15}},
       {"1001", "1002"},
       Ersetzt(16, "50.0000", "5 .0000"),
       16,
       "Der Satz PWS endet mit Leerzeichen"},
      {"Reflektorhoehe 1.3000 als 1. 000",
       fstat,
       stapeltabelle::kStation,
       {"100", "201", "202"},
       Ersetzt(11, "1.3000", "1. 000"),
       11,
       "Der Satz PSN endet mit Leerzeichen, wo sein letztes Feld leer geschrieben ist, hält aber "
       "das Feld \"3\""},
      {"fremdes Zeichen vor der Punktnummer eines Polarpunkts",
       fstat,
       stapeltabelle::kStation,
       {"100", "201", "202"},
       Ersetzt(12, "PSN      202", "PSN   #  202"),
       12,
       "Die Zahl \"202\" im Satz PSN steht nicht mit den Nachkommastellen"},
      {"fremdes Zeichen in den Leerzeichen nach der Reflektorhoehe",
       fstat,
       stapeltabelle::kStation,
       {"100", "201", "202"},
       Ersetzt(12, "1.3000      ", "1.3000    # "),
       12,
       "Das Feld \"#\" im Satz PSN steht weder ein Leerzeichen nach der Reflektorhöhe"},
      // A record the window always writes, taken out.
      {"ohne NR3D", mitte, kDreiD, {"30"}, Entfernt(4), 4, "Im Modul fehlt der Satz NR3D"},
      {"ohne PAN der Station",
       fstat,
       stapeltabelle::kStation,
       {"100", "201", "202"},
       Entfernt(6),
       12,
       "Im Modul fehlt der Satz PAN"},
      {"ohne jede Strecke",
       dis,
       {{"1", 1000, 1000},
        {"2", 1000, 1100.02},
        {"3", 2000, 2000},
        {"4", 2030, 2040},
        {"5", 0, 0},
        {"6", 0, 10}},
       {},
       [](std::vector<std::string>& z) { z.erase(z.begin() + 5, z.begin() + 8); },
       6,
       "Im Modul fehlt der Satz NND"},
  };
}

TEST(StapelsatzAufbau, BeschaedigteSaetzeHaltenDenLaufAn) {
  for (const Fall& f : Faelle()) {
    SCOPED_TRACE(f.name);
    {
      // Whole: the recording replays, without a word, and stores its points.
      auto job = stapeltabelle::Job(f.punkte);
      const auto sta = job->Ordner() / "ganz.sta";
      testsupport::DateiBytesSchreiben(sta, Bytes(f.aufzeichnung));
      job->Abspielen(sta, f.jeModul);
      EXPECT_FALSE(Stapel().StapelModus);
      EXPECT_TRUE(job->Meldungen().empty());
      for (const std::string& p : f.neu) EXPECT_GE(KorIndex(Wert(p)), 0) << p;
      EXPECT_NE(Auftrag::Bytes(job->Protokoll()), "");
    }
    std::vector<std::string> zeilen = f.aufzeichnung;
    f.schaden(zeilen);
    auto job = stapeltabelle::Job(f.punkte);
    const auto sta = job->Ordner() / "kopie.sta";
    testsupport::DateiBytesSchreiben(sta, Bytes(zeilen));
    job->Abspielen(sta, {"Fehler aufgetreten im Stapel"}, f.jeModul);
    EXPECT_FALSE(Stapel().StapelModus);
    const auto m = job->Meldungen();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].rfind("Fehler aufgetreten im Stapel\r" + sta.string() +
                             "\rZeile: " + std::to_string(f.zeile) + "\r",
                         0),
              0u)
        << m[0];
    EXPECT_NE(m[0].find(f.grund), std::string::npos) << m[0];
    // Nothing of the module: the start job as it was, no Protokoll.
    EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(f.punkte.size()));
    for (const Punkt& p : f.punkte) {
      const int k = KorIndex(Wert(p.pnr));
      ASSERT_GE(k, 0) << p.pnr;
      EXPECT_EQ(Kor().KorRechts(k), p.rechts) << p.pnr;
      EXPECT_EQ(Kor().KorHoch(k), p.hoch) << p.pnr;
    }
    EXPECT_EQ(Auftrag::Bytes(job->Protokoll()), "");
    EXPECT_TRUE(job->h.failures().empty());
  }
}

}  // namespace
