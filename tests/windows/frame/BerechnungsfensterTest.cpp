// The frame of the computation windows, through a window that exists only
// for these tests (QxBeispielForm): load order, header fields, closing
// buttons, the close routes, the reduced layout, resizing, the grid's typing
// rules, the graphics erase tables, and the batch contract ("Weiter",
// "- Stop - ", every other close ending the run).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Fenstertest.h"
#include "QxBeispielForm.h"
#include "batch/StapelLauf.h"
#include "batch/Stapelmodul.h"
#include "graphics/Grafikmodul.h"
#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"
#include "windows/area/Areafenster.h"
#include "windows/area/QxAusgleichForm.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/Stationierungsfenster.h"

using fenstertest::Auftrag;
using W = Berechnungsfenster::Wiedergabeergebnis;

namespace {

class Rahmen : public ::testing::Test {
 protected:
  void SetUp() override {
    QxBeispielForm::naechsteWiedergabe = W::Fertig;
    QxBeispielForm::schliessenVerweigern = false;
    QxBeispielForm::okBeiMausdruck = false;
    QxBeispielForm::druckfrage = Berechnungsfenster::Druckfrage::Knopf0;
    QxBeispielForm::stapelVertrag = true;
    job_ = std::make_unique<Auftrag>(
        std::vector<fenstertest::Punkt>{{"1000", 1000, 1000}, {"2000", 1000, 1100}});
    // The test window stands in for a window of the dispatch table.
    job_->Registrieren<QxBeispielForm>("QxBeispielForm");
    job_->Registrieren<QxBeispielForm>("QxDisForm");
  }
  void TearDown() override {
    EXPECT_TRUE(job_->h.failures().empty());
    job_.reset();
  }
  QxBeispielForm& Oeffnen() {
    BefehlFensterOeffnen("QxBeispielForm");
    return job_->Gefunden<QxBeispielForm>();
  }
  // A module for the test window (code EK) with PAN/PEN and the NR records.
  static std::string Modul(const std::string& pan, const std::vector<std::string>& nr,
                           bool mitPen = true) {
    std::string s = "M  VR 22.10 Beispiel\r\nC  Quorvane\r\nPAN " + pan + "  0\r\n";
    if (mitPen) s += "PEN     2000  0\r\n";
    for (const auto& n : nr) s += "NR  " + n + "\r\n";
    return s + "E  (Ende)\r\nEM  (Ende Modul  VR 22.10 Beispiel)\r\nC ___\r\n";
  }
  std::filesystem::path StapelMit(const std::string& inhalt) {
    auto p = job_->Ordner() / "lauf.sta";
    testsupport::DateiBytesSchreiben(p, inhalt);
    return p;
  }
  // "&Stapelbearbeitung" with the file chosen; `meldungen` are the texts of
  // the messages the run will show (answered OK).
  void Starten(const std::filesystem::path& sta, const std::vector<std::string>& meldungen = {}) {
    job_->h.answerFile({sta.string()});
    for (const auto& m : meldungen) job_->h.answerMessage(kMeldungOK, m);
    ui::user::click(job_->haupt().MenüDateiStapel);
  }
  std::unique_ptr<Auftrag> job_;
};

TEST_F(Rahmen, LadeschritteInIhrerReihenfolge) {
  Opt().RechenTitel = "VR 00.00 vorher";
  Formular().FeldpruefungAus = 1;
  Stapel().StapelModulAktiv = true;
  auto& f = Oeffnen();
  ASSERT_GE(f.protokoll.size(), 2u);
  // Step 1 runs before the title, the field check, the tool bar and the
  // module flag are touched; step 14 after all but the last.
  EXPECT_EQ(f.protokoll[0], "zustand titel=VR 00.00 vorher feldpruefung=1 leiste=an modulAktiv=ja");
  EXPECT_EQ(f.protokoll[1],
            "nachLaden titel=VR 99.99 Beispiel feldpruefung=0 leiste=aus modulAktiv=ja");
  // Step 15, then the first activation (outside a batch run) takes the flag.
  EXPECT_EQ(f.protokoll[2], "aktivierung");
  EXPECT_TRUE(Stapel().StapelModulAktiv);
  EXPECT_EQ(f.caption(), "Beispiel");
  // Placed by FormPositionSetzen: left edge, half the main window's width.
  EXPECT_EQ(f.left(), 0);
  EXPECT_EQ(f.width(), job_->haupt().width() / 2);
  // Grids in font size 8; the menus locked while the window is open.
  EXPECT_EQ(f.BspGitter.fontSize(), 8);
  EXPECT_EQ(f.BspUebGitter.fontSize(), 8);
  EXPECT_FALSE(job_->haupt().MenüKatasterPolar.enabled());
  ui::user::closeByFrame(f);
  EXPECT_TRUE(job_->haupt().MenüKatasterPolar.enabled());
  EXPECT_TRUE(job_->haupt().Symbolleiste.enabled());
  EXPECT_FALSE(Opt().PunktuebernahmeAktiv);
}

namespace {
// Another window holding the menu lock (the averaging of measurements that
// the free stationing opens).
class Verschachtelt : public ui::Form {
 public:
  Verschachtelt() : ui::Form("QxMMittForm", ui::FormKind::MdiChild) {}
  void onLoad() override { FormFensterGeoeffnet(*this); }
  void onUnload() override { FormFensterGeschlossen(*this); }
};
}  // namespace

TEST_F(Rahmen, MenuesErstNachDemLetztenFensterFrei) {
  auto& haupt = job_->haupt();
  // The computation window open, a nested window opened and closed: the
  // menus stay locked until the computation window closes.
  auto& f = Oeffnen();
  auto innen = ui::open<Verschachtelt>();
  ASSERT_TRUE(ui::user::closeByFrame(*innen));
  EXPECT_FALSE(haupt.MenüKatasterPolar.enabled());
  EXPECT_FALSE(haupt.ImageVR1970.enabled());
  EXPECT_FALSE(haupt.Symbolleiste.enabled());
  ASSERT_TRUE(ui::user::closeByFrame(f));
  EXPECT_TRUE(haupt.MenüKatasterPolar.enabled());
  EXPECT_TRUE(haupt.Symbolleiste.enabled());
  // The other way round: the computation window closing leaves the lock to
  // the window still open.
  auto aussen = ui::open<Verschachtelt>();
  auto& g = Oeffnen();
  ASSERT_TRUE(ui::user::closeByFrame(g));
  EXPECT_FALSE(haupt.MenüKatasterPolar.enabled());
  EXPECT_FALSE(haupt.ImageVR1970.enabled());
  ASSERT_TRUE(ui::user::closeByFrame(*aussen));
  EXPECT_TRUE(haupt.MenüKatasterPolar.enabled());
  EXPECT_TRUE(haupt.ImageVR1970.enabled());
}

TEST_F(Rahmen, EinzelprotokollBeimLadenGeloescht) {
  testsupport::DateiBytesSchreiben(job_->Einzelprotokoll(), "alt\r\n");
  Protokoll().EinzelprotokollSeite = 7;
  Protokoll().EinzelprotokollZeilen = 30;
  Oeffnen();
  EXPECT_FALSE(std::filesystem::exists(job_->Einzelprotokoll()));
  EXPECT_EQ(Protokoll().EinzelprotokollSeite, 1);
  EXPECT_EQ(Protokoll().EinzelprotokollZeilen, 1);
}

TEST_F(Rahmen, RissabfrageAusVerbirgtKopffelder) {
  Einstellungen().OptRissabfrage = false;
  Opt().Rissbezeichnung = Wert("R 12");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Oeffnen();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&f.BspRißbez, &f.BspBernr,
                                                            &f.BspText(12), &f.BspText(13)})
    EXPECT_FALSE(c->visible()) << c->name() << c->index();
  EXPECT_TRUE(f.BspText(0).visible());
  // The first field in tab order that is shown: the point field.
  EXPECT_EQ(f.activeControl(), &f.BspAnfPnr);
  EXPECT_EQ(Opt().AktivesEingabefeld, 3);
  ui::user::closeByFrame(f);
  EXPECT_EQ(BibTextAusWert(Opt().Rissbezeichnung), "R 12");
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "7");
}

