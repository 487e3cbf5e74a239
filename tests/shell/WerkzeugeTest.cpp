// Bearbeiten: coordinate differences, point-number correction, coordinate
// correction and height adoption from a file, swap and offset; Funkt.: print
// preparation, stake-out start, settlement entries; Optionen > "&Dateinamen".
// Worked through the menus with the dialogs answered as a surveyor answers
// them; the Protokoll and the print files compared byte for byte with the
// lines written out here by hand.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <string>
#include <vector>

#include "AuftragTestHilfe.h"
#include "protokoll/Druckmodul.h"
#include "shell/DialmkForm.h"
#include "shell/Dialog2DateinamenForm.h"
#include "shell/Dialog3DateinamenForm.h"
#include "shell/Instrumentdienste.h"
#include "shell/tools/ArvoDirectoriesForm.h"
#include "shell/tools/ArvoDirectoryForm.h"
#include "shell/tools/DialxcForm.h"
#include "shell/tools/Werkzeuge.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"

namespace {

using auftragteste::AuftragTest;
using F3 = QxDialog3DateinamenForm;

// Ends each line with CR LF, the last one too, so an empty list gives an empty string. A file
// whose last line has lost its end therefore cannot come from one call: the tests for cut files
// pass the whole lines here and append the cut rest themselves.
std::string Crlf(const std::vector<std::string>& zeilen) {
  std::string s;
  for (const std::string& z : zeilen) s += z + "\r\n";
  return s;
}
// Gives n blanks, and an empty string for zero or a negative n. Callers compute n as column width
// minus text length, and without the check a text longer than its column would turn into a huge
// std::size_t count.
std::string B(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }

// The helpers Datei1 and Werte only put answers on the backend's script; the windows open later,
// inside Klick, which runs the command. A test therefore has to queue its dialogs, file choices
// and messages before the click, and checks files and store after it.
class WerkzeugeTest : public AuftragTest {
 protected:
  // The base set-up comes first. The clock is then fixed at 14.12.2026 09:05, the stamp that Kopf
  // writes into the expected header, and both run services are emptied so that a test starts
  // without one.
  void SetUp() override {
    AuftragTest::SetUp();
    UhrSetzen([] { return testsupport::Ortszeit(2026, 12, 14, 9, 5); });
    SetzungLaufSetzen({});
    VerformungLaufSetzen({});
  }
  // Some tests install lambdas that capture their own local variables by reference. Those locals
  // are gone once the test body ends, so the services are emptied here before the base class takes
  // the rest down.
  void TearDown() override {
    UhrSetzen({});
    AbsteckungDienstSetzen({});
    SetzungLaufSetzen({});
    VerformungLaufSetzen({});
    AuftragTest::TearDown();
  }
  // Sorts after each append, so the index of a point in the store follows its number and not the
  // order of the calls. Points entered as 2, 3, 1 are found at 1, 2, 0.
  void Punkt(const std::string& pnr, double r, double h, double z) {
    Kor().PunktAnhaengen(pnr, r, h, z, "", Punktattribute{});
    KorSortieren();
  }
  // The one-file dialog: the file chosen, then OK; the caption checked.
  void Datei1(const std::string& datei, const std::string& titel) {
    // The title is captured by value because the lambda runs only when the command opens the
    // window, long after this helper has returned.
    b->expectModal<F3>([titel](F3& w) {
      EXPECT_EQ(w.caption(), titel);
      ui::user::click(w.Dialog3F_Datei(0));
      ui::user::click(w.Dialog3F_Start(0));
    });
    // Answers the file choice that the click on Dialog3F_Datei(0) opens. Queuing it after the
    // window is still in time, since nothing of the script runs before the test's Klick.
    b->answerFile({datei});
  }
  // Empties the box with Backspace as a user would, then types. The loop is bounded by the length
  // at the start, so a box that does not give up its text ends the loop instead of hanging the
  // test. An empty text just clears the box.
  static void Tippen(ui::TextBox& t, const std::string& text) {
    ui::user::focus(t);
    for (int n = t.length(); n > 0 && !t.text().empty(); --n) ui::user::key(t, ui::key::Back);
    ui::user::type(t, text);
  }
  // The value window: texts typed (none: defaults), an option (0: as it is),
  // then OK or "- Abbruch -".
  void Werte(const std::vector<std::string>& texte, int option = 0, bool ok = true,
             const std::vector<std::string>& vorgaben = {}) {
    // Everything is captured by copy, as the lists passed by the callers are mostly temporaries
    // that no longer exist when the window opens.
    b->expectModal<QxDialmkForm>([=](QxDialmkForm& f) {
      // Presets are compared before a key is pressed, and only as many as the caller names; an
      // empty list checks none.
      for (std::size_t i = 0; i < vorgaben.size(); ++i)
        EXPECT_EQ(f.Dialmk_Wert(static_cast<int>(i)).text(), vorgaben[i]);
      // Fills the boxes from index 0 on. A list shorter than the window leaves the remaining boxes
      // at their presets, so {"5"} would change the first value alone.
      for (std::size_t i = 0; i < texte.size(); ++i)
        Tippen(f.Dialmk_Wert(static_cast<int>(i)), texte[i]);
      // The option is counted from 1 here, while the controls count from 0: Werte({}, 2) clicks
      // Dialmk_Option(1).
      if (option > 0) ui::user::click(f.Dialmk_Option(option - 1));
      ui::user::click(ok ? f.Dialog_Wahlfeld1 : f.Dialog_Wahlfeld2);
    });
  }
  // If the simulated click reports failure, the click handler is fired directly. The command is
  // thus tested whatever state the menu is in; whether an entry can be reached by a user is not
  // shown by a test that goes through here.
  void Klick(ui::MenuItem& m) {
    if (!ui::user::click(m)) m.fireClick();
  }
  // Writes the bytes exactly as given into the job's folder and returns the path. Tests use it
  // where line ends, NUL bytes or DOS characters matter. A subfolder in the name has to exist
  // beforehand.
  std::string Roh(const std::string& name, const std::string& bytes) const {
    testsupport::DateiBytesSchreiben(ordner / name, bytes);
    return Pfad(name);
  }
  std::string Inhalt(const std::string& pfad) const { return testsupport::DateiBytes(pfad); }
  // A Protokoll for the job.
  std::string Protokolldatei() {
    // Sets the names only and creates no file, which lets the refusal tests check that the
    // Protokoll does not exist afterwards. The second name is the 14-character text that Kopf
    // expects in its third box line.
    Protokoll().ProtokollDateiname = Pfad("job.dru");
    Protokoll().ProtokollKorDatei = "/daten/job.kor";
    return Pfad("job.dru");
  }
  // The record header and the Soll/Ist heading for a title and a file.
  static std::vector<std::string> Kopf(const std::string& titel, const std::string& datei,
                                       bool hoehen = false) {
    const std::string strich = B(6) + std::string(72, '-');
    std::vector<std::string> z = {"",
                                  strich,
                                  B(6) + "|Quorvane" + B(43) + "14.12.2026   09:05 |",
                                  B(6) + "|" + B(70 - 14) + "/daten/job.kor|",
                                  B(6) + "|" + titel + B(62 - BibLaenge(titel)) + "Seite  1|",
                                  strich,
                                  "",
                                  B(6) + "Datei (Soll): " + datei};
    // The height form drops the position headings from the Soll and the difference line but keeps
    // them for Ist; the line of units below closes both forms.
    if (!hoehen) {
      z.push_back("          Rechts          Hoch       Hoehe                 Pkt.Nr. Soll");
      z.push_back("          Rechts          Hoch       Hoehe                 Pkt.Nr. Ist");
      z.push_back("         dRechts         dHoch      dHoehe         fs              Soll-Ist");
    } else {
      z.push_back("                                     Hoehe                 Pkt.Nr. Soll");
      z.push_back("          Rechts          Hoch       Hoehe                 Pkt.Nr. Ist");
      z.push_back("                                    dHoehe                         Soll-Ist");
    }
    z.push_back("            (m)            (m)        (m)             ");
    return z;
  }
};

// --- the menus ----------------------------------------------------------------------

TEST_F(WerkzeugeTest, EintraegeVerbunden) {
  struct Eintrag {
    const char* name;
    int index;
  };
  // The index picks an entry out of a menu array; -1 stands for an entry that is looked up by its
  // name alone.
  const Eintrag tabelle[] = {
      {"MenüBearbeitenDxDy", -1},
      {"MenüBearbeitenPBericht", -1},
      {"MenüBearbeitenKBericht", 0},
      {"MenüBearbeitenKBericht", 2},
      {"MenüBearbeitenTauschen", 0},
      {"MenüBearbeitenTauschen", 2},
      {"MenüFunktAbsteckungStarten", 0},
      {"MenüFunktAbsteckungStarten", 1},
      {"MenüFunktionalitätenDruckaufbereitungFlt", -1},
      {"MenüFunktionalitätenDruckaufbereitungPol", -1},
      {"MenüFunktionalitätenDruckaufbereitungDru", -1},
      {"MenüFunktSetzungsmessung", 0},
      {"MenüFunktSetzungsmessung", 6},
      {"MenüFunktVerformungsmessung", 0},
      {"MenüFunktVerformungsmessung", 3},
      {"MenüOptionenDateinamen", 0},
      {"MenüOptionenDateinamen", 1},
  };
  for (const Eintrag& e : tabelle) {
    SCOPED_TRACE(std::string(e.name) + " " + std::to_string(e.index));
    // Looks only at whether a handler is attached and does not call it, so no dialog has to be
    // scripted here.
    EXPECT_TRUE(static_cast<bool>(hauptteste::Menue(*h, e.name, e.index).onClick));
  }
}

// --- coordinate differences -----------------------------------------------------------

TEST_F(WerkzeugeTest, KoordinatendifferenzenProtokollUndMeldung) {
  const std::string prot = Protokolldatei();
  Punkt("7", 100.0, 200.0, 50.0);
  // The blank line and point 99, which the store does not hold, must leave no trace: the message
  // counts one deviation each and the expected Protokoll has lines for point 7 alone.
  const std::string soll = Datei("soll.kor", {"7 100.012 199.995 50.000", "", "99 1 1 1"});
  Datei1(soll, "Quorvane Koordinatendifferenzen");
  // The lines of the message are separated by a bare CR, unlike the CR LF of the files.
  b->answerMessage(kMeldungOK,
                   " 1 Abweichungen beim Rechtswert\r 1 Abweichungen beim Hochwert\r"
                   " 0 Abweichungen bei der Höhe\rfestgestellt");
  Klick(h->MenüBearbeitenDxDy);
  std::vector<std::string> z = Kopf("Koordinatendifferenzen", soll);
  z.push_back("");
  z.push_back(B(5) + "    100.012  " + "    199.995  " + "     50.000  " + B(13) + "       7");
  z.push_back(B(5) + "    100.000  " + "    200.000  " + "     50.000  " + B(13) + "       7");
  // Differences are Soll minus Ist: 100.012 - 100.000 = 0.012 and 199.995 - 200.000 = -0.005. The
  // fourth number is the distance, the root of 0.000144 + 0.000025 = 0.000169, which is 0.013.
  z.push_back(B(5) + "      0.012  " + "     -0.005  " + "      0.000  " + "      0.013" +
              "   ***");
  // The Protokoll is Windows-1252, the name of the file in it too (its folder lies
  // below TMPDIR, whose name may hold other letters than ASCII).
  EXPECT_EQ(Inhalt(prot), Cp1252AusUtf8(Crlf(z)));
  EXPECT_EQ(b->messages().back().message.titel, "Quorvane");
  // Comparing only reads the store: neither the changed mark nor a coordinate may move.
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(0), 100.0);
}

