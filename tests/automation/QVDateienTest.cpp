// QV: KOR files in and out (byte for byte against files written by hand),
// control-point files, parameters from them and the chains file ->
// transformation -> file.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "QVTestHilfe.h"
#include "TestSupport.h"
#include "store/Dateimodul.h"

namespace fs = std::filesystem;
using testsupport::DateiBytes;
using testsupport::DateiBytesSchreiben;
using testsupport::FrischerOrdner;

namespace {

constexpr double kUnberuehrt = -7.25;
constexpr double kGenau = 1e-9;

std::string Daten(const std::string& name) { return (fs::path("data") / name).string(); }

struct Helmert {
  double ys = kUnberuehrt, xs = kUnberuehrt, Ys = kUnberuehrt, Xs = kUnberuehrt, a = kUnberuehrt,
         b = kUnberuehrt, maxAbstand = kUnberuehrt;
  std::vector<double> vy = std::vector<double>(1001, kUnberuehrt), vx = vy, wl = vy;
};

enmResult HelmertAusDatei(QV& qv, const std::string& datei, Helmert& h) {
  return qv.HelmertTransformationParameterPasspunktdatei(datei, true, h.ys, h.xs, h.Ys, h.Xs, h.a,
                                                         h.b, h.vy, h.vx, h.wl, &h.maxAbstand);
}

}  // namespace

TEST_F(QVTest, KoordinatendateiLesenUndSchreiben) {
  const fs::path ordner = FrischerOrdner("kor");
  EXPECT_EQ(qv().KoordinatendateiLesen(Daten("Punkte.kor")), 3);
  EXPECT_EQ(Kor().KorPnr(2), "A7");
  // " 100" finds "100".
  double s = 0;
  EXPECT_EQ(qv().EntfernungskontrollePnr(" 100", "101", s), enmResult::Fehler_Allgemein);
  EXPECT_NEAR(s, std::hypot(100.001, 99.997), 1e-6);
  // Written with the default 3 decimals: the file read, byte for byte.
  const fs::path drei = ordner / "drei.kor";
  EXPECT_EQ(qv().KoordinatendateiSchreiben(drei.string()), 3);
  EXPECT_EQ(DateiBytes(drei), DateiBytes(Daten("Punkte.kor")));
  // With 2 decimals, which stay in force for the desktop's later saves too.
  const fs::path zwei = ordner / "zwei.kor";
  EXPECT_EQ(qv().KoordinatendateiSchreiben(zwei.string(), 2), 3);
  EXPECT_EQ(DateiBytes(zwei), DateiBytes(Daten("Punkte2.kor")));
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 2);
  const fs::path desktop = ordner / "desktop.kor";
  ASSERT_EQ(DateiKoordinatenSchreiben(desktop.string()), 0);
  EXPECT_EQ(DateiBytes(desktop), DateiBytes(Daten("Punkte2.kor")));
}

