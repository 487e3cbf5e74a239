// QxDruckmodul: the tolerance line and the summary blocks (Soll/Ist differences, best-fit
// line and circle, free-stationing result).
#include <cmath>

#include "protokoll/DruckIntern.h"
#include "protokoll/Druckmodul.h"
#include "store/Bibliotheksmodul.h"

namespace {

// Seven places before the point and k decimals. Together with Pad(k) this fills one 13-character
// column: k = 3 gives 11 characters plus 2 blanks.
std::string Z(const Wert& x, int k) { return BibFormatZahl(x, 7, k); }
std::string Pad(int p) { return BibLeerzeichen(5 - p); }

// Entry i of a list; an empty value beyond its end.
const Wert& Eintrag(const DruckWerte& liste, int i) {
  // Static because the function returns a reference: the empty value has to outlive the call.
  static const Wert leer;
  // The sign is tested before the cast, so a negative index also ends at the empty value instead
  // of reaching the list.
  return (i >= 0 && static_cast<std::size_t>(i) < liste.size()) ? liste[i] : leer;
}

// Common body of the line and circle blocks: heading, first point with its mark, anzahl points
// without a mark, last point with its mark. The two callers differ only in the heading and the
// marks.
DruckStatus Ausgleichsblock(std::string_view kopf, std::string_view ersteMarke,
                            std::string_view letzteMarke, const Wert& ersterPnr,
                            const Wert& ersterRechts, const Wert& ersterHoch,
                            const Wert& ersterWert, const DruckWerte& pnr, const DruckWerte& rechts,
                            const DruckWerte& hoch, const DruckWerte& wert, int anzahl,
                            const Wert& letzterPnr, const Wert& letzterRechts,
                            const Wert& letzterHoch, const Wert& letzterWert) {
  // Runs before this function opens its own DruckDatei. The result is kept and only looked at when
  // the block is finished.
  const DruckStatus kopfStatus = DruckKopf();
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  const int n = druck::Nachkommastellen();
  DruckDatei f(p.ProtokollDateiname);
  DruckZeile(f, kopf, 1);
  DruckZeilenPruefen(f, 1);
  // DruckFormatAbstand takes the point number last, whereas the parameters here carry it first. It
  // leaves the line open, so the mark written next lands behind the point number as the remark.
  DruckFormatAbstand(f, ersterRechts, ersterHoch, ersterWert, ersterPnr, n, 0);
  DruckZeile(f, ersteMarke, 1);
  DruckZeilenPruefen(f, 1);
  // anzahl alone sets the number of rows. A list shorter than anzahl yields empty values for the
  // missing entries, and anzahl = 0 prints just the first and last points.
  for (int i = 0; i < anzahl; ++i) {
    DruckFormatAbstand(f, Eintrag(rechts, i), Eintrag(hoch, i), Eintrag(wert, i), Eintrag(pnr, i),
                       n, 0);
    // Ends the row that the formatter left open; it does not add a blank line.
    DruckZeile(f, "", 1);
    DruckZeilenPruefen(f, 1);
  }
  DruckFormatAbstand(f, letzterRechts, letzterHoch, letzterWert, letzterPnr, n, 0);
  DruckZeile(f, letzteMarke, 1);
  DruckZeilenPruefen(f, 1);
  const DruckStatus status = f.Schliessen();
  // A write error from the head outranks the status of this block, so it is not lost when the
  // block itself was written without error. Other head results are dropped.
  return kopfStatus == DruckStatus::Schreibfehler ? DruckStatus::Schreibfehler : status;
}

}  // namespace

DruckStatus DruckToleranzZeile(const Wert& ws, const Wert& dzul, int d) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  if (druck::Nachkommastellen() > 5) {
    DruckZeile(f, druck::kE1, 1);
    return f.Schliessen();
  }
  const std::string pad = Pad(d);
  // The final 0 keeps the line open for the mark. The decimals and the padding add up to 5 in both
  // number fields, so the mark starts at the same position for every d from 0 to 5.
  DruckZeile(f,
             "    " + BibLeerzeichen(24) + "WS=" + Z(ws, d) + pad +
                 "D=" + BibFormatZahl(dzul, 5, d) + pad + BibLeerzeichen(9),
             0);
  // The mark does not depend on Warnstufe; absolute values are compared.
  const double w = std::fabs(druck::Zahlwert(ws));
  // The sign of the tolerance is dropped, so -0.06 and 0.06 give the same limits.
  const double grenze = std::fabs(druck::Zahlwert(dzul));
  // The two limits are a third of the tolerance and the full tolerance: for dzul = 0.06 they are
  // 0.02 and 0.06. This call also ends the line begun above.
  DruckZeile(f, Warnmarke(w, std::fabs(grenze / 3), grenze, " ***(>1/3D)", " ******(>D)"), 1);
  DruckZeile(f, "", 1);
  // Two line ends were written: the tolerance line and the blank line after it. The count has to
  // follow any change to the lines printed above.
  DruckZeilenPruefen(f, 2);
  return f.Schliessen();
}

