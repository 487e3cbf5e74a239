#include "store/Zustand.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "store/Bibliotheksmodul.h"

namespace {

std::string Getrimmt(const std::string& t) {
  std::size_t a = t.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  std::size_t e = t.find_last_not_of(" \t");
  return t.substr(a, e - a + 1);
}

// Sort key of a point number: its numeric value read from a copy, and
// whether that value counts (not 0).
struct Sortierschluessel {
  bool zahl;
  double wert;
  const std::string* text;
};

Sortierschluessel SchluesselVon(const std::string& pnr) {
  double w = BibWertAusText(pnr);
  return {w != 0.0, w, &pnr};
}

bool SchluesselVor(const Sortierschluessel& a, const Sortierschluessel& b) {
  if (a.zahl != b.zahl) return a.zahl;
  if (a.zahl && a.wert != b.wert) return a.wert < b.wert;
  return *a.text < *b.text;
}

template <class T>
void Umordnen(std::vector<T>& spalte, const std::vector<int>& reihenfolge) {
  std::vector<T> neu;
  neu.reserve(reihenfolge.size());
  for (int alt : reihenfolge) neu.push_back(std::move(spalte[static_cast<std::size_t>(alt)]));
  std::move(neu.begin(), neu.end(), spalte.begin());
}

template <class T>
void Drehen(std::vector<T>& spalte, int anfang, int mitte, int ende) {
  std::rotate(spalte.begin() + anfang, spalte.begin() + mitte, spalte.begin() + ende);
}

}  // namespace

bool KorNummerVor(const std::string& a, const std::string& b) {
  return SchluesselVor(SchluesselVon(a), SchluesselVon(b));
}

// ---------------------------------------------------------------------------

Koordinatenspeicher::Koordinatenspeicher() { Zuruecksetzen(); }

