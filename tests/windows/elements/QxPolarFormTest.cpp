// "Polare Punkte" as a surveyor works it: station and connection point, the
// connection check, rows typed and stored, the Protokoll and batch file of
// two stations against hand-written fixtures, the replay of that batch file
// into an empty job, and the faults and bad input the window refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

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
#include "store/Textdatei.h"
#include "windows/elements/Elementfenster.h"
#include "windows/elements/QxPolarForm.h"

using fenstertest::Auftrag;
using fenstertest::Eingeben;
using fenstertest::Enter;
using fenstertest::Punkt;
using fenstertest::Zelle;

namespace {

const std::vector<Punkt> kPunkte = {
    {"1000", 1000, 1000, 10}, {"2000", 1000, 1100, 15}, {"3000", 2000, 2000}, {"4000", 2100, 2000}};

// The cells of a row typed, each confirmed with Enter: number, Richtung,
// Vk, Strecke (the point is computed, the cursor waits in Sy.).
void Rechnen(QxPolarForm& f, const std::string& pnr, const std::string& richtung,
             const std::string& vk, const std::string& strecke) {
  for (const std::string* zelle : {&pnr, &richtung, &vk, &strecke}) {
    Zelle(f.PolarGitter, *zelle);
    Enter(f.PolarGitter);
  }
}

// A whole row: computed, then the symbol (the point is stored).
void Zeile(QxPolarForm& f, const std::string& pnr, const std::string& richtung,
           const std::string& vk, const std::string& strecke, const std::string& sy) {
  Rechnen(f, pnr, richtung, vk, strecke);
  Zelle(f.PolarGitter, sy);
  Enter(f.PolarGitter);
}

class Polar : public fenstertest::Fenstertestfall {
 protected:
  Polar() : Fenstertestfall(kPunkte, ElementfensterRegistrieren) {}
  QxPolarForm& Oeffnen() { return job_->Oeffnen<QxPolarForm>(job_->haupt().ImageVR1970); }
  // Station, connection point, Orientierung and gem. Strecke typed; Enter in
  // gem. Strecke opens the grid.
  QxPolarForm& Station(const std::string& stand, const std::string& anschluss,
                       const std::string& orientierung = "", const std::string& strecke = "") {
    auto& f = Oeffnen();
    Eingeben(f.PolarAnfPnr, stand);
    Eingeben(f.PolarEndPnr, anschluss);
    Eingeben(f.PolarOrientierung, orientierung);
    Eingeben(f.PolarGemStrecke, strecke);
    return f;
  }
  // A row for number 2000, which the store holds: "Punkt schon vorhanden:"
  // answered "Weiter", the point computed, the cursor in Sy.
  QxPolarForm& VorhandenerPunktGerechnet() {
    auto& f = Station("1000", "2000");
    job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
    Rechnen(f, "2000", "100", "", "50");
    return f;
  }
  static std::string Text(const ui::Label& l) { return l.caption(); }
  int Slot(const std::string& pnr) { return KorIndex(Wert(pnr)); }
};

// --- the connection check -------------------------------------------------------

TEST_F(Polar, AnschlussTabelle) {
  struct Fall {
    const char* name;
    double anschlussHoehe;
    const char* hoeheText;  // as the label shows it
    const char* strecke;
    const char *s, *m, *ws, *d;
    double hoehenwinkel;
  };
  // S = 100, D = 0.05 + 0.0003 * 100 + 0.008 * 10 = 0.160; with 99.900
  // measured M = 100 / 99.9 = 1.001, WS = 0.100. The height angle has the
  // tangent (connection height - station height) / S: 5 / 100 gives
  // atan(0.05) = 3.1805 gon, -5 / 100 gives 400 - 3.1805.
  const std::vector<Fall> faelle = {
      {"ohne Strecke", 10, "10.000", "", "  100.000", "    1.000", "0.000", "    0.160", 0},
      {"gem. 99.900", 10, "10.000", "99.900", "  100.000", "    1.001", "0.100", "    0.160", 0},
      {"5 m höher", 15, "15.000", "", "  100.000", "    1.000", "0.000", "    0.160", 3.1805},
      {"5 m tiefer", 5, "5.000", "", "  100.000", "    1.000", "0.000", "    0.160", 396.8195},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu({{"1000", 1000, 1000, 10, "12"}, {"2000", 1000, 1100, fall.anschlussHoehe}});
    auto& f = Station("1000", "2000", "", fall.strecke);
    EXPECT_EQ(Text(f.PolarL), fall.s);
    EXPECT_EQ(Text(f.PolarM), fall.m);
    EXPECT_EQ(Text(f.PolarWs), fall.ws);
    EXPECT_EQ(Text(f.PolarD), fall.d);
    EXPECT_NEAR(f.PolarRichtungswinkel, 0.0, 1e-12);
    EXPECT_NEAR(f.PolarHoehenwinkel, fall.hoehenwinkel, 5e-5);
    // Both points shown with the decimals of the options.
    EXPECT_EQ(Text(f.PolarAnfRechts), "1000.000");
    EXPECT_EQ(Text(f.PolarAnfHoch), "1000.000");
    EXPECT_EQ(Text(f.PolarAnfHöhe), "10.000");
    EXPECT_EQ(Text(f.PolarAnfSym), "12");
    EXPECT_EQ(Text(f.PolarEndRechts), "1000.000");
    EXPECT_EQ(Text(f.PolarEndHoch), "1100.000");
    EXPECT_EQ(Text(f.PolarEndHöhe), fall.hoeheText);
    EXPECT_EQ(Text(f.PolarEndSym), "");
    EXPECT_EQ(Formular().LetzterPunkt, Wert("2000"));
    EXPECT_EQ(f.PolarUebGitter.textMatrix(0, 1), "1000");
    EXPECT_EQ(f.PolarUebGitter.textMatrix(0, 3), "2000");
    EXPECT_TRUE(f.PolarGitter.visible());
    EXPECT_EQ(f.activeControl(), &f.PolarGitter);
  }
}

TEST_F(Polar, EnterInLeeremPunktfeldBleibtStehen) {
  auto& f = Oeffnen();
  for (ui::TextBox* feld : {&f.PolarAnfPnr, &f.PolarEndPnr}) {
    feld->setFocus();
    Eingeben(*feld, "");
    EXPECT_EQ(f.activeControl(), feld);
  }
  Eingeben(f.PolarAnfPnr, "1000");
  EXPECT_EQ(f.activeControl(), &f.PolarEndPnr);
}

TEST_F(Polar, OrientierungMitKommaZeigtPunkt) {
  auto& f = Oeffnen();
  Eingeben(f.PolarAnfPnr, "1000");
  Eingeben(f.PolarEndPnr, "2000");
  Eingeben(f.PolarOrientierung, "12,5");
  EXPECT_EQ(f.PolarOrientierung.text(), "12.5");
  EXPECT_DOUBLE_EQ(f.PolarOrientierungGon, 12.5);
  EXPECT_DOUBLE_EQ(f.PolarOrientierungGrad, 360 - 12.5 * 0.9);
  EXPECT_EQ(f.activeControl(), &f.PolarGemStrecke);
}

// --- rows ------------------------------------------------------------------------

TEST_F(Polar, ZeilenTabelle) {
  struct Fall {
    const char* name;
    double standHoehe;
    const char *orientierung, *strecke;
    const char *richtung, *vk, *s;
    const char *rechts, *hoch, *hoehe;
  };
  // Station (1000, 1000), connection (1000, 1100): bearing t = 0. The new
  // point's bearing is t + Richtung - Orientierung, its distance Strecke * M;
  // with 99.900 measured M = 100 / 99.9: 1000 + 50 * 1.001001 = 1050.050.
  // Höhe 10 + 100 * cos(50 gon) = 10 + 70.711 = 80.711 (the distance itself,
  // not reduced with Vk, enters the position); cos(100 gon) = 0 keeps the
  // station's height; a station without height gives no height; Vk empty
  // gives none.
  // clang-format off
  const std::vector<Fall> faelle = {
      // name                         StHöhe Ori    gem.      Richt. Vk     S      Rechts      Hoch        Höhe
      {"Richtung 100",                0,     "",    "",       "100", "100", "50",  "1050.000", "1000.000", "0.000"},
      {"Orientierung 100",            0,     "100", "",       "100", "100", "50",  "1000.000", "1050.000", "0.000"},
      {"gem. 99.900",                 0,     "",    "99.900", "100", "100", "50",  "1050.050", "1000.000", "0.000"},
      {"Vk 50 mit Standpunkthöhe",    10,    "",    "",       "0",   "50",  "100", "1000.000", "1100.000", "80.711"},
      {"Vk 100 mit Standpunkthöhe",   10,    "",    "",       "100", "100", "50",  "1050.000", "1000.000", "10.000"},
      {"Vk 50 ohne Standpunkthöhe",   0,     "",    "",       "0",   "50",  "100", "1000.000", "1100.000", "0.000"},
      {"Vk leer",                     10,    "",    "",       "100", "",    "50",  "1050.000", "1000.000", "0.000"},
  };
  // clang-format on
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu({{"1000", 1000, 1000, fall.standHoehe}, {"2000", 1000, 1100}});
    auto& f = Station("1000", "2000", fall.orientierung, fall.strecke);
    ui::Grid& g = f.PolarGitter;
    Rechnen(f, "5", fall.richtung, fall.vk, fall.s);
    EXPECT_EQ(g.col(), 7);
    EXPECT_EQ(g.textMatrix(0, 1), fall.rechts);
    EXPECT_EQ(g.textMatrix(0, 2), fall.hoch);
    EXPECT_EQ(g.textMatrix(0, 3), fall.hoehe);
    Enter(g);  // stored, next row
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 0);
    const int i = Slot("5");
    ASSERT_GE(i, 0);
    EXPECT_EQ(BibFormatZahl(Wert(Kor().KorRechts(i)), -1, 3), fall.rechts);
    EXPECT_EQ(BibFormatZahl(Wert(Kor().KorHoch(i)), -1, 3), fall.hoch);
    EXPECT_EQ(BibFormatZahl(Wert(Kor().KorHoehe(i)), -1, 3), fall.hoehe);
  }
}

