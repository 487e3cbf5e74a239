// The batch run: the dispatch table, the scanner and the dispatcher, with a
// window service that records which window it was asked to show and reads
// its module to the end line, as a window does (each "Weiter" is a further
// StapelVerteilen, as the windows call it).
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
      if (fensterLesen) ModulLesen();
      return true;
    });
  }
  void TearDown() override {
    StapelLaufDiensteZuruecksetzen();
    StapelTest::TearDown();
  }
  // What a window takes of its module: the lines up to and including its
  // "E" line (the next "M" line stays).
  static void ModulLesen() {
    auto& s = Stapel();
    while (s.StapelPosition < StapelZeilenzahl()) {
      const std::string& z = s.StapelZeilen[static_cast<size_t>(s.StapelPosition)];
      if (BibGross(z.substr(0, 1)) == "M") return;
      ++s.StapelPosition;
      if (BibGross(z.substr(0, 1)) == "E" && StapelEndzeile(z)) return;
    }
  }
  // Runs the file to its end: StapelStarten, then "Weiter" (StapelVerteilen)
  // while the run lasts.
  void Ablaufen(const std::string& inhalt) {
    BytesSchreiben(datei, Cp1252AusUtf8(inhalt));  // files are Windows-1252
    ASSERT_EQ(StapelStarten(datei.string()), 0);
    for (int i = 0; i < 100 && Stapel().StapelModus; ++i) StapelVerteilen();
    EXPECT_FALSE(Stapel().StapelModus);
  }
  std::vector<Gezeigt> gezeigt;
  std::string nichtGebaut;
  bool fensterLesen = true;  // the window shown reads its module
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
    // The batch error message that stops the run: its line and reason; none
    // when empty.
    std::string meldung = {};
  };
  const std::vector<Fall> faelle = {
      {"leere Datei", "", {}},
      {"nur Kommentare, Leerzeilen und Endzeilen",
       "C eins\r\nE  (Ende)\r\n\r\n  \r\nC zwei\r\nE Ende\r\nEM  x\r\ne\r\n",
       {}},
      {"VR 25.10 samt seinen Sätzen übersprungen",
       M("VR 25.10 Koordinateneingabe", "P 1 2 3") + M("VR 19.70 Polare Punkte"),
       {{"QxPolarForm", "VR 19.70 Polare Punkte", "vorher"}}},
      {"Titel mit Zusatz",
       M("VR 19.70 Polare Punkte: Anschluß"),
       {{"QxPolarForm", "VR 19.70 Polare Punkte: Anschluß", "vorher"}}},
      {"8.40 ja, 8.4 hält an",
       M("VR 8.40 Polarelemente") + M("VR 8.4 Polarelemente") + M("VR 08.40 Polarelemente"),
       {{"QxPolelForm", "VR 8.40 Polarelemente", "vorher"}},
       "Zeile: 6\rUnbekannte Berechnung \"8.4\" im Modulkopf \"M  VR 8.4 Polarelemente\""},
      {"kleingeschrieben",
       "m vr le Linienelemente\r\nnr 1\r\ne\r\n",
       {{"QxLinelForm", "vr le Linienelemente", "vorher"}}},
      {"M weder VR noch 3D hält an",
       M("VR 22.00 Meßlinie") + M("XX 19.70 Polare Punkte") + M("VR 19.70 Polare Punkte"),
       {{"QxOrthoForm", "VR 22.00 Meßlinie", "vorher"}},
       "Zeile: 6\rUnbekannter Modulkopf \"M  XX 19.70 Polare Punkte\""},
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
      // The run's own lines between the modules: a module line or an end
      // line broken in two leaves a line that is neither.
      {"Datensätze vor dem ersten Modul",
       "RISS 12\r\nPWS 1 2 3\r\n" + M("VR 65.00 Fläche"),
       {},
       "Zeile: 1\rUnbekannter Satz \"RISS\" zwischen den Modulen"},
      {"Endzeile nach ihrem E geteilt",
       "M  VR 19.70 Polare Punkte\r\nNR  1\r\nE  (Ende)\r\nE\r\nM  (Ende Modul  VR 19.70 Polare "
       "Punkte)\r\n" +
           M("VR 22.00 Meßlinie"),
       {{"QxPolarForm", "VR 19.70 Polare Punkte", "vorher"}},
       "Zeile: 5\rUnbekannter Modulkopf \"M  (Ende Modul  VR 19.70 Polare Punkte)\""},
      {"Rest einer geteilten Endzeile",
       "M  VR 19.70 Polare Punkte\r\nNR  1\r\nE  (Ende)\r\nEM  (Ende Mo\r\ndul  VR 19.70 "
       "Polare Punkte)\r\n" +
           M("VR 22.00 Meßlinie"),
       {{"QxPolarForm", "VR 19.70 Polare Punkte", "vorher"}},
       "Zeile: 5\rUnbekannter Satz \"dul\" zwischen den Modulen"},
      {"E mit anderem Text ist keine Endzeile",
       M("VR 19.70 Polare Punkte") + "e             15.03.2024   09:30\r\n" +
           M("VR 22.00 Meßlinie"),
       {{"QxPolarForm", "VR 19.70 Polare Punkte", "vorher"}},
       "Zeile: 6\rUnbekannter Satz \"e\" zwischen den Modulen"},
      // A module line broken in two after its 1st to 10th character: none
      // of the halves is a module any window replays.
      {"Modulkopf nach dem 1. Zeichen geteilt",
       M("VR 22.00 Meßlinie") + "M\r\n  VR 19.70 Polare Punkte\r\nNR  1\r\n",
       {{"QxOrthoForm", "VR 22.00 Meßlinie", "vorher"}},
       "Zeile: 6\rUnbekannter Modulkopf \"M\""},
      {"Modulkopf nach dem 4. Zeichen geteilt",
       "M  V\r\nR 19.70 Polare Punkte\r\nNR  1\r\n",
       {},
       "Zeile: 1\rUnbekannter Modulkopf \"M  V\""},
      {"Modulkopf nach dem 7. Zeichen geteilt",
       "M  VR 1\r\n9.70 Polare Punkte\r\nNR  1\r\n",
       {},
       "Zeile: 1\rUnbekannte Berechnung \"1\" im Modulkopf \"M  VR 1\""},
      {"Modulkopf nach dem 10. Zeichen geteilt",
       "M  VR 19.7\r\n0 Polare Punkte\r\nNR  1\r\n",
       {},
       "Zeile: 1\rUnbekannte Berechnung \"19.7\""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    gezeigt.clear();
    MeldungsProtokoll().clear();
    Dialog().DialogWert = Wert("vorher");
    Ablaufen(f.inhalt);
    EXPECT_EQ(gezeigt, f.erwartet);
    if (f.meldung.empty()) {
      EXPECT_TRUE(MeldungsProtokoll().empty());
      continue;
    }
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    const std::string& t = MeldungsProtokoll()[0].text;
    EXPECT_EQ(t.rfind("Fehler aufgetreten im Stapel\r" + datei.string() + "\r" + f.meldung, 0), 0u)
        << t;
  }
}

