/*
 * Evaluates a stake-out or control survey and writes the listing that compares measured with
 * nominal points, station by station. GsiDateiLesen parses the GSI text once into two views: the
 * lines themselves, and one Ist entry per measurement line with the offsets already added.
 * Absteckung then walks the lines from one station block to the next, fixes each station's
 * position and prints the points that follow it. Its read position, measurement-line count and
 * page counter are shared by its methods, so SollLesen and IstLesen have to succeed before Laufen,
 * and Station has to run before the walk moves on.
 */
#include "instruments/GsiAbsteckung.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "geodesy/BerechnungsmodulAusgleich.h"
#include "instruments/GSImodul.h"
#include "instruments/GsiKoordinatenzeilen.h"
#include "instruments/InstrumentHilfe.h"
#include "protokoll/DruckErgebnis.h"
#include "protokoll/Druckmodul.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Utilitiesmodul.h"

namespace {

constexpr long kMaxSoll = 10000;
constexpr std::size_t kMaxIst = 10001;
constexpr std::size_t kMaxBeobachtungen = 101;
constexpr long kMaxMittel = 101;
// The header line is not part of a block and the check comes before the append, so a block holds
// at most 49 lines; the 50th line without a header is refused.
constexpr std::size_t kMaxVipZeilen = 50;

// Turns one text line into a GsiAbsteckZeile. A line that is of another type, or that its reader
// rejects, comes back with typ still -1, which the later passes skip.
GsiAbsteckZeile ZeileLesen(std::string z) {
  GsiAbsteckZeile e;
  bool gsi16 = false;
  // The leading star only marks the 16-character format. It is removed here, so the type check and
  // the word readers receive the line without it.
  if (z.size() > 1 && z[0] == '*') {
    z.erase(0, 1);
    gsi16 = true;
  }
  const int typ = gsi16 ? GsiZeilentyp16(z) : GsiZeilentyp8(z);
  if (typ == 1) {
    std::string block;
    GsiCodewerte werte{};
    GsiCodetexte mitText;  // a station number not a whole number keeps its text
    int anzahl = 0;
    if ((gsi16 ? GsiWoerter16(z, block, werte, anzahl, &mitText)
               : GsiWoerter8(z, block, werte, anzahl, &mitText)) != 0)
      return e;
    e.typ = 1;
    e.code = werte[0];
    e.woerter = anzahl;
    if (anzahl >= 2) e.zweiter = BibTrimAlles(mitText[1]);
    return e;
  }
  if (typ != 0) return e;
  GsiMessblock b;
  b.zeile = std::move(z);
  if ((gsi16 ? GsiMesszeileLesen16(b) : GsiMesszeileLesen8(b)) != 0) return e;
  e.typ = 0;
  e.pnr = b.punktnummer;
  e.schluessel = PunktnummerSchluessel(b.punktnummer);
  // Copies one word together with its presence flag. An absent word becomes 0, so the flag, not
  // the value, tells a missing word from a measured zero.
  auto nimm = [&](int n, bool& hat, double& wert) {
    const GsiTripel& t = b.t[n];
    hat = t.vorhanden;
    wert = t.vorhanden ? t.wert.zahl() : 0.0;
  };
  nimm(GsiMessblock::kHz, e.hatHz, e.hz);
  nimm(GsiMessblock::kV, e.hatV, e.v);
  nimm(GsiMessblock::kSchraeg, e.hatSd, e.sd);
  nimm(GsiMessblock::kRechts, e.hat81, e.r81);
  nimm(GsiMessblock::kHoch, e.hat82, e.h82);
  nimm(GsiMessblock::kHoehe, e.hat83, e.hoehe83);
  nimm(GsiMessblock::kStRechts, e.hat84, e.r84);
  nimm(GsiMessblock::kStHoch, e.hat85, e.h85);
  return e;
}

// Both block readers use this one test, so they agree on where a station's lines end. A code 60
// with a single word does not start a station, as it carries no station number.
bool IstStationsblock(const GsiAbsteckZeile& z) {
  return z.typ == 1 && z.code == 60 && z.woerter >= 2;
}

bool VipKopf(const std::string& z) {
  return z.size() >= 23 && z.find("Leica VIP Freie Station") != std::string::npos;
}

// One run's state.
class Absteckung {
 public:
  Absteckung(const std::string& gsi, const std::string& flg, const std::string& dru, double addR,
             double addH)
      : gsi_(gsi), flg_(flg), dru_(dru), addR_(addR), addH_(addH) {}

