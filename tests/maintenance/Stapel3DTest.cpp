// 3D modules of a batch run, computed without a window: hand-written batch
// files (kinds, repeated and foreign module lines, bad NR3D lines) run into a
// job, the Protokoll lines and the stored points checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../windows/support/Fenstertest.h"
#include "maintenance/ArvoPunktEditor.h"
#include "maintenance/DreiDBerechnung.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/Stapel3D.h"
#include "batch/Stapelmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/PDoppForm.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace {

class Stapel3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    job = std::make_unique<fenstertest::Auftrag>(std::vector<fenstertest::Punkt>{
        {"10", 0, 0, 100}, {"20", 3, 4, 112}, {"70", 0, 0, 2.2}, {"71", 0, 0, 2.0},
        {"30", 9, 9, 9}});
    PunktpflegeInstallieren();
    Einstellungen().OptRissabfrage = false;
  }
  void TearDown() override {
    EXPECT_TRUE(job->h.failures().empty());
    EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps() << " Schritte übrig";
    job.reset();
  }
  // Runs a batch file of these lines (Windows-1252 bytes, CR LF).
  void Laufen(const std::vector<std::string>& zeilen,
              const std::vector<std::string>& meldungen = {}) {
    EXPECT_EQ(job->Abspielen(Datei(zeilen), meldungen), 0);
    EXPECT_FALSE(Stapel().StapelModus);
  }
  // The same run with a dialog on the way, worked by `dialog` (scripted
  // after the file chooser).
  void LaufenMitDialog(const std::vector<std::string>& zeilen,
                       const std::function<void()>& dialog) {
    job->h.answerFile({Datei(zeilen).string()});
    dialog();
    ui::user::click(job->haupt().MenüDateiStapel);
    EXPECT_FALSE(Stapel().StapelModus);
  }
  std::filesystem::path Datei(const std::vector<std::string>& zeilen) const {
    std::string bytes;
    for (const std::string& z : zeilen) bytes += z + "\r\n";
    const auto sta = job->Ordner() / "lauf.sta";
    testsupport::DateiBytesSchreiben(sta, bytes);
    return sta;
  }
  // The remarks of the Protokoll's 3D point lines (from column 54 on: 6
  // blanks, the number in 8, a blank, Rechts and Hoch in 12 and Höhe in 8,
  // each followed by 2 blanks).
  std::vector<std::string> Bemerkungen() const {
    std::vector<std::string> v;
    for (const std::string& z : job->Zeilen(job->Protokoll()))
      if (z.size() > 53 && z.rfind("      ", 0) == 0 && z[6] != '-' && z[6] != '|' &&
          z.find("Punktnr.") == std::string::npos)
        v.push_back(z.substr(53));
    return v;
  }
  int Koepfe(const std::string& titel) const {
    int n = 0;
    for (const std::string& z : job->Zeilen(job->Protokoll()))
      n += z.rfind("      |" + titel, 0) == 0;
    return n;
  }
  std::unique_ptr<fenstertest::Auftrag> job;
};

TEST(DreiDArten, Woerter) {
  struct Fall {
    const char* wort;
    int art;
  };
  for (const Fall& f : std::vector<Fall>{{"RAUMSTRECKE", 0},
                                         {"MITTE", 1},
                                         {"SCHWERPUNKT", 2},
                                         {"LOTABSTAND", 3},
                                         {"KANALMESSSTAB", 4},
                                         {"KANALMESSTAB", 4},
                                         {"KANALMESZSTAB", 4},
                                         {"KANALMEßSTAB", 4},
                                         {"KANALMEáSTAB", 4},
                                         {"WINKEL", 5},
                                         {"Winkel", -1},
                                         {"KANAL", -1},
                                         {"", -1}})
    EXPECT_EQ(DreiDArtAusWort(f.wort), f.art) << f.wort;
  EXPECT_EQ(DreiDStapeltitel(4), "3D Kanalmessstab");
  EXPECT_EQ(DreiDProtokolltitel(4), "3D Kanalmeßstab");
}

TEST(DreiDArten, Abweichungsmarken) {
  struct Fall {
    double d;
    const char* marke;
  };
  for (const Fall& f : std::vector<Fall>{{0.0, ""},
                                         {0.001, ""},
                                         {0.0011, "***"},
                                         {0.0015, "***"},
                                         {0.002, "***"},
                                         {2 * 0.101 - 0.2, "***"},
                                         {0.0021, "******"},
                                         {0.003, "******"},
                                         {-0.0015, "***"},
                                         {-0.006, "******"}})
    EXPECT_EQ(DreiDAbweichungsmarke(f.d), f.marke) << f.d;
}

