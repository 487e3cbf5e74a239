// Record header, column headings and write failures of the Protokoll writer.
#include <string>
#include <vector>

#include "ProtokollTestHilfe.h"
#include "store/Textdatei.h"

namespace {

// Checks the boxed record header, the column headings below it and what the writers answer when a
// file cannot be written. The tests set title, numbers and file names in the shared state behind
// Opt(), Einstellungen() and Protokoll(), call a writer and read the file back. A record header is
// 7 lines, with the file name at index 3, the title at 4 and the reference at 6, so headings begin
// at index 7. Writers append, so the loops remove the file before each case.
const std::string kStriche = "      " + std::string(72, '-');

class DruckKopfTest : public ProtokollTest {};

TEST_F(DruckKopfTest, KopfUndSpaltenWieVorlage) {
  Opt().RechenTitel = "VR 19.70 Polare Punkte";
  Opt().Berechnungsnummer = Wert(7.0);
  Opt().Rissbezeichnung = Wert("Riss 12");
  Einstellungen().OptRissabfrage = true;
  Protokoll().ProtokollKorDatei = "/daten/job1.kor";

  EXPECT_EQ(DruckKopf(), DruckStatus::Geschrieben);
  EXPECT_EQ(Inhalt(), Vorlage("kopf_polar.dru"));
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 9);  // 7 header lines + 2 heading lines
  EXPECT_FALSE(Protokoll().DruckOhneUmbruch);
  EXPECT_TRUE(Protokoll().ProtokollGeschrieben);
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

// Between the bars the line holds 70 characters: 52 shared by the title and the bracketed number,
// a fixed gap of 10 between them, and 8 for the page. For "Kurz" and "(A-17)" that is 4 + 6 + 42
// blanks = 52.
TEST_F(DruckKopfTest, Titelzeile) {
  struct Fall {
    std::string titel;
    bool riss;
    std::string bernr;
    long seite;
    std::string zeile;
  };
  const std::string s = "      |";
  // A leading "VR 65.00 " is dropped, but "VR 19.70" with nothing behind it and a title in small
  // letters stay whole. Umlauts count as one character, so "Fläche" is 6 and takes 46 blanks. The
  // page number has three places: 999 fits, 1000 turns into asterisks. In the last case "(12345)"
  // takes 7 of the 52, which leaves 45 for the title.
  const std::vector<Fall> faelle = {
      {"VR 19.70", false, "", 1, s + "VR 19.70" + std::string(10 + 44, ' ') + "Seite  1|"},
      {"Koordinatenberichtigung", false, "", 12,
       s + "Koordinatenberichtigung" + std::string(10 + 29, ' ') + "Seite 12|"},
      {"vr 19.70 Polare Punkte", false, "", 1,
       s + "vr 19.70 Polare Punkte" + std::string(10 + 30, ' ') + "Seite  1|"},
      {"Kurz", true, "A-17", 999,
       s + "Kurz" + std::string(10, ' ') + "(A-17)" + std::string(42, ' ') + "Seite999|"},
      {"VR 65.00 Fläche", false, "", 1000, s + "Fläche" + std::string(10 + 46, ' ') + "Seite***|"},
      // Title and BerNr beyond 52 characters: the title is shortened, the box stays whole.
      {"VR 09.00 " + std::string(60, 'T'), true, "12345", 3,
       s + std::string(45, 'T') + std::string(10, ' ') + "(12345)" + "Seite  3|"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.titel);
    std::filesystem::remove(datei_);
    Opt().RechenTitel = fall.titel;
    Opt().Berechnungsnummer = Wert(fall.bernr);
    Einstellungen().OptRissabfrage = fall.riss;
    Protokoll().DruckSeitennummer = fall.seite;
    EXPECT_EQ(DruckKopf(), DruckStatus::Geschrieben);
    auto z = Zeilen(datei_);
    ASSERT_GE(z.size(), 7u);
    EXPECT_EQ(z[4], fall.zeile);
    // With the reference option on, an empty reference still leaves its indent of 6 blanks; with
    // it off, the line is there but empty.
    EXPECT_EQ(z[6], fall.riss ? "      " : "");  // the reference line (empty Rissbezeichnung)
  }
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

TEST_F(DruckKopfTest, Dateizeile) {
  // 3 + 62 + 4 = 69 characters is the longest name printed whole. At 70 it would just fill the
  // box, yet it is already cut: three dots and its last 67 characters. The name with umlauts is
  // padded by characters, 45 + 25 = 70, not by bytes.
  const std::string s69 = "/d/" + std::string(62, 'x') + ".kor";  // 69 characters
  const std::string s70 = "/d/" + std::string(63, 'y') + ".kor";  // 70 characters
  const std::string umlaut = "/daten/Flurstück Höhe.kor";         // 25 characters
  struct Fall {
    std::string name, zeile;
  };
  const std::vector<Fall> faelle = {
      {s69, "      | " + s69 + "|"},
      {s70, "      |..." + s70.substr(3) + "|"},
      {umlaut, "      |" + std::string(45, ' ') + umlaut + "|"},
      {"", "      |" + std::string(70, ' ') + "|"},
      {std::string(1 << 20, 'z'), "      |..." + std::string(67, 'z') + "|"},
  };
  Opt().RechenTitel = "Test";
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name.substr(0, 80));
    std::filesystem::remove(datei_);
    Protokoll().ProtokollKorDatei = fall.name;
    DruckKopf();
    auto z = Zeilen(datei_);
    ASSERT_GE(z.size(), 4u);
    EXPECT_EQ(z[3], fall.zeile);
  }
}

