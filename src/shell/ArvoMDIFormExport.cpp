// The main window's coordinate export and import (QxarvoMDIForm members):
// HauptKoordinatenExportieren serves the save commands and the export
// submenu; the import submenu reads other formats into the store.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "instruments/GSImodul.h"
#include "instruments/GsiKoordinatenzeilen.h"
#include "shell/ArvoMDIForm.h"
#include "shell/Dialog.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/DialektExport.h"
#include "store/DialektSpalten.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Backend.h"

namespace {

// One entry of the export or import submenu: its Index, the proposed name,
// the chooser's filter and the export code or the reader's format code.
struct Menueeintrag {
  int index;
  const char* vorschlag;
  const char* filter;
  int code;
};

constexpr const char* kGsiFilter = "Format GRE|*.gre|Format GSI|*.gsi";

constexpr Menueeintrag kExport[] = {
    {0, "*.lfs", "Format Katasteramt (*.lfs)|*.lfs", 1},
    {1, "*.asc", "Format Katasteramt (*.asc)|*.asc", 1},
    {41, "*.*", kGsiFilter, 41},
    {42, "*.*", kGsiFilter, 42},
    {43, "*.*", kGsiFilter, 43},
    {50, "*.*", "", 5},
    {51, "*.in", "", 51},
    {60, "*.hli", "", 60},
};

constexpr Menueeintrag kImport[] = {
    {0, "*.lfs", "Format Katasteramt (*.lfs)|*.lfs", 1},
    {1, "*.asc", "Format Katasteramt (*.asc)|*.asc", 1},
    {2, "*.coo", "Format Elcovision (*.coo)|*.coo", 2},
    {3, "*.*", "Format Geomap|*.*", 3},
    {4, "*.*", kGsiFilter, 4},
    {5, "*.*", "", 5},
    {6, "*.in", "", 6},
};

// The entry of the Index and its file chosen in the given mode; null when
// the submenu has no such entry or the chooser was cancelled.
template <size_t N>
const Menueeintrag* Gewaehlt(Dateidialog& dialog, const Menueeintrag (&tabelle)[N], int index,
                             const char* modus, std::string& name) {
  for (const Menueeintrag& e : tabelle) {
    if (e.index != index) continue;
    std::string m = modus;
    return DateiKoordinatendateiWaehlen(dialog, e.vorschlag, name, m, e.filter) == 0 ? &e : nullptr;
  }
  return nullptr;
}

void SpeicherfehlerMelden(const std::string& dateiname, const std::string& grund) {
  Meldung("Fehler aufgetreten beim Speichern der Datei \r" + dateiname +
              (grund.empty() ? std::string() : "\r" + grund),
          MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
}

// The GSI lines of the store: the code block 57 with the reduction first
// when there is one, then per point its code block (codes on, code
// changed) and its measurement line. false with `fehler` naming the point,
// or every point whose number would come back as another.
bool GsiZeilen(int code, int einheit, std::vector<std::string>& zeilen, std::string& fehler) {
  const auto& kor = Kor();
  double basisRechts = 0.0, basisHoch = 0.0;
  bool reduziert = false;
  GsiKoordinatenReduzieren(einheit, kor.KorRechts(0), kor.KorHoch(0), basisRechts, basisHoch,
                           reduziert);
  long nummer = 1;
  GsiSchreibenBeginnen();
  if (reduziert) {
    std::string block;
    if (GsiZeileSchreiben(block, Wert(1.0), {Wert(57.0), Wert(basisRechts), Wert(basisHoch)}, 3,
                          &fehler) != 0)
      return false;
    zeilen.push_back(block);
    nummer = 2;
  }
  const int hoehen = code == 43 ? 0 : 1;
  const int codes = code == 41 ? 1 : 0;
  // No number and no code that would come back as another (all such points
  // named).
  DialektAndereNummern andereNummern = GsiAndereNummern();
  GsiAndereCodes andereCodes;
  std::string block, messzeile;
  for (int i = 0; i < kor.KorAnzahl(); ++i) {
    if (UtilGsiZeileFormatieren(nummer, kor.KorPnr(i), kor.KorRechts(i) - basisRechts,
                                kor.KorHoch(i) - basisHoch, kor.KorHoehe(i), kor.KorSymbol(i),
                                hoehen, codes, einheit, block, messzeile, &fehler) != 0)
      return false;
    const std::string zurueck = GsiZeilePunktnummer(messzeile);
    if (zurueck != DialektTrim(kor.KorPnr(i))) andereNummern.Merken(kor.KorPnr(i), zurueck);
    if (codes != 0)
      andereCodes.Pruefen(kor.KorPnr(i), kor.KorSymbol(i), GsiZeilenCode(block, messzeile));
    if (!block.empty()) zeilen.push_back(block);
    zeilen.push_back(messzeile);
  }
  if (andereNummern.anzahl() > 0 || andereCodes.anzahl() > 0) {
    const std::string nummern = andereNummern.text(), codetext = andereCodes.text();
    fehler = nummern + (nummern.empty() || codetext.empty() ? "" : "\r") + codetext;
    return false;
  }
  return true;
}

}  // namespace

int QxarvoMDIForm::HauptKoordinatenExportieren(const std::string& dateiname, int code) {
  return Exportieren(dateiname, code, false);
}

int QxarvoMDIForm::Exportieren(const std::string& dateiname, int code, bool leerSchreiben) {
  auto& d = Dialog();
  d.DialogErgebnis = Wert(-1);
  if (Kor().KorAnzahl() <= 0 && !leerSchreiben) {
    Meldung("Noch keine Koordinaten vorhanden !");
    return -1;
  }
  const bool gsi = code > 40 && code < 50;
  if (gsi && Kor().KorAnzahl() <= 0) return -1;  // no first point to reduce by
  int einheit = 0;
  if (gsi) {
    einheit = DialogKoordinateneinheitAbfragen();
    if (einheit < 0) return -1;
  }
  DialektExportWahl wahl;
  wahl.exportcode = code;
  if (code == 5) {
    std::array<int, 10> spalten{};
    if (FreiformatFensterZeigen(spalten) == -1) return -1;
    wahl.spalten = spalten;
    wahl.nachkommastellen = Opt().NachkommastellenSpeichern;
  }
  if (code == 1) {
    std::optional<std::string> kuerzel =
        ui::inputBox("Numerierungskürzel", "Quorvane Koordinatenexport", "");
    if (!kuerzel || kuerzel->empty()) return -1;
    wahl.kuerzel = *kuerzel;
  }
  if (code == 10) wahl.edbsInfoName = Einstellungen().EdbsInfoName;

  SanduhrZeigen(true);
  int ergebnis = -1;
  try {
    std::string fehler;
    if (code == 0) {
      // The KOR writer names a point that does not fit itself.
      ergebnis = DateiKoordinatenSchreiben(dateiname);
    } else if (gsi) {
      std::vector<std::string> zeilen;
      if (!GsiZeilen(code, einheit, zeilen, fehler)) {
        SpeicherfehlerMelden(dateiname, fehler + "\rDer Export wurde abgebrochen; die Datei " +
                                            dateiname + " ist unverändert.");
      } else if (!TextdateiSchreiben(dateiname, zeilen, fehler)) {
        SpeicherfehlerMelden(dateiname, fehler);
      } else {
        ergebnis = 0;
      }
    } else if (DialektExportieren(dateiname, wahl, fehler) != 0) {
      SpeicherfehlerMelden(dateiname, fehler);
    } else {
      ergebnis = 0;
    }
  } catch (const std::exception& e) {
    SpeicherfehlerMelden(dateiname, e.what());
    ergebnis = -1;
  }
  SanduhrZeigen(false);
  return ergebnis;
}

void QxarvoMDIForm::HauptExportieren(int index) {
  std::string name;
  if (const Menueeintrag* e = Gewaehlt(QxarvoEntladenCommonDialog, kExport, index, "w", name))
    HauptKoordinatenExportieren(name, e->code);
}

void QxarvoMDIForm::HauptImportieren(int index) {
  std::string name;
  if (const Menueeintrag* e = Gewaehlt(QxarvoEntladenCommonDialog, kImport, index, "r", name))
    DateiKoordinatenLesen(name, 0, e->code);
}
