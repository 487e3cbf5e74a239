// The job's coordinate file through the Datei menu, as a surveyor works it:
// read, recent files, new, close, save, save as, the Protokoll file, the
// exit, and what happens with bad files and failed writes.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AuftragTestHilfe.h"
#include "Beschaedigung.h"
#include "graphics/Grafikmodul.h"
#include "graphics/QxarvoGrafikform.h"
#include "shell/Optionenform.h"
#include "shell/ProtokollfensterForm.h"
#include "shell/convert/Konverter.h"
#include "store/DialektExport.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"

using namespace auftragteste;

namespace {

using hauptteste::Menue;

// The ten [Historie] lines of the INI file.
std::vector<std::string> HistorieImIni() {
  std::vector<std::string> zeilen, hist;
  std::string fehler;
  if (!TextdateiLesen(OptIniPfad(), zeilen, fehler)) return hist;
  for (size_t i = 0; i < zeilen.size(); ++i) {
    if (zeilen[i] != "[Historie]") continue;
    for (size_t k = i + 1; k < zeilen.size() && k <= i + 10; ++k) hist.push_back(zeilen[k]);
  }
  return hist;
}

// The INI line of a recent-files entry: name, " * ", the type in 3 places.
std::string HistZeile(const std::string& name, int typ = 0) {
  return name + " *   " + std::to_string(typ);
}

// What the Datei menu shows with and without a job file.
void DateimenueOhneAuftrag(QxarvoMDIForm& h) {
  EXPECT_FALSE(h.MenüDateiSpeichern(0).enabled());
  EXPECT_FALSE(h.MenüDateiSpeichernUnter.enabled());
  EXPECT_FALSE(h.MenüDateiSchließen.enabled());
  EXPECT_FALSE(h.MenüDateiHinzuLesen.enabled());
  EXPECT_TRUE(h.MenüDateiNeu.enabled());
  EXPECT_TRUE(h.MenüDateiLesen(0).enabled());
  EXPECT_TRUE(h.Symbolleiste.enabled());
}
void DateimenueMitAuftrag(QxarvoMDIForm& h) {
  EXPECT_TRUE(h.MenüDateiSpeichern(0).enabled());
  EXPECT_TRUE(h.MenüDateiSpeichernUnter.enabled());
  EXPECT_TRUE(h.MenüDateiSchließen.enabled());
  EXPECT_TRUE(h.MenüDateiHinzuLesen.enabled());
  EXPECT_TRUE(h.ImageDateiSpeichern.enabled());
}

// Two points in the KOR layout: number in columns 7-14, Rechtswert 18-28,
// Hochwert 32-42, Höhe 44-54, code from 57.
const std::vector<std::string> kZweiPunkte = {
    "          1001      2345.678      1234.567      12.345  5",
    "          1002      1999.000      1500.250       0.000  5"};

// A KOR line of the file writer with three decimals, field by field: 6
// blanks, the number in 8, 3 blanks, Rechtswert in 11, 3 blanks, Hochwert
// in 11, 1 blank, Höhe in 11, 2 blanks, the code; CR LF.
std::string KorZeile(const std::string& pnr, const std::string& r, const std::string& hw,
                     const std::string& z, const std::string& code) {
  auto rechts = [](const std::string& t, std::size_t n) {
    return std::string(n > t.size() ? n - t.size() : 0, ' ') + t;
  };
  return std::string(6, ' ') + rechts(pnr, 8) + "   " + rechts(r, 11) + "   " + rechts(hw, 11) +
         " " + rechts(z, 11) + "  " + code + "\r\n";
}

}  // namespace

TEST_F(AuftragTest, HistorieZehnUndElfteUndFuenfte) {
  std::vector<std::string> n;
  for (int i = 1; i <= 11; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "a%02d.kor", i);
    n.push_back(Datei(name, kZweiPunkte));
  }
  const std::string gross = Datei("A05.kor", kZweiPunkte);

  for (int i = 0; i < 10; ++i) Lesen(n[static_cast<size_t>(i)]);
  std::vector<std::string> erwartet;
  for (int i = 9; i >= 0; --i) erwartet.push_back(HistZeile(n[static_cast<size_t>(i)]));
  EXPECT_EQ(HistorieImIni(), erwartet);
  // The entries carry the names, disabled while the job is open.
  EXPECT_EQ(h->MenüDateiHist(1).caption(), n[9]);
  EXPECT_EQ(h->MenüDateiHist(10).caption(), n[0]);
  EXPECT_FALSE(h->MenüDateiHist(1).enabled());

  // The eleventh drops the oldest.
  Lesen(n[10]);
  erwartet.insert(erwartet.begin(), HistZeile(n[10]));
  erwartet.pop_back();
  EXPECT_EQ(HistorieImIni(), erwartet);
  ASSERT_EQ(erwartet[4], HistZeile(n[6]));

  // The fifth entry read again through the recent-files menu (usable only
  // without a job): it moves first, entries six to ten keep their places.
  b->answerMessage(kMeldungNein, "speichern ?");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSchließen));
  ASSERT_TRUE(h->MenüDateiHist(5).visible());
  EXPECT_TRUE(h->MenüDateiHist(5).enabled());
  EXPECT_EQ(h->MenüDateiHist(5).caption(), n[6]);
  EXPECT_TRUE(ui::user::click(h->MenüDateiHist(5)));
  EXPECT_EQ(Kor().KorDateiname, n[6]);
  EXPECT_EQ(Kor().KorAnzahl(), 2);
  const std::vector<std::string> nachFuenf = {
      HistZeile(n[6]), HistZeile(n[10]), HistZeile(n[9]), HistZeile(n[8]), HistZeile(n[7]),
      HistZeile(n[5]), HistZeile(n[4]),  HistZeile(n[3]), HistZeile(n[2]), HistZeile(n[1])};
  EXPECT_EQ(HistorieImIni(), nachFuenf);
  for (int k = 6; k <= 10; ++k) EXPECT_EQ(HistorieImIni()[k - 1], erwartet[k - 1]) << k;

  // The same name once more: first, without a second entry.
  Lesen(n[6]);
  EXPECT_EQ(HistorieImIni(), nachFuenf);

  // A name differing only in case is a second entry.
  Lesen(gross);
  std::vector<std::string> mitGross = nachFuenf;
  mitGross.insert(mitGross.begin(), HistZeile(gross));
  mitGross.pop_back();
  EXPECT_EQ(HistorieImIni(), mitGross);
  EXPECT_EQ(Einstellungen().Historie[1].Dateiname, n[6]);
}

TEST_F(AuftragTest, BegleitnamenUndGeoeffneterAuftrag) {
  std::filesystem::create_directories(ordner / "auftrag");
  const std::string kor = Datei("auftrag/1234.kor", kZweiPunkte);
  Lesen(kor);
  const std::string basis = (ordner / "auftrag" / "1234").string();
  EXPECT_EQ(Kor().KorDateiname, kor);
  EXPECT_EQ(Kor().KorDateityp, 0);
  EXPECT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(Protokoll().ProtokollDateiname, basis + ".dru");
  EXPECT_EQ(Stapel().StapeldateinameVorgabe, basis + ".sta");
  EXPECT_EQ(Stapel().Stapeldateiname, "");  // chosen with the first computation
  EXPECT_EQ(Protokoll().ProtokollKorDatei, kor);
  EXPECT_EQ(Protokoll().DruckSeitennummer, 1);
  EXPECT_EQ(h->caption(), "Quorvane    " + kor);
  EXPECT_EQ(h->StatusBar.panel(1).text, "   " + kor + "   ");
  EXPECT_EQ(h->StatusBar.panelText("StatusKordanz"), " 2 Punkte");
  EXPECT_EQ(Formular().TextfensterArt, 2);
  EXPECT_EQ(Opt().LetztesVerzeichnis, (ordner / "auftrag").string() + "/");
  DateimenueMitAuftrag(*h);
  EXPECT_FALSE(std::filesystem::exists(basis + ".dru"));  // nothing written yet
  EXPECT_TRUE(Meldungen().empty());
  // The chooser: title, filter and proposed name of Index 0.
  ASSERT_EQ(b->fileRequests().size(), 1u);
  EXPECT_EQ(b->fileRequests()[0].title, "Koordinatendatei zum Lesen auswählen");
  EXPECT_EQ(b->fileRequests()[0].filter, "CADdy (*.kor)|*.kor|KAFKA (*.lt4)|*.lt4");
  EXPECT_EQ(b->fileRequests()[0].fileName, "*.kor");
}

// "Datei schon vorhanden:" for the job's Protokoll file, every answer.
TEST_F(AuftragTest, ProtokollDateiSchonVorhanden) {
  struct Fall {
    const char* name;
    int antwort;           // 0 Anhängen, 1 Überschreiben, -1 "- Abbruch -"
    const char* gewaehlt;  // the Protokoll chooser after "- Abbruch -" (null: cancelled)
    bool geoeffnet;
    const char* druckdatei;  // the Protokoll file afterwards, relative to the folder
    bool druBleibt;
  };
  const Fall faelle[] = {
      {"Anhaengen", 0, nullptr, true, "1234.dru", true},
      {"Ueberschreiben", 1, nullptr, true, "1234.dru", false},
      {"AbbruchAndereDatei", -1, "anders.dru", true, "anders.dru", true},
      {"AbbruchUndAbbruch", -1, nullptr, false, "", true},
  };
  const std::string dru = Pfad("1234.dru");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    b = &hauptteste::Frisch();
    h = &hauptteste::Starten();
    const std::string kor = Datei("1234.kor", kZweiPunkte);
    testsupport::DateiBytesSchreiben(dru, "alter Satz\r\n");
    Protokoll().DruckSeitennummer = 7;
    b->answerFile({kor});
    DateiVorhandenAntworten(f.antwort);
    if (f.antwort == -1) {
      if (f.gewaehlt)
        b->answerFile({Pfad(f.gewaehlt)});
      else
        b->cancelFile();
    }
    EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(0)));
    EXPECT_TRUE(b->scriptDone());
    EXPECT_EQ(std::filesystem::exists(dru), f.druBleibt);
    if (f.druBleibt) {
      EXPECT_EQ(testsupport::DateiBytes(dru), "alter Satz\r\n");
    }
    if (f.geoeffnet) {
      EXPECT_EQ(Protokoll().ProtokollDateiname, Pfad(f.druckdatei));
      EXPECT_EQ(Protokoll().DruckSeitennummer, 1);
      EXPECT_EQ(Kor().KorDateiname, kor);
      EXPECT_EQ(Kor().KorAnzahl(), 2);
      DateimenueMitAuftrag(*h);
      EXPECT_EQ(Einstellungen().Historie[0].Dateiname, kor);
    } else {
      // Rolled back: no points, no file name, no-file menus, history as it was.
      EXPECT_EQ(Kor().KorAnzahl(), 0);
      EXPECT_EQ(Kor().KorDateiname, "");
      EXPECT_FALSE(Kor().KoordinatenGeaendert);
      EXPECT_EQ(Protokoll().ProtokollDateiname, "");
      EXPECT_EQ(h->caption(), "Quorvane");
      EXPECT_EQ(h->StatusBar.panelText("StatusKordanz"), " 0 Punkte");
      DateimenueOhneAuftrag(*h);
      EXPECT_EQ(Einstellungen().Historie[0].Dateiname, "");
      EXPECT_TRUE(HistorieImIni().empty() || HistorieImIni()[0] == " *   0");
      // "Neu" asks no save question: there is no job.
      b->cancelFile();
      EXPECT_TRUE(ui::user::click(h->MenüDateiNeu));
    }
    ui::unloadAll();
  }
}

