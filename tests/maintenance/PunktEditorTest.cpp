// The single-point editor as a surveyor works it: typing coordinates with
// "," or ".", the keys of every field, OK and the ways to cancel, and the
// single-point input of a computation window (KorFind -> FormEinzelKorein).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PunktpflegeTestHilfe.h"
#include "shell/PDoppForm.h"

using namespace pflegetest;

namespace {

// The value a coordinate text gives when its field is left: a number as a
// whole, "," or "." as its decimal point; never the number a text begins
// with.
TEST(EinzelpunktKoordinate, TabelleDerTexte) {
  const std::pair<const char*, double> zahlen[] = {
      {"12,345", 12.345},
      {"12.345", 12.345},
      {"-3,5", -3.5},
      {",5", 0.5},
      {"5,", 5.0},
      {"  7", 7.0},
      {"7\t ", 7.0},
      {"+8.25", 8.25},
      {"4500123,456", 4500123.456},
      {"5643100", 5643100.0},
      {"-0", 0.0},
  };
  for (const auto& [text, wert] : zahlen) {
    for (bool hoehe : {false, true}) {
      const std::optional<Wert> w = EinzelpunktKoordinate(text, hoehe);
      ASSERT_TRUE(w && w->istZahl()) << text;
      EXPECT_DOUBLE_EQ(w->zahl(), wert) << text;
    }
  }
  // A slip of one character gives no number: the doubled point, a point and
  // a comma, the letters O and l for the digits 0 and 1, an exponent.
  for (const char* text :
       {"4512345..678", "4512,345.678", "56431O0", "5643l00", "1,2.3", "1.2,3", "12,3,4", "abc",
        "12abc", "1e400", "4.5E+06", "nan", "inf", "-", ",", "12 5", "+-1"})
    EXPECT_FALSE(EinzelpunktKoordinate(text, false).has_value()) << text;
  // Empty, or blanks only: 0.0 in Rechtswert and Hochwert, no height.
  for (const char* text : {"", "  ", "\t"}) {
    EXPECT_EQ(EinzelpunktKoordinate(text, false), Wert(0.0)) << '"' << text << '"';
    const std::optional<Wert> h = EinzelpunktKoordinate(text, true);
    ASSERT_TRUE(h.has_value());
    EXPECT_TRUE(h->istLeer()) << '"' << text << '"';
  }
  // A megabyte of digits is beyond every number; a megabyte of letters after
  // a number makes it none; a megabyte of decimals is a number.
  EXPECT_FALSE(EinzelpunktKoordinate(std::string(1 << 20, '9'), false).has_value());
  EXPECT_FALSE(EinzelpunktKoordinate("17," + std::string(1 << 20, 'x'), false).has_value());
  const std::optional<Wert> lang = EinzelpunktKoordinate("1," + std::string(1 << 20, '5'), false);
  ASSERT_TRUE(lang.has_value());
  EXPECT_NEAR(lang->zahl(), 1.5555555555555556, 1e-15);
}

class PunktEditor : public PunktpflegeTest {
 protected:
  // Opens the editor as a caller does, modeless so that the test can work it
  // step by step (the callers show it modally).
  std::shared_ptr<QxarvoPunktEditor> Oeffnen() { return ui::open<QxarvoPunktEditor>(); }
  ui::TextBox& Box(QxarvoPunktEditor& f, int feld) {
    ui::TextBox* boxen[] = {&f.EditorEditPnr, &f.EditorEditRw, &f.EditorEditHw, &f.EditorEditHo,
                            &f.EditorEditSymb};
    return *boxen[feld];
  }
  static void Ueberschreiben(ui::TextBox& t, const std::string& text) {
    ui::user::focus(t);
    while (!t.text().empty()) {
      t.setSelStart(t.length());
      ui::user::key(t, ui::key::Back);
    }
    ui::user::type(t, text);
  }
};

// Typing a coordinate and leaving the field: the value the editor hands back
// and the field's text, which stays as typed.
TEST_F(PunktEditor, KoordinatenMitKommaOderPunkt) {
  auto f = Oeffnen();
  Ueberschreiben(f->EditorEditRw, "12,345");
  Ueberschreiben(f->EditorEditHw, "12.345");
  Ueberschreiben(f->EditorEditHo, "1,5");
  ui::user::focus(f->EditorEditSymb);
  const auto& e = Einzelpunkt();
  EXPECT_EQ(e.EinzelpunktRechts, Wert(12.345));
  EXPECT_EQ(e.EinzelpunktHoch, Wert(12.345));
  EXPECT_EQ(e.EinzelpunktHoehe, Wert(1.5));
  EXPECT_EQ(f->EditorEditRw.text(), "12,345");
  EXPECT_EQ(f->EditorEditHw.text(), "12.345");
  EXPECT_EQ(f->EditorEditHo.text(), "1,5");

  // Emptied: Rechtswert 0.0, Höhe no height.
  Ueberschreiben(f->EditorEditRw, "");
  Ueberschreiben(f->EditorEditHo, "");
  ui::user::focus(f->EditorEditSymb);
  EXPECT_EQ(e.EinzelpunktRechts, Wert(0.0));
  EXPECT_TRUE(e.EinzelpunktHoehe.istLeer());
}

TEST_F(PunktEditor, FelderBeimOeffnen) {
  auto& e = Einzelpunkt();
  e.EinzelpunktPnr = Wert("1001");
  e.EinzelpunktRechts = Wert(4500123.4567);
  e.EinzelpunktHoch = Wert();
  e.EinzelpunktHoehe = Wert(0.5);
  e.EinzelpunktSymbol = Wert("12");
  Einstellungen().VorgabeHochwert = Wert(5600000);
  auto f = Oeffnen();
  EXPECT_EQ(f->caption(), "Quorvane Koordinateneditor ");
  EXPECT_EQ(f->EditorEditPnr.text(), "1001");
  EXPECT_EQ(f->EditorEditRw.text(), "4500123.457");  // three decimals, no padding
  EXPECT_EQ(f->EditorEditHw.text(), "5600000");      // the preset
  EXPECT_EQ(f->EditorEditHo.text(), "0.500");
  EXPECT_EQ(f->EditorEditSymb.text(), "12");
  EXPECT_EQ(Formular().FeldpruefungAus, 1);
  EXPECT_TRUE(e.EingabeAbbruch);
  f->unload();
  EXPECT_EQ(Formular().FeldpruefungAus, 0);

  // A preset of 0 leaves the field empty; the height has no preset.
  e = EinzelpunktZustand{};
  Einstellungen().VorgabeRechtswert = Wert(0);
  Einstellungen().VorgabeHochwert = Wert(5600000);
  f = Oeffnen();
  EXPECT_EQ(f->EditorEditPnr.text(), "");
  EXPECT_EQ(f->EditorEditRw.text(), "");
  EXPECT_EQ(f->EditorEditHo.text(), "");
  // The preset shown is not a value until the field is left.
  EXPECT_TRUE(e.EinzelpunktHoch.istLeer());
}

// Every cell of the key table. Fields: 0 Punktnr., 1 Rechtswert, 2 Hochwert,
// 3 Höhe, 4 Symbol. The field starts with `text` and the caret at `caret`
// (-1: at the end); after the key, the focus is in field `fokus` (-1: the
// window closed), the field holds `danach`, and EingabeAbbruch is `abbruch`.
struct TastenFall {
  const char* name;
  int feld;
  int taste;
  const char* text;
  int caret;
  int fokus;
  const char* danach;
  bool abbruch;
  bool nummerFrei;  // the number field is enabled afterwards
};

TEST_F(PunktEditor, Tastentabelle) {
  using ui::key::Down, ui::key::Up, ui::key::Left, ui::key::Right, ui::key::Return, ui::key::Escape;
  const TastenFall faelle[] = {
      {"Pnr Up", 0, Up, "5", -1, 0, "5", true, false},
      {"Pnr Down", 0, Down, "5", -1, 1, "5", true, false},
      {"Pnr Down leer", 0, Down, "  ", -1, 0, "  ", true, false},
      {"Pnr Left 0", 0, Left, "5", 0, 0, "5", true, false},
      {"Pnr Right Ende", 0, Right, "9", -1, 0, "98", true, false},
      {"Pnr Right Mitte", 0, Right, "9", 0, 0, "9", true, false},
      {"Pnr Enter", 0, Return, "5", -1, 1, "5", false, false},
      {"Pnr Enter leer", 0, Return, " ", -1, 0, " ", true, false},
      {"Pnr Esc", 0, Escape, "5", -1, -1, "5", true, false},
      {"Rw Up", 1, Up, "1", -1, 0, "1", true, true},
      {"Rw Down", 1, Down, "1", -1, 2, "1", true, false},
      {"Rw Left 0", 1, Left, "1", 0, 0, "1", true, true},
      {"Rw Left 1", 1, Left, "12", 1, 1, "12", true, false},
      {"Rw Right Ende", 1, Right, "9", -1, 1, "98", true, false},
      {"Rw Enter", 1, Return, "1", -1, 2, "1", false, false},
      {"Rw Esc", 1, Escape, "1", -1, -1, "1", true, false},
      {"Hw Up", 2, Up, "2", -1, 1, "2", true, false},
      {"Hw Down", 2, Down, "2", -1, 3, "2", true, false},
      {"Hw Left 0", 2, Left, "2", 0, 1, "2", true, false},
      {"Hw Right Ende", 2, Right, "9", -1, 2, "98", true, false},
      {"Hw Enter", 2, Return, "2", -1, 3, "2", false, false},
      {"Hw Esc", 2, Escape, "2", -1, -1, "2", true, false},
      {"Ho Up", 3, Up, "3", -1, 2, "3", true, false},
      {"Ho Down", 3, Down, "3", -1, 4, "3", true, false},
      {"Ho Left 0", 3, Left, "3", 0, 2, "3", true, false},
      {"Ho Right Ende", 3, Right, "9", -1, 3, "98", true, false},
      {"Ho Enter", 3, Return, "3", -1, 4, "3", false, false},
      {"Ho Esc", 3, Escape, "3", -1, -1, "3", true, false},
      {"Symb Up", 4, Up, "S", -1, 3, "S", true, false},
      {"Symb Down", 4, Down, "S", -1, 4, "S", true, false},
      {"Symb Left 0", 4, Left, "S", 0, 3, "S", true, false},
      {"Symb Right Ende", 4, Right, "9", -1, 4, "98", true, false},
      {"Symb Enter ist OK", 4, Return, "S", -1, -1, "S", false, false},
      {"Symb Esc", 4, Escape, "S", -1, -1, "S", true, false},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    auto& e = Einzelpunkt();
    e = EinzelpunktZustand{};
    e.EinzelpunktPnr = Wert("5");
    for (Wert* v : {&e.EditorFeld1, &e.EditorFeld2, &e.EditorFeld3, &e.EditorFeld4, &e.EditorFeld5})
      *v = Wert("987");
    auto f = Oeffnen();
    f->EditorEditPnr.setEnabled(false);
    ui::TextBox& box = Box(*f, fall.feld);
    if (fall.feld == 0) f->EditorEditPnr.setEnabled(true);
    box.setText(fall.text);
    ui::user::focus(box);
    if (fall.caret >= 0) box.setSelStart(fall.caret);
    const bool nummerVorher = f->EditorEditPnr.enabled();
    ui::user::key(box, fall.taste);
    EXPECT_EQ(box.text(), fall.danach);
    EXPECT_EQ(e.EingabeAbbruch, fall.abbruch);
    if (fall.fokus < 0) {
      EXPECT_FALSE(f->isLoaded());
      continue;
    }
    ASSERT_TRUE(f->isLoaded());
    EXPECT_EQ(f->activeControl(), &Box(*f, fall.fokus));
    if (fall.nummerFrei) {
      EXPECT_TRUE(f->EditorEditPnr.enabled());
    } else if (fall.feld != 0) {
      EXPECT_EQ(f->EditorEditPnr.enabled(), nummerVorher);
    }
    if (fall.taste == Return && fall.feld < 4) {
      Wert* vorher[] = {&e.EditorFeld1, &e.EditorFeld2, &e.EditorFeld3, &e.EditorFeld4};
      EXPECT_EQ(*vorher[fall.feld], fall.abbruch ? Wert("987") : Wert(fall.text));
    }
    f->unload();
  }
}

// Right arrow at the end of "12" in Rechtswert after the entry 123.45 was
// confirmed with Enter: "123"; at the length of the previous entry nothing
// more is appended.
TEST_F(PunktEditor, RechtsErgaenztDieLetzteEingabe) {
  auto f = Oeffnen();
  Ueberschreiben(f->EditorEditRw, "123.45");
  ui::user::key(f->EditorEditRw, ui::key::Return);
  EXPECT_EQ(Einzelpunkt().EditorFeld2, Wert("123.45"));
  f->unload();

  Einzelpunkt().EinzelpunktRechts = Wert();
  f = Oeffnen();
  ui::user::focus(f->EditorEditRw);
  ui::user::type(f->EditorEditRw, "12");
  ui::user::key(f->EditorEditRw, ui::key::Right);
  EXPECT_EQ(f->EditorEditRw.text(), "123");
  EXPECT_EQ(f->EditorEditRw.selStart(), 3);
  for (int i = 0; i < 5; ++i) ui::user::key(f->EditorEditRw, ui::key::Right);
  EXPECT_EQ(f->EditorEditRw.text(), "123.45");
  // The previous entries are kept when the editor closes.
  f->unload();
  EXPECT_EQ(Einzelpunkt().EditorFeld2, Wert("123.45"));
}

TEST_F(PunktEditor, OKMitLeererNummerTutNichts) {
  auto f = Oeffnen();
  ui::user::click(f->EditorOK);
  EXPECT_TRUE(f->isLoaded());
  EXPECT_TRUE(Einzelpunkt().EingabeAbbruch);
  Ueberschreiben(f->EditorEditPnr, "  ");
  ui::user::click(f->EditorOK);
  EXPECT_TRUE(f->isLoaded());
}

// Esc, "- Abbruch -", a right click and the close box all cancel, also after
// Enter confirmed a field; nothing the user typed counts.
TEST_F(PunktEditor, AbbrechenAufJedemWeg) {
  enum Weg { Esc, Knopf, Rechtsklick, Rahmen };
  for (Weg weg : {Esc, Knopf, Rechtsklick, Rahmen}) {
    SCOPED_TRACE(weg);
    auto f = Oeffnen();
    Ueberschreiben(f->EditorEditPnr, "77");
    ui::user::key(f->EditorEditPnr, ui::key::Return);
    ui::user::type(f->EditorEditRw, "100");
    ui::user::key(f->EditorEditRw, ui::key::Return);
    EXPECT_FALSE(Einzelpunkt().EingabeAbbruch);
    switch (weg) {
      case Esc:
        ui::user::key(f->EditorEditHw, ui::key::Escape);
        break;
      case Knopf:
        ui::user::click(f->EditorCancel);
        break;
      case Rechtsklick:
        ui::user::formMouseDown(*f, ui::kRightButton, 0, 100, 100);
        break;
      case Rahmen:
        ui::user::closeByFrame(*f);
        break;
    }
    EXPECT_FALSE(f->isLoaded());
    EXPECT_TRUE(Einzelpunkt().EingabeAbbruch);
    EXPECT_EQ(Formular().FeldpruefungAus, 0);
  }
  EXPECT_EQ(Kor().KorAnzahl(), 0);
}

TEST_F(PunktEditor, PositionBleibtErhalten) {
  auto& e = Einzelpunkt();
  e.PunktEditorPosition1 = Wert(1500);
  e.PunktEditorPosition2 = Wert(2500);
  auto f = Oeffnen();
  EXPECT_EQ(f->top(), 1500);
  EXPECT_EQ(f->left(), 2500);
  f->move(300, 700, f->width(), f->height());
  ui::user::click(f->EditorCancel);
  EXPECT_EQ(e.PunktEditorPosition1, Wert(700));
  EXPECT_EQ(e.PunktEditorPosition2, Wert(300));
  // Empty positions count as 0.
  e.PunktEditorPosition1 = Wert();
  e.PunktEditorPosition2 = Wert();
  f = Oeffnen();
  EXPECT_EQ(f->top(), 0);
  EXPECT_EQ(f->left(), 0);
}

// The coordinate editor names the slot: a new point (slot at the count) may
// not take a stored number; a stored row may keep its own number or take
// another point's.
TEST_F(PunktEditor, NummerBereitsVorhanden) {
  Punkt("1000", 1, 2);
  Punkt("1001", 3, 4);
  auto& e = Einzelpunkt();

  // New point with the number 1001.
  e.EinzelpunktWert = Wert(2);
  auto f = Oeffnen();
  Ueberschreiben(f->EditorEditPnr, "1001");
  h->answerMessage(kMeldungOK, "Punkt\r1001\rbereits vorhanden !");
  ui::user::click(f->EditorOK);
  ASSERT_TRUE(f->isLoaded());
  EXPECT_EQ(f->activeControl(), &f->EditorEditPnr);
  EXPECT_EQ(h->messages().back().message.symbol, MeldungsSymbol::Ausruf);
  EXPECT_EQ(h->messages().back().message.titel, "Quorvane");
  Ueberschreiben(f->EditorEditPnr, "1002");
  ui::user::click(f->EditorOK);
  EXPECT_FALSE(f->isLoaded());
  EXPECT_FALSE(e.EingabeAbbruch);
  EXPECT_EQ(e.EinzelpunktPnr, Wert("1002"));

  // Stored row 1 keeps its number, also written with blanks around it.
  e = EinzelpunktZustand{};
  e.EinzelpunktWert = Wert(1);
  e.EinzelpunktPnr = Wert("1001");
  f = Oeffnen();
  Ueberschreiben(f->EditorEditPnr, " 1001 ");
  ui::user::click(f->EditorOK);
  EXPECT_FALSE(f->isLoaded());
  EXPECT_FALSE(e.EingabeAbbruch);

  // Stored row 1 may take the number of row 0.
  e = EinzelpunktZustand{};
  e.EinzelpunktWert = Wert(1);
  e.EinzelpunktPnr = Wert("1001");
  f = Oeffnen();
  Ueberschreiben(f->EditorEditPnr, "1000");
  ui::user::click(f->EditorOK);
  EXPECT_FALSE(f->isLoaded());
  EXPECT_FALSE(e.EingabeAbbruch);
  EXPECT_EQ(e.EinzelpunktPnr, Wert("1000"));

  // Without a slot (a computation window's input) the store decides.
  e = EinzelpunktZustand{};
  f = Oeffnen();
  Ueberschreiben(f->EditorEditPnr, "1000");
  ui::user::click(f->EditorOK);
  EXPECT_FALSE(f->isLoaded());
  EXPECT_FALSE(e.EingabeAbbruch);
}

// A counted number that exists: the message, and the number field opens so
// that the number can be changed at once.
TEST_F(PunktEditor, FesteNummerVorhandenOeffnetDasFeld) {
  Punkt("8", 1, 2);
  auto& e = Einzelpunkt();
  e.EinzelpunktWert = Wert(1);
  e.EinzelpunktPnr = Wert("8");
  e.EinzelpunktZustand2 = true;
  auto f = Oeffnen();
  EXPECT_FALSE(f->EditorEditPnr.enabled());
  h->answerMessage(kMeldungOK, "bereits vorhanden !");
  ui::user::key(f->EditorEditSymb, ui::key::Return);
  EXPECT_TRUE(f->EditorEditPnr.enabled());
  EXPECT_EQ(f->activeControl(), &f->EditorEditPnr);
}

// ---------------------------------------------------------------------------
// Single-point input of a computation window: KorFind misses a number.

TEST_F(PunktEditor, EinzelpunkteingabeSpeichertDenPunkt) {
  Punkt("1", 10, 20);
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& f) {
    EXPECT_EQ(f.EditorEditPnr.text(), "41");
    EXPECT_FALSE(f.EditorEditPnr.enabled());
    EXPECT_EQ(f.activeControl(), &f.EditorEditRw);
    EXPECT_EQ(f.EditorEditRw.selStart(), f.EditorEditRw.length());
    ui::user::type(f.EditorEditRw, "4500,5");
    ui::user::key(f.EditorEditRw, ui::key::Return);
    ui::user::type(f.EditorEditHw, "5600.25");
    ui::user::key(f.EditorEditHw, ui::key::Return);
    ui::user::key(f.EditorEditHo, ui::key::Return);  // no height
    ui::user::type(f.EditorEditSymb, "3");
    ui::user::key(f.EditorEditSymb, ui::key::Return);
  });
  Kor().KorAttribute(1).Punktart = 9;  // a leftover in the next slot
  Wert nr("41");
  const int k = KorFind(nr);
  ASSERT_EQ(k, 1);
  EXPECT_EQ(nr, Wert("41"));
  EXPECT_EQ(Kor().KorPnr(1), "41");
  EXPECT_EQ(Kor().KorRechts(1), 4500.5);
  EXPECT_EQ(Kor().KorHoch(1), 5600.25);
  EXPECT_EQ(Kor().KorHoehe(1), 0.0);
  EXPECT_EQ(Kor().KorSymbol(1), "3");
  EXPECT_EQ(Kor().KorAttribute(1), Punktattribute{});
  EXPECT_TRUE(Einzelpunkt().EinzelpunktZustand2);
  EXPECT_FALSE(Einzelpunkt().EingabeAbbruch);
  EXPECT_EQ(haupt->StatusBar.panelText("StatusKordanz"), " 2 Punkte");
}

