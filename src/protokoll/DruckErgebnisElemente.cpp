// QxDruckmodul: result lines of line and polar elements, measuring line, polar points and
// distance checks.
#include <cmath>

#include "geodesy/Berechnungsmodul.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/DruckErgebnisIntern.h"

using druckergebnis::B;
using druckergebnis::Zahl;
using druckergebnis::Zeile;

namespace {

// Start line of a PA ... PE block: no page break until the end line.
DruckStatus PunktMitMarke(const Wert& rechts, const Wert& hoch, const Wert& linie, const Wert& pnr,
                          int d, std::string_view marke) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  // Set before the file object exists, so the start line already falls under the ban on page
  // breaks. The flag outlives this call; DruckLinienelementePE and DruckMesslinienPE clear it.
  p.DruckOhneUmbruch = true;
  DruckDatei f(p.ProtokollDateiname);
  DruckFormatPunkt(f, rechts, hoch, linie, pnr, d, 0);
  Zeile(f, marke);
  return f.Schliessen();
}

// The value line of a line-element or measuring-line point and its marks. The first mark
// follows the point number directly, every further one stands after 64 blanks.
void PunktzeileMitMarken(DruckDatei& f, const Wert& rechts, const Wert& hoch,
                         const Wert& anlegemass, const Wert& linie, const Wert& seitw,
                         const Wert& s, const Wert& pnr, int d) {
  DruckFormatLinie(f, rechts, hoch, linie, seitw, pnr, d);
  // True while the value line still lacks its line end. The first mark ends that line and clears
  // this; if no mark was written, the empty text at the bottom does it.
  bool offen = true;
  if (DruckMitWarnmarken()) {
    const double laenge = Zahl(s);
    const double quer = std::fabs(Zahl(seitw));
    // The tests are independent, not grades of one another, so one point can get several marks.
    // With S = 50 and a lateral value of -30 the last three hold (30 > 20, 30 > 10, 30 > 25) and
    // three marks come out. The first needs the distance past anlegemass to exceed 1.4 S, here 70.
    // A value equal to its limit gets no mark.
    const bool tests[4] = {Zahl(linie) - Zahl(anlegemass) > 1.4 * laenge, quer > 0.4 * laenge,
                           quer > 10, quer > 25};
    static constexpr std::string_view kMarken[4] = {"***Vrl>0.4S", "***Seitw>0.4S", "***Seitw>10m",
                                                    "******Sw>25m"};
    for (int i = 0; i < 4; ++i) {
      if (!tests[i]) continue;
      // A last argument of 0 writes no line end, so the blanks and the mark form one line, which
      // Zeile then ends and counts.
      if (!offen) DruckZeile(f, B(64), 0);
      Zeile(f, kMarken[i]);
      offen = false;
    }
  }
  if (offen) {
    Zeile(f, "");
  }
}

// " ******Entf>S" when entf > S, " ***Entf>2/3S" when entf > 2 S / 3 (Warnstufe > 1).
std::string EntfernungsMarke(const Wert& entf, const Wert& s) {
  // The empty text still matters to the callers: they pass it to Zeile, which ends the open value
  // line with or without a mark.
  if (!DruckMitWarnmarken()) return {};
  const double e = Zahl(entf);
  const double laenge = Zahl(s);
  // With S = 90 the lower limit is 60: 60 gives no mark, 75 gives three stars, 90 still three, 91
  // six. With S = 0 a positive distance gets six stars at once.
  if (!(e > (2 * laenge) / 3)) return {};
  return e > laenge ? " ******Entf>S" : " ***Entf>2/3S";
}

}  // namespace

DruckStatus DruckLinienelementePA(const Wert& rechts, const Wert& hoch, const Wert& linie,
                                  const Wert& pnr, int d) {
  return PunktMitMarke(rechts, hoch, linie, pnr, d, "      PA");
}

DruckStatus DruckMesslinienPA(const Wert& rechts, const Wert& hoch, const Wert& linie,
                              const Wert& pnr, int d) {
  return PunktMitMarke(rechts, hoch, linie, pnr, d, "      PA");
}

