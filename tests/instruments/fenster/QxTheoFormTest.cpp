// The instrument window as a surveyor works it: settings, reception on the
// (headless) serial port without a waiting window, the raw-data file, the
// reduction check, the dispatch into a waiting free-stationing window, code
// blocks, the three-observation construction, emulation, bad input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../graphics/GrafikTestHilfe.h"
#include "Fenstertest.h"
#include "Theotest.h"
#include "instruments/fenster/QxTheoForm.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;

namespace {

using theotest::Empfaenger;

// Point 1001 at (4512.345, 5678.901), millimetres.
const std::string kPunkt = "110001+00001001 81..00+04512345 82..00+05678901 \r\n";
// Point 12: Hz 50, V 100, slope distance 10 m (0.01 mm), code 23.
const std::string kMessung =
    "110001+00000012 21.322+05000000 22.322+10000000 31..08+01000000 71....+00000023 \r\n";

class Theo : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove(Programmordner() / "0751003.gsi");
    job.Registrieren<QxTheoForm>("QxTheoForm");
  }
  void TearDown() override {
    EXPECT_TRUE(job.h.failures().empty());
    EXPECT_TRUE(job.h.scriptDone()) << job.h.pendingSteps();
  }
  // The menu item is hidden in the main window's design; shown here, it
  // opens the window without a waiting window.
  QxTheoForm& Oeffnen() {
    job.haupt().MenüDateiTheo.setVisible(true);
    job.haupt().MenüDateiTheo.setEnabled(true);
    Opt().PunktuebernahmeAktiv = true;  // left by a computation window
    return job.Oeffnen<QxTheoForm>(job.haupt().MenüDateiTheo);
  }
  fs::path Roh() const { return job.Ordner() / "qxtheo.gsi"; }
  std::string RohBytes() const { return fenstertest::Auftrag::Bytes(Roh()); }
  Empfaenger& Wartend(int feld) {
    auto e = ui::open<Empfaenger>();
    empfaenger = e;
    Opt().AufrufendesFormular = "QxFStatForm";
    Opt().PunktuebernahmeAktiv = true;
    Opt().AktivesEingabefeld = feld;
    return *e;
  }
  fenstertest::Auftrag job;
  theotest::Umgebung umgebung{job};
  std::shared_ptr<Empfaenger> empfaenger;
};

TEST_F(Theo, LadenOhneIni) {
  QxTheoForm& f = Oeffnen();
  EXPECT_EQ(f.caption(), "Quorvane TheoForm");
  EXPECT_EQ(f.QxTheoBaudrate.text(), "9600");
  EXPECT_EQ(f.QxTheoParität.text(), "N");
  EXPECT_EQ(f.QxTheoDatenbit.text(), "8");
  EXPECT_EQ(f.QxTheoStopbits.text(), "1");
  EXPECT_EQ(f.QxTheoReduktion.listIndex(), 0);
  EXPECT_EQ(f.QxTheoReduktion.text(), "keine Reduktion");
  EXPECT_EQ(f.port(), 2);
  EXPECT_EQ(f.QxTheoRohdatendatei.caption(), (job.Ordner() / "qxtheo.gsi").string());
  EXPECT_EQ(f.QxTheoStatus.caption(), "Keine Verbindung");
  EXPECT_FALSE(f.QxTheoIO(0).visible());
  EXPECT_FALSE(f.QxTheoIO(2).visible());
  EXPECT_EQ(f.QxTheoIO(1).caption(), "Empfangen  COM1");
  EXPECT_EQ(f.QxTheoIO(3).caption(), "Empfangen   COM2");
  EXPECT_EQ(f.QxTheoIO(4).caption(), "Emulation        1 Zeile");
  EXPECT_EQ(f.QxTheoIO(5).caption(), "Zeile überlesen");
  EXPECT_EQ(f.QxTheoBaudrate.listCount(), 4);
  EXPECT_EQ(f.QxTheoBaudrate.list(0), "19200");
  EXPECT_EQ(f.QxTheoParität.list(2), "O");
  EXPECT_EQ(f.QxTheoReduktion.list(2), "Reduktion auf optische Punkte");
  EXPECT_EQ(f.QxTheoText(6).caption(),
            "Wichtig: muß nach jedem Ausschalten im Gerät wieder neu gesetzt werden !");
  // The menu opened it without a waiting window.
  EXPECT_FALSE(Opt().PunktuebernahmeAktiv);
}

TEST_F(Theo, LadenAusIniUndVoreinstellungen) {
  ASSERT_EQ(OptTheodolitSchreiben(1, "4800,E,7,2", (job.Ordner() / "r.gre").string(), 2), 0);
  QxTheoForm& f = Oeffnen();
  EXPECT_EQ(f.port(), 1);
  EXPECT_EQ(f.QxTheoBaudrate.text(), "4800");
  EXPECT_EQ(f.QxTheoParität.text(), "E");
  EXPECT_EQ(f.QxTheoDatenbit.text(), "7");
  EXPECT_EQ(f.QxTheoStopbits.text(), "2");
  EXPECT_EQ(f.QxTheoReduktion.listIndex(), 2);
  EXPECT_EQ(f.QxTheoRohdatendatei.caption(), (job.Ordner() / "r.gre").string());
  ui::user::click(f.QxTheoStandard(1));
  EXPECT_EQ(f.QxTheoBaudrate.text() + f.QxTheoParität.text() + f.QxTheoDatenbit.text() +
                f.QxTheoStopbits.text(),
            "9600E71");
  ui::user::click(f.QxTheoStandard(0));
  EXPECT_EQ(f.QxTheoBaudrate.text() + f.QxTheoParität.text() + f.QxTheoDatenbit.text() +
                f.QxTheoStopbits.text(),
            "9600N81");
  // Choosing a reduction writes the INI at once.
  ui::user::choose(f.QxTheoReduktion, 1);
  int port = 0, red = -1;
  std::string s, roh;
  ASSERT_EQ(OptTheodolitLesen(port, s, roh, red), 0);
  EXPECT_EQ(red, 1);
  EXPECT_EQ(s, "4800,E,7,2");  // the settings are taken at the next reception
}

