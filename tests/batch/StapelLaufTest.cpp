// The batch run: the dispatch table, the scanner and the dispatcher, with a
// window service that records which window it was asked to show (each
// "Weiter" is a further StapelVerteilen, as the windows call it).
#include "StapelTestHilfe.h"
#include "batch/StapelLauf.h"

namespace {

using stapeltest::BytesSchreiben;
using stapeltest::StapelTest;

struct Gezeigt {
  std::string fenster;
  std::string titel;       // RechenTitel when the window was shown
  std::string dialogWert;  // DialogWert when the window was shown
  bool operator==(const Gezeigt&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Gezeigt& g) {
  return o << g.fenster << " | " << g.titel << " | " << g.dialogWert;
}

class Lauf : public StapelTest {
 protected:
  void SetUp() override {
    StapelTest::SetUp();
    StapelLaufDiensteZuruecksetzen();
    Dialog().DialogWert = Wert("vorher");
    StapelFensterDienstSetzen([this](const std::string& fenster) {
      if (fenster == nichtGebaut) return false;
      gezeigt.push_back({fenster, Opt().RechenTitel, BibTextAusWert(Dialog().DialogWert)});
      return true;
    });
  }
  void TearDown() override {
    StapelLaufDiensteZuruecksetzen();
    StapelTest::TearDown();
  }
  // Runs the file to its end: StapelStarten, then "Weiter" (StapelVerteilen)
  // while the run lasts. The windows read nothing here; the scanner passes
  // over their records.
  void Ablaufen(const std::string& inhalt) {
    BytesSchreiben(datei, Cp1252AusUtf8(inhalt));  // files are Windows-1252
    ASSERT_EQ(StapelStarten(datei.string()), 0);
    for (int i = 0; i < 100 && Stapel().StapelModus; ++i) StapelVerteilen();
    EXPECT_FALSE(Stapel().StapelModus);
  }
  std::vector<Gezeigt> gezeigt;
  std::string nichtGebaut;
};

std::string M(const std::string& titel, const std::string& satz = "NR  1") {
  return "M  " + titel + "\r\n" + satz + "\r\nE  (Ende)\r\nEM  (Ende Modul  " + titel +
         ")\r\nC ________________________\r\n";
}

TEST_F(Lauf, TabelleDerFaelle) {
  struct Fall {
    const char* name;
    std::string inhalt;
    std::vector<Gezeigt> erwartet;
  };
  const std::vector<Fall> faelle = {
      {"leere Datei", "", {}},
      {"nur Kommentare und Endzeilen", "C eins\r\nE  (Ende)\r\nC zwei\r\nE Ende\r\nEM  x\r\n", {}},
      {"VR 25.10 übersprungen",
       M("VR 25.10 Koordinateneingabe") + M("VR 19.70 Polare Punkte"),
       {{"QxPolarForm", "VR 19.70 Polare Punkte", "vorher"}}},
      {"Titel mit Zusatz",
       M("VR 19.70 Polare Punkte: Anschluß"),
       {{"QxPolarForm", "VR 19.70 Polare Punkte: Anschluß", "vorher"}}},
      {"8.40 ja, 8.4 nein",
       M("VR 8.40 Polarelemente") + M("VR 8.4 Polarelemente") + M("VR 08.40 Polarelemente"),
       {{"QxPolelForm", "VR 8.40 Polarelemente", "vorher"},
        {"QxPolelForm", "VR 08.40 Polarelemente", "vorher"}}},
      {"kleingeschrieben",
       "m vr le Linienelemente\r\nnr 1\r\ne\r\n",
       {{"QxLinelForm", "vr le Linienelemente", "vorher"}}},
      {"M weder VR noch 3D beendet den Lauf",
       M("VR 22.00 Meßlinie") + M("XX 19.70 Polare Punkte") + M("VR 19.70 Polare Punkte"),
       {{"QxOrthoForm", "VR 22.00 Meßlinie", "vorher"}}},
      {"zwei Module einer Art hintereinander",
       M("VR 19.70 Polare Punkte") + M("VR PP Polare Punkte"),
       {{"QxPolarForm", "VR 19.70 Polare Punkte", "vorher"},
        {"QxPolarForm", "VR PP Polare Punkte", "vorher"}}},
      {"Übergabewerte",
       M("VR 19.50 Freie Stationierung") + M("VR 24.00 Helmert") + M("VR AT Affin") +
           M("VR 19.10(20) Polygonzug") + M("VR 9.50 Kreismittelpunkt"),
       {{"QxFStatForm", "VR 19.50 Freie Stationierung", "Stapel"},
        {"QxHelmertForm", "VR 24.00 Helmert", "Stapel H"},
        {"QxHelmertForm", "VR AT Affin", "Stapel A"},
        {"QxPolygonForm", "VR 19.10(20) Polygonzug", "Stapel A"},
        {"QxKmittForm", "VR 9.50 Kreismittelpunkt", "Stapel A"}}},
      {"Datensätze vor dem ersten Modul",
       "RISS 12\r\nPWS 1 2 3\r\n" + M("VR 65.00 Fläche"),
       {{"QxAreaForm", "VR 65.00 Fläche", "vorher"}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    gezeigt.clear();
    Dialog().DialogWert = Wert("vorher");
    Ablaufen(f.inhalt);
    EXPECT_EQ(gezeigt, f.erwartet);
    EXPECT_TRUE(MeldungsProtokoll().empty());
  }
}

TEST_F(Lauf, EinDreiDModulZwischenZweiFensternLaeuftImSelbenAufruf) {
  std::vector<std::string> dreiD;
  Stapel3DDienstSetzen([&](const std::string& art) {
    dreiD.push_back(art + " vor " + std::to_string(gezeigt.size()) + " @" +
                    std::to_string(Stapel().StapelPosition));
  });
  BytesSchreiben(datei, M("VR 22.10 Entfernungskontrolle") + M("3D RAUMSTRECKE", "NR3D 1 2") +
                            M("VR 22.00 Meßlinie"));
  ASSERT_EQ(StapelStarten(datei.string()), 0);
  ASSERT_EQ(gezeigt.size(), 1u);
  EXPECT_TRUE(dreiD.empty());
  StapelVerteilen();  // "Weiter" of the first window
  // The 3D module was computed (its records start at line 7 of the file,
  // index 6) before the next window was shown, in the same call.
  EXPECT_EQ(dreiD, std::vector<std::string>{"RAUMSTRECKE vor 1 @6"});
  ASSERT_EQ(gezeigt.size(), 2u);
  EXPECT_EQ(gezeigt[1].fenster, "QxOrthoForm");
  StapelVerteilen();
  EXPECT_FALSE(Stapel().StapelModus);
}

TEST_F(Lauf, OhneDreiDDienstWirdDasModulMitMeldungUebersprungen) {
  Ablaufen(M("3D MITTE", "NR3D 1 2") + M("VR 22.00 Meßlinie"));
  ASSERT_EQ(gezeigt.size(), 1u);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("\"MITTE\""), std::string::npos);
}

TEST_F(Lauf, FensterDasEsNochNichtGibtUeberspringtMitMeldung) {
  nichtGebaut = "QxLinelForm";
  Ablaufen(M("VR 24.40 Linienelemente") + M("VR 19.70 Polare Punkte"));
  ASSERT_EQ(gezeigt.size(), 1u);
  EXPECT_EQ(gezeigt[0].fenster, "QxPolarForm");
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("\"24.40\""), std::string::npos);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("VR 24.40 Linienelemente"), std::string::npos);
}

TEST_F(Lauf, StartSetztPositionUndZaehler) {
  BytesSchreiben(datei, "C vorweg\r\n" + M("VR 19.70 Polare Punkte"));
  ASSERT_EQ(StapelStarten(datei.string()), 0);
  EXPECT_TRUE(Stapel().StapelModus);
  EXPECT_FALSE(Stapel().StapelModulAktiv);
  // The "M" line is taken: the window reads from the line after it.
  EXPECT_EQ(Stapel().StapelPosition, 2);
  EXPECT_EQ(Stapel().StapelZeilenzaehler, 2);
  EXPECT_EQ(Stapel().Stapellaufdatei, datei.string());
}

TEST_F(Lauf, ZuLangeDateiGibtDieStapelfehlermeldung) {
  std::string inhalt;
  for (int i = 0; i < 10002; ++i) inhalt += "C x\r\n";
  BytesSchreiben(datei, inhalt);
  EXPECT_EQ(StapelStarten(datei.string()), -1);
  EXPECT_FALSE(Stapel().StapelModus);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  const std::string& t = MeldungsProtokoll()[0].text;
  EXPECT_EQ(t.rfind("Fehler aufgetreten im Stapel\r" + datei.string() + "\rZeile: 10002\r", 0), 0u)
      << t;
  EXPECT_TRUE(gezeigt.empty());
}

TEST_F(Lauf, UnlesbareDateiStartetNichts) {
  EXPECT_EQ(StapelStarten((ordner / "fehlt.sta").string()), -1);
  EXPECT_FALSE(Stapel().StapelModus);
  EXPECT_EQ(MeldungsProtokoll().size(), 1u);
}

TEST_F(Lauf, AbbrechenBeendetDenLaufMitMeldung) {
  BytesSchreiben(datei, M("VR 19.70 Polare Punkte") + M("VR 19.70 Polare Punkte"));
  ASSERT_EQ(StapelStarten(datei.string()), 0);
  StapelLaufAbbrechen();
  EXPECT_FALSE(Stapel().StapelModus);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("abgebrochen"), std::string::npos);
  // Outside a run nothing is said.
  StapelLaufAbbrechen();
  EXPECT_EQ(MeldungsProtokoll().size(), 1u);
}

TEST_F(Lauf, TabelleHatSechzehnZeilen) {
  EXPECT_EQ(StapelRechenarten().size(), 16u);
  EXPECT_EQ(StapelRechenartSuchen("19.10")->fenster, "QxPolygonForm");
  EXPECT_EQ(StapelRechenartSuchen("8.4"), nullptr);
  EXPECT_EQ(StapelRechenartSuchen("pp"), nullptr);  // the scanner upper-cases first
}

}  // namespace
