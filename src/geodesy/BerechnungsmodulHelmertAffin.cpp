/*
 * Estimates a plane transformation from control points known in an old and a new system, as a
 * similarity (Helmert) or an affine one, and applies it to further points. The two parameter
 * functions drive the work: they check the count and the list lengths, reduce both point sets to
 * their centroids, solve the least-squares equations on the reduced values and derive scale,
 * rotation and residuals. Helmert parameters act on reduced coordinates and must travel with the
 * four centroid values, while the affine coefficients contain the shift and take full coordinates.
 * No state is kept here; callers hand the results on.
 */
#include "geodesy/BerechnungsmodulHelmertAffin.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geodesy/BerechnungsmodulAusgleich.h"
#include "store/Meldung.h"

namespace {

constexpr double kRelativ = kHelAffRelativ;

// A negative n is refused before the cast could turn it into a huge size. Lists longer than n are
// accepted, and the surplus is ignored.
bool Passt(std::span<const double> a, int n) { return n >= 0 && a.size() >= std::size_t(n); }
bool Passt(std::span<double> a, int n) { return n >= 0 && a.size() >= std::size_t(n); }

// stumm suppresses the message alone; result codes and outputs are the same either way.
void Hinweis(bool stumm, const std::string& text) {
  if (!stumm) Meldung(text, MeldungsKnoepfe::OK, MeldungsSymbol::Keins, "Quorvane");
}

void MeldungZuWenigPasspunkte(bool stumm) {
  Hinweis(stumm, "Fehler bei der Transformationsberechnung:\rzu wenig Paßpunkte !");
}

void MeldungDivision(bool stumm, int n) {
  // The count is written with its sign position: a blank before a
  // non-negative number.
  const std::string zahl = (n >= 0 ? " " : "") + std::to_string(n);
  Hinweis(stumm, "Versuchte Division durch Null !\rAnzahl der Paßpunkte: " + zahl);
}

// Largest absolute coordinate of n points, the yardstick for "no extent".
double Groesse(std::span<const double> rw, std::span<const double> hw, int n) {
  double g = 0;
  for (int i = 0; i < n; ++i) g = std::max({g, std::abs(rw[i]), std::abs(hw[i])});
  return g;
}

// Whether reduced coordinates spread no further than the rounding of
// coordinates of the given magnitude.
bool OhneAusdehnung(double maxAbstand, double groesse) {
  // The negated comparison also answers true for a NaN and for points that all sit at the origin,
  // where 0 > 0 is false.
  return !(maxAbstand > kRelativ * groesse);
}

// Whether the control-point lists and the residual lists all hold n entries.
bool ListenPassen(int n, std::span<const double> rwAlt, std::span<const double> hwAlt,
                  std::span<const double> rwNeu, std::span<const double> hwNeu,
                  std::span<double> vy, std::span<double> vx, std::span<double> wl) {
  // The residual lists are checked with the inputs because they are written by index later: the
  // caller has to size them beforehand.
  return Passt(rwAlt, n) && Passt(hwAlt, n) && Passt(rwNeu, n) && Passt(hwNeu, n) && Passt(vy, n) &&
         Passt(vx, n) && Passt(wl, n);
}

// Residuals of point i under the Helmert parameters a, b (reduced coordinates, metres).
void HelmertRest(std::span<const double> y, std::span<const double> x, std::span<const double> Y,
                 std::span<const double> X, double a, double b, int i, double& v1, double& v2) {
  // Given minus transformed coordinate: with a = 2, b = 0, y = 3 and Y = 6.01 the rest v1 is 0.01.
  v1 = Y[i] - a * y[i] - b * x[i];
  v2 = X[i] - a * x[i] + b * y[i];
}

// Residuals of point i under the affine coefficients (coordinates in metres, RW before HW).
void AffinRest(std::span<const double> rwAlt, std::span<const double> hwAlt,
               std::span<const double> rwNeu, std::span<const double> hwNeu, double A11, double A12,
               double A10, double A21, double A22, double A20, int i, double& v1, double& v2) {
  // Works on full coordinates, not reduced ones, because A10 and A20 already contain the shift
  // between the centroids.
  v1 = rwNeu[i] - (A20 + A21 * hwAlt[i] + A22 * rwAlt[i]);
  v2 = hwNeu[i] - (A10 + A11 * hwAlt[i] + A12 * rwAlt[i]);
}

}  // namespace

