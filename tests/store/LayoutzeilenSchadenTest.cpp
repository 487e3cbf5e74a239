// The files of the KOR, GEOGRAF, geographic and Höhenliste layouts, written
// by the program's own line writers, damaged every way of the damage tables
// (testsupport::Schadenstabelle: broken off after every byte, each line
// end taken out, each line split in two, a stray byte in each line, a
// foreign character in each digit of each number field, wrapped at 40, 60
// and 72 characters, the last line end taken out) and read by the reader
// of each layout: the one-pass readers of a KOR file and of a Höhenliste,
// the GEOGRAF parser of the coordinate-file reader, and the line check and
// line function of the geographic layout. Every reading is the whole file's
// points, a refusal, or points of whole lines only: a number is never read
// cut, damaged or as a point without its height; a line cut inside its code
// (the free text at the end of a KOR or Höhenliste line) is a point with
// the beginning of its code. Also as files of one point.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Beschaedigung.h"
#include "TestSupport.h"
#include "store/Dateimodul.h"
#include "store/DialektRegistrierung.h"
#include "store/DialektSonstige.h"
#include "store/Meldung.h"
#include "store/Textdatei.h"
#include "store/UtilitiesmodulKor.h"
#include "store/Zustand.h"

namespace {

using testsupport::Lesung;
using testsupport::Posten;

struct Punkt {
  std::string pnr;
  double r = 0.0, h = 0.0, z = 0.0;
  std::string code;
};

// An item of a reading: the point's values as a text.
std::string Text(const std::string& pnr, double r, double h, double z, const std::string& code) {
  char zahlen[128];
  std::snprintf(zahlen, sizeof zahlen, "|%.4f|%.4f|%.4f|", r, h, z);
  return pnr + zahlen + code;
}

// The expected items: each point from its own line of `zeilen`; `codeKurz`:
// a line cut inside its code gives the point with the code's beginning,
// and a character put after its code the point with that character after
// its code (the code is the line's free text at its end). A line cut inside
// its leading blanks gives nothing.
std::vector<Posten> Erwartet(const std::vector<Punkt>& punkte,
                             const std::vector<std::string>& zeilen, bool codeKurz) {
  std::vector<Posten> posten;
  for (std::size_t i = 0; i < punkte.size(); ++i) {
    const Punkt& p = punkte[i];
    Posten e{Text(p.pnr, p.r, p.h, p.z, p.code), {i}, {}, zeilen[i].find_first_not_of(' ')};
    if (codeKurz) {
      for (std::size_t n = 0; n < p.code.size(); ++n)
        e.kurz.push_back(Text(p.pnr, p.r, p.h, p.z, p.code.substr(0, n)));
      for (const char* fremd : {"X", "\xC3\x84"})
        e.kurz.push_back(Text(p.pnr, p.r, p.h, p.z, p.code + fremd));
    }
    posten.push_back(std::move(e));
  }
  return posten;
}

class LayoutzeilenSchaden : public ::testing::Test {
 protected:
  void SetUp() override {
    ZustandZuruecksetzen();
    Opt().NachkommastellenSpeichern = 3;
    DialekteRegistrieren();
    ordner = testsupport::FrischerOrdner("layoutzeilen");
  }
  void TearDown() override { ZustandZuruecksetzen(); }
  std::string Schreiben(const std::string& bytes) const {
    const std::string datei = (ordner / "kopie.txt").string();
    testsupport::DateiBytesSchreiben(datei, bytes);
    return datei;
  }
  // A refusal must say why.
  static Lesung Verweigert(const std::string& meldung) {
    Lesung l;
    l.verweigert = true;
    if (meldung.empty()) l.fehler = "verweigert ohne Meldung";
    return l;
  }
  std::filesystem::path ordner;
};

TEST_F(LayoutzeilenSchaden, Kor) {
  const auto lesen = [this](const std::string& bytes) {
    std::vector<DateiKorPunkt> punkte;
    std::string meldung;
    if (!DateiKorPunkteLesen(Schreiben(bytes), punkte, meldung)) return Verweigert(meldung);
    Lesung l;
    for (const DateiKorPunkt& p : punkte)
      if (p.punkt) l.posten.push_back(Text(p.pnr, p.rechts, p.hoch, p.hoehe, p.code));
    return l;
  };
  const std::vector<Punkt> punkte = {{"1", 0.0, 0.0, 0.0, ""},
                                     {"0815", -12.5, 7.25, 0.0, "A"},
                                     {"4711", 4512345.678, 5612345.678, 123.456, "025"},
                                     {"12345678901", 1.0, 2.0, 3.0, "K9"}};
  const auto zahlfeld = [](std::size_t t) { return t >= 1 && t <= 3; };
  // A blank or tab may split the number or any number field.
  const auto trennfeld = testsupport::TokenZahlfelder([](std::size_t t) { return t <= 3; });
  std::vector<std::string> zeilen;
  for (const Punkt& p : punkte) {
    std::string z;
    UtilKorZeileFormatieren(Wert(p.pnr), p.r, p.h, p.z, p.code, z);
    zeilen.push_back(z);
  }
  testsupport::Schadenstabelle("KOR", zeilen, {{"DateiKorPunkteLesen", lesen}},
                               {Erwartet(punkte, zeilen, true)}, true,
                               testsupport::TokenZahlfelder(zahlfeld), trennfeld);
  testsupport::Schadenstabelle("KOR, ein Punkt", {zeilen[2]}, {{"DateiKorPunkteLesen", lesen}},
                               {Erwartet({punkte[2]}, {zeilen[2]}, true)}, true,
                               testsupport::TokenZahlfelder(zahlfeld), trennfeld);
  // The line with decimals per coordinate (2, 4 and 1) that "KOR -> KOR"
  // writes.
  const std::vector<Punkt> nachkomma = {{"4711", 4512345.68, 5612345.6789, 123.4, "025"},
                                        {"0815", -12.5, 7.25, 0.0, ""}};
  std::vector<std::string> nz;
  for (const Punkt& p : nachkomma) {
    std::string z;
    UtilKorZeileNachkomma(Wert(p.pnr), p.r, 2, p.h, 4, p.z, 1, p.code, z);
    nz.push_back(z);
  }
  testsupport::Schadenstabelle("KOR mit Nachkommastellen je Koordinate", nz,
                               {{"DateiKorPunkteLesen", lesen}}, {Erwartet(nachkomma, nz, true)},
                               true, testsupport::TokenZahlfelder(zahlfeld), trennfeld);
}

TEST_F(LayoutzeilenSchaden, Hoehenliste) {
  const auto lesen = [this](const std::string& bytes) {
    std::vector<DateiHoehenpunkt> punkte;
    std::string meldung;
    if (!DateiHoehenlisteLesen(Schreiben(bytes), punkte, meldung)) return Verweigert(meldung);
    Lesung l;
    for (const DateiHoehenpunkt& p : punkte)
      l.posten.push_back(Text(p.pnr, 0.0, 0.0, p.hoehe, p.code));
    return l;
  };
  const std::vector<Punkt> punkte = {{"1", 0.0, 0.0, 0.0, ""},
                                     {"0815", 0.0, 0.0, -12.5, "A"},
                                     {"4711", 0.0, 0.0, 123.456, "ABCDEFGHIJKLMNOPQRST"}};
  const auto zahlfeld = [](std::size_t t) { return t == 1; };
  const auto trennfeld = testsupport::TokenZahlfelder([](std::size_t t) { return t <= 1; });
  std::vector<std::string> zeilen;
  for (const Punkt& p : punkte) {
    std::string z;
    UtilHoehenZeileFormatieren(Wert(p.pnr), 0.0, 0.0, p.z, p.code, z);
    zeilen.push_back(z);
  }
  testsupport::Schadenstabelle("Höhenliste", zeilen, {{"DateiHoehenlisteLesen", lesen}},
                               {Erwartet(punkte, zeilen, true)}, true,
                               testsupport::TokenZahlfelder(zahlfeld), trennfeld);
  testsupport::Schadenstabelle("Höhenliste, ein Punkt", {zeilen[1]},
                               {{"DateiHoehenlisteLesen", lesen}},
                               {Erwartet({punkte[1]}, {zeilen[1]}, true)}, true,
                               testsupport::TokenZahlfelder(zahlfeld), trennfeld);
}

TEST_F(LayoutzeilenSchaden, Geograf) {
  const auto lesen = [this](const std::string& bytes) {
    MeldungsProtokoll().clear();
    std::string name = Schreiben(bytes);
    if (DateiKoordinatenLesen(name, 1, 6) < 0)
      return Verweigert(MeldungsProtokoll().empty() ? "" : MeldungsProtokoll().back().text);
    Lesung l;
    const Koordinatenspeicher& kor = Kor();
    for (int k = 0; k < kor.KorAnzahl(); ++k)
      l.posten.push_back(
          Text(kor.KorPnr(k), kor.KorRechts(k), kor.KorHoch(k), kor.KorHoehe(k), kor.KorSymbol(k)));
    return l;
  };
  const std::vector<Punkt> punkte = {{"1", 0.0, 0.0, 0.0, "015"},
                                     {"4711", 4512345.678, 5612345.678, 123.456, "025"},
                                     {"0815", -12.5, 7.25, 0.0, "-"}};
  const auto zahlfeld = [](std::size_t t) { return t >= 2 && t <= 4; };
  // A blank or tab may split the number, the code or a number field.
  const auto trennfeld = testsupport::TokenZahlfelder([](std::size_t t) { return t <= 4; });
  std::vector<std::string> zeilen;
  for (const Punkt& p : punkte) {
    std::string z;
    ASSERT_EQ(UtilGeografZeileFormatieren(p.pnr, p.r, p.h, p.z, p.code, z), 0);
    zeilen.push_back(z);
  }
  testsupport::Schadenstabelle("GEOGRAF", zeilen, {{"GEOGRAF-Datei lesen", lesen}},
                               {Erwartet(punkte, zeilen, false)}, true,
                               testsupport::TokenZahlfelder(zahlfeld), trennfeld);
  testsupport::Schadenstabelle("GEOGRAF, ein Punkt", {zeilen[1]}, {{"GEOGRAF-Datei lesen", lesen}},
                               {Erwartet({punkte[1]}, {zeilen[1]}, false)}, true,
                               testsupport::TokenZahlfelder(zahlfeld), trennfeld);
}

TEST_F(LayoutzeilenSchaden, Geographisch) {
  // The file's lines checked as a whole, then each line read: the parts of
  // latitude and longitude as the items' numbers.
  const auto lesen = [this](const std::string& bytes) {
    std::vector<std::string> zeilen;
    std::string fehler, grund;
    Textdateibefund befund;
    if (!TextdateiLesen(Schreiben(bytes), zeilen, fehler, befund) || befund.nul)
      return Verweigert("keine Textdatei");
    if (DateiZeilenPruefenMit(zeilen, befund.letzteZeileOhneEnde, UtilGeoZeilenPruefen, grund) >
        0)
      return Verweigert(grund);
    Lesung l;
    std::string_view pnr;
    double w[6];
    for (const std::string& z : zeilen) {
      if (UtilGeoZeileLesen(z, false, pnr, w, grund) != UtilZeileninhalt::Punkt) continue;
      l.posten.push_back(Text(std::string(pnr), w[0] * 3600 + w[1] * 60 + w[2],
                              w[3] * 3600 + w[4] * 60 + w[5], 0.0, ""));
    }
    return l;
  };
  // Latitude and longitude in degrees, minutes, seconds.
  struct Geo {
    std::string pnr;
    double w[6];
  };
  const std::vector<Geo> orte = {{"4711", {52, 19, 38.7278, 10, 19, 13.1048}},
                                 {"12", {50, 7, 3.25, 8, 41, 45.6789}},
                                 {"12345678901234567890", {-1, 0, 0.5, 0, 59, 59.9999}}};
  std::vector<std::string> zeilen;
  std::vector<Punkt> punkte;
  for (const Geo& g : orte) {
    std::string z;
    ASSERT_EQ(UtilGeoZeileFormatieren(g.pnr, g.w[0], g.w[1], g.w[2], g.w[3], g.w[4], g.w[5], z), 0);
    zeilen.push_back(Cp1252AusUtf8(z));
    // Seconds of arc, as the reader's parts give them (a negative angle
    // carries its sign in its first part).
    punkte.push_back({g.pnr, g.w[0] * 3600 + g.w[1] * 60 + g.w[2],
                      g.w[3] * 3600 + g.w[4] * 60 + g.w[5], 0.0, ""});
  }
  const auto zahlfeld = [](std::size_t t) { return t >= 1 && t <= 6; };
  testsupport::Schadenstabelle("geographisch", zeilen, {{"geographische Zeilen", lesen}},
                               {Erwartet(punkte, zeilen, false)}, true, testsupport::TokenZahlfelder(zahlfeld));
  testsupport::Schadenstabelle("geographisch, ein Punkt", {zeilen[0]},
                               {{"geographische Zeilen", lesen}},
                               {Erwartet({punkte[0]}, {zeilen[0]}, false)},
                               true, testsupport::TokenZahlfelder(zahlfeld));
}

}  // namespace
