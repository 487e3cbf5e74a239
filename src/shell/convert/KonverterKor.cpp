// "&KOR-Datei": a KOR file, point by point, to Katasteramt lines, EDBS
// records, Leica GSI-8 and GSI-16, SKI-ASCII, Elcovision, GEOGRAF, the free
// format, other decimals or a factor (Index 40, geographic coordinates, is in
// KonverterGeo.cpp).
#include <optional>

#include "instruments/GSImodul.h"
#include "instruments/GsiKoordinatenzeilen.h"
#include "shell/Dialog.h"
#include "shell/convert/Konverter.h"
#include "shell/convert/KonverterIntern.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/DateiDienste.h"
#include "store/DialektEdbs.h"
#include "store/DialektFreiesFormat.h"
#include "store/DialektKatasteramt.h"
#include "store/DialektSonstige.h"
#include "store/DialektSpalten.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"
#include "ui/Backend.h"

namespace {

bool IstGsi8(int index) { return index == 10 || index == 11 || index == 13; }

// Output filter and extension by Index; false for an Index without a
// conversion.
bool KorFilter(int index, konv::Filter& f) {
  f = {"KOR |*.kor", "", "", 1};
  switch (index) {
    case 0:
      f.ausgabe = "Kataster-Datei |*.lfs";
      f.erweiterung = "lfs";
      return true;
    case 1:
      f.ausgabe = "Kataster-Datei |*.asc";
      f.erweiterung = "asc";
      return true;
    case 2:
      f.ausgabe = "EDBS-Datei |*.eds";
      f.erweiterung = "eds";
      return true;
    case 10:
    case 11:
    case 12:
    case 13:
      f.ausgabe = "GSI-Datei |*.gsi|GRE-Datei |*.gre";
      f.erweiterung = "gsi";
      return true;
    case 20:
    case 21:
      f.ausgabe = "KOR- Datei |*.*";
      f.erweiterung = "k";
      return true;
    case 22:
      f.ausgabe = "Elcovision- Datei |*.coo";
      f.erweiterung = "coo";
      return true;
    case 23:
      f.ausgabe = "GEOGRAF- Datei |*.in";
      f.erweiterung = "in";
      return true;
    case 30:
      f.ausgabe = "Alle Dateien |*.*";
      f.erweiterung = "";
      return true;
    case 50:
    case 60:
      f.ausgabe = "KOR- Datei |*.kor";
      f.erweiterung = "kor";
      return true;
    default:
      return false;
  }
}

// The decimals of Index 50 and 60, each a whole number 0 to 30. false when
// cancelled or when a number lies outside (after a message).
bool NachkommastellenAbfragen(KorZielWahl& w) {
  const Wert vorgabe(static_cast<double>(Opt().Nachkommastellen));
  Wert r, h, z;
  if (DialogDreiWerteAbfragen("Nachkommastellen", "Rechtswert", vorgabe, r, 0, "Hochwert", vorgabe,
                              h, 0, "Höhe", vorgabe, z, 0) < 0)
    return false;
  // The window takes only whole numbers for them.
  const double d[3] = {r.zahl(), h.zahl(), z.zahl()};
  for (double x : d) {
    if (!(x >= 0 && x <= 30)) {
      Meldung("Nachkommastellen: nur ganze Zahlen von 0 bis 30 !", MeldungsKnoepfe::OK,
              MeldungsSymbol::Ausruf);
      return false;
    }
  }
  w.dR = static_cast<int>(d[0]);
  w.dH = static_cast<int>(d[1]);
  w.dZ = static_cast<int>(d[2]);
  return true;
}

}  // namespace

