#include "store/Zustand.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "store/Bibliotheksmodul.h"
#include "store/Koordinatenmodul.h"

namespace {

// Start and length of the number without blanks and tabs at both ends.
std::pair<std::size_t, std::size_t> TrimGrenzen(std::string_view t) {
  std::size_t a = t.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {0, 0};
  std::size_t e = t.find_last_not_of(" \t");
  return {a, e - a + 1};
}

std::uint64_t SchluesselHash(std::string_view schluessel) {
  return std::hash<std::string_view>{}(schluessel);
}

// The numeric value of a point number as BibWertAusText reads it from a
// copy. The usual number, blanks or tabs and then up to 15 digits not
// followed by another digit, a decimal point or comma, is read here directly
// (such a value is an exact integer, as the full conversion gives it); every
// other text goes through BibWertAusText.
double Nummernwert(const std::string& pnr) {
  std::size_t i = 0;
  const std::size_t n = pnr.size();
  while (i < n && (pnr[i] == ' ' || pnr[i] == '\t')) ++i;
  const std::size_t anfang = i;
  std::int64_t wert = 0;
  while (i < n && i - anfang < 16 && pnr[i] >= '0' && pnr[i] <= '9') {
    wert = wert * 10 + (pnr[i] - '0');
    ++i;
  }
  const std::size_t ziffern = i - anfang;
  if (ziffern == 0 || ziffern > 15 ||
      (i < n && (pnr[i] == '.' || pnr[i] == ',' || (pnr[i] >= '0' && pnr[i] <= '9')))) {
    return BibWertAusText(pnr);
  }
  return static_cast<double>(wert);
}

// Size of the number index: a power of two well above the capacity, so the
// table is never more than a third full.
constexpr std::size_t kIndexGroesse = Koordinatenspeicher::kIndexPlaetze;
constexpr std::size_t kIndexMaske = kIndexGroesse - 1;
static_assert((kIndexGroesse & kIndexMaske) == 0);
static_assert(kIndexGroesse >= 3 * static_cast<std::size_t>(kKorSlots));

// Numbers whose numeric value (read from a copy) is not 0 first, ascending
// by value, equal values by text; then all others by character code.
bool SchluesselVor(bool zahlA, double wertA, const std::string& textA, bool zahlB, double wertB,
                   const std::string& textB) {
  if (zahlA != zahlB) return zahlA;
  if (zahlA && wertA != wertB) return wertA < wertB;
  return textA < textB;
}

}  // namespace

bool KorNummerVor(const std::string& a, const std::string& b) {
  const double wa = BibWertAusText(a), wb = BibWertAusText(b);
  return SchluesselVor(wa != 0.0, wa, a, wb != 0.0, wb, b);
}

// ---------------------------------------------------------------------------

Koordinatenspeicher::Koordinatenspeicher() { Zuruecksetzen(); }

void Koordinatenspeicher::Zuruecksetzen() {
  const auto n = static_cast<std::size_t>(kKorSlots);
  anzahl_ = 0;
  reihe_.resize(n);
  std::iota(reihe_.begin(), reihe_.end(), 0);
  platz_ = reihe_;
  platzVeraltet_ = false;
  pnr_.assign(n, std::string());
  rechts_.assign(n, 0.0);
  hoch_.assign(n, 0.0);
  hoehe_.assign(n, 0.0);
  symbol_.assign(n, std::string());
  attribute_.assign(n, Punktattribute{});
  const auto leer = TrimGrenzen("");
  const std::uint64_t leerHash = SchluesselHash("");
  schluesselAnfang_.assign(n, static_cast<std::uint32_t>(leer.first));
  schluesselLaenge_.assign(n, static_cast<std::uint32_t>(leer.second));
  hash_.assign(n, leerHash);
  sortwert_.assign(n, 0.0);
  sortzahl_.assign(n, 0);
  index_.assign(kIndexGroesse, IndexEintrag{-1, 0});
  gruppen_.assign(n, Gruppe{});
  freieGruppen_.clear();
  freieGruppen_.reserve(n);
  gruppenVergeben_ = 0;
  indexBelegt_ = 0;
  mehrfach_ = 0;
  gruppeVon_.assign(n, -1);
  vorige_.assign(n, -1);
  naechste_.assign(n, -1);
  indexAufgeschoben_ = false;
  sortiert_ = true;
  KoordinatenGeaendert = false;
  KorDateiname.clear();
  KorDateityp = 0;
}

