#pragma once
// Berechnungsmodul: the geodetic computation routines on plain numbers.
//
// No window, no message, no state: every routine takes numbers and writes its
// results into reference parameters. Conventions throughout:
//   - Coordinates are metres in a plane grid, always passed as RW (Rechtswert,
//     easting) before HW (Hochwert, northing).
//   - A bearing (Richtungswinkel) is in gon (400 to the circle), clockwise from
//     north (+HW) towards east (+RW), computed from the differences in the order
//     dy = dRW, dx = dHW.
//   - The mathematical angle is in degrees, counter-clockwise from +RW towards
//     +HW; it comes from the same quadrant routine with the differences swapped.
//   - The right-hand side of a line A->E is the positive side for ordinates,
//     parallel distances and lateral offsets.
//   - Result codes are 16-bit: 0 success, -1 a degenerate input (two equal
//     points, zero length), 1 parallel lines or nothing to compare; each routine
//     lists its own.
//   - -9999 marks an angle that cannot be formed (arc cosine of a value outside
//     [-1, 1]); callers test it with "below -9000".
//   - A degenerate input never yields NaN or infinity in a result: where no
//     other code is named the routine answers -1 (or -9999) and leaves its
//     outputs as they were.
#include <cstdint>
#include <span>

using Berechnungscode = std::int16_t;

// ---------------------------------------------------------------------------
// Angles, bearings and distances
// ---------------------------------------------------------------------------

// Quadrant routine behind every bearing and mathematical angle. dy, dx are
// coordinate differences in metres. Result in radians in [0, 2*pi):
// dx = 0 gives pi/2 for dy >= 0 (so two equal points give pi/2) and 3*pi/2
// otherwise; dy = 0 gives 0 for dx >= 0 and pi otherwise; else atan(dy/dx)
// placed in its quadrant. A direction a hair below a full turn gives 0, never
// 2*pi.
double BerechRichtungswinkelRad(double dy, double dx);

// Bearing in gon in [0, 400) from dy = dRW, dx = dHW (BerechRichtungswinkelGon
// (0, 0) is 100). Never returns 400.
double BerechRichtungswinkelGon(double dy, double dx);

// The same angle in degrees in [0, 360). Never returns 360.
double BerechRichtungswinkelGrad(double dy, double dx);

// Bearing from point 1 to point 2 in gon in [0, 400), via the mathematical
// angle: two equal points give 0.
double BerechRichtungswinkelGonPunkte(double RW1, double HW1, double RW2, double HW2);

// Mathematical angle from point 1 to point 2 in degrees in [0, 360)
// (counter-clockwise from east).
double BerechRichtungswinkelGradPunkte(double RW1, double HW1, double RW2, double HW2);

// Horizontal distance in metres: sqrt(dRW*dRW + dHW*dHW).
double BerechStrecke(double RW1, double HW1, double RW2, double HW2);

// The same value as BerechStrecke (second entry point).
double BerechAbstand(double RW1, double HW1, double RW2, double HW2);

// Radians counter-clockwise -> gon clockwise: 0 for x = 0, else 400 - x/pi*200.
double BerechRadNachGonGegen(double x);

// Gon clockwise -> degrees counter-clockwise: 0 for x = 0, else 360 - x/400*360.
double BerechGonNachGradGegen(double x);

// Degrees counter-clockwise -> gon clockwise: 0 for x = 0, else 400 - x/360*400.
double BerechGradNachGonGegen(double x);

// Brings x (gon) into [0, 400) and overwrites the argument with the result.
// The result equals adding or subtracting 400 step by step; a value a hair
// below 0 whose sum with 400 rounds to 400 gives 0. NaN and infinity come back
// as NaN.
double BerechGonNormieren(double& x);

// Brings x (degrees) into [0, 360) and overwrites the argument, like
// BerechGonNormieren.
double BerechGradNormieren(double& x);

// Centimetres -> inches (x / 2.54).
double BerechCmNachZoll(double x);

// Sine, cosine, tangent of an angle in gon. The angle is first reduced exactly
// to a quarter turn, so whole quarters give exact 0 and +-1 (BerechSinGon(200)
// is 0). BerechTanGon at 100 and 300 gon returns the very large finite value
// tan(pi/2) resp. tan(3*pi/2) gives in double, never infinity.
double BerechSinGon(double x);
double BerechCosGon(double x);
double BerechTanGon(double x);

// Sine and cosine of an angle in degrees, reduced exactly like the gon forms.
double BerechSinGrad(double x);
double BerechCosGrad(double x);

