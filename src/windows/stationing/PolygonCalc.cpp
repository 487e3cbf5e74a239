/*
 * Computes a traverse between two known points, or a ring back to its start: leg directions from
 * the measured angles, then coordinate differences, misclosures with their tolerances, and
 * corrected coordinates. Inputs and results share one PolygonZustand, which must be filled
 * beforehand. PolygonCalc runs PolygonEingabenPruefen before it writes anything and returns that
 * code or its own; PolygonMeldungstext turns the code into a message. Angles are in gon, so a half
 * turn is 200.
 */
#include "windows/stationing/PolygonCalc.h"

#include <algorithm>
#include <cmath>

#include "geodesy/Berechnungsmodul.h"
#include "geodesy/BerechnungsmodulAusgleich.h"

// PolygonCalc writes these fields by index without growing them, so kPolygonFeldgroesse must
// exceed kPolygonMaxNeupunkte: the end point sits at index m.
PolygonZustand::PolygonZustand()
    : PolygonPnr(kPolygonFeldgroesse),
      PolygonWinkel(kPolygonFeldgroesse),
      PolygonStrecke(kPolygonFeldgroesse),
      PolygonSymbol(kPolygonFeldgroesse),
      PolygonVerbRW(kPolygonFeldgroesse),
      PolygonVerbHW(kPolygonFeldgroesse),
      PolygonRechts(kPolygonFeldgroesse),
      PolygonHoch(kPolygonFeldgroesse) {}

namespace {

double Richtung(const Polygonfestpunkt& von, const Polygonfestpunkt& nach) {
  return BerechRichtungswinkelGon(nach.Rechts - von.Rechts, nach.Hoch - von.Hoch);
}

double Strecke(const Polygonfestpunkt& a, const Polygonfestpunkt& b) {
  return BerechStrecke(a.Rechts, a.Hoch, b.Rechts, b.Hoch);
}

double Norm(double t) { return BerechGonNormieren(t); }

// An angular misclosure folded into (-200, 200].
double Falten(double w) {
  // fmod keeps the sign, so at most one full turn is left to correct: 1 - 399 = -398 becomes 2,
  // and -200 becomes 200.
  w = std::fmod(w, 400.0);
  if (w > 200) w -= 400;
  if (w <= -200) w += 400;
  return w;
}

// An exact zero without its sign (the Protokoll would show "-0.000").
double Null(double x) { return x == 0 ? 0.0 : x; }

bool Aufeinander(const Polygonfestpunkt& a, const Polygonfestpunkt& b) {
  return BerechPunkteGleich(a.Rechts, a.Hoch, b.Rechts, b.Hoch);
}

}  // namespace

int PolygonEingabenPruefen(const PolygonZustand& z, bool Anschluss, bool Abschluss, bool Ring) {
  const Polygonfestpunkt& A = z.PolygonAnschlusspunkt;
  const Polygonfestpunkt& E = z.PolygonAbschlusspunkt;
  if (Anschluss && Aufeinander(z.PolygonAnschlusszielpunkt, A))
    return kPolygonAnschlusszielAufAnschluss;
  // Coincident ends give no line A to E to orient on, so a missing starting direction is reported
  // before a missing Ring flag.
  if (Ring || Aufeinander(A, E)) {
    if (!Anschluss) return kPolygonRingOhneRichtung;
    if (!Ring) return kPolygonEndeAufAnfang;
  }
  if (Abschluss && Aufeinander(E, z.PolygonAbschlusszielpunkt))
    return kPolygonAbschlusszielAufAbschluss;
  return 0;
}

