// QV: Helmert and affine transformations - parameters from control points
// given as arrays, single points with and without the maximum-distance test,
// and every point of the point store in place.
#include <cmath>
#include <string>
#include <vector>

#include "automation/QV.h"
#include "automation/QVIntern.h"
#include "geodesy/BerechnungsmodulHelmertAffin.h"
#include "store/Zustand.h"

namespace {

// Transforms every point of the store by `neupunkt` (old RW, HW -> new RW,
// HW, result code; negative = outside the control-point field). The new
// coordinates are formed for all points first and written only when all are
// finite, so the store is never half transformed. Numbers, heights, symbols,
// attributes, the order and the changed flag stay.
template <class Neupunkt>
enmResult AllePunkteTransformieren(Neupunkt neupunkt) {
  // The count is read once and used for both passes, so `neupunkt` must not add or remove points.
  // An empty store skips both loops and gives ok.
  auto& kor = Kor();
  const int n = kor.KorAnzahl();
  std::vector<double> rw(static_cast<std::size_t>(n)), hw(static_cast<std::size_t>(n));
  // Starts as ok and can only change to the hint. One point outside among a thousand is enough,
  // and later points inside do not reset it.
  enmResult ergebnis = enmResult::ok;
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // A negative code does not stop the loop. The point outside the field is transformed and
    // written like the others, and the caller learns of it only through the result.
    if (neupunkt(kor.KorRechts(i), kor.KorHoch(i), rw[k], hw[k]) < 0) {
      ergebnis = enmResult::Hinweis_PunktAusserhalbDesPasspunktfeldes;
    }
    // Catches infinity and NaN, for example from extreme parameters. The exception leaves before
    // the second loop has started, and a hint noted so far is lost with it.
    if (!std::isfinite(rw[k]) || !std::isfinite(hw[k])) {
      throw QVFehler(QVStatus::NichtEndlich,
                     "Die Transformation ergibt für den Punkt " + kor.KorPnr(i) +
                         " keine endlichen Koordinaten; der Koordinatenspeicher bleibt, wie er "
                         "war.");
    }
  }
  // Second pass, reached only when every new pair is finite. It just assigns the stored values.
  // Merging it into the first loop would let an exception leave the earlier points in the new
  // system and the rest in the old one.
  for (int i = 0; i < n; ++i) {
    kor.KorRechts(i) = rw[static_cast<std::size_t>(i)];
    kor.KorHoch(i) = hw[static_cast<std::size_t>(i)];
  }
  return ergebnis;
}

// What the two parameter methods share: the checks of the control-point and
// residual arrays, the centroid outputs, and the residual work arrays
// (0 ... n), handed back only when the fit succeeded.
class Passpunktrechnung {
 public:
  // Sets up everything the parameter routines need before they are called. The centroid references
  // and residual spans belong to the client and must outlive the object, because results reach
  // them only in Abschliessen.
  Passpunktrechnung(std::int32_t n, std::span<const double> altRW, std::span<const double> altHW,
                    std::span<const double> neuRW, std::span<const double> neuHW,
                    std::span<double> vy, std::span<double> vx, std::span<double> wl, double& ys,
                    double& xs, double& Ys, double& Xs)
      : n_(n), zielVy_(vy), zielVx_(vx), zielWl_(wl) {
    // Has to come first: the conversion of n and the calls of first(k) below are valid only for a
    // count that is not negative and arrays that hold at least n elements.
    QVFelderPruefen(n, {{altRW.size(), "dPasspunktAltesSystemRW"},
                        {altHW.size(), "dPasspunktAltesSystemHW"},
                        {neuRW.size(), "dPasspunktNeuesSystemRW"},
                        {neuHW.size(), "dPasspunktNeuesSystemHW"},
                        {vy.size(), "dRestklaffeVY"},
                        {vx.size(), "dRestklaffeVX"},
                        {wl.size(), "dLinieareAbweichungWL"}});
    const auto k = static_cast<std::size_t>(n);
    // The parameters hide the members of the same name, so `this->` is required. Without it the
    // line would shorten the parameter only and leave the member span empty.
    this->altRW = altRW.first(k);
    this->altHW = altHW.first(k);
    this->neuRW = neuRW.first(k);
    this->neuHW = neuHW.first(k);
    // One element more than there are points. For n = 4 each vector has five zeros, and
    // Abschliessen hands back the first four.
    this->vy.assign(k + 1, 0.0);
    this->vx.assign(k + 1, 0.0);
    this->wl.assign(k + 1, 0.0);
    // Stored as pointers because the targets exist only once Zahl has been called in the body,
    // when it is too late to bind a reference member. The methods pass them on dereferenced.
    this->ys = &aus.Zahl(ys, "dSchwerpunktAltesSystemRW");
    this->xs = &aus.Zahl(xs, "dSchwerpunktAltesSystemHW");
    this->Ys = &aus.Zahl(Ys, "dSchwerpunktNeuesSystemRW");
    this->Xs = &aus.Zahl(Xs, "dSchwerpunktNeuesSystemHW");
  }

