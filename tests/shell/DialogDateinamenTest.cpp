// The file-name windows and their drivers, worked as a user does: the choosers and
// message boxes scripted, the windows clicked.
#include <gtest/gtest.h>

#include <filesystem>

#include "DialogTestHilfe.h"
#include "TestSupport.h"
#include "shell/Dialog2DateinamenForm.h"
#include "shell/Dialog3DateinamenForm.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a main window, which decides where the file windows are placed, and a fresh
// folder named after the running test, so that files left by one test cannot affect another. The
// drivers really delete output files, so tests that need files on disk create them below this
// folder. Names that are only displayed may be invented paths.
class Dateinamen : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    haupt_ = Hauptfenster();
    ordner_ = testsupport::FrischerOrdner(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  // Returns the full path in the test folder and creates the file unless anlegen is false. Passing
  // false stands for an output that does not exist yet.
  std::string Datei(const std::string& name, bool anlegen = true) {
    const fs::path p = ordner_ / name;
    if (anlegen) testsupport::DateiBytesSchreiben(p, "x\r\n");
    return p.string();
  }
  // The three-file window's slots for `code` and up to three files, as a caller fills them
  // through DialogDateinamen3Abfragen.
  int Drei(int code, std::string& n1, std::string& n2, std::string& n3,
           const char* m1 = "r", const char* m2 = "r", const char* m3 = "w") {
    // The names are passed by reference: they go in as defaults and come back as the user's choice
    // after OK. The modes m1 to m3 default to two files read and one written; the tests on equal
    // names override them.
    return DialogDateinamen3Abfragen("Titel", "Datei 1", n1, m1, "*.kor", "KOR|*.kor", "Datei 2", n2,
                                     m2, "*.ges", "Gesamtdatei|*.ges", "Datei 3", n3, m3, "*.sel",
                                     "Auswahl|*.sel", code);
  }
  std::shared_ptr<TestHauptfenster> haupt_;
  fs::path ordner_;
};

using F3 = QxDialog3DateinamenForm;
using F2 = QxDialog2DateinamenForm;

// --- the three-file window ----------------------------------------------------------------

TEST_F(Dateinamen, ModiZeigenKnoepfeUndNamen) {
  struct Fall {
    int code;
    bool datei2, datei3, ok;
    const char* okText;
    const char* label1;
    const char* label3;
  };
  // The tens digit of the code is the number of files offered. Codes 12, 22 and 32 show the
  // caller's names and allow OK at once. Code 33 starts with empty labels and OK disabled, even
  // though names were passed in.
  for (const Fall& f : {Fall{12, false, false, true, "O.K.", "/a/eins.kor", ""},
                        Fall{22, true, false, true, "O.K.", "/a/eins.kor", ""},
                        Fall{32, true, true, true, "O.K.", "/a/eins.kor", "/a/drei.sel"},
                        Fall{33, true, true, false, "OK", "", ""}}) {
    // All three names are filled for every code, so an empty third label at 12 and 22 shows that
    // the unused file is left out by the driver and not by the test.
    std::string n1 = "/a/eins.kor", n2 = "/a/zwei.ges", n3 = "/a/drei.sel";
    h->expectModal<F3>([&](F3& w) {
      EXPECT_EQ(w.caption(), "Titel");
      EXPECT_TRUE(w.Dialog3F_Datei(0).visible());
      EXPECT_EQ(w.Dialog3F_Datei(1).visible(), f.datei2) << f.code;
      EXPECT_EQ(w.Dialog3F_Datei(2).visible(), f.datei3) << f.code;
      EXPECT_EQ(w.Dialog3F_Start(0).enabled(), f.ok) << f.code;
      EXPECT_EQ(w.Dialog3F_Start(0).caption(), f.okText);
      EXPECT_EQ(w.Dialog3F_Datei(0).caption(), "Datei 1");
      EXPECT_EQ(w.Dialog3F_Dateiname(0).caption(), f.label1);
      EXPECT_EQ(w.Dialog3F_Dateiname(2).caption(), f.label3);
      // Over the left half of the main window (12000 x 9000, tool bar 400, status 315).
      EXPECT_EQ(w.left(), 70);
      EXPECT_EQ(w.top(), 1060);
      // The right edge lies at 70 + 5930 = 6000, half the main window's width. The lower edge lies
      // at 1060 + 7625 = 8685, which is the height of 9000 less the status bar's 315.
      EXPECT_EQ(w.width(), 5930);
      EXPECT_EQ(w.height(), 7625);
      ui::user::click(w.Dialog3F_Start(1));
    });
    const int antwort =
        f.code == 12   ? DialogDateinamen1Abfragen("Titel", "Datei 1", n1, "r", "", "", 12)
        : f.code == 22 ? DialogDateinamen2Abfragen("Titel", "Datei 1", n1, "r", "", "", "Datei 2",
                                                   n2, "r", "", "", 22)
                       : Drei(f.code, n1, n2, n3);
    EXPECT_EQ(antwort, -1) << f.code;
    // Cancelling must leave the caller's name alone, also with code 33, where the window showed it
    // as empty.
    EXPECT_EQ(n1, "/a/eins.kor");
  }
}

