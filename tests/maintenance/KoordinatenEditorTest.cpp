// The coordinate editor as a surveyor works it: typing new points in the
// coordinate entry, walking stored points by double click, deleting,
// searching, the modes, closing with the sort, resizing, the graphics mark
// and the EDBS point window that follows the current row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PunktpflegeTestHilfe.h"
#include "instruments/fenster/EDBSPunktForm.h"
#include "shell/ProtokollfensterForm.h"
#include "shell/commands/Befehlstabelle.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"

using namespace pflegetest;

namespace {

class KoordinatenEditor : public PunktpflegeTest {
 protected:
  // Eight stored points 1001 ... 1008: slot k at (1000 + 10 k, 2000 + 5 k).
  static void AchtPunkte() {
    for (int k = 0; k < 8; ++k) Punkt(std::to_string(1001 + k), 1000 + 10 * k, 2000 + 5 * k);
  }
  // Opens the editor from the main window's menus: "&Koordinateneingabe" (3),
  // "Koordinaten &editieren" (1); modes 0 and 2 come from other commands.
  QxarvoKoordinatenEditor& Oeffnen(int modus) {
    if (modus == 3) {
      EXPECT_TRUE(ui::user::click(haupt->MenüKatasterKorein));
    } else if (modus == 1) {
      EXPECT_TRUE(ui::user::click(haupt->MenüBearbeitenEditieren));
    } else {
      Dialog().DialogWert = Wert(modus);
      EXPECT_TRUE(BefehlFensterOeffnen("QxarvoKoordinatenEditor"));
    }
    auto* f = ui::find<QxarvoKoordinatenEditor>();
    EXPECT_NE(f, nullptr);
    // Kept alive, so that the test can look at the window after it closed.
    gehalten.push_back(f->shared_from_this());
    return *f;
  }
  std::vector<std::shared_ptr<ui::Form>> gehalten;
  static void Ueberschreiben(ui::TextBox& t, const std::string& text) {
    ui::user::focus(t);
    t.setSelStart(t.length());
    while (!t.text().empty()) ui::user::key(t, ui::key::Back);
    ui::user::type(t, text);
  }
  static std::vector<std::string> Zeile(const ui::Grid& g, int r) {
    std::vector<std::string> v;
    for (int c = 0; c < g.cols(); ++c) v.push_back(g.textMatrix(r, c));
    return v;
  }
  // Scripts a single-point editor that is cancelled with Esc.
  void EditorAbbrechen(std::function<void(QxarvoPunktEditor&)> pruefen = {}) {
    h->expectModal<QxarvoPunktEditor>([pruefen](QxarvoPunktEditor& p) {
      if (pruefen) pruefen(p);
      ui::user::key(*static_cast<ui::TextBox*>(p.activeControl()), ui::key::Escape);
    });
  }
};

// An empty store, coordinate entry: typing 7 opens the single-point editor
// with 7; after OK the store holds one point, the grid two rows, the
// graphics extent is recomputed, and the editor reopens with 8 fixed until
// it is cancelled.
TEST_F(KoordinatenEditor, KoordinateneingabeInsLeereVerzeichnis) {
  auto& f = Oeffnen(3);
  EXPECT_EQ(f.caption(), "Quorvane Koordinateneditor");
  EXPECT_EQ(f.Modus(), 3);
  ASSERT_EQ(f.EditorGitter.rows(), 1);
  EXPECT_EQ(f.EditorGitter.row(), 0);
  EXPECT_EQ(f.Kored_Pnrzähl.value(), 1);
  EXPECT_TRUE(f.Kored_Pnrzähl.enabled());
  EXPECT_EQ(Zeile(f.EditorUebGitter, 0),
            (std::vector<std::string>{"Lö.", "Punktnr.", "Rechtswert", "Hochwert", "Höhe", "Sy."}));
  // Both grids: six columns 320, 1000, 1200, 1200, 800, 800 twips wide,
  // columns 1 to 5 right-aligned, font size 8; the heading grid takes no
  // input.
  for (const ui::Grid* g : {&f.EditorUebGitter, &f.EditorGitter}) {
    ASSERT_EQ(g->cols(), 6);
    const int breiten[] = {320, 1000, 1200, 1200, 800, 800};
    for (int c = 0; c < 6; ++c) {
      EXPECT_EQ(g->colWidth(c), breiten[c]);
      EXPECT_EQ(g->colAlignment(c), c == 0 ? ui::Alignment::Left : ui::Alignment::Right);
    }
    EXPECT_EQ(g->fontSize(), 8);
  }
  EXPECT_FALSE(f.EditorUebGitter.enabled());
  EXPECT_EQ(f.EditorGitter.fixedRows(), 0);
  EXPECT_EQ(f.EditorGitter.fixedCols(), 0);
  // While the editor is open the computation commands are locked.
  EXPECT_FALSE(haupt->MenüKatasterKorein.enabled());

  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
    EXPECT_EQ(p.EditorEditPnr.text(), "7");
    EXPECT_TRUE(p.EditorEditPnr.enabled());
    EXPECT_EQ(p.activeControl(), &p.EditorEditPnr);
    EXPECT_EQ(p.EditorEditPnr.selStart(), 1);
    ui::user::key(p.EditorEditPnr, ui::key::Return);
    ui::user::type(p.EditorEditRw, "100,5");
    ui::user::key(p.EditorEditRw, ui::key::Return);
    ui::user::type(p.EditorEditHw, "200");
    ui::user::key(p.EditorEditHw, ui::key::Return);
    ui::user::type(p.EditorEditHo, "50");
    ui::user::key(p.EditorEditHo, ui::key::Return);
    ui::user::key(p.EditorEditSymb, ui::key::Return);
  });
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
    EXPECT_EQ(p.EditorEditPnr.text(), "8");
    EXPECT_FALSE(p.EditorEditPnr.enabled());
    EXPECT_EQ(p.activeControl(), &p.EditorEditRw);
    ui::user::click(p.EditorCancel);
  });
  ui::user::type(f.EditorGitter, "7");

  ASSERT_EQ(Kor().KorAnzahl(), 1);
  EXPECT_EQ(Kor().KorPnr(0), "7");
  EXPECT_EQ(Kor().KorRechts(0), 100.5);
  EXPECT_EQ(Kor().KorHoch(0), 200.0);
  EXPECT_EQ(Kor().KorHoehe(0), 50.0);
  EXPECT_TRUE(Kor().KoordinatenGeaendert);
  ASSERT_EQ(f.EditorGitter.rows(), 2);
  EXPECT_EQ(Zeile(f.EditorGitter, 0), (std::vector<std::string>{"", "       7", "    100.500",
                                                                "    200.000", "  50.000", ""}));
  EXPECT_EQ(Zeile(f.EditorGitter, 1), (std::vector<std::string>{"", "", "", "", "", ""}));
  EXPECT_EQ(f.EditorGitter.row(), 1);
  EXPECT_EQ(ausschnitte, 1);
  EXPECT_EQ(haupt->StatusBar.panelText("StatusKordanz"), " 1 Punkte");
  EXPECT_FALSE(Einzelpunkt().EinzelpunktZustand2);
  EXPECT_TRUE(f.EditorGitter.enabled());
  EXPECT_EQ(f.activeControl(), &f.EditorGitter);

  ui::user::click(f.EndeButton);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_TRUE(haupt->MenüKatasterKorein.enabled());
  EXPECT_FALSE(Opt().PunktuebernahmeAktiv);
}

