// The point-selection list and its window QxPSelectForm, as the main window's
// command and the free stationing use them: fill, show modally, read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../windows/support/Fenstertest.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxPSelectForm.h"
#include "shell/DialmkForm.h"
#include "shell/Dialog.h"
#include "shell/Punktselektion.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace {

// Replaces the shared selection list, so an entry's index is its position in the given vector and
// nothing from an earlier call stays. Each entry starts with the same flag, 0 for not selected
// unless the caller asks otherwise.
void Fuellen(const std::vector<std::string>& nummern, int flag = 0) {
  PunktselektionLeeren();
  for (const std::string& n : nummern) PunktselektionAnhaengen(n, flag);
}

// What the window's label shows of a file name: the name, or from 70
// characters on "..." and the last 67 of them (a job folder lies below
// TMPDIR, which may be long).
std::string Beschriftung(const std::string& name) {
  // The limit counts characters, not bytes: a UTF-8 continuation byte has the top bits 10 and is
  // skipped, so an umlaut in a folder name counts once.
  std::vector<std::size_t> zeichen;  // where each UTF-8 character begins
  for (std::size_t i = 0; i < name.size(); ++i)
    if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) zeichen.push_back(i);
  // The offset of the 67th character from the end is where the kept part begins, so the cut never
  // splits a character. A name of 84 characters is cut at zeichen[17] and shown as 3 + 67 = 70
  // characters.
  return zeichen.size() < 70 ? name : "..." + name.substr(zeichen[zeichen.size() - 67]);
}

// Reads the flags back entry by entry through the list's own interface, in index order. f starts
// at -9, a value no test expects, so an entry that could not be read would show up in the
// comparison.
std::vector<int> Flags() {
  std::vector<int> v;
  for (int i = 0; i < PunktselektionAnzahl(); ++i) {
    std::string p;
    int f = -9;
    PunktselektionEintrag(i, p, f);
    v.push_back(f);
  }
  return v;
}

// --- the list ---------------------------------------------------------------------

TEST(PunktselektionListe, VorDemErstenFuellen) {
  PunktselektionLeeren();
  std::string p = "alt";
  int f = 7;
  EXPECT_EQ(PunktselektionAnzahl(), 0);
  // A failed read answers -1 and leaves both output arguments as they were, which is why p and f
  // are preset to values that can be recognised.
  EXPECT_EQ(PunktselektionEintrag(0, p, f), -1);
  EXPECT_EQ(p, "alt");
  EXPECT_EQ(f, 7);
  PunktselektionAlleAus();
  // The range from empty to empty does cover an empty number, and the next call names one; with no
  // entries neither may create one.
  PunktselektionBereich("", "", 1);
  PunktselektionPnr("", 1);
  EXPECT_EQ(PunktselektionAnzahl(), 0);
  EXPECT_EQ(PunktselektionAn(0), -1);
}

TEST(PunktselektionListe, LeerenUndAnhaengen) {
  Fuellen({"1", "2", "3"}, 1);
  PunktselektionLeeren();
  // The 0 means success and is not the new entry's index: the capacity test gets 0 for each of its
  // appends.
  EXPECT_EQ(PunktselektionAnhaengen("9", 0), 0);
  std::string p;
  int f = -1;
  EXPECT_EQ(PunktselektionEintrag(0, p, f), 0);
  EXPECT_EQ(p, "9");
  EXPECT_EQ(f, 0);
  // Three entries stood here before the list was emptied, so index 1 must be refused now and must
  // not give back the old "2".
  EXPECT_EQ(PunktselektionEintrag(1, p, f), -1);
}

