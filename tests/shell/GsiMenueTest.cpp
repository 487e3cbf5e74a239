// GSI files through the main window's menu entries that read them, as a
// surveyor works them: "Koordinatendatei importieren ... Format GRE / GSI",
// "&Leica GSI-Datei->KOR- Datei", "&GSI-Datei->GSI-Datei 10:1" and
// "&Leica GSI-Datei->Editierformat". Every word of a line is read, in a
// unit the readers convert, or the file is refused naming the line and the
// word; a code GSI -> KOR writes is one the job open reads back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AuftragTestHilfe.h"
#include "TestSupport.h"
#include "store/Koordinatenmodul.h"

namespace {

namespace fs = std::filesystem;
using auftragteste::AuftragTest;

class GsiMenue : public AuftragTest {
 protected:
  // A file of these lines, CR LF after each.
  std::string Roh(const std::string& name, const std::vector<std::string>& zeilen) const {
    testsupport::DateiBytesSchreiben(ordner / name, testsupport::ZeilenVerbinden(zeilen, "\r\n"));
    return Pfad(name);
  }
  // The GSI import into the open job (Dateiformatcode 4); `meldung`: the
  // message it must answer.
  void Importieren(const std::string& datei, const std::string& meldung = "") {
    b->answerFile({datei});
    if (!meldung.empty()) b->answerMessage(kMeldungOK, meldung);
    h->MenüDateiImportieren(4).fireClick();
  }
  // One conversion through its menu entry: the two names, the message it
  // must answer (if any), then the dialog closed.
  void Umwandeln(ui::MenuItem& eintrag, const std::string& ein, const std::string& aus,
                 const std::string& meldung = "") {
    Namen(ein, aus);
    if (!meldung.empty()) b->answerMessage(kMeldungOK, meldung);
    NamenEnde();
    if (!ui::user::click(eintrag)) eintrag.fireClick();
  }
  // The points of the job: number, Rechts, Hoch, Höhe (3 decimals), symbol.
  static std::vector<std::string> Punkte() {
    std::vector<std::string> p;
    for (int i = 0; i < Kor().KorAnzahl(); ++i) {
      char t[128];
      std::snprintf(t, sizeof t, "%s %.3f %.3f %.3f %s", Kor().KorPnr(i).c_str(),
                    Kor().KorRechts(i), Kor().KorHoch(i), Kor().KorHoehe(i),
                    Kor().KorSymbol(i).c_str());
      p.push_back(t);
    }
    return p;
  }
};

// A GSI-16 file with a station record (84/85/86 and the instrument height
// 88) and a target line of twelve words, its 81/82/83 and code 71 after the
// 9th: the station point 100 with its height, 1001 with its own. (GSI-16
// words after the 9th and the words 84 to 88 were never read: the station
// gave no point, and 1001 refused the file as "Rechtswert ohne Hochwert".)
TEST_F(GsiMenue, Gsi16MitStationUndLangerZeile) {
  const std::string gsi = Roh(
      "station.gsi", {"*110001+0000000000000100 84..10+0000004512345678 85..10+0000005612345678 "
                      "86..10+0000000000123456 88..10+0000000000001550",
                      "*110002+0000000000001001 21.322+0000000012345670 22.322+0000000009876543 "
                      "31..10+0000000000012345 32..10+0000000000012000 33..10-0000000000001234 "
                      "87..10+0000000000001300 88..10+0000000000001550 81..10+0000004512400500 "
                      "82..10+0000005612400250 83..10+0000000000124000 71....+0000000000000015"});
  Lesen(Datei("job.kor", {"      9999         1.000         2.000       0.000  00"}));
  Importieren(gsi);
  EXPECT_EQ(Punkte(), (std::vector<std::string>{"100 4512345.678 5612345.678 123.456 03",
                                                "1001 4512400.500 5612400.250 124.000 15",
                                                "9999 1.000 2.000 0.000 00"}));
  const std::string kor = Pfad("station.kor");
  Umwandeln(h->MenüKonvertierenGSIKOR, gsi, kor);
  EXPECT_EQ(testsupport::DateiBytes(kor),
            "           100   4512345.678   5612345.678     123.456  03\r\n"
            "          1001   4512400.500   5612400.250     124.000  15\r\n");
}

// A code the KOR line cannot carry as its one symbol token: GSI -> KOR
// refuses the file, naming the line and the point, and writes nothing (it
// wrote "BAUM EICHE" into the KOR line, a file the job open refuses whole,
// "second point"). A file of codes without blanks converts and opens whole.
TEST_F(GsiMenue, GsiNachKorCodeMitLeerzeichen) {
  struct Fall {
    std::string zeile;
    std::string symbol;
  };
  const Fall faelle[] = {
      {"*110001+0000000000001001 81..10+0000004512345678 82..10+0000005612345678 "
       "71....+000000BAUM EICHE",
       "BAUM EICHE"},
      {"110001+00001001 81..10+02345678 82..10+01234567 71....+BA 30 12 ", "BA 30 12"}};
  const std::string zweite = "110002+00001002 81..10+02400500 82..10+01300250 71....+00000015 ";
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.symbol);
    const std::string gsi = Roh("code.gsi", {f.zeile, zweite});
    const std::string kor = Pfad("code.kor");
    Umwandeln(h->MenüKonvertierenGSIKOR, gsi, kor, "Die Umwandlung wurde abgebrochen");
    EXPECT_EQ(Meldungen().back(),
              "Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" + gsi +
                  "\rZeile 1, Punkt 1001:\rPunkt 1001: Das Symbol \"" + f.symbol +
                  "\" enthält ein Leer- oder Tabulatorzeichen; die Koordinatendatei trennt ihre "
                  "Felder durch Leerzeichen.");
    EXPECT_FALSE(fs::exists(kor));
  }
  const std::string gsi =
      Roh("gut.gsi", {"110001+00001001 81..10+02345678 82..10+01234567 71....+BAUM-EIC ", zweite});
  const std::string kor = Pfad("gut.kor");
  Umwandeln(h->MenüKonvertierenGSIKOR, gsi, kor);
  Lesen(kor);
  EXPECT_EQ(Punkte(), (std::vector<std::string>{"1001 2345.678 1234.567 0.000 BAUM-EIC",
                                                "1002 2400.500 1300.250 0.000 15"}));
}

