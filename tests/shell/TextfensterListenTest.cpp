// The Ansicht listings in the text window: double points, all points
// marked, point-number ranges, quasi-identical points.
#include <random>

#include "TextfensterTestHilfe.h"

using namespace textteste;
using Zeilen = std::vector<std::string>;

namespace {

// Checks which points each listing picks from the store, how it marks them and what the window
// shows when there is nothing to list. A test appends points, runs the menu command or answers the
// tolerance dialog, and reads the grid back row by row. EditPunktindexLesen leads from a grid row
// to the store slot behind it, or to -1 when no point stands there. A window is closed before the
// next listing is opened. The last test compares the fast group search with a plain one on random
// points.
class Listen : public Textfenster {};

// The double 3 counts once, so 1 to 3 form one range. 5 has no neighbour and leaves the second
// column empty; 7 and 8 form the last range.
TEST_F(Listen, NummernbelegungInBereichen) {
  for (const char* nr : {"1", "2", "3", "3", "5", "7", "8"}) Punkte({{nr, 0, 0, 0, ""}});
  ASSERT_TRUE(Menue("MenüAnsichtBelegung"));
  auto* f = Fenster();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->caption(), "Ansicht Punktnummernbelegung");
  ui::Grid& g = f->Koordinatengitter;
  ASSERT_EQ(g.rows(), 4);
  ASSERT_EQ(g.cols(), 3);
  // Zeile leaves out column 0, so a grid of three columns gives two texts.
  EXPECT_EQ(Zeile(0), (Zeilen{"Von Punktnr.", "Bis Punktnr."}));
  EXPECT_EQ(g.colWidth(0), 1);
  EXPECT_EQ(g.colWidth(1), 1700);
  EXPECT_EQ(Zeile(1), (Zeilen{"1", "3"}));
  EXPECT_EQ(Zeile(2), (Zeilen{"5", ""}));
  EXPECT_EQ(Zeile(3), (Zeilen{"7", "8"}));
  // Warning switch and undo belong to the deleting of points, which this list does not offer.
  EXPECT_FALSE(f->TextanzeigeWarn.visible());
  EXPECT_FALSE(f->TextanzeigeRückgängig.visible());
  EXPECT_EQ(f->tag(), "");
  // The ranges are no points: Delete and M change nothing.
  ui::user::clickCell(g, 2, 1);
  EXPECT_TRUE(Taste(ui::key::Delete));
  Auswahl(1, 3);
  EXPECT_TRUE(Taste('M'));
  EXPECT_EQ(g.rows(), 4);
  EXPECT_EQ(Kor().KorAnzahl(), 7);
  EXPECT_TRUE(b().failures().empty());
  // The menus are locked while the window is open.
  EXPECT_FALSE(hauptteste::Menue(haupt(), "MenüMain", 3).enabled());
  ui::user::click(f->TextanzeigeEndeButton);
  EXPECT_EQ(Fenster(), nullptr);
  EXPECT_TRUE(hauptteste::Menue(haupt(), "MenüMain", 3).enabled());
}

