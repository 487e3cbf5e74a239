// Controls of the window layer: text typing, option groups, lists, scroll
// bars, the status bar, the grid model and the change notifications.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/Headless.h"
#include "ui/User.h"

namespace {

class Fenster : public ui::Form {
 public:
  Fenster() : ui::Form("Fenster", ui::FormKind::MdiChild) {
    text = &add<ui::TextBox>("Text");
    rahmen = &add<ui::Frame>("Rahmen");
    for (int i = 0; i < 3; ++i) {
      auto& o = add<ui::OptionButton>("Option", i);
      if (i == 2) o.setContainer(rahmen);  // a group of its own
      o.onClick = [this, i] { klicks.push_back(i); };
      optionen.push_back(&o);
    }
    liste = &add<ui::ListBox>("Liste");
    leiste = &add<ui::ScrollBar>("Leiste");
    leiste->setRange(-100, 100);
    leiste->onChange = [this] { ++aenderungen; };
    gitter = &add<ui::Grid>("Gitter");
    status = &add<ui::StatusBar>("Status");
  }
  ui::TextBox* text;
  ui::Frame* rahmen;
  std::vector<ui::OptionButton*> optionen;
  ui::ListBox* liste;
  ui::ScrollBar* leiste;
  ui::Grid* gitter;
  ui::StatusBar* status;
  std::vector<int> klicks;
  int aenderungen = 0;
};

class SteuerelementeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::installHeadless();
    f = ui::open<Fenster>();
  }
  void TearDown() override { ui::unloadAll(); }
  std::shared_ptr<Fenster> f;
};

TEST_F(SteuerelementeTest, TextfeldTippen) {
  ui::TextBox& t = *f->text;
  ui::user::type(t, "Höhe 12");
  EXPECT_EQ(t.text(), "Höhe 12");
  EXPECT_EQ(t.selStart(), 7);  // characters, not bytes
  ui::user::key(t, ui::key::Home);
  ui::user::key(t, ui::key::Right);
  ui::user::key(t, ui::key::Delete);
  ui::user::type(t, "ö");
  EXPECT_EQ(t.text(), "Höhe 12");
  ui::user::key(t, ui::key::End);
  ui::user::key(t, ui::key::Back);
  EXPECT_EQ(t.text(), "Höhe 1");
  t.setMaxLength(7);
  ui::user::type(t, "234");
  EXPECT_EQ(t.text(), "Höhe 12");
  t.setLocked(true);
  ui::user::type(t, "x");
  ui::user::key(t, ui::key::Back);
  EXPECT_EQ(t.text(), "Höhe 12");
  // KeyPress may replace or drop a character.
  t.setLocked(false);
  t.setMaxLength(0);
  t.setText("");
  t.onKeyPress = [](int& k) {
    if (k == ',') k = '.';
    if (k == ' ') k = 0;
  };
  ui::user::type(t, "1, 5");
  EXPECT_EQ(t.text(), "1.5");
}

// The numeric keypad types like a keyboard: KeyDown 107 then KeyPress "+";
// clearing the key code in KeyDown does not keep the "+" out of the field,
// only dropping it in KeyPress does.
TEST_F(SteuerelementeTest, ZiffernblockTipptSeinZeichen) {
  ui::TextBox& t = *f->text;
  t.setText("");
  std::vector<int> gedrueckt;
  t.onKeyDown = [](int& k, int) {
    if (k == ui::key::Add) k = 0;
  };
  t.onKeyPress = [&](int& k) { gedrueckt.push_back(k); };
  for (int k :
       {ui::key::Numpad0 + 4, ui::key::Add, ui::key::Subtract, ui::key::Multiply, ui::key::Divide})
    ui::user::key(t, k);
  EXPECT_EQ(gedrueckt, (std::vector<int>{'4', '+', '-', '*', '/'}));
  EXPECT_EQ(t.text(), "4+-*/");
  t.setText("");
  t.onKeyPress = [](int& k) {
    if (k == '+') k = 0;
  };
  ui::user::key(t, ui::key::Add);
  EXPECT_EQ(t.text(), "");
}

