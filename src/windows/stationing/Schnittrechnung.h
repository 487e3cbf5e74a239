#pragma once
// The computations of the windows "VR 10.00 Vorwärtsschnitt" (forward
// intersection) and "VR 11.00 Rückwärtsschnitt" (resection), as plain
// functions of the windows' state: they read the state, write their results
// back into it and touch nothing else (no message, no window, no option).
//
// Units and conventions: coordinates and heights in metres (Rechts =
// easting, Hoch = northing), angles in gon (400 to the circle), bearings
// clockwise from north (the Hoch axis) as BerechRichtungswinkelGon gives
// them, in [0, 400).
//
// Rays are intersected with sin/cos direction vectors in coordinates reduced
// to the first point of the pair (never with tangents, which fail at 100 and
// 300 gon, and never on absolute Gauss-Krüger values). Two rays closer to
// parallel than kSchnittParallelGon have no intersection the readings can
// fix: the computation is refused.
#include <array>
#include <optional>
#include <string>

// Two rays whose directions differ from parallel by less than this (gon)
// do not intersect usably: half the last decimal a batch module records.
inline constexpr double kSchnittParallelGon = 0.00005;

// Intersection of the ray from A with bearing ta and the ray from B with
// bearing tb (gon), computed in coordinates reduced to A. false (outputs
// untouched) when the rays are parallel within kSchnittParallelGon or the
// point is not finite.
bool SchnittStrahlen(double rechtsA, double hochA, double ta, double rechtsB, double hochB,
                     double tb, double& rechts, double& hoch);

// ---------------------------------------------------------------------------
// Forward intersection (Vorwärtsschnitt)
// ---------------------------------------------------------------------------

// A point as the window holds it. Rechts and Hoch are unset until the point
// has been looked up (unset is not 0); Hoehe 0.0 means the point has none.
struct VorwPunkt {
  std::string Pnr;
  std::optional<double> Rechts;
  std::optional<double> Hoch;
  double Hoehe = 0;
  std::string Symbol;
  bool Gesetzt() const { return Rechts.has_value() && Hoch.has_value(); }
};

// The state of the forward-intersection window. Readings never set count
// as 0; a zenith angle of 0 means none was measured.
struct VorwZustand {
  VorwPunkt VorwStand1, VorwStand2;  // station k
  VorwPunkt VorwFern1, VorwFern2;    // far target observed from station k
  double VorwRiFern1 = 0, VorwRiFern2 = 0;  // circle reading to the far target
  double VorwRiNeu1 = 0, VorwRiNeu2 = 0;    // circle reading to the new point
  double VorwZenit1 = 0, VorwZenit2 = 0;    // zenith angle to the new point
  VorwPunkt VorwNeu;                        // Rechts, Hoch computed; Hoehe the mean
  double VorwHoeheAus1 = 0, VorwHoeheAus2 = 0;  // height of the new point from station k
  double VorwSchnittwinkel = 0;                 // tau, in [0, 200]
  double VorwParallaxeWert = 0;                 // VorwHoeheAus2 - VorwHoeheAus1
  // The display texts of the mean height and the parallax (labels
  // VorwNeuHoehe and VorwParallaxe).
  std::string VorwNeuHoeheText, VorwParallaxeText;
};

enum class VorwErgebnis {
  Berechnet,       // the new point and tau are written
  Unvollstaendig,  // a station or far target is not set: nothing changed
  KeinSchnitt,     // the two rays are (nearly) parallel: nothing changed
  PunkteGleich,    // a station on its own far target, or both stations on one
                   // spot (VorwGleichePunkte): nothing changed
};

// Which of the four points of a forward intersection are one
// (BerechPunkteGleich): a station and its own far target (its bearing has
// no direction), or the two stations (the rays meet only there). Sets the
// two points' names as a sentence names them ("der 1. Standpunkt (100)",
// "sein Fernziel (100)") and returns true; false when none are. A far
// target may be the other station, and both stations may sight one far
// target. Points not set count as none.
bool VorwGleichePunkte(const VorwZustand& z, std::string& erster, std::string& zweiter);
// The message of a refused forward intersection with two points on one spot:
// the computation's words, then the two points with their numbers.
std::string VorwMeldungPunkteGleich(const VorwZustand& z);