TEST_F(QVTest, KoordinatendateiLesenFehlerfaelle) {
  const fs::path ordner = FrischerOrdner("kor-fehler");
  Punkt("5", 1, 2);
  for (const std::string& name : {Daten("fehlt.kor"), std::string(""), ordner.string()}) {
    EXPECT_EQ(qv().KoordinatendateiLesen(name), -1) << name;
    EXPECT_EQ(Kor().KorAnzahl(), 1);  // the store stays
    EXPECT_TRUE(Texte().empty());
  }
  // Binary bytes are no text file: -1 with the reader's message, the store
  // as it was. A 1 MB line holds no point: no crash.
  const fs::path binaer = ordner / "binaer.kor";
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(i * 37 % 256);
  DateiBytesSchreiben(binaer, bytes);
  EXPECT_EQ(qv().KoordinatendateiLesen(binaer.string()), -1);
  EXPECT_EQ(Kor().KorAnzahl(), 1);
  ASSERT_EQ(Texte().size(), 1u);
  EXPECT_EQ(Texte()[0], "Koordinatendatei\r" + binaer.string() +
                            "\rist keine Textdatei und wurde nicht gelesen !");
  const fs::path lang = ordner / "lang.kor";
  // A Rechtswert of digits beyond every number is no number: no KOR line,
  // the file refused at it (-1, the store as it was), no crash.
  DateiBytesSchreiben(lang, "      1   " + std::string(1 << 20, '7') + "  5\r\n" +
                                "        2      1010.000      2000.000\r\n");
  EXPECT_EQ(qv().KoordinatendateiLesen(lang.string()), -1);
  EXPECT_EQ(Kor().KorAnzahl(), 1);
  ASSERT_EQ(Texte().size(), 1u);
  EXPECT_EQ(Texte()[0], "Fehler in Zeile 1 der Koordinatendatei\r" + lang.string() +
                            "\rDie Zeile ist keine Zeile einer Koordinatendatei: "
                            "\"77777777777777777777...\" ist kein Rechtswert.\rDie Datei wurde "
                            "nicht gelesen.");
  // The automation's read of the job refuses a GSI file: its coordinate
  // words are no numbers as a whole (the 81 and 82 they begin with are word
  // indices), so no 1 point at (81, 82).
  const fs::path gsi = ordner / "tag.gsi";
  DateiBytesSchreiben(gsi,
                      "*110001+0000000000000101 81..00+0000000451234567 "
                      "82..00+0000000561234567 83..00+0000000000012345 \r\n");
  EXPECT_EQ(qv().KoordinatendateiLesen(gsi.string()), -1);
  EXPECT_EQ(Kor().KorAnzahl(), 1);
  EXPECT_EQ(Kor().KorPnr(0), "5");
  ASSERT_EQ(Texte().size(), 1u);
  EXPECT_NE(Texte()[0].find("\"81..00+0000000451234567\" ist kein Rechtswert."),
            std::string::npos)
      << Texte()[0];
  // Double numbers: the reader's warning comes back among the messages.
  const fs::path doppelt = ordner / "doppelt.kor";
  DateiBytesSchreiben(doppelt, "1 10 20\r\n1 11 21\r\n2 30 40\r\n");
  EXPECT_EQ(qv().KoordinatendateiLesen(doppelt.string()), 3);
  ASSERT_EQ(Texte().size(), 1u);
  EXPECT_EQ(Texte()[0], "Achtung, doppelte Punkte vorhanden !");
  // More than 20000 points: the first 20000, and the limit message.
  const fs::path voll = ordner / "voll.kor";
  std::string zeilen;
  for (int i = 1; i <= 20001; ++i) zeilen += std::to_string(i) + " 1000 2000\r\n";
  DateiBytesSchreiben(voll, zeilen);
  EXPECT_EQ(qv().KoordinatendateiLesen(voll.string()), 20000);
  ASSERT_FALSE(Texte().empty());
  EXPECT_NE(Texte()[0].find("Punkten überschritten !"), std::string::npos);
  // One point: 1.
  const fs::path einer = ordner / "einer.kor";
  DateiBytesSchreiben(einer, "1 10 20\n");
  EXPECT_EQ(qv().KoordinatendateiLesen(einer.string()), 1);
}

TEST_F(QVTest, KoordinatendateiSchreibenFehlerfaelle) {
  const fs::path ordner = FrischerOrdner("kor-schreiben");
  // Empty store: an empty file, 0.
  const fs::path leer = ordner / "leer.kor";
  EXPECT_EQ(qv().KoordinatendateiSchreiben(leer.string()), 0);
  EXPECT_TRUE(fs::exists(leer));
  EXPECT_EQ(DateiBytes(leer), "");

  const fs::path ziel = ordner / "ziel.kor";
  DateiBytesSchreiben(ziel, "alt\r\n");
  Punkt("1", 12345678.5, 100);  // 8 integer places do not fit
  EXPECT_EQ(qv().KoordinatendateiSchreiben(ziel.string()), -1);
  EXPECT_EQ(DateiBytes(ziel), "alt\r\n");
  EXPECT_EQ(Texte().size(), 1u);
  Kor().KorRechts(0) = 100;
  // Decimals outside 0 ... 30: -1, the decimals in force unchanged, the
  // target unchanged.
  for (std::int32_t nachkomma : {-1, 31, 32767, -2147483647 - 1}) {
    EXPECT_EQ(qv().KoordinatendateiSchreiben(ziel.string(), nachkomma), -1) << nachkomma;
    EXPECT_EQ(Opt().NachkommastellenSpeichern, 3);
    EXPECT_EQ(DateiBytes(ziel), "alt\r\n");
  }
  EXPECT_EQ(qv().KoordinatendateiSchreiben(ziel.string(), 0), 1);
  EXPECT_EQ(DateiBytes(ziel), "             1        100        100        0  \r\n");
  // A folder, a missing folder, no name.
  for (const std::string& name :
       {ordner.string(), (ordner / "fehlt" / "x.kor").string(), std::string("")}) {
    EXPECT_EQ(qv().KoordinatendateiSchreiben(name), -1) << name;
  }
}