// A double click on row 5's Rechtswert edits 1006, then offers 1007, 1008,
// ... until Abbruch; each confirmed point writes one Protokoll line, the
// first after the record header.
TEST_F(KoordinatenEditor, DoppelklickGehtDieZeilenDurch) {
  AchtPunkte();
  Kor().KorDateiname = "/daten/job.kor";
  Protokoll().ProtokollKorDatei = "/daten/job.kor";
  Stapel().Stapeldateiname = (ordner / "job.sta").string();
  GrafikOeffnen();
  auto& f = Oeffnen(1);
  // The single-point editor opens in the middle of the main window's
  // height, at the editor's left edge.
  EXPECT_EQ(Einzelpunkt().PunktEditorPosition1, Wert((haupt->height() - f.height()) / 2.0));
  EXPECT_EQ(Einzelpunkt().PunktEditorPosition2, Wert(0));
  ASSERT_EQ(f.EditorGitter.rows(), 9);
  EXPECT_EQ(Zeile(f.EditorGitter, 5),
            (std::vector<std::string>{"", "1006", "   1050.000", "   2025.000", "   0.000", ""}));
  EXPECT_EQ(f.Kored_Pnrzähl.value(), 2);
  EXPECT_FALSE(f.Kored_Pnrzähl.enabled());

  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
    EXPECT_EQ(p.EditorEditPnr.text(), "1006");
    EXPECT_EQ(p.EditorEditRw.text(), "1050.000");
    EXPECT_EQ(p.EditorEditHw.text(), "2025.000");
    EXPECT_EQ(p.EditorEditHo.text(), "");  // no height
    Ueberschreiben(p.EditorEditRw, "1050,125");
    ui::user::key(p.EditorEditRw, ui::key::Return);
    ui::user::click(p.EditorOK);
  });
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
    EXPECT_EQ(p.EditorEditPnr.text(), "1007");
    EXPECT_TRUE(p.EditorEditPnr.enabled());
    Ueberschreiben(p.EditorEditHw, "2035.5");
    ui::user::type(p.EditorEditSymb, "3");
    ui::user::key(p.EditorEditSymb, ui::key::Return);
  });
  EditorAbbrechen([](QxarvoPunktEditor& p) { EXPECT_EQ(p.EditorEditPnr.text(), "1008"); });
  ui::user::dblClickCell(f.EditorGitter, 5, 2);

  EXPECT_EQ(Kor().KorRechts(5), 1050.125);
  EXPECT_EQ(Kor().KorHoch(6), 2035.5);
  EXPECT_EQ(Kor().KorSymbol(6), "3");
  EXPECT_EQ(Kor().KorRechts(7), 1070.0);
  EXPECT_EQ(Zeile(f.EditorGitter, 5), (std::vector<std::string>{"", "    1006", "   1050.125",
                                                                "   2025.000", "   0.000", ""}));
  EXPECT_EQ(Zeile(f.EditorGitter, 6), (std::vector<std::string>{"", "    1007", "   1060.000",
                                                                "   2035.500", "   0.000", "3"}));
  // The cancelled row is as it was; the sequence stopped there.
  EXPECT_EQ(Zeile(f.EditorGitter, 7)[1], "1008");
  EXPECT_EQ(f.EditorGitter.row(), 7);
  EXPECT_EQ(testsupport::DateiBytes(ordner / "job.dru"),
            testsupport::DateiBytes("data/koordinateneingabe.dru"));
  EXPECT_EQ(Opt().RechenTitel, "VR 25.10 Koordinateneingabe");
  // Nothing goes into the batch file.
  EXPECT_FALSE(std::filesystem::exists(ordner / "job.sta"));

  // The point of the cancelled pass is marked red; the others were released.
  ASSERT_EQ(Grafik().GrafikMarkenliste.size(), 1u);
  const GrafikMarke& m = Grafik().GrafikMarkenliste[0];
  EXPECT_EQ(m.Punktnummer, "1008");
  EXPECT_EQ(m.Farbe, kGrafikRot);
  EXPECT_EQ(m.Rechts, 1070.0);
  ui::user::click(f.EndeButton);
  EXPECT_TRUE(Grafik().GrafikMarkenliste.empty());
  // The last strokes released it in black.
  auto texte = bild.nur(grafiktest::Zug::Art::Text);
  ASSERT_FALSE(texte.empty());
  EXPECT_EQ(texte.back().text, "1008");
  EXPECT_EQ(texte.back().farbe, kGrafikSchwarz);
}

// With the options' presets the single-point editor opens showing them; OK
// takes every field as it shows it, also a Hochwert never entered: 7 is
// stored at H 5 600 000, not 0, and its record line says so. The same in a
// computation's single-point input for a missing number.
TEST_F(KoordinatenEditor, VorgabeWieAngezeigtUebernommen) {
  Kor().KorDateiname = "/daten/job.kor";
  Protokoll().ProtokollKorDatei = "/daten/job.kor";
  Einstellungen().VorgabeRechtswert = Wert(4500000);
  Einstellungen().VorgabeHochwert = Wert(5600000);
  auto& f = Oeffnen(3);
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
    EXPECT_EQ(p.EditorEditRw.text(), "4500000");
    EXPECT_EQ(p.EditorEditHw.text(), "5600000");
    ui::user::type(p.EditorEditPnr, "7");
    ui::user::key(p.EditorEditPnr, ui::key::Return);
    Ueberschreiben(p.EditorEditRw, "4500123.45");
    ui::user::click(p.EditorOK);
  });
  EditorAbbrechen();
  ui::user::key(f.EditorGitter, ui::key::Return);
  ASSERT_EQ(Kor().KorAnzahl(), 1);
  EXPECT_EQ(Kor().KorPnr(0), "7");
  EXPECT_EQ(Kor().KorRechts(0), 4500123.45);
  EXPECT_EQ(Kor().KorHoch(0), 5600000.0);
  EXPECT_EQ(Kor().KorHoehe(0), 0.0);
  EXPECT_EQ(Zeile(f.EditorGitter, 0), (std::vector<std::string>{"", "       7", "4500123.450",
                                                                "5600000.000", "   0.000", ""}));
  EXPECT_EQ(ProtokollBytes(),
            "\r\n"
            "      ------------------------------------------------------------------------\r\n"
            "      |Quorvane                                           14.12.2026   09:05 |\r\n"
            "      |                                                        /daten/job.kor|\r\n"
            "      |Koordinateneingabe                                            Seite  1|\r\n"
            "      ------------------------------------------------------------------------\r\n"
            "\r\n"
            "       Rechts(m)       Hoch(m)                             Pkt.Nr.  Bemerkung\r\n"
            "     4500123.450  5600000.000                                   7   \r\n");
  ui::user::click(f.EndeButton);

  // A computation's single-point input for the missing 8: the number is
  // fixed, the Hochwert left showing its preset.
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
    EXPECT_EQ(p.EditorEditPnr.text(), "8");
    Ueberschreiben(p.EditorEditRw, "4500200");
    ui::user::click(p.EditorOK);
  });
  Wert nr("8");
  const int k = KorFind(nr);
  ASSERT_GE(k, 0);
  EXPECT_EQ(Kor().KorRechts(k), 4500200.0);
  EXPECT_EQ(Kor().KorHoch(k), 5600000.0);
}

