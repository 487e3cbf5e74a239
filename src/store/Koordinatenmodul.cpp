#include "store/Koordinatenmodul.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <new>
#include <stdexcept>

#include "store/Bibliotheksmodul.h"
#include "store/Dienste.h"
#include "store/Meldung.h"
#include "store/Utilitiesmodul.h"

namespace {

bool HatWert(const Wert& w) { return !(w.istLeer() || w.istNull()); }

// The height a point is stored with: a number itself, a text read as a
// whole (the windows hand over what their boxes took as a number); empty,
// null or a text that is no number stores no height (0).
double Hoehenzahl(const Wert& hoehe) {
  if (hoehe.istZahl()) return hoehe.zahl();
  if (hoehe.istText()) return BibZahlAusText(hoehe.text()).value_or(0.0);
  return 0.0;
}

double Strecke(double r1, double h1, double r2, double h2) {
  const double dr = r2 - r1, dh = h2 - h1;
  return std::sqrt(dr * dr + dh * dh);
}

template <class T>
void Mindestens(std::vector<T>& v, int n) {
  if (static_cast<int>(v.size()) < n) v.resize(static_cast<std::size_t>(n));
}

}  // namespace

// ---------------------------------------------------------------------------
// Look-up

int KorIndex(const Wert& nummer) { return Kor().SlotZuSchluessel(BibTrimAlles(nummer)); }

int KorFind(Wert& nummer) {
  try {
    for (;;) {
      int k = KorIndex(nummer);
      if (k >= 0) return k;
      if (FormEinzelKorein(nummer) < 0) return -1;
    }
  } catch (const std::exception& e) {
    // The run-time error report: "Fehler", the error number with its sign
    // position, where it was trapped, its source, CR, its description.
    long nummer = 5;
    if (dynamic_cast<const std::out_of_range*>(&e)) {
      nummer = 9;
    } else if (dynamic_cast<const std::bad_alloc*>(&e)) {
      nummer = 7;
    } else if (dynamic_cast<const std::overflow_error*>(&e)) {
      nummer = 6;
    } else if (dynamic_cast<const std::filesystem::filesystem_error*>(&e)) {
      nummer = 75;
    }
    Meldung("Fehler  " + std::to_string(nummer) +
                " in Koordinatenmodul.KorFind wurde ausgelöst durch Quorvane\r" +
                std::string(e.what()),
            MeldungsKnoepfe::OK, MeldungsSymbol::Keins, "Quorvane Fehlermeldung");
    return -1;
  }
}

// ---------------------------------------------------------------------------
// Storing

int KorSpeichern(Wert& nummer, double rechts, double hoch, Wert& hoehe, const std::string& symbol,
                 double& dR, double& dH, Wert& nummerAus, double& rechtsAus, double& hochAus,
                 const Punktattribute& attribute) {
  Koordinatenspeicher& kor = Kor();
  nummerAus = nummer;
  rechtsAus = rechts;
  hochAus = hoch;

  const bool voll = kor.KorAnzahl() >= kKorMaxPunkte;
  // A full store can take no new point: refuse before anything changes when
  // the number is free (the point would be added).
  if (voll && KorIndex(nummer) < 0) return kPunktAbbruch;

  kor.KoordinatenGeaendert = true;
  if (!HatWert(nummer)) return kPunktAbbruch;
  if (nummer.istZahl() && nummer.zahl() == 0.0) return kPunktAbbruch;
  if (BibTrimAlles(nummer).empty()) return kPunktAbbruch;
  if (!KorNummerPruefen(nummer).empty()) return kPunktAbbruch;

  Wert rueckgabe;
  const int ergebnis = DialogPunktVorhandenBehandeln(nummerAus, rechtsAus, hochAus, hoehe, symbol,
                                                     dR, dH, rueckgabe);

  switch (ergebnis) {
    case kPunktUeberschrieben:
      nummerAus = rueckgabe;
      return ergebnis;
    case kPunktFrei:
    case kPunktAltUmnummeriert:
    case kPunktNeuUmnummeriert:
      break;
    default:  // -1, 2, 11
      return ergebnis;
  }

  // The point is added: for 0 the number as passed in (untrimmed), for 3 the
  // number passed in, for 13 the new number.
  std::string pnr = BibTextAusWert(nummerAus);
  double r = rechtsAus, h = hochAus;
  if (ergebnis == kPunktAltUmnummeriert) {
    nummerAus = rueckgabe;
    r = rechts;
    h = hoch;
  } else {
    nummer = nummerAus;
    nummerAus = rueckgabe;
  }
  const double z = Hoehenzahl(hoehe);

  // The store knows whether it is sorted: then the point goes straight to
  // its place, else it is appended and the store sorted once.
  int slot;
  if (kor.Sortiert()) {
    slot = kor.SortierteEinfuegestelle(pnr);
    if (!kor.SlotOeffnen(slot)) return kPunktAbbruch;  // full: checked above
    kor.SlotSchreiben(slot, std::move(pnr), r, h, z, symbol, attribute);
  } else {
    if (kor.PunktAnhaengen(std::move(pnr), r, h, z, symbol, attribute) < 0) return kPunktAbbruch;
  }
  if (kor.KorAnzahl() == 1) GrafikAusschnittBerechnen();
  KorAnzahlAnzeigen();
  KorSortieren();
  return ergebnis;
}

