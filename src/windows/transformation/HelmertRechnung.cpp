/*
 * Derives a Helmert or an affine transformation from control points and moves the whole point
 * store with it. Data runs one way: the file's points become candidate rows, the used rows become
 * the control-point list, a fit turns that list into parameters and residuals, and these give the
 * new coordinates. The steps share the Helmertzustand passed in and the global store from Kor().
 * HelmertPasspCopy has to run before a fit, and HelmertNeukoordinatenBilden before a pass, since
 * the passes overwrite the old coordinates that the formulas need.
 */
#include "windows/transformation/HelmertRechnung.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "geodesy/BerechnungsmodulHelmertAffin.h"
#include "protokoll/DruckHelmert.h"
#include "protokoll/Druckmodul.h"
#include "store/Dateimodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"

namespace {

// At most this many points are read from the Paßpunktdatei.
constexpr long kHelmertMaxNeu = 10000;

void ZuWenigPasspunkte() {
  Meldung("Fehler bei der Transformationsberechnung:\rzu wenig Paßpunkte !");
}

// Reduces n points to a reference point: r = RW - rs, h = HW - hs. Returns the
// largest distance from the reference point; `groesse` takes the largest
// absolute coordinate (the yardstick of rounding).
double Reduzieren(const std::vector<double>& rw, const std::vector<double>& hw, int n, double rs,
                  double hs, std::vector<double>& r, std::vector<double>& h, double& groesse) {
  // Both output lists are sized to n here, so the caller may pass empty vectors; rw and hw must
  // hold at least n values.
  r.assign(static_cast<std::size_t>(n), 0.0);
  h.assign(static_cast<std::size_t>(n), 0.0);
  double weiteste = 0;
  groesse = 0;
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    r[k] = rw[k] - rs;
    h[k] = hw[k] - hs;
    // The distance is taken from the reduced values: a point reduced to r = 3, h = 4 counts as 5.
    // With n = 0 the result stays 0.
    weiteste = std::max(weiteste, std::sqrt(r[k] * r[k] + h[k] * h[k]));
    // The unreduced coordinates are measured here, because their size and not that of the small
    // differences decides how much rounding the differences carry.
    groesse = std::max({groesse, std::abs(rw[k]), std::abs(hw[k])});
  }
  return weiteste;
}

void Schwerpunkt(const std::vector<double>& rw, const std::vector<double>& hw, int n, double& rs,
                 double& hs) {
  // The core routine also returns the coordinate sums; they are dropped, and only the means in rs
  // and hs reach the caller.
  double summeR = 0, summeH = 0;
  HelAffSchwerpunkt(rw, hw, summeR, summeH, rs, hs, n, false);
}

// The residual lists only grow. After a fit with fewer points than the one before, old values
// remain behind index n - 1, so readers must stop at HelmertPassAnzahl and not at the size of the
// vector.
void ResidualsBereitstellen(Helmertzustand& z, int n) {
  const auto m = static_cast<std::size_t>(std::max(n, 0));
  if (z.HelmertPassVY.size() < m) z.HelmertPassVY.resize(m, 0.0);
  if (z.HelmertPassVX.size() < m) z.HelmertPassVX.resize(m, 0.0);
  if (z.HelmertPassWL.size() < m) z.HelmertPassWL.resize(m, 0.0);
}

}  // namespace

// ---------------------------------------------------------------------------
// New system, candidate rows, control-point list

