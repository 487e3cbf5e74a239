// Print jobs of the Datei > Drucken menu and of the computation windows' End buttons, and
// the routines behind the printer options window, on the recording device.
#include <gtest/gtest.h>

#include "DruckenTestHilfe.h"
#include "store/Dateimodul.h"

namespace {

using AuftragTest = DruckenTest;
using Art = AufzeichnungsDruckgeraet::Ereignis::Art;

// Filter expected for index 20, in pairs of description and pattern separated by "|". The test
// compares it character by character, so the blanks around the first "|" and the order of the
// pairs count.
constexpr const char* kFilter20 =
    "Alle Dateien | *.*|KOR-Datei(*.kor)|*.kor|KAFKA-Datei(*.lt4)|*.lt4|"
    "Quorvane-Stapel(*.sta)|*.sta|Quorvane-Protokoll(*.dru)|*.dru";

// Reduces the recording to the begin and end events of documents and pages. Text, font and colour
// events are dropped, so a test can compare the page structure without depending on the layout.
std::vector<Art> Arten(const AufzeichnungsDruckgeraet& g) {
  std::vector<Art> a;
  for (const auto& e : g.Ereignisse())
    if (e.art != Art::Text && e.art != Art::Schrift && e.art != Art::Farbe) a.push_back(e.art);
  return a;
}

// --- Datei > Drucken -------------------------------------------------------------------

TEST_F(AuftragTest, DateiwahlNachIndex) {
  Kor().KorDateiname = "/daten/job.kor";
  Protokoll().ProtokollDateiname = "/daten/job.dru";
  // The batch file's name comes from a service, while the other two suggestions are read from the
  // global stores set above.
  LptStapeldateinameDienstSetzen([] { return std::string("/daten/job.sta"); });
  struct Fall {
    int index;
    const char* vorschlag;
    const char* filter;
  };
  // Indexes 10 to 12 suggest the file currently in use and narrow the filter to its kind; 20
  // suggests nothing and offers all the kinds.
  for (const Fall& f : {Fall{10, "/daten/job.kor", "KOR-Datei(*.kor)|*.kor|KAFKA-Datei(*.lt4)|*.lt4"},
                        Fall{11, "/daten/job.sta", "Quorvane-Stapel(*.sta)|*.sta"},
                        Fall{12, "/daten/job.dru", "Quorvane-Protokoll(*.dru)|*.dru"},
                        Fall{20, "", kFilter20}}) {
    // The record of file dialogs grows with each pass, so it is emptied here for the check on
    // exactly one dialog to hold for every index.
    dateidialoge_.clear();
    DateiWaehlen("");  // cancelled: nothing else happens
    Dateidialog dialog;
    EXPECT_EQ(LptDateiDrucken(f.index, dialog), -1);
    ASSERT_EQ(dateidialoge_.size(), 1u) << f.index;
    EXPECT_EQ(dateidialoge_[0].titel, "Datei zum Drucken auswählen");
    EXPECT_EQ(dateidialoge_[0].dateiname, f.vorschlag) << f.index;
    EXPECT_EQ(dateidialoge_[0].filter, f.filter) << f.index;
  }
  // Four cancelled file choices have led to no printer dialog and no document.
  EXPECT_TRUE(druckerdialogFlags_.empty());
  EXPECT_EQ(geraet_->Dokumente(), 0);
}

TEST_F(AuftragTest, KoordinatendateiWirdGedruckt) {
  const std::string datei = NummerierteDatei("job.kor", 3);
  DateiWaehlen(datei);
  Dateidialog dialog;
  ASSERT_EQ(LptDateiDrucken(10, dialog), 0);
  EXPECT_EQ(Lpt().LptDruckDateiname, datei);
  // The flags are checked twice: as the printer dialog service received them and as they remain in
  // the caller's dialog object after the call.
  EXPECT_EQ(druckerdialogFlags_, std::vector<long>{323});
  EXPECT_EQ(dialog.flags, 323);
  ASSERT_FALSE(geraet_->Ereignisse().empty());
  EXPECT_EQ(geraet_->Ereignisse()[0].text, datei);  // the document is named after the file
  EXPECT_EQ(Arten(*geraet_), (std::vector<Art>{Art::Dokument, Art::Seite, Art::SeitenEnde,
                                               Art::DokumentEnde}));
  ASSERT_EQ(Seiten().size(), 1u);
  EXPECT_EQ(Seiten()[0][3], (DruckenTest::Stueck{591, 1176, "Zeile 1"}));
  EXPECT_EQ(Seiten()[0][5], (DruckenTest::Stueck{591, 1352, "Zeile 3"}));
}

TEST_F(AuftragTest, ProtokolldateiMitSeitenumbruchen) {
  // A form feed at the start of a line begins a new page and is not printed itself. Page 2
  // therefore holds just "b", at the first line position of 88 and with no header above it.
  const std::string datei = Datei("job.dru", "a\r\n\fb\r\n");
  DateiWaehlen(datei);
  Dateidialog dialog;
  ASSERT_EQ(LptDateiDrucken(12, dialog), 0);
  EXPECT_EQ(Arten(*geraet_), (std::vector<Art>{Art::Dokument, Art::Seite, Art::SeitenEnde,
                                               Art::Seite, Art::SeitenEnde, Art::DokumentEnde}));
  EXPECT_EQ(Seiten()[1], (std::vector<DruckenTest::Stueck>{{283, 88, "b"}}));
}

TEST_F(AuftragTest, AktuelleKoordinatenOhneDateiwahl) {
  // Index 0 prints the points held in memory, so one point is enough and no file has to exist.
  Kor().PunktAnhaengen("1", 10, 20, 0, "", Punktattribute{});
  Dateidialog dialog;
  ASSERT_EQ(LptDateiDrucken(0, dialog), 0);
  EXPECT_TRUE(dateidialoge_.empty());
  EXPECT_EQ(geraet_->Ereignisse()[0].text, "");  // no document name for the point store
  EXPECT_EQ(Seiten().at(0).size(), 3u);          // header without "Datei: " and one point
  EXPECT_EQ(Seiten()[0][2].x, 240);
  EXPECT_EQ(Seiten()[0][2].y, 1122);
}

TEST_F(AuftragTest, AndererIndexTutNichts) {
  // Mostly the neighbours of the valid indexes 0, 10 to 12 and 20, to catch a range check that is
  // off by one.
  for (int index : {-1, 1, 9, 13, 19, 21, 30}) {
    Dateidialog dialog;
    EXPECT_EQ(LptDateiDrucken(index, dialog), -1) << index;
  }
  EXPECT_TRUE(dateidialoge_.empty());
  EXPECT_TRUE(druckerdialogFlags_.empty());
}

TEST_F(AuftragTest, DruckerdialogAbgebrochenBeginntKeinDokument) {
  // The chosen file exists and can be read, so the -1 below can come only from the printer dialog,
  // which the single flags entry proves was opened.
  DateiWaehlen(NummerierteDatei("job.kor", 3));
  druckerAbbruch_ = true;
  Dateidialog dialog;
  EXPECT_EQ(LptDateiDrucken(10, dialog), -1);
  EXPECT_EQ(druckerdialogFlags_.size(), 1u);
  EXPECT_EQ(geraet_->Dokumente(), 0);
  // Cancelling is no error: the user gets no message for it.
  EXPECT_TRUE(MeldungsProtokoll().empty());
}

TEST_F(AuftragTest, OhneDruckerdienstIstDerDialogAbgebrochen) {
  // With the services reset nothing can supply a device. The call must answer like a cancelled
  // dialog and leave the pointer null, so a caller needs to check just the return value.
  LptDiensteZuruecksetzen();
  std::shared_ptr<Druckgeraet> g;
  Dateidialog dialog;
  EXPECT_EQ(LptDruckerdialog(dialog, g), -1);
  EXPECT_EQ(g, nullptr);
}

// A file that cannot be read is reported by name before any dialog or document.
TEST_F(AuftragTest, UnlesbareDateiMeldetVorDemDrucker) {
  const std::string fehlt = (ordner_ / "weg.sta").string();
  for (int index : {10, 11, 12, 20}) {
    MeldungsProtokoll().clear();
    DateiWaehlen(fehlt);
    bool optionen = false;
    // For index 20 a text file would normally open the options window. The flag shows that the
    // file is tested for readability before that window, too.
    LptOptionenFensterDienstSetzen([&optionen] { optionen = true; });
    Dateidialog dialog;
    EXPECT_EQ(LptDateiDrucken(index, dialog), -1);
    EXPECT_FALSE(optionen) << index;
    ASSERT_EQ(MeldungsProtokoll().size(), 1u) << index;
    EXPECT_NE(MeldungsProtokoll()[0].text.find(fehlt), std::string::npos);
  }
  EXPECT_TRUE(druckerdialogFlags_.empty());
  EXPECT_EQ(geraet_->Dokumente(), 0);
}

TEST_F(AuftragTest, GeraetScheitertBeimBeginnen) {
  DateiWaehlen(NummerierteDatei("job.kor", 3));
  // File choice and printer dialog succeed here and only the start of the document fails. The
  // device's own reason must reach the user unchanged, after the fixed first line of the message.
  geraet_->BeginnenScheitert("Die Datei /x.pdf kann nicht geschrieben werden.");
  Dateidialog dialog;
  EXPECT_EQ(LptDateiDrucken(10, dialog), -1);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_EQ(MeldungsProtokoll()[0].text,
            "Der Druck konnte nicht begonnen werden:\rDie Datei /x.pdf kann nicht geschrieben "
            "werden.");
}

TEST_F(AuftragTest, TextDateiFragtDieDruckeroptionen) {
  const std::string datei = NummerierteDatei("notiz.txt", 2);
  // Cancelled options: no printer dialog.
  DateiWaehlen(datei);
  // The options window answers through the global DialogErgebnis rather than a return value: -1
  // cancels, 0 confirms.
  LptOptionenFensterDienstSetzen([] { Dialog().DialogErgebnis = Wert(-1); });
  Dateidialog dialog;
  EXPECT_EQ(LptDateiDrucken(20, dialog), -1);
  EXPECT_TRUE(druckerdialogFlags_.empty());

  // Confirmed with a sans font of 12 points: printed in that font.
  LptOptionenFensterDienstSetzen([] {
    LptFontobjekt o;
    o.name = "Arial";
    o.groesse = 12;
    LptOptionenSpeichern(o, false);
    Dialog().DialogErgebnis = Wert(0);
  });
  DateiWaehlen(datei);
  ASSERT_EQ(LptDateiDrucken(20, dialog), 0);
  const auto& s = Seiten().at(0);
  // Three header pieces and the two lines of the file.
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[3], (DruckenTest::Stueck{591, 1176, "Zeile 1"}));
  // 12 points give a height of 100 units; the 10 points of the Protokoll layout in the next test
  // give 83 on the same scale. Arial is recorded under the face that replaces it.
  EXPECT_EQ(s[3].schrift.hoehe, 100);
  EXPECT_EQ(s[3].schrift.gesicht, "DejaVu Sans");
}