// The forward intersection (PunkteGleich first, KeinSchnitt, then the
// computation). For k = 1, 2: phi_k = bearing S_k -> F_k,
// t_k = phi_k + rN_k - rF_k in [0, 400); tau = t1 - t2 (+ 400 when
// negative, - 200 when above 200), in [0, 200]; the new point is the
// intersection of the rays (S_k, t_k).
// Heights, only `mitHoehe`: s_k = distance S_k -> N; H_k = H(S_k) for a
// zenith angle of 0, 100, 200 or 300 gon (no tangent or a tangent of 0),
// else H(S_k) + s_k / tan z_k. Only stations that have a height count: the
// mean of the H_k of those, the parallax H2 - H1 when both have one (else 0
// and no text); no height at all when neither has one. Texts with
// `nachkommastellen` decimals. Without heights: the new point's height 0,
// both texts empty, H1, H2 and the parallax unchanged.
VorwErgebnis VorwCalc(VorwZustand& z, bool mitHoehe, int nachkommastellen);

// ---------------------------------------------------------------------------
// Resection (Rückwärtsschnitt)
// ---------------------------------------------------------------------------

// A connection point: its store values and the direction observed at the
// new point towards it (any common zero orientation).
struct RueckAnschlusspunkt {
  std::string Pnr;
  double Rechts = 0, Hoch = 0, Hoehe = 0;
  std::string Symbol;
  double Richtung = 0;
  bool Gesetzt = false;  // looked up (the window's bookkeeping; the computation ignores it)
};

struct RueckNeupunktWerte {
  std::string Pnr;
  double Rechts = 0, Hoch = 0, Hoehe = 0;
  std::string Symbol;
};

// The state of the resection window. Point 2 is the middle point.
struct RueckZustand {
  bool RueckCassini = true;  // method: true Cassini, false Collins
  std::array<RueckAnschlusspunkt, 3> RueckPunkte{};
  RueckNeupunktWerte RueckNeupunkt;
  double Tau1 = 0, Tau2 = 0;  // check angles of the last successful computation
  // Connection point k = 1, 2, 3.
  RueckAnschlusspunkt& RueckPunkt(int k) { return RueckPunkte.at(static_cast<size_t>(k - 1)); }
  const RueckAnschlusspunkt& RueckPunkt(int k) const {
    return RueckPunkte.at(static_cast<size_t>(k - 1));
  }
};

// Results of the resection computations (on failure nothing is written).
inline constexpr int kRueckBerechnet = 0;
inline constexpr int kRueckRichtungenGleich = -1;  // alpha or beta exactly 0
inline constexpr int kRueckCassiniGeometrie = -2;  // Cassini's construction fails
inline constexpr int kRueckKeinSchnitt = -3;       // Collins' rays do not meet usably
inline constexpr int kRueckPunkteGleich = -4;      // two connection points are one

// The first pair of connection points that are one (BerechPunkteGleich), as
// k = 1 ... 3 with a < b; false when none are.
bool RueckGleichePunkte(const RueckZustand& z, int& a, int& b);

// Both methods: two connection points on one spot refused first (the new
// point is not determined by them); alpha = r2 - r1, beta = r3 - r2 in
// [0, 400); 0 refused.
// Tau1 = bearing 2->1 - bearing 2->3 in [0, 400).
//
// Cassini: auxiliary points C, D as offsets from point 2 (for an angle of
// exactly 100 or 300 gon the plain offset of point 1 resp. 3); refused when
// xC - xD is exactly 0, when C and D coincide or an angle of 200 gon leaves
// no finite construction. The new point is the foot of the perpendicular
// from point 2 onto the line CD, formed from the offsets to point 2. Tau2 =
// the angle at point 2 from C to D in [0, 400).
int RueckCalcCassini(RueckZustand& z);
// Collins: the auxiliary point H from points 1 and 3 (bearings t13 - beta
// from 1 and t13 + alpha + 200 from 3), then the new point from points 1
// and 3 with the angles at H. Refused when a pair of rays is (nearly)
// parallel (alpha + beta near 200 or 400) or H falls on a connection point.
// Tau2 = Tau1 + alpha + beta - 200 in [0, 400).
int RueckCalcCollins(RueckZustand& z);
// The computation chosen by RueckCassini.
int RueckCalc(RueckZustand& z);
// The message of a failed computation ("" for kRueckBerechnet).
std::string RueckMeldungstext(int ergebnis);
// The same, for kRueckPunkteGleich naming the two points of `z` that are one.
std::string RueckMeldungstext(int ergebnis, const RueckZustand& z);
