// Station blocks of GSI-8 and CADdy measurement files, read from
// hand-written files: code blocks 60/61/50/105/82, codes and reflector
// heights (also a measurement line's own word 87), point numbers, decimal
// commas, block ends, bad files.
#include <gtest/gtest.h>

#include <filesystem>

#include "TestSupport.h"
#include "windows/stationing/FstatMessdatei.h"

namespace {

std::vector<std::string> Laden(const std::string& name, bool caddy) {
  std::vector<std::string> z;
  std::string fehler;
  EXPECT_TRUE(FstatMessdateiLaden("data/" + name, caddy, z, fehler)) << fehler;
  return z;
}

TEST(FstatMessdatei, GsiCodebloeckeUndBlockenden) {
  const auto z = Laden("codebloecke.gsi", false);
  FstatMessblock b;
  std::string fehler;
  int naechste = -1;
  // Block 1 ends at the 60 line of block 2 (index 9).
  EXPECT_EQ(FstatGsiBlockLesen(z, 0, naechste, b, fehler), kFstatBlockWeiter);
  EXPECT_EQ(naechste, 9);
  EXPECT_EQ(b.standPnr, "100");
  EXPECT_TRUE(b.mitInstrumentenhoehe);
  EXPECT_DOUBLE_EQ(b.instrumentenhoehe, 1.5);
  EXPECT_FALSE(b.mitReflektorhoehe);  // 61 with two values
  ASSERT_EQ(b.messungen.size(), 4u);
  // Before 50 and 105: reflector height 0, code "00".
  EXPECT_EQ(b.messungen[0].pnr, "1234");  // 001234
  EXPECT_EQ(b.messungen[0].code, "00");
  EXPECT_DOUBLE_EQ(b.messungen[0].reflh, 0);
  EXPECT_DOUBLE_EQ(b.messungen[0].hz, 375.0);
  // 50 (1.300) and 105 with 1234: code "34"; an own code word wins.
  EXPECT_DOUBLE_EQ(b.messungen[1].reflh, 1.3);
  EXPECT_EQ(b.messungen[1].code, "34");
  EXPECT_EQ(b.messungen[2].code, "7");      // 105 with 7
  EXPECT_EQ(b.messungen[3].code, "12");     // its own word 71
  EXPECT_EQ(b.messungen[3].pnr, "A12");     // text numbers keep their text
  EXPECT_DOUBLE_EQ(b.messungen[3].v, 100);  // V not measured: horizontal
  // Block 2: 61 with three values; ends at the file's end.
  EXPECT_EQ(FstatGsiBlockLesen(z, naechste, naechste, b, fehler), kFstatBlockEnde);
  EXPECT_EQ(b.standPnr, "101");
  EXPECT_DOUBLE_EQ(b.reflektorhoehe, 1.6);
  ASSERT_EQ(b.messungen.size(), 1u);
  EXPECT_DOUBLE_EQ(b.messungen[0].reflh, 1.6);
  EXPECT_EQ(naechste, static_cast<int>(z.size()) - 1);
  EXPECT_EQ(FstatGsiBlockLesen(z, naechste, naechste, b, fehler), kFstatKeinBlock);
}

// A measurement line's own word 87 is that target's reflector height; a
// line without one takes the current height (here the 61's third value,
// 1.400), which a word 87 does not change.
TEST(FstatMessdatei, Wort87IstDieReflektorhoeheSeinerZeile) {
  const auto z = Laden("reflektorhoehen.gsi", false);
  FstatMessblock b;
  std::string fehler;
  int naechste = -1;
  EXPECT_EQ(FstatGsiBlockLesen(z, 0, naechste, b, fehler), kFstatBlockEnde);
  EXPECT_DOUBLE_EQ(b.reflektorhoehe, 1.4);
  ASSERT_EQ(b.messungen.size(), 4u);
  const char* pnr[] = {"11", "12", "13", "201"};
  const double reflh[] = {1.3, 1.8, 1.4, 2.0};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(b.messungen[i].pnr, pnr[i]);
    EXPECT_DOUBLE_EQ(b.messungen[i].reflh, reflh[i]) << pnr[i];
  }
}

