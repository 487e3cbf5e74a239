// The graphics window worked as a surveyor works it: opening, resizing,
// scroll bars, zoom and shift, the rubber box, pointer coordinates, the
// design elements, the keys and the DXF buttons.
#include <cmath>

#include "GrafikTestHilfe.h"
#include "TestSupport.h"
#include "graphics/DxfModul.h"
#include "graphics/QxarvoGrafikform.h"
#include "store/Bibliotheksmodul.h"
#include "store/DateiDienste.h"
#include "ui/Events.h"
#include "ui/Headless.h"
#include "ui/User.h"

using namespace grafiktest;

namespace {

// Picture of the window as designed: client 8880 x 9240 less the tool column
// (555), the status strip (510) and the scroll bars (255).
constexpr double kSW = 8070, kSH = 8475;

class Grafikfenster : public GrafikTest {
 protected:
  void SetUp() override {
    GrafikTest::SetUp();
    h_ = &ui::installHeadless();
    GrafikfensterHilfenSetzen({});
    // Four store points around a 100 m square.
    Punkt("1", 0, 0);
    Punkt("2", 100, 0);
    Punkt("3", 100, 100);
    Punkt("4", 0, 100);
  }
  void TearDown() override {
    ui::unloadAll();
    GrafikTest::TearDown();
  }
  QxarvoGrafikform& Oeffnen() {
    f_ = ui::open<QxarvoGrafikform>();
    return *f_;
  }
  // A click (left button released) at a map position.
  void KlickAuf(double r, double h, int knopf = ui::kLeftButton) {
    const double x = GrafikBildX(r), y = GrafikBildY(h);
    ui::user::mouseMove(f_->GrafBild, 0, 0, x, y);
    ui::user::mouseUp(f_->GrafBild, knopf, 0, x, y);
  }
  static void Zustand(double& l, double& u, double& b, double& h, double& m) {
    const auto& g = Grafik();
    l = g.GrafikLinks, u = g.GrafikUnten, b = g.GrafikBreite, h = g.GrafikHoehe,
    m = g.GrafikMassstab;
  }
  ui::HeadlessBackend* h_ = nullptr;
  std::shared_ptr<QxarvoGrafikform> f_;
};

TEST_F(Grafikfenster, ErsteAktivierungSchaltetEinUndPasstEin) {
  auto& f = Oeffnen();
  EXPECT_EQ(f.caption(), "Quorvane Grafik");
  EXPECT_TRUE(Grafik().GrafikAktiv);
  EXPECT_EQ(f.GrafBild.width(), kSW);
  EXPECT_EQ(f.GrafBild.height(), kSH);
  EXPECT_DOUBLE_EQ(Grafik().GrafikLinks, -20);
  EXPECT_DOUBLE_EQ(Grafik().GrafikUnten, -20);
  EXPECT_DOUBLE_EQ(Grafik().GrafikMassstab, kSW / 140);
  EXPECT_EQ(f.GemerkterLinks, -20);
  EXPECT_EQ(f.GrafikHScroll.value(), 0);
  EXPECT_EQ(f.GrafikVScroll.orientation(), ui::ScrollBar::Orientation::Vertical);
  EXPECT_EQ(f.GrafikHScroll.min(), -100);
  EXPECT_EQ(f.GrafikHScroll.largeChange(), 25);
  EXPECT_EQ(f.GrafikHScroll.smallChange(), 10);
  // Each store point: its mark and its number.
  int texte = 0;
  for (const auto& op : f.GrafBild.ops()) texte += op.kind == ui::Picture::Op::Kind::Text;
  EXPECT_EQ(texte, 4);
  // The 19 buttons of the tool column with their tool tips.
  int knoepfe = 0;
  for (const auto& c : f.controls()) knoepfe += c->kind() == ui::ControlKind::ImageButton;
  EXPECT_EQ(knoepfe, 19);
  EXPECT_EQ(f.GrafikZoomAnpaß.toolTip(), "Ausschnitt neu einpassen");
  EXPECT_EQ(f.GrafDesign(3).toolTip(), "Bogen durch drei Punkte erzeugen");
  EXPECT_EQ(f.GrafDXFSpeichern.toolTip(), "Linien und Bögen in DXF-Datei speichern");
}

TEST_F(Grafikfenster, RollbalkenVerschiebenUmProzente) {
  auto& f = Oeffnen();
  double l, u, b, h, m;
  Zustand(l, u, b, h, m);
  ui::user::scroll(f.GrafikHScroll, 100);
  EXPECT_DOUBLE_EQ(Grafik().GrafikLinks, l + b);  // one width east
  ui::user::scroll(f.GrafikHScroll, 0);
  EXPECT_DOUBLE_EQ(Grafik().GrafikLinks, l);
  ui::user::scroll(f.GrafikVScroll, 25);
  EXPECT_DOUBLE_EQ(Grafik().GrafikUnten, u - h / 4);  // a quarter height south
  EXPECT_DOUBLE_EQ(Grafik().GrafikMassstab, m);
}

TEST_F(Grafikfenster, ZoomHinUndZurueck) {
  auto& f = Oeffnen();
  double l, u, b, h, m;
  Zustand(l, u, b, h, m);
  ui::user::click(f.GrafZoomin);
  EXPECT_NEAR(Grafik().GrafikMassstab, 2 * m, 1e-9);
  EXPECT_NEAR(Grafik().GrafikLinks, l + kSW / (4 * m), 1e-9);
  EXPECT_NEAR(Grafik().GrafikUnten, u + kSH / (4 * m), 1e-9);
  ui::user::click(f.GrafZoomout);
  EXPECT_NEAR(Grafik().GrafikLinks, l, 1e-9);
  EXPECT_NEAR(Grafik().GrafikUnten, u, 1e-9);
  EXPECT_NEAR(Grafik().GrafikMassstab, m, 1e-9);
  EXPECT_NEAR(Grafik().GrafikBreite, kSW / m, 1e-9);
  EXPECT_NEAR(Grafik().GrafikHoehe, kSH / m, 1e-9);
}

TEST_F(Grafikfenster, VerschiebenInSechsteln) {
  auto& f = Oeffnen();
  double l, u, b, h, m;
  Zustand(l, u, b, h, m);
  ui::user::scroll(f.GrafikHScroll, 50);
  for (int i = 0; i < 6; ++i) ui::user::click(f.GrafZoomrechts);
  EXPECT_NEAR(Grafik().GrafikLinks, l + b / 2 + b, 1e-9);
  EXPECT_NEAR(Grafik().GrafikMassstab, m, 1e-9);
  EXPECT_EQ(f.GrafikHScroll.value(), 0);  // the bars follow the new area
  ui::user::click(f.GrafZoomoben);
  EXPECT_NEAR(Grafik().GrafikUnten, u + h / 6, 1e-9);
  ui::user::click(f.GrafZoomunten);
  ui::user::click(f.GrafZoomunten);
  EXPECT_NEAR(Grafik().GrafikUnten, u - h / 6, 1e-9);
  ui::user::click(f.GrafZoomlinks);
  EXPECT_NEAR(Grafik().GrafikLinks, l + b / 2 + b - b / 6, 1e-9);
  // Fit: back to the points.
  ui::user::click(f.GrafikZoomAnpaß);
  EXPECT_DOUBLE_EQ(Grafik().GrafikLinks, l);
  EXPECT_DOUBLE_EQ(Grafik().GrafikUnten, u);
}

TEST_F(Grafikfenster, Gummibox) {
  auto& f = Oeffnen();
  double l, u, b, h, m;
  Zustand(l, u, b, h, m);
  const std::size_t vorher = f.GrafBild.ops().size();
  ui::user::click(f.GrafikGummibox);
  EXPECT_TRUE(f.GummiboxBereit);
  EXPECT_TRUE(f.Fadenkreuz());
  ui::user::mouseUp(f.GrafBild, ui::kLeftButton, 0, 1000, 1000);
  EXPECT_TRUE(f.GummiboxAktiv);
  ui::user::mouseMove(f.GrafBild, ui::kLeftButton, 0, 5035, 2000);
  // The box keeps the picture's proportions: its height follows the width.
  EXPECT_DOUBLE_EQ(f.BoxEckeY, 1000 + kSH / kSW * 4035);
  EXPECT_EQ(f.GrafBild.ops().size(), vorher);  // never in the kept picture
  // The fields show the moving corner.
  double r = 0, hh = 0;
  GrafikBildpunktUmrechnen(5035, f.BoxEckeY, r, hh);
  EXPECT_EQ(f.GrafikRW.text(), BibFormatZahl(Wert(r), 8, 3));
  ui::user::mouseUp(f.GrafBild, ui::kLeftButton, 0, 5035, 2000);
  EXPECT_FALSE(f.GummiboxAktiv);
  EXPECT_FALSE(f.Fadenkreuz());
  EXPECT_NEAR(Grafik().GrafikMassstab, 2 * m, 1e-9);
  EXPECT_NEAR(Grafik().GrafikLinks, l + 1000 / m, 1e-9);
  const double unten = Grafik().GrafikUnten;
  EXPECT_NEAR(unten, u + (kSH - 1000 - kSH / kSW * 4035) / m, 1e-9);

  // The same box dragged from the opposite corner gives the same area.
  ui::user::click(f.GrafikZoomAnpaß);
  ui::user::click(f.GrafikGummibox);
  const double yUnten = 1000 + kSH / kSW * 4035;
  ui::user::mouseUp(f.GrafBild, ui::kLeftButton, 0, 5035, yUnten);
  ui::user::mouseMove(f.GrafBild, ui::kLeftButton, 0, 1000, 500);
  ui::user::mouseUp(f.GrafBild, ui::kLeftButton, 0, 1000, 500);
  EXPECT_NEAR(Grafik().GrafikMassstab, 2 * m, 1e-9);
  EXPECT_NEAR(Grafik().GrafikLinks, l + 1000 / m, 1e-9);
  EXPECT_NEAR(Grafik().GrafikUnten, unten, 1e-9);
}

TEST_F(Grafikfenster, FlacheOderAbgebrocheneBoxLaesstDenAusschnitt) {
  auto& f = Oeffnen();
  double l, u, b, h, m;
  Zustand(l, u, b, h, m);
  // Straight down: no width, so no height.
  ui::user::click(f.GrafikGummibox);
  ui::user::mouseUp(f.GrafBild, ui::kLeftButton, 0, 1000, 1000);
  ui::user::mouseMove(f.GrafBild, ui::kLeftButton, 0, 1000, 4000);
  EXPECT_EQ(f.BoxEckeY, 1000);
  ui::user::mouseUp(f.GrafBild, ui::kLeftButton, 0, 1000, 4000);
  EXPECT_EQ(Grafik().GrafikLinks, l);
  EXPECT_EQ(Grafik().GrafikMassstab, m);
  // Smaller than 100 twips.
  ui::user::click(f.GrafikGummibox);
  ui::user::mouseUp(f.GrafBild, ui::kLeftButton, 0, 1000, 1000);
  ui::user::mouseMove(f.GrafBild, ui::kLeftButton, 0, 1090, 1200);
  ui::user::mouseUp(f.GrafBild, ui::kLeftButton, 0, 1090, 1200);
  EXPECT_EQ(Grafik().GrafikMassstab, m);
  // Esc in the picture cancels a box being dragged.
  ui::user::click(f.GrafikGummibox);
  ui::user::mouseUp(f.GrafBild, ui::kLeftButton, 0, 1000, 1000);
  ui::user::mouseMove(f.GrafBild, ui::kLeftButton, 0, 5000, 5000);
  ui::user::key(f.GrafBild, ui::key::Escape);
  EXPECT_FALSE(f.GummiboxAktiv);
  EXPECT_FALSE(f.GummiboxBereit);
  EXPECT_TRUE(f.isLoaded());
  ui::user::mouseUp(f.GrafBild, ui::kLeftButton, 0, 5000, 5000);
  EXPECT_EQ(Grafik().GrafikMassstab, m);
}

// An armed box stays armed through zoom and design buttons; the next left
// release starts it instead of a design step.
TEST_F(Grafikfenster, ScharfeBoxHatVorrang) {
  auto& f = Oeffnen();
  ui::user::click(f.GrafikGummibox);
  ui::user::click(f.GrafDesign(0));
  EXPECT_EQ(f.Designzustand, kDesignLinieStart);
  ui::user::click(f.GrafZoomneu);
  EXPECT_TRUE(f.GummiboxBereit);
  ui::user::click(f.GrafDesign(0));
  KlickAuf(0, 0);
  EXPECT_TRUE(f.GummiboxAktiv);
  EXPECT_EQ(f.Designzustand, kDesignLinieStart);
}

TEST_F(Grafikfenster, ZeigerkoordinatenOhneVersatz) {
  auto& f = Oeffnen();
  ui::user::mouseMove(f.GrafBild, 0, 0, GrafikBildX(100), GrafikBildY(100));
  EXPECT_EQ(f.GrafikRW.text(), "     100.000");
  EXPECT_EQ(f.GrafikHW.text(), "     100.000");
  Opt().Nachkommastellen = 1;
  ui::user::mouseMove(f.GrafBild, 0, 0, GrafikBildX(12.25), GrafikBildY(-7.5));
  EXPECT_EQ(f.GrafikRW.text(), "      12.3");
  EXPECT_EQ(f.GrafikHW.text(), "      -7.5");
}

TEST_F(Grafikfenster, Designzustaende) {
  auto& f = Oeffnen();
  struct Fall {
    int index, zustand;
    const char* hinweis;
  } faelle[] = {
      {0, 1, "Startpunkt der Linie identifizieren !"},
      {1, 8, "Startpunkt Bogen identifizieren !"},
      {2, -1, "Zu löschende Linie / Bogen identifizieren !"},
      {3, 5, "Startpunkt Bogen identifizieren !"},
      {4, 3, "Startpunkt Polygon identifizieren !"},
      {5, 11, "Startpunkt der Linie identifizieren !"},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.index);
    ui::user::click(f.GrafDesign(c.index));
    EXPECT_EQ(f.Designzustand, c.zustand);
    EXPECT_EQ(GrafikHinweisText(), c.hinweis);
  }
  // Esc ends the step; the right button on the picture or on the window's
  // background as well.
  ui::user::key(f.GrafBild, ui::key::Escape);
  EXPECT_EQ(f.Designzustand, 0);
  EXPECT_EQ(GrafikHinweisText(), "");
  EXPECT_TRUE(f.isLoaded());
  ui::user::click(f.GrafDesign(0));
  KlickAuf(50, 50, ui::kRightButton);
  EXPECT_EQ(f.Designzustand, 0);
  ui::user::click(f.GrafDesign(0));
  ui::user::formMouseDown(f, ui::kRightButton, 0, 8500, 9000);
  EXPECT_EQ(f.Designzustand, 0);
  // Every zoom button drops a step.
  ui::user::click(f.GrafDesign(4));
  ui::user::click(f.GrafZoomin);
  EXPECT_EQ(f.Designzustand, 0);
  // Esc without a step and without a waiting window closes the window.
  ui::user::key(f.GrafBild, ui::key::Escape);
  EXPECT_FALSE(f.isLoaded());
  EXPECT_FALSE(Grafik().GrafikAktiv);
  EXPECT_FALSE(Grafik().GrafikfensterOffen);
}

