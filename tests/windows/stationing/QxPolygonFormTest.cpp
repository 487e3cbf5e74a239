// "Polygonzüge" as a surveyor works it: the known points and the check
// boxes, the grid typed row by row, the computation, the result view and
// "Neup. übernehmen"; the Protokoll and batch file against hand-written
// fixtures (TP and NP), the replay of that batch file into an empty job, and
// the faults and bad input the window refuses.
//
// The traverse of the fixtures (Rechts, Hoch): PFA 100 (1000, 850), PA 200
// (1000, 1000), new point 1, PE 300 (1200, 1000), PFE 400 (1200, 1150);
// angles 300 at PA, 200 at 1, 99.99 at PE; distances 100 and 100.045; both
// directions, "Winkelverteilung: Ohne". Worked by hand: the legs run east,
// the closing direction comes out 399.99 against the given 0, so FW =
// +0.0100 gon (folded, not -399.99); the legs reach 1200.045, so FL =
// -0.045, FQ = 0; S = 200, Summe s = 200.045; point 1 gets Rechts
// 1100 - 0.045 * 100 / 200.045 = 1099.9775. TP tolerances: FW 0.0095 gon
// (exceeded: six stars), FL = FQ 0.131 (0.045 > 0.131 / 3: three stars);
// NP: FW 0.0291 (0.0100 > 0.0291 / 3: three stars), FL 0.147, FQ 0.100 (no
// mark).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <tuple>

#include "../../graphics/GrafikTestHilfe.h"
#include "Fenstertest.h"
#include "Vorhandenantworten.h"
#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/DialogForm.h"
#include "shell/PDoppForm.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "windows/stationing/QxPolygonForm.h"
#include "windows/stationing/Stationierungsfenster.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

const std::vector<Punkt> kPunkte = {{"100", 1000, 850, 5.5, "7"},
                                    {"200", 1000, 1000, 12.25},
                                    {"300", 1200, 1000, 13},
                                    {"400", 1200, 1150}};

// A PY module as bytes (Windows-1252, CR LF): the header, the records given,
// the short end block.
// A module with these records, as the window writes it: its ZUGNR line and
// its switch TP or NP come first (an empty Zug-Nr. and NP when `saetze` has
// none of them).
std::string Modul(const std::vector<std::string>& saetze) {
  std::string m = "M  VR 19.10 Polygonz\xFCge\r\nC  Quorvane             15.03.2024   09:30\r\n";
  auto fehlt = [&](const std::string& anfang) {
    return std::none_of(saetze.begin(), saetze.end(),
                        [&](const std::string& z) { return z.starts_with(anfang); });
  };
  if (fehlt("ZUGNR")) m += "ZUGNR      \r\n";
  if (fehlt("PARAM TP") && fehlt("PARAM NP")) m += "PARAM NP\r\n";
  for (const std::string& z : saetze) m += z + "\r\n";
  return m + "E Ende\r\nEM  (Ende Modul  VR 19.10 Polygonz\xFCge)\r\nC ________________________\r\n";
}

std::string Neupws(const std::string& pnr, const std::string& winkel, const std::string& strecke,
                   const std::string& symbol = "") {
  return "NEUPWS   " + std::string(8 - pnr.size(), ' ') + pnr + "  " + winkel + "  0.0000  " +
         strecke + "  " + symbol;
}

struct Zeilenwerte {
  std::string pnr, winkel, strecke, symbol;
};

// The question before a traverse beyond its tolerance is taken over (the
// fixtures' TP traverse: FW 0.0100 gon against 0.0095).
const std::string kUeberschritten = "Der Polygonzug überschreitet die zulässigen Abweichungen:";

class Polygon : public fenstertest::Fenstertestfall {
 protected:
  Polygon() : Fenstertestfall(kPunkte, StationierungsfensterRegistrieren) {}
  QxPolygonForm& Oeffnen() {
    return job_->Oeffnen<QxPolygonForm>(job_->haupt().MenüKatasterPolygon);
  }
  // The rows typed: number, angle, distance, symbol, each with Enter; then
  // Enter in the empty number cell (the focus goes to PE).
  static void Zeilen(QxPolygonForm& f, const std::vector<Zeilenwerte>& zeilen) {
    ui::Grid& g = f.PolygonGitter;
    for (const Zeilenwerte& z : zeilen)
      for (const std::string* zelle : {&z.pnr, &z.winkel, &z.strecke, &z.symbol}) {
        Zelle(g, *zelle);
        Enter(g);
      }
    Enter(g);
  }
  // The fixtures' traverse typed, both directions on; not yet computed.
  QxPolygonForm& Fixturzug() {
    auto& f = Oeffnen();
    ui::user::click(f.PolygonOptionAbschluss);
    Eingeben(f.PolygonZugNr, "12");
    Eingeben(f.PolygonAnfZielPnr, "100");
    Eingeben(f.PolygonAnfPnr, "200");
    Eingeben(f.PolygonAnfWi, "300");
    Eingeben(f.PolygonAnfStrecke, "100");
    Zeilen(f, {{"1", "200", "100,045", "5"}});
    Eingeben(f.PolygonEndPnr, "300");
    Eingeben(f.PolygonEndWi, "99.99");
    Eingeben(f.PolygonEndZielPnr, "400");
    return f;
  }
  int Slot(const std::string& pnr) { return KorIndex(Wert(pnr)); }
  // 200 -> 1 -> 500 -> 300 without bearings: from 200 (1000, 1000) along
  // the start distance 50, then `strecke1` to 1 and `strecke2` to 500 (the
  // store holds 500 at (5000, 5000): the number is taken as a new point);
  // computed, then "Neup. übernehmen" is cancelled at 500 in "Punkt
  // vorhanden", after 1. The window stays open.
  QxPolygonForm& UebernahmeBei500Abgebrochen(const char* strecke1, const char* strecke2) {
    auto& f = Oeffnen();
    Eingeben(f.PolygonAnfPnr, "200");
    Eingeben(f.PolygonAnfStrecke, "50");
    ui::Grid& g = f.PolygonGitter;
    Zeilen(f, {{"1", "200", strecke1, ""}});
    g.select(1, 0);
    ui::user::focus(g);
    Zelle(g, "500");
    job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
    Enter(g);
    for (const char* z : {"200", strecke2, ""}) {
      Zelle(g, z);
      Enter(g);
    }
    Enter(g);
    Eingeben(f.PolygonEndPnr, "300");
    ui::user::click(f.PolygonRechnen);
    job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
    ui::user::click(f.PolygonEnd10);
    return f;
  }
  // Writes the modules into a batch file of the job and starts the run
  // ("&Stapelbearbeitung"); the window of the first module is shown.
  // `meldungen`: the messages the start will show (a part of each), OK.
  std::filesystem::path Starten(const std::string& inhalt,
                                const std::vector<std::string>& meldungen = {}) {
    const auto sta = job_->Ordner() / "lauf.sta";
    testsupport::DateiBytesSchreiben(sta, inhalt);
    job_->h.answerFile({sta.string()});
    for (const std::string& m : meldungen) job_->h.answerMessage(kMeldungOK, m);
    ui::user::click(job_->haupt().MenüDateiStapel);
    return sta;
  }
};

// --- the whole traverse, Protokoll and batch module ---------------------------

TEST_F(Polygon, TPZugGegenFixturen) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Fixturzug();
  EXPECT_EQ(f.activeControl(), &f.PolygonRechnen);
  ui::user::click(f.PolygonRechnen);
  EXPECT_EQ(f.PolygonRechnen.caption(), "Messung anzeigen");
  EXPECT_TRUE(f.PolygonEnd10.enabled());
  EXPECT_TRUE(f.PolygonBerechGitter.visible());
  EXPECT_FALSE(f.PolygonGitter.visible());
  const ui::Grid& e = f.PolygonBerechGitter;
  EXPECT_EQ(e.textMatrix(0, 0), "1");
  EXPECT_EQ(e.textMatrix(0, 1), "-0.022");
  EXPECT_EQ(e.textMatrix(0, 2), "0.000");
  EXPECT_EQ(e.textMatrix(0, 3), "1099.978");
  EXPECT_EQ(e.textMatrix(0, 4), "1000.000");
  EXPECT_EQ(e.textMatrix(1, 0), "");
  // FW beyond its TP tolerance (the record marks it "******>FW(zul)"): the
  // take-over asks, showing both values.
  job_->h.answerMessage(kMeldungJa, kUeberschritten +
                                        "\r\rFW = 0.0100 gon, FW(zul) = 0.0095 gon\r"
                                        "\rNeupunkte trotzdem übernehmen ?");
  ui::user::click(f.PolygonEnd10);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("polygon-tp.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("polygon-tp.sta"));
  const int i = Slot("1");
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorRechts(i), 1100 - 0.045 * 100 / 200.045, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(i), 1000, 1e-9);
  EXPECT_EQ(Kor().KorHoehe(i), 0.0);
  EXPECT_EQ(Kor().KorSymbol(i), "5");
  // The traverse writes no Einzelprotokoll and offers no print.
  EXPECT_FALSE(std::filesystem::exists(job_->Einzelprotokoll()));
}

TEST_F(Polygon, NPZugGegenFixturen) {
  auto& f = Fixturzug();
  ui::user::click(f.PolygonOptionNP);
  ui::user::click(f.PolygonRechnen);
  ui::user::click(f.PolygonEnd10);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("polygon-np.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("polygon-np.sta"));
}

// The fixtures' NP traverse with its new point typed as 1, a number the
// store holds at (1100, 1000.010); "Punkt vorhanden": "Neue Nr" 5000. The
// point is stored as 5000 at (1099.978, 1000.000), 1 keeps its place, and
// both the point's Protokoll line and the renumbering lines name 5000: dRw =
// 1100 - 1099.9775 = 0.022, dHw = 0.010, fs = 0.025. Its black mark in the
// graphics carries 5000.
TEST_F(Polygon, UmnummerierterNeupunktImProtokollUndInDerGrafik) {
  Neu({{"100", 1000, 850, 5.5, "7"},
       {"200", 1000, 1000, 12.25},
       {"300", 1200, 1000, 13},
       {"400", 1200, 1150},
       {"1", 1100, 1000.010}});
  Einstellungen().OptGrafikfenster = false;
  grafiktest::Aufzeichnung bild;
  grafiktest::ZeichnenIn(bild, 2000.0);
  auto& f = Oeffnen();
  ui::user::click(f.PolygonOptionAbschluss);
  Eingeben(f.PolygonZugNr, "12");
  Eingeben(f.PolygonAnfZielPnr, "100");
  Eingeben(f.PolygonAnfPnr, "200");
  Eingeben(f.PolygonAnfWi, "300");
  Eingeben(f.PolygonAnfStrecke, "100");
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
  Zeilen(f, {{"1", "200", "100,045", "5"}});
  Eingeben(f.PolygonEndPnr, "300");
  Eingeben(f.PolygonEndWi, "99.99");
  Eingeben(f.PolygonEndZielPnr, "400");
  ui::user::click(f.PolygonOptionNP);
  ui::user::click(f.PolygonRechnen);
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { fenstertest::NeueNummer(d, "5000"); });
  const std::size_t vorher = bild.zuege.size();
  ui::user::click(f.PolygonEnd10);
  EXPECT_FALSE(f.isLoaded());
  ASSERT_GE(Slot("5000"), 0);
  EXPECT_NEAR(Kor().KorRechts(Slot("5000")), 1100 - 0.045 * 100 / 200.045, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(Slot("5000")), 1000, 1e-9);
  EXPECT_EQ(Kor().KorSymbol(Slot("5000")), "5");
  ASSERT_GE(Slot("1"), 0);
  EXPECT_EQ(Kor().KorRechts(Slot("1")), 1100);
  EXPECT_EQ(Kor().KorHoch(Slot("1")), 1000.010);
  std::string dru = fenstertest::Fixture("polygon-np.dru");
  const std::string pn1 =
      "        1099.978     1000.000                                   1 PN\r\n";
  ASSERT_EQ(dru.substr(dru.size() - pn1.size()), pn1);
  dru.resize(dru.size() - pn1.size());
  dru +=
      "        1099.978     1000.000                                5000 PN\r\n"
      "    dRw    0.022  dHw   0.010  fs    0.025  *** letzte Berechnung umnumeriert\r\n"
      "        1099.978     1000.000                                5000\r\n"
      "\r\n";
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
  // The batch module names the new point under the number it was stored as.
  std::string sta = fenstertest::Fixture("polygon-np.sta");
  const std::string typed = "NEUPWS          1 ";
  ASSERT_NE(sta.find(typed), std::string::npos);
  sta.replace(sta.find(typed), typed.size(), "NEUPWS       5000 ");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), sta);
  // The stored point is marked black under the number it was stored as.
  bool mark5000 = false;
  for (std::size_t k = vorher; k < bild.zuege.size(); ++k) {
    const grafiktest::Zug& z = bild.zuege[k];
    if (z.art != grafiktest::Zug::Art::Text) continue;
    EXPECT_NE(z.text, "1");
    if (z.text == "5000" && z.farbe == kGrafikSchwarz) mark5000 = true;
  }
  EXPECT_TRUE(mark5000);
  grafik::ZeichenflaecheSetzen(nullptr);

  // Replayed into the same start job: the module stores 5000 where the
  // window stored it, without asking about 1, and 1 stays as it was.
  const auto aufgezeichnet = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), aufgezeichnet);
  Neu({{"100", 1000, 850, 5.5, "7"},
       {"200", 1000, 1000, 12.25},
       {"300", 1200, 1000, 13},
       {"400", 1200, 1150},
       {"1", 1100, 1000.010}});
  EXPECT_EQ(job_->Abspielen(aufgezeichnet, [](Berechnungsfenster& w) {
              ui::user::click(static_cast<QxPolygonForm&>(w).PolygonRechnen);
            }),
            1);
  EXPECT_FALSE(Stapel().StapelModus);
  ASSERT_GE(Slot("5000"), 0);
  EXPECT_NEAR(Kor().KorRechts(Slot("5000")), 1099.9775, 1e-4);
  EXPECT_NEAR(Kor().KorHoch(Slot("5000")), 1000, 1e-9);
  ASSERT_GE(Slot("1"), 0);
  EXPECT_EQ(Kor().KorRechts(Slot("1")), 1100);
  EXPECT_EQ(Kor().KorHoch(Slot("1")), 1000.010);
  EXPECT_EQ(Kor().KorAnzahl(), 6);
}

