#pragma once
// Helmert (similarity) and affine transformation of plane coordinates from an
// old system ("altes System") into a new one ("neues System") by control points
// (Paßpunkte) known in both (module HelmertAffin).
//
// Conventions:
//   - Coordinates in metres, RW (easting, the surveyor's y) before HW
//     (northing, x). Control point i is element i of the arrays, i = 0 .. n-1.
//   - Centroids: ys, xs of the old RW and HW; Ys, Xs of the new ones. Reduced
//     coordinates y = RW_alt - ys, x = HW_alt - xs, Y = RW_neu - Ys,
//     X = HW_neu - Xs.
//   - Helmert model: Y = a*y + b*x, X = a*x - b*y. Maßstab m = sqrt(a^2+b^2),
//     Drehwinkel eps in degrees [0, 360) with a = m cos eps, b = m sin eps: an
//     old bearing plus eps is the new bearing.
//   - Affine model: HW' = A10 + A11*HW + A12*RW, RW' = A20 + A21*HW + A22*RW.
//   - Residuals (Restklaffen): given new coordinate minus transformed one;
//     WL = sqrt(vy^2 + vx^2).
//   - Maximaler Abstand: the largest distance of an old control point from the
//     old centroid, the radius of the control-point field.
//   - Result codes: 0 success, -1 failure. Routines with a message-suppression
//     flag ("stumm") show their message boxes through Meldung() unless it is
//     true; MeldungenStumm silences them as well.
//   - Identical or collinear control points are recognised relative to the
//     coordinates' size (points closer than 1e-12 of their magnitude count as
//     one), so they are found at Gauss-Krüger magnitudes too. No routine
//     returns NaN or infinity.
#include <span>
#include <string>

#include "geodesy/Berechnungsmodul.h"

// Work-array limit of the Helmert fit and the free-stationing fit.
inline constexpr int kHelAffMaxPasspunkte = 101;

// Points closer than this share of their coordinates' magnitude count as one.
inline constexpr double kHelAffRelativ = 1e-12;

// The angle in degrees [0, 360) of a direction given by its cosine share c
// and sine share s (bearing sense: the Helmert rotation from a = M cos eps,
// b = M sin eps; the affine axis angles from (A11, A21) and (A12, A22)):
// atan(s / c); for c = 0 exactly 90 (s >= 0) or 270 (s < 0); + 180 when
// c < 0; + 360 while negative.
double HelAffDrehwinkel(double c, double s);

// Helmert parameters by least squares from n control points (2 <= n <= 101).
// massstabFrei = 0 fixes the scale to 1 (a congruent transformation keeping
// the rotation of the similarity fit); any other value leaves it free.
// Writes the centroids, a, b, the Maximaler Abstand, m, eps (degrees) and the
// residual arrays (indices 0..n-1). With two control points and free scale the
// residuals are exactly 0; with fixed scale they are the real residuals.
// ergebnis: 0, or -1 with the message "Fehler bei der Transformationsberechnung:"
// / "zu wenig Paßpunkte !" for n < 2, "... zu viele Paßpunkte !" for n > 101
// (nothing written), or, when the old control points have no extent, or when
// the scale is fixed and the fit gives a = b = 0 (new points without extent,
// or a set mirrored against the old one), the division message of
// HelAffHelmertAB (the centroids and the Maximaler Abstand are then written,
// nothing else).
// The point numbers are not used by the computation.
void HelAffHelmertParameter(std::span<const std::string> punktnummern,
                            std::span<const double> rwAlt, std::span<const double> hwAlt,
                            std::span<const double> rwNeu, std::span<const double> hwNeu,
                            std::span<double> vy, std::span<double> vx, std::span<double> wl, int n,
                            int massstabFrei, double& ys, double& xs, double& Ys, double& Xs,
                            double& a, double& b, double& maxAbstand, double& massstab,
                            double& drehwinkel, Berechnungscode& ergebnis, bool stumm);

// a = ([Yy] + [Xx]) / [yy + xx], b = ([Yx] - [Xy]) / [yy + xx] over reduced
// arrays. Returns 0; -1 (a, b untouched) with the message
// "Versuchte Division durch Null !" / "Anzahl der Paßpunkte: " + n when
// [yy + xx] = 0 or the arrays are shorter than n.
Berechnungscode HelAffHelmertAB(std::span<const double> y, std::span<const double> x,
                                std::span<const double> Y, std::span<const double> X, double& a,
                                double& b, int n, bool stumm);

// Sums and centroid (mean) of n points. The mean is formed from the offsets
// to the first point, so identical points give exactly their coordinate. With
// n = 0 (or arrays shorter than n) nothing is written; with n = 0 the message
// "Fehler bei der Schwerpunktberechnung" / "Zu wenig Punkte !" appears unless
// silenced.
void HelAffSchwerpunkt(std::span<const double> rw, std::span<const double> hw, double& summeRW,
                       double& summeHW, double& schwerpunktRW, double& schwerpunktHW, int n,
                       bool stumm);

// Sum of elements 0..n-1 (n beyond the array counts only its elements).
void HelAffSumme(std::span<const double> werte, int n, double& summe);

