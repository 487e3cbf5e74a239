// The visible area: mapping both ways, the visibility test, the fit and the
// full redraw.
#include <cmath>

#include "GrafikTestHilfe.h"
#include "store/Koordinatenmodul.h"

using namespace grafiktest;

namespace {

class GrafikAusschnitt : public GrafikTest {};

TEST_F(GrafikAusschnitt, EinPunktLiegtInDerMitteEinesQuadratsVon28Metern) {
  Aufzeichnung f(10000, 10000);
  grafik::ZeichenflaecheSetzen(&f);
  Punkt("1", 1000, 2000);
  GrafikAusschnittEinpassen();
  const auto& g = Grafik();
  EXPECT_DOUBLE_EQ(g.GrafikLinks, 986);
  EXPECT_DOUBLE_EQ(g.GrafikUnten, 1986);
  EXPECT_DOUBLE_EQ(g.GrafikBreite, 28);
  EXPECT_DOUBLE_EQ(g.GrafikHoehe, 28);
  EXPECT_DOUBLE_EQ(g.GrafikMassstab, 10000.0 / 28);
  EXPECT_NEAR(GrafikBildX(1000), 5000, 1e-9);
  EXPECT_NEAR(GrafikBildY(2000), 5000, 1e-9);
  EXPECT_EQ(g.Schriftgroesse, 8);
}

// Extent 100 m both ways on a picture twice as wide as high: the height
// decides (10000 / 140), the extra width lies east of the points.
TEST_F(GrafikAusschnitt, BreitesBildNimmtDenMassstabAusDerHoehe) {
  Aufzeichnung f(20000, 10000);
  grafik::ZeichenflaecheSetzen(&f);
  Punkt("1", 0, 0);
  Punkt("2", 100, 100);
  GrafikAusschnittEinpassen();
  const auto& g = Grafik();
  EXPECT_DOUBLE_EQ(g.GrafikLinks, -20);
  EXPECT_DOUBLE_EQ(g.GrafikUnten, -20);
  EXPECT_DOUBLE_EQ(g.GrafikMassstab, 10000.0 / 140);
  EXPECT_DOUBLE_EQ(g.GrafikHoehe, 140);
  EXPECT_DOUBLE_EQ(g.GrafikBreite, 280);
}

TEST_F(GrafikAusschnitt, NordSuedReiheWirdNurImRechtswertVerbreitert) {
  Aufzeichnung f(10000, 10000);
  grafik::ZeichenflaecheSetzen(&f);
  Punkt("1", 50, 0);
  Punkt("2", 50, 100);
  GrafikAusschnittEinpassen();
  const auto& g = Grafik();
  EXPECT_DOUBLE_EQ(g.GrafikLinks, 36);  // 40 - 20 / 5
  EXPECT_DOUBLE_EQ(g.GrafikUnten, -20);
  EXPECT_DOUBLE_EQ(g.GrafikMassstab, 10000.0 / 140);
  EXPECT_DOUBLE_EQ(g.GrafikBreite, 140);
}

TEST_F(GrafikAusschnitt, HinUndZurueckOhneVersatz) {
  Aufzeichnung f(12000, 9000);
  Oeffnen(f);
  Grafik().GrafikLinks = 1000;
  Grafik().GrafikUnten = 5000;
  struct Fall {
    double r, h;
  } faelle[] = {{1000, 5000}, {1234.5, 5678.25}, {1999.9, 5899.9}};
  for (const Fall& c : faelle) {
    double r = 0, h = 0;
    GrafikBildpunktUmrechnen(GrafikBildX(c.r), GrafikBildY(c.h), r, h);
    EXPECT_NEAR(r, c.r, 1e-9);
    EXPECT_NEAR(h, c.h, 1e-9);
  }
  // The lower left corner of the picture is (GrafikLinks, GrafikUnten).
  double r = 0, h = 0;
  GrafikBildpunktUmrechnen(0, 9000, r, h);
  EXPECT_DOUBLE_EQ(r, 1000);
  EXPECT_DOUBLE_EQ(h, 5000);
}

TEST_F(GrafikAusschnitt, OhneMassstabGibtJederBildpunktDieLinkeUntereEcke) {
  auto& g = Grafik();
  g.GrafikLinks = 5;
  g.GrafikUnten = 7;
  double r = 0, h = 0;
  GrafikBildpunktUmrechnen(123, 456, r, h);
  EXPECT_EQ(r, 5);
  EXPECT_EQ(h, 7);
  double dR = -1, dH = -2;
  GrafikBildabstandUmrechnen(123, 456, dR, dH);
  EXPECT_EQ(dR, -1);  // not written
  EXPECT_EQ(dH, -2);
}

TEST_F(GrafikAusschnitt, PunktGenauAufDemRandWirdNichtGezeichnet) {
  Aufzeichnung f;
  Oeffnen(f);  // 0 ... 1000 m both ways
  struct Fall {
    double r, h;
    bool sichtbar;
  } faelle[] = {
      {0, 500, false},  {0.001, 500, true}, {1000, 500, false}, {999.999, 500, true},
      {500, 0, false},  {500, 0.001, true}, {500, 1000, false}, {500, 999.999, true},
      {-1, 500, false}, {NAN, 500, false},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(testing::Message() << c.r << " " << c.h);
    EXPECT_EQ(GrafikPunktSichtbar(c.r, c.h), c.sichtbar);
    f.zuege.clear();
    GrafikPunktZeichnen(GrafikMarke{0, "7", c.r, c.h, {}, "", 1, 0});
    EXPECT_EQ(f.nur(Zug::Art::Text).size(), c.sichtbar ? 1u : 0u);
  }
}

TEST_F(GrafikAusschnitt, LeererSpeicherBehaeltDenAusschnitt) {
  Aufzeichnung f;
  grafik::ZeichenflaecheSetzen(&f);
  // Before any fit: a default area, never a negative scale.
  GrafikAusschnittEinpassen();
  auto& g = Grafik();
  EXPECT_DOUBLE_EQ(g.GrafikLinks, -20);
  EXPECT_DOUBLE_EQ(g.GrafikBreite, 140);
  EXPECT_GT(g.GrafikMassstab, 0);
  // After a fit to points, the points are deleted: the area stays.
  Punkt("1", 1000, 2000);
  GrafikAusschnittEinpassen();
  Kor().KorAnzahlSetzen(0);
  f.zuege.clear();
  GrafikAusschnittEinpassen();
  EXPECT_DOUBLE_EQ(g.GrafikLinks, 986);
  EXPECT_DOUBLE_EQ(g.GrafikMassstab, 10000.0 / 28);
  ASSERT_FALSE(f.zuege.empty());
  EXPECT_EQ(f.zuege[0].art, Zug::Art::Leeren);
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

TEST_F(GrafikAusschnitt, UnbrauchbareAusdehnungMeldetUndLaesstDenAusschnitt) {
  Aufzeichnung f;
  Oeffnen(f);
  Punkt("1", -1e308, 0);
  Punkt("2", 1e308, 10);
  GrafikAusschnittEinpassen();
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text, "Fehler beim Berechnen des Koordinatenausschnittes !");
  EXPECT_EQ(Grafik().GrafikLinks, 0);
  EXPECT_EQ(Grafik().GrafikMassstab, 10);
}

TEST_F(GrafikAusschnitt, BildOhneGroesseGibtMassstabNullOhneNeuzeichnen) {
  Aufzeichnung f(0, 0);
  grafik::ZeichenflaecheSetzen(&f);
  Grafik().GrafikAktiv = true;
  Punkt("1", 10, 10);
  GrafikAusschnittEinpassen();
  EXPECT_EQ(Grafik().GrafikMassstab, 0);
  EXPECT_TRUE(f.zuege.empty());
}

// The fit works before the window exists: the window is created (hidden)
// to read its picture's size; without a window the design size serves.
TEST_F(GrafikAusschnitt, EinpassenOhneFensterErzeugtEsVerborgen) {
  Aufzeichnung f(5600, 2800);
  f.sichtbar_ = false;
  int erzeugt = 0;
  grafik::FensterBereitstellenDienstSetzen([&] {
    ++erzeugt;
    grafik::ZeichenflaecheSetzen(&f);
  });
  Punkt("1", 0, 0);
  Punkt("2", 100, 100);
  GrafikAusschnittEinpassen();
  EXPECT_EQ(erzeugt, 1);
  EXPECT_DOUBLE_EQ(Grafik().GrafikMassstab, 2800.0 / 140);
  // Hidden: the picture is cleared, nothing drawn.
  ASSERT_EQ(f.zuege.size(), 1u);
  EXPECT_EQ(f.zuege[0].art, Zug::Art::Leeren);

  grafik::ZeichenflaecheSetzen(nullptr);
  grafik::FensterBereitstellenDienstSetzen({});
  GrafikAusschnittEinpassen();
  EXPECT_DOUBLE_EQ(Grafik().GrafikMassstab,
                   std::min(grafik::kBildBreiteEntwurf, grafik::kBildHoeheEntwurf) / 140);
}

// The point store calls the fit through its seam when its first point is
// stored.
TEST_F(GrafikAusschnitt, ErsterGespeicherterPunktPasstDenAusschnittEin) {
  Aufzeichnung f;
  grafik::ZeichenflaecheSetzen(&f);
  GrafikDiensteInstallieren();
  Wert nr("501");
  Wert hoehe(0.0);
  KorSpeichernAusgabe aus;
  ASSERT_EQ(KorSpeichern(nr, 300.0, 400.0, hoehe, "", aus), kPunktFrei);
  EXPECT_DOUBLE_EQ(Grafik().GrafikLinks, 286);
  EXPECT_DOUBLE_EQ(Grafik().GrafikUnten, 386);
}

TEST_F(GrafikAusschnitt, NeuzeichnenMaltSpeicherMarkenLinienBoegenInDieserFolge) {
  Aufzeichnung f;
  Oeffnen(f);
  Punkt("1", 100, 100);
  GrafikLinieAnlegen(0, 0, 10, 10, 255, 0);
  GrafikBogenAnlegen(50, 50, 5, 0, 90, 255, 0);
  GrafikMarkeAnlegen("M", 200.0, 200.0, "", 1, 255);
  GrafikNeuZeichnen();
  std::vector<Zug::Art> arten;
  for (const Zug& z : f.zuege) arten.push_back(z.art);
  const std::vector<Zug::Art> erwartet = {Zug::Art::Leeren, Zug::Art::Kreis, Zug::Art::Text,
                                          Zug::Art::Kreis,  Zug::Art::Text,  Zug::Art::Linie,
                                          Zug::Art::Bogen};
  EXPECT_EQ(arten, erwartet);
  // The store point black with its number, the mark red.
  EXPECT_EQ(f.zuege[2].text, "1");
  EXPECT_EQ(f.zuege[2].farbe, 0);
  EXPECT_EQ(f.zuege[4].text, "M");
  EXPECT_EQ(f.zuege[4].farbe, 255);
}

// With the window closed the lists are kept but nothing is drawn; opening
// it shows exactly what is registered.
TEST_F(GrafikAusschnitt, GeschlossenesFensterZeichnetNichts) {
  Aufzeichnung f;
  Oeffnen(f);
  Grafik().GrafikAktiv = false;
  GrafikLinie a;
  GrafikLinieErsetzen(a, 0, 0, 10, 10, 255, 0);
  GrafikLinie b;
  GrafikLinieErsetzen(b, 0, 0, 20, 20, 255, 0);
  GrafikLinieAusblenden(a);
  EXPECT_EQ(GrafikLinieEntfernen(a), 1);
  GrafikKreismarkeZeichnen(5, 5, 100, kGrafikBlau);
  EXPECT_TRUE(f.zuege.empty());
  EXPECT_EQ(GrafikLinienAnzahl(), 1);

  Grafik().GrafikAktiv = true;
  f.sichtbar_ = false;
  GrafikLinieZeichnen(b);
  EXPECT_TRUE(f.zuege.empty());

  f.sichtbar_ = true;
  GrafikNeuZeichnen();
  ASSERT_EQ(f.nur(Zug::Art::Linie).size(), 1u);
  EXPECT_DOUBLE_EQ(f.nur(Zug::Art::Linie)[0].x2, 200);
}

}  // namespace