// A second confirmed point in the same window writes only its line; a new
// window starts a new record.
TEST_F(KoordinatenEditor, KopfNurVorDerErstenZeile) {
  AchtPunkte();
  auto& f = Oeffnen(2);
  auto ok = [](QxarvoPunktEditor& p) { ui::user::click(p.EditorOK); };
  h->expectModal<QxarvoPunktEditor>(ok);
  EditorAbbrechen();
  ui::user::dblClickCell(f.EditorGitter, 0, 1);
  h->expectModal<QxarvoPunktEditor>(ok);
  EditorAbbrechen();
  ui::user::key(f.EditorGitter, ui::key::Return);
  const std::string einmal = ProtokollBytes();
  size_t kopf = 0;
  for (size_t p = einmal.find("Koordinateneingabe"); p != std::string::npos;
       p = einmal.find("Koordinateneingabe", p + 1))
    ++kopf;
  EXPECT_EQ(kopf, 1u);
  ui::user::click(f.EndeButton);

  auto& g = Oeffnen(2);
  h->expectModal<QxarvoPunktEditor>(ok);
  EditorAbbrechen();
  ui::user::key(g.EditorGitter, ui::key::Return);
  const std::string zweimal = ProtokollBytes();
  kopf = 0;
  for (size_t p = zweimal.find("Koordinateneingabe"); p != std::string::npos;
       p = zweimal.find("Koordinateneingabe", p + 1))
    ++kopf;
  EXPECT_EQ(kopf, 2u);
}

TEST_F(KoordinatenEditor, LoeschenMitRueckfrage) {
  AchtPunkte();
  GrafikOeffnen();
  auto& f = Oeffnen(1);
  Kor().KoordinatenGeaendert = false;

  h->answerMessage(kMeldungNein, "Punkt     1001 löschen ?");
  ui::user::dblClickCell(f.EditorGitter, 0, 0);
  EXPECT_EQ(Kor().KorAnzahl(), 8);
  EXPECT_EQ(f.EditorGitter.rows(), 9);
  EXPECT_EQ(f.EditorGitter.col(), 1);
  EXPECT_EQ(h->messages().back().message.knoepfe, MeldungsKnoepfe::JaNein);
  // No: the mark is black again.
  ASSERT_EQ(Grafik().GrafikMarkenliste.size(), 1u);
  EXPECT_EQ(Grafik().GrafikMarkenliste[0].Farbe, kGrafikSchwarz);
  EXPECT_FALSE(Kor().KoordinatenGeaendert);

  h->answerMessage(kMeldungJa, "Punkt     1001 löschen ?");
  ui::user::dblClickCell(f.EditorGitter, 0, 0);
  EXPECT_EQ(Kor().KorAnzahl(), 7);
  EXPECT_EQ(Nummern()[0], "1002");
  ASSERT_EQ(f.EditorGitter.rows(), 8);
  EXPECT_EQ(f.EditorGitter.textMatrix(0, 1), "1002");
  EXPECT_TRUE(Grafik().GrafikMarkenliste.empty());
  EXPECT_TRUE(Kor().KoordinatenGeaendert);
  EXPECT_EQ(haupt->StatusBar.panelText("StatusKordanz"), " 7 Punkte");
  // A deletion here writes no Protokoll.
  EXPECT_FALSE(std::filesystem::exists(ordner / "job.dru"));

  // Column 0 of the empty row: nothing.
  ui::user::dblClickCell(f.EditorGitter, 7, 0);
  EXPECT_EQ(Kor().KorAnzahl(), 7);
}

// Points typed as 20, 10 stand as 10, 20 when the editor opens again.
TEST_F(KoordinatenEditor, SchliessenSortiert) {
  auto& f = Oeffnen(3);
  ui::user::click(f.Kored_Pnrzähl);  // no counting
  EXPECT_EQ(f.KoredHochzaehlen, 0);
  EXPECT_EQ(f.activeControl(), &f.EditorGitter);
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
    ui::user::type(p.EditorEditPnr, "0");
    EXPECT_EQ(p.EditorEditPnr.text(), "20");
    ui::user::key(p.EditorEditPnr, ui::key::Return);
    ui::user::type(p.EditorEditRw, "20");
    ui::user::click(p.EditorOK);
  });
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
    EXPECT_EQ(p.EditorEditPnr.text(), "");
    ui::user::type(p.EditorEditPnr, "10");
    ui::user::key(p.EditorEditPnr, ui::key::Return);
    ui::user::type(p.EditorEditRw, "10");
    ui::user::click(p.EditorOK);
  });
  EditorAbbrechen();
  ui::user::type(f.EditorGitter, "2");
  EXPECT_EQ(Nummern(), (std::vector<std::string>{"20", "10"}));
  ui::user::key(f.EditorGitter, ui::key::Escape);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_EQ(Nummern(), (std::vector<std::string>{"10", "20"}));
  auto& g = Oeffnen(0);
  EXPECT_EQ(g.EditorGitter.textMatrix(0, 1), "10");
  EXPECT_EQ(g.EditorGitter.textMatrix(1, 1), "20");
}

TEST_F(KoordinatenEditor, GroesseAendern) {
  auto& f = Oeffnen(1);
  struct Fall {
    int breite, hoehe, gitterBreite, gitterHoehe;
  };
  const int hoeheVorher = f.EditorGitter.height();
  for (const Fall& fall :
       {Fall{6000, 3000, 5550, 1200}, Fall{5760, 1801, 5550, 1}, Fall{5000, 4000, 4790, 2200},
        Fall{211, 1800, 1, 2200}, Fall{150, 1000, 1, 2200}}) {
    ui::user::resize(f, fall.breite, fall.hoehe);
    EXPECT_EQ(f.EditorGitter.width(), fall.gitterBreite) << fall.breite;
    EXPECT_EQ(f.EditorUebGitter.width(), fall.gitterBreite) << fall.breite;
    EXPECT_EQ(f.EditorGitter.height(), fall.gitterHoehe) << fall.hoehe;
    // The search field and the buttons stay below the grid.
    EXPECT_GT(f.Kored_Pnrsuch.top(), f.EditorGitter.top() + f.EditorGitter.height());
  }
  (void)hoeheVorher;
}