void HelmertNeuesSystemLesen(Helmertzustand& z, const std::string& datei) {
  z.HelmertNeuPnr.clear();
  z.HelmertNeuRechts.clear();
  z.HelmertNeuHoch.clear();
  z.HelmertNeuHoehe.clear();
  z.HelmertNeuSymbol.clear();
  z.HelmertNeuAnzahl = 0;
  long anzahl = 0;
  if (DateiPunktlisteLesen(datei, z.HelmertNeuPnr, z.HelmertNeuRechts, z.HelmertNeuHoch,
                           z.HelmertNeuHoehe, z.HelmertNeuSymbol, kHelmertMaxNeu, anzahl)
          .has_value() &&
      static_cast<long>(z.HelmertNeuPnr.size()) == anzahl) {
    // The count is taken over only if the read succeeded and the number list has exactly that
    // length, because later loops index the lists up to HelmertNeuAnzahl.
    z.HelmertNeuAnzahl = anzahl;
  } else {
    // A failed read may have left some entries behind; clearing all five lists keeps them equally
    // long and in step with the count of 0.
    z.HelmertNeuPnr.clear();
    z.HelmertNeuRechts.clear();
    z.HelmertNeuHoch.clear();
    z.HelmertNeuHoehe.clear();
    z.HelmertNeuSymbol.clear();
  }
  // One default attribute record per point is created before sorting, so that the attribute list
  // has the same length as the lists it is reordered with.
  z.HelmertNeuAttribute.assign(static_cast<std::size_t>(z.HelmertNeuAnzahl), Punktattribute{});
  KorListeSortieren(z.HelmertNeuPnr, static_cast<int>(z.HelmertNeuAnzahl), z.HelmertNeuRechts,
                    z.HelmertNeuHoch, z.HelmertNeuHoehe, z.HelmertNeuSymbol, z.HelmertNeuAttribute);
}

void HelmertDoppelpass(Helmertzustand& z) {
  z.HelmertGitterGueltig.clear();
  z.HelmertGitterPnr.clear();
  const auto& kor = Kor();
  for (long i = 0; i < z.HelmertNeuAnzahl; ++i) {
    const int k = KorIndex(Wert(z.HelmertNeuPnr[static_cast<std::size_t>(i)]));
    if (k < 0) continue;
    z.HelmertGitterGueltig.push_back(1);
    // The store's spelling is kept because HelmertPasspCopy uses this text as its key, both for
    // the store and for the exact search in the new-system list.
    z.HelmertGitterPnr.push_back(kor.KorPnr(k));
  }
  z.HelmertGitterAnzahl = static_cast<int>(z.HelmertGitterPnr.size());
  const auto n = static_cast<std::size_t>(z.HelmertGitterAnzahl);
  // The coordinates are only placeholders at this point; HelmertPasspCopy fills them in for the
  // rows it can match.
  z.HelmertGitterAltRechts.assign(n, 0.0);
  z.HelmertGitterAltHoch.assign(n, 0.0);
  z.HelmertGitterNeuRechts.assign(n, 0.0);
  z.HelmertGitterNeuHoch.assign(n, 0.0);
}

