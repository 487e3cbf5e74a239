// Menu, tool-bar and status-bar states of the main window and the window
// placement beside it.
#include <gtest/gtest.h>

#include "HauptTestHilfe.h"
#include "graphics/Grafikmodul.h"
#include "shell/ProtokollfensterForm.h"

using namespace hauptteste;

namespace {

const char* const kRechenknoepfe[] = {
    "ImageVR2440",      "ImageVR0840",    "ImageVR2210",  "ImageVR2200", "ImageVR1970",
    "ImageVR0900",      "ImageVR0940",    "ImageVR2310",  "ImageVR0950", "ImageVR6500",
    "ImageVWS",         "ImageRWS",       "ImagePolygon", "ImageFStat",  "ImageHelmert",
    "ImageAusglGerade", "ImageAusglKreis"};

struct Erwartung {
  const char* name;
  int index;
  bool frei;
};

void MenuePruefen(QxarvoMDIForm& h, std::initializer_list<Erwartung> liste, const char* lage) {
  for (const auto& e : liste)
    EXPECT_EQ(Menue(h, e.name, e.index).enabled(), e.frei)
        << lage << ": " << e.name << "(" << e.index << ")";
}

// A stand-in for the graphics window.
class TestGrafik : public ui::Form {
 public:
  TestGrafik() : ui::Form("QxarvoGrafikform", ui::FormKind::MdiChild) {}
};
class TestRechnen : public ui::Form {
 public:
  TestRechnen() : ui::Form("QxPolarForm", ui::FormKind::MdiChild) {}
};

// Windows that hold the menu lock from their load to their unload, as the
// computation and maintenance windows do: free stationing and the
// averaging of measurements opened from it.
template <int N>
class Sperrend : public ui::Form {
 public:
  Sperrend() : ui::Form(N == 0 ? "QxFStatForm" : "QxMMittForm", ui::FormKind::MdiChild) {}
  void onLoad() override { FormFensterGeoeffnet(*this); }
  void onUnload() override { FormFensterGeschlossen(*this); }
};

// Menus and buttons locked (true) or as for a loaded file (false).
void GesperrtPruefen(QxarvoMDIForm& h, bool gesperrt, const char* lage) {
  for (int i : {2, 3, 4, 6, 7, 8})
    EXPECT_EQ(Menue(h, "MenüMain", i).enabled(), !gesperrt) << lage << " " << i;
  EXPECT_EQ(Menue(h, "MenüKatasterPolar").enabled(), !gesperrt) << lage;
  EXPECT_EQ(Menue(h, "MenüDateiLesen", 0).enabled(), !gesperrt) << lage;
  for (const char* b : {"ImageVR1970", "ImageOptionen", "ImageDateiLesen", "ImageProgrammende"})
    EXPECT_EQ(Bild(h, b).enabled(), !gesperrt) << lage << " " << b;
  EXPECT_EQ(h.Symbolleiste.enabled(), !gesperrt) << lage;
  EXPECT_EQ(FormMenuesGesperrt(), gesperrt) << lage;
}

}  // namespace

TEST(FormularZustand, SperreIstGezaehlt) {
  Frisch();
  auto& h = Starten();
  FormFensterGeschlossen();  // as with a file loaded
  GesperrtPruefen(h, false, "Datei geladen");

  auto a = ui::open<Sperrend<0>>();
  GesperrtPruefen(h, true, "A offen");
  // B opened from A and closed again: A still holds the lock.
  auto b = ui::open<Sperrend<1>>();
  GesperrtPruefen(h, true, "A und B offen");
  Opt().PunktuebernahmeAktiv = true;
  ASSERT_TRUE(ui::user::closeByFrame(*b));
  GesperrtPruefen(h, true, "B geschlossen, A offen");
  // A still waits for picked points.
  EXPECT_TRUE(Opt().PunktuebernahmeAktiv);
  // Neither the file commands' call after reading nor the end of a read
  // unlocks anything while A is open.
  FormFensterGeschlossen();
  FormMenuesFreigeben(true);
  GesperrtPruefen(h, true, "nach dem Lesen, A offen");
  // A closing is the last one: everything is unlocked.
  Opt().PunktuebernahmeAktiv = true;
  ASSERT_TRUE(ui::user::closeByFrame(*a));
  GesperrtPruefen(h, false, "alle geschlossen");
  EXPECT_FALSE(Opt().PunktuebernahmeAktiv);
}