TEST_F(Listen, DreiPunkteEinerNummer) {
  Punkte({{"5", 10, 20, 0, "S"},
          {"7", 100.000, 200.000, 50.000, " X "},
          {"7", 100.000, 200.003, 50.000, ""},
          {"7", 100.000, 200.003, 49.990, ""},
          {"9", 1, 2, 3, ""}});
  ASSERT_TRUE(Menue("MenüAnsichtDoppelte"));
  auto* f = Fenster();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->caption(), "Ansicht doppelter Punkte");
  ui::Grid& g = f->Koordinatengitter;
  ASSERT_EQ(g.rows(), 4);
  ASSERT_EQ(g.cols(), 8);
  EXPECT_EQ(g.textMatrix(0, 0), "M.");
  EXPECT_EQ(Zeile(0),
            (Zeilen{"Punktnr.", "Rechtswert", "Hochwert", "Höhe", "fs", "dh", "Symbol"}));
  const int breiten[] = {321, 964, 1124, 1124, 803, 964, 964, 600};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(g.colWidth(c), breiten[c]) << c;
  EXPECT_EQ(g.fixedCols(), 1);
  EXPECT_EQ(g.colAlignment(3), ui::Alignment::Right);
  // fs and dh compare a row with the one above it, not with the first of its number: row 3 has fs
  // 0.000 against row 2, though it lies 0.003 from row 1, and dh 49.990 - 50.000 = -0.010. The
  // first row gets one star, a row that differs from its predecessor three. Blanks around the
  // symbol are cut off here.
  EXPECT_EQ(Zeile(1), (Zeilen{"*7", "100.000", "200.000", "50.000", "0.000", "0.000", "X"}));
  EXPECT_EQ(Zeile(2), (Zeilen{"***7", "100.000", "200.003", "50.000", "0.003", "0.000", ""}));
  EXPECT_EQ(Zeile(3), (Zeilen{"***7", "100.000", "200.003", "49.990", "0.000", "-0.010", ""}));
  // The rows lead back to slots 1 to 3, since point 5 in slot 0 is not listed; a row past the end
  // gives -1.
  EXPECT_EQ(EditPunktindexLesen(1), 1);
  EXPECT_EQ(EditPunktindexLesen(2), 2);
  EXPECT_EQ(EditPunktindexLesen(3), 3);
  EXPECT_EQ(EditPunktindexLesen(4), -1);
  EXPECT_EQ(Dialog().DialogWert, Wert(2));
}

TEST_F(Listen, GruppeAmAnfangDesSpeichers) {
  // Two points 12 in slots 0 and 1: both are listed.
  Punkte({{"12", 1, 2, 3, ""}, {"12", 1, 2, 3, ""}});
  // Slot 0 is a point like the others: a search that took 0 for "none" would lose the first row.
  ASSERT_TRUE(Menue("MenüAnsichtDoppelte"));
  ui::Grid& g = Fenster()->Koordinatengitter;
  ASSERT_EQ(g.rows(), 3);
  // Rows that agree in position and height carry a single star each.
  EXPECT_EQ(g.textMatrix(1, 1), "*12");
  EXPECT_EQ(g.textMatrix(2, 1), "*12");
}

TEST_F(Listen, OhneDoppelteNurDieMeldungMarkierteListeUnmarkiert) {
  Punkte({{"1", 10, 20, 0, " S"}, {"2", 11, 21, 5, ""}});
  // The answer is scripted before the command, because the message appears while the command runs.
  b().answerMessage(kMeldungOK, "Keine doppelten Punkte vorhanden !");
  ASSERT_TRUE(Menue("MenüAnsichtDoppelte"));
  ASSERT_EQ(b().messages().size(), 1u);
  EXPECT_EQ(b().messages()[0].message.symbol, MeldungsSymbol::Information);
  EXPECT_EQ(b().messages()[0].message.titel, "Quorvane");
  EXPECT_EQ(Fenster(), nullptr);

  ASSERT_TRUE(Menue("MenüAnsichtMitDoppelten"));
  auto* f = Fenster();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->caption(), "Ansicht mit doppelten Punkten");
  // Without a partner of the same number fs and dh stay empty instead of 0.000, and the symbol
  // keeps its leading blank, unlike in the marked rows.
  EXPECT_EQ(Zeile(1), (Zeilen{"1", "10.000", "20.000", "0.000", "", "", " S"}));
  EXPECT_EQ(Zeile(2), (Zeilen{"2", "11.000", "21.000", "5.000", "", "", ""}));
  EXPECT_EQ(EditPunktindexLesen(2), 1);
  EXPECT_TRUE(b().failures().empty());
}

// Unlike the list of doubles, this one opens its window even for an empty store, but writes no
// column titles.
TEST_F(Listen, LeererSpeicherOeffnetDasFensterOhneZuSchreiben) {
  ASSERT_TRUE(Menue("MenüAnsichtMitDoppelten"));
  auto* f = Fenster();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->visible());
  EXPECT_EQ(f->PlustextModus, 3);
  EXPECT_EQ(f->Koordinatengitter.textMatrix(0, 1), "");
  EXPECT_EQ(EditPunktindexLesen(1), -1);
}

