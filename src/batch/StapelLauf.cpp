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

void Sanduhr(bool an) { SanduhrZeigen(an); }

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
      const std::string schluessel = stapel::Gross(t.naechstes());
      if (schluessel == "M") {
        std::string code, titel;
        const int art = StapelModulzeile(zeile, code, titel);
        Opt().RechenTitel = titel;
        if (art < 0) return kStapelLaufEnde;
        Code = code;
        return art;
      }
      if (schluessel == "E") return kStapelEndezeile;
      // "C", "EM", records a window left unread, RISS, BERNR: passed over.
    }
  } catch (const std::exception&) {
    // The line that caused the failure has been taken; the run ends here
    // rather than handing out the previous module again.
    Meldung("Fehler beim Lesen der Stapeldatei:\r" + s.Stapellaufdatei);
    return kStapelLaufEnde;
  }
}

void StapelVerteilen() {
  auto& s = Stapel();
  s.StapelModulAktiv = false;
  s.StapelZeilenzaehler = 0;
  Sanduhr(true);
  for (;;) {
    std::string code;
    const int r = StapelNaechstesModul(code);
    if (r == kStapelEndezeile) continue;
    if (r < 0) {
      s.StapelModus = false;
      Sanduhr(false);
      return;
    }
    if (r == kStapel3DModul) {
      Stapel3DAusfuehren(code);
      if (!s.StapelModus) {
        Sanduhr(false);
        return;
      }
      continue;
    }
    const Rechenart* zeile = StapelRechenartSuchen(code);
    if (!zeile) continue;  // no window for this code: the module is passed over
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

void Stapel3DAusfuehren(const std::string& art) {
  if (Dienste().dreiD) {
    Dienste().dreiD(art);
    return;
  }
  Meldung("Das 3D-Stapelmodul \"" + art +
              "\" wird übersprungen:\rDiese Berechnung kann im Stapel noch nicht ausgeführt "
              "werden.",
          MeldungsKnoepfe::OK, MeldungsSymbol::Information);
}

void StapelLaufDiensteZuruecksetzen() { Dienste() = LaufDienste{}; }