int KorSpeichern(Wert& nummer, double rechts, double hoch, Wert& hoehe, const std::string& symbol,
                 KorSpeichernAusgabe& aus, const Punktattribute& attribute) {
  aus.Ergebnis = KorSpeichern(nummer, rechts, hoch, hoehe, symbol, aus.dR, aus.dH, aus.NummerAus,
                              aus.RechtsAus, aus.HochAus, attribute);
  aus.Nummer.clear();
  aus.Rechts = aus.Hoch = aus.Hoehe = 0.0;
  aus.Symbol.clear();
  if (aus.Ergebnis < 0) return aus.Ergebnis;
  // The number the point went under ("NNN" wrote the typed one back), and
  // what the store holds for it now, read from the store itself through the
  // number index (as KorIndex finds it, without working out the slots an
  // insertion moved).
  aus.Nummer = BibTrimAlles(nummer);
  Kor().PunktZuSchluessel(aus.Nummer, aus.Rechts, aus.Hoch, aus.Hoehe, aus.Symbol);
  return aus.Ergebnis;
}

std::string KorNummerPruefen(const Wert& nummer) {
  if (BibTrimAlles(nummer).find_first_of(" \t") != std::string::npos)
    return kNummerLeerzeichenText;
  return "";
}

// ---------------------------------------------------------------------------
// Deleting, inserting, sorting

int KorLoeschen(int k) {
  Koordinatenspeicher& kor = Kor();
  if (kor.KorAnzahl() == 0 || k < 0 || k > kor.KorAnzahl() - 1) return -1;
  kor.KoordinatenGeaendert = true;
  kor.SlotsEntfernen(k, k);
  KorAnzahlAnzeigen();
  return 0;
}

void KorBereichLoeschen(int a, int b) {
  Koordinatenspeicher& kor = Kor();
  const int n = kor.KorAnzahl();
  if (n == 0 || a > n - 1 || b > n - 1 || a < 0) return;
  kor.KoordinatenGeaendert = true;
  if (a > b) return;
  kor.SlotsEntfernen(a, b);
  KorAnzahlAnzeigen();
}

int KorEinfuegen(int k, const Wert& nummer, double rechts, double hoch, const Wert& hoehe,
                 const std::string& symbol, const Punktattribute& attribute) {
  Koordinatenspeicher& kor = Kor();
  const int n = kor.KorAnzahl();
  if (n == 0 || k < 0 || k > n || n >= kKorMaxPunkte) return -1;
  kor.KoordinatenGeaendert = true;
  // Every point keeps its attribute record, whatever the file type: the
  // records move with their points, the new slot takes the one given.
  if (!kor.SlotOeffnen(k)) return -1;
  kor.SlotSchreiben(k, BibTextAusWert(nummer), rechts, hoch,
                    Hoehenzahl(hoehe), symbol, attribute);
  KorAnzahlAnzeigen();
  return 0;
}