TEST_F(Grafikfenster, LinieDurchZweiPunkte) {
  auto& f = Oeffnen();
  ui::user::click(f.GrafDesign(0));
  const std::size_t vorher = f.GrafBild.ops().size();
  KlickAuf(0.5, 0.5);
  EXPECT_EQ(f.Designzustand, 2);
  EXPECT_EQ(GrafikHinweisText(), "Endpunkt der Linie identifizieren !");
  // The start point marked red: its label redrawn in place, not a second one.
  EXPECT_EQ(f.GrafBild.ops().size(), vorher);
  int nummern = 0;
  for (const auto& op : f.GrafBild.ops())
    if (op.text == "1") {
      ++nummern;
      EXPECT_EQ(op.colour, kGrafikRot);
    }
  EXPECT_EQ(nummern, 1);
  // A click beside every point keeps the step waiting.
  KlickAuf(50, 50);
  EXPECT_EQ(f.Designzustand, 2);
  EXPECT_EQ(GrafikLinienAnzahl(), 0);
  KlickAuf(100.3, 99.8);
  EXPECT_EQ(f.Designzustand, 0);
  EXPECT_EQ(GrafikHinweisText(), "");
  ASSERT_EQ(GrafikLinienAnzahl(), 1);
  EXPECT_EQ(Grafik().GrafikLinienliste[0], (GrafikLinie{0, 0, 0, 100, 100, 0, 0}));
}

