// A second reading of the batch format: records not covered elsewhere with
// their exact lines (worked out by hand from the field widths), the two
// number conversions side by side, and the readers' handling of modules
// that lack records.
#include <cstring>
#include <functional>

#include "StapelTestHilfe.h"

namespace {

using stapeltest::kDatum;
using stapeltest::kStrich;
using stapeltest::StapelTest;
using stapeltest::Zeilen;
using stapeltest::ZeilenLaden;

class Pruefung : public StapelTest {};

// The Helmert/Affin module: NEUESSYSTEM, PASSP/KEINPASSP per row, the PARAM
// lines only for the switches that are on, RISS and BERNR as plain text, the
// short end block; and the reader's values for it.
TEST_F(Pruefung, HelmertModulZeilengenauUndZurueckgelesen) {
  const std::string t = "VR 24.00 Helmert- Transformation";
  const std::string pass = (ordner / "neu.kor").string();
  stapeltest::BytesSchreiben(pass, "11 1 2\r\n");
  StapelKopfwerteSetzen("R7", 2.0, true, "Stapel H");
  Aufzeichnen();
  StapelSchreibenHelmert(t, "job.kor", pass, {1, 0, 1}, {Wert("11"), Wert("12"), Wert(13.0)}, 3,
                         true, Wert("11"), "m");
  EXPECT_EQ(Zeilen(datei),
            (std::vector<std::string>{"M  " + t, kDatum, "C  Datei: job.kor", "RISS       R7",
                                      "BERNR      2", "NEUESSYSTEM  " + pass, "PASSP         11",
                                      "KEINPASSP         12", "PASSP         13",
                                      "PARAM FIX       11", "PARAM M=1", "PARAM ANPASSUNG",
                                      "E Ende", "EM  (Ende Modul  " + t + ")", kStrich}));

  StapelKopfwerteSetzen("", "9", false, "Stapel H");
  ASSERT_EQ(StapelDateiLaden(datei.string()), 0);
  stapeltest::ModulUebergeben();
  std::string neu, fix;
  std::vector<int> pp;
  std::vector<std::string> pnr;
  long n = -1;
  bool m1 = false, anp = false, helmert = false;
  EXPECT_EQ(StapelLesenHelmert(neu, pp, pnr, n, m1, fix, anp, helmert), kStapelModulende);
  EXPECT_EQ(neu, pass);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(pp, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(pnr, (std::vector<std::string>{"11", "12", "13"}));
  EXPECT_EQ(fix, "11");
  EXPECT_TRUE(m1 && anp && helmert);
  EXPECT_EQ(BibTextAusWert(StapelRissbezeichnung()), "R7");
  EXPECT_EQ(BibTextAusWert(StapelBerechnungsnummer()), "2");
  EXPECT_TRUE(StapelOptRissabfrage());

  // No fixed point (the Helmert window hands "", the affine one the number
  // 0), the scale free and a mode other than "M": no PARAM line at all.
  for (const Wert& ohne : {Wert(""), Wert(" "), Wert(0)}) {
    std::filesystem::remove(datei);
    StapelKopfwerteSetzen("", "1", false, "");
    StapelSchreibenHelmert(t, "job.kor", pass, {0}, {Wert("11")}, 1, false, ohne, "K");
    const auto z = Zeilen(datei);
    ASSERT_EQ(z.size(), 8u);
    EXPECT_EQ(z[3], "NEUESSYSTEM  " + pass);
    EXPECT_EQ(z[4], "KEINPASSP         11");
    EXPECT_EQ(z[5], "E Ende");
  }
  // A fixed point whose number is text, or the text "0", is a fixed point
  // all the same, and reads back as written.
  for (const char* fix : {"FP1", "FP", "0"}) {
    SCOPED_TRACE(fix);
    std::filesystem::remove(datei);
    StapelKopfwerteSetzen("", "1", false, "Stapel H");
    StapelSchreibenHelmert(t, "job.kor", pass, {1}, {Wert("11")}, 1, false, Wert(fix), "O");
    const auto z = Zeilen(datei);
    ASSERT_EQ(z.size(), 9u);
    EXPECT_EQ(z[5], std::string("PARAM FIX ") + std::string(8 - std::strlen(fix), ' ') + fix);
    ASSERT_EQ(StapelDateiLaden(datei.string()), 0);
    stapeltest::ModulUebergeben();
    std::string gelesen;
    EXPECT_EQ(StapelLesenHelmert(neu, pp, pnr, n, m1, gelesen, anp, helmert), kStapelModulende);
    EXPECT_EQ(gelesen, fix);
  }
}

// The line parameter records of the Geradenschnitt for each construction
// of line 1 and line 2, as written.
TEST_F(Pruefung, GeradenparameterZeilen) {
  const std::string t = "VR 09.00 Geradenschnitt";
  struct Fall {
    int code;
    const char* g1;
    const char* g2;
  };
  for (const Fall& f :
       {Fall{11, "G1ORIG", "G2ORIG"}, Fall{32, "G1PLPN        5", "G2DIST       2.5000"},
        Fall{43, "G1PWIN        6        3.2500", "G2PLPN        7"},
        Fall{24, "G1DIST       1.5000", "G2PWIN        8        4.0000"}}) {
    SCOPED_TRACE(f.code);
    std::filesystem::remove(datei);
    Aufzeichnen();
    StapelSchreibenGeradenschnitt(t, "job.kor", "1", "2", 1.5, "5", "6", 3.25, "3", "4", 2.5, "7",
                                  "8", 4.0, f.code, "9", "N");
    const auto z = Zeilen(datei);
    ASSERT_EQ(z.size(), 13u);
    EXPECT_EQ(z[5], f.g1);
    EXPECT_EQ(z[8], f.g2);
    EXPECT_EQ(z[9], "NEUPUNKT         9  N");
  }
}

// Circle and line: the G0 record by the code modulo 10.
TEST_F(Pruefung, KreisGeradeParameterZeilen) {
  const std::string t = "VR 09.40 Schnitt Kreis / Gerade";
  for (const auto& [code, zeile] : std::vector<std::pair<int, std::string>>{
           {1, "G0ORIG"}, {42, "G0DIST      12.5000"}, {4, "G0PWIN        7        3.0000"}}) {
    SCOPED_TRACE(code);
    std::filesystem::remove(datei);
    Aufzeichnen();
    StapelSchreibenKreisGerade(t, "job.kor", "10", 25.0, "1", "2", 12.5, "6", "7", 3.0, code, "501",
                               "NEU", "502", "NEU");
    const auto z = Zeilen(datei);
    ASSERT_EQ(z.size(), 12u);
    EXPECT_EQ(z[6], zeile);
  }
}

// The traverse with "Freier Zug" alone: "PARAM NP", the start connection
// target because of the free traverse, no end connection target.
TEST_F(Pruefung, PolygonzugFreierZugOhneAbschlussrichtung) {
  const std::string t = "VR 19.10 Polygonzüge";
  StapelKopfwerteSetzen("R7", 2.0, true, "");
  Aufzeichnen();
  StapelSchreibenPolygonzug(t, "job.kor", 7.0, "1", "2", 10.0, 20.0, {}, {}, {}, {}, 0, "3", 50.0,
                            "4", false, false, false, true, false);
  EXPECT_EQ(
      Zeilen(datei),
      (std::vector<std::string>{
          "M  " + t, kDatum, "C  Datei: job.kor", "RISS       R7", "BERNR      2", "ZUGNR      7",
          "PARAM NP", "PARAM FREIERZUG", "ANSCHLZP        1",
          "ANSCHLP         2        10.0000         0.0000"
          "        20.0000",
          "ABSCHLP         3        50.0000", "E Ende", "EM  (Ende Modul  " + t + ")", kStrich}));
}

// Free stationing with the congruent fit, and with a fit kind that is
// neither 2 nor 3 (no comment, the numbers on a line of their own).
TEST_F(Pruefung, FreieStationierungKongruentUndOhneArt) {
  const std::string t = "VR 19.50 Freie Stationierung";
  StapelKopfwerteSetzen("R7", 2.0, true, "");  // no RISS/BERNR in this module
  Aufzeichnen();
  StapelSchreibenFreieStationierung(t, "job.kor", 3, {}, {}, {}, {}, {}, 0, "100", 1.0, 0.5, "St");
  StapelSchreibenFreieStationierung(t, "job.kor", 0, {}, {}, {}, {}, {}, 0, "100", 1.0, 0.5, "St");
  const std::vector<std::string> kopf = {"M  " + t, kDatum, "C  VR 19.50  Freie Stationierung",
                                         "C  Datei: job.kor"};
  std::vector<std::string> erwartet = kopf;
  erwartet.push_back("C  kongruente Transformation (m=1)");
  erwartet.push_back("PAN      100  KONGRUENT     1.0000     0.5000  St");
  erwartet.push_back("PEN ");
  erwartet.insert(erwartet.end(), kopf.begin(), kopf.end());
  erwartet.push_back("   1.0000     0.5000  St");
  erwartet.push_back("PEN ");
  EXPECT_EQ(Zeilen(datei), erwartet);

  // Read back: "KONGRUENT" (any word but "helmert") is the congruent fit.
  ZeilenLaden({erwartet[4], erwartet[5], erwartet[6], "E  (Ende)"});
  int art = 0;
  std::vector<std::string> pnr, ppnr, ptext;
  std::vector<double> v[9];
  long n = -1, pn = -1;
  std::string sp, st;
  double w1 = 0, w2 = 0;
  EXPECT_EQ(StapelLesenFreieStationierung(art, pnr, v[0], v[1], v[2], v[3], n, sp, w1, w2, st, ppnr,
                                          v[4], v[5], v[6], v[7], v[8], ptext, pn),
            kStapelModulende);
  EXPECT_EQ(art, 3);
  EXPECT_EQ(sp, "100");
  EXPECT_DOUBLE_EQ(w1, 1.0);
  EXPECT_DOUBLE_EQ(w2, 0.5);
  EXPECT_EQ(st, "St");
  EXPECT_EQ(n, 0);
  EXPECT_EQ(pn, 0);
}

// Print items: a negative number keeps its minus sign in front and gets one
// blank after it; the 3D kinds 1, 3 and 5 write three point numbers.
TEST_F(Pruefung, DruckelementeUndNr3DMitDreiPunkten) {
  Aufzeichnen();
  StapelSchreibenAo("1", 0.0, 0.0, 0.0, -2.5);
  for (int art : {1, 3, 5}) StapelSchreibenNr3D(art, "1", "2", "3", "4", 0.0);
  EXPECT_EQ(Zeilen(datei), (std::vector<std::string>{
                               "AO         1         0.0000         0.0000         0.0000  -2.5 ",
                               "NR3D         1             2             3",
                               "NR3D         1             2             3",
                               "NR3D         1             2             3"}));
}

// The direction of a polar record always passes through the degree-to-gon
// conversion: an empty direction is 0, written as a number, so the fields
// after it keep their token positions.
TEST_F(Pruefung, PolarRichtungLeerWirdNull) {
  Aufzeichnen();
  StapelSchreibenPws("20", Wert(), 100.0, 25.5, 1.6, "x");
  const auto z = Zeilen(datei);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(
      z[0],
      "PWS       20         0.0000       100.0000        25.5000         1.6000         0.0000"
      "  x");
  ZeilenLaden(z);
  std::string p, t;
  double w[5] = {-1, -1, -1, -1, -1};
  ASSERT_EQ(StapelLesenPolar(p, w[0], w[1], w[2], w[3], w[4], t), 0);
  EXPECT_DOUBLE_EQ(w[0], 0.0);    // 0 stays 0
  EXPECT_DOUBLE_EQ(w[1], 270.0);  // 360 - 100 * 360 / 400
  EXPECT_DOUBLE_EQ(w[2], 25.5);
}

// "12,5" is 12.5 in every number field, radii and parallel distances
// included: a number is read as a whole, "," its decimal point.
TEST_F(Pruefung, KommaInJederSatzart) {
  struct Fall {
    const char* zeile;
    double erwartet;
    std::function<double()> lesen;
  };
  std::string s1, s2, s3;
  const std::vector<Fall> faelle = {
      {"PAN 101 12,5", 12.5,
       [&] {
         double a = 0, e = 0;
         EXPECT_EQ(StapelLesenPnrMitWerte(s1, s2, a, e), 0);
         return a;
       }},
      {"PEN 102 12,5", 12.5,
       [&] {
         double a = 0, e = 0;
         EXPECT_EQ(StapelLesenPnrMitWerte(s1, s2, a, e), 0);
         return e;
       }},
      {"NND 1 2 12,5", 12.5,
       [&] {
         double d = 0;
         EXPECT_EQ(StapelLesenNnd(s1, s2, d), 0);
         return d;
       }},
      {"AO 5 1 12,5 3 t", 12.5,
       [&] {
         double a = 0, b = 0, c = 0;
         EXPECT_EQ(StapelLesenAo(s1, a, b, c, s2), 0);
         return b;
       }},
      {"NEUPWS 5 12,5 0 2 t", 12.5,
       [&] {
         std::vector<std::string> pnr, text;
         std::vector<double> w1, w2;
         double a1 = 0, a2 = 0, bw = 0;
         long n = 0;
         bool b[5];
         EXPECT_EQ(StapelLesenPolygonzug(s1, s2, s3, a1, a2, pnr, w1, w2, text, n, s1, bw, s2, b[0],
                                         b[1], b[2], b[3], b[4]),
                   kStapelModulende);
         return n == 1 ? w1[0] : -1.0;
       }},
      {"K0PNR 10 12,5", 12.5,
       [&] {
         double r = 0;
         EXPECT_EQ(StapelLesenKreisGeradenpunkt(0, s1, r), 0);
         return r;
       }},
      {"K1PNR 10 12,5", 12.5,
       [&] {
         double r = 0;
         EXPECT_EQ(StapelLesenBogenpunkt(1, s1, r), 0);
         return r;
       }},
      {"K2PNR 10 12,5", 12.5,
       [&] {
         double r = 0;
         EXPECT_EQ(StapelLesenBogenpunkt(2, s1, r), 0);
         return r;
       }},
      {"G2DIST 12,5", 12.5,
       [&] {
         double d = 0;
         int art = 20;
         EXPECT_EQ(StapelLesenGeradenparameter(2, d, s1, s2, art), 0);
         EXPECT_EQ(art, 22);
         return d;
       }},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.zeile);
    // PAN is read with the PEN after it, PEN with its PAN, a traverse point
    // in its module.
    const std::string z = f.zeile;
    if (z.starts_with("PAN"))
      ZeilenLaden({"C", z, "PEN 1 0", "E"});
    else if (z.starts_with("PEN"))
      ZeilenLaden({"C", "PAN 1 0", z, "E"});
    else if (z.starts_with("NEUPWS"))
      ZeilenLaden({"C", "ZUGNR 1", "PARAM NP", "ANSCHLP 2 1 0 2", z, "ABSCHLP 3 1", "E"});
    else
      ZeilenLaden({"C", z, "E"});
    EXPECT_DOUBLE_EQ(f.lesen(), f.erwartet);
  }
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

// A point number longer than eight characters is written unpadded and still
// stands apart from the keyword.
TEST_F(Pruefung, LangePunktnummerUngepolstert) {
  Aufzeichnen();
  StapelSchreibenNr("123456789");
  StapelSchreibenNnd("123456789", "987654321", 1.0);
  EXPECT_EQ(Zeilen(datei),
            (std::vector<std::string>{"NR  123456789", "NND  123456789  987654321        1.0000"}));
  ZeilenLaden(Zeilen(datei));
  std::string p1, p2;
  double d = 0;
  ASSERT_EQ(StapelLesenNr(p1), 0);
  EXPECT_EQ(p1, "123456789");
  ASSERT_EQ(StapelLesenNnd(p1, p2, d), 0);
  EXPECT_EQ(p1 + "/" + p2, "123456789/987654321");
}

// A Linienelemente module without PAN/PEN: the header reader refuses the
// first NR line, which stands where PAN belongs, with the batch error
// message naming it; nothing is handed back.
TEST_F(Pruefung, LinienelementeOhnePanWirdAbgewiesen) {
  ZeilenLaden({"C  Quorvane             13.12.2026   10:15", "NR       201", "NR       202",
               "E  (Ende)", "EM  (Ende Modul  VR 24.40 Linienelemente)", kStrich},
              "/jobs/le.sta");
  std::string pan = "alt", pen = "alt";
  double a = -1, e = -1;
  const long gemeldet = StapelFehlerGemeldet();
  EXPECT_EQ(StapelLesenPnrMitWerte(pan, pen, a, e), kStapelKeineZeilen);
  EXPECT_EQ(pan + pen, "altalt");
  EXPECT_EQ(Stapel().StapelPosition, 2);
  EXPECT_EQ(Stapel().StapelZeilenzaehler, 2);
  EXPECT_EQ(StapelFehlerGemeldet(), gemeldet + 1);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text.rfind(
                "Fehler aufgetreten im Stapel\r/jobs/le.sta\rZeile: 2\rUnbekannter Satz \"NR\"", 0),
            0u)
      << MeldungsProtokoll()[0].text;
}

// Written while OptRissabfrage is off: no RISS and BERNR lines, and the
// replay leaves Rissbezeichnung, Berechnungsnummer and the option as they are.
TEST_F(Pruefung, OhneRissabfrageKeineRissZeilen) {
  StapelKopfwerteSetzen("R1", "5", false, "");
  Aufzeichnen();
  StapelSchreibenPanPen("VR 08.40 Polarelemente", "job.kor", "1", "2", 100.0, 12.5);
  EXPECT_EQ(Zeilen(datei),
            (std::vector<std::string>{"M  VR 08.40 Polarelemente", kDatum, "C  Datei: job.kor",
                                      "PAN        1      100.0000", "PEN        2       12.5000"}));
  StapelKopfwerteSetzen("alt", "9", false, "");
  ASSERT_EQ(StapelDateiLaden(datei.string()), 0);
  stapeltest::ModulUebergeben();
  std::string pan, pen;
  double a = 0, e = 0;
  ASSERT_EQ(StapelLesenPnrMitWerte(pan, pen, a, e), 0);
  EXPECT_EQ(BibTextAusWert(StapelRissbezeichnung()), "alt");
  EXPECT_EQ(BibTextAusWert(StapelBerechnungsnummer()), "9");
  EXPECT_FALSE(StapelOptRissabfrage());
}

// A refused area module hands back the count 0, whatever the caller held
// and however many boundary records came before the fault.
TEST_F(Pruefung, AbgewiesenesFlaechenmodulGibtAnzahlNull) {
  const std::vector<std::vector<std::string>> faelle = {
      {"NAME", "F", "BEMERKUNG", "", "PN 1 5", "PN 2 5", "NR 3", "PN 1", "E Ende"},
      {"NAME", "F", "BEMERKUNG", "", "PN 1 5", "PN 2 5"},
      {"PN 1 5", "E Ende"},
      {"NAME", "F", "BEMERKUNG", "", "PN 1 ***.****", "E Ende"},
  };
  for (const auto& zeilen : faelle) {
    SCOPED_TRACE(zeilen[zeilen.size() - 2]);
    MeldungsProtokoll().clear();
    ZeilenLaden(zeilen);
    std::string name;
    std::vector<std::string> pnr;
    std::vector<double> rad, seite;
    std::vector<int> art;
    long n = 99;
    EXPECT_EQ(StapelFlaecheLesen(name, pnr, rad, art, seite, n), kStapelKeineZeilen);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(MeldungsProtokoll().size(), 1u);
  }
}

}  // namespace
