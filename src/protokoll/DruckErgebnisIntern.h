#pragma once
// Small helpers shared by the result writers (DruckErgebnis*.cpp).
#include <string>
#include <string_view>

#include "protokoll/DruckIntern.h"
#include "protokoll/Druckmodul.h"
#include "store/Bibliotheksmodul.h"

namespace druckergebnis {

// Z(x) = BibFormatZahl(x, 7, N), W(x) = BibFormatZahl(x, 7, 4) (a signed angle such
// as a misclosure), G(x) = BibFormatGon(x, 7, 4) (a direction, in [0, 400) as shown),
// pad = 5 - N blanks.
inline std::string Z(const Wert& x) { return BibFormatZahl(x, 7, druck::Nachkommastellen()); }
inline std::string W(const Wert& x) { return BibFormatZahl(x, 7, 4); }
inline std::string G(const Wert& x) { return BibFormatGon(x, 7, 4); }
// A direction handed to a formatter whose column also takes other angles:
// brought into [0, 400) at the 4 places shown (empty and text values as
// they are).
inline Wert Richtung(const Wert& x) { return x.istZahl() ? Wert(BibGonGefaltet(x.zahl(), 4)) : x; }
inline std::string Pad() { return BibLeerzeichen(5 - druck::Nachkommastellen()); }
inline std::string B(int n) { return BibLeerzeichen(n); }

// The numeric value of a general value (druck::Zahlwert).
inline double Zahl(const Wert& w) { return druck::Zahlwert(w); }

// Entry i of a list; an empty value beyond its end.
inline const Wert& Eintrag(const DruckWerte& liste, int i) {
  static const Wert leer;
  return (i >= 0 && static_cast<std::size_t>(i) < liste.size()) ? liste[i] : leer;
}

// The result of a writer made of several calls: a failure wins, then a written line.
inline DruckStatus Zusammen(DruckStatus a, DruckStatus b) {
  if (a == DruckStatus::Schreibfehler || b == DruckStatus::Schreibfehler) {
    return DruckStatus::Schreibfehler;
  }
  if (a == DruckStatus::Geschrieben || b == DruckStatus::Geschrieben) {
    return DruckStatus::Geschrieben;
  }
  return DruckStatus::KeinZiel;
}

// A whole line: text with line end, counted `zaehlen`.
inline void Zeile(DruckDatei& f, std::string_view text, int zaehlen = 1) {
  DruckZeile(f, text, 1);
  if (zaehlen > 0) DruckZeilenPruefen(f, zaehlen);
}

}  // namespace druckergebnis
