// Start-up of the main window: first start without an INI file, the
// recent-files menu, the zoom factors of the activation, the about box and
// the exit command.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "HauptTestHilfe.h"
#include "shell/Optionenform.h"

using namespace hauptteste;

TEST(HauptStart, ErsterStartOhneIni) {
  auto& b = Frisch();
  // Anything left over is set back.
  Opt().Nachkommastellen = 5;
  Opt().NachkommastellenSpeichern = 0;
  Opt().Warnstufe = 0;
  Einstellungen().OptGKReduktion = false;
  Einstellungen().OptPAAnschluss = false;
  Einstellungen().OptRissabfrage = true;
  auto& h = Starten();

  EXPECT_TRUE(h.visible());
  EXPECT_EQ(h.caption(), "Quorvane");
  const auto& s = h.StatusBar;
  ASSERT_EQ(s.panelCount(), 5);
  EXPECT_EQ(s.panel(1).key, "");
  EXPECT_EQ(s.panel(2).key, "StatusKordanz");
  EXPECT_EQ(s.panel(3).key, "StatusVersion");
  EXPECT_EQ(s.panel(4).key, "StatusUhr");
  EXPECT_EQ(s.panel(4).style, ui::StatusBar::PanelStyle::Time);
  EXPECT_EQ(s.panel(5).key, "StatusHilfe");
  EXPECT_EQ(s.panelText("StatusKordanz"), " 0 Punkte");
  EXPECT_EQ(s.panelText("StatusVersion"), "Version: 2.2");
  EXPECT_EQ(s.panel(1).text, "");
  for (int k = 1; k <= 10; ++k) EXPECT_FALSE(Menue(h, "MenüDateiHist", k).visible()) << k;
  // The start values: 3 decimals, the log window, no sketch or print
  // question; every other option as the options reader sets it first.
  EXPECT_EQ(Opt().Nachkommastellen, 3);
  EXPECT_TRUE(Einstellungen().OptProtokollfenster);
  EXPECT_FALSE(Einstellungen().OptGrafikfenster);
  EXPECT_FALSE(Einstellungen().OptCondorfenster);
  EXPECT_FALSE(Einstellungen().OptRissabfrage);
  EXPECT_FALSE(Einstellungen().OptDruckabfrage);
  EXPECT_EQ(Opt().NachkommastellenSpeichern, 3);
  EXPECT_EQ(Opt().Warnstufe, 3);
  EXPECT_TRUE(Einstellungen().OptGKReduktion);
  EXPECT_TRUE(Einstellungen().OptPAAnschluss);
  EXPECT_TRUE(Einstellungen().OptMitHoehe);
  EXPECT_EQ(Opt().Berechnungsnummer.text(), "1");
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  EXPECT_EQ(Kor().KorDateiname, "");
  EXPECT_EQ(Stapel().Stapeldateiname, "");
  EXPECT_EQ(Einstellungen().EdbsInfoName, "TEMBORAX");
  EXPECT_EQ(Protokoll().EinzelprotokollName, (Programmordner() / "QuorvaneProt.tmp").string());
  // Shown means activated: zoom factors of the 17280 x 10800 window.
  EXPECT_EQ(Mdi().MDIAktiviert, 1);
  EXPECT_DOUBLE_EQ(Einstellungen().FormularZoom, 17280.0 / 19200.0);
  EXPECT_DOUBLE_EQ(Einstellungen().FormularZoomHoehe, 10800.0 / 14550.0);
  EXPECT_EQ(Protokoll().ProtokollfensterLimit, 2000);
  EXPECT_EQ(Mdi().MDIBreite, 17280);
  EXPECT_EQ(Mdi().MDIHoehe, 10800);
  EXPECT_TRUE(b.messages().empty());
}

TEST(HauptStart, HistorieMitLueckeFuelltDieEintraegeOhneLuecke) {
  Frisch();
  std::vector<std::string> ini = {"[Historie]", "D:/Auftrag/a.kor*0", "*0", "D:/Auftrag/c.edb*1"};
  for (int i = 3; i < 10; ++i) ini.push_back("*0");
  std::string fehler;
  ASSERT_TRUE(TextdateiSchreiben(Programmordner() / "Quorvane.ini", ini, fehler)) << fehler;
  auto& h = Starten();

  EXPECT_EQ(Menue(h, "MenüDateiHist", 1).caption(), "D:/Auftrag/a.kor");
  EXPECT_EQ(Menue(h, "MenüDateiHist", 2).caption(), "D:/Auftrag/c.edb");
  for (int k : {1, 2}) {
    EXPECT_TRUE(Menue(h, "MenüDateiHist", k).visible()) << k;
    EXPECT_TRUE(Menue(h, "MenüDateiHist", k).enabled()) << k;
  }
  for (int k = 3; k <= 10; ++k) EXPECT_FALSE(Menue(h, "MenüDateiHist", k).visible()) << k;
}

