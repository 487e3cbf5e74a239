// The key rules of the input fields and grids, worked as a user types into a
// window whose KeyDown and KeyPress handlers call them the way the
// computation windows do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/forms/Formularmodul.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace {

// A window with a point-number field, a decimal field and a grid, wired as
// the computation windows wire them.
class TastenForm : public ui::Form {
 public:
  TastenForm() : ui::Form("TastenForm", ui::FormKind::Dialog) {
    setCaption("Tasten");
    Pnr.onKeyDown = [this](int& taste, int) {
      if (taste == ui::key::Right) {
        FormTextZeichenUebernehmen(Pnr, vorher);
        taste = 0;
        return;
      }
      FormPunktnummerPlusMinus(Pnr, taste);
    };
    Dezimal.onKeyPress = [this](int& taste) {
      ergebnisse.push_back(FormDezimalTastePruefen(taste));
    };
    Gitter.setCols(3);
    Gitter.setRows(10);
    Gitter.onKeyDown = [this](int& taste, int) {
      if (taste == ui::key::Right) {
        FormGitterZeichenUebernehmen(Gitter, vorher);
        taste = 0;
        return;
      }
      FormGitterPunktnummerPlusMinus(Gitter, taste);
      taste = 0;  // the grid discards the key after the call
    };
    Gitter.onKeyPress = [this](int& taste) {
      if (FormSteuertastePruefen(taste) == 1)
        Gitter.setText(Gitter.text() + static_cast<char>(taste));
      taste = 0;
    };
  }
  // clang-format off
  //                                          name       left  top  width height caption tab
  ui::TextBox& Pnr     = add<ui::TextBox>({"Pnr",      120,  120, 1200,  300, "",      0});
  ui::TextBox& Dezimal = add<ui::TextBox>({"Dezimal",  120,  540, 1200,  300, "",      1});
  ui::Grid&    Gitter  = add<ui::Grid>   ({"Gitter",   120,  960, 3000, 2000, "",      2});
  ui::Button&  OK      = add<ui::Button> ({"OK",      1500,  120, 1000,  330, "OK",    3});
  // clang-format on
  Wert vorher;
  std::vector<int> ergebnisse;
};

class FormularTasten : public ::testing::Test {
 protected:
  void SetUp() override {
    h = &ui::installHeadless();
    FormularZuruecksetzen();
    f = ui::open<TastenForm>();
  }
  void TearDown() override {
    EXPECT_TRUE(h->failures().empty());
    ui::unloadAll();
    FormularZuruecksetzen();
  }
  ui::HeadlessBackend* h = nullptr;
  std::shared_ptr<TastenForm> f;
};

// Numpad plus and minus in a point-number field: LetzterPunkt before, the
// field's text before, the key, and what the field and LetzterPunkt hold
// afterwards (the caret always at the end, no sign left in the field).
struct PlusMinusFall {
  const char* name;
  Wert letzter;
  const char* feldVorher;
  int taste;
  const char* feldNachher;
  Wert letzterNachher;
};

TEST_F(FormularTasten, PunktnummerPlusMinus) {
  const PlusMinusFall faelle[] = {
      {"plus zählt weiter", Wert("1000"), "", ui::key::Add, "1001", Wert("1001")},
      {"minus zählt zurück", Wert("1000"), "77", ui::key::Subtract, "999", Wert("999")},
      {"Buchstaben hinter der Zahl", Wert("1000a"), "", ui::key::Add, "1001", Wert("1001")},
      {"eine Zahl als Wert", Wert(1000), "", ui::key::Add, "1001", Wert("1001")},
      {"minus bis 0", Wert("1"), "5", ui::key::Subtract, "0", Wert("0")},
      {"0: Text bleibt", Wert("0"), "12", ui::key::Add, "12", Wert("0")},
      {"leer: Text bleibt", Wert(""), "12", ui::key::Subtract, "12", Wert("")},
      {"Text ohne Zahl: Text bleibt", Wert("abc"), "12", ui::key::Add, "12", Wert("abc")},
      {"negativ", Wert("-3"), "", ui::key::Add, "-2", Wert("-2")},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Formular().LetzterPunkt = fall.letzter;
    f->Pnr.setText(fall.feldVorher);
    ui::user::key(f->Pnr, fall.taste);
    EXPECT_EQ(f->Pnr.text(), fall.feldNachher);
    EXPECT_EQ(f->Pnr.selStart(), static_cast<int>(std::string(fall.feldNachher).size()));
    EXPECT_EQ(f->Pnr.selLength(), 0);
    EXPECT_EQ(Formular().LetzterPunkt, fall.letzterNachher);
  }
}