TEST_F(Grafikfenster, PolygonBisEsc) {
  auto& f = Oeffnen();
  ui::user::click(f.GrafDesign(4));
  KlickAuf(0, 0);
  KlickAuf(100, 0);
  EXPECT_EQ(f.Designzustand, 4);
  KlickAuf(100, 100);
  EXPECT_EQ(f.Designzustand, 4);
  EXPECT_EQ(GrafikHinweisText(), "Weiteren Polygonpunkt identifizieren !");
  ui::user::key(f.GrafBild, ui::key::Escape);
  EXPECT_EQ(f.Designzustand, 0);
  const auto& l = Grafik().GrafikLinienliste;
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0], (GrafikLinie{0, 0, 0, 100, 0, 0, 0}));
  EXPECT_EQ(l[1], (GrafikLinie{1, 100, 0, 100, 100, 0, 0}));
  // Only the first point was marked red; it is black again.
  EXPECT_EQ(f.DesignStartMarke.Punktnummer, "1");
  EXPECT_EQ(f.DesignStartMarke.Farbe, kGrafikSchwarz);
}

TEST_F(Grafikfenster, FreihandlinieNimmtDiePosition) {
  auto& f = Oeffnen();
  ui::user::click(f.GrafDesign(5));
  KlickAuf(30, 40);
  KlickAuf(60, 70);
  ASSERT_EQ(GrafikLinienAnzahl(), 1);
  const GrafikLinie& l = Grafik().GrafikLinienliste[0];
  EXPECT_NEAR(l.X1, 30, 1e-9);
  EXPECT_NEAR(l.Y2, 70, 1e-9);
  EXPECT_EQ(f.Designzustand, 0);
}