TEST_F(AuftragTest, TextDateiMitSeitenvorschubWieProtokoll) {
  // Two form feeds in different places: the one ending "mitte" stays in the text, the one before
  // "neu" breaks the page. The result is two pages, not three.
  const std::string datei = Datei("liste.lt2", "kopf\r\nmitte\f\r\n\fneu\r\n");
  DateiWaehlen(datei);
  LptOptionenFensterDienstSetzen([] {
    LptFontobjekt o;
    o.name = "Arial";
    o.groesse = 20;
    LptOptionenSpeichern(o, true);  // as the window does for "lt2"
    Dialog().DialogErgebnis = Wert(0);
  });
  Dateidialog dialog;
  ASSERT_EQ(LptDateiDrucken(20, dialog), 0);
  ASSERT_EQ(Seiten().size(), 2u);
  // Protokoll layout with its header, in Courier 10 points whatever the options chose.
  EXPECT_EQ(Seiten()[0][2].text, Seitenzeile(1));
  EXPECT_EQ(Seiten()[0][3], (DruckenTest::Stueck{283, 608, "kopf"}));
  EXPECT_EQ(Seiten()[0][4].text, "mitte\f");  // a form feed inside a line does not break
  // Page 2 repeats the header, so its first line is again piece 3 and at the same height as "kopf"
  // on page 1.
  EXPECT_EQ(Seiten()[1][3], (DruckenTest::Stueck{283, 608, "neu"}));
  EXPECT_EQ(Seiten()[1][3].schrift.hoehe, 83);
  EXPECT_EQ(Seiten()[1][3].schrift.gesicht, "DejaVu Sans Mono");
}

