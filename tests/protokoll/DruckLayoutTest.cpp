// Page layouts, header, fonts and conversions of the printing routines on the recording
// device (600 dpi, printable 4800 x 6600 pixels). Expected positions worked out by hand:
//   10 points = 600 x 10 / 72 = 83.33 -> 83 pixels
//   2.5 cm = 590.55 -> 591, 2.0 cm = 472.44 -> 472, 2.2 cm = 519.69 -> 520, 1.2 cm = 283.46
//   -> 283, 1.0 cm = 236.22 -> 236
//   pitch 2/3 x 6600 / 50 = 88; point store 0.75 x 6600 / 50 = 99, x 4800 / 20 = 240,
//   T 6600 / 20 = 330
#include <gtest/gtest.h>

#include "DruckenTestHilfe.h"
#include "store/Koordinatenmodul.h"
#include "store/UtilitiesmodulKor.h"

namespace {

// Checks where the printing routines put text, in which font and on how many pages, by running
// them against a recording device. A test sets options in the shared state behind Lpt(), draws
// between Beginnen and Beenden, then compares Seiten(), the recorded pieces with position, text
// and font. Text files and the point store break after 50 lines, the Protokoll printouts at a form
// feed or the lower edge. The helper here builds the file name expected in the header: above 60
// bytes it becomes three dots and the last 57, since the test folder may have a long path.
std::string Gekuerzt(const std::string& pfad) {
  return pfad.size() > 60 ? "..." + pfad.substr(pfad.size() - 57) : pfad;
}

using LayoutTest = DruckenTest;

// --- conversions and metrics ----------------------------------------------------------

TEST_F(LayoutTest, UmrechnungenRundenHalbeZurGeradenZahl) {
  Lpt().LptPixelProZollX = 72;
  Lpt().LptPixelProZollY = 72;  // points = pixels: the halves stay exact
  struct Fall {
    double punkte;
    int pixel;
  };
  // Rounding every half up would give 3 for 2.5 and 1 for 0.5. LptPunkteInPixelWert hands back the
  // same product unrounded.
  for (const Fall& f : {Fall{2.5, 2}, Fall{3.5, 4}, Fall{0.5, 0}, Fall{1.5, 2}, Fall{-2.5, -2},
                        Fall{10.49, 10}, Fall{10.51, 11}}) {
    EXPECT_EQ(LptPunkteInPixel(f.punkte), f.pixel) << f.punkte;
    EXPECT_DOUBLE_EQ(LptPunkteInPixelWert(f.punkte), f.punkte);
  }
  // Unequal resolutions show which axis is read. 2.54 cm is one inch, so 600 pixels across and 300
  // down, and points follow the vertical resolution: 300 x 10 / 72.
  Lpt().LptPixelProZollX = 600;
  Lpt().LptPixelProZollY = 300;
  EXPECT_EQ(LptCmInPixelX(2.54), 600);
  EXPECT_EQ(LptCmInPixelY(2.54), 300);
  EXPECT_EQ(LptCmInPixelX(2.5), 591);
  EXPECT_EQ(LptCmInPixelY(2.0), 236);  // 236.22
  EXPECT_EQ(LptPunkteInPixel(10), 42);  // 41.67
}

TEST_F(LayoutTest, RasterdruckerGibtSeiteUndRaender) {
  LptDruckerMetrikLesen(*geraet_);
  const LptZustand& z = Lpt();
  EXPECT_EQ(z.LptTechnologie, 2);
  EXPECT_EQ(z.LptPixelProZollX, 600);
  EXPECT_EQ(z.LptPixelProZollY, 600);
  EXPECT_EQ(z.LptBreiteMm, 212);
  EXPECT_EQ(z.LptHoeheMm, 296);
  EXPECT_EQ(z.LptSeitenbreite, 5000);
  EXPECT_EQ(z.LptSeitenhoehe, 7000);
  EXPECT_EQ(z.LptRandX, 100);
  EXPECT_EQ(z.LptRandY, 200);
  // The margin comes off on both sides: 5000 - 2 x 100 = 4800 and 7000 - 2 x 200 = 6600. The page
  // breaks expected further down rest on this height.
  EXPECT_EQ(LptDruckbreite(), 4800);
  EXPECT_EQ(LptDruckhoehe(), 6600);
  EXPECT_EQ(LptPunkteInPixel(10), 83);
}

TEST_F(LayoutTest, GeraetOhneRasterWirdAusMillimeternBemessen) {
  // The device values must be set before LptDruckerMetrikLesen, which carries them into Lpt() when
  // it is called.
  geraet_->WertSetzen(Geraetewert::Technologie, kTechnologieDatei);
  geraet_->WertSetzen(Geraetewert::BreiteMm, 210);
  geraet_->WertSetzen(Geraetewert::HoeheMm, 297);
  LptDruckerMetrikLesen(*geraet_);
  // 21.0 cm = 4960.63 -> 4961 pixels, 29.7 cm = 7015.75 -> 7016; the device's own
  // page and margins are not read.
  EXPECT_EQ(Lpt().LptSeitenbreite, 4961);
  EXPECT_EQ(Lpt().LptSeitenhoehe, 7016);
  // With margins of 0 the printable area is as large as the page.
  EXPECT_EQ(Lpt().LptRandX, 0);
  EXPECT_EQ(Lpt().LptRandY, 0);
  EXPECT_EQ(LptDruckbreite(), 4961);
  EXPECT_EQ(LptDruckhoehe(), 7016);
}

// --- fonts ---------------------------------------------------------------------------

TEST_F(LayoutTest, SchriftErzeugenBehaeltJedesArgumentAnSeinerStelle) {
  // Thirteen different numbers, so two swapped parameters cannot go unnoticed. The fixed-width
  // mark is no parameter but follows from the face: off for "Gesicht", on for "Courier".
  const DruckSchrift s = LptSchriftErzeugen(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, "Gesicht");
  EXPECT_EQ(s.hoehe, 1);
  EXPECT_EQ(s.breite, 2);
  EXPECT_EQ(s.neigung, 3);
  EXPECT_EQ(s.ausrichtung, 4);
  EXPECT_EQ(s.gewicht, 5);
  EXPECT_EQ(s.kursiv, 6);
  EXPECT_EQ(s.unterstrichen, 7);
  EXPECT_EQ(s.durchgestrichen, 8);
  EXPECT_EQ(s.zeichensatz, 9);
  EXPECT_EQ(s.ausgabegenauigkeit, 10);
  EXPECT_EQ(s.beschneidung, 11);
  EXPECT_EQ(s.qualitaet, 12);
  EXPECT_EQ(s.abstandUndFamilie, 13);
  EXPECT_EQ(s.gesicht, "Gesicht");
  EXPECT_FALSE(s.festeBreite);
  EXPECT_TRUE(LptSchriftErzeugen(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Courier").festeBreite);
}

TEST_F(LayoutTest, SchriftAusFontobjekt) {
  LptDruckerMetrikLesen(*geraet_);
  // No object: 8 points = 66.67 -> 67 pixels, at scale 2 133.33 -> 133.
  DruckSchrift s = LptSchriftAusFontobjekt(std::nullopt, 1.0);
  EXPECT_EQ(s.hoehe, 67);
  EXPECT_EQ(s.gewicht, 400);
  EXPECT_EQ(s.zeichensatz, 1);
  EXPECT_EQ(s.gesicht, "MS Sans Serif");
  // The scale is applied before rounding: 16 points are 133.33 pixels and give 133, whereas
  // doubling the rounded 67 would give 134.
  EXPECT_EQ(LptSchriftAusFontobjekt(std::nullopt, 2.0).hoehe, 133);

  LptFontobjekt o;
  o.name = "DejaVu Sans";
  o.groesse = 12;  // 100 pixels
  o.kursiv = true;
  o.unterstrichen = true;
  o.fett = true;
  o.gewicht = 700;
  s = LptSchriftAusFontobjekt(o, 1.0);
  EXPECT_EQ(s.hoehe, 100);
  EXPECT_EQ(s.gewicht, 700);
  // A set flag arrives as -1 and an unset one as 0, so code that compares with 1 would miss it.
  EXPECT_EQ(s.kursiv, -1);
  EXPECT_EQ(s.unterstrichen, -1);
  EXPECT_EQ(s.durchgestrichen, 0);
  EXPECT_EQ(s.zeichensatz, 1);
  EXPECT_EQ(s.gesicht, "DejaVu Sans");
  EXPECT_EQ(LptSchriftAusFontobjekt(o, 0.5).hoehe, 50);

  // The option font is the same conversion at scale 1, fed from the shared state.
  Lpt().LptSchrift = o;
  EXPECT_EQ(LptSchriftAusOptionen(), LptSchriftAusFontobjekt(o, 1.0));
}

// A code from 0 to 3 records two events, first the colour and then the font. The codes 4 and -1
// record the font only, so the colour chosen before stays in force. For a colour event the
// recorder keeps red in x and green in y.
TEST_F(LayoutTest, SchriftWaehlenSetztFarbeNachKennzahl) {
  LptDruckerMetrikLesen(*geraet_);
  Beginnen();
  struct Fall {
    int code;
    int r, g, b;
  };
  for (const Fall& f : {Fall{0, 0, 0, 0}, Fall{1, 255, 0, 0}, Fall{2, 0, 255, 0},
                        Fall{3, 0, 0, 255}}) {
    // Earlier cases have left their events behind, so the new ones are found from the old count
    // on.
    const size_t vorher = geraet_->Ereignisse().size();
    LptSchriftWaehlen(*geraet_, f.code, 12, 700, "Courier");
    const auto& e = geraet_->Ereignisse();
    ASSERT_EQ(e.size(), vorher + 2) << f.code;
    EXPECT_EQ(e[vorher].art, AufzeichnungsDruckgeraet::Ereignis::Art::Farbe);
    EXPECT_EQ(e[vorher].x, f.r);
    EXPECT_EQ(e[vorher].y, f.g);
    EXPECT_EQ(e[vorher].blau, f.b);
    EXPECT_EQ(e[vorher + 1].schrift.hoehe, 100);
    EXPECT_EQ(e[vorher + 1].schrift.gewicht, 700);
    EXPECT_EQ(e[vorher + 1].schrift.zeichensatz, 1);
    EXPECT_EQ(e[vorher + 1].schrift.gesicht, "DejaVu Sans Mono");
  }
  for (int code : {4, -1}) {
    const size_t vorher = geraet_->Ereignisse().size();
    LptSchriftWaehlen(*geraet_, code, 10, 400, "Arial");
    ASSERT_EQ(geraet_->Ereignisse().size(), vorher + 1) << "colour unchanged for " << code;
    EXPECT_EQ(geraet_->Ereignisse().back().schrift.gesicht, "DejaVu Sans");
  }
}

TEST_F(LayoutTest, SchriftgesichtWirdAufVorhandenesAufgeloest) {
  const std::vector<std::string> dejavu{"DejaVu Sans Mono", "DejaVu Sans"};
  // Courier New stands last, behind two other fixed-width faces, and is still the one chosen for
  // "Courier": the order of the device's list does not decide.
  const std::vector<std::string> mehr{"Liberation Sans", "DejaVu Sans Mono", "Liberation Mono",
                                      "DejaVu Sans", "Courier New"};
  struct Fall {
    const std::vector<std::string>* familien;
    const char* gewuenscht;
    const char* ergebnis;
  };
  const std::vector<std::string> keine;
  // A request for a fixed-width face gets a fixed-width one, since columns set with blanks would
  // not line up in a proportional face. A name that differs only in capitals comes back in the
  // device's spelling.
  for (const Fall& f : {
           Fall{&dejavu, "Courier", "DejaVu Sans Mono"},
           Fall{&dejavu, "Courier New", "DejaVu Sans Mono"},
           Fall{&dejavu, "Lucida Console", "DejaVu Sans Mono"},
           Fall{&dejavu, "MS Sans Serif", "DejaVu Sans"},
           Fall{&dejavu, "Arial", "DejaVu Sans"},
           Fall{&dejavu, "dejavu sans", "DejaVu Sans"},  // present, case ignored
           Fall{&mehr, "Courier", "Courier New"},
           Fall{&mehr, "COURIER NEW", "Courier New"},
           Fall{&mehr, "MS Sans Serif", "Liberation Sans"},
           Fall{&keine, "Courier", "Courier"},  // nothing to choose: the device matches it
       }) {
    EXPECT_EQ(LptSchriftgesichtAufloesen(*f.familien, f.gewuenscht), f.ergebnis) << f.gewuenscht;
  }
}

// --- drawing -------------------------------------------------------------------------

TEST_F(LayoutTest, TextAusgebenInZentimetern) {
  Beginnen();
  LptTextAusgeben(*geraet_, 2.5, 2.0, "abc");
  // A position of 0 is taken literally and not replaced by a margin.
  LptTextAusgeben(*geraet_, 0, 0, "null");
  Beenden();
  EXPECT_EQ(Seiten().at(0), (std::vector<Stueck>{{591, 472, "abc"}, {0, 0, "null"}}));
}

// Header lines stand 1, 3 and 5 pitches below the top: 472 + 88 = 560, 472 + 264 = 736, 472 + 440
// = 912. Without a file name its line is left out but keeps its place, so the page number is still
// at 5 x 50 = 250.
TEST_F(LayoutTest, SeitenkopfMitUndOhneDateiname) {
  Beginnen();
  LptSeitenkopf("/daten/job1.kor", 7, 591, 472, 88, *geraet_);
  LptSeitenkopf("", 123, 10, 0, 50, *geraet_);
  Beenden();
  EXPECT_EQ(kKopfzeile1.size(), 70u);
  EXPECT_EQ(Seiten().at(0), (std::vector<Stueck>{
                                {591, 560, kKopfzeile1},
                                {591, 736, "Datei: /daten/job1.kor"},
                                {591, 912, std::string(30, ' ') + "- 7 -"},
                                {10, 50, kKopfzeile1},
                                {10, 250, std::string(30, ' ') + "- 123 -"},
                            }));
}

// --- text file -----------------------------------------------------------------------

TEST_F(LayoutTest, TextdateiMit51Zeilen) {
  const std::string datei = NummerierteDatei("a.kor", 51);
  Beginnen();
  int hoehe = 0;
  ASSERT_EQ(LptTextdateiDrucken(datei, *geraet_, false, "", hoehe, 2.5), 0);
  Beenden();
  EXPECT_EQ(hoehe, 83);  // 0 became the 10-point height and is handed back
  ASSERT_EQ(Seiten().size(), 2u);
  std::vector<Stueck> seite1{{591, 560, kKopfzeile1},
                             {591, 736, "Datei: " + Gekuerzt(datei)},
                             {591, 912, Seitenzeile(1)}};
  for (int k = 1; k <= 50; ++k) seite1.push_back({591, 472 + (7 + k) * 88, "Zeile " + std::to_string(k)});
  EXPECT_EQ(Seiten()[0], seite1);
  EXPECT_EQ(Seiten()[0][3].y, 1176);
  EXPECT_EQ(Seiten()[0].back().y, 5488);
  EXPECT_EQ(Seiten()[1], (std::vector<Stueck>{{591, 560, kKopfzeile1},
                                              {591, 736, "Datei: " + Gekuerzt(datei)},
                                              {591, 912, Seitenzeile(2)},
                                              {591, 1176, "Zeile 51"}}));
  // The print font: height 83, weight 100, character set 1, Courier resolved.
  const DruckSchrift& s = Seiten()[0][3].schrift;
  EXPECT_EQ(s.hoehe, 83);
  EXPECT_EQ(s.gewicht, 100);
  EXPECT_EQ(s.zeichensatz, 1);
  EXPECT_EQ(s.gesicht, "DejaVu Sans Mono");
}

// The page ends as soon as its 50th line is drawn, whether or not another line follows. Page 1
// therefore has 3 + 50 pieces, and a second page carries the header alone.
TEST_F(LayoutTest, TextdateiMit50ZeilenEndetMitKopfseite) {
  const std::string datei = NummerierteDatei("b.sta", 50);
  Beginnen();
  int hoehe = 83;
  LptTextdateiDrucken(datei, *geraet_, false, "Courier", hoehe, 2.5);
  Beenden();
  ASSERT_EQ(Seiten().size(), 2u);
  EXPECT_EQ(Seiten()[0].size(), 53u);
  EXPECT_EQ(Texte(1), (std::vector<std::string>{kKopfzeile1, "Datei: " + Gekuerzt(datei),
                                                Seitenzeile(2)}));
}

TEST_F(LayoutTest, StartseiteZaehltAbIhremWert) {
  const std::string datei = NummerierteDatei("c.kor", 60);
  Lpt().LptStartseite = 5;
  Beginnen();
  int hoehe = 0;
  LptTextdateiDrucken(datei, *geraet_, false, "", hoehe, 2.5);
  Beenden();
  ASSERT_EQ(Seiten().size(), 2u);
  EXPECT_EQ(Seiten()[0][2].text, Seitenzeile(5));
  EXPECT_EQ(Seiten()[1][2].text, Seitenzeile(6));
  // 4.5 rounds to 4 (halves to even), 0 stays 0.
  for (auto [start, erste] : {std::pair{4.5, 4}, std::pair{5.5, 6}, std::pair{0.0, 0}}) {
    auto g = std::make_shared<AufzeichnungsDruckgeraet>();
    Lpt().LptStartseite = start;
    g->DokumentBeginnen("");
    g->SeiteBeginnen();
    LptTextdateiDrucken(datei, *g, false, "", hoehe, 2.5);
    EXPECT_EQ(g->Seiten().at(0).at(2).text, Seitenzeile(erste)) << start;
  }
}

TEST_F(LayoutTest, TextdateiMitOptionsschriftUndRand) {
  const std::string datei = NummerierteDatei("d.txt", 2);
  LptFontobjekt o;
  o.name = "DejaVu Sans";
  o.groesse = 12;
  Lpt().LptSchrift = o;
  Beginnen();
  int hoehe = 0;
  // The true here takes the option font from Lpt() instead of the print font, so 12 points give
  // 100 pixels and the weight is 400, not 100. The margin of 1.0 cm gives x = 236.
  LptTextdateiDrucken(datei, *geraet_, true, "", hoehe, 1.0);
  Beenden();
  const Stueck& z1 = Seiten().at(0).at(3);
  EXPECT_EQ(z1.x, 236);
  EXPECT_EQ(z1.y, 1176);  // the pitch follows the page, not the font
  EXPECT_EQ(z1.schrift.hoehe, 100);
  EXPECT_EQ(z1.schrift.gewicht, 400);
  EXPECT_EQ(z1.schrift.gesicht, "DejaVu Sans");
}

// --- Protokoll file ------------------------------------------------------------------

TEST_F(LayoutTest, ProtokolldateiMitSeitenkopf) {
  // A form feed ends the page and is not printed; what follows it on its line opens the next page.
  // Two of them make three pages.
  const std::string datei =
      Datei("p.dru", "erste\r\nzweite\r\n\fUeberschrift\r\nnach\r\n\f\r\nleer davor\r\n");
  Lpt().LptProtokollKopf = true;
  Beginnen();
  int hoehe = 0;
  LptProtokolldateiDrucken(datei, *geraet_, false, "", hoehe, 2.5);
  Beenden();
  ASSERT_EQ(Seiten().size(), 3u);
  // This header counts from 0, so its lines are at 88, 264 and 440. The body counts from 2.2 cm =
  // 520 pixels: the first line is at 520 + 88 = 608, the second at 696.
  const std::vector<Stueck> kopf1{{283, 88, kKopfzeile1},
                                  {283, 264, "Datei: " + Gekuerzt(datei)},
                                  {283, 440, Seitenzeile(1)}};
  std::vector<Stueck> s1 = kopf1;
  s1.push_back({283, 608, "erste"});
  s1.push_back({283, 696, "zweite"});
  EXPECT_EQ(Seiten()[0], s1);
  EXPECT_EQ(Seiten()[1], (std::vector<Stueck>{{283, 88, kKopfzeile1},
                                              {283, 264, "Datei: " + Gekuerzt(datei)},
                                              {283, 440, Seitenzeile(2)},
                                              {283, 608, "Ueberschrift"},
                                              {283, 696, "nach"}}));
  // A line of the form feed alone leaves the first body position empty.
  EXPECT_EQ(Seiten()[2][3], (Stueck{283, 608, ""}));
  EXPECT_EQ(Seiten()[2][4], (Stueck{283, 696, "leer davor"}));
}

TEST_F(LayoutTest, ProtokolldateiOhneSeitenkopf) {
  const std::string datei = Datei("p.dru", "erste\r\n\fUeberschrift\r\nnach\r\n");
  Beginnen();
  int hoehe = 0;
  LptProtokolldateiDrucken(datei, *geraet_, false, "", hoehe, 2.5);
  Beenden();
  ASSERT_EQ(Seiten().size(), 2u);
  // Without the header the body counts from 0 instead of 520, so its first line moves up to 88.
  EXPECT_EQ(Seiten()[0], (std::vector<Stueck>{{283, 88, "erste"}}));
  EXPECT_EQ(Seiten()[1], (std::vector<Stueck>{{283, 88, "Ueberschrift"}, {283, 176, "nach"}}));
}

// Without form feeds a long Protokoll breaks where the next line would pass the
// bottom (T 520 + k x 88 + 83 <= 6600 holds up to k = 68), no line is lost, and each new
// page has its header.
TEST_F(LayoutTest, ProtokollOhneSeitenvorschubBrichtAmUnterenRand) {
  const std::string datei = NummerierteDatei("lang.dru", 200);
  Lpt().LptProtokollKopf = true;
  Beginnen();
  int hoehe = 0;
  LptProtokolldateiDrucken(datei, *geraet_, false, "", hoehe, 2.5);
  Beenden();
  ASSERT_EQ(Seiten().size(), 3u);
  int nummer = 0;
  for (size_t s = 0; s < 3; ++s) {
    const auto& seite = Seiten()[s];
    EXPECT_EQ(seite[2].text, Seitenzeile(static_cast<int>(s) + 1));
    // 520 + 68 x 88 + 83 = 6587 fits, and one line more would end at 6675. 200 lines therefore
    // split into 68 + 68 + 64.
    EXPECT_EQ(seite.size() - 3, s < 2 ? 68u : 64u) << "page " << s + 1;
    for (size_t i = 3; i < seite.size(); ++i) {
      // The number runs on across the pages, so a line lost or printed twice at a break fails
      // here.
      EXPECT_EQ(seite[i].text, "Zeile " + std::to_string(++nummer));
      EXPECT_EQ(seite[i].y, 520 + static_cast<int>(i - 2) * 88);
      EXPECT_LE(seite[i].y + 83, 6600);
    }
  }
  EXPECT_EQ(nummer, 200);
}

TEST_F(LayoutTest, ProtokollOhneKopfBrichtNach74Zeilen) {
  // T 0: 88 x k + 83 <= 6600 up to k = 74.
  const std::string datei = NummerierteDatei("lang.dru", 150);
  Beginnen();
  int hoehe = 0;
  LptProtokolldateiDrucken(datei, *geraet_, false, "", hoehe, 2.5);
  Beenden();
  ASSERT_EQ(Seiten().size(), 3u);
  // 74 x 88 + 83 = 6595 still fits and a 75th line would end at 6683, which splits the 150 lines
  // into 74 + 74 + 2.
  EXPECT_EQ(Seiten()[0].size(), 74u);
  EXPECT_EQ(Seiten()[1].size(), 74u);
  EXPECT_EQ(Seiten()[2].size(), 2u);
  EXPECT_EQ(Seiten()[1][0], (Stueck{283, 88, "Zeile 75"}));
}

TEST_F(LayoutTest, SeitenvorschubInZeile120BeendetSeite1Dort) {
  std::string b;
  for (int i = 1; i <= 130; ++i) b += (i == 120 ? "\f" : "") + std::to_string(i) + "\r\n";
  const std::string datei = Datei("ff.dru", b);
  Beginnen();
  int hoehe = 0;
  LptProtokolldateiDrucken(datei, *geraet_, false, "", hoehe, 2.5);
  Beenden();
  // Page 1 holds 74 lines, page 2 lines 75 to 119 (the form feed), page 3 from 120.
  ASSERT_EQ(Seiten().size(), 3u);
  EXPECT_EQ(Seiten()[1].back().text, "119");
  EXPECT_EQ(Seiten()[2][0], (Stueck{283, 88, "120"}));
}

TEST_F(LayoutTest, EinzelprotokollOhneKopf) {
  const std::string datei = Datei("QuorvaneProt.tmp", "eins\r\n\fzwei\r\n");
  Lpt().LptProtokollKopf = true;  // not for the Einzelprotokoll
  Beginnen();
  int hoehe = 0;
  LptEinzelprotokollDrucken(datei, *geraet_, false, "Courier", hoehe);
  Beenden();
  ASSERT_EQ(Seiten().size(), 2u);
  // This printout has its own frame: 1.0 cm = 236 pixels from the left and a body counted from 2.0
  // cm = 472, so the first line of a page is at 472 + 88 = 560.
  EXPECT_EQ(Seiten()[0], (std::vector<Stueck>{{236, 560, "eins"}}));
  EXPECT_EQ(Seiten()[1], (std::vector<Stueck>{{236, 560, "zwei"}}));
}

TEST_F(LayoutTest, LangesEinzelprotokollBrichtAmUnterenRand) {
  // T 472: 472 + 88 x k + 83 <= 6600 up to k = 68.
  const std::string datei = NummerierteDatei("QuorvaneProt.tmp", 100);
  Beginnen();
  int hoehe = 0;
  LptEinzelprotokollDrucken(datei, *geraet_, false, "", hoehe);
  Beenden();
  ASSERT_EQ(Seiten().size(), 2u);
  // The 68th line ends at 472 + 5984 + 83 = 6539; a 69th would end at 6627, below the printable
  // area.
  EXPECT_EQ(Seiten()[0].size(), 68u);
  EXPECT_EQ(Seiten()[1].size(), 32u);
  EXPECT_EQ(Seiten()[1][0], (Stueck{236, 560, "Zeile 69"}));
}

// --- point store ---------------------------------------------------------------------

TEST_F(LayoutTest, PunktspeicherAlsKorZeilen) {
  Kor().PunktAnhaengen("12", 4500123.456, 5600234.567, 101.5, "3", Punktattribute{});
  Kor().PunktAnhaengen("13", 4500200.0, 5600300.0, 0.0, "", Punktattribute{});
  Kor().KorDateiname = "/daten/job.kor";
  Beginnen();
  LptKoordinatenDrucken(*geraet_, LptDruckbreite(), LptDruckhoehe());
  Beenden();
  std::string z12, z13;
  // The expected text comes from UtilKorZeileFormatieren itself, so a change of its columns does
  // not break this test. What is held here is the place, the order and the font of the lines.
  UtilKorZeileFormatieren(Wert("12"), 4500123.456, 5600234.567, 101.5, "3", z12);
  UtilKorZeileFormatieren(Wert("13"), 4500200.0, 5600300.0, 0.0, "", z13);
  // With the top at 330 and a pitch of 99 the header is at 429, 627 and 825 and the first point at
  // 330 + 8 x 99 = 1122.
  EXPECT_EQ(Seiten().at(0), (std::vector<Stueck>{{240, 429, kKopfzeile1},
                                                 {240, 627, "Datei: /daten/job.kor"},
                                                 {240, 825, Seitenzeile(1)},
                                                 {240, 1122, z12},
                                                 {240, 1221, z13}}));
  const DruckSchrift& s = Seiten()[0][3].schrift;
  EXPECT_EQ(s.hoehe, 83);
  EXPECT_EQ(s.gewicht, 100);
  // The point store prints with character set 0, where the text file font has 1.
  EXPECT_EQ(s.zeichensatz, 0);
  EXPECT_EQ(s.gesicht, "DejaVu Sans Mono");
}

TEST_F(LayoutTest, PunktspeicherOhneDateinamenUndUeberSeiten) {
  for (int i = 1; i <= 120; ++i) Kor().PunktAnhaengen(std::to_string(i), 1000.0 + i, 2000.0, 0, "", Punktattribute{});
  Beginnen();
  LptKoordinatenDrucken(*geraet_, 4800, 6600);
  Beenden();
  ASSERT_EQ(Seiten().size(), 3u);
  EXPECT_EQ(Seiten()[0][1].text, Seitenzeile(1));  // no "Datei: " line
  // Two header pieces and 50 points. 120 points make 50 + 50 + 20, so the last page has 22 pieces.
  EXPECT_EQ(Seiten()[0].size(), 52u);
  EXPECT_EQ(Seiten()[2].size(), 22u);
  EXPECT_EQ(Seiten()[2][1].text, Seitenzeile(3));
  // The points do not move up when the file line is left out.
  EXPECT_EQ(Seiten()[2][2].y, 1122);
}

// --- hostile files -------------------------------------------------------------------

TEST_F(LayoutTest, LeereDateiGibtEineSeiteMitKopf) {
  const std::string datei = Datei("leer.kor", "");
  Beginnen();
  int hoehe = 0;
  LptTextdateiDrucken(datei, *geraet_, false, "", hoehe, 2.5);
  Beenden();
  ASSERT_EQ(Seiten().size(), 1u);
  EXPECT_EQ(Texte(0), (std::vector<std::string>{kKopfzeile1, "Datei: " + Gekuerzt(datei),
                                                Seitenzeile(1)}));
}

TEST_F(LayoutTest, FeindlicheZeilenWerdenGedrucktUndLangeGekappt) {
  // 4800 x 8 / 83 = 462 characters at most.
  const std::string lang(1 << 20, 'x');
  // The length of 7 keeps the zero byte and what follows it, where a plain literal would end. CR,
  // LF and CR LF each end a line, which makes five lines of this file.
  const std::string datei = Datei(
      "feind.txt", std::string("bin\x01\x02\0\xff", 7) + "\r" + lang + "\rM\xfcller\n\f\r\n\r");
  Beginnen();
  int hoehe = 0;
  LptTextdateiDrucken(datei, *geraet_, false, "", hoehe, 2.5);
  Beenden();
  ASSERT_EQ(Seiten().size(), 1u);
  const auto t = Texte(0);
  ASSERT_EQ(t.size(), 3u + 5u);
  // The byte FF becomes two bytes of UTF-8, so 7 bytes in the file are 8 in the drawn text. The
  // control characters and the zero byte pass through unchanged.
  EXPECT_EQ(t[3], std::string("bin\x01\x02\0\xC3\xBF", 8));
  // 4800 x 8 / 83 = 462.65, cut to 462. The rest of the line is dropped and not wrapped, otherwise
  // there would be more than five lines.
  EXPECT_EQ(t[4], std::string(462, 'x'));
  EXPECT_EQ(t[5], "Müller");
  EXPECT_EQ(t[6], "\f");  // drawn as it stands in a text file
  EXPECT_EQ(t[7], "");    // the lone CR at the end closes an empty line
}

// Reading fails before anything is drawn, so the page stays empty, and each call answers -1 with a
// message of its own. The second path is a folder, which exists but cannot be read as a file.
TEST_F(LayoutTest, UnlesbareDateiMeldetUndZeichnetNichts) {
  Beginnen();
  int hoehe = 0;
  const std::string fehlt = (ordner_ / "fehlt.kor").string();
  EXPECT_EQ(LptTextdateiDrucken(fehlt, *geraet_, false, "", hoehe, 2.5), -1);
  EXPECT_EQ(LptProtokolldateiDrucken(ordner_.string(), *geraet_, false, "", hoehe, 2.5), -1);
  Beenden();
  EXPECT_TRUE(Seiten().at(0).empty());
  ASSERT_EQ(MeldungsProtokoll().size(), 2u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("fehlt.kor"), std::string::npos);
  // Searching backwards from position 0 can match only there, so this asks whether the message
  // begins with these words.
  EXPECT_EQ(MeldungsProtokoll()[0].text.rfind("Die Datei kann nicht gedruckt werden:\r", 0), 0u);
}

}  // namespace
