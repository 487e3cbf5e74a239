// "Meßlinie" as a surveyor works it: the line check, rows typed, computed
// and stored, the Protokoll and ML module of two lines against hand-written
// fixtures, the replay of that module into an empty job (same points, same
// Protokoll), and the faults and bad input the window refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "Fenstertest.h"
#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/DialogForm.h"
#include "shell/PDoppForm.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "ui/Events.h"
#include "windows/elements/Elementfenster.h"
#include "windows/elements/QxOrthoForm.h"
#include "windows/elements/QxPolarForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

const std::vector<Punkt> kPunkte = {{"20", 0, 0},     {"21", 0, 100},   {"22", 0, 100.05},
                                    {"30", 100, 100}, {"31", 200, 100}, {"32", 100, 100}};

class Ortho : public fenstertest::Fenstertestfall {
 protected:
  Ortho() : Fenstertestfall(kPunkte, ElementfensterRegistrieren) {}
  QxOrthoForm& Oeffnen() { return job_->Oeffnen<QxOrthoForm>(job_->haupt().ImageVR2200); }
  // A, E, Anlegemaß, Endmaß typed; Enter in Endmaß opens the grid.
  QxOrthoForm& Linie(const std::string& a, const std::string& e, const std::string& anlegemass = "",
                     const std::string& endmass = "") {
    auto& f = Oeffnen();
    Eingeben(f.OrthoAnfPnr, a);
    Eingeben(f.OrthoEndPnr, e);
    Eingeben(f.OrthoAnlegemass, anlegemass);
    Eingeben(f.OrthoEndmass, endmass);
    return f;
  }
  // Number, Linie, Seitw. (computed), symbol (stored).
  static void Zeile(QxOrthoForm& f, const std::string& pnr, const std::string& linie,
                    const std::string& seitw, const std::string& sy) {
    for (const std::string* t : {&pnr, &linie, &seitw, &sy}) {
      Zelle(f.OrthoGitter, *t);
      Enter(f.OrthoGitter);
    }
  }
  int Slot(const std::string& pnr) { return KorIndex(Wert(pnr)); }
};