void Koordinatenspeicher::Pruefen(int slot) const {
  if (slot < 0 || slot >= kKorSlots) {
    throw std::out_of_range("Koordinatenspeicher: Platz " + std::to_string(slot) +
                            " liegt außerhalb 0 bis " + std::to_string(kKorMaxPunkte));
  }
}

int Koordinatenspeicher::Reihe(int slot) const {
  Pruefen(slot);
  return reihe_[static_cast<std::size_t>(slot)];
}

int Koordinatenspeicher::PlatzVon(int reihe) const {
  if (platzVeraltet_) {
    for (int k = 0; k < kKorSlots; ++k) {
      platz_[static_cast<std::size_t>(reihe_[static_cast<std::size_t>(k)])] = k;
    }
    platzVeraltet_ = false;
  }
  return platz_[static_cast<std::size_t>(reihe)];
}

bool Koordinatenspeicher::ReiheVor(int a, int b) const {
  const auto x = static_cast<std::size_t>(a), y = static_cast<std::size_t>(b);
  return SchluesselVor(sortzahl_[x] != 0, sortwert_[x], pnr_[x], sortzahl_[y] != 0, sortwert_[y],
                       pnr_[y]);
}

const std::string& Koordinatenspeicher::KorPnr(int slot) const {
  return pnr_[static_cast<std::size_t>(Reihe(slot))];
}
double& Koordinatenspeicher::KorRechts(int slot) {
  return rechts_[static_cast<std::size_t>(Reihe(slot))];
}
double Koordinatenspeicher::KorRechts(int slot) const {
  return rechts_[static_cast<std::size_t>(Reihe(slot))];
}
double& Koordinatenspeicher::KorHoch(int slot) {
  return hoch_[static_cast<std::size_t>(Reihe(slot))];
}
double Koordinatenspeicher::KorHoch(int slot) const {
  return hoch_[static_cast<std::size_t>(Reihe(slot))];
}
double& Koordinatenspeicher::KorHoehe(int slot) {
  return hoehe_[static_cast<std::size_t>(Reihe(slot))];
}
double Koordinatenspeicher::KorHoehe(int slot) const {
  return hoehe_[static_cast<std::size_t>(Reihe(slot))];
}
std::string& Koordinatenspeicher::KorSymbol(int slot) {
  return symbol_[static_cast<std::size_t>(Reihe(slot))];
}
const std::string& Koordinatenspeicher::KorSymbol(int slot) const {
  return symbol_[static_cast<std::size_t>(Reihe(slot))];
}
Punktattribute& Koordinatenspeicher::KorAttribute(int slot) {
  return attribute_[static_cast<std::size_t>(Reihe(slot))];
}
const Punktattribute& Koordinatenspeicher::KorAttribute(int slot) const {
  return attribute_[static_cast<std::size_t>(Reihe(slot))];
}

// --- index -----------------------------------------------------------------

std::size_t Koordinatenspeicher::IndexHeimplatz(std::string_view schluessel) {
  return SchluesselHash(schluessel) & kIndexMaske;
}

std::string_view Koordinatenspeicher::Schluessel(std::size_t reihe) const {
  return std::string_view(pnr_[reihe]).substr(schluesselAnfang_[reihe], schluesselLaenge_[reihe]);
}

std::size_t Koordinatenspeicher::IndexPlatz(std::string_view schluessel, std::uint64_t hash) const {
  const auto h32 = static_cast<std::uint32_t>(hash);
  std::size_t pos = hash & kIndexMaske;
  for (;; pos = (pos + 1) & kIndexMaske) {
    const IndexEintrag e = index_[pos];
    if (e.gruppe < 0) return pos;
    if (e.hash == h32 && Schluessel(static_cast<std::size_t>(
                             gruppen_[static_cast<std::size_t>(e.gruppe)].kopf)) == schluessel) {
      return pos;
    }
  }
}

