// QxDruckmodul: the line formatters.
//
// A result line is the indentation I (5 blanks), four 13-character value columns and the
// 8-character point number; the remark follows from position 66. A number column is
// Z(x,p) + pad: BibFormatZahl(x, 7, p) (8 + p characters, the decimal point in the 8th)
// followed by 5 - p blanks, so the points of all columns stay in place for every p.
#include <cmath>

#include "protokoll/DruckIntern.h"
#include "protokoll/Druckmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Optionsmodul.h"

namespace {

// With four columns of 13 and the 8-character point number this makes 5 + 52 + 8 = 65 characters,
// which is why a remark starts at position 66.
constexpr std::string_view kI = "     ";

std::string Z(const Wert& x, int k) { return BibFormatZahl(x, 7, k); }
// Always four decimals, independent of the d or n of the line. That makes 12 characters, so one
// blank completes a column.
std::string W(const Wert& x) { return BibFormatZahl(x, 7, 4); }
// A direction: in [0, 400) as shown.
std::string G(const Wert& x) { return BibFormatGon(x, 7, 4); }
// Meant for p from 0 to 5. The formatters test for more than 5 decimals first and print an error
// text instead of a line.
std::string Pad(int p) { return BibLeerzeichen(5 - p); }
std::string B(int n) { return BibLeerzeichen(n); }
std::string P(const Wert& pnr) { return BibFormatDezimal(pnr, 8); }

// The two standard coordinate columns: Z(Rechts,kr) pad Z(Hoch,kh) pad.
std::string Koordinaten(const Wert& rechts, int kr, const Wert& hoch, int kh, int p) {
  // Both columns are padded for p decimals, so a column is 13 wide when its own decimals equal p:
  // 3 decimals give 11 + 2.
  return Z(rechts, kr) + Pad(p) + Z(hoch, kh) + Pad(p);
}

}  // namespace

// Fills all four value columns with d decimals and leaves the line open for a remark.
void DruckFormatLinie(DruckDatei& f, const Wert& rechts, const Wert& hoch, const Wert& a,
                      const Wert& b, const Wert& pnr, int d) {
  // The error text is written without a line end, just like the normal line, so the caller's
  // following line end and line count still fit.
  if (d > 5) return DruckZeile(f, druck::kE1, 0);
  DruckZeile(f,
             std::string(kI) + Koordinaten(rechts, d, hoch, d, d) + Z(a, d) + Pad(d) + Z(b, d) +
                 Pad(d) + P(pnr),
             0);
}

void DruckZeileFormat(DruckDatei& f, const Wert& rechts, const Wert& hoch, const Wert& pnr,
                      int /*d: not read*/) {
  const int n = druck::Nachkommastellen();
  if (n > 5) return DruckZeile(f, druck::kE2, 0);
  // The 26 blanks stand for the unused third and fourth columns and keep the point number in its
  // usual place.
  DruckZeile(f, std::string(kI) + Koordinaten(rechts, n, hoch, n, n) + B(26) + P(pnr), 0);
}

void DruckFormatNurPunktnummer(DruckDatei& f, const Wert& pnr) {
  // 52 blanks are the four empty value columns, 4 x 13.
  DruckZeile(f, std::string(kI) + B(52) + P(pnr), 0);
}

// k = 1 puts the direction in column three and the distance in column four; any other k swaps
// them. The coordinates and the distance use the decimals from Nachkommastellen.
void DruckFormatRichtung(DruckDatei& f, const Wert& rechts, const Wert& hoch, const Wert& richtung,
                         const Wert& entf, const Wert& pnr, int d, int k) {
  if (d > 5) return DruckZeile(f, druck::kE1, 0);
  const int n = druck::Nachkommastellen();
  std::string zeile = std::string(kI) + Koordinaten(rechts, n, hoch, n, n);
  if (k == 1) {
    zeile += G(richtung) + " " + Z(entf, n) + Pad(n);
  } else {
    zeile += Z(entf, n) + Pad(n) + G(richtung) + " ";
  }
  DruckZeile(f, zeile + P(pnr), 0);
}

