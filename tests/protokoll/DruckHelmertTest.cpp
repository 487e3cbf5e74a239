// The transformation report: a whole affine report against a hand-written
// fixture, the line accounting and its page breaks, the control-point
// numbering, the residual marks, the distance check, the accuracy texts and
// the silent empty target.
#include <algorithm>
#include <string>
#include <vector>

#include "ProtokollTestHilfe.h"
#include "protokoll/DruckHelmert.h"

namespace {

class DruckHelmertTest : public ProtokollTest {
 protected:
  std::string d() const { return datei_.string(); }
  bool Steht(const std::string& zeile) const {
    const auto z = Zeilen();
    return std::find(z.begin(), z.end(), zeile) != z.end();
  }
};

const std::vector<std::string> kPnr = {"1", "2", "3", "4"};
const std::vector<double> kAltR = {1000, 1100, 1100, 1000}, kAltH = {1000, 1000, 1100, 1100};
const std::vector<double> kNeuR = {5000, 5000, 5100, 5100}, kNeuH = {6100, 6000, 6000, 6100};

// The affine fit of a square turned by 100 gon, reported in the order of the
// fit, then the store pass of its four corners and one point outside.
TEST_F(DruckHelmertTest, AffinBerichtWieVorlage) {
  Einstellungen().OptRissabfrage = true;
  Opt().Rissbezeichnung = Wert("Riss 12");
  Opt().Berechnungsnummer = Wert("7");
  Opt().RechenTitel = "VR 24.30 Affin- Transformation";
  EXPECT_EQ(DruckHelmertKopfAffin(d()), DruckStatus::Geschrieben);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 2);
  DruckHelmertPasspunktliste(kPnr, kAltR, kAltH, kNeuR, kNeuH, 4, "", d(), "A");
  DruckHelmertAffinParameter(0, -1, 7100, 1, 0, 4000, 1, 90, 1, 180, 1050, 1050, 5050, 6050, d());
  for (const std::string& p : kPnr) DruckHelmertMarkeVY(0, 0, 0, p, 0, d(), "A");
  DruckHelmertAffinGenauigkeit(4, 0, 0, d());
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 22);
  Protokoll().DruckSeitennummer += 1;
  DruckHelmertNeueSeiteAffin(d());
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 3);
  EXPECT_EQ(Protokoll().DruckSeitennummer, 3);
  const DruckHelmertPasspunkte passpunkte(kPnr, 4);
  for (std::size_t i = 0; i < 4; ++i)
    DruckHelmertPunktzeile(kNeuR[i], kNeuH[i], kAltR[i], kAltH[i], kPnr[i], passpunkte, false, d(),
                           "A");
  DruckHelmertPunktzeile(5000, 5900, 1200, 1000, "9", passpunkte, true, d(), "A");
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 15);
  DruckHelmertSeitenvorschub(d());
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 1);
  EXPECT_EQ(Inhalt(), Vorlage("erg_helmert_affin.dru"));
}

// From a counter of 1 the accounting of the 25th point line brings it to 51:
// the page breaks before that line (form feed, CR LF, header "H"), which is
// written at counter 1 on the new page.
TEST_F(DruckHelmertTest, FuenfundzwanzigstePunktzeileAufNeuerSeite) {
  Opt().RechenTitel = "VR 24.00 Helmert- Transformation";
  Protokoll().DruckZeilenzaehler = 1;
  Protokoll().DruckSeitennummer = 4;
  const DruckHelmertPasspunkte keine({}, 0);
  for (int i = 1; i <= 24; ++i) DruckHelmertPunktzeile(i, i, i, i, std::to_string(i), keine, false, d(), "H");
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 49);
  const std::string vorher = Inhalt();
  EXPECT_EQ(vorher.find('\f'), std::string::npos);
  DruckHelmertPunktzeile(25, 25, 25, 25, "25", keine, false, d(), "H");
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 1);
  EXPECT_EQ(Protokoll().DruckSeitennummer, 5);
  const std::string neu = Inhalt().substr(vorher.size());
  EXPECT_EQ(neu.substr(0, 3), "\f\r\n");
  EXPECT_NE(neu.find("|Helmert- Transformation                                       Seite  4|"),
            std::string::npos);
  EXPECT_NE(neu.find("          Rechts         Hoch         Y            X       Pkt.Nr.   Bemerkung"),
            std::string::npos);
  // The header is followed by its empty line and then the 25th point.
  EXPECT_NE(neu.find("(m)          (m)\r\n\r\n          25.000       25.000       25.000      25.000"),
            std::string::npos);
}

