// The options window as a surveyor works it: opened from the menu, fields
// shown from the options, typed into, OK or Esc; the options and the INI
// file afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "HauptTestHilfe.h"
#include "shell/Optionenform.h"
#include "store/Bibliotheksmodul.h"

using namespace hauptteste;

namespace {

const char* const kModuszeile = "     (0:kein, 1=Protokoll- 2=Grafik- 3= Condorfenster)";

QxOptionenform& Oeffnen(QxarvoMDIForm& h) {
  EXPECT_TRUE(ui::user::click(h.MenüOptionenOptionen));
  auto* f = ui::find<QxOptionenform>();
  if (!f) throw std::logic_error("Optionen nicht offen");
  return *f;
}

// Whether the window is closed (a closed window is gone: no reference to it
// is used afterwards).
bool Geschlossen() { return ui::find<QxOptionenform>() == nullptr; }

std::size_t Zeichen(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// The user empties a field with Backspace and types the text.
void Ersetzen(ui::TextBox& feld, std::string_view text) {
  for (std::size_t i = Zeichen(feld.text()); i > 0; --i)
    ASSERT_TRUE(ui::user::key(feld, ui::key::Back));
  if (!text.empty()) {
    ASSERT_TRUE(ui::user::type(feld, text));
  }
}
void Ersetzen(ui::ComboBox& feld, std::string_view text) {
  for (std::size_t i = Zeichen(feld.text()); i > 0; --i)
    ASSERT_TRUE(ui::user::key(feld, ui::key::Back));
  if (!text.empty()) {
    ASSERT_TRUE(ui::user::type(feld, text));
  }
}

// The value lines of [Optionen] in the INI file (1 ... 11), as bytes.
std::vector<std::string> Optionszeilen() {
  const std::string inhalt = testsupport::DateiBytes(OptIniPfad());
  std::vector<std::string> zeilen;
  std::size_t a = 0;
  while (a < inhalt.size()) {
    std::size_t e = inhalt.find("\r\n", a);
    if (e == std::string::npos) e = inhalt.size();
    zeilen.push_back(inhalt.substr(a, e - a));
    a = e + 2;
  }
  std::vector<std::string> werte;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (zeilen[i] != "[Optionen]") continue;
    for (std::size_t k = i + 1; k < zeilen.size() && k <= i + 11; ++k) werte.push_back(zeilen[k]);
  }
  werte.insert(werte.begin(), "");  // line 1 at index 1
  return werte;
}

// Every option the window edits, as one text.
std::string Optionsbild() {
  const auto& o = Opt();
  const auto& e = Einstellungen();
  std::ostringstream s;
  s << o.Nachkommastellen << '|' << o.NachkommastellenSpeichern << '|' << o.Warnstufe << '|'
    << e.OptProtokollfenster << e.OptGrafikfenster << e.OptCondorfenster << '|' << e.OptRissabfrage
    << e.OptDruckabfrage << e.OptMitHoehe << e.OptGKReduktion << e.OptPAAnschluss << '|'
    << BibTextAusWert(e.VorgabeRechtswert) << '|' << BibTextAusWert(e.VorgabeHochwert) << '|'
    << e.EdbsInfoName << '|' << e.FormularZoom << '|' << e.FormularZoomHoehe;
  return s.str();
}

class Optionenfenster : public ::testing::Test {
 protected:
  void SetUp() override {
    b_ = &Frisch();
    h_ = &Starten();
    Mdi().MDIAktiviert = 1;
  }
  void TearDown() override {
    EXPECT_TRUE(b_->scriptDone());
    EXPECT_TRUE(b_->failures().empty());
  }
  // The program starts again with the INI file as it is.
  QxarvoMDIForm& Neustart() {
    ZustandZuruecksetzen();
    EinstellungenZuruecksetzen();
    b_ = &ui::installHeadless();
    return Starten();
  }
  ui::HeadlessBackend* b_ = nullptr;
  QxarvoMDIForm* h_ = nullptr;
};

}  // namespace

