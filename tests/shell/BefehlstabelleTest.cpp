// Every row of the command table, menu entries and the 26 tool-bar buttons,
// clicked as a user clicks them, with a test window registered under every
// window name the table opens: the window is loaded once and shown, the
// hand-over (DialogWert, AufrufendesFormular, Tag) is written before it
// opens, the batch file is prepared first only for the computation commands,
// and a cancelled preparation opens nothing and hands nothing over.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "HauptTestHilfe.h"
#include "graphics/Grafikmodul.h"

using namespace hauptteste;

namespace {

// Every window name the table opens.
constexpr const char* kFensternamen[] = {"QxarvoKoordinatenEditor",
                                         "QxBerichForm",
                                         "QxPMittForm",
                                         "QxDMittForm",
                                         "QxPLoeschForm",
                                         "QxAusgleichForm",
                                         "QxDreiDForm",
                                         "QxLinelForm",
                                         "QxPolelForm",
                                         "QxDisForm",
                                         "QxOrthoForm",
                                         "QxPolarForm",
                                         "QxKmittForm",
                                         "QxIntllForm",
                                         "QxIntblForm",
                                         "QxIntbbForm",
                                         "QxVorwaertsschnittForm",
                                         "QxRueckwaertsschnittForm",
                                         "QxFStatForm",
                                         "QxPolygonForm",
                                         "QxHelmertForm",
                                         "QxAreaForm",
                                         "QxOptionenform"};

// What the test windows saw: how often each was loaded, and DialogWert as
// its load handler found it.
struct Beobachtet {
  std::map<std::string, int> geladen;
  std::map<std::string, Wert> wertBeimLaden;
};
Beobachtet& B() {
  static Beobachtet b;
  return b;
}

template <std::size_t N>
class Testfenster : public ui::Form {
 public:
  Testfenster() : ui::Form(kFensternamen[N], ui::FormKind::MdiChild) {}
  void onLoad() override {
    ++B().geladen[name()];
    B().wertBeimLaden[name()] = Dialog().DialogWert;
  }
};

template <std::size_t... I>
void AlleRegistrieren(std::index_sequence<I...>) {
  (BefehlFensterRegistrieren<Testfenster<I>>(kFensternamen[I]), ...);
}

// The graphics window the full-view command unloads and creates afresh.
class TestGrafik : public ui::Form {
 public:
  TestGrafik() : ui::Form("QxarvoGrafikform", ui::FormKind::MdiChild) { ++geladen; }
  static inline int geladen = 0;
  static inline int entladen = 0;
};

ui::Form* Offen(const std::string& name) {
  for (const auto& f : ui::loadedForms())
    if (f->name() == name) return f.get();
  return nullptr;
}

int OffeneTestfenster() {
  int n = 0;
  for (const char* name : kFensternamen) n += Offen(name) ? 1 : 0;
  return n;
}

// What a row does.
enum class Art {
  Fenster,  // opens the window `fenster`
  Editor,   // starts the text editor on `datei`
  Grafik,   // unloads the graphics window and shows it afresh over the whole width
  Stop,     // StopAnforderung := "Stop"
  Nichts,   // does nothing
  WieMenue  // runs the handler of the menu entry `menue`(`menueIndex`)
};

struct Zeile {
  const char* name = "";  // the control
  int index = -1;
  Art art = Art::Fenster;
  const char* fenster = "";
  bool stapel = false;               // batch preparation first
  std::optional<Wert> dialogWert{};  // handed over (none: DialogWert stays)
  bool aufrufend = false;            // AufrufendesFormular := the main window
  const char* tag = "";              // Tag handed over ("" none)
  bool versteckt = false;            // in a hidden menu: the user cannot reach it
  const char* datei = "";            // Art::Editor: the file
  const char* menue = "";            // Art::WieMenue
  int menueIndex = -1;
};

const char* const kProt = "/jobs/auftrag.dru";
const char* const kSta = "/jobs/auftrag.sta";
const char* const kKor = "/jobs/auftrag.kor";

Zeile Rechnen(const char* name, const char* fenster) {
  return {.name = name, .fenster = fenster, .stapel = true};
}

// The menu table, in the order of its rows.
std::vector<Zeile> Menuezeilen() {
  std::vector<Zeile> z = {
      {.name = "MenüKatasterKorein", .fenster = "QxarvoKoordinatenEditor", .dialogWert = Wert(3)},
      {.name = "MenüBearbeitenEditieren",
       .fenster = "QxarvoKoordinatenEditor",
       .dialogWert = Wert(1)},
      {.name = "MenüKatasterBerpunkt", .fenster = "QxBerichForm", .aufrufend = true},
      {.name = "MenüKatasterSchwerpunkt", .fenster = "QxPMittForm", .aufrufend = true, .tag = "S"},
      {.name = "MenüKatasterPMitt", .fenster = "QxPMittForm", .aufrufend = true, .tag = "L"},
      {.name = "MenüKatasterDMitt",
       .fenster = "QxDMittForm",
       .dialogWert = Wert(0),
       .aufrufend = true},
      {.name = "MenüKatasterPunktLöschen", .fenster = "QxPLoeschForm"},
      {.name = "MenüBearbeitenAusgleichendeGerade", .fenster = "QxAusgleichForm", .tag = "G"},
      {.name = "MenüBearbeitenAusgleichenderKreis", .fenster = "QxAusgleichForm", .tag = "K"},
  };
  for (int i = 0; i <= 5; ++i)
    z.push_back({.name = "MenüBearbeiten3D",
                 .index = i,
                 .fenster = "QxDreiDForm",
                 .stapel = true,
                 .dialogWert = Wert(i),
                 .versteckt = true});
  const std::vector<Zeile> weiter = {
      {.name = "MenüAnsichtGrafik", .index = 1, .art = Art::Grafik},
      {.name = "MenüAnsichtKoordinatendatei", .art = Art::Editor, .datei = kKor},
      {.name = "MenüAnsichtProtokolldatei", .art = Art::Editor, .datei = kProt},
      {.name = "MenüAnsichtStapeldatei", .art = Art::Editor, .datei = kSta},
      {.name = "MenüAnsichtTextPad",
       .index = 0,
       .art = Art::Editor,
       .versteckt = true,
       .datei = kProt},
      {.name = "MenüAnsichtTextPad",
       .index = 1,
       .art = Art::Editor,
       .versteckt = true,
       .datei = kSta},
      {.name = "MenüAnsichtTextPad",
       .index = 2,
       .art = Art::Editor,
       .versteckt = true,
       .datei = kKor},
      {.name = "MenüAnsichtTextPad",
       .index = 3,
       .art = Art::Editor,
       .versteckt = true,
       .datei = ""},
      Rechnen("MenüKatasterLinel", "QxLinelForm"),
      Rechnen("MenüKatasterPolel", "QxPolelForm"),
      Rechnen("MenüKatasterDis", "QxDisForm"),
      Rechnen("MenüKatasterOrtho", "QxOrthoForm"),
      Rechnen("MenüKatasterPolar", "QxPolarForm"),
      Rechnen("MenüKatasterK3p", "QxKmittForm"),
      Rechnen("MenüKatasterIntll", "QxIntllForm"),
      Rechnen("MenüKatasterIntbl", "QxIntblForm"),
      Rechnen("MenüKatasterIntbb", "QxIntbbForm"),
      Rechnen("MenüKatasterVorw", "QxVorwaertsschnittForm"),
      Rechnen("MenüKatasterRückw", "QxRueckwaertsschnittForm"),
      {.name = "MenüKatasterFStat",
       .fenster = "QxFStatForm",
       .stapel = true,
       .dialogWert = Wert("Manuell")},
      Rechnen("MenüKatasterPolygon", "QxPolygonForm"),
      Rechnen("MenüKatasterHelmert", "QxHelmertForm"),
      Rechnen("MenüKatasterArea", "QxAreaForm"),
      {.name = "MenüKatasterAusglGerade", .fenster = "QxAusgleichForm", .tag = "G"},
      {.name = "MenüKatasterAusglKreis", .fenster = "QxAusgleichForm", .tag = "K"},
      {.name = "MenüOptionenOptionen", .fenster = "QxOptionenform"},
      {.name = "MenüTestElastic", .art = Art::Nichts, .versteckt = true},
  };
  z.insert(z.end(), weiter.begin(), weiter.end());
  // A click on a menu title only opens its menu.
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 18})
    z.push_back({.name = "MenüMain",
                 .index = i,
                 .art = Art::Nichts,
                 .versteckt = i == 5 || i == 6 || i == 9 || i == 10});
  return z;
}

