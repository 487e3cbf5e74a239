#include "instruments/Zeiss.h"

#include <exception>

#include "batch/Stapelmodul.h"
#include "geodesy/Berechnungsmodul.h"
#include "instruments/GSImodul.h"
#include "instruments/InstrumentHilfe.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"

namespace {

constexpr std::size_t kMaxM5Messungen = 1001;

double Feld(std::string_view zeile, std::size_t von) {
  return BibWertAusText(std::string(SatzSpalten(zeile, von, 14)));
}

bool Ist(std::string_view zeile, std::size_t von, std::string_view text) {
  return SatzSpalten(zeile, von, text.size()) == text;
}

bool Blank(std::string_view zeile, std::size_t spalte) {
  std::string_view s = SatzSpalten(zeile, spalte, 1);
  return s.empty() || s[0] == ' ';
}

std::string Text(std::string_view zeile, std::size_t von, std::size_t anzahl) {
  return Utf8AusCp1252(SatzSpalten(zeile, von, anzahl));
}

// Refusal of a value: the message and the end of the conversion.
void Abbruch(const std::string& eingabe, std::size_t zeile, const std::string& punkt,
             const std::string& fehler) {
  Meldung("Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" + eingabe +
              "\rZeile " + std::to_string(zeile) + ", Punkt " + punkt + ":\r" + fehler,
          MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
}

bool Schreiben(const std::string& ausgabe, const std::vector<std::string>& zeilen) {
  std::string fehler;
  if (TextdateiSchreiben(ausgabe, zeilen, fehler)) return true;
  Meldung(fehler, MeldungsKnoepfe::OK, MeldungsSymbol::Ausruf);
  return false;
}

bool EingabeLesen(const std::string& eingabe, std::vector<std::string>& zeilen) {
  if (DateiExistiert(eingabe) != 1) return false;
  return FesteSpaltenLesen(eingabe, zeilen);
}

}  // namespace

int ZeissZugbeginn(std::string_view zeile) {
  return zeile.find("Zugbeginn") != std::string_view::npos ? 1 : -1;
}

int ZeissNivZeileLesen(std::string_view zeile, ZeissNivWerte& w) {
  w.hatAblesung = w.hatStrecke = w.hatHoehe = false;
  if (ZeissZugbeginn(zeile) == 1) return 90;
  w.pnr = Text(zeile, 22, 8);
  int r = -1;
  if (Ist(zeile, 50, "y")) {
    w.y = Feld(zeile, 53);
    w.x = Feld(zeile, 76);
    w.z = Feld(zeile, 99);
    r = 11;
  } else {
    if (Ist(zeile, 50, "Lr")) r = 1, w.ablesungInfo = "1108";
    if (Ist(zeile, 50, "Lv")) r = 2, w.ablesungInfo = "2108";
    if (Ist(zeile, 50, "Lz")) r = 3, w.ablesungInfo = "3108";
    if (r > 0) {
      w.hatAblesung = true;
      w.ablesung = Feld(zeile, 53);
    }
    if (Ist(zeile, 73, "E")) {
      w.hatStrecke = true;
      w.streckeInfo = "..00";
      w.strecke = Feld(zeile, 76);
    }
  }
  if (Ist(zeile, 96, "Z")) {
    if (r != 11) {
      w.hatHoehe = true;
      w.hoeheInfo = "..06";
      w.hoehe = Feld(zeile, 99);
    }
    if (r != 3) r = (Blank(zeile, 50) && Blank(zeile, 73)) ? 0 : 10;
  }
  return r;
}

int M5ZeileLesen(std::string_view zeile, bool mitKennung, M5Werte& w) {
  if (zeile.size() < 118) return -1;
  static const struct {
    const char* titel;
    int ergebnis;
  } kTitel[] = {{"FREIE STATIONIERUNG", 10},        {"EINZELPUNKTAUSGL", 11}, {"KOORDINATEN", 12},
                {"SPEZIAL/ABST. PUNKT-GERADE", 13}, {"STATION", 14},          {"MESSUNG", 15}};
  for (const auto& t : kTitel)
    if (Ist(zeile, 22, t.titel)) return t.ergebnis;
  w.adresse = Text(zeile, 11, 6);
  // Code (or identification), number and the three values of a point record.
  auto punkt = [&](bool kennung) {
    if (kennung)
      w.kennung = Text(zeile, 28, 21);
    else
      w.code = Text(zeile, 30, 2);
    w.pnr = BibWertAusText(std::string(SatzSpalten(zeile, 33, 8)));
    w.wert1 = Feld(zeile, 54);
    w.wert2 = Feld(zeile, 77);
    w.wert3 = Feld(zeile, 100);
  };
  if (Ist(zeile, 18, "PI1")) {
    if (Ist(zeile, 73, "Hz") && Ist(zeile, 96, "V1")) {
      w.zeichen = Text(zeile, 22, 1);
      punkt(mitKennung);
      if (!Ist(zeile, 50, "D")) w.wert1 = 0.0;  // slope distance only with "D"
      return 1;
    }
    if (Ist(zeile, 50, "y") && Ist(zeile, 73, "x")) {
      punkt(false);
      if (Ist(zeile, 96, "z")) return 4;
      if (Ist(zeile, 96, "h")) return 5;
    }
  }
  if (Ist(zeile, 50, "m") && Ist(zeile, 73, "th") && Ist(zeile, 96, "ih")) {
    w.pnr = 0;
    w.wert2 = Feld(zeile, 77);
    w.wert3 = Feld(zeile, 100);
    return 2;
  }
  if (Ist(zeile, 50, "Y") && Ist(zeile, 73, "X")) {
    punkt(false);
    return 3;
  }
  return 0;
}

int ZeissNivNachGSI(const std::string& eingabe, const std::string& ausgabe) {
  std::vector<std::string> zeilen;
  if (!EingabeLesen(eingabe, zeilen)) return -1;
  try {
    std::vector<std::string> aus;
    bool zugbeginn = false;
    ZeissNivWerte w;
    GsiTripel ablesung, strecke;  // the last reading and distance seen together
    for (std::size_t n = 0; n < zeilen.size(); ++n) {
      const int r = ZeissNivZeileLesen(zeilen[n], w);
      if (r == 90) {
        zugbeginn = true;
        continue;
      }
      if (r < 0 || r > 9) continue;
      if (w.hatAblesung && w.hatStrecke) {
        ablesung = {true, w.ablesungInfo, Wert(w.ablesung)};
        strecke = {true, w.streckeInfo, Wert(w.strecke)};
      }
      if (!w.hatHoehe && r != 1) continue;
      GsiMessblock b;
      b.blocknummer = Wert(static_cast<double>(n));
      b.punktnummer = Wert(BibTrimAlles(Wert(w.pnr)));
      if (!zugbeginn) {
        b.t[GsiMessblock::kHorizontal] = strecke;
        b.t[GsiMessblock::kHoehendiff] = ablesung;
      }
      zugbeginn = false;
      if (w.hatHoehe) b.t[GsiMessblock::kHoehe] = {true, w.hoeheInfo, Wert(w.hoehe)};
      std::string fehler;
      if (GsiMesszeileSchreiben(b, &fehler) != 0) {
        Abbruch(eingabe, n + 1, BibTrimAlles(Wert(w.pnr)), fehler);
        return -1;
      }
      aus.push_back(b.zeile);
    }
    return Schreiben(ausgabe, aus) ? 0 : -1;
  } catch (const std::exception& e) {
    InstrumentFehlerMelden(e.what());
    return -1;
  }
}

int ZeissM5NachKor(const std::string& eingabe, const std::string& ausgabe) {
  std::vector<std::string> zeilen;
  if (!EingabeLesen(eingabe, zeilen)) return -1;
  std::vector<std::string> aus;
  M5Werte w;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (M5ZeileLesen(zeilen[i], false, w) != 3) continue;
    const std::string pnr = BibTextAusWert(Wert(w.pnr));
    std::string zeile, fehler;
    if (UtilKorZeileGeprueft(Wert(pnr), w.wert1, w.wert2, w.wert3, w.code, zeile, fehler) != 0) {
      Abbruch(eingabe, i + 1, pnr, fehler);
      return -1;
    }
    aus.push_back(zeile);
  }
  return Schreiben(ausgabe, aus) ? 0 : -1;
}