TEST_F(Dateinamen, Modus12FokusAufOK) {
  // A name of its own length, not one below the test folder: the label
  // shortens a name of 70 characters or more, and TMPDIR may be long.
  const std::string a = "/vermessung/a.kor";
  std::string name = "/alt.kor";
  h->expectModal<F3>([&](F3& w) {
    // The driver passes its arguments to the window through shared slots, five for each file:
    // name, label, starting name for the chooser, filter and mode. Slots 6 to 15 belong to the
    // second and third file and must be blanked, or values of an earlier call with more files
    // would remain in them.
    auto& p = Dialog().DialogParameter;
    EXPECT_EQ(p[1], Wert("/alt.kor"));
    EXPECT_EQ(p[2], Wert("Eingabe"));
    EXPECT_EQ(p[3], Wert("*.kor"));
    EXPECT_EQ(p[4], Wert("KOR|*.kor"));
    EXPECT_EQ(p[5], Wert("r"));
    for (int s = 6; s <= 15; ++s) EXPECT_EQ(p[s], Wert("")) << s;
    EXPECT_EQ(Dialog().DialogWert, Wert(12));
    ui::user::click(w.Dialog3F_Datei(0));
    // With one file there is no further file button to go to, so the focus moves straight to OK.
    EXPECT_EQ(w.activeControl(), &w.Dialog3F_Start(0));
    EXPECT_EQ(w.Dialog3F_Dateiname(0).caption(), a);
    ui::user::click(w.Dialog3F_Start(0));
  });
  // The chooser's answer is queued before the driver is called, because the click that uses it
  // happens inside that call.
  h->answerFile({a});
  EXPECT_EQ(DialogDateinamen1Abfragen("Titel", "Eingabe", name, "r", "*.kor", "KOR|*.kor", 12), 0);
  EXPECT_EQ(name, a);
  ASSERT_EQ(h->fileRequests().size(), 1u);
  EXPECT_EQ(h->fileRequests()[0].title, "Eingabe");
  EXPECT_EQ(h->fileRequests()[0].filter, "KOR|*.kor");
  // The chooser starts with the caller's pattern "*.kor" and not with the previous name
  // "/alt.kor".
  EXPECT_EQ(h->fileRequests()[0].fileName, "*.kor");
}