// The entries "&CADdy-Ascii-Datei lesen" and "&Condor-Grafikdatei lesen"
// follow the output-window mode of the INI file: the start-up hides them with
// the other entries that have no command; every write of the INI file (here
// by the job read into the recent files) shows them in the Condor mode (3)
// and hides them in any other; the options window's OK leaves the Condor
// mode and hides them.
TEST(HauptStart, CondorEintraegeNachDemAusgabemodus) {
  const auto ordner = testsupport::FrischerOrdner("HauptStart_Condor");
  const std::string kor = (ordner / "a.kor").string();
  testsupport::DateiBytesSchreiben(kor,
                                   "          1001      2345.678      1234.567      12.345  5\r\n");
  for (const char* modus : {"3", "1", "2", "0"}) {
    SCOPED_TRACE(modus);
    auto& b = Frisch();
    std::string fehler;
    ASSERT_TRUE(TextdateiSchreiben(Programmordner() / "Quorvane.ini",
                                   {"[Optionen]", "3", modus, "False", "False"}, fehler))
        << fehler;
    auto& h = Starten();
    const bool condor = std::string(modus) == "3";
    ASSERT_EQ(Einstellungen().OptCondorfenster, condor);
    for (int i : {0, 1}) EXPECT_FALSE(Menue(h, "MenüDateiCondorLesen", i).visible()) << i;

    b.answerFile({kor});
    EXPECT_TRUE(ui::user::click(Menue(h, "MenüDateiLesen", 0)));
    ASSERT_EQ(Kor().KorDateiname, kor);
    for (int i : {0, 1}) EXPECT_EQ(Menue(h, "MenüDateiCondorLesen", i).visible(), condor) << i;

    EXPECT_TRUE(ui::user::click(Menue(h, "MenüOptionenOptionen")));
    auto* optionen = ui::find<QxOptionenform>();
    ASSERT_NE(optionen, nullptr);
    EXPECT_TRUE(ui::user::click(optionen->OptEnd));
    EXPECT_FALSE(Einstellungen().OptCondorfenster);
    for (int i : {0, 1}) EXPECT_FALSE(Menue(h, "MenüDateiCondorLesen", i).visible()) << i;
    EXPECT_TRUE(b.scriptDone());
    ui::unloadAll();
  }
}

TEST(HauptStart, ZoomFaktorenDerAktivierung) {
  Frisch();
  auto& h = Starten();
  struct Fall {
    int hoehe;
    double zoomHoehe;
  };
  // 15360 / 14550 = 1.056 -> 0.77; 0.8 itself is replaced; 0.7999... stays.
  const Fall faelle[] = {
      {15360, 0.77}, {11000, 11000.0 / 14550.0}, {11640, 0.77}, {11639, 11639.0 / 14550.0}};
  for (const auto& f : faelle) {
    h.move(0, 0, 9600, f.hoehe);
    h.onActivate();
    EXPECT_DOUBLE_EQ(Einstellungen().FormularZoomHoehe, f.zoomHoehe) << f.hoehe;
    EXPECT_DOUBLE_EQ(Einstellungen().FormularZoom, 0.5);
    EXPECT_EQ(Mdi().MDIHoehe, f.hoehe);
  }
  EXPECT_NEAR(Einstellungen().FormularZoomHoehe, 0.7999, 1e-4);
}

TEST(HauptStart, UeberboxUndVgaEmulation) {
  auto& b = Frisch();
  auto& h = Starten();
  b.answerMessage(kMeldungOK);
  EXPECT_TRUE(ui::user::click(Menue(h, "MenüInfoÜber")));
  ASSERT_EQ(b.messages().size(), 1u);
  EXPECT_EQ(b.messages()[0].message.text, "Quorvane für PC\rVersion 3.0\r\rRelease 4");
  EXPECT_EQ(b.messages()[0].message.titel, "Quorvane");
  EXPECT_EQ(b.messages()[0].message.knoepfe, MeldungsKnoepfe::OK);
  // "&Info" and the VGA entry are hidden: the user cannot reach them.
  EXPECT_FALSE(ui::user::click(Menue(h, "MenüInfoÜberAlt")));
  EXPECT_FALSE(ui::user::click(Menue(h, "MenüInfoVGA")));
  Menue(h, "MenüInfoVGA").fireClick();
  EXPECT_EQ(Mdi().MDIAktiviert, 0);
  EXPECT_EQ(h.height(), 7320);
  EXPECT_EQ(h.width(), 9760);
  EXPECT_TRUE(b.scriptDone());
}

