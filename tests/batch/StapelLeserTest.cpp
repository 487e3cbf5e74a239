// The readers against hostile and unusual batch files: missing end blocks,
// unknown and lower-case keywords, "*" fields, line ends of every kind,
// oversized files and lines, and the rules of single module kinds.
#include <optional>

#include "StapelTestHilfe.h"

namespace {

using stapeltest::BytesSchreiben;
using stapeltest::StapelTest;
using stapeltest::ZeilenLaden;

class Leser : public StapelTest {};

TEST_F(Leser, ZeilenendenAllerArtenGebenDieselbenZeilen) {
  const std::vector<std::string> erwartet = {"M  VR 24.40 LE", "NR 1", "E"};
  for (const std::string ende : {"\r\n", "\n", "\r"}) {
    BytesSchreiben(datei, "M  VR 24.40 LE" + ende + "NR 1" + ende + "E" + ende);
    ASSERT_EQ(StapelDateiLaden(datei.string()), 0);
    EXPECT_EQ(Stapel().StapelZeilen, erwartet);
  }
}

TEST_F(Leser, LeereDateiGibtKeineZeilen) {
  BytesSchreiben(datei, "");
  ASSERT_EQ(StapelDateiLaden(datei.string()), 0);
  EXPECT_EQ(StapelZeilenzahl(), 0);
  std::string p;
  EXPECT_EQ(StapelLesenNr(p), kStapelKeineZeilen);
  std::string name;
  EXPECT_EQ(StapelLesenFlaechenname(name), kStapelFlaecheEnde);
}

TEST_F(Leser, MehrAls10001ZeilenWerdenAbgewiesen) {
  std::string inhalt;
  for (int i = 0; i < 10001; ++i) inhalt += "C x\r\n";
  BytesSchreiben(datei, inhalt);
  ASSERT_EQ(StapelDateiLaden(datei.string()), 0);
  EXPECT_EQ(StapelZeilenzahl(), 10001);
  EXPECT_TRUE(MeldungsProtokoll().empty());

  const auto grosse = ordner / "gross.sta";
  BytesSchreiben(grosse, inhalt + "NR 5\r\n");
  EXPECT_EQ(StapelDateiLaden(grosse.string()), -1);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("10001"), std::string::npos);
  EXPECT_NE(MeldungsProtokoll()[0].text.find(grosse.string()), std::string::npos);
  EXPECT_EQ(Stapel().Stapellaufdatei, datei.string());  // the earlier load stays
  EXPECT_EQ(StapelZeilenzahl(), 10001);

  EXPECT_EQ(StapelDateiLaden((ordner / "fehlt.sta").string()), -1);
  EXPECT_EQ(MeldungsProtokoll().size(), 2u);
}

TEST_F(Leser, UeberlangeZeileUndBinaereZeichen) {
  std::string inhalt = "C " + std::string(1 << 20, 'x') + "\r\n";
  inhalt += std::string("NR\0\t\0 201\0", 10) + "\r\n";
  inhalt += "NR " + std::string(1 << 20, '7') + "\r\nE\r\n";
  BytesSchreiben(datei, inhalt);
  ASSERT_EQ(StapelDateiLaden(datei.string()), 0);
  std::string p;
  ASSERT_EQ(StapelLesenNr(p), 0);
  EXPECT_EQ(p, "201");  // Chr(0) separates tokens like a blank
  ASSERT_EQ(StapelLesenNr(p), 0);
  EXPECT_EQ(p.size(), size_t{1} << 20);
  EXPECT_EQ(StapelLesenNr(p), kStapelModulende);
}

