// DruckZeile: the file receives every text unchanged, the log window a mirror without
// the 6-blank indentation of a line start.
#include <string>

#include "ProtokollTestHilfe.h"
#include "protokoll/Protokollfenster.h"

namespace {

class DruckZeileTest : public ProtokollTest {
 protected:
  static void Schreiben(std::string_view text, int n) {
    DruckDatei f(Protokoll().ProtokollDateiname);
    DruckZeile(f, text, n);
    f.Schliessen();
  }
  static const Protokollfenster& Fenster() { return ProtokollfensterAktuell(); }
};

TEST_F(DruckZeileTest, SpiegelOhneEinzug) {
  Protokoll().ProtokollfensterLimit = 2000;
  Schreiben("      PA", 1);
  Schreiben("      ", 1);             // exactly 6 blanks: unchanged
  Schreiben("      Anfang", 0);       // a piece without line end ...
  Schreiben("      Fortsetzung", 1);  // ... and its continuation keeps its blanks
  Schreiben("       x", 1);           // 7 blanks: 6 dropped
  const std::string erwartet = "PA\r\n      \r\nAnfang      Fortsetzung\r\n x\r\n";
  EXPECT_EQ(Fenster().Volltext(), erwartet);
  EXPECT_EQ(Fenster().Anzeigetext(), erwartet);
  EXPECT_EQ(Inhalt(), "      PA\r\n      \r\n      Anfang      Fortsetzung\r\n       x\r\n");
  EXPECT_TRUE(Protokoll().ProtokollGeschrieben);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 0);  // DruckZeile itself counts nothing
}

TEST_F(DruckZeileTest, AnzeigeWirdGekuerzt) {
  Protokoll().ProtokollfensterLimit = 10;
  Schreiben("      Zeile eins", 1);  // "Zeile eins\r\n"   (12 characters)
  Schreiben("      Höhe", 1);        // cut to the last 10, then "Höhe\r\n"
  EXPECT_EQ(Fenster().Anzeigetext(), "ile eins\r\nHöhe\r\n");
  EXPECT_EQ(Fenster().Volltext(), "Zeile eins\r\nHöhe\r\n");
  // Before the main window sets the limit (0), only the newest piece is shown.
  Protokoll().ProtokollfensterLimit = 0;
  Schreiben("      Drei", 1);
  EXPECT_EQ(Fenster().Anzeigetext(), "Drei\r\n");
}

TEST_F(DruckZeileTest, GrosseAnzeigeWirdZurueckgesetzt) {
  Protokoll().ProtokollfensterLimit = 2000;
  ProtokollfensterAktuell().AnzeigetextSetzen(std::string(32000, 'x'));
  Schreiben("      A", 1);  // 32000 characters: not yet reset, but cut to 2000
  EXPECT_EQ(Fenster().Anzeigetext(), std::string(2000, 'x') + "A\r\n");

  ProtokollfensterAktuell().AnzeigetextSetzen(std::string(32001, 'x'));
  Schreiben("      A", 0);
  EXPECT_EQ(Fenster().Anzeigetext(), "\rA");
  // The reset also starts a new mirrored line: the next piece loses its indentation.
  ProtokollfensterAktuell().AnzeigetextSetzen(std::string(32001, 'x'));
  Schreiben("      B", 1);
  EXPECT_EQ(Fenster().Anzeigetext(), "\rB\r\n");

  // Hidden window: nothing appended, but the reset still applies.
  ProtokollfensterAktuell().AngezeigtSetzen(false);
  ProtokollfensterAktuell().AnzeigetextSetzen(std::string(32001, 'x'));
  Schreiben("      C", 1);
  EXPECT_EQ(Fenster().Anzeigetext(), "\r");
  EXPECT_EQ(Fenster().Volltext().find('C'), std::string::npos);
}

TEST_F(DruckZeileTest, OhneOptionKeinSpiegel) {
  Einstellungen().OptProtokollfenster = false;
  ProtokollfensterAktuell().AnzeigetextSetzen(std::string(32001, 'x'));
  Schreiben("      PA", 1);
  EXPECT_EQ(Fenster().Volltext(), "");
  EXPECT_EQ(Fenster().Anzeigetext().size(), 32001u);
  EXPECT_EQ(Inhalt(), "      PA\r\n");
}

// The real window installs itself and is told about every change.
TEST_F(DruckZeileTest, EingesetztesFenster) {
  struct Fenster : Protokollfenster {
    int meldungen = 0;
    void TexteGeaendert() override { ++meldungen; }
  } fenster;
  ProtokollfensterSetzen(&fenster);
  Schreiben("      PA", 1);
  Schreiben("      PE", 1);
  ProtokollfensterSetzen(nullptr);
  EXPECT_EQ(fenster.Volltext(), "PA\r\nPE\r\n");
  EXPECT_EQ(fenster.meldungen, 2);
  EXPECT_EQ(ProtokollfensterAktuell().Volltext(), "");
}

// A collection writing many lines: both texts change line by line as always (the cut
// counts characters, not bytes), the window is told once, when the collection ends.
TEST_F(DruckZeileTest, SammlungMeldetEinmal) {
  struct Fenster : Protokollfenster {
    int meldungen = 0;
    std::string gezeigt;
    void TexteGeaendert() override {
      ++meldungen;
      gezeigt = Anzeigetext();
    }
  } fenster;
  ProtokollfensterSetzen(&fenster);
  Protokoll().ProtokollfensterLimit = 7;
  {
    DruckSammlung sammlung(Protokoll().ProtokollDateiname, 1000);
    Schreiben("      Öl", 1);   // "Öl\r\n": 4 characters, 5 bytes
    Schreiben("      Maß", 1);  // 4 characters: not cut; then 9
    Schreiben("      äöü", 1);  // cut to the last 7 ("\r\nMaß\r\n"), then 12
    EXPECT_EQ(fenster.meldungen, 0);
    EXPECT_EQ(fenster.Anzeigetext(), "\r\nMaß\r\näöü\r\n");
    EXPECT_EQ(Inhalt(), "");
  }
  EXPECT_EQ(fenster.meldungen, 1);
  EXPECT_EQ(fenster.gezeigt, "\r\nMaß\r\näöü\r\n");
  EXPECT_EQ(fenster.Volltext(), "Öl\r\nMaß\r\näöü\r\n");
  EXPECT_EQ(Inhalt(), "      \xD6l\r\n      Ma\xDF\r\n      \xE4\xF6\xFC\r\n");  // Windows-1252
  // Afterwards each piece is told at once again.
  Schreiben("      x", 1);
  EXPECT_EQ(fenster.meldungen, 2);
  EXPECT_EQ(fenster.Anzeigetext(), "\r\näöü\r\nx\r\n");
  ProtokollfensterSetzen(nullptr);
}

}  // namespace