// Selecting by number compares the text exactly and does not stop at the first hit: "7" reaches
// entries 0 and 2, while "07" and " 7" stay off although they have the same numeric value.
TEST(PunktselektionListe, GleicheNummernWerdenAlleGewaehlt) {
  Fuellen({"7", "12", "7", "07", " 7"});
  PunktselektionPnr("7", 1);
  EXPECT_EQ(Flags(), (std::vector<int>{1, 0, 1, 0, 0}));
  PunktselektionPnr("7", 0);
  EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST(PunktselektionListe, BereichNachFuehrenderZahlUndText) {
  // By the leading number first, then by the text after it, character by
  // character; a number without a leading number is 0 and its text. An
  // empty von passes every number, an empty bis only an empty one.
  struct Fall {
    std::string von, bis, pnr;
    bool drin;
  };
  // "1999" lies between "10" and "20" as text but leads with 1999, so it is out; "015" leads with
  // 15 and is in. "10a" ties with 10 and its "a" comes after the empty rest, so it is in, and for
  // the same reason "20a" lies past 20. "P10" counts as 0 and is placed by its text between "P1"
  // and "P2". "B" is out of "a" to "b" because capitals sort before small letters.
  const std::vector<Fall> faelle = {
      {"10", "20", "10", true},    {"10", "20", "15", true},   {"10", "20", "100", false},
      {"10", "20", "1999", false}, {"10", "20", "1a", false},  {"10", "20", "20", true},
      {"10", "20", "3", false},    {"10", "20", "9", false},   {"10", "20", "21", false},
      {"10", "20", "200", false},  {"10", "20", "10a", true},  {"10", "20", "20a", false},
      {"10", "20", "015", true},   {"10", "20", "P15", false}, {"P1", "P2", "P10", true},
      {"", "20", "0", true},       {"", "20", "", true},       {"10", "", "15", false},
      {"", "", "", true},          {"", "", "1", false},       {"a", "b", "B", false},
  };
  for (const Fall& fall : faelle) {
    // A list of one unselected entry per case, so the flag at index 0 is the verdict on that
    // number alone.
    Fuellen({fall.pnr});
    PunktselektionBereich(fall.von, fall.bis, 1);
    EXPECT_EQ(Flags()[0], fall.drin ? 1 : 0)
        << fall.von << " .. " << fall.bis << ": \"" << fall.pnr << "\"";
  }
  Fuellen({"3", "15", "100", "25"});
  PunktselektionBereich("10", "20", 1);
  EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 0, 0}));
  // The flag argument decides the direction: the same range with 0 takes back what it selected
  // with 1.
  PunktselektionBereich("10", "20", 0);
  EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0}));
}

TEST(PunktselektionListe, IndexAusserhalb) {
  Fuellen({"1", "2"});
  // Valid indexes run from 0 to the count minus 1, so with two entries 2 is the first one refused.
  // A refused index answers -1 and changes no flag.
  EXPECT_EQ(PunktselektionAn(2), -1);
  EXPECT_EQ(PunktselektionAn(-1), -1);
  EXPECT_EQ(PunktselektionAus(2), -1);
  EXPECT_EQ(PunktselektionAus(-1), -1);
  EXPECT_EQ(Flags(), (std::vector<int>{0, 0}));
  EXPECT_EQ(PunktselektionAn(1), 0);
  EXPECT_EQ(Flags(), (std::vector<int>{0, 1}));
  EXPECT_EQ(PunktselektionAus(1), 0);
  EXPECT_EQ(Flags(), (std::vector<int>{0, 0}));
}

TEST(PunktselektionListe, Fassungsvermoegen) {
  PunktselektionLeeren();
  // The list takes 50001 entries, indexes 0 to 50000. ASSERT ends the test at the first refused
  // append; EXPECT could report thousands of failures.
  for (int i = 0; i < 50001; ++i) ASSERT_EQ(PunktselektionAnhaengen(std::to_string(i), 0), 0);
  EXPECT_EQ(PunktselektionAnzahl(), 50001);
  // An append to the full list answers -1 and drops the number; the count and the last entry stay
  // as they were.
  EXPECT_EQ(PunktselektionAnhaengen("zuviel", 1), -1);
  EXPECT_EQ(PunktselektionAnzahl(), 50001);
  std::string p;
  int f = 0;
  EXPECT_EQ(PunktselektionEintrag(50000, p, f), 0);
  EXPECT_EQ(p, "50000");
  PunktselektionLeeren();
}