DruckStatus DruckLinienelementePE(const Wert& rechts, const Wert& hoch, const Wert& linie,
                                  const Wert& sRed, const Wert& pnr, int d, bool ohneEndmass) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  DruckFormatPunkt(f, rechts, hoch, linie, pnr, d, 0);
  Zeile(f, "      PE");
  // Two lines are written and counted in both cases: the second holds sRed in the third column, or
  // stays empty when ohneEndmass is set.
  if (!ohneEndmass) DruckFormatSpalte3(f, sRed, d);
  Zeile(f, "");
  // The file is closed first and the flag cleared afterwards, so that the end line and its line
  // count still fall inside the unbroken block. The flag is cleared even if closing reports a
  // failure.
  const DruckStatus status = f.Schliessen();
  p.DruckOhneUmbruch = false;
  return status;
}

DruckStatus DruckMesslinienPE(const Wert& rechts, const Wert& hoch, const Wert& linieGerechnet,
                              const Wert& linieGemessen, const Wert& pnr, int d, bool ohneEndmass) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  DruckFormatMesslinie(f, rechts, hoch, linieGerechnet, pnr, d, 1);
  Zeile(f, "      PE");
  // Without an end measurement the block ends after one line; no empty line takes the place of the
  // second, unlike in DruckLinienelementePE.
  if (!ohneEndmass) {
    DruckFormatMesslinie(f, rechts, hoch, linieGemessen, pnr, d, 0);
    Zeile(f, "");
  }
  const DruckStatus status = f.Schliessen();
  p.DruckOhneUmbruch = false;
  return status;
}

DruckStatus DruckLinienelementeZeile(const Wert& rechts, const Wert& hoch, const Wert& anlegemass,
                                     const Wert& linie, const Wert& seitw, const Wert& sRed,
                                     const Wert& aRed, const Wert& s, const Wert& pnr, int d,
                                     bool ohneEndmass) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  PunktzeileMitMarken(f, rechts, hoch, anlegemass, linie, seitw, s, pnr, d);
  if (!ohneEndmass) {
    // The first empty text ends the line with sRed and aRed, the second adds a blank line; both
    // are counted in one step after they are written.
    DruckFormatSpalten34(f, sRed, aRed, d, 0);
    DruckZeile(f, "", 1);
    DruckZeile(f, "", 1);
    DruckZeilenPruefen(f, 2);
  }
  return f.Schliessen();
}

DruckStatus DruckMesslinieZeile(const Wert& rechts, const Wert& hoch, const Wert& anlegemass,
                                const Wert& linie, const Wert& seitw, const Wert& s,
                                const Wert& pnr, int d) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  PunktzeileMitMarken(f, rechts, hoch, anlegemass, linie, seitw, s, pnr, d);
  return f.Schliessen();
}

DruckStatus DruckPolarelementeStandpunkt(const Wert& rechts, const Wert& hoch,
                                         const Wert& nordrichtung, const Wert& pnr, int d) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  // Starts an unbroken block that ends in DruckPolarelementeAnschluss, so that station and
  // connection point stay together on a page.
  p.DruckOhneUmbruch = true;
  DruckDatei f(p.ProtokollDateiname);
  DruckFormatNord(f, rechts, hoch, nordrichtung, pnr, d);
  Zeile(f, "  St.Pkt.");
  return f.Schliessen();
}

DruckStatus DruckPolarelementeAnschluss(const Wert& rechts, const Wert& hoch, const Wert& richtung,
                                        const Wert& entf, const Wert& pnr, int d) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  DruckFormatRichtung(f, rechts, hoch, richtung, entf, pnr, d, 1);
  DruckZeile(f, "  An.Pkt.", 1);
  DruckZeile(f, "", 1);
  DruckZeilenPruefen(f, 2);
  const DruckStatus status = f.Schliessen();
  p.DruckOhneUmbruch = false;
  return status;
}

DruckStatus DruckPolarelementeZeile(const Wert& rechts, const Wert& hoch, const Wert& richtung,
                                    const Wert& entf, const Wert& pnr, const Wert& s, int d) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  DruckFormatRichtung(f, rechts, hoch, richtung, entf, pnr, d, 1);
  Zeile(f, EntfernungsMarke(entf, s));
  return f.Schliessen();
}

DruckStatus DruckPolarStandpunktZeile(const Wert& rechts, const Wert& hoch, const Wert& hoehe,
                                      const Wert& nordrichtung, const Wert& pnr, int d) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  // DruckPolarePunkteZeile clears the flag, so the station is not separated from the first such
  // point written after it.
  p.DruckOhneUmbruch = true;
  DruckDatei f(p.ProtokollDateiname);
  // With Vk and sD 0 the formatter writes the station form, ends and counts it.
  DruckPolarZeileFormat(f, rechts, hoch, hoehe, nordrichtung, 0, 0, pnr, d, false);
  DruckZeilenPruefen(f, 1);
  return f.Schliessen();
}