void Koordinatenspeicher::Zuruecksetzen() {
  const auto n = static_cast<std::size_t>(kKorSlots);
  anzahl_ = 0;
  pnr_.assign(n, std::string());
  rechts_.assign(n, 0.0);
  hoch_.assign(n, 0.0);
  hoehe_.assign(n, 0.0);
  symbol_.assign(n, std::string());
  attribute_.assign(n, Punktattribute{});
  schluessel_.assign(n, std::string());
  index_.clear();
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

const std::string& Koordinatenspeicher::KorPnr(int slot) const {
  Pruefen(slot);
  return pnr_[static_cast<std::size_t>(slot)];
}
double& Koordinatenspeicher::KorRechts(int slot) {
  Pruefen(slot);
  return rechts_[static_cast<std::size_t>(slot)];
}
double Koordinatenspeicher::KorRechts(int slot) const {
  Pruefen(slot);
  return rechts_[static_cast<std::size_t>(slot)];
}
double& Koordinatenspeicher::KorHoch(int slot) {
  Pruefen(slot);
  return hoch_[static_cast<std::size_t>(slot)];
}
double Koordinatenspeicher::KorHoch(int slot) const {
  Pruefen(slot);
  return hoch_[static_cast<std::size_t>(slot)];
}
double& Koordinatenspeicher::KorHoehe(int slot) {
  Pruefen(slot);
  return hoehe_[static_cast<std::size_t>(slot)];
}
double Koordinatenspeicher::KorHoehe(int slot) const {
  Pruefen(slot);
  return hoehe_[static_cast<std::size_t>(slot)];
}
std::string& Koordinatenspeicher::KorSymbol(int slot) {
  Pruefen(slot);
  return symbol_[static_cast<std::size_t>(slot)];
}
const std::string& Koordinatenspeicher::KorSymbol(int slot) const {
  Pruefen(slot);
  return symbol_[static_cast<std::size_t>(slot)];
}
Punktattribute& Koordinatenspeicher::KorAttribute(int slot) {
  Pruefen(slot);
  return attribute_[static_cast<std::size_t>(slot)];
}
const Punktattribute& Koordinatenspeicher::KorAttribute(int slot) const {
  Pruefen(slot);
  return attribute_[static_cast<std::size_t>(slot)];
}

// --- index -----------------------------------------------------------------

void Koordinatenspeicher::IndexHinzu(int slot) {
  auto& slots = index_[schluessel_[static_cast<std::size_t>(slot)]];
  if (slots.empty() || slots.back() < slot) {
    slots.push_back(slot);
  } else {
    slots.insert(std::lower_bound(slots.begin(), slots.end(), slot), slot);
  }
}

void Koordinatenspeicher::IndexWeg(int slot) {
  auto it = index_.find(schluessel_[static_cast<std::size_t>(slot)]);
  if (it == index_.end()) return;
  auto& slots = it->second;
  auto pos = std::lower_bound(slots.begin(), slots.end(), slot);
  if (pos != slots.end() && *pos == slot) slots.erase(pos);
  if (slots.empty()) index_.erase(it);
}

void Koordinatenspeicher::IndexNeuAufbauen() {
  index_.clear();
  for (int k = 0; k < anzahl_; ++k) IndexHinzu(k);
}

int Koordinatenspeicher::SlotZuSchluessel(const std::string& schluessel) const {
  auto it = index_.find(schluessel);
  if (it == index_.end() || it->second.empty()) return -1;
  return it->second.front();
}

void Koordinatenspeicher::SortiertNachAenderung(int slot) {
  if (!sortiert_ || slot >= anzahl_) return;
  const auto& p = pnr_;
  const auto s = static_cast<std::size_t>(slot);
  if (slot > 0 && KorNummerVor(p[s], p[s - 1])) sortiert_ = false;
  if (slot + 1 < anzahl_ && KorNummerVor(p[s + 1], p[s])) sortiert_ = false;
}

// --- count and numbers -------------------------------------------------------

void Koordinatenspeicher::KorAnzahlSetzen(int anzahl) {
  anzahl = std::clamp(anzahl, 0, kKorMaxPunkte);
  if (anzahl < anzahl_) {
    for (int k = anzahl_ - 1; k >= anzahl; --k) IndexWeg(k);
    anzahl_ = anzahl;
  } else if (anzahl > anzahl_) {
    int alt = anzahl_;
    anzahl_ = anzahl;
    for (int k = alt; k < anzahl; ++k) {
      IndexHinzu(k);
      SortiertNachAenderung(k);
    }
  }
  if (anzahl_ <= 1) sortiert_ = true;
}

void Koordinatenspeicher::KorPnrSetzen(int slot, std::string pnr) {
  Pruefen(slot);
  const auto s = static_cast<std::size_t>(slot);
  bool benutzt = slot < anzahl_;
  if (benutzt) IndexWeg(slot);
  schluessel_[s] = Getrimmt(pnr);
  pnr_[s] = std::move(pnr);
  if (benutzt) {
    IndexHinzu(slot);
    SortiertNachAenderung(slot);
  }
}

// --- slot operations ---------------------------------------------------------

void Koordinatenspeicher::SlotSchreiben(int slot, std::string pnr, double rechts, double hoch,
                                        double hoehe, std::string symbol,
                                        const Punktattribute& attribute) {
  Pruefen(slot);
  const auto s = static_cast<std::size_t>(slot);
  KorPnrSetzen(slot, std::move(pnr));
  rechts_[s] = rechts;
  hoch_[s] = hoch;
  hoehe_[s] = hoehe;
  symbol_[s] = std::move(symbol);
  attribute_[s] = attribute;
}

int Koordinatenspeicher::PunktAnhaengen(std::string pnr, double rechts, double hoch, double hoehe,
                                        std::string symbol, const Punktattribute& attribute) {
  if (anzahl_ >= kKorMaxPunkte) return -1;
  int slot = anzahl_;
  // The slot is written completely before the count is raised.
  SlotSchreiben(slot, std::move(pnr), rechts, hoch, hoehe, std::move(symbol), attribute);
  anzahl_ = slot + 1;
  IndexHinzu(slot);
  SortiertNachAenderung(slot);
  return slot;
}

bool Koordinatenspeicher::SlotOeffnen(int slot, bool mitAttributen) {
  const int n = anzahl_;
  if (n >= kKorMaxPunkte || slot < 0 || slot > n) return false;
  if (slot < n) {
    // Slots slot ... n - 1 move to slot + 1 ... n: renumber their index
    // entries from the top down so that equal numbers keep their order.
    for (int j = n - 1; j >= slot; --j) {
      auto& slots = index_[schluessel_[static_cast<std::size_t>(j)]];
      auto pos = std::lower_bound(slots.begin(), slots.end(), j);
      if (pos != slots.end() && *pos == j) *pos = j + 1;
    }
    Drehen(pnr_, slot, n, n + 1);
    Drehen(schluessel_, slot, n, n + 1);
    Drehen(rechts_, slot, n, n + 1);
    Drehen(hoch_, slot, n, n + 1);
    Drehen(hoehe_, slot, n, n + 1);
    Drehen(symbol_, slot, n, n + 1);
    if (mitAttributen) Drehen(attribute_, slot, n, n + 1);
  }
  anzahl_ = n + 1;
  IndexHinzu(slot);
  return true;
}

bool Koordinatenspeicher::SlotsEntfernen(int a, int b) {
  const int n = anzahl_;
  if (a < 0 || b < a || b >= n) return false;
  const int weg = b - a + 1;
  for (int j = a; j <= b; ++j) IndexWeg(j);
  for (int j = b + 1; j < n; ++j) {
    auto& slots = index_[schluessel_[static_cast<std::size_t>(j)]];
    auto pos = std::lower_bound(slots.begin(), slots.end(), j);
    if (pos != slots.end() && *pos == j) *pos = j - weg;
  }
  Drehen(pnr_, a, b + 1, n);
  Drehen(schluessel_, a, b + 1, n);
  Drehen(rechts_, a, b + 1, n);
  Drehen(hoch_, a, b + 1, n);
  Drehen(hoehe_, a, b + 1, n);
  Drehen(symbol_, a, b + 1, n);
  Drehen(attribute_, a, b + 1, n);
  anzahl_ = n - weg;
  if (anzahl_ <= 1) sortiert_ = true;
  return true;
}

// --- order -------------------------------------------------------------------

void Koordinatenspeicher::Sortieren() {
  if (sortiert_) return;  // every operation keeps the flag up to date
  const int n = anzahl_;
  if (n > 1) {
    std::vector<Sortierschluessel> schluessel;
    schluessel.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) schluessel.push_back(SchluesselVon(pnr_[static_cast<std::size_t>(k)]));
    std::vector<int> reihenfolge(static_cast<std::size_t>(n));
    std::iota(reihenfolge.begin(), reihenfolge.end(), 0);
    if (!std::is_sorted(reihenfolge.begin(), reihenfolge.end(), [&](int a, int b) {
          return SchluesselVor(schluessel[static_cast<std::size_t>(a)],
                               schluessel[static_cast<std::size_t>(b)]);
        })) {
      std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](int a, int b) {
        return SchluesselVor(schluessel[static_cast<std::size_t>(a)],
                             schluessel[static_cast<std::size_t>(b)]);
      });
      Umordnen(pnr_, reihenfolge);
      Umordnen(schluessel_, reihenfolge);
      Umordnen(rechts_, reihenfolge);
      Umordnen(hoch_, reihenfolge);
      Umordnen(hoehe_, reihenfolge);
      Umordnen(symbol_, reihenfolge);
      Umordnen(attribute_, reihenfolge);
      IndexNeuAufbauen();
    }
  }
  sortiert_ = true;
}

int Koordinatenspeicher::SortierteEinfuegestelle(const std::string& pnr) const {
  const Sortierschluessel neu = SchluesselVon(pnr);
  int lo = 0, hi = anzahl_;
  while (lo < hi) {
    int mitte = lo + (hi - lo) / 2;
    if (SchluesselVor(neu, SchluesselVon(pnr_[static_cast<std::size_t>(mitte)]))) {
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

void ZustandZuruecksetzen() {
  KorZuruecksetzen();
  OptionenZuruecksetzen();
  DialogZuruecksetzen();
}