TEST(FormularZustand, SperreJeFensterNurEinmal) {
  Frisch();
  auto& h = Starten();
  FormFensterGeschlossen();
  auto a = ui::open<Sperrend<0>>();
  // A second call of the same window does not count twice, and a window
  // that holds no lock gives nothing up.
  FormFensterGeoeffnet(*a);
  auto fremd = ui::load<TestRechnen>();
  FormFensterGeschlossen(*fremd);
  GesperrtPruefen(h, true, "A zweimal, fremdes geschlossen");
  ASSERT_TRUE(ui::user::closeByFrame(*a));
  GesperrtPruefen(h, false, "A geschlossen");
  // The reset of the form state forgets every hold.
  FormFensterGeoeffnet(*fremd);
  FormularZuruecksetzen();
  EXPECT_FALSE(FormMenuesGesperrt());
}

TEST(FormularZustand, GrundzustandNachDemStart) {
  Frisch();
  auto& h = Starten();
  // Menu bar: Datei, Bearbeiten, Ansicht, Berechnungen (the three disabled),
  // Konverter, Optionen, "?"; Extras, Funkt., Info, Test hidden.
  struct Titel {
    int index;
    bool sichtbar, frei;
  };
  for (const Titel& t :
       {Titel{1, true, true}, Titel{2, true, false}, Titel{3, true, false}, Titel{4, true, false},
        Titel{5, false, true}, Titel{6, false, true}, Titel{7, true, true}, Titel{8, true, true},
        Titel{9, false, false}, Titel{10, false, false}, Titel{18, true, true}}) {
    EXPECT_EQ(Menue(h, "MenüMain", t.index).visible(), t.sichtbar) << t.index;
    EXPECT_EQ(Menue(h, "MenüMain", t.index).enabled(), t.frei) << t.index;
  }
  MenuePruefen(h,
               {{"MenüDateiNeu", -1, true},
                {"MenüDateiLesen", 0, true},
                {"MenüDateiLesen", 1, true},
                {"MenüDateiBeenden", -1, true},
                {"MenüDateiHinzuLesen", -1, false},
                {"MenüDateiSpeichern", 0, false},
                {"MenüDateiStapel", -1, false},
                {"MenüDateiProtokoll", -1, false},
                {"MenüDateiDrucken", 0, false},
                {"MenüDateiSchließen", -1, false},
                {"MenüKatasterPolar", -1, false},
                {"MenüKatasterKorein", -1, false}},
               "ohne Datei");
  EXPECT_FALSE(Menue(h, "MenüDateiImportierenMain").visible());
  EXPECT_FALSE(Menue(h, "MenüDateiExportierenMain").visible());
  EXPECT_FALSE(Menue(h, "MenüDateiCondorLesen", 0).visible());
  for (const char* b : kRechenknoepfe) EXPECT_FALSE(Bild(h, b).enabled()) << b;
  for (const char* b : {"ImageDateiSpeichern", "ImageDateiDrucken", "ImageDateiEditieren"})
    EXPECT_FALSE(Bild(h, b).enabled()) << b;
  // Buttons no procedure touches keep their state; the tool bar is enabled.
  // The Stop button is usable only while a coordinate file is read.
  for (const char* b :
       {"ImageProgrammende", "ImageDateiNeu", "ImageDateiLesen", "ImageOptionen", "ImageGrafik"})
    EXPECT_TRUE(Bild(h, b).enabled()) << b;
  EXPECT_FALSE(Bild(h, "ImageStop").enabled());
  EXPECT_TRUE(h.Symbolleiste.enabled());
  EXPECT_EQ(Formular().TextfensterArt, 1);
  // The user reaches "?" but not the disabled Berechnungen.
  EXPECT_FALSE(ui::user::click(Menue(h, "MenüKatasterPolar")));
  EXPECT_FALSE(ui::user::click(Bild(h, "ImageVR1970")));
}