// A word in a unit the readers do not convert, each menu entry that reads
// the file: refused, naming the line, the point, the word and the unit;
// the job as it was, no output file. (V in unit "5" was 0 gon, a reflector
// height in unit "1" its raw digits 4265, a station height 86 in unit "7"
// the height 0 of the import and of GSI -> KOR.)
TEST_F(GsiMenue, UnbekannteEinheitInJedemEintrag) {
  const std::string erste = "110001+00001001 81..10+02345678 82..10+01234567 83..10+00012345 ";
  struct Fall {
    std::string zeile;
    std::string grund;
  };
  const std::string laengen =
      " liest das Programm nicht (nur 0 = Meter auf 1 mm, 6 = Meter auf 0,1 mm und 8 = Meter auf "
      "0,01 mm).";
  const Fall faelle[] = {
      {"110002+00001002 22..15+09876543 81..10+02400500 82..10+01300250 ",
       "Punkt 1002: Wort \"22..15+09876543\": Winkel in der Einheit \"5\" liest das Programm nicht "
       "(nur 2 = gon und 3 = Grad dezimal)."},
      {"110002+00001002 81..10+02400500 82..10+01300250 87..11+00004265 ",
       "Punkt 1002: Wort \"87..11+00004265\": Strecken, Koordinaten und Höhen in der Einheit "
       "\"1\"" +
           laengen},
      {"110002+00001002 84..10+02400500 85..10+01300250 86..17+00124000 ",
       "Punkt 1002: Wort \"86..17+00124000\": Strecken, Koordinaten und Höhen in der Einheit "
       "\"7\"" +
           laengen}};
  const std::string job =
      Datei("job.kor", {"      9999         1.000         2.000       0.000  00"});
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    const std::string gsi = Roh("einheit.gsi", {erste, f.zeile});
    Lesen(job);
    Importieren(gsi, "Fehler in Zeile 2");
    EXPECT_EQ(Meldungen().back(), "Fehler in Zeile 2 der Koordinatendatei\r" + gsi + "\r" +
                                      f.grund + "\rDie Datei wurde nicht gelesen.");
    EXPECT_EQ(Punkte(), std::vector<std::string>{"9999 1.000 2.000 0.000 00"});
    for (ui::MenuItem* eintrag : {&h->MenüKonvertierenGSIKOR, &h->MenüKonvertierenZehnzueins,
                                  &h->MenüKonvertierenGSIEdit}) {
      const std::string aus = Pfad("einheit.aus");
      Umwandeln(*eintrag, gsi, aus, "Die Umwandlung wurde abgebrochen");
      EXPECT_EQ(Meldungen().back(),
                "Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" +
                    gsi + "\rZeile 2:\r" + f.grund);
      EXPECT_FALSE(fs::exists(aus));
    }
  }
}

}  // namespace