TEST_F(Optionenfenster, OeffnetEinmalNebenDemHauptfenster) {
  auto& f = Oeffnen(*h_);
  EXPECT_EQ(f.caption(), "Optionen");
  EXPECT_TRUE(f.visible());
  // Placed like a computation window: left edge, half the main width.
  EXPECT_EQ(f.left(), 0);
  EXPECT_EQ(f.top(), 0);
  EXPECT_EQ(f.width(), h_->width() / 2);
  EXPECT_EQ(Opt().AufrufendesFormular, "QxOptionenform");
  // It holds no menu lock; the tool-bar button brings the same window up.
  EXPECT_FALSE(FormMenuesGesperrt());
  ui::activate(*h_);
  ASSERT_TRUE(ui::user::click(h_->ImageOptionen));
  EXPECT_EQ(ui::find<QxOptionenform>(), &f);
  EXPECT_EQ(ui::activeForm(), &f);
  // The lists the combo boxes offer.
  std::vector<std::string> liste;
  for (int i = 0; i < f.OptNachkommastellen.listCount(); ++i)
    liste.push_back(f.OptNachkommastellen.list(i));
  EXPECT_EQ(liste, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
  liste.clear();
  for (int i = 0; i < f.OptNachkommaSpeichern.listCount(); ++i)
    liste.push_back(f.OptNachkommaSpeichern.list(i));
  EXPECT_EQ(liste, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
  EXPECT_EQ(f.OptWarnstufe.listCount(), 2);
  EXPECT_EQ(f.OptWarnstufe.list(0), "Keine");
  EXPECT_EQ(f.OptWarnstufe.list(1), "Alle");
}

TEST_F(Optionenfenster, FelderAusDenOptionen) {
  auto& o = Opt();
  auto& e = Einstellungen();
  o.Nachkommastellen = 2;
  o.NachkommastellenSpeichern = 5;
  e.VorgabeRechtswert = Wert(4500000.25);
  e.VorgabeHochwert = Wert(0);
  e.EdbsInfoName = "KATASTER";
  e.OptRissabfrage = true;
  e.OptDruckabfrage = false;
  e.OptMitHoehe = false;
  e.OptGKReduktion = true;
  e.OptPAAnschluss = false;
  auto& f = Oeffnen(*h_);
  EXPECT_EQ(f.OptNachkommastellen.text(), "2");
  EXPECT_EQ(f.OptNachkommaSpeichern.text(), "5");
  EXPECT_EQ(f.OptVorgabeRechts.text(), "4500000.25");
  EXPECT_EQ(f.OptVorgabeHoch.text(), "0");
  EXPECT_EQ(f.OptEDBSInfo.text(), "KATASTER");
  EXPECT_EQ(f.OptAbfrRiß.value(), 1);
  EXPECT_EQ(f.OptAbfrDruck.value(), 0);
  EXPECT_EQ(f.OptFStatHöhen.value(), 0);
  EXPECT_EQ(f.OptGKRed.value(), 1);
  EXPECT_EQ(f.OptFStatAnschluss.value(), 0);
}

TEST_F(Optionenfenster, JedesKaestchenSeineOption) {
  // One box ticked at a time: exactly its option and its INI line say True.
  struct Fall {
    ui::CheckBox& (*kaestchen)(QxOptionenform&);
    bool IniEinstellungen::*option;
    int zeile;
    const char* wahr;
  };
  const Fall faelle[] = {
      {[](QxOptionenform& f) -> ui::CheckBox& { return f.OptAbfrRiß; },
       &IniEinstellungen::OptRissabfrage, 3, "True  Abfrage nach Rissbezeichung ?"},
      {[](QxOptionenform& f) -> ui::CheckBox& { return f.OptAbfrDruck; },
       &IniEinstellungen::OptDruckabfrage, 4, "True  Druckabfrage nach jeder Berechnung ?"},
      {[](QxOptionenform& f) -> ui::CheckBox& { return f.OptFStatHöhen; },
       &IniEinstellungen::OptMitHoehe, 9, "True  Freie Stationierung mit H\xF6he ?"},
      {[](QxOptionenform& f) -> ui::CheckBox& { return f.OptGKRed; },
       &IniEinstellungen::OptGKReduktion, 10,
       "True  GKreduz. Fl\xE4"
       "chen ?"},
      {[](QxOptionenform& f) -> ui::CheckBox& { return f.OptFStatAnschluss; },
       &IniEinstellungen::OptPAAnschluss, 11, "True Freie Stat. PA Anschl.?"},
  };
  for (const Fall& fall : faelle) {
    for (const Fall& g : faelle) Einstellungen().*g.option = false;
    auto& f = Oeffnen(*h_);
    for (const Fall& g : faelle) ASSERT_EQ(g.kaestchen(f).value(), 0);
    ASSERT_TRUE(ui::user::click(fall.kaestchen(f)));
    ASSERT_TRUE(ui::user::click(f.OptEnd));
    EXPECT_TRUE(Geschlossen());
    const auto zeilen = Optionszeilen();
    for (const Fall& g : faelle) {
      const bool soll = &g == &fall;
      EXPECT_EQ(Einstellungen().*g.option, soll) << g.zeile << " bei " << fall.zeile;
      EXPECT_EQ(zeilen.at(static_cast<std::size_t>(g.zeile)) == g.wahr, soll) << g.zeile;
    }
  }
}

TEST_F(Optionenfenster, Warnstufe) {
  // Shown "Keine" only for 0; OK stores 0 only for exactly "Keine", else 3.
  struct Fall {
    int vorher;
    const char* gezeigt;
    const char* getippt;  // nullptr: left as shown
    int nachher;
    const char* zeile7;
  };
  const Fall faelle[] = {
      {0, "Keine", nullptr, 0, "  0  Warnstufe f\xFCr Prokoll"},
      {1, "Alle", nullptr, 3, "  3  Warnstufe f\xFCr Prokoll"},
      {2, "Alle", nullptr, 3, "  3  Warnstufe f\xFCr Prokoll"},
      {3, "Alle", nullptr, 3, "  3  Warnstufe f\xFCr Prokoll"},
      {3, "Alle", "Keine", 0, "  0  Warnstufe f\xFCr Prokoll"},
      {0, "Keine", "keine", 3, "  3  Warnstufe f\xFCr Prokoll"},
      {0, "Keine", "", 3, "  3  Warnstufe f\xFCr Prokoll"},
  };
  for (const Fall& fall : faelle) {
    Opt().Warnstufe = fall.vorher;
    auto& f = Oeffnen(*h_);
    EXPECT_EQ(f.OptWarnstufe.text(), fall.gezeigt) << fall.vorher;
    if (fall.getippt) Ersetzen(f.OptWarnstufe, fall.getippt);
    ASSERT_TRUE(ui::user::click(f.OptEnd));
    EXPECT_EQ(Opt().Warnstufe, fall.nachher) << fall.vorher;
    EXPECT_EQ(Optionszeilen().at(7), fall.zeile7);
  }
  // Chosen from the list.
  auto& f = Oeffnen(*h_);
  ASSERT_TRUE(ui::user::choose(f.OptWarnstufe, 0));
  ASSERT_TRUE(ui::user::click(f.OptEnd));
  EXPECT_EQ(Opt().Warnstufe, 0);
}

TEST_F(Optionenfenster, AusgabefensterUndZoom) {
  enum Modus { P, G, C, Kein };
  struct Fall {
    Modus vorher;
    bool gezeigt[3];
    int klick;  // button clicked, -1 none
    Modus nachher;
    bool zoomVomHauptfenster;
    char zeile2;
  };
  const Fall faelle[] = {
      {P, {true, false, false}, -1, P, true, '1'},
      {G, {false, false, true}, -1, G, true, '2'},
      {Kein, {false, true, false}, -1, Kein, false, '0'},
      // The Condor mode shows no button; OK without a choice: the log window.
      {C, {false, false, false}, -1, P, true, '1'},
      {C, {false, false, false}, 2, G, true, '2'},
      {C, {false, false, false}, 1, Kein, false, '0'},
      {P, {true, false, false}, 1, Kein, false, '0'},
      {P, {true, false, false}, 2, G, true, '2'},
      {Kein, {false, true, false}, 0, P, true, '1'},
  };
  // The main window at 19200 x 15360 twips: zoom 1 across, 15360 / 14550
  // = 1.05567... down, above the cap of 0.77 the main window's activation
  // applies, and kept so.
  h_->move(0, 0, 19200, 15360);
  for (const Fall& fall : faelle) {
    auto& e = Einstellungen();
    e.OptProtokollfenster = fall.vorher == P;
    e.OptGrafikfenster = fall.vorher == G;
    e.OptCondorfenster = fall.vorher == C;
    e.FormularZoom = 0.5;
    e.FormularZoomHoehe = 0.5;
    auto& f = Oeffnen(*h_);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.OptProtokoll(i).value(), fall.gezeigt[i]) << i;
    if (fall.klick >= 0) {
      ASSERT_TRUE(ui::user::click(f.OptProtokoll(fall.klick)));
      for (int i = 0; i < 3; ++i) EXPECT_EQ(f.OptProtokoll(i).value(), i == fall.klick) << i;
    }
    ASSERT_TRUE(ui::user::click(f.OptEnd));
    EXPECT_EQ(e.OptProtokollfenster, fall.nachher == P);
    EXPECT_EQ(e.OptGrafikfenster, fall.nachher == G);
    EXPECT_FALSE(e.OptCondorfenster);
    if (fall.zoomVomHauptfenster) {
      EXPECT_DOUBLE_EQ(e.FormularZoom, 1.0);
      EXPECT_NEAR(e.FormularZoomHoehe, 1.0556701, 1e-7);
    } else {
      EXPECT_DOUBLE_EQ(e.FormularZoom, 1.0);
      EXPECT_DOUBLE_EQ(e.FormularZoomHoehe, 1.0);
    }
    EXPECT_EQ(Optionszeilen().at(2), std::string(1, fall.zeile2) + kModuszeile);
  }
}

TEST_F(Optionenfenster, NachkommastellenNullBisFuenf) {
  struct Fall {
    const char* formular;   // typed into the decimals for windows and Protokoll
    const char* speichern;  // ... for files
    int fehlerFeld;         // 0 none, 1 the first, 2 the second refused
    int formularWert, speichernWert;
  };
  // The file decimals are taken as typed up to the 30 the INI file keeps.
  const Fall faelle[] = {
      {"2.5", "3", 0, 2, 3},  // halves to the even neighbour
      {"3.5", "3", 0, 4, 3},   {"4.5", "5.5", 0, 4, 6},  {"0", "0.5", 0, 0, 0}, {" 4 ", "5", 0, 4, 5},
      {"4", "5.49", 0, 4, 5},  {"7", "3", 1, 0, 0},      {"-1", "3", 1, 0, 0},  {"abc", "3", 1, 0, 0},
      {"", "3", 1, 0, 0},      {"2,5", "3", 1, 0, 0},    {"1e0", "3", 1, 0, 0}, {"4.6", "3", 0, 5, 3},
      {"3", "6", 0, 3, 6},     {"3", "-0.6", 2, 0, 0},   {"3", "2x", 2, 0, 0},  {"5", "5", 0, 5, 5},
      {"5.5", "3", 1, 0, 0},   {"6", "3", 1, 0, 0},      {"3", "9", 0, 3, 9},   {"3", "30", 0, 3, 30},
      {"3", "30.5", 0, 3, 30}, {"3", "30.51", 2, 0, 0},  {"3", "31", 2, 0, 0},  {"3", "", 2, 0, 0},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(std::string(fall.formular) + " / " + fall.speichern);
    std::filesystem::remove(OptIniPfad());
    Opt().Nachkommastellen = 3;
    Opt().NachkommastellenSpeichern = 3;
    Opt().Warnstufe = 3;
    auto& f = Oeffnen(*h_);
    Ersetzen(f.OptNachkommastellen, fall.formular);
    Ersetzen(f.OptNachkommaSpeichern, fall.speichern);
    ASSERT_TRUE(ui::user::choose(f.OptWarnstufe, 0));  // a change that must not be stored
    if (fall.fehlerFeld == 0) {
      ASSERT_TRUE(ui::user::click(f.OptEnd));
      EXPECT_TRUE(Geschlossen());
      EXPECT_EQ(Opt().Nachkommastellen, fall.formularWert);
      EXPECT_EQ(Opt().NachkommastellenSpeichern, fall.speichernWert);
      const auto z = Optionszeilen();
      EXPECT_EQ(z.at(1), "  " + std::to_string(fall.formularWert) + "   Nachkommastellen");
      EXPECT_EQ(z.at(8), BibFormatDezimal(Wert(fall.speichernWert), 3) +
                             "  Nachkommastellen beim Speichern");
      continue;
    }
    const bool erstes = fall.fehlerFeld == 1;
    b_->answerMessage(kMeldungOK, erstes ? "\"Nachkommastellen f\xC3\xBCr Formular und Protokoll\""
                                         : "\"Nachkommastellen beim Speichern\"");
    ASSERT_TRUE(ui::user::click(f.OptEnd));
    ASSERT_TRUE(b_->scriptDone());
    const auto& m = b_->messages().back().message;
    EXPECT_NE(m.text.find(erstes ? "0 bis 5." : "0 bis 30."), std::string::npos) << m.text;
    EXPECT_EQ(m.symbol, MeldungsSymbol::Ausruf);
    // Nothing stored, no INI file written, the window open with the focus
    // on the field.
    EXPECT_FALSE(Geschlossen());
    EXPECT_EQ(f.activeControl(), erstes ? static_cast<ui::Control*>(&f.OptNachkommastellen)
                                        : static_cast<ui::Control*>(&f.OptNachkommaSpeichern));
    EXPECT_EQ(Opt().Nachkommastellen, 3);
    EXPECT_EQ(Opt().NachkommastellenSpeichern, 3);
    EXPECT_EQ(Opt().Warnstufe, 3);
    EXPECT_FALSE(std::filesystem::exists(OptIniPfad()));
    ASSERT_TRUE(ui::user::closeByFrame(f));
  }
}

TEST_F(Optionenfenster, VorgabewerteMitKommaUeberDenNeustart) {
  auto& f = Oeffnen(*h_);
  Ersetzen(f.OptVorgabeRechts, "4500000,25");
  Ersetzen(f.OptVorgabeHoch, "5600000.5");
  ASSERT_TRUE(ui::user::click(f.OptEnd));
  EXPECT_EQ(Einstellungen().VorgabeRechtswert, Wert(4500000.25));
  EXPECT_EQ(Einstellungen().VorgabeHochwert, Wert(5600000.5));
  // The program starts again: the window shows what was typed.
  auto& h = Neustart();
  EXPECT_EQ(Einstellungen().VorgabeRechtswert, Wert(4500000.25));
  auto& g = Oeffnen(h);
  EXPECT_EQ(g.OptVorgabeRechts.text(), "4500000.25");
  EXPECT_EQ(g.OptVorgabeHoch.text(), "5600000.5");
}

// A default coordinate shows as the number it is, however small or large:
// opened again and confirmed with OK it stays the same number, and INI
// lines 5 and 6 hold it in plain digits.
TEST_F(Optionenfenster, VorgabewerteBleibenBeimNaechstenOKGleich) {
  struct Fall {
    const char* rechts;  // typed
    const char* hoch;
    double rechtsWert, hochWert;
    const char* rechtsText;  // shown when the window opens again, and INI line 5
    const char* hochText;    // ... line 6
  };
  const Fall faelle[] = {
      {"0.00005", "-0,00007", 0.00005, -0.00007, "0.00005", "-0.00007"},
      {"2000000000000000", "-2000000000000000", 2e15, -2e15, "2000000000000000",
       "-2000000000000000"},
      {"0.0000012", "123456789012345", 0.0000012, 123456789012345.0, "0.0000012",
       "123456789012345"},
      {"4512345.678", "5612345.0010", 4512345.678, 5612345.001, "4512345.678", "5612345.001"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.rechts);
    auto& f = Oeffnen(*h_);
    Ersetzen(f.OptVorgabeRechts, fall.rechts);
    Ersetzen(f.OptVorgabeHoch, fall.hoch);
    ASSERT_TRUE(ui::user::click(f.OptEnd));
    ASSERT_TRUE(Geschlossen());
    // Opened again: the fields show the numbers; OK changes nothing.
    auto& g = Oeffnen(*h_);
    EXPECT_EQ(g.OptVorgabeRechts.text(), fall.rechtsText);
    EXPECT_EQ(g.OptVorgabeHoch.text(), fall.hochText);
    ASSERT_TRUE(ui::user::click(g.OptEnd));
    EXPECT_EQ(BibZahlAusWert(Einstellungen().VorgabeRechtswert), fall.rechtsWert);
    EXPECT_EQ(BibZahlAusWert(Einstellungen().VorgabeHochwert), fall.hochWert);
    const auto z = Optionszeilen();
    EXPECT_EQ(z.at(5), fall.rechtsText);
    EXPECT_EQ(z.at(6), fall.hochText);
  }
}

TEST_F(Optionenfenster, VorgabewerteOhneZahl) {
  // A preset is a number as a whole, "," or "." as decimal point; an empty
  // box is no preset (0).
  struct Fall {
    const char* text;
    double wert;
  };
  const Fall zahlen[] = {{"", 0}, {",5", 0.5}, {"  -7.25", -7.25}, {"4512345,5", 4512345.5}};
  for (const Fall& fall : zahlen) {
    auto& f = Oeffnen(*h_);
    Ersetzen(f.OptVorgabeRechts, fall.text);
    Ersetzen(f.OptVorgabeHoch, fall.text);
    ASSERT_TRUE(ui::user::click(f.OptEnd));
    ASSERT_TRUE(Geschlossen()) << fall.text;
    EXPECT_EQ(Einstellungen().VorgabeRechtswert, Wert(fall.wert)) << fall.text;
    EXPECT_EQ(Einstellungen().VorgabeHochwert, Wert(fall.wert)) << fall.text;
  }
  // Any other text is refused naming its box, never read as the number it
  // begins with: the box keeps text and focus, nothing is stored and the
  // window stays.
  Einstellungen().VorgabeRechtswert = Wert(4500000.0);
  Einstellungen().VorgabeHochwert = Wert(5600000.0);
  for (const char* text :
       {"abc", "inf", "nan", "-", "12abc", "1e999", "1.2.3", "1,5,0", "12O5", "-4.500.000"}) {
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(std::string(text) + (k == 0 ? " Rechts" : " Hoch"));
      auto& f = Oeffnen(*h_);
      ui::TextBox& box = k == 0 ? f.OptVorgabeRechts : f.OptVorgabeHoch;
      Ersetzen(box, text);
      b_->answerMessage(kMeldungOK, std::string(k == 0 ? "Vorgabewert Rechts" : "Vorgabewert Hoch") +
                                        ": \"" + text + "\" ist keine Zahl !");
      ASSERT_TRUE(ui::user::click(f.OptEnd));
      ASSERT_FALSE(Geschlossen());
      EXPECT_EQ(f.activeControl(), &box);
      EXPECT_EQ(box.text(), text);
      EXPECT_EQ(Einstellungen().VorgabeRechtswert, Wert(4500000.0));
      EXPECT_EQ(Einstellungen().VorgabeHochwert, Wert(5600000.0));
      ui::user::key(box, ui::key::Escape);
      ASSERT_TRUE(Geschlossen());
    }
  }
}

