// "Aus Meßdatei (GSI)" of the free stationing with files as instruments
// write them: a line without a horizontal direction (a known point's
// coordinates, an Hz marked not measured) is no observation and is named,
// words the reader does not use are passed over and named, a station
// number filled with blanks is the station's number. And the GSI files of
// GsiKorpus.h read by the file loader and the block reader, worked out by
// hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../../instruments/GsiKorpus.h"
#include "Fenstertest.h"
#include "TestSupport.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "windows/stationing/FstatMessdatei.h"
#include "windows/stationing/QxFStatForm.h"
#include "windows/stationing/Stationierungsfenster.h"

namespace {

class MessdateiOhneHz : public fenstertest::Fenstertestfall {
 protected:
  MessdateiOhneHz()
      : Fenstertestfall({{"11", 1000, 1100}, {"12", 1100, 1000}, {"13", 1000, 900}}, [] {
          StationierungsfensterRegistrieren();
          Einstellungen().OptRissabfrage = false;
        }) {}
  std::string datei_;
};

// Station 100 at (1000, 1000), oriented by 25 gon: the targets 11, 12 and
// 13 north, east and south at 100 m read at Hz 375, 75 and 175 gon, V 100
// gon. Besides them: the known point 11 recorded with its coordinates
// (81/82/83, no Hz), an observation of 12 whose Hz is marked not measured,
// the addition constant 58 and an attribute 72; the station number of the
// 60 filled with blanks. The station is the one of the three observations
// alone (read as observations at Hz 0, V 100, 0 m, the two lines put it
// metres off).
TEST_F(MessdateiOhneHz, ZeilenOhneHzSindKeineBeobachtungen) {
  datei_ = (job_->Ordner() / "mess.gsi").string();
  testsupport::DateiBytesSchreiben(
      datei_,
      "410001+00000060 42....+     100 \r\n"
      "110002+00000011 81..00+01000000 82..00+01100000 83..00+00100000 \r\n"
      "110003+00000011 21.322+37500000 22.322+10000000 31..00+00100000 58..16+00000344 \r\n"
      "110004+00000012 21.322+-------- 22.322+10000000 31..00+00100000 \r\n"
      "110005+00000012 21.322+07500000 22.322+10000000 31..00+00100000 72....+0000OAK7 \r\n"
      "110006+00000013 21.322+17500000 22.322+10000000 31..00+00100000 \r\n");
  auto& f = job_->Oeffnen<QxFStatForm>(job_->haupt().MenüKatasterFStat);
  job_->h.answerFile({datei_});
  const std::string woerter = "Die Meßdatei\r" + datei_ +
                              "\rWörter, die das Programm nicht liest, wurden übersprungen: 58 "
                              "(erstmals in Zeile 3), 72 (erstmals in Zeile 5).";
  const std::string ohneHz =
      "Im 1. Meßblock (Standpunkt 100) sind Meßzeilen ohne Horizontalrichtung; sie wurden nicht "
      "als Beobachtungen übernommen:\rZeile 2: Punkt 11 (ohne Horizontalrichtung)\rZeile 4: "
      "Punkt 12 (Horizontalrichtung nicht gemessen)";
  job_->h.answerMessage(kMeldungOK, "wurden übersprungen");
  job_->h.answerMessage(kMeldungOK, "ohne Horizontalrichtung");
  ui::user::click(f.FstatAusGSI(0));
  ASSERT_GE(job_->h.messages().size(), 2u);
  const auto& m = job_->h.messages();
  EXPECT_EQ(m[m.size() - 2].message.text, woerter);
  EXPECT_EQ(m[m.size() - 1].message.text, ohneHz);
  EXPECT_EQ(f.FstatStandPnr.text(), "100");
  ASSERT_EQ(f.FstatAnzahl, 3);
  const double hz[] = {375, 75, 175};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(f.FstatAnschlRichtung[i], hz[i], 1e-9);
    EXPECT_NEAR(f.FstatAnschlVertikal[i], 100, 1e-9);
    EXPECT_NEAR(f.FstatAnschlDistanz[i], 100, 1e-9);
  }
  ui::user::click(f.FstatBerechnen(0));
  EXPECT_EQ(f.FstatStandRechts.caption(), "   1000.000");
  EXPECT_EQ(f.FstatStandHoch.caption(), "   1000.000");
  EXPECT_NEAR(f.FstatStpOrientierung, 25.0, 1e-9);
  job_->h.answerMessage(kMeldungJa, "beenden ?");
  ui::user::closeByFrame(f);
}

