// The settlement and deformation runs from the main window's menus: the
// three-file dialog, the date question, the zero epoch, an added epoch, the
// loop until the dialog is cancelled, equal names refused before anything
// is deleted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Menuetestfall.h"
#include "instruments/fenster/Instrumentfenster.h"
#include "instruments/fenster/SetzVerformStart.h"
#include "shell/Dialog3DateinamenForm.h"
#include "store/Meldung.h"
#include "ui/Ui.h"

namespace fs = std::filesystem;

namespace {

class SetzVerformLauf : public fenstertest::Menuetestfall {
 protected:
  void SetUp() override { InstrumentfensterRegistrieren(); }
  // One pass of the three-file dialog: the three files chosen, OK.
  void Dateinamen(const std::string& alt, const std::string& neu, const std::string& liste) {
    job.h.expectModal<QxDialog3DateinamenForm>([](QxDialog3DateinamenForm& w) {
      for (int i = 0; i < 3; ++i) ui::user::click(w.Dialog3F_Datei(i));
      ui::user::click(w.Dialog3F_Start(0));
    });
    job.h.answerFile({alt});
    job.h.answerFile({neu});
    job.h.answerFile({liste});
  }
  void Abbruch() {
    job.h.expectModal<QxDialog3DateinamenForm>(
        [](QxDialog3DateinamenForm& w) { ui::user::click(w.Dialog3F_Start(1)); });
  }
};

TEST_F(SetzVerformLauf, NullmessungUndFolgemessung) {
  const std::string e1 = Datei("e1.hli", {"1   12.3456", "2   10.0000"});
  const std::string e2 = Datei("e2.hli", {"3   11.0000", "2   10.0100"});
  Dateinamen(Pfad("projekt.ges"), Pfad("null.ges"), e1);
  job.h.answerInput("01.03.2024");
  Dateinamen(Pfad("null.ges"), Pfad("zwei.ges"), e2);
  job.h.answerInput("15.03.2024");
  Abbruch();
  Menue(job.haupt().MenüFunktSetzungsmessung(3));
  ASSERT_EQ(job.h.modalCaptions().size(), 3U);
  EXPECT_EQ(job.h.modalCaptions()[0], "Quorvane Dateinamen für Setzungsmessung");
  ASSERT_EQ(job.h.inputs().size(), 2U);
  EXPECT_EQ(job.h.inputs()[0].prompt, "Datum der 1. Messung (Nullmessung):");
  EXPECT_EQ(job.h.inputs()[0].title, "Datum der Messung");
  EXPECT_EQ(job.h.inputs()[0].defaultText, "15.03.2024");
  EXPECT_EQ(job.h.inputs()[1].prompt, "Datum der 2. Messung (1. Folgemessung):");
  EXPECT_EQ(fenstertest::Auftrag::Bytes(Pfad("null.ges")),
            "  1\r\n\r\n  1 Messung\r\n01.03.2024\r\n       1\r\n      12.3456\r\n"
            "       2\r\n      10.0000\r\n");
  EXPECT_EQ(fenstertest::Auftrag::Bytes(Pfad("zwei.ges")),
            "   2\r\n\r\n   2 Messungen\r\n01.03.2024\r\n15.03.2024\r\n"
            "       1\r\n      12.3456\r\n\r\n"
            "       2\r\n      10.0000\r\n      10.0100\r\n"
            "       3\r\n\r\n      11.0000\r\n");
}

TEST_F(SetzVerformLauf, GleicheNamenWerdenVorDemLoeschenAbgewiesen) {
  const std::string alt =
      Datei("alt.ges", {"  1", "", "  1 Messung", "01.03.2024", "       1", "      12.3456"});
  const std::string vorher = fenstertest::Auftrag::Bytes(alt);
  const std::string e = Datei("e.hli", {"1 12.4"});
  // The same file under another spelling: refused at OK, nothing deleted;
  // the surveyor cancels.
  job.h.expectModal<QxDialog3DateinamenForm>([](QxDialog3DateinamenForm& w) {
    for (int i = 0; i < 3; ++i) ui::user::click(w.Dialog3F_Datei(i));
    ui::user::click(w.Dialog3F_Start(0));
    ui::user::click(w.Dialog3F_Start(1));
  });
  job.h.answerFile({alt});
  job.h.answerFile({Pfad(".") + "/alt.ges"});
  job.h.answerFile({e});
  job.h.answerMessage(kMeldungOK, "Dateinamen sind gleich:");
  Menue(job.haupt().MenüFunktSetzungsmessung(3));
  EXPECT_EQ(fenstertest::Auftrag::Bytes(alt), vorher);
}

TEST_F(SetzVerformLauf, AbgebrocheneDatumsfrageBeendetDenLauf) {
  const std::string alt =
      Datei("alt.ges", {"  1", "", "  1 Messung", "01.03.2024", "       1", "      12.3456"});
  const std::string e = Datei("e.hli", {"1 12.4"});
  Dateinamen(alt, Pfad("neu.ges"), e);
  job.h.answerInput(std::nullopt);
  Menue(job.haupt().MenüFunktSetzungsmessung(3));
  EXPECT_FALSE(fs::exists(Pfad("neu.ges")));
  // The old file ends inside its header: the message, no new file, the run
  // ends.
  const std::string kaputt = Datei("kaputt.ges", {"  3", "", "  3 Messungen", "01.03.2024"});
  Dateinamen(kaputt, Pfad("neu.ges"), e);
  job.h.answerMessage(kMeldungOK, "Unerwartetes Dateiende in:");
  Menue(job.haupt().MenüFunktSetzungsmessung(3));
  EXPECT_FALSE(fs::exists(Pfad("neu.ges")));
}

// The old Gesamtdatei is read whole before anything is asked: broken off
// inside its last value ("221.0001" cut to "22") or copied without its first
// line (the epoch count), it is refused naming the line, no date is asked
// and no new file written. (The cut value went into the new file as 22; the
// copy without its count lost every old epoch.) The same file whole but for
// its last line end is read whole.
TEST_F(SetzVerformLauf, GesamtdateiGanzOderVerweigert) {
  const std::vector<std::string> zeilen = {"  1", "", "  1 Messung", "01.03.2024", "       5",
                                           "     221.0001"};
  const std::string ganz = fenstertest::Auftrag::Bytes(Datei("ganz.ges", zeilen));
  const std::string e = Datei("e.hli", {"5   221.0004"});
  struct Fall {
    const char* name;
    std::string bytes;
    std::string meldung;  // empty: read whole
  } faelle[] = {
      {"abgeschnitten im Wert", ganz.substr(0, ganz.size() - 8),
       "Zeile 6: die Datei endet ohne Zeilenende mitten in der Zeile \"22\" (abgeschnitten)."},
      {"ohne erste Zeile", ganz.substr(5),
       "Zeile 1: \"\" ist keine Anzahl der Messungen."},
      {"ohne letztes Zeilenende", ganz.substr(0, ganz.size() - 2), ""},
  };
  int nr = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string n = std::to_string(++nr);
    const std::string alt = Pfad("alt" + n + ".ges");
    {
      std::ofstream d(alt, std::ios::binary);
      d << f.bytes;
    }
    Dateinamen(alt, Pfad("neu" + n + ".ges"), e);
    // A refusal ends the run; a file read goes on to the next pass.
    if (f.meldung.empty()) {
      job.h.answerInput("15.03.2024");
      Abbruch();
    } else {
      job.h.answerMessage(kMeldungOK, "Die Gesamtdatei\r" + alt +
                                          "\rkann nicht gelesen werden.\r" + f.meldung);
    }
    Menue(job.haupt().MenüFunktSetzungsmessung(3));
    if (!f.meldung.empty()) {
      EXPECT_FALSE(fs::exists(Pfad("neu" + n + ".ges")));
      continue;
    }
    EXPECT_EQ(fenstertest::Auftrag::Bytes(Pfad("neu" + n + ".ges")),
              "   2\r\n\r\n   2 Messungen\r\n01.03.2024\r\n15.03.2024\r\n"
              "       5\r\n     221.0001\r\n     221.0004\r\n");
  }
  EXPECT_EQ(job.h.inputs().size(), 1U);
}