TEST_F(Theo, RohdatendateiWaehlen) {
  QxTheoForm& f = Oeffnen();
  const std::string neu = (job.Ordner() / "neu.gre").string();
  job.h.answerFile({neu});
  ui::user::click(f.QxRohdatendateiÄndern);
  ASSERT_EQ(job.h.fileRequests().size(), 1U);
  EXPECT_EQ(job.h.fileRequests()[0].title, "Rohdatendatei");
  EXPECT_EQ(f.QxTheoRohdatendatei.caption(), neu);
  int port = 0, red = -1;
  std::string s, roh;
  ASSERT_EQ(OptTheodolitLesen(port, s, roh, red), 0);
  EXPECT_EQ(roh, neu);
}

TEST_F(Theo, EmpfangOhneWartendesFenster) {
  QxTheoForm& f = Oeffnen();
  ui::user::click(f.QxTheoIO(1));
  EXPECT_TRUE(job.h.serialOpen());
  EXPECT_EQ(job.h.serialDevice(), "/dev/ttyS0");
  EXPECT_EQ(job.h.serialSettings(), (ui::SerialSettings{9600, 'N', 8, 1}));
  EXPECT_EQ(f.QxTheoStatus.caption(), "Verbindung geöffnet");
  for (int i = 0; i <= 3; ++i) EXPECT_FALSE(f.QxTheoIO(i).enabled()) << i;
  EXPECT_FALSE(f.QxTheoBaudrate.enabled());
  EXPECT_FALSE(f.QxTheoStandard(0).enabled());
  EXPECT_TRUE(f.QxTheoIO(4).enabled());
  const int vorher = Kor().KorAnzahl();
  // Split inside the word 81: nothing happens before the LF.
  job.h.serialReceive(kPunkt.substr(0, 20));
  EXPECT_EQ(Kor().KorAnzahl(), vorher);
  EXPECT_EQ(RohBytes(), "");
  job.h.serialReceive(kPunkt.substr(20));
  ASSERT_EQ(Kor().KorAnzahl(), vorher + 1);
  const int k = KorIndex(Wert("1001"));
  ASSERT_GE(k, 0);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(k), 4512.345);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(k), 5678.901);
  EXPECT_EQ(Kor().KorSymbol(k), "01");
  EXPECT_EQ(RohBytes(), kPunkt);
  EXPECT_EQ(f.QxTheoRohdatenzeile.caption(), kPunkt.substr(0, kPunkt.size() - 2));
  // Still receiving.
  EXPECT_TRUE(job.h.serialOpen());
  // Two lines in one chunk: two points, in order.
  const std::string zwei =
      "110001+00001002 81..00+00001000 82..00+00002000 \r\n"
      "110002+00001003 81..00+00003000 82..00+00004000 83..00+00000500 \r\n";
  job.h.serialReceive(zwei);
  ASSERT_GE(KorIndex(Wert("1002")), 0);
  ASSERT_GE(KorIndex(Wert("1003")), 0);
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(KorIndex(Wert("1003"))), 0.5);
  EXPECT_EQ(RohBytes(), kPunkt + zwei);
  // Stop while waiting: the port closes.
  ui::user::click(f.QxTheoStop);
  EXPECT_FALSE(job.h.serialOpen());
  EXPECT_EQ(f.QxTheoStatus.caption(), "keine Verbindung");
  EXPECT_TRUE(f.QxTheoIO(1).enabled());
  EXPECT_TRUE(f.QxTheoIO(3).enabled());
  EXPECT_TRUE(f.QxTheoBaudrate.enabled());
  EXPECT_TRUE(f.QxTheoStandard(1).enabled());
}

// A station line (84/85/86, no 81/82/83) received with no window waiting
// becomes the point 0.5 at (1.000, 2.000) with the height of word 86, 0.300;
// a point number -12A keeps its minus sign. A line whose first word 83 is
// marked "not measured" and a later one holds 0.700 gives the point that
// height, the one the GSI reader takes.
TEST_F(Theo, StationszeileMitHoeheUndNummerMitVorzeichen) {
  QxTheoForm& f = Oeffnen();
  ui::user::click(f.QxTheoIO(1));
  job.h.serialReceive(
      "110010+000000.5 84..00+00001000 85..00+00002000 86..00+00000300 88..10+00001550 "
      "87..10+00001300 \r\n");
  job.h.serialReceive("110011-0000012A 81..00+00003000 82..00+00004000 \r\n");
  job.h.serialReceive(
      "110012+00001004 81..00+00005000 82..00+00006000 83..00+-------- 83..00+00000700 \r\n");
  const int h = KorIndex(Wert("1004"));
  ASSERT_GE(h, 0);
  EXPECT_EQ(Kor().KorHoehe(h), 0.7);
  const int k = KorIndex(Wert("0.5"));
  ASSERT_GE(k, 0);
  EXPECT_EQ(Kor().KorRechts(k), 1.0);
  EXPECT_EQ(Kor().KorHoch(k), 2.0);
  EXPECT_EQ(Kor().KorHoehe(k), 0.3);
  const int m = KorIndex(Wert("-12A"));
  ASSERT_GE(m, 0);
  EXPECT_EQ(Kor().KorRechts(m), 3.0);
  ui::user::click(f.QxTheoStop);
}

// A point received with no window waiting is drawn at once, in blue: its
// number at (4512.345, 5678.901), in a picture of 1000 m from (4000, 5000)
// at 10 twips per metre, stands at x 5123.45 and 10000 - 6789.01 = 3210.99
// from the top. The mark is drawn, not registered. (The job holds a point
// already: the first point of an empty job fits the picture anew.)
TEST_F(Theo, EmpfangenerPunktSofortBlauGezeichnet) {
  Einstellungen().OptGrafikfenster = false;
  Kor().PunktAnhaengen("1", 4100, 5100, 0.0, "", Punktattribute{});
  grafiktest::Aufzeichnung bild;
  grafiktest::ZeichnenIn(bild, 1000.0);
  struct Zuruecksetzen {
    ~Zuruecksetzen() { grafik::ZeichenflaecheSetzen(nullptr); }
  } zuruecksetzen;
  Grafik().GrafikLinks = 4000;
  Grafik().GrafikUnten = 5000;
  QxTheoForm& f = Oeffnen();
  ui::user::click(f.QxTheoIO(1));
  const std::size_t vorher = bild.zuege.size();
  job.h.serialReceive(kPunkt);
  ASSERT_GE(KorIndex(Wert("1001")), 0);
  ASSERT_GT(bild.zuege.size(), vorher);
  for (std::size_t i = vorher; i < bild.zuege.size(); ++i)
    EXPECT_EQ(bild.zuege[i].farbe, kGrafikBlau) << i;
  const auto texte = bild.nur(grafiktest::Zug::Art::Text);
  ASSERT_EQ(texte.size(), 1U);
  EXPECT_EQ(texte[0].text, "1001");
  EXPECT_NEAR(texte[0].x1, 5123.45, 1e-6);
  EXPECT_NEAR(texte[0].y1, 3210.99, 1e-6);
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
  ui::user::click(f.QxTheoStop);
}