// The four modes: heading of column 0, the counting box, the start row, and
// what closing does to the log window.
TEST_F(KoordinatenEditor, Modi) {
  AchtPunkte();
  for (int n = 0; n < 30; ++n) Punkt(std::to_string(2001 + n), 1, 1);
  struct Fall {
    Wert modus;
    int erwartet;
    const char* kopf;
    bool zaehlen;
    int startzeile, obersteZeile;
    bool protokollfensterDanach;
  };
  const Fall faelle[] = {
      {Wert(0), 0, "", false, 0, 0, true},         {Wert(1), 1, "Lö.", false, 0, 0, false},
      {Wert(2), 2, "Lö.", false, 0, 0, true},      {Wert(3), 3, "Lö.", true, 38, 15, true},
      {Wert("Manuell"), 0, "", false, 0, 0, true}, {Wert(7), 0, "", false, 0, 0, true},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.erwartet);
    Dialog().DialogWert = fall.modus;
    ASSERT_TRUE(BefehlFensterOeffnen("QxarvoKoordinatenEditor"));
    auto* f = ui::find<QxarvoKoordinatenEditor>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Modus(), fall.erwartet);
    EXPECT_EQ(f->EditorUebGitter.textMatrix(0, 0), fall.kopf);
    EXPECT_EQ(f->Kored_Pnrzähl.enabled(), fall.zaehlen);
    EXPECT_EQ(f->Kored_Pnrzähl.value(), fall.zaehlen ? 1 : 2);
    EXPECT_EQ(f->EditorGitter.row(), fall.startzeile);
    EXPECT_EQ(f->EditorGitter.topRow(), fall.obersteZeile);
    auto* log = ui::find<QxProtokollfensterForm>();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->visible());
    // Placed beside the editor.
    EXPECT_EQ(log->left(), f->width());
    f->unload();
    EXPECT_EQ(log->visible(), fall.protokollfensterDanach);
    log->show();
  }
}

// View only: no gesture opens anything or changes the store.
TEST_F(KoordinatenEditor, AnsichtTutNichts) {
  AchtPunkte();
  auto& f = Oeffnen(0);
  ui::user::dblClickCell(f.EditorGitter, 3, 2);
  ui::user::dblClickCell(f.EditorGitter, 3, 0);
  ui::user::type(f.EditorGitter, "5");
  ui::user::key(f.EditorGitter, ui::key::Return);
  ui::user::click(f.KEditNeu);
  ui::user::type(f.Kored_Pnrsuch, "1003");
  ui::user::key(f.Kored_Pnrsuch, ui::key::Return);
  EXPECT_EQ(Kor().KorAnzahl(), 8);
  EXPECT_EQ(f.EditorGitter.rows(), 9);
  EXPECT_FALSE(std::filesystem::exists(ordner / "job.dru"));
  // In view mode the current column is left where it was clicked.
  ui::user::clickCell(f.EditorGitter, 2, 4);
  EXPECT_EQ(f.EditorGitter.col(), 4);
}

TEST_F(KoordinatenEditor, Suchen) {
  AchtPunkte();
  auto& f = Oeffnen(1);
  ui::user::focus(f.Kored_Pnrsuch);
  EXPECT_EQ(Opt().AktivesEingabefeld, 1);
  // A missing number: nothing.
  ui::user::type(f.Kored_Pnrsuch, "4711");
  ui::user::key(f.Kored_Pnrsuch, ui::key::Return);
  EXPECT_EQ(f.EditorGitter.row(), 0);
  EXPECT_EQ(f.activeControl(), &f.Kored_Pnrsuch);
  EXPECT_EQ(f.Kored_Pnrsuch.text(), "4711");

  Ueberschreiben(f.Kored_Pnrsuch, " 1004 ");
  EditorAbbrechen([](QxarvoPunktEditor& p) { EXPECT_EQ(p.EditorEditPnr.text(), "1004"); });
  ui::user::key(f.Kored_Pnrsuch, ui::key::Return);
  EXPECT_EQ(f.EditorGitter.row(), 3);
  EXPECT_EQ(f.activeControl(), &f.EditorGitter);
  EXPECT_EQ(Opt().AktivesEingabefeld, 0);

  // An empty search puts the focus into the grid.
  Ueberschreiben(f.Kored_Pnrsuch, "");
  ui::user::key(f.Kored_Pnrsuch, ui::key::Return);
  EXPECT_EQ(f.activeControl(), &f.EditorGitter);
}

// The graphics pick writes into the search field (field number 1) and sends
// Enter: the editor opens on the picked point.
TEST_F(KoordinatenEditor, PunktAusDerGrafikSuchen) {
  AchtPunkte();
  auto& f = Oeffnen(1);
  EXPECT_EQ(Opt().AufrufendesFormular, "QxarvoKoordinatenEditor");
  EXPECT_TRUE(Opt().PunktuebernahmeAktiv);
  ui::user::focus(f.Kored_Pnrsuch);
  EditorAbbrechen([](QxarvoPunktEditor& p) { EXPECT_EQ(p.EditorEditPnr.text(), "1007"); });
  GrafikPunktUebernehmen(6);
  EXPECT_EQ(f.Kored_Pnrsuch.text(), "1007");
  EXPECT_EQ(f.EditorGitter.row(), 6);
}

TEST_F(KoordinatenEditor, RunterAufDerLetztenZeile) {
  AchtPunkte();
  auto& f = Oeffnen(1);
  f.EditorGitter.setRow(7);
  ui::user::key(f.EditorGitter, ui::key::Down);
  EXPECT_EQ(f.EditorGitter.row(), 8);
  ui::user::key(f.EditorGitter, ui::key::Down);
  EXPECT_EQ(f.EditorGitter.row(), 7);
  EXPECT_EQ(f.EditorGitter.rows(), 9);
  // Esc closes.
  ui::user::key(f.EditorGitter, ui::key::Escape);
  EXPECT_FALSE(f.isLoaded());
}

TEST_F(KoordinatenEditor, RechtsklickSchliesst) {
  auto& f = Oeffnen(2);
  ui::user::formMouseDown(f, ui::kRightButton, 0, 100, 100);
  EXPECT_FALSE(f.isLoaded());
}

// The editor holds the menu lock from its load to its unload, counted with
// the other windows: closing it leaves the menus locked while another such
// window is still open, and unlocks them when it was the last.
TEST_F(KoordinatenEditor, SperreGezaehlt) {
  AchtPunkte();
  class Anderes : public ui::Form {
   public:
    Anderes() : ui::Form("QxFStatForm", ui::FormKind::MdiChild) {}
    void onLoad() override { FormFensterGeoeffnet(*this); }
    void onUnload() override { FormFensterGeschlossen(*this); }
  };
  auto& f = Oeffnen(1);
  EXPECT_FALSE(haupt->MenüKatasterPolar.enabled());
  auto anderes = ui::open<Anderes>();
  ASSERT_TRUE(ui::user::closeByFrame(*anderes));
  EXPECT_FALSE(haupt->MenüKatasterPolar.enabled());
  EXPECT_FALSE(haupt->Symbolleiste.enabled());
  ui::user::formMouseDown(f, ui::kRightButton, 0, 100, 100);
  ASSERT_FALSE(f.isLoaded());
  EXPECT_TRUE(haupt->MenüKatasterPolar.enabled());
  EXPECT_TRUE(haupt->Symbolleiste.enabled());

  anderes = ui::open<Anderes>();
  auto& g = Oeffnen(2);
  ui::user::formMouseDown(g, ui::kRightButton, 0, 100, 100);
  ASSERT_FALSE(g.isLoaded());
  EXPECT_FALSE(haupt->MenüKatasterPolar.enabled());
  ASSERT_TRUE(ui::user::closeByFrame(*anderes));
  EXPECT_TRUE(haupt->MenüKatasterPolar.enabled());
}

