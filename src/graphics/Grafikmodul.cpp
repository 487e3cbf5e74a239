/*
 * Keeps the elements of the graphics window and draws them on the current surface. New lines, arcs
 * and marks pass Platz, which checks for room, and Anhaengen, which gives them a handle; drawing,
 * whiting out and removing are separate calls that rely on this handle. GrafikAusschnittEinpassen
 * derives the visible area and the scale, which the mapping functions use, and GrafikNeuZeichnen
 * then draws the point store and the lists again. Strokes reach the surface only while the
 * graphics are active and the surface is visible.
 */
#include "graphics/Grafikmodul.h"

#include <cmath>
#include <numbers>

#include "geodesy/Berechnungsmodul.h"
#include "graphics/Symboltabelle.h"
#include "graphics/Zeichenflaeche.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Zustand.h"

using grafik::kTransparent;
using grafik::Zeichenflaeche;

// ---------------------------------------------------------------------------
// The surface and the window service

namespace {

// The surface is not owned: whoever set it must set another or null before it goes away. Without a
// function in bereitstellen, FensterBereitstellen does nothing.
struct Flaechen {
  Zeichenflaeche* flaeche = nullptr;
  std::function<void()> bereitstellen;
};
Flaechen& F() {
  static Flaechen f;
  return f;
}

}  // namespace

namespace grafik {

Zeichenflaeche* AktuelleZeichenflaeche() { return F().flaeche; }
void ZeichenflaecheSetzen(Zeichenflaeche* flaeche) { F().flaeche = flaeche; }
void FensterBereitstellenDienstSetzen(std::function<void()> bereitstellen) {
  F().bereitstellen = std::move(bereitstellen);
}
void FensterBereitstellen() {
  if (F().bereitstellen) F().bereitstellen();
}

}  // namespace grafik

// ---------------------------------------------------------------------------
// State and mapping

GrafikZustand& Grafik() {
  static GrafikZustand z;
  return z;
}

// Puts the whole state back to its defaults, lists, area and handle counter included. The surface
// in F() stays set, and the picture is not redrawn.
void GrafikZuruecksetzen() { Grafik() = GrafikZustand{}; }

void GrafikListenLeeren() {
  auto& g = Grafik();
  g.GrafikLinienliste.clear();
  g.GrafikBogenliste.clear();
  g.GrafikMarkenliste.clear();
  // Handles start again at 0, so an element that a caller kept from before may carry the handle of
  // a new one. Such copies must not be used for removal any more.
  g.GrafikHandleZaehler = 0;
  g.LinienVollGemeldet = g.BoegenVollGemeldet = g.MarkenVollGemeldet = false;
  g.HandlesGemeldet = false;
}

// Asked anew for each element drawn. The lists can be filled while the window is hidden, and a
// later GrafikNeuZeichnen shows their elements.
bool GrafikZeichnenMoeglich() {
  const Zeichenflaeche* f = F().flaeche;
  return Grafik().GrafikAktiv && f && f->sichtbar();
}

namespace {

// The surface to draw into now, or null.
Zeichenflaeche* Ziel() { return GrafikZeichnenMoeglich() ? F().flaeche : nullptr; }

}  // namespace

// Without a surface the design size stands in, so positions can be converted before the window
// exists.
double GrafikBildBreite() {
  return F().flaeche ? F().flaeche->breite() : grafik::kBildBreiteEntwurf;
}
double GrafikBildHoehe() { return F().flaeche ? F().flaeche->hoehe() : grafik::kBildHoeheEntwurf; }

// With GrafikLinks 1000 and a scale of 10, the coordinate 1050 lies at 500.
double GrafikBildX(double rechts) {
  const auto& g = Grafik();
  return (rechts - g.GrafikLinks) * g.GrafikMassstab;
}

