// The DXF file of the graphics lines and arcs: the file written, byte for
// byte; reading it back; files of other programs; hostile files.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "Beschaedigung.h"
#include "GrafikTestHilfe.h"
#include "TestSupport.h"
#include "graphics/DxfModul.h"
#include "store/UtilitiesmodulKor.h"

using namespace grafiktest;

namespace {

const std::filesystem::path kDaten = "data";

class Dxf : public GrafikTest {
 protected:
  void SetUp() override {
    GrafikTest::SetUp();
    ordner_ = testsupport::FrischerOrdner("dxf");
  }
  std::string Pfad(const std::string& name) const { return (ordner_ / name).string(); }
  static std::string Fixture(const std::string& name) {
    return testsupport::DateiBytes(kDaten / name);
  }
  // Reads a file given as bytes.
  int LesenAus(const std::string& bytes) {
    testsupport::DateiBytesSchreiben(Pfad("ein.dxf"), bytes);
    return DxfLesen(Pfad("ein.dxf"));
  }
  std::filesystem::path ordner_;
};

TEST_F(Dxf, LeereListenGebenDieFestenAbschnitte) {
  ASSERT_TRUE(DxfSchreiben(Pfad("leer.dxf")));
  EXPECT_EQ(testsupport::DateiBytes(Pfad("leer.dxf")), Fixture("leer.dxf"));
}

TEST_F(Dxf, EineLinieZehnZeilen) {
  GrafikLinieAnlegen(100, 200.5, 150.25, 250, 255, 1);
  ASSERT_TRUE(DxfSchreiben(Pfad("linie.dxf")));
  const std::string datei = testsupport::DateiBytes(Pfad("linie.dxf"));
  EXPECT_EQ(datei, Fixture("eine_linie.dxf"));
  EXPECT_NE(datei.find("  0\r\nLINE\r\n 10\r\n     100.000000\r\n 20\r\n     200.500000\r\n"
                       " 11\r\n     150.250000\r\n 21\r\n     250.000000\r\n"),
            std::string::npos);
}

// Values too wide for 8 places widen their field instead of turning into
// "*"; lines come before arcs; marks are not written.
TEST_F(Dxf, BreiteWerteUndReihenfolge) {
  GrafikBogenAnlegen(-123.4, 12345678.125, 0.0005, 270, 90, 0, 0);
  GrafikLinieAnlegen(100, 200.5, 150.25, 250, 0, 0);
  GrafikMarkeAnlegen("1", 5.0, 5.0, "", 1, 0);
  GrafikLinieAnlegen(123456789, -12345678.5, 0, -0.5, 0, 0);
  // A line that holds no number is left out.
  GrafikLinieAnlegen(NAN, 0, 1, 1, 0, 0);
  ASSERT_TRUE(DxfSchreiben(Pfad("weit.dxf")));
  const std::string datei = testsupport::DateiBytes(Pfad("weit.dxf"));
  EXPECT_EQ(datei, Fixture("linie_bogen_weit.dxf"));
  EXPECT_EQ(datei.find('*'), std::string::npos);
}

TEST_F(Dxf, GeschriebenUndGelesenKommtJedesElementNochEinmal) {
  GrafikLinieAnlegen(100, 200.5, 150.25, 250, 255, 1);
  GrafikLinieAnlegen(-5.125, 7, 8, -9.000001, 16711680, 2);
  GrafikBogenAnlegen(4523.25, 5678.5, 12.75, 30, 120, 255, 0);
  GrafikBogenAnlegen(0, 0, 3, 0, 360, 255, 0);
  ASSERT_TRUE(DxfSchreiben(Pfad("rund.dxf")));
  EXPECT_EQ(DxfLesen(Pfad("rund.dxf")), 4);
  const auto& linien = Grafik().GrafikLinienliste;
  const auto& boegen = Grafik().GrafikBogenliste;
  ASSERT_EQ(linien.size(), 4u);
  ASSERT_EQ(boegen.size(), 4u);
  for (int i = 0; i < 2; ++i) {
    GrafikLinie erwartet = linien[i];
    erwartet.Handle = linien[i + 2].Handle;
    erwartet.Farbe = 0;
    erwartet.Art = 0;
    EXPECT_EQ(linien[i + 2], erwartet);
    GrafikBogen b = boegen[i];
    b.Handle = boegen[i + 2].Handle;
    b.Farbe = 0;
    b.Art = 0;
    EXPECT_EQ(boegen[i + 2], b);
  }
  EXPECT_TRUE(MeldungsProtokoll().empty());
  // Read again: once more (the lists are not cleared).
  EXPECT_EQ(DxfLesen(Pfad("rund.dxf")), 4);
  EXPECT_EQ(GrafikLinienAnzahl(), 6);
}

TEST_F(Dxf, GelesenesWirdGezeichnet) {
  Aufzeichnung f;
  Oeffnen(f);
  EXPECT_EQ(LesenAus(Fixture("eine_linie.dxf")), 1);
  ASSERT_EQ(f.zuege.size(), 1u);
  EXPECT_EQ(f.zuege[0].art, Zug::Art::Linie);
  EXPECT_DOUBLE_EQ(f.zuege[0].x1, 1000);
  EXPECT_EQ(f.zuege[0].farbe, 0);
}

// A drawing of another program (R2000 groups, subclass markers, handles,
// layers, a LINE inside a block, LWPOLYLINE and CIRCLE entities, an arc
// seen from below): the LINE and the two ARCs of the entities section.
TEST_F(Dxf, ZeichnungEinesAnderenProgramms) {
  EXPECT_EQ(DxfLesen((kDaten / "r2000.dxf").string()), 3);
  EXPECT_TRUE(MeldungsProtokoll().empty());
  const auto& linien = Grafik().GrafikLinienliste;
  const auto& boegen = Grafik().GrafikBogenliste;
  ASSERT_EQ(linien.size(), 1u);
  EXPECT_EQ(linien[0], (GrafikLinie{1, 100, 200, 150.5, 250.25, 0, 0}));
  ASSERT_EQ(boegen.size(), 2u);
  EXPECT_EQ(boegen[0], (GrafikBogen{0, 4523.25, 5678.5, 12.75, 30, 120, 0, 0}));
  // Extrusion (0, 0, -1): the centre mirrored in x, 0..90 becomes 90..180.
  EXPECT_EQ(boegen[1], (GrafikBogen{2, -10, 5, 2, 90, 180, 0, 0}));
}

// Groups are read in pairs and compared as whole numbers; other entities and
// groups are passed over, as are entities outside the ENTITIES section and
// after EOF. A file damaged in its structure is refused whole, naming the
// line: nothing of it is drawn (a line registered before stays alone).
TEST_F(Dxf, PaarweiseOderVerweigertMitZeile) {
  const std::string kopf = "0\nSECTION\n2\nENTITIES\n";  // lines 1-4
  const std::string fuss = "0\nENDSEC\n0\nEOF\n";
  const std::string linie = "0\nLINE\n10\n1\n20\n2\n11\n3\n21\n4\n";
  struct Fall {
    const char* name;
    std::string inhalt;
    std::vector<GrafikLinie> linien;  // read, after the line registered before
    std::size_t zeile;                // refused: the line named (0: none); or read: 0
    std::string grund;                // refused: the reason; empty: read
  };
  const Fall faelle[] = {
      // Read.
      {"Code 100 und 210",
       kopf + "0\nLINE\n100\nAcDbLine\n210\n9\n10\n1\n20\n2\n11\n3\n21\n4\n" + fuss,
       {{1, 1, 2, 3, 4, 0, 0}},
       0,
       ""},
      {"Wert wie ein Code",
       kopf + "0\nLINE\n8\n10\n10\n1\n20\n2\n11\n3\n21\n4\n" + fuss,
       {{1, 1, 2, 3, 4, 0, 0}},
       0,
       ""},
      {"POLYLINE",
       kopf + "0\nPOLYLINE\n10\n1\n20\n2\n11\n3\n21\n4\n0\nLINEX\n10\n1\n20\n2\n11\n3\n21\n4\n" +
           fuss,
       {},
       0,
       ""},
      {"vor ENTITIES", "0\nSECTION\n2\nBLOCKS\n" + linie + fuss, {}, 0, ""},
      {"nach ENDSEC", kopf + "0\nENDSEC\n" + linie + "0\nEOF\n", {}, 0, ""},
      {"Blanks um Codes und Werte",
       kopf + "  0\nLINE  \n 10\n  1.5 \n\t20\n2\n 11 \n3\n 21\n4\n" + fuss,
       {{1, 1.5, 2, 3, 4, 0, 0}},
       0,
       ""},
      {"nach EOF nichts", kopf + fuss + linie + "xx\n", {}, 0, ""},
      {"Strg+Z nach EOF", kopf + linie + fuss + "\x1a\x1a\r\n", {{1, 1, 2, 3, 4, 0, 0}}, 0, ""},
      // Refused.
      {"ohne 20",
       kopf + "0\nLINE\n10\n1\n11\n3\n21\n4\n0\nLINE\n10\n5\n20\n6\n11\n7\n21\n8\n" + fuss,
       {},
       6,
       "Dem Element LINE fehlt die Gruppe 20."},
      {"ineinandergeraten",
       kopf + linie + "10\n5\n20\n6\n11\n7\n21\n8\n" + fuss,
       {},
       15,
       "Die Gruppe 10 steht zweimal im Element LINE der Zeile 6: Elemente sind "
       "ineinandergeraten."},
      {"am Ende abgebrochen",
       kopf + "0\nLINE\n10\n1\n20\n2\n11\n3\n",
       {},
       12,
       "Die Datei endet ohne die Gruppe EOF: sie ist abgeschnitten."},
      {"ohne EOF",
       kopf + linie + "0\nENDSEC\n",
       {},
       16,
       "Die Datei endet ohne die Gruppe EOF: sie ist abgeschnitten."},
      {"Wert fehlt am Ende",
       kopf + "0\nLINE\n10\n1\n20\n2\n11\n3\n21\n",
       {},
       13,
       "Dem Gruppencode 21 folgt kein Wert: die Datei ist abgeschnitten."},
      {"Text statt Zahl",
       kopf + "0\nLINE\n10\nabc\n20\n2\n11\n3\n21\n4\n" + linie + fuss,
       {},
       8,
       "\"abc\" ist keine Zahl (Gruppe 10 des Elements LINE)."},
      {"NaN",
       kopf + "0\nLINE\n10\nnan\n20\n2\n11\n3\n21\n4\n" + fuss,
       {},
       8,
       "\"nan\" ist keine Zahl (Gruppe 10 des Elements LINE)."},
      {"riesig",
       kopf + "0\nARC\n10\n1\n20\n2\n40\n1e13\n50\n0\n51\n90\n" + fuss,
       {},
       12,
       "\"1e13\" liegt außerhalb der Zahlen, die die Grafik aufnimmt (Betrag unter 10^12; Gruppe "
       "40 des Elements ARC)."},
      {"Extrusion keine Zahl",
       kopf + "0\nARC\n10\n1\n20\n2\n40\n3\n50\n0\n51\n90\n230\n-1x\n" + fuss,
       {},
       18,
       "\"-1x\" ist keine Zahl (Gruppe 230 des Elements ARC)."},
      {"Gruppencode kaputt",
       kopf + linie + "xx\nLINE\n10\n1\n" + fuss,
       {},
       15,
       "\"xx\" steht an der Stelle eines Gruppencodes und ist keine ganze Zahl: eine Zeile fehlt, "
       "ist zu viel oder ist umbrochen."},
      {"ENDSEC fehlt",
       kopf + linie + "0\nEOF\n",
       {},
       16,
       "Die Datei endet (EOF), bevor ihr letzter Abschnitt mit ENDSEC endet."},
      {"zweites SECTION",
       "0\nSECTION\n2\nHEADER\n0\nSECTION\n2\nENTITIES\n" + linie + fuss,
       {},
       6,
       "Ein Abschnitt beginnt, bevor der vorige mit ENDSEC endet."},
      {"ENDSEC ohne Abschnitt",
       "0\nENDSEC\n0\nEOF\n",
       {},
       2,
       "ENDSEC beendet keinen Abschnitt (es fehlt sein SECTION)."},
      {"Abschnittsname beschädigt", "0\nSECTION\n2\nENTITIXS\n" + linie + fuss, {}, 4,
       "\"ENTITIXS\" ist keiner der Abschnitte einer DXF-Datei (HEADER, CLASSES, TABLES, BLOCKS, "
       "ENTITIES, OBJECTS, THUMBNAILIMAGE, ACDSDATA)."},
      {"Abschnitt ohne Namen",
       "0\nSECTION\n0\nENDSEC\n0\nEOF\n",
       {},
       3,
       "Dem Abschnitt der Zeile 2 (SECTION) fehlt sein Name (Gruppe 2)."},
      {"Gruppe vor dem ersten Element",
       kopf + "10\n1\n20\n2\n11\n3\n21\n4\n" + linie + fuss,
       {},
       5,
       "Die Gruppe 10 steht vor dem ersten Element des Abschnitts ENTITIES."},
      {"Strg+Z vor einer Zeile",
       "0\nSECTION\n2\n\x1a"
       "ENTITIES\n" +
           linie + fuss,
       {},
       4,
       UtilDatenendeGrund()},
      {"leer", "", {}, 0, "Die Datei ist leer."},
  };
  const GrafikLinie vorher{0, 9, 9, 8, 8, 0, 0};
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    GrafikZuruecksetzen();
    GrafikLinieAnlegen(9, 9, 8, 8, 0, 0);
    MeldungsProtokoll().clear();
    const int n = LesenAus(c.inhalt);
    std::vector<GrafikLinie> erwartet{vorher};
    erwartet.insert(erwartet.end(), c.linien.begin(), c.linien.end());
    EXPECT_EQ(Grafik().GrafikLinienliste, erwartet);
    EXPECT_TRUE(Grafik().GrafikBogenliste.empty());
    if (c.grund.empty()) {
      EXPECT_EQ(n, static_cast<int>(c.linien.size()));
      EXPECT_TRUE(MeldungsProtokoll().empty());
      continue;
    }
    EXPECT_EQ(n, -1);
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    const std::string ort = c.zeile > 0
                                ? "Fehler in Zeile " + std::to_string(c.zeile) + " der DXF-Datei\r"
                                : std::string("Fehler in der DXF-Datei\r");
    EXPECT_EQ(MeldungsProtokoll()[0].text,
              ort + Pfad("ein.dxf") + "\r" + c.grund + "\rDie Datei wurde nicht gelesen.");
  }
}

