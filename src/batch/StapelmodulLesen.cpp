// Batch record readers: single records, whole modules, composites, areas.
#include <exception>
#include <filesystem>
#include <system_error>

#include "batch/StapelDienste.h"
#include "batch/Stapelmodul.h"
#include "batch/StapelmodulIntern.h"
#include "geodesy/Berechnungsmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Meldung.h"

using stapel::Satz;
using stapel::Satzart;
using stapel::SatzSuchen;
using stapel::Suchart;
using stapel::Tokens;
namespace satz = stapel::satz;

namespace {

// Number of batch error messages shown so far; a composite reader shows its
// own message only when the failing step has not reported already.
long g_gemeldet = 0;

void Melden(const std::string& grund) {
  ++g_gemeldet;
  StapelFehlerMelden(grund);
}

// Runs a reader; an unexpected failure (out of memory) is reported and
// read as -1, never as a result.
template <class F>
int Geschuetzt(F&& leser) {
  try {
    return leser();
  } catch (const std::exception&) {
    ++g_gemeldet;
    Meldung("Fehler beim Lesen der Stapeldatei:\r" + Stapel().Stapellaufdatei);
    return kStapelKeineZeilen;
  }
}

// Token reader positioned after the keyword of a found record.
struct Felder {
  explicit Felder(const Satz& s) : t(*s.zeile) { t.naechstes(); }
  std::string pnr() { return stapel::Trim(t.naechstes()); }
  std::string text() { return t.naechstes(); }
  void ueberspringen() { t.naechstes(); }
  // Comma conversion; false (reported) for a "*" field.
  bool komma(double& ziel) { return wert(ziel, false); }
  // Plain conversion; false (reported) for a "*" field.
  bool plain(double& ziel) { return wert(ziel, true); }
  Tokens t;

 private:
  bool wert(double& ziel, bool plainArt) {
    const std::string tok = t.naechstes();
    const bool gut = plainArt ? stapel::PlainWert(tok, ziel) : stapel::KommaWert(tok, ziel);
    if (!gut)
      Melden("Der Wert \"" + tok +
             "\" ist nicht lesbar: die Zahl war beim Schreiben zu groß für ihr Feld.");
    return gut;
  }
};

}  // namespace

void stapel::SatzUnvollstaendigMelden(std::string_view schluessel, int felder, int gefunden) {
  Melden("Der Satz " + std::string(schluessel) + " ist unvollständig: er hat " +
         std::to_string(gefunden) + " statt " + std::to_string(felder) +
         " Felder; die Zeile ist abgebrochen.");
}

void stapel::AbgebrochenMelden() {
  Melden(
      "Die Stapeldatei bricht hier ab: ihre letzte Zeile hat kein Zeilenende, und dem Modul "
      "fehlt seine Endzeile.");
}

void stapel::FehlerMelden(const std::string& grund) { Melden(grund); }

void stapel::SatzUnbekanntMelden(const std::string& schluessel) {
  if (schluessel.empty())
    Melden("Eine leere Zeile steht, wo ein Satz des Moduls stehen muß.");
  else
    Melden("Unbekannter Satz \"" + schluessel +
           "\" an dieser Stelle des Moduls: eine abgebrochene oder fremde Zeile.");
}

namespace {

template <class V>
void Setzen(std::vector<V>& v, long i, const V& wert) {
  if (i < 0) return;
  if (static_cast<long>(v.size()) <= i) v.resize(static_cast<size_t>(i) + 1);
  v[static_cast<size_t>(i)] = wert;
}

}  // namespace

// ---------------------------------------------------------------------------
// Single-record readers

int StapelLesenPnrMitWerte(std::string& PanPnr, std::string& PenPnr, double& PanWert,
                           double& PenWert) {
  return Geschuetzt([&] {
    Satz s;
    for (;;) {
      const int r = SatzSuchen({satz::kPan, satz::kPen}, Suchart::Offen, true, s);
      if (r != kStapelGefunden) return r;
      Felder f(s);
      const std::string pnr = f.pnr();
      double w = 0;
      if (!f.komma(w)) return kStapelKeineZeilen;
      if (s.welcher == 0) {
        PanPnr = pnr;
        PanWert = w;
        continue;
      }
      PenPnr = pnr;
      PenWert = w;
      return kStapelGefunden;
    }
  });
}