TEST_F(Ortho, LinienpruefungTabelle) {
  struct Fall {
    const char *name, *e, *anlegemass, *endmass;
    const char *s, *m, *ws, *d, *eLabel;
  };
  // S = 100.05, measured 102 - 2 = 100: M = 100.05 / 100 = 1.0005, WS =
  // 0.05, D = 0.05 + 0.030015 + 0.080020 = 0.160035. Without an Endmaß M =
  // 1 with six decimals, WS 0.
  const std::vector<Fall> faelle = {
      {"Endmaß", "22", "2.00", "102.00", "  100.050", "    1.000500", "0.050", "    0.160",
       "  102.050"},
      {"ohne Endmaß", "21", "", "", "  100.000", "    1.000000", "0.000", "    0.160", "  100.000"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    auto& f = Linie("20", fall.e, fall.anlegemass, fall.endmass);
    EXPECT_EQ(f.OrthoL.caption(), fall.s);
    EXPECT_EQ(f.OrthoM.caption(), fall.m);
    EXPECT_EQ(f.OrthoWs.caption(), fall.ws);
    EXPECT_EQ(f.OrthoD.caption(), fall.d);
    EXPECT_EQ(f.OrthoE.caption(), fall.eLabel);
    EXPECT_TRUE(f.OrthoGitter.visible());
    EXPECT_EQ(f.activeControl(), &f.OrthoGitter);
    EXPECT_FALSE(f.OrthoAnfPnr.enabled());
  }
  EXPECT_NEAR(job_->Gefunden<QxOrthoForm>().OrthoToleranz, 0.16, 1e-12);
}

TEST_F(Ortho, NeupunktTabelle) {
  struct Fall {
    const char *name, *e, *anlegemass, *endmass, *linie, *seitw;
    double rechts, hoch;
  };
  // Line (0, 0) -> (0, 100). Seitw. positive lies east. With Anlegemaß 2 and
  // Endmaß 102.05, M = 100 / 100.05: (42.01 - 2) * M = 39.9900, -3 * M =
  // -2.9985.
  const std::vector<Fall> faelle = {
      {"ohne Maße", "21", "", "", "40", "5", 5, 40},
      {"Maßstab", "21", "2", "102.05", "42.01", "-3.00", -2.9985007496, 39.9900049975},
      {"Komma", "21", "", "", "1,5", "0", 0, 1.5},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    auto& f = Linie("20", fall.e, fall.anlegemass, fall.endmass);
    Zeile(f, "7", fall.linie, fall.seitw, "");
    const int i = Slot("7");
    ASSERT_GE(i, 0);
    EXPECT_NEAR(Kor().KorRechts(i), fall.rechts, 1e-9);
    EXPECT_NEAR(Kor().KorHoch(i), fall.hoch, 1e-9);
    EXPECT_EQ(Kor().KorHoehe(i), 0);
    EXPECT_EQ(f.OrthoGitter.row(), 1);
    EXPECT_EQ(f.OrthoGitter.col(), 0);
  }
  EXPECT_EQ(job_->Gefunden<QxOrthoForm>().OrthoGitter.textMatrix(0, 3), "1.5");
}

TEST_F(Ortho, TippenImGitter) {
  auto& f = Linie("20", "21");
  ui::Grid& g = f.OrthoGitter;
  // Enter on an empty number cell does nothing.
  Enter(g);
  EXPECT_EQ(g.col(), 0);
  // Blanks in the number or the symbol are refused.
  job_->h.answerMessage(kMeldungOK, "keine Leerzeichen");
  Zelle(g, "9 ");
  EXPECT_EQ(g.text(), "9");
  fenstertest::Taste(g, ui::key::Back);
  Zelle(g, "8");
  Enter(g);
  EXPECT_EQ(g.col(), 3);
  // "-" after a digit is ignored, on an empty cell taken; letters beep.
  Zelle(g, "-1-a,5");
  EXPECT_EQ(g.text(), "-1.5");
  EXPECT_EQ(job_->h.beeps(), 1);
  // A click into the next row while the row has no Seitw. yet: refused with
  // a message, the cursor into the empty Seitw. cell of the row, the Linie
  // typed kept.
  job_->h.answerMessage(kMeldungOK,
                        "Die Zeile des Punktes 8 ist unvollständig, es fehlt: Seitw.\rBitte");
  ui::user::clickCell(g, 1, 0);
  EXPECT_EQ(g.row(), 0);
  EXPECT_EQ(g.col(), 4);
  EXPECT_EQ(g.textMatrix(0, 3), "-1.5");
  EXPECT_LT(KorIndex(Wert("8")), 0);
}

TEST_F(Ortho, BerechnungsnummerNurNachGespeichertemPunkt) {
  Einstellungen().OptRissabfrage = true;
  Opt().Berechnungsnummer = Wert("12");
  auto& f = Linie("20", "21");
  fenstertest::Esc(f.OrthoGitter);
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "12");
  Eingeben(f.OrthoAnfPnr, "20");
  Eingeben(f.OrthoEndPnr, "21");
  Eingeben(f.OrthoAnlegemass, "");
  Eingeben(f.OrthoEndmass, "");
  Zeile(f, "7", "40", "5", "");
  ui::user::click(f.OrthoEnd10);
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "13");
  EXPECT_EQ(f.OrthoBernr.text(), "13");
}

TEST_F(Ortho, EnterInSyRechnetNachAenderungNeu) {
  auto& f = Linie("20", "21");
  ui::Grid& g = f.OrthoGitter;
  Zelle(g, "7");
  Enter(g);
  Zelle(g, "40");
  Enter(g);
  Zelle(g, "5");
  Enter(g);
  EXPECT_EQ(g.textMatrix(0, 1), "5.000");
  // The offset changed by the mouse after the computation, then Sy.
  ui::user::clickCell(g, 0, 4);
  fenstertest::Taste(g, ui::key::Back);
  Zelle(g, "7");
  ui::user::clickCell(g, 0, 5);
  Enter(g);
  const int i = Slot("7");
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorRechts(i), 7, 1e-9);
  // A row never computed is computed from its cells when Sy. is confirmed;
  // the point of the other row is not stored under its number.
  ui::user::clickCell(g, 1, 0);
  Zelle(g, "8");
  ui::user::clickCell(g, 1, 3);
  Zelle(g, "10");
  ui::user::clickCell(g, 1, 5);
  Enter(g);
  const int k = Slot("8");
  ASSERT_GE(k, 0);
  EXPECT_NEAR(Kor().KorHoch(k), 10, 1e-9);
  EXPECT_NEAR(Kor().KorRechts(k), 0, 1e-9);
}