TEST_F(Optionenfenster, EscUndRahmenSpeichernNichts) {
  ASSERT_EQ(OptSchreiben(), 0);
  const std::string ini = testsupport::DateiBytes(OptIniPfad());
  const std::string bild = Optionsbild();
  // Esc in each of these fields closes the window; so does the frame.
  const std::vector<ui::Control* (*)(QxOptionenform&)> felder = {
      [](QxOptionenform& f) -> ui::Control* { return &f.OptGKRed; },
      [](QxOptionenform& f) -> ui::Control* { return &f.OptAbfrRiß; },
      [](QxOptionenform& f) -> ui::Control* { return &f.OptAbfrDruck; },
      [](QxOptionenform& f) -> ui::Control* { return &f.OptFStatAnschluss; },
      [](QxOptionenform& f) -> ui::Control* { return &f.OptWarnstufe; },
      [](QxOptionenform& f) -> ui::Control* { return &f.OptProtokoll(0); },
      [](QxOptionenform& f) -> ui::Control* { return &f.OptProtokoll(1); },
      [](QxOptionenform& f) -> ui::Control* { return &f.OptProtokoll(2); },
      [](QxOptionenform& f) -> ui::Control* { return &f.OptVorgabeRechts; },
      [](QxOptionenform& f) -> ui::Control* { return &f.OptVorgabeHoch; },
      nullptr,  // the frame
  };
  for (auto feld : felder) {
    auto& f = Oeffnen(*h_);
    // Every field changed first.
    Ersetzen(f.OptNachkommastellen, "1");
    Ersetzen(f.OptNachkommaSpeichern, "0");
    Ersetzen(f.OptWarnstufe, "Keine");
    ASSERT_TRUE(ui::user::click(f.OptProtokoll(2)));
    for (ui::CheckBox* c :
         {&f.OptAbfrRiß, &f.OptAbfrDruck, &f.OptFStatHöhen, &f.OptGKRed, &f.OptFStatAnschluss})
      ASSERT_TRUE(ui::user::click(*c));
    Ersetzen(f.OptVorgabeRechts, "1234");
    Ersetzen(f.OptVorgabeHoch, "5678");
    Ersetzen(f.OptEDBSInfo, "ANDERS");
    const std::string wo = feld ? feld(f)->name() : "Rahmen";
    if (feld) {
      ASSERT_TRUE(ui::user::key(*feld(f), ui::key::Escape)) << wo;
    } else {
      ASSERT_TRUE(ui::user::closeByFrame(f));
    }
    EXPECT_TRUE(Geschlossen()) << wo;
    EXPECT_EQ(Optionsbild(), bild);
    EXPECT_EQ(testsupport::DateiBytes(OptIniPfad()), ini);
  }
}

