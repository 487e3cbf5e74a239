// The three-choice, value-entry and choice windows worked through their
// drivers as a user does.
#include <optional>
#include <string>

#include "DialogTestHilfe.h"
#include "shell/DialmkForm.h"
#include "shell/DialmuForm.h"
#include "shell/DialogForm.h"

namespace {

using DreiwahlTest = DialogTest;

// The caption shows a file name whole up to 50 characters. A longer one is cut from the front to
// its last 50, with three dots set before them, so the end of the path with the extension stays
// readable.
TEST_F(DreiwahlTest, DateinameAbgekuerztAbFuenfzigZeichen) {
  const std::string fuenfzig = "/daten/" + std::string(39, 'x') + ".kor";  // 7 + 39 + 4
  ASSERT_EQ(fuenfzig.size(), 50u);
  const std::string einundfuenfzig = "/" + fuenfzig;
  std::string gezeigt;
  // The handler runs inside the driver's call, while the window is open, so the caption is copied
  // into gezeigt for the checks that follow the call. Each driver call opens one window and needs
  // its own expectModal.
  auto merken = [&](QxDialogForm& f) {
    gezeigt = f.Dialog_Meldung2.caption();
    EXPECT_EQ(f.Dialog_Meldung3.caption(), "Datei schon vorhanden:");
    ui::user::key(f.Dialog_Wahlfeld1, ui::key::Return);
  };
  h->expectModal<QxDialogForm>(merken);
  EXPECT_EQ(DialogDateiVorhandenAbfragen(fuenfzig), 0);  // the store's name, served here
  EXPECT_EQ(gezeigt, fuenfzig);
  h->expectModal<QxDialogForm>(merken);
  // With 51 characters the added leading slash is dropped and the 50 characters of the first name
  // remain. The caption is therefore 3 + 50 = 53 characters long.
  DialogDateiVorhandenAbfragen(einundfuenfzig);
  EXPECT_EQ(gezeigt, "..." + fuenfzig);
  // Umlauts count as one character each.
  const std::string umlaute = std::string(47, 'a') + "äöü";
  // In UTF-8 the three umlauts take two bytes each, so this name has 53 bytes but 50 characters. A
  // limit counted in bytes would shorten it here.
  h->expectModal<QxDialogForm>(merken);
  DialogDateiVorhandenAbfragen(umlaute);
  EXPECT_EQ(gezeigt, umlaute);
}

// Keys and buttons of the three drivers: Enter right after opening, Esc,
// the buttons, the frame.
TEST_F(DreiwahlTest, AntwortenDerDrei) {
  enum Treiber { Datei, Weiter, Orientierung };
  struct Fall {
    Treiber treiber;
    const char* geste;
    int antwort;
  };
  // Closing by the frame gives -1 for all three drivers, but Esc does not mean the same
  // everywhere: -1 for the file question, 1 for the two point questions. The drivers' callers
  // depend on these numbers, so a change to the shared window must keep each row.
  const Fall faelle[] = {
      {Datei, "Enter", 0},        {Datei, "Esc", -1},         {Datei, "Knopf2", 1},
      {Datei, "Rahmen", -1},      {Weiter, "Enter", 0},       {Weiter, "Esc", 1},
      {Weiter, "Rahmen", -1},     {Orientierung, "Enter", 0}, {Orientierung, "Esc", 1},
      {Orientierung, "Knopf3", -1}, {Orientierung, "Rahmen", -1},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::to_string(fall.treiber) + " " + fall.geste);
    // The window and its drivers share DialogErgebnis. With 1 left in it, a driver that did not
    // reset it would answer 1 in the "Rahmen" rows, where no button sets a new answer and -1 is
    // due.
    Dialog().DialogErgebnis = Wert(1);  // a stale answer of an earlier dialog
    h->expectModal<QxDialogForm>([&](QxDialogForm& f) {
      EXPECT_TRUE(f.Dialog_Wahlfeld1.hasFocus());
      // The third button is hidden only for the Weiter question, which is why the table has no
      // "Knopf3" row for it.
      EXPECT_EQ(f.Dialog_Wahlfeld3.visible(), fall.treiber != Weiter);
      std::string g = fall.geste;
      if (g == "Enter") ui::user::key(f.Dialog_Wahlfeld1, ui::key::Return);
      if (g == "Esc") ui::user::key(f.Dialog_Wahlfeld1, ui::key::Escape);
      if (g == "Knopf2") ui::user::click(f.Dialog_Wahlfeld2);
      if (g == "Knopf3") ui::user::click(f.Dialog_Wahlfeld3);
      if (g == "Rahmen") ui::user::closeByFrame(f);
    });
    // Two drivers return an int, while the Orientierung driver returns a Wert. Its number is taken
    // out and cast so that the three branches have one type.
    int r = fall.treiber == Datei    ? DialogDateiVorhandenAbfragen("a.kor")
            : fall.treiber == Weiter ? DialogPunktVorhandenWeiterAbfragen(Wert(4711))
                                     : static_cast<int>(
                                           DialogPunktVorhandenOrientierungAbfragen(Wert(4711))
                                               .zahl());
    EXPECT_EQ(r, fall.antwort);
  }
}

