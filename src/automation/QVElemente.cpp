// QV: distance check, line and polar elements, measuring line and polar
// points with their connection checks, and their point-number twins.
#include "automation/QV.h"
#include "automation/QVIntern.h"
#include "geodesy/Berechnungsmodul.h"

namespace {

// Compares a measured distance with coordinates and computes elements and new points relative to a
// measuring line or a polar connection. The coordinate methods open a call frame, let a Berech
// routine fill the locals of a QVAusgaben, write them with Schreiben() and turn the routine's
// report into an enmResult. The point-number twins read their coordinates from the point store and
// then call the coordinate method, so computation and checks exist once. Outputs must be
// registered before the routine runs, and Schreiben() must follow the last change to a local.
constexpr enmResult kFehlt = enmResult::Fehler_PunktNichtVorhanden;

// The connection check of a line (line elements, measuring line): the
// computed length, scale, permitted deviation and deviation from `pruefen`.
template <class Pruefen>
enmResult LinieAnschluss(double& dEntfGerechnet, double* dAbweichungZulaessig, double* dAbweichung,
                         double* dMassstab, Pruefen pruefen) {
  // The two callers differ in the routine behind `pruefen`; registering, writing and mapping are
  // shared here. The references below stay valid while more outputs are registered, because
  // QVAusgaben keeps its locals in a deque, where appending leaves earlier elements in place.
  QVAusgaben aus;
  double& entf = aus.Zahl(dEntfGerechnet, "dEntfGerechnet");
  double& massstab = aus.Zahl(dMassstab, "dMassstab");
  double& zul = aus.Zahl(dAbweichungZulaessig, "dAbweichungZulaessig");
  double& abw = aus.Zahl(dAbweichung, "dAbweichung");
  // All four arguments are double&, so a callable naming them in another order still compiles and
  // would hand back, say, the scale as the deviation. The order is length, scale, permitted
  // deviation, deviation, which is not the order of this function's own parameters.
  const Berechnungscode code = pruefen(entf, massstab, zul, abw);
  aus.Schreiben();
  // The result has no value for a deviation above the permitted one; the caller has to compare the
  // two outputs.
  return QVElementErgebnis(code);
}

// A line or a connection from one point to itself has no direction: a
// measuring line would hand back the point's coordinates as the new point
// for any Linie and Seitwärts (and a scale of 0 for any Endmaß), a polar
// connection the bearing of a zero-length line as its orientation. These
// methods end with Fehler_AnfangsUndEndpunktGleich and write nothing.
bool EinPunkt(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW) {
  // The comparison is exact, without a tolerance: (100, 200) and (100, 200) are one point, (100,
  // 200) and (100, 200.001) are two. Points that lie very close together therefore reach the
  // routines.
  return dAnfRW == dEndRW && dAnfHW == dEndHW;
}

}  // namespace

// The result depends on the routine's flag alone. How the measured distance compares with the
// computed one shows in the permitted deviation and the deviation, which the caller has to
// compare.
enmResult QV::Entfernungskontrolle(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                                   double& dEntfGerechnet, double dEntfGemessen,
                                   double* dAbweichungZulaessig, double* dAbweichung) {
  // Declared before the outputs and so destroyed after them; the frame covers the routine and
  // Schreiben().
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  double& entf = aus.Zahl(dEntfGerechnet, "dEntfGerechnet");
  double& zul = aus.Zahl(dAbweichungZulaessig, "dAbweichungZulaessig");
  double& abw = aus.Zahl(dAbweichung, "dAbweichung");
  // The routine's flag says that no measured distance was given.
  bool ohneMessung = false;
  BerechEntfernungskontrolle(dAnfRW, dAnfHW, dEndRW, dEndHW, dEntfGemessen, entf, zul, abw,
                             ohneMessung);
  // Written before the flag is evaluated: without a measured distance the caller still receives
  // the computed length together with Fehler_Allgemein.
  aus.Schreiben();
  return ohneMessung ? enmResult::Fehler_Allgemein : enmResult::ok;
}

