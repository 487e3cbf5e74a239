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

// The fields of a found record, by their place after the keyword (held to
// the kind's layout by the common reading loop, so a number field reads).
struct Felder {
  explicit Felder(const Satz& s) : f(s.felder) {}
  std::string pnr(std::size_t i) const { return stapel::Trim(text(i)); }
  std::string text(std::size_t i) const { return i < f.size() ? f[i] : std::string(); }
  double zahl(std::size_t i) const {
    double w = 0;
    if (i < f.size()) stapel::ZahlLesen(f[i], w);
    return w;
  }
  const std::vector<std::string>& f;
};

}  // namespace

void stapel::SatzUnvollstaendigMelden(std::string_view schluessel, int felder, int gefunden) {
  Melden("Der Satz " + std::string(schluessel) + " ist unvollständig: er hat " +
         std::to_string(gefunden) + " statt " + std::to_string(felder) +
         " Felder; die Zeile ist abgebrochen.");
}

void stapel::SatzFehltMelden(std::string_view schluessel) {
  Melden("Im Modul fehlt der Satz " + std::string(schluessel) +
         " (die Zeile ist verloren, oder sie ist in die Zeile davor geraten).");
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
    bool mitPan = false;
    for (;;) {
      const int r = SatzSuchen({satz::kPan, satz::kPen}, Suchart::Offen, true, s);
      if (r != kStapelGefunden) return r;
      Felder f(s);
      if (s.welcher == 0) {
        PanPnr = f.pnr(0);
        PanWert = f.zahl(1);
        mitPan = true;
        continue;
      }
      // The writers write PAN and PEN together: a PEN without its PAN had
      // the PAN line run into the line before it, or lost.
      if (!mitPan) {
        stapel::SatzFehltMelden("PAN");
        return kStapelKeineZeilen;
      }
      PenPnr = f.pnr(0);
      PenWert = f.zahl(1);
      return kStapelGefunden;
    }
  });
}

int StapelLesenNr(std::string& Pnr) {
  return Geschuetzt([&] {
    Satz s;
    const int r = SatzSuchen({satz::kNr}, Suchart::Offen, false, s);
    if (r == kStapelGefunden) Pnr = Felder(s).pnr(0);
    return r;
  });
}

int StapelLesenNnd(std::string& Pnr1, std::string& Pnr2, double& Strecke) {
  return Geschuetzt([&] {
    Satz s;
    const int r = SatzSuchen({satz::kNnd}, Suchart::Offen, true, s);
    if (r != kStapelGefunden) return r;
    Felder f(s);
    Pnr1 = f.pnr(0);
    Pnr2 = f.pnr(1);
    Strecke = f.zahl(2);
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
    Pnr = f.pnr(0);
    Wert1 = f.zahl(1);
    Wert2 = f.zahl(2);
    Wert3 = f.zahl(3);
    Text = f.text(4);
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
    const double richtung = f.zahl(1), vk = f.zahl(2);
    Pnr = f.pnr(0);
    Wert1 = BerechGonNachGradGegen(richtung);
    Wert2 = BerechGonNachGradGegen(vk);
    // A Vk of 400 gon converts to 0, the value that means "no Vk": it is
    // handed over as the full circle, 360, the same direction.
    if (Wert2 == 0 && vk != 0) Wert2 = 360;
    Wert3 = f.zahl(3);
    Wert4 = f.zahl(4);
    Wert5 = f.zahl(5);
    Text = f.text(6);
    return kStapelGefunden;
  });
}

int StapelNeupunkteLesen(std::string& Pnr, std::string& Behandlung, bool* OhnePunkt) {
  return Geschuetzt([&] {
    Satz s;
    const int r = SatzSuchen({satz::kNeupunkt}, Suchart::Offen, false, s);
    if (r != kStapelGefunden) return r;
    Felder f(s);
    Pnr = f.pnr(0);
    Behandlung = stapel::Trim(f.text(1));
    // The circle writers' line for a solution without point is "0 - -"; a
    // point stored under "0" with the code "-" is written "0 -".
    if (OhnePunkt) *OhnePunkt = s.felder.size() == 3;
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
    Pnr = f.pnr(0);
    if (Index < 1 || Index > 3) Behandlung = stapel::Trim(f.text(1));
    return kStapelGefunden;
  });
}