// Three values followed by a text in column four. Both texts are padded to 13 characters. pnr is
// printed only for the computed case; for a measured line its 8 places stay blank.
void DruckFormatMesslinie(DruckDatei& f, const Wert& a, const Wert& b, const Wert& c,
                          const Wert& pnr, int d, int k) {
  if (d > 5) return DruckZeile(f, druck::kE1, 0);
  const int n = druck::Nachkommastellen();
  std::string zeile = std::string(kI) + Z(a, d) + Pad(d) + Z(b, n) + Pad(d) + Z(c, d) + Pad(d);
  if (k != 0) {
    zeile += "(gerechnet)  " + P(pnr);
  } else {
    zeile += "(gemessen)   " + B(8);
  }
  DruckZeile(f, zeile, 0);
}

// Coordinates, x in column three, column four blank. k chooses the format of x: 0 uses d decimals,
// any other value four.
void DruckFormatPunkt(DruckDatei& f, const Wert& rechts, const Wert& hoch, const Wert& x,
                      const Wert& pnr, int d, int k) {
  if (d > 5) return DruckZeile(f, druck::kE1, 0);
  const int n = druck::Nachkommastellen();
  std::string zeile = std::string(kI) + Koordinaten(rechts, d, hoch, n, d);
  if (k != 0) {
    // 12 + 14 characters equal the 13 + 13 of the other branch, so the point number does not move
    // with k.
    zeile += W(x) + B(14);
  } else {
    zeile += Z(x, d) + Pad(d) + B(13);
  }
  DruckZeile(f, zeile + P(pnr), 0);
}

// Same layout as DruckFormatPunkt with the coordinates blanked, so x and the point number line up
// with a line printed by that function.
void DruckFormatSpalte3Pnr(DruckDatei& f, const Wert& x, const Wert& pnr, int d, int k) {
  if (d > 5) return DruckZeile(f, druck::kE1, 0);
  std::string zeile = std::string(kI) + B(26);
  if (k != 0) {
    zeile += W(x) + B(14);
  } else {
    zeile += Z(x, d) + Pad(d) + B(13);
  }
  DruckZeile(f, zeile + P(pnr), 0);
}

// Column three stays blank and x goes to column four, unlike DruckFormatPunkt, which has x in
// column three.
void DruckFormatAbstand(DruckDatei& f, const Wert& rechts, const Wert& hoch, const Wert& x,
                        const Wert& pnr, int d, int k) {
  if (d > 5) return DruckZeile(f, druck::kE1, 0);
  const int n = druck::Nachkommastellen();
  std::string zeile = std::string(kI) + Koordinaten(rechts, n, hoch, n, n) + B(13);
  if (k == 0) {
    zeile += Z(x, n) + Pad(n);
  } else {
    zeile += W(x) + " ";
  }
  DruckZeile(f, zeile + P(pnr), 0);
}

void DruckFormatNord(DruckDatei& f, const Wert& rechts, const Wert& hoch, const Wert& richtung,
                     const Wert& pnr, int d) {
  if (d > 5) return DruckZeile(f, druck::kE1, 0);
  // The NORD text is padded to 13 characters and takes the place of the distance in column four.
  DruckZeile(f,
             std::string(kI) + Koordinaten(rechts, d, hoch, d, d) + G(richtung) + " " +
                 "    NORD     " + P(pnr),
             0);
}

void DruckFormatSpalte4(DruckDatei& f, const Wert& x, int d) {
  if (d > 5) return DruckZeile(f, druck::kE1, 0);
  // 4 + 40 blanks equal the indentation plus three columns (5 + 39), so x starts where column four
  // does in the other lines.
  DruckZeile(f, "    " + B(40) + Z(x, d) + Pad(d) + B(9), 0);
}

void DruckFormatSpalte3(DruckDatei& f, const Wert& x, int d) {
  if (d > 5) return DruckZeile(f, druck::kE1, 0);
  // 26 blanks skip the coordinates; the 22 behind x bring the line to 66 characters, the same
  // length as in DruckFormatSpalte4.
  DruckZeile(f, std::string(kI) + B(26) + Z(x, d) + Pad(d) + B(22), 0);
}