TEST_F(Optionenfenster, EnterUndPfeilZumNaechstenFeld) {
  auto& f = Oeffnen(*h_);
  ASSERT_TRUE(ui::user::focus(f.OptVorgabeRechts));
  ASSERT_TRUE(ui::user::key(f.OptVorgabeRechts, ui::key::Return));
  EXPECT_EQ(f.activeControl(), &f.OptVorgabeHoch);
  ASSERT_TRUE(ui::user::key(f.OptVorgabeHoch, ui::key::Down));
  EXPECT_EQ(f.activeControl(), &f.OptEnd);
  ASSERT_TRUE(ui::user::focus(f.OptVorgabeRechts));
  ASSERT_TRUE(ui::user::key(f.OptVorgabeRechts, ui::key::Down));
  EXPECT_EQ(f.activeControl(), &f.OptVorgabeHoch);
  ASSERT_TRUE(ui::user::key(f.OptVorgabeHoch, ui::key::Return));
  EXPECT_EQ(f.activeControl(), &f.OptEnd);
  EXPECT_FALSE(Geschlossen());
  // Enter on OK stores.
  ASSERT_TRUE(ui::user::key(f.OptEnd, ui::key::Return));
  EXPECT_TRUE(Geschlossen());
  EXPECT_TRUE(std::filesystem::exists(OptIniPfad()));
}

