// Export and import of the point store through the Datei submenus (hidden
// from start-up on; their handlers work), with the questions each format
// asks first, byte for byte against files written by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AuftragTestHilfe.h"
#include "instruments/GsiKonverter.h"
#include "shell/DialmuForm.h"

using namespace auftragteste;

namespace {

std::string Fixture(const std::string& name) { return testsupport::DateiBytes("data/" + name); }

class ExportTest : public AuftragTest {
 protected:
  void Punkt(const char* pnr, double r, double h, double z, const char* sym) {
    ASSERT_GE(Kor().PunktAnhaengen(pnr, r, h, z, sym, {}), 0);
  }
  void ZweiPunkte() {
    Punkt("1001", 2345.678, 1234.567, 12.345, "5");
    Punkt("1002", 1999.000, 1500.250, 0.0, "5");
  }
  // The unit question answered with option 1, 2 or 3 ([mm], [mm] / 10,
  // [mm] / 100); 0 cancels.
  void Einheit(int option) {
    b->expectModal<QxDialmuForm>([option](QxDialmuForm& f) {
      EXPECT_TRUE(f.DialmuOption(1).value());  // [mm] / 10 preselected
      EXPECT_EQ(f.DialmuOption(2).caption(), "Koordinaten in [mm] / 100");
      if (option == 0) {
        ui::user::click(f.DialmuWahlAbb);
        return;
      }
      ui::user::click(f.DialmuOption(option - 1));
      ui::user::click(f.DialmuWahlOk);
    });
  }
  // The export entry of the given Index: its file chosen, then the answers
  // to what the format asks (scripted by `fragen`).
  void Exportieren(int index, const std::string& ziel, const std::function<void()>& fragen = {}) {
    b->answerFile({ziel});
    if (fragen) fragen();
    h->MenüDateiExportieren(index).fireClick();
  }
};

}  // namespace

TEST_F(ExportTest, GsiReduziertMitCodeblock57) {
  ZweiPunkte();  // the later point lies west of the reduction: -1.000
  const std::string ziel = Pfad("a.gsi");
  Exportieren(42, ziel, [&] { Einheit(3); });
  EXPECT_EQ(testsupport::DateiBytes(ziel), Fixture("gsi_reduziert.gsi"));
  EXPECT_TRUE(Meldungen().empty());
  // The GSI reader adds the reduction back.
  KorZuruecksetzen();
  std::string name = ziel;
  ASSERT_EQ(DateiKoordinatenLesen(name, 1, 4), 0);
  ASSERT_EQ(Kor().KorAnzahl(), 2);
  EXPECT_NEAR(Kor().KorRechts(0), 2345.678, 1e-9);
  EXPECT_NEAR(Kor().KorHoch(0), 1234.567, 1e-9);
  EXPECT_NEAR(Kor().KorRechts(1), 1999.0, 1e-9);
}

TEST_F(ExportTest, GsiOhneReduktionOhneHoehen) {
  Punkt("7", 950.0, 980.0, 3.5, "1");
  Punkt("8", 999.99, 100.5, 0.0, "1");
  const std::string ziel = Pfad("b.gsi");
  Exportieren(43, ziel, [&] { Einheit(3); });
  EXPECT_EQ(testsupport::DateiBytes(ziel), Fixture("gsi_ohne_reduktion.gsi"));
}

TEST_F(ExportTest, GsiMitCodesInMillimetern) {
  Punkt("1", 12.345, 23.456, 1.5, "5");
  Punkt("2", 10.0, 20.0, 0.0, "5");
  Punkt("3", 1.0, 2.0, 3.0, "7");
  const std::string ziel = Pfad("c.gsi");
  Exportieren(41, ziel, [&] { Einheit(1); });
  EXPECT_EQ(testsupport::DateiBytes(ziel), Fixture("gsi_codes.gsi"));
  // A second export starts with a code block again.
  Exportieren(41, ziel, [&] { Einheit(1); });
  EXPECT_EQ(testsupport::DateiBytes(ziel), Fixture("gsi_codes.gsi"));
}

