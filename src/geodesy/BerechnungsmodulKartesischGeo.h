#pragma once
// UTM conversion and the ellipsoid table (module KartesischGeo).
//
// Conventions:
//   - Longitude L and latitude B in decimal degrees, east and north positive.
//     Easting and northing in metres.
//   - UTM: scale on the central meridian k0 = 0.9996, false easting 500000 m,
//     no false northing: the northing is k0 times the meridian arc, negative
//     south of the equator (the inverse accepts negative northings alike).
//     Zones are 6 degrees wide, zone z has the central meridian 6 * z - 183
//     degrees; there are no latitude bands.
//   - Ellipsoid index: 0 Bessel 1841, 1 Hayford 1909, 2 Krassowski 1940,
//     3 GRS80 (see KartGeoEllipsoid).
//   - Both conversions use Krueger's series of the transverse Mercator
//     projection in the third flattening n, to the sixth order: they hold to
//     a micrometre against a reference computation within 6 degrees of the
//     central meridian (a zone used over a whole state) and to far better than
//     a millimetre much further out. (The classic series in tan(phi) and
//     eta^2 up to the sixth power of the longitude difference were 8 mm off
//     in the inverse at 4.8 degrees from the meridian.)
//   - The two conversions return 0 on success and -1 (outputs untouched) for
//     an ellipsoid index outside 0 to 3 or inputs that give no finite result;
//     -2 (kGeoJenseitsDesPols, outputs untouched) for a point beyond the
//     pole: a latitude beyond +-90 degrees (kGeoPolToleranzGrad), or a
//     northing beyond the pole's (|xi| > pi/2: the point would lie over the
//     pole, more than 90 degrees from the central meridian). The pole itself
//     converts.
#include <cstdint>

#include "geodesy/BerechnungsmodulGK.h"

// UTM scale factor on the central meridian.
inline constexpr double kUtmK0 = 0.9996;

// Geographic -> UTM. L, B in degrees; writes easting and northing (metres) and
// the zone z = floor(L / 6) + 31 (a longitude on a zone border belongs to the
// zone east of it). The previous zone value is ignored.
std::int32_t KartGeoGeographischNachUTM(double L, double B, double& rechts, double& hoch,
                                        std::int32_t& zone, std::int32_t ellipsoid);

// Geographic -> UTM in a given zone (central meridian 6 * zone - 183
// degrees), whichever zone the longitude falls in: writes easting and
// northing. -1 (outputs untouched) also for a zone outside -30 ... 91 (the
// zones of the longitudes within +-360 degrees).
std::int32_t KartGeoGeographischNachUTMZone(double L, double B, std::int32_t zone, double& rechts,
                                            double& hoch, std::int32_t ellipsoid);

// UTM -> geographic. Easting, northing in metres, zone number; writes L and B
// in degrees.
std::int32_t KartGeoUTMNachGeographisch(double rechts, double hoch, std::int32_t zone, double& L,
                                        double& B, std::int32_t ellipsoid);

// Semi-major axis a and semi-minor axis b (metres) of ellipsoid index 0 to 3;
// any other index writes nothing. Returns 0, or -1 for an unknown index.
std::int32_t KartGeoEllipsoid(std::int32_t index, double& a, double& b);

// Polar radius of curvature c = a * a / b; -1 when b = 0.
double KartGeoPolkruemmung(double a, double b);

// Second eccentricity squared (a * a - b * b) / (b * b); -1 when b = 0.
double KartGeoExzentrizitaet2(double a, double b);

// x / sqrt(1 + y) (the transverse radius N = c / sqrt(1 + eta^2)); -1 when
// 1 + y is not positive.
double KartGeoDurchWurzel(double x, double y);

// tan x, x in radians.
double KartGeoTan(double x);

// 180 / pi: radians -> degrees.
double KartGeoRhoGrad();