// The picture counts downwards from its top edge, the coordinate upwards from GrafikUnten. With a
// height of 4000, GrafikUnten 2000 and a scale of 10, 2100 lies at 4000 - 1000 = 3000.
double GrafikBildY(double hoch) {
  const auto& g = Grafik();
  return GrafikBildHoehe() - (hoch - g.GrafikUnten) * g.GrafikMassstab;
}

void GrafikBildabstandUmrechnen(double x, double y, double& dR, double& dH) {
  const auto& g = Grafik();
  // Without a scale the outputs stay as the caller set them. GrafikBildpunktUmrechnen starts them
  // at 0 and so returns the lower left corner of the area.
  if (g.GrafikMassstab == 0) return;
  dR = x / g.GrafikMassstab;
  dH = (GrafikBildHoehe() - y) / g.GrafikMassstab;
}

void GrafikBildpunktUmrechnen(double x, double y, double& R, double& H) {
  double dR = 0, dH = 0;
  GrafikBildabstandUmrechnen(x, y, dR, dH);
  R = Grafik().GrafikLinks + dR;
  H = Grafik().GrafikUnten + dH;
}

// A point on the edge counts as outside. Only point marks are tested this way; lines and arcs go
// to the surface without it.
bool GrafikPunktSichtbar(double rechts, double hoch) {
  const auto& g = Grafik();
  return g.GrafikLinks < rechts && g.GrafikUnten < hoch &&
         rechts < g.GrafikLinks + g.GrafikBreite && hoch < g.GrafikUnten + g.GrafikHoehe;
}

// ---------------------------------------------------------------------------
// Point marks

namespace {

void SymbolZeichnen(Zeichenflaeche& f, double x, double y, const std::string& code, long farbe) {
  const int i = SymbolSuchen(code);
  if (i < 0) {
    f.kreis(x, y, 30, farbe, 0, kTransparent);
    return;
  }
  const Symbol& s = Symbole().Symboltabelle[i];
  // Both limits are needed: the count comes from the symbol table and may not lead past the slots
  // of the arrays.
  for (int e = 0; e < s.Elementanzahl && e < kSymbolSlots; ++e) {
    if (s.ElementArt[e] == kSymbolKreis) {
      f.kreis(x, y, s.ElementWert[e], farbe, 0, kTransparent);
    } else if (s.ElementArt[e] == kSymbolLinien) {
      // The strokes are offsets from the mark's position in picture units. They are not multiplied
      // by the scale, so a symbol keeps its size in every view.
      const SymbolElement& el = s.Element[e];
      for (int k = 0; k < el.Wert5 && k < kSymbolSlots; ++k)
        f.linie(x + el.Wert1[k], y + el.Wert2[k], x + el.Wert3[k], y + el.Wert4[k], farbe, 0);
    }
  }
}

// One mark at the picture position (x, y): the shape, then the label.
void MarkeZeichnen(Zeichenflaeche& f, double x, double y, const std::string& nummer,
                   const std::string& symbol, double groesse, long farbe) {
  // Once a symbol table is loaded it decides the shape, and groesse has no influence.
  if (Symbole().SymbolAnzahl > 0) {
    SymbolZeichnen(f, x, y, symbol, farbe);
  } else {
    // The sign of the size is dropped: -2 draws the plain mark with radius 60, just as 2 does.
    const double r = std::fabs(groesse);
    if (symbol.empty() || symbol == "02" || symbol == "025") {
      f.kreis(x, y, 30 * r, farbe, 0, kTransparent);
    } else if (symbol == "MARK") {
      f.kreis(x, y, 10, farbe, 0, kTransparent);
      f.kreis(x, y, 30 * r, farbe, 0, kTransparent);
    } else {
      f.kreis(x, y, 20 * r, farbe, 0, kGrafikSchwarz);
    }
  }
  f.text(x, y, nummer, farbe, Grafik().Schriftgroesse);
}

}  // namespace