// A take-over cancelled in "Punkt vorhanden" stores, prints and records
// nothing; the batch file holds what was stored. PA 200 (1000, 1000) -> 1 ->
// 500 -> PE 300 (1200, 1000), 50 + 100 + 50 m straight: 1 at (1050, 1000),
// 500 at (1100, 1000); the store holds 500 at (5000, 5000). The first
// take-over is cancelled at 500 and takes 1 back; the row is renumbered 501,
// computed again and taken over (1 is free again: no question). The .sta
// holds one module naming 1 and 501, and its replay into the start job
// stores exactly these two where the window did and leaves 500.
TEST_F(Polygon, AbgebrochenerUebernahmeBleibtKeinModul) {
  const std::vector<Punkt> start = {
      {"100", 1000, 850}, {"200", 1000, 1000}, {"300", 1200, 1000}, {"500", 5000, 5000}};
  Neu(start);
  auto& f = UebernahmeBei500Abgebrochen("100", "50");
  ui::Grid& g = f.PolygonGitter;
  ASSERT_TRUE(f.isLoaded());
  EXPECT_EQ(Slot("1"), -1);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");

  ui::user::click(f.PolygonRechnen);  // "Messung anzeigen"
  g.select(1, 0);
  g.setFocus();
  while (!g.text().empty()) fenstertest::Taste(g, ui::key::Back);
  Zelle(g, "501");
  Enter(g);
  ui::user::click(f.PolygonRechnen);
  ui::user::click(f.PolygonEnd10);
  EXPECT_FALSE(f.isLoaded());
  // 1 and 501 where the window stored them, 500 as it was.
  auto gespeichert = [&] {
    for (const auto& [pnr, r, h] :
         {std::tuple{"1", 1050.0, 1000.0}, std::tuple{"501", 1150.0, 1000.0},
          std::tuple{"500", 5000.0, 5000.0}}) {
      ASSERT_GE(Slot(pnr), 0) << pnr;
      EXPECT_NEAR(Kor().KorRechts(Slot(pnr)), r, 1e-9) << pnr;
      EXPECT_NEAR(Kor().KorHoch(Slot(pnr)), h, 1e-9) << pnr;
    }
  };
  gespeichert();
  const auto zeilen = Auftrag::Zeilen(job_->Stapeldatei());
  EXPECT_EQ(std::count(zeilen.begin(), zeilen.end(), "M  VR 19.10 Polygonzüge"), 1);
  std::vector<std::string> neupws;
  for (const auto& z : zeilen)
    if (z.rfind("NEUPWS", 0) == 0) neupws.push_back(z.substr(0, 17));
  EXPECT_EQ(neupws, (std::vector<std::string>{"NEUPWS          1", "NEUPWS        501"}));

  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);
  Neu(start);
  EXPECT_EQ(job_->Abspielen(sta, [](Berechnungsfenster& w) {
              ui::user::click(static_cast<QxPolygonForm&>(w).PolygonRechnen);
            }),
            1);
  EXPECT_EQ(Kor().KorAnzahl(), 6);
  gespeichert();
}

// A take-over cancelled in "Punkt vorhanden" and the window then left
// ("- Abbruch -" or the close box) leaves the job as it was: the window
// stores nothing until the whole take-over is done. PA 200 (1000, 1000),
// start distance 50, rows 1 (200 gon, 100 m) and 500 (200 gon, 50 m), PE
// 300 (1200, 1000): 1 would lie at (1050, 1000); the take-over is cancelled
// at 500, which the store holds at (5000, 5000). Nothing stored, printed or
// recorded, and the replay of the batch file into the start job changes
// nothing.
TEST_F(Polygon, AbgebrocheneUebernahmeHinterlaesstNichts) {
  const std::vector<Punkt> start = {
      {"100", 1000, 850}, {"200", 1000, 1000}, {"300", 1200, 1000}, {"500", 5000, 5000}};
  auto wieAmStart = [&] {
    EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(start.size()));
    for (const Punkt& p : start) {
      ASSERT_GE(Slot(p.pnr), 0) << p.pnr;
      EXPECT_EQ(Kor().KorRechts(Slot(p.pnr)), p.rechts) << p.pnr;
      EXPECT_EQ(Kor().KorHoch(Slot(p.pnr)), p.hoch) << p.pnr;
    }
    EXPECT_EQ(Slot("1"), -1);
  };
  for (const bool schliessfeld : {false, true}) {
    SCOPED_TRACE(schliessfeld ? "Schließfeld" : "- Abbruch -");
    Neu(start);
    auto& f = UebernahmeBei500Abgebrochen("100", "50");
    ASSERT_TRUE(f.isLoaded());
    wieAmStart();
    // The traverse computed and not taken over is asked about; "Nein" gives
    // it up.
    job_->h.answerMessage(kMeldungNein,
                          "Die 2 berechneten Neupunkte des Polygonzuges (1, 500) sind noch nicht "
                          "übernommen.\r\rJetzt übernehmen ?");
    if (schliessfeld)
      ui::user::closeByFrame(f);
    else
      ui::user::click(f.PolygonEnd2);
    EXPECT_FALSE(f.isLoaded());
    wieAmStart();
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
    EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
    EXPECT_FALSE(Kor().KoordinatenGeaendert);

    const auto sta = job_->Ordner() / "aufgezeichnet.sta";
    testsupport::DateiBytesSchreiben(sta, Auftrag::Bytes(job_->Stapeldatei()));
    Neu(start);
    EXPECT_EQ(job_->Abspielen(sta), 0);
    EXPECT_FALSE(Stapel().StapelModus);
    wieAmStart();
  }
}

TEST_F(Polygon, AufgezeichneterZugInLeerenAuftragAbgespielt) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Fixturzug();
  ui::user::click(f.PolygonRechnen);
  job_->h.answerMessage(kMeldungJa, kUeberschritten);
  ui::user::click(f.PolygonEnd10);
  const std::string dru = Auftrag::Bytes(job_->Protokoll());
  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);
  const double rechts = Kor().KorRechts(Slot("1"));

  Neu(kPunkte);
  int module = 0;
  EXPECT_EQ(job_->Abspielen(sta,
                            [&](Berechnungsfenster& w) {
                              auto& p = static_cast<QxPolygonForm&>(w);
                              ++module;
                              EXPECT_EQ(p.caption(), "Quorvane Polygonzüge [Stapel]");
                              EXPECT_EQ(p.PolygonZugNr.text(), "12");
                              EXPECT_EQ(p.PolygonAnfZielPnr.text(), "100");
                              EXPECT_EQ(p.PolygonAnfWi.text(), "300.000");
                              EXPECT_EQ(p.PolygonGitter.textMatrix(0, 2), "100.045");
                              EXPECT_EQ(p.PolygonEndZielPnr.text(), "400");
                              EXPECT_EQ(p.PolygonOptionAbschluss.value(), 1);
                              EXPECT_TRUE(p.PolygonOptionTP.value());
                              EXPECT_FALSE(p.PolygonEnd10.enabled());
                              ui::user::click(p.PolygonRechnen);
                              // "Weiter" asks as "Neup. übernehmen" does.
                              job_->h.answerMessage(kMeldungJa, kUeberschritten);
                            }),
            1);
  EXPECT_EQ(module, 1);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxPolygonForm>(), nullptr);
  ASSERT_GE(Slot("1"), 0);
  EXPECT_EQ(Kor().KorRechts(Slot("1")), rechts);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
  // Nothing is recorded during a run.
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
}


// A Zug-Nr. with a blank is recorded whole and comes back whole: the
// replay's Protokoll names the same traverse.
TEST_F(Polygon, ZugnummerMitLeerzeichenAbgespielt) {
  auto& f = Fixturzug();
  fenstertest::Ersetzen(f.PolygonZugNr, "7 Nord");
  ui::user::click(f.PolygonRechnen);
  job_->h.answerMessage(kMeldungJa, kUeberschritten);
  ui::user::click(f.PolygonEnd10);
  const auto zeilen = Auftrag::Zeilen(job_->Stapeldatei());
  EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), "ZUGNR      7 Nord"), zeilen.end());
  const std::string dru = Auftrag::Bytes(job_->Protokoll());
  EXPECT_NE(dru.find("Zug-Nr.7 Nord\r\n"), std::string::npos);
  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);

  Neu(kPunkte);
  EXPECT_EQ(job_->Abspielen(sta,
                            [this](Berechnungsfenster& w) {
                              auto& p = static_cast<QxPolygonForm&>(w);
                              EXPECT_EQ(p.PolygonZugNr.text(), "7 Nord");
                              ui::user::click(p.PolygonRechnen);
                              job_->h.answerMessage(kMeldungJa, kUeberschritten);
                            }),
            1);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
}

// An input changed in the result view after the computation: "Neup.
// übernehmen" stores, writes and records the traverse the window shows (it
// computes again first), and the replay of the record stores the same.
TEST_F(Polygon, KorrekturNachDerBerechnungWirdGerechnetUndAbgespielt) {
  struct Fall {
    const char* name;
    std::function<void(QxPolygonForm&)> korrigieren;
    double rechts1;  // point 1 as the traverse shown gives it
    const char* fixtur;  // the .dru and .sta fixtures, or null
    bool ueberschritten;  // beyond a tolerance of its kind: asked first
  };
  const std::vector<Fall> faelle = {
      // "1. Strecke" 100 -> 100.5, left by the click on the button: the legs
      // (all due east) are scaled onto PA-PE, 200 m: 1000 + 200 * 100.5 /
      // 200.545.
      {"1. Strecke",
       [](QxPolygonForm& f) {
         ui::user::focus(f.PolygonAnfStrecke);
         while (!f.PolygonAnfStrecke.text().empty())
           fenstertest::Taste(f.PolygonAnfStrecke, ui::key::Back);
         ui::user::type(f.PolygonAnfStrecke, "100.5");
       },
       1000 + 200 * 100.5 / 200.545, nullptr, true},
      // TP -> NP: the same point, the NP traverse's record and module.
      {"NP-Zug", [](QxPolygonForm& f) { ui::user::click(f.PolygonOptionNP); },
       1100 - 0.045 * 100 / 200.045, "polygon-np", false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    auto& f = Fixturzug();
    ui::user::click(f.PolygonRechnen);
    ASSERT_TRUE(f.PolygonBerechGitter.visible());
    fall.korrigieren(f);
    if (fall.ueberschritten) job_->h.answerMessage(kMeldungJa, kUeberschritten);
    ui::user::click(f.PolygonEnd10);
    EXPECT_FALSE(f.isLoaded());
    ASSERT_GE(Slot("1"), 0);
    EXPECT_NEAR(Kor().KorRechts(Slot("1")), fall.rechts1, 1e-9);
    EXPECT_NEAR(Kor().KorHoch(Slot("1")), 1000, 1e-9);
    const std::string dru = Auftrag::Bytes(job_->Protokoll());
    if (fall.fixtur) {
      EXPECT_EQ(dru, fenstertest::Fixture(std::string(fall.fixtur) + ".dru"));
      EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()),
                fenstertest::Fixture(std::string(fall.fixtur) + ".sta"));
    }
    const auto sta = job_->Ordner() / "aufgezeichnet.sta";
    std::filesystem::copy_file(job_->Stapeldatei(), sta);

    Neu(kPunkte);
    EXPECT_EQ(job_->Abspielen(sta,
                              [&](Berechnungsfenster& w) {
                                ui::user::click(static_cast<QxPolygonForm&>(w).PolygonRechnen);
                                if (fall.ueberschritten)
                                  job_->h.answerMessage(kMeldungJa, kUeberschritten);
                              }),
              1);
    ASSERT_GE(Slot("1"), 0);
    EXPECT_NEAR(Kor().KorRechts(Slot("1")), fall.rechts1, 1e-9);
    EXPECT_NEAR(Kor().KorHoch(Slot("1")), 1000, 1e-9);
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
  }
}