TEST_F(DruckKopfTest, SpaltenNachTitel) {
  struct Fall {
    std::string titel;
    bool fstat, mitHoehe;
    int zeilen;         // heading lines after the 7 header lines
    std::string erste;  // first heading line
  };
  // The title alone picks the heading: "VR 19.70" has one and "VR 19.50" none, and the bare "VR
  // 09" has none although "VR 09.40" does. A title without a heading is no failure; the file then
  // ends after the 7 header lines.
  const std::vector<Fall> faelle = {
      {"VR 24.40 Linienelemente", false, true, 2,
       "          Rechts         Hoch      Linie(m)    Seitw.(m)   Pkt.Nr.  Bemerkung"},
      {"VR 09.40 Schnitt Kreis / Gerade", false, true, 1,
       "       Rechts(m)      Hoch(m)    Abstand(m)/Tau(gon)       Pkt.Nr.  Bemerkung"},
      {"VR 23.10 Bogenschnitt", false, true, 1,
       "       Rechts(m)      Hoch(m)    Abstand(m)/Tau(gon)       Pkt.Nr.  Bemerkung"},
      {"VR 19.70 Polare Punkte", true, false, 2,
       "          Rechts        Hoch                Hz       Vk       sD         Pnr"},
      {"VR 65.00 Fläche", false, true, 3,
       "          Rechts          Hoch    S(ger)(m)   S(gem)(m)    Pkt.Nr.  Bemerkung"},
      {"VR 11.00 Vorwärtsschnitt", false, true, 2,
       "          Rechts          Hoch             Richtung/Tau    Pkt.Nr.  Bemerkung"},
      {"Koordinatendifferenzen", false, true, 5, "      Datei (Soll): soll.kor"},
      {"Punktnummernberichtigung", false, true, 5, "      Datei (Soll): soll.kor"},
      {"vr 09.00 Schnitt", false, true, 0, ""},
      {"VR 19.50 Freie Stationierung", false, true, 0, ""},
      {"VR 09", false, true, 0, ""},
  };
  Protokoll().DruckZusatztitel = "soll.kor";
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.titel);
    std::filesystem::remove(datei_);
    Protokoll().DruckZeilenzaehler = 0;
    Protokoll().DruckFStatModus = fall.fstat;
    Einstellungen().OptMitHoehe = fall.mitHoehe;
    Opt().RechenTitel = fall.titel;
    EXPECT_EQ(DruckKopf(), DruckStatus::Geschrieben);
    auto z = Zeilen(datei_);
    ASSERT_EQ(z.size(), 7u + fall.zeilen);
    if (fall.zeilen > 0) {
      EXPECT_EQ(z[7], fall.erste);
    }
    EXPECT_EQ(Protokoll().DruckZeilenzaehler, 7 + fall.zeilen);
  }
}