void GrafikPunktZeichnen(const GrafikMarke& marke) {
  // A mark without one of its coordinates can stand in the list but is not drawn. A negative
  // handle marks an element that is not registered, and lines and arcs are passed over in the same
  // way.
  if (marke.Handle < 0 || !marke.Rechts || !marke.Hoch) return;
  Zeichenflaeche* f = Ziel();
  if (!f || !GrafikPunktSichtbar(*marke.Rechts, *marke.Hoch)) return;
  MarkeZeichnen(*f, GrafikBildX(*marke.Rechts), GrafikBildY(*marke.Hoch), marke.Punktnummer,
                marke.Symbol, marke.Groesse, marke.Farbe);
}

// ---------------------------------------------------------------------------
// Lines, arcs, rings

void GrafikLinieZeichnen(const GrafikLinie& linie) {
  if (linie.Handle < 0) return;
  Zeichenflaeche* f = Ziel();
  if (!f) return;
  f->linie(GrafikBildX(linie.X1), GrafikBildY(linie.Y1), GrafikBildX(linie.X2),
           GrafikBildY(linie.Y2), linie.Farbe, linie.Art);
}

namespace {

// Degrees to radians in [0, 2 pi).
double Bogenmass(double grad) {
  // -90 becomes 270 and then about 4.712. 360 becomes 0, so both ends of a full circle fall on the
  // same value.
  double g = std::fmod(grad, 360.0);
  if (g < 0) g += 360.0;
  return g * 2.0 * std::numbers::pi / 360.0;
}

}  // namespace

void GrafikBogenZeichnen(const GrafikBogen& bogen) {
  if (bogen.Handle < 0) return;
  Zeichenflaeche* f = Ziel();
  if (!f) return;
  // Centre and radius are cut down to whole picture units, 120.7 to 120 and -0.5 to -1; the ends
  // of lines are not rounded.
  const double cx = std::floor(GrafikBildX(bogen.MitteX));
  const double cy = std::floor(GrafikBildY(bogen.MitteY));
  const double r = std::floor(bogen.Radius * Grafik().GrafikMassstab);
  // Angles or positions the picture cannot take draw nothing.
  if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r) ||
      !std::isfinite(bogen.Startwinkel) || !std::isfinite(bogen.Endwinkel))
    return;
  const double s = Bogenmass(bogen.Startwinkel);
  const double e = Bogenmass(bogen.Endwinkel);
  // Equal directions also give a full circle, not an empty arc: 90 to 90 as well as 0 to 720.
  if (std::fabs(bogen.Startwinkel - bogen.Endwinkel) == 360.0 || s == e)
    f->kreis(cx, cy, r, bogen.Farbe, bogen.Art, kTransparent);
  else
    f->bogen(cx, cy, r, s, e, bogen.Farbe, bogen.Art);
}

// The radius is in picture units and not scaled, unlike that of GrafikBogenZeichnen. The circle
// enters no list, so the next GrafikNeuZeichnen drops it.
void GrafikKreismarkeZeichnen(double R, double H, double Radius, std::int32_t Farbe) {
  Zeichenflaeche* f = Ziel();
  if (!f) return;
  const double x = std::floor(GrafikBildX(R));
  const double y = std::floor(GrafikBildY(H));
  const double r = std::floor(Radius);
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r)) return;
  f->kreis(x, y, r, Farbe, 0, kTransparent);
}

// Draws the line again in white at the place that the present area and scale give, so it must run
// before either changes. The list entry stays, and a redraw brings the line back in its own
// colour.
void GrafikLinieAusblenden(const GrafikLinie& linie) {
  GrafikLinie weiss = linie;
  weiss.Farbe = kGrafikWeiss;
  GrafikLinieZeichnen(weiss);
}

void GrafikBogenAusblenden(const GrafikBogen& bogen) {
  GrafikBogen weiss = bogen;
  weiss.Farbe = kGrafikWeiss;
  GrafikBogenZeichnen(weiss);
}