// The arc through three points always passes the middle point, whichever
// way round the points were taken.
TEST_F(Grafikfenster, BogenDurchDreiPunkteEnthaeltDenMittleren) {
  Punkt("11", 100, 50);  // east of (50, 50)
  Punkt("12", 50, 100);  // north
  Punkt("13", 0, 50);    // west
  auto& f = Oeffnen();
  struct Fall {
    double r[3], h[3];
  } faelle[] = {
      {{100, 50, 0}, {50, 100, 50}},  // counter-clockwise
      {{0, 50, 100}, {50, 100, 50}},  // clockwise
  };
  for (const Fall& c : faelle) {
    GrafikZuruecksetzen();
    Grafik().GrafikAktiv = true;
    ui::user::click(f.GrafikZoomAnpaß);
    ui::user::click(f.GrafDesign(3));
    for (int i = 0; i < 3; ++i) KlickAuf(c.r[i], c.h[i]);
    EXPECT_EQ(f.Designzustand, 0);
    ASSERT_EQ(GrafikBogenAnzahl(), 1);
    const GrafikBogen& b = Grafik().GrafikBogenliste[0];
    EXPECT_NEAR(b.MitteX, 50, 1e-9);
    EXPECT_NEAR(b.MitteY, 50, 1e-9);
    EXPECT_NEAR(b.Radius, 50, 1e-9);
    EXPECT_NEAR(b.Startwinkel, 0, 1e-9);
    EXPECT_NEAR(b.Endwinkel, 180, 1e-9);
  }
  // Three points on a line make no arc; the step waits for another end.
  GrafikZuruecksetzen();
  Grafik().GrafikAktiv = true;
  ui::user::click(f.GrafikZoomAnpaß);
  ui::user::click(f.GrafDesign(1));
  KlickAuf(0, 0);
  KlickAuf(50, 0);
  KlickAuf(100, 0);
  EXPECT_EQ(f.Designzustand, kDesignFreibogenEnde);
  EXPECT_EQ(GrafikBogenAnzahl(), 0);
  KlickAuf(50, 30);
  EXPECT_EQ(GrafikBogenAnzahl(), 1);
}