// A residual line that brings the counter above 50 starts a residual page
// with the same page number; a new point page raises it after its header.
TEST_F(DruckHelmertTest, AbweichungsseiteWiederholtDieSeitennummer) {
  Opt().RechenTitel = "VR 24.00 Helmert- Transformation";
  Protokoll().DruckZeilenzaehler = 49;
  Protokoll().DruckSeitennummer = 3;
  DruckHelmertMarkeVY(0.001, 0.002, 0.003, "17", 0.01, d(), "H");
  EXPECT_EQ(Protokoll().DruckSeitennummer, 3);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 3);
  const std::string t = Inhalt();
  const auto ff = t.find('\f');
  ASSERT_NE(ff, std::string::npos);
  EXPECT_NE(t.find("Seite  3|", ff), std::string::npos);
  EXPECT_NE(t.find("          VY(m)          VX(m)        WL(m)             Pkt.Nr.\r\n\r\n", ff),
            std::string::npos);
  EXPECT_EQ(t.find("Bemerkung"), std::string::npos);
  // Affine kinds take the affine residual page: the same heading.
  Leeren();
  Protokoll().DruckZeilenzaehler = 50;
  DruckHelmertMarkeVY(0, 0, 0, "1", 0, d(), "A");
  EXPECT_EQ(Protokoll().DruckSeitennummer, 3);
  EXPECT_NE(Inhalt().find("VY(m)"), std::string::npos);
}

TEST_F(DruckHelmertTest, LaufnummerUndFixpunkt) {
  std::vector<std::string> pnr;
  std::vector<double> w;
  for (int i = 1; i <= 123; ++i) {
    pnr.push_back(std::to_string(5000 + i));
    w.push_back(i);
  }
  Protokoll().DruckZeilenzaehler = -1000;  // no page break inside
  DruckHelmertPasspunktliste(pnr, w, w, w, w, 123, "5007", d(), "H");
  struct Fall {
    int i;
    std::string ende;
  };
  const std::vector<Fall> faelle = {{1, "P1"},   {7, "Fixpunkt"}, {9, "P9"},   {10, "P10"},
                                    {99, "P99"}, {100, "P00"},    {101, "P01"}, {123, "P23"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.i);
    const std::string zahl = std::to_string(f.i) + ".000";
    const std::string b = B(12 - static_cast<int>(zahl.size())) + zahl;
    EXPECT_TRUE(Steht("    " + b + " " + b + " " + b + " " + b + "   " + "    " +
                      std::to_string(5000 + f.i) + "    " + f.ende));
  }
}

TEST_F(DruckHelmertTest, AbweichungsmarkenEchtGroesser) {
  struct Fall {
    double vy, vx, mk;
    std::string vyText, vxText, marken;
  };
  const std::vector<Fall> faelle = {
      // exactly 1.5 MK: no mark
      {0.75, -0.75, 0.5, "      0.750", "     -0.750", ""},
      {0.7501, 0, 0.5, "      0.750", "      0.000", "  ***VY>1.5MK"},  // just above
      {0, -0.7501, 0.5, "      0.000", "     -0.750", "  ***VX>1.5MK"},  // the size counts
      {0.8, 0.8, -0.5, "      0.800", "      0.800", "  ***VY>1.5MK  ***VX>1.5MK"},  // |1.5 MK|
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.marken);
    Leeren();
    Protokoll().DruckZeilenzaehler = 0;
    DruckHelmertMarkeVY(f.vy, f.vx, 0.5, "8", f.mk, d(), "H");
    EXPECT_EQ(Inhalt(), "    " + f.vyText + "    " + f.vxText + "  " + "      0.500" + B(13) +
                            "       8" + f.marken + "\r\n\r\n");
    EXPECT_EQ(Protokoll().DruckZeilenzaehler, 2);
  }
}