// --- options and fields ----------------------------------------------------------

TEST_F(Polygon, NachDemOeffnen) {
  auto& f = Oeffnen();
  EXPECT_EQ(Opt().RechenTitel, "VR 19.10 Polygonzüge");
  EXPECT_EQ(f.caption(), "Polygonzüge");
  EXPECT_TRUE(f.PolygonOptionTP.value());
  EXPECT_TRUE(f.PolygonOptionOhneVerteilung.value());
  EXPECT_FALSE(f.PolygonOptionMitVerteilung.enabled());
  EXPECT_FALSE(f.PolygonAnfZielPnr.visible());
  EXPECT_FALSE(f.PolygonAnfWi.visible());
  EXPECT_FALSE(f.PolygonText(13).visible());
  EXPECT_FALSE(f.PolygonEndZielPnr.visible());
  EXPECT_FALSE(f.PolygonEndWi.visible());
  // "1. Strecke:" stays in every case.
  EXPECT_TRUE(f.PolygonAnfStrecke.visible());
  EXPECT_TRUE(f.PolygonText(8).visible());
  EXPECT_FALSE(f.PolygonEnd10.enabled());
  EXPECT_EQ(f.PolygonRechnen.caption(), "Berechn. starten");
  // The measurement grids, mode 0: 4 columns, 4440 wide, 11 rows.
  const ui::Grid& u = f.PolygonUebGitter;
  const ui::Grid& g = f.PolygonGitter;
  EXPECT_TRUE(u.visible());
  EXPECT_TRUE(g.visible());
  EXPECT_FALSE(f.PolygonBerechGitter.visible());
  EXPECT_EQ(u.cols(), 4);
  EXPECT_EQ(u.rows(), 1);
  EXPECT_FALSE(u.enabled());
  EXPECT_EQ(u.width(), 4440);
  EXPECT_EQ(g.width(), 4440);
  EXPECT_EQ(g.rows(), 11);
  EXPECT_EQ(g.fixedRows(), 0);
  EXPECT_EQ(u.top(), f.vsElastic2.top() + f.vsElastic2.height() + 200);
  EXPECT_EQ(g.top(), u.top() + u.height());
  const char* koepfe[] = {"Punktnr.", "Brech.winkel", "Strecke", "Symbol"};
  const int breiten[] = {1000, 1200, 1200, 800};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(u.textMatrix(0, c), koepfe[c]);
    EXPECT_EQ(u.colWidth(c), breiten[c]);
    EXPECT_EQ(g.colWidth(c), breiten[c]);
  }
  EXPECT_EQ(g.fontSize(), 8);
  EXPECT_EQ(f.PolygonBerechGitter.fontSize(), 8);
  // The four marks start unregistered.
  for (const GrafikMarke& m : f.PolygonFestpunktMarken) EXPECT_EQ(m.Handle, -1);
}

TEST_F(Polygon, KontrollkaestchenRegeln) {
  auto& f = Oeffnen();
  auto zustand = [&f] {
    return std::to_string(f.PolygonOptionFrei.value()) +
           std::to_string(f.PolygonOptionAnschluss.value()) +
           std::to_string(f.PolygonOptionAbschluss.value()) +
           (f.PolygonAnfZielPnr.visible() ? " PFA" : " -") +
           (f.PolygonEndZielPnr.visible() ? " PFE" : " -") +
           (f.PolygonOptionMitVerteilung.enabled() ? " an" : " aus") +
           (f.PolygonOptionMitVerteilung.value() ? " mit" : " ohne");
  };
  struct Schritt {
    ui::Control* klick;
    const char* danach;  // Frei Anschluss Abschluss, target rows, pair, choice
  };
  const Schritt schritte[] = {
      {&f.PolygonOptionAbschluss, "011 PFA PFE an ohne"},   // also checks Anschluss
      {&f.PolygonOptionMitVerteilung, "011 PFA PFE an mit"},
      {&f.PolygonOptionAbschluss, "010 PFA - aus mit"},     // the choice stays
      {&f.PolygonOptionAbschluss, "011 PFA PFE an ohne"},   // checking selects "Ohne"
      {&f.PolygonOptionAnschluss, "000 - - aus ohne"},      // clears the other two
      {&f.PolygonOptionAbschluss, "011 PFA PFE an ohne"},
      {&f.PolygonOptionFrei, "110 PFA - aus ohne"},         // checks Anschluss, clears Abschluss
      {&f.PolygonOptionFrei, "010 PFA - aus ohne"},         // unchecking does nothing else
      {&f.PolygonOptionFrei, "110 PFA - aus ohne"},
      {&f.PolygonOptionAnschluss, "000 - - aus ohne"},
      {&f.PolygonOptionAnschluss, "010 PFA - aus ohne"},
  };
  int n = 0;
  for (const Schritt& s : schritte) {
    ui::user::click(*s.klick);
    EXPECT_EQ(zustand(), s.danach) << "Schritt " << n;
    ++n;
  }
  // The first angle goes with PFA, the last with PFE.
  EXPECT_TRUE(f.PolygonAnfWi.visible());
  EXPECT_FALSE(f.PolygonEndWi.visible());
}

TEST_F(Polygon, FeldnummernUndEnterwege) {
  auto& f = Oeffnen();
  ui::user::click(f.PolygonOptionAbschluss);
  struct Fall {
    ui::Control* feld;
    int nummer;
  };
  const Fall faelle[] = {{&f.PolygonRißbez, 1},        {&f.PolygonBernr, 2},
                         {&f.PolygonZugNr, 3},         {&f.PolygonAnfZielPnr, 4},
                         {&f.PolygonAnfPnr, 5},        {&f.PolygonAnfWi, 6},
                         {&f.PolygonAnfStrecke, 7},    {&f.PolygonGitter, 8},
                         {&f.PolygonEndPnr, 10},       {&f.PolygonEndWi, 11},
                         {&f.PolygonEndZielPnr, 12}};
  Einstellungen().OptRissabfrage = true;
  for (const Fall& fall : faelle) {
    if (!fall.feld->shownToUser()) continue;
    ui::user::focus(*fall.feld);
    EXPECT_EQ(Opt().AktivesEingabefeld, fall.nummer) << fall.feld->name();
  }
  // Enter moves on: Zug-Nr. -> PFA -> PA -> 1. Brech.winkel -> 1. Strecke ->
  // grid; PE -> letzter Brech.wi. -> PFE -> (look-up) "Berechn. starten".
  Eingeben(f.PolygonZugNr, "1");
  EXPECT_EQ(f.activeControl(), &f.PolygonAnfZielPnr);
  Eingeben(f.PolygonAnfZielPnr, "100");
  EXPECT_EQ(f.activeControl(), &f.PolygonAnfPnr);
  Eingeben(f.PolygonAnfPnr, "200");
  EXPECT_EQ(f.activeControl(), &f.PolygonAnfWi);
  Eingeben(f.PolygonAnfWi, "300");
  EXPECT_EQ(f.activeControl(), &f.PolygonAnfStrecke);
  Eingeben(f.PolygonAnfStrecke, "100");
  EXPECT_EQ(f.activeControl(), &f.PolygonGitter);
  EXPECT_EQ(f.PolygonGitter.row(), 0);
  EXPECT_EQ(f.PolygonGitter.col(), 0);
  Enter(f.PolygonGitter);  // an empty number ends the new points
  EXPECT_EQ(f.activeControl(), &f.PolygonEndPnr);
  Eingeben(f.PolygonEndPnr, "300");
  EXPECT_EQ(f.activeControl(), &f.PolygonEndWi);
  Eingeben(f.PolygonEndWi, "100");
  EXPECT_EQ(f.activeControl(), &f.PolygonEndZielPnr);
  Eingeben(f.PolygonEndZielPnr, "400");
  EXPECT_EQ(f.activeControl(), &f.PolygonRechnen);
  // Without the targets PA goes to 1. Strecke, PE to the button.
  ui::user::click(f.PolygonOptionAnschluss);
  Eingeben(f.PolygonZugNr, "");
  EXPECT_EQ(f.activeControl(), &f.PolygonAnfPnr);
  Eingeben(f.PolygonAnfPnr, "");
  EXPECT_EQ(f.activeControl(), &f.PolygonAnfStrecke);
  Eingeben(f.PolygonEndPnr, "");
  EXPECT_EQ(f.activeControl(), &f.PolygonRechnen);
}

TEST_F(Polygon, PunktfelderNachschlagen) {
  auto& f = Oeffnen();
  ui::user::click(f.PolygonOptionAnschluss);
  Eingeben(f.PolygonAnfZielPnr, "100");
  EXPECT_EQ(f.PolygonAnfZielRechts.caption(), "1000.000");
  EXPECT_EQ(f.PolygonAnfZielHoch.caption(), "850.000");
  EXPECT_EQ(f.PolygonAnfZielHoehe.caption(), "5.500");
  EXPECT_EQ(f.PolygonAnfZielSym.caption(), "7");
  EXPECT_EQ(f.PolygonAnschlusszielpunkt.Pnr, "100");
  EXPECT_EQ(f.PolygonAnschlusszielpunkt.Symbol, "7");
  EXPECT_GE(f.PolygonFestpunktMarken[0].Handle, 0);
  EXPECT_EQ(f.PolygonFestpunktMarken[0].Farbe, kGrafikRot);
  Eingeben(f.PolygonAnfPnr, "200");
  EXPECT_EQ(f.PolygonAnfHoehe.caption(), "12.250");
  EXPECT_DOUBLE_EQ(f.PolygonAnschlusspunkt.Hoch, 1000);
  // A number the store does not hold: the single-point input (cancelled
  // here) and the focus back on the field; the record stays.
  Eingeben(f.PolygonAnfPnr, "999");
  EXPECT_EQ(f.activeControl(), &f.PolygonAnfPnr);
  EXPECT_EQ(f.PolygonAnschlusspunkt.Pnr, "200");
  // The ring test at PE.
  f.PolygonAnfPnr.setText("200");
  Eingeben(f.PolygonAnfPnr, "");
  Eingeben(f.PolygonEndPnr, "200");
  EXPECT_TRUE(f.PolygonRingpolygon);
  f.PolygonEndPnr.setText("");
  Eingeben(f.PolygonEndPnr, "300");
  EXPECT_FALSE(f.PolygonRingpolygon);
  EXPECT_GE(f.PolygonFestpunktMarken[2].Handle, 0);
  // PFE is looked up without a mark.
  ui::user::click(f.PolygonOptionAbschluss);
  Eingeben(f.PolygonEndZielPnr, "400");
  EXPECT_DOUBLE_EQ(f.PolygonAbschlusszielpunkt.Hoch, 1150);
  EXPECT_EQ(f.PolygonFestpunktMarken[3].Handle, -1);
  // A blank is refused in a point number.
  job_->h.answerMessage(kMeldungOK, "keine Leerzeichen");
  ui::user::type(f.PolygonEndPnr, " ");
  EXPECT_EQ(f.PolygonEndPnr.text(), "300");
}

TEST_F(Polygon, AbschlusszielNichtGefunden) {
  // Enter in PFE with a number the store lacks (single-point input
  // cancelled): the focus goes back to PE.
  auto& f = Oeffnen();
  ui::user::click(f.PolygonOptionAbschluss);
  Eingeben(f.PolygonEndPnr, "300");
  Eingeben(f.PolygonEndWi, "100");
  Eingeben(f.PolygonEndZielPnr, "999");
  EXPECT_EQ(f.activeControl(), &f.PolygonEndPnr);
  EXPECT_EQ(f.PolygonAbschlusszielpunkt.Pnr, "");
}