// Arc cosine of x: radians in [0, pi], degrees in [0, 180], gon in [0, 200].
// -9999 when abs(x) > 1 (also when only by rounding, e.g. 1.0000000000000002).
double BerechArccosRad(double x);
double BerechArccosGrad(double x);
double BerechArccosGon(double x);

// ---------------------------------------------------------------------------
// Line constructions
// A line is P1 -> P2 (RW1, HW1, RW2, HW2) or a point with a direction
// (dRW, dHW). Its normal n = (HW2 - HW1, -(RW2 - RW1)) points to the right and
// is as long as P1P2. Inputs are never changed; outputs are written only where
// stated. Result: -1 for the degenerate case named, else 0.
// ---------------------------------------------------------------------------

// n = (HW2 - HW1, -(RW2 - RW1)), always written; -1 when P1 = P2.
Berechnungscode BerechNormale(double RW1, double HW1, double RW2, double HW2, double& nRW,
                              double& nHW);

// Unit normal e = n / |n|; written only when |n| != 0, else -1.
Berechnungscode BerechEinheitsnormale(double RW1, double HW1, double RW2, double HW2, double& eRW,
                                      double& eHW);

// The line moved by d metres to the right (d < 0: to the left); written only
// on success; -1 when P1 = P2.
Berechnungscode BerechParallele(double RW1, double HW1, double RW2, double HW2, double d,
                                double& RW1p, double& HW1p, double& RW2p, double& HW2p);

// The parallel through P: a = P, b = P + (P2 - P1); always written (both equal
// P when P1 = P2, then -1).
Berechnungscode BerechParalleleDurchPunkt(double RW1, double HW1, double RW2, double HW2,
                                          double RWp, double HWp, double& RWa, double& HWa,
                                          double& RWb, double& HWb);

// The perpendicular through P: a = P, b = P + n (at the distance P1P2 right of
// the direction P1->P2); written only on success; -1 when P1 = P2.
Berechnungscode BerechSenkrechteDurchPunkt(double RW1, double HW1, double RW2, double HW2,
                                           double RWp, double HWp, double& RWa, double& HWa,
                                           double& RWb, double& HWb);

// Signed perpendicular distance q of P from the line, metres, positive to the
// right; always written (0 and result -1 when P1 = P2).
Berechnungscode BerechLotabstand(double RW1, double HW1, double RW2, double HW2, double RWp,
                                 double HWp, double& q);

// Intersection S of the lines P + t*d1 and Q + u*d2; written only on success;
// -1 when D = dRW2*dHW1 - dHW2*dRW1 is exactly 0 (parallel or a zero
// direction). Near-parallel lines give a distant point.
Berechnungscode BerechSchnittpunktRichtungen(double RWp, double HWp, double RWq, double HWq,
                                             double dRW1, double dHW1, double dRW2, double dHW2,
                                             double& RWs, double& HWs);

// Intersection of line P1P2 with line P3P4; -1 when parallel or a line has two
// equal points (outputs unchanged).
Berechnungscode BerechSchnittpunktGeraden(double RW1, double HW1, double RW2, double HW2,
                                          double RW3, double HW3, double RW4, double HW4,
                                          double& RWs, double& HWs);

// Foot F of the perpendicular from P onto the line through A with direction d;
// -1 (nothing written) when d = 0.
Berechnungscode BerechLotfusspunktRichtung(double RWp, double HWp, double RWa, double HWa,
                                           double dRW, double dHW, double& RWf, double& HWf);

// Foot F of the perpendicular from P onto the line P1P2; -1 (nothing written)
// when P1 = P2.
Berechnungscode BerechLotfusspunkt(double RW1, double HW1, double RW2, double HW2, double RWp,
                                   double HWp, double& RWf, double& HWf);

// a' = m*a, b' = m*b (scale applied to abscissa and ordinate); always 0.
Berechnungscode BerechMassstabAnwenden(double m, double a, double b, double& ap, double& bp);

// ---------------------------------------------------------------------------
// Line and polar elements with connection checks
// A = (AnfRW, AnfHW) is the start of a line or the station, E = (EndRW, EndHW)
// its end or the connection point; s = |AE| is the computed distance. The
// permitted deviation is D(s) = 0.05 + 0.0003*s + 0.008*sqrt(s) metres, the
// deviation (Abweichung) always computed - measured. A measured value of
// exactly 0 means "not measured". Outputs a path does not name keep the
// caller's values.
// ---------------------------------------------------------------------------