// "Neue Punkte": the sequence starts on the empty row, also after column 0
// was selected.
TEST_F(KoordinatenEditor, NeuePunkte) {
  AchtPunkte();
  auto& f = Oeffnen(1);
  ui::user::clickCell(f.EditorGitter, 2, 0, ui::kRightButton);
  f.EditorGitter.setCol(0);
  EditorAbbrechen([](QxarvoPunktEditor& p) {
    EXPECT_EQ(p.EditorEditPnr.text(), "");
    EXPECT_EQ(Einzelpunkt().EinzelpunktWert, Wert(8));
  });
  ui::user::click(f.KEditNeu);
  EXPECT_EQ(f.EditorGitter.row(), 8);
}

// A stored row may take another stored point's number: the store then
// holds the number twice (the double points that averaging finds), the row
// and the Protokoll show it, and closing keeps both.
TEST_F(KoordinatenEditor, BestehendeZeileNimmtEineVorhandeneNummer) {
  AchtPunkte();
  Kor().KorDateiname = "/daten/job.kor";
  Protokoll().ProtokollKorDatei = "/daten/job.kor";
  auto& f = Oeffnen(1);
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
    EXPECT_EQ(p.EditorEditPnr.text(), "1003");
    Ueberschreiben(p.EditorEditPnr, "1001");
    ui::user::click(p.EditorOK);
    EXPECT_FALSE(p.isLoaded());
  });
  EditorAbbrechen([](QxarvoPunktEditor& p) { EXPECT_EQ(p.EditorEditPnr.text(), "1004"); });
  ui::user::dblClickCell(f.EditorGitter, 2, 1);
  ASSERT_EQ(Kor().KorAnzahl(), 8);
  EXPECT_EQ(Nummern()[0], "1001");
  EXPECT_EQ(Nummern()[2], "1001");
  EXPECT_EQ(Kor().KorRechts(2), 1020.0);
  EXPECT_EQ(Zeile(f.EditorGitter, 2), (std::vector<std::string>{"", "    1001", "   1020.000",
                                                                "   2010.000", "   0.000", ""}));
  EXPECT_EQ(testsupport::DateiBytes(ordner / "job.dru"),
            testsupport::DateiBytes("data/koordinateneingabe-doppelt.dru"));
  EXPECT_TRUE(Kor().KoordinatenGeaendert);
  ASSERT_TRUE(ui::user::click(f.EndeButton));
  ASSERT_EQ(Kor().KorAnzahl(), 8);
  EXPECT_EQ(BibTrimAlles(Kor().KorPnr(0)), "1001");
  EXPECT_EQ(BibTrimAlles(Kor().KorPnr(1)), "1001");
  EXPECT_EQ(BibTrimAlles(Kor().KorPnr(2)), "1002");
  EXPECT_EQ(KorDoppeltePruefen(), 1);
}

// A full store takes no new point: a message, and nothing changes.
TEST_F(KoordinatenEditor, VollerSpeicher) {
  for (int i = 1; i <= kKorMaxPunkte; ++i) Punkt(std::to_string(i), i, i);
  auto& f = Oeffnen(3);
  ASSERT_EQ(f.EditorGitter.row(), kKorMaxPunkte);
  h->answerMessage(kMeldungOK, "Maximale Anzahl von 20000 Punkten erreicht !");
  ui::user::type(f.EditorGitter, "5");
  EXPECT_EQ(Kor().KorAnzahl(), kKorMaxPunkte);
  EXPECT_EQ(f.EditorGitter.rows(), kKorMaxPunkte + 1);
  EXPECT_FALSE(std::filesystem::exists(ordner / "job.dru"));
  // A stored point is still edited.
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) { ui::user::click(p.EditorOK); });
  EditorAbbrechen();
  ui::user::dblClickCell(f.EditorGitter, 0, 1);
  EXPECT_EQ(Kor().KorAnzahl(), kKorMaxPunkte);
}

// A new point gets a fresh attribute record, not what a deleted point left
// in its slot; a stored point keeps its record.
TEST_F(KoordinatenEditor, NeuerPunktMitFrischenAttributen) {
  Punktattribute a;
  a.Punktart = 5;
  a.Lagestatus = "120";
  for (int k = 0; k < 3; ++k) {
    Punkt(std::to_string(k + 1), k, k);
    Kor().KorAttribute(k) = a;
  }
  auto& f = Oeffnen(1);
  h->answerMessage(kMeldungJa, "löschen ?");
  ui::user::dblClickCell(f.EditorGitter, 2, 0);
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
    ui::user::type(p.EditorEditPnr, "9");
    ui::user::click(p.EditorOK);
  });
  EditorAbbrechen();
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) { ui::user::click(p.EditorOK); });
  EditorAbbrechen();
  ui::user::click(f.KEditNeu);
  ui::user::dblClickCell(f.EditorGitter, 0, 3);
  ASSERT_EQ(Kor().KorAnzahl(), 3);
  EXPECT_EQ(Kor().KorPnr(2), "9");
  EXPECT_EQ(Kor().KorAttribute(2), Punktattribute{});
  EXPECT_EQ(Kor().KorAttribute(0), a);
}

// Esc in the single-point editor at any point leaves store, grid and
// Protokoll as they were.
TEST_F(KoordinatenEditor, AbbruchAendertNichts) {
  AchtPunkte();
  auto& f = Oeffnen(1);
  const auto vorher = Zeile(f.EditorGitter, 4);
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
    Ueberschreiben(p.EditorEditPnr, "99");
    ui::user::key(p.EditorEditPnr, ui::key::Return);
    Ueberschreiben(p.EditorEditRw, "1040.5");
    ui::user::key(p.EditorEditRw, ui::key::Return);
    ui::user::type(p.EditorEditHw, "5");
    ui::user::formMouseDown(p, ui::kRightButton, 0, 10, 10);
  });
  ui::user::dblClickCell(f.EditorGitter, 4, 1);
  EXPECT_EQ(Zeile(f.EditorGitter, 4), vorher);
  EXPECT_EQ(Nummern()[4], "1005");
  EXPECT_EQ(Kor().KorRechts(4), 1040.0);
  EXPECT_FALSE(std::filesystem::exists(ordner / "job.dru"));
}