TEST_F(Polar, BerechnungsnummerNurNachGespeichertemPunkt) {
  Einstellungen().OptRissabfrage = true;
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Station("1000", "2000");
  EXPECT_EQ(f.PolarBernr.text(), "7");
  fenstertest::Esc(f.PolarGitter);  // ended without a point
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "7");
  EXPECT_EQ(f.activeControl(), &f.PolarAnfPnr);
  EXPECT_EQ(f.PolarAnfPnr.text(), "");
  Eingeben(f.PolarAnfPnr, "1000");
  Eingeben(f.PolarEndPnr, "2000");
  Eingeben(f.PolarOrientierung, "");
  Eingeben(f.PolarGemStrecke, "");
  Zeile(f, "5", "100", "100", "50", "");
  ui::user::click(f.PolarEnd10);
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "8");
  EXPECT_EQ(f.PolarBernr.text(), "8");
}

TEST_F(Polar, TippenImGitter) {
  auto& f = Station("1000", "2000");
  ui::Grid& g = f.PolarGitter;
  // A blank in a point number is refused with a message.
  job_->h.answerMessage(kMeldungOK, "keine Leerzeichen");
  Zelle(g, "10 1");
  EXPECT_EQ(g.text(), "101");
  Enter(g);
  // Letters in an angle cell beep and are dropped; "1,5" shows 1.5; "-" only
  // into an empty cell.
  const int beeps = job_->h.beeps();
  Zelle(g, "1x,5-");
  EXPECT_EQ(g.text(), "1.5");
  EXPECT_EQ(job_->h.beeps(), beeps + 1);
  // Left goes back to the number, Right takes the previous entry's next
  // character, Up puts the previous entry back.
  fenstertest::Taste(g, ui::key::Left);
  EXPECT_EQ(g.col(), 0);
  g.setText("");
  fenstertest::Taste(g, ui::key::Right);
  fenstertest::Taste(g, ui::key::Right);
  EXPECT_EQ(g.text(), "10");
  Zelle(g, "1");
  Enter(g);
  EXPECT_EQ(g.col(), 4);
  Zelle(g, "7");
  Enter(g);
  Zelle(g, "9");
  fenstertest::Taste(g, ui::key::Up);
  EXPECT_EQ(g.text(), "");  // nothing confirmed in Vk yet
  // Every cursor key is consumed: the row and column stay.
  for (int k : {ui::key::Down, ui::key::PageDown, ui::key::Home, ui::key::End})
    fenstertest::Taste(g, k);
  EXPECT_EQ(g.row(), 0);
  EXPECT_EQ(g.col(), 5);
  EXPECT_EQ(Opt().AktivesEingabefeld, 6 + 5);  // the cell changed: 6 + column
}

TEST_F(Polar, FeldnummernUndMausImGitter) {
  auto& f = Station("1000", "2000");
  ui::Grid& g = f.PolarGitter;
  ui::user::focus(f.PolarEnd(2));
  EXPECT_EQ(Opt().AktivesEingabefeld, 8);
  ui::user::focus(g);
  EXPECT_EQ(Opt().AktivesEingabefeld, 7);  // focus: 7 + column 0
  Zeile(f, "5", "100", "100", "50", "");
  // A click into column 2 of any row: back on the current row and column.
  ui::user::clickCell(g, 0, 2);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 0);
  // A click into column 5 of another row: column 5 of the current row.
  ui::user::clickCell(g, 3, 5);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 5);
  EXPECT_EQ(Opt().AktivesEingabefeld, 6 + 5);
  // The row typed into (a Vk without number or Strecke) is not left by a
  // click into another row: refused with a message, the cursor into its
  // empty number cell, the Vk kept.
  Zelle(g, "12");
  job_->h.answerMessage(kMeldungOK,
                        "Die Zeile ist unvollständig, es fehlt: Punktnummer, Strecke.\rBitte");
  ui::user::clickCell(g, 4, 0);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 0);
  EXPECT_EQ(g.textMatrix(1, 5), "12");
}

