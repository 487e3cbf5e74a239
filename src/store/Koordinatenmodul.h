#pragma once
// The point store's operations (QxKoordinatenmodul): look-up, storing with
// the treatment of an existing number, deleting, inserting, sorting, the
// point count in the status bar, the attributes of new points; the analyses
// of the whole store and the operations on point lists that windows keep in
// arrays of their own.
//
// The store itself (columns, count, flags) is Kor() in store/Zustand.h.
// Coordinates are metres (Rechtswert = easting, Hochwert = northing, RW
// before HW); a height of exactly 0.0 means "no height".
#include <algorithm>
#include <numeric>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "store/Wert.h"
#include "store/Zustand.h"

// Results of KorSpeichern (PunktVorhandenErgebnis).
inline constexpr int kPunktFrei = 0;              // number was free; point added
inline constexpr int kPunktAbbruch = -1;          // "ABB", empty/zero number, store full
inline constexpr int kPunktUeberschrieben = 1;    // "ALÖ"
inline constexpr int kPunktGemittelt = 2;         // "MIT"
inline constexpr int kPunktAltUmnummeriert = 3;   // "ANN"
inline constexpr int kPunktNeuVerworfen = 11;     // "NLÖ"
inline constexpr int kPunktNeuUmnummeriert = 13;  // "NNN"

// ---------------------------------------------------------------------------
// Look-up

// Slot 0 ... KorAnzahl - 1 of the number, or -1. The number and the stored
// numbers are compared trimmed (blanks and tabs), character for character,
// case-sensitive; a numeric value is compared through its text form (12
// finds "12"). The lowest slot of equal numbers wins. No side effects.
int KorIndex(const Wert& nummer);

// Like KorIndex, but a missing number opens the single-point input
// (FormEinzelKorein, which may change `nummer`) and is searched again, until
// it exists (its slot) or the user gives up (-1). An unexpected failure is
// reported in a message box ("Koordinatenmodul.KorFind") and gives -1.
int KorFind(Wert& nummer);

// ---------------------------------------------------------------------------
// Storing

// The one way to store a point.
//   nummer    in/out: the number; after "NNN" it holds the new number.
//   rechts, hoch: the new point's coordinates (metres).
//   hoehe     in/out: the height (null or empty: no height); after "MIT" the
//             resulting height of the averaged point.
//   symbol:   symbol code.
//   dR, dH    out: old minus new coordinates when the number existed.
//   nummerAus out: the number the caller writes into its Protokoll (after
//             "ANN" the existing point's new number, after "NNN" the number
//             passed in).
//   rechtsAus, hochAus out: the coordinates of the point the number now
//             stands for (averaged after "MIT", the existing point's after
//             "ANN" and "NLÖ", else the new ones).
//   attribute: attribute record of the new point.
// Result (PunktVorhandenErgebnis): 0 number free, point added; -1 cancelled,
// or the number empty (also all blanks), the numeric value 0 or refused by
// KorNummerPruefen, or the store full for a point that would be added
// (nothing stored); 1 old point
// overwritten; 2 averaged; 3 old point renumbered and new point added; 11
// new point discarded; 13 new point added under a new number.
// KoordinatenGeaendert becomes true on every call except the refusal of a
// full store. An added point goes to its sorted place (the store is sorted
// once first when an earlier operation left it unsorted); the first point of
// an empty store fits the graphics window; the status panel shows the count.
int KorSpeichern(Wert& nummer, double rechts, double hoch, Wert& hoehe, const std::string& symbol,
                 double& dR, double& dH, Wert& nummerAus, double& rechtsAus, double& hochAus,
                 const Punktattribute& attribute);

// The outputs of KorSpeichern in one record, with what the store did and
// holds now: the store result every window records and prints from.
struct KorSpeichernAusgabe {
  // The five outputs above, as DruckDoppelberechnung takes them.
  double dR = 0.0, dH = 0.0;
  Wert NummerAus;
  double RechtsAus = 0.0, HochAus = 0.0;