TEST_F(Stapel3DTest, WiederholteModulzeileGleicherArt) {
  Laufen({"M  3D Raumstrecke", "C  Quorvane", "NR3D  10  20", "M  3D Raumstrecke",
          "C  Quorvane             15.03.2024   09:30", "C  Datei: /vermessung/auftrag.kor",
          "RISS  R 1", "BERNR  4", "NR3D  20  10", "E  (Ende)",
          "EM  (Ende Modul  3D Raumstrecke)"});
  EXPECT_EQ(Bemerkungen(), (std::vector<std::string>{"P1 dH   = 5.000", "P2 dS   =13.000",
                                                     "P1 dH   = 5.000", "P2 dS   =13.000"}));
  // The module's header and one per line.
  EXPECT_EQ(Koepfe("3D Raumstrecke"), 3);
}

TEST_F(Stapel3DTest, FremdeModulzeileBeendetDasModul) {
  Laufen({"M  3D Raumstrecke", "NR3D  10  20", "M  VR 25.10 Koordinateneingabe", "NR3D  20  10",
          "M  3D WINKEL", "NR3D  10  20  70", "E"});
  // The NR3D line after the VR module line belongs to no 3D module: the
  // module of a computation without a window is passed over with its lines.
  EXPECT_EQ(Bemerkungen().size(), 5u);
  EXPECT_EQ(Bemerkungen()[0], "P1 dH   = 5.000");
  EXPECT_EQ(Bemerkungen()[2].rfind("P1 Wi=", 0), 0u);
  EXPECT_EQ(Koepfe("3D Raumstrecke"), 2);
  EXPECT_EQ(Koepfe("3D Winkel"), 2);
}

TEST_F(Stapel3DTest, AndereArtBeendetDasModul) {
  Laufen({"M  3D Raumstrecke", "NR3D  10  20", "M  3D Mitte", "NR3D  10  20  31", "E"});
  EXPECT_EQ(Bemerkungen(), (std::vector<std::string>{"P1 dH   = 5.000", "P2 dS   =13.000", "P1",
                                                     "P2 dS   =13.000", "PM"}));
  // Stored as the window stores it: symbol "".
  const int k = KorIndex(Wert("31"));
  ASSERT_GE(k, 0);
  EXPECT_EQ(Kor().KorSymbol(k), "");
}

TEST_F(Stapel3DTest, MitteAbgebrochenSchreibtNichts) {
  LaufenMitDialog({"M  3D Mitte", "NR3D  10  20  30", "NR3D  10  20  32", "E"}, [this] {
    job->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  });
  EXPECT_EQ(Bemerkungen(), (std::vector<std::string>{"P1", "P2 dS   =13.000", "PM"}));
  EXPECT_DOUBLE_EQ(Kor().KorRechts(KorIndex(Wert("30"))), 9.0);
  EXPECT_GE(KorIndex(Wert("32")), 0);
  // The module's header and one before each line's computation, the
  // cancelled line's too.
  EXPECT_EQ(Koepfe("3D Mitte"), 3);
}

