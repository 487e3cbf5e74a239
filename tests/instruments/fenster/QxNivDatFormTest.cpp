// The levelling window as a surveyor works it: raw files, DAT file, fixed
// points typed with the navigator or read from a Höhenliste, template,
// factor, Zwang/Frei, a-priori error, Start, the editor, Esc; the DAT file
// byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Fenstertest.h"
#include "instruments/fenster/Instrumentfenster.h"
#include "instruments/fenster/QxNivDatForm.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kRoh = {
    "110001+00000100 83..06+01000000 ",
    "110002+00000100 32..00+00020000 331108+00150000 ",
    "110003+00000099 32..00+00020000 332108+00050000 ",
    "110004+00000099 32..00+00025000 331108+00120000 ",
    "110005+00000205 32..00+00010000 333108+00110000 ",
    "110006+00000101 32..00+00025000 332108+00070000 ",
};
const std::vector<std::string> kVorlage = {
    "KAFKA-KOPF", "L2 Parameter",       "12345X7890",   "L4",
    "L5",         "L6 Ende Festpunkte", "L7 Messungen", "L8"};

class NivDatFenster : public ::testing::Test {
 protected:
  void SetUp() override {
    InstrumentfensterRegistrieren();
    Datei(Programmordner() / "hoeausgl.par", kVorlage);
    roh = Datei(job.Ordner() / "zug.niv", kRoh);
    dat = (job.Ordner() / "zug.dat").string();
  }
  void TearDown() override {
    EXPECT_TRUE(job.h.failures().empty());
    EXPECT_TRUE(job.h.scriptDone()) << job.h.pendingSteps();
    fs::remove(Programmordner() / "hoeausgl.par");
  }
  static std::string Datei(const fs::path& p, const std::vector<std::string>& zeilen) {
    std::ofstream f(p, std::ios::binary);
    for (const auto& z : zeilen) f << z << "\r\n";
    return p.string();
  }
  QxNivDatForm& Oeffnen() {
    job.haupt().MenüKonvertierenNIVDAT.setVisible(true);
    job.haupt().MenüKonvertierenNIVDAT.setEnabled(true);
    return job.Oeffnen<QxNivDatForm>(job.haupt().MenüKonvertierenNIVDAT);
  }
  // Raw files and DAT file chosen.
  void Dateien(QxNivDatForm& f, std::vector<std::string> rohdateien) {
    job.h.answerFile(std::move(rohdateien));
    ui::user::click(f.NivDatNivStart);
    job.h.answerFile({dat});
    ui::user::click(f.NivDatDatStart);
  }
  void Tippen(ui::TextBox& t, const std::string& text) {
    ui::user::type(t, text);
    ui::user::key(t, ui::key::Return);
  }
  fenstertest::Auftrag job;
  std::string roh, dat;
};

// The file's bytes: Windows-1252, also the names of the files in it (their
// folder lies below TMPDIR, which may hold other letters than ASCII).
std::string Erwartet(const std::string& dat, const std::string& roh, const std::string& festpunkte,
                     const char* l3 = "1234507890") {
  return Cp1252AusUtf8("KAFKA-KOPF  " + dat + "\r\nL2 Parameter\r\n" + l3 + "\r\nL4\r\n" +
                       festpunkte +
                       "L6 Ende Festpunkte\r\nL7 Messungen\r\n"
                       "C ------- Rohdaten aus " +
                       roh +
                       " (Faktor 1.000)\r\n"
                       "1            100            205     1.10000   0.07500\r\n"
                       "1            100            101     1.50000   0.09000  .0005\r\n"
                       "             -99\r\n0\r\nENDE\r\n");
}

