// The form idiom: controls declared once as rows of typed members, control
// arrays by index, menu rows, a derived window adding its own rows, and the
// example of the guide in ui/Ui.h worked as a user works it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ui/Ui.h"

namespace {

// The example of the guide, as it stands there.
class QxBeispielForm : public ui::Form {
 public:
  QxBeispielForm();
  // clang-format off
  //                                             name         left  top  width height caption    tab
  ui::Frame&  Art       = add<ui::Frame> ({"Art",        120,  120, 2400,  900, "Art"});
  ui::ControlArray<ui::OptionButton> ArtWahl = addArray<ui::OptionButton>("ArtWahl", {
  //                                          index        left  top  width height caption    tab  container
                                             {0,           120,  240, 2000,  300, "Helmert",  0,   &Art},
                                             {1,           120,  540, 2000,  300, "Affin",    1,   &Art}});
  ui::TextBox& Pnr      = add<ui::TextBox>({"Pnr",       120, 1140, 1200,  300, "",        2});
  ui::Button&  OK       = add<ui::Button> ({"OK",       1500, 1140, 1000,  330, "OK",      3});
  // clang-format on
  std::string gewaehlt;
};

QxBeispielForm::QxBeispielForm() : ui::Form("QxBeispielForm", ui::FormKind::Dialog) {
  setCaption("Beispiel");
  setDesignClientSize(2700, 1600);
  ArtWahl(0).setValue(true);
  OK.setDefault(true);
  OK.onClick = [this] {
    gewaehlt = Pnr.text() + (ArtWahl(1).value() ? " affin" : " helmert");
    unload();
  };
}

// Every kind that takes a row, with distinct numbers in every column.
class Alle : public ui::Form {
 public:
  Alle() : ui::Form("QxAlleForm", ui::FormKind::MdiChild) {}
  // clang-format off
  ui::Frame&       Rahmen  = add<ui::Frame>      ({"Rahmen",   11, 12, 13, 14, "Rahmentitel",  15});
  ui::TextBox&     Text    = add<ui::TextBox>    ({"Text",     21, 22, 23, 24, "Textinhalt",   25, &Rahmen});
  ui::Label&       Marke   = add<ui::Label>      ({"Marke",    31, 32, 33, 34, "Beschriftung", 35});
  ui::Button&      Knopf   = add<ui::Button>     ({"Knopf",    41, 42, 43, 44, "Knopftext",    45});
  ui::CheckBox&    Haken   = add<ui::CheckBox>   ({"Haken",    51, 52, 53, 54, "Hakentext",    55});
  ui::OptionButton& Wahl   = add<ui::OptionButton>({"Wahl",    61, 62, 63, 64, "Wahltext",     65});
  ui::ComboBox&    Auswahl = add<ui::ComboBox>   ({"Auswahl",  71, 72, 73, 74, "Auswahltext",  75});
  ui::ListBox&     Liste   = add<ui::ListBox>    ({"Liste",    81, 82, 83, 84, "(keiner)",     85});
  ui::ImageButton& Bild    = add<ui::ImageButton>({"Bild",     91, 92, 93, 94, "Tipp",         95});
  ui::Grid&        Gitter  = add<ui::Grid>       ({"Gitter",  101,102,103,104, "",            105});
  ui::Picture&     Flaeche = add<ui::Picture>    ({"Flaeche", 111,112,113,114});
  ui::Line&        Strich  = add<ui::Line>       ({"Strich",  500,400,100,900});
  // clang-format on
};

class FormularTabelle : public ::testing::Test {
 protected:
  void SetUp() override { h = &ui::installHeadless(); }
  void TearDown() override { ui::unloadAll(); }
  ui::HeadlessBackend* h = nullptr;
};

}  // namespace

TEST_F(FormularTabelle, BeispielDesLeitfadens) {
  auto f = ui::open<QxBeispielForm>();
  ui::user::type(f->Pnr, "1001");
  ui::user::click(f->ArtWahl(1));
  ui::user::key(f->Pnr, ui::key::Return);  // Enter clicks the default button
  EXPECT_EQ(f->gewaehlt, "1001 affin");
  EXPECT_FALSE(f->isLoaded());
  EXPECT_TRUE(h->failures().empty());
}