// Up in Rechtswert opens the fixed number; the changed number comes back to
// the caller.
TEST_F(PunktEditor, EinzelpunkteingabeMitGeaenderterNummer) {
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& f) {
    ui::user::key(f.EditorEditRw, ui::key::Up);
    EXPECT_TRUE(f.EditorEditPnr.enabled());
    EXPECT_EQ(f.activeControl(), &f.EditorEditPnr);
    ui::user::type(f.EditorEditPnr, "a");
    ui::user::key(f.EditorEditPnr, ui::key::Return);
    ui::user::type(f.EditorEditRw, "1");
    ui::user::click(f.EditorOK);
  });
  Wert nr("41");
  EXPECT_EQ(KorFind(nr), 0);
  EXPECT_EQ(nr, Wert("41a"));
  EXPECT_EQ(Kor().KorPnr(0), "41a");
  EXPECT_EQ(Kor().KorRechts(0), 1.0);
  // The Hochwert was never entered: 0.
  EXPECT_EQ(Kor().KorHoch(0), 0.0);
}

// A coordinate with a slip of one character, typed into the single-point
// input a look-up opens, is refused however the field is left or OK is
// clicked: the message names the field and the text, the field keeps both
// text and focus, OK confirms nothing; corrected, the point is stored with
// the values typed, not the number the slip's text begins with.
TEST_F(PunktEditor, EinzelpunkteingabeLiestKoordinatenAlsGanzes) {
  struct Fall {
    int feld;  // 1 Rechtswert, 2 Hochwert, 3 Höhe
    const char* text;
  };
  const Fall faelle[] = {{1, "4512345..678"}, {1, "4512,345.678"}, {2, "56431O0"},
                         {2, "5643l00"},      {3, "12.3.4"},       {1, "-4.500.000"}};
  const char* const label[] = {"", "Rechtswert", "Hochwert", "Höhe"};
  enum class Weg { Enter, Tab, KlickSymbol, OK };
  int nummer = 500;
  for (const Fall& fall : faelle) {
    for (Weg weg : {Weg::Enter, Weg::Tab, Weg::KlickSymbol, Weg::OK}) {
      SCOPED_TRACE(std::string(fall.text) + " " + std::to_string(static_cast<int>(weg)));
      const std::string nr = std::to_string(++nummer);
      const int vorher = Kor().KorAnzahl();
      const size_t meldungen = h->messages().size();
      h->expectModal<QxarvoPunktEditor>([&](QxarvoPunktEditor& f) {
        ui::TextBox& box = Box(f, fall.feld);
        // The other coordinates typed right: 4512345.678, 5643100.000, 101.25.
        const char* richtig[] = {"", "4512345.678", "5643100", "101,25"};
        for (int k = 1; k <= 3; ++k)
          if (k != fall.feld) Ueberschreiben(Box(f, k), richtig[k]);
        Ueberschreiben(box, fall.text);
        h->answerMessage(
            kMeldungOK, std::string(label[fall.feld]) + ": \"" + fall.text + "\" ist keine Zahl !");
        switch (weg) {
          case Weg::Enter:
            ui::user::key(box, ui::key::Return);
            break;
          case Weg::Tab:
            ui::user::key(box, ui::key::Tab);
            break;
          case Weg::KlickSymbol:
            ui::user::click(f.EditorEditSymb);
            break;
          case Weg::OK:
            ui::user::click(f.EditorOK);
            break;
        }
        EXPECT_EQ(h->messages().size(), meldungen + 1);
        ASSERT_TRUE(f.isLoaded());
        EXPECT_EQ(box.text(), fall.text);
        EXPECT_EQ(f.activeControl(), &box);
        // OK confirms nothing while the field shows the slip (one message).
        h->answerMessage(kMeldungOK, "ist keine Zahl !");
        ui::user::click(f.EditorOK);
        ASSERT_TRUE(f.isLoaded());
        EXPECT_EQ(f.activeControl(), &box);
        EXPECT_EQ(h->messages().size(), meldungen + 2);
        // Corrected, OK takes the point.
        Ueberschreiben(box, richtig[fall.feld]);
        ui::user::click(f.EditorOK);
        EXPECT_FALSE(f.isLoaded());
      });
      Wert w(nr);
      const int k = KorFind(w);
      ASSERT_EQ(k, vorher);
      EXPECT_EQ(Kor().KorPnr(k), nr);
      EXPECT_EQ(Kor().KorRechts(k), 4512345.678);
      EXPECT_EQ(Kor().KorHoch(k), 5643100.0);
      EXPECT_EQ(Kor().KorHoehe(k), 101.25);
      EXPECT_EQ(h->messages().size(), meldungen + 2);
    }
  }
}