int StapelLesenGeradenpunkt(int Linie, int Punkt, std::string& Pnr) {
  return Geschuetzt([&] {
    Satz s;
    const Satzart& wort = satz::kGeradenpunkt[Linie == 1 ? 0 : 1][Punkt == 1 ? 0 : 1];
    const int r = SatzSuchen({wort}, Suchart::Streng, true, s);
    if (r == kStapelGefunden) Pnr = Felder(s).pnr(0);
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
    case 1:
      Dist = f.zahl(0);
      break;
    case 2:
      Plpn = f.pnr(0);
      break;
    case 3:
      PwinPnr = f.pnr(0);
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
    Pnr = f.pnr(0);
    if (Index == 0) Radius = f.zahl(1);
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
    Pnr = f.pnr(0);
    Radius = f.zahl(1);
    return kStapelGefunden;
  });
}

int StapelLesenNr3D(std::string_view Aufbau, std::vector<std::string>& Tokens) {
  return Geschuetzt([&] {
    Satz s;
    const int r = SatzSuchen({Satzart{"NR3D", Aufbau}}, Suchart::Offen, false, s);
    if (r != kStapelGefunden) return r;
    Tokens = s.felder;
    Tokens.insert(Tokens.begin(), s.schluessel);
    return r;
  });
}

// ---------------------------------------------------------------------------
// Whole-module readers