TEST_F(NivDatFenster, ArbeitsfolgeMitGetipptenFestpunkten) {
  QxNivDatForm& f = Oeffnen();
  EXPECT_EQ(f.caption(), "Qxarvo Festpunkte für NIV->DAT");
  EXPECT_EQ(f.VorlageDateiname(), (Programmordner() / "hoeausgl.par").string());
  EXPECT_EQ(f.NivDatVorlagedateiAnzeigen.caption(), f.VorlageDateiname());
  // At first only the files and "- Ende -".
  EXPECT_FALSE(f.NivDatStart(0).enabled());
  EXPECT_FALSE(f.NivDatStart(2).enabled());
  EXPECT_FALSE(f.NivDatFestpwoher(0).enabled());
  EXPECT_FALSE(f.NivDatFaktorAuswahl(0).enabled());
  EXPECT_TRUE(f.NivDatStart(1).enabled());
  EXPECT_TRUE(f.NivDatFaktorAuswahl(0).value());
  EXPECT_TRUE(f.NivDatZwangAuswahl(0).value());
  EXPECT_EQ(f.NivDatVorgabefehlerEingabe.text(), "0.0005");

  Dateien(f, {roh});
  EXPECT_EQ(f.NivDatNivListe.text(), roh);
  EXPECT_EQ(f.NivDatDatdatei.caption(), dat);
  EXPECT_TRUE(f.NivDatFestpwoher(0).enabled());
  EXPECT_EQ(f.activeControl(), &f.NivDatFestpwoher(0));
  EXPECT_EQ(job.h.fileRequests()[0].title, "NIV- Dateien");
  EXPECT_EQ(job.h.fileRequests()[1].title, "Dat-Datei");

  ui::user::click(f.NivDatFestpwoher(1));
  EXPECT_EQ(f.activeControl(), &f.NivDatFestpPnr);
  // Typed: 0100 at 100.0, 7 at 5.5, 8 at 1; then 7 removed with "Lö.".
  Tippen(f.NivDatFestpPnr, "0100");
  EXPECT_EQ(f.activeControl(), &f.NivDatFestpHöhe);
  Tippen(f.NivDatFestpHöhe, "100.0");
  Tippen(f.NivDatFestpPnr, "7");
  Tippen(f.NivDatFestpHöhe, "5,5");
  Tippen(f.NivDatFestpPnr, "8");
  Tippen(f.NivDatFestpHöhe, "1");
  EXPECT_EQ(f.FestpAnzahl(), 3);
  EXPECT_EQ(f.FestpPosition(), 3);
  ui::user::click(f.NivDatFestpNavigator(4));  // on the empty new entry: nothing
  EXPECT_EQ(f.FestpAnzahl(), 3);
  ui::user::click(f.NivDatFestpNavigator(0));
  EXPECT_EQ(f.NivDatFestpPnr.text(), "100");
  ui::user::click(f.NivDatFestpNavigator(2));
  EXPECT_EQ(f.NivDatFestpPnr.text(), "7");
  EXPECT_EQ(f.NivDatFestpHöhe.text(), "5.5");
  ui::user::click(f.NivDatFestpNavigator(4));
  EXPECT_EQ(f.FestpAnzahl(), 2);
  EXPECT_EQ(f.NivDatFestpPnr.text(), "8");
  // Typed at an earlier position: overwritten, the counter kept.
  ui::user::click(f.NivDatFestpNavigator(1));
  f.NivDatFestpHöhe.setText("");
  Tippen(f.NivDatFestpHöhe, "100.5");
  EXPECT_EQ(f.FestpAnzahl(), 2);
  EXPECT_DOUBLE_EQ(f.FestpHoehe()[0], 100.5);
  ui::user::click(f.NivDatFestpNavigator(3));
  EXPECT_EQ(f.NivDatFestpPnr.text(), "");
  ui::user::click(f.NivDatFestpNavigator(2));  // beyond the last: nothing
  EXPECT_EQ(f.FestpPosition(), 2);

  ui::user::click(f.NivDatFestpWeiter);
  EXPECT_TRUE(f.NivDatStart(0).enabled());
  EXPECT_TRUE(f.NivDatFaktorAuswahl(1).enabled());
  EXPECT_EQ(f.activeControl(), &f.NivDatFaktorAuswahl(0));
  Tippen(f.NivDatVorgabefehlerEingabe, "");
  EXPECT_EQ(f.activeControl(), &f.NivDatStart(0));
  ui::user::click(f.NivDatStart(0));
  EXPECT_EQ(fenstertest::Auftrag::Bytes(dat),
            Erwartet(dat, roh,
                     "3           100" + std::string(27, ' ') +
                         "      100.5000\r\n"
                         "3             8" +
                         std::string(27, ' ') + "        1.0000\r\n"));
  EXPECT_TRUE(f.NivDatStart(2).enabled());
  Einstellungen().TextEditor = "/usr/bin/editor";
  ui::user::click(f.NivDatStart(2));
  ASSERT_EQ(job.h.startedPrograms().size(), 1U);
  EXPECT_EQ(job.h.startedPrograms()[0].program, "/usr/bin/editor");
  EXPECT_EQ(job.h.startedPrograms()[0].args, std::vector<std::string>{dat});
  ui::user::key(f.NivDatFestpWeiter, ui::key::Escape);
  EXPECT_FALSE(f.isLoaded());
}