TEST(HauptStart, BeendenNurNachJa) {
  auto& b = Frisch();
  auto& h = Starten();
  b.answerMessage(kMeldungNein, "Quorvane beenden ?");
  EXPECT_TRUE(ui::user::click(Menue(h, "MenüDateiBeenden")));
  EXPECT_FALSE(ProgrammEndeAngefordert());
  EXPECT_EQ(Dialog().DialogErgebnis, Wert(-1));

  // A coordinate file is open: Yes, then Cancel in the save question.
  Kor().KorDateiname = "/tmp/auftrag.kor";
  b.answerMessage(kMeldungJa, "Quorvane beenden ?");
  b.answerMessage(kMeldungAbbrechen, "speichern ?");
  EXPECT_FALSE(h.HauptBeenden());
  EXPECT_FALSE(ProgrammEndeAngefordert());
  EXPECT_EQ(Kor().KorDateiname, "/tmp/auftrag.kor");
  EXPECT_EQ(Dialog().DialogErgebnis, Wert(-1));

  // Closing by the frame asks the same; Yes and No in the save question end.
  b.answerMessage(kMeldungJa, "Quorvane beenden ?");
  b.answerMessage(kMeldungNein, "Koordinaten in Koordinatendatei\r\n\r\n/tmp/auftrag.kor");
  EXPECT_TRUE(ui::user::closeByFrame(h));
  EXPECT_TRUE(ProgrammEndeAngefordert());
  EXPECT_EQ(Kor().KorDateiname, "");
  EXPECT_TRUE(b.scriptDone());
}

TEST(HauptStart, SpeichernOhneSpeicherroutineVerwirftNichts) {
  auto& b = Frisch();
  auto& h = Starten();
  HauptSpeichernDienstSetzen({});  // the program's own save routine taken out
  Kor().KorDateiname = "/tmp/auftrag.kor";
  Kor().PunktAnhaengen("1", 1, 2, 0, "", {});
  b.answerMessage(kMeldungJa, "speichern ?");
  EXPECT_EQ(h.HauptKoordinatendateiWechseln(), -1);
  EXPECT_EQ(Kor().KorAnzahl(), 1);
  int gespeichert = 0;
  HauptSpeichernDienstSetzen([&] {
    ++gespeichert;
    return 0;
  });
  b.answerMessage(kMeldungJa, "speichern ?");
  EXPECT_EQ(h.HauptKoordinatendateiWechseln(), 0);
  EXPECT_EQ(gespeichert, 1);
  EXPECT_EQ(Kor().KorAnzahl(), 0);
  HauptSpeichernDienstSetzen({});
}

// The save routine fails while the program closes, by an exception or by
// its result: the failure is reported, the close is cancelled, the job and
// its points stay.
TEST(HauptStart, SchliessenMitFehlschlagendemSpeichernBleibtOffen) {
  struct Fall {
    const char* name;
    std::function<int()> speichern;
    bool gemeldet;
  };
  const Fall faelle[] = {
      {"Ausnahme", []() -> int { throw std::runtime_error("Datenträger voll"); }, true},
      {"Ergebnis", [] { return -1; }, false},
  };
  for (const auto& k : faelle) {
    SCOPED_TRACE(k.name);
    auto& b = Frisch();
    auto& h = Starten();
    Kor().KorDateiname = "/tmp/auftrag.kor";
    Kor().PunktAnhaengen("1", 1, 2, 0, "", {});
    Kor().PunktAnhaengen("2", 3, 4, 0, "", {});
    Kor().KoordinatenGeaendert = true;
    HauptSpeichernDienstSetzen(k.speichern);
    b.answerMessage(kMeldungJa, "Quorvane beenden ?");
    b.answerMessage(kMeldungJa, "speichern ?");
    if (k.gemeldet) b.answerMessage(kMeldungOK, "Datenträger voll");
    EXPECT_FALSE(ui::user::closeByFrame(h));
    EXPECT_TRUE(h.isLoaded());
    EXPECT_FALSE(ProgrammEndeAngefordert());
    EXPECT_EQ(Kor().KorDateiname, "/tmp/auftrag.kor");
    EXPECT_EQ(Kor().KorAnzahl(), 2);
    EXPECT_TRUE(Kor().KoordinatenGeaendert);
    EXPECT_EQ(Dialog().DialogErgebnis, Wert(-1));
    EXPECT_TRUE(b.scriptDone());
    // The menu command fails the same way.
    b.answerMessage(kMeldungJa, "Quorvane beenden ?");
    b.answerMessage(kMeldungJa, "speichern ?");
    if (k.gemeldet) b.answerMessage(kMeldungOK, "Datenträger voll");
    EXPECT_TRUE(ui::user::click(Menue(h, "MenüDateiBeenden")));
    EXPECT_TRUE(h.isLoaded());
    EXPECT_EQ(Kor().KorAnzahl(), 2);
    EXPECT_TRUE(b.scriptDone());
    HauptSpeichernDienstSetzen({});
    ui::unloadAll();
  }
}