// Distance check. EntfGerechnet = s always. EntfGemessen = 0: flag := true,
// nothing else written. Otherwise Abweichung = s - EntfGemessen,
// AbweichungZulaessig = D(s), flag := false. Always 0.
Berechnungscode BerechEntfernungskontrolle(double AnfRW, double AnfHW, double EndRW, double EndHW,
                                           double EntfGemessen, double& EntfGerechnet,
                                           double& AbweichungZulaessig, double& Abweichung,
                                           bool& flag);

// Line elements of P = (LinelRW, LinelHW) on A->E: Linie (abscissa along A->E)
// and Seitwaerts (ordinate, positive to the right), metres. -1 (nothing
// written) when s <= 0.
Berechnungscode BerechLinienelemente(double AnfRW, double AnfHW, double EndRW, double EndHW,
                                     double LinelRW, double LinelHW, double& Linie,
                                     double& Seitwaerts);

// Connection check of the line elements. EntfGerechnet = s and
// AbweichungZulaessig = D(s) always. Endmass = 0: Abweichung 0, Massstab 1,
// result 1. Else m = Endmass - Anlegemass, Abweichung = s - m, Massstab = m / s
// (result 0), or Massstab 1 and result -1 when s = 0.
Berechnungscode BerechLinienelementeAnschluss(double AnfRW, double AnfHW, double EndRW,
                                              double EndHW, double Anlegemass, double Endmass,
                                              double& EntfGerechnet, double& Massstab,
                                              double& AbweichungZulaessig, double& Abweichung);

// Connection check of a measuring line. EntfGerechnet = s and
// AbweichungZulaessig = D(s) always. Endmass != 0: m = Endmass - Anlegemass,
// Abweichung = s - m, flag false, Massstab = s / m (result 0), or Massstab 1
// and result -1 when m = 0. Endmass = 0: m = s, Abweichung 0, Massstab 1, flag
// true, result 1. When m != 0 the coefficients a = dHW / m, o = dRW / m are
// written (else left unchanged).
Berechnungscode BerechMesslinieAnschluss(double AnfRW, double AnfHW, double EndRW, double EndHW,
                                         double Anlegemass, double Endmass, double& EntfGerechnet,
                                         double& Massstab, double& AbweichungZulaessig,
                                         double& Abweichung, double& a, double& o, bool& flag);

// New point of a measuring line from the measured Linie (abscissa) and
// Seitwaerts (ordinate, right positive) with the coefficients a, o of
// BerechMesslinieAnschluss. Always 0.
Berechnungscode BerechMesslinieNeupunkt(double AnfRW, double AnfHW, double Anlegemass, double a,
                                        double o, double Linie, double Seitwaerts,
                                        double& NeupunktRw, double& NeupunktHw);

// Connection check of polar points. NordrichtungGon = bearing A->E (gon),
// StreckeGerechnet = s, AbweichungZulaessig = D(s) always.
// StreckeGemessen != 0: Abweichung = s - StreckeGemessen, Massstab = s /
// StreckeGemessen, flag false, result 0. StreckeGemessen = 0: Abweichung 0,
// Massstab 1, flag true, result 1.
Berechnungscode BerechPolarpunktAnschluss(double AnfRW, double AnfHW, double EndRW, double EndHW,
                                          double& NordrichtungGon, double StreckeGemessen,
                                          double& StreckeGerechnet, double& Massstab,
                                          double& AbweichungZulaessig, double& Abweichung,
                                          bool& flag);

// Connection check of polar elements. EntfGerechnet = s, Anschlussrichtung =
// BerechRadNachGonGegen(mathematical angle A->E), NordrichtungGon = bearing
// A->E and AbweichungZulaessig = D(s) always. s = 0: -1. StreckeGemessen = 0:
// Abweichung 0, Massstab 1, result 1. Else Abweichung = s - StreckeGemessen,
// Massstab = StreckeGemessen / s, result 0.
Berechnungscode BerechPolarelementeAnschluss(double AnfRW, double AnfHW, double EndRW, double EndHW,
                                             double StreckeGemessen, double& NordrichtungGon,
                                             double& Anschlussrichtung, double& EntfGerechnet,
                                             double& Massstab, double& AbweichungZulaessig,
                                             double& Abweichung);