void KorSortieren() { Kor().Sortieren(); }

void KorAnzahlAnzeigen() {
  StatusKordanzSetzen(" " + std::to_string(Kor().KorAnzahl()) + " Punkte");
}

void EDBSAttributeNeupunkt(std::span<const Punktattribute> quellen, int n, const Wert& symbolcode,
                           Punktattribute& satz) {
  const double v = BibZahlAusWert(symbolcode);
  if (!(v >= 0.0 && v < 10.0)) satz.Punktart = 0;
  satz.Punktstatus = 0;
  satz.Aktualitaet = 1;
  satz.Vermarkungsart = 0;
  satz.BemerkungVermarkung = 0.0;
  n = std::clamp(n, 0, static_cast<int>(quellen.size()));
  if (n == 0) {
    satz.Lagestatus = "120";
    satz.Lagegenauigkeit = "4";
  } else {
    satz.Lagestatus = quellen[0].Lagestatus;
    std::string groesste = "0";
    for (int i = 0; i < n; ++i) {
      const std::string& g = quellen[static_cast<std::size_t>(i)].Lagegenauigkeit;
      if (g > groesste) groesste = g;
    }
    satz.Lagegenauigkeit = groesste;
  }
  satz.Entstehung.clear();
  satz.ArtHoehenbestimmung = 0;
}

// ---------------------------------------------------------------------------
// Store analyses

int KorDoppeltePruefen() {
  const Koordinatenspeicher& kor = Kor();
  int anzahl = 0;
  for (int k = 1; k < kor.KorAnzahl(); ++k) {
    if (kor.KorPnr(k) == kor.KorPnr(k - 1)) ++anzahl;
  }
  return anzahl;
}

void KorDoppelteListe(std::vector<double>& ds, std::vector<double>& dh, int& anzahl) {
  const Koordinatenspeicher& kor = Kor();
  const int n = kor.KorAnzahl();
  Mindestens(ds, std::max(n, 1));
  Mindestens(dh, std::max(n, 1));
  ds[0] = -1.0;
  dh[0] = -1.0;
  for (int k = 1; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (kor.KorPnr(k) != kor.KorPnr(k - 1)) {
      ds[i] = -1.0;
      dh[i] = -1.0;
      continue;
    }
    ds[i] = Strecke(kor.KorRechts(k - 1), kor.KorHoch(k - 1), kor.KorRechts(k), kor.KorHoch(k));
    dh[i] = kor.KorHoehe(k) - kor.KorHoehe(k - 1);
    // The first point of a group still carries the single-point mark.
    if (ds[i - 1] < 0) {
      ds[i - 1] = 0.0;
      dh[i - 1] = 0.0;
    }
  }
  anzahl = 0;
  for (int k = 1; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (ds[i] >= 0 || dh[i] >= 0) ++anzahl;
  }
}

int KorDoppelteSammeln(int erster, int& letzter, std::vector<int>& indizes, int maximum) {
  const Koordinatenspeicher& kor = Kor();
  int n = 0;
  if (erster < 0) return 0;
  for (int k = erster; k < kor.KorAnzahl(); ++k) {
    if (kor.KorPnr(k) != kor.KorPnr(erster)) break;
    if (n >= maximum - 1) return -1;
    Mindestens(indizes, n + 1);
    indizes[static_cast<std::size_t>(n)] = k;
    ++n;
    letzter = k;
  }
  return n;
}