int KorDateiKonvertieren(const KorZielWahl& wahl, const std::string& eingabe,
                         const std::string& ausgabe) {
  const int index = wahl.index;
  std::vector<std::string> aus;
  if (IstGsi8(index)) GsiSchreibenBeginnen();
  if (index == 20 || index == 21) {
    for (std::string& k : UtilSkiKopfzeilen(index == 20 ? "32" : "12")) aus.push_back(std::move(k));
  }
  // The GSI-8 reduction from the first point of the file.
  double rR = 0.0, rH = 0.0;
  long n = 1;
  bool erster = true;

  const std::string& infoName = Einstellungen().EdbsInfoName;
  EdbsNummernPruefung edbsNummern;  // no two points the EDBS file would give one number
  // EDBS: no number that would come back as another (all such points
  // named): the record puts the numbering district in front of a number of
  // up to 5 digits.
  DialektAndereNummern edbsAndereNummern(
      "der EDBS-Datei",
      "der Satz trägt sie in 5 Ziffern, davor den Nummerierungsbezirk der Koordinaten");
  // GSI: no number and no code that would come back as another (all such
  // points named).
  DialektAndereNummern gsiNummern = GsiAndereNummern();
  GsiAndereCodes gsiCodes;
  std::string kuerzel = wahl.kuerzel;
  konv::Uebergangen uebergangen;  // points the target cannot take, named
  std::string grund, zeile, block;
  // Each point converted as it is read; a point the target refuses stops
  // the command (the message names it), and nothing is written.
  const auto umwandeln = [&](konv::KorPunkt& p) -> bool {
    const std::size_t nummer = p.zeile;
    if (erster) aus.reserve(aus.size() + p.zeilen + 1);
    if (erster && IstGsi8(index)) {
      bool reduziert = false;
      GsiKoordinatenReduzieren(wahl.einheit, p.rechts, p.hoch, rR, rH, reduziert);
      if (reduziert) {
        std::string fehler;
        if (GsiZeileSchreiben(block, Wert(static_cast<double>(n)), {Wert(57.0), Wert(rR), Wert(rH)},
                              3, &fehler) != 0) {
          konv::Abbruch(eingabe, nummer, p.pnr, fehler);
          return false;
        }
        aus.push_back(std::move(block));
        ++n;
      } else {
        rR = rH = 0.0;
      }
    }
    erster = false;
    int ok = 0;
    grund.clear();
    switch (index) {
      case 0:
      case 1:
        ok = UtilKatasterZeileFormatieren(p.pnr, p.rechts, p.hoch, p.hoehe, kuerzel, zeile, &grund);
        break;
      case 2:
        ok = UtilEdbsSatzFormatieren(n, p.pnr, p.rechts, p.hoch, p.hoehe, p.code, p.rest, infoName,
                                     zeile, &grund);
        if (ok < 0 && grund.empty()) {
          // A code of fewer than 2 characters gives no record: the point is
          // named once the file is written.
          uebergangen.Merken(
              nummer,
              DialektPunktText(p.pnr) + ": " +
                  (p.code.empty() ? std::string("Der Punkt hat keinen Code")
                                  : "Der Code \"" + p.code + "\" hat weniger als 2 Zeichen") +
                  "; ohne die Punktart aus den ersten 2 Zeichen des Codes wird kein EDBS-Satz "
                  "geschrieben.",
              false);
          return true;
        }
        if (ok == 0) {
          if (const std::string zurueck = EdbsSatzPunktnummer(zeile);
              zurueck != DialektTrim(p.pnr)) {
            edbsAndereNummern.Merken(p.pnr, zurueck);
            return true;
          }
          ok = edbsNummern.Pruefen(zeile, p.pnr, &grund);
        }
        if (ok == 0) ++n;
        break;
      case 10:
      case 11:
      case 13:
        ok = UtilGsiZeileFormatieren(n, p.pnr, p.rechts - rR, p.hoch - rH, p.hoehe, p.code,
                                     index == 10 ? 0 : 1, index == 13 ? 2 : 0, wahl.einheit, block,
                                     zeile, &grund);
        if (ok == 0 && !block.empty()) aus.push_back(block);
        break;
      case 12:
        ok = UtilGsi16ZeileFormatieren(n, p.pnr, p.rechts, p.hoch, p.hoehe, p.code, zeile, &grund);
        ++n;
        break;
      case 20:
      case 21:
        ok = UtilSkiZeileFormatieren(p.pnr, p.rechts, p.hoch, p.hoehe, zeile,
                                     index == 20 ? "32" : "12", &grund);
        break;
      case 22:
        ok = UtilElcoZeileFormatieren(p.pnr, p.rechts, p.hoch, p.hoehe, zeile, &grund);
        break;
      case 23:
        ok = UtilGeografZeileFormatieren(p.pnr, p.rechts, p.hoch, p.hoehe, p.code, zeile, &grund);
        break;
      case 30:
        ok = UtilFreiZeileFormatieren(wahl.spalten, p.pnr, p.rechts, p.hoch, p.hoehe, p.code,
                                      Opt().Nachkommastellen, zeile, &grund);
        break;
      case 50:
        ok = UtilKorZeileNachkommaGeprueft(Wert(p.pnr), p.rechts, wahl.dR, p.hoch, wahl.dH, p.hoehe,
                                           wahl.dZ, p.code, zeile, grund);
        break;
      case 60:
        ok = UtilKorZeileNachkommaGeprueft(Wert(p.pnr), p.rechts * wahl.faktor, wahl.dR,
                                           p.hoch * wahl.faktor, wahl.dH, p.hoehe * wahl.faktor,
                                           wahl.dZ, p.code, zeile, grund);
        break;
      default:
        return false;
    }
    if (ok != 0) {
      konv::Abbruch(eingabe, nummer, p.pnr, grund);
      return false;
    }
    // Nothing is written when a number is refused, so its line is dropped.
    if (index >= 10 && index <= 13) {
      if (index == 12 || index == 13)
        gsiCodes.Pruefen(p.pnr, p.code, GsiZeilenCode(index == 13 ? block : "", zeile));
      if (const std::string zurueck = GsiZeilePunktnummer(zeile); zurueck != p.pnr) {
        gsiNummern.Merken(p.pnr, zurueck);
        return true;
      }
    }
    aus.push_back(std::move(zeile));
    return true;
  };
  if (!konv::KorEingabeLesen(eingabe, umwandeln)) return -1;
  if (erster && IstGsi8(index)) return 1;  // an input without a point ends the command
  if (edbsAndereNummern.anzahl() > 0) {
    Meldung("Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" +
                eingabe + "\r" + edbsAndereNummern.text(),
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return -1;
  }
  if (gsiNummern.anzahl() > 0 || gsiCodes.anzahl() > 0) {
    const std::string nummern = gsiNummern.text(), codes = gsiCodes.text();
    Meldung("Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" +
                eingabe + "\r" + nummern + (nummern.empty() || codes.empty() ? "" : "\r") + codes,
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return -1;
  }
  if (konv::AusgabeSchreiben(ausgabe, aus) != 0) return -1;
  uebergangen.Melden(eingabe);
  return 0;
}

void MenüKonvertierenKorClick(int index) {
  if (index == 40) {
    MenüKonvertierenGeoClick(40);
    return;
  }
  konv::Filter filter;
  if (!KorFilter(index, filter)) return;
  konv::Dateinamen namen;
  konv::Schleife(namen, filter, [index](const std::string& eingabe, const std::string& ausgabe) {
    KorZielWahl wahl;
    wahl.index = index;
    switch (index) {
      case 0:
      case 1: {
        std::optional<std::string> k =
            ui::inputBox("Numerierungskürzel", "Quorvane Konvertierung", "");
        if (!k || k->empty()) return false;
        wahl.kuerzel = *k;
        break;
      }
      case 10:
      case 11:
      case 13:
        wahl.einheit = DialogKoordinateneinheitAbfragen();
        if (wahl.einheit < 0) return false;
        break;
      case 30:
        if (FreiformatFensterZeigen(wahl.spalten) == -1) return false;
        break;
      case 50:
        if (!NachkommastellenAbfragen(wahl)) return false;
        break;
      case 60: {
        // The factor is a number as a whole; any other text is refused and
        // asked again, the box showing it for correction.
        std::string vorgabe = "0.1";
        for (;;) {
          std::optional<std::string> f = ui::inputBox("Faktor: ", "Quorvane", vorgabe);
          if (!f || f->empty()) return false;
          if (const std::optional<double> z = BibZahlAusText(*f)) {
            wahl.faktor = *z;
            break;
          }
          Meldung(FormKeineZahlText(*f, "Faktor"), MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
          vorgabe = *f;
        }
        if (!NachkommastellenAbfragen(wahl)) return false;
        break;
      }
      default:
        break;
    }
    const konv::Sanduhr sanduhr;
    return KorDateiKonvertieren(wahl, eingabe, ausgabe) != 1;
  });
}