// x goes to column three with d decimals. y goes to column four, with the decimals from
// Nachkommastellen for k = 0 and with four otherwise.
void DruckFormatSpalten34(DruckDatei& f, const Wert& x, const Wert& y, int d, int k) {
  const int n = druck::Nachkommastellen();
  if (n > 5) return DruckZeile(f, druck::kE1, 0);
  std::string zeile = std::string(kI) + B(26) + Z(x, d) + Pad(d);
  if (k == 0) {
    zeile += Z(y, n) + Pad(d);
  } else {
    zeile += W(y) + " ";
  }
  DruckZeile(f, zeile + B(9), 0);
}

// Unlike the other formatters this one ends its line and counts it, on the error path too, so a
// caller must not add a line end unless it wants a blank line.
void DruckPolarZeileFormat(DruckDatei& f, const Wert& rechts, const Wert& hoch, const Wert& hoehe,
                           const Wert& hz, const Wert& vk, const Wert& sd, const Wert& pnr, int d,
                           bool standFlag) {
  if (d > 5) {
    DruckZeile(f, druck::kE1, 1);
    DruckZeilenPruefen(f, 1);
    return;
  }
  const int n = druck::Nachkommastellen();
  // The height column: 10 characters, blank without heights.
  const std::string h = Einstellungen().OptMitHoehe ? BibFormatZahl(hoehe, 4, n) + Pad(n)
                                                    : B(4) + " " + B(n) + Pad(n);
  std::string zeile =
      std::string(kI) + Koordinaten(rechts, n, hoch, n, n) + h + BibFormatGon(hz, 3, 4) + " ";
  const double vkZahl = druck::Zahlwert(vk);
  const double sdZahl = druck::Zahlwert(sd);
  // A row counts as the station only if both angle and distance are not positive; one positive
  // value is enough for a measured row. standFlag = true suppresses the "St.Pkt." text.
  if (vkZahl <= 0 && sdZahl <= 0) {
    // The station line.
    zeile += std::string("   NORD ") + " " + (standFlag ? B(8) : std::string(" St.Pkt.")) + Pad(n);
  } else {
    // From 10000 on, four places before the point no longer suffice. A distance such as 12345.678
    // gets six, which moves the point number two places to the right.
    const int w = sdZahl < 10000 ? 4 : 6;
    zeile += BibFormatGon(vk, 3, 4) + " " + BibFormatZahl(sd, w, n) + Pad(n);
  }
  DruckZeile(f, zeile + P(pnr), 1);
  DruckZeilenPruefen(f, 1);
}

namespace {
// Writes one complete entry: opens the file, prints the point with its mark behind the number,
// adds a blank line and closes. Without a protocol file name nothing is written and KeinZiel is
// returned.
DruckStatus MarkiertePunktzeile(const Wert& rechts, const Wert& hoch, const Wert& x,
                                const Wert& pnr, int d, std::string_view marke) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  DruckFormatPunkt(f, rechts, hoch, x, pnr, d, 0);
  // Continues the line that DruckFormatPunkt left open and ends it; the empty text after it gives
  // the blank line, hence the count of 2.
  DruckZeile(f, marke, 1);
  DruckZeile(f, "", 1);
  DruckZeilenPruefen(f, 2);
  return f.Schliessen();
}
}  // namespace

DruckStatus DruckSchnittMittelpunkt(const Wert& rechts, const Wert& hoch, const Wert& x,
                                    const Wert& pnr, int d) {
  return MarkiertePunktzeile(rechts, hoch, x, pnr, d, "     PM");
}

DruckStatus DruckBogenschnittPunkte(const Wert& rechts, const Wert& hoch, const Wert& x,
                                    const Wert& pnr, int welcher, int d) {
  // Only 1 selects P1; every other value is printed as P2.
  return MarkiertePunktzeile(rechts, hoch, x, pnr, d, welcher == 1 ? "     P1" : "     P2");
}
