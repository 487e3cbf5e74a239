// The EDBS point window as a surveyor works it: the point of a slot with its
// attributes, typing into the value cells, "Speichern" and "Zurück".
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "instruments/fenster/EDBSPunktForm.h"
#include "store/Meldung.h"
#include "store/Zustand.h"
#include "ui/Ui.h"

namespace {

class AnderesFenster : public ui::Form {
 public:
  AnderesFenster() : ui::Form("AnderesFenster", ui::FormKind::MdiChild) {}
};

class EdbsPunkt : public ::testing::Test {
 protected:
  void SetUp() override {
    h = &ui::installHeadless();
    ZustandZuruecksetzen();
    // 120 points; slot k: number 5001 + k, symbol "k mod 10", attributes
    // counting with k.
    for (int k = 0; k < 120; ++k) {
      Punktattribute a;
      a.Punktstatus = 1;
      a.Aktualitaet = static_cast<std::int16_t>(k % 100);
      a.Vermarkungsart = 210;
      a.BemerkungVermarkung = 1.5;
      a.Entstehung = "A" + std::to_string(k);
      a.Lagestatus = "120";
      a.Lagegenauigkeit = "2";
      a.ArtHoehenbestimmung = 3;
      Kor().PunktAnhaengen(std::to_string(5001 + k), 4500000.125 + k, 5600000.5 + k,
                           k == 5 ? 51.25 : 0.0, std::to_string(k % 10), a);
    }
    f = ui::open<QxEDBSPunktForm>();
  }
  void TearDown() override {
    EXPECT_TRUE(h->failures().empty());
    EXPECT_TRUE(h->scriptDone());
    ui::unloadAll();
  }
  std::string Wert1(int r) const { return f->EDBSFlexgitter.textMatrix(r, 1); }
  void Tippen(int zeile, const std::string& text) {
    ui::user::clickCell(f->EDBSFlexgitter, zeile, 1);
    ui::user::type(f->EDBSFlexgitter, text);
  }
  ui::HeadlessBackend* h = nullptr;
  std::shared_ptr<QxEDBSPunktForm> f;
};

TEST_F(EdbsPunkt, Aufbau) {
  EXPECT_EQ(f->caption(), "Quorvane EDBS- Punkt");
  EXPECT_EQ(f->width(), 4080);
  EXPECT_EQ(f->height(), 4800);
  const ui::Grid& g = f->EDBSFlexgitter;
  ASSERT_EQ(g.rows(), 13);
  ASSERT_EQ(g.cols(), 2);
  EXPECT_EQ(g.fixedRows(), 5);
  EXPECT_EQ(g.fixedCols(), 1);
  EXPECT_EQ(g.colWidth(0), 1300);
  EXPECT_EQ(g.colWidth(1), 1300);
  EXPECT_EQ(g.colAlignment(0), ui::Alignment::Left);
  EXPECT_EQ(g.colAlignment(1), ui::Alignment::Right);
  const char* labels[] = {"Punktnummer",      "Rechts",      "Hoch",       "Höhe",
                          "Punktart(Symbol)", "Punktstatus", "Aktualität", "Vermarkungsart",
                          "Bem.zur Verm.",    "Entstehung",  "Lagestatus", "Lagegenauigk.",
                          "Art d.Höhenb."};
  for (int r = 0; r < 13; ++r) EXPECT_EQ(g.textMatrix(r, 0), labels[r]);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(f->EDBSNavigator(i).visible());
  EXPECT_EQ(f->EDBSNavigator(0).caption(), "|<");
  EXPECT_EQ(f->EDBSNavigator(3).caption(), ">|");
  EXPECT_FALSE(f->EDBSZurück.enabled());
  EXPECT_TRUE(f->EDBSSpeichern.enabled());
  // Only value cells of rows 5 to 12 can be selected.
  ui::user::clickCell(f->EDBSFlexgitter, 2, 1);
  EXPECT_EQ(g.row(), 5);
  ui::user::clickCell(f->EDBSFlexgitter, 9, 0);
  EXPECT_EQ(g.row(), 5);
}

// The coordinate editor's row 5 shows slot 5 (compared with the count as
// numbers: "     5" < 120).
TEST_F(EdbsPunkt, ZeileFuenfZeigtSlotFuenf) {
  f->EDBSPunktIndexSetzen("     5");
  // Rechts, Hoch, Höhe with 8 integer places and 3 decimals.
  const std::string erwartet[13] = {
      "     5006", " 4500005.125", " 5600005.500", "      51.250", "5", "1", " 5",
      "210",       " 1.50",        "A5",           "120",          "2", " 3"};
  for (int r = 0; r < 13; ++r) EXPECT_EQ(Wert1(r), erwartet[r]) << r;
  EXPECT_EQ(Kor().KorAttribute(5).Punktart, 5);
  // Slot 100: three digits wider than the whole-number fields allow.
  f->EDBSPunktIndexSetzen("   100");
  EXPECT_EQ(Wert1(0), "     5101");
  EXPECT_EQ(Wert1(6), " 0");
}

// A slot without a point: empty cells; the empty row of the editor (slot =
// count) gets Punktart 0; a negative slot changes nothing.
TEST_F(EdbsPunkt, SlotOhnePunkt) {
  Kor().KorAttribute(120).Punktart = 7;
  f->EDBSPunktIndexSetzen("   120");
  for (int r = 0; r < 13; ++r) EXPECT_EQ(Wert1(r), "") << r;
  EXPECT_EQ(Kor().KorAttribute(120).Punktart, 0);

  f->EDBSPunktIndexSetzen("     3");
  EXPECT_EQ(Wert1(0), "     5004");
  f->EDBSPunktIndexSetzen("    -1");
  for (int r = 0; r < 13; ++r) EXPECT_EQ(Wert1(r), "") << r;

  ZustandZuruecksetzen();
  f->EDBSPunktIndexSetzen("     0");
  for (int r = 0; r < 13; ++r) EXPECT_EQ(Wert1(r), "") << r;
}

TEST_F(EdbsPunkt, TippenRuecktasteEnterZurueck) {
  f->EDBSPunktIndexSetzen("     5");
  // The cell clicked into shows its "1" selected: the key typed replaces it.
  Tippen(5, "1");
  EXPECT_EQ(Wert1(5), "1");
  ui::user::type(f->EDBSFlexgitter, "1");
  EXPECT_EQ(Wert1(5), "11");
  EXPECT_TRUE(f->EDBSZurück.enabled());
  ui::user::key(f->EDBSFlexgitter, ui::key::Back);
  ui::user::key(f->EDBSFlexgitter, ui::key::Back);
  ui::user::key(f->EDBSFlexgitter, ui::key::Back);  // empty: nothing
  ui::user::type(f->EDBSFlexgitter, "2");
  EXPECT_EQ(Wert1(5), "2");
  ui::user::key(f->EDBSFlexgitter, ui::key::Return);
  EXPECT_EQ(f->EDBSFlexgitter.row(), 6);
  EXPECT_EQ(f->EDBSFlexgitter.textMatrix(6, 0), "Aktualität");
  // Umlauts and the last row: Enter stays there.
  Tippen(9, "Aä");
  EXPECT_EQ(Wert1(9), "Aä");
  ui::user::key(f->EDBSFlexgitter, ui::key::Back);
  EXPECT_EQ(Wert1(9), "A");
  Tippen(12, "");
  ui::user::key(f->EDBSFlexgitter, ui::key::Return);
  EXPECT_EQ(f->EDBSFlexgitter.row(), 12);

  ui::user::click(f->EDBSZurück);
  EXPECT_EQ(Wert1(5), "1");
  EXPECT_FALSE(f->EDBSZurück.enabled());
  EXPECT_EQ(Kor().KorAttribute(5).Punktstatus, 1);
}

// "Speichern" writes rows 4 to 12: number and coordinates stay as they were
// to the last bit; whole numbers round half to even; an empty cell is 0. A
// cell whose text is no number as a whole ("abc", "0,75": "." is the only
// decimal point) is refused with a message naming its row, the cursor in
// its cell, and nothing is written (never its leading number or 0 taken).
TEST_F(EdbsPunkt, Speichern) {
  Kor().KorRechts(7) = 4500007.123456789;
  Kor().KorHoch(7) = 0.1 + 0.2;
  Kor().KorPnrSetzen(7, " 5008a");
  Kor().KorSymbol(7) = "2,6";
  Kor().KoordinatenGeaendert = false;
  f->EDBSPunktIndexSetzen("     7");
  EXPECT_EQ(Wert1(0), "    5008a");  // the stored " 5008a" padded to 9
  EXPECT_EQ(Wert1(1), " 4500007.123");
  EXPECT_EQ(Wert1(4), "3");  // "2,6" read with the comma: 2.6, rounded 3
  EXPECT_EQ(Kor().KorAttribute(7).Punktart, 3);

  auto setzen = [this](int zeile, const std::string& text) {
    ui::user::clickCell(f->EDBSFlexgitter, zeile, 1);
    while (!f->EDBSFlexgitter.text().empty()) ui::user::key(f->EDBSFlexgitter, ui::key::Back);
    ui::user::type(f->EDBSFlexgitter, text);
  };
  setzen(5, "2.5");
  setzen(6, "3.5");
  setzen(7, "abc");
  setzen(8, "2.25");
  setzen(9, "neu");
  setzen(10, "150.0");
  setzen(11, "3 cm");
  setzen(12, "abc");
  const Punktattribute vorher = Kor().KorAttribute(7);
  h->answerMessage(kMeldungOK, "Vermarkungsart: \"abc\" ist keine Zahl !");
  ui::user::click(f->EDBSSpeichern);
  EXPECT_TRUE(h->scriptDone());
  EXPECT_TRUE(f->EDBSZurück.enabled());
  EXPECT_EQ(f->EDBSFlexgitter.row(), 7);
  EXPECT_EQ(f->activeControl(), &f->EDBSFlexgitter);
  EXPECT_EQ(Wert1(7), "abc");
  EXPECT_EQ(Kor().KorAttribute(7).Punktstatus, vorher.Punktstatus);
  EXPECT_EQ(Kor().KorAttribute(7).Entstehung, vorher.Entstehung);

  setzen(7, "");
  h->answerMessage(kMeldungOK, "Art d.Höhenb.: \"abc\" ist keine Zahl !");
  ui::user::click(f->EDBSSpeichern);
  EXPECT_EQ(f->EDBSFlexgitter.row(), 12);
  EXPECT_EQ(Kor().KorAttribute(7).Punktstatus, vorher.Punktstatus);
  setzen(12, "");
  ui::user::click(f->EDBSSpeichern);
  EXPECT_FALSE(f->EDBSZurück.enabled());
  EXPECT_EQ(f->EDBSFlexgitter.row(), 12);
  const Punktattribute& a = Kor().KorAttribute(7);
  EXPECT_EQ(a.Punktart, 2);  // "2,6" read with "." only: 2
  EXPECT_EQ(a.Punktstatus, 2);
  EXPECT_EQ(a.Aktualitaet, 4);
  EXPECT_EQ(a.Vermarkungsart, 0);
  EXPECT_EQ(a.BemerkungVermarkung, 2.25);
  EXPECT_EQ(a.Entstehung, "neu");
  EXPECT_EQ(a.Lagestatus, "150");
  EXPECT_EQ(a.Lagegenauigkeit, "3 cm");
  EXPECT_EQ(a.ArtHoehenbestimmung, 0);
  EXPECT_EQ(Kor().KorRechts(7), 4500007.123456789);
  EXPECT_EQ(Kor().KorHoch(7), 0.1 + 0.2);
  EXPECT_EQ(Kor().KorPnr(7), " 5008a");
  EXPECT_EQ(Kor().KorSymbol(7), "2,6");
  EXPECT_FALSE(Kor().KoordinatenGeaendert);

  // Row 12 with a fraction: half to even; a comma is refused.
  setzen(12, "7.5");
  setzen(8, "0,75");
  h->answerMessage(kMeldungOK, "Bem.zur Verm.: \"0,75\" ist keine Zahl !");
  ui::user::click(f->EDBSSpeichern);
  EXPECT_EQ(Kor().KorAttribute(7).ArtHoehenbestimmung, 0);
  EXPECT_EQ(Kor().KorAttribute(7).BemerkungVermarkung, 2.25);
  setzen(8, "0.75");
  ui::user::click(f->EDBSSpeichern);
  EXPECT_EQ(Kor().KorAttribute(7).ArtHoehenbestimmung, 8);
  EXPECT_EQ(Kor().KorAttribute(7).BemerkungVermarkung, 0.75);
  // Saving without an edit changes nothing of the point either.
  f->EDBSPunktIndexSetzen("     6");
  const double r6 = Kor().KorRechts(6);
  ui::user::click(f->EDBSSpeichern);
  EXPECT_EQ(Kor().KorRechts(6), r6);
  EXPECT_EQ(Kor().KorPnr(6), "5007");
}

// "Bem.zur Verm." read from an EDBS file as a key ("0124" gives 124) is
// shown as 124, not as the overflow of two integer places; "Speichern"
// after an edit of another cell keeps it, as it keeps a value that the two
// decimals of the cell round (0.125); an edit of the cell is saved.
TEST_F(EdbsPunkt, BemerkungZurVermarkungBleibt) {
  Kor().KorAttribute(3).BemerkungVermarkung = 124.0;
  Kor().KorAttribute(4).BemerkungVermarkung = 0.125;
  f->EDBSPunktIndexSetzen("     3");
  EXPECT_EQ(Wert1(8), "124");
  Tippen(5, "12");
  ui::user::click(f->EDBSSpeichern);
  EXPECT_EQ(Kor().KorAttribute(3).Punktstatus, 12);
  EXPECT_EQ(Kor().KorAttribute(3).BemerkungVermarkung, 124.0);

  f->EDBSPunktIndexSetzen("     4");
  Tippen(6, "40");
  ui::user::click(f->EDBSSpeichern);
  EXPECT_EQ(Kor().KorAttribute(4).Aktualitaet, 40);
  EXPECT_EQ(Kor().KorAttribute(4).BemerkungVermarkung, 0.125);

  f->EDBSPunktIndexSetzen("     3");
  // The "124" clicked into is selected: Backspace takes it whole.
  ui::user::clickCell(f->EDBSFlexgitter, 8, 1);
  ui::user::key(f->EDBSFlexgitter, ui::key::Back);
  EXPECT_EQ(Wert1(8), "");
  ui::user::type(f->EDBSFlexgitter, "125");
  EXPECT_EQ(Wert1(8), "125");
  ui::user::click(f->EDBSSpeichern);
  EXPECT_EQ(Kor().KorAttribute(3).BemerkungVermarkung, 125.0);
  // Typed back to the text first shown: that value, not the one kept.
  ui::user::key(f->EDBSFlexgitter, ui::key::Back);
  ui::user::type(f->EDBSFlexgitter, "4");
  ui::user::click(f->EDBSSpeichern);
  EXPECT_EQ(Kor().KorAttribute(3).BemerkungVermarkung, 124.0);
}

// A whole number beyond the record's range: a message, nothing saved.
TEST_F(EdbsPunkt, ZahlZuGross) {
  f->EDBSPunktIndexSetzen("     4");
  Tippen(5, "10000");
  Tippen(6, "99999");
  // The cell showed " 4": the digits typed replaced it.
  h->answerMessage(kMeldungOK, "Ungültiger Wert in \"Aktualität\":\r99999");
  ui::user::click(f->EDBSSpeichern);
  EXPECT_TRUE(f->EDBSZurück.enabled());
  EXPECT_EQ(Kor().KorAttribute(4).Punktstatus, 1);
  EXPECT_EQ(Kor().KorAttribute(4).Aktualitaet, 4);
}

// The empty slot of the next point is written too; a negative slot is not.
TEST_F(EdbsPunkt, SpeichernOhnePunkt) {
  f->EDBSPunktIndexSetzen("   120");
  Tippen(5, "3");
  ui::user::click(f->EDBSSpeichern);
  EXPECT_EQ(Kor().KorAttribute(120).Punktstatus, 3);
  EXPECT_EQ(Kor().KorAnzahl(), 120);

  const Punktattribute vorher = Kor().KorAttribute(0);
  f->EDBSPunktIndexSetzen("    -1");
  Tippen(5, "9");
  ui::user::click(f->EDBSSpeichern);
  EXPECT_EQ(Kor().KorAttribute(0), vorher);
}

// Activating the window shows the stored values again while nothing typed
// is pending; what was typed and not saved stays (before, coming back into
// the window dropped it without a word).
TEST_F(EdbsPunkt, AktivierenFuelltNeuOhneGetipptesZuVerwerfen) {
  f->EDBSPunktIndexSetzen("     2");
  Tippen(5, "17");
  EXPECT_EQ(Wert1(5), "17");
  auto anderes = ui::open<AnderesFenster>();
  EXPECT_EQ(ui::activeForm(), anderes.get());
  ui::user::activateForm(*f);
  EXPECT_EQ(Wert1(5), "17");
  EXPECT_TRUE(f->EDBSZurück.enabled());
  ui::user::click(f->EDBSZurück);
  EXPECT_EQ(Wert1(5), "1");
  // Nothing pending: the values as the store holds them now.
  Kor().KorAttribute(2).Punktstatus = 4;
  ui::user::activateForm(*anderes);
  ui::user::activateForm(*f);
  EXPECT_EQ(Wert1(5), "4");
}

// The window's own way out and a change of its point, with cells typed and
// not saved, ask "Jetzt speichern ?": each answer worked (a value that is
// no number refuses "Ja" and keeps the window). With nothing typed, or the
// typing taken back to the text shown, nothing is asked.
TEST_F(EdbsPunkt, UngespeichertesWirdVorDemVerlassenGefragt) {
  const std::string frage =
      "Die geänderten Attribute von Punkt 5004 sind noch nicht gespeichert.\r\rJetzt speichern ?";
  struct Fall {
    const char* name;
    const char* getippt;
    int antwort;
    bool verlassen;   // the window gave its point up
    int punktstatus;  // slot 3's afterwards
  };
  for (const Fall& fall :
       {Fall{"Ja", "5", kMeldungJa, true, 5}, Fall{"Nein", "5", kMeldungNein, true, 1},
        Fall{"Abbrechen", "5", kMeldungAbbrechen, false, 1},
        Fall{"Ja, keine Zahl", "x", kMeldungJa, false, 1}}) {
    for (bool schliessen : {false, true}) {
      SCOPED_TRACE(std::string(fall.name) + (schliessen ? ", Schließfeld" : ", anderer Punkt"));
      f = ui::open<QxEDBSPunktForm>();
      f->EDBSPunktIndexSetzen("     3");
      Kor().KorAttribute(3).Punktstatus = 1;
      f->EDBSPunktSetzeFelder();
      Tippen(5, fall.getippt);
      h->answerMessage(fall.antwort, frage);
      if (std::string(fall.getippt) == "x")
        h->answerMessage(kMeldungOK, "Punktstatus: \"x\" ist keine Zahl !");
      const bool weg = schliessen ? ui::user::closeByFrame(*f) : f->EDBSPunktIndexSetzen("     4");
      EXPECT_TRUE(h->scriptDone());
      EXPECT_EQ(weg, fall.verlassen);
      EXPECT_EQ(Kor().KorAttribute(3).Punktstatus, fall.punktstatus);
      if (!fall.verlassen) {
        EXPECT_TRUE(f->isLoaded());
        EXPECT_EQ(f->EDBSPunktIndex.caption(), "     3");
        EXPECT_EQ(Wert1(5), fall.getippt);  // the "1" clicked into was typed over
        EXPECT_EQ(f->EDBSFlexgitter.row(), 5);
      } else if (!schliessen) {
        EXPECT_EQ(Wert1(0), "     5005");
        EXPECT_FALSE(f->EDBSZurück.enabled());
      }
      if (f->isLoaded()) {
        ui::user::click(f->EDBSZurück);
        EXPECT_TRUE(ui::user::closeByFrame(*f));
      }
    }
  }
  // Typed and taken back to the text shown: nothing pending, nothing asked.
  f = ui::open<QxEDBSPunktForm>();
  f->EDBSPunktIndexSetzen("     3");
  Tippen(5, "5");
  ui::user::key(f->EDBSFlexgitter, ui::key::Back);
  ui::user::type(f->EDBSFlexgitter, "1");
  EXPECT_FALSE(f->EDBSBearbeitet());
  EXPECT_TRUE(f->EDBSPunktIndexSetzen("     4"));
  EXPECT_TRUE(ui::user::closeByFrame(*f));
}

}  // namespace
