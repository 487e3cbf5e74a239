#pragma once
// Gauss-Krüger and geographic coordinates (3-degree strips).
//
// Conventions:
//   - The ellipsoid is given by its semi-major axis a and semi-minor axis b in
//     metres; the automation passes Bessel 1841 (a = 6377397.155,
//     b = 6356078.963) and the scale factor m = 1, the conversion commands
//     the chosen ellipsoid and m = 1 ("GK") or 0.9996 ("UTM").
//   - Gauss-Krüger: RW = K * 1,000,000 + 500,000 + m * y, HW = m * x, where K
//     is the strip number (Kennziffer), y the distance east of the strip's
//     central meridian (longitude 3 * K degrees) and x the northing from the
//     equator. Metres.
//   - Latitude B and longitude L are east/north positive. The forward
//     conversion takes radians, the inverse returns degrees.
//   - The meridian convergence gamma is in degrees, positive east of the
//     central meridian (grid north lies east of true north there), negative
//     west of it, in both directions (each by its own series).
//   - Result codes: 0 success, -1 the inputs give no finite result (a zero
//     denominator, an infinite or NaN input), -2 a latitude beyond the pole
//     (kGeoJenseitsDesPols); the outputs are then left as they were. A
//     latitude of exactly +-90 degrees is the pole and converts; beyond it
//     the series would give a believable point of a latitude mirrored at the
//     pole (100 degrees as 80), which no caller may store.
#include "geodesy/Berechnungsmodul.h"

// Result code of the conversions for a latitude beyond the pole.
inline constexpr Berechnungscode kGeoJenseitsDesPols = -2;
// How far (degrees) a latitude may lie beyond +-90 and still count as the
// pole: the rounding of a value put together from degrees, minutes and
// seconds (89 59' 60"), a tenth of a millimetre.
inline constexpr double kGeoPolToleranzGrad = 1e-9;

// Strip number K = floor(L / 3 + 0.5) and the longitude difference to its
// central meridian dL = L - 3 * K, both from L in degrees. Returns 0; -1 (K and
// dL untouched) when L is not finite or beyond +-360 degrees.
Berechnungscode BerechGKKennziffer(double L, double& dL, int& K);

// Geographic -> Gauss-Krüger. m scale factor, a and b the ellipsoid axes
// (metres), K the strip number, B latitude and l longitude difference to the
// central meridian (both radians). Writes RW, HW (metres) and the meridian
// convergence gamma (degrees, sign of l). Returns 0, -1 when a result would
// not be finite, -2 when |B| lies beyond the pole (outputs untouched).
Berechnungscode BerechGeographischNachGK(double m, double a, double b, int K, double B, double l,
                                         double& RW, double& HW, double& gamma);

// Gauss-Krüger -> geographic. m, a, b as above; RW, HW metres (the strip number
// is RW's millions). m comes off both coordinates: the footpoint latitude Bf
// is that of HW / m and u = |y| / (m N), so that with any m the inverse
// undoes the forward conversion. Writes B and L in degrees and the meridian
// convergence gamma in degrees, from t, u and eta^2 at Bf (t = tan Bf):
//   gamma = atan(t u [1 - (1 - eta^2 - 2 eta^4)(u^2/3 + 2/15)(1 + eta^2 + 3 eta^2 t^2) u^4]),
// negative west of the central meridian. This series is not the forward
// conversion's: at 1.5 degrees from the central meridian the two differ by a
// few tenths of an arc second. Returns 0, -1 when a result would not be
// finite (m = 0), -2 when the series give a latitude beyond +-90 degrees
// (a Hochwert beyond the meridian arc to the pole; outputs untouched).
Berechnungscode BerechGKNachGeographisch(double m, double a, double b, double RW, double HW,
                                         double& B, double& L, double& gamma);

// Length of the meridian arc from the equator to latitude B (radians) on the
// ellipsoid a, b; metres, negative south of the equator. Returns 0; -1 (G
// untouched) when a + b is not positive or B is not finite.
Berechnungscode BerechMeridianbogen(double a, double b, double B, double& G);

// Footpoint latitude Bf (radians) of the meridian arc length X (a Hochwert,
// metres) on the ellipsoid a, b. Returns 0; -1 (Bf untouched) when a is not
// positive, a + b is not positive or X is not finite.
Berechnungscode BerechFusspunktbreite(double a, double b, double X, double& Bf);

// Decimal degrees -> whole degrees, whole minutes and seconds. A negative
// angle carries its sign on the first component that is not zero: -7.25 gives
// -7, 15, 0 and -0.25 gives 0, -15, 0. The argument is left unchanged. A NaN
// or infinite angle gives 0, 0, 0.
void BerechGradNachGMS(const double& winkel, double& grad, double& minuten, double& sekunden);
