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