TEST_F(Optionenfenster, SchreibfehlerWirdGemeldet) {
  // The INI file's folder is a plain file: the file cannot be written.
  const auto ordner = testsupport::FrischerOrdner("optionen-schreibfehler");
  testsupport::DateiBytesSchreiben(ordner / "datei", "x");
  Einstellungen().IniDatei = ordner / "datei" / "Quorvane.ini";
  auto& f = Oeffnen(*h_);
  Ersetzen(f.OptNachkommastellen, "1");
  b_->answerMessage(kMeldungOK, "konnten nicht");
  ASSERT_TRUE(ui::user::click(f.OptEnd));
  ASSERT_TRUE(b_->scriptDone());
  const auto& m = b_->messages().back().message;
  EXPECT_NE(m.text.find((ordner / "datei" / "Quorvane.ini").string()), std::string::npos);
  EXPECT_EQ(m.symbol, MeldungsSymbol::Ausruf);
  // The options hold for this run; the window is closed.
  EXPECT_EQ(Opt().Nachkommastellen, 1);
  EXPECT_TRUE(Geschlossen());
}

// As the message says, options the INI file cannot take hold for the rest of
// the run: "Koordinatendatei lesen" (which runs the start-up reading again)
// keeps them, and the job is saved with the file decimals entered.
TEST_F(Optionenfenster, NichtGeschriebeneOptionenGeltenBisZumProgrammende) {
  // Quorvane.ini is a folder: the file can be neither written nor read.
  const auto ini = Programmordner() / "Quorvane.ini";
  ASSERT_TRUE(std::filesystem::create_directory(ini));
  auto& f = Oeffnen(*h_);
  Ersetzen(f.OptNachkommastellen, "4");
  Ersetzen(f.OptNachkommaSpeichern, "4");
  ASSERT_TRUE(ui::user::click(f.OptAbfrRiß));
  b_->answerMessage(kMeldungOK, "Sie gelten bis zum Ende des Programms.");
  ASSERT_TRUE(ui::user::click(f.OptEnd));

  const auto kor = testsupport::FrischerOrdner("optionen-bis-zum-ende") / "job.kor";
  testsupport::DateiBytesSchreiben(kor, "1 4512345.1234 5612345.5678 0.0000\r\n");
  b_->answerFile({kor.string()});
  ASSERT_TRUE(ui::user::click(h_->MenüDateiLesen(0)));
  ASSERT_EQ(Kor().KorDateiname, kor.string());
  EXPECT_EQ(Opt().Nachkommastellen, 4);
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 4);
  EXPECT_TRUE(Einstellungen().OptRissabfrage);
  EXPECT_EQ(BibTextAusWert(Opt().Berechnungsnummer), "1");
  ASSERT_TRUE(ui::user::click(h_->ImageDateiSpeichern));
  const std::string gespeichert = testsupport::DateiBytes(kor);
  EXPECT_NE(gespeichert.find(" 4512345.1234 "), std::string::npos) << gespeichert;
  EXPECT_NE(gespeichert.find(" 5612345.5678 "), std::string::npos) << gespeichert;
  std::filesystem::remove(ini);
}

