// Paging, form feeds and the two targets (Protokoll file and Einzelprotokoll).
#include <algorithm>
#include <string>

#include "ProtokollTestHilfe.h"
#include "protokoll/Protokollfenster.h"

namespace {

// Checks when a log breaks to a new page and how line count and page number follow the target
// being written. The tests set the shared ProtokollZustand directly, print through the fixture's
// helpers or the Druck functions, then compare the counters with the bytes in the file. A break
// comes once the count passes 50, and it sets the count back to 1. Switching targets exchanges
// file name, line count and page number together, so a test that switches over also switches back
// before it checks the Protokoll values.
class DruckSeitenTest : public ProtokollTest {
 protected:
  void SetUp() override {
    ProtokollTest::SetUp();
    // Set after the base SetUp, so that nothing it prepares can overwrite these values.
    Opt().RechenTitel = "Test";
    Protokoll().ProtokollKorDatei = "job.kor";
  }
  static long Seitenvorschuebe(const std::string& s) {
    return std::count(s.begin(), s.end(), '\f');
  }
};

// First page: header (7) and 44 counted lines; continuation page: 50; the repeated
// header is not counted.
TEST_F(DruckSeitenTest, UmbruchNach44UndDann50ZeilenWieVorlage) {
  ASSERT_EQ(DruckKopf(), DruckStatus::Geschrieben);
  for (int i = 1; i <= 95; ++i) Zeile("Zeile " + std::to_string(i));
  EXPECT_EQ(Inhalt(), Vorlage("seiten.dru"));
  EXPECT_EQ(Protokoll().DruckSeitennummer, 3);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 2);
}

TEST_F(DruckSeitenTest, UmbruchErstNachEinemBlock) {
  Protokoll().DruckZeilenzaehler = 49;
  // While this flag is set the count runs on past the limit, here 49 + 30 = 79, and the overdue
  // break waits for the first call after it is cleared.
  Protokoll().DruckOhneUmbruch = true;
  for (int i = 0; i < 30; ++i) Zeile("Block");
  EXPECT_EQ(Seitenvorschuebe(Inhalt()), 0);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 79);
  Protokoll().DruckOhneUmbruch = false;
  Zeile("Danach");
  const std::string s = Inhalt();
  EXPECT_EQ(Seitenvorschuebe(s), 1);
  // The break follows the whole call: its line stands before the form feed.
  EXPECT_LT(s.find("Danach"), s.find('\f'));
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 1);
  EXPECT_EQ(Protokoll().DruckSeitennummer, 2);
  // A call counting several lines breaks only after all of them.
  Protokoll().DruckZeilenzaehler = 49;
  // 49 + 2 = 51 passes the limit, which adds the second form feed in the file.
  Zeile("Doppelt", 2);
  EXPECT_EQ(Seitenvorschuebe(Inhalt()), 2);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 1);
}

TEST_F(DruckSeitenTest, SeitenvorschubUndLeerzeile) {
  Protokoll().DruckZeilenzaehler = 33;
  EXPECT_EQ(DruckSeitenvorschub(), DruckStatus::Geschrieben);
  EXPECT_EQ(DruckLeerzeile(), DruckStatus::Geschrieben);
  EXPECT_EQ(Inhalt(), "\f\r\n");
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 1);
  EXPECT_EQ(Protokoll().DruckSeitennummer, 2);

  const auto andere = ordner_ / "andere.dru";
  // A form feed into a file given by name leaves the page number of the current target at 2.
  EXPECT_EQ(DruckDateiSeitenvorschub(andere.string()), DruckStatus::Geschrieben);
  EXPECT_EQ(DateiInhalt(andere), "\f");
  EXPECT_EQ(DruckDateiSeitenvorschub(""), DruckStatus::KeinZiel);
  EXPECT_EQ(Protokoll().DruckSeitennummer, 2);

  // With no target the call reports KeinZiel and must not advance the page number either.
  Protokoll().ProtokollDateiname.clear();
  EXPECT_EQ(DruckSeitenvorschub(), DruckStatus::KeinZiel);
  EXPECT_EQ(Protokoll().DruckSeitennummer, 2);
}