// Point numbers that are no whole number keep their text through
// "->Leica GSI-Format" and "Leica GSI-Datei->KOR": 12-3 and 12-4 stay two
// points, 5.10 and 5.1 too; a whole number comes back as itself.
TEST_F(ExportTest, GsiNummernBehaltenIhrenText) {
  const char* nummern[] = {"12-3", "12-4", "5.10", "5.1", "1,5", "7"};
  for (const char* n : nummern) Punkt(n, 1.0, 2.0, 0.0, "5");
  const std::string ziel = Pfad("n.gsi");
  Exportieren(43, ziel, [&] { Einheit(3); });
  // Unit 8 (0.01 mm): 1 m is 100000.
  const std::string felder[] = {"+000012-3", "+000012-4", "+00005.10",
                                "+000005.1", "+000001,5", "+00000007"};
  std::string gsi;
  for (int i = 0; i < 6; ++i)
    gsi += "11000" + std::to_string(i + 1) + felder[i] + " 81..18+00100000 82..18+00200000 \r\n";
  EXPECT_EQ(testsupport::DateiBytes(ziel), gsi);
  const std::string kor = Pfad("n.kor");
  ASSERT_EQ(GsiNachKor(ziel, kor), 0);
  std::string erwartet;
  for (const char* n : nummern)
    erwartet += std::string(14 - std::string(n).size(), ' ') + n +
                "         1.000         2.000       0.000  03\r\n";
  EXPECT_EQ(testsupport::DateiBytes(kor), erwartet);
  EXPECT_TRUE(Meldungen().empty());
}

// A number the GSI file would give back as another is refused: the data
// field fills it with zeros on the left and the reader drops leading zeros
// and a "+" (007 came back as 7, 00012 as 12 beside the point 12, +12 as
// 12). Every such point is named and the file that was there stays.
TEST_F(ExportTest, GsiNummernDieAlsAndereZurueckkaemenWerdenVerweigert) {
  for (const char* n : {"007", "00012", "12", "+12", "0012A"}) Punkt(n, 1.0, 2.0, 0.0, "5");
  const std::string ziel = Pfad("z.gsi");
  testsupport::DateiBytesSchreiben(ziel, "alt\r\n");
  Exportieren(42, ziel, [&] {
    Einheit(3);
    b->answerMessage(kMeldungOK, "Punkt 007:");
  });
  EXPECT_EQ(testsupport::DateiBytes(ziel), "alt\r\n");
  // The store is sorted by the numbers' values: 007, 00012, 12, +12, 0012A.
  EXPECT_EQ(b->messages().back().message.text,
            "Fehler aufgetreten beim Speichern der Datei \r" + ziel +
                "\rPunkt 007: Die Punktnummer käme aus der GSI-Datei als eine andere zurück: das "
                "GSI-Wort füllt sie links mit Nullen auf, die beim Lesen samt ihren eigenen "
                "führenden Nullen und einem \"+\" wegfallen, und würde als Punkt 7 gelesen.\r"
                "Ebenso: 00012 (als 12), +12 (als 12), 0012A (als 12A)\rDer Export wurde "
                "abgebrochen; die Datei " +
                ziel + " ist unverändert.");
}