TEST_F(Polygon, GroesseUndReduziertesLayout) {
  // The data grids take the height left by the two panels less 1000 twips;
  // the lower panel follows the bottom edge.
  auto& f = Oeffnen();
  ui::user::resize(f, 7500, 11000);
  const int h = f.height() - f.vsElastic2.height() - f.vsElastic3.height() - 1000;
  EXPECT_EQ(f.PolygonGitter.height(), h);
  EXPECT_EQ(f.PolygonBerechGitter.height(), h);
  EXPECT_EQ(f.vsElastic3.top() + f.vsElastic3.height(), f.clientHeight());
  EXPECT_EQ(f.PolygonEnd10.top(), f.vsElastic3.top() + 1680);
  ui::user::click(f.PolygonEnd2);
  EXPECT_FALSE(f.isLoaded());
  // Reduced layout: 8 rows, the buttons stay in their strip.
  Mdi().MDIAktiviert = 0;
  auto& g = Oeffnen();
  EXPECT_EQ(g.PolygonGitter.rows(), 8);
  EXPECT_NE(g.PolygonEnd10.top(), 5500);
  ui::user::click(g.PolygonEnd2);
}

TEST_F(Polygon, GrafikUebernahmeInDiePunktfelder) {
  auto& f = Oeffnen();
  ui::user::click(f.PolygonOptionAbschluss);
  struct Fall {
    ui::TextBox* feld;
    const char* pnr;
  };
  for (const Fall& fall : {Fall{&f.PolygonAnfZielPnr, "100"}, Fall{&f.PolygonAnfPnr, "200"},
                           Fall{&f.PolygonEndPnr, "300"}, Fall{&f.PolygonEndZielPnr, "400"}}) {
    ui::user::focus(*fall.feld);
    GrafikPunktUebernehmen(Slot(fall.pnr));
    EXPECT_EQ(fall.feld->text(), fall.pnr);
  }
  EXPECT_EQ(f.PolygonAbschlusspunkt.Pnr, "300");
  EXPECT_EQ(f.PolygonAbschlusszielpunkt.Pnr, "400");
  // The angle fields take no pick.
  ui::user::focus(f.PolygonAnfWi);
  GrafikPunktUebernehmen(Slot("300"));
  EXPECT_EQ(f.PolygonAnfWi.text(), "");
}

// --- the grid ----------------------------------------------------------------------

TEST_F(Polygon, GitterTasten) {
  auto& f = Oeffnen();
  ui::Grid& g = f.PolygonGitter;
  g.select(0, 0);
  g.setFocus();
  // Number keys only in angle, distance and symbol; "," becomes ".".
  Zelle(g, "7");
  Enter(g);
  EXPECT_EQ(g.col(), 1);
  EXPECT_EQ(Formular().LetzterPunkt.text(), "7");
  Zelle(g, "12x3,5");
  EXPECT_EQ(g.text(), "123.5");
  fenstertest::Taste(g, ui::key::Back);
  EXPECT_EQ(g.text(), "123.");
  Enter(g);
  Zelle(g, "80");
  Enter(g);
  Zelle(g, "a1");
  EXPECT_EQ(g.text(), "1");
  Enter(g);  // the next row
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 0);
  // "Punkt schon vorhanden:" for a stored number: "Zurück" stays in the
  // number column and leaves LetzterPunkt; "Weiter" goes on.
  Zelle(g, "300");
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) {
    EXPECT_EQ(d.Dialog_Meldung3.caption(), "Punkt schon vorhanden:");
    ui::user::click(d.Dialog_Wahlfeld2);
  });
  Enter(g);
  EXPECT_EQ(g.col(), 0);
  EXPECT_EQ(Formular().LetzterPunkt.text(), "7");
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
  Enter(g);
  EXPECT_EQ(g.col(), 1);
  EXPECT_EQ(Formular().LetzterPunkt.text(), "300");
  // Numeric-pad plus in the number column: LetzterPunkt + 1.
  g.select(2, 0);
  ui::user::focus(g);
  fenstertest::Taste(g, ui::key::Add);
  EXPECT_EQ(g.textMatrix(2, 0), "301");
  // The arrow keys move the cell.
  fenstertest::Taste(g, ui::key::Up);
  EXPECT_EQ(g.row(), 1);
  fenstertest::Taste(g, ui::key::Right);
  EXPECT_EQ(g.col(), 1);
}

TEST_F(Polygon, GitterEinfuegenUndLoeschen) {
  auto& f = Oeffnen();
  ui::Grid& g = f.PolygonGitter;
  g.select(0, 0);
  ui::user::focus(g);
  g.setFocus();
  Zeilen(f, {{"1", "200", "10", ""}, {"2", "200", "20", ""}, {"3", "200", "30", ""}});
  const int zeilen = g.rows();
  // Insert on row 1: an empty row opens there, the row count grows by one.
  g.select(1, 2);
  ui::user::focus(g);
  fenstertest::Taste(g, ui::key::Insert);
  EXPECT_EQ(g.rows(), zeilen + 1);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 0);
  EXPECT_EQ(g.textMatrix(1, 0), "");
  EXPECT_EQ(g.textMatrix(2, 0), "2");
  EXPECT_EQ(g.textMatrix(3, 2), "30");
  // Delete removes it again, the row count stays.
  fenstertest::Taste(g, ui::key::Delete);
  EXPECT_EQ(g.rows(), zeilen + 1);
  EXPECT_EQ(g.textMatrix(1, 0), "2");
  EXPECT_EQ(g.textMatrix(2, 2), "30");
  // Delete on the last row clears it; on row 0 of a single row all is empty.
  g.select(g.rows() - 1, 0);
  ui::user::focus(g);
  g.setTextMatrix(g.rows() - 1, 0, "x");
  fenstertest::Taste(g, ui::key::Delete);
  EXPECT_EQ(g.textMatrix(g.rows() - 1, 0), "");
  for (int i = 0; i < 3; ++i) {
    g.select(0, 0);
    ui::user::focus(g);
    fenstertest::Taste(g, ui::key::Delete);
  }
  for (int z = 0; z < g.rows(); ++z)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(g.textMatrix(z, c), "");
  EXPECT_EQ(g.rows(), zeilen + 1);
}

// A row typed after an empty row is never left out of the traverse. The
// traverse due north from PA 200 (1000, 1000) to PE 300 (1000, 1200),
// without directions, Zug-Nr. 7: start distance 100, at 1 the angle 200
// and 50 m on, at 2 the angle 200 and 50 m to PE, symbols 5 and 6. Row 1
// of the grid stays without a number, each way a surveyor gets there: a
// click further down for point 2, Insert between the two rows, or point
// 2's values typed without its number. "Berechn. starten" is refused with
// the message naming the empty row, the cursor in it, nothing computed
// (before, the traverse was computed as 200 -> 1 -> 300 and taken over: 1
// at (1000, 1133.333), 2 not stored, the only trace "FL 50.000
// ******>FL(zul)" in the Protokoll). Delete closes the gap up (or the
// number is typed), and the traverse is computed as typed: the legs add
// up to the 200 m between PA and PE, all due north (FL = FQ = 0), 1 at
// (1000, 1100), 2 at (1000, 1150). The record and the module against the
// hand-written fixtures, and the module replayed into the start job gives
// the same points and the same record.
TEST_F(Polygon, ZeileNachLeererZeileWirdNichtAusgelassen) {
  const std::vector<Punkt> start = {{"200", 1000, 1000}, {"300", 1000, 1200}};
  struct Fall {
    const char* name;
    std::function<void(ui::Grid&)> zeilen;  // from row 0; the gap in row 1
    std::string meldung;
    std::function<void(ui::Grid&)> schliessen;  // the cursor in the gap
  };
  const std::string leer =
      "Der Polygonzug kann nicht berechnet werden:\rZeile 2 ist leer, "
      "Zeile 3 danach nicht.\rBitte die leere Zeile ausfüllen oder mit Entf "
      "löschen.";
  auto entf = [](ui::Grid& g) { fenstertest::Taste(g, ui::key::Delete); };
  const Fall faelle[] = {
      {"Klick weiter unten",
       [](ui::Grid& g) {
         fenstertest::Zellen(g, {"1", "200", "50", "5"});
         ui::user::clickCell(g, 2, 0);
         fenstertest::Zellen(g, {"2", "200", "50", "6"});
       },
       leer, entf},
      {"Einfügen",
       [](ui::Grid& g) {
         fenstertest::Zellen(g, {"1", "200", "50", "5", "2", "200", "50", "6"});
         ui::user::clickCell(g, 1, 0);
         fenstertest::Taste(g, ui::key::Insert);
       },
       leer, entf},
      {"Zeile ohne Nummer",
       [](ui::Grid& g) {
         fenstertest::Zellen(g, {"1", "200", "50", "5", ""});
         ui::user::clickCell(g, 1, 1);
         fenstertest::Zellen(g, {"200", "50", "6"});
       },
       "Der Polygonzug kann nicht berechnet werden:\rIn Zeile 2 fehlt die Punktnummer.",
       [](ui::Grid& g) { fenstertest::Zellen(g, {"2"}); }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(start);
    auto& f = Oeffnen();
    ui::Grid& g = f.PolygonGitter;
    Eingeben(f.PolygonZugNr, "7");
    Eingeben(f.PolygonAnfPnr, "200");
    Eingeben(f.PolygonAnfStrecke, "100");
    ASSERT_EQ(f.activeControl(), &g);
    fall.zeilen(g);
    ui::user::click(f.PolygonEndPnr);
    Eingeben(f.PolygonEndPnr, "300");
    EXPECT_EQ(g.textMatrix(0, 0), "1");
    EXPECT_EQ(g.textMatrix(1, 0), "");
    EXPECT_EQ(g.textMatrix(2, 2), fall.name == std::string("Zeile ohne Nummer") ? "" : "50");

    job_->h.answerMessage(kMeldungOK, fall.meldung);
    ui::user::click(f.PolygonRechnen);
    EXPECT_TRUE(job_->h.scriptDone());
    EXPECT_EQ(f.PolygonRechnen.caption(), "Berechn. starten");
    EXPECT_FALSE(f.PolygonEnd10.enabled());
    EXPECT_FALSE(f.PolygonBerechGitter.visible());
    EXPECT_EQ(f.activeControl(), &g);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 0);
    EXPECT_EQ(Kor().KorAnzahl(), 2);

    fall.schliessen(g);
    ui::user::click(f.PolygonRechnen);
    const ui::Grid& e = f.PolygonBerechGitter;
    ASSERT_TRUE(e.visible());
    EXPECT_EQ(e.textMatrix(0, 0), "1");
    EXPECT_EQ(e.textMatrix(0, 3), "1000.000");
    EXPECT_EQ(e.textMatrix(0, 4), "1100.000");
    EXPECT_EQ(e.textMatrix(1, 0), "2");
    EXPECT_EQ(e.textMatrix(1, 4), "1150.000");
    EXPECT_EQ(e.textMatrix(2, 0), "");
    ui::user::click(f.PolygonEnd10);
    EXPECT_FALSE(f.isLoaded());
    auto gespeichert = [this] {
      for (const auto& [pnr, hoch, sy] :
           {std::tuple{"1", 1100.0, "5"}, std::tuple{"2", 1150.0, "6"}}) {
        ASSERT_GE(Slot(pnr), 0) << pnr;
        EXPECT_NEAR(Kor().KorRechts(Slot(pnr)), 1000, 1e-9) << pnr;
        EXPECT_NEAR(Kor().KorHoch(Slot(pnr)), hoch, 1e-9) << pnr;
        EXPECT_EQ(Kor().KorSymbol(Slot(pnr)), sy) << pnr;
      }
      EXPECT_EQ(Kor().KorAnzahl(), 4);
    };
    gespeichert();
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("polygon-luecke.dru"));
    EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("polygon-luecke.sta"));

    const auto sta = job_->Ordner() / "aufgezeichnet.sta";
    std::filesystem::copy_file(job_->Stapeldatei(), sta);
    Neu(start);
    EXPECT_EQ(job_->Abspielen(sta,
                              [](Berechnungsfenster& w) {
                                ui::user::click(static_cast<QxPolygonForm&>(w).PolygonRechnen);
                              }),
              1);
    gespeichert();
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("polygon-luecke.dru"));
  }
}