TEST_F(DruckHelmertTest, Streckenprobe) {
  struct Fall {
    double ws, d;
    std::string wsText, marke, notiz;
  };
  const std::vector<Fall> faelle = {
      {0.060, 0.160, "      0.060", "            ***WS>D/3", ""},
      {-0.200, 0.160, "     -0.200", "            ******WS>D",
       "            ******Berechnung trotz Abweichung"},
      {0.050, 0.160, "      0.050", "", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ws);
    Leeren();
    Protokoll().DruckZeilenzaehler = 49;  // no page break: the block counts without accounting
    DruckHelmertStreckenprobe(f.ws, f.d, d());
    EXPECT_EQ(Inhalt(), "\r\n                   WS=" + f.wsText + "      D =      0.160" + f.marke +
                            "\r\n\r\n" + f.notiz + "\r\n");
    EXPECT_EQ(Protokoll().DruckZeilenzaehler, 53);
  }
}

TEST_F(DruckHelmertTest, GenauigkeitOhneUeberbestimmung) {
  DruckHelmertAffinGenauigkeit(3, 0, 0, d());
  const std::string ohne = "= ohne \x9A" "berbestimmung";
  EXPECT_EQ(Inhalt(), "\r\n    Standardabweichung einer Koordinate       MK" + ohne +
                          "\r\n\r\n    Standardabweichung eines Punktes          ML" + ohne + "\r\n");
  Leeren();
  DruckHelmertGenauigkeit(0.0141, 0.02, d());
  EXPECT_EQ(Inhalt(),
            "\r\n    Standardabweichung einer Koordinate       MK=      0.014 m\r\n\r\n"
            "    Standardabweichung eines Punktes          ML=      0.020 m\r\n\r\n");
}

TEST_F(DruckHelmertTest, HelmertParameterZweiPunkteUndGesetzt) {
  DruckHelmertParameter(0, 1.0006, 1.0006, 90, 1050, 1000, 5000, 6049.97, d(), 0, 1);
  const auto z = Zeilen();
  const std::vector<std::string> erwartet = {
      "",
      "              *** Transformation ueber Rechenachse ***",
      "",
      "              Massstab  M =  1.000600      Drehwinkel  Epsilon =100.00000 gon",
      "                     (gesetzt)",
      "        Transformationsparameter: a     = 0.0000000000 b    = 1.0006000000",
      "        Schwerpunkt altes System: Rechts=   1050.0000  Hoch=   1000.0000",
      "        Schwerpunkt neues System: Y     =   5000.0000  X   =   6049.9700",
  };
  EXPECT_EQ(z, erwartet);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 2);
}

TEST_F(DruckHelmertTest, AnpassungszeileUndKollinear) {
  const DruckHelmertPasspunkte passpunkte({"4", "12"}, 2);
  DruckHelmertAnpassungszeile(4999.99641, 5900.01590, -0.00359, -0.0041, "200", passpunkte, d());
  DruckHelmertAnpassungszeile(5100, 6000.5, 0.03, -0.01, "12", passpunkte, d());
  DruckHelmertKollinear(d());
  const auto z = Zeilen();
  const std::vector<std::string> erwartet = {
      "       4999.9964    5900.0159   -0.004   -0.004               200",
      "",
      "       5100.0000    6000.5000    0.030   -0.010                12    P2",
      "",
      "",
      "      ****** Keine Berechnung, Passpunkte liegen auf einer Geraden ******",
      "",
  };
  EXPECT_EQ(z, erwartet);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 4);  // the collinear lines are not counted
}