  // The PunktVorhandenErgebnis (kPunktFrei, kPunktAbbruch, ...).
  int Ergebnis = kPunktAbbruch;
  // The number the computed point stands under now, trimmed: the number
  // passed in, after "NNN" the number typed in "Punkt vorhanden"; after
  // "NLÖ" the existing point's (the same number). Empty when nothing was
  // stored (cancelled or refused).
  std::string Nummer;
  // What the store holds under Nummer after the call (metres; height 0.0 =
  // none): the computed point after a free number, "ALÖ", "ANN" and "NNN";
  // the mean after "MIT"; the existing point after "NLÖ". Zero when nothing
  // was stored.
  double Rechts = 0.0, Hoch = 0.0, Hoehe = 0.0;
  std::string Symbol;

  // Whether the store took the decision (every result but a cancel): the
  // window then prints and records its point under Nummer.
  bool Gespeichert() const { return Ergebnis >= 0; }
  // Whether the number already stood for a point ("Punkt vorhanden" was
  // asked): the doubled-computation lines follow the window's own.
  bool Doppelt() const { return Ergebnis > 0; }
};
// KorSpeichern with its outputs in a record; fills the store result too.
int KorSpeichern(Wert& nummer, double rechts, double hoch, Wert& hoehe, const std::string& symbol,
                 KorSpeichernAusgabe& aus, const Punktattribute& attribute = Punktattribute{});

// The one check of a point number typed anywhere (a grid cell, the
// single-point editor, "Punkt vorhanden", renumbering): a number with a
// blank or tab inside (after trimming both ends) cannot be carried by a
// batch record or a coordinate file, which split their lines at blanks and
// tabs. The message for such a number (kNummerLeerzeichenText), else "".
inline constexpr const char* kNummerLeerzeichenText =
    "Punktnummern und Symbolcodes dürfen keine Leerzeichen enthalten.";
std::string KorNummerPruefen(const Wert& nummer);

// ---------------------------------------------------------------------------
// Deleting, inserting, sorting

// Deletes slot k; the following slots move down. 0, or -1 (nothing changed)
// for an empty store or k outside 0 ... KorAnzahl - 1.
int KorLoeschen(int k);

// Deletes slots a ... b inclusive. Nothing for an empty store or a or b
// beyond the last slot (or a < 0); with a > b only KoordinatenGeaendert is
// set.
void KorBereichLoeschen(int a, int b);

// Inserts a point before slot k (k = KorAnzahl appends); no sorting. The
// new slot takes the attribute record given and every other record moves
// with its point, in every job type. Returns 0, or -1 with nothing
// changed for an empty store, k outside 0 ... KorAnzahl, or a full store.
int KorEinfuegen(int k, const Wert& nummer, double rechts, double hoch, const Wert& hoehe,
                 const std::string& symbol, const Punktattribute& attribute);

// Orders slots 0 ... KorAnzahl - 1 by KorNummerVor (store/Zustand.h):
// numbers with a numeric value other than 0 ascend by value, equal values by
// their text, then every other number by character code. Numbers are read
// from a copy: a stored "1,5" stays "1,5". Never touches KoordinatenGeaendert.
void KorSortieren();

// The status panel "StatusKordanz" shows " " + count + " Punkte".
void KorAnzahlAnzeigen();

// The attribute record of a newly computed point from the records of the n
// points it was constructed from: Punktart := 0 unless the numeric value of
// the symbol code lies in 0 <= v < 10 (then it keeps the caller's value);
// Punktstatus 0, Aktualitaet 1, Vermarkungsart 0, BemerkungVermarkung 0.0;
// n = 0: Lagestatus "120", Lagegenauigkeit "4"; else Lagestatus of the first
// source and Lagegenauigkeit the greatest (text order) of "0" and the
// sources'; Entstehung empty; ArtHoehenbestimmung 0. n is limited to the
// records given.
void EDBSAttributeNeupunkt(std::span<const Punktattribute> quellen, int n, const Wert& symbolcode,
                           Punktattribute& satz);

// ---------------------------------------------------------------------------
// Store analyses

// Number of slots k = 1 ... KorAnzahl - 1 whose number equals (untrimmed)
// that of slot k - 1.
int KorDoppeltePruefen();

