#pragma once
// Grafikmodul: the graphics state, the mapping between the plane and the
// picture of the graphics window, and the element lists through which every
// window draws its construction.
//
// What a computation window uses:
//  - It keeps its own records (GrafikLinie, GrafikBogen, GrafikMarke) of what
//    it drew, sets their Handle to -1 when it loads or clears
//    (GrafikElementInitialisieren), and draws and redraws them through the
//    replacement calls, which erase the old element, remove it from its list,
//    register the new one and draw it:
//        GrafikMarke station;                       // Handle -1
//        GrafikPunktErsetzen(station, "1001", r, h, "", 1, 255);
//        GrafikLinie linie;
//        GrafikLinieErsetzen(linie, r1, h1, r2, h2, 255, 0);
//  - When it closes it erases and removes them (GrafikLinieAusblenden +
//    GrafikLinieEntfernen and their twins).
//  Everything works whether the graphics window is open or not: the lists
//  are always kept, drawing happens only while the window is open and
//  visible (GrafikAktiv). A full redraw paints the point store and the three
//  lists again.
//
// Units and conventions:
//  - Coordinates are metres: Rechtswert (east) before Hochwert (north).
//  - Arc angles are degrees counter-clockwise from east (growing
//    Rechtswert); a difference of exactly 360 is a full circle.
//  - Sizes of marks and rings are picture units (twips) and do not follow
//    the zoom.
//  - Colours are 0xBBGGRR numbers: 0 black, 255 red, 16711680 blue,
//    16777215 white. An element is erased by drawing it again in white.
//  - Line styles (Art): 0 solid, 1 dashed, 2 dotted.
//
// Capacities: each list holds at most 1001 elements and a handle is a 16-bit
// number (at most 32768 registrations until the lists are emptied for the
// next job, GrafikListenLeeren). A registration beyond either limit is
// refused with a message (once, until there is room again) and returns a
// record with Handle -1, which draws nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/Dienste.h"

// A line of the construction.
struct GrafikLinie {
  std::int16_t Handle = -1;  // -1: not registered
  double X1 = 0, Y1 = 0;     // start: Rechtswert, Hochwert (m)
  double X2 = 0, Y2 = 0;     // end
  std::int32_t Farbe = 0;
  std::int16_t Art = 0;  // line style
  bool operator==(const GrafikLinie&) const = default;
};

// An arc or a full circle.
struct GrafikBogen {
  std::int16_t Handle = -1;
  double MitteX = 0, MitteY = 0;  // centre: Rechtswert, Hochwert (m)
  double Radius = 0;              // m, stored as its absolute value
  double Startwinkel = 0;         // degrees, counter-clockwise from east
  double Endwinkel = 0;
  std::int32_t Farbe = 0;
  std::int16_t Art = 0;
  bool operator==(const GrafikBogen&) const = default;
};

// A point mark: shape by symbol code, the number as label.
struct GrafikMarke {
  std::int16_t Handle = -1;
  std::string Punktnummer;
  std::optional<double> Rechts, Hoch;  // m; a mark without both is not drawn
  std::optional<double> Hoehe;         // kept, not drawn
  std::string Symbol;
  double Groesse = 1;  // size factor of the fixed shapes
  std::int32_t Farbe = 0;
  bool operator==(const GrafikMarke&) const = default;
};

inline constexpr std::int32_t kGrafikSchwarz = 0;
inline constexpr std::int32_t kGrafikRot = 255;
inline constexpr std::int32_t kGrafikBlau = 16711680;
inline constexpr std::int32_t kGrafikWeiss = 16777215;

// Capacity of each element list.
inline constexpr int kGrafikListeMax = 1001;

// ---------------------------------------------------------------------------
// Program-wide graphics state

