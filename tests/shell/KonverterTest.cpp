// The menu "&Konverter" as a surveyor works it: the entries clicked, the
// file names, values and choices answered in their dialogs, and every
// output file compared byte for byte with the lines written out here by hand
// (Windows-1252, CR LF).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "AuftragTestHilfe.h"
#include "shell/DialmkForm.h"
#include "shell/DialmuForm.h"
#include "shell/Dialog2DateinamenForm.h"
#include "shell/convert/Konverter.h"
#include "store/DialektEdbs.h"
#include "store/DialektSonstige.h"

namespace {

namespace fs = std::filesystem;
using auftragteste::AuftragTest;

// Lines as a file holds them: CR LF after each.
std::string Crlf(const std::vector<std::string>& zeilen) {
  std::string s;
  for (const std::string& z : zeilen) s += z + "\r\n";
  return s;
}
std::string Leer(int n) { return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' '); }

// A KOR line with three decimals, put together field by field: 6 blanks,
// point number in 8, 3 blanks, Rechtswert in 11, 3 blanks, Hochwert in 11,
// 1 blank, Höhe in 11, 2 blanks, code.
std::string Kor(const std::string& pnr, const std::string& r, const std::string& h,
                const std::string& z, const std::string& code) {
  auto rechts = [](const std::string& t, int n) {
    return Leer(n - static_cast<int>(t.size())) + t;
  };
  return Leer(6) + rechts(pnr, 8) + Leer(3) + rechts(r, 11) + Leer(3) + rechts(h, 11) + " " +
         rechts(z, 11) + "  " + code;
}

class KonverterTest : public AuftragTest {
 protected:
  void SetUp() override {
    AuftragTest::SetUp();
    RohdatenkonverterZuruecksetzen();
  }
  void TearDown() override {
    RohdatenkonverterZuruecksetzen();
    AuftragTest::TearDown();
  }

  static void Tippen(ui::TextBox& t, const std::string& text) {
    ui::user::focus(t);
    for (int n = t.length(); n > 0 && !t.text().empty(); --n) ui::user::key(t, ui::key::Back);
    ui::user::type(t, text);
  }
  // The value window: the texts typed (none: the defaults stay), then OK;
  // `vorgaben` (when given) are checked first.
  void Werte(const std::vector<std::string>& texte, const std::vector<std::string>& vorgaben = {}) {
    b->expectModal<QxDialmkForm>([texte, vorgaben](QxDialmkForm& f) {
      for (std::size_t i = 0; i < vorgaben.size(); ++i)
        EXPECT_EQ(f.Dialmk_Wert(static_cast<int>(i)).text(), vorgaben[i]);
      for (std::size_t i = 0; i < texte.size(); ++i)
        Tippen(f.Dialmk_Wert(static_cast<int>(i)), texte[i]);
      ui::user::click(f.Dialog_Wahlfeld1);
    });
  }
  void WerteAbbruch() {
    b->expectModal<QxDialmkForm>([](QxDialmkForm& f) { ui::user::click(f.Dialog_Wahlfeld2); });
  }
  // The choice window answered with option 1 to 3; 0 cancels.
  void Wahl(int option, const std::string& titel = {}) {
    b->expectModal<QxDialmuForm>([option, titel](QxDialmuForm& f) {
      if (!titel.empty()) {
        EXPECT_EQ(f.caption(), titel);
      }
      if (option == 0) {
        ui::user::click(f.DialmuWahlAbb);
        return;
      }
      ui::user::click(f.DialmuOption(option - 1));
      ui::user::click(f.DialmuWahlOk);
    });
  }
  // A click on an entry; an entry the main window keeps hidden (or under a
  // hidden submenu) cannot be clicked by a user, its handler runs all the same.
  void Klick(ui::MenuItem& m) {
    if (!ui::user::click(m)) m.fireClick();
  }
  std::string Inhalt(const std::string& datei) const { return testsupport::DateiBytes(datei); }
  // A geographic file to KOR and back with the same ellipsoid and plane
  // choice (through name.kor to name.geo): every point comes back as
  // expected (degrees, minutes, seconds of latitude and longitude) to a
  // ten-thousandth of a second.
  void GeoHinUndZurueck(int ellipsoid, int ebene, const std::string& eingabe,
                        const std::string& name,
                        const std::vector<std::array<double, 6>>& erwartet) {
    const std::string kor = Pfad(name + ".kor"), geo = Pfad(name + ".geo");
    Wahl(ellipsoid, "Ellipsoid- Dimensionen");
    Wahl(ebene, "Ebene konforme Koordinaten");
    Namen(eingabe, kor);
    Klick(h->MenüKonvertierenGeo(0));
    Wahl(ellipsoid);
    Wahl(ebene);
    Namen(kor, geo);
    NamenEnde();
    Klick(h->MenüKonvertierenKor(40));
    std::vector<std::string> z;
    std::string fehler;
    ASSERT_TRUE(TextdateiLesen(geo, z, fehler));
    ASSERT_EQ(z.size(), erwartet.size());
    for (std::size_t i = 0; i < z.size(); ++i) {
      std::string pnr;
      double w[6];
      ASSERT_EQ(UtilGeoZeileZerlegen(z[i], pnr, w[0], w[1], w[2], w[3], w[4], w[5]), 0);
      const auto& e = erwartet[i];
      EXPECT_NEAR((w[0] * 3600 + w[1] * 60 + w[2]) - (e[0] * 3600 + e[1] * 60 + e[2]), 0, 0.00011)
          << z[i];
      EXPECT_NEAR((w[3] * 3600 + w[4] * 60 + w[5]) - (e[3] * 3600 + e[4] * 60 + e[5]), 0, 0.00011)
          << z[i];
    }
  }
  // A file of raw bytes.
  std::string Roh(const std::string& name, const std::string& bytes) const {
    testsupport::DateiBytesSchreiben(ordner / name, bytes);
    return Pfad(name);
  }
};

// --- the menu -------------------------------------------------------------------------

TEST_F(KonverterTest, MenueWieGeplantSichtbarUndVerbunden) {
  struct Eintrag {
    const char* name;
    int index;
    bool sichtbar;
    bool handler;
  };
  const Eintrag tabelle[] = {
      {"MenüKonvertierenHli", 0, true, true},
      {"MenüKonvertierenGSIEdit", -1, true, true},
      {"MenüKonvertierenEditGSI", -1, true, true},
      {"MenüKonvertierenDisto", -1, false, false},
      {"MenüKonvertierenGSIKOR", -1, true, true},
      {"MenüKonvertierenNIVDAT", -1, false, true},
      {"MenüKonvertierenZehnzueins", -1, false, true},
      {"MenüKonvertierenZeissGSI", -1, false, true},
      {"MenüKonvertierenZeissKOR", -1, true, true},
      {"MenüKonvertierenZeissStapel", 0, true, true},
      {"MenüKonvertierenZeissStapel", 2, true, true},
      {"MenüKonvertierenKafka", -1, false, false},
      {"MenüKonvertierenLt5Hli", -1, true, true},
      {"MenüKonvertierenKor", 0, false, true},
      {"MenüKonvertierenKor", 2, false, true},
      {"MenüKonvertierenKor", 10, false, true},
      {"MenüKonvertierenKor", 11, true, true},
      {"MenüKonvertierenKor", 12, true, true},
      {"MenüKonvertierenKor", 13, true, true},
      {"MenüKonvertierenKor", 20, false, true},
      {"MenüKonvertierenKor", 22, false, true},
      {"MenüKonvertierenKor", 23, true, true},
      {"MenüKonvertierenKor", 30, true, true},
      {"MenüKonvertierenKor", 40, true, true},
      {"MenüKonvertierenKor", 50, true, true},
      {"MenüKonvertierenKor", 60, true, true},
      {"MenüKonvertierenGeograf", -1, true, true},
      {"MenüKonvertierenFreiKor", -1, true, true},
      {"MenüKonvertierenKatdatei", -1, false, false},
      {"MenüKonvertierenKat", 0, true, true},
      {"MenüKonvertierenKat", 3, true, true},
      {"MenüKonvertierenGeo", 0, true, true},
      {"MenüKonvertierenGPSKor", 1, true, true},
      {"MenüKonvertierenGPSKor", 2, true, true},
  };
  for (const Eintrag& e : tabelle) {
    ui::MenuItem& m = hauptteste::Menue(*h, e.name, e.index);
    SCOPED_TRACE(std::string(e.name) + " " + std::to_string(e.index));
    EXPECT_EQ(m.visible(), e.sichtbar);
    EXPECT_EQ(static_cast<bool>(m.onClick), e.handler);
  }
}

// --- height list ----------------------------------------------------------------------

TEST_F(KonverterTest, HoehenlisteZweiDateienDeltaHWiederAngeboten) {
  const std::string ein1 =
      Datei("a.hli", {"1234 0", "", "   ", "      1001    12.345", "1002 100,5"});
  const std::string ein2 = Datei("b.hli", {"7 1"});
  const std::string aus1 = Pfad("a_neu.hli"), aus2 = Pfad("b_neu.hli");
  Namen(ein1, aus1);
  Werte({"0.5"}, {"0"});
  Namen(ein2, aus2);
  Werte({}, {"0.5"});
  NamenEnde();
  Klick(h->MenüKonvertierenHli(0));
  // "1234" has no height and keeps none.
  EXPECT_EQ(Inhalt(aus1), Crlf({Leer(6) + "    1234" + " " + "      0.000" + "  ",
                                Leer(6) + "    1001" + " " + "     12.845" + "  ",
                                Leer(6) + "    1002" + " " + "    101.000" + "  "}));
  EXPECT_EQ(Inhalt(aus2), Crlf({Leer(6) + "       7" + " " + "      1.500" + "  "}));
  // The second pass offered the first input name; the filters of a height list.
  const auto& f = b->fileRequests();
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0].filter, "Höhenliste |*.hli");
  EXPECT_EQ(f[1].filter, "Höhenliste |*.hli");
  EXPECT_EQ(f[1].fileName, "a.hli");
  EXPECT_EQ(f[2].fileName, ein1);
  ASSERT_EQ(b->modalCaptions().size(), 5u);
}

// A small constant is offered again as the number it is: accepted in the
// next pass it adds the same 0.05 mm (not 5 m).
TEST_F(KonverterTest, HoehenlisteKleineKonstanteWiederAngeboten) {
  Opt().NachkommastellenSpeichern = 5;
  const std::string ein = Datei("a.hli", {"1001 12.345"});
  const std::string aus1 = Pfad("a1.hli"), aus2 = Pfad("a2.hli");
  Namen(ein, aus1);
  Werte({"0,00005"}, {"0"});
  Namen(ein, aus2);
  Werte({}, {"0.00005"});
  NamenEnde();
  Klick(h->MenüKonvertierenHli(0));
  const std::string zeile = Crlf({Leer(6) + "    1001" + " " + "     12.34505" + "  "});
  EXPECT_EQ(Inhalt(aus1), zeile);
  EXPECT_EQ(Inhalt(aus2), zeile);
}

// "Wert addieren" shifts the heights a list holds: a point without height
// (0.000) stays without, and every line's code goes out with its point.
TEST_F(KonverterTest, HoehenlistePunkteOhneHoeheUndCodesBleiben) {
  const std::string ein = Datei("c.hli", {"      101     123.456  HP", "104 0.000 X", "103 0",
                                          "106 -0,5 K1 Rest"});
  const std::string aus = Pfad("c_neu.hli");
  Namen(ein, aus);
  Werte({"1"});
  NamenEnde();
  Klick(h->MenüKonvertierenHli(0));
  EXPECT_EQ(Inhalt(aus), Crlf({Leer(6) + "     101" + " " + "    124.456" + "  HP",
                               Leer(6) + "     104" + " " + "      0.000" + "  X",
                               Leer(6) + "     103" + " " + "      0.000" + "  ",
                               Leer(6) + "     106" + " " + "      0.500" + "  K1"}));
  EXPECT_TRUE(b->messages().empty());
}

TEST_F(KonverterTest, HoehenlisteAbbruchDerKonstanteUeberspringtDieDatei) {
  const std::string ein = Datei("a.hli", {"1 1"});
  const std::string aus = Pfad("x.hli");
  Namen(ein, aus);
  WerteAbbruch();
  Namen(ein, aus);
  Werte({"-2,25"});
  NamenEnde();
  Klick(h->MenüKonvertierenHli(0));
  EXPECT_EQ(Inhalt(aus), Crlf({Leer(6) + "       1" + " " + "     -1.250" + "  "}));
}