TEST_F(Theo, ZeilenendenUndBeobachtungen) {
  QxTheoForm& f = Oeffnen();
  ui::user::click(f.QxTheoIO(3));
  EXPECT_EQ(job.h.serialDevice(), "/dev/ttyUSB0");
  const int vorher = Kor().KorAnzahl();
  // "?" CR LF: the three characters go, CR LF comes back in the file.
  job.h.serialReceive("110001+00002001 81..00+00001000 82..00+00002000 ?\r\n");
  // A lone LF: not written, nothing stored.
  job.h.serialReceive("\n");
  // An observation without coordinates: raw file only, never a point at 0.
  job.h.serialReceive(kMessung);
  // "*" in a coordinate word and binary bytes: kept in the file, no point;
  // both lines named (they were passed over without a word).
  const std::string stern = "110001+00002002 81..00+0000**** 82..00+00002000 \r\n";
  const std::string binaer = std::string("11\0\x01\xff\xfe", 6) + "\r\n";
  job.h.answerMessage(kMeldungOK, "Punkt 2002: Fremdes Zeichen im Wort \"81..00+0000****\".");
  job.h.answerMessage(kMeldungOK,
                      "Die empfangene Zeile kann nicht ganz gelesen werden und wird nicht "
                      "verarbeitet:\r11");
  job.h.serialReceive(stern + binaer);
  // A line ending in LF alone is written unchanged.
  const std::string nurLf = "110001+00002003 81..00+00001000 82..00+00002000 \n";
  job.h.serialReceive(nurLf);
  EXPECT_EQ(RohBytes(), "110001+00002001 81..00+00001000 82..00+00002000 \r\n" + kMessung + stern +
                            binaer + nurLf);
  EXPECT_EQ(Kor().KorAnzahl(), vorher + 2);
  EXPECT_GE(KorIndex(Wert("2001")), 0);
  EXPECT_GE(KorIndex(Wert("2003")), 0);
  EXPECT_LT(KorIndex(Wert("12")), 0);
  EXPECT_LT(KorIndex(Wert("2002")), 0);
}

// An instrument set to end its lines with CR alone, or LF alone: each line
// is taken when its end arrives, a CR LF split between two chunks is one line
// end. In the raw-data file a line keeps its own end, a lone CR completed
// to CR LF. (Only LF ended a line: a CR-only transfer stayed in the buffer
// and was thrown away at "Stop", no point and no raw-data line.)
TEST_F(Theo, ZeilenendenCrLfUndCrLf) {
  QxTheoForm& f = Oeffnen();
  ui::user::click(f.QxTheoIO(1));
  const auto punkt = [](int nr, int hoch) {
    return "110001+0000" + std::to_string(nr) + " 81..00+00001000 82..00+0000" +
           std::to_string(hoch) + " ";
  };
  // CR only, 1001 to 1003 in chunks that end after a CR and inside a line.
  job.h.serialReceive(punkt(1001, 2000) + "\r" + punkt(1002, 3000) + "\r");
  job.h.serialReceive(punkt(1003, 4000).substr(0, 20));
  job.h.serialReceive(punkt(1003, 4000).substr(20) + "\r");
  // CR LF split after the CR: one line end, no empty line between.
  job.h.serialReceive(punkt(1004, 5000) + "\r");
  job.h.serialReceive("\n" + punkt(1005, 6000) + "\r\n");
  // LF only.
  job.h.serialReceive(punkt(1006, 7000) + "\n" + punkt(1007, 8000) + "\n");
  const double hoch[] = {2, 3, 4, 5, 6, 7, 8};
  for (int i = 0; i < 7; ++i) {
    const int k = KorIndex(Wert(std::to_string(1001 + i)));
    ASSERT_GE(k, 0) << 1001 + i;
    EXPECT_DOUBLE_EQ(Kor().KorHoch(k), hoch[i]) << 1001 + i;
  }
  EXPECT_EQ(RohBytes(), punkt(1001, 2000) + "\r\n" + punkt(1002, 3000) + "\r\n" +
                            punkt(1003, 4000) + "\r\n" + punkt(1004, 5000) + "\r\n" +
                            punkt(1005, 6000) + "\r\n" + punkt(1006, 7000) + "\n" +
                            punkt(1007, 8000) + "\n");
  EXPECT_TRUE(job.h.serialOpen());
  ui::user::click(f.QxTheoStop);
}

// When a reception ends ("Stop", "Ende", the instrument unplugged), a last
// line that came without its end is taken when it is whole (point 2001 at
// Hochwert 2.000), else it stays in the raw-data file as it came and the
// message names it with what it holds; its values go nowhere. (Both were
// thrown away without a word.)
TEST_F(Theo, LetzteZeileOhneEndeBeimBeenden) {
  const std::string ganz = "110001+00002001 81..00+00001000 82..00+00002000 ";
  const std::string halb = "110002+00002002 81..00+00001000 82..00+0000";
  const std::string meldung =
      "Die letzte Zeile vom Gerät kam ohne Zeilenende und ist nicht vollständig:\r" + halb +
      "\rPunkt 2002: Unvollständiges Wort \"82..00+0000\": die Zeile endet mitten im Wort."
      "\rSie steht in der Rohdatendatei, wird aber nicht ausgewertet.";
  const std::string ausfall = "Die Verbindung über die serielle Schnittstelle ist abgebrochen.";
  for (const char* weg : {"Stop", "Ende", "Ausfall"}) {
    for (const bool vollstaendig : {true, false}) {
      SCOPED_TRACE(std::string(weg) + (vollstaendig ? ", ganz" : ", abgebrochen"));
      fs::remove(Roh());
      if (Kor().KorAnzahl() > 0) KorBereichLoeschen(0, Kor().KorAnzahl() - 1);
      QxTheoForm& f = Oeffnen();
      ui::user::click(f.QxTheoIO(1));
      job.h.serialReceive(kPunkt);
      job.h.serialReceive(vollstaendig ? ganz : halb);
      EXPECT_LT(KorIndex(Wert("2001")), 0);
      if (!vollstaendig) job.h.answerMessage(kMeldungOK, meldung);
      if (std::string(weg) == "Stop") {
        ui::user::click(f.QxTheoStop);
      } else if (std::string(weg) == "Ende") {
        ui::user::click(f.QxTheoEnde);
      } else {
        job.h.answerMessage(kMeldungOK, ausfall);
        job.h.serialFail(ausfall);
      }
      EXPECT_FALSE(job.h.serialOpen());
      EXPECT_EQ(RohBytes(), kPunkt + (vollstaendig ? ganz : halb) + "\r\n");
      EXPECT_GE(KorIndex(Wert("1001")), 0);
      const int k = KorIndex(Wert("2001"));
      if (vollstaendig) {
        ASSERT_GE(k, 0);
        EXPECT_DOUBLE_EQ(Kor().KorHoch(k), 2.0);
      }
      EXPECT_LT(KorIndex(Wert("2002")), 0);
      if (f.isLoaded()) ui::user::click(f.QxTheoEnde);
    }
  }
}