// The 26 tool-bar buttons, left to right.
std::vector<Zeile> Knopfzeilen() {
  auto wie = [](const char* name, const char* menue, int index = -1) {
    return Zeile{.name = name, .art = Art::WieMenue, .menue = menue, .menueIndex = index};
  };
  return {
      wie("ImageProgrammende", "MenüDateiBeenden"),
      wie("ImageDateiNeu", "MenüDateiNeu"),
      wie("ImageDateiLesen", "MenüDateiLesen", 0),
      wie("ImageDateiSpeichern", "MenüDateiSpeichern", 0),
      wie("ImageDateiDrucken", "MenüDateiDrucken", 0),
      {.name = "ImageDateiEditieren", .fenster = "QxarvoKoordinatenEditor", .dialogWert = Wert(1)},
      Rechnen("ImageVR2440", "QxLinelForm"),
      Rechnen("ImageVR0840", "QxPolelForm"),
      Rechnen("ImageVR2210", "QxDisForm"),
      Rechnen("ImageVR2200", "QxOrthoForm"),
      Rechnen("ImageVR1970", "QxPolarForm"),
      Rechnen("ImageVR0950", "QxKmittForm"),
      Rechnen("ImageVR0900", "QxIntllForm"),
      Rechnen("ImageVR0940", "QxIntblForm"),
      Rechnen("ImageVR2310", "QxIntbbForm"),
      Rechnen("ImageVWS", "QxVorwaertsschnittForm"),
      Rechnen("ImageRWS", "QxRueckwaertsschnittForm"),
      // No hand-over: a "Theo" left by the instrument window stays.
      Rechnen("ImageFStat", "QxFStatForm"),
      Rechnen("ImagePolygon", "QxPolygonForm"),
      Rechnen("ImageHelmert", "QxHelmertForm"),
      Rechnen("ImageVR6500", "QxAreaForm"),
      {.name = "ImageAusglGerade", .fenster = "QxAusgleichForm", .tag = "G"},
      {.name = "ImageAusglKreis", .fenster = "QxAusgleichForm", .tag = "K"},
      {.name = "ImageOptionen", .fenster = "QxOptionenform"},
      {.name = "ImageStop", .art = Art::Stop},
      {.name = "ImageGrafik", .art = Art::Grafik},
  };
}