// A Höhenliste the program wrote ("&Wert addieren" with the constant 0),
// damaged, is refused by "&Wert addieren": two lines run into one (the
// second point was dropped without a word), the last line without its end
// cut inside its height (100.2 for 100.250 was shifted and written) or
// inside its number, standing alone (a point 47 was written), a height
// that is no number ("***.***" of an overflow, "1X0.250": a point without
// height, or 1.000, was written), a blank put into the height ("100.2 50":
// 100.2 with the code "50" was written) and a number alone right after a
// line of the program (the rest of that line broken in two: elsewhere a
// number alone is a point without height); the message names the line,
// and no target is written (the file-name dialog took the old one away).
TEST_F(KonverterTest, HoehenlisteGanzOderVerweigert) {
  const std::string ein = Datei("ein.hli", {"1001 123.456 HP", "0815 -12.5 A", "4711 100.25 X"});
  const std::string hli = Pfad("prog.hli");
  Namen(ein, hli);
  Werte({"0"});
  NamenEnde();
  Klick(h->MenüKonvertierenHli(0));
  const std::vector<std::string> zeilen = {Leer(6) + "    1001" + " " + "    123.456" + "  HP",
                                           Leer(6) + "    0815" + " " + "    -12.500" + "  A",
                                           Leer(6) + "    4711" + " " + "    100.250" + "  X"};
  const std::string bytes = Inhalt(hli);
  ASSERT_EQ(bytes, Crlf(zeilen));
  const std::string kein = "\rDie Datei wurde nicht gelesen.\rEs wurde keine Ausgabedatei "
                           "geschrieben.";
  struct Fall {
    const char* name;
    std::string bytes;
    std::string meldung;
  };
  const std::string letzte = zeilen[0] + "\r\n" + zeilen[1] + "\r\n";
  std::string ziffer = bytes;
  ziffer[ziffer.find("100.250") + 1] = 'X';
  std::string leer = bytes;
  leer.insert(leer.find("100.250") + 5, " ");
  const Fall faelle[] = {
      {"Zeilenende fehlt", zeilen[0] + Crlf({zeilen[1], zeilen[2]}),
       "Fehler in Zeile 1 der Höhenliste\r#\rDie Zeile enthält einen zweiten Punkt: das "
       "Zeilenende zwischen zwei Punkten fehlt." +
           kein},
      {"Höhe abgeschnitten", letzte + zeilen[2].substr(0, 24),
       "Fehler in Zeile 3 der Höhenliste\r#\rDie letzte Zeile hat kein Zeilenende und steht in "
       "den Spalten der Höhenliste, aber ihr fehlen die zwei Leerzeichen, die der Schreiber "
       "hinter die Höhe setzt: die Datei ist vermutlich abgeschnitten." +
           kein},
      {"Nummer abgeschnitten", letzte + zeilen[2].substr(0, 12),
       "Fehler in Zeile 3 der Höhenliste\r#\rDie letzte Zeile hat kein Zeilenende und steht in "
       "den Spalten der Höhenliste, aber das Feld der Höhe fehlt: die Datei ist vermutlich "
       "abgeschnitten." +
           kein},
      {"Leerzeichen in der Höhe", leer,
       "Fehler in Zeile 3 der Höhenliste\r#\rDie Zeile ist eine beschädigte Zeile der "
       "Höhenliste: ein Leer- oder Tabulatorzeichen in Spalte 25 teilt oder verkürzt eines ihrer "
       "Felder (\"100.2 50\") und verschiebt die Felder dahinter; ohne es stünde die Zeile in "
       "den Spalten des Schreibers." +
           kein},
      {"Ziffer der Höhe ersetzt", ziffer,
       "Fehler in Zeile 3 der Höhenliste\r#\rDie Zeile ist keine Zeile einer Höhenliste: "
       "\"1X0.250\" ist keine Höhe." +
           kein},
      {"Sterne eines Überlaufs", Crlf({zeilen[0], "105 ***.*** Y"}),
       "Fehler in Zeile 2 der Höhenliste\r#\rDie Zeile ist keine Zeile einer Höhenliste: "
       "\"***.***\" ist keine Höhe." +
           kein},
      {"Nummer ohne Höhe nach einer Zeile des Programms", Crlf({zeilen[0], "103"}),
       "Fehler in Zeile 2 der Höhenliste\r#\rDie Zeile enthält nur \"103\", keine Höhe, und "
       "folgt einer Zeile in den Spalten der Höhenliste: sie ist vermutlich deren Rest (eine "
       "umbrochene oder geteilte Zeile)." +
           kein},
  };
  const std::string ziel = Pfad("ziel.hli");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string kopie = Roh("kopie.hli", f.bytes);
    std::string meldung = f.meldung;
    meldung.replace(meldung.find('#'), 1, kopie);
    Namen(kopie, ziel);
    Werte({"1"});
    b->answerMessage(kMeldungOK, meldung);
    NamenEnde();
    Klick(h->MenüKonvertierenHli(0));
    EXPECT_TRUE(b->scriptDone());
    EXPECT_FALSE(fs::exists(ziel));
  }
  // The whole file: every point, shifted by 1.
  Namen(hli, ziel);
  Werte({"1"});
  NamenEnde();
  Klick(h->MenüKonvertierenHli(0));
  EXPECT_EQ(Inhalt(ziel), Crlf({Leer(6) + "    1001" + " " + "    124.456" + "  HP",
                                Leer(6) + "    0815" + " " + "    -11.500" + "  A",
                                Leer(6) + "    4711" + " " + "    101.250" + "  X"}));
}

// --- GEOGRAF and free format ------------------------------------------------------------

TEST_F(KonverterTest, GeografNachKor) {
  const std::string ein =
      Datei("a.in", {"      1001      015     4512345.1234     5612345.6789      123.4560", "",
                     "      1002      -     4512000.0000     5612000.0000"});
  const std::string aus = Pfad("a.kor");
  Namen(ein, aus);
  NamenEnde();
  Klick(h->MenüKonvertierenGeograf);
  EXPECT_EQ(Inhalt(aus), Crlf({Kor("1001", "4512345.123", "5612345.679", "123.456", "015"),
                               Kor("1002", "4512000.000", "5612000.000", "0.000", "-")}));
  EXPECT_EQ(b->fileRequests()[0].filter, "Geograf-in- Datei |*.in");
  EXPECT_EQ(b->fileRequests()[1].filter, "KOR- Datei |*.kor");
}

TEST_F(KonverterTest, FreiesFormatNachKorUndAbbruchDesFensters) {
  int gezeigt = 0;
  FreiformatDienstSetzen([&gezeigt](std::array<int, 10>& s) {
    ++gezeigt;
    s = {1, 4, 6, 15, 17, 26, 28, 33, 35, 37};
    return 1;
  });
  const std::string ein =
      Datei("a.txt", {"  12 3456789.12 5678901.23 100.50 015", "", "  13 3456790.00 5678902.00"});
  const std::string aus = Pfad("a.kor");
  Namen(ein, aus);
  NamenEnde();
  Klick(h->MenüKonvertierenFreiKor);
  EXPECT_EQ(gezeigt, 1);
  EXPECT_EQ(Inhalt(aus), Crlf({Kor("12", "3456789.120", "5678901.230", "100.500", "015"),
                               Kor("13", "3456790.000", "5678902.000", "0.000", "")}));
  // Cancelling the window ends the command before any file name is asked.
  FreiformatDienstSetzen([](std::array<int, 10>&) { return -1; });
  Klick(h->MenüKonvertierenFreiKor);
  EXPECT_EQ(b->fileRequests().size(), 2u);
  // A description without the columns of the Hochwert gives no point from
  // any line: said once, as reading a job says it, and no file is asked.
  FreiformatDienstSetzen([](std::array<int, 10>& s) {
    s = {1, 4, 6, 15, 0, 0, 28, 33, 35, 37};
    return 1;
  });
  b->answerMessage(kMeldungOK, "fehlen die Spalten von Rechtswert oder Hochwert");
  Klick(h->MenüKonvertierenFreiKor);
  EXPECT_EQ(b->fileRequests().size(), 2u);
}

// --- instrument entries -----------------------------------------------------------------

TEST_F(KonverterTest, RohdatenEintraegeGebenDieNamenAnIhrenKonverter) {
  std::vector<std::string> aufrufe;
  auto& k = Rohdatenkonverterliste();
  auto aufzeichnen = [&aufrufe](const char* name) {
    return [&aufrufe, name](const std::string& e, const std::string& a) {
      aufrufe.push_back(std::string(name) + " " + fs::path(e).filename().string() + " " +
                        fs::path(a).filename().string());
      return 0;
    };
  };
  k.GsiNachEditier = aufzeichnen("GsiNachEditier");
  k.GsiAusEditier = aufzeichnen("GsiAusEditier");
  k.GsiNachKor = aufzeichnen("GsiNachKor");
  k.ZeissM5NachKor = aufzeichnen("ZeissM5NachKor");
  k.GsiZehnZuEins = aufzeichnen("GsiZehnZuEins");
  k.ZeissNivNachGSI = aufzeichnen("ZeissNivNachGSI");
  k.ZeissM5NachStapel = [&aufrufe](const std::string& e, const std::string& a, bool o) {
    aufrufe.push_back("ZeissM5NachStapel " + fs::path(e).filename().string() + " " +
                      fs::path(a).filename().string() + (o ? " örtlich" : " Stapel"));
    return 0;
  };
  struct Fall {
    ui::MenuItem* menue;
    const char* ein;
    const char* eingabefilter;
    const char* ausgabefilter;
    const char* vorschlag;  // the output chooser's proposal for "m.<ein>"
    const char* aufruf;
  };
  const Fall faelle[] = {
      {&h->MenüKonvertierenGSIEdit, "m.gsi", "GSI |*.gsi|GRE |*.gre|NIV |*.niv|Alle Dateien|*.*",
       "GSI-Edit. |*.egs|GRE-Edit. |*.egr|NIV-Edit. |*.eni|Alle Dateien|*.*", "m.egs",
       "GsiNachEditier"},
      {&h->MenüKonvertierenEditGSI, "m.egs", "GSI-Edit. |*.egs|GRE-Edit. |*.egr|NIV-Edit. |*.eni",
       "GSI |*.gsi|GRE |*.gre|NIV |*.niv", "m.", "GsiAusEditier"},
      {&h->MenüKonvertierenGSIKOR, "m.gsi", "GSI |*.gsi|GRE |*.gre|NIV |*.niv", "KOR |*.kor",
       "m.kor", "GsiNachKor"},
      {&h->MenüKonvertierenZeissKOR, "m.dat", "*.dat", "KOR |*.kor", "m.kor", "ZeissM5NachKor"},
      {&h->MenüKonvertierenZeissStapel(0), "m.dat", "*.dat", "sta |*.sta", "m.sta",
       "ZeissM5NachStapel"},
      {&h->MenüKonvertierenZeissStapel(2), "m.dat", "*.dat", "kor |*.kor", "m.kor",
       "ZeissM5NachStapel"},
      {&h->MenüKonvertierenZehnzueins, "m.gsi", "GSI |*.gsi|GRE |*.gre|NIV |*.niv",
       "GSI |*.gsi|GRE |*.gre|NIV |*.niv", "m.e*", "GsiZehnZuEins"},
      {&h->MenüKonvertierenZeissGSI, "m.dat", "*.dat", "NIV |*.niv|GSI |*.gsi|GRE |*.gre", "m.niv",
       "ZeissNivNachGSI"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.aufruf);
    aufrufe.clear();
    const std::size_t vorher = b->fileRequests().size();
    const std::string ein = Datei(f.ein, {"x"});
    Namen(ein, Pfad("aus1"));
    Namen(ein, Pfad("aus2"));
    NamenEnde();
    Klick(*f.menue);
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_EQ(aufrufe[0].substr(0, aufrufe[0].find(' ')), f.aufruf);
    EXPECT_NE(aufrufe[0].find(std::string(" ") + f.ein + " aus1"), std::string::npos) << aufrufe[0];
    EXPECT_NE(aufrufe[1].find(" aus2"), std::string::npos);
    const auto& r = b->fileRequests();
    ASSERT_EQ(r.size(), vorher + 4);
    EXPECT_EQ(r[vorher].filter, f.eingabefilter);
    EXPECT_EQ(r[vorher + 1].filter, f.ausgabefilter);
    EXPECT_EQ(r[vorher + 1].fileName, f.vorschlag);
    EXPECT_EQ(r[vorher + 2].fileName, ein);  // the loop offers the last input again
  }
  EXPECT_EQ(aufrufe.size(), 2u);
  // Stapel and örtlich differ only in the flag.
  aufrufe.clear();
  const std::string ein = Datei("s.dat", {"x"});
  Namen(ein, Pfad("s.sta"));
  NamenEnde();
  Klick(h->MenüKonvertierenZeissStapel(0));
  Namen(ein, Pfad("s.kor"));
  NamenEnde();
  Klick(h->MenüKonvertierenZeissStapel(2));
  ASSERT_EQ(aufrufe.size(), 2u);
  EXPECT_EQ(aufrufe[0], "ZeissM5NachStapel s.dat s.sta Stapel");
  EXPECT_EQ(aufrufe[1], "ZeissM5NachStapel s.dat s.kor örtlich");
}

TEST_F(KonverterTest, LeereEintraegeTunNichts) {
  Klick(h->MenüKonvertierenLt5Hli);
  // Without the levelling window registered, "&NIV-Datei->KAFKA-DAT" shows nothing.
  Klick(h->MenüKonvertierenNIVDAT);
  MenüKonvertierenKatClick(*h, 5);
  MenüKonvertierenKatClick(*h, 15);
  MenüKonvertierenKatClick(*h, 9);
  MenüKonvertierenKorClick(9);
  EXPECT_TRUE(b->modalCaptions().empty());
  EXPECT_TRUE(b->messages().empty());
  // An entry whose converter is not installed does nothing.
  Rohdatenkonverterliste().GsiNachKor = nullptr;
  Klick(h->MenüKonvertierenGSIKOR);
  EXPECT_TRUE(b->modalCaptions().empty());
}

// --- KOR to GSI ---------------------------------------------------------------------------

TEST_F(KonverterTest, KorNachGsi8MitReduktionAusDemErstenPunkt) {
  // Pass 1 [mm]: a blank first line, the reduction from the first point.
  const std::string a = Datei(
      "a.kor", {"", "1 3456789.123 5678901.234 12.345 015", "2 3456000.000 5600000.500 0 015"});
  // Pass 2 [mm] / 100: only the Hochwert reduced; the record carries both.
  const std::string c = Datei("c.kor", {"3 512.5 2345.6"});
  // Pass 3 [mm]: no reduction, so no record (also after a reducing file).
  const std::string d = Datei("d.kor", {"4 12345.678 23456.789 1.5 015"});
  // Pass 4: a later point beyond the reduced word: refused, no file.
  const std::string e = Datei("e.kor", {"1 3456789.123 5678901.234", "2 3512345.000 5678901.234"});
  Namen(a, Pfad("a.gsi"));
  Wahl(1);
  Namen(c, Pfad("c.gsi"));
  Wahl(3);
  Namen(d, Pfad("d.gsi"));
  Wahl(1);
  Namen(e, Pfad("e.gsi"));
  Wahl(1);
  b->answerMessage(kMeldungOK, "Zeile 2, Punkt 2");
  NamenEnde();
  Klick(h->MenüKonvertierenKor(11));
  EXPECT_EQ(Inhalt(Pfad("a.gsi")),
            Crlf({"410001+00000057 42....+03400000 43....+05600000 ",
                  "110002+00000001 81..10+56789123 82..10+78901234 83..10+00012345 ",
                  "110003+00000002 81..10+56000000 82..10+00000500 83..10+00000000 "}));
  EXPECT_EQ(Inhalt(Pfad("c.gsi")),
            Crlf({"410001+00000057 42....+00000000 43....+00002000 ",
                  "110002+00000003 81..18+51250000 82..18+34560000 83..18+00000000 "}));
  EXPECT_EQ(Inhalt(Pfad("d.gsi")),
            Crlf({"110001+00000004 81..10+12345678 82..10+23456789 83..10+00001500 "}));
  EXPECT_FALSE(fs::exists(Pfad("e.gsi")));
  EXPECT_EQ(b->fileRequests()[1].filter, "GSI-Datei |*.gsi|GRE-Datei |*.gre");
  EXPECT_EQ(b->fileRequests()[1].fileName, "a.gsi");
}