void GrafikMarkeAusblenden(const GrafikMarke& marke) {
  GrafikMarke weiss = marke;
  weiss.Farbe = kGrafikWeiss;
  GrafikPunktZeichnen(weiss);
}

// ---------------------------------------------------------------------------
// Fit and redraw

void GrafikAusschnittEinpassen() {
  auto& g = Grafik();
  // The picture's size is needed: a window that does not exist yet is
  // created (hidden).
  if (!grafik::AktuelleZeichenflaeche()) grafik::FensterBereitstellen();
  // The area for an empty point store when no scale is set yet.
  double rmin = 0, hmin = 0, rmax = 100, hmax = 100;
  if (Kor().KorAnzahl() > 0) {
    KorAusdehnung(rmin, hmin, rmax, hmax);
  } else if (g.GrafikMassstab > 0) {
    // Nothing to fit to: the area stays as it is.
    GrafikNeuZeichnen();
    return;
  }
  // A single point, or points with the same Rechtswert, have no width to divide by; 10 on each
  // side make it 20.
  if (rmax == rmin) {
    rmin -= 10.0;
    rmax += 10.0;
  }
  if (hmax == hmin) {
    hmin -= 10.0;
    hmax += 10.0;
  }
  // Adds a fifth of the extent on every side: 0 to 100 becomes -20 to 120, a width of 140.
  const double links = rmin - (rmax - rmin) / 5;
  const double unten = hmin - (hmax - hmin) / 5;
  const double breite = (rmax - rmin) + 2 * (rmax - rmin) / 5;
  const double hoehe = (hmax - hmin) + 2 * (hmax - hmin) / 5;
  // An extent beyond the numbers (or none at all) leaves the area as it was.
  if (!(breite > 0 && hoehe > 0 && std::isfinite(breite) && std::isfinite(hoehe) &&
        std::isfinite(links) && std::isfinite(unten))) {
    Meldung("Fehler beim Berechnen des Koordinatenausschnittes !");
    return;
  }
  g.GrafikLinks = links;
  g.GrafikUnten = unten;
  const double w = GrafikBildBreite();
  const double h = GrafikBildHoehe();
  const double sx = w / breite;
  const double sy = h / hoehe;
  // The smaller scale lets both directions fit. A picture of 7000 by 2800 for an area of 140 by
  // 140 gives 50 and 20, so 20 is taken.
  g.GrafikMassstab = sx < sy ? sx : sy;
  // A picture without size ends here. The condition is written so that NaN is caught too, and 0
  // then tells the other functions that there is no scale.
  if (!(g.GrafikMassstab > 0)) {
    g.GrafikMassstab = 0;
    return;
  }
  // The area shown is wider than the one asked for where the picture has room: 7000 / 20 = 350
  // instead of 140. The surplus lies to the right or at the top, since the lower left corner is
  // fixed.
  g.GrafikBreite = w / g.GrafikMassstab;
  g.GrafikHoehe = h / g.GrafikMassstab;
  g.Schriftgroesse = 8;
  GrafikNeuZeichnen();
}

void GrafikDiensteInstallieren() { GrafikAusschnittDienstSetzen(GrafikAusschnittEinpassen); }