TEST_F(PunktEditor, EinzelpunkteingabeAbgebrochen) {
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& f) {
    ui::user::type(f.EditorEditRw, "100");
    ui::user::key(f.EditorEditRw, ui::key::Return);
    ui::user::closeByFrame(f);
  });
  Wert nr("41");
  EXPECT_EQ(KorFind(nr), -1);
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  EXPECT_TRUE(Einzelpunkt().EingabeAbbruch);
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
}

// The number 0 cannot be stored: one message, -1, and KorFind stops instead
// of opening the editor again and again.
TEST_F(PunktEditor, NummerNullEinmalGemeldet) {
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& f) {
    EXPECT_EQ(f.EditorEditPnr.text(), "0");
    ui::user::type(f.EditorEditRw, "1");
    ui::user::click(f.EditorOK);
  });
  h->answerMessage(kMeldungOK, "keine gültige Punktnummer !");
  Wert nr(0);
  EXPECT_EQ(KorFind(nr), -1);
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  EXPECT_EQ(h->messages().size(), 1u);
}

TEST_F(PunktEditor, VollerSpeicherEinmalGemeldet) {
  for (int i = 1; i <= kKorMaxPunkte; ++i) Punkt(std::to_string(i), i, i);
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& f) {
    ui::user::type(f.EditorEditRw, "1");
    ui::user::click(f.EditorOK);
  });
  h->answerMessage(kMeldungOK,
                   "Punkt 20001 kann nicht gespeichert werden:\rMaximale Anzahl von 20000 "
                   "Punkten erreicht !");
  Wert nr("20001");
  EXPECT_EQ(KorFind(nr), -1);
  EXPECT_EQ(Kor().KorAnzahl(), kKorMaxPunkte);
}