struct GrafikZustand {
  // Drawing into the graphics window is switched on (set by the window at
  // its first activation, cleared when it closes).
  bool GrafikAktiv = false;
  // The shell has laid the graphics window out (set when the shell shows it
  // full size or beside a computation window, cleared when it closes).
  bool GrafikfensterOffen = false;
  // Visible area: lower left corner (m), width and height (m), scale
  // (picture units per metre; 0 = no area fitted yet).
  double GrafikLinks = 0, GrafikUnten = 0;
  double GrafikBreite = 0, GrafikHoehe = 0;
  double GrafikMassstab = 0;
  // Font size of the point labels (points); the fit sets 8.
  double Schriftgroesse = 8;
  // The three element lists, in order of registration (index 0 first).
  std::vector<GrafikLinie> GrafikLinienliste;
  std::vector<GrafikBogen> GrafikBogenliste;
  std::vector<GrafikMarke> GrafikMarkenliste;
  // The next handle to give out, one counter for all three lists; never
  // decreased while a job is open (GrafikListenLeeren sets it back to 0).
  std::int32_t GrafikHandleZaehler = 0;
  // A refusal was reported (list full, handles used up); cleared when the
  // list has room again.
  bool LinienVollGemeldet = false, BoegenVollGemeldet = false, MarkenVollGemeldet = false;
  bool HandlesGemeldet = false;
};
GrafikZustand& Grafik();
// Back to the start values (lists empty, counter 0, no area, drawing off).
void GrafikZuruecksetzen();
// Empties the three element lists and sets the handle counter back to 0:
// the picture of the next job holds only its own points (the main window's
// start-up and every close, new or read of a job).
void GrafikListenLeeren();

inline int GrafikLinienAnzahl() { return static_cast<int>(Grafik().GrafikLinienliste.size()); }
inline int GrafikBogenAnzahl() { return static_cast<int>(Grafik().GrafikBogenliste.size()); }
inline int GrafikMarkenAnzahl() { return static_cast<int>(Grafik().GrafikMarkenliste.size()); }

// Whether drawing reaches the picture now: GrafikAktiv, a picture, and its
// window visible.
bool GrafikZeichnenMoeglich();

// ---------------------------------------------------------------------------
// Mapping (picture units: twips from the top left corner, y downwards)

// Plane -> picture: x = (R - GrafikLinks) * M, y = h - (H - GrafikUnten) * M
// with h the picture's height.
double GrafikBildX(double rechts);
double GrafikBildY(double hoch);
// Picture -> offsets from the lower left corner: dR = x / M, dH = (h - y) /
// M. Without a scale (M = 0) the outputs are not written.
void GrafikBildabstandUmrechnen(double x, double y, double& dR, double& dH);
// Picture -> Rechtswert, Hochwert. Without a scale: (GrafikLinks,
// GrafikUnten) for every position.
void GrafikBildpunktUmrechnen(double x, double y, double& R, double& H);
// A point mark is drawn only strictly inside the visible area.
bool GrafikPunktSichtbar(double rechts, double hoch);
// Inner size of the picture (twips): the window's picture, else its design
// size.
double GrafikBildBreite();
double GrafikBildHoehe();

// Fits the visible area to the extent of the point store (a fifth of the
// extent as margin on each side, a single point or a straight north-south or
// east-west row widened by 10 m each way), the smaller of the two scales,
// the extra room to the right or at the top; then redraws. An empty point
// store keeps the area it had (before any fit: 0 ... 100 m both ways).
// Works with the graphics window hidden or not yet created (it is then
// created hidden to read the picture's size).
// This is the routine behind GrafikAusschnittBerechnen() of store/Dienste.h,
// which the point store calls when it stores its first point and which
// every caller outside this module uses; GrafikDiensteInstallieren() plugs
// it in.
void GrafikAusschnittEinpassen();
// Installs the graphics module into the store's seam
// (GrafikAusschnittBerechnen).
void GrafikDiensteInstallieren();
// Clears the picture and draws the point store, the marks, the lines and the
// arcs, in that order.
void GrafikNeuZeichnen();

// ---------------------------------------------------------------------------
// Element lists

// Registration: appends a new entry with the next handle and returns a copy.
// Nothing is drawn. A negative radius is stored positive. Refused (Handle
// -1, a message) when the list is full or the handles are used up.
GrafikLinie GrafikLinieAnlegen(double X1, double Y1, double X2, double Y2, std::int32_t Farbe,
                               std::int16_t Art);
GrafikBogen GrafikBogenAnlegen(double MitteX, double MitteY, double Radius, double Startwinkel,
                               double Endwinkel, std::int32_t Farbe, std::int16_t Art);
// Hoehe stays empty.
GrafikMarke GrafikMarkeAnlegen(const std::string& Punktnummer, std::optional<double> Rechts,
                               std::optional<double> Hoch, const std::string& Symbol,
                               double Groesse, std::int32_t Farbe);

// Removal by the record's handle (nothing is erased from the picture):
// 0 when the handle is negative; -1 when no entry has it (nothing changes);
// 1 when removed: the later entries move down, the record's Handle := -1.
int GrafikLinieEntfernen(GrafikLinie& linie);
int GrafikBogenEntfernen(GrafikBogen& bogen);
int GrafikMarkeEntfernen(GrafikMarke& marke);

