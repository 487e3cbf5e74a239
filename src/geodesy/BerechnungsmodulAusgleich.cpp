#include "geodesy/BerechnungsmodulAusgleich.h"

#include <algorithm>
#include <cmath>

#include "geodesy/BerechnungsmodulHelmertAffin.h"
#include "store/Meldung.h"

namespace {

// Points closer than this share of their coordinates' magnitude count as one.
constexpr double kRelativ = 1e-12;
// Constructions from readings: readings derived from coordinates of Gauss-Krüger
// magnitude carry relative rounding of some 1e-12, so lines closer to parallel
// than this (radians), or construction points closer than this share of their
// distance, count as parallel resp. coincident.
constexpr double kWinkelRelativ = 1e-9;

bool Passt(std::span<const double> a, int n) { return n >= 0 && a.size() >= std::size_t(n); }
bool Passt(std::span<double> a, int n) { return n >= 0 && a.size() >= std::size_t(n); }

int Anzahl(std::span<const double> a, int n) {
  return n <= 0 ? 0 : static_cast<int>(std::min<std::size_t>(std::size_t(n), a.size()));
}

bool Endlich(double a) { return std::isfinite(a); }
template <typename... T>
bool Endlich(double a, T... rest) {
  return std::isfinite(a) && Endlich(rest...);
}

// Mean formed from the offsets to the first element: identical values give
// exactly their own value.
double Mittel(std::span<const double> a, int n) {
  double d = 0;
  for (int i = 0; i < n; ++i) d += a[i] - a[0];
  return a[0] + d / n;
}

double Betragsmaximum(std::span<const double> a, int n) {
  double m = 0;
  for (int i = 0; i < n; ++i) m = std::max(m, std::abs(a[i]));
  return m;
}

// Regression y = ym + b (x - xm) on centred sums; false when the x have no
// spread relative to their size.
bool Regression(std::span<const double> x, std::span<const double> y, int n, double& xm, double& ym,
                double& b) {
  if (n < 1) return false;
  xm = Mittel(x, n);
  ym = Mittel(y, n);
  double sxx = 0, sxy = 0;
  for (int i = 0; i < n; ++i) {
    const double dx = x[i] - xm, dy = y[i] - ym;
    sxx += dx * dx;
    sxy += dx * dy;
  }
  const double s = kRelativ * Betragsmaximum(x, n);
  if (!(sxx > n * s * s)) return false;
  b = sxy / sxx;
  return Endlich(b);
}

// Intersection of the line through A with bearing ta and the line through B
// with bearing tb (gon). false when they are parallel.
bool Schnitt(double RWa, double HWa, double ta, double RWb, double HWb, double tb, double& RW,
             double& HW) {
  const double sa = BerechSinGon(ta), ca = BerechCosGon(ta);
  const double sb = BerechSinGon(tb), cb = BerechCosGon(tb);
  const double nenner = sa * cb - ca * sb;  // sin(ta - tb)
  if (!(std::abs(nenner) > kWinkelRelativ)) return false;
  const double s = ((RWb - RWa) * cb - (HWb - HWa) * sb) / nenner;
  const double rw = RWa + s * sa, hw = HWa + s * ca;
  if (!Endlich(rw, hw)) return false;
  RW = rw;
  HW = hw;
  return true;
}

double Richtung(double RW1, double HW1, double RW2, double HW2) {
  return BerechRichtungswinkelGon(RW2 - RW1, HW2 - HW1);
}

double Normiert(double x) { return BerechGonNormieren(x); }

void Hinweis(bool stumm, const std::string& text) {
  if (!stumm) Meldung(text, MeldungsKnoepfe::OK, MeldungsSymbol::Keins, "Quorvane");
}

constexpr const char* kRichtungenGleich = kBerechMeldungRichtungenGleich;
constexpr const char* kCassiniGeometrie = kBerechMeldungCassini;
constexpr const char* kKeinSchnitt = kBerechMeldungKeinSchnitt;
constexpr const char* kPunkteGleich = kBerechMeldungPunkteGleich;

// Two of the resection's three points are one.
bool ZweiGleich(double RW1, double HW1, double RW2, double HW2, double RW3, double HW3) {
  return BerechPunkteGleich(RW1, HW1, RW2, HW2) || BerechPunkteGleich(RW1, HW1, RW3, HW3) ||
         BerechPunkteGleich(RW2, HW2, RW3, HW3);
}

// Row operations of the inverter on the working matrix M and the result W.
using Matrix = BerechMatrix;

void ZeileTeilen(Matrix& M, Matrix& W, int i, double p, int n) {
  for (int j = 0; j < n; ++j) {
    M[i][j] /= p;
    W[i][j] /= p;
  }
}

// row i := row k - row i
void ZeileErsetzen(Matrix& M, Matrix& W, int i, int k, int n) {
  for (int j = 0; j < n; ++j) {
    M[i][j] = M[k][j] - M[i][j];
    W[i][j] = W[k][j] - W[i][j];
  }
}

void BerechMatrixVorbereiten(const Matrix& N, Matrix& M, Matrix& W, int n) {
  M.assign(n, std::vector<double>(n, 0.0));
  W.assign(n, std::vector<double>(n, 0.0));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) M[i][j] = N[i][j];
    W[i][i] = 1.0;
  }
}

