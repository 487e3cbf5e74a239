// Event order of the window layer, as the windows rely on it: focus moves
// requested in handlers, consumed keys, queued keys, modal dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace {

using Log = std::vector<std::string>;

// A small window: three text fields, OK (default) and Abbruch (cancel),
// every event written to a log.
class ProbeForm : public ui::Form {
 public:
  ProbeForm() : ui::Form("ProbeForm", ui::FormKind::MdiChild) {
    setCaption("Probe");
    for (int i = 0; i < 3; ++i) {
      auto& t = add<ui::TextBox>("Feld", i);
      t.setTabIndex(i);
      felder.push_back(&t);
      std::string n = "Feld" + std::to_string(i);
      t.onGotFocus = [this, n] { log.push_back(n + ".GotFocus"); };
      t.onLostFocus = [this, n] { log.push_back(n + ".LostFocus"); };
      t.onKeyDown = [this, n, i](int& k, int) {
        log.push_back(n + ".KeyDown " + std::to_string(k));
        if (keyDown) keyDown(i, k);
      };
      t.onKeyPress = [this, n](int& k) { log.push_back(n + ".KeyPress " + std::to_string(k)); };
      t.onChange = [this, n] { log.push_back(n + ".Change"); };
    }
    ok = &add<ui::Button>("OK");
    ok->setTabIndex(3);
    ok->setDefault(true);
    ok->onClick = [this] {
      log.push_back("OK.Click");
      if (okClick) okClick();
    };
    ok->onGotFocus = [this] { log.push_back("OK.GotFocus"); };
    abbruch = &add<ui::Button>("Abbruch");
    abbruch->setTabIndex(4);
    abbruch->setCancel(true);
    abbruch->onClick = [this] { log.push_back("Abbruch.Click"); };
  }
  void onActivate() override { log.push_back("Form.Activate"); }
  void onQueryUnload(bool& cancel, ui::CloseReason r) override {
    log.push_back("Form.QueryUnload " + std::to_string(static_cast<int>(r)));
    cancel = abweisen;
  }
  void onUnload() override { log.push_back("Form.Unload"); }

  Log log;
  std::vector<ui::TextBox*> felder;
  ui::Button* ok = nullptr;
  ui::Button* abbruch = nullptr;
  std::function<void(int feld, int& key)> keyDown;
  std::function<void()> okClick;
  bool abweisen = false;
};

class DialogForm : public ui::Form {
 public:
  DialogForm() : ui::Form("DialogForm", ui::FormKind::Dialog) {
    setCaption("Quorvane Probe-Dialog");
    schliessen = &add<ui::Button>("Schliessen");
    schliessen->onClick = [this] { unload(); };
  }
  ui::Button* schliessen;
};

class EreignisfolgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h = &ui::installHeadless();
    f = ui::open<ProbeForm>();
    f->log.clear();
  }
  void TearDown() override { ui::unloadAll(); }
  ui::HeadlessBackend* h = nullptr;
  std::shared_ptr<ProbeForm> f;
};

TEST_F(EreignisfolgeTest, OeffnenGibtDemErstenFeldDenFokus) {
  ui::unloadAll();
  auto g = ui::open<ProbeForm>();
  EXPECT_EQ(g->log, (Log{"Form.Activate", "Feld0.GotFocus"}));
  EXPECT_EQ(g->activeControl(), g->felder[0]);
  // A second open brings the same window, no second instance.
  EXPECT_EQ(ui::open<ProbeForm>().get(), g.get());
}

// The table of the focus and key rules: each case sets up handlers, runs one
// user action, and compares the complete event log.
struct Fall {
  const char* name;
  std::function<void(ProbeForm&)> aufbau;
  std::function<void(ProbeForm&)> aktion;
  Log erwartet;
};