  // Loads the nominal points and indexes them by key. When a point number occurs twice, emplace
  // keeps the first entry and the later one is never looked up. A missing or negative result
  // counts as failure.
  bool SollLesen(const std::string& kor) {
    std::vector<std::string> pnr, symbol;
    std::vector<double> hoehe;
    long anzahl = 0;
    std::optional<int> r =
        DateiPunktlisteLesen(kor, pnr, sollRechts_, sollHoch_, hoehe, symbol, kMaxSoll, anzahl);
    if (!r || *r < 0) return false;
    for (long i = 0; i < anzahl; ++i)
      soll_.emplace(PunktnummerSchluessel(Wert(pnr[static_cast<std::size_t>(i)])),
                    static_cast<int>(i));
    return true;
  }

  // Reads the GSI file and records, for each key, which Ist entries give a position. The indices
  // are appended in file order, so each list is ascending; GemessenVorBlock needs that for its
  // binary search.
  int IstLesen() {
    int r = GsiDateiLesen(gsi_, zeilen_, ist_, addR_, addH_);
    if (r < 0) return r;
    // Only a line that gives a position measured the point: one that
    // sighted it (an observation without coordinates) says nothing of where
    // it stands, and its 0 would put the station at the origin.
    for (std::size_t i = 0; i < ist_.size(); ++i)
      if (ist_[i].lage) istIndizes_[ist_[i].schluessel].push_back(static_cast<long>(i));
    return 0;
  }

  void Laufen() {
    if (DateiExistiert(flg_) == 1) {
      std::string fehler;
      if (TextdateiLesen(flg_, flgZeilen_, fehler)) {
        flgOffen_ = true;
        std::vector<std::string> block;
        std::string station;
        // Skips whatever stands before the first header and keeps that header in vorigerKopf_.
        // From then on each read returns the lines belonging to the header found by the read
        // before.
        if (GsiVipStationLesen(flgZeilen_, flgPosition_, block, station, vorigerKopf_) < 0)
          FlgFehler();
      }
    }
    std::vector<GsiAbsteckPunkt> punkte;
    std::string station;
    // Moves to the first station block. Points met on the way are not printed, but their lines
    // count in zeilenzahl_ and can supply a station position by their number.
    int r = GsiFlgStandpunktLesen(zeilen_, position_, punkte, station, zeilenzahl_);
    while (r == 0) {
      // Has to come before the next read: position_ and zeilenzahl_ still describe the start of
      // this station's block, and Station uses both.
      if (!Station(station)) break;
      punkte.clear();
      std::string naechste;
      // Collects this station's points and finds the next station in one pass. At the end of the
      // file r becomes -1, yet the last station's points are still printed below before the loop
      // stops.
      r = GsiFlgStandpunktLesen(zeilen_, position_, punkte, naechste, zeilenzahl_);
      for (GsiAbsteckPunkt& p : punkte) {
        // The points come from the raw lines, which carry no offsets, unlike the entries of ist_.
        p.rechts += addR_;
        p.hoch += addH_;
      }
      PunkteDrucken(punkte, true);
      // 999 lies above the limit of 60, so an online-log block printed for the next station starts
      // with a form feed.
      zaehler_ = 999;
      station = naechste;
    }
    DruckDateiSeitenvorschub(dru_);
  }