int KorQuasiGruppe(int i, std::vector<int>& marken, std::vector<std::string>& nummern,
                   std::vector<double>& rechts, std::vector<double>& hoch,
                   std::vector<double>& hoehen, std::vector<std::string>& symbole,
                   std::vector<int>& slots, int& anzahl, double toleranz) {
  const Koordinatenspeicher& kor = Kor();
  Mindestens(marken, kor.KorAnzahl());
  if (i < 0 || i >= kor.KorAnzahl() || marken[static_cast<std::size_t>(i)] != 0) {
    anzahl = 0;
    return -1;
  }
  int n = 0;
  for (int k = i; k < kor.KorAnzahl(); ++k) {
    if (KorAbstandInnerhalb(kor.KorRechts(i), kor.KorHoch(i), kor.KorRechts(k), kor.KorHoch(k),
                            toleranz) != 1) {
      continue;
    }
    for (auto* v : {&rechts, &hoch, &hoehen}) Mindestens(*v, n + 1);
    Mindestens(nummern, n + 1);
    Mindestens(symbole, n + 1);
    Mindestens(slots, n + 1);
    const auto j = static_cast<std::size_t>(n);
    nummern[j] = kor.KorPnr(k);
    rechts[j] = kor.KorRechts(k);
    hoch[j] = kor.KorHoch(k);
    hoehen[j] = kor.KorHoehe(k);
    symbole[j] = kor.KorSymbol(k);
    slots[j] = k;
    marken[static_cast<std::size_t>(k)] = 1;
    ++n;
  }
  anzahl = n;
  return 0;
}

int KorAbstandInnerhalb(double rechts1, double hoch1, double rechts2, double hoch2,
                        double toleranz) {
  return Strecke(rechts1, hoch1, rechts2, hoch2) <= toleranz ? 1 : 0;
}

void KorBelegungBereiche(std::vector<Wert>& von, std::vector<Wert>& bis, int& anzahl, Wert& start,
                         Wert& ende, double wert, bool letzte) {
  // Writes the open range; after the last slot also when none was opened
  // (a store without a numeric number gives one entry with empty from and
  // to, like the empty store).
  auto schreiben = [&]() {
    Mindestens(von, anzahl + 1);
    Mindestens(bis, anzahl + 1);
    const auto i = static_cast<std::size_t>(anzahl);
    von[i] = start;
    bis[i] = ende.zahl() > start.zahl() ? ende : Wert();
    ++anzahl;
  };
  if (letzte) {
    schreiben();
    start = Wert();
    ende = Wert();
    return;
  }
  if (start.istLeer()) {
    start = Wert(wert);
    ende = Wert(wert);
  } else if (wert > ende.zahl() + 1.0) {
    schreiben();
    start = Wert(wert);
    ende = Wert(wert);
  } else {
    ende = Wert(wert);
  }
}

void KorBelegung(std::vector<Wert>& von, std::vector<Wert>& bis, int& anzahl) {
  const Koordinatenspeicher& kor = Kor();
  anzahl = 0;
  if (kor.KorAnzahl() == 0) {
    Mindestens(von, 1);
    Mindestens(bis, 1);
    von[0] = Wert();
    bis[0] = Wert();
    anzahl = 1;
    return;
  }
  Wert start, ende;
  double vorher = 0.0;
  for (int k = 0; k < kor.KorAnzahl(); ++k) {
    const double v = BibWertAusText(kor.KorPnr(k));
    // Numbers without a numeric value (texts, "0") belong to no range.
    if (v == 0.0 || v == vorher) continue;
    vorher = v;
    KorBelegungBereiche(von, bis, anzahl, start, ende, v, false);
  }
  KorBelegungBereiche(von, bis, anzahl, start, ende, 0.0, true);
}

void KorAusdehnung(double& minRechts, double& minHoch, double& maxRechts, double& maxHoch) {
  const Koordinatenspeicher& kor = Kor();
  minRechts = minHoch = 999999999.999;
  maxRechts = maxHoch = -99999999.999;
  for (int k = 0; k < kor.KorAnzahl(); ++k) {
    minRechts = std::min(minRechts, kor.KorRechts(k));
    maxRechts = std::max(maxRechts, kor.KorRechts(k));
    minHoch = std::min(minHoch, kor.KorHoch(k));
    maxHoch = std::max(maxHoch, kor.KorHoch(k));
  }
}