int StapelLesenNr(std::string& Pnr) {
  return Geschuetzt([&] {
    Satz s;
    const int r = SatzSuchen({satz::kNr}, Suchart::Offen, false, s);
    if (r == kStapelGefunden) Pnr = Felder(s).pnr();
    return r;
  });
}

int StapelLesenNnd(std::string& Pnr1, std::string& Pnr2, double& Strecke) {
  return Geschuetzt([&] {
    Satz s;
    const int r = SatzSuchen({satz::kNnd}, Suchart::Offen, true, s);
    if (r != kStapelGefunden) return r;
    Felder f(s);
    const std::string p1 = f.pnr();
    const std::string p2 = f.pnr();
    double d = 0;
    if (!f.komma(d)) return kStapelKeineZeilen;
    Pnr1 = p1;
    Pnr2 = p2;
    Strecke = d;
    return kStapelGefunden;
  });
}

int StapelLesenAo(std::string& Pnr, double& Wert1, double& Wert2, double& Wert3,
                  std::string& Text) {
  return Geschuetzt([&] {
    Satz s;
    const int r = SatzSuchen({satz::kAo}, Suchart::Offen, false, s);
    if (r != kStapelGefunden) return r;
    Felder f(s);
    const std::string p = f.pnr();
    double w1 = 0, w2 = 0, w3 = 0;
    if (!f.komma(w1) || !f.komma(w2) || !f.komma(w3)) return kStapelKeineZeilen;
    Pnr = p;
    Wert1 = w1;
    Wert2 = w2;
    Wert3 = w3;
    Text = f.text();
    return kStapelGefunden;
  });
}

int StapelLesenPolar(std::string& Pnr, double& Wert1, double& Wert2, double& Wert3, double& Wert4,
                     double& Wert5, std::string& Text) {
  return Geschuetzt([&] {
    Satz s;
    const int r = SatzSuchen({satz::kSw, satz::kWs, satz::kPws}, Suchart::Offen, false, s);
    if (r != kStapelGefunden) return r;
    Felder f(s);
    const std::string p = f.pnr();
    double w[5] = {};
    for (double& x : w)
      if (!f.komma(x)) return kStapelKeineZeilen;
    Pnr = p;
    Wert1 = BerechGonNachGradGegen(w[0]);
    Wert2 = BerechGonNachGradGegen(w[1]);
    // A Vk of 400 gon converts to 0, the value that means "no Vk": it is
    // handed over as the full circle, 360, the same direction.
    if (Wert2 == 0 && w[1] != 0) Wert2 = 360;
    Wert3 = w[2];
    Wert4 = w[3];
    Wert5 = w[4];
    Text = f.text();
    return kStapelGefunden;
  });
}

int StapelNeupunkteLesen(std::string& Pnr, std::string& Behandlung, bool* OhnePunkt) {
  return Geschuetzt([&] {
    Satz s;
    const int r = SatzSuchen({satz::kNeupunkt}, Suchart::Offen, false, s);
    if (r != kStapelGefunden) return r;
    Felder f(s);
    Pnr = f.pnr();
    Behandlung = stapel::Trim(f.text());
    // The circle writers' line for a solution without point is "0 - -"; a
    // point stored under "0" with the code "-" is written "0 -".
    if (OhnePunkt)
      *OhnePunkt = Pnr == "0" && Behandlung == "-" && f.text() == "-" && f.t.rest().empty();
    return kStapelGefunden;
  });
}

int StapelLesenKreispunkt(int Index, std::string& Pnr, std::string& Behandlung) {
  return Geschuetzt([&] {
    Satz s;
    const Satzart& wort = satz::kKreispunkt[Index >= 1 && Index <= 3 ? Index : 0];
    const int r = SatzSuchen({wort}, Suchart::Offen, true, s);
    if (r != kStapelGefunden) return r;
    Felder f(s);
    Pnr = f.pnr();
    if (Index < 1 || Index > 3) Behandlung = stapel::Trim(f.text());
    return kStapelGefunden;
  });
}

int StapelLesenGeradenpunkt(int Linie, int Punkt, std::string& Pnr) {
  return Geschuetzt([&] {
    Satz s;
    const Satzart& wort = satz::kGeradenpunkt[Linie == 1 ? 0 : 1][Punkt == 1 ? 0 : 1];
    const int r = SatzSuchen({wort}, Suchart::Streng, true, s);
    if (r == kStapelGefunden) Pnr = Felder(s).pnr();
    return r;
  });
}