TEST_F(SetzVerformLauf, VerformungMitFehlendemPunkt) {
  const std::string alt =
      Datei("alt.ges",
            {"  1", "", "  1 Messung", "01.03.2024", "       9", "    1000.0000", "    2000.0000",
             "      10.0000", "      10", "    1100.0000", "    2100.0000", "      11.0000"});
  const std::string kor = Datei("neu.kor", {"      10   4501100.000   5602100.000   11.100  1"});
  Dateinamen(alt, Pfad("neu.ges"), kor);
  job.h.answerInput("02.04.2024");
  Abbruch();
  Menue(job.haupt().MenüFunktVerformungsmessung(0));
  EXPECT_EQ(job.h.modalCaptions()[0], "Quorvane Dateinamen für Verformungsmessung");
  EXPECT_EQ(fenstertest::Auftrag::Bytes(Pfad("neu.ges")),
            "   2\r\n\r\n   2 Messungen\r\n01.03.2024\r\n02.04.2024\r\n"
            "       9\r\n    1000.0000\r\n    2000.0000\r\n      10.0000\r\n\r\n\r\n\r\n"
            "      10\r\n    1100.0000\r\n    2100.0000\r\n      11.0000\r\n"
            " 4501100.0000\r\n 5602100.0000\r\n      11.1000\r\n");
}