// A copy broken off (its last line without its end, the module without its
// end line) stops at its last module line; with the line ended, or with
// the module's end line, the file runs as it is.
TEST_F(Lauf, AbgebrocheneAbschrift) {
  const std::string polar = "M  VR 19.70 Polare Punkte";
  struct Fall {
    const char* name;
    std::string inhalt;
    std::size_t fenster;  // windows shown
    bool meldung;
  };
  const std::vector<Fall> faelle = {
      {"Modulkopf ohne Zeilenende", M("VR 22.00 Meßlinie") + polar, 1, true},
      {"Modulkopf halb", M("VR 22.00 Meßlinie") + "M  VR 19.70 Pol", 1, true},
      {"Modulkopf mit Zeilenende", M("VR 22.00 Meßlinie") + polar + "\r\n", 2, false},
      {"Kommentar nach dem Modulende ohne Zeilenende", M("VR 22.00 Meßlinie") + "C ____", 1, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    gezeigt.clear();
    MeldungsProtokoll().clear();
    Ablaufen(f.inhalt);
    ASSERT_EQ(gezeigt.size(), f.fenster);
    EXPECT_EQ(gezeigt[0].fenster, "QxOrthoForm");
    if (!f.meldung) {
      EXPECT_TRUE(MeldungsProtokoll().empty());
      continue;
    }
    ASSERT_EQ(MeldungsProtokoll().size(), 1u);
    const std::string& t = MeldungsProtokoll()[0].text;
    EXPECT_EQ(t.rfind("Fehler aufgetreten im Stapel\r" + datei.string() + "\rZeile: 6\r", 0), 0u)
        << t;
    EXPECT_NE(t.find("bricht hier ab"), std::string::npos) << t;
  }
}

TEST_F(Lauf, EinDreiDModulZwischenZweiFensternLaeuftImSelbenAufruf) {
  std::vector<std::string> dreiD;
  Stapel3DDienstSetzen([&](const std::string& art) {
    dreiD.push_back(art + " vor " + std::to_string(gezeigt.size()) + " @" +
                    std::to_string(Stapel().StapelPosition));
    ModulLesen();
    return 0;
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

// The 3D computation says it knows no such kind: the header is a broken
// one, and the run stops there.
TEST_F(Lauf, UnbekannteDreiDArtHaeltAn) {
  Stapel3DDienstSetzen([&](const std::string& art) {
    if (art == "MITT") return kStapel3DUnbekannt;
    ModulLesen();
    return 0;
  });
  Ablaufen(M("3D MITTE", "NR3D 1 2 3") + M("3D MITT", "e") + M("VR 22.00 Meßlinie"));
  EXPECT_TRUE(gezeigt.empty());
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  const std::string& t = MeldungsProtokoll()[0].text;
  EXPECT_EQ(t.rfind("Fehler aufgetreten im Stapel\r" + datei.string() +
                        "\rZeile: 6\rUnbekannte 3D-Berechnung \"MITT\"",
                    0),
            0u)
      << t;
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
  fensterLesen = false;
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

namespace {

// The best fit records no module: it notes the points it stored in a comment
// line, which the readers pass over; a run that reaches the end of its lines
// names them as not replayed. A run that stops at a refused line does not
// get that far and says nothing more; a file without such lines ends
// without a word.
TEST_F(Lauf, NichtWiederholtePunkteAmEndeGenannt) {
  Aufzeichnen();
  ASSERT_TRUE(StapelSchreibenNichtWiederholt("Ausgleichende Gerade", {"6001", "6002"}));
  ASSERT_TRUE(StapelSchreibenNichtWiederholt("Ausgleichender Kreis", {}));  // nothing
  ASSERT_TRUE(StapelSchreibenNichtWiederholt("Ausgleichender Kreis", {"K7"}));
  EXPECT_EQ(stapeltest::Zeilen(datei),
            (std::vector<std::string>{"C  Nicht im Stapel: Ausgleichende Gerade: 6001 6002",
                                      "C  Nicht im Stapel: Ausgleichender Kreis: K7"}));
  const std::string vermerke = stapeltest::Bytes(datei);
  Stapel().Stapeldateiname.clear();

  // Between and inside modules, read over by the run and by the window.
  MeldungsProtokoll().clear();
  Ablaufen(M("VR 24.40 Linienelemente") +
           "C  Nicht im Stapel: Ausgleichende Gerade: 6001 6002\r\n" +
           "M  VR 22.00 Meßlinie\r\nC  Nicht im Stapel: Ausgleichender Kreis: K7\r\nNR  1\r\n"
           "E  (Ende)\r\n");
  EXPECT_EQ(gezeigt.size(), 2u);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Die Stapelbearbeitung ist beendet:\r" + datei.string() +
                "\r\rNicht wiederholt wurden die Punkte dieser Berechnungen, die kein "
                "Stapelmodul aufzeichnen:\rAusgleichende Gerade: 6001 6002\r"
                "Ausgleichender Kreis: K7");

  // Stopped at a refused line: the batch error message alone.
  MeldungsProtokoll().clear();
  Ablaufen(vermerke + "PAN  1  0\r\n" + M("VR 24.40 Linienelemente"));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text.rfind("Fehler aufgetreten im Stapel", 0), 0u);

  // No such line: no word at the end.
  MeldungsProtokoll().clear();
  Ablaufen(M("VR 24.40 Linienelemente"));
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

}  // namespace