// A module whose end block is missing never swallows the next module: every
// reader stops at the next "M" line and leaves it for the run.
TEST_F(Leser, FehlendesModulendeEndetAmNaechstenModul) {
  const std::vector<std::string> datei = {
      "PAN 1 0",  "PEN 2 0",  "NR 3",  "M  VR 24.40 Linienelemente",
      "PAN 11 0", "PEN 12 0", "NR 13", "E  (Ende)"};
  std::string pan, pen, nr;
  double a = 0, e = 0;
  ZeilenLaden(datei);
  ASSERT_EQ(StapelLesenPnrMitWerte(pan, pen, a, e), 0);
  ASSERT_EQ(StapelLesenNr(nr), 0);
  EXPECT_EQ(StapelLesenNr(nr), kStapelModulende);
  EXPECT_EQ(nr, "3");
  EXPECT_EQ(Stapel().StapelPosition, 3);           // on the "M" line
  EXPECT_EQ(StapelLesenNr(nr), kStapelModulende);  // asked again: still there
  EXPECT_EQ(Stapel().StapelPosition, 3);

  // The same for the whole-module, strict and area readers.
  struct Fall {
    const char* name;
    std::vector<std::string> zeilen;
    std::function<int()> lesen;
    int erwartet;
  };
  std::string s1, s2, s3, s4, s5;
  double d1 = 0, d2 = 0, d3 = 0;
  std::vector<std::string> vs1, vs2, vs3;
  std::vector<double> v1, v2, v3, v4, v5, v6, v7, v8, v9;
  std::vector<int> vi;
  long n1 = 0, n2 = 0;
  bool b1, b2, b3, b4, b5;
  int art = 0;
  const std::vector<Fall> faelle = {
      {"Polygonzug",
       {"ZUGNR 1", "PARAM NP", "ANSCHLP 2 1 0 2", "NEUPWS 5 1 0 2 a", "ABSCHLP 3 1",
        "M  VR 19.10 Polygonzüge", "NEUPWS 6 1 0 2"},
       [&] {
         return StapelLesenPolygonzug(s1, s2, s3, d1, d2, vs1, v1, v2, vs2, n1, s4, d3, s5, b1, b2,
                                      b3, b4, b5);
       },
       kStapelModulende},
      {"Freie Stationierung",
       {"PAN 1 HELMERT 0 0", "PSN 2 1 2 3 4", "PEN", "M  VR 19.50 FS", "PEN"},
       [&] {
         return StapelLesenFreieStationierung(art, vs1, v1, v2, v3, v4, n1, s1, d1, d2, s2, vs2, v5,
                                              v6, v7, v8, v9, vs3, n2);
       },
       kStapelModulende},
      {"Bogenpunkt",
       {"M  VR 23.10 Bogenschnitt", "K1PNR 1 5"},
       [&] { return StapelLesenBogenpunkt(1, s1, d1); },
       kStapelModulende},
      {"Flächenpunkte",
       {"PN 1 5", "M  VR 65.00 FB", "PN 9 9"},
       [&] {
         StapelLesenFlaechenpunkte(s1, d1, art, d2);
         return StapelLesenFlaechenpunkte(s1, d1, art, d2);
       },
       kStapelModulende},
      {"Flächenname",
       {"NAME", "Fläche", "M  VR 65.00 FB", "NAME", "x", "BEMERKUNG", ""},
       [&] { return StapelLesenFlaechenname(s1); },
       kStapelModulende},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    ZeilenLaden(f.zeilen);
    EXPECT_EQ(f.lesen(), f.erwartet);
    ASSERT_LT(Stapel().StapelPosition, static_cast<long>(f.zeilen.size()));
    EXPECT_EQ(f.zeilen[static_cast<size_t>(Stapel().StapelPosition)].substr(0, 1), "M");
  }
}

// At the end of the lines without an end block: the whole-module readers
// report -1, the area reader refuses the cut-off boundary.
TEST_F(Leser, DateiendeOhneEndeblock) {
  std::string f1, s1, f2, s2, np, nt;
  double a = 0, b = 0, c = 0, d = 0, e = 0, g = 0;
  ZeilenLaden({"FERNP1WS 1 2", "NEUPNR 5 x"});
  EXPECT_EQ(StapelLesenVorwaertsschnitt(f1, a, s1, b, c, f2, d, s2, e, g, np, nt),
            kStapelKeineZeilen);
  EXPECT_EQ(np, "5");

  ZeilenLaden({"NAME", "F", "BEMERKUNG", "", "PN 1 5", "PN 2 5"}, "/daten/lauf.sta");
  std::string name;
  std::vector<std::string> pnr;
  std::vector<double> rad, seite;
  std::vector<int> art;
  long n = 0;
  EXPECT_EQ(StapelFlaecheLesen(name, pnr, rad, art, seite, n), kStapelKeineZeilen);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("/daten/lauf.sta"), std::string::npos);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("Zeile: 6"), std::string::npos);
}