// Angle in degrees, from 0 to below 360, of the direction with the given cosine and sine parts,
// which need not be normalised. atan covers only the right half plane, so a negative cosine part
// adds 180: parts -1 and 1 give -45 + 180 = 135, parts 1 and -1 give -45 + 360 = 315. Two zero
// parts give 90.
double HelAffDrehwinkel(double cosTeil, double sinTeil) {
  double w;
  if (cosTeil != 0.0) {
    w = std::atan(sinTeil / cosTeil) * 360.0 / (8.0 * std::atan(1.0));
  } else {
    w = sinTeil < 0 ? 270.0 : 90.0;
  }
  if (cosTeil < 0) w += 180.0;
  if (w < 0) w += 360.0;
  // A tiny negative angle plus 360 can round to exactly 360; this brings it back to 0.
  if (w >= 360.0) w -= 360.0;
  return w;
}

// Adds at most as many values as the list holds, so a count that is too large is cut off without
// notice; an n of 0 or less gives 0.
void HelAffSumme(std::span<const double> werte, int n, double& summe) {
  const int m = std::min<long>(n, static_cast<long>(werte.size()));
  double s = 0;
  for (int i = 0; i < m; ++i) s += werte[i];
  summe = s;
}

// Sum of u * u + v * v over the points, which for reduced coordinates is the sum of squared
// distances from the centroid. The count is limited to the shorter list.
double HelAffQuadratsumme(std::span<const double> u, std::span<const double> v, int n) {
  const int m = std::min<long>(n, static_cast<long>(std::min(u.size(), v.size())));
  double s = 0;
  for (int i = 0; i < m; ++i) s += u[i] * u[i] + v[i] * v[i];
  return s;
}

double HelAffProduktsumme(std::span<const double> u, std::span<const double> v, int n) {
  const int m = std::min<long>(n, static_cast<long>(std::min(u.size(), v.size())));
  double s = 0;
  for (int i = 0; i < m; ++i) s += u[i] * v[i];
  return s;
}

// Sums and centroid of n points. On an empty or negative count, or a list that is too short, the
// four outputs stay as they were; only n = 0 gives a message.
void HelAffSchwerpunkt(std::span<const double> rw, std::span<const double> hw, double& summeRW,
                       double& summeHW, double& schwerpunktRW, double& schwerpunktHW, int n,
                       bool stumm) {
  if (n <= 0) {
    if (n == 0) Hinweis(stumm, "Fehler bei der Schwerpunktberechnung\rZu wenig Punkte !");
    return;
  }
  if (!Passt(rw, n) || !Passt(hw, n)) return;
  // Offsets to the first point: exact for nearby points, so identical points
  // give their own coordinate and the reduced coordinates are exactly zero.
  const double r0 = rw[0], h0 = hw[0];
  double dr = 0, dh = 0;
  for (int i = 0; i < n; ++i) {
    dr += rw[i] - r0;
    dh += hw[i] - h0;
  }
  summeRW = n * r0 + dr;
  summeHW = n * h0 + dh;
  // Dividing the small offsets instead of the large sum keeps the digits: 4500000.10 and
  // 4500000.30 have offsets 0 and 0.20, so the centroid is the first value plus 0.10.
  schwerpunktRW = r0 + dr / n;
  schwerpunktHW = h0 + dh / n;
}

namespace {

// Centroid (rs, hs) of n points and their coordinates reduced to it, r = RW - rs and
// h = HW - hs (metres). Returns the largest distance of a point from the centroid.
double AufSchwerpunkt(std::span<const double> rw, std::span<const double> hw, int n, bool stumm,
                      double& rs, double& hs, std::vector<double>& r, std::vector<double>& h) {
  // The plain sums are required by the call and dropped here. n must be at least 1, and r and h
  // must already hold n entries, since they are filled by index.
  double sr = 0, sh = 0;
  HelAffSchwerpunkt(rw, hw, sr, sh, rs, hs, n, stumm);
  double maxAbstand = 0;
  for (int i = 0; i < n; ++i) {
    r[i] = rw[i] - rs;
    h[i] = hw[i] - hs;
    maxAbstand = std::max(maxAbstand, std::sqrt(r[i] * r[i] + h[i] * h[i]));
  }
  return maxAbstand;
}

}  // namespace