// A stored point 4512345.6789 / 5612345.6744 walked through with Enter
// (double click, Enter in the number, Rechtswert and Hochwert, the height
// typed): the fields show the values rounded to the window's decimals, and a
// field left with its text unchanged keeps the stored value. A field typed
// over takes what was typed.
TEST_F(KoordinatenEditor, UnveraenderterTextBehaeltDenGespeichertenWert) {
  struct Fall {
    int stellen;
    std::string rechts, hoch;
  };
  for (const Fall& fall :
       {Fall{2, "4512345.68", "5612345.67"}, Fall{3, "4512345.679", "5612345.674"}}) {
    SCOPED_TRACE(fall.stellen);
    Kor().KorAnzahlSetzen(0);
    Punkt("1", 4512345.6789, 5612345.6744, 0.0, "3");
    Opt().Nachkommastellen = fall.stellen;
    auto& f = Oeffnen(1);
    h->expectModal<QxarvoPunktEditor>([&fall](QxarvoPunktEditor& p) {
      EXPECT_EQ(p.EditorEditRw.text(), fall.rechts);
      EXPECT_EQ(p.EditorEditHw.text(), fall.hoch);
      ui::user::key(p.EditorEditPnr, ui::key::Return);
      ui::user::key(p.EditorEditRw, ui::key::Return);
      ui::user::key(p.EditorEditHw, ui::key::Return);
      ui::user::type(p.EditorEditHo, "124.5");
      ui::user::key(p.EditorEditHo, ui::key::Return);
      ui::user::key(p.EditorEditSymb, ui::key::Return);
    });
    EditorAbbrechen();
    ui::user::dblClickCell(f.EditorGitter, 0, 2);
    EXPECT_EQ(Kor().KorRechts(0), 4512345.6789);
    EXPECT_EQ(Kor().KorHoch(0), 5612345.6744);
    EXPECT_EQ(Kor().KorHoehe(0), 124.5);
    EXPECT_EQ(Kor().KorSymbol(0), "3");

    // Hochwert typed over (then back to the number and on with Enter):
    // Hochwert takes the typed value, Rechtswert keeps the stored one.
    h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) {
      Ueberschreiben(p.EditorEditHw, "5612345.5");
      ui::user::key(p.EditorEditHw, ui::key::Up);
      ui::user::key(p.EditorEditRw, ui::key::Up);
      ui::user::key(p.EditorEditPnr, ui::key::Return);
      ui::user::key(p.EditorEditRw, ui::key::Return);
      ui::user::key(p.EditorEditHw, ui::key::Return);
      ui::user::key(p.EditorEditHo, ui::key::Return);
      ui::user::key(p.EditorEditSymb, ui::key::Return);
    });
    EditorAbbrechen();
    ui::user::dblClickCell(f.EditorGitter, 0, 2);
    EXPECT_EQ(Kor().KorRechts(0), 4512345.6789);
    EXPECT_EQ(Kor().KorHoch(0), 5612345.5);
    EXPECT_EQ(Kor().KorHoehe(0), 124.5);
    ui::user::click(f.EndeButton);
  }
}

// Bad input typed into the fields: a coordinate that is no number as a
// whole (an exponent, a megabyte of digits beyond every number, "nan") is
// refused naming its field, which keeps it and the focus; OK stores nothing
// until every field shows a number, and never an infinite or NaN value.
TEST_F(KoordinatenEditor, SchlechteEingaben) {
  auto& f = Oeffnen(3);
  const std::string mb(1 << 20, '7');
  h->expectModal<QxarvoPunktEditor>([&](QxarvoPunktEditor& p) {
    ui::user::key(p.EditorEditPnr, ui::key::Return);
    p.EditorEditRw.setText("1e400");
    h->answerMessage(kMeldungOK, "Rechtswert: \"1e400\" ist keine Zahl !");
    ui::user::focus(p.EditorEditHw);
    EXPECT_EQ(p.activeControl(), &p.EditorEditRw);
    p.EditorEditRw.setText("1");
    ui::user::focus(p.EditorEditHw);
    p.EditorEditHw.setText(mb);
    h->answerMessage(kMeldungOK, "Hochwert: \"7777");
    ui::user::focus(p.EditorEditHo);
    EXPECT_EQ(p.activeControl(), &p.EditorEditHw);
    p.EditorEditHw.setText("");
    ui::user::focus(p.EditorEditHo);
    p.EditorEditHo.setText("nan");
    h->answerMessage(kMeldungOK, "Höhe: \"nan\" ist keine Zahl !");
    ui::user::focus(p.EditorEditSymb);
    EXPECT_EQ(p.activeControl(), &p.EditorEditHo);
    p.EditorEditSymb.setText("1,2.3x");
    h->answerMessage(kMeldungOK, "Höhe: \"nan\" ist keine Zahl !");
    ui::user::click(p.EditorOK);
    ASSERT_TRUE(p.isLoaded());
    EXPECT_EQ(p.activeControl(), &p.EditorEditHo);
    p.EditorEditHo.setText("");
    EditorAbbrechen();  // the editor opens again for the next point
    ui::user::click(p.EditorOK);
    EXPECT_FALSE(p.isLoaded());
  });
  ui::user::type(f.EditorGitter, "3");
  EXPECT_TRUE(h->scriptDone());
  ASSERT_EQ(Kor().KorAnzahl(), 1);
  EXPECT_EQ(Kor().KorRechts(0), 1.0);
  EXPECT_EQ(Kor().KorHoch(0), 0.0);
  EXPECT_EQ(Kor().KorHoehe(0), 0.0);
  EXPECT_EQ(Kor().KorSymbol(0), "1,2.3x");
}