TEST_F(QVTest, PasspunktdateiEinlesen) {
  const fs::path ordner = FrischerOrdner("pass");
  const std::vector<std::string> zeilen{"1 5000 6000 12.5 K", "  2\t5000.5  6010,25", "3 1 2"};
  std::vector<std::vector<QVPasspunkt>> eintraege;
  for (const char* ende : {"\r\n", "\n", "\r"}) {
    const fs::path p = ordner / "pass.txt";
    DateiBytesSchreiben(p, testsupport::ZeilenVerbinden(zeilen, ende));
    EXPECT_EQ(qv().PasspunktdateiEinlesen(p.string()), 3);
    eintraege.emplace_back(qv().Passpunkte().begin(), qv().Passpunkte().begin() + 3);
  }
  const auto& e = eintraege[0];
  EXPECT_EQ(e[0].pnr, "1");
  EXPECT_EQ(e[0].rechts, 5000.0);
  EXPECT_EQ(e[0].hoch, 6000.0);
  EXPECT_EQ(e[0].hoehe, 12.5);
  EXPECT_EQ(e[0].code, "K");
  EXPECT_EQ(e[1].pnr, "2");
  EXPECT_EQ(e[1].rechts, 5000.5);
  EXPECT_EQ(e[1].hoch, 6010.25);
  for (std::size_t k = 1; k < eintraege.size(); ++k) {
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(eintraege[k][i].pnr, e[i].pnr);
      EXPECT_EQ(eintraege[k][i].rechts, e[i].rechts);
      EXPECT_EQ(eintraege[k][i].hoch, e[i].hoch);
    }
  }
  // A blank line is a record with an empty number.
  const fs::path leerzeile = ordner / "leerzeile.txt";
  DateiBytesSchreiben(leerzeile, "1 5000 6000\r\n\r\n2 5000 6010\r\n");
  EXPECT_EQ(qv().PasspunktdateiEinlesen(leerzeile.string()), 3);
  EXPECT_EQ(qv().Passpunkte()[1].pnr, "");
  // A file that is no text, and a line that is no KOR line (a Rechtswert
  // of digits beyond every number), refuse the file as the job open does:
  // -1, never a control point at Rechtswert 0.
  const fs::path binaer = ordner / "binaer.txt";
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(i * 37 % 256);
  DateiBytesSchreiben(binaer, bytes);
  EXPECT_EQ(qv().PasspunktdateiEinlesen(binaer.string()), -1);
  DateiBytesSchreiben(binaer, "1 " + std::string(1 << 20, '5') + " 6000\n2 5000 6010\n");
  EXPECT_EQ(qv().PasspunktdateiEinlesen(binaer.string()), -1);
  EXPECT_EQ(qv().PasspunktdateiEinlesen((ordner / "fehlt.txt").string()), -1);
  EXPECT_EQ(qv().PasspunktdateiEinlesen(ordner.string()), -1);
}