// A number that the new epoch holds twice is written twice, each entry with
// its own values: in the zero epoch both, in the order of the file; in an
// added epoch the first goes with the old point of that number and the
// second stands as a point of its own (empty in the older epoch), before
// the next greater old point.
TEST_F(SetzVerformLauf, DoppelteNummerDerNeuenMessungWirdZweimalGeschrieben) {
  struct Fall {
    const char* name;
    bool verformung;
    std::vector<std::string> alt;  // empty: no old Gesamtdatei (zero epoch)
    std::vector<std::string> messung;
    std::string erwartet;
  };
  const std::vector<Fall> faelle = {
      {"Setzung, Nullmessung",
       false,
       {},
       {"5   1.0", "7   2.0", "5   3.0"},
       "  1\r\n\r\n  1 Messung\r\nd2\r\n"
       "       5\r\n       1.0000\r\n"
       "       5\r\n       3.0000\r\n"
       "       7\r\n       2.0000\r\n"},
      {"Setzung, Folgemessung",
       false,
       {"  1", "", "  1 Messung", "d1", "       5", "       1.0000", "       7", "       2.0000"},
       {"5   1.1", "7   2.1", "5   3.1"},
       "   2\r\n\r\n   2 Messungen\r\nd1\r\nd2\r\n"
       "       5\r\n       1.0000\r\n       1.1000\r\n"
       "       5\r\n\r\n       3.1000\r\n"
       "       7\r\n       2.0000\r\n       2.1000\r\n"},
      {"Verformung, Nullmessung",
       true,
       {},
       {"5 100 200 10 1", "5 101 201 11 1"},
       "  1\r\n\r\n  1 Messung\r\nd2\r\n"
       "       5\r\n     100.0000\r\n     200.0000\r\n      10.0000\r\n"
       "       5\r\n     101.0000\r\n     201.0000\r\n      11.0000\r\n"},
  };
  int nr = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string n = std::to_string(++nr);
    const std::string alt =
        f.alt.empty() ? Pfad("fehlt" + n + ".ges") : Datei("alt" + n + ".ges", f.alt);
    const std::string liste = Datei("messung" + n + (f.verformung ? ".kor" : ".hli"), f.messung);
    Dateinamen(alt, Pfad("neu" + n + ".ges"), liste);
    job.h.answerInput("d2");
    Abbruch();
    Menue(f.verformung ? job.haupt().MenüFunktVerformungsmessung(0)
                       : job.haupt().MenüFunktSetzungsmessung(3));
    EXPECT_EQ(fenstertest::Auftrag::Bytes(Pfad("neu" + n + ".ges")), f.erwartet);
  }
}

}  // namespace

// The new epoch's Höhenliste is read by the one reader of a Höhenliste: an
// old epoch's file given one more epoch from a list whose last line, without
// its line end, was cut inside its height ("121.4" of "121.456", which was
// taken as a settlement of 56 mm that never happened), or whose height is
// damaged, is refused with the message naming the line; no new Gesamtdatei
// is written and the dialog comes again. The whole list, also without its
// last line end, gives the epoch.
TEST_F(SetzVerformLauf, HoehenlisteGanzOderVerweigert) {
  const std::string alt =
      Datei("alt.ges", {"  1", "", "  1 Messung", "01.03.2024", "       7", "     121.4560"});
  // As the height-list writer lays a line out: 6 blanks, the number in 8, a
  // blank, the height in 11 with 3 decimals, 2 blanks, the code.
  const std::string zeile = "             7     121.456  HP";
  struct Fall {
    const char* name;
    std::string bytes;
    std::string grund;
  };
  const Fall faelle[] = {
      {"Höhe abgeschnitten", zeile.substr(0, 24),
       "Die letzte Zeile hat kein Zeilenende und steht in den Spalten der Höhenliste, aber ihr "
       "fehlen die zwei Leerzeichen, die der Schreiber hinter die Höhe setzt: die Datei ist "
       "vermutlich abgeschnitten."},
      {"Ziffer ersetzt", "             7     12X.456  HP\r\n",
       "Die Zeile ist keine Zeile einer Höhenliste: \"12X.456\" ist keine Höhe."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string liste = Pfad("e.hli");
    testsupport::DateiBytesSchreiben(liste, f.bytes);
    Dateinamen(alt, Pfad("neu.ges"), liste);
    job.h.answerMessage(kMeldungOK, "Fehler in Zeile 1 der Höhenliste\r" + liste + "\r" + f.grund +
                                        "\rDie Datei wurde nicht gelesen.");
    Abbruch();
    Menue(job.haupt().MenüFunktSetzungsmessung(3));
    EXPECT_TRUE(job.h.scriptDone());
    EXPECT_FALSE(fs::exists(Pfad("neu.ges")));
  }
  // Whole, without its last line end: the second epoch, 7 lower by 0 mm.
  const std::string liste = Pfad("e.hli");
  testsupport::DateiBytesSchreiben(liste, zeile);
  Dateinamen(alt, Pfad("neu.ges"), liste);
  job.h.answerInput("15.03.2024");
  Abbruch();
  Menue(job.haupt().MenüFunktSetzungsmessung(3));
  EXPECT_EQ(fenstertest::Auftrag::Bytes(Pfad("neu.ges")),
            "   2\r\n\r\n   2 Messungen\r\n01.03.2024\r\n15.03.2024\r\n"
            "       7\r\n     121.4560\r\n     121.4560\r\n");
}
