// The printer options window, worked as a user does, and a Text-Datei printed through it
// with the printer and font dialogs of the headless back end.
#include <gtest/gtest.h>

#include <filesystem>

#include "DialogTestHilfe.h"
#include "TestSupport.h"
#include "protokoll/LinePrintModul.h"
#include "shell/DateiDrucken.h"
#include "shell/LineprOptionsForm.h"

namespace {

using F = QxLineprOptionsForm;

// Fixture for the printer options window. On top of the base set-up it resets the print state,
// installs the print services and opens the main window, which needs the headless layer of
// DialogTest::SetUp and so comes after it.
class Druckoptionen : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    LptZuruecksetzen();
    DruckDiensteInstallieren();
    haupt_ = Hauptfenster();
    // The folder carries the running test's name, so files of different tests never mix. gtest
    // knows the current test during SetUp already.
    ordner_ = testsupport::FrischerOrdner(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
  }
  void TearDown() override {
    // The base goes first: it checks that the script is used up and unloads the windows while the
    // print services are still installed. Only then are services and state reset.
    DialogTest::TearDown();
    LptDiensteZuruecksetzen();
    LptZuruecksetzen();
  }
  std::string Datei(const std::string& name, const std::string& bytes) {
    const auto p = ordner_ / name;
    testsupport::DateiBytesSchreiben(p, bytes);
    return p.string();
  }
  // Opens the window for a file and returns its result, 0 for OK and -1 for cancel. The action is
  // queued beforehand because it runs inside LptOptionenDialog, so it may capture the caller's
  // locals by reference, and it has to close the window itself.
  int Zeigen(const std::string& datei, std::function<void(F&)> aktion) {
    Lpt().LptDruckDateiname = datei;
    h->expectModal<F>(std::move(aktion));
    return LptOptionenDialog();
  }
  // Index of the first option set among the four, or -1 when none is.
  static int Gewaehlt(F& w) {
    for (int i = 0; i < 4; ++i)
      if (w.LptOptSteuerzeichen(i).value()) return i;
    return -1;
  }
  std::shared_ptr<TestHauptfenster> haupt_;
  std::filesystem::path ordner_;
};

// The extension picks the option and the protocol head, whatever its case: ".LT2" and ".lt1" both
// give option 2 with head. ".lt4" stands apart from the other lt files with option 0 and no head,
// and an unknown or absent extension gives the same.
TEST_F(Druckoptionen, VorauswahlNachErweiterung) {
  struct Fall {
    const char* name;
    int wahl;
    bool kopf;
  };
  for (const Fall& f : {Fall{"/d/job.kor", 0, false}, Fall{"/d/job.LT4", 0, false},
                        Fall{"/d/a.asc", 0, false}, Fall{"/d/a.qxs", 0, false},
                        Fall{"/d/a.sta", 0, false}, Fall{"/d/a.lt1", 2, true},
                        Fall{"/d/a.LT2", 2, true}, Fall{"/d/a.lt3", 2, true},
                        Fall{"/d/a.lt5", 2, true}, Fall{"/d/a.DRU", 2, false},
                        Fall{"/d/a.qxp", 2, false}, Fall{"/d/a.txt", 0, false},
                        Fall{"/d/ohne", 0, false}}) {
    // Starts from the opposite of the expected value, so a window that leaves the flag alone
    // fails.
    Lpt().LptProtokollKopf = !f.kopf;
    EXPECT_EQ(Zeigen(f.name,
                     [&](F& w) {
                       EXPECT_EQ(w.caption(), "Quorvane Drucker- Optionen");
                       EXPECT_EQ(Gewaehlt(w), f.wahl) << f.name;
                       EXPECT_EQ(w.LptOptDateiname.caption(), f.name);
                       EXPECT_EQ(w.LptOptSeitStart.text(), "1");
                       EXPECT_EQ(w.LptOptFontText.fontName(), "Courier");
                       EXPECT_EQ(w.LptOptFontText.fontSize(), 10);
                       ui::user::key(w.LptOptSeitStart, ui::key::Return);  // Enter = OK
                     }),
              0);
    EXPECT_EQ(Lpt().LptProtokollKopf, f.kopf) << f.name;
    // OK stores the font shown even though no font dialog was opened.
    ASSERT_TRUE(Lpt().LptSchrift.has_value());
    EXPECT_EQ(Lpt().LptSchrift->name, "Courier");
  }
}