void HelmertPasspCopy(Helmertzustand& z) {
  // The indexes of every number of the new system (exact text), in list
  // order: a number the file names twice is two pairs, and the rows of that
  // number take them in turn.
  std::unordered_map<std::string, std::vector<long>> neu;
  neu.reserve(static_cast<std::size_t>(z.HelmertNeuAnzahl));
  for (long i = 0; i < z.HelmertNeuAnzahl; ++i)
    neu[z.HelmertNeuPnr[static_cast<std::size_t>(i)]].push_back(i);
  // Counts per number how many rows have already drawn an entry; a number not seen before starts
  // at 0. If number 7 stands at indexes 4 and 5, its first row gets entry 0 and so index 4, its
  // second row gets index 5, and a third row finds 2 >= 2 and is skipped.
  std::unordered_map<std::string, std::size_t> vergeben;

  const auto n = static_cast<std::size_t>(z.HelmertGitterAnzahl);
  // A batch replay supplies the flags and numbers but no coordinate lists, so all row lists are
  // brought to the same length here. Rows without a flag count as used.
  z.HelmertGitterGueltig.resize(n, 1);
  z.HelmertGitterPnr.resize(n);
  for (auto* v : {&z.HelmertGitterAltRechts, &z.HelmertGitterAltHoch, &z.HelmertGitterNeuRechts,
                  &z.HelmertGitterNeuHoch})
    v->resize(n, 0.0);
  // The control-point list is rebuilt from nothing on each call. The residuals are not touched, so
  // until the next successful fit they still belong to the previous list.
  z.HelmertPassPnr.clear();
  z.HelmertPassAltRechts.clear();
  z.HelmertPassAltHoch.clear();
  z.HelmertPassNeuRechts.clear();
  z.HelmertPassNeuHoch.clear();

  for (std::size_t i = 0; i < n; ++i) {
    Wert nummer(z.HelmertGitterPnr[i]);
    const int alt = KorFind(nummer);
    const auto it = neu.find(z.HelmertGitterPnr[i]);
    if (it == neu.end()) continue;
    // This row's entry of its number (counted also when the row is skipped
    // for the store, so that the next row keeps its own pair).
    const std::size_t eintrag = vergeben[z.HelmertGitterPnr[i]]++;
    if (alt < 0 || eintrag >= it->second.size()) continue;
    const auto j = static_cast<std::size_t>(it->second[eintrag]);
    const auto& kor = Kor();
    // The coordinates are refreshed for unused rows too, so that a row switched back to "Ja" can
    // show its values without another search.
    z.HelmertGitterAltRechts[i] = kor.KorRechts(alt);
    z.HelmertGitterAltHoch[i] = kor.KorHoch(alt);
    z.HelmertGitterNeuRechts[i] = z.HelmertNeuRechts[j];
    z.HelmertGitterNeuHoch[i] = z.HelmertNeuHoch[j];
    // An unused row leaves only here, after it has drawn its entry; switching one of two rows with
    // the same number off therefore does not shift the other to a different pair.
    if (z.HelmertGitterGueltig[i] != 1) continue;
    z.HelmertPassPnr.push_back(kor.KorPnr(alt));
    z.HelmertPassAltRechts.push_back(kor.KorRechts(alt));
    z.HelmertPassAltHoch.push_back(kor.KorHoch(alt));
    z.HelmertPassNeuRechts.push_back(z.HelmertNeuRechts[j]);
    z.HelmertPassNeuHoch.push_back(z.HelmertNeuHoch[j]);
  }
  z.HelmertPassAnzahl = static_cast<int>(z.HelmertPassPnr.size());
}

// ---------------------------------------------------------------------------
// Helmert fit