void BerechGaussElimination(Matrix& M, Matrix& W, int n) {
  for (int k = 0; k < n; ++k) {
    for (int i = k; i < n; ++i) {
      const double p = M[i][k];
      if (p != 0.0) ZeileTeilen(M, W, i, p, n);
    }
    if (k == n - 1) break;
    for (int i = k + 1; i < n; ++i) {
      if (M[i][k] != 0.0) ZeileErsetzen(M, W, i, k, n);
    }
  }
}

void BerechGaussRueckwaerts(Matrix& M, Matrix& W, int n) {
  for (int k = n - 1; k >= 0; --k) {
    for (int i = k; i >= 0; --i) {
      const double p = M[i][k];
      if (p != 0.0) ZeileTeilen(M, W, i, p, n);
    }
    if (k >= 1) {
      for (int i = k - 1; i >= 0; --i) {
        if (M[i][k] != 0.0) ZeileErsetzen(M, W, i, k, n);
      }
    }
  }
}

bool BerechNullDiagonale(const Matrix& M, int n) {
  for (int i = 0; i < n; ++i) {
    if (M[i][i] == 0.0) return true;
  }
  return false;
}

void BerechLoesungAuslesen(Matrix& M, Matrix& W, int n) {
  for (int i = 0; i < n; ++i) {
    const double p = M[i][i];
    if (p != 0.0) ZeileTeilen(M, W, i, p, n);
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Array statistics
// ---------------------------------------------------------------------------

double BerechSumme(std::span<const double> a, int n) {
  const int m = Anzahl(a, n);
  double s = 0;
  for (int i = 0; i < m; ++i) s += a[i];
  return s;
}

double BerechSummeWerte(std::span<const Wert> a, int n) {
  const int m = n <= 0 ? 0 : static_cast<int>(std::min<std::size_t>(std::size_t(n), a.size()));
  double s = 0;
  for (int i = 0; i < m; ++i) {
    if (a[i].istZahl()) s += a[i].zahl();
  }
  return s;
}

double BerechMittelwert(std::span<const double> a, int n) {
  const int m = Anzahl(a, n);
  if (m == 0) return 0.0;
  return BerechSumme(a, m) / m;
}

double BerechQuadratsumme(std::span<const double> a, int n) {
  const int m = Anzahl(a, n);
  double s = 0;
  for (int i = 0; i < m; ++i) s += a[i] * a[i];
  return s;
}

double BerechProduktsumme(std::span<const double> a, std::span<const double> b, int n) {
  const int m = std::min(Anzahl(a, n), Anzahl(b, n));
  double s = 0;
  for (int i = 0; i < m; ++i) s += a[i] * b[i];
  return s;
}

Berechnungscode BerechMinimum(std::span<const double> a, int n, int& index) {
  const int m = Anzahl(a, n);
  if (m == 0) return -1;
  int k = 0;
  for (int i = 1; i < m; ++i) {
    if (a[i] < a[k]) k = i;
  }
  index = k;
  return 0;
}

Berechnungscode BerechMaximum(std::span<const double> a, int n, int& index) {
  const int m = Anzahl(a, n);
  if (m == 0) return -1;
  int k = 0;
  for (int i = 1; i < m; ++i) {
    if (a[i] > a[k]) k = i;
  }
  index = k;
  return 0;
}

// ---------------------------------------------------------------------------
// Gauss-Jordan
// ---------------------------------------------------------------------------

Berechnungscode BerechGleichungssystemLoesen(const BerechMatrix& N, BerechMatrix& W, int n) {
  if (n < 1 || n > kGleichungssystemMaxUnbekannte) return -1;
  if (N.size() < std::size_t(n)) return -1;
  for (int i = 0; i < n; ++i) {
    if (N[i].size() < std::size_t(n)) return -1;
  }
  Matrix M, R;
  BerechMatrixVorbereiten(N, M, R, n);
  BerechGaussElimination(M, R, n);
  if (BerechNullDiagonale(M, n)) return -1;
  BerechGaussRueckwaerts(M, R, n);
  if (BerechNullDiagonale(M, n)) return -1;
  BerechLoesungAuslesen(M, R, n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (!Endlich(R[i][j])) return -1;
    }
  }
  if (W.size() < std::size_t(n)) W.resize(n);
  for (int i = 0; i < n; ++i) {
    if (W[i].size() < std::size_t(n)) W[i].resize(n);
    for (int j = 0; j < n; ++j) W[i][j] = R[i][j];
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Best-fit line and circle
// ---------------------------------------------------------------------------

Berechnungscode BerechRegressionsgerade(std::span<const double> x, std::span<const double> y, int n,
                                        double& steigung, double& achsabschnitt) {
  if (n < 1 || !Passt(x, n) || !Passt(y, n)) return -1;
  double xm = 0, ym = 0, b = 0;
  if (!Regression(x, y, n, xm, ym, b)) return -1;
  const double a = ym - xm * b;
  if (!Endlich(a)) return -1;
  steigung = b;
  achsabschnitt = a;
  return 0;
}

Berechnungscode BerechAusgleichendeGerade(std::span<const double> rw, std::span<const double> hw,
                                          int n, double& anfangRW, double& anfangHW, double& endeRW,
                                          double& endeHW) {
  if (n <= 0 || !Passt(rw, n) || !Passt(hw, n)) return -1;

  // A candidate line through the centroid (mr, mh) with direction (dr, dh);
  // the feet of the extreme points, as offsets from the centroid.
  struct Kandidat {
    bool gueltig = false;
    double s0r = 0, s0h = 0, s1r = 0, s1h = 0, laenge = 0;
  };
  double mr = 0, mh = 0;
  auto Fuesse = [&](double dr, double dh, int i0, int i1) {
    Kandidat k;
    const double dd = dr * dr + dh * dh;
    auto fuss = [&](int i, double& fr, double& fh) {
      const double pr = rw[i] - mr, ph = hw[i] - mh;
      const double t = (pr * dr + ph * dh) / dd;
      fr = t * dr;
      fh = t * dh;
    };
    fuss(i0, k.s0r, k.s0h);
    fuss(i1, k.s1r, k.s1h);
    k.laenge = std::hypot(k.s1r - k.s0r, k.s1h - k.s0h);
    k.gueltig = Endlich(k.s0r, k.s0h, k.s1r, k.s1h, k.laenge);
    return k;
  };

  // Both regression lines pass through the centroid.
  mr = Mittel(rw, n);
  mh = Mittel(hw, n);
  Kandidat g1, g2;
  double xm = 0, ym = 0, b = 0;
  // Line 1: HW on RW, direction (1, b); feet of the smallest and largest RW.
  if (Regression(rw, hw, n, xm, ym, b)) {
    int i0 = 0, i1 = 0;
    BerechMinimum(rw, n, i0);
    BerechMaximum(rw, n, i1);
    g1 = Fuesse(1.0, b, i0, i1);
  }
  // Line 2: RW on HW, direction (b, 1); feet of the smallest and largest HW.
  if (Regression(hw, rw, n, xm, ym, b)) {
    int j0 = 0, j1 = 0;
    BerechMinimum(hw, n, j0);
    BerechMaximum(hw, n, j1);
    g2 = Fuesse(b, 1.0, j0, j1);
  }
  if (!g1.gueltig && !g2.gueltig) return -1;
  // Line 2 also when the lengths are equal. Points on one line give both
  // segments the same length up to rounding, so lengths that differ by no
  // more than the rounding of the points' spread about their centroid count
  // as equal. The segments are formed from the offsets to the centroid, so
  // their rounding follows the spread, not the coordinates' magnitude: a
  // tolerance taken from the magnitude would call fits at Gauss-Krüger values
  // a tie whose points are not on one line, and a shift of every point could
  // swap start and end.
  double streuung = 0;
  for (int i = 0; i < n; ++i)
    streuung = std::max({streuung, std::abs(rw[i] - mr), std::abs(hw[i] - mh)});
  const double gleich = kRelativ * streuung;
  const bool g1Laenger = g1.laenge - g2.laenge > gleich;
  const Kandidat& k = (g1.gueltig && (!g2.gueltig || g1Laenger)) ? g1 : g2;
  anfangRW = mr + k.s0r;
  anfangHW = mh + k.s0h;
  endeRW = mr + k.s1r;
  endeHW = mh + k.s1h;
  return 0;
}

namespace {

// Steps of the circle fit: at most this many per stage; a step that moves
// centre and radius by no more than kKreisGenau of the radius (of 1000 m for
// smaller circles, so a micrometre) ends the stage.
constexpr int kKreisSchritte = 100;
constexpr double kKreisGenau = 1e-9;

// One linearised least-squares step for the circle with centre (ur, uh),
// relative to point 0, and radius R: u receives the shifts of the centre
// (RW, HW) and of the radius. With `algebraisch` the coefficients take R for
// each point's distance and the misclosure (R^2 - d^2) / (2R): the step then
// lands on the centre that fits d^2 best whatever the start, and the radius
// approaches its value as Newton's square root does. Otherwise the distances
// themselves (d - R the misclosure): the Gauss-Newton step of the radial
// residuals. false when the normal equations are singular or a value is not
// finite.
bool KreisSchritt(std::span<const double> rw, std::span<const double> hw, int n, double ur,
                  double uh, double R, bool algebraisch, double (&u)[3]) {
  double N00 = 0, N01 = 0, N02 = 0, N11 = 0, N12 = 0, N22 = 0, r0 = 0, r1 = 0, r2 = 0;
  for (int i = 0; i < n; ++i) {
    const double dr = (rw[i] - rw[0]) - ur, dh = (hw[i] - hw[0]) - uh;
    double A, B, L;
    if (algebraisch) {
      A = dr / R;
      B = dh / R;
      L = (R * R - dr * dr - dh * dh) / (2.0 * R);
    } else {
      const double d = std::hypot(dr, dh);
      if (!(d > 0)) return false;
      A = dr / d;
      B = dh / d;
      L = R - d;
    }
    const double C = 1.0;
    N00 += A * A;
    N01 += A * B;
    N02 += A * C;
    N11 += B * B;
    N12 += B * C;
    N22 += C * C;
    r0 -= L * A;
    r1 -= L * B;
    r2 -= L * C;
  }
  const BerechMatrix N = {{N00, N01, N02}, {N01, N11, N12}, {N02, N12, N22}};
  BerechMatrix W;
  if (BerechGleichungssystemLoesen(N, W, 3) != 0) return false;
  const double r[3] = {r0, r1, r2};
  for (int k = 0; k < 3; ++k) {
    u[k] = 0;
    for (int j = 0; j < 3; ++j) u[k] += W[j][k] * r[j];
  }
  return Endlich(u[0], u[1], u[2]);
}

}  // namespace

Berechnungscode BerechAusgleichenderKreis(std::span<const double> rw, std::span<const double> hw,
                                          int n, double& mitteRW, double& mitteHW, double& radius) {
  if (n < 3 || n > kAusgleichKreisMaxPunkte || !Passt(rw, n) || !Passt(hw, n)) return -1;
  // Start circle through the first, middle and last point, computed relative
  // to the first point.
  const int m = n / 2;
  const double br = rw[m] - rw[0], bh = hw[m] - hw[0];
  const double cr = rw[n - 1] - rw[0], ch = hw[n - 1] - hw[0];
  const double bb = br * br + bh * bh, cc = cr * cr + ch * ch;
  const double kreuz = br * ch - bh * cr;
  const double groesse = std::max({std::abs(rw[0]), std::abs(hw[0]), std::abs(rw[m]),
                                   std::abs(hw[m]), std::abs(rw[n - 1]), std::abs(hw[n - 1])});
  const double bc = std::sqrt(bb), cl = std::sqrt(cc);
  if (!(bc > kRelativ * groesse) || !(cl > kRelativ * groesse) ||
      !(std::abs(kreuz) > kRelativ * bc * cl)) {
    return -1;
  }
  const double D = 2.0 * kreuz;
  double ur = (ch * bb - bh * cc) / D;  // centre relative to point 0
  double uh = (br * cc - cr * bb) / D;
  double R = std::hypot(ur, uh);
  if (!Endlich(ur, uh, R) || !(R > 0)) return -1;

  // The linearised least-squares step, repeated until it no longer moves the
  // circle: one step from a start circle through points that lie close
  // together (the first point measured again at the end) can leave the
  // radius metres off. The algebraic steps first: they reach the circle that
  // fits the squared distances from any start circle; from there the steps on
  // the radial residuals give the least-squares circle. A stage that does not
  // settle within its steps leaves no circle (-2).
  double u[3];
  bool erster = true;  // singular normal equations of the first step: -1
  for (bool algebraisch : {true, false}) {
    bool fest = false;
    for (int schritt = 0; schritt < kKreisSchritte; ++schritt) {
      if (!KreisSchritt(rw, hw, n, ur, uh, R, algebraisch, u)) return erster ? -1 : -2;
      erster = false;
      ur += u[0];
      uh += u[1];
      R += u[2];
      if (!Endlich(ur, uh, R)) return -2;
      if (std::max({std::abs(u[0]), std::abs(u[1]), std::abs(u[2])}) <=
          kKreisGenau * std::max(std::abs(R), 1000.0)) {
        fest = true;
        break;
      }
    }
    if (!fest) return -2;
    // The algebraic steps may settle on the negative root of the radius; the
    // circle is the same.
    R = std::abs(R);
  }
  const double mRW = rw[0] + ur;
  const double mHW = hw[0] + uh;
  if (!Endlich(mRW, mHW, R) || !(R > 0)) return -2;
  mitteRW = mRW;
  mitteHW = mHW;
  radius = R;
  return 0;
}

// ---------------------------------------------------------------------------
// Free stationing
// ---------------------------------------------------------------------------

Berechnungscode BerechFreieStationierung(
    std::span<const std::string> /*punktnummern*/, std::span<const double> richtung,
    std::span<const double> zenitwinkel, std::span<const double> schraegstrecke,
    std::span<const double> rw, std::span<const double> hw, int n, double& schwerRW,
    double& schwerHW, double& schwerY, double& schwerX, double& a, double& b, double& stationRW,
    double& stationHW, int art, double& massstab, double& drehwinkel, std::span<double> vy,
    std::span<double> vx, std::span<double> wl, double& MK, double& ML) {
  if (n > kFreieStationierungMaxZiele) {
    Meldung("Fehler bei der freien Stationierung:\rzu viele Anschlusspunkte (höchstens " +
                std::to_string(kFreieStationierungMaxZiele) + ") !",
            MeldungsKnoepfe::OK, MeldungsSymbol::Keins, "Quorvane");
    return -1;
  }
  if (n < 0 || !Passt(richtung, n) || !Passt(zenitwinkel, n) || !Passt(schraegstrecke, n) ||
      !Passt(rw, n) || !Passt(hw, n) || !Passt(vy, n) || !Passt(vx, n) || !Passt(wl, n)) {
    return -1;
  }
  std::vector<double> y(n), x(n), Y(n), X(n);
  double groesse = 0;
  for (int i = 0; i < n; ++i) {
    const double d = schraegstrecke[i] * BerechSinGon(zenitwinkel[i]);
    y[i] = BerechSinGon(richtung[i]) * d;
    x[i] = BerechCosGon(richtung[i]) * d;
    groesse = std::max({groesse, std::abs(y[i]), std::abs(x[i])});
  }
  double s1 = 0, s2 = 0, ym = schwerY, xm = schwerX;
  HelAffSchwerpunkt(y, x, s1, s2, ym, xm, n, false);
  double Rm = schwerRW, Hm = schwerHW;
  HelAffSchwerpunkt(rw, hw, s1, s2, Rm, Hm, n, false);
  double ausdehnung = 0;
  for (int i = 0; i < n; ++i) {
    y[i] -= ym;
    x[i] -= xm;
    ausdehnung = std::max(ausdehnung, std::hypot(y[i], x[i]));
    Y[i] = rw[i] - Rm;
    X[i] = hw[i] - Hm;
  }
  if (n > 0) {
    schwerY = ym;
    schwerX = xm;
    schwerRW = Rm;
    schwerHW = Hm;
  }
  if (!(ausdehnung > kRelativ * groesse)) {
    // All targets at one spot: what is left is rounding noise.
    std::fill(y.begin(), y.end(), 0.0);
    std::fill(x.begin(), x.end(), 0.0);
  }
  double na = 0, nb = 0;
  if (n < 2) {
    // Nothing to fit; the Helmert fit reports the missing extent.
    HelAffHelmertAB(y, x, Y, X, na, nb, n, false);
    return -1;
  }
  if (HelAffHelmertAB(y, x, Y, X, na, nb, n, false) != 0) return -1;
  double M = std::sqrt(na * na + nb * nb);
  if (art == 3) {
    if (M != 0.0) {
      na /= M;
      nb /= M;
    }
    M = 1.0;
  }
  a = na;
  b = nb;
  massstab = M;
  drehwinkel = BerechRichtungswinkelGon(nb, na);
  double vv = 0;
  for (int i = 0; i < n; ++i) {
    HelAffHelmertRestklaffen(y, x, Y, X, na, nb, i, vy, vx, wl);
    vv += wl[i] * wl[i];
  }
  if (!(art == 2 && n == 2)) {
    const int u = art == 2 ? 4 : 3;
    MK = std::sqrt(vv / (2 * n - u));
    ML = std::sqrt(2.0) * MK;
  }
  stationRW = (Rm - na * ym) - nb * xm;
  stationHW = (Hm - na * xm) + nb * ym;
  return 0;
}

Berechnungscode BerechKleinpunkt(double stationRW, double stationHW, double drehwinkel,
                                 double richtung, double zenitwinkel, double strecke, double& RW,
                                 double& HW) {
  double t = drehwinkel + richtung;
  if (t >= 400.0) t -= 400.0;
  const double d = strecke * BerechSinGrad(0.9 * zenitwinkel);
  RW = stationRW + BerechSinGrad(0.9 * t) * d;
  HW = stationHW + BerechCosGrad(0.9 * t) * d;
  return 0;
}

// ---------------------------------------------------------------------------
// Resection and forward intersection
// ---------------------------------------------------------------------------

bool BerechPunkteGleich(double RW1, double HW1, double RW2, double HW2) {
  return RW2 - RW1 == 0.0 && HW2 - HW1 == 0.0;
}

Berechnungscode BerechRueckwaertsschnitt(double RW1, double HW1, double r1, double RW2, double HW2,
                                         double r2, double RW3, double HW3, double r3, double& RWN,
                                         double& HWN, double& tau1, double& tau2, bool stumm) {
  if (ZweiGleich(RW1, HW1, RW2, HW2, RW3, HW3)) {
    Hinweis(stumm, kPunkteGleich);
    return -4;
  }
  const double alpha = Normiert(r2 - r1);
  const double beta = Normiert(r3 - r2);
  if (alpha == 0.0 || beta == 0.0) {
    Hinweis(stumm, kRichtungenGleich);
    return -1;
  }
  const double t13 = Richtung(RW1, HW1, RW3, HW3);
  // Auxiliary point H: the line from P1 with bearing t13 - beta meets the line
  // from P3 with bearing t13 + alpha + 200.
  double RWH = 0, HWH = 0;
  if (!Schnitt(RW1, HW1, t13 - beta, RW3, HW3, t13 + alpha + 200.0, RWH, HWH)) {
    Hinweis(stumm, kKeinSchnitt);
    return -3;
  }
  const double tH1 = Richtung(RWH, HWH, RW1, HW1);
  const double tH2 = Richtung(RWH, HWH, RW2, HW2);
  const double tH3 = Richtung(RWH, HWH, RW3, HW3);
  const double d1 = tH1 - tH2, d2 = tH2 - tH3;
  double rwn = 0, hwn = 0;
  if (!Schnitt(RW1, HW1, t13 + d2, RW3, HW3, t13 + 200.0 - d1, rwn, hwn)) {
    Hinweis(stumm, kKeinSchnitt);
    return -3;
  }
  const double t1 = Richtung(RW2, HW2, RW1, HW1) - Richtung(RW2, HW2, RW3, HW3);
  RWN = rwn;
  HWN = hwn;
  tau1 = t1;
  tau2 = alpha + beta + t1 - 200.0;
  return 0;
}

Berechnungscode BerechRueckwaertsschnittCassini(double RW1, double HW1, double r1, double RW2,
                                                double HW2, double r2, double RW3, double HW3,
                                                double r3, double& RWN, double& HWN, double& tau1,
                                                double& tau2, bool stumm) {
  if (ZweiGleich(RW1, HW1, RW2, HW2, RW3, HW3)) {
    Hinweis(stumm, kPunkteGleich);
    return -4;
  }
  const double alpha = Normiert(r2 - r1);
  const double beta = Normiert(r3 - r2);
  if (alpha == 0.0 || beta == 0.0) {
    Hinweis(stumm, kRichtungenGleich);
    return -1;
  }
  const double dy1 = RW1 - RW2, dx1 = HW1 - HW2;
  const double dy3 = RW3 - RW2, dx3 = HW3 - HW2;
  double yC, xC, yD, xD;
  if (alpha == 100.0 || alpha == 300.0) {
    yC = dy1;
    xC = dx1;
  } else {
    const double t = BerechTanGon(alpha);
    yC = dy1 - dx1 / t;
    xC = dx1 + dy1 / t;
  }
  if (beta == 100.0 || beta == 300.0) {
    yD = dy3;
    xD = dx3;
  } else {
    const double t = BerechTanGon(beta);
    yD = dy3 + dx3 / t;
    xD = dx3 - dy3 / t;
  }
  // Degenerate: C and D coincide (N on the danger circle) or a construction
  // point at infinity (an angle of 200 gon).
  const double dr = yD - yC, dh = xD - xC;
  const double cd = std::hypot(dr, dh);
  if (!Endlich(yC, xC, yD, xD, cd) || xC - xD == 0.0 ||
      !(cd > kWinkelRelativ * (std::hypot(yC, xC) + std::hypot(yD, xD)))) {
    Hinweis(stumm, kCassiniGeometrie);
    return -2;
  }
  // N - P2 is the foot of the perpendicular from P2 onto the line CD.
  const double t = -(yC * dr + xC * dh) / (cd * cd);
  const double rwn = RW2 + (yC + t * dr);
  const double hwn = HW2 + (xC + t * dh);
  if (!Endlich(rwn, hwn)) {
    Hinweis(stumm, kCassiniGeometrie);
    return -2;
  }
  RWN = rwn;
  HWN = hwn;
  tau1 = Normiert(Richtung(RW2, HW2, RW1, HW1) - Richtung(RW2, HW2, RW3, HW3));
  tau2 = Normiert(BerechRichtungswinkelGon(yC, xC) - BerechRichtungswinkelGon(yD, xD));
  return 0;
}

std::int32_t BerechVorwaertsschnitt(double RWS1, double HWS1, double hoeheS1, double zenitS1,
                                    double RWS2, double HWS2, double hoeheS2, double zenitS2,
                                    double RWF1, double HWF1, double RWF2, double HWF2,
                                    double lesungS1N, double lesungS2N, double lesungS1F1,
                                    double lesungS2F2, double& RWN, double& HWN, int mitHoehen,
                                    double& mittelHoehe, double& tau, double& H1, double& H2,
                                    double& hoehenDifferenz) {
  if (BerechPunkteGleich(RWS1, HWS1, RWF1, HWF1) || BerechPunkteGleich(RWS2, HWS2, RWF2, HWF2) ||
      BerechPunkteGleich(RWS1, HWS1, RWS2, HWS2))
    return -2;
  const double t1 = Normiert(Richtung(RWS1, HWS1, RWF1, HWF1) + lesungS1N - lesungS1F1);
  const double t2 = Normiert(Richtung(RWS2, HWS2, RWF2, HWF2) + lesungS2N - lesungS2F2);
  double w = t1 - t2;
  if (w < 0) w += 400.0;
  if (w > 200.0) w -= 200.0;
  double rwn = 0, hwn = 0;
  if (!Schnitt(RWS1, HWS1, t1, RWS2, HWS2, t2, rwn, hwn)) return -1;

  if (mitHoehen == -1) {
    auto hoehe = [](double h, double zenit, double d) {
      if (zenit == 0.0 || zenit == 100.0 || zenit == 300.0) return h;
      const double t = BerechTanGon(zenit);
      if (t == 0.0) return h;
      return h + d / t;
    };
    const double h1 = hoehe(hoeheS1, zenitS1, BerechStrecke(RWS1, HWS1, rwn, hwn));
    const double h2 = hoehe(hoeheS2, zenitS2, BerechStrecke(RWS2, HWS2, rwn, hwn));
    if (!Endlich(h1, h2)) return -1;
    H1 = h1;
    H2 = h2;
    mittelHoehe = (h1 + h2) / 2.0;
    hoehenDifferenz = h2 - h1;
  } else {
    mittelHoehe = 0.0;
  }
  RWN = rwn;
  HWN = hwn;
  tau = w;
  return 0;
}