std::string Zahl(double v, int dezimalen) {
  char t[64];
  std::snprintf(t, sizeof t, "%.*f", dezimalen, v);
  return t;
}

// A GSI file of GsiKorpus.h read by the loader and the first block.
struct Gelesen {
  bool geladen = false;
  std::string fehler, hinweis;
  int ergebnis = 0;
  FstatMessblock block;
  std::vector<std::string> messungen;  // pnr Hz V sD reflector height code
};

Gelesen Lesen(const gsikorpus::Datei& d, const std::string& datei) {
  testsupport::DateiBytesSchreiben(datei, testsupport::ZeilenVerbinden(d.zeilen, "\r\n"));
  Gelesen g;
  std::vector<std::string> zeilen;
  g.geladen = FstatMessdateiLaden(datei, false, zeilen, g.fehler, &g.hinweis);
  if (!g.geladen) return g;
  int naechste = -1;
  g.ergebnis = FstatGsiBlockLesen(zeilen, 0, naechste, g.block, g.fehler);
  for (const FstatMessung& m : g.block.messungen)
    g.messungen.push_back(m.pnr + " " + Zahl(m.hz, 5) + " " + Zahl(m.v, 5) + " " + Zahl(m.sd, 3) +
                          " " + Zahl(m.reflh, 3) + " " + m.code);
  return g;
}

TEST(MessdateiKorpus, TachymeterGsi8) {
  const auto ordner = testsupport::FrischerOrdner("messdatei-korpus-8");
  const std::string datei = (ordner / "t.gsi").string();
  const Gelesen g = Lesen(gsikorpus::Tachymeter8(), datei);
  ASSERT_TRUE(g.geladen) << g.fehler;
  EXPECT_EQ(g.hinweis, "Die Meßdatei\r" + datei + "\r" + gsikorpus::Tachymeter8().uebergangen);
  EXPECT_EQ(g.ergebnis, kFstatBlockEnde);
  // Station 100 (its number filled with blanks), the heights of the 61; the
  // point code 12 of the block 105 (value 3 312); 1001 with its own
  // reflector height, 1002 (Hz from word 25) with its own code 15.
  EXPECT_EQ(g.block.standPnr, "100");
  EXPECT_TRUE(g.block.mitInstrumentenhoehe);
  EXPECT_DOUBLE_EQ(g.block.instrumentenhoehe, 1.55);
  EXPECT_TRUE(g.block.mitReflektorhoehe);
  EXPECT_DOUBLE_EQ(g.block.reflektorhoehe, 1.3);
  EXPECT_EQ(g.messungen, (std::vector<std::string>{"1001 123.45670 98.76543 12.345 1.300 12",
                                                   "1002 234.56780 101.23450 23.456 1.300 15"}));
  EXPECT_EQ(g.block.ohneHz,
            (std::vector<std::string>{"Zeile 4: Punkt 100 (ohne Horizontalrichtung)",
                                      "Zeile 6: Punkt 1001 (ohne Horizontalrichtung)",
                                      "Zeile 8: Punkt 1003 (ohne Horizontalrichtung)"}));
}

TEST(MessdateiKorpus, TachymeterGsi16UndNivellier) {
  const auto ordner = testsupport::FrischerOrdner("messdatei-korpus-16");
  const std::string datei = (ordner / "t.gsi").string();
  // GSI-16 is not read: refused at its first line.
  const Gelesen g16 = Lesen(gsikorpus::Tachymeter16(), datei);
  EXPECT_FALSE(g16.geladen);
  EXPECT_EQ(g16.fehler, "Die Meßdatei\r" + datei +
                            "\rkann nicht gelesen werden:\rZeile 1: GSI-16-Zeile (gelesen werden "
                            "nur GSI-8-Meßdateien)");
  // A level's raw data: read, its 571 to 574 passed over; no station.
  const Gelesen n = Lesen(gsikorpus::Nivellier(), datei);
  ASSERT_TRUE(n.geladen) << n.fehler;
  EXPECT_EQ(n.hinweis, "Die Meßdatei\r" + datei + "\r" + gsikorpus::Nivellier().uebergangen);
  EXPECT_EQ(n.ergebnis, kFstatBlockEnde);
  EXPECT_EQ(n.block.standPnr, "");
  EXPECT_TRUE(n.messungen.empty());
}

}  // namespace
