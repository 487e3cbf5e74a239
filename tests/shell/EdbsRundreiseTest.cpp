// What the program writes as EDBS reads back: both writers (the export of the
// point store, "KOR -> Katasteramtformat EDBS") and points at the edges of
// what a record carries, through every reader of an EDBS file (the job
// open, the import, the reading of new points only, "EDBS -> KOR" in its
// three ways of forming the number). A point the record cannot carry (its
// number, its position or its height would come back as another) is named
// by each writer, and nothing is written; every other point comes back
// with its number, position and height, or in the values the chosen way
// forms by its definition (way 1: the Punktart and the last 5 digits, the
// coordinates without the strip digit; way 3: the district's last 2 digits
// and the last 5).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "shell/convert/Konverter.h"
#include "store/DateiDienste.h"
#include "store/Dateimodul.h"
#include "store/DialektEdbs.h"
#include "store/DialektExport.h"
#include "store/DialektRegistrierung.h"
#include "store/Dienste.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"

namespace {

namespace fs = std::filesystem;

struct Punkt {
  std::string pnr;
  double r = 0, h = 0, z = 0;
};

bool Gleich(const Punkt& a, const Punkt& b) {
  auto nah = [](double x, double y) { return std::fabs(x - y) < 5e-7; };
  return a.pnr == b.pnr && nah(a.r, b.r) && nah(a.h, b.h) && nah(a.z, b.z);
}

std::string Text(const std::vector<Punkt>& punkte) {
  std::string t;
  for (const Punkt& p : punkte)
    t += p.pnr + " " + std::to_string(p.r) + " " + std::to_string(p.h) + " " + std::to_string(p.z) +
         "; ";
  return t;
}

bool Gleich(std::vector<Punkt> a, std::vector<Punkt> b, bool sortiert) {
  if (a.size() != b.size()) return false;
  if (sortiert) {
    const auto nachNummer = [](const Punkt& x, const Punkt& y) { return x.pnr < y.pnr; };
    std::sort(a.begin(), a.end(), nachNummer);
    std::sort(b.begin(), b.end(), nachNummer);
  }
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!Gleich(a[i], b[i])) return false;
  return true;
}

// A point at the edge of what a record carries, and what each way gives
// back, worked out by hand from the record's columns: the district from the
// kilometres r and h (5 digits each) is r2-3 h2-3 r4-5 h4-5; the job and
// way 2 read its columns 49-52 (r4-5 h4-5, leading zeros dropped) before
// the last 5 digits of the number, way 3 its columns 51-52 (h4-5), way 1
// the Punktart "1" (the code "01") before them.
struct Fall {
  Punkt punkt;
  Punkt weg1, weg3;
};

const Fall kGut[] = {
    // District 45561212.
    {{"121200012", 4512345.678, 5612345.678, 120.5},
     {"100012", 512345.678, 612345.678, 120.5},
     {"1200012", 4512345.678, 5612345.678, 120.5}},
    // District 45560000: a number of 6 digits with a leading zero; the
    // highest height of the 6 columns.
    {{"000007", 4500000.001, 5600999.999, 999.999},
     {"100007", 500000.001, 600999.999, 999.999},
     {"000007", 4500000.001, 5600999.999, 999.999}},
    // The lowest Rechtswert of a full value (strip 1: way 1 gives 0), the
    // lowest height; district 10560012.
    {{"1200001", 1000000.0, 5612345.0, -99.999},
     {"100001", 0.0, 612345.0, -99.999},
     {"1200001", 1000000.0, 5612345.0, -99.999}},
    // The highest coordinates of the 10 columns; no height; district
    // 99999999.
    {{"999900001", 9999999.999, 9999999.999, 0.0},
     {"100001", 999999.999, 999999.999, 0.0},
     {"9900001", 9999999.999, 9999999.999, 0.0}},
    // The lowest Hochwert of a full value; district 45501200.
    {{"120000003", 4512345.678, 5000000.0, 12.345},
     {"100003", 512345.678, 0.0, 12.345},
     {"000003", 4512345.678, 5000000.0, 12.345}},
};