// The Soll/Ist heading has five lines, hence 7 + 5 = 12. Its Soll row names only the height here,
// while the Ist row also names Rechts and Hoch. With no DruckZusatztitel set, the file line ends
// after the colon and its blank.
TEST_F(DruckKopfTest, HoehenuebernahmeSollOhneLage) {
  Opt().RechenTitel = "Höhenübernahme";
  DruckKopf();
  auto z = Zeilen(datei_);
  ASSERT_EQ(z.size(), 12u);
  EXPECT_EQ(z[7], "      Datei (Soll): ");
  EXPECT_EQ(z[8], "                                     Hoehe                 Pkt.Nr. Soll");
  EXPECT_EQ(z[9], "          Rechts          Hoch       Hoehe                 Pkt.Nr. Ist");
}

// The headings land in one file, so the order of the calls must match the fixture, and the counter
// adds up over all of them. Polare Punkte is written with the flag off, then with it on for both
// settings of OptMitHoehe.
TEST_F(DruckKopfTest, AlleSpaltenWieVorlage) {
  DruckSpaltenLinienelemente();
  DruckSpaltenPolarelemente();
  DruckSpaltenEntfernungskontrolle();
  DruckSpaltenMesslinie();
  DruckSpaltenPolarePunkte(false);
  Einstellungen().OptMitHoehe = true;
  DruckSpaltenPolarePunkte(true);
  Einstellungen().OptMitHoehe = false;
  DruckSpaltenPolarePunkte(true);
  DruckSpaltenSchnitt();
  DruckSpaltenKreismittelpunkt();
  DruckSpaltenFlaeche();
  DruckSpaltenSchnittRichtung();
  DruckSpaltenPolygonzug();
  DruckSpaltenSollIst("/daten/soll.kor", 0);
  DruckSpaltenSollIst("", 7);
  DruckSpaltenKoordinaten();
  Druck3DKopf();
  EXPECT_EQ(DruckSpaltenFStat(false), DruckStatus::Geschrieben);
  EXPECT_EQ(Inhalt(), Vorlage("spalten.dru"));
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 36);
}

TEST_F(DruckKopfTest, KopfSollIst) {
  const auto ziel = ordner_ / "absteckung.dru";
  // Two values that a reset would change. This header goes to a file named by the caller, so it
  // must leave the line counter and the break flag of the running Protokoll as they are.
  Protokoll().DruckZeilenzaehler = 17;
  Protokoll().DruckOhneUmbruch = true;
  EXPECT_EQ(DruckKopfSollIst(ziel.string(), "Absteckung", "job.kor"), DruckStatus::Geschrieben);
  EXPECT_EQ(DruckKopfSollIst("", "Absteckung", "job.kor"), DruckStatus::KeinZiel);
  // A title of more than 70 characters is shortened to its first 70.
  DruckKopfSollIst(ziel.string(), std::string(71, 'A') + "Z", "");
  const std::vector<std::string> erwartet = {
      "",
      kStriche,
      "      |Quorvane" + std::string(43, ' ') + "14.12.2026   09:05 |",
      "      |" + std::string(60, ' ') + "Absteckung|",
      "      |" + std::string(63, ' ') + "job.kor|",
      kStriche,
      "",
      kStriche,
      "      |Quorvane" + std::string(43, ' ') + "14.12.2026   09:05 |",
      "      |" + std::string(70, 'A') + "|",
      "      |" + std::string(70, ' ') + "|",
      kStriche,
  };
  EXPECT_EQ(Zeilen(ziel), erwartet);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 17);
  EXPECT_TRUE(Protokoll().DruckOhneUmbruch);
  EXPECT_FALSE(std::filesystem::exists(datei_));
}

