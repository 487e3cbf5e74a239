// The INI files: first start without a file, the file as OptSchreiben writes
// it (line by line against a hand-written copy), reading back, partial and
// odd files, and QuorvaneTh.ini.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "store/Bibliotheksmodul.h"
#include "store/Dienste.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"

namespace fs = std::filesystem;

namespace {

class Ini : public ::testing::Test {
 protected:
  void SetUp() override {
    OptionenZuruecksetzen();
    EinstellungenZuruecksetzen();
    fs::remove(OptIniPfad());
    fs::remove(Programmordner() / "QuorvaneTh.ini");
  }
  void TearDown() override {
    OptionenZuruecksetzen();
    EinstellungenZuruecksetzen();
    DienstZuruecksetzen();
    fs::remove(OptIniPfad());
  }
  static void IniSchreiben(const std::vector<std::string>& zeilen) {
    std::string fehler;
    ASSERT_TRUE(TextdateiSchreiben(OptIniPfad(), zeilen, fehler)) << fehler;
  }
  static std::string Roh(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

TEST_F(Ini, ErsterStartOhneDatei) {
  EXPECT_EQ(OptLesen(), -1);
  EXPECT_EQ(OptHistorieLesen(), -1);
  EXPECT_EQ(OptFormularLesen(), 0);
  EXPECT_EQ(OptDateinamenLesen(), -1);
  EXPECT_EQ(OptEdbsLesen(), -1);
  const auto& o = Opt();
  const auto& e = Einstellungen();
  EXPECT_EQ(o.Nachkommastellen, 3);
  EXPECT_EQ(o.NachkommastellenSpeichern, 3);
  EXPECT_EQ(o.Warnstufe, 3);
  EXPECT_FALSE(e.OptProtokollfenster);
  EXPECT_TRUE(e.OptGrafikfenster);
  EXPECT_FALSE(e.OptCondorfenster);
  EXPECT_TRUE(e.OptRissabfrage);
  EXPECT_FALSE(e.OptDruckabfrage);
  EXPECT_TRUE(e.OptGKReduktion);
  EXPECT_TRUE(e.OptPAAnschluss);
  EXPECT_TRUE(e.OptMitHoehe);
  EXPECT_EQ(e.Historie[0].Dateiname, "");
  EXPECT_EQ(e.ProtokollfensterSchrift, 8);
  EXPECT_EQ(e.TextEditor, "xdg-open");
  EXPECT_EQ(e.EditorWin31, "xdg-open");
  EXPECT_FALSE(o.LetztesVerzeichnis.empty());
  EXPECT_EQ(o.LetztesVerzeichnis.back(), '/');
  EXPECT_EQ(e.EdbsInfoName, "TEMBORAX");
  EXPECT_FALSE(fs::exists(OptIniPfad()));  // reading creates nothing
}

void Beispielwerte() {
  auto& o = Opt();
  auto& e = Einstellungen();
  o.Nachkommastellen = 3;
  e.OptProtokollfenster = true;
  e.OptGrafikfenster = false;
  e.OptCondorfenster = false;
  e.OptRissabfrage = false;
  e.OptDruckabfrage = true;
  e.VorgabeRechtswert = Wert();
  e.VorgabeHochwert = Wert(5412345.5);
  o.Warnstufe = 3;
  o.NachkommastellenSpeichern = 4;
  e.OptMitHoehe = true;
  e.OptGKReduktion = false;
  e.OptPAAnschluss = true;
  e.Historie[0] = {"/home/u/job a.kor", 0};
  e.Historie[1] = {"/x/b.eds", 1};
  e.FormularZoom = 1.0;
  e.FormularZoomHoehe = 1.25;
  e.ProtokollfensterSchrift = 8;
  e.EditorWin31 = "xdg-open";
  e.TextEditor = "gedit";
  e.ParameterSetzung = "/p/setz.par";
  e.ParameterVerformung = "/p/verf mit blank.par";
  e.TagebuchDatenbank = "";
  e.TagebuchVorlage = "/t/vor.mdb";
  e.RohdatenQuelle = "/r/q/";
  e.RohdatenZielEdit = "/r/e/";
  e.RohdatenZielKor = "/r/k/";
  o.LetztesVerzeichnis = "/jobs/";
  e.DateinamenZeile11 = "";
  e.DateinamenZeile12 = "libreoffice --writer";
  e.EdbsInfoName = "TEMBORAX";
}

TEST_F(Ini, ProgrammstartOhneUndMitDatei) {
  // Without a file the start values stay (3 decimals, log window on,
  // graphics window off, no sketch or print question); every other option
  // takes the reader's default, whatever it held before.
  Einstellungen().EdbsInfoName = "ANDERS";
  Opt().Nachkommastellen = 5;
  Opt().Berechnungsnummer = Wert("17");
  Opt().NachkommastellenSpeichern = 5;
  Opt().Warnstufe = 0;
  Einstellungen().OptGKReduktion = false;
  Einstellungen().OptPAAnschluss = false;
  Einstellungen().OptCondorfenster = true;
  Einstellungen().OptDruckabfrage = true;
  OptProgrammstartLesen();
  const auto& e = Einstellungen();
  EXPECT_EQ(e.IniDatei, Programmordner() / "Quorvane.ini");
  EXPECT_EQ(e.EdbsInfoName, "TEMBORAX");
  EXPECT_EQ(Opt().Nachkommastellen, 3);
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 3);
  EXPECT_EQ(Opt().Warnstufe, 3);
  EXPECT_EQ(Opt().Berechnungsnummer, Wert("1"));
  EXPECT_TRUE(e.OptProtokollfenster);
  EXPECT_FALSE(e.OptGrafikfenster);
  EXPECT_FALSE(e.OptCondorfenster);
  EXPECT_FALSE(e.OptRissabfrage);
  EXPECT_FALSE(e.OptDruckabfrage);
  EXPECT_TRUE(e.OptMitHoehe);
  EXPECT_TRUE(e.OptGKReduktion);  // a new user's areas are Gauss-Krüger reduced
  EXPECT_TRUE(e.OptPAAnschluss);
  EXPECT_FALSE(fs::exists(OptIniPfad()));

  // With a file its values win, also for the decimals of coordinate files.
  Beispielwerte();
  ASSERT_EQ(OptSchreiben(), 0);
  OptionenZuruecksetzen();
  EinstellungenZuruecksetzen();
  OptProgrammstartLesen();
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 4);
  EXPECT_TRUE(e.OptDruckabfrage);
  EXPECT_EQ(e.TextEditor, "gedit");
  EXPECT_EQ(e.Historie[1].Dateiname, "/x/b.eds");
  EXPECT_EQ(Opt().LetztesVerzeichnis, "/jobs/");
}

TEST_F(Ini, SchreibenZeilengenau) {
  Beispielwerte();
  ASSERT_EQ(OptSchreiben(), 0);
  std::vector<std::string> erwartet = {
      "[Optionen]",
      "  3   Nachkommastellen",
      "1     (0:kein, 1=Protokoll- 2=Grafik- 3= Condorfenster)",
      "False  Abfrage nach Rissbezeichung ?",
      "True  Druckabfrage nach jeder Berechnung ?",
      "  0  Vorgabe Rechtswert",
      "5412345.5",
      "  3  Warnstufe für Prokoll",
      "  4  Nachkommastellen beim Speichern",
      "True  Freie Stationierung mit Höhe ?",
      "False  GKreduz. Flächen ?",
      "True Freie Stat. PA Anschl.?",
      "[Historie]",
      "/home/u/job a.kor *   0",
      "/x/b.eds *   1",
  };
  for (int i = 0; i < 8; ++i) erwartet.push_back(" *   0");
  for (const char* z : {
           "[Formular]",
           "  1.0000    1.2500  Formularzoom",
           "  8  Schriftgroesse Protokollfenster",
           "[Dateinamen]",
           "xdg-open  Text-Editor fuer Windows 3.1",
           "gedit  Text-Editor fuer Windows NT",
           "/p/setz.par  Parameterdatei fuer Setzungsmessung",
           "\"/p/verf mit blank.par\"  Parameterdatei fuer Verformungsmessung",
           "\"\"  Tagebuch- Datenbank",
           "/t/vor.mdb  Tagebuch- Datenbank-Vorlage",
           "/r/q/  Rohdaten entladen: Quell-Verzeichnis",
           "/r/e/  Rohdaten entladen: Ziel-Verzeichnis (Edit)",
           "/r/k/  Rohdaten entladen: Ziel-Verzeichnis (Kor)",
           "/jobs/  Zuletzt gewähltes Verzeichnis",
           "\"\"  Reserve",
           "\"libreoffice --writer\"  Textverarbeitung",
           "[EDBS]",
           "TEMBORAX",
       }) {
    erwartet.push_back(z);
  }
  std::vector<std::string> zeilen;
  std::string fehler;
  ASSERT_TRUE(TextdateiLesen(OptIniPfad(), zeilen, fehler));
  EXPECT_EQ(zeilen, erwartet);
  // Windows-1252 and CR LF on disk.
  const std::string roh = Roh(OptIniPfad());
  EXPECT_EQ(roh.substr(0, 12), "[Optionen]\r\n");
  EXPECT_NE(roh.find("Warnstufe f\xFCr Prokoll\r\n"), std::string::npos);
}

TEST_F(Ini, ZurueckgelesenGleicheWerte) {
  Beispielwerte();
  Einstellungen().VorgabeRechtswert = Wert(4512345.678);
  Einstellungen().Historie[9] = {"/letzter/eintrag.kor", 2};
  ASSERT_EQ(OptSchreiben(), 0);
  const IniEinstellungen geschrieben = Einstellungen();
  const Optionen optGeschrieben = Opt();
  OptionenZuruecksetzen();
  EinstellungenZuruecksetzen();
  EXPECT_EQ(OptLesen(), 0);
  EXPECT_EQ(OptHistorieLesen(), 0);
  EXPECT_EQ(OptFormularLesen(), 0);
  EXPECT_EQ(OptDateinamenLesen(), 0);
  EXPECT_EQ(OptEdbsLesen(), 0);
  const auto& e = Einstellungen();
  EXPECT_EQ(Opt().Nachkommastellen, optGeschrieben.Nachkommastellen);
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 4);
  EXPECT_EQ(Opt().Warnstufe, 3);
  EXPECT_EQ(Opt().LetztesVerzeichnis, "/jobs/");
  EXPECT_TRUE(e.OptProtokollfenster);
  EXPECT_FALSE(e.OptGrafikfenster);
  EXPECT_FALSE(e.OptRissabfrage);
  EXPECT_TRUE(e.OptDruckabfrage);
  EXPECT_EQ(BibZahlAusWert(e.VorgabeRechtswert), 4512345.678);
  EXPECT_EQ(BibZahlAusWert(e.VorgabeHochwert), 5412345.5);
  EXPECT_TRUE(e.OptMitHoehe);
  EXPECT_FALSE(e.OptGKReduktion);
  EXPECT_TRUE(e.OptPAAnschluss);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(e.Historie[k].Dateiname, geschrieben.Historie[k].Dateiname) << k;
    EXPECT_EQ(e.Historie[k].Dateityp, geschrieben.Historie[k].Dateityp) << k;
  }
  EXPECT_EQ(e.TextEditor, "gedit");
  EXPECT_EQ(e.ParameterVerformung, "/p/verf mit blank.par");  // whole, blanks included
  EXPECT_EQ(e.TagebuchDatenbank, "");
  EXPECT_EQ(e.DateinamenZeile11, "");
  EXPECT_EQ(e.DateinamenZeile12, "libreoffice --writer");
  EXPECT_EQ(e.EdbsInfoName, "TEMBORAX");

  // Writing again gives the same file ([Formular] is written, not read: the
  // main window computes the zoom factors afresh).
  Einstellungen().FormularZoomHoehe = 1.25;
  std::string vorher = Roh(OptIniPfad());
  ASSERT_EQ(OptSchreiben(), 0);
  EXPECT_EQ(Roh(OptIniPfad()), vorher);
}