// The points carry numbers of their EDBS numbering district (1212), so that
// the EDBS file holds them as themselves.
TEST_F(AuftragTest, SpeichernUnterNachDerEndung) {
  const std::string kor =
      Datei("job.kor", {"      121201001   4512345.678   5612345.678     123.456  1",
                        "      121201002   4512999.999   5612000.001       0.000  1"});
  Lesen(kor);
  const std::string korBytes = testsupport::DateiBytes(kor);
  struct Fall {
    const char* name;
    const char* art;  // "" refused, "KOR", "EDBS", "ALK"
  };
  const Fall faelle[] = {{"neu.asc", ""},     {"neu.ASC", ""},     {"neu.edb", "EDBS"},
                         {"neu.EDS", "EDBS"}, {"neu.eds", "EDBS"}, {"neu.alk", "ALK"},
                         {"neu.ALK", "ALK"},  {"neu.txt", "KOR"},  {"neu", "KOR"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string ziel = Pfad(f.name);
    std::filesystem::remove(ziel);
    const size_t vorher = b->messages().size();
    b->answerFile({ziel});
    if (std::string(f.art).empty()) b->answerMessage(kMeldungOK, "(*.asc)");
    EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichernUnter));
    EXPECT_TRUE(b->scriptDone());
    if (std::string(f.art).empty()) {
      EXPECT_FALSE(std::filesystem::exists(ziel));
      ASSERT_EQ(b->messages().size(), vorher + 1);
      EXPECT_NE(b->messages().back().message.text.find(ziel), std::string::npos);
      continue;
    }
    EXPECT_EQ(b->messages().size(), vorher);
    ASSERT_TRUE(std::filesystem::exists(ziel));
    const std::string inhalt = testsupport::DateiBytes(ziel);
    if (std::string(f.art) == "KOR") {
      EXPECT_EQ(inhalt, korBytes);  // the same two lines the job file was written with
    } else if (std::string(f.art) == "EDBS") {
      // No EDBS file was read in this job: empty header and end lines.
      EXPECT_EQ(inhalt.substr(0, 2), "\r\n");
      EXPECT_EQ(inhalt.substr(inhalt.size() - 4), "\r\n\r\n");
      EXPECT_NE(inhalt.find("TEMBORAX"), std::string::npos);
    } else {
      // ALK: read back as ALK, the same two points.
      Koordinatenspeicher sicher = Kor();
      std::string name = ziel;
      ASSERT_EQ(DateiKoordinatenLesen(name, 1, 11), 0);
      EXPECT_EQ(Kor().KorAnzahl(), 2);
      EXPECT_EQ(Kor().KorPnr(1), "121201002");
      EXPECT_DOUBLE_EQ(Kor().KorHoch(1), 5612000.001);
      Kor() = sicher;
    }
    // The job keeps its own file, type and history.
    EXPECT_EQ(Kor().KorDateiname, kor);
    EXPECT_EQ(Kor().KorDateityp, 0);
    EXPECT_EQ(Einstellungen().Historie[0].Dateiname, kor);
    EXPECT_EQ(Protokoll().ProtokollDateiname, Pfad("job.dru"));
  }
  // The chooser of a KOR job.
  EXPECT_EQ(b->fileRequests().back().title, "Koordinatendatei zum Schreiben auswählen");
  EXPECT_EQ(b->fileRequests().back().filter,
            "CADdy (*.kor)|*.kor|KAFKA (*.lt4)|*.lt4|KAFKA (*.lt4)|*.lt4");
  EXPECT_EQ(b->fileRequests().back().fileName, "*.kor");
}

TEST_F(AuftragTest, SpeichernSchreibtDieKorDateiByteGenau) {
  const std::string kor = Datei("job.kor", kZweiPunkte);
  Lesen(kor);
  Kor().KorRechts(1) = 1999.0004;  // rounded to the three decimals of the file
  EXPECT_TRUE(ui::user::click(h->ImageDateiSpeichern));
  EXPECT_EQ(testsupport::DateiBytes(kor),
            "          1001      2345.678      1234.567      12.345  5\r\n"
            "          1002      1999.000      1500.250       0.000  5\r\n");
  EXPECT_TRUE(Meldungen().empty());
}

// A DOS end-of-file byte ends the file's data when only further Ctrl-Z,
// blanks and line ends follow it: glued to the last code it is no part of
// it, and the padding after it makes no point. Saved, the file holds the
// two points alone.
TEST_F(AuftragTest, StrgZBeendetDieKoordinatendatei) {
  const std::string kor = Pfad("dos.kor");
  testsupport::DateiBytesSchreiben(kor, kZweiPunkte[0] + "\r\n" + kZweiPunkte[1] + "\x1a" +
                                            std::string(20, '\x1a') + "\r\n  \r\n\x1a");
  Lesen(kor);
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(Kor().KorSymbol(1), "5");
  EXPECT_TRUE(ui::user::click(h->ImageDateiSpeichern));
  EXPECT_EQ(testsupport::DateiBytes(kor), kZweiPunkte[0] + "\r\n" + kZweiPunkte[1] + "\r\n");
  EXPECT_TRUE(Meldungen().empty());
}

// Two KOR files joined byte by byte (a Ctrl-Z between them): the points
// after the Ctrl-Z are not dropped. The file is refused with a message
// naming the line, as the job open, Hinzulesen and Nur neue read it: no
// job is opened that a save would write without them, the file and the
// store stay as they were.
TEST_F(AuftragTest, StrgZVorWeiterenZeilenVerweigertDieDatei) {
  const std::string dritte = "          1003      3000.000      3000.000       0.000  5";
  const std::string vierte = "          1004      4000.000      4000.000       0.000  5";
  const std::string verbunden = Pfad("verbunden.kor");
  const std::string bytes = kZweiPunkte[0] + "\r\n" + kZweiPunkte[1] + "\r\n\x1a" + dritte +
                            "\r\n" + vierte + "\r\n";
  testsupport::DateiBytesSchreiben(verbunden, bytes);
  const std::string meldung = "Fehler in Zeile 3 der Koordinatendatei\r" + verbunden +
                              "\rNach dem Dateiende-Zeichen (Strg+Z) in dieser Zeile folgen "
                              "noch Daten: zwei aneinandergehängte Dateien oder ein fremdes "
                              "Zeichen in der Datei.\rDie Datei wurde nicht gelesen.";
  b->answerFile({verbunden});
  b->answerMessage(kMeldungOK, "Strg+Z");
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(0)));
  EXPECT_EQ(Kor().KorDateiname, "");
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  ASSERT_EQ(Meldungen().size(), 1u);
  EXPECT_EQ(Meldungen()[0], meldung);

  // Into an open job: the job keeps its two points, unchanged.
  const std::string job = Datei("job.kor", kZweiPunkte);
  Lesen(job);
  for (ui::MenuItem* eintrag : {&h->MenüDateiHinzuLesenKomplett, &h->MenüDateiHinzuLesenNurNeue}) {
    b->answerFile({verbunden});
    b->answerMessage(kMeldungOK, "Strg+Z");
    EXPECT_TRUE(ui::user::click(*eintrag));
    EXPECT_EQ(Kor().KorAnzahl(), 2);
    EXPECT_EQ(Kor().KorPnr(1), "1002");
    EXPECT_FALSE(Kor().KoordinatenGeaendert);
  }
  EXPECT_EQ(testsupport::DateiBytes(verbunden), bytes);
}

// A short line that holds a number, a Rechtswert and a Hochwert is a point,
// whatever its length (a local system's origin "1 0 0").
TEST_F(AuftragTest, KurzeZeilenSindPunkte) {
  const std::string kor = Pfad("kurz.kor");
  testsupport::DateiBytesSchreiben(kor, "1 0 0\r\n2\t5\t9\r\n3 100 0\r\n");
  Lesen(kor);
  EXPECT_TRUE(ui::user::click(h->ImageDateiSpeichern));
  EXPECT_EQ(testsupport::DateiBytes(kor), KorZeile("1", "0.000", "0.000", "0.000", "") +
                                              KorZeile("2", "5.000", "9.000", "0.000", "") +
                                              KorZeile("3", "100.000", "0.000", "0.000", ""));
  EXPECT_TRUE(Meldungen().empty());
}

// A line whose Rechtswert, Hochwert or Höhe token is not a number as a
// whole (a writer's overflow text, letters, a number with a unit, a GSI
// word whose leading digits are its word index, a line without them) is no
// KOR line: the file is refused with a message naming the line, no job is
// opened and the file stays as it was; a Höhe of 0 is no height.
TEST_F(AuftragTest, KeineKorZeileVerweigertDieDatei) {
  struct Fall {
    const char* name;
    std::string zweite;  // the line after a whole first line
    const char* grund;
  };
  const std::string erste = "1 4512345.678 5612345.5 0 K\r\n";
  const Fall faelle[] = {
      {"sterne_hoehe", "2 4512345.678 5612345.5 ***.*** K", "\"***.***\" ist keine Höhe."},
      {"sterne_rechts", "2 ***.*** 20 5 K", "\"***.***\" ist kein Rechtswert."},
      {"sterne_hoch", "2 4512345.678 ***.*** 5 K", "\"***.***\" ist kein Hochwert."},
      {"buchstaben", "3 abc 5612345.5", "\"abc\" ist kein Rechtswert."},
      {"einheit", "5 -4.5 6m 7.25 L", "\"6m\" ist kein Hochwert."},
      {"ohne_hochwert", "4 7", "der Hochwert fehlt."},
      {"nur_nummer", "4", "der Rechtswert fehlt."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string kor = Pfad(std::string(f.name) + ".kor");
    testsupport::DateiBytesSchreiben(kor, erste + f.zweite + "\r\n");
    const std::size_t vorher = Meldungen().size();
    b->answerFile({kor});
    b->answerMessage(kMeldungOK, "Zeile 2");
    EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(0)));
    EXPECT_EQ(Kor().KorDateiname, "");
    EXPECT_EQ(Kor().KorAnzahl(), 0);
    ASSERT_EQ(Meldungen().size(), vorher + 1);
    EXPECT_EQ(Meldungen().back(), "Fehler in Zeile 2 der Koordinatendatei\r" + kor +
                                  "\rDie Zeile ist keine Zeile einer Koordinatendatei: " +
                                  f.grund + "\rDie Datei wurde nicht gelesen.");
    EXPECT_EQ(testsupport::DateiBytes(kor), erste + f.zweite + "\r\n");
  }
  // The first line alone is a point without height.
  const std::string kor = Pfad("ganz.kor");
  testsupport::DateiBytesSchreiben(kor, erste);
  Lesen(kor);
  ASSERT_EQ(Kor().KorAnzahl(), 1);
  EXPECT_EQ(Kor().KorHoehe(0), 0.0);
  EXPECT_EQ(Kor().KorSymbol(0), "K");
}

