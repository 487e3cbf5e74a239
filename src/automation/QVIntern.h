#pragma once
// What the method files of QV share: the call frame, the outputs formed in
// locals, the checks of counts and arrays, the point look-up and the result
// forms by family.
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "automation/QV.h"
#include "store/Meldung.h"
#include "store/Wert.h"

// One call of a QV method: messages are silenced for its length and, when
// the outermost call ends, what they would have shown becomes the object's
// Meldungen(). Nested calls (a twin calling its coordinate method) share the
// outermost frame.
class QVAufruf {
 public:
  explicit QVAufruf(QV& qv);
  ~QVAufruf();
  QVAufruf(const QVAufruf&) = delete;
  QVAufruf& operator=(const QVAufruf&) = delete;

 private:
  QV& qv_;
  MeldungenStumm stumm_;
};

// The outputs of a call. Each output gets a local that starts with the
// caller's value (0 when an optional output was left out); the computation
// writes the locals; Schreiben() then checks every local the computation
// changed and, only when all are finite (and whole-number outputs fit their
// type), writes them all to the caller. Otherwise QVFehler NichtEndlich
// naming the first bad output, and the caller's outputs stay as they were.
class QVAusgaben {
 public:
  double& Zahl(double* ziel, const char* name);
  double& Zahl(double& ziel, const char* name) { return Zahl(&ziel, name); }
  // A Long or an Integer output, formed as a double.
  double& Ganzzahl(std::int32_t* ziel, const char* name);
  double& Ganzzahl(std::int32_t& ziel, const char* name) { return Ganzzahl(&ziel, name); }
  double& Kurzzahl(std::int16_t* ziel, const char* name);
  // Elements 0 ... n - 1 of an output array (the caller has checked its length).
  std::vector<double>& Feld(std::span<double> ziel, std::int32_t n, const char* name);

  void Schreiben();

 private:
  enum class Art { Double, Long, Integer };
  struct Eintrag {
    void* ziel;
    Art art;
    double lokal;
    double anfang;
    const char* name;
  };
  struct FeldEintrag {
    std::span<double> ziel;
    std::vector<double> lokal;
    const char* name;
  };
  double& Neu(void* ziel, Art art, double anfang, const char* name);
  std::deque<Eintrag> zahlen_;
  std::deque<FeldEintrag> felder_;
};

// An array as the checks see it: its length and its parameter name.
struct QVFeld {
  std::size_t laenge;
  const char* name;
};
// QVFehler AnzahlNegativ when the count n (lPunktanzahl) is below 0,
// FeldZuKurz for the first array holding fewer than n elements.
void QVFelderPruefen(std::int32_t n, std::initializer_list<QVFeld> felder);

// Looks a point number up in the point store (KorIndex) and copies its
// Rechtswert and Hochwert. false when the number is missing.
bool QVPunktHolen(const Wert& pnr, double& rechts, double& hoch);

// A looked-up point: copies of its store coordinates.
struct QVPunkt {
  double rw = 0.0, hw = 0.0;
};
inline bool QVPunktHolen(const Wert& pnr, QVPunkt& p) { return QVPunktHolen(pnr, p.rw, p.hw); }

// Looks up numbers 0 ... n - 1 of the list (vPunktPnr, checked against n
// first) in order into the two work arrays (resized to n + 1 elements, as
// the methods' work arrays run 0 ... n). false at the first missing number.
bool QVPunkteHolen(std::span<const Wert> pnr, std::int32_t n, std::vector<double>& rechts,
                   std::vector<double>& hoch);

// Result forms by family.
// Element, Meßlinie and polar methods: -1 -> Fehler_AnfangsUndEndpunktGleich, else ok.
inline enmResult QVElementErgebnis(Berechnungscode code) {
  return code == -1 ? enmResult::Fehler_AnfangsUndEndpunktGleich : enmResult::ok;
}
// Computations that fail as a whole: negative -> Fehler_Allgemein, else ok.
inline enmResult QVAllgemeinErgebnis(long code) {
  return code < 0 ? enmResult::Fehler_Allgemein : enmResult::ok;
}
// Methods with the maximum-distance test: negative -> outside the field.
inline enmResult QVFeldtestErgebnis(long code) {
  return code < 0 ? enmResult::Hinweis_PunktAusserhalbDesPasspunktfeldes : enmResult::ok;
}

// Intersection angles: the routines give degrees, the methods gon.
inline double QVGradNachGon(double grad) { return grad / 0.9; }