class Befehlstabelle : public ::testing::Test {
 protected:
  void SetUp() override {
    b_ = &Frisch();
    h_ = &Starten();
    FormFensterGeschlossen();  // menus as with a coordinate file loaded
    AlleRegistrieren(std::make_index_sequence<std::size(kFensternamen)>());
    B() = {};
    TestGrafik::geladen = TestGrafik::entladen = 0;
    GrafikfensterDiensteSetzen({[]() -> ui::Form* { return ui::load<TestGrafik>().get(); },
                                [] {
                                  if (auto* g = ui::find<TestGrafik>()) {
                                    ++TestGrafik::entladen;
                                    g->unload();
                                  }
                                }});
    // One point number occurs twice: the double-point averaging opens.
    Kor().PunktAnhaengen("10", 100, 200, 0, "", {});
    Kor().PunktAnhaengen("10", 100.01, 200.02, 0, "", {});
    Kor().PunktAnhaengen("11", 110, 210, 0, "", {});
    Einstellungen().TextEditor = "/usr/bin/editor";
    ordner_ = testsupport::FrischerOrdner("befehlstabelle");
  }

  ui::Control& Steuerelement(const Zeile& z) {
    ui::Control* c = h_->control(z.name, z.index);
    if (!c) throw std::logic_error(std::string("kein Steuerelement ") + z.name);
    return *c;
  }