// A file that is no text (a NUL byte anywhere, a binary DXF) is refused
// before anything is read.
TEST_F(Dxf, KeineTextdateiWirdVerweigert) {
  GrafikLinieAnlegen(100, 200.5, 150.25, 250, 0, 0);
  ASSERT_TRUE(DxfSchreiben(Pfad("ganz.dxf")));
  const std::string ganz = testsupport::DateiBytes(Pfad("ganz.dxf"));
  for (const std::string& inhalt :
       {std::string(1, '\0') + ganz, ganz.substr(0, 40) + std::string(1, '\0') + ganz.substr(40),
        std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0", 24)}) {
    GrafikZuruecksetzen();
    MeldungsProtokoll().clear();
    EXPECT_EQ(LesenAus(inhalt), -1);
    EXPECT_EQ(GrafikLinienAnzahl() + GrafikBogenAnzahl(), 0);
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_EQ(MeldungsProtokoll()[0].text,
              "DXF-Datei\r" + Pfad("ein.dxf") + "\rist keine Textdatei und wurde nicht gelesen !");
  }
}

// A group value is a number as a whole, in the DXF number form ("." as
// decimal point, an exponent allowed as CAD programs write it): a value
// damaged by one character ("12O5", "1.2.3", "1,5") is never read as the
// number it begins with; the file is refused naming the value's line.
TEST_F(Dxf, WertNurAlsGanzeZahlMitZeile) {
  const std::string kopf = "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n20\n";
  const std::string fuss = "\n11\n3\n21\n4\n0\nENDSEC\n0\nEOF\n";
  for (const char* wert : {"12O5", "1.2.3", "-4.500.000", "1,5", "2x", "+-5", "- 5", "+"}) {
    SCOPED_TRACE(wert);
    GrafikZuruecksetzen();
    MeldungsProtokoll().clear();
    EXPECT_EQ(LesenAus(kopf + wert + fuss), -1);
    EXPECT_TRUE(Grafik().GrafikLinienliste.empty());
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_EQ(MeldungsProtokoll()[0].text,
              "Fehler in Zeile 10 der DXF-Datei\r" + Pfad("ein.dxf") + "\r\"" + wert +
                  "\" ist keine Zahl (Gruppe 20 des Elements LINE).\rDie Datei wurde nicht "
                  "gelesen.");
  }
  // The exponent form of DXF reads as the number it writes.
  GrafikZuruecksetzen();
  MeldungsProtokoll().clear();
  EXPECT_EQ(LesenAus(kopf + "2.5E+01\n11\n3e0\n21\n-4.0E-1\n0\nENDSEC\n0\nEOF\n"), 1);
  EXPECT_TRUE(MeldungsProtokoll().empty());
  EXPECT_EQ(Grafik().GrafikLinienliste, (std::vector<GrafikLinie>{{0, 1, 25, 3, -0.4, 0, 0}}));
}

// A drawing as the program writes it (lines and arcs at Gauss-Krüger
// values), damaged as a transfer, an editor or a mail program damages it:
// broken off after each byte, each line end taken out, each line broken in
// two at each place, a NUL or a Ctrl-Z put into each line, each group (code
// and value) taken out, each digit replaced by "X" or "O", each digit inside
// a number (neither its first nor its last) replaced by a blank or a "-",
// each blank replaced by "X". Each copy is read into a graphics holding one
// line: the whole drawing after it, or refused with one message and the line
// alone; never another element, never an element left out. (A blank or a
// "-" in place of the first digit of a value, or a blank in place of its
// last, makes another number of the free DXF number form, as a digit
// replaced by another digit does: no reader can tell them.) The whole file,
// also without its last line end, reads whole.
TEST_F(Dxf, BeschaedigteZeichnungGanzOderVerweigert) {
  GrafikLinieAnlegen(4512345.678, 5612340.75, 4512400.125, 5612300.5, 0, 0);
  GrafikLinieAnlegen(-12.5, 0.001, 100, 200.5, 0, 0);
  GrafikBogenAnlegen(4512350.25, 5612320.875, 12.75, 30, 120.5, 0, 0);
  GrafikBogenAnlegen(4512360, 5612330, 3.125, 0, 360, 0, 0);
  const std::vector<GrafikLinie> linien = Grafik().GrafikLinienliste;
  const std::vector<GrafikBogen> boegen = Grafik().GrafikBogenliste;
  ASSERT_TRUE(DxfSchreiben(Pfad("ganz.dxf")));
  const std::string bytes = testsupport::DateiBytes(Pfad("ganz.dxf"));
  const std::vector<std::string> zeilen = testsupport::ZeilenMitEnde(bytes);
  ASSERT_EQ(zeilen.size() % 2, 0u);

  struct Kopie {
    testsupport::Beschaedigung b;
    bool ganz;  // must read whole
  };
  std::vector<Kopie> kopien;
  kopien.push_back({{"unbeschädigt", bytes}, true});
  for (auto& k : testsupport::OhneLetztesZeilenende(bytes)) kopien.push_back({k, true});
  auto dazu = [&kopien](std::vector<testsupport::Beschaedigung> v) {
    for (auto& k : v) kopien.push_back({std::move(k), false});
  };
  dazu(testsupport::Abgebrochen(bytes));
  dazu(testsupport::OhneZeilenende(bytes));
  dazu(testsupport::ZeileGeteilt(bytes));
  dazu(testsupport::Eingefuegt(bytes, std::string(1, '\0'), "NUL"));
  dazu(testsupport::Eingefuegt(bytes, "\x1a", "Strg+Z"));
  // Each group taken out.
  for (std::size_t i = 0; i + 1 < zeilen.size(); i += 2) {
    std::string ohne;
    for (std::size_t k = 0; k < zeilen.size(); ++k)
      if (k != i && k != i + 1) ohne += zeilen[k];
    kopien.push_back({{"Gruppe ab Zeile " + std::to_string(i + 1) + " fehlt", ohne}, false});
  }
  const testsupport::Zahlfelder alle = [](std::size_t, const std::string& text) {
    return std::vector<std::pair<std::size_t, std::size_t>>{{1, text.size()}};
  };
  // The digits of a line's number but its first and its last.
  const testsupport::Zahlfelder innen = [](std::size_t, const std::string& text) {
    const std::size_t erste = text.find_first_of("0123456789");
    const std::size_t letzte = text.find_last_of("0123456789");
    if (erste == std::string::npos || letzte <= erste + 1)
      return std::vector<std::pair<std::size_t, std::size_t>>{};
    return std::vector<std::pair<std::size_t, std::size_t>>{{erste + 2, letzte}};
  };
  dazu(testsupport::ZifferErsetzt(bytes, "X", "X", alle));
  dazu(testsupport::ZifferErsetzt(bytes, "O", "O", alle));
  dazu(testsupport::ZifferErsetzt(bytes, " ", "Leerzeichen", innen));
  dazu(testsupport::ZifferErsetzt(bytes, "-", "-", innen));
  for (std::size_t z = 0; z < zeilen.size(); ++z)
    for (std::size_t k = 0; k < zeilen[z].size(); ++k) {
      if (zeilen[z][k] != ' ') continue;
      std::vector<std::string> v = zeilen;
      v[z][k] = 'X';
      std::string kopie;
      for (const std::string& t : v) kopie += t;
      kopien.push_back({{"X statt des Leerzeichens in Zeile " + std::to_string(z + 1) +
                             ", Spalte " + std::to_string(k + 1),
                         kopie},
                        false});
    }

  // The copies go to a folder in memory where the system has one (/dev/shm):
  // thousands of files written over on disk take seconds.
  std::filesystem::path speicher = "/dev/shm";
  std::error_code ec;
  if (std::filesystem::is_directory(speicher, ec) && ::access(speicher.c_str(), W_OK) == 0) {
    speicher /= "quorvane-dxf-" + std::to_string(::getpid());
    std::filesystem::create_directories(speicher, ec);
  }
  if (ec || speicher == "/dev/shm" || !std::filesystem::is_directory(speicher, ec))
    speicher = ordner_;
  const std::string datei = (speicher / "kopie.dxf").string();
  const GrafikLinie marke{0, 1, 2, 3, 4, 0, 0};
  int fehler = 0;
  for (const Kopie& k : kopien) {
    GrafikZuruecksetzen();
    GrafikLinieAnlegen(1, 2, 3, 4, 0, 0);
    MeldungsProtokoll().clear();
    testsupport::DateiBytesSchreiben(datei, k.b.bytes);
    const int n = DxfLesen(datei);
    std::string grund;
    if (n == -1) {
      if (k.ganz) grund = "die ganze Datei verweigert";
      if (Grafik().GrafikLinienliste != std::vector<GrafikLinie>{marke} ||
          !Grafik().GrafikBogenliste.empty())
        grund = "verweigert, aber gezeichnet";
      if (MeldungsProtokoll().size() != 1u) grund += " verweigert ohne eine Meldung";
    } else {
      std::vector<GrafikLinie> l = Grafik().GrafikLinienliste;
      std::vector<GrafikBogen> b = Grafik().GrafikBogenliste;
      bool gleich =
          n == 4 && l.size() == 3 && b.size() == 2 && l[0] == marke && MeldungsProtokoll().empty();
      for (std::size_t i = 0; gleich && i < 2; ++i) {
        l[i + 1].Handle = linien[i].Handle;
        b[i].Handle = boegen[i].Handle;
        gleich = l[i + 1] == linien[i] && b[i] == boegen[i];
      }
      if (!gleich) grund = "eine andere Zeichnung gelesen (" + std::to_string(n) + " Elemente)";
    }
    if (!grund.empty() && ++fehler <= 20) ADD_FAILURE() << k.b.name << ": " << grund;
  }
  if (speicher != ordner_) std::filesystem::remove_all(speicher, ec);
  EXPECT_EQ(fehler, 0) << "von " << kopien.size() << " Kopien";
}

TEST_F(Dxf, JedesZeilenendeGiltGleich) {
  const std::vector<std::string> zeilen = {"0",  "SECTION", "2", "ENTITIES", "0",  "ARC", "10",
                                           "1",  "20",      "2", "40",       "-3", "50",  "10",
                                           "51", "20",      "0", "ENDSEC",   "0",  "EOF"};
  for (const auto& e : testsupport::kZeilenenden) {
    SCOPED_TRACE(e.name);
    GrafikZuruecksetzen();
    EXPECT_EQ(LesenAus(testsupport::ZeilenVerbinden(zeilen, e.ende)), 1);
    ASSERT_EQ(GrafikBogenAnzahl(), 1);
    EXPECT_EQ(Grafik().GrafikBogenliste[0], (GrafikBogen{0, 1, 2, 3, 10, 20, 0, 0}));
  }
}

TEST_F(Dxf, DateiFehltGibtEineMeldung) {
  EXPECT_EQ(DxfLesen(Pfad("gibt-es-nicht.dxf")), -1);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text.rfind("Die DXF-Datei kann nicht gelesen werden:\r", 0), 0u);
  // Writing into a folder that does not exist: a message, false.
  EXPECT_FALSE(DxfSchreiben(Pfad("fehlt/x.dxf")));
  EXPECT_EQ(MeldungsProtokoll().size(), 2u);
}