TEST_F(KonverterTest, KorNachGsiOhneHoehenMitCodeUnd16) {
  const std::string a = Datei("a.kor", {"7 3456789.123 5678901.234 12.345 15"});
  Namen(a, Pfad("ohne.gsi"));
  Wahl(1);
  NamenEnde();
  MenüKonvertierenKorClick(10);
  EXPECT_EQ(Inhalt(Pfad("ohne.gsi")), Crlf({"410001+00000057 42....+03400000 43....+05600000 ",
                                            "110002+00000007 81..10+56789123 82..10+78901234 "}));
  Namen(a, Pfad("code.gsi"));
  Wahl(1);
  NamenEnde();
  Klick(h->MenüKonvertierenKor(13));
  EXPECT_EQ(Inhalt(Pfad("code.gsi")),
            Crlf({"410001+00000057 42....+03400000 43....+05600000 ",
                  "110002+00000007 81..10+56789123 82..10+78901234 83..10+00012345 "
                  "71....+00000015 "}));
  // GSI-16: full coordinates, no question, no reduction.
  Namen(a, Pfad("g16.gsi"));
  NamenEnde();
  Klick(h->MenüKonvertierenKor(12));
  EXPECT_EQ(Inhalt(Pfad("g16.gsi")),
            Crlf({"*110001+0000000000000007 81...0+0000003456789123 82...0+0000005678901234 "
                  "83...0+0000000000012345 71....+0000000000000015"}));
}

// KOR -> GSI refuses every point whose number would read back as another:
// the data field fills a number with zeros on the left, and the GSI reader
// drops leading zeros and a "+", so 00012 came back as 12 beside the point
// 12, 0012A as 12A, 0815 as 815, +12 as 12. The message names them all and
// no file is written, GSI-8 and GSI-16 alike; a file of numbers that read
// back as themselves is written as before (unit [mm] / 100: 1 m is
// 100000).
TEST_F(KonverterTest, KorNachGsiNummernDieAlsAndereZurueckkaemen) {
  const std::string a = Datei("n.kor", {"00012 1.0 2.0", "0012A 1.0 2.0", "12 1.0 2.0",
                                        "0815 1.0 2.0", "+12 1.0 2.0", "12.50 1.0 2.0"});
  const std::string gut = Datei("g.kor", {"12 1.0 2.0", "A7 1.0 2.0", "12.50 1.0 2.0"});
  const std::string meldung =
      "Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" + a +
      "\rPunkt 00012: Die Punktnummer käme aus der GSI-Datei als eine andere zurück: das GSI-Wort "
      "füllt sie links mit Nullen auf, die beim Lesen samt ihren eigenen führenden Nullen und "
      "einem \"+\" wegfallen, und würde als Punkt 12 gelesen.\rEbenso: 0012A (als 12A), 0815 (als "
      "815), +12 (als 12)";
  struct Fall {
    int index;
    const char* name;
    std::string gsi;  // of g.kor
  } faelle[] = {
      {11, "GSI-8",
       Crlf({"110001+00000012 81..18+00100000 82..18+00200000 83..18+00000000 ",
             "110002+000000A7 81..18+00100000 82..18+00200000 83..18+00000000 ",
             "110003+00012.50 81..18+00100000 82..18+00200000 83..18+00000000 "})},
      {12, "GSI-16",
       Crlf({"*110001+0000000000000012 81...0+0000000000001000 82...0+0000000000002000 "
             "83...0+0000000000000000 71....+0000000000000000",
             "*110002+00000000000000A7 81...0+0000000000001000 82...0+0000000000002000 "
             "83...0+0000000000000000 71....+0000000000000000",
             "*110003+0000000000012.50 81...0+0000000000001000 82...0+0000000000002000 "
             "83...0+0000000000000000 71....+0000000000000000"})},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::size_t vorher = b->messages().size();
    Namen(a, Pfad("n.gsi"));
    if (f.index == 11) Wahl(3);
    b->answerMessage(kMeldungOK, "Die Umwandlung wurde abgebrochen");
    Namen(gut, Pfad("g.gsi"));
    if (f.index == 11) Wahl(3);
    NamenEnde();
    Klick(h->MenüKonvertierenKor(f.index));
    EXPECT_FALSE(fs::exists(Pfad("n.gsi")));
    ASSERT_EQ(b->messages().size(), vorher + 1);
    EXPECT_EQ(b->messages().back().message.text, meldung);
    EXPECT_EQ(Inhalt(Pfad("g.gsi")), f.gsi);
  }
}

// KOR -> GSI with codes refuses every point whose code would read back as
// another: the data field fills a code with zeros on the left and the
// reader reads the number, so 015 and 15 both came back as 15 and 03 as 3
// (cadastral symbols are looked up by their exact text). The message names
// them all and no file is written, GSI-8 with point codes and GSI-16 alike;
// codes that read back as themselves are written as before.
TEST_F(KonverterTest, KorNachGsiCodesDieAlsAndereZurueckkaemen) {
  const std::string a = Datei("c.kor", {"1001 1.0 2.0 0 015", "1002 1.0 2.0 0 15",
                                        "1003 1.0 2.0 0 03", "1004 1.0 2.0 0 -7"});
  const std::string gut = Datei("g.kor", {"1002 1.0 2.0 0 15", "1004 1.0 2.0 0 -7"});
  const std::string meldung =
      "Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\r" + a +
      "\rDiese Codes kämen aus der GSI-Datei als andere zurück: das GSI-Wort füllt einen Code "
      "links mit Nullen auf, die beim Lesen samt seinen eigenen führenden Nullen und einem \"+\" "
      "wegfallen:\r1001: Code 015 (als 15)\r1003: Code 03 (als 3)";
  struct Fall {
    int index;
    const char* name;
    std::string gsi;  // of g.kor
  } faelle[] = {
      {13, "GSI-8 mit Punktcode",
       Crlf({"110001+00001002 81..18+00100000 82..18+00200000 83..18+00000000 71....+00000015 ",
             "110002+00001004 81..18+00100000 82..18+00200000 83..18+00000000 71....-00000007 "})},
      {12, "GSI-16",
       Crlf({"*110001+0000000000001002 81...0+0000000000001000 82...0+0000000000002000 "
             "83...0+0000000000000000 71....+0000000000000015",
             "*110002+0000000000001004 81...0+0000000000001000 82...0+0000000000002000 "
             "83...0+0000000000000000 71....+00000000000000-7"})},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::size_t vorher = b->messages().size();
    Namen(a, Pfad("c.gsi"));
    if (f.index == 13) Wahl(3);
    b->answerMessage(kMeldungOK, "Die Umwandlung wurde abgebrochen");
    Namen(gut, Pfad("g.gsi"));
    if (f.index == 13) Wahl(3);
    NamenEnde();
    Klick(h->MenüKonvertierenKor(f.index));
    EXPECT_FALSE(fs::exists(Pfad("c.gsi")));
    ASSERT_EQ(b->messages().size(), vorher + 1);
    EXPECT_EQ(b->messages().back().message.text, meldung);
    EXPECT_EQ(Inhalt(Pfad("g.gsi")), f.gsi);
  }
}

TEST_F(KonverterTest, GsiLeereEingabeBeendetDenBefehl) {
  const std::string a = Datei("leer.kor", {"", "   "});
  Namen(a, Pfad("leer.gsi"));
  Wahl(2);
  Klick(h->MenüKonvertierenKor(11));  // no second file-name dialog
  EXPECT_FALSE(fs::exists(Pfad("leer.gsi")));
}

// --- KOR to the other formats -------------------------------------------------------------

TEST_F(KonverterTest, SkiKopfzeilenInJederDatei) {
  const std::string a = Datei("a.kor", {"1 3456789.123 5678901.234 12.345 015"});
  const std::string c = Datei("c.kor", {"22 100 200 0 015"});
  Namen(a, Pfad("a.k"));
  Namen(c, Pfad("c.k"));
  NamenEnde();
  MenüKonvertierenKorClick(20);
  const std::vector<std::string> kopf = {
      "@%Unit:                    m", "@%Coordinate type:         Grid",
      "@%Reference ellipsoid:     Bessel", "@%Projection set:          GK-9"};
  auto mit = [&kopf](const std::string& punkt) {
    std::vector<std::string> z = kopf;
    z.push_back(punkt);
    return Crlf(z);
  };
  EXPECT_EQ(Inhalt(Pfad("a.k")), mit("@#1" + Leer(17) + " 3456789.1230" + "  " + " 5678901.2340" +
                                     "  " + "      12.3450" + Leer(13) + "32"));
  EXPECT_EQ(Inhalt(Pfad("c.k")), mit("@#22" + Leer(16) + "     100.0000" + "  " + "     200.0000" +
                                     "  " + "       0.0   " + Leer(13) + "32"));
  EXPECT_EQ(b->fileRequests()[1].fileName, "a.k");
}

// "-> Katasteramtformat EDBS": a point whose code has fewer than 2
// characters (the record takes its Punktart from them) gets no record and
// uses no record number; every such point is named in one message once the
// file is written, never passed over without a word.
TEST_F(KonverterTest, EdbsKurzerCodeOhneSatzWirdGenannt) {
  const std::string grund =
      "; ohne die Punktart aus den ersten 2 Zeichen des Codes wird kein EDBS-Satz geschrieben.";
  struct Fall {
    std::vector<std::string> zeilen;
    std::vector<std::string> nummern;  // the points of the records, in order
    std::vector<std::string> genannt;  // "Zeile n: Punkt p: ..." of the message
  };
  const Fall faelle[] = {
      {{"567800001 3456789.123 5678901.234 0 1", "567800002 3456790.000 5678902.000 0 25",
        "567800003 3456791.000 5678903.000 0 25"},
       {"00002", "00003"},
       {"Zeile 1: Punkt 567800001: Der Code \"1\" hat weniger als 2 Zeichen" + grund}},
      {{"121200012 4512345.678 5612345.678 0 1", "121200013 4512355.678 5612355.678 0 025",
        "121200014 4512365.678 5612365.678 0"},
       {"00013"},
       {"Zeile 1: Punkt 121200012: Der Code \"1\" hat weniger als 2 Zeichen" + grund,
        "Zeile 3: Punkt 121200014: Der Punkt hat keinen Code" + grund}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeilen.front());
    const std::string a = Datei("a.kor", f.zeilen);
    fs::remove(Pfad("a.eds"));
    Namen(a, Pfad("a.eds"));
    std::string text = "In der Datei\r" + a + "\rwurden Zeilen übergangen:";
    for (const std::string& g : f.genannt) text += "\r" + g;
    b->answerMessage(kMeldungOK, text);
    NamenEnde();
    MenüKonvertierenKorClick(2);
    EXPECT_TRUE(b->scriptDone());
    EXPECT_EQ(b->messages().back().message.text, text);
    std::vector<std::string> zeilen;
    std::string fehler;
    ASSERT_TRUE(TextdateiLesen(Pfad("a.eds"), zeilen, fehler));
    ASSERT_EQ(zeilen.size(), f.nummern.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      EXPECT_EQ(zeilen[i].substr(16, 6), "00000" + std::to_string(i + 1));  // record number
      EXPECT_EQ(zeilen[i].substr(53, 5), f.nummern[i]);
    }
  }
}