// A last line without its end is taken only when it has the words of a
// line that came whole before it: the transfer may have broken off after
// any of its words. (A coordinate line stopped after its Hochwert word gave
// its point with height 0.000, 101.600 sent.) Else it stays in the raw-data
// file, named with the words it lacks, or with the words no line had.
TEST_F(Theo, LetzteZeileOhneEndeNurMitDenWoerternGanzerZeilen) {
  const std::string mitHoehe = "110001+00001001 81..00+04512345 82..00+05678901 83..00+00101500 ";
  const std::string ohneHoehe = "110002+00001002 81..00+04512400 82..00+05678950 ";
  const std::string ganz = ohneHoehe + "83..00+00101600 ";
  const std::string code = "410003+00000061 42....+00001500 43....+00001300 ";
  const std::string kopf =
      "Die letzte Zeile vom Gerät kam ohne Zeilenende und ist nicht als vollständig zu erkennen:\r";
  const std::string fuss = "\rSie steht in der Rohdatendatei, wird aber nicht ausgewertet.";
  struct Fall {
    const char* name;
    std::vector<std::string> vorher;  // lines with their end
    std::string letzte;               // without its end
    std::string meldung;              // empty: taken
  } faelle[] = {
      {"nach dem Hochwert", {mitHoehe}, ohneHoehe,
       kopf + ohneHoehe + "\rPunkt 1002: ihr fehlen die Wörter 83, die die ganzen Zeilen davor "
                          "hatten." + fuss},
      {"ganz", {mitHoehe}, ganz, ""},
      {"erste Zeile", {}, ganz,
       kopf + ganz +
           "\rPunkt 1002: ohne Zeilenende ist nicht zu erkennen, ob ihr Wörter fehlen (keine "
           "Zeile mit den Wörtern 11 81 82 83 kam vorher ganz)." + fuss},
      {"Codeblock", {mitHoehe}, code,
       kopf + code +
           "\rCodeblock 61: ohne Zeilenende ist nicht zu erkennen, ob ihr Wörter fehlen (keine "
           "Zeile mit den Wörtern 41=61 42 43 kam vorher ganz)." + fuss},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    fs::remove(Roh());
    if (Kor().KorAnzahl() > 0) KorBereichLoeschen(0, Kor().KorAnzahl() - 1);
    QxTheoForm& f = Oeffnen();  // afresh: no line came whole yet
    ui::user::click(f.QxTheoIO(1));
    std::string roh;
    for (const std::string& z : fall.vorher) {
      job.h.serialReceive(z + "\r\n");
      roh += z + "\r\n";
    }
    job.h.serialReceive(fall.letzte);
    if (!fall.meldung.empty()) job.h.answerMessage(kMeldungOK, fall.meldung);
    ui::user::click(f.QxTheoStop);
    EXPECT_EQ(RohBytes(), roh + fall.letzte + "\r\n");
    const int k = KorIndex(Wert("1002"));
    if (fall.meldung.empty()) {
      ASSERT_GE(k, 0);
      EXPECT_DOUBLE_EQ(Kor().KorHoehe(k), 101.6);
    } else {
      EXPECT_LT(k, 0);
    }
    ui::user::click(f.QxTheoEnde);
  }
}

// A received line that the file readers refuse is named and goes nowhere:
// one whose first word lost a character or has a letter for a digit (it
// was passed over without a word, as no line of a kind the window takes),
// and a GSI-16 line, which the window reads no more than the measurement
// reader of the free stationing does. So is a point number with a blank
// between its digits, which no point of the store can have.
TEST_F(Theo, BeschaedigterZeilenanfangUndGsi16WerdenGenannt) {
  QxTheoForm& f = Oeffnen();
  Empfaenger& e = Wartend(10);
  ui::user::click(f.QxTheoIO(1));
  const std::string kopf =
      "Die empfangene Zeile kann nicht ganz gelesen werden und wird nicht verarbeitet:\r";
  struct Fall {
    bool empfaenger;
    std::string zeile;
    std::string grund;
  } faelle[] = {
      {false, "10001+00001002 81..00+04512400 82..00+05678950 83..00+00101600 ",
       "Zeile mit GSI-Wörtern, die nicht mit dem Wort 11 oder 41 beginnt: \"10001+00001002 "
       "81..00+04512400 82..00+05\"."},
      {true, "1l0001+00000012 21.322+05000000 22.322+10000000 31..08+01000000 ",
       "Zeile mit GSI-Wörtern, die nicht mit dem Wort 11 oder 41 beginnt: \"1l0001+00000012 "
       "21.322+05000000 22.322+1\"."},
      {false, "*110003+0000000000001003 81..00+0000000004512345 82..00+0000000005678901 ",
       "GSI-16-Zeile: das Fenster liest nur GSI-8-Zeilen (am Gerät einstellen)."},
      // A digit of the point number turned into a blank: after the zeros
      // that fill the field the readers refuse it (the text " 001" made
      // point 1); between two digits it is a text "1 01" the readers keep,
      // which no point of the store can have.
      {false, "110004+0000 001 81..00+04512345 82..00+05678901 ",
       "Meßzeile: Leer- oder Tabulatorzeichen im Datenfeld des Wortes \"110004+0000 001\"."},
      {false, "110005+00001 01 81..00+04512345 82..00+05678901 ",
       "Punkt \"1 01\": Leerzeichen oder Tabulator in der Punktnummer (Wort 11)."},
  };
  const int vorher = Kor().KorAnzahl();
  std::string roh;
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.zeile);
    Opt().PunktuebernahmeAktiv = fall.empfaenger;
    job.h.answerMessage(kMeldungOK, kopf + fall.zeile + "\r" + fall.grund);
    job.h.serialReceive(fall.zeile + "\r\n");
    roh += fall.zeile + "\r\n";
    EXPECT_EQ(RohBytes(), roh);
  }
  EXPECT_EQ(Kor().KorAnzahl(), vorher);
  EXPECT_TRUE(e.log.empty());
  ui::user::click(f.QxTheoStop);
}