 private:
  // One station; false ends the run.
  bool Station(const std::string& station) {
    const Wert pnr(station);
    const std::string schluessel = PunktnummerSchluessel(pnr);
    const std::size_t blockEnde = position_;  // the line after the station's code block
    bool frei = false;
    double rechts = 0, hoch = 0;
    int gemittelt = 0;
    if (auto s = soll_.find(schluessel); s != soll_.end()) {
      rechts = sollRechts_[static_cast<std::size_t>(s->second)];
      hoch = sollHoch_[static_cast<std::size_t>(s->second)];
    } else if (long m = GemessenVorBlock(schluessel); m > 0) {
      // Exactly 101 positions are still averaged; the 102nd ends the run.
      if (m > kMaxMittel) {
        InstrumentFehlerMelden("Der Standpunkt " + station + " wurde " + std::to_string(m) +
                               " mal gemessen;\rgemittelt werden höchstens " +
                               std::to_string(kMaxMittel) + " Positionen.");
        return false;
      }
      // The list may go on with measurements made after this block. Only its first m entries lie
      // before it, so the loop stops at m instead of at the end of the list.
      const std::vector<long>& idx = istIndizes_[schluessel];
      std::vector<double> r, h;
      for (long k = 0; k < m; ++k) {
        r.push_back(ist_[static_cast<std::size_t>(idx[static_cast<std::size_t>(k)])].rechts);
        h.push_back(ist_[static_cast<std::size_t>(idx[static_cast<std::size_t>(k)])].hoch);
      }
      KorMittelwert(r, h, static_cast<int>(m), rechts, hoch);
      // A single measurement is used as it is and reported as 0, that is, as not averaged.
      gemittelt = m > 1 ? static_cast<int>(m) : 0;
    } else {
      frei = true;
      GsiFreieStation fs;
      // The position is passed by value, so position_ stays put and Laufen reads the same lines
      // again for points with target coordinates.
      int r = GsiFlgMessungenLesen(zeilen_, blockEnde, station, fs);
      if (r == -2) return false;
      if (r == 1) {
        InstrumentFehlerMelden("Im Orientierungsblock in\r" + gsi_ +
                               "\rfehlt die Standpunktzeile für Standpunkt " +
                               BibFormatPunktnummer(pnr));
        return false;
      }
      // The record's coordinates come from the raw lines, so the offsets are added here. The
      // observed points are computed from the shifted station and need no offset of their own.
      rechts = fs.rechts + addR_;
      hoch = fs.hoch + addH_;
      // Called only once the station record is known to exist, so a station without one prints no
      // log block.
      OnlineBlock(station, schluessel);
      DruckAbsteckKopf(dru_, "Berechnung fs     Freie Stationierung", gsi_, zaehler_);
      DruckAbsteckStandpunkt(dru_, pnr, rechts, hoch, zaehler_, 0);
      std::vector<GsiAbsteckPunkt> beobachtet;
      for (std::size_t i = 0; i < fs.pnr.size(); ++i) {
        GsiAbsteckPunkt p;
        p.pnr = fs.pnr[i];
        p.schluessel = PunktnummerSchluessel(p.pnr);
        // Gives the observed point's position from the station, its orientation and the measured
        // direction, vertical angle and slope distance.
        BerechKleinpunkt(rechts, hoch, fs.orientierung, fs.hz[i], fs.v[i], fs.sd[i], p.rechts,
                         p.hoch);
        beobachtet.push_back(p);
      }
      PunkteDrucken(beobachtet, false);
    }
    stationPnr_ = pnr;
    stationRechts_ = rechts;
    stationHoch_ = hoch;
    // A free station was already printed under its own heading above, so the second heading leaves
    // the station line out.
    AbsteckKopf(!frei, gemittelt);
    return true;
  }

  // How often the station's position was measured before its block (Ist
  // entries 0 ... zeilenzahl_ - 1 that give a position).
  long GemessenVorBlock(const std::string& schluessel) {
    // Works because zeilenzahl_ counts the same measurement lines that fill ist_, one entry each,
    // so it equals the index of the first entry after the block. With indices 2, 5 and 9 and
    // zeilenzahl_ 6, lower_bound stops at 9 and the result is 2.
    auto it = istIndizes_.find(schluessel);
    if (it == istIndizes_.end()) return 0;
    return std::lower_bound(it->second.begin(), it->second.end(), zeilenzahl_) - it->second.begin();
  }

  void AbsteckKopf(bool mitStation, int gemittelt) {
    DruckAbsteckKopf(dru_, "Berechnung fs     Absteckung / Kontrollaufnahme", gsi_, zaehler_);
    if (mitStation)
      DruckAbsteckStandpunkt(dru_, stationPnr_, stationRechts_, stationHoch_, zaehler_, gemittelt);
  }