// Each chosen file moves the focus to the next file button and the last one moves it to OK, which
// is enabled only when all three files are named. The third file is to be written and need not
// exist, so it is only named here and not created.
TEST_F(Dateinamen, Modus33FokusWanderungUndOK) {
  const std::string a = Datei("a.kor"), b = Datei("b.ges"), c = Datei("c.sel", false);
  std::string n1, n2, n3;
  h->expectModal<F3>([&](F3& w) {
    ui::user::click(w.Dialog3F_Datei(0));
    EXPECT_EQ(w.activeControl(), &w.Dialog3F_Datei(1));
    EXPECT_FALSE(w.Dialog3F_Start(0).enabled());
    ui::user::click(w.Dialog3F_Datei(1));
    EXPECT_EQ(w.activeControl(), &w.Dialog3F_Datei(2));
    ui::user::click(w.Dialog3F_Datei(2));
    EXPECT_TRUE(w.Dialog3F_Start(0).enabled());
    EXPECT_EQ(w.activeControl(), &w.Dialog3F_Start(0));
    ui::user::click(w.Dialog3F_Start(0));
  });
  h->answerFile({a});
  h->answerFile({b});
  h->answerFile({c});
  EXPECT_EQ(Drei(33, n1, n2, n3), 0);
  EXPECT_EQ(n1, a);
  EXPECT_EQ(n2, b);
  EXPECT_EQ(n3, c);
  // The answer also stays in the shared DialogErgebnis, not just in the driver's return value.
  EXPECT_EQ(Dialog().DialogErgebnis, Wert(0));
}

// With code 22, choosing a name already used for the other file brings a message at once. The
// label keeps its former text, yet the new name is taken over and comes back in n2. Two equal
// names are accepted on OK as long as neither file is to be written.
TEST_F(Dateinamen, Modus22GleicherNameMeldet) {
  const std::string a = Datei("a.kor");
  std::string n1 = a, n2 = "/x/vorher.ges";
  h->expectModal<F3>([&](F3& w) {
    ui::user::click(w.Dialog3F_Datei(1));
    EXPECT_EQ(w.Dialog3F_Dateiname(1).caption(), "/x/vorher.ges");  // label keeps its text
    ui::user::click(w.Dialog3F_Start(0));  // both only read: allowed
  });
  h->answerFile({a});
  h->answerMessage(kMeldungOK);
  EXPECT_EQ(DialogDateinamen2Abfragen("Titel", "Eins", n1, "r", "", "", "Zwei", n2, "r", "", "",
                                      22),
            0);
  EXPECT_EQ(h->messages().back().message.text,
            "Fehler aufgetreten:\rDateinamen sind gleich:\r" + a + "\r" + a);
  EXPECT_EQ(n2, a);
}

// With code 32 the same choice brings no message, so none is scripted, and the label shows the new
// name. All three modes are "r", so no output file is involved.
TEST_F(Dateinamen, Modus32GleicherNameOhneMeldung) {
  const std::string a = "/vermessung/a.kor";  // (as in Modus12FokusAufOK)
  std::string n1 = a, n2 = "/b.ges", n3 = "/c.sel";
  h->expectModal<F3>([&](F3& w) {
    ui::user::click(w.Dialog3F_Datei(1));
    EXPECT_EQ(w.Dialog3F_Dateiname(1).caption(), a);
    ui::user::click(w.Dialog3F_Start(1));
  });
  h->answerFile({a});
  EXPECT_EQ(Drei(32, n1, n2, n3, "r", "r", "r"), -1);
}

TEST_F(Dateinamen, LangeNamenGekuerzt) {
  struct Fall {
    int laenge;
    bool gekuerzt;
  };
  // From 70 characters on, the label shows three dots and the last 67 characters, 70 in all. A
  // name of 75 loses its first 8 characters; one of exactly 70 loses 3 and keeps its length; one
  // of 69 is shown whole.
  for (const Fall& f : {Fall{75, true}, Fall{70, true}, Fall{69, false}}) {
    // The slash, the filling and ".kor" add up to 1 + (laenge - 5) + 4 = laenge characters.
    const std::string name = "/" + std::string(f.laenge - 5, 'n') + ".kor";
    ASSERT_EQ(name.size(), static_cast<size_t>(f.laenge));
    std::string n1;
    h->expectModal<F3>([&](F3& w) {
      ui::user::click(w.Dialog3F_Datei(0));
      EXPECT_EQ(w.Dialog3F_Dateiname(0).caption(),
                f.gekuerzt ? "..." + name.substr(name.size() - 67) : name)
          << f.laenge;
      ui::user::click(w.Dialog3F_Start(1));
    });
    h->answerFile({name});
    DialogDateinamen1Abfragen("T", "L", n1, "r", "", "", 12);
  }
}

