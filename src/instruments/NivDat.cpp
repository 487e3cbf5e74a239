#include "instruments/NivDat.h"

#include <optional>

#include "instruments/GSImodul.h"
#include "instruments/InstrumentHilfe.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"

namespace {

// Point numbers 99 and 999 (by numeric value) are turning points.
bool Wechselpunkt(const std::string& p) {
  if (p.empty() || p.find_first_not_of("0123456789.") != std::string::npos) return false;
  const std::optional<double> v = BibZahlAusText(p);
  return v && (*v == 99.0 || *v == 999.0);
}

std::string Satz(const std::string& von, const std::string& nach, double dh, double s) {
  return "1       " + BibFormatDezimal(Wert(von), 8) + "       " + BibFormatDezimal(Wert(nach), 8) +
         " " + BibFormatZahl(Wert(dh), 5, 5) + " " + BibFormatZahl(Wert(s / 1000.0), 3, 5);
}

// The sight kind of a reading (first character of the info field of word
// 33): 1, 2 or 3; 0 for any other.
int Sichtart(const GsiTripel& w33) {
  if (!w33.vorhanden || w33.info.empty()) return 0;
  const char c = w33.info[0];
  return (c >= '1' && c <= '3') ? c - '0' : 0;
}

// A reading or distance as the GSI reader gives it: a number.
double Zahl(const Wert& w) { return w.zahl(); }

}  // namespace

std::string NivDatZeileFehler(const std::string& zeile) {
  std::string grund = GsiZeileFehler(zeile);
  if (!grund.empty()) return grund;
  // The conversion reads GSI-8 lines: a GSI-16 line would give nothing.
  if (zeile.size() > 1 && zeile[0] == '*' && GsiZeilentyp16(std::string_view(zeile).substr(1)) >= 0)
    return "GSI-16-Zeile (gelesen werden nur GSI-8-Rohdaten).";
  if (GsiZeilentyp8(zeile) != 0) return grund;
  std::string block;
  Wert pnr;
  GsiTripel w32, w33, w83;
  if (GsiNivZeileLesen(zeile, block, pnr, w32, w33, w83) != 0) return grund;
  if (w32.vorhanden && !w33.vorhanden)
    grund = "Punkt " + BibTextAusWert(pnr) + ": Strecke (Wort 32) ohne Lattenablesung (Wort 33).";
  // The sight kind of a reading: 1 backsight, 2 foresight, 3 intermediate
  // sight. Any other (a damaged info field) would be taken as a backsight
  // or passed over, the section off by the reading.
  else if (w33.vorhanden && Sichtart(w33) == 0)
    grund = "Punkt " + BibTextAusWert(pnr) + ": unbekannte Sichtart \"" + w33.info.substr(0, 1) +
            "\" im Wort 33 (1 Rückblick, 2 Vorblick, 3 Zwischenblick).";
  return grund;
}