namespace {
// The line parameter records of one line (0 G0, 1 G1, 2 G2): the
// construction kind 1..4 found, or the reader's negative result.
int Parameter(int g, double& Dist, std::string& Plpn, std::string& PwinPnr, int& art) {
  Satz s;
  const auto& p = satz::kGeradenparameter[g];
  const int r = SatzSuchen({p[0], p[1], p[2], p[3]}, Suchart::Offen, false, s);
  if (r != kStapelGefunden) return r;
  Felder f(s);
  switch (s.welcher) {
    case 1: {
      double d = 0;
      if (!f.plain(d)) return kStapelKeineZeilen;
      Dist = d;
      break;
    }
    case 2:
      Plpn = f.pnr();
      break;
    case 3:
      PwinPnr = f.pnr();
      break;
    default:
      break;
  }
  art = s.welcher + 1;
  return kStapelGefunden;
}
}  // namespace

int StapelLesenGeradenparameter(int Linie, double& Dist, std::string& Plpn, std::string& PwinPnr,
                                int& Schnittart) {
  return Geschuetzt([&] {
    int art = 0;
    const int r = Parameter(Linie == 1 ? 1 : 2, Dist, Plpn, PwinPnr, art);
    if (r != kStapelGefunden) return r;
    if (Linie == 1)
      Schnittart = 10 * art;
    else
      Schnittart += art;
    return kStapelGefunden;
  });
}

int StapelLesenKreisGeradenpunkt(int Index, std::string& Pnr, double& Radius) {
  return Geschuetzt([&] {
    Satz s;
    const Satzart& wort = Index == 0 ? satz::kK0pnr : Index == 1 ? satz::kG0pan : satz::kG0pen;
    const int r = SatzSuchen({wort}, Suchart::Streng, true, s);
    if (r != kStapelGefunden) return r;
    Felder f(s);
    const std::string p = f.pnr();
    if (Index == 0) {
      double rad = 0;
      if (!f.plain(rad)) return kStapelKeineZeilen;
      Radius = rad;
    }
    Pnr = p;
    return kStapelGefunden;
  });
}

int StapelLesenKreisGeradenparameter(double& Dist, std::string& Plpn, std::string& PwinPnr,
                                     int& Schnittart) {
  return Geschuetzt([&] {
    Schnittart = 0;
    int art = 0;
    const int r = Parameter(0, Dist, Plpn, PwinPnr, art);
    if (r == kStapelGefunden) Schnittart += art;
    return r;
  });
}

int StapelLesenBogenpunkt(int Index, std::string& Pnr, double& Radius) {
  return Geschuetzt([&] {
    Satz s;
    const int r = SatzSuchen({Index == 1 ? satz::kK1pnr : satz::kK2pnr}, Suchart::Streng, true, s);
    if (r != kStapelGefunden) return r;
    Felder f(s);
    const std::string p = f.pnr();
    double rad = 0;
    if (!f.plain(rad)) return kStapelKeineZeilen;
    Pnr = p;
    Radius = rad;
    return kStapelGefunden;
  });
}

int StapelLesenNr3D(int Felder, std::vector<std::string>& Tokens) {
  return Geschuetzt([&] {
    Satz s;
    const int r = SatzSuchen({Satzart{"NR3D", Felder}}, Suchart::Offen, false, s);
    if (r == kStapelGefunden) Tokens = StapelZeileZerlegen(*s.zeile);
    return r;
  });
}

// ---------------------------------------------------------------------------
// Whole-module readers