// Even without a deviation the command reports, with three zeros. Point 8 has no height in the
// file and 0 in the store, and that pair is not counted as a height deviation.
TEST_F(WerkzeugeTest, KoordinatendifferenzenGleicheDateiDreimalNull) {
  Punkt("7", 100.0, 200.0, 50.0);
  Punkt("8", 10.0, 20.0, 0.0);
  const std::string soll = Datei("soll.kor", {"7 100 200 50", "8 10 20"});
  Datei1(soll, "Quorvane Koordinatendifferenzen");
  b->answerMessage(kMeldungOK,
                   " 0 Abweichungen beim Rechtswert\r 0 Abweichungen beim Hochwert\r"
                   " 0 Abweichungen bei der Höhe\rfestgestellt");
  Klick(h->MenüBearbeitenDxDy);
}

// The path does not exist, but the value window is still answered, so the failure shows up only
// after both dialogs. The changed mark stays off and no Protokoll is started.
TEST_F(WerkzeugeTest, UnlesbareDateiMeldungOhneProtokoll) {
  const std::string prot = Protokolldatei();
  Punkt("7", 100.0, 200.0, 50.0);
  const std::string fehlt = Pfad("fehlt.kor");
  Datei1(fehlt, "Quorvane Koordinatenberichtigung");
  Werte({});
  // Only the path is given here: the expected text may be a part of the message, as "festgestellt"
  // is elsewhere for the longer result text.
  b->answerMessage(kMeldungOK, fehlt);
  Klick(h->MenüBearbeitenKBericht(0));
  EXPECT_FALSE(std::filesystem::exists(prot));
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
}

// Files that are no KOR file do not crash the commands and change nothing:
// a file that is no text (a NUL) is refused by each command with its
// message, a line that is no KOR line refuses a KOR file, and a height that
// is no number as a whole a Höhenliste; empty and blank files hold nothing.
TEST_F(WerkzeugeTest, UnsinnigeKorrekturdateienKeinAbsturz) {
  Punkt("7", 100.0, 200.0, 50.0);
  struct Fall {
    std::string bytes;
    const char* kor;          // the message of the two KOR commands ("" none)
    const char* hoehenliste;  // the message of the Höhenliste command ("" none)
  };
  // The length is passed with the second string because a plain C string would end at its leading
  // NUL and give an empty file. The last case has a value of 2^20 digits; its message quotes just
  // the beginning followed by dots, so it stays readable.
  const Fall faelle[] = {
      {std::string(), "", ""},
      {std::string("\0\xff\x01 7 \x80\r", 9),
       "\rist keine Textdatei und wurde nicht gelesen !\rEs wurde nichts geändert.",
       "\rist keine Textdatei und wurde nicht gelesen !\rEs wurde nichts geändert."},
      {"\r\r\r\r", "", ""},
      {"7 " + std::string(1 << 20, '1'),
       "\"11111111111111111111...\" ist kein Rechtswert.\rDie Datei wurde nicht gelesen.",
       "\"11111111111111111111...\" ist keine Höhe.\rDie Datei wurde nicht gelesen."},
  };
  int n = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(n);
    const std::string datei = Roh("k" + std::to_string(n++) + ".kor", f.bytes);
    // True when the file is read without complaint. Such a file holds no points, and the
    // difference command then still shows its result, whereas the other commands stay silent; this
    // is why only the first one expects a message in every case.
    const bool kor = std::string(f.kor).empty();
    Datei1(datei, "Quorvane Koordinatendifferenzen");
    b->answerMessage(kMeldungOK, kor ? "festgestellt" : f.kor);
    Klick(h->MenüBearbeitenDxDy);
    Datei1(datei, "Quorvane Punktnummernberichtigung");
    Werte({}, 2);
    if (!kor) b->answerMessage(kMeldungOK, f.kor);
    Klick(h->MenüBearbeitenPBericht);
    Datei1(datei, "Quorvane Höhenübernahme aus Höhenliste");
    Werte({});
    if (!std::string(f.hoehenliste).empty()) b->answerMessage(kMeldungOK, f.hoehenliste);
    Klick(h->MenüBearbeitenKBericht(2));
    // Checked after each file so that an answer left over from one case cannot be used up by the
    // next and hide a missing window or message.
    EXPECT_TRUE(b->scriptDone());
  }
  // One check after the loop is enough, because a change made by an earlier file would still be in
  // the store.
  EXPECT_EQ(Kor().KorPnr(0), "7");
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(0), 50.0);
}

// Koordinatenberichtigung from a file whose last line "2 200.05 200 12.345"
// was cut after its "1" and zero-filled (a crash while it was written): the
// file is no text and is refused; point 2 keeps its height (not 1.000).
TEST_F(WerkzeugeTest, BerichtigungAusGenullterDateiAendertNichts) {
  Punkt("1", 100.0, 100.0, 10.0);
  Punkt("2", 200.0, 200.0, 20.0);
  // Cleared after the store is filled, so that the later check speaks about the command alone.
  Kor().KoordinatenGeaendert = false;
  // The second line breaks off at "1" and is followed by 512 NUL bytes. Read as numbers, it would
  // give a well-formed height of 1, so the NULs are the only sign of the damage.
  const std::string datei =
      Roh("genullt.kor", "1 100.002 100 10.5\r\n2 200.05 200 1" + std::string(512, '\0'));
  // Entry 0 corrects coordinates and entry 1 takes heights only; both read the same file and have
  // to refuse it with the same text.
  for (int index : {0, 1}) {
    SCOPED_TRACE(index);
    Datei1(datei, index == 0 ? "Quorvane Koordinatenberichtigung"
                             : "Quorvane Höhenübernahme aus Koordinatendatei");
    Werte({});
    b->answerMessage(kMeldungOK, "Koordinatendatei\r" + datei +
                                     "\rist keine Textdatei und wurde nicht gelesen !\rEs "
                                     "wurde nichts geändert.");
    Klick(h->MenüBearbeitenKBericht(index));
    EXPECT_TRUE(b->scriptDone());
    EXPECT_DOUBLE_EQ(Kor().KorHoehe(1), 20.0);
    EXPECT_DOUBLE_EQ(Kor().KorRechts(0), 100.0);
    EXPECT_DOUBLE_EQ(Kor().KorHoehe(0), 10.0);
    EXPECT_FALSE(Kor().KoordinatenGeaendert);
  }
}

// The corrections from a KOR file (differences, point-number correction,
// coordinate correction, height adoption) read it as the job open does: a
// file the program wrote whose last line lost its end and was cut inside
// its Hochwert or its height is refused by each, with the message naming
// the line; the store, its changed mark and the Protokoll stay as they
// were. Whole, the same file is taken.
TEST_F(WerkzeugeTest, KorrekturdateiAbgeschnittenVerweigert) {
  const std::string prot = Protokolldatei();
  Punkt("1", 100.02, 100.0, 10.02);
  Punkt("2", 200.05, 200.03, 20.05);
  const std::string soll = Pfad("soll.kor");
  // The program's own writer makes the file, so the cuts below are made in the real column layout
  // and not in one invented for the test.
  ASSERT_EQ(DateiKoordinatenSchreiben(soll), 0);
  const std::string z1 = B(6) + "       1" + B(3) + "    100.020" + B(3) + "    100.000" + " " +
                         "     10.020" + B(2);
  const std::string z2 = B(6) + "       2" + B(3) + "    200.050" + B(3) + "    200.030" + " " +
                         "     20.050" + B(2);
  // Pins the bytes first. If the writer's layout changed, the cut positions would no longer hit
  // the fields they are meant for, and this stops the test before it reports something misleading.
  ASSERT_EQ(Inhalt(soll), Crlf({z1, z2}));
  // Empties the store and fills it with values 2 to 5 cm away from the file's. Had a command taken
  // a cut copy, these differences would show up in the store.
  Kor().KorAnzahlSetzen(0);
  Punkt("1", 100.0, 100.0, 10.0);
  Punkt("2", 200.0, 200.0, 20.0);
  Kor().KoordinatenGeaendert = false;
  // A line has 56 characters: 6 blanks, 8 for the number, 3 blanks, 11 for Rechts, 3 blanks, 11
  // for Hoch, 1 blank, 11 for the height, 2 blanks. Hoch begins after 31 characters, so 40 keep 9
  // of its 11, "    200.0"; the height begins after 43, so 52 keep "     20.0".
  struct Schnitt {
    std::size_t zeichen;  // the characters of line 2 kept
    const char* grund;
  };
  // Cut after "200.0" of the Hochwert: it fills the field of one decimal,
  // but the height is missing; after "20.0" of the height: one decimal, not
  // the line's three.
  const Schnitt schnitte[] = {
      {40, "das Feld der Höhe fehlt"},
      {52, "das Feld der Höhe hat nicht die 3 Nachkommastellen der anderen Zahlen der Zeile: "
           "\"20.0\""}};
  for (const Schnitt& c : schnitte) {
    SCOPED_TRACE(c.grund);
    const std::string kopie = Roh("kopie.kor", z1 + "\r\n" + z2.substr(0, c.zeichen));
    const std::string meldung =
        "Fehler in Zeile 2 der Koordinatendatei\r" + kopie +
        "\rDie letzte Zeile hat kein Zeilenende und steht in den Spalten der Koordinatendatei, "
        "aber " + c.grund + ": die Datei ist vermutlich abgeschnitten.\rDie Datei wurde nicht "
        "gelesen.\rEs wurde nichts geändert.";
    Datei1(kopie, "Quorvane Koordinatendifferenzen");
    b->answerMessage(kMeldungOK, meldung);
    Klick(h->MenüBearbeitenDxDy);
    Datei1(kopie, "Quorvane Punktnummernberichtigung");
    Werte({}, 2);
    b->answerMessage(kMeldungOK, meldung);
    Klick(h->MenüBearbeitenPBericht);
    Datei1(kopie, "Quorvane Koordinatenberichtigung");
    Werte({});
    b->answerMessage(kMeldungOK, meldung);
    Klick(h->MenüBearbeitenKBericht(0));
    Datei1(kopie, "Quorvane Höhenübernahme aus Koordinatendatei");
    Werte({});
    b->answerMessage(kMeldungOK, meldung);
    Klick(h->MenüBearbeitenKBericht(1));
    // All four commands must have used up their windows and messages before the store is looked
    // at.
    EXPECT_TRUE(b->scriptDone());
    const Koordinatenspeicher& k = Kor();
    ASSERT_EQ(k.KorAnzahl(), 2);
    EXPECT_EQ(k.KorPnr(0), "1");
    EXPECT_EQ(k.KorPnr(1), "2");
    // Compared exactly, not within a tolerance, since an untouched value has to be the same double
    // as before.
    EXPECT_EQ(k.KorRechts(1), 200.0);
    EXPECT_EQ(k.KorHoch(1), 200.0);
    EXPECT_EQ(k.KorHoehe(1), 20.0);
    EXPECT_FALSE(k.KoordinatenGeaendert);
    EXPECT_FALSE(std::filesystem::exists(prot));
  }
  // The counterpart with the whole file: the same points and values are accepted, which shows that
  // the refusals above come from the cut and not from the size of the differences.
  Datei1(soll, "Quorvane Koordinatenberichtigung");
  Werte({});
  Klick(h->MenüBearbeitenKBericht(0));
  EXPECT_DOUBLE_EQ(Kor().KorRechts(1), 200.05);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(1), 200.03);
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(1), 20.05);
}

