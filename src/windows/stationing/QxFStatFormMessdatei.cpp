// Free stationing: station blocks from a GSI-8 or CADdy measurement file.
#include <algorithm>

#include "shell/Dialog.h"
#include "shell/Punktselektion.h"
#include "shell/forms/Formularmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Utilitiesmodul.h"
#include "store/Zustand.h"
#include "windows/stationing/QxFStatForm.h"

namespace {

// Both block readers test this limit before they hand over any point, because BlockVerteilen
// stores by FstatZeiger without a check of its own. 101 connection points still pass, 102 are
// refused.
constexpr int kMaxAnschlusspunkte = 101;

// Angles show at least four places even where lengths show fewer: a setting of 3 gives 4, a
// setting of 5 stays 5. Only the text is rounded.
std::string Winkeltext(double w) {
  const int d = std::max(Opt().Nachkommastellen, 4);
  return BibFormatZahl(Wert(w), -1, d);
}

}  // namespace

void QxFStatForm::MessdateiAbbrechen() {
  // Back to the usable start state: the inputs open, no file in use.
  FstatAusMessdatei = false;
  // Position 0 is the sign for "no file in progress": the next click on a file button then asks
  // for a file instead of reading on.
  FstatMessdateiPosition = 0;
  FstatMessdateiZeilen.clear();
  FstatMessdateiZeilenzahl = 0;
  FStatStatusStart();
  FStatGitter.setEnabled(true);
  FstatNeu.setVisible(true);
  FStatTheo.setVisible(true);
  FstatAusGSI(0).setEnabled(true);
  FstatAusGSI(1).setEnabled(true);
  FstatAusGSI(0).setCaption("Aus Meßdatei (GSI)");
  FStatGSIdateiName.setCaption("");
  if (FstatStandPnr.canHaveFocus()) FstatStandPnr.setFocus();
}