TEST_F(Polar, ReduziertesLayoutHatAchtZeilen) {
  Mdi().MDIAktiviert = 0;
  auto& f = Station("1000", "2000");
  EXPECT_EQ(f.PolarGitter.rows(), 8);
  EXPECT_EQ(f.PolarEnd10.top(), 5500);
  ui::user::closeByFrame(f);
  Mdi().MDIAktiviert = 1;
  auto& g = Station("1000", "2000");
  EXPECT_EQ(g.PolarGitter.rows(), 17);
}

TEST_F(Polar, Grafik) {
  auto& f = Station("1000", "2000");
  // Station and connection point red, joined by a red line.
  EXPECT_EQ(GrafikMarkenAnzahl(), 2);
  ASSERT_EQ(GrafikLinienAnzahl(), 1);
  EXPECT_EQ(Grafik().GrafikLinienliste[0].Farbe, kGrafikRot);
  EXPECT_EQ(f.PolarMarkeStand.Farbe, kGrafikRot);
  ui::Grid& g = f.PolarGitter;
  Rechnen(f, "5", "100", "", "50");
  // The computed point: a blue dotted ray from the station.
  ASSERT_EQ(GrafikLinienAnzahl(), 2);
  EXPECT_EQ(f.PolarLinieNeupunkt.Farbe, kGrafikBlau);
  EXPECT_EQ(f.PolarLinieNeupunkt.Art, 2);
  EXPECT_NEAR(f.PolarLinieNeupunkt.X2, 1050, 1e-9);
  Enter(g);
  EXPECT_EQ(GrafikMarkenAnzahl(), 3);  // the stored point marked red
  EXPECT_EQ(f.PolarMarkeNeupunkt.Farbe, kGrafikRot);
  fenstertest::Esc(g);  // the station ends: the new-point elements go
  EXPECT_EQ(GrafikMarkenAnzahl(), 2);
  EXPECT_EQ(GrafikLinienAnzahl(), 1);
  ui::user::closeByFrame(f);
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
  EXPECT_EQ(GrafikLinienAnzahl(), 0);
}

// --- the point-exists paths ----------------------------------------------------

TEST_F(Polar, PunktSchonVorhandenZurueckLeertDieZelle) {
  auto& f = Station("1000", "2000");
  ui::Grid& g = f.PolarGitter;
  Zelle(g, "2000");
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) {
    EXPECT_EQ(d.Dialog_Meldung3.caption(), "Punkt schon vorhanden:");
    ui::user::click(d.Dialog_Wahlfeld2);  // "Zurück"
  });
  Enter(g);
  EXPECT_EQ(g.text(), "");
  EXPECT_EQ(g.col(), 0);
  Zelle(g, "2000");
  job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
  Enter(g);
  EXPECT_EQ(g.col(), 4);
}

TEST_F(Polar, UmnummerierterPunktUeberall) {
  auto& f = VorhandenerPunktGerechnet();
  ui::Grid& g = f.PolarGitter;
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) {
    ui::user::click(d.PDoppNeuenNeunum);
    ui::user::type(d.NeuerPunktPnr, "20000");  // replaces the number offered
    ui::user::key(d.NeuerPunktPnr, ui::key::Return);
    ui::user::click(d.PDoppOK);
  });
  Enter(g);
  EXPECT_EQ(g.textMatrix(0, 0), "20000");
  EXPECT_GE(Slot("20000"), 0);
  const auto sta = Auftrag::Zeilen(job_->Stapeldatei());
  ASSERT_FALSE(sta.empty());
  EXPECT_EQ(sta.back().substr(0, 12), "PWS    20000");
  const auto dru = Auftrag::Zeilen(job_->Protokoll());
  bool gefunden = false;
  for (const auto& z : dru)
    if (z.find("   20000") != std::string::npos && z.find("1050.000") != std::string::npos)
      gefunden = true;
  EXPECT_TRUE(gefunden);
  bool umnummeriert = false;
  for (const auto& z : dru)
    if (z.find("*** letzte Berechnung umnumeriert") != std::string::npos) umnummeriert = true;
  EXPECT_TRUE(umnummeriert);
}

// "Neue Nr" in "Punkt vorhanden" passes the store's number check: "12 A"
// (a record could not carry it: the replay would split it at the blank) is
// refused with the message every number field gives, the dialog stays open
// with OK off; "12A" is then taken. The point (1050, 1000) is stored,
// recorded and replayed under 12A, and 2000 keeps its place.
TEST_F(Polar, NeueNummerMitLeerzeichenAbgewiesen) {
  auto& f = VorhandenerPunktGerechnet();
  ui::Grid& g = f.PolarGitter;
  job_->h.expectModal<QxPDoppForm>([this](QxPDoppForm& d) {
    ui::user::click(d.PDoppNeuenNeunum);
    ui::user::type(d.NeuerPunktPnr, "12 A");
    job_->h.answerMessage(kMeldungOK,
                          "Punktnummern und Symbolcodes dürfen keine Leerzeichen enthalten.");
    ui::user::key(d.NeuerPunktPnr, ui::key::Return);
    EXPECT_TRUE(d.isLoaded());
    EXPECT_FALSE(d.PDoppOK.enabled());
    EXPECT_TRUE(d.NeuerPunktPnr.hasFocus());
    EXPECT_EQ(d.NeuerPunktPnr.text(), "12 A");
    while (!d.NeuerPunktPnr.text().empty()) ui::user::key(d.NeuerPunktPnr, ui::key::Back);
    ui::user::type(d.NeuerPunktPnr, "12A");
    ui::user::key(d.NeuerPunktPnr, ui::key::Return);
    ui::user::click(d.PDoppOK);
  });
  Zelle(g, "7");
  Enter(g);
  EXPECT_EQ(Slot("12 A"), -1);
  ASSERT_GE(Slot("12A"), 0);
  EXPECT_NEAR(Kor().KorRechts(Slot("12A")), 1050, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(Slot("12A")), 1000, 1e-9);
  EXPECT_EQ(Kor().KorSymbol(Slot("12A")), "7");
  EXPECT_EQ(g.textMatrix(0, 0), "12A");
  const auto zeilen = Auftrag::Zeilen(job_->Stapeldatei());
  ASSERT_FALSE(zeilen.empty());
  EXPECT_EQ(zeilen.back().substr(0, 12), "PWS      12A");
  ui::user::closeByFrame(f);

  // Replayed into the same start job: 12A where the window stored it.
  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);
  Neu(kPunkte);
  job_->Abspielen(sta);
  EXPECT_FALSE(Stapel().StapelModus);
  ASSERT_GE(Slot("12A"), 0);
  EXPECT_NEAR(Kor().KorRechts(Slot("12A")), 1050, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(Slot("12A")), 1000, 1e-9);
  EXPECT_EQ(Kor().KorSymbol(Slot("12A")), "7");
  EXPECT_EQ(Kor().KorRechts(Slot("2000")), 1000);
  EXPECT_EQ(Kor().KorHoch(Slot("2000")), 1100);
  EXPECT_EQ(Kor().KorAnzahl(), static_cast<int>(kPunkte.size()) + 1);
}