TEST_F(FormularTasten, PlusZweimalUndMinusBisNull) {
  Formular().LetzterPunkt = Wert("1000");
  ui::user::key(f->Pnr, ui::key::Add);
  EXPECT_EQ(f->Pnr.text(), "1001");
  ui::user::key(f->Pnr, ui::key::Add);
  EXPECT_EQ(f->Pnr.text(), "1002");
  EXPECT_EQ(Formular().LetzterPunkt, Wert("1002"));

  Formular().LetzterPunkt = Wert("1");
  ui::user::key(f->Pnr, ui::key::Subtract);
  EXPECT_EQ(f->Pnr.text(), "0");
  // The value is 0 now: a further minus does nothing visible.
  ui::user::key(f->Pnr, ui::key::Subtract);
  EXPECT_EQ(f->Pnr.text(), "0");
  EXPECT_EQ(Formular().LetzterPunkt, Wert("0"));
}

// With nothing to count from, the sign typed into the middle of the text is
// taken out again and the caret goes to the end.
TEST_F(FormularTasten, PlusOhneLetztenPunktMitteImText) {
  f->Pnr.setText("4711");
  ui::user::focus(f->Pnr);
  f->Pnr.setSelStart(2);
  ui::user::key(f->Pnr, ui::key::Add);
  EXPECT_EQ(f->Pnr.text(), "4711");
  EXPECT_EQ(f->Pnr.selStart(), 4);
  // The "+" and "-" of the main keyboard are ordinary characters.
  ui::user::type(f->Pnr, "+");
  EXPECT_EQ(f->Pnr.text(), "4711+");
}

TEST_F(FormularTasten, RechtsErgaenztAusDerLetztenEingabe) {
  f->vorher = Wert("4711");
  std::vector<std::string> gesehen;
  for (int i = 0; i < 5; ++i) {
    ui::user::key(f->Pnr, ui::key::Right);
    gesehen.push_back(f->Pnr.text());
  }
  EXPECT_EQ(gesehen, (std::vector<std::string>{"4", "47", "471", "4711", "4711"}));
  EXPECT_EQ(f->Pnr.selStart(), 4);

  // A different character typed in between: the copy goes on from the
  // remembered entry at the new length.
  f->Pnr.setText("4");
  ui::user::type(f->Pnr, "9");
  ui::user::key(f->Pnr, ui::key::Right);
  EXPECT_EQ(f->Pnr.text(), "491");

  // A field longer than the remembered entry stays as it is.
  f->Pnr.setText("123456");
  ui::user::key(f->Pnr, ui::key::Right);
  EXPECT_EQ(f->Pnr.text(), "123456");

  // Lengths count characters: "Höhe" is four of them.
  f->vorher = Wert("Höhe");
  f->Pnr.setText("H");
  ui::user::key(f->Pnr, ui::key::Right);
  EXPECT_EQ(f->Pnr.text(), "Hö");
  ui::user::key(f->Pnr, ui::key::Right);
  EXPECT_EQ(f->Pnr.text(), "Höh");

  // A number remembered counts by its text.
  f->vorher = Wert(12.5);
  f->Pnr.setText("12");
  ui::user::key(f->Pnr, ui::key::Right);
  EXPECT_EQ(f->Pnr.text(), "12.");
}