// Least-squares solution of Y = a * y + b * x and X = a * x - b * y. There are no shift terms, so
// both point sets must be reduced to their centroids first. On failure a and b keep their old
// values.
Berechnungscode HelAffHelmertAB(std::span<const double> y, std::span<const double> x,
                                std::span<const double> Y, std::span<const double> X, double& a,
                                double& b, int n, bool stumm) {
  if (!Passt(y, n) || !Passt(x, n) || !Passt(Y, n) || !Passt(X, n)) {
    MeldungDivision(stumm, n);
    return -1;
  }
  const double Yy = HelAffProduktsumme(Y, y, n);
  const double Xx = HelAffProduktsumme(X, x, n);
  const double Yx = HelAffProduktsumme(Y, x, n);
  const double Xy = HelAffProduktsumme(X, y, n);
  const double q = HelAffQuadratsumme(y, x, n);
  // For y = (1, -1), x = (0, 0), Y = (0, 0) and X = (-2, 2), q is 2 and the sum Xy is -4, so a = 0
  // and b = (0 + 4) / 2 = 2: a quarter turn with scale 2.
  const double na = (Yy + Xx) / q;
  const double nb = (Yx - Xy) / q;
  // The quotients are tested after the division: with q = 0 they are NaN or infinite, and nothing
  // has been stored yet.
  if (!(q > 0) || !std::isfinite(na) || !std::isfinite(nb)) {
    MeldungDivision(stumm, n);
    return -1;
  }
  a = na;
  b = nb;
  return 0;
}

// Writes the residuals of point i alone, at index i, and wl as their length. It expects reduced
// coordinates; an index outside the lists leaves everything unchanged.
void HelAffHelmertRestklaffen(std::span<const double> y, std::span<const double> x,
                              std::span<const double> Y, std::span<const double> X, double a,
                              double b, int i, std::span<double> vy, std::span<double> vx,
                              std::span<double> wl) {
  if (i < 0 || !Passt(y, i + 1) || !Passt(x, i + 1) || !Passt(Y, i + 1) || !Passt(X, i + 1) ||
      !Passt(vy, i + 1) || !Passt(vx, i + 1) || !Passt(wl, i + 1)) {
    return;
  }
  HelmertRest(y, x, Y, X, a, b, i, vy[i], vx[i]);
  wl[i] = std::sqrt(vy[i] * vy[i] + vx[i] * vx[i]);
}

// Returns the residual length without storing it. An index outside the lists also gives 0, so a
// caller cannot tell that case from a perfect fit by the value.
double HelAffHelmertRestklaffePunkt(std::span<const double> y, std::span<const double> x,
                                    std::span<const double> Y, std::span<const double> X, double a,
                                    double b, int i) {
  if (i < 0 || !Passt(y, i + 1) || !Passt(x, i + 1) || !Passt(Y, i + 1) || !Passt(X, i + 1)) {
    return 0;
  }
  double v1, v2;
  HelmertRest(y, x, Y, X, a, b, i, v1, v2);
  return std::sqrt(v1 * v1 + v2 * v2);
}

// The order matters: subtract the old centroid, turn and scale, then add the new centroid. The old
// centroid therefore lands exactly on the new one.
void HelAffHelmertNeupunkt(double RW, double HW, double& rwNeu, double& hwNeu, double ys, double xs,
                           double Ys, double Xs, double a, double b) {
  const double y = RW - ys, x = HW - xs;
  rwNeu = Ys + a * y + b * x;
  hwNeu = Xs + a * x - b * y;
}

// The transformed point is written in either case. The code -1 says that the point lies outside
// the circle around the old centroid that reaches the farthest control point, or that this radius
// is not positive, so the result is an extrapolation.
Berechnungscode HelAffHelmertNeupunktSigmamax(double RW, double HW, double& rwNeu, double& hwNeu,
                                              double ys, double xs, double Ys, double Xs, double a,
                                              double b, double maxAbstand) {
  const double d = std::sqrt((HW - xs) * (HW - xs) + (RW - ys) * (RW - ys));
  HelAffHelmertNeupunkt(RW, HW, rwNeu, hwNeu, ys, xs, Ys, Xs, a, b);
  return (maxAbstand > 0 && d <= maxAbstand) ? 0 : -1;
}