TEST_F(Ini, KopfzeilenUndWahrheitswerte) {
  struct Fall {
    std::string wert;
    bool wahr;
  };
  const Fall faelle[] = {{"wahr", true}, {"True", true},   {"1", true},   {"TRUE  Kommentar", true},
                         {"0", false},   {"False", false}, {"ja", false}, {"", false}};
  for (const Fall& f : faelle) {
    // A comment that names the header is no header; the header is found in
    // lower case.
    IniSchreiben({"; siehe [optionen] unten", "9", "[optionen]", "2", "1", f.wert, "0", "", "", "",
                  "", "", "", "", "x"});
    EXPECT_EQ(OptLesen(), 0);
    EXPECT_EQ(Einstellungen().OptRissabfrage, f.wahr) << f.wert;
    EXPECT_EQ(Opt().Nachkommastellen, 2);
  }
  struct Modus {
    std::string token;
    bool p, g, c;
  };
  const Modus modi[] = {{"1", true, false, false},  {"2", false, true, false},
                        {"3", false, false, true},  {"wahr", true, false, false},
                        {"0", false, false, false}, {"x", false, false, false}};
  // The main window's two Condor entries are shown in mode 3 only.
  std::vector<bool> condorGezeigt;
  CondorMenueDienstSetzen([&](bool sichtbar) { condorGezeigt.push_back(sichtbar); });
  for (const Modus& m : modi) {
    IniSchreiben({"[OPTIONEN]", "3", m.token, "True", "True"});
    condorGezeigt.clear();
    OptLesen();
    EXPECT_EQ(Einstellungen().OptProtokollfenster, m.p) << m.token;
    EXPECT_EQ(Einstellungen().OptGrafikfenster, m.g) << m.token;
    EXPECT_EQ(Einstellungen().OptCondorfenster, m.c) << m.token;
    EXPECT_EQ(condorGezeigt, std::vector<bool>{m.c}) << m.token;
  }
}