TEST_F(Rahmen, KopffelderZeigenUndSpeichernUngetrimmt) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("");
  Opt().Berechnungsnummer = Wert("7");
  auto& f = Oeffnen();
  EXPECT_EQ(f.BspBernr.text(), "7");
  // Rissbezeichnung empty: the focus starts in Rißbez.
  EXPECT_EQ(f.activeControl(), &f.BspRißbez);
  EXPECT_EQ(Opt().AktivesEingabefeld, 1);
  ui::user::type(f.BspRißbez, " R 12 ");
  fenstertest::Enter(f.BspRißbez);  // dropped, on to Berechn.Nr.
  EXPECT_EQ(f.BspRißbez.text(), " R 12 ");
  EXPECT_EQ(f.activeControl(), &f.BspBernr);
  EXPECT_EQ(Opt().AktivesEingabefeld, 2);
  EXPECT_EQ(BibTextAusWert(Opt().Rissbezeichnung), " R 12 ");
  f.BspBernr.setText("");
  fenstertest::Taste(f.BspBernr, ui::key::Up);
  EXPECT_EQ(f.activeControl(), &f.BspRißbez);
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "");  // an empty text is stored too
  fenstertest::Taste(f.BspRißbez, ui::key::Down);
  EXPECT_EQ(f.activeControl(), &f.BspBernr);
  fenstertest::Taste(f.BspBernr, ui::key::Down);
  EXPECT_EQ(f.activeControl(), &f.BspAnfPnr);
  // Up in Rißbez. goes nowhere.
  ui::user::focus(f.BspRißbez);
  fenstertest::Taste(f.BspRißbez, ui::key::Up);
  EXPECT_EQ(f.activeControl(), &f.BspRißbez);
  // No key rule of the point fields in the header fields: letters, blanks and
  // the keypad's plus stay.
  ui::user::type(f.BspRißbez, "a+");
  EXPECT_EQ(f.BspRißbez.text(), " R 12 a+");
}

TEST_F(Rahmen, EscInEinemKopffeldSchliesst) {
  Einstellungen().OptRissabfrage = true;
  for (int feld = 0; feld < 2; ++feld) {
    auto& f = Oeffnen();
    fenstertest::Esc(feld == 0 ? static_cast<ui::Control&>(f.BspRißbez) : f.BspBernr);
    EXPECT_EQ(ui::find<QxBeispielForm>(), nullptr) << feld;
  }
}