TEST_F(Listen, BelegungOhneNummernOeffnetDasFensterOhneZuSchreiben) {
  // Neither a number made of letters nor "0" enters a range, so nothing is left to list.
  Punkte({{"A", 0, 0, 0, ""}, {"0", 0, 0, 0, ""}});
  ASSERT_TRUE(Menue("MenüAnsichtBelegung"));
  auto* f = Fenster();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->PlustextModus, 5);
  EXPECT_EQ(f->Koordinatengitter.textMatrix(0, 1), "");
  EXPECT_TRUE(b().failures().empty());
}

TEST_F(Listen, DerModusKommtMitDerListeNichtAusDialogWert) {
  Punkte({{"1", 0, 0, 0, ""}, {"2", 0, 0, 0, ""}});
  ASSERT_TRUE(Menue("MenüAnsichtBelegung"));
  auto* f = Fenster();
  // A dialog in between changes DialogWert; the window keeps its mode.
  Dialog().DialogWert = Wert(3);
  // Leaving for the main window and coming back runs the activation again, the point at which a
  // mode taken from DialogWert would change.
  ui::user::activateForm(haupt());
  ui::user::activateForm(*f);
  EXPECT_EQ(f->PlustextModus, 5);
  EXPECT_EQ(f->caption(), "Ansicht Punktnummernbelegung");
  ui::user::clickCell(f->Koordinatengitter, 1, 1);
  EXPECT_TRUE(Taste(ui::key::Delete));
  // 3 is the mode of the list in which Delete removes points; had the window taken it over, the
  // store would have been at risk here.
  EXPECT_EQ(Kor().KorAnzahl(), 2);
}

TEST_F(Listen, KoordinatenOeffnetDenEditorZumAnsehen) {
  // Starts from another value, so that the 0 found below must come from the command.
  Dialog().DialogWert = Wert(3);
  int geladen = 0;
  BefehlFensterRegistrieren("QxarvoKoordinatenEditor", [&geladen]() -> ui::Form& {
    ++geladen;
    // Checked inside the loader: the value has to be set before the editor loads, not just when
    // the command is done.
    EXPECT_EQ(Dialog().DialogWert, Wert(0));
    return *ui::load<QxarvotextForm>();
  });
  ASSERT_TRUE(Menue("MenüAnsichtKoordinaten"));
  EXPECT_EQ(geladen, 1);
  EXPECT_EQ(Dialog().DialogWert, Wert(0));
}

// ---------------------------------------------------------------------------
// Quasi-identical points

TEST_F(Listen, QuasiKeineKetten) {
  // Seven digits before the decimal point, so millimetre differences are tested at the size of
  // real coordinates.
  const double r = 4512345.0, h = 5612345.0;
  Punkte({{"1", r, h, 50, ""}, {"2", r + 0.008, h, 0, ""}, {"3", r + 0.016, h, 0, ""}});
  // The 0 switches "Ohne Einzelpunkte" off, so point 3 is listed as a group of one.
  Quasi("0.01", 0);
  auto* f = Fenster();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->caption(), "Ansicht quasiidentischer Punkte");
  ui::Grid& g = f->Koordinatengitter;
  EXPECT_EQ(g.textMatrix(0, 5), "fs (S)");
  EXPECT_EQ(g.textMatrix(0, 6), "dh (S)");
  ASSERT_EQ(g.rows(), 6);
  // Point 1 opens the group and takes 2 at 0.008. Point 3 lies 0.016 from 1 and stays out,
  // although only 0.008 from 2. fs is the distance from the mean position, here 0.004 for both; dh
  // is the difference from the mean of the existing heights, 50 - 50 = 0.000, and stays empty for
  // a point without height.
  EXPECT_EQ(Zeile(1), (Zeilen{"1", "4512345.000", "5612345.000", "50.000", "0.004", "0.000", ""}));
  EXPECT_EQ(Zeile(2), (Zeilen{"2", "4512345.008", "5612345.000", "0.000", "0.004", "", ""}));
  EXPECT_EQ(Zeile(3), (Zeilen(7, "")));
  EXPECT_EQ(Zeile(4), (Zeilen{"3", "4512345.016", "5612345.000", "0.000", "0.000", "", ""}));
  // A separator row closes each group, the last one too.
  EXPECT_EQ(Zeile(5), (Zeilen(7, "")));
  EXPECT_EQ(EditPunktindexLesen(3), -1);
  EXPECT_EQ(EditPunktindexLesen(4), 2);
  // The window keeps the tolerance as it was typed.
  EXPECT_EQ(f->tag(), "0.01");
  EXPECT_EQ(Dialog().DialogWert, Wert(4));
  Fenster()->unload();

  Quasi("0,01");  // "Ohne Einzelpunkte" preset; a comma reads as the point
  ASSERT_EQ(Fenster()->Koordinatengitter.rows(), 4);
  EXPECT_EQ(Fenster()->Koordinatengitter.textMatrix(2, 1), "2");
  EXPECT_EQ(Fenster()->Koordinatengitter.textMatrix(3, 1), "");
}

