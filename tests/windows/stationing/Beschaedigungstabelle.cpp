// The table of damaged recordings (Beschaedigungstabelle.h) and the start
// jobs and helpers the tables of this folder share.
#include "Beschaedigungstabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>

#include "Beschaedigung.h"
#include "TestSupport.h"
#include "batch/Stapelmodul.h"
#include "maintenance/Punktpflege.h"
#include "protokoll/Druckmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Textdatei.h"
#include "windows/area/Areafenster.h"
#include "windows/elements/Elementfenster.h"
#include "windows/intersections/Schnittfenster.h"
#include "windows/stationing/QxPolygonForm.h"
#include "windows/stationing/Stationierungsfenster.h"
#include "windows/transformation/QxHelmertForm.h"
#include "windows/transformation/Transformationsfenster.h"

namespace stapeltabelle {

using fenstertest::Auftrag;
using fenstertest::Punkt;

std::unique_ptr<Auftrag> Job(const std::vector<Punkt>& punkte) {
  auto job = std::make_unique<Auftrag>(punkte);
  ElementfensterRegistrieren();
  StationierungsfensterRegistrieren();
  SchnittfensterRegistrieren();
  AreafensterRegistrieren();
  TransformationsfensterRegistrieren();
  PunktpflegeInstallieren();
  Kor().KorDateiname = "/vermessung/auftrag.kor";
  Protokoll().ProtokollKorDatei = Kor().KorDateiname;
  return job;
}

void Rechnen(Berechnungsfenster& w) {
  ui::user::click(static_cast<QxPolygonForm&>(w).PolygonRechnen);
}

const std::vector<Punkt> kPolygon = {{"100", 1000, 850, 5.5, "7"},
                                     {"200", 1000, 1000, 12.25},
                                     {"300", 1200, 1000, 13},
                                     {"400", 1200, 1150}};
const std::vector<Punkt> kStation = {
    {"11", 1000, 1100, 50.0}, {"12", 1100, 1000, 50.06}, {"13", 1000, 900}};
const std::vector<Punkt> kVorw = {{"1000", 1000, 1000, 50.00},
                                  {"1001", 1000, 2000},
                                  {"2000", 1100, 1000, 50.20},
                                  {"2001", 1100, 2000}};
const std::vector<Punkt> kRueck = {
    {"100", 1000, 2000, 12.5, "3"}, {"200", 1600, 2300}, {"300", 2100, 1900}};

namespace {

namespace fs = std::filesystem;

// A point as the store holds it.
struct Stand {
  double rechts = 0, hoch = 0, hoehe = 0;
  std::string symbol;
  bool operator==(const Stand&) const = default;
};
using Speicher = std::map<std::string, Stand>;

Speicher SpeicherJetzt() {
  Speicher s;
  const auto& k = Kor();
  for (int i = 0; i < k.KorAnzahl(); ++i)
    s[k.KorPnr(i)] = {k.KorRechts(i), k.KorHoch(i), k.KorHoehe(i), k.KorSymbol(i)};
  return s;
}

// What a replay left.
struct Ergebnis {
  Speicher speicher;
  std::string protokoll;                  // the job's folder written as "<Ordner>"
  std::vector<std::string> stapelfehler;  // the batch error messages shown
  std::vector<std::string> unerwartet;    // dialogs no step of the replay expected
};

struct Aufzeichnung {
  Teil teil;
  const char* name;
  // The windows' recordings (from this test's folder), one after the other
  // in one file as a job's batch file holds them.
  std::vector<const char*> dateien;
  // Only the first modules of them (0: all): the table replays every copy,
  // so its files stay small.
  int ersteModule;
  std::vector<Punkt> punkte;  // the start job
  // The points each module stores or moves, by hand (a module begins at its
  // "M" line).
  std::vector<std::vector<std::string>> neu;
  // For each module the first module of the modules its window replays as
  // one (a Polare Punkte station records a header before every point);
  // empty: each module alone.
  std::vector<int> gruppe = {};
  std::function<void(Auftrag&, Berechnungsfenster&)> jeModul = {};
  // Files the recording names, put into the job's folder before the replay.
  std::function<void(const fs::path& ordner)> beilagen = {};
};

const std::vector<Punkt> kHelmertAlt = {{"101", 1000, 1000, 12.5, "7"},
                                        {"102", 1100, 1000},
                                        {"103", 1100, 1100},
                                        {"104", 1000, 1100},
                                        {"200", 1200, 1000, 0, "3"}};

std::vector<Aufzeichnung> Aufzeichnungen() {
  using J = Auftrag;
  return {
      {Teil::Elemente,
       "Linienelemente",
       {"../elements/data/linel-zwei-linien.sta"},
       1,
       {{"20", 0, 0}, {"21", 0, 100}, {"22", -3, 20}, {"23", 5, 110, 0, "3"}},
       {{}}},
      {Teil::Elemente,
       "Polarelemente",
       {"../elements/data/polel-station.sta"},
       0,
       {{"1000", 1000, 1000},
        {"2000", 1000, 1100},
        {"3001", 1100, 1000},
        {"3002", 1000, 1070},
        {"3003", 1030, 1000},
        {"3004", 1000, 850}},
       {{}}},
      {Teil::Elemente,
       "Entfernungskontrolle",
       {"../elements/data/dis-drei-paare.sta"},
       0,
       {{"1", 1000, 1000},
        {"2", 1000, 1100.02, 0, "4"},
        {"3", 2000, 2000},
        {"4", 2030, 2040},
        {"5", 0, 0},
        {"6", 0, 10}},
       {{}}},
      // A station of Polare Punkte (a header before each point), then a
      // measuring line, in one job's file.
      {Teil::Elemente,
       "Polare Punkte, zwei Koepfe einer Station, dann Messlinie",
       {"../elements/data/polar-zwei-koepfe.sta", "../elements/data/ortho-zwei-linien.sta"},
       3,
       {{"1000", 1000, 1000, 10}, {"2000", 1000, 1100, 15}, {"20", 0, 0}, {"21", 0, 100}},
       {{"1001"}, {"1002"}, {"5001", "5002"}},
       {0, 0, 2}},
      {Teil::SchnitteUnd3D,
       "Geradenschnitt",
       {"../intersections/data/intll-parallele.sta"},
       0,
       {{"1", 0, 0}, {"2", 0, 100}, {"3", -50, 50}, {"4", 50, 50}},
       {{"100"}}},
      {Teil::SchnitteUnd3D,
       "Schnitt Kreis / Gerade",
       {"../intersections/data/intbl-kreis-gerade.sta"},
       0,
       {{"50", 0, 0}, {"51", -20, 0}, {"52", 20, 0}},
       {{"101", "102"}}},
      {Teil::SchnitteUnd3D,
       "Bogenschnitt",
       {"../intersections/data/intbb-bogenschnitt.sta"},
       0,
       {{"31", 0, 0}, {"32", 100, 0}},
       {{"101", "102"}}},
      {Teil::SchnitteUnd3D,
       "Kreismittelpunkt",
       {"../intersections/data/kmitt-kreis.sta"},
       0,
       {{"21", 100, 210}, {"22", 110, 200}, {"23", 100, 190}},
       {{"50"}}},
      {Teil::Stationierung,
       "Freie Stationierung",
       {"data/fstat-station.sta"},
       0,
       kStation,
       {{"100", "201", "202"}}},
      {Teil::Stationierung,
       "Polygonzug",
       {"data/polygon-np.sta"},
       0,
       kPolygon,
       {{"1"}},
       {},
       [](J&, Berechnungsfenster& w) { Rechnen(w); }},
      {Teil::Stationierung,
       "Vorwaertsschnitt",
       {"data/vorw-zwei-neupunkte.sta"},
       1,
       kVorw,
       {{"3001"}}},
      {Teil::Stationierung,
       "Rueckwaertsschnitt",
       {"data/rueck-zwei-neupunkte.sta"},
       1,
       kRueck,
       {{"500"}}},
      {Teil::SchnitteUnd3D,
       "Helmert-Transformation",
       {"../transformation/data/helmert-drehung.sta"},
       0,
       kHelmertAlt,
       {{"101", "102", "103", "104", "200"}},
       {},
       [](J& job, Berechnungsfenster& w) {
         auto& h = dynamic_cast<QxHelmertForm&>(w);
         ui::user::click(h.HelmertHelmertStart);
         job.h.answerMessage(kMeldungOK, "Punkte werden nun transformiert.");
         ui::user::click(h.HelmertHelmertStart);
       },
       [](const fs::path& ordner) {
         // The new system of the recording: the square turned by 100 gon.
         std::string fehler;
         ASSERT_TRUE(
             TextdateiSchreiben(ordner / "neu.kor",
                                {"101 5000.000 6100.000 0.000", "102 5000.000 6000.000 0.000",
                                 "103 5100.000 6000.000 0.000", "104 5100.000 6100.000 0.000"},
                                fehler))
             << fehler;
       }},
      {Teil::Elemente,
       "Flaechenberechnung",
       {"../area/data/flaeche-ungemessen.sta"},
       1,
       {{"101", 500, 500, 0, "3"},
        {"102", 500, 520, 12.5, "7"},
        {"103", 520, 520, 0, "8"},
        {"104", 520, 500, 0, "9"}},
       {{}}},
      {Teil::SchnitteUnd3D,
       "3D, alle sechs Arten",
       {"../../maintenance/data/dreid-fenster.sta"},
       0,
       {{"10", 0, 0, 100},
        {"20", 3, 4, 112},
        {"40", 0, 8, 106},
        {"60", 0, 0, 0},
        {"61", 10, 0, 0},
        {"62", 4, 3, 0},
        {"70", 0, 0, 2.2},
        {"71", 0, 0, 2.0},
        {"72", 0.0016, 0, 2.1},
        {"80", 0, 0, 0},
        {"81", 1, 0, 0},
        {"82", 0, 1, 0}},
       {{}, {"30"}, {"50"}, {}, {"73"}, {}}},
  };
}

// The recordings as the table damages them: the Helmert module names its new
// system by the folder it was recorded in; here the file beside the copy.
std::string Aufgezeichnet(const Aufzeichnung& a) {
  std::string b;
  for (const char* d : a.dateien) b += testsupport::DateiBytes(d);
  if (a.ersteModule > 0) {
    // Cut before the module line after the first ones.
    int m = 0;
    for (std::size_t p = 0; p < b.size(); p = b.find('\n', p) + 1) {
      if (b.compare(p, 3, "M  ") == 0 && m++ == a.ersteModule) {
        b.resize(p);
        break;
      }
      if (b.find('\n', p) == std::string::npos) break;
    }
  }
  const std::string alt = "/vermessung/neu.kor";
  if (const auto p = b.find(alt); p != std::string::npos) b.replace(p, alt.size(), "neu.kor");
  return b;
}

// One copy replayed into the start job (the job opened again).
Ergebnis Wiedergeben(Auftrag& job, const Aufzeichnung& a, const std::string& bytes) {
  job.Neubeginn(a.punkte);
  Kor().KorDateiname = "/vermessung/auftrag.kor";
  Protokoll().ProtokollKorDatei = Kor().KorDateiname;
  if (a.beilagen) a.beilagen(job.Ordner());
  const std::size_t meldungenVorher = job.h.messages().size();
  const std::size_t fehlerVorher = job.h.failures().size();
  const fs::path sta = job.Ordner() / "lauf.sta";
  testsupport::DateiBytesSchreiben(sta, bytes);
  Ergebnis e;
  try {
    job.AbspielenOhneAuswahl(sta, [&](Berechnungsfenster& w) {
      if (a.jeModul) a.jeModul(job, w);
    });
  } catch (const std::exception& x) {
    e.unerwartet.push_back(std::string("Ausnahme: ") + x.what());
  }
  if (Stapel().StapelModus) e.unerwartet.push_back("der Lauf ist nicht zu Ende");
  e.speicher = SpeicherJetzt();
  e.protokoll = Auftrag::Bytes(job.Protokoll());
  const std::string ordner = Cp1252AusUtf8(job.Ordner().string());
  for (auto p = e.protokoll.find(ordner); p != std::string::npos; p = e.protokoll.find(ordner, p))
    e.protokoll.replace(p, ordner.size(), "<Ordner>");
  const auto& meldungen = job.h.messages();
  for (std::size_t i = meldungenVorher; i < meldungen.size(); ++i)
    if (meldungen[i].message.text.rfind("Fehler aufgetreten im Stapel", 0) == 0)
      e.stapelfehler.push_back(meldungen[i].message.text);
  const auto& fehler = job.h.failures();
  for (std::size_t i = fehlerVorher; i < fehler.size(); ++i) e.unerwartet.push_back(fehler[i]);
  if (!job.h.scriptDone()) e.unerwartet.push_back("Schritte übrig");
  return e;
}

// The batch error message the run shows for a refused copy: the file and a
// line of the damaged module or after it.
bool Stapelfehler(const std::string& text, long ab, long bis) {
  const std::string anfang = "Fehler aufgetreten im Stapel\r";
  if (text.rfind(anfang, 0) != 0) return false;
  const auto z = text.find("\rZeile: ");
  if (z == std::string::npos) return false;
  const long zeile = std::atol(text.c_str() + z + 8);
  return zeile >= ab && zeile <= bis;
}

// Where the modules of the whole recording lie: the first line of each (an
// "M" line) and its "E" line as the writers write it (-1: none; the
// Polare Punkte station's first header has none).
struct Modullage {
  long erste = 0;
  long ende = -1;
};

std::vector<Modullage> Module(const std::vector<std::string>& zeilen) {
  std::vector<Modullage> m;
  for (long i = 0; i < static_cast<long>(zeilen.size()); ++i) {
    const std::string& z = zeilen[static_cast<std::size_t>(i)];
    if (z.rfind("M  ", 0) == 0) m.push_back({i, -1});
    if (!m.empty() && (z.rfind("E  (Ende)", 0) == 0 || z.rfind("E Ende", 0) == 0))
      m.back().ende = i;
  }
  return m;
}

// A store between two states: every point of `vorher` is there, and every
// point as `vorher` or as `nachher` holds it (a module replayed as far as its
// lines go).
bool Zwischen(const Speicher& vorher, const Speicher& s, const Speicher& nachher) {
  for (const auto& [pnr, p] : vorher)
    if (!s.contains(pnr)) return false;
  for (const auto& [pnr, p] : s) {
    const auto v = vorher.find(pnr);
    const auto n = nachher.find(pnr);
    if (!(v != vorher.end() && v->second == p) && !(n != nachher.end() && n->second == p))
      return false;
  }
  return true;
}

std::string Beschreiben(const Ergebnis& e, const Speicher& start) {
  std::string t = "Stapelfehler:";
  for (std::string m : e.stapelfehler) {
    std::replace(m.begin(), m.end(), '\r', '|');
    t += " [" + m + "]";
  }
  t += "\nunerwartet:";
  for (const std::string& m : e.unerwartet) t += " [" + m + "]";
  t += "\nneu oder anders:";
  for (const auto& [pnr, s] : e.speicher) {
    const auto p = start.find(pnr);
    if (p == start.end() || !(p->second == s))
      t += " " + pnr + "(" + BibTextAusWert(Wert(s.rechts)) + ", " + BibTextAusWert(Wert(s.hoch)) +
           ", " + BibTextAusWert(Wert(s.hoehe)) + ")";
  }
  return t;
}

// ---- the records as their writers write them ----------------------------------
//
// The fields after a record's keyword, one letter each: P a point number
// (a text), Z a number, W a word of the record's own, t a text that may be
// missing (a symbol), z a number that may be missing, p a point number that
// may be missing, R the rest of the line (a free text). Worked out from the
// writers' layouts, by module kind (`art`: the module code, or the 3D kind
// word) and, in a free stationing, before or after its PEN line.
std::string Feldarten(const std::string& art, const std::string& k, bool nachPen) {
  if (art == "19.50") {
    if (k == "PAN") return "PWZZt";
    if (k == "PSN") return nachPen ? "PZZZZtt" : "PZZZZ";
    if (k == "PEN") return "";
  }
  if (art == "11.00" && k == "PWS") return "PZ";
  if (k == "NR3D") {
    if (art == "RAUMSTRECKE") return "PP";
    if (art == "SCHWERPUNKT") return "PPPP";
    if (art == "KANALMESSSTAB") return "PPZPp";
    return "PPP";
  }
  static const std::map<std::string, std::string> arten = {
      {"PAN", "PZ"},        {"PEN", "PZ"},         {"NR", "P"},          {"NND", "PPZ"},
      {"AO", "PZZZt"},      {"PWS", "PZZZZZt"},    {"NEUPUNKT", "Pt"},   {"G1PAN", "P"},
      {"G1PEN", "P"},       {"G2PAN", "P"},        {"G2PEN", "P"},       {"G0PAN", "P"},
      {"G0PEN", "P"},       {"G0ORIG", ""},        {"G1ORIG", ""},       {"G2ORIG", ""},
      {"G0DIST", "Z"},      {"G1DIST", "Z"},       {"G2DIST", "Z"},      {"G0PLPN", "P"},
      {"G1PLPN", "P"},      {"G2PLPN", "P"},       {"G0PWIN", "PZ"},     {"G1PWIN", "PZ"},
      {"G2PWIN", "PZ"},     {"K0PNR", "PZ"},       {"K1PNR", "PZ"},      {"K2PNR", "PZ"},
      {"K0P1N", "P"},       {"K0P2N", "P"},        {"K0P3N", "P"},       {"K0PMN", "Pt"},
      {"ZUGNR", "R"},       {"PARAM", "W"},        {"ANSCHLZP", "P"},    {"ANSCHLP", "PZZZ"},
      {"NEUPWS", "PZZZt"},  {"ABSCHLP", "PZ"},     {"ABSCHLZP", "P"},    {"FERNP1WS", "PZ"},
      {"FERNP2WS", "PZ"},   {"STANDP1WS", "PZZW"}, {"STANDP2WS", "PZZ"}, {"NEUPNR", "Pt"},
      {"NEUESSYSTEM", "R"}, {"PASSP", "P"},        {"KEINPASSP", "P"},   {"NAME", ""},
      {"BEMERKUNG", ""},    {"PN", "Pz"},          {"PNRA", "PZZ"},      {"PNRI", "PZZ"},
      {"PNRAG", "PZZ"},     {"PNRIG", "PZZ"},      {"RISS", "R"},        {"BERNR", "R"},
      {"E", "R"},           {"EM", "R"},           {"M", "R"},           {"C", "R"}};
  const auto f = arten.find(k);
  return f == arten.end() ? "R" : f->second;
}

// A token of a line: its text and where it starts.
struct Wort {
  std::string text;
  std::size_t anfang = 0;
};

std::vector<Wort> Woerter(const std::string& zeile) {
  std::vector<Wort> w;
  std::size_t i = 0;
  auto trenner = [](char c) {
    return c == ' ' || c == '\t' || c == '\0' || c == '\r' || c == '\n';
  };
  while (i < zeile.size()) {
    while (i < zeile.size() && trenner(zeile[i])) ++i;
    if (i >= zeile.size()) break;
    const std::size_t a = i;
    while (i < zeile.size() && !trenner(zeile[i])) ++i;
    w.push_back({zeile.substr(a, i - a), a});
  }
  return w;
}

std::string Gross(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// What each line of a recording is, as its writer wrote it.
struct Zeilenart {
  std::string art;         // module code or 3D kind of its module ("" before the first)
  std::string schluessel;  // keyword upper-cased; "" for a line without one (a name, a remark)
  std::string felder;      // Feldarten
  std::vector<Wort> woerter;
  int flaeche = 0;  // in an area module: 1 its name line, 2 BEMERKUNG, 3 the remark line
};

std::vector<Zeilenart> Zeilenarten(const std::vector<std::string>& zeilen) {
  std::vector<Zeilenart> z;
  std::string art;
  bool nachPen = false;
  int nachName = 0;  // lines still to come of the area's name, remark keyword and remark
  for (const std::string& zeile : zeilen) {
    Zeilenart a;
    a.woerter = Woerter(zeile);
    if (nachName > 0) {
      // The name (a whole line, any text), BEMERKUNG, the remark line (empty).
      a.art = art;
      a.flaeche = 4 - nachName--;
      if (a.flaeche == 2 && !a.woerter.empty()) a.schluessel = Gross(a.woerter[0].text);
      z.push_back(a);
      continue;
    }
    a.schluessel = a.woerter.empty() ? "" : Gross(a.woerter[0].text);
    if (a.schluessel == "M" && a.woerter.size() >= 3) {
      art = Gross(a.woerter[2].text);
      nachPen = false;
    }
    a.art = art;
    a.felder = a.schluessel.empty() ? "" : Feldarten(art, a.schluessel, nachPen);
    if (art == "19.50" && a.schluessel == "PEN") nachPen = true;
    if (a.schluessel == "NAME") nachName = 3;
    z.push_back(a);
  }
  return z;
}

// The records a module's window always writes (the module code, as the
// fixtures write it): removed whole, the module is refused; a detail record
// (Detailsatz) only when it is the module's only one of its kind.
bool Pflichtsatz(const std::string& art, const std::string& k) {
  static const std::map<std::string, std::vector<std::string>> pflicht = {
      {"24.40", {"PAN", "PEN"}},
      {"08.40", {"PAN", "PEN"}},
      {"22.00", {"PAN", "PEN"}},
      {"19.70", {"PAN", "PEN"}},
      {"09.00",
       {"G1PAN", "G1PEN", "G1ORIG", "G1DIST", "G1PLPN", "G1PWIN", "G2PAN", "G2PEN", "G2ORIG",
        "G2DIST", "G2PLPN", "G2PWIN", "NEUPUNKT"}},
      {"09.40", {"K0PNR", "G0PAN", "G0PEN", "G0ORIG", "G0DIST", "G0PLPN", "G0PWIN", "NEUPUNKT"}},
      {"23.10", {"K1PNR", "K2PNR", "NEUPUNKT"}},
      {"09.50", {"K0P1N", "K0P2N", "K0P3N", "K0PMN"}},
      {"19.50", {"PAN", "PEN"}},
      {"19.10", {"ZUGNR", "ANSCHLZP", "ANSCHLP", "ABSCHLP", "ABSCHLZP"}},
      {"10.00", {"FERNP1WS", "STANDP1WS", "FERNP2WS", "STANDP2WS", "NEUPNR"}},
      {"11.00", {"PARAM", "PWS", "NEUPNR"}},
      {"24.00", {"NEUESSYSTEM"}},
      {"65.00", {"NAME", "BEMERKUNG"}},
  };
  const auto p = pflicht.find(art);
  if (p != pflicht.end() && std::find(p->second.begin(), p->second.end(), k) != p->second.end())
    return true;
  // The traverse's switch TP or NP is always written; the others only when on.
  return false;
}

// The detail records of which the window writes at least one with its
// module: an NR3D line with each 3D header, a row of the distance check.
// (The element windows and Polare Punkte may record a header whose point
// was then not stored, the M5 conversion a measuring line without points,
// the traverse a check traverse without a new point: their detail records
// are not counted.)
bool Detailsatz(const std::string& art, const std::string& k) {
  if (k == "NR3D") return true;
  if (art == "22.10") return k == "NND";
  return false;
}

}  // namespace

void TeilPruefen(Teil teil, Schaeden schaeden) {
  int zeilen = 0;
  for (const Aufzeichnung& a : Aufzeichnungen()) {
    if (a.teil != teil) continue;
    ++zeilen;
    SCOPED_TRACE(a.name);
    auto job = Job(a.punkte);
    job->h.setFailureHandler([](const std::string&) {});
    const std::string bytes = Aufgezeichnet(a);
    const std::vector<std::string> zeilen = testsupport::ZeilenMitEnde(bytes);
    const std::vector<Modullage> module = Module(zeilen);
    const long anzahl = static_cast<long>(module.size());
    ASSERT_EQ(module.size(), a.neu.size());
    auto gruppe = [&](long m) { return a.gruppe.empty() ? m : a.gruppe[static_cast<size_t>(m)]; };
    // Byte offsets of the lines.
    std::vector<std::size_t> anfang;
    std::size_t o = 0;
    for (const std::string& z : zeilen) {
      anfang.push_back(o);
      o += z.size();
    }
    auto modulDerZeile = [&](long d) {
      long m = 0;
      while (m + 1 < anzahl && module[static_cast<size_t>(m + 1)].erste <= d) ++m;
      return m;
    };

    // The whole recording and its first j modules replayed (nach[j]): the
    // states a damaged copy may leave. Each module stores or moves the points listed
    // by hand, without a word.
    std::vector<Ergebnis> nach;
    for (long j = 0; j <= anzahl; ++j) {
      const std::size_t bis =
          j == anzahl ? bytes.size()
                      : anfang[static_cast<size_t>(module[static_cast<size_t>(j)].erste)];
      nach.push_back(Wiedergeben(*job, a, bytes.substr(0, bis)));
      EXPECT_TRUE(nach.back().stapelfehler.empty()) << j << " " << Beschreiben(nach.back(), {});
      EXPECT_TRUE(nach.back().unerwartet.empty()) << j << " " << Beschreiben(nach.back(), {});
      if (j == 0) continue;
      std::vector<std::string> neu;
      for (const auto& [pnr, s] : nach[static_cast<size_t>(j)].speicher) {
        const auto p = nach[static_cast<size_t>(j - 1)].speicher.find(pnr);
        if (p == nach[static_cast<size_t>(j - 1)].speicher.end() || !(p->second == s))
          neu.push_back(pnr);
      }
      std::vector<std::string> soll = a.neu[static_cast<size_t>(j - 1)];
      std::sort(soll.begin(), soll.end());
      EXPECT_EQ(neu, soll) << "Modul " << j;
    }
    const Speicher& start = nach[0].speicher;

    // One damaged copy against the rule. `zeile`: the damaged line (0-based);
    // `geteilt`: a line broken in two, else the file broken off; `strikt`:
    // broken inside a line (not at a line end).
    auto pruefen = [&](const testsupport::Beschaedigung& b, long zeile, bool geteilt, bool strikt,
                       bool nurVerweigert = false) {
      SCOPED_TRACE(b.name);
      const Ergebnis e = Wiedergeben(*job, a, b.bytes);
      const long m = modulDerZeile(zeile);
      const Modullage& mod = module[static_cast<size_t>(m)];
      const bool mitEnde = mod.ende >= 0 && zeile >= mod.ende;
      const long lo = mod.ende >= 0 && zeile > mod.ende ? m + 1 : gruppe(m);
      const long hi = mitEnde ? m + 1 : m;
      const long zeilenDerKopie = static_cast<long>(testsupport::ZeilenMitEnde(b.bytes).size());
      const auto& vorher = nach[static_cast<size_t>(gruppe(m))];
      const auto& nachher = nach[static_cast<size_t>(m + 1)];
      bool gut = false;
      if (!strikt && !mitEnde) {
        // Broken off at a line end inside a module: a file as any other,
        // replayed as far as it goes, with any word the windows say.
        gut = Zwischen(vorher.speicher, e.speicher, nachher.speicher);
        for (const std::string& u : e.unerwartet)
          gut = gut && u.rfind("Nicht erwartete Meldung", 0) == 0;
      } else if (!e.stapelfehler.empty()) {
        // The batch error message, once and nothing else, and the modules
        // before the broken one replayed.
        gut = e.stapelfehler.size() == 1 && e.unerwartet.size() == 1 &&
              Stapelfehler(e.stapelfehler[0], mod.erste + 1, zeilenDerKopie);
        bool stimmt = false;
        for (long j = lo; j <= hi && !stimmt; ++j)
          stimmt = e.speicher == nach[static_cast<size_t>(j)].speicher &&
                   e.protokoll == nach[static_cast<size_t>(j)].protokoll;
        gut = gut && stimmt;
      } else if (nurVerweigert) {
        // A damage no reading may take: the batch error message it must be.
        gut = false;
      } else if (geteilt) {
        // Silently only the whole file's points and Protokoll.
        gut = e.unerwartet.empty() && e.speicher == nach.back().speicher &&
              e.protokoll == nach.back().protokoll;
      } else if (mitEnde) {
        // Broken off after its module's end line: that module is whole.
        gut = e.unerwartet.empty() && e.speicher == nachher.speicher &&
              e.protokoll == nachher.protokoll;
      }
      EXPECT_TRUE(gut) << Beschreiben(e, start);
    };

    if (schaeden == Schaeden::Felder) {
      const std::vector<Zeilenart> arten = Zeilenarten(zeilen);
      auto kopie = [&](long i, const std::string& neu, const std::string& name) {
        std::string b = bytes;
        b.replace(anfang[static_cast<size_t>(i)], zeilen[static_cast<size_t>(i)].size(), neu);
        return testsupport::Beschaedigung{name, b};
      };
      for (long i = 0; i < static_cast<long>(zeilen.size()); ++i) {
        const Zeilenart& z = arten[static_cast<size_t>(i)];
        const std::string& zeile = zeilen[static_cast<size_t>(i)];
        const std::string nr = "Zeile " + std::to_string(i + 1);
        if (z.schluessel == "C" || z.flaeche == 1 || z.flaeche == 3) continue;
        // A foreign character in each digit of each number field.
        for (std::size_t f = 0; f < z.felder.size() && f + 1 < z.woerter.size(); ++f) {
          if (z.felder[f] != 'Z' && z.felder[f] != 'z') continue;
          const Wort& w = z.woerter[f + 1];
          for (std::size_t k = 0; k < w.text.size(); ++k) {
            if (!std::isdigit(static_cast<unsigned char>(w.text[k]))) continue;
            std::string neu = zeile;
            neu[w.anfang + k] = '#';
            pruefen(kopie(i, neu, nr + ", Zahl \"" + w.text + "\" Ziffer " + std::to_string(k)), i,
                    false, true, true);
          }
        }
        // A foreign character in the keyword, in each word of the record's own
        // and in the module line's kind and code.
        std::vector<std::size_t> worte = {0};
        for (std::size_t f = 0; f < z.felder.size() && f + 1 < z.woerter.size(); ++f)
          if (z.felder[f] == 'W') worte.push_back(f + 1);
        if (z.schluessel == "M") worte = {0, 1, 2};
        for (std::size_t n : worte) {
          if (n >= z.woerter.size()) continue;
          const Wort& w = z.woerter[n];
          std::string neu = zeile;
          neu[w.anfang + w.text.size() / 2] = '#';
          pruefen(kopie(i, neu, nr + ", Wort \"" + w.text + "\""), i, false, true, true);
        }
        // The records the window always writes, each taken out whole; a
        // detail record when it is the only one of its module.
        long anzahlGleiche = 0;
        const long m = modulDerZeile(i);
        for (long j = module[static_cast<size_t>(m)].erste;
             j < static_cast<long>(zeilen.size()) && modulDerZeile(j) == m; ++j)
          if (arten[static_cast<size_t>(j)].schluessel == z.schluessel) ++anzahlGleiche;
        const bool tpNp = z.art == "19.10" && z.schluessel == "PARAM" && z.woerter.size() > 1 &&
                          (Gross(z.woerter[1].text) == "TP" || Gross(z.woerter[1].text) == "NP");
        if (Pflichtsatz(z.art, z.schluessel) || tpNp || z.flaeche == 2 ||
            (Detailsatz(z.art, z.schluessel) && anzahlGleiche == 1))
          pruefen(kopie(i, "", nr + " fehlt"), i, false, true, true);
      }
      // The area's name line and remark line taken out.
      for (long i = 0; i < static_cast<long>(zeilen.size()); ++i)
        if (arten[static_cast<size_t>(i)].flaeche == 1 ||
            arten[static_cast<size_t>(i)].flaeche == 3)
          pruefen(kopie(i, "", "Zeile " + std::to_string(i + 1) + " fehlt"), i, false, true, true);
      // Each line end taken out: two lines run into one.
      for (const auto& b : testsupport::OhneZeilenende(bytes)) {
        // "Zeile <n> ohne Zeilenende"
        const long zeile = std::atol(b.name.c_str() + 6) - 1;
        pruefen(b, zeile, true, true);
      }
      continue;
    }

    if (schaeden == Schaeden::Trenner) {
      const std::vector<Zeilenart> arten = Zeilenarten(zeilen);
      auto kopie = [&](long i, const std::string& neu, const std::string& name) {
        std::string b = bytes;
        b.replace(anfang[static_cast<size_t>(i)], zeilen[static_cast<size_t>(i)].size(), neu);
        return testsupport::Beschaedigung{name, b};
      };
      auto trenner = [](char c) { return c == ' ' || c == '\t' || c == '\0'; };
      const char zeichen[] = {' ', '\t', '\0'};
      int welches = 0;
      for (long i = 0; i < static_cast<long>(zeilen.size()); ++i) {
        const Zeilenart& z = arten[static_cast<size_t>(i)];
        const std::string& mitEnde = zeilen[static_cast<size_t>(i)];
        const std::string zeile = mitEnde.substr(0, mitEnde.find_first_of("\r\n"));
        const std::string ende = mitEnde.substr(zeile.size());
        if (z.schluessel.empty() || z.schluessel == "C" || z.flaeche == 1 || z.flaeche == 3)
          continue;
        const std::string nr = "Zeile " + std::to_string(i + 1);
        // The fields held to a layout: the keyword and the fields after it
        // up to a free text; of a module line its kind and code.
        std::size_t felder = 1;
        if (z.schluessel == "M")
          felder = 3;
        else if (z.felder.find('R') == std::string::npos)
          felder = z.woerter.size();
        felder = std::min(felder, z.woerter.size());
        for (std::size_t n = 0; n < felder; ++n) {
          const Wort& w = z.woerter[n];
          for (std::size_t k = 1; k < w.text.size(); ++k) {
            const char c = zeichen[welches++ % 3];
            std::string neu = zeile;
            neu.insert(w.anfang + k, 1, c);
            pruefen(kopie(i, neu + ende,
                          nr + ", \"" + w.text + "\" Trennzeichen eingefuegt vor Zeichen " +
                              std::to_string(k)),
                    i, false, true, true);
            if (k + 1 >= w.text.size()) continue;
            neu = zeile;
            neu[w.anfang + k] = c;
            pruefen(kopie(i, neu + ende,
                          nr + ", \"" + w.text + "\" Zeichen " + std::to_string(k) +
                              " durch ein Trennzeichen ersetzt"),
                    i, false, true, true);
          }
        }
        // A foreign character alone in the blanks between two fields; in a
        // module line up to its title, in a record of a free text (RISS,
        // BERNR, a Zug-Nr., a file name) nowhere: the text begins where its
        // first character stands.
        // Between two fields: up to the last field's first character.
        std::size_t bis = z.woerter.empty() ? 0 : z.woerter.back().anfang;
        if (felder < z.woerter.size()) bis = z.schluessel == "M" ? z.woerter[felder].anfang : 0;
        // One blank after the reflector height of a polar point without a
        // symbol is where the writer writes a symbol: a character there is
        // that line with a symbol, not a field moved.
        std::size_t symbolstelle = std::string::npos;
        if (z.felder == "PZZZZtt" && z.woerter.size() == 6)
          symbolstelle = z.woerter[5].anfang + z.woerter[5].text.size() + 1;
        for (std::size_t p = 0; p < bis; ++p) {
          if (zeile[p] != ' ' || (p > 0 && !trenner(zeile[p - 1])) ||
              (p + 1 < zeile.size() && !trenner(zeile[p + 1])) || p == symbolstelle)
            continue;
          std::string neu = zeile;
          neu[p] = '#';
          pruefen(kopie(i, neu + ende, nr + ", fremdes Zeichen in Spalte " + std::to_string(p + 1)),
                  i, false, true, true);
        }
      }
      continue;
    }

    for (const auto& b : testsupport::ZeileGeteilt(bytes)) {
      // "Zeile <n> geteilt nach Zeichen <k>"
      const long zeile = std::atol(b.name.c_str() + 6) - 1;
      pruefen(b, zeile, true, true);
    }
    for (const auto& b : testsupport::Abgebrochen(bytes)) {
      const std::size_t n = b.bytes.size();
      if (n == 0) {
        const Ergebnis e = Wiedergeben(*job, a, b.bytes);
        EXPECT_TRUE(e.unerwartet.empty() && e.speicher == start);
        continue;
      }
      // The line the last byte kept belongs to, and whether the copy ends
      // with that line's end.
      long zeile = 0;
      while (zeile + 1 < static_cast<long>(anfang.size()) &&
             anfang[static_cast<size_t>(zeile + 1)] < n)
        ++zeile;
      const char letztes = b.bytes.back();
      const bool amZeilenende = letztes == '\n' || letztes == '\r';
      pruefen(b, zeile, false, !amZeilenende);
    }
  }
  EXPECT_GT(zeilen, 0);
}

}  // namespace stapeltabelle