int KorNaechsterImBereich(const Wert& von, const Wert& bis, int start) {
  const Koordinatenspeicher& kor = Kor();
  if (kor.KorAnzahl() == 0 || start >= kor.KorAnzahl() - 1) return -3;
  // Every slot after start is looked at: the store puts the numbers without
  // a numeric value (P1, P2) after all others, so slots of the range can
  // follow a number above it.
  for (int k = std::max(start + 1, 0); k < kor.KorAnzahl(); ++k) {
    const Wert pnr(kor.KorPnr(k));
    if (UtilNummernVergleich(pnr, von) >= 0 && UtilNummernVergleich(pnr, bis) <= 0) return k;
  }
  return -1;
}

int KorTauschenVerschieben(double dR, double dH, double dZ, int negR, int negH, int negZ,
                           int reihenfolge) {
  Koordinatenspeicher& kor = Kor();
  kor.KoordinatenGeaendert = true;
  const int n = kor.KorAnzahl();
  if (reihenfolge < 0 || reihenfolge > 3) return n;
  for (int k = 0; k < n; ++k) {
    double r = (negR == 1 ? -kor.KorRechts(k) : kor.KorRechts(k)) + dR;
    double h = (negH == 1 ? -kor.KorHoch(k) : kor.KorHoch(k)) + dH;
    // A point without height keeps "no height".
    const double alt = kor.KorHoehe(k);
    double z = alt == 0.0 ? 0.0 : (negZ == 1 ? -alt : alt) + dZ;
    switch (reihenfolge) {
      case 1:
        std::swap(r, h);
        break;
      case 2:
        std::swap(h, z);
        break;
      case 3:
        std::swap(r, z);
        break;
      default:
        break;
    }
    kor.KorRechts(k) = r;
    kor.KorHoch(k) = h;
    kor.KorHoehe(k) = z;
  }
  return n;
}

// ---------------------------------------------------------------------------
// Point lists

namespace korliste_detail {
std::string NummerText(const Wert& w) { return BibTextAusWert(w); }

bool WertVor(const Wert& a, const Wert& b) {
  const bool ta = a.istText(), tb = b.istText();
  if (ta != tb) return tb;  // numbers before texts
  if (ta) return a.text() < b.text();
  return a.zahl() < b.zahl();
}
}  // namespace korliste_detail

int KorMittelwert(const std::vector<double>& rechts, const std::vector<double>& hoch, int n,
                  double& mittelRechts, double& mittelHoch) {
  n = std::min({n, static_cast<int>(rechts.size()), static_cast<int>(hoch.size())});
  if (n <= 0) return -1;
  double sr = 0.0, sh = 0.0;
  for (int i = 0; i < n; ++i) {
    sr += rechts[static_cast<std::size_t>(i)];
    sh += hoch[static_cast<std::size_t>(i)];
  }
  mittelRechts = sr / n;
  mittelHoch = sh / n;
  return 0;
}

int KorMittelOhneNull(const std::vector<double>& liste, int n, Wert& mittel) {
  n = std::min(n, static_cast<int>(liste.size()));
  if (n <= 0) return -1;
  double summe = 0.0;
  int anzahl = 0;
  for (int i = 0; i < n; ++i) {
    const double v = liste[static_cast<std::size_t>(i)];
    if (v != 0.0) {
      summe += v;
      ++anzahl;
    }
  }
  mittel = anzahl > 0 ? Wert(summe / anzahl) : Wert();
  return 0;
}

void KorLagePaareSuchen(double rechts, double hoch, const std::vector<double>& rechtsListe,
                        const std::vector<double>& hochListe, int n, std::vector<int>& indizes,
                        int& anzahl, double toleranz) {
  anzahl = 0;
  n = std::min({n, static_cast<int>(rechtsListe.size()), static_cast<int>(hochListe.size())});
  for (int i = 0; i < n; ++i) {
    if (Strecke(rechts, hoch, rechtsListe[static_cast<std::size_t>(i)],
                hochListe[static_cast<std::size_t>(i)]) < toleranz) {
      Mindestens(indizes, anzahl + 1);
      indizes[static_cast<std::size_t>(anzahl++)] = i;
    }
  }
}