  // Prints the log block that belongs to the next free station. Blocks are matched by order alone:
  // a differing station number brings up a message, but the block is still printed.
  void OnlineBlock(const std::string& station, const std::string& schluessel) {
    if (!flgOffen_ || flgPosition_ >= flgZeilen_.size()) return;
    std::vector<std::string> block;
    std::string blockStation, kopf;
    // The header returned here already belongs to the following block. It goes into its own
    // variable because the lines just read must be printed under vorigerKopf_.
    int r = GsiVipStationLesen(flgZeilen_, flgPosition_, block, blockStation, kopf);
    if (r < 0) {
      FlgFehler();
      return;
    }
    if (!blockStation.empty() && PunktnummerSchluessel(Wert(blockStation)) != schluessel)
      Meldung("Die Leica- Online- Protokolldatei\r" + flg_ + "\rnennt die Station-Nr. " +
                  blockStation + " im Block zur freien Station " + station + ".",
              MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
    GsiFlgProtokoll(dru_, flg_, block, vorigerKopf_, zaehler_);
    if (r == 0) vorigerKopf_ = kopf;
    // Closes the log page, and the counter of 0 marks the next page as empty for the station
    // heading.
    DruckDateiSeitenvorschub(dru_);
    zaehler_ = 0;
  }

  void FlgFehler() {
    InstrumentFehlerMelden("FLG- Datei\r" + flg_ + "\rnicht in Ordnung !");
    // With the flag cleared, OnlineBlock returns at once for the remaining stations, and the run
    // goes on without the log.
    flgOffen_ = false;
  }

  // The points of one list; `umbrechen`: a new page after a point that
  // brings the counter above 60.
  void PunkteDrucken(const std::vector<GsiAbsteckPunkt>& punkte, bool umbrechen) {
    // Points into the caller's list, which does not change during the loop, so the pointer stays
    // valid.
    const GsiAbsteckPunkt* vorher = nullptr;
    for (const GsiAbsteckPunkt& p : punkte) {
      auto s = soll_.find(p.schluessel);
      if (s == soll_.end()) {
        DruckAbsteckIst(dru_, p.pnr, p.rechts, p.hoch, zaehler_);
      } else {
        const double sr = sollRechts_[static_cast<std::size_t>(s->second)];
        const double sh = sollHoch_[static_cast<std::size_t>(s->second)];
        DruckAbsteckSollIst(dru_, p.pnr, sr, sh, p.rechts, p.hoch, zaehler_, false);
        // Two neighbouring entries with the same key get an extra line with their mean: 100.010
        // and 100.020 give 100.015. In a run of three, the third is averaged with the second only,
        // and another point in between prevents the mean.
        if (vorher && vorher->schluessel == p.schluessel)
          DruckAbsteckSollIst(dru_, p.pnr, sr, sh, (p.rechts + vorher->rechts) / 2.0,
                              (p.hoch + vorher->hoch) / 2.0, zaehler_, true);
      }
      vorher = &p;
      if (umbrechen && zaehler_ > 60) {
        DruckDateiSeitenvorschub(dru_);
        zaehler_ = 1;
        DruckAbsteckKopf(dru_, "Berechnung fs     Absteckung / Kontrollaufnahme", gsi_, zaehler_);
      }
    }
  }

  std::string gsi_, flg_, dru_;
  double addR_, addH_;
  // Maps a point key to its index in sollRechts_ and sollHoch_, which run in parallel.
  std::unordered_map<std::string, int> soll_;
  std::vector<double> sollRechts_, sollHoch_;
  std::vector<GsiAbsteckZeile> zeilen_;
  std::vector<GsiAbsteckPunkt> ist_;
  std::unordered_map<std::string, std::vector<long>> istIndizes_;
  // Index of the next unread entry in zeilen_; after a station block is found, it is the first
  // line of that block.
  std::size_t position_ = 0;
  long zeilenzahl_ = 0;
  int zaehler_ = 0;
  std::vector<std::string> flgZeilen_;
  std::size_t flgPosition_ = 0;
  bool flgOffen_ = false;
  // Header of the log block that will be printed next.
  std::string vorigerKopf_;
  Wert stationPnr_;
  double stationRechts_ = 0, stationHoch_ = 0;
};

}  // namespace

int GsiDateiLesen(const std::string& gsiDatei, std::vector<GsiAbsteckZeile>& zeilen,
                  std::vector<GsiAbsteckPunkt>& ist, double addR, double addH) {
  zeilen.clear();
  ist.clear();
  if (DateiExistiert(gsiDatei) != 1) return -1;
  std::vector<std::string> text;
  std::string fehler;
  if (!TextdateiLesen(gsiDatei, text, fehler)) return -1;
  zeilen.reserve(text.size());
  GsiUebergangen uebergangen;  // the words the readers do not use, named once
  for (std::size_t k = 0; k < text.size(); ++k) {
    std::string& z = text[k];
    // A line that cannot be taken whole (cut inside a word or after its
    // Rechtswert, a foreign character in a measured word) would give a
    // point or station with what is missing as 0: the file is refused.
    if (const std::string grund = GsiKoordinatenzeileFehler(z); !grund.empty()) {
      InstrumentFehlerMelden("Die GSI-Datei\r" + gsiDatei + "\rZeile " + std::to_string(k + 1) +
                             ", " + grund);
      zeilen.clear();
      ist.clear();
      return -2;
    }
    // Has to see the line before it is moved into ZeileLesen on the next step, which leaves z
    // without a dependable content.
    uebergangen.Zeile(z, static_cast<long>(k) + 1);
    zeilen.push_back(ZeileLesen(std::move(z)));
    const GsiAbsteckZeile& e = zeilen.back();
    if (e.typ != 0) continue;
    // Checked before the append, so a file with exactly 10001 measurement lines is accepted. Both
    // lists are emptied on refusal, so the caller gets no partial data.
    if (ist.size() >= kMaxIst) {
      InstrumentFehlerMelden("Die GSI-Datei\r" + gsiDatei + "\rhat mehr als " +
                             std::to_string(kMaxIst) + " Meßzeilen.");
      zeilen.clear();
      ist.clear();
      return -2;
    }
    GsiAbsteckPunkt p;
    p.pnr = e.pnr;
    p.schluessel = e.schluessel;
    if (e.hat81) p.rechts = e.r81 + addR;
    if (e.hat82) p.hoch = e.h82 + addH;
    // Assigned after words 81 and 82 so that the station's own coordinates win. With word 81 at
    // 10, word 84 at 20 and addR 450000, Rechts becomes 450020.
    if (e.hat84) p.rechts = e.r84 + addR;
    if (e.hat85) p.hoch = e.h85 + addH;
    if (e.hat83) p.hoehe = e.hoehe83;
    p.lage = (e.hat81 && e.hat82) || (e.hat84 && e.hat85);
    ist.push_back(std::move(p));
  }
  // Reached only when the whole file was accepted; a refused file gives just its own message.
  uebergangen.Melden(gsiDatei);
  return 0;
}

// Appends to punkte without clearing it, so the caller empties the list between stations. The
// position is left behind the block line found, and the next call continues from there.
int GsiFlgStandpunktLesen(const std::vector<GsiAbsteckZeile>& zeilen, std::size_t& position,
                          std::vector<GsiAbsteckPunkt>& punkte, std::string& station,
                          long& zeilenzahl) {
  while (position < zeilen.size()) {
    const GsiAbsteckZeile& e = zeilen[position++];
    if (IstStationsblock(e)) {
      station = e.zweiter;
      return 0;
    }
    if (e.typ != 0) continue;
    // Counted before the test for words 81 and 82, as ist_ also holds an entry for lines without
    // them; counting later would put the two out of step.
    ++zeilenzahl;
    if (e.hat81 && e.hat82) {
      GsiAbsteckPunkt p;
      p.pnr = e.pnr;
      p.schluessel = e.schluessel;
      p.rechts = e.r81;
      p.hoch = e.h82;
      p.hoehe = e.hoehe83;
      punkte.push_back(std::move(p));
    }
  }
  station = "-1";
  return -1;
}

int GsiFlgMessungenLesen(const std::vector<GsiAbsteckZeile>& zeilen, std::size_t position,
                         const std::string& station, GsiFreieStation& frei) {
  frei = GsiFreieStation{};
  const std::string schluessel = PunktnummerSchluessel(Wert(station));
  bool gefunden = false;
  for (; position < zeilen.size(); ++position) {
    const GsiAbsteckZeile& e = zeilen[position];
    if (IstStationsblock(e)) break;
    if (e.typ != 0) continue;
    // Tested before the observation case, so the station's own record is not taken as an
    // observation even when it also has V and a distance. If several lines qualify, the last one
    // sets the station.
    if (e.schluessel == schluessel && e.hatHz && e.hat84 && e.hat85) {
      frei.orientierung = e.hz;
      frei.rechts = e.r84;
      frei.hoch = e.h85;
      gefunden = true;
    } else if (e.hatHz && e.hatV && e.hatSd) {
      if (frei.pnr.size() >= kMaxBeobachtungen) {
        InstrumentFehlerMelden("Die freie Station " + station + " hat mehr als " +
                               std::to_string(kMaxBeobachtungen) + " Beobachtungen.");
        return -2;
      }
      frei.pnr.push_back(e.pnr);
      frei.hz.push_back(e.hz);
      frei.v.push_back(e.v);
      frei.sd.push_back(e.sd);
    }
  }
  return gefunden ? 0 : 1;
}

// Leaves kopf untouched unless a header is found. At the end of the file the remaining lines are
// returned as a block with result 1, so the last block is not lost.
int GsiVipStationLesen(const std::vector<std::string>& zeilen, std::size_t& position,
                       std::vector<std::string>& block, std::string& station, std::string& kopf) {
  block.clear();
  station.clear();
  while (position < zeilen.size()) {
    const std::string& z = zeilen[position++];
    if (VipKopf(z)) {
      kopf = z;
      return 0;
    }
    if (block.size() + 1 >= kMaxVipZeilen) return -1;
    if (z.size() > 15 && z.find("Station-Nr.") != std::string::npos)
      station = BibTrimAlles(Wert(z.substr(15)));
    block.push_back(z);
  }
  return 1;
}

void GsiOnlineProtokollKopf(const std::string& flgDatei, const std::string& protokoll) {
  DruckKopfSollIst(protokoll, "Standpunktbestimmung: Leica- Online- Protokolldatei", flgDatei);
}

void GsiFlgProtokoll(const std::string& protokoll, const std::string& flgDatei,
                     const std::vector<std::string>& block, const std::string& kopf, int& zaehler) {
  if (protokoll.empty()) return;
  // Counters from 1 to 60 continue the current page without a new box. A counter of 0 means a page
  // just begun, so the box is printed without a form feed.
  if (zaehler == 0 || zaehler > 60) {
    if (zaehler > 60) DruckDateiSeitenvorschub(protokoll);
    GsiOnlineProtokollKopf(flgDatei, protokoll);
    zaehler = 6;
  }
  DruckDatei f(protokoll);
  DruckZeile(f, "      " + kopf, 1);
  bool tabelle = false;
  std::vector<std::string> t;
  for (const std::string& z : block) {
    if (!tabelle) {
      DruckZeile(f, "      " + z, 1);
      // The line holding the marks is itself still printed as text; table layout starts with the
      // line after it.
      if (z.size() > 20 && z.find("##") != std::string::npos) tabelle = true;
      continue;
    }
    // Six fresh empty cells for every row, so nothing from the row before is left in them when the
    // line is split.
    t.assign(6, std::string());
    if (UtilTokensZerlegen(z, t, 6) < 0) continue;
    DruckZeile(f,
               "      " + BibTextLinksbuendig(t[0], 2) + "  " + BibTextLinksbuendig(t[1], 10) +
                   BibTextRechtsbuendig(t[2], 12) + BibTextRechtsbuendig(t[3], 15) +
                   BibTextRechtsbuendig(t[4], 16) + BibTextRechtsbuendig(t[5], 10),
               1);
  }
  f.Schliessen();
}

int GsiAbsteckungFlg(const std::string& korDatei, const std::string& gsiDatei,
                     const std::string& flgDatei, const std::string& protokoll, double addR,
                     double addH) {
  Absteckung lauf(gsiDatei, flgDatei, protokoll, addR, addH);
  // Both inputs are read before the collected output is set up, so a failure here leaves the
  // Protokoll unwritten.
  if (!lauf.SollLesen(korDatei)) return -1;
  if (lauf.IstLesen() < 0) return -1;
  // The whole listing reaches the file in one piece at the end of the run.
  DruckSammlung sammlung(protokoll);
  lauf.Laufen();
  // Laufen reports no result, so a run stopped at a station also comes through here, with the
  // listing of the stations before it, and returns 0.
  sammlung.Abschliessen();
  return 0;
}