// --- the window -------------------------------------------------------------------

class PSelectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    job = std::make_unique<fenstertest::Auftrag>();
    PunktpflegeInstallieren();
  }
  void TearDown() override {
    // The script checks read the job's headless layer, so they have to come before job.reset().
    EXPECT_TRUE(job->h.failures().empty());
    EXPECT_TRUE(job->h.scriptDone()) << job->h.pendingSteps() << " Schritte übrig";
    job.reset();
    // The list does not belong to the job and would otherwise carry its entries into the next
    // test.
    PunktselektionLeeren();
  }
  // Shows the window as the callers do (DialogWert 3, modal), runs `tun` in
  // it and answers DialogErgebnis.
  int Zeigen(const std::function<void(QxPSelectForm&)>& tun) {
    // The step has to be queued before the window is shown: the call that shows it returns only
    // after the window has closed, so `tun` must already be waiting to work in it and close it.
    job->h.expectModal<QxPSelectForm>([this, tun](QxPSelectForm& f) {
      // Keeps the form object alive after it closes, so that a test can still ask whether it is
      // loaded.
      fenster = std::static_pointer_cast<QxPSelectForm>(f.shared_from_this());
      tun(f);
    });
    Dialog().DialogWert = Wert(3);
    PunktselektionFensterZeigen();
    const Wert& e = Dialog().DialogErgebnis;
    // -99 stands for a result that is no number, which keeps it apart from the window's own
    // answers 0 and -1.
    return e.istZahl() ? static_cast<int>(e.zahl()) : -99;
  }
  std::filesystem::path Datei(const std::string& name) const { return job->Ordner() / name; }

  std::unique_ptr<fenstertest::Auftrag> job;
  std::shared_ptr<QxPSelectForm> fenster;
};

TEST_F(PSelectTest, SpaltenpaareUndKlicks) {
  Fuellen({"1", "2", "3", "4", "5"});
  EXPECT_EQ(Zeigen([](QxPSelectForm& f) {
              ui::Grid& g = f.PSelGitter;
              // Row 7 is clicked below as a row without an entry, so the grid must have at least
              // eight rows.
              ASSERT_GE(g.rows(), 8);
              EXPECT_EQ(f.Modus(), 3);
              EXPECT_EQ(f.caption(), "Quorvane Punktselektion");
              EXPECT_EQ(g.cols(), 200);
              EXPECT_EQ(g.colWidth(0), 1200);
              EXPECT_EQ(g.colWidth(1), 300);
              EXPECT_EQ(g.textMatrix(2, 0), "3");
              EXPECT_EQ(g.textMatrix(2, 1), "-");
              // Either cell of row 2 switches entry 2.
              ui::user::clickCell(g, 2, 1);
              EXPECT_EQ(g.textMatrix(2, 1), "x");
              EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 1, 0, 0}));
              ui::user::clickCell(g, 2, 0);
              EXPECT_EQ(g.textMatrix(2, 1), "-");
              EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0, 0}));
              EXPECT_EQ(g.row(), 2);
              EXPECT_EQ(g.col(), 0);
              // Enter on a cell does the same.
              g.select(4, 0);
              ui::user::key(g, ui::key::Return);
              EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0, 1}));
              // Row 7 holds no entry: nothing happens.
              ui::user::clickCell(g, 7, 0);
              ui::user::clickCell(g, 7, 1);
              EXPECT_EQ(g.textMatrix(7, 1), "");
              EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0, 1}));
              ui::user::click(f.PSelVerlassen(0));
            }),
            0);
}