// A code the GSI file would give back as another is refused as a number
// is: the code block carries 300 + the code, and 015 came back as 15 (the
// code of the next point too), 03 as 3. Every such point is named and the
// file that was there stays.
TEST_F(ExportTest, GsiCodesDieAlsAndereZurueckkaemenWerdenVerweigert) {
  Punkt("1", 1.0, 2.0, 0.0, "015");
  Punkt("2", 1.0, 2.0, 0.0, "15");
  Punkt("3", 1.0, 2.0, 0.0, "03");
  const std::string ziel = Pfad("c.gsi");
  testsupport::DateiBytesSchreiben(ziel, "alt\r\n");
  Exportieren(41, ziel, [&] {
    Einheit(3);
    b->answerMessage(kMeldungOK, "Diese Codes");
  });
  EXPECT_EQ(testsupport::DateiBytes(ziel), "alt\r\n");
  ASSERT_FALSE(b->messages().empty());
  EXPECT_EQ(
      b->messages().back().message.text,
      "Fehler aufgetreten beim Speichern der Datei \r" + ziel +
          "\rDiese Codes kämen aus der GSI-Datei als andere zurück: das GSI-Wort füllt einen "
          "Code links mit Nullen auf, die beim Lesen samt seinen eigenen führenden Nullen und "
          "einem \"+\" wegfallen:\r1: Code 015 (als 15)\r3: Code 03 (als 3)\rDer Export "
          "wurde abgebrochen; die Datei " +
          ziel + " ist unverändert.");
}

// A value that does not fit its GSI word stops the export; the file that
// was there stays.
TEST_F(ExportTest, GsiWertZuGrossLaesstZielUnveraendert) {
  Punkt("1", 123456.789, 200.0, 0.0, "");
  Punkt("2", 250000.0, 200.0, 0.0, "");  // 150000 m in millimetres: 9 digits
  const std::string ziel = Pfad("d.gsi");
  testsupport::DateiBytesSchreiben(ziel, "alt\r\n");
  Exportieren(42, ziel, [&] {
    Einheit(1);
    b->answerMessage(kMeldungOK, "Punkt 2");
  });
  EXPECT_EQ(testsupport::DateiBytes(ziel), "alt\r\n");
  const std::string text = b->messages().back().message.text;
  EXPECT_EQ(text.rfind("Fehler aufgetreten beim Speichern der Datei \r" + ziel, 0), 0u) << text;
  // An unknown export code writes nothing either.
  b->answerMessage(kMeldungOK, "unbekannt");
  EXPECT_EQ(h->HauptKoordinatenExportieren(ziel, 99), -1);
  EXPECT_EQ(testsupport::DateiBytes(ziel), "alt\r\n");
}

TEST_F(ExportTest, AbgebrocheneFragenSchreibenNichts) {
  ZweiPunkte();
  const std::string ziel = Pfad("nichts.txt");
  Exportieren(42, ziel, [&] { Einheit(0); });
  Exportieren(50, ziel, [&] {
    b->expectModal<QxFreiformatForm>(
        [](QxFreiformatForm& f) { ui::user::click(f.Freiform_Start(1)); });
  });
  Exportieren(0, ziel, [&] { b->answerInput(std::nullopt); });
  Exportieren(1, ziel, [&] { b->answerInput(""); });
  EXPECT_FALSE(std::filesystem::exists(ziel));
  EXPECT_EQ(Dialog().DialogErgebnis, Wert(-1));
  EXPECT_TRUE(Meldungen().empty());
  ASSERT_EQ(b->inputs().size(), 2u);
  EXPECT_EQ(b->inputs()[0].prompt, "Numerierungskürzel");
  EXPECT_EQ(b->inputs()[0].title, "Quorvane Koordinatenexport");
  EXPECT_EQ(b->inputs()[0].defaultText, "");
}

TEST_F(ExportTest, LeererSpeicherErzeugtKeineDatei) {
  for (int index : {42, 50, 51, 60}) {
    SCOPED_TRACE(index);
    const std::string ziel = Pfad("leer" + std::to_string(index));
    Exportieren(index, ziel,
                [&] { b->answerMessage(kMeldungOK, "Noch keine Koordinaten vorhanden !"); });
    EXPECT_FALSE(std::filesystem::exists(ziel));
  }
  b->answerMessage(kMeldungOK, "Noch keine Koordinaten vorhanden !");
  EXPECT_EQ(h->HauptKoordinatenExportieren(Pfad("x.kor"), 0), -1);
  EXPECT_FALSE(std::filesystem::exists(Pfad("x.kor")));
}