void Koordinatenspeicher::IndexHinzu(int reihe, bool hinten) const {
  const auto r = static_cast<std::size_t>(reihe);
  const std::size_t pos = IndexPlatz(Schluessel(r), hash_[r]);
  if (index_[pos].gruppe < 0) {
    // The first row of its number: a new group.
    std::int32_t g = gruppenVergeben_;
    if (freieGruppen_.empty()) {
      ++gruppenVergeben_;
    } else {
      g = freieGruppen_.back();
      freieGruppen_.pop_back();
    }
    gruppen_[static_cast<std::size_t>(g)] = Gruppe{reihe, reihe, 1};
    index_[pos] = IndexEintrag{g, static_cast<std::uint32_t>(hash_[r])};
    ++indexBelegt_;
    gruppeVon_[r] = g;
    vorige_[r] = naechste_[r] = -1;
    return;
  }
  const std::int32_t g = index_[pos].gruppe;
  Gruppe& gruppe = gruppen_[static_cast<std::size_t>(g)];
  // After the last row of the group whose slot lies before this row's
  // (searched from the end: a new point usually comes last).
  std::int32_t vor = gruppe.ende;
  if (!hinten) {
    const int slot = PlatzVon(reihe);
    while (vor >= 0 && PlatzVon(vor) > slot) vor = vorige_[static_cast<std::size_t>(vor)];
  }
  const std::int32_t nach = vor >= 0 ? naechste_[static_cast<std::size_t>(vor)] : gruppe.kopf;
  Verbinden(gruppe, vor, reihe);
  Verbinden(gruppe, reihe, nach);
  gruppeVon_[r] = g;
  if (++gruppe.anzahl == 2) ++mehrfach_;
}

void Koordinatenspeicher::Verbinden(Gruppe& gruppe, std::int32_t vor, std::int32_t nach) const {
  if (vor >= 0) {
    naechste_[static_cast<std::size_t>(vor)] = nach;
  } else {
    gruppe.kopf = nach;
  }
  if (nach >= 0) {
    vorige_[static_cast<std::size_t>(nach)] = vor;
  } else {
    gruppe.ende = vor;
  }
}

// Enters every row in use at once, in slot order (each row comes last in
// its group).
void Koordinatenspeicher::IndexNachholen() const {
  if (!indexAufgeschoben_) return;
  indexAufgeschoben_ = false;
  for (int k = 0; k < anzahl_; ++k) IndexHinzu(reihe_[static_cast<std::size_t>(k)], true);
}

void Koordinatenspeicher::IndexWeg(int reihe) {
  const auto r = static_cast<std::size_t>(reihe);
  const std::int32_t g = gruppeVon_[r];
  if (g < 0) return;  // not in the index
  Gruppe& gruppe = gruppen_[static_cast<std::size_t>(g)];
  Verbinden(gruppe, vorige_[r], naechste_[r]);
  gruppeVon_[r] = vorige_[r] = naechste_[r] = -1;
  --gruppe.anzahl;
  if (gruppe.anzahl == 1) --mehrfach_;
  if (gruppe.anzahl == 0) {
    GruppeAustragen(g, hash_[r]);
    freieGruppen_.push_back(g);
  }
}

// Removes the table entry of an emptied group.
void Koordinatenspeicher::GruppeAustragen(std::int32_t gruppe, std::uint64_t hash) {
  std::size_t pos = hash & kIndexMaske;
  while (index_[pos].gruppe != gruppe) pos = (pos + 1) & kIndexMaske;
  // Removal without tombstones: later entries of the chain that may stand
  // in the freed place (their home is not between it and them) move back.
  std::size_t frei = pos, j = pos;
  for (;;) {
    j = (j + 1) & kIndexMaske;
    if (index_[j].gruppe < 0) break;
    const std::size_t heim = index_[j].hash & kIndexMaske;
    const bool bleibt = frei <= j ? (frei < heim && heim <= j) : (frei < heim || heim <= j);
    if (!bleibt) {
      index_[frei] = index_[j];
      frei = j;
    }
  }
  index_[frei] = IndexEintrag{-1, 0};
  --indexBelegt_;
}