// The job exported with the program's own KOR -> GSI-16, then chosen as a
// coordinate file: no KOR line in it (its coordinate tokens are GSI words
// whose leading digits 81, 82 are word indices), so no job of 52 points at
// (81, 82) that the close's save question would write over the GSI file:
// the job open, Hinzulesen and Nur neue refuse it, naming line 1.
// A KOR height is a number as a whole: the line of 4711 (4512345.678,
// 5612345.678, Höhe 123.456, code 025) with one character of its height
// replaced ("1X3.456" was read as 1.000, "12X.456" as 12.000, "X23.456" as
// no height, "123.4X6" as 123.400) refuses the file at the job open and at
// Hinzulesen, naming the line and the height, as a Rechtswert that is no
// number does; the store stays as it was. A line of four tokens whose
// fourth is a code word ("Nr R H Code") is read as before: the code's
// leading number is the height (none: no height), and the line has no code.
TEST_F(AuftragTest, KorHoeheIstEineZahlAlsGanzes) {
  for (const char* hoehe : {"1X3.456", "12X.456", "X23.456", "123.4X6"}) {
    SCOPED_TRACE(hoehe);
    const std::string datei = Pfad("hoehe.kor");
    const std::string bytes = KorZeile("4711", "4512345.678", "5612345.678", hoehe, "025");
    testsupport::DateiBytesSchreiben(datei, bytes);
    const std::string meldung = "Fehler in Zeile 1 der Koordinatendatei\r" + datei +
                                "\rDie Zeile ist keine Zeile einer Koordinatendatei: \"" +
                                hoehe + "\" ist keine Höhe.\rDie Datei wurde nicht gelesen.";
    // As the job: nothing opened.
    b->answerFile({datei});
    b->answerMessage(kMeldungOK, meldung);
    EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(0)));
    EXPECT_EQ(Kor().KorAnzahl(), 0);
    EXPECT_EQ(Kor().KorDateiname, "");
    // Added to a job of one point: the job as it was.
    const std::string job = Pfad("job.kor");
    testsupport::DateiBytesSchreiben(job, KorZeile("1", "10.000", "20.000", "0.000", ""));
    Lesen(job);
    ASSERT_EQ(Kor().KorAnzahl(), 1);
    for (ui::MenuItem* m : {&h->MenüDateiHinzuLesenKomplett, &h->MenüDateiHinzuLesenNurNeue}) {
      b->answerFile({datei});
      b->answerMessage(kMeldungOK, meldung);
      EXPECT_TRUE(ui::user::click(*m));
      ASSERT_EQ(Kor().KorAnzahl(), 1);
      EXPECT_EQ(Kor().KorPnr(0), "1");
      EXPECT_FALSE(Kor().KoordinatenGeaendert);
    }
    EXPECT_EQ(testsupport::DateiBytes(datei), bytes);
    EXPECT_TRUE(b->scriptDone());
    b->answerMessage(kMeldungNein, "speichern ?");
    ASSERT_TRUE(ui::user::click(h->MenüDateiSchließen));
  }
  // Four tokens, the fourth a code word: height 5 from "5A", none from "K9".
  const std::string datei = Pfad("code.kor");
  testsupport::DateiBytesSchreiben(datei, "4711 4512345.678 5612345.678 5A\r\n"
                                          "4712 4512345.678 5612345.678 K9\r\n");
  const std::size_t vorher = Meldungen().size();
  Lesen(datei);
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(Kor().KorHoehe(0), 5.0);
  EXPECT_EQ(Kor().KorSymbol(0), "");
  EXPECT_EQ(Kor().KorHoehe(1), 0.0);
  EXPECT_EQ(Kor().KorSymbol(1), "");
  EXPECT_EQ(Meldungen().size(), vorher);
}

// A whole file is read whole whatever its last line end: the job the
// program saved, without its last line end, and with a point appended by
// hand without one ("4712 4512345.5 5612345.5 124.5", whose height has
// fewer decimals than the lines above), opens with every point. A file of
// one point broken off inside its Hochwert ("5612345.678" cut to "5", read
// as Hochwert 5.000) is refused naming the line, as in a longer file.
TEST_F(AuftragTest, LetzteZeileOhneZeilenende) {
  const std::string ganz = KorZeile("4711", "4512345.678", "5612345.678", "123.456", "025") +
                           KorZeile("0815", "-12.500", "7.250", "0.000", "");
  const std::string datei = Pfad("job.kor");
  testsupport::DateiBytesSchreiben(datei, ganz.substr(0, ganz.size() - 2));
  Lesen(datei);
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(Kor().KorPnr(1), "4711");
  EXPECT_EQ(Kor().KorHoehe(1), 123.456);
  EXPECT_EQ(Kor().KorSymbol(1), "025");
  testsupport::DateiBytesSchreiben(datei, ganz + "4712 4512345.5 5612345.5 124.5");
  Lesen(datei);
  ASSERT_EQ(Kor().KorAnzahl(), 3);
  EXPECT_EQ(Kor().KorPnr(2), "4712");
  EXPECT_EQ(Kor().KorRechts(2), 4512345.5);
  EXPECT_EQ(Kor().KorHoch(2), 5612345.5);
  EXPECT_EQ(Kor().KorHoehe(2), 124.5);
  EXPECT_EQ(Meldungen().size(), 1u);  // the save question before the second job
  b->answerMessage(kMeldungNein, "speichern ?");
  ASSERT_TRUE(ui::user::click(h->MenüDateiSchließen));
  // One point, cut inside its Hochwert: "5" ends in column 32, where a
  // whole number of no decimals, right-aligned in the writer's field after
  // the Rechtswert (column 28), would end in column 39.
  const std::string eins = Pfad("eins.kor");
  testsupport::DateiBytesSchreiben(eins, ganz.substr(0, 32));
  b->answerFile({eins});
  b->answerMessage(kMeldungOK,
                   "Fehler in Zeile 1 der Koordinatendatei\r" + eins +
                       "\rDie letzte Zeile hat kein Zeilenende und steht in den Spalten der "
                       "Koordinatendatei, aber das Feld des Hochwerts passt nicht in seine "
                       "Spalten: \"5\" endet in Spalte 32 statt in Spalte 39: die Datei ist "
                       "vermutlich abgeschnitten.\rDie Datei wurde nicht gelesen.");
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(0)));
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  EXPECT_EQ(Kor().KorDateiname, "");
}

TEST_F(AuftragTest, GsiDateiWirdNichtAlsAuftragGeoeffnet) {
  const std::string job = Datei("tag.kor", kZweiPunkte);
  const std::string gsi = Pfad("tag.gsi");
  KorZielWahl wahl;
  wahl.index = 12;
  ASSERT_EQ(KorDateiKonvertieren(wahl, job, gsi), 0);
  const std::string gsiBytes = testsupport::DateiBytes(gsi);
  ASSERT_EQ(gsiBytes.rfind("*11", 0), 0u) << gsiBytes;
  b->answerFile({gsi});
  b->answerMessage(kMeldungOK, "Fehler in Zeile 1 der Koordinatendatei\r" + gsi +
                                   "\rDie Zeile ist keine Zeile einer Koordinatendatei: \"81");
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(0)));
  EXPECT_EQ(Kor().KorDateiname, "");
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  Lesen(job);
  for (ui::MenuItem* eintrag : {&h->MenüDateiHinzuLesenKomplett, &h->MenüDateiHinzuLesenNurNeue}) {
    b->answerFile({gsi});
    b->answerMessage(kMeldungOK, "ist kein Rechtswert.");
    EXPECT_TRUE(ui::user::click(*eintrag));
    ASSERT_EQ(Kor().KorAnzahl(), 2);
    EXPECT_EQ(Kor().KorPnr(0), "1001");
  }
  // Closed without saving: the GSI file is as written.
  b->answerMessage(kMeldungNein, "speichern ?");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSchließen));
  EXPECT_EQ(testsupport::DateiBytes(gsi), gsiBytes);
}

// A point whose number or symbol holds a blank cannot go into a KOR file:
// the save says which point, the file stays, the job keeps it. A symbol
// with a blank comes from a file of another format (here the free-
// definable one, whose code is its columns' text); no reader gives a point
// number with a blank, so the store is given one directly.
TEST_F(AuftragTest, SpeichernVerweigertNummerMitLeerzeichen) {
  const std::string kor = Datei("job.kor", kZweiPunkte);
  const std::string alt = testsupport::DateiBytes(kor);
  Lesen(kor);
  FreiformatDienstSetzen([](std::array<int, 10>& s) {
    s = {1, 8, 10, 20, 22, 32, 34, 42, 44, 46};
    return 1;
  });
  const std::string frei = Datei("frei.txt", {"AP1         2100.000    1300.000    50.000 3  ",
                                              "AP2         2200.000    1400.000     0.000 A B"});
  b->answerFile({frei});
  h->MenüDateiImportieren(5).fireClick();
  ASSERT_EQ(Kor().KorAnzahl(), 4);
  Kor().KorPnrSetzen(KorIndex(Wert("AP1")), "AP 1");

  b->answerMessage(kMeldungOK,
                   "Punkt AP 1: Die Punktnummer \"AP 1\" enthält ein Leer- oder "
                   "Tabulatorzeichen; die Koordinatendatei trennt ihre Felder durch Leerzeichen."
                   "\rDie Datei\r" +
                       kor + "\rwurde nicht geschrieben.");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichern(0)));
  EXPECT_EQ(testsupport::DateiBytes(kor), alt);
  Kor().KorPnrSetzen(KorIndex(Wert("AP 1")), "AP1");
  b->answerMessage(kMeldungOK, "Punkt AP2: Das Symbol \"A B\" enthält ein Leer");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichern(0)));
  EXPECT_EQ(testsupport::DateiBytes(kor), alt);
  EXPECT_EQ(Kor().KorAnzahl(), 4);
  EXPECT_TRUE(Kor().KoordinatenGeaendert);
}