// Polar elements of P = (PolelRW, PolelHW) from station A oriented on E:
// NordrichtungGon = bearing A->E (always written); PolelWinkelGon = the circle
// reading towards P when the reading towards E is AnschlussrichtungGemessen
// (gon, [0, 400)); PolelStrecke = |AP|. -1 when s = 0.
Berechnungscode BerechPolarelemente(double AnfRW, double AnfHW, double EndRW, double EndHW,
                                    double& NordrichtungGon, double AnschlussrichtungGemessen,
                                    double PolelRW, double PolelHW, double& PolelWinkelGon,
                                    double& PolelStrecke);

// Polar point from station A and connection point E. Winkel and Orientierung
// are degrees counter-clockwise (gon values converted with
// BerechGonNachGradGegen); Strecke and the lateral offset q (right positive) are
// multiplied by Massstab. -1 (nothing written) when s = 0.
Berechnungscode BerechPolarpunkt(double AnfRW, double AnfHW, double EndRW, double EndHW,
                                 double Winkel, double Strecke, double q, double Orientierung,
                                 double Massstab, double& NeupunktRw, double& NeupunktHw);

// ---------------------------------------------------------------------------
// Intersections and the circle through three points
// A constructed line is given by its two points P1, P2, the parallel distance
// d (kind 2, positive to the right), a point for kind 3 (parallel through it)
// and a point for kind 4 (perpendicular through it). Kind 1 is the line P1P2
// itself. Angles of the intersections are degrees.
// ---------------------------------------------------------------------------

// Line-line intersection of two constructed lines. Mode = 10 * kind of line 1
// + kind of line 2 (11 to 44). Writes the intersection S and the acute angle
// between the constructed lines (degrees, also for parallel lines).
// Result: -1 mode <= 10 or >= 50 (nothing written); -2 a construction failed
// (nothing written); 1 parallel (S not written; also for a kind-1 line with two
// equal points and for a digit that names no kind, whose line is four zeros);
// 0 intersected.
Berechnungscode BerechSchnittGeradeGerade(double RW1a, double HW1a, double RW2a, double HW2a,
                                          double da, double RWParA, double HWParA, double RWSenkA,
                                          double HWSenkA, double RW1b, double HW1b, double RW2b,
                                          double HW2b, double db, double RWParB, double HWParB,
                                          double RWSenkB, double HWSenkB, int Schnittartcode,
                                          double& RWs, double& HWs, double& Schnittwinkel);

// Circle-line intersection. The line is constructed by the last digit of the
// mode (1 to 4). Result: -1 mode < 1, mode >= 50, radius <= 0 (nothing
// written), or a line of two equal points (angle := 0); -2 a construction
// failed; 0 no intersection (both points (0, 0), angle -9999); 1 one point; 2
// two points, the first lying further along the line direction P1->P2; 3 the
// line touches (angle between line and circle below 0.5 degrees, and the line
// enters the circle by no more than 0.001 m, radius less the centre's
// distance from the line): the first point is the foot of the perpendicular
// from the centre; a line that enters deeper gives 2 at any angle. The angle
// output is arccos(distance centre-line / radius) in degrees (90 through the centre).
Berechnungscode BerechSchnittKreisGerade(double RW1, double HW1, double RW2, double HW2, double d,
                                         double RWPar, double HWPar, double RWSenk, double HWSenk,
                                         double MittelpunktRW, double MittelpunktHW, double Radius,
                                         int Schnittartcode, double& RW1s, double& HW1s,
                                         double& RW2s, double& HW2s, double& Schnittwinkel);

// Solver of the circle-line intersection for the line P1P2. Coordinates above
// 100000 are reduced by whole 100 km before solving. Result: number of points
// 0 (all four outputs 0), 1 (the discriminant of the slope form HW = m*RW + c is
// below 0.001 in magnitude: both outputs hold the foot point), 2 (first point
// with the smaller RW, or the smaller HW for a line parallel to the HW axis);
// -1 when the line's points coincide (nothing written).
Berechnungscode BerechKreisGeradeSchnittpunkte(double MittelpunktRW, double MittelpunktHW,
                                               double Radius, double RW1, double HW1, double RW2,
                                               double HW2, double& RW1s, double& HW1s, double& RW2s,
                                               double& HW2s);

// Circle-circle intersection (radii taken as absolute values). The first point
// lies right of the line centre 1 -> centre 2. The angle output is the angle
// between the two radii at the intersection, degrees. Result: -2 equal centres
// or a zero radius; 0 no intersection (also one circle inside the other); 2
// intersected (touching circles give two equal points, also where rounding of
// the inputs leaves them a few nanometres apart or one inside the other: up
// to 4 * epsilon * (max |RW| + max |HW| + r1 + r2)).
Berechnungscode BerechSchnittKreisKreis(double M1RW, double M1HW, double r1, double M2RW,
                                        double M2HW, double r2, double& RW1s, double& HW1s,
                                        double& RW2s, double& HW2s, double& Schnittwinkel);