int NivDatReadKopf(const std::string& vorlage, std::array<std::string, 8>& L, double zwang) {
  std::vector<std::string> z;
  std::string fehler;
  if (DateiExistiert(vorlage) != 1 || !TextdateiLesen(vorlage, z, fehler)) {
    Meldung("Die Vorlage-Datei\r" + vorlage + "\rkann nicht gelesen werden." +
                (fehler.empty() ? std::string() : "\r" + fehler),
            MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
    return -1;
  }
  if (z.size() < 8) {
    Meldung("Die Vorlage-Datei\r" + vorlage + "\rhat weniger als 8 Zeilen.", MeldungsKnoepfe::OK,
            MeldungsSymbol::Fehler);
    return -1;
  }
  for (std::size_t i = 0; i < 8; ++i) L[i] = z[i];
  if (L[2].size() >= 6) L[2][5] = zwang == 0 ? '1' : '0';
  return 0;
}

void NivDatWritKopf(std::vector<std::string>& dat, const std::string& kopfzeile,
                    const std::array<std::string, 8>& L, const std::vector<Wert>& pnr,
                    const std::vector<double>& hoehe, long anzahl) {
  dat.clear();
  dat.push_back(kopfzeile);
  dat.push_back(L[1]);
  dat.push_back(L[2]);
  dat.push_back(L[3]);
  for (long i = 0; i < anzahl; ++i) {
    const auto k = static_cast<std::size_t>(i);
    dat.push_back("3      " + BibFormatDezimal(pnr[k], 8) + std::string(27, ' ') +
                  BibFormatZahl(Wert(hoehe[k]), 9, 4));
  }
  dat.push_back(L[5]);
  dat.push_back(L[6]);
}

int NivDatMessung(const std::string& roh, std::vector<std::string>& dat, double faktor,
                  double vorgabefehler, int& ersteZeile) {
  std::vector<std::string> zeilen;
  std::string fehler;
  if (DateiExistiert(roh) != 1 || !TextdateiLesen(roh, zeilen, fehler)) {
    Meldung("Die Rohdatendatei\r" + roh + "\rkann nicht gelesen werden." +
                (fehler.empty() ? std::string() : "\r" + fehler),
            MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
    return -1;
  }
  // A line that cannot be taken whole would lose its reading or height, or
  // be read with another line's reading: the file is refused before
  // anything is appended.
  GsiUebergangen uebergangen;  // the words the readers do not use, named once
  for (std::size_t k = 0; k < zeilen.size(); ++k) {
    const std::string grund = NivDatZeileFehler(zeilen[k]);
    if (grund.empty()) {
      uebergangen.Zeile(zeilen[k], static_cast<long>(k) + 1);
      continue;
    }
    Meldung("Die Rohdatendatei\r" + roh + "\rkann nicht gelesen werden.\rZeile " +
                std::to_string(k + 1) + ", " + grund,
            MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
    return -1;
  }
  uebergangen.Melden(roh);
  dat.push_back("C ------- Rohdaten aus " + roh + " (Faktor" + BibFormatZahl(Wert(faktor), 2, 3) +
                ")");

  struct Messung {
    std::string block;
    std::string p;
    GsiTripel w32, w33, w83;
  };
  // The next measurement line the level reader takes; false at the end.
  std::size_t i = 0;
  auto naechste = [&](Messung& m) {
    while (i < zeilen.size()) {
      const std::string& z = zeilen[i++];
      if (GsiZeilentyp8(z) != 0) continue;
      Wert pnr;
      m = Messung{};
      if (GsiNivZeileLesen(z, m.block, pnr, m.w32, m.w33, m.w83) != 0) continue;
      m.p = BibTrimAlles(pnr);
      return true;
    }
    return false;
  };

  double letzteLesung = 0, letzteStrecke = 0;  // of the last line with word 33 / 32
  Messung m;
  // A raw file that gives no section says so: the DAT file would hold its
  // comment line alone, and the run would end as if it had converted it.
  const std::size_t saetzeVorher = dat.size();
  const auto keinAbschnitt = [&](const std::string& grund) {
    if (dat.size() > saetzeVorher) return;
    Meldung("Die Rohdatendatei\r" + roh + "\rergibt keinen Abschnitt für die Dat-Datei:\r" + grund,
            MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  };
  // Start of a levelling line: a point with its height only.
  bool gefunden = false;
  while (naechste(m)) {
    if (!m.w32.vorhanden && !m.w33.vorhanden && m.w83.vorhanden) {
      gefunden = true;
      break;
    }
  }
  if (!gefunden) {
    keinAbschnitt(
        "Sie hat keine Startzeile (einen Punkt nur mit seiner Höhe: Wort 83 ohne die Wörter 32 "
        "und 33).");
    return 0;
  }

  std::string von;
  double R = 0, summeDh = 0, summeS = 0;
  bool wechsel = false;
  bool erste = true;  // looking for the first reading (step 3)
  while (naechste(m)) {
    if (m.w33.vorhanden) letzteLesung = Zahl(m.w33.wert);
    if (m.w32.vorhanden) letzteStrecke = Zahl(m.w32.wert);
    if (erste) {
      if (!(m.w32.vorhanden && m.w33.vorhanden)) continue;
      von = m.p;
      R = letzteLesung * faktor;
      summeDh = 0;
      summeS = letzteStrecke;
      wechsel = false;
      erste = false;
      continue;
    }
    if (!m.w32.vorhanden && !m.w33.vorhanden) {
      if (m.w83.vorhanden) erste = true;
      continue;
    }
    const int k = Sichtart(m.w33);
    const double lesung = letzteLesung * faktor;
    const double strecke = letzteStrecke;
    if (k == 3) {
      dat.push_back(Satz(von, m.p, summeDh + (R - lesung), summeS + strecke));
    } else if (Wechselpunkt(m.p)) {
      if (k == 2) {
        summeDh += R - lesung;
        summeS += strecke;
        if (wechsel) {
          NivDatDoppWarn(roh, Wert(m.block));
          return 0;
        }
        wechsel = true;
      } else if (k == 1) {
        wechsel = false;
        R = lesung;
        summeS += strecke;
      }
    } else if (k == 2) {
      wechsel = false;
      summeDh += R - lesung;
      summeS += strecke;
      std::string satz = Satz(von, m.p, summeDh, summeS);
      if (ersteZeile == 1) {
        satz += "  " + BibFormatZahl(Wert(vorgabefehler), 0, 4);
        ersteZeile = 0;
      }
      dat.push_back(std::move(satz));
      von = m.p;
      R = lesung;
      summeDh = 0;
      summeS = strecke;
    } else {
      wechsel = false;
      R = lesung;
      summeS = strecke;
    }
  }
  keinAbschnitt(
      "Nach ihrer Startzeile steht kein Vorblick und kein Zwischenblick (Sichtart 2 oder 3 im "
      "Wort 33), der einen Abschnitt abschließt.");
  return 0;
}

void NivDatWritEnd(std::vector<std::string>& dat) {
  dat.push_back("             -99");
  dat.push_back("0");
  dat.push_back("ENDE");
}

void NivDatDoppWarn(const std::string& roh, const Wert& zeilencode) {
  (void)roh;  // the message names the line code only
  InstrumentFehlerMelden(
      "Fehler in der Rohdatendatei:\rZeilencode:   " + BibTextAusWert(zeilencode) +
      "\rDoppelte Beobachtung eines Wechselpunktes !");
}

int NivDatLiesHli(const std::string& datei, std::vector<Wert>& pnr, std::vector<double>& hoehe,
                  long& anzahl) {
  anzahl = 0;
  pnr.clear();
  hoehe.clear();
  // The list read whole by the one reader of a Höhenliste; a fixed point is
  // a benchmark of known height, so one without a height (written as 0)
  // refuses the list by its number.
  std::vector<DateiHoehenpunkt> punkte;
  std::string meldung;
  if (!DateiHoehenlisteLesen(datei, punkte, meldung)) {
    Meldung("Fehler beim Lesen der Festpunktdatei !\r" + meldung, MeldungsKnoepfe::OK,
            MeldungsSymbol::Fehler);
    return -1;
  }
  for (const DateiHoehenpunkt& p : punkte) {
    if (p.hoehe != 0.0) continue;
    Meldung("Fehler beim Lesen der Festpunktdatei !\r" +
                DateiHoehenlisteFehlerText(datei, p.zeile,
                                           "Der Festpunkt " + p.pnr +
                                               " hat keine Höhe (die Höhenliste schreibt 0 für "
                                               "einen Punkt ohne Höhe)."),
            MeldungsKnoepfe::OK, MeldungsSymbol::Fehler);
    return -1;
  }
  for (const DateiHoehenpunkt& p : punkte) {
    if (anzahl >= kNivDatFestpunkte) {
      Meldung("Die Festpunktdatei\r" + datei + "\rhat mehr als " +
                  std::to_string(kNivDatFestpunkte) + " Punkte.\rDie ersten " +
                  std::to_string(kNivDatFestpunkte) + " werden verwendet.",
              MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
      return -2;
    }
    pnr.push_back(Wert(p.pnr));
    hoehe.push_back(p.hoehe);
    ++anzahl;
  }
  return 0;
}