  // Hands the residuals back when the fit succeeded, writes the outputs;
  // negative -> Fehler_Allgemein.
  enmResult Abschliessen(Berechnungscode code) {
    if (code >= 0) {
      const auto k = static_cast<std::ptrdiff_t>(n_);
      // The client's array is registered at the moment of copying. With a negative code this does
      // not happen, so the residual arrays are left out of the writing while centroids and
      // parameters still take part.
      std::copy(vy.begin(), vy.begin() + k, aus.Feld(zielVy_, n_, "dRestklaffeVY").begin());
      std::copy(vx.begin(), vx.begin() + k, aus.Feld(zielVx_, n_, "dRestklaffeVX").begin());
      std::copy(wl.begin(), wl.begin() + k, aus.Feld(zielWl_, n_, "dLinieareAbweichungWL").begin());
    }
    aus.Schreiben();
    return QVAllgemeinErgebnis(code);
  }

  // Public so that each method can register its own parameters next to the centroids. All outputs
  // of a call then go out with the single Schreiben in Abschliessen.
  QVAusgaben aus;
  std::span<const double> altRW, altHW, neuRW, neuHW;  // elements 0 ... n - 1
  double *ys, *xs, *Ys, *Xs;
  std::vector<double> vy, vx, wl;

 private:
  std::int32_t n_;
  // The client's residual arrays, kept aside until the outcome is known. The routines work on the
  // vectors vy, vx and wl instead.
  std::span<double> zielVy_, zielVx_, zielWl_;
};

}  // namespace

// Derives the Helmert parameters from point pairs: element i of the old arrays and element i of
// the new ones describe the same control point. The centroids, ParamA, ParamB and the maximum
// distance are what the Neupunkt methods and HelmertTransformationAlleKoordinaten take as input,
// so they should come from the same call.
enmResult QV::HelmertTransformationParameter(
    std::span<const double> dPasspunktAltesSystemRW,
    std::span<const double> dPasspunktAltesSystemHW,
    std::span<const double> dPasspunktNeuesSystemRW,
    std::span<const double> dPasspunktNeuesSystemHW, std::int32_t lPunktanzahl,
    bool bMasstabaenderungZulaessig, double& dSchwerpunktAltesSystemRW,
    double& dSchwerpunktAltesSystemHW, double& dSchwerpunktNeuesSystemRW,
    double& dSchwerpunktNeuesSystemHW, double& ParamA, double& ParamB,
    std::span<double> dRestklaffeVY, std::span<double> dRestklaffeVX,
    std::span<double> dLinieareAbweichungWL, double* dMaximalerAbstand, double* dMassstab,
    double* dDrehwinkelGon) {
  QVAufruf aufruf(*this);
  Passpunktrechnung r(lPunktanzahl, dPasspunktAltesSystemRW, dPasspunktAltesSystemHW,
                      dPasspunktNeuesSystemRW, dPasspunktNeuesSystemHW, dRestklaffeVY,
                      dRestklaffeVX, dLinieareAbweichungWL, dSchwerpunktAltesSystemRW,
                      dSchwerpunktAltesSystemHW, dSchwerpunktNeuesSystemRW,
                      dSchwerpunktNeuesSystemHW);
  double& a = r.aus.Zahl(ParamA, "ParamA");
  double& b = r.aus.Zahl(ParamB, "ParamB");
  double& maxAbstand = r.aus.Zahl(dMaximalerAbstand, "dMaximalerAbstand");
  double& massstab = r.aus.Zahl(dMassstab, "dMassstab");
  double& drehwinkelGon = r.aus.Zahl(dDrehwinkelGon, "dDrehwinkelGon");
  // Receives the angle in degrees. It is separate from the output because that one is in gon.
  double drehwinkel = 0;
  Berechnungscode code = 0;
  // Silent: "zu wenig Paßpunkte !" is never shown under automation.
  HelAffHelmertParameter({}, r.altRW, r.altHW, r.neuRW, r.neuHW, r.vy, r.vx, r.wl, lPunktanzahl,
                         bMasstabaenderungZulaessig ? 1 : 0, *r.ys, *r.xs, *r.Ys, *r.Xs, a, b,
                         maxAbstand, massstab, drehwinkel, code, true);
  // Converts degrees to gon, as 90 degrees are 100 gon: 45 / 0.9 = 50. It must stand before
  // Abschliessen, which writes the output.
  drehwinkelGon = drehwinkel / 0.9;
  return r.Abschliessen(code);
}