TEST_F(Dxf, VolleListeBrichtMitEinerMeldungAb) {
  for (int i = 0; i < kGrafikListeMax - 2; ++i) GrafikLinieAnlegen(0, 0, 1, 1, 0, 0);
  std::string inhalt = "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < 5; ++i) inhalt += "0\nLINE\n10\n1\n20\n2\n11\n3\n21\n4\n";
  inhalt += "0\nENDSEC\n0\nEOF\n";
  EXPECT_EQ(LesenAus(inhalt), 2);
  EXPECT_EQ(GrafikLinienAnzahl(), kGrafikListeMax);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("keine weiteren Linien oder Bögen"),
            std::string::npos);
  // A window that registers later still hears of the full list once.
  EXPECT_EQ(GrafikLinieAnlegen(0, 0, 1, 1, 0, 0).Handle, -1);
  EXPECT_EQ(MeldungsProtokoll().size(), 2u);
}

TEST_F(Dxf, FeindlicheDateien) {
  std::mt19937 zufall(120);
  std::string binaer(256 * 1024, '\0');
  for (char& c : binaer) c = static_cast<char>(zufall());
  const std::string kopf = "0\nSECTION\n2\nENTITIES\n";
  const std::string inhalte[] = {
      binaer,
      "AutoCAD Binary DXF\r\n\x1a" + binaer,
      std::string(2 << 20, '0'),
      kopf + "0\nLINE\n10\n" + std::string(1 << 20, '7') + "\n20\n2\n11\n3\n21\n4\n",
      kopf + std::string(100000, '\n'),
      kopf + "0\nARC\n10\n1\n20\n2\n40\n3\n50\ninf\n51\n-inf\n",
      kopf + "0\nLINE\n10\n1\n20\n2\n11\n3\n21\n4\n0\nLINE\n10\n1\n20\n2\n11\n3\n21",
      kopf + "99999999999999999999\nLINE\n",
      kopf + "-0\nLINE\n+10\n1\n20\n2\n11\n3\n21\n4\n",
  };
  for (const std::string& inhalt : inhalte) {
    GrafikZuruecksetzen();
    MeldungsProtokoll().clear();
    const int n = LesenAus(inhalt);
    EXPECT_GE(n, -1);
    EXPECT_EQ(std::max(n, 0), GrafikLinienAnzahl() + GrafikBogenAnzahl());
    EXPECT_LE(MeldungsProtokoll().size(), 1u);
    for (const auto& l : Grafik().GrafikLinienliste)
      for (double v : {l.X1, l.Y1, l.X2, l.Y2}) EXPECT_TRUE(std::isfinite(v));
  }
}