// Both numbers are resolved before anything is computed. If one is missing, the method returns
// before an output is registered, so the caller's variables keep their values.
enmResult QV::EntfernungskontrollePnr(const Wert& vPnr1, const Wert& vPnr2, double& dEntfGerechnet,
                                      double dEntfGemessen, double* dAbweichungZulaessig,
                                      double* dAbweichung) {
  // Opened here although the coordinate method opens one too: this outer frame also covers the
  // look-ups, so messages from both parts belong to one call.
  QVAufruf aufruf(*this);
  QVPunkt a, e;
  if (!QVPunktHolen(vPnr1, a) || !QVPunktHolen(vPnr2, e)) return kFehlt;
  return Entfernungskontrolle(a.rw, a.hw, e.rw, e.hw, dEntfGerechnet, dEntfGemessen,
                              dAbweichungZulaessig, dAbweichung);
}

// There is no EinPunkt test here, in contrast to MesslinieAnschluss: equal start and end points go
// to the routine, and its code decides the result.
enmResult QV::LinienelementeAnschluss(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                                      double& dEntfGerechnet, double dAnlegemass, double dEndmass,
                                      double* dAbweichungZulaessig, double* dAbweichung,
                                      double* dMassstab) {
  QVAufruf aufruf(*this);
  return LinieAnschluss(dEntfGerechnet, dAbweichungZulaessig, dAbweichung, dMassstab,
                        [&](double& entf, double& massstab, double& zul, double& abw) {
                          // The lambda captures the parameters by reference. That holds because
                          // LinieAnschluss calls it before returning and does not keep it.
                          return BerechLinienelementeAnschluss(dAnfRW, dAnfHW, dEndRW, dEndHW,
                                                               dAnlegemass, dEndmass, entf,
                                                               massstab, zul, abw);
                        });
}

// The optional outputs are passed on as pointers without being dereferenced here, so one that was
// left out arrives as null and is dealt with by QVAusgaben.
enmResult QV::LinienelementeAnschlussPnr(const Wert& vPnr1, const Wert& vPnr2,
                                         double& dEntfGerechnet, double dAnlegemass,
                                         double dEndmass, double* dAbweichungZulaessig,
                                         double* dAbweichung, double* dMassstab) {
  QVAufruf aufruf(*this);
  QVPunkt a, e;
  if (!QVPunktHolen(vPnr1, a) || !QVPunktHolen(vPnr2, e)) return kFehlt;
  return LinienelementeAnschluss(a.rw, a.hw, e.rw, e.hw, dEntfGerechnet, dAnlegemass, dEndmass,
                                 dAbweichungZulaessig, dAbweichung, dMassstab);
}

// Both locals start with the caller's values, and they are written for every code. An output the
// routine leaves untouched on failure therefore keeps what the caller had in it.
enmResult QV::Linienelemente(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                             double dLinelRW, double dLinelHW, double& dLinie,
                             double& dSeitwaerts) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  double& linie = aus.Zahl(dLinie, "dLinie");
  double& seitwaerts = aus.Zahl(dSeitwaerts, "dSeitwaerts");
  const Berechnungscode code =
      BerechLinienelemente(dAnfRW, dAnfHW, dEndRW, dEndHW, dLinelRW, dLinelHW, linie, seitwaerts);
  aus.Schreiben();
  return QVElementErgebnis(code);
}

enmResult QV::LinienelementePnr(const Wert& vPnr1, const Wert& vPnr2, const Wert& vLinelpnr,
                                double& dLinie, double& dSeitwaerts) {
  QVAufruf aufruf(*this);
  QVPunkt a, e, p;
  // Evaluated from left to right, stopping at the first missing number. The result is the same for
  // all three, so it does not tell the caller which one was missing.
  if (!QVPunktHolen(vPnr1, a) || !QVPunktHolen(vPnr2, e) || !QVPunktHolen(vLinelpnr, p))
    return kFehlt;
  return Linienelemente(a.rw, a.hw, e.rw, e.hw, p.rw, p.hw, dLinie, dSeitwaerts);
}