// Removes every row in use (slots 0 ... KorAnzahl() - 1, which are exactly
// the rows in the index): a few groups are taken out one by one, many by one
// sweep over the table.
void Koordinatenspeicher::IndexLeeren() {
  if (indexAufgeschoben_) {
    indexAufgeschoben_ = false;  // nothing was entered yet
  } else if (indexBelegt_ > 2048) {
    std::fill(index_.begin(), index_.end(), IndexEintrag{-1, 0});
    for (int k = 0; k < anzahl_; ++k) {
      const auto r = static_cast<std::size_t>(reihe_[static_cast<std::size_t>(k)]);
      gruppeVon_[r] = vorige_[r] = naechste_[r] = -1;
    }
  } else {
    for (int k = 0; k < anzahl_; ++k) IndexWeg(reihe_[static_cast<std::size_t>(k)]);
  }
  indexBelegt_ = 0;
  mehrfach_ = 0;
  freieGruppen_.clear();
  gruppenVergeben_ = 0;
}

// After the rows changed their slots (a sort), every list of more than one
// row is linked anew in slot order.
void Koordinatenspeicher::GruppenNachPlatzOrdnen() {
  if (mehrfach_ == 0) return;
  for (int k = 0; k < anzahl_; ++k) {
    Gruppe& gruppe = gruppen_[static_cast<std::size_t>(
        gruppeVon_[static_cast<std::size_t>(reihe_[static_cast<std::size_t>(k)])])];
    if (gruppe.anzahl > 1) gruppe.kopf = gruppe.ende = -1;
  }
  for (int k = 0; k < anzahl_; ++k) {
    const int reihe = reihe_[static_cast<std::size_t>(k)];
    const auto r = static_cast<std::size_t>(reihe);
    Gruppe& gruppe = gruppen_[static_cast<std::size_t>(gruppeVon_[r])];
    if (gruppe.anzahl < 2) continue;
    Verbinden(gruppe, gruppe.ende, reihe);
    Verbinden(gruppe, reihe, -1);
  }
}

int Koordinatenspeicher::SlotZuSchluessel(const std::string& schluessel) const {
  IndexNachholen();
  const std::int32_t g = index_[IndexPlatz(schluessel, SchluesselHash(schluessel))].gruppe;
  if (g < 0) return -1;
  return PlatzVon(gruppen_[static_cast<std::size_t>(g)].kopf);
}

bool Koordinatenspeicher::PunktZuSchluessel(const std::string& schluessel, double& rechts,
                                            double& hoch, double& hoehe,
                                            std::string& symbol) const {
  IndexNachholen();
  const std::int32_t g = index_[IndexPlatz(schluessel, SchluesselHash(schluessel))].gruppe;
  if (g < 0) return false;
  // The head of the group is the row of the number's lowest slot.
  const auto r = static_cast<std::size_t>(gruppen_[static_cast<std::size_t>(g)].kopf);
  rechts = rechts_[r];
  hoch = hoch_[r];
  hoehe = hoehe_[r];
  symbol = symbol_[r];
  return true;
}

void Koordinatenspeicher::SortiertNachAenderung(int slot) {
  if (!sortiert_ || slot >= anzahl_) return;
  const auto s = static_cast<std::size_t>(slot);
  if (slot > 0 && ReiheVor(reihe_[s], reihe_[s - 1])) sortiert_ = false;
  if (slot + 1 < anzahl_ && ReiheVor(reihe_[s + 1], reihe_[s])) sortiert_ = false;
}

// --- count and numbers -------------------------------------------------------

void Koordinatenspeicher::KorAnzahlSetzen(int anzahl) {
  anzahl = std::clamp(anzahl, 0, kKorMaxPunkte);
  if (anzahl == 0) {
    IndexLeeren();
    anzahl_ = 0;
    sortiert_ = true;
    return;
  }
  IndexNachholen();
  if (anzahl < anzahl_) {
    for (int k = anzahl_ - 1; k >= anzahl; --k) IndexWeg(reihe_[static_cast<std::size_t>(k)]);
    anzahl_ = anzahl;
  } else if (anzahl > anzahl_) {
    int alt = anzahl_;
    anzahl_ = anzahl;
    for (int k = alt; k < anzahl; ++k) {
      IndexHinzu(reihe_[static_cast<std::size_t>(k)], true);
      SortiertNachAenderung(k);
    }
  }
  if (anzahl_ <= 1) sortiert_ = true;
}

void Koordinatenspeicher::NeuBefuellenBeginnen() {
  IndexLeeren();
  anzahl_ = 0;
  std::iota(reihe_.begin(), reihe_.end(), 0);
  platzVeraltet_ = true;
  sortiert_ = true;
  indexAufgeschoben_ = true;
}