// A traverse beyond its tolerance is taken over only on the surveyor's
// word. 200 (1000, 1000) -> 1 -> 300 (1000, 1200) due north without
// directions, 100 m and 50 m: the legs reach 150 m of the 200, FL = +50 m
// against FL(zul) = 0.1 + 0.07 sqrt(S/1000) = 0.131 (TP); the misclosure
// goes onto the legs by their lengths, 1 at 1000 + 100 + 50 * 100 / 150 =
// 1133.333. "Neup. übernehmen" asks with both values; "Nein" stores and
// writes nothing and the result view stays; pressed again and answered
// "Ja", 1 is stored there and the record marks FL "******>FL(zul)".
TEST_F(Polygon, UeberschritteneToleranzNurAufNachfrage) {
  Neu({{"200", 1000, 1000}, {"300", 1000, 1200}});
  auto& f = Oeffnen();
  Eingeben(f.PolygonAnfPnr, "200");
  Eingeben(f.PolygonAnfStrecke, "100");
  Zeilen(f, {{"1", "200", "50", ""}});
  Eingeben(f.PolygonEndPnr, "300");
  ui::user::click(f.PolygonRechnen);
  EXPECT_EQ(f.PolygonBerechGitter.textMatrix(0, 4), "1133.333");
  const std::string frage = kUeberschritten +
                            "\r\rFL = 50.000 m, FL(zul) = 0.131 m\r\rNeupunkte "
                            "trotzdem übernehmen ?";
  job_->h.answerMessage(kMeldungNein, frage);
  ui::user::click(f.PolygonEnd10);
  EXPECT_TRUE(job_->h.scriptDone());
  ASSERT_TRUE(f.isLoaded());
  EXPECT_TRUE(f.PolygonBerechGitter.visible());
  EXPECT_TRUE(f.PolygonEnd10.enabled());
  EXPECT_EQ(Slot("1"), -1);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");

  job_->h.answerMessage(kMeldungJa, frage);
  ui::user::click(f.PolygonEnd10);
  EXPECT_FALSE(f.isLoaded());
  ASSERT_GE(Slot("1"), 0);
  EXPECT_NEAR(Kor().KorHoch(Slot("1")), 1000 + 100 + 50.0 * 100 / 150, 1e-9);
  const auto dru = Auftrag::Zeilen(job_->Protokoll());
  EXPECT_NE(std::find(dru.begin(), dru.end(),
                      "                FL =     50.000      FL(zul) =      0.131      "
                      "******>FL(zul)"),
            dru.end());
}

// The question before a traverse beyond its tolerance, over the class: a
// traverse of one new point due north (PA 200 (1000, 1000), PE 300 (1000,
// 1200), PFA 100 (1000, 850), PFE 400 (1000, 1350)), TP and NP, with each
// of the allowed direction settings, the misclosures moved across the
// permitted values by the last distance and the last angle. Worked by hand
// (S = 200 m, X = 2, n = 3): the legs reach 100 + s of the 200 m, FL =
// -(s - 100), FQ = 0; with both directions the closing direction comes out
// w - 200 gon against the given 0, FW = -(w - 200). FL(zul) TP 0.1 + 0.07
// sqrt(0.2) = 0.131305, NP 0.06 + 0.015 X + 0.04 sqrt(X) = 0.146569;
// FW(zul) TP 0.006 + 0.002 sqrt(3) = 0.009464, NP 0.01 + 0.011 * 2 sqrt(3)
// / X = 0.029053 (FW only with both directions). The take-over asks
// exactly when a misclosure is beyond its permitted value, names each such
// one, and the record marks the same ones "******>" (the answer "Ja").
TEST_F(Polygon, ToleranzfrageWieDasProtokoll) {
  const std::vector<std::pair<const char*, double>> strecken = {
      {"100", 0}, {"100.13", 0.13}, {"100.132", 0.132}, {"100.146", 0.146}, {"100.148", 0.148}};
  const std::vector<std::pair<const char*, double>> winkel = {
      {"200", 0}, {"200.009", 0.009}, {"200.010", 0.010}, {"200.029", 0.029}, {"200.030", 0.030}};
  const std::vector<Punkt> punkte = {
      {"100", 1000, 850}, {"200", 1000, 1000}, {"300", 1000, 1200}, {"400", 1000, 1350}};
  Neu(punkte);
  int faelle = 0, gefragt = 0;
  for (bool np : {false, true})
    for (int richtungen : {0, 1, 2})  // none, "Mit Anschlußri.", with "Mit Abschlußri."
      for (const auto& [strecke, fl] : strecken)
        for (const auto& [w, fw] : winkel) {
          // The angle only where it closes on PFE; there each distance with
          // the closing angle, each angle with the closing distance, and
          // both beyond.
          if (fw != 0 && (richtungen < 2 || (fl != 0 && fl != 0.148))) continue;
          SCOPED_TRACE(std::string(np ? "NP" : "TP") + ", Richtungen " +
                       std::to_string(richtungen) + ", " + strecke + " m, " + w + " gon");
          ++faelle;
          const bool flZuViel = fl > (np ? 0.146569 : 0.131305);
          const bool fwZuViel = richtungen == 2 && fw > (np ? 0.029053 : 0.009464);
          job_->Neubeginn(punkte);
          auto& f = Oeffnen();
          if (richtungen == 2) ui::user::click(f.PolygonOptionAbschluss);
          if (richtungen == 1) ui::user::click(f.PolygonOptionAnschluss);
          if (np) ui::user::click(f.PolygonOptionNP);
          if (richtungen > 0) Eingeben(f.PolygonAnfZielPnr, "100");
          Eingeben(f.PolygonAnfPnr, "200");
          if (richtungen > 0) Eingeben(f.PolygonAnfWi, "200");
          Eingeben(f.PolygonAnfStrecke, "100");
          Zeilen(f, {{"1", "200", strecke, ""}});
          Eingeben(f.PolygonEndPnr, "300");
          if (richtungen == 2) {
            Eingeben(f.PolygonEndWi, w);
            Eingeben(f.PolygonEndZielPnr, "400");
          }
          ui::user::click(f.PolygonRechnen);
          ASSERT_TRUE(f.PolygonEnd10.enabled());
          const size_t vorher = job_->h.messages().size();
          if (flZuViel || fwZuViel) {
            ++gefragt;
            job_->h.answerMessage(kMeldungJa, kUeberschritten);
          }
          ui::user::click(f.PolygonEnd10);
          EXPECT_TRUE(job_->h.scriptDone());
          EXPECT_FALSE(f.isLoaded());
          const std::string frage =
              job_->h.messages().size() > vorher ? job_->h.messages()[vorher].message.text : "";
          EXPECT_EQ(frage.find("FL(zul) = ") != std::string::npos, flZuViel);
          EXPECT_EQ(frage.find("FW(zul) = ") != std::string::npos, fwZuViel);
          EXPECT_EQ(frage.find("FQ(zul) = "), std::string::npos);
          const std::string dru = Auftrag::Bytes(job_->Protokoll());
          EXPECT_EQ(dru.find("******>FL(zul)") != std::string::npos, flZuViel);
          EXPECT_EQ(dru.find("******>FW(zul)") != std::string::npos, fwZuViel);
          EXPECT_EQ(dru.find("******>FQ(zul)"), std::string::npos);
        }
  EXPECT_EQ(faelle, 2 * (5 + 5 + 5 + 4 + 4));
  // TP: 3 of the distances in each setting, with both directions also 3 of
  // the angles after the closing distance and all 4 after 100.148 m; NP: 1
  // distance, 1 angle after the closing distance, all 4 after 100.148 m.
  EXPECT_EQ(gefragt, (3 + 3 + 3 + 3 + 4) + (1 + 1 + 1 + 1 + 4));
}