int StapelLesenPolygonzug(std::string& ZugNr, std::string& AnschlZielPnr, std::string& AnschlPnr,
                          double& AnschlWert1, double& AnschlWert2, std::vector<std::string>& Pnr,
                          std::vector<double>& Wert1, std::vector<double>& Wert2,
                          std::vector<std::string>& Text, long& Anzahl, std::string& AbschlPnr,
                          double& AbschlWert, std::string& AbschlZielPnr, bool& TP,
                          bool& Anschlussri, bool& Abschlussri, bool& FreierZug, bool& Verteil) {
  return Geschuetzt([&] {
    TP = Anschlussri = Abschlussri = FreierZug = Verteil = false;
    Anzahl = 0;
    Pnr.clear();
    Wert1.clear();
    Wert2.clear();
    Text.clear();
    Satz s;
    for (;;) {
      const int r = SatzSuchen({satz::kZugnr, satz::kParam, satz::kAnschlzp, satz::kAnschlp,
                                satz::kNeupws, satz::kAbschlp, satz::kAbschlzp},
                               Suchart::Offen, true, s);
      if (r != kStapelGefunden) return r;
      Felder f(s);
      switch (s.welcher) {
        case 0:
          // The whole Zug-Nr., blanks inside included.
          ZugNr = stapel::Trim(f.t.rest());
          break;
        case 1: {
          const std::string w = stapel::Gross(f.text());
          if (w == "TP") TP = true;
          if (w == "NP") TP = false;
          if (w == "ANSCHLUSSRI") Anschlussri = true;
          if (w == "ABSCHLUSSRI") Abschlussri = true;
          if (w == "FREIERZUG") FreierZug = true;
          if (w == "VERTEIL") Verteil = true;
          break;
        }
        case 2:
          AnschlZielPnr = f.pnr();
          break;
        case 3: {
          const std::string p = f.pnr();
          double w1 = 0, w2 = 0;
          if (!f.komma(w1)) return kStapelKeineZeilen;
          f.ueberspringen();
          if (!f.komma(w2)) return kStapelKeineZeilen;
          AnschlPnr = p;
          AnschlWert1 = w1;
          AnschlWert2 = w2;
          break;
        }
        case 4: {
          const std::string p = f.pnr();
          double w1 = 0, w2 = 0;
          if (!f.komma(w1)) return kStapelKeineZeilen;
          f.ueberspringen();
          if (!f.komma(w2)) return kStapelKeineZeilen;
          Setzen(Pnr, Anzahl, p);
          Setzen(Wert1, Anzahl, w1);
          Setzen(Wert2, Anzahl, w2);
          Setzen(Text, Anzahl, f.text());
          ++Anzahl;
          break;
        }
        case 5: {
          const std::string p = f.pnr();
          double w = 0;
          if (!f.komma(w)) return kStapelKeineZeilen;
          AbschlPnr = p;
          AbschlWert = w;
          break;
        }
        case 6:
          AbschlZielPnr = f.pnr();
          break;
        default:
          break;
      }
    }
  });
}

int StapelLesenVorwaertsschnitt(std::string& FernP1, double& FernP1Wert, std::string& StandP1,
                                double& StandP1Wert1, double& StandP1Wert2, std::string& FernP2,
                                double& FernP2Wert, std::string& StandP2, double& StandP2Wert1,
                                double& StandP2Wert2, std::string& NeuPnr, std::string& NeuText,
                                std::optional<bool>* MitHoehen) {
  return Geschuetzt([&] {
    Satz s;
    for (;;) {
      const int r = SatzSuchen(
          {satz::kFernp1ws, satz::kStandp1ws, satz::kFernp2ws, satz::kStandp2ws, satz::kNeupnr},
          Suchart::Offen, true, s);
      if (r != kStapelGefunden) return r;
      Felder f(s);
      const std::string p = f.pnr();
      double w1 = 0, w2 = 0;
      switch (s.welcher) {
        case 0:
        case 2:
          if (!f.komma(w1)) return kStapelKeineZeilen;
          (s.welcher == 0 ? FernP1 : FernP2) = p;
          (s.welcher == 0 ? FernP1Wert : FernP2Wert) = w1;
          break;
        case 1:
        case 3:
          if (!f.komma(w1) || !f.komma(w2)) return kStapelKeineZeilen;
          if (s.welcher == 1) {
            // The word whether heights were computed; none in older files.
            const std::string wort = f.text();
            std::optional<bool> hoehen;
            if (!wort.empty()) {
              const std::string w = stapel::Gross(wort);
              if (w != stapel::kMitHoehen && w != stapel::kOhneHoehen) {
                Melden("Unbekanntes Wort \"" + wort +
                       "\" im Satz STANDP1WS (erwartet: " + std::string(stapel::kMitHoehen) +
                       " oder " + std::string(stapel::kOhneHoehen) + ").");
                return kStapelKeineZeilen;
              }
              hoehen = w == stapel::kMitHoehen;
            }
            if (MitHoehen) *MitHoehen = hoehen;
          }
          (s.welcher == 1 ? StandP1 : StandP2) = p;
          (s.welcher == 1 ? StandP1Wert1 : StandP2Wert1) = w1;
          (s.welcher == 1 ? StandP1Wert2 : StandP2Wert2) = w2;
          break;
        default:
          NeuPnr = p;
          NeuText = f.text();
          break;
      }
    }
  });
}