void Koordinatenspeicher::NummerEintragen(std::size_t r, std::string&& pnr) {
  const auto [anfang, laenge] = TrimGrenzen(pnr);
  schluesselAnfang_[r] = static_cast<std::uint32_t>(anfang);
  schluesselLaenge_[r] = static_cast<std::uint32_t>(laenge);
  hash_[r] = SchluesselHash(std::string_view(pnr).substr(anfang, laenge));
  sortwert_[r] = Nummernwert(pnr);  // read from a copy
  sortzahl_[r] = sortwert_[r] != 0.0;
  pnr_[r] = std::move(pnr);
}

void Koordinatenspeicher::KorPnrSetzen(int slot, std::string pnr) {
  const int reihe = Reihe(slot);
  IndexNachholen();
  const bool benutzt = slot < anzahl_;
  if (benutzt) IndexWeg(reihe);
  NummerEintragen(static_cast<std::size_t>(reihe), std::move(pnr));
  if (benutzt) {
    IndexHinzu(reihe, false);
    SortiertNachAenderung(slot);
  }
}

// --- slot operations ---------------------------------------------------------

void Koordinatenspeicher::SlotSchreiben(int slot, std::string pnr, double rechts, double hoch,
                                        double hoehe, std::string symbol,
                                        const Punktattribute& attribute) {
  const auto r = static_cast<std::size_t>(Reihe(slot));
  KorPnrSetzen(slot, std::move(pnr));
  rechts_[r] = rechts;
  hoch_[r] = hoch;
  hoehe_[r] = hoehe;
  symbol_[r] = std::move(symbol);
  attribute_[r] = attribute;
}

int Koordinatenspeicher::PunktAnhaengen(std::string pnr, double rechts, double hoch, double hoehe,
                                        std::string symbol, const Punktattribute& attribute) {
  if (anzahl_ >= kKorMaxPunkte) return -1;
  const int slot = anzahl_;
  const int reihe = reihe_[static_cast<std::size_t>(slot)];
  const auto r = static_cast<std::size_t>(reihe);
  // The slot is written completely before the count is raised.
  NummerEintragen(r, std::move(pnr));
  rechts_[r] = rechts;
  hoch_[r] = hoch;
  hoehe_[r] = hoehe;
  symbol_[r] = std::move(symbol);
  attribute_[r] = attribute;
  anzahl_ = slot + 1;
  if (!indexAufgeschoben_) IndexHinzu(reihe, true);
  SortiertNachAenderung(slot);
  return slot;
}

bool Koordinatenspeicher::SlotOeffnen(int slot) {
  const int n = anzahl_;
  if (n >= kKorMaxPunkte || slot < 0 || slot > n) return false;
  IndexNachholen();
  if (slot < n) {
    std::rotate(reihe_.begin() + slot, reihe_.begin() + n, reihe_.begin() + n + 1);
    platzVeraltet_ = true;
  }
  anzahl_ = n + 1;
  IndexHinzu(reihe_[static_cast<std::size_t>(slot)], false);
  return true;
}

bool Koordinatenspeicher::SlotsEntfernen(int a, int b) {
  const int n = anzahl_;
  if (a < 0 || b < a || b >= n) return false;
  IndexNachholen();
  for (int j = a; j <= b; ++j) IndexWeg(reihe_[static_cast<std::size_t>(j)]);
  std::rotate(reihe_.begin() + a, reihe_.begin() + b + 1, reihe_.begin() + n);
  platzVeraltet_ = true;
  anzahl_ = n - (b - a + 1);
  if (anzahl_ <= 1) sortiert_ = true;
  return true;
}

// --- order -------------------------------------------------------------------

void Koordinatenspeicher::Sortieren() {
  IndexNachholen();       // a reading that filled the store anew ends here
  if (sortiert_) return;  // every operation keeps the flag up to date
  // Only the row numbers move; the index keeps its groups, only the order
  // of rows that share a number may change.
  if (anzahl_ > 256) {
    SortierenRadix();
  } else if (anzahl_ > 1) {
    std::stable_sort(reihe_.begin(), reihe_.begin() + anzahl_,
                     [this](int a, int b) { return ReiheVor(a, b); });
  }
  platzVeraltet_ = true;
  sortiert_ = true;
  GruppenNachPlatzOrdnen();
}

