// The DXF file of the graphics lines and arcs: the file written, byte for
// byte; reading it back; files of other programs; hostile files.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "GrafikTestHilfe.h"
#include "TestSupport.h"
#include "graphics/DxfModul.h"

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

// Groups are read in pairs and compared as whole numbers; an entity that
// lacks a group is dropped without taking anything of the next one.
TEST_F(Dxf, PaarweiseUndUnvollstaendigesVerworfen) {
  const std::string kopf = "0\nSECTION\n2\nENTITIES\n";
  struct Fall {
    const char* name;
    std::string inhalt;
    int gelesen;
    std::vector<GrafikLinie> linien;
    bool meldung;
  } faelle[] = {
      {"ohne 20",
       kopf + "0\nLINE\n10\n1\n11\n3\n21\n4\n0\nLINE\n10\n5\n20\n6\n11\n7\n21\n8\n0\nENDSEC\n",
       1,
       {{0, 5, 6, 7, 8, 0, 0}},
       true},
      {"Code 100 und 210",
       kopf + "0\nLINE\n100\nAcDbLine\n210\n9\n10\n1\n20\n2\n11\n3\n21\n4\n",
       1,
       {{0, 1, 2, 3, 4, 0, 0}},
       false},
      {"Wert wie ein Code",
       kopf + "0\nLINE\n8\n10\n10\n1\n20\n2\n11\n3\n21\n4\n",
       1,
       {{0, 1, 2, 3, 4, 0, 0}},
       false},
      {"POLYLINE",
       kopf + "0\nPOLYLINE\n10\n1\n20\n2\n11\n3\n21\n4\n0\nLINEX\n10\n1\n20\n2\n11\n3\n21\n4\n",
       0,
       {},
       false},
      {"vor ENTITIES",
       "0\nSECTION\n2\nBLOCKS\n0\nLINE\n10\n1\n20\n2\n11\n3\n21\n4\n0\nENDSEC\n",
       0,
       {},
       false},
      {"nach ENDSEC", kopf + "0\nENDSEC\n0\nLINE\n10\n1\n20\n2\n11\n3\n21\n4\n", 0, {}, false},
      {"am Ende abgebrochen", kopf + "0\nLINE\n10\n1\n20\n2\n11\n3\n", 0, {}, true},
      {"Wert fehlt am Ende", kopf + "0\nLINE\n10\n1\n20\n2\n11\n3\n21\n", 0, {}, true},
      {"Text statt Zahl",
       kopf + "0\nLINE\n10\nabc\n20\n2\n11\n3\n21\n4\n0\nLINE\n10\n1\n20\n2\n11\n3\n21\n4\n",
       1,
       {{0, 1, 2, 3, 4, 0, 0}},
       true},
      {"NaN und riesig",
       kopf + "0\nLINE\n10\nnan\n20\n2\n11\n3\n21\n4\n0\nLINE\n10\n1e400\n20\n2\n11\n3\n21\n4\n0\nL"
              "INE\n10\n1e13\n20\n2\n11\n3\n21\n4\n",
       0,
       {},
       true},
      {"Blanks um Codes und Werte",
       kopf + "  0\nLINE  \n 10\n  1.5 \n\t20\n2\n 11 \n3\n 21\n4\n",
       1,
       {{0, 1.5, 2, 3, 4, 0, 0}},
       false},
      {"EOF beendet", kopf + "0\nEOF\n0\nLINE\n10\n1\n20\n2\n11\n3\n21\n4\n", 0, {}, false},
      {"Gruppencode kaputt",
       kopf + "0\nLINE\n10\n1\n20\n2\n11\n3\n21\n4\nxx\nLINE\n10\n1\n",
       1,
       {{0, 1, 2, 3, 4, 0, 0}},
       true},
      {"leer", "", 0, {}, false},
  };
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    GrafikZuruecksetzen();
    MeldungsProtokoll().clear();
    EXPECT_EQ(LesenAus(c.inhalt), c.gelesen);
    EXPECT_EQ(Grafik().GrafikLinienliste, c.linien);
    EXPECT_EQ(MeldungsProtokoll().size(), c.meldung ? 1u : 0u);
  }
}

// A group value is a number as a whole, in the DXF number form ("." as
// decimal point, an exponent allowed as CAD programs write it): a value
// damaged by one character ("12O5", "1.2.3", "1,5") is never read as the
// number it begins with; its entity is dropped and the message names the
// line of the first such value.
TEST_F(Dxf, WertNurAlsGanzeZahlMitZeile) {
  const std::string kopf = "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n20\n";
  for (const char* wert : {"12O5", "1.2.3", "-4.500.000", "1,5", "2x"}) {
    SCOPED_TRACE(wert);
    GrafikZuruecksetzen();
    MeldungsProtokoll().clear();
    EXPECT_EQ(LesenAus(kopf + wert + "\n11\n3\n21\n4\n0\nENDSEC\n"), 0);
    EXPECT_TRUE(Grafik().GrafikLinienliste.empty());
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_NE(
        MeldungsProtokoll()[0].text.find("Zeile 10: \"" + std::string(wert) + "\" ist keine Zahl."),
        std::string::npos)
        << MeldungsProtokoll()[0].text;
  }
  // The exponent form of DXF reads as the number it writes.
  GrafikZuruecksetzen();
  MeldungsProtokoll().clear();
  EXPECT_EQ(LesenAus(kopf + "2.5E+01\n11\n3e0\n21\n-4.0E-1\n0\nENDSEC\n"), 1);
  EXPECT_TRUE(MeldungsProtokoll().empty());
  EXPECT_EQ(Grafik().GrafikLinienliste, (std::vector<GrafikLinie>{{0, 1, 25, 3, -0.4, 0, 0}}));
}

TEST_F(Dxf, JedesZeilenendeGiltGleich) {
  const std::vector<std::string> zeilen = {"0",  "SECTION", "2",  "ENTITIES", "0",  "ARC",
                                           "10", "1",       "20", "2",        "40", "-3",
                                           "50", "10",      "51", "20",       "0",  "ENDSEC"};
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
    EXPECT_GE(n, 0);
    EXPECT_EQ(n, GrafikLinienAnzahl() + GrafikBogenAnzahl());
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
