// The batch run: the scanner, the dispatcher and the start.
#include "batch/StapelLauf.h"

#include <algorithm>
#include <exception>

#include "batch/Stapelmodul.h"
#include "batch/StapelmodulIntern.h"
#include "store/DateiDienste.h"
#include "store/Meldung.h"
#include "store/Zustand.h"

namespace {

struct LaufDienste {
  StapelFensterDienst fenster;
  Stapel3DDienst dreiD;
};
LaufDienste& Dienste() {
  static LaufDienste d;
  return d;
}

// The dispatch table. Codes without a leading zero ("8.40") select the same
// window as the full code; "8.4" selects none.
const std::vector<Rechenart>& Tabelle() {
  static const std::vector<Rechenart> t = {
      {{"24.40", "LE"}, "QxLinelForm", ""},
      {{"08.40", "8.40", "PE"}, "QxPolelForm", ""},
      {{"22.10", "EK"}, "QxDisForm", ""},
      {{"22.00", "ML"}, "QxOrthoForm", ""},
      {{"19.70", "PP"}, "QxPolarForm", ""},
      {{"09.00", "9.00", "GS"}, "QxIntllForm", ""},
      {{"09.40", "9.40", "KS"}, "QxIntblForm", ""},
      {{"23.10", "BS"}, "QxIntbbForm", ""},
      {{"09.50", "9.50", "KM"}, "QxKmittForm", ""},
      {{"19.50", "FS"}, "QxFStatForm", "Stapel"},
      {{"19.10(20)", "PY", "19.10"}, "QxPolygonForm", ""},
      {{"10.00", "VS"}, "QxVorwaertsschnittForm", ""},
      {{"11.00", "RS"}, "QxRueckwaertsschnittForm", ""},
      {{"24.00", "HT"}, "QxHelmertForm", "Stapel H"},
      {{"24.30", "AT"}, "QxHelmertForm", "Stapel A"},
      {{"65.00", "FB"}, "QxAreaForm", ""},
  };
  return t;
}

// Codes of computations the program has that record no module of their own
// (the maintenance windows write only their Protokoll): a module with such a
// code is passed over, not refused.
const std::vector<std::string>& CodesOhneFenster() {
  static const std::vector<std::string> c = {"25.07", "25.08", "25.10", "25.50"};
  return c;
}

void Sanduhr(bool an) { SanduhrZeigen(an); }

// The lines of a module that is passed over: up to and including its "E"
// line, or up to the next "M" line (not taken), or the end of the lines.
void ModulUeberspringen() {
  auto& s = Stapel();
  while (s.StapelPosition >= 0 && s.StapelPosition < StapelZeilenzahl()) {
    const std::string& zeile = s.StapelZeilen[static_cast<size_t>(s.StapelPosition)];
    stapel::Tokens t(zeile);
    const std::string k = stapel::Gross(t.naechstes());
    if (k == "M") return;
    ++s.StapelPosition;
    ++s.StapelZeilenzaehler;
    if (k == "E" && StapelEndzeile(zeile)) return;
  }
}

// The run ends at a line it cannot take: the batch error message naming the
// file and the line, then the end.
int Lauffehler(const std::string& grund) {
  stapel::FehlerMelden(grund);
  return kStapelLaufEnde;
}

}  // namespace

std::span<const Rechenart> StapelRechenarten() { return Tabelle(); }

const Rechenart* StapelRechenartSuchen(const std::string& code) {
  for (const Rechenart& r : Tabelle())
    if (std::find(r.codes.begin(), r.codes.end(), code) != r.codes.end()) return &r;
  return nullptr;
}

int StapelModulzeile(const std::string& zeile, std::string& code, std::string& titel) {
  stapel::Tokens t(zeile);
  if (stapel::Gross(t.naechstes()) != "M") return -1;
  titel = t.rest();
  const std::string art = stapel::Gross(t.naechstes());
  if (art != "VR" && art != "3D") return -1;
  code = stapel::Gross(t.naechstes());
  return art == "VR" ? kStapelRechenmodul : kStapel3DModul;
}

int StapelNaechstesModul(std::string& Code) {
  auto& s = Stapel();
  try {
    for (;;) {
      if (s.StapelPosition < 0 || s.StapelPosition >= StapelZeilenzahl()) return kStapelLaufEnde;
      const std::string& zeile = s.StapelZeilen[static_cast<size_t>(s.StapelPosition)];
      ++s.StapelPosition;
      ++s.StapelZeilenzaehler;
      stapel::Tokens t(zeile);
      const std::string wort = t.naechstes();
      const std::string schluessel = stapel::Gross(wort);
      if (schluessel == "M") {
        std::string code, titel;
        const int art = StapelModulzeile(zeile, code, titel);
        Opt().RechenTitel = titel;
        // A module line without its end is the start of a module broken off.
        if (stapel::AbgebrocheneZeile(s.StapelPosition - 1)) {
          stapel::AbgebrochenMelden();
          return kStapelLaufEnde;
        }
        if (art < 0)
          return Lauffehler("Unbekannter Modulkopf \"" + zeile +
                            "\": nach M steht weder VR noch 3D; eine abgebrochene oder fremde "
                            "Zeile.");
        Code = code;
        return art;
      }
      if (StapelEndzeile(zeile)) {
        if (schluessel == "E") return kStapelEndezeile;
        continue;  // "EM"
      }
      // Comments and blank lines stand between modules; any other line
      // (a line broken in two, a record without its module) stops the run.
      if (schluessel == "C" || schluessel.empty()) continue;
      return Lauffehler("Unbekannter Satz \"" + wort +
                        "\" zwischen den Modulen: eine abgebrochene oder fremde Zeile.");
    }
  } catch (const std::exception&) {
    // The line that caused the failure has been taken; the run ends here
    // rather than handing out the previous module again.
    Meldung("Fehler beim Lesen der Stapeldatei:\r" + s.Stapellaufdatei);
    return kStapelLaufEnde;
  }
}

