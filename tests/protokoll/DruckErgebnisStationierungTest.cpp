// Result blocks of forward intersection, resection and traverse: layouts, the grade of a
// grazing forward intersection, the resection grade (the most severe mark), the traverse
// misclosure marks, notes and the page kept for the closing lines.
#include <string>
#include <vector>

#include "ProtokollTestHilfe.h"
#include "protokoll/DruckErgebnis.h"
#include "store/Textdatei.h"

namespace {

class DruckErgebnisStationierungTest : public ProtokollTest {
 protected:
  void SetUp() override {
    ProtokollTest::SetUp();
    Opt().Warnstufe = 3;
  }
};

DruckPolygonzugDaten Zug() {
  DruckPolygonzugDaten z;
  z.zugnummer = 7;
  z.fa = {"10", 900, 2000};
  z.a = {"1", 1000, 2000};
  z.betaA = 123.4567;
  z.streckeA = 100.123;
  z.pnr = {"11", "12"};
  z.beta = {200.1234, 199.9};
  z.strecke = {99.877, 150.0};
  z.anzahl = 2;
  z.fe = {"20", 1450, 2000};
  z.e = {"2", 1350, 2000};
  z.betaE = 276.5432;
  z.s = 350.0;
  z.summeS = 350.0;
  z.fw = 0.003;
  z.fwZul = 0.01;
  z.fl = 0.040;
  z.flZul = 0.100;
  z.fq = -0.120;
  z.fqZul = 0.100;
  z.winkelVerteilt = false;
  return z;
}

void Vorwaerts(double tau) {
  DruckVorwaertsschnitt({"1", 1000, 2000}, {"2", 1000, 2500}, 12.3456, 50, {"3", 1200, 2000},
                        {"4", 1200, 2500}, 387.6544, 350, {"100", 1100, 2100}, tau);
}

void Rueckwaerts(double richtungA, double richtungM, double richtungB, double tau, double gefahr) {
  DruckRueckwaertsschnitt({"1", 1000, 2000}, richtungA, {"2", 1100, 2100}, richtungM,
                          {"3", 1200, 2000}, richtungB, {"100", 1100, 1900}, tau, gefahr);
}

// Forward intersection with Tau 19.9, a resection with an angle above 200 gon and a
// three-star distribution (the new point takes the six stars), a traverse with
// FL 0.040 of 0.100 and FQ -0.120 of 0.100, and two new traverse points.
TEST_F(DruckErgebnisStationierungTest, RecordsWieVorlage) {
  Vorwaerts(19.9);
  Rueckwaerts(0, 250, 300, 15, 30);
  EXPECT_EQ(DruckPolygonzug(Zug()), DruckStatus::Geschrieben);
  EXPECT_FALSE(Protokoll().DruckOhneUmbruch);
  DruckPolygonNeupunkt("11", 1100, 2000);
  DruckPolygonNeupunkt("12", 1200, 2000);
  EXPECT_EQ(Inhalt(), Vorlage("erg_stationierung.dru"));
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 8 + 7 + 13 + 2);
}

// The grade of the forward intersection from |Tau|, printed only with Warnstufe above 1.
TEST_F(DruckErgebnisStationierungTest, VorwaertsschnittGrad) {
  struct Fall {
    int warnstufe;
    double tau;
    std::string zeile, marke;  // the grazing line ("" none) and the label's suffix
  };
  const std::string drei = "      *** schleifender Schnitt ***";
  const std::string sechs = "      ****** schleifender Schnitt ******";
  const std::vector<Fall> faelle = {
      {3, 20, "", ""},           {3, 19.9, drei, "***"},     {3, 5, drei, "***"},
      {3, 4.9, sechs, "******"}, {3, -196, sechs, "******"}, {3, 180, "", ""},
      {3, 180.1, drei, "***"},   {3, -195, drei, "***"},     {1, 4.9, "", ""},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.tau);
    Leeren();
    Opt().Warnstufe = fall.warnstufe;
    Vorwaerts(fall.tau);
    auto z = Zeilen();
    ASSERT_EQ(z.size(), fall.zeile.empty() ? 7u : 8u);
    if (!fall.zeile.empty()) {
      EXPECT_EQ(z[6], fall.zeile);
    }
    EXPECT_EQ(z.back().substr(57), "     100     PN" + fall.marke);
    EXPECT_EQ(Protokoll().DruckZeilenzaehler, static_cast<int>(z.size()));
  }
}

