// QxDruckmodul: result records of area, coordinate entry, point maintenance and double
// computation.
#include <cmath>

#include "geodesy/Berechnungsmodul.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/DruckErgebnisIntern.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"

using druckergebnis::B;
using druckergebnis::Eintrag;
using druckergebnis::Pad;
using druckergebnis::Zahl;
using druckergebnis::Zeile;
using druckergebnis::Zusammen;

namespace {

// BibFormatZahl(x, w, N).
std::string Zw(const Wert& x, int w) { return BibFormatZahl(x, w, druck::Nachkommastellen()); }

// The frame of the maintenance records: the title, and with the first line of an action
// the record header and the coordinate heading.
DruckStatus Pflegekopf(const char* titel, int ersteZeile) {
  // The title is set on each call, before the first-line test, so it is in place when DruckKopf
  // runs.
  Opt().RechenTitel = titel;
  // KeinZiel is the neutral value for Zusammen: on later lines the result of the calling writer
  // decides alone.
  if (ersteZeile != 1) return DruckStatus::KeinZiel;
  // Kept in a variable because C++ does not fix the order in which arguments are evaluated; as two
  // arguments of Zusammen, the column heading could be written before the header.
  const DruckStatus kopf = DruckKopf();
  return Zusammen(kopf, DruckSpaltenKoordinaten());
}

}  // namespace

DruckStatus DruckFlaeche(const DruckWerte& pnr, const DruckWerte& rechts, const DruckWerte& hoch,
                         const DruckWerte& radius, const DruckWerte& gemessen, int anzahl,
                         const std::string& beschreibung, const Wert& flaeche,
                         int reduktionsergebnis, const Wert& flaecheGK) {
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  // The header is written before f is opened, and its status is kept for the merged result at the
  // end.
  const DruckStatus kopf = DruckKopf();
  const int n = druck::Nachkommastellen();
  DruckDatei f(p.ProtokollDateiname);
  DruckZeile(f, "      " + beschreibung, 1);
  DruckZeile(f, "", 1);
  DruckZeilenPruefen(f, 2);

  for (int i = 0; i < anzahl; ++i) {
    const int j = i < anzahl - 1 ? i + 1 : 0;  // the last side closes to the first point
    const double s = BerechAbstand(Zahl(Eintrag(rechts, i)), Zahl(Eintrag(hoch, i)),
                                   Zahl(Eintrag(rechts, j)), Zahl(Eintrag(hoch, j)));
    // Permitted deviation, growing with the side. For s = 100 it is 0.05 + 0.03 + 0.08 = 0.16, so
    // the two limits handed to Warnmarke below are about 0.053 and 0.16.
    const double dzul = 0.05 + 0.0003 * s + 0.008 * std::sqrt(s);
    const double messung = Zahl(Eintrag(gemessen, i));
    // Positive if the computed side is longer than the measured one. The sign is printed; the mark
    // uses the magnitude.
    const double ws = s - messung;
    const double r = Zahl(Eintrag(radius, i));

    DruckZeileFormat(f, Eintrag(rechts, i), Eintrag(hoch, i), Eintrag(pnr, i), n);
    Zeile(f, "");

    const char* art = r == 0 ? "  Linie" : r > 0 ? " +Bogen" : " -Bogen";
    // A measured length of 0 stands for no measurement: then neither deviation nor limit is
    // printed, and an arc adds its radius on a second line.
    if (messung == 0) {
      DruckFormatSpalte3(f, s, n);
      Zeile(f, art);
      if (r != 0) {
        DruckFormatSpalte3(f, r, n);
        Zeile(f, "");
      }
    } else {
      DruckFormatSpalten34(f, s, messung, n, 0);
      Zeile(f, art);
      // The deviation goes to the fourth column in both cases; an arc also fills the third with
      // its radius.
      if (r == 0) {
        DruckFormatSpalte4(f, ws, n);
      } else {
        DruckFormatSpalten34(f, r, ws, n, 0);
      }
      Zeile(f, "");
      // A side is marked by the size of its deviation: a measured length that is too
      // long is as wrong as one too short. Whatever Warnstufe holds.
      DruckFormatSpalte4(f, dzul, n);
      Zeile(f, Warnmarke(std::fabs(ws), dzul / 3, dzul, "***WS>D/3", "******WS>D"));
    }
  }

  // The first point is repeated because the last side ends there. Eintrag yields an empty value if
  // the lists are empty.
  DruckZeileFormat(f, Eintrag(rechts, 0), Eintrag(hoch, 0), Eintrag(pnr, 0), n);
  DruckZeile(f, "", 1);
  DruckZeile(f, "", 1);
  DruckZeile(f, "                  Fläche = " + Zw(flaeche, 12) + " m²", 1);
  // The reduced area appears if the option is on and reduktionsergebnis is 0; another value drops
  // the line without any message.
  if (Einstellungen().OptGKReduktion && reduktionsergebnis == 0) {
    DruckZeile(f, "          Fläche(GKred.) = " + Zw(flaecheGK, 12) + " m²", 1);
  }
  DruckZeile(f, "", 1);
  DruckZeilenPruefen(f, 4);
  return Zusammen(kopf, f.Schliessen());
}

DruckStatus DruckKoordinateneingabe(const Wert& pnr, const Wert& rechts, const Wert& hoch,
                                    const Wert& symbol, int ersteZeile) {
  // Runs before the file name is tested, so the title changes even when nothing is written.
  const DruckStatus kopf = Pflegekopf("VR 25.10 Koordinateneingabe", ersteZeile);
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  DruckZeileFormat(f, rechts, hoch, pnr, druck::Nachkommastellen());
  DruckZeile(f, "   " + BibTextAusWert(symbol), 1);
  DruckZeilenPruefen(f, 2);  // one line, counted 2
  return Zusammen(kopf, f.Schliessen());
}