TEST_F(Ortho, PunktSchonVorhandenZurueckUndWeiter) {
  auto& f = Linie("20", "21");
  ui::Grid& g = f.OrthoGitter;
  // "Zurück" empties the number cell; "Weiter" goes on to Linie.
  Zelle(g, "30");
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld2); });
  Enter(g);
  EXPECT_EQ(g.text(), "");
  EXPECT_EQ(g.col(), 0);
  Zelle(g, "30");
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
  Enter(g);
  EXPECT_EQ(g.col(), 3);
}

TEST_F(Ortho, GleicheEndpunkteOeffnenKeinGitter) {
  for (const char* endmass : {"", "5"}) {
    SCOPED_TRACE(endmass);
    auto& f = Linie("30", "32", "", endmass);
    EXPECT_FALSE(f.OrthoGitter.visible());
    ui::user::closeByFrame(f);
  }
  EXPECT_EQ(Kor().KorAnzahl(), 6);
}

TEST_F(Ortho, VollerSpeicherWeistDenPunktAb) {
  std::vector<Punkt> p = {{"20", 0, 0}, {"21", 0, 100}};
  for (int i = 0; i < kKorMaxPunkte - 2; ++i) p.push_back({std::to_string(100000 + i), 1, 1.0 * i});
  Neu(p);
  auto& f = Linie("20", "21");
  job_->h.answerMessage(kMeldungOK, "Koordinatenspeicher ist voll");
  Zeile(f, "7", "40", "5", "");
  EXPECT_EQ(Kor().KorAnzahl(), kKorMaxPunkte);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  // The cursor stays in the (empty) symbol cell of the row refused.
  EXPECT_EQ(f.OrthoGitter.row(), 0);
  EXPECT_EQ(f.OrthoGitter.col(), 5);
}

TEST_F(Ortho, ZweiLinienProtokollUndStapelBytegenau) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("12");
  auto& f = Linie("20", "21", "2", "102.05");
  Zeile(f, "5001", "42.01", "-3.00", "3");
  Zeile(f, "5002", "80", "12", "");
  ui::user::click(f.OrthoEnd10);
  Eingeben(f.OrthoAnfPnr, "30");
  Eingeben(f.OrthoEndPnr, "31");
  Eingeben(f.OrthoAnlegemass, "");
  Eingeben(f.OrthoEndmass, "");
  Zeile(f, "6001", "50", "5", "");
  fenstertest::Esc(f.OrthoGitter);
  EXPECT_EQ(f.OrthoSatzzaehler, 3);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("ortho-zwei-linien.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()), fenstertest::Fixture("ortho-zwei-linien.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("ortho-zwei-linien.sta"));
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "14");
  const int i = Slot("6001");
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorRechts(i), 150, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(i), 95, 1e-9);
  EXPECT_EQ(Kor().KorSymbol(Slot("5001")), "3");
}