int HelmertHelmert(Helmertzustand& z, const std::string& protokoll, bool ersterSchritt) {
  const int n = z.HelmertPassAnzahl;
  if (n < 2) {
    ZuWenigPasspunkte();
    return -1;
  }
  const bool zweiPunkte = n == 2;
  const bool bericht = !ersterSchritt;

  // Reference points: the centroids or the fixed point.
  double ys = z.HelmertFixpunktAltRechts, xs = z.HelmertFixpunktAltHoch;
  double Ys = z.HelmertFixpunktNeuRechts, Xs = z.HelmertFixpunktNeuHoch;
  // Without a fixed point the centroids replace the values preset above. With one, the fit turns
  // and scales about that point, and its old and new positions coincide exactly.
  if (z.HelmertFixpunktAktiv == 0) {
    Schwerpunkt(z.HelmertPassAltRechts, z.HelmertPassAltHoch, n, ys, xs);
    Schwerpunkt(z.HelmertPassNeuRechts, z.HelmertPassNeuHoch, n, Ys, Xs);
  }
  // These fields hold whichever reference point the fit used, the centroid or the fixed point,
  // because HelmertNeupunkt has to reduce by the same point. They and the field radius are already
  // replaced when one of the later checks returns -1, while a, b, M and eps then keep their former
  // values.
  z.HelmertSchwerpunktAltRechts = ys;
  z.HelmertSchwerpunktAltHoch = xs;
  std::vector<double> y, x, Y, X;
  double groesseAlt = 0, groesseNeu = 0;
  const double radius =
      Reduzieren(z.HelmertPassAltRechts, z.HelmertPassAltHoch, n, ys, xs, y, x, groesseAlt);
  z.HelmertFeldradius = radius;
  z.HelmertSchwerpunktNeuRechts = Ys;
  z.HelmertSchwerpunktNeuHoch = Xs;
  Reduzieren(z.HelmertPassNeuRechts, z.HelmertPassNeuHoch, n, Ys, Xs, Y, X, groesseNeu);

  // Control points within the rounding of their coordinates from the
  // reference point lie on it: the fit divides by zero (its message).
  if (!(radius > kHelAffRelativ * groesseAlt)) {
    // Setting the reduced coordinates to exactly 0 turns rounding remnants into a clear zero
    // divisor; otherwise the fit would compute a meaningless scale and rotation from noise.
    std::fill(y.begin(), y.end(), 0.0);
    std::fill(x.begin(), x.end(), 0.0);
  }
  double a = 0, b = 0;
  if (HelAffHelmertAB(y, x, Y, X, a, b, n, false) < 0) return -1;
  // The scale is the length of the vector (a, b): a = 0.6 and b = 0.8 give a scale of 1.
  double m = std::sqrt(a * a + b * b);
  // A scale of (about) 0 would put every point of the store onto one point.
  if (!(m * radius > kHelAffRelativ * groesseNeu)) {
    Meldung(
        "Fehler bei der Transformationsberechnung:\rDie Paßpunkte fallen im neuen System "
        "zusammen (Maßstab 0) !");
    return -1;
  }
  // Dividing both parameters by the scale keeps their ratio, and with it the rotation. For example
  // a = 0.3, b = 0.4 has m = 0.5 and becomes 0.6 and 0.8 with m = 1. The check above has already
  // ruled out a division by 0.
  if (z.HelmertMassstabFrei == 0) {
    a /= m;
    b /= m;
    m = std::sqrt(a * a + b * b);
  }
  const double eps = HelAffDrehwinkel(a, b);
  z.HelmertParamA = a;
  z.HelmertParamB = b;
  z.HelmertMassstab = m;
  z.HelmertDrehwinkel = eps;

  // The report starts only after the last check that can return -1, which is why a failed run
  // leaves no partial block in the file.
  if (bericht) {
    DruckHelmertKopfHelmert(protokoll);
    DruckHelmertPasspunktliste(z.HelmertPassPnr, z.HelmertPassAltRechts, z.HelmertPassAltHoch,
                               z.HelmertPassNeuRechts, z.HelmertPassNeuHoch, n,
                               z.HelmertFixpunktPnr, protokoll, "H");
    DruckHelmertParameter(a, b, m, eps, ys, xs, Ys, Xs, protokoll, z.HelmertMassstabFrei,
                          zweiPunkte ? 1 : 0);
  }

  ResidualsBereitstellen(z, n);
  if (zweiPunkte) {
    // No redundancy: with a free scale the fit is exact; with the scale fixed
    // to 1 the residuals are real and the adaptation uses them.
    for (int i = 0; i < 2; ++i) {
      if (z.HelmertMassstabFrei != 0) {
        // Exact zeros are stored instead of computed remnants, so that HelmertAnpassung yields a
        // correction of 0 for every point.
        z.HelmertPassVY[i] = z.HelmertPassVX[i] = z.HelmertPassWL[i] = 0.0;
      } else {
        HelAffHelmertRestklaffen(y, x, Y, X, a, b, i, z.HelmertPassVY, z.HelmertPassVX,
                                 z.HelmertPassWL);
      }
    }
    // The distance check: S is the sum of both points' distances from the
    // reference point (their distance apart through the centroid).
    const double sAlt = std::hypot(y[0], x[0]) + std::hypot(y[1], x[1]);
    const double sNeu = std::hypot(Y[0], X[0]) + std::hypot(Y[1], X[1]);
    const double ws = sNeu - sAlt;
    // The limit d grows with the distance in the new system: for sNeu = 100 it is 0.08 + 0.03 +
    // 0.05 = 0.16. It is handed to the report next to the difference ws and does not influence the
    // result of the fit.
    const double d = 0.008 * std::sqrt(sNeu) + 0.0003 * sNeu + 0.05;
    if (bericht) DruckHelmertStreckenprobe(ws, d, protokoll);
    // Two points have to leave here, because the divisor 2n - 4 of the mean error below would be 0
    // for them.
    return 0;
  }

  // The squares are summed in a pass of their own, since mk has to be known before the second loop
  // can print the first residual line with it.
  double vv = 0;
  for (int i = 0; i < n; ++i) {
    const double w = HelAffHelmertRestklaffePunkt(y, x, Y, X, a, b, i);
    vv += w * w;
  }
  // 2n coordinates stand against the four unknowns of the model. With n = 3 the divisor is 2, so
  // vv = 0.0008 gives mk = 0.02, and ml is about 0.028.
  const double mk = std::sqrt(vv / (2.0 * n - 4.0));
  const double ml = mk * std::sqrt(2.0);
  for (int i = 0; i < n; ++i) {
    // The residuals are stored on an unreported run as well, because the window shows them after
    // the first press.
    HelAffHelmertRestklaffen(y, x, Y, X, a, b, i, z.HelmertPassVY, z.HelmertPassVX,
                             z.HelmertPassWL);
    const auto k = static_cast<std::size_t>(i);
    if (bericht)
      DruckHelmertMarkeVY(z.HelmertPassVY[k], z.HelmertPassVX[k], z.HelmertPassWL[k],
                          z.HelmertPassPnr[k], mk, protokoll, "H");
  }
  if (bericht) {
    DruckHelmertGenauigkeit(mk, ml, protokoll);
    Protokoll().DruckSeitennummer += 1;
    DruckHelmertNeueSeiteHelmert(protokoll);
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Affine fit

int HelmertAffin(Helmertzustand& z, Affinergebnis& e, const std::string& protokoll,
                 bool ersterSchritt) {
  const int n = z.HelmertPassAnzahl;
  const bool bericht = !ersterSchritt;
  const auto m = static_cast<std::size_t>(std::max(n, 0));
  // The residuals go into local lists first and are copied to the state only after a successful
  // fit, so a failed run leaves the former ones in place.
  std::vector<double> vy(m, 0.0), vx(m, 0.0), wl(m, 0.0);
  double ys = 0, xs = 0, Ys = 0, Xs = 0, radius = 0;
  Affinergebnis r;
  int singulaer = 0;
  Berechnungscode code = 0;
  HelAffAffinParameter(z.HelmertPassPnr, z.HelmertPassAltRechts, z.HelmertPassAltHoch,
                       z.HelmertPassNeuRechts, z.HelmertPassNeuHoch, vy, vx, wl, n, ys, xs, Ys, Xs,
                       r.HelmertA11, r.HelmertA12, r.HelmertA10, r.HelmertA21, r.HelmertA22,
                       r.HelmertA20, radius, r.HelmertM1, r.HelmertM2, r.HelmertEpsilon1,
                       r.HelmertEpsilon2, singulaer, code, false);
  // With too few points nothing in the state or in e has changed yet. A singular system passes
  // this test and is handled below, after the centroids and the radius have been stored.
  if (code < 0 && singulaer == 0) return -1;  // too few control points (its message)
  z.HelmertSchwerpunktAltRechts = ys;
  z.HelmertSchwerpunktAltHoch = xs;
  z.HelmertSchwerpunktNeuRechts = Ys;
  z.HelmertSchwerpunktNeuHoch = Xs;
  z.HelmertFeldradius = radius;
  if (singulaer != 0) {
    // Only the flag is set; the parameters in e keep the values the caller passed in and must not
    // be used after -1.
    e.kollinear = 1;
    Meldung("Keine Berechnung, Paßpunkte liegen auf einer Geraden !");
    if (bericht) {
      DruckHelmertKollinear(protokoll);
      DruckHelmertSeitenvorschub(protokoll);
    }
    return -1;
  }
  r.kollinear = 0;
  // The result is handed over as a whole and only on success, so e cannot hold a mixture of two
  // fits.
  e = r;

  if (bericht) {
    DruckHelmertKopfAffin(protokoll);
    DruckHelmertPasspunktliste(z.HelmertPassPnr, z.HelmertPassAltRechts, z.HelmertPassAltHoch,
                               z.HelmertPassNeuRechts, z.HelmertPassNeuHoch, n, "", protokoll, "A");
    DruckHelmertAffinParameter(e.HelmertA11, e.HelmertA12, e.HelmertA10, e.HelmertA21, e.HelmertA22,
                               e.HelmertA20, e.HelmertM1, e.HelmertEpsilon1, e.HelmertM2,
                               e.HelmertEpsilon2, ys, xs, Ys, Xs, protokoll);
  }
  double mk = 0, ml = 0;
  // The affine model has six unknowns, so three points fit exactly and the divisor 2n - 6 would be
  // 0. In that case mk and ml stay 0 and no residual lines are printed; with n = 4 the divisor is
  // 2.
  if (n > 3) {
    double summe = 0;
    for (double w : wl) summe += w * w;
    mk = std::sqrt(summe / (2.0 * n - 6.0));
    ml = mk * std::sqrt(2.0);
  }
  ResidualsBereitstellen(z, n);
  for (std::size_t i = 0; i < m; ++i) {
    z.HelmertPassVY[i] = vy[i];
    z.HelmertPassVX[i] = vx[i];
    z.HelmertPassWL[i] = wl[i];
    if (bericht && n > 3)
      DruckHelmertMarkeVY(vy[i], vx[i], wl[i], z.HelmertPassPnr[i], mk, protokoll, "A");
  }
  if (bericht) {
    DruckHelmertAffinGenauigkeit(n, mk, ml, protokoll);
    Protokoll().DruckSeitennummer += 1;
    DruckHelmertNeueSeiteAffin(protokoll);
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Points of the store

bool HelmertNeupunkt(const Helmertzustand& z, double rechts, double hoch, double& y, double& x) {
  // A fit always has a field radius above 0.
  return HelAffHelmertNeupunktSigmamax(rechts, hoch, y, x, z.HelmertSchwerpunktAltRechts,
                                       z.HelmertSchwerpunktAltHoch, z.HelmertSchwerpunktNeuRechts,
                                       z.HelmertSchwerpunktNeuHoch, z.HelmertParamA,
                                       z.HelmertParamB, z.HelmertFeldradius) != 0;
}

// The parameters come from e, but the centroid and radius come from the state, so both must stem
// from the same affine fit; a Helmert fit in between would change the field test.
bool HelmertAffinneupunkt(const Helmertzustand& z, const Affinergebnis& e, double rechts,
                          double hoch, double& y, double& x) {
  return HelAffAffinNeupunktSigmamax(rechts, hoch, y, x, z.HelmertSchwerpunktAltRechts,
                                     z.HelmertSchwerpunktAltHoch, e.HelmertA11, e.HelmertA12,
                                     e.HelmertA10, e.HelmertA21, e.HelmertA22, e.HelmertA20,
                                     z.HelmertFeldradius) != 0;
}

// Needs the residuals and the control-point list of the same fit, as they are matched by index.
// Control points at distances 10 and 20 with VY 0.02 and 0.05 weigh 0.01 and 0.0025, which gives
// dy = 0.000325 / 0.0125 = 0.026.
void HelmertAnpassung(const Helmertzustand& z, double y, double x, double& dy, double& dx) {
  double summeP = 0, summePvY = 0, summePvX = 0;
  for (int i = 0; i < z.HelmertPassAnzahl; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double ry = z.HelmertPassNeuRechts[k] - y;
    const double rx = z.HelmertPassNeuHoch[k] - x;
    double s = std::sqrt(ry * ry + rx * rx);
    // Avoids a division by 0 when a point falls exactly on a control point. The weight then
    // becomes 1000000, so that control point's residual practically decides the correction alone.
    if (s == 0) s = 0.001;
    const double p = 1.0 / (s * s);
    summeP += p;
    summePvY += p * z.HelmertPassVY[k];
    summePvX += p * z.HelmertPassVX[k];
  }
  // Without control points the sum of weights is 0, and the correction is 0 instead of an
  // undefined quotient.
  dy = summeP > 0 ? summePvY / summeP : 0.0;
  dx = summeP > 0 ? summePvX / summeP : 0.0;
}

bool HelmertNeukoordinatenBilden(const Helmertzustand& z, const Affinergebnis* affin,
                                 bool anpassung, HelmertNeukoordinaten& neu) {
  const auto& kor = Kor();
  const int n = kor.KorAnzahl();
  const auto m = static_cast<std::size_t>(n);
  // Everything is collected in a local result and moved to neu at the end, so a return of false
  // leaves the caller's structure unchanged.
  HelmertNeukoordinaten r;
  r.rechts.resize(m);
  r.hoch.resize(m);
  r.ausserhalb.resize(m);
  if (anpassung) {
    r.dy.resize(m);
    r.dx.resize(m);
  }
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    double y = 0, x = 0;
    const bool aussen =
        affin ? HelmertAffinneupunkt(z, *affin, kor.KorRechts(i), kor.KorHoch(i), y, x)
              : HelmertNeupunkt(z, kor.KorRechts(i), kor.KorHoch(i), y, x);
    r.rechts[k] = y;
    r.hoch[k] = x;
    r.ausserhalb[k] = aussen ? 1 : 0;
    bool gut = std::isfinite(y) && std::isfinite(x);
    if (anpassung) {
      HelmertAnpassung(z, y, x, r.dy[k], r.dx[k]);
      // The corrected sum is checked too, because HelmertHelmertanpass adds the correction later,
      // when the store has already been moved and stopping would leave it half changed.
      gut = gut && std::isfinite(y + r.dy[k]) && std::isfinite(x + r.dx[k]);
    }
    if (!gut) {
      Meldung("Der Punkt " + kor.KorPnr(i) +
              " ergibt im neuen System keine gültigen Koordinaten.\rEs wird kein Punkt "
              "transformiert.");
      return false;
    }
  }
  neu = std::move(r);
  return true;
}

namespace {
void Neukor(const Helmertzustand& z, const HelmertNeukoordinaten& neu, const std::string& protokoll,
            const std::string& art) {
  auto& kor = Kor();
  // The control-point lookup is built once before the loop and serves every report line.
  const DruckHelmertPasspunkte passpunkte(z.HelmertPassPnr, z.HelmertPassAnzahl);
  // The smaller of the two counts bounds the loop, so neither the store nor the formed lists are
  // read beyond their end.
  const int n = std::min(kor.KorAnzahl(), static_cast<int>(neu.rechts.size()));
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The old values have to be saved first: the next two lines overwrite them in the store, and
    // the report line prints old and new side by side.
    const double altRechts = kor.KorRechts(i), altHoch = kor.KorHoch(i);
    kor.KorRechts(i) = neu.rechts[k];
    kor.KorHoch(i) = neu.hoch[k];
    DruckHelmertPunktzeile(neu.rechts[k], neu.hoch[k], altRechts, altHoch, kor.KorPnr(i),
                           passpunkte, neu.ausserhalb[k] != 0, protokoll, art);
  }
  kor.KoordinatenGeaendert = true;
}
}  // namespace

void HelmertHelmertneukor(const Helmertzustand& z, const HelmertNeukoordinaten& neu,
                          const std::string& protokoll) {
  Neukor(z, neu, protokoll, "H");
}

void HelmertAffinneukor(const Helmertzustand& z, const HelmertNeukoordinaten& neu,
                        const std::string& protokoll) {
  Neukor(z, neu, protokoll, "A");
  DruckHelmertSeitenvorschub(protokoll);
}

// Adds to what the store holds now, so it belongs exactly once after HelmertHelmertneukor or
// HelmertAffinneukor; a second call would apply the corrections twice. If neu was formed without
// corrections, dy is empty and no point moves.
void HelmertHelmertanpass(const Helmertzustand& z, const HelmertNeukoordinaten& neu,
                          const std::string& protokoll) {
  auto& kor = Kor();
  const DruckHelmertPasspunkte passpunkte(z.HelmertPassPnr, z.HelmertPassAnzahl);
  const int n = std::min(kor.KorAnzahl(), static_cast<int>(neu.dy.size()));
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    kor.KorRechts(i) += neu.dy[k];
    kor.KorHoch(i) += neu.dx[k];
    DruckHelmertAnpassungszeile(kor.KorRechts(i), kor.KorHoch(i), neu.dy[k], neu.dx[k],
                                kor.KorPnr(i), passpunkte, protokoll);
  }
  kor.KoordinatenGeaendert = true;
}