// A point the record cannot carry, and a part of what both writers say.
struct Schlecht {
  Punkt punkt;
  std::string meldung;
};

const Schlecht kSchlecht[] = {
    {{"121200007", 512345.678, 5612345.678, 121.5},
     "Punkt 121200007: Der Rechtswert 512345.678 käme aus der EDBS-Datei als 3512345.678 "
     "zurück"},
    {{"121200008", 999999.999, 5612345.678, 0.0},
     "Punkt 121200008: Der Rechtswert 999999.999 käme aus der EDBS-Datei als 3999999.999 "
     "zurück"},
    {{"2", 1.0, 2.0, 0.0}, "Punkt 2: Der Rechtswert 1 käme aus der EDBS-Datei als 3000001 zurück"},
    {{"121200009", 4512345.678, 4999999.999, 0.0},
     "Punkt 121200009: Der Hochwert 4999999.999 käme aus der EDBS-Datei als 9999999.999 "
     "zurück"},
    {{"1001", 4512345.678, 5612345.678, 121.5},
     "Punkt 1001: Die Punktnummer käme aus der EDBS-Datei als eine andere zurück: der Satz "
     "trägt sie in 5 Ziffern, davor den Nummerierungsbezirk der Koordinaten, und würde als "
     "Punkt 121201001 gelesen."},
    {{"7", 4500000.001, 5600999.999, 0.0}, "und würde als Punkt 000007 gelesen."},
    {{"121200013", 4512345.678, 5612345.678, 1000.0},
     "Punkt 121200013: Die Höhe 1000 passt nicht in die Spalten 113-118 der EDBS-Datei."},
    {{"121200014", 4512345.678, 5612345.678, -100.0},
     "Punkt 121200014: Die Höhe -100 passt nicht in die Spalten 113-118 der EDBS-Datei."},
    {{"121200015", 10000000.0, 5612345.678, 0.0},
     "Punkt 121200015: Der Rechtswert 10000000 passt nicht in die Spalten 92-101 der "
     "EDBS-Datei."},
};

class EdbsRundreise : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    EinstellungenZuruecksetzen();
    DienstZuruecksetzen();
    DateiDiensteZuruecksetzen();
    EdbsSaetzeZuruecksetzen();
    DialekteRegistrieren();
    ordner_ = testsupport::FrischerOrdner("edbsrundreise");
  }
  std::string Pfad(const std::string& name) const { return (ordner_ / name).string(); }

  static void InDenSpeicher(const std::vector<Punkt>& punkte) {
    Kor().KorAnzahlSetzen(0);
    Punktattribute a;
    a.Punktart = 1;
    for (const Punkt& p : punkte) Kor().PunktAnhaengen(p.pnr, p.r, p.h, p.z, "01", a);
  }

 public:
  // A writer: the points into `datei`; 0, or -1 with its message.
  using Schreiber = int (EdbsRundreise::*)(const std::vector<Punkt>&, const std::string&,
                                           std::string&);
  int Exportieren(const std::vector<Punkt>& punkte, const std::string& datei,
                  std::string& meldung) {
    InDenSpeicher(punkte);
    DialektExportWahl w;
    w.exportcode = 10;
    return DialektExportieren(datei, w, meldung);
  }
  int AusKor(const std::vector<Punkt>& punkte, const std::string& datei, std::string& meldung) {
    // The KOR file as typed: number, Rechtswert, Hochwert, Höhe and the
    // code "01" (Punktart 1).
    std::vector<std::string> zeilen;
    char zeile[200];
    for (const Punkt& p : punkte) {
      std::snprintf(zeile, sizeof zeile, "%s %.3f %.3f %.3f 01", p.pnr.c_str(), p.r, p.h, p.z);
      zeilen.push_back(zeile);
    }
    const std::string kor = Pfad("quelle.kor");
    std::string fehler;
    EXPECT_TRUE(TextdateiSchreiben(kor, zeilen, fehler)) << fehler;
    KorZielWahl w;
    w.index = 2;
    MeldungsProtokoll().clear();
    const int r = KorDateiKonvertieren(w, kor, datei);
    for (const auto& m : MeldungsProtokoll()) meldung += m.text;
    return r;
  }

 protected:
  // A reader: the points it gives, or false when it refuses the file.
  static bool JobLesen(int modus, const std::string& datei, std::vector<Punkt>& punkte) {
    Kor().KorAnzahlSetzen(0);
    std::string name = datei;
    if (DateiKoordinatenLesen(name, modus, 10) < 0) return false;
    for (int k = 0; k < Kor().KorAnzahl(); ++k)
      punkte.push_back({Kor().KorPnr(k), Kor().KorRechts(k), Kor().KorHoch(k), Kor().KorHoehe(k)});
    return true;
  }
  bool NachKor(int weg, const std::string& datei, std::vector<Punkt>& punkte) const {
    const std::string aus = Pfad("zurueck.kor");
    fs::remove(aus);
    if (KatasterDateiKonvertieren(datei, aus, true, weg, 0, false) != 0) return false;
    std::vector<std::string> zeilen;
    std::string fehler;
    EXPECT_TRUE(TextdateiLesen(aus, zeilen, fehler)) << fehler;
    for (const std::string& z : zeilen) {
      Punkt p;
      std::string code, rest;
      EXPECT_EQ(UtilKorZeileZerlegenKern(z, p.pnr, p.r, p.h, p.z, code, rest), 0) << z;
      punkte.push_back(p);
    }
    return true;
  }

  fs::path ordner_;
};