TEST_F(Rahmen, RechteMaustasteSchliesstAndereNicht) {
  auto& f = Oeffnen();
  ui::user::formMouseDown(f, ui::kLeftButton, 0, 10, 10);
  ui::user::formMouseDown(f, ui::kMiddleButton, 0, 10, 10);
  EXPECT_TRUE(f.isLoaded());
  ui::user::formMouseDown(f, ui::kRightButton, 0, 10, 10);
  EXPECT_FALSE(f.isLoaded());
}

TEST_F(Rahmen, SchliessanfrageKannVerweigern) {
  auto& f = Oeffnen();
  QxBeispielForm::schliessenVerweigern = true;
  EXPECT_FALSE(ui::user::closeByFrame(f));
  EXPECT_TRUE(f.isLoaded());
  EXPECT_FALSE(job_->haupt().MenüKatasterPolar.enabled());
  QxBeispielForm::schliessenVerweigern = false;
  EXPECT_TRUE(ui::user::closeByFrame(f));
}

TEST_F(Rahmen, VgaVerbirgtLeistenUndStelltSieWiederHer) {
  auto& haupt = job_->haupt();
  for (bool status : {true, false}) {
    Mdi().MDIAktiviert = 0;
    haupt.StatusBar.setVisible(status);
    haupt.Symbolleiste.setVisible(true);
    auto& f = Oeffnen();
    EXPECT_FALSE(haupt.StatusBar.visible());
    EXPECT_FALSE(haupt.Symbolleiste.visible());
    EXPECT_EQ(f.BspEnd10.top(), 5500);
    EXPECT_EQ(f.BspEnd(2).top(), 5500);
    EXPECT_EQ(f.BspEnd(0).top(), 1200);
    ui::user::closeByFrame(f);
    EXPECT_EQ(haupt.StatusBar.visible(), status);
    EXPECT_TRUE(haupt.Symbolleiste.visible());
  }
  // With the main window activated nothing is hidden.
  Mdi().MDIAktiviert = 1;
  auto& f = Oeffnen();
  EXPECT_TRUE(haupt.Symbolleiste.visible());
  EXPECT_NE(f.BspEnd10.top(), 5500);
}

TEST_F(Rahmen, GitterhoeheFolgtDemFenster) {
  auto& f = Oeffnen();
  // 405, the strip (500) and the header panel (1600) stay off the grid.
  ui::user::resize(f, 6000, 8000);
  EXPECT_EQ(f.BspGitter.height(), 8000 - 405 - 500 - f.top() - 1600);
  // The button strip follows the bottom edge.
  EXPECT_EQ(f.BspEnd10.top(), f.clientHeight() - 500);
  // Too small for a grid: the grid keeps its height.
  const int vorher = f.BspGitter.height();
  ui::user::resize(f, 6000, 2400);
  EXPECT_EQ(f.BspGitter.height(), vorher);
}

TEST_F(Rahmen, FeldnummernBeimFokus) {
  auto& f = Oeffnen();
  fenstertest::Eingeben(f.BspAnfPnr, "1000");
  EXPECT_EQ(f.activeControl(), &f.BspGitter);
  EXPECT_EQ(Opt().AktivesEingabefeld, 4);  // 4 + column 0
  ui::user::focus(f.BspEnd(2));
  EXPECT_EQ(Opt().AktivesEingabefeld, 8);
  f.BspGitter.setCol(1);
  ui::user::focus(f.BspGitter);
  EXPECT_EQ(Opt().AktivesEingabefeld, 5);
}

TEST_F(Rahmen, AnschlussSchalterUndGitter) {
  auto& f = Oeffnen();
  EXPECT_TRUE(f.BspEnd(0).visible());
  fenstertest::Eingeben(f.BspAnfPnr, "1000");
  // Grid work: the point field locked, closing button 0 gives way.
  EXPECT_FALSE(f.BspAnfPnr.enabled());
  EXPECT_FALSE(f.BspEnd(0).visible());
  EXPECT_TRUE(f.BspEnd10.visible());
  EXPECT_TRUE(f.BspEnd(2).visible());
  EXPECT_EQ(f.BspAnfInfo.caption(), "1000.000");
  // Headings and widths from the column table: (width - 240) / 2 each.
  const int b = static_cast<int>(std::lround(f.width() - 240.0));
  EXPECT_EQ(f.BspUebGitter.textMatrix(1, 0), "Punktnr.");
  EXPECT_EQ(f.BspUebGitter.textMatrix(1, 1), "Strecke");
  EXPECT_EQ(f.BspGitter.colWidth(1), static_cast<int>(std::lround(0.5 * b)));
  EXPECT_EQ(f.BspGitter.colAlignment(0), ui::Alignment::Right);
  // OK: the window's first step, then the closing step with +1; connection
  // input again, fields emptied.
  ui::user::click(f.BspEnd10);
  EXPECT_EQ(f.protokoll[f.protokoll.size() - 2], "knopf BspEnd10-1");
  EXPECT_EQ(f.protokoll.back(), "abschluss 1");
  EXPECT_TRUE(f.BspAnfPnr.enabled());
  EXPECT_EQ(f.BspAnfPnr.text(), "");
  EXPECT_EQ(f.BspAnfInfo.caption(), "");
  EXPECT_TRUE(f.BspEnd(0).visible());
  EXPECT_FALSE(f.BspEnd10.visible());
  EXPECT_FALSE(f.BspGitter.visible());
}