// The return for coinciding points precedes the registration of the outputs, so no Schreiben()
// runs in that case and the caller's variables stay as they are.
enmResult QV::PolarelementeAnschluss(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                                     double& dEntfGerechnet, double* dAnschlussrichtung,
                                     double* dNordrichtungGon) {
  QVAufruf aufruf(*this);
  if (EinPunkt(dAnfRW, dAnfHW, dEndRW, dEndHW)) return enmResult::Fehler_AnfangsUndEndpunktGleich;
  QVAusgaben aus;
  double& entf = aus.Zahl(dEntfGerechnet, "dEntfGerechnet");
  double& anschluss = aus.Zahl(dAnschlussrichtung, "dAnschlussrichtung");
  double& nord = aus.Zahl(dNordrichtungGon, "dNordrichtungGon");
  // No measured connection distance: scale, tolerance and deviation of the
  // routine are not handed back.
  double massstab = 0, zul = 0, abw = 0;
  // The 0.0 takes the place of the measured distance. The routine wants nord and anschluss ahead
  // of entf, unlike the parameter list above; as all are double&, the compiler would not notice an
  // exchange.
  const Berechnungscode code = BerechPolarelementeAnschluss(
      dAnfRW, dAnfHW, dEndRW, dEndHW, 0.0, nord, anschluss, entf, massstab, zul, abw);
  aus.Schreiben();
  return QVElementErgebnis(code);
}

// Two different numbers can carry the same coordinates. Equality is therefore left to the
// coordinate method, which tests coordinates and not numbers.
enmResult QV::PolarelementeAnschlussPnr(const Wert& vPnr1, const Wert& vPnr2,
                                        double& dEntfGerechnet, double* dAnschlussrichtung,
                                        double* dNordrichtungGon) {
  QVAufruf aufruf(*this);
  QVPunkt a, e;
  if (!QVPunktHolen(vPnr1, a) || !QVPunktHolen(vPnr2, e)) return kFehlt;
  return PolarelementeAnschluss(a.rw, a.hw, e.rw, e.hw, dEntfGerechnet, dAnschlussrichtung,
                                dNordrichtungGon);
}

enmResult QV::Polarelemente(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                            double dPolelRW, double dPolelHW, double& dPolelWinkelGon,
                            double& dPolelStrecke, double dAnschlussrichtungGemessen,
                            double* dNordrichtung) {
  QVAufruf aufruf(*this);
  if (EinPunkt(dAnfRW, dAnfHW, dEndRW, dEndHW)) return enmResult::Fehler_AnfangsUndEndpunktGleich;
  QVAusgaben aus;
  double& winkel = aus.Zahl(dPolelWinkelGon, "dPolelWinkelGon");
  double& strecke = aus.Zahl(dPolelStrecke, "dPolelStrecke");
  double& nord = aus.Zahl(dNordrichtung, "dNordrichtung");
  // nord stands among the inputs but is a registered output. It enters the routine holding the
  // caller's value, or 0 when dNordrichtung was left out.
  const Berechnungscode code =
      BerechPolarelemente(dAnfRW, dAnfHW, dEndRW, dEndHW, nord, dAnschlussrichtungGemessen,
                          dPolelRW, dPolelHW, winkel, strecke);
  aus.Schreiben();
  return QVElementErgebnis(code);
}

// The third number is the point whose angle and distance are wanted; the first two give the
// connection. The measured connection direction is handed on unchanged.
enmResult QV::PolarelementePnr(const Wert& vPnr1, const Wert& vPnr2, const Wert& vPolelpnr,
                               double& dPolelWinkelGon, double& dPolelStrecke,
                               double dAnschlussrichtungGemessen, double* dNordrichtung) {
  QVAufruf aufruf(*this);
  QVPunkt a, e, p;
  if (!QVPunktHolen(vPnr1, a) || !QVPunktHolen(vPnr2, e) || !QVPunktHolen(vPolelpnr, p))
    return kFehlt;
  return Polarelemente(a.rw, a.hw, e.rw, e.hw, p.rw, p.hw, dPolelWinkelGon, dPolelStrecke,
                       dAnschlussrichtungGemessen, dNordrichtung);
}