// Centres of an arc of radius r through P1 and P2: the right centre (right of
// P1->P2 or on the chord) and the left one. -1 when no such arc exists.
Berechnungscode BerechBogenmittelpunkt(double RW1, double HW1, double RW2, double HW2, double r,
                                       double& RWRechts, double& HWRechts, double& RWLinks,
                                       double& HWLinks);

// Acute angle between the lines P1P2 and P3P4, degrees in [0, 90].
double BerechSchnittwinkel(double RW1, double HW1, double RW2, double HW2, double RW3, double HW3,
                           double RW4, double HW4);

// Circle through three points: centre, the three radii (to points 1, 2, 3)
// and the angle output (t23 - t12) in gon, not normalised (written first, also
// on failure). -1 when two consecutive points are equal or the points are
// collinear (centre unchanged); else 0.
Berechnungscode BerechKreisAusDreiPunkten(double RW1, double HW1, double RW2, double HW2,
                                          double RW3, double HW3, double& MittelpunktRW,
                                          double& MittelpunktHW, double& Radius1, double& Radius2,
                                          double& Radius3, double& WinkelGon);

// ---------------------------------------------------------------------------
// Area with arcs and Gauss-Krueger area reduction
// A figure is given by parallel arrays from index 0: RW, HW (metres), radius
// (metres) and side kind, and the count n. Side k runs from point k to point
// k + 1, the last one back to point 0; its radius and kind stand at index k.
// Kinds: 0 straight; +1 / -1 the shorter arc, bulging outward / inward;
// +2 (+3) / -2 the longer arc, outward / inward; other values contribute
// nothing. Areas are signed: positive for points running clockwise on the map
// (north up, east right). A segment enlarges the area's size for an outward
// arc and reduces it for an inward one, whichever way the figure is walked:
// it is added with the sign of the kind times the sign of the polygon area
// (clockwise when that is 0). An array shorter than n throws
// std::out_of_range.
// ---------------------------------------------------------------------------

// Area and perimeter of a figure with arc sides. Umring = straight sides plus
// arc lengths (metres), Bogenflaeche = sum of the segment areas signed as
// above, Flaeche = polygon area + Bogenflaeche (square metres). A single
// point with an arc kind is a full circle of radius |radius[0]| (longer
// segment pi*r^2, longer arc 2*pi*r; shorter ones 0). Result 0, or -1 when an arc is
// impossible (radius shorter than half its chord): then Bogenflaeche and
// Flaeche are not written and Umring holds the sides added so far.
Berechnungscode BerechFlaeche(std::span<const double> RW, std::span<const double> HW,
                              std::span<const double> Radius, std::span<const std::int16_t> Art,
                              int n, double& Umring, double& Bogenflaeche, double& Flaeche);

// Signed Gauss trapezoid area and perimeter of the straight-sided polygon.
// n < 3: area 0 and the perimeter is not written. A closing point repeated at
// the end changes neither value. Always 0.
Berechnungscode BerechFlaechePolygon(std::span<const double> RW, std::span<const double> HW, int n,
                                     double& Umfang, double& Flaeche);

// Arc lengths and segment areas of the arcs of radius |r| between P1 and P2.
// -1 (nothing written) when half the chord exceeds |r|; a chord of exactly 2r
// is a semicircle.
Berechnungscode BerechBogenflaeche(double RW1, double HW1, double RW2, double HW2, double r,
                                   double& BogenKurz, double& BogenLang, double& SegmentKurz,
                                   double& SegmentLang);

// Gauss-Krueger area reduction factor for the Rechtswert RW (strip number in
// the millions): ((y - 500000) / 6381000)^2 with y the Rechtswert without its
// millions. -1 (factor unchanged) when RW < 100000 or RW > 10000000. The
// reduced area is Flaeche - Flaeche * factor.
Berechnungscode BerechFlaechenreduktionGK(double RW, double& Faktor);

// ---------------------------------------------------------------------------
// Heights and reduction of measurements
// Heights and distances in metres, zenith angle V in gon (0 up, 100
// horizontal), s slope distance, i instrument height, t reflector height.
// ---------------------------------------------------------------------------