DruckStatus DruckLoeschen(const Wert& pnr, int ersteZeile) {
  const DruckStatus kopf = Pflegekopf("VR 25.08 Löschen von Punkten", ersteZeile);
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  // The blanks take the place of the coordinates, which are not passed in, and the number follows
  // them.
  Zeile(f, B(58) + BibFormatPunktnummer(pnr) + " ***gelöscht");
  return Zusammen(kopf, f.Schliessen());
}

DruckStatus DruckWiederherstellen(const Wert& pnr, const Wert& rechts, const Wert& hoch,
                                  int ersteZeile) {
  // Same title as in DruckLoeschen, so deletions and restorations can share one heading when
  // ersteZeile is not 1.
  const DruckStatus kopf = Pflegekopf("VR 25.08 Löschen von Punkten", ersteZeile);
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  DruckZeileFormat(f, rechts, hoch, pnr, druck::Nachkommastellen());
  Zeile(f, " ***wiederhergestellt");
  return Zusammen(kopf, f.Schliessen());
}

DruckStatus DruckMittelbildung(const DruckWerte& pnr, const DruckWerte& rechts,
                               const DruckWerte& hoch, const DruckWerte& wert3,
                               const DruckWerte& bemerkung, int anzahl, const Wert& mittelPnr,
                               const Wert& mittelRechts, const Wert& mittelHoch, int ersteZeile) {
  const DruckStatus kopf = Pflegekopf("VR 25.50 Mittelbildung von Punkten", ersteZeile);
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  const int n = druck::Nachkommastellen();
  DruckDatei f(p.ProtokollDateiname);
  for (int i = 0; i < anzahl; ++i) {
    // Eintrag gives an empty value where a list is shorter than anzahl, so a missing entry does
    // not read past the end.
    DruckFormatPunkt(f, Eintrag(rechts, i), Eintrag(hoch, i), Eintrag(wert3, i), Eintrag(pnr, i), n,
                     0);
    DruckZeile(f, " " + BibTextAusWert(Eintrag(bemerkung, i)), 1);
  }
  DruckZeilenPruefen(f, anzahl > 0 ? anzahl : 0);  // the averaged points, counted together
  DruckZeileFormat(f, mittelRechts, mittelHoch, mittelPnr, n);
  Zeile(f, " ***Mittel");
  return Zusammen(kopf, f.Schliessen());
}

DruckStatus DruckBerichtigung(const Wert& altePnr, const Wert& neuePnr, const Wert& rechts,
                              const Wert& hoch, int ersteZeile) {
  const DruckStatus kopf = Pflegekopf("VR 25.07 Berichtigung von Punktnummern", ersteZeile);
  ProtokollZustand& p = Protokoll();
  if (p.ProtokollDateiname.empty()) return DruckStatus::KeinZiel;
  DruckDatei f(p.ProtokollDateiname);
  // The old number stands alone on its line; the coordinates go with the new number on the next.
  DruckFormatNurPunktnummer(f, altePnr);
  DruckZeile(f, "", 1);
  DruckZeileFormat(f, rechts, hoch, neuePnr, druck::Nachkommastellen());
  DruckZeile(f, " ***bericht.", 1);
  DruckZeilenPruefen(f, 3);  // two lines, counted 3
  return Zusammen(kopf, f.Schliessen());
}

DruckStatus DruckDoppelberechnung(double dRw, double dHw, int code, const Wert& fensterPnr,
                                  const Wert& rueckgabePnr, const Wert& rechts, const Wert& hoch) {
  ProtokollZustand& p = Protokoll();
  // Code 0 writes nothing at all, not even the closing empty line.
  if (p.ProtokollDateiname.empty() || code == 0) return DruckStatus::KeinZiel;
  const double fs = std::sqrt(dRw * dRw + dHw * dHw);
  std::string text;
  // Points at a parameter rather than copying it; code 3 is the one case that switches it.
  const Wert* gezeigt = &fensterPnr;
  switch (code) {
    case 1:
      text = "*** letzte Berechnung eingeführt";
      break;
    case 2:
      text = "*** Mittel eingeführt";
      break;
    case 3:
      text = "***  erste Berechnung umnumeriert";
      gezeigt = &rueckgabePnr;  // the new number of the existing point
      break;
    case 11:
      text = "***  erste Berechnung eingeführt";
      break;
    case 13:
      text = "*** letzte Berechnung umnumeriert";
      break;
    // An unknown code leaves the text empty: the differences are still written, but no point line
    // follows.
    default:
      break;
  }
  const int n = druck::Nachkommastellen();
  DruckDatei f(p.ProtokollDateiname);
  // Pad needs 5 - N blanks: 2 for N = 3, 0 for N = 5, and a negative number from N = 6 on.
  if (n > 5) {
    // The line cannot be laid out with so many decimals: the formatters' error text.
    DruckZeile(f, druck::kE1, 0);
    DruckZeile(f, text, 1);
  } else {
    DruckZeile(f,
               "    dRw" + Zw(dRw, 5) + Pad() + "dHw" + Zw(dHw, 4) + Pad() + "fs" + Zw(fs, 5) +
                   Pad() + text,
               1);
  }
  DruckZeilenPruefen(f, 1);
  // Code 1 gets no point line; the codes listed here show the coordinates under the number chosen
  // above.
  if (code == 2 || code == 3 || code == 11 || code == 13) {
    DruckZeileFormat(f, rechts, hoch, *gezeigt, n);
    Zeile(f, "");
  }
  Zeile(f, "");
  return f.Schliessen();
}