// --- point-number correction -----------------------------------------------------------

TEST_F(WerkzeugeTest, PunktnummernRadiusStreng) {
  // The radius is a strict limit. Point 1 lies exactly 0.1 from 51 and keeps its number; point 2
  // lies 0.0999 from 52 and is renamed.
  Punkt("1", 0.1, 0.0, 0.0);
  Punkt("2", 10.0999, 10.0, 0.0);
  const std::string soll = Datei("soll.kor", {"51 0 0", "52 10 10"});
  Datei1(soll, "Quorvane Punktnummernberichtigung");
  // Takes the second option and leaves the radius at its preset, which the window shows as ".100"
  // without a leading zero.
  Werte({}, 2, true, {".100"});
  Klick(h->MenüBearbeitenPBericht);
  EXPECT_EQ(Kor().KorPnr(0), "1");
  EXPECT_EQ(Kor().KorPnr(1), "52");
  EXPECT_TRUE(Kor().KoordinatenGeaendert);
}

TEST_F(WerkzeugeTest, PunktnummernJeEinPunktAbbrechenBehaeltFruehere) {
  // Number 12 at 100.02 lies 0.02 from point 2 and 0.03 from point 3, so with the first option it
  // has no single partner. Cancelling at that message stops the work, but the 11 given before
  // stays.
  Punkt("1", 0.0, 0.0, 0.0);
  Punkt("2", 100.0, 100.0, 0.0);
  Punkt("3", 100.05, 100.0, 0.0);
  Punkt("4", 200.0, 200.0, 0.0);
  const std::string soll = Datei("soll.kor", {"11 0 0", "12 100.02 100", "14 200 200"});
  Datei1(soll, "Quorvane Punktnummernberichtigung");
  Werte({}, 1);
  b->answerMessage(kMeldungAbbrechen, "Punkt 12 nicht eindeutig zuzuordnen !");
  Klick(h->MenüBearbeitenPBericht);
  EXPECT_EQ(Kor().KorPnr(Kor().KorAnzahl() - 1), "11");  // sorted after 2, 3, 4
  // The store is sorted again after the renaming: 2, 3, 4, 11. Point 4 is at index 2, and 14,
  // whose line came after the cancelled one, was never given, so KorIndex returns -1.
  EXPECT_EQ(KorIndex(Wert("4")), 2);
  EXPECT_EQ(KorIndex(Wert("14")), -1);
}

TEST_F(WerkzeugeTest, PunktnummernJeEinPunktKeinTrefferWeiter) {
  // Nothing lies near 50/50. The message for 9 is answered with OK, and the work goes on with the
  // next line, which turns point 1 into 11.
  Punkt("1", 0.0, 0.0, 0.0);
  const std::string soll = Datei("soll.kor", {"9 50 50", "11 0 0"});
  Datei1(soll, "Quorvane Punktnummernberichtigung");
  Werte({}, 1);
  b->answerMessage(kMeldungOK, "Punkt 9 nicht zuzuordnen !");
  Klick(h->MenüBearbeitenPBericht);
  EXPECT_EQ(Kor().KorPnr(0), "11");
}

TEST_F(WerkzeugeTest, PunktnummernJederPunktZweiTrefferDoppelt) {
  // With the second option every point within the radius takes the number. Points 2 and 3 both lie
  // near 100.02/100, so both become 12, and the warning about duplicates follows. No point is
  // merged or dropped: the count stays 3.
  Punkt("2", 100.0, 100.0, 0.0);
  Punkt("3", 100.05, 100.0, 0.0);
  Punkt("1", 0.0, 0.0, 0.0);
  const std::string soll = Datei("soll.kor", {"12 100.02 100"});
  Datei1(soll, "Quorvane Punktnummernberichtigung");
  Werte({}, 2);
  b->answerMessage(kMeldungOK, "Achtung, doppelte Punkte vorhanden !");
  Klick(h->MenüBearbeitenPBericht);
  ASSERT_EQ(Kor().KorAnzahl(), 3);
  EXPECT_EQ(Kor().KorPnr(0), "1");
  EXPECT_EQ(Kor().KorPnr(1), "12");
  EXPECT_EQ(Kor().KorPnr(2), "12");
  EXPECT_EQ(KorIndex(Wert("2")), -1);
}

// --- coordinate correction and height adoption -----------------------------------------

TEST_F(WerkzeugeTest, KoordinatenberichtigungSchwellenUndHoehen) {
  // The minimum 0.001 and the maximum 0.1 decide on the position. Point 1 is off by 0.05 and is
  // taken; point 2 by 0.0005, too little; point 3 by 0.2, too much; point 4 by 0.05 in Hoch.
  const std::string prot = Protokolldatei();
  Punkt("1", 100.0, 100.0, 10.0);
  Punkt("2", 200.0, 200.0, 20.0);
  Punkt("3", 300.0, 300.0, 30.0);
  Punkt("4", 400.0, 400.0, 40.0);
  const std::string soll =
      Datei("soll.kor", {"1 100.05 100 11", "2 200.0005 200 21", "3 300.2 300 31", "4 400 400.05"});
  Datei1(soll, "Quorvane Koordinatenberichtigung");
  Werte({}, 0, true, {"0.001", "0.1"});
  Klick(h->MenüBearbeitenKBericht(0));
  const Koordinatenspeicher& k = Kor();
  EXPECT_DOUBLE_EQ(k.KorRechts(0), 100.05);
  // The height follows the position: point 1 takes 11 although that is a full metre off, and point
  // 2 keeps 20 because its position was not taken.
  EXPECT_DOUBLE_EQ(k.KorHoehe(0), 11.0);
  EXPECT_DOUBLE_EQ(k.KorRechts(1), 200.0);
  EXPECT_DOUBLE_EQ(k.KorHoehe(1), 20.0);
  EXPECT_DOUBLE_EQ(k.KorRechts(2), 300.0);
  EXPECT_DOUBLE_EQ(k.KorHoch(3), 400.05);
  EXPECT_DOUBLE_EQ(k.KorHoehe(3), 40.0);  // no height in the file: kept
  // Lines only for points 1 and 4.
  const std::string t = Inhalt(prot);
  // The number stands right-aligned at the very end of a data line, so blanks, number and CR LF
  // together find a point's lines and cannot match a digit inside a coordinate or the page number
  // in the header.
  EXPECT_NE(t.find("       1\r\n"), std::string::npos);
  EXPECT_NE(t.find("       4\r\n"), std::string::npos);
  EXPECT_EQ(t.find("       2\r\n"), std::string::npos);
  EXPECT_EQ(t.find("       3\r\n"), std::string::npos);
}

// The thresholds apply to the amount of the height difference, whatever its sign: 9.95 against 10
// is -0.05 and is taken like +0.05. The file names no position, and Rechts must stay as it was.
TEST_F(WerkzeugeTest, HoehenuebernahmeAusHoehenlisteBetrag) {
  Punkt("1", 100.0, 100.0, 10.0);
  Punkt("2", 200.0, 200.0, 20.0);
  Punkt("3", 300.0, 300.0, 30.0);
  const std::string liste = Datei("h.hli", {"1 9.95", "2 0", "3 30.5"});
  Datei1(liste, "Quorvane Höhenübernahme aus Höhenliste");
  Werte({});
  Klick(h->MenüBearbeitenKBericht(2));
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(0), 9.95);  // 0.05 lower is taken
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(1), 20.0);  // no height: skipped
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(2), 30.0);  // 0.5 above the maximum
  EXPECT_DOUBLE_EQ(Kor().KorRechts(0), 100.0);
}