// The fields emptied for the next line are in force as empty: a line
// reached by a click from Endpunkt into Endmaß (Anlegemaß never entered),
// opened with Enter or Down, computes without the last line's Anlegemaß 2
// and Endmaß 102.05, records them as 0 and replays to the same point. 30 ->
// 31 runs due east: Linie 40, Seitw. 5 (right: south) is (140, 95).
TEST_F(Ortho, NaechsteLinieOhneAnlegemassUndEndmassDerLetzten) {
  for (const int taste : {ui::key::Return, ui::key::Down}) {
    SCOPED_TRACE(taste);
    Neu(kPunkte);
    auto& f = Linie("20", "21", "2", "102.05");
    Zeile(f, "5001", "42.01", "-3.00", "3");
    ui::user::click(f.OrthoEnd10);
    Eingeben(f.OrthoAnfPnr, "30");
    ui::user::type(f.OrthoEndPnr, "31");
    ui::user::click(f.OrthoEndmass);
    EXPECT_EQ(f.OrthoAnlegemass.text(), "");
    fenstertest::Taste(f.OrthoEndmass, taste);
    ASSERT_TRUE(f.OrthoGitter.visible());
    Zeile(f, "11", "40", "5", "");
    fenstertest::Esc(f.OrthoGitter);
    EXPECT_NEAR(Kor().KorRechts(Slot("11")), 140, 1e-9);
    EXPECT_NEAR(Kor().KorHoch(Slot("11")), 95, 1e-9);
    const auto z = Auftrag::Zeilen(job_->Stapeldatei());
    EXPECT_NE(std::find(z.begin(), z.end(), "PAN       30        0.0000"), z.end());
    EXPECT_NE(std::find(z.begin(), z.end(), "PEN       31        0.0000"), z.end());

    const auto sta = job_->Ordner() / "zwei.sta";
    std::filesystem::copy_file(job_->Stapeldatei(), sta);
    Neu(kPunkte);
    EXPECT_EQ(job_->Abspielen(sta), 2);
    ASSERT_GE(Slot("11"), 0);
    EXPECT_NEAR(Kor().KorRechts(Slot("11")), 140, 1e-9);
    EXPECT_NEAR(Kor().KorHoch(Slot("11")), 95, 1e-9);
  }
}

TEST_F(Ortho, SchliessenImGitterSchreibtDasModulende) {
  auto& f = Linie("20", "21");
  Zeile(f, "7", "40", "5", "");
  ui::user::closeByFrame(f);
  const auto z = Auftrag::Zeilen(job_->Stapeldatei());
  ASSERT_GE(z.size(), 3u);
  EXPECT_EQ(z[z.size() - 3], "E  (Ende)");
  EXPECT_EQ(z.back(), "C ________________________");
}

TEST_F(Ortho, Grafik) {
  auto& f = Linie("20", "21");
  ASSERT_EQ(Grafik().GrafikLinienliste.size(), 1u);
  Zelle(f.OrthoGitter, "7");
  Enter(f.OrthoGitter);
  Zelle(f.OrthoGitter, "40");
  Enter(f.OrthoGitter);
  Zelle(f.OrthoGitter, "5");
  Enter(f.OrthoGitter);
  // The foot line from (5, 40) to (0, 40), blue and dotted.
  ASSERT_EQ(Grafik().GrafikLinienliste.size(), 2u);
  const GrafikLinie& lot = Grafik().GrafikLinienliste[1];
  EXPECT_EQ(lot.Farbe, kGrafikBlau);
  EXPECT_EQ(lot.Art, 2);
  EXPECT_NEAR(lot.X2, 0, 1e-12);
  EXPECT_NEAR(lot.Y2, 40, 1e-12);
  Enter(f.OrthoGitter);
  // The stored point red.
  ASSERT_EQ(Grafik().GrafikMarkenliste.size(), 3u);
  EXPECT_EQ(Grafik().GrafikMarkenliste[2].Farbe, kGrafikRot);
  EXPECT_EQ(Grafik().GrafikMarkenliste[2].Punktnummer, "7");
  fenstertest::Esc(f.OrthoGitter);
  EXPECT_EQ(Grafik().GrafikLinienliste.size(), 1u);
  EXPECT_EQ(Grafik().GrafikMarkenliste.size(), 2u);
}

// --- replay ------------------------------------------------------------------------