TEST_F(Rahmen, GittereingabeNachSpaltenart) {
  auto& f = Oeffnen();
  fenstertest::Eingeben(f.BspAnfPnr, "1000");
  ui::Grid& g = f.BspGitter;
  // Identifier column: ordinary characters; a blank is refused with a message.
  job_->h.answerMessage(kMeldungOK, "keine Leerzeichen");
  fenstertest::Zelle(g, "1a b");
  EXPECT_EQ(g.text(), "1ab");
  fenstertest::Taste(g, ui::key::Back);
  EXPECT_EQ(g.text(), "1a");
  fenstertest::Enter(g);
  EXPECT_EQ(f.protokoll.back(), "enter0 1a");
  EXPECT_EQ(g.col(), 1);
  // Number column: letters beep and are dropped, "," is ".", a sign only first.
  const int beeps = job_->h.beeps();
  fenstertest::Zelle(g, "-1x2,5-");
  EXPECT_EQ(g.text(), "-12.5");
  EXPECT_EQ(job_->h.beeps(), beeps + 1);
  // The grid's cursor keys do not move the cursor; the window sees them.
  fenstertest::Taste(g, ui::key::Up);
  fenstertest::Taste(g, ui::key::Down);
  fenstertest::Taste(g, ui::key::Home);
  EXPECT_EQ(g.row(), 0);
  EXPECT_EQ(g.col(), 1);
  EXPECT_EQ(f.protokoll.back(), "hoch");
  fenstertest::Enter(g);
  EXPECT_EQ(f.protokoll.back(), "enter1 -12.5");
  EXPECT_EQ(g.row(), 1);
  // Esc: the window's own step.
  fenstertest::Esc(g);
  EXPECT_EQ(f.protokoll[f.protokoll.size() - 2], "esc");
}

TEST_F(Rahmen, LeerzeichenImPunktfeldAbgewiesen) {
  auto& f = Oeffnen();
  job_->h.answerMessage(kMeldungOK, "keine Leerzeichen");
  ui::user::type(f.BspAnfPnr, "10 00");
  EXPECT_EQ(f.BspAnfPnr.text(), "1000");
}

TEST_F(Rahmen, FeldTastenNachFeldart) {
  Einstellungen().OptRissabfrage = true;  // the header fields visible
  Opt().Rissbezeichnung = Wert("R 1");
  auto& f = Oeffnen();
  using Art = QxBeispielForm::Feldart;
  int enter = 0;
  // A number field: Up and Down move, Enter runs its step.
  f.FeldTasten(f.BspAnfPnr, Art::Zahl, &f.BspRißbez, &f.BspBernr, [&] { ++enter; });
  const int beeps = job_->h.beeps();
  ui::user::focus(f.BspAnfPnr);
  ui::user::type(f.BspAnfPnr, "1x2,5");
  EXPECT_EQ(f.BspAnfPnr.text(), "12.5");
  EXPECT_EQ(job_->h.beeps(), beeps + 1);
  fenstertest::Taste(f.BspAnfPnr, ui::key::Up);
  EXPECT_EQ(f.activeControl(), &f.BspRißbez);
  ui::user::focus(f.BspAnfPnr);
  fenstertest::Taste(f.BspAnfPnr, ui::key::Down);
  EXPECT_EQ(f.activeControl(), &f.BspBernr);
  fenstertest::Enter(f.BspAnfPnr);
  EXPECT_EQ(enter, 1);

  // A point-number field without a step: Enter moves down like Down; blanks
  // are refused; the numeric-pad plus counts on from the last point.
  f.FeldTasten(f.BspAnfPnr, Art::Punktnummer, nullptr, &f.BspBernr);
  ui::user::focus(f.BspAnfPnr);
  fenstertest::Taste(f.BspAnfPnr, ui::key::Up);  // no field above: stays
  EXPECT_EQ(f.activeControl(), &f.BspAnfPnr);
  fenstertest::Enter(f.BspAnfPnr);
  EXPECT_EQ(f.activeControl(), &f.BspBernr);
  EXPECT_EQ(enter, 1);
  f.BspAnfPnr.setText("");
  job_->h.answerMessage(kMeldungOK, "keine Leerzeichen");
  ui::user::type(f.BspAnfPnr, "10 00");
  EXPECT_EQ(f.BspAnfPnr.text(), "1000");
  ui::user::focus(f.BspAnfPnr);
  Formular().LetzterPunkt = Wert("2999");
  fenstertest::Taste(f.BspAnfPnr, ui::key::Add);
  EXPECT_EQ(f.BspAnfPnr.text(), "3000");

  // A symbol field takes letters, refuses blanks and does not count.
  f.FeldTasten(f.BspAnfPnr, Art::Symbol, nullptr, nullptr);
  f.BspAnfPnr.setText("");
  ui::user::type(f.BspAnfPnr, "a5");
  EXPECT_EQ(f.BspAnfPnr.text(), "a5");
  ui::user::focus(f.BspAnfPnr);
  Formular().LetzterPunkt = Wert("2999");
  f.BspAnfPnr.setText("a5");
  fenstertest::Taste(f.BspAnfPnr, ui::key::Add);
  EXPECT_EQ(BibTextAusWert(Formular().LetzterPunkt), "2999");

  // Esc closes the window.
  fenstertest::Esc(f.BspAnfPnr);
  EXPECT_FALSE(f.isLoaded());
}