// "Höhenübernahme aus Höhenliste" from a Höhenliste the program wrote (the
// height-list writer), damaged, is refused with the message naming the
// line; no height changes and no Protokoll is written: the last line
// without its end cut inside its height (100.2 for 100.250 was taken, 6 cm
// lower), two lines run into one (0815 was taken, 1001 passed over
// without a word). Whole, the same list gives every height.
TEST_F(WerkzeugeTest, HoehenuebernahmeAusBeschaedigterHoehenliste) {
  const std::string prot = Protokolldatei();
  Punkt("1001", 100.0, 100.0, 123.456);
  Punkt("0815", 200.0, 200.0, -12.5);
  Punkt("4711", 300.0, 300.0, 100.25);
  const std::string liste = Pfad("prog.hli");
  ASSERT_EQ(h->HauptKoordinatenExportieren(liste, 60), 0);
  // The store's order: 0815, 1001, 4711.
  const std::vector<std::string> zeilen = {B(6) + "    0815" + " " + "    -12.500" + B(2),
                                           B(6) + "    1001" + " " + "    123.456" + B(2),
                                           B(6) + "    4711" + " " + "    100.250" + B(2)};
  // As with the KOR file, the written bytes are checked first. A line has 28 characters: 6 blanks,
  // 8 for the number, 1 blank, 11 for the height and 2 blanks.
  ASSERT_EQ(Inhalt(liste), Crlf(zeilen));
  Koordinatenspeicher& k = Kor();
  // Moves each height 1 cm away from the list. Without that, taking the list and refusing it would
  // leave the same store, and neither half of the test would prove anything.
  k.KorHoehe(0) = -12.49;
  k.KorHoehe(1) = 123.466;
  k.KorHoehe(2) = 100.26;
  k.KoordinatenGeaendert = false;
  // The reason holds a "#" where the message shows the file's path; the path is known only once
  // the copy has been written, and the loop puts it in.
  struct Fall {
    const char* name;
    std::string bytes;
    std::string grund;
  };
  // In the first case the last line keeps 24 characters, which ends the height field at "
  // 100.2", a valid number by itself. In the second the first line loses its CR LF, so points 0815
  // and 1001 stand on one line and the file has two lines instead of three.
  const Fall faelle[] = {
      {"Höhe abgeschnitten", Crlf({zeilen[0], zeilen[1]}) + zeilen[2].substr(0, 24),
       "Zeile 3 der Höhenliste\r#\rDie letzte Zeile hat kein Zeilenende und steht in den "
       "Spalten der Höhenliste, aber ihr fehlen die zwei Leerzeichen, die der Schreiber hinter "
       "die Höhe setzt: die Datei ist vermutlich abgeschnitten."},
      {"Zeilenende fehlt", zeilen[0] + Crlf({zeilen[1], zeilen[2]}),
       "Zeile 1 der Höhenliste\r#\rDie Zeile enthält einen zweiten Punkt: das Zeilenende "
       "zwischen zwei Punkten fehlt."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string kopie = Roh("kopie.hli", f.bytes);
    std::string grund = f.grund;
    grund.replace(grund.find('#'), 1, kopie);
    Datei1(kopie, "Quorvane Höhenübernahme aus Höhenliste");
    Werte({});
    b->answerMessage(kMeldungOK, "Fehler in " + grund +
                                     "\rDie Datei wurde nicht gelesen.\rEs wurde nichts geändert.");
    Klick(h->MenüBearbeitenKBericht(2));
    EXPECT_TRUE(b->scriptDone());
    // The 0815 line is undamaged in the first case and still must not be applied: a refused list
    // changes no height at all.
    EXPECT_EQ(k.KorHoehe(0), -12.49);
    EXPECT_EQ(k.KorHoehe(1), 123.466);
    EXPECT_EQ(k.KorHoehe(2), 100.26);
    EXPECT_FALSE(k.KoordinatenGeaendert);
    EXPECT_FALSE(std::filesystem::exists(prot));
  }
  // The undamaged list is read last and sets all three heights back. Exact comparison works
  // because the texts, such as "123.456", are read into the same doubles as the literals here.
  Datei1(liste, "Quorvane Höhenübernahme aus Höhenliste");
  Werte({});
  Klick(h->MenüBearbeitenKBericht(2));
  EXPECT_EQ(k.KorHoehe(0), -12.5);
  EXPECT_EQ(k.KorHoehe(1), 123.456);
  EXPECT_EQ(k.KorHoehe(2), 100.25);
  EXPECT_TRUE(k.KoordinatenGeaendert);
}

TEST_F(WerkzeugeTest, HoehenuebernahmeAusKoordinatendateiLaesstLage) {
  const std::string prot = Protokolldatei();
  Punkt("1", 100.0, 100.0, 10.0);
  // The position in the file is 400 m off on both axes and plays no part in this command; the
  // height differs by 0.02 and is taken.
  const std::string soll = Datei("soll.kor", {"1 500 500 10.02"});
  Datei1(soll, "Quorvane Höhenübernahme aus Koordinatendatei");
  Werte({});
  Klick(h->MenüBearbeitenKBericht(1));
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(0), 10.02);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(0), 100.0);
  std::vector<std::string> z = Kopf("Höhenübernahme", soll, true);
  z.push_back("");
  z.push_back(B(5) + "    500.000  " + "    500.000  " + "     10.020  " + B(13) + "       1");
  z.push_back(B(5) + "    100.000  " + "    100.000  " + "     10.000  " + B(13) + "       1");
  // The two difference columns of the position, 13 characters each, stay blank as 26 blanks, so
  // that 0.020 stands below the heights.
  z.push_back(B(5) + B(26) + "      0.020" + "   ***");
  std::string t = Inhalt(prot);
  // The Protokoll is Windows-1252: "ü" is one byte there.
  std::string erwartet = Crlf(z);
  // Turns the two-byte UTF-8 forms of ü and ö in the expected text into their single Windows-1252
  // bytes. The replacement contains no further match, so each inner loop ends.
  for (auto [utf8, cp1252] : {std::pair<std::string, std::string>{"\xC3\xBC", "\xFC"},
                              std::pair<std::string, std::string>{"\xC3\xB6", "\xF6"}})
    for (std::size_t p; (p = erwartet.find(utf8)) != std::string::npos;)
      erwartet.replace(p, 2, cp1252);
  EXPECT_EQ(t, erwartet);
}

// --- swap and offset ---------------------------------------------------------------------

TEST_F(WerkzeugeTest, TauschenMitOffsetOption0) {
  // The offset is added before the swap. Point 1 has Rechts 10 and Hoch 20; 10 + 100 = 110 moves
  // over to Hoch, and the old Hoch 20 becomes Rechts. Point 2 goes from 30/40 to 40/130 in the
  // same way.
  Punkt("1", 10.0, 20.0, 5.0);
  Punkt("2", 30.0, 40.0, 0.0);
  b->expectModal<QxDialxcForm>([](QxDialxcForm& f) {
    EXPECT_EQ(f.caption(), "Quorvane Koordinatenoffset / -tausch");
    EXPECT_TRUE(f.Dialxc_Option(3).value());
    EXPECT_TRUE(f.Dialxc_Option(0).enabled());
    EXPECT_EQ(f.Dialxc_RWOffset.text(), "");
    Tippen(f.Dialxc_RWOffset, "100");
    // An empty box means no offset, so height 5 stays. Point 2 has no height, yet no question is
    // scripted: this option exchanges only Rechts and Hoch.
    Tippen(f.Dialxc_HOOffset, "");
    ui::user::click(f.Dialxc_Option(0));
    // Return inside a text box confirms the window like a click on the default button.
    ui::user::key(f.Dialxc_HWOffset, ui::key::Return);
  });
  b->answerMessage(kMeldungOK, " 2 Koordinaten bearbeitet");
  Klick(h->MenüBearbeitenTauschen(2));
  EXPECT_DOUBLE_EQ(Kor().KorRechts(0), 20.0);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(0), 110.0);
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(0), 5.0);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(1), 40.0);
  EXPECT_DOUBLE_EQ(Kor().KorHoch(1), 130.0);
}

// An offset is a number as a whole: a slip of one character ("-45000O0"
// with the letter O, "-4.500.000" with points as thousands separators) is
// refused naming its box, which keeps text and focus; the window stays and
// no point moves. Corrected, every point moves by exactly the offsets typed.
TEST_F(WerkzeugeTest, KoordinatenoffsetNurGanzeZahlen) {
  Punkt("1", 4512345.678, 5643100.000, 101.25);
  Punkt("2", 4512400.000, 5643000.500, 0.0);
  Punkt("3", 4512500.125, 5643200.000, 99.5);
  b->expectModal<QxDialxcForm>([this](QxDialxcForm& f) {
    EXPECT_EQ(f.caption(), "Quorvane Koordinatenoffset");
    Tippen(f.Dialxc_RWOffset, "-45000O0");
    // The message is queued inside the window's handler, directly before the click that brings it
    // up, because the window stays open for several attempts, each with its own message.
    b->answerMessage(kMeldungOK, "Offset Rechtswert: \"-45000O0\" ist keine Zahl !");
    ui::user::click(f.Dialog_Wahlfeld1);
    // Ends the handler if the window has closed unexpectedly; the lines below would otherwise work
    // on a form that is no longer loaded.
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(f.activeControl(), &f.Dialxc_RWOffset);
    EXPECT_EQ(f.Dialxc_RWOffset.text(), "-45000O0");
    Tippen(f.Dialxc_RWOffset, "-4512000");
    Tippen(f.Dialxc_HWOffset, "-4.500.000");
    b->answerMessage(kMeldungOK, "Offset Hochwert: \"-4.500.000\" ist keine Zahl !");
    ui::user::key(f.Dialxc_HWOffset, ui::key::Return);  // Enter: the default button
    ASSERT_TRUE(f.isLoaded());
    EXPECT_EQ(f.activeControl(), &f.Dialxc_HWOffset);
    EXPECT_EQ(f.Dialxc_HWOffset.text(), "-4.500.000");
    // The Rechtswert offset is valid by now, but it must not be applied while another box is
    // wrong: all boxes are checked before the first point moves.
    EXPECT_EQ(Kor().KorRechts(0), 4512345.678);
    // A decimal comma is accepted, so this is -5643000.5; it is the points used as thousands
    // separators that were refused.
    Tippen(f.Dialxc_HWOffset, "-5643000,5");
    Tippen(f.Dialxc_HOOffset, "1O");
    b->answerMessage(kMeldungOK, "Offset Höhe: \"1O\" ist keine Zahl !");
    ui::user::click(f.Dialog_Wahlfeld1);
    ASSERT_TRUE(f.isLoaded());
    Tippen(f.Dialxc_HOOffset, "");  // no offset
    b->answerMessage(kMeldungOK, " 3 Koordinaten bearbeitet");
    ui::user::click(f.Dialog_Wahlfeld1);
    EXPECT_FALSE(f.isLoaded());
  });
  Klick(h->MenüBearbeitenTauschen(1));
  EXPECT_TRUE(b->scriptDone());
  // By hand: 4512345.678 - 4512000 = 345.678; 5643100 - 5643000.5 = 99.5.
  const double erwartet[3][3] = {
      {345.678, 99.5, 101.25}, {400.0, 0.0, 0.0}, {500.125, 199.5, 99.5}};
  // Point 3 by hand: 4512500.125 - 4512000 = 500.125 and 5643200 - 5643000.5 = 199.5. The
  // positions get a tolerance because a difference of such large doubles carries a small rounding
  // rest; the heights had no offset and are compared exactly.
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(Kor().KorRechts(k), erwartet[k][0], 1e-6) << k;
    EXPECT_NEAR(Kor().KorHoch(k), erwartet[k][1], 1e-6) << k;
    EXPECT_EQ(Kor().KorHoehe(k), erwartet[k][2]) << k;
  }
}

