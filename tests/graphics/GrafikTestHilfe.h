#pragma once
// A drawing surface that records what the graphics module draws, and the
// fresh state every graphics test starts from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/Grafikmodul.h"
#include "graphics/Symboltabelle.h"
#include "graphics/Zeichenflaeche.h"
#include "store/Dienste.h"
#include "store/Meldung.h"
#include "store/Zustand.h"

namespace grafiktest {

struct Zug {
  enum class Art { Leeren, Linie, Kreis, Bogen, Text } art = Art::Leeren;
  explicit Zug(Art a) : art(a) {}
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Linie; Kreis/Bogen/Text: (x1, y1)
  double radius = 0, start = 0, ende = 0;
  long farbe = 0;
  int stil = 0;
  long fuellung = grafik::kTransparent;
  std::string text;
  double punkte = 0;
};

class Aufzeichnung : public grafik::Zeichenflaeche {
 public:
  Aufzeichnung(double breite = 10000, double hoehe = 10000) : breite_(breite), hoehe_(hoehe) {}
  bool sichtbar() const override { return sichtbar_; }
  double breite() const override { return breite_; }
  double hoehe() const override { return hoehe_; }
  void leeren() override { zuege.emplace_back(Zug::Art::Leeren); }
  void linie(double x1, double y1, double x2, double y2, long farbe, int art) override {
    Zug z(Zug::Art::Linie);
    z.x1 = x1, z.y1 = y1, z.x2 = x2, z.y2 = y2, z.farbe = farbe, z.stil = art;
    zuege.push_back(z);
  }
  void kreis(double x, double y, double r, long farbe, int art, long fuellung) override {
    Zug z(Zug::Art::Kreis);
    z.x1 = x, z.y1 = y, z.radius = r, z.farbe = farbe, z.stil = art, z.fuellung = fuellung;
    zuege.push_back(z);
  }
  void bogen(double x, double y, double r, double s, double e, long farbe, int art) override {
    Zug z(Zug::Art::Bogen);
    z.x1 = x, z.y1 = y, z.radius = r, z.start = s, z.ende = e, z.farbe = farbe, z.stil = art;
    zuege.push_back(z);
  }
  void text(double x, double y, const std::string& t, long farbe, double punkte) override {
    Zug z(Zug::Art::Text);
    z.x1 = x, z.y1 = y, z.text = t, z.farbe = farbe, z.punkte = punkte;
    zuege.push_back(z);
  }
  // The strokes of one kind, in order.
  std::vector<Zug> nur(Zug::Art art) const {
    std::vector<Zug> r;
    for (const Zug& z : zuege)
      if (z.art == art) r.push_back(z);
    return r;
  }

  std::vector<Zug> zuege;
  bool sichtbar_ = true;
  double breite_, hoehe_;
};

// Drawing on into the surface, with a fitted area: lower left corner (0, 0),
// a square of `meter` metres across the picture's width (the picture 10000 x
// 10000 twips and 1000 m: 10 twips per metre).
inline void ZeichnenIn(Aufzeichnung& f, double meter = 1000.0) {
  grafik::ZeichenflaecheSetzen(&f);
  auto& g = Grafik();
  g.GrafikAktiv = true;
  g.GrafikLinks = 0;
  g.GrafikUnten = 0;
  g.GrafikMassstab = f.breite() / meter;
  g.GrafikBreite = f.breite() / g.GrafikMassstab;
  g.GrafikHoehe = f.hoehe() / g.GrafikMassstab;
}

// Fresh state: empty store and lists, no symbol table, no surface, messages
// collected.
class GrafikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    GrafikZuruecksetzen();
    SymboleZuruecksetzen();
    DienstZuruecksetzen();
    grafik::ZeichenflaecheSetzen(nullptr);
    grafik::FensterBereitstellenDienstSetzen({});
    MeldungsDienstSetzen({});
    MeldungsProtokoll().clear();
  }
  void TearDown() override { grafik::ZeichenflaecheSetzen(nullptr); }

  // Drawing on into the surface, 10 twips per metre (ZeichnenIn).
  void Oeffnen(Aufzeichnung& f) { ZeichnenIn(f); }

  static void Punkt(const std::string& nr, double r, double h, const std::string& symbol = "") {
    Kor().PunktAnhaengen(nr, r, h, 0.0, symbol, Punktattribute{});
  }
};

}  // namespace grafiktest