TEST_F(Ortho, AufzeichnungInLeerenAuftragAbgespielt) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("12");
  auto& f = Linie("20", "21", "2", "102.05");
  Zeile(f, "5001", "42.01", "-3.00", "3");
  Zeile(f, "5002", "80", "12", "");
  ui::user::click(f.OrthoEnd10);
  Eingeben(f.OrthoAnfPnr, "30");
  Eingeben(f.OrthoEndPnr, "31");
  Eingeben(f.OrthoAnlegemass, "");
  Eingeben(f.OrthoEndmass, "");
  Zeile(f, "6001", "50", "5", "");
  ui::user::closeByFrame(f);
  std::map<std::string, std::pair<double, double>> original;
  for (const char* p : {"5001", "5002", "6001"})
    original[p] = {Kor().KorRechts(Slot(p)), Kor().KorHoch(Slot(p))};
  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);

  Neu(kPunkte);
  const int klicks = job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    auto& g = static_cast<QxOrthoForm&>(w);
    EXPECT_EQ(g.caption(), "Quorvane Meßlinie [Stapel]");
    EXPECT_EQ(g.OrthoEnd10.caption(), "Weiter");
    EXPECT_EQ(g.OrthoEnd(2).caption(), "- Stop - ");
    EXPECT_FALSE(g.OrthoEnd(0).visible());
    EXPECT_EQ(g.activeControl(), &g.OrthoEnd10);
  });
  EXPECT_EQ(klicks, 2);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(Kor().KorAnzahl(), 9);
  for (const auto& [p, w] : original) {
    const int i = Slot(p);
    ASSERT_GE(i, 0) << p;
    EXPECT_NEAR(Kor().KorRechts(i), w.first, 1e-9) << p;
    EXPECT_NEAR(Kor().KorHoch(i), w.second, 1e-9) << p;
  }
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("ortho-zwei-linien.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
}

TEST_F(Ortho, WiedergabeRechnetMitGelesenenWerten) {
  // Linie 40.0004 is recorded with 4 decimals and shown with 3.
  const auto sta = job_->Ordner() / "werte.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 22.00 Meßlinie\r\nPAN       20  0\r\nPEN       21  0\r\n"
      "AO         7        40.0004         5.0000         0.0000  \r\nE  (Ende)\r\n");
  job_->Abspielen(sta, [](Berechnungsfenster& w) {
    EXPECT_EQ(static_cast<QxOrthoForm&>(w).OrthoGitter.textMatrix(0, 3), "40.000");
  });
  EXPECT_NEAR(Kor().KorHoch(Slot("7")), 40.0004, 1e-9);
}

TEST_F(Ortho, FehlerhafteModuleBeendenLaufOhneEtwasZuSchreiben) {
  const std::string ao = "AO         7        40.0000         5.0000         0.0000  \r\n";
  const std::vector<std::string> module = {
      "M  VR 22.00 Meßlinie\r\nPAN       20  0\r\n" + ao + "E\r\n",
      "M  VR 22.00 Meßlinie\r\nPAN      999  0\r\nPEN       21  0\r\n" + ao + "E\r\n",
      "M  VR 22.00 Meßlinie\r\nPAN       20  2\r\nPEN       21  2\r\n" + ao + "E\r\n",
      "M  VR 22.00 Meßlinie\r\nPAN       30  0\r\nPEN       32  0\r\n" + ao + "E\r\n",
  };
  for (const std::string& modul : module) {
    SCOPED_TRACE(modul);
    Neu(kPunkte);
    const auto sta = job_->Ordner() / "fehler.sta";
    testsupport::DateiBytesSchreiben(
        sta,
        modul + "M  VR 22.00 Meßlinie\r\nPAN       20  0\r\nPEN       21  0\r\n" + ao + "E\r\n");
    EXPECT_EQ(job_->Abspielen(sta, {"Fehler aufgetreten im Stapel"}), 0);
    EXPECT_FALSE(Stapel().StapelModus);
    EXPECT_EQ(Kor().KorAnzahl(), 6);
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
  }
}

TEST_F(Ortho, StoppBeendetDenLauf) {
  const std::string modul =
      "M  VR 22.00 Meßlinie\r\nPAN       20  0\r\nPEN       21  0\r\n"
      "AO         7        40.0000         5.0000         0.0000  \r\nE\r\n";
  const auto sta = job_->Ordner() / "stopp.sta";
  testsupport::DateiBytesSchreiben(sta, modul + modul);
  job_->h.answerFile({sta.string()});
  ui::user::click(job_->haupt().MenüDateiStapel);
  auto& f = job_->Gefunden<QxOrthoForm>();
  EXPECT_EQ(Kor().KorAnzahl(), 7);
  job_->h.answerMessage(kMeldungOK, "Stapelbearbeitung wurde abgebrochen");
  ui::user::click(f.OrthoEnd(2));
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxOrthoForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
}