// The cancel button, Esc, the right mouse button on the form and the frame must all end alike: the
// window is unloaded, and -1 is both returned and left in DialogErgebnis.
TEST_F(Dateinamen, AbbruchAufJedemWeg) {
  const std::vector<std::function<void(F3&)>> wege{
      [](F3& w) { ui::user::click(w.Dialog3F_Start(1)); },
      [](F3& w) { ui::user::key(w.Dialog3F_Datei(0), ui::key::Escape); },
      [](F3& w) { ui::user::formMouseDown(w, ui::kRightButton, 0, 100, 100); },
      [](F3& w) { ui::user::closeByFrame(w); },
  };
  for (const auto& weg : wege) {
    std::string n1 = "/a.kor";
    h->expectModal<F3>([&](F3& w) {
      weg(w);
      EXPECT_FALSE(w.isLoaded());
    });
    EXPECT_EQ(DialogDateinamen1Abfragen("T", "L", n1, "r", "", "", 12), -1);
    EXPECT_EQ(Dialog().DialogErgebnis, Wert(-1));
  }
}

// An output file may never be one of the inputs: OK is refused while a file to be written
// is the same file as another named one.
TEST_F(Dateinamen, AusgabeGleichEinerEingabeWirdVerweigert) {
  const std::string a = Datei("a.kor");
  // The folder has to exist so that the detour through "unter/.." leads to the real file.
  fs::create_directory(ordner_ / "unter");
  struct Fall {
    int code;
    int schreibend;           // the file chosen for writing (0 ... 2)
    int gleich;               // the file it equals
    std::string gewaehlt;     // how the user names it
  };
  // Both spellings must count as the same file as a.kor: one differs only in upper and lower case,
  // the other only in its path. A plain comparison of the strings would miss both.
  const std::string gross = (ordner_ / "A.KOR").string();
  const std::string umweg = (ordner_ / "unter" / ".." / "a.kor").string();
  // The output is chosen after its equal input in the first two cases and before it in the last
  // two, so the check cannot depend on the order of choosing.
  for (const Fall& f : {Fall{22, 1, 0, gross}, Fall{33, 2, 0, umweg}, Fall{33, 0, 2, gross},
                        Fall{33, 1, 2, umweg}}) {
    const char* modus[3] = {"r", "r", "r"};
    modus[f.schreibend] = "w";
    std::string n[3] = {"", "", ""};
    h->expectModal<F3>([&](F3& w) {
      // The code divided by 10 gives the number of file buttons to click: 22 gives 2 and 33 gives
      // 3.
      for (int i = 0; i < f.code / 10; ++i) ui::user::click(w.Dialog3F_Datei(i));
      ui::user::click(w.Dialog3F_Start(0));
      EXPECT_TRUE(w.isLoaded()) << f.code << " " << f.schreibend;
      ui::user::click(w.Dialog3F_Start(1));
    });
    // The choosers' answers are used up in the order of the clicks, so this loop must run over the
    // files in the same order as the handler does. A third file that plays no part in the
    // comparison gets a name of its own.
    for (int i = 0; i < f.code / 10; ++i) {
      if (i == f.schreibend) h->answerFile({f.gewaehlt});
      else if (i == f.gleich) h->answerFile({a});
      else h->answerFile({Datei("anders" + std::to_string(i) + ".ges")});
    }
    h->answerMessage(kMeldungOK, "Dateinamen sind gleich:");
    if (f.code == 22)
      EXPECT_EQ(DialogDateinamen2Abfragen("T", "1", n[0], modus[0], "", "", "2", n[1], modus[1],
                                          "", "", 22),
                -1);
    else
      EXPECT_EQ(Drei(33, n[0], n[1], n[2], modus[0], modus[1], modus[2]), -1);
    // The driver deletes an existing output file after OK. Had the equal name been let through,
    // the user's input would be gone.
    EXPECT_TRUE(fs::exists(a));
  }
}

