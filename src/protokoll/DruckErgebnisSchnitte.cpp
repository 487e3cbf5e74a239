// QxDruckmodul: result blocks of the line-line, circle-line and circle-circle intersections
// and of the circle through three points.
#include "protokoll/DruckErgebnis.h"
#include "protokoll/DruckErgebnisIntern.h"

using druckergebnis::Zahl;
using druckergebnis::Zeile;
using druckergebnis::Zusammen;

namespace {

enum class Schleifend { Keine, Drei, Sechs, KeineBerechnung };

// Grade of a line-line or circle-circle intersection by Tau (gon).
Schleifend GeradenGrad(double tau) {
  if (!DruckMitWarnmarken()) return Schleifend::Keine;
  if ((5 < tau && tau <= 20) || (180 <= tau && tau < 195)) return Schleifend::Drei;
  if ((0 <= tau && tau <= 5) || (195 <= tau && tau <= 200)) return Schleifend::Sechs;
  return Schleifend::Keine;
}

// Grade of a circle-line intersection: half the limits, no computation below 0.5
// for a touching point; two true points cut below 0.5 carry the six stars.
Schleifend KreisGeradeGrad(double tau, bool beruehrpunkt) {
  if (!DruckMitWarnmarken()) return Schleifend::Keine;
  if (tau < 0.5) return beruehrpunkt ? Schleifend::KeineBerechnung : Schleifend::Sechs;
  if ((2.5 < tau && tau <= 10) || (190 <= tau && tau < 197.5)) return Schleifend::Drei;
  if ((0 <= tau && tau <= 2.5) || (197.5 <= tau && tau <= 200)) return Schleifend::Sechs;
  return Schleifend::Keine;
}

// A missing intersection point of a circle: number empty after trimming (the
// windows pass an empty number for a solution they did not store; "0" is a
// point number like any other).
bool FehlenderPunkt(const Wert& pnr) { return BibTrimAlles(pnr).empty(); }

// The intersection point with its mark and the empty line after it.
DruckStatus Schnittpunkt(const Wert& pnr, const Wert& rechts, const Wert& hoch, const Wert& tau,
                         int d, Schleifend grad) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  switch (grad) {
    case Schleifend::KeineBerechnung:
      DruckZeile(f, "   ******Schleifender Schnitt, keine Berechnung", 1);
      DruckFormatSpalte3Pnr(f, tau, pnr, d, 1);
      DruckZeile(f, "  PS******", 1);
      DruckZeile(f, "   ***Berührpunkt***", 1);
      DruckZeileFormat(f, rechts, hoch, pnr, d);
      DruckZeile(f, "     PS***", 1);
      DruckZeilenPruefen(f, 4);
      break;
    case Schleifend::Drei:
    case Schleifend::Sechs:
      DruckZeile(f, "         Schleifender Schnitt", 1);
      DruckFormatPunkt(f, rechts, hoch, tau, pnr, d, 1);
      DruckZeile(f, grad == Schleifend::Drei ? "     PS***" : "     PS******", 1);
      DruckZeilenPruefen(f, 2);
      break;
    case Schleifend::Keine:
      DruckFormatPunkt(f, rechts, hoch, tau, pnr, d, 1);
      Zeile(f, "     PS   ");
      break;
  }
  Zeile(f, "");
  return f.Schliessen();
}

// "Parallel durch" / "Senkrecht durch" and the point with "     P5  " or "     P6  ".
DruckStatus Hilfspunkt(std::string_view kopf, int welcher, const Wert& pnr, const Wert& rechts,
                       const Wert& hoch, int d) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  DruckZeile(f, kopf, 1);
  DruckZeileFormat(f, rechts, hoch, pnr, d);
  DruckZeile(f, welcher == 1 ? "     P5  " : "     P6  ", 1);
  DruckZeile(f, "", 1);
  DruckZeilenPruefen(f, 3);
  return f.Schliessen();
}