// A refused offset and then "- Abbruch -": nothing moves.
TEST_F(WerkzeugeTest, KoordinatenoffsetAbgewiesenDannAbbruch) {
  Punkt("1", 10.0, 20.0, 5.0);
  b->expectModal<QxDialxcForm>([this](QxDialxcForm& f) {
    Tippen(f.Dialxc_RWOffset, "1.2.3");
    b->answerMessage(kMeldungOK, "Offset Rechtswert: \"1.2.3\" ist keine Zahl !");
    ui::user::click(f.Dialog_Wahlfeld1);
    // The refusal leaves the window open, and it must still be possible to leave it by the second
    // button.
    ASSERT_TRUE(f.isLoaded());
    ui::user::click(f.Dialog_Wahlfeld2);
  });
  Klick(h->MenüBearbeitenTauschen(1));
  EXPECT_TRUE(b->scriptDone());
  EXPECT_DOUBLE_EQ(Kor().KorRechts(0), 10.0);
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
}

// Entry 0 offers the swap alone: the offset controls are locked and the height offset shows "0".
// Confirmed with the preset option, no value changes, yet all three points are counted as edited
// and the changed mark is set.
TEST_F(WerkzeugeTest, NurTauschenNichtTauschenZaehltAlle) {
  Punkt("1", 10.0, 20.0, 5.0);
  Punkt("2", 30.0, 40.0, 6.0);
  Punkt("3", 50.0, 60.0, 7.0);
  b->expectModal<QxDialxcForm>([](QxDialxcForm& f) {
    EXPECT_EQ(f.caption(), "Quorvane Koordinaten tauschen");
    EXPECT_FALSE(f.Dialxc_RWNeg.enabled());
    EXPECT_FALSE(f.Dialxc_HOOffset.enabled());
    EXPECT_EQ(f.Dialxc_HOOffset.text(), "0");
    ui::user::click(f.Dialog_Wahlfeld1);
  });
  b->answerMessage(kMeldungOK, " 3 Koordinaten bearbeitet");
  Klick(h->MenüBearbeitenTauschen(0));
  EXPECT_TRUE(Kor().KoordinatenGeaendert);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(2), 50.0);
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(2), 7.0);
}

// Entry 1 offers offsets alone, so the four swap options are locked. The sign change turns 5 into
// -5 and leaves a height of 0 at 0. No question about the point without a height is expected here.
TEST_F(WerkzeugeTest, OffsetNegiertHoeheOptionenGesperrt) {
  Punkt("1", 10.0, 20.0, 5.0);
  Punkt("2", 30.0, 40.0, 0.0);
  b->expectModal<QxDialxcForm>([](QxDialxcForm& f) {
    EXPECT_EQ(f.caption(), "Quorvane Koordinatenoffset");
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(f.Dialxc_Option(i).enabled());
    ui::user::click(f.Dialxc_HONeg);
    ui::user::click(f.Dialog_Wahlfeld1);
  });
  b->answerMessage(kMeldungOK, " 2 Koordinaten bearbeitet");
  Klick(h->MenüBearbeitenTauschen(1));
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(0), -5.0);
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(1), 0.0);
  EXPECT_DOUBLE_EQ(Kor().KorRechts(0), 10.0);
}

// A height of 0 counts as missing. This option brings the height into the swap, so the command
// asks first, and "Nein" ends it before any point has changed, point 1 with its valid height
// included.
TEST_F(WerkzeugeTest, TauschMitFehlenderHoeheFragtNeinAendertNichts) {
  Punkt("1", 10.0, 20.0, 5.0);
  Punkt("2", 30.0, 40.0, 0.0);
  b->expectModal<QxDialxcForm>([](QxDialxcForm& f) {
    ui::user::click(f.Dialxc_Option(1));
    ui::user::click(f.Dialog_Wahlfeld1);
  });
  b->answerMessage(kMeldungNein, " 1 Punkt hat keine Höhe.");
  Klick(h->MenüBearbeitenTauschen(0));
  EXPECT_DOUBLE_EQ(Kor().KorHoch(1), 40.0);
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
}

// Escape in a box acts as the cancel button: the typed 5 is dropped and no result message follows.
TEST_F(WerkzeugeTest, TauschAbbruchAendertNichts) {
  Punkt("1", 10.0, 20.0, 5.0);
  b->expectModal<QxDialxcForm>([](QxDialxcForm& f) {
    Tippen(f.Dialxc_RWOffset, "5");
    ui::user::key(f.Dialxc_RWOffset, ui::key::Escape);
  });
  Klick(h->MenüBearbeitenTauschen(1));
  EXPECT_DOUBLE_EQ(Kor().KorRechts(0), 10.0);
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
}

// --- FLT print preparation ---------------------------------------------------------------

const std::string kAe = "\x84";
// One horizontal frame line of the table: columns of 24, 11 and 33 characters between four frame
// characters, 72 in all behind 6 blanks. The caller passes the left, inner and right joints, so
// the same function draws the top, the line below the heading and the bottom. The bytes are DOS
// box characters, not Windows-1252.
std::string Fr(char l, char m, char r) {
  return B(6) + l + std::string(24, '\xC4') + m + std::string(11, '\xC4') + m +
         std::string(33, '\xC4') + r + "\r\n";
}
// The page number is right-aligned in 3 places. Then come the first two lines of the input file,
// which are repeated on each page, and the column headings.
std::string FltSeitenkopf(int seite, const std::string& k1, const std::string& k2) {
  std::string s = "\r\n\r\n" + B(33) + "- Seite" +
                  B(3 - static_cast<int>(std::to_string(seite).size())) + std::to_string(seite) +
                  " -\r\n";
  s += B(6) + k1 + "\r\n" + B(6) + k2 + "\r\n\r\n\r\n";
  s += Fr('\xDA', '\xD2', '\xBF');
  s += B(6) + "\xB3" + "    Nr. bzw. Name der   " + "\xBA" + "  Fl" + kAe + "che   " + "\xBA" +
       " Bemerkungen" + B(21) + "\xB3\r\n";
  s += B(6) + "\xB3" + "    Fl" + kAe + "che" + B(14) + "\xBA" + "   [m\xFD]    " + "\xBA" + B(33) +
       "\xB3\r\n";
  s += Fr('\xC3', '\xD7', '\xB4');
  return s;
}
// An empty table row; its blanks have to match the column widths in Fr, or the vertical lines
// would not meet the frame.
std::string FltLeer() {
  return B(6) + "\xB3" + B(24) + "\xBA" + B(11) + "\xBA" + B(33) + "\xB3\r\n";
}
// The sum between two empty rows, the bottom frame and a form feed without a line end. The sum is
// expected already formatted to 10 characters and fills its column with one blank after it.
std::string FltEnde(const std::string& summe) {
  return FltLeer() + B(6) + "\xB3" + B(15) + "Summe" + B(4) + "\xBA" + summe + " " + "\xBA" +
         B(33) + "\xB3\r\n" + FltLeer() + Fr('\xC0', '\xD0', '\xD9') + "\x0C";
}

// Fifty areas fill a page, so 120 make three. The input lines are a name padded to 20 characters
// and the area in the next 10, and the sum of 120 times 1.0 is 120.0.
TEST_F(WerkzeugeTest, FltHundertzwanzigFlaechenDreiSeiten) {
  std::string ein = "Kopf eins\r\nKopf zwei\r\n";
  std::string zeilen;
  for (int i = 1; i <= 120; ++i) {
    std::string name = "F" + std::to_string(i);
    ein += name + B(20 - static_cast<int>(name.size())) + "       1.0\r\n";
  }
  const std::string pfad = Roh("a.flt", ein);
  const std::string aus = Pfad("a.dru");
  Namen(pfad, aus);
  Werte({}, 0, true, {"1", "1"});
  // The FLT command asks for file names again after each file, so the script has to end that round
  // explicitly. The POL command takes one pair of names and is done, which is why its tests have
  // no such call.
  NamenEnde();
  Klick(h->MenüFunktionalitätenDruckaufbereitungFlt);
  std::string e;
  for (int i = 1; i <= 120; ++i) {
    // True for 1, 51 and 101. From the second page on, the page before is closed with the bottom
    // frame and a form feed, which here is followed by a line end, unlike the one at the end of
    // the file.
    if (i % 50 == 1) {
      if (i > 1) e += Fr('\xC0', '\xD0', '\xD9') + "\x0C\r\n";
      e += FltSeitenkopf(i / 50 + 1, "Kopf eins", "Kopf zwei");
    }
    std::string name = "F" + std::to_string(i);
    e += B(6) + "\xB3 " + name + B(22 - static_cast<int>(name.size())) + " \xBA" + "       1.0" +
         " \xBA " + B(32) + "\xB3\r\n";
  }
  e += FltEnde("     120.0");
  EXPECT_EQ(Inhalt(aus), e);
  // The command remembers its output, as the menu entry for editing the print file opens the file
  // named here.
  EXPECT_EQ(h->LetzteDruckdatei, aus);
}

// The page header comes only with the first area. Two header lines without an area give just the
// closing block with a sum of 0.0.
TEST_F(WerkzeugeTest, FltNurKopfzeilen) {
  const std::string pfad = Roh("a.flt", "K1\r\nK2\r\n");
  const std::string aus = Pfad("a.dru");
  Namen(pfad, aus);
  Werte({});
  NamenEnde();
  Klick(h->MenüFunktionalitätenDruckaufbereitungFlt);
  EXPECT_EQ(Inhalt(aus), FltEnde("       0.0"));
}

