// Every whole-file reader the menus and the automation reach, given a FIFO,
// a device that never ends (/dev/zero), a folder and a file over the read
// limit instead of its file: it answers at once (a reader that waits longer
// than testsupport::kWartegrenzeSekunden stops the test with its name; no
// busy machine takes that long for one call) and refuses the input with
// its own message, or with its result alone where it reports nothing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../windows/support/Fenstertest.h"
#include "automation/QV.h"
#include "batch/Stapelmodul.h"
#include "graphics/DxfModul.h"
#include "graphics/Symboltabelle.h"
#include "instruments/GsiAbsteckung.h"
#include "instruments/GsiKonverter.h"
#include "instruments/NivDat.h"
#include "instruments/SetzVerform.h"
#include "instruments/Zeiss.h"
#include "instruments/fenster/Instrumentfenster.h"
#include "instruments/fenster/QxTheoForm.h"
#include "maintenance/Punktpflege.h"
#include "maintenance/QxPSelectForm.h"
#include "protokoll/LinePrintModul.h"
#include "shell/Dialog.h"
#include "shell/Dialog3DateinamenForm.h"
#include "shell/DialogForm.h"
#include "shell/Punktselektion.h"
#include "shell/convert/FreiformatForm.h"
#include "shell/convert/Konverter.h"
#include "shell/tools/Werkzeuge.h"
#include "store/Dateimodul.h"
#include "store/Koordinatenmodul.h"
#include "store/Meldung.h"
#include "store/Optionsmodul.h"
#include "store/Programmordner.h"
#include "store/Textdatei.h"
#include "store/Zustand.h"
#include "ui/Ui.h"
#include "windows/stationing/FstatMessdatei.h"

namespace fs = std::filesystem;

namespace {

// What a reader says about an input it refuses: a part of its message
// (nullptr: no message, the result alone) and whether the message carries
// the reason of the refusal.
struct Meldungsart {
  const char* text;
  bool grund;
};
constexpr Meldungsart kStill{nullptr, false};

class Lauf;
struct Leser {
  const char* name;
  // Works the reader on the file as its command does (the dialogs on the way
  // answered; Lauf::Meldung where its message comes) and answers whether it
  // refused the file.
  std::function<bool(Lauf&, const std::string&)> lesen;
  Meldungsart sonderdatei;  // a FIFO, /dev/zero, a folder
  Meldungsart zuGross;      // a regular file over the limit
};

// One job for all readers, with the files they need beside the one named.
class Lauf {
 public:
  Lauf() {
    // A dialog out of step is recorded, not thrown through the reader.
    job.h.setFailureHandler([](const std::string&) {});
    PunktpflegeInstallieren();
    InstrumentfensterRegistrieren();
    job.Registrieren<QxTheoForm>("QxTheoForm");
    gutKor = Schreiben("gut.kor", "1 1000.000 2000.000 0.000\r\n2 1100.000 2100.000 0.000\r\n");
  }
  std::string Pfad(const std::string& name) const { return (job.Ordner() / name).string(); }
  std::string Schreiben(const std::string& name, const std::string& bytes) const {
    testsupport::DateiBytesSchreiben(job.Ordner() / name, bytes);
    return Pfad(name);
  }
  // Scripts the reader's message, when it gives one for the present input.
  void Meldung() {
    if (erwartet.text) job.h.answerMessage(kMeldungOK, erwartet.text);
  }
  // The one-file dialog of a command: the file chosen, OK.
  void EineDatei(const std::string& datei) {
    job.h.expectModal<QxDialog3DateinamenForm>([](QxDialog3DateinamenForm& w) {
      ui::user::click(w.Dialog3F_Datei(0));
      ui::user::click(w.Dialog3F_Start(0));
    });
    job.h.answerFile({datei});
  }
  // A menu item and the menus above it shown and enabled, then clicked.
  static void Menue(ui::MenuItem& m) {
    for (ui::Control* c = &m; c; c = c->container()) {
      c->setVisible(true);
      c->setEnabled(true);
    }
    ui::user::click(m);
  }