// The group of one construction line: its points, with the parallel distance, the
// parallel point or the perpendicular point as the construction `art` (1 to 4) asks.
// `linie` gives the labels (1: P1/P2 and P5, otherwise P3/P4 and P6).
DruckStatus Geradengruppe(int art, int linie, const DruckSchnittgerade& g) {
  const int n = druck::Nachkommastellen();
  const DruckPunkt& a = g.erster;
  const DruckPunkt& b = g.zweiter;
  if (art < 1 || art > 4) return DruckStatus::KeinZiel;
  // The points first, then the parallel or perpendicular point (one call after the other).
  const DruckStatus punkte = DruckSchnittPunkte(linie, a.rechts, a.hoch, a.pnr, b.rechts, b.hoch,
                                                b.pnr, art == 2 ? g.abstand : Wert(0), n);
  if (art == 3) {
    return Zusammen(punkte, DruckSchnittParallele(linie, g.parallel.pnr, g.parallel.rechts,
                                                  g.parallel.hoch, n));
  }
  if (art == 4) {
    return Zusammen(punkte, DruckSchnittSenkrechte(linie, g.senkrecht.pnr, g.senkrecht.rechts,
                                                   g.senkrecht.hoch, n));
  }
  return punkte;
}

}  // namespace

DruckStatus DruckSchnittPunkte(int linie, const Wert& rechts1, const Wert& hoch1, const Wert& pnr1,
                               const Wert& rechts2, const Wert& hoch2, const Wert& pnr2,
                               const Wert& abstand, int d) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  DruckZeileFormat(f, rechts1, hoch1, pnr1, d);
  DruckZeile(f, linie == 1 ? "     P1  " : "     P3  ", 1);
  if (Zahl(abstand) != 0) {
    DruckFormatPunkt(f, rechts2, hoch2, abstand, pnr2, d, 0);
  } else {
    DruckZeileFormat(f, rechts2, hoch2, pnr2, d);
  }
  DruckZeile(f, linie == 1 ? "     P2  " : "     P4  ", 1);
  DruckZeile(f, "", 1);
  DruckZeilenPruefen(f, 2);  // three lines, two counted
  return f.Schliessen();
}

DruckStatus DruckSchnittParallele(int welcher, const Wert& pnr, const Wert& rechts,
                                  const Wert& hoch, int d) {
  return Hilfspunkt("         Parallel durch", welcher, pnr, rechts, hoch, d);
}

DruckStatus DruckSchnittSenkrechte(int welcher, const Wert& pnr, const Wert& rechts,
                                   const Wert& hoch, int d) {
  return Hilfspunkt("         Senkrecht durch", welcher, pnr, rechts, hoch, d);
}

DruckStatus DruckGeradenschnittSchleifend(const Wert& pnr, const Wert& rechts, const Wert& hoch,
                                          const Wert& tau, int d) {
  return Schnittpunkt(pnr, rechts, hoch, tau, d, GeradenGrad(Zahl(tau)));
}

DruckStatus DruckBogenschnittSchleifend(const Wert& pnr, const Wert& rechts, const Wert& hoch,
                                        const Wert& tau, int d) {
  if (FehlenderPunkt(pnr)) return DruckStatus::KeinZiel;
  return Schnittpunkt(pnr, rechts, hoch, tau, d, GeradenGrad(Zahl(tau)));
}

DruckStatus DruckKreisGeradeSchleifend(const Wert& pnr, const Wert& rechts, const Wert& hoch,
                                       const Wert& tau, int d, bool beruehrpunkt) {
  if (FehlenderPunkt(pnr)) return DruckStatus::KeinZiel;
  return Schnittpunkt(pnr, rechts, hoch, tau, d, KreisGeradeGrad(Zahl(tau), beruehrpunkt));
}

DruckStatus DruckGeradenschnitt(const DruckSchnittgerade& gerade1,
                                const DruckSchnittgerade& gerade2, int schnittartcode,
                                const DruckPunkt& schnittpunkt, const Wert& tau) {
  DruckStatus status = DruckKopf();
  const int c = schnittartcode;
  int erste = 0;  // the construction of line 1; codes 20, 30, 40 and others write none
  if (10 < c && c < 20) erste = 1;
  if (20 < c && c < 30) erste = 2;
  if (30 < c && c < 40) erste = 3;
  if (40 < c && c < 50) erste = 4;
  status = Zusammen(status, Geradengruppe(erste, 1, gerade1));
  status = Zusammen(status, Geradengruppe(c % 10, 2, gerade2));
  return Zusammen(status,
                  DruckGeradenschnittSchleifend(schnittpunkt.pnr, schnittpunkt.rechts,
                                                schnittpunkt.hoch, tau, druck::Nachkommastellen()));
}