// The station's first point: its batch header and the station block are
// written before the point is stored, and they stay written when "Punkt
// vorhanden" is cancelled; ending the station then closes the module.
TEST_F(Polar, AbbruchImPunktVorhandenLaesstKopfUndStandpunktblockStehen) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = VorhandenerPunktGerechnet();
  ui::Grid& g = f.PolarGitter;
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  Enter(g);
  // The row keeps its values; the next point goes into a row of its own.
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 0);
  EXPECT_EQ(g.textMatrix(0, 0), "2000");
  EXPECT_EQ(g.textMatrix(0, 1), "1050.000");
  EXPECT_EQ(Kor().KorAnzahl(), 4);
  EXPECT_NEAR(Kor().KorRechts(Slot("2000")), 1000, 1e-9);  // the old point unchanged
  EXPECT_EQ(f.PolarSatzzaehler, 0);
  fenstertest::Esc(g);  // the station ends
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()),
            fenstertest::Fixture("polar-abbruch-erster-punkt.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()),
            fenstertest::Fixture("polar-abbruch-erster-punkt.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()),
            fenstertest::Fixture("polar-abbruch-erster-punkt.sta"));
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "7");  // no point stored
}

// --- Protokoll and batch file of two stations --------------------------------------

void ZweiStationen(QxPolarForm& f) {
  auto zeile = [&](const char* pnr, const char* r, const char* v, const char* s, const char* sy) {
    Zeile(f, pnr, r, v, s, sy);
  };
  Eingeben(f.PolarAnfPnr, "1000");
  Eingeben(f.PolarEndPnr, "2000");
  Eingeben(f.PolarOrientierung, "");
  Eingeben(f.PolarGemStrecke, "99,9");
  zeile("1001", "100", "100", "50", "1");
  zeile("1002", "50", "95", "80", "");
  ui::user::click(f.PolarEnd10);
  Eingeben(f.PolarAnfPnr, "3000");
  Eingeben(f.PolarEndPnr, "4000");
  Eingeben(f.PolarOrientierung, "100");
  Eingeben(f.PolarGemStrecke, "");
  zeile("3001", "200", "100", "60", "");
  zeile("3002", "300", "0", "40", "7");
  fenstertest::Esc(f.PolarGitter);
}

TEST_F(Polar, ZweiStationenProtokollUndStapelBytegenau) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Oeffnen();
  ZweiStationen(f);
  EXPECT_EQ(f.PolarSatzzaehler, 4);
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("polar-zwei-standpunkte.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()),
            fenstertest::Fixture("polar-zwei-standpunkte.dru"));
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()),
            fenstertest::Fixture("polar-zwei-standpunkte.sta"));
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "9");
}

// --- the row typed with Tab ----------------------------------------------------------

// A row typed as a surveyor types it with Tab between the cells, each key
// going to the control that has the focus: "2010 Tab 150 Tab 99.9 Tab 25
// Tab 3 Enter" on the station 1000 (1000, 1000, H 100), connection point
// 2000 (1000, 1100, H 105) due north, no Orientierung, no measured
// distance (M = 1): Tab takes each cell as Enter does, the focus stays in
// the grid, and 2010 is stored where it was measured: bearing 150 gon,
// Rechts 1000 + 25 sin 150 gon = 1017.678, Hoch 1000 + 25 cos 150 gon =
// 982.322, Höhe 100 + 25 cos 99.9 gon = 100.039, symbol 3. The Protokoll
// and the batch file against hand-written fixtures; the batch file
// replayed into the start job stores the same point and writes the same
// Protokoll.
TEST_F(Polar, ZeileMitTabGetipptWieGemessen) {
  const std::vector<Punkt> start = {{"1000", 1000, 1000, 100}, {"2000", 1000, 1100, 105}};
  auto optionen = [] {
    Einstellungen().OptRissabfrage = true;
    Opt().Rissbezeichnung = Wert("R 12");
    Opt().Berechnungsnummer = Wert("7");
  };
  Neu(start);
  optionen();
  auto& f = Station("1000", "2000");
  ui::Grid& g = f.PolarGitter;
  for (const char* zelle : {"2010", "150", "99.9", "25"}) {
    Zelle(g, zelle);
    fenstertest::Taste(g, ui::key::Tab);
    ASSERT_EQ(f.activeControl(), &g) << zelle;
  }
  Zelle(g, "3");
  Enter(g);
  auto gespeichert = [this] {
    const int i = Slot("2010");
    ASSERT_GE(i, 0);
    EXPECT_NEAR(Kor().KorRechts(i), 1017.67767, 5e-6);
    EXPECT_NEAR(Kor().KorHoch(i), 982.32233, 5e-6);
    EXPECT_NEAR(Kor().KorHoehe(i), 100.03927, 5e-6);
    EXPECT_EQ(Kor().KorSymbol(i), "3");
    EXPECT_EQ(Kor().KorAnzahl(), 3);
  };
  gespeichert();
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 0);
  fenstertest::Esc(g);
  ui::user::closeByFrame(f);
  const std::string dru = fenstertest::Fixture("polar-tab.dru");
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
  EXPECT_EQ(Auftrag::Bytes(job_->Einzelprotokoll()), dru);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), fenstertest::Fixture("polar-tab.sta"));

  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);
  Neu(start);
  optionen();
  EXPECT_EQ(job_->Abspielen(sta), 1);
  gespeichert();
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
}

// --- replay ------------------------------------------------------------------------

TEST_F(Polar, AufzeichnungInLeerenAuftragAbgespielt) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  ZweiStationen(Oeffnen());
  ui::user::closeByFrame(job_->Gefunden<QxPolarForm>());
  struct P {
    double r, h, z;
  };
  std::map<std::string, P> original;
  for (const char* p : {"1001", "1002", "3001", "3002"}) {
    const int i = Slot(p);
    ASSERT_GE(i, 0) << p;
    original[p] = {Kor().KorRechts(i), Kor().KorHoch(i), Kor().KorHoehe(i)};
  }
  const std::string dru = Auftrag::Bytes(job_->Protokoll());
  const auto sta = job_->Ordner() / "aufgezeichnet.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);

  // A fresh job holding only the station and connection points; its own
  // options as at start-up.
  Neu(kPunkte);
  int module = 0;
  const int klicks = job_->Abspielen(sta, [&](Berechnungsfenster& w) {
    auto& f = static_cast<QxPolarForm&>(w);
    ++module;
    EXPECT_EQ(f.caption(), "Quorvane Polare Punkte [Stapel]");
    EXPECT_EQ(f.PolarEnd10.caption(), "Weiter");
    EXPECT_EQ(f.PolarEnd(2).caption(), "- Stop - ");
    EXPECT_FALSE(f.PolarEnd(0).visible());
    EXPECT_EQ(f.activeControl(), &f.PolarEnd10);
    // A second activation (after a dialog) reads nothing again.
    const int punkte = Kor().KorAnzahl();
    ui::user::activateForm(job_->haupt());
    ui::user::activateForm(f);
    EXPECT_EQ(Kor().KorAnzahl(), punkte);
    EXPECT_EQ(f.PolarGitter.row(), 2);  // two rows per station, one module each
  });
  EXPECT_EQ(klicks, 2);
  EXPECT_EQ(module, 2);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(Kor().KorAnzahl(), 8);
  for (const auto& [p, w] : original) {
    const int i = Slot(p);
    ASSERT_GE(i, 0) << p;
    EXPECT_NEAR(Kor().KorRechts(i), w.r, 1e-9) << p;
    EXPECT_NEAR(Kor().KorHoch(i), w.h, 1e-9) << p;
    EXPECT_NEAR(Kor().KorHoehe(i), w.z, 1e-9) << p;
  }
  // The same Protokoll records; nothing recorded during the replay.
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
}