// Reads one station block per click. At position 0 a file is chosen and loaded first; at any other
// position the lines already in memory are read on from there, and index no longer matters because
// FstatMessdateiCaddy remembers the format.
void QxFStatForm::FstatAusGSIKlick(int index) {
  // A block begins a new station, whose rows take the place of the polar
  // rows and the string line: the string line's measured point and the
  // polar points not taken over are asked about first, and the station
  // before ends as "Neuer Stp." ends it (its batch module, its drawings).
  if (!StationFragen()) return;
  // Comes after the question, since a refusal there has to leave the current station untouched.
  StationBeenden();
  FStatStatusStart();
  FstatStatusAusGSI();
  if (FstatMessdateiPosition == 0) {
    const std::string filter = index == 0 ? "GSI |*.gsi|GRE |*.gre" : "DAT |*.dat";
    DateiVerzeichnisVorgeben(FStatCommonDialog);
    std::string name;
    const auto r = DateiAuswaehlen(FStatCommonDialog, "Datei lesen", "", filter, name, "r");
    // No result and a negative result both count as no file chosen.
    if (!r || *r < 0) {
      MessdateiAbbrechen();
      return;
    }
    FstatMessdateiname = name;
    DateiVerzeichnisMerken(name);
    FStatTheo.setVisible(false);
    std::string fehler, hinweis;
    std::vector<std::string> zeilen;
    if (!FstatMessdateiLaden(name, index == 1, zeilen, fehler, &hinweis)) {
      Meldung(fehler, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      MessdateiAbbrechen();
      return;
    }
    if (!hinweis.empty()) Meldung(hinweis, MeldungsKnoepfe::OK, MeldungsSymbol::Information);
    FstatMessdateiZeilen = std::move(zeilen);
    // Counted from the member, because zeilen has been moved from by now.
    FstatMessdateiZeilenzahl = static_cast<int>(FstatMessdateiZeilen.size());
    FstatMessdateiCaddy = index == 1;
  }
  FStatGitterReset();
  int naechste = 0;
  const int ergebnis = FstatMessdateiCaddy
                           ? FStatCADdyMeßblockLesen(FstatMessdateiPosition, naechste)
                           : FStatGSIMeßblockLesen(FstatMessdateiPosition, naechste);
  // The reader reports through naechste where the following block starts. With no block left the
  // position goes back to 0, so that the file counts as finished.
  FstatMessdateiPosition = ergebnis == kFstatKeinBlock ? 0 : naechste;
  switch (ergebnis) {
    // The readers return -2 when the user ends the point selection or when the block has fewer
    // than two connection points. The form is unloaded, and the return keeps the captions below
    // from being set afterwards.
    case -2:
      Entladen();
      return;
    case kFstatKeinBlock:
      FstatBerechnen(0).setEnabled(true);
      FstatBerechnen(1).setEnabled(true);
      Meldung("Dateiende erreicht !", MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf, "Quorvane");
      Entladen();
      return;
    // The reader has already shown its message. The whole file is given up here, not just this
    // block.
    case kFstatBlockZuGross:
      MessdateiAbbrechen();
      return;
    default:
      break;
  }
  FstatBerechnen(0).setEnabled(true);
  FstatBerechnen(1).setEnabled(true);
  // Button 0 carries this caption for both formats, also when the file was opened with button 1.
  FstatAusGSI(0).setCaption(ergebnis == kFstatBlockWeiter ? "weiter aus Meßdatei"
                                                          : "(Dateiende Meßdatei)");
  FStatGSIdateiName.setCaption(UtilPfadKuerzen(FstatMessdateiname, 54));
  FstatAusGSI(0).setEnabled(false);
  FstatAusGSI(1).setEnabled(false);
  FstatAusMessdatei = true;
}

// Takes the block apart in stages: the parsed measurements go into the block lists, known points
// are offered for selection, and the outcome decides whether BlockVerteilen files each one as
// connection or polar point. Returns the parser's result if all went well, otherwise
// kFstatKeinBlock, kFstatBlockZuGross or -2.
int QxFStatForm::FStatGSIMeßblockLesen(int start, int& naechste) {
  ++FstatMessblockNummer;
  // Both counters start at 0 for each block, as BlockVerteilen uses them as the next free index.
  FstatZeiger = 0;
  FstatText(16).setCaption("0");
  FstatPolarZeiger = 0;
  FstatMessblock block;
  std::string fehler;
  const int r = FstatGsiBlockLesen(FstatMessdateiZeilen, start, naechste, block, fehler);
  if (r == kFstatKeinBlock) return r;
  if (r == kFstatBlockZuGross) {
    Meldung("Die Meßdatei\r" + FstatMessdateiname + "\rkann nicht gelesen werden:\r" + fehler,
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return r;
  }
  const int d = Opt().Nachkommastellen;
  // A block without a station number keeps the previous FstatStpPnr. This has to be settled before
  // the messages below, which name the station.
  if (!block.standPnr.empty()) {
    FstatStpPnr = block.standPnr;
    FstatStandPnr.setText(FstatStpPnr);
  }
  // Such lines are only reported; reading goes on with the other measurements.
  if (!block.ohneHz.empty())
    Meldung("Im " + std::to_string(FstatMessblockNummer) + ". Meßblock (Standpunkt " +
                FstatStpPnr +
                ") sind Meßzeilen ohne Horizontalrichtung; sie wurden nicht als Beobachtungen "
                "übernommen:" +
                MeldungsListe(block.ohneHz),
            MeldungsKnoepfe::OK, MeldungsSymbol::Information, "Quorvane Freie Stationierung");
  // A block that brings no instrument or reflector height leaves the value in force and its box as
  // they are.
  if (block.mitInstrumentenhoehe) {
    // Shown with the places of the display, in force as the file has it.
    FStatInstrumentenHöhe.setText(BibFormatZahl(Wert(block.instrumentenhoehe), -1, d));
    FstatInstrumentenhoehe = block.instrumentenhoehe;
  }
  if (block.mitReflektorhoehe) {
    FstatReflektorhoehe = block.reflektorhoehe;
    FStatReflektorHöhe.setText(BibFormatZahl(Wert(FstatReflektorhoehe), -1, d));
  }
  // The block lists and the selection of the connection points.
  PunktselektionLeeren();
  FstatBlockAnzahl = 0;
  for (const FstatMessung& m : block.messungen) {
    const int n = FstatBlockAnzahl;
    // Only points found in the store can be selected, and they start out chosen (flag 1).
    // FstatBlockAuswahl links each measurement to its selection entry, or holds -1: known,
    // unknown, known gives 0, -1, 1.
    if (KorIndex(Wert(m.pnr)) >= 0) {
      PunktselektionAnhaengen(m.pnr, 1);
      FstatBlockAuswahl[static_cast<size_t>(n)] = PunktselektionAnzahl() - 1;
    } else {
      FstatBlockAuswahl[static_cast<size_t>(n)] = -1;
    }
    FstatBlockPunktnr[static_cast<size_t>(n)] = m.pnr;
    FstatBlockRichtung[static_cast<size_t>(n)] = m.hz;
    FstatBlockVertikal[static_cast<size_t>(n)] = m.v;
    FstatBlockDistanz[static_cast<size_t>(n)] = m.sd;
    FstatBlockReflh[static_cast<size_t>(n)] = m.reflh;
    FstatBlockSymbol[static_cast<size_t>(n)] = m.code;
    ++FstatBlockAnzahl;
  }
  // Without the option or the window, the preset flags stand and every known point becomes a
  // connection point.
  if (Einstellungen().OptPAAnschluss && PunktselektionFensterVorhanden()) {
    for (;;) {
      Dialog().DialogWert = Wert(3);
      PunktselektionFensterZeigen();
      const Wert& e = Dialog().DialogErgebnis;
      // A number of 0 or more accepts the selection. Anything else leads to the question whether
      // to end, where 6 is the Yes button; any other answer shows the window again.
      if (e.istZahl() && e.zahl() >= 0) break;
      if (DialogFrageJaNein("Freie Stationierung \rbeenden ? ") == 6) {
        FstatOhneRueckfrage = true;
        return -2;
      }
    }
  }
  // Connection point: in the store and chosen.
  std::vector<bool> anschluss(static_cast<size_t>(FstatBlockAnzahl), false);
  int anschlussAnzahl = 0;
  for (int i = 0; i < FstatBlockAnzahl; ++i) {
    std::string pnr;
    int flag = 0;
    const int a = FstatBlockAuswahl[static_cast<size_t>(i)];
    // A known point whose flag was cleared is not lost: it is filed as a polar point. Each
    // measurement counts separately, so a number listed twice counts twice.
    if (a >= 0 && PunktselektionEintrag(a, pnr, flag) == 0 && flag != 0) {
      anschluss[static_cast<size_t>(i)] = true;
      ++anschlussAnzahl;
    }
  }
  if (anschlussAnzahl > kMaxAnschlusspunkte) {
    Meldung("Fehler in " + std::to_string(FstatMessblockNummer) + ". Meßblock (Standpunkt " +
                FstatStpPnr + ")\rZu viele Anschlußpunkte (höchstens " +
                std::to_string(kMaxAnschlusspunkte) + ") !",
            MeldungsKnoepfe::OK, MeldungsSymbol::Keins, "Quorvane Freie Stationierung");
    return kFstatBlockZuGross;
  }
  for (int i = 0; i < FstatBlockAnzahl; ++i) {
    const size_t k = static_cast<size_t>(i);
    // Filled by position, so the order must match the fields of FstatMessung: number, direction,
    // vertical angle, distance, reflector height, code.
    FstatMessung m{FstatBlockPunktnr[k], FstatBlockRichtung[k], FstatBlockVertikal[k],
                   FstatBlockDistanz[k], FstatBlockReflh[k], FstatBlockSymbol[k]};
    // BlockVerteilen takes one flag for a whole block, so each measurement travels in a block of
    // its own. The file order is kept.
    FstatMessblock eins;
    eins.messungen.push_back(std::move(m));
    BlockVerteilen(eins, anschluss[k] ? 1 : 0);
  }
  return BlockAbschliessen(r);
}

// Works like the GSI reader but without selection and without taking over heights: being in the
// store alone makes a point a connection point.
int QxFStatForm::FStatCADdyMeßblockLesen(int start, int& naechste) {
  ++FstatMessblockNummer;
  FstatZeiger = 0;
  FstatText(16).setCaption("0");
  FstatPolarZeiger = 0;
  FstatMessblock block;
  std::string fehler;
  const int r = FstatCaddyBlockLesen(FstatMessdateiZeilen, start, naechste, block, fehler);
  if (r == kFstatKeinBlock) return r;
  if (r == kFstatBlockZuGross) {
    Meldung("Die Meßdatei\r" + FstatMessdateiname + "\rkann nicht gelesen werden:\r" + fehler,
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    return r;
  }
  if (!block.standPnr.empty()) {
    FstatStpPnr = block.standPnr;
    FstatStandPnr.setText(FstatStpPnr);
  }
  int anschlussAnzahl = 0;
  for (const FstatMessung& m : block.messungen)
    if (KorIndex(Wert(m.pnr)) >= 0) ++anschlussAnzahl;
  // Counted in a pass of its own, so that an oversized block is refused before any row is written.
  if (anschlussAnzahl > kMaxAnschlusspunkte) {
    Meldung("Fehler in " + std::to_string(FstatMessblockNummer) + ". Meßblock (Standpunkt " +
                FstatStpPnr + ")\rZu viele Anschlußpunkte (höchstens " +
                std::to_string(kMaxAnschlusspunkte) + ") !",
            MeldungsKnoepfe::OK, MeldungsSymbol::Keins, "Quorvane Freie Stationierung");
    return kFstatBlockZuGross;
  }
  for (const FstatMessung& m : block.messungen) {
    FstatMessblock eins;
    eins.messungen.push_back(m);
    BlockVerteilen(eins, KorIndex(Wert(m.pnr)) >= 0 ? 1 : 0);
  }
  return BlockAbschliessen(r);
}

// Appends measurements to the connection arrays and the grid, or to the polar arrays, which get no
// grid row here. With anschluss set, each point number must exist in the store, because the index
// found is used directly.
int QxFStatForm::BlockVerteilen(const FstatMessblock& block, int anschluss) {
  const int d = Opt().Nachkommastellen;
  ui::Grid& g = FStatGitter;
  for (const FstatMessung& m : block.messungen) {
    if (anschluss) {
      const int z = FstatZeiger;
      const size_t k = static_cast<size_t>(z);
      FstatAnschlPunktnr[k] = m.pnr;
      // Point z belongs in row z + 1, below row 0, so the grid needs z + 2 rows: the first point
      // needs 2, the fifth 6. The grid only grows here.
      if (g.rows() <= z + 1) g.setRows(z + 2);
      g.setTextMatrix(z + 1, 0, m.pnr);
      const int i = KorIndex(Wert(m.pnr));
      const auto& kor = Kor();
      FstatAnschlRechts[k] = kor.KorRechts(i);
      FstatAnschlHoch[k] = kor.KorHoch(i);
      FstatAnschlHoehe[k] = kor.KorHoehe(i);
      // A connection point takes its symbol from the store and the code in the file is dropped; a
      // polar point keeps the code.
      FstatAnschlSymbol[k] = kor.KorSymbol(i);
      ZeileKoordinaten(z + 1, FstatAnschlRechts[k], FstatAnschlHoch[k], FstatAnschlHoehe[k],
                       FstatAnschlSymbol[k]);
      // The arrays hold the values as read, while the cells below show rounded text.
      FstatAnschlRichtung[k] = m.hz;
      FstatAnschlVertikal[k] = m.v;
      FstatAnschlDistanz[k] = m.sd;
      FstatAnschlReflh[k] = m.reflh;
      g.setTextMatrix(z + 1, 4, Winkeltext(m.hz));
      g.setTextMatrix(z + 1, 5, Winkeltext(m.v));
      g.setTextMatrix(z + 1, 6, BibFormatZahl(Wert(m.sd), -1, d));
      g.setTextMatrix(z + 1, 7, BibFormatZahl(Wert(m.reflh), -1, d));
      Formular().LetzterPunkt = Wert(m.pnr);
      ++FstatZeiger;
      FstatText(16).setCaption(std::to_string(FstatZeiger));
    } else {
      const size_t q = static_cast<size_t>(FstatPolarZeiger);
      FstatPolarPunktnr[q] = m.pnr;
      FstatPolarRichtung[q] = m.hz;
      FstatPolarVertikal[q] = m.v;
      FstatPolarDistanz[q] = m.sd;
      FstatPolarReflh[q] = m.reflh;
      FstatPolarSymbol[q] = m.code;
      // Cleared so that no text of an earlier block stays in this slot.
      FstatPolarLiver[q].clear();
      Formular().LetzterPunkt = Wert(m.pnr);
      ++FstatPolarZeiger;
    }
  }
  return 0;
}

// Fixes the counts once all points are distributed and passes the reader's result through. With 0
// or 1 connection points it returns -2 instead, however many polar points there are: 1 connection
// and 10 polar points are still refused.
int QxFStatForm::BlockAbschliessen(int ergebnis) {
  FstatAnzahl = FstatZeiger;
  FstatText(17).setCaption(std::to_string(FstatAnzahl));
  FstatPolarAnzahl = FstatPolarZeiger;
  if (FstatAnzahl < 2) {
    Meldung("Fehler in " + std::to_string(FstatMessblockNummer) + ". Meßblock (Standpunkt " +
                FstatStpPnr + ")\r" +
                (FstatAnzahl == 0 ? "Kein Anschlußpunkt vorhanden !"
                                  : "Nur ein Anschlußpunkt vorhanden !"),
            MeldungsKnoepfe::OK, MeldungsSymbol::Keins, "Quorvane Freie Stationierung");
    return -2;
  }
  return ergebnis;
}
