// Printing and saving the text window's list: the recording device, the
// saved list against a hand-written fixture, the refusals.
#include <memory>

#include "TextfensterTestHilfe.h"
#include "protokoll/Druckgeraet.h"
#include "protokoll/LinePrintModul.h"

using namespace textteste;
using Stueck = AufzeichnungsDruckgeraet::Textstueck;

namespace {

// Checks what the text window sends to the printer and writes to a file. The fixture fixes the
// clock, so the date in the page head is known, and lets the printer dialog hand out a recording
// device that the tests read afterwards. A test fills the store, opens a listing through the menu
// or the tolerance dialog and clicks print or save. Printed texts are compared together with their
// pixel positions, saved lists byte by byte.
class Drucken : public Textfenster {
 protected:
  void SetUp() override {
    Textfenster::SetUp();
    UhrSetzen([] { return testsupport::Ortszeit(2025, 2, 3, 9, 5); });
    geraet_ = std::make_shared<AufzeichnungsDruckgeraet>();
    // The lambda reads geraet_ at the moment of printing, so a test can put a fresh recorder into
    // the member and the next job goes there.
    LptDruckerdialogDienstSetzen(
        [this](Dateidialog&) -> std::shared_ptr<Druckgeraet> { return geraet_; });
    ordner_ = testsupport::FrischerOrdner("textfenster");
  }
  void TearDown() override {
    // The installed dialog service holds a pointer to this fixture, so it is taken away before the
    // fixture goes.
    LptDiensteZuruecksetzen();
    Textfenster::TearDown();
  }
  // Points "1" ... "n" at (1000 + i, 2000), no height.
  void Reihe(int n) {
    for (int i = 1; i <= n; ++i) Punkte({{std::to_string(i), 1000.0 + i, 2000, 0, ""}});
  }
  std::shared_ptr<AufzeichnungsDruckgeraet> geraet_;
  std::filesystem::path ordner_;
};

// At 600 dpi: x 1.0 cm = 236 pixels; y 3.0 = 709, 3.378 = 798, 3.756 = 887,
// 4.134 = 977, 4.512 = 1066, 4.89 = 1155, 5.268 = 1244, 6.024 = 1423,
// 6.78 = 1602 (cm / 2.54 x 600, rounded).
const std::string kKopf = "      Quorvane" + std::string(44, ' ') + "03.02.2025   09:05";
const std::string kLeer6 = std::string(6, ' ');

// Expected text of row i: margin, number right-aligned to 8 characters, both coordinates 11 wide,
// height 8 wide, then two blank 6-character fields, because a single point has no fs and dh. Row 7
// gives "       7" and "   1007.000". The fixed padding fits four digits before the decimal point,
// so i must stay below 9000.
std::string ReihenZeile(int i) {
  std::string nr = std::to_string(i);
  return kLeer6 + std::string(8 - nr.size(), ' ') + nr + " " + "   " + std::to_string(1000 + i) +
         ".000" + " " + "   2000.000" + "  " + "   0.000" + " " + kLeer6 + " " + kLeer6 + " ";
}

// 50 rows fill one page; row 51 opens a second page, which repeats the head with its own page
// number.
TEST_F(Drucken, FuenfzigZeilenEineSeiteEinundfuenfzigZwei) {
  Reihe(50);
  ASSERT_TRUE(Menue("MenüAnsichtMitDoppelten"));
  ui::user::click(Fenster()->TextanzeigeDrucken);
  ASSERT_EQ(geraet_->Seiten().size(), 1u);
  const auto& s1 = geraet_->Seiten()[0];
  // 6 head entries and 50 rows; the blank line of the head is recorded as an entry too.
  ASSERT_EQ(s1.size(), 56u);
  EXPECT_EQ(s1[0], (Stueck{236, 709, kKopf}));
  EXPECT_EQ(s1[1], (Stueck{236, 798, ""}));
  EXPECT_EQ(s1[2], (Stueck{236, 887, std::string(35, ' ') + "- 1 -"}));
  EXPECT_EQ(s1[3], (Stueck{236, 977, "      Koordinatendatei:"}));
  EXPECT_EQ(s1[4], (Stueck{236, 1066, "      auftrag.kor"}));
  EXPECT_EQ(s1[5], (Stueck{236, 1155, "      Mit doppelten Punkten"}));
  EXPECT_EQ(s1[6], (Stueck{236, 1244, ReihenZeile(1)}));
  // Row 50: 5.268 + 49 x 0.378 = 23.79 cm = 5619.7 pixels.
  EXPECT_EQ(s1[55], (Stueck{236, 5620, ReihenZeile(50)}));
  EXPECT_EQ(s1[6].schrift.hoehe, 100);  // 12 points at 600 dpi
  EXPECT_TRUE(s1[6].schrift.festeBreite);
  EXPECT_TRUE(geraet_->DokumentBeendet());
  Fenster()->unload();

  // Punkte appends, so this point takes slot 50 and becomes row 51 of the listing opened next.
  Punkte({{"51", 1051, 2000, 0, ""}});
  // A recorder of its own keeps the pages of the first job out of the counts below.
  geraet_ = std::make_shared<AufzeichnungsDruckgeraet>();
  ASSERT_TRUE(Menue("MenüAnsichtMitDoppelten"));
  ui::user::click(Fenster()->TextanzeigeDrucken);
  ASSERT_EQ(geraet_->Seiten().size(), 2u);
  EXPECT_EQ(geraet_->Seiten()[0].size(), 56u);
  const auto& s2 = geraet_->Seiten()[1];
  ASSERT_EQ(s2.size(), 7u);
  EXPECT_EQ(s2[0], (Stueck{236, 709, kKopf}));
  EXPECT_EQ(s2[2], (Stueck{236, 887, std::string(35, ' ') + "- 2 -"}));
  EXPECT_EQ(s2[5], (Stueck{236, 1155, "      Mit doppelten Punkten"}));
  EXPECT_EQ(s2[6], (Stueck{236, 1244, ReihenZeile(51)}));
  // Every page is begun and ended.
  int beginn = 0, ende = 0;
  for (const auto& e : geraet_->Ereignisse()) {
    if (e.art == AufzeichnungsDruckgeraet::Ereignis::Art::Seite) ++beginn;
    if (e.art == AufzeichnungsDruckgeraet::Ereignis::Art::SeitenEnde) ++ende;
  }
  EXPECT_EQ(beginn, 2);
  EXPECT_EQ(ende, 2);
  EXPECT_EQ(Fenster()->TextDruckZaehler, 2);
}

TEST_F(Drucken, QuasiListeMitToleranzzeile) {
  Punkte({{"A", 10, 20, 0, ""}, {"B", 10.004, 20, 5, "X"}});
  Quasi("0.01");
  ui::user::click(Fenster()->TextanzeigeDrucken);
  ASSERT_EQ(geraet_->Seiten().size(), 1u);
  const auto& s = geraet_->Seiten()[0];
  // 5 head entries, the title, the column line, 2 points and the separator row. A line is left
  // free before the title, after it and after the column line: 1066, 1244, 1423 and 1602 are each
  // 2 x 0.378 cm apart.
  ASSERT_EQ(s.size(), 10u);
  EXPECT_EQ(s[5], (Stueck{236, 1244, "      Quasiidentische Punkte; ds >=     0.010 m"}));
  EXPECT_EQ(s[6], (Stueck{236, 1423,
                          "      Punktnr.     Rechts        Hoch      Hoehe   ds     dH   Sy Bem."}));
  // A: fs 0.002, no height (no dh); B: fs 0.002, dh 0.000 (mean of 5 alone).
  EXPECT_EQ(s[7], (Stueck{236, 1602,
                          kLeer6 + "       A" + " " + "     10.000" + " " + "     20.000" + "  " +
                              "   0.000" + " " + " 0.002" + " " + kLeer6 + " " + " ***"}));
  EXPECT_EQ(s[8].y, 1691);  // 6.78 + 0.378 = 7.158 cm = 1690.9 pixels
  EXPECT_EQ(s[9], (Stueck{236, s[9].y, ""}));  // the separator row
}

// An empty store stops both commands with the same message, before a document is begun or a file
// name is asked for.
TEST_F(Drucken, OhneKoordinatenNichtsUndAbbruch) {
  ASSERT_TRUE(Menue("MenüAnsichtMitDoppelten"));
  auto* f = Fenster();
  b().answerMessage(kMeldungOK, "Noch keine Koordinaten eingelesen !");
  ui::user::click(f->TextanzeigeDrucken);
  b().answerMessage(kMeldungOK, "Noch keine Koordinaten eingelesen !");
  ui::user::click(f->GrafSpeichern);
  EXPECT_EQ(geraet_->Dokumente(), 0);
  EXPECT_TRUE(b().fileRequests().empty());
  EXPECT_TRUE(b().scriptDone());

  Punkte({{"1", 0, 0, 0, ""}});
  // An empty pointer from the dialog service means the dialog was cancelled: the command ends
  // without beginning a document.
  LptDruckerdialogDienstSetzen([](Dateidialog&) -> std::shared_ptr<Druckgeraet> { return {}; });
  ui::user::click(f->TextanzeigeDrucken);
  EXPECT_EQ(geraet_->Dokumente(), 0);
  b().cancelFile();
  ui::user::click(f->GrafSpeichern);
  EXPECT_TRUE(b().failures().empty());
}

TEST_F(Drucken, GeraetVersagtGemeldet) {
  Punkte({{"1", 0, 0, 0, ""}});
  ASSERT_TRUE(Menue("MenüAnsichtMitDoppelten"));
  // Prepared before the click, since the device fails while the document is being begun; its own
  // text must reach the user behind the fixed first line.
  geraet_->BeginnenScheitert("Der Drucker ist nicht bereit.");
  b().answerMessage(kMeldungOK, "Der Druck konnte nicht begonnen werden:\rDer Drucker ist nicht bereit.");
  ui::user::click(Fenster()->TextanzeigeDrucken);
  EXPECT_TRUE(b().scriptDone());
  EXPECT_TRUE(geraet_->Seiten().empty());
  EXPECT_TRUE(b().failures().empty());
}

TEST_F(Drucken, GespeicherteListeWieDieVorlage) {
  Punkte({{"12", 512345.678, 5612345.678, 98.765, "A"},
          {"12", 512345.678, 5612345.678, 98.765, "A"},
          {"A7", 1000, 2000, 0, ""},
          {"A7", 1000, 2000, 0, ""}});
  ASSERT_TRUE(Menue("MenüAnsichtDoppelte"));
  const auto datei = ordner_ / "doppelte.txt";
  b().answerFile({datei.string()});
  ui::user::click(Fenster()->GrafSpeichern);
  ASSERT_EQ(b().fileRequests().size(), 1u);
  // The save dialog takes the heading of the list as its title, margin blanks included.
  EXPECT_EQ(b().fileRequests()[0].title, "      Doppelte Punkte");
  EXPECT_EQ(b().fileRequests()[0].kind, ui::FileRequest::Kind::Save);
  // Compared as bytes, so a change in spacing or line ends of the output needs the same change in
  // the fixture file.
  EXPECT_EQ(testsupport::DateiBytes(datei), testsupport::DateiBytes("data/textfenster_doppelte.txt"));
  EXPECT_TRUE(b().failures().empty());
}

TEST_F(Drucken, NummernWieGelistet) {
  Punkte({{"0012", 1, 2, 0, ""}, {"0012", 1, 2, 0, ""}});
  ASSERT_TRUE(Menue("MenüAnsichtDoppelte"));
  ui::user::click(Fenster()->TextanzeigeDrucken);
  const auto& s = geraet_->Seiten().at(0);
  ASSERT_EQ(s.size(), 8u);
  // 14 characters are the 6 of the margin and the 8 of the number. The leading zeros stay, and the
  // star that marks a double point in the window is not printed.
  EXPECT_EQ(s[6].text.substr(0, 14), kLeer6 + "    0012");
  EXPECT_EQ(s[7].text.substr(0, 14), kLeer6 + "    0012");
}

// 1, 2 and 3 join into one range, while 5 stands alone without a dash. The saved list starts at
// the file name: date and page number belong to the printed page only.
TEST_F(Drucken, BelegungSpeichern) {
  for (const char* nr : {"1", "2", "3", "5"}) Punkte({{nr, 0, 0, 0, ""}});
  ASSERT_TRUE(Menue("MenüAnsichtBelegung"));
  const auto datei = ordner_ / "belegung.txt";
  b().answerFile({datei.string()});
  ui::user::click(Fenster()->GrafSpeichern);
  EXPECT_EQ(testsupport::DateiBytes(datei),
            "      Koordinatendatei:\r\n      auftrag.kor\r\n            Punktnummernbelegung\r\n"
            "             1 -        3\r\n             5\r\n");
}

TEST_F(Drucken, UnbeschreibbaresZielAlteDateiBleibt) {
  Punkte({{"1", 0, 0, 0, ""}, {"1", 0, 0, 0, ""}});
  ASSERT_TRUE(Menue("MenüAnsichtDoppelte"));
  // The target is a folder with a file in it: it cannot be replaced.
  const auto ziel = ordner_ / "liste.txt";
  std::filesystem::create_directories(ziel);
  // An empty folder could be replaced by a file; the entry inside prevents that, and its content
  // shows afterwards that nothing was touched.
  testsupport::DateiBytesSchreiben(ziel / "alt", "ALT");
  b().answerFile({ziel.string()});
  b().answerMessage(kMeldungOK, "Fehler aufgetreten beim Speichern der Datei " + ziel.string());
  ui::user::click(Fenster()->GrafSpeichern);
  EXPECT_TRUE(b().scriptDone());
  EXPECT_EQ(testsupport::DateiBytes(ziel / "alt"), "ALT");
  EXPECT_TRUE(b().failures().empty());
}

}  // namespace