  fenstertest::Auftrag job;
  std::string gutKor;
  Meldungsart erwartet = kStill;
};

// A converter with an output file: refused, and no output written.
bool OhneAusgabe(Lauf& l, int ergebnis) {
  const bool ausgabe = fs::exists(l.Pfad("aus.txt"));
  fs::remove(l.Pfad("aus.txt"));
  return ergebnis < 0 && !ausgabe;
}

// An instrument converter (input, output): refused silently, no output.
Leser Konverter(const char* name, int (*k)(const std::string&, const std::string&)) {
  return {name,
          [k](Lauf& l, const std::string& d) { return OhneAusgabe(l, k(d, l.Pfad("aus.txt"))); },
          kStill, kStill};
}

const std::vector<Leser>& AlleLeser() {
  static const std::vector<Leser> leser = {
      // --- coordinate files
      {"DateiKoordinatenLesen",
       [](Lauf& l, const std::string& d) {
         l.Meldung();
         std::string name = d;
         return DateiKoordinatenLesen(name, 1, 0) < 0;
       },
       {"nicht vorhanden !", false},
       {"kann nicht gelesen werden !", true}},
      {"DateiPunktlisteLesen",
       [](Lauf& l, const std::string& d) {
         l.Meldung();
         std::vector<std::string> p, s;
         std::vector<double> r, h, z;
         long n = 0;
         return DateiPunktlisteLesen(d, p, r, h, z, s, 1000, n) == -1;
       },
       {"Datei nicht gefunden:", false},
       {"kann nicht gelesen werden !", true}},
      // A file too large to read is named, as the job open names it.
      {"DateiPunktbereichLesen",
       [](Lauf& l, const std::string& d) {
         std::array<Wert, 9> grenzen{};
         l.Meldung();
         return DateiPunktbereichLesen(d, grenzen, 1) == -1;
       },
       kStill,
       {"kann nicht gelesen werden !", true}},
      {"DateiWertelisteLesen",
       [](Lauf& l, const std::string& d) {
         l.Meldung();
         std::vector<std::string> p{"x"};
         std::vector<double> w{1.0};
         long n = 9;
         return !DateiWertelisteLesen(d, p, w, n) && n == 0 && p.empty();
       },
       {"Höhenliste", true},
       {"Höhenliste", true}},
      {"DateiZeilenZaehlen",
       [](Lauf&, const std::string& d) { return DateiZeilenZaehlen(d) == -1; }, kStill, kStill},
      {"Punktselektion aus einer Datei (Menü)",
       [](Lauf& l, const std::string& d) {
         l.job.h.answerFile({d});
         l.Meldung();
         Lauf::Menue(l.job.haupt().MenüDateiHinzuLesenPunktselektion);
         return true;
       },
       {"kann nicht gelesen werden !", true},
       {"kann nicht gelesen werden !", true}},
      // --- the automation (it shows no messages)
      {"QV::KoordinatendateiLesen",
       [](Lauf&, const std::string& d) {
         QV qv;
         return qv.KoordinatendateiLesen(d) == -1;
       },
       kStill, kStill},
      {"QV::PasspunktdateiEinlesen",
       [](Lauf&, const std::string& d) {
         QV qv;
         return qv.PasspunktdateiEinlesen(d) == -1;
       },
       kStill, kStill},
      {"QV: Helmert-Kette mit Passpunktdatei",
       [](Lauf& l, const std::string& d) {
         QV qv;
         const enmResult r =
             qv.HelmertTransformationKoordinatendateiPasspunktdatei(l.gutKor, d, l.Pfad("aus.txt"));
         return OhneAusgabe(l, r == enmResult::Fehler_DateiNichtVorhanden ? -1 : 0);
       },
       kStill, kStill},
      // --- batch, graphics
      {"StapelDateiLaden",
       [](Lauf& l, const std::string& d) {
         l.Meldung();
         return StapelDateiLaden(d) == -1;
       },
       {"Stapeldatei kann nicht gelesen werden:", true},
       {"Stapeldatei kann nicht gelesen werden:", true}},
      {"DxfLesen",
       [](Lauf& l, const std::string& d) {
         l.Meldung();
         return DxfLesen(d) == -1;
       },
       {"Die DXF-Datei kann nicht gelesen werden:", true},
       {"Die DXF-Datei kann nicht gelesen werden:", true}},
      {"SymbolTabelleLesen",
       [](Lauf& l, const std::string& d) {
         l.Meldung();
         SymbolTabelleLesen(d);
         return Symbole().SymbolAnzahl == 0;
       },
       {"Die Symboltabelle kann nicht gelesen werden:", true},
       {"Die Symboltabelle kann nicht gelesen werden:", true}},
      // --- levelling
      {"NivDatReadKopf",
       [](Lauf& l, const std::string& d) {
         l.Meldung();
         std::array<std::string, 8> kopf;
         return NivDatReadKopf(d, kopf, 0) == -1;
       },
       {"Die Vorlage-Datei", false},
       {"Die Vorlage-Datei", true}},
      {"NivDatMessung",
       [](Lauf& l, const std::string& d) {
         l.Meldung();
         std::vector<std::string> dat;
         int erste = 0;
         return NivDatMessung(d, dat, 1.0, 0.0, erste) == -1 && dat.empty();
       },
       {"Die Rohdatendatei", false},
       {"Die Rohdatendatei", true}},
      {"NivDatLiesHli",
       [](Lauf& l, const std::string& d) {
         l.Meldung();
         std::vector<Wert> p;
         std::vector<double> h;
         long n = 0;
         return NivDatLiesHli(d, p, h, n) == -1 && n == 0;
       },
       {"Fehler beim Lesen der Festpunktdatei !", true},
       {"Fehler beim Lesen der Festpunktdatei !", true}},
      // --- instrument converters (silent by design: their commands go on)
      Konverter("GsiNachKor", GsiNachKor),
      Konverter("GsiZehnZuEins", GsiZehnZuEins),
      Konverter("GsiNachEditier", GsiNachEditier),
      Konverter("GsiAusEditier", GsiAusEditier),
      Konverter("ZeissNivNachGSI", ZeissNivNachGSI),
      Konverter("ZeissM5NachKor", ZeissM5NachKor),
      Konverter("ZeissM5NachStapel",
                [](const std::string& ein, const std::string& aus) {
                  return ZeissM5NachStapel(ein, aus, false);
                }),
      // --- stake-out, settlement
      {"GsiDateiLesen",
       [](Lauf&, const std::string& d) {
         std::vector<GsiAbsteckZeile> z;
         std::vector<GsiAbsteckPunkt> ist;
         return GsiDateiLesen(d, z, ist, 0, 0) == -1;
       },
       kStill, kStill},
      {"GsiAbsteckungFlg (GSI-Datei)",
       [](Lauf& l, const std::string& d) {
         return OhneAusgabe(
             l, GsiAbsteckungFlg(l.gutKor, d, l.Pfad("fehlt.flg"), l.Pfad("aus.txt"), 0, 0));
       },
       kStill, kStill},
      {"SetzVerformKopfLesen",
       [](Lauf& l, const std::string& d) {
         l.Meldung();
         GesamtKopf kopf;
         return SetzVerformKopfLesen(d, kopf) == -1;
       },
       {"Die Gesamtdatei", true},
       {"Die Gesamtdatei", true}},
      {"Setzungsmessung: Höhenliste (Menü)",
       [](Lauf& l, const std::string& d) {
         l.job.h.expectModal<QxDialog3DateinamenForm>([](QxDialog3DateinamenForm& w) {
           for (int i = 0; i < 3; ++i) ui::user::click(w.Dialog3F_Datei(i));
           ui::user::click(w.Dialog3F_Start(0));
         });
         l.job.h.answerFile({l.Pfad("alt.ges")});
         l.job.h.answerFile({l.Pfad("aus.txt")});
         l.job.h.answerFile({d});
         l.Meldung();
         l.job.h.expectModal<QxDialog3DateinamenForm>(
             [](QxDialog3DateinamenForm& w) { ui::user::click(w.Dialog3F_Start(1)); });
         Lauf::Menue(l.job.haupt().MenüFunktSetzungsmessung(3));
         return OhneAusgabe(l, -1);
       },
       {"Die Höhenliste", true},
       {"Die Höhenliste", true}},
      // --- free stationing, the instrument window's emulation
      {"FstatMessdateiLaden",
       [](Lauf& l, const std::string& d) {
         l.Meldung();
         std::vector<std::string> z;
         std::string fehler;
         if (FstatMessdateiLaden(d, false, z, fehler)) return false;
         ::Meldung(fehler);  // as the window shows it
         return true;
       },
       {"Die Meßdatei", true},
       {"Die Meßdatei", true}},
      {"Theodolit: Emulationsdatei",
       [](Lauf& l, const std::string& d) {
         EXPECT_EQ(OptTheodolitSchreiben(2, "9600,N,8,1", l.Pfad("qxtheo.gsi"), 0), 0);
         {
           // The name in double quotes and in Windows-1252, as an INI value:
           // the test folder lies below TMPDIR, which may hold a blank.
           std::ofstream ini(Programmordner() / "QuorvaneTh.ini", std::ios::binary | std::ios::app);
           ini << "/dev/ttyS0\r\n/dev/ttyUSB0\r\n" << Cp1252AusUtf8("\"" + d + "\"") << "\r\n";
         }
         l.job.haupt().MenüDateiTheo.setVisible(true);
         l.job.haupt().MenüDateiTheo.setEnabled(true);
         auto& f = l.job.Oeffnen<QxTheoForm>(l.job.haupt().MenüDateiTheo);
         l.Meldung();
         ui::user::click(f.QxTheoIO(4));
         const bool offen = f.isLoaded();
         ui::user::click(f.QxTheoEnde);
         fs::remove(Programmordner() / "QuorvaneTh.ini");
         return offen;
       },
       {"Die Emulationsdatei", true},
       {"Die Emulationsdatei", true}},
      // --- the main window's conversions, tools, printing
      {"QxFreiformatForm::FormatLesen",
       [](Lauf& l, const std::string& d) {
         l.job.h.expectModal<QxFreiformatForm>([&l, d](QxFreiformatForm& f) {
           l.job.h.answerFile({d});
           l.Meldung();
           ui::user::click(f.Freiform_Formatlesenschreiben(0));
           ui::user::closeByFrame(f);
         });
         std::array<int, 10> spalten{};
         return FreiformatFensterZeigen(spalten) == -1;
       },
       {"Die Parameterdatei", true},
       {"Die Parameterdatei", true}},
      {"QxPSelectForm::pselsellesen",
       [](Lauf& l, const std::string& d) {
         PunktselektionLeeren();
         PunktselektionAnhaengen("1", 1);
         bool abgewiesen = false;
         l.job.h.expectModal<QxPSelectForm>([&](QxPSelectForm& f) {
           l.Meldung();
           abgewiesen = f.pselsellesen(d) == -1;
           ui::user::click(f.PSelVerlassen(0));
         });
         Dialog().DialogWert = Wert(3);
         PunktselektionFensterZeigen();
         std::string pnr;
         int flag = 0;
         PunktselektionEintrag(0, pnr, flag);
         return abgewiesen && flag == 1;  // the selection as it was
       },
       {"Selektionsdatei", true},
       {"Selektionsdatei", true}},
      {"KorDateiKonvertieren",
       [](Lauf& l, const std::string& d) {
         l.Meldung();
         return OhneAusgabe(l, KorDateiKonvertieren(KorZielWahl{}, d, l.Pfad("aus.txt")));
       },
       {"kann nicht gelesen werden !", true},
       {"kann nicht gelesen werden !", true}},
      {"GeographischNachKor",
       [](Lauf& l, const std::string& d) {
         l.Meldung();
         return OhneAusgabe(l, GeographischNachKor(GeoWahl{}, d, l.Pfad("aus.txt")));
       },
       {"kann nicht gelesen werden:", true},
       {"kann nicht gelesen werden:", true}},
      {"HauptTextErsetzen",
       [](Lauf& l, const std::string& d) {
         l.job.h.answerFile({d});
         l.job.h.answerInput("a");
         l.job.h.answerInput("b");
         l.Meldung();
         HauptTextErsetzen(l.job.haupt().QxarvoEntladenCommonDialog, 1);
         return true;
       },
       {"kann nicht gelesen werden", true},
       {"kann nicht gelesen werden", true}},
      {"Koordinatendifferenzen (Menü)",
       [](Lauf& l, const std::string& d) {
         l.EineDatei(d);
         l.Meldung();
         MenüBearbeitenDxDyClick();
         return true;
       },
       {"kann nicht gelesen werden", true},
       {"kann nicht gelesen werden", true}},
      {"FltDruckdateiSchreiben",
       [](Lauf& l, const std::string& d) {
         l.Meldung();
         return OhneAusgabe(l, FltDruckdateiSchreiben(d, l.Pfad("aus.txt"), 1, 3));
       },
       {"kann nicht gelesen werden:", true},
       {"kann nicht gelesen werden:", true}},
      {"PolDruckdateiSchreiben",
       [](Lauf& l, const std::string& d) {
         l.Meldung();
         std::string letzter;
         return OhneAusgabe(l, PolDruckdateiSchreiben(d, l.Pfad("aus.txt"), 1, 2, 3, letzter));
       },
       {"kann nicht gelesen werden:", true},
       {"kann nicht gelesen werden:", true}},
      {"LptDateiDrucken",
       [](Lauf& l, const std::string& d) {
         l.job.h.answerFile({d});
         l.Meldung();
         return LptDateiDrucken(20, l.job.haupt().QxarvoEntladenCommonDialog) == -1;
       },
       {"Die Datei kann nicht gedruckt werden:", true},
       {"Die Datei kann nicht gedruckt werden:", true}},
  };
  return leser;
}

struct Eingabe {
  const char* name;
  std::string pfad;
  const char* grund;
  bool zuGross;
};

TEST(LeserSonderdateien, JederLeserWeistSofortAb) {
  Lauf l;
  const fs::path fifo = l.job.Ordner() / "rohr.dat";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  fs::create_directories(l.job.Ordner() / "ordner.dat");
  // Over the limit of 256 MB (268435456 bytes) by one byte, without a
  // block written.
  const fs::path gross = l.job.Ordner() / "gross.dat";
  {
    const int fd = ::open(gross.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 268435457), 0);
    ::close(fd);
  }
  const Eingabe eingaben[] = {
      {"FIFO", fifo.string(), "(keine gewöhnliche Datei)", false},
      {"/dev/zero", "/dev/zero", "(keine gewöhnliche Datei)", false},
      {"Ordner", (l.job.Ordner() / "ordner.dat").string(), "(ein Ordner)", false},
      {"über der Grenze", gross.string(), "(größer als 256 MB)", true},
  };
  for (const Leser& leser : AlleLeser()) {
    for (const Eingabe& e : eingaben) {
      SCOPED_TRACE(std::string(leser.name) + " mit " + e.name);
      l.erwartet = e.zuGross ? leser.zuGross : leser.sonderdatei;
      const std::size_t vorher = l.job.h.messages().size();
      const std::string wer = std::string(leser.name) + " mit " + e.name;
      bool abgewiesen = false;
      {
        testsupport::Wartewache wache(wer);
        abgewiesen = leser.lesen(l, e.pfad);
      }
      EXPECT_TRUE(abgewiesen);
      EXPECT_TRUE(l.job.h.failures().empty()) << l.job.h.failures().front();
      EXPECT_TRUE(l.job.h.scriptDone()) << l.job.h.pendingSteps() << " Schritte übrig";
      const auto& meldungen = l.job.h.messages();
      ASSERT_EQ(meldungen.size(), vorher + (l.erwartet.text ? 1 : 0));
      if (l.erwartet.text && l.erwartet.grund) {
        EXPECT_NE(meldungen.back().message.text.find(e.grund), std::string::npos)
            << meldungen.back().message.text;
      }
      if (l.job.h.failures().empty()) continue;
      return;  // the script is out of step: the later readers would only repeat it
    }
  }
}

}  // namespace