// Entries fill the grid downwards, each pair of columns holding number and mark. Entry i stands in
// row i % r and column 2 * (i / r), with its mark one column to the right.
TEST_F(PSelectTest, EintragIStehtInZeileIModRDesPaaresIDivR) {
  std::vector<std::string> n;
  // Enough entries for three pairs whatever the number of rows.
  for (int i = 0; i < 1000; ++i) n.push_back("P" + std::to_string(i));
  Fuellen(n);
  Zeigen([](QxPSelectForm& f) {
    ui::Grid& g = f.PSelGitter;
    // The row count is read from the grid, and the expected cells are worked out from it instead
    // of being fixed.
    const int r = g.rows();
    ASSERT_GT(r, 0);
    EXPECT_EQ(g.textMatrix(0, 2), "P" + std::to_string(r));
    EXPECT_EQ(g.textMatrix(1, 4), "P" + std::to_string(2 * r + 1));
    // The number of pairs is rounded up so that a partly filled last pair has its columns. With r
    // = 30 that is 1029 / 30 = 34 pairs, at least 68 columns.
    EXPECT_GE(g.cols(), 2 * ((1000 + r - 1) / r));
    const int letzter = 999;
    // With r = 30 the last entry, 999, stands in row 9 and column 66, and the click below goes to
    // its mark in column 67.
    EXPECT_EQ(g.textMatrix(letzter % r, 2 * (letzter / r)), "P999");
    ui::user::clickCell(g, letzter % r, 2 * (letzter / r) + 1);
    ui::user::click(f.PSelVerlassen(0));
  });
  std::string p;
  int flag = 0;
  PunktselektionEintrag(999, p, flag);
  EXPECT_EQ(flag, 1);
}

// The grid keeps a first row even without entries and shows "-" in it. Clicking that cell must not
// turn it into "x", since there is no entry 0 to switch.
TEST_F(PSelectTest, LeereListeZeigtEineLeereZelle) {
  PunktselektionLeeren();
  EXPECT_EQ(Zeigen([](QxPSelectForm& f) {
              EXPECT_EQ(f.PSelGitter.textMatrix(0, 0), "");
              EXPECT_EQ(f.PSelGitter.textMatrix(0, 1), "-");
              ui::user::clickCell(f.PSelGitter, 0, 1);
              EXPECT_EQ(f.PSelGitter.textMatrix(0, 1), "-");
              ui::user::click(f.PSelVerlassen(0));
            }),
            0);
}

TEST_F(PSelectTest, AlleAnAlleAus) {
  Fuellen({"1", "2", "3"});
  Zeigen([](QxPSelectForm& f) {
    // Button 0 selects the whole list and button 3 clears it; 1 and 2 do the same for a range
    // asked for in a dialog. List and grid must change together, so both are checked.
    ui::user::click(f.PSelAnAus(0));
    EXPECT_EQ(Flags(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(f.PSelGitter.textMatrix(1, 1), "x");
    ui::user::click(f.PSelAnAus(3));
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(f.PSelGitter.textMatrix(1, 1), "-");
    ui::user::click(f.PSelVerlassen(0));
  });
}

TEST_F(PSelectTest, VonBisAnUndAus) {
  Fuellen({"3", "15", "100", "25"});
  job->h.expectModal<QxPSelectForm>([this](QxPSelectForm& f) {
    // The dialog opens inside the button click and holds it up until answered, so its step is
    // queued first, from within the running window step.
    job->h.expectModal<QxDialmkForm>([](QxDialmkForm& d) {
      EXPECT_EQ(d.caption(), "Punkte anschalten");
      EXPECT_EQ(d.Dialmk_Meldung(0).caption(), "von Punktnr.");
      EXPECT_EQ(d.Dialmk_Meldung(1).caption(), "bis Punktnr.");
      // Blanks and a tab around the typed numbers do no harm: the range acts as 10 to 20 and takes
      // 15 alone.
      d.Dialmk_Wert(0).setText(" 10\t");
      d.Dialmk_Wert(1).setText("20 ");
      ui::user::click(d.Dialog_Wahlfeld1);
    });
    ui::user::click(f.PSelAnAus(1));
    EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 0, 0}));
    EXPECT_EQ(f.PSelGitter.textMatrix(1, 1), "x");
    EXPECT_EQ(f.PSelGitter.textMatrix(2, 1), "-");
    // Cancelled: nothing changes.
    job->h.expectModal<QxDialmkForm>([](QxDialmkForm& d) {
      EXPECT_EQ(d.caption(), "Punkte ausschalten");
      d.Dialmk_Wert(0).setText("");
      ui::user::click(d.Dialog_Wahlfeld2);
    });
    ui::user::click(f.PSelAnAus(2));
    EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 0, 0}));
    job->h.expectModal<QxDialmkForm>([](QxDialmkForm& d) {
      // Both ends belong to the range, so 15 to 15 clears exactly that one entry.
      d.Dialmk_Wert(0).setText("15");
      d.Dialmk_Wert(1).setText("15");
      ui::user::click(d.Dialog_Wahlfeld1);
    });
    ui::user::click(f.PSelAnAus(2));
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0}));
    ui::user::click(f.PSelVerlassen(0));
  });
  Dialog().DialogWert = Wert(3);
  PunktselektionFensterZeigen();
}