TEST_F(DruckHelmertTest, OhneRissabfrageUndOhneDatei) {
  Opt().RechenTitel = "VR 24.00 Helmert- Transformation";
  Opt().Berechnungsnummer = Wert("7");
  DruckHelmertSeitenkopf(d(), "HA");
  const auto z = Zeilen();
  ASSERT_EQ(z.size(), 9u);
  EXPECT_EQ(z[4], "      |Helmert- Transformation                                       Seite  1|");
  EXPECT_EQ(z[6], "");
  EXPECT_EQ(z[7], "          VY(m)          VX(m)        WL(m)             Pkt.Nr.");
  // An empty name: nothing written, nothing counted, no page changed.
  Leeren();
  const DruckHelmertPasspunkte keine({}, 0);
  EXPECT_EQ(DruckHelmertKopfHelmert(""), DruckStatus::KeinZiel);
  DruckHelmertPunktzeile(1, 1, 1, 1, "1", keine, true, "", "H");
  DruckHelmertMarkeVY(1, 1, 1, "1", 0, "", "H");
  DruckHelmertStreckenprobe(1, 0, "");
  EXPECT_EQ(DruckHelmertNeueSeiteHelmert(""), DruckStatus::KeinZiel);
  EXPECT_EQ(Protokoll().DruckZeilenzaehler, 0);
  EXPECT_EQ(Protokoll().DruckSeitennummer, 1);
  EXPECT_FALSE(std::filesystem::exists(datei_));
}

// A collected listing tells its failure once, when it is appended; the next
// header tells its own.
TEST_F(DruckHelmertTest, SchreibfehlerJeSchreibvorgangGemeldet) {
  const std::string weg = (ordner_ / "fehlt" / "job.dru").string();
  Opt().RechenTitel = "VR 24.00 Helmert- Transformation";
  const DruckHelmertPasspunkte keine({}, 0);
  {
    DruckSammlung sammlung(weg);
    DruckHelmertKopfHelmert(weg);
    for (int i = 0; i < 40; ++i) DruckHelmertPunktzeile(i, i, i, i, "1", keine, false, weg, "H");
    EXPECT_EQ(sammlung.Abschliessen(), DruckStatus::Schreibfehler);
  }
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(DruckHelmertKopfHelmert(weg), DruckStatus::Schreibfehler);
  ASSERT_EQ(MeldungsProtokoll().size(), 2u);
  EXPECT_EQ(MeldungsProtokoll()[0].text, "Fehler aufgetreten beim Schreiben in\r" + weg);
  EXPECT_EQ(MeldungsProtokoll()[1].text, "Fehler aufgetreten beim Schreiben in\r" + weg);
}

}  // namespace

// The rotation of an identity fit (a hair below the full circle, or below 0)
// is written as 0 in the places shown, never as 400 gon or with a minus sign;
// other rotations as they are. Epsilon is handed over in degrees: 359.9999964
// degrees is 399.999996 gon.
TEST_F(DruckHelmertTest, DrehwinkelImVollkreisBeiNull) {
  struct Fall {
    double grad;
    const char* text;
  };
  const std::vector<Fall> faelle = {{359.9999964, "  0.00000"},
                                    {-0.0000036, "  0.00000"},
                                    {359.9999946, "399.99999"},
                                    {90, "100.00000"}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.grad);
    std::filesystem::remove(datei_);
    DruckHelmertParameter(1, 0, 1, fall.grad, 0, 0, 0, 0, d(), 1, 1);
    EXPECT_TRUE(Steht("              Massstab  M =  1.000000      Drehwinkel  Epsilon =" +
                      std::string(fall.text) + " gon"));
  }
}