TEST_F(Optionenfenster, GrosseEingabenUndUmlaute) {
  auto& f = Oeffnen(*h_);
  // A paste of 1 MB arrives as one change of each field's text.
  const std::string gross(1 << 20, '9');
  std::string text;
  while (text.size() < (1u << 20)) text += "\xC3\x84 b\xC3\x9F ";  // "Ä bß "
  for (ui::TextBox* t : {&f.OptVorgabeRechts, &f.OptVorgabeHoch}) t->setText(gross);
  f.OptEDBSInfo.setText(text);
  f.OptWarnstufe.setText(text);
  f.OptNachkommastellen.setText(gross);
  b_->answerMessage(kMeldungOK, "0 bis 5");
  ASSERT_TRUE(ui::user::click(f.OptEnd));
  ASSERT_FALSE(Geschlossen());
  f.OptNachkommastellen.setText("2");  // the whole text replaced at once
  // A megabyte of digits is beyond every number: refused, box by box.
  b_->answerMessage(kMeldungOK, "Vorgabewert Rechts: \"9999");
  ASSERT_TRUE(ui::user::click(f.OptEnd));
  ASSERT_FALSE(Geschlossen());
  f.OptVorgabeRechts.setText("");
  b_->answerMessage(kMeldungOK, "Vorgabewert Hoch: \"9999");
  ASSERT_TRUE(ui::user::click(f.OptEnd));
  ASSERT_FALSE(Geschlossen());
  f.OptVorgabeHoch.setText("");
  ASSERT_TRUE(ui::user::click(f.OptEnd));
  ASSERT_TRUE(Geschlossen());
  EXPECT_EQ(Einstellungen().VorgabeRechtswert, Wert(0.0));
  EXPECT_EQ(Einstellungen().VorgabeHochwert, Wert(0.0));
  EXPECT_EQ(Opt().Warnstufe, 3);
  EXPECT_EQ(Einstellungen().EdbsInfoName, text);
  // Read back from the INI file: the same values.
  const std::string bild = Optionsbild();
  OptProgrammstartLesen();
  EXPECT_EQ(Optionsbild(), bild);

  // Umlauts and blanks in the EDBS name, typed.
  auto& g = Oeffnen(*h_);
  EXPECT_EQ(g.OptEDBSInfo.text(), text);
  g.OptEDBSInfo.setText("");  // all selected and deleted at once
  ASSERT_TRUE(ui::user::type(g.OptEDBSInfo, " M\xC3\xBCller 1 "));
  ASSERT_TRUE(ui::user::click(g.OptEnd));
  EinstellungenZuruecksetzen();
  OptProgrammstartLesen();
  EXPECT_EQ(Einstellungen().EdbsInfoName, " M\xC3\xBCller 1 ");
}