// The dialog is centred on the size stored in Mdi(): 12000 / 2 = 6000 across and 9000 / 2 = 4500
// down. The vertical check allows a difference of 1 because half of an odd height is no whole
// number.
TEST_F(DreiwahlTest, PunktnummerUndZentrierung) {
  Mdi().MDIBreite = 12000;
  Mdi().MDIHoehe = 9000;
  h->expectModal<QxDialogForm>([](QxDialogForm& f) {
    EXPECT_EQ(f.Dialog_Meldung2.caption(), "    4711");  // 8 characters, right-aligned
    EXPECT_EQ(f.left() + f.width() / 2, 6000);
    EXPECT_NEAR(f.top() + f.height() / 2.0, 4500, 1);
    ui::user::click(f.Dialog_Wahlfeld1);
  });
  DialogPunktVorhandenWeiterAbfragen(Wert(4711));
  // A main window smaller than the dialog leaves the position as it was.
  Mdi().MDIBreite = 1000;
  Mdi().MDIHoehe = 1000;
  h->expectModal<QxDialogForm>([](QxDialogForm& f) {
    EXPECT_EQ(f.left(), 0);
    EXPECT_EQ(f.top(), 0);
    EXPECT_EQ(f.Dialog_Meldung2.caption(), "4711");  // not filled to a width
    ui::user::click(f.Dialog_Wahlfeld2);
  });
  // This driver returns a Wert, not an int, so the second button's answer is compared with
  // Wert(1).
  EXPECT_EQ(DialogPunktVorhandenOrientierungAbfragen(Wert(4711)), Wert(1));
}

// The inner call comes while the question is still open. It must return an empty Wert at once and
// open no second window, as only one is scripted. The outer question is not disturbed by it and
// still delivers 0 for its first button.
TEST_F(DreiwahlTest, OrientierungNichtZweimal) {
  h->expectModal<QxDialogForm>([](QxDialogForm& f) {
    EXPECT_TRUE(DialogPunktVorhandenOrientierungAbfragen(Wert(5)).istLeer());
    ui::user::click(f.Dialog_Wahlfeld1);
  });
  EXPECT_EQ(DialogPunktVorhandenOrientierungAbfragen(Wert(5)), Wert(0));
}

// --- value-entry window ------------------------------------------------------

using WertTest = DialogTest;