// An empty file name means that no Protokoll is kept. Nothing is counted either, so the page
// accounting stays in step with what was really written.
TEST_F(DruckKopfTest, KeinProtokollSchreibtNichts) {
  Protokoll().ProtokollDateiname.clear();
  Opt().RechenTitel = "VR 24.40 Linienelemente";
  EXPECT_EQ(DruckKopf(), DruckStatus::KeinZiel);
  EXPECT_EQ(DruckSpaltenMesslinie(), DruckStatus::KeinZiel);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 0);
  EXPECT_TRUE(std::filesystem::is_empty(ordner_));
}

// Every writer call whose lines do not reach the file tells it, the header
// and every later writer alike, answers Schreibfehler, and the program goes on.
TEST_F(DruckKopfTest, SchreibfehlerJedesMalGemeldet) {
  // The folder does not exist yet, so the file cannot be opened. It is created further down to
  // show that the next header succeeds without any reset.
  const std::string fehlt = (ordner_ / "weg" / "job.dru").string();
  Protokoll().ProtokollDateiname = fehlt;
  Opt().RechenTitel = "VR 24.40 Linienelemente";
  EXPECT_EQ(DruckKopf(), DruckStatus::Schreibfehler);
  EXPECT_FALSE(Protokoll().DruckOhneUmbruch);
  EXPECT_EQ(DruckLeerzeile(), DruckStatus::Schreibfehler);
  // The three calls on this writer share one message, told by Schliessen. The four messages are
  // thus the header, the empty line, this writer and the second header.
  DruckDatei f(fehlt);
  DruckFormatNurPunktnummer(f, Wert("7"));
  DruckZeile(f, "", 1);
  DruckZeilenPruefen(f, 1);
  EXPECT_EQ(f.Schliessen(), DruckStatus::Schreibfehler);
  EXPECT_EQ(DruckKopf(), DruckStatus::Schreibfehler);
  ASSERT_EQ(MeldungsProtokoll().size(), 4u);
  for (const auto& m : MeldungsProtokoll()) {
    EXPECT_EQ(m.text, "Fehler aufgetreten beim Schreiben in\r" + fehlt);
    EXPECT_EQ(m.titel, "Quorvane");
    EXPECT_EQ(m.knoepfe, MeldungsKnoepfe::OK);
  }
  // Closing the same writer again tells nothing more.
  EXPECT_EQ(f.Schliessen(), DruckStatus::Schreibfehler);
  EXPECT_EQ(MeldungsProtokoll().size(), 4u);

  std::filesystem::create_directories(ordner_ / "weg");
  EXPECT_EQ(DruckKopf(), DruckStatus::Geschrieben);
  // 7 + 2 lines: nothing from the calls that failed before is written later.
  EXPECT_EQ(Zeilen(fehlt).size(), 9u);  // header and heading whole
  EXPECT_EQ(MeldungsProtokoll().size(), 4u);
  std::filesystem::remove_all(ordner_ / "weg");
  EXPECT_EQ(DruckKopf(), DruckStatus::Schreibfehler);
  EXPECT_EQ(MeldungsProtokoll().size(), 5u);
}

// A full disk: nothing is claimed as written.
TEST_F(DruckKopfTest, VolleFestplatte) {
  // On Linux this device opens normally and refuses the data written to it. A writer that checked
  // only the opening would answer Geschrieben here.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Protokoll().ProtokollDateiname = "/dev/full";
  Opt().RechenTitel = "Test";
  EXPECT_EQ(DruckKopf(), DruckStatus::Schreibfehler);
  EXPECT_EQ(DruckToleranzZeile(0.1, 0.5, 3), DruckStatus::Schreibfehler);
  EXPECT_EQ(MeldungsProtokoll().size(), 2u);
}

}  // namespace