TEST_F(WerkzeugeTest, FltStartFuenfKommaUndBytes) {
  // Name of 20 characters with byte 0x81, area with a decimal comma, a
  // remark of 40 characters pushes the frame out.
  const std::string name = "Gr\x81nfl" + std::string(14, 'x');
  const std::string bem = std::string(40, 'b');
  // The lines end in LF alone and are read all the same, while the output has CR LF. The byte 0x81
  // must come through unchanged.
  const std::string pfad = Roh("a.flt", "K1\nK2\n" + name + "       12,5" + bem + "\n");
  const std::string aus = Pfad("a.dru");
  Namen(pfad, aus);
  // Page numbering starts at 5, and two decimals turn "12,5" into "12.50" in both the row and the
  // sum.
  Werte({"5", "2"});
  NamenEnde();
  Klick(h->MenüFunktionalitätenDruckaufbereitungFlt);
  // Characters 21-31 are the area "       12,5"; character 31 ("5") also
  // begins the remark, which is longer than 32 and pushes the frame out.
  std::string e = FltSeitenkopf(5, "K1", "K2");
  e += B(6) + "\xB3 " + name + "   \xBA" + "     12.50" + " \xBA " + "5" + bem + "\xB3\r\n";
  e += FltEnde("     12.50");
  EXPECT_EQ(Inhalt(aus), e);
}

// An area is a number as a whole: a slip in the column ("12O.5", "1.2.3.4")
// refuses the file naming its line, and no print file is written; an empty
// area column (a line without an area) counts 0.
TEST_F(WerkzeugeTest, FltFlaecheNurAlsGanzeZahl) {
  const std::pair<const char*, const char*> faelle[] = {
      {"      12O.5", "12O.5"}, {"    1.2.3.4", "1.2.3.4"}, {"   -4.500.0", "-4.500.0"}};
  int n = 0;
  for (const auto& [feld, gezeigt] : faelle) {
    SCOPED_TRACE(gezeigt);
    const std::string ein = Roh("b" + std::to_string(n) + ".flt",
                                "K1\r\nK2\r\nF1" + B(18) + "       1.0\r\nF2" + B(18) + feld + "\r\n");
    const std::string aus = Pfad("b" + std::to_string(n) + ".dru");
    ++n;
    Namen(ein, aus);
    Werte({});
    b->answerMessage(kMeldungOK, std::string("Zeile 4: die Fläche \"") + gezeigt +
                                     "\" ist keine Zahl.\rEs wurde keine Druckdatei geschrieben.");
    NamenEnde();
    Klick(h->MenüFunktionalitätenDruckaufbereitungFlt);
    EXPECT_TRUE(b->scriptDone());
    EXPECT_FALSE(std::filesystem::exists(aus));
  }
  // A line without an area: 0, summed as 0.
  const std::string ein = Roh("c.flt", "K1\r\nK2\r\nF1" + B(18) + "       2.5\r\nTrenner\r\n");
  const std::string aus = Pfad("c.dru");
  Namen(ein, aus);
  Werte({});
  NamenEnde();
  Klick(h->MenüFunktionalitätenDruckaufbereitungFlt);
  // "Trenner" is shorter than the 20 characters of the name, so it has no area column at all; the
  // sum stays at 2.5.
  EXPECT_NE(Inhalt(aus).find("Summe" + B(4) + "\xBA" + "       2.5"), std::string::npos);
}

// Two refusals in one call of the command: after each message the name window comes up again, so a
// bad file or value does not end the work. The values are asked for before the file turns out to
// be too short.
TEST_F(WerkzeugeTest, FltZuKurzOderFalscheNachkomma) {
  const std::string kurz = Roh("k.flt", "nur eine\r\n");
  const std::string gut = Roh("g.flt", "K1\r\nK2\r\n");
  Namen(kurz, Pfad("k.dru"));
  Werte({});
  b->answerMessage(kMeldungOK, "keine zwei Kopfzeilen");
  Namen(gut, Pfad("g.dru"));
  // The number of decimals has to be whole; 2.5 lies between 0 and 5 but is refused.
  Werte({"1", "2.5"});
  b->answerMessage(kMeldungOK, "0 bis 5");
  NamenEnde();
  Klick(h->MenüFunktionalitätenDruckaufbereitungFlt);
  EXPECT_FALSE(std::filesystem::exists(Pfad("k.dru")));
  EXPECT_FALSE(std::filesystem::exists(Pfad("g.dru")));
}

TEST_F(WerkzeugeTest, FltUnsinnigeEingabenKeinAbsturz) {
  const std::string faelle[] = {std::string(), std::string("\0\xff\x01\r\r\r", 6),
                                std::string(1 << 20, 'x') + "\n" + std::string(1 << 20, '9'),
                                "\r\r\r\r"};
  int n = 0;
  for (const std::string& bytes : faelle) {
    const std::string ein = Roh("f" + std::to_string(n) + ".flt", bytes);
    const std::string aus = Pfad("f" + std::to_string(n) + ".dru");
    ++n;
    Namen(ein, aus);
    Werte({});
    // Only the empty file is expected to lack two header lines. The others contain LF or bare CR
    // characters, which already make lines, so no message is scripted; beyond that the test asks
    // only that the command returns.
    if (bytes.empty()) b->answerMessage(kMeldungOK, "keine zwei Kopfzeilen");
    NamenEnde();
    Klick(h->MenüFunktionalitätenDruckaufbereitungFlt);
  }
}

TEST_F(WerkzeugeTest, DruckdateiEditierenStartetGewaehltenEditor) {
  // The file needs its execute permission, set on the next line; a chosen file without it is
  // refused, as the attempt with "keinprogramm" shows.
  const std::string editor = Roh("meineditor", "#!/bin/sh\n");
  ::chmod(editor.c_str(), 0755);
  const std::string kein = Roh("keinprogramm", "text");
  Datei1(kein, "Quorvane Texteditor für Windows NT festlegen");
  b->answerMessage(kMeldungOK, "kein ausführbares Programm");
  Klick(h->MenüOptionenDateinamen(0));
  Datei1(editor, "Quorvane Texteditor für Windows NT festlegen");
  Klick(h->MenüOptionenDateinamen(0));
  EXPECT_EQ(Einstellungen().TextEditor, editor);
  std::vector<std::string> ini;
  std::string fehler;
  // The choice has to reach the settings file too, not only the settings in memory.
  ASSERT_TRUE(TextdateiLesen(Programmordner() / "Quorvane.ini", ini, fehler));
  // The line begins with the name, in double quotes when it holds a blank
  // (as its folder, below TMPDIR, may).
  const std::string geschrieben =
      editor.find(' ') == std::string::npos ? editor : "\"" + editor + "\"";
  bool gefunden = false;
  // Finds the entry by the description in its line and then asks whether that line starts with the
  // path; rfind with position 0 matches at the start only.
  for (const std::string& z : ini)
    if (z.find("Text-Editor fuer Windows NT") != std::string::npos)
      gefunden = z.rfind(geschrieben, 0) == 0;
  EXPECT_TRUE(gefunden);
  // Set by hand to stand for an earlier print run. The path becomes the sole argument of the
  // chosen editor, which starts maximized.
  h->LetzteDruckdatei = "/daten/a.dru";
  Klick(h->MenüFunktionalitätenDruckaufbereitungDru);
  ASSERT_EQ(b->startedPrograms().size(), 1u);
  EXPECT_EQ(b->startedPrograms()[0].program, editor);
  EXPECT_EQ(b->startedPrograms()[0].args, std::vector<std::string>{"/daten/a.dru"});
  EXPECT_EQ(b->startedPrograms()[0].window, ui::ProgramWindow::Maximized);
  // The filters keep their captions and match every file.
  EXPECT_EQ(b->fileRequests().back().filter, "Programmdatei (*.exe)|*|Batch-Datei (*.bat)|*");
}

// --- POL print preparation -----------------------------------------------------------------

std::string PolSeite(int seite) {
  return "\r\n\r\n" + B(33) + "- Seite" + B(3 - static_cast<int>(std::to_string(seite).size())) +
         std::to_string(seite) + " -\r\n";
}
std::string PolKopf(const std::string& z1, const std::string& z2, const std::string& name,
                    bool fortsetzung, const std::string& bem, const std::string& groesse) {
  std::string s = B(6) + "\xDA" + std::string(69, '\xC4') + "\xBF\r\n";
  s += B(6) + "\xB3" + B(13) + "F l " + kAe + " c h e n n a c h w e i s" + B(27) + "\xB3\r\n";
  s += B(6) + "\xB3 " + z1 + B(68 - static_cast<int>(z1.size())) + "\xB3\r\n";
  s += B(6) + "\xB3 " + z2 + B(68 - static_cast<int>(z2.size())) + "\xB3\r\n";
  s += B(6) + "\xB3 Name:   " + name + B(44 - static_cast<int>(name.size())) +
       (fortsetzung ? " (Fortsetzung)  " : B(16)) + "\xB3\r\n";
  s += B(6) + "\xB3 Bem.:   " + bem + B(60 - static_cast<int>(bem.size())) + "\xB3\r\n";
  s += B(6) + "\xB3 Fl" + kAe + "che: " + groesse + " m\xFD" +
       B(57 - static_cast<int>(groesse.size())) + "\xB3\r\n";
  s += B(6) + "\xC0" + std::string(69, '\xC4') + "\xD9\r\n";
  s += B(8) + "Punktnummer" + B(5) + "Rechtswert" + B(7) + "Hochwert" + B(8) + "Grenzl" + kAe +
       "nge" + B(3) + "\r\n";
  return s;
}
// The number is right-aligned in 8 places behind 11 blanks. The coordinates come in ready
// formatted, because their width depends on the number of decimals chosen in the test.
std::string PolPunkt(const std::string& pnr, const std::string& r, const std::string& h) {
  return B(11) + B(8 - static_cast<int>(pnr.size())) + pnr + r + "  " + h + "\r\n";
}