TEST_F(FormularTasten, RechtsImGitter) {
  f->vorher = Wert("1002");
  f->Gitter.select(2, 1);
  ui::user::focus(f->Gitter);
  for (int i = 0; i < 6; ++i) ui::user::key(f->Gitter, ui::key::Right);
  EXPECT_EQ(f->Gitter.textMatrix(2, 1), "1002");
  // The grid's own navigation did not run: the current cell stayed.
  EXPECT_EQ(f->Gitter.col(), 1);
}

// The decimal rule, character by character: what KeyPress returns, what
// character goes on, and whether it beeped.
struct DezimalFall {
  int zeichen;
  int ergebnis;
  int weiter;
  bool piept;
};

TEST_F(FormularTasten, DezimalTasteTabelle) {
  const DezimalFall faelle[] = {
      {'0', 1, '0', false},  {'9', 1, '9', false},  {'.', 1, '.', false}, {',', 1, '.', false},
      {'+', -1, '+', false}, {'-', -1, '-', false}, {8, -1, 8, false},    {13, -1, 13, false},
      {27, -1, 27, false},   {127, -1, 127, false}, {31, -1, 31, false},  {' ', 0, 0, true},
      {'a', 0, 0, true},     {'E', 0, 0, true},     {'*', 0, 0, true},    {228 /* ä */, 0, 0, true},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.zeichen);
    int vorher = h->beeps();
    int taste = fall.zeichen;
    EXPECT_EQ(FormDezimalTastePruefen(taste), fall.ergebnis);
    EXPECT_EQ(taste, fall.weiter);
    EXPECT_EQ(h->beeps() - vorher, fall.piept ? 1 : 0);
  }
}

TEST_F(FormularTasten, DezimalfeldBeimTippen) {
  ui::user::type(f->Dezimal, "12,5");
  EXPECT_EQ(f->Dezimal.text(), "12.5");
  ui::user::type(f->Dezimal, "a 7");
  EXPECT_EQ(f->Dezimal.text(), "12.57");
  EXPECT_EQ(h->beeps(), 2);
  ui::user::key(f->Dezimal, ui::key::Back);
  ui::user::type(f->Dezimal, "-");
  EXPECT_EQ(f->Dezimal.text(), "12.5-");
  EXPECT_EQ(f->ergebnisse, (std::vector<int>{1, 1, 1, 1, 0, 0, 1, -1, -1}));
}

TEST_F(FormularTasten, SteuertasteTabelle) {
  const std::pair<int, int> faelle[] = {
      {0, -1}, {8, -1},  {13, -1}, {27, -1}, {31, -1}, {127, -1}, {'+', -1}, {'-', -1},
      {32, 1}, {'5', 1}, {'.', 1}, {',', 1}, {'a', 1}, {126, 1},  {128, 1},  {255, 1}};
  for (auto [zeichen, ergebnis] : faelle)
    EXPECT_EQ(FormSteuertastePruefen(zeichen), ergebnis) << zeichen;
}

TEST_F(FormularTasten, GitterPlusMinusUndTippen) {
  f->Gitter.select(3, 1);
  ui::user::focus(f->Gitter);
  Formular().LetzterPunkt = Wert("1000a");
  ui::user::key(f->Gitter, ui::key::Add);
  EXPECT_EQ(f->Gitter.textMatrix(3, 1), "1001");
  ui::user::key(f->Gitter, ui::key::Subtract);
  ui::user::key(f->Gitter, ui::key::Subtract);
  EXPECT_EQ(f->Gitter.textMatrix(3, 1), "999");
  EXPECT_EQ(Formular().LetzterPunkt, Wert("999"));
  // Without a number to count from nothing changes, and the grid's
  // KeyPress drops the sign.
  Formular().LetzterPunkt = Wert("");
  ui::user::key(f->Gitter, ui::key::Add);
  EXPECT_EQ(f->Gitter.textMatrix(3, 1), "999");
  ui::user::type(f->Gitter, "-7+");
  EXPECT_EQ(f->Gitter.textMatrix(3, 1), "9997");
  EXPECT_EQ(f->Gitter.row(), 3);
}

