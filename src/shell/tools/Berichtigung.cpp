// Bearbeiten: coordinate differences, point-number correction, coordinate
// correction and height adoption from a nominal file.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "protokoll/Druckmodul.h"
#include "shell/Dialog.h"
#include "shell/tools/Werkzeuge.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"
#include "ui/Backend.h"

namespace {

// A parsed line of the nominal file.
struct Sollpunkt {
  std::string pnr;
  // A hoehe of exactly 0.0 counts as "no height" in KoordinatenberichtigungAusDatei.
  double rechts = 0.0, hoch = 0.0, hoehe = 0.0;
  std::string code;
};

// The file dialog of a command; false when cancelled.
bool DateiFragen(const std::string& titel, const std::string& vorschlag, std::string& name) {
  // Emptied first, so the dialog starts without a file name and a former value cannot pass for a
  // choice.
  name.clear();
  return DialogDateinamen1Abfragen(titel, "Datei: ", name, "r", vorschlag, "", 12) >= 0;
}

// The points of the file up to its end of data (Ctrl-Z), the lines with a
// point number: a KOR file read as the job open reads it
// (DateiKorPunkteLesen), a Höhenliste by its one reader
// (DateiHoehenlisteLesen). A file that is no text, cannot be read or is
// refused at a line is reported by name, and nothing is changed.
bool PunkteLesen(const std::string& name, std::vector<Sollpunkt>& punkte,
                 bool hoehenliste = false) {
  // Points are added only after the whole file has been read successfully, so on failure the list
  // stays empty and the callers stop before they print or change anything.
  punkte.clear();
  std::string meldung;
  if (!hoehenliste) {
    std::vector<DateiKorPunkt> kor;
    if (DateiKorPunkteLesen(name, kor, meldung)) {
      // Entries that are not points or have a blank number are dropped; the strings can be moved
      // out because kor is local and not used again.
      for (DateiKorPunkt& p : kor)
        if (p.punkt && !BibIstLeer(p.pnr))
          punkte.push_back({std::move(p.pnr), p.rechts, p.hoch, p.hoehe, std::move(p.code)});
      return true;
    }
  } else {
    std::vector<DateiHoehenpunkt> liste;
    if (DateiHoehenlisteLesen(name, liste, meldung)) {
      // A height list has no positions; the zeros are placeholders that must not be used as
      // coordinates.
      for (DateiHoehenpunkt& p : liste)
        if (!BibIstLeer(p.pnr)) punkte.push_back({std::move(p.pnr), 0.0, 0.0, p.hoehe, ""});
      return true;
    }
  }
  Meldung(meldung + "\rEs wurde nichts geändert.", MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  return false;
}

// Title, extra title and the record header.
void Kopf(const std::string& titel, const std::string& datei) {
  // The titles go into global state that outlasts the command, so each command sets both afresh
  // before it prints its header.
  Opt().RechenTitel = titel;
  Protokoll().DruckZusatztitel = datei;
  DruckKopf();
}

// Prints the file point beside the store values as they are at this moment. Callers must print
// before they change the slot, or the old number and coordinates are lost from the log.
void Zeile(const Sollpunkt& p, int slot, double dR, double dH, double dZ, int modus) {
  const Koordinatenspeicher& kor = Kor();
  DruckDifferenzZeile(Wert(p.pnr), Wert(p.rechts), Wert(p.hoch), Wert(p.hoehe), Wert(p.code),
                      Wert(kor.KorPnr(slot)), Wert(kor.KorRechts(slot)), Wert(kor.KorHoch(slot)),
                      Wert(kor.KorHoehe(slot)), Wert(kor.KorSymbol(slot)), dR, dH, dZ, modus);
}

// The store points lying strictly closer than the radius to a position, in
// store order: the same hits as KorLagePaareSuchen over the store's columns,
// found through square cells of the radius' size (the store's positions do
// not change while the index is used). A radius that gives too many cells
// falls back to the linear search.
class Lageraster {
 public:
  explicit Lageraster(double radius) : radius_(radius) {
    const Koordinatenspeicher& kor = Kor();
    const int n = kor.KorAnzahl();
    // The negated comparison also catches a NaN radius. Such a radius, or an empty store, makes
    // every search return no hits; it also keeps the access to slot 0 below within the store.
    if (!(radius > 0.0) || !std::isfinite(radius) || n == 0) {
      leer_ = true;
      return;
    }
    double minR = kor.KorRechts(0), minH = kor.KorHoch(0), maxR = minR, maxH = minH;
    for (int k = 0; k < n; ++k) {
      minR = std::min(minR, kor.KorRechts(k));
      maxR = std::max(maxR, kor.KorRechts(k));
      minH = std::min(minH, kor.KorHoch(k));
      maxH = std::max(maxH, kor.KorHoch(k));
    }
    r0_ = minR;
    h0_ = minH;
    // The number of cells along the longer side: points spread over 2000 with a radius of 0.1 give
    // 20000. Up to 1e9 the cell numbers fit into the 32 bits that Schluessel gives each axis.
    const double spanne = std::max(maxR - minR, maxH - minH) / radius;
    if (!std::isfinite(spanne) || spanne > 1e9) {
      linear_ = true;
      rechts_.resize(static_cast<std::size_t>(n));
      hoch_.resize(static_cast<std::size_t>(n));
      for (int k = 0; k < n; ++k) {
        rechts_[static_cast<std::size_t>(k)] = kor.KorRechts(k);
        hoch_[static_cast<std::size_t>(k)] = kor.KorHoch(k);
      }
      return;
    }
    zellen_.reserve(static_cast<std::size_t>(n));
    // Cells are counted from the smallest coordinates, so stored points have cell numbers from 0
    // upwards. Only occupied cells take memory, and each holds slot numbers, not copies of the
    // points.
    for (int k = 0; k < n; ++k)
      zellen_[Schluessel(Zelle(kor.KorRechts(k) - r0_), Zelle(kor.KorHoch(k) - h0_))].push_back(k);
  }

  void Suchen(double rechts, double hoch, std::vector<int>& treffer) {
    treffer.clear();
    if (leer_) return;
    if (linear_) {
      int anzahl = 0;
      KorLagePaareSuchen(rechts, hoch, rechts_, hoch_, static_cast<int>(rechts_.size()), treffer,
                         anzahl, radius_);
      // Cuts the list to the reported number of hits, so callers can rely on treffer.size() in
      // both search modes.
      treffer.resize(static_cast<std::size_t>(anzahl));
      return;
    }
    const double zr = (rechts - r0_) / radius_, zh = (hoch - h0_) / radius_;
    // Stored points lie in cells 0 to about 1e9, so a position beyond 2e9 cells cannot be near
    // one. The limit also keeps the conversion to integer and the 32-bit halves of the key in
    // range.
    if (!std::isfinite(zr) || !std::isfinite(zh) || std::fabs(zr) > 2e9 || std::fabs(zh) > 2e9)
      return;  // farther than the radius from every point
    const std::int64_t ir = static_cast<std::int64_t>(std::floor(zr));
    const std::int64_t ih = static_cast<std::int64_t>(std::floor(zh));
    const Koordinatenspeicher& kor = Kor();
    // A cell is as wide as the radius, so a hit lies at most one cell away on each axis. With
    // radius 0.1 and an offset of 0.25 the cell is 2, and cells 1 to 3 cover 0.1 to 0.4, more than
    // the 0.15 to 0.35 needed.
    for (std::int64_t a = ir - 1; a <= ir + 1; ++a)
      for (std::int64_t c = ih - 1; c <= ih + 1; ++c) {
        auto it = zellen_.find(Schluessel(a, c));
        if (it == zellen_.end()) continue;
        for (int k : it->second) {
          const double dr = kor.KorRechts(k) - rechts, dh = kor.KorHoch(k) - hoch;
          // The nine cells give only candidates, since their corners reach beyond the circle; a
          // point exactly at the radius is no hit.
          if (std::sqrt(dr * dr + dh * dh) < radius_) treffer.push_back(k);
        }
      }
    // The cells are visited by position, so sorting the slots restores the store order.
    std::sort(treffer.begin(), treffer.end());
  }

 private:
  std::int64_t Zelle(double d) const { return static_cast<std::int64_t>(std::floor(d / radius_)); }
  // Packs a into the upper and b into the lower 32 bits: a = 2 and b = 3 give 0x200000003. The
  // mask keeps the sign bits of a negative b, such as -1 beside the first cell, out of the upper
  // half.
  static std::uint64_t Schluessel(std::int64_t a, std::int64_t b) {
    return (static_cast<std::uint64_t>(a) << 32) ^ static_cast<std::uint64_t>(b & 0xffffffff);
  }
  double radius_;
  double r0_ = 0.0, h0_ = 0.0;
  bool leer_ = false, linear_ = false;
  std::vector<double> rechts_, hoch_;
  std::unordered_map<std::uint64_t, std::vector<int>> zellen_;
};

}  // namespace

// Only compares and prints; the store is not changed. File points whose number is not in the store
// are passed over without a message.
void MenüBearbeitenDxDyClick() {
  std::string name;
  if (!DateiFragen("Quorvane Koordinatendifferenzen", "*.kor", name)) return;
  std::vector<Sollpunkt> punkte;
  if (!PunkteLesen(name, punkte)) return;
  Kopf("Koordinatendifferenzen", name);
  int nR = 0, nH = 0, nZ = 0;
  {
    ui::BusyCursor busy;
    const Koordinatenspeicher& kor = Kor();
    for (const Sollpunkt& p : punkte) {
      const int slot = KorIndex(Wert(p.pnr));
      if (slot < 0) continue;
      // Differences are file minus store: 100.05 in the file against 100.02 in the store gives
      // +0.03.
      const double dR = p.rechts - kor.KorRechts(slot);
      const double dH = p.hoch - kor.KorHoch(slot);
      const double dZ = p.hoehe - kor.KorHoehe(slot);
      // Compared with exact zero, so even a difference too small to show in the printed line is
      // counted.
      if (dR != 0.0) ++nR;
      if (dH != 0.0) ++nH;
      if (dZ != 0.0) ++nZ;
      Zeile(p, slot, dR, dH, dZ, 0);
    }
  }
  Meldung(DialogZahlMitVorzeichenstelle(nR) + " Abweichungen beim Rechtswert\r" +
          DialogZahlMitVorzeichenstelle(nH) + " Abweichungen beim Hochwert\r" +
          DialogZahlMitVorzeichenstelle(nZ) + " Abweichungen bei der Höhe\rfestgestellt");
}

// Matches by position instead of number: store points within the radius of a file point take over
// its number. Answer 1 demands exactly one hit per file point; otherwise all hits are renamed, and
// file points without a hit are passed over silently.
void MenüBearbeitenPBerichtClick() {
  std::string name;
  if (!DateiFragen("Quorvane Punktnummernberichtigung", "*.kor", name)) return;
  Wert getippt;
  const int antwort =
      DialogWertMitOptionAbfragen("Quorvane Quasiidentische Punkte", "fs:",
                                  Wert(BibFormatZahl(Wert(0.1), 0, 3)), getippt, "Je 1 Punkt",
                                  "Jeder Punkt", 3);
  if (antwort < 0) return;
  const bool jeEiner = antwort == 1;
  const double radius = getippt.zahl();
  std::vector<Sollpunkt> punkte;
  if (!PunkteLesen(name, punkte)) return;
  Kopf("Punktnummernberichtigung", name);
  bool umbenannt = false;
  {
    ui::BusyCursor busy;
    // Built once for the whole loop, which is sound because only point numbers change in it, not
    // positions or slots.
    Lageraster raster(radius);
    std::vector<int> treffer;
    Koordinatenspeicher& kor = Kor();
    for (const Sollpunkt& p : punkte) {
      raster.Suchen(p.rechts, p.hoch, treffer);
      if (jeEiner && treffer.size() != 1) {
        const std::string text = "Punkt " + BibTextAusWert(Wert(p.pnr)) +
                                 (treffer.empty() ? " nicht zuzuordnen !"
                                                  : " nicht eindeutig zuzuordnen !");
        // Cancelling stops the loop but does not undo earlier renames; they are still sorted and
        // checked below. OK skips just this point.
        if (Meldung(text, MeldungsKnoepfe::OKAbbrechen) == kMeldungAbbrechen) break;
        continue;
      }
      for (int slot : treffer) {
        // Printed before the rename, so the line shows the old number beside the new one.
        Zeile(p, slot, p.rechts - kor.KorRechts(slot), p.hoch - kor.KorHoch(slot),
              p.hoehe - kor.KorHoehe(slot), 0);
        kor.KorPnrSetzen(slot, BibTextAusWert(Wert(p.pnr)));
        kor.KoordinatenGeaendert = true;
        umbenannt = true;
      }
    }
  }
  if (!umbenannt) return;
  // Sorting waits until the loop is over, because it may move points to other slots while the grid
  // still refers to the old ones. The check for duplicates follows, since one file point may have
  // given its number to several store points.
  KorSortieren();
  if (KorDoppeltePruefen() > 0)
    Meldung("Achtung, doppelte Punkte vorhanden !", MeldungsKnoepfe::OK,
            MeldungsSymbol::Information);
}

// Index 0 corrects positions and heights, 1 takes only heights from a KOR file, 2 only heights
// from a height list. This function merely asks for the file and limits; the work is done in
// KoordinatenberichtigungAusDatei.
void MenüBearbeitenKBerichtClick(int index) {
  static const char* const kTitel[] = {"Quorvane Koordinatenberichtigung",
                                       "Quorvane Höhenübernahme aus Koordinatendatei",
                                       "Quorvane Höhenübernahme aus Höhenliste"};
  if (index < 0 || index > 2) return;
  std::string name;
  if (!DateiFragen(kTitel[index], index == 2 ? "*.hli" : "*.kor", name)) return;
  Wert schwelle, maximum;
  if (DialogZweiWerteAbfragen(index == 0 ? "Koordinatenberichtigung" : "Höhenübernahme",
                              "Schwelle", Wert(0.001), schwelle, 3, "Max.versch.", Wert(0.1),
                              maximum, 3) < 0)
    return;
  KoordinatenberichtigungAusDatei(index, name, schwelle.zahl(), maximum.zahl());
}

// Returns -1 for an unknown index or an unreadable file and 0 otherwise, even when no point was
// changed. The limits s and m are both inclusive.
int KoordinatenberichtigungAusDatei(int index, const std::string& name, double s, double m) {
  if (index < 0 || index > 2) return -1;
  std::vector<Sollpunkt> punkte;
  if (!PunkteLesen(name, punkte, index == 2)) return -1;
  Kopf(index == 0 ? "Koordinatenberichtigung" : BibTitelText("Höhenübernahme"), name);
  ui::BusyCursor busy;
  Koordinatenspeicher& kor = Kor();
  for (const Sollpunkt& p : punkte) {
    const int slot = KorIndex(Wert(p.pnr));
    if (slot < 0) continue;
    const bool ohneHoehe = p.hoehe == 0.0;
    // Without a height there is nothing to adopt in modes 1 and 2; in mode 0 the position is still
    // corrected and the stored height kept.
    if (index > 0 && ohneHoehe) continue;
    const double dZ = ohneHoehe ? 0.0 : p.hoehe - kor.KorHoehe(slot);
    double dR = 0.0, dH = 0.0, abweichung = std::fabs(dZ);
    if (index == 0) {
      dR = p.rechts - kor.KorRechts(slot);
      dH = p.hoch - kor.KorHoch(slot);
      // In mode 0 the horizontal distance alone decides: dR = 0.03 and dH = 0.04 give 0.05, which
      // lies between the proposed limits 0.001 and 0.1. The height difference is printed but not
      // tested against the limits.
      abweichung = std::sqrt(dR * dR + dH * dH);
    }
    // Deviations below s are left as negligible and those above m as too large, both without a
    // message. Written as a negated range, the test also rejects NaN.
    if (!(s <= abweichung && abweichung <= m)) continue;
    // Must come before the assignments, since Zeile reads the old values from the store.
    Zeile(p, slot, dR, dH, dZ, index);
    if (index == 0) {
      kor.KorRechts(slot) = p.rechts;
      kor.KorHoch(slot) = p.hoch;
    }
    // In mode 0 the height follows an accepted position, however large dZ is.
    if (!ohneHoehe) kor.KorHoehe(slot) = p.hoehe;
    kor.KoordinatenGeaendert = true;
  }
  return 0;
}