int StapelLesenRueckwaertsschnitt(bool& Cassini, std::string& P1, double& W1, std::string& P2,
                                  double& W2, std::string& P3, double& W3, std::string& NeuPnr,
                                  std::string& NeuText) {
  return Geschuetzt([&] {
    Cassini = true;
    int anzahlPws = 0;
    Satz s;
    for (;;) {
      const int r =
          SatzSuchen({satz::kPwsRueck, satz::kNeupnr, satz::kParam}, Suchart::Offen, true, s);
      if (r != kStapelGefunden) return r;
      Felder f(s);
      if (s.welcher == 2) {
        if (stapel::Gross(f.text()) == "COLLINS") Cassini = false;
        continue;
      }
      const std::string p = f.pnr();
      if (s.welcher == 1) {
        NeuPnr = p;
        NeuText = f.text();
        continue;
      }
      double w = 0;
      if (!f.komma(w)) return kStapelKeineZeilen;
      ++anzahlPws;
      if (anzahlPws == 1) P1 = p, W1 = w;
      if (anzahlPws == 2) P2 = p, W2 = w;
      if (anzahlPws == 3) P3 = p, W3 = w;
    }
  });
}

namespace {
// The control-point file named in a batch file: relative names are taken
// relative to the batch file's folder; only an existing regular file is
// accepted. Returns the path, or "" after a message.
std::string NeuesSystemPruefen(const std::string& name) {
  namespace fs = std::filesystem;
  if (name.empty()) {
    Melden("Im Stapel fehlt der Name der Datei des neuen Systems (NEUESSYSTEM).");
    return {};
  }
  // A "\" in the file name separates folders like "/".
  std::string pfad = name;
  for (char& c : pfad)
    if (c == '\\') c = '/';
  fs::path p(pfad);
  if (p.is_relative()) p = fs::path(Stapel().Stapellaufdatei).parent_path() / p;
  p = p.lexically_normal();
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) {
    Melden("Die Datei des neuen Systems ist nicht vorhanden oder keine Datei:\r" + p.string());
    return {};
  }
  return p.string();
}
}  // namespace

int StapelLesenHelmert(std::string& NeuesSystem, std::vector<int>& Passpunkt,
                       std::vector<std::string>& Pnr, long& Anzahl, bool& MGleich1,
                       std::string& Fixpunkt, bool& Anpassung, bool& Helmert) {
  return Geschuetzt([&] {
    Fixpunkt.clear();
    MGleich1 = false;
    Anpassung = false;
    Anzahl = 0;
    Passpunkt.clear();
    Pnr.clear();
    Helmert = StapelDialogWert() != "Stapel A";
    Satz s;
    for (;;) {
      const int r = SatzSuchen({satz::kNeuessystem, satz::kPassp, satz::kKeinpassp, satz::kParam},
                               Suchart::Offen, true, s);
      if (r != kStapelGefunden) return r;
      Felder f(s);
      switch (s.welcher) {
        case 0: {
          const std::string datei = NeuesSystemPruefen(stapel::Trim(f.t.rest()));
          if (datei.empty()) return kStapelKeineZeilen;
          NeuesSystem = datei;
          break;
        }
        case 1:
        case 2:
          Setzen(Passpunkt, Anzahl, s.welcher == 1 ? 1 : 0);
          Setzen(Pnr, Anzahl, f.pnr());
          ++Anzahl;
          break;
        default: {
          const std::string w = stapel::Gross(f.text());
          if (w == "FIX") {
            // "PARAM FIX " Pnr8: a line cut before the point is no fixed point.
            const std::string fix = f.pnr();
            if (fix.empty()) {
              stapel::SatzUnvollstaendigMelden("PARAM FIX", 2, 1);
              return kStapelKeineZeilen;
            }
            Fixpunkt = fix;
          }
          if (w == "M=1") MGleich1 = true;
          if (w == "ANPASSUNG") Anpassung = true;
          break;
        }
      }
    }
  });
}