// --- the Einzelprotokoll after a computation -------------------------------------------

class EinzelprotokollTest : public DruckenTest {
 protected:
  // Sets up everything the question needs: the option switched on, an existing Einzelprotokoll
  // file and a title. The message service records each question and reads antwort_ only when
  // asked, so a test can change the answer after SetUp.
  void SetUp() override {
    DruckenTest::SetUp();
    Protokoll().EinzelprotokollName = Datei("QuorvaneProt.tmp", "Ergebnis\r\n");
    Einstellungen().OptDruckabfrage = true;
    Opt().RechenTitel = "VR 19.70 Polare Punkte";
    MeldungsDienstSetzen([this](const MeldungsAufruf& m) {
      fragen_.push_back(m);
      return antwort_;
    });
  }
  std::vector<MeldungsAufruf> fragen_;
  int antwort_ = kMeldungJa;
};

TEST_F(EinzelprotokollTest, FrageUndDruck) {
  // The return value tells the outcomes apart: 6 for printed, 7 for answered No or not asked at
  // all, 2 for a cancelled printer dialog.
  EXPECT_EQ(LptProtokollDrucken(), 6);
  ASSERT_EQ(fragen_.size(), 1u);
  // The leading "VR 19.70 " is cut from the title, which leaves "Polare Punkte" for the question.
  EXPECT_EQ(fragen_[0].text, "Protokoll\rPolare Punkte\rdrucken ? ");
  EXPECT_EQ(fragen_[0].knoepfe, MeldungsKnoepfe::JaNein);
  EXPECT_EQ(fragen_[0].titel, "Quorvane");
  EXPECT_EQ(geraet_->Ereignisse()[0].text, Protokoll().EinzelprotokollName);
  // The Einzelprotokoll is printed without header pieces: its one line is the only piece on the
  // page.
  EXPECT_EQ(Seiten().at(0), (std::vector<DruckenTest::Stueck>{{236, 560, "Ergebnis"}}));
  EXPECT_TRUE(geraet_->DokumentBeendet());
}