TEST_F(NivDatFenster, HoehenlisteMehrereDateienFaktorFreiUndVorlage) {
  QxNivDatForm& f = Oeffnen();
  const std::string roh2 = Datei(job.Ordner() / "zug2.gsi", kRoh);
  const std::string roh3 = Datei(job.Ordner() / "zug3.gre", {"kein GSI"});
  Dateien(f, {roh, roh2, roh3});
  EXPECT_EQ(f.NivDatNivListe.text(), "(  3 Dateien)");
  EXPECT_EQ(f.NivDatNivListe.listCount(), 3);
  const std::string hli = Datei(job.Ordner() / "fest.hli", {"  A100   100.000", "101 99.5"});
  job.h.answerFile({hli});
  ui::user::click(f.NivDatFestpwoher(0));
  EXPECT_EQ(f.NivDatFestpdatei.caption(), hli);
  EXPECT_EQ(f.FestpAnzahl(), 2);
  EXPECT_FALSE(f.NivDatFestpPnr.enabled());
  EXPECT_TRUE(f.NivDatStart(0).enabled());
  // Another template is shown at once; activating the window again shows
  // the default template again.
  const std::string vorlage = Datei(job.Ordner() / "meine.par", kVorlage);
  job.h.answerFile({vorlage});
  ui::user::click(f.NivDatVorlageÄndern);
  EXPECT_EQ(f.VorlageDateiname(), vorlage);
  EXPECT_EQ(f.NivDatVorlagedateiAnzeigen.caption(), vorlage);
  ui::user::activateForm(job.haupt());
  ui::user::activateForm(f);
  EXPECT_EQ(f.VorlageDateiname(), (Programmordner() / "hoeausgl.par").string());
  ui::user::click(f.NivDatFaktorAuswahl(1));
  ui::user::click(f.NivDatZwangAuswahl(1));
  // The third raw file gives no section: said, its comment line stays.
  job.h.answerMessage(kMeldungOK, "Die Rohdatendatei\r" + roh3 +
                                      "\rergibt keinen Abschnitt für die Dat-Datei:\rSie hat "
                                      "keine Startzeile (einen Punkt nur mit seiner Höhe: Wort 83 "
                                      "ohne die Wörter 32 und 33).");
  ui::user::click(f.NivDatStart(0));
  const std::string bytes = fenstertest::Auftrag::Bytes(dat);
  EXPECT_NE(bytes.find("\r\n1234517890\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("3          A100" + std::string(27, ' ') + "      100.0000\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("(Faktor10.000)\r\n1            100            205    11.00000   0.07500\r\n"
                       "1            100            101    15.00000   0.09000  .0005\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("zug2.gsi (Faktor10.000)\r\n1            100            205    11.00000   "
                       "0.07500\r\n1            100            101    15.00000   0.09000\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("zug3.gre (Faktor10.000)\r\n             -99\r\n0\r\nENDE\r\n"),
            std::string::npos);
}

// A template chosen with "ändern" writes the header of the next "Start";
// once the surveyor has been in another window and comes back, the window
// shows the default template again and "Start" writes its header. No fixed
// points: the header goes from L4 straight to L6; Zwang puts "0" into the
// 6th character of L3.
TEST_F(NivDatFenster, JedeAktivierungZeigtDieVorgabevorlage) {
  QxNivDatForm& f = Oeffnen();
  Dateien(f, {roh});
  ui::user::click(f.NivDatFestpwoher(1));
  ui::user::click(f.NivDatFestpWeiter);
  const std::string eigen = Datei(job.Ordner() / "eigen.par",
                                  {"EIGENER-KOPF", "E2", "ABCDEFGH", "E4", "E5", "E6", "E7", "E8"});
  job.h.answerFile({eigen});
  ui::user::click(f.NivDatVorlageÄndern);
  EXPECT_EQ(job.h.fileRequests().back().title, "Vorlage-Datei");
  EXPECT_EQ(f.NivDatVorlagedateiAnzeigen.caption(), eigen);
  ui::user::click(f.NivDatStart(0));
  EXPECT_EQ(fenstertest::Auftrag::Bytes(dat),
            Cp1252AusUtf8("EIGENER-KOPF  " + dat + "\r\nE2\r\nABCDE0GH\r\nE4\r\nE6\r\nE7\r\n"
                          "C ------- Rohdaten aus " + roh + " (Faktor 1.000)\r\n"
                          "1            100            205     1.10000   0.07500\r\n"
                          "1            100            101     1.50000   0.09000  .0005\r\n"
                          "             -99\r\n0\r\nENDE\r\n"));

  ui::user::activateForm(job.haupt());
  ui::user::activateForm(f);
  const std::string vorgabe = (Programmordner() / "hoeausgl.par").string();
  EXPECT_EQ(f.VorlageDateiname(), vorgabe);
  EXPECT_EQ(f.NivDatVorlagedateiAnzeigen.caption(), vorgabe);
  ui::user::click(f.NivDatStart(0));
  EXPECT_EQ(fenstertest::Auftrag::Bytes(dat), Erwartet(dat, roh, ""));
}

TEST_F(NivDatFenster, FehlerLassenKeineDatDatei) {
  QxNivDatForm& f = Oeffnen();
  Dateien(f, {roh});
  ui::user::click(f.NivDatFestpwoher(1));
  ui::user::click(f.NivDatFestpWeiter);
  // A template under 8 lines: message naming it, no DAT file.
  Datei(Programmordner() / "hoeausgl.par", {"1", "2", "3"});
  job.h.answerMessage(kMeldungOK, "hoeausgl.par");
  ui::user::click(f.NivDatStart(0));
  EXPECT_FALSE(fs::exists(dat));
  EXPECT_FALSE(f.NivDatStart(2).enabled());
  // A raw file gone: the same.
  Datei(Programmordner() / "hoeausgl.par", kVorlage);
  fs::remove(roh);
  job.h.answerMessage(kMeldungOK, "zug.niv");
  ui::user::click(f.NivDatStart(0));
  EXPECT_FALSE(fs::exists(dat));
}

TEST_F(NivDatFenster, DoppelterWechselpunktEndeSaetzeBleiben) {
  std::vector<std::string> z = kRoh;
  z.insert(z.begin() + 3, "110004+00000099 32..00+00020000 332108+00050000 ");
  Datei(roh, z);
  QxNivDatForm& f = Oeffnen();
  Dateien(f, {roh});
  ui::user::click(f.NivDatFestpwoher(1));
  ui::user::click(f.NivDatFestpWeiter);
  job.h.answerMessage(kMeldungOK, "Doppelte Beobachtung eines Wechselpunktes !");
  ui::user::click(f.NivDatStart(0));
  const std::string bytes = fenstertest::Auftrag::Bytes(dat);
  EXPECT_NE(bytes.find("(Faktor 1.000)\r\n             -99\r\n0\r\nENDE\r\n"), std::string::npos);
}

// A reading whose sight kind (the first character of the info field of
// word 33) is none of 1, 2, 3, or whose unit is none the readers convert,
// refuses the raw file, naming the line: no DAT file. (The foresight on 101
// with kind "." or "4" was taken as a backsight, the record 100 -> 101 with
// its 1.50000 m never written; a reading with unit "9" was read as 0.)
TEST_F(NivDatFenster, UnbekannteSichtartOderEinheitVerweigert) {
  struct Fall {
    const char* wort33;
    const char* grund;
  } faelle[] = {
      {"33.108+00070000", "Zeile 6, Punkt 101: unbekannte Sichtart \".\" im Wort 33 (1 "
                          "Rückblick, 2 Vorblick, 3 Zwischenblick)."},
      {"334108+00070000", "Zeile 6, Punkt 101: unbekannte Sichtart \"4\" im Wort 33 (1 "
                          "Rückblick, 2 Vorblick, 3 Zwischenblick)."},
      {"332109+00070000", "Zeile 6, Punkt 101: Wort \"332109+00070000\": Strecken, Koordinaten "
                          "und Höhen in der Einheit \"9\""},
  };
  QxNivDatForm& f = Oeffnen();
  Dateien(f, {roh});
  ui::user::click(f.NivDatFestpwoher(1));
  ui::user::click(f.NivDatFestpWeiter);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.wort33);
    std::vector<std::string> z = kRoh;
    z[5] = "110006+00000101 32..00+00025000 " + std::string(fall.wort33) + " ";
    Datei(roh, z);
    job.h.answerMessage(kMeldungOK, "Die Rohdatendatei\r" + roh +
                                        "\rkann nicht gelesen werden.\r" + fall.grund);
    ui::user::click(f.NivDatStart(0));
    EXPECT_FALSE(fs::exists(dat));
  }
  // Whole, the file converts.
  Datei(roh, kRoh);
  ui::user::click(f.NivDatStart(0));
  EXPECT_EQ(fenstertest::Auftrag::Bytes(dat), Erwartet(dat, roh, "", "1234507890"));
}