TEST_F(DruckSeitenTest, ZielwechselBehaeltZaehlerBeiderZiele) {
  ProtokollZustand& p = Protokoll();
  p.EinzelprotokollName = (ordner_ / "QuorvaneProt.tmp").string();
  EinzelprotokollNeu();
  // Values other than the starting 1 and 1, so that a mix-up of the two targets' counters would
  // show.
  p.DruckZeilenzaehler = 20;
  p.DruckSeitennummer = 4;

  DruckZielWechseln(true);
  EXPECT_EQ(p.ProtokollDateiname, p.EinzelprotokollName);
  EXPECT_EQ(p.DruckZeilenzaehler, 1);
  EXPECT_EQ(p.DruckSeitennummer, 1);
  EXPECT_FALSE(p.DruckZielProtokoll);
  DruckKopf();
  Zeile("Einzel");
  DruckZielWechseln(false);
  EXPECT_EQ(p.ProtokollDateiname, datei_.string());
  EXPECT_EQ(p.DruckZeilenzaehler, 20);
  EXPECT_EQ(p.DruckSeitennummer, 4);
  EXPECT_TRUE(p.DruckZielProtokoll);
  // Header and line went only to the Einzelprotokoll; switching alone creates no Protokoll file.
  EXPECT_FALSE(std::filesystem::exists(datei_));

  DruckZielWechseln(true);
  EXPECT_EQ(p.DruckZeilenzaehler, 9);  // 1 + 7 + 1 kept for the next switch
  DruckZielWechseln(false);

  // Lines written to the Einzelprotokoll never reach the log window.
  EXPECT_EQ(ProtokollfensterAktuell().Volltext(), "");
  EXPECT_NE(DateiInhalt(p.EinzelprotokollName).find("     Einzel\r\n"), std::string::npos);

  // Starting anew deletes the file and also resets the stored count, which the last switch back
  // had left at 9.
  EinzelprotokollNeu();
  EXPECT_FALSE(std::filesystem::exists(p.EinzelprotokollName));
  EXPECT_EQ(p.EinzelprotokollZeilen, 1);
  EXPECT_EQ(p.EinzelprotokollSeite, 1);
}

// Without a Protokoll file the Einzelprotokoll pass still writes its copy.
TEST_F(DruckSeitenTest, EinzelprotokollOhneProtokolldatei) {
  ProtokollZustand& p = Protokoll();
  p.ProtokollDateiname.clear();
  p.EinzelprotokollName = (ordner_ / "QuorvaneProt.tmp").string();
  EXPECT_EQ(DruckKopf(), DruckStatus::KeinZiel);
  EXPECT_EQ(DruckToleranzZeile(0.1, 0.5, 3), DruckStatus::KeinZiel);
  DruckZielWechseln(true);
  EXPECT_EQ(DruckKopf(), DruckStatus::Geschrieben);
  EXPECT_EQ(DruckToleranzZeile(0.1, 0.5, 3), DruckStatus::Geschrieben);
  DruckZielWechseln(false);
  // Switching back restores even an empty name, so later output does not keep going to the
  // Einzelprotokoll.
  EXPECT_TRUE(p.ProtokollDateiname.empty());
  EXPECT_FALSE(std::filesystem::exists(datei_));
  const std::string einzel = DateiInhalt(p.EinzelprotokollName);
  // Header and tolerance line are there once; the two calls that returned KeinZiel left nothing
  // behind.
  EXPECT_EQ(std::count(einzel.begin(), einzel.end(), '\n'), 9);
}

TEST_F(DruckSeitenTest, StartwerteNachZuruecksetzen) {
  ProtokollZuruecksetzen();
  const ProtokollZustand& p = Protokoll();
  EXPECT_TRUE(p.ProtokollDateiname.empty());
  EXPECT_EQ(p.DruckZeilenzaehler, 0);
  EXPECT_EQ(p.DruckSeitennummer, 1);
  EXPECT_TRUE(p.DruckZielProtokoll);
  EXPECT_EQ(std::filesystem::path(p.EinzelprotokollName),
            testsupport::ProgrammOrdnerFuerTests() / "QuorvaneProt.tmp");
}

}  // namespace