// Double numbers of the sorted store: per slot k, ds(k) the horizontal
// distance and dh(k) the height difference (slot k minus slot k - 1) to the
// previous slot when both carry the same number (untrimmed); -1.0 in both
// for a number that occurs once; the first point of a group gets 0.0 in both
// (recognised by the single-point mark ds(k - 1) < 0, so a real negative
// height difference inside a group is kept). anzahl := the number of slots
// 1 ... KorAnzahl - 1 with ds >= 0 or dh >= 0. The lists are enlarged to
// KorAnzahl when shorter.
void KorDoppelteListe(std::vector<double>& ds, std::vector<double>& dh, int& anzahl);

// Collects the group of equal numbers (untrimmed) that starts at slot
// `erster` into `indizes` (enlarged when needed); letzter := its last slot.
// Returns the group's size, or -1 when it has more than maximum - 1 points.
int KorDoppelteSammeln(int erster, int& letzter, std::vector<int>& indizes, int maximum);

// The quasi-identical points around slot i: every slot k >= i within the
// tolerance (metres, distance <= tolerance) of slot i, slot i first; their
// values go into the lists, their slots into `slots`, and each is marked
// (marken(k) := 1). Returns 0, or -1 with anzahl := 0 when slot i is marked
// already. The lists are enlarged when needed; `marken` must cover the
// store.
int KorQuasiGruppe(int i, std::vector<int>& marken, std::vector<std::string>& nummern,
                   std::vector<double>& rechts, std::vector<double>& hoch,
                   std::vector<double>& hoehen, std::vector<std::string>& symbole,
                   std::vector<int>& slots, int& anzahl, double toleranz);

// 1 when the horizontal distance of the two points is at most the tolerance
// (metres), else 0.
int KorAbstandInnerhalb(double rechts1, double hoch1, double rechts2, double hoch2,
                        double toleranz);

// The ranges of used point numbers ("Belegung"), from the numeric values of
// the numbers (read from copies) in slot order: from(i) and to(i) numbers,
// to(i) empty for a single number. Numbers whose value is 0 (texts, "0")
// belong to no range. An empty store, or one whose numbers all have the value
// 0, gives one entry with empty from and to (count 1). The lists are enlarged when needed.
void KorBelegung(std::vector<Wert>& von, std::vector<Wert>& bis, int& anzahl);

// One step of KorBelegung. With `letzte` false: value v joins the open range
// (start, ende) when v <= ende + 1, else the open range is written to
// von/bis and v opens a new one (start empty: v opens the first range). With
// `letzte` true: the open range is written (v is ignored); with no range
// open, an entry with empty from and to.
void KorBelegungBereiche(std::vector<Wert>& von, std::vector<Wert>& bis, int& anzahl, Wert& start,
                         Wert& ende, double wert, bool letzte);

// Extent of all points (metres): start values min 999999999.999, max
// -99999999.999 (an empty store keeps them, minimum above maximum).
void KorAusdehnung(double& minRechts, double& minHoch, double& maxRechts, double& maxHoch);

// The next slot after `start` whose number lies in von ... bis (inclusive,
// compared by UtilNummernVergleich: 100a and P1 have their place in a range);
// -1 when none follows; -3 for an empty store or start >= KorAnzahl-1.
int KorNaechsterImBereich(const Wert& von, const Wert& bis, int start);

// Swaps, negates and shifts the coordinates of every point: r, h, z := the
// Rechtswert, Hochwert, height, each negated when its flag is 1, then shifted
// by dR, dH, dZ; a point without height (0.0) keeps z = 0.0. Order 0 stores
// (r, h, z), 1 (h, r, z), 2 (Rechts r, Hoch z, height h), 3 (Rechts z, Hoch h,
// height r), any other nothing. Sets KoordinatenGeaendert; returns KorAnzahl.
int KorTauschenVerschieben(double dR, double dH, double dZ, int negR, int negH, int negZ,
                           int reihenfolge);

// ---------------------------------------------------------------------------
// Point lists in caller arrays (parallel std::vector columns, count held by
// the caller; entries at and beyond the count are never read).