// A recorded module saved again by an editor as UTF-8 without a byte-order
// mark (its default today) replays as recorded: the symbol "Bäume" is
// stored as typed, and the Protokoll records are the same.
TEST_F(Polar, AlsUtf8GespeicherteAufzeichnungAbgespielt) {
  auto& f = Station("1000", "2000");
  Zeile(f, "500", "100", "", "50", "B\xC3\xA4ume");
  ui::user::closeByFrame(f);
  ASSERT_GE(Slot("500"), 0);
  ASSERT_EQ(Kor().KorSymbol(Slot("500")), "B\xC3\xA4ume");
  const std::string dru = Auftrag::Bytes(job_->Protokoll());
  const std::string bytes = Auftrag::Bytes(job_->Stapeldatei());
  ASSERT_NE(bytes.find("B\xE4ume"), std::string::npos);  // Windows-1252 as written
  const auto sta = job_->Ordner() / "utf8.sta";
  testsupport::DateiBytesSchreiben(sta, Utf8AusCp1252(bytes));

  Neu(kPunkte);
  EXPECT_EQ(job_->Abspielen(sta), 1);
  ASSERT_GE(Slot("500"), 0);
  EXPECT_EQ(Kor().KorSymbol(Slot("500")), "B\xC3\xA4ume");
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), dru);
}

// Only the module's first header sets the sketch and the computation number:
// a repeated header of the station that names others (the number changed
// between two points) is passed over with them, and "Weiter" raises the
// first header's number by 1.
TEST_F(Polar, WiedergabeNimmtRissUndNummerNurAusDemErstenKopf) {
  const auto sta = job_->Ordner() / "koepfe.sta";
  testsupport::DateiBytesSchreiben(sta, fenstertest::Fixture("polar-zwei-koepfe.sta"));
  std::string riss, bernr;
  EXPECT_EQ(job_->Abspielen(sta,
                            [&](Berechnungsfenster& w) {
                              auto& f = static_cast<QxPolarForm&>(w);
                              riss = f.PolarRißbez.text();
                              bernr = f.PolarBernr.text();
                              EXPECT_EQ(f.PolarGitter.row(), 2);
                            }),
            1);
  EXPECT_EQ(riss, "R 12");
  EXPECT_EQ(bernr, "7");
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), fenstertest::Fixture("polar-zwei-koepfe.dru"));
  EXPECT_EQ(BibTextAusWert(Opt().Rissbezeichnung), "R 12");
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "8");
}

TEST_F(Polar, WiedergabeRechnetMitGelesenenWerten) {
  // Strecke 50.0005 is recorded with 4 decimals; the cell shows 50.001 (3
  // decimals), the point is computed from 50.0005: Rechts 1050.0005.
  const auto sta = job_->Ordner() / "werte.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 19.70 Polare Punkte\r\nPAN     1000  0\r\nPEN     2000  0\r\n"
      "PWS        5       100.0000       100.0000        50.0005         0.0000         0.0000  "
      "\r\nE  (Ende)\r\n");
  job_->Abspielen(sta, [](Berechnungsfenster& w) {
    EXPECT_EQ(static_cast<QxPolarForm&>(w).PolarGitter.textMatrix(0, 6), "50.001");
  });
  const int i = Slot("5");
  ASSERT_GE(i, 0);
  EXPECT_NEAR(Kor().KorRechts(i), 1050.0005, 1e-9);
}

// A Vk of 400 gon is a Vk like any other, also one written as 400.0000 and
// one so near 0 that it would be written as 0.0000 (the "no Vk" of the
// record): the window stores station Höhe + Strecke * cos Vk = 10 + 20 = 30,
// records a Vk of 400.0000 and the replay stores the same height. An empty
// Vk gives no height in both.
TEST_F(Polar, VkVierhundertBehaeltSeineHoeheInDerWiedergabe) {
  auto& f = Station("1000", "2000");
  Zeile(f, "11", "100", "400", "20", "");
  Zeile(f, "12", "100", "399.99996", "20", "");
  Zeile(f, "13", "100", "0.00003", "20", "");
  Zeile(f, "14", "100", "", "20", "");
  fenstertest::Esc(f.PolarGitter);
  const std::map<std::string, double> hoehe = {{"11", 30}, {"12", 30}, {"13", 30}, {"14", 0}};
  for (const auto& [p, z] : hoehe) EXPECT_NEAR(Kor().KorHoehe(Slot(p)), z, 1e-9) << p;
  std::vector<std::string> pws;
  for (const auto& zeile : Auftrag::Zeilen(job_->Stapeldatei()))
    if (zeile.rfind("PWS", 0) == 0) pws.push_back(zeile);
  const std::string r = "       100.0000", s = "        20.0000", nullen = "         0.0000";
  EXPECT_EQ(pws, (std::vector<std::string>{
                     "PWS       11" + r + "       400.0000" + s + nullen + nullen + "  ",
                     "PWS       12" + r + "       400.0000" + s + nullen + nullen + "  ",
                     "PWS       13" + r + "       400.0000" + s + nullen + nullen + "  ",
                     "PWS       14" + r + nullen + s + nullen + nullen + "  "}));

  const auto sta = job_->Ordner() / "vk.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);
  Neu(kPunkte);
  job_->Abspielen(sta, [](Berechnungsfenster& w) {
    EXPECT_EQ(static_cast<QxPolarForm&>(w).PolarGitter.textMatrix(0, 5), "400.0000");
  });
  for (const auto& [p, z] : hoehe) {
    ASSERT_GE(Slot(p), 0) << p;
    EXPECT_NEAR(Kor().KorHoehe(Slot(p)), z, 1e-9) << p;
  }
}

