#include "instruments/SetzVerform.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <deque>
#include <filesystem>
#include <numeric>
#include <optional>
#include <unordered_map>

#include "instruments/InstrumentHilfe.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"

namespace {

constexpr int kMaxEpochen = 201;
constexpr long kMaxHoehen = 1001;
constexpr long kMaxKoordinaten = 1000;

// The new epoch as rows: number and its values (1 or 3 per point).
struct Zeilen {
  std::vector<std::string> pnr;
  std::vector<std::vector<double>> werte;
};

std::string WertZeile(double w) { return BibFormatZahl(Wert(w), 8, 4); }

void Leerzeilen(std::vector<std::string>& neu, int anzahl) {
  for (int i = 0; i < anzahl; ++i) neu.emplace_back();
}

void WerteSchreiben(std::vector<std::string>& neu, const std::vector<double>& werte) {
  for (double w : werte) neu.push_back(WertZeile(w));
}

// The entries to write: every entry with a point number (a number that
// appears twice is written twice, each with its own values), in the point
// store's order of their numbers; equal numbers keep their order in the
// file.
std::vector<std::size_t> Reihenfolge(const Zeilen& e) {
  std::vector<std::size_t> r;
  for (std::size_t i = 0; i < e.pnr.size(); ++i)
    if (!PunktnummerSchluessel(Wert(e.pnr[i])).empty()) r.push_back(i);
  std::stable_sort(r.begin(), r.end(), [&](std::size_t a, std::size_t b) {
    return KorNummerVor(BibTrimAlles(Wert(e.pnr[a])), BibTrimAlles(Wert(e.pnr[b])));
  });
  return r;
}

bool NurLeer(const std::vector<std::string>& z, std::size_t von) {
  for (std::size_t i = von; i < z.size(); ++i)
    if (!BibTrimAlles(Wert(z[i])).empty()) return false;
  return true;
}

int Mischen(const std::vector<std::string>& alt, std::size_t position,
            std::vector<std::string>& neu, int n, const Zeilen& e, int k) {
  const std::size_t jePunkt = static_cast<std::size_t>(k) * static_cast<std::size_t>(n - 1);
  // The old points: index of the number line, in file order.
  std::vector<std::size_t> altePunkte;
  for (std::size_t p = position; p < alt.size(); p += 1 + jePunkt) {
    if (NurLeer(alt, p)) break;  // empty lines at the end of the file
    if (alt.size() - p < 1 + jePunkt) return -1;
    altePunkte.push_back(p);
  }
  // The entries of the new epoch in order: of the entries with one number,
  // as many as the old file holds points of that number go with those
  // points, one each in turn; the others are points of the new epoch alone,
  // written before the first old point that follows them.
  std::unordered_map<std::string, std::size_t> alteAnzahl;
  for (std::size_t p : altePunkte) ++alteAnzahl[PunktnummerSchluessel(Wert(alt[p]))];
  std::unordered_map<std::string, std::deque<std::size_t>> neuNach;
  std::vector<std::size_t> nurNeu;
  for (std::size_t i : Reihenfolge(e)) {
    const std::string s = PunktnummerSchluessel(Wert(e.pnr[i]));
    std::deque<std::size_t>& zuAlten = neuNach[s];
    auto a = alteAnzahl.find(s);
    if (a != alteAnzahl.end() && zuAlten.size() < a->second)
      zuAlten.push_back(i);
    else
      nurNeu.push_back(i);
  }
  std::size_t j = 0;
  auto nurNeuSchreiben = [&](std::size_t i) {
    neu.push_back(BibFormatPunktnummer(Wert(e.pnr[i])));
    Leerzeilen(neu, static_cast<int>(jePunkt));
    WerteSchreiben(neu, e.werte[i]);
  };
  for (std::size_t p : altePunkte) {
    const std::string nummer = BibTrimAlles(Wert(alt[p]));
    while (j < nurNeu.size() && KorNummerVor(BibTrimAlles(Wert(e.pnr[nurNeu[j]])), nummer))
      nurNeuSchreiben(nurNeu[j++]);
    for (std::size_t q = p; q <= p + jePunkt; ++q) neu.push_back(alt[q]);
    std::deque<std::size_t>& zuAlten = neuNach[PunktnummerSchluessel(Wert(alt[p]))];
    if (!zuAlten.empty()) {
      WerteSchreiben(neu, e.werte[zuAlten.front()]);
      zuAlten.pop_front();
    } else {
      Leerzeilen(neu, k);  // not measured in the new epoch
    }
  }
  while (j < nurNeu.size()) nurNeuSchreiben(nurNeu[j++]);
  return 0;
}

int Neu(const std::string& datei, const std::string& datum, const Zeilen& e) {
  std::vector<std::string> z = {"  1", "", "  1 Messung", datum};
  for (std::size_t i : Reihenfolge(e)) {
    z.push_back(BibFormatPunktnummer(Wert(e.pnr[i])));
    WerteSchreiben(z, e.werte[i]);
  }
  std::string fehler;
  if (!TextdateiSchreiben(datei, z, fehler)) {
    Meldung(fehler, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return -1;
  }
  return 0;
}

Zeilen Setzung(const std::vector<std::string>& pnr, const std::vector<double>& hoehe, long anzahl) {
  Zeilen e;
  for (long i = 0; i < anzahl && static_cast<std::size_t>(i) < pnr.size(); ++i) {
    e.pnr.push_back(pnr[static_cast<std::size_t>(i)]);
    e.werte.push_back({hoehe[static_cast<std::size_t>(i)]});
  }
  return e;
}

Zeilen Verformung(const std::vector<std::string>& pnr, const std::vector<double>& rechts,
                  const std::vector<double>& hoch, const std::vector<double>& hoehe, long anzahl) {
  Zeilen e;
  for (long i = 0; i < anzahl && static_cast<std::size_t>(i) < pnr.size(); ++i) {
    const auto u = static_cast<std::size_t>(i);
    e.pnr.push_back(pnr[u]);
    e.werte.push_back({rechts[u], hoch[u], hoehe[u]});
  }
  return e;
}

void Dateiende(const std::string& name) {
  Meldung("Unerwartetes Dateiende in:\r" + name, MeldungsKnoepfe::OK);
}

void NichtLesbar(const std::string& name, std::size_t zeile, const std::string& grund) {
  Meldung("Die Gesamtdatei\r" + name + "\rkann nicht gelesen werden.\rZeile " +
              std::to_string(zeile + 1) + ": " + grund,
          MeldungsKnoepfe::OK);
}

std::string Zitat(const std::string& text) { return "\"" + BibTrimAlles(Wert(text)) + "\""; }

// A value line as the writer writes it, BibFormatZahl(value, 8, 4), shows
// four decimals: a last line without its line end that shows fewer was cut
// inside its value.
bool WertGanz(const std::string& zeile) {
  const std::string t = BibTrimAlles(Wert(zeile));
  const std::size_t punkt = t.find('.');
  return punkt != std::string::npos && t.size() - punkt - 1 == 4;
}

// Why the point part of `kopf` does not add up for `k` value lines per
// epoch, with the line (from 0) in `zeile`; empty when it does. `ende`: the
// file ends inside a point's lines.
std::string PunkteFehler(const GesamtKopf& kopf, int k, std::size_t& zeile, bool& ende) {
  const std::vector<std::string>& z = kopf.zeilen;
  const std::size_t jePunkt = static_cast<std::size_t>(k) * static_cast<std::size_t>(kopf.epochen);
  ende = false;
  std::size_t p = kopf.punkte;
  // Nothing follows the last point: an empty line there would let a line
  // split in two, or two run into one, pass with every later line moved.
  for (; p < z.size(); p += 1 + jePunkt) {
    zeile = p;
    const std::string nummer = BibTrimAlles(Wert(z[p]));
    if (nummer.empty()) return "Punktnummer fehlt (eine leere Zeile statt der Nummer).";
    if (nummer.find_first_of(" \t") != std::string::npos)
      return Zitat(z[p]) + " ist keine Punktnummer (zwei Zeilen in einer?).";
    if (z.size() - p - 1 < jePunkt) {
      ende = true;
      return "Punkt " + nummer + " endet vor seinen Werten.";
    }
    for (std::size_t q = p + 1; q <= p + jePunkt; ++q) {
      zeile = q;
      if (!BibTrimAlles(Wert(z[q])).empty() && !BibZahlAusText(z[q]))
        return "Wert " + Zitat(z[q]) + " des Punktes " + nummer + " ist keine Zahl.";
    }
  }
  // A file that ends without its line end: its last line is whole, a value
  // with all its decimals.
  if (kopf.letzteZeileOhneEnde && z.size() > kopf.punkte && !WertGanz(z.back())) {
    zeile = z.size() - 1;
    return "die Datei endet ohne Zeilenende mitten in der Zeile " + Zitat(z.back()) +
           " (abgeschnitten).";
  }
  return {};
}

// The point part checked: 0; -1 after the message.
int PunktePruefen(const std::string& name, const GesamtKopf& kopf, int k) {
  std::size_t zeile = 0;
  bool ende = false;
  const std::string grund = PunkteFehler(kopf, k, zeile, ende);
  if (grund.empty()) return 0;
  if (ende)
    Dateiende(name);
  else
    NichtLesbar(name, zeile, grund);
  return -1;
}

}  // namespace

int SetzVerformSetzungNeu(const std::string& datei, const std::string& datum,
                          const std::vector<std::string>& pnr, const std::vector<double>& hoehe,
                          long anzahl) {
  return Neu(datei, datum, Setzung(pnr, hoehe, anzahl));
}

int SetzVerformVerformungNeu(const std::string& datei, const std::string& datum,
                             const std::vector<std::string>& pnr, const std::vector<double>& rechts,
                             const std::vector<double>& hoch, const std::vector<double>& hoehe,
                             long anzahl) {
  return Neu(datei, datum, Verformung(pnr, rechts, hoch, hoehe, anzahl));
}

int SetzVerformSetzungMischen(const std::vector<std::string>& alt, std::size_t position,
                              std::vector<std::string>& neu, int n,
                              const std::vector<std::string>& pnr, const std::vector<double>& hoehe,
                              long anzahl) {
  return Mischen(alt, position, neu, n, Setzung(pnr, hoehe, anzahl), 1);
}

int SetzVerformVerformungMischen(const std::vector<std::string>& alt, std::size_t position,
                                 std::vector<std::string>& neu, int n,
                                 const std::vector<std::string>& pnr,
                                 const std::vector<double>& rechts, const std::vector<double>& hoch,
                                 const std::vector<double>& hoehe, long anzahl) {
  return Mischen(alt, position, neu, n, Verformung(pnr, rechts, hoch, hoehe, anzahl), 3);
}

int SetzVerformKopfLesen(const std::string& alt, GesamtKopf& kopf) {
  kopf = GesamtKopf{};
  std::string fehler;
  if (!TextdateiLesen(alt, kopf.zeilen, fehler, kopf.letzteZeileOhneEnde)) {
    Meldung("Die Gesamtdatei\r" + alt + "\rkann nicht gelesen werden.\r" + fehler,
            MeldungsKnoepfe::OK);
    return -1;
  }
  if (kopf.zeilen.size() < 3) {
    Dateiende(alt);
    return -1;
  }
  // Line 1 the number of epochs, line 3 the same number before "Messung"
  // or "Messungen": a copy without its first line, or one whose first
  // lines are something else, would lose every old epoch.
  const std::optional<long long> n = BibGanzzahlAusText(kopf.zeilen[0]);
  if (!n || *n < 1) {
    NichtLesbar(alt, 0, Zitat(kopf.zeilen[0]) + " ist keine Anzahl der Messungen.");
    return -1;
  }
  const std::string zeile3 = BibTrimAlles(Wert(kopf.zeilen[2]));
  const std::size_t blank = zeile3.find_first_of(" \t");
  const std::string wort =
      blank == std::string::npos ? std::string() : BibTrimAlles(Wert(zeile3.substr(blank)));
  if (blank == std::string::npos || BibGanzzahlAusText(zeile3.substr(0, blank)) != *n ||
      (wort != "Messung" && wort != "Messungen")) {
    NichtLesbar(alt, 2,
                Zitat(kopf.zeilen[2]) + " paßt nicht zu " + std::to_string(*n) +
                    " Messungen in Zeile 1.");
    return -1;
  }
  if (*n >= kMaxEpochen) {
    InstrumentFehlerMelden("Die Gesamtdatei\r" + alt + "\rhat schon " +
                           std::to_string(kMaxEpochen) + " Messungen (höchstens " +
                           std::to_string(kMaxEpochen) + ").");
    return -2;
  }
  kopf.epochen = static_cast<int>(*n);
  if (kopf.zeilen.size() < 3 + static_cast<std::size_t>(kopf.epochen)) {
    Dateiende(alt);
    return -1;
  }
  kopf.punkte = 3 + static_cast<std::size_t>(kopf.epochen);
  // The program ends every line with its line end: a file that ends
  // without one inside its header (a date, a count) was cut there.
  if (kopf.letzteZeileOhneEnde && kopf.zeilen.size() <= kopf.punkte) {
    NichtLesbar(alt, kopf.zeilen.size() - 1,
                "die Datei endet ohne Zeilenende mitten in ihrem Kopf, in " +
                    Zitat(kopf.zeilen.back()) + " (abgeschnitten).");
    return -1;
  }
  kopf.zeile2 = kopf.zeilen[1];
  kopf.datum.assign(kopf.zeilen.begin() + 3, kopf.zeilen.begin() + 3 + kopf.epochen);
  return 0;
}

int SetzVerformKopfLesen(const std::string& alt, GesamtKopf& kopf, GesamtArt art) {
  const int r = SetzVerformKopfLesen(alt, kopf);
  if (r < 0) return r;
  return PunktePruefen(alt, kopf, static_cast<int>(art));
}

bool SetzVerformGleicheDateien(const std::string& alt, const std::string& neu) {
  namespace fs = std::filesystem;
  std::error_code ec;
  bool gleich = fs::weakly_canonical(alt, ec) == fs::weakly_canonical(neu, ec);
  if (!gleich && fs::exists(alt, ec) && fs::exists(neu, ec)) gleich = fs::equivalent(alt, neu, ec);
  if (gleich) InstrumentFehlerMelden("Alte und neue Gesamtdatei sind dieselbe Datei:\r" + neu);
  return gleich;
}

int SetzVerformEpocheAnfuegen(const std::string& alt, const GesamtKopf& kopf,
                              const std::string& neu, const std::string& datum, GesamtArt art,
                              const GesamtEpoche& epoche) {
  if (SetzVerformGleicheDateien(alt, neu)) return -1;
  const long anzahl = static_cast<long>(epoche.pnr.size());
  const long grenze = art == GesamtArt::Setzung ? kMaxHoehen : kMaxKoordinaten;
  if (anzahl > grenze) {
    InstrumentFehlerMelden("Zu viele Punkte in der neuen Messung: " + std::to_string(anzahl) +
                           " (höchstens " + std::to_string(grenze) + ").");
    return -1;
  }
  if (PunktePruefen(alt, kopf, static_cast<int>(art)) < 0) return -1;
  const int n = kopf.epochen + 1;
  std::vector<std::string> z;
  z.reserve(kopf.zeilen.size() + 4 * epoche.pnr.size() + 4);
  z.push_back(BibFormatDezimal(Wert(n), 4));
  z.push_back(kopf.zeile2);
  z.push_back(BibFormatDezimal(Wert(n), 4) + " Messungen");
  for (const std::string& d : kopf.datum) z.push_back(d);
  z.push_back(datum);
  Zeilen e{epoche.pnr, epoche.werte};
  const int k = static_cast<int>(art);
  for (auto& w : e.werte) w.resize(static_cast<std::size_t>(k), 0.0);
  if (Mischen(kopf.zeilen, kopf.punkte, z, n, e, k) < 0) {
    Dateiende(alt);
    return -1;
  }
  std::string fehler;
  if (!TextdateiSchreiben(neu, z, fehler)) {
    Meldung(fehler, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return -1;
  }
  return 0;
}

std::string SetzVerformDatumFrage(int k) {
  if (k == 1) return "Datum der 1. Messung (Nullmessung):";
  return "Datum der " + std::to_string(k) + ". Messung (" + std::to_string(k - 1) +
         ". Folgemessung):";
}

std::string SetzVerformDatumVorschlag() {
  const std::time_t t = std::chrono::system_clock::to_time_t(Jetzt());
  std::tm tm{};
  localtime_r(&t, &tm);
  char puffer[16];
  std::strftime(puffer, sizeof puffer, "%d.%m.%Y", &tm);
  return puffer;
}