TEST_F(Theo, LangeZeileOhneZeilenende) {
  QxTheoForm& f = Oeffnen();
  ui::user::click(f.QxTheoIO(1));
  const std::string block(QxTheoForm::kPuffergrenze / 4, 'A');
  job.h.answerMessage(kMeldungOK, "ohne Zeilenende");
  std::string alles;
  for (int i = 0; i < 16; ++i) {  // 1 MB without LF, one message
    job.h.serialReceive(block);
    alles += block;
  }
  job.h.serialReceive("B\r\n");
  alles += "B\r\n";
  EXPECT_EQ(RohBytes(), alles);
  EXPECT_TRUE(job.h.serialOpen());
  job.h.serialReceive(kPunkt);
  EXPECT_GE(KorIndex(Wert("1001")), 0);
}

TEST_F(Theo, OeffnenScheitertUndAusfall) {
  QxTheoForm& f = Oeffnen();
  job.h.serialRefuseOpen(
      "Die serielle Schnittstelle /dev/ttyS0 kann nicht geöffnet werden:\r"
      "Das Gerät existiert nicht.");
  job.h.answerMessage(kMeldungOK, "/dev/ttyS0");
  ui::user::click(f.QxTheoIO(1));
  EXPECT_FALSE(job.h.serialOpen());
  EXPECT_EQ(f.QxTheoStatus.caption(), "keine Verbindung");
  EXPECT_TRUE(f.QxTheoIO(1).enabled());
  EXPECT_TRUE(f.QxTheoBaudrate.enabled());
  // The instrument unplugged during a reception: message, port closed,
  // port buttons back.
  job.h.serialRefuseOpen("");
  ui::user::click(f.QxTheoIO(1));
  ASSERT_TRUE(job.h.serialOpen());
  job.h.answerMessage(kMeldungOK, "abgebrochen");
  job.h.serialFail("Die Verbindung über die serielle Schnittstelle /dev/ttyS0 ist abgebrochen:");
  EXPECT_FALSE(f.empfangAktiv());
  EXPECT_EQ(f.QxTheoStatus.caption(), "keine Verbindung");
  EXPECT_TRUE(f.QxTheoIO(1).enabled());
  EXPECT_TRUE(f.QxTheoIO(3).enabled());
  // Settings the port cannot take: message, no port opened.
  f.QxTheoBaudrate.setText("schnell");
  const int geoeffnet = job.h.serialOpens();
  job.h.answerMessage(kMeldungOK, "Baudrate");
  ui::user::click(f.QxTheoIO(1));
  EXPECT_EQ(job.h.serialOpens(), geoeffnet);
}

TEST_F(Theo, RohdatendateiNichtBeschreibbar) {
  ASSERT_EQ(OptTheodolitSchreiben(2, "9600,N,8,1", (job.Ordner() / "fehlt" / "x.gsi").string(), 0),
            0);
  QxTheoForm& f = Oeffnen();
  ui::user::click(f.QxTheoIO(3));
  job.h.answerMessage(kMeldungOK, "kann nicht geöffnet werden !");
  job.h.serialReceive(kPunkt);
  EXPECT_FALSE(job.h.serialOpen());
  EXPECT_EQ(f.QxTheoStatus.caption(), "keine Verbindung");
  EXPECT_TRUE(f.QxTheoIO(3).enabled());
  EXPECT_LT(KorIndex(Wert("1001")), 0);
  const auto& m = job.h.messages().back().message.text;
  EXPECT_EQ(m, "Rohdatendatei\r" + (job.Ordner() / "fehlt" / "x.gsi").string() +
                   "\rkann nicht geöffnet werden !\rÜberprüfen Sie, ob das Verzeichnis existiert, "
                   "\rund die Schreibrechte !");
}

// The raw-data file keeps every line as the instrument sent it, its code
// word included; the reduction acts on the observation handed to the
// waiting window only. (The file held the reduced line without its code
// word, and no line the instrument had reduced itself: the field codes were
// lost for good.)
TEST_F(Theo, Reduktionspruefung) {
  ASSERT_EQ(OptTheodolitSchreiben(2, "9600,N,8,1", Roh().string(), 1), 0);
  QxTheoForm& f = Oeffnen();
  Empfaenger& e = Wartend(20);
  ui::user::click(f.QxTheoIO(3));
  // Mode 1, q 0.087, V 100, s 10: the window gets V 100 - atan(0.0087) =
  // 99.44615 gon and s = sqrt(10^2 + 0.087^2) = 10.00038 m; the file gets
  // the line with its code 23.
  job.h.serialReceive(kMessung);
  EXPECT_EQ(RohBytes(), kMessung);
  EXPECT_EQ(f.QxTheoRohdatenzeile.caption(), kMessung.substr(0, kMessung.size() - 2));
  EXPECT_EQ(e.log, std::vector<std::string>{"Polar 12| 50.0000| 99.4462|10.000||01|"});
  // Already reduced in the instrument (marker 8): critical message; the line
  // stays in the file as received and goes nowhere.
  const std::string schon = "110001+00000013 21.322+05000000 22.322+10000000 31..88+01000038 \r\n";
  job.h.answerMessage(kMeldungOK, "Fehler: Rohdaten bereits im Gerät reduziert !");
  job.h.serialReceive(schon);
  EXPECT_EQ(RohBytes(), kMessung + schon);
  EXPECT_EQ(e.log.size(), 1U);
  EXPECT_EQ(job.h.messages().back().message.titel, "Quorvane");
  EXPECT_EQ(job.h.messages().back().message.symbol, MeldungsSymbol::Fehler);
  // Mode 0: the warning once per click, every line processed as received.
  ui::user::click(f.QxTheoStop);
  ui::user::choose(f.QxTheoReduktion, 0);
  ui::user::click(f.QxTheoIO(3));
  const std::string reduziert =
      "110001+00000014 21.322+05000000 22.322+10000000 31..88+01000038 \r\n";
  job.h.answerMessage(kMeldungOK, "Achtung: Rohdaten werden im Gerät reduziert !");
  job.h.serialReceive(reduziert + reduziert);
  EXPECT_EQ(RohBytes(), kMessung + schon + reduziert + reduziert);
  EXPECT_EQ(job.h.messages().back().message.symbol, MeldungsSymbol::Information);
  EXPECT_EQ(e.log.size(), 3U);
  EXPECT_EQ(e.log.back(), "Polar 14| 50.0000|100.0000|10.000||01|");
}