// The connection line of the Protokoll shows the height angle to the
// connection point only when both points have a height: S = 100, 5 m up
// gives atan(0.05) = 3.1805 gon; without either height the Vk column (8
// characters) stays blank.
TEST_F(Polar, VkDerAnschlusszeileNurAusZweiHoehen) {
  struct Fall {
    double stand, anschluss;
    const char *hoehe, *vk;
  };
  const std::vector<Fall> faelle = {
      {10, 15, "    15.000", "  3.1805"},
      {10, 0, "     0.000", "        "},
      {0, 15, "    15.000", "        "},
      {0, 0, "     0.000", "        "},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::to_string(fall.stand) + " / " + std::to_string(fall.anschluss));
    Neu({{"1000", 1000, 1000, fall.stand}, {"2000", 1000, 1100, fall.anschluss}});
    auto& f = Station("1000", "2000");
    Zeile(f, "5", "100", "", "50", "");
    fenstertest::Esc(f.PolarGitter);
    const std::string erwartet = std::string("        1000.000     1100.000") + fall.hoehe +
                                 "    0.0000 " + fall.vk + "  100.000      2000";
    int gefunden = 0;
    for (const auto& zeile : Auftrag::Zeilen(job_->Protokoll()))
      if (zeile.find("1100.000") != std::string::npos) {
        EXPECT_EQ(zeile, erwartet);
        ++gefunden;
      }
    EXPECT_EQ(gefunden, 1);
  }
}

// The fields emptied for the next station are in force as empty: a station
// whose Orientierung field never gets the focus (a click from the
// connection point straight into gem. Strecke) computes with Orientierung
// 0, records PAN 0 and replays to the same point. 3000 -> 4000 runs due east
// (t = 100): Richtung 100 gives the bearing 200, due south: (2000, 1950).
TEST_F(Polar, NaechsterStandpunktOhneOrientierungDesLetzten) {
  auto& f = Station("1000", "2000", "100", "99.9");
  Zeile(f, "500", "100", "", "50", "");
  ui::user::click(f.PolarEnd10);
  Eingeben(f.PolarAnfPnr, "3000");
  ui::user::type(f.PolarEndPnr, "4000");
  ui::user::click(f.PolarGemStrecke);
  EXPECT_EQ(f.PolarOrientierung.text(), "");
  // The connection shown with the empty gem. Strecke: M = 1.
  EXPECT_EQ(Text(f.PolarM), "    1.000");
  Eingeben(f.PolarGemStrecke, "");
  Zeile(f, "600", "100", "", "50", "");
  fenstertest::Esc(f.PolarGitter);
  EXPECT_NEAR(Kor().KorRechts(Slot("600")), 2000, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(Slot("600")), 1950, 1e-9);
  const auto z = Auftrag::Zeilen(job_->Stapeldatei());
  EXPECT_NE(std::find(z.begin(), z.end(), "PAN     3000        0.0000"), z.end());
  EXPECT_NE(std::find(z.begin(), z.end(), "PEN     4000        0.0000"), z.end());

  const auto sta = job_->Ordner() / "zwei.sta";
  std::filesystem::copy_file(job_->Stapeldatei(), sta);
  Neu(kPunkte);
  EXPECT_EQ(job_->Abspielen(sta), 2);
  ASSERT_GE(Slot("600"), 0);
  EXPECT_NEAR(Kor().KorRechts(Slot("600")), 2000, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(Slot("600")), 1950, 1e-9);
}

TEST_F(Polar, FehlerhafteModuleBeendenLaufOhneEtwasZuSchreiben) {
  struct Fall {
    const char* name;
    std::string modul;
    const char* meldung;
  };
  const std::string pws =
      "PWS        5       100.0000       100.0000        50.0000         0.0000         0.0000  ";
  const std::vector<Fall> faelle = {
      {"ohne PEN", "M  VR 19.70 Polare Punkte\r\nPAN     1000  0\r\n" + pws + "\r\nE\r\n",
       "Fehler aufgetreten im Stapel"},
      {"Standpunkt fehlt",
       "M  VR 19.70 Polare Punkte\r\nPAN     9999  0\r\nPEN     2000  0\r\n" + pws + "\r\nE\r\n",
       "Fehler aufgetreten im Stapel"},
      {"Standpunkt gleich Anschluss",
       "M  VR 19.70 Polare Punkte\r\nPAN     1000  0\r\nPEN     1000  0\r\n" + pws + "\r\nE\r\n",
       "Fehler aufgetreten im Stapel"},
      {"beschädigter Satz",
       "M  VR 19.70 Polare Punkte\r\nPAN     1000  0\r\nPEN     2000  0\r\n" + pws +
           "\r\nPWS        6       ********       100.0000        50.0000  0  0\r\nE\r\n",
       "nicht lesbar"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    const auto sta = job_->Ordner() / "fehler.sta";
    testsupport::DateiBytesSchreiben(
        sta, fall.modul + "M  VR 19.70 Polare Punkte\r\nPAN     3000  0\r\nPEN     4000  0\r\n" +
                 pws + "\r\nE\r\n");
    EXPECT_EQ(job_->Abspielen(sta, {fall.meldung}), 0);
    EXPECT_FALSE(Stapel().StapelModus);
    EXPECT_EQ(ui::find<QxPolarForm>(), nullptr);
    EXPECT_EQ(Kor().KorAnzahl(), 4);  // nothing stored, the next module not run
    EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
    const auto m = job_->Meldungen();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NE(m[0].find("fehler.sta"), std::string::npos);
    EXPECT_NE(m[0].find("Zeile: "), std::string::npos);
  }
}

TEST_F(Polar, WiederholteKoepfeEinerStationUndEinModulOhneEnde) {
  // The recording repeats the header before every point; a module that lacks
  // its end lines is ended by the next station's header.
  const std::string kopf1 =
      "M  VR 19.70 Polare Punkte\r\nC  Quorvane\r\nPAN     1000  0\r\nPEN     2000  0\r\n";
  const std::string kopf2 =
      "M  VR 19.70 Polare Punkte\r\nC  Quorvane\r\nPAN     3000  0\r\nPEN     4000  0\r\n";
  auto pws = [](const char* p, const char* s) {
    return std::string("PWS ") + p + "       100.0000       100.0000        " + s +
           "         0.0000         0.0000  \r\n";
  };
  const auto sta = job_->Ordner() / "koepfe.sta";
  testsupport::DateiBytesSchreiben(
      sta, kopf1 + pws("       5", "50.0000") + kopf1 + pws("       6", "60.0000") + kopf1 +
               pws("       7", "70.0000") + kopf2 + pws("       8", "10.0000") + "E\r\nEM\r\n");
  std::vector<int> zeilen;
  EXPECT_EQ(job_->Abspielen(sta,
                            [&](Berechnungsfenster& w) {
                              zeilen.push_back(static_cast<QxPolarForm&>(w).PolarGitter.row());
                            }),
            2);
  EXPECT_EQ(zeilen, (std::vector<int>{3, 1}));
  EXPECT_EQ(Kor().KorAnzahl(), 8);
  EXPECT_NEAR(Kor().KorRechts(Slot("8")), 2000, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(Slot("8")), 1990, 1e-9);
}

TEST_F(Polar, AbbruchImPunktVorhandenBeendetDenLauf) {
  // A recorded point whose number exists: the point-exists dialog comes in
  // the replay too; cancelling it ends the run and says so.
  const auto sta = job_->Ordner() / "vorhanden.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 19.70 Polare Punkte\r\nPAN     1000  0\r\nPEN     2000  0\r\n"
      "PWS     3000       100.0000       100.0000        50.0000         0.0000         0.0000  "
      "\r\nE\r\nM  VR 19.70 Polare Punkte\r\nPAN     1000  0\r\nPEN     2000  0\r\nE\r\n");
  job_->h.answerFile({sta.string()});
  job_->h.expectModal<QxPDoppForm>([](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); });
  job_->h.answerMessage(kMeldungOK, "Stapelbearbeitung wurde abgebrochen");
  ui::user::click(job_->haupt().MenüDateiStapel);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxPolarForm>(), nullptr);
  EXPECT_EQ(Kor().KorAnzahl(), 4);
  EXPECT_TRUE(job_->h.scriptDone());
}