TEST_F(EreignisfolgeTest, FokusUndTastenRegeln) {
  std::vector<Fall> faelle = {
      {"Fokuswechsel im KeyDown kommt nach dem ganzen Tastendruck",
       [](ProbeForm& p) {
         p.keyDown = [&p](int feld, int& k) {
           if (feld == 0 && k == ui::key::Down) p.felder[1]->setFocus();
         };
       },
       [](ProbeForm& p) { ui::user::key(*p.felder[0], ui::key::Down); },
       {"Feld0.KeyDown 40", "Feld0.LostFocus", "Feld1.GotFocus"}},
      {"Zwei Anforderungen in Reihenfolge",
       [](ProbeForm& p) {
         p.keyDown = [&p](int feld, int& k) {
           if (feld == 0 && k == ui::key::Down) {
             p.felder[2]->setFocus();
             p.felder[1]->setFocus();
           }
         };
       },
       [](ProbeForm& p) { ui::user::key(*p.felder[0], ui::key::Down); },
       {"Feld0.KeyDown 40", "Feld0.LostFocus", "Feld2.GotFocus", "Feld2.LostFocus",
        "Feld1.GotFocus"}},
      {"Enter ohne Verbrauch klickt den Default-Knopf, kein KeyPress",
       [](ProbeForm&) {}, [](ProbeForm& p) { ui::user::key(*p.felder[0], ui::key::Return); },
       {"Feld0.KeyDown 13", "OK.Click"}},
      {"Verbrauchtes Enter: kein Default-Knopf, KeyPress kommt trotzdem",
       [](ProbeForm& p) { p.keyDown = [](int, int& k) { k = 0; }; },
       [](ProbeForm& p) { ui::user::key(*p.felder[0], ui::key::Return); },
       {"Feld0.KeyDown 13", "Feld0.KeyPress 13"}},
      {"Verbrauchtes Zeichen erreicht KeyPress und wird getippt",
       [](ProbeForm& p) { p.keyDown = [](int, int& k) { k = 0; }; },
       [](ProbeForm& p) { ui::user::type(*p.felder[0], "a"); },
       {"Feld0.KeyDown 65", "Feld0.KeyPress 97", "Feld0.Change"}},
      {"Esc klickt den Abbruch-Knopf",
       [](ProbeForm&) {}, [](ProbeForm& p) { ui::user::key(*p.felder[1], ui::key::Escape); },
       {"Feld0.LostFocus", "Feld1.GotFocus", "Feld1.KeyDown 27", "Abbruch.Click"}},
      {"Gesendetes Enter kommt nach dem angeforderten Fokuswechsel",
       [](ProbeForm& p) {
         p.okClick = [&p] {
           ui::sendKeys("{ENTER}");  // requested first, delivered after the focus move
           p.felder[2]->setFocus();
         };
         p.keyDown = [](int feld, int& k) {
           if (feld == 2) k = 0;
         };
       },
       [](ProbeForm& p) { ui::user::click(*p.ok); },
       {"Feld0.LostFocus", "OK.GotFocus", "OK.Click", "Feld2.GotFocus", "Feld2.KeyDown 13",
        "Feld2.KeyPress 13"}},
      {"Tab geht zum nächsten Feld der Tab-Reihenfolge",
       [](ProbeForm&) {}, [](ProbeForm& p) { ui::user::key(*p.felder[0], ui::key::Tab); },
       {"Feld0.KeyDown 9", "Feld0.LostFocus", "Feld1.GotFocus"}},
  };
  for (auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ui::unloadAll();
    auto p = ui::open<ProbeForm>();
    p->log.clear();
    fall.aufbau(*p);
    fall.aktion(*p);
    EXPECT_EQ(p->log, fall.erwartet);
  }
}

TEST_F(EreignisfolgeTest, GetipptesZeichenFolgtDemFokus) {
  // "1" in field 0 moves the focus to field 1 (a field of one character):
  // the next character goes to field 1, as on a keyboard.
  f->felder[0]->onChange = [this] {
    if (f->felder[0]->length() == 1) f->felder[1]->setFocus();
  };
  ui::user::type(*f->felder[0], "12ä");
  EXPECT_EQ(f->felder[0]->text(), "1");
  EXPECT_EQ(f->felder[1]->text(), "2ä");
  EXPECT_EQ(f->felder[1]->selStart(), 2);
}