TEST(FstatMessdatei, CaddyKommaUndStationszeilen) {
  const auto z = Laden("station.dat", true);
  FstatMessblock b;
  std::string fehler;
  int naechste = -1;
  EXPECT_EQ(FstatCaddyBlockLesen(z, 0, naechste, b, fehler), kFstatBlockWeiter);
  EXPECT_EQ(b.standPnr, "100");
  ASSERT_EQ(b.messungen.size(), 2u);
  EXPECT_EQ(b.messungen[0].pnr, "11");
  EXPECT_DOUBLE_EQ(b.messungen[0].sd, 12.345);  // "12,345"
  EXPECT_DOUBLE_EQ(b.messungen[0].v, 100);
  EXPECT_EQ(b.messungen[0].code, "00");
  EXPECT_DOUBLE_EQ(b.messungen[1].reflh, 1.5);
  EXPECT_EQ(FstatCaddyBlockLesen(z, naechste, naechste, b, fehler), kFstatBlockEnde);
  EXPECT_EQ(b.standPnr, "B7");
}

TEST(FstatMessdatei, UngueltigeDateienMitZeilennummer) {
  const auto ordner = testsupport::FrischerOrdner("fstat-mess");
  struct Fall {
    const char* name;
    std::string inhalt;
    bool caddy;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"leer", "", false, "leer"},
      {"nur Leerzeilen", "\r\n  \r\n", true, "leer"},
      {"binär", std::string("410001+00000060 42....+00000100 \r\n11") + std::string(3, '\0'), false,
       "Zeile 2"},
      {"Stern", "110001+00000011 21.322+3750*000 \r\n", false, "Zeile 1"},
      {"Feld zu lang", "110001+00000011 21.322+375000000 \r\n", false, "Zeile 1"},
      // A line that ends inside a word: the GSI readers' whole-line rule.
      {"abgeschnittenes Wort", "410001+00000060 \r\n110002+00000011 21.322+375000\r\n", false,
       "Zeile 2: Unvollständiges Wort \"21.322+375000\": die Zeile endet mitten im Wort."},
      {"Wort ohne zweistelligen Index in einer Meßzeile",
       "410001+00000060 \r\n110002+00000011 9X0003+00000011 \r\n", false,
       "Zeile 2: unbekanntes Wort \"9X\""},
      // GSI-16 measurement files are not read.
      {"GSI-16",
       "410001+00000060 42....+00000100 \r\n"
       "*110002+0000000000000011 21.322+0000000037500000 \r\n",
       false, "Zeile 2: GSI-16-Zeile"},
      // The rest of the whole-line rule: each of these was passed over as a
      // remark line, or read with a number that ended at a letter.
      {"im ersten Wort abgebrochen", "410001+00000060 \r\n11000\r\n", false,
       "Zeile 2: Meßzeile: Unvollständiges Wort \"11000\": die Zeile endet mitten im Wort."},
      {"Zeichen vor dem ersten Wort", "410001+00000060 \r\nX110002+00000011 21.322+37500000 \r\n",
       false,
       "Zeile 2: Zeile mit GSI-Wörtern, die nicht mit dem Wort 11 oder 41 beginnt: "
       "\"X110002+00000011 21.322+37500000\"."},
      {"zwei Zeilen in einer",
       "410001+00000060 \r\n110002+00000011 21.322+37500000 110003+00000012 21.322+37500000 \r\n",
       false,
       "Zeile 2: Punkt 11: Wort \"110003+00000012\" mitten in der Zeile: zwei Zeilen stehen ohne "
       "Zeilenende in einer."},
      {"Buchstabe in der Richtung", "410001+00000060 \r\n110002+00000011 21.322+3750X000 \r\n",
       false, "Zeile 2: Punkt 11: Fremdes Zeichen im Wort \"21.322+3750X000\"."},
      {"CADdy Buchstaben", "-100\r\n11              1x3.4567  10.000\r\n", true, "Zeile 2"},
      {"CADdy Stern", "-100\nB\n11              ********\n", true, "Zeile 3"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto datei = ordner / "x.dat";
    testsupport::DateiBytesSchreiben(datei, f.inhalt);
    std::vector<std::string> z;
    std::string fehler;
    EXPECT_FALSE(FstatMessdateiLaden(datei.string(), f.caddy, z, fehler));
    EXPECT_NE(fehler.find(f.meldung), std::string::npos) << fehler;
    EXPECT_TRUE(z.empty());
  }
}