// A coordinate file separates its fields by blanks: a number or symbol typed
// with a blank or tab inside is refused with a message, the editor stays
// open on that field, and the point typed again is saved and read back as
// it was typed.
TEST_F(KoordinatenEditor, NummerUndSymbolOhneLeerzeichen) {
  auto& f = Oeffnen(3);
  h->expectModal<QxarvoPunktEditor>([this](QxarvoPunktEditor& p) {
    Ueberschreiben(p.EditorEditPnr, "AP 1");
    ui::user::key(p.EditorEditPnr, ui::key::Return);
    ui::user::type(p.EditorEditRw, "4512345.678");
    ui::user::key(p.EditorEditRw, ui::key::Return);
    ui::user::type(p.EditorEditHw, "5612345.5");
    ui::user::key(p.EditorEditHw, ui::key::Return);
    ui::user::type(p.EditorEditHo, "50");
    ui::user::key(p.EditorEditHo, ui::key::Return);
    ui::user::type(p.EditorEditSymb, "3");
    ui::user::click(p.EditorOK);
    ASSERT_TRUE(p.isLoaded());
    EXPECT_EQ(p.activeControl(), &p.EditorEditPnr);
    EXPECT_EQ(h->messages().back().message.symbol, MeldungsSymbol::Ausruf);
    Ueberschreiben(p.EditorEditPnr, "AP1");
    Ueberschreiben(p.EditorEditSymb, "");
    p.EditorEditSymb.setText("A\tB");  // pasted
    ui::user::key(p.EditorEditSymb, ui::key::Return);
    ASSERT_TRUE(p.isLoaded());
    EXPECT_EQ(p.activeControl(), &p.EditorEditSymb);
    Ueberschreiben(p.EditorEditSymb, "AB");
    ui::user::click(p.EditorOK);
    EXPECT_FALSE(p.isLoaded());
  });
  // The store's one number check, with the message every number field gives.
  h->answerMessage(kMeldungOK, "Punktnummern und Symbolcodes dürfen keine Leerzeichen enthalten.");
  h->answerMessage(kMeldungOK, "Punktnummern und Symbolcodes dürfen keine Leerzeichen enthalten.");
  EditorAbbrechen();
  ui::user::type(f.EditorGitter, "1");
  ui::user::click(f.EndeButton);
  ASSERT_EQ(Nummern(), (std::vector<std::string>{"AP1"}));

  const std::string datei = (ordner / "ap.kor").string();
  ASSERT_EQ(DateiKoordinatenSchreiben(datei), 0);
  EXPECT_EQ(testsupport::DateiBytes(datei),
            "           AP1   4512345.678   5612345.500      50.000  AB\r\n");
  std::string name = datei;
  ASSERT_EQ(DateiKoordinatenLesen(name, 1, 0), 0);
  ASSERT_EQ(Nummern(), (std::vector<std::string>{"AP1"}));
  EXPECT_EQ(Kor().KorRechts(0), 4512345.678);
  EXPECT_EQ(Kor().KorHoch(0), 5612345.5);
  EXPECT_EQ(Kor().KorHoehe(0), 50.0);
  EXPECT_EQ(Kor().KorSymbol(0), "AB");
}

// With an EDBS file the EDBS point window follows the current row; a single
// click selects only, a double click edits; closing hides the window.
TEST_F(KoordinatenEditor, EdbsFensterFolgtDerZeile) {
  for (int k = 0; k < 120; ++k) {
    Punkt(std::to_string(5001 + k), 100 + k, 200 + k, 0.0, std::to_string(k % 10));
    Kor().KorAttribute(k).Punktstatus = 1;
    Kor().KorAttribute(k).Aktualitaet = static_cast<std::int16_t>(k % 100);
  }
  Kor().KorDateityp = 1;
  auto& f = Oeffnen(1);
  auto* edbs = ui::find<QxEDBSPunktForm>();
  ASSERT_NE(edbs, nullptr);
  EXPECT_TRUE(edbs->visible());
  EXPECT_EQ(edbs->EDBSPunktIndex.caption(), "     0");
  EXPECT_EQ(edbs->left(), f.width());
  EXPECT_EQ(edbs->top(), f.top());

  ui::user::clickCell(f.EditorGitter, 5, 2);
  EXPECT_EQ(edbs->EDBSPunktIndex.caption(), "     5");
  EXPECT_EQ(edbs->EDBSFlexgitter.textMatrix(0, 1), "     5006");
  EXPECT_EQ(edbs->EDBSFlexgitter.textMatrix(4, 1), "5");
  EXPECT_EQ(edbs->EDBSFlexgitter.textMatrix(6, 1), " 5");
  EXPECT_EQ(f.activeControl(), &f.EditorGitter);
  EXPECT_EQ(ui::activeForm(), &f);
  EXPECT_EQ(f.EditorGitter.col(), 1);

  // The empty last row: empty cells, Punktart 0 for the slot of the next
  // point.
  Kor().KorAttribute(120).Punktart = 7;
  ui::user::clickCell(f.EditorGitter, 120, 1);
  EXPECT_EQ(edbs->EDBSFlexgitter.textMatrix(0, 1), "");
  EXPECT_EQ(edbs->EDBSFlexgitter.textMatrix(5, 1), "");
  EXPECT_EQ(Kor().KorAttribute(120).Punktart, 0);

  EditorAbbrechen([](QxarvoPunktEditor& p) { EXPECT_EQ(p.EditorEditPnr.text(), "5011"); });
  ui::user::dblClickCell(f.EditorGitter, 10, 1);
  ui::user::click(f.EndeButton);
  EXPECT_FALSE(edbs->visible());
  EXPECT_TRUE(edbs->isLoaded());
}