// The grid never moves by itself on a key (every key is the window's), so no
// key leaves behind an "undo the grid's own move" for the user's next move:
// after Left (or Down, End, PgUp, PgDn, Home) a click on another input cell
// puts the cursor there.
TEST_F(Ortho, NavigationstasteMachtDenNaechstenZugNichtRueckgaengig) {
  struct Fall {
    const char* name;
    int taste;
    int spalteDanach;  // where the key leaves the cursor (from column 5)
  };
  const std::vector<Fall> faelle = {
      {"Links", ui::key::Left, 4},       {"Ab", ui::key::Down, 5},
      {"Ende", ui::key::End, 5},         {"Bild auf", ui::key::PageUp, 5},
      {"Bild ab", ui::key::PageDown, 5}, {"Pos1", ui::key::Home, 5}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu({{"10", 1000, 2000}, {"11", 1000, 2100}});
    auto& f = Linie("10", "11");
    ui::Grid& g = f.OrthoGitter;
    for (const char* t : {"6004", "90", "5"}) {
      Zelle(g, t);
      Enter(g);
    }
    ASSERT_EQ(g.row(), 0);
    ASSERT_EQ(g.col(), 5);
    fenstertest::Taste(g, fall.taste);
    EXPECT_EQ(g.row(), 0);
    EXPECT_EQ(g.col(), fall.spalteDanach);
    // Backspace and 8 in the cell, then a click.
    fenstertest::Taste(g, ui::key::Back);
    Zelle(g, "8");
    ASSERT_TRUE(ui::user::clickCell(g, 0, 5));
    EXPECT_EQ(g.row(), 0);
    EXPECT_EQ(g.col(), 5);
    // And on to another input column.
    ASSERT_TRUE(ui::user::clickCell(g, 0, 3));
    EXPECT_EQ(g.col(), 3);
    // The typing went into the cell the key left the cursor in.
    EXPECT_EQ(g.textMatrix(0, fall.spalteDanach), "8");
  }
}

// An Anfangs- or Endpunkt that is not in the store (its single-point input
// cancelled) computes nothing: the check's labels are emptied, also those of
// an earlier line, and the grid does not open (the focus goes back to the
// point's field).
TEST_F(Ortho, UnbekannterPunktRechnetNichtsUndOeffnetKeinGitter) {
  for (bool anfang : {true, false}) {
    SCOPED_TRACE(anfang ? "Anfangspunkt" : "Endpunkt");
    Neu(kPunkte);
    auto& f = Oeffnen();
    Eingeben(f.OrthoAnfPnr, "20");
    Eingeben(f.OrthoEndPnr, "21");
    ASSERT_EQ(f.OrthoL.caption(), "  100.000");
    ui::TextBox& feld = anfang ? f.OrthoAnfPnr : f.OrthoEndPnr;
    fenstertest::Ersetzen(feld, "99");  // not in the store: the single-point input is cancelled
    EXPECT_EQ(f.activeControl(), &feld);
    for (const ui::Label* l : {&f.OrthoL, &f.OrthoE, &f.OrthoM, &f.OrthoWs, &f.OrthoD})
      EXPECT_EQ(l->caption(), "") << l->name();
    ui::user::key(f.OrthoEndmass, ui::key::Return);
    EXPECT_FALSE(f.OrthoGitter.visible());
    EXPECT_EQ(f.activeControl(), &feld);
    EXPECT_EQ(f.OrthoL.caption(), "");
    fenstertest::Ersetzen(feld, anfang ? "20" : "21");
    ui::user::key(f.OrthoEndmass, ui::key::Return);
    EXPECT_EQ(f.OrthoL.caption(), "  100.000");
    EXPECT_TRUE(f.OrthoGitter.visible());
  }
}