TEST_F(EinzelprotokollTest, TitelBleibtGanzWennKurzOderOhneVR) {
  // Titles that must not be shortened: one with nothing after the number, one that is short and
  // lacks "VR", and one that is long enough but starts with "XR".
  for (const char* titel : {"VR 19.70", "Polare P", "XR 19.70 Polare Punkte"}) {
    fragen_.clear();
    Opt().RechenTitel = titel;
    antwort_ = kMeldungNein;
    EXPECT_EQ(LptProtokollDrucken(), 7);
    ASSERT_EQ(fragen_.size(), 1u);
    EXPECT_EQ(fragen_[0].text, std::string("Protokoll\r") + titel + "\rdrucken ? ");
  }
  EXPECT_EQ(geraet_->Dokumente(), 0);
}

TEST_F(EinzelprotokollTest, OhneOptionOderDateiWirdNichtGefragt) {
  Einstellungen().OptDruckabfrage = false;
  EXPECT_EQ(LptProtokollDrucken(), 7);
  // The option is switched on again so that the second 7 is due to the removed file alone.
  Einstellungen().OptDruckabfrage = true;
  std::filesystem::remove(Protokoll().EinzelprotokollName);
  EXPECT_EQ(LptProtokollDrucken(), 7);
  EXPECT_TRUE(fragen_.empty());
  EXPECT_TRUE(druckerdialogFlags_.empty());
}

TEST_F(EinzelprotokollTest, DruckerdialogAbgebrochenGibt2) {
  druckerAbbruch_ = true;
  EXPECT_EQ(LptProtokollDrucken(), 2);
  EXPECT_EQ(fragen_.size(), 1u);
  EXPECT_EQ(druckerdialogFlags_, std::vector<long>{323});
  EXPECT_EQ(geraet_->Dokumente(), 0);
}

// --- printer options routines ----------------------------------------------------------