TEST_F(Listen, QuasiGenauAufDerToleranzUndInZweiGruppen) {
  // 3 and 4 metres apart give a distance of exactly 5, and the limit itself still belongs to the
  // group. The mean lies halfway, hence fs 2.500.
  Punkte({{"1", 4500000, 5600000, 0, ""}, {"2", 4500003, 5600004, 0, ""}});
  Quasi("5");
  ASSERT_EQ(Fenster()->Koordinatengitter.rows(), 4);
  EXPECT_EQ(Fenster()->Koordinatengitter.textMatrix(1, 5), "2.500");
  Fenster()->unload();
  // Emptied so that the next points start at slot 0 again.
  Kor().KorAnzahlSetzen(0);

  Punkte({{"1", 0, 0, 0, ""}, {"2", 0.018, 0, 0, ""}, {"3", 0.009, 0, 0, ""}});
  Quasi("0.01");
  ui::Grid& g = Fenster()->Koordinatengitter;
  ASSERT_EQ(g.rows(), 7);
  std::vector<std::string> nummern;
  for (int r = 1; r < g.rows(); ++r) nummern.push_back(g.textMatrix(r, 1));
  // Point 1 takes 3 at 0.009 but not 2 at 0.018. Point 2 is in no group yet, so it opens its own
  // and takes 3 again: a point already taken opens no group but can join that of an earlier slot.
  EXPECT_EQ(nummern, (Zeilen{"1", "3", "", "2", "3", ""}));
  EXPECT_EQ(EditPunktindexLesen(2), 2);
  // Both rows of point 3 lead to the same slot, so a change through one of them concerns the
  // other.
  EXPECT_EQ(EditPunktindexLesen(5), 2);
}

// The default tolerance 0.01 is offered with three decimals and no integer
// position (".010") and, confirmed as offered, reads 0.01 again: 0.009 m
// apart is one group, 0.011 m apart is not.
TEST_F(Listen, QuasiVorgabeWieAngeboten) {
  Punkte({{"1", 0, 0, 0, ""}, {"2", 0.009, 0, 0, ""}, {"3", 0, 0.011, 0, ""}});
  b().expectModal<QxDialmkForm>([](QxDialmkForm& f) {
    EXPECT_EQ(f.Dialmk_Wert(0).text(), ".010");
    ui::user::click(f.Dialog_Wahlfeld1);
  });
  ASSERT_TRUE(Menue("MenüAnsichtQuasi"));
  ASSERT_NE(Fenster(), nullptr);
  ui::Grid& g = Fenster()->Koordinatengitter;
  std::vector<std::string> nummern;
  for (int r = 1; r < g.rows(); ++r) nummern.push_back(g.textMatrix(r, 1));
  // Point 3 has no partner within 0.01 and, with single points left out by the preset, does not
  // appear.
  EXPECT_EQ(nummern, (Zeilen{"1", "2", ""}));
  EXPECT_TRUE(b().failures().empty());
}