TEST_F(EdbsRundreise, JederSchreiberJederLeser) {
  const std::pair<const char*, Schreiber> schreiber[] = {{"Export", &EdbsRundreise::Exportieren},
                                                         {"KOR -> EDBS", &EdbsRundreise::AusKor}};
  std::vector<Punkt> gut, weg1, weg3;
  for (const Fall& f : kGut) {
    gut.push_back(f.punkt);
    weg1.push_back(f.weg1);
    weg3.push_back(f.weg3);
  }
  for (const auto& [name, schreiben] : schreiber) {
    SCOPED_TRACE(name);
    // Every point the record carries comes back through every reader.
    const std::string datei = Pfad("gut.eds");
    std::string meldung;
    ASSERT_EQ((this->*schreiben)(gut, datei, meldung), 0) << meldung;
    struct Leser {
      const char* name;
      std::vector<Punkt> erwartet;
      bool sortiert;  // the store sorts its points
      int art;        // 1, 2, 3: EDBS -> KOR in that way; else a job mode + 10
    };
    const Leser leser[] = {
        {"EDBS-Datei lesen", gut, true, 11},   {"Import EDBS", gut, true, 10},
        {"nur neue Punkte", gut, true, 9},     {"EDBS -> KOR, Weg 1", weg1, false, 1},
        {"EDBS -> KOR, Weg 2", gut, false, 2}, {"EDBS -> KOR, Weg 3", weg3, false, 3}};
    for (const Leser& l : leser) {
      SCOPED_TRACE(l.name);
      std::vector<Punkt> punkte;
      MeldungsProtokoll().clear();
      ASSERT_TRUE(l.art >= 9 ? JobLesen(l.art - 10, datei, punkte) : NachKor(l.art, datei, punkte));
      EXPECT_TRUE(MeldungsProtokoll().empty());
      EXPECT_TRUE(Gleich(punkte, l.erwartet, l.sortiert)) << Text(punkte);
    }
    // A point the record cannot carry is named, alone or among the others,
    // and nothing is written.
    for (const Schlecht& s : kSchlecht) {
      for (const bool allein : {true, false}) {
        SCOPED_TRACE(s.punkt.pnr + (allein ? " allein" : " unter den anderen"));
        std::vector<Punkt> punkte = gut;
        if (allein) punkte.clear();
        punkte.insert(punkte.begin() + static_cast<long>(punkte.size() / 2), s.punkt);
        const std::string aus = Pfad("schlecht.eds");
        fs::remove(aus);
        std::string m;
        EXPECT_EQ((this->*schreiben)(punkte, aus, m), -1);
        EXPECT_NE(m.find(s.meldung), std::string::npos) << m;
        EXPECT_FALSE(fs::exists(aus));
      }
    }
  }
}

}  // namespace