DruckStatus DruckPolarePunkteZeile(const Wert& rechts, const Wert& hoch, const Wert& hoehe,
                                   const Wert& richtungGrad, const Wert& vk,
                                   const Wert& entfGerechnet, const Wert& entfGemessen,
                                   const Wert& pnr, int d, bool ohneMessung) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  // The direction is converted here before it reaches the formatter, whereas DruckPolarpunktZeile
  // hands on its hz unchanged.
  const double hz = BerechGradNachGonGegen(Zahl(richtungGrad));
  DruckPolarZeileFormat(f, rechts, hoch, hoehe, hz, vk, ohneMessung ? entfGerechnet : entfGemessen,
                        pnr, d, false);
  Zeile(f, "");
  const DruckStatus status = f.Schliessen();
  // Ends the block begun by DruckPolarStandpunktZeile. Further points clear the flag again, which
  // changes nothing.
  p.DruckOhneUmbruch = false;
  return status;
}

DruckStatus DruckPolarePunktePruefung(const Wert& rechts, const Wert& hoch, const Wert& hoehe,
                                      const Wert& richtungGrad, const Wert& vk, const Wert& entf,
                                      const Wert& seitw, const Wert& pnr, const Wert& s, int d) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  const double hz = BerechGradNachGonGegen(Zahl(richtungGrad));
  DruckPolarZeileFormat(f, rechts, hoch, hoehe, hz, vk, entf, pnr, d, false);
  DruckZeilenPruefen(f, 1);
  Zeile(f, EntfernungsMarke(entf, s));
  // The lateral deviation and its marks are written whatever Warnstufe holds.
  const double quer = Zahl(seitw);
  if (quer != 0) {
    std::string zeile = B(45) + BibFormatZahl(seitw, 7, druck::Nachkommastellen());
    // Here the marks are grades, and at most one is written: -8 gives >7.5M, -6 gives >5M, and
    // exactly 5 gives the number alone. The printed value keeps its sign, as the magnitude serves
    // just for the comparison.
    if (std::fabs(quer) > 7.5) {
      zeile += "            Seitw.>7.5M";
    } else if (std::fabs(quer) > 5) {
      zeile += "             Seitw.>5M";
    }
    Zeile(f, zeile);
  }
  return f.Schliessen();
}

DruckStatus DruckPolarpunktZeile(const Wert& rechts, const Wert& hoch, const Wert& hoehe,
                                 const Wert& hz, const Wert& vk, const Wert& sd, const Wert& pnr,
                                 int d) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  // Unlike DruckPolarePunkteZeile, this adds no line end and no line count to what the formatter
  // writes, and it leaves DruckOhneUmbruch as it is.
  DruckPolarZeileFormat(f, rechts, hoch, hoehe, hz, vk, sd, pnr, d, false);
  return f.Schliessen();
}

DruckStatus DruckEntfernungskontrolle(const Wert& pnr1, const Wert& rechts1, const Wert& hoch1,
                                      const Wert& pnr2, const Wert& rechts2, const Wert& hoch2,
                                      const Wert& entf, const Wert& sGerechnet, const Wert& dzul,
                                      const Wert& ws, bool ohneMessung) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  const int n = druck::Nachkommastellen();
  DruckDatei f(p.ProtokollDateiname);
  DruckZeileFormat(f, rechts1, hoch1, pnr1, n);
  Zeile(f, "");
  // Without a measurement the second point carries just the computed distance; otherwise both entf
  // and sGerechnet go into its line.
  if (ohneMessung) {
    DruckFormatAbstand(f, rechts2, hoch2, sGerechnet, pnr2, n, 0);
  } else {
    DruckFormatLinie(f, rechts2, hoch2, entf, sGerechnet, pnr2, n);
  }
  Zeile(f, "");
  // There is nothing to check against a tolerance then, so an empty line closes the record and ws
  // and dzul stay unused.
  if (ohneMessung) {
    Zeile(f, "");
    return f.Schliessen();
  }
  // DruckToleranzZeile is not given f, so f is closed first and the two point lines are out before
  // the tolerance line. It runs even if closing failed; Zusammen then still reports the failure.
  const DruckStatus status = f.Schliessen();
  return druckergebnis::Zusammen(status, DruckToleranzZeile(ws, dzul, n));
}