// The user changes the number to a stored one and cancels the "Punkt
// vorhanden" window: the input was given, so the look-up goes on and finds
// the point stored before under that number; nothing is stored, no further
// message, the editor does not open again.
TEST_F(PunktEditor, EinzelpunkteingabeVorhandenAbgebrochen) {
  Punkt("3", 0, 0);
  Punkt("7", 1, 2);
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& f) {
    ui::user::key(f.EditorEditRw, ui::key::Up);
    ui::user::key(f.EditorEditPnr, ui::key::Back);
    ui::user::type(f.EditorEditPnr, "7");
    ui::user::key(f.EditorEditPnr, ui::key::Return);
    ui::user::type(f.EditorEditRw, "5");
    ui::user::click(f.EditorOK);
  });
  h->expectModal<QxPDoppForm>([](QxPDoppForm& f) { ui::user::click(f.PDoppAbbruch); });
  Wert nr("8");
  EXPECT_EQ(KorFind(nr), 1);
  EXPECT_EQ(nr, Wert("7"));
  EXPECT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(Kor().KorRechts(1), 1.0);
  EXPECT_EQ(Kor().KorHoch(1), 2.0);
  EXPECT_FALSE(Einzelpunkt().EingabeAbbruch);
  EXPECT_TRUE(h->messages().empty());
}

// A run-time error inside the single-point input is reported with its source
// and ends it: here a look-up while the editor is open already.
TEST_F(PunktEditor, LaufzeitfehlerWirdGemeldet) {
  int innen = 0;
  h->expectModal<QxarvoPunktEditor>([&](QxarvoPunktEditor& f) {
    Wert anderer("99");
    innen = FormEinzelKorein(anderer);
    ui::user::click(f.EditorCancel);
  });
  h->answerMessage(kMeldungOK, "in Formularmodul.FormEinzelKorein wurde ausgelöst durch");
  Wert nr("41");
  EXPECT_EQ(KorFind(nr), -1);
  EXPECT_EQ(innen, -1);
  EXPECT_EQ(h->messages().back().message.titel, "Quorvane Fehlermeldung");
}

}  // namespace
