#pragma once
// The traverse (Polygonzug) computation and the state it works on.
//
// A traverse runs from a known start point PA (Anschlusspunkt) through the
// new points P1 ... Pk to a known end point PE (Abschlusspunkt). At PA it may
// be oriented on a known target PFA (Anschlusszielpunkt) by the first
// refraction angle, at PE closed on a known target PFE (Abschlusszielpunkt)
// by the last one.
//
// Units and conventions: coordinates Rechts (east, Y) and Hoch (north, X) in
// metres; angles and directions in gon (full circle 400). A direction t(P->Q)
// is BerechRichtungswinkelGon of (Rechts(Q) - Rechts(P), Hoch(Q) - Hoch(P)),
// clockwise from the Hoch axis, in [0, 400). A refraction angle (Brechungs-
// winkel) at a point is measured clockwise from the direction back to the
// previous point to the direction on to the next, so the next leg's direction
// is t(previous leg) + 200 + beta, brought into [0, 400).
//
// Legs and indexes: leg 0 runs from PA to P1 and has the length
// PolygonErsteStrecke; leg i (1 <= i <= k) runs from Pi to the next point
// (P(i+1), or PE after Pk) and has the length PolygonStrecke(i - 1). Row r of
// the measurement grid is new point P(r+1): its number, the angle measured at
// it and the distance to the next point. Result index i (0 <= i <= k) is the
// point at the end of leg i: 0 ... k - 1 the new points in grid order, k the
// end point (its coordinates reproduce PE).
//
// The window QxPolygonForm holds this state as its own (it derives from it).
// The names are the window's; the computation's own description uses others
// for some of them:
//   PolygonErsterWinkel    the angle at PA (beta_A, "Anschlusswinkel")
//   PolygonErsteStrecke    the leg PA -> P1 (s_A, "Anschlussstrecke")
//   PolygonLetzterWinkel   the angle at PE (beta_E, "Abschlusswinkel")
//   PolygonAnzahl          k, the number of new points ("Punktanzahl")
//   PolygonPnr/Winkel/Strecke/Symbol   the grid rows ("Punktnummern",
//                          "Brechungswinkel", "Strecken", "Symbole")
//   PolygonVerbRW/VerbHW   corrections per leg ("VerbesserungRechts/Hoch")
//   PolygonRechts/Hoch     final coordinates ("NeuRechts/NeuHoch")
//   PolygonS, PolygonSummeS   S and [s] ("StreckeS", "Streckensumme")
//   PolygonWinkelverteilung   distribution allowed ("MitVerteilung")
//   PolygonTPZug           TP traverse, else NP ("ZugartTP")
#include <array>
#include <optional>
#include <string>
#include <vector>

// Most new points of one traverse: the result arrays hold the new points and
// the end point (indexes 0 ... 1000).
inline constexpr int kPolygonMaxNeupunkte = 1000;
inline constexpr int kPolygonFeldgroesse = kPolygonMaxNeupunkte + 1;

// A known point of the traverse as the look-up took it from the point store.
struct Polygonfestpunkt {
  std::string Pnr;  // the point number as stored (KorPnr)
  double Rechts = 0, Hoch = 0, Hoehe = 0;
  std::string Symbol;
};

// Index of each tolerance in PolygonToleranzen.
enum PolygonToleranz { FWzulTP = 0, FWzulNP, FLzulTP, FLzulNP, FQzulTP, FQzulNP };

struct PolygonZustand {
  PolygonZustand();

  // --- entered (fields, grid, replay) ----------------------------------------
  std::string PolygonZugnummer;
  Polygonfestpunkt PolygonAnschlusszielpunkt;  // PFA
  Polygonfestpunkt PolygonAnschlusspunkt;      // PA
  Polygonfestpunkt PolygonAbschlusspunkt;      // PE
  Polygonfestpunkt PolygonAbschlusszielpunkt;  // PFE
  double PolygonErsterWinkel = 0;   // gon
  double PolygonErsteStrecke = 0;   // m
  double PolygonLetzterWinkel = 0;  // gon
  int PolygonAnzahl = 0;            // k new points, 0 ... kPolygonMaxNeupunkte
  std::vector<std::string> PolygonPnr;
  std::vector<double> PolygonWinkel;   // gon
  std::vector<double> PolygonStrecke;  // m
  std::vector<std::string> PolygonSymbol;
  bool PolygonTPZug = false;
  bool PolygonMitAnschluss = false;
  bool PolygonMitAbschluss = false;
  bool PolygonFreierZug = false;
  bool PolygonWinkelverteilung = false;
  bool PolygonRingpolygon = false;  // PE's number is PA's

