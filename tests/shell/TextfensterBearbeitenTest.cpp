// Cleaning the store up from the text window: Delete, Rückgängig, M
// (averaging), the warning switch and closing.
#include "TextfensterTestHilfe.h"

using namespace textteste;
using Zeilen = std::vector<std::string>;

namespace {

class Bearbeiten : public Textfenster {
 protected:
  void Sieben() {
    Punkte({{"5", 10, 20, 0, "S"},
            {"7", 100.000, 200.000, 50.000, ""},
            {"7", 100.000, 200.003, 50.000, "B"},
            {"7", 100.000, 200.003, 49.990, ""},
            {"9", 1, 2, 3, ""}});
  }
  std::vector<int> Index() {
    std::vector<int> i;
    for (int r = 1; r < Fenster()->Koordinatengitter.rows(); ++r) i.push_back(EditPunktindexLesen(r));
    return i;
  }
};

// Delete and Rückgängig: every point keeps its attribute record, in every
// job type (KOR, EDBS, ALK): the records move up with their points and the
// point put back takes its own again.
TEST_F(Bearbeiten, LoeschenUndRueckgaengig) {
  for (const int typ : {0, 1, 2}) {
    SCOPED_TRACE(typ);
    Kor().KorAnzahlSetzen(0);
    Kor().KorDateityp = typ;
    Sieben();
    Kor().KorAttribute(2).Lagestatus = "120";
    Kor().KorAttribute(2).Punktart = 3;
    Kor().KorAttribute(3).Lagestatus = "999";
    Kor().KorAttribute(4).Aktualitaet = 1;
    const Punktattribute satz2 = Kor().KorAttribute(2), satz3 = Kor().KorAttribute(3),
                         satz4 = Kor().KorAttribute(4);
    ASSERT_TRUE(Menue("MenüAnsichtMitDoppelten"));
    auto* f = Fenster();
    ui::Grid& g = f->Koordinatengitter;
    const Zeilen zeile3 = Zeile(3);
    EXPECT_EQ(zeile3, (Zeilen{"***7", "100.000", "200.003", "50.000", "0.003", "0.000", "B"}));

    ui::user::clickCell(g, 3, 2);
    b().answerMessage(kMeldungJa, "Punkt        7 löschen ?");
    EXPECT_TRUE(Taste(ui::key::Delete));
    EXPECT_TRUE(b().scriptDone());
    ASSERT_EQ(g.rows(), 5);
    EXPECT_EQ(Kor().KorAnzahl(), 4);
    EXPECT_TRUE(Kor().KoordinatenGeaendert);
    EXPECT_EQ(Zeile(3)[3], "49.990");
    EXPECT_EQ(Index(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Kor().KorAttribute(2), satz3);
    EXPECT_EQ(Kor().KorAttribute(3), satz4);
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(GrafikMarkenAnzahl(), 0);
    EXPECT_TRUE(f->TextanzeigeRückgängig.enabled());
    EXPECT_EQ(f->TextanzeigeRückgängig.caption(), "Rückgängig: Lösche        7");

    ui::user::click(f->TextanzeigeRückgängig);
    ASSERT_EQ(g.rows(), 6);
    EXPECT_EQ(Zeile(3), zeile3);
    EXPECT_EQ(Index(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Kor().KorAnzahl(), 5);
    EXPECT_EQ(Kor().KorPnr(2), "7");
    EXPECT_DOUBLE_EQ(Kor().KorHoch(2), 200.003);
    EXPECT_EQ(Kor().KorSymbol(2), "B");
    EXPECT_EQ(Kor().KorAttribute(2), satz2);
    EXPECT_EQ(Kor().KorAttribute(3), satz3);
    EXPECT_EQ(Kor().KorAttribute(4), satz4);
    EXPECT_FALSE(f->TextanzeigeRückgängig.enabled());
    EXPECT_EQ(f->TextanzeigeRückgängig.caption(), "(Rückgängig)");
    EXPECT_EQ(g.row(), 3);

    // The same row deletes the same point again.
    b().answerMessage(kMeldungJa, "Punkt        7 löschen ?");
    EXPECT_TRUE(Taste(ui::key::Delete));
    EXPECT_EQ(Kor().KorAnzahl(), 4);
    EXPECT_DOUBLE_EQ(Kor().KorHoehe(2), 49.990);
    EXPECT_TRUE(b().failures().empty());
    f->unload();
  }
}

TEST_F(Bearbeiten, LetzteZeileLoeschenUndZurueckAmEnde) {
  Sieben();
  ASSERT_TRUE(Menue("MenüAnsichtMitDoppelten"));
  ui::Grid& g = Fenster()->Koordinatengitter;
  ui::user::clickCell(g, 5, 1);
  b().answerMessage(kMeldungJa);
  Taste(ui::key::Delete);
  ASSERT_EQ(g.rows(), 5);
  EXPECT_EQ(g.row(), 4);
  ui::user::click(Fenster()->TextanzeigeRückgängig);
  ASSERT_EQ(g.rows(), 6);
  EXPECT_EQ(Zeile(5)[0], "9");
  EXPECT_EQ(Index(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(Bearbeiten, NeinUndWarnungAus) {
  Sieben();
  ASSERT_TRUE(Menue("MenüAnsichtMitDoppelten"));
  auto* f = Fenster();
  ui::Grid& g = f->Koordinatengitter;
  ui::user::clickCell(g, 1, 1);
  b().answerMessage(kMeldungNein, "Punkt        5 löschen ?");
  Taste(ui::key::Delete);
  EXPECT_EQ(g.rows(), 6);
  EXPECT_EQ(Kor().KorAnzahl(), 5);
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
  EXPECT_FALSE(f->TextanzeigeRückgängig.enabled());

  ui::user::click(f->TextanzeigeWarn);
  EXPECT_EQ(f->TextanzeigeWarn.caption(), "Warnmeldung an");
  Taste(ui::key::Delete);  // no question
  EXPECT_EQ(Kor().KorAnzahl(), 4);
  EXPECT_TRUE(b().scriptDone());

  // Activated again, the questions are on again (the caption stays).
  ui::user::activateForm(haupt());
  ui::user::activateForm(*f);
  EXPECT_EQ(f->PlustextWarnung, 1);
  EXPECT_EQ(f->TextanzeigeWarn.caption(), "Warnmeldung an");
  b().answerMessage(kMeldungNein, "löschen ?");
  Taste(ui::key::Delete);
  EXPECT_EQ(Kor().KorAnzahl(), 4);
  EXPECT_TRUE(b().scriptDone());
  EXPECT_TRUE(b().failures().empty());
}

TEST_F(Bearbeiten, MittelnSchreibtDenPunktInDenSpeicher) {
  Kor().KorDateityp = 0;
  Punkte({{"12", 100.000, 200.000, 12.000, ""},
          {"12", 100.010, 200.020, 0, ""},
          {"12", 100.020, 200.040, 0, ""},
          {"13", 5, 5, 0, ""}});
  ASSERT_TRUE(Menue("MenüAnsichtMitDoppelten"));
  auto* f = Fenster();
  ui::Grid& g = f->Koordinatengitter;
  // First a deletion, so the averaging must take the undo away.
  ui::user::clickCell(g, 4, 1);
  b().answerMessage(kMeldungJa);
  Taste(ui::key::Delete);
  EXPECT_TRUE(f->TextanzeigeRückgängig.enabled());

  Auswahl(1, 3);
  EXPECT_TRUE(f->PlustextPunktegleichePnr());
  b().answerMessage(kMeldungJa, "Punkte       12 mitteln ?");
  EXPECT_TRUE(Taste('M'));
  EXPECT_TRUE(b().scriptDone());
  ASSERT_EQ(g.rows(), 2);
  EXPECT_EQ(Zeile(1), (Zeilen{"*12", "100.010", "200.020", "12.000", "0.000", "0.000", ""}));
  ASSERT_EQ(Kor().KorAnzahl(), 1);
  EXPECT_NEAR(Kor().KorRechts(0), 100.010, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(0), 200.020, 1e-9);
  EXPECT_NEAR(Kor().KorHoehe(0), 12.000, 1e-9);
  EXPECT_TRUE(Kor().KoordinatenGeaendert);
  EXPECT_FALSE(f->TextanzeigeRückgängig.enabled());
  EXPECT_EQ(f->TextanzeigeRückgängig.caption(), "(Rückgängig)");
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
  EXPECT_EQ(g.row(), 1);
}

// The store takes the means of the points' own values, whatever decimals
// the window shows; the list shows the means of its texts as before. Three
// points "12", the third without a height: stored means 4512345.676,
// 5612345.670 and 12.344 (the height of the two that have one).
TEST_F(Bearbeiten, MittelnSpeichertDieMittelDerGespeichertenWerte) {
  struct Fall {
    int stellen;
    Zeilen liste;  // columns 1 to 4 of the averaged row
  };
  // 2 decimals: texts .67 .67 .68 give .6733, .67 .67 .66 give .6667,
  // heights 12.34 twice. 0 decimals: 4512346, 5612346 and 12 each.
  const Fall faelle[] = {
      {2, {"*12", "4512345.67", "5612345.67", "12.34"}},
      {0, {"*12", "4512346", "5612346", "12"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.stellen);
    Kor().KorAnzahlSetzen(0);
    Punkte({{"12", 4512345.674, 5612345.674, 12.344, ""},
            {"12", 4512345.674, 5612345.674, 12.344, ""},
            {"12", 4512345.680, 5612345.662, 0, ""},
            {"13", 5, 5, 0, ""}});
    Opt().Nachkommastellen = f.stellen;
    ASSERT_TRUE(Menue("MenüAnsichtMitDoppelten"));
    Auswahl(1, 3);
    b().answerMessage(kMeldungJa, "Punkte       12 mitteln ?");
    EXPECT_TRUE(Taste('M'));
    EXPECT_TRUE(b().scriptDone());
    ASSERT_EQ(Fenster()->Koordinatengitter.rows(), 3);
    const Zeilen z = Zeile(1);
    EXPECT_EQ(Zeilen(z.begin(), z.begin() + 4), f.liste);
    ASSERT_EQ(Kor().KorAnzahl(), 2);
    EXPECT_NEAR(Kor().KorRechts(0), 4512345.676, 1e-6);
    EXPECT_NEAR(Kor().KorHoch(0), 5612345.670, 1e-6);
    EXPECT_NEAR(Kor().KorHoehe(0), 12.344, 1e-9);
    Fenster()->unload();
  }
}

// While the text window lists the job, no reading command can replace the
// job under it, "&ALK Neubrandenburg lesen" as little as the other two; the
// window closed, all three are offered again.
TEST_F(Bearbeiten, LesebefehleGesperrtSolangeDasFensterOffenIst) {
  Sieben();
  ASSERT_TRUE(Menue("MenüAnsichtMitDoppelten"));
  auto* f = Fenster();
  for (int i = 0; i <= 2; ++i) {
    ui::MenuItem& lesen = hauptteste::Menue(haupt(), "MenüDateiLesen", i);
    EXPECT_FALSE(lesen.enabled()) << i;
    EXPECT_FALSE(ui::user::click(lesen)) << i;
  }
  EXPECT_TRUE(b().fileRequests().empty());
  EXPECT_EQ(Kor().KorAnzahl(), 5);
  ui::user::click(f->TextanzeigeEndeButton);
  ASSERT_EQ(Fenster(), nullptr);
  for (int i = 0; i <= 2; ++i)
    EXPECT_TRUE(hauptteste::Menue(haupt(), "MenüDateiLesen", i).enabled()) << i;
  EXPECT_TRUE(b().failures().empty());
}

TEST_F(Bearbeiten, MittelnOhneHoehenUndVieleZeilen) {
  // 40 rows (beyond the old limit of 33), none with a height.
  for (int i = 0; i < 40; ++i) Punkte({{"3", 10.0 + i * 0.001, 20.0, 0, ""}});
  Punkte({{"4", 0, 0, 7, ""}});
  ASSERT_TRUE(Menue("MenüAnsichtMitDoppelten"));
  auto* f = Fenster();
  ui::user::click(f->TextanzeigeWarn);
  Auswahl(1, 40);
  Taste('M');
  ui::Grid& g = f->Koordinatengitter;
  ASSERT_EQ(g.rows(), 3);
  EXPECT_EQ(Zeile(1)[1], "10.020");  // mean of 10.000 ... 10.039 = 10.0195
  EXPECT_EQ(Zeile(1)[3], "0.000");
  EXPECT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_DOUBLE_EQ(Kor().KorHoehe(0), 0.0);
  EXPECT_EQ(Index(), (std::vector<int>{0, 1}));
  EXPECT_TRUE(b().failures().empty());
}

TEST_F(Bearbeiten, MNachObenUeberTrennzeileUndDeleteAufMehrerenZeilenTunNichts) {
  Punkte({{"1", 0, 0, 0, ""}, {"2", 0.004, 0, 0, ""}, {"3", 9, 9, 0, ""}, {"4", 9.001, 9, 0, ""}});
  Quasi("0.01");
  auto* f = Fenster();
  ui::Grid& g = f->Koordinatengitter;
  ASSERT_EQ(g.rows(), 7);
  // Upwards: Row below RowSel.
  ui::user::clickCell(g, 2, 1);
  g.setRowSel(1);
  Taste('M');
  // Over the separator row 3.
  Auswahl(2, 4);
  Taste('M');
  // Delete with several rows selected.
  Auswahl(1, 2);
  Taste(ui::key::Delete);
  // Delete on the separator row.
  ui::user::clickCell(g, 3, 1);
  Taste(ui::key::Delete);
  EXPECT_EQ(g.rows(), 7);
  EXPECT_EQ(Kor().KorAnzahl(), 4);
  EXPECT_TRUE(b().scriptDone());
  EXPECT_TRUE(b().failures().empty());
}

TEST_F(Bearbeiten, PunktInZweiGruppen) {
  Punkte({{"1", 0, 0, 0, ""}, {"2", 0.018, 0, 0, ""}, {"3", 0.009, 0, 0, ""}});
  Quasi("0.01");
  auto* f = Fenster();
  ui::Grid& g = f->Koordinatengitter;
  ui::user::click(f->TextanzeigeWarn);
  // Point 3 deleted through the first group: its row in the second group
  // stands for no point any more.
  ui::user::clickCell(g, 2, 1);
  Taste(ui::key::Delete);
  EXPECT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_EQ(Index(), (std::vector<int>{0, -1, 1, -1, -1}));
  ui::user::clickCell(g, 4, 1);
  Taste(ui::key::Delete);
  EXPECT_EQ(Kor().KorAnzahl(), 2);
  // Undo: the point comes back and the row of the first group again stands for it.
  ui::user::click(f->TextanzeigeRückgängig);
  EXPECT_EQ(Kor().KorAnzahl(), 3);
  EXPECT_EQ(Index(), (std::vector<int>{0, 2, -1, 1, -1, -1}));
}

TEST_F(Bearbeiten, EinzigeZeileGeloeschtSchliesstDasFenster) {
  Punkte({{"1", 0, 0, 0, ""}});
  ASSERT_TRUE(Menue("MenüAnsichtMitDoppelten"));
  EXPECT_FALSE(hauptteste::Menue(haupt(), "MenüMain", 3).enabled());
  ui::user::clickCell(Fenster()->Koordinatengitter, 1, 1);
  b().answerMessage(kMeldungJa);
  Taste(ui::key::Delete);
  EXPECT_EQ(Fenster(), nullptr);
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  EXPECT_TRUE(hauptteste::Menue(haupt(), "MenüMain", 3).enabled());
  EXPECT_TRUE(hauptteste::Menue(haupt(), "MenüDateiSpeichern", 0).enabled());
}

TEST_F(Bearbeiten, EscSchliesstOhneDateiImGrundzustand) {
  Punkte({{"1", 0, 0, 0, ""}});
  ASSERT_TRUE(Menue("MenüAnsichtMitDoppelten"));
  Formular().TextfensterArt = 1;
  ui::user::key(Fenster()->TextanzeigeWarn, ui::key::Escape);
  EXPECT_EQ(Fenster(), nullptr);
  EXPECT_FALSE(hauptteste::Menue(haupt(), "MenüDateiSpeichern", 0).enabled());
}

TEST_F(Bearbeiten, Zeilenoperationen) {
  Punkte({{"1", 0, 0, 0, ""}, {"1", 0, 0, 0, ""}, {"2", 0, 0, 0, ""}});
  ASSERT_TRUE(Menue("MenüAnsichtMitDoppelten"));
  ui::Grid& g = Fenster()->Koordinatengitter;
  std::vector<Zeilen> vorher;
  for (int r = 0; r < g.rows(); ++r) vorher.push_back(Zeile(r));
  const auto index = Index();
  EXPECT_EQ(EditZeileEinfuegen(g, 2), 0);
  EXPECT_EQ(g.rows(), 5);
  EXPECT_EQ(EditZeileEntfernen(g, 2), 0);
  std::vector<Zeilen> nachher;
  for (int r = 0; r < g.rows(); ++r) nachher.push_back(Zeile(r));
  EXPECT_EQ(nachher, vorher);
  EXPECT_EQ(Index(), index);
  EXPECT_EQ(EditZeileEntfernen(g, 3), 0);
  EXPECT_EQ(EditZeileEntfernen(g, 1), 0);
  EXPECT_EQ(EditZeileEntfernen(g, 1), -1);
  EXPECT_EQ(g.rows(), 1);
}

}  // namespace