TEST_F(Druckoptionen, FensterMittigUndNameGekuerzt) {
  // 1 + 70 + 10 = 81 characters. The label keeps the last 57, which are 47 times "d" and
  // "/datei.txt", and with the three dots shows 60.
  const std::string lang = "/" + std::string(70, 'd') + "/datei.txt";
  Zeigen(lang, [&](F& w) {
    // The main window lies at (0, 0), so centring needs no offset.
    EXPECT_EQ(w.left(), (12000 - w.width()) / 2);
    EXPECT_EQ(w.top(), (9000 - w.height()) / 2);
    EXPECT_EQ(w.LptOptDateiname.caption(), "..." + lang.substr(lang.size() - 57));
    ui::user::click(w.LptOptWahlAbb);
  });
}

TEST_F(Druckoptionen, ErmittelnNachInhalt) {
  // Each file's content contradicts its extension, so the switch shows: ".txt" preselects 0 but
  // the form feed leads to 2, ".dru" preselects 2 but without a form feed it becomes 0.
  const std::string mit = Datei("mit.txt", "a\r\nb\r\nletzte\f");
  const std::string ohne = Datei("ohne.dru", "a\r\nb\r\n");
  Zeigen(mit, [](F& w) {
    EXPECT_EQ(Gewaehlt(w), 0);
    // Option 3 works like a command: the click looks into the file, selects 0 or 2 and does not
    // stay selected itself.
    ui::user::click(w.LptOptSteuerzeichen(3));
    EXPECT_EQ(Gewaehlt(w), 2);
    EXPECT_FALSE(w.LptOptSteuerzeichen(3).value());
    ui::user::click(w.LptOptWahlAbb);
  });
  Zeigen(ohne, [](F& w) {
    EXPECT_EQ(Gewaehlt(w), 2);
    ui::user::click(w.LptOptSteuerzeichen(3));
    EXPECT_EQ(Gewaehlt(w), 0);
    ui::user::click(w.LptOptWahlAbb);
  });
}

TEST_F(Druckoptionen, StartseiteSofortUndBeimAbbruchZurueck) {
  Lpt().LptStartseite = 3;
  // Every change to a number sets the start page at once. A text that is no
  // number ("1O", "1.2.3") or nothing is not taken: OK refuses it naming the
  // box, which keeps text and focus, and the window stays.
  EXPECT_EQ(Zeigen("/d/a.kor",
                   [this](F& w) {
                     // Opening has already replaced the 3 by the 1 shown in the box; the old value
                     // matters only for a cancel.
                     EXPECT_EQ(Lpt().LptStartseite, 1);
                     Ueberschreiben(w.LptOptSeitStart, "7");
                     EXPECT_EQ(Lpt().LptStartseite, 7);
                     for (const char* text : {"1O", "1.2.3", ""}) {
                       SCOPED_TRACE(text);
                       Ueberschreiben(w.LptOptSeitStart, text);
                       // The answer must be queued before the click, since the message appears
                       // during it.
                       h->answerMessage(kMeldungOK,
                                        *text ? std::string("Start Seitenzähler: \"") + text +
                                                    "\" ist keine Zahl !"
                                              : "Start Seitenzähler: es ist keine Zahl eingegeben !");
                       ui::user::click(w.LptOptWahlOk);
                       // Ends the action here if the window has closed, because the checks below
                       // use its controls.
                       ASSERT_TRUE(w.isLoaded());
                       EXPECT_EQ(w.activeControl(), &w.LptOptSeitStart);
                       EXPECT_EQ(w.LptOptSeitStart.text(), text);
                     }
                     Ueberschreiben(w.LptOptSeitStart, "12");
                     ui::user::click(w.LptOptWahlOk);
                   }),
            0);
  EXPECT_TRUE(h->scriptDone());
  EXPECT_EQ(Lpt().LptStartseite, 12);

  // Cancelling (button, Esc, frame) gives back the start page of before.
  const std::vector<std::function<void(F&)>> abbrueche{
      [](F& w) { ui::user::click(w.LptOptWahlAbb); },
      [](F& w) { ui::user::key(w.LptOptSeitStart, ui::key::Escape); },
      [](F& w) { ui::user::closeByFrame(w); },
  };
  for (const auto& abbruch : abbrueche) {
    Lpt().LptStartseite = 4;
    EXPECT_EQ(Zeigen("/d/a.kor",
                     [&](F& w) {
                       // The decimal comma is accepted, and the start page can hold a fraction.
                       // The 7.5 is already in the state when the cancel comes, so the 4 below
                       // proves a real restore.
                       Ueberschreiben(w.LptOptSeitStart, "7,5");
                       EXPECT_EQ(Lpt().LptStartseite, 7.5);
                       abbruch(w);
                       EXPECT_FALSE(w.isLoaded());
                     }),
              -1);
    EXPECT_EQ(Lpt().LptStartseite, 4);
    EXPECT_EQ(Dialog().DialogErgebnis, Wert(-1));
  }
}

