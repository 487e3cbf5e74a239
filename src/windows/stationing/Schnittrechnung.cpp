/*
 * Computes a new point by forward intersection from two stations or by resection from three known
 * points, and words the refusals. Coinciding points are refused before a bearing is formed, since
 * a bearing between two points on one spot has no direction. The forward intersection and Collins'
 * method cross their rays in SchnittStrahlen, while Cassini's construction is left to the geodesy
 * module. Results stay in locals until the last test that can refuse has passed, so a refused run
 * leaves the earlier state standing. The messages that name coinciding points repeat the pair
 * search and therefore need the state as it was when refused.
 */
#include "windows/stationing/Schnittrechnung.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geodesy/Berechnungsmodul.h"
#include "geodesy/BerechnungsmodulAusgleich.h"
#include "store/Bibliotheksmodul.h"

namespace {

// Two construction points closer than this share of their distances count as
// one (rounding of readings at Gauss-Krüger magnitude is some 1e-12).
constexpr double kZusammen = 1e-9;

double Normiert(double gon) { return BerechGonNormieren(gon); }

// Bearing from the first point to the second; swapping the two turns the result by 200 gon.
double Richtung(double rechts1, double hoch1, double rechts2, double hoch2) {
  return BerechRichtungswinkelGon(rechts2 - rechts1, hoch2 - hoch1);
}

bool Endlich(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

std::string Text(double wert, int dezimalen) { return BibFormatZahl(Wert(wert), -1, dezimalen); }

// The height of the new point seen from a station: no tangent at 0 (not
// measured), 100 and 300 gon, a tangent of 0 at 200 gon; a zenith angle so
// close to 0 or 200 that the difference is not finite counts as not
// measured.
double Hoehe(double standHoehe, double zenit, double strecke) {
  const double z = Normiert(zenit);
  if (z == 0 || z == 100 || z == 200 || z == 300) return standHoehe;
  // The tangent is that of the zenith angle, hence the division: station height 100, distance 50
  // and 50 gon (tangent 1) give 150, while 150 gon (tangent -1) gives 50.
  const double h = standHoehe + strecke / BerechTanGon(z);
  return std::isfinite(h) ? h : standHoehe;
}

}  // namespace

bool SchnittStrahlen(double rechtsA, double hochA, double ta, double rechtsB, double hochB,
                     double tb, double& rechts, double& hoch) {
  const double sa = BerechSinGon(ta), ca = BerechCosGon(ta);
  const double sb = BerechSinGon(tb), cb = BerechCosGon(tb);
  static const double grenze = std::sin(kSchnittParallelGon * std::numbers::pi / 200.0);
  // The term is sin(ta - tb), so its absolute value is near 0 for rays of the same and of opposite
  // bearing alike. The negated >= also refuses a NaN, which a plain < would let through.
  if (!(std::abs(sa * cb - ca * sb) >= grenze)) return false;
  double r = 0, h = 0;
  if (BerechSchnittpunktRichtungen(0, 0, rechtsB - rechtsA, hochB - hochA, sa, ca, sb, cb, r, h) !=
      0)
    return false;
  // Back from offsets to A to full coordinates. The shift is made on r and h, because rechts and
  // hoch must stay untouched if the finite test fails.
  r += rechtsA;
  h += hochA;
  if (!Endlich(r, h)) return false;
  rechts = r;
  hoch = h;
  return true;
}

// ---------------------------------------------------------------------------
// Forward intersection

namespace {

// The Gesetzt tests must come first: they guard the dereferencing of the optionals.
bool Gleich(const VorwPunkt& a, const VorwPunkt& b) {
  return a.Gesetzt() && b.Gesetzt() && BerechPunkteGleich(*a.Rechts, *a.Hoch, *b.Rechts, *b.Hoch);
}

std::string Benannt(const std::string& name, const std::string& pnr) {
  return name + " (" + pnr + ")";
}

// Two points on one spot in a sentence: "Der 1. Standpunkt (100) und ...
// liegen aufeinander."
std::string Aufeinander(const std::string& erster, const std::string& zweiter) {
  std::string satz = erster + " und " + zweiter + " liegen aufeinander.";
  // The names start with a lower-case article, so the sentence start is raised here: 'd' (100)
  // becomes 'D' (68). Other first characters stay as they are.
  if (!satz.empty() && satz[0] >= 'a' && satz[0] <= 'z') satz[0] = static_cast<char>(satz[0] - 32);
  return std::string(kBerechMeldungPunkteGleich) + "\r" + satz;
}

}  // namespace

bool VorwGleichePunkte(const VorwZustand& z, std::string& erster, std::string& zweiter) {
  struct Paar {
    const VorwPunkt &a, &b;
    const char *nameA, *nameB;
  };
  // The order decides which pair is reported when several coincide: with station 1, its far target
  // and station 2 on one spot, station 1 and its far target are named.
  const Paar paare[] = {
      {z.VorwStand1, z.VorwFern1, "der 1. Standpunkt", "sein Fernziel"},
      {z.VorwStand2, z.VorwFern2, "der 2. Standpunkt", "sein Fernziel"},
      {z.VorwStand1, z.VorwStand2, "der 1. Standpunkt", "der 2. Standpunkt"},
  };
  for (const Paar& p : paare) {
    if (!Gleich(p.a, p.b)) continue;
    erster = Benannt(p.nameA, p.a.Pnr);
    zweiter = Benannt(p.nameB, p.b.Pnr);
    return true;
  }
  return false;
}

// Empty when no two points coincide, so the text suits a PunkteGleich result and no other refusal.
std::string VorwMeldungPunkteGleich(const VorwZustand& z) {
  std::string erster, zweiter;
  if (!VorwGleichePunkte(z, erster, zweiter)) return {};
  return Aufeinander(erster, zweiter);
}

VorwErgebnis VorwCalc(VorwZustand& z, bool mitHoehe, int nachkommastellen) {
  const VorwPunkt& s1 = z.VorwStand1;
  const VorwPunkt& s2 = z.VorwStand2;
  const VorwPunkt& f1 = z.VorwFern1;
  const VorwPunkt& f2 = z.VorwFern2;
  if (!s1.Gesetzt() || !s2.Gesetzt() || !f1.Gesetzt() || !f2.Gesetzt())
    return VorwErgebnis::Unvollstaendig;
  std::string erster, zweiter;
  if (VorwGleichePunkte(z, erster, zweiter)) return VorwErgebnis::PunkteGleich;

  const double phi1 = Richtung(*s1.Rechts, *s1.Hoch, *f1.Rechts, *f1.Hoch);
  const double phi2 = Richtung(*s2.Rechts, *s2.Hoch, *f2.Rechts, *f2.Hoch);
  // Orients the circle: the reading difference is added to the known bearing, so the circle's zero
  // position cancels out. With phi1 = 50, far reading 100 and new reading 120, t1 is 70.
  const double t1 = Normiert(phi1 + z.VorwRiNeu1 - z.VorwRiFern1);
  const double t2 = Normiert(phi2 + z.VorwRiNeu2 - z.VorwRiFern2);
  // The difference of two bearings lies between -400 and 400. For t1 = 70 and t2 = 350 it is -280
  // and becomes 120; for t1 = 350 and t2 = 70 it is 280 and becomes 80.
  double tau = t1 - t2;
  if (tau < 0) tau += 400;
  if (tau > 200) tau -= 200;

  double rechts = 0, hoch = 0;
  if (!SchnittStrahlen(*s1.Rechts, *s1.Hoch, t1, *s2.Rechts, *s2.Hoch, t2, rechts, hoch))
    return VorwErgebnis::KeinSchnitt;
  z.VorwNeu.Rechts = rechts;
  z.VorwNeu.Hoch = hoch;
  z.VorwSchnittwinkel = tau;

  if (!mitHoehe) {
    z.VorwNeu.Hoehe = 0;
    z.VorwNeuHoeheText.clear();
    z.VorwParallaxeText.clear();
    return VorwErgebnis::Berechnet;
  }
  // A height of exactly 0 is the mark for "none", so a station entered at height 0 takes no part
  // in the mean.
  const bool mit1 = s1.Hoehe != 0, mit2 = s2.Hoehe != 0;
  const double h1 =
      mit1 ? Hoehe(s1.Hoehe, z.VorwZenit1, BerechStrecke(*s1.Rechts, *s1.Hoch, rechts, hoch)) : 0;
  const double h2 =
      mit2 ? Hoehe(s2.Hoehe, z.VorwZenit2, BerechStrecke(*s2.Rechts, *s2.Hoch, rechts, hoch)) : 0;
  z.VorwHoeheAus1 = h1;
  z.VorwHoeheAus2 = h2;
  // Example: h1 = 112.30 and h2 = 112.34 give a parallax of 0.04 and a mean of 112.32. With one
  // height alone there is nothing to compare, and that height is taken as it is.
  z.VorwParallaxeWert = mit1 && mit2 ? h2 - h1 : 0;
  if (mit1 && mit2)
    z.VorwNeu.Hoehe = (h1 + h2) / 2;
  else
    z.VorwNeu.Hoehe = mit1 ? h1 : h2;  // 0 when neither station has a height
  z.VorwNeuHoeheText = mit1 || mit2 ? Text(z.VorwNeu.Hoehe, nachkommastellen) : "";
  z.VorwParallaxeText = mit1 && mit2 ? Text(z.VorwParallaxeWert, nachkommastellen) : "";
  return VorwErgebnis::Berechnet;
}

// ---------------------------------------------------------------------------
// Resection

namespace {

// alpha and beta in [0, 400); false when one of them is 0.
bool Winkel(const RueckZustand& z, double& alpha, double& beta) {
  // Normalising carries the difference across the circle's zero: directions 380 and 20 give 40,
  // not -360. The test for 0 is exact, so nearly equal directions pass here.
  alpha = Normiert(z.RueckPunkt(2).Richtung - z.RueckPunkt(1).Richtung);
  beta = Normiert(z.RueckPunkt(3).Richtung - z.RueckPunkt(2).Richtung);
  return alpha != 0 && beta != 0;
}

// Used by Collins' method; Cassini's gets both check angles from the geodesy call.
double Tau1(const RueckZustand& z) {
  const RueckAnschlusspunkt &p1 = z.RueckPunkt(1), &p2 = z.RueckPunkt(2), &p3 = z.RueckPunkt(3);
  return Normiert(Richtung(p2.Rechts, p2.Hoch, p1.Rechts, p1.Hoch) -
                  Richtung(p2.Rechts, p2.Hoch, p3.Rechts, p3.Hoch));
}

}  // namespace

bool RueckGleichePunkte(const RueckZustand& z, int& a, int& b) {
  // Pairs are tried in ascending order and the first hit ends the search; a and b keep their
  // values when there is none.
  for (auto [i, j] : {std::pair{1, 2}, std::pair{1, 3}, std::pair{2, 3}}) {
    const RueckAnschlusspunkt &p = z.RueckPunkt(i), &q = z.RueckPunkt(j);
    if (BerechPunkteGleich(p.Rechts, p.Hoch, q.Rechts, q.Hoch)) {
      a = i;
      b = j;
      return true;
    }
  }
  return false;
}

int RueckCalcCassini(RueckZustand& z) {
  int a = 0, b = 0;
  if (RueckGleichePunkte(z, a, b)) return kRueckPunkteGleich;
  const RueckAnschlusspunkt &p1 = z.RueckPunkt(1), &p2 = z.RueckPunkt(2), &p3 = z.RueckPunkt(3);
  double rechts = 0, hoch = 0, tau1 = 0, tau2 = 0;
  switch (BerechRueckwaertsschnittCassini(p1.Rechts, p1.Hoch, p1.Richtung, p2.Rechts, p2.Hoch,
                                          p2.Richtung, p3.Rechts, p3.Hoch, p3.Richtung, rechts,
                                          hoch, tau1, tau2, true)) {
    case 0:
      break;
    // One code for equal directions; any other non-zero result counts as a failed construction.
    case -1:
      return kRueckRichtungenGleich;
    default:
      return kRueckCassiniGeometrie;
  }
  z.RueckNeupunkt.Rechts = rechts;
  z.RueckNeupunkt.Hoch = hoch;
  z.Tau1 = tau1;
  z.Tau2 = tau2;
  return kRueckBerechnet;
}

// Example: points 1 (0, 0), 2 (100, 300), 3 (200, 0) with alpha = beta = 50 give t13 = 100.
// Bearings 50 from point 1 and 350 from point 3 meet in H (100, 100). From H the bearings to
// points 1, 2, 3 are 250, 0 and 150, so the last two lines have bearings -50 and 50 and cross in
// the new point (100, -100).
int RueckCalcCollins(RueckZustand& z) {
  int a = 0, b = 0;
  if (RueckGleichePunkte(z, a, b)) return kRueckPunkteGleich;
  double alpha = 0, beta = 0;
  if (!Winkel(z, alpha, beta)) return kRueckRichtungenGleich;
  const RueckAnschlusspunkt &p1 = z.RueckPunkt(1), &p2 = z.RueckPunkt(2), &p3 = z.RueckPunkt(3);
  const double t13 = Richtung(p1.Rechts, p1.Hoch, p3.Rechts, p3.Hoch);
  // The auxiliary point H.
  double rechtsH = 0, hochH = 0;
  // These sums may leave [0, 400); they go into sine and cosine only, so they need no normalising.
  if (!SchnittStrahlen(p1.Rechts, p1.Hoch, t13 - beta, p3.Rechts, p3.Hoch, t13 + alpha + 200,
                       rechtsH, hochH))
    return kRueckKeinSchnitt;
  // H on a connection point (an angle of 200 gon, or the new point on the
  // circle through the three): its bearings to that point are undefined.
  const double basis = std::max(BerechStrecke(p1.Rechts, p1.Hoch, p3.Rechts, p3.Hoch),
                                BerechStrecke(p1.Rechts, p1.Hoch, p2.Rechts, p2.Hoch));
  // The limit grows with the size of the figure: for a basis of 1000 m it is 0.000001 m. The
  // negated comparison also refuses a distance that is NaN.
  for (const RueckAnschlusspunkt* p : {&p1, &p2, &p3})
    if (!(BerechStrecke(rechtsH, hochH, p->Rechts, p->Hoch) > kZusammen * basis))
      return kRueckKeinSchnitt;
  const double tH1 = Richtung(rechtsH, hochH, p1.Rechts, p1.Hoch);
  const double tH2 = Richtung(rechtsH, hochH, p2.Rechts, p2.Hoch);
  const double tH3 = Richtung(rechtsH, hochH, p3.Rechts, p3.Hoch);
  double rechts = 0, hoch = 0;
  // H lies on the circle through points 1, 3 and the new point, and on the line from the new point
  // to point 2. Angles over the same chord are equal, so the angles measured at H can be laid off
  // at points 1 and 3.
  if (!SchnittStrahlen(p1.Rechts, p1.Hoch, t13 + (tH2 - tH3), p3.Rechts, p3.Hoch,
                       (t13 + 200) - (tH1 - tH2), rechts, hoch))
    return kRueckKeinSchnitt;
  z.RueckNeupunkt.Rechts = rechts;
  z.RueckNeupunkt.Hoch = hoch;
  z.Tau1 = Tau1(z);
  z.Tau2 = Normiert(z.Tau1 + alpha + beta - 200);
  return kRueckBerechnet;
}

int RueckCalc(RueckZustand& z) {
  return z.RueckCassini ? RueckCalcCassini(z) : RueckCalcCollins(z);
}

// A success or an unknown code gives an empty text.
std::string RueckMeldungstext(int ergebnis) {
  switch (ergebnis) {
    case kRueckRichtungenGleich:
      return kBerechMeldungRichtungenGleich;
    case kRueckCassiniGeometrie:
      return kBerechMeldungCassini;
    case kRueckKeinSchnitt:
      return kBerechMeldungKeinSchnitt;
    case kRueckPunkteGleich:
      return kBerechMeldungPunkteGleich;
    default:
      return {};
  }
}

std::string RueckMeldungstext(int ergebnis, const RueckZustand& z) {
  int a = 0, b = 0;
  // Falls back on the general text for other codes, and also when the state no longer holds two
  // coinciding points.
  if (ergebnis != kRueckPunkteGleich || !RueckGleichePunkte(z, a, b))
    return RueckMeldungstext(ergebnis);
  auto name = [&z](int k, const char* artikel) {
    return Benannt(std::string(artikel) + " " + std::to_string(k) + ". Anschlußpunkt",
                   z.RueckPunkt(k).Pnr);
  };
  return Aufeinander(name(a, "der"), name(b, "der"));
}