// Sum of u_i^2 + v_i^2, i = 0..n-1.
double HelAffQuadratsumme(std::span<const double> u, std::span<const double> v, int n);

// Sum of u_i * v_i, i = 0..n-1.
double HelAffProduktsumme(std::span<const double> u, std::span<const double> v, int n);

// Residuals of control point i from the reduced arrays: vy_i = Y_i - a*y_i -
// b*x_i, vx_i = X_i - a*x_i + b*y_i, WL_i; written at index i. An index outside
// any array writes nothing.
void HelAffHelmertRestklaffen(std::span<const double> y, std::span<const double> x,
                              std::span<const double> Y, std::span<const double> X, double a,
                              double b, int i, std::span<double> vy, std::span<double> vx,
                              std::span<double> wl);

// WL_i as above, nothing written; 0 for an index outside the arrays.
double HelAffHelmertRestklaffePunkt(std::span<const double> y, std::span<const double> x,
                                    std::span<const double> Y, std::span<const double> X, double a,
                                    double b, int i);

// A point of the old system (RW, HW) in the new system (rwNeu, hwNeu).
void HelAffHelmertNeupunkt(double RW, double HW, double& rwNeu, double& hwNeu, double ys, double xs,
                           double Ys, double Xs, double a, double b);

// As HelAffHelmertNeupunkt (the new coordinates are always written); returns 0
// when maxAbstand > 0 and the point's distance from the old centroid is at
// most maxAbstand, else -1 (outside the control-point field).
Berechnungscode HelAffHelmertNeupunktSigmamax(double RW, double HW, double& rwNeu, double& hwNeu,
                                              double ys, double xs, double Ys, double Xs, double a,
                                              double b, double maxAbstand);

// Affine parameters by least squares from n >= 2 control points (no upper
// limit). Writes the centroids, A11..A20, the Maximaler Abstand, Maßstab 1
// (along the old HW axis) and 2 (along the old RW axis), Drehwinkel 1 and 2
// (bearings in degrees [0, 360) of the images of the old HW and RW axes), the
// residual arrays, singulaer = 0 and ergebnis = 0.
// ergebnis -1: n < 2 (message "Fehler bei der Transformationsberechnung:" /
// "zu wenig Paßpunkte !", nothing written) or arrays shorter than n; or
// singular normal equations (two control points, all on one line, all
// identical): singulaer = 1, centroids and Maximaler Abstand written, the
// parameters, scales, angles and residuals left as they were, no message.
void HelAffAffinParameter(std::span<const std::string> punktnummern, std::span<const double> rwAlt,
                          std::span<const double> hwAlt, std::span<const double> rwNeu,
                          std::span<const double> hwNeu, std::span<double> vy, std::span<double> vx,
                          std::span<double> wl, int n, double& ys, double& xs, double& Ys,
                          double& Xs, double& A11, double& A12, double& A10, double& A21,
                          double& A22, double& A20, double& maxAbstand, double& massstab1,
                          double& massstab2, double& drehwinkel1, double& drehwinkel2,
                          int& singulaer, Berechnungscode& ergebnis, bool stumm);

// Normal equations of X = A11*x + A12*y, Y = A21*x + A22*y on reduced arrays;
// shifts from the centroids. singulaer = 1 (nothing else written) when
// det = [xx][yy] - [xy]^2 is at most 1e-12 of [xx][yy] (collinear or
// coincident points), else 0 with the six parameters.
void HelAffAffinKoeffizienten(double ys, double xs, double Ys, double Xs, std::span<const double> y,
                              std::span<const double> x, std::span<const double> Y,
                              std::span<const double> X, double& A11, double& A12, double& A10,
                              double& A21, double& A22, double& A20, int n, int& singulaer);

// Residuals of control point i in full coordinates, written at index i.
void HelAffAffinRestklaffen(std::span<const double> rwAlt, std::span<const double> hwAlt,
                            std::span<const double> rwNeu, std::span<const double> hwNeu,
                            double A11, double A12, double A10, double A21, double A22, double A20,
                            int i, std::span<double> vy, std::span<double> vx,
                            std::span<double> wl);

// WL_i as above, nothing written; 0 for an index outside the arrays.
double HelAffAffinRestklaffePunkt(std::span<const double> rwAlt, std::span<const double> hwAlt,
                                  std::span<const double> rwNeu, std::span<const double> hwNeu,
                                  double A11, double A12, double A10, double A21, double A22,
                                  double A20, int i);

// A point of the old system in the new one by the affine parameters.
void HelAffAffinNeupunkt(double RW, double HW, double& rwNeu, double& hwNeu, double A11, double A12,
                         double A10, double A21, double A22, double A20);

// As HelAffAffinNeupunkt (always written); 0 when the distance from the old
// centroid is at most maxAbstand (so with 0 only the centroid passes), else -1.
Berechnungscode HelAffAffinNeupunktSigmamax(double RW, double HW, double& rwNeu, double& hwNeu,
                                            double ys, double xs, double A11, double A12,
                                            double A10, double A21, double A22, double A20,
                                            double maxAbstand);