// A computed traverse is not given up without a word, whatever closes the
// window: the close box (in the result view, and in the measurement view
// after "Messung anzeigen"), "- Abbruch -" and Esc in the Rißbez. field ask
// "Jetzt übernehmen ?". The traverse: PA 200 (1000, 1000), 100 m due north
// to the new point, 100 m on to PE 300 (1000, 1200): the point at (1000,
// 1100). Its number is 1 (free) or 500, which the store holds at (1000,
// 1100.010), so that "Punkt vorhanden" is asked with each of its answers.
// "Ja" leaves the job exactly as "Neup. übernehmen" with the same answer
// leaves it (store, Protokoll, batch file), and when that stored nothing
// ("- Abbrechen -") the window stays open in the result view with the
// point shown; "Nein" closes with nothing stored or written; "Abbrechen"
// keeps the window as it was, nothing stored or written. (Before, every
// way closed without a word.)
TEST_F(Polygon, SchliessenFragtNachDemBerechnetenZug) {
  const std::vector<Punkt> start = {
      {"200", 1000, 1000}, {"300", 1000, 1200}, {"500", 1000, 1100.010}};
  struct Stand {
    bool offen = false;
    std::vector<std::string> speicher;
    std::string dru, sta;
  };
  auto speicher = [] {
    std::vector<std::string> v;
    const Koordinatenspeicher& kor = Kor();
    for (int k = 0; k < kor.KorAnzahl(); ++k)
      v.push_back(kor.KorPnr(k) + " " + std::to_string(kor.KorRechts(k)) + " " +
                  std::to_string(kor.KorHoch(k)) + " " + kor.KorSymbol(k));
    return v;
  };
  auto stand = [&](const ui::Form& f) {
    return Stand{f.isLoaded(), speicher(), Auftrag::Bytes(job_->Protokoll()),
                 Auftrag::Bytes(job_->Stapeldatei())};
  };
  // The traverse computed, the result view shown.
  auto berechnet = [&](const std::string& nummer) -> QxPolygonForm& {
    job_->Neubeginn(start);
    Einstellungen().OptRissabfrage = true;
    auto& f = Oeffnen();
    Eingeben(f.PolygonAnfPnr, "200");
    Eingeben(f.PolygonAnfStrecke, "100");
    ui::Grid& g = f.PolygonGitter;
    Zelle(g, nummer);
    if (nummer == "500")
      job_->h.expectModal<QxDialogForm>(
          [](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
    Enter(g);
    fenstertest::Zellen(g, {"200", "100", "", ""});
    Eingeben(f.PolygonEndPnr, "300");
    ui::user::click(f.PolygonRechnen);
    EXPECT_EQ(f.PolygonBerechGitter.textMatrix(0, 4), "1100.000");
    return f;
  };
  auto frage = [](const std::string& nummer) {
    return "Der berechnete Neupunkt " + nummer +
           " des Polygonzuges ist noch nicht übernommen.\r\rJetzt übernehmen ?";
  };
  // A window left open is closed with the question answered "Nein".
  auto zu = [&](ui::Form& f, const std::string& nummer) {
    if (!f.isLoaded()) return;
    job_->h.answerMessage(kMeldungNein, frage(nummer));
    EXPECT_TRUE(ui::user::closeByFrame(f));
  };
  Neu(start);
  const std::vector<std::string> amStart = speicher();

  // What "Neup. übernehmen" leaves with each answer.
  std::vector<Stand> mitKnopf;
  for (vorhanden::Antwort a : vorhanden::kAlle) {
    SCOPED_TRACE(vorhanden::Name(a));
    const std::string nummer = a == vorhanden::Antwort::Frei ? "1" : "500";
    auto& f = berechnet(nummer);
    vorhanden::Skript(job_->h, a);
    ui::user::click(f.PolygonEnd10);
    EXPECT_TRUE(job_->h.scriptDone());
    mitKnopf.push_back(stand(f));
    EXPECT_EQ(f.isLoaded(), a == vorhanden::Antwort::Abbrechen);
    zu(f, nummer);
  }

  struct Weg {
    const char* name;
    std::function<void(QxPolygonForm&)> tun;
    bool messungsansicht;  // the way is gone from the measurement view
  };
  const Weg wege[] = {
      {"Schließfeld", [](QxPolygonForm& f) { ui::user::closeByFrame(f); }, false},
      {"- Abbruch -", [](QxPolygonForm& f) { ui::user::click(f.PolygonEnd2); }, false},
      {"Esc in Rißbez.", [](QxPolygonForm& f) { fenstertest::Esc(f.PolygonRißbez); }, false},
      {"Schließfeld in der Messungsansicht",
       [](QxPolygonForm& f) {
         ui::user::click(f.PolygonRechnen);  // "Messung anzeigen"
         ui::user::closeByFrame(f);
       },
       true},
  };
  int faelle = 0;
  for (const Weg& weg : wege) {
    for (size_t i = 0; i < vorhanden::kAlle.size(); ++i) {
      const vorhanden::Antwort a = vorhanden::kAlle[i];
      SCOPED_TRACE(std::string(weg.name) + ", Ja, " + vorhanden::Name(a));
      ++faelle;
      const std::string nummer = a == vorhanden::Antwort::Frei ? "1" : "500";
      auto& f = berechnet(nummer);
      job_->h.answerMessage(kMeldungJa, frage(nummer));
      vorhanden::Skript(job_->h, a);
      weg.tun(f);
      EXPECT_TRUE(job_->h.scriptDone());
      const Stand s = stand(f);
      EXPECT_EQ(s.offen, mitKnopf[i].offen);
      EXPECT_EQ(s.speicher, mitKnopf[i].speicher);
      EXPECT_EQ(s.dru, mitKnopf[i].dru);
      EXPECT_EQ(s.sta, mitKnopf[i].sta);
      if (s.offen) {
        // The point shown, ready to be taken over again.
        EXPECT_TRUE(f.PolygonBerechGitter.visible());
        EXPECT_EQ(f.PolygonBerechGitter.textMatrix(0, 0), nummer);
        EXPECT_TRUE(f.PolygonEnd10.enabled());
      }
      zu(f, nummer);
    }
    for (int antwort : {kMeldungNein, kMeldungAbbrechen}) {
      SCOPED_TRACE(std::string(weg.name) + (antwort == kMeldungNein ? ", Nein" : ", Abbrechen"));
      ++faelle;
      auto& f = berechnet("500");
      job_->h.answerMessage(antwort, frage("500"));
      weg.tun(f);
      EXPECT_TRUE(job_->h.scriptDone());
      EXPECT_EQ(f.isLoaded(), antwort == kMeldungAbbrechen);
      EXPECT_EQ(speicher(), amStart);
      EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
      EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
      if (f.isLoaded()) {
        // As it was: the view the way left it in, nothing taken over.
        EXPECT_EQ(f.PolygonBerechGitter.visible(), !weg.messungsansicht);
        EXPECT_EQ(f.PolygonGitter.visible(), weg.messungsansicht);
      }
      zu(f, "500");
    }
  }
  EXPECT_EQ(faelle, 4 * (7 + 2));
}

TEST_F(Polygon, AnsichtswechselBehaeltAlleZeilen) {
  auto& f = Oeffnen();
  Eingeben(f.PolygonAnfPnr, "200");
  Eingeben(f.PolygonAnfStrecke, "10");
  std::vector<Zeilenwerte> zeilen;
  for (int i = 1; i <= 13; ++i) zeilen.push_back({std::to_string(i), "200", "10", ""});
  Zeilen(f, zeilen);
  Eingeben(f.PolygonEndPnr, "300");
  EXPECT_GE(f.PolygonGitter.rows(), 14);
  ui::user::click(f.PolygonRechnen);
  EXPECT_EQ(f.PolygonBerechGitter.textMatrix(12, 0), "13");
  ui::user::click(f.PolygonRechnen);  // "Messung anzeigen"
  EXPECT_EQ(f.PolygonRechnen.caption(), "Berechnung starten");
  EXPECT_FALSE(f.PolygonEnd10.enabled());
  EXPECT_TRUE(f.PolygonGitter.visible());
  EXPECT_FALSE(f.PolygonBerechGitter.visible());
  EXPECT_GE(f.PolygonGitter.rows(), 13);
  EXPECT_EQ(f.PolygonGitter.textMatrix(12, 0), "13");
  EXPECT_EQ(f.PolygonGitter.textMatrix(12, 2), "10");
  // The result layout: 5 columns, 6840 wide.
  ui::user::click(f.PolygonRechnen);
  EXPECT_EQ(f.PolygonBerechUebGitter.cols(), 5);
  EXPECT_EQ(f.PolygonBerechGitter.width(), 6840);
  EXPECT_EQ(f.PolygonBerechUebGitter.textMatrix(0, 1), "Verbess.RW");
  EXPECT_EQ(f.PolygonBerechGitter.colWidth(3), 1600);
}

TEST_F(Polygon, HoechstensTausendNeupunkte) {
  auto& f = Oeffnen();
  ui::Grid& g = f.PolygonGitter;
  g.setRows(1000);
  g.select(999, 3);
  g.setFocus();
  job_->h.answerMessage(kMeldungOK, "höchstens 1000 Neupunkte");
  Enter(g);
  EXPECT_EQ(g.row(), 999);
  EXPECT_EQ(g.rows(), 1000);
  // 1001 numbered rows (made by Insert) are refused when computing.
  Eingeben(f.PolygonAnfPnr, "200");
  Eingeben(f.PolygonEndPnr, "300");
  g.setRows(1001);
  for (int i = 0; i < 1001; ++i) g.setTextMatrix(i, 0, std::to_string(i + 1));
  job_->h.answerMessage(kMeldungOK, "höchstens 1000");
  ui::user::click(f.PolygonRechnen);
  EXPECT_EQ(f.PolygonRechnen.caption(), "Berechn. starten");
  EXPECT_FALSE(f.PolygonEnd10.enabled());
  EXPECT_TRUE(job_->h.scriptDone());
}

// --- computing: looked-up points, rings, tolerances and bad input ---------------------

TEST_F(Polygon, SpanneNullMeldetUndZeigtNichts) {
  auto& f = Oeffnen();
  Eingeben(f.PolygonAnfPnr, "200");
  ui::user::focus(f.PolygonGitter);
  fenstertest::Zellen(f.PolygonGitter, {"1", "200", "0", ""});
  Eingeben(f.PolygonEndPnr, "300");
  job_->h.answerMessage(kMeldungOK, "kann nicht berechnet werden");
  ui::user::click(f.PolygonRechnen);
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_FALSE(f.PolygonEnd10.enabled());
  EXPECT_FALSE(f.PolygonBerechGitter.visible());
  EXPECT_TRUE(f.PolygonGitter.visible());
  EXPECT_EQ(f.PolygonRechnen.caption(), "Berechn. starten");
  EXPECT_EQ(Grafik().GrafikMarkenliste.size(), 2u);  // PA and PE only
}

TEST_F(Polygon, RechnenBrauchtDieNachgeschlagenenPunkte) {
  struct Fall {
    const char* name;
    bool anschluss, abschluss;
    const char* pfa;
    const char* pa;
    const char* pe;
    const char* pfe;
    const char* feld;
  };
  const Fall faelle[] = {
      {"PA leer", false, false, "", "", "300", "", "\"Anschlußpunkt:\""},
      {"PE unbekannt", false, false, "", "200", "999", "", "\"Abschlußpunkt:\""},
      {"PFA fehlt", true, false, "", "200", "300", "", "\"Anschlußzielp.\""},
      {"PFE fehlt", true, true, "100", "200", "300", "", "\"Abschlußzielp.\""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    auto& f = Oeffnen();
    if (fall.abschluss)
      ui::user::click(f.PolygonOptionAbschluss);
    else if (fall.anschluss)
      ui::user::click(f.PolygonOptionAnschluss);
    if (*fall.pfa) Eingeben(f.PolygonAnfZielPnr, fall.pfa);
    if (*fall.pa) Eingeben(f.PolygonAnfPnr, fall.pa);
    Eingeben(f.PolygonAnfStrecke, "200");
    if (*fall.pe) Eingeben(f.PolygonEndPnr, fall.pe);
    job_->h.answerMessage(kMeldungOK, fall.feld);
    ui::user::click(f.PolygonRechnen);
    EXPECT_TRUE(job_->h.scriptDone());
    EXPECT_FALSE(f.PolygonEnd10.enabled());
    EXPECT_EQ(f.PolygonRechnen.caption(), "Berechn. starten");
  }
}

TEST_F(Polygon, OhneNeupunkteMitTPToleranzen) {
  // No grid row: the single leg PA -> PE; the traverse kind is taken over
  // all the same (TP tolerances), nothing is stored, the window closes.
  auto& f = Oeffnen();
  Eingeben(f.PolygonAnfPnr, "200");
  Eingeben(f.PolygonAnfStrecke, "200.1");
  Eingeben(f.PolygonEndPnr, "300");
  ui::user::click(f.PolygonRechnen);
  EXPECT_EQ(f.PolygonAnzahl, 0);
  EXPECT_TRUE(f.PolygonTPZug);
  const int vorher = Kor().KorAnzahl();
  ui::user::click(f.PolygonEnd10);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(Kor().KorAnzahl(), vorher);
  const auto dru = Auftrag::Zeilen(job_->Protokoll());
  ASSERT_GE(dru.size(), 3u);
  // FL = -0.1 (S 200 against 200.1) with the TP tolerance 0.131: three stars.
  EXPECT_EQ(dru[dru.size() - 2],
            "                FL =     -0.100      FL(zul) =      0.131      ***>1/3FL(zul)");
  EXPECT_EQ(dru[8].rfind("      Ohne Richtungsan- u. abschluß", 0), 0u);
  const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
  EXPECT_NE(std::find(sta.begin(), sta.end(), "PARAM TP"), sta.end());
}

// A check traverse between two known points, without a new point: 200 ->
// 300 oriented on 100 and closed on 400. By hand: t(100 -> 200) = 0, so the
// leg runs at 0 + 200 + 300 = 100 gon (east) and reaches 300 after exactly
// 200 m; closed on 400 (due north of 300) with 100 gon. The window records
// it (no NEUPWS line), and the module and the traverse recorded after it
// (200 -> 1 -> 300, 1 at (1100, 1000)) replay into the start job: the same
// Protokoll, 1 stored as the window stored it.
TEST_F(Polygon, PruefzugOhneNeupunktWirdAbgespielt) {
  {
    auto& f = Oeffnen();
    ui::user::click(f.PolygonOptionAnschluss);
    ui::user::click(f.PolygonOptionAbschluss);
    Eingeben(f.PolygonZugNr, "7");
    Eingeben(f.PolygonAnfZielPnr, "100");
    Eingeben(f.PolygonAnfPnr, "200");
    Eingeben(f.PolygonAnfWi, "300");
    Eingeben(f.PolygonAnfStrecke, "200");
    Eingeben(f.PolygonEndPnr, "300");
    Eingeben(f.PolygonEndWi, "100");
    Eingeben(f.PolygonEndZielPnr, "400");
    ui::user::click(f.PolygonRechnen);
    EXPECT_EQ(f.PolygonAnzahl, 0);
    ui::user::click(f.PolygonEnd10);
    EXPECT_FALSE(f.isLoaded());
  }
  {
    auto& f = Oeffnen();
    Eingeben(f.PolygonAnfPnr, "200");
    Eingeben(f.PolygonAnfStrecke, "100");
    Zeilen(f, {{"1", "200", "100", ""}});
    Eingeben(f.PolygonEndPnr, "300");
    ui::user::click(f.PolygonRechnen);
    ui::user::click(f.PolygonEnd10);
    EXPECT_FALSE(f.isLoaded());
  }
  ASSERT_GE(Slot("1"), 0);
  EXPECT_NEAR(Kor().KorRechts(Slot("1")), 1100, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(Slot("1")), 1000, 1e-9);
  const std::string kopf =
      "M  VR 19.10 Polygonz\xFCge\r\nC  Quorvane             15.03.2024   09:30\r\n"
      "C  Datei: /vermessung/auftrag.kor\r\n";
  const std::string ende =
      "E Ende\r\nEM  (Ende Modul  VR 19.10 Polygonz\xFCge)\r\nC ________________________\r\n";
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()),
            kopf +
                "ZUGNR      7\r\n"
                "PARAM TP\r\n"
                "PARAM ANSCHLUSSRI\r\n"
                "PARAM ABSCHLUSSRI\r\n"
                "ANSCHLZP      100\r\n"
                "ANSCHLP       200       300.0000         0.0000       200.0000\r\n"
                "ABSCHLP       300       100.0000\r\n"
                "ABSCHLZP      400\r\n" +
                ende + kopf +
                "ZUGNR      \r\n"
                "PARAM TP\r\n"
                "ANSCHLP       200         0.0000         0.0000       100.0000\r\n"
                "NEUPWS          1       200.0000         0.0000       100.0000  \r\n"
                "ABSCHLP       300         0.0000\r\n" +
                ende);
  const std::string dru = Auftrag::Bytes(job_->Protokoll());
  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);
  const double rechts = Kor().KorRechts(Slot("1"));

  Neu(kPunkte);
  EXPECT_EQ(job_->Abspielen(sta, [](Berechnungsfenster& w) {
              ui::user::click(static_cast<QxPolygonForm&>(w).PolygonRechnen);
            }),
            2);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
  EXPECT_EQ(Kor().KorAnzahl(), 5);
  ASSERT_GE(Slot("1"), 0);
  EXPECT_EQ(Kor().KorRechts(Slot("1")), rechts);
}