  // A click as the user makes it; an entry of a hidden menu cannot be
  // reached by the user, so its handler is run directly.
  void Klicken(const Zeile& z) {
    ui::Control& c = Steuerelement(z);
    if (z.versteckt) {
      EXPECT_FALSE(ui::user::click(c)) << z.name << " ist erreichbar";
      c.fireClick();
    } else {
      ASSERT_TRUE(ui::user::click(c)) << z.name << " nicht erreichbar";
    }
  }

  std::string Stapeldatei() {
    return (ordner_ / ("auftrag" + std::to_string(++nummer_) + ".sta")).string();
  }

  void Pruefen(const Zeile& z);
  void FensterPruefen(const Zeile& z);

  ui::HeadlessBackend* b_ = nullptr;
  QxarvoMDIForm* h_ = nullptr;
  std::filesystem::path ordner_;
  int nummer_ = 0;
};

void Befehlstabelle::FensterPruefen(const Zeile& z) {
  const Wert vorherWert("Theo");
  const std::string vorherAufrufend = "vorher";
  Dialog().DialogWert = vorherWert;
  Opt().AufrufendesFormular = vorherAufrufend;
  Stapel().Stapeldateiname.clear();
  const std::size_t anfragen = b_->fileRequests().size();

  // The batch preparation cancelled: nothing opens and nothing is handed over.
  if (z.stapel) {
    b_->cancelFile();
    Klicken(z);
    EXPECT_EQ(b_->fileRequests().size(), anfragen + 1);
    EXPECT_EQ(OffeneTestfenster(), 0);
    EXPECT_EQ(Dialog().DialogWert, vorherWert);
    EXPECT_EQ(Opt().AufrufendesFormular, vorherAufrufend);
    EXPECT_EQ(Stapel().Stapeldateiname, "");
    b_->answerFile({Stapeldatei()});
  }

  Klicken(z);
  EXPECT_TRUE(b_->scriptDone());
  EXPECT_EQ(b_->fileRequests().size(), anfragen + (z.stapel ? 2u : 0u));
  EXPECT_EQ(Stapel().Stapeldateiname.empty(), !z.stapel);
  ui::Form* f = Offen(z.fenster);
  ASSERT_NE(f, nullptr) << z.fenster;
  EXPECT_EQ(OffeneTestfenster(), 1);
  EXPECT_EQ(B().geladen[z.fenster], 1);
  EXPECT_TRUE(f->visible());
  EXPECT_EQ(ui::activeForm(), f);
  const Wert erwartet = z.dialogWert ? *z.dialogWert : vorherWert;
  EXPECT_EQ(Dialog().DialogWert, erwartet);
  // A mode is in place before the window's load handler reads it.
  EXPECT_EQ(B().wertBeimLaden[z.fenster], erwartet);
  EXPECT_EQ(Opt().AufrufendesFormular, z.aufrufend ? "QxarvoMDIForm" : vorherAufrufend);
  EXPECT_EQ(f->tag(), z.tag);

  // A second click brings the open window to the front; it is not loaded
  // again, and the batch file chosen stays.
  ui::activate(*h_);
  Klicken(z);
  EXPECT_EQ(B().geladen[z.fenster], 1);
  EXPECT_EQ(OffeneTestfenster(), 1);
  EXPECT_EQ(ui::activeForm(), f);
  EXPECT_EQ(b_->fileRequests().size(), anfragen + (z.stapel ? 2u : 0u));
  f->unload();
  B().geladen.clear();
}