// The frame's store-and-record path, worked through two windows, Polare
// Punkte and Meßlinie, each with a new point whose number 77 the store holds
// at (5, 5). A cancelled "Punkt vorhanden" writes no point record and no
// Protokoll line of the point; "Neue Nr" stores the point under the new
// number, its record names that number, and the doubled-computation lines
// after the point's Protokoll line say so. The replay of the batch file into
// the start job stores the points under the numbers the windows stored.
// Polar: station 1000 (1000, 1000), connection 2000 (1000, 1100), Richtung
// 100, Strecke 50: (1050, 1000), stored as 78. Meßlinie 20 (0, 0) -> 21 (0,
// 100), Linie 40, Seitw. 5: (5, 40), stored as 79.
class Neupunktweg : public fenstertest::Fenstertestfall {
 protected:
  Neupunktweg() : Fenstertestfall(Start(), ElementfensterRegistrieren) {}
  static std::vector<Punkt> Start() {
    return {{"1000", 1000, 1000}, {"2000", 1000, 1100}, {"20", 0, 0}, {"21", 0, 100}, {"77", 5, 5}};
  }
  int Slot(const std::string& pnr) { return KorIndex(Wert(pnr)); }
  void Zellen(ui::Grid& g, const std::vector<std::string>& texte) {
    for (const std::string& t : texte) {
      if (t == "77")
        job_->h.expectModal<QxDialogForm>(
            [](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
      Zelle(g, t);
      Enter(g);
    }
  }
  static int Anzahl(const std::vector<std::string>& zeilen, const std::string& teil) {
    return static_cast<int>(std::count_if(zeilen.begin(), zeilen.end(), [&](const std::string& z) {
      return z.find(teil) != std::string::npos;
    }));
  }
};

TEST_F(Neupunktweg, ZweiFensterSpeichernUndSchreibenUnterDerGespeichertenNummer) {
  auto abbrechen = [](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); };
  const std::string polarZeile = "1050.000     1000.000";
  const std::string orthoZeile = "   5.000       40.000";

  // Polare Punkte.
  auto& p = job_->Oeffnen<QxPolarForm>(job_->haupt().ImageVR1970);
  Eingeben(p.PolarAnfPnr, "1000");
  Eingeben(p.PolarEndPnr, "2000");
  Eingeben(p.PolarOrientierung, "");
  Eingeben(p.PolarGemStrecke, "");
  Zellen(p.PolarGitter, {"77", "100", "", "50"});
  job_->h.expectModal<QxPDoppForm>(abbrechen);
  Zelle(p.PolarGitter, "3");
  Enter(p.PolarGitter);
  auto sta = Auftrag::Zeilen(job_->Stapeldatei());
  auto dru = Auftrag::Zeilen(job_->Protokoll());
  EXPECT_EQ(Anzahl(sta, "PWS "), 0);
  EXPECT_EQ(Anzahl(dru, polarZeile), 0);
  // The cancel put the cursor into the next row, the row kept: a click into
  // its Sy. cell and Enter store it again.
  EXPECT_EQ(p.PolarGitter.row(), 1);
  ui::user::clickCell(p.PolarGitter, 0, 7);
  EXPECT_EQ(p.PolarGitter.row(), 0);
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { fenstertest::NeueNummer(d, "78"); });
  Enter(p.PolarGitter);
  sta = Auftrag::Zeilen(job_->Stapeldatei());
  dru = Auftrag::Zeilen(job_->Protokoll());
  ASSERT_EQ(Anzahl(sta, "PWS "), 1);
  EXPECT_EQ(Anzahl(sta, "PWS       78"), 1);
  // The point line under 78, then the lines of the renumbering.
  auto z = std::find_if(dru.begin(), dru.end(), [&](const std::string& t) {
    return t.find(polarZeile) != std::string::npos;
  });
  ASSERT_NE(z, dru.end());
  EXPECT_NE(z->find("      78"), std::string::npos) << *z;
  auto umnummeriert = [&](std::vector<std::string>::const_iterator ab) {
    return std::find_if(ab, dru.cend(), [](const std::string& t) {
      return t.find("*** letzte Berechnung umnumeriert") != std::string::npos;
    });
  };
  auto u = umnummeriert(z);
  ASSERT_LT(u + 1, dru.cend());
  EXPECT_EQ(u[1], "        1050.000     1000.000                                  78");
  ui::user::closeByFrame(p);