// Columns count the file's characters: a code with a Windows-1252 "Ä" (one
// byte in the file) is read as its ASCII twin is, where its words stood one
// column off and the file was refused as cut.
TEST(FstatMessdatei, UmlautZaehltEinZeichen) {
  const auto ordner = testsupport::FrischerOrdner("fstat-umlaut");
  for (const auto& [code, utf8] :
       std::vector<std::pair<std::string, std::string>>{{"B\xC4UME", "B\xC3\x84UME"},
                                                        {"BAUME", "BAUME"},
                                                        {"GR\xDCN\xC4S", "GR\xC3\x9CN\xC3\x84S"}}) {
    SCOPED_TRACE(utf8);
    const auto datei = ordner / "u.gsi";
    testsupport::DateiBytesSchreiben(
        datei,
        "410001+00000060 42....+00000100 \r\n110002+00000011 21.322+37500000 "
        "22.322+10000000 31..00+00012345 71....+" +
            std::string(8 - code.size(), '0') + code + " \r\n");
    std::vector<std::string> z;
    std::string fehler;
    ASSERT_TRUE(FstatMessdateiLaden(datei.string(), false, z, fehler)) << fehler;
    FstatMessblock b;
    int naechste = -1;
    EXPECT_EQ(FstatGsiBlockLesen(z, 0, naechste, b, fehler), kFstatBlockEnde);
    EXPECT_EQ(b.standPnr, "100");
    ASSERT_EQ(b.messungen.size(), 1u);
    EXPECT_EQ(b.messungen[0].pnr, "11");
    EXPECT_DOUBLE_EQ(b.messungen[0].hz, 375.0);
    EXPECT_DOUBLE_EQ(b.messungen[0].v, 100.0);
    EXPECT_DOUBLE_EQ(b.messungen[0].sd, 12.345);
    EXPECT_EQ(b.messungen[0].code, utf8);
  }
}

TEST(FstatMessdatei, PunktnummernAusDateien) {
  EXPECT_EQ(FstatDateiPunktnummer("001234"), "1234");
  EXPECT_EQ(FstatDateiPunktnummer(" 007 "), "7");
  EXPECT_EQ(FstatDateiPunktnummer("0A12"), "0A12");
  EXPECT_EQ(FstatDateiPunktnummer("12.50"), "12.50");
}

// The station of a code block 60 and the targets keep their numbers as the
// file writes them; only a whole number drops its filling zeros.
TEST(FstatMessdatei, GsiStationsnummernBehaltenIhrenText) {
  struct Fall {
    const char* feld;  // sign and data of the number's word
    const char* nummer;
  };
  const Fall faelle[] = {{"+000012-3", "12-3"},
                         {"+00005.10", "5.10"},
                         {"+000001,5", "1,5"},
                         {"+00001234", "1234"},
                         {"+0000BP04", "BP04"}};
  std::string inhalt;
  for (const Fall& f : faelle)
    inhalt += std::string("410001+00000060 42....") + f.feld + " \r\n110002" + f.feld +
              " 21.322+37500000 \r\n";
  const auto datei = testsupport::FrischerOrdner("fstat-nummern") / "x.gsi";
  testsupport::DateiBytesSchreiben(datei, inhalt);
  std::vector<std::string> z;
  std::string fehler;
  ASSERT_TRUE(FstatMessdateiLaden(datei.string(), false, z, fehler)) << fehler;
  int start = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.feld);
    FstatMessblock b;
    int naechste = -1;
    EXPECT_GE(FstatGsiBlockLesen(z, start, naechste, b, fehler), kFstatBlockWeiter);
    EXPECT_EQ(b.standPnr, f.nummer);
    ASSERT_EQ(b.messungen.size(), 1u);
    EXPECT_EQ(b.messungen[0].pnr, f.nummer);
    start = naechste;
  }
}

}  // namespace