TEST_F(Leser, UnbekannteUndKleingeschriebeneSchluesselwoerter) {
  // Keywords in any case; comments, blank lines, RISS and BERNR on the way.
  ZeilenLaden({"c Kommentar", "pan 101 12,5", "", "Pan 102 7", "riss R 5/2", "bernr 4",
               "pen 103 1.5", "nr 201", "e"});
  std::string pan, pen, nr;
  double a = 0, e = 0;
  ASSERT_EQ(StapelLesenPnrMitWerte(pan, pen, a, e), 0);
  EXPECT_EQ(pan, "102");  // the second PAN overwrites the first
  EXPECT_DOUBLE_EQ(a, 7.0);
  EXPECT_EQ(pen, "103");
  EXPECT_DOUBLE_EQ(e, 1.5);
  EXPECT_EQ(BibTextAusWert(StapelRissbezeichnung()), "R 5/2");  // the rest of the line
  EXPECT_TRUE(StapelOptRissabfrage());
  ASSERT_EQ(StapelLesenNr(nr), 0);
  EXPECT_EQ(StapelLesenNr(nr), kStapelModulende);
  EXPECT_EQ(Stapel().StapelZeilenzaehler, 9);
  EXPECT_TRUE(MeldungsProtokoll().empty());

  // A line that is none of the records asked for is refused with the batch
  // error message naming it (a line broken in two leaves one: "PW" and
  // "S 5 ..." of a PWS line, "44." and "6991" of a number), whatever reader
  // meets it; only comments, blank lines, RISS and BERNR are passed over.
  struct Fremd {
    std::vector<std::string> zeilen;
    std::function<int()> lesen;
    long zeile;  // the line refused
    const char* grund;
  };
  std::string s1, s2, s3, s4, s5;
  double d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0;
  int art = 0;
  std::vector<int> vi;
  std::vector<std::string> vs1, vs2;
  std::vector<double> vd1, vd2;
  long n1 = 0;
  bool b1 = false, b2 = false, b3 = false, b4 = false, b5 = false;
  const std::vector<Fremd> fremde = {
      {{"C", "PW", "S 5 0 0 1 2 3 a", "E"},
       [&] { return StapelLesenPolar(s1, d1, d2, d3, d4, d5, s2); },
       2,
       "\"PW\""},
      {{"PAN 1 0", "PEN 2 0", "", "NR 3", "6991", "E"},
       [&] {
         StapelLesenPnrMitWerte(s1, s2, d1, d2);
         StapelLesenNr(s1);
         return StapelLesenNr(s1);
       },
       5,
       "\"6991\""},
      {{"XYZ 1 2 3", "PAN 101 12,5", "PEN 103 1.5"},
       [&] { return StapelLesenPnrMitWerte(s1, s2, d1, d2); },
       1,
       "\"XYZ\""},
      {{"NND 1 2 100.0", "500", "E"},
       [&] {
         StapelLesenNnd(s1, s2, d1);
         return StapelLesenNnd(s1, s2, d1);
       },
       2,
       "\"500\""},
      {{"A", "O 12 1 2 3", "E"}, [&] { return StapelLesenAo(s1, d1, d2, d3, s2); }, 1, "\"A\""},
      {{"NEUPUNKT 10", "0  5", "E"},
       [&] {
         StapelNeupunkteLesen(s1, s2);
         return StapelNeupunkteLesen(s1, s2);
       },
       2,
       "\"0\""},
      {{"RISS 5", "BERNR 3", "K0P1N 2", "1", "K0P2N 22"},
       [&] {
         StapelLesenKreispunkt(1, s1, s2);
         return StapelLesenKreispunkt(2, s1, s2);
       },
       4,
       "\"1\""},
      {{"G1PAN 1", "G1PEN 2", "G2PLPN 5", "G1ORIG"},
       [&] {
         StapelLesenGeradenpunkt(1, 1, s1);
         StapelLesenGeradenpunkt(1, 2, s1);
         return StapelLesenGeradenparameter(1, d1, s1, s2, art);
       },
       3,
       "\"G2PLPN\""},
      {{"K0PNR 50 10.", "0000", "G0PAN 51"},
       [&] {
         StapelLesenKreisGeradenpunkt(0, s1, d1);
         return StapelLesenKreisGeradenpunkt(1, s1, d1);
       },
       2,
       "\"0000\""},
      {{"G0OR", "IG", "E"},
       [&] { return StapelLesenKreisGeradenparameter(d1, s1, s2, art); },
       1,
       "\"G0OR\""},
      {{"", "K1PNR 31 80"}, [&] { return StapelLesenBogenpunkt(1, s1, d1); }, 1, "leere Zeile"},
      {{"ZUGNR 12", "NEUPW", "S 1 200 0 100.045 5", "E"},
       [&] {
         return StapelLesenPolygonzug(s1, s2, s3, d1, d2, vs1, vd1, vd2, vs2, n1, s4, d3, s5, b1,
                                      b2, b3, b4, b5);
       },
       2,
       "\"NEUPW\""},
      {{"STANDP1WS 1000 50.0000 10", "0.0000", "E"},
       [&] { return StapelLesenVorwaertsschnitt(s1, d1, s2, d2, d3, s3, d4, s4, d5, d5, s5, s5); },
       2,
       "\"0.0000\""},
      {{"PARAM CASSINI", "PWS 300 44.", "6991", "E"},
       [&] { return StapelLesenRueckwaertsschnitt(b1, s1, d1, s2, d2, s3, d3, s4, s5); },
       3,
       "\"6991\""},
      {{"PASSP 1", "1", "E"},
       [&] { return StapelLesenHelmert(s1, vi, vs1, n1, b1, s2, b2, b3); },
       2,
       "\"1\""},
      {{"NR3D 10 20 5", "0", "E"},
       [&] {
         std::vector<std::string> t;
         StapelLesenNr3D("PPP", t);
         return StapelLesenNr3D("PPP", t);
       },
       2,
       "\"0\""},
      // An "E" followed by other text than the end blocks' is no end line:
      // the "e" at the head of a comment broken before it, an end line cut
      // inside its "(Ende)".
      {{"NR3D 10 20 5", "e             15.03.2024   09:30", "NR3D 10 20 6", "E"},
       [&] {
         std::vector<std::string> t;
         StapelLesenNr3D("PPP", t);
         return StapelLesenNr3D("PPP", t);
       },
       2,
       "\"e\""},
      {{"PAN 1 0", "E  (En", "PEN 2 0"},
       [&] { return StapelLesenPnrMitWerte(s1, s2, d1, d2); },
       2,
       "\"E\""},
      // The word after the zenith angle says whether heights were computed.
      {{"STANDP1WS 1000 50.0000 100.0000 MITHOE", "E"},
       [&] { return StapelLesenVorwaertsschnitt(s1, d1, s2, d2, d3, s3, d4, s4, d5, d5, s5, s5); },
       1,
       "Unbekanntes Wort \"MITHOE\" im Satz STANDP1WS"},
  };
  for (const Fremd& f : fremde) {
    SCOPED_TRACE(f.zeilen[static_cast<size_t>(f.zeile - 1)]);
    MeldungsProtokoll().clear();
    ZeilenLaden(f.zeilen, "/jobs/b.sta");
    const long gemeldet = StapelFehlerGemeldet();
    EXPECT_EQ(f.lesen(), kStapelKeineZeilen);
    EXPECT_EQ(Stapel().StapelPosition, f.zeile);  // the refused line is taken
    EXPECT_EQ(StapelFehlerGemeldet(), gemeldet + 1);
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    const std::string& m = MeldungsProtokoll()[0].text;
    EXPECT_EQ(m.rfind("Fehler aufgetreten im Stapel\r/jobs/b.sta\rZeile: " +
                          std::to_string(f.zeile) + "\r",
                      0),
              0u)
        << m;
    EXPECT_NE(m.find(f.grund), std::string::npos) << m;
  }

  // The polar record is read under all three of its keywords.
  ZeilenLaden({"sw 5 0 0 1 2 3 a", "Ws 6 0 0 1 2 3 b", "pws 7 0 0 1 2 3 c"});
  std::string t;
  double w[5];
  for (const char* erwartet : {"5a", "6b", "7c"}) {
    ASSERT_EQ(StapelLesenPolar(nr, w[0], w[1], w[2], w[3], w[4], t), 0);
    EXPECT_EQ(nr + t, erwartet);
  }

  // Strict readers: only C, RISS and BERNR may come before their record.
  ZeilenLaden({"C", "RISS 5", "BERNR 17", "XYZ", "G1PAN 1"});
  std::string p;
  EXPECT_EQ(StapelLesenGeradenpunkt(1, 1, p), kStapelKeineZeilen);
  EXPECT_EQ(Stapel().StapelPosition, 4);  // the foreign line is consumed
  EXPECT_EQ(BibTextAusWert(StapelBerechnungsnummer()), "17");

  // The free stationing accepts only its own keywords (RISS included).
  std::vector<std::string> vs3;
  std::vector<double> v[9];
  long n2 = 0;
  std::string sp, st;
  ZeilenLaden({"PAN 1 kongruent 0 0 t", "RISS 5", "PEN"});
  EXPECT_EQ(StapelLesenFreieStationierung(art, vs1, v[0], v[1], v[2], v[3], n1, sp, d1, d2, st, vs2,
                                          v[4], v[5], v[6], v[7], v[8], vs3, n2),
            kStapelKeineZeilen);
  EXPECT_EQ(art, 3);
}