// The resection marks whatever Warnstufe holds; the new point carries the most severe
// mark written, not the last one.
TEST_F(DruckErgebnisStationierungTest, RueckwaertsschnittGrad) {
  const std::string winkel = "      ****** Beobachtete Winkel > 200 gon ******";
  const std::string vert3 = "      *** ungünstige Verteilung der Anschlußpunkte ***";
  const std::string vert6 = "      ****** ungünstige Verteilung der Anschlußpunkte ******";
  const std::string kreis3 = "      *** Gefährlicher Kreis ***";
  const std::string kreis6 = "      ****** Gefährlicher Kreis ******";
  struct Fall {
    std::string name;
    double a, m, b, tau, gefahr;
    std::vector<std::string> marken;
    std::string pn;
  };
  const std::vector<Fall> faelle = {
      {"Winkel > 200", 0, 250, 300, 100, 30, {winkel}, " PN******"},
      {"Winkel > 200, dann drei Sterne", 0, 250, 300, 15, 30, {winkel, vert3}, " PN******"},
      {"zweiter Winkel > 200", 0, 50, 260, 100, 30, {winkel}, " PN******"},
      {"normiert: 390 -> 40", 390, 40, 90, 100, 30, {}, " PN"},
      {"sechs, dann drei", 0, 50, 100, 196, 19.99, {vert6, kreis3}, " PN******"},
      {"drei, dann sechs", 0, 50, 100, 15, 4.5, {vert3, kreis6}, " PN******"},
      {"nur drei", 0, 50, 100, 180.5, 30, {vert3}, " PN***"},
      {"Kreis 19.99", 0, 50, 100, 100, 19.99, {kreis3}, " PN***"},
      {"Kreis 20", 0, 50, 100, 20, 20, {}, " PN"},
  };
  for (int warnstufe : {3, 0}) {
    Opt().Warnstufe = warnstufe;
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(fall.name + ", Warnstufe " + std::to_string(warnstufe));
      Leeren();
      Rueckwaerts(fall.a, fall.m, fall.b, fall.tau, fall.gefahr);
      auto z = Zeilen();
      ASSERT_EQ(z.size(), 5u + fall.marken.size());
      for (std::size_t i = 0; i < fall.marken.size(); ++i) EXPECT_EQ(z[3 + i], fall.marken[i]);
      EXPECT_EQ(z[3 + fall.marken.size()].substr(57), "     100" + fall.pn);
      EXPECT_EQ(z.back().size(), 66u);
      EXPECT_EQ(Protokoll().DruckZeilenzaehler, static_cast<int>(z.size()));
    }
  }
}

// The directions to the three connection points are written in [0, 400) as the
// four places show them: a hair below 400 or below 0 is 0.0000, never "400.0000" or
// "-0.0000"; a little more below 0 counts on from 400.
TEST_F(DruckErgebnisStationierungTest, RueckwaertsschnittRichtungenImVollkreis) {
  struct Fall {
    double richtung;
    const char* text;  // the direction column, 12 characters
  };
  const std::vector<Fall> faelle = {{399.99996, "      0.0000"},
                                    {-0.00004, "      0.0000"},
                                    {-0.00006, "    399.9999"},
                                    {400.00004, "      0.0000"},
                                    {399.99994, "    399.9999"}};
  // Each direction in turn at A, M and B, the other two at 100 and 200.
  for (int platz = 0; platz < 3; ++platz) {
    for (const Fall& fall : faelle) {
      SCOPED_TRACE(std::to_string(platz) + ": " + std::to_string(fall.richtung));
      Leeren();
      double r[3] = {100, 200, 300};
      r[platz] = fall.richtung;
      Rueckwaerts(r[0], r[1], r[2], 100, 30);
      const auto z = Zeilen();
      ASSERT_GE(z.size(), 3u);
      const std::string punkte[3] = {"       1 PA", "       2 PM", "       3 PB"};
      const std::string koordinaten[3] = {"        1000.000     2000.000               ",
                                          "        1100.000     2100.000               ",
                                          "        1200.000     2000.000               "};
      for (int i = 0; i < 3; ++i) {
        const std::string richtung = i == platz ? fall.text
                                                : (i == 0   ? "    100.0000"
                                                   : i == 1 ? "    200.0000"
                                                            : "    300.0000");
        EXPECT_EQ(z[static_cast<std::size_t>(i)], koordinaten[i] + richtung + " " + punkte[i]);
      }
    }
  }
}