// "-> Katasteramtformat EDBS": a record carries the last 5 digits of a
// number; reading it puts the numbering district's last 4 digits (from the
// coordinates: 4512.../5612... is district 1212, 4513.../5612... is 1312)
// in front. A number that would come back as another stops the conversion
// with a message naming it: one of more than 5 digits at once, those of up
// to 5 digits (which always would) all together; so no two points the file
// would give one number. Nothing is written. A good file reopens with
// every point under its own number.
TEST_F(KonverterTest, EdbsOhneZweiPunkteAufEinerNummer) {
  struct Fall {
    std::vector<std::string> zeilen;
    const char* meldung;  // null: converted
    const char* uebergangen = nullptr;  // the points named as passed over
  };
  const Fall faelle[] = {
      {{"100001 4512100.5 5612345.25 0 01", "200001 4512101.5 5612345.25 0 01",
        "121200001 4512102.5 5612345.25 0 01"},
       "Zeile 1, Punkt 100001:\rPunkt 100001: Die Punktnummer passt nicht in die Spalten 49-58 "
       "der EDBS-Datei: der Satz trägt ihre letzten 5 Ziffern, davor den Nummerierungsbezirk der "
       "Koordinaten, und würde als Punkt 121200001 gelesen."},
      {{"121200001 4512100.5 5612345.25 0 01", "200001 4513101.5 5612345.25 0 01"},
       "Zeile 2, Punkt 200001:\rPunkt 200001: Die Punktnummer passt nicht"},
      {{"1 4512100.5 5612345.25 0 01", "121200001 4512101.5 5612345.25 0 01"},
       "Punkt 1: Die Punktnummer käme aus der EDBS-Datei als eine andere zurück: der Satz trägt "
       "sie in 5 Ziffern, davor den Nummerierungsbezirk der Koordinaten, und würde als Punkt "
       "121200001 gelesen."},
      {{"345 4512100.5 5612345.25 0 01", "7 4512100 5612000 0 1",
        "00345 4512101.5 5612345.25 0 01"},
       "Punkt 345: Die Punktnummer käme aus der EDBS-Datei als eine andere zurück: der Satz "
       "trägt sie in 5 Ziffern, davor den Nummerierungsbezirk der Koordinaten, und würde als "
       "Punkt 121200345 gelesen.\rEbenso: 00345 (als 121200345)"},
      // Every number its own; 121200002 twice stays twice; 7 with a code of
      // one character gives no record.
      {{"121200001 4512100.5 5612345.25 0 01", "131200001 4513100.25 5612345.5 0 02",
        "7 4512100 5612000 0 1", "121212345 4512999.999 5612000.001 0 01",
        "121200002 4512001 5612001 0 01", "121200002 4512002 5612002 0 01"},
       nullptr,
       "\rwurden Zeilen übergangen:\rZeile 3: Punkt 7: Der Code \"1\" hat weniger als 2 Zeichen; "
       "ohne die Punktart aus den ersten 2 Zeichen des Codes wird kein EDBS-Satz geschrieben."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeilen.front() + " ...");
    const std::string ein = Datei("ein.kor", f.zeilen);
    const std::string aus = Pfad("aus.eds");
    fs::remove(aus);
    const std::size_t meldungen = b->messages().size();
    Namen(ein, aus);
    if (f.meldung)
      b->answerMessage(kMeldungOK, std::string("Die Umwandlung wurde abgebrochen, es wurde keine "
                                               "Ausgabedatei geschrieben.\r") +
                                       ein + "\r" + f.meldung);
    if (f.uebergangen)
      b->answerMessage(kMeldungOK, "In der Datei\r" + ein + f.uebergangen);
    NamenEnde();
    Klick(h->MenüKonvertierenKor(2));
    EXPECT_TRUE(b->scriptDone());
    if (f.meldung) {
      EXPECT_FALSE(fs::exists(aus));
      continue;
    }
    ASSERT_TRUE(fs::exists(aus));
    EXPECT_EQ(b->messages().size(), meldungen + (f.uebergangen ? 1 : 0));
    b->answerFile({aus});
    b->answerMessage(kMeldungOK, "doppelte Punkte");  // 121200002, as the input has it
    EXPECT_TRUE(ui::user::click(h->MenüDateiLesen(1)));
    // The store keeps its own order: compared as sets, millimetres exact.
    const auto& kor = ::Kor();
    std::multiset<std::tuple<std::string, long long, long long>> gelesen;
    for (int i = 0; i < kor.KorAnzahl(); ++i)
      gelesen.insert({kor.KorPnr(i), std::llround(kor.KorRechts(i) * 1000),
                      std::llround(kor.KorHoch(i) * 1000)});
    const std::multiset<std::tuple<std::string, long long, long long>> erwartet = {
        {"121200001", 4512100500LL, 5612345250LL},
        {"131200001", 4513100250LL, 5612345500LL},
        {"121212345", 4512999999LL, 5612000001LL},
        {"121200002", 4512001000LL, 5612001000LL},
        {"121200002", 4512002000LL, 5612002000LL}};
    EXPECT_EQ(gelesen, erwartet);
  }
}

TEST_F(KonverterTest, NachkommastellenUndFaktor) {
  const std::string a = Datei("a.kor", {"1 3456789.123 5678901.567 12.4 015"});
  Namen(a, Pfad("n.kor"));
  Werte({"0", "0", "0"}, {"3", "3", "3"});
  NamenEnde();
  Klick(h->MenüKonvertierenKor(50));
  EXPECT_EQ(Inhalt(Pfad("n.kor")), Crlf({Leer(6) + "       1" + Leer(3) + " 3456789" + Leer(3) +
                                         " 5678902" + Leer(3) + "   12" + "  015"}));

  // Factor 2 keeps the height 0; factor 10 on 3456789.123 is refused.
  const std::string c = Datei("c.kor", {"2 1000 2000.25 0 015"});
  Namen(c, Pfad("f2.kor"));
  b->answerInput("2");
  Werte({"3", "2", "1"});
  Namen(a, Pfad("f10.kor"));
  b->answerInput("10");
  Werte({});
  b->answerMessage(kMeldungOK, "Zeile 1, Punkt 1");
  NamenEnde();
  // The factor is asked after the file names.
  Klick(h->MenüKonvertierenKor(60));
  EXPECT_EQ(Inhalt(Pfad("f2.kor")), Crlf({Leer(6) + "       2" + Leer(3) + "   2000.000" + Leer(3) +
                                          "   4000.50" + Leer(3) + "   0.0" + "  015"}));
  EXPECT_FALSE(fs::exists(Pfad("f10.kor")));
  ASSERT_GE(b->inputs().size(), 1u);
  EXPECT_EQ(b->inputs()[0].prompt, "Faktor: ");
  EXPECT_EQ(b->inputs()[0].title, "Quorvane");
  EXPECT_EQ(b->inputs()[0].defaultText, "0.1");
}

// The factor is a number as a whole: a text that only begins with one is
// refused naming it and asked again showing it; "2,0" is the factor 2.
TEST_F(KonverterTest, FaktorAlsGanzeZahl) {
  const std::string c = Datei("c.kor", {"2 1000 2000.25 0 015"});
  Namen(c, Pfad("f2.kor"));
  b->answerInput("2x");
  b->answerMessage(kMeldungOK,
                   "Faktor: \"2x\" ist keine Zahl !\rDer Wert wird nicht übernommen; bitte "
                   "korrigieren.");
  b->answerInput("2,0");
  Werte({"3", "2", "1"});
  NamenEnde();
  Klick(h->MenüKonvertierenKor(60));
  EXPECT_TRUE(b->scriptDone());
  EXPECT_EQ(Inhalt(Pfad("f2.kor")), Crlf({Leer(6) + "       2" + Leer(3) + "   2000.000" + Leer(3) +
                                          "   4000.50" + Leer(3) + "   0.0" + "  015"}));
  ASSERT_EQ(b->inputs().size(), 2u);
  EXPECT_EQ(b->inputs()[1].prompt, "Faktor: ");
  EXPECT_EQ(b->inputs()[1].defaultText, "2x");
}

// The decimals of Rechtswert, Hochwert and Höhe: whole numbers 0 to 30.
// 1000.25, 2000.75 and 12.75 are exact in binary, so 30 decimals show them
// followed by zeros; 0 decimals round them to 1000, 2001 and 13; each of the
// three takes its own value. Beyond the range the message comes, the
// conversion ends and no file is written.
TEST_F(KonverterTest, NachkommastellenNurVonNullBisDreissig) {
  const std::string a = Datei("a.kor", {"1 1000.25 2000.75 12.75 015"});
  const std::string nullen(30, '0');
  struct Fall {
    std::vector<std::string> werte;
    std::vector<std::string> zahlen;  // empty: refused
  };
  const std::vector<Fall> faelle = {
      {{"0", "0", "0"}, {"1000", "2001", "13"}},
      {{"30", "30", "30"},
       {"1000.25" + nullen.substr(2), "2000.75" + nullen.substr(2), "12.75" + nullen.substr(2)}},
      {{"0", "30", "3"}, {"1000", "2000.75" + nullen.substr(2), "12.750"}},
      {{"31", "3", "3"}, {}},
      {{"3", "-1", "3"}, {}},
      {{"3", "3", "31"}, {}},
  };
  int n = 0;
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.werte[0] + " " + fall.werte[1] + " " + fall.werte[2]);
    const std::string aus = Pfad("n" + std::to_string(++n) + ".kor");
    Namen(a, aus);
    Werte(fall.werte);
    // Refused: the message, and the conversion ends.
    if (fall.zahlen.empty())
      b->answerMessage(kMeldungOK, "Nachkommastellen: nur ganze Zahlen von 0 bis 30 !");
    else
      NamenEnde();
    Klick(h->MenüKonvertierenKor(50));
    EXPECT_TRUE(b->scriptDone());
    if (fall.zahlen.empty()) {
      EXPECT_FALSE(fs::exists(aus));
      continue;
    }
    std::vector<std::string> zeilen;
    std::string fehler;
    ASSERT_TRUE(TextdateiLesen(aus, zeilen, fehler)) << fehler;
    ASSERT_EQ(zeilen.size(), 1u);
    std::istringstream felder(zeilen[0]);
    std::string pnr, r, hw, z, code;
    felder >> pnr >> r >> hw >> z >> code;
    EXPECT_EQ(pnr, "1");
    EXPECT_EQ((std::vector<std::string>{r, hw, z}), fall.zahlen);
    EXPECT_EQ(code, "015");
  }
}

TEST_F(KonverterTest, LeeresNumerierungskuerzelImZweitenDurchgangBeendet) {
  const std::string a = Datei("a.kor", {"12 456789.12 5678901.23 0 015"});
  Namen(a, Pfad("a.lfs"));
  b->answerInput("AB");
  Namen(a, Pfad("b.lfs"));
  b->answerInput("");
  Klick(h->MenüKonvertierenKor(0));
  EXPECT_TRUE(fs::exists(Pfad("a.lfs")));
  EXPECT_FALSE(fs::exists(Pfad("b.lfs")));
  EXPECT_EQ(b->inputs()[0].prompt, "Numerierungskürzel");
  EXPECT_EQ(b->inputs()[0].title, "Quorvane Konvertierung");
}

// Conversion code 22: Gauss-Krüger points as 66-character Elcovision lines,
// put together field by field: the number left-aligned in 18, "  123" (with
// height) or "  12 " (without), Rechtswert, Hochwert and Höhe each with 8
// integer positions and 4 decimals in 13 characters, two blanks between;
// Höhe 0 as "       0.0   ". A value of 10^8 or more has no room: no file.
TEST_F(KonverterTest, ElcovisionGaussKruegerPunkte) {
  const std::string a =
      Datei("a.kor", {"1 4512345.678 5612345.678 123.45 015", "P-200 4512000.5 5612000.25 0 015"});
  const std::string c =
      Datei("c.kor", {"1 4512345.678 5612345.678 0 015", "2 100000000 5612345.678 0 015"});
  Namen(a, Pfad("a.coo"));
  Namen(c, Pfad("c.coo"));
  b->answerMessage(kMeldungOK, "Zeile 2, Punkt 2");
  NamenEnde();
  MenüKonvertierenKorClick(22);
  const std::string z1 =
      "1" + Leer(17) + "  123" + " 4512345.6780" + "  " + " 5612345.6780" + "  " + "     123.4500";
  const std::string z2 = "P-200" + Leer(13) + "  12 " + " 4512000.5000" + "  " + " 5612000.2500" +
                         "  " + "       0.0   ";
  ASSERT_EQ(z1.size(), 66u);
  ASSERT_EQ(z2.size(), 66u);
  EXPECT_EQ(Inhalt(Pfad("a.coo")), Crlf({z1, z2}));
  EXPECT_FALSE(fs::exists(Pfad("c.coo")));
}

// --- geographic coordinates ---------------------------------------------------------------

TEST_F(KonverterTest, GeographischNachGkBessel) {
  const std::string a = Datei("a.geo", {"1 52 30 0 13 24 0", "", "2 52° 30' 0'' 13° 24' 0''"});
  Wahl(1, "Ellipsoid- Dimensionen");
  Wahl(1, "Ebene konforme Koordinaten");
  Namen(a, Pfad("a.kor"));
  // One file, no loop.
  Klick(h->MenüKonvertierenGeo(0));
  EXPECT_EQ(Inhalt(Pfad("a.kor")), Crlf({Kor("1", "4595060.257", "5819301.806", "0.000", "015"),
                                         Kor("2", "4595060.257", "5819301.806", "0.000", "015")}));
}

TEST_F(KonverterTest, UtmSkaliertNurYUndX) {
  const std::string a = Datei("a.geo", {"1 52 30 0 13 24 0"});
  Wahl(1);
  Wahl(2);
  Namen(a, Pfad("u.kor"));
  Klick(h->MenüKonvertierenGeo(0));
  std::vector<std::string> z;
  std::string fehler;
  ASSERT_TRUE(TextdateiLesen(Pfad("u.kor"), z, fehler));
  ASSERT_EQ(z.size(), 1u);
  // Same strip 4; y = 95060.257 and x = 5819301.806 scaled by 0.9996.
  EXPECT_NEAR(std::stod(z[0].substr(17, 11)), 4500000 + 0.9996 * 95060.257, 0.002);
  EXPECT_NEAR(std::stod(z[0].substr(31, 11)), 0.9996 * 5819301.806, 0.002);
}

TEST_F(KonverterTest, KorNachGeographischMitStreifenErgaenzung) {
  const std::string a = Datei("a.kor", {"2 590000 5800000 12 015", "3 2590000 5800000 0 015"});
  Wahl(1);
  Wahl(1);
  Namen(a, Pfad("a.geo"));
  NamenEnde();
  Klick(h->MenüKonvertierenKor(40));
  std::vector<std::string> z;
  std::string fehler;
  ASSERT_TRUE(TextdateiLesen(Pfad("a.geo"), z, fehler));
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0], Leer(6) + "       2" + "    52° 19' 38.7278''" + "    10° 19' 13.1048''");
  // Strip 2 stays strip 2: its central meridian is 6°, so the point lies at
  // about 7.3° east (the same Hochwert at a different strip).
  EXPECT_EQ(z[1].substr(14, 13), "    52° 19' ");
  EXPECT_EQ(z[1].substr(36, 9), "     7° ");
  EXPECT_EQ(b->fileRequests()[0].filter, "KOR |*.kor");
  EXPECT_EQ(b->fileRequests()[1].filter, "Alle Dateien |*.*");
}

TEST_F(KonverterTest, GeographischHinUndZurueckAufEinZehntausendstelSekunde) {
  const std::string a =
      Datei("a.geo", {"5 50 7 12.3456 8 41 45.6789", "6 47 59 59.9999 11 0 0.0001"});
  GeoHinUndZurueck(2, 1, a, "b",
                   {{50, 7, 12.3456, 8, 41, 45.6789}, {47, 59, 59.9999, 11, 0, 0.0001}});
}

// "UTM" there and back, over strips 2 to 5 and both ellipsoids: the KOR
// file's points come back as the geographic coordinates they were made from
// (before, 50° 7' 12.3456'' came back as 50° 6' 0.4405'').
TEST_F(KonverterTest, UtmHinUndZurueckGibtDieGeographischenKoordinatenWieder) {
  const std::string a = Datei("u.geo", {"5 50 7 12.3456 8 41 45.6789", "6 47 15 0 4 45 0",
                                        "7 54 36 0 11 12 0", "8 55 0 0.5 16 18 0.25"});
  for (int ellipsoid : {1, 2}) {
    SCOPED_TRACE(ellipsoid);
    GeoHinUndZurueck(ellipsoid, 2, a, "u" + std::to_string(ellipsoid),
                     {{50, 7, 12.3456, 8, 41, 45.6789},
                      {47, 15, 0, 4, 45, 0},
                      {54, 36, 0, 11, 12, 0},
                      {55, 0, 0.5, 16, 18, 0.25}});
  }
}