TEST(FormularZustand, FensterOffenUndGeschlossen) {
  Frisch();
  auto& h = Starten();
  Opt().PunktuebernahmeAktiv = true;
  auto fenster = ui::load<TestRechnen>();
  FormFensterGeoeffnet(*fenster);
  // "&Extras" ends enabled (the point commands enable it) but hidden.
  for (int i : {2, 3, 4, 6, 7, 8}) EXPECT_FALSE(Menue(h, "MenüMain", i).enabled()) << i;
  EXPECT_TRUE(Menue(h, "MenüMain", 5).enabled());
  EXPECT_FALSE(Menue(h, "MenüMain", 5).visible());
  EXPECT_TRUE(Menue(h, "MenüMain", 18).enabled());
  MenuePruefen(h,
               {{"MenüDateiNeu", -1, false},
                {"MenüDateiLesen", 0, false},
                {"MenüDateiSpeichern", 0, true},
                {"MenüDateiSpeichernUnter", -1, true},
                {"MenüDateiStapel", -1, false},
                {"MenüDateiSchließen", -1, false},
                {"MenüDateiBeenden", -1, false}},
               "Fenster offen");
  for (const auto& c : h.controls()) {
    if (c->kind() == ui::ControlKind::ImageButton && c->name() != "ImageDateiNeu" &&
        c->name() != "ImageStop" && c->name() != "ImageGrafik") {
      EXPECT_FALSE(c->enabled()) << c->name();
    }
  }
  EXPECT_FALSE(h.Symbolleiste.enabled());
  // Even the buttons no procedure touches cannot be pressed: the tool bar is off.
  EXPECT_FALSE(ui::user::click(Bild(h, "ImageGrafik")));

  FormFensterGeschlossen(*fenster);
  for (int i = 2; i <= 8; ++i) EXPECT_TRUE(Menue(h, "MenüMain", i).enabled()) << i;
  EXPECT_FALSE(Menue(h, "MenüMain", 5).visible());
  // Closing re-enables closing the file and the point commands, even with an
  // empty point store.
  ASSERT_EQ(Kor().KorAnzahl(), 0);
  MenuePruefen(h,
               {{"MenüDateiSchließen", -1, true},
                {"MenüDateiNeu", -1, true},
                {"MenüDateiHinzuLesen", -1, true},
                {"MenüKatasterPolar", -1, true},
                {"MenüKatasterPunktLöschen", -1, true}},
               "geschlossen");
  for (const char* b : kRechenknoepfe) EXPECT_TRUE(Bild(h, b).enabled()) << b;
  EXPECT_TRUE(h.Symbolleiste.enabled());
  EXPECT_FALSE(Opt().PunktuebernahmeAktiv);
  // Entries that follow only their menu title are never disabled one by one.
  EXPECT_TRUE(Menue(h, "MenüKatasterPolygon").enabled());
  EXPECT_TRUE(Menue(h, "MenüKatasterVorw").enabled());
}

TEST(FormularZustand, MenuesSperrenUndHauptknoepfe) {
  Frisch();
  auto& h = Starten();
  FormMenuesSperren();
  for (int i : {1, 2, 3}) EXPECT_FALSE(Menue(h, "MenüMain", i).enabled()) << i;
  EXPECT_FALSE(h.Symbolleiste.enabled());
  EXPECT_FALSE(Menue(h, "MenüMain", 5).visible());
  // The coordinate-file reader locks three buttons through the store's seam.
  FormMenuesFreigeben(false);
  for (const char* b : {"ImageProgrammende", "ImageDateiLesen", "ImageOptionen"})
    EXPECT_FALSE(Bild(h, b).enabled()) << b;
  FormMenuesFreigeben(true);
  for (const char* b : {"ImageProgrammende", "ImageDateiLesen", "ImageOptionen"})
    EXPECT_TRUE(Bild(h, b).enabled()) << b;
  // The Stop button while a file is read: visible and usable, then disabled.
  Bild(h, "ImageStop").setVisible(false);
  StopBildZeigen(true);
  EXPECT_TRUE(Bild(h, "ImageStop").visible());
  EXPECT_TRUE(Bild(h, "ImageStop").enabled());
  StopBildZeigen(false);
  EXPECT_FALSE(Bild(h, "ImageStop").enabled());
}