// The test for coinciding points has to stand here, ahead of LinieAnschluss, because that helper
// is shared with the line elements, which do not make it.
enmResult QV::MesslinieAnschluss(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                                 double& dEntfGerechnet, double dAnlegemass, double dEndmass,
                                 double* dAbweichungZulaessig, double* dAbweichung,
                                 double* dMassstab) {
  QVAufruf aufruf(*this);
  if (EinPunkt(dAnfRW, dAnfHW, dEndRW, dEndHW)) return enmResult::Fehler_AnfangsUndEndpunktGleich;
  return LinieAnschluss(dEntfGerechnet, dAbweichungZulaessig, dAbweichung, dMassstab,
                        [&](double& entf, double& massstab, double& zul, double& abw) {
                          // The routine needs places for these three values too. They are dropped
                          // here; Messlinie calls the same routine and passes a and o on to the
                          // new point.
                          double a = 0, o = 0;
                          bool ohneEndmass = false;
                          return BerechMesslinieAnschluss(dAnfRW, dAnfHW, dEndRW, dEndHW,
                                                          dAnlegemass, dEndmass, entf, massstab,
                                                          zul, abw, a, o, ohneEndmass);
                        });
}

enmResult QV::MesslinieAnschlussPnr(const Wert& vPnr1, const Wert& vPnr2, double& dEntfGerechnet,
                                    double dAnlegemass, double dEndmass,
                                    double* dAbweichungZulaessig, double* dAbweichung,
                                    double* dMassstab) {
  QVAufruf aufruf(*this);
  QVPunkt a, e;
  if (!QVPunktHolen(vPnr1, a) || !QVPunktHolen(vPnr2, e)) return kFehlt;
  return MesslinieAnschluss(a.rw, a.hw, e.rw, e.hw, dEntfGerechnet, dAnlegemass, dEndmass,
                            dAbweichungZulaessig, dAbweichung, dMassstab);
}

// Works in two steps: the connection check yields a and o, and the second routine derives the new
// point from them, the start point, the Anlegemaß and the two measures dLinie and dSeitwaerts. Of
// the values formed, only the new point is handed back.
enmResult QV::Messlinie(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW, double dLinie,
                        double dSeitwaerts, double& dNeupunktRw, double& dNeupunktHw,
                        double dAnlegemass, double dEndmass) {
  QVAufruf aufruf(*this);
  if (EinPunkt(dAnfRW, dAnfHW, dEndRW, dEndHW)) return enmResult::Fehler_AnfangsUndEndpunktGleich;
  QVAusgaben aus;
  double& rw = aus.Zahl(dNeupunktRw, "dNeupunktRw");
  double& hw = aus.Zahl(dNeupunktHw, "dNeupunktHw");
  // Step 1 into private values; step 2 runs whatever step 1 gave.
  double entf = 0, massstab = 0, zul = 0, abw = 0, a = 0, o = 0;
  bool ohneEndmass = false;
  // Must run before the second step, which reads a and o; without it both would still be 0.
  const Berechnungscode code =
      BerechMesslinieAnschluss(dAnfRW, dAnfHW, dEndRW, dEndHW, dAnlegemass, dEndmass, entf,
                               massstab, zul, abw, a, o, ohneEndmass);
  // The end point and the Endmaß act on the new point through a and o alone. The Anlegemaß goes
  // into both steps and has to be the same value in each, or the point would not match the checked
  // line.
  BerechMesslinieNeupunkt(dAnfRW, dAnfHW, dAnlegemass, a, o, dLinie, dSeitwaerts, rw, hw);
  aus.Schreiben();
  // The code comes from step 1. If it is -1, the caller gets the error although step 2 has run and
  // its coordinates have been written.
  return QVElementErgebnis(code);
}

enmResult QV::MessliniePnr(const Wert& vPnr1, const Wert& vPnr2, double dLinie, double dSeitwaerts,
                           double& dNeupunktRw, double& dNeupunktHw, double dAnlegemass,
                           double dEndmass) {
  QVAufruf aufruf(*this);
  QVPunkt a, e;
  if (!QVPunktHolen(vPnr1, a) || !QVPunktHolen(vPnr2, e)) return kFehlt;
  return Messlinie(a.rw, a.hw, e.rw, e.hw, dLinie, dSeitwaerts, dNeupunktRw, dNeupunktHw,
                   dAnlegemass, dEndmass);
}