// A save that fails after some lines were built (a value too large for its
// field): the old file stays byte for byte, the job stays open, and leaving
// the program with "Ja" to the save question keeps it running.
TEST_F(AuftragTest, FehlgeschlagenesSpeichernLaesstDateiUndAuftrag) {
  const std::string kor = Datei("job.kor", kZweiPunkte);
  const std::string alt = testsupport::DateiBytes(kor);
  Lesen(kor);
  ASSERT_GE(Kor().PunktAnhaengen("1003", 123456789.0, 1.0, 0.0, "", {}), 0);
  Kor().KoordinatenGeaendert = true;

  b->answerMessage(kMeldungOK, "Punkt 1003");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichern(0)));
  EXPECT_EQ(testsupport::DateiBytes(kor), alt);
  b->answerMessage(kMeldungOK, "Punkt 1003");
  EXPECT_EQ(h->HauptDateiSpeichern(), -1) << "the writer's result";
  EXPECT_EQ(Kor().KorAnzahl(), 3);

  b->answerMessage(kMeldungJa, "Quorvane beenden ?");
  b->answerMessage(kMeldungJa, "speichern ?");
  b->answerMessage(kMeldungOK, "Punkt 1003");
  EXPECT_TRUE(ui::user::click(h->MenüDateiBeenden));
  EXPECT_FALSE(ProgrammEndeAngefordert());
  EXPECT_TRUE(h->isLoaded());
  EXPECT_EQ(Dialog().DialogErgebnis, Wert(-1));
  EXPECT_EQ(Kor().KorAnzahl(), 3);
  EXPECT_EQ(Kor().KorDateiname, kor);
  EXPECT_EQ(testsupport::DateiBytes(kor), alt);
  // No temporary file is left in the folder.
  int dateien = 0;
  for (auto& e : std::filesystem::directory_iterator(ordner)) dateien += e.is_regular_file();
  EXPECT_EQ(dateien, 1);
}

TEST_F(AuftragTest, LeererSpeicherFragtVorDemUeberschreiben) {
  const std::string kor = Datei("job.kor", kZweiPunkte);
  const std::string alt = testsupport::DateiBytes(kor);
  Lesen(kor);
  Kor().KorAnzahlSetzen(0);
  b->answerMessage(kMeldungNein, "leer");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichern(0)));
  EXPECT_EQ(testsupport::DateiBytes(kor), alt);
  EXPECT_EQ(b->messages().back().message.knoepfe, MeldungsKnoepfe::JaNein);
  // Nein counts as not saved: closing with Ja keeps the job.
  b->answerMessage(kMeldungJa, "speichern ?");
  b->answerMessage(kMeldungNein, "leer");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSchließen));
  EXPECT_EQ(Kor().KorDateiname, kor);
  // Ja writes the empty file.
  b->answerMessage(kMeldungJa, "leer");
  EXPECT_EQ(h->HauptDateiSpeichern(), 0);
  EXPECT_EQ(testsupport::DateiBytes(kor), "");
}

TEST_F(AuftragTest, NeuErstNamenDannDateiBeimSpeichern) {
  // Cancelled: the state without a file, the tool bar usable.
  b->cancelFile();
  EXPECT_TRUE(ui::user::click(h->ImageDateiNeu));
  EXPECT_EQ(Kor().KorDateiname, "");
  DateimenueOhneAuftrag(*h);
  EXPECT_EQ(b->fileRequests().back().title, "Neue Koordinatendatei angeben");

  const std::string neu = Pfad("neu.kor");
  b->answerFile({neu});
  EXPECT_TRUE(ui::user::click(h->MenüDateiNeu));
  EXPECT_EQ(Kor().KorDateiname, neu);
  EXPECT_EQ(Protokoll().ProtokollDateiname, Pfad("neu.dru"));
  EXPECT_EQ(Stapel().StapeldateinameVorgabe, Pfad("neu.sta"));
  EXPECT_FALSE(std::filesystem::exists(neu));
  DateimenueMitAuftrag(*h);
  // The new file is the first recent file at once (menu and INI file),
  // before it exists.
  EXPECT_EQ(Einstellungen().Historie[0].Dateiname, neu);
  EXPECT_EQ(h->MenüDateiHist(1).caption(), neu);
  EXPECT_EQ(HistorieImIni().at(0), HistZeile(neu));
  // Nothing to save yet: said so, nothing created.
  b->answerMessage(kMeldungOK, "Noch keine Koordinaten vorhanden !");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichern(0)));
  EXPECT_FALSE(std::filesystem::exists(neu));
  // The first save with points creates the file; it stays the first recent
  // file, once.
  Kor().PunktAnhaengen("5", 10.0, 20.0, 0.0, "", {});
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichern(0)));
  EXPECT_EQ(testsupport::DateiBytes(neu),
            "             5        10.000        20.000       0.000  \r\n");
  EXPECT_EQ(Einstellungen().Historie[0].Dateiname, neu);
  EXPECT_NE(Einstellungen().Historie[1].Dateiname, neu);
  EXPECT_EQ(h->MenüDateiHist(1).caption(), neu);
  EXPECT_EQ(HistorieImIni().at(0), HistZeile(neu));
}

TEST_F(AuftragTest, SchlechteAuftragsdateienWerdenNichtGeoeffnet) {
  struct Fall {
    const char* name;
    std::string bytes;  // empty name: the file is missing
    bool anlegen;
    const char* meldung;
  };
  const char programm[] =
      "\x7f"
      "ELF\x02\x01\x01\0\0\0          1      1.000      2.000\r\n";
  // A job of 2000 points, far beyond 64 KiB, whose last line is cut and
  // followed by the NULs of a crash.
  std::string genullt;
  for (int i = 1; i <= 2000; ++i)
    genullt += "  " + std::to_string(i) + "   4512" + std::to_string(100 + i % 900) +
               ".999   5612345.678   101.250  5\r\n";
  genullt += "2001   4512999.999   56" + std::string(4096, '\0');
  const Fall faelle[] = {
      {"fehlt.kor", "", false, "nicht vorhanden"},
      // Text, but no line long enough to hold a point: another kind of file.
      {"kurz.kor", "ab\r\n12345\r\n", true, "keine Zeile einer Koordinatendatei"},
      {"programm.kor", std::string(programm, sizeof programm - 1), true, "keine Textdatei"},
      {"genullt.kor", genullt, true, "keine Textdatei"},
      {"ordner.kor", "", false, "nicht vorhanden"},
  };
  std::filesystem::create_directories(ordner / "ordner.kor");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string datei = Pfad(f.name);
    if (f.anlegen) testsupport::DateiBytesSchreiben(datei, f.bytes);
    b->answerFile({datei});
    b->answerMessage(kMeldungOK, f.meldung);
    EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(0)));
    EXPECT_TRUE(b->scriptDone());
    EXPECT_EQ(Kor().KorDateiname, "");
    EXPECT_EQ(Kor().KorAnzahl(), 0);
    EXPECT_EQ(h->caption(), "Quorvane");
    EXPECT_EQ(Protokoll().ProtokollDateiname, "");
    DateimenueOhneAuftrag(*h);
    EXPECT_EQ(Einstellungen().Historie[0].Dateiname, "");
    for (auto& e : std::filesystem::directory_iterator(ordner))
      EXPECT_NE(e.path().extension(), ".dru") << e.path();
  }
}

// A file without any text opens as a job without points, without a
// message: also the file that a save of an empty store writes.
TEST_F(AuftragTest, LeereAuftragsdateiOeffnetOhnePunkte) {
  struct Fall {
    const char* name;
    std::string bytes;
  };
  const Fall faelle[] = {
      {"leer.kor", ""}, {"nurleer.kor", "\r\n\r\n  \r\n"}, {"tabs.kor", "\t \n\t\r"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string datei = Pfad(f.name);
    testsupport::DateiBytesSchreiben(datei, f.bytes);
    // No message but the save question of the job before.
    const size_t meldungen = b->messages().size() + (Kor().KorDateiname.empty() ? 0 : 1);
    Lesen(datei);
    EXPECT_TRUE(b->scriptDone());
    EXPECT_EQ(b->messages().size(), meldungen);
    EXPECT_EQ(Kor().KorDateiname, datei);
    EXPECT_EQ(Kor().KorAnzahl(), 0);
    EXPECT_EQ(h->caption(), "Quorvane    " + datei);
    EXPECT_EQ(h->StatusBar.panelText("StatusKordanz"), " 0 Punkte");
    EXPECT_EQ(Protokoll().ProtokollDateiname,
              Pfad(std::string(f.name, std::strlen(f.name) - 4) + ".dru"));
    EXPECT_EQ(Einstellungen().Historie[0].Dateiname, datei);
    DateimenueMitAuftrag(*h);
    EXPECT_EQ(testsupport::DateiBytes(datei), f.bytes);
  }

  // Every point of a job deleted and the empty store saved ("Trotzdem
  // speichern ?" Ja): the file opens again, through the recent files.
  const std::string job = Datei("job.kor", kZweiPunkte);
  Lesen(job);
  Kor().KorAnzahlSetzen(0);
  b->answerMessage(kMeldungJa, "Trotzdem speichern ?");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichern(0)));
  ASSERT_EQ(testsupport::DateiBytes(job), "");
  b->answerMessage(kMeldungNein, "speichern ?");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSchließen));
  ASSERT_EQ(h->MenüDateiHist(1).caption(), job);
  const size_t meldungen = b->messages().size();
  EXPECT_TRUE(ui::user::click(h->MenüDateiHist(1)));
  EXPECT_EQ(b->messages().size(), meldungen);
  EXPECT_EQ(Kor().KorDateiname, job);
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  DateimenueMitAuftrag(*h);
}

// A new job's file is the first recent file at once (menu and INI file),
// before it is written. While a job is open no recent file can be chosen,
// also while the new job's file is not written yet: its points are never
// read over without the save question. A new file closed unsaved is a
// listed file that does not exist: choosing it says so and opens nothing.
TEST_F(AuftragTest, NeuerAuftragWirdNichtUeberlesen) {
  const std::string a = Datei("a.kor", kZweiPunkte);
  Lesen(a);
  b->answerMessage(kMeldungNein, "speichern ?");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSchließen));
  ASSERT_TRUE(h->MenüDateiHist(1).visible());
  ASSERT_TRUE(h->MenüDateiHist(1).enabled());

  const std::string neu = Pfad("neu.kor");
  b->answerFile({neu});
  EXPECT_TRUE(ui::user::click(h->MenüDateiNeu));
  EXPECT_EQ(h->MenüDateiHist(1).caption(), neu);
  EXPECT_EQ(h->MenüDateiHist(2).caption(), a);
  EXPECT_EQ(HistorieImIni().at(0), HistZeile(neu));
  EXPECT_EQ(HistorieImIni().at(1), HistZeile(a));
  EXPECT_FALSE(std::filesystem::exists(neu));
  b->answerFile({Datei("zwei.kor", {"          2001       100.000       200.000       0.000  1",
                                    "          2002       300.000       400.000       0.000  1"})});
  EXPECT_TRUE(ui::user::click(h->MenüDateiHinzuLesenKomplett));
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  // The second entry was empty and hidden at the last start-up of the menu:
  // it stays hidden while the job is open.
  EXPECT_TRUE(h->MenüDateiHist(1).visible());
  EXPECT_FALSE(h->MenüDateiHist(2).visible());
  for (int k : {1, 2}) {
    EXPECT_FALSE(h->MenüDateiHist(k).enabled()) << k;
    EXPECT_FALSE(ui::user::click(h->MenüDateiHist(k))) << k;
  }
  EXPECT_EQ(Kor().KorDateiname, neu);
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(Kor().KorPnr(0), "2001");
  EXPECT_EQ(Kor().KorPnr(1), "2002");

  // Saved: the new file stays first in the list, once; no entry can be chosen.
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichern(0)));
  EXPECT_EQ(h->MenüDateiHist(1).caption(), neu);
  EXPECT_EQ(h->MenüDateiHist(2).caption(), a);
  for (int k : {1, 2}) {
    EXPECT_FALSE(h->MenüDateiHist(k).enabled()) << k;
    EXPECT_FALSE(ui::user::click(h->MenüDateiHist(k))) << k;
  }
  EXPECT_EQ(Kor().KorDateiname, neu);
  EXPECT_EQ(Kor().KorPnr(0), "2001");

  // Closed: the entries can be chosen again.
  b->answerMessage(kMeldungNein, "speichern ?");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSchließen));
  for (int k : {1, 2}) {
    EXPECT_TRUE(h->MenüDateiHist(k).visible()) << k;
    EXPECT_TRUE(h->MenüDateiHist(k).enabled()) << k;
  }

  // A new job closed without saving: its file is listed first, but is not
  // there. Chosen, the reader says so; no job is open, and the next New
  // asks no save question.
  const std::string leer = Pfad("leer.kor");
  b->answerFile({leer});
  EXPECT_TRUE(ui::user::click(h->MenüDateiNeu));
  b->answerMessage(kMeldungNein, "speichern ?");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSchließen));
  EXPECT_EQ(h->MenüDateiHist(1).caption(), leer);
  EXPECT_EQ(h->MenüDateiHist(2).caption(), neu);
  EXPECT_EQ(h->MenüDateiHist(3).caption(), a);
  b->answerMessage(kMeldungOK, "nicht vorhanden !");
  EXPECT_TRUE(ui::user::click(h->MenüDateiHist(1)));
  EXPECT_FALSE(std::filesystem::exists(leer));
  EXPECT_EQ(Kor().KorDateiname, "");
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  b->answerFile({Pfad("dritte.kor")});
  EXPECT_TRUE(ui::user::click(h->MenüDateiNeu));
  EXPECT_EQ(Kor().KorDateiname, Pfad("dritte.kor"));
}