// Transforms one point and tests it against dMaximalerAbstand. The new coordinates are written
// whatever the code is, and QVFeldtestErgebnis turns the code into the result, so a caller who
// cares about the field has to look at it.
enmResult QV::HelmertTransformationNeupunktSigmamax(
    double dNeupunktAltesSystemRW, double dNeupunktAltesSystemHW, double& dNeupunktNeuesSystemRW,
    double& dNeupunktNeuesSystemHW, double dSchwerpunktAltesSystemRW,
    double dSchwerpunktAltesSystemHW, double dSchwerpunktNeuesSystemRW,
    double dSchwerpunktNeuesSystemHW, double ParamA, double ParamB, double dMaximalerAbstand) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  const Berechnungscode code = HelAffHelmertNeupunktSigmamax(
      dNeupunktAltesSystemRW, dNeupunktAltesSystemHW,
      aus.Zahl(dNeupunktNeuesSystemRW, "dNeupunktNeuesSystemRW"),
      aus.Zahl(dNeupunktNeuesSystemHW, "dNeupunktNeuesSystemHW"), dSchwerpunktAltesSystemRW,
      dSchwerpunktAltesSystemHW, dSchwerpunktNeuesSystemRW, dSchwerpunktNeuesSystemHW, ParamA,
      ParamB, dMaximalerAbstand);
  aus.Schreiben();
  return QVFeldtestErgebnis(code);
}

// Same transformation inputs as the Sigmamax form but without the maximum distance, so no field
// test takes place. The routine's outcome is not evaluated, and ok is the only value returned.
enmResult QV::HelmertTransformationNeupunkt(
    double dNeupunktAltesSystemRW, double dNeupunktAltesSystemHW, double& dNeupunktNeuesSystemRW,
    double& dNeupunktNeuesSystemHW, double dSchwerpunktAltesSystemRW,
    double dSchwerpunktAltesSystemHW, double dSchwerpunktNeuesSystemRW,
    double dSchwerpunktNeuesSystemHW, double ParamA, double ParamB) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  HelAffHelmertNeupunkt(dNeupunktAltesSystemRW, dNeupunktAltesSystemHW,
                        aus.Zahl(dNeupunktNeuesSystemRW, "dNeupunktNeuesSystemRW"),
                        aus.Zahl(dNeupunktNeuesSystemHW, "dNeupunktNeuesSystemHW"),
                        dSchwerpunktAltesSystemRW, dSchwerpunktAltesSystemHW,
                        dSchwerpunktNeuesSystemRW, dSchwerpunktNeuesSystemHW, ParamA, ParamB);
  aus.Schreiben();
  return enmResult::ok;
}

// Applies the tested single-point routine to the whole store. The coordinates are replaced in
// place, so a second call with the same parameters transforms the already transformed points
// again.
enmResult QV::HelmertTransformationAlleKoordinaten(double dSchwerpunktAltesSystemRW,
                                                   double dSchwerpunktAltesSystemHW,
                                                   double dSchwerpunktNeuesSystemRW,
                                                   double dSchwerpunktNeuesSystemHW, double ParamA,
                                                   double ParamB, double dMaximalerAbstand) {
  QVAufruf aufruf(*this);
  // The lambda returns the routine's code unchanged, because AllePunkteTransformieren reads a
  // negative value as a point outside the field. Capturing by reference is enough, as the lambda
  // is used only during this call.
  return AllePunkteTransformieren([&](double rw, double hw, double& rwNeu, double& hwNeu) {
    return HelAffHelmertNeupunktSigmamax(
        rw, hw, rwNeu, hwNeu, dSchwerpunktAltesSystemRW, dSchwerpunktAltesSystemHW,
        dSchwerpunktNeuesSystemRW, dSchwerpunktNeuesSystemHW, ParamA, ParamB, dMaximalerAbstand);
  });
}

