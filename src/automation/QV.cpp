// QV as a whole: the object's start, the call frame, outputs formed in
// locals, checks and point look-up, the grading of a resection.
#include "automation/QV.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

#include "automation/QVIntern.h"
#include "store/DialektEdbs.h"
#include "store/Koordinatenmodul.h"
#include "store/Optionsmodul.h"
#include "store/Zustand.h"

AutomationZustand& Automation() {
  static AutomationZustand z;
  return z;
}

void AutomationZustandZuruecksetzen() { Automation() = AutomationZustand{}; }

QV::QV() : passpunkte_(std::make_unique<std::array<QVPasspunkt, kQVMaxPasspunkte>>()) {
  auto& a = Automation();
  ++a.objekte;
  if (a.gestartet) return;
  // The program's start without a window: the INI files, then an empty
  // point store with no coordinate file.
  QVAufruf aufruf(*this);
  OptProgrammstartLesen();
  Kor().KorDateiname.clear();
  Kor().KoordinatenGeaendert = false;
  Kor().KorAnzahlSetzen(0);
  a.gestartet = true;
}

QV::~QV() {
  auto& a = Automation();
  if (a.objekte > 0) --a.objekte;
  if (a.objekte > 0) return;
  // The last object ends the program's run: its state goes back to that
  // before a start (point store, options, settings, dialog variables, the
  // averaging list, the EDBS records), and the next object starts afresh.
  // The process goes on.
  a.gestartet = false;
  try {
    ZustandZuruecksetzen();
    EinstellungenZuruecksetzen();
    EdbsSaetzeZuruecksetzen();
  } catch (...) {
    // Out of memory: the next object still reads the INI files and starts
    // with an empty point store.
  }
}

// ---------------------------------------------------------------------------
// Call frame

QVAufruf::QVAufruf(QV& qv) : qv_(qv) {
  if (qv_.tiefe_++ == 0) {
    qv_.meldungen_.clear();
    qv_.meldungenAnfang_ = MeldungsProtokoll().size();
  }
}

QVAufruf::~QVAufruf() {
  if (--qv_.tiefe_ != 0) return;
  // The messages of this call move from the program's message record into
  // the object, so the record does not grow with every call.
  auto& protokoll = MeldungsProtokoll();
  const std::size_t anfang = std::min(qv_.meldungenAnfang_, protokoll.size());
  const auto von = protokoll.begin() + static_cast<std::ptrdiff_t>(anfang);
  qv_.meldungen_.assign(std::make_move_iterator(von), std::make_move_iterator(protokoll.end()));
  protokoll.erase(von, protokoll.end());
}

// ---------------------------------------------------------------------------
// Outputs

double& QVAusgaben::Neu(void* ziel, Art art, double anfang, const char* name) {
  zahlen_.push_back(Eintrag{ziel, art, anfang, anfang, name});
  return zahlen_.back().lokal;
}

double& QVAusgaben::Zahl(double* ziel, const char* name) {
  return Neu(ziel, Art::Double, ziel ? *ziel : 0.0, name);
}

double& QVAusgaben::Ganzzahl(std::int32_t* ziel, const char* name) {
  return Neu(ziel, Art::Long, ziel ? static_cast<double>(*ziel) : 0.0, name);
}

double& QVAusgaben::Kurzzahl(std::int16_t* ziel, const char* name) {
  return Neu(ziel, Art::Integer, ziel ? static_cast<double>(*ziel) : 0.0, name);
}

std::vector<double>& QVAusgaben::Feld(std::span<double> ziel, std::int32_t n, const char* name) {
  const std::size_t k = std::min(ziel.size(), static_cast<std::size_t>(std::max(n, 0)));
  felder_.push_back(
      FeldEintrag{ziel.first(k), std::vector<double>(ziel.begin(), ziel.begin() + k), name});
  return felder_.back().lokal;
}