// Height of the target: Hs + i + s*cos(V) - t; 0 when V = 0 (no zenith angle).
double BerechZielhoehe(double Hs, double i, double t, double V, double s);

// Height of the station from a target of height Hp: Hp + t - s*cos(V) - i.
double BerechStandpunkthoehe(double Hp, double i, double t, double V, double s);

// Weighted mean sum(w*x) / sum(w) over k = 0 .. n-1; 0 when the weight sum is
// 0 (also for n <= 0). Arrays shorter than n throw std::out_of_range.
double BerechGewichtsmittel(std::span<const double> x, std::span<const double> w, int n);

// Reduces a direction r (gon) and a distance s by the lateral offset q:
// s := sqrt(q*q + s*s), r := r - atan(q/s) in gon taken in [0, 400) (so the
// new direction is not normalised and can be negative). -1 (nothing changed)
// when r = 0 or s = 0.
Berechnungscode BerechQuerversatzReduktion(double q, double& r, double& s);

// Replaces h by h - d / tan(V) (d horizontal distance, V zenith angle in gon);
// V = 100 leaves h unchanged. -1 (h unchanged) when V = 0, and when V is a
// whole multiple of 200 gon (a vertical sight has no height difference over a
// horizontal distance).
Berechnungscode BerechHoehenunterschiedZenit(double d, double V, double& h);

// ---------------------------------------------------------------------------
// 3D geometry
// A point is RW, HW, Z in metres, a vector three components in the same
// order. Angles are gon; -9999 marks an angle that cannot be formed.
// ---------------------------------------------------------------------------

// Horizontal and spatial distance of P1 and P2.
void BerechRaumstrecke3D(double RW1, double HW1, double Z1, double RW2, double HW2, double Z2,
                         double& Horizontalstrecke, double& Raumstrecke);

// Midpoint of P1 and P2.
void BerechMitte3D(double RW1, double HW1, double Z1, double RW2, double HW2, double Z2, double& RW,
                   double& HW, double& Z);

// Centroid of P1, P2, P3.
void BerechSchwerpunkt3D(double RW1, double HW1, double Z1, double RW2, double HW2, double Z2,
                         double RW3, double HW3, double Z3, double& RW, double& HW, double& Z);

// Scalar product a . b.
void BerechSkalarprodukt3D(double a1, double a2, double a3, double b1, double b2, double b3,
                           double& Produkt);

// Unit normal c = (a x b) / |a x b|; -1 when a x b has length 0 (c then holds
// the zero product).
Berechnungscode BerechKreuzprodukt3D(double a1, double a2, double a3, double b1, double b2,
                                     double b3, double& c1, double& c2, double& c3);

// Angle at P1 between the directions to P2 and P3, gon in [0, 200]; -9999
// when P2 or P3 equals P1 (or the cosine exceeds 1 in magnitude by rounding).
double BerechScheitelwinkel3D(double RW1, double HW1, double Z1, double RW2, double HW2, double Z2,
                              double RW3, double HW3, double Z3);

// The three angles of the triangle at P1, P2, P3 (gon). -1 at the first angle
// that cannot be formed (it is written as -9999, later ones are not computed).
Berechnungscode BerechWinkel3D(double RW1, double HW1, double Z1, double RW2, double HW2, double Z2,
                               double RW3, double HW3, double Z3, double& Winkel1, double& Winkel2,
                               double& Winkel3);

// Distance of P3 from the line through P1 and P2: the abscissa (distance from
// P1 to the foot point along P1 -> P2, negative when the foot lies behind P1)
// and the perpendicular distance (never negative). -1 with perpendicular
// distance 0 (abscissa not written) when P3 equals P1 or P2, lies on the
// line, or P1 = P2.
Berechnungscode BerechLotabstand3D(double RW1, double HW1, double Z1, double RW2, double HW2,
                                   double Z2, double RW3, double HW3, double Z3, double& Abszisse,
                                   double& Lotabstand);

// "Kanalmessstab": the new point at distance dP beyond P2 on the line from P1
// through P2. When flag > 0 (a third point is given) also the midpoint M of
// P1, P2 and the spatial distance P3-M are written. -1 (new point not
// written) when P1 = P2.
Berechnungscode BerechKanalmessstab3D(double RW1, double HW1, double Z1, double RW2, double HW2,
                                      double Z2, double RW3, double HW3, double Z3, double dP,
                                      double& MitteRW, double& MitteHW, double& MitteZ,
                                      double& StreckeP3M, double& NeuRW, double& NeuHW,
                                      double& NeuZ, int flag);