namespace {
// A DXF drawing with one line and one arc.
const char kDxfLinieUndBogen[] =
    "0\r\nSECTION\r\n2\r\nENTITIES\r\n"
    "0\r\nLINE\r\n10\r\n2345.678\r\n20\r\n1234.567\r\n11\r\n1999.0\r\n21\r\n1500.25\r\n"
    "0\r\nARC\r\n10\r\n2100.0\r\n20\r\n1300.0\r\n40\r\n25.0\r\n50\r\n0.0\r\n51\r\n90.0\r\n"
    "0\r\nENDSEC\r\n0\r\nEOF\r\n";
}  // namespace

// The graphics of one job never show in the next: closing, creating or
// reading a job empties the element lists (a DXF drawing read, a mark a
// window left) and starts the handles at 0 again, so the next job's
// drawing (and its DXF file) holds only what belongs to it.
TEST_F(AuftragTest, GrafikDesLetztenAuftragsBleibtNichtStehen) {
  struct Fall {
    const char* name;
    int befehl;  // 0 Schließen, then the next job from the recent files; 1 Neu; 2 Lesen
  };
  const Fall faelle[] = {{"Schliessen", 0}, {"Neu", 1}, {"Lesen", 2}};
  const std::string a = Datei("a.kor", kZweiPunkte);
  const std::string c =
      Datei("c.kor", {"          3001      2200.000      1400.000       0.000  5"});
  const std::string dxf = Pfad("zeichnung.dxf");
  testsupport::DateiBytesSchreiben(dxf, kDxfLinieUndBogen);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Job a: the drawing read into the graphics window, a mark left.
    Lesen(a);
    if (f.befehl == 0) Lesen(c);  // c into the recent files
    if (f.befehl == 0) Lesen(a);
    EXPECT_TRUE(ui::user::click(h->MenüAnsichtGrafik(1)));
    auto* grafik = ui::find<QxarvoGrafikform>();
    ASSERT_NE(grafik, nullptr);
    b->answerFile({dxf});
    EXPECT_TRUE(ui::user::click(grafik->GrafDXFLesen));
    ASSERT_EQ(GrafikLinienAnzahl(), 1);
    ASSERT_EQ(GrafikBogenAnzahl(), 1);
    GrafikMarke marke;
    GrafikPunktErsetzen(marke, "1001", 2345.678, 1234.567, "5", 1, kGrafikRot);
    ASSERT_EQ(GrafikMarkenAnzahl(), 1);
    ASSERT_GE(Grafik().GrafikHandleZaehler, 3);

    b->answerMessage(kMeldungNein, "speichern ?");
    switch (f.befehl) {
      case 0:
        EXPECT_TRUE(ui::user::click(h->MenüDateiSchließen));
        break;
      case 1:
        b->answerFile({Pfad("neu.kor")});
        EXPECT_TRUE(ui::user::click(h->MenüDateiNeu));
        break;
      default:
        b->answerFile({c});
        EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(0)));
        break;
    }
    EXPECT_EQ(GrafikLinienAnzahl(), 0);
    EXPECT_EQ(GrafikBogenAnzahl(), 0);
    EXPECT_EQ(GrafikMarkenAnzahl(), 0);
    EXPECT_EQ(Grafik().GrafikHandleZaehler, 0);
    if (f.befehl == 0) {
      ASSERT_EQ(h->MenüDateiHist(2).caption(), c);
      EXPECT_TRUE(ui::user::click(h->MenüDateiHist(2)));
      ASSERT_EQ(Kor().KorDateiname, c);
    }

    // The next job's drawing written as DXF: no line, no arc of job a.
    EXPECT_TRUE(ui::user::click(h->MenüAnsichtGrafik(1)));
    grafik = ui::find<QxarvoGrafikform>();
    ASSERT_NE(grafik, nullptr);
    const std::string aus = Pfad(std::string("danach_") + f.name + ".dxf");
    b->answerFile({aus});
    EXPECT_TRUE(ui::user::click(grafik->GrafDXFSpeichern));
    const std::string inhalt = testsupport::DateiBytes(aus);
    EXPECT_NE(inhalt.find("ENTITIES\r\n  0\r\nENDSEC\r\n"), std::string::npos) << inhalt;
    // Its first element gets the first handle again.
    b->answerFile({dxf});
    EXPECT_TRUE(ui::user::click(grafik->GrafDXFLesen));
    ASSERT_EQ(GrafikLinienAnzahl(), 1);
    EXPECT_EQ(Grafik().GrafikLinienliste[0].Handle, 0);

    b->answerMessage(kMeldungNein, "speichern ?");
    EXPECT_TRUE(ui::user::click(h->MenüDateiSchließen));
    EXPECT_TRUE(b->scriptDone());
  }
}

// A recent-files entry whose file is gone, and one of an unknown type.
TEST_F(AuftragTest, ZuletztGeoeffnetFehltOderUnbekannterTyp) {
  auto& hist = Einstellungen().Historie;
  hist[0] = {Pfad("weg.edb"), 1};
  hist[1] = {Pfad("x.kor"), 7};
  Datei("x.kor", kZweiPunkte);
  OptSchreiben();
  h->HauptInitialisierung();
  ASSERT_TRUE(h->MenüDateiHist(1).enabled());

  b->answerMessage(kMeldungOK, "nicht vorhanden");
  EXPECT_TRUE(ui::user::click(h->MenüDateiHist(1)));
  EXPECT_EQ(Kor().KorDateiname, "");
  EXPECT_EQ(Kor().KorDateityp, 1);  // the entry's type stays
  // The next command asks no save question.
  h->HauptDateiSchliessen();

  b->answerMessage(kMeldungOK, "Interner Fehler\rEs wird versucht, die Datei " + Pfad("x.kor") +
                                   "\rals Koordinatendatei einzulesen");
  EXPECT_TRUE(ui::user::click(h->MenüDateiHist(2)));
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  EXPECT_EQ(Kor().KorDateiname, "");
  EXPECT_EQ(hist[0].Dateiname, Pfad("weg.edb"));  // the list is unchanged
}

// The Protokoll gets a form feed when its job is left only after records
// were written to it.
TEST_F(AuftragTest, SeitenvorschubNurNachProtokollsaetzen) {
  const std::string a = Datei("a.kor", kZweiPunkte);
  const std::string c = Datei("c.kor", kZweiPunkte);
  Lesen(a);
  {
    DruckDatei f(Protokoll().ProtokollDateiname);
    DruckZeile(f, "      Satz", 1);
  }
  b->answerMessage(kMeldungNein, "speichern ?");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSchließen));
  EXPECT_EQ(testsupport::DateiBytes(Pfad("a.dru")), "      Satz\r\n\f");
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  DateimenueOhneAuftrag(*h);

  // The next job writes nothing: no form feed, no file.
  Lesen(c);
  b->answerMessage(kMeldungNein, "speichern ?");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSchließen));
  EXPECT_FALSE(std::filesystem::exists(Pfad("c.dru")));
  EXPECT_EQ(testsupport::DateiBytes(Pfad("a.dru")), "      Satz\r\n\f");
}

TEST_F(AuftragTest, ProtokolldateiWechseln) {
  Lesen(Datei("a.kor", kZweiPunkte));
  Protokoll().ProtokollGeschrieben = true;
  Protokoll().DruckSeitennummer = 4;
  b->answerFile({Pfad("anders.dru")});
  EXPECT_TRUE(ui::user::click(h->MenüDateiProtokoll));
  EXPECT_EQ(Protokoll().ProtokollDateiname, Pfad("anders.dru"));
  EXPECT_FALSE(Protokoll().ProtokollGeschrieben);
  EXPECT_EQ(Protokoll().DruckSeitennummer, 4);
  EXPECT_EQ(b->fileRequests().back().title, "Protokolldatei auswählen");
  EXPECT_EQ(b->fileRequests().back().fileName, Pfad("a.dru"));
  b->cancelFile();
  EXPECT_TRUE(ui::user::click(h->MenüDateiProtokoll));
  EXPECT_EQ(Protokoll().ProtokollDateiname, Pfad("anders.dru"));
}

// Choosing another file type while a job is open: the save question still
// writes the open job in its own format.
TEST_F(AuftragTest, TypwechselSpeichertImAltenFormat) {
  const std::string kor = Datei("job.kor", kZweiPunkte);
  Lesen(kor);
  Kor().KorHoehe(0) = 99.5;
  b->answerMessage(kMeldungJa, "speichern ?");
  b->cancelFile();
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(2)));
  EXPECT_EQ(testsupport::DateiBytes(kor),
            "          1001      2345.678      1234.567      99.500  5\r\n"
            "          1002      1999.000      1500.250       0.000  5\r\n");
  EXPECT_EQ(b->fileRequests().back().fileName, "*.alk");
  EXPECT_EQ(b->fileRequests().back().filter, "EDBS- Dateien |*.ed?");
  // Cancelled after the save question: the store is empty, no job.
  EXPECT_EQ(Kor().KorDateiname, "");
  EXPECT_EQ(Kor().KorDateityp, 2);
}