TEST(FormularPlatzierung, RechenfensterProtokollUndGrafikNebeneinander) {
  Frisch();
  auto& h = Starten();
  GrafikfensterDiensteSetzen({[]() -> ui::Form* { return ui::load<TestGrafik>().get(); },
                              [] {
                                if (auto* g = ui::find<TestGrafik>()) g->unload();
                              }});
  h.move(0, 0, 12000, 9000);
  ASSERT_EQ(h.Symbolleiste.height(), 400);
  ASSERT_EQ(h.StatusBar.height(), 315);
  auto w = ui::load<TestRechnen>();
  w->setWindowState(ui::WindowState::Maximized);
  FormPositionSetzen(*w);
  EXPECT_EQ(w->windowState(), ui::WindowState::Normal);
  EXPECT_EQ(w->left(), 0);
  EXPECT_EQ(w->top(), 0);
  EXPECT_EQ(w->width(), 6000);
  EXPECT_EQ(w->height(), 9000 - 400 - 315 - 750);
  EXPECT_EQ(Opt().AufrufendesFormular, "QxPolarForm");
  EXPECT_TRUE(Opt().PunktuebernahmeAktiv);

  FormProtokollfensterAnordnen(w->left(), w->top(), w->width(), w->height());
  auto* log = ui::find<QxProtokollfensterForm>();
  ASSERT_NE(log, nullptr);
  EXPECT_TRUE(log->visible());
  EXPECT_EQ(log->left(), 6000);
  EXPECT_EQ(log->width(), 5870);
  EXPECT_EQ(log->height(), 7535);
  EXPECT_EQ(Formular().FensterRechteck, (std::array<double, 4>{0, 6000, 5870, 7535}));

  double hoehe = 123;
  FormGrafikfensterAnordnen(w->left(), w->top(), w->width(), hoehe);
  EXPECT_EQ(hoehe, 7535);
  auto* g = ui::find<TestGrafik>();
  ASSERT_NE(g, nullptr);
  EXPECT_TRUE(g->visible());
  EXPECT_EQ(Formular().FensterRechteck, (std::array<double, 4>{0, 6000, 5870, 7535}));

  // Hidden bars: the computation window uses their room; the graphics window
  // subtracts both all the same.
  h.Symbolleiste.setVisible(false);
  h.StatusBar.setVisible(false);
  FormPositionSetzen(*w);
  EXPECT_EQ(w->height(), 9000 - 750);
  hoehe = 0;
  FormGrafikfensterAnordnen(0, 0, 0, hoehe);
  EXPECT_EQ(hoehe, 7535);

  // After the VGA emulation: four fifths of the width for the window.
  Mdi().MDIAktiviert = 0;
  FormPositionSetzen(*w);
  EXPECT_EQ(w->width(), 9600);
  FormProtokollfensterAnordnen(w->left(), w->top(), w->width(), w->height());
  EXPECT_EQ(log->width(), 12000 / 5 - 130);

  // Full view of the graphics window, restored from maximised first.
  g->setWindowState(ui::WindowState::Maximized);
  FormGrafikVollbild();
  EXPECT_EQ(g->windowState(), ui::WindowState::Normal);
  EXPECT_EQ(g->left(), 0);
  EXPECT_EQ(g->width(), 12000 - 130);
  EXPECT_TRUE(Grafik().GrafikfensterOffen);
  FormProtokollfensterVerbergen();
  EXPECT_FALSE(log->visible());
  EXPECT_TRUE(log->isLoaded());
}