void GrafikNeuZeichnen() {
  // The surface is emptied even when nothing can be drawn now, so a hidden window keeps no
  // outdated picture.
  if (Zeichenflaeche* f = grafik::AktuelleZeichenflaeche()) f->leeren();
  Zeichenflaeche* f = Ziel();
  if (!f) return;
  const auto& g = Grafik();
  // The point store: black marks of size 1, the number as label.
  const Koordinatenspeicher& kor = Kor();
  // The height is fetched once for all points, and the loop writes out the formulas of GrafikBildX
  // and GrafikBildY with it. A change to those must be made here as well.
  const double h = f->hoehe();
  // A mark and a number per point, a stroke or two per element of the lists.
  f->platzFuer(2 * (static_cast<std::size_t>(kor.KorAnzahl()) + g.GrafikMarkenliste.size()) +
               g.GrafikLinienliste.size() + g.GrafikBogenliste.size());
  for (int i = 0; i < kor.KorAnzahl(); ++i) {
    const double r = kor.KorRechts(i);
    const double hw = kor.KorHoch(i);
    if (!GrafikPunktSichtbar(r, hw)) continue;
    MarkeZeichnen(*f, (r - g.GrafikLinks) * g.GrafikMassstab,
                  h - (hw - g.GrafikUnten) * g.GrafikMassstab, kor.KorPnr(i), kor.KorSymbol(i), 1.0,
                  kGrafikSchwarz);
  }
  // Marks come after the point store, so the colour of a mark at a stored point prevails over the
  // black one.
  for (const GrafikMarke& m : g.GrafikMarkenliste) GrafikPunktZeichnen(m);
  for (const GrafikLinie& l : g.GrafikLinienliste) GrafikLinieZeichnen(l);
  for (const GrafikBogen& b : g.GrafikBogenliste) GrafikBogenZeichnen(b);
}

// ---------------------------------------------------------------------------
// Registration and removal