TEST_F(KonverterTest, SekundenRundenTragenInMinutenUndGradUeber) {
  struct Fall {
    double winkel;
    double g, m, s;
  };
  const Fall faelle[] = {
      {13.39999999, 13, 24, 0},  // 48239.99996'' rounds to 13° 24' 0''
      {13.4, 13, 24, 0},
      {10.99999999999, 11, 0, 0},  // 59' 59.99999'' carries into the degrees
      {52.0 + 19.0 / 60 + 38.7278 / 3600, 52, 19, 38.7278},
      {-7.25, -7, 15, 0},  // the sign stays on the degrees
      {-0.25, 0, -15, 0},  // ... or on the first component not 0
      {0, 0, 0, 0},
  };
  for (const Fall& f : faelle) {
    double g, m, s;
    GeoGradNachGMS(f.winkel, g, m, s);
    EXPECT_EQ(g, f.g) << f.winkel;
    EXPECT_EQ(m, f.m) << f.winkel;
    EXPECT_NEAR(s, f.s, 1e-9) << f.winkel;
  }
}

TEST_F(KonverterTest, EingegebeneHalbachsenPruefen) {
  // b > a: message, the command ends before any file name.
  Wahl(3);
  Werte({"6356078.963", "6377397.155"});
  b->answerMessage(kMeldungOK, "0 < b <= a");
  Klick(h->MenüKonvertierenGeo(0));
  // Typed Bessel axes give the Bessel result.
  const std::string a = Datei("a.geo", {"1 52 30 0 13 24 0"});
  Wahl(3);
  Werte({"6377397.155", "6356078.963"});
  Wahl(1);
  Namen(a, Pfad("a.kor"));
  Klick(h->MenüKonvertierenGeo(0));
  EXPECT_EQ(Inhalt(Pfad("a.kor")), Crlf({Kor("1", "4595060.257", "5819301.806", "0.000", "015")}));
  // Cancelled choices end the command.
  Wahl(0);
  Klick(h->MenüKonvertierenGeo(0));
  Wahl(1);
  Wahl(0);
  Klick(h->MenüKonvertierenKor(40));
}

TEST_F(KonverterTest, BreiteJenseitsNeunzigGradHaeltAn) {
  const std::string a = Datei("a.geo", {"1 52 30 0 13 24 0", "9 95 0 0 13 0 0"});
  Wahl(1);
  Wahl(1);
  Namen(a, Pfad("a.kor"));
  b->answerMessage(kMeldungOK, "Zeile 2, Punkt 9");
  Klick(h->MenüKonvertierenGeo(0));
  EXPECT_FALSE(fs::exists(Pfad("a.kor")));
}

// A KOR point whose Hochwert lies beyond the meridian arc to the pole (12000
// km: the series gave latitude 107.9°, written as such) stops the command
// with the message naming its line and point; nothing is written.
TEST_F(KonverterTest, KorJenseitsDesPolsHaeltAn) {
  const std::string a = Datei("p.kor", {"1 3500000 5800000 0 015", "9 3500000 12000000 0 015"});
  Wahl(1);
  Wahl(1);
  Namen(a, Pfad("p.geo"));
  b->answerMessage(kMeldungOK, "Der Punkt liegt jenseits des Pols (Breite über 90°)");
  NamenEnde();
  Klick(h->MenüKonvertierenKor(40));
  EXPECT_FALSE(fs::exists(Pfad("p.geo")));
  ASSERT_FALSE(b->messages().empty());
  EXPECT_NE(b->messages().back().message.text.find("Zeile 2, Punkt 9"), std::string::npos)
      << b->messages().back().message.text;
}

// A file of geographic coordinates the program wrote ("-> geographische
// Koordinaten"), damaged, is refused by "-> KOR- Datei": two lines run into
// one (the second point was dropped without a word), the last line without
// its end cut inside its seconds, after its second's first apostrophe or
// after its longitude degrees (each was converted as a point metres away);
// the message names the line, and no target is written (the file-name
// dialog took the old one away). The whole file converts whole. The geographic values and the
// coordinates are worked out with the Krüger series apart (Bessel, GK):
// 52° 19' 38.7278'' 10° 19' 13.1048'' is 3589999.9991, 5799999.9991.
TEST_F(KonverterTest, GeographischeDateiGanzOderVerweigert) {
  const std::string kor = Datei("ein.kor", {"2 590000 5800000 12 015",
                                            "1001 4595060.257 5819301.806 0 015",
                                            "3 590000 5800000 0 K"});
  const std::string geo = Pfad("prog.geo");
  Wahl(1);
  Wahl(1);
  Namen(kor, geo);
  NamenEnde();
  Klick(h->MenüKonvertierenKor(40));
  const std::string ort = "    52° 19' 38.7278''    10° 19' 13.1048''";
  const std::vector<std::string> zeilen = {Leer(6) + "       2" + ort,
                                           Leer(6) + "    1001" + "    52° 30'  0.0000''" +
                                               "    13° 24'  0.0000''",
                                           Leer(6) + "       3" + ort};
  ASSERT_EQ(Inhalt(geo), Cp1252AusUtf8(Crlf(zeilen)));
  const std::string kein = "\rDie Datei wurde nicht gelesen.\rEs wurde keine Ausgabedatei "
                           "geschrieben.";
  const std::string keine =
      "\rDie Zeile ist keine Zeile einer Datei geographischer Koordinaten: ";
  const std::string davor = Crlf({zeilen[0], zeilen[1]});
  const std::string& z3 = zeilen[2];
  struct Fall {
    const char* name;
    std::string text;
    std::string meldung;
  };
  const Fall faelle[] = {
      {"Zeilenende fehlt", zeilen[0] + Crlf({zeilen[1], zeilen[2]}),
       "Fehler in Zeile 1 der Koordinatendatei\r#\rDie Zeile enthält einen zweiten Punkt: das "
       "Zeilenende zwischen zwei Punkten fehlt." + kein},
      {"Sekunden abgeschnitten", davor + z3.substr(0, z3.size() - 5),
       "Fehler in Zeile 3 der Koordinatendatei\r#\rDie letzte Zeile hat kein Zeilenende und "
       "steht in den Spalten der Datei geographischer Koordinaten, aber das Feld der Sekunden "
       "der Länge hat nicht das Zeichen \"''\" des Schreibers: \"13.1\": die Datei ist "
       "vermutlich abgeschnitten." + kein},
      {"Sekundenzeichen abgeschnitten", davor + z3.substr(0, z3.size() - 1),
       "Fehler in Zeile 3 der Koordinatendatei\r#" + keine +
           "\"13.1048'\" ist keine Sekundenzahl der Länge." + kein},
      {"nach den Längengrad abgeschnitten", davor + z3.substr(0, z3.find("10°") + 4),
       "Fehler in Zeile 3 der Koordinatendatei\r#" + keine + "die Minuten der Länge fehlen." +
           kein},
      {"Sekunden beschädigt", Crlf({zeilen[0], "1002 52 19 38.7X78 10 19 13.1048"}),
       "Fehler in Zeile 2 der Koordinatendatei\r#" + keine +
           "\"38.7X78\" ist keine Sekundenzahl der Breite." + kein},
  };
  const std::string ziel = Pfad("ziel.kor");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string kopie = Roh("kopie.geo", Cp1252AusUtf8(f.text));
    std::string meldung = f.meldung;
    meldung.replace(meldung.find('#'), 1, kopie);
    Wahl(1);
    Wahl(1);
    Namen(kopie, ziel);
    b->answerMessage(kMeldungOK, meldung);
    Klick(h->MenüKonvertierenGeo(0));
    EXPECT_TRUE(b->scriptDone());
    EXPECT_FALSE(fs::exists(ziel));
  }
  Wahl(1);
  Wahl(1);
  Namen(geo, ziel);
  Klick(h->MenüKonvertierenGeo(0));
  EXPECT_EQ(Inhalt(ziel), Crlf({Kor("2", "3589999.999", "5799999.999", "0.000", "015"),
                                Kor("1001", "4595060.257", "5819301.806", "0.000", "015"),
                                Kor("3", "3589999.999", "5799999.999", "0.000", "015")}));
}

// Each part of a geographic line is a number as a whole followed by its
// unit mark or by none ("52°", "30'", "0.0''", "52,0"): all lines give the
// point 52° 30' 0'' N, 13° 24' 0'' E (Bessel, GK). A part with anything
// else after its number ("0N", "13°E", "24m", "0s") or a part missing
// refuses the file, naming the line, and nothing is written.
TEST_F(KonverterTest, GeographischeZahlenMitZeichenDahinter) {
  const std::string a =
      Datei("a.geo", {"1001 52 30 0 13 24 0", "1002 52° 30' 0.0'' 13° 24' 0''",
                      "1003 52,0 30' 0 13,0 24 0,0''"});
  Wahl(1);
  Wahl(1);
  Namen(a, Pfad("a.kor"));
  Klick(h->MenüKonvertierenGeo(0));
  std::vector<std::string> erwartet;
  for (const char* pnr : {"1001", "1002", "1003"})
    erwartet.push_back(Kor(pnr, "4595060.257", "5819301.806", "0.000", "015"));
  EXPECT_EQ(Inhalt(Pfad("a.kor")), Crlf(erwartet));
  EXPECT_TRUE(b->messages().empty());
  struct Fall {
    const char* zeile;
    const char* grund;
  };
  const Fall faelle[] = {
      {"1001 52 30 0N 13 24 0E", "\"0N\" ist keine Sekundenzahl der Breite."},
      {"1002 52°N 30' 0.0'' 13° 24' 0''", "\"52°N\" ist keine Gradzahl der Breite."},
      {"1003 52 30 0 13°E 24 0", "\"13°E\" ist keine Gradzahl der Länge."},
      {"1004 52,0 30 0 13,0 24m 0s", "\"24m\" ist keine Minutenzahl der Länge."},
      {"1005 52 30 0 13 24", "die Sekunden der Länge fehlen."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    const std::string ein = Datei("b.geo", {"1000 52 30 0 13 24 0", f.zeile});
    fs::remove(Pfad("b.kor"));
    Wahl(1);
    Wahl(1);
    Namen(ein, Pfad("b.kor"));
    b->answerMessage(kMeldungOK, "Fehler in Zeile 2 der Koordinatendatei\r" + ein +
                                     "\rDie Zeile ist keine Zeile einer Datei geographischer "
                                     "Koordinaten: " + f.grund +
                                     "\rDie Datei wurde nicht gelesen.\rEs wurde keine "
                                     "Ausgabedatei geschrieben.");
    Klick(h->MenüKonvertierenGeo(0));
    EXPECT_TRUE(b->scriptDone());
    EXPECT_FALSE(fs::exists(Pfad("b.kor")));
  }
}

// GEOGRAF -> KOR and the GEOGRAF import read every number as a whole and
// each line as its writer wrote it. The lines laid out by hand: 6 blanks,
// the number in 8, 6 blanks, the code, then Rechtswert, Hochwert and Höhe
// each after 5 blanks in 13 characters with 4 decimals (the height ends in
// column 77). Refused, naming the line, nothing written and nothing
// imported: a digit of a height replaced ("12X.4560"), the file wrapped at
// 72 characters (the height cut to "123", whole metres, its rest ".4560" a
// line of its own), a file of one point broken off inside its Hochwert
// (read as Hochwert 5), a file of title lines only (no line could be read).
// The whole file without its last line end converts whole.
TEST_F(KonverterTest, GeografGanzOderVerweigert) {
  auto geograf = [](const std::string& pnr8, const std::string& code, const std::string& r,
                    const std::string& hw, const std::string& z) {
    return Leer(6) + pnr8 + Leer(6) + code + Leer(5) + r + Leer(5) + hw + Leer(5) + z;
  };
  const std::string a = geograf("    4711", "025", " 4512345.6780", " 5612345.6780", "     123.4560");
  const std::string c = geograf("    0815", "A", "     -12.5000", "       7.2500", "       0.0000");
  ASSERT_EQ(a.size(), 77u);
  const std::string kopf = "Fehler in Zeile ";
  const std::string kein = "\rDie Datei wurde nicht gelesen.\rEs wurde keine Ausgabedatei "
                           "geschrieben.";
  std::string ziffer = a;
  ziffer[a.find("123.4560") + 2] = 'X';
  struct Fall {
    const char* name;
    std::string bytes;
    std::string meldung;  // after "Fehler in Zeile ", "#" the file's name
  };
  const Fall faelle[] = {
      {"Ziffer der Höhe ersetzt", Crlf({c, ziffer}),
       "2 der Koordinatendatei\r#\rDie Zeile ist keine Zeile einer GEOGRAF-Datei: \"12X.4560\" "
       "ist keine Höhe."},
      {"umbrochen bei 72", Crlf({a.substr(0, 72), a.substr(72), c}),
       "1 der Koordinatendatei\r#\rDie Zeile steht in den Spalten der GEOGRAF-Datei, aber das "
       "Feld der Höhe passt nicht in seine Spalten: \"123\" endet in Spalte 72 statt in Spalte "
       "73: die Zeile ist abgeschnitten, umbrochen oder beschädigt."},
      {"ein Punkt, im Hochwert abgeschnitten", a.substr(0, 48),
       "1 der Koordinatendatei\r#\rDie letzte Zeile hat kein Zeilenende und steht in den Spalten "
       "der GEOGRAF-Datei, aber das Feld des Hochwerts passt nicht in seine Spalten: \"5\" endet "
       "in Spalte 48 statt in Spalte 55: die Datei ist vermutlich abgeschnitten."},
      {"nur Titelzeilen", Crlf({"GEOGRAF-Punktdatei", "Projekt Stadtpark"}),
       "1 der Koordinatendatei\r#\rDie Datei enthält keinen Punkt des Formats GEOGRAF: keine "
       "ihrer Zeilen ist eine Punktzeile."},
  };
  const std::string ziel = Pfad("ziel.kor");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string kopie = Roh("kopie.in", f.bytes);
    std::string meldung = kopf + f.meldung;
    meldung.replace(meldung.find('#'), 1, kopie);
    Namen(kopie, ziel);
    b->answerMessage(kMeldungOK, meldung + kein);
    NamenEnde();
    Klick(h->MenüKonvertierenGeograf);
    EXPECT_TRUE(b->scriptDone());
    EXPECT_FALSE(fs::exists(ziel));
  }
  // The import refuses the wrapped file the same way, the store as it was.
  Koordinatenspeicher& speicher = ::Kor();
  speicher.PunktAnhaengen("1", 10.0, 20.0, 0.0, "", {});
  speicher.KoordinatenGeaendert = false;
  const std::string umbrochen = Roh("umbrochen.in", faelle[1].bytes);
  b->answerFile({umbrochen});
  b->answerMessage(kMeldungOK, "Fehler in Zeile 1 der Koordinatendatei\r" + umbrochen + "\r");
  Klick(h->MenüDateiImportieren(6));
  EXPECT_TRUE(b->scriptDone());
  ASSERT_EQ(speicher.KorAnzahl(), 1);
  EXPECT_FALSE(speicher.KoordinatenGeaendert);
  // And a file of title lines only: no line could be read.
  const std::string titel = Roh("titel.in", faelle[3].bytes);
  b->answerFile({titel});
  b->answerMessage(kMeldungOK, "Fehler in der Koordinatendatei\r" + titel +
                                   "\rDie Datei enthält keinen Punkt des Formats GEOGRAF: "
                                   "keine ihrer Zeilen ist eine Punktzeile.\rDie Datei wurde "
                                   "nicht gelesen.");
  Klick(h->MenüDateiImportieren(6));
  EXPECT_TRUE(b->scriptDone());
  ASSERT_EQ(speicher.KorAnzahl(), 1);
  EXPECT_FALSE(speicher.KoordinatenGeaendert);
  // Whole, without its last line end.
  const std::string ganz = Roh("ganz.in", c + "\r\n" + a);
  Namen(ganz, ziel);
  NamenEnde();
  Klick(h->MenüKonvertierenGeograf);
  EXPECT_EQ(Inhalt(ziel), Crlf({Kor("0815", "-12.500", "7.250", "0.000", "A"),
                                Kor("4711", "4512345.678", "5612345.678", "123.456", "025")}));
}