namespace {

bool Gleich(double a, double b) {
  // Bit for bit: a NaN the caller passed and the computation left alone is
  // unchanged, not a result.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

[[noreturn]] void NichtEndlich(const char* name) {
  throw QVFehler(QVStatus::NichtEndlich,
                 std::string("Das Ergebnis ") + name + " ist keine endliche Zahl.");
}

}  // namespace

void QVAusgaben::Schreiben() {
  for (const Eintrag& e : zahlen_) {
    if (Gleich(e.lokal, e.anfang)) continue;
    if (!std::isfinite(e.lokal)) NichtEndlich(e.name);
    double grenze = 0;
    if (e.art == Art::Long) grenze = std::numeric_limits<std::int32_t>::max();
    if (e.art == Art::Integer) grenze = std::numeric_limits<std::int16_t>::max();
    if (grenze > 0 && (e.lokal > grenze || e.lokal < -grenze - 1)) NichtEndlich(e.name);
  }
  for (const FeldEintrag& f : felder_) {
    for (std::size_t i = 0; i < f.lokal.size(); ++i) {
      if (!Gleich(f.lokal[i], f.ziel[i]) && !std::isfinite(f.lokal[i])) NichtEndlich(f.name);
    }
  }
  for (const Eintrag& e : zahlen_) {
    if (e.ziel == nullptr || Gleich(e.lokal, e.anfang)) continue;
    switch (e.art) {
      case Art::Double:
        *static_cast<double*>(e.ziel) = e.lokal;
        break;
      case Art::Long:
        *static_cast<std::int32_t*>(e.ziel) = static_cast<std::int32_t>(e.lokal);
        break;
      case Art::Integer:
        *static_cast<std::int16_t*>(e.ziel) = static_cast<std::int16_t>(e.lokal);
        break;
    }
  }
  for (FeldEintrag& f : felder_) std::copy(f.lokal.begin(), f.lokal.end(), f.ziel.begin());
}

// ---------------------------------------------------------------------------
// Checks and look-up

void QVFelderPruefen(std::int32_t n, std::initializer_list<QVFeld> felder) {
  if (n < 0) {
    throw QVFehler(QVStatus::AnzahlNegativ,
                   "Die Anzahl lPunktanzahl (" + std::to_string(n) + ") ist kleiner als 0.");
  }
  for (const QVFeld& f : felder) {
    if (f.laenge < static_cast<std::size_t>(n)) {
      throw QVFehler(QVStatus::FeldZuKurz, std::string("Das Feld ") + f.name + " hat " +
                                               std::to_string(f.laenge) +
                                               " Elemente, gebraucht werden " +
                                               std::to_string(n) + ".");
    }
  }
}

bool QVPunktHolen(const Wert& pnr, double& rechts, double& hoch) {
  const int k = KorIndex(pnr);
  if (k < 0) return false;
  rechts = Kor().KorRechts(k);
  hoch = Kor().KorHoch(k);
  return true;
}

bool QVPunkteHolen(std::span<const Wert> pnr, std::int32_t n, std::vector<double>& rechts,
                   std::vector<double>& hoch) {
  QVFelderPruefen(n, {{pnr.size(), "vPunktPnr"}});
  const std::size_t groesse = static_cast<std::size_t>(n) + 1;
  rechts.assign(groesse, 0.0);
  hoch.assign(groesse, 0.0);
  for (std::int32_t i = 0; i < n; ++i) {
    if (!QVPunktHolen(pnr[static_cast<std::size_t>(i)], rechts[static_cast<std::size_t>(i)],
                      hoch[static_cast<std::size_t>(i)])) {
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------------------
// Resection grading

enmResult RueckwaertsschnittBewerten(Berechnungscode code, double tau2) {
  if (code == -2) return enmResult::Fehler_GefaehrlicherKreis;
  if (code == -1) return enmResult::Fehler_ZweiRichtungenGleich;
  if (code < 0) return enmResult::Fehler_Allgemein;
  // On the danger circle tau2 is a whole multiple of 200 gon (0 for Collins'
  // angle, 0, 200 or 400 for Cassini's); its distance from the nearest one
  // grades the geometry, on either side of the circle.
  const double g = std::fabs(tau2 - 200.0 * std::nearbyint(tau2 / 200.0));
  if (!(g >= 5.0)) return enmResult::Fehler_GefaehrlicherKreis;
  if (g < 20.0) return enmResult::Hinweis_GefaehrlicherKreis;
  return enmResult::ok;
}