// Five decimals for windows and Protokoll, kept in the INI file: shown, and
// OK takes them as they are.
TEST_F(Optionenfenster, FuenfNachkommastellenAusDerIni) {
  Opt().Nachkommastellen = 5;
  ASSERT_EQ(OptSchreiben(), 0);
  auto& h = Neustart();
  ASSERT_EQ(Opt().Nachkommastellen, 5);
  auto& f = Oeffnen(h);
  EXPECT_EQ(f.OptNachkommastellen.text(), "5");
  ASSERT_TRUE(ui::user::click(f.OptEnd));
  EXPECT_TRUE(Geschlossen());
  EXPECT_TRUE(b_->messages().empty());
  EXPECT_EQ(Opt().Nachkommastellen, 5);
  EXPECT_EQ(Optionszeilen().at(1), "  5   Nachkommastellen");
}

// Six file decimals from the INI file: OK keeps them without a word, and the
// job's file is saved with six decimals.
TEST_F(Optionenfenster, SechsNachkommastellenBeimSpeichernBleiben) {
  Opt().NachkommastellenSpeichern = 6;
  ASSERT_EQ(OptSchreiben(), 0);
  auto& h = Neustart();
  ASSERT_EQ(Opt().NachkommastellenSpeichern, 6);
  auto& f = Oeffnen(h);
  EXPECT_EQ(f.OptNachkommaSpeichern.text(), "6");
  ASSERT_TRUE(ui::user::click(f.OptEnd));
  EXPECT_TRUE(Geschlossen());
  EXPECT_TRUE(b_->messages().empty());
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 6);
  EXPECT_EQ(Optionszeilen().at(8), "  6  Nachkommastellen beim Speichern");

  // The job's file is written with the six decimals.
  const auto ordner = testsupport::FrischerOrdner("Optionenfenster_SechsNachkommastellen");
  const std::string kor = (ordner / "job.kor").string();
  testsupport::DateiBytesSchreiben(
      kor, "          1001   4512345.123456   5612345.654321      12.5  7\r\n");
  b_->answerFile({kor});
  ASSERT_TRUE(ui::user::click(h.MenüDateiLesen(0)));
  ASSERT_EQ(Kor().KorAnzahl(), 1);
  ASSERT_TRUE(ui::user::click(h.MenüDateiSpeichern(0)));
  EXPECT_EQ(testsupport::DateiBytes(kor),
            "      "
            "    1001"
            "   4512345.123456"
            "   5612345.654321"
            "      12.500000"
            "  7\r\n");
}

