// Every window's recordings, in the cases the window allows, replayed: each
// row works a window as a surveyor works it (each option, one point and
// several, no height, an empty symbol, an empty name, a traverse without a
// new point, a circle cut with one point taken, a rod without its third
// point), and its batch file, replayed into the start job, gives the store
// the window left, point for point, and the same Protokoll; the run ends
// without a message. So every rule by which a reader refuses a module (a
// record the window always writes, a field held to its layout) holds what
// the windows write.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Beschaedigungstabelle.h"
#include "Fenstertest.h"
#include "TestSupport.h"
#include "batch/Stapelmodul.h"
#include "maintenance/QxDreiDForm.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/DialogForm.h"
#include "shell/PDoppForm.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "windows/area/QxAreaForm.h"
#include "windows/elements/QxDisForm.h"
#include "windows/elements/QxLinelForm.h"
#include "windows/elements/QxOrthoForm.h"
#include "windows/elements/QxPolarForm.h"
#include "windows/elements/QxPolelForm.h"
#include "windows/intersections/QxIntbbForm.h"
#include "windows/intersections/QxIntblForm.h"
#include "windows/intersections/QxIntllForm.h"
#include "windows/intersections/QxKmittForm.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/QxPolygonForm.h"
#include "windows/stationing/QxRueckwaertsschnittForm.h"
#include "windows/stationing/QxVorwaertsschnittForm.h"
#include "windows/transformation/QxHelmertForm.h"

namespace fs = std::filesystem;
using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

// Each text typed into the grid's current cell, then Enter.
void Zellen(ui::Grid& g, const std::vector<std::string>& texte) {
  // No cell index is passed: the Enter after each text has to bring the grid to the next cell. A
  // row therefore needs one text for each cell on the way, with "" for a cell passed empty, and a
  // row may be finished by a second call.
  for (const std::string& t : texte) {
    Zelle(g, t);
    Enter(g);
  }
}

// Empties the field before typing, so that a number still standing in it cannot mix with the new
// one. The 3D rows use it for their point numbers.
void Nummer(ui::TextBox& feld, const std::string& text) {
  feld.setText("");
  Eingeben(feld, text);
}

// One row of a table. Pruefen builds the start job from `punkte`, runs `arbeiten` on it, starts
// again from the same `punkte` and replays the recording, calling `jeModul` on the windows of the
// replay if it is set.
struct Fall {
  // More than a label: Pruefen looks for "Transformation" in it and, if found, writes neu.kor
  // again before the replay. A row that needs this file must keep the word in its name.
  const char* name;
  std::vector<Punkt> punkte;  // the start job
  // Must use up all the dialogs and messages it queues, since Pruefen asserts scriptDone()
  // directly afterwards.
  std::function<void(Auftrag&)> arbeiten;
  // On each window of the replay before "Weiter" (a computation the replay
  // waits for).
  std::function<void(Auftrag&, Berechnungsfenster&)> jeModul = {};
  // The replay lays the record out as the batch computation does (3D): the
  // store alone is compared.
  bool protokollWieFenster = true;
};

// --- the element windows -----------------------------------------------------------

const std::vector<Punkt> kLinie = {{"20", 0, 0},         {"21", 0, 100},  {"22", -3, 20},
                                   {"23", 5, 110, 0, "3"}, {"10", 0, 0},  {"11", 30, 40},
                                   {"1000", 1000, 1000, 10}, {"2000", 1000, 1100, 15},
                                   {"3000", 0, 0},          {"4000", 100, 0}, {"3001", 1100, 1000},
                                   {"3002", 1000, 1070}};

// Works one line from `a` to `e` and lists the points singly. Empty strings for the two measures
// are entered as empty fields, which is how the row without measures is made.
void Linel(Auftrag& job, const char* a, const char* e, const char* anlegemass, const char* endmass,
           const std::vector<std::string>& punkte) {
  auto& f = job.Oeffnen<QxLinelForm>(job.haupt().ImageVR2440);
  Eingeben(f.LinelAnfPnr, a);
  Eingeben(f.LinelEndPnr, e);
  Eingeben(f.LinelAnlegemass, anlegemass);
  Eingeben(f.LinelEndmass, endmass);
  ui::user::click(f.LinelEinzel);
  // One text per call, as a point number is all that is typed for a point here.
  for (const std::string& p : punkte) Zellen(f.LinelGitter, {p});
  ui::user::click(f.LinelEnd10);
  ui::user::closeByFrame(f);
}

void Polel(Auftrag& job, const char* stand, const char* anschluss, const char* richtung,
           const char* strecke, const std::vector<std::string>& punkte) {
  auto& f = job.Oeffnen<QxPolelForm>(job.haupt().ImageVR0840);
  Eingeben(f.PolelAnfPnr, stand);
  Eingeben(f.PolelEndPnr, anschluss);
  Eingeben(f.PolelAnschlußrichtung, richtung);
  // An empty distance skips the field altogether, with no Enter sent to it, unlike the direction
  // above, which is always entered.
  if (*strecke) Eingeben(f.PolelAnschlußstrecke, strecke);
  ui::user::click(f.PolelEinzel);
  for (const std::string& p : punkte) Zellen(f.PolelGitter, {p});
  ui::user::click(f.PolelEnd10);
  ui::user::closeByFrame(f);
}

