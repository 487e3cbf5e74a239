#pragma once
// Fitted computations of the computation module: the free-stationing fit and
// detail points, best-fit line and circle with the Gauss-Jordan inverter and
// the array statistics, resection and forward intersection.
//
// Conventions:
//   - Coordinates in metres, RW (easting) before HW (northing). Directions,
//     readings and zenith angles in gon (400 to the circle, zenith angle 100 is
//     horizontal); bearings clockwise from north.
//   - Point lists are parallel arrays indexed 0 .. n-1; n is passed
//     separately. An n larger than an array is refused, nothing is read or
//     written past an array.
//   - Result codes: 0 success, -1 a degenerate or refused input (the outputs
//     are then left as they were unless a routine says otherwise); further
//     codes per routine. No routine returns NaN or infinity.
//   - Degenerate geometry (identical points, points on one line, no extent)
//     is judged relative to the coordinates' magnitude: points closer than
//     1e-12 of it count as one, also at Gauss-Krüger magnitudes. Constructions
//     from readings (resection, forward intersection) count lines closer to
//     parallel than 1e-9 rad as parallel.
#include <span>
#include <string>
#include <vector>

#include "geodesy/Berechnungsmodul.h"
#include "store/Wert.h"

// Work-array limits.
inline constexpr int kFreieStationierungMaxZiele = 101;
inline constexpr int kAusgleichKreisMaxPunkte = 201;
inline constexpr int kGleichungssystemMaxUnbekannte = 11;

// ---------------------------------------------------------------------------
// Free stationing
// ---------------------------------------------------------------------------

// Free-stationing fit. For target i: direction r_i, zenith angle Vk_i (gon),
// slope distance s_i (m), known RW_i, HW_i. Local coordinates y = d sin r,
// x = d cos r with d = s sin Vk are fitted onto the known ones by a similarity
// transformation (art 2: Y = a y + b x, X = a x - b y, scale free) or a
// congruent one (art 3: a, b normalised, Maßstab 1).
// Writes the centroids of the known (schwerRW, schwerHW) and the local
// coordinates (schwerY, schwerX), a, b, the station (stationRW, stationHW),
// massstab = sqrt(a^2 + b^2), drehwinkel eps (gon [0, 400), the bearing of
// (b, a)), the residuals vy, vx, WL (known minus transformed, indices
// 0..n-1) and MK = sqrt([vv] / (2n - u)), ML = sqrt(2) MK (u = 4 for art 2,
// else 3; left as passed in for art 2 with two targets).
// Returns 0, or -1: fewer than two targets or targets without extent in the
// local system (the division message of the Helmert fit appears; the
// centroids may be written, the rest is left as it was), more than 101
// targets (with a message) or arrays shorter than n (no message); nothing is
// written in these two cases.
Berechnungscode BerechFreieStationierung(
    std::span<const std::string> punktnummern, std::span<const double> richtung,
    std::span<const double> zenitwinkel, std::span<const double> schraegstrecke,
    std::span<const double> rw, std::span<const double> hw, int n, double& schwerRW,
    double& schwerHW, double& schwerY, double& schwerX, double& a, double& b, double& stationRW,
    double& stationHW, int art, double& massstab, double& drehwinkel, std::span<double> vy,
    std::span<double> vx, std::span<double> wl, double& MK, double& ML);

// Detail point from the station (RW, HW), orientation eps (gon), direction r
// (gon), zenith angle Vk (gon) and distance (m, already multiplied by the
// station's Maßstab): t = eps + r (less 400 once when >= 400), horizontal
// distance distance * sin Vk. Returns 0.
Berechnungscode BerechKleinpunkt(double stationRW, double stationHW, double drehwinkel,
                                 double richtung, double zenitwinkel, double strecke, double& RW,
                                 double& HW);

// ---------------------------------------------------------------------------
// Best-fit line and circle
// ---------------------------------------------------------------------------

// Regression line y = a + b x through n points (sums formed on coordinates
// centred on their mean). Returns 0, or -1 (outputs untouched) when all x
// coincide (no spread relative to their size) or n < 1.
Berechnungscode BerechRegressionsgerade(std::span<const double> x, std::span<const double> y, int n,
                                        double& steigung, double& achsabschnitt);

// Best-fit line: regression HW on RW and RW on HW, the extreme points (smallest
// and largest RW resp. HW, first of equals) projected onto each line; returns
// the end points of the longer projected segment (line 2 when equal; lengths
// closer than 1e-12 of the points' spread about their centroid count as equal,
// so points on one line run from the smallest to the largest HW, and a shift
// of every point shifts start and end with them).
// Returns 0, or -1 (outputs untouched) for n <= 0, one point or identical
// points (neither regression exists).
Berechnungscode BerechAusgleichendeGerade(std::span<const double> rw, std::span<const double> hw,
                                          int n, double& anfangRW, double& anfangHW, double& endeRW,
                                          double& endeHW);

// Best-fit circle: start circle through points 0, n div 2 and n-1, then
// linearised least-squares steps for centre and radius, repeated until they
// no longer move the circle (by more than 1e-9 of the radius, or a
// micrometre for radii below 1000 m): the circle with the least sum of
// squared radial residuals. Returns 0; -1 (outputs untouched) when n < 3,
// n > 201, arrays shorter than n, the start points are collinear or not
// distinct, or the normal equations of the first step are singular; -2
// (outputs untouched) when the steps do not settle, as for points that lie
// on a line up to their scatter.
Berechnungscode BerechAusgleichenderKreis(std::span<const double> rw, std::span<const double> hw,
                                          int n, double& mitteRW, double& mitteHW, double& radius);