// Which lines end a module: "EM" with anything after it, "E" alone or with
// the word of one of the two end blocks; an "E" with any other text is a
// line broken in two.
// A record with a field written only in some cases (a text, a symbol, an
// area's side): a line in the writer's columns is held to the writer's
// layout, so that a field split by a blank, or a foreign character alone
// between two fields, is refused instead of moving the pieces one field on
// (the writer writes every number with the same decimals, the field two
// blanks after the one before it, and an empty one as blanks at the end of
// the line). A line typed with single blanks is read by its tokens.
TEST_F(Leser, GeteiltesFeldInSpaltenUndHandgeschriebeneZeilen) {
  struct Fall {
    const char* zeile;
    const char* gelesen;  // number, values and text as read; null: refused
  };
  const Fall faelle[] = {
      // Typed with single blanks: the tokens, whatever their decimals.
      {"AO 5002 8 74 0 TXT", "5002|8|74|0|TXT"},
      {"AO 5002 8.5 74 0 TXT", "5002|8.5|74|0|TXT"},
      {"NEUPUNKT 102 A", "102|A"},
      {"PN 101 12", "101|12"},
      // As the writers write them.
      {"AO      5002        80.0000        12.0000         0.0000  3", "5002|80|12|0|3"},
      {"AO      5002        80.0000        12.0000         0.0000  ", "5002|80|12|0|"},
      {"NEUPUNKT       102  ", "102|"},
      {"PN         101      12.5000", "101|12.5"},
      {"PN      101", "101|0"},
      // Split or shifted in the writer's columns.
      {"AO      5002    8 .0000        12.0000         0.0000  ", nullptr},
      {"AO      5002    8 .0000        12.0000         0.0000", nullptr},
      {"AO      5002        80.0000        12.00 00         0.0000", nullptr},
      {"AO      5 02        80.0000        12.0000         0.0000", nullptr},
      {"NEUPUNKT       1 2  ", nullptr},
      {"NEUPUNKT       1 2", nullptr},
      {"NEUPUNKT    #  102  ", nullptr},
      {"PN      1 1", nullptr},
      {"PN  #   101", nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    ZeilenLaden({f.zeile, "E"});
    MeldungsProtokoll().clear();
    const std::string k = std::string(f.zeile).substr(0, 2);
    std::string p, t, gelesen;
    int r = 0;
    if (k == "AO") {
      double w[3] = {};
      r = StapelLesenAo(p, w[0], w[1], w[2], t);
      gelesen = p + "|" + BibTextAusWert(Wert(w[0])) + "|" + BibTextAusWert(Wert(w[1])) + "|" +
                BibTextAusWert(Wert(w[2])) + "|" + t;
    } else if (k == "NE") {
      r = StapelNeupunkteLesen(p, t);
      gelesen = p + "|" + t;
    } else {
      double radius = 0, seite = 0;
      int art = 0;
      r = StapelLesenFlaechenpunkte(p, radius, art, seite);
      gelesen = p + "|" + BibTextAusWert(Wert(seite));
    }
    if (!f.gelesen) {
      EXPECT_EQ(r, kStapelKeineZeilen);
      ASSERT_EQ(MeldungsProtokoll().size(), 1u);
      EXPECT_NE(MeldungsProtokoll()[0].text.find("ein Feld des Satzes ist geteilt oder verschoben"),
                std::string::npos)
          << MeldungsProtokoll()[0].text;
      continue;
    }
    ASSERT_EQ(r, kStapelGefunden);
    EXPECT_TRUE(MeldungsProtokoll().empty());
    EXPECT_EQ(gelesen, f.gelesen);
  }
}

TEST_F(Leser, Endzeilen) {
  const struct {
    const char* zeile;
    bool ende;
  } faelle[] = {
      {"E  (Ende)", true},
      {"E Ende", true},
      {"e ende", true},
      {"E", true},
      {"  e\t", true},
      {"EM  (Ende Modul  VR 19.70 Polare Punkte)", true},
      {"em", true},
      {"EM  (Ende Mo", true},
      {"E  (En", false},
      {"E  (Ende Modul  VR 19.70 Polare Punkte)", false},
      {"e             15.03.2024   09:30", false},
      {"E Ende x", false},
      {"EMX", false},
      {"M  VR 19.70 Polare Punkte", false},
      {"C ________________________", false},
      {"", false},
  };
  for (const auto& f : faelle) EXPECT_EQ(StapelEndzeile(f.zeile), f.ende) << f.zeile;
}

// A copy broken off: its last line has no line end and its module no end
// line. A reader that takes that line (its last field may be cut short:
// "NR  1" of "NR  12"), or that runs out of lines, refuses the module with
// the batch error message; a file whose last line is ended, or whose module
// has its end line, reads as it is.
TEST_F(Leser, AbgebrocheneAbschrift) {
  const struct Fall {
    const char* name;
    std::string inhalt;
    bool abgebrochen;
    std::vector<int> ergebnisse;  // of StapelLesenNr, call by call
    long meldungszeile;           // 0: no message
  } faelle[] = {
      {"im letzten Satz", "M  VR 24.40 LE\r\nNR  10\r\nNR  1", true, {0, -1}, 3},
      {"im Kommentar des Kopfes", "M  VR 24.40 LE\r\nC  Quorv", true, {-1}, 2},
      {"im Kopf (RISS)", "M  VR 24.40 LE\r\nRISS       R", true, {-1}, 2},
      {"in der Endzeile", "M  VR 24.40 LE\r\nNR  10\r\nE  (En", true, {0, -1}, 3},
      {"nach dem letzten Satz", "M  VR 24.40 LE\r\nNR  10\r\nNR  12\r\n", false, {0, 0, -1}, 0},
      {"nach dem E", "M  VR 24.40 LE\r\nNR  10\r\nE", false, {0, -2}, 0},
      {"in der EM-Zeile", "M  VR 24.40 LE\r\nNR  10\r\nE  (Ende)\r\nEM  (Ende Mo", false,
       {0, -2}, 0},
      {"Zeilenende LF", "M  VR 24.40 LE\nNR  10\nNR  12\n", false, {0, 0, -1}, 0},
      {"Zeilenende CR", "M  VR 24.40 LE\rNR  10\rNR  12\r", false, {0, 0, -1}, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    MeldungsProtokoll().clear();
    BytesSchreiben(datei, f.inhalt);
    ASSERT_EQ(StapelDateiLaden(datei.string()), 0);
    EXPECT_EQ(Stapel().StapelAbgebrochen, f.abgebrochen);
    stapeltest::ModulUebergeben();
    std::vector<int> ergebnisse;
    for (std::size_t i = 0; i < f.ergebnisse.size(); ++i) {
      std::string p;
      ergebnisse.push_back(StapelLesenNr(p));
      if (ergebnisse.back() == 0) {
        EXPECT_EQ(p, i == 0 ? "10" : "12");
      }
    }
    EXPECT_EQ(ergebnisse, f.ergebnisse);
    if (f.meldungszeile == 0) {
      EXPECT_TRUE(MeldungsProtokoll().empty());
      continue;
    }
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    const std::string& m = MeldungsProtokoll()[0].text;
    EXPECT_EQ(m.rfind("Fehler aufgetreten im Stapel\r" + datei.string() +
                          "\rZeile: " + std::to_string(f.meldungszeile) + "\r",
                      0),
              0u)
        << m;
    EXPECT_NE(m.find("bricht hier ab"), std::string::npos) << m;
  }
  // A module after a whole one: only the last module decides.
  BytesSchreiben(datei, "M  VR 24.40 LE\r\nNR  10\r\nE\r\nM  VR 24.40 LE\r\nNR  1");
  ASSERT_EQ(StapelDateiLaden(datei.string()), 0);
  EXPECT_TRUE(Stapel().StapelAbgebrochen);
}

// The Vorwärtsschnitt's word whether heights were computed: absent in a
// module recorded before it was written (the option decides then), in
// capitals or not.
TEST_F(Leser, VorwaertsschnittHoehenwort) {
  const struct {
    const char* standp1;
    std::optional<bool> hoehen;
  } faelle[] = {
      {"STANDP1WS     1000        50.0000       100.0000", std::nullopt},
      {"STANDP1WS     1000        50.0000       100.0000  MITHOEHEN", true},
      {"STANDP1WS     1000        50.0000         0.0000  OHNEHOEHEN", false},
      {"standp1ws 1000 50 0 ohnehoehen", false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.standp1);
    ZeilenLaden({"FERNP1WS 1001 0", f.standp1, "FERNP2WS 2001 0", "STANDP2WS 2000 350 0",
                 "NEUPNR 3001 5", "E Ende"});
    std::string f1, s1, f2, s2, np, nt;
    double a = 0, b = 0, c = 0, d = 0, e = 0, g = 0;
    std::optional<bool> hoehen = !f.hoehen.value_or(false);
    EXPECT_EQ(StapelLesenVorwaertsschnitt(f1, a, s1, b, c, f2, d, s2, e, g, np, nt, &hoehen),
              kStapelModulende);
    EXPECT_EQ(hoehen, f.hoehen);
    EXPECT_EQ(s1 + np, "10003001");
  }
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

// Every number field is read as a whole, a "," as its decimal point: the
// radii and parallel distances too ("12,5" is 12.5, "3,9" is 3.9, never
// the 12 or 3 before the comma).
TEST_F(Leser, KommaIstDasDezimalzeichenJedesZahlfelds) {
  ZeilenLaden({"K1PNR 1 12,5", "K2PNR 2 7.25", "G0DIST 12,5", "G1DIST 3,9"});
  std::string p;
  double r = 0;
  ASSERT_EQ(StapelLesenBogenpunkt(1, p, r), 0);
  EXPECT_DOUBLE_EQ(r, 12.5);
  ASSERT_EQ(StapelLesenBogenpunkt(2, p, r), 0);
  EXPECT_DOUBLE_EQ(r, 7.25);
  double d = 0;
  std::string pl, pw;
  int art = 99;
  ASSERT_EQ(StapelLesenKreisGeradenparameter(d, pl, pw, art), 0);
  EXPECT_DOUBLE_EQ(d, 12.5);
  EXPECT_EQ(art, 2);
  ASSERT_EQ(StapelLesenGeradenparameter(1, d, pl, pw, art), 0);
  EXPECT_DOUBLE_EQ(d, 3.9);
  EXPECT_EQ(art, 20);
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

TEST_F(Leser, SternfelderInJederSatzartSindLesefehler) {
  struct Fall {
    const char* zeile;
    std::function<int()> lesen;
  };
  std::string s1, s2, s3;
  double d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0;
  int art = 0;
  const std::vector<Fall> faelle = {
      {"PAN 1 ***.****", [&] { return StapelLesenPnrMitWerte(s1, s2, d1, d2); }},
      {"NND 1 2 *******.****", [&] { return StapelLesenNnd(s1, s2, d1); }},
      {"PWS 1 1 2 3 **.* 5 t", [&] { return StapelLesenPolar(s1, d1, d2, d3, d4, d5, s2); }},
      {"K0PNR 1 *******.****", [&] { return StapelLesenKreisGeradenpunkt(0, s1, d1); }},
      {"G2DIST *", [&] { return StapelLesenGeradenparameter(2, d1, s1, s2, art); }},
      {"PNRA 1 ****.* 5", [&] { return StapelLesenFlaechenpunkte(s1, d1, art, d2); }},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.zeile);
    MeldungsProtokoll().clear();
    ZeilenLaden({"C", f.zeile, "E"});
    EXPECT_EQ(f.lesen(), kStapelKeineZeilen);
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    EXPECT_NE(MeldungsProtokoll()[0].text.find("Zeile: 2"), std::string::npos);
  }
  (void)s3;
}

TEST_F(Leser, ZusammengesetzteLeserMeldenNurSpaetereFehler) {
  std::string a1, e1, pl1, pw1, a2, e2, pl2, pw2, np, nb;
  double d1 = 0, d2 = 0;
  int art = 0;
  // G1PEN missing: the G1 parameter record stands where G1PEN is expected.
  ZeilenLaden({"G1PAN 1", "G1ORIG", "G2PAN 3", "G2PEN 4", "G2ORIG", "NEUPUNKT 5 x", "E Ende"},
              "/jobs/a.sta");
  long gemeldet = StapelFehlerGemeldet();
  EXPECT_EQ(StapelLesenGeradenschnitt(a1, e1, d1, pl1, pw1, a2, e2, d2, pl2, pw2, art, np, nb),
            kStapelKeineZeilen);
  EXPECT_EQ(StapelFehlerGemeldet(), gemeldet + 1);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Fehler aufgetreten im Stapel\r/jobs/a.sta\rZeile: 2\rUnbekannter Satz \"G1ORIG\" an "
            "dieser Stelle des Moduls: eine abgebrochene oder fremde Zeile.");

  // Nothing left of the module: -1 without a message.
  MeldungsProtokoll().clear();
  ZeilenLaden({"C", "E Ende"});
  gemeldet = StapelFehlerGemeldet();
  EXPECT_EQ(StapelLesenGeradenschnitt(a1, e1, d1, pl1, pw1, a2, e2, d2, pl2, pw2, art, np, nb),
            kStapelKeineZeilen);
  EXPECT_TRUE(MeldungsProtokoll().empty());
  EXPECT_EQ(StapelFehlerGemeldet(), gemeldet);

  // Records out of order: K0P2N where K0P1N belongs is refused.
  MeldungsProtokoll().clear();
  ZeilenLaden({"K0P2N 2", "K0P1N 1", "K0P3N 3", "K0PMN 9 NEU", "E Ende"});
  std::string p1, p2, p3, pm, b;
  EXPECT_EQ(StapelLesenKreismittelpunkt(p1, p2, p3, pm, b), kStapelKeineZeilen);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("Zeile: 1\rUnbekannter Satz \"K0P2N\""),
            std::string::npos);

  // A composite reader reads on to the module's end: a line after its last
  // record (the broken-off end of that record) is refused there; comments
  // and blank lines are not.
  for (const bool gebrochen : {false, true}) {
    MeldungsProtokoll().clear();
    std::vector<std::string> zeilen = {"K0P1N 1", "K0P2N 2", "K0P3N 3", "K0PMN 9", "", "C x"};
    if (gebrochen) zeilen.push_back("0  NEU");
    zeilen.push_back("E Ende");
    ZeilenLaden(zeilen);
    EXPECT_EQ(StapelLesenKreismittelpunkt(p1, p2, p3, pm, b),
              gebrochen ? kStapelKeineZeilen : 0);
    EXPECT_EQ(MeldungsProtokoll().size(), gebrochen ? 1u : 0u);
    EXPECT_EQ(Stapel().StapelPosition, 7);  // the end line, or the refused line, taken
  }
}

TEST_F(Leser, FlaechenGrenzeWirdGeschlossen) {
  std::string name;
  std::vector<std::string> pnr;
  std::vector<double> rad, seite;
  std::vector<int> art;
  long n = 0;
  ZeilenLaden({"C", "NAME", "Acker Nord", "BEMERKUNG", "", "PN 1 10,5", "PNRIG 2 50 20",
               "PNRI 3 40 30", "PNRAG 4 60 10", "E Ende"});
  ASSERT_EQ(StapelFlaecheLesen(name, pnr, rad, art, seite, n), 0);
  EXPECT_EQ(name, "Acker Nord");
  EXPECT_EQ(n, 5);
  EXPECT_EQ(pnr, (std::vector<std::string>{"1", "2", "3", "4", "1"}));
  EXPECT_EQ(art, (std::vector<int>{0, -2, -1, 2, 0}));
  EXPECT_EQ(seite, (std::vector<double>{10.5, 20, 30, 10, 0}));
  EXPECT_EQ(rad, (std::vector<double>{0, 50, 40, 60, 0}));
  EXPECT_EQ(Stapel().StapelZeilenzaehler, 7);  // the three lines after NAME are not counted

  // No boundary, or a foreign record inside it: refused with a message.
  for (const auto& zeilen :
       {std::vector<std::string>{"NAME", "x", "BEMERKUNG", "", "E"},
        std::vector<std::string>{"NAME", "x", "BEMERKUNG", "", "PN 1", "NR 2", "PN 3", "E"},
        std::vector<std::string>{"PN 1 2", "E"}}) {
    MeldungsProtokoll().clear();
    ZeilenLaden(zeilen);
    EXPECT_EQ(StapelFlaecheLesen(name, pnr, rad, art, seite, n), kStapelKeineZeilen);
    EXPECT_EQ(MeldungsProtokoll().size(), 1u);
  }
}

TEST_F(Leser, RueckwaertsschnittViertePwsWirdVerworfen) {
  ZeilenLaden(
      {"PARAM CASSINI", "PWS 1 10", "PWS 2 20", "PWS 3 30", "PWS 4 40", "NEUPNR 9 t", "E Ende"});
  bool cassini = false;
  std::string p1, p2, p3, np, nt;
  double w1 = 0, w2 = 0, w3 = 0;
  EXPECT_EQ(StapelLesenRueckwaertsschnitt(cassini, p1, w1, p2, w2, p3, w3, np, nt),
            kStapelModulende);
  EXPECT_TRUE(cassini);
  EXPECT_EQ(p1 + p2 + p3, "123");
  EXPECT_DOUBLE_EQ(w3, 30.0);
}

// The control-point file named in a batch file is taken relative to the
// batch file's folder and must be an existing regular file.
TEST_F(Leser, HelmertNeuesSystemNurAlsVorhandeneDatei) {
  std::filesystem::create_directories(ordner / "pass");
  BytesSchreiben(ordner / "pass" / "neu.kor", "1 2 3\r\n");
  const std::string lauf = (ordner / "job.sta").string();
  std::string neu = "alt", fix = "alt";
  std::vector<int> pp;
  std::vector<std::string> pnr;
  long n = 0;
  bool m1 = true, anp = true, helmert = false;

  ZeilenLaden({"NEUESSYSTEM  pass/neu.kor  ", "PASSP 11", "KEINPASSP 12", "PARAM FIX 11",
               "PARAM M=1", "PARAM ANPASSUNG", "E Ende"},
              lauf);
  ASSERT_EQ(StapelLesenHelmert(neu, pp, pnr, n, m1, fix, anp, helmert), kStapelModulende);
  EXPECT_EQ(neu, (ordner / "pass" / "neu.kor").string());
  EXPECT_EQ(n, 2);
  EXPECT_EQ(pp, (std::vector<int>{1, 0}));
  EXPECT_EQ(pnr, (std::vector<std::string>{"11", "12"}));
  EXPECT_EQ(fix, "11");
  EXPECT_TRUE(m1 && anp && helmert);

  // Absolute names are taken as they stand; "Stapel A" selects the affine
  // transformation; switches not in the module are off.
  StapelKopfwerteSetzen("", "1", false, "Stapel A");
  ZeilenLaden({"NEUESSYSTEM " + (ordner / "pass" / "neu.kor").string(), "E Ende"}, lauf);
  ASSERT_EQ(StapelLesenHelmert(neu, pp, pnr, n, m1, fix, anp, helmert), kStapelModulende);
  EXPECT_FALSE(helmert || m1 || anp);
  EXPECT_EQ(fix, "");
  EXPECT_EQ(n, 0);

  ZeilenLaden({"NEUESSYSTEM pass\\neu.kor", "E Ende"}, lauf);
  ASSERT_EQ(StapelLesenHelmert(neu, pp, pnr, n, m1, fix, anp, helmert), kStapelModulende);
  EXPECT_EQ(neu, (ordner / "pass" / "neu.kor").string());

  for (const std::string name : {"fehlt.kor", "pass", "C:\\Daten\\neu.kor", ""}) {
    SCOPED_TRACE(name);
    MeldungsProtokoll().clear();
    neu = "alt";
    ZeilenLaden({"NEUESSYSTEM  " + name, "PASSP 11", "E Ende"}, lauf);
    EXPECT_EQ(StapelLesenHelmert(neu, pp, pnr, n, m1, fix, anp, helmert), kStapelKeineZeilen);
    EXPECT_EQ(neu, "alt");
    EXPECT_EQ(MeldungsProtokoll().size(), 1u);
  }
}

TEST_F(Leser, NeupunktFesteZeileUndGeradenparameterDerAnderenLinie) {
  ZeilenLaden({"G2PLPN 5", "G1PWIN 7 0.0000", "NEUPUNKT          0  -   -", "E"});
  double d = 0;
  std::string pl, pw;
  int art = 0;
  // The other line's record where line 1's belongs: refused.
  EXPECT_EQ(StapelLesenGeradenparameter(1, d, pl, pw, art), kStapelKeineZeilen);
  EXPECT_EQ(MeldungsProtokoll().size(), 1u);
  ASSERT_EQ(StapelLesenGeradenparameter(1, d, pl, pw, art), 0);
  EXPECT_EQ(art, 40);
  EXPECT_EQ(pw, "7");
  EXPECT_EQ(pl, "");
  std::string p, b;
  ASSERT_EQ(StapelNeupunkteLesen(p, b), 0);
  EXPECT_EQ(p + "|" + b, "0|-");
}

// The circle writers' line for a solution without point ("0 - -") reads as
// number "0" and code "-" and is told apart from a point stored under "0"
// with the code "-" ("0 -"), whatever the blanks between the fields.
TEST_F(Leser, NeupunktOhnePunktVonNullMitStrichUnterschieden) {
  struct Fall {
    const char* zeile;
    const char* gelesen;
    bool ohnePunkt;
  };
  // gelesen null: a third field that is not the fixed line's is none of
  // the record's (a line run into it), and the record is refused.
  for (const Fall& fall : std::vector<Fall>{{"NEUPUNKT          0  -   -", "0|-", true},
                                            {"NEUPUNKT 0 - -", "0|-", true},
                                            {"NEUPUNKT         0  -", "0|-", false},
                                            {"NEUPUNKT 0 -", "0|-", false},
                                            {"NEUPUNKT 0 - - x", nullptr, false},
                                            {"NEUPUNKT 0 -x -", nullptr, false},
                                            {"NEUPUNKT 00 - -", nullptr, false},
                                            {"NEUPUNKT         0  ", "0|", false},
                                            {"NEUPUNKT       102  -", "102|-", false}}) {
    SCOPED_TRACE(fall.zeile);
    ZeilenLaden({fall.zeile, "E"});
    std::string p, b;
    bool ohne = !fall.ohnePunkt;
    MeldungsProtokoll().clear();
    if (!fall.gelesen) {
      EXPECT_EQ(StapelNeupunkteLesen(p, b, &ohne), kStapelKeineZeilen);
      ASSERT_EQ(MeldungsProtokoll().size(), 1u);
      EXPECT_NE(MeldungsProtokoll()[0].text.find("Der Satz NEUPUNKT hat "), std::string::npos);
      continue;
    }
    ASSERT_EQ(StapelNeupunkteLesen(p, b, &ohne), 0);
    EXPECT_EQ(p + "|" + b, fall.gelesen);
    EXPECT_EQ(ohne, fall.ohnePunkt);
  }
}

}  // namespace