TEST_F(AuftragTest, AbbruchDerSpeicherfrageAendertNichts) {
  const std::string kor = Datei("job.kor", kZweiPunkte);
  Lesen(kor);
  for (ui::MenuItem* m : {&h->MenüDateiNeu, &h->MenüDateiLesen(2), &h->MenüDateiSchließen}) {
    b->answerMessage(kMeldungAbbrechen, "speichern ?");
    EXPECT_TRUE(ui::user::click(*m));
    EXPECT_EQ(Kor().KorDateiname, kor);
    EXPECT_EQ(Kor().KorDateityp, 0);
    EXPECT_EQ(Kor().KorAnzahl(), 2);
  }
  EXPECT_TRUE(b->fileRequests().size() == 1u);
}

// A job read only up to the store's limit: saving over its own file asks.
TEST_F(AuftragTest, BegrenzterAuftragFragtVorDemSpeichern) {
  std::vector<std::string> zeilen;
  for (int i = 1; i <= kKorMaxPunkte + 5; ++i)
    zeilen.push_back(std::to_string(i) + " 100.0 200.0 0 1");
  const std::string gross = Datei("gross.kor", zeilen);
  const std::string alt = testsupport::DateiBytes(gross);
  b->answerFile({gross});
  b->answerMessage(kMeldungOK, "Punkten überschritten !");
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(0)));
  EXPECT_EQ(Kor().KorAnzahl(), kKorMaxPunkte);
  EXPECT_TRUE(h->AuftragBegrenzt);

  b->answerMessage(kMeldungNein, "nur bis zum 20000. Punkt gelesen");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichern(0)));
  EXPECT_EQ(testsupport::DateiBytes(gross), alt);
  // Save as onto the same file asks as well; onto another file not.
  b->answerFile({gross});
  b->answerMessage(kMeldungNein, "nur bis zum 20000. Punkt gelesen");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichernUnter));
  EXPECT_EQ(testsupport::DateiBytes(gross), alt);
  b->answerFile({Pfad("teil.kor")});
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichernUnter));
  std::vector<std::string> teil;
  std::string fehler;
  ASSERT_TRUE(TextdateiLesen(Pfad("teil.kor"), teil, fehler));
  EXPECT_EQ(teil.size(), static_cast<size_t>(kKorMaxPunkte));
  // Ja writes the 20000 points over the file.
  b->answerMessage(kMeldungJa, "nur bis zum 20000. Punkt gelesen");
  EXPECT_EQ(h->HauptDateiSpeichern(), 0);
  EXPECT_EQ(testsupport::DateiBytes(gross), testsupport::DateiBytes(Pfad("teil.kor")));
  // A job of exactly 20000 points is not marked.
  zeilen.resize(kKorMaxPunkte);
  Lesen(Datei("genau.kor", zeilen));
  EXPECT_FALSE(h->AuftragBegrenzt);
}

// The EDBS header and end records belong to the job they were read with.
TEST_F(AuftragTest, EdbsSaetzeGehoerenZumAuftrag) {
  // An EDBS job file: header, two records, end.
  Kor().PunktAnhaengen("121200012", 4512345.678, 5612345.678, 12.5, "1", {});
  Kor().PunktAnhaengen("121200013", 4512999.999, 5612000.001, 0.0, "1", {});
  EdbsSaetze().kopfsatz = "EDBS00000000AKND" + std::string(40, '0');
  EdbsSaetze().endesatz = "EDBS00000000AEND" + std::string(40, '0');
  DialektExportWahl wahl;
  wahl.exportcode = 10;
  std::string fehler;
  const std::string eds = Pfad("alt.eds");
  ASSERT_EQ(DialektExportieren(eds, wahl, fehler), 0) << fehler;
  KorZuruecksetzen();
  EdbsSaetzeZuruecksetzen();

  b->answerFile({eds});
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(1)));
  EXPECT_EQ(Kor().KorDateityp, 1);
  EXPECT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(EdbsSaetze().kopfsatz, "EDBS00000000AKND" + std::string(40, '0'));
  EXPECT_EQ(b->fileRequests().back().fileName, "*.ed?");
  // Saved in its own format: the records come back around the points.
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichern(0)));
  EXPECT_EQ(testsupport::DateiBytes(eds).substr(0, 58),
            "EDBS00000000AKND" + std::string(40, '0') + "\r\n");

  // Closed: the records go with the job. A new KOR job saved as EDBS has
  // empty first and last lines.
  b->answerMessage(kMeldungNein, "speichern ?");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSchließen));
  EXPECT_EQ(EdbsSaetze().kopfsatz, "");
  EXPECT_EQ(EdbsSaetze().endesatz, "");
  Lesen(Datei("b.kor", {"     121200014   4512100.000   5612100.000       0.000  1"}));
  b->answerFile({Pfad("b.eds")});
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichernUnter));
  const std::string neu = testsupport::DateiBytes(Pfad("b.eds"));
  EXPECT_EQ(neu.substr(0, 2), "\r\n");
  EXPECT_EQ(neu.substr(neu.size() - 4), "\r\n\r\n");
  EXPECT_EQ(neu.find("AKND"), std::string::npos);

  // Opening another EDBS job after a read of this one: only its own records.
  EdbsSaetze().kopfsatz = "fremd";
  b->answerMessage(kMeldungNein, "speichern ?");
  b->answerFile({Pfad("b.eds")});
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(1)));
  EXPECT_EQ(EdbsSaetze().kopfsatz, "");
}

// "&EDBS- Datei lesen" of a job the program saved and a transfer cut 114
// characters into its second record (the end record lost): the job is not
// opened, the message names the line and why; no point is read as Höhe
// 12.000. The whole file opens.
TEST_F(AuftragTest, EdbsAuftragMitAbgeschnittenemSatzWirdNichtGeoeffnet) {
  Kor().PunktAnhaengen("121200012", 4512345.678, 5612345.678, 120.5, "0", {});
  Kor().PunktAnhaengen("121200013", 4512355.678, 5612355.678, 123.456, "0", {});
  DialektExportWahl wahl;
  wahl.exportcode = 10;
  std::string fehler;
  const std::string eds = Pfad("job.eds");
  ASSERT_EQ(DialektExportieren(eds, wahl, fehler), 0) << fehler;
  KorZuruecksetzen();
  EdbsSaetzeZuruecksetzen();
  std::vector<std::string> zeilen;
  ASSERT_TRUE(TextdateiLesen(eds, zeilen, fehler)) << fehler;
  // No header or end record was read, so the save wrote empty lines for
  // them: line 1 empty, the records in lines 2 and 3.
  ASSERT_EQ(zeilen.size(), 4u);
  ASSERT_EQ(zeilen[2].size(), 120u);
  const std::string geschnitten =
      Datei("geschnitten.eds", {zeilen[0], zeilen[1], zeilen[2].substr(0, 114)});

  b->answerFile({geschnitten});
  b->answerMessage(kMeldungOK, "Fehler in Zeile 3 der Koordinatendatei");
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(1)));
  EXPECT_EQ(b->messages().back().message.text,
            "Fehler in Zeile 3 der Koordinatendatei\r" + geschnitten +
                "\rDie Zeile endet nach 114 Zeichen, vor dem Ende des Punktsatzes in Spalte "
                "120.\rDie Datei wurde nicht gelesen.");
  EXPECT_EQ(Kor().KorDateiname, "");
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  EXPECT_EQ(h->caption(), "Quorvane");

  b->answerFile({eds});
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(1)));
  EXPECT_EQ(Kor().KorDateiname, eds);
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(Kor().KorPnr(1), "121200013");
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(1), 123.456);
}

// An EDBS record carries the last 5 digits of a number; the reader puts the
// numbering district's last 4 digits (from the coordinates, here 1212) in
// front. A save that would bring a number back as another (and so make two
// points one number) is refused with a message naming the points; nothing
// is written.
TEST_F(AuftragTest, EdbsSpeichernOhneZweiPunkteAufEinerNummer) {
  // An EDBS job: a new point 100345 would come back as 121200345, the
  // number of a point the job holds. The file stays as it was.
  Kor().PunktAnhaengen("121200345", 4512345.678, 5612345.678, 0.0, "1", {});
  DialektExportWahl wahl;
  wahl.exportcode = 10;
  std::string fehler;
  const std::string eds = Pfad("job.eds");
  ASSERT_EQ(DialektExportieren(eds, wahl, fehler), 0) << fehler;
  const std::string alt = testsupport::DateiBytes(eds);
  KorZuruecksetzen();
  b->answerFile({eds});
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(1)));
  ASSERT_EQ(Kor().KorAnzahl(), 1);
  Kor().PunktAnhaengen("100345", 4512346.0, 5612346.0, 0.0, "1", {});
  Kor().KoordinatenGeaendert = true;
  b->answerMessage(kMeldungOK, "Punkt 100345: Die Punktnummer passt nicht");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichern(0)));
  EXPECT_EQ(testsupport::DateiBytes(eds), alt);
  EXPECT_EQ(Kor().KorAnzahl(), 2);

  // KOR jobs saved as EDBS.
  struct Fall {
    std::vector<std::string> nummern;
    const char* meldung;
  };
  const Fall faelle[] = {
      {{"100001", "200001", "121200001"},
       "Punkt 100001: Die Punktnummer passt nicht in die Spalten 49-58 der EDBS-Datei: der Satz "
       "trägt ihre letzten 5 Ziffern, davor den Nummerierungsbezirk der Koordinaten, und würde "
       "als Punkt 121200001 gelesen."},
      {{"1", "121200001"},
       "Punkt 1: Die Punktnummer käme aus der EDBS-Datei als eine andere zurück: der Satz trägt "
       "sie in 5 Ziffern, davor den Nummerierungsbezirk der Koordinaten, und würde als Punkt "
       "121200001 gelesen."},
      {{"345", "00345"}, "gelesen.\rEbenso: 345 (als 121200345)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.meldung);
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < f.nummern.size(); ++i)
      zeilen.push_back(f.nummern[i] + " 4512" + std::to_string(100 + i) + ".5 5612345.25 0");
    Lesen(Datei("job.kor", zeilen));
    const std::string neu = Pfad("neu.eds");
    b->answerFile({neu});
    b->answerMessage(kMeldungOK, std::string("Fehler aufgetreten beim Speichern der Datei \r") +
                                     neu + "\r");
    EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichernUnter));
    ASSERT_FALSE(b->messages().empty());
    EXPECT_NE(b->messages().back().message.text.find(f.meldung), std::string::npos)
        << b->messages().back().message.text;
    EXPECT_FALSE(std::filesystem::exists(neu));
    EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(f.nummern.size()));
  }
}