TEST_F(QVTest, HelmertParameterAusPasspunktdatei) {
  const fs::path ordner = FrischerOrdner("pass-helmert");
  Punkt("1", 1000, 2000);
  Punkt("2", 1010, 2000);
  const fs::path pass = ordner / "pass.txt";
  DateiBytesSchreiben(pass, "1 5000 6000 99 X\n2 5000 6010\n");
  Helmert h;
  EXPECT_EQ(HelmertAusDatei(qv(), pass.string(), h), enmResult::ok);
  EXPECT_NEAR(h.ys, 1005, kGenau);
  EXPECT_NEAR(h.Ys, 5000, kGenau);
  EXPECT_NEAR(h.Xs, 6005, kGenau);
  EXPECT_NEAR(h.a, 0, kGenau);
  EXPECT_NEAR(h.b, -1, kGenau);
  EXPECT_NEAR(h.maxAbstand, 5, kGenau);
  EXPECT_NEAR(h.vy[0], 0, kGenau);
  EXPECT_EQ(h.vy[2], kUnberuehrt);

  struct Fall {
    std::string inhalt;
    enmResult ergebnis;
  };
  std::string zuViele;
  for (int i = 0; i < 1002; ++i) zuViele += std::to_string(i + 1) + " 1 2\n";
  for (const Fall& f : {Fall{"1 5000 6000\n", enmResult::Fehler_ZuweningePunkte},
                        Fall{"", enmResult::Fehler_ZuweningePunkte},
                        Fall{"1 5000 6000\n\n2 5000 6010\n", enmResult::Fehler_PunktNichtVorhanden},
                        Fall{"1 5000 6000\n3 5000 6010\n", enmResult::Fehler_PunktNichtVorhanden},
                        Fall{zuViele, enmResult::Fehler_ZuvielePunkte}}) {
    DateiBytesSchreiben(pass, f.inhalt);
    Helmert g;
    EXPECT_EQ(HelmertAusDatei(qv(), pass.string(), g), f.ergebnis) << f.inhalt.substr(0, 40);
    EXPECT_EQ(g.a, kUnberuehrt);
    EXPECT_EQ(g.vy[0], kUnberuehrt);
  }
  Helmert g;
  EXPECT_EQ(HelmertAusDatei(qv(), (ordner / "fehlt.txt").string(), g),
            enmResult::Fehler_DateiNichtVorhanden);
}

TEST_F(QVTest, AffinParameterAusPasspunktdatei) {
  // 1001 control points (the most a file may hold) on an affine stretch.
  const fs::path ordner = FrischerOrdner("pass-affin");
  std::string inhalt;
  for (int i = 0; i < 1001; ++i) {
    const double rw = i % 37, hw = i / 37;
    Punkt(std::to_string(i + 1), rw, hw);
    inhalt += std::to_string(i + 1) + " " + std::to_string(7 + 3 * rw) + " " +
              std::to_string(5 + 2 * hw) + "\r\n";
  }
  const fs::path pass = ordner / "pass.txt";
  DateiBytesSchreiben(pass, inhalt);
  double ys, xs, Ys, Xs, a10 = 0, a11 = 0, a12 = 0, a20 = 0, a21 = 0, a22 = 0;
  std::vector<double> vy(1001), vx(1001), wl(1001);
  EXPECT_EQ(qv().AffinTransformationParameterPasspunktdatei(pass.string(), ys, xs, Ys, Xs, a10, a11,
                                                            a12, a20, a21, a22, vy, vx, wl),
            enmResult::ok);
  EXPECT_NEAR(a10, 5, 1e-9);
  EXPECT_NEAR(a11, 2, 1e-9);
  EXPECT_NEAR(a12, 0, 1e-9);
  EXPECT_NEAR(a20, 7, 1e-9);
  EXPECT_NEAR(a21, 0, 1e-9);
  EXPECT_NEAR(a22, 3, 1e-9);
  // The residual arrays must hold every control point.
  std::vector<double> kurz(1000);
  EXPECT_EQ(StatusVon([&] {
              qv().AffinTransformationParameterPasspunktdatei(
                  pass.string(), ys, xs, Ys, Xs, a10, a11, a12, a20, a21, a22, vy, kurz, wl);
            }),
            QVStatus::FeldZuKurz);
  // Helmert takes at most 101 control points: 1.
  Helmert h;
  EXPECT_EQ(HelmertAusDatei(qv(), pass.string(), h), enmResult::Fehler_Allgemein);
}