TEST_F(Listen, QuasiToleranzeingaben) {
  Punkte({{"1", 0, 0, 0, ""}, {"2", 0, 0, 0, ""}, {"3", 7, 0, 0, ""}});
  // A tolerance that is no number as a whole (letters, an exponent, two
  // points) is refused naming "fs", the window stays; nothing is listed.
  for (const char* text : {"abc", "1e-12", "0.0.5", "12O5", ""}) {
    SCOPED_TRACE(text);
    b().expectModal<QxDialmkForm>([this, text](QxDialmkForm& f) {
      f.Dialmk_Wert(0).setText(text);
      b().answerMessage(kMeldungOK, *text ? std::string("fs: \"") + text + "\" ist keine Zahl !"
                                          : "fs: es ist keine Zahl eingegeben !");
      ui::user::click(f.Dialog_Wahlfeld1);
      ASSERT_TRUE(f.isLoaded());
      // After the refusal the focus is back in the field; the second button then cancels, so that
      // the menu command can return.
      EXPECT_EQ(f.activeControl(), &f.Dialmk_Wert(0));
      ui::user::click(f.Dialog_Wahlfeld2);
    });
    ASSERT_TRUE(Menue("MenüAnsichtQuasi"));
    EXPECT_EQ(Fenster(), nullptr);
    EXPECT_TRUE(b().scriptDone());
  }
  Quasi("0");  // only the same position
  ASSERT_EQ(Fenster()->Koordinatengitter.rows(), 4);
  Fenster()->unload();
  // The same value as the refused 1e-12, written out: it is accepted and still finds the two
  // points at the same position.
  Quasi("0.000000000001");
  ASSERT_EQ(Fenster()->Koordinatengitter.rows(), 4);
  Fenster()->unload();
  Quasi("1000000000");
  // All three points fall into one group: title row, 3 points and separator.
  ASSERT_EQ(Fenster()->Koordinatengitter.rows(), 5);
  Fenster()->unload();

  b().expectModal<QxDialmkForm>([](QxDialmkForm& f) {
    // A negative value passes as a number, but no distance is that small, so the outcome is the
    // message that there are no such points.
    f.Dialmk_Wert(0).setText("-1");
    ui::user::click(f.Dialog_Wahlfeld1);
  });
  b().answerMessage(kMeldungOK, "Keine quasiidentischen Punkte vorhanden !");
  ASSERT_TRUE(Menue("MenüAnsichtQuasi"));
  EXPECT_EQ(Fenster(), nullptr);
  EXPECT_EQ(b().messages().back().message.symbol, MeldungsSymbol::Information);

  // Cancelled: nothing.
  b().expectModal<QxDialmkForm>([](QxDialmkForm& f) { ui::user::click(f.Dialog_Wahlfeld2); });
  ASSERT_TRUE(Menue("MenüAnsichtQuasi"));
  EXPECT_EQ(Fenster(), nullptr);
  EXPECT_TRUE(b().failures().empty());
  EXPECT_TRUE(b().scriptDone());
}

// The groups of the cell index equal the literal search seed by seed.
TEST_F(Listen, QuasiSucheGleichDerPunktweisenSuche) {
  // A fixed seed repeats the same points on every run, so a failure can be reproduced.
  std::mt19937 zufall(22);
  // From identical positions only up to everything in one group. 0.5 and 3.0 are multiples of the
  // raster step 0.5, so pairs lie exactly on the limit.
  for (double toleranz : {0.0, 0.01, 0.5, 3.0, 1e9}) {
    Kor().KorAnzahlSetzen(0);
    std::uniform_real_distribution<double> lage(0, 20);
    std::uniform_int_distribution<int> raster(0, 40);
    for (int i = 0; i < 600; ++i) {
      // Half on a coarse raster, so identical positions and exact distances occur.
      const bool r = i % 2 == 0;
      const double x = r ? raster(zufall) * 0.5 : lage(zufall);
      const double y = r ? raster(zufall) * 0.5 : lage(zufall);
      Kor().PunktAnhaengen(std::to_string(i), 4500000 + x, 5600000 + y, 0, "", {});
    }
    std::vector<std::vector<int>> erwartet;
    // The marks must live through the whole loop: they carry from one call to the next which
    // points are already taken.
    std::vector<int> marken(600, 0), slots;
    std::vector<std::string> nr, sy;
    std::vector<double> rw, hw, hh;
    for (int i = 0; i < 600; ++i) {
      int n = 0;
      if (KorQuasiGruppe(i, marken, nr, rw, hw, hh, sy, slots, n, toleranz) != 0) continue;
      // Only the first n entries belong to this group; the buffer is reused from call to call.
      erwartet.emplace_back(slots.begin(), slots.begin() + n);
    }
    // Compares nested lists, so the order of the groups and of the slots inside them must agree as
    // well.
    EXPECT_EQ(EditQuasiGruppenSuchen(toleranz), erwartet) << toleranz;
  }
}

}  // namespace