// Decimals codes: a number field (code 0 or another code) takes only a
// number as a whole; a text that is no number, or nothing, is refused at
// "OK" naming the field by its label, which keeps the text and the focus,
// and the window stays (here then cancelled). Code -1 takes any text.
TEST_F(WertTest, DezimalenCodes) {
  struct Fall {
    const char* getippt;
    int code;
    std::optional<Wert> erwartet;  // none: refused
    const char* meldung;
  };
  // Code 0 rounds down to a whole number and does not just cut off the decimals: 12.7 becomes 12,
  // but -3.2 becomes -4. Comma and point both serve as decimal sign, and blanks around a number
  // are ignored. With code -1 the text comes back unchanged, so "12,7" stays a string, and an
  // empty entry is allowed. "12O5" contains the letter O, not a zero.
  const Fall faelle[] = {
      {"12,7", 0, Wert(12.0), ""},
      {"12,7", 3, Wert(12.7), ""},
      {"12,7", -1, Wert("12,7"), ""},
      {"-3.2", 0, Wert(-4.0), ""},
      {" 5 ", 3, Wert(5.0), ""},
      {"", -1, Wert(""), ""},
      {"12O5", -1, Wert("12O5"), ""},
      {"", 0, std::nullopt, "Max.versch.: es ist keine Zahl eingegeben !"},
      {"", 3, std::nullopt, "Max.versch.: es ist keine Zahl eingegeben !"},
      {"12O5", 3, std::nullopt, "Max.versch.: \"12O5\" ist keine Zahl !"},
      {"1.2.3", 0, std::nullopt, "Max.versch.: \"1.2.3\" ist keine Zahl !"},
      {"-4.500.000", 3, std::nullopt, "Max.versch.: \"-4.500.000\" ist keine Zahl !"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::string(fall.getippt) + " code " + std::to_string(fall.code));
    h->expectModal<QxDialmkForm>([&](QxDialmkForm& f) {
      EXPECT_EQ(f.caption(), "Schwelle");
      EXPECT_EQ(f.Dialmk_Meldung(1).caption(), "Max.versch.");
      EXPECT_FALSE(f.Dialmk_Wert(2).visible());
      EXPECT_TRUE(f.Dialmk_Wert(0).hasFocus());
      EXPECT_EQ(f.Dialmk_Wert(0).text(), "0.5");  // the default in its text form
      Ueberschreiben(f.Dialmk_Wert(1), fall.getippt);
      // The answer to the message box has to be queued before the click, because the box appears
      // while the click on OK is still being handled.
      if (!fall.erwartet) h->answerMessage(kMeldungOK, fall.meldung);
      ui::user::click(f.Dialog_Wahlfeld1);
      // An accepted entry closes the window, so the checks below apply only to a refused one,
      // which must stay open until it is cancelled.
      if (fall.erwartet) return;
      ASSERT_TRUE(f.isLoaded());
      EXPECT_EQ(f.activeControl(), &f.Dialmk_Wert(1));
      EXPECT_EQ(f.Dialmk_Wert(1).text(), fall.getippt);
      ui::user::click(f.Dialog_Wahlfeld2);
    });
    Wert w1, w2;
    // The first field has the fixed code 3 and a valid default. Only the second field gets the
    // code under test, so a refusal can come from that field alone.
    int r = DialogZweiWerteAbfragen("Schwelle", "fs:", Wert(0.5), w1, 3, "Max.versch.", Wert(1),
                                    w2, fall.code);
    EXPECT_TRUE(h->scriptDone());
    if (!fall.erwartet) {
      EXPECT_EQ(r, -1);
      continue;
    }
    EXPECT_EQ(r, 2);  // OK with the hidden second option selected
    EXPECT_EQ(w2, *fall.erwartet);
    EXPECT_EQ(w1, Wert(0.5));
  }
}

// The one-value drivers with a decimals code hand back a number, and refuse
// a text that is no number as the others do.
TEST_F(WertTest, EinWertMitDezimalenCode) {
  // The refused text leaves the window open for a second try, and "0,05" then comes back as the
  // number 0.05. The answer is 1 because the first option was clicked; without that click it would
  // be 2.
  h->expectModal<QxDialmkForm>([&](QxDialmkForm& f) {
    Ueberschreiben(f.Dialmk_Wert(0), "0.0O5");
    h->answerMessage(kMeldungOK, "fs: \"0.0O5\" ist keine Zahl !");
    ui::user::click(f.Dialog_Wahlfeld1);
    ASSERT_TRUE(f.isLoaded());
    Ueberschreiben(f.Dialmk_Wert(0), "0,05");
    ui::user::click(f.Dialmk_Option(0));
    ui::user::click(f.Dialog_Wahlfeld1);
  });
  Wert w;
  EXPECT_EQ(DialogWertMitOptionAbfragen("Quasi", "fs:", Wert("0.010"), w, "Mit", "Ohne", 3), 1);
  EXPECT_EQ(w, Wert(0.05));
  // The message sets one colon after the label, whether or not the label brings its own: "fs:"
  // above and "Delta H" here both appear with a single colon.
  h->expectModal<QxDialmkForm>([&](QxDialmkForm& f) {
    Ueberschreiben(f.Dialmk_Wert(0), "");
    h->answerMessage(kMeldungOK, "Delta H: es ist keine Zahl eingegeben !");
    ui::user::click(f.Dialog_Wahlfeld1);
    ASSERT_TRUE(f.isLoaded());
    Ueberschreiben(f.Dialmk_Wert(0), "-1.25");
    ui::user::click(f.Dialog_Wahlfeld1);
  });
  EXPECT_EQ(DialogWertAbfragen("Additionskonstante", "Delta H", Wert("0"), w, 3), 2);
  EXPECT_EQ(w, Wert(-1.25));
}