int StapelLesenFreieStationierung(int& Art, std::vector<std::string>& Pnr,
                                  std::vector<double>& Wert1, std::vector<double>& Wert2,
                                  std::vector<double>& Wert3, std::vector<double>& Wert4,
                                  long& Anzahl, std::string& StandPnr, double& StandWert1,
                                  double& StandWert2, std::string& StandText,
                                  std::vector<std::string>& PolarPnr,
                                  std::vector<double>& PolarWert1, std::vector<double>& PolarWert2,
                                  std::vector<double>& PolarWert3, std::vector<double>& PolarWert4,
                                  std::vector<double>& PolarWert5,
                                  std::vector<std::string>& PolarText, long& PolarAnzahl,
                                  std::vector<std::string>* PolarSymbol) {
  return Geschuetzt([&] {
    bool polar = false;
    long n = 0;
    Satz s;
    for (;;) {
      const int r =
          SatzSuchen({satz::kPanStation, satz::kPsn, satz::kPenStation}, Suchart::Eng, false, s);
      if (r != kStapelGefunden) return r;
      Felder f(s);
      if (s.welcher == 0) {
        const std::string p = f.pnr();
        const std::string fit = stapel::Klein(f.text());
        double w1 = 0, w2 = 0;
        if (!f.komma(w1) || !f.komma(w2)) return kStapelKeineZeilen;
        StandPnr = p;
        Art = fit == "helmert" ? 2 : 3;
        StandWert1 = w1;
        StandWert2 = w2;
        StandText = f.text();
      } else if (s.welcher == 2) {
        Anzahl = n;
        PolarAnzahl = 0;
        polar = true;
      } else if (!polar) {
        const std::string p = f.pnr();
        double w[4] = {};
        for (double& x : w)
          if (!f.komma(x)) return kStapelKeineZeilen;
        Setzen(Pnr, n, p);
        Setzen(Wert1, n, w[0]);
        Setzen(Wert2, n, w[1]);
        Setzen(Wert3, n, w[2]);
        Setzen(Wert4, n, w[3]);
        ++n;
      } else {
        const std::string p = f.pnr();
        double w[5] = {};
        std::string symbol;
        for (int k = 0; k < 4; ++k)
          if (!f.komma(w[k])) return kStapelKeineZeilen;
        // The symbol follows the reflector height after one blank (a number
        // as a print item after two); an empty symbol leaves only the blanks
        // of the print-zone step, after which the mark stands.
        if (!f.t.naechstesNachZonenschritt()) {
          symbol = Tokens(f.t).naechstes();
          if (!f.komma(w[4])) return kStapelKeineZeilen;
        }
        const long i = PolarAnzahl;
        if (PolarSymbol) Setzen(*PolarSymbol, i, symbol);
        Setzen(PolarPnr, i, p);
        Setzen(PolarWert1, i, w[0]);
        Setzen(PolarWert2, i, w[1]);
        Setzen(PolarWert3, i, w[2]);
        Setzen(PolarWert4, i, w[3]);
        Setzen(PolarWert5, i, w[4]);
        Setzen(PolarText, i, f.text());
        ++PolarAnzahl;
      }
    }
  });
}

// ---------------------------------------------------------------------------
// Composite readers

namespace {
// The rest of a module after its last record: 0 at its end (the end line
// taken, the next module's "M" line ahead, or the end of the lines); -1
// after the batch error message for any other line than a comment or a
// blank line (a record's broken-off end, a record too many).
int ModulRestLesen() {
  Satz s;
  const long vorher = g_gemeldet;
  const int r = SatzSuchen({}, Suchart::Offen, false, s);
  const bool ende = r == kStapelModulende || (r == kStapelKeineZeilen && g_gemeldet == vorher);
  return ende ? kStapelGefunden : kStapelKeineZeilen;
}

// Runs the steps of a composite reader in order, then reads the module to
// its end: 0 when all give 0; else -1, with the batch error message when a
// step after the first failed and has not reported itself.
template <class... Schritte>
int Kette(Schritte&&... schritte) {
  int nummer = 0;
  bool fehler = false;
  const long vorher = g_gemeldet;
  auto eins = [&](auto&& schritt) {
    if (fehler) return;
    ++nummer;
    if (schritt() != kStapelGefunden) fehler = true;
  };
  (eins(schritte), ...);
  eins(ModulRestLesen);
  if (!fehler) return kStapelGefunden;
  if (nummer > 1 && g_gemeldet == vorher) Melden("");
  return kStapelKeineZeilen;
}
}  // namespace