TEST_F(Theo, Zuteilung) {
  QxTheoForm& f = Oeffnen();
  Empfaenger& e = Wartend(1);
  ui::user::click(f.QxTheoIO(3));
  // Field 1 without instrument height: the message; with it: the station.
  job.h.answerMessage(kMeldungOK, "Standpunktnummer und Instr.- / Refl.- Höhe");
  job.h.serialReceive(kMessung);
  job.h.serialReceive("110001+00000500 87..00+00001300 88..00+00001500 \r\n");
  // Field 10: the connection grid; no reflector height in the line: the
  // default (empty yet).
  Opt().AktivesEingabefeld = 10;
  job.h.serialReceive(kMessung);
  // Code 50 sets the default reflector height, field 20 takes it with the
  // point code and the line mark.
  job.h.serialReceive("410001+00000050 42....+00001750 \r\n");
  job.h.serialReceive("410002+00000123 \r\n");
  job.h.serialReceive("410003+00000701 \r\n");
  Opt().AktivesEingabefeld = 20;
  job.h.serialReceive(kMessung);
  // 30 and 31: numbers only typed or picked.
  for (int feld : {30, 31}) {
    Opt().AktivesEingabefeld = feld;
    job.h.answerMessage(kMeldungOK, "Punktnummerneingabe nur manuell oder aus der Grafik !");
    job.h.serialReceive(kMessung);
  }
  Opt().AktivesEingabefeld = 32;
  job.h.serialReceive("410004+00000105 \r\n");
  job.h.serialReceive(kMessung);
  // 2 (instrument height focused): no grid field.
  Opt().AktivesEingabefeld = 2;
  job.h.answerMessage(kMeldungOK, "Sie müssen sich in einem Gitterfeld befinden !");
  job.h.serialReceive(kMessung);
  EXPECT_EQ(e.log, (std::vector<std::string>{
                       "Standpunkt 500|1.500|1.300",
                       "Anschluss 12| 50.0000|100.0000|10.000|",
                       "Reflh 1.750",
                       "Symbol 23",
                       "Linie Linie",
                       "Polar 12| 50.0000|100.0000|10.000|1.750|23|L",
                       "Symbol 05",
                       "Schnur 12| 50.0000|100.0000|10.000|05",
                   }));
  // Nothing went into the store.
  EXPECT_LT(KorIndex(Wert("12")), 0);
  EXPECT_EQ(f.TheoVorgabe()[0], "05");
}

// A line received cut inside a word (the transfer broke off) stays in the
// raw-data file and goes nowhere, with a message naming it: the cut point
// was stored at Hochwert 0, the cut observation went into the connection
// grid with the slope distance 0, the cut code block was passed over. The
// same lines whole are taken.
TEST_F(Theo, AbgeschnitteneZeileWirdNichtVerarbeitet) {
  QxTheoForm& f = Oeffnen();
  Empfaenger& e = Wartend(10);
  ui::user::click(f.QxTheoIO(3));
  struct Fall {
    const char* name;
    std::string zeile;  // cut, without its line end
    std::string meldung;
    bool empfaenger;  // handed to the waiting window (else: stored as a point)
  } faelle[] = {
      {"Punkt in Wort 82", kPunkt.substr(0, 40),
       "Die empfangene Zeile kann nicht ganz gelesen werden und wird nicht verarbeitet:\r" +
           kPunkt.substr(0, 40) +
           "\rPunkt 1001: Unvollständiges Wort \"82..00+0\": die Zeile endet mitten im Wort.",
       false},
      {"Messung in der Strecke", kMessung.substr(0, 57),
       "Punkt 12: Unvollständiges Wort \"31..08+01\"", true},
      {"Codeblock 50", "410001+00000050 42....+0000",
       "Codeblock: Unvollständiges Wort \"42....+0000\"", true},
      // Cut after its Rechtswert: stored at Hochwert 0.
      {"Punkt nach Wort 81", kPunkt.substr(0, 32),
       "Die empfangene Zeile wird nicht als Punkt gespeichert:\r" + kPunkt.substr(0, 32) +
           "\rPunkt 1001: Rechtswert ohne Hochwert.",
       false},
  };
  std::string roh;
  const int vorher = Kor().KorAnzahl();
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Opt().PunktuebernahmeAktiv = fall.empfaenger;
    job.h.answerMessage(kMeldungOK, fall.meldung);
    job.h.serialReceive(fall.zeile + "\r\n");
    roh += fall.zeile + "\r\n";
    EXPECT_EQ(RohBytes(), roh);
  }
  EXPECT_EQ(Kor().KorAnzahl(), vorher);
  EXPECT_TRUE(e.log.empty());
  // Whole: the point is stored, the reflector height and the observation handed.
  Opt().PunktuebernahmeAktiv = false;
  job.h.serialReceive(kPunkt);
  EXPECT_GE(KorIndex(Wert("1001")), 0);
  Opt().PunktuebernahmeAktiv = true;
  job.h.serialReceive("410001+00000050 42....+00001750 \r\n");
  job.h.serialReceive(kMessung);
  EXPECT_EQ(e.log, (std::vector<std::string>{"Reflh 1.750",
                                             "Anschluss 12| 50.0000|100.0000|10.000|1.750"}));
}