// After OK the driver removes an existing file that is to be written and leaves the input alone.
// The mode is given as a capital "W" here, which must count as writing just like "w".
TEST_F(Dateinamen, TreiberLoeschtNurZuSchreibendeDateien) {
  const std::string ein = Datei("ein.kor"), aus = Datei("aus.ges");
  std::string n1 = ein, n2 = aus;
  h->expectModal<F3>([](F3& w) { ui::user::click(w.Dialog3F_Start(0)); });
  EXPECT_EQ(DialogDateinamen2Abfragen("T", "1", n1, "r", "", "", "2", n2, "W", "", "", 22), 0);
  EXPECT_TRUE(fs::exists(ein));
  EXPECT_FALSE(fs::exists(aus));
}

// For a code it does not know, such as 13, the driver leaves the shared slots and DialogWert as
// they are. The window therefore shows the title and name of the earlier call, and OK hands that
// old name to the caller in place of "/neu.kor".
TEST_F(Dateinamen, AndererCodeZeigtDieAltenSlots) {
  Dialog().DialogParameter[0] = Wert("Alter Titel");
  Dialog().DialogParameter[1] = Wert("/alt.kor");
  Dialog().DialogWert = Wert(12);
  std::string n = "/neu.kor";
  h->expectModal<F3>([](F3& w) {
    EXPECT_EQ(w.caption(), "Alter Titel");
    EXPECT_EQ(w.Dialog3F_Dateiname(0).caption(), "/alt.kor");
    ui::user::click(w.Dialog3F_Start(0));
  });
  EXPECT_EQ(DialogDateinamen1Abfragen("Neu", "L", n, "r", "", "", 13), 0);
  EXPECT_EQ(n, "/alt.kor");
}

// --- the input/output window --------------------------------------------------------------

TEST_F(Dateinamen, EinAusgabeSchlaegtAusgabenamenVor) {
  // The input must be chosen first: only then is the output button enabled and focused, and OK
  // follows once both are named. The output chooser is offered the input's name with the caller's
  // extension, so Job1.kor and "asc" give "Job1.asc", without the folder.
  const std::string job = Datei("Job1.kor");
  const std::string asc = Datei("Job1.asc");  // exists: deleted after OK
  std::string ein = "/vorgabe.kor", aus;
  h->expectModal<F2>([&](F2& w) {
    EXPECT_FALSE(w.Dialog2F_Datei(1).enabled());
    EXPECT_FALSE(w.Dialog2F_Start(0).enabled());
    EXPECT_EQ(w.left(), 70);
    EXPECT_EQ(w.width(), 5930);
    ui::user::click(w.Dialog2F_Datei(0));
    EXPECT_TRUE(w.Dialog2F_Datei(1).enabled());
    EXPECT_EQ(w.activeControl(), &w.Dialog2F_Datei(1));
    ui::user::click(w.Dialog2F_Datei(1));
    EXPECT_EQ(w.activeControl(), &w.Dialog2F_Start(0));
    ui::user::click(w.Dialog2F_Start(0));
  });
  h->answerFile({job});
  h->answerFile({asc});
  EXPECT_EQ(DialogEinAusgabeDateinamenAbfragen(ein, aus, "KOR|*.kor", "ASC|*.asc", "asc", 1), 0);
  EXPECT_EQ(ein, job);
  EXPECT_EQ(aus, asc);
  EXPECT_FALSE(fs::exists(asc));
  ASSERT_EQ(h->fileRequests().size(), 2u);
  EXPECT_EQ(h->fileRequests()[0].title, "Datei lesen");
  EXPECT_EQ(h->fileRequests()[0].fileName, "/vorgabe.kor");
  EXPECT_EQ(h->fileRequests()[0].filter, "KOR|*.kor");
  EXPECT_EQ(h->fileRequests()[1].title, "Datei schreiben");
  EXPECT_EQ(h->fileRequests()[1].fileName, "Job1.asc");
  EXPECT_EQ(h->fileRequests()[1].filter, "ASC|*.asc");
}