// A real reader of DXF files (ezdxf, when installed) takes our file: after
// its recovery and audit the LINE and ARC values are ours.
TEST_F(Dxf, EzdxfLiestUnsereDatei) {
  const char* python = "/usr/bin/python3";
  if (!std::filesystem::exists(python) ||
      std::system((std::string(python) + " -c 'import ezdxf' 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "python3-ezdxf ist nicht installiert";
  GrafikLinieAnlegen(100, 200.5, 150.25, 250, 0, 0);
  GrafikLinieAnlegen(4523456.125, 5678901.5, 4523460.25, 5678890.75, 0, 0);
  GrafikBogenAnlegen(-12.5, 33.25, 7.125, 30, 300, 0, 0);
  GrafikBogenAnlegen(1, 2, 3, 0, 360, 0, 0);
  ASSERT_TRUE(DxfSchreiben(Pfad("ezdxf.dxf")));
  const std::string skript = Pfad("lesen.py");
  std::ofstream(skript) << "import sys, ezdxf\n"
                           "from ezdxf import recover\n"
                           "doc, auditor = recover.readfile(sys.argv[1])\n"
                           "auditor = doc.audit()\n"
                           "print('FEHLER', len(auditor.errors))\n"
                           "for e in doc.modelspace():\n"
                           "    t = e.dxftype()\n"
                           "    if t == 'LINE':\n"
                           "        s, z = e.dxf.start, e.dxf.end\n"
                           "        print('LINE %.9f %.9f %.9f %.9f' % (s.x, s.y, z.x, z.y))\n"
                           "    elif t == 'ARC':\n"
                           "        c = e.dxf.center\n"
                           "        print('ARC %.9f %.9f %.9f %.9f %.9f' % (c.x, c.y, e.dxf.radius,"
                           " e.dxf.start_angle, e.dxf.end_angle))\n"
                           "    else:\n"
                           "        print(t)\n";
  const std::string ausgabe = Pfad("ezdxf.txt");
  // The paths in quotes: the test folder lies below TMPDIR, which may hold a blank.
  ASSERT_EQ(std::system((std::string(python) + " '" + skript + "' '" + Pfad("ezdxf.dxf") + "' > '" +
                         ausgabe + "' 2>&1")
                            .c_str()),
            0)
      << testsupport::DateiBytes(ausgabe);
  std::istringstream in(testsupport::DateiBytes(ausgabe));
  std::string wort;
  int fehler = -1;
  in >> wort >> fehler;
  EXPECT_EQ(wort, "FEHLER");
  EXPECT_EQ(fehler, 0);
  std::vector<std::vector<double>> linien, boegen;
  while (in >> wort) {
    if (wort == "LINE") {
      std::vector<double> v(4);
      for (double& x : v) in >> x;
      linien.push_back(v);
    } else if (wort == "ARC") {
      std::vector<double> v(5);
      for (double& x : v) in >> x;
      boegen.push_back(v);
    } else {
      ADD_FAILURE() << "unerwartetes Element " << wort;
    }
  }
  const std::vector<std::vector<double>> erwarteteLinien = {
      {100, 200.5, 150.25, 250}, {4523456.125, 5678901.5, 4523460.25, 5678890.75}};
  const std::vector<std::vector<double>> erwarteteBoegen = {{-12.5, 33.25, 7.125, 30, 300},
                                                            {1, 2, 3, 0, 360}};
  ASSERT_EQ(linien.size(), erwarteteLinien.size());
  ASSERT_EQ(boegen.size(), erwarteteBoegen.size());
  for (std::size_t i = 0; i < linien.size(); ++i)
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(linien[i][k], erwarteteLinien[i][k], 1e-6);
  for (std::size_t i = 0; i < boegen.size(); ++i)
    for (std::size_t k = 0; k < 5; ++k) EXPECT_NEAR(boegen[i][k], erwarteteBoegen[i][k], 1e-6);
}

}  // namespace