TEST_F(Optionenfenster, IniMitWertenAusserhalbDerListen) {
  // Written by hand: decimals 7 and 9, the Condor mode, warning level 2.
  testsupport::DateiBytesSchreiben(OptIniPfad(),
                                   "[Optionen]\r\n"
                                   "  7   Nachkommastellen\r\n"
                                   "3     (0:kein, 1=Protokoll- 2=Grafik- 3= Condorfenster)\r\n"
                                   "True  Abfrage nach Rissbezeichung ?\r\n"
                                   "False Druckabfrage nach jeder Berechnung ?\r\n"
                                   "4500000\r\n"
                                   "5600000.5\r\n"
                                   "  2  Warnstufe f\xFCr Prokoll\r\n"
                                   "  9  Nachkommastellen beim Speichern\r\n"
                                   "False  Freie Stationierung mit H\xF6he ?\r\n"
                                   "True  GKreduz. Fl\xE4"
                                   "chen ?\r\n"
                                   "True Freie Stat. PA Anschl.?\r\n"
                                   "[EDBS]\r\n"
                                   "\"M\xDCLLER 1\"\r\n");
  const std::string ini = testsupport::DateiBytes(OptIniPfad());
  auto& h = Neustart();
  auto& b = *b_;
  auto& f = Oeffnen(h);
  EXPECT_EQ(f.OptNachkommastellen.text(), "7");
  EXPECT_EQ(f.OptNachkommaSpeichern.text(), "9");
  EXPECT_EQ(f.OptWarnstufe.text(), "Alle");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(f.OptProtokoll(i).value()) << i;
  EXPECT_EQ(f.OptAbfrRiß.value(), 1);
  EXPECT_EQ(f.OptAbfrDruck.value(), 0);
  EXPECT_EQ(f.OptFStatHöhen.value(), 0);
  EXPECT_EQ(f.OptGKRed.value(), 1);
  EXPECT_EQ(f.OptFStatAnschluss.value(), 1);
  EXPECT_EQ(f.OptVorgabeRechts.text(), "4500000");
  EXPECT_EQ(f.OptVorgabeHoch.text(), "5600000.5");
  EXPECT_EQ(f.OptEDBSInfo.text(), "M\xC3\x9CLLER 1");

  // OK refuses the window decimals; the user picks from the list. The 9 file
  // decimals are kept.
  b.answerMessage(kMeldungOK, "0 bis 5");
  ASSERT_TRUE(ui::user::click(f.OptEnd));
  EXPECT_EQ(f.activeControl(), &f.OptNachkommastellen);
  EXPECT_EQ(testsupport::DateiBytes(OptIniPfad()), ini);
  EXPECT_EQ(Opt().Warnstufe, 2);
  ASSERT_TRUE(ui::user::choose(f.OptNachkommastellen, 3));
  ASSERT_TRUE(ui::user::click(f.OptEnd));
  EXPECT_TRUE(Geschlossen());
  EXPECT_TRUE(b.scriptDone());
  const auto z = Optionszeilen();
  EXPECT_EQ(z.at(1), "  3   Nachkommastellen");
  EXPECT_EQ(z.at(2), std::string("1") + kModuszeile);
  EXPECT_EQ(z.at(7), "  3  Warnstufe f\xFCr Prokoll");
  EXPECT_EQ(z.at(8), "  9  Nachkommastellen beim Speichern");
  EXPECT_TRUE(Einstellungen().OptProtokollfenster);
  EXPECT_FALSE(Einstellungen().OptCondorfenster);
}