TEST_F(EreignisfolgeTest, ModalerDialogBlockiertDenOeffner) {
  f->okClick = [this] {
    f->log.push_back("vor Dialog");
    ui::load<DialogForm>()->showModal();
    f->log.push_back("nach Dialog");
  };
  h->expectModal<DialogForm>([this](DialogForm& d) {
    f->log.push_back("im Dialog");
    EXPECT_FALSE(ui::user::click(*f->felder[1])) << "opener must not take input";
    ui::user::click(*d.schliessen);
  });
  ui::user::click(*f->ok);
  // The dialog is the window's own: closing it does not activate the window
  // again (it never stopped being the active one for the user).
  EXPECT_EQ(f->log, (Log{"Feld0.LostFocus", "OK.GotFocus", "OK.Click", "vor Dialog", "im Dialog",
                         "nach Dialog"}));
  EXPECT_EQ(ui::activeForm(), f.get());
  EXPECT_EQ(ui::find<DialogForm>(), nullptr);
  EXPECT_TRUE(h->scriptDone());
  EXPECT_EQ(h->modalCaptions(), std::vector<std::string>{"Quorvane Probe-Dialog"});
}

TEST_F(EreignisfolgeTest, NichtErwarteteDialogeSindFehler) {
  try {
    ui::load<DialogForm>()->showModal();
    FAIL() << "no failure";
  } catch (const ui::ScriptFailure& e) {
    EXPECT_NE(std::string(e.what()).find("Quorvane Probe-Dialog"), std::string::npos);
  }
  EXPECT_EQ(ui::find<DialogForm>(), nullptr);  // closed after the failure
  try {
    ui::messageBox("Erste Zeile\rZweite Zeile", MeldungsKnoepfe::JaNein);
    FAIL() << "no failure";
  } catch (const ui::ScriptFailure& e) {
    EXPECT_NE(std::string(e.what()).find("Erste Zeile|Zweite Zeile"), std::string::npos);
  }
  // The store's messages go through the same script.
  h->answerMessage(kMeldungNein, "Speichern");
  EXPECT_EQ(Meldung("Speichern ?", MeldungsKnoepfe::JaNein), kMeldungNein);
  EXPECT_EQ(h->failures().size(), 2u);
}

// A failure inside a scripted dialog's action (here an unscripted message
// box) reaches the test, and the dialog is closed all the same.
TEST_F(EreignisfolgeTest, FehlerImDialogSchliesstIhn) {
  h->expectModal<DialogForm>([](DialogForm&) { ui::messageBox("Unerwartet"); });
  EXPECT_THROW(ui::load<DialogForm>()->showModal(), ui::ScriptFailure);
  EXPECT_EQ(ui::find<DialogForm>(), nullptr);
  EXPECT_EQ(ui::modalForm(), nullptr);
  ASSERT_EQ(h->failures().size(), 1u);
  EXPECT_NE(h->failures()[0].find("Unerwartet"), std::string::npos);
}

TEST_F(EreignisfolgeTest, SchliessenPerRahmenMitAbweisung) {
  f->abweisen = true;
  EXPECT_FALSE(ui::user::closeByFrame(*f));
  EXPECT_TRUE(f->isLoaded());
  f->abweisen = false;
  EXPECT_TRUE(ui::user::closeByFrame(*f));
  EXPECT_EQ(f->log, (Log{"Form.QueryUnload 0", "Form.QueryUnload 0", "Form.Unload"}));
  EXPECT_EQ(ui::find<ProbeForm>(), nullptr);
}

