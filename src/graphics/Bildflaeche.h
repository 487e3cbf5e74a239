#pragma once
// The drawing surface of the graphics module on the picture GrafBild of the
// graphics window (a ui::Picture): every stroke becomes an item of the
// picture's kept drawing; the rubber box lives beside it, never in it.
// A stroke drawn again where one of the same shape lies (same kind, place,
// size, angles, pen width, fill and text) replaces that item in place: a
// mark redrawn in another colour or erased in white leaves one item, so the
// kept drawing never grows by erasing and an erased stroke leaves no edge.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graphics/Zeichenflaeche.h"
#include "ui/Control.h"
#include "ui/Form.h"

namespace grafik {

class Bildflaeche : public Zeichenflaeche {
 public:
  Bildflaeche(ui::Form& fenster, ui::Picture& bild) : fenster_(fenster), bild_(bild) {}

  bool sichtbar() const override { return fenster_.isLoaded() && fenster_.visible(); }
  double breite() const override { return bild_.width(); }
  double hoehe() const override { return bild_.height(); }
  void leeren() override;
  void platzFuer(std::size_t anzahl) override { bild_.reserve(anzahl); }
  void linie(double x1, double y1, double x2, double y2, long farbe, int art) override;
  void kreis(double x, double y, double radius, long farbe, int art, long fuellung) override;
  void bogen(double x, double y, double radius, double start, double ende, long farbe,
             int art) override;
  void text(double x, double y, const std::string& text, long farbe, double punkte) override;

  // The rubber box from (x1, y1) to (x2, y2), drawn over the picture in
  // exclusive or; removed again.
  void gummibox(double x1, double y1, double x2, double y2, long farbe);
  void gummiboxEntfernen();
  // The rectangle of the rubber box shown now.
  struct Rechteck {
    double x1, y1, x2, y2;
  };
  const std::optional<Rechteck>& gummiboxRechteck() const { return box_; }

  // Puts the kept picture on the clipboard.
  void inZwischenablage();

 private:
  void zeichnen(ui::Picture::Op op);

  // The strokes by their shape (kind, place, size, angles, pen width, fill
  // and text; not colours and dash style): an open-addressing table of the
  // shape's hash and the stroke's id in the picture (0: free). Strokes of
  // equal hash are told apart by comparing with the stroke in the picture,
  // so a redraw of many strokes allocates nothing per stroke.
  struct Formeintrag {
    std::uint64_t hash = 0;
    ui::Picture::Id id = 0;
  };
  std::vector<Formeintrag> formen_;
  std::size_t formenBelegt_ = 0;
  void formenVergroessern();

  ui::Form& fenster_;
  ui::Picture& bild_;
  std::optional<Rechteck> box_;
};

}  // namespace grafik