int StapelLesenKreismittelpunkt(std::string& P1, std::string& P2, std::string& P3, std::string& PM,
                                std::string& PMBehandlung) {
  std::string unbenutzt;
  return Kette([&] { return StapelLesenKreispunkt(1, P1, unbenutzt); },
               [&] { return StapelLesenKreispunkt(2, P2, unbenutzt); },
               [&] { return StapelLesenKreispunkt(3, P3, unbenutzt); },
               [&] { return StapelLesenKreispunkt(0, PM, PMBehandlung); });
}

int StapelLesenBogenschnitt(std::string& K1Pnr, double& Radius1, std::string& K2Pnr,
                            double& Radius2, std::string& Neu1Pnr, std::string& Neu1Behandlung,
                            std::string& Neu2Pnr, std::string& Neu2Behandlung,
                            bool* Neu1OhnePunkt, bool* Neu2OhnePunkt) {
  return Kette([&] { return StapelLesenBogenpunkt(1, K1Pnr, Radius1); },
               [&] { return StapelLesenBogenpunkt(2, K2Pnr, Radius2); },
               [&] { return StapelNeupunkteLesen(Neu1Pnr, Neu1Behandlung, Neu1OhnePunkt); },
               [&] { return StapelNeupunkteLesen(Neu2Pnr, Neu2Behandlung, Neu2OhnePunkt); });
}

int StapelLesenKreisGerade(std::string& KreisPnr, double& Radius, std::string& G0Pan,
                           std::string& G0Pen, double& Dist, std::string& Plpn,
                           std::string& PwinPnr, int& Schnittart, std::string& Neu1Pnr,
                           std::string& Neu1Behandlung, std::string& Neu2Pnr,
                           std::string& Neu2Behandlung, bool* Neu1OhnePunkt, bool* Neu2OhnePunkt) {
  double unbenutzt = 0;
  return Kette([&] { return StapelLesenKreisGeradenpunkt(0, KreisPnr, Radius); },
               [&] { return StapelLesenKreisGeradenpunkt(1, G0Pan, unbenutzt); },
               [&] { return StapelLesenKreisGeradenpunkt(2, G0Pen, unbenutzt); },
               [&] { return StapelLesenKreisGeradenparameter(Dist, Plpn, PwinPnr, Schnittart); },
               [&] { return StapelNeupunkteLesen(Neu1Pnr, Neu1Behandlung, Neu1OhnePunkt); },
               [&] { return StapelNeupunkteLesen(Neu2Pnr, Neu2Behandlung, Neu2OhnePunkt); });
}

int StapelLesenGeradenschnitt(std::string& G1Pan, std::string& G1Pen, double& G1Dist,
                              std::string& G1Plpn, std::string& G1PwinPnr, std::string& G2Pan,
                              std::string& G2Pen, double& G2Dist, std::string& G2Plpn,
                              std::string& G2PwinPnr, int& Schnittart, std::string& NeuPnr,
                              std::string& NeuBehandlung) {
  return Kette(
      [&] { return StapelLesenGeradenpunkt(1, 1, G1Pan); },
      [&] { return StapelLesenGeradenpunkt(1, 2, G1Pen); },
      [&] { return StapelLesenGeradenparameter(1, G1Dist, G1Plpn, G1PwinPnr, Schnittart); },
      [&] { return StapelLesenGeradenpunkt(2, 1, G2Pan); },
      [&] { return StapelLesenGeradenpunkt(2, 2, G2Pen); },
      [&] { return StapelLesenGeradenparameter(2, G2Dist, G2Plpn, G2PwinPnr, Schnittart); },
      [&] { return StapelNeupunkteLesen(NeuPnr, NeuBehandlung); });
}

// ---------------------------------------------------------------------------
// Area module

namespace {
bool IstModulzeile(long index) {
  const auto& z = Stapel().StapelZeilen;
  if (index < 0 || index >= static_cast<long>(z.size())) return false;
  Tokens t(z[static_cast<size_t>(index)]);
  return stapel::Gross(t.naechstes()) == "M";
}
}  // namespace