TEST_F(WerkzeugeTest, PolZweiBloeckeGleicherNameLinieUndBogen) {
  // Text before the first line starting with "---" is skipped. The five lines after such a line
  // are two header lines, the name, the size and a remark; points and boundary elements follow
  // until the next one.
  const std::string ein =
      Roh("a.pol",
          "Vorspann\r\n--- Anfang\r\nZeile 1\r\nZeile 2\r\nFlur 7\r\n1234.5 m2\r\nBemerkung\r\n"
          "101 1000.5 2000.25\r\nLINIE 12.34\r\n102 1010 2000\r\n3 4 -BOGEN 6 7 8\r\n103 1 2\r\n"
          "etwas\r\n104 5 6\r\n---\r\nZ1\r\nZ2\r\nFlur 7\r\n1234,5\r\nB\r\n105 7 8\r\n");
  const std::string aus = Pfad("a.dru");
  Namen(ein, aus);
  Werte({}, 0, true, {"1", "2", "3"});
  Klick(h->MenüFunktionalitätenDruckaufbereitungPol);
  // Size 10 - dF integer positions, the point, dF decimals; coordinates
  // 12 - dK, lengths 10 - dK, radius and arc 8 - dK.
  auto erwartet = [](bool ersterFortgesetzt) {
    // With 2 decimals for the size and 3 for the coordinates: "    1234.50" is 8 + 1 + 2
    // characters, "     1000.500" is 9 + 1 + 3, and the length "     12.340" is 7 + 1 + 3.
    std::string e = PolSeite(1) + PolKopf("Zeile 1", "Zeile 2", "Flur 7", ersterFortgesetzt,
                                          "Bemerkung", "    1234.50");
    e += PolPunkt("101", "     1000.500", "     2000.250");
    e += B(54) + "     12.340\r\n";
    e += PolPunkt("102", "     1010.000", "     2000.000");
    // From "3 4 -BOGEN 6 7 8" the numbers before the word become mx and my, the first after it r
    // and the last s; the 7 is not printed. The minus sign stays in front of the word.
    e += B(8) + "-Bogen" + "    mx=" + "      3.000" + " my=" + "      4.000" +
         "    r=" + "    6.000" + "    s=" + "    8.000" + "\r\n";
    e += PolPunkt("103", "        1.000", "        2.000");
    // A line between two points that is neither a line nor an arc is printed as question marks in
    // the column of lengths and does not stop the file.
    e += B(60) + "  ???       \r\n";
    e += PolPunkt("104", "        5.000", "        6.000");
    // The second block follows on the same page after three blank lines. It is marked as a
    // continuation because its name equals the one in the header before it.
    e += "\r\n\r\n\r\n" + PolKopf("Z1", "Z2", "Flur 7", true, "B", "    1234.00");
    e += PolPunkt("105", "        7.000", "        8.000");
    e += "\x0C";
    return e;
  };
  EXPECT_EQ(Inhalt(aus), erwartet(false));
  // The main window keeps the last header's name: a second run of the same
  // file continues "Flur 7" in its first block.
  Namen(ein, aus);
  Werte({});
  Klick(h->MenüFunktionalitätenDruckaufbereitungPol);
  EXPECT_EQ(Inhalt(aus), erwartet(true));
  // The remembered name belongs to the main window and not to a single run, so the result of a run
  // depends on the one before it.
  EXPECT_EQ(h->PolLetzterName, "Flur 7");
}

// A coordinate, length or radius token is a number as a whole: a slip
// refuses the file naming its line, and no print file is written. The
// size at the start of header line 4 may be followed by its unit.
TEST_F(WerkzeugeTest, PolWerteNurAlsGanzeZahlen) {
  const std::pair<const char*, const char*> faelle[] = {
      {"101 1000.5 20O0.25\r\nLINIE 12.34\r\n", "Zeile 8: der Wert \"20O0.25\""},
      {"101 1000.5 2000.25\r\nLINIE 12.3.4\r\n", "Zeile 9: der Wert \"12.3.4\""},
      {"101 1000.5 2000.25\r\n3 4 -BOGEN 6l 7 8\r\n", "Zeile 9: der Wert \"6l\""}};
  int n = 0;
  for (const auto& [punkte, meldung] : faelle) {
    SCOPED_TRACE(meldung);
    const std::string ein =
        Roh("p" + std::to_string(n) + ".pol",
            std::string("Vorspann\r\n--- Anfang\r\nZeile 1\r\nZeile 2\r\nFlur 7\r\n1234.5 m2\r\n"
                        "Bemerkung\r\n") +
                punkte + "102 1010 2000\r\n---\r\n");
    const std::string aus = Pfad("p" + std::to_string(n) + ".dru");
    ++n;
    Namen(ein, aus);
    Werte({});
    b->answerMessage(kMeldungOK,
                     std::string(meldung) + " ist keine Zahl.\rEs wurde keine Druckdatei geschrieben.");
    Klick(h->MenüFunktionalitätenDruckaufbereitungPol);
    EXPECT_TRUE(b->scriptDone());
    EXPECT_FALSE(std::filesystem::exists(aus));
  }
}

TEST_F(WerkzeugeTest, PolSechzigPunkteNeueSeite) {
  std::string ein = "----\r\nA\r\nB\r\nLang\r\n10\r\nR\r\n";
  for (int i = 1; i <= 60; ++i) ein += std::to_string(i) + " 1 2\r\nLINIE 1\r\n";
  const std::string aus = Pfad("a.dru");
  Namen(Roh("a.pol", ein), aus);
  Werte({"1", "0", "0"});
  Klick(h->MenüFunktionalitätenDruckaufbereitungPol);
  std::string e = PolSeite(1) + PolKopf("A", "B", "Lang", false, "R", "         10");
  // Header counts 8 on top of 1: points 1 ... 21 make 50 lines with their
  // elements; point 22 brings the count above 50.
  // Page 2 after point 22, page 3 after point 43.
  int zaehler = 9, seite = 1;
  for (int i = 1; i <= 60; ++i) {
    e += PolPunkt(std::to_string(i), "            1", "            2");
    // The count is tested after a point line only, never after an element. Point 21 reaches 9 + 40
    // + 1 = 50 and stays; point 22 reaches 52 and starts page 2, where its own element is the
    // first line below the header. From there the count runs from 10, and point 43 reaches 51.
    ++zaehler;
    if (zaehler > 50) {
      EXPECT_TRUE(i == 22 || i == 43) << i;
      // The header on a following page repeats the block's name and is therefore marked as a
      // continuation.
      e += "\x0C" + PolSeite(++seite) + PolKopf("A", "B", "Lang", true, "R", "         10");
      zaehler = 9;
    }
    e += B(54) + "          1\r\n";
    ++zaehler;
  }
  e += "\x0C";
  EXPECT_EQ(Inhalt(aus), e);
}

TEST_F(WerkzeugeTest, PolFlurstueckUndEnden) {
  // The literal is split after \x81 because the c that follows is a hexadecimal digit and would be
  // read as part of the escape. The heading is expected to keep the first 25 characters and drop
  // the word behind them.
  const std::string kopf3 = "Flst 12" + B(18) + "Flurst\x81" + "cksnummer";
  const std::string ein =
      Roh("a.pol", "----\r\nA\r\nB\r\n" + kopf3 +
                       "\r\n5\r\nR\r\n1 1 1\r\n"
                       "7.5 Linie\r\n2 2 2\r\n9 Bogen 1 2 3\r\n3 3 3\r\nLINIE 4\r\n4 4 4\r\n"
                       "---\r\nnur\r\nein Kopf\r\n");
  const std::string aus = Pfad("a.dru");
  Namen(ein, aus);
  Werte({"1", "0", "1"});
  Klick(h->MenüFunktionalitätenDruckaufbereitungPol);
  std::string e = PolSeite(1) + PolKopf("A", "B", "Flst 12" + B(18), false, "R", "          5");
  e += PolPunkt("1", "          1.0", "          1.0");
  e += B(54) + "        7.5\r\n";
  e += PolPunkt("2", "          2.0", "          2.0");
  // In this notation the arc length stands before the word: "9 Bogen 1 2 3" gives mx 1, my 2, r 3
  // and s 9. The blanks around mx= and my= differ from the "-BOGEN" form, so the two expectations
  // cannot share a text.
  e += B(8) + " Bogen" + "     mx= " + "      1.0" + "  my= " + "      2.0" +
       "    r=" + "      3.0" + "    s=" + "      9.0" + "\r\n";
  e += PolPunkt("3", "          3.0", "          3.0");
  e += B(60) + "  ???       \r\n";
  e += PolPunkt("4", "          4.0", "          4.0");
  // The last "---" is followed by two lines only, not a full header, and adds nothing: the output
  // ends with the form feed after point 4.
  e += "\x0C";
  EXPECT_EQ(Inhalt(aus), e);
}

TEST_F(WerkzeugeTest, PolOhneStrichNurSeitenvorschubUndUnsinn) {
  const std::string faelle[] = {"kein\r\nStrich\r\n", "", std::string("\0\x81\xff", 3),
                                "\r\r\r---x\r\r", std::string(1 << 20, '-')};
  int n = 0;
  for (const std::string& bytes : faelle) {
    const std::string aus = Pfad("p" + std::to_string(n) + ".dru");
    Namen(Roh("p" + std::to_string(n) + ".pol", bytes), aus);
    ++n;
    Werte({});
    Klick(h->MenüFunktionalitätenDruckaufbereitungPol);
    // n has already been raised, so this covers the first three cases, which have no line starting
    // with "---" and give a lone form feed. For the other two the test asks only that the command
    // returns.
    if (n <= 3) {
      EXPECT_EQ(Inhalt(aus), "\x0C");
    }
  }
}

// --- stake-out start ---------------------------------------------------------------------

TEST_F(WerkzeugeTest, AbsteckungStartenDateinamenUndZiffern) {
  struct Aufruf {
    std::string kor, gsi, flg, prot;
    double r, hh;
  };
  std::vector<Aufruf> aufrufe;
  // Stands in for the stake-out itself and records what the command hands over, so the test sees
  // the arguments without running a calculation.
  AbsteckungDienstSetzen([&](const std::string& k, const std::string& g, const std::string& f,
                             const std::string& p, double r, double hh) {
    aufrufe.push_back({k, g, f, p, r, hh});
    return 0;
  });
  // Roh does not create folders, so the subfolder has to exist before the files are written into
  // it.
  std::filesystem::create_directories(ordner / "mess");
  const std::string gsi = Roh("mess/A17.gsi", "");
  const std::string alt = Roh("mess/A17.dru", "alt");
  b->answerFile({gsi});
  b->answerMessage(kMeldungJa, "existiert nicht !");
  Werte({}, 0, true, {"48", "56"});
  b->answerFile({Pfad("mess/A17.kor")});
  b->answerFile({alt});
  Klick(h->MenüFunktAbsteckungStarten(0));
  ASSERT_EQ(aufrufe.size(), 1u);
  EXPECT_EQ(aufrufe[0].gsi, gsi);
  // The name is derived from the chosen GSI file by changing its ending; the test never chose a
  // .flg file.
  EXPECT_EQ(aufrufe[0].flg, Pfad("mess/A17.flg"));
  EXPECT_EQ(aufrufe[0].kor, Pfad("mess/A17.kor"));
  EXPECT_EQ(aufrufe[0].prot, alt);
  // The typed leading digits are scaled by 10000: 48 becomes 480000 and 56 becomes 560000.
  EXPECT_DOUBLE_EQ(aufrufe[0].r, 480000.0);
  EXPECT_DOUBLE_EQ(aufrufe[0].hh, 560000.0);
  // The old Protokoll with its content is removed before the new run, so the service does not find
  // the earlier text.
  EXPECT_FALSE(std::filesystem::exists(alt));
  const auto& f = b->fileRequests();
  ASSERT_EQ(f.size(), 3u);
  // The KOR file is suggested next to the GSI file with the same base name; the user only has to
  // confirm it.
  EXPECT_EQ(f[1].fileName, Pfad("mess/A17.kor"));
  EXPECT_EQ(f[2].title, "Quorvane Protokoll-Datei");
  EXPECT_EQ(h->AbsteckProtokolldatei, alt);
  // The second entry opens the Protokoll remembered from the start in the editor.
  Klick(h->MenüFunktAbsteckungStarten(1));
  ASSERT_EQ(b->startedPrograms().size(), 1u);
  EXPECT_EQ(b->startedPrograms()[0].args, std::vector<std::string>{alt});
}

