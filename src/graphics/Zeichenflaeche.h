#pragma once
// The drawing surface as the graphics module sees it: the picture of the
// graphics window, reduced to what the drawing routines need. The graphics
// window points it at its picture while it is loaded; tests put a recording
// surface in its place.
//
// Units are picture units (twips, 1/1440 inch), origin at the top left
// corner, x to the right, y downwards. The surface has no border: the inner
// height is the height the forward and the inverse mapping both use.
// Colours are 0xBBGGRR numbers (255 red, 16711680 blue, 16777215 white).
// Line styles: 0 solid, 1 dashed, 2 dotted, 3 dash-dot.
#include <cstddef>
#include <functional>
#include <string>

namespace grafik {

// Fill of a circle: kTransparent, or a colour.
inline constexpr long kTransparent = -1;

class Zeichenflaeche {
 public:
  virtual ~Zeichenflaeche() = default;
  // Whether the window showing the surface is visible: nothing is drawn
  // otherwise.
  virtual bool sichtbar() const = 0;
  // Inner width and height (twips).
  virtual double breite() const = 0;
  virtual double hoehe() const = 0;
  // Clears everything drawn (the white picture).
  virtual void leeren() = 0;
  // Told before about `anzahl` strokes are drawn in one go (a redraw), so
  // the surface can make room for them at once. Draws nothing.
  virtual void platzFuer(std::size_t anzahl) { (void)anzahl; }
  virtual void linie(double x1, double y1, double x2, double y2, long farbe, int art) = 0;
  // A full circle; `fuellung` kTransparent or the colour of its inside.
  virtual void kreis(double x, double y, double radius, long farbe, int art, long fuellung) = 0;
  // An arc from `start` to `ende` (radians, counter-clockwise from the x
  // axis as the eye sees it, both in [0, 2 pi)).
  virtual void bogen(double x, double y, double radius, double start, double ende, long farbe,
                     int art) = 0;
  // A text whose top left corner lies at (x, y); `punkte` is the font size.
  virtual void text(double x, double y, const std::string& text, long farbe, double punkte) = 0;
};

// The surface drawn into; null while the graphics window is not loaded.
Zeichenflaeche* AktuelleZeichenflaeche();
void ZeichenflaecheSetzen(Zeichenflaeche* flaeche);

// Creates the graphics window without showing it, so that the fit can read
// the picture's size when the window does not exist yet. The window module
// installs it; without one the fit uses the picture's design size.
void FensterBereitstellenDienstSetzen(std::function<void()> bereitstellen);
void FensterBereitstellen();

// Design size of the picture (twips) the fit uses while no surface exists.
inline constexpr double kBildBreiteEntwurf = 8345;
inline constexpr double kBildHoeheEntwurf = 8835;

}  // namespace grafik