// Drawing (nothing for a negative handle or while drawing is off).
void GrafikLinieZeichnen(const GrafikLinie& linie);
void GrafikBogenZeichnen(const GrafikBogen& bogen);
// The point mark: shape by the symbol code (symbol table, else the fixed
// shapes), the number as label to the lower right of the point.
void GrafikPunktZeichnen(const GrafikMarke& marke);

// Erasing: a white copy is drawn; the lists and the record stay.
void GrafikLinieAusblenden(const GrafikLinie& linie);
void GrafikBogenAusblenden(const GrafikBogen& bogen);
void GrafikMarkeAusblenden(const GrafikMarke& marke);

// Replacement: erase the old element in white, remove it, register the new
// one, copy it into the caller's record and draw it. A record with Handle
// -1 only registers and draws.
void GrafikLinieErsetzen(GrafikLinie& linie, double X1, double Y1, double X2, double Y2,
                         std::int32_t Farbe, std::int16_t Art);
void GrafikBogenErsetzen(GrafikBogen& bogen, double MitteX, double MitteY, double Radius,
                         double Startwinkel, double Endwinkel, std::int32_t Farbe,
                         std::int16_t Art);
void GrafikPunktErsetzen(GrafikMarke& marke, const std::string& Punktnummer,
                         std::optional<double> Rechts, std::optional<double> Hoch,
                         const std::string& Symbol, double Groesse, std::int32_t Farbe);
// As GrafikPunktErsetzen, but the old mark is drawn again in black instead
// of white: the previous point stays visible as an ordinary mark.
void GrafikPunktHervorheben(GrafikMarke& marke, const std::string& Punktnummer,
                            std::optional<double> Rechts, std::optional<double> Hoch,
                            const std::string& Symbol, double Groesse, std::int32_t Farbe);

// Construction lines, registered and returned, not drawn. When P1 and P2
// coincide the line is registered with all four coordinates 0.
// The line P1 -> P2 moved by Abstand to the right (negative: to the left).
GrafikLinie GrafikParalleleErzeugen(double R1, double H1, double R2, double H2, double Abstand,
                                    std::int32_t Farbe, std::int16_t Art);
// The parallel to P1 -> P2 through P.
GrafikLinie GrafikParalleleDurchPunktErzeugen(double R1, double H1, double R2, double H2, double RP,
                                              double HP, std::int32_t Farbe, std::int16_t Art);
// From P perpendicular to P1 -> P2, to the right, as long as P1P2.
GrafikLinie GrafikSenkrechteErzeugen(double R1, double H1, double R2, double H2, double RP,
                                     double HP, std::int32_t Farbe, std::int16_t Art);

// Handle := -1 (the next replacement registers afresh).
void GrafikElementInitialisieren(GrafikLinie& linie);
void GrafikElementInitialisieren(GrafikBogen& bogen);
void GrafikElementInitialisieren(GrafikMarke& marke);
// Writes every field but the handle; registers and draws nothing.
void GrafikMarkeFuellen(GrafikMarke& marke, const std::string& Punktnummer,
                        std::optional<double> Rechts, std::optional<double> Hoch,
                        std::optional<double> Hoehe, const std::string& Symbol, double Groesse,
                        std::int32_t Farbe);
// A ring of `Radius` picture units around (R, H), solid, not registered:
// it goes at the next full redraw. The windows pass 100, blue to draw and
// white to erase.
void GrafikKreismarkeZeichnen(double R, double H, double Radius, std::int32_t Farbe);

// ---------------------------------------------------------------------------
// Searches (R, H: the clicked position; Radius: capture radius, metres)

// The first point of the point store (store order) within the radius, not
// the nearest; -1 when none.
int GrafikNaechsterPunkt(double R, double H, double Radius);
// The first line whose perpendicular foot lies strictly inside it and whose
// distance is below the radius; -1 when none.
int GrafikNaechsteLinie(double R, double H, double Radius);
// The first arc whose angular range holds the direction of the click and
// whose circle passes closer than the radius; -1 when none.
int GrafikNaechsterBogen(double R, double H, double Radius);

// Hands the number of store point `index` to the window waiting for a picked
// point (Opt().AufrufendesFormular, the field Opt().AktivesEingabefeld):
// its field gets the number, the window the focus, and the field an Enter,
// as the table of picking windows says. A click beside every point (index
// -1) changes nothing in any window.
void GrafikPunktUebernehmen(int index);