// An ALK job: the identifier fills a number with zeros and the reader drops
// the zeros in front of it, so 0815 would reopen as 815 (beside the job's
// 815) and 00012 as 12. The save refuses both by name with the message the
// EDBS and GSI writers share; the file stays as it was, the job keeps its
// points.
TEST_F(AuftragTest, AlkSpeichernOhneNummernDieAlsAndereZurueckkaemen) {
  Kor().PunktAnhaengen("4711", 4512000.0, 5612000.0, 0.0, "2", {});
  DialektExportWahl wahl;
  wahl.exportcode = 11;
  std::string fehler;
  const std::string alk = Pfad("job.alk");
  ASSERT_EQ(DialektExportieren(alk, wahl, fehler), 0) << fehler;
  const std::string alt = testsupport::DateiBytes(alk);
  KorZuruecksetzen();
  b->answerFile({alk});
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(2)));
  ASSERT_EQ(Kor().KorAnzahl(), 1);
  ASSERT_EQ(Kor().KorDateityp, 2);
  Kor().PunktAnhaengen("0815", 4512345.678, 5612345.678, 0.0, "2", {});
  Kor().PunktAnhaengen("815", 4512999.0, 5612999.0, 0.0, "2", {});
  Kor().PunktAnhaengen("00012", 4512100.0, 5612100.0, 0.0, "2", {});
  Kor().KoordinatenGeaendert = true;
  b->answerMessage(kMeldungOK,
                   "Punkt 0815: Die Punktnummer käme aus der ALK-Datei als eine andere zurück: "
                   "das Punktkennzeichen füllt sie mit Nullen auf, die beim Lesen entfallen, und "
                   "würde als Punkt 815 gelesen.\rEbenso: 00012 (als 12)\rDer Export wurde "
                   "abgebrochen; die Datei " +
                       alk + " ist unverändert.");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichern(0)));
  EXPECT_TRUE(b->scriptDone());
  EXPECT_EQ(testsupport::DateiBytes(alk), alt);
  EXPECT_EQ(Kor().KorAnzahl(), 4);

  // Without them the job saves and reopens with every number its own.
  KorLoeschen(KorIndex(Wert("0815")));
  KorLoeschen(KorIndex(Wert("00012")));
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichern(0)));
  b->answerMessage(kMeldungNein, "speichern ?");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSchließen));
  b->answerFile({alk});
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(2)));
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(Kor().KorPnr(0), "815");
  EXPECT_EQ(Kor().KorPnr(1), "4711");
}

// An EDBS job written by the program with its header and end record, then
// cut at a record boundary (its last point record and the end record lost):
// refused with "Ende der Datei fehlt", no job opened, no header record of
// the refused file kept for a later save; the whole file opens.
TEST_F(AuftragTest, EdbsOhneEndesatzWirdNichtGeoeffnet) {
  EdbsSaetze().kopfsatz = "EDBS01080000AKND000000  0000TEMBORAX";
  EdbsSaetze().endesatz = "EDBS01080000AEND000000  0000TEMBORAX";
  Kor().PunktAnhaengen("121200012", 4512345.678, 5612345.678, 120.5, "1", {});
  Kor().PunktAnhaengen("121200013", 4512355.678, 5612355.678, 0.0, "1", {});
  DialektExportWahl wahl;
  wahl.exportcode = 10;
  std::string fehler;
  const std::string ganz = Pfad("ganz.eds");
  ASSERT_EQ(DialektExportieren(ganz, wahl, fehler), 0) << fehler;
  KorZuruecksetzen();
  const std::string bytes = testsupport::DateiBytes(ganz);
  const std::vector<std::string> zeilen = testsupport::ZeilenMitEnde(bytes);
  ASSERT_EQ(zeilen.size(), 4u);  // header, two records, end
  const std::string geschnitten = Pfad("geschnitten.eds");
  testsupport::DateiBytesSchreiben(geschnitten, zeilen[0] + zeilen[1]);
  EdbsSaetzeZuruecksetzen();
  b->answerFile({geschnitten});
  b->answerMessage(kMeldungOK, "Fehler in der Koordinatendatei\r" + geschnitten +
                                   "\rEnde der Datei fehlt: die EDBS-Datei hat einen Kopfsatz "
                                   "(AKND), aber keinen Endesatz (AEND) danach; sie ist "
                                   "vermutlich abgeschnitten.\rDie Datei wurde nicht gelesen.");
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(1)));
  EXPECT_TRUE(b->scriptDone());
  EXPECT_EQ(Kor().KorDateiname, "");
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  EXPECT_EQ(EdbsSaetze().kopfsatz, "");
  EXPECT_EQ(EdbsSaetze().endesatz, "");
  EXPECT_EQ(testsupport::DateiBytes(geschnitten), zeilen[0] + zeilen[1]);

  b->answerFile({ganz});
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(1)));
  EXPECT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(EdbsSaetze().endesatz, "EDBS01080000AEND000000  0000TEMBORAX");
}

// Points typed into an EDBS job (1001, 1002, 1003 at coordinates of the
// numbering district 1212) would reopen as 121201001 ...: the save refuses
// them by name and writes nothing. A point typed under its full number
// reopens under it.
TEST_F(AuftragTest, EdbsGetippteNummerKommtAlsSieSelbstZurueck) {
  Kor().PunktAnhaengen("121200012", 4512345.678, 5612345.678, 12.5, "1", {});
  DialektExportWahl wahl;
  wahl.exportcode = 10;
  std::string fehler;
  const std::string eds = Pfad("job.eds");
  ASSERT_EQ(DialektExportieren(eds, wahl, fehler), 0) << fehler;
  const std::string alt = testsupport::DateiBytes(eds);
  KorZuruecksetzen();
  b->answerFile({eds});
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(1)));
  ASSERT_EQ(Kor().KorAnzahl(), 1);
  for (int i = 1; i <= 3; ++i)
    Kor().PunktAnhaengen("100" + std::to_string(i), 4512345.678 + i, 5612345.678 + i, 0.0, "1", {});
  Kor().KoordinatenGeaendert = true;
  b->answerMessage(kMeldungOK,
                   "Punkt 1001: Die Punktnummer käme aus der EDBS-Datei als eine andere zurück: "
                   "der Satz trägt sie in 5 Ziffern, davor den Nummerierungsbezirk der "
                   "Koordinaten, und würde als Punkt 121201001 gelesen.\rEbenso: 1002 (als "
                   "121201002), 1003 (als 121201003)\rDer Export wurde abgebrochen; die Datei " +
                       eds + " ist unverändert.");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichern(0)));
  EXPECT_TRUE(b->scriptDone());
  EXPECT_EQ(testsupport::DateiBytes(eds), alt);
  EXPECT_EQ(Kor().KorAnzahl(), 4);

  // Typed under its full number: saved, closed, reopened, the same point.
  b->answerMessage(kMeldungNein, "speichern ?");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSchließen));
  b->answerFile({eds});
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(1)));
  Kor().PunktAnhaengen("121201004", 4512349.125, 5612350.25, 0.0, "1", {});
  Kor().KoordinatenGeaendert = true;
  EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichern(0)));
  b->answerMessage(kMeldungNein, "speichern ?");
  EXPECT_TRUE(ui::user::click(h->MenüDateiSchließen));
  b->answerFile({eds});
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(1)));
  const int i = KorIndex(Wert("121201004"));
  ASSERT_GE(i, 0);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(i), 4512349.125);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(i), 5612350.25);
  EXPECT_EQ(Kor().KorAnzahl(), 2);
}

// A job saved as EDBS reopens with its points whatever "Name der
// Information" the options held; column 112 carries each point's
// Lagegenauigkeit ("2" when it has none), and it comes back.
TEST_F(AuftragTest, EdbsMitJedemInformationsnamenWiederGelesen) {
  for (const char* name : {"KATAST01", "TEMPLATE", "ab", "temborax"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(ui::user::click(h->MenüOptionenOptionen));
    auto* optionen = ui::find<QxOptionenform>();
    ASSERT_NE(optionen, nullptr);
    optionen->OptEDBSInfo.setText("");
    ASSERT_TRUE(ui::user::type(optionen->OptEDBSInfo, name));
    ASSERT_TRUE(ui::user::click(optionen->OptEnd));
    ASSERT_EQ(Einstellungen().EdbsInfoName, name);

    Lesen(Datei("job.kor", {"121200012 4512345.678 5612345.678 12.5 1",
                            "121200013 4512999.999 5612000.001 0 1"}));
    Kor().KorAttribute(0).Lagegenauigkeit = "3";
    Kor().KorAttribute(0).Aktualitaet = 7;
    const std::string eds = Pfad(std::string("job_") + name + ".eds");
    b->answerFile({eds});
    EXPECT_TRUE(ui::user::click(h->MenüDateiSpeichernUnter));
    const std::string inhalt = testsupport::DateiBytes(eds);
    const std::string rechtsbuendig = std::string(8 - std::strlen(name), ' ') + name;
    // Line 1 is the empty header line; the records follow, 120 columns.
    ASSERT_GE(inhalt.size(), 2u + 2 * 122u);
    EXPECT_EQ(inhalt.substr(2 + 28, 8), rechtsbuendig);
    EXPECT_EQ(inhalt.substr(2 + 111, 1), "3");
    EXPECT_EQ(inhalt.substr(2 + 122 + 111, 1), "2");

    b->answerMessage(kMeldungNein, "speichern ?");
    b->answerFile({eds});
    EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(1)));
    EXPECT_NE(b->messages().back().message.text.find("speichern ?"), std::string::npos);
    ASSERT_EQ(Kor().KorAnzahl(), 2);
    EXPECT_EQ(Kor().KorDateityp, 1);
    EXPECT_EQ(Kor().KorPnr(0), "121200012");
    EXPECT_DOUBLE_EQ(Kor().KorRechts(0), 4512345.678);
    EXPECT_DOUBLE_EQ(Kor().KorHoehe(0), 12.5);
    EXPECT_EQ(Kor().KorAttribute(0).Lagegenauigkeit, "3");
    EXPECT_EQ(Kor().KorAttribute(0).Aktualitaet, 7);
    EXPECT_EQ(Kor().KorPnr(1), "121200013");
    EXPECT_EQ(Kor().KorAttribute(1).Lagegenauigkeit, "2");
    b->answerMessage(kMeldungNein, "speichern ?");
    EXPECT_TRUE(ui::user::click(h->MenüDateiSchließen));
  }
}

TEST_F(AuftragTest, GrafikVollbildBeimOeffnen) {
  Einstellungen().OptGrafikfenster = true;
  Einstellungen().OptProtokollfenster = false;
  OptSchreiben();
  int geladen = 0;
  GrafikfensterDiensteSetzen({[&]() -> ui::Form* {
                                ++geladen;
                                return nullptr;
                              },
                              {}});
  Lesen(Datei("a.kor", kZweiPunkte));
  EXPECT_TRUE(Einstellungen().OptGrafikfenster);
  EXPECT_TRUE(Grafik().GrafikfensterOffen);
  EXPECT_GE(geladen, 1);
  GrafikfensterDiensteSetzen({});
}

namespace {
// A window inside the main window that records its close path and may
// refuse to close.
class Kindfenster : public ui::Form {
 public:
  Kindfenster() : ui::Form("QxKindForm", ui::FormKind::MdiChild) {}
  void onQueryUnload(bool& cancel, ui::CloseReason reason) override {
    gefragt.push_back(reason);
    if (weigern) cancel = true;
  }
  void onUnload() override { ++*entladen; }
  bool weigern = false;
  std::vector<ui::CloseReason> gefragt;
  int* entladen = nullptr;
};
}  // namespace

