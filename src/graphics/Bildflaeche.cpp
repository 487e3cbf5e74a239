#include "graphics/Bildflaeche.h"

#include "ui/Backend.h"

namespace grafik {

using Op = ui::Picture::Op;

Bildflaeche::Form Bildflaeche::formVon(const Op& op) {
  return {static_cast<int>(op.kind), op.x1, op.y1, op.x2, op.y2, op.radius, op.startAngle,
          op.endAngle, op.width, op.filled, op.text, op.fontSize};
}

void Bildflaeche::zeichnen(Op op) {
  auto form = formVon(op);
  auto it = formen_.find(form);
  if (it != formen_.end() && bild_.replace(it->second, op)) return;
  const auto id = bild_.draw(std::move(op));
  if (id != 0) formen_[std::move(form)] = id;
}

void Bildflaeche::leeren() {
  bild_.cls();
  formen_.clear();
}

void Bildflaeche::linie(double x1, double y1, double x2, double y2, long farbe, int art) {
  Op o;
  o.kind = Op::Kind::Line;
  o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
  o.colour = farbe;
  o.style = art;
  zeichnen(std::move(o));
}

void Bildflaeche::kreis(double x, double y, double radius, long farbe, int art, long fuellung) {
  Op o;
  o.kind = Op::Kind::Circle;
  o.x1 = x, o.y1 = y;
  o.radius = radius;
  o.colour = farbe;
  o.style = art;
  if (fuellung != kTransparent) {
    o.filled = true;
    o.fillColour = fuellung;
  }
  zeichnen(std::move(o));
}

void Bildflaeche::bogen(double x, double y, double radius, double start, double ende, long farbe,
                        int art) {
  Op o;
  o.kind = Op::Kind::Circle;
  o.x1 = x, o.y1 = y;
  o.radius = radius;
  o.startAngle = start;
  o.endAngle = ende;
  o.colour = farbe;
  o.style = art;
  zeichnen(std::move(o));
}

void Bildflaeche::text(double x, double y, const std::string& text, long farbe, double punkte) {
  Op o;
  o.kind = Op::Kind::Text;
  o.x1 = x, o.y1 = y;
  o.text = text;
  o.colour = farbe;
  o.fontSize = punkte;
  zeichnen(std::move(o));
}

void Bildflaeche::gummibox(double x1, double y1, double x2, double y2, long farbe) {
  box_ = Rechteck{x1, y1, x2, y2};
  // In the picture's overlay: exclusive or, 2 pixels wide, never kept.
  Op o;
  o.kind = Op::Kind::Rectangle;
  o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
  o.colour = farbe;
  o.width = 2;
  o.mode = ui::Picture::DrawMode::Invert;
  bild_.setOverlay({o});
}

void Bildflaeche::gummiboxEntfernen() {
  box_.reset();
  bild_.clearOverlay();
}

void Bildflaeche::inZwischenablage() {
  ui::clipboardClear();
  ui::clipboardSetPicture(bild_);
}

}  // namespace grafik