namespace {
// The rest of a found record's line after its keyword (a free text).
std::string Rest(const Satz& s) {
  Tokens t(*s.zeile);
  t.naechstes();
  return t.rest();
}

// At a whole-module reader's end: the first of the records its window
// always writes that the module lacks is reported (-1); 0 when none is
// missing. A name with a blank is said as it stands ("Im Modul fehlen ...").
int Pflichtsaetze(std::initializer_list<std::pair<bool, std::string_view>> saetze) {
  for (const auto& [gelesen, schluessel] : saetze)
    if (!gelesen) {
      if (schluessel.starts_with("Im Modul"))
        Melden(std::string(schluessel));
      else
        stapel::SatzFehltMelden(schluessel);
      return kStapelKeineZeilen;
    }
  return kStapelGefunden;
}
}  // namespace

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
    bool zugnr = false, tpNp = false, anschlzp = false, anschlp = false, abschlp = false,
         abschlzp = false;
    Satz s;
    for (;;) {
      const int r = SatzSuchen(
          {satz::kZugnr, satz::kParamTp, satz::kParamNp, satz::kParamAnschlussri,
           satz::kParamAbschlussri, satz::kParamFreierzug, satz::kParamVerteil, satz::kAnschlzp,
           satz::kAnschlp, satz::kNeupws, satz::kAbschlp, satz::kAbschlzp},
          Suchart::Offen, true, s);
      if (r != kStapelGefunden) {
        if (r != kStapelModulende) return r;
        // The records the window always writes and the connection targets as
        // its switches say (ANSCHLZP with "Mit Anschlußri." or "Freier Zug",
        // ABSCHLZP with "Mit Abschlußri."). A traverse without a new point (a
        // check traverse between two known points) has no NEUPWS line.
        const bool mitAnschlusszielpunkt = Anschlussri || FreierZug;
        if (Pflichtsaetze({{zugnr, "ZUGNR"},
                           {tpNp, "PARAM TP oder PARAM NP"},
                           {anschlzp || !mitAnschlusszielpunkt, "ANSCHLZP"},
                           {!anschlzp || mitAnschlusszielpunkt, "PARAM ANSCHLUSSRI oder FREIERZUG"},
                           {anschlp, "ANSCHLP"},
                           {abschlp, "ABSCHLP"},
                           {abschlzp || !Abschlussri, "ABSCHLZP"},
                           {!abschlzp || Abschlussri, "PARAM ABSCHLUSSRI"}}) != kStapelGefunden)
          return kStapelKeineZeilen;
        return r;
      }
      Felder f(s);
      switch (s.welcher) {
        case 0:
          // The whole Zug-Nr., blanks inside included.
          ZugNr = stapel::Trim(Rest(s));
          zugnr = true;
          break;
        case 1:
        case 2:
          TP = s.welcher == 1;
          tpNp = true;
          break;
        case 3:
          Anschlussri = true;
          break;
        case 4:
          Abschlussri = true;
          break;
        case 5:
          FreierZug = true;
          break;
        case 6:
          Verteil = true;
          break;
        case 7:
          AnschlZielPnr = f.pnr(0);
          anschlzp = true;
          break;
        case 8:
          AnschlPnr = f.pnr(0);
          AnschlWert1 = f.zahl(1);
          AnschlWert2 = f.zahl(3);
          anschlp = true;
          break;
        case 9:
          Setzen(Pnr, Anzahl, f.pnr(0));
          Setzen(Wert1, Anzahl, f.zahl(1));
          Setzen(Wert2, Anzahl, f.zahl(3));
          Setzen(Text, Anzahl, f.text(4));
          ++Anzahl;
          break;
        case 10:
          AbschlPnr = f.pnr(0);
          AbschlWert = f.zahl(1);
          abschlp = true;
          break;
        case 11:
          AbschlZielPnr = f.pnr(0);
          abschlzp = true;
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
    bool gelesen[5] = {};
    for (;;) {
      const int r = SatzSuchen(
          {satz::kFernp1ws, satz::kStandp1ws, satz::kFernp2ws, satz::kStandp2ws, satz::kNeupnr},
          Suchart::Offen, true, s);
      if (r != kStapelGefunden) {
        if (r != kStapelModulende) return r;
        if (Pflichtsaetze({{gelesen[0], "FERNP1WS"},
                           {gelesen[1], "STANDP1WS"},
                           {gelesen[2], "FERNP2WS"},
                           {gelesen[3], "STANDP2WS"},
                           {gelesen[4], "NEUPNR"}}) != kStapelGefunden)
          return kStapelKeineZeilen;
        return r;
      }
      gelesen[s.welcher] = true;
      Felder f(s);
      switch (s.welcher) {
        case 0:
        case 2:
          (s.welcher == 0 ? FernP1 : FernP2) = f.pnr(0);
          (s.welcher == 0 ? FernP1Wert : FernP2Wert) = f.zahl(1);
          break;
        case 1:
        case 3:
          if (s.welcher == 1 && MitHoehen) {
            // The word whether heights were computed; none in older files.
            const std::string wort = stapel::Gross(f.text(3));
            if (wort.empty())
              *MitHoehen = std::nullopt;
            else
              *MitHoehen = wort == stapel::kMitHoehen;
          }
          (s.welcher == 1 ? StandP1 : StandP2) = f.pnr(0);
          (s.welcher == 1 ? StandP1Wert1 : StandP2Wert1) = f.zahl(1);
          (s.welcher == 1 ? StandP1Wert2 : StandP2Wert2) = f.zahl(2);
          break;
        default:
          NeuPnr = f.pnr(0);
          NeuText = f.text(1);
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
    bool param = false, neupnr = false;
    Satz s;
    for (;;) {
      const int r =
          SatzSuchen({satz::kPwsRueck, satz::kNeupnr, satz::kParamCassini, satz::kParamCollins},
                     Suchart::Offen, true, s);
      if (r != kStapelGefunden) {
        if (r != kStapelModulende) return r;
        // PARAM, the three sightings and the new point are always written.
        if (Pflichtsaetze({{param, "PARAM CASSINI oder PARAM COLLINS"},
                           {anzahlPws >= 3, "Im Modul fehlen PWS-Sätze (drei Anschlußpunkte)."},
                           {neupnr, "NEUPNR"}}) != kStapelGefunden)
          return kStapelKeineZeilen;
        return r;
      }
      Felder f(s);
      if (s.welcher >= 2) {
        Cassini = s.welcher == 2;
        param = true;
        continue;
      }
      if (s.welcher == 1) {
        NeuPnr = f.pnr(0);
        NeuText = f.text(1);
        neupnr = true;
        continue;
      }
      ++anzahlPws;
      if (anzahlPws == 1) P1 = f.pnr(0), W1 = f.zahl(1);
      if (anzahlPws == 2) P2 = f.pnr(0), W2 = f.zahl(1);
      if (anzahlPws == 3) P3 = f.pnr(0), W3 = f.zahl(1);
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
    bool neuesSystem = false;
    Satz s;
    for (;;) {
      const int r = SatzSuchen({satz::kNeuessystem, satz::kPassp, satz::kKeinpassp, satz::kParamFix,
                                satz::kParamMGleich1, satz::kParamAnpassung},
                               Suchart::Offen, true, s);
      if (r != kStapelGefunden) {
        if (r != kStapelModulende) return r;
        if (Pflichtsaetze({{neuesSystem, "NEUESSYSTEM"}}) != kStapelGefunden)
          return kStapelKeineZeilen;
        return r;
      }
      Felder f(s);
      switch (s.welcher) {
        case 0: {
          const std::string datei = NeuesSystemPruefen(stapel::Trim(Rest(s)));
          if (datei.empty()) return kStapelKeineZeilen;
          NeuesSystem = datei;
          neuesSystem = true;
          break;
        }
        case 1:
        case 2:
          Setzen(Passpunkt, Anzahl, s.welcher == 1 ? 1 : 0);
          Setzen(Pnr, Anzahl, f.pnr(0));
          ++Anzahl;
          break;
        case 3:
          Fixpunkt = f.pnr(0);
          break;
        case 4:
          MGleich1 = true;
          break;
        default:
          Anpassung = true;
          break;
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
    bool polar = false, pan = false;
    long n = 0;
    Satz s;
    for (;;) {
      // Before PEN the station and its connection points; after it only
      // polar points.
      const int r = polar ? SatzSuchen({satz::kPsnPolar}, Suchart::Eng, false, s)
                          : SatzSuchen({satz::kPanStation, satz::kPsnAnschluss, satz::kPenStation},
                                       Suchart::Eng, false, s);
      if (r != kStapelGefunden) {
        if (r != kStapelModulende) return r;
        // The station record and the end of its connection points are
        // written whenever the station is taken over.
        if (Pflichtsaetze({{pan, "PAN"}, {polar, "PEN"}}) != kStapelGefunden)
          return kStapelKeineZeilen;
        return r;
      }
      Felder f(s);
      if (polar) {
        double w[5] = {f.zahl(1), f.zahl(2), f.zahl(3), f.zahl(4), 0.0};
        std::string symbol, text;
        // The symbol follows the reflector height after one blank (a number
        // as a print item after two: a blank is put before it); the mark
        // stands at the start of a print zone, after the zone step; an
        // empty symbol leaves only the blanks of that step. In a line in the
        // writer's columns a field anywhere else is none the writer wrote: a
        // field split in two, or a foreign character in the blanks. A line
        // typed with single blanks gives its symbol and mark in turn.
        Tokens t(*s.zeile);
        for (int i = 0; i < 6; ++i) t.naechstes();
        auto amZonenanfang = [](const Tokens::Lage& l, long mindestens) {
          return l.luecke >= mindestens && (l.spalte - 1) % 14 == 0;
        };
        const bool spalten = s.form.inSpalten();
        auto verschoben = [&](const std::string& feld) {
          stapel::FehlerMelden(
              "Das Feld \"" + feld +
              "\" im Satz PSN steht weder ein Leerzeichen nach der Reflektorhöhe (das Symbol, "
              "als Zahl zwei) noch am Anfang einer Druckzone (die Markierung): ein Feld des "
              "Satzes ist geteilt oder verschoben.");
          return kStapelKeineZeilen;
        };
        const Tokens::Lage sechstes = t.naechsteLage();
        if (s.felder.size() <= 5) {
          // Neither symbol nor mark.
        } else if (amZonenanfang(sechstes, 2)) {
          text = f.text(5);
          if (s.felder.size() > 6) {
            // A mark after the zone step and a further field: none of the
            // layout's (a line run into this one).
            stapel::FehlerMelden("Der Satz PSN hat nach seiner Markierung ein weiteres Feld \"" +
                                 f.text(6) + "\": ihm fehlt sein Zeilenende.");
            return kStapelKeineZeilen;
          }
        } else if (double zahl = 0; sechstes.luecke == 1 || !spalten ||
                                    (sechstes.luecke == 2 && stapel::ZahlLesen(f.text(5), zahl))) {
          symbol = f.text(5);
          stapel::ZahlLesen(symbol, w[4]);
          t.naechstes();
          if (spalten && s.felder.size() > 6 && !amZonenanfang(t.naechsteLage(), 1))
            return verschoben(f.text(6));
          text = f.text(6);
        } else {
          return verschoben(f.text(5));
        }
        const long i = PolarAnzahl;
        if (PolarSymbol) Setzen(*PolarSymbol, i, symbol);
        Setzen(PolarPnr, i, f.pnr(0));
        Setzen(PolarWert1, i, w[0]);
        Setzen(PolarWert2, i, w[1]);
        Setzen(PolarWert3, i, w[2]);
        Setzen(PolarWert4, i, w[3]);
        Setzen(PolarWert5, i, w[4]);
        Setzen(PolarText, i, text);
        ++PolarAnzahl;
      } else if (s.welcher == 0) {
        StandPnr = f.pnr(0);
        Art = stapel::Gross(f.text(1)) == "HELMERT" ? 2 : 3;
        StandWert1 = f.zahl(2);
        StandWert2 = f.zahl(3);
        StandText = f.text(4);
        pan = true;
      } else if (s.welcher == 2) {
        Anzahl = n;
        PolarAnzahl = 0;
        polar = true;
      } else {
        Setzen(Pnr, n, f.pnr(0));
        Setzen(Wert1, n, f.zahl(1));
        Setzen(Wert2, n, f.zahl(2));
        Setzen(Wert3, n, f.zahl(3));
        Setzen(Wert4, n, f.zahl(4));
        ++n;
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
      // The name line is taken whole; the next module's "M" line is never
      // swallowed. After it the writer writes BEMERKUNG alone and an empty
      // remark line: anything else there is a line run into the one before
      // (the name into BEMERKUNG, a boundary record into the remark line).
      Name = st.StapelZeilen[static_cast<size_t>(st.StapelPosition)];
      for (int i = 1; i <= 2; ++i)
        if (IstModulzeile(st.StapelPosition + i)) {
          st.StapelPosition += i;
          return kStapelModulende;
        }
      const std::vector<std::string> bemerkung =
          StapelZeileZerlegen(st.StapelZeilen[static_cast<size_t>(st.StapelPosition + 1)]);
      const std::vector<std::string> leer =
          StapelZeileZerlegen(st.StapelZeilen[static_cast<size_t>(st.StapelPosition + 2)]);
      if (bemerkung.size() != 1 || stapel::Gross(bemerkung[0]) != "BEMERKUNG") {
        st.StapelPosition += 2;
        Melden(
            "Nach dem Namen der Fläche steht nicht der Satz BEMERKUNG allein: eine Zeile "
            "hat ihr Zeilenende verloren, oder eine fehlt.");
        return kStapelKeineZeilen;
      }
      if (!leer.empty()) {
        st.StapelPosition += 3;
        Melden(
            "Nach BEMERKUNG steht nicht die leere Zeile der Bemerkung: eine Zeile hat ihr "
            "Zeilenende verloren, oder eine fehlt.");
        return kStapelKeineZeilen;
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
    static const int arten[] = {0, 1, -1, 2, -2};
    Pnr = f.pnr(0);
    Radius = s.welcher == 0 ? 0.0 : f.zahl(1);
    Seite = f.zahl(s.welcher == 0 ? 1 : 2);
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

int StapelModulOhneSatz(std::string_view schluessel) {
  stapel::SatzFehltMelden(schluessel);
  return kStapelKeineZeilen;
}

long StapelFehlerGemeldet() { return g_gemeldet; }