TEST_F(Theo, Codebloecke) {
  QxTheoForm& f = Oeffnen();
  Empfaenger& e = Wartend(10);
  ui::user::click(f.QxTheoIO(1));
  // 61 with three words: instrument and reflector height, then Enter in the
  // receiving window; with two words the reflector height given before stays.
  job.h.serialReceive("410001+00000061 42....+00001600 43....+00001200 \r\n");
  job.h.serialReceive("410002+00000061 42....+00001450 \r\n");
  // 60: a new station; a station number with letters keeps its text.
  job.h.serialReceive("410003+00000060 42....+00000777 \r\n");
  job.h.serialReceive("410003+00000060 42....+0000BP04 \r\n");
  // 731, 702, 734: line connection.
  job.h.serialReceive("410004+00000731 \r\n410005+00000702 \r\n");
  EXPECT_EQ(f.TheoVorgabe()[1], "");
  job.h.serialReceive("410006+00000731 \r\n410007+00000734 \r\n");
  // The station is computed: 60 and 61 give the message.
  e.frei = false;
  job.h.answerMessage(kMeldungOK, "Für neuen Standpunkt bitte Formular verlassen");
  job.h.serialReceive("410008+00000060 42....+00000778 \r\n");
  job.h.answerMessage(kMeldungOK, "Für neuen Standpunkt bitte Formular verlassen");
  job.h.serialReceive("410009+00000061 42....+00001600 43....+00001100 \r\n");
  EXPECT_EQ(e.log,
            (std::vector<std::string>{"Reflh 1.200", "Hoehen 1.600|1.200", "Reflh 1.200",
                                      "Hoehen 1.450|1.200", "Neu 777", "Neu BP04", "Linie Kreis",
                                      "Linie (keine)", "Linie Kreis", "Linie (keine)"}));
  EXPECT_EQ(f.TheoVorgabe()[2], "1.100");
}

TEST_F(Theo, GeradenschnittNachCode181) {
  QxTheoForm& f = Oeffnen();
  Empfaenger& e = Wartend(20);
  ui::user::click(f.QxTheoIO(1));
  // 181 with two words does nothing.
  job.h.serialReceive("410001+00000181 42....+00000001 \r\n");
  EXPECT_EQ(f.TheoSchnittZustand(), 0);
  job.h.serialReceive("410002+00000181 \r\n");
  EXPECT_EQ(f.TheoSchnittZustand(), 1);
  const std::string a = "110001+00000001 21.322+00000000 22.322+10000000 31..08+01000000 \r\n";
  const std::string b = "110002+00000002 21.322+35000000 22.322+10000000 31..08+01414214 \r\n";
  const std::string c = "110003+00000003 21.322+05000000 22.322+09000000 \r\n";
  job.h.serialReceive(a);
  EXPECT_EQ(f.QxTheoRohdatenzeile.caption(), "(" + a.substr(0, a.size() - 2) + ")");
  job.h.serialReceive(b);
  EXPECT_EQ(f.TheoSchnittZustand(), 3);
  job.h.serialReceive(c);
  EXPECT_EQ(f.TheoSchnittZustand(), 0);
  // Only the constructed line reaches the file and the window: 14.14214 m
  // horizontal, V 90 gon: 14.31842 m, marker 7.
  const std::string neu = "110003+00000003 21.322+05000000 22.322+09000000 31..70+00014318 ";
  EXPECT_EQ(RohBytes(), "410001+00000181 42....+00000001 \r\n410002+00000181 \r\n" + neu + "\r\n");
  ASSERT_EQ(e.log.size(), 1U);
  EXPECT_EQ(e.log[0], "Polar 3| 50.0000| 90.0000|14.318||01|");
  // Behind the instrument: the third line as received.
  job.h.serialReceive("410003+00000181 \r\n");
  job.h.serialReceive(a);
  job.h.serialReceive(b);
  const std::string hinten = "110003+00000003 21.322+25000000 22.322+10000000 31..08+00000000 \r\n";
  job.h.serialReceive(hinten);
  EXPECT_EQ(RohBytes().substr(RohBytes().size() - hinten.size()), hinten);
  // 99 ends an armed construction.
  job.h.serialReceive("410004+00000181 \r\n");
  job.h.serialReceive(a);
  job.h.serialReceive("410005+00000099 \r\n");
  EXPECT_EQ(f.TheoSchnittZustand(), 0);
}

TEST_F(Theo, Emulation) {
  {
    std::ofstream d(Programmordner() / "0751003.gsi", std::ios::binary);
    d << "110001+00003001 81..00+00001000 82..00+00002000 \r\n"
         "110001+00003002 81..00+00001000 82..00+00003000 \r\n"
         "110001+00003003 81..00+00001000 82..00+00004000 \n";
  }
  QxTheoForm& f = Oeffnen();
  ui::user::click(f.QxTheoIO(4));
  EXPECT_GE(KorIndex(Wert("3001")), 0);
  EXPECT_FALSE(f.QxTheoIO(1).enabled());  // nothing re-enabled after an emulation click
  ui::user::click(f.QxTheoIO(5));         // skipped
  EXPECT_LT(KorIndex(Wert("3002")), 0);
  ui::user::click(f.QxTheoIO(4));
  EXPECT_GE(KorIndex(Wert("3003")), 0);
  EXPECT_EQ(RohBytes(),
            "110001+00003001 81..00+00001000 82..00+00002000 \r\n"
            "110001+00003003 81..00+00001000 82..00+00004000 \r\n");
  job.h.answerMessage(kMeldungOK, "Emulationsdatei zuende !");
  ui::user::click(f.QxTheoIO(4));
  EXPECT_FALSE(f.isLoaded());
  fs::remove(Programmordner() / "0751003.gsi");
}

TEST_F(Theo, EmulationMitEmpfangUndFehlendeDatei) {
  QxTheoForm& f = Oeffnen();
  job.h.answerMessage(kMeldungOK, "0751003.gsi");
  ui::user::click(f.QxTheoIO(4));
  EXPECT_TRUE(f.QxTheoIO(1).enabled());
  // The INI names another emulation file (line 8).
  const fs::path emu = job.Ordner() / "emu.gsi";
  {
    std::ofstream d(emu, std::ios::binary);
    d << kPunkt;
  }
  ASSERT_EQ(OptTheodolitSchreiben(2, "9600,N,8,1", Roh().string(), 0), 0);
  // The name as an INI value: in double quotes (its folder, below TMPDIR,
  // may hold a blank) and in Windows-1252 like the whole file.
  const std::string emuZeile = "\"" + emu.string() + "\"";
  {
    std::ofstream ini(Programmordner() / "QuorvaneTh.ini", std::ios::binary | std::ios::app);
    ini << "/dev/ttyS0\r\n/dev/ttyUSB0\r\n" << Cp1252AusUtf8(emuZeile) << "\r\n";
  }
  ui::user::click(f.QxTheoIO(4));
  EXPECT_GE(KorIndex(Wert("1001")), 0);
  // While the emulation file is open, a reception closes after the chunk
  // that brought its first line; the other lines of that chunk are written
  // and stored as without the emulation click (after an emulation click only
  // "Stop" gives the port buttons back).
  EXPECT_FALSE(f.QxTheoIO(3).enabled());
  ui::user::click(f.QxTheoStop);
  ui::user::click(f.QxTheoIO(3));
  const std::string zwei =
      "110001+00001005 81..00+00001000 82..00+00002000 \r\n"
      "110002+00001006 81..00+00003000 82..00+00004000 \r\n";
  job.h.serialReceive(zwei);
  EXPECT_GE(KorIndex(Wert("1005")), 0);
  ASSERT_GE(KorIndex(Wert("1006")), 0);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(KorIndex(Wert("1006"))), 4.0);
  EXPECT_EQ(RohBytes(), kPunkt + zwei);
  EXPECT_FALSE(job.h.serialOpen());
  EXPECT_TRUE(f.QxTheoIO(3).enabled());
  // The INI written by the window keeps the device and emulation lines.
  std::vector<std::string> z;
  std::string fehler;
  ASSERT_TRUE(TextdateiLesen(Programmordner() / "QuorvaneTh.ini", z, fehler));
  ASSERT_EQ(z.size(), 8U);
  EXPECT_EQ(z[7], emuZeile);
}