void Befehlstabelle::Pruefen(const Zeile& z) {
  SCOPED_TRACE(std::string(z.name) + (z.index >= 0 ? "(" + std::to_string(z.index) + ")" : ""));
  const std::size_t programme = b_->startedPrograms().size();
  const std::size_t meldungen = b_->messages().size();
  const std::size_t anfragen = b_->fileRequests().size();
  switch (z.art) {
    case Art::Fenster:
      FensterPruefen(z);
      return;
    case Art::Editor: {
      Protokoll().ProtokollDateiname = kProt;
      Stapel().Stapeldateiname = kSta;
      Kor().KorDateiname = kKor;
      Klicken(z);
      ASSERT_EQ(b_->startedPrograms().size(), programme + 1);
      const auto& p = b_->startedPrograms().back();
      EXPECT_EQ(p.program, "/usr/bin/editor");
      const std::vector<std::string> args =
          *z.datei ? std::vector<std::string>{z.datei} : std::vector<std::string>{};
      EXPECT_EQ(p.args, args);
      EXPECT_EQ(p.window, ui::ProgramWindow::Maximized);
      Stapel().Stapeldateiname.clear();
      break;
    }
    case Art::Grafik: {
      // An open graphics window is closed and created afresh, then laid out
      // over the whole width.
      ui::load<TestGrafik>()->show();
      Grafik().GrafikfensterOffen = false;
      const int geladen = TestGrafik::geladen;
      Klicken(z);
      EXPECT_EQ(TestGrafik::entladen, 1);
      EXPECT_EQ(TestGrafik::geladen, geladen + 1);
      auto* g = ui::find<TestGrafik>();
      ASSERT_NE(g, nullptr);
      EXPECT_TRUE(g->visible());
      EXPECT_EQ(g->left(), 0);
      EXPECT_EQ(g->top(), 0);
      EXPECT_EQ(g->width(), h_->width() - 130);
      EXPECT_TRUE(Grafik().GrafikfensterOffen);
      g->unload();
      TestGrafik::entladen = 0;
      break;
    }
    case Art::Stop:
      // Nothing runs that the button could stop: it cannot be pressed. While
      // a coordinate file is read (the reader enables it) it sets the request.
      Opt().StopAnforderung.clear();
      EXPECT_FALSE(ui::user::click(Steuerelement(z)));
      EXPECT_EQ(Opt().StopAnforderung, "");
      StopBildZeigen(true);
      Klicken(z);
      EXPECT_EQ(Opt().StopAnforderung, "Stop");
      StopBildZeigen(false);
      Opt().StopAnforderung.clear();
      break;
    case Art::Nichts: {
      const Wert vorher("Theo");
      Dialog().DialogWert = vorher;
      Klicken(z);
      EXPECT_EQ(Dialog().DialogWert, vorher);
      EXPECT_EQ(ui::find<TestGrafik>(), nullptr);
      break;
    }
    case Art::WieMenue: {
      // The button runs the handler of its menu entry: a probe in its place.
      auto* m = dynamic_cast<ui::MenuItem*>(h_->control(z.menue, z.menueIndex));
      ASSERT_NE(m, nullptr) << z.menue;
      const auto eigener = m->onClick;
      int aufrufe = 0;
      m->onClick = [&aufrufe] { ++aufrufe; };
      Klicken(z);
      m->onClick = eigener;
      EXPECT_EQ(aufrufe, 1);
      break;
    }
  }
  // Nothing else happened: no window, program, message or file chooser.
  EXPECT_EQ(OffeneTestfenster(), 0);
  if (z.art != Art::Editor) {
    EXPECT_EQ(b_->startedPrograms().size(), programme);
  }
  EXPECT_EQ(b_->messages().size(), meldungen);
  EXPECT_EQ(b_->fileRequests().size(), anfragen);
}

}  // namespace

TEST_F(Befehlstabelle, JedeMenuezeile) {
  const auto zeilen = Menuezeilen();
  // Every menu row of the table, the Datei menu aside.
  EXPECT_EQ(zeilen.size(), 9u + 6u + 8u + 11u + 1u + 3u + 2u + 1u + 1u + 11u);
  for (const Zeile& z : zeilen) Pruefen(z);
  EXPECT_TRUE(b_->scriptDone());
  EXPECT_TRUE(b_->failures().empty());
}