// Closing the main window: it asks first, then each child window (reason
// 4); a refusal anywhere leaves every window open; otherwise the children
// unload before the main window.
class HauptProbe : public ui::Form {
 public:
  HauptProbe() : ui::Form("HauptProbe", ui::FormKind::MdiParent) {}
  void onQueryUnload(bool& cancel, ui::CloseReason r) override {
    ziel->push_back("Haupt.QueryUnload " + std::to_string(static_cast<int>(r)));
    cancel = abweisen;
  }
  void onUnload() override { ziel->push_back("Haupt.Unload"); }
  Log* ziel = nullptr;
  bool abweisen = false;
};

TEST_F(EreignisfolgeTest, HauptfensterFragtVorDenKindern) {
  struct Fall {
    bool hauptAbweisen, kindAbweisen;
    Log erwartet;
  };
  const Fall faelle[] = {
      {true, false, {"Haupt.QueryUnload 0"}},
      {false, true, {"Haupt.QueryUnload 0", "Form.QueryUnload 4"}},
      {false, false, {"Haupt.QueryUnload 0", "Form.QueryUnload 4", "Form.Unload", "Haupt.Unload"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.erwartet.size());
    ui::unloadAll();
    auto haupt = ui::open<HauptProbe>();
    auto kind = ui::open<ProbeForm>();
    kind->log.clear();
    haupt->ziel = &kind->log;
    haupt->abweisen = fall.hauptAbweisen;
    kind->abweisen = fall.kindAbweisen;
    bool zu = ui::user::closeByFrame(*haupt);
    EXPECT_EQ(zu, !fall.hauptAbweisen && !fall.kindAbweisen);
    EXPECT_EQ(kind->log, fall.erwartet);
    EXPECT_EQ(haupt->isLoaded(), !zu);
    EXPECT_EQ(kind->isLoaded(), !zu);
  }
}

TEST_F(EreignisfolgeTest, GesperrteKnoepfeNehmenKeineEingabe) {
  f->ok->setEnabled(false);
  EXPECT_FALSE(ui::user::click(*f->ok));
  // Enter finds no usable default button and reaches KeyPress.
  f->log.clear();
  ui::user::key(*f->felder[0], ui::key::Return);
  EXPECT_EQ(f->log, (Log{"Feld0.KeyDown 13", "Feld0.KeyPress 13"}));
  // During a long work only controls active during work take input.
  ui::LongWork arbeit;
  f->abbruch->setActiveDuringWork(true);
  EXPECT_FALSE(ui::user::type(*f->felder[0], "x"));
  EXPECT_TRUE(ui::user::click(*f->abbruch));
}

class GitterForm : public ui::Form {
 public:
  GitterForm() : ui::Form("GitterForm", ui::FormKind::MdiChild) {
    g = &add<ui::Grid>("Gitter");
    g->setCols(4);
    g->setRows(6);
    g->onRowColChange = [this] {
      log.push_back("RowColChange " + std::to_string(g->row()) + "," + std::to_string(g->col()));
    };
    g->onMouseDown = [this](int, int, double, double) {
      log.push_back("MouseDown " + std::to_string(g->mouseRow()) + "," +
                    std::to_string(g->mouseCol()));
      g->setCol(1);  // put the cursor back into the input column
    };
  }
  ui::Grid* g;
  Log log;
};

TEST_F(EreignisfolgeTest, GitterZelleWechselt) {
  auto p = ui::open<GitterForm>();
  p->g->setRow(3);  // from code: the event fires as well
  ui::user::clickCell(*p->g, 4, 2);
  EXPECT_EQ(p->log, (Log{"RowColChange 3,1", "RowColChange 4,2", "MouseDown 4,2",
                         "RowColChange 4,1"}));
  // Keys the grid handler leaves move the cell; cleared keys do not.
  p->log.clear();
  ui::user::key(*p->g, ui::key::Down);
  p->g->onKeyDown = [](int& k, int) { k = 0; };
  ui::user::key(*p->g, ui::key::Down);
  EXPECT_EQ(p->log, (Log{"RowColChange 5,1"}));
  EXPECT_THROW(p->g->setRow(6), std::out_of_range);
}

}  // namespace