// Enter moves the focus to the next control: from the last value field to the options if they are
// shown, otherwise to OK. Only Enter on the focused OK button confirms.
TEST_F(WertTest, EnterWandertDurchDieFelder) {
  h->expectModal<QxDialmkForm>([](QxDialmkForm& f) {
    EXPECT_EQ(f.width(), 4400);
    ui::user::key(f.Dialmk_Wert(0), ui::key::Return);
    EXPECT_TRUE(f.Dialog_Wahlfeld1.hasFocus());
    EXPECT_TRUE(f.isLoaded()) << "Enter never confirms from a field";
    ui::user::key(f.Dialog_Wahlfeld1, ui::key::Return);  // Enter on the focused OK
  });
  Wert w;
  // Called without a decimals code, the driver hands back the text as it stands, here the string
  // "0" and not a number.
  EXPECT_EQ(DialogWertAbfragen("Delta H", "Delta H", Wert("0"), w), 2);
  EXPECT_EQ(w, Wert("0"));

  h->expectModal<QxDialmkForm>([](QxDialmkForm& f) {
    EXPECT_EQ(f.Dialmk_Option(0).caption(), "Mit Einzelpunkten");
    ui::user::key(f.Dialmk_Wert(0), ui::key::Return);
    EXPECT_TRUE(f.Dialmk_Option(0).hasFocus());
    EXPECT_FALSE(f.Dialmk_Option(0).value()) << "the focus alone selects nothing";
    ui::user::click(f.Dialog_Wahlfeld1);
  });
  // Enter has moved the focus to the first option without selecting it, so OK answers 2 for the
  // second one. The next window clicks the first option and gets 1.
  EXPECT_EQ(DialogWertMitOptionAbfragen("Quasi", "fs:", Wert(0.02), w, "Mit Einzelpunkten",
                                        "Ohne Einzelpunkte"),
            2);
  h->expectModal<QxDialmkForm>([](QxDialmkForm& f) {
    ui::user::click(f.Dialmk_Option(0));
    ui::user::click(f.Dialog_Wahlfeld1);
  });
  EXPECT_EQ(DialogWertMitOptionAbfragen("Quasi", "fs:", Wert(0.02), w, "Mit Einzelpunkten",
                                        "Ohne Einzelpunkte"),
            1);

  h->expectModal<QxDialmkForm>([](QxDialmkForm& f) {
    EXPECT_EQ(f.width(), 5000);
    ui::user::key(f.Dialmk_Wert(0), ui::key::Return);
    EXPECT_TRUE(f.Dialmk_Wert(1).hasFocus());
    ui::user::key(f.Dialmk_Wert(1), ui::key::Return);
    EXPECT_TRUE(f.Dialmk_Wert(2).hasFocus());
    ui::user::key(f.Dialmk_Wert(2), ui::key::Return);
    EXPECT_TRUE(f.Dialog_Wahlfeld1.hasFocus());
    ui::user::key(f.Dialog_Wahlfeld1, ui::key::Escape);
  });
  Wert a, b, c;
  EXPECT_EQ(DialogDreiWerteAbfragen("T", "a", Wert(1), a, 3, "b", Wert(2), b, 3, "c", Wert(3), c,
                                    3),
            -1);
}

TEST_F(WertTest, AbbruchUndRahmenGebenMinusEins) {
  for (bool rahmen : {false, true}) {
    // 1 is a valid answer of this driver. If the stale value survived a cancel, the caller would
    // take the window for confirmed.
    Dialog().DialogErgebnis = Wert(1);  // stale
    h->expectModal<QxDialmkForm>([&](QxDialmkForm& f) {
      Ueberschreiben(f.Dialmk_Wert(0), "99");
      if (rahmen)
        ui::user::closeByFrame(f);
      else
        ui::user::key(f.Dialmk_Wert(0), ui::key::Escape);
    });
    Wert w;
    EXPECT_EQ(DialogWertAbfragen("T", "L", Wert(""), w), -1);
  }
}

TEST_F(WertTest, BreiteAmHauptfenster) {
  // The main window is held in a local variable so that it exists while both dialogs are placed.
  auto haupt = Hauptfenster();  // 12000 wide, tool bar 400, activated
  h->expectModal<QxDialmkForm>([](QxDialmkForm& f) {
    EXPECT_EQ(f.left(), 0);
    EXPECT_EQ(f.width(), 6000);
    EXPECT_EQ(f.top(), 800);
    ui::user::click(f.Dialog_Wahlfeld2);
  });
  // With the main window activated the dialog takes half of its width, 12000 / 2 = 6000, in place
  // of the driver's 4400.
  Wert w;
  DialogWertAbfragen("T", "L", Wert(""), w);
  Mdi().MDIAktiviert = 0;  // "VGA- Emulation": the driver's width stays
  h->expectModal<QxDialmkForm>([](QxDialmkForm& f) {
    EXPECT_EQ(f.width(), 4400);
    ui::user::click(f.Dialog_Wahlfeld2);
  });
  DialogWertAbfragen("T", "L", Wert(""), w);
}