TEST_F(Rahmen, BerechnungsnummerNurMitZahlImFeld) {
  Einstellungen().OptRissabfrage = true;
  struct Fall {
    const char* feld;
    const char* nachher;
  };
  // The field decides whether to count; the number counted is the stored one.
  // Only a whole number above 0, read as a whole, is counted: never the
  // number a text begins with ("12a", "1.5", "1O").
  const Fall faelle[] = {{"1", "2"},   {"41", "2"},  {"0", "1"},   {"", "1"},
                         {"abc", "1"}, {"-3", "1"},  {"12a", "1"}, {"1.5", "1"},
                         {"1O", "1"},  {" 3 ", "2"}, {"1.2.3", "1"}, {"12O5", "1"},
                         {"-4.500.000", "1"}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.feld);
    Opt().Berechnungsnummer = Wert("1");
    auto& f = Oeffnen();
    f.BspBernr.setText(fall.feld);
    f.BerechnungsnummerErhoehen();
    EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), fall.nachher);
    EXPECT_EQ(f.BspBernr.text(), std::string(fall.nachher) == "2" ? "2" : fall.feld);
    ui::user::click(f.BspEnd(0));
  }
  // Counted from the stored number instead of the field: the field only shows it.
  for (auto [vorher, nachher] :
       {std::pair{"5", "6"}, std::pair{"0", "0"}, std::pair{"", ""}, std::pair{"12a", "12a"},
        std::pair{"7.5", "7.5"}, std::pair{"1.2.3", "1.2.3"}, std::pair{"099", "100"}}) {
    SCOPED_TRACE(vorher);
    Opt().Berechnungsnummer = Wert(vorher);
    auto& f = Oeffnen();
    f.BspBernr.setText("");
    f.BerechnungsnummerErhoehen(false);
    EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), nachher);
    EXPECT_EQ(f.BspBernr.text(), std::string(vorher) != nachher ? nachher : "");
    ui::user::click(f.BspEnd(0));
  }
  // The field holds a whole number, the stored number does not: nothing is
  // counted on from the number the stored text begins with.
  Opt().Berechnungsnummer = Wert("12a");
  auto& f = Oeffnen();
  f.BspBernr.setText("12");
  f.BerechnungsnummerErhoehen();
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "12a");
  ui::user::click(f.BspEnd(0));
}

TEST_F(Rahmen, ProtokollUndEinzelprotokollNacheinander) {
  auto& f = Oeffnen();
  std::vector<std::string> ziele;
  f.ProtokollUndEinzel([&] {
    ziele.push_back(Protokoll().DruckZielProtokoll ? Protokoll().ProtokollDateiname
                                                   : "einzel:" + Protokoll().ProtokollDateiname);
  });
  const std::string protokoll = Protokoll().ProtokollDateiname;
  EXPECT_EQ(ziele, (std::vector<std::string>{protokoll, "einzel:" + Protokoll().EinzelprotokollName}));
  EXPECT_TRUE(Protokoll().DruckZielProtokoll);
}

TEST_F(Rahmen, SchliessknopfEinmalProDruck) {
  auto& f = Oeffnen();
  fenstertest::Eingeben(f.BspAnfPnr, "1000");
  const auto abschluesse = [&] {
    return std::count(f.protokoll.begin(), f.protokoll.end(), "abschluss -1");
  };
  ui::user::click(f.BspEnd(2));  // MouseDown runs the action; the Click is not run again
  EXPECT_EQ(abschluesse(), 1);
  fenstertest::Eingeben(f.BspAnfPnr, "1000");
  // A right-button press runs it too (no Click follows).
  ui::user::mouseDown(f.BspEnd(2), ui::kRightButton, 0, 5, 5);
  ui::user::mouseUp(f.BspEnd(2), ui::kRightButton, 0, 5, 5);
  EXPECT_EQ(abschluesse(), 2);
  // From the keyboard (Space on the focused button): once.
  fenstertest::Eingeben(f.BspAnfPnr, "1000");
  ui::user::focus(f.BspEnd(2));
  fenstertest::Taste(f.BspEnd(2), ui::key::Space);
  EXPECT_EQ(abschluesse(), 3);
}

TEST_F(Rahmen, OkNurMitKlick) {
  auto& f = Oeffnen();
  fenstertest::Eingeben(f.BspAnfPnr, "1000");
  // The OK button reacts to its Click only: a right-button press does nothing.
  ui::user::mouseDown(f.BspEnd10, ui::kRightButton, 0, 5, 5);
  EXPECT_NE(f.protokoll.back(), "abschluss 1");
  ui::user::click(f.BspEnd10);
  EXPECT_EQ(std::count(f.protokoll.begin(), f.protokoll.end(), "abschluss 1"), 1);
  ui::user::closeByFrame(f);
  // The deviation: a press of any button runs it, once per press.
  QxBeispielForm::okBeiMausdruck = true;
  auto& g = Oeffnen();
  fenstertest::Eingeben(g.BspAnfPnr, "1000");
  ui::user::mouseDown(g.BspEnd10, ui::kRightButton, 0, 5, 5);
  ui::user::mouseUp(g.BspEnd10, ui::kRightButton, 0, 5, 5);
  EXPECT_EQ(std::count(g.protokoll.begin(), g.protokoll.end(), "abschluss 1"), 1);
  fenstertest::Eingeben(g.BspAnfPnr, "1000");
  ui::user::click(g.BspEnd10);
  EXPECT_EQ(std::count(g.protokoll.begin(), g.protokoll.end(), "abschluss 1"), 2);
}