// Full Helmert adjustment. ergebnis carries the outcome, and a, b, scale, rotation and residuals
// are written only after the solution stands. The centroids and maxAbstand are stored earlier, so
// they may have changed although ergebnis is -1.
void HelAffHelmertParameter(std::span<const std::string> /*punktnummern*/,
                            std::span<const double> rwAlt, std::span<const double> hwAlt,
                            std::span<const double> rwNeu, std::span<const double> hwNeu,
                            std::span<double> vy, std::span<double> vx, std::span<double> wl, int n,
                            int massstabFrei, double& ys, double& xs, double& Ys, double& Xs,
                            double& a, double& b, double& maxAbstand, double& massstab,
                            double& drehwinkel, Berechnungscode& ergebnis, bool stumm) {
  ergebnis = 0;
  if (n < 2) {
    MeldungZuWenigPasspunkte(stumm);
    ergebnis = -1;
    return;
  }
  if (n > kHelAffMaxPasspunkte) {
    Hinweis(stumm, "Fehler bei der Transformationsberechnung:\rzu viele Paßpunkte (höchstens " +
                       std::to_string(kHelAffMaxPasspunkte) + ") !");
    ergebnis = -1;
    return;
  }
  if (!ListenPassen(n, rwAlt, hwAlt, rwNeu, hwNeu, vy, vx, wl)) {
    ergebnis = -1;
    return;
  }
  const bool zweiPunkte = n == 2;

  std::vector<double> y(n), x(n), Y(n), X(n);
  const double maxAlt = AufSchwerpunkt(rwAlt, hwAlt, n, stumm, ys, xs, y, x);
  maxAbstand = maxAlt;
  const double maxNeu = AufSchwerpunkt(rwNeu, hwNeu, n, stumm, Ys, Xs, Y, X);

  if (OhneAusdehnung(maxAlt, Groesse(rwAlt, hwAlt, n))) {
    // All old control points are one point.
    MeldungDivision(stumm, n);
    ergebnis = -1;
    return;
  }
  double na = 0, nb = 0;
  if (OhneAusdehnung(maxNeu, Groesse(rwNeu, hwNeu, n))) {
    // All new control points are one point: a scale of 0 maps everything
    // onto it.
    na = nb = 0;
  } else if (HelAffHelmertAB(y, x, Y, X, na, nb, n, stumm) < 0) {
    ergebnis = -1;
    return;
  }
  double m = std::sqrt(na * na + nb * nb);
  // With a fixed scale, a and b are divided by their length, which keeps the rotation: 3 and 4
  // have length 5 and become 0.6 and 0.8. m is then formed again and reports 1 up to rounding.
  if (massstabFrei == 0) {
    if (m == 0) {
      // a = b = 0 (new points coinciding, or mirrored against the old ones)
      // fixes no rotation, so no congruent transformation exists.
      MeldungDivision(stumm, n);
      ergebnis = -1;
      return;
    }
    na /= m;
    nb /= m;
    m = std::sqrt(na * na + nb * nb);
  }
  a = na;
  b = nb;
  massstab = m;
  drehwinkel = HelAffDrehwinkel(na, nb);

  // Zeros are written directly so that rounding noise does not appear as residuals. With a fixed
  // scale two points can still disagree in their distance, so that case goes on to the loop.
  if (zweiPunkte && massstabFrei != 0) {
    // Two points fix the similarity exactly: no redundancy.
    for (int i = 0; i < 2; ++i) vy[i] = vx[i] = wl[i] = 0.0;
    return;
  }
  for (int i = 0; i < n; ++i) HelAffHelmertRestklaffen(y, x, Y, X, na, nb, i, vy, vx, wl);
}