TEST_F(SteuerelementeTest, OptionsgruppenUndListen) {
  auto& o = f->optionen;
  EXPECT_FALSE(o[0]->value() || o[1]->value() || o[2]->value()) << "a group may have none";
  ui::user::click(*o[0]);
  ui::user::click(*o[2]);  // other group: o[0] stays
  EXPECT_TRUE(o[0]->value());
  ui::user::click(*o[1]);
  EXPECT_FALSE(o[0]->value());
  EXPECT_TRUE(o[2]->value());
  ui::user::click(*o[1]);  // already selected: no second Click
  EXPECT_EQ(f->klicks, (std::vector<int>{0, 2, 1}));

  ui::ListBox& l = *f->liste;
  l.addItem("b");
  l.addItem("a", 0);
  l.setListIndex(1);
  l.removeItem(0);
  EXPECT_EQ(l.listIndex(), 0);
  EXPECT_EQ(l.list(0), "b");
  EXPECT_EQ(l.list(5), "");
  EXPECT_THROW(l.setListIndex(3), std::out_of_range);
}

TEST_F(SteuerelementeTest, BildlaufleisteUndStatusleiste) {
  f->leiste->setValue(50);   // from code: Change
  f->leiste->setValue(500);  // clamped to 100
  f->leiste->setValue(100);  // unchanged: no event
  EXPECT_EQ(f->leiste->value(), 100);
  EXPECT_EQ(f->aenderungen, 2);

  ui::StatusBar& s = *f->status;
  EXPECT_EQ(s.panelCount(), 1);
  s.addPanel("StatusKordanz");
  s.setPanelText("StatusKordanz", " 0 Punkte");
  s.setPanelText("Unbekannt", "x");
  EXPECT_EQ(s.panel(2).text, " 0 Punkte");
  EXPECT_EQ(s.panelText("Unbekannt"), "");
}

TEST_F(SteuerelementeTest, GitterModell) {
  ui::Grid& g = *f->gitter;
  g.setCols(3);
  g.setRows(2);
  g.addItem("1\t2\t3\t4");  // the surplus part is dropped
  g.addItem("a", 1);        // before row 1
  ASSERT_EQ(g.rows(), 4);
  EXPECT_EQ(g.textMatrix(1, 0), "a");
  EXPECT_EQ(g.textMatrix(1, 1), "");
  EXPECT_EQ(g.textMatrix(3, 2), "3");
  g.setCellStyle(3, 0, {255, ui::kSystemColour, true});
  g.removeItem(1);
  EXPECT_EQ(g.textMatrix(2, 0), "1");
  EXPECT_TRUE(g.cellStyle(2, 0).bold) << "the style moves with its row";
  g.select(2, 2);
  g.setRows(2);  // the current row goes with the dropped rows
  EXPECT_EQ(g.row(), 1);
  EXPECT_THROW(g.removeItem(1), std::out_of_range) << "one row stays below the headings";
  EXPECT_THROW(g.setTextMatrix(5, 0, "x"), std::out_of_range);
  g.setRows(50);
  g.setTopRow(0);
  EXPECT_EQ(g.topRow(), 1) << "TopRow never shows a fixed row twice";
  g.setTopRow(80);
  EXPECT_EQ(g.topRow(), 49);
  // Keys keep the current cell in view.
  g.setHeight(240 * 6);
  g.setTopRow(1);
  g.select(5, 1);
  ui::user::key(g, ui::key::Down);
  EXPECT_EQ(g.row(), 6);
  EXPECT_EQ(g.topRow(), 2);
}