TEST_F(Rahmen, DruckangebotNurNachGeschriebenemErgebnis) {
  Einstellungen().OptDruckabfrage = true;
  testsupport::DateiBytesSchreiben(job_->Einzelprotokoll(), "");
  // Nothing written in the window: closing button 0 asks nothing.
  auto& f = Oeffnen();
  testsupport::DateiBytesSchreiben(job_->Einzelprotokoll(), "Zeile\r\n");
  ui::user::click(f.BspEnd(0));
  EXPECT_FALSE(f.isLoaded());
  // After a written result the offer comes (answered No).
  auto& g = Oeffnen();
  testsupport::DateiBytesSchreiben(job_->Einzelprotokoll(), "Zeile\r\n");
  fenstertest::Eingeben(g.BspAnfPnr, "1000");
  ui::user::click(g.BspEnd10);
  EXPECT_EQ(g.Satzzaehler, 1);
  job_->h.answerMessage(kMeldungNein, "drucken");
  ui::user::click(g.BspEnd(0));
  EXPECT_FALSE(g.isLoaded());
}

TEST_F(Rahmen, DruckangebotBeimSchliessen) {
  Einstellungen().OptDruckabfrage = true;
  QxBeispielForm::druckfrage = Berechnungsfenster::Druckfrage::BeimSchliessen;
  // Closing button 0 asks once (through the close request), also with
  // nothing written; so does every other close outside a run.
  auto& f = Oeffnen();
  testsupport::DateiBytesSchreiben(job_->Einzelprotokoll(), "Zeile\r\n");
  job_->h.answerMessage(kMeldungNein, "drucken");
  ui::user::click(f.BspEnd(0));
  EXPECT_FALSE(f.isLoaded());
  EXPECT_TRUE(job_->h.scriptDone());
  auto& g = Oeffnen();
  testsupport::DateiBytesSchreiben(job_->Einzelprotokoll(), "Zeile\r\n");
  job_->h.answerMessage(kMeldungNein, "drucken");
  ui::user::formMouseDown(g, ui::kRightButton, 0, 1, 1);
  EXPECT_FALSE(g.isLoaded());
  EXPECT_TRUE(job_->h.scriptDone());
  // A refused close asks nothing.
  QxBeispielForm::schliessenVerweigern = true;
  auto& h = Oeffnen();
  testsupport::DateiBytesSchreiben(job_->Einzelprotokoll(), "Zeile\r\n");
  ui::user::formMouseDown(h, ui::kRightButton, 0, 1, 1);
  EXPECT_TRUE(h.isLoaded());
  QxBeispielForm::schliessenVerweigern = false;
  job_->h.answerMessage(kMeldungNein, "drucken");
  ui::user::closeByFrame(h);
  EXPECT_FALSE(h.isLoaded());
  // In a run "Weiter" asks nothing.
  Starten(StapelMit(Modul("1000", {"11"})));
  auto& k = job_->Gefunden<QxBeispielForm>();
  testsupport::DateiBytesSchreiben(job_->Einzelprotokoll(), "Zeile\r\n");
  ui::user::click(k.BspEnd10);
  EXPECT_FALSE(k.isLoaded());
  EXPECT_FALSE(Stapel().StapelModus);
  // Never: not even after a written result.
  QxBeispielForm::druckfrage = Berechnungsfenster::Druckfrage::Keine;
  auto& m = Oeffnen();
  testsupport::DateiBytesSchreiben(job_->Einzelprotokoll(), "Zeile\r\n");
  fenstertest::Eingeben(m.BspAnfPnr, "1000");
  ui::user::click(m.BspEnd10);
  EXPECT_EQ(m.Satzzaehler, 1);
  ui::user::click(m.BspEnd(0));
  EXPECT_FALSE(m.isLoaded());
  EXPECT_TRUE(job_->h.scriptDone());
}

TEST_F(Rahmen, FensterAusserhalbDesStapelvertrags) {
  // A window outside the contract opened while a module of the run is
  // shown: no replay, no batch buttons; the module stays taken over and
  // closing the window leaves the run alone.
  QxBeispielForm::stapelVertrag = false;
  Stapel().StapelModus = true;
  Stapel().StapelModulAktiv = true;
  auto& f = Oeffnen();
  EXPECT_EQ(f.caption(), "Beispiel");
  EXPECT_EQ(f.BspEnd10.caption(), "OK");
  EXPECT_EQ(f.BspEnd(2).caption(), "- Abbruch -");
  EXPECT_TRUE(Stapel().StapelModulAktiv);
  EXPECT_EQ(std::count(f.protokoll.begin(), f.protokoll.end(), "aktivierung"), 1);
  for (const std::string& s : f.protokoll) EXPECT_EQ(s.rfind("wiedergabe", 0), std::string::npos);
  ui::user::formMouseDown(f, ui::kRightButton, 0, 1, 1);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_TRUE(Stapel().StapelModus);
  EXPECT_TRUE(job_->h.scriptDone());
  Stapel().StapelModus = false;
}

TEST_F(Rahmen, GrafikTabellenLoeschenInIhrerReihenfolge) {
  auto& f = Oeffnen();
  EXPECT_EQ(f.BspMarke.Handle, -1);
  fenstertest::Eingeben(f.BspAnfPnr, "1000");
  GrafikPunktHervorheben(f.BspNeuMarke, "9", 1, 1, "", 1, kGrafikRot);
  ASSERT_EQ(GrafikMarkenAnzahl(), 2);
  ASSERT_EQ(GrafikLinienAnzahl(), 1);
  // Closing erases everything: marks demoted to black and taken out, the
  // line taken out.
  ui::user::closeByFrame(f);
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
  EXPECT_EQ(GrafikLinienAnzahl(), 0);
}