namespace {

// Whether one more element fits into the list and a handle is left; a
// refusal is reported once until there is room again.
template <class T>
bool Platz(const std::vector<T>& liste, bool& gemeldet, const char* was) {
  auto& g = Grafik();
  // gemeldet belongs to this list alone, and Entfernen clears it when a place becomes free.
  if (static_cast<int>(liste.size()) >= kGrafikListeMax) {
    if (!gemeldet)
      Meldung(std::string("Die Grafik kann keine weiteren ") + was +
                  " aufnehmen (höchstens 1001).\rWeitere werden nicht gezeichnet.",
              MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    gemeldet = true;
    return false;
  }
  // Handles are stored in 16 bits with sign, so 32767 is the last one, and 0 to 32767 make 32768
  // elements. Removing an element does not give its handle back; only clearing the lists or
  // resetting the state restarts the counter.
  if (g.GrafikHandleZaehler > 32767) {
    if (!g.HandlesGemeldet)
      Meldung(
          "Die Grafik kann in diesem Programmlauf keine weiteren Elemente aufnehmen\r"
          "(höchstens 32768). Bitte das Programm neu starten.",
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    g.HandlesGemeldet = true;
    return false;
  }
  return true;
}

// Call it only after Platz has agreed, since the cast to 16 bits relies on the limit tested there.
// The list and the caller each get a copy with the same handle; changing the caller's copy later
// does not change the list.
template <class T>
T Anhaengen(std::vector<T>& liste, T element) {
  auto& g = Grafik();
  element.Handle = static_cast<std::int16_t>(g.GrafikHandleZaehler);
  ++g.GrafikHandleZaehler;
  liste.push_back(element);
  return element;
}

// Looks for the element by its handle alone and leaves the picture untouched. Returns 1 when it
// was removed, 0 when the element was not registered, and -1 when its handle is not in the list;
// in that last case the handle stays.
template <class T>
int Entfernen(std::vector<T>& liste, T& element, bool& gemeldet) {
  if (element.Handle < 0) return 0;
  for (auto it = liste.begin(); it != liste.end(); ++it) {
    if (it->Handle == element.Handle) {
      liste.erase(it);
      element.Handle = -1;
      // There is room again, so the next refusal gets its message.
      gemeldet = false;
      return 1;
    }
  }
  return -1;
}

}  // namespace

GrafikLinie GrafikLinieAnlegen(double X1, double Y1, double X2, double Y2, std::int32_t Farbe,
                               std::int16_t Art) {
  auto& g = Grafik();
  // The caller gets a default element when the list is full and must look at its handle before
  // counting on it, as DxfLesen does.
  if (!Platz(g.GrafikLinienliste, g.LinienVollGemeldet, "Linien")) return GrafikLinie{};
  // The -1 is only a filler that Anhaengen overwrites with the real handle.
  return Anhaengen(g.GrafikLinienliste, GrafikLinie{-1, X1, Y1, X2, Y2, Farbe, Art});
}

GrafikBogen GrafikBogenAnlegen(double MitteX, double MitteY, double Radius, double Startwinkel,
                               double Endwinkel, std::int32_t Farbe, std::int16_t Art) {
  auto& g = Grafik();
  if (!Platz(g.GrafikBogenliste, g.BoegenVollGemeldet, "Bögen")) return GrafikBogen{};
  // Stored without its sign: a radius of -5 becomes 5.
  return Anhaengen(g.GrafikBogenliste, GrafikBogen{-1, MitteX, MitteY, std::fabs(Radius),
                                                   Startwinkel, Endwinkel, Farbe, Art});
}

GrafikMarke GrafikMarkeAnlegen(const std::string& Punktnummer, std::optional<double> Rechts,
                               std::optional<double> Hoch, const std::string& Symbol,
                               double Groesse, std::int32_t Farbe) {
  auto& g = Grafik();
  if (!Platz(g.GrafikMarkenliste, g.MarkenVollGemeldet, "Punktmarken")) return GrafikMarke{};
  // The height is no parameter here and keeps its default; GrafikMarkeFuellen can set it.
  GrafikMarke m;
  m.Punktnummer = Punktnummer;
  m.Rechts = Rechts;
  m.Hoch = Hoch;
  m.Symbol = Symbol;
  m.Groesse = Groesse;
  m.Farbe = Farbe;
  return Anhaengen(g.GrafikMarkenliste, std::move(m));
}

int GrafikLinieEntfernen(GrafikLinie& linie) {
  auto& g = Grafik();
  return Entfernen(g.GrafikLinienliste, linie, g.LinienVollGemeldet);
}

int GrafikBogenEntfernen(GrafikBogen& bogen) {
  auto& g = Grafik();
  return Entfernen(g.GrafikBogenliste, bogen, g.BoegenVollGemeldet);
}

int GrafikMarkeEntfernen(GrafikMarke& marke) {
  auto& g = Grafik();
  return Entfernen(g.GrafikMarkenliste, marke, g.MarkenVollGemeldet);
}

// ---------------------------------------------------------------------------
// Replacement

void GrafikLinieErsetzen(GrafikLinie& linie, double X1, double Y1, double X2, double Y2,
                         std::int32_t Farbe, std::int16_t Art) {
  // Whiting out must come first: removal sets the handle to -1, and the white stroke would then
  // not be drawn. Removal comes before the new entry so that a full list has room for it. If the
  // handles are used up, the old line is gone and linie comes back unregistered.
  GrafikLinieAusblenden(linie);
  GrafikLinieEntfernen(linie);
  linie = GrafikLinieAnlegen(X1, Y1, X2, Y2, Farbe, Art);
  GrafikLinieZeichnen(linie);
}

void GrafikBogenErsetzen(GrafikBogen& bogen, double MitteX, double MitteY, double Radius,
                         double Startwinkel, double Endwinkel, std::int32_t Farbe,
                         std::int16_t Art) {
  GrafikBogenAusblenden(bogen);
  GrafikBogenEntfernen(bogen);
  bogen = GrafikBogenAnlegen(MitteX, MitteY, Radius, Startwinkel, Endwinkel, Farbe, Art);
  GrafikBogenZeichnen(bogen);
}

namespace {

void MarkeTauschen(GrafikMarke& marke, std::int32_t alteFarbe, const std::string& Punktnummer,
                   std::optional<double> Rechts, std::optional<double> Hoch,
                   const std::string& Symbol, double Groesse, std::int32_t Farbe) {
  // Works on a copy, so that marke keeps its handle and values for the removal that follows.
  // alteFarbe decides what is left at the old place.
  GrafikMarke alt = marke;
  alt.Farbe = alteFarbe;
  GrafikPunktZeichnen(alt);
  GrafikMarkeEntfernen(marke);
  marke = GrafikMarkeAnlegen(Punktnummer, Rechts, Hoch, Symbol, Groesse, Farbe);
  GrafikPunktZeichnen(marke);
}

}  // namespace

void GrafikPunktErsetzen(GrafikMarke& marke, const std::string& Punktnummer,
                         std::optional<double> Rechts, std::optional<double> Hoch,
                         const std::string& Symbol, double Groesse, std::int32_t Farbe) {
  MarkeTauschen(marke, kGrafikWeiss, Punktnummer, Rechts, Hoch, Symbol, Groesse, Farbe);
}

void GrafikPunktHervorheben(GrafikMarke& marke, const std::string& Punktnummer,
                            std::optional<double> Rechts, std::optional<double> Hoch,
                            const std::string& Symbol, double Groesse, std::int32_t Farbe) {
  // The old mark is drawn in black instead of white, so its place looks like an ordinary point
  // again while the new mark carries the highlight colour.
  MarkeTauschen(marke, kGrafikSchwarz, Punktnummer, Rechts, Hoch, Symbol, Groesse, Farbe);
}

// ---------------------------------------------------------------------------
// Construction lines and helpers

GrafikLinie GrafikParalleleErzeugen(double R1, double H1, double R2, double H2, double Abstand,
                                    std::int32_t Farbe, std::int16_t Art) {
  double a = 0, b = 0, c = 0, d = 0;
  (void)BerechParallele(R1, H1, R2, H2, Abstand, a, b, c, d);
  // The line is only registered; the caller draws it with GrafikLinieZeichnen.
  return GrafikLinieAnlegen(a, b, c, d, Farbe, Art);
}

GrafikLinie GrafikParalleleDurchPunktErzeugen(double R1, double H1, double R2, double H2, double RP,
                                              double HP, std::int32_t Farbe, std::int16_t Art) {
  double q = 0;
  (void)BerechLotabstand(R1, H1, R2, H2, RP, HP, q);
  // The distance of the point from the line becomes the distance of the parallel. The sign of q
  // must mean the same side in both calculations, or the parallel would miss the point.
  return GrafikParalleleErzeugen(R1, H1, R2, H2, q, Farbe, Art);
}

GrafikLinie GrafikSenkrechteErzeugen(double R1, double H1, double R2, double H2, double RP,
                                     double HP, std::int32_t Farbe, std::int16_t Art) {
  double a = 0, b = 0, c = 0, d = 0;
  (void)BerechSenkrechteDurchPunkt(R1, H1, R2, H2, RP, HP, a, b, c, d);
  return GrafikLinieAnlegen(a, b, c, d, Farbe, Art);
}

// Marks the variable as not registered, so that drawing and removing pass it over. An entry
// already in the list stays there and can no longer be reached through this variable.
void GrafikElementInitialisieren(GrafikLinie& linie) { linie.Handle = -1; }
void GrafikElementInitialisieren(GrafikBogen& bogen) { bogen.Handle = -1; }
void GrafikElementInitialisieren(GrafikMarke& marke) { marke.Handle = -1; }

void GrafikMarkeFuellen(GrafikMarke& marke, const std::string& Punktnummer,
                        std::optional<double> Rechts, std::optional<double> Hoch,
                        std::optional<double> Hoehe, const std::string& Symbol, double Groesse,
                        std::int32_t Farbe) {
  // Fills only the caller's variable: its handle stays, and neither list nor picture changes. An
  // entry registered earlier keeps its old values.
  marke.Punktnummer = Punktnummer;
  marke.Rechts = Rechts;
  marke.Hoch = Hoch;
  marke.Hoehe = Hoehe;
  marke.Symbol = Symbol;
  marke.Groesse = Groesse;
  marke.Farbe = Farbe;
}
