/*
 * Connects the point store to windows that may be absent: setters put functions into one shared
 * record, and the calling functions fall back to a fixed result or do nothing when a slot is
 * empty. The largest part settles what happens when KorSpeichern meets a number already stored. It
 * asks through the installed function, changes the old slot if the answer requires it, and returns
 * a code. KorSpeichern adds a point only for the free and the two renumbering codes.
 */
#include "store/Dienste.h"

#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Zustand.h"

namespace {

struct Seams {
  PunktVorhandenFrage frage;
  EinzelKoreinDienst einzelKorein;
  StatusKordanzDienst status;
  GrafikAusschnittDienst grafik;
  CondorMenueDienst condor;
  std::string statusText;
};

Seams& S() {
  // Built on the first call, so a setter may run before main without depending on the order of
  // static initialisation.
  static Seams s;
  return s;
}

// A numeric 0 counts as a value here; only empty and null do not.
bool HatWert(const Wert& w) { return !(w.istLeer() || w.istNull()); }

}  // namespace

void PunktVorhandenFrageSetzen(PunktVorhandenFrage frage) { S().frage = std::move(frage); }

std::string PunktVorhandenFragen(const PunktVorhandenDaten& daten) {
  std::string antwort = S().frage ? S().frage(daten) : std::string("ABB");
  Dialog().DialogErgebnis = Wert(antwort);
  return antwort;
}

int DialogPunktVorhandenBehandeln(Wert& nummer, double& rechts, double& hoch, Wert& hoehe,
                                  const std::string& symbol, double& dR, double& dH,
                                  Wert& rueckgabe) {
  Koordinatenspeicher& kor = Kor();
  const int k = KorIndex(nummer);
  if (k < 0) {
    rueckgabe = nummer;
    return kPunktFrei;
  }
  // Taken before any branch writes to slot k: old 100.00 and new 99.98 give 0.02.
  dR = kor.KorRechts(k) - rechts;
  dH = kor.KorHoch(k) - hoch;

  PunktVorhandenDaten daten;
  daten.Pnr = BibTextAusWert(nummer);
  daten.Slot = k;
  daten.RechtsAlt = kor.KorRechts(k);
  daten.HochAlt = kor.KorHoch(k);
  daten.HoeheAlt = kor.KorHoehe(k);
  daten.SymbolAlt = kor.KorSymbol(k);
  daten.RechtsNeu = rechts;
  daten.HochNeu = hoch;
  daten.HoeheNeu = hoehe;
  daten.SymbolNeu = symbol;
  daten.dR = dR;
  daten.dH = dH;

  std::string antwort;
  do {
    antwort = PunktVorhandenFragen(daten);
  } while (antwort == "RÜC");

  const bool neueHoehe = HatWert(hoehe);
  // The new height handed over: a number, or a text that is a number as a
  // whole.
  const double hNeu = !neueHoehe        ? 0.0
                      : hoehe.istZahl() ? hoehe.zahl()
                                        : BibZahlAusText(hoehe.text()).value_or(0.0);

  if (antwort == "ALÖ") {
    kor.KorRechts(k) = rechts;
    kor.KorHoch(k) = hoch;
    kor.KorHoehe(k) = hNeu;
    kor.KorSymbol(k) = symbol;
    rueckgabe = nummer;
    return kPunktUeberschrieben;
  }
  if (antwort == "MIT") {
    const double hAlt = kor.KorHoehe(k);
    // Old and new weigh the same, however many values the old one already combines: 10.0 with 10.4
    // gives 10.2, then 10.8 gives 10.5.
    kor.KorRechts(k) = (kor.KorRechts(k) + rechts) / 2.0;
    kor.KorHoch(k) = (kor.KorHoch(k) + hoch) / 2.0;
    // 0.0 means no height, so it must stay out of the mean; otherwise 50.0 would drop to 25.0.
    if (hAlt != 0.0) {
      if (neueHoehe && hNeu != 0.0) kor.KorHoehe(k) = (hAlt + hNeu) / 2.0;
    } else if (neueHoehe) {
      kor.KorHoehe(k) = hNeu;
    }
    if (kor.KorSymbol(k).empty()) kor.KorSymbol(k) = symbol;
    rechts = kor.KorRechts(k);
    hoch = kor.KorHoch(k);
    hoehe = Wert(kor.KorHoehe(k));
    rueckgabe = nummer;
    return kPunktGemittelt;
  }
  if (antwort == "ANN" || antwort == "NNN") {
    std::string neu = BibTrimAlles(Dialog().DialogWert);
    // The new point needs a free slot, and a number it can be found by and
    // that its records can carry.
    if (neu.empty() || !KorNummerPruefen(Wert(neu)).empty() || kor.KorAnzahl() >= kKorMaxPunkte)
      return kPunktAbbruch;
    if (antwort == "ANN") {
      kor.KorPnrSetzen(k, neu);
      // Read before sorting, because afterwards slot k may hold another point.
      rechts = kor.KorRechts(k);
      hoch = kor.KorHoch(k);
      KorSortieren();
      rueckgabe = Wert(neu);
      return kPunktAltUmnummeriert;
    }
    // The old number must be saved before the next line overwrites it.
    rueckgabe = nummer;
    nummer = Wert(neu);
    return kPunktNeuUmnummeriert;
  }
  if (antwort == "NLÖ") {
    rueckgabe = Wert(kor.KorPnr(k));
    rechts = kor.KorRechts(k);
    hoch = kor.KorHoch(k);
    return kPunktNeuVerworfen;
  }
  return kPunktAbbruch;  // "ABB" and any answer the dialog does not know
}

void EinzelKoreinDienstSetzen(EinzelKoreinDienst dienst) { S().einzelKorein = std::move(dienst); }

int FormEinzelKorein(Wert& nummer) {
  // The -1 also ends the loop in KorFind, which otherwise looks the number up again.
  if (!S().einzelKorein) return -1;
  return S().einzelKorein(nummer);
}

void StatusKordanzDienstSetzen(StatusKordanzDienst dienst) { S().status = std::move(dienst); }

void StatusKordanzSetzen(const std::string& text) {
  // Kept before the call, so a panel that reads StatusKordanzText() already gets the new text.
  S().statusText = text;
  if (S().status) S().status(text);
}

const std::string& StatusKordanzText() { return S().statusText; }

void DialogPunktanzahlAnzeigen(const std::string& zusatz) {
  StatusKordanzSetzen(" " + std::to_string(Kor().KorAnzahl()) + " Punkte" + zusatz);
}

void GrafikAusschnittDienstSetzen(GrafikAusschnittDienst dienst) { S().grafik = std::move(dienst); }

void GrafikAusschnittBerechnen() {
  if (S().grafik) S().grafik();
}

void CondorMenueDienstSetzen(CondorMenueDienst dienst) { S().condor = std::move(dienst); }

void CondorMenueZeigen(bool sichtbar) {
  if (S().condor) S().condor(sichtbar);
}

// Dialog() and the stored points are not touched.
void DienstZuruecksetzen() { S() = Seams{}; }