TEST_F(Rahmen, GrafikMitCondorNurAusDenListen) {
  Einstellungen().OptCondorfenster = true;
  auto& f = Oeffnen();
  fenstertest::Eingeben(f.BspAnfPnr, "1000");
  ASSERT_EQ(GrafikMarkenAnzahl(), 1);
  ui::user::closeByFrame(f);
  EXPECT_EQ(GrafikMarkenAnzahl(), 0);
  EXPECT_EQ(GrafikLinienAnzahl(), 0);
}

// --- the batch contract --------------------------------------------------------

TEST_F(Rahmen, WeiterGibtWeiterStoppBeendet) {
  const auto sta =
      StapelMit(Modul("1000", {"11", "12"}) + Modul("2000", {"21"}) + Modul("1000", {"31"}));
  Starten(sta);
  auto* f = &job_->Gefunden<QxBeispielForm>();
  EXPECT_TRUE(Stapel().StapelModus);
  EXPECT_EQ(f->caption(), "Quorvane Beispiel [Stapel]");
  EXPECT_EQ(f->BspEnd(2).caption(), "- Stop - ");
  EXPECT_EQ(f->BspEnd10.caption(), "Weiter");
  EXPECT_FALSE(f->BspEnd(0).visible());
  EXPECT_EQ(f->BspGitter.textMatrix(1, 0), "12");
  EXPECT_EQ(f->activeControl(), &f->BspEnd10);
  // A second activation (after a dialog) replays nothing.
  ui::activate(job_->haupt());
  ui::user::activateForm(*f);
  EXPECT_EQ(std::count(f->protokoll.begin(), f->protokoll.end(), "zeilen 2"), 1);
  // "Weiter": the closing step, the window unloads, the next module comes in
  // a fresh window.
  ui::user::click(f->BspEnd10);
  EXPECT_FALSE(f->isLoaded());
  f = &job_->Gefunden<QxBeispielForm>();
  EXPECT_EQ(f->BspAnfPnr.text(), "2000");
  EXPECT_EQ(f->BspGitter.textMatrix(0, 0), "21");
  // "- Stop - ": the run ends and says so; no further module is opened.
  job_->h.answerMessage(kMeldungOK, "Stapelbearbeitung wurde abgebrochen");
  ui::user::click(f->BspEnd(2));
  EXPECT_FALSE(f->isLoaded());
  EXPECT_EQ(ui::find<QxBeispielForm>(), nullptr);
  EXPECT_FALSE(Stapel().StapelModus);
}

TEST_F(Rahmen, JederAndereWegAusDemLaufBeendetIhn) {
  enum Weg { Rahmenknopf, EscKopf, Rechtsklick, Abbruchknopf };
  Einstellungen().OptRissabfrage = true;
  for (Weg w : {Rahmenknopf, EscKopf, Rechtsklick, Abbruchknopf}) {
    Starten(StapelMit(Modul("1000", {"11"}) + Modul("1000", {"12"})));
    auto& f = job_->Gefunden<QxBeispielForm>();
    ASSERT_TRUE(Stapel().StapelModus);
    job_->h.answerMessage(kMeldungOK, "Stapelbearbeitung wurde abgebrochen");
    switch (w) {
      case Rahmenknopf:
        ui::user::closeByFrame(f);
        break;
      case EscKopf:
        fenstertest::Esc(f.BspRißbez);
        break;
      case Rechtsklick:
        ui::user::formMouseDown(f, ui::kRightButton, 0, 1, 1);
        break;
      case Abbruchknopf:
        f.BspEnd(0).setVisible(true);
        ui::user::click(f.BspEnd(0));
        break;
    }
    EXPECT_FALSE(f.isLoaded()) << w;
    EXPECT_FALSE(Stapel().StapelModus) << w;
    EXPECT_EQ(ui::find<QxBeispielForm>(), nullptr) << w;
    EXPECT_TRUE(job_->h.scriptDone()) << w;
  }
  // The writers record again after the run.
  EXPECT_TRUE(StapelAufzeichnungAktiv());
}

TEST_F(Rahmen, WeiterImReduziertenLayout) {
  // The hand-over between two modules keeps the reduced layout and puts the
  // bars back after each window.
  Mdi().MDIAktiviert = 0;
  auto& haupt = job_->haupt();
  Starten(StapelMit(Modul("1000", {"11"}) + Modul("1000", {"12"})));
  auto* f = &job_->Gefunden<QxBeispielForm>();
  EXPECT_FALSE(haupt.Symbolleiste.visible());
  ui::user::click(f->BspEnd10);
  f = &job_->Gefunden<QxBeispielForm>();
  EXPECT_EQ(Mdi().MDIAktiviert, 0);
  EXPECT_EQ(f->BspEnd10.top(), 5500);
  EXPECT_FALSE(haupt.Symbolleiste.visible());
  ui::user::click(f->BspEnd10);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_TRUE(haupt.Symbolleiste.visible());
  EXPECT_TRUE(haupt.StatusBar.visible());
}