  // Meßlinie.
  auto& o = job_->Oeffnen<QxOrthoForm>(job_->haupt().ImageVR2200);
  Eingeben(o.OrthoAnfPnr, "20");
  Eingeben(o.OrthoEndPnr, "21");
  Eingeben(o.OrthoAnlegemass, "");
  Eingeben(o.OrthoEndmass, "");
  Zellen(o.OrthoGitter, {"77", "40", "5"});
  job_->h.expectModal<QxPDoppForm>(abbrechen);
  Zelle(o.OrthoGitter, "4");
  Enter(o.OrthoGitter);
  sta = Auftrag::Zeilen(job_->Stapeldatei());
  dru = Auftrag::Zeilen(job_->Protokoll());
  EXPECT_EQ(Anzahl(sta, "AO  "), 0);
  EXPECT_EQ(Anzahl(dru, orthoZeile), 0);
  // The cancel put the cursor into the next row, the row kept: a click into
  // its Sy. cell and Enter store it again.
  EXPECT_EQ(o.OrthoGitter.row(), 1);
  ui::user::clickCell(o.OrthoGitter, 0, 5);
  EXPECT_EQ(o.OrthoGitter.row(), 0);
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { fenstertest::NeueNummer(d, "79"); });
  Enter(o.OrthoGitter);
  sta = Auftrag::Zeilen(job_->Stapeldatei());
  dru = Auftrag::Zeilen(job_->Protokoll());
  ASSERT_EQ(Anzahl(sta, "AO  "), 1);
  EXPECT_EQ(Anzahl(sta, "AO        79"), 1);
  z = std::find_if(dru.begin(), dru.end(), [&](const std::string& t) {
    return t.find(orthoZeile) != std::string::npos;
  });
  ASSERT_NE(z, dru.end());
  u = umnummeriert(z);
  ASSERT_LT(u + 1, dru.cend());
  EXPECT_EQ(u[1], "           5.000       40.000                                  79");
  ui::user::closeByFrame(o);

  for (const auto& [pnr, r, h] : {std::tuple{"78", 1050.0, 1000.0}, std::tuple{"79", 5.0, 40.0},
                                  std::tuple{"77", 5.0, 5.0}}) {
    ASSERT_GE(Slot(pnr), 0) << pnr;
    EXPECT_NEAR(Kor().KorRechts(Slot(pnr)), r, 1e-9) << pnr;
    EXPECT_NEAR(Kor().KorHoch(Slot(pnr)), h, 1e-9) << pnr;
  }
  const auto aufgezeichnet = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), aufgezeichnet);
  Neu(Start());
  job_->Abspielen(aufgezeichnet);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(Kor().KorAnzahl(), 7);
  for (const auto& [pnr, r, h] : {std::tuple{"78", 1050.0, 1000.0}, std::tuple{"79", 5.0, 40.0},
                                  std::tuple{"77", 5.0, 5.0}}) {
    ASSERT_GE(Slot(pnr), 0) << pnr;
    EXPECT_NEAR(Kor().KorRechts(Slot(pnr)), r, 1e-9) << pnr;
    EXPECT_NEAR(Kor().KorHoch(Slot(pnr)), h, 1e-9) << pnr;
  }
}

// A point typed with Tab between the cells, keys going to the control that
// has the focus: "9101 Tab 10 Tab 2 Tab 4 Tab Enter" on the line 20 (0, 0)
// -> 21 (0, 100), due north, no Anlegemaß or Endmaß: Tab takes each cell
// as Enter does, 9101 is stored at Linie 10, Seitw. 2 to the east, (2, 10),
// with symbol 4, and the Enter in the next, empty row stores nothing more.
TEST_F(Ortho, ZeileMitTabGetippt) {
  auto& f = Linie("20", "21");
  ui::Grid& g = f.OrthoGitter;
  for (const char* zelle : {"9101", "10", "2", "4"}) {
    Zelle(g, zelle);
    fenstertest::Taste(g, ui::key::Tab);
    ASSERT_EQ(f.activeControl(), &g) << zelle;
  }
  Enter(g);
  const int i = Slot("9101");
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorRechts(i), 2, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(i), 10, 1e-9);
  EXPECT_EQ(Kor().KorSymbol(i), "4");
  EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(kPunkte.size()) + 1);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 0);
  ui::user::closeByFrame(f);
}

}  // namespace
