/*
 * Turns lines, circles, arcs and labels into items of the picture and keeps a hash table over
 * their shapes, so that a stroke repeated at the same place finds its item again. The drawing
 * methods fill an Op and hand it to zeichnen, which looks the shape up, replaces the item or draws
 * a new one, and records the new id. The table's ids refer to items of bild_, so leeren empties
 * both together. The rubber box goes to the overlay and bypasses the table.
 */
#include "graphics/Bildflaeche.h"

#include <algorithm>
#include <functional>

#include "ui/Backend.h"

namespace grafik {

using Op = ui::Picture::Op;

namespace {

bool GleicheForm(const Op& a, const Op& b) {
  return a.kind == b.kind && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
         a.radius == b.radius && a.startAngle == b.startAngle && a.endAngle == b.endAngle &&
         a.width == b.width && a.filled == b.filled && a.text == b.text && a.fontSize == b.fontSize;
}

// A hash that agrees with GleicheForm (0.0 and -0.0 count alike).
std::uint64_t FormHash(const Op& op) {
  std::uint64_t h = 1469598103934665603ull;
  auto mischen = [&](std::uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  auto zahl = [&](double v) { mischen(std::hash<double>{}(v == 0.0 ? 0.0 : v)); };
  mischen(static_cast<std::uint64_t>(op.kind));
  for (double v : {op.x1, op.y1, op.x2, op.y2, op.radius, op.startAngle, op.endAngle, op.fontSize})
    zahl(v);
  mischen(static_cast<std::uint64_t>(static_cast<std::uint32_t>(op.width)));
  mischen(op.filled ? 1 : 0);
  mischen(std::hash<std::string>{}(op.text));
  return h;
}

}  // namespace

void Bildflaeche::formenVergroessern() {
  // The size starts at 64 and then doubles, so it stays a power of two, which the masking with
  // size - 1 needs.
  std::vector<Formeintrag> alt(std::max<std::size_t>(64, 2 * formen_.size()));
  alt.swap(formen_);
  const std::size_t maske = formen_.size() - 1;
  for (const Formeintrag& e : alt) {
    if (e.id == 0) continue;
    std::size_t pos = e.hash & maske;
    while (formen_[pos].id != 0) pos = (pos + 1) & maske;
    // Only the slot changes; hash and id are carried over, so no shape has to be hashed again.
    formen_[pos] = e;
  }
}

void Bildflaeche::zeichnen(Op op) {
  // Keeps the table at most half full, so that the probing below meets a free slot and ends: with
  // 64 slots the 33rd entry makes it grow. It also allocates the table for the first stroke.
  if (2 * (formenBelegt_ + 1) > formen_.size()) formenVergroessern();
  const std::uint64_t h = FormHash(op);
  const std::size_t maske = formen_.size() - 1;
  std::size_t pos = h & maske;
  for (; formen_[pos].id != 0; pos = (pos + 1) & maske) {
    if (formen_[pos].hash != h) continue;
    const Op* alt = bild_.item(formen_[pos].id);
    // A stroke no longer in the picture is passed over; a new one is drawn.
    if (alt && GleicheForm(*alt, op) && bild_.replace(formen_[pos].id, op)) return;
  }
  const auto id = bild_.draw(std::move(op));
  // Id 0 marks a free slot and must not be entered.
  if (id == 0) return;
  // The probing stopped at this free slot, so the next search for the shape passes here.
  formen_[pos] = Formeintrag{h, id};
  ++formenBelegt_;
}

void Bildflaeche::leeren() {
  bild_.cls();
  std::fill(formen_.begin(), formen_.end(), Formeintrag{});
  formenBelegt_ = 0;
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
  // Whether a circle is filled belongs to its shape, its fill colour does not: two fill colours
  // share one item, an open and a filled circle are two.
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