// The number boxes read a number as a whole or refuse it naming the box,
// which keeps its text and the focus; nothing is stored or written. (A
// height "52.3.14" was stored as 52.3, "1O0.5" as 1.0, an a-priori error
// "0.0O05" written as .0000.)
TEST_F(NivDatFenster, ZahlfelderNurGanzeZahlen) {
  QxNivDatForm& f = Oeffnen();
  Dateien(f, {roh});
  ui::user::click(f.NivDatFestpwoher(1));
  struct Fall {
    const char* pnr;
    const char* hoehe;
    const char* meldung;
    ui::TextBox* feld;
  } faelle[] = {
      {"100", "52.3.14", "Höhe: \"52.3.14\" ist keine Zahl !", &f.NivDatFestpHöhe},
      {"100", "1O0.5", "Höhe: \"1O0.5\" ist keine Zahl !", &f.NivDatFestpHöhe},
      {"100", "", "Höhe: es ist keine Zahl eingegeben !", &f.NivDatFestpHöhe},
      {"1OO", "100.5", "Punktnummer: \"1OO\" ist keine Zahl !", &f.NivDatFestpPnr},
      {"", "100.5", "Punktnummer: es ist keine Zahl eingegeben !", &f.NivDatFestpPnr},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.meldung);
    f.NivDatFestpPnr.setText(fall.pnr);
    f.NivDatFestpHöhe.setText(fall.hoehe);
    job.h.answerMessage(kMeldungOK, fall.meldung);
    ui::user::key(f.NivDatFestpHöhe, ui::key::Return);
    EXPECT_EQ(f.FestpAnzahl(), 0);
    EXPECT_EQ(f.NivDatFestpPnr.text(), fall.pnr);
    EXPECT_EQ(f.NivDatFestpHöhe.text(), fall.hoehe);
    EXPECT_EQ(f.activeControl(), fall.feld);
  }
  f.NivDatFestpPnr.setText("100");
  f.NivDatFestpHöhe.setText("100.5");
  ui::user::key(f.NivDatFestpHöhe, ui::key::Return);
  ASSERT_EQ(f.FestpAnzahl(), 1);
  EXPECT_DOUBLE_EQ(f.FestpHoehe()[0], 100.5);
  ui::user::click(f.NivDatFestpWeiter);
  for (const char* text : {"0.0O05", "", "5e-4"}) {
    SCOPED_TRACE(text);
    f.NivDatVorgabefehlerEingabe.setText(text);
    job.h.answerMessage(kMeldungOK, *text ? "Vorgabefehler: \"" + std::string(text) +
                                                "\" ist keine Zahl !"
                                          : std::string("Vorgabefehler: es ist keine Zahl eingegeben !"));
    ui::user::click(f.NivDatStart(0));
    EXPECT_FALSE(fs::exists(dat));
    EXPECT_EQ(f.activeControl(), &f.NivDatVorgabefehlerEingabe);
    EXPECT_EQ(f.NivDatVorgabefehlerEingabe.text(), text);
  }
  f.NivDatVorgabefehlerEingabe.setText("0.0005");
  ui::user::click(f.NivDatStart(0));
  EXPECT_EQ(fenstertest::Auftrag::Bytes(dat),
            Erwartet(dat, roh, "3           100" + std::string(27, ' ') + "      100.5000\r\n"));
}