// Kind line, connection lines, misclosure marks and notes of the traverse by its flags.
TEST_F(DruckErgebnisStationierungTest, PolygonzugArtenUndMarken) {
  const std::string fl = B(16) + "FL =";
  struct Fall {
    std::string name;
    bool anfang, ende, ring;
    double fl, fw;
    int anzahl;
    std::string art, flMarke, fwMarke;  // fwMarke "-": no FW line
    bool pfa, pfe, ohneVerteilung;
  };
  const std::vector<Fall> faelle = {
      {"beidseitig, FL 0.040", true, true, false, 0.040, 0.003, 2, "      Beidseitig angeschlossen",
       "***>1/3FL(zul)", "", true, true, true},
      {"FL -0.120, FW ueber", true, true, true, -0.120, -0.011, 2, "      Beidseitig angeschlossen",
       "******>FL(zul)", "******>FW(zul)", true, true, true},
      {"FL 0.030, FW 0.004", true, true, false, 0.030, 0.004, 0, "      Beidseitig angeschlossen",
       "", "***>1/3FW(zul)", true, true, true},
      {"ohne Abschluss", true, false, false, 0.1, 0.003, 2, "      Ohne Richtungsabschluß",
       "***>1/3FL(zul)", "-", true, false, false},
      {"ohne An- und Abschluss", false, true, true, 0.2, 0.003, 2,
       "      Ohne Richtungsan- u. abschluß", "******>FL(zul)", "-", false, true, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Leeren();
    Opt().Warnstufe = 0;  // the traverse marks do not depend on it
    DruckPolygonzugDaten zug = Zug();
    zug.anfangsrichtung = fall.anfang;
    zug.endrichtung = fall.ende;
    zug.ringpolygon = fall.ring;
    zug.fl = fall.fl;
    zug.fw = fall.fw;
    zug.anzahl = fall.anzahl;
    DruckPolygonzug(zug);
    auto z = Zeilen();
    std::size_t i = 0;
    EXPECT_EQ(z[i++], fall.art +
                          B(50 - static_cast<int>(fall.art.size()) +
                            (fall.art.find("ß") != std::string::npos ? 1 : 0)) +
                          "Zug-Nr.7");
    if (fall.pfa) {
      EXPECT_EQ(z[i++].substr(57), "      10 PFA");
    }
    EXPECT_EQ(z[i++].substr(57), "       1 PA");
    i += fall.anzahl;
    EXPECT_EQ(z[i++].substr(57), "       2 PE");
    if (fall.pfe) {
      EXPECT_EQ(z[i++].substr(57), "      20 PFE");
    }
    EXPECT_EQ(z[i++].substr(0, 20), B(17) + "S =");
    EXPECT_EQ(z[i++], "      Abweichungen");
    if (fall.fwMarke != "-") {
      EXPECT_EQ(z[i++].substr(63), fall.fwMarke);
    }
    EXPECT_EQ(z[i].substr(0, 20), fl);
    EXPECT_EQ(z[i++].substr(63), fall.flMarke);
    EXPECT_EQ(z[i++].substr(63), "******>FQ(zul)");
    if (fall.ring) {
      EXPECT_EQ(z[i++], "      ***Ringpolygon, keine Verteilung der Abweichungen WY und WX***");
    }
    if (fall.ohneVerteilung) {
      EXPECT_EQ(z[i++], "      ***ohne Verteilung der Winkelabweichungen***");
    }
    EXPECT_EQ(z.size(), i);
    EXPECT_EQ(Protokoll().DruckZeilenzaehler, static_cast<int>(i));
  }
}

// A traverse without a permitted angular misclosure (the NP tolerance of a ring, S = 0):
// the value is written blank and nothing is marked, whatever FW is.
TEST_F(DruckErgebnisStationierungTest, PolygonzugOhneZulaessigenWert) {
  DruckPolygonzugDaten zug = Zug();
  zug.fw = 0.5;
  zug.fwZul = Wert();
  zug.ringpolygon = true;
  DruckPolygonzug(zug);
  const auto z = Zeilen();
  ASSERT_GE(z.size(), 10u);
  EXPECT_EQ(z[9], B(16) + "FW =" + "      0.5000" + " gon " + "FW(zul) =" + B(12) + " gon ");
}

// The lines from "S =" to the notes stay on one page; the break follows with the next
// counted line. The block writers write nothing with more than 5 decimals.
TEST_F(DruckErgebnisStationierungTest, SchlusszeilenAufEinerSeiteUndZuVieleNachkommastellen) {
  Opt().RechenTitel = "VR 19.10 Polygonzug";
  Protokoll().DruckZeilenzaehler = 40;
  DruckPolygonzug(Zug());  // 7 lines up to PFE, then 6 closing lines
  EXPECT_EQ(Inhalt().find('\f'), std::string::npos);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 53);
  DruckPolygonNeupunkt("11", 1100, 2000);
  const std::string s = Inhalt();
  ASSERT_NE(s.find('\f'), std::string::npos);
  EXPECT_LT(s.find("11 PN"), s.find('\f'));
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 1);
  EXPECT_EQ(Protokoll().DruckSeitennummer, 2);

  Leeren();
  Opt().Nachkommastellen = 6;
  EXPECT_EQ(DruckPolygonzug(Zug()), DruckStatus::KeinZiel);
  Rueckwaerts(0, 250, 300, 15, 30);
  Vorwaerts(19.9);
  EXPECT_FALSE(std::filesystem::exists(datei_));
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 0);
  EXPECT_FALSE(Protokoll().DruckOhneUmbruch);
}

}  // namespace