namespace {

template <class S>
struct SortEintrag {
  S schluessel;
  int reihe;
};

// Stable LSD radix sort by the key, one byte per pass; bytes above the
// greatest key, and bytes all keys share, need no pass.
template <class S>
void NachSchluesselSortieren(std::vector<SortEintrag<S>>& a, S groesster) {
  const std::size_t n = a.size();
  std::size_t stellen = 0;
  while (stellen < sizeof(S) && (groesster >> (8 * stellen)) != 0) ++stellen;
  if (stellen == 0) return;
  std::vector<std::array<std::uint32_t, 256>> zaehler(stellen);
  for (const auto& e : a) {
    for (std::size_t d = 0; d < stellen; ++d) ++zaehler[d][(e.schluessel >> (8 * d)) & 0xFF];
  }
  std::vector<SortEintrag<S>> b(n);
  for (std::size_t d = 0; d < stellen; ++d) {
    auto& z = zaehler[d];
    if (z[(a[0].schluessel >> (8 * d)) & 0xFF] == n) continue;
    std::uint32_t summe = 0;
    for (auto& c : z) {
      const std::uint32_t c0 = c;
      c = summe;
      summe += c0;
    }
    for (const auto& e : a) b[z[(e.schluessel >> (8 * d)) & 0xFF]++] = e;
    a.swap(b);
  }
}

}  // namespace

// The order of ReiheVor in three steps, for large stores: every row gets an
// unsigned key that orders as the comparison does for numbers of different
// value (numbers with a value other than 0 ascending, every other number
// after them); a stable radix sort by that key keeps the slot order of
// equal keys; runs of equal keys are then ordered by their text, again
// stably. The result is exactly that of a stable sort with ReiheVor.
//
// The usual numbers are whole: then the key is the value's distance from
// the smallest one (few key bytes, few passes); otherwise the key is the
// double's bit pattern turned into an unsigned order.
void Koordinatenspeicher::SortierenRadix() {
  const auto n = static_cast<std::size_t>(anzahl_);
  bool ganz = true;
  double kleinster = 0.0, groesster = 0.0;
  bool ersterWert = true;
  for (std::size_t k = 0; k < n; ++k) {
    const auto r = static_cast<std::size_t>(reihe_[k]);
    if (sortzahl_[r] == 0) continue;
    const double v = sortwert_[r];
    if (!(v >= -4.0e15 && v <= 4.0e15) || v != static_cast<double>(static_cast<std::int64_t>(v))) {
      ganz = false;
    }
    if (ersterWert || v < kleinster) kleinster = v;
    if (ersterWert || v > groesster) groesster = v;
    ersterWert = false;
  }

  auto textFolge = [this](auto& a) {
    const std::size_t m = a.size();
    for (std::size_t i = 0; i < m;) {
      std::size_t j = i + 1;
      while (j < m && a[j].schluessel == a[i].schluessel) ++j;
      if (j - i > 1) {
        std::stable_sort(a.begin() + static_cast<std::ptrdiff_t>(i),
                         a.begin() + static_cast<std::ptrdiff_t>(j),
                         [this](const auto& x, const auto& y) {
                           return pnr_[static_cast<std::size_t>(x.reihe)] <
                                  pnr_[static_cast<std::size_t>(y.reihe)];
                         });
      }
      i = j;
    }
    for (std::size_t k = 0; k < m; ++k) reihe_[k] = a[k].reihe;
  };

  if (ganz) {
    // Whole values in -4e15 ... 4e15: the distances are exact integers.
    const auto basis = static_cast<std::int64_t>(kleinster);
    const std::uint64_t spanne =
        ersterWert ? 0 : static_cast<std::uint64_t>(static_cast<std::int64_t>(groesster) - basis);
    const std::uint64_t ohneWert = spanne + 1;  // after every number
    auto schluessel = [&](std::size_t r) -> std::uint64_t {
      if (sortzahl_[r] == 0) return ohneWert;
      return static_cast<std::uint64_t>(static_cast<std::int64_t>(sortwert_[r]) - basis);
    };
    if (ohneWert <= 0xFFFFFFFFu) {
      std::vector<SortEintrag<std::uint32_t>> a(n);
      for (std::size_t k = 0; k < n; ++k) {
        const int reihe = reihe_[k];
        a[k] = {static_cast<std::uint32_t>(schluessel(static_cast<std::size_t>(reihe))), reihe};
      }
      NachSchluesselSortieren<std::uint32_t>(a, static_cast<std::uint32_t>(ohneWert));
      textFolge(a);
    } else {
      std::vector<SortEintrag<std::uint64_t>> a(n);
      for (std::size_t k = 0; k < n; ++k) {
        const int reihe = reihe_[k];
        a[k] = {schluessel(static_cast<std::size_t>(reihe)), reihe};
      }
      NachSchluesselSortieren<std::uint64_t>(a, ohneWert);
      textFolge(a);
    }
    return;
  }

  constexpr std::uint64_t kVorzeichen = std::uint64_t{1} << 63;
  std::vector<SortEintrag<std::uint64_t>> a(n);
  for (std::size_t k = 0; k < n; ++k) {
    const int reihe = reihe_[k];
    const auto r = static_cast<std::size_t>(reihe);
    std::uint64_t s = ~std::uint64_t{0};  // no numeric value: after all numbers
    if (sortzahl_[r] != 0) {
      // IEEE order as unsigned order: negative values inverted, positive
      // ones above them. The values are finite, so no key reaches ~0.
      const auto bits = std::bit_cast<std::uint64_t>(sortwert_[r]);
      s = (bits & kVorzeichen) != 0 ? ~bits : bits | kVorzeichen;
    }
    a[k] = {s, reihe};
  }
  NachSchluesselSortieren<std::uint64_t>(a, ~std::uint64_t{0});
  textFolge(a);
}

