/*
 * Turns the point store into the lines of one exchange format and hands them to the file writer in
 * a single call. The export code picks a line formatter, which runs once per point in store order;
 * the finished lines gather in memory. EDBS and ALK lines are also read back at once, to see
 * whether the point number survives. Each refusal of a code, a value or a number returns before
 * the target is touched.
 */
#include "store/DialektExport.h"

#include <vector>

#include "store/Bibliotheksmodul.h"
#include "store/DialektEdbs.h"
#include "store/DialektKatasteramt.h"
#include "store/DialektSonstige.h"
#include "store/DialektSpalten.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"

int DialektExportieren(const std::string& datei, const DialektExportWahl& wahl,
                       std::string& fehler) {
  const Koordinatenspeicher& kor = Kor();
  std::vector<std::string> zeilen;
  zeilen.reserve(static_cast<size_t>(kor.KorAnzahl()) + 2);
  const int code = wahl.exportcode;
  // Checked before the loop, so an unknown code is refused even when the store is empty, and the
  // switch below needs no default.
  if (code != 1 && code != 5 && code != 10 && code != 11 && code != 51 && code != 60) {
    fehler = "Das Exportformat " + std::to_string(code) + " ist unbekannt.";
    return -1;
  }
  // The header and end records frame the records also when none was read:
  // the lines are empty then.
  if (code == 10) zeilen.push_back(EdbsSaetze().kopfsatz);
  // A copy, because the Katasteramt formatter cuts its argument to 4 characters in place and
  // `wahl` is const.
  std::string kuerzel = wahl.kuerzel;
  // EDBS: no number that would come back as another (all such points are
  // named); so no two points of different numbers come back as one.
  // ALK likewise: the reader drops the zeros the identifier is filled with.
  DialektAndereNummern andereNummern =
      code == 11
          ? DialektAndereNummern("der ALK-Datei",
                                 "das Punktkennzeichen füllt sie mit Nullen auf, die beim Lesen "
                                 "entfallen")
          : DialektAndereNummern(
                "der EDBS-Datei",
                "der Satz trägt sie in 5 Ziffern, davor den Nummerierungsbezirk der Koordinaten");
  for (int i = 0; i < kor.KorAnzahl(); ++i) {
    const std::string& pnr = kor.KorPnr(i);
    const double r = kor.KorRechts(i), h = kor.KorHoch(i), z = kor.KorHoehe(i);
    std::string zeile, f;
    int e = -1;
    switch (code) {
      case 1:
        e = UtilKatasterZeileFormatieren(pnr, r, h, z, kuerzel, zeile, &f);
        break;
      case 5:
        e = UtilFreiZeileFormatieren(wahl.spalten, pnr, r, h, z, kor.KorSymbol(i),
                                     wahl.nachkommastellen, zeile, &f);
        break;
      case 10:
        e = UtilEdbsExportSatz(i + 1, pnr, r, h, z, kor.KorAttribute(i), wahl.edbsInfoName, zeile,
                               &f);
        // Compared with the trimmed number, so blanks around it don't count as a change. The loop
        // goes on after a mismatch to collect the further ones for one message.
        if (e == 0 && EdbsSatzPunktnummer(zeile) != BibTrimAlles(Wert(pnr))) {
          andereNummern.Merken(pnr, EdbsSatzPunktnummer(zeile));
          continue;
        }
        break;
      case 11:
        e = UtilAlkZeileFormatieren(pnr, r, h, kor.KorAttribute(i), zeile, &f);
        if (e == 0) {
          std::string zurueck, symbol;
          double zr = 0.0, zh = 0.0, zz = 0.0;
          DateiAttributtexte at;
          // Only the number read back matters here: "0815" is written as 45590000000815, whose
          // last ten digits read back as "815", so the point is noted; "4711" returns unchanged.
          if (UtilAlkZeileZerlegen(zeile, zurueck, zr, zh, zz, symbol, at) == 0 &&
              zurueck != BibTrimAlles(Wert(pnr))) {
            andereNummern.Merken(pnr, zurueck);
            continue;
          }
        }
        break;
      case 51:
        e = UtilGeografZeileFormatieren(pnr, r, h, z, kor.KorSymbol(i), zeile, &f);
        break;
      case 60:
        e = UtilHoehenZeileGeprueft(Wert(pnr), z, kor.KorSymbol(i), zeile, f);
        break;
    }
    // Unlike a changed number, a value that does not fit ends the export at the first such point,
    // and numbers noted so far go unreported.
    if (e != 0) {
      fehler = f + "\rDer Export wurde abgebrochen; die Datei " + datei + " ist unverändert.";
      return -1;
    }
    zeilen.push_back(std::move(zeile));
  }
  if (andereNummern.anzahl() > 0) {
    fehler = andereNummern.text() + "\rDer Export wurde abgebrochen; die Datei " + datei +
             " ist unverändert.";
    return -1;
  }
  if (code == 10) zeilen.push_back(EdbsSaetze().endesatz);
  if (!TextdateiSchreiben(datei, zeilen, fehler)) return -1;
  return 0;
}