TEST_F(QVTest, HelmertKette) {
  const fs::path ordner = FrischerOrdner("kette");
  const fs::path pass = ordner / "pass.txt";
  DateiBytesSchreiben(pass, "1 5000 6000\r\n2 5000 6010\r\n");
  const fs::path neu = ordner / "neu.kor";
  EXPECT_EQ(qv().HelmertTransformationKoordinatendateiPasspunktdatei(Daten("Alt.kor"),
                                                                     pass.string(), neu.string()),
            enmResult::ok);
  EXPECT_EQ(DateiBytes(neu), DateiBytes(Daten("Neu.kor")));
  EXPECT_EQ(Kor().KorAnzahl(), 3);

  // A point beyond the control-point field: 9, every point transformed and written.
  const fs::path alt4 = ordner / "alt4.kor";
  DateiBytesSchreiben(alt4, DateiBytes(Daten("Alt.kor")) + "4 1030 2000\r\n");
  EXPECT_EQ(qv().HelmertTransformationKoordinatendateiPasspunktdatei(alt4.string(), pass.string(),
                                                                     neu.string(), 1),
            enmResult::Hinweis_PunktAusserhalbDesPasspunktfeldes);
  const std::string letzte = "             4      5000.0      6030.0       0.0  \r\n";
  ASSERT_GE(DateiBytes(neu).size(), letzte.size());
  EXPECT_EQ(DateiBytes(neu).substr(DateiBytes(neu).size() - letzte.size()), letzte);

  // The steps that stop the chain.
  const fs::path einer = ordner / "einer.kor";
  DateiBytesSchreiben(einer, "1 1000 2000\r\n");
  DateiBytesSchreiben(neu, "alt\r\n");
  struct Fall {
    std::string kor, pass;
    enmResult ergebnis;
  };
  for (const Fall& f :
       {Fall{Daten("fehlt.kor"), pass.string(), enmResult::Fehler_DateiNichtVorhanden},
        Fall{einer.string(), pass.string(), enmResult::Fehler_ZuweningePunkte},
        Fall{Daten("Alt.kor"), (ordner / "fehlt.txt").string(),
             enmResult::Fehler_DateiNichtVorhanden},
        Fall{Daten("Punkte.kor"), pass.string(), enmResult::Fehler_PunktNichtVorhanden}}) {
    EXPECT_EQ(qv().HelmertTransformationKoordinatendateiPasspunktdatei(f.kor, f.pass, neu.string()),
              f.ergebnis)
        << f.kor << " " << f.pass;
    EXPECT_EQ(DateiBytes(neu), "alt\r\n");
  }
  // The transformed file cannot be written (a value beyond its field): 11,
  // its old content kept.
  const fs::path gross = ordner / "gross.txt";
  DateiBytesSchreiben(gross, "1 5000 9999990\r\n2 5000 10000000\r\n");
  EXPECT_EQ(qv().HelmertTransformationKoordinatendateiPasspunktdatei(Daten("Alt.kor"),
                                                                     gross.string(), neu.string()),
            enmResult::Fehler_DateiNichtVorhanden);
  EXPECT_EQ(DateiBytes(neu), "alt\r\n");
  EXPECT_FALSE(Texte().empty());
}

TEST_F(QVTest, AffinKette) {
  const fs::path ordner = FrischerOrdner("kette-affin");
  // The quarter turn as an affine transformation from three control points.
  const fs::path pass = ordner / "pass.txt";
  DateiBytesSchreiben(pass, "1 5000 6000\n2 5000 6010\n3 5000 6005\n");
  const fs::path neu = ordner / "neu.kor";
  // Three collinear control points carry no affine transformation: 1.
  EXPECT_EQ(qv().AffinTransformationKoordinatendateiPasspunktdatei(Daten("Alt.kor"), pass.string(),
                                                                   neu.string()),
            enmResult::Fehler_Allgemein);
  EXPECT_FALSE(fs::exists(neu));
  // Point 5 (1005, 2010) off the line gives the plane; the quarter turn takes it to
  // (4990, 6005).
  const fs::path alt = ordner / "alt.kor";
  DateiBytesSchreiben(alt, DateiBytes(Daten("Alt.kor")) + "5 1005 2010\r\n");
  DateiBytesSchreiben(pass, "1 5000 6000\n2 5000 6010\n5 4990 6005\n");
  EXPECT_EQ(qv().AffinTransformationKoordinatendateiPasspunktdatei(alt.string(), pass.string(),
                                                                   neu.string(), 3),
            enmResult::ok);
  EXPECT_EQ(DateiBytes(neu), DateiBytes(Daten("Neu.kor")) +
                                 "             5      4990.000      6005.000       0.000  \r\n");
}