TEST_F(Polygon, RingImFenster) {
  // PE = PA: the square A -> 1 -> 2 -> 3 -> A, the last side 0.02 long.
  auto& f = Oeffnen();
  ui::user::click(f.PolygonOptionAnschluss);
  Eingeben(f.PolygonAnfZielPnr, "100");
  Eingeben(f.PolygonAnfPnr, "200");
  Eingeben(f.PolygonAnfWi, "300");
  Eingeben(f.PolygonAnfStrecke, "100");
  Zeilen(f, {{"1", "100", "100", ""}, {"2", "100", "100", ""}, {"3", "100", "100.02", ""}});
  Eingeben(f.PolygonEndPnr, "200");
  EXPECT_TRUE(f.PolygonRingpolygon);
  ui::user::click(f.PolygonRechnen);
  EXPECT_EQ(f.PolygonBerechGitter.textMatrix(1, 3), "1100.000");
  EXPECT_EQ(f.PolygonBerechGitter.textMatrix(1, 4), "1100.000");
  EXPECT_EQ(f.PolygonBerechGitter.textMatrix(2, 1), "0.000");
  ui::user::click(f.PolygonEnd10);
  EXPECT_FALSE(f.isLoaded());
  const auto dru = Auftrag::Zeilen(job_->Protokoll());
  EXPECT_NE(std::find(dru.begin(), dru.end(),
                      "      ***Ringpolygon, keine Verteilung der Abweichungen WY und WX***"),
            dru.end());
  EXPECT_NEAR(Kor().KorRechts(Slot("3")), 1000, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(Slot("3")), 1100, 1e-9);
}

// A ring without a connection direction: PE = PA = 200, "Mit Anschlußri."
// off, a 100 m square measured with 4 mm misclosure. One known point and no
// direction cannot orient it (once 1, 2, 3 were stored 100 to 150 m off,
// turned by the direction of the misclosure): refused with the message,
// nothing shown, stored or written. The same loop oriented on 100 is right:
// 1 (1100, 1000), 2 (1100, 1100), 3 (1000, 1100).
TEST_F(Polygon, RingOhneAnschlussrichtungAbgewiesen) {
  auto& f = Oeffnen();
  Eingeben(f.PolygonAnfPnr, "200");
  Eingeben(f.PolygonAnfStrecke, "100");
  Zeilen(f, {{"1", "100", "100", ""}, {"2", "100", "100", ""}, {"3", "100", "100.004", ""}});
  Eingeben(f.PolygonEndPnr, "200");
  EXPECT_TRUE(f.PolygonRingpolygon);
  job_->h.answerMessage(kMeldungOK,
                        "Der Polygonzug kann nicht berechnet werden:\rAnschluß- und Abschlußpunkt "
                        "sind derselbe Punkt 200 (ein Ringpolygon).\rOhne Anschlußrichtung kann "
                        "ein einzelner bekannter Punkt den Zug nicht orientieren.");
  ui::user::click(f.PolygonRechnen);
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_FALSE(f.PolygonEnd10.enabled());
  EXPECT_FALSE(f.PolygonBerechGitter.visible());
  EXPECT_EQ(f.PolygonRechnen.caption(), "Berechn. starten");
  // Closing asks nothing: there is no computed traverse.
  EXPECT_EQ(Slot("1"), -1);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");

  ui::user::click(f.PolygonOptionAnschluss);
  Eingeben(f.PolygonAnfZielPnr, "100");
  Eingeben(f.PolygonAnfWi, "300");
  ui::user::click(f.PolygonRechnen);
  ui::user::click(f.PolygonEnd10);
  EXPECT_FALSE(f.isLoaded());
  for (auto [pnr, rechts, hoch] :
       {std::tuple{"1", 1100, 1000}, std::tuple{"2", 1100, 1100}, std::tuple{"3", 1000, 1100}}) {
    ASSERT_GE(Slot(pnr), 0) << pnr;
    EXPECT_NEAR(Kor().KorRechts(Slot(pnr)), rechts, 1e-9) << pnr;
    EXPECT_NEAR(Kor().KorHoch(Slot(pnr)), hoch, 1e-9) << pnr;
  }
}

TEST_F(Polygon, RingOhneNPWinkeltoleranz) {
  // A ring with both directions as an NP traverse: 1 east of PA, back to PA,
  // closed on PFA. S = 0 gives no NP angular tolerance: written blank, no
  // mark, no division.
  auto& f = Oeffnen();
  ui::user::click(f.PolygonOptionAbschluss);
  ui::user::click(f.PolygonOptionNP);
  Eingeben(f.PolygonAnfZielPnr, "100");
  Eingeben(f.PolygonAnfPnr, "200");
  Eingeben(f.PolygonAnfWi, "300");
  Eingeben(f.PolygonAnfStrecke, "100");
  Zeilen(f, {{"1", "0", "100", ""}});
  Eingeben(f.PolygonEndPnr, "200");
  Eingeben(f.PolygonEndWi, "100");
  Eingeben(f.PolygonEndZielPnr, "100");
  ui::user::click(f.PolygonRechnen);
  EXPECT_EQ(f.PolygonBerechGitter.textMatrix(0, 3), "1100.000");
  EXPECT_FALSE(f.PolygonToleranzen[FWzulNP].has_value());
  ui::user::click(f.PolygonEnd10);
  const auto dru = Auftrag::Zeilen(job_->Protokoll());
  EXPECT_NE(std::find(dru.begin(), dru.end(),
                      std::string(16, ' ') + "FW =      0.0000 gon FW(zul) =" + std::string(12, ' ') +
                          " gon "),
            dru.end());
}

TEST_F(Polygon, ZweiterDruckNachAbbruchSchreibtNichtNochmal) {
  // Two new points, the second under a number the store holds: the
  // point-exists window is cancelled, the window stays with nothing stored
  // or written; the second press stores both points, with one module and
  // one record.
  Neu({{"100", 1000, 850}, {"200", 1000, 1000}, {"300", 1200, 1000}, {"500", 5000, 5000}});
  auto& f = UebernahmeBei500Abgebrochen("50", "100");
  ASSERT_TRUE(f.isLoaded());
  EXPECT_EQ(Slot("1"), -1);
  EXPECT_NEAR(Kor().KorRechts(Slot("500")), 5000, 1e-9);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  EXPECT_TRUE(f.PolygonEnd10.enabled());
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) {
    ui::user::click(d.PDoppAltenLöschen);
    ui::user::click(d.PDoppOK);
  });
  ui::user::click(f.PolygonEnd10);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_NEAR(Kor().KorRechts(Slot("500")), 1100, 1e-9);
  const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
  EXPECT_EQ(std::count(sta.begin(), sta.end(), "M  VR 19.10 Polygonzüge"), 1);
  const auto dru = Auftrag::Zeilen(job_->Protokoll());
  int koepfe = 0, neupunkte = 0, doppelt = 0;
  for (const auto& z : dru) {
    if (z.find("Ohne Richtungsan- u. abschluß") != std::string::npos) ++koepfe;
    if (z.size() > 3 && z.substr(z.size() - 3) == " PN") ++neupunkte;
    if (z.find("*** letzte Berechnung eingeführt") != std::string::npos) ++doppelt;
  }
  EXPECT_EQ(koepfe, 1);
  EXPECT_EQ(neupunkte, 2);
  EXPECT_EQ(doppelt, 1);
}

TEST_F(Polygon, GrafikRingeUndMarken) {
  auto& f = Fixturzug();
  EXPECT_EQ(Grafik().GrafikMarkenliste.size(), 3u);  // PFA, PA, PE
  ui::user::click(f.PolygonRechnen);
  job_->h.answerMessage(kMeldungJa, kUeberschritten);
  ui::user::click(f.PolygonEnd10);
  // Closing takes every mark of the window out of the list; nothing
  // unregistered was removed.
  EXPECT_EQ(Grafik().GrafikMarkenliste.size(), 0u);
  EXPECT_EQ(GrafikLinienAnzahl(), 0);
}

// --- the batch replay ----------------------------------------------------------------

TEST_F(Polygon, ZwoelfNeupunkteAbgespielt) {
  // 12 NEUPWS records fill 12 rows (beyond the 11 of the grid). No
  // direction: the straight traverse of 13 legs of 10 m is turned onto PA-PE
  // and scaled to its 200 m: point k at 1000 + k * 200 / 13.
  std::vector<std::string> saetze = {"ZUGNR      3", "PARAM NP",
                                     "ANSCHLP       200  0.0000  0.0000  10.0000"};
  for (int k = 1; k <= 12; ++k) saetze.push_back(Neupws(std::to_string(k), "200.0000", "10.0000"));
  saetze.push_back("ABSCHLP       300  0.0000");
  Starten(Modul(saetze));
  ASSERT_TRUE(Stapel().StapelModus);
  auto& f = job_->Gefunden<QxPolygonForm>();
  EXPECT_GE(f.PolygonGitter.rows(), 12);
  EXPECT_EQ(f.PolygonGitter.textMatrix(11, 0), "12");
  EXPECT_EQ(f.PolygonGitter.textMatrix(11, 1), "200.000");
  EXPECT_EQ(f.PolygonGitter.textMatrix(11, 2), "10.000");
  EXPECT_EQ(f.PolygonOptionAnschluss.value(), 0);
  EXPECT_FALSE(f.PolygonAnfZielPnr.visible());
  EXPECT_TRUE(f.PolygonOptionNP.value());
  EXPECT_EQ(f.PolygonZugNr.text(), "3");
  EXPECT_EQ(f.PolygonAnfRechts.caption(), "1000.000");
  EXPECT_EQ(f.PolygonEndRechts.caption(), "1200.000");
  // PA and PE are marked red.
  EXPECT_EQ(f.PolygonFestpunktMarken[1].Farbe, kGrafikRot);
  EXPECT_GE(f.PolygonFestpunktMarken[2].Handle, 0);
  ui::user::click(f.PolygonRechnen);
  // 130 m of legs between points 200 m apart: FL = 70 m. "Weiter" asks;
  // "Nein" keeps the window in the run with nothing stored, "Ja" goes on.
  job_->h.answerMessage(kMeldungNein, kUeberschritten + "\r\rFL = 70.000 m, FL(zul) = 0.147 m\r");
  ui::user::click(f.PolygonEnd10);
  EXPECT_TRUE(Stapel().StapelModus);
  ASSERT_TRUE(f.isLoaded());
  EXPECT_EQ(Slot("1"), -1);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  job_->h.answerMessage(kMeldungJa, kUeberschritten + "\r\rFL = 70.000 m, FL(zul) = 0.147 m\r");
  ui::user::click(f.PolygonEnd10);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_FALSE(f.isLoaded());
  for (int k = 1; k <= 12; ++k) {
    ASSERT_GE(Slot(std::to_string(k)), 0) << k;
    EXPECT_NEAR(Kor().KorRechts(Slot(std::to_string(k))), 1000 + k * 200.0 / 13, 1e-9) << k;
  }
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
}

TEST_F(Polygon, AbgespieltWirdMitDenGelesenenWertenGerechnet) {
  // The module's values have 4 decimals, the fields and cells show 3: the
  // computation takes the values read, also after the fields were passed
  // through.
  Starten(Modul({"PARAM TP", "PARAM ANSCHLUSSRI", "ANSCHLZP      100",
                 "ANSCHLP       200  300.0004  0.0000  100.0004",
                 Neupws("1", "200.0004", "99.9996"), "ABSCHLP       300  0.0000"}));
  auto& f = job_->Gefunden<QxPolygonForm>();
  EXPECT_EQ(f.PolygonAnfWi.text(), "300.000");
  EXPECT_EQ(f.PolygonAnfStrecke.text(), "100.000");
  EXPECT_EQ(f.PolygonGitter.textMatrix(0, 1), "200.000");
  ui::user::focus(f.PolygonAnfWi);
  ui::user::focus(f.PolygonAnfStrecke);
  ui::user::focus(f.PolygonGitter);
  ui::user::click(f.PolygonRechnen);

  PolygonZustand z;
  z.PolygonAnschlusszielpunkt = {"100", 1000, 850, 0, ""};
  z.PolygonAnschlusspunkt = {"200", 1000, 1000, 0, ""};
  z.PolygonAbschlusspunkt = {"300", 1200, 1000, 0, ""};
  z.PolygonErsterWinkel = 300.0004;
  z.PolygonErsteStrecke = 100.0004;
  z.PolygonAnzahl = 1;
  z.PolygonWinkel[0] = 200.0004;
  z.PolygonStrecke[0] = 99.9996;
  ASSERT_EQ(PolygonCalc(z, true, false, false, false), 0);
  EXPECT_DOUBLE_EQ(f.PolygonRechts[0], z.PolygonRechts[0]);
  EXPECT_DOUBLE_EQ(f.PolygonHoch[0], z.PolygonHoch[0]);
  // ... which is not what the rounded texts give.
  z.PolygonErsterWinkel = 300;
  z.PolygonErsteStrecke = 100;
  z.PolygonWinkel[0] = 200;
  z.PolygonStrecke[0] = 100;
  ASSERT_EQ(PolygonCalc(z, true, false, false, false), 0);
  EXPECT_GT(std::fabs(f.PolygonHoch[0] - z.PolygonHoch[0]), 1e-4);
  // A cell typed anew counts as typed.
  ui::user::click(f.PolygonRechnen);
  ui::Grid& g = f.PolygonGitter;
  g.select(0, 1);
  ui::user::focus(g);
  for (int i = 0; i < 7; ++i) fenstertest::Taste(g, ui::key::Back);
  Zelle(g, "200");
  ui::user::click(f.PolygonRechnen);
  EXPECT_EQ(f.PolygonWinkel[0], 200);
  EXPECT_EQ(f.PolygonErsterWinkel, 300.0004);
}