// The main window's two Condor entries are set by every write of the file
// too (shown in mode 3, hidden otherwise); a file that ends before the mode
// line sets nothing.
TEST_F(Ini, CondorEintraegeBeimSchreiben) {
  std::vector<bool> gezeigt;
  CondorMenueDienstSetzen([&gezeigt](bool sichtbar) { gezeigt.push_back(sichtbar); });
  struct Fall {
    bool protokoll, grafik, condor;
    bool gezeigt;
  };
  const Fall faelle[] = {{false, false, true, true},
                         {true, false, false, false},
                         {false, true, false, false},
                         {false, false, false, false}};
  for (const Fall& f : faelle) {
    auto& e = Einstellungen();
    e.OptProtokollfenster = f.protokoll;
    e.OptGrafikfenster = f.grafik;
    e.OptCondorfenster = f.condor;
    gezeigt.clear();
    ASSERT_EQ(OptSchreiben(), 0);
    EXPECT_EQ(gezeigt, std::vector<bool>{f.gezeigt}) << f.protokoll << f.grafik << f.condor;
  }
  IniSchreiben({"[Optionen]", "3"});
  gezeigt.clear();
  EXPECT_EQ(OptLesen(), -1);
  EXPECT_TRUE(gezeigt.empty());
}

// The default coordinates are written as plain decimals and read back as
// the same numbers, however small or large (the reader takes no exponent).
TEST_F(Ini, VorgabewerteKommenUnveraendertZurueck) {
  struct Fall {
    double wert;
    const char* zeile;  // line 6 of the file as it must stand
  };
  const Fall faelle[] = {
      {0.00005, "0.00005"},
      {-2e15, "-2000000000000000"},
      {4512345.678, "4512345.678"},
      {-0.5, "-0.5"},
      {1e-7, "0.0000001"},
      {1e20, "100000000000000000000"},
      {0.1, "0.1"},
      {1234567890123456.5, "1234567890123456.5"},  // 17 digits: 15 would not read back
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    Einstellungen().VorgabeRechtswert = Wert(f.wert);
    Einstellungen().VorgabeHochwert = Wert(-f.wert);
    ASSERT_EQ(OptSchreiben(), 0);
    std::vector<std::string> zeilen;
    std::string fehler;
    ASSERT_TRUE(TextdateiLesen(OptIniPfad(), zeilen, fehler));
    ASSERT_GT(zeilen.size(), 6u);
    EXPECT_EQ(zeilen[5], f.zeile);
    const std::string hoch =
        f.zeile[0] == '-' ? std::string(f.zeile + 1) : "-" + std::string(f.zeile);
    EXPECT_EQ(zeilen[6], hoch);
    Einstellungen().VorgabeRechtswert = Wert();
    Einstellungen().VorgabeHochwert = Wert();
    EXPECT_EQ(OptLesen(), 0);
    EXPECT_EQ(BibZahlAusWert(Einstellungen().VorgabeRechtswert), f.wert);
    EXPECT_EQ(BibZahlAusWert(Einstellungen().VorgabeHochwert), -f.wert);
  }
}