int StapelLesenFlaechenname(std::string& Name) {
  return Geschuetzt([&] {
    auto& st = Stapel();
    for (;;) {
      if (st.StapelPosition < 0 || st.StapelPosition >= StapelZeilenzahl())
        return kStapelFlaecheEnde;
      const std::string& zeile = st.StapelZeilen[static_cast<size_t>(st.StapelPosition)];
      Tokens t(zeile);
      const std::string k = stapel::Gross(t.naechstes());
      if (k == "M") return kStapelModulende;
      ++st.StapelPosition;
      ++st.StapelZeilenzaehler;
      if (StapelEndzeile(zeile)) return kStapelModulende;
      if (stapel::AbgebrocheneZeile(st.StapelPosition - 1)) {
        stapel::AbgebrochenMelden();
        return kStapelKeineZeilen;
      }
      if (k == "C") continue;
      if (k != "NAME") return kStapelKeineZeilen;
      if (st.StapelPosition >= StapelZeilenzahl() - 2) return kStapelFlaecheEnde;
      // The name line is taken whole; the remark keyword and the remark line
      // after it are passed over unexamined, except that the next module's
      // "M" line is never swallowed.
      Name = st.StapelZeilen[static_cast<size_t>(st.StapelPosition)];
      for (int i = 1; i <= 2; ++i)
        if (IstModulzeile(st.StapelPosition + i)) {
          st.StapelPosition += i;
          return kStapelModulende;
        }
      st.StapelPosition += 3;
      return kStapelGefunden;
    }
  });
}

int StapelLesenFlaechenpunkte(std::string& Pnr, double& Radius, int& Art, double& Seite) {
  return Geschuetzt([&] {
    Satz s;
    const int r = SatzSuchen({satz::kPn, satz::kPnra, satz::kPnri, satz::kPnrag, satz::kPnrig},
                             Suchart::Eng, false, s, kStapelFlaecheEnde);
    if (r != kStapelGefunden) return r;
    Felder f(s);
    const std::string p = f.pnr();
    double rad = 0, seite = 0;
    if (s.welcher == 0) {
      if (!f.komma(seite)) return kStapelKeineZeilen;
    } else if (!f.komma(rad) || !f.komma(seite)) {
      return kStapelKeineZeilen;
    }
    static const int arten[] = {0, 1, -1, 2, -2};
    Pnr = p;
    Radius = rad;
    Seite = seite;
    Art = arten[s.welcher];
    return kStapelGefunden;
  });
}

int StapelFlaecheLesen(std::string& Name, std::vector<std::string>& Pnr,
                       std::vector<double>& Radius, std::vector<int>& Art,
                       std::vector<double>& Seite, long& Anzahl) {
  const long vorher = g_gemeldet;
  // A refused module hands back no boundary at all: the count is 0, so a
  // caller that looks only at the count does not compute a partial area.
  auto fehler = [&](const std::string& grund) {
    if (g_gemeldet == vorher) Melden(grund);
    Anzahl = 0;
    return kStapelKeineZeilen;
  };
  const int rn = StapelLesenFlaechenname(Name);
  if (rn == kStapelFlaecheEnde) return fehler("Die Stapeldatei endet vor dem Namen der Fläche.");
  if (rn == kStapelModulende) return fehler("Dem Flächenmodul fehlt der Name (NAME).");
  if (rn != kStapelGefunden) return fehler("Statt NAME steht ein anderer Satz im Flächenmodul.");
  Anzahl = 0;
  Pnr.clear();
  Radius.clear();
  Art.clear();
  Seite.clear();
  for (;;) {
    std::string p;
    double rad = 0, seite = 0;
    int art = 0;
    const int r = StapelLesenFlaechenpunkte(p, rad, art, seite);
    if (r == kStapelGefunden) {
      Pnr.push_back(p);
      Radius.push_back(rad);
      Art.push_back(art);
      Seite.push_back(seite);
      ++Anzahl;
      continue;
    }
    if (r == kStapelFlaecheEnde)
      return fehler("Die Stapeldatei endet innerhalb der Flächengrenze (Modulende fehlt).");
    if (r != kStapelModulende) return fehler("Unbekannter Satz in der Flächengrenze.");
    break;
  }
  if (Anzahl == 0) return fehler("Die Fläche hat keine Grenzpunkte.");
  if (Pnr[static_cast<size_t>(Anzahl - 1)] != Pnr[0]) {
    Pnr.push_back(Pnr[0]);
    Radius.push_back(0.0);
    Art.push_back(0);
    Seite.push_back(0.0);
    ++Anzahl;
  }
  return kStapelGefunden;
}

long StapelFehlerGemeldet() { return g_gemeldet; }