TEST_F(Befehlstabelle, JederKnopf) {
  const auto zeilen = Knopfzeilen();
  ASSERT_EQ(zeilen.size(), 26u);
  // The rows cover every image button of the tool bar, each once.
  std::set<std::string> knoepfe, abgedeckt;
  for (const auto& c : h_->controls())
    if (c->kind() == ui::ControlKind::ImageButton) knoepfe.insert(c->name());
  for (const Zeile& z : zeilen) abgedeckt.insert(z.name);
  EXPECT_EQ(abgedeckt, knoepfe);
  for (const Zeile& z : zeilen) Pruefen(z);
  EXPECT_TRUE(b_->scriptDone());
  EXPECT_TRUE(b_->failures().empty());
}

TEST_F(Befehlstabelle, FreieStationierungTheoUndManuell) {
  // The instrument window leaves "Theo": the tool-bar button keeps it, the
  // menu entry replaces it by "Manuell"; both open the same window.
  Stapel().Stapeldateiname = Stapeldatei();  // batch file set: nothing asked
  Dialog().DialogWert = Wert("Theo");
  ASSERT_TRUE(ui::user::click(h_->ImageFStat));
  EXPECT_EQ(B().wertBeimLaden["QxFStatForm"], Wert("Theo"));
  Offen("QxFStatForm")->unload();
  ASSERT_TRUE(ui::user::click(h_->MenüKatasterFStat));
  EXPECT_EQ(B().wertBeimLaden["QxFStatForm"], Wert("Manuell"));
  EXPECT_EQ(B().geladen["QxFStatForm"], 2);
  EXPECT_TRUE(b_->fileRequests().empty());
}

TEST_F(Befehlstabelle, DreiWegeZuGeradeUndKreis) {
  struct Weg {
    ui::Control* c;
    const char* tag;
  };
  const Weg wege[] = {
      {&h_->MenüBearbeitenAusgleichendeGerade, "G"},
      {&h_->MenüKatasterAusglGerade, "G"},
      {&h_->ImageAusglGerade, "G"},
      {&h_->MenüBearbeitenAusgleichenderKreis, "K"},
      {&h_->MenüKatasterAusglKreis, "K"},
      {&h_->ImageAusglKreis, "K"},
  };
  int g = 0, k = 0;
  for (const Weg& w : wege) {
    // The window stays open: the Tag is handed over again each time.
    ASSERT_TRUE(ui::user::click(*w.c)) << w.c->name();
    ui::Form* f = Offen("QxAusgleichForm");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tag(), w.tag) << w.c->name();
    (std::string(w.tag) == "G" ? g : k)++;
  }
  EXPECT_EQ(g, 3);
  EXPECT_EQ(k, 3);
  EXPECT_EQ(B().geladen["QxAusgleichForm"], 1);
  EXPECT_TRUE(b_->fileRequests().empty());
}

TEST_F(Befehlstabelle, NichtRegistriertesFensterTutNichts) {
  // A command whose window is not registered asks nothing and opens nothing.
  BefehlFensterZuruecksetzen();
  ASSERT_TRUE(ui::user::click(h_->MenüKatasterPolar));
  ASSERT_TRUE(ui::user::click(h_->ImageOptionen));
  EXPECT_TRUE(b_->fileRequests().empty());
  EXPECT_EQ(OffeneTestfenster(), 0);
}

TEST_F(Befehlstabelle, TexteditorNichtGestartetNenntDieOption) {
  // The editor cannot be started (on a fresh machine the default opener is
  // missing): the message names the program and the option that sets it.
  Protokoll().ProtokollDateiname = kProt;
  b_->setStartSucceeds(false);
  b_->answerMessage(kMeldungOK, "Der Texteditor konnte nicht gestartet werden:");
  ASSERT_TRUE(ui::user::click(h_->MenüAnsichtProtokolldatei));
  ASSERT_FALSE(b_->messages().empty());
  const std::string& text = b_->messages().back().message.text;
  EXPECT_NE(text.find("/usr/bin/editor"), std::string::npos) << text;
  EXPECT_NE(text.find("Optionen > Dateinamen > Texteditor"), std::string::npos) << text;
  EXPECT_TRUE(b_->scriptDone());
}