// Least-squares affine coefficients from coordinates reduced to their centroids. singulaer is 1
// when the points cannot determine them, and the six coefficients then stay untouched; otherwise
// it is 0.
void HelAffAffinKoeffizienten(double ys, double xs, double Ys, double Xs, std::span<const double> y,
                              std::span<const double> x, std::span<const double> Y,
                              std::span<const double> X, double& A11, double& A12, double& A10,
                              double& A21, double& A22, double& A20, int n, int& singulaer) {
  if (n < 1 || !Passt(y, n) || !Passt(x, n) || !Passt(Y, n) || !Passt(X, n)) {
    singulaer = 1;
    return;
  }
  const double xx = BerechQuadratsumme(x, n);
  const double yy = BerechQuadratsumme(y, n);
  const double xy = BerechProduktsumme(x, y, n);
  // Determinant of the normal equations, shared by both coordinate directions. Points on one line
  // make it vanish: x = (1, -1) and y = (2, -2) give 2 * 8 - 4 * 4 = 0. Two points are always on
  // one line.
  const double det = xx * yy - xy * xy;
  // Relative to the spread: collinear points leave det at the rounding level
  // of [xx][yy].
  if (!(det > 1e-12 * xx * yy) || !std::isfinite(det)) {
    singulaer = 1;
    return;
  }
  const double xX = BerechProduktsumme(x, X, n);
  const double yX = BerechProduktsumme(y, X, n);
  const double xY = BerechProduktsumme(x, Y, n);
  const double yY = BerechProduktsumme(y, Y, n);
  // Cramer's rule, with a11 and a12 solved from the new X values and a21 and a22 from the new Y
  // values.
  const double a11 = (xX * yy - yX * xy) / det;
  const double a12 = (yX * xx - xX * xy) / det;
  const double a21 = (xY * yy - yY * xy) / det;
  const double a22 = (yY * xx - xY * xy) / det;
  // Moves the solution from reduced to full coordinates by requiring that the old centroid maps
  // onto the new one. Later calls therefore need no centroid to transform a point.
  const double a10 = Xs - (a11 * xs + a12 * ys);
  const double a20 = Ys - (a21 * xs + a22 * ys);
  if (!std::isfinite(a10) || !std::isfinite(a20) || !std::isfinite(a11) || !std::isfinite(a12) ||
      !std::isfinite(a21) || !std::isfinite(a22)) {
    singulaer = 1;
    return;
  }
  singulaer = 0;
  A11 = a11;
  A12 = a12;
  A10 = a10;
  A21 = a21;
  A22 = a22;
  A20 = a20;
}

// Counterpart of HelAffHelmertRestklaffen, but to be called with the original lists, not the
// reduced ones.
void HelAffAffinRestklaffen(std::span<const double> rwAlt, std::span<const double> hwAlt,
                            std::span<const double> rwNeu, std::span<const double> hwNeu,
                            double A11, double A12, double A10, double A21, double A22, double A20,
                            int i, std::span<double> vy, std::span<double> vx,
                            std::span<double> wl) {
  if (i < 0 || !Passt(rwAlt, i + 1) || !Passt(hwAlt, i + 1) || !Passt(rwNeu, i + 1) ||
      !Passt(hwNeu, i + 1) || !Passt(vy, i + 1) || !Passt(vx, i + 1) || !Passt(wl, i + 1)) {
    return;
  }
  AffinRest(rwAlt, hwAlt, rwNeu, hwNeu, A11, A12, A10, A21, A22, A20, i, vy[i], vx[i]);
  wl[i] = std::sqrt(vy[i] * vy[i] + vx[i] * vx[i]);
}

// As with the Helmert version, a result of 0 can also mean that the index lies outside the lists.
double HelAffAffinRestklaffePunkt(std::span<const double> rwAlt, std::span<const double> hwAlt,
                                  std::span<const double> rwNeu, std::span<const double> hwNeu,
                                  double A11, double A12, double A10, double A21, double A22,
                                  double A20, int i) {
  if (i < 0 || !Passt(rwAlt, i + 1) || !Passt(hwAlt, i + 1) || !Passt(rwNeu, i + 1) ||
      !Passt(hwNeu, i + 1)) {
    return 0;
  }
  double v1, v2;
  AffinRest(rwAlt, hwAlt, rwNeu, hwNeu, A11, A12, A10, A21, A22, A20, i, v1, v2);
  return std::sqrt(v1 * v1 + v2 * v2);
}