// Square matrix indexed (row, column) from 0.
using BerechMatrix = std::vector<std::vector<double>>;

// Gauss-Jordan inversion without row exchanges: W becomes the inverse of the
// leading n x n block of N (W is resized to n x n when smaller). Returns 0; -1 when
// n < 1, n > 11, N is smaller than n x n, a zero diagonal element remains,
// or the inverse would not be finite (W then undefined).
Berechnungscode BerechGleichungssystemLoesen(const BerechMatrix& N, BerechMatrix& W, int n);

// Array statistics over elements 0..n-1 (n beyond the array counts only its
// elements; n <= 0 gives 0).
double BerechSumme(std::span<const double> a, int n);
// Sum over values that may be numbers or empty (or anything else): only the
// numbers count.
double BerechSummeWerte(std::span<const Wert> a, int n);
double BerechMittelwert(std::span<const double> a, int n);
double BerechQuadratsumme(std::span<const double> a, int n);
double BerechProduktsumme(std::span<const double> a, std::span<const double> b, int n);
// Index of the smallest (largest) element, the first of equals. Returns 0;
// -1 (index untouched) when n <= 0 or the array is empty.
Berechnungscode BerechMinimum(std::span<const double> a, int n, int& index);
Berechnungscode BerechMaximum(std::span<const double> a, int n, int& index);

// ---------------------------------------------------------------------------
// Resection and forward intersection
// ---------------------------------------------------------------------------

// The messages of the resection and intersection routines (also shown by
// the windows that compute these constructions themselves).
inline constexpr const char* kBerechMeldungRichtungenGleich =
    "Berechnung nicht möglich: Zwei Richtungen sind gleich !";
inline constexpr const char* kBerechMeldungCassini =
    "Berechnung unter vorliegender Geometrie streng nach Cassini nicht möglich ! Verfälschen Sie "
    "bitte den 1. oder 3. Winkel um einen differenziellen Wert (ca. 0.00001 mgon)!";
inline constexpr const char* kBerechMeldungKeinSchnitt =
    "Berechnung nicht möglich: Die Richtungen ergeben keinen Schnittpunkt !";
inline constexpr const char* kBerechMeldungPunkteGleich =
    "Berechnung nicht möglich: Zwei Punkte sind gleich !";

// Whether two points are one: both coordinate differences exactly 0 (the
// same point given twice, or two numbers on one spot). A bearing between
// them has no direction.
bool BerechPunkteGleich(double RW1, double HW1, double RW2, double HW2);

// Resection by Collins' auxiliary point from P1, P2 (middle), P3 and the
// readings r1, r2, r3 taken at the new point N. Writes N, tau1 = (bearing
// P2->P1) - (bearing P2->P3) (not normalised) and tau2 = alpha + beta + tau1 -
// 200 (0 on the danger circle). Returns 0; -4 when two of the three points
// are one (BerechPunkteGleich: "Berechnung nicht möglich: Zwei Punkte sind
// gleich !"), tested first; -1 when two adjacent readings are equal
// ("Berechnung nicht möglich: Zwei Richtungen sind gleich !"); -3 when the
// construction lines are parallel, e.g. r3 - r1 a multiple of 200 gon
// ("Berechnung nicht möglich: Die Richtungen ergeben keinen Schnittpunkt !").
// Messages unless stumm; outputs untouched on failure.
Berechnungscode BerechRueckwaertsschnitt(double RW1, double HW1, double r1, double RW2, double HW2,
                                         double r2, double RW3, double HW3, double r3, double& RWN,
                                         double& HWN, double& tau1, double& tau2, bool stumm);

// Resection by Cassini's auxiliary points C and D; N is the foot of the
// perpendicular from P2 onto CD. tau1 = angle at P2 normalised to [0, 400),
// tau2 = angle at P2 between the directions to C and D in [0, 400). Returns
// 0; -4 and -1 as above; -2 on the danger circle or where the construction has no
// finite solution (the message "Berechnung unter vorliegender Geometrie streng
// nach Cassini nicht möglich ! ..."). Messages unless stumm.
Berechnungscode BerechRueckwaertsschnittCassini(double RW1, double HW1, double r1, double RW2,
                                                double HW2, double r2, double RW3, double HW3,
                                                double r3, double& RWN, double& HWN, double& tau1,
                                                double& tau2, bool stumm);

// Forward intersection from stations S1 and S2, each oriented by its reading
// to a far point F. Writes N, tau (gon [0, 200]) and, when mitHoehen is -1,
// the heights H1, H2 (H = station height + d / tan(zenith angle), the station
// height itself for a zenith angle of exactly 0, 100, 200 or 300), their mean and
// the difference H2 - H1; without heights the mean becomes 0. Returns 0; -2
// (outputs untouched) when a station is its own far point (a bearing without
// direction) or both stations are one point (the rays meet only there); -1
// (outputs untouched) when the two sight lines are parallel. A far point may
// be the other station, and both stations may sight the same far point.
std::int32_t BerechVorwaertsschnitt(double RWS1, double HWS1, double hoeheS1, double zenitS1,
                                    double RWS2, double HWS2, double hoeheS2, double zenitS2,
                                    double RWF1, double HWF1, double RWF2, double HWF2,
                                    double lesungS1N, double lesungS2N, double lesungS1F1,
                                    double lesungS2F2, double& RWN, double& HWN, int mitHoehen,
                                    double& mittelHoehe, double& tau, double& H1, double& H2,
                                    double& hoehenDifferenz);