// Prints the Soll point, the Ist point and their differences. The differences come from the caller
// and are not recomputed from the coordinates, so their sign is the caller's choice. modus 0
// reports position and, where present, height; other values report the height difference alone.
DruckStatus DruckDifferenzZeile(const Wert& sollPnr, const Wert& sollRechts, const Wert& sollHoch,
                                const Wert& sollHoehe, const Wert& /*sollFrei*/, const Wert& istPnr,
                                const Wert& istRechts, const Wert& istHoch, const Wert& istHoehe,
                                const Wert& /*istFrei*/, double dRechts, double dHoch,
                                double dHoehe, int modus) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  const int n = druck::Nachkommastellen();
  // Length of the horizontal difference: 0.03 and 0.04 give 0.05. The height does not enter, and
  // the value is printed only for modus 0.
  const double fs = std::sqrt(dRechts * dRechts + dHoch * dHoch);
  DruckDatei f(p.ProtokollDateiname);
  DruckZeile(f, "", 1);
  // modus 1 still shows the full Soll point although its difference line holds only the height.
  // For other nonzero values the Soll line is reduced to height and point number.
  if (modus == 0 || modus == 1) {
    DruckFormatPunkt(f, sollRechts, sollHoch, sollHoehe, sollPnr, n, 0);
  } else {
    // Leaves the two coordinate columns blank, so the Soll height stands directly above the Ist
    // height.
    DruckFormatSpalte3Pnr(f, sollHoehe, sollPnr, n, 0);
  }
  DruckZeile(f, "", 1);
  DruckFormatPunkt(f, istRechts, istHoch, istHoehe, istPnr, n, 0);
  DruckZeile(f, "", 1);
  // Every difference that is not exactly 0 is marked, whatever Warnstufe holds.
  std::string zeile;
  if (modus == 0) {
    // A height of 0 counts as not given. If either one is 0, dHoehe is left out of the line,
    // whatever its value.
    const bool hoehen = druck::Zahlwert(sollHoehe) != 0 && druck::Zahlwert(istHoehe) != 0;
    if (hoehen) {
      zeile = "     " + Z(dRechts, n) + Pad(n) + Z(dHoch, n) + Pad(n) + Z(dHoehe, n) + Pad(n) +
              Z(fs, n);
    } else {
      zeile =
          "    " + Z(dRechts, n) + Pad(n) + Z(dHoch, n) + Pad(n) + BibLeerzeichen(12) + Z(fs, n);
    }
    // In this mode the mark follows fs alone. The test uses the unrounded value, so a difference
    // too small for n decimals can still carry the mark.
    if (fs != 0) zeile += "   ***";
  } else {
    // 5 + 26 blanks skip the indentation and both coordinate columns, which places the difference
    // under the two heights.
    zeile = "     " + BibLeerzeichen(26) + Z(dHoehe, n);
    if (dHoehe != 0) zeile += "   ***";
  }
  DruckZeile(f, zeile, 1);
  // Four line ends: the leading blank line, Soll, Ist and the differences. The point formatters do
  // not end their lines themselves.
  DruckZeilenPruefen(f, 4);
  return f.Schliessen();
}

DruckStatus DruckAusgleichGerade(const Wert& ersterPnr, const Wert& ersterRechts,
                                 const Wert& ersterHoch, const Wert& ersterWert,
                                 const DruckWerte& pnr, const DruckWerte& rechts,
                                 const DruckWerte& hoch, const DruckWerte& wert, int anzahl,
                                 const Wert& letzterPnr, const Wert& letzterRechts,
                                 const Wert& letzterHoch, const Wert& letzterWert) {
  // The value column holds the "Seitw.(m)" figures; the first and last points are marked as start
  // and end.
  return Ausgleichsblock(
      "          Rechts         Hoch                  Seitw.(m)   Pkt.Nr.  Bemerkung",
      "   Neup.Start", "   Neup.Ende", ersterPnr, ersterRechts, ersterHoch, ersterWert, pnr, rechts,
      hoch, wert, anzahl, letzterPnr, letzterRechts, letzterHoch, letzterWert);
}