// Checks the connection of a polar survey: gives the north direction, the computed distance and,
// against the measured one, scale and deviations. As with the line checks, an exceeded deviation
// has no result value of its own.
enmResult QV::PolarpunktAnschluss(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                                  double& dStreckeGerechnet, double dStreckeGemessen,
                                  double* dNordrichtungGon, double* dAbweichungZulaessig,
                                  double* dAbweichung, double* dMassstab) {
  QVAufruf aufruf(*this);
  if (EinPunkt(dAnfRW, dAnfHW, dEndRW, dEndHW)) return enmResult::Fehler_AnfangsUndEndpunktGleich;
  QVAusgaben aus;
  double& strecke = aus.Zahl(dStreckeGerechnet, "dStreckeGerechnet");
  double& nord = aus.Zahl(dNordrichtungGon, "dNordrichtungGon");
  double& zul = aus.Zahl(dAbweichungZulaessig, "dAbweichungZulaessig");
  double& abw = aus.Zahl(dAbweichung, "dAbweichung");
  double& massstab = aus.Zahl(dMassstab, "dMassstab");
  bool ohneMessung = false;
  // The measured distance sits between two outputs, nord and strecke. The result is formed from
  // the code, not from ohneMessung, so the flag does not lead to an error as it does in
  // Entfernungskontrolle.
  const Berechnungscode code =
      BerechPolarpunktAnschluss(dAnfRW, dAnfHW, dEndRW, dEndHW, nord, dStreckeGemessen, strecke,
                                massstab, zul, abw, ohneMessung);
  aus.Schreiben();
  return QVElementErgebnis(code);
}

enmResult QV::PolarpunktAnschlussPnr(const Wert& vPnr1, const Wert& vPnr2,
                                     double& dStreckeGerechnet, double dStreckeGemessen,
                                     double* dNordrichtungGon, double* dAbweichungZulaessig,
                                     double* dAbweichung, double* dMassstab) {
  QVAufruf aufruf(*this);
  QVPunkt a, e;
  if (!QVPunktHolen(vPnr1, a) || !QVPunktHolen(vPnr2, e)) return kFehlt;
  return PolarpunktAnschluss(a.rw, a.hw, e.rw, e.hw, dStreckeGerechnet, dStreckeGemessen,
                             dNordrichtungGon, dAbweichungZulaessig, dAbweichung, dMassstab);
}

// Coinciding start and end points are not turned away beforehand; the routine receives them, and
// its code decides the result.
enmResult QV::Polarpunkt(double dAnfRW, double dAnfHW, double dEndRW, double dEndHW,
                         double dWinkelGon, double dStrecke, double& dNeupunktRw,
                         double& dNeupunktHw, double dOrientierungGon, double dMassstab) {
  QVAufruf aufruf(*this);
  QVAusgaben aus;
  double& rw = aus.Zahl(dNeupunktRw, "dNeupunktRw");
  double& hw = aus.Zahl(dNeupunktHw, "dNeupunktHw");
  // The routine takes counter-clockwise degrees; no lateral offset.
  const double winkel = BerechGonNachGradGegen(dWinkelGon);
  // The orientation needs the same conversion as the angle. Handing over one of them in gon would
  // mix units as well as turning senses: a quarter turn is 100 gon but 90 degrees.
  const double orientierung = BerechGonNachGradGegen(dOrientierungGon);
  // The scale is passed on as given, with no replacement for 0 or a negative value.
  const Berechnungscode code = BerechPolarpunkt(dAnfRW, dAnfHW, dEndRW, dEndHW, winkel, dStrecke,
                                                0.0, orientierung, dMassstab, rw, hw);
  aus.Schreiben();
  return QVElementErgebnis(code);
}

// Only the two connection points come from the store. The new point goes back as coordinates and
// is not stored under a number here.
enmResult QV::PolarpunktPnr(const Wert& vPnr1, const Wert& vPnr2, double dWinkelGon,
                            double dStrecke, double& dNeupunktRw, double& dNeupunktHw,
                            double dOrientierungGon, double dMassstab) {
  QVAufruf aufruf(*this);
  QVPunkt a, e;
  if (!QVPunktHolen(vPnr1, a) || !QVPunktHolen(vPnr2, e)) return kFehlt;
  return Polarpunkt(a.rw, a.hw, e.rw, e.hw, dWinkelGon, dStrecke, dNeupunktRw, dNeupunktHw,
                    dOrientierungGon, dMassstab);
}
