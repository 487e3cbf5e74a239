// QxDruckmodul: result blocks of forward intersection, resection and traverse.
#include <algorithm>
#include <cmath>

#include "geodesy/Berechnungsmodul.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/DruckErgebnisIntern.h"

using druckergebnis::B;
using druckergebnis::Eintrag;
using druckergebnis::G;
using druckergebnis::Pad;
using druckergebnis::Richtung;
using druckergebnis::W;
using druckergebnis::Z;
using druckergebnis::Zahl;
using druckergebnis::Zeile;

namespace {

// The three block writers write nothing at all without a Protokoll or with more than 5
// decimals (no fall-back on the formatters' error text).
bool Blockziel() {
  return !Protokoll().ProtokollDateiname.empty() && druck::Nachkommastellen() <= 5;
}

// Mark of a traverse misclosure: empty when |x| <= |zul / 3|, six stars when |x| > |zul|,
// otherwise three stars. Without a permitted value (empty: a traverse that has none, such
// as the NP angular tolerance of a ring) there is nothing to compare: no mark.
std::string Abschlussmarke(const Wert& x, const Wert& zul, std::string_view drei,
                           std::string_view sechs) {
  if (zul.istLeer()) return {};
  const double wert = std::fabs(Zahl(x));
  const double grenze = std::fabs(Zahl(zul));
  if (wert > grenze) return std::string(sechs);
  if (wert > std::fabs(Zahl(zul) / 3)) return std::string(drei);
  return {};
}

// Station, orientation point and the direction to the new point of one station.
void Stationszeilen(DruckDatei& f, const DruckPunkt& stand, std::string_view standMarke,
                    const DruckPunkt& fern, std::string_view fernMarke, const Wert& richtungFern,
                    const Wert& richtungNeu, const Wert& neuPnr) {
  const int n = druck::Nachkommastellen();
  DruckZeileFormat(f, stand.rechts, stand.hoch, stand.pnr, n);
  Zeile(f, std::string(standMarke));
  DruckFormatAbstand(f, fern.rechts, fern.hoch, Richtung(richtungFern), fern.pnr, n, 1);
  Zeile(f, std::string(fernMarke));
  // The direction to N stands in the fourth column under the direction to FA/FB.
  Zeile(f, B(44) + G(richtungNeu) + " " + BibFormatDezimal(neuPnr, 8) + "     PN");
}

}  // namespace

DruckStatus DruckVorwaertsschnitt(const DruckPunkt& a, const DruckPunkt& fa,
                                  const Wert& richtungAFA, const Wert& richtungAN,
                                  const DruckPunkt& b, const DruckPunkt& fb,
                                  const Wert& richtungBFB, const Wert& richtungBN,
                                  const DruckPunkt& neupunkt, const Wert& tau) {
  if (!Blockziel()) return DruckStatus::KeinZiel;
  DruckDatei f(Protokoll().ProtokollDateiname);
  Stationszeilen(f, a, "     PA", fa, "     PFA", richtungAFA, richtungAN, neupunkt.pnr);
  Stationszeilen(f, b, "     PB", fb, "     PFB", richtungBFB, richtungBN, neupunkt.pnr);
  // Grade from |Tau|: 0 between 20 and 180 (both included), 2 below 5 or above 195.
  const double t = std::fabs(Zahl(tau));
  int grad = 0;
  if (!(t >= 20 && t <= 180)) grad = (t < 5 || t > 195) ? 2 : 1;
  const bool marken = DruckMitWarnmarken();
  if (marken && grad == 1) Zeile(f, "      *** schleifender Schnitt ***");
  if (marken && grad == 2) Zeile(f, "      ****** schleifender Schnitt ******");
  DruckFormatAbstand(f, neupunkt.rechts, neupunkt.hoch, tau, neupunkt.pnr,
                     druck::Nachkommastellen(), 1);
  std::string marke = "     PN";
  if (marken && grad == 1) marke += "***";
  if (marken && grad == 2) marke += "******";
  Zeile(f, marke);
  return f.Schliessen();
}