DruckStatus DruckAusgleichKreis(const Wert& ersterPnr, const Wert& ersterRechts,
                                const Wert& ersterHoch, const Wert& ersterWert,
                                const DruckWerte& pnr, const DruckWerte& rechts,
                                const DruckWerte& hoch, const DruckWerte& wert, int anzahl,
                                const Wert& letzterPnr, const Wert& letzterRechts,
                                const Wert& letzterHoch, const Wert& letzterWert) {
  // Here the separate first point is the one marked "Mittelp." and the separate last point the one
  // marked "Bogenp."; the value column is headed "Abst.(m)".
  return Ausgleichsblock(
      "          Rechts         Hoch                  Abst.(m)    Pkt.Nr.  Bemerkung",
      "   Mittelp.", "   Bogenp.", ersterPnr, ersterRechts, ersterHoch, ersterWert, pnr, rechts,
      hoch, wert, anzahl, letzterPnr, letzterRechts, letzterHoch, letzterWert);
}

// Prints in this order: column heading, one row per point, scale and rotation, the deviations per
// point, the standard deviations and finally the station. All lists are read by the same index, so
// entry i has to belong to the same point in each.
DruckStatus DruckFStatErgebnis(const DruckWerte& pnr, const DruckWerte& rechts,
                               const DruckWerte& hoch, const DruckWerte& hoehe,
                               const DruckWerte& hz, const DruckWerte& vk, const DruckWerte& sd,
                               const DruckWerte& vy, const DruckWerte& vx, const DruckWerte& wl,
                               const DruckWerte& dho, int anzahl, int ausgleichsart,
                               const Wert& massstab, const Wert& eps, const Wert& mk,
                               const Wert& ml, const Wert& standPnr, const Wert& standRechts,
                               const Wert& standHoch) {
  ProtokollZustand& p = Protokoll();
  // The same DruckFStatModus selects the heading here and the row layout in the loop below, which
  // keeps the two matched.
  const DruckStatus kopfStatus = DruckSpaltenFStat(p.DruckFStatModus);
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  const int n = druck::Nachkommastellen();
  DruckDatei f(p.ProtokollDateiname);
  // Ends the current line and counts it. With an empty text it closes a line left open by a
  // formatter, or gives a blank line if none is open.
  auto zeile = [&f](const std::string& text) {
    DruckZeile(f, text, 1);
    DruckZeilenPruefen(f, 1);
  };

  for (int i = 0; i < anzahl; ++i) {
    // DruckPolarZeileFormat ends and counts its own line, so the empty line after the branch
    // separates the rows. DruckFormatRichtung leaves its line open, and there the same call merely
    // ends it.
    if (p.DruckFStatModus) {
      DruckPolarZeileFormat(f, Eintrag(rechts, i), Eintrag(hoch, i), Eintrag(hoehe, i),
                            Eintrag(hz, i), Eintrag(vk, i), Eintrag(sd, i), Eintrag(pnr, i), n,
                            false);
    } else {
      DruckFormatRichtung(f, Eintrag(rechts, i), Eintrag(hoch, i), Eintrag(hz, i), Eintrag(sd, i),
                          Eintrag(pnr, i), n, 1);
    }
    zeile("");
  }
  zeile("");
  zeile(BibTitelText("        Maßstab M=" + BibFormatZahl(massstab, 3, 6) +
                     "        Drehwinkel eps =" + BibFormatGon(eps, 4, 4)) +
        " gon");
  zeile("");
  // Only 2 selects the Helmert title; every other value prints the congruent one.
  zeile(BibTitelText(ausgleichsart == 2
                         ? "        Abweichungen in den Anschlußpunkten (Helmert)"
                         : "        Abweichungen in den Anschlußpunkten (kongruent (m=1))"));
  zeile(BibTitelText("           vY(m)         vX(m)        WL(m)    dHo(m)      Pkt.Nr."));
  for (int i = 0; i < anzahl; ++i) {
    // The four deviations fill the four value columns, with vy and vx in the places of Rechts and
    // Hoch.
    DruckFormatLinie(f, Eintrag(vy, i), Eintrag(vx, i), Eintrag(wl, i), Eintrag(dho, i),
                     Eintrag(pnr, i), n);
    zeile("");
  }
  zeile("");
  zeile(BibTitelText("        Standardabweichung einer Koordinate: MK=" + BibFormatZahl(mk, 4, n)));
  zeile(BibTitelText("        Standardabweichung eines Punktes:    ML=" + BibFormatZahl(ml, 4, n)));
  zeile("");
  // Takes its decimals from Nachkommastellen and leaves the line open, so "St.Pkt." follows as the
  // remark.
  DruckZeileFormat(f, standRechts, standHoch, standPnr);
  zeile("   St.Pkt.");
  zeile("");
  const DruckStatus status = f.Schliessen();
  return kopfStatus == DruckStatus::Schreibfehler ? DruckStatus::Schreibfehler : status;
}