// Affine counterpart of the Helmert parameter method with the same checks, centroids and residual
// handling. It yields six coefficients and a separate scale and rotation for each of two axes.
enmResult QV::AffinTransformationParameter(
    std::span<const double> dPasspunktAltesSystemRW,
    std::span<const double> dPasspunktAltesSystemHW,
    std::span<const double> dPasspunktNeuesSystemRW,
    std::span<const double> dPasspunktNeuesSystemHW, std::int32_t lPunktanzahl,
    double& dSchwerpunktAltesSystemRW, double& dSchwerpunktAltesSystemHW,
    double& dSchwerpunktNeuesSystemRW, double& dSchwerpunktNeuesSystemHW, double& dParamA10,
    double& dParamA11, double& dParamA12, double& dParamA20, double& dParamA21, double& dParamA22,
    std::span<double> dRestklaffeVY, std::span<double> dRestklaffeVX,
    std::span<double> dLinieareAbweichungWL, double* dMaximalerAbstand, double* dMassstab1,
    double* dMassstab2, double* dDrehwinkel1Gon, double* dDrehwinkel2Gon) {
  QVAufruf aufruf(*this);
  Passpunktrechnung r(lPunktanzahl, dPasspunktAltesSystemRW, dPasspunktAltesSystemHW,
                      dPasspunktNeuesSystemRW, dPasspunktNeuesSystemHW, dRestklaffeVY,
                      dRestklaffeVX, dLinieareAbweichungWL, dSchwerpunktAltesSystemRW,
                      dSchwerpunktAltesSystemHW, dSchwerpunktNeuesSystemRW,
                      dSchwerpunktNeuesSystemHW);
  double& a10 = r.aus.Zahl(dParamA10, "dParamA10");
  double& a11 = r.aus.Zahl(dParamA11, "dParamA11");
  double& a12 = r.aus.Zahl(dParamA12, "dParamA12");
  double& a20 = r.aus.Zahl(dParamA20, "dParamA20");
  double& a21 = r.aus.Zahl(dParamA21, "dParamA21");
  double& a22 = r.aus.Zahl(dParamA22, "dParamA22");
  double& maxAbstand = r.aus.Zahl(dMaximalerAbstand, "dMaximalerAbstand");
  double& massstab1 = r.aus.Zahl(dMassstab1, "dMassstab1");
  double& massstab2 = r.aus.Zahl(dMassstab2, "dMassstab2");
  double& drehwinkel1Gon = r.aus.Zahl(dDrehwinkel1Gon, "dDrehwinkel1Gon");
  double& drehwinkel2Gon = r.aus.Zahl(dDrehwinkel2Gon, "dDrehwinkel2Gon");
  double drehwinkel1 = 0, drehwinkel2 = 0;
  // Filled by the routine but not passed on. What the client gets as the result depends on `code`
  // alone.
  int singulaer = 0;
  Berechnungscode code = 0;
  // The routine takes the coefficients in the order A11, A12, A10, A21, A22,
  // A20; each goes to the output of its name.
  HelAffAffinParameter({}, r.altRW, r.altHW, r.neuRW, r.neuHW, r.vy, r.vx, r.wl, lPunktanzahl,
                       *r.ys, *r.xs, *r.Ys, *r.Xs, a11, a12, a10, a21, a22, a20, maxAbstand,
                       massstab1, massstab2, drehwinkel1, drehwinkel2, singulaer, code, true);
  // Both angles come back in degrees and are converted to gon before Abschliessen writes them: 18
  // / 0.9 = 20.
  drehwinkel1Gon = drehwinkel1 / 0.9;
  drehwinkel2Gon = drehwinkel2 / 0.9;
  return r.Abschliessen(code);
}