// The next row after a completed one: grid height, row height of row 0,
// rows, current row and TopRow before, n; rows, row and TopRow after.
struct ZeilenFall {
  const char* name;
  int hoehe, zeilenhoehe, zeilen, zeile, oben, n;
  int zeilenNachher, zeileNachher, obenNachher;
};

TEST_F(FormularTasten, GitterZeilenErgaenzen) {
  const ZeilenFall faelle[] = {
      // 2000 / 240 - 1 = 7.33: 7 rows; 7 - 1 = 6 >= 6 scrolls.
      {"2000 hoch, Zeile 7 rollt", 2000, 240, 20, 6, 1, 1, 20, 7, 2},
      {"2000 hoch, Zeile 6 rollt nicht", 2000, 240, 20, 5, 1, 1, 20, 6, 1},
      // 1800 / 240 - 1 = 6.5: 6 (ties to even); 6 - 1 = 5 >= 5 scrolls.
      {"1800 hoch, halbe Zeile gerade", 1800, 240, 20, 5, 1, 1, 20, 6, 2},
      // 2040 / 240 - 1 = 7.5: 8 (ties to even); 7 - 1 = 6 < 7: no scroll.
      {"2040 hoch, halbe Zeile aufwärts", 2040, 240, 20, 6, 1, 1, 20, 7, 1},
      {"2040 hoch, Zeile 8 rollt", 2040, 240, 20, 7, 1, 1, 20, 8, 2},
      // Row heights of 300: 2000 / 300 - 1 = 5.67: 6.
      {"Zeilenhöhe 300", 2000, 300, 20, 5, 1, 1, 20, 6, 2},
      {"letzte Zeile, eine dazu", 2000, 240, 10, 9, 4, 1, 11, 10, 5},
      {"innere Zeile, keine dazu", 2000, 240, 10, 3, 1, 1, 10, 4, 1},
      {"n = 2 nahe dem Ende", 2000, 240, 10, 8, 3, 2, 12, 9, 4},
      {"n = 2 weiter oben", 2000, 240, 10, 7, 3, 2, 10, 8, 3},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    ui::Grid& g = f->Gitter;
    g.setRows(1);
    g.setRows(fall.zeilen);
    g.setHeight(fall.hoehe);
    g.setRowHeight(-1, fall.zeilenhoehe);
    g.setTopRow(fall.oben);
    g.setRow(fall.zeile);
    ASSERT_EQ(g.topRow(), fall.oben);
    FormGitterZeilenErgaenzen(g, fall.n);
    EXPECT_EQ(g.rows(), fall.zeilenNachher);
    EXPECT_EQ(g.row(), fall.zeileNachher);
    EXPECT_EQ(g.topRow(), fall.obenNachher);
    for (int r = fall.zeilen; r < g.rows(); ++r) EXPECT_EQ(g.textMatrix(r, 1), "");
  }
}

// Scrolling past the last row is not possible: the grid keeps its view, the
// row moves all the same.
TEST_F(FormularTasten, GitterZeilenErgaenzenAmEndeDerAnsicht) {
  ui::Grid& g = f->Gitter;
  g.setRows(3);
  g.setHeight(300);
  g.setTopRow(2);
  g.setRow(1);
  FormGitterZeilenErgaenzen(g, 1);
  EXPECT_EQ(g.row(), 2);
  EXPECT_EQ(g.rows(), 3);
  EXPECT_EQ(g.topRow(), 2);
}

TEST_F(FormularTasten, GitterSpalteSetzen) {
  ui::user::focus(f->Pnr);
  int wechsel = 0;
  f->Gitter.onRowColChange = [&] { ++wechsel; };
  f->Gitter.select(4, 1);
  wechsel = 0;
  FormGitterSpalteSetzen(f->Gitter, 2);
  EXPECT_EQ(f->Gitter.col(), 2);
  EXPECT_EQ(f->Gitter.row(), 4);
  EXPECT_EQ(wechsel, 1);
  EXPECT_EQ(f->activeControl(), &f->Gitter);
}

}  // namespace