TEST_F(WerkzeugeTest, AbsteckungOhneProtokollNeinEndet) {
  bool gelaufen = false;
  AbsteckungDienstSetzen([&](auto&, auto&, auto&, auto&, double, double) {
    gelaufen = true;
    return 0;
  });
  const std::string gsi = Roh("B.gsi", "");
  b->answerFile({gsi});
  b->answerMessage(kMeldungNein, "Trotzdem weiter ?");
  Klick(h->MenüFunktAbsteckungStarten(0));
  EXPECT_FALSE(gelaufen);
  // "Nein" keeps the service from running, but the Protokoll name derived from the GSI file has
  // already been set by then.
  EXPECT_EQ(h->AbsteckProtokolldatei, Pfad("B.dru"));
  // Before any start the editor gets no file argument.
  h->AbsteckProtokolldatei.clear();
  Klick(h->MenüFunktAbsteckungStarten(1));
  ASSERT_EQ(b->startedPrograms().size(), 1u);
  EXPECT_TRUE(b->startedPrograms()[0].args.empty());
}

// --- settlement, deformation, file names --------------------------------------------------

TEST_F(WerkzeugeTest, SetzungUndVerformungUeberDienste) {
  int setzung = 0, verformung = 0;
  // Clicked before a service is installed: the entry must do nothing rather than call an empty
  // function.
  Klick(h->MenüFunktSetzungsmessung(3));  // no service: nothing
  SetzungLaufSetzen([&] { ++setzung; });
  VerformungLaufSetzen([&] { ++verformung; });
  Klick(h->MenüFunktSetzungsmessung(3));
  Klick(h->MenüFunktVerformungsmessung(0));
  // These entries must not reach either service, so both counters stay at 1 from the two clicks
  // before.
  for (int i : {0, 1, 4}) Klick(h->MenüFunktSetzungsmessung(i));
  Klick(h->MenüFunktVerformungsmessung(1));
  EXPECT_EQ(setzung, 1);
  EXPECT_EQ(verformung, 1);
}

TEST_F(WerkzeugeTest, ParameterdateienBeideEintraegeGleichesFenster) {
  // One window serves both menu entries and shows both files. The first visit leaves it by the
  // second button, and the settings keep their old paths.
  Einstellungen().ParameterSetzung = "/alt/s.txt";
  Einstellungen().ParameterVerformung = "/alt/v.txt";
  const std::string s = Roh("s.txt", ""), v = Roh("v.txt", "");
  b->expectModal<F3>([](F3& w) {
    EXPECT_EQ(w.caption(), "Quorvane Parameterdatei für Setzungs- und Verformungsmessung");
    EXPECT_EQ(w.Dialog3F_Dateiname(0).caption(), "/alt/s.txt");
    EXPECT_EQ(w.Dialog3F_Dateiname(1).caption(), "/alt/v.txt");
    ui::user::click(w.Dialog3F_Start(1));
  });
  Klick(h->MenüFunktVerformungsmessung(3));
  EXPECT_EQ(Einstellungen().ParameterSetzung, "/alt/s.txt");
  b->expectModal<F3>([](F3& w) {
    ui::user::click(w.Dialog3F_Datei(0));
    ui::user::click(w.Dialog3F_Datei(1));
    ui::user::click(w.Dialog3F_Start(0));
  });
  // The answers are used in the order of the clicks: s for the first file, v for the second.
  b->answerFile({s});
  b->answerFile({v});
  Klick(h->MenüFunktSetzungsmessung(6));
  EXPECT_EQ(Einstellungen().ParameterSetzung, s);
  EXPECT_EQ(Einstellungen().ParameterVerformung, v);
}

}  // namespace

// --- raw-data directory --------------------------------------------------------------------

namespace {

// Adds nothing to the fixture; the separate name makes these tests a suite of their own while all
// helpers stay available.
class VerzeichnisTest : public WerkzeugeTest {};

TEST_F(VerzeichnisTest, GetipptMitSchraegstrichDreimalUndIni) {
  Einstellungen().RohdatenQuelle = "/alt/";
  b->expectModal<QxarvoDirectoriesForm>([](QxarvoDirectoriesForm& f) {
    EXPECT_EQ(f.caption(), "Quorvane Verzeichnisse einstellen");
    EXPECT_EQ(f.DirnnText(0).caption(), "Rohdaten entladen: Verzeichnis");
    EXPECT_EQ(f.DirnnDir(0).text(), "/alt/");
    EXPECT_FALSE(f.DirnnDir(1).visible());
    EXPECT_FALSE(f.DirnnChangeDir(2).visible());
    // Typed without a final slash; the slash is added on OK, and the one visible box sets all
    // three directories.
    Tippen(f.DirnnDir(0), "daten/roh");
    ui::user::click(f.DirnnOK(0));
  });
  Klick(h->MenüFunktEntladenVerzeichnisse);
  const auto& e = Einstellungen();
  EXPECT_EQ(e.RohdatenQuelle, "daten/roh/");
  EXPECT_EQ(e.RohdatenZielEdit, "daten/roh/");
  EXPECT_EQ(e.RohdatenZielKor, "daten/roh/");
  std::vector<std::string> ini;
  std::string fehler;
  ASSERT_TRUE(TextdateiLesen(Programmordner() / "Quorvane.ini", ini, fehler));
  int n = 0;
  // Counts lines starting with the directory followed by a blank. Three are expected, one for each
  // of the settings checked above.
  for (const std::string& z : ini)
    if (z.rfind("daten/roh/ ", 0) == 0) ++n;
  EXPECT_EQ(n, 3);
}

TEST_F(VerzeichnisTest, RahmenUndEscAendernNichts) {
  // Closing by the frame and pressing Escape both count as cancelling: the typed path is dropped,
  // and the settings file is not even created.
  Einstellungen().RohdatenQuelle = "/alt/";
  b->expectModal<QxarvoDirectoriesForm>([](QxarvoDirectoriesForm& f) {
    Tippen(f.DirnnDir(0), "/neu");
    ui::user::closeByFrame(f);
  });
  Klick(h->MenüFunktEntladenVerzeichnisse);
  b->expectModal<QxarvoDirectoriesForm>([](QxarvoDirectoriesForm& f) {
    Tippen(f.DirnnDir(0), "/neu");
    ui::user::key(f.DirnnDir(0), ui::key::Escape);
  });
  Klick(h->MenüFunktEntladenVerzeichnisse);
  EXPECT_EQ(Einstellungen().RohdatenQuelle, "/alt/");
  EXPECT_FALSE(std::filesystem::exists(Programmordner() / "Quorvane.ini"));
}

TEST_F(VerzeichnisTest, WahlUndNeuesVerzeichnis) {
  std::filesystem::create_directories(ordner / "roh" / "a");
  const std::string roh = Pfad("roh");
  b->expectModal<QxarvoDirectoriesForm>([&](QxarvoDirectoriesForm& f) {
    // The chooser: opened at the folder, "a" chosen by a double click,
    // then "Neues Verzeichnis": refused names, then "b" inside "a".
    b->expectModal<QxarvoDirectoryForm>([&](QxarvoDirectoryForm& w) {
      EXPECT_EQ(w.caption(), "Qxarvo Verzeichniswahl");
      EXPECT_EQ(w.DirLaufwerk.drive(), "/");
      w.DirVerzeichnis.setPath(roh);
      // The entry is searched by its full path, because its row in the list is not known
      // beforehand.
      int a = -1;
      for (int i = 0; i < w.DirVerzeichnis.listCount(); ++i)
        if (w.DirVerzeichnis.entryPath(i) == roh + "/a/") a = i;
      ASSERT_GE(a, 0);
      ui::user::choose(w.DirVerzeichnis, a);
      ui::user::dblClick(w.DirVerzeichnis);
      EXPECT_EQ(w.DirVerzeichnis.path(), roh + "/a/");
      // A new name must be a single folder name: one with a slash would lead into another level,
      // and "." and ".." already stand for existing folders.
      for (const char* falsch : {"x/y", ".", ".."}) {
        b->answerInput(std::string(falsch));
        b->answerMessage(kMeldungOK, "nicht erlaubt");
        ui::user::click(w.DirNeuesVerzeichnis);
      }
      b->answerInput(std::string("b"));
      ui::user::click(w.DirNeuesVerzeichnis);
      // After creating a folder the list moves into it, so the test has to go back to "a" before
      // trying the same name again.
      EXPECT_EQ(w.DirVerzeichnis.path(), roh + "/a/b/");
      // "b" once more inside "a": it exists already.
      w.DirVerzeichnis.setPath(roh + "/a/");
      b->answerInput(std::string("b"));
      b->answerMessage(kMeldungOK, "kann nicht erstellt werden");
      ui::user::click(w.DirNeuesVerzeichnis);
      ui::user::click(w.DirOK);
    });
    ui::user::click(f.DirnnChangeDir(0));
    // The chooser's OK only fills the text box. The setting changes with the OK of the outer
    // window.
    EXPECT_EQ(f.DirnnDir(0).text(), roh + "/a/");
    ui::user::click(f.DirnnOK(0));
  });
  Klick(h->MenüFunktEntladenVerzeichnisse);
  EXPECT_TRUE(std::filesystem::is_directory(ordner / "roh" / "a" / "b"));
  EXPECT_EQ(Einstellungen().RohdatenQuelle, roh + "/a/");
  // The chooser stays loaded, hidden, at the directory last shown.
  auto* w = ui::find<QxarvoDirectoryForm>();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->visible());
  EXPECT_EQ(w->DirVerzeichnis.path(), roh + "/a/");
}

}  // namespace