std::string PolygonMeldungstext(int code, const PolygonZustand& z) {
  const std::string pa = z.PolygonAnschlusspunkt.Pnr, pe = z.PolygonAbschlusspunkt.Pnr;
  switch (code) {
    case kPolygonSpanneNull:
      return "Die Strecken ergeben keine Länge (alle Koordinatenunterschiede heben sich auf).";
    case kPolygonRingOhneRichtung:
      return (pe == pa
                  ? "Anschluß- und Abschlußpunkt sind derselbe Punkt " + pa + " (ein Ringpolygon)."
                  : "Der Abschlußpunkt " + pe + " liegt auf dem Anschlußpunkt " + pa + ".") +
             "\rOhne Anschlußrichtung kann ein einzelner bekannter Punkt den Zug nicht "
             "orientieren.\rBitte \"Mit Anschlußri.\" wählen und den Anschlußzielpunkt "
             "angeben.";
    case kPolygonEndeAufAnfang:
      return "Der Abschlußpunkt " + pe + " liegt auf dem Anschlußpunkt " + pa +
             ".\rEin Ringpolygon wird mit derselben Punktnummer als Anschluß- und "
             "Abschlußpunkt gerechnet.";
    case kPolygonAnschlusszielAufAnschluss:
      return "Der Anschlußzielpunkt " + z.PolygonAnschlusszielpunkt.Pnr +
             " liegt auf dem Anschlußpunkt " + pa + ": Es gibt keine Anschlußrichtung.";
    case kPolygonAbschlusszielAufAbschluss:
      return "Der Abschlußzielpunkt " + z.PolygonAbschlusszielpunkt.Pnr +
             " liegt auf dem Abschlußpunkt " + pe + ": Es gibt keine Abschlußrichtung.";
    default:
      return {};
  }
}