TEST_F(Polar, StoppImLaufBeendetIhn) {
  const auto sta = job_->Ordner() / "stopp.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 19.70 Polare Punkte\r\nPAN     1000  0\r\nPEN     2000  0\r\nE\r\n"
      "M  VR 19.70 Polare Punkte\r\nPAN     3000  0\r\nPEN     4000  0\r\nE\r\n");
  job_->h.answerFile({sta.string()});
  ui::user::click(job_->haupt().MenüDateiStapel);
  auto& f = job_->Gefunden<QxPolarForm>();
  job_->h.answerMessage(kMeldungOK, "Stapelbearbeitung wurde abgebrochen");
  ui::user::click(f.PolarEnd(2));
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxPolarForm>(), nullptr);
  // Later computations are recorded again.
  auto& g = Station("1000", "2000");
  Zeile(g, "5", "100", "100", "50", "");
  EXPECT_FALSE(Auftrag::Bytes(job_->Stapeldatei()).empty());
}

TEST_F(Polar, StoppNachGespeichertemPunktSchreibtNichtsInDieAufzeichnung) {
  // The replayed module stores its point (station block in the Protokoll),
  // then the run is stopped: the recording file gets no module end.
  const auto sta = job_->Ordner() / "stopp2.sta";
  testsupport::DateiBytesSchreiben(
      sta,
      "M  VR 19.70 Polare Punkte\r\nPAN     1000  0\r\nPEN     2000  0\r\n"
      "PWS        5       100.0000       100.0000        50.0000         0.0000         0.0000  "
      "\r\nE\r\n");
  job_->h.answerFile({sta.string()});
  ui::user::click(job_->haupt().MenüDateiStapel);
  auto& f = job_->Gefunden<QxPolarForm>();
  EXPECT_GE(Slot("5"), 0);
  job_->h.answerMessage(kMeldungOK, "Stapelbearbeitung wurde abgebrochen");
  ui::user::click(f.PolarEnd(2));
  EXPECT_EQ(ui::find<QxPolarForm>(), nullptr);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
}

// --- recomputing, full store, unknown and repeated points -----------------------------

TEST_F(Polar, EnterInSyRechnetNachAenderungNeu) {
  auto& f = Station("1000", "2000");
  ui::Grid& g = f.PolarGitter;
  Rechnen(f, "5", "100", "", "50");
  EXPECT_EQ(g.textMatrix(0, 1), "1050.000");
  // The direction is changed after the computation (by the mouse), then Sy.
  ui::user::clickCell(g, 0, 4);
  fenstertest::Taste(g, ui::key::Back);
  fenstertest::Taste(g, ui::key::Back);
  fenstertest::Taste(g, ui::key::Back);
  Zelle(g, "0");
  ui::user::clickCell(g, 0, 7);
  Enter(g);
  const int i = Slot("5");
  ASSERT_GE(i, 0);
  // Richtung 0: the point lies on the line to the connection point.
  EXPECT_NEAR(Kor().KorRechts(i), 1000, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(i), 1050, 1e-9);
  EXPECT_EQ(g.textMatrix(0, 2), "1050.000");
}

TEST_F(Polar, StandpunktGleichAnschlussBerechnetUndSpeichertNichts) {
  auto& f = Station("1000", "1000");
  ui::Grid& g = f.PolarGitter;
  Rechnen(f, "5", "100", "", "50");
  EXPECT_EQ(g.col(), 6);  // nothing computed
  EXPECT_EQ(g.textMatrix(0, 1), "");
  // Forced into Sy. by the mouse: refused with a message, nothing written.
  ui::user::clickCell(g, 0, 7);
  job_->h.answerMessage(kMeldungOK, "kann nicht berechnet werden");
  Enter(g);
  EXPECT_EQ(Slot("5"), -1);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
}

TEST_F(Polar, VollerSpeicherWeistDenPunktAb) {
  std::vector<Punkt> viele = {{"1000", 1000, 1000}, {"2000", 1000, 1100}};
  for (int i = 0; i < kKorMaxPunkte - 2; ++i) viele.push_back({std::to_string(100000 + i), 0, 0});
  Neu(viele);
  auto& f = Station("1000", "2000");
  ui::Grid& g = f.PolarGitter;
  Rechnen(f, "5", "100", "", "50");
  job_->h.answerMessage(kMeldungOK, "Koordinatenspeicher ist voll");
  Enter(g);
  EXPECT_EQ(Kor().KorAnzahl(), kKorMaxPunkte);
  EXPECT_EQ(Slot("5"), -1);
  EXPECT_EQ(g.col(), 7);
  EXPECT_EQ(Auftrag::Bytes(job_->Stapeldatei()), "");
  EXPECT_EQ(Auftrag::Bytes(job_->Protokoll()), "");
}

TEST_F(Polar, SchliessenImGitterSchreibtDasModulende) {
  enum Weg { Rahmenknopf, Rechtsklick, EscImKopf };
  for (Weg w : {Rahmenknopf, Rechtsklick, EscImKopf}) {
    SCOPED_TRACE(w);
    Neu(kPunkte);
    Einstellungen().OptRissabfrage = true;
    auto& f = Station("1000", "2000");
    Zeile(f, "5", "100", "100", "50", "");
    switch (w) {
      case Rahmenknopf:
        ui::user::closeByFrame(f);
        break;
      case Rechtsklick:
        ui::user::formMouseDown(f, ui::kRightButton, 0, 1, 1);
        break;
      default:
        fenstertest::Esc(f.PolarRißbez);
        break;
    }
    EXPECT_EQ(ui::find<QxPolarForm>(), nullptr);
    const auto z = Auftrag::Zeilen(job_->Stapeldatei());
    ASSERT_GE(z.size(), 3u);
    EXPECT_EQ(z[z.size() - 3], "E  (Ende)");
    EXPECT_EQ(z[z.size() - 2], "EM  (Ende Modul  VR 19.70 Polare Punkte)");
  }
}