TEST_F(Ini, UnvollstaendigeAbschnitte) {
  // Seven value lines, then the next section: the rest keeps the values for
  // "not present"; nothing is taken from the history lines.
  IniSchreiben({"[Optionen]", "3", "1", "True", "False", "0", "0", "2", "[Historie]", "wahr * 0",
                "wahr * 0", "wahr * 0"});
  EXPECT_EQ(OptLesen(), 0);
  EXPECT_EQ(Opt().Warnstufe, 2);
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 4);
  EXPECT_TRUE(Einstellungen().OptMitHoehe);
  EXPECT_FALSE(Einstellungen().OptGKReduktion);
  EXPECT_FALSE(Einstellungen().OptPAAnschluss);

  // The header on the last line: -1 and the defaults.
  IniSchreiben({"[Formular]", "[Optionen]"});
  Opt().Nachkommastellen = 5;
  EXPECT_EQ(OptLesen(), -1);
  EXPECT_EQ(Opt().Nachkommastellen, 3);
  EXPECT_TRUE(Einstellungen().OptGrafikfenster);

  // An empty first value line reads as 0 decimals; the file's last line
  // never counts, and the end of the file after it ends the reader.
  IniSchreiben({"[Optionen]", "", "1", "True", "False", "5", "6", "1", "7"});
  EXPECT_EQ(OptLesen(), -1);
  EXPECT_EQ(Opt().Nachkommastellen, 0);
  EXPECT_DOUBLE_EQ(BibZahlAusWert(Einstellungen().VorgabeRechtswert), 5.0);
  EXPECT_EQ(Opt().Warnstufe, 1);
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 4);

  // Decimals beyond 30 are cut to 30.
  IniSchreiben({"[Optionen]", "32767", "1", "True", "False", "0", "0", "3", "99999", "True", "True",
                "True", "[Historie]"});
  EXPECT_EQ(OptLesen(), 0);
  EXPECT_EQ(Opt().Nachkommastellen, 30);
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 30);
  // Negative decimals read as none.
  IniSchreiben({"[Optionen]", "-5", "1", "True", "False", "0", "0", "3", "-1", "True", "True",
                "True", "[Historie]"});
  EXPECT_EQ(OptLesen(), 0);
  EXPECT_EQ(Opt().Nachkommastellen, 0);
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 0);

  // A file that ends inside [Optionen] before value line 5: -1, values read
  // so far stay.
  IniSchreiben({"[Optionen]", "4", "2"});
  EXPECT_EQ(OptLesen(), -1);
  EXPECT_EQ(Opt().Nachkommastellen, 4);
  EXPECT_TRUE(Einstellungen().OptGrafikfenster);

  // [Dateinamen] of an older file: ten lines, then [EDBS]: the eleventh and
  // twelfth values are not taken from the EDBS section.
  std::vector<std::string> alt = {"[Dateinamen]"};
  for (int i = 0; i < 10; ++i) alt.push_back("/d" + std::to_string(i) + "  Kommentar");
  alt.push_back("[EDBS]");
  alt.push_back("ABCDEFGH");
  IniSchreiben(alt);
  EXPECT_EQ(OptDateinamenLesen(), 0);
  EXPECT_EQ(Einstellungen().TextEditor, "/d1");
  EXPECT_EQ(Opt().LetztesVerzeichnis, "/d9");
  EXPECT_EQ(Einstellungen().DateinamenZeile11, "");
  EXPECT_EQ(Einstellungen().DateinamenZeile12, "");
  EXPECT_EQ(OptEdbsLesen(), 0);
  EXPECT_EQ(Einstellungen().EdbsInfoName, "ABCDEFGH");

  // History: a path with the separator and a type; a line without "*"; a
  // section of two lines only.
  IniSchreiben({"[HISTORIE]", "  /a/b c.kor  *   1", "/ohne/stern.kor", "[Formular]"});
  Einstellungen().Historie[5].Dateiname = "alt";
  EXPECT_EQ(OptHistorieLesen(), -1);
  EXPECT_EQ(Einstellungen().Historie[0].Dateiname, "/a/b c.kor");
  EXPECT_EQ(Einstellungen().Historie[0].Dateityp, 1);
  EXPECT_EQ(Einstellungen().Historie[1].Dateiname, "/ohne/stern.kor");
  EXPECT_EQ(Einstellungen().Historie[1].Dateityp, 0);
  EXPECT_EQ(Einstellungen().Historie[5].Dateiname, "");

  // A name that holds a "*" itself: the type is the text after the last "*".
  IniSchreiben({"[Historie]", "/jobs/a*b.kor *   2", "/x/*.kor * 1"});
  EXPECT_EQ(OptHistorieLesen(), -1);
  EXPECT_EQ(Einstellungen().Historie[0].Dateiname, "/jobs/a*b.kor");
  EXPECT_EQ(Einstellungen().Historie[0].Dateityp, 2);
  EXPECT_EQ(Einstellungen().Historie[1].Dateiname, "/x/*.kor");
  EXPECT_EQ(Einstellungen().Historie[1].Dateityp, 1);
  // ... and such a name comes back whole after OptSchreiben.
  EinstellungenZuruecksetzen();
  Einstellungen().Historie[0] = {"/jobs/stern*1 2.kor", 1};
  ASSERT_EQ(OptSchreiben(), 0);
  EinstellungenZuruecksetzen();
  EXPECT_EQ(OptHistorieLesen(), 0);
  EXPECT_EQ(Einstellungen().Historie[0].Dateiname, "/jobs/stern*1 2.kor");
  EXPECT_EQ(Einstellungen().Historie[0].Dateityp, 1);
}