// The first index of a coefficient names the target (1 for HW, 2 for RW) and the second the source
// (1 for HW, 2 for RW, 0 for the constant), so HW comes before RW in the numbering.
void HelAffAffinNeupunkt(double RW, double HW, double& rwNeu, double& hwNeu, double A11, double A12,
                         double A10, double A21, double A22, double A20) {
  hwNeu = A10 + A11 * HW + A12 * RW;
  rwNeu = A20 + A21 * HW + A22 * RW;
}

// The centroid serves only the distance test, not the transformation. The point is written even
// when the code is -1, and a radius of 0 admits just the centroid itself.
Berechnungscode HelAffAffinNeupunktSigmamax(double RW, double HW, double& rwNeu, double& hwNeu,
                                            double ys, double xs, double A11, double A12,
                                            double A10, double A21, double A22, double A20,
                                            double maxAbstand) {
  const double d = std::sqrt((RW - ys) * (RW - ys) + (HW - xs) * (HW - xs));
  HelAffAffinNeupunkt(RW, HW, rwNeu, hwNeu, A11, A12, A10, A21, A22, A20);
  return d <= maxAbstand ? 0 : -1;
}

// Full affine adjustment. A failure shows in ergebnis, and a degenerate point layout also in
// singulaer, without a message. If the count or list check fails, singulaer is not written, so
// ergebnis has to be read first.
void HelAffAffinParameter(std::span<const std::string> /*punktnummern*/,
                          std::span<const double> rwAlt, std::span<const double> hwAlt,
                          std::span<const double> rwNeu, std::span<const double> hwNeu,
                          std::span<double> vy, std::span<double> vx, std::span<double> wl, int n,
                          double& ys, double& xs, double& Ys, double& Xs, double& A11, double& A12,
                          double& A10, double& A21, double& A22, double& A20, double& maxAbstand,
                          double& massstab1, double& massstab2, double& drehwinkel1,
                          double& drehwinkel2, int& singulaer, Berechnungscode& ergebnis,
                          bool stumm) {
  ergebnis = 0;
  if (n < 2) {
    MeldungZuWenigPasspunkte(stumm);
    ergebnis = -1;
    return;
  }
  if (!ListenPassen(n, rwAlt, hwAlt, rwNeu, hwNeu, vy, vx, wl)) {
    ergebnis = -1;
    return;
  }
  std::vector<double> y(n), x(n), Y(n), X(n);
  const double maxAlt = AufSchwerpunkt(rwAlt, hwAlt, n, stumm, ys, xs, y, x);
  maxAbstand = maxAlt;
  AufSchwerpunkt(rwNeu, hwNeu, n, stumm, Ys, Xs, Y, X);

  double a11 = 0, a12 = 0, a10 = 0, a21 = 0, a22 = 0, a20 = 0;
  // Starts as singular, so that old points without extent, for which the solver is skipped, take
  // the same failure path as collinear ones.
  int sing = 1;
  if (!OhneAusdehnung(maxAlt, Groesse(rwAlt, hwAlt, n))) {
    HelAffAffinKoeffizienten(ys, xs, Ys, Xs, y, x, Y, X, a11, a12, a10, a21, a22, a20, n, sing);
  }
  singulaer = sing;
  if (sing != 0) {
    ergebnis = -1;
    return;
  }
  A11 = a11;
  A12 = a12;
  A10 = a10;
  A21 = a21;
  A22 = a22;
  A20 = a20;
  // Length of the image of a unit step along the old HW axis; massstab2 is the same for the RW
  // axis. The two agree when the transformation is a pure similarity.
  massstab1 = std::sqrt(a11 * a11 + a21 * a21);
  massstab2 = std::sqrt(a12 * a12 + a22 * a22);
  // Both angles are measured from the new HW axis, so the second includes the right angle between
  // the axes: the identity gives 0 and 90. A difference other than 90 degrees shows shear, or a
  // mirrored axis when it is 270.
  drehwinkel1 = HelAffDrehwinkel(a11, a21);
  drehwinkel2 = HelAffDrehwinkel(a12, a22);
  for (int i = 0; i < n; ++i) {
    HelAffAffinRestklaffen(rwAlt, hwAlt, rwNeu, hwNeu, a11, a12, a10, a21, a22, a20, i, vy, vx, wl);
  }
}