TEST(HauptStart, BefehleOhneFensterTunNichts) {
  auto& b = Frisch();
  auto& h = Starten();
  BefehlFensterZuruecksetzen();  // no window registered, not even the options window
  Dialog().DialogWert = Wert("Theo");
  FormFensterGeschlossen();  // as after reading a file
  for (const char* m : {"MenüKatasterPolar", "MenüKatasterFStat", "MenüOptionenOptionen",
                        "MenüKatasterDMitt", "MenüBearbeitenEditieren"})
    EXPECT_TRUE(ui::user::click(Menue(h, m))) << m;
  EXPECT_TRUE(ui::user::click(Bild(h, "ImageVR1970")));
  EXPECT_EQ(Dialog().DialogWert, Wert("Theo"));
  EXPECT_EQ(ui::loadedForms().size(), 1u);
  EXPECT_TRUE(b.messages().empty());
  EXPECT_TRUE(b.fileRequests().empty());
  // Nothing runs that the Stop button could stop: it cannot be pressed, and
  // no stop request is left for later work.
  EXPECT_FALSE(Bild(h, "ImageStop").enabled());
  EXPECT_FALSE(ui::user::click(Bild(h, "ImageStop")));
  EXPECT_EQ(Opt().StopAnforderung, "");
}

TEST(HauptStart, MausUeberFreierFlaecheLeertDieHilfezeile) {
  Frisch();
  auto& h = Starten();
  DialogHilfezeileAnzeigen("Weiteren Polygonpunkt identifizieren !");
  EXPECT_EQ(h.StatusBar.panelText("StatusHilfe"), "   Weiteren Polygonpunkt identifizieren !   ");
  EXPECT_TRUE(ui::user::formMouseMove(h, 0, 0, 1000, 2000));
  EXPECT_EQ(h.StatusBar.panelText("StatusHilfe"), "      ");
  DialogHilfezeileAnzeigen("x");
  EXPECT_TRUE(ui::user::mouseMove(h.Symbolleiste, 0, 0, 10, 10));
  EXPECT_EQ(h.StatusBar.panelText("StatusHilfe"), "      ");
}

namespace {
class KindFenster : public ui::Form {
 public:
  KindFenster() : ui::Form("QxPolarForm", ui::FormKind::MdiChild) {}
};
class DialogFenster : public ui::Form {
 public:
  DialogFenster() : ui::Form("QxDialogForm", ui::FormKind::Dialog) {}
};
}  // namespace

TEST(HauptStart, KindfensterGebenDieAktivierungNurZurueck) {
  auto& b = Frisch();
  auto& h = Starten();
  // After the VGA emulation a window opened and closed inside the main
  // window: the main window was never left, nothing is computed again.
  Menue(h, "MenüInfoVGA").fireClick();
  Einstellungen().FormularZoom = 0.25;
  auto kind = ui::open<KindFenster>();
  EXPECT_EQ(ui::activeForm(), kind.get());
  ASSERT_TRUE(ui::user::closeByFrame(*kind));
  EXPECT_EQ(ui::activeForm(), &h);
  EXPECT_EQ(Mdi().MDIAktiviert, 0);
  EXPECT_DOUBLE_EQ(Einstellungen().FormularZoom, 0.25);
  // Back from its own dialog window the main window is the active window
  // again, but it was never left by the user: nothing is computed again
  // either.
  b.expectModal("QxDialogForm", [](ui::Form& f) { f.unload(); });
  ui::load<DialogFenster>()->showModal();
  EXPECT_EQ(ui::activeForm(), &h);
  EXPECT_EQ(Mdi().MDIAktiviert, 0);
  EXPECT_DOUBLE_EQ(Einstellungen().FormularZoom, 0.25);
  EXPECT_TRUE(b.scriptDone());
}