// Deletes entry `index` from every column given: the following entries move
// down one place, anzahl := anzahl - 1. Nothing for anzahl 0 or an index
// outside 0 ... anzahl - 1. (The Mittelungsliste passes its seven columns
// and its attribute records.)
template <class... Spalten>
void KorListeEintragLoeschen(int& anzahl, int index, Spalten&... spalten) {
  if (anzahl <= 0 || index < 0 || index > anzahl - 1) return;
  auto eine = [&](auto& s) {
    std::rotate(s.begin() + index, s.begin() + index + 1, s.begin() + anzahl);
  };
  (eine(spalten), ...);
  --anzahl;
}

// Deletes entries erster ... letzter from every column given; anzahl falls
// by their number. Nothing for anzahl 0, erster > letzter, either bound
// beyond the last entry, or erster < 0.
template <class... Spalten>
void KorListeBereichLoeschen(int& anzahl, int erster, int letzter, Spalten&... spalten) {
  if (anzahl <= 0 || erster < 0 || erster > anzahl - 1 || letzter > anzahl - 1 ||
      erster > letzter) {
    return;
  }
  auto eine = [&](auto& s) {
    std::rotate(s.begin() + erster, s.begin() + letzter + 1, s.begin() + anzahl);
  };
  (eine(spalten), ...);
  anzahl -= letzter - erster + 1;
}

namespace korliste_detail {
inline std::string NummerText(const std::string& t) { return t; }
std::string NummerText(const Wert& w);
// General-value order of the value lists: numbers (empty and null count as
// 0) before texts; numbers by value, texts by character code.
bool WertVor(const Wert& a, const Wert& b);
inline bool WertVor(const std::string& a, const std::string& b) { return a < b; }
inline bool WertVor(double a, double b) { return a < b; }

template <class... Spalten>
void NachReihenfolge(const std::vector<int>& reihenfolge, Spalten&... spalten) {
  auto eine = [&](auto& s) {
    using T = typename std::decay_t<decltype(s)>::value_type;
    std::vector<T> neu;
    neu.reserve(reihenfolge.size());
    for (int i : reihenfolge) neu.push_back(std::move(s[static_cast<std::size_t>(i)]));
    std::move(neu.begin(), neu.end(), s.begin());
  };
  (eine(spalten), ...);
}
}  // namespace korliste_detail

// Sorts entries 0 ... anzahl - 1 of a point list (transformation window) by
// number in the order of KorSortieren; the other columns (Rechts, Hoch,
// height, symbol, attributes, ...) move with their numbers. The number
// column holds texts or general values.
template <class Nummer, class... Spalten>
void KorListeSortieren(std::vector<Nummer>& nummern, int anzahl, Spalten&... weitere) {
  if (anzahl <= 1) return;
  std::vector<std::string> texte;
  texte.reserve(static_cast<std::size_t>(anzahl));
  for (int i = 0; i < anzahl; ++i) {
    texte.push_back(korliste_detail::NummerText(nummern[static_cast<std::size_t>(i)]));
  }
  std::vector<int> r(static_cast<std::size_t>(anzahl));
  std::iota(r.begin(), r.end(), 0);
  std::stable_sort(r.begin(), r.end(), [&](int a, int b) {
    return KorNummerVor(texte[static_cast<std::size_t>(a)], texte[static_cast<std::size_t>(b)]);
  });
  korliste_detail::NachReihenfolge(r, nummern, weitere...);
}

// Sorts rows 0 ... anzahl - 1 by the list values as they are (texts by
// character code, so "10" before "9"; numbers by value; numbers before
// texts); the other columns move with them. KorWertelisteSortieren passes
// (numbers, values), KorPunktlisteSortieren (numbers, Rechts, Hoch, height,
// symbol).
template <class Nummer, class... Spalten>
void KorListeNachWertSortieren(int anzahl, std::vector<Nummer>& nummern, Spalten&... weitere) {
  if (anzahl <= 1) return;
  std::vector<int> r(static_cast<std::size_t>(anzahl));
  std::iota(r.begin(), r.end(), 0);
  std::stable_sort(r.begin(), r.end(), [&](int a, int b) {
    return korliste_detail::WertVor(nummern[static_cast<std::size_t>(a)],
                                    nummern[static_cast<std::size_t>(b)]);
  });
  korliste_detail::NachReihenfolge(r, nummern, weitere...);
}
template <class Nummer, class WerteSpalte>
void KorWertelisteSortieren(int anzahl, std::vector<Nummer>& nummern, WerteSpalte& werte) {
  KorListeNachWertSortieren(anzahl, nummern, werte);
}
template <class Nummer, class... Spalten>
void KorPunktlisteSortieren(int anzahl, std::vector<Nummer>& nummern, Spalten&... weitere) {
  KorListeNachWertSortieren(anzahl, nummern, weitere...);
}