// With code 0 the choosers get neither filter nor starting name, although the caller passed both.
// Cancelling the output chooser leaves OK disabled even though aus already held "/x.asc".
TEST_F(Dateinamen, EinAusgabeModus0OhneFilterUndVorschlag) {
  const std::string job = Datei("Job1.kor");
  std::string ein = "/vorgabe.kor", aus = "/x.asc";
  h->expectModal<F2>([&](F2& w) {
    ui::user::click(w.Dialog2F_Datei(0));
    ui::user::click(w.Dialog2F_Datei(1));  // cancelled
    EXPECT_FALSE(w.Dialog2F_Start(0).enabled());
    ui::user::key(w.Dialog2F_Datei(1), ui::key::Escape);
  });
  h->answerFile({job});
  h->cancelFile();
  EXPECT_EQ(DialogEinAusgabeDateinamenAbfragen(ein, aus, "KOR|*.kor", "ASC|*.asc", "asc", 0), -1);
  EXPECT_EQ(h->fileRequests()[0].fileName, "");
  EXPECT_EQ(h->fileRequests()[0].filter, "");
  EXPECT_EQ(h->fileRequests()[1].fileName, "");
  // An input was chosen in the window, but after Esc the caller's variable still holds its own
  // default.
  EXPECT_EQ(ein, "/vorgabe.kor");
}

TEST_F(Dateinamen, EinAusgabeGleicheDateiVerweigert) {
  const std::string a = Datei("a.kor");
  fs::create_directory(ordner_ / "unter");
  // The same two spellings as in the three-file window: one differs only in case, the other takes
  // a detour through a subfolder. Both must be recognised as the input file.
  for (const std::string& aus : {(ordner_ / "A.KOR").string(),
                                 (ordner_ / "unter" / ".." / "a.kor").string()}) {
    std::string ein, ausgabe;
    h->expectModal<F2>([&](F2& w) {
      ui::user::click(w.Dialog2F_Datei(0));
      ui::user::click(w.Dialog2F_Datei(1));
      ui::user::click(w.Dialog2F_Start(0));
    });
    h->answerFile({a});
    h->answerFile({aus});
    h->answerMessage(kMeldungOK);
    // The handler does nothing more after the refused OK, and the driver still answers -1.
    EXPECT_EQ(DialogEinAusgabeDateinamenAbfragen(ein, ausgabe, "", "", "", 2), -1);
    // The message names the file as the input was chosen, not in the differing spelling used for
    // the output.
    EXPECT_EQ(h->messages().back().message.text,
              "Fehler aufgetreten:\rDateiname für Ein- und Ausgabe ist gleich:\r" + a);
    EXPECT_TRUE(fs::exists(a));
  }
}

// The four ways of cancelling the three-file window apply here too and give -1, even before any
// file has been chosen.
TEST_F(Dateinamen, EinAusgabeAbbruchWege) {
  const std::vector<std::function<void(F2&)>> wege{
      [](F2& w) { ui::user::click(w.Dialog2F_Start(1)); },
      [](F2& w) { ui::user::key(w.Dialog2F_Datei(0), ui::key::Escape); },
      [](F2& w) { ui::user::formMouseDown(w, ui::kRightButton, 0, 10, 10); },
      [](F2& w) { ui::user::closeByFrame(w); },
  };
  for (const auto& weg : wege) {
    std::string ein, aus;
    h->expectModal<F2>([&](F2& w) { weg(w); });
    EXPECT_EQ(DialogEinAusgabeDateinamenAbfragen(ein, aus, "", "", "", 1), -1);
  }
}

}  // namespace