TEST_F(AuftragTest, SteuerzeichenErmitteln) {
  EXPECT_EQ(LptSteuerzeichenErmitteln(""), -1);
  EXPECT_EQ(LptSteuerzeichenErmitteln(NummerierteDatei("ohne.txt", 20)), 0);
  // One form feed anywhere is enough for 1, even in a last line without a line end or in a file
  // whose lines end in a bare CR. Other control characters do not count.
  EXPECT_EQ(LptSteuerzeichenErmitteln(Datei("letzte.txt", "a\r\nb\r\nende\f")), 1);
  EXPECT_EQ(LptSteuerzeichenErmitteln(Datei("mitte.txt", "a\rb\fc\rd")), 1);
  EXPECT_EQ(LptSteuerzeichenErmitteln(Datei("andere.txt", "a\x01\x0b\x1b\r\n")), 0);
  // Checked before the missing file is tried: an empty name gives -1 silently, whereas an
  // unreadable file gives -2 and a message with its name.
  EXPECT_TRUE(MeldungsProtokoll().empty());
  const std::string fehlt = (ordner_ / "fehlt.txt").string();
  EXPECT_EQ(LptSteuerzeichenErmitteln(fehlt), -2);
  ASSERT_EQ(MeldungsProtokoll().size(), 1u);
  EXPECT_NE(MeldungsProtokoll()[0].text.find(fehlt), std::string::npos);
}

TEST_F(AuftragTest, OptionenLadenUndSpeichern) {
  Lpt().LptDruckDateiname = "/daten/x.lt2";
  // Every output starts with a value that differs from the default, so a field that loading failed
  // to reset would show up in the comparison with a fresh LptFontobjekt.
  double start = 9;
  LptFontobjekt o;
  o.name = "Arial";
  o.groesse = 30;
  o.fett = o.kursiv = o.unterstrichen = o.durchgestrichen = true;
  o.gewicht = 700;
  std::string name;
  LptOptionenLaden(start, o, name);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(o, LptFontobjekt{});
  EXPECT_EQ(o.name, "Courier");
  EXPECT_EQ(o.groesse, 10);
  EXPECT_EQ(name, "/daten/x.lt2");

  o.name = "DejaVu Sans";
  LptOptionenSpeichern(o, true);
  ASSERT_TRUE(Lpt().LptSchrift.has_value());
  EXPECT_EQ(Lpt().LptSchrift->name, "DejaVu Sans");
  EXPECT_TRUE(Lpt().LptProtokollKopf);
}

TEST_F(AuftragTest, OptionenDialogAntwort) {
  EXPECT_EQ(LptOptionenDialog(), -1);  // no window installed
  LptOptionenFensterDienstSetzen([] { Dialog().DialogErgebnis = Wert(0); });
  EXPECT_EQ(LptOptionenDialog(), 0);
  // The call before ended with 0. Getting -1 here shows that an old answer is not taken over when
  // the window closes without setting one.
  LptOptionenFensterDienstSetzen([] {});  // closed without an answer
  EXPECT_EQ(LptOptionenDialog(), -1);
}

TEST_F(AuftragTest, SchriftDialog) {
  LptFontobjekt o;
  o.kursiv = true;
  EXPECT_EQ(LptSchriftDialog(o), -1);  // no dialog installed

  Schriftdialog gesehen;
  // Returning false stands for a cancelled dialog. The copy keeps what the dialog was opened with:
  // the font object's values, the size limits and the flags.
  LptSchriftdialogDienstSetzen([&gesehen](Schriftdialog& d) {
    gesehen = d;
    return false;
  });
  EXPECT_EQ(LptSchriftDialog(o), -1);
  EXPECT_EQ(gesehen.name, "Courier");
  EXPECT_EQ(gesehen.groesse, 10);
  EXPECT_TRUE(gesehen.kursiv);
  EXPECT_FALSE(gesehen.fett);
  EXPECT_EQ(gesehen.minGroesse, 0);
  EXPECT_EQ(gesehen.maxGroesse, 128);
  EXPECT_EQ(gesehen.flags, 65795);
  EXPECT_TRUE(gesehen.abbruchAlsFehler);
  EXPECT_TRUE(o.kursiv);

  LptSchriftdialogDienstSetzen([](Schriftdialog& d) {
    d.name = "DejaVu Sans";
    d.groesse = 14;
    d.fett = true;
    d.kursiv = false;
    d.unterstrichen = true;
    d.durchgestrichen = true;
    return true;
  });
  EXPECT_EQ(LptSchriftDialog(o), 0);
  EXPECT_EQ(o.name, "DejaVu Sans");
  EXPECT_EQ(o.groesse, 14);
  EXPECT_TRUE(o.fett);
  // The dialog sets no weight; 700 follows from its bold flag.
  EXPECT_EQ(o.gewicht, 700);
  EXPECT_FALSE(o.kursiv);
  EXPECT_TRUE(o.unterstrichen);
  EXPECT_TRUE(o.durchgestrichen);
}

}  // namespace