// Each line's record header (a form feed first from page 2 on) comes before
// its computation: a line whose store is cancelled (Mitte, 30 exists) or
// whose computation fails (Lotabstand, P3 on P1) ends after its header.
TEST_F(Stapel3DTest, KopfVorDerRechnung) {
  Kor().KorDateiname = "/vermessung/auftrag.kor";
  Protokoll().ProtokollKorDatei = Kor().KorDateiname;
  LaufenMitDialog({"M  3D Raumstrecke", "NR3D  10  20", "E  (Ende)", "M  3D Mitte",
                   "NR3D  10  20  30", "NR3D  10  20  32", "E  (Ende)", "M  3D Lotabstand",
                   "NR3D  10  20  10", "E  (Ende)"},
                  [this] {
                    job->h.expectModal<QxPDoppForm>(
                        [](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
                  });
  EXPECT_EQ(job->Bytes(job->Protokoll()),
            fenstertest::Fixture("dreid-stapel-kopf-vor-rechnung.dru"));
  EXPECT_DOUBLE_EQ(Kor().KorRechts(KorIndex(Wert("30"))), 9.0);
}

// The rod's point is stored as the window stored it: 0.1 below 71 (0, 0,
// 2.0), symbol "".
TEST_F(Stapel3DTest, KanalmessstabOhneFuenftenPunkt) {
  Laufen({"M  3D Kanalmessstab", "NR3D  70  71  0.1  75", "E"});
  EXPECT_EQ(Bemerkungen(), (std::vector<std::string>{"P1 dP   = 0.100", "P2 dP1P2= 0.000",
                                                     "Pneu"}));
  const int k = KorIndex(Wert("75"));
  ASSERT_GE(k, 0);
  EXPECT_NEAR(Kor().KorHoehe(k), 1.9, 1e-9);
  EXPECT_EQ(Kor().KorSymbol(k), "");
  // One header: the module's.
  EXPECT_EQ(Koepfe("3D Kanalmeßstab"), 1);
  const auto z = job->Zeilen(job->Protokoll());
  bool neu = false;
  for (const std::string& s : z)
    neu |= s == "            75        0.000         0.000     1.900  Pneu";
  EXPECT_TRUE(neu);
}

// The rod's check carries the window's sign, 2 * dP less the P1-P2 distance
// (0.2 m): dP 0.15 gives +0.100 (it printed -0.100 while the window printed
// 0.100), dP 0.0995 -0.001, dP 0.101 +0.002 with its mark.
TEST_F(Stapel3DTest, KanalmessstabVorzeichenWieImFenster) {
  Laufen({"M  3D Kanalmessstab", "NR3D  70  71  0.15  73", "NR3D  70  71  0.0995  74",
          "NR3D  70  71  0.101  75", "E"});
  const std::vector<std::string> b = Bemerkungen();
  std::vector<std::string> pruefungen;
  for (const std::string& z : b)
    if (z.rfind("P2 ", 0) == 0) pruefungen.push_back(z);
  EXPECT_EQ(pruefungen, (std::vector<std::string>{"P2 dP1P2= 0.100******", "P2 dP1P2=-0.001",
                                                  "P2 dP1P2= 0.002***"}));
}

// A rod's point whose number exists, cancelled in "Punkt vorhanden": nothing
// stored and, as in the window, no lines; the next line goes on.
TEST_F(Stapel3DTest, KanalmessstabAbgebrochenSchreibtNichts) {
  LaufenMitDialog({"M  3D Kanalmessstab", "NR3D  70  71  0.1  30", "NR3D  70  71  0.1  32", "E"},
                  [this] {
                    job->h.expectModal<QxPDoppForm>(
                        [](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
                  });
  EXPECT_EQ(Bemerkungen(), (std::vector<std::string>{"P1 dP   = 0.100", "P2 dP1P2= 0.000",
                                                     "Pneu"}));
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(KorIndex(Wert("30"))), 9.0);
  EXPECT_GE(KorIndex(Wert("32")), 0);
}

TEST_F(Stapel3DTest, ArtwortMitByteE1) {
  std::string zeile = "M  3D Kanalme\xe1stab";
  std::string bytes = zeile + "\r\nNR3D  70  71  0,1  75\r\nE\r\n";
  const auto sta = job->Ordner() / "e1.sta";
  testsupport::DateiBytesSchreiben(sta, bytes);
  job->Abspielen(sta);
  EXPECT_EQ(Bemerkungen().back(), "Pneu");
  EXPECT_EQ(Bemerkungen().front(), "P1 dP   = 0.100");
}

// The 3D window writes every header with the NR3D line of its computation:
// a header without one (the line taken out, or run into the line before)
// is refused with the batch error message, nothing written, and the run
// ends before the next module.
TEST_F(Stapel3DTest, ModulOhneNr3DZeile) {
  Laufen({"M  3D Winkel", "C  nichts", "E  (Ende)", "EM  (Ende Modul  3D Winkel)",
          "M  3D Raumstrecke", "NR3D  10  20", "E"},
         {"Zeile: 3\rIm Modul fehlt der Satz NR3D"});
  EXPECT_TRUE(Bemerkungen().empty());
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  // A repeated header without its line, after one with its line: the same.
  TearDown();
  SetUp();
  Laufen({"M  3D Mitte", "NR3D  10  20  34", "M  3D Mitte", "C  Datei: x.kor", "E  (Ende)"},
         {"Zeile: 5\rIm Modul fehlt der Satz NR3D"});
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  EXPECT_LT(KorIndex(Wert("34")), 0);
}

// A module with a line the reader refuses (an NR3D line cut short, a "*"
// field, a line broken in two inside its last number or its keyword) is
// refused whole: the batch error message names the file and the line,
// nothing of the module is computed, stored or written, and the run ends
// (the next module is not run).
TEST_F(Stapel3DTest, FehlerhafteZeilenBeendenDenLauf) {
  struct Fall {
    std::vector<std::string> zeilen;  // in place of line 3
    int nummer;                       // the line refused
    const char* grund;
  };
  const std::vector<Fall> faelle = {
      {{"NR3D  10  20"}, 3, "Der Satz NR3D ist unvollst\xC3\xA4ndig"},
      {{"NR3D  10  *******  33"}, 3, "ist nicht lesbar"},
      // A line that lost its end: the next line's words run into it.
      {{"NR3D  10  20  33E  (Ende)"}, 3, "Der Satz NR3D hat 4 Felder, sein Aufbau nur 3"},
      {{"NR3D  10  20  33NR3D  10  20  36"}, 3, "Der Satz NR3D hat 6 Felder"},
      {{"NR3D  10  20  3", "3"}, 4, "Unbekannter Satz \"3\""},
      {{"NR", "3D  10  20  33"}, 3, "Unbekannter Satz \"NR\""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeilen[0]);
    TearDown();
    SetUp();
    std::vector<std::string> zeilen = {"M  3D Mitte", "NR3D  10  20  34"};
    zeilen.insert(zeilen.end(), f.zeilen.begin(), f.zeilen.end());
    for (const char* z : {"E", "M  3D Mitte", "NR3D  10  20  35", "E"}) zeilen.push_back(z);
    Laufen(zeilen, {"Zeile: " + std::to_string(f.nummer)});
    EXPECT_TRUE(Bemerkungen().empty());
    EXPECT_EQ(job->Bytes(job->Protokoll()), "");
    for (const char* p : {"3", "33", "34", "35"}) EXPECT_LT(KorIndex(Wert(p)), 0) << p;
    const auto m = job->Meldungen();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].rfind("Fehler aufgetreten im Stapel\r" + (job->Ordner() / "lauf.sta").string() +
                             "\rZeile: " + std::to_string(f.nummer) + "\r",
                         0),
              0u)
        << m[0];
    EXPECT_NE(m[0].find(f.grund), std::string::npos) << m[0];
  }
}

// The header's comment broken just before its "e": the line "e ..." is no
// end line but a line the module does not hold; the module is refused as
// every reader refuses it, 5000 not stored, nothing written.
TEST_F(Stapel3DTest, KommentarVorSeinemEGeteilt) {
  Laufen({"M  3D Mitte", "C  Quorvan", "e             15.03.2024   09:30",
          "C  Datei: /vermessung/auftrag.kor", "NR3D        10            20          5000",
          "E  (Ende)", "EM  (Ende Modul  3D Mitte)", "C ________________________"},
         {"Zeile: 3\rUnbekannter Satz \"e\""});
  EXPECT_LT(KorIndex(Wert("5000")), 0);
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
}

// A copy broken off inside the module's last NR3D line ("3" of "34"): the
// module is refused whole, the line before it not computed either.
TEST_F(Stapel3DTest, AbgebrocheneAbschrift) {
  const auto sta = job->Ordner() / "lauf.sta";
  testsupport::DateiBytesSchreiben(sta, "M  3D Mitte\r\nNR3D  10  20  33\r\nNR3D  10  20  3");
  EXPECT_EQ(job->Abspielen(sta, {"Zeile: 3\rDie Stapeldatei bricht hier ab"}), 0);
  EXPECT_FALSE(Stapel().StapelModus);
  for (const char* p : {"3", "33"}) EXPECT_LT(KorIndex(Wert(p)), 0) << p;
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
}

TEST_F(Stapel3DTest, UnbekannteArt) {
  Stapel().StapelZeilen = {"NR3D  10  20", "E"};
  Stapel().StapelPosition = 0;
  EXPECT_EQ(Stapel3DAusfuehrenModul("KUGEL"), -1);
  EXPECT_EQ(Stapel().StapelPosition, 0);
  EXPECT_EQ(job->Bytes(job->Protokoll()), "");
  EXPECT_EQ(Stapel3DAusfuehrenModul("RAUMSTRECKE"), -2);
  Stapel().StapelZeilen = {"NR3D  10  20"};
  Stapel().StapelPosition = 0;
  EXPECT_EQ(Stapel3DAusfuehrenModul("RAUMSTRECKE"), -3);
  Stapel().StapelZeilen = {"NR3D  10  20", "M  VR 19.70 Polare Punkte"};
  Stapel().StapelPosition = 0;
  EXPECT_EQ(Stapel3DAusfuehrenModul("RAUMSTRECKE"), -4);
  EXPECT_EQ(Stapel().StapelPosition, 1);
}

TEST_F(Stapel3DTest, FehlenderPunktAbgebrochen) {
  LaufenMitDialog({"M  3D Raumstrecke", "NR3D  10  77", "NR3D  10  20", "E"}, [this] {
    job->h.expectModal<QxarvoPunktEditor>(
        [](QxarvoPunktEditor& e) { ui::user::click(e.EditorCancel); });
  });
  EXPECT_EQ(Bemerkungen(), (std::vector<std::string>{"P1 dH   = 5.000", "P2 dS   =13.000"}));
}

}  // namespace