TEST_F(PSelectTest, SchreibenUndWiederLesen) {
  Fuellen({"1", "2a", "300"});
  const auto sel = Datei("auswahl.sel");
  Zeigen([&](QxPSelectForm& f) {
    ui::user::clickCell(f.PSelGitter, 0, 1);
    ui::user::clickCell(f.PSelGitter, 2, 1);
    job->h.answerFile({sel.string()});
    ui::user::click(f.PSelSeldatei(1));
    ui::user::click(f.PSelVerlassen(0));
  });
  // The file holds the selected numbers alone, in list order, unpadded, each ended by CR LF; "2a"
  // was not selected and is missing.
  EXPECT_EQ(fenstertest::Auftrag::Bytes(sel), "1\r\n300\r\n");
  EXPECT_EQ(job->h.fileRequests().back().title, "Selektionsdatei schreiben");

  // Read back: 2a, selected meanwhile, is cleared.
  PunktselektionAn(1);
  // The flags are now 0, 1, 1 against a file naming 1 and 300, so reading has to set entry 0,
  // clear entry 1 and keep entry 2.
  PunktselektionAus(0);
  Zeigen([&](QxPSelectForm& f) {
    job->h.answerFile({sel.string()});
    ui::user::click(f.PSelSeldatei(0));
    EXPECT_EQ(f.PselSeldateiname(0).caption(), Beschriftung(sel.string()));
    EXPECT_EQ(f.PSelGitter.textMatrix(1, 1), "-");
    EXPECT_EQ(f.PSelGitter.textMatrix(2, 1), "x");
    ui::user::click(f.PSelVerlassen(0));
  });
  EXPECT_EQ(Flags(), (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(job->h.fileRequests().back().title, "Selektionsdatei lesen");
}

TEST_F(PSelectTest, NichtsGewaehltGibtLeereDatei) {
  Fuellen({"1", "2"});
  const auto sel = Datei("leer.sel");
  Zeigen([&](QxPSelectForm& f) {
    EXPECT_EQ(f.pselselschreiben(sel.string()), 0);
    ui::user::click(f.PSelVerlassen(0));
  });
  // Writing an empty selection still succeeds and creates the file, with no bytes in it.
  EXPECT_TRUE(std::filesystem::exists(sel));
  EXPECT_EQ(fenstertest::Auftrag::Bytes(sel), "");
}

// A line selects the entries whose number equals it byte for byte, duplicates included; CR LF, LF
// and CR each end a line. Blanks, padding to a column width, leading zeros and letter case all
// prevent a match. An odd line does not spoil the next: after the binary bytes "1" is still found,
// and after 100000 ones "A" is.
TEST_F(PSelectTest, DateizeilenWaehlenNurGenauGleiche) {
  struct Fall {
    std::string name, bytes;
    std::vector<int> flags;
  };
  // Entries: "1", "12", "A", "12" (again).
  const std::vector<Fall> faelle = {
      {"crlf", "12\r\n", {0, 1, 0, 1}},
      {"lf", "1\n12\n", {1, 1, 0, 1}},
      {"cr", "A\r1\r", {1, 0, 1, 0}},
      {"blank", " 1\r\n1 \r\n012\r\na\r\n", {0, 0, 0, 0}},
      {"leer", "", {0, 0, 0, 0}},
      {"binaer", std::string("\x00\x01\xff" "12\x00", 7) + "\r\n1", {1, 0, 0, 0}},
      {"lang", std::string(100000, '1') + "\r\nA", {0, 0, 1, 0}},
      {"ges", "       1\r\n      12\r\n", {0, 0, 0, 0}},
  };
  for (const Fall& fall : faelle) {
    // The entries start selected, so a 0 afterwards proves that reading replaces the selection and
    // does not merely add to it.
    Fuellen({"1", "12", "A", "12"}, 1);
    const auto datei = Datei(fall.name + ".sel");
    testsupport::DateiBytesSchreiben(datei, fall.bytes);
    Zeigen([&](QxPSelectForm& f) {
      EXPECT_EQ(f.pselsellesen(datei.string()), 0);
      ui::user::click(f.PSelVerlassen(0));
    });
    EXPECT_EQ(Flags(), fall.flags) << fall.name;
  }
}

TEST_F(PSelectTest, UnlesbarUndUnschreibbar) {
  Fuellen({"1", "2"});
  PunktselektionAn(1);
  // A folder under the file's name makes reading fail, and the missing parent folder below makes
  // writing fail.
  const auto ordner = Datei("ein-ordner.sel");
  std::filesystem::create_directories(ordner);
  const auto fehlt = Datei("fehlt/auswahl.sel");
  Zeigen([&](QxPSelectForm& f) {
    // Two answers for four calls: an empty file name gives -1 without a message.
    job->h.answerMessage(kMeldungOK, "kann nicht gelesen werden");
    job->h.answerMessage(kMeldungOK, "kann nicht geschrieben werden");
    EXPECT_EQ(f.pselsellesen(ordner.string()), -1);
    EXPECT_EQ(f.pselselschreiben(fehlt.string()), -1);
    EXPECT_EQ(f.pselsellesen(""), -1);
    EXPECT_EQ(f.pselselschreiben(""), -1);
    ui::user::click(f.PSelVerlassen(0));
  });
  // A failed read leaves the selection alone, although a successful one clears what the file does
  // not name.
  EXPECT_EQ(Flags(), (std::vector<int>{0, 1}));
  EXPECT_FALSE(std::filesystem::exists(fehlt));
}

TEST_F(PSelectTest, LesenAbgebrochenAendertNichts) {
  Fuellen({"1", "2"});
  PunktselektionAn(0);
  Zeigen([&](QxPSelectForm& f) {
    job->h.cancelFile();
    ui::user::click(f.PSelSeldatei(0));
    // After a cancelled file dialog the label stays empty too, so it does not name a file that was
    // never read.
    EXPECT_EQ(f.PselSeldateiname(0).caption(), "");
    ui::user::click(f.PSelVerlassen(0));
  });
  EXPECT_EQ(Flags(), (std::vector<int>{1, 0}));
}

TEST_F(PSelectTest, LangerDateinameGekuerzt) {
  Fuellen({"1"});
  // The name alone has 84 characters, so the label must be shortened whatever the length of the
  // job folder.
  const std::string lang = std::string(80, 'x') + ".sel";
  const auto datei = Datei(lang);
  testsupport::DateiBytesSchreiben(datei, "1\r\n");
  Zeigen([&](QxPSelectForm& f) {
    job->h.answerFile({datei.string()});
    ui::user::click(f.PSelSeldatei(0));
    const std::string name = datei.string();
    // Cutting by bytes is enough here, since the last 67 are 63 times "x" and ".sel", one byte per
    // character.
    EXPECT_EQ(f.PselSeldateiname(0).caption(), "..." + name.substr(name.size() - 67));
    ui::user::click(f.PSelVerlassen(0));
  });
  EXPECT_EQ(Flags(), (std::vector<int>{1}));
}

TEST_F(PSelectTest, AbbruchEscUndSchliessfeld) {
  Fuellen({"1", "2"});
  // Esc: -1, the flag switched before stays.
  EXPECT_EQ(Zeigen([](QxPSelectForm& f) {
              ui::user::clickCell(f.PSelGitter, 1, 1);
              ui::user::key(f.PSelGitter, ui::key::Escape);
            }),
            -1);
  EXPECT_FALSE(fenster->isLoaded());
  // A click writes to the list at once and Esc does not undo it, so a caller learns of the
  // cancelling from the -1 alone.
  EXPECT_EQ(Flags(), (std::vector<int>{0, 1}));
  EXPECT_EQ(Zeigen([](QxPSelectForm& f) { ui::user::click(f.PSelVerlassen(1)); }), -1);
  // The calls before left -1 behind; with 0 preset, the -1 expected next must come from closing by
  // the frame.
  Dialog().DialogErgebnis = Wert(0);
  EXPECT_EQ(Zeigen([](QxPSelectForm& f) { ui::user::closeByFrame(f); }), -1);
  EXPECT_EQ(Zeigen([](QxPSelectForm& f) { ui::user::click(f.PSelVerlassen(0)); }), 0);
}

TEST_F(PSelectTest, DruckenDerSetzungsUndVerformungsmessungTutNichts) {
  Fuellen({"1"}, 1);
  const std::string protokoll = job->Bytes(job->Protokoll());
  // The items' commands as their clicks run them (the menus are not enabled
  // in this job).
  for (ui::MenuItem* m : {&job->haupt().MenüFunktSetzungsmessung(4),
                          &job->haupt().MenüFunktVerformungsmessung(1)}) {
    // Checked before the call, so that an item without a command fails here and is not invoked.
    ASSERT_TRUE(static_cast<bool>(m->onClick));
    m->onClick();
  }
  EXPECT_TRUE(job->h.messages().empty());
  EXPECT_TRUE(job->h.modalCaptions().empty());
  EXPECT_EQ(job->Bytes(job->Protokoll()), protokoll);
  EXPECT_EQ(Flags(), (std::vector<int>{1}));
}

TEST_F(PSelectTest, HauptfensterHinzulesenMitAuswahl) {
  // The main window's "Punktselektion": the file's points, the selected ones
  // added to the store.
  const auto kor = Datei("quelle.kor");
  testsupport::DateiBytesSchreiben(kor,
                                   "       5    100.000    200.000     0.000\r\n"
                                   "       6    110.000    210.000     0.000\r\n"
                                   "       7    120.000    220.000     0.000\r\n");
  // Both answers are queued before the menu click, which asks for the file first and then shows
  // its points for selection.
  job->h.answerFile({kor.string()});
  job->h.expectModal<QxPSelectForm>([](QxPSelectForm& f) {
    EXPECT_EQ(f.PSelGitter.textMatrix(1, 0), "6");
    // One click on a number cell and one on a mark cell, so points 5 and 7 are chosen in the two
    // ways the grid allows.
    ui::user::clickCell(f.PSelGitter, 0, 0);
    ui::user::clickCell(f.PSelGitter, 2, 1);
    ui::user::click(f.PSelVerlassen(0));
  });
  ui::user::click(job->haupt().MenüDateiHinzuLesenPunktselektion);
  EXPECT_GE(KorIndex(Wert("5")), 0);
  // KorIndex is negative for a number that is not stored: point 6 was in the file but not
  // selected, so it must not reach the store.
  EXPECT_LT(KorIndex(Wert("6")), 0);
  EXPECT_GE(KorIndex(Wert("7")), 0);
}

}  // namespace