// A number of the file is its line's first token read as a whole: a value
// damaged by one character ("3x", "1.2.3", the letter O for a zero) is never
// read as the number it begins with. It falls back to the option's default,
// and one message names the file, the line and the token; the other values
// are read as written.
TEST_F(Ini, BeschaedigteZahlenGeltenMitMeldungAlsVorgabe) {
  const std::vector<std::string> richtig = {
      "[Optionen]", "  4   Nachkommastellen", "1     (0:kein, 1=Protokoll- 2=Grafik- 3= Condorfenster)",
      "False  Abfrage nach Rissbezeichung ?", "False Druckabfrage nach jeder Berechnung ?",
      "4512345.678", "5612345.5", "  2  Warnstufe für Prokoll", "  5  Nachkommastellen beim Speichern",
      "True  Freie Stationierung mit Höhe ?", "False  GKreduz. Flächen ?",
      "True Freie Stat. PA Anschl.?", "[Historie]", "/a/job.kor *   1", "[Formular]"};
  struct Fall {
    std::size_t zeile;  // 0-based
    const char* token;
    std::function<bool()> vorgabe;  // the option holds its default
  };
  const Fall faelle[] = {
      {1, "4x", [] { return Opt().Nachkommastellen == 3; }},
      {1, "4.0.0", [] { return Opt().Nachkommastellen == 3; }},
      {5, "4512345..678", [] { return Einstellungen().VorgabeRechtswert == Wert(0.0); }},
      {5, "45123O5.678", [] { return Einstellungen().VorgabeRechtswert == Wert(0.0); }},
      {6, "5612345,5,", [] { return Einstellungen().VorgabeHochwert == Wert(0.0); }},
      {7, "2O", [] { return Opt().Warnstufe == 3; }},
      {8, "5l", [] { return Opt().NachkommastellenSpeichern == 4; }},
      {13, "/a/job.kor *   1O",
       [] { return Einstellungen().Historie[0].Dateityp == 0 &&
                   Einstellungen().Historie[0].Dateiname == "/a/job.kor"; }},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.token);
    std::vector<std::string> zeilen = richtig;
    zeilen[fall.zeile] = fall.token;
    IniSchreiben(zeilen);
    MeldungsProtokoll().clear();
    EXPECT_EQ(OptLesen(), 0);
    OptHistorieLesen();  // one history line: -1 after it
    EXPECT_TRUE(fall.vorgabe());
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    const std::string& text = MeldungsProtokoll()[0].text;
    EXPECT_NE(text.find("Zeile " + std::to_string(fall.zeile + 1) + " der Datei\r" +
                        OptIniPfad().string()),
              std::string::npos)
        << text;
    const std::string token = fall.zeile == 13 ? "1O" : fall.token;
    EXPECT_NE(text.find("ist keine Zahl: \"" + token + "\""), std::string::npos) << text;
    // The values not damaged are read as written.
    EXPECT_TRUE(fall.zeile == 1 || Opt().Nachkommastellen == 4);
    EXPECT_TRUE(fall.zeile == 5 || Einstellungen().VorgabeRechtswert == Wert(4512345.678));
    EXPECT_TRUE(fall.zeile == 7 || Opt().Warnstufe == 2);
    EXPECT_TRUE(fall.zeile == 13 || Einstellungen().Historie[0].Dateityp == 1);
  }
  // The file as written reads without a word.
  IniSchreiben(richtig);
  MeldungsProtokoll().clear();
  EXPECT_EQ(OptLesen(), 0);
  EXPECT_TRUE(MeldungsProtokoll().empty());
  EXPECT_EQ(Einstellungen().VorgabeHochwert, Wert(5612345.5));
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 5);

  // QuorvaneTh.ini: a reduction that is no whole number is named and leaves
  // the reduction as it was.
  for (const char* zeile : {"1x (Laser)", "1.5", "I   (Reduktion auf LASER- Punkte)"}) {
    SCOPED_TRACE(zeile);
    std::string f;
    ASSERT_TRUE(TextdateiSchreiben(Programmordner() / "QuorvaneTh.ini",
                                   {"[Optionen Theodolit]", "COM1", "9600,N,8,1", "r.txt", zeile},
                                   f));
    MeldungsProtokoll().clear();
    int port = 0, red = 2;
    std::string einst, roh;
    EXPECT_EQ(OptTheodolitLesen(port, einst, roh, red), -1);
    EXPECT_EQ(red, 2);
    EXPECT_EQ(port, 1);
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_NE(MeldungsProtokoll()[0].text.find("Zeile 5"), std::string::npos);
  }
}

