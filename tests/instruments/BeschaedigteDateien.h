#pragma once
// The damage tables of the instrument files (testsupport::Schadenstabelle)
// and the entries that read them: the job import, the conversions file to
// file, the stake-out's measured points, the levelling conversion. Each
// entry reads a copy's bytes and tells what it made of them, and that a
// refusal left the store or target as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Beschaedigung.h"
#include "InstrumentTestHilfe.h"
#include "TestSupport.h"
#include "instruments/GSImodul.h"
#include "instruments/GsiAbsteckung.h"
#include "instruments/GsiEditierformat.h"
#include "instruments/GsiKonverter.h"
#include "instruments/GsiKoordinatenzeilen.h"
#include "instruments/NivDat.h"
#include "instruments/Zeiss.h"
#include "store/Bibliotheksmodul.h"
#include "store/Dateimodul.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"

namespace beschaedigt {

namespace fs = std::filesystem;
using testsupport::Leser;
using testsupport::Lesung;
using testsupport::Posten;

// A file of the table: its lines as the writers write them (Windows-1252,
// without line ends).
struct Familie {
  std::string name;
  std::vector<std::string> zeilen;
  bool geteilt = true;  // also split each line in two (long files: not)
};

// The table of a family; with `umlaute`, also the file whose letters "A"
// are all made a Windows-1252 "Ä", read whole with those items.
inline void Tabelle(const Familie& f, const std::vector<std::pair<std::string, Leser>>& leser,
                    const std::vector<std::vector<Posten>>& erwartet,
                    const std::vector<std::vector<Posten>>* umlaute = nullptr) {
  testsupport::Schadenstabelle(f.name, f.zeilen, leser, erwartet, f.geteilt);
  if (!umlaute) return;
  std::string ae = testsupport::ZeilenVerbinden(f.zeilen, "\r\n");
  std::replace(ae.begin(), ae.end(), 'A', '\xC4');
  const std::vector<testsupport::Zeilenlage> ganz(f.zeilen.size());
  for (std::size_t e = 0; e < leser.size(); ++e) {
    const Lesung l = leser[e].second(ae);
    EXPECT_FALSE(l.verweigert) << f.name << ", " << leser[e].first << ", Umlaute";
    EXPECT_EQ(testsupport::LesungPruefen((*umlaute)[e], ganz, l), "")
        << f.name << ", " << leser[e].first << ", Umlaute";
  }
}

// ---------------------------------------------------------------------------
// The entries

inline std::string Punkttext(const std::string& pnr, double r, double h, double z,
                             const std::string& code) {
  char zahlen[96];
  std::snprintf(zahlen, sizeof zahlen, " %.3f %.3f %.3f", r, h, z);
  return pnr + zahlen + (code.empty() ? std::string() : " " + code);
}

class Beschaedigt : public instrumenttest::OrdnerTest {
 protected:
  void SetUp() override {
    OrdnerTest::SetUp();
    GsiZuruecksetzen();
    GsiDateiformatRegistrieren();
  }

 public:
  // The job import (Dateiformatcode 4) into a store holding 9999.
  static Lesung Import(const std::string& bytes) {
    testsupport::DateiBytesSchreiben("ein.gsi", bytes);
    ZustandZuruecksetzen();
    Kor().PunktAnhaengen("9999", 1.0, 2.0, 0.0, "", {});
    MeldungsProtokoll().clear();
    std::string name = "ein.gsi";
    Lesung l;
    l.verweigert = DateiKoordinatenLesen(name, 0, 4) != 0;
    if (l.verweigert) {
      if (Kor().KorAnzahl() != 1 || Kor().KorPnr(0) != "9999") l.fehler = "Speicher verändert";
      if (MeldungsProtokoll().empty()) l.fehler = "verweigert ohne Meldung";
      return l;
    }
    for (int i = 0; i < Kor().KorAnzahl(); ++i) {
      if (Kor().KorPnr(i) == "9999") continue;
      l.posten.push_back(Punkttext(Kor().KorPnr(i), Kor().KorRechts(i), Kor().KorHoch(i),
                                   Kor().KorHoehe(i), Kor().KorSymbol(i)));
    }
    return l;
  }