// --- choice window -----------------------------------------------------------

using AuswahlTest = DialogTest;

// OK is usable as soon as this window opens, unlike in the general choice windows below: Enter
// confirms although no option has been clicked.
TEST_F(AuswahlTest, KoordinateneinheitSofortBestaetigt) {
  h->expectModal<QxDialmuForm>([](QxDialmuForm& f) {
    EXPECT_EQ(f.caption(), "Quorvane Dialog mit Auswahl");
    EXPECT_EQ(f.DialmuOption(2).caption(), "Koordinaten in [mm] / 100");
    ui::user::key(f.DialmuOption(0), ui::key::Return);
  });
  EXPECT_EQ(DialogKoordinateneinheitAbfragen(), 2);
}

// Until an option is chosen OK is disabled, so neither a click nor Enter can close the window, and
// the stale 2 cannot be returned as an answer. After the click on an option the same key confirms.
TEST_F(AuswahlTest, OkErstNachEinerWahl) {
  Dialog().DialogErgebnis = Wert(2);  // stale
  h->expectModal<QxDialmuForm>([](QxDialmuForm& f) {
    EXPECT_EQ(f.caption(), "Ellipsoid- Dimensionen");
    EXPECT_FALSE(f.DialmuWahlOk.enabled());
    EXPECT_FALSE(ui::user::click(f.DialmuWahlOk));
    ui::user::key(f.DialmuOption(0), ui::key::Return);  // default button is not usable yet
    EXPECT_TRUE(f.isLoaded());
    ui::user::click(f.DialmuOption(2));
    EXPECT_TRUE(f.DialmuWahlOk.enabled());
    ui::user::key(f.DialmuOption(2), ui::key::Return);
  });
  // The answer counts from one while the option index counts from zero, so DialmuOption(2) gives
  // 3.
  EXPECT_EQ(DialogAuswahlAbfragen("Ellipsoid- Dimensionen", "Bessel", "International", "Eingabe",
                                  0),
            3);
}

// The stale 2 is also the number the second option would give on OK. The expected -1 thus rules
// out both a leftover answer and a choice taken over without confirmation, first for the frame and
// then for Esc.
TEST_F(AuswahlTest, ZweiAlternativenUndRahmen) {
  Dialog().DialogErgebnis = Wert(2);  // stale
  h->expectModal<QxDialmuForm>([](QxDialmuForm& f) {
    EXPECT_FALSE(f.DialmuOption(2).visible());
    EXPECT_FALSE(ui::user::click(f.DialmuOption(2)));
    ui::user::click(f.DialmuOption(1));
    ui::user::closeByFrame(f);  // a choice is not committed without OK
  });
  EXPECT_EQ(DialogAuswahl2Abfragen("Ebene konforme Koordinaten", "GK", "UTM", 0), -1);
  h->expectModal<QxDialmuForm>([](QxDialmuForm& f) {
    ui::user::click(f.DialmuOption(1));
    ui::user::key(f.DialmuOption(1), ui::key::Escape);
  });
  EXPECT_EQ(DialogAuswahl2Abfragen("Ebene konforme Koordinaten", "GK", "UTM", 0), -1);
}

TEST_F(AuswahlTest, Breiten) {
  struct Fall {
    int breite;
    int fenster;  // -1: as designed
    int optionen;
  };
  // Zero or a negative width keeps the designed size. A positive width sets the window, and the
  // options widen with it from 3615 to 6490 at 7200, but do not shrink below their designed 3615
  // when the window is only 800 wide.
  for (Fall fall : {Fall{0, -1, 3615}, Fall{-5, -1, 3615}, Fall{800, 800, 3615},
                    Fall{7200, 7200, 6490}}) {
    SCOPED_TRACE(fall.breite);
    int entworfen = 0;
    h->expectModal<QxDialmuForm>([&](QxDialmuForm& f) {
      // The designed width is read from a newly loaded form, since the one on screen may already
      // have been resized by the driver.
      entworfen = ui::load<QxDialmuForm>()->designClientWidth();
      // A width given by the caller is the outer width including the frame, while the designed
      // 3915 is the client width. The two cases therefore compare different properties.
      if (fall.fenster > 0)
        EXPECT_EQ(f.width(), fall.fenster);
      else
        EXPECT_EQ(f.clientWidth(), 3915);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(f.DialmuOption(i).width(), fall.optionen);
      ui::user::click(f.DialmuWahlAbb);
    });
    DialogAuswahlAbfragen("T", "a", "b", "c", fall.breite);
    EXPECT_EQ(entworfen, 3915);
  }
}

}  // namespace