TEST_F(Ini, KopftexteInDateinamen) {
  // File names that hold a section's header text must not move the readers
  // to the wrong lines.
  Beispielwerte();
  auto& e = Einstellungen();
  e.Historie[2] = {"/daten/[EDBS]/flur 5.eds", 1};
  e.Historie[3] = {"[Dateinamen]relativ.kor", 0};
  Opt().LetztesVerzeichnis = "/daten/[EDBS]/";
  e.RohdatenQuelle = "[OPTIONEN]";
  e.EdbsInfoName = "KATASTER";
  ASSERT_EQ(OptSchreiben(), 0);
  EinstellungenZuruecksetzen();
  OptionenZuruecksetzen();
  EXPECT_EQ(OptLesen(), 0);
  EXPECT_EQ(OptHistorieLesen(), 0);
  EXPECT_EQ(OptDateinamenLesen(), 0);
  EXPECT_EQ(OptEdbsLesen(), 0);
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 4);
  EXPECT_EQ(e.Historie[2].Dateiname, "/daten/[EDBS]/flur 5.eds");
  EXPECT_EQ(e.Historie[3].Dateiname, "[Dateinamen]relativ.kor");
  EXPECT_EQ(e.Historie[9].Dateiname, "");
  EXPECT_EQ(e.TextEditor, "gedit");
  EXPECT_EQ(e.RohdatenQuelle, "[OPTIONEN]");
  EXPECT_EQ(Opt().LetztesVerzeichnis, "/daten/[EDBS]/");
  EXPECT_EQ(e.EdbsInfoName, "KATASTER");
}