int Koordinatenspeicher::SortierteEinfuegestelle(const std::string& pnr) const {
  const double w = BibWertAusText(pnr);
  const bool zahl = w != 0.0;
  int lo = 0, hi = anzahl_;
  while (lo < hi) {
    const int mitte = lo + (hi - lo) / 2;
    const auto r = static_cast<std::size_t>(reihe_[static_cast<std::size_t>(mitte)]);
    if (SchluesselVor(zahl, w, pnr, sortzahl_[r] != 0, sortwert_[r], pnr_[r])) {
      hi = mitte;
    } else {
      lo = mitte + 1;
    }
  }
  return lo;
}

// ---------------------------------------------------------------------------

namespace {
Koordinatenspeicher& KorObjekt() {
  static Koordinatenspeicher speicher;
  return speicher;
}
Optionen& OptObjekt() {
  static Optionen o;
  return o;
}
DialogZustand& DialogObjekt() {
  static DialogZustand d;
  return d;
}
}  // namespace

Koordinatenspeicher& Kor() { return KorObjekt(); }
void KorZuruecksetzen() { KorObjekt().Zuruecksetzen(); }

Optionen& Opt() { return OptObjekt(); }
void OptionenZuruecksetzen() { OptObjekt() = Optionen{}; }

DialogZustand& Dialog() { return DialogObjekt(); }
void DialogZuruecksetzen() { DialogObjekt() = DialogZustand{}; }

Mittelungsliste::Mittelungsliste()
    : ListePnr(kListeEintraege),
      ListeRechts(kListeEintraege),
      ListeHoch(kListeEintraege),
      ListeHoehe(kListeEintraege),
      ListeSymbol(kListeEintraege),
      ListeHz(kListeEintraege),
      ListeV(kListeEintraege),
      ListeSD(kListeEintraege),
      ListeSpalte6(kListeEintraege),
      ListeSpalte7(kListeEintraege),
      ListeAttribute(kListeEintraege) {}

namespace {
Mittelungsliste& ListeObjekt() {
  static Mittelungsliste l;
  return l;
}
}  // namespace

Mittelungsliste& Liste() { return ListeObjekt(); }
void ListeZuruecksetzen() { ListeObjekt() = Mittelungsliste{}; }

void ListeEintragLoeschen(int index) {
  Mittelungsliste& l = Liste();
  KorListeEintragLoeschen(l.ListeAnzahl, index, l.ListePnr, l.ListeRechts, l.ListeHoch,
                          l.ListeHoehe, l.ListeSymbol, l.ListeHz, l.ListeV, l.ListeSD,
                          l.ListeSpalte6, l.ListeSpalte7, l.ListeAttribute);
}

void ZustandZuruecksetzen() {
  KorZuruecksetzen();
  OptionenZuruecksetzen();
  DialogZuruecksetzen();
  ListeZuruecksetzen();
}