DruckStatus DruckSchnittKreisGerade(const DruckPunkt& mittelpunkt, const Wert& radius,
                                    const DruckSchnittgerade& gerade, int schnittartcode,
                                    const DruckPunkt& schnittpunkt1,
                                    const DruckPunkt& schnittpunkt2, const Wert& tau,
                                    bool beruehrpunkt) {
  const int n = druck::Nachkommastellen();
  DruckStatus status = DruckKopf();
  status = Zusammen(status, DruckSchnittMittelpunkt(mittelpunkt.rechts, mittelpunkt.hoch, radius,
                                                    mittelpunkt.pnr, n));
  // The perpendicular labels its line P3, P4 and the point P6; the others P1, P2, P5.
  const int art = schnittartcode % 10;
  status = Zusammen(status, Geradengruppe(art, art == 4 ? 2 : 1, gerade));
  status = Zusammen(status, DruckKreisGeradeSchleifend(schnittpunkt1.pnr, schnittpunkt1.rechts,
                                                       schnittpunkt1.hoch, tau, n, beruehrpunkt));
  return Zusammen(status, DruckKreisGeradeSchleifend(schnittpunkt2.pnr, schnittpunkt2.rechts,
                                                     schnittpunkt2.hoch, tau, n, beruehrpunkt));
}

DruckStatus DruckBogenschnitt(const DruckPunkt& mittelpunkt1, const Wert& radius1,
                              const DruckPunkt& mittelpunkt2, const Wert& radius2,
                              const DruckPunkt& schnittpunkt1, const DruckPunkt& schnittpunkt2,
                              const Wert& tau) {
  const int n = druck::Nachkommastellen();
  DruckStatus status = DruckKopf();
  status = Zusammen(status, DruckBogenschnittPunkte(mittelpunkt1.rechts, mittelpunkt1.hoch, radius1,
                                                    mittelpunkt1.pnr, 1, n));
  status = Zusammen(status, DruckBogenschnittPunkte(mittelpunkt2.rechts, mittelpunkt2.hoch, radius2,
                                                    mittelpunkt2.pnr, 2, n));
  status = Zusammen(status, DruckBogenschnittSchleifend(schnittpunkt1.pnr, schnittpunkt1.rechts,
                                                        schnittpunkt1.hoch, tau, n));
  return Zusammen(status, DruckBogenschnittSchleifend(schnittpunkt2.pnr, schnittpunkt2.rechts,
                                                      schnittpunkt2.hoch, tau, n));
}

DruckStatus DruckKreismittelpunkt(const DruckPunkt& p1, const DruckPunkt& p2, const DruckPunkt& p3,
                                  const DruckPunkt& mittelpunkt, const Wert& radius,
                                  const Wert& tau) {
  const DruckStatus kopf = DruckKopf();
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  const int n = druck::Nachkommastellen();
  DruckDatei f(p.ProtokollDateiname);
  DruckZeileFormat(f, p1.rechts, p1.hoch, p1.pnr, n);
  DruckZeile(f, "     P1  ", 1);
  DruckZeileFormat(f, p2.rechts, p2.hoch, p2.pnr, n);
  DruckZeile(f, "     P2  ", 1);
  DruckZeileFormat(f, p3.rechts, p3.hoch, p3.pnr, n);
  DruckZeile(f, "     P3  ", 1);
  const double t = Zahl(tau);
  if (DruckMitWarnmarken() && (t <= 20 || t >= 180)) {
    DruckZeile(f,
               (t <= 5 || t >= 195) ? "      ******   Ungünstige Verteilung   ******"
                                    : "      ***   Ungünstige Verteilung   ***",
               1);
    DruckZeilenPruefen(f, 1);
  }
  // Radius and Tau in the third and fourth columns.
  DruckFormatRichtung(f, mittelpunkt.rechts, mittelpunkt.hoch, tau, radius, mittelpunkt.pnr, n, 2);
  DruckZeile(f, "     PM", 1);
  DruckZeile(f, "", 1);
  DruckZeilenPruefen(f, 5);  // P1, P2, P3, PM and the empty line
  return Zusammen(kopf, f.Schliessen());
}