TEST_F(Grafikfenster, LoeschenTrifftLinieUndBogen) {
  auto& f = Oeffnen();
  GrafikLinieAnlegen(0, 50, 100, 50, 0, 0);
  GrafikLinieAnlegen(0, 0, 0, 100, 0, 0);
  GrafikBogenAnlegen(50, 60, 10, 180, 360, 0, 0);  // passes (50, 50)
  ui::user::click(f.GrafDesign(2));
  KlickAuf(50, 50.5);
  EXPECT_EQ(f.Designzustand, -1);
  ASSERT_EQ(GrafikLinienAnzahl(), 1);
  EXPECT_EQ(Grafik().GrafikLinienliste[0].X2, 0);
  EXPECT_EQ(GrafikBogenAnzahl(), 0);
  EXPECT_EQ(f.DesignLinie.Handle, -1);
  // Nothing within the radius: nothing happens.
  KlickAuf(70, 80);
  EXPECT_EQ(GrafikLinienAnzahl(), 1);
}

TEST_F(Grafikfenster, VergroessernBehaeltDieLinkeUntereEcke) {
  auto& f = Oeffnen();
  double l, u, b, h, m;
  Zustand(l, u, b, h, m);
  // Narrower by 1000 twips: the width decides.
  ui::user::resize(f, f.width() - 1000, f.height());
  EXPECT_EQ(f.GrafBild.width(), kSW - 1000);
  EXPECT_NEAR(Grafik().GrafikMassstab, (kSW - 1000) / b, 1e-9);
  EXPECT_EQ(Grafik().GrafikLinks, l);
  EXPECT_EQ(Grafik().GrafikUnten, u);
  EXPECT_NEAR(Grafik().GrafikBreite, b, 1e-9);
  // Higher: more map at the top, the scale stays.
  const double m2 = Grafik().GrafikMassstab;
  ui::user::resize(f, f.width(), f.height() + 2000);
  EXPECT_EQ(f.GrafBild.height(), kSH + 2000);
  EXPECT_NEAR(Grafik().GrafikMassstab, m2, 1e-9);
  EXPECT_NEAR(Grafik().GrafikHoehe, (kSH + 2000) / m2, 1e-9);
  // Too small for a picture: nothing changes.
  ui::user::resize(f, 600, 900);
  EXPECT_NEAR(Grafik().GrafikMassstab, m2, 1e-9);
}