TEST_F(Ini, WerteMitAnfuehrungszeichen) {
  EXPECT_EQ(OptZeilenwert("  \"/a b/c\"  Kommentar"), "/a b/c");
  EXPECT_EQ(OptZeilenwert("\"x\"\"y\" z"), "x\"y");
  EXPECT_EQ(OptZeilenwert("\"offen bis zum Ende"), "offen bis zum Ende");
  EXPECT_EQ(OptZeilenwert("\t/a/b  Kommentar"), "/a/b");
  EXPECT_EQ(OptZeilenwert(""), "");
  EXPECT_EQ(OptWertSchreibform("/a/b"), "/a/b");
  EXPECT_EQ(OptWertSchreibform(""), "\"\"");
  EXPECT_EQ(OptWertSchreibform("x\"y z"), "\"x\"\"y z\"");
  EXPECT_EQ(OptWertSchreibform("\"q"), "\"\"\"q\"");
  for (const std::string w : {"a b", "", "x\"y z", "\"q", "tab\tin"}) {
    EXPECT_EQ(OptZeilenwert(OptWertSchreibform(w) + "  Kommentar"), w);
  }
}

TEST_F(Ini, Theodolit) {
  int port = 0, red = -9;
  std::string s = "alt", roh = "alt";
  EXPECT_EQ(OptTheodolitLesen(port, s, roh, red), -1);
  EXPECT_EQ(port, 0);
  EXPECT_EQ(s, "alt");

  ASSERT_EQ(OptTheodolitSchreiben(1, "9600,N,8,1", "/tmp/roh daten.txt", 2), 0);
  std::vector<std::string> z;
  std::string fehler;
  ASSERT_TRUE(TextdateiLesen(Programmordner() / "QuorvaneTh.ini", z, fehler));
  EXPECT_EQ(z,
            (std::vector<std::string>{
                "[Optionen Theodolit]", "COM1  (Serielle Schnittstelle, folgende Zeile: Settings)",
                "9600,N,8,1", "/tmp/roh daten.txt", "2   (Reduktion auf optische Punkte)"}));
  EXPECT_EQ(OptTheodolitLesen(port, s, roh, red), 0);
  EXPECT_EQ(port, 1);
  EXPECT_EQ(s, "9600,N,8,1");
  EXPECT_EQ(roh, "/tmp/roh daten.txt");
  EXPECT_EQ(red, 2);

  // Reduction 3 writes four lines; reading gives -1 after port, settings and
  // file name were set.
  ASSERT_EQ(OptTheodolitSchreiben(2, "4800,E,7,1", "r.txt", 3), 0);
  red = -9;
  EXPECT_EQ(OptTheodolitLesen(port, s, roh, red), -1);
  EXPECT_EQ(port, 2);
  EXPECT_EQ(s, "4800,E,7,1");
  EXPECT_EQ(roh, "r.txt");
  EXPECT_EQ(red, -9);

  std::string f;
  ASSERT_TRUE(TextdateiSchreiben(Programmordner() / "QuorvaneTh.ini",
                                 {"x", "com1 klein", "s", "r", "1 (Laser)"}, f));
  EXPECT_EQ(OptTheodolitLesen(port, s, roh, red), 0);
  EXPECT_EQ(port, 1);
  EXPECT_EQ(red, 1);
}

}  // namespace