TEST_F(Rahmen, FehlgeschlageneWiedergabeBeendetModulUndLauf) {
  // A module without PEN: the batch error message, the window closes, the
  // run ends; the following module is not opened.
  Starten(StapelMit(Modul("1000", {"11"}, false) + Modul("1000", {"12"})),
          {"Fehler aufgetreten im Stapel"});
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxBeispielForm>(), nullptr);
  const auto m = job_->Meldungen();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NE(m[0].find("Fehler aufgetreten im Stapel"), std::string::npos);
  EXPECT_NE(m[0].find("lauf.sta"), std::string::npos);
}

TEST_F(Rahmen, AbgebrocheneWiedergabeSagtEs) {
  QxBeispielForm::naechsteWiedergabe = W::Abgebrochen;
  Starten(StapelMit(Modul("1000", {"11"}) + Modul("1000", {"12"})),
          {"Stapelbearbeitung wurde abgebrochen"});
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxBeispielForm>(), nullptr);
}

TEST_F(Rahmen, AngehalteneWiedergabeBeendetLaufUndLaesstFensterOffen) {
  // A replay stopped for the user: the run ends without a message of the
  // frame and the window stays open with what it replayed; closing it later
  // says nothing and opens no further module.
  QxBeispielForm::naechsteWiedergabe = W::Angehalten;
  Starten(StapelMit(Modul("1000", {"11"}) + Modul("2000", {"21"})));
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_FALSE(job_->h.busy());
  EXPECT_TRUE(StapelAufzeichnungAktiv());
  auto& f = job_->Gefunden<QxBeispielForm>();
  EXPECT_EQ(f.BspAnfPnr.text(), "1000");
  EXPECT_EQ(f.BspGitter.textMatrix(0, 0), "11");
  ui::user::closeByFrame(f);
  EXPECT_EQ(ui::find<QxBeispielForm>(), nullptr);
  EXPECT_TRUE(job_->Meldungen().empty());
}

TEST_F(Rahmen, AbspielenKlicktWeiterBisZumEnde) {
  const auto sta = StapelMit(Modul("1000", {"11"}) + Modul("2000", {"21", "22"}));
  std::vector<std::string> erste;
  const int klicks = job_->Abspielen(sta, [&](Berechnungsfenster& f) {
    erste.push_back(static_cast<QxBeispielForm&>(f).BspGitter.textMatrix(0, 0));
  });
  EXPECT_EQ(klicks, 2);
  EXPECT_EQ(erste, (std::vector<std::string>{"11", "21"}));
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(ui::find<QxBeispielForm>(), nullptr);
}

// A grid cell typed into and left in any way but its completion key is
// taken as that key takes it, without moving on (the frame's
// ZellenwacheBinden), here through two windows. Best fit: rows 1, 2, 3, the
// row of 3 typed over with 8 (50, -5) and left by a click on another row:
// the row shows 8's coordinates and the line runs through 1, 2 and 8 (end
// point (49.880, -1.995), worked out in the best-fit tests). Free
// stationing: the distance of the row of 12 typed over with 120 and left
// by a click on the instrument height: 120 is the distance in force.
TEST(Zellenwache, VerlasseneZelleGenommenInZweiFenstern) {
  Auftrag job({{"1", 0, 0},
               {"2", 50, 1},
               {"3", 100, 0},
               {"8", 50, -5},
               {"11", 1000, 1100},
               {"12", 1100, 1000},
               {"13", 1000, 900}});
  AreafensterRegistrieren();
  StationierungsfensterRegistrieren();
  auto& a = job.Oeffnen<QxAusgleichForm>(job.haupt().MenüKatasterAusglGerade);
  ui::Grid& ag = a.AusgleichGitter;
  for (const char* p : {"1", "2", "3"}) {
    fenstertest::Zelle(ag, p);
    fenstertest::Enter(ag);
  }
  ui::user::clickCell(ag, 2, 0);
  fenstertest::Taste(ag, ui::key::Back);
  fenstertest::Zelle(ag, "8");
  ui::user::clickCell(ag, 0, 0);
  EXPECT_EQ(ag.textMatrix(2, 1), "50.000");
  EXPECT_EQ(ag.textMatrix(2, 2), "-5.000");
  EXPECT_NEAR(a.AusgleichEndHochwert, -1.995207667731629, 1e-9);
  ui::user::click(a.AusgleichEnd(2));
  ASSERT_FALSE(a.isLoaded());

  auto& f = job.Oeffnen<QxFStatForm>(job.haupt().MenüKatasterFStat);
  ui::Grid& fg = f.FStatGitter;
  fenstertest::Eingeben(f.FstatStandPnr, "100");
  fenstertest::Eingeben(f.FStatStandSym, "");
  fenstertest::Eingeben(f.FStatInstrumentenHöhe, "");
  fenstertest::Eingeben(f.FStatReflektorHöhe, "");
  for (const char* p : {"11", "12", "13"}) {
    for (const char* zelle : {p, "100", "100", "100"}) {
      fenstertest::Zelle(fg, zelle);
      fenstertest::Enter(fg);
    }
    fenstertest::Enter(fg);
  }
  ui::user::clickCell(fg, 2, 6);
  for (int i = 0; i < 3; ++i) fenstertest::Taste(fg, ui::key::Back);
  fenstertest::Zelle(fg, "120");
  EXPECT_DOUBLE_EQ(f.FstatAnschlDistanz[1], 100);
  ui::user::focus(f.FStatInstrumentenHöhe);
  EXPECT_DOUBLE_EQ(f.FstatAnschlDistanz[1], 120);
  EXPECT_TRUE(job.h.failures().empty());
}

}  // namespace