int ZeissStandpunktKoordinaten(const std::string& ausgabe, const std::string& station, double ih,
                               double th, const std::vector<M5Messung>& messungen) {
  std::vector<std::string> aus;
  std::string zeile, fehler;
  auto punkt = [&](const std::string& pnr, double r, double h, double z, const std::string& code) {
    if (UtilKorZeileGeprueft(Wert(pnr), r, h, z, code, zeile, fehler) != 0) {
      Meldung("Die örtlichen Koordinaten wurden nicht geschrieben:\r" + fehler, MeldungsKnoepfe::OK,
              MeldungsSymbol::Ausruf);
      return false;
    }
    aus.push_back(zeile);
    return true;
  };
  if (!punkt(station, 1000.0, 1000.0, ih, "Standpunkt")) return -1;
  for (const M5Messung& m : messungen) {
    const double sinV = BerechSinGon(m.v);
    if (!punkt(m.pnr, 1000.0 + m.strecke * BerechSinGon(m.hz) * sinV,
               1000.0 + m.strecke * BerechCosGon(m.hz) * sinV,
               ih + m.strecke * BerechCosGon(m.v) - th, m.text))
      return -1;
  }
  return Schreiben(ausgabe, aus) ? 0 : -1;
}

int ZeissM5NachStapel(const std::string& eingabe, const std::string& ausgabe,
                      bool oertlicheKoordinaten) {
  std::vector<std::string> zeilen;
  if (!EingabeLesen(eingabe, zeilen)) return -1;
  if (ausgabe.empty()) return -1;
  // The batch writers append to the converter's own file for this scope.
  StapelZielUmleitung ziel(ausgabe);
  int zustand = 0;
  M5Werte w;
  Wert anfangPnr, endePnr;
  double ih = 0, th = 0;
  std::vector<M5Messung> messungen;
  bool ok = true;
  for (std::size_t i = 0; i < zeilen.size() && ok; ++i) {
    const int r = M5ZeileLesen(zeilen[i], oertlicheKoordinaten, w);
    if (zustand == 0 && r == 13 && !oertlicheKoordinaten) {
      zustand = 1;
    } else if (zustand == 0 && r == 15) {
      zustand = 20;
    } else if (zustand == 1 && r == 4) {
      anfangPnr = Wert(w.pnr);
      zustand = 10;
    } else if (zustand == 10 && r == 4) {
      endePnr = Wert(w.pnr);
      zustand = 11;
    } else if (zustand == 11 && r == 5) {
      ok =
          StapelSchreibenPanPen("VR 22.00 Meßlinie", eingabe, anfangPnr, endePnr, w.wert1, w.wert2);
      zustand = 12;
    } else if (zustand == 12 && r == 14) {
      zustand = 13;
    } else if (zustand == 13 && r == 4) {
      ok = StapelSchreibenAo(Wert(w.pnr), w.wert2, w.wert1, w.wert3, Wert(w.code));
    } else if (zustand == 20 && r == 2) {
      th = w.wert2;
      ih = w.wert3;
    } else if (zustand == 20 && r == 1 && oertlicheKoordinaten) {
      if (messungen.size() >= kMaxM5Messungen) {
        InstrumentFehlerMelden("Die M5-Datei\r" + eingabe + "\rhat mehr als " +
                               std::to_string(kMaxM5Messungen) + " Messungen auf dem Standpunkt.");
        return -1;
      }
      messungen.push_back({BibTrimAlles(Wert(w.adresse)), w.wert1, w.wert2, w.wert3,
                           BibTrimAlles(Wert(w.kennung))});
    }
  }
  if (!ok) return -1;
  if (oertlicheKoordinaten) {
    if (zustand != 20) return 0;
    return ZeissStandpunktKoordinaten(ausgabe, "10000", ih, th, messungen);
  }
  return StapelModulEnde("") ? 0 : -1;
}