// A text the window puts into the current cell for the user to take or type
// over is selected, as in an edit box: the first character typed replaces
// it, Backspace removes it whole; anything else that changes the cell ends
// the selection (leaving the cell and coming back selects it anew). Without
// a selection, typing appends and Backspace removes the last character
// (UTF-8 whole).
TEST_F(SteuerelementeTest, GitterAusgewaehlterText) {
  enum class Schritt { Tippen, Ruecktaste, Zeile, Spalte, Setzen, AndereZelle, ZeileDavor, Leeren };
  struct Fall {
    const char* name;
    Schritt schritt;
    const char* text;  // typed or set
    const char* danach;
    bool ausgewaehlt;
  };
  const Fall faelle[] = {
      {"Tippen ersetzt", Schritt::Tippen, "2", "2", false},
      {"Tippen mit Umlaut", Schritt::Tippen, "ä", "ä", false},
      {"Rücktaste entfernt alles", Schritt::Ruecktaste, "", "", false},
      // Away and back: the cell is arrived in again, its text selected anew.
      {"andere Zeile", Schritt::Zeile, "", "1.300", true},
      {"andere Spalte", Schritt::Spalte, "", "1.300", true},
      {"Text gesetzt", Schritt::Setzen, "5", "5", false},
      // A text the window writes is continued by the next key, even the same.
      {"gleicher Text gesetzt", Schritt::Setzen, "1.300", "1.300", false},
      {"andere Zelle gesetzt", Schritt::AndereZelle, "x", "1.300", true},
      {"Zeile davor eingefügt", Schritt::ZeileDavor, "", "", false},
      {"geleert", Schritt::Leeren, "", "", false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ui::Grid& g = *f->gitter;
    g.setRows(4);
    g.setCols(3);
    g.clear();
    g.select(2, 1);
    g.setTextSelected("1.300");
    ASSERT_TRUE(g.textSelected());
    ASSERT_EQ(g.typingText(), "");
    switch (fall.schritt) {
      case Schritt::Tippen:
        g.typeText(fall.text);
        break;
      case Schritt::Ruecktaste:
        g.typeBackspace();
        break;
      case Schritt::Zeile:
        g.setRow(3);
        g.setRow(2);
        break;
      case Schritt::Spalte:
        g.setCol(2);
        g.setCol(1);
        break;
      case Schritt::Setzen:
        g.setText(fall.text);
        break;
      case Schritt::AndereZelle:
        g.setTextMatrix(1, 1, fall.text);
        break;
      case Schritt::ZeileDavor:
        g.addItem("", 1);
        break;
      case Schritt::Leeren:
        g.clear();
        break;
    }
    EXPECT_EQ(g.text(), fall.danach);
    EXPECT_EQ(g.textSelected(), fall.ausgewaehlt);
  }
  // Without a selection: appended, the last character (two bytes) removed.
  ui::Grid& g = *f->gitter;
  g.select(1, 1);
  g.setText("1.3");
  g.typeText("0");
  EXPECT_EQ(g.text(), "1.30");
  g.setText("Hö");
  g.typeBackspace();
  EXPECT_EQ(g.text(), "H");
  g.typeBackspace();
  g.typeBackspace();
  EXPECT_EQ(g.text(), "");
  EXPECT_EQ(g.typingText(), "");
}

// However the cursor arrives in a cell that holds text, the text is shown
// selected: the first key typed replaces it, the next ones append, and
// Backspace removes it whole. A cell arrived in empty has nothing selected.
// The cursor starts in a cell it has typed "12" into (typing on appends).
TEST_F(SteuerelementeTest, GitterAnkunftWaehltDenTextAus) {
  enum class Weg { Zeile, Spalte, Auswahl, Taste, Klick, ZeilenWeniger, ZeileEntfernt };
  struct Fall {
    const char* name;
    int vonZeile, vonSpalte;
    Weg weg;
    int a, b;  // Zeile/Spalte: the value; Auswahl, Klick: the cell; Taste: key code
    int nachZeile, nachSpalte;
  };
  const Fall faelle[] = {
      {"Row", 1, 1, Weg::Zeile, 3, 0, 3, 1},
      {"Col", 1, 1, Weg::Spalte, 2, 0, 1, 2},
      {"select", 1, 1, Weg::Auswahl, 4, 3, 4, 3},
      {"Pfeil hoch", 3, 2, Weg::Taste, ui::key::Up, 0, 2, 2},
      {"Pfeil runter", 3, 2, Weg::Taste, ui::key::Down, 0, 4, 2},
      {"Pfeil links", 3, 2, Weg::Taste, ui::key::Left, 0, 3, 1},
      {"Pfeil rechts", 3, 2, Weg::Taste, ui::key::Right, 0, 3, 3},
      {"Bild runter", 1, 1, Weg::Taste, ui::key::PageDown, 0, 4, 1},
      {"Bild hoch", 5, 2, Weg::Taste, ui::key::PageUp, 0, 2, 2},
      {"Pos1", 2, 3, Weg::Taste, ui::key::Home, 0, 2, 1},
      {"Ende", 2, 1, Weg::Taste, ui::key::End, 0, 2, 3},
      {"Klick in eine andere Zelle", 1, 1, Weg::Klick, 5, 3, 5, 3},
      {"Klick in die Zelle des Cursors", 2, 2, Weg::Klick, 2, 2, 2, 2},
      {"Zeilen weniger unter dem Cursor", 5, 2, Weg::ZeilenWeniger, 0, 0, 4, 2},
      {"Zeile des Cursors entfernt", 5, 3, Weg::ZeileEntfernt, 0, 0, 4, 3},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ui::Grid& g = *f->gitter;
    g.setRows(6);
    g.setCols(4);
    g.setHeight(240 * 4);  // the headings and three rows: a page is 3 rows
    for (int r = 1; r < 6; ++r)
      for (int c = 1; c < 4; ++c) g.setTextMatrix(r, c, "1.300");
    g.setTextMatrix(fall.vonZeile, fall.vonSpalte, "");
    g.setTopRow(1);
    g.select(fall.vonZeile, fall.vonSpalte);
    g.typeText("1");
    g.typeText("2");
    ASSERT_EQ(g.text(), "12");
    ASSERT_FALSE(g.textSelected());
    switch (fall.weg) {
      case Weg::Zeile:
        g.setRow(fall.a);
        break;
      case Weg::Spalte:
        g.setCol(fall.a);
        break;
      case Weg::Auswahl:
        g.select(fall.a, fall.b);
        break;
      case Weg::Taste:
        ui::user::key(g, fall.a);
        break;
      case Weg::Klick:
        ui::user::clickCell(g, fall.a, fall.b);
        break;
      case Weg::ZeilenWeniger:
        g.setRows(5);
        break;
      case Weg::ZeileEntfernt:
        g.removeItem(5);
        break;
    }
    ASSERT_EQ(g.row(), fall.nachZeile);
    ASSERT_EQ(g.col(), fall.nachSpalte);
    const std::string vorher = g.text();
    EXPECT_TRUE(g.textSelected());
    g.typeText("7");
    EXPECT_EQ(g.text(), "7") << "was " << vorher;
    g.typeText("8");
    EXPECT_EQ(g.text(), "78");
    // Back in the cell, Backspace takes the whole text.
    g.setRow(fall.nachZeile == 1 ? 2 : 1);
    g.setRow(fall.nachZeile);
    g.typeBackspace();
    EXPECT_EQ(g.text(), "");
  }
  // Into an empty cell: nothing selected, the keys append.
  ui::Grid& g = *f->gitter;
  g.setTextMatrix(2, 1, "");
  g.select(3, 1);
  ui::user::key(g, ui::key::Up);
  EXPECT_FALSE(g.textSelected());
  g.typeText("7");
  g.typeText("8");
  EXPECT_EQ(g.text(), "78");
  // The right mouse button does not move the cursor: nothing selected.
  ui::user::clickCell(g, 2, 1, ui::kRightButton);
  EXPECT_FALSE(g.textSelected());
}

// A grid not scrolled sideways shows its first movable column whatever the
// number of fixed columns; a grid scrolled stays where it is unless its
// LeftCol would show a fixed column.
TEST_F(SteuerelementeTest, GitterLinkeSpalteFolgtDenFestenSpalten) {
  struct Fall {
    const char* name;
    int festAlt, links, festNeu, erwartet;
  };
  const Fall faelle[] = {
      {"unverschoben, 1 -> 0", 1, 1, 0, 0}, {"unverschoben, 1 -> 2", 1, 1, 2, 2},
      {"unverschoben, 0 -> 2", 0, 0, 2, 2}, {"verschoben, 1 -> 0", 1, 3, 0, 3},
      {"verschoben, 1 -> 2", 1, 3, 2, 3},   {"verschoben bis 2, 1 -> 3", 1, 2, 3, 3},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ui::Grid& g = *f->gitter;
    g.setCols(8);
    g.setRows(10);
    g.setFixedCols(fall.festAlt);
    g.setLeftCol(fall.links);
    ASSERT_EQ(g.leftCol(), fall.links);
    g.setFixedCols(fall.festNeu);
    EXPECT_EQ(g.leftCol(), fall.erwartet);
  }
}

TEST_F(SteuerelementeTest, Aenderungsmeldungen) {
  std::vector<ui::Change> meldungen;
  int id = f->addObserver([&](const ui::Change& c) { meldungen.push_back(c); });
  f->gitter->setTextMatrix(1, 1, "x");
  f->gitter->setRedraw(false);
  f->gitter->setTextMatrix(1, 0, "y");
  f->gitter->setRedraw(true);
  f->setCaption("Neu");
  ASSERT_EQ(meldungen.size(), 3u);
  EXPECT_EQ(meldungen[0].control, f->gitter);
  EXPECT_EQ(meldungen[0].property, ui::Property::Cells);
  EXPECT_EQ(meldungen[0].row, 1);
  EXPECT_EQ(meldungen[1].row, -1) << "one notification for the whole grid after Redraw";
  EXPECT_EQ(meldungen[2].control, nullptr);
  EXPECT_EQ(meldungen[2].property, ui::Property::Caption);
  f->removeObserver(id);
  f->setCaption("Alt");
  EXPECT_EQ(meldungen.size(), 3u);
}

TEST_F(SteuerelementeTest, TastenSenden) {
  std::vector<int> tasten;
  f->text->onKeyDown = [&](int& k, int s) { tasten.push_back(k * 10 + s); };
  f->text->setFocus();
  ui::sendKeys("{BS}{END}+a{UP}~{F2}{UNBEKANNT}");
  EXPECT_EQ(tasten, (std::vector<int>{80, 350, 651, 380, 130, 1130}));
  EXPECT_EQ(f->text->text(), "A");
  // "+" alone is one keystroke of the Shift key (16, Shift mask 1) and types
  // nothing.
  tasten.clear();
  ui::sendKeys("+");
  EXPECT_EQ(tasten, (std::vector<int>{161}));
  EXPECT_EQ(f->text->text(), "A");
}

// Row heights belong to their rows, like cell styles: inserting or removing
// a row above moves them, shrinking drops them, growing brings default rows.
TEST_F(SteuerelementeTest, ZeilenhoehenWandernMitIhrenZeilen) {
  ui::Grid& g = *f->gitter;
  g.setRows(6);  // heading + rows 1 to 5
  g.setRowHeight(3, 500);
  g.setRowHeight(5, 700);
  g.removeItem(1);  // rows 2..5 become 1..4
  EXPECT_EQ(g.rowHeight(2), 500);
  EXPECT_EQ(g.rowHeight(3), ui::Grid::kDefaultRowHeight);
  EXPECT_EQ(g.rowHeight(4), 700);
  g.addItem("neu", 1);  // rows 1..4 become 2..5
  EXPECT_EQ(g.rowHeight(1), ui::Grid::kDefaultRowHeight) << "the new row has the default height";
  EXPECT_EQ(g.rowHeight(3), 500);
  EXPECT_EQ(g.rowHeight(5), 700);
  g.addItem("ende");  // at the end: nothing moves
  EXPECT_EQ(g.rowHeight(3), 500);
  EXPECT_EQ(g.rowHeight(6), ui::Grid::kDefaultRowHeight);
  g.setRows(4);  // rows 4 to 6 go, with their heights
  g.setRows(7);
  for (int r = 4; r < 7; ++r) EXPECT_EQ(g.rowHeight(r), ui::Grid::kDefaultRowHeight) << r;
  EXPECT_EQ(g.rowHeight(3), 500);
}

// Every observer of a grid sees the current row inside the rows it is told
// of, when rows go by Rows and by RemoveItem.
TEST_F(SteuerelementeTest, BeobachterSiehtAktuelleZeileImBereich) {
  ui::Grid& g = *f->gitter;
  g.setRows(10);
  std::vector<std::string> fehler;
  int meldungen = 0;
  f->addObserver([&](const ui::Change& c) {
    if (c.control != &g) return;
    ++meldungen;
    if (g.row() >= g.rows() || g.rowSel() >= g.rows() || g.topRow() >= g.rows())
      fehler.push_back("Zeile " + std::to_string(g.row()) + " von " + std::to_string(g.rows()));
  });
  int wechsel = 0;
  g.onRowColChange = [&] { ++wechsel; };
  g.select(9, 1);
  g.setTopRow(9);
  g.setRows(5);
  EXPECT_EQ(g.row(), 4);
  g.removeItem(4);
  EXPECT_EQ(g.row(), 3);
  EXPECT_EQ(wechsel, 3);  // select, Rows, RemoveItem
  EXPECT_GT(meldungen, 4);
  EXPECT_EQ(fehler, std::vector<std::string>{});
}

// Key texts from batch files or the automation interface: whatever they
// hold, sendKeys never throws; unknown keys are ignored.
TEST_F(SteuerelementeTest, TastentexteOhneAusnahme) {
  std::vector<int> tasten;
  f->text->onKeyDown = [&](int& k, int) { tasten.push_back(k); };
  f->text->setFocus();
  struct Fall {
    const char* text;
    std::vector<int> tasten;
  };
  const Fall faelle[] = {
      {"{F99999999999}", {}},
      {"{F13}", {}},
      {"{F0}", {}},
      {"{F12}", {ui::key::F1 + 11}},
      {"{", {}},
      {"{}", {}},
      {"{ENTER 5}", std::vector<int>(5, ui::key::Return)},
      {"{DOWN 0}", {}},
      {"{ENTER x}", {}},
      {"{ENTER 99999999999}", {}},
      {"{ENTER -1}", {}},
      {"{UP 2}{DOWN}", {ui::key::Up, ui::key::Up, ui::key::Down}},
  };
  for (const auto& k : faelle) {
    SCOPED_TRACE(k.text);
    tasten.clear();
    EXPECT_NO_THROW(ui::sendKeys(k.text));
    EXPECT_EQ(tasten, k.tasten);
  }
  EXPECT_EQ(f->text->text(), "");
  ui::sendKeys("{}}");  // the closing brace itself
  EXPECT_EQ(f->text->text(), "}");
}

}  // namespace