namespace {
// Windows that write their Activate and Deactivate into one shared log; a
// click on "Dialog" shows the modal dialog.
Log wechselLog;
template <int N>
class Wechselform : public ui::Form {
 public:
  Wechselform() : ui::Form("Wechselform" + std::to_string(N), ui::FormKind::MdiChild) {
    dialog = &add<ui::Button>("Dialog");
    dialog->onClick = [this] {
      wechselLog.push_back(name() + " vor Dialog");
      ui::load<DialogForm>()->showModal();
      wechselLog.push_back(name() + " nach Dialog");
    };
    feld = &add<ui::TextBox>("Feld");
  }
  void onActivate() override { wechselLog.push_back(name() + ".Activate"); }
  void onDeactivate() override { wechselLog.push_back(name() + ".Deactivate"); }
  ui::Button* dialog = nullptr;
  ui::TextBox* feld = nullptr;
};
}  // namespace

// Activate and Deactivate belong to the user's moves between windows; a
// window's own modal dialog is none: the window gets neither when the dialog
// opens and closes, and it is the active window again afterwards.
TEST_F(EreignisfolgeTest, EigenerDialogAktiviertDasFensterNichtNeu) {
  ui::unloadAll();
  auto a = ui::open<Wechselform<1>>();
  auto b = ui::open<Wechselform<2>>();
  ui::user::activateForm(*a);
  wechselLog.clear();
  h->expectModal<DialogForm>([](DialogForm& d) { ui::user::click(*d.schliessen); });
  ui::user::click(*a->dialog);
  EXPECT_EQ(wechselLog, (Log{"Wechselform1 vor Dialog", "Wechselform1 nach Dialog"}));
  EXPECT_EQ(ui::activeForm(), a.get());
  EXPECT_EQ(ui::modalForm(), nullptr);
  // The user moves to the other window and back: both events, each time.
  wechselLog.clear();
  ui::user::focus(*b->feld);
  ui::user::focus(*a->feld);
  EXPECT_EQ(wechselLog, (Log{"Wechselform1.Deactivate", "Wechselform2.Activate",
                             "Wechselform2.Deactivate", "Wechselform1.Activate"}));
  EXPECT_TRUE(h->scriptDone());
}

// Another window activated while the dialog was open (by the program): when
// the user comes back to the dialog and closes it, the window that opened it
// is the active one again without Activate (it never lost it); when the
// dialog is closed while the other window is active, the opener gets
// Activate again once the dialog is gone.
TEST_F(EreignisfolgeTest, AndereFensterWaehrendDesDialogs) {
  struct Fall {
    const char* name;
    bool nutzerSchliesst;
    Log erwartet;
  };
  const std::vector<Fall> faelle = {
      {"der Benutzer schliesst den Dialog",
       true,
       {"Wechselform1 vor Dialog", "Wechselform2.Activate", "Wechselform2.Deactivate",
        "Wechselform1 nach Dialog"}},
      {"das Programm schliesst den Dialog",
       false,
       {"Wechselform1 vor Dialog", "Wechselform2.Activate", "Wechselform1 nach Dialog",
        "Wechselform2.Deactivate", "Wechselform1.Activate"}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ui::unloadAll();
    auto a = ui::open<Wechselform<1>>();
    auto b = ui::open<Wechselform<2>>();
    ui::user::activateForm(*a);
    wechselLog.clear();
    h->expectModal<DialogForm>([b, &fall](DialogForm& d) {
      b->show();
      if (fall.nutzerSchliesst)
        ui::user::click(*d.schliessen);
      else
        d.unload();
    });
    ui::user::click(*a->dialog);
    EXPECT_EQ(wechselLog, fall.erwartet);
    EXPECT_EQ(ui::activeForm(), a.get());
  }
}