// A line that the command's line reader passes over (a title line: no
// digit where the position stands; a blank line) gives no output line,
// without a message; the lines around it are converted (the free format
// takes no such line: FreiesFormatNurGanzeZeilen). A line is converted as
// reading it into a job holds it: a short line with a number, a Rechtswert
// and a Hochwert is a point (KOR, GEOGRAF typed by hand: no height).
TEST_F(KonverterTest, ZeilenOhnePunktWerdenUebersprungen) {
  // A GEOGRAF line: 6 blanks, number in 8, 6 blanks, code, then Rechtswert,
  // Hochwert and Höhe each after 5 blanks in 13 characters with 4 decimals.
  auto geograf = [](const std::string& pnr8, const std::string& code, const std::string& r,
                    const std::string& hw, const std::string& z) {
    return Leer(6) + pnr8 + Leer(6) + code + Leer(5) + r + Leer(5) + hw + Leer(5) + z;
  };
  struct Fall {
    const char* name;
    const char* aus;
    std::function<void()> befehl;
    std::vector<std::string> zeilen;
    std::vector<std::string> erwartet;
  };
  const std::vector<Fall> faelle = {
      {"GEOGRAF -> KOR",
       "geograf.kor",
       [this] { Klick(h->MenüKonvertierenGeograf); },
       {"GEOGRAF-Punktdatei Projekt Stadtpark",
        geograf("    1001", "015", " 4512345.1234", " 5612345.6789", "     123.4560"),
        "1003 - 4512000.0000 5612000.0000"},
       {Kor("1001", "4512345.123", "5612345.679", "123.456", "015"),
        Kor("1003", "4512000.000", "5612000.000", "0.000", "-")}},
      {"KOR -> GEOGRAF",
       "kor.in",
       [] { MenüKonvertierenKorClick(23); },
       {"1001 4512345.123 5612345.678 0 015", "   ", "1002 4512000 5612000 100.5 -", "1 0 0"},
       {geograf("    1001", "015", " 4512345.1230", " 5612345.6780", "       0.0000"),
        geograf("    1002", "-", " 4512000.0000", " 5612000.0000", "     100.5000"),
        geograf("       1", "-", "       0.0000", "       0.0000", "       0.0000")}},
      {"geographisch -> KOR",
       "geo.kor",
       [this] { Klick(h->MenüKonvertierenGeo(0)); },
       {"Punkt  Breite  Länge", "1 52 30 0 13 24 0", "Nord Ost"},
       {Kor("1", "4595060.257", "5819301.806", "0.000", "015")}},
      {"ASC -> KOR",
       "asc.kor",
       [this] { Klick(h->MenüKonvertierenGPSKor(1)); },
       {"Punktliste GPS-Messung", "@#1 3456789.123 5678901.234 12.5 015"},
       {Kor("1", "3456789.123", "5678901.234", "12.500", "015")}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string ein = Datei("ein.txt", f.zeilen);
    const std::string aus = Pfad(f.aus);
    // The geographic command asks ellipsoid and kind first (Bessel, GK) and
    // converts one file without asking a second pair.
    const bool geo = std::string(f.name) == "geographisch -> KOR";
    if (geo) {
      Wahl(1);
      Wahl(1);
    }
    Namen(ein, aus);
    if (!geo) NamenEnde();
    f.befehl();
    EXPECT_EQ(Inhalt(aus), Crlf(f.erwartet));
    EXPECT_TRUE(b->messages().empty());
    EXPECT_TRUE(b->scriptDone());
  }
}

// A DOS end-of-file byte ends a KOR input as it ends a job's file: the code
// glued to it keeps its text, the padding gives nothing. A Ctrl-Z followed
// by more lines (two files joined) refuses the input: no output, the
// message names the line.
TEST_F(KonverterTest, KorEingabeEndetBeimStrgZ) {
  const std::string ein = Roh("dos.kor",
                              "1001 4512345.123 5612345.678 0 015\r\n"
                              "1002 4512000 5612000 100.5 K\x1a" +
                                  std::string(30, '\x1a') + "\r\n\r\n");
  const std::string aus = Pfad("dos.in");
  Namen(ein, aus);
  NamenEnde();
  MenüKonvertierenKorClick(23);
  EXPECT_EQ(Inhalt(aus), Crlf({Leer(6) + "    1001" + Leer(6) + "015" + Leer(5) + " 4512345.1230" +
                                   Leer(5) + " 5612345.6780" + Leer(5) + "       0.0000",
                               Leer(6) + "    1002" + Leer(6) + "K" + Leer(5) + " 4512000.0000" +
                                   Leer(5) + " 5612000.0000" + Leer(5) + "     100.5000"}));
  EXPECT_TRUE(b->messages().empty());

  const std::string verbunden = Roh("verbunden.kor",
                                    "1001 4512345.123 5612345.678 0 015\r\n"
                                    "1002 4512000 5612000 100.5 K\r\n\x1a" "1003 1 2 3 X\r\n");
  Namen(verbunden, Pfad("verbunden.in"));
  b->answerMessage(kMeldungOK, "Fehler in Zeile 3 der Koordinatendatei\r" + verbunden +
                                   "\rNach dem Dateiende-Zeichen (Strg+Z) in dieser Zeile folgen "
                                   "noch Daten: zwei aneinandergehängte Dateien oder ein fremdes "
                                   "Zeichen in der Datei.\rDie Datei wurde nicht gelesen.\rEs "
                                   "wurde keine Ausgabedatei geschrieben.");
  NamenEnde();
  MenüKonvertierenKorClick(23);
  EXPECT_FALSE(fs::exists(Pfad("verbunden.in")));
}

// --- Katasteramt files ----------------------------------------------------------------------

// An LFS line: Rechtswert 1-10, Hochwert 11-21, Höhe 22-30, point number
// 39-46 (its columns 44-46 the class number), LG in 48, VA in 52.
std::string Lfs(const std::string& pnr8) {
  return "3456789.12" + std::string(" 5678901.23") + "   12.345" + Leer(8) + pnr8 + " 1 2 3";
}

TEST_F(KonverterTest, LfsKlassenFfmUndSonstige) {
  const std::string a = Datei("a.lfs", {Lfs("   12005"), "", Lfs("   12000"), Lfs("   12500")});
  auto zeile = [](const char* pnr, const char* code) {
    return Kor(pnr, "3456789.120", "5678901.230", "12.345", code) + "  VA:3 LG:1";
  };
  Namen(a, Pfad("ffm.kor"));
  NamenEnde();
  Klick(h->MenüKonvertierenKat(1));
  EXPECT_EQ(Inhalt(Pfad("ffm.kor")),
            Crlf({zeile("12005", "025"), zeile("12000", "015"), zeile("12500", "035")}));
  Namen(a, Pfad("sonst.kor"));
  NamenEnde();
  Klick(h->MenüKonvertierenKat(2));
  EXPECT_EQ(Inhalt(Pfad("sonst.kor")),
            Crlf({zeile("12005", "015"), zeile("12000", "015"), zeile("12500", "035")}));
  EXPECT_EQ(b->fileRequests()[0].filter, "LFS |*.lfs|ASC |*.asc");
}

TEST_F(KonverterTest, AlkNachKorUndUnlesbareKatasterzeile) {
  // ALK: Rechtswert 1-10, Hochwert 12-21, Höhe 24-30; the point number from
  // columns 2-3, 13-14 and 43-46; code "0", column 41, "5".
  const std::string alk = "3456789.12" + std::string(" ") + "5678901.23" + "  " + " 12.345" +
                          Leer(10) + "2" + " " + "0017" + " 1 2 3";
  const std::string a = Datei("a.alk", {alk});
  Namen(a, Pfad("alk.kor"));
  NamenEnde();
  Klick(h->MenüKonvertierenKat(3));
  EXPECT_EQ(Inhalt(Pfad("alk.kor")),
            Crlf({Kor("45670017", "3456789.120", "5678901.230", "12.345", "025") + "  VA:3 LG:1"}));
  EXPECT_EQ(b->fileRequests()[0].filter, "ALK |*.alk");
  // A Katasteramt line with "*" in its Rechtswert is a line the reader
  // refuses: no output line, the line named; the line before it is
  // converted.
  std::string stern = Lfs("   12005");
  stern.replace(0, 10, "**********");
  const std::string c = Datei("c.lfs", {Lfs("   12005"), stern});
  const std::string text = "In der Datei\r" + c +
                           "\rwurden Zeilen übergangen:\rZeile 2: Der Rechtswert in den Spalten "
                           "1-10 ist keine Zahl: \"**********\".";
  Namen(c, Pfad("c.kor"));
  b->answerMessage(kMeldungOK, text);
  NamenEnde();
  Klick(h->MenüKonvertierenKat(1));
  EXPECT_EQ(Inhalt(Pfad("c.kor")),
            Crlf({Kor("12005", "3456789.120", "5678901.230", "12.345", "025") + "  VA:3 LG:1"}));
  EXPECT_EQ(Meldungen(), std::vector<std::string>{text});
}

// "LFS, ASC -> KOR- Datei" and "ALK -> KOR- Datei": each number field is a
// number as a whole, so a unit after a value, "*" or letters in a
// Rechtswert name the line and give no output line (never the number the
// field begins with); a Höhe without any digit is no height (Höhe 0); the
// other lines are converted.
TEST_F(KonverterTest, KatasterzeilenLesenJedesZahlfeldGanz) {
  // LFS: Rechtswert 1-10, Hochwert 11-21, Höhe 22-30, point number 39-46,
  // LG 48, VA 52. ALK: Rechtswert 1-10, Hochwert 12-21, Höhe 24-30, class
  // digit 41, number part 43-46.
  auto lfs = [](const std::string& r, const std::string& z, const std::string& pnr8) {
    return r + " 5678901.23" + z + Leer(8) + pnr8 + " 1 2 3";
  };
  auto alk = [](const std::string& r, const std::string& z) {
    return r + " " + "5678901.23" + "  " + z + Leer(10) + "2" + " " + "0017" + " 1 2 3";
  };
  struct Fall {
    const char* name;
    int index;
    std::vector<std::string> zeilen;
    std::vector<std::string> erwartet;
    std::vector<std::string> genannt;
  };
  const Fall faelle[] = {
      {"LFS",
       1,
       {lfs("3456789.12", "  124.00m", "   12005"), lfs("456789.12m", "   ---   ", "   12006"),
        lfs("**********", "   12.345", "   12007"), lfs("3456789.12", "   ---   ", "   12008")},
       {Kor("12008", "3456789.120", "5678901.230", "0.000", "025") + "  VA:3 LG:1"},
       {"Zeile 1: Die Höhe in den Spalten 22-30 ist keine Zahl: \"124.00m\".",
        "Zeile 2: Der Rechtswert in den Spalten 1-10 ist keine Zahl: \"456789.12m\".",
        "Zeile 3: Der Rechtswert in den Spalten 1-10 ist keine Zahl: \"**********\"."}},
      {"ALK",
       3,
       {alk("3456789.1m", "  n.b. "), alk("abcdefghij", " 12.345"), alk("3456789.12", "  n.b. ")},
       {Kor("45670017", "3456789.120", "5678901.230", "0.000", "025") + "  VA:3 LG:1"},
       {"Zeile 1: Der Rechtswert in den Spalten 1-10 ist keine Zahl: \"3456789.1m\".",
        "Zeile 2: Der Rechtswert in den Spalten 1-10 ist keine Zahl: \"abcdefghij\"."}},
      // A coordinate that lost its last digit beside the other, right-
      // aligned with 2 decimals (never 3456789.1 for 3456789.12), a point
      // number with an "X" in its blanks (never point "X  12006") or
      // without its last digit (never 1200 for 12007).
      {"LFS letzte Ziffer",
       1,
       {lfs("3456789.1 ", "   12.345", "   12005"), lfs("3456789.12", "   12.345", "X  12006"),
        lfs("3456789.12", "   12.345", "   1200 "), lfs("3456789.12", "   12.345", "   12008")},
       {Kor("12008", "3456789.120", "5678901.230", "12.345", "025") + "  VA:3 LG:1"},
       {"Zeile 1: Der Rechtswert in den Spalten 1-10 reicht nicht bis Spalte 10: \"3456789.1 \" "
        "(die letzte Ziffer fehlt: die Koordinaten der Zeile stehen rechtsbündig mit 2 "
        "Nachkommastellen).",
        "Zeile 2: Die Punktnummer in den Spalten 39-46 ist kein einzelnes Wort: \"X  12006\" "
        "(Punktnummern und Codes enthalten keine Leerzeichen).",
        "Zeile 3: Die Punktnummer in den Spalten 39-46 reicht nicht bis Spalte 46: \"   1200 \" "
        "(das letzte Zeichen fehlt: die Nummer steht rechtsbündig in ihren Spalten)."}},
      // A height that lost its last digit: with the coordinates' 2
      // decimals it is refused; one with 3 decimals beside them ("12.34"
      // and a blank) is read as it stands, as a height typed with 2.
      {"ALK letzte Ziffer",
       3,
       {alk("3456789.12", "  12.3 "), alk("3456789.12", " 12.34 "),
        alk("3456789.12", " 12.345")},
       {Kor("45670017", "3456789.120", "5678901.230", "12.340", "025") + "  VA:3 LG:1",
        Kor("45670017", "3456789.120", "5678901.230", "12.345", "025") + "  VA:3 LG:1"},
       {"Zeile 1: Die Höhe in den Spalten 22-30 reicht nicht bis Spalte 30: \"    12.3 \" (die "
        "letzte Ziffer fehlt: die Koordinaten der Zeile stehen rechtsbündig mit 2 "
        "Nachkommastellen)."}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string ein = Datei(std::string(f.name) + ".txt", f.zeilen);
    const std::string aus = Pfad(std::string(f.name) + ".kor");
    std::string text = "In der Datei\r" + ein + "\rwurden Zeilen übergangen:";
    for (const std::string& g : f.genannt) text += "\r" + g;
    Namen(ein, aus);
    b->answerMessage(kMeldungOK, text);
    NamenEnde();
    Klick(h->MenüKonvertierenKat(f.index));
    EXPECT_EQ(Inhalt(aus), Crlf(f.erwartet));
    EXPECT_EQ(b->messages().back().message.text, text);
  }
}

// "ALK -> KOR- Datei" of a file whose only line lost the last digit of its
// Hochwert: no line is left, nothing is written, the line is named (never
// 5678901.2 for 5678901.23).
TEST_F(KonverterTest, AlkZeileOhneLetzteZifferAlleinGibtKeineAusgabe) {
  // Rechtswert 1-10, Hochwert 11-21 (column 11 blank), Höhe 22-30, class digit 41,
  // number 43-46, flags.
  const std::string zeile = "3456789.12" + std::string(" ") + "5678901.2 " + "   12.345" +
                            Leer(10) + "2" + " " + "0017" + " 1 2 3";
  const std::string ein = Datei("allein.alk", {zeile});
  const std::string aus = Pfad("allein.kor");
  const std::string text =
      "Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\rKeine Zeile "
      "der Datei\r" +
      ein +
      "\rwurde umgewandelt; übergangen:\rZeile 1: Der Hochwert in den Spalten 11-21 reicht nicht "
      "bis Spalte 21: \" 5678901.2 \" (die letzte Ziffer fehlt: die Koordinaten der Zeile stehen "
      "rechtsbündig mit 2 Nachkommastellen).";
  Namen(ein, aus);
  b->answerMessage(kMeldungOK, text);
  NamenEnde();
  Klick(h->MenüKonvertierenKat(3));
  EXPECT_FALSE(fs::exists(aus));
  EXPECT_EQ(b->messages().back().message.text, text);
}

// An EDBS point record of 120 columns (numbering district 45-52, so
// Gemarkung 47-50 "3456" and columns 51-52 "78"; Punktart 53,
// number 54-58, VA 63-65, column 70, Rechtswert 92-101 and Hochwert
// 102-111 in millimetres, LG 112, Höhe 113-118).
std::string EdbsSatz(char spalte70) {
  std::string s = "EDBS01080000BSPE000001  0000TEMBORAX00010001";  // 1-44
  s += "1234"
       "5678";  // 45-52
  s += "2"
       "00123"
       "5"
       "0"
       "01"
       "010"
       "0000";                                       // 53-69
  s += std::string(1, spalte70) + "00000000000000";  // 70-84
  s += "0001"
       "120";  // 85-91
  s += "3456789123"
       "5678901234"
       "2"
       "012345"
       "00";  // 92-120
  return s;
}

// A line cut short inside a field its reader takes (a transfer broken off)
// gives no output line, and is named once the whole lines are converted:
// never a point under a part of its number ("516101" for 51610123, "1001"
// for 10012346) or with a part of its height.
TEST_F(KonverterTest, AbgeschnitteneKatasterzeilenWerdenGenannt) {
  const std::string alk1 = "4512345.67 5612345.67   123.45          1 0123 1 2 3";
  const std::string alk2 = "4512355.67 5612355.67   123.45          1 01";
  struct Fall {
    const char* name;
    int index;
    int art;  // EDBS: the kind chosen; 0 for the others
    std::vector<std::string> zeilen;
    std::string erwartet;
    std::string grund;
  };
  const Fall faelle[] = {
      {"LFS",
       1,
       0,
       {Lfs("10012345"), Lfs("10012346").substr(0, 42)},
       Kor("10012345", "3456789.120", "5678901.230", "12.345", "025") + "  VA:3 LG:1",
       "Zeile 2: Die Zeile endet nach 42 Zeichen, vor dem Ende der Punktnummer in Spalte 46."},
      // Cut in the Kürzel, before the number: no line without a number.
      {"LFS36",
       1,
       0,
       {Lfs("10012345"), Lfs("10012346").substr(0, 36)},
       Kor("10012345", "3456789.120", "5678901.230", "12.345", "025") + "  VA:3 LG:1",
       "Zeile 2: Die Zeile endet nach 36 Zeichen, vor dem Ende der Punktnummer in Spalte 46."},
      {"ALK",
       3,
       0,
       {alk1, alk2},
       Kor("51610123", "4512345.670", "5612345.670", "123.450", "015") + "  VA:3 LG:1",
       "Zeile 2: Die Zeile endet nach 44 Zeichen, vor dem Ende der Punktnummer in Spalte 46."},
      {"EDBS",
       0,
       2,
       {EdbsSatz('0').substr(0, 114), EdbsSatz('0')},
       Kor("567800123", "3456789.123", "5678901.234", "12.345", "2") + "  VA:010 LG:2",
       "Zeile 1: Die Zeile endet nach 114 Zeichen, vor dem Ende des Punktsatzes in Spalte 120."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string ein = Datei(std::string(f.name) + "_ab.txt", f.zeilen);
    const std::string aus = Pfad(std::string(f.name) + "_ab.kor");
    const size_t gezeigt = b->messages().size();
    Namen(ein, aus);
    if (f.art > 0) Wahl(f.art, "EDBS- Datei");
    b->answerMessage(kMeldungOK, "wurden abgeschnittene Zeilen übergangen");
    NamenEnde();
    Klick(h->MenüKonvertierenKat(f.index));
    EXPECT_EQ(Inhalt(aus), Crlf({f.erwartet}));
    ASSERT_EQ(b->messages().size(), gezeigt + 1);
    EXPECT_EQ(b->messages().back().message.text,
              "In der Datei\r" + ein + "\rwurden abgeschnittene Zeilen übergangen:\r" + f.grund);
  }
}

// A whole LFS line whose number columns 39-46 are blank holds no point
// number: it is not written as a KOR line without a number (which would
// read back as a point numbered like its Rechtswert), but named in the
// message with its reason; the lines around it are converted.
TEST_F(KonverterTest, KatasterzeileOhneNummerWirdGenannt) {
  const std::string ein = Datei("ohne.lfs", {Lfs("10012345"), Lfs("        "), Lfs("10012347")});
  ASSERT_GE(Lfs("        ").size(), 46u);  // whole: beyond the number columns
  const std::string aus = Pfad("ohne.kor");
  const std::string text = "In der Datei\r" + ein +
                           "\rwurden Zeilen übergangen:\rZeile 2: Die Zeile hat keine "
                           "Punktnummer (ihre Punktnummernspalten sind leer) und wurde nicht "
                           "umgewandelt.";
  Namen(ein, aus);
  b->answerMessage(kMeldungOK, text);
  NamenEnde();
  Klick(h->MenüKonvertierenKat(1));
  EXPECT_EQ(Inhalt(aus),
            Crlf({Kor("10012345", "3456789.120", "5678901.230", "12.345", "025") + "  VA:3 LG:1",
                  Kor("10012347", "3456789.120", "5678901.230", "12.345", "025") +
                      "  VA:3 LG:1"}));
  EXPECT_EQ(b->messages().back().message.text, text);
}

// An EDBS file whose header record stands without its end record (cut at a
// record boundary: the later point records and the end record lost) is
// refused: no output, "Ende der Datei fehlt"; with the end record it
// converts.
TEST_F(KonverterTest, EdbsOhneEndesatzWirdVerweigert) {
  const std::string kopf = "EDBS01080000AKND000000  0000TEMBORAX";
  const std::string ende = "EDBS01080000AEND000000  0000TEMBORAX";
  const std::string satz = EdbsSatz('0');
  const std::string ohne = Roh("ohne.eds", kopf + "\r\n" + satz + "\r\n");
  const std::string mit = Roh("mit.eds", kopf + "\r\n" + satz + "\r\n" + ende + "\r\n");
  Namen(ohne, Pfad("ohne.kor"));
  Wahl(2, "EDBS- Datei");
  b->answerMessage(kMeldungOK,
                   "Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei "
                   "geschrieben.\r" +
                       ohne +
                       "\rEnde der Datei fehlt: die EDBS-Datei hat einen Kopfsatz (AKND), aber "
                       "keinen Endesatz (AEND) danach; sie ist vermutlich abgeschnitten.");
  Namen(mit, Pfad("mit.kor"));
  Wahl(2, "EDBS- Datei");
  NamenEnde();
  Klick(h->MenüKonvertierenKat(0));
  EXPECT_FALSE(fs::exists(Pfad("ohne.kor")));
  EXPECT_EQ(
      Inhalt(Pfad("mit.kor")),
      Crlf({Kor("567800123", "3456789.123", "5678901.234", "12.345", "2") + "  VA:010 LG:2"}));
}

// A KOR input that is no text (a file zero-filled after its last line was
// cut) gives no output: not a point 1002 at Hochwert 56 in the GEOGRAF file,
// nor in the KOR file of other decimals; the message names the file.
TEST_F(KonverterTest, KorEingabeOhneTextWirdVerweigert) {
  const std::string ein = Roh("genullt.kor",
                              "        1001   4512345.678   5612345.678     12.345  015\r\n"
                              "        1002   4512355.678   56" +
                                  std::string(4096, '\0'));
  const std::string meldung = "Koordinatendatei\r" + ein +
                              "\rist keine Textdatei und wurde nicht gelesen !\rEs wurde keine "
                              "Ausgabedatei geschrieben.";
  Namen(ein, Pfad("genullt.in"));
  b->answerMessage(kMeldungOK, meldung);
  NamenEnde();
  MenüKonvertierenKorClick(23);
  EXPECT_FALSE(fs::exists(Pfad("genullt.in")));
  Namen(ein, Pfad("genullt_neu.kor"));
  Werte({});
  b->answerMessage(kMeldungOK, meldung);
  NamenEnde();
  Klick(h->MenüKonvertierenKor(50));
  EXPECT_FALSE(fs::exists(Pfad("genullt_neu.kor")));
}

TEST_F(KonverterTest, EdbsArtenUndZeilenenden) {
  const std::string kopf = "EDBS01080000AKND000000  0000TEMBORAX";
  const std::string ende = "EDBS01080000AEND000000  0000TEMBORAX";
  const std::string satz = EdbsSatz('*');
  EdbsSaetze().kopfsatz = "KOPF DES AUFTRAGS";
  EdbsSaetze().endesatz = "ENDE DES AUFTRAGS";
  const std::string nurLf = Roh("lf.eds", kopf + "\n" + satz + "\n" + satz + "\n" + ende + "\n");
  const std::string gemischt = Roh("mix.eds", kopf + "\r\n" + satz + "\n" + satz + "\r" + ende);
  const std::string art3 = Kor("7800123", "3456789.123", "5678901.234", "12.345", "2") +
                           "  VA:010 LG:2  Gemark.: 3456  Sich.pkt.";
  const std::string art1 =
      Kor("200123", "456789.123", "678901.234", "12.345", "2") + "  VA:010 LG:2";
  Namen(nurLf, Pfad("lf.kor"));
  Wahl(3, "EDBS- Datei");
  Namen(gemischt, Pfad("mix.kor"));
  Wahl(1);
  Namen(gemischt, Pfad("mix2.kor"));
  Wahl(0);  // the kind question cancelled ends the command
  Klick(h->MenüKonvertierenKat(0));
  EXPECT_EQ(Inhalt(Pfad("lf.kor")), Crlf({art3, art3}));
  EXPECT_EQ(Inhalt(Pfad("mix.kor")), Crlf({art1, art1}));
  EXPECT_FALSE(fs::exists(Pfad("mix2.kor")));
  EXPECT_EQ(EdbsSaetze().kopfsatz, "KOPF DES AUFTRAGS");
  EXPECT_EQ(EdbsSaetze().endesatz, "ENDE DES AUFTRAGS");
  // Kind 2 and without the mark: the line ends after the Lagegenauigkeit.
  const std::string ohne = Roh("ohne.eds", EdbsSatz('0') + "\r\n");
  Namen(ohne, Pfad("ohne.kor"));
  Wahl(2);
  NamenEnde();
  Klick(h->MenüKonvertierenKat(0));
  EXPECT_EQ(
      Inhalt(Pfad("ohne.kor")),
      Crlf({Kor("567800123", "3456789.123", "5678901.234", "12.345", "2") + "  VA:010 LG:2"}));
}

TEST_F(KonverterTest, EdbsSatzDerVerwandtenKennung) {
  // Information name "TEM..." but not "TEMBORAX": point number 53-58 whatever
  // the kind, layout selector 114-116 (not 99: Rechtswert 117-126, Hochwert
  // 127-136), no height, Lagegenauigkeit one blank, Gemarkung "9999".
  std::string s = "EDBS01080000BSPE000001  0000TEMXYZAB00010001";  // 1-44
  s += "12345678";                                                 // 45-52
  s += "200123"
       "5"
       "0"
       "01"
       "010"
       "0000";                // 53-69
  s += std::string(15, '0');  // 70-84
  s += std::string(29, '0');  // 85-113
  s += "001"
       "3456789123"
       "5678901234";  // 114-136
  const std::string a = Roh("v.eds", s + "\r\n");
  Namen(a, Pfad("v.kor"));
  Wahl(3);
  NamenEnde();
  Klick(h->MenüKonvertierenKat(0));
  EXPECT_EQ(Inhalt(Pfad("v.kor")), Crlf({Kor("200123", "3456789.123", "5678901.234", "0.000", "2") +
                                         "  VA:010 LG:   Gemark.: 9999"}));
}

TEST_F(KonverterTest, ZehnZuEinsMitDemVermerkDesKonverters) {
  const std::string a =
      Datei("m.gsi", {"110001+00000001 81..10+00001000 82..10+00002000 83..10+00000300 "});
  Namen(a, Pfad("m.e1"));
  b->answerMessage(kMeldungOK,
                   "Bitte unbedingt einen Vermerk in der KAFKA- DAT- Datei anbringen !");
  NamenEnde();
  Klick(h->MenüKonvertierenZehnzueins);
  EXPECT_TRUE(fs::exists(Pfad("m.e1")));
  EXPECT_EQ(b->messages().size(), 1u);
}

TEST_F(KonverterTest, LaufwerkseintragKopiertNebenDieAusgabe) {
  fs::create_directory(ordner / "diskette");
  fs::create_directory(ordner / "projekt");
  Opt().LetztesVerzeichnis = (ordner / "diskette").string() + "/";
  const std::string zuletzt = Opt().LetztesVerzeichnis;
  const std::string ein = Datei("diskette/x.lfs", {Lfs("   12005")});
  const std::string ziel = Pfad("projekt/x.lfs");
  // First: the target exists; the chooser is cancelled; back to the names.
  testsupport::DateiBytesSchreiben(ziel, "alt");
  Namen(ein, Pfad("projekt/x.kor"));
  b->cancelFile();
  // Second: the chooser confirms the target; copied, then converted.
  Namen(ein, Pfad("projekt/x.kor"));
  b->answerFile({ziel});
  NamenEnde();
  MenüKonvertierenKatClick(*h, 11);
  const auto& r = b->fileRequests();
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(r[0].fileName, zuletzt + "*");
  EXPECT_EQ(r[2].title, "Katasterdatei");
  EXPECT_EQ(r[2].fileName, ziel);
  EXPECT_EQ(Inhalt(ziel), Inhalt(ein));
  EXPECT_EQ(Inhalt(Pfad("projekt/x.kor")),
            Crlf({Kor("12005", "3456789.120", "5678901.230", "12.345", "025") + "  VA:3 LG:1"}));
}

// --- satellite positioning, text replacement ----------------------------------------------

TEST_F(KonverterTest, AscOhneMeridianstreifen) {
  const std::string a =
      Datei("a.asc", {"@%Unit:                    m", "@%Coordinate type:         Grid",
                      "@#1 3456789.123 5678901.234 12.5 015", "2 1000000 5678901.234"});
  Namen(a, Pfad("ohne.kor"));
  NamenEnde();
  Klick(h->MenüKonvertierenGPSKor(2));
  EXPECT_EQ(Inhalt(Pfad("ohne.kor")), Crlf({Kor("1", "456789.123", "678901.234", "12.500", "015"),
                                            Kor("2", "1000000.000", "678901.234", "0.000", "")}));
  Namen(a, Pfad("mit.kor"));
  NamenEnde();
  Klick(h->MenüKonvertierenGPSKor(1));
  EXPECT_EQ(Inhalt(Pfad("mit.kor")), Crlf({Kor("1", "3456789.123", "5678901.234", "12.500", "015"),
                                           Kor("2", "1000000.000", "5678901.234", "0.000", "")}));
  EXPECT_EQ(b->fileRequests()[0].filter, "ASC- Datei |*.asc");
}

// "ASC -> KOR": a value that holds a digit but is no number as a whole (a
// unit after it, a letter O for a zero) names its line, which is not
// converted (before, "3456799.12m" gave 3456799.120 and "56789O1.234"
// 56789.000); the other lines are. A file of such lines alone writes
// nothing and says so.
TEST_F(KonverterTest, AscWerteAlsGanzeZahlen) {
  const std::string a =
      Datei("z.asc", {"@#1 3456789.123 5678901.234 12.5 015", "@#2 3456799.12m 5678901.234",
                      "3 3456809.123 56789O1.234 1.5", "@#4 3456819.123 5678921.234 n.b. 015"});
  const std::string text = "In der Datei\r" + a +
                           "\rwurden Zeilen übergangen:\rZeile 2: Der Rechtswert ist keine Zahl: "
                           "\"3456799.12m\".\rZeile 3: Der Hochwert ist keine Zahl: \"56789O1.234\".";
  Namen(a, Pfad("z.kor"));
  b->answerMessage(kMeldungOK, text);
  NamenEnde();
  Klick(h->MenüKonvertierenGPSKor(1));
  EXPECT_EQ(Inhalt(Pfad("z.kor")), Crlf({Kor("1", "3456789.123", "5678901.234", "12.500", "015"),
                                         Kor("4", "3456819.123", "5678921.234", "0.000", "015")}));
  EXPECT_EQ(Meldungen(), std::vector<std::string>{text});

  const std::string c = Datei("nichts.asc", {"@#2 3456799.12m 5678901.234"});
  const std::string nichts =
      "Die Umwandlung wurde abgebrochen, es wurde keine Ausgabedatei geschrieben.\rKeine Zeile "
      "der Datei\r" +
      c + "\rwurde umgewandelt; übergangen:\rZeile 1: Der Rechtswert ist keine Zahl: \"3456799.12m\".";
  Namen(c, Pfad("nichts.kor"));
  b->answerMessage(kMeldungOK, nichts);
  NamenEnde();
  Klick(h->MenüKonvertierenGPSKor(1));
  EXPECT_FALSE(std::filesystem::exists(Pfad("nichts.kor")));
  EXPECT_EQ(Meldungen().back(), nichts);
}

// "GPS-Koordinatenformat -> KOR" reads a SKI-ASCII file as every reader
// reads its layout (lines laid out by hand as "KOR -> SKI- ASCII- Datei"
// writes them): a line wrapped before its Hochwert and the rest of it on
// the next line (before, 4711 was lost and a point "5612345.6780" at
// (0, 32) written), a line with a blank in its Rechtswert (before, 0815
// came at R 4512, H 345.678, height 5612345.678) and the last line cut
// inside its Hochwert (before, 1002 came at H 5612) are named and not
// converted; the whole lines are.
TEST_F(KonverterTest, AscZeilenGanzOderGenannt) {
  const auto ski = [](const std::string& pnr, const std::string& r, const std::string& h,
                      const std::string& z) {
    return "@#" + pnr + Leer(18 - static_cast<int>(pnr.size())) + r + "  " + h + "  " + z +
           Leer(13) + "32";
  };
  const std::string z1 = ski("4711", " 4512345.6780", " 5612345.6780", "       0.0   ");
  const std::string z2 = ski("0815", " 4512355.6780", " 5612355.6780", "     124.5000");
  const std::string z3 = ski("1001", " 4512365.6780", " 5612365.6780", "     100.2500");
  const std::string z4 = ski("1002", " 4512375.6780", " 5612375.6780", "       0.0   ");
  ASSERT_EQ(z1.size(), 78u);
  const std::string ein =
      Roh("w.asc", "@%Unit:                    m\r\n" + z1.substr(0, 36) + "\r\n" + z1.substr(36) +
                       "\r\n" + z2.substr(0, 25) + " " + z2.substr(25) + "\r\n" + z3 + "\r\n" +
                       z4.substr(0, 40));
  const std::string text =
      "In der Datei\r" + ein +
      "\rwurden Zeilen übergangen:\rZeile 2: Die Zeile steht in den Spalten der SKI-ASCII-Datei, "
      "aber das Feld des Hochwerts fehlt: die Zeile ist abgeschnitten, umbrochen oder "
      "beschädigt.\rZeile 3: Die Zeile folgt einer abgeschnittenen Zeile: sie ist vermutlich "
      "deren Rest (eine umbrochene oder geteilte Zeile) und wurde nicht umgewandelt.\rZeile 4: "
      "Die Zeile ist eine beschädigte Zeile der SKI-ASCII-Datei: ein Leer- oder "
      "Tabulatorzeichen in Spalte 26 teilt oder verkürzt eines ihrer Felder (\"4512 355.6780\") "
      "und verschiebt die Felder dahinter; ohne es stünde die Zeile in den Spalten des "
      "Schreibers.\rZeile 6: Die letzte Zeile hat kein Zeilenende und steht in den Spalten der "
      "SKI-ASCII-Datei, aber das Feld des Hochwerts passt nicht in seine Spalten: \"5612\" endet "
      "in Spalte 40 statt in Spalte 44: die Datei ist vermutlich abgeschnitten.";
  Namen(ein, Pfad("w.kor"));
  b->answerMessage(kMeldungOK, text);
  NamenEnde();
  Klick(h->MenüKonvertierenGPSKor(1));
  EXPECT_EQ(Inhalt(Pfad("w.kor")),
            Crlf({Kor("1001", "4512365.678", "5612365.678", "100.250", "32")}));
  EXPECT_EQ(Meldungen(), std::vector<std::string>{text});
}

TEST_F(KonverterTest, TextErsetzen) {
  struct Fall {
    const char* inhalt;
    const char* suchen;
    const char* ersetzen;
    const char* danach;
    std::string meldung;  // after the file name
  };
  const Fall faelle[] = {
      {"xaaa", "aa", "ba", "xbba", "2 mal \"aa\" durch \"ba\" in"},
      {"ab-ab", "ab", "xyz", "xy-xy", "2 mal \"ab\" durch \"xy\" in"},
      {"ab", "ab", "x", "x ", "1 mal \"ab\" durch \"x \" in"},
      {"abc", "zz", "yy", "abc", "Kein Eintrag \"zz\" in"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.suchen);
    const std::string datei = Roh("t.txt", f.inhalt);
    b->answerFile({datei});
    b->answerInput(f.suchen);
    b->answerInput(f.ersetzen);
    b->answerMessage(kMeldungOK);
    b->cancelFile();
    HauptTextErsetzen(h->QxarvoEntladenCommonDialog, 1);
    EXPECT_EQ(Inhalt(datei), f.danach);
    const std::string& m = b->messages().back().message.text;
    EXPECT_EQ(m.substr(0, f.meldung.size()), f.meldung);
    EXPECT_EQ(m.substr(m.rfind('\r') + 1), f.meldung[0] == 'K' ? "gefunden" : "ersetzt");
  }
  HauptTextErsetzen(h->QxarvoEntladenCommonDialog, 0);  // only mode 1 works
  EXPECT_EQ(b->inputs()[0].prompt, "Suchen nach...");
  EXPECT_EQ(b->inputs()[1].prompt, "Ersetzen durch...");
}

// --- bad input ------------------------------------------------------------------------------

TEST_F(KonverterTest, SchlechteEingabeStuerztNichtAb) {
  struct Fall {
    const char* name;
    std::string bytes;
    const char* meldung;  // refused or a value the output cannot hold: message, no file
  };
  std::string binaer;
  for (int i = 0; i < 512; ++i) binaer += static_cast<char>(i % 256);
  const Fall faelle[] = {
      {"leer", "", nullptr},
      {"binaer", binaer, "ist keine Textdatei"},
      {"lang", std::string(1 << 20, '7') + "\r\n", "der Rechtswert fehlt."},
      {"nurCR", "1 10 20 0 015\r2 30 40 0 015\r", nullptr},
      {"nul", std::string("1\0 10 20\r\n", 10), "ist keine Textdatei"},
      // A line whose Rechtswert is no number is no KOR line: the input is
      // refused as the job open refuses it, no line at Rechtswert 0.
      {"stern", "1 ***.*** 20 0 015\r\n2 5 20 ***.*** 015\r\n",
       "\"***.***\" ist kein Rechtswert."},
      {"zu gross", "1 123456789012 20 0 015\r\n", "Die Umwandlung wurde abgebrochen"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string ein = Roh(std::string(f.name) + ".kor", f.bytes);
    const std::string aus = Pfad(std::string(f.name) + ".neu");
    Namen(ein, aus);
    Werte({});
    if (f.meldung) b->answerMessage(kMeldungOK, f.meldung);
    NamenEnde();
    Klick(h->MenüKonvertierenKor(50));
    EXPECT_EQ(fs::exists(aus), f.meldung == nullptr);
  }
  EXPECT_EQ(Inhalt(Pfad("nurCR.neu")),
            Crlf({Leer(6) + "       1" + Leer(3) + "     10.000" + Leer(3) + "     20.000" +
                      Leer(3) + "   0.000" + "  015",
                  Leer(6) + "       2" + Leer(3) + "     30.000" + Leer(3) + "     40.000" +
                      Leer(3) + "   0.000" + "  015"}));
}

TEST_F(KonverterTest, UnlesbareEingabeMitMeldungZurueckZumDialog) {
  // A file that vanished after it was chosen is reported and nothing is
  // written; the file-name dialog comes back.
  Namen(Pfad("fehlt.kor"), Pfad("a.gsi"));
  b->answerMessage(kMeldungOK, "fehlt.kor");
  NamenEnde();
  Klick(h->MenüKonvertierenKor(12));
  EXPECT_FALSE(fs::exists(Pfad("a.gsi")));
}

}  // namespace