TEST_F(FormularTabelle, JedeSpalteAnIhremPlatz) {
  auto f = ui::load<Alle>();
  struct Fall {
    ui::Control* c;
    const char* name;
    int links, oben, breite, hoehe, tab;
  };
  const Fall faelle[] = {
      {&f->Rahmen, "Rahmen", 11, 12, 13, 14, 15},
      {&f->Text, "Text", 21, 22, 23, 24, 25},
      {&f->Marke, "Marke", 31, 32, 33, 34, 35},
      {&f->Knopf, "Knopf", 41, 42, 43, 44, 45},
      {&f->Haken, "Haken", 51, 52, 53, 54, 55},
      {&f->Wahl, "Wahl", 61, 62, 63, 64, 65},
      {&f->Auswahl, "Auswahl", 71, 72, 73, 74, 75},
      {&f->Liste, "Liste", 81, 82, 83, 84, 85},
      {&f->Bild, "Bild", 91, 92, 93, 94, 95},
      {&f->Gitter, "Gitter", 101, 102, 103, 104, 105},
      {&f->Flaeche, "Flaeche", 111, 112, 113, 114, 0},
  };
  for (const auto& k : faelle) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(k.c->name(), k.name);
    EXPECT_EQ(k.c->index(), -1);
    EXPECT_EQ(k.c->left(), k.links);
    EXPECT_EQ(k.c->top(), k.oben);
    EXPECT_EQ(k.c->width(), k.breite);
    EXPECT_EQ(k.c->height(), k.hoehe);
    EXPECT_EQ(k.c->tabIndex(), k.tab);
    EXPECT_EQ(k.c->container(), k.c == &f->Text ? &f->Rahmen : nullptr);
    EXPECT_EQ(f->control(k.name), k.c);
  }
  // The design text goes where the kind shows it.
  EXPECT_EQ(f->Rahmen.caption(), "Rahmentitel");
  EXPECT_EQ(f->Text.text(), "Textinhalt");
  EXPECT_EQ(f->Marke.caption(), "Beschriftung");
  EXPECT_EQ(f->Knopf.caption(), "Knopftext");
  EXPECT_EQ(f->Haken.caption(), "Hakentext");
  EXPECT_EQ(f->Wahl.caption(), "Wahltext");
  EXPECT_EQ(f->Auswahl.text(), "Auswahltext");
  EXPECT_EQ(f->Liste.listCount(), 0);  // a list box has no design text
  EXPECT_EQ(f->Bild.toolTip(), "Tipp");
  EXPECT_EQ(f->Bild.image(), "");
  // A line's four numbers are its end points.
  EXPECT_EQ(f->Strich.x1(), 500);
  EXPECT_EQ(f->Strich.y1(), 400);
  EXPECT_EQ(f->Strich.x2(), 100);
  EXPECT_EQ(f->Strich.y2(), 900);
  // Creation order is member order.
  std::vector<std::string> namen;
  for (auto& c : f->controls()) namen.push_back(c->name());
  EXPECT_EQ(namen,
            (std::vector<std::string>{"Rahmen", "Text", "Marke", "Knopf", "Haken", "Wahl",
                                      "Auswahl", "Liste", "Bild", "Gitter", "Flaeche", "Strich"}));
}