DruckStatus DruckRueckwaertsschnitt(const DruckPunkt& a, const Wert& richtungA, const DruckPunkt& m,
                                    const Wert& richtungM, const DruckPunkt& b,
                                    const Wert& richtungB, const DruckPunkt& neupunkt,
                                    const Wert& tau, const Wert& gefahrkreiswinkel) {
  if (!Blockziel()) return DruckStatus::KeinZiel;
  const int n = druck::Nachkommastellen();
  // The observed angles between the connection points, in [0, 400).
  double alpha = Zahl(richtungM) - Zahl(richtungA);
  double beta = Zahl(richtungB) - Zahl(richtungM);
  BerechGonNormieren(alpha);
  BerechGonNormieren(beta);

  DruckDatei f(Protokoll().ProtokollDateiname);
  DruckFormatAbstand(f, a.rechts, a.hoch, Richtung(richtungA), a.pnr, n, 1);
  Zeile(f, " PA");
  DruckFormatAbstand(f, m.rechts, m.hoch, Richtung(richtungM), m.pnr, n, 1);
  Zeile(f, " PM");
  DruckFormatAbstand(f, b.rechts, b.hoch, Richtung(richtungB), b.pnr, n, 1);
  Zeile(f, " PB");

  // The grade of the new point is the most severe mark written (six stars beat three),
  // whatever order the marks come in. The marks do not depend on Warnstufe.
  int grad = 0;
  if (alpha > 200 || beta > 200) {
    Zeile(f, "      ****** Beobachtete Winkel > 200 gon ******");
    grad = 2;
  }
  const double t = Zahl(tau);
  if (t < 20 || t > 180) {
    if (t < 5 || t > 195) {
      Zeile(f, "      ****** ungünstige Verteilung der Anschlußpunkte ******");
      grad = 2;
    } else {
      Zeile(f, "      *** ungünstige Verteilung der Anschlußpunkte ***");
      grad = std::max(grad, 1);
    }
  }
  const double gefahr = Zahl(gefahrkreiswinkel);
  if (gefahr < 20) {
    if (gefahr < 5) {
      Zeile(f, "      ****** Gefährlicher Kreis ******");
      grad = 2;
    } else {
      Zeile(f, "      *** Gefährlicher Kreis ***");
      grad = std::max(grad, 1);
    }
  }
  DruckFormatAbstand(f, neupunkt.rechts, neupunkt.hoch, tau, neupunkt.pnr, n, 1);
  Zeile(f, grad == 0 ? " PN" : grad == 1 ? " PN***" : " PN******");
  DruckFormatSpalte4(f, gefahrkreiswinkel, 4);
  Zeile(f, "");
  return f.Schliessen();
}

DruckStatus DruckPolygonzug(const DruckPolygonzugDaten& zug) {
  if (!Blockziel()) return DruckStatus::KeinZiel;
  ProtokollZustand& p = Protokoll();
  const int n = druck::Nachkommastellen();
  DruckDatei f(p.ProtokollDateiname);

  std::string art = "      Ohne Richtungsan- u. abschluß";
  if (zug.anfangsrichtung) {
    art = zug.endrichtung ? "      Beidseitig angeschlossen" : "      Ohne Richtungsabschluß";
  }
  Zeile(f, BibTextLinksbuendig(art, 50) + "Zug-Nr." + BibTextAusWert(zug.zugnummer));
  if (zug.anfangsrichtung) {
    DruckZeileFormat(f, zug.fa.rechts, zug.fa.hoch, zug.fa.pnr, n);
    Zeile(f, " PFA");
  }
  DruckFormatRichtung(f, zug.a.rechts, zug.a.hoch, zug.betaA, zug.streckeA, zug.a.pnr, n, 1);
  Zeile(f, " PA");
  // The legs: Beta and leg of each intermediate point, without coordinates or label.
  for (int i = 0; i < zug.anzahl; ++i) {
    Zeile(f, B(31) + G(Eintrag(zug.beta, i)) + " " + Z(Eintrag(zug.strecke, i)) + Pad() +
                 BibFormatPunktnummer(Eintrag(zug.pnr, i)));
  }
  DruckFormatPunkt(f, zug.e.rechts, zug.e.hoch, Richtung(zug.betaE), zug.e.pnr, n, 1);
  Zeile(f, " PE");
  if (zug.endrichtung) {
    DruckZeileFormat(f, zug.fe.rechts, zug.fe.hoch, zug.fe.pnr, n);
    Zeile(f, " PFE");
  }

  // The closing lines stay on one page.
  p.DruckOhneUmbruch = true;
  Zeile(f, "      " + B(11) + "S =" + Z(zug.s) + Pad() + "    Summe s =" + Z(zug.summeS));
  Zeile(f, "      Abweichungen");
  const bool beideRichtungen = zug.anfangsrichtung && zug.endrichtung;
  if (beideRichtungen) {
    Zeile(f, "      " + B(10) + "FW =" + W(zug.fw) + " gon " + "FW(zul) =" + W(zug.fwZul) +
                 " gon " + Abschlussmarke(zug.fw, zug.fwZul, "***>1/3FW(zul)", "******>FW(zul)"));
  }
  Zeile(f, "      " + B(10) + "FL =" + Z(zug.fl) + Pad() + "    FL(zul) =" + Z(zug.flZul) + Pad() +
               "    " + Abschlussmarke(zug.fl, zug.flZul, "***>1/3FL(zul)", "******>FL(zul)"));
  Zeile(f, "      " + B(10) + "FQ =" + Z(zug.fq) + Pad() + "    FQ(zul) =" + Z(zug.fqZul) + Pad() +
               "    " + Abschlussmarke(zug.fq, zug.fqZul, "***>1/3FQ(zul)", "******>FQ(zul)"));
  if (zug.ringpolygon) {
    Zeile(f, "      ***Ringpolygon, keine Verteilung der Abweichungen WY und WX***");
  }
  if (beideRichtungen && !zug.winkelVerteilt) {
    Zeile(f, "      ***ohne Verteilung der Winkelabweichungen***");
  }
  p.DruckOhneUmbruch = false;
  return f.Schliessen();
}

DruckStatus DruckPolygonNeupunkt(const Wert& pnr, const Wert& rechts, const Wert& hoch) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  DruckZeileFormat(f, rechts, hoch, pnr, druck::Nachkommastellen());
  Zeile(f, " PN");
  return f.Schliessen();
}