  // --- computed (PolygonCalc) --------------------------------------------------
  std::vector<double> PolygonVerbRW, PolygonVerbHW;  // corrections of leg i, m
  std::vector<double> PolygonRechts, PolygonHoch;    // coordinates of result index i
  // FWzulTP, FWzulNP (gon), FLzulTP, FLzulNP, FQzulTP, FQzulNP (m). Empty:
  // never formed; FWzulNP stays empty when S is 0 (no NP angular tolerance).
  std::array<std::optional<double>, 6> PolygonToleranzen{};
  double PolygonFW = 0;  // angular misclosure, gon, in (-200, 200]
  double PolygonFL = 0;  // longitudinal misclosure, m
  double PolygonFQ = 0;  // transverse misclosure, m
  double PolygonS = 0;       // distance PA -> PE, m
  double PolygonSummeS = 0;  // sum of all leg lengths, m
};

// The traverse computation. Reads PFA, PA, PE and PFE (Rechts, Hoch), the
// three angle/distance values, PolygonAnzahl and the rows 0 ... k - 1 of
// PolygonWinkel and PolygonStrecke (PolygonAnzahl is taken in 0 ...
// kPolygonMaxNeupunkte); writes the results above. It asks, shows and draws
// nothing.
//   Anschluss      oriented at PA on PFA by the first angle ("Mit Anschlußri.")
//   Abschluss      closed at PE on PFE by the last angle ("Mit Abschlußri.")
//   MitVerteilung  the angular misclosure may be distributed ("Mit")
//   Ring           PE is PA (a ring traverse)
// Steps: the directions from PFA->PA (or, without Anschluss, from PA->PE and
// then turned so that the traverse ends on the line PA->PE); with Abschluss
// the angular misclosure w = t(PE->PFE) - computed closing direction, folded
// into (-200, 200], and, with MitVerteilung and both sights (PFA-PA, PE-PFE)
// longer than S/2, w/n added per angle cumulated along the directions
// (n = k + 2); the legs' coordinate differences, the misclosures fY, fX and
// their parts along (FL) and across (FQ) the computed span L; the tolerances
// of both classes (X = S/100 hectometres):
//   FWzulTP = 0.006 + 0.002 sqrt(n), FWzulNP = 0.01 + 0.011 (n-1) sqrt(n) / X
//             (both 0 without Abschluss; not formed without Anschluss)
//   FLzulTP = FQzulTP = 0.1 + 0.07 sqrt(X/10)
//   FLzulNP = 0.06 + 0.015 X + 0.04 sqrt(X)
//   FQzulNP = 0.06 + 0.007 X + 0.005 j sqrt(j), j = n with Anschluss, n + 1 without;
// then corrections that scale and turn every leg with the whole traverse
// (they add up to fY, fX) and the coordinates cumulated from PA.
// A ring gets no linear distribution: its corrections are 0 and its
// coordinates the cumulated differences; FL and FQ of a ring whose legs add
// up to nothing are 0.
// Result: 0 computed; -1 when the legs add up to a zero span (not a ring):
// PolygonS and the FW tolerances are written then, nothing else; a code of
// PolygonEingabenPruefen (nothing written). Values a call does not reach keep
// those of the previous call.
int PolygonCalc(PolygonZustand& z, bool Anschluss, bool Abschluss, bool MitVerteilung, bool Ring);

// Known points that give the traverse no orientation or no end, tested
// before anything is computed (two points "on one spot": both coordinate
// differences exactly 0, BerechPunkteGleich):
inline constexpr int kPolygonSpanneNull = -1;  // the legs add up to no span (PolygonCalc)
// PE on PA (a ring, or another number on the same spot) without "Mit
// Anschlußri.": one known point and no direction cannot orient the traverse
// (the direction PA -> PE it is turned onto has no length).
inline constexpr int kPolygonRingOhneRichtung = -2;
// PE on PA under another number, with a connection direction: not a ring,
// and the misclosure of a loop cannot be distributed along a span of nothing
// (every new point would come out on PA).
inline constexpr int kPolygonEndeAufAnfang = -3;
// PFA on PA ("Mit Anschlußri."): no connection direction.
inline constexpr int kPolygonAnschlusszielAufAnschluss = -4;
// PFE on PE ("Mit Abschlußri."): no closing direction.
inline constexpr int kPolygonAbschlusszielAufAbschluss = -5;

// 0, or the first of the codes above (-2 ... -5) that the known points give.
int PolygonEingabenPruefen(const PolygonZustand& z, bool Anschluss, bool Abschluss, bool Ring);
// The reason of a refused traverse, naming its points ("" for 0).
std::string PolygonMeldungstext(int code, const PolygonZustand& z);