namespace {

// At the end of the lines, when no line was refused on the way: the points
// the file names as computed without a module of their own, which the run
// did not compute again.
void NichtWiederholtMelden() {
  const auto& s = Stapel();
  if (s.StapelNichtWiederholt.empty()) return;
  std::string text = "Die Stapelbearbeitung ist beendet:\r" + s.Stapellaufdatei +
                     "\r\rNicht wiederholt wurden die Punkte dieser Berechnungen, die kein "
                     "Stapelmodul aufzeichnen:";
  for (const std::string& z : s.StapelNichtWiederholt) text += "\r" + z;
  Meldung(text, MeldungsKnoepfe::OK, MeldungsSymbol::Information);
}

}  // namespace

void StapelVerteilen() {
  auto& s = Stapel();
  s.StapelModulAktiv = false;
  s.StapelZeilenzaehler = 0;
  Sanduhr(true);
  const long gemeldet = StapelFehlerGemeldet();
  for (;;) {
    std::string code;
    const int r = StapelNaechstesModul(code);
    if (r == kStapelEndezeile) continue;
    if (r < 0) {
      s.StapelModus = false;
      Sanduhr(false);
      if (s.StapelPosition >= StapelZeilenzahl() && StapelFehlerGemeldet() == gemeldet)
        NichtWiederholtMelden();
      return;
    }
    if (r == kStapel3DModul) {
      if (Stapel3DAusfuehren(code) == kStapel3DUnbekannt) {
        Lauffehler("Unbekannte 3D-Berechnung \"" + code +
                   "\" im Modulkopf: eine abgebrochene oder fremde Zeile.");
        s.StapelModus = false;
      }
      if (!s.StapelModus) {
        Sanduhr(false);
        return;
      }
      continue;
    }
    const Rechenart* zeile = StapelRechenartSuchen(code);
    if (!zeile) {
      // A computation without a window of its own: its module is passed over.
      const auto& ohne = CodesOhneFenster();
      if (std::find(ohne.begin(), ohne.end(), code) != ohne.end()) {
        ModulUeberspringen();
        continue;
      }
      // A code no window has (a module line broken in two, a foreign line).
      Lauffehler("Unbekannte Berechnung \"" + code + "\" im Modulkopf \"M  " + Opt().RechenTitel +
                 "\": eine abgebrochene oder fremde Zeile.");
      s.StapelModus = false;
      Sanduhr(false);
      return;
    }
    if (!zeile->dialogWert.empty()) Dialog().DialogWert = Wert(zeile->dialogWert);
    if (Dienste().fenster && Dienste().fenster(zeile->fenster)) {
      Sanduhr(false);
      return;
    }
    Sanduhr(false);
    Meldung("Das Stapelmodul \"" + code + "\" (" + Opt().RechenTitel +
                ") wird übersprungen:\rDiese Berechnung kann im Stapel noch nicht ausgeführt "
                "werden.",
            MeldungsKnoepfe::OK, MeldungsSymbol::Information);
    ModulUeberspringen();
    Sanduhr(true);
  }
}

int StapelStarten(const std::string& Dateiname) {
  Sanduhr(true);
  const int r = StapelDateiLaden(Dateiname);
  Sanduhr(false);
  if (r < 0) return -1;
  auto& s = Stapel();
  s.StapelPosition = 0;
  s.StapelModus = true;
  StapelVerteilen();
  return 0;
}

void StapelLaufAbbrechen() {
  auto& s = Stapel();
  if (!s.StapelModus) return;
  s.StapelModus = false;
  Sanduhr(false);
  Meldung("Die Stapelbearbeitung wurde abgebrochen:\r" + s.Stapellaufdatei +
              "\rZeile: " + std::to_string(s.StapelPosition),
          MeldungsKnoepfe::OK, MeldungsSymbol::Information);
}

void StapelFensterDienstSetzen(StapelFensterDienst dienst) {
  Dienste().fenster = std::move(dienst);
}

void Stapel3DDienstSetzen(Stapel3DDienst dienst) { Dienste().dreiD = std::move(dienst); }

int Stapel3DAusfuehren(const std::string& art) {
  if (Dienste().dreiD) return Dienste().dreiD(art);
  Meldung("Das 3D-Stapelmodul \"" + art +
              "\" wird übersprungen:\rDiese Berechnung kann im Stapel noch nicht ausgeführt "
              "werden.",
          MeldungsKnoepfe::OK, MeldungsSymbol::Information);
  ModulUeberspringen();
  return 0;
}

void StapelLaufDiensteZuruecksetzen() { Dienste() = LaufDienste{}; }