TEST_F(Druckoptionen, ZeichensatzMitVorschau) {
  Lpt().LptDruckDateiname = "/d/a.txt";
  // The steps are queued in the order they are met: the options window, then inside it a font
  // dialog answered and a second one cancelled.
  h->expectModal<F>([](F& w) {
    ui::user::click(w.LptOptFont);
    EXPECT_EQ(w.LptOptFontText.fontName(), "DejaVu Sans");
    EXPECT_EQ(w.LptOptFontText.fontSize(), 14);
    EXPECT_TRUE(w.LptOptFontText.fontBold());
    EXPECT_TRUE(w.LptOptFontText.fontItalic());
    ui::user::click(w.LptOptFont);  // cancelled: nothing changes
    EXPECT_EQ(w.LptOptFontText.fontName(), "DejaVu Sans");
    ui::user::click(w.LptOptWahlOk);
  });
  h->answerFont([](Schriftdialog& d) {
    d.name = "DejaVu Sans";
    d.groesse = 14;
    d.fett = true;
    d.kursiv = true;
  });
  h->cancelFont();
  EXPECT_EQ(LptOptionenDialog(), 0);
  ASSERT_EQ(h->fontRequests().size(), 2u);
  EXPECT_EQ(h->fontRequests()[0].name, "Courier");
  EXPECT_EQ(h->fontRequests()[0].groesse, 10);
  EXPECT_EQ(h->fontRequests()[0].flags, 65795);
  // The second font dialog starts from the font just chosen, although OK has not confirmed it yet.
  EXPECT_EQ(h->fontRequests()[1].name, "DejaVu Sans");
  ASSERT_TRUE(Lpt().LptSchrift.has_value());
  EXPECT_EQ(Lpt().LptSchrift->name, "DejaVu Sans");
  // Bold is stored as weight 700.
  EXPECT_EQ(Lpt().LptSchrift->gewicht, 700);

  // The next opening shows Courier 10 again; the confirmed font stays until OK.
  Zeigen("/d/a.txt", [](F& w) {
    EXPECT_EQ(w.LptOptFontText.fontName(), "Courier");
    ui::user::click(w.LptOptWahlAbb);
  });
  EXPECT_EQ(Lpt().LptSchrift->name, "DejaVu Sans");
}

TEST_F(Druckoptionen, TextDateiDurchDenDruckerdialog) {
  const std::string datei = Datei("notiz.txt", "eins\r\nzwei\r\n");
  // The test keeps its own hold on the recording device, so the pages can be read after printing.
  auto geraet = std::make_shared<AufzeichnungsDruckgeraet>();
  // One run passes three dialogs in this order: file, options, printer.
  h->answerFile({datei});
  h->expectModal<F>([](F& w) { ui::user::click(w.LptOptWahlOk); });
  h->answerPrinter(geraet);
  Dateidialog dialog;
  ASSERT_EQ(LptDateiDrucken(20, dialog), 0);
  ASSERT_EQ(h->printerRequests().size(), 1u);
  EXPECT_EQ(h->printerRequests()[0].flags, 323);
  ASSERT_EQ(geraet->Seiten().size(), 1u);
  EXPECT_EQ(geraet->Seiten()[0][3].text, "eins");
  // 10 points * 600 / 72 = 83.33, rounded to 83.
  EXPECT_EQ(geraet->Seiten()[0][3].schrift.hoehe, 83);  // Courier 10 points at 600 dpi

  // The printer dialog cancelled: nothing printed.
  h->answerFile({datei});
  h->expectModal<F>([](F& w) { ui::user::click(w.LptOptWahlOk); });
  h->cancelPrinter();
  EXPECT_EQ(LptDateiDrucken(20, dialog), -1);
  // Still the one document of the first run: file and options were confirmed again, but the
  // cancelled printer dialog ends the run with -1 before anything reaches the device.
  EXPECT_EQ(geraet->Dokumente(), 1);
}

}  // namespace