namespace {

// A frame with its own rows, and a window derived from it adding its own.
class Rechenrahmen : public ui::Form {
 public:
  explicit Rechenrahmen(std::string name) : ui::Form(std::move(name), ui::FormKind::MdiChild) {
    Berechnen.onClick = [this] { ++berechnet; };
  }
  // clang-format off
  ui::Frame&  Eingabe   = add<ui::Frame> ({"Eingabe",    0,    0, 6000, 3000, "Eingabe"});
  ui::Button& Berechnen = add<ui::Button>({"Berechnen", 120, 3120, 1200,  330, "Berechnen", 90});
  // clang-format on
  int berechnet = 0;
};

class Abgeleitet : public Rechenrahmen {
 public:
  Abgeleitet() : Rechenrahmen("QxAbgeleitetForm") {}
  // clang-format off
  //                                                       index left  top  width height caption  tab  container
  ui::ControlArray<ui::TextBox> Werte = addArray<ui::TextBox>("Werte", {
                                                          {9,   120,  900, 1200,  300, "c",     3,   &Eingabe},
                                                          {0,   120,  300, 1200,  300, "a",     1,   &Eingabe},
                                                          {4,   120,  600, 1200,  300, "b",     2,   &Eingabe}});
  // clang-format on
};

class Menues : public ui::Form {
 public:
  Menues() : ui::Form("QxMenueForm", ui::FormKind::MdiParent) {}
  // clang-format off
  ui::ControlArray<ui::MenuItem> Titel = addMenuArray("Titel", {
      {1, "&Datei", nullptr},
      {7, "&Test",  nullptr, false, true}});
  ui::MenuItem& Neu     = addMenu({"Neu",     "&Neu",     &Titel(1)});
  ui::MenuItem& Strich  = addMenu({"Strich",  "-",        &Titel(1), false, true});
  ui::MenuItem& Lesen   = addMenu({"Lesen",   "&Lesen",   &Titel(1), true, false});
  // clang-format on
};

}  // namespace

TEST_F(FormularTabelle, AbgeleitetesFensterFuegtSeineZeilenAn) {
  auto f = ui::open<Abgeleitet>();
  // Base rows first, then the derived ones; the array keeps index order.
  ASSERT_EQ(f->controls().size(), 5u);
  EXPECT_EQ(f->controls()[0].get(), &f->Eingabe);
  EXPECT_EQ(f->controls()[1].get(), &f->Berechnen);
  EXPECT_EQ(f->Werte.count(), 3);
  EXPECT_EQ(f->Werte.lbound(), 0);
  EXPECT_EQ(f->Werte.ubound(), 9);
  EXPECT_TRUE(f->Werte.exists(4));
  EXPECT_FALSE(f->Werte.exists(1));
  std::string reihe;
  for (ui::TextBox& w : f->Werte) reihe += w.text();
  EXPECT_EQ(reihe, "abc");
  EXPECT_EQ(&f->Werte[9], f->control("Werte", 9));
  EXPECT_EQ(f->Werte(9).container(), &f->Eingabe);
  EXPECT_THROW(f->Werte(1), std::logic_error);
  // Tab order follows the rows' tab indices: a, b, c, Berechnen.
  EXPECT_EQ(f->activeControl(), &f->Werte(0));
  EXPECT_EQ(f->nextInTabOrder(&f->Werte(0)), &f->Werte(4));
  EXPECT_EQ(f->nextInTabOrder(&f->Werte(9)), &f->Berechnen);
  // The base class's handler works on the derived window.
  ui::user::click(f->Berechnen);
  EXPECT_EQ(f->berechnet, 1);
}

TEST_F(FormularTabelle, MenuezeilenMitElternUndZustand) {
  auto f = ui::load<Menues>();
  EXPECT_EQ(f->Titel(1).caption(), "&Datei");
  EXPECT_EQ(f->Titel(1).container(), nullptr);
  EXPECT_FALSE(f->Titel(7).visible());
  EXPECT_TRUE(f->Titel(7).enabled());
  EXPECT_EQ(f->Neu.container(), &f->Titel(1));
  EXPECT_TRUE(f->Strich.isSeparator());
  EXPECT_FALSE(f->Strich.visible());
  EXPECT_TRUE(f->Lesen.visible());
  EXPECT_FALSE(f->Lesen.enabled());
  EXPECT_EQ(f->Titel(1).children(), (std::vector<ui::MenuItem*>{&f->Neu, &f->Strich, &f->Lesen}));
}

namespace {
class Doppelt : public ui::Form {
 public:
  Doppelt() : ui::Form("QxDoppeltForm", ui::FormKind::Dialog) {}
  ui::Button& A = add<ui::Button>({"A", 0, 0, 100, 100});
  ui::Label& B = add<ui::Label>({"A", 0, 0, 100, 100});
};
}  // namespace

TEST_F(FormularTabelle, ZweiZeilenMitGleichemNamenSindEinFehler) {
  EXPECT_THROW(ui::load<Doppelt>(), std::logic_error);
}