// Takes the old centroid but, unlike the Helmert form, not the new one.
// AffinTransformationNeupunkt manages with the coefficients alone, so centroid and maximum
// distance are there for the field test.
enmResult QV::AffinTransformationNeupunktSigmamax(
    double dNeupunktAltesSystemRW, double dNeupunktAltesSystemHW, double& dNeupunktNeuesSystemRW,
    double& dNeupunktNeuesSystemHW, double dSchwerpunktAltesSystemRW,
    double dSchwerpunktAltesSystemHW, double ParamA10, double ParamA11, double ParamA12,
    double ParamA20, double ParamA21, double ParamA22, double dMaximalerAbstand) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  // The coefficients are rearranged here: the signature lists A10 and A20 first in their groups,
  // the routine wants them last. All are doubles, so the compiler would not notice a mix-up.
  const Berechnungscode code = HelAffAffinNeupunktSigmamax(
      dNeupunktAltesSystemRW, dNeupunktAltesSystemHW,
      aus.Zahl(dNeupunktNeuesSystemRW, "dNeupunktNeuesSystemRW"),
      aus.Zahl(dNeupunktNeuesSystemHW, "dNeupunktNeuesSystemHW"), dSchwerpunktAltesSystemRW,
      dSchwerpunktAltesSystemHW, ParamA11, ParamA12, ParamA10, ParamA21, ParamA22, ParamA20,
      dMaximalerAbstand);
  aus.Schreiben();
  return QVFeldtestErgebnis(code);
}

// Needs only the six coefficients, no centroid and no distance. It makes no field test and returns
// ok once the outputs have been written.
enmResult QV::AffinTransformationNeupunkt(double dNeupunktAltesSystemRW,
                                          double dNeupunktAltesSystemHW,
                                          double& dNeupunktNeuesSystemRW,
                                          double& dNeupunktNeuesSystemHW, double ParamA10,
                                          double ParamA11, double ParamA12, double ParamA20,
                                          double ParamA21, double ParamA22) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  HelAffAffinNeupunkt(dNeupunktAltesSystemRW, dNeupunktAltesSystemHW,
                      aus.Zahl(dNeupunktNeuesSystemRW, "dNeupunktNeuesSystemRW"),
                      aus.Zahl(dNeupunktNeuesSystemHW, "dNeupunktNeuesSystemHW"), ParamA11,
                      ParamA12, ParamA10, ParamA21, ParamA22, ParamA20);
  aus.Schreiben();
  return enmResult::ok;
}

// Runs the tested affine routine over every stored point. A point beyond dMaximalerAbstand is
// still moved with the rest and turns the result into the hint, while a coordinate that is not
// finite raises QVFehler and leaves the store as it was.
enmResult QV::AffinTransformationAlleKoordinatenSigmamax(double dSchwerpunktAltesSystemRW,
                                                         double dSchwerpunktAltesSystemHW,
                                                         double ParamA10, double ParamA11,
                                                         double ParamA12, double ParamA20,
                                                         double ParamA21, double ParamA22,
                                                         double dMaximalerAbstand) {
  QVAufruf aufruf(*this);
  return AllePunkteTransformieren([&](double rw, double hw, double& rwNeu, double& hwNeu) {
    return HelAffAffinNeupunktSigmamax(rw, hw, rwNeu, hwNeu, dSchwerpunktAltesSystemRW,
                                       dSchwerpunktAltesSystemHW, ParamA11, ParamA12, ParamA10,
                                       ParamA21, ParamA22, ParamA20, dMaximalerAbstand);
  });
}

// Store-wide affine transformation without a field test. It shares the two-pass procedure, so it
// also replaces all coordinates or none, and calling it twice transforms twice.
enmResult QV::AffinTransformationAlleKoordinaten(double ParamA10, double ParamA11, double ParamA12,
                                                 double ParamA20, double ParamA21,
                                                 double ParamA22) {
  QVAufruf aufruf(*this);
  AllePunkteTransformieren([&](double rw, double hw, double& rwNeu, double& hwNeu) {
    HelAffAffinNeupunkt(rw, hw, rwNeu, hwNeu, ParamA11, ParamA12, ParamA10, ParamA21, ParamA22,
                        ParamA20);
    // The helper compares this value with zero, so the lambda has to return a number. A constant 0
    // means no point is ever counted as outside.
    return 0;
  });
  // The helper's result can be ignored, because with the constant 0 above it can only be ok.
  // Coordinates that are not finite do not get here, as they leave as an exception.
  return enmResult::ok;
}