TEST_F(ExportTest, FreiesFormatMitDemFenster) {
  ZweiPunkte();
  const std::string ziel = Pfad("frei.txt");
  Exportieren(50, ziel, [&] {
    b->expectModal<QxFreiformatForm>([](QxFreiformatForm& f) {
      const char* spalten[10] = {"1", "8", "10", "20", "22", "32", "34", "42", "44", "45"};
      for (int i = 0; i < 10; ++i) {
        ui::user::type(f.Freiform_Spalte(i), spalten[i]);
        ui::user::key(f.Freiform_Spalte(i), ui::key::Return);
      }
      ui::user::click(f.Freiform_Start(0));
    });
  });
  EXPECT_EQ(testsupport::DateiBytes(ziel), Fixture("frei.txt"));
  EXPECT_EQ(Dialog().DialogErgebnis, Wert(1));
  // Imported again through the free-format entry: the same points once more.
  b->answerFile({ziel});
  b->expectModal<QxFreiformatForm>(
      [](QxFreiformatForm& f) { ui::user::click(f.Freiform_Start(0)); });
  b->answerMessage(kMeldungOK, "doppelte Punkte");
  h->MenüDateiImportieren(5).fireClick();
  ASSERT_EQ(Kor().KorAnzahl(), 4);
  EXPECT_EQ(Kor().KorPnr(3), "1002");
  EXPECT_DOUBLE_EQ(Kor().KorHoch(3), 1500.25);
}

TEST_F(ExportTest, HoehenlisteUndZuGrosseHoehe) {
  ZweiPunkte();
  const std::string ziel = Pfad("h.hli");
  Exportieren(60, ziel);
  EXPECT_EQ(testsupport::DateiBytes(ziel), Fixture("hoehen.hli"));
  Kor().KorHoehe(1) = 123456789.0;
  Exportieren(60, ziel, [&] { b->answerMessage(kMeldungOK, "Punkt 1002"); });
  EXPECT_EQ(testsupport::DateiBytes(ziel), Fixture("hoehen.hli"));
}

TEST_F(ExportTest, KatasteramtUndGeografLesenSichZurueck) {
  Punkt("1001", 345.678, 234.567, 12.3, "5");
  Punkt("1002", 999.0, 500.25, 0.0, "5");
  Exportieren(0, Pfad("k.lfs"), [&] { b->answerInput("FFM"); });
  Exportieren(51, Pfad("g.in"));
  EXPECT_TRUE(Meldungen().empty());
  for (auto [datei, format] : {std::pair{"k.lfs", 1}, std::pair{"g.in", 6}}) {
    SCOPED_TRACE(datei);
    Koordinatenspeicher sicher = Kor();
    std::string name = Pfad(datei);
    ASSERT_EQ(DateiKoordinatenLesen(name, 1, format), 0);
    ASSERT_EQ(Kor().KorAnzahl(), 2);
    EXPECT_EQ(Kor().KorPnr(1), "1002");
    EXPECT_NEAR(Kor().KorRechts(0), 345.678, 1e-9);
    EXPECT_NEAR(Kor().KorHoch(1), 500.25, 1e-9);
    Kor() = sicher;
  }
}