TEST_F(Grafikfenster, SchliessenUndWiederOeffnenPasstNeuEin) {
  auto& f = Oeffnen();
  Grafik().GrafikfensterOffen = true;
  ui::user::click(f.GrafZoomin);
  ui::user::closeByFrame(f);
  EXPECT_FALSE(Grafik().GrafikAktiv);
  EXPECT_FALSE(Grafik().GrafikfensterOffen);
  EXPECT_EQ(grafik::AktuelleZeichenflaeche(), nullptr);
  // Registered while closed: drawn after reopening.
  GrafikLinie l;
  GrafikLinieErsetzen(l, 0, 0, 100, 100, kGrafikRot, 0);
  auto& neu = Oeffnen();
  EXPECT_DOUBLE_EQ(Grafik().GrafikLinks, -20);
  int linien = 0;
  for (const auto& op : neu.GrafBild.ops())
    linien += op.kind == ui::Picture::Op::Kind::Line && op.colour == kGrafikRot;
  EXPECT_EQ(linien, 1);
}

// The fit before the window exists creates it hidden to read its size.
TEST_F(Grafikfenster, EinpassenErzeugtDasFensterVerborgen) {
  GrafikfensterInstallieren({});
  GrafikAusschnittEinpassen();
  auto* f = ui::find<QxarvoGrafikform>();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->visible());
  EXPECT_DOUBLE_EQ(Grafik().GrafikMassstab, kSW / 140);
  EXPECT_TRUE(f->GrafBild.ops().empty());
}

class QxPolarForm : public ui::Form {
 public:
  QxPolarForm() : ui::Form("QxPolarForm", ui::FormKind::MdiChild) {
    PolarAnfPnr.onKeyDown = [this](int& k, int) {
      if (k == ui::key::Return) enter.push_back(PolarAnfPnr.text());
      if (k == ui::key::Escape) ++esc;
    };
  }
  ui::TextBox& PolarAnfPnr = add<ui::TextBox>({"PolarAnfPnr", 0, 0, 1000, 300, {}, 0});
  std::vector<std::string> enter;
  int esc = 0;
};

TEST_F(Grafikfenster, KlickUebergibtDenPunktUndEscGehtZumWartendenFenster) {
  auto polar = ui::open<QxPolarForm>();
  Opt().AufrufendesFormular = "QxPolarForm";
  Opt().PunktuebernahmeAktiv = true;
  Opt().AktivesEingabefeld = 3;
  auto& f = Oeffnen();
  KlickAuf(100.2, 100.1);
  EXPECT_EQ(polar->PolarAnfPnr.text(), "3");
  EXPECT_EQ(polar->enter, (std::vector<std::string>{"3"}));
  EXPECT_EQ(ui::activeForm(), polar.get());
  // Esc in the graphics window acts in the waiting window.
  ui::user::activateForm(f);
  ui::user::key(f.GrafBild, ui::key::Escape);
  EXPECT_TRUE(f.isLoaded());
  EXPECT_EQ(polar->esc, 1);
  EXPECT_EQ(ui::activeForm(), polar.get());
}