TEST_F(Theo, EndeSchliesstDenPort) {
  QxTheoForm& f = Oeffnen();
  ui::user::click(f.QxTheoIO(1));
  ASSERT_TRUE(job.h.serialOpen());
  ui::user::click(f.QxTheoEnde);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_FALSE(job.h.serialOpen());
}

TEST(TheoFragezeichen, Tabelle) {
  struct Fall {
    std::string ein, aus;
  } faelle[] = {
      {"abc?\r\n", "abc"}, {"?\r\n", ""},        {"abc\r\n", "abc\r\n"},
      {"\r\n", "\r\n"},    {"abc?\n", "abc?\n"}, {"abc?\r", "abc?\r"},
  };
  for (auto& f : faelle) {
    std::string z = f.ein;
    QxTheoFragezeichenWeg(z);
    EXPECT_EQ(z, f.aus) << f.ein;
  }
}

TEST(SerielleEinstellungen, Tabelle) {
  struct Fall {
    const char* text;
    bool gut;
    ui::SerialSettings s;
  } faelle[] = {
      {"9600,N,8,1", true, {9600, 'N', 8, 1}},
      {"19200,E,7,2", true, {19200, 'E', 7, 2}},
      {" 4800 , o , 7 , 1 ", true, {4800, 'O', 7, 1}},
      {"2400,M,5,1", true, {2400, 'M', 5, 1}},
      {"9600,N,8", false, {}},
      {"9600,N,8,1,1", false, {}},
      {"", false, {}},
      {"schnell,N,8,1", false, {}},
      {"9600x,N,8,1", false, {}},
      {"49,N,8,1", false, {}},
      {"9600,X,8,1", false, {}},
      {"9600,NE,8,1", false, {}},
      {"9600,N,9,1", false, {}},
      {"9600,N,4,1", false, {}},
      {"9600,N,8,3", false, {}},
      {"9600,N,8,0", false, {}},
  };
  for (const auto& f : faelle) {
    std::string fehler;
    const auto s = ui::parseSerialSettings(f.text, fehler);
    EXPECT_EQ(s.has_value(), f.gut) << f.text;
    if (f.gut && s) {
      EXPECT_EQ(*s, f.s) << f.text;
    } else {
      EXPECT_NE(fehler.find(f.text), std::string::npos) << fehler;
    }
  }
}

// Received words are read as the file readers read them: a value in a unit
// the reader does not convert and a code-block value that is no whole
// number are named and go nowhere (a station height 86 in unit 7 was stored
// as height 0, a reflector height in unit 1 handed on as 4265.000 m, an
// instrument height "+0001.550" as 0.002 m, a point code "+000003X5" as
// -297); a value in degrees is handed on in gon (45 degrees: 50 gon).
TEST_F(Theo, EinheitenUndCodewerteWieDieDateien) {
  QxTheoForm& f = Oeffnen();
  Empfaenger& e = Wartend(10);
  ui::user::click(f.QxTheoIO(1));
  const std::string laengen =
      " liest das Programm nicht (nur 0 = Meter auf 1 mm, 6 = Meter auf 0,1 mm und 8 = Meter auf "
      "0,01 mm).";
  struct Fall {
    bool empfaenger;  // a window waits (else: a line with a position is stored)
    std::string zeile;
    std::string grund;
  };
  const Fall faelle[] = {
      {false, "110001+00001001 84..00+04512345 85..00+05678901 86..07+00012345 ",
       "Punkt 1001: Wort \"86..07+00012345\": Strecken, Koordinaten und Höhen in der Einheit "
       "\"7\"" + laengen},
      {true, "110002+00000012 21.322+05000000 22.322+10000000 31..00+00010000 87..01+00004265 ",
       "Punkt 12: Wort \"87..01+00004265\": Strecken, Koordinaten und Höhen in der Einheit "
       "\"1\"" + laengen},
      {true, "410003+00000061 42....+0001.550 43....+00001300 ",
       "Codeblock: Fremdes Zeichen im Wort \"42....+0001.550\"."},
      {true, "410004+00000100 42....+00000200 43....+000003X5 ",
       "Codeblock: Fremdes Zeichen im Wort \"43....+000003X5\"."}};
  const int vorher = Kor().KorAnzahl();
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.zeile);
    Opt().PunktuebernahmeAktiv = fall.empfaenger;
    job.h.answerMessage(kMeldungOK, fall.grund);
    job.h.serialReceive(fall.zeile + "\r\n");
    EXPECT_EQ(job.h.messages().back().message.text,
              "Die empfangene Zeile kann nicht ganz gelesen werden und wird nicht verarbeitet:\r" +
                  fall.zeile + "\r" + fall.grund);
  }
  EXPECT_EQ(Kor().KorAnzahl(), vorher);
  EXPECT_TRUE(e.log.empty());
  Opt().PunktuebernahmeAktiv = true;
  job.h.serialReceive(
      "110005+00000012 21...3+04500000 22...3+09000000 31..06+00100000 87..06+00013000 \r\n");
  EXPECT_EQ(e.log, std::vector<std::string>{"Anschluss 12| 50.0000|100.0000|10.000|1.300"});
  ui::user::click(f.QxTheoStop);
}

}  // namespace