// The fixed points from a Höhenliste are read by the one reader of a
// Höhenliste: a height that is no number as a whole ("1X1.100" was taken as
// 1.0), a fixed point without a height (0, taken as a benchmark at 0.0), a
// file in UTF-16 ("ÿþ" was a fixed point at 1.0) and a Ctrl-Z followed by
// more data (a fixed point 102 at 102.0 was taken) refuse the list with the
// message naming the file and why; the window stays as it was (no fixed
// point, the parameters and Start not enabled). The whole list, also
// without its last line end, gives its fixed points.
TEST_F(NivDatFenster, FestpunkteAusBeschaedigterHoehenliste) {
  QxNivDatForm& f = Oeffnen();
  Dateien(f, {roh});
  const std::string hli = (job.Ordner() / "fest.hli").string();
  const std::string kopf = "Fehler beim Lesen der Festpunktdatei !\r";
  struct Fall {
    const char* name;
    std::string bytes;
    std::string meldung;
  };
  const std::string utf16("\xFF\xFE" "1\0" "0\0" "0\0" " \0" "1\0" "0\0" "0\0" "\r\0\n\0", 20);
  const Fall faelle[] = {
      {"Ziffer ersetzt", "  100   100.000\r\n  101   1X1.100\r\n",
       "Fehler in Zeile 2 der Höhenliste\r" + hli +
           "\rDie Zeile ist keine Zeile einer Höhenliste: \"1X1.100\" ist keine Höhe.\rDie Datei "
           "wurde nicht gelesen."},
      {"ohne Höhe", "  100   100.000\r\n  101   0.000\r\n",
       "Fehler in Zeile 2 der Höhenliste\r" + hli +
           "\rDer Festpunkt 101 hat keine Höhe (die Höhenliste schreibt 0 für einen Punkt ohne "
           "Höhe).\rDie Datei wurde nicht gelesen."},
      {"UTF-16", utf16,
       "Höhenliste\r" + hli + "\rist keine Textdatei und wurde nicht gelesen !"},
      {"Strg+Z mit Daten dahinter", "  100   100.000\r\n\x1a  102   102.000\r\n",
       "Fehler in Zeile 2 der Höhenliste\r" + hli +
           "\rNach dem Dateiende-Zeichen (Strg+Z) in dieser Zeile folgen noch Daten: zwei "
           "aneinandergehängte Dateien oder ein fremdes Zeichen in der Datei.\rDie Datei wurde "
           "nicht gelesen."},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    testsupport::DateiBytesSchreiben(hli, fall.bytes);
    job.h.answerFile({hli});
    job.h.answerMessage(kMeldungOK, kopf + fall.meldung);
    ui::user::click(f.NivDatFestpwoher(0));
    EXPECT_TRUE(job.h.scriptDone());
    EXPECT_EQ(f.FestpAnzahl(), 0);
    EXPECT_EQ(f.NivDatFestpdatei.caption(), "");
    EXPECT_FALSE(f.NivDatStart(0).enabled());
  }
  testsupport::DateiBytesSchreiben(hli, "  100   100.000\r\n  101   101.100");
  const std::size_t meldungen = job.h.messages().size();
  job.h.answerFile({hli});
  ui::user::click(f.NivDatFestpwoher(0));
  EXPECT_EQ(f.FestpAnzahl(), 2);
  EXPECT_EQ(f.NivDatFestpdatei.caption(), hli);
  EXPECT_TRUE(f.NivDatStart(0).enabled());
  EXPECT_EQ(job.h.messages().size(), meldungen);
}

TEST_F(NivDatFenster, SetzungsmenueOeffnetEs) {
  for (ui::Control* c = &job.haupt().MenüFunktSetzungsmessung(0); c; c = c->container()) {
    c->setVisible(true);
    c->setEnabled(true);
  }
  QxNivDatForm& f = job.Oeffnen<QxNivDatForm>(job.haupt().MenüFunktSetzungsmessung(0));
  EXPECT_TRUE(f.isLoaded());
}

}  // namespace