std::vector<Fall> Elemente() {
  return {
      {"Linienelemente, zwei Punkte, Anlegemass und Endmass, mit Riss", kLinie,
       [](Auftrag& job) {
         Einstellungen().OptRissabfrage = true;
         Opt().Rissbezeichnung = Wert("R 12");
         Opt().Berechnungsnummer = Wert("7");
         Linel(job, "20", "21", "10", "110.02", {"22", "23"});
       }},
      {"Linienelemente, ein Punkt, ohne Masse, ohne Riss", kLinie,
       [](Auftrag& job) { Linel(job, "10", "11", "", "", {"21"}); }},
      {"Polarelemente, mit Anschlussstrecke", kLinie,
       [](Auftrag& job) { Polel(job, "1000", "2000", "12.5", "100.03", {"3001", "3002"}); }},
      {"Polarelemente, ein Punkt, ohne Anschlussrichtung", kLinie,
       [](Auftrag& job) { Polel(job, "1000", "2000", "", "", {"3001"}); }},
      {"Entfernungskontrolle, gemessene und leere Strecke", kLinie,
       [](Auftrag& job) {
         auto& f = job.Oeffnen<QxDisForm>(job.haupt().ImageVR2210);
         // 20 and 21 are exactly 100 m apart. The next pair, 10 and 11, is 50 m apart (30, 40, 50)
         // and gets no measured distance, so both forms of the record stand in one module.
         Zellen(f.DisGitter, {"20", "21", "100.000"});
         Zellen(f.DisGitter, {"10", "11", ""});
         ui::user::click(f.DisEnd10);
       }},
      {"Messlinie, Punkte mit und ohne Symbol, zweite Linie ohne Masse", kLinie,
       [](Auftrag& job) {
         auto& f = job.Oeffnen<QxOrthoForm>(job.haupt().ImageVR2200);
         Eingeben(f.OrthoAnfPnr, "20");
         Eingeben(f.OrthoEndPnr, "21");
         Eingeben(f.OrthoAnlegemass, "2");
         Eingeben(f.OrthoEndmass, "102.05");
         Zellen(f.OrthoGitter, {"5001", "42.01", "-3.00", "3"});
         Zellen(f.OrthoGitter, {"5002", "80", "12", ""});
         ui::user::click(f.OrthoEnd10);
         // OrthoEnd10 ended the first line but not the window, so the same form takes a second
         // line, 10 -> 11, 50 m long. Point 6001 at 50 along and 5 to the right falls at (30 + 4,
         // 40 - 3) = (34, 37).
         Eingeben(f.OrthoAnfPnr, "10");
         Eingeben(f.OrthoEndPnr, "11");
         Eingeben(f.OrthoAnlegemass, "");
         Eingeben(f.OrthoEndmass, "");
         Zellen(f.OrthoGitter, {"6001", "50", "5", ""});
         fenstertest::Esc(f.OrthoGitter);
       }},
      {"Polare Punkte, Standpunkt mit und ohne Hoehe, Symbol und keins", kLinie,
       [](Auftrag& job) {
         auto& f = job.Oeffnen<QxPolarForm>(job.haupt().ImageVR1970);
         Eingeben(f.PolarAnfPnr, "1000");
         Eingeben(f.PolarEndPnr, "2000");
         Eingeben(f.PolarOrientierung, "");
         // The decimal comma is typed on purpose beside the points used elsewhere; the coordinates
         // put 1000 and 2000 exactly 100 m apart.
         Eingeben(f.PolarGemStrecke, "99,9");
         Zellen(f.PolarGitter, {"1001", "100", "100", "50", "1"});
         Zellen(f.PolarGitter, {"1002", "50", "95", "80", ""});
         ui::user::click(f.PolarEnd10);
         Eingeben(f.PolarAnfPnr, "3000");
         Eingeben(f.PolarEndPnr, "4000");
         Eingeben(f.PolarOrientierung, "100");
         Eingeben(f.PolarGemStrecke, "");
         // The second station, 3000, has no height and this row leaves the third cell empty, while
         // the rows of the first station fill it. The grid is then left with Esc instead of the
         // end button.
         Zellen(f.PolarGitter, {"3003", "200", "", "60", ""});
         fenstertest::Esc(f.PolarGitter);
       }},
      {"Messlinie, der einzige Punkt in \"Punkt vorhanden\" abgebrochen", kLinie,
       [](Auftrag& job) {
         auto& f = job.Oeffnen<QxOrthoForm>(job.haupt().ImageVR2200);
         Eingeben(f.OrthoAnfPnr, "20");
         Eingeben(f.OrthoEndPnr, "21");
         Eingeben(f.OrthoAnlegemass, "");
         Eingeben(f.OrthoEndmass, "");
         // The dialog opens while the row is being typed, because 22 is already in the store, so
         // its answer has to be queued before the typing starts.
         job.h.expectModal<QxDialogForm>(
             [](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
         Zellen(f.OrthoGitter, {"22", "50", "5"});
         job.h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
         // The last cell is sent in a call of its own, so that the answer to the second dialog can
         // be queued between the two. Cancelling there leaves the store as it was, yet Pruefen
         // still demands a recorded module and a Protokoll.
         Zellen(f.OrthoGitter, {""});
         fenstertest::Esc(f.OrthoGitter);
       }},
      {"Polare Punkte, der einzige Punkt in \"Punkt vorhanden\" abgebrochen", kLinie,
       [](Auftrag& job) {
         auto& f = job.Oeffnen<QxPolarForm>(job.haupt().ImageVR1970);
         Eingeben(f.PolarAnfPnr, "1000");
         Eingeben(f.PolarEndPnr, "2000");
         Eingeben(f.PolarOrientierung, "");
         Eingeben(f.PolarGemStrecke, "");
         job.h.expectModal<QxDialogForm>(
             [](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
         // The number typed as the new point is that of the connection point itself, which the
         // start job holds, so the same two dialogs follow as for the measuring line.
         Zellen(f.PolarGitter, {"2000", "100", "", "50"});
         job.h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
         Zellen(f.PolarGitter, {""});
         fenstertest::Esc(f.PolarGitter);
       }},
  };
}

// --- the intersections ---------------------------------------------------------------

const std::vector<Punkt> kSchnitt = {
    {"1", 0, 0},   {"2", 0, 100},  {"3", -50, 50},  {"4", 50, 50}, {"5", 10, 10, 0, "6"},
    {"31", 0, 0},  {"32", 60, 0},  {"41", 100, 210}, {"42", 110, 200}, {"43", 100, 190},
    {"50", 0, 0},  {"51", -20, 0}, {"52", 20, 0},   {"53", 0, 5}};

// Geradenschnitt of 1 -> 2 and 3 -> 4, each line built as `art1`, `art2`
// (1 the line, 2 parallel at 2.5, 3 parallel through 5, 4 perpendicular
// through 5); the new point 100 with `symbol`.
void Intll(Auftrag& job, int art1, int art2, const char* symbol) {
  auto& f = job.Oeffnen<QxIntllForm>(job.haupt().MenüKatasterIntll);
  // For `art` 1 nothing is typed and the line stays as its two points give it. The other values
  // fill just one of the three fields, so the constructions never compete on one line.
  auto bauen = [](int art, ui::TextBox& pll, ui::TextBox& pllPnr, ui::TextBox& senk) {
    if (art == 2) Eingeben(pll, "2.5");
    if (art == 3) Eingeben(pllPnr, "5");
    if (art == 4) Eingeben(senk, "5");
  };
  Eingeben(f.IntllG1_AnfPnr, "1");
  Eingeben(f.IntllG1_EndPnr, "2");
  bauen(art1, f.IntllG1_Pll, f.IntllG1_PllPnr, f.IntllG1_SenkPnr);
  Eingeben(f.IntllG2_AnfPnr, "3");
  Eingeben(f.IntllG2_EndPnr, "4");
  bauen(art2, f.IntllG2_Pll, f.IntllG2_PllPnr, f.IntllG2_SenkPnr);
  Eingeben(f.Intll_NeuPnr, "100");
  Eingeben(f.Intll_NeuSym, symbol);
  ui::user::click(f.IntllEnd);
}

// Schnitt Kreis / Gerade: radius 10 around 50, the line 51 -> 52 built as
// `art`; the two solutions 101 and `zweiter` (empty: only the first).
void Intbl(Auftrag& job, int art, const char* zweiter) {
  // The line runs east through the centre. `art` 1 gives (-10, 0) and (10, 0); 2 shifts the line
  // by 6, so the cuts lie at x = +-8; 3 puts it at y = 5, x = +-sqrt(75); 4 turns it to x = 0,
  // with the cuts (0, 10) and (0, -10).
  auto& f = job.Oeffnen<QxIntblForm>(job.haupt().MenüKatasterIntbl);
  Eingeben(f.IntblK1_MittPnr, "50");
  Eingeben(f.IntblK1_Radius, "10");
  Eingeben(f.IntblG2_AnfPnr, "51");
  Eingeben(f.IntblG2_EndPnr, "52");
  if (art == 2) Eingeben(f.IntblG2_Pll, "6");
  if (art == 3) Eingeben(f.IntblG2_PllPnr, "53");
  if (art == 4) Eingeben(f.IntblG2_SenkPnr, "53");
  Eingeben(f.Intbl_NeuPnr1, "101");
  Eingeben(f.Intbl_NeuSym1, "1");
  Eingeben(f.Intbl_NeuPnr2, zweiter);
  Eingeben(f.Intbl_NeuSym2, "");
  ui::user::click(f.IntblEnd);
}

std::vector<Fall> Schnitte() {
  std::vector<Fall> f;
  // Line 1 runs north, line 2 east: each construction of one line with a
  // construction of the other that does not run parallel to it.
  const int arten[][2] = {{1, 1}, {2, 3}, {3, 2}, {4, 4}};
  // The cuts are (0, 50) for {1, 1}, (2.5, 10) for {2, 3}, (10, 47.5) for {3, 2} and (10, 10) for
  // {4, 4}, the last being the place of point 5 itself. The rows run only after this function has
  // returned, so the lambdas capture their loop values by copy.
  for (const auto& a : arten)
    f.push_back({"Geradenschnitt", kSchnitt, [a](Auftrag& job) {
                   // Only the first pair gets an empty symbol; the other three store symbol 5.
                   Intll(job, a[0], a[1], a[0] == 1 ? "" : "5");
                 }});
  for (int art = 1; art <= 4; ++art)
    f.push_back({"Schnitt Kreis / Gerade, zwei Punkte", kSchnitt,
                 [art](Auftrag& job) { Intbl(job, art, "102"); }});
  f.push_back({"Schnitt Kreis / Gerade, nur der erste Punkt", kSchnitt,
               [](Auftrag& job) { Intbl(job, 1, ""); }});
  // The centres are 60 m apart and both radii are 50, so the circles cut at (30, 40) and (30,
  // -40). The empty second name leaves 102 out.
  for (const char* zweiter : {"102", ""})
    f.push_back({"Bogenschnitt", kSchnitt, [zweiter](Auftrag& job) {
                   auto& w = job.Oeffnen<QxIntbbForm>(job.haupt().MenüKatasterIntbb);
                   Eingeben(w.IntbbK1_MittPnr, "31");
                   Eingeben(w.IntbbK1_Radius, "50");
                   Eingeben(w.IntbbK2_MittPnr, "32");
                   Eingeben(w.IntbbK2_Radius, "50");
                   Eingeben(w.Intbb_NeuPnr1, "101");
                   Eingeben(w.Intbb_NeuSym1, "");
                   Eingeben(w.Intbb_NeuPnr2, zweiter);
                   Eingeben(w.Intbb_NeuSym2, "4");
                   ui::user::click(w.IntbbEnd);
                 }});
  // 41, 42 and 43 lie on the circle of radius 10 about (100, 200), so 60 is stored there, once
  // with a symbol and once without.
  for (const char* symbol : {"3", ""})
    f.push_back({"Kreismittelpunkt", kSchnitt, [symbol](Auftrag& job) {
                   auto& w = job.Oeffnen<QxKmittForm>(job.haupt().MenüKatasterK3p);
                   Eingeben(w.Kmitt_Pnr1, "41");
                   Eingeben(w.Kmitt_Pnr2, "42");
                   Eingeben(w.Kmitt_Pnr3, "43");
                   Eingeben(w.Kmitt_NeuPnr, "60");
                   Eingeben(w.Kmitt_NeuSym, symbol);
                   ui::user::click(w.KmittEnd);
                 }});
  return f;
}

// --- stationing ------------------------------------------------------------------------

const std::vector<Punkt> kStation = {{"11", 1000, 1100, 50.0}, {"12", 1100, 1000, 50.06},
                                     {"13", 1000, 900}};

// Free stationing of 100 from 11, 12, 13 by the fit `knopf` (0 Helmert, 1
// congruent), the polar rows given, taken over, the window ended.
void Fstat(Auftrag& job, int knopf, const std::vector<std::vector<std::string>>& polar) {
  // The readings fit a station near (1000, 1000) turned by 25 gon: 375 + 25 = 400 points north to
  // 11, 75 + 25 = 100 east to 12, and 175.005 + 25 is 0.005 gon past south to 13. The small
  // misfits in angle and distance give the adjustment something to spread.
  auto& f = job.Oeffnen<QxFStatForm>(job.haupt().MenüKatasterFStat);
  Eingeben(f.FstatStandPnr, "100");
  Eingeben(f.FStatStandSym, knopf == 0 ? "5" : "");
  Eingeben(f.FStatInstrumentenHöhe, knopf == 0 ? "1,5" : "");
  Eingeben(f.FStatReflektorHöhe, knopf == 0 ? "1.3" : "");
  for (const auto& z : {std::vector<std::string>{"11", "375", "100", "100"},
                        std::vector<std::string>{"12", "75", "100", "100,02"},
                        std::vector<std::string>{"13", "175.005", "100", "99.99"}}) {
    Zellen(f.FStatGitter, z);
    // Zellen has sent four texts, each with its Enter; this further Enter passes one more cell of
    // the row without typing into it.
    Enter(f.FStatGitter);
  }
  ui::user::click(f.FstatBerechnen(knopf));
  // Button 2 is clicked here before any polar row is typed, and once more below only if there are
  // rows to take over. Point 201, read at 75 gon and 10 m, then comes out near (1010, 1000).
  ui::user::click(f.FstatBerechnen(2));
  for (const auto& z : polar) Zellen(f.FStatPolarGitter, z);
  if (!polar.empty()) ui::user::click(f.FstatBerechnen(2));
  // The question comes up during the click on the end button, so its answer must be queued first.
  job.h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::click(f.FstatEnd(10));
}

// 200 and 300 are 200 m apart on an east line, 100 lies due south of 200 and 400 due north of 300.
// From 100 round to 300 the angle at 200 is 300 gon, and from 200 round to 400 the angle at 300 is
// 100 gon, the values typed in the rows below.
const std::vector<Punkt> kPolygon = {{"100", 1000, 850, 5.5, "7"},
                                     {"200", 1000, 1000, 12.25},
                                     {"300", 1200, 1000, 13},
                                     {"400", 1200, 1150}};

// The rows fill this struct by position, so a field added or moved shifts the values of every row.
struct Zug {
  bool anschluss = false, abschluss = false, frei = false, np = false, verteil = false;
  const char* zugnr = "";
  const char* ersterWinkel = "";
  const char* letzterWinkel = "";
  std::vector<std::vector<std::string>> zeilen;
  // Stands last so that a row can leave it out. Only the traverse without a new point sets it, to
  // the full 200 m from 200 to 300.
  const char* ersteStrecke = "100";
};

// The traverse 200 -> rows -> 300 (oriented on 100, closed on 400 as the
// switches say), computed and taken over.
void Polygon(Auftrag& job, const Zug& z) {
  auto& f = job.Oeffnen<QxPolygonForm>(job.haupt().MenüKatasterPolygon);
  if (z.np) ui::user::click(f.PolygonOptionNP);
  if (z.anschluss) ui::user::click(f.PolygonOptionAnschluss);
  if (z.abschluss) ui::user::click(f.PolygonOptionAbschluss);
  if (z.frei) ui::user::click(f.PolygonOptionFrei);
  if (z.verteil) ui::user::click(f.PolygonOptionMitVerteilung);
  Eingeben(f.PolygonZugNr, z.zugnr);
  // An oriented and a free traverse both start with a sight to 100, so either switch opens these
  // two entries; a traverse without directions leaves both out.
  if (z.anschluss || z.frei) Eingeben(f.PolygonAnfZielPnr, "100");
  Eingeben(f.PolygonAnfPnr, "200");
  if (z.anschluss || z.frei) Eingeben(f.PolygonAnfWi, z.ersterWinkel);
  Eingeben(f.PolygonAnfStrecke, z.ersteStrecke);
  for (const auto& zeile : z.zeilen) Zellen(f.PolygonGitter, zeile);
  // With no rows given, this Enter is the only key the grid receives before the end point is
  // entered.
  Enter(f.PolygonGitter);
  Eingeben(f.PolygonEndPnr, "300");
  // The closing angle and target belong to the closed traverse alone; otherwise the input ends
  // with the end point.
  if (z.abschluss) {
    Eingeben(f.PolygonEndWi, z.letzterWinkel);
    Eingeben(f.PolygonEndZielPnr, "400");
  }
  ui::user::click(f.PolygonRechnen);
  ui::user::click(f.PolygonEnd10);
}

// The far points lie due north of their stations, so directions 50 and 350 are bearings as well.
// The rays from (1000, 1000) and (1100, 1000) meet at (1050, 1050), where 3001 is stored.
const std::vector<Punkt> kVorw = {{"1000", 1000, 1000, 50.00},
                                  {"1001", 1000, 2000},
                                  {"2000", 1100, 1000, 50.20},
                                  {"2001", 1100, 2000}};

const std::vector<Punkt> kRueck = {
    {"100", 1000, 2000, 12.5, "3"}, {"200", 1600, 2300}, {"300", 2100, 1900}};

std::vector<Fall> Stationierung() {
  // Fits the shared Rechnen, which takes the window alone, to the two arguments of jeModul. Only
  // the traverse rows are given it.
  auto rechnen = [](Auftrag&, Berechnungsfenster& w) { stapeltabelle::Rechnen(w); };
  std::vector<Fall> f = {
      {"Freie Stationierung, Helmert, Polarpunkte mit und ohne Symbol", kStation,
       [](Auftrag& job) {
         Fstat(job, 0,
               {{"201", "75", "100", "10", "", "3"}, {"202", "175", "95", "20", "", ""}});
       }},
      {"Freie Stationierung, kongruent, ohne Polarpunkt", kStation,
       [](Auftrag& job) { Fstat(job, 1, {}); }},
  };
  // The traverses: the check traverse without a new point (oriented and
  // closed), both directions with one point, a free traverse, one without
  // directions with two points (NP, distribution on).
  const std::vector<Zug> zuege = {
      {true, true, false, false, false, "7", "300", "100", {}, "200"},
      {true, true, false, false, false, "12", "300", "100", {{"1", "200", "100", "5"}}},
      {false, false, true, false, false, "", "300", "", {{"1", "200", "100", ""}}},
      {false, false, false, true, true, "Z 3", "", "",
       {{"1", "200", "50", ""}, {"2", "200", "50", "9"}}},
  };
  // Along the east line the distances add up to the 200 m between 200 and 300: 200 alone, 100 +
  // 100, or 100 + 50 + 50. The angles of 200 gon keep the traverse straight, so point 1 falls at
  // (1100, 1000).
  for (const Zug& z : zuege)
    f.push_back({"Polygonzug", kPolygon, [z](Auftrag& job) { Polygon(job, z); }, rechnen});
  for (const bool hoehen : {true, false})
    f.push_back({"Vorwaertsschnitt", kVorw, [hoehen](Auftrag& job) {
                   Einstellungen().OptMitHoehe = hoehen;
                   auto& w = job.Oeffnen<QxVorwaertsschnittForm>(job.haupt().MenüKatasterVorw);
                   Eingeben(w.VorwStandPnr1, "1000");
                   Eingeben(w.VorwFernPnr1, "1001");
                   Eingeben(w.VorwRichtungFern1, "0");
                   Eingeben(w.VorwRichtung1, "50");
                   // Height entry is switched by the option set above, and the field is typed into
                   // only when it is shown, so one row body serves both settings. The same test
                   // guards the second station.
                   if (w.VorwVK1.visible()) Eingeben(w.VorwVK1, "99.8765");
                   Eingeben(w.VorwStandPnr2, "2000");
                   Eingeben(w.VorwFernPnr2, "2001");
                   Eingeben(w.VorwRichtungFern2, "0");
                   Eingeben(w.VorwRichtung2, "350");
                   if (w.VorwVK2.visible()) Eingeben(w.VorwVK2, "100.1234");
                   Eingeben(w.VorwNeuPnr, "3001");
                   Eingeben(w.VorwNeuSym, hoehen ? "5" : "");
                   ui::user::closeByFrame(w);
                 }});
  for (const bool cassini : {true, false})
    f.push_back({"Rueckwaertsschnitt", kRueck, [cassini](Auftrag& job) {
                   auto& w = job.Oeffnen<QxRueckwaertsschnittForm>(job.haupt().ImageRWS);
                   ui::user::click(cassini ? w.RueckwOptionCassini : w.RueckwOptionCollins);
                   // Ersetzen removes what the field holds before typing, so the input does not
                   // depend on the fields being empty when the window opens.
                   fenstertest::Ersetzen(w.RueckPnr1, "100");
                   fenstertest::Ersetzen(w.RueckRichtung1, "347.6851");
                   fenstertest::Ersetzen(w.RueckPnr2, "200");
                   fenstertest::Ersetzen(w.RueckRichtung2, "397.9435");
                   fenstertest::Ersetzen(w.RueckPnr3, "300");
                   fenstertest::Ersetzen(w.RueckRichtung3, "44.6991");
                   Eingeben(w.RueckNeuPnr, "500");
                   Eingeben(w.RueckNeuSym, cassini ? "" : "8");
                   ui::user::closeByFrame(w);
                 }});
  return f;
}

// --- transformation, area, 3D -------------------------------------------------------------

const std::vector<Punkt> kHelmert = {{"101", 1000, 1000, 12.5, "7"},
                                     {"102", 1100, 1000},
                                     {"103", 1100, 1100},
                                     {"104", 1000, 1100},
                                     {"200", 1200, 1000, 0, "3"},
                                     {"10", 0, 0},
                                     {"11", 0, 25.1},
                                     {"12", 25.1, 0},
                                     {"30", 0, 0},
                                     {"31", 10, 0},
                                     {"32", 10, 10},
                                     {"33", 0, 10},
                                     {"40", 5, 5}};

// The new system of the control points: the square turned by 100 gon, 104
// 3 cm off.
void NeuesSystem(const fs::path& ordner) {
  // A point (1000 + a, 1000 + b) goes to (5000 + b, 6100 - a), as 102 with a = 100 shows: (5000,
  // 6000). Only 104 departs from this, by 0.030 in its first coordinate, so that the fit leaves
  // residuals.
  std::string fehler;
  // A failed ASSERT returns from this function only; the caller goes on without the file.
  ASSERT_TRUE(TextdateiSchreiben(
      (ordner / "neu.kor").string(),
      {"101 5000.000 6100.000 0.000", "102 5000.000 6000.000 0.000",
       "103 5100.000 6000.000 0.000", "104 5100.030 6100.000 0.000"},
      fehler))
      << fehler;
}

// Helmert (or affine with `affin`), the options as given, transformed.
void Helmert(Auftrag& job, bool affin, bool optionen) {
  NeuesSystem(job.Ordner());
  // The file choice is queued before the window opens, and the file must already be written by
  // then.
  job.h.answerFile({(job.Ordner() / "neu.kor").string()});
  auto& f = job.Oeffnen<QxHelmertForm>(job.haupt().ImageHelmert);
  if (optionen) {
    ui::user::clickCell(f.HelmertPasspunktgitter, 4, 0);
    ui::user::click(f.HelmertMGleich1);
    ui::user::click(f.HelmertFixpunkt);
    ui::user::type(f.HelmertHelmertFixpunkt, "101");
    ui::user::click(f.HelmertAnpassungHelmert);
  }
  // Both kinds share the whole sequence and differ only in the button that computes and
  // transforms.
  ui::Button& start = affin ? f.HelmertAffinStart : f.HelmertHelmertStart;
  ui::user::click(start);
  // The first click computes and the second transforms. The message belongs to the second, so its
  // answer is queued between them.
  job.h.answerMessage(kMeldungOK, "Punkte werden nun transformiert.");
  ui::user::click(start);
}

// Does in the replay what the user did at the end of Helmert: two clicks with the message
// answered. The kind of transformation is not passed in, so it is read off the window: the affine
// button if it is enabled and visible, otherwise the Helmert one. The reference cast throws if
// another window arrives.
void Transformieren(Auftrag& job, Berechnungsfenster& w) {
  auto& h = dynamic_cast<QxHelmertForm&>(w);
  ui::Button& start = h.HelmertAffinStart.enabled() && h.HelmertAffinStart.visible()
                          ? h.HelmertAffinStart
                          : h.HelmertHelmertStart;
  ui::user::click(start);
  job.h.answerMessage(kMeldungOK, "Punkte werden nun transformiert.");
  ui::user::click(start);
}

QxDreiDForm& DreiD(Auftrag& job, int modus) {
  // The menu entry's handler is called directly with the kind, 0 to 5, as its index, and the
  // window it opened is then fetched from the job.
  job.haupt().MenüBearbeiten3D(modus).onClick();
  return job.Gefunden<QxDreiDForm>();
}

std::vector<Fall> Rest() {
  return {
      {"Helmert-Transformation", kHelmert, [](Auftrag& job) { Helmert(job, false, false); },
       Transformieren},
      {"Helmert-Transformation, Fixpunkt, M=1, Anpassung, ein Passpunkt ausgelassen", kHelmert,
       [](Auftrag& job) { Helmert(job, false, true); }, Transformieren},
      {"Affin-Transformation", kHelmert, [](Auftrag& job) { Helmert(job, true, false); },
       Transformieren},
      {"Flaechenberechnung, gemessene Seite, Bogen, Vollkreis ohne Namen", kHelmert,
       [](Auftrag& job) {
         // Three areas in one window. The first is the triangle 10, 11, 12 with legs of 25.1 m,
         // that is 315.005 square metres; entering the start point again closes it. The measured
         // 25.1 agrees with the side 10 -> 11.
         auto& f = job.Oeffnen<QxAreaForm>(job.haupt().MenüKatasterArea);
         Eingeben(f.Area_AnfPnr, "10");
         Eingeben(f.Area_AktPnr, "11");
         Eingeben(f.Area_SGemessen, "25.1");
         Eingeben(f.Area_AktPnr, "12");
         Enter(f.Area_SGemessen);
         Eingeben(f.Area_AktPnr, "10");
         Enter(f.Area_SGemessen);
         Eingeben(f.Area_Flächenbezeichnung, "Flurstück 5");
         Eingeben(f.Area_AnfPnr, "30");
         // The radius is entered before the next point, so the arc belongs to the first side, 30
         // -> 31, of the 10 m square.
         Eingeben(f.Area_Radius, "-15,5");
         ui::user::click(f.Area_Bogengröße(1));
         for (const char* p : {"31", "32", "33"}) {
           Eingeben(f.Area_AktPnr, p);
           Enter(f.Area_SGemessen);
         }
         Eingeben(f.Area_AktPnr, "30");
         Enter(f.Area_SGemessen);
         ui::user::type(f.Area_Flächenbezeichnung, "Garten");
         ui::user::click(f.AreaÜbernehmen);
         Eingeben(f.Area_AnfPnr, "40");
         Eingeben(f.Area_Radius, "5");
         // Start and end are the same point, which makes the figure a full circle: radius 5, about
         // 78.54 square metres. No name is typed for it.
         Eingeben(f.Area_AktPnr, "40");
         Enter(f.Area_SGemessen);
         ui::user::click(f.AreaÜbernehmen);
         ui::user::closeByFrame(f);
       }},
      {"3D, alle sechs Arten",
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
       [](Auftrag& job) {
         // Enters one 3D case from start to finish and leaves the window with Esc. A null `neu`
         // marks the kinds for which no new point is entered, 0, 3 and 5; the test compares the
         // pointer, so "" would still be typed.
         auto punkte = [&](int modus, const std::vector<const char*>& p, const char* neu) {
           auto& f = DreiD(job, modus);
           for (std::size_t i = 0; i < p.size(); ++i) Nummer(f.DreiDPnr(static_cast<int>(i)), p[i]);
           if (neu) Nummer(f.DreiDPnrNeu, neu);
           fenstertest::Esc(f.DreiDPnr(0));
         };
         // From 10 to 20 the differences are 3, 4 and 12, so the two are 13 m apart in space.
         punkte(0, {"10", "20"}, nullptr);
         punkte(1, {"10", "20"}, "30");
         punkte(2, {"10", "20", "40"}, "50");
         punkte(3, {"60", "61", "62"}, nullptr);
         {
           auto& f = DreiD(job, 4);
           // 70 and 71 stand one above the other at heights 2.2 and 2.0, and 72 lies at 2.1, 1.6
           // mm to the side. The value is set without a key press, before the points are entered.
           f.DreiDWert(0).setText("0.103");
           Nummer(f.DreiDPnr(0), "70");
           Nummer(f.DreiDPnr(1), "71");
           Nummer(f.DreiDPnr(2), "72");
           Nummer(f.DreiDPnrNeu, "73");
           fenstertest::Esc(f.DreiDPnr(0));
         }
         {
           // The rod without its third point.
           auto& f = DreiD(job, 4);
           f.DreiDWert(0).setText("0.25");
           Nummer(f.DreiDPnr(0), "70");
           Nummer(f.DreiDPnr(1), "71");
           // Enter on the empty field passes over the third point, so the next number typed is
           // that of the new point.
           Enter(f.DreiDPnr(2));
           Nummer(f.DreiDPnrNeu, "74");
           fenstertest::Esc(f.DreiDPnr(0));
         }
         punkte(5, {"80", "81", "82"}, nullptr);
       },
       {}, false},
  };
}

// A point as the store holds it.
struct Stand {
  std::string pnr;
  double rechts = 0, hoch = 0, hoehe = 0;
  std::string symbol;
};

// Copies the store in slot order, so comparing two such lists also checks that the replay stored
// its points in the same order. The copy is needed because the store is refilled for the replay.
std::vector<Stand> Speicher() {
  std::vector<Stand> s;
  const auto& k = Kor();
  for (int i = 0; i < k.KorAnzahl(); ++i)
    s.push_back({k.KorPnr(i), k.KorRechts(i), k.KorHoch(i), k.KorHoehe(i), k.KorSymbol(i)});
  return s;
}

// Works and replays the rows one after another. An ASSERT that fails returns from here, so the
// remaining rows of that table are not run, while a failed EXPECT lets them go on.
void Pruefen(const std::vector<Fall>& faelle) {
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    auto job = stapeltabelle::Job(fall.punkte);
    fall.arbeiten(*job);
    // A dialog left unanswered or a failure in the harness means the window was not worked as
    // planned, and comparing a replay with that state would tell nothing.
    ASSERT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
    ASSERT_TRUE(job->h.failures().empty()) << job->h.failures()[0];
    const std::vector<Stand> fenster = Speicher();
    const std::string protokoll = Auftrag::Bytes(job->Protokoll());
    // Held in memory as bytes, because the job is begun anew before the replay and the recording
    // is then written to a file of its own.
    const std::string stapel = Auftrag::Bytes(job->Stapeldatei());
    // rfind with position 0 tests only the beginning, so this asks that the recording opens with a
    // module line.
    ASSERT_EQ(stapel.rfind("M  ", 0), 0u) << stapel;
    EXPECT_NE(protokoll, "");

    // Replayed into the start job.
    job->Neubeginn(fall.punkte);
    // The Protokoll header prints this file name, so it has to be set again after the new start or
    // the comparison of the texts would fail.
    Kor().KorDateiname = "/vermessung/auftrag.kor";
    Protokoll().ProtokollKorDatei = Kor().KorDateiname;
    const fs::path sta = job->Ordner() / "aufgezeichnet.sta";
    testsupport::DateiBytesSchreiben(sta, stapel);
    if (std::string_view(fall.name).find("Transformation") != std::string_view::npos)
      NeuesSystem(job->Ordner());
    job->AbspielenOhneAuswahl(sta, [&](Berechnungsfenster& w) {
      // Most rows leave jeModul empty, and calling an empty std::function throws, hence the test.
      if (fall.jeModul) fall.jeModul(*job, w);
    });
    EXPECT_FALSE(Stapel().StapelModus);
    EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps();
    EXPECT_TRUE(job->h.failures().empty()) << job->h.failures()[0];
    const std::vector<Stand> wieder = Speicher();
    // Has to be an ASSERT: the loop below uses one index for both lists.
    ASSERT_EQ(wieder.size(), fenster.size());
    for (std::size_t i = 0; i < wieder.size(); ++i) {
      SCOPED_TRACE(fenster[i].pnr);
      EXPECT_EQ(wieder[i].pnr, fenster[i].pnr);
      EXPECT_NEAR(wieder[i].rechts, fenster[i].rechts, 1e-9);
      EXPECT_NEAR(wieder[i].hoch, fenster[i].hoch, 1e-9);
      EXPECT_NEAR(wieder[i].hoehe, fenster[i].hoehe, 1e-9);
      EXPECT_EQ(wieder[i].symbol, fenster[i].symbol);
    }
    // For the 3D row the switch is off, and there the store comparison above is the whole check.
    if (fall.protokollWieFenster) {
      EXPECT_EQ(Auftrag::Bytes(job->Protokoll()), protokoll);
    }
  }
}

// Each table is a test of its own, so an ASSERT that ends one table leaves the other three to run.
TEST(AufzeichnungenWiedergegeben, Elemente) { Pruefen(Elemente()); }
TEST(AufzeichnungenWiedergegeben, Schnitte) { Pruefen(Schnitte()); }
TEST(AufzeichnungenWiedergegeben, Stationierung) { Pruefen(Stationierung()); }
TEST(AufzeichnungenWiedergegeben, TransformationFlaecheUnd3D) { Pruefen(Rest()); }

}  // namespace
