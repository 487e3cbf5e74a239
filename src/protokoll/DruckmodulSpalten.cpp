// QxDruckmodul: the column headings per computation kind.
//
// The heading texts are fixed-width templates: their words stand over the 13-character
// value columns and the 8-character point-number column of the result lines.
#include "protokoll/DruckIntern.h"
#include "protokoll/Druckmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Optionsmodul.h"

using druck::KopfzeilenSchreiben;

namespace {

// The polar-line heading of the free-stationing window, with or without height.
DruckStatus PolarlinienKopf() {
  // Both forms have the same width. Without heights only the word Hoehe and its unit are blanked,
  // so Hz, Vk, sD and Pnr keep their columns. A change to one form has to be made in the other
  // too.
  if (Einstellungen().OptMitHoehe) {
    return KopfzeilenSchreiben(
        {"          Rechts        Hoch      Hoehe     Hz       Vk       sD         Pnr",
         "             (m)         (m)       (m)     (gon)    (gon)     (m)"});
  }
  return KopfzeilenSchreiben(
      {"          Rechts        Hoch                Hz       Vk       sD         Pnr",
       "             (m)         (m)               (gon)    (gon)     (m)"});
}

}  // namespace

// The third and fourth columns carry their units in the first line, because the second line is
// needed there for the S-red and A-red headings.
DruckStatus DruckSpaltenLinienelemente() {
  return KopfzeilenSchreiben(
      {"          Rechts         Hoch      Linie(m)    Seitw.(m)   Pkt.Nr.  Bemerkung",
       "             (m)          (m)      S-red(m)    A-red (m)"});
}

DruckStatus DruckSpaltenPolarelemente() {
  return KopfzeilenSchreiben(
      {"          Rechts         Hoch      Richtung       Entf.   Pkt.Nr.  Bemerkung",
       "             (m)          (m)         (gon)         (m)"});
}

DruckStatus DruckSpaltenEntfernungskontrolle() {
  return KopfzeilenSchreiben(
      {"       Rechts(m)      Hoch(m)     Entf.(m)    S(ger)(m)   Pkt.Nr.  Bemerkung"});
}

DruckStatus DruckSpaltenMesslinie() {
  return KopfzeilenSchreiben(
      {"          Rechts         Hoch        Linie       Seitw.   Pkt.Nr.  Bemerkung",
       "             (m)          (m)          (m)          (m)"});
}

// With fstat set, the heading is the one DruckSpaltenFStat also uses, and the height option then
// decides its form. Otherwise the second line names a further pair, WS and Abst., below Richtung
// and Entf.
DruckStatus DruckSpaltenPolarePunkte(bool fstat) {
  if (fstat) return PolarlinienKopf();
  return KopfzeilenSchreiben(
      {"          Rechts         Hoch Richtung(gon)    Entf.(m)    Pkt.Nr. Bemerkung",
       "             (m)          (m)        WS (m)    Abst.(m)"});
}

// The third heading spans two value columns and names both units itself, which makes a separate
// unit line unnecessary.
DruckStatus DruckSpaltenSchnitt() {
  return KopfzeilenSchreiben(
      {"       Rechts(m)      Hoch(m)    Abstand(m)/Tau(gon)       Pkt.Nr.  Bemerkung"});
}

DruckStatus DruckSpaltenKreismittelpunkt() {
  return KopfzeilenSchreiben(
      {"       Rechts(m)       Hoch(m)    Radius(m)/Tau(gon)       Pkt.Nr.  Bemerkung"});
}

// Three lines, because the fourth value column has three headings stacked in it: S(gem), WS and
// D-zul.
DruckStatus DruckSpaltenFlaeche() {
  return KopfzeilenSchreiben(
      {"          Rechts          Hoch    S(ger)(m)   S(gem)(m)    Pkt.Nr.  Bemerkung",
       "            (m)            (m)    Radius(m)      WS(m)",
       "                                               D-zul(m)"});
}

DruckStatus DruckSpaltenSchnittRichtung() {
  return KopfzeilenSchreiben(
      {"          Rechts          Hoch             Richtung/Tau    Pkt.Nr.  Bemerkung",
       "            (m)            (m)                   (gon)"});
}

DruckStatus DruckSpaltenPolygonzug() {
  return KopfzeilenSchreiben(
      {"      Rechts(m)    Hoch(m)         Beta(gon)   Entf.(m)    Pkt.Nr.  Bemerkung"});
}

// The five lines go out in the order file name, Soll, Ist, difference, units, and the result lines
// below must follow the same sequence of columns.
DruckStatus DruckSpaltenSollIst(const std::string& dateitext, int modus) {
  // Mode 0 is the position form; any other value the height form.
  const bool lage = modus == 0;
  const std::string datei = BibTitelText("      Datei (Soll): " + dateitext);
  // The height form blanks Rechts and Hoch but leaves Hoehe in place, so one column grid serves
  // both modes.
  const std::string soll = BibTitelText(
      lage ? "          Rechts          Hoch       Hoehe                 Pkt.Nr. Soll"
           : "                                     Hoehe                 Pkt.Nr. Soll");
  const std::string ist =
      BibTitelText("          Rechts          Hoch       Hoehe                 Pkt.Nr. Ist");
  // The words with a leading d begin one character further left than their counterparts, so their
  // right edges still meet: dRechts and Rechts both end after 16 characters. The fs heading exists
  // in the position form only.
  const std::string differenz = BibTitelText(
      lage ? "         dRechts         dHoch      dHoehe         fs              Soll-Ist"
           : "                                    dHoehe                         Soll-Ist");
  const std::string einheiten =
      BibTitelText("            (m)            (m)        (m)             ");
  return KopfzeilenSchreiben({datei, soll, ist, differenz, einheiten});
}

// The gap stands where other headings have their third and fourth value columns, which keeps
// Pkt.Nr. starting after 59 characters, as in DruckSpaltenSchnitt.
DruckStatus DruckSpaltenKoordinaten() {
  return KopfzeilenSchreiben(
      {"       Rechts(m)       Hoch(m)                             Pkt.Nr.  Bemerkung"});
}

// Here the point number leads the line instead of following the values, so this heading does not
// fit the result lines of the other kinds.
DruckStatus Druck3DKopf() {
  const std::string erste =
      BibTitelText("      Punktnr.     Rechts          Hoch      Hoehe   Bemerkung");
  return KopfzeilenSchreiben({erste, "                      (m)           (m)       (m)"});
}

DruckStatus DruckSpaltenFStat(bool fstat) {
  if (fstat) return PolarlinienKopf();
  return KopfzeilenSchreiben(
      {"          Rechts          Hoch      Richtung    Entf.      Pkt.Nr.  Bemerkung",
       "            (m)            (m)        (m)        (m)"});
}