// index := the first i in 0 ... n - 1 with liste(i) == wert, else -1.
template <class T>
void KorListeSuchen(const T& wert, const std::vector<T>& liste, int n, int& index) {
  index = -1;
  for (int i = 0; i < n && i < static_cast<int>(liste.size()); ++i) {
    if (liste[static_cast<std::size_t>(i)] == wert) {
      index = i;
      return;
    }
  }
}
// The first i in 0 ... n - 1 with liste(i) == wert, else -1.
template <class T>
int KorListeIndex(const std::vector<T>& liste, int n, const T& wert) {
  int i = -1;
  KorListeSuchen(wert, liste, n, i);
  return i;
}
// Every i from `start` to n - 1 with liste(i) == wert, ascending, into
// `indizes` (enlarged when needed); their count, or -1 when there is none;
// -2 as soon as `maximum` matches have been collected while entries remain to
// be examined.
template <class T>
int KorListeIndizesAb(const T& wert, const std::vector<T>& liste, int start, int n,
                      std::vector<int>& indizes, int maximum) {
  int anzahl = 0;
  n = std::min(n, static_cast<int>(liste.size()));
  for (int i = std::max(start, 0); i < n; ++i) {
    if (liste[static_cast<std::size_t>(i)] == wert) {
      if (static_cast<int>(indizes.size()) <= anzahl)
        indizes.resize(static_cast<std::size_t>(anzahl) + 1);
      indizes[static_cast<std::size_t>(anzahl++)] = i;
      if (anzahl >= maximum && i < n - 1) return -2;
    }
  }
  return anzahl == 0 ? -1 : anzahl;
}
// Every i in 0 ... n - 1 with liste(i) == wert; their count, or -1.
template <class T>
int KorListeAlleIndizes(const std::vector<T>& liste, int n, const T& wert,
                        std::vector<int>& indizes) {
  int anzahl = 0;
  for (int i = 0; i < n && i < static_cast<int>(liste.size()); ++i) {
    if (liste[static_cast<std::size_t>(i)] == wert) {
      if (static_cast<int>(indizes.size()) <= anzahl)
        indizes.resize(static_cast<std::size_t>(anzahl) + 1);
      indizes[static_cast<std::size_t>(anzahl++)] = i;
    }
  }
  return anzahl == 0 ? -1 : anzahl;
}
// 1 when two different positions of liste(0 ... n - 1) hold equal values.
template <class T>
int KorListeHatDoppelte(const std::vector<T>& liste, int n) {
  n = std::min(n, static_cast<int>(liste.size()));
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (liste[static_cast<std::size_t>(i)] == liste[static_cast<std::size_t>(j)]) return 1;
    }
  }
  return 0;
}

// Means of entries 0 ... n - 1 (metres): -1 for n <= 0 (outputs untouched),
// else 0.
int KorMittelwert(const std::vector<double>& rechts, const std::vector<double>& hoch, int n,
                  double& mittelRechts, double& mittelHoch);
// Mean of the non-zero entries among 0 ... n - 1 (0.0 counts as a missing
// height): -1 for n <= 0; else 0, and `mittel` empty when all are 0.
int KorMittelOhneNull(const std::vector<double>& liste, int n, Wert& mittel);
// Every i in 0 ... n - 1 whose point lies at a horizontal distance strictly
// less than the tolerance (metres) from (rechts, hoch) goes into `indizes`
// (enlarged when needed); anzahl := their number.
void KorLagePaareSuchen(double rechts, double hoch, const std::vector<double>& rechtsListe,
                        const std::vector<double>& hochListe, int n, std::vector<int>& indizes,
                        int& anzahl, double toleranz);