// "&Beenden" asks the save question first, then closes the open windows
// through their own close path before the job is saved; one that refuses
// keeps the program and the job (nothing saved).
TEST_F(AuftragTest, BeendenSchliesstOffeneFensterZuerst) {
  const std::string kor = Datei("job.kor", kZweiPunkte);
  Lesen(kor);
  int entladen = 0;
  int gespeichert = 0;
  auto kind = ui::open<Kindfenster>();
  kind->entladen = &entladen;
  kind->weigern = true;
  HauptSpeichernDienstSetzen([&] {
    ++gespeichert;
    return 0;
  });
  b->answerMessage(kMeldungJa, "Quorvane beenden ?");
  b->answerMessage(kMeldungJa, "speichern ?");
  EXPECT_TRUE(ui::user::click(h->MenüDateiBeenden));
  EXPECT_EQ(kind->gefragt, std::vector<ui::CloseReason>{ui::CloseReason::MdiParent});
  EXPECT_TRUE(kind->isLoaded());
  EXPECT_EQ(entladen, 0);
  EXPECT_EQ(gespeichert, 0);
  EXPECT_FALSE(ProgrammEndeAngefordert());
  EXPECT_EQ(Dialog().DialogErgebnis, Wert(-1));
  EXPECT_EQ(Kor().KorAnzahl(), 2);

  // It agrees: it is unloaded before the job is saved and left.
  kind->weigern = false;
  int entladenBeimSpeichern = -1;
  HauptSpeichernDienstSetzen([&] {
    entladenBeimSpeichern = entladen;
    return 0;
  });
  b->answerMessage(kMeldungJa, "Quorvane beenden ?");
  b->answerMessage(kMeldungJa, "speichern ?");
  ui::user::closeByFrame(*h);
  EXPECT_EQ(entladenBeimSpeichern, 1);
  EXPECT_FALSE(kind->isLoaded());
  EXPECT_TRUE(ProgrammEndeAngefordert());
  EXPECT_EQ(Kor().KorAnzahl(), 0);
}

// A cancelled exit leaves every window as it was: "Nein" to "Quorvane
// beenden ?", and "Ja" followed by "Abbrechen" in the save question, keep the
// log window and a window inside the main window open and shown, the job
// with its points.
TEST_F(AuftragTest, AbgebrochenesBeendenLaesstAlleFensterStehen) {
  struct Fall {
    const char* name;
    std::vector<int> antworten;  // "Quorvane beenden ?", then the save question
  };
  const std::vector<Fall> faelle = {{"Nein", {kMeldungNein}},
                                    {"Ja, Abbrechen", {kMeldungJa, kMeldungAbbrechen}}};
  const std::string kor = Datei("job.kor", kZweiPunkte);
  Lesen(kor);
  int entladen = 0;
  auto kind = ui::open<Kindfenster>();
  kind->entladen = &entladen;
  FormProtokollfensterAnordnen(0, 0, 4000, 3000);
  auto* log = ui::find<QxProtokollfensterForm>();
  ASSERT_NE(log, nullptr);
  ASSERT_TRUE(log->visible());
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    for (ui::Control* weg : std::vector<ui::Control*>{&h->MenüDateiBeenden, nullptr}) {
      b->answerMessage(fall.antworten[0], "Quorvane beenden ?");
      if (fall.antworten.size() > 1) b->answerMessage(fall.antworten[1], "speichern ?");
      if (weg)
        EXPECT_TRUE(ui::user::click(*weg));
      else
        EXPECT_FALSE(ui::user::closeByFrame(*h));  // the main window's close box
      EXPECT_EQ(ui::find<QxProtokollfensterForm>(), log);
      EXPECT_TRUE(log->visible());
      EXPECT_TRUE(kind->isLoaded());
      EXPECT_TRUE(kind->visible());
      EXPECT_TRUE(kind->gefragt.empty()) << "no window was asked to close";
      EXPECT_EQ(entladen, 0);
      EXPECT_TRUE(h->isLoaded());
      EXPECT_FALSE(ProgrammEndeAngefordert());
      EXPECT_EQ(Dialog().DialogErgebnis, Wert(-1));
      EXPECT_EQ(Kor().KorDateiname, kor);
      EXPECT_EQ(Kor().KorAnzahl(), 2);
    }
  }
}

namespace {
// A KOR file of `n` points (numbers from 1), as a surveyor's file is.
std::vector<std::string> VielePunkte(int n) {
  std::vector<std::string> z;
  z.reserve(static_cast<size_t>(n));
  char zeile[80];
  for (int i = 1; i <= n; ++i) {
    std::snprintf(zeile, sizeof zeile, "%14d%14.3f%14.3f%12.3f  5", i, 4512400.0 + i, 5612400.0 + i,
                  0.0);
    z.push_back(zeile);
  }
  return z;
}

// A slow machine: every look at the clock finds 0.3 s gone, so a long
// reading hands pending events (a click) on every few hundred points. The
// clock starts at 10:00, whatever the time of day: the reading never meets
// midnight.
void LangsameUhr() {
  auto t = std::make_shared<Uhrzeit>(testsupport::Ortszeit(2026, 12, 14, 10, 0));
  UhrSetzen([t] {
    *t += std::chrono::milliseconds(300);
    return *t;
  });
}

// On a slow machine, the user clicks the red Stop button once while the
// reading runs; `geklickt` tells whether the click was taken.
void StopWaehrendDesLesens(ui::HeadlessBackend& b, QxarvoMDIForm& h, bool& geklickt) {
  LangsameUhr();
  b.setOnEventPump([&h, &geklickt] {
    if (geklickt) return;
    EXPECT_TRUE(h.ImageStop.enabled());
    geklickt = ui::user::click(h.ImageStop);
  });
}
}  // namespace

// The Stop button stops only the reading that runs when it is clicked:
// before, nothing runs and the button cannot be pressed, and a stop request
// left from earlier is dropped when the reading starts; the 20000-point file
// opens whole.
TEST_F(AuftragTest, StopVorDemLesenHaeltNichtsAuf) {
  const std::string kor = Datei("gross.kor", VielePunkte(20000));
  LangsameUhr();
  int gepumpt = 0;
  b->setOnEventPump([&] {
    // Nothing runs before the reading: a click on Stop comes too early.
    ++gepumpt;
  });
  EXPECT_FALSE(h->ImageStop.enabled());
  EXPECT_FALSE(ui::user::click(h->ImageStop));
  EXPECT_EQ(Opt().StopAnforderung, "");
  // A request left over (set before this reading) does not outlive its work.
  Opt().StopAnforderung = "Stop";
  Lesen(kor);
  EXPECT_EQ(Kor().KorAnzahl(), 20000);
  EXPECT_EQ(Kor().KorDateiname, kor);
  EXPECT_EQ(h->caption(), "Quorvane    " + kor);
  EXPECT_EQ(Einstellungen().Historie[0].Dateiname, kor);
  EXPECT_EQ(Opt().StopAnforderung, "");
  EXPECT_FALSE(h->ImageStop.enabled());
  EXPECT_TRUE(Meldungen().empty());
  EXPECT_GT(gepumpt, 0) << "the reading handed on pending events";
  b->setOnEventPump({});
}

// Stop clicked while the file is read: the reading stops, says so, and the
// program is as it was before the reading (no job, no points, the recent
// files unchanged); the same file opens whole on the next try.
TEST_F(AuftragTest, StopWaehrendDesLesensMeldetUndLaesstAllesWieVorher) {
  const std::string kor = Datei("gross.kor", VielePunkte(20000));
  const std::string vorher = Einstellungen().Historie[0].Dateiname;
  bool geklickt = false;
  StopWaehrendDesLesens(*b, *h, geklickt);
  b->answerFile({kor});
  b->answerMessage(kMeldungOK, "abgebrochen");
  EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(0)));
  b->setOnEventPump({});
  EXPECT_TRUE(geklickt);
  ASSERT_EQ(Meldungen().size(), 1u);
  EXPECT_EQ(Meldungen()[0], "Das Lesen der Koordinatendatei\r" + kor +
                                "\rwurde abgebrochen.\rDie Datei wurde nicht geöffnet.");
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  EXPECT_EQ(Kor().KorDateiname, "");
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
  EXPECT_EQ(h->caption(), "Quorvane");
  EXPECT_EQ(Einstellungen().Historie[0].Dateiname, vorher);
  DateimenueOhneAuftrag(*h);
  EXPECT_EQ(Opt().StopAnforderung, "");
  EXPECT_FALSE(h->ImageStop.enabled());

  Lesen(kor);
  EXPECT_EQ(Kor().KorAnzahl(), 20000);
  EXPECT_EQ(Kor().KorDateiname, kor);
}

// Stop clicked while a 20000-point file is added to an open job ("Komplett"
// and "Nur neue"): the job keeps its two points and its name and is marked
// as changed, and a message says that the reading was stopped and nothing
// was taken over.
TEST_F(AuftragTest, StopBeimHinzulesenBehaeltDiePunkteUndMarkiertDenAuftrag) {
  const std::string auftrag = Datei("auftrag.kor", kZweiPunkte);
  const std::string kor = Datei("gross.kor", VielePunkte(20000));
  for (ui::MenuItem* befehl : {&h->MenüDateiHinzuLesenKomplett, &h->MenüDateiHinzuLesenNurNeue}) {
    SCOPED_TRACE(befehl->name());
    Lesen(auftrag);
    const std::size_t vorher = Meldungen().size();
    ASSERT_EQ(Kor().KorAnzahl(), 2);
    ASSERT_FALSE(Kor().KoordinatenGeaendert);
    bool geklickt = false;
    StopWaehrendDesLesens(*b, *h, geklickt);
    b->answerFile({kor});
    b->answerMessage(kMeldungOK, "abgebrochen");
    EXPECT_TRUE(ui::user::click(*befehl));
    b->setOnEventPump({});
    EXPECT_TRUE(geklickt);
    ASSERT_EQ(Meldungen().size(), vorher + 1);
    EXPECT_EQ(Meldungen().back(), "Das Lesen der Koordinatendatei\r" + kor +
                                      "\rwurde abgebrochen.\rEs wurden keine Punkte übernommen.");
    ASSERT_EQ(Kor().KorAnzahl(), 2);
    EXPECT_EQ(Kor().KorPnr(0), "1001");
    EXPECT_DOUBLE_EQ(Kor().KorRechts(0), 2345.678);
    EXPECT_EQ(Kor().KorPnr(1), "1002");
    EXPECT_DOUBLE_EQ(Kor().KorHoch(1), 1500.250);
    EXPECT_EQ(Kor().KorDateiname, auftrag);
    EXPECT_TRUE(Kor().KoordinatenGeaendert);
    EXPECT_EQ(h->caption(), "Quorvane    " + auftrag);
    EXPECT_EQ(Opt().StopAnforderung, "");
    EXPECT_FALSE(h->ImageStop.enabled());
  }
}
