/*
 * Brings point numbers, error messages and text records into a common form.
 */
#include "instruments/InstrumentHilfe.h"

#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"

std::string PunktnummerSchluessel(const Wert& pnr) {
  if (pnr.istZahl()) return BibTextAusWert(pnr);
  std::string t = BibTrimAlles(pnr);
  // Decimal text takes the same path as a number, so "012" and 12 end in the same key.
  if (const auto zahl = BibIstDezimalzahl(t) ? BibZahlAusText(t) : std::nullopt)
    return BibTextAusWert(Wert(*zahl));
  return t;
}

void InstrumentFehlerMelden(const std::string& text) {
  Meldung("Fehler aufgetreten:\r" + text, MeldungsKnoepfe::OK);
}

bool FesteSpaltenLesen(const std::string& name, std::vector<std::string>& zeilen,
                       bool* letzteZeileOhneEnde) {
  std::string fehler;
  bool ohneEnde = false;
  if (!TextdateiLesen(name, zeilen, fehler, ohneEnde)) return false;
  if (letzteZeileOhneEnde) *letzteZeileOhneEnde = ohneEnde;
  for (std::string& z : zeilen) {
    bool hoch = false;
    for (unsigned char c : z)
      if (c >= 0x80) hoch = true;
    // Pure ASCII lines are the same bytes in both encodings and skip the conversion.
    if (hoch) z = Cp1252AusUtf8(z);
  }
  return true;
}

std::string_view SatzSpalten(std::string_view zeile, std::size_t von, std::size_t anzahl) {
  // Without this, von = 0 would wrap and substr could throw; 5 columns from 8 in a 10-byte record
  // give 3.
  if (von < 1 || von > zeile.size()) return {};
  return zeile.substr(von - 1, anzahl);
}
