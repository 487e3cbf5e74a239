// QxDruckmodul: stake-out listings, the 3D point line and the check-point block of the
// free stationing.
#include <cmath>

#include "protokoll/DruckErgebnis.h"
#include "protokoll/DruckErgebnisIntern.h"

using druckergebnis::B;
using druckergebnis::Pad;
using druckergebnis::Z;
using druckergebnis::Zahl;
using druckergebnis::Zeile;
using druckergebnis::Zusammen;

// Writes fixed-column result lines to text files by two routes. The stake-out writers append to a
// file the caller names, all send their point lines through DruckAbsteckZeile and advance the
// caller's counter, so the caller must break pages itself. The 3D point line and the check-point
// block go to the Protokoll instead. With N = 3 the point line is 9 + 8 + 3 + 11 + 4 + 2 + 11 + 2
// = 50 characters before the remark; Pad() offsets N, so the remark column stays put when the
// decimals change.
void DruckAbsteckZeile(DruckDatei& f, const Wert& pnr, const Wert& rechts, const Wert& hoch,
                       const std::string& bemerkung) {
  DruckZeile(f,
             B(9) + BibFormatPunktnummer(pnr) + B(3) + Z(rechts) + B(4) + Pad() + Z(hoch) + Pad() +
                 bemerkung,
             1);
}

DruckStatus DruckAbsteckKopf(const std::string& name, const std::string& titel,
                             const std::string& dateitext, int& zaehler) {
  if (name.empty()) return DruckStatus::KeinZiel;
  // The box is written through the file name, so it has to be complete before this function opens
  // the same file for its own lines.
  const DruckStatus box = DruckKopfSollIst(name, titel, dateitext);
  // Five lines for the box, one empty and four headings: the counter rises by 10 per header, even
  // when a write fails.
  zaehler += 5;
  DruckDatei f(name);
  DruckZeile(f, "", 1);
  zaehler += 1;
  for (const char* zeile : {"      Punktnummer    Rechts Soll       Hoch Soll  ",
                            "                     Rechts Ist        Hoch Ist   ",
                            "                     Soll - Ist        Soll - Ist ",
                            "                         (m)               (m)    "}) {
    DruckZeile(f, BibTitelText(zeile), 1);
    zaehler += 1;
  }
  // Reports a failure of either part, the box or the lines written here.
  return Zusammen(box, f.Schliessen());
}

DruckStatus DruckAbsteckStandpunkt(const std::string& name, const Wert& pnr, const Wert& rechts,
                                   const Wert& hoch, int& zaehler, int anzahlGemittelt) {
  if (name.empty()) return DruckStatus::KeinZiel;
  // A count of zero or below means the station was not averaged and gets the plain label.
  const std::string bemerkung =
      anzahlGemittelt <= 0
          ? std::string("      Standpunkt")
          : "      StP (Mittel aus" + BibFormatDezimal(anzahlGemittelt, 2) + " Punkten)";
  DruckDatei f(name);
  DruckAbsteckZeile(f, pnr, rechts, hoch, bemerkung);
  zaehler += 1;
  DruckZeile(f, "", 1);
  zaehler += 1;
  return f.Schliessen();
}

DruckStatus DruckAbsteckIst(const std::string& name, const Wert& pnr, const Wert& rechts,
                            const Wert& hoch, int& zaehler) {
  if (name.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(name);
  DruckAbsteckZeile(f, pnr, rechts, hoch, "      Ist");
  zaehler += 1;
  DruckZeile(f, "", 1);
  zaehler += 1;
  return f.Schliessen();
}

DruckStatus DruckAbsteckSollIst(const std::string& name, const Wert& pnr, const Wert& sollRechts,
                                const Wert& sollHoch, const Wert& istRechts, const Wert& istHoch,
                                int& zaehler, bool gemittelt) {
  if (name.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(name);
  DruckAbsteckZeile(f, pnr, sollRechts, sollHoch, "      Soll");
  zaehler += 1;
  DruckAbsteckZeile(f, pnr, istRechts, istHoch, gemittelt ? "      Ist (Mittel)" : "      Ist");
  zaehler += 1;
  // Soll minus Ist.
  const double dR = Zahl(sollRechts) - Zahl(istRechts);
  // Zahl turns both values into numbers first, since a Wert may hold text.
  const double dH = Zahl(sollHoch) - Zahl(istHoch);
  // Taken from the unrounded differences: dR = 0.03 and dH = -0.04 give fs = 0.05. The printed fs
  // can therefore differ in the last place from one recomputed from the printed columns.
  const double fs = std::sqrt(dR * dR + dH * dH);
  DruckAbsteckZeile(f, pnr, dR, dH, "      fs= " + Z(fs));
  zaehler += 1;
  DruckZeile(f, "", 1);
  zaehler += 1;
  return f.Schliessen();
}

// Leaves the line uncounted, so paging is up to the caller.
DruckStatus Druck3DPunktzeile(const Wert& pnr, const Wert& rechts, const Wert& hoch,
                              const Wert& hoehe, const std::string& bemerkung) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  const int n = druck::Nachkommastellen();
  std::string zeile;
  // With a blank number the coordinates and height are ignored, whatever they hold. The blank
  // widths mirror the filled line: 6 + 8 + 1 = 15, then 8 + 1 + n and 4 + 1 + n per value.
  if (!BibTrimAlles(pnr).empty()) {
    zeile = B(6) + BibFormatDezimal(pnr, 8) + " " + BibFormatZahl(rechts, 8, n) + Pad() +
            BibFormatZahl(hoch, 8, n) + Pad() + BibFormatZahl(hoehe, 4, n) + Pad();
  } else {
    // A line that carries only its remark: every field blank in its own width.
    zeile = B(15) + B(n + 9) + Pad() + B(n + 9) + Pad() + B(n + 5) + Pad();
  }
  DruckDatei f(p.ProtokollDateiname);
  DruckZeile(f, zeile + bemerkung, 1);
  return f.Schliessen();
}

DruckStatus DruckFStatAbweichungen(const DruckFStatPruefpunkt& w) {
  ProtokollZustand& p = Protokoll();
  // Set before DruckKopf runs and before the test for a file name, and still set on return.
  p.DruckFStatModus = true;
  const DruckStatus kopf = DruckKopf();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  const int n = druck::Nachkommastellen();
  DruckDatei f(p.ProtokollDateiname);
  // The station form: 8 blanks where " St.Pkt." would stand.
  DruckPolarZeileFormat(f, w.stand.rechts, w.stand.hoch, w.standHoehe, w.standHz, 0, 0, w.stand.pnr,
                        n, true);
  Zeile(f, "");
  DruckPolarZeileFormat(f, w.punkt.rechts, w.punkt.hoch, w.punktHoehe, w.punktHz, w.punktVk,
                        w.punktSd, w.punkt.pnr, n, false);
  Zeile(f, "");
  Zeile(f, BibTitelText("        Abweichungen"));
  DruckZeile(f, BibTitelText("           dL(m)        dHo(m)                             Pkt.Nr."),
             1);
  // DruckZeile does not count, so the heading line is counted here.
  DruckZeilenPruefen(f, 1);
  DruckZeileFormat(f, w.dL, w.dHo, w.punkt.pnr, n);
  Zeile(f, "");
  return Zusammen(kopf, f.Schliessen());
}
