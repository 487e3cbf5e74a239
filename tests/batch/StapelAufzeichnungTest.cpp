// Choosing the recording file and the writers' switches: no file, a batch
// run in progress, a file that cannot be written.
#include "StapelTestHilfe.h"

namespace {

using stapeltest::Bytes;
using stapeltest::BytesSchreiben;
using stapeltest::StapelTest;

class Aufzeichnung : public StapelTest {
 protected:
  void SetUp() override {
    StapelTest::SetUp();
    DateiVorhandenDienstSetzen([this](const std::string& name) {
      fragen.push_back(name);
      return antwort;
    });
    DateidialogDienstSetzen([this](DateidialogArt art, Dateidialog& d) {
      dialogTitel.push_back(d.titel);
      EXPECT_EQ(art, DateidialogArt::Speichern);
      if (waehlen.empty()) return false;
      d.dateiname = waehlen;
      return true;
    });
  }
  int antwort = -1;     // answer to "Datei schon vorhanden:"
  std::string waehlen;  // file picked in the chooser ("" = cancel)
  std::vector<std::string> fragen, dialogTitel;
  Dateidialog dialog;
};

TEST_F(Aufzeichnung, NameSchonGesetztFragtNichts) {
  Stapel().Stapeldateiname = "x.sta";
  Stapel().StapeldateinameVorgabe = datei.string();
  EXPECT_EQ(StapeldateiFestlegen(dialog), 0);
  EXPECT_EQ(Stapel().Stapeldateiname, "x.sta");
  EXPECT_TRUE(fragen.empty() && dialogTitel.empty());
}

TEST_F(Aufzeichnung, FehlendeVorgabeWirdGenommen) {
  Stapel().StapeldateinameVorgabe = datei.string();
  EXPECT_EQ(StapeldateiFestlegen(dialog), 0);
  EXPECT_EQ(Stapel().Stapeldateiname, datei.string());
  EXPECT_TRUE(fragen.empty() && dialogTitel.empty());
  EXPECT_FALSE(std::filesystem::exists(datei));  // created by the first writer
}

TEST_F(Aufzeichnung, VorhandeneVorgabeAnhaengenOderUeberschreiben) {
  Stapel().StapeldateinameVorgabe = datei.string();
  BytesSchreiben(datei, "M  alt\r\n");
  antwort = 0;
  EXPECT_EQ(StapeldateiFestlegen(dialog), 0);
  EXPECT_EQ(fragen, (std::vector<std::string>{datei.string()}));
  EXPECT_EQ(Bytes(datei), "M  alt\r\n");
  EXPECT_EQ(Stapel().Stapeldateiname, datei.string());

  Stapel().Stapeldateiname.clear();
  antwort = 1;
  EXPECT_EQ(StapeldateiFestlegen(dialog), 0);
  EXPECT_FALSE(std::filesystem::exists(datei));
  EXPECT_EQ(Stapel().Stapeldateiname, datei.string());
}

// "- Abbruch -" leads to the chooser; the file picked there is appended to
// (unless its own question is answered with "Überschreiben").
TEST_F(Aufzeichnung, AbbruchFuehrtZurAuswahlOhneLoeschen) {
  Stapel().StapeldateinameVorgabe = datei.string();
  BytesSchreiben(datei, "M  vorgabe\r\n");
  const auto andere = ordner / "andere.sta";
  BytesSchreiben(andere, "M  andere\r\n");
  waehlen = andere.string();
  antwort = -1;
  // The chooser's own question: first "- Abbruch -" (cancel everything)...
  EXPECT_EQ(StapeldateiFestlegen(dialog), -1);
  EXPECT_EQ(Stapel().Stapeldateiname, "");
  EXPECT_EQ(dialogTitel, (std::vector<std::string>{"Stapeldatei zum Anhängen auswählen"}));
  EXPECT_EQ(dialog.filter, "Quorvane (*.sta) |*.sta");

  // ... then "Anhängen" in the chooser's question: kept and appended to.
  fragen.clear();
  DateiVorhandenDienstSetzen([this](const std::string& name) {
    fragen.push_back(name);
    return name == datei.string() ? -1 : 0;
  });
  EXPECT_EQ(StapeldateiFestlegen(dialog), 0);
  EXPECT_EQ(Stapel().Stapeldateiname, andere.string());
  EXPECT_EQ(fragen, (std::vector<std::string>{datei.string(), andere.string()}));
  StapelSchreibenNr("5");
  EXPECT_EQ(Bytes(andere), "M  andere\r\nNR         5\r\n");
  EXPECT_EQ(Bytes(datei), "M  vorgabe\r\n");

  // "Überschreiben" in the chooser's question replaces the picked file.
  Stapel().Stapeldateiname.clear();
  DateiVorhandenDienstSetzen(
      [this](const std::string& name) { return name == datei.string() ? -1 : 1; });
  EXPECT_EQ(StapeldateiFestlegen(dialog), 0);
  EXPECT_FALSE(std::filesystem::exists(andere));
}

// Without a job (no default name) the chooser opens at once: nothing is
// left unrecorded without the user knowing.
TEST_F(Aufzeichnung, OhneVorgabeOeffnetDieAuswahlSofort) {
  EXPECT_EQ(StapeldateiFestlegen(dialog), -1);
  EXPECT_TRUE(fragen.empty());
  EXPECT_EQ(dialogTitel.size(), 1u);

  waehlen = datei.string();
  EXPECT_EQ(StapeldateiFestlegen(dialog), 0);
  EXPECT_EQ(Stapel().Stapeldateiname, datei.string());

  // A default in a folder that cannot be created also goes to the chooser.
  Stapel().Stapeldateiname.clear();
  Stapel().StapeldateinameVorgabe = (ordner / "fehlt" / "job.sta").string();
  EXPECT_EQ(StapeldateiFestlegen(dialog), 0);
  EXPECT_TRUE(fragen.empty());
  EXPECT_EQ(dialogTitel.size(), 3u);
}

TEST_F(Aufzeichnung, SchreiberSchweigenOhneDateiUndWaehrendEinesLaufs) {
  EXPECT_TRUE(StapelSchreibenNr("1"));
  EXPECT_TRUE(StapelModulEnde("VR 24.40 Linienelemente"));

  Aufzeichnen();
  Stapel().StapelModus = true;  // a batch run replays: nothing is recorded
  EXPECT_TRUE(StapelSchreibenPanPen("T", "d", "1", "2", 0.0, 0.0));
  EXPECT_TRUE(StapelSchreibenGeradenschnitt("T", "d", "1", "2", 0.0, "", "", 0.0, "3", "4", 0.0, "",
                                            "", 0.0, 11, "5", "N"));
  EXPECT_TRUE(StapelSchreibenFlaeche("T", "d", {Wert("1")}, {0.0}, {0}, {1.0}, 1, "F"));
  EXPECT_FALSE(std::filesystem::exists(datei));

  Stapel().StapelModus = false;
  EXPECT_TRUE(StapelSchreibenNr("1"));
  EXPECT_EQ(Bytes(datei), "NR         1\r\n");
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

TEST_F(Aufzeichnung, NichtSchreibbareDateiWirdGemeldet) {
  Stapel().Stapeldateiname = (ordner / "fehlt" / "job.sta").string();
  EXPECT_FALSE(StapelSchreibenNr("1"));
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find("fehlt/job.sta"), std::string::npos);
}

}  // namespace