// The EDBS point window saves its attributes only on "Speichern"; the
// surveyor edits 5001's attributes and reaches for the next point in the
// coordinate editor, which used to drop the edits without a word. Now each
// way asks: "Abbrechen" keeps the edits and the editor on 5001's row (a
// double click on another row, a search or a sequence of single-point
// entries opens nothing further); "Ja" with a value that is no
// whole number is refused with its message, the cursor in its cell, nothing
// saved, the editor on 5001; "Ja" then saves; "Nein" on the search for 5003
// drops 5002's edit; the program's end and "OK" answered "Abbrechen" keep
// everything open; the window's close box answered "Ja" saves.
TEST_F(KoordinatenEditor, EdbsAenderungenVorDemVerlassenGefragt) {
  for (int k = 0; k < 3; ++k) {
    Punkt(std::to_string(5001 + k), 100 + k, 200 + k, 0.0, std::to_string(k + 1));
    Kor().KorAttribute(k).Punktstatus = 1;
    Kor().KorAttribute(k).Aktualitaet = 10;
  }
  Kor().KorDateityp = 1;
  auto& f = Oeffnen(1);
  auto* edbs = ui::find<QxEDBSPunktForm>();
  ASSERT_NE(edbs, nullptr);
  ui::Grid& g = edbs->EDBSFlexgitter;
  auto setzen = [&g](int zeile, const std::string& text) {
    ui::user::clickCell(g, zeile, 1);
    while (!g.text().empty()) ui::user::key(g, ui::key::Back);
    ui::user::type(g, text);
  };
  auto frage = [](const std::string& pnr) {
    return "Die geänderten Attribute von Punkt " + pnr +
           " sind noch nicht gespeichert.\r\rJetzt speichern ?";
  };

  setzen(5, "4");
  h->answerMessage(kMeldungAbbrechen, frage("5001"));
  ui::user::clickCell(f.EditorGitter, 1, 1);
  EXPECT_TRUE(h->scriptDone());
  EXPECT_EQ(f.EditorGitter.row(), 0);
  EXPECT_EQ(edbs->EDBSPunktIndex.caption(), "     0");
  EXPECT_EQ(g.textMatrix(5, 1), "4");
  EXPECT_EQ(ui::activeForm(), edbs);
  EXPECT_EQ(edbs->activeControl(), &g);
  EXPECT_EQ(Kor().KorAttribute(0).Punktstatus, 1);
  h->answerMessage(kMeldungAbbrechen, frage("5001"));
  ui::user::dblClickCell(f.EditorGitter, 2, 1);  // no single-point editor opens
  EXPECT_TRUE(h->scriptDone());
  EXPECT_EQ(f.EditorGitter.row(), 0);
  // Nor does the search open one on another point.
  ui::user::focus(f.Kored_Pnrsuch);
  ui::user::type(f.Kored_Pnrsuch, "5003");
  h->answerMessage(kMeldungAbbrechen, frage("5001"));
  ui::user::key(f.Kored_Pnrsuch, ui::key::Return);
  EXPECT_TRUE(h->scriptDone());
  EXPECT_EQ(f.EditorGitter.row(), 0);
  // A sequence on 5001's own row: its point confirmed unchanged, the move to
  // the next row asks, "Abbrechen" ends the sequence there.
  h->expectModal<QxarvoPunktEditor>([](QxarvoPunktEditor& p) { ui::user::click(p.EditorOK); });
  h->answerMessage(kMeldungAbbrechen, frage("5001"));
  ui::user::dblClickCell(f.EditorGitter, 0, 1);
  EXPECT_TRUE(h->scriptDone()) << h->pendingSteps();
  EXPECT_EQ(f.EditorGitter.row(), 0);
  EXPECT_EQ(g.textMatrix(5, 1), "4");
  // (The confirmed entry marked the store changed.)
  Kor().KoordinatenGeaendert = false;

  setzen(6, "12a");
  h->answerMessage(kMeldungJa, frage("5001"));
  h->answerMessage(kMeldungOK, "Aktualität: \"12a\" ist keine Zahl !");
  ui::user::clickCell(f.EditorGitter, 1, 1);
  EXPECT_TRUE(h->scriptDone());
  EXPECT_EQ(f.EditorGitter.row(), 0);
  EXPECT_EQ(g.row(), 6);
  EXPECT_EQ(edbs->activeControl(), &g);
  EXPECT_EQ(Kor().KorAttribute(0).Punktstatus, 1);
  EXPECT_EQ(Kor().KorAttribute(0).Aktualitaet, 10);

  setzen(6, "12");
  h->answerMessage(kMeldungJa, frage("5001"));
  ui::user::clickCell(f.EditorGitter, 1, 1);
  EXPECT_EQ(Kor().KorAttribute(0).Punktstatus, 4);
  EXPECT_EQ(Kor().KorAttribute(0).Aktualitaet, 12);
  EXPECT_EQ(f.EditorGitter.row(), 1);
  EXPECT_EQ(g.textMatrix(0, 1), "     5002");
  EXPECT_FALSE(edbs->EDBSZurück.enabled());

  setzen(5, "9");
  Ueberschreiben(f.Kored_Pnrsuch, "5003");
  h->answerMessage(kMeldungNein, frage("5002"));
  EditorAbbrechen([](QxarvoPunktEditor& p) { EXPECT_EQ(p.EditorEditPnr.text(), "5003"); });
  ui::user::key(f.Kored_Pnrsuch, ui::key::Return);
  EXPECT_TRUE(h->scriptDone());
  EXPECT_EQ(Kor().KorAttribute(1).Punktstatus, 1);
  EXPECT_EQ(f.EditorGitter.row(), 2);
  EXPECT_EQ(g.textMatrix(0, 1), "     5003");
  EXPECT_EQ(g.textMatrix(5, 1), "1");

  setzen(5, "8");
  h->answerMessage(kMeldungJa, "Quorvane beenden ?");
  h->answerMessage(kMeldungAbbrechen, frage("5003"));
  EXPECT_FALSE(ui::user::closeByFrame(*haupt));
  EXPECT_TRUE(haupt->isLoaded());
  h->answerMessage(kMeldungAbbrechen, frage("5003"));
  ui::user::click(f.EndeButton);
  EXPECT_TRUE(h->scriptDone());
  EXPECT_TRUE(f.isLoaded());
  EXPECT_TRUE(edbs->visible());
  EXPECT_EQ(g.textMatrix(5, 1), "8");
  EXPECT_EQ(Kor().KorAttribute(2).Punktstatus, 1);
  h->answerMessage(kMeldungJa, frage("5003"));
  EXPECT_TRUE(ui::user::closeByFrame(*edbs));
  EXPECT_EQ(Kor().KorAttribute(2).Punktstatus, 8);
  ui::user::click(f.EndeButton);
  EXPECT_FALSE(f.isLoaded());
  // Saving changes the attributes only, not the store's "changed" mark.
  EXPECT_FALSE(Kor().KoordinatenGeaendert);
}

// A deleted point takes the attributes typed for it with it: the EDBS point
// window shows the point that now holds its slot, and "Speichern" saves
// nothing typed for the deleted point into it (before, the window still
// showed 5001 with the typed 6, and saving wrote it into 5002's record).
TEST_F(KoordinatenEditor, EdbsGeloeschterPunktNimmtSeineAenderungenMit) {
  for (int k = 0; k < 3; ++k) {
    Punkt(std::to_string(5001 + k), 100 + k, 200 + k, 0.0, std::to_string(k + 1));
    Kor().KorAttribute(k).Punktstatus = static_cast<std::int16_t>(k + 1);
  }
  Kor().KorDateityp = 1;
  auto& f = Oeffnen(1);
  auto* edbs = ui::find<QxEDBSPunktForm>();
  ASSERT_NE(edbs, nullptr);
  ui::Grid& g = edbs->EDBSFlexgitter;
  ui::user::clickCell(g, 5, 1);
  ui::user::key(g, ui::key::Back);
  ui::user::type(g, "6");
  h->answerMessage(kMeldungJa, "Punkt     5001 löschen ?");
  ui::user::dblClickCell(f.EditorGitter, 0, 0);
  EXPECT_TRUE(h->scriptDone());
  ASSERT_EQ(Nummern(), (std::vector<std::string>{"5002", "5003"}));
  EXPECT_EQ(g.textMatrix(0, 1), "     5002");
  EXPECT_EQ(g.textMatrix(5, 1), "2");
  ui::user::click(edbs->EDBSSpeichern);
  EXPECT_EQ(Kor().KorAttribute(0).Punktstatus, 2);
  ui::user::click(f.EndeButton);
}

// A run-time error while the single-point editor is handed a row is
// reported with its source and ends that pass (here: the editor is open
// already).
TEST_F(KoordinatenEditor, LaufzeitfehlerInDerEingabe) {
  AchtPunkte();
  auto& f = Oeffnen(1);
  bool innen = true;
  h->expectModal<QxarvoPunktEditor>([&](QxarvoPunktEditor& p) {
    innen = f.Kored_Eingabeform("");
    ui::user::click(p.EditorCancel);
  });
  h->answerMessage(
      kMeldungOK, "Fehler  5 in QuorvaneKoordinatenEditor.Kored_Eingabeform wurde ausgelöst durch");
  ui::user::dblClickCell(f.EditorGitter, 1, 1);
  EXPECT_FALSE(innen);
  EXPECT_EQ(h->messages().back().message.titel, "Quorvane Fehlermeldung");
  EXPECT_EQ(Kor().KorRechts(1), 1010.0);
  EXPECT_TRUE(f.EditorGitter.enabled());
}

}  // namespace