  // A conversion file to file: refused when it answers -1 and writes
  // nothing; its items are the output's lines (UTF-8).
  static Lesung Umwandlung(const std::string& bytes,
                           const std::function<int(const std::string&, const std::string&)>& k) {
    testsupport::DateiBytesSchreiben("ein.txt", bytes);
    fs::remove("aus.txt");
    MeldungsProtokoll().clear();
    Lesung l;
    l.verweigert = k("ein.txt", "aus.txt") != 0;
    for (const MeldungsAufruf& m : MeldungsProtokoll())
      l.gemeldet = l.gemeldet || m.text.find("übergangen") != std::string::npos;
    if (l.verweigert) {
      if (fs::exists("aus.txt")) l.fehler = "Ausgabe trotz Verweigerung";
      if (MeldungsProtokoll().empty()) l.fehler = "verweigert ohne Meldung";
      return l;
    }
    std::vector<std::string> zeilen;
    std::string fehler;
    TextdateiLesen("aus.txt", zeilen, fehler);
    l.posten = zeilen;
    return l;
  }

  static Lesung NachKor(const std::string& bytes) { return Umwandlung(bytes, GsiNachKor); }

  // The stake-out's list of measured points (GsiDateiLesen).
  static Lesung Absteckung(const std::string& bytes) {
    testsupport::DateiBytesSchreiben("abst.gsi", bytes);
    MeldungsProtokoll().clear();
    std::vector<GsiAbsteckZeile> zeilen;
    std::vector<GsiAbsteckPunkt> ist;
    Lesung l;
    const int r = GsiDateiLesen("abst.gsi", zeilen, ist, 0.0, 0.0);
    l.verweigert = r != 0;
    if (l.verweigert) {
      if (!ist.empty()) l.fehler = "Meßpunkte trotz Verweigerung";
      if (MeldungsProtokoll().empty()) l.fehler = "verweigert ohne Meldung";
      return l;
    }
    for (const GsiAbsteckPunkt& p : ist)
      l.posten.push_back(Punkttext(BibTextAusWert(p.pnr), p.rechts, p.hoch, p.hoehe, ""));
    return l;
  }

  // The levelling conversion of one raw file: its records after the
  // comment line.
  static Lesung Nivellement(const std::string& bytes) {
    testsupport::DateiBytesSchreiben("roh.niv", bytes);
    MeldungsProtokoll().clear();
    std::vector<std::string> dat;
    int erste = 1;
    Lesung l;
    l.verweigert = NivDatMessung("roh.niv", dat, 1.0, 0.0005, erste) != 0;
    if (l.verweigert) {
      if (!dat.empty()) l.fehler = "Sätze trotz Verweigerung";
      if (MeldungsProtokoll().empty()) l.fehler = "verweigert ohne Meldung";
      return l;
    }
    if (dat.empty() || dat[0].rfind("C ------- Rohdaten aus ", 0) != 0)
      l.fehler = "ohne Kommentarzeile";
    else
      l.posten.assign(dat.begin() + 1, dat.end());
    return l;
  }
};

// The GSI-8 coordinate lines the writer gives for `punkte` (unit mm, code
// mode `codemodus`), after a code block 57 when `basis` is given.
struct GsiPunkt {
  std::string pnr;
  double r, h, z;
  std::string code;
};

inline std::vector<std::string> Gsi8Geschrieben(const std::vector<GsiPunkt>& punkte, int codemodus,
                                                double basisR, double basisH) {
  GsiSchreibenBeginnen();
  std::vector<std::string> z;
  long n = 1;
  if (basisR != 0.0 || basisH != 0.0) {
    std::string block;
    EXPECT_EQ(GsiZeileSchreiben(block, Wert(1.0), {Wert(57.0), Wert(basisR), Wert(basisH)}, 3), 0);
    z.push_back(block);
    n = 2;
  }
  for (const GsiPunkt& p : punkte) {
    std::string block, mess;
    EXPECT_EQ(UtilGsiZeileFormatieren(n, p.pnr, p.r - basisR, p.h - basisH, p.z, p.code, 1,
                                      codemodus, 1, block, mess),
              0);
    z.push_back(mess);
  }
  for (std::string& zeile : z) zeile = Cp1252AusUtf8(zeile);
  return z;
}

}  // namespace beschaedigt