TEST_F(Polygon, FehlerhafteModuleWerdenAbgewiesen) {
  struct Fall {
    const char* name;
    std::vector<std::string> saetze;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"Sternfeld",
       {"ANSCHLP       200  0.0000  0.0000  10.0000", Neupws("1", "*****.****", "10.0000"),
        "ABSCHLP       300  0.0000"},
       "Zeile: 6"},
      {"ohne ANSCHLP",
       {Neupws("1", "200.0000", "10.0000"), "ABSCHLP       300  0.0000"},
       "fehlt der Satz ANSCHLP"},
      {"ohne ABSCHLP",
       {"ANSCHLP       200  0.0000  0.0000  10.0000", Neupws("1", "200.0000", "10.0000")},
       "fehlt der Satz ABSCHLP"},
      {"ohne ANSCHLZP",
       {"PARAM ANSCHLUSSRI", "ANSCHLP       200  0.0000  0.0000  10.0000",
        Neupws("1", "200.0000", "10.0000"), "ABSCHLP       300  0.0000"},
       "fehlt der Satz ANSCHLZP"},
      {"ohne ABSCHLZP",
       {"PARAM ANSCHLUSSRI", "PARAM ABSCHLUSSRI", "ANSCHLZP      100",
        "ANSCHLP       200  0.0000  0.0000  10.0000", Neupws("1", "200.0000", "10.0000"),
        "ABSCHLP       300  0.0000"},
       "fehlt der Satz ABSCHLZP"},
      // The window writes the connection targets exactly when their
      // switches are on, its Zug-Nr. and TP or NP: a module without one of
      // them lost a line.
      {"ANSCHLZP ohne seinen Schalter",
       {"ANSCHLZP      999", "ANSCHLP       200  0.0000  0.0000  10.0000",
        Neupws("1", "200.0000", "10.0000"), "ABSCHLP       300  0.0000"},
       "fehlt der Satz PARAM ANSCHLUSSRI oder FREIERZUG"},
      {"ABSCHLZP ohne seinen Schalter",
       {"ANSCHLP       200  0.0000  0.0000  10.0000", Neupws("1", "200.0000", "10.0000"),
        "ABSCHLP       300  0.0000", "ABSCHLZP      400"},
       "fehlt der Satz PARAM ABSCHLUSSRI"},
      {"unbekannter Schalter",
       {"PARAM ANSCHLUSSR#", "ANSCHLZP      100", "ANSCHLP       200  0.0000  0.0000  10.0000",
        Neupws("1", "200.0000", "10.0000"), "ABSCHLP       300  0.0000"},
       "Unbekanntes Wort \"ANSCHLUSSR#\" im Satz PARAM"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    const auto sta = Starten(Modul(fall.saetze), {"Fehler aufgetreten im Stapel"});
    EXPECT_TRUE(job_->h.scriptDone());
    const auto meldungen = job_->Meldungen();
    ASSERT_FALSE(meldungen.empty());
    EXPECT_NE(meldungen.back().find(sta.string()), std::string::npos) << meldungen.back();
    EXPECT_NE(meldungen.back().find(fall.meldung), std::string::npos) << meldungen.back();
    // The run is over, the window gone, nothing stored or recorded.
    EXPECT_FALSE(Stapel().StapelModus);
    EXPECT_EQ(ui::find<QxPolygonForm>(), nullptr);
    EXPECT_EQ(Kor().KorAnzahl(), 4);
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  }
}

TEST_F(Polygon, FehlenderAbschlusspunktBeendetDenLauf) {
  // PE is not in the store and its single-point input is cancelled: the run
  // ends and says so; the window stays with the rows filled and works on by
  // hand (no batch mode left).
  Starten(Modul({"ANSCHLP       200  0.0000  0.0000  100.0000",
                 Neupws("1", "200.0000", "100.0000"), "ABSCHLP       999  0.0000"}),
          {"Stapelbearbeitung wurde abgebrochen"});
  EXPECT_TRUE(job_->h.scriptDone());
  EXPECT_FALSE(Stapel().StapelModus);
  auto& f = job_->Gefunden<QxPolygonForm>();
  EXPECT_TRUE(f.isLoaded());
  EXPECT_EQ(f.caption(), "Polygonzüge");
  EXPECT_EQ(f.PolygonGitter.textMatrix(0, 0), "1");
  EXPECT_EQ(f.PolygonEndPnr.text(), "999");
  // By hand now: the right end point, compute, take over, recorded.
  f.PolygonEndPnr.setText("");
  Eingeben(f.PolygonEndPnr, "300");
  ui::user::click(f.PolygonRechnen);
  ui::user::click(f.PolygonEnd10);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_NEAR(Kor().KorRechts(Slot("1")), 1100, 1e-9);
  EXPECT_FALSE(Auftrag::Bytes(job_->Stapeldatei()).empty());
}

TEST_F(Polygon, OhneAnschlussrichtungUndRingImLauf) {
  // Without PARAM ANSCHLUSSRI no target is looked up.
  Starten(Modul({"ANSCHLP       200  0.0000  0.0000  100.0000", Neupws("1", "200.0000", "100.0000"),
                 "ABSCHLP       300  0.0000"}));
  ASSERT_TRUE(Stapel().StapelModus);
  auto& f = job_->Gefunden<QxPolygonForm>();
  EXPECT_EQ(f.PolygonOptionAnschluss.value(), 0);
  EXPECT_FALSE(f.PolygonAnfZielPnr.visible());
  EXPECT_EQ(f.PolygonFestpunktMarken[0].Handle, -1);
  EXPECT_FALSE(f.PolygonRingpolygon);
  job_->h.answerMessage(kMeldungOK, "Stapelbearbeitung wurde abgebrochen");
  ui::user::click(f.PolygonEnd2);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_TRUE(job_->h.scriptDone());

  // ABSCHLP equal to ANSCHLP, oriented on 100: a ring, replayed. Out east
  // 100 m to 1 (the angle 300 at 200 from the target due south) and back
  // (angle 0): 1 at (1100, 1000).
  Neu(kPunkte);
  Starten(Modul({"PARAM ANSCHLUSSRI", "ANSCHLZP      100",
                 "ANSCHLP       200  300.0000  0.0000  100.0000", Neupws("1", "0.0000", "100.0000"),
                 "ABSCHLP       200  0.0000"}));
  ASSERT_TRUE(Stapel().StapelModus);
  auto& g = job_->Gefunden<QxPolygonForm>();
  EXPECT_TRUE(g.PolygonRingpolygon);
  ui::user::click(g.PolygonRechnen);
  ui::user::click(g.PolygonEnd10);
  EXPECT_FALSE(g.isLoaded());
  EXPECT_NEAR(Kor().KorRechts(Slot("1")), 1100, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(Slot("1")), 1000, 1e-9);
}

// A ring without a connection direction in a batch file (recorded before
// such a traverse was refused, or by hand) is refused as the window refuses
// it: the batch error message names the file, the module and why; the run
// is over, the window gone, nothing stored or written.
TEST_F(Polygon, RingOhneAnschlussrichtungImLaufAbgewiesen) {
  const auto sta =
      Starten(Modul({"ANSCHLP       200  0.0000  0.0000  100.0000",
                     Neupws("1", "100.0000", "100.0000"), Neupws("2", "100.0000", "100.0000"),
                     Neupws("3", "100.0000", "100.0040"), "ABSCHLP       200  0.0000"}) +
                  Modul({"ANSCHLP       200  0.0000  0.0000  100.0000",
                         Neupws("7", "200.0000", "100.0000"), "ABSCHLP       300  0.0000"}),
              {"Fehler aufgetreten im Stapel"});
  EXPECT_TRUE(job_->h.scriptDone());
  const auto meldungen = job_->Meldungen();
  ASSERT_FALSE(meldungen.empty());
  EXPECT_NE(meldungen.back().find(sta.string()), std::string::npos) << meldungen.back();
  EXPECT_NE(meldungen.back().find("Modul VR 19.10 Polygonzüge: Der Polygonzug kann nicht "
                                  "berechnet werden.\rAnschluß- und Abschlußpunkt sind derselbe "
                                  "Punkt 200 (ein Ringpolygon).\rOhne Anschlußrichtung"),
            std::string::npos)
      << meldungen.back();
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxPolygonForm>(), nullptr);
  EXPECT_EQ(Kor().KorAnzahl(), 4);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
}

TEST_F(Polygon, ImLaufAendertEinKaestchenNurSichSelbst) {
  Starten(Modul({"PARAM TP", "PARAM ANSCHLUSSRI", "PARAM ABSCHLUSSRI", "PARAM VERTEIL",
                 "ANSCHLZP      100", "ANSCHLP       200  300.0000  0.0000  100.0000",
                 Neupws("1", "200.0000", "100.0000", "5"), "ABSCHLP       300  100.0000",
                 "ABSCHLZP      400"}));
  auto& f = job_->Gefunden<QxPolygonForm>();
  EXPECT_EQ(f.PolygonOptionAbschluss.value(), 1);
  EXPECT_TRUE(f.PolygonOptionMitVerteilung.value());
  EXPECT_EQ(f.PolygonEndWi.text(), "100.000");
  EXPECT_EQ(f.PolygonGitter.textMatrix(0, 3), "5");
  // The replay marks PFE too.
  EXPECT_GE(f.PolygonFestpunktMarken[3].Handle, 0);
  ui::user::click(f.PolygonOptionAnschluss);
  EXPECT_EQ(f.PolygonOptionAnschluss.value(), 0);
  EXPECT_EQ(f.PolygonOptionAbschluss.value(), 1);
  EXPECT_TRUE(f.PolygonEndZielPnr.visible());
  job_->h.answerMessage(kMeldungOK, "Stapelbearbeitung wurde abgebrochen");
  ui::user::click(f.PolygonEnd2);
}

TEST_F(Polygon, AbgebrochenesSpeichernImLaufBleibtImLauf) {
  // Two modules; the first one's new point exists: the point-exists window
  // is cancelled, the window waits in the run; the second press stores and
  // hands over to the next module.
  Neu({{"100", 1000, 850}, {"200", 1000, 1000}, {"300", 1200, 1000}, {"7", 0, 0}});
  const std::string modul = Modul({"ANSCHLP       200  0.0000  0.0000  100.0000",
                                   Neupws("7", "200.0000", "100.0000"),
                                   "ABSCHLP       300  0.0000"});
  Starten(modul + Modul({"ANSCHLP       200  0.0000  0.0000  100.0000",
                         Neupws("8", "200.0000", "100.0000"), "ABSCHLP       300  0.0000"}));
  auto& f = job_->Gefunden<QxPolygonForm>();
  ui::user::click(f.PolygonRechnen);
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  ui::user::click(f.PolygonEnd10);
  EXPECT_TRUE(f.isLoaded());
  EXPECT_TRUE(Stapel().StapelModus);
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) {
    ui::user::click(d.PDoppAltenLöschen);
    ui::user::click(d.PDoppOK);
  });
  ui::user::click(f.PolygonEnd10);
  EXPECT_FALSE(f.isLoaded());
  ASSERT_TRUE(Stapel().StapelModus);
  auto& zweites = job_->Gefunden<QxPolygonForm>();
  EXPECT_NE(&zweites, &f);
  EXPECT_EQ(zweites.PolygonGitter.textMatrix(0, 0), "8");
  ui::user::click(zweites.PolygonRechnen);
  ui::user::click(zweites.PolygonEnd10);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_NEAR(Kor().KorRechts(Slot("7")), 1100, 1e-9);
  EXPECT_NEAR(Kor().KorRechts(Slot("8")), 1100, 1e-9);
  // One record each, and no message of a cancelled run.
  for (const auto& m : job_->Meldungen()) EXPECT_EQ(m.find("abgebrochen"), std::string::npos) << m;
}

}  // namespace