TEST_F(Polar, LeerzeichenImStandpunktAbgewiesen) {
  auto& f = Oeffnen();
  job_->h.answerMessage(kMeldungOK, "keine Leerzeichen");
  ui::user::type(f.PolarAnfPnr, "10 00");
  EXPECT_EQ(f.PolarAnfPnr.text(), "1000");
}

TEST_F(Polar, NummernblockPlusImStandpunkt) {
  auto& f = Oeffnen();
  Formular().LetzterPunkt = Wert("2999");
  fenstertest::Taste(f.PolarAnfPnr, ui::key::Add);
  EXPECT_EQ(f.PolarAnfPnr.text(), "3000");
}

}  // namespace

// Closing "Punkt vorhanden" does not run the window's activation step again:
// after every answer OK stays enabled and closing button 2 disabled, as
// after storing under a free number, and the grid keeps the focus; the
// cursor is in the next row, also after "- Abbrechen -" (the row cancelled
// keeps its values).
TEST_F(Polar, PunktVorhandenLaesstDieKnoepfeWieGesetzt) {
  struct Fall {
    const char* name;
    std::function<void(QxPDoppForm&)> antwort;
    bool gespeichert;
  };
  auto neueNummer = [](QxPDoppForm& d) {
    ui::user::click(d.PDoppNeuenNeunum);
    while (!d.NeuerPunktPnr.text().empty()) ui::user::key(d.NeuerPunktPnr, ui::key::Back);
    ui::user::type(d.NeuerPunktPnr, "2101");
    ui::user::key(d.NeuerPunktPnr, ui::key::Return);
    ui::user::click(d.PDoppOK);
  };
  const std::vector<Fall> faelle = {
      {"Neue Nr", neueNummer, true},
      {"Mitteln", [](QxPDoppForm& d) { ui::user::click(d.PDoppMitteln); }, true},
      {"alten löschen",
       [](QxPDoppForm& d) {
         ui::user::click(d.PDoppAltenLöschen);
         ui::user::click(d.PDoppOK);
       },
       true},
      {"Abbrechen", [](QxPDoppForm& d) { ui::user::click(d.PDoppAbbruch); }, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Neu({{"1000", 1000, 1000, 10}, {"1100", 1000, 1100, 10}, {"2001", 1050, 1050}});
    auto& f = Station("1000", "1100");
    job_->h.expectModal<QxDialogForm>([](QxDialogForm& d) { ui::user::click(d.Dialog_Wahlfeld1); });
    Rechnen(f, "2001", "100", "100", "50");
    job_->h.expectModal<QxPDoppForm>(fall.antwort);
    Zelle(f.PolarGitter, "3");
    Enter(f.PolarGitter);
    EXPECT_TRUE(job_->h.scriptDone());
    EXPECT_TRUE(f.PolarEnd10.enabled());
    EXPECT_FALSE(f.PolarEnd(2).enabled());
    EXPECT_EQ(f.activeControl(), &f.PolarGitter);
    EXPECT_EQ(f.PolarGitter.row(), 1);
    EXPECT_EQ(f.PolarGitter.col(), 0);
    EXPECT_EQ(ui::activeForm(), &f);
    if (fall.gespeichert) {
      EXPECT_GE(Slot(fall.name == std::string("Neue Nr") ? "2101" : "2001"), 0);
    }
  }
}

// The red connection line joins the connection point only to a station the
// store holds: a station number it does not hold (the single-point input
// cancelled) draws no line, neither from the origin nor from the place of the
// station the field held before.
TEST_F(Polar, KeineAnschlusslinieVonUnbekanntemStandpunkt) {
  // Whether a line of the graphics window ends at the point (Rechts, Hoch).
  auto linieBis = [](double rechts, double hoch) {
    for (const GrafikLinie& l : Grafik().GrafikLinienliste)
      if ((l.X1 == rechts && l.Y1 == hoch) || (l.X2 == rechts && l.Y2 == hoch)) return true;
    return false;
  };
  {
    SCOPED_TRACE("nie bekannt");
    auto& f = Oeffnen();
    fenstertest::Ersetzen(f.PolarAnfPnr, "9999");
    fenstertest::Ersetzen(f.PolarEndPnr, "2000");
    EXPECT_EQ(f.PolarAnschlussPnr, "2000");
    EXPECT_EQ(GrafikLinienAnzahl(), 0);
    EXPECT_FALSE(linieBis(1000, 1100));
  }
  {
    SCOPED_TRACE("bekannt, dann unbekannt");
    Neu(kPunkte);
    auto& f = Oeffnen();
    Eingeben(f.PolarAnfPnr, "1000");
    Eingeben(f.PolarEndPnr, "2000");
    ASSERT_TRUE(linieBis(1000, 1100));
    fenstertest::Ersetzen(f.PolarAnfPnr, "9999");
    fenstertest::Ersetzen(f.PolarEndPnr, "3000");
    EXPECT_EQ(f.PolarAnschlussPnr, "3000");
    EXPECT_FALSE(linieBis(2000, 2000));
    for (const ui::Label* l : {&f.PolarL, &f.PolarM, &f.PolarWs, &f.PolarD})
      EXPECT_EQ(Text(*l), "") << l->name();
  }
}

// A station or connection point that is not in the store (its single-point
// input cancelled) computes nothing: the connection labels are emptied, also
// those of an earlier station, and Enter in gem. Strecke opens no grid but
// sends the user back to the point's field.
TEST_F(Polar, UnbekannterPunktRechnetNichtsUndOeffnetKeinGitter) {
  struct Fall {
    const char* name;
    bool stand;  // the station is replaced, else the connection point
  };
  for (const Fall& fall : {Fall{"Standpunkt", true}, Fall{"Anschlußpunkt", false}}) {
    SCOPED_TRACE(fall.name);
    Neu(kPunkte);
    auto& f = Oeffnen();
    Eingeben(f.PolarAnfPnr, "1000");
    Eingeben(f.PolarEndPnr, "2000");
    ASSERT_EQ(Text(f.PolarL), "  100.000");
    ui::TextBox& feld = fall.stand ? f.PolarAnfPnr : f.PolarEndPnr;
    fenstertest::Ersetzen(feld, "9999");  // not in the store: the single-point input is cancelled
    EXPECT_EQ(f.activeControl(), &feld);
    for (const ui::Label* l : {&f.PolarL, &f.PolarM, &f.PolarWs, &f.PolarD})
      EXPECT_EQ(Text(*l), "") << l->name();
    ui::user::key(f.PolarGemStrecke, ui::key::Return);
    EXPECT_FALSE(f.PolarGitter.visible());
    EXPECT_TRUE(f.PolarAnfPnr.enabled());
    EXPECT_EQ(f.activeControl(), &feld);
    EXPECT_EQ(Text(f.PolarL), "");
    // The number corrected: the connection is computed and the grid opens.
    fenstertest::Ersetzen(feld, fall.stand ? "1000" : "2000");
    ui::user::key(f.PolarGemStrecke, ui::key::Return);
    EXPECT_EQ(Text(f.PolarL), "  100.000");
    EXPECT_TRUE(f.PolarGitter.visible());
  }
}