int PolygonCalc(PolygonZustand& z, bool Anschluss, bool Abschluss, bool MitVerteilung, bool Ring) {
  if (const int pruefung = PolygonEingabenPruefen(z, Anschluss, Abschluss, Ring); pruefung != 0)
    return pruefung;
  // m new points mean m + 1 legs and, with both outer directions, n = m + 2 angles.
  const int m = std::clamp(z.PolygonAnzahl, 0, kPolygonMaxNeupunkte);
  const Polygonfestpunkt& Z = z.PolygonAnschlusszielpunkt;
  const Polygonfestpunkt& A = z.PolygonAnschlusspunkt;
  const Polygonfestpunkt& E = z.PolygonAbschlusspunkt;
  const Polygonfestpunkt& EZ = z.PolygonAbschlusszielpunkt;
  auto& tol = z.PolygonToleranzen;

  // Lengths of legs 0 ... m.
  auto laenge = [&](int i) { return i == 0 ? z.PolygonErsteStrecke : z.PolygonStrecke[i - 1]; };

  // 1, 2: orientation, S, n.
  const double S = Strecke(A, E);
  const double X = 0.01 * S;
  const int n = m + 2;
  z.PolygonS = S;

  // Directions of legs 0 ... m.
  std::vector<double> t(static_cast<size_t>(m) + 1);
  double w = 0;
  if (Anschluss) {
    // 4: oriented on PFA.
    t[0] = Norm(Richtung(Z, A) + 200 + z.PolygonErsterWinkel);
    // Adding 200 reverses the incoming leg into the backsight from which the angle counts:
    // direction 50 and angle 180 give 430, normalised to 30.
    for (int i = 1; i <= m; ++i) t[i] = Norm(t[i - 1] + 200 + z.PolygonWinkel[i - 1]);
    if (Abschluss) {
      const double gegeben = Richtung(E, EZ);
      const double gerechnet = Norm(t[m] + z.PolygonLetzterWinkel + 200);
      w = Falten(gegeben - gerechnet);
      // For n = 4 and S = 1000, X is 10: FWzulTP is 0.006 + 0.002 * 2 = 0.010, FWzulNP is 0.01 +
      // 0.011 * 3 * 2 / 10 = 0.0166.
      tol[FWzulTP] = 0.006 + 0.002 * std::sqrt(n);
      // A traverse that ends where it starts (S = 0) has no NP angular tolerance.
      if (X > 0)
        tol[FWzulNP] = 0.01 + 0.011 * (n - 1) * std::sqrt(n) / X;
      else
        tol[FWzulNP].reset();
      const double sichtA = Strecke(Z, A);
      const double sichtE = Strecke(E, EZ);
      // The misclosure is spread only when both outer sights are longer than half the span. Leg i
      // has passed i + 1 angles and takes as many shares: w = 0.008 with n = 4 turns legs 0 to 2
      // by 0.002, 0.004 and 0.006; the last share falls to the closing angle. PolygonFW still
      // reports the full w.
      const double v = (MitVerteilung && sichtA > S / 2 && sichtE > S / 2) ? w / n : 0.0;
      if (MitVerteilung)
        for (int i = 0; i <= m; ++i) t[i] += (i + 1) * v;
    } else {
      tol[FWzulTP] = 0.0;
      tol[FWzulNP] = 0.0;
    }
  } else {
    // 5: provisional directions from PA -> PE, then turned so that the
    // traverse ends on that line.
    const double tAE = Richtung(A, E);
    t[0] = Norm(tAE);
    for (int i = 1; i <= m; ++i) t[i] = Norm(t[i - 1] + 200 + z.PolygonWinkel[i - 1]);
    double sy = 0, sx = 0;
    for (int i = 0; i <= m; ++i) {
      sy += laenge(i) * BerechSinGon(t[i]);
      sx += laenge(i) * BerechCosGon(t[i]);
    }
    // Turning all legs by one angle keeps the measured angles between them and lays the computed
    // span on A to E, so FQ comes out near zero and the misclosure shows in FL.
    const double delta = tAE - BerechRichtungswinkelGon(sy, sx);
    for (int i = 0; i <= m; ++i) t[i] += delta;
  }

  // 6, 7: coordinate differences, misclosures, computed span.
  std::vector<double> dy(static_cast<size_t>(m) + 1), dx(static_cast<size_t>(m) + 1);
  double sy = 0, sx = 0;
  for (int i = 0; i <= m; ++i) {
    dy[i] = laenge(i) * BerechSinGon(t[i]);
    dx[i] = laenge(i) * BerechCosGon(t[i]);
    sy += dy[i];
    sx += dx[i];
  }
  const double fY = E.Rechts - (A.Rechts + sy);
  const double fX = E.Hoch - (A.Hoch + sx);
  const double L = std::sqrt(sy * sy + sx * sx);
  // Later steps divide by L; a ring may pass with zero because it takes no corrections.
  if (L == 0 && !Ring) return kPolygonSpanneNull;

  // 8: along and across the span (a ring whose legs close exactly has none).
  const double FL = L > 0 ? (fY * sy + fX * sx) / L : 0.0;
  // With sy = 30, sx = 40, L = 50, fY = 0.05 and fX = 0, FL is 0.03 and FQ is 0.04.
  const double FQ = L > 0 ? (fY * sx - fX * sy) / L : 0.0;

  // 9: tolerances of both classes.
  tol[FLzulTP] = 0.1 + 0.07 * std::sqrt(0.1 * X);
  tol[FQzulTP] = *tol[FLzulTP];
  tol[FLzulNP] = 0.06 + 0.015 * X + 0.04 * std::sqrt(X);
  // Without a starting direction the across tolerance is computed as if there were one angle more.
  const double j = Anschluss ? n : n + 1;
  tol[FQzulNP] = 0.06 + 0.007 * X + 0.005 * j * std::sqrt(j);

  // 10
  z.PolygonFW = Null(w);
  z.PolygonFL = Null(FL);
  z.PolygonFQ = Null(FQ);

  // 11, 12: corrections per leg (none for a ring) and the length of the traverse.
  double summe = 0;
  for (int i = 0; i <= m; ++i) {
    summe += laenge(i);
    if (Ring) {
      z.PolygonVerbRW[i] = 0;
      z.PolygonVerbHW[i] = 0;
    } else {
      // Each leg is corrected in proportion to its own differences, and the sums are exactly fY
      // and fX, so the last point lands on E. In the example above, the Rechts corrections add up
      // to 0.0006 * 30 + 0.0008 * 40 = 0.05.
      z.PolygonVerbRW[i] = Null((FL / L) * dy[i] + (FQ / L) * dx[i]);
      z.PolygonVerbHW[i] = Null((FL / L) * dx[i] - (FQ / L) * dy[i]);
    }
  }
  z.PolygonSummeS = summe;

  // 13: coordinates cumulated from PA.
  double r = A.Rechts, h = A.Hoch;
  // Index i holds the end of leg i: 0 to m - 1 are the new points, m is the end point, which for a
  // ring still shows the misclosure.
  for (int i = 0; i <= m; ++i) {
    r += dy[i] + z.PolygonVerbRW[i];
    h += dx[i] + z.PolygonVerbHW[i];
    z.PolygonRechts[i] = r;
    z.PolygonHoch[i] = h;
  }
  return 0;
}
