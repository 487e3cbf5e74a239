// Status line and the standard message helpers of the dialog module.
#include <functional>
#include <stdexcept>

#include "DialogTestHilfe.h"

namespace {

using MeldungTest = DialogTest;

// Needs at least one recorded message, since back() on an empty container is undefined. The
// callers below therefore run a message helper first and read its text, title and buttons
// afterwards.
const MeldungsAufruf& Letzte(ui::HeadlessBackend& h) { return h.messages().back().message; }

TEST_F(MeldungTest, Texte) {
  // The two names differ, so the expected text shows which one the batch message uses:
  // "/job/a.sta" comes from Stapellaufdatei, and the 12 after "Zeile:" comes from StapelPosition.
  Stapel().Stapeldateiname = "/job/aufzeichnung.sta";
  Stapel().Stapellaufdatei = "/job/a.sta";
  Stapel().StapelPosition = 12;
  struct Fall {
    std::function<void()> aufruf;
    std::string text;
    std::string titel;
  };
  // The single digit 9 stands after two blanks in the expected text, the same blank sign place
  // that LaufzeitfehlerNummern checks with " 0".
  Laufzeitfehler fehler{9, "Quorvane", "Index außerhalb des gültigen Bereichs", "", 0};
  const Fall faelle[] = {
      {[] { DialogMeldungPunktVorhanden(Wert("4711")); }, "Punkt \r\r4711\rschon vorhanden !",
       "Quorvane"},
      {[] { DialogMeldungStapelfehler(); }, "Fehler aufgetreten im Stapel\r/job/a.sta\rZeile: 12",
       "Quorvane"},
      {[] { DialogMeldungFehler("Datei fehlt"); }, "Fehler aufgetreten:\rDatei fehlt", "Quorvane"},
      {[] { DialogMeldungDateiende("/job/s.ges"); }, "Unerwartetes Dateiende in:\r/job/s.ges",
       "Quorvane"},
      {[&] { DialogMeldungProzedurfehler("Koordinatenmodul.KorFind", fehler); },
       "Fehler  9 in Koordinatenmodul.KorFind wurde ausgelöst durch Quorvane\r"
       "Index außerhalb des gültigen Bereichs",
       "Quorvane Fehlermeldung"},
  };
  for (const Fall& fall : faelle) {
    // The answer has to be queued before the call, because the helper shows its box and comes back
    // within fall.aufruf().
    h->answerMessage(kMeldungOK);
    fall.aufruf();
    EXPECT_EQ(Letzte(*h).text, fall.text);
    EXPECT_EQ(Letzte(*h).titel, fall.titel);
    EXPECT_EQ(Letzte(*h).knoepfe, MeldungsKnoepfe::OK);
    EXPECT_EQ(Letzte(*h).symbol, MeldungsSymbol::Keins);
  }
}

TEST_F(MeldungTest, Fragen) {
  h->answerMessage(kMeldungAbbrechen, "Speichern ?");
  EXPECT_EQ(DialogFrageJaNeinAbbruch("Speichern ?"), kMeldungAbbrechen);
  EXPECT_EQ(Letzte(*h).knoepfe, MeldungsKnoepfe::JaNeinAbbrechen);
  h->answerMessage(kMeldungJa);
  // A numeric Wert is accepted as the question and turned into text with a decimal point, so 12.5
  // reads "12.5".
  EXPECT_EQ(DialogFrageJaNeinAbbruchText(Wert(12.5)), kMeldungJa);
  EXPECT_EQ(Letzte(*h).text, "12.5");
  h->answerMessage(kMeldungNein);
  EXPECT_EQ(DialogFrageJaNein("Drucken ?"), kMeldungNein);
  EXPECT_EQ(Letzte(*h).knoepfe, MeldungsKnoepfe::JaNein);
  EXPECT_EQ(Letzte(*h).titel, "Quorvane");
}

TEST_F(MeldungTest, LaufzeitfehlerNummern) {
  EXPECT_EQ(LaufzeitfehlerAus(std::out_of_range("x")).Nummer, 9);
  // std::overflow_error is itself a std::runtime_error, so the mapping has to recognise it before
  // the base class; otherwise it would yield 5 instead of 6.
  EXPECT_EQ(LaufzeitfehlerAus(std::overflow_error("x")).Nummer, 6);
  EXPECT_EQ(LaufzeitfehlerAus(std::runtime_error("x")).Nummer, 5);
  EXPECT_EQ(LaufzeitfehlerAus(std::runtime_error("kaputt")).Beschreibung, "kaputt");
  // The sign takes the first place: a minus for -3, a blank for 0, so both results are two
  // characters long.
  EXPECT_EQ(DialogZahlMitVorzeichenstelle(-3), "-3");
  EXPECT_EQ(DialogZahlMitVorzeichenstelle(0), " 0");
}

TEST_F(MeldungTest, Statuszeile) {
  auto haupt = Hauptfenster();
  auto& s = haupt->status();
  DialogPunktanzahlAnzeigen("");
  EXPECT_EQ(s.panelText("StatusKordanz"), " 0 Punkte");
  Kor().KorAnzahlSetzen(1234);
  DialogPunktanzahlAnzeigen(" von 5000 Punkten   ");
  // The blank in front is the sign place of the number. The argument is appended as it stands,
  // including its trailing blanks.
  EXPECT_EQ(s.panelText("StatusKordanz"), " 1234 Punkte von 5000 Punkten   ");
  DialogDateinameAnzeigen("");
  // An empty name still leaves the padding: four blanks after the program name, and three plus
  // three in the panel.
  EXPECT_EQ(haupt->caption(), "Quorvane    ");
  EXPECT_EQ(s.panel(1).text, "      ");
  DialogDateinameAnzeigen("/job/a.kor");
  EXPECT_EQ(haupt->caption(), "Quorvane    /job/a.kor");
  EXPECT_EQ(s.panel(1).text, "   /job/a.kor   ");
  DialogHilfezeileAnzeigen("Weiteren Polygonpunkt identifizieren !");
  EXPECT_EQ(s.panelText("StatusHilfe"), "   Weiteren Polygonpunkt identifizieren !   ");
  // Without a main window the routines do nothing.
  ui::unloadAll();
  // No expectation follows; the test passes if both calls return normally. Nothing reads s or
  // haupt after the unload.
  DialogDateinameAnzeigen("x");
  DialogHilfezeileAnzeigen("x");
}

TEST_F(MeldungTest, DateiauswahlUeberDieSchicht) {
  Dateidialog d;
  d.titel = "Koordinatendatei zum Lesen auswählen";
  d.filter = "Koordinaten (*.kor)|*.kor";
  // 4100 is 4096 + 4, so two bits are set, and the request must arrive with exactly the two named
  // flags checked below.
  d.flags = 4100;
  d.startverzeichnis = "/job/";
  h->answerFile({"/job/a.kor"});
  EXPECT_TRUE(DateidialogZeigen(DateidialogArt::Oeffnen, d));
  EXPECT_EQ(d.dateiname, "/job/a.kor");
  ASSERT_EQ(h->fileRequests().size(), 1u);
  const ui::FileRequest& r = h->fileRequests()[0];
  EXPECT_EQ(r.kind, ui::FileRequest::Kind::Open);
  EXPECT_EQ(r.flags, ui::fileflag::FileMustExist | ui::fileflag::HideReadOnly);
  EXPECT_EQ(r.title, d.titel);
  EXPECT_EQ(r.initialDir, "/job/");
  h->cancelFile();
  // The same d is used again and still holds the name from the first dialog, which is what the
  // check after the cancel relies on.
  EXPECT_FALSE(DateidialogZeigen(DateidialogArt::Speichern, d));
  EXPECT_EQ(d.dateiname, "/job/a.kor") << "a cancel leaves the name";
}

}  // namespace