TEST_F(Ini, TheodolitGeraete) {
  // No file, or a file of the five documented lines: the defaults.
  TheodolitGeraete g = OptTheodolitGeraeteLesen();
  EXPECT_EQ(g.com1, "/dev/ttyS0");
  EXPECT_EQ(g.com2, "/dev/ttyUSB0");
  EXPECT_EQ(g.emulation, "");
  ASSERT_EQ(OptTheodolitSchreiben(1, "9600,N,8,1", "roh.gsi", 0), 0);
  g = OptTheodolitGeraeteLesen();
  EXPECT_EQ(g.com1, "/dev/ttyS0");
  EXPECT_EQ(g.com2, "/dev/ttyUSB0");
  // Lines 6 to 8 written by hand; a value in quotes keeps its blanks.
  std::string f;
  ASSERT_TRUE(TextdateiSchreiben(
      Programmordner() / "QuorvaneTh.ini",
      {"[Optionen Theodolit]", "COM2", "4800,E,7,1", "r.gsi", "0", "/dev/pts/7   (COM1)",
       "\"/dev/serial/by-id/usb leica\"", "/home/m/emu.gsi"},
      f));
  g = OptTheodolitGeraeteLesen();
  EXPECT_EQ(g.com1, "/dev/pts/7");
  EXPECT_EQ(g.com2, "/dev/serial/by-id/usb leica");
  EXPECT_EQ(g.emulation, "/home/m/emu.gsi");
  // The window's write keeps them byte for byte.
  ASSERT_EQ(OptTheodolitSchreiben(1, "9600,N,8,1", "roh.gsi", 2), 0);
  std::vector<std::string> z;
  ASSERT_TRUE(TextdateiLesen(Programmordner() / "QuorvaneTh.ini", z, f));
  EXPECT_EQ(z, (std::vector<std::string>{"[Optionen Theodolit]",
                                         "COM1  (Serielle Schnittstelle, folgende Zeile: Settings)",
                                         "9600,N,8,1", "roh.gsi",
                                         "2   (Reduktion auf optische Punkte)",
                                         "/dev/pts/7   (COM1)", "\"/dev/serial/by-id/usb leica\"",
                                         "/home/m/emu.gsi"}));
  // An empty line keeps the default.
  ASSERT_TRUE(TextdateiSchreiben(Programmordner() / "QuorvaneTh.ini",
                                 {"x", "COM1", "s", "r", "0", "", "/dev/ttyACM0"}, f));
  g = OptTheodolitGeraeteLesen();
  EXPECT_EQ(g.com1, "/dev/ttyS0");
  EXPECT_EQ(g.com2, "/dev/ttyACM0");
}