// The submenus: hidden entries stay hidden; every entry's chooser by its
// table.
TEST_F(ExportTest, UntermenuesNachIhrenTabellen) {
  EXPECT_FALSE(h->MenüDateiExportierenMain.visible());
  EXPECT_FALSE(h->MenüDateiImportierenMain.visible());
  Lesen(Datei("a.kor", {"          1001      2345.678      1234.567      12.345  5"}));
  EXPECT_FALSE(h->MenüDateiExportierenMain.visible());
  EXPECT_FALSE(h->MenüDateiImportierenMain.visible());
  for (int i : {0, 1, 9, 41, 43}) EXPECT_FALSE(h->MenüDateiExportieren(i).visible()) << i;
  for (int i : {42, 49, 50, 51, 59, 60}) EXPECT_TRUE(h->MenüDateiExportieren(i).visible()) << i;
  for (int i : {0, 1, 2, 3, 19, 20}) EXPECT_FALSE(h->MenüDateiImportieren(i).visible()) << i;
  EXPECT_FALSE(h->MenüDateiImportieren(20).enabled());

  struct Wahl {
    int index;
    const char* vorschlag;
    const char* filter;
  };
  const Wahl exporte[] = {{0, "*.lfs", "Format Katasteramt (*.lfs)|*.lfs"},
                          {1, "*.asc", "Format Katasteramt (*.asc)|*.asc"},
                          {41, "*.*", "Format GRE|*.gre|Format GSI|*.gsi"},
                          {42, "*.*", "Format GRE|*.gre|Format GSI|*.gsi"},
                          {43, "*.*", "Format GRE|*.gre|Format GSI|*.gsi"},
                          {50, "*.*", ""},
                          {51, "*.in", ""},
                          {60, "*.hli", ""}};
  for (const Wahl& w : exporte) {
    SCOPED_TRACE(w.index);
    b->cancelFile();
    h->MenüDateiExportieren(w.index).fireClick();
    const auto& r = b->fileRequests().back();
    EXPECT_EQ(r.title, "Koordinatendatei zum Schreiben auswählen");
    EXPECT_EQ(r.fileName, w.vorschlag);
    EXPECT_EQ(r.filter, w.filter);
    EXPECT_EQ(r.kind, ui::FileRequest::Kind::Save);
  }
  const Wahl importe[] = {{0, "*.lfs", "Format Katasteramt (*.lfs)|*.lfs"},
                          {1, "*.asc", "Format Katasteramt (*.asc)|*.asc"},
                          {2, "*.coo", "Format Elcovision (*.coo)|*.coo"},
                          {3, "*.*", "Format Geomap|*.*"},
                          {4, "*.*", "Format GRE|*.gre|Format GSI|*.gsi"},
                          {5, "*.*", ""},
                          {6, "*.in", ""}};
  for (const Wahl& w : importe) {
    SCOPED_TRACE(w.index);
    b->cancelFile();
    h->MenüDateiImportieren(w.index).fireClick();
    const auto& r = b->fileRequests().back();
    EXPECT_EQ(r.title, "Koordinatendatei zum Lesen auswählen");
    EXPECT_EQ(r.fileName, w.vorschlag);
    EXPECT_EQ(r.filter, w.filter);
  }
  // Index 20 has no command; the job is untouched by it all.
  const size_t anfragen = b->fileRequests().size();
  h->MenüDateiImportieren(20).fireClick();
  EXPECT_EQ(b->fileRequests().size(), anfragen);
  EXPECT_EQ(Kor().KorDateiname, Pfad("a.kor"));
  EXPECT_EQ(Kor().KorAnzahl(), 1);
}

// Import of a GRE/GSI file adds its points to the job (the reduction of
// its code block 57 added back); the job's file stays its own.
TEST_F(ExportTest, ImportGsiFuegtHinzu) {
  Lesen(Datei("a.kor", {"          1001      2345.678      1234.567      12.345  5"}));
  std::filesystem::copy_file("data/gsi_reduziert.gsi", ordner / "r.gsi");
  b->answerFile({Pfad("r.gsi")});
  b->answerMessage(kMeldungOK, "Achtung, doppelte Punkte vorhanden !");
  h->MenüDateiImportieren(4).fireClick();
  ASSERT_EQ(Kor().KorAnzahl(), 3);
  EXPECT_EQ(Kor().KorPnr(0), "1001");
  EXPECT_EQ(Kor().KorPnr(1), "1001");
  EXPECT_EQ(Kor().KorPnr(2), "1002");
  EXPECT_NEAR(Kor().KorHoch(2), 1500.25, 1e-9);
  EXPECT_EQ(Kor().KorDateiname, Pfad("a.kor"));
  EXPECT_EQ(Kor().KorDateityp, 0);
  EXPECT_TRUE(Kor().KoordinatenGeaendert);
}