TEST_F(Grafikfenster, DxfKnoepfe) {
  auto& f = Oeffnen();
  const auto ordner = testsupport::FrischerOrdner("grafikdxf");
  const std::string datei = (ordner / "bau.dxf").string();
  // The file chooser as the user answers it: the file, or cancel.
  std::vector<Dateidialog> gezeigt;
  std::vector<DateidialogArt> arten;
  bool abbrechen = false;
  DateidialogDienstSetzen([&](DateidialogArt art, Dateidialog& d) {
    gezeigt.push_back(d);
    arten.push_back(art);
    if (abbrechen) return false;
    d.dateiname = datei;
    return true;
  });
  GrafikLinieAnlegen(0, 0, 100, 100, kGrafikRot, 0);
  ui::user::click(f.GrafDXFSpeichern);
  ASSERT_EQ(gezeigt.size(), 1u);
  EXPECT_EQ(gezeigt[0].titel, "DXF-Datei speichern");
  EXPECT_EQ(gezeigt[0].filter, "DXF (*.dxf)|*.dxf");
  EXPECT_EQ(gezeigt[0].dateiname, "*.dxf");
  EXPECT_EQ(arten[0], DateidialogArt::Speichern);
  EXPECT_TRUE(std::filesystem::exists(datei));
  ui::user::click(f.GrafDXFLesen);
  ASSERT_EQ(gezeigt.size(), 2u);
  EXPECT_EQ(gezeigt[1].titel, "DXF-Datei lesen");
  EXPECT_EQ(arten[1], DateidialogArt::Oeffnen);
  EXPECT_EQ(GrafikLinienAnzahl(), 2);
  // Cancelled: nothing read.
  abbrechen = true;
  ui::user::click(f.GrafDXFLesen);
  EXPECT_EQ(GrafikLinienAnzahl(), 2);
  DateidialogDienstSetzen({});
}

// A drawing cut inside its last value (a copy broken off), chosen with the
// read button: the file is refused with one message naming the line, and
// nothing of it is drawn; the whole drawing reads.
TEST_F(Grafikfenster, BeschaedigteDxfDateiWirdNichtGezeichnet) {
  auto& f = Oeffnen();
  const auto ordner = testsupport::FrischerOrdner("grafikdxfkaputt");
  const std::string datei = (ordner / "kaputt.dxf").string();
  DateidialogDienstSetzen([&](DateidialogArt, Dateidialog& d) {
    d.dateiname = datei;
    return true;
  });
  const std::string ganz =
      "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n 10\r\n4512345.5\r\n 20\r\n"
      "5612345.25\r\n 11\r\n4512300.0\r\n 21\r\n5612340.75\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  // Cut after "5612340.7", line 14.
  testsupport::DateiBytesSchreiben(datei, ganz.substr(0, ganz.find("5612340.75") + 9));
  h_->answerMessage(kMeldungOK, "Fehler in Zeile 14 der DXF-Datei");
  ui::user::click(f.GrafDXFLesen);
  EXPECT_TRUE(h_->scriptDone());
  EXPECT_EQ(GrafikLinienAnzahl() + GrafikBogenAnzahl(), 0);
  ASSERT_EQ(h_->messages().size(), 1u);
  EXPECT_EQ(h_->messages()[0].message.text,
            "Fehler in Zeile 14 der DXF-Datei\r" + datei +
                "\rDie Datei endet ohne die Gruppe EOF: sie ist abgeschnitten.\rDie Datei wurde "
                "nicht gelesen.");
  testsupport::DateiBytesSchreiben(datei, ganz);
  ui::user::click(f.GrafDXFLesen);
  EXPECT_EQ(h_->messages().size(), 1u);
  ASSERT_EQ(GrafikLinienAnzahl(), 1);
  EXPECT_EQ(Grafik().GrafikLinienliste[0],
            (GrafikLinie{0, 4512345.5, 5612345.25, 4512300.0, 5612340.75, 0, 0}));
  DateidialogDienstSetzen({});
}

}  // namespace
